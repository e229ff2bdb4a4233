// Material predicates, grade records and stiffness values.
#include "Meba76qt/HolzGueten/holzguete.h"

#include "nad/nadset.h"

namespace {

// ---- Grade records: name, E0, E90, G (N/mm2), rho_k, f_m, f_t0, f_t90, f_c0, f_c90, f_v ------

const HolzGuete kSoftwoodEc[12] = {
    {"C14", 7000, 230, 440, 290, 14, 7.2, 0.4, 16, 2.0, 3.0},
    {"C16", 8000, 270, 500, 310, 16, 8.5, 0.4, 17, 2.2, 3.2},
    {"C18", 9000, 300, 560, 320, 18, 10, 0.4, 18, 2.2, 3.4},
    {"C20", 9500, 320, 590, 330, 20, 11.5, 0.4, 19, 2.3, 3.6},
    {"C22", 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 3.8},
    {"C24", 11000, 370, 690, 350, 24, 14.5, 0.4, 21, 2.5, 4.0},
    {"C27", 11500, 380, 720, 360, 27, 16.5, 0.4, 22, 2.5, 4.0},
    {"C30", 12000, 400, 750, 380, 30, 19, 0.4, 24, 2.7, 4.0},
    {"C35", 13000, 430, 810, 390, 35, 22.5, 0.4, 25, 2.7, 4.0},
    {"C40", 14000, 470, 880, 400, 40, 26, 0.4, 27, 2.8, 4.0},
    {"C45", 15000, 500, 940, 410, 45, 30, 0.4, 29, 2.9, 4.0},
    {"C50", 16000, 530, 1000, 430, 50, 33.5, 0.4, 30, 3.0, 4.0},
};

// Lists the same twelve class names in the same order as the Eurocode table, so a stored grade
// index keeps its class when the rule set changes. The values still differ: index 5 (C24) has f_t0
// 14 and f_v 2.0 here, against 14.5 and 4.0 there.
const HolzGuete kSoftwoodDin[12] = {
    {"C14", 7000, 230, 440, 290, 14, 8, 0.4, 16, 2.0, 2.0},
    {"C16", 8000, 270, 500, 310, 16, 10, 0.4, 17, 2.2, 2.0},
    {"C18", 9000, 300, 560, 320, 18, 11, 0.4, 18, 2.2, 2.0},
    {"C20", 9500, 320, 590, 330, 20, 12, 0.4, 19, 2.3, 2.0},
    {"C22", 10000, 330, 630, 340, 22, 13, 0.4, 20, 2.4, 2.0},
    {"C24", 11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 2.0},
    {"C27", 11500, 380, 720, 370, 27, 16, 0.4, 22, 2.6, 2.0},
    {"C30", 12000, 400, 750, 380, 30, 18, 0.4, 23, 2.7, 2.0},
    {"C35", 13000, 430, 810, 400, 35, 21, 0.4, 25, 2.8, 2.0},
    {"C40", 14000, 470, 880, 420, 40, 24, 0.4, 26, 2.9, 2.0},
    {"C45", 15000, 500, 940, 440, 45, 27, 0.4, 27, 3.1, 2.0},
    {"C50", 16000, 530, 1000, 460, 50, 30, 0.4, 29, 3.2, 2.0},
};

// Begins two classes below the DIN hardwood table, so a grade index is not portable between the
// two: D30 is index 2 here and index 0 there.
const HolzGuete kHardwoodEc[8] = {
    {"D18", 9500, 630, 590, 475, 18, 11, 0.6, 18, 4.8, 3.5},
    {"D24", 10000, 670, 620, 485, 24, 14, 0.6, 21, 4.9, 3.7},
    {"D30", 11000, 730, 690, 530, 30, 18, 0.6, 24, 5.3, 3.9},
    {"D35", 12000, 800, 750, 540, 35, 21, 0.6, 25, 5.4, 4.1},
    {"D40", 13000, 870, 810, 550, 40, 24, 0.6, 27, 5.5, 4.2},
    {"D50", 14000, 900, 880, 620, 50, 30, 0.6, 30, 6.2, 4.5},
    {"D60", 17000, 1130, 1060, 700, 60, 36, 0.6, 33, 10.5, 4.8},
    {"D70", 20000, 1330, 1250, 800, 70, 42, 0.6, 36, 12.0, 5.0},
};

// With six rows against eight in the Eurocode table, indices 6 and 7 yield no record under DIN
// 1052.
const HolzGuete kHardwoodDin[6] = {
    {"D30", 10000, 640, 600, 530, 30, 18, 0.5, 23, 8.0, 3.0},
    {"D35", 10000, 690, 650, 560, 35, 21, 0.5, 25, 8.4, 3.4},
    {"D40", 11000, 750, 700, 590, 40, 24, 0.5, 26, 8.8, 3.8},
    {"D50", 14000, 930, 880, 650, 50, 30, 0.5, 29, 9.7, 4.6},
    {"D60", 17000, 1130, 1060, 700, 60, 36, 0.5, 32, 10.5, 5.3},
    {"D70", 20000, 1330, 1250, 900, 70, 42, 0.5, 34, 13.5, 6.0},
};

// All h rows come first, then all c rows, so GL24h is index 2 and GL24c index 9. Grades are picked
// by position, so inserting or reordering rows changes what a given index means.
const HolzGuete kGlulamEc[14] = {
    {"GL20h", 8400, 300, 650, 340, 20, 16, 0.5, 20, 2.5, 3.5},
    {"GL22h", 10500, 300, 650, 370, 22, 17.6, 0.5, 22.5, 2.5, 3.5},
    {"GL24h", 11500, 300, 650, 385, 24, 19.2, 0.5, 24, 2.5, 3.5},
    {"GL26h", 12100, 300, 650, 405, 26, 20.8, 0.5, 26, 2.5, 3.5},
    {"GL28h", 12600, 300, 650, 425, 28, 22.3, 0.5, 28, 2.5, 3.5},
    {"GL30h", 13600, 300, 650, 430, 30, 24, 0.5, 30, 2.5, 3.5},
    {"GL32h", 14200, 300, 650, 440, 32, 25.6, 0.5, 32, 2.5, 3.5},
    {"GL20c", 10400, 300, 650, 355, 20, 15, 0.5, 18.5, 2.5, 3.5},
    {"GL22c", 10400, 300, 650, 355, 22, 16, 0.5, 20, 2.5, 3.5},
    {"GL24c", 11000, 300, 650, 365, 24, 17, 0.5, 21.5, 2.5, 3.5},
    {"GL26c", 12000, 300, 650, 385, 26, 19, 0.5, 23.5, 2.5, 3.5},
    {"GL28c", 12500, 300, 650, 390, 28, 19.5, 0.5, 24, 2.5, 3.5},
    {"GL30c", 13000, 300, 650, 390, 30, 19.5, 0.5, 24.5, 2.5, 3.5},
    {"GL32c", 13500, 300, 650, 400, 32, 19.5, 0.5, 24.5, 2.5, 3.5},
};

// Here h and c rows alternate, unlike the Eurocode glulam table: index 1 is GL24c, where the other
// table has GL22h.
const HolzGuete kGlulamDin[8] = {
    {"GL24h (BS11)", 11600, 390, 720, 380, 24, 16.5, 0.5, 24, 2.7, 2.5},
    {"GL24c (BS11)", 11600, 320, 590, 350, 24, 14, 0.5, 21, 2.4, 2.5},
    {"GL28h (BS14)", 12600, 420, 780, 410, 28, 19.5, 0.5, 26.5, 3.0, 2.5},
    {"GL28c (BS14)", 12600, 390, 720, 380, 28, 16.5, 0.5, 24, 2.7, 2.5},
    {"GL32h (BS16)", 13700, 460, 850, 430, 32, 22.5, 0.5, 29, 3.3, 2.5},
    {"GL32c (BS16)", 13700, 420, 780, 410, 32, 19.5, 0.5, 26.5, 3.0, 2.5},
    {"GL36h (BS18)", 14700, 490, 910, 450, 36, 26, 0.5, 31, 3.6, 2.5},
    {"GL36c (BS18)", 14700, 460, 850, 430, 36, 22.5, 0.5, 29, 3.3, 2.5},
};

// Both rows agree except in G (850 or 760), f_t90 (0.6 or 1.5) and f_c90 (12.3 or 11.7), so the
// grade index selects the orientation rather than a strength class.
const HolzGuete kBaubucheGl75[2] = {
    {"GL75 flachkant", 16800, 470, 850, 730, 75, 60, 0.6, 49.5, 12.3, 4.5},
    {"GL75 hochkant", 16800, 470, 760, 730, 75, 60, 1.5, 49.5, 11.7, 4.5},
};

bool annexActive()
{
    // The global pointer is read anew on each call, so switching the rule set takes effect at the
    // next lookup; nothing is cached here.
    return activeEc5Nad != nullptr;
}

// Carries a table together with its length, because the tables differ in size. The pair null and 0
// stands for a type without grade records.
struct GradeTable {
    const HolzGuete *rows;
    int count;
};

GradeTable gradeTable(int type, bool eurocode)
{
    // The eurocode flag matters only for the first three types. Both glulam types and Baubuche
    // GL75 are bound to one table each, whatever rule set is in force. The counts are written by
    // hand and must match the array sizes, since the bounds check in timberGradeRecordOf relies on
    // them.
    switch (type) {
    case MAT_NADELHOLZ:
    case MAT_FURNIERSCHICHTHOLZ:
        return eurocode ? GradeTable{kSoftwoodEc, 12} : GradeTable{kSoftwoodDin, 12};
    case MAT_LAUBHOLZ:
        return eurocode ? GradeTable{kHardwoodEc, 8} : GradeTable{kHardwoodDin, 6};
    case MAT_BSH_EC:
        return {kGlulamEc, 14};
    case MAT_BSH_DIN:
        return {kGlulamDin, 8};
    case MAT_BAUBUCHE_GL75:
        return {kBaubucheGl75, 2};
    default:
        return {nullptr, 0};
    }
}

}  // namespace

// ---- Predicates -----------------------------------------------------------------------------

int isBoardMaterial(int type)
{
    // The two range tests depend on the order of the enumerators: a material inserted between the
    // end points becomes a board material without any change here.
    return (type >= MAT_OSB && type <= MAT_KERTO_Q) || type == MAT_BAUBUCHE_PLATTE ||
           type == MAT_STEICO_LVL || type == MAT_POLLMEIER_LVL_S ||
           (type >= MAT_STEICO_JOIST && type <= MAT_BRETTSPERRHOLZ);
}

int isNonVeneerPanel(int type)
{
    return type == MAT_OSB || type == MAT_GIPSKARTON || type == MAT_SPANPLATTE ||
           type == MAT_FASERPLATTE || type == MAT_FERMACELL;
}

int isSteicoProfile(int type)
{
    return type == MAT_STEICO_JOIST || type == MAT_STEICO_WALL;
}

int isSolidTimber(int type)
{
    // Also an order-dependent range; its upper end is a glulam type, so glulam counts as solid
    // timber in this test.
    return type >= MAT_NADELHOLZ && type <= MAT_BSH_DIN;
}

int isMetalPlate(int type)
{
    return type == MAT_STAHLBLECH || type == MAT_ALUBLECH;
}

int isGlulam(int type)
{
    return type == MAT_BSH_EC || type == MAT_BSH_DIN;
}

int isLvlMaterial(int type)
{
    // An explicit list, so renumbering the enumerators does not affect it. Baubuche GL75 belongs
    // to it although its values come from the grade records and not from an LVL row.
    return type == MAT_STEICO_GLVL || type == MAT_KERTO_S || type == MAT_KERTO_Q ||
           type == MAT_BAUBUCHE_GL75 || type == MAT_BAUBUCHE_PLATTE || type == MAT_STEICO_LVL ||
           type == MAT_POLLMEIER_LVL_S;
}

// ---- Grade records --------------------------------------------------------------------------

int timberGradeCount(int type)
{
    // Valid grades run from 0 to this count minus 1. For hardwood the count changes with the
    // active rule set (8 or 6), so a count fetched earlier may be out of date after a switch.
    // Types without records give 0.
    return gradeTable(type, annexActive()).count;
}

const HolzGuete *timberGradeRecord(int type, int grade)
{
    // Returns a pointer into constant static tables, which the caller must not free. A pointer
    // kept across a change of rule set stays valid but still shows the record of the former set.
    return timberGradeRecordOf(type, grade, annexActive() ? 1 : 0);
}

const HolzGuete *timberGradeRecordOf(int type, int grade, int eurocode)
{
    // Takes the rule set from the argument and not from activeEc5Nad, so records of either set can
    // be read whichever one is active.
    const GradeTable table = gradeTable(type, eurocode != 0);
    if (!table.rows || grade < 0 || grade >= table.count)
        return nullptr;
    return &table.rows[grade];
}

// ---- Stiffness values -----------------------------------------------------------------------

namespace {

// Values found for one material, grade and action (N/mm2); an output without a value stays
// untouched.
struct Stiffness {
    // Separate flags are needed because 0 is a real value for some outputs (E05 of Fermacell).
    // Testing the number itself could not tell "value 0" from "no value".
    bool hasE = false, hasG = false, hasE05 = false, hasG05 = false;
    double E = 0, G = 0, E05 = 0, G05 = 0;

    void setEG(double e, double g)
    {
        E = e;
        G = g;
        hasE = hasG = true;
    }
    void setE05(double v)
    {
        E05 = v;
        hasE05 = true;
    }
    void setG05(double v)
    {
        G05 = v;
        hasG05 = true;
    }
};

// Column of the action groups "0 / 1 / 2, 5 / 3" (OSB, plywood).
int columnOsbPlywood(int action)
{
    // The result indexes the four-element rows of BoardRow. The -1 for other codes must be caught
    // by the caller before indexing.
    switch (action) {
    case 0: return 0;
    case 1: return 1;
    case 2: case 5: return 2;
    case 3: return 3;
    default: return -1;
    }
}

// Column of the action groups "0 / 1 / 2 / 3, 5" (gypsum board).
int columnGypsum(int action)
{
    // Differs from the OSB grouping in code 5, which shares column 3 here but column 2 there, so
    // the two functions are not interchangeable.
    switch (action) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: case 5: return 3;
    default: return -1;
    }
}

// Column of "0, 2, 5, 8 / 1, 3, 4, 9" (Kerto, Pollmeier LVL S).
int columnLvl(int action)
{
    // Codes 6 and 7 have no column, so the lookup succeeds for them without delivering values.
    switch (action) {
    case 0: case 2: case 5: case 8: return 0;
    case 1: case 3: case 4: case 9: return 1;
    default: return -1;
    }
}

// Column of "2, 5, 8 / 3, 9 / 4, 6" (Baubuche Platte, Steico LVL and GLVL).
int columnBeech(int action)
{
    // Codes 0, 1 and 7 have no column. In the rows below, column 2 repeats the E of column 0 and
    // differs from it in G, which is why 4 and 6 need a column of their own.
    switch (action) {
    case 2: case 5: case 8: return 0;
    case 3: case 9: return 1;
    case 4: case 6: return 2;
    default: return -1;
    }
}

// E and G (N/mm2) by the columns of columnOsbPlywood; E05 is not stored but derived from E in
// lookUp.
struct BoardRow {
    double E[4];
    double G[4];
};

const BoardRow kOsb[2] = {
    {{4930, 1980, 3800, 3000}, {50, 50, 1080, 1080}},  // OSB 2, OSB 3
    {{6780, 2680, 4300, 3200}, {60, 60, 1090, 1090}},  // OSB 4
};

const BoardRow kPlywood[6] = {
    {{4000, 2000, 4000, 3000}, {35, 25, 350, 350}},    // F20/10
    {{3000, 2500, 4000, 3000}, {35, 25, 350, 350}},    // F20/15
    {{5500, 1500, 4500, 2500}, {25, 25, 500, 500}},    // F25/10
    {{6000, 4000, 4400, 4700}, {150, 150, 600, 600}},  // F40/30
    {{7000, 2500, 5500, 3650}, {150, 200, 600, 700}},  // F50/25
    {{9000, 1000, 5500, 3700}, {200, 200, 700, 700}},  // F60/10
};

// Particle board by grade (P4..P7), action (4 plate, 5 in-plane) and thickness class
// 6 < t <= 13, <= 20, <= 25, <= 32, <= 40, <= 50: {E, G}.
const double kParticle[4][2][6][2] = {
    {{{3200, 200}, {2900, 200}, {2700, 200}, {2400, 100}, {2100, 100}, {1800, 100}},
     {{1800, 860}, {1700, 830}, {1600, 770}, {1400, 680}, {1200, 600}, {1100, 550}}},
    {{{3500, 200}, {3300, 200}, {3000, 200}, {2600, 100}, {2400, 100}, {2100, 100}},
     {{2000, 960}, {1900, 930}, {1800, 860}, {1500, 750}, {1400, 690}, {1300, 660}}},
    {{{4400, 200}, {4100, 200}, {3500, 200}, {3300, 100}, {3100, 100}, {2800, 100}},
     {{2500, 1200}, {2400, 1150}, {2100, 1050}, {1900, 950}, {1800, 900}, {1700, 880}}},
    {{{4600, 200}, {4200, 200}, {4000, 200}, {3900, 100}, {3500, 100}, {3200, 100}},
     {{2600, 1250}, {2500, 1200}, {2400, 1150}, {2300, 1100}, {2100, 1050}, {2000, 1000}}},
};

int particleThicknessClass(double t)
{
    // The negated comparison also rejects a NaN thickness. Exactly 6 mm has no class, while each
    // upper limit belongs to its class: 13 gives 0, 13.1 gives 1, 50 gives 5 and anything above
    // gives -1.
    if (!(t > 6.0))
        return -1;
    static const double kUpper[6] = {13, 20, 25, 32, 40, 50};
    for (int i = 0; i < 6; ++i)
        if (t <= kUpper[i])
            return i;
    return -1;
}

// LVL rows with three action columns (2, 5, 8 / 3, 9 / 4, 6): E, G, one E05, G05.
struct BeechRow {
    double E[3];
    double G[3];
    double E05;
    double G05[3];
};

// The G05 entries are two thirds of G. The factor 760.0 is a double on purpose of the arithmetic:
// 760 * 2 / 3 in integers would be cut to 506 instead of 506.67.
const BeechRow kBaubucheS = {{16800, 470, 16800}, {760, 760, 850}, 14900,
                             {760.0 * 2 / 3, 760.0 * 2 / 3, 850.0 * 2 / 3}};
const BeechRow kBaubucheQThin = {{11800, 3500, 11800}, {820, 820, 430}, 10900,
                                 {820.0 * 2 / 3, 820.0 * 2 / 3, 430.0 * 2 / 3}};
const BeechRow kBaubucheQThick = {{12800, 2000, 12800}, {820, 820, 430}, 11800,
                                  {820.0 * 2 / 3, 820.0 * 2 / 3, 430.0 * 2 / 3}};
const BeechRow kSteicoR = {{14000, 430, 14000}, {600, 600, 560}, 12000,
                           {400, 400, 560.0 * 2 / 3}};
const BeechRow kSteicoXThin = {{10000, 3500, 10000}, {600, 60, 150}, 9000, {400, 400, 100}};
const BeechRow kSteicoXThick = {{10600, 3000, 10600}, {600, 600, 150}, 9000, {400, 400, 100}};

void beechValues(const BeechRow &row, int column, Stiffness *s)
{
    // The column indexes the arrays unchecked, so callers must have excluded -1 first.
    s->setEG(row.E[column], row.G[column]);
    s->setE05(row.E05);
    s->setG05(row.G05[column]);
}

// Baubuche Platte Q 40 mm: the thin set up to 24.01 mm; above it only the perpendicular in-plane
// value (3, 9); from 26.9 mm the thick set; nothing between for the other actions.
void baubucheQValues(int column, double t, Stiffness *s)
{
    // The check has to come before the thickness test, because the thin branch would otherwise
    // index the row with -1.
    if (column < 0)
        return;
    // For example, t = 25 with code 3 (column 1) gives E = 2000 from the thick set, while code 5
    // (column 0) sets nothing and the caller's outputs keep their content.
    if (t <= 24.01)
        beechValues(kBaubucheQThin, column, s);
    else if (column == 1 || t >= 26.9)
        beechValues(kBaubucheQThick, column, s);
}

// Looks the values up; false for an unknown type or a grade outside its list.
bool lookUp(int type, int grade, int action, double t, Stiffness *s)
{
    // True means only that type and grade are known; an action or thickness without values still
    // returns true with the flags in s unset. The thickness is read only for particleboard,
    // fibreboard and grade 2 of the Baubuche plate.
    switch (type) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
    case MAT_FURNIERSCHICHTHOLZ:
    case MAT_BAUBUCHE_GL75: {
        const HolzGuete *g = timberGradeRecord(type, grade);
        if (!g)
            return false;
        // The action code is not consulted for these types: E is the value along the grain for
        // each code. The one across the grain is available through materialE90.
        s->setEG(g->E0mean, g->Gmean);
        const bool glulam = type == MAT_BSH_EC || type == MAT_BSH_DIN;
        const bool softwood = type == MAT_NADELHOLZ || type == MAT_FURNIERSCHICHTHOLZ;
        // C24 gives 11000 * 2 / 3, about 7333 N/mm2, and GL24h gives 11500 * 5 / 6, about 9583.
        // Hardwood and Baubuche GL75 take 5/6 here but 2/3 for G05 below, so the two ratios cannot
        // be merged into one flag.
        s->setE05(softwood ? g->E0mean * 2 / 3 : g->E0mean * 5 / 6);
        s->setG05(glulam ? g->Gmean * 5 / 6 : g->Gmean * 2 / 3);
        return true;
    }
    case MAT_OSB: {
        if (grade < 0 || grade > 2)
            return false;
        // Grades 0 and 1 share the first row; only grade 2 selects the second.
        const BoardRow &row = kOsb[grade == 2 ? 1 : 0];
        const int c = columnOsbPlywood(action);
        if (c >= 0) {
            s->setEG(row.E[c], row.G[c]);
            // Grade 0 with code 5 uses column 2: E = 3800 and E05 = 0.85 * 3800 = 3230. No G05 is
            // set for this material.
            s->setE05(0.85 * row.E[c]);
        }
        return true;
    }
    case MAT_GIPSKARTON: {
        if (grade < 0 || grade > 2)
            return false;
        // The grade is only range-checked; all three grades share these values.
        static const double kE[4] = {2800, 2200, 1200, 1000};
        const int c = columnGypsum(action);
        if (c >= 0) {
            s->setEG(kE[c], 700);
            s->setE05(0.9 * kE[c]);
        }
        return true;
    }
    case MAT_SPERRHOLZ: {
        if (grade < 0 || grade > 5)
            return false;
        const int c = columnOsbPlywood(action);
        if (c >= 0) {
            s->setEG(kPlywood[grade].E[c], kPlywood[grade].G[c]);
            s->setE05(0.8 * kPlywood[grade].E[c]);
        }
        return true;
    }
    case MAT_SPANPLATTE: {
        if (grade < 0 || grade > 3)
            return false;
        const int k = particleThicknessClass(t);
        // The subtraction below serves as an array index, so this test must admit just the two
        // codes, which have to be consecutive. Grade 0, code 4 and t = 16 reach class 1: E = 2900,
        // G = 200, E05 = 2320.
        if ((action == MAT_ACTION_PLATE || action == MAT_ACTION_INPLANE) && k >= 0) {
            const double *v = kParticle[grade][action - MAT_ACTION_PLATE][k];
            s->setEG(v[0], v[1]);
            s->setE05(0.8 * v[0]);
        }
        return true;
    }
    case MAT_FASERPLATTE: {
        if (grade < 0 || grade > 1)
            return false;
        if (action != MAT_ACTION_PLATE && action != MAT_ACTION_INPLANE)
            return true;
        // The action affects only G; E and hence E05 depend on grade and thickness alone. Grade 1
        // at t = 8 in the plane gives E = 3100, G = 1300 and E05 = 2480.
        const bool plate = action == MAT_ACTION_PLATE;
        double E, G;
        if (grade == 0) {  // "Hart"
            const bool thin = t > 3.5 && t <= 5.5;
            E = thin ? 4800 : 4600;
            G = plate ? 200 : (thin ? 2000 : 1900);
        } else {           // "Mittelhart"
            const bool thin = t <= 10;
            E = thin ? 3100 : 2900;
            G = plate ? 100 : (thin ? 1300 : 1200);
        }
        s->setEG(E, G);
        s->setE05(0.8 * E);
        return true;
    }
    case MAT_FERMACELL:
        if (grade < 0 || grade > 4)
            return false;
        if (action == MAT_ACTION_PLATE || action == MAT_ACTION_INPLANE) {
            s->setEG(3800, 1600);
            // Sets the flag along with the zero, so the caller's E05 is overwritten with 0 instead
            // of being left alone.
            s->setE05(0);
        }
        return true;
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
    case MAT_POLLMEIER_LVL_S: {
        // Kerto Q has two grades, the other two types just grade 0.
        const int maxGrade = type == MAT_KERTO_Q ? 1 : 0;
        if (grade < 0 || grade > maxGrade)
            return false;
        const int c = columnLvl(action);
        if (c < 0)
            return true;
        if (type == MAT_POLLMEIER_LVL_S) {
            s->setEG(14000, c == 0 ? 590 : 570);
            s->setE05(12000);
            if (c == 1)
                s->setG05(380);
            return true;
        }
        // The defaults are the Kerto S values; Kerto Q replaces both, depending on its grade.
        double E = 13800, E05 = 11600;
        if (type == MAT_KERTO_Q) {
            E = grade == 0 ? 10000 : 10500;
            E05 = grade == 0 ? 8300 : 8800;
        }
        s->setEG(E, c == 0 ? 600 : 380);
        s->setE05(E05);
        if (c == 1)
            s->setG05(380.0 * 2 / 3);
        else if (type == MAT_KERTO_Q)
            s->setG05(400);
        return true;
    }
    case MAT_BAUBUCHE_PLATTE: {
        if (grade < 0 || grade > 2)
            return false;
        const int c = columnBeech(action);
        // Grade 2 is the thickness-dependent plate, and baubucheQValues deals with a missing
        // column itself. Grades 0 and 1 share one row, which needs the check here.
        if (grade == 2)
            baubucheQValues(c, t, s);
        else if (c >= 0)
            beechValues(kBaubucheS, c, s);
        return true;
    }
    case MAT_STEICO_LVL:
    case MAT_STEICO_GLVL: {
        const int maxGrade = type == MAT_STEICO_LVL ? 2 : 0;
        if (grade < 0 || grade > maxGrade)
            return false;
        const int c = columnBeech(action);
        if (c >= 0) {
            // MAT_STEICO_GLVL admits only grade 0 and therefore always uses the first row, the
            // same one as grade 0 of the Steico LVL.
            const BeechRow &row = grade == 0 ? kSteicoR : grade == 1 ? kSteicoXThin : kSteicoXThick;
            beechValues(row, c, s);
        }
        return true;
    }
    case MAT_POLLMEIER_GLVL:
        return grade >= 0 && grade <= 1;  // known, but without values
    default:
        return false;
    }
}

}  // namespace

int materialValues(int type, int grade, int actionCode, double t, double *E, double *G,
                   double *E05, double *G05)
{
    Stiffness s;
    // On failure none of the outputs has been touched. A return of 1 does not promise that each
    // output was written, so callers should preset them.
    if (!lookUp(type, grade, actionCode, t, &s))
        return 0;
    // Tables hold N/mm2 and callers receive kN/m2, hence the factor 1000: E = 11000 for C24 is
    // returned as 11000000.
    if (E && s.hasE)
        *E = s.E * 1000.0;
    if (G && s.hasG)
        *G = s.G * 1000.0;
    if (E05 && s.hasE05)
        *E05 = s.E05 * 1000.0;
    if (G05 && s.hasG05)
        *G05 = s.G05 * 1000.0;
    return 1;
}

int materialE90(int type, int grade, double *E90)
{
    // Only types with grade records succeed, so boards give 0. The record follows the active rule
    // set: hardwood grade 0 gives 630000 kN/m2 under Eurocode and 640000 under DIN 1052.
    const HolzGuete *g = timberGradeRecord(type, grade);
    if (!g)
        return 0;
    // With a null pointer the call still returns 1 and so works as a plain test for a record.
    if (E90)
        *E90 = g->E90mean * 1000.0;
    return 1;
}
