// Timber member checks: point records, section and material description, allowable stresses.
#include "orvoextr/stab/stabholz.h"

#include "orvoextr/querschnitt/holzmat.h"
#include "orvoextr/extrem/nwhooks.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/stab/secvalues.h"
#include "orvoextr/stab/stabintern.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

namespace {

// The one set of axis names that the printing functions below share. Strength, section value and
// eccentricity texts read it at print time, so a change shows in every text written afterwards.
// The Greek letters are single bytes of the print-list character set, written as octal escapes so
// that the encoding of the source file cannot alter them.
StabAxisNames axisNames = {"\301", "\323", "m", "n"};

// Maps an item number to its float in the record. Items 1 to 4 lie at floats 0 to 3, item 5 covers
// the twelve floats 4 to 15, and later items follow behind that block: item 6 is float 16 and item
// 105 is float 115, the last of the 116. The result -1 tells the accessors that there is no such
// item.
int floatIndex(int item)
{
    if (item < 1 || item > STAB_LAST_ITEM)
        return -1;
    if (item <= 4)
        return item - 1;
    // Item 5 needs its own case: the general rule item + 10 would give float 15, the last
    // dimension instead of the first.
    if (item == 5)
        return 4;
    return item + 10;
}

// A null stream drops the text, which lets callers compute without printing. The caller keeps
// ownership of args and must call va_end itself.
void vwrite(FILE *fp, const char *format, va_list args)
{
    if (fp)
        vfprintf(fp, format, args);
}

// Indexed directly by the grade index of the point record, so the order is part of the data
// format; new entries also need the bound in Get_Stab_Grade_Name changed.
const char *const gradeNames[16] = {"NH S7",    "NH S10",   "NH S13",   "NH MS7",
                                    "NH MS10",  "NH MS13",  "NH MS17",  "BSH BS11",
                                    "BSH BS14", "BSH BS16", "BSH BS18", "LH Gr. A",
                                    "LH Gr. B", "LH Gr. C", "Kerto",    "frei"};
const char *const moistureNames[3] = {"trocken", "allseitig bewittert", "dauernd durchfeuchtet"};

}  // namespace

// ---- Records and output -------------------------------------------------------------------------

float Stab_Item(const StabCheckData *data, int item)
{
    // A missing record and an unknown item both read as 0, so a caller cannot tell them from a
    // stored 0.
    int i = floatIndex(item);
    return data && i >= 0 ? data->v[i] : 0.0f;
}
// The cast cuts toward zero and does not round: a stored 2.9 gives 2. Codes therefore have to be
// stored as whole numbers.
int Stab_Switch(const StabCheckData *data, int item) { return static_cast<int>(Stab_Item(data, item)); }
// Offset 4 is the float of item 5; the twelve dimensions follow from there without gaps.
const float *Stab_Dimensions(const StabCheckData *data) { return data ? data->v + 4 : nullptr; }
float *Stab_Dimensions(StabCheckData *data) { return data ? data->v + 4 : nullptr; }
float *Stab_Item_Ref(StabCheckData *data, int item)
{
    int i = floatIndex(item);
    return data && i >= 0 ? data->v + i : nullptr;
}

// Both output pointers are written without a test, so the caller must pass valid addresses. The
// records are usable only after a return of 1; on failure both pointers are null, even if the hook
// delivered one of the two records. The third record is fetched because the hook takes three
// places, and is then ignored.
int Get_Stab_Node_Records(int point, StabNodeHead **head, StabCheckData **data)
{
    void *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;
    int answer = Get_Nachweis_Node_Data(point, &r1, &r2, &r3);
    *head = static_cast<StabNodeHead *>(r1);
    *data = static_cast<StabCheckData *>(r2);
    if (answer == 0 || !r1 || !r2) {
        *head = nullptr;
        *data = nullptr;
        return 0;
    }
    return 1;
}

void Set_Stab_Axis_Names() { axisNames = {"\301", "\323", "m", "n"}; }
const StabAxisNames &Get_Stab_Axis_Names() { return axisNames; }

const char *Stab_Description_Prefix() { return Get_Check_Line_Indent2(); }
const char *Stab_Result_Prefix() { return Get_Check_Line_Indent(); }

// Formats like printf into the check description; without a description stream the call has no
// effect.
void Stab_Desc(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vwrite(Check_Description_Stream, format, args);
    va_end(args);
}
// The counterpart for point results. The stream is asked for on each call, so output follows a
// stream that changes between calls.
void Stab_Point(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vwrite(Get_Point_Print_Stream(), format, args);
    va_end(args);
}

// Builds the list of strengths for one subscript. Equal bending strengths are joined into one
// equation; the comparison is exact, so two values that differ only beyond the second decimal are
// still listed separately and look alike. The text is returned as its own string and does not
// depend on the local buffer.
std::string Stab_Strength_Text(const char *sub, double fmEta, double fmZeta, double ft, double fc)
{
    char buf[256];
    const StabAxisNames &ax = axisNames;
    int n;
    if (fmEta == fmZeta)
        n = std::snprintf(buf, sizeof buf, "f\316\\m,%s,%s\316r = f\316\\m,%s,%s\316r = %.2f", ax.eta,
                          sub, ax.zeta, sub, fmEta);
    else
        n = std::snprintf(buf, sizeof buf, "f\316\\m,%s,%s\316r = %.2f, f\316\\m,%s,%s\316r = %.2f",
                          ax.eta, sub, fmEta, ax.zeta, sub, fmZeta);
    std::snprintf(buf + n, sizeof buf - n, ", f\316\\t,0,%s\316r = %.2f, f\316\\c,0,%s\316r = %.2f",
                  sub, ft, sub, fc);
    return buf;
}

// The parameter is unsigned, so a negative index converts to a huge value and ends in the "?"
// branch instead of reading before the table.
const char *Get_Stab_Grade_Name(unsigned grade) { return grade < 16 ? gradeNames[grade] : "?"; }
const char *Get_Moisture_Class_Name(unsigned c) { return c < 3 ? moistureNames[c] : "?"; }

// ---- Section values and description ------------------------------------------------------------

void Calc_Stab_Section_Values(int type, const float *dims, double values[10])
{
    // The twelve stored dimensions, and room for all thirteen inputs the section routine reads
    // for given values (the last, W_z,2, stays 0: not given).
    float in[13] = {0};
    // Copies twelve floats whatever the section type, so a non-null dims must point to a full
    // dimension block and not just to the values the type uses.
    if (dims)
        std::copy(dims, dims + 12, in);
    if (type == 2) {
        // Stored as (b_o, web depth, b, d_o); the section routine takes (web thickness, flange
        // thickness, flange width, web height).
        const float t[4] = {in[2], in[3], in[0], in[1]};
        // Goes through t because source and target overlap. Stored 60, 20, 12, 8 becomes 12, 8,
        // 60, 20: web thickness 12, flange thickness 8, flange width 60, web height 20.
        std::copy(t, t + 4, in);
    }
    Calc_Section_Values(type, dims ? in : nullptr, values, 10);
}

// Leaves before any calculation when there is no description stream. The biaxial form prints the
// moduli of both axes, the uniaxial form only the upper and lower modulus about eta.
void Print_Stab_Section_Values(int type, const float *dims, int biaxial)
{
    if (!Check_Description_Stream)
        return;
    double v[10];
    Calc_Stab_Section_Values(type, dims, v);
    const StabAxisNames &ax = axisNames;
    const char *P = Stab_Description_Prefix();
    Stab_Desc(" %sKennwerte: ", P);
    Stab_Desc("A = %.1f cm\316/2\316r", v[0]);
    if (biaxial) {
        // Here the shear area is taken as two thirds of the area, for example 133.3 for A = 200,
        // while the uniaxial branch prints the value from the section routine. Moduli and W_T may
        // carry a sign, so their magnitudes are printed.
        double aq = 2.0 * v[0] / 3.0, wt = std::fabs(v[1]);
        if (aq > 0 || wt > 0) {
            Stab_Desc(",  ");
            if (aq > 0)
                Stab_Desc("A\316\\Q\316r = %.1f cm\316/2\316r%s", aq, wt > 0 ? ",  " : "");
            if (wt > 0)
                Stab_Desc("W\316\\T\316r = %.1f cm\316/3\316r", wt);
            // The blanks have the width of the label "Kennwerte: ", so the moduli on the second
            // line start below the area.
            Stab_Desc("\n %s           ", P);
        } else {
            Stab_Desc(",  ");  // keeps the moduli apart from the area
        }
        Stab_Desc("W\316\\%s-\316r/W\316\\%s+\316r = %.1f/%.1f cm\316/3\316r,  "
                  "W\316\\%s-\316r/W\316\\%s+\316r = %.1f/%.1f cm\316/3\316r",
                  ax.eta, ax.eta, std::fabs(v[3]), std::fabs(v[2]), ax.zeta, ax.zeta,
                  std::fabs(v[5]), std::fabs(v[4]));
    } else {
        // Index 3 (the eta- side) is printed as the upper and index 2 (the eta+ side) as the lower
        // modulus.
        Stab_Desc(",  W\316\\o\316r = %.1f cm\316/3\316r,  W\316\\u\316r = %.1f cm\316/3\316r",
                  std::fabs(v[3]), std::fabs(v[2]));
        if (v[6] > 0)
            Stab_Desc(",  A\316\\Q\316r = %.1f cm\316/2\316r", v[6]);
    }
    Stab_Desc("\n");
}

// Adds up notch and charring as changes to be added to width and depth, hence negative. Material
// lost on one side moves the centre of the remaining section by half the loss, which gives the
// eccentricity: top loss counts negative and bottom loss positive in zeta, left positive and right
// negative in eta. With apply other than 1 all outputs are 0. In sides, bit 1 is top, 2 left, 4
// bottom, 8 right; a notch sets none.
int Calc_Notch_Fire_Reduction(int apply, int notchPosition, double e, int exposure, int method,
                              double t, double top, double left, double bottom, double right,
                              double *dWidth, double *dDepth, double *eEta, double *eZeta,
                              int *sides)
{
    double db = 0, dd = 0, ee = 0, ez = 0;
    int charred = 0, result = 0;
    if (apply == 1) {
        if (e > 0 && notchPosition >= 1 && notchPosition <= 4) {
            result = 1;
            if (notchPosition == 1) {
                // A top notch of 2 cm gives a depth change of -2 and a zeta eccentricity of -1.
                dd -= e;
                ez -= e / 2;
            } else if (notchPosition == 3) {
                dd -= e;
                ez += e / 2;
            } else if (notchPosition == 2) {
                db -= e;
                ee += e / 2;
            } else {
                db -= e;
                ee -= e / 2;
            }
        }
        const double zeroLayer = method == 2 ? 0.7 : 0.0;
        // The extra 0.7 cm of method 2 is added only to a side that really chars; a protected side
        // with depth 0 must stay at full size.
        auto depth = [&](double x) { return x > 0 ? x + zeroLayer : x; };
        // Exposure 1000 selects separate depths for the four sides and ignores t. Opposite sides
        // reduce the same dimension, but their eccentricities partly or wholly cancel.
        if (exposure == 1000) {
            const double d[4] = {depth(top), depth(left), depth(bottom), depth(right)};
            if (d[0] > 0) { dd -= d[0]; ez -= d[0] / 2; charred |= 1; }
            if (d[1] > 0) { db -= d[1]; ee += d[1] / 2; charred |= 2; }
            if (d[2] > 0) { dd -= d[2]; ez += d[2] / 2; charred |= 4; }
            if (d[3] > 0) { db -= d[3]; ee -= d[3] / 2; charred |= 8; }
            // Set only when a side has charred, so that a result of 1 from the notch above is
            // kept.
            if (charred)
                result = 1;
        } else if (t > 0 && exposure >= 0 && exposure <= 4) {
            const double u = depth(t);
            // Case 0 burns on four sides; cases 1 to 4 protect top, left, bottom or right. Only
            // the side opposite the protected one is unbalanced and shifts the centre. With t =
            // 4.9, method 2 and case 1, u is 5.6: width -11.2, depth -5.6, zeta eccentricity +2.8,
            // sides 14.
            switch (exposure) {
            case 0: db -= 2 * u; dd -= 2 * u; charred = 15; break;
            case 1: db -= 2 * u; dd -= u; ez += u / 2; charred = 14; break;
            case 2: db -= u; dd -= 2 * u; ee -= u / 2; charred = 13; break;
            case 3: db -= 2 * u; dd -= u; ez -= u / 2; charred = 11; break;
            default: db -= u; dd -= 2 * u; ee += u / 2; charred = 7; break;
            }
            result = 1;
        }
    }
    if (dWidth) *dWidth = db;
    if (dDepth) *dDepth = dd;
    if (eEta) *eEta = ee;
    if (eZeta) *eZeta = ez;
    if (sides) *sides = charred;
    return result;
}

// Passes zero side depths, so exposure 1000 yields no charring through this entry.
int Calc_Notch_Fire_Reduction_Uniform(int apply, int notchPosition, double e, int exposure,
                                      int method, double t, double *dWidth, double *dDepth,
                                      double *eEta, double *eZeta)
{
    return Calc_Notch_Fire_Reduction(apply, notchPosition, e, exposure, method, t, 0, 0, 0, 0,
                                     dWidth, dDepth, eEta, eZeta, nullptr);
}

void Print_Stab_Eccentricity(double eEta, double eZeta)
{
    Stab_Desc(",  Exzentrizit\204t der Normalkraft:");
    Print_Stab_Eccentricity_Values(eEta, eZeta);
}

// Leaves out components that are exactly 0. The separator of the second depends on whether the
// first was printed.
void Print_Stab_Eccentricity_Values(double eEta, double eZeta)
{
    if (eEta != 0)
        Stab_Desc("  e\316\\%s\316r = %.2f cm", axisNames.eta, eEta);
    if (eZeta != 0)
        Stab_Desc("%s e\316\\%s\316r = %.2f cm", eEta != 0 ? "," : " ", axisNames.zeta, eZeta);
}

// Only the rectangle takes notch and charring into account; for other types these arguments have
// no effect. The rectangle is described in steps: notch alone, charring alone, then the remaining
// section, whose size also goes into the section values.
void Print_Stab_Section(int type, const float *dims, int biaxial, int notchPosition,
                        double notchDepth, int exposure, int method, double t)
{
    if (!Check_Description_Stream)
        return;
    const char *P = Stab_Description_Prefix();
    // A local copy, because the rectangle branch shrinks the dimensions and the record of the
    // point must stay unchanged.
    float d[12] = {0};
    if (dims)
        std::copy(dims, dims + 12, d);
    if (type < 0) {
        Stab_Desc(" %sAllgemeiner Querschnitt\n", P);
    } else if (type == 99) {
        Stab_Desc(" %sBenutzerdefinierter Querschnitt aus 7Q-QELM\n", P);
    } else {
        if (type == 3) {
            // The total depth is the sum of upper flange, web and lower flange: 4 + 20 + 4 prints
            // 28.
            Stab_Desc(" %sDoppel-T:  b = %.1f cm,  d = %.1f cm,  b\316\\o\316r = %.1f cm,  "
                      "d\316\\o\316r = %.1f cm,  b\316\\u\316r = %.1f cm,  d\316\\u\316r = %.1f cm",
                      P, d[3], d[0] + d[2] + d[4], d[1], d[0], d[5], d[4]);
        } else if (type == 4) {
            Stab_Desc(" %sKreis:     d = %.1f cm", P, d[0]);
        } else if (type == 2) {
            Stab_Desc(" %sPlattenbalken:  b = %.1f cm,  d = %.1f cm,  b\316\\o\316r = %.1f cm,  "
                      "d\316\\o\316r = %.1f cm",
                      P, d[2], d[3] + d[1], d[0], d[3]);
        } else if (type == 1) {
            static const char *const sideText[5] = {"", " (oben)", " (links)", " (unten)",
                                                    " (rechts)"};
            double db, dd, ee, ez;
            if (notchDepth > 0 && notchPosition >= 1 && notchPosition <= 4) {
                // Exposure -1 with t = 0 turns charring off, so the printed eccentricity belongs
                // to the notch alone.
                Calc_Notch_Fire_Reduction_Uniform(1, notchPosition, notchDepth, -1, 1, 0, &db,
                                                  &dd, &ee, &ez);
                Stab_Desc(" %sEinkerbung:  e = %.1f cm%s", P, notchDepth, sideText[notchPosition]);
                Stab_Desc(",  Exzentrizit\204t der Normalkraft:");
                if (notchPosition == 2 || notchPosition == 4)
                    Stab_Desc("  e\316\\%s\316r = %.2f cm", axisNames.eta, ee);
                else
                    Stab_Desc("%s e\316\\%s\316r = %.2f cm", " ", axisNames.zeta, ez);
                Stab_Desc("\n");
            }
            // Notch position 0 isolates the charring here in the same way. Charring on four sides
            // is symmetric and prints no eccentricity.
            if (Calc_Notch_Fire_Reduction_Uniform(1, 0, 0, exposure, method, t, &db, &dd, &ee,
                                                  &ez)) {
                static const char *const exposureText[5] = {
                    " (vierseitig)", " (oben gesch\201tzt)", " (links gesch\201tzt)",
                    " (unten gesch\201tzt)", " (rechts gesch\201tzt)"};
                Stab_Desc(" %sBrandbeanspruchung:  t = %.1f cm%s", P, t,
                          exposure >= 0 && exposure <= 4 ? exposureText[exposure] : "");
                if (ee != 0 || ez != 0)
                    Print_Stab_Eccentricity(ee, ez);
                Stab_Desc("\n");
            }
            // The combined call supplies the final size: 20 x 30 cm with a 2 cm top notch and no
            // charring prints as 20 x 28. If nothing is reduced, the stored size stays.
            if (Calc_Notch_Fire_Reduction_Uniform(1, notchPosition, notchDepth, exposure, method,
                                                  t, &db, &dd, &ee, &ez)) {
                d[0] = static_cast<float>(d[0] + db);
                d[1] = static_cast<float>(d[1] + dd);
            }
            Stab_Desc(" %sRechteck:  b = %.1f cm,  d = %.1f cm", P, d[0], d[1]);
        } else {
            Stab_Desc(" %s?????", P);
        }
        Stab_Desc("\n");
    }
    // Uses d and not dims, so area and moduli match the printed remaining section. Without
    // dimensions null is passed on.
    Print_Stab_Section_Values(type, dims ? d : nullptr, biaxial);
}

// Item 6 decides the source of the material: nonzero takes the codes in items 16 and 52, zero the
// grade and moisture class of the head record. Equal codes give one line, different codes one line
// for each standard. Prints nothing if the records cannot be read.
void Print_Stab_Material_And_Section(int point, int biaxial)
{
    StabNodeHead *head;
    StabCheckData *data;
    if (!Get_Stab_Node_Records(point, &head, &data))
        return;
    const char *P = Stab_Description_Prefix();
    const int selector = Stab_Switch(data, 6);
    if (selector != 0) {
        const int c = Stab_Switch(data, 16), e = Stab_Switch(data, 52);
        const int fc = Get_Material_Family(c), fe = Get_Material_Family(e);
        if (c == e && fc == fe) {
            Stab_Desc(" %sMaterial:  Holz %s %s\n", P, Get_Material_Family_Name(fc),
                      Get_Material_Grade_Name(c));
        } else {
            Stab_Desc(" %sMaterial (DIN 1052-2008):  Holz %s %s\n", P, Get_Material_Family_Name(fc),
                      Get_Material_Grade_Name(c));
            Stab_Desc(" %sMaterial (DIN EN 1995):  Holz %s %s\n", P, Get_Material_Family_Name(fe),
                      Get_Material_Grade_Name(e));
        }
    } else {
        Stab_Desc(" %sMaterial:  Holz %s %s\n", P, Get_Stab_Grade_Name(head->gradeIndex),
                  Get_Moisture_Class_Name(head->moistureClass));
    }
    // Restores the default axis names so that the section text does not depend on earlier output;
    // the second call leaves the defaults for whatever prints next.
    Set_Stab_Axis_Names();
    Print_Stab_Section_Of_Node(head, data, biaxial);
    Set_Stab_Axis_Names();
}

// Describes the section as stored: position 0 and depth 0 suppress the notch, exposure -1 the
// charring.
void Print_Stab_Section_Plain(const StabNodeHead *head, const StabCheckData *data, int biaxial)
{
    if (!head || !data)
        return;
    Print_Stab_Section(head->sectionType, Stab_Dimensions(data), biaxial, 0, 0, -1, 1, 0);
}

// Items 7 (notch position) and 24 (notch depth) count only when item 6 is nonzero; otherwise the
// result equals the plain form. Charring is left out in both cases.
void Print_Stab_Section_Of_Node(const StabNodeHead *head, const StabCheckData *data, int biaxial)
{
    if (!head || !data)
        return;
    const bool notch = Stab_Switch(data, 6) != 0;
    Print_Stab_Section(head->sectionType, Stab_Dimensions(data), biaxial,
                       notch ? Stab_Switch(data, 7) : 0, notch ? Stab_Item(data, 24) : 0, -1, 1, 0);
}

// Takes the material from the head record whatever item 6 says, and prints the section without its
// notch.
void Print_Stab_Material_Old(int point, int biaxial)
{
    StabNodeHead *head;
    StabCheckData *data;
    if (!Get_Stab_Node_Records(point, &head, &data))
        return;
    Stab_Desc(" %sMaterial:  Holz %s %s\n", Stab_Description_Prefix(),
              Get_Stab_Grade_Name(head->gradeIndex), Get_Moisture_Class_Name(head->moistureClass));
    Set_Stab_Axis_Names();
    Print_Stab_Section_Plain(head, data, biaxial);
    Set_Stab_Axis_Names();
}
