#include "Meba76qt/fastener/stability.h"

#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>

#include "Meba76qt/fastener/fastenermath.h"

using namespace fastenermath;

namespace {

// Torsion coefficient beta of a rectangle by the ratio of its longer to its shorter side.
double torsionCoefficient(double ratio)
{
    static const double r[] = {1, 1.25, 1.5, 2, 3, 4, 6, 10, 1000};
    static const double b[] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313, 0.333};
    if (ratio >= 1000)
        return 0.333;
    int j = 1;
    while (j < 8 && ratio > r[j])
        ++j;
    return b[j - 1] + (ratio - r[j - 1]) / (r[j] - r[j - 1]) * (b[j] - b[j - 1]);
}

} // namespace

int fullThreadScrewCompression(FastenerCapacityInput in, FastenerDriverResult *res)
{
    if (!res)
        return 0;
    const double fyk = in.stainless == 1 ? 500 : 1000;
    const double gammaS = activeEc3Nad ? activeEc3Nad->part1.gammaM2 : 1.1;
    const double alpha = in.screwAngle * kPi / 180;
    const double lef = std::min(in.threadLength, in.threadLength / std::sin(alpha));
    const double rhok = memberDensity(in.material2, in.grade2, in.t2, &in.freeMaterial);
    const double d = in.d;
    const double faxk = d < 6 ? 14.0 : d <= 8.1 ? 12.0 : d <= 10.1 ? 11.5 : d <= 12.1 ? 11.0 : 10.0;
    const double kmod = std::sqrt(res->kmod1 * res->kmod2);
    const double faxd = kmod * faxk / std::max(in.gammaM1, in.gammaM2);
    const double krho = std::pow(rhok / 350, 0.8);
    const double s = std::sin(alpha), c = std::cos(alpha);
    const double angle = 1.2 * c * c + s * s;
    const double raxk = krho * faxk * d * lef / angle;
    const double raxd = krho * faxd * d * lef / angle;
    const double d1 = in.coreDiameter;
    const double nplk = kPi * d1 * d1 / 4 * fyk;
    const double npld = nplk / gammaS;
    const double ch = (0.19 + 0.012 * d) * rhok * (in.screwAngle + 90) / 180;
    const double is = kPi * d1 * d1 * d1 * d1 * 0.015625;
    const double es = 210000;
    const double nki = std::sqrt(ch * es * is);
    const double lambda = std::sqrt(nplk / nki);
    const double k = 0.5 * (1 + 0.49 * (lambda - 0.2) + lambda * lambda);
    const double kappa = lambda <= 0.2 ? 1 : 1 / (k + std::sqrt(k * k - lambda * lambda));
    const double fcrk = std::min(kappa * nplk, raxk);
    const double fcrd = std::min(kappa * npld, raxd);
    const double block[FASTENER_COMPRESSION_BLOCK_SIZE] = {
        kappa, lambda, k,    nki,  nplk,          npld, fyk,          ch,   es,  is,
        gammaS, kappa * nplk, raxk, kappa * npld, raxd, faxk, faxd, fcrk, fcrd};
    std::copy(block, block + FASTENER_COMPRESSION_BLOCK_SIZE, res->compressionBlock);
    res->bucklingGovernsRk = kappa * nplk <= raxk ? 1 : 0;
    res->bucklingGovernsRd = kappa * npld <= raxd ? 1 : 0;
    return res->bucklingGovernsRd;
}

double lateralBucklingFactor(int glulam, double side1, double side2, double lef, double fm,
                             double e, double g)
{
    if (!(side1 > 0) || !(side2 > 0))
        return 0.0;
    side1 *= 0.01;
    side2 *= 0.01;
    const double L = side1 > side2 ? side1 : side2;
    const double s = side1 > side2 ? side2 : side1;
    const double w = s * L * L / 6;
    const double i = L * s * s * s / 12;
    const double itor = torsionCoefficient(L / s) * L * s * s * s;
    const double c = glulam && activeEc5Nad ? getEc5Nad()->nci633Factor : 1.0;
    const double sigmaCrit = 3.141592653589 * std::sqrt(c * itor * i * e * g) / (lef * w);
    const double lrel = std::sqrt(fm / sigmaCrit);
    if (lrel <= 0.75)
        return 1;
    if (lrel <= 1.4)
        return 1.56 - 0.75 * lrel;
    return 1 / (lrel * lrel);
}

double columnBucklingFactor(double e005, double fc0k, double betaC, double lef, double h,
                            double *iOut, double *lambdaOut, double *lambdaRelOut, double *kOut)
{
    const double i = 0.289 * h;
    const double lambda = lef / i;
    const double lrel = lambda / kPi * std::sqrt(fc0k / e005);
    const double k = 0.5 * (1 + betaC * (lrel - 0.3) + lrel * lrel);
    store(iOut, i);
    store(lambdaOut, lambda);
    store(lambdaRelOut, lrel);
    store(kOut, k);
    return std::min(1.0, 1 / (k + std::sqrt(k * k - lrel * lrel)));
}

double memberBucklingFactor(int material, int grade, double lef, double h, double thickness,
                            double *i, double *lambda, double *lambdaRel, double *k,
                            double *betaCOut, double *e005Out, double *fc0kOut)
{
    double betaC;
    int eCode, fCode;
    switch (material) {
    case 0: case 1:
        betaC = 0.2; eCode = 6; fCode = 6;
        break;
    case 2: case 3: case 17:
        betaC = 0.1; eCode = 6; fCode = 6;
        break;
    case 4: case 6: case 18: case 19: case -11:
        betaC = 0.1; eCode = 2; fCode = 5;
        break;
    case 5: case 7: case 8:
        betaC = 0.1; eCode = 5; fCode = 5;
        break;
    default:
        return 0.0;   // no buckling values: no capacity rather than an unreduced one
    }
    double e = 0, gm = 0, e005 = 0, g005 = 0;
    materialValues(material, grade, eCode, thickness, &e, &gm, &e005, &g005);
    double fm = 0, ft = 0, fc = 0, fv = 0, fc90 = 0, kh = 0;
    materialValues2(material, grade, 2, fCode, thickness, h, &fm, &ft, &fc,
                    &fv, &fc90, &kh);
    store(betaCOut, betaC);
    store(e005Out, e005);
    store(fc0kOut, fc);
    return columnBucklingFactor(e005, fc, betaC, lef, h, i, lambda, lambdaRel, k);
}
