#include "Meba76qt/fastener/slipmodulus.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadset.h"

#include <cmath>

#include "Meba76qt/fastener/fastenermath.h"

using fastenermath::memberDensity;

double fastenerSlipModulus(int type, int predrilled, double d, int material1, int grade1,
                           double t1, int material2, int grade2, double t2,
                           const FREE_MATERIAL *freeMaterial)
{
    const double rho1 = memberDensity(material1, grade1, t1, freeMaterial);
    const double rho2 = memberDensity(material2, grade2, t2, freeMaterial);
    const bool plate1 = isMetalPlate(material1) != 0;
    const bool plate2 = isMetalPlate(material2) != 0;
    double rho = plate1 ? rho2 : plate2 ? rho1 : std::sqrt(rho1 * rho2);
    const bool annex = activeEc5Nad != nullptr;
    if (annex)
        rho *= 1.2;
    const double r15 = std::pow(rho, 1.5);

    double k = 0;
    if (type == VM_NAGEL || isSpecialNail(type)) {
        k = predrilled ? r15 * d / (annex ? 23 : 20)
                       : r15 * std::pow(d, 0.8) / (annex ? 30 : 25);
    } else if (type == VM_KLAMMER) {
        k = 2 * r15 * std::pow(d, 0.8) / (annex ? 80 : 60);
    } else if ((type >= 2 && type <= 15) || type == 29 || type == 30 || type == 43
               || type == 44 || isTopixScrew(type)) {
        k = r15 * d / (annex ? 23 : 20);
    } else if (type == 25 || type == 31) {
        k = (annex ? 0.5 : 0.6) * rho * d;
    } else if (type == 26 || type == 27 || type == 32) {
        k = (annex ? 0.375 : 0.3) * rho * d;
    } else if (type == 28 || type == 33) {
        k = (annex ? 0.5 : 0.45) * rho * d;
    }
    return plate1 || plate2 ? 2 * k : k;
}

double axialSlipModulus(int kind, double d, double lef)
{
    if (kind == 0)
        return 25 * d * lef;
    if (kind == 1)
        return 30 * d * lef;
    return 0;
}

double bearingFactorKc90(int material, double l1, double h, int flag)
{
    switch (material) {
    case 0:
        return l1 >= 2 * h ? 1.25 : 1.0;
    case 2: case 3:
        return l1 >= 2 * h ? 1.5 : 1.0;
    case 10: case 11:
        return flag == 0 && h < 45 ? 1.4 : 1.0;
    case 19:
        return l1 >= 2 * h && h < 80 ? 1.25 : 1.0;
    default:
        return 1.0;
    }
}

double washerOuterDiameter(double d, int kind)
{
    switch (kind) {
    case 0:
        if (d >= 0.1 && d < 4.5) return 20;
        if (d >= 5 && d < 7) return 22;
        if (d >= 7 && d < 9) return 28;
        if (d >= 9 && d < 11) return 34;
        if (d >= 11 && d <= 13) return 44;
        if (d > 13 && d <= 15) return 50;
        if (d > 15 && d <= 17) return 56;
        if (d >= 19 && d < 21) return 72;
        if (d >= 23 && d <= 25) return 85;
        if (d >= 29 && d <= 31) return 105;
        return -1;
    case 1:
        if (d >= 5 && d < 7) return 22;
        if (d >= 7 && d < 9) return 28;
        if (d >= 9 && d < 11) return 33;
        if (d >= 11 && d <= 13) return 42;
        return -1;
    case 2:
        if (d >= 5 && d < 7) return 22;
        if (d >= 7 && d < 9) return 25;
        if (d >= 9 && d < 11) return 30;
        return -1;
    case 3:
        if (d >= 5 && d < 7) return 18;
        if (d >= 7 && d < 9) return 25;
        if (d >= 9 && d < 11) return 32;
        if (d >= 11 && d <= 13) return 40;
        return -1;
    default:
        return -1;
    }
}

int materialGroupCode(int material, double x)
{
    if ((material >= 0 && material <= 3) || material == 17)
        return x > -1 ? 6 + (x >= 1 ? 1 : 0) : 7;
    if (material >= 4 && material <= 6)
        return x > -1 ? 2 + (x >= 1 ? 1 : 0) : 3;
    if ((material >= 7 && material <= 11) || (material >= 18 && material <= 20)
        || material == -11)
        return 5;
    return -1;
}
