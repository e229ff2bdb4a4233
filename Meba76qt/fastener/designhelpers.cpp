#include "Meba76qt/fastener/designhelpers.h"

#include "Meba76qt/fastener/slipmodulus.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>

#include "Meba76qt/fastener/fastenermath.h"

using namespace fastenermath;

namespace {

// The effective contact length term of a sill with n supports.
double contactTerm(double o1, double o2, double l, double b, int n)
{
    double e = b * (l + 30 + std::min(o1, 30.0)) + b * (l + 30 + std::min(o2, 30.0));
    if (n >= 3)
        e += (n - 2) * 60 * b;
    return e;
}

// The smallest of three modes: 2 when v is the smallest, else 0 when t > w, else 1.
double threeModes(double v, double t, double w, int *code)
{
    double r = std::min({v, t, w});
    if (code)
        *code = v <= t && v <= w ? 2 : t > w ? 0 : 1;
    return r;
}

struct ReactionTable {
    double a[6];
    double w[6];
};

double beamReaction(bool inner, double a, double L, double l, double q, double x, double f,
                    double g, double s1, double s2)
{
    static const ReactionTable endTable = {
        {0.5, 0.375, 0.4, 0.392, 0.395, 0.4},
        {0.3333333333333333, 0.354166, 0.3663, 0.37352, 0.37765, 0.38118}};
    static const ReactionTable innerTable = {{0.0, 1.25, 1.099, 1.141, 1.132, 1.141},
                                             {0.0, 0.625, 0.7992, 0.884, 0.934, 0.969}};
    const int n = static_cast<int>(static_cast<int>(L) / l);
    double A, w;
    if (n >= 1 && n <= 6) {
        const ReactionTable &t = inner ? innerTable : endTable;
        A = t.a[n - 1];
        w = t.w[n - 1];
    } else {
        A = inner ? 1.141 : 0.4;
        w = (inner ? 0.1415882 : 0.0546333) * n;
    }
    const double ds = std::fabs(s1 - s2) < 0.00001 ? 0 : s2 - s1;
    if (inner)
        return std::fabs(f * a) / L * q + g + l * A * (s1 * x / 1000) + l * ds * x * w / 1000;
    return std::fabs(f) * a / L * q + g + A * (l * s1 * x / 1000) + w * l * x * ds / 1000;
}

double guardedInteraction(double a, double b, double c, double d, double share)
{
    double p = a * d / (share * b);
    double r = a * d * d / c;
    return 1 / std::sqrt(p * p + 1 + r * r);
}

} // namespace

double threeModeCapacity35(double a, double b, double c, double d, double e, double f, double g,
                           double h, double l, double m, int *code, double *w, double *t,
                           double *v)
{
    const double e1 = activeEc5Nad && l < m / 2 ? e * l / (m / 2) : e;
    const double vv = 35 * d * d * b * e * f / h;
    const double tt = d * std::min(c, b) * e * f;
    const double ww = a * e1 / g;
    store(w, ww);
    store(t, tt);
    store(v, vv);
    return threeModes(vv, tt, ww, code);
}

double threeModeCapacity20(double a, double b, double c, double d, double e, double f,
                           int *code, double *m, double *g, double *l)
{
    const double ll = 20 * c * c * d * b / f;
    const double gg = c * d * b;
    const double mm = a / e;
    store(m, mm);
    store(g, gg);
    store(l, ll);
    return threeModes(ll, gg, mm, code);
}

double percentRatio(double a, double b, double c, double *p)
{
    const double pp = std::fabs(a) / b * 100;
    store(p, pp);
    return pp / c;
}

double sillBearingCapacity(int material, double a, double l1, double h, double o1, double o2,
                           double l, double b, int n)
{
    return bearingFactorKc90(material, l1, h, 0) * a * contactTerm(o1, o2, l, b, n);
}

double sillBearingStiffnessShare(int material, double l1, double h, double o1, double o2,
                                 double l, double b, int n, double x, double y, double z,
                                 double q, double *s)
{
    const double r = q * bearingFactorKc90(material, l1, h, 0);
    const double ss = x * z / (y * z + r * contactTerm(o1, o2, l, b, n));
    store(s, ss);
    return ss / z;
}

double sillBearingRatio(int material, double l1, double h, double o1, double o2, double l,
                        double b, int n, double x, double y, double q)
{
    if (activeEc5Nad)
        return 1.0;
    const double o = q * bearingFactorKc90(material, l1, h, 0) * contactTerm(o1, o2, l, b, n);
    return o / (o + x * y);
}

void effectiveContactLengths(double o1, double o2, double l, double o3, double b, double *e1,
                             double *e2, double *e3)
{
    store(e1, o1 <= 30 ? b * (o1 + l + 30) : b * (l + 60));
    store(e2, o2 <= 30 ? b * (o2 + l + 30) : b * (l + 60));
    store(e3, b * (o3 + 60));
}

double shortPanelFactor(double a, double b, int flag)
{
    if (activeEc5Nad || a <= b / 2)
        return 1.0;
    return flag ? 0.67 : 0.75;
}

double continuousBeamEndReaction(double a, double L, double l, double q, double x, double f,
                                 double g, double s1, double s2)
{
    return beamReaction(false, a, L, l, q, x, f, g, s1, s2);
}

double continuousBeamInnerReaction(double a, double L, double l, double q, double x, double f,
                                   double g, double s1, double s2)
{
    return beamReaction(true, a, L, l, q, x, f, g, s1, s2);
}

double weightedPerimeterRatio(double a, double b, double c, double d, double e, double f,
                              double g)
{
    return (2 * a + a * c + 2 * b + b * d) * e / f / (a * a) * g;
}

double chainedRatio(double a, double b, double c, double d, double e)
{
    return e / c / d * b / a;
}

double cubicCorrectedRatio(double a, double b, double c, double d, double e)
{
    return (a + b * b * b / (a * a)) * (2 * e / 3) / c / d;
}

double doubledChainedRatio(double a, double b, double c, double d, double e, double f,
                           double g)
{
    return 2 * c * b / a * d / 1.2 / e / f / g;
}

double piecewiseSlendernessValue(double x)
{
    if (x < 0.499)
        return -1;
    if (x < 1)
        return 150 - 60 * (x - 0.5);
    if (x < 2)
        return 120 - 40 * (x - 1);
    if (x < 4.001)
        return 80 - 15 * (x - 2);
    return -1;
}

double ratioPolynomial(double a, double b)
{
    const double c = a / b;
    return 1.55743 - 1.763639 * c + 5.954181 * c * c - 11.35562 * c * c * c
           + 10.29283 * c * c * c * c - 3.685897 * c * c * c * c * c;
}

double piecewiseRatioFactor(double x)
{
    static const double y[] = {0.912, 0.918, 0.927, 0.934, 0.951, 0.969, 1.0, 1.05, 1.15, 1.4};
    if (x >= 0.9)
        return 2.0;
    if (x <= 0)
        return y[0];
    int i = std::min(static_cast<int>(x / 0.1), 8);
    double x0 = 0.1 * i;
    return y[i] + (x - x0) / 0.1 * (y[i + 1] - y[i]);
}

double plateNaturalFrequency(double l, double b, double eiL, double eiB, double m)
{
    const double r = l / b;
    return 1.570796326795 / (l * l) * std::sqrt(eiL / m)
           * std::sqrt(1 + eiB * r * r * r * r / eiL);
}

double beamNaturalFrequency(double l, double ei, double m)
{
    return 1.570796326795 / (l * l) * std::sqrt(ei / m);
}

double fourthRootRatio(double a, double b, double c, double d)
{
    if (d < 1e-6)
        return a / b * 5.623413251903491;
    return a / b * std::pow(c / d, 0.25);
}

double sqrtOnePlusInverseFourth(double x)
{
    return std::sqrt(1 + 1 / (x * x * x * x));
}

double cappedInteractionFactor(double a, double b, double c, double d, double e)
{
    const double sc = std::sqrt(c);
    const double r = a * (1.1 * std::pow(b, 1.5) / sc + 1)
                     / (sc * (std::sqrt(d * (1 - d)) + std::sqrt(1 / d - d * d) * 0.8 * e / c));
    return std::min(1.0, r);
}

double reductionAboveLimit(double a, double b, double c)
{
    return b > c ? (1 - c * (a - b) / (a * b)) * (a / b) : 1;
}

double interactionFactor075(double a, double b, double c, double d)
{
    return std::min(1.0, guardedInteraction(a, b, c, d, 0.75));
}

double interactionFactor15(double a, double b, double c, double d)
{
    return guardedInteraction(a, b, c, d, 1.5);
}

double notchTensionFactor(double a, double b, double c, double *e, double *k)
{
    const double ee = (a - c) / a;
    const double kk = (a - b - c) / (a - c);
    store(e, ee);
    store(k, kk);
    return kk * (2 * (1 - kk) * (1 - kk) + 1) * (2 - ee);
}

double connectionCrossTension(double h, double a, double force, double *alpha)
{
    const double al = a / h;
    store(alpha, al);
    return (1 - 3 * al * al + 2 * al * al * al) * force;
}

double notchReinforcementForce(double h, double a, double v, double *alpha)
{
    const double al = a / h;
    store(alpha, al);
    const double r = 1 - al;
    return 1.3 * v * (3 * r * r - 2 * r * r * r);
}

double lengthStepFactor(double x)
{
    if (x > 1000)
        return 2;
    if (x <= 250)
        return 4;
    if (x <= 500)
        return 5.25 - 0.005 * x;
    return 3.5 - 0.0015 * x;
}

double meanOrWeighted(int kind, double a, double b)
{
    if (kind == 0)
        return (a + b) / 2;
    if (kind == 1)
        return 0.353 * a + 0.5 * b;
    return -1;
}

double minPlusOffset(int kind, double b, double c, double d)
{
    if (kind == 0)
        return std::min(b, c);
    if (kind == 1)
        return std::min(b, c) + 0.15 * d;
    return -1;
}

double sqrt450Factor(double x)
{
    return x > 0.001 ? std::min(1.0, std::sqrt(450 / x)) : -1;
}

double parabolicTerm(double a, double b, double c)
{
    return c > 0.001 ? (3 - b * b / (c * c)) * a * b / (4 * c) : -1;
}

double smallRatioTerm(double a, double b)
{
    return b > 0.001 ? 0.008 * a / b : -1;
}

double halfProduct(double a, double b, double c, double d)
{
    return a > 0.001 && b > 0.001 && c > 0.001 && d > 0.001 ? 0.5 * a * b * c * d : -1;
}

double sizeAdjustedFactor(double a, double b, double c)
{
    return b > 0.001 ? 1.84 * (a / b + 1) * std::pow(c / b, 0.2) : 1;
}

double angleStrengthReduction(double alpha, double f, double g, double h)
{
    if (!(f > 0 && g > 0 && h > 0))
        return 0;
    const double s = std::sin(alpha), c = std::cos(alpha);
    const double p = s * s * f / (2 * g);
    const double r = s * c * f / (2 * h);
    return f / std::sqrt(p * p + r * r + c * c * c * c);
}

int isNailScrewOrStapleB(int type)
{
    return isNailScrewOrStaple(type);
}

int fourWidthRule(double a, double b, double c, double d)
{
    return 4 * a <= d - (b - c) ? 1 : 0;
}

double boltHoleDiameter(double d)
{
    if (d < 15.99)
        return d + 1;
    if (d < 24.001)
        return d + 2;
    return d + 3;
}

double angleInteractionFactor(double x, double y, double z, double alpha)
{
    if (std::fabs(y) < 1e-8 || std::fabs(z) < 1e-8)
        return 1e-7;
    const double s = std::sin(alpha), c = std::cos(alpha);
    return 1 / (s * s * x / y + s * c * x / z + c * c);
}
