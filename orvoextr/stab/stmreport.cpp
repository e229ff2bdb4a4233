// Descriptive blocks of a steel or aluminium member check point in the check report: the section
// with its values, the material, the interaction condition or plastic method with its settings,
// the elastic check line and the buckling lengths; the section of a parametric member section;
// and the edge stresses of a section.
#include "orvoextr/stab/stmember.h"

#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/stab/membersection.h"
#include "orvoextr/extrem/nwhooks.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/stab/printmarks.h"
#include "orvoextr/stab/stabholz.h"
#include "orvoextr/stab/tsv.h"

#include <cmath>
#include <cstring>

namespace {

// 180/π. The rotation angle SV_ALPHA is held in radians and is multiplied by this for printing:
// 0.1 rad becomes 5.73°.
const double DEG = 57.29577951308232;
// The unit texts have to stay literals behind macros, because they are joined to the neighbouring
// pieces of a format string at compile time. Each ends in NORMAL, so the text that follows is no
// longer raised.
#define SQ "cm" SUP "2" NORMAL
#define CUBE "cm" SUP "3" NORMAL
#define QUAD "cm" SUP "4" NORMAL
// Begins with a blank, so a format puts it directly behind the number.
#define MNM2 " MN/m" SUP "2" NORMAL

// Borrowed pointers to the records of one node. Nothing here frees them.
struct NodeRecords {
    const SectionDescription *head = nullptr;
    const MEMBER_SECTION_DATA *data = nullptr;
    const char *name = nullptr;
};

// Fetches the records of a node whose second record is a MEMBER_SECTION_DATA; the casts check
// nothing, so the caller must know the kind of node. On failure n keeps its null pointers and the
// callers print nothing.
bool nodeRecords(int node, NodeRecords &n)
{
    void *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;
    if (!Get_Nachweis_Node_Data(node, &r1, &r2, &r3) || !r1 || !r2)
        return false;
    n.head = static_cast<const SectionDescription *>(r1);
    n.data = static_cast<const MEMBER_SECTION_DATA *>(r2);
    // The name record is optional. An empty text stands in for it, so the callers can pass the
    // name on without a test.
    n.name = r3 ? static_cast<const char *>(r3) : "";
    return true;
}

// The section values of the member section, built as the check builds it; null on failure.
const double *buildSection(const SectionDescription *head, const char *name, const MEMBER_SECTION_DATA *data,
                           int biaxial)
{
    const MEMBER_SECTION_SERVICE *svc = Get_Member_Section_Service();
    // The service and both of its function pointers are checked before use, so without a section
    // service the callers get null and take their fallback values.
    if (!svc || !svc->build || !svc->values || !head)
        return nullptr;
    // Only the return value 1 counts as built. The values must be read after build, as they belong
    // to the section just built, and the mode depends on both the section kind and biaxial.
    if (svc->build(head, name ? name : "", data, Get_Section_Mode(head->kind, biaxial)) != 1)
        return nullptr;
    return svc->values();
}

// Name of the standard for the material line; a null kind counts as EN 1993.
const char *standardText(const int *kind)
{
    if (!kind)
        return " (EN 1993)";
    // The low 16 bits hold the standard, while higher bits carry switches such as 0x20000 and
    // 0x40000. Without the mask 0x20001 would miss case 1 and end in the default.
    switch (kind[0] & 0xffff) {
    case 0: return " (DIN 18800)";
    case 1: return " (EN 1993)";
    case 2: return " (EN 1999)";
    // The question marks are escaped because two of them followed by a closing bracket form a
    // trigraph, which older language modes would replace.
    default: return " (\?\?\?\?\?)";
    }
}

// Every standard other than 2 prints steel.
const char *materialText(const int *kind) { return Member_Standard(kind) == 2 ? "Aluminium" : "Stahl"; }

// The profile name from the fifth character, trimmed, at most 35 characters.
void profileName(const char *name, char *out)
{
    // The first four characters are a prefix, whose leading '-' Print_Member_Section_To reads as
    // the mark of a turned profile. A null name or one of four characters or fewer gives an empty
    // text.
    const char *s = name && std::strlen(name) > 4 ? name + 4 : "";
    while (*s == ' ')
        ++s;
    // The size 36 includes the terminator, so out must have room for 36 bytes. Cutting comes
    // before trimming, so that blanks left at the cut are removed as well.
    std::snprintf(out, 36, "%s", s);
    size_t n = std::strlen(out);
    while (n > 0 && out[n - 1] == ' ')
        out[--n] = '\0';
}

// Printed number, name and dimension line of a parametric section type.
void parametricSection(FILE *fp, const char *ind, int type, const float *d, int biaxial)
{
    // Indexed by the section type 1 to 14; entry 0 is a placeholder, and both tables need the same
    // length.
    static const char *const names[15] = {
        "?????", "I-Querschnitt", "T-Querschnitt", "U-Querschnitt", "M-Querschnitt",
        "L-Querschnitt", "Z-Querschnitt", "Rohr", "doppeltsymm. Kasten", "Pi-Querschnitt",
        "einfachsymm. Kasten", "Flacheisen", "Rundstahl", "allg. I-Querschnitt", "gedrehter I-Querschnitt"};
    // Printed type number for bending in one plane. Types share numbers here: 2 and 4 both print
    // 2, 3 and 13 both print 3, so the reader needs the name next to it to tell them apart.
    static const int planeNumber[15] = {0, 1, 2, 3, 2, 5, 6, 8, 6, 4, 5, 9, 10, 3, 7};
    // Guards both tables and the switch; an unknown type is printed with its raw number and
    // question marks.
    const bool known = type >= 1 && type <= 14;
    int number = type;
    // With two axes the types keep their own number except for three that change places: 11 prints
    // as S12, 12 as S13 and 13 as S11.
    if (!biaxial && known)
        number = planeNumber[type];
    else if (biaxial && (type == 11 || type == 12 || type == 13))
        number = type == 11 ? 12 : type == 12 ? 13 : 11;
    std::fprintf(fp, biaxial ? "Querschnitts-Typ S%d" : "Querschnitts-Typ %d", number);
    std::fprintf(fp, ":  %s\n %sQuerschnittsgeometrie:  ", known ? names[type] : "?????", ind);
    switch (known ? type : 0) {
    // These types share one order of dimensions, h, b, s, t in d[0] to d[3]. The text names s
    // before b, hence the indices 0, 2, 1, 3.
    case 1: case 2: case 3: case 4: case 5: case 6: case 14:
        std::fprintf(fp, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", d[0], d[2], d[1], d[3]);
        break;
    // d[0] is the outer diameter and d[2] the wall: 20 and 1 give an outer radius of 10.0 and an
    // inner radius of 9.0.
    case 7:
        std::fprintf(fp, "r" SUB "a" NORMAL " = %.1f cm,  r" SUB "i" NORMAL " = %.1f cm", d[0] / 2,
                     d[0] / 2 - d[2]);
        break;
    // The hollow and pi types use another order than the open ones, with h in d[7]. d[6] is halved
    // for the single web: 2.4 prints s = 1.2 cm.
    case 8:
        std::fprintf(fp, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b" SUB "\201" NORMAL " = %.1f cm,  t = %.1f cm",
                     d[7], d[6] / 2, d[4], d[2], d[5]);
        break;
    // Upper flange and webs lie as in type 8; the lower flange comes from d[0], d[3] and d[1] and
    // goes on a second line, which needs the indent again.
    case 9:
        std::fprintf(fp,
                     "h = %.1f cm,  s = %.1f cm,  b" SUB "o" NORMAL " = %.1f cm,  b" SUB "o\201" NORMAL
                     " = %.1f cm,  t" SUB "o" NORMAL " = %.1f cm\n %s    b" SUB "u" NORMAL " = %.1f cm,  b" SUB
                     "u\201" NORMAL " = %.1f cm,  t" SUB "u" NORMAL " = %.1f cm",
                     d[7], d[6] / 2, d[4], d[2], d[5], ind, d[0], d[3], d[1]);
        break;
    case 10:
        std::fprintf(fp,
                     "h = %.1f cm,  s = %.1f cm,  b" SUB "o" NORMAL " = %.1f cm,  b" SUB "o\201" NORMAL
                     " = %.1f cm,  t" SUB "o" NORMAL " = %.1f cm\n %s    t" SUB "u\201" NORMAL " = %.1f cm,  t" SUB
                     "u" NORMAL " = %.1f cm",
                     d[7], d[6] / 2, d[4], d[2], d[5], ind, d[3], d[1]);
        break;
    case 11:
        std::fprintf(fp, "h = %.1f cm,  b = %.1f cm", d[0], d[1]);
        break;
    case 12:
        std::fprintf(fp, "d = %.1f cm", d[0]);
        break;
    case 13:
        std::fprintf(fp,
                     "h = %.1f cm,  s = %.1f cm,  b" SUB "o" NORMAL " = %.1f cm,  t" SUB "o" NORMAL
                     " = %.1f cm,  b" SUB "u" NORMAL " = %.2f cm,  t" SUB "u" NORMAL " = %.1f cm",
                     d[0], d[3], d[4], d[1], d[5], d[2]);
        break;
    default:
        std::fputs("?????", fp);
    }
    std::fputs("\n", fp);
}

// Takes the yield strength before the reduction and applies k_y itself for the printed result: 235
// * 0.5 gives 117.50. It returns nothing, so a caller that goes on calculating has to reduce its
// own value.
void fireLine(FILE *fp, const char *ind, const MEMBER_SECTION_DATA *data, double fyk)
{
    std::fprintf(fp,
                 " %sBrandfall:  T" SUB "fi" NORMAL " = %.2f " DEGREE "C,  f" SUB "y,k,fi" NORMAL " = f" SUB "y,k" NORMAL
                 " * k" SUB "y,fi" NORMAL " = %.0f * %.4f" MNM2 " = %.2f" MNM2 "\n",
                 ind, data->T_fi, fyk, data->k_y, fyk * data->k_y);
}

// The stress symbols of the elastic check flags and the local plasticity elements.
void elasticTail(FILE *fp, const char *ind, int flags)
{
    // The mask decides whether the introduction appears at all, and the symbols are tested inside
    // it. A further stress flag would have to be part of the mask too, or its symbol would stay
    // out when it is set alone.
    if (flags & 0x31c) {
        std::fputs(",  Ausnutzung aus ", fp);
        // The separator is empty until a symbol has been printed, so any combination comes out
        // right: sigma and sigma v without tau give one comma between them.
        const char *sep = "";
        if (flags & CHK_SIGMA) std::fprintf(fp, "%s" SIGMA, sep), sep = ", ";
        if (flags & CHK_TAU) std::fprintf(fp, "%s" TAU, sep), sep = ", ";
        if (flags & CHK_SIGMA_V) std::fprintf(fp, "%s" SIGMA SUB "v" NORMAL, sep);
    }
    // Starts with a line break because the line of elasticHead is still open at this point.
    if (flags & (CHK_EL747 | CHK_EL749 | CHK_EL750)) {
        std::fprintf(fp, "\n %s\231rtlich begrenzte Plastizierung nach ", ind);
        const char *sep = "";
        if (flags & CHK_EL747) std::fprintf(fp, "%sEl. 747", sep), sep = ", ";
        if (flags & CHK_EL749) std::fprintf(fp, "%sEl. 749", sep), sep = ", ";
        if (flags & CHK_EL750) std::fprintf(fp, "%sEl. 750", sep);
    }
    std::fputs("\n", fp);
}

// Leaves the line open without a line break; elasticTail must follow to add the stresses and close
// it. A standard other than 1 or 2 is printed with the reference to El. 747.
void elasticHead(FILE *fp, const char *ind, int standard, double gammaM)
{
    if (standard == 1)
        std::fprintf(fp, " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  " GAMMA SUB "M" NORMAL " = %.2f", ind, gammaM);
    else if (standard == 2)
        std::fprintf(fp, " %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  " GAMMA SUB "M" NORMAL " = %.2f,  C = %.2f",
                     ind, gammaM, Get_Alu_Yield_C());
    else
        std::fprintf(fp, " %sElastischer Nachweis (El. 747):  " GAMMA SUB "M" NORMAL " = %.2f", ind, gammaM);
}

// The partial factor is the first number of the check. 0.0 means that there is none, so a caller
// that divides by it has to test for zero first.
double firstFactor(const NachweisData *check)
{
    return check && check->nDoubles > 0 && check->doubles ? check->doubles[0] : 0.0;
}

} // namespace

// ---- Section ----------------------------------------------------------------------------------------

void Print_Member_Section_To(FILE *fp, const int *kind, int, const SectionDescription *head,
                             const MEMBER_SECTION_DATA *data, const char *name, int biaxial)
{
    // The name may be null, unlike head and data; each use of it below copes with that.
    if (!fp || !head || !data)
        return;
    const char *ind = Get_Check_Line_Indent2();
    (void)kind;  // the symbol set does not enter the section lines
    if (head->kind < 0) {
        // A general section has no section model: its given values.
        std::fprintf(fp,
                     " %sAllgemeiner Querschnitt:  A = %.1f " SQ ",  W" SUB "o" NORMAL " = %.1f " CUBE ",  W" SUB "u" NORMAL
                     " = %.1f " CUBE "\n",
                     ind, data->A_gen * 10000.0, std::fabs(data->W_o) * 1000000.0, std::fabs(data->W_u) * 1000000.0);
        return;
    }
    // Built before anything is printed, so a section that fails leaves no started line in the
    // report.
    const double *v = buildSection(head, name, data, biaxial);
    if (!v)
        return;
    std::fprintf(fp, " %s", ind);
    const int type = head->kind;
    // A profile number alone is not enough, since an imported section is named by its own text
    // instead.
    const bool catalogue = type != MEMBER_SECTION_IMPORTED && head->profileNumber > 0;
    if (type == MEMBER_SECTION_IMPORTED) {
        std::fprintf(fp, "Benutzerdefinierter Querschnitt aus 7Q-QELM: %s\n", Current_Imported_Section_Name());
    } else if (catalogue) {
        char prof[36];
        profileName(name, prof);
        // With one bending axis the turn is expressed as bending about z instead of y. With two
        // axes both are present anyway, so a note on the 90° turn is added instead.
        const bool turned = name && name[0] == '-';
        std::fprintf(fp, "Profil %s", prof);
        if (!biaxial)
            std::fprintf(fp, ", Biegung um die %s-Achse", turned ? "z" : "y");
        else if (turned)
            std::fputs(" (90" DEGREE " gedreht)", fp);
        std::fputs("\n", fp);
        // A catalogue profile of type 0 is described by its name alone. Other catalogue profiles
        // go on to their type, dimensions and values.
        if (type == 0)
            return;
    }
    parametricSection(fp, ind, type, data->dims.d, biaxial);
    // Without a type there are question marks instead of dimensions, and the values are left out.
    if (type == 0)
        return;
    std::fprintf(fp, " %sQuerschnittswerte:  ", ind);
    // The values of the section service are already in cm units and are printed unscaled, unlike
    // those of the general section above. With one axis the area and one moment of inertia are
    // enough.
    if (!biaxial) {
        std::fprintf(fp, "A = %.1f " SQ ",  I" SUB "m" NORMAL " = %.1f " QUAD "\n", v[SV_A], v[SV_IM]);
        return;
    }
    std::fprintf(fp,
                 "A = %.1f " SQ ",  I" SUB "m" NORMAL " = %.1f " QUAD ",  I" SUB "n" NORMAL " = %.1f " QUAD ",  I" SUB
                 "mn" NORMAL " = %.1f " QUAD "\n",
                 v[SV_A], v[SV_IM], v[SV_IN], v[SV_IMN]);
    // The angle is in radians, so the limit is about 0.06°. Below it the principal axes
    // practically coincide with the section axes, and the line would repeat the values just
    // printed.
    if (std::fabs(v[SV_ALPHA]) > 0.001)
        std::fprintf(fp,
                     " %sQuerschnittswerte (Hauptachsen):  I" SUB "%s" NORMAL " = %.1f " QUAD ",  I" SUB "%s" NORMAL
                     " = %.1f " QUAD ",  %s = %.2f " DEGREE "\n",
                     ind, ETA, v[SV_I1], ZETA, v[SV_I2], ALPHA, v[SV_ALPHA] * DEG);
    std::fprintf(fp,
                 " %sQuerschnittswerte (Torsion):  I" SUB "T" NORMAL " = %.2f " QUAD ",  I" SUB "w" NORMAL
                 " = %.2f cm" SUP "6" NORMAL "\n",
                 ind, v[SV_IT], v[SV_IOMEGA]);
}

void Print_Member_Section(const int *kind, int node, const SectionDescription *head,
                          const MEMBER_SECTION_DATA *data, const char *name, int biaxial)
{
    // The variants without _To send the same text to the point print stream; a null stream ends in
    // the guard of the _To function.
    Print_Member_Section_To(Get_Point_Print_Stream(), kind, node, head, data, name, biaxial);
}

// ---- Material, interaction and plate model ------------------------------------------------------

void Print_Member_Material_Interaction_To(FILE *fp, const int *kind, int node, int biaxial)
{
    NodeRecords n;
    if (!fp || !nodeRecords(node, n))
        return;
    const char *ind = Get_Check_Line_Indent2();
    // These flags choose the blocks below. Print_Member_Check_Methods_To obtains them by the same
    // call with the kind from its check.
    const int flags = Get_Member_Check_Flags(kind, n.head, n.name, n.data, biaxial);
    const int code = Get_Member_Grade_Code(kind, n.head->grade);
    const double *v = buildSection(n.head, n.name, n.data, biaxial);
    // The greatest thickness comes in cm and is needed in mm, both for printing and for looking up
    // the yield strength: 1.6 becomes 16. If the section cannot be built, the strength is looked
    // up for thickness 0.
    const double t = v ? v[SV_TMAX] * 10.0 : 0.0;
    const double fyk = Get_Member_fy(kind, code, t);
    std::fprintf(fp, " %sMaterial%s:  %s %s,  t" SUB "max" NORMAL " = %.0f mm", ind, standardText(kind),
                 materialText(kind), Get_Member_Grade_Name(kind, code), t);
    // The material line is still open. In case of fire it is closed and the strength gets a line
    // of its own with the reduction; otherwise the strength is appended.
    if (flags & CHK_FIRE) {
        std::fputs("\n", fp);
        fireLine(fp, ind, n.data, fyk);
    } else {
        std::fprintf(fp, ",  f" SUB "y,k" NORMAL " = %.0f" MNM2 "\n", fyk);
    }
    // Builds the section once more through the same service. v from above is read again for the
    // axis angle further down, so head, name, data and biaxial should stay the same in both
    // builds.
    Print_Member_Section_To(fp, kind, node, n.head, n.data, n.name, biaxial);

    // Interaction values in m and kN. Their meaning changes with the condition: p[3] is a plastic
    // modulus for condition 1 but a length for condition 2, so each case has its own scale
    // factors.
    const float *p = n.data->p;
    if (flags & CHK_INTERACTION) {
        const int shape = n.head->word2;
        std::fprintf(fp, " %sInteraktionsbedingung %d:", ind, shape);
        static const char *const titles[6] = {
            nullptr,
            "  Biegung um y-Achse - doppeltsymmetrische I-Profile",
            "  Biegung um y-Achse - einfachsymmetrisch",
            "  Biegung um y-Achse - doppeltsymmetrisch",
            "  Biegung um z-Achse - doppeltsymmetrisch",
            "  Biegung um y- und z-Achse - Kreisring"};
        // Keeps the index off the null entry and inside the table. An unknown condition prints its
        // number and the strength, but no title and no section values.
        const bool known = shape >= 1 && shape <= 5;
        if (known)
            std::fputs(titles[shape], fp);
        std::fprintf(fp, "\n %sInteraktionswerte:  ", ind);
        switch (known ? shape : 0) {
        case 1:
            std::fprintf(fp, "A = %.1f " SQ ",  h" SUB "S" NORMAL " = %.1f cm,  s = %.1f cm,  W" SUB "pl" NORMAL " = %.1f " CUBE,
                         p[0] * 10000.0, p[1] * 100.0, p[2] * 100.0, p[3] * 1000000.0);
            break;
        case 2:
            std::fprintf(fp,
                         "A" SUB "1" NORMAL " = %.1f " SQ ",  A" SUB "2" NORMAL " = %.1f " SQ ",  A" SUB "3" NORMAL
                         " = %.1f " SQ ",  h" SUB "S" NORMAL " = %.1f cm",
                         p[0] * 10000.0, p[1] * 10000.0, p[2] * 10000.0, p[3] * 100.0);
            break;
        case 3:
            std::fprintf(fp, "A = %.1f " SQ ",  A" SUB "S" NORMAL " = %.1f " SQ ",  h" SUB "S" NORMAL " = %.1f cm",
                         p[0] * 10000.0, p[1] * 10000.0, p[2] * 100.0);
            break;
        case 4:
            std::fprintf(fp, "A" SUB "G" NORMAL " = %.1f " SQ ",  A" SUB "S" NORMAL " = %.1f " SQ ",  b = %.1f cm",
                         p[0] * 10000.0, p[1] * 10000.0, p[2] * 100.0);
            break;
        case 5:
            std::fprintf(fp, "d" SUB "M" NORMAL " = %.1f cm,  t = %.1f cm", p[0] * 100.0, p[1] * 100.0);
            break;
        default:
            break;
        }
        // p[4] holds the strength for each condition, in kN/m²: 240000 prints as 240.0 MN/m².
        std::fprintf(fp, ",  %s" SUB "S" NORMAL " = %.1f" MNM2 "\n", BETA, p[4] * 0.001);
    }

    if (flags & CHK_TSV) {
        // Unlike p, the lengths of the plate model are already in cm and are printed without a
        // factor.
        const float *m = n.data->method_params;
        // The low four bits number the model: 1 tube, 2 and 3 plates, 14 ring or round bar, 15
        // flat. The bits above hold the redistribution option that Print_Member_Check_Methods_To
        // reads.
        const int model = int(n.data->method_word & 0xf);
        const double alpha = v ? v[SV_ALPHA] : 0.0;
        if (model == 2 || model == 3) {
            std::fprintf(fp,
                         " %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = %.2f " DEGREE
                         ":\n",
                         ind, model, ALPHA, alpha * DEG);
            // A plate without positive width and thickness is absent and is skipped. Positions are
            // printed relative to the web centre m[0], m[1]: 12 against 10 gives 2.00 cm.
            if (m[8] > 0 && m[9] > 0)
                std::fprintf(fp,
                             " %s b" SUB "o" NORMAL " = %.2f cm,  t" SUB "o" NORMAL " = %.2f cm,  y" SUB "o" NORMAL
                             " = %.2f cm,  z" SUB "o" NORMAL " = %.2f cm\n",
                             ind, m[8], m[9], m[2] - m[0], m[3] - m[1]);
            if (m[10] > 0 && m[11] > 0)
                std::fprintf(fp, " %s h" SUB "s" NORMAL " = %.2f cm,  t" SUB "s" NORMAL " = %.2f cm\n", ind, m[10], m[11]);
            if (m[12] > 0 && m[13] > 0)
                std::fprintf(fp,
                             " %s b" SUB "u" NORMAL " = %.2f cm,  t" SUB "u" NORMAL " = %.2f cm,  y" SUB "u" NORMAL
                             " = %.2f cm,  z" SUB "u" NORMAL " = %.2f cm\n",
                             ind, m[12], m[13], m[6] - m[0], m[7] - m[1]);
        } else if (model == 14) {
            const double d = m[10], tw = m[11];
            // If the walls meet in the middle, the ring is a round bar. The small tolerance
            // absorbs rounding: d = 10 with wall 5 leaves 0 and is solid, wall 1 leaves an inner
            // diameter of 8.
            if (0.00001 * d > d - 2 * tw)
                std::fprintf(fp, " %sRundstahl-Querschnitt:  d = %.2f cm\n", ind, d);
            else
                std::fprintf(fp, " %sKreisring-Querschnitt:  d" SUB "a" NORMAL " = %.2f cm,  d" SUB "i" NORMAL " = %.2f cm\n",
                             ind, d, d - 2 * tw);
        } else if (model == 15) {
            std::fprintf(fp, " %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", ind, m[10], m[11]);
        } else if (model == 1) {
            std::fprintf(fp, " %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", ind, m[10], m[11]);
        }
        // m[14] and m[15] are the plastic shape factors of the two principal axes; with one
        // bending axis the first is enough.
        if (biaxial)
            std::fprintf(fp,
                         " %sPlastische Formbeiwerte:  %s" SUB "pl,%s" NORMAL " = %.3f,  %s" SUB "pl,%s" NORMAL " = %.3f\n",
                         ind, ALPHA, ETA, m[14], ALPHA, ZETA, m[15]);
        else
            std::fprintf(fp, " %sPlastischer Formbeiwert:  %s" SUB "pl" NORMAL " = %.3f\n", ind, ALPHA, m[14]);
    }
}

void Print_Member_Material_Interaction(const int *kind, int node, int biaxial)
{
    Print_Member_Material_Interaction_To(Get_Point_Print_Stream(), kind, node, biaxial);
}

// ---- Check methods --------------------------------------------------------------------------------

namespace {

// Begins with the colon that ends the method title, so the caller must leave the title line open.
void strengthsLine(FILE *fp, const char *ind, double gammaM, double fyd, double tauRd)
{
    std::fprintf(fp,
                 ":\n %s " GAMMA SUB "M" NORMAL " = %.2f,  f" SUB "y,d" NORMAL " = %.2f" MNM2 ",  " TAU SUB "R,d" NORMAL
                 " = %.2f" MNM2 "\n",
                 ind, gammaM, fyd, tauRd);
}

void el755Line(FILE *fp, const char *ind, int flags, int standard, double ay, double az)
{
    if (flags & CHK_NO_EL755) {
        std::fprintf(fp,
                     standard == 0 ? " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n"
                                   : " %s Keine Begrenzung der Grenzbiegemomente.\n",
                     ind);
        return;
    }
    std::fprintf(fp, " %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", ind);
    std::fprintf(fp, "  " GAMMA SUB "M%s" NORMAL " = %.3f,  " GAMMA SUB "M%s" NORMAL " = %.3f\n", ETA,
                 ay > 1.25 ? 0.8 * ay : 1.0, ZETA, az > 1.25 ? 0.8 * az : 1.0);
}

// Plastic limit forces of the plate model in kN and m (τ and f in kN/m²).
void tsvLimits(FILE *fp, const char *ind, const float *m, int model, double tau, double f)
{
    if (model == 1 || model == 14) {
        // m[10] is the outer diameter and m[11] the wall, in cm. For 20 and 1 the radii are 0.10
        // and 0.09 m, a2 = 0.0019 and a3 = 0.000271; f = 235000 then gives N = 1402.7 kN and M =
        // 84.91 kNm.
        const double ra = m[10] * 0.01 / 2, ri = ra - m[11] * 0.01;
        const double a2 = ra * ra - ri * ri, a3 = ra * ra * ra - ri * ri * ri;
        // The long constant is 2π/3, from integrating the constant shear stress times the radius
        // over the ring.
        std::fprintf(fp,
                     " %s V" SUB "pl" NORMAL " = %.1f kN,  M" SUB "pl,xp" NORMAL " = %.2f kNm,  N" SUB "pl" NORMAL
                     " = %.1f kN,  M" SUB "pl" NORMAL " = %.2f kNm\n",
                     ind, 2 * tau * a2, 2.0943951023931953 * tau * a3, M_PI * f * a2, 4.0 / 3.0 * f * a3);
    } else if (model == 2 || model == 3) {
        // The octal escapes are single bytes of the DOS character set. Turning them into UTF-8
        // would change the bytes in the report.
        std::fprintf(fp, " %s plastische Grenzschnittgr\224\341en der Querschnittsteile in KN,m:\n", ind);
        struct Plate {
            double b, t, y;
            bool present;
        };
        // Plates in m, with y as the offset from the web centre, which is why the web itself has
        // 0.
        const Plate o{m[8] * 0.01, m[9] * 0.01, (m[2] - m[0]) * 0.01, m[8] > 0 && m[9] > 0};
        const Plate s{m[10] * 0.01, m[11] * 0.01, 0.0, m[10] > 0 && m[11] > 0};
        const Plate u{m[12] * 0.01, m[13] * 0.01, (m[6] - m[0]) * 0.01, m[12] > 0 && m[13] > 0};
        // Sum of b·t³ without the factor 1/3, which cancels because the sum serves only for the
        // shares of the plates.
        double IT = 0.0;
        for (const Plate *pl : {&o, &s, &u})
            if (pl->present)
                IT += pl->b * pl->t * pl->t * pl->t;
        auto line = [&](const Plate &pl, const char *tag, bool flange) {
            if (!pl.present)
                return;
            const double Vpl = pl.b * pl.t * tau, Mxp = tau * pl.t * pl.t * (2 * pl.b - pl.t) / 4;
            // A plate 20 cm by 1 cm with f = 235000 gives N = 470.0 kN and M = 470 * 0.2 / 4 =
            // 23.50 kNm, the plastic moment in the plane of the plate.
            const double Npl = pl.b * pl.t * f, Mpl = Npl * pl.b / 4;
            const double share = IT > 0 ? pl.b * pl.t * pl.t * pl.t / IT : 0.0;
            std::fprintf(fp,
                         " %s  V" SUB "pl,%s" NORMAL " = %.1f,  M" SUB "pl,xp,%s" NORMAL " = %.2f,  N" SUB "pl,%s" NORMAL
                         " = %.1f,  M" SUB "pl,%s" NORMAL " = %.2f,  I" SUB "T,%s" NORMAL "/I" SUB "T" NORMAL " = %.2f",
                         ind, tag, Vpl, tag, Mxp, tag, Npl, tag, Mpl, tag, share);
            // Offset of the flange relative to half its width: 2 cm on a width of 20 cm gives
            // 0.20. The web is the reference and has no such value.
            if (flange)
                std::fprintf(fp, ",  " DELTA SUB "%s" NORMAL " = %.2f", tag, pl.b > 0 ? 2 * pl.y / pl.b : 0.0);
            std::fputs("\n", fp);
        };
        line(o, "o", true);
        line(s, "s", false);
        line(u, "u", true);
    } else if (model == 15) {
        // A flat has plastic moments about both axes: 10 cm by 2 cm with f = 235000 gives N =
        // 470.0 kN and moments of 11.75 and 2.35 kNm.
        const double b = m[10] * 0.01, t = m[11] * 0.01, Npl = b * t * f;
        std::fprintf(fp,
                     " %s V" SUB "pl" NORMAL " = %.1f kN,  M" SUB "pl,xp" NORMAL " = %.2f kNm,  N" SUB "pl" NORMAL
                     " = %.1f kN,  M" SUB "y,pl" NORMAL " = %.2f kNm,  M" SUB "z,pl" NORMAL " = %.2f kNm\n",
                     ind, b * t * tau, tau * t * t * (2 * b - t) / 4, Npl, Npl * b / 4, Npl * t / 4);
    }
}

} // namespace

void Print_Member_Check_Methods_To(FILE *fp, int node, const NachweisData *check, int biaxial)
{
    NodeRecords n;
    if (!fp || !check || !nodeRecords(node, n))
        return;
    const char *ind = Get_Check_Line_Indent2();
    int kind[2];
    Get_Check_Material_Kind_Ex(check, kind);
    const int standard = Member_Standard(kind);
    const MEMBER_SYMBOLS &sym = *Get_Member_Symbols(standard);
    double gammaM = firstFactor(check);
    // Checks of type 214 use their third number as the partial factor if it is present and
    // positive; otherwise the first one stays.
    if (check->typ == 214 && check->nDoubles > 2 && check->doubles && check->doubles[2] > 0.0)
        gammaM = check->doubles[2];
    const int flags = Get_Member_Check_Flags(kind, n.head, n.name, n.data, biaxial);
    const int code = Get_Member_Grade_Code(kind, n.head->grade);
    const double *v = buildSection(n.head, n.name, n.data, biaxial);
    const double t = v ? v[SV_TMAX] * 10.0 : 0.0;
    double fy = Get_Member_fy(kind, code, t);
    // The order matters: fireLine multiplies by k_y itself, so it must get the unreduced strength.
    // Only after that is fy reduced for the design values below.
    if (flags & CHK_FIRE) {
        fireLine(fp, ind, n.data, fy);
        fy *= n.data->k_y;
    }
    // Without a partial factor the design strengths are printed as 0 instead of dividing by zero.
    const double fyd = gammaM != 0.0 ? fy / gammaM : 0.0;
    // The constant is 1/√3, the shear yield stress after von Mises: 235 gives 135.68.
    const double tauRd = fyd * 0.5773502691896258;
    const float *m = n.data->method_params;

    // This bit suppresses the whole section check, just as 0x40000 suppresses the buckling lengths
    // below.
    if (!(kind[0] & 0x20000)) {
        // The first matching flag decides, so a single method is described even if several flags
        // are set. With none of the four the elastic check is printed.
        if (flags & CHK_INTERACTION) {
            std::fprintf(fp,
                         standard != 0 ? " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d"
                                       : " %sPlastischer Nachweis (El. 757):  Interaktion %d",
                         ind, n.head->word2);
            std::fprintf(fp, ",  " GAMMA SUB "M" NORMAL " = %.2f,  %s" SUB "S,d" NORMAL " = %.1f" MNM2 "\n", gammaM, BETA,
                         gammaM != 0.0 ? n.data->p[4] / gammaM * 0.001 : 0.0);
        } else if (flags & CHK_PLO) {
            // In this method method_word is a set of switches and method_params the settings of
            // the iteration. The plate model stores a model number and dimensions in the same
            // fields, so neither may be read before the method is known.
            std::fprintf(fp, " %sPlastischer Querschnittsnachweis: Dehnungsiteration", ind);
            // Block of the strain iteration: 1, 1, then its tolerance, limit strain, hardening, ...
            if (n.data->method_word & 2)
                std::fputs(", ohne Iteration der Schubausnutzung", fp);
            else
                std::fprintf(fp, ", Iteration der Schubausnutzung (tol = %.3g)", double(m[2]));
            strengthsLine(fp, ind, gammaM, fyd, tauRd);
        } else if (flags & CHK_LINES) {
            std::fprintf(fp, " %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgr\224\341enverfahren", ind);
            strengthsLine(fp, ind, gammaM, fyd, tauRd);
            // Here the shape factors are the first two parameters; the plate model keeps them in
            // m[14] and m[15].
            el755Line(fp, ind, flags, standard, m[0], m[1]);
            Print_Section_Lines(fp, 0, ind);
        } else if (flags & CHK_TSV) {
            std::fprintf(fp, " %sPlastischer Querschnittsnachweis: Teilschnittgr\224\341enverfahren", ind);
            // The shift comes before the mask, which takes the 20 bits above the model number:
            // 0x13 is model 3 with option 1, with redistribution. Other options add no text.
            const uint32_t option = n.data->method_word >> 4 & 0xfffff;
            if (option == 0)
                std::fputs(" ohne Umlagerung", fp);
            else if (option == 1)
                std::fputs(" mit Umlagerung", fp);
            strengthsLine(fp, ind, gammaM, fyd, tauRd);
            el755Line(fp, ind, flags, standard, m[14], m[15]);
            // tsvLimits works in kN and m, so the strengths are converted from MN/m² to kN/m².
            tsvLimits(fp, ind, m, int(n.data->method_word & 0xf), tauRd * 1000.0, fyd * 1000.0);
        } else {
            elasticHead(fp, ind, standard, gammaM);
            elasticTail(fp, ind, flags);
        }
        // Follows each of the methods above; without CHK_CLASS it states that there are no such
        // limits.
        std::fprintf(fp, " %s%sGrenzwerte (%s)\n", ind, (flags & CHK_CLASS) ? "" : "keine ", sym.ratio);
    }
    if (!(kind[0] & 0x40000)) {
        // The buckling length L_cr = β·L of one axis (L in m, printed in cm).
        auto bucklingLine = [&](const char *axis, const char *plane, double beta, double L) {
            // With two axes the text names the buckling axis, with one the plane of buckling.
            if (biaxial)
                std::fprintf(fp, " %sKnicken um die %s-Achse", ind, axis);
            else
                std::fprintf(fp, " %sKnicken %s", ind, plane);
            // β = 0.7 and L = 5 m print as 0.70 * 500 cm = 350 cm.
            std::fprintf(fp, ":  L" SUB "cr" NORMAL " = %s * L = %.2f * %.0f cm = %.0f cm\n", BETA, beta, L * 100.0,
                         beta * L * 100.0);
        };
        if (flags & CHK_BUCKLING_IN)
            bucklingLine(ETA, "in der Ebene", n.data->beta_in, n.data->L_in);
        if (flags & CHK_BUCKLING_OUT)
            bucklingLine(ZETA, "aus der Ebene heraus", n.data->beta_out, n.data->L_out);
    }
}

void Print_Member_Check_Methods(int node, const NachweisData *check, void *, void *, void *, int biaxial)
{
    Print_Member_Check_Methods_To(Get_Point_Print_Stream(), node, check, biaxial);
}

// ---- Plate material, elastic line, node section ---------------------------------------------------

void Print_Member_Material_To(FILE *fp, const int *kind, int node)
{
    void *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;
    // nodeRecords is not used here, because the second record of this node is a PLATE_RECORD.
    if (!fp || !Get_Nachweis_Node_Data(node, &r1, &r2, &r3) || !r1 || !r2)
        return;
    const SectionDescription *head = static_cast<const SectionDescription *>(r1);
    // Plate thickness in cm; 1.5 prints as 15.0 mm, and the strength is looked up for the same
    // value in mm.
    const double d = static_cast<const PLATE_RECORD *>(r2)->d;
    const int code = Get_Member_Grade_Code(kind, head->grade);
    std::fprintf(fp, " %sMaterial%s:  %s %s,  d = %.1f mm,  f" SUB "y,k" NORMAL " = %.0f" MNM2 "\n",
                 Get_Check_Line_Indent2(), standardText(kind), materialText(kind), Get_Member_Grade_Name(kind, code),
                 d * 10.0, Get_Member_fy(kind, code, d * 10.0));
}

void Print_Member_Material(const int *kind, int node) { Print_Member_Material_To(Get_Point_Print_Stream(), kind, node); }

void Print_Elastic_Check_Line_To(FILE *fp, int node, const NachweisData *check)
{
    NodeRecords n;
    if (!fp || !check || !nodeRecords(node, n))
        return;
    int kind[2];
    Get_Check_Material_Kind_Ex(check, kind);
    const int standard = Member_Standard(kind);
    // The stress checks of option word C of the node's section, as the check flags read them.
    const int C = Get_Member_Option(n.data, 2, standard);
    // Translates the option bits into the flags elasticTail expects: 5 gives sigma and sigma v. No
    // flag for local plasticity is set, so that second line does not appear.
    int flags = 0;
    if (C & 1) flags |= CHK_SIGMA;
    if (C & 2) flags |= CHK_TAU;
    if (C & 4) flags |= CHK_SIGMA_V;
    const char *ind = Get_Check_Line_Indent2();
    elasticHead(fp, ind, standard, firstFactor(check));
    elasticTail(fp, ind, flags);
}

void Print_Elastic_Check_Line(int node, const NachweisData *check)
{
    Print_Elastic_Check_Line_To(Get_Point_Print_Stream(), node, check);
}

void Print_Parametric_Member_Section_To(FILE *fp, int node, int biaxial)
{
    StabNodeHead *head = nullptr;
    StabCheckData *data = nullptr;
    if (!fp || !Get_Stab_Node_Records(node, &head, &data))
        return;
    // The timber section description writes into the description stream: lend it fp.
    FILE *description = Check_Description_Stream;
    // The stream is global and is put back at the end. A return added in between would leave later
    // descriptions writing to fp.
    Check_Description_Stream = fp;
    Set_Stab_Axis_Names();
    Print_Stab_Section_Plain(head, data, biaxial);
    Check_Description_Stream = description;
}

void Print_Parametric_Member_Section(int node, int biaxial)
{
    Print_Parametric_Member_Section_To(Get_Point_Print_Stream(), node, biaxial);
}

void Print_Node_Section_To(FILE *fp, int node, int biaxial)
{
    NodeRecords n;
    if (!fp || !nodeRecords(node, n))
        return;
    // The family decides which record layout applies: 5 has the member section data, 6 goes
    // through the timber records. Other families print nothing. The null kind is harmless, as the
    // section lines do not read it.
    if (n.head->family == 5)
        Print_Member_Section_To(fp, nullptr, node, n.head, n.data, n.name, biaxial);
    else if (n.head->family == 6)
        Print_Parametric_Member_Section_To(fp, node, biaxial);
}

void Print_Node_Section(int node, int biaxial) { Print_Node_Section_To(Get_Point_Print_Stream(), node, biaxial); }

// ---- Edge stresses ---------------------------------------------------------------------------------

int Calc_Section_Edge_Stresses(int, double N, double My, double Mz, const SectionDescription *head,
                               const char *name, const MEMBER_SECTION_DATA *data, double *s1, double *s2,
                               double *s3, double *s4, int biaxial, void *, void *)
{
    // These zeros are what the caller gets when the function returns 0, for an unsuitable family
    // or a section that cannot be built.
    double s[4] = {0, 0, 0, 0};
    int ok = 0;
    // A modulus of zero contributes no stress instead of dividing by zero. The sign of the modulus
    // is dropped, so the formulas below set the side of the section by adding or subtracting.
    auto term = [](double M, double W) { return W != 0.0 ? M / std::fabs(W) : 0.0; };
    if (head && data && (head->family == 2 || head->family == 5 || head->family == 8)) {
        if (head->kind < 0) {
            const double sN = data->A_gen != 0.0 ? N * 0.001 / data->A_gen : 0.0;
            // N = 100 with A = 0.005 gives 20, and My = 10 with W = 0.0005 another 20, so the
            // lower edge gets 40 and the upper 0. Mz does not enter, so the two corners of an edge
            // are equal.
            const double lower = sN + term(My, data->W_u) * 0.001, upper = sN - term(My, data->W_o) * 0.001;
            s[0] = s[1] = lower;
            s[2] = s[3] = upper;
            ok = 1;
        } else if (const double *v = buildSection(head, name, data, biaxial)) {
            const double sN = v[SV_A] != 0.0 ? N * 0.001 / std::fabs(v[SV_A]) : 0.0;
            const double y1 = term(My, v[SV_W1O]), y2 = term(My, v[SV_W1U]);
            const double z3 = term(Mz, v[SV_W2O]), z4 = term(Mz, v[SV_W2U]);
            // The corners go round the section: the first two lie on the W1U side and gain from a
            // positive My, the last two on the W1O side. A positive Mz raises the second and third
            // and lowers the first and fourth.
            s[0] = sN + (y2 - z3) * 0.001;
            s[1] = sN + (y2 + z4) * 0.001;
            s[2] = sN + (z4 - y1) * 0.001;
            s[3] = sN - (y1 + z3) * 0.001;
            ok = 1;
        }
    }
    double *out[4] = {s1, s2, s3, s4};
    // Each output pointer may be null if the caller does not need that corner.
    for (int i = 0; i < 4; ++i)
        if (out[i])
            *out[i] = s[i];
    return ok;
}
