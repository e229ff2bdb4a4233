// Concrete and reinforcing-steel materials: grade tables, derived values, records in the
// versioned data files and the EN 1992-1-1 values of the active national annex (see concrete.h).

#include "mutools/concrete.h"

#include "mutools/datafile.h"
#include "mutools/mutext.h"
#include "mutools/ttool.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// DIN 1045-1 Tab. 9: fck, εc1, εc1u, εc2, εc2u, n.
struct GradeRow {
    // The row index is the grade index used by callers; lightweightName is null where the table
    // has no lightweight counterpart.
    const char *name;
    const char *lightweightName;
    // fck in kN/m², so 12000 stands for 12 MN/m²; the strains are negative because compression is.
    double fck, epsC1, epsC1u, epsC2, epsC2u, n;
};
// Rows must stay in ascending fck: Concrete_Eps_C1 searches them in that order and divides by the
// difference of neighbours.
const GradeRow GRADES[CONCRETE_GRADES] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", nullptr, 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", nullptr, 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", nullptr, 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", nullptr, 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

const OLD_CONCRETE_DATA OLD_CONCRETE[OLD_CONCRETE_GRADES] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

const OLD_STEEL_DATA OLD_STEEL[OLD_STEEL_GRADES] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 210000000},
    {"BSt 420 S", 420000, 0.005, 1.3, 210000000},
    {"BSt 500 S", 500000, 0.005, 1.4, 210000000},
};
// Runs parallel to OLD_STEEL, whose records have no field for it; Init_Withdrawn_Steel reads both
// with the same index.
const double OLD_STEEL_FTK[OLD_STEEL_GRADES] = {340000, 420000, 500000};

const char *const OLD_STANDARD = "DIN 1045 (7.88)";
// Written at the head of each record and passed to Begin_Struct_Read; Read_Concrete ties its later
// fields to versions 1.1 and 1.2.
const double CONCRETE_VERSION = 1.2;
const double STEEL_VERSION = 1.0;

double alphaI(double fck)
{
    // The two branches meet without a jump: at 80000 the formula gives 0.8 + 88 / 440 = 1.0. For
    // 30000 it gives 0.8 + 38 / 440 = 0.886.
    return fck < 80000 ? 0.8 + (fck * 0.001 + 8) / 440 : 1.0;
}

// Ecm of the grade; lightweight concrete scaled by (density / 2200)².
double gradeEcm(double fck, int lightweight, double density)
{
    // The cube root needs MN/m², hence the factor 0.001, while 9500000 keeps the result in kN/m².
    // For fck 30000: 9500000 × 0.886 × 3.362, about 28.3 million.
    double e = 9500000.0 * alphaI(fck) * std::cbrt(fck * 0.001 + 8);
    if (lightweight)
        e *= (density / 2200) * (density / 2200);
    return e;
}

void withdrawnName(char *target, const char *oldName)
{
    // The suffix takes 22 characters, so even a full 23-character old name fits into
    // MATERIAL_NAME_SIZE.
    std::snprintf(target, MATERIAL_NAME_SIZE, "%s (nicht mehr genormt!)", oldName);
}

// Shared by the DIN and EN names and by classes A and B, which differ here in name only. ftk
// becomes 525000.
void setSteel(STEEL_DATA *steel, const char *name)
{
    Copy_Bounded(steel->name, name, MATERIAL_NAME_SIZE);
    steel->fyk = 500000;
    steel->ftk = 1.05 * steel->fyk;
    steel->epsSu = 0.025;
    steel->Es = 200000000;
}

// The first token of a record: a version (digit) means a versioned record. Enters the record's
// level (read or, for the unversioned kind, at version 0) and reads the name. 0 ok, else 1 (the
// level is entered in any case).
int beginRecord(char *name, double programVersion)
{
    char token[DATA_TEXT_SIZE];
    // Remembered before anything is consumed, so that a versioned record can be read again from
    // its beginning.
    const long start = Tell_Data_Read();
    Skip_Data_Comments();
    if (Read_Data_Value(token, 't', Get_Data_Version(), 0)) {
        // A level is entered even on failure because the readers call End_Struct_Read whatever the
        // result.
        Enter_Data_Level(0);
        return 1;
    }
    // "1.2" marks a versioned record, "C30/37" is already the name of an unversioned one. A name
    // starting with a digit would therefore be taken for a version.
    if (std::isdigit(static_cast<unsigned char>(token[0]))) {
        // The version has been consumed as a token; going back lets Begin_Struct_Read read it
        // itself.
        Seek_Data_Read(start);
        if (Begin_Struct_Read(programVersion))
            return 1;
        if (Read_Data_Value(token, 't', 0, 0))
            return 1;
    } else {
        Enter_Data_Level(0);
    }
    Copy_Bounded(name, token, MATERIAL_NAME_SIZE);
    return 0;
}

int readDoubles(double *const *values, int n)
{
    // Stops at the first failure; values before it have already been replaced.
    for (int i = 0; i < n; ++i)
        if (Read_Data_Value(values[i], 'd', 0, 0))
            return 1;
    return 0;
}

int writeDoubles(const double *const *values, int n)
{
    // Unlike reading, writing carries on after a failure and reports it at the end.
    int r = 0;
    for (int i = 0; i < n; ++i)
        r |= Write_Data_Value(values[i], 'd');
    return r;
}

} // namespace

// ---- concrete ------------------------------------------------------------------------------------

const char *Concrete_Grade_Name(int index, int lightweight)
{
    if (index < 0 || index >= CONCRETE_GRADES)
        return nullptr;
    // Null also for a valid index when the grade has no lightweight form, as with 11 to 14.
    return lightweight ? GRADES[index].lightweightName : GRADES[index].name;
}

void Init_Concrete_Grade(CONCRETE_DATA *concrete, int index, int lightweight, double density)
{
    if (!concrete)
        return;
    // Set ahead of the name check, so these two change even when the index has no grade and the
    // rest of the record stays as it was.
    concrete->lightweight = lightweight;
    concrete->density = lightweight ? density : 2200;
    const char *name = Concrete_Grade_Name(index, lightweight);
    if (!name)
        return;  // outside the table (lightweight grades end at LC60/66)
    Copy_Bounded(concrete->name, name, MATERIAL_NAME_SIZE);
    concrete->alphaCc = lightweight ? 0.8 : 0.85;
    const GradeRow &row = GRADES[index];
    concrete->fck = row.fck;
    concrete->epsC2 = row.epsC2;
    concrete->epsC2u = row.epsC2u;
    concrete->n = row.n;
    concrete->automaticE = 1;
    // Uses the stored density, which is already forced to 2200 for normal-weight concrete, not the
    // raw argument.
    concrete->Ecm = gradeEcm(row.fck, lightweight, concrete->density);
    if (lightweight) {
        // f_lcm = f_lck + 8 MN/m2 = f_ck + 8000 kN/m2 over E = 9500 MN/m2 (f_lcm)^(1/3).
        const double root = std::cbrt(row.fck * 0.001 + 8);
        // Peak and ultimate strain coincide here. LC20/22: -1.2 × 28000 / (9500000 × 3.037) =
        // -0.00116. The zero branch only guards the division; the table's smallest fck gives a
        // root of about 2.71.
        const double eps =
            std::fabs(root) <= 1.0526e-12 ? 0 : -1.2 * (row.fck + 8000) / (9500000.0 * root);
        concrete->epsC1 = concrete->epsC1u = eps;
    } else {
        concrete->epsC1 = row.epsC1;
        concrete->epsC1u = row.epsC1u;
    }
}

void Init_Withdrawn_Concrete(CONCRETE_DATA *concrete, int index)
{
    if (!concrete || index < 0 || index >= OLD_CONCRETE_GRADES)
        return;
    const OLD_CONCRETE_DATA &old = OLD_CONCRETE[index];
    withdrawnName(concrete->name, old.name);
    concrete->alphaCc = 0.85;
    // B25: 25000 × 0.78125 = 19531.25, which falls between C16/20 and C20/25, so the next call
    // interpolates εc1 to about -0.00208.
    concrete->fck = old.betaWN * 0.78125;
    Concrete_Eps_C1(&concrete->epsC1, &concrete->epsC1u, concrete->fck);
    concrete->epsC2 = -0.002;
    concrete->epsC2u = -0.0035;
    concrete->n = 2.0;
    concrete->lightweight = 0;
    concrete->density = 2200;
    concrete->automaticE = 1;
    // Taken from the old table, 30000000 for B25, instead of being derived from fck.
    concrete->Ecm = old.Eb;
}

void Copy_Concrete(CONCRETE_DATA *target, const CONCRETE_DATA *source)
{
    // Copying a record onto itself, or with a null on either side, does nothing.
    if (!target || !source || target == source)
        return;
    char name[MATERIAL_NAME_SIZE];
    Copy_Bounded(name, source->name, MATERIAL_NAME_SIZE);
    *target = *source;
    Copy_Bounded(target->name, name, MATERIAL_NAME_SIZE);
}

void Concrete_Eps_C1(double *epsC1, double *epsC1u, double fck)
{
    double e1, e1u;
    // Below the table the first row holds unchanged; above it the values of the last row do.
    // Nothing is extrapolated.
    if (fck <= GRADES[0].fck) {
        e1 = GRADES[0].epsC1;
        e1u = GRADES[0].epsC1u;
    } else if (fck > GRADES[CONCRETE_GRADES - 1].fck) {
        e1 = -0.003;
        e1u = -0.003;
    } else {
        int i = 0;
        // Finds the first interval whose upper end is not below fck; the bound keeps i + 1 inside
        // the table.
        while (i + 2 < CONCRETE_GRADES && fck > GRADES[i + 1].fck)
            ++i;
        const GradeRow &a = GRADES[i], &b = GRADES[i + 1];
        // For fck 52500 the interval is 50000 to 55000 and t = 0.5, giving εc1 = -0.002625 and
        // εc1u = -0.00345.
        const double t = (fck - a.fck) / (b.fck - a.fck);
        e1 = a.epsC1 + t * (b.epsC1 - a.epsC1);
        e1u = a.epsC1u + t * (b.epsC1u - a.epsC1u);
    }
    // Either result may be declined by passing null.
    if (epsC1)
        *epsC1 = e1;
    if (epsC1u)
        *epsC1u = e1u;
}

double Concrete_Eci(double fck)
{
    return 9500000.0 * std::cbrt(fck * 0.001 + 8);
}

double Concrete_Ecm(double fck)
{
    // No density enters here; the reduction for lightweight concrete is made in gradeEcm alone.
    return alphaI(fck) * Concrete_Eci(fck);
}

double Lightweight_Eta1(double density)
{
    // 1 at a density of 2200, so normal-weight concrete passes through unscaled; 1600 gives 0.836.
    return 0.4 + 0.6 * density / 2200;
}

namespace {
double fctmMN(double fck)
{
    // Rounding fck to whole kN/m² first keeps a value a hair under 55000 from taking the wrong
    // formula. 30000 gives 2.896 and 55000 gives 4.214 MN/m².
    const double f = Round_Decimals(fck, 0) < 55000 ? 0.3 * std::pow(fck * 0.001, 2.0 / 3.0)
                                                    : 2.12 * std::log(1 + (fck * 0.001 + 8) / 10);
    // Rounded before the callers apply density and fractile, so both strengths start from the same
    // figure, such as 2.9.
    return Round_Decimals(f, 1);
}
} // namespace

double Concrete_Fctm(double fck, double density)
{
    // The factor 1000 turns MN/m² into kN/m²: 2900 for fck 30000 at density 2200.
    return fctmMN(fck) * Lightweight_Eta1(density) * 1000;
}

double Concrete_Fctk005(double fck, double density)
{
    // 700 combines the 0.7 of the 5 % fractile with the conversion to kN/m²: 2.9 becomes 2030.
    return fctmMN(fck) * Lightweight_Eta1(density) * 700;
}

double Concrete_Beta_Cc(double t, int cementClass)
{
    if (t <= 1)
        return 1;
    // Any class other than 1, 2 or 3 falls to 0.21.
    const double s = cementClass == 1 ? 0.38 : cementClass == 2 ? 0.25 : cementClass == 3 ? 0.2 : 0.21;
    // Exactly 1 at 28 days. Class 2 at 7 days: exp(0.25 × (1 - 2)) = 0.779.
    return std::exp(s * (1 - std::sqrt(28 / t)));
}

double Concrete_Gamma_C(double fck, int situation)
{
    const double gamma = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    // Exceeds 1 only above fck 50000, and the next line ignores smaller values. For 70000: 1 /
    // 0.96 = 1.042, so 1.5 becomes 1.5625.
    const double increase = 1 / (1.1 - fck * 0.000002);
    return gamma * (increase > 1 ? increase : 1);
}

double Ratio_Or_Zero(double a, double b, double c)
{
    return std::fabs(c) < 0.00001 ? 0 : -a * b / c;
}

int Write_Concrete(const CONCRETE_DATA *concrete)
{
    if (!concrete)
        return 1;
    // Holds a place in the record; Read_Concrete reads it into a variable it drops. Leaving it out
    // would shift the fields behind it.
    const double reserved = 0.0;
    // Results are collected with |= so that a failed value does not skip End_Struct_Write.
    int r = Begin_Struct_Write(CONCRETE_VERSION);
    r |= Write_Data_Value(concrete->name, 't');
    // The order of these writes is the file format and must match Read_Concrete step by step.
    const double *head[] = {&concrete->fck, &concrete->alphaCc, &concrete->epsC2, &concrete->epsC2u,
                            &concrete->n};
    r |= writeDoubles(head, 5);
    r |= Write_Data_Value(&concrete->lightweight, 'i');
    const double *tail[] = {&concrete->density, &reserved};
    r |= writeDoubles(tail, 2);
    r |= Write_Data_Value(&concrete->automaticE, 'i');
    r |= Write_Data_Value(&concrete->Ecm, 'd');
    r |= Write_Data_Newline();
    r |= End_Struct_Write();
    return r ? 1 : 0;
}

int Read_Concrete(CONCRETE_DATA *concrete)
{
    if (!concrete)
        return 1;
    int r = beginRecord(concrete->name, CONCRETE_VERSION);
    if (!r) {
        double *head[] = {&concrete->fck, &concrete->alphaCc, &concrete->epsC2, &concrete->epsC2u,
                          &concrete->n};
        double dropped;
        // The || chain stops at the first failure, leaving the record partly overwritten; callers
        // should use it only after a 0.
        r = readDoubles(head, 5) || Read_Data_Value(&concrete->lightweight, 'i', 0, 0) ||
            Read_Data_Value(&concrete->density, 'd', 0, 0);
        if (!r) {
            // Must come before Ecm is read, since the default modulus passed there is computed
            // from fck, the flag and this density.
            if (!concrete->lightweight)
                concrete->density = 2200;
            // automaticE is read with version 1.2 and default 1, Ecm with 1.1 and the modulus
            // computed for the grade, which covers records older than those fields.
            r = Read_Data_Value(&dropped, 'd', 0, 0) ||
                Read_Data_Value(&concrete->automaticE, 'i', 1.2, 1) ||
                Read_Data_Value(&concrete->Ecm, 'd', 1.1,
                                gradeEcm(concrete->fck, concrete->lightweight, concrete->density));
        }
    }
    // Reached on every path after beginRecord, which enters a level even when it fails.
    End_Struct_Read();
    return r ? 1 : 0;
}

// ---- reinforcing steel -----------------------------------------------------------------------------

void Init_Steel_Grade(STEEL_DATA *steel, int index)
{
    if (steel && (index == 0 || index == 1))
        setSteel(steel, index == 0 ? "BSt 500 (A)" : "BSt 500 (B)");
}

void Init_Steel_Grade_EN(STEEL_DATA *steel, int index)
{
    if (steel && (index == 0 || index == 1))
        setSteel(steel, index == 0 ? "B500A" : "B500B");
}

void Init_Withdrawn_Steel(STEEL_DATA *steel, int index)
{
    if (!steel || index < 0 || index >= OLD_STEEL_GRADES)
        return;
    // Both steel tables are indexed alike: index 0 gives fyk 220000 with ftk 340000, while for the
    // other two grades ftk equals fyk.
    withdrawnName(steel->name, OLD_STEEL[index].name);
    steel->fyk = OLD_STEEL[index].betaS;
    steel->ftk = OLD_STEEL_FTK[index];
    steel->epsSu = 0.005;
    steel->Es = 210000000;
}

double Steel_Gamma_S(int situation)
{
    return situation == 1 ? 1.0 : 1.15;
}

int Write_Steel(const STEEL_DATA *steel)
{
    if (!steel)
        return 1;
    const double reserved = 0.0;
    int r = Begin_Struct_Write(STEEL_VERSION);
    r |= Write_Data_Value(steel->name, 't');
    // The fifth value is a reserved zero, matched by dropped in Read_Steel; count and order must
    // agree in both functions.
    const double *values[] = {&steel->fyk, &steel->ftk, &steel->epsSu, &steel->Es, &reserved};
    r |= writeDoubles(values, 5);
    r |= Write_Data_Newline();
    r |= End_Struct_Write();
    return r ? 1 : 0;
}

int Read_Steel(STEEL_DATA *steel)
{
    if (!steel)
        return 1;
    // On failure the name or some of the values may already have been replaced.
    int r = beginRecord(steel->name, STEEL_VERSION);
    if (!r) {
        double dropped;
        double *values[] = {&steel->fyk, &steel->ftk, &steel->epsSu, &steel->Es, &dropped};
        r = readDoubles(values, 5);
    }
    End_Struct_Read();
    return r ? 1 : 0;
}

// ---- DIN 1045 (7.88) records ------------------------------------------------------------------------

int Init_Old_Concrete(OLD_CONCRETE_DATA *old, int index)
{
    // Limits the index at both ends, so an out-of-range request still yields a grade: 9 becomes 4,
    // -3 becomes 0.
    if (index > OLD_CONCRETE_GRADES - 1)
        index = OLD_CONCRETE_GRADES - 1;
    if (index < 0)
        index = 0;
    if (old)
        *old = OLD_CONCRETE[index];
    // Built from the limited index, so it lies between 5 and 9, and it is returned even when old
    // is null.
    return index + 5;
}

int Init_Old_Concrete_Free(OLD_CONCRETE_DATA *old)
{
    std::printf("Freie Betondef. f\x81r %s nicht m\x94glich!\nIntialiesierung mit %s.\n", OLD_STANDARD,
                "B25");
    std::fflush(stdout);
    // Index 1 must remain the B25 row named in the message above.
    Init_Old_Concrete(old, 1);
    return 1;
}

void Init_Old_Steel(OLD_STEEL_DATA *old, int index)
{
    if (index > OLD_STEEL_GRADES - 1)
        index = OLD_STEEL_GRADES - 1;
    if (index < 0)
        index = 0;
    if (old)
        *old = OLD_STEEL[index];
}

int Init_Old_Steel_Free(OLD_STEEL_DATA *old)
{
    std::printf("Freie Stahldef. f\x81r %s nicht m\x94glich!\nIntialiesierung mit %s.\n", OLD_STANDARD,
                "BSt 500 S");
    std::fflush(stdout);
    // Index 2 must remain the BSt 500 S row named in the message.
    Init_Old_Steel(old, 2);
    return 1;
}

int Edit_Old_Concrete_Free(OLD_CONCRETE_DATA *old)
{
    (void)old;
    return 1;
}

int Edit_Old_Steel_Free(OLD_STEEL_DATA *old)
{
    (void)old;
    return 1;
}

// ---- EN 1992-1-1 values of the active national annex ------------------------------------------------

namespace {

void annexDefaults(EC2_ANNEX_SOURCE_VALUES *v)
{
    // Listed in the annex's own order, with accidental last; Load_EC2_Annex_Factors rearranges it.
    const EC2_ANNEX_SOURCE_VALUES d = {0, {1.5, 1.5, 1.5, 1.2}, {1.15, 1.15, 1.15, 1.0}, 1, 1, 1, 0.85};
    *v = d;
}

EC2_ANNEX_SOURCE annexSource = nullptr;
int annexId = 0;
// The same figures a load without a source produces, already rearranged, so the getters that do
// not reload give valid values from the start.
EC2_ANNEX_FACTORS annexFactors = {{1.5, 1.2, 1.5, 1.5, 1.2}, {1.15, 1.0, 1.15, 1.15, 1.0, 1, 1, 1, 0.85}};

} // namespace

EC2_ANNEX_SOURCE Set_EC2_Annex_Source(EC2_ANNEX_SOURCE source)
{
    const EC2_ANNEX_SOURCE previous = annexSource;
    // Only exchanges the pointer; the tables keep their old values until the next load.
    annexSource = source;
    return previous;
}

void Load_EC2_Annex_Factors(void)
{
    EC2_ANNEX_SOURCE_VALUES v;
    // Filled before the source runs, so a field the source leaves alone keeps its default.
    annexDefaults(&v);
    if (annexSource)
        annexSource(&v);
    annexId = v.id;
    // annex order: persistent and transient, fatigue, earthquake, accidental
    const int order[EC2_GAMMA_C_VALUES] = {0, 3, 2, 1, 3};
    // order maps each table place to the annex's index: place 1 takes entry 3, accidental, which
    // appears again at place 4, and place 3 takes entry 1, fatigue.
    for (int i = 0; i < EC2_GAMMA_C_VALUES; ++i) {
        annexFactors.gammaC[i] = v.gammaC[order[i]];
        annexFactors.steel[i] = v.gammaS[order[i]];
    }
    annexFactors.steel[5] = v.gammaCSls;
    annexFactors.steel[6] = v.gammaSSls;
    annexFactors.steel[7] = v.alphaCc;
    annexFactors.steel[8] = v.alphaLct;
}

double EC2_Annex_Gamma_C(int index)
{
    // Shows the state of the last load; a source installed since then is not yet reflected.
    return index >= 0 && index < EC2_GAMMA_C_VALUES ? annexFactors.gammaC[index] : 0;
}

double EC2_Annex_Steel_Value(int index)
{
    return index >= 0 && index < EC2_STEEL_VALUES ? annexFactors.steel[index] : 0;
}

const EC2_ANNEX_FACTORS *EC2_Annex_Factors(void)
{
    Load_EC2_Annex_Factors();
    // Points to the shared table, whose contents the next load replaces; copy it to keep the
    // values.
    return &annexFactors;
}

int EC2_Annex_Id(void)
{
    Load_EC2_Annex_Factors();
    return annexId;
}

double EC2_Annex_Scaled(double x, int index)
{
    // Loads first so that αcc and γc come from the same, current annex.
    Load_EC2_Annex_Factors();
    const double gamma = EC2_Annex_Gamma_C(index);
    // With the defaults and index 0, 30000 gives 30000 × 0.85 / 1.5 = 17000. An index outside the
    // table yields gamma 0 and so 0 instead of a division by zero.
    return gamma != 0 ? x * annexFactors.steel[7] / gamma : 0;
}
