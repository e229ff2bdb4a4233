/*
 * Derives the member thickness a fastener needs to develop its full strength, and the factor by
 * which a thinner member or a short nail reduces it. The required-thickness routines combine a
 * yield moment with the embedment strengths of the members; connectors with a depth bypass this
 * and use a depth-based minimum. thicknessReductionFactor joins those requirements with the nail's
 * penetration into one factor k, which nailShearPlaneCapacity applies to a nail. The simplified
 * method assumes equal embedment in both members and sets its own k from one thickness. A yield
 * moment of 0 means "no requirement" in the formulas, though board minimums may still apply.
 */
#include "Meba76qt/fastener/driverthickness.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/driverpenetration.h"
#include "Meba76qt/fastener/embedment.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastener/yieldmoment.h"
#include "Meba76qt/fastenertype.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRightAngle = 1.570796326795;
// This and the next constant are the Side and Middle forms of requiredThickness at beta = 1, where
// both members have the same embedment strength. A change to those forms has to be carried over
// here.
constexpr double kSideEqual = 3.926345596729059;     // 1.15 (2 + sqrt 2)
constexpr double kMiddleEqual = 3.2526911934581184;  // 1.15 * 4 / sqrt 2
constexpr double kAluminiumFactor = 1.4422495703074083;   // cube root of 3

// For these kinds the required-thickness routines return a minimum from the connector depth before
// any yield moment or embedment is computed.
bool isConnectorWithDepth(int kind)   // ring connector A1, shear plates C1, C5, C10
{
    return kind >= 25 && kind <= 28;
}

bool isProductScrew(int kind)
{
    return isSpaxScrew(kind) || isAssyScrew(kind) || isTopixScrew(kind);
}

// f_h,k by fastener kind first (the order of the thickness routines).
double embedment(int kind, double d, int predrilled, double alpha, double t, double rho,
                 int material, int grade, const UserEmbedment *user, int *status = nullptr)
{
    return fastenerEmbedmentValue(d, kind, predrilled, alpha, t, rho, material, grade, user,
                                  status);
}

// The fastener and member data that every required-thickness routine hands on.
struct Members {
    // Members is filled by position in three routines below, so the field order must match those
    // lists. Swapping two neighbours of the same type, such as t1 and t2, would still compile and
    // give wrong thicknesses.
    int kind;
    int predrilled;
    int stainless;
    double d;
    int fittedBolt;
    int threadedRod;
    double alpha1;
    double alpha2;
    double fu;
    double t1;
    double t2;
    double rho1;
    double rho2;
    int material1;
    int material2;
    int grade1;
    int grade2;
    // Borrowed pointers, passed on to the embedment lookup of member 1 and member 2; nothing here
    // frees or changes them.
    const UserEmbedment *user1;
    const UserEmbedment *user2;
};

// Which member a routine sizes and in which form.
enum class Form { Side, SecondSingle, Middle, MiddleSingle };

// The enlarged diameter of a bolt that is not fitted is for the embedment lookup alone; the
// thickness formulas keep m.d.
double embedmentDiameter(const Members &m)
{
    return m.kind == VM_BOLZEN && !m.fittedBolt ? m.d + 1 : m.d;
}

// Evaluates one required-thickness formula: a coefficient that depends on the embedment ratio,
// times sqrt(M_y / (f_h d)) of the member being sized. The rule matters for wood screws and is
// chosen by the caller.
double requiredThickness(const Members &m, Form form, WoodScrewYieldRule rule)
{
    const double my = fastenerYieldMoment(m.kind, m.d, m.fu, m.stainless, m.threadedRod, rule);
    // Leaving here skips the embedment lookups, and a required thickness of 0 leads to no
    // reduction in the callers' ratio tests.
    if (my == 0)
        return 0;
    const double dEmb = embedmentDiameter(m);
    const double fh1 = embedment(m.kind, dEmb, m.predrilled, m.alpha1, m.t1, m.rho1,
                                 m.material1, m.grade1, m.user1);
    const double fh2 = embedment(m.kind, dEmb, m.predrilled, m.alpha2, m.t2, m.rho2,
                                 m.material2, m.grade2, m.user2);
    // The ratio is member 2 over member 1, so swapping the members changes the Side result. For
    // equal members with M_y = 60000, f_h = 25 and d = 12 the root is 14.14, which gives 55.5 mm
    // for Side and 46.0 mm for Middle.
    const double beta = fh2 / fh1;
    switch (form) {
    case Form::Side:
        // Side sizes member 1 and so divides by fh1; the other three forms size member 2 and
        // divide by fh2. A stiffer member 2 raises this coefficient: beta = 3 gives 1.15 * 3.73 =
        // 4.29 instead of 3.93.
        return 1.15 * (2 * std::sqrt(beta / (1 + beta)) + 2) * std::sqrt(my / (fh1 * m.d));
    case Form::SecondSingle:
        return 1.15 * (2 * std::sqrt(1 / (1 + beta)) + 2) * std::sqrt(my / (fh2 * m.d));
    case Form::Middle:
        return 1.15 * (4 / std::sqrt(1 + beta)) * std::sqrt(my / (fh2 * m.d));
    case Form::MiddleSingle:
        // Algebraically the same as SecondSingle, so both give 1.15 * 3 = 3.45 at beta = 3, where
        // Middle gives 2.3.
        return 1.15 * (2 / std::sqrt(1 + beta) + 2) * std::sqrt(my / (fh2 * m.d));
    }
    return 0;
}

// Product screws in a board member need at least 1.2 d.
double boardMinimum(double treq, int kind, double d, bool boardMember)
{
    // This can only raise the value: an 8 mm product screw needs at least 9.6 mm, even if the
    // formula returned 0.
    return isProductScrew(kind) && boardMember ? std::max(treq, 1.2 * d) : treq;
}

double sideThickness(const Members &m)
{
    // The 60 rule makes the moment of a wood screw independent of fu. The routines for the second
    // and middle member use the full rule instead, so the two sides of a joint can rest on
    // different moments.
    const double treq = requiredThickness(m, Form::Side, WOOD_SCREW_YIELD_60);
    return boardMinimum(treq, m.kind, m.d, isBoardMaterial(m.material1));
}

// One body for the side and the middle member of a joint with equal embedment; the factor passed
// in is what tells them apart.
double equalMembers(double d, int kind, int predrilled, int stainless, int fittedBolt,
                    int threadedRod, double alpha, double connectorDepth, double fu, double t,
                    double rho, int material, int grade, const UserEmbedment *user,
                    double factor)
{
    // Both the side and the middle variant use the 5 h_e minimum here, while requiredSideThickness
    // uses 3 h_e.
    if (isConnectorWithDepth(kind))
        return connectorMinThickness5(connectorDepth);
    const double my = fastenerYieldMoment(kind, d, fu, stainless, threadedRod,
                                          WOOD_SCREW_YIELD_FULL);
    if (my == 0)
        return 0;
    const double dEmb = kind == VM_BOLZEN && !fittedBolt ? d + 1 : d;
    const double fh = embedment(kind, dEmb, predrilled, alpha, t, rho, material, grade, user);
    return factor * std::sqrt(my / (fh * d));
}

// Board-material minimum of member 1 in the reduction factor.
double memberOneBoardMinimum(double t1req, int kind, double d, int material1, int grade1)
{
    // This test comes first, so 7 d holds for product screws too and applies even where the
    // computed value is larger.
    if (material1 == 9)   // gypsum fibre board: 7 d replaces the computed value
        return 7 * d;
    // Materials outside 4 to 8 have no board minimum and keep the computed thickness.
    if (material1 < 4 || material1 > 8)
        return t1req;
    double f;
    // The product-screw test precedes the material tests, so such a screw gets 1.2 d in each of
    // the materials 4 to 8.
    if (isProductScrew(kind))
        f = 1.2;
    else if (material1 == 5)
        f = 10;
    else if (material1 == 6)
        f = (grade1 == 0 || grade1 == 1 || grade1 == 2 || grade1 == 14 || grade1 == -999) ? 7
                                                                                           : 6;
    else if (material1 == 8)
        f = 6;
    else
        f = 7;   // OSB, particle board
    // With d = 2.8 and f = 7 the minimum is 19.6 mm, so a computed 15 mm is raised and a computed
    // 25 mm is kept.
    return std::max(t1req, f * d);
}

// t2req of a nail or screw behind a steel (a = 1) or aluminium (a = cube root of 3) plate.
double plateSecondThickness(int kind, double d, double fu, int predrilled, int stainless,
                            int threadedRod, double t1, double t2, double rho2, int material1,
                            int material2, int grade2, const UserEmbedment *user2)
{
    // The factor shifts the plate thickness limits below: with d = 4 a nail reaches the thick
    // limit at 4 mm for a = 1 and at 5.77 mm for material 16.
    const double a = material1 == 16 ? kAluminiumFactor : 1.0;
    // Decided before the plate thickness is looked at, so these two kinds need 8 d behind thin and
    // thick plates alike.
    if (kind == VM_SIMPSON_CNA || kind == VM_SIMPSON_CSA)
        return 8 * d;
    // From 2 mm (2.88 mm for material 16) the diameter plays no part in the limit. A thinner plate
    // falls through to the tests below.
    if (kind >= 22 && kind <= 24 && t1 >= 2 * a)
        return 10 * d;
    if (kind == VM_NAGEL || isSpecialNail(kind)) {
        // The margin of 0.0005 mm lets a plate whose thickness equals the limit up to rounding
        // count as having reached it.
        if (t1 + 0.0005 >= a * d)
            return 10 * d;
        if (a * d / 2 >= t1 - 0.0005)
            return 9 * d;
        // Runs from 0 at half the limit to 1 at the limit. For d = 4, a = 1 and a 3 mm plate s =
        // 0.5, so the result is 9.5 d = 38 mm.
        const double s = 2 * t1 / (a * d) - 1;
        return s * 10 * d + (1 - s) * 9 * d;
    }
    // staples and screws
    const double my = fastenerYieldMoment(kind, d, fu, stainless, threadedRod,
                                          WOOD_SCREW_YIELD_FULL);
    if (my == 0)
        return 0;
    // The right angle is fixed here, so the caller's force direction has no influence on the
    // requirement.
    const double fh2 = embedment(kind, d, predrilled, kRightAngle, t2, rho2, material2, grade2,
                                 user2);
    // 4.6 is 1.15 * 4, the value the Middle coefficient of requiredThickness takes at beta = 0.
    return 4.6 * std::sqrt(my / (fh2 * d));
}

} // namespace

// Picks the yield moment formula by fastener kind. Wood screws are tested first because the rule
// applies to them alone; kinds without a special formula end at the round-nail formula.
double fastenerYieldMoment(int kind, double d, double fu, int stainless, int threadedRod,
                           WoodScrewYieldRule woodScrewRule)
{
    if (isWoodScrew(kind)) {
        switch (woodScrewRule) {
        case WOOD_SCREW_YIELD_60:
            return 60 * std::pow(d, 2.6);
        case WOOD_SCREW_YIELD_HALF:
            return woodScrewYieldMoment(d, fu);
        // Breaks out to the round-nail formula with the full diameter, unlike the half rule, which
        // has its own function.
        case WOOD_SCREW_YIELD_FULL:
            break;
        }
        return roundNailYieldMoment(d, fu);
    }
    // The reduced diameter of a threaded rod enters the moment alone; callers go on using d for
    // embedment and in their roots. The flag has no effect on kinds other than VM_BOLZEN.
    if (kind == VM_BOLZEN && threadedRod)
        return roundNailYieldMoment(threadedRodEffectiveDiameter(d), fu);
    // The product screw formulas take the diameter and the stainless flag, so fu has no effect on
    // them.
    if (isSpaxScrew(kind))
        return stainless ? spaxStainlessYieldMoment(d) : spaxYieldMoment(d);
    if (isAssyScrew(kind))
        return stainless ? assyStainlessYieldMoment(d) : assyYieldMoment(d);
    // This kind compares with exactly 1, whereas the two above accept any non-zero flag.
    if (isTopixScrew(kind))
        return stainless == 1 ? topixYieldMoment(kind, d) : topixCarbonYieldMoment(d);
    if (kind == VM_SIMPSON_CSA)
        return connectorScrewYieldMoment(d, 0);
    return roundNailYieldMoment(d, fu);
}

double requiredSideThickness(int kind, int predrilled, int stainless, double d, int fittedBolt,
                             int threadedRod, double alpha1, double alpha2,
                             double connectorDepth, double fu, double t1, double t2,
                             double rho1, double rho2, int material1, int material2, int grade1,
                             int grade2, const UserEmbedment *user1,
                             const UserEmbedment *user2)
{
    // The depth minimum needs none of the member data, so this exit comes before the Members
    // record is built.
    if (isConnectorWithDepth(kind))
        return connectorMinThickness3(connectorDepth);
    const Members m{kind, predrilled, stainless, d, fittedBolt, threadedRod, alpha1, alpha2, fu,
                    t1, t2, rho1, rho2, material1, material2, grade1, grade2, user1, user2};
    return sideThickness(m);
}

double requiredSideThicknessOrPlate(double d, int kind, int predrilled, int stainless,
                                    int fittedBolt, int threadedRod, double alpha1,
                                    double alpha2, double connectorDepth, double fu, double t1,
                                    double t2, double rho1, double rho2, int material1,
                                    int material2, int grade1, int grade2,
                                    const UserEmbedment *user1, const UserEmbedment *user2)
{
    // A plate is not sized by the timber formulas. The small non-zero value is met by any
    // practical plate and keeps a ratio to it finite, and thicknessReductionFactor uses the same
    // figure.
    if (isMetalPlate(material1))
        return 0.1;
    return requiredSideThickness(kind, predrilled, stainless, d, fittedBolt, threadedRod, alpha1,
                                 alpha2, connectorDepth, fu, t1, t2, rho1, rho2, material1,
                                 material2, grade1, grade2, user1, user2);
}

double requiredSecondThicknessSingleShear(double d, int kind, int predrilled, int stainless,
                                          int fittedBolt, int threadedRod, double alpha1,
                                          double alpha2, double connectorDepth, double fu,
                                          double t1, double t2, double rho1, double rho2,
                                          int material1, int material2, int grade1, int grade2,
                                          const UserEmbedment *user1,
                                          const UserEmbedment *user2)
{
    if (isConnectorWithDepth(kind))
        return connectorMinThickness3(connectorDepth);
    const Members m{kind, predrilled, stainless, d, fittedBolt, threadedRod, alpha1, alpha2, fu,
                    t1, t2, rho1, rho2, material1, material2, grade1, grade2, user1, user2};
    const double treq = requiredThickness(m, Form::SecondSingle, WOOD_SCREW_YIELD_FULL);
    // A board on either side triggers the minimum here, whereas sideThickness looks at member 1
    // alone.
    return boardMinimum(treq, kind, d,
                        isBoardMaterial(material1) || isBoardMaterial(material2));
}

double requiredMiddleThickness(int arrangement, double d, double l, double angleDeg, int kind,
                               int predrilled, int stainless, int fittedBolt, int threadedRod,
                               double alpha1, double alpha2, double connectorDepth, double fu,
                               double t1, double t2, double rho1, double rho2, int material1,
                               int material2, int grade1, int grade2,
                               const UserEmbedment *user1, const UserEmbedment *user2)
{
    if (isConnectorWithDepth(kind))
        return connectorMinThickness5(connectorDepth);
    Form form = Form::Middle;
    // Only plain nails are traced, since their point may stop inside member 2. Other kinds keep
    // the Middle form whatever length is passed.
    if (kind == VM_NAGEL) {
        // Just the code is needed, so both outputs are null. A point inside member 2 switches to
        // MiddleSingle, which at beta = 1 raises the coefficient from 3.25 to 3.93.
        int code = nailPenetrationAnalysis(arrangement, d, l, angleDeg, t1, t2, nullptr, nullptr);
        if (code == NAIL_POINT_IN_MEMBER2_SINGLE || code == NAIL_POINT_IN_MEMBER2)
            form = Form::MiddleSingle;
    }
    const Members m{kind, predrilled, stainless, d, fittedBolt, threadedRod, alpha1, alpha2, fu,
                    t1, t2, rho1, rho2, material1, material2, grade1, grade2, user1, user2};
    return requiredThickness(m, form, WOOD_SCREW_YIELD_FULL);
}

double requiredMiddleThicknessEqualMembers(double d, int kind, int predrilled, int stainless,
                                           int fittedBolt, int threadedRod, double alpha,
                                           double connectorDepth, double fu, double t,
                                           double rho, int material, int grade, int,
                                           const UserEmbedment *user)
{
    return equalMembers(d, kind, predrilled, stainless, fittedBolt, threadedRod, alpha,
                        connectorDepth, fu, t, rho, material, grade, user, kMiddleEqual);
}

double requiredSideThicknessEqualMembers(double d, int kind, int predrilled, int stainless,
                                         int fittedBolt, int threadedRod, double alpha,
                                         double connectorDepth, double fu, double t, double rho,
                                         int material, int grade, int,
                                         const UserEmbedment *user)
{
    return equalMembers(d, kind, predrilled, stainless, fittedBolt, threadedRod, alpha,
                        connectorDepth, fu, t, rho, material, grade, user, kSideEqual);
}

// Rescales each embedment strength linearly by act / ref: 25 N/mm2 with ref 350 and act 385
// becomes 27.5. A null output skips its member, and a reference belonging to a requested output
// must not be 0.
void scaledEmbedmentStrengths(double ref1, double ref2, double act1, double act2, double *out1,
                              double *out2, double d, int kind, int predrilled, double alpha1,
                              double alpha2, double t1, double t2, double rho1, double rho2,
                              int material1, int material2, int grade1, int grade2,
                              const UserEmbedment *user1, const UserEmbedment *user2)
{
    if (out1)
        *out1 = embedment(kind, d, predrilled, alpha1, t1, rho1, material1, grade1, user1)
                * act1 / ref1;
    if (out2)
        *out2 = embedment(kind, d, predrilled, alpha2, t2, rho2, material2, grade2, user2)
                * act2 / ref2;
}

// Compares the member thicknesses and the nail penetration with what is required and returns the
// arrangement code; the factor leaves through factorOut. Required thicknesses are computed for a
// right angle to the grain, whatever the load direction.
int thicknessReductionFactor(int kind, double fu, int arrangement, double d, double l,
                             double angleDeg, int predrilled, int stainless, int threadedRod,
                             int, double t1, double t2, double rho1, double rho2,
                             int material1, int material2, int grade1, int grade2,
                             const UserEmbedment *user1, const UserEmbedment *user2,
                             double *penetrationOut, int *penetrationKindOut, double *factorOut,
                             double *t1reqOut, double *t2reqOut)
{
    const bool handled = kind >= 0 && kind <= 60 && !(kind >= 25 && kind <= 33);
    // The outputs stay unwritten here, so callers must initialise them. The returned 0 has the
    // same value as NAIL_ENDS_IN_MEMBER1 and can't be told apart from it.
    if (!handled)
        return 0;
    double pen = 0;
    int planes = 0;
    double t1req;
    double t2req;
    double k1 = 1;
    int code;
    if (!isMetalPlate(material1)) {
        t1req = requiredSideThickness(kind, predrilled, stainless, d, 0, threadedRod,
                                      kRightAngle, kRightAngle, 0, fu, t1, t2, rho1, rho2,
                                      material1, material2, grade1, grade2, user1, user2);
        code = nailPenetrationAnalysis(arrangement, d, l, angleDeg, t1, t2, &pen, &planes);
        t2req = requiredMiddleThickness(arrangement, d, l, angleDeg, kind, predrilled, stainless,
                                        0, threadedRod, kRightAngle, kRightAngle, 0, fu, t1, t2,
                                        rho1, rho2, material1, material2, grade1, grade2, user1,
                                        user2);
        // The board minimum has to be applied before the comparison with t1, because k1 uses the
        // raised value: t1 = 15 against 20 gives 0.75.
        t1req = memberOneBoardMinimum(t1req, kind, d, material1, grade1);
        if (t1 < t1req)
            k1 = t1 / t1req;
    } else {
        code = nailPenetrationAnalysis(arrangement, d, l, angleDeg, t1, t2, &pen, &planes);
        // With a plate as member 1 k1 keeps its value 1, so a point in member 2 is reduced by the
        // timber side alone.
        t1req = 0.1;
        t2req = plateSecondThickness(kind, d, fu, predrilled, stainless, threadedRod, t1, t2,
                                     rho2, material1, material2, grade2, user2);
    }
    double k;
    switch (code) {
    case NAIL_ENDS_IN_MEMBER1:
        k = 0;
        break;
    case NAIL_POINT_IN_MEMBER2_SINGLE:
    case NAIL_POINT_IN_MEMBER2:
        // Below 4 d the nail counts for nothing: with d = 4 a penetration of 15 mm gives 0. With
        // 24 mm and t2req = 36 the factor is 24 / 36 = 0.67, unless k1 is smaller.
        if (pen < 4 * d) {
            k = 0;
        } else {
            const double k2 = t2req > pen ? pen / t2req : 1;
            k = std::min(k1, k2);
        }
        break;
    case NAIL_POINT_IN_MEMBER3: {
        // The nail crosses all of member 2 in this case, so the full thickness t2 is compared
        // rather than the penetration.
        const double k2 = t2req > t2 ? t2 / t2req : 1;
        if (pen >= 4 * d) {
            if (t1req > pen)
                k1 = pen / t1req;
        } else {
            // Less than 4 d in the third member is not counted as anchorage, and the thickness of
            // member 2 is reported as the penetration instead.
            pen = t2;
        }
        k = std::min(k1, k2);
        break;
    }
    // Covers a nail that passes through all members: k is 1 whatever the thicknesses are, and
    // callers must use the returned code to notice the case.
    default:
        k = 1;
        break;
    }
    fastenermath::store(t1reqOut, t1req);
    fastenermath::store(t2reqOut, t2req);
    fastenermath::store(penetrationOut, pen);
    fastenermath::store(factorOut, k);
    if (penetrationKindOut)
        *penetrationKindOut = planes;
    return code;
}

// Capacity of one shear plane of a nail, k sqrt(2 M_y f_h1 d). The root uses the embedment of
// member 1; that of member 2 is reported, and its side acts through k.
double nailShearPlaneCapacity(int arrangement, double d, double fu, double l, int predrilled,
                              int ignored, double t1, double t2, double rho1, double rho2,
                              double alpha1, double alpha2, int material1, int material2,
                              int grade1, int grade2, const UserEmbedment *user1,
                              const UserEmbedment *user2, FastenerDriverResult *result)
{
    const double my = roundNailYieldMoment(d, fu);
    int status1 = 0;
    int status2 = 0;
    const double fh1 = embedment(VM_NAGEL, d, predrilled, alpha1, t1, rho1, material1, grade1,
                                 user1, &status1);
    const double fh2 = embedment(VM_NAGEL, d, predrilled, alpha2, t2, rho2, material2, grade2,
                                 user2, &status2);
    // Keeps the numerically larger of the two embedment states, so the order of the status values
    // matters.
    int status = std::max(status1, status2);
    double k = 1;
    const int code = thicknessReductionFactor(VM_NAGEL, fu, arrangement, d, l, 90, predrilled, 0,
                                              0, ignored, t1, t2, rho1, rho2, material1,
                                              material2, grade1, grade2, user1, user2, nullptr,
                                              nullptr, &k, nullptr, nullptr);
    // The length states replace an embedment state. A nail that is too long keeps its capacity
    // with k = 1 and is marked by the status alone, while one that is too short has k = 0 and a
    // capacity of 0.
    if (code == NAIL_PASSES_THROUGH)
        status = FASTENER_TOO_LONG;
    else if (code == NAIL_ENDS_IN_MEMBER1)
        status = FASTENER_TOO_SHORT;
    const double r = k * std::sqrt(2 * my * fh1 * d);
    if (result) {
        result->rk = r;
        result->k = k;
        result->fuUsed = fu;
        result->myRk = my;
        result->fh1 = fh1;
        result->fh2 = fh2;
        result->status = status;
    }
    return r;
}

// Embedment strength at an angle to the grain, falling from fh0 along the grain to fh0 / k90
// across it. The angle is in radians.
double simplifiedEmbedmentStrength(int kind, double d, double rho, int material, double alpha,
                                   double *k90Out, double *fh0Out)
{
    double k90 = embedmentK90(d, material);
    // With k90 = 1 the divisor below becomes sin2 + cos2 = 1, so under the annex thin dowels have
    // the same strength in every direction.
    if (activeEc5Nad && d <= 8 && kind == VM_STABDUEBEL)
        k90 = 1;
    // For d = 12 and rho = 350 this is 0.082 * 0.88 * 350 = 25.3 N/mm2; with k90 = 1.53 the value
    // across the grain is 16.5.
    const double fh0 = 0.082 * (1 - 0.01 * d) * rho;
    fastenermath::store(k90Out, k90);
    fastenermath::store(fh0Out, fh0);
    return fh0 / (k90 * fastenermath::sin2(alpha) + fastenermath::cos2(alpha));
}

// Thin-plate form of the simplified method: k sqrt(2 M_y f_h d), without the extra sqrt(2) that
// thickSteelPlateCapacity applies.
double simplifiedShearCapacity(int kind, int shearPlanes, int predrilled, double d, double t,
                               int stainless, int fittedBolt, int threadedRod, double alpha,
                               double fu, int material, int grade, double rho,
                               FastenerDriverResult *result)
{
    // Two shear planes make the timber a middle member with the factor 3.25; any other count uses
    // the side factor 3.93. The connector depth is passed as 0, so kinds 25 to 28 get the 24 mm
    // floor.
    const double treq =
        shearPlanes == 2
            ? requiredMiddleThicknessEqualMembers(d, kind, predrilled, stainless, fittedBolt,
                                                  threadedRod, alpha, 0, fu, t, rho, material,
                                                  grade, 0, nullptr)
            : requiredSideThicknessEqualMembers(d, kind, predrilled, stainless, fittedBolt,
                                                threadedRod, alpha, 0, fu, t, rho, material,
                                                grade, 0, nullptr);
    const double my = fastenerYieldMoment(kind, d, fu, stainless == 1 ? 1 : 0, threadedRod,
                                          WOOD_SCREW_YIELD_HALF);
    double k90 = 0;
    double fh0 = 0;
    const double fhAlpha = simplifiedEmbedmentStrength(kind, d, rho, material, alpha, &k90, &fh0);
    // A 30 mm member against a required 40 mm gives k = 0.75. Extra thickness brings no gain, and
    // treq = 0 can't reach the division for a non-negative t.
    const double k = treq > t ? t / treq : 1;
    const double r = k * std::sqrt(2 * my * fhAlpha * d);
    if (result) {
        result->fuUsed = fu;
        result->myRk = my;
        result->k = k;
        result->k90 = k90;
        result->fh0 = fh0;
        // fh1 is not touched, so the record keeps whatever it held for member 1.
        result->fh2 = fhAlpha;
        // The one timber requirement is entered for both members, and neither entry is lowered if
        // the record already holds more.
        result->t1Req = std::max(result->t1Req, treq);
        result->t2Req = std::max(result->t2Req, treq);
    }
    return r;
}

// Exponent for the effective number of nails in a row at spacing a1, linear between 0.7 at 7 d,
// 0.85 at 10 d and 1 at 14 d. The tests run from wide to narrow spacing, so each one relies on
// those before it having failed.
double nailEffectiveExponent(double d, double a1, int predrilled)
{
    if (a1 > 14 * d)
        return 1;
    // For d = 4 and a1 = 48 this gives 0.85 + 0.15 * 8 / 16 = 0.925. The margin of 0.1 mm lets a
    // slightly rounded spacing enter the branch, where the result falls just below 0.85.
    if (a1 + 0.1 >= 10 * d)
        return 0.85 + 0.15 * (a1 - 10 * d) / (4 * d);
    if (a1 + 0.1 >= 7 * d)
        return 0.7 + 0.15 * (a1 - 7 * d) / (3 * d);
    // Predrilled nails continue linearly from 0.7 at 7 d to 0.5 at 4 d, so 5.5 d gives 0.6. Below
    // 4 d the value runs straight to 0 at zero spacing.
    if (predrilled)
        return a1 + 0.1 >= 4 * d ? 0.5 + 0.2 * (a1 - 4 * d) / (3 * d) : 0.5 * a1 / (4 * d);
    // Without predrilling the line to 0 starts at 7 d already: d = 4 and a1 = 20 give 0.7 * 20 /
    // 28 = 0.5.
    return 0.7 * a1 / (7 * d);
}
