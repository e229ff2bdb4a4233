// Layer material values of the CLT code: strengths parallel to the grain and kmod.
#include "Meba76qt/clt/cltmaterial.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

namespace {

// Shear strength of the DIN glulam grades under an annex with k_cr rule 1, in list order.
const double kGlulamDinShearRule1[8] = {2.7, 2.2, 3.2, 2.7, 3.8, 3.2, 4.3, 3.8};

// kmod of solid timber, glulam, plywood and Kerto by service class (1/2, 3) and load-duration
// class 0..7; column 5 is the mean of columns 3 and 4.
const double kKmodTimber[2][8] = {
    {0.60, 0.70, 0.80, 0.90, 1.10, 1.00, 1.10, 1.10},
    {0.50, 0.55, 0.65, 0.70, 0.90, 0.80, 0.90, 0.90},
};

void put(double *out, double value)
{
    if (out)
        *out = value;
}

bool isTimberKmodGroup(int type)
{
    return (type >= MAT_NADELHOLZ && type <= MAT_BSH_DIN) || type == MAT_SPERRHOLZ ||
           type == MAT_KERTO_S || type == MAT_KERTO_Q;
}

bool isLvlKmodGroup(int type)
{
    return (type >= MAT_BAUBUCHE_GL75 && type <= MAT_POLLMEIER_GLVL) || type == MAT_STEICO_GLVL;
}

}  // namespace

int cltLayerStrengths(int type, int grade, int serviceClass, double *fm, double *ft0, double *fc0,
                      double *fv, double *fc90)
{
    switch (type) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
    case MAT_FURNIERSCHICHTHOLZ:
        break;
    case MAT_BAUBUCHE_GL75: {
        const HolzGuete *g = timberGradeRecord(type, grade);
        if (!g)
            return 0;
        const bool class1 = serviceClass == 1;
        put(fm, g->fmk * 1000.0);
        put(ft0, g->ft0k * 1000.0);
        put(fc0, (class1 ? 59.4 : 49.5) * 1000.0);
        put(fv, g->fvk * 1000.0);
        put(fc90, (class1 ? 14.8 : 12.3) * 1000.0);
        return 1;
    }
    default:
        return 0;
    }
    const HolzGuete *g = timberGradeRecord(type, grade);
    if (!g)
        return 0;
    double shear = g->fvk;
    if (type == MAT_BSH_DIN && activeEc5Nad)
        shear = activeEc5Nad->kcrRule == 2 ? 3.5 : kGlulamDinShearRule1[grade];
    put(fm, g->fmk * 1000.0);
    put(ft0, g->ft0k * 1000.0);
    put(fc0, g->fc0k * 1000.0);
    put(fv, shear * 1000.0);
    put(fc90, g->fc90k * 1000.0);
    return 1;
}

int cltLayerKmod(int type, int grade, int serviceClass, int loadDurationClass, double *kmod)
{
    (void)grade;  // every grade of these materials has the same kmod
    int ldc = loadDurationClass;
    if (ldc == 5 && activeEc5Nad && !activeEc5Nad->windKmodMean)
        ldc = 3;
    if (serviceClass == 0) {
        put(kmod, 1.0);
        return 1;
    }
    if (ldc < 0 || ldc > 7 || serviceClass < 1 || serviceClass > 3)
        return 0;
    const int row = serviceClass == 3 ? 1 : 0;
    if (isTimberKmodGroup(type)) {
        put(kmod, kKmodTimber[row][ldc]);
        return 1;
    }
    if (isLvlKmodGroup(type)) {
        if (serviceClass == 3) {
            put(kmod, 0.0);
            return 0;
        }
        put(kmod, kKmodTimber[0][ldc]);
        return 1;
    }
    return 0;
}
