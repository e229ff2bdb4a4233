// Characteristic density, self-weight and board thickness bounds of the material codes.
#include "Meba76qt/HolzGueten/holzdichte.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/steicoprodukte.h"

namespace {

// The upper bound is the last valid grade, not the count, so a list of 14 entries is checked with
// 13. Negative grades, including -999, fail.
bool inRange(int grade, int last) { return grade >= 0 && grade <= last; }

// Particle board: 650 up to 13 mm, 600 up to 20, 550 up to 32, 500 up to 50; 0 outside 6..50.
double particleDensity(double t)
{
    // Written as a negation so that a NaN thickness also ends here with 0. Exactly 6 mm is
    // outside, exactly 50 mm is inside.
    if (!(t > 6) || t > 50)
        return 0;
    if (t <= 13)
        return 650;
    if (t <= 20)
        return 600;
    if (t <= 32)
        return 550;
    return 500;
}

// rho_k of a catalogue material; false when the code or grade has none.
bool tableDensity(int type, int grade, double t, double *rho)
{
    // Several cases write rho before they check the grade, so a false return can leave a
    // meaningless number in it. The caller must pass a scratch variable and use it only on true,
    // as materialDensity does.
    switch (type) {
    case MAT_NADELHOLZ:
    case MAT_LAUBHOLZ:
    case MAT_BSH_EC:
    case MAT_BSH_DIN:
    case MAT_BAUBUCHE_GL75: {
        const HolzGuete *g = timberGradeRecord(type, grade);
        if (!g)
            return false;
        *rho = g->rhok;
        return true;
    }
    case MAT_OSB:
        *rho = 550;
        return inRange(grade, 2);
    case MAT_GIPSKARTON:
        *rho = grade == 0 ? 680 : 800;
        return inRange(grade, 2);
    case MAT_SPERRHOLZ:
        *rho = grade <= 1 ? 350 : grade == 2 ? 400 : 600;
        return inRange(grade, 5);
    // Only the grade decides success here. A 60 mm board of grade 0 returns true with density 0,
    // so a user of the result has to expect a zero.
    case MAT_SPANPLATTE:
        *rho = particleDensity(t);
        return inRange(grade, 3);
    case MAT_FASERPLATTE:
        // Grade 0 is densest in a middle band: 5 mm gives 850, while 3 mm and 6 mm both give 800.
        if (grade == 0)
            *rho = (t > 3.5 && t <= 5.5) ? 850 : 800;
        else
            *rho = t <= 10 ? 650 : 600;
        return inRange(grade, 1);
    case MAT_FERMACELL:
        *rho = 1150;
        return inRange(grade, 4);
    case MAT_KERTO_S:
    case MAT_POLLMEIER_LVL_S:
        *rho = 480;
        return grade == 0;
    case MAT_KERTO_Q:
        *rho = 480;
        return inRange(grade, 1);
    case MAT_STEICO_LVL:
    case MAT_STEICO_JOIST:
    case MAT_STEICO_WALL:
    case MAT_STEICO_GLVL:
        *rho = 480;
        return true;
    case MAT_STAHLBLECH:
        *rho = 78500;
        return true;
    case MAT_ALUBLECH:
        *rho = 27000;
        return true;
    case MAT_BAUBUCHE_PLATTE:
        *rho = 730;
        return inRange(grade, 2);
    case MAT_BRETTSPERRHOLZ: {
        // The panel counts with the softwood C24 of the rule set in force.
        const HolzGuete *g = timberGradeRecord(MAT_NADELHOLZ, 5);
        *rho = g->rhok;
        return true;
    }
    default:  // 13, 15, 21 and unknown codes
        return false;
    }
}

// Weight per metre (kN/m) of a Steico product: flanges 5 kN/m3, web 9 kN/m3.
double steicoProductWeight(const IJoistFamily *family, int grade)
{
    // Finds the product in the family's table, which materialSelfWeight prepares beforehand. A
    // grade without a product weighs 0.
    const IJoistProduct *p = familyProduct(family, grade);
    if (!p)
        return 0;
    // Dimensions are in mm, so mm2 times kN/m3 divided by 1e6 gives kN/m. Two flanges of 60 x 40
    // and a web of 200 x 8 give (24000 + 14400) / 1e6 = 0.0384 kN/m.
    const double flanges = 2.0 * p->values[IJP_B] * p->values[IJP_HF] * 5.0;
    const double web = p->values[IJP_HW] * family->values[IJF_TW] * 9.0;
    return (flanges + web) / 1e6;
}

}  // namespace

// The result is collected in a local and copied out only on success, so the caller's variable
// keeps its content when 0 is returned.
int materialDensity(int type, int grade, double t, double *rho, const FREE_MATERIAL *freeMaterial)
{
    double value = 0;
    // Tested before the table, so grade -999 takes the record's density even when the type itself
    // is a catalogue material.
    if (isFreeMaterial(type, grade)) {
        if (!freeMaterial)
            return 0;
        value = freeMaterial->density;
    } else if (!tableDensity(type, grade, t, &value)) {
        return 0;
    }
    // With a null rho the call only tells whether a density exists.
    if (rho)
        *rho = value;
    return 1;
}

double materialSelfWeight(int type, int grade)
{
    switch (type) {
    case MAT_NADELHOLZ:
        // The range check has to come first: the chain below would give a negative grade the
        // lowest class and a too large one the highest.
        if (!inRange(grade, 11))
            return 0;
        return grade <= 5 ? 4.2 : grade <= 7 ? 4.6 : grade == 8 ? 4.8 : 5.5;
    case MAT_LAUBHOLZ:
        // The bound follows the length of the grade list, so grades added at its end are accepted
        // and weigh 8.4 like grade 6.
        if (!inRange(grade, timberGradeCount(MAT_LAUBHOLZ) - 1))
            return 0;
        return grade <= 2 ? 6.4 : grade <= 4 ? 6.7 : grade == 5 ? 7.0 : 8.4;
    case MAT_BSH_EC: {
        static const double kWeight[14] = {3.7, 4.1, 4.2, 4.45, 4.6, 4.8, 4.9,
                                           3.9, 3.9, 4.0, 4.2, 4.2, 4.3, 4.4};
        return inRange(grade, 13) ? kWeight[grade] : 0;
    }
    case MAT_BSH_DIN: {
        static const double kWeight[8] = {3.7, 3.5, 4.0, 3.7, 4.2, 4.0, 4.4, 4.2};
        return inRange(grade, 7) ? kWeight[grade] : 0;
    }
    case MAT_OSB:
    case MAT_BAUBUCHE_PLATTE:
        return inRange(grade, 2) ? 8.0 : 0;
    case MAT_FURNIERSCHICHTHOLZ:
        return 8.0;
    case MAT_GIPSKARTON:
        return inRange(grade, 2) ? 7.0 : 0;
    case MAT_SPERRHOLZ:
        return inRange(grade, 5) ? 7.0 : 0;
    case MAT_SPANPLATTE:
        return inRange(grade, 3) ? 8.0 : 0;
    case MAT_FASERPLATTE:
        return inRange(grade, 1) ? 10.0 : 0;
    case MAT_FERMACELL:
        return inRange(grade, 4) ? 8.0 : 0;
    case MAT_KERTO_S:
        return grade == 0 ? 5.1 : 0;
    case MAT_KERTO_Q:
        return inRange(grade, 1) ? 5.1 : 0;
    case MAT_BAUBUCHE_GL75:
    case MAT_POLLMEIER_GLVL:
        return inRange(grade, 1) ? 8.0 : 0;
    case MAT_STEICO_LVL:
        return inRange(grade, 2) ? 5.3 : 0;
    case MAT_POLLMEIER_LVL_S:
        return grade == 0 ? 5.4 : 0;
    case MAT_STEICO_GLVL:
        return grade == 0 ? 5.3 : 0;
    case MAT_STEICO_JOIST:
        // Must run before the weight is computed, because steicoProductWeight reads the family's
        // products and web thickness directly.
        ensureJoistProductTable(1000);
        return steicoProductWeight(&steicoJoistFamily, grade);
    case MAT_STEICO_WALL:
        ensureWallProductTable(1000);
        return steicoProductWeight(&steicoWallFamily, grade);
    // Steel, aluminium and the cross-laminated panel end here with 0 although materialDensity has
    // a value for them.
    default:
        return 0;
    }
}

double boardMinThickness(int type)
{
    switch (type) {
    case MAT_OSB: return 6;
    case MAT_GIPSKARTON: return 12;
    case MAT_SPANPLATTE: return 6;
    case MAT_FASERPLATTE: return 3.5;
    default: return 3;  // plywood and every other code
    }
}

double boardMaxThickness(int type)
{
    switch (type) {
    case MAT_OSB: return 25;
    case MAT_GIPSKARTON: return 18.5;
    case MAT_SPANPLATTE: return 50;
    // 999 serves as "no practical upper limit", which keeps a plain range comparison usable for
    // every type.
    default: return 999;  // plywood, fibreboard and every other code
    }
}
