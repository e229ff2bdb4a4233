// Steico wall and joist product tables, their computations and the k_mod tables.
#include "Meba76qt/steicoprodukte.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

IJoistFamily steicoWallFamily;
IJoistFamily steicoJoistFamily;

namespace {

struct ProductRow {
    const char *name;
    double values[25];
};

// "Steico Wall": b, h, 2, 3, EI, 5, h_f, h_w, 8, I, E, 11 .. 24 (not given: 0).
const ProductRow kWallRows[8] = {
    {"SW LVL,HB 45/160", {45, 160, 3.37, 8.5, 148, 1.41, 39, 82, 61, 1357, 10884, 58, 2.6, 8.1, 14, 9.1, 16, 11.3, 17.9, 15.9, 20.8, 17.9, 21.3, 21.2, 25.2}},
    {"SW LVL,HB 45/200", {45, 200, 4.46, 10.4, 260, 1.92, 39, 122, 81, 2410, 10785, 75, 2.9, 8.1, 14.6, 9.1, 16.6, 11.3, 18.5, 15.9, 21.4, 17.9, 21.9, 21.2, 25.8}},
    {"SW LVL,HB 45/240", {45, 240, 5.58, 12.21, 406, 2.42, 39, 162, 101, 3802, 10681, 92, 3.2, 8.1, 15.2, 9.1, 17.2, 11.3, 19.1, 15.9, 22, 17.9, 22.5, 21.2, 26.4}},
    {"SW LVL,HB 45/300", {45, 300, 7.32, 14.03, 691, 3.18, 39, 222, 131, 6569, 10525, 116, 3.6, 8.1, 16.1, 9.1, 18.1, 11.3, 20, 15.9, 22.9, 17.9, 23.4, 21.2, 27.3}},
    {"SW LVL,HB 60/160", {60, 160, 4.49, 8.99, 196, 1.41, 39, 82, 61, 1800, 10913, 59, 3.3, 9.5, 16.3, 12.2, 17.1, 14.3, 17.6, 18.9, 28.8, 22.5, 31, 25.3, 34.5}},
    {"SW LVL,HB 60/200", {60, 200, 5.92, 10.97, 345, 1.92, 39, 122, 81, 3183, 10837, 77, 3.6, 9.5, 16.9, 12.2, 17.7, 14.3, 18.2, 18.9, 29.4, 22.5, 31.6, 25.3, 35.1}},
    {"SW LVL,HB 60/240", {60, 240, 7.39, 12.85, 538, 2.42, 39, 162, 101, 4999, 10758, 94, 3.9, 9.5, 17.5, 12.2, 18.3, 14.3, 18.8, 18.9, 30, 22.5, 32.2, 25.3, 35.7}},
    {"SW LVL,HB 60/300", {60, 300, 9.66, 14.76, 912, 3.18, 39, 222, 131, 8577, 10636, 119, 4.3, 9.5, 18.4, 12.2, 19.2, 14.3, 19.7, 18.9, 30.9, 22.5, 33.1, 25.3, 36.6}},
};

// "Steico Joist" in grade order; 45/160, 60/450 and 60/500 come last.
const ProductRow kJoistRows[23] = {
    {"SJ LVL,HB 45/200", {45, 200, 7.81, 13, 343, 2.55, 39, 122, 81, 2440, 14044, 74, 3.2, 8.1, 14.6, 9.1, 16.6, 11.3, 18.5, 15.9, 21.4, 17.9, 21.9, 21.2, 25.8}},
    {"SJ LVL,HB 45/220", {45, 220, 8.79, 14.14, 433, 2.89, 39, 142, 91, 3110, 13935, 82, 3.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SJ LVL,HB 45/240", {45, 240, 9.78, 15.26, 536, 3.23, 39, 162, 101, 3873, 13827, 90, 3.5, 8.1, 15.2, 9.1, 17.2, 11.3, 19.1, 15.9, 22, 17.9, 22.5, 21.2, 26.4}},
    {"SJ LVL,HB 45/300", {45, 300, 12.82, 17.6, 912, 4.23, 39, 222, 131, 6752, 13506, 113, 4.1, 8.1, 16.1, 9.1, 18.1, 11.3, 20, 15.9, 22.9, 17.9, 23.4, 21.2, 27.3}},
    {"SJ LVL,HB 45/360", {45, 360, 15.96, 18.6, 1397, 5.24, 39, 282, 161, 10581, 13200, 135, 4.6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SJ LVL,HB 45/400", {45, 400, 17.75, 19.2, 1783, 5.91, 39, 322, 181, 13706, 13006, 150, 4.9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SJ LVL,HB 60/200", {60, 200, 10.36, 13.71, 455, 2.55, 39, 122, 81, 3213, 14153, 75, 3.9, 9.5, 16.9, 12.2, 17.7, 14.3, 18.2, 18.9, 29.4, 22.5, 31.6, 25.3, 35.1}},
    {"SJ LVL,HB 60/220", {60, 220, 11.65, 14.9, 575, 2.89, 39, 142, 91, 4083, 14070, 84, 4.1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SJ LVL,HB 60/240", {60, 240, 12.94, 16.07, 709, 3.23, 39, 162, 101, 5070, 13986, 92, 4.2, 9.5, 17.5, 12.2, 18.3, 14.3, 18.8, 18.9, 30, 22.5, 32.2, 25.3, 35.7}},
    {"SJ LVL,HB 60/280", {60, 280, 15.58, 18.09, 1023, 3.9, 39, 202, 121, 7404, 13817, 108, 4.6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SJ LVL,HB 60/300", {60, 300, 16.91, 18.46, 1203, 4.23, 39, 222, 131, 8759, 13734, 116, 4.8, 9.5, 18.4, 12.2, 19.2, 14.3, 19.7, 18.9, 30.9, 22.5, 33.1, 25.3, 36.6}},
    {"SJ LVL,HB 60/360", {60, 360, 20.98, 19.44, 1836, 5.24, 39, 282, 161, 13610, 13489, 140, 5.3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SJ LVL,HB 60/400", {60, 400, 23.61, 20.01, 2337, 5.91, 39, 322, 181, 17533, 13332, 155, 5.6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SJ LVL,HB 90/220", {90, 220, 17.37, 16.08, 857, 2.89, 39, 142, 91, 6029, 14209, 86, 5.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SJ LVL,HB 90/240", {90, 240, 19.28, 17.31, 1056, 3.23, 39, 162, 101, 7463, 14151, 95, 5.6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SJ LVL,HB 90/300", {90, 300, 25.09, 19.81, 1785, 4.23, 39, 222, 131, 12774, 13975, 121, 6.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SJ LVL,HB 90/360", {90, 360, 31.02, 20.78, 2714, 5.24, 39, 282, 161, 19668, 13801, 146, 6.7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SJ LVL,HB 90/400", {90, 400, 35.04, 21.35, 3447, 5.91, 39, 322, 181, 25186, 13687, 162, 7, 11.1, 24.5, 15.6, 27.1, 16.5, 27, 23.1, 40.4, 27.1, 41.8, 31.3, 46.1}},
    {"SJ LVL,HB 90/450", {90, 450, 39.73, 21.98, 4493, 6.75, 39, 372, 206, 33167, 13548, 182, 7.5, 9.9, 23.3, 14.4, 27.9, 15.3, 27.7, 21.9, 39.2, 25.8, 42.6, 30.1, 46.8}},
    {"SJ LVL,HB 90/500", {90, 500, 44.13, 21.87, 5687, 7.59, 39, 422, 231, 42397, 13413, 202, 7.9, 8.6, 22, 13.1, 28.6, 14, 28.5, 20.6, 37.9, 24.6, 43.3, 28.8, 47.6}},
    {"SJ LVL,HB 45/160", {45, 160, 5.9, 10.62, 195, 1.88, 39, 82, 61, 1366, 14252, 57, 2.8, 8.1, 14, 9.1, 16, 11.3, 17.9, 15.9, 20.8, 17.9, 21.3, 21.2, 25.2}},
    {"SJ LVL,HB 60/450", {60, 450, 26.48, 20.67, 3056, 6.75, 39, 372, 206, 23255, 13142, 174, 6.1, 8.3, 18.7, 10.9, 21.4, 13, 21.9, 17.7, 31.2, 21.3, 35.3, 24, 38.8}},
    {"SJ LVL,HB 60/500", {60, 500, 29.34, 20.16, 3880, 7.59, 39, 422, 231, 29934, 12960, 193, 6.5, 7, 17.4, 9.7, 22.2, 11.8, 22.7, 16.4, 29.9, 20, 36.1, 22.8, 39.6}},
};

const double kWallValues[16] = {26, 16, 22, 2.5, 11000, 10000, 480, 6,
                                31, 20, 21, 14, 5300, 2100, 900, 2.4};
const double kJoistValues[16] = {48, 36, 36, 2.5, 13800, 11600, 480, 6,
                                 31, 20, 21, 14, 5300, 2100, 900, 2.4};

bool g_wallBuilt = false;
bool g_joistBuilt = false;

IJoistProduct *buildFamily(IJoistFamily *family, bool *built, const char *name,
                           const double *familyValues, const ProductRow *rows, int count,
                           int unitFactor)
{
    IJoistProduct *products =
        static_cast<IJoistProduct *>(calloc(static_cast<size_t>(count), sizeof(IJoistProduct)));
    if (!products)
        return nullptr;
    snprintf(family->name, sizeof family->name, "%s", name);
    family->count = count;
    family->unitFactor = unitFactor;
    for (int i = 0; i < 16; ++i)
        family->values[i] = familyValues[i];
    for (int i : {4, 5, 12, 13})
        family->values[i] *= unitFactor;
    for (int p = 0; p < count; ++p) {
        snprintf(products[p].name, sizeof products[p].name, "%s", rows[p].name);
        products[p].index = p;
        for (int c = 0; c < 25; ++c)
            products[p].values[c] = rows[p].values[c];
        products[p].values[IJP_E] *= unitFactor;
    }
    free(family->products);
    family->products = products;
    *built = true;
    return products;
}

struct NameList {
    PS_LIST_ITEM items[23];
};

NameList g_wallNames;
NameList g_joistNames;

PS_LIST_ITEM *productList(NameList *list, const IJoistFamily *family, int *textWidth, int *count,
                          int tag)
{
    if (!family->products)
        return nullptr;
    // The texts are set on every call: a rebuilt family has a new product array.
    for (int i = 0; i < family->count; ++i) {
        list->items[i].text = family->products[i].name;
        list->items[i].color = tag;
    }
    if (textWidth)
        *textWidth = 16;
    if (count)
        *count = family->count;
    return list->items;
}

}  // namespace

IJoistProduct *buildWallProductTable(int unitFactor)
{
    return buildFamily(&steicoWallFamily, &g_wallBuilt, "Steico Wall", kWallValues, kWallRows, 8,
                       unitFactor);
}

IJoistProduct *buildJoistProductTable(int unitFactor)
{
    return buildFamily(&steicoJoistFamily, &g_joistBuilt, "Steico Joist", kJoistValues,
                       kJoistRows, 23, unitFactor);
}

int ensureWallProductTable(int unitFactor)
{
    if (!g_wallBuilt)
        buildWallProductTable(unitFactor);
    return unitFactor;
}

int ensureJoistProductTable(int unitFactor)
{
    if (!g_joistBuilt)
        buildJoistProductTable(unitFactor);
    return unitFactor;
}

const IJoistProduct *familyProduct(const IJoistFamily *family, int index)
{
    if (!family || !family->products || index < 0 || index >= family->count)
        return nullptr;
    return &family->products[index];
}

double productFlangeArea(const IJoistFamily *family, int index)
{
    const IJoistProduct *p = familyProduct(family, index);
    if (!p)
        return 0.0;
    return 2.0 * p->values[IJP_HF] * p->values[IJP_B];
}

double productMassPerLength(const IJoistFamily *family, int index)
{
    const IJoistProduct *p = familyProduct(family, index);
    if (!p)
        return 0.0;
    return 2.0 * p->values[IJP_HF] * p->values[IJP_B] * family->values[IJF_RHO_FLANGE] +
           p->values[IJP_HW] * family->values[IJF_TW] * family->values[IJF_RHO_WEB];
}

void productFlangeMeasures(const IJoistFamily *family, int index, double x, double y,
                           double *first, double *second, double *third)
{
    const IJoistProduct *p = familyProduct(family, index);
    if (!p)
        return;
    const double hf = p->values[IJP_HF];
    const double b = p->values[IJP_B];
    const double web = 3.0 * family->values[IJF_TW] * p->values[IJP_HW];
    if (first)
        *first = 2.0 * hf * (b + 30.0 + (x > 30.0 ? x : 30.0)) + web;
    if (second)
        *second = 2.0 * hf * (b + 30.0 + (y > 30.0 ? y : 30.0)) + web;
    if (third)
        *third = 2.0 * hf * (b + 60.0) + web;
}

int findProductBySize(const IJoistFamily *family, double height, double width)
{
    if (!family || !family->products)
        return -1;
    for (int i = 0; i < family->count; ++i) {
        const double *v = family->products[i].values;
        if (std::fabs(v[IJP_H] - height) < 1.0 && std::fabs(v[IJP_B] - width) < 1.0)
            return i;
    }
    for (int i = 0; i < family->count; ++i) {
        if (std::fabs(family->products[i].values[IJP_H] - height) < 1.0)
            return i;
    }
    return -1;
}

PS_LIST_ITEM *wallProductList(int *textWidth, int *count, int tag)
{
    ensureWallProductTable(1000);
    return productList(&g_wallNames, &steicoWallFamily, textWidth, count, tag);
}

PS_LIST_ITEM *joistProductList(int *textWidth, int *count, int tag)
{
    ensureJoistProductTable(1000);
    return productList(&g_joistNames, &steicoJoistFamily, textWidth, count, tag);
}

double kmodSteicoProducts(int serviceClass, int loadDurationClass)
{
    static const double kmod[2][8] = {
        {0.30, 0.45, 0.65, 0.85, 1.10, 0.975, 1.10, 1.10},
        {0.20, 0.30, 0.45, 0.60, 0.90, 0.75, 1.10, 1.10},
    };
    if (serviceClass < 1 || serviceClass > 2 || loadDurationClass < 0 || loadDurationClass > 7)
        return 0.0;
    return kmod[serviceClass - 1][loadDurationClass];
}

double kmodSolidTimberTable(int serviceClass, int loadDurationClass)
{
    static const double kmod[8] = {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1};
    if (serviceClass < 1 || serviceClass > 2 || loadDurationClass < 0 || loadDurationClass > 7)
        return 0.0;
    return kmod[loadDurationClass];
}
