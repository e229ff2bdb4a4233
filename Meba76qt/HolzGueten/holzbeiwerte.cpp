// k_mod, k_def and gamma_M of the material codes.
#include "Meba76qt/HolzGueten/holzbeiwerte.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/steicoprodukte.h"
#include "nad/nadset.h"

#include <cmath>

namespace {

// ---- k_mod tables: one row per service class, columns the load-duration classes 0..7;
//      column 5 is the mean of columns 3 and 4 ----

typedef double KmodRow[8];

// Solid timber, glulam, plywood and LVL (EN 1995-1-1, Table 3.1).
const KmodRow kTimberSc12 = {0.60, 0.70, 0.80, 0.90, 1.10, 1.00, 1.10, 1.10};
const KmodRow kTimberSc3 = {0.50, 0.55, 0.65, 0.70, 0.90, 0.80, 0.90, 0.90};
// OSB/2 in service class 1; also particle board P4, P5 and hard fibreboard in service class 1.
const KmodRow kOsb2Sc1 = {0.30, 0.45, 0.65, 0.85, 1.10, 0.975, 1.10, 1.10};
// OSB/3, OSB/4 (and under an annex particle board P6, P7).
const KmodRow kOsb3Sc1 = {0.40, 0.50, 0.70, 0.90, 1.10, 1.00, 1.10, 1.10};
const KmodRow kOsb3Sc2 = {0.30, 0.40, 0.55, 0.70, 0.90, 0.80, 0.90, 0.90};
// Particle board and hard fibreboard in service class 2.
const KmodRow kParticleSc2 = {0.20, 0.30, 0.45, 0.60, 0.80, 0.70, 0.80, 0.80};
// Gypsum board, gypsum fibre board and medium fibreboard.
const KmodRow kGypsumSc1 = {0.20, 0.40, 0.60, 0.80, 1.10, 0.95, 1.10, 1.10};
const KmodRow kGypsumSc2 = {0.15, 0.30, 0.45, 0.60, 0.80, 0.70, 0.80, 0.80};

// The k_mod row that applies, or null. noAccidental: the row has no value for the classes 6
// and 7 (particle board and hard fibreboard in service class 2 without an annex).
const double *particleRows(int serviceClass, bool *noAccidental)
{
    if (serviceClass == 1)
        return kOsb2Sc1;
    if (serviceClass == 2) {
        *noAccidental = activeEc5Nad == nullptr;
        return kParticleSc2;
    }
    return nullptr;
}

const double *kmodRow(int type, int grade, int serviceClass, bool *noAccidental)
{
    switch (type) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
    case MAT_SPERRHOLZ:
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
    case MAT_BAUBUCHE_GL75:
    case MAT_BAUBUCHE_PLATTE:
    case MAT_STEICO_LVL:
    case MAT_POLLMEIER_LVL_S:
    case MAT_POLLMEIER_GLVL:
    case MAT_STEICO_GLVL:
        return serviceClass == 3 ? kTimberSc3 : kTimberSc12;
    case MAT_OSB:
        if (grade == 0)
            return serviceClass == 1 ? kOsb2Sc1 : nullptr;
        if (grade == 1 || grade == 2)
            return serviceClass == 1 ? kOsb3Sc1 : serviceClass == 2 ? kOsb3Sc2 : nullptr;
        return nullptr;
    case MAT_SPANPLATTE:
        if (grade < 0 || grade > 3)
            return nullptr;
        if (activeEc5Nad && grade >= 2)
            return serviceClass == 1 ? kOsb3Sc1 : serviceClass == 2 ? kOsb3Sc2 : nullptr;
        return particleRows(serviceClass, noAccidental);
    case MAT_FASERPLATTE:
        if (grade == 0)
            return particleRows(serviceClass, noAccidental);
        if (grade == 1)
            return serviceClass == 1 ? kGypsumSc1 : serviceClass == 2 ? kGypsumSc2 : nullptr;
        return nullptr;
    case MAT_GIPSKARTON:
    case MAT_FERMACELL:
        return serviceClass == 1 ? kGypsumSc1 : serviceClass == 2 ? kGypsumSc2 : nullptr;
    default:  // 12, 13, 15, 16, -10 and unknown codes
        return nullptr;
    }
}

bool isLvlKmodGroup(int type)
{
    return type == MAT_BAUBUCHE_GL75 || type == MAT_BAUBUCHE_PLATTE || type == MAT_STEICO_LVL ||
           type == MAT_POLLMEIER_LVL_S || type == MAT_POLLMEIER_GLVL || type == MAT_STEICO_GLVL;
}

// k_mod of a user-defined material from its record: rows of service classes 1..3, columns of
// the classes 0..4; class 5 is the mean of 3 and 4. The record has no accidental columns: the
// classes 6 and 7 take the "sehr kurz" value, as in every table of this module.
bool freeMaterialKmod(const FREE_MATERIAL &m, int serviceClass, int ldc, double *value)
{
    if (serviceClass < 1 || serviceClass > 3 || ldc < 0 || ldc > 7)
        return false;
    const double *row = m.kmod[serviceClass - 1];
    if (ldc == LDC_KURZ_SEHR_KURZ)
        *value = (row[LDC_KURZ] + row[LDC_SEHR_KURZ]) / 2;
    else
        *value = row[ldc <= LDC_SEHR_KURZ ? ldc : LDC_SEHR_KURZ];
    return true;
}

// The materials whose k_mod the annex's table gives (its page names solid timber, glulam, CLT
// and LVL; the CLT layers are solid timber or glulam): the table above is that table's default.
bool isAnnexKmodGroup(int type)
{
    switch (type) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
        return true;
    default:
        return isLvlKmodGroup(type);
    }
}

// k_mod of the annex's table: the classes 0..4 as stored, 5 (kurz/sehr kurz) the mean of
// "kurz" and "sehr kurz", the accidental classes 6 and 7 the "sehr kurz" value, as in the
// default table.
double annexKmod(const NadEc5Params &nad, int serviceClass, int ldc)
{
    const int sc = serviceClass - 1;
    if (ldc == LDC_KURZ_SEHR_KURZ)
        return (nad.kmod[LDC_KURZ][sc] + nad.kmod[LDC_SEHR_KURZ][sc]) / 2;
    return nad.kmod[ldc <= LDC_SEHR_KURZ ? ldc : LDC_SEHR_KURZ][sc];
}

void store(double *out, double v)
{
    if (out)
        *out = v;
}

}  // namespace

int materialKmod(int type, int grade, int serviceClass, int loadDurationClass, double *kmod,
                 const FREE_MATERIAL *freeMaterial)
{
    int ldc = loadDurationClass;
    if (ldc == LDC_KURZ_SEHR_KURZ && activeEc5Nad && !activeEc5Nad->windKmodMean)
        ldc = LDC_KURZ;

    if (isFreeMaterial(type, grade)) {
        double v = 0.2;
        if (freeMaterial && !freeMaterialKmod(*freeMaterial, serviceClass, ldc, &v))
            return 0;
        store(kmod, v);
        return 1;
    }
    if (isSteicoProfile(type)) {
        store(kmod, steicoKmod(serviceClass, ldc));
        return 1;
    }
    if (serviceClass == 0) {
        store(kmod, 1.0);
        return 1;
    }
    if (ldc < 0 || ldc > 7 || serviceClass < 1 || serviceClass > 3)
        return 0;
    if (serviceClass == 3 && isLvlKmodGroup(type)) {
        store(kmod, 0.0);
        return 0;
    }
    bool noAccidental = false;
    const double *row = kmodRow(type, grade, serviceClass, &noAccidental);
    if (!row || (noAccidental && ldc >= LDC_AUSSERGEWOEHNLICH))
        return 0;
    // Under an annex its table holds k_mod of solid timber, glulam and LVL (the value the
    // combination groups are formed with); the table here is its default.
    store(kmod, activeEc5Nad && isAnnexKmodGroup(type) ? annexKmod(*activeEc5Nad, serviceClass, ldc)
                                                       : row[ldc]);
    return 1;
}

namespace {

// The row of the annex's gamma_M table that a material takes, with its name on the annex page
// (8-bit text); a null field for the codes the timber annex has no row for (steel, aluminium,
// code 22).
struct GammaRow {
    double NadEc5Params::*field;
    const char *name;
};

// Glulam and the glued LVL and beech products: valued as glulam (gamma_M) and as solid timber
// (k_def).
bool gluedMember(int type)
{
    switch (type) {
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
    case MAT_KERTO_S:
    case MAT_KERTO_Q:
    case MAT_BAUBUCHE_GL75:
    case MAT_BAUBUCHE_PLATTE:
    case MAT_STEICO_LVL:
    case MAT_POLLMEIER_LVL_S:
    case MAT_POLLMEIER_GLVL:  // a glued LVL member like the other LVL products
    case MAT_STEICO_JOIST:
    case MAT_STEICO_WALL:
    case MAT_STEICO_GLVL:
        return true;
    default:
        return false;
    }
}

GammaRow gammaRow(int type, int grade)
{
    if (gluedMember(type))
        return {&NadEc5Params::gammaMGlulam, "Brettschichtholz"};
    switch (type) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_FURNIERSCHICHTHOLZ:  // valued as softwood throughout
        return {&NadEc5Params::gammaMSolid, "Vollholz"};
    case MAT_OSB:
    case MAT_SPERRHOLZ:
        return {&NadEc5Params::gammaMPanels, "LVL, Sperrholz, OSB"};
    case MAT_GIPSKARTON:
    case MAT_FERMACELL:
        return {&NadEc5Params::gammaMGypsum, "Gipskarton, etc."};
    case MAT_SPANPLATTE:
        return {&NadEc5Params::gammaMParticleBoard, "Spanplatten"};
    case MAT_FASERPLATTE:
        return grade == 0   ? GammaRow{&NadEc5Params::gammaMHardFibreboard, "Harte Faserplatten"}
               : grade == 1 ? GammaRow{&NadEc5Params::gammaMMediumFibreboard,
                                       "Mittelharte Faserplatten"}
                            : GammaRow{&NadEc5Params::gammaMSoftFibreboard, "Weiche Faserplatten"};
    case MAT_STAHLBLECH:
        return {&NadEc5Params::gammaMSteelInConnections, "Stahl in Verbindungen"};
    case MAT_ALUBLECH:
    case 22:
        return {nullptr, ""};
    default:
        // The CLT panel (-10), "Frei" (14), "Ohne" (15), undefined members (-999) and
        // unknown codes have no factor of their own: they take that of the panel.
        return {&NadEc5Params::gammaMClt, "Brettsperrholz"};
    }
}

}  // namespace

double gammaM(int type, int grade, int accidental)
{
    const NadEc5Params *nad = activeEc5Nad;
    if (!nad)
        return accidental ? 1.0 : 1.3;
    double v;
    if (accidental) {
        v = nad->gammaMAccidental;
    } else if (type == MAT_ALUBLECH) {
        // EN 1999-1-1: the factor of cross-section failure, 1.1 when no record is set.
        v = activeEc9Nad ? activeEc9Nad->gammaM0 : 1.1;
    } else {
        const GammaRow row = gammaRow(type, grade);
        v = row.field ? nad->*row.field : 1.3;
    }
    // A damaged annex must not hand out a factor that callers divide by.
    return v > 0 ? v : 1.3;
}

const char *gammaMRowName(int type, int grade, int accidental)
{
    if (!activeEc5Nad)
        return "";
    if (accidental)
        return "Au\341ergew\224hnliche Kombinationen";
    return gammaRow(type, grade).name;
}

int materialKdef(int type, int grade, int serviceClass, double *kdef)
{
    static const double kTimber[3] = {0.6, 0.8, 2.0};
    static const double kPlywood[3] = {0.8, 1.0, 2.5};
    static const double kLow[3] = {1.5, 2.25, 0};    // OSB; particle board P6, P7 under an annex
    static const double kMedium[3] = {2.25, 3.0, 0}; // particle board; hard fibreboard
    static const double kHigh[3] = {3.0, 4.0, 0};    // other fibreboard; gypsum board
    const double *row = gluedMember(type) ? kTimber : nullptr;
    switch (type) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
        row = kTimber;
        break;
    case MAT_SPERRHOLZ:
        row = kPlywood;
        break;
    case MAT_OSB:
        row = kLow;
        break;
    case MAT_SPANPLATTE:
        row = (activeEc5Nad && grade >= 2) ? kLow : kMedium;
        break;
    case MAT_FASERPLATTE:
        row = grade == 0 ? kMedium : kHigh;
        break;
    case MAT_GIPSKARTON:
        row = kHigh;
        break;
    default:
        break;
    }
    const double v = (row && serviceClass >= 1 && serviceClass <= 3) ? row[serviceClass - 1] : 0;
    store(kdef, v);
    return 1;
}
