#include "Meba76qt/fastener/connectiontexts.h"

#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/fastener/catalogaccess.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double connectionGammaM()
{
    return activeEc5Nad ? activeEc5Nad->gammaMConnections : 1.3;
}

double dinModeGammaM(int mode)
{
    switch (mode) {
    case 1: case 2: case 3: case 7: case 8: case 11: case 13: case 16: case 19: case 21:
    case 23: case 25: case 27:
        return 1.3;
    case 4: case 5: case 9: case 14: case 17: case 28:
        return 1.2;
    case 6: case 10: case 12: case 15: case 18: case 20: case 22: case 24: case 26: case 29:
        return 1.1;
    default:
        return -1.0;
    }
}

const char *connectionMethodName(int method, int longForm)
{
    switch (method) {
    case 0:
        return longForm ? "Vereinfachter Nachweis nach NAD 8.2.1" : "Vereinfachter Nachweis";
    case 1:
        return longForm ? "Genauer Nachweis nach DIN EN 1995, 8.2.2" : "Genauer Nachweis";
    case 2:
        return "Bemessungswerte-Verfahren";
    default:
        return "";
    }
}

const char *equationLabel(int mode)
{
    static char text[32];
    if (mode == 30)
        return "Alu-Lochleibungsspannung";
    if (!activeEc5Nad) {
        std::snprintf(text, sizeof text, "Gl.(%d)", mode);
        return text;
    }
    int letter;
    if (mode >= 1 && mode <= 8)
        letter = 'a' + mode - 1;
    else if (mode == 9)
        letter = 'j';
    else if (mode == 10)
        letter = 'k';
    else if (mode >= 11 && mode <= 18)
        letter = 'a' + mode - 11;
    else if (mode > 18)
        letter = 'j';
    else
        letter = 'a' + mode - 1;   // 0 gives '`', -1 the character before it
    std::snprintf(text, sizeof text, "Gl.(%c)", static_cast<char>(letter));
    return text;
}

double fastenerAreaDeduction(int type, double d, int sizeIndex, int boltIndex, int predrilled,
                             int fittedBolt, double t)
{
    const double tEff = activeEc5Nad ? t : 0.9 * t;
    const double d0 = fastenerDiameter(VM_BOLZEN, boltIndex) + (fittedBolt ? 0 : 1);
    if (type == 1)
        return d > 6 ? 2 * d * tEff : 0;
    if (type == 25 || type == 31)
        return connectorValue(type, sizeIndex, "F")
               + d0 * (t - connectorValue(type, sizeIndex, "he"));
    if (type == 26 || type == 27 || type == 28 || type == 32 || type == 33)
        return connectorValue(type, sizeIndex, "F") + d0 * t;
    if (type == 29)
        return d * t;
    if (type == 30)
        return fittedBolt ? d * t : (d + 1) * t;
    if (type >= 0 && type <= 60)   // nails and screws
        return predrilled || d > 6 ? d * tEff : 0;
    return 0;
}

double fastenerAreaDeductionByIndex(int type, int catalogueIndex, int boltIndex, int predrilled,
                                    int fittedBolt, double t, double *holeDiameter)
{
    const double D = fastenerDiameter(type, catalogueIndex);
    double used = D, area = 0;
    switch (type) {
    case 0:
        used = D - 1;
        area = predrilled || used > 6 ? 0.9 * t * used : 0;
        break;
    case 29:
        area = t * D;
        break;
    case 30:
        used = fittedBolt ? D : D + 1;
        area = t * used;
        break;
    case 31:
        used = connectorValue(31, catalogueIndex, "d3");
        area = t * used;
        break;
    case 32: case 33: {
        double db1 = fastenerDiameter(VM_BOLZEN, boltIndex) + 1;
        area = t * db1;
        used = (D + db1) / 2;
        break;
    }
    default:
        break;
    }
    if (holeDiameter)
        *holeDiameter = used;
    return area;
}

double sizeFactorGlulamDin(double h)
{
    return h > 1 && h <= 600 ? std::min(std::pow(600 / h, 0.14), 1.1) : 1;
}

double sizeFactorPower(double h, double s)
{
    return h > 1 ? std::min(std::pow(300 / h, s), 1.2) : 1;
}

double materialSizeFactor(int material, int grade, double h)
{
    const bool timber = material >= 0 && material <= 3;
    const double rho = timber ? fastenermath::memberDensity(material, grade, h) : 0;
    switch (material) {
    case 0: case 1:
        return rho <= 700 && h > 1 && h <= 150 ? std::min(std::pow(150 / h, 0.2), 1.3) : 1;
    case 2: case 3:
        if (h <= 1 || h > 600)
            return 1;
        if (rho <= 700 && h <= 150)
            return std::min(std::pow(150 / h, 0.2), 1.3);
        return sizeFactorGlulamDin(h);
    case 10: case 11:
        return sizeFactorPower(h, 0.12);
    case 17: {
        double fm, ft, fc, fv, fc90, kh = 1;
        materialValues2(17, grade, 2, 6, h, 0, &fm, &ft, &fc, &fv, &fc90, &kh);
        return kh;
    }
    case 18:
        return h > 299.9 && h < 1000 ? std::min(std::pow(300 / h, 0.12), 1.2) : 1;
    case 19: case 20: case -11:
        return sizeFactorPower(h, 0.15);
    default:
        return 1;
    }
}

void addStripToSection(double *I, double *z, double *S, double *A, double a, double b,
                       double area, double n)
{
    const double i0 = I ? *I : 0, z0 = z ? *z : 0, s0 = S ? *S : 0, a0 = A ? *A : 0;
    const double add = area * (n - 1);
    const double a1 = a0 + add;
    const double s1 = add * (a + b) / 2 + s0;
    const double z1 = s1 / a1;
    const double i1 = i0 + z0 * z0 * a0 + (a * a + a * b + b * b) * add / 3 - a1 * z1 * z1;
    if (I) *I = i1;
    if (z) *z = z1;
    if (S) *S = s1;
    if (A) *A = a1;
}

double diameterByScrewSize(int kind, double d)
{
    static const double sizes[] = {4, 4.5, 5, 6, 7, 8, 10, 12, 14};
    static const double kind1[] = {3, 3.5, 3.5, 4, 5, 6, 7, 8, 9};
    static const double other[] = {2.5, 2.5, 3, 4, 4, 5, 6, 7, 8};
    for (int i = 0; i < 9; ++i)
        if (std::fabs(d - sizes[i]) <= 0.1)
            return kind == 1 ? kind1[i] : other[i];
    return -1;
}

namespace {

void applyUserScrew(FastenerCapacityInput &in, const FugeUserScrew &s)
{
    in.stainless = s.stainless;
    in.washerDiameter = s.washer ? s.washerDiameter : -1.0;
    in.d = s.d;
    in.coreDiameter = s.d1;
    in.headDiameter = s.dk;
    in.length = s.length;
    in.screwAngle = s.angle;
    in.threadLength = s.lef;
}

} // namespace

FastenerCapacityInput &applyUserAssyData(FastenerCapacityInput &input)
{
    if (input.fastenerType == VM_ASSY_USER)
        applyUserScrew(input, input.userAssy);
    return input;
}

FastenerCapacityInput &applyUserSpaxData(FastenerCapacityInput &input)
{
    if (input.fastenerType == VM_SPAX_USER)
        applyUserScrew(input, input.userSpax);
    return input;
}
