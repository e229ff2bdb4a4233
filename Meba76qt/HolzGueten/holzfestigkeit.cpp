// Characteristic strengths of the timber and board materials: particleboard by thickness,
// materialValues2 with its size factors, the strengths perpendicular to the grain and the LVL
// strengths by formula.
//
// The tables hold N/mm2 (particleboard: kN/m2, as its interface gives them); every value leaves
// this file multiplied by 1000. A lookup fills a small record of "found" values first and copies
// only those into the caller's outputs, so an output without a value keeps its content.
#include "Meba76qt/HolzGueten/holzfestigkeit.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>

// ---- Particleboard --------------------------------------------------------------------------

namespace {

// EN 12369-1, Table 3, in kN/m2: [grade P4..P7][f_m, f_t, f_c, f_v, f_r][thickness class].
const double kParticleStrength[4][5][6] = {
    {{14200, 12500, 10800, 9200, 7500, 5800},
     {8900, 7900, 6900, 6100, 5000, 4400},
     {12000, 11100, 9600, 9000, 7600, 6100},
     {6600, 6100, 5500, 4800, 4400, 4200},
     {1800, 1600, 1400, 1200, 1100, 1000}},
    {{15000, 13300, 11700, 10000, 8300, 7500},
     {9400, 8500, 7400, 6600, 5600, 5600},
     {12700, 11800, 10300, 9800, 8500, 7800},
     {7000, 6500, 5900, 5200, 4800, 4400},
     {1900, 1700, 1500, 1300, 1200, 1000}},
    {{16500, 15000, 13300, 12500, 11700, 10000},
     {10500, 9500, 8500, 8300, 7800, 7500},
     {14100, 13300, 12800, 12200, 11900, 10400},
     {7800, 7300, 6800, 6500, 6000, 5500},
     {1900, 1700, 1700, 1700, 1700, 1700}},
    {{18300, 16700, 15400, 14200, 13300, 12500},
     {11500, 10600, 9800, 9400, 9000, 8000},
     {15500, 14700, 13700, 13500, 13200, 13000},
     {8600, 8100, 7900, 7400, 7200, 7000},
     {2400, 2200, 2000, 1900, 1900, 1800}},
};

enum { PB_FM, PB_FT, PB_FC, PB_FV, PB_FR };

// Thickness class 0..5 of 6 < t <= 13, 20, 25, 32, 40, 50; -1 outside (also for NaN).
int particleClass(double t)
{
    static const double kUpper[6] = {13, 20, 25, 32, 40, 50};
    if (!(t > 6.0))
        return -1;
    for (int i = 0; i < 6; ++i)
        if (t <= kUpper[i])
            return i;
    return -1;
}

void put(double *out, double v)
{
    if (out)
        *out = v;
}

}  // namespace

void particleboardValues(int grade, int actionCode, double t, double *o1, double *o2, double *o3,
                         double *o4, double *o5)
{
    const int k = particleClass(t);
    if (k < 0 || grade < 0 || grade > 3)
        return;
    const double(*v)[6] = kParticleStrength[grade];
    switch (actionCode) {
    case 0: case 1: case 4: case 9:  // across the board
        put(o1, v[PB_FM][k]);
        put(o2, v[PB_FT][k]);
        put(o3, v[PB_FC][k]);
        put(o4, v[PB_FR][k]);
        put(o5, t <= 25 ? 10000 : t <= 32 ? 8000 : 6000);
        break;
    case 5: case 8:  // in the plane of the board
        put(o1, v[PB_FT][k]);
        put(o2, v[PB_FT][k]);
        put(o3, v[PB_FC][k]);
        put(o4, v[PB_FV][k]);
        put(o5, v[PB_FC][k]);
        break;
    default:
        break;
    }
}

// ---- Size and length factors ----------------------------------------------------------------

double sizeFactorGlulam(double h)
{
    return h > 1 ? std::min(std::pow(600.0 / h, 0.1), 1.2) : 1.0;
}

double sizeFactorShear(double h)
{
    return h > 1 ? std::min(std::pow(600.0 / h, 0.13), 1.2) : 1.0;
}

double sizeFactorMax(double a, double b)
{
    return b > 1 ? std::min(std::pow(600.0 / std::max(a, b), 0.1), 1.2) : 1.0;
}

double lengthFactorLvl(double l)
{
    // A length of 0 or less has no size effect to reduce: the cap holds.
    return l > 0 ? std::min(std::pow(3000.0 / l, 0.06), 1.1) : 1.1;
}

double linearDepthFactor(int raised, double h)
{
    const double k = std::min(0.892 + 0.0009 * h, 1.0);
    return raised == 1 ? k * 1.2 : k;
}

// ---- materialValues2 ------------------------------------------------------------------------

namespace {

enum { OUT_FM, OUT_FT, OUT_FC, OUT_FV, OUT_FC90, OUT_KH, OUT_COUNT };

// The values found for one request, already in the units handed out (kN/m2; k_h plain).
struct Strengths {
    double v[OUT_COUNT] = {};
    bool has[OUT_COUNT] = {};

    void set(int i, double nPerMm2)
    {
        v[i] = nPerMm2 * 1000.0;
        has[i] = true;
    }
    void setRaw(int i, double value)
    {
        v[i] = value;
        has[i] = true;
    }
    void setFive(const double *row)  // f_m, f_t, f_c, f_v, f_c,90 in N/mm2
    {
        for (int i = 0; i < 5; ++i)
            set(i, row[i]);
    }
    void scale(int i, double f)
    {
        if (has[i])
            v[i] *= f;
    }
};

bool parallelAction(int a) { return a == 6 || a == 8; }
bool perpendicularAction(int a) { return a == 7 || a == 9; }

// Solid timber, hardwood, Furnierschichtholz and glulam from the grade record: f_m, f_v,
// f_c,90 always; f_t and f_c parallel (6, 8) or perpendicular (7, 9) to the grain.
void fromGradeRecord(const HolzGuete &g, int action, Strengths *s)
{
    s->set(OUT_FM, g.fmk);
    s->set(OUT_FV, g.fvk);
    s->set(OUT_FC90, g.fc90k);
    if (parallelAction(action)) {
        s->set(OUT_FT, g.ft0k);
        s->set(OUT_FC, g.fc0k);
    } else if (perpendicularAction(action)) {
        s->set(OUT_FT, g.ft90k);
        s->set(OUT_FC, g.fc90k);
    }
}

// A depth size factor multiplies f_m and the tension strength parallel to the grain; the
// tension strength perpendicular to the grain has no such increase.
void applyDepthFactor(double k, int action, Strengths *s)
{
    s->scale(OUT_FM, k);
    if (parallelAction(action))
        s->scale(OUT_FT, k);
    s->setRaw(OUT_KH, k);
}

// f_v,k of the DIN glulam grades (BS11 .. BS18) under an annex: the EN 1194 values with the crack
// factor of rule 1, one value 3.5 when the annex takes k_cr after NA-DE (rule 2).
const double kGlulamDinShearRule1[8] = {2.7, 2.2, 3.2, 2.7, 3.8, 3.2, 4.3, 3.8};

bool solidTimberValues(int type, int grade, int action, double t, double u, bool wantKh,
                       Strengths *s)
{
    const HolzGuete *g = timberGradeRecord(type, grade);
    if (!g)
        return false;
    fromGradeRecord(*g, action, s);
    const double h = std::max(t, u);
    if (type == MAT_BSH_EC || type == MAT_BSH_DIN) {
        if (type == MAT_BSH_DIN && activeEc5Nad)
            s->set(OUT_FV, activeEc5Nad->kcrRule == 2 ? 3.5 : kGlulamDinShearRule1[grade]);
        if (wantKh && h < 600)
            applyDepthFactor(h > 0 ? std::min(std::pow(600.0 / h, 0.1), 1.1) : 1.1, action, s);
    } else if (activeEc5Nad && wantKh && h <= 150) {
        applyDepthFactor(h > 0 ? std::min(std::pow(150.0 / h, 0.2), 1.3) : 1.3, action, s);
    }
    return true;
}

bool baubucheGl75Values(int grade, int serviceClass, int action, double t, double u,
                        bool wantKh, Strengths *s)
{
    const HolzGuete *g = timberGradeRecord(MAT_BAUBUCHE_GL75, grade);
    if (!g)
        return false;
    const double fc0 = serviceClass == 1 ? 59.4 : 49.5;
    const double h = std::max(t, u);
    s->set(OUT_FM, g->fmk);
    s->set(OUT_FV, g->fvk);
    s->set(OUT_FC90, serviceClass == 1 ? 14.8 : 12.3);
    if (parallelAction(action)) {
        s->set(OUT_FT, g->ft0k);
        s->set(OUT_FC, fc0);
    } else if (perpendicularAction(action)) {
        s->set(OUT_FT, g->ft90k);
        s->set(OUT_FC, std::min(0.892 + 0.0009 * h, 1.18) * fc0);
    }
    if (wantKh) {
        double k = 1.0;
        if (u > 1) {
            if (parallelAction(action))
                s->scale(OUT_FT, sizeFactorMax(t, u));
            s->scale(OUT_FV, sizeFactorShear(u));
            k = sizeFactorGlulam(u);
            s->scale(OUT_FM, k);
        }
        s->setRaw(OUT_KH, k);
    }
    return true;
}

// ---- Board tables (N/mm2: f_m, f_t, f_c, f_v, f_c,90) ----

// Code groups "0, 8 / 1, 4, 9 / 2 / 3, 5" of OSB and plywood.
int groupOsbPlywood(int a)
{
    switch (a) {
    case 0: case 8: return 0;
    case 1: case 4: case 9: return 1;
    case 2: return 2;
    case 3: case 5: return 3;
    default: return -1;
    }
}

// EN 12369-1, Table 1: [OSB/2 and OSB/3, OSB/4][code group][6-10, 10-18, 18-25 mm].
const double kOsb[2][4][3][5] = {
    {{{18, 9.9, 15.9, 1.0, 10}, {16.4, 9.4, 15.4, 1.0, 10}, {14.8, 9.0, 14.8, 1.0, 10}},
     {{9.0, 7.2, 12.9, 1.0, 10}, {8.2, 7.0, 12.7, 1.0, 10}, {7.4, 6.8, 12.4, 1.0, 10}},
     {{9.9, 9.9, 15.9, 6.8, 10}, {9.4, 9.4, 15.4, 6.8, 10}, {9.0, 9.0, 14.8, 6.8, 10}},
     {{7.2, 7.2, 12.9, 6.8, 10}, {7.0, 7.0, 12.7, 6.8, 10}, {6.8, 6.8, 12.4, 6.8, 10}}},
    {{{24.5, 11.9, 18.1, 1.1, 10}, {23, 11.4, 17.6, 1.1, 10}, {21, 10.9, 17, 1.1, 10}},
     {{13, 8.5, 14.3, 1.1, 10}, {12.2, 8.2, 14, 1.1, 10}, {11.4, 8.0, 13.7, 1.1, 10}},
     {{11.9, 11.9, 18.1, 6.9, 10}, {11.4, 11.4, 17.6, 6.9, 10}, {10.9, 10.9, 17, 6.9, 10}},
     {{8.5, 8.5, 14.3, 6.9, 10}, {8.2, 8.2, 14, 6.9, 10}, {8.0, 8.0, 13.7, 6.9, 10}}},
};

bool osbValues(int grade, int action, double t, Strengths *s)
{
    if (grade < 0 || grade > 2)
        return false;
    s->set(OUT_FC90, 10);
    const int c = groupOsbPlywood(action);
    int k = -1;
    if (t > 6 && t <= 10)
        k = 0;
    else if (t > 10 && t <= 18)
        k = 1;
    else if (t > 18 && t <= 25)
        k = 2;
    if (c >= 0 && k >= 0)
        s->setFive(kOsb[grade == 2 ? 1 : 0][c][k]);
    return true;
}

// Gypsum board GKB: [code group 0, 9 / 1, 4 / 2, 8 / 3, 5][12.5, 15, 18 mm].
const double kGypsum[4][3][5] = {
    {{6.5, 1.7, 3.5, 0, 3.5}, {5.4, 1.4, 3.5, 0, 3.5}, {4.2, 1.1, 3.5, 0, 3.5}},
    {{2.0, 0.7, 4.2, 0, 3.5}, {1.8, 0.7, 4.2, 0, 3.5}, {1.5, 0.7, 4.2, 0, 3.5}},
    {{4.0, 1.7, 3.5, 1.0, 0.5}, {3.8, 1.4, 3.5, 1.0, 0.5}, {3.6, 1.1, 3.5, 1.0, 0.5}},
    {{2.0, 0.7, 4.2, 1.0, 0.5}, {1.7, 0.7, 4.2, 1.0, 0.5}, {1.4, 0.7, 4.2, 1.0, 0.5}},
};

bool gypsumValues(int grade, int action, double t, Strengths *s)
{
    if (grade < 0 || grade > 2)
        return false;
    int c = -1;
    switch (action) {
    case 0: case 9: c = 0; break;
    case 1: case 4: c = 1; break;
    case 2: case 8: c = 2; break;
    case 3: case 5: c = 3; break;
    default: return true;
    }
    // Values only near the nominal thicknesses; the plate codes 0 and 9 accept 12 mm itself.
    int k = -1;
    if ((c == 0 ? t >= 12 : t > 12) && t <= 13)
        k = 0;
    else if (t > 14.5 && t <= 15.5)
        k = 1;
    else if (t > 17.5 && t <= 18.5)
        k = 2;
    if (k < 0)
        return true;
    s->setFive(kGypsum[c][k]);
    if (grade > 0) {  // GKF, GKBi
        s->set(OUT_FC, (c == 0 || c == 2) ? 5.5 : 4.8);
        if (c <= 1)
            s->set(OUT_FC90, 5.5);
    }
    return true;
}

// Plywood: [grade][code group 0, 8 / 1, 4, 9 / 2 / 3, 5].
const double kPlywood[6][4][5] = {
    {{20, 15, 9, 0.9, 4}, {10, 7, 10, 0.6, 4}, {9, 9, 15, 3.5, 4}, {7, 7, 10, 3.5, 4}},
    {{20, 13, 8, 1.0, 4}, {15, 7, 13, 0.7, 4}, {8, 8, 13, 4, 4}, {7, 7, 13, 4, 4}},
    {{25, 18, 18, 1.1, 6.5}, {10, 9, 9, 0.65, 6.5}, {22, 18, 18, 8, 4}, {14, 9, 9, 8, 4}},
    {{40, 29, 21, 2.2, 9}, {30, 31, 22, 2.2, 9}, {29, 29, 21, 9.5, 9}, {31, 31, 22, 9.5, 9}},
    {{50, 36, 36, 2.2, 9}, {25, 24, 17, 2.5, 10}, {36, 36, 36, 9.5, 9}, {24, 24, 17, 11, 4}},
    {{60, 36, 36, 2.5, 10}, {10, 24, 18, 2.5, 10}, {36, 36, 26, 11, 10}, {24, 24, 18, 11, 10}},
};

bool plywoodValues(int grade, int action, Strengths *s)
{
    if (grade < 0 || grade > 5)
        return false;
    const int c = groupOsbPlywood(action);
    if (c >= 0)
        s->setFive(kPlywood[grade][c]);
    return true;
}

bool particleValues(int grade, int action, double t, Strengths *s)
{
    if (grade < 0 || grade > 3)
        return false;
    // NaN marks the outputs the table leaves unwritten; its own values are in kN/m2.
    double v[5] = {NAN, NAN, NAN, NAN, NAN};
    particleboardValues(grade, action, t, &v[0], &v[1], &v[2], &v[3], &v[4]);
    for (int i = 0; i < 5; ++i)
        if (!std::isnan(v[i]))
            s->setRaw(i, v[i]);
    return true;
}

bool plateAction(int a) { return a == 0 || a == 1 || a == 4 || a == 9; }
bool inPlaneAction(int a) { return a == 5 || a == 8; }

bool fibreboardValues(int grade, int action, double t, Strengths *s)
{
    if (grade < 0 || grade > 1)
        return false;
    const bool plate = plateAction(action);
    if (!plate && !inPlaneAction(action))
        return true;
    static const double kHard[2][2][5] = {
        {{32, 23, 24, 2.5, 12}, {23, 23, 24, 16, 12}},   // plate, in-plane
        {{35, 26, 27, 3.0, 12}, {26, 26, 27, 18, 12}},   // the same for 3.5 < t <= 5.5
    };
    static const double kMedium[2][2][5] = {
        {{17, 9, 9, 0.3, 8}, {9, 9, 9, 5.5, 8}},         // t <= 10
        {{15, 8, 8, 3.25, 8}, {8, 8, 8, 4.5, 8}},        // t > 10
    };
    if (grade == 0)
        s->setFive(kHard[(t > 3.5 && t <= 5.5) ? 1 : 0][plate ? 0 : 1]);
    else
        s->setFive(kMedium[t <= 10 ? 0 : 1][plate ? 0 : 1]);
    return true;
}

bool gypsumFibreValues(int grade, int action, Strengths *s)
{
    if (grade < 0 || grade > 4)
        return false;
    if (plateAction(action)) {
        static const double kFm[5] = {4.6, 4.3, 4.0, 3.6, 3.0};
        static const double kFv[5] = {1.9, 1.8, 1.7, 1.6, 1.4};
        s->set(OUT_FM, kFm[grade]);
        s->set(OUT_FT, 0);
        s->set(OUT_FC, 0);
        s->set(OUT_FV, kFv[grade]);
    } else if (inPlaneAction(action)) {
        static const double kFm[5] = {4.3, 4.2, 4.1, 4.0, 3.8};
        static const double kFt[5] = {2.5, 2.4, 2.4, 2.3, 2.1};
        static const double kFv[5] = {3.7, 3.6, 3.5, 3.4, 3.2};
        s->set(OUT_FM, kFm[grade]);
        s->set(OUT_FT, kFt[grade]);
        s->set(OUT_FC, 8.5);
        s->set(OUT_FV, kFv[grade]);
    }
    return true;
}

// LVL rows: codes "0, 2, 5, 8" (edgewise / parallel), "1, 3, 4, 9" (flatwise / perpendicular).
struct LvlRow {
    double parallel[5];
    double perpendicular[5];
    double flatwiseFc90;  // the only value of the codes 6 and 7; < 0: none
};

int lvlGroup(int a)
{
    switch (a) {
    case 0: case 2: case 5: case 8: return 0;
    case 1: case 3: case 4: case 9: return 1;
    case 6: case 7: return 2;
    default: return -1;
    }
}

void lvlRowValues(const LvlRow &row, int action, Strengths *s)
{
    switch (lvlGroup(action)) {
    case 0: s->setFive(row.parallel); break;
    case 1: s->setFive(row.perpendicular); break;
    case 2:
        if (row.flatwiseFc90 >= 0)
            s->set(OUT_FC90, row.flatwiseFc90);
        break;
    default: break;
    }
}

const LvlRow kKertoS = {{44, 35, 35, 4.2, 6}, {50, 35, 35, 2.3, 2.2}, 6};
const LvlRow kKertoQ[2] = {
    {{28, 19, 19, 4.5, 9}, {32, 19, 19, 1.3, 2.2}, 9},  // 21-24 mm
    {{32, 26, 26, 4.5, 9}, {36, 26, 26, 1.3, 2.2}, 9},  // 27-69 mm
};
const LvlRow kPollmeierS = {{44, 31, 40, 4.6, 7.3}, {50, 31, 40, 2.6, 7.3}, 6};

// Steico LVL R, X t<=24, X t>=27: code 6 takes the parallel row except for X t>=27, which has
// a row of its own; code 7 has no values.
const LvlRow kSteico[3] = {
    {{44, 36, 40, 4.6, 7.5}, {50, 36, 40, 2.6, 3.6}, -1},
    {{30, 21, 26, 4.6, 9}, {32, 21, 26, 1.1, 4}, -1},
    {{32, 21, 30, 4.6, 9}, {36, 21, 30, 1.1, 4}, -1},
};
const double kSteicoXThickFlatwise[5] = {32, 22, 30, 4.6, 9};

bool steicoValues(int type, int grade, int action, Strengths *s)
{
    const int maxGrade = type == MAT_STEICO_LVL ? 2 : 0;
    if (grade < 0 || grade > maxGrade)
        return false;
    if (action == 6)
        s->setFive(grade == 2 ? kSteicoXThickFlatwise : kSteico[grade].parallel);
    else
        lvlRowValues(kSteico[grade], action, s);
    return true;
}

// Baubuche Platte S 40 / S 60 (grades 0, 1) and Q 40 (grade 2; Q by thickness: up to 24.1 mm,
// from 26.9 mm; between them only f_v). Service class 1 raises f_c and f_c,90 by 1.2.
bool baubuchePlatteValues(int grade, int serviceClass, int action, double t, Strengths *s)
{
    if (grade < 0 || grade > 2)
        return false;
    static const LvlRow kS = {{75, 60, 57.5, 8, 14}, {80, 60, 57.5, 8, 10}, -1};
    static const LvlRow kQThin = {{54, 46, 57, 7.8, 40}, {70, 46, 57, 3.8, 40}, -1};
    static const LvlRow kQThick = {{59, 49, 62, 7.8, 22}, {75, 49, 62, 3.8, 22}, -1};
    const int g = lvlGroup(action);
    if (g != 0 && g != 1)
        return true;
    if (grade < 2) {
        lvlRowValues(kS, action, s);
    } else if (t <= 24.1) {
        lvlRowValues(kQThin, action, s);
    } else if (t >= 26.9) {
        lvlRowValues(kQThick, action, s);
    } else {
        s->set(OUT_FV, g == 0 ? kQThin.parallel[3] : kQThin.perpendicular[3]);
    }
    if (serviceClass == 1) {
        s->scale(OUT_FC, 1.2);
        s->scale(OUT_FC90, 1.2);
    }
    return true;
}

bool lookUpStrengths(int type, int grade, int serviceClass, int action, double t, double u,
                     bool wantKh, Strengths *s)
{
    switch (type) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
    case MAT_FURNIERSCHICHTHOLZ:
        return solidTimberValues(type, grade, action, t, u, wantKh, s);
    case MAT_BAUBUCHE_GL75:
        return baubucheGl75Values(grade, serviceClass, action, t, u, wantKh, s);
    case MAT_OSB:
        return osbValues(grade, action, t, s);
    case MAT_GIPSKARTON:
        return gypsumValues(grade, action, t, s);
    case MAT_SPERRHOLZ:
        return plywoodValues(grade, action, s);
    case MAT_SPANPLATTE:
        return particleValues(grade, action, t, s);
    case MAT_FASERPLATTE:
        return fibreboardValues(grade, action, t, s);
    case MAT_FERMACELL:
        return gypsumFibreValues(grade, action, s);
    case MAT_KERTO_S:
    case MAT_POLLMEIER_LVL_S:
        if (grade != 0)
            return false;
        lvlRowValues(type == MAT_KERTO_S ? kKertoS : kPollmeierS, action, s);
        return true;
    case MAT_KERTO_Q:
        if (grade < 0 || grade > 1)
            return false;
        lvlRowValues(kKertoQ[grade], action, s);
        return true;
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
        return steicoValues(type, grade, action, s);
    case MAT_BAUBUCHE_PLATTE:
        return baubuchePlatteValues(grade, serviceClass, action, t, s);
    default:  // 12, 14, 15, 16, 21, -10, -12, -13, -999 and unknown codes
        return false;
    }
}

}  // namespace

int materialValues2(int type, int grade, int serviceClass, int actionCode, double t, double u,
                    double *fm, double *ft, double *fc, double *fv, double *fc90, double *kh)
{
    Strengths s;
    if (!lookUpStrengths(type, grade, serviceClass, actionCode, t, u, kh != nullptr, &s))
        return 0;
    double *out[OUT_COUNT] = {fm, ft, fc, fv, fc90, kh};
    for (int i = 0; i < OUT_COUNT; ++i)
        if (out[i] && s.has[i])
            *out[i] = s.v[i];
    return 1;
}

// ---- Strengths perpendicular to the grain ---------------------------------------------------

double materialFc90k(int type, int grade, int serviceClass, int variant)
{
    double v = 0;  // N/mm2
    switch (type) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
    case MAT_FURNIERSCHICHTHOLZ: {
        const HolzGuete *g = timberGradeRecord(type, grade);
        v = g ? g->fc90k : 0;
        break;
    }
    case MAT_OSB:
        v = (grade >= 0 && grade <= 2) ? 10 : 0;
        break;
    case MAT_SPERRHOLZ:
        if (grade >= 0 && grade <= 2)
            v = 4;
        else if (grade == 3)
            v = 9;
        else if (grade == 4)
            v = variant ? 10 : 9;
        else if (grade == 5)
            v = 10;
        break;
    case MAT_SPANPLATTE: {
        // Asked without a thickness, the particleboard table has no value.
        double pb = 0;
        particleboardValues(grade, 4, 0.0, nullptr, nullptr, nullptr, nullptr, &pb);
        return pb;
    }
    case MAT_FASERPLATTE:
        v = grade == 0 ? 12 : grade == 1 ? 8 : 0;
        break;
    case MAT_FERMACELL: {
        // The plate row of gypsum fibre board has f_c = 0.
        double fc = 0;
        materialValues2(type, grade, serviceClass, 4, 0.0, 0.0, nullptr, nullptr, &fc, nullptr,
                        nullptr, nullptr);
        return fc;
    }
    case MAT_KERTO_S:
        v = grade == 0 ? 6 : 0;
        break;
    case MAT_KERTO_Q:
        v = (grade == 0 || grade == 1) ? 9 : 0;
        break;
    case MAT_BAUBUCHE_GL75:
        if (grade == 0 || grade == 1)
            v = serviceClass == 1 ? 14.8 : 12.3;
        break;
    case MAT_BAUBUCHE_PLATTE:
        if (grade == 0 || grade == 1)
            v = serviceClass == 1 ? 16.8 : 14;
        else if (grade == 2)
            v = serviceClass == 1 ? 48 : 40;
        break;
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL: {
        static const double kWith[3] = {40, 26, 30};
        static const double kWithout[3] = {7.5, 9, 9};
        if (grade >= 0 && grade <= 2)
            v = variant ? kWith[grade] : kWithout[grade];
        break;
    }
    case MAT_POLLMEIER_LVL_S:
        v = grade == 0 ? 7.3 : 0;
        break;
    default:
        break;
    }
    return v * 1000.0;
}

double materialFt90k(int type, int raised)
{
    switch (type) {
    case MAT_NADELHOLZ:
    case MAT_FURNIERSCHICHTHOLZ:
        return 0.4;
    case MAT_LAUBHOLZ:
        return activeEc5Nad ? 0.6 : 0.5;
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
        return 0.5;
    case MAT_BAUBUCHE_GL75:
        return raised ? 1.5 : 0.6;
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL:
        return raised ? 4.0 : 3.6;
    default:
        return 0;
    }
}

// ---- LVL strengths by formula ---------------------------------------------------------------

int lvlValuesByAction(int /*ignored*/, int notAllowed, int actionCode, double b, double h,
                      double d, double l, double *fm, double *ft, double *fc, double *fv,
                      double *fc90)
{
    if (actionCode < 0 || actionCode > 9 || notAllowed)
        return 0;
    const double lEff = std::max(l, 840.0);
    const double bEff = std::max(b, 300.0);
    const int g = actionCode == 7 ? -1 : lvlGroup(actionCode);  // 6 alone forms group 2
    if ((g == 0 || g == 2) && !(h > 0))
        return 0;
    double v[5] = {0, 0, 0, 0, 0};
    if (g == 0) {
        v[0] = 44 * std::pow(300.0 / h, 0.15);
        v[1] = 36 * std::pow(3000.0 / lEff, 0.075);
        v[2] = 40;
        v[3] = 4.6;
        v[4] = 7.5;
    } else if (g == 1) {
        // The net-section term has no section left when the hole takes the whole width.
        const double net = 1.0 - d / bEff;
        const double ftNet = net > 0 ? 36 * std::pow(3000.0 / lEff, 0.075) / net : 0.0;
        v[0] = std::min(50 * std::pow(300.0 / bEff, 0.15), ftNet);
        v[1] = 36 * std::pow(3000.0 / lEff, 0.075);
        v[2] = 40;
        v[3] = std::min(2.45 * std::pow(300.0 / bEff, 0.25), 2.6);
        v[4] = 3.6;
    } else if (g == 2) {
        v[0] = 44 * std::pow(300.0 / h, 0.15);
        v[1] = 36 * std::pow(3000.0 / bEff, 0.075);
        v[2] = 40;
        v[3] = 4.6;
        v[4] = 7.5;
    }
    // Code 7 has no formula: its five results are 0.
    double *out[5] = {fm, ft, fc, fv, fc90};
    for (int i = 0; i < 5; ++i)
        put(out[i], v[i] * 1000.0);
    return 1;
}
