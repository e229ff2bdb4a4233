/*
 * Finds the capacity of one fastener beside a metal plate, and of toothed-plate connectors, as a
 * full-strength value scaled down by a factor k or k1 when a timber member is too thin. For
 * plates, plateThicknessClass first gives a class and a position s, which then select or blend the
 * thin and thick results. Toothed connectors multiply a diameter term by thickness, end-distance
 * and density factors. The optional result record is shared by nested calls, so later writes
 * replace earlier ones, while most required thicknesses are kept as a running maximum and
 * therefore need an initialised record.
 */
#include "Meba76qt/fastener/driverplate.h"

#include "Meba76qt/fastener/connectorhelpers.h"
#include "Meba76qt/fastener/driverpenetration.h"
#include "Meba76qt/fastener/driverthickness.h"
#include "Meba76qt/fastener/embedment.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastenertype.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

} // namespace

double thickSteelPlateCapacity(int kind, double d, double t, int predrilled, int stainless,
                               int fittedBolt, int threadedRod, double alpha, double fu,
                               int material, int grade, double rho,
                               const UserEmbedment * /*userEmbedment*/,
                               const UserEmbedment *userEmbedmentUsed,
                               FastenerDriverResult *result)
{
    double my;
    double treq;
    // These kinds skip the embedment lookup: their required thickness is a flat 24 mm, so an 18 mm
    // member gives k = 18 / 24 = 0.75.
    if (kind >= 25 && kind <= 28) {
        my = 0.3 * fu * std::pow(d, 2.6);
        treq = 24;
    } else {
        // Two yield moments are needed: the full rule sizes the member, the half rule enters the
        // capacity. They differ for wood screws; for other kinds fastenerYieldMoment ignores the
        // rule.
        const double myReq =
            fastenerYieldMoment(kind, d, fu, stainless, threadedRod, WOOD_SCREW_YIELD_FULL);
        // A bolt that is not fitted gets its embedment value at d + 1, while the roots below keep
        // the plain d.
        const double dEmb = kind == VM_BOLZEN && !fittedBolt ? d + 1 : d;
        const double fh = fastenerEmbedmentValue(dEmb, kind, predrilled, alpha, t, rho, material,
                                                 grade, userEmbedmentUsed);
        // A zero yield moment gives no requirement, so k becomes 1 without a division by treq.
        treq = myReq == 0 ? 0 : 4.6 * std::sqrt(myReq / (fh * d));
        my = fastenerYieldMoment(kind, d, fu, stainless, threadedRod, WOOD_SCREW_YIELD_HALF);
    }
    double k90 = 0;
    double fh0 = 0;
    const double fhAlpha = simplifiedEmbedmentStrength(kind, d, rho, material, alpha, &k90, &fh0);
    const double k = t < treq ? t / treq : 1;
    const double r = k * kSqrt2 * std::sqrt(2 * my * fhAlpha * d);
    if (result) {
        result->fuUsed = fu;
        result->myRk = my;
        result->k = k;
        result->k90 = k90;
        result->fh0 = fh0;
        result->fh1 = result->fh2 = fhAlpha;
        // The larger requirement wins, so a value left by an earlier call on the same record
        // survives.
        result->t1Req = std::max(result->t1Req, treq);
        result->t2Req = std::max(result->t2Req, treq);
    }
    return r;
}

double steelPlateBoltCapacity(int kind, int shearPlanes, double d, double plateD, double t,
                              int predrilled, int stainless, int fittedBolt, int threadedRod,
                              double tPlate, double alpha, double fu, int material1,
                              int material2, int /*grade1*/, int grade2, double rho,
                              FastenerDriverResult *result)
{
    double s = 0;
    const int cls = plateThicknessClass(kind, material1, plateD, tPlate, &s);
    double r;
    // Both lambdas write into the same record, so the order in which they run decides which
    // intermediate values remain.
    auto thin = [&] {
        return simplifiedShearCapacity(kind, shearPlanes, predrilled, d, t, stainless,
                                       fittedBolt, threadedRod, alpha, fu, material2, grade2,
                                       rho, result);
    };
    auto thick = [&] {
        return thickSteelPlateCapacity(kind, d, t, predrilled, stainless, fittedBolt,
                                       threadedRod, alpha, fu, material2, grade2, rho, nullptr,
                                       nullptr, result);
    };
    if (cls == 0) {
        r = thin();
    } else if (cls == 2) {
        r = thick();
    } else {
        // Calling thin() in its own statement fixes the order, because C++ doesn't specify which
        // operand of + is evaluated first. With s = 0.25 the result is 0.75 of the thin plus 0.25
        // of the thick capacity.
        const double rThin = thin();
        r = rThin * (1 - s) + thick() * s;   // the thick routine's values stay in the record
    }
    // Neither routine called above writes rk, so the final capacity is stored here for all three
    // classes.
    if (result) {
        result->plateClass = cls;
        result->rk = r;
        result->plateInterpolation = s;
    }
    return r;
}

double steelPlateNailCapacity(int kind, int shearPlanes, double d, double length,
                              double screwAngle, double t, int predrilled, int stainless,
                              double tPlate, double alpha, double fu, int material1,
                              int material2, int grade1, int grade2, double rho,
                              FastenerDriverResult *result)
{
    double s = 0;
    const int cls = plateThicknessClass(kind, material1, d, tPlate, &s);
    const double my = fastenerYieldMoment(kind, d, fu, stainless, 0, WOOD_SCREW_YIELD_HALF);
    // Linear in s: 0 gives 1.0, 0.5 gives 1.2 and 1 gives 1.4. The special position -1 runs
    // through the same line as -1.4 + 2 = 0.6.
    const double a = 1.4 * s + (1 - s);
    // Starts at 0 because thicknessReductionFactor returns without writing k for kinds it doesn't
    // handle, which makes the capacity 0.
    double k = 0;
    // The plate goes in as member 1 and the timber as member 2. Material 12 is passed whatever
    // material1 is, so material1 acts on this result through plateThicknessClass alone.
    thicknessReductionFactor(kind, 600.0, shearPlanes, d, length, screwAngle, predrilled,
                             stainless, 0, 0, tPlate, t, 0, rho, 12, material2, grade1, grade2,
                             nullptr, nullptr, nullptr, nullptr, &k, nullptr, nullptr);
    const double fh = fastenerEmbedmentValue(d, kind, predrilled, alpha, t, rho, material2,
                                             grade2, nullptr);
    const double r = k * a * std::sqrt(2 * my * fh * d);
    if (result) {
        result->plateClass = cls;
        result->fuUsed = fu;
        result->myRk = my;
        result->k = k;
        result->plateFactor = a;
        result->fh2 = fh;
        result->rk = r;
        result->plateInterpolation = s;
        // Assigned rather than maximised, so an earlier t2Req is lost. With s = -1 the expression
        // becomes 18 d - 10 d = 8 d.
        result->t2Req = 9 * d * (1 - s) + 10 * d * s;
    }
    return r;
}

namespace {

struct ToothedFactors {
    double k2;
    double k3;
    double a3t;
    double f;
};

ToothedFactors toothedFactors(int kind, double dc, double d, double rho)
{
    ToothedFactors t{};
    const bool large = kind == 28 || kind == 33;   // C10, C11
    if (activeEc5Nad) {
        t.k3 = std::min(1.5, rho / 350);
        // The end distance must be known before k2. For a large type with dc = 80 and d = 12 it is
        // max(120, 84, 80) = 120, and k2 = 120 / 160 = 0.75.
        t.a3t = std::max(std::max((large ? 1.5 : 1.1) * dc, 7 * d), 80.0);
        t.k2 = std::min(1.0, t.a3t / ((large ? 2.0 : 1.5) * dc));
    } else {
        t.k3 = rho / 350;
        t.k2 = 1;
        t.a3t = 0;
    }
    // For dc = 50 the first form gives 18 * 353.6, about 6364 N. Other kinds get 0, which zeroes
    // the capacity although the remaining factors are still recorded.
    if (kind == 26 || kind == 27 || kind == 32)
        t.f = 18 * std::pow(dc, 1.5);
    else if (large)
        t.f = 25 * std::pow(dc, 1.5);
    else
        t.f = 0;
    return t;
}

void storeToothed(FastenerDriverResult *r, const ToothedFactors &t, double k1)
{
    r->connectorK3 = t.k3;
    r->connectorK1 = k1;
    r->connectorEndDistance = t.a3t;
    r->connectorK2 = t.k2;
}

} // namespace

double toothedPlateCapacity(int kind, double dc, double d, double he, double t1, double t2,
                            double rho, FastenerDriverResult *result)
{
    const double t1req = connectorMinThickness3(he);
    const double t2req = connectorMinThickness5(he);
    // The worse member governs. With he = 6 the requirements are 24 and 30, so t1 = 20 and t2 = 24
    // give min(0.83, 0.8) = 0.8. Both divisors are at least 24.
    const double k1 = std::min(1.0, std::min(t1 / t1req, t2 / t2req));
    const ToothedFactors t = toothedFactors(kind, dc, d, rho);
    if (result) {
        storeToothed(result, t, k1);
        result->t1Req = std::max(result->t1Req, t1req);
        result->t2Req = std::max(result->t2Req, t2req);
    }
    return t.f * k1 * t.k2 * t.k3;
}

double toothedPlateCapacitySteel(int kind, double dc, double d, double he, double t, double rho,
                                 FastenerDriverResult *result)
{
    // The single timber member is held to the stricter 5 h_e limit, and t1Req in the record stays
    // untouched.
    const double treq = connectorMinThickness5(he);
    const double k1 = std::min(1.0, t / treq);
    const ToothedFactors f = toothedFactors(kind, dc, d, rho);
    if (result) {
        storeToothed(result, f, k1);
        result->t2Req = std::max(result->t2Req, treq);
    }
    return f.f * k1 * f.k2 * f.k3;
}
