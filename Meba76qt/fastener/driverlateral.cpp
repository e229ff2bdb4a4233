/*
 * Evaluates closed-form shear resistances per fastener, each a chain of factors times the square
 * root of yield moment, embedment strength and diameter. The nail, staple and screw routines pack
 * their arguments into two Member records and pass them through basisOf, which supplies the
 * round-nail yield moment, both embedment strengths and the reduction factor k. The screw routines
 * then replace that yield moment with their own. The dowel routine bypasses basisOf and derives
 * its reduction from required member thicknesses. Results are returned, and intermediate values go
 * into the optional result record. The nail-shear, screw and dowel routines also write rk and beta
 * there; the Fermacell, panel and staple routines leave both untouched.
 */
#include "Meba76qt/fastener/driverlateral.h"

#include "Meba76qt/fastener/connectiontexts.h"
#include "Meba76qt/fastener/driverthickness.h"
#include "Meba76qt/fastener/embedment.h"
#include "Meba76qt/fastener/yieldmoment.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRightAngle = 90.0;

// panelFactor is non-zero for exactly these codes, so a new panel material has to be added in both
// places.
bool isPanel(int material)   // OSB, gypsum board, plywood, particle board, fibreboard
{
    return material >= 4 && material <= 8;
}

// The values every simplified routine starts from.
struct Basis {
    double my;
    double fh1;
    double fh2;
    double k;
    int status1;
    int status2;
    // Needs a non-zero fh1. With 0 the quotient is infinite or NaN, and betaFactor turns either
    // into NaN.
    double beta() const { return fh2 / fh1; }
};

// Filled by aggregate initialisation in the order t, rho, alpha, material, grade, user.
// Neighbouring doubles would swap silently if the fields were reordered. The user pointer is
// borrowed from the caller and is neither copied nor freed here.
struct Member {
    double t;
    double rho;
    double alpha;
    int material;
    int grade;
    const UserEmbedment *user;
};

// Takes the code and diameter separately from the fastener itself because callers vary them:
// staples are looked up with the nail code, and dowels with clearance use d + 1.
double embedmentOf(int code, double d, int predrilled, const Member &m, int *status)
{
    return fastenerEmbedmentValue(d, code, predrilled, m.alpha, m.t, m.rho, m.material, m.grade,
                                  m.user, status);
}

// Embedment strengths of both members (code, diameter, predrilled) and the reduction factor k
// of thicknessReductionFactor (reduction code, shear planes, axis angle, predrilled, stainless).
Basis basisOf(int embedCode, int embedPredrilled, int reduceCode, double fu, int shearPlanes,
              double d, double length, double axisAngle, int predrilled, int stainless,
              const Member &m1, const Member &m2)
{
    Basis b{};
    b.my = roundNailYieldMoment(d, fu);
    b.fh1 = embedmentOf(embedCode, d, embedPredrilled, m1, &b.status1);
    b.fh2 = embedmentOf(embedCode, d, embedPredrilled, m2, &b.status2);
    // Gives k a defined value before its address is handed over. Of the optional outputs of the
    // call only k is requested; the others are passed as null.
    b.k = 0;
    thicknessReductionFactor(reduceCode, fu, shearPlanes, d, length, axisAngle, predrilled,
                             stainless, 0, 0, m1.t, m2.t, m1.rho, m2.rho, m1.material,
                             m2.material, m1.grade, m2.grade, m1.user, m2.user, nullptr,
                             nullptr, &b.k, nullptr, nullptr);
    return b;
}

// The product has the unit Nmm * N/mm2 * mm = N2, so the root is a force in N. For example my =
// 6000, fh = 20 and d = 4 give sqrt(960000), about 980 N.
double capacityRoot(double my, double fh, double d)
{
    return std::sqrt(2 * my * fh * d);
}

// Corrects a root taken with f_h,1 for a member 2 of different embedment strength. Equal strengths
// give 1; beta = 0.5 gives sqrt(1 / 1.5) = 0.816 and beta = 2 gives sqrt(4 / 3) = 1.155. The
// factor belongs with fh1 in the root, not with fh2.
double betaFactor(double beta)
{
    return std::sqrt(2 * beta / (1 + beta));
}

// Holds the null test for the common fields, so callers need their own test only for further
// fields such as rk, beta or kp. The k stored is the one actually used: with the Fermacell
// reduction for those boards, and the thickness ratio P for dowels.
void storeCommon(FastenerDriverResult *r, double k, double fu, double my, double fh1, double fh2)
{
    if (!r)
        return;
    r->k = k;
    r->fuUsed = fu;
    r->myRk = my;
    r->fh1 = fh1;
    r->fh2 = fh2;
}

// The Fermacell reduction k' of member 1 (t1 below 7 d; thin boards with thick nails).
double fermacellFactor(double k, double d, double t1, bool nail)
{
    // The two reductions multiply. A nail with d = 2.8 in a board of t1 = 12.5 has 7 d = 19.6, so
    // k is multiplied by 12.5 / 19.6 = 0.638 and then by 2.5 / 2.8 = 0.893, together 0.57. Staples
    // pass nail = false and get the first step only.
    if (7 * d > t1)
        k *= t1 / (7 * d);
    if (nail && t1 <= 12.5 && d > 2.5)
        k *= 2.5 / d;
    return k;
}

} // namespace

// The 0 for other materials does work in panelNailCapacity: a pair without a panel ends with
// capacity 0 without a separate test.
double panelFactor(int material, int grade)
{
    switch (material) {
    case 4: return 0.8;
    case 5: return 1.1;
    case 6:
        // grades 0..2 by an unsigned test: negative codes other than -999 are not among them
        return (static_cast<unsigned>(grade) <= 2u || grade == 14 || grade == -999) ? 0.9 : 0.8;
    case 7: return 0.8;
    case 8: return 0.7;
    default: return 0;
    }
}

double fermacellNailCapacity(double d, double length, double fu, int predrilled, double t1,
                             double t2, double rho1, double rho2, int material1, int material2,
                             int grade1, int grade2, FastenerDriverResult *result)
{
    const Member m1{t1, rho1, 0, material1, grade1, nullptr};
    const Member m2{t2, rho2, 0, material2, grade2, nullptr};
    // One shear plane and an axis at right angles are fixed here, and both grain angles are 0.
    // Member 2 affects the capacity only through k, since neither beta nor a panel factor enters
    // the formula.
    const Basis b = basisOf(VM_NAGEL, predrilled, VM_NAGEL, fu, 1, d, length, kRightAngle,
                            predrilled, 0, m1, m2);
    const double k = fermacellFactor(b.k, d, t1, true);
    storeCommon(result, k, fu, b.my, b.fh1, b.fh2);
    return 0.7 * k * capacityRoot(b.my, b.fh1, d);
}

double fermacellStapleCapacity(double d, double length, double fu, double t1, double t2,
                               double rho1, double rho2, int material1, int material2,
                               int grade1, int grade2, FastenerDriverResult *result)
{
    const Member m1{t1, rho1, 0, material1, grade1, nullptr};
    const Member m2{t2, rho2, 0, material2, grade2, nullptr};
    // Embedment is looked up as for a nail that is not predrilled, while the reduction factor uses
    // the staple code. The yield moment is that of one round leg, which is why the return value
    // carries the factor 2.
    const Basis b = basisOf(VM_NAGEL, 0, VM_KLAMMER, fu, 1, d, length, kRightAngle, 0, 0, m1,
                            m2);
    const double k = fermacellFactor(b.k, d, t1, false);
    storeCommon(result, k, fu, b.my, b.fh1, b.fh2);
    return 2 * 0.7 * k * capacityRoot(b.my, b.fh1, d);
}

double panelNailCapacity(int shearPlanes, double d, double length, double fu, int predrilled,
                         int stainless, double t1, double t2, double rho1, double rho2,
                         double alpha1, double alpha2, int material1, int material2, int grade1,
                         int grade2, const UserEmbedment *user1, const UserEmbedment *user2,
                         FastenerDriverResult *result)
{
    const double kp1 = panelFactor(material1, grade1);
    const Member m1{t1, rho1, alpha1, material1, grade1, user1};
    const Member m2{t2, rho2, alpha2, material2, grade2, user2};
    const Basis b = basisOf(VM_NAGEL, predrilled, VM_NAGEL, fu, shearPlanes, d, length,
                            kRightAngle, predrilled, stainless, m1, m2);
    double kp;
    double F;
    const bool laminatedOrBoard2 = material2 == 9 || material2 == 10 || material2 == 11
                                   || material2 == 18 || material2 == 19 || material2 == 20
                                   || (material2 >= -13 && material2 <= -10);
    // The order decides: a panel as member 2 wins even when member 1 is a panel too, and then both
    // kp and the embedment strength come from member 2. With OSB as member 1 and plywood of grade
    // 0 as member 2, kp is 0.9 and F is fh2.
    if (isPanel(material2)) {
        kp = panelFactor(material2, grade2);
        F = b.fh2;
    } else if (laminatedOrBoard2) {
        // For these member 2 materials the zero factor makes the capacity 0, even when member 1 is
        // a panel.
        kp = 0;
        F = b.fh2;
    } else {
        kp = kp1;
        F = b.fh1;
    }
    storeCommon(result, b.k, fu, b.my, b.fh1, b.fh2);
    if (result)
        result->kp = kp;
    return kp * b.k * capacityRoot(b.my, F, d);
}

double stapleShearCapacity(int shearPlanes, double d, double length, double fu, double t1,
                           double t2, double rho1, double rho2, int material1, int material2,
                           int grade1, int grade2, const UserEmbedment *user1,
                           const UserEmbedment *user2, FastenerDriverResult *result)
{
    const Member m1{t1, rho1, 0, material1, grade1, user1};
    const Member m2{t2, rho2, 0, material2, grade2, user2};
    const Basis b = basisOf(VM_NAGEL, 0, VM_KLAMMER, fu, shearPlanes, d, length, kRightAngle, 0,
                            0, m1, m2);
    const double root = capacityRoot(b.my, b.fh1, d);
    double kp = 0;
    double r;
    // The branches run from special to general. The pair 0/0 must be tested before the range 0 to
    // 3, which contains it, because it goes without the beta factor. The unsigned cast sends
    // negative material codes to the last branch, so they give 0. Only the panel branch sets kp;
    // the others store 0.
    if (isPanel(material1)) {
        kp = panelFactor(material1, grade1);
        r = 2 * kp * b.k * root;
    } else if (material1 == 0 && material2 == 0) {
        r = 2 * b.k * root;
    } else if (static_cast<unsigned>(material1) <= 3u) {
        r = 2 * b.k * betaFactor(b.beta()) * root;
    } else {
        r = 0;
    }
    storeCommon(result, b.k, fu, b.my, b.fh1, b.fh2);
    if (result)
        result->kp = kp;
    return r;
}

double nailShearCapacity(int shearPlanes, double d, double length, double fu, int predrilled,
                         int stainless, double t1, double t2, double rho1, double rho2,
                         int material1, int material2, int grade1, int grade2,
                         const UserEmbedment *user1, const UserEmbedment *user2,
                         FastenerDriverResult *result)
{
    const Member m1{t1, rho1, 0, material1, grade1, user1};
    const Member m2{t2, rho2, 0, material2, grade2, user2};
    const Basis b = basisOf(VM_NAGEL, predrilled, VM_NAGEL, fu, shearPlanes, d, length,
                            kRightAngle, predrilled, stainless, m1, m2);
    const double r = betaFactor(b.beta()) * b.k * capacityRoot(b.my, b.fh1, d);
    storeCommon(result, b.k, fu, b.my, b.fh1, b.fh2);
    if (result) {
        result->rk = r;
        result->beta = b.beta();
    }
    return r;
}

// The densities arrive as rho2, rho1, against the order of the other member arguments. Both are
// doubles, so the compiler does not notice a swapped call.
double dowelShearCapacity(int shearPlanes, double d, int stainless, int fittedBolt,
                          int threadedRod, double t1, double t2, double rho2, double rho1,
                          int material1, int material2, int grade1, int grade2, double fu,
                          double alpha1, double alpha2, const UserEmbedment *user1,
                          const UserEmbedment *user2, FastenerDriverResult *result)
{
    const double t1req = requiredSideThicknessOrPlate(
        d, VM_STABDUEBEL, 1, stainless, fittedBolt, threadedRod, alpha1, alpha2, 0, fu, t1, t2,
        rho1, rho2, material1, material2, grade1, grade2, user1, user2);
    // With one shear plane member 2 is an outer member; every other count treats it as the middle
    // member.
    const double t2req =
        shearPlanes == 1
            ? requiredSecondThicknessSingleShear(d, VM_STABDUEBEL, 1, stainless, fittedBolt,
                                                 threadedRod, alpha1, alpha2, 0, fu, t1, t2,
                                                 rho1, rho2, material1, material2, grade1,
                                                 grade2, user1, user2)
            : requiredMiddleThickness(shearPlanes, d, 0, kRightAngle, VM_STABDUEBEL, 1,
                                      stainless, fittedBolt, threadedRod, alpha1, alpha2, 0, fu,
                                      t1, t2, rho1, rho2, material1, material2, grade1, grade2,
                                      user1, user2);
    // The reduced rod diameter applies to the yield moment only. The embedment lookup and the root
    // below keep working with d.
    const double my =
        roundNailYieldMoment(threadedRod ? threadedRodEffectiveDiameter(d) : d, fu);
    // The extra 1 mm goes into the embedment lookup alone; the bearing width in the root stays d.
    const double dEmb = fittedBolt ? d : d + 1;
    const Member m1{t1, rho1, alpha1, material1, grade1, user1};
    const Member m2{t2, rho2, alpha2, material2, grade2, user2};
    int s1 = 0;
    int s2 = 0;
    const double fh1 = embedmentOf(VM_STABDUEBEL, dEmb, 1, m1, &s1);
    const double fh2 = embedmentOf(VM_STABDUEBEL, dEmb, 1, m2, &s2);
    // Both thicknesses sufficient gives exactly 1, so surplus thickness never raises the capacity.
    // Otherwise the worse ratio governs: t1 = 60 of 80 and t2 = 100 of 90 give min(0.75, 1.11) =
    // 0.75.
    const double p = (t1req <= t1 && t2req <= t2) ? 1.0 : std::min(t1 / t1req, t2 / t2req);
    const double beta = fh2 / fh1;
    const double r = p * betaFactor(beta) * capacityRoot(my, fh1, d);
    if (result) {
        storeCommon(result, p, fu, my, fh1, fh2);
        result->rk = r;
        result->beta = beta;
        result->status = std::max(s1, s2);
        // The maximum is taken with what the record already holds, so the fields need a defined
        // start value, and a record reused for another connection keeps the larger earlier
        // requirement.
        result->t1Req = std::max(result->t1Req, t1req);
        result->t2Req = std::max(result->t2Req, t2req);
    }
    return r;
}

namespace {

// sqrt(2 beta/(1 + beta)) k sqrt(2 M_y f_h,1 d) of a screw with the given yield moment.
double screwCapacity(int code, double my, double fuReduce, double fuStored, int shearPlanes,
                     double d, double length, double axisAngle, int predrilled, int stainless,
                     const Member &m1, const Member &m2, FastenerDriverResult *result)
{
    Basis b = basisOf(code, predrilled, code, fuReduce, shearPlanes, d, length, axisAngle,
                      predrilled, stainless, m1, m2);
    // basisOf has filled in the round-nail moment, which does not apply to screws. Replacing it
    // here leaves b.k as thicknessReductionFactor computed it from fuReduce.
    b.my = my;
    const double r = betaFactor(b.beta()) * b.k * capacityRoot(my, b.fh1, d);
    storeCommon(result, b.k, fuStored, my, b.fh1, b.fh2);
    if (result) {
        result->rk = r;
        result->beta = b.beta();
    }
    return r;
}

} // namespace

double woodScrewShearCapacity(int shearPlanes, double d, double length, double fu,
                              int predrilled, int stainless, double t1, double t2, double rho1,
                              double rho2, double alpha1, double alpha2, int material1,
                              int material2, int grade1, int grade2,
                              const UserEmbedment *user1, const UserEmbedment *user2,
                              FastenerDriverResult *result)
{
    const Member m1{t1, rho1, alpha1, material1, grade1, user1};
    const Member m2{t2, rho2, alpha2, material2, grade2, user2};
    return screwCapacity(VM_SCHRAUBE_1A, woodScrewYieldMoment(d, fu), fu, fu, shearPlanes, d,
                         length, kRightAngle, predrilled, stainless, m1, m2, result);
}

double productScrewShearCapacity(int shearPlanes, int fastenerType, double d, double length,
                                 double screwAngle, int predrilled, int stainless, double t1,
                                 double t2, double rho1, double rho2, double alpha1,
                                 double alpha2, int material1, int material2, int grade1,
                                 int grade2, const UserEmbedment *user1,
                                 const UserEmbedment *user2, FastenerDriverResult *result)
{
    constexpr double fu = 400.0;
    const bool product = isSpaxScrew(fastenerType) || isAssyScrew(fastenerType)
                         || isTopixScrew(fastenerType);
    // A code outside the three product families gets yield moment 0, which brings the root and so
    // the capacity to 0 while the embedment strengths are still computed and stored.
    const double my = product ? fastenerYieldMoment(fastenerType, d, fu, stainless, 0,
                                                    WOOD_SCREW_YIELD_HALF)
                              : 0.0;
    const Member m1{t1, rho1, alpha1, material1, grade1, user1};
    const Member m2{t2, rho2, alpha2, material2, grade2, user2};
    return screwCapacity(fastenerType, my, fu, fu, shearPlanes, d, length, screwAngle,
                         predrilled, stainless, m1, m2, result);
}

double gypsumBoardStepValue(double x, int material)
{
    if (material != 5)
        return 800;
    if (x < 1)
        return 0;
    // Upper limits are inclusive: x = 1.25 still gives 950, x = 1.3 gives 680.
    if (x <= 1.25)
        return 950;
    if (x <= 1.6)
        return 680;
    return 0;
}

double failureModeGamma(int mode, int level)
{
    // Level 2 is tested first, so it gives 1.0 even when an annex is active. The mode matters only
    // in the last case, without an annex.
    if (level == 2)
        return 1.0;
    if (activeEc5Nad)
        return activeEc5Nad->gammaMConnections;
    return dinModeGammaM(mode);
}
