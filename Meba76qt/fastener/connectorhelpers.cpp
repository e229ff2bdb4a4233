#include "Meba76qt/fastener/connectorhelpers.h"

#include "Meba76qt/fastener/driverpenetration.h"
#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Meba76qt/fastener/fastenermath.h"

using namespace fastenermath;

namespace {

// The strength outputs of materialValues2 (kN/m2), 0 where the material has none.
struct Strengths {
    double fm = 0, ft = 0, fc = 0, fv = 0, fc90 = 0, kh = 0;
};

Strengths strengths(int material, int grade, int code, int kind, double t, double u)
{
    Strengths s;
    materialValues2(material, grade, code, kind, t, u, &s.fm, &s.ft, &s.fc, &s.fv, &s.fc90,
                    &s.kh);
    return s;
}

} // namespace

double strengthRatioFirst(int material, int grade, int kind, double t1, double t2, double x,
                          double y, const FREE_MATERIAL *)
{
    return x * strengths(material, grade, 2, kind, t1, t2).fm / 1000 / y;
}

double strengthRatioSecond(int, int, int material, int grade, int kind, double t1, double t2,
                           double x, double y, const FREE_MATERIAL *)
{
    return x * strengths(material, grade, 2, kind, t1, t2).ft / 1000 / y;
}

double strengthRatioThird(int material, int grade, int actionCode, int, double t, double x,
                          double y)
{
    return x * strengths(material, grade, actionCode, 6, t, t).fc / 1000 / y;
}

double shearStrengthRatio(int material, int grade, int kind, double t, double x, double y)
{
    double fv = strengths(material, grade, 2, kind, t, t).fv;
    if (activeEc5Nad) {
        if (activeEc5Nad->nationalRules) {
            if (material == 0)
                fv = 4000;
            else if (material == 2 || material == 3)
                fv = 3500;
        } else if (material == 0 || material == 2 || material == 3) {
            fv *= 0.67;
        }
    }
    return x * fv / 1000 / y;
}

double connectionTensileStrength(int type, int oneSided, int material, int grade, int kind,
                                 double t1, double t2, const FREE_MATERIAL *)
{
    double factor = 1 / 1.5;
    if (activeEc5Nad && activeEc5Nad->useNA816 == 0)
        factor = 1;
    else if (type == VM_KLAMMER || type == VM_STABDUEBEL)
        factor = 0.4;
    else if ((type == VM_NAGEL || isSpecialNail(type)) && oneSided)
        factor = 0.4;
    return factor * strengths(material, grade, 2, kind, t1, t2).ft / 1000;
}

double connectionTensileStrengthRatio(int type, int oneSided, int material, int grade, int kind,
                                      double t1, double t2, double x, double y,
                                      const FREE_MATERIAL *freeMaterial)
{
    return connectionTensileStrength(type, oneSided, material, grade, kind, t1, t2, freeMaterial)
           * x / y;
}

double unitSizeFactor(int, double)
{
    return 1.0;
}

double shearCrackFactor(int material, double fvk)
{
    if (!activeEc5Nad)
        return 1.0;
    if (activeEc5Nad->kcrRule == 2) {
        if (material == 0)
            return 2.0 / fvk;
        if (material == 2 || material == 3)
            return 2.5 / fvk;
        // Hardwood and the other materials: the annex's values (defaults 0.67 and 1.0).
        return material == 1 ? activeEc5Nad->kcrSolid : activeEc5Nad->kcrOther;
    }
    return material >= 0 && material <= 3 ? activeEc5Nad->kcrSolid : activeEc5Nad->kcrOther;
}

double designValueTwoKmod(double rk, double kmod1, double kmod2, double gamma)
{
    return rk * std::sqrt(kmod1 * kmod2) / gamma;
}

double bucklingBetaC(int material)
{
    return material == 0 || material == 1 ? 0.2 : 0.1;
}

double relativeSlenderness(double lambda, double fc0k, double e005)
{
    return lambda / kPi * std::sqrt(fc0k / e005);
}

double bucklingK(double betaC, double lambdaRel)
{
    return 0.5 * (1 + betaC * (lambdaRel - 0.3) + lambdaRel * lambdaRel);
}

double bucklingKc(double k, double lambdaRel)
{
    return std::min(1.0, 1 / (k + std::sqrt(k * k - lambdaRel * lambdaRel)));
}

double sqrtRatio(double a, double b)
{
    if (std::fabs(b) <= 1e-17)
        return 0;
    return std::sqrt(a / b);
}

double nailMinThickness(double d, double rhok)
{
    return std::max(7 * d, (13 * d - 30) * rhok / 400);
}

double nailMinThicknessSplitting(double d, double rhok)
{
    return std::max(14 * d, (13 * d - 30) * rhok / 200);
}

double connectorAngleFactor(double dc, double alphaDeg)
{
    double a = alphaDeg * kDegree;
    double s = std::sin(a), c = std::cos(a);
    return 1 / ((1.3 + 0.001 * dc) * s * s + c * c);
}

double ringConnectorCapacity(double dc, double he, double alphaDeg, double t1, double t2,
                             double rhok, FastenerDriverResult *result)
{
    const double t1Req = connectorMinThickness3(he);
    const double t2Req = connectorMinThickness5(he);
    double k1 = 1;
    if (t1 < t1Req || t2 < t2Req)
        k1 = std::min({1.0, t1 / t1Req, t2 / t2Req});
    const double k3 = std::min(rhok / 350, 1.75);
    const double ka = connectorAngleFactor(dc, alphaDeg);
    const double f = k1 * k3 * ka * std::min(35 * std::pow(dc, 1.5), 31.5 * dc * he);
    if (result) {
        result->k = 1.0;
        result->connectorKAlpha = ka;
        result->connectorK3 = k3;
        result->connectorK1 = k1;
        result->t1Req = std::max(result->t1Req, t1Req);
        result->t2Req = std::max(result->t2Req, t2Req);
    }
    return f;
}

double shearPlateCapacity(double dc, double he, double alphaDeg, double, double t, double rhok,
                          FastenerDriverResult *result)
{
    const double tReq = connectorMinThickness5(he);
    const double k1 = std::min(1.0, t / tReq);
    const double k3 = std::min(rhok / 350, 1.75);
    const double ka = connectorAngleFactor(dc, alphaDeg);
    // With an annex the steel-to-timber factor k4 = 1.1 of EN 1995-1-1 (8.65).
    const double c = activeEc5Nad ? 1.1 : 1.0;
    const double f = k1 * k3 * ka * std::min(c * 35 * std::pow(dc, 1.5), 31.5 * dc * he);
    if (result) {
        result->k = 1.0;
        result->connectorKAlpha = ka;
        result->connectorK3 = k3;
        result->connectorK1 = k1;
        result->t2Req = tReq;
    }
    return f;
}

int plateThicknessClass(int type, int plateMaterial, double d, double t, double *factor)
{
    const double s = plateMaterial == 16 ? 1.4422495703074083 : 1.0;
    int cls;
    double f;
    if (type == VM_SIMPSON_CNA || type == VM_SIMPSON_CSA) {
        cls = 2;
        f = -1;
    } else if (type >= 22 && type <= 24 && t >= 2 * s) {
        cls = 2;
        f = 1;
    } else if (t + 0.0005 >= d * s) {
        cls = 2;
        f = 1;
    } else if (t - 0.0005 <= 0.5 * d * s) {
        cls = 0;
        f = 0;
    } else {
        cls = 1;
        f = 2 * t / (s * d) - 1;
    }
    if (factor)
        *factor = f;
    return cls;
}

int fourDiameterRule(double a, double b, double c)
{
    return a - c >= 4 * b ? 1 : 0;
}

int initUserScrewBlock(int type, FugeUserScrew *block)
{
    if (!block)
        return 0;
    block->assyPlus = 1;
    if (type != VM_ASSY_USER && type != VM_SPAX_USER)
        return 0;
    const bool assy = type == VM_ASSY_USER;
    std::memcpy(block->name, assy ? "Assy" : "Spax", 4);
    std::memset(block->name + 4, ' ', 22);
    block->name[26] = '\0';
    block->reserved0 = 1;
    block->headType = assy ? 6 : 1;
    block->threadType = 2;
    block->tipType = 0;
    block->stainless = 0;
    block->washer = 0;
    block->washerKind = assy ? 1 : 3;
    block->d = 8.0;
    block->dk = 10.0;
    block->d1 = 5.0;
    block->length = 100.0;
    block->lefHead = 20.0;
    block->lef = 20.0;
    block->washerDiameter = 28.0;
    block->angle = 90.0;
    return 1;
}
