/*
 * Finds the lateral capacity of one fastener from the Johansen yield modes, for timber to timber,
 * for an outer metal plate on timber and for a central steel plate. Each arrangement has a
 * characteristic and a design routine that share one helper: it derives embedment strength and
 * yield moment and fills an array indexed by failure-mode code, from which the smallest value is
 * chosen and written to the result with its code. The characteristic routines read faxRk from the
 * result for the rope effect, and the outer-plate routines also read rhoK2, penetration and, for
 * design, kmod2, so these must be set beforehand.
 */
#include "Meba76qt/fastener/driverjohansen.h"

#include "Meba76qt/fastener/connectiontexts.h"
#include "Meba76qt/fastener/connectorhelpers.h"
#include "Meba76qt/fastener/driverpenetration.h"
#include "Meba76qt/fastener/driverthickness.h"
#include "Meba76qt/fastener/embedment.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastener/shearcapacity.h"
#include "Meba76qt/fastener/yieldmoment.h"
#include "Meba76qt/fastenertype.h"
#include "orvoextr/querschnitt/stguete.h"

#include <cmath>

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
// Arrays of this size are indexed directly by mode code, so index 0 stays unused and 29 is the
// last valid code. A new mode needs a free code below kModes or a larger array.
constexpr int kModes = 30;   // failure-mode codes 1..29

bool hasPenetrationAnalysis(int code)   // nails, staples, wood screws, special nails, 45, 46
{
    return (code >= 0 && code <= 10) || (code >= 16 && code <= 24)
           || (code >= 34 && code <= 42) || code == 45 || code == 46;
}

bool isDiscConnector(int code)   // toothed plates, computed as their bolt
{
    return code == 26 || code == 27 || code == 28 || code == 32 || code == 33;
}

// Divisor that brings a characteristic mode value to design level for the comparison.
// stripped: the modes whose factor 1.05 or 1.15 method 2 removes under an annex.
double designDivisor(int method, int mode, double strippedFactor)
{
    if (method == 2)
        return activeEc5Nad ? strippedFactor : 1.0;
    // The DIN factor is looked up per mode, so the mode with the smallest characteristic value
    // need not be the smallest at design level; hence the comparison after division. Under an
    // annex one factor serves all modes and the order does not change.
    return activeEc5Nad ? activeEc5Nad->gammaMConnections : dinModeGammaM(mode);
}

// Partial factor reported beside rk. It has to follow the same method switch as designDivisor,
// because rk is multiplied back by that divisor except under method 2, where the divided value
// itself is kept and 1.0 is reported.
double modeGammaM(int method, int mode)
{
    if (method == 2)
        return 1.0;
    return activeEc5Nad ? activeEc5Nad->gammaMConnections : dinModeGammaM(mode);
}

// Smallest of the listed modes; the lower code wins a tie (codes are listed ascending).
int smallestMode(const double *v, const int *codes, int n)
{
    int best = codes[0];
    for (int i = 1; i < n; ++i)
        if (v[codes[i]] < v[best])
            best = codes[i];
    return best;
}

// ---- timber to timber ----------------------------------------------------------------------

enum class ModeSet { None, Single, Double };

// Everything the mode formulas need besides the geometry of member 1. The strengths are
// characteristic or design values depending on how timberBasis was called, and set tells which
// group of mode codes timberModes fills.
struct TimberBasis {
    double fh1;
    double fh2;
    double my;
    double u;   // point-side thickness t2'
    ModeSet set;
};

// Prepares strengths, point-side thickness and mode group for both timber routines. The angles go
// unchanged to fastenerEmbedmentValue, the function to which plateModes hands radians, so callers
// must not pass degrees here.
TimberBasis timberBasis(bool design, double gammaM1, double gammaM2, double gammaMSteel,
                        double kmod1, double kmod2, int shearPlanes, double d, double length,
                        double screwAngle, int predrilled, int stainless, int fittedBolt,
                        int threadedRod, int code, double alpha1, double alpha2, double t1,
                        double t2, double rho1, double rho2, int material1, int material2,
                        int grade1, int grade2, double fu, const UserEmbedment *user1,
                        const UserEmbedment *user2)
{
    TimberBasis b{};
    const bool looseBolt = code == VM_BOLZEN && !fittedBolt;
    // A bolt that is not fitted sits in a hole 1 mm wider, and its embedment strength is taken for
    // that diameter: 13 for a 12 mm bolt. The yield moment and the mode formulas keep the fastener
    // diameter d.
    const double dEmb = looseBolt ? d + 1 : d;
    b.fh1 = fastenerEmbedmentValue(dEmb, code, predrilled, alpha1, t1, rho1, material1, grade1, user1);
    b.fh2 = fastenerEmbedmentValue(dEmb, code, predrilled, alpha2, t2, rho2, material2, grade2, user2);
    b.my = johansenYieldMoment(code, d, fu, stainless, threadedRod, design);
    if (design) {
        // Timber strengths carry the k_mod and partial factor of their own member, so beta can
        // differ between the characteristic and the design run. The yield moment belongs to steel
        // and gets no k_mod.
        b.fh1 *= kmod1 / gammaM1;
        b.fh2 *= kmod2 / gammaM2;
        b.my /= gammaMSteel;
    }
    // The full thickness is the default for fasteners without penetration analysis. For the others
    // the call below receives the address of b.u and may replace it, so this assignment has to
    // come first.
    b.u = t2;
    int caseCode = -1;   // no penetration analysis
    if (hasPenetrationAnalysis(code))
        caseCode = nailPenetrationAnalysis(shearPlanes, d, length, screwAngle, t1, t2, &b.u,
                                           nullptr);
    if (shearPlanes == 1) {
        b.set = ModeSet::Single;
    } else if (shearPlanes == 2) {
        // A fastener planned for two shear planes whose point ends so that only one plane counts
        // is computed with the single-shear modes, keeping the point-side thickness from the
        // analysis.
        if (caseCode == NAIL_POINT_IN_MEMBER2_SINGLE) {
            b.set = ModeSet::Single;
        } else {
            b.set = ModeSet::Double;
            if (caseCode == NAIL_POINT_IN_MEMBER2)
                b.u = t2;
        }
    } else {
        // Shear plane counts other than 1 and 2 have no mode group of their own. Unless the
        // analysis reports the single-shear case, the set is None, timberModes fills nothing and
        // the capacity ends up as 0.
        b.set = caseCode == NAIL_POINT_IN_MEMBER2_SINGLE ? ModeSet::Single : ModeSet::None;
    }
    return b;
}

// Mode values v[1..10] of (8.6) and (8.7); characteristic: with 1.05, 1.15 and the rope term of
// the axial capacity fax (halved for staples in the single-shear modes 3 to 6).
void timberModes(const TimberBasis &b, bool characteristic, int code, double d, double t,
                 double fax, double *v)
{
    // Worked case for single shear, characteristic, before the rope term: fh1 = fh2 = 20, d = 10,
    // t = u = 50 and m = 30000 give 10000, 10000, 4142, 4104, 4104 and 3984 N for modes 1 to 6, so
    // mode 6 with two plastic hinges governs. The formulas divide by fh1, t and, in mode 5, u.
    const double f1 = b.fh1;
    const double be = b.fh2 / b.fh1;
    const double u = b.u;
    const double m = b.my;
    const double c105 = characteristic ? 1.05 : 1.0;
    const double c115 = characteristic ? 1.15 : 1.0;
    const double faxSingle = code == VM_KLAMMER ? fax / 2 : fax;
    // The rope term is added only to modes in which the fastener tilts or bends. The pure
    // embedment modes 1, 2, 7 and 8 bypass this lambda, and design runs get the bare Johansen
    // part.
    auto rope = [&](double part, double f) {
        return characteristic ? part + ropeEffectContribution(code, part, f) : part;
    };
    // Shared by modes 4 and 9, as hinge2 is by modes 6 and 10; the rope term is added later
    // because its axial share differs between single and double shear for staples.
    const double hinge1 = c105 * f1 * t * d / (2 + be)
                          * (std::sqrt(2 * be * (1 + be) + 4 * be * (2 + be) * m / (f1 * d * t * t))
                             - be);
    const double hinge2 = c115 * std::sqrt(2 * be / (1 + be)) * std::sqrt(2 * m * f1 * d);
    if (b.set == ModeSet::Single) {
        const double r = u / t;
        v[1] = f1 * t * d;
        v[2] = b.fh2 * u * d;
        v[3] = rope(f1 * t * d / (1 + be)
                        * (std::sqrt(be + 2 * be * be * (1 + r + r * r) + be * be * be * r * r)
                           - be * (1 + r)),
                    faxSingle);
        v[4] = rope(hinge1, faxSingle);
        v[5] = rope(c105 * f1 * u * d / (1 + 2 * be)
                        * (std::sqrt(2 * be * be * (1 + be)
                                     + 4 * be * (1 + 2 * be) * m / (f1 * d * u * u))
                           - be),
                    faxSingle);
        v[6] = rope(hinge2, faxSingle);
    } else if (b.set == ModeSet::Double) {
        v[7] = f1 * t * d;
        // Values are per shear plane. The middle member is loaded from both planes, so each plane
        // gets half of its embedment resistance.
        v[8] = 0.5 * b.fh2 * u * d;
        v[9] = rope(hinge1, fax);
        v[10] = rope(hinge2, fax);
    }
}

const int kSingleModes[] = {1, 2, 3, 4, 5, 6};
const int kDoubleModes[] = {7, 8, 9, 10};

// Staples through a gypsum fibre board member 1 keep 1.5 / d of their capacity.
double fermacellStapleFactor(int code, int material1, double d)
{
    return code == VM_KLAMMER && material1 == 9 && d > 1.5 ? 1.5 / d : 1.0;
}

} // namespace

// Staples depend on d alone, so fu, stainless and design have no effect on them: d = 2 gives 1200
// Nmm. For other types design merely selects the wood screw variant; the division by the steel
// partial factor is left to the callers.
double johansenYieldMoment(int fastenerType, double d, double fu, int stainless,
                           int threadedRod, bool design)
{
    if (fastenerType == VM_KLAMMER)
        return 150 * d * d * d;
    return fastenerYieldMoment(fastenerType, d, fu, stainless, threadedRod,
                               design ? WOOD_SCREW_YIELD_60 : WOOD_SCREW_YIELD_HALF);
}

int johansenTimberCapacity(int method, int shearPlanes, double d, double length,
                           double screwAngle, int predrilled, int stainless, int fittedBolt,
                           int threadedRod, int fastenerType, double alpha1, double alpha2,
                           double t1, double t2, double rho1, double rho2, int material1,
                           int material2, int grade1, int grade2, double fu,
                           const UserEmbedment *user1, const UserEmbedment *user2,
                           FastenerDriverResult *result)
{
    if (!result)
        return 0;
    const int code = fastenerType;
    const TimberBasis b =
        timberBasis(false, 1, 1, 1, 1, 1, shearPlanes, d, length, screwAngle, predrilled,
                    stainless, fittedBolt, threadedRod, code, alpha1, alpha2, t1, t2, rho1,
                    rho2, material1, material2, grade1, grade2, fu, user1, user2);
    double v[kModes] = {};
    // faxRk is read here, so the axial capacity has to be in the result before this call.
    timberModes(b, true, code, d, t1, result->faxRk, v);
    int mode = 7;
    double rk = 0;
    if (b.set != ModeSet::None) {
        double div[kModes] = {};
        double vd[kModes] = {};
        for (int m = 1; m <= 10; ++m) {
            // Modes 4, 5 and 9 were built with 1.05 and modes 6 and 10 with 1.15. The divisor acts
            // on the whole mode value, rope term included.
            const double stripped = (m == 4 || m == 5 || m == 9) ? 1.05
                                    : (m == 6 || m == 10)        ? 1.15
                                                                 : 1.0;
            div[m] = designDivisor(method, m, stripped);
            vd[m] = v[m] / div[m];
        }
        mode = b.set == ModeSet::Single ? smallestMode(vd, kSingleModes, 6)
                                        : smallestMode(vd, kDoubleModes, 4);
        // Method 2 keeps the divided value as rk. The other methods multiply the divisor back, so
        // the division only influenced which mode was chosen.
        rk = method == 2 ? vd[mode] : vd[mode] * div[mode];
    }
    // Applied after the choice of mode, so it lowers the capacity without changing the reported
    // equation: a 2 mm staple keeps 1.5 / 2 = 0.75.
    rk *= fermacellStapleFactor(code, material1, d);
    result->gammaM = modeGammaM(method, mode);
    result->rkEquation = mode;
    result->k = 1.0;
    result->myRk = b.my;
    result->fuUsed = fu;
    result->fh1 = b.fh1;
    result->fh2 = b.fh2;
    result->beta = b.fh2 / b.fh1;
    result->rk = rk;
    return 0;
}

int johansenTimberDesignCapacity(double gammaM1, double gammaM2, double gammaMSteel,
                                 double kmod1, double kmod2, int shearPlanes, double d,
                                 double length, double screwAngle, int predrilled,
                                 int stainless, int fittedBolt, int threadedRod,
                                 int fastenerType, double alpha1, double alpha2, double t1,
                                 double t2, double rho1, double rho2, int material1,
                                 int material2, int grade1, int grade2, double fu,
                                 const UserEmbedment *user1, const UserEmbedment *user2,
                                 FastenerDriverResult *result)
{
    const int code = fastenerType;
    const TimberBasis b = timberBasis(true, gammaM1, gammaM2, gammaMSteel, kmod1, kmod2,
                                      shearPlanes, d, length, screwAngle, predrilled, stainless,
                                      fittedBolt, threadedRod, code, alpha1, alpha2, t1, t2,
                                      rho1, rho2, material1, material2, grade1, grade2, fu,
                                      user1, user2);
    // beta and most mode formulas divide by fh1, so a vanishing embedment strength ends here with
    // rd = 0. In that case rdEquation, k and beta of the result keep their former contents.
    if (std::fabs(b.fh1) < 0.00001) {
        if (result) {
            result->myRd = b.my;
            result->fuUsed = fu;
            result->fh1d = b.fh1;
            result->fh2d = b.fh2;
            result->rd = 0;
        }
        return 0;
    }
    double v[kModes] = {};
    timberModes(b, false, code, d, t1, 0, v);
    int mode = 7;
    double rd = 0;
    if (b.set != ModeSet::None) {
        mode = b.set == ModeSet::Single ? smallestMode(v, kSingleModes, 6)
                                        : smallestMode(v, kDoubleModes, 4);
        rd = v[mode];
    }
    rd *= fermacellStapleFactor(code, material1, d);
    if (result) {
        result->rdEquation = mode;
        result->k = 1.0;
        result->myRd = b.my;
        result->fuUsed = fu;
        result->fh1d = b.fh1;
        result->fh2d = b.fh2;
        result->beta = b.fh2 / b.fh1;
        result->rd = rd;
    }
    return 0;
}

// ---- steel or aluminium plate as member 1 --------------------------------------------------

namespace {

bool usesPenetrationDepth(int code)   // nails, staples, screws, special nails, 45, 46
{
    return (code >= 0 && code <= 24) || (code >= 34 && code <= 60);
}

// Mode values, hinge lengths and strengths of one outer-plate run. Both arrays start at zero and
// only the codes of the given shear plane count are filled.
struct PlateModes {
    double value[kModes];   // mode values (characteristic or design)
    double hinge[kModes];   // length of the fastener working in the timber
    int plateClass;
    double w;               // position between thin (0) and thick (1)
    double my;
    double fu;
    double fh;
};

PlateModes plateModes(const FastenerCapacityInput &in, const FastenerDriverResult &r,
                      bool design)
{
    PlateModes p{};
    int code = in.fastenerType;
    double d = in.d;
    // These connectors are computed as a bolt with listDiameter. From here on code and d replace
    // the input fields, except where in.fastenerType is read on purpose below.
    if (isDiscConnector(code)) {
        code = VM_BOLZEN;
        d = in.listDiameter;
    }
    p.plateClass = plateThicknessClass(code, in.material1, in.boltDiameter, in.t1, &p.w);
    const StGuete *grade = Get_StGuete_Data(in.steelGrade);
    // Dowels, and other types with a steelGrade of 0 or more, take fu from the steel grade; the
    // remaining ones use the fu of the input.
    p.fu = (in.fastenerType == VM_STABDUEBEL || in.steelGrade >= 0) ? grade->fu : in.fu;
    const double dEmb = code == VM_BOLZEN && !in.fittedBolt ? d + 1 : d;
    const bool woodScrew = isWoodScrew(code) != 0;
    double m1;
    double m;
    // For wood screws m1 is twice m: m1 enters modes 14 and 15, m the remaining hinge terms and
    // also mode 15. Characteristic and design coefficients agree at fu = 400, where 0.3 * 400 =
    // 120 and 0.15 * 400 = 60. Other fasteners have one moment, so m1 equals m.
    if (woodScrew) {
        m1 = design ? 120 * std::pow(d, 2.6) : 0.3 * p.fu * std::pow(d, 2.6);
        m = design ? 60 * std::pow(d, 2.6) : 0.15 * p.fu * std::pow(d, 2.6);
    } else {
        m = m1 = johansenYieldMoment(code, d, p.fu, in.stainless, in.threadedRod, design);
    }
    const double alpha = in.alpha2 * fastenermath::kPi / 180;
    double fh = fastenerEmbedmentValue(dEmb, code, in.predrilled, alpha, in.t2, r.rhoK2, in.material2,
                          in.grade2, nullptr);
    if (design) {
        fh *= r.kmod2 / in.gammaM2;
        m /= in.gammaMSteel;
        m1 /= in.gammaMSteel;
    }
    p.my = m;
    p.fh = fh;

    // Only the length that really sits in the timber may carry: t2 = 100 with a penetration of 60
    // gives u = 60. The double-shear modes further down use the full t2 instead.
    const double u =
        (in.t2 > r.penetration && usesPenetrationDepth(code)) ? r.penetration : in.t2;
    const double fax = r.faxRk;
    auto rope = [&](double part) {
        return design ? part : part + ropeEffectContribution(code, part, fax);
    };
    const double c115 = design ? 1.0 : 1.15;
    const double fd = fh * d;
    // oneHinge belongs to thin plates, which let the fastener rotate at the plate; twoHinges
    // belongs to thick plates, which clamp it, and is larger by the factor sqrt(2).
    const double oneHinge = c115 * std::sqrt(2 * m * fd);
    const double twoHinges = c115 * kSqrt2 * std::sqrt(2 * m * fd);
    if (in.shearPlanes == 1) {
        double *v = p.value;
        double *h = p.hinge;
        // Modes 11 and 12 are for thin plates, 13 to 15 for thick ones. With fd = 200, u = 50 and
        // m = m1 = 30000 the characteristic values without rope term are 4142, 3984, 10000, 4967
        // and 5634 N: mode 12 governs for a thin plate, mode 14 for a thick one.
        v[11] = (kSqrt2 - 1) * fd * u;
        h[11] = 0.4 * u;
        v[12] = rope(oneHinge);
        h[12] = 1.4 * std::sqrt(m / fd);
        v[13] = fd * u;
        h[13] = u;
        v[14] = rope(fd * u * (std::sqrt(2 + 4 * m1 / (fd * u * u)) - 1));
        h[14] = u * (std::sqrt(2 + m1 / (fd * u * u)) - 1);
        h[15] = 2 * std::sqrt(m / fd);
        if (woodScrew) {
            // The thread works as one hinge, the shank beyond it carries by embedment.
            const double a = 2 * std::sqrt(m1 * fd);
            const double b = kSqrt2 * std::sqrt((m1 + m) * fd);
            const double z = b / fd;
            // s is the smooth shank length inside the timber and z the length needed between the
            // hinges. If s exceeds z, both hinges form in the shank and a applies; otherwise one
            // lies in the weaker thread and b applies, which with m = m1 / 2 is 0.87 a.
            const double s = in.length - in.t1 - in.threadLength;
            const double a2 = s > z ? a : std::min(a, b);
            v[15] = std::min(a2, fd * s + 2 * std::sqrt(m * fd));
        } else {
            v[15] = rope(twoHinges);
        }
        // Codes 27 to 29 stand for plates between thin and thick and take over the hinge length of
        // the thick-plate mode 14 below them.
        h[27] = h[13];
        h[28] = h[14];
        h[29] = h[15];
    } else if (in.shearPlanes == 2) {
        // The timber lies between two plates, so each shear plane gets half of its embedment
        // resistance, for thin and thick plates alike.
        p.value[19] = p.value[21] = 0.5 * fd * in.t2;
        p.value[20] = rope(oneHinge);
        p.value[22] = rope(twoHinges);
        for (int c = 19; c <= 24; ++c)
            p.hinge[c] = in.t2;
    }
    return p;
}

struct PlateChoice {
    int code;
    double atDesignLevel;    // rd
    double characteristic;   // rk
};

// Thin, thick and between choices of one arrangement; div brings each value to design level
// (all 1 for the design routine).
PlateChoice choosePlateMode(int shearPlanes, int plateClass, double w, const double *v,
                            const double *div, int method)
{
    // Each divisor from 11 to 22 must be nonzero, even for codes the arrangement does not use,
    // because the loop divides by all of them.
    double vd[kModes] = {};
    for (int c = 11; c <= 22; ++c)
        vd[c] = v[c] / div[c];
    auto rkOf = [&](int c) { return method == 2 ? vd[c] : vd[c] * div[c]; };
    if (shearPlanes != 1 && shearPlanes != 2)
        return {19, 0, 0};
    int thin;
    int thick;
    if (shearPlanes == 1) {
        // Equal values go to the hinge mode 12 here and to mode 14 before 13 in the thick branch;
        // mode 15 is taken only when neither of those is at most as large. This affects the
        // reported code, not the capacity.
        thin = vd[12] <= vd[11] ? 12 : 11;
        if (vd[14] <= vd[13] && vd[14] <= vd[15])
            thick = 14;
        else if (vd[13] < vd[14] && vd[13] <= vd[15])
            thick = 13;
        else
            thick = 15;
    } else {
        thin = vd[20] <= vd[19] ? 20 : 19;
        thick = vd[22] <= vd[21] ? 22 : 21;
    }
    if (plateClass == 0)
        return {thin, vd[thin], rkOf(thin)};
    if (plateClass == 2)
        return {thick, vd[thick], rkOf(thick)};
    // Single shear turns 13, 14 and 15 into 27, 28 and 29; double shear turns 21 into 23 and 22
    // into 24. The code therefore names the thick-plate mode only, although the thin-plate mode
    // enters the value as well.
    const int code = shearPlanes == 1 ? thick + 14 : (thick == 21 ? 23 : 24);
    // Linear in w: thin 3984, thick 4967 and w = 0.5 give 4475. The characteristic value is
    // interpolated separately, since the two modes may have different divisors.
    return {code, (1 - w) * vd[thin] + w * vd[thick], (1 - w) * rkOf(thin) + w * rkOf(thick)};
}

} // namespace

int steelPlateTimberCapacity(FastenerCapacityInput in, FastenerDriverResult *result)
{
    if (!result)
        return 0;
    const PlateModes p = plateModes(in, *result, false);
    double div[kModes] = {};
    for (int c = 11; c <= 29; ++c) {
        const bool stripped = c == 12 || c == 15 || c == 20 || c == 22;
        div[c] = designDivisor(in.method, c, stripped ? 1.15 : 1.0);
    }
    const PlateChoice ch = choosePlateMode(in.shearPlanes, p.plateClass, p.w, p.value, div,
                                           in.method);
    result->plateClass = p.plateClass;
    result->gammaM = modeGammaM(in.method, ch.code);
    result->rk = ch.characteristic;
    // This rd is the mode value over its divisor and contains no k_mod.
    // steelPlateTimberDesignCapacity writes the same field, so the routine that runs last
    // determines it.
    result->rd = ch.atDesignLevel;
    result->rkEquation = ch.code;
    result->myRk = p.my;
    result->fuUsed = p.fu;
    result->fh2 = p.fh;
    result->hingeLength = p.hinge[ch.code];
    return 0;
}

int steelPlateTimberDesignCapacity(FastenerCapacityInput in, FastenerDriverResult *result)
{
    if (!result)
        return 0;
    const PlateModes p = plateModes(in, *result, true);
    double div[kModes];
    for (double &x : div)
        x = 1.0;
    // With all divisors at 1 the method has no influence, so a fixed 2 is passed. Only the
    // design-level value is used and rk in the result stays as it was.
    const PlateChoice ch = choosePlateMode(in.shearPlanes, p.plateClass, p.w, p.value, div, 2);
    result->rd = ch.atDesignLevel;
    result->rdEquation = ch.code;
    result->myRd = p.my;
    result->fuUsed = p.fu;
    result->fh2d = p.fh;
    result->plateClass = p.plateClass;
    return 0;
}

// ---- central steel plate -------------------------------------------------------------------

namespace {

struct CentralModes {
    double v[kModes];
    double my;
    double fh;
};

// Common part of both central-plate routines. factor brings the embedment strength to design level
// and is 1 for the characteristic run; alpha goes to fastenerEmbedmentValue as given.
CentralModes centralModes(bool design, double factor, double gammaMSteel, double d, int code,
                          int predrilled, int stainless, int threadedRod, int fittedBolt,
                          double alpha, double t, double rho, int material, int grade, double fu,
                          double fax)
{
    CentralModes c{};
    const double dEmb = code == VM_BOLZEN && !fittedBolt ? d + 1 : d;
    c.fh = fastenerEmbedmentValue(dEmb, code, predrilled, alpha, t, rho, material, grade, nullptr) * factor;
    c.my = johansenYieldMoment(code, d, fu, stainless, threadedRod, design);
    if (design)
        c.my /= gammaMSteel;
    auto rope = [&](double part) {
        return design ? part : part + ropeEffectContribution(code, part, fax);
    };
    const double fd = c.fh * d;
    // These are the thick-plate formulas 13 to 15 with the timber thickness t in place of u:
    // embedment alone, one hinge, two hinges. With fd = 200, t = 50 and c.my = 30000 they give
    // 10000, 4967 and 5634 N before the rope term, so mode 17 governs.
    c.v[16] = fd * t;
    c.v[17] = rope(fd * t * (std::sqrt(2 + 4 * c.my / (fd * t * t)) - 1));
    c.v[18] = rope((design ? 1.0 : 1.15) * kSqrt2 * std::sqrt(2 * c.my * fd));
    return c;
}

} // namespace

int centralSteelPlateCapacity(int method, double d, int fastenerType, int predrilled,
                              int stainless, int threadedRod, int fittedBolt, double alpha,
                              double t, double rho, int material, int grade, double fu,
                              FastenerDriverResult *result)
{
    if (!result)
        return 0;
    const CentralModes c = centralModes(false, 1.0, 1.0, d, fastenerType, predrilled, stainless,
                                        threadedRod, fittedBolt, alpha, t, rho, material, grade,
                                        fu, result->faxRk);
    double div[kModes] = {};
    double v[kModes] = {};
    for (int m = 16; m <= 18; ++m) {
        div[m] = designDivisor(method, m, m == 18 ? 1.15 : 1.0);
        v[m] = c.v[m] / div[m];
    }
    int mode;
    // Either branch ends at the smallest of the three values, and the lower code wins a tie.
    if (method != 2) {
        if (v[17] < v[16])
            mode = v[18] < v[17] ? 18 : 17;
        else
            mode = v[18] < v[16] ? 18 : 16;
    } else {
        if (v[16] <= v[17])
            mode = v[18] < v[16] ? 18 : 16;
        else
            mode = v[17] <= v[18] ? 17 : 18;
    }
    const double fd = c.fh * d;
    const double hinge[3] = {t, t * (std::sqrt(2 + c.my / (fd * t * t)) - 1),
                             2 * std::sqrt(c.my / fd)};
    result->rd = v[mode];
    result->rk = method == 2 ? v[mode] : v[mode] * div[mode];
    result->gammaM = modeGammaM(method, mode);
    result->rkEquation = mode;
    result->myRk = c.my;
    result->fuUsed = fu;
    // The timber beside a central plate is reported as member 1, whereas the outer-plate routines
    // store their embedment strength in fh2.
    result->fh1 = c.fh;
    // hinge is ordered like modes 16 to 18, so both must be changed together.
    result->hingeLength = hinge[mode - 16];
    return 0;
}

int centralSteelPlateDesignCapacity(double gammaM1, double gammaMSteel, double kmod1, double d,
                                    int fastenerType, int predrilled, int stainless,
                                    int threadedRod, int fittedBolt, double alpha, double t,
                                    double rho, int material, int grade, double fu,
                                    FastenerDriverResult *result)
{
    if (!result)
        return 0;
    // The axial capacity is passed as 0 because a design run adds no rope term. The timber factors
    // of member 1 are combined into one, while the steel factor acts on the yield moment only.
    const CentralModes c = centralModes(true, kmod1 / gammaM1, gammaMSteel, d, fastenerType,
                                        predrilled, stainless, threadedRod, fittedBolt, alpha, t,
                                        rho, material, grade, fu, 0);
    int mode = c.v[16] <= c.v[17] ? 16 : 17;
    if (c.v[18] < c.v[mode])
        mode = 18;
    result->rd = c.v[mode];
    result->myRd = c.my;
    result->rdEquation = mode;
    result->fuUsed = fu;
    result->fh1d = c.fh;
    return 0;
}
