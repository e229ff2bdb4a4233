#include "Meba76qt/fastener/withdrawal.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <algorithm>

namespace {

constexpr double kQuarterPi = 0.7853981633975;

bool germanRules()
{
    return fastenermath::germanAnnexActive();
}

// 10^-6 rho^2 times the class factor, rho at most 500.
double classValue(double factor, double rho)
{
    double r = std::min(rho, 500.0);
    return factor * 1e-6 * r * r;
}

bool isSpecialNailOnly(int type)   // 16..24, 34..42 (without the Simpson codes)
{
    return (type >= 16 && type <= 24) || (type >= 34 && type <= 42);
}

// Withdrawal class 1..3 of a special nail, 0 for other codes.
int specialNailWithdrawalClass(int type)
{
    if (!isSpecialNailOnly(type))
        return 0;
    int i = type >= 34 ? type - 34 : type - 16;
    return i / 3 + 1;
}

// Head pull-through factor (10^-6 rho^2) of a special nail, 0 for other codes.
double specialNailHeadFactor(int type)
{
    if (type >= 16 && type <= 24)
        return 60 + 20 * ((type - 16) % 3);
    if (type >= 34 && type <= 42)
        return 120 + 20 * ((type - 34) % 3);
    return 0;
}

bool oneOf(int v, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), v) != set.end();
}

// Steps 2 and 3 of the board rule: thin boards (t < 12).
double thinBoardRule(double value, int material, double t, double dh)
{
    if (!(t < 12))
        return value;
    if (oneOf(material, {4, 7, 10, 11, 19, 20, -11, -10})) {
        if (t < 8)
            return 0;
    } else if (material == 5 || material == 9) {
        return 0;
    } else if (material == 6 || material == 8) {
        if (t < 6)
            return 0;
    } else {
        return 0;   // beech LVL board, Steico Wall and Joist
    }
    return t < 1.2 * dh ? 0 : value;
}

// The board rule of screw heads in members of the board materials.
double boardRule(double value, int material, double t, double dh)
{
    if (!isBoardMaterial(material))
        return value;
    if (t > 20.001)
        return value;
    if (t >= 11.999)
        value = 8;
    return thinBoardRule(value, material, t, dh);
}

double headRatioRule(double value, double dh, double d)
{
    return dh < 1.8 * d ? 0 : value;
}

// SPAX plate head T and countersunk head S; first: the end of the first branch.
double spaxPlateRule(double dh, double first = 16.001, double second = 22.001)
{
    if (dh <= first)
        return 29 - dh;
    if (dh <= second)
        return 13;
    if (dh <= 32.001)
        return 16 - (dh - 16) / 2;
    return 0;
}

double spaxCountersunkRule(double dh, double first = 16.001)
{
    if (dh <= first)
        return 27 - dh;
    if (dh <= 32.001)
        return 11 - 0.2 * (dh - 16);
    return 0;
}

bool spaxCountersunk(int type, int headKind, bool washer)
{
    if (washer)
        return false;
    if (type == 11 || type == 13)
        return true;
    return type == 44 && (headKind == 1 || headKind == 2 || headKind == 4);
}

// The diameter bands of the TOPIX tables: index 0..8, -1 outside.
int topixBand(double d)
{
    static const double lo[] = {3.4, 3.9, 4.4, 4.9, 5.9, 6.9, 7.9, 9.9, 11.9};
    static const double hi[] = {3.6, 4.1, 4.6, 5.1, 6.1, 7.1, 8.1, 10.1, 12.1};
    for (int i = 0; i < 9; ++i) {
        bool inside = i == 2 ? d >= lo[i] && d < hi[i] : d >= lo[i] && d <= hi[i];
        if (inside)
            return i;
    }
    return -1;
}

double topixWithdrawal(double d, int material, int variant, bool high)
{
    static const double softFirst[] = {15.1, 13.8, 13.7, 12.7, 12, 14, 12.3, 11.6, 11.3};
    static const double softSecond[] = {17.2, 15.8, 15.7, 14.5, 13.7, 15.6, 14, 13.3, 12.7};
    // beech LVL from the 4.9 band on: variant set / clear, first / second series
    static const double beechSetFirst[] = {34.4, 36.4, 35.3, 35.3, 29.3, 19.5};
    static const double beechSetSecond[] = {41.3, 43.7, 42.4, 42.4, 35.1, 21.9};
    static const double beechClearFirst[] = {38.2, 38.7, 38.7, 39.2, 32.8, 20};
    static const double beechClearSecond[] = {45.9, 46.4, 46.4, 47, 39.3, 24};
    const int band = topixBand(d);
    if (oneOf(material, {0, 1, 2, 3, 10, 11, 19, 20, -11})) {
        if (band < 0)
            return 8;
        return high ? softSecond[band] : softFirst[band];
    }
    if (material == 17 || material == 18) {
        if (band < 3)
            return 10;
        const double *t = variant ? (high ? beechSetSecond : beechSetFirst)
                                  : (high ? beechClearSecond : beechClearFirst);
        return t[band - 3];
    }
    if (material == 4) {
        const double rho = fastenermath::memberDensity(4, 0, 20);
        if (rho >= 549.9 && rho <= 700.1 && d >= 3.99 && d <= 6.01)
            return 10;
    }
    return 0;
}

} // namespace

double nailWithdrawalParameter(int type, double x, int restrictA, int restrictB, double rho)
{
    const bool annex = activeEc5Nad != nullptr;
    double f = 0;
    if (type == VM_NAGEL || type == VM_KLAMMER) {
        f = classValue(annex ? 20 : 18, rho);
        if (type == VM_KLAMMER && x > 20)
            f *= annex ? 2.0 / 3.0 : 0.3333333;
    } else if (int cls = specialNailWithdrawalClass(type)) {
        f = classValue(20 + 10 * cls, rho);
        if (annex && cls <= 2 && restrictA)
            f = 0;
        if (annex && cls == 3 && !germanRules())
            f = 0;
        if (restrictB)
            f *= 0.7;
    }
    return f;
}

double screwWithdrawalParameter(int type, int, int, double rho, double d)
{
    const bool annex = activeEc5Nad != nullptr;
    if (annex && !germanRules())
        return 0;
    if (type >= 2 && type <= 10)
        return classValue(60 + 10 * ((type - 2) / 3), rho);
    if (isSpaxScrew(type))
        return spaxWithdrawalParameter(d);
    if (isAssyScrew(type))
        return annex ? assyWithdrawalParameter(d) : classValue(80, rho);
    return 0;
}

double assyWithdrawalParameter(double d)
{
    if (d >= 2.9 && d <= 5.1)
        return 12;
    if (d >= 5.9 && d <= 7.1)
        return 11.5;
    if (d >= 7.9 && d <= 8.1)
        return 11;
    return 10;
}

double spaxWithdrawalParameter(double d)
{
    if (d < 6)
        return 14;
    if (d <= 8.1)
        return 12;
    if (d <= 10.1)
        return 11.5;
    if (d <= 12.1)
        return 11;
    return 10;
}

double topixWithdrawalParameter(double d, int material, int variant)
{
    return topixWithdrawal(d, material, variant, false);
}

double topixWithdrawalParameterHigh(double d, int material, int variant)
{
    return topixWithdrawal(d, material, variant, true);
}

double nailHeadPullThroughParameter(int type, int reduced, double rho)
{
    const bool annex = activeEc5Nad != nullptr;
    double f = 0;
    if (type == VM_NAGEL || type == VM_KLAMMER)
        f = classValue(annex ? 70 : 60, rho);
    else if (isSpecialNailOnly(type))
        f = annex && !germanRules() ? 0 : classValue(specialNailHeadFactor(type), rho);
    if (reduced && annex)
        f *= 2.0 / 3.0;
    return f;
}

double woodScrewHeadPullThroughParameter(int type, int material, double rho, double t,
                                         double dh, int washer)
{
    if (activeEc5Nad && !germanRules())
        return 0;
    if (type >= 2 && type <= 10) {
        int letter = (type - 2) % 3;   // A, B, C
        if (rho > 500)
            return 15 + 5 * letter;
        return classValue(60 + 20 * letter, rho);
    }
    if (type >= 11 && type <= 13) {
        double dhc = std::min(dh, 32.0);
        if (t <= 20 && isBoardMaterial(material)) {
            double f;
            if (t >= 11.999)
                f = 8;
            else if (rho > 380)
                f = 11.552;
            else
                f = 80e-6 * rho * rho;
            return thinBoardRule(f, material, t, dhc);
        }
        double f = (washer || type == 12) ? spaxPlateRule(dh, 16.1, 22.1)
                                          : spaxCountersunkRule(dh, 16.1);
        return boardRule(f, material, t, dh);
    }
    return 0;
}

double assyHeadPullThroughParameter(double dh, double d, double t, int material)
{
    double f;
    if (dh > 32) {
        f = 10;
        dh = 32;
    } else {
        f = dh > 19 ? 10 : 13;
    }
    return headRatioRule(boardRule(f, material, t, dh), dh, d);
}

double assyHeadPullThroughWasher(double dh, double washerDiameter, double d, double t,
                                 int material)
{
    double f = washerDiameter > 0 || dh > 19 ? 10 : 13;
    return headRatioRule(boardRule(f, material, t, dh), dh, d);
}

double spaxHeadPullThroughParameter(int type, int headKind, double dh, double d, int washer,
                                    double t, int material)
{
    const bool countersunk = spaxCountersunk(type, headKind, washer != 0);
    double f;
    if (dh > 32) {
        f = countersunk ? 7.8 : 8;
        dh = 32;
    } else {
        f = countersunk ? spaxCountersunkRule(dh) : spaxPlateRule(dh);
    }
    return headRatioRule(boardRule(f, material, t, dh), dh, d);
}

double spaxHeadPullThroughWasher(int type, int headKind, double dh, double d,
                                 double washerDiameter, double t, int material)
{
    const bool countersunk = spaxCountersunk(type, headKind, washerDiameter > 1);
    double f = countersunk ? spaxCountersunkRule(dh) : spaxPlateRule(dh);
    return headRatioRule(boardRule(f, material, t, dh), dh, d);
}

double topixHeadPullThroughParameter(int, int, double dh, double d, int washer, double t,
                                     int material)
{
    dh = std::min(dh, 35.0);
    const bool beech = material == 17 || material == 18;
    double f = 0;
    if (t <= 20) {
        if (material >= 4 && material <= 9)
            f = t > 11.5 ? 8 : 0;
    } else if (oneOf(material, {0, 2, 3, 4, 6, 7, 8, 10, 11, 19, 20, -10, -11})) {
        f = dh < 23.01 ? 14 : dh < 35.01 ? 9.4 : 0;
    } else if (material == 1) {
        f = dh > 20.01 || washer ? 15 : 20;
    } else if (beech) {
        if (t > 39.9)
            f = dh < 18.01 ? 32 : dh < 22.01 ? 22 : 0;
    }
    if (!beech && t < 1.2 * dh)
        f = 0;
    return headRatioRule(f, dh, d);
}

int axialLoadPermitted(int type, int resinCoated, int predrilled, int, int material1,
                       int material2)
{
    auto lvl = [](int m) { return m == 10 || m == 11 || m == 20; };
    if (material1 == 5)
        return 0;
    if ((lvl(material1) && material2 == 12) || (lvl(material2) && material1 == 12))
        return 0;
    if (type == VM_KLAMMER)
        return resinCoated ? 1 : 0;
    if ((type >= 2 && type <= 15) || type == 43 || type == 44 || isTopixScrew(type)
        || type == VM_BOLZEN || oneOf(type, {26, 27, 28, 32, 33}))
        return 1;
    if (type == VM_NAGEL || isSpecialNail(type)) {
        if (predrilled)
            return 0;
        const bool boards = (material1 >= -13 && material1 <= -10) || material1 == 4
                            || (material1 >= 6 && material1 <= 12) || material1 == 16
                            || (material1 >= 18 && material1 <= 20);
        if (activeEc5Nad) {
            if (!germanRules())
                return 1;
            return boards || (material1 >= 0 && material1 <= 3) ? 1 : 0;
        }
        if (specialNailWithdrawalClass(type) == 3)
            return boards ? 1 : 0;
        return material1 == 9 ? 1 : 0;
    }
    return 0;
}

double washerAreaByDiameter(double d, double washerDiameter)
{
    return kQuarterPi * (washerDiameter * washerDiameter - (d + 1) * (d + 1));
}

double washerAreaByThickness(double d, double, double washerThickness)
{
    double D = std::min(4 * d, 12 * washerThickness);
    return kQuarterPi * (D * D - (d + 1) * (d + 1));
}
