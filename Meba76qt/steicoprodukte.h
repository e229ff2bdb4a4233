// Built-in product tables of the Steico I-section members (LVL flanges, hardboard web): the
// product lines "Steico Wall" (material -12) and "Steico Joist" (material -13), whose product
// index is the grade index of those materials, with small computations on the tables and the
// load-duration factor tables k_mod of these products and of solid timber.
//
// The tables are built once per process on first use and never freed.
#pragma once

#include "platform/orvowin/stringlist.h"

// One product: name (flange width / height in mm), its position in the family and its values.
// Columns: 0 b flange width (mm), 1 h height (mm), 4 EI (kNm2), 6 h_f flange height (mm),
// 7 h_w web height (mm), 9 I (cm4), 10 E (N/mm2 times the family's unit factor); the other
// columns are kept as the maker lists them and read by no computation.
struct IJoistProduct {
    char name[256];
    int index;
    double values[25];
};
typedef IJoistProduct SteicoProduct;

enum {
    IJP_B = 0, IJP_H = 1, IJP_EI = 4, IJP_HF = 6, IJP_HW = 7, IJP_I = 9, IJP_E = 10
};

// One product line. Family values: 6 flange density (kg/m3), 7 web thickness t_w (mm),
// 14 web density (kg/m3); 4, 5, 12, 13 moduli (N/mm2 times the unit factor).
struct IJoistFamily {
    char name[256];
    int count;
    int unitFactor;
    double values[16];
    IJoistProduct *products;
};

enum { IJF_RHO_FLANGE = 6, IJF_TW = 7, IJF_RHO_WEB = 14 };

extern IJoistFamily steicoWallFamily;
extern IJoistFamily steicoJoistFamily;

// Fill the family (moduli multiplied by unitFactor), allocate and fill its products and set its
// built flag; return the product array (null when memory runs out: the family stays unbuilt).
IJoistProduct *buildWallProductTable(int unitFactor);
IJoistProduct *buildJoistProductTable(int unitFactor);

// Build the family on the first call; later calls do nothing. Return the argument unchanged.
int ensureWallProductTable(int unitFactor);
int ensureJoistProductTable(int unitFactor);

// Product of a built family at index 0..count-1, else null.
const IJoistProduct *familyProduct(const IJoistFamily *family, int index);

// 2 h_f b (mm2); 0 for a product that does not exist.
double productFlangeArea(const IJoistFamily *family, int index);
// 2 h_f b rho_flange + h_w t_w rho_web; divided by 1e6 the mass in kg/m. 0 when absent.
double productMassPerLength(const IJoistFamily *family, int index);
// first = 2 h_f (b + 30 + max(x, 30)) + 3 t_w h_w, second the same with y, third
// 2 h_f (b + 60) + 3 t_w h_w; null outputs are skipped, nothing is written when absent.
void productFlangeMeasures(const IJoistFamily *family, int index, double x, double y,
                           double *first, double *second, double *third);
// First product whose h and b both differ from height and width by less than 1; else the first
// whose h does; else -1.
int findProductBySize(const IJoistFamily *family, double height, double width);

// Process-wide name lists {tag, product name}: the tag of every item is set to the argument, the
// text width to 16 and the count to the family's product count.
PS_LIST_ITEM *wallProductList(int *textWidth, int *count, int tag);
PS_LIST_ITEM *joistProductList(int *textWidth, int *count, int tag);

// k_mod by service class (1, 2) and load-duration class 0..7 ("ständig", "lang", "mittel",
// "kurz", "sehr kurz", "kurz/sehr kurz", "außergewöhnlich", "Erdbeben"); 0 otherwise.
double kmodSteicoProducts(int serviceClass, int loadDurationClass);
double kmodSolidTimberTable(int serviceClass, int loadDurationClass);
inline double steicoKmod(int serviceClass, int loadDurationClass)
{
    return kmodSteicoProducts(serviceClass, loadDurationClass);
}
