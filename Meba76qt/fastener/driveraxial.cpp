#include "Meba76qt/fastener/driveraxial.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/driverthickness.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastener/stability.h"
#include "Meba76qt/fastener/withdrawal.h"
#include "Meba76qt/fastener/yieldmoment.h"
#include "Meba76qt/fastenertype.h"
#include "orvoextr/querschnitt/stguete.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using fastenermath::kPi;

bool isPlainSpecialNail(int kind)   // 16..24, 34..42 (without the connector nail and screw)
{
    return (kind >= 16 && kind <= 24) || (kind >= 34 && kind <= 42);
}

bool isBoltedConnector(int kind)   // toothed plates and shear plates on a bolt
{
    return kind == 26 || kind == 27 || kind == 28 || kind == 32 || kind == 33;
}

bool isScrewWithAngle(int kind)   // the screws whose axis may be inclined to the grain
{
    return (kind >= 2 && kind <= 15) || kind == 43 || kind == 44;
}

double radians(double degrees)
{
    return degrees * kPi / 180;
}

double nonNegative(double v)
{
    return v < 0 ? 0 : v;
}

double min3(double a, double b, double c)
{
    return std::min(a, std::min(b, c));
}

// A rule stops the computation: the record receives only the code.
double stopWith(FastenerDriverResult &r, int code)
{
    r.status = code;
    return 0;
}

double designValue(double rk, const FastenerDriverResult &r, const FastenerCapacityInput &in)
{
    return std::sqrt(r.kmod1 * r.kmod2) * rk / std::max(in.gammaM1, in.gammaM2);
}

// Tensile strength of the bolt steel: the grade's f_u / 1.25, or the input's f_u without grade.
double boltSteelStrength(const FastenerCapacityInput &in)
{
    return in.steelGrade >= 0 ? Get_StGuete_Data(in.steelGrade)->fu / 1.25 : in.fu;
}

// ---- without annex -------------------------------------------------------------------------

// Head pull-through parameter of nails, special nails and staples under member 1; area is the
// head area (dk^2, or d dk for a staple crown) that carries 400 N on a thin board. A board
// member of 20 mm or more is taken at rho_k 380 at most (written back).
double dinNailHeadParameter(int kind, const FastenerCapacityInput &in, double area,
                            FastenerDriverResult &r)
{
    const int m1 = in.material1;
    if (m1 == 4 || m1 == 6 || m1 == 7) {
        if (in.t1 >= 20) {
            r.rhoK1 = std::min(r.rhoK1, 380.0);
            return nailHeadPullThroughParameter(kind, in.reducedHeadPullThrough, r.rhoK1);
        }
        if (in.t1 >= 12)
            return 8;
        return 400 / area;
    }
    if (m1 == 9)
        return 15;
    return nailHeadPullThroughParameter(kind, in.reducedHeadPullThrough, r.rhoK1);
}

double dinWithdrawal(int kind, const FastenerCapacityInput &in, double rho)
{
    return nailWithdrawalParameter(kind, in.fibreSaturated, in.predrilled,
                                   in.predrillCoreDiameter, rho);
}

// Washer bearing A fc90 of a bolt of diameter d; the fallback area where the formula gives none.
double dinWasherBearing(double d, double dW, double fc90)
{
    double area = washerBearingArea(d, dW);
    if (area <= 0)
        area = std::min(dW + 60 - d, 4 * d) * dW;
    return area * fc90;
}

// ---- with annex ----------------------------------------------------------------------------

double densityFactor(double rho)   // (rho / 350)^0.8
{
    return std::pow(rho / 350, 0.8);
}

// Bearing of a washer (outer diameter D) 3 fc90 pi/4 (D^2 - (d + 1)^2).
double ec5WasherBearing(double d, double D, double fc90)
{
    return 3 * fc90 * washerAreaByDiameter(d, D);
}

// The thickness rules of SPAX screws for one member; 0 when none applies.
int spaxThicknessRule(int material, double t, double d, bool second)
{
    if (material == 6) {
        if (t < 6)
            return AXIAL_SPAX_PLYWOOD_6;
        if (t < 8)
            return AXIAL_SPAX_BOARD_8;
        return 0;
    }
    if (isBoardMaterial(material))
        return t < 8 ? AXIAL_SPAX_BOARD_8 : 0;
    if (second)
        return t < 1.2 * d ? AXIAL_SCREW_MEMBER2_12D : 0;
    if (!isMetalPlate(material) && t < 1.2 * d)
        return AXIAL_SCREW_MEMBER1_12D;
    return 0;
}

// The thickness rules of ASSY screws over both members; 0 when none applies.
int assyThicknessRule(const FastenerCapacityInput &in)
{
    const double t1 = in.t1;
    const double t2 = in.t2;
    if (in.material1 == 6 || in.material2 == 6) {
        if (t1 < 6 || t2 < 6)
            return AXIAL_ASSY_PLYWOOD_6;
        if (t1 < 8 || t2 < 8)
            return AXIAL_ASSY_BOARD_8;
    } else if (isBoardMaterial(in.material1) || isBoardMaterial(in.material2)) {
        if (t1 < 8 || t2 < 8)
            return AXIAL_ASSY_BOARD_8;
    }
    if (!isMetalPlate(in.material1) && t1 < 1.2 * in.d)
        return AXIAL_SCREW_MEMBER1_12D;
    if (t2 < 1.2 * in.d)
        return AXIAL_SCREW_MEMBER2_12D;
    return 0;
}

// rho_k of member 1 on the head side of an ASSY screw.
double assyHeadDensity(int material1, double rho1)
{
    if (material1 == 20)
        return std::min(rho1, 550.0);
    if ((material1 >= 4 && material1 <= 9) || (material1 >= -13 && material1 <= -10))
        return std::min(rho1, 380.0);
    return rho1;
}

// What one annex computation produces besides faxRk.
struct Ec5Values {
    double fax = 0;            // f_ax of the member-2 side
    double fhead = 0;
    double thread1 = 0;        // R1
    double thread2 = 0;        // R2
    double head = 0;           // H
    double length1 = 0;
    double length2 = 0;
    double kd = 0;
    bool tensileGoverns = false;
    double faxParameter = 0;
};

// ---- property codes of the compression strength perpendicular to the grain ----------------

int propertyCodeOf(int material)
{
    switch (material) {
    case 4: case 5: case 6: case 10: case 11: case 18: case 19: case 20: case -11:
        return 1;
    case 0: case 1: case 2: case 3: case 17:
        return 7;
    case 7: case 8: case 9:
        return 4;
    default:
        return -1;
    }
}

// f_c,90 (kN/m2) of a member by materialValues2; false when the table gives none.
bool memberFc90(int material, int grade, int serviceClass, int propertyCode, double t,
                double *fc90)
{
    double value = std::numeric_limits<double>::quiet_NaN();
    if (!materialValues2(material, grade, serviceClass, propertyCode, t, t, nullptr, nullptr,
                         &value, nullptr, nullptr, nullptr))
        return false;
    if (std::isnan(value))
        return false;
    *fc90 = value;
    return true;
}

bool isPenetrationType(int kind)   // nails, staples, screws 2..15, 43, 44, special nails, 45, 46
{
    return (kind >= 0 && kind <= 24) || (kind >= 34 && kind <= 46);
}

double memberKmod(int material, int grade, int serviceClass, const FastenerCapacityInput &in)
{
    double kmod = 0;
    materialKmod(material, grade, serviceClass, in.loadDurationClass, &kmod, &in.freeMaterial);
    return kmod;
}

double axialOfRules(const FastenerCapacityInput &in, double tp, double fc90,
                    FastenerDriverResult *result)
{
    return activeEc5Nad ? axialCapacityEc5(in, tp, fc90, result)
                        : axialCapacityDin(in, tp, fc90, result);
}

} // namespace

double washerBearingArea(double d, double dW)
{
    struct Row {
        double dW;
        double area;
    };
    static const Row rows[] = {{22, 390},   {28, 664},   {34, 1020},  {44, 1550},
                               {56, 2670},  {72, 4270},  {85, 6080},  {105, 9430}};
    for (const Row &row : rows)
        if (dW >= row.dW - 1 && dW <= row.dW + 1)
            return row.area;
    return kPi * dW * dW / 4 + dW * std::min(4 * d - dW, 60.0) - kPi * (d + 2) * (d + 2) / 4;
}

double axialCapacityDin(FastenerCapacityInput in, double tp, double fc90,
                        FastenerDriverResult *result)
{
    FastenerDriverResult scratch{};
    FastenerDriverResult &r = result ? *result : scratch;
    const int kind = in.fastenerType;
    const double d = in.d;
    const double dk = in.headDiameter;
    const double lef = in.threadLength;
    const double alpha = radians(in.screwAngle);
    const double sinA = std::sin(alpha);
    const double K = 4.0 / 3.0 * fastenermath::cos2(alpha) + fastenermath::sin2(alpha);
    const bool metal1 = isMetalPlate(in.material1);
    double fax = 0;
    double fhead = 0;
    bool tensileGoverns = false;

    if (kind == VM_NAGEL || isPlainSpecialNail(kind)) {
        if (in.predrilled)
            return stopWith(r, AXIAL_NAIL_PREDRILLED);
        double lefAx;
        if (kind == VM_NAGEL) {
            if (tp < 12 * d)
                return stopWith(r, AXIAL_PENETRATION_BELOW_12D);
            lefAx = std::min(tp, 20 * d);
            if (tp > 20 * d)
                r.status = AXIAL_PENETRATION_LIMITED_20D;
        } else {
            if (kind >= 16 && kind <= 18 && tp < 12 * d)
                return stopWith(r, AXIAL_PENETRATION_BELOW_12D);
            if (kind >= 19 && kind <= 24 && tp < 8 * d)
                return stopWith(r, AXIAL_PENETRATION_BELOW_8D);
            lefAx = std::min(tp, lef);
        }
        const double r1 = dinWithdrawal(kind, in, r.rhoK2) * d * lefAx;
        fhead = dinNailHeadParameter(kind, in, dk * dk, r);
        fax = std::min(r1, fhead * dk * dk);
    } else if (kind == VM_KLAMMER) {
        if (!in.resinCoated)
            return stopWith(r, AXIAL_STAPLE_NOT_RESIN_COATED);
        if (tp < 12 * d)
            return stopWith(r, AXIAL_PENETRATION_BELOW_12D);
        double lefAx = tp;
        if (tp > 20 * d) {
            r.status = AXIAL_PENETRATION_LIMITED_20D;
            lefAx = 20 * d;
        }
        const double r1 = 2 * dinWithdrawal(kind, in, r.rhoK2) * d * lefAx;   // two legs
        fhead = dinNailHeadParameter(kind, in, d * dk, r);
        fax = std::min(r1, fhead * d * dk);
        if (in.fibreSaturated > 20)
            r.status = AXIAL_STAPLE_WET_TIMBER;   // the withdrawal parameter is a third
        if (std::min(in.crownAngle1, in.crownAngle2) < 30) {
            fax *= 0.7;
            r.status = AXIAL_STAPLE_CROWN_ANGLE;
        }
    } else if (isWoodScrew(kind)) {
        const double f1 = screwWithdrawalParameter(kind, 0, 0, r.rhoK2, d);
        const double r1 = f1 * d * std::min(lef, tp) / K;
        if (metal1) {
            fax = r1;
        } else {
            fhead = woodScrewHeadPullThroughParameter(kind, in.material1, r.rhoK1, in.t1, dk,
                                                      in.washerDiameter > d ? 1 : 0);
            fax = std::min(r1, fhead * dk * dk);
        }
    } else if (kind >= 11 && kind <= 13) {   // SPAX
        const double f1 = spaxWithdrawalParameter(d);
        const double ftens = in.stainless ? spaxStainlessTensileCapacity(d)
                                          : spaxTensileCapacity(d);
        const double dkc = std::min(dk, 35.0);
        double r1;
        double r1b = 0;
        if (kind == 13) {
            r1b = f1 * d * std::min(lef, in.t1) / sinA / K;
            r1 = f1 * d * (tp / sinA) / K;
        } else {
            r1 = f1 * d * std::min(lef, tp / sinA) / K;
        }
        double other;   // the timber side against the steel
        if (metal1) {
            other = r1;
        } else {
            const bool board = isBoardMaterial(in.material1);
            fhead = board && in.t1 >= 12 && in.t1 <= 20 ? 8 : 10;
            const double r2 = fhead * dkc * dkc;
            other = kind == 13 ? std::min(std::max(r2, r1b), r1) : std::min(r1, r2);
        }
        fax = std::min(other, ftens);
        tensileGoverns = ftens < other;
        if (!metal1 && in.t1 < 1.2 * d) {
            fax = 0;
            tensileGoverns = false;
        }
    } else if (kind == 14 || kind == 15) {   // ASSY
        const double ftens = in.stainless ? assyStainlessTensileCapacity(d)
                                          : assyTensileCapacity(d, 1);
        const double dh = kind == 14 ? (in.washerDiameter > 0 ? in.washerDiameter : 0) : dk;
        const double dkc = std::min(dh, 35.0);
        const double r1 = screwWithdrawalParameter(kind, 0, 0, r.rhoK2, d) * d * (tp / sinA) / K;
        double other;
        if (metal1) {
            other = r1;
        } else {
            const bool board = isBoardMaterial(in.material1);
            if (board) {
                r.rhoK1 = 380;
                fhead = 11.552;   // 0.00008 * 380^2
            } else {
                fhead = 0.00008 * r.rhoK1 * r.rhoK1;
            }
            const double r2 = fhead * dkc * dkc;
            const double r1b = screwWithdrawalParameter(kind, 0, 0, r.rhoK1, d) * d
                               * std::min(lef, in.t1) / sinA / K;
            double head = std::max(r2, r1b);
            if (board && in.t1 >= 12 && in.t1 <= 20)
                head = std::min(head, 8 * dkc * dkc);
            other = std::min(head, r1);
        }
        fax = std::min(other, ftens);
        tensileGoverns = ftens < other;
        if (!metal1 && in.t1 < 1.2 * d) {
            fax = 0;
            tensileGoverns = false;
        }
    } else if (kind == VM_BOLZEN) {
        const double rt = kPi * d * d / 4 * boltSteelStrength(in);
        fax = std::min(dinWasherBearing(d, in.washerDiameter, fc90), rt);
        if (metal1 && !in.member1Metal)
            fax = rt;
        if (in.washerDiameter <= 0 && !metal1)
            fax = 0;
    } else if (isBoltedConnector(kind)) {
        fax = dinWasherBearing(in.listDiameter, in.washerDiameter, fc90);
    }
    // Connector nails and screws, user-defined and TOPIX screws, ring connectors, dowels and
    // plate connectors B1 keep 0.

    if ((kind >= 11 && kind <= 13) || kind == 44) {
        if (in.screwAngle < 30) {
            fax = 0;
            tensileGoverns = false;
            r.status = AXIAL_SPAX_ANGLE_30;
        }
    } else if (kind == 14 || kind == 15 || kind == 43) {
        if (in.screwAngle < 30) {
            fax = 0;
            tensileGoverns = false;
            r.status = AXIAL_ASSY_ANGLE_30;
        }
    }
    fax = nonNegative(fax);
    r.faxRk = fax;
    r.faxRd = tensileGoverns ? fax / 1.25 : designValue(fax, r, in);
    r.faxParameter = dinWithdrawal(kind, in, r.rhoK2);
    r.headParameter = fhead;
    return fax;
}

double axialCapacityEc5(FastenerCapacityInput in, double tp, double fc90,
                        FastenerDriverResult *result)
{
    FastenerDriverResult scratch{};
    FastenerDriverResult &r = result ? *result : scratch;
    const int kind = in.fastenerType;
    const bool g = fastenermath::germanAnnexActive();
    const bool metal1 = isMetalPlate(in.material1);
    const double d = in.d;
    const double d1 = in.coreDiameter;
    const double dk = in.headDiameter;
    const double dW = in.washerDiameter;
    double length = in.length;
    double lef = in.threadLength;
    if (kind == VM_ASSY_USER) {
        length = in.userAssy.length;
        lef = in.userAssy.lef;
    } else if (kind == VM_SPAX_USER) {
        length = in.userSpax.length;
        lef = in.userSpax.lef;
    }
    const double alpha = radians(in.screwAngle);
    const double sinA = std::sin(alpha);
    const double K = 1.2 * fastenermath::cos2(alpha) + fastenermath::sin2(alpha);
    const double p = std::max(length - in.t1 - in.t2, 0.0);
    const double ls = std::min(tp / sinA, std::max(0.0, lef - p));
    double rho1 = fastenermath::memberDensity(in.material1, in.grade1, in.t1, &in.freeMaterial);
    double rho2 = fastenermath::memberDensity(in.material2, in.grade2, in.t2, &in.freeMaterial);
    const double rhoEntry = r.rhoK2;
    const double rhoEntry500 = std::min(rhoEntry, 500.0);
    Ec5Values v;
    double faxRk = 0;
    bool compression = false;

    if (kind == VM_NAGEL) {
        if (g && in.predrilled)
            return stopWith(r, AXIAL_NAIL_PREDRILLED_ANNEX);
        if (tp < 8 * d)
            return stopWith(r, AXIAL_NAIL_BELOW_8D);
        v.fax = nailWithdrawalParameter(VM_NAGEL, 0, 0, 0, rhoEntry);   // 20e-6 min(rho, 500)^2
        v.thread2 = v.fax * d * tp;
        v.fhead = nailHeadPullThroughParameter(VM_NAGEL, in.reducedHeadPullThrough, rho1);
        v.head = v.fhead * dk * dk;
        if (tp < 12 * d) {
            const double f = tp / (4 * d) - 2;
            v.thread2 *= f;
            v.head *= f;
        }
        v.length2 = tp;
        if (metal1)
            v.head = v.thread2;
        faxRk = std::min(v.thread2, v.head);
        v.faxParameter = dinWithdrawal(kind, in, rho2);
    } else if (isPlainSpecialNail(kind)) {
        if (tp < 6 * d)
            return stopWith(r, AXIAL_SPECIAL_NAIL_BELOW_6D);
        v.fax = dinWithdrawal(kind, in, rho2);
        v.thread2 = v.fax * d * ls;
        v.fhead = nailHeadPullThroughParameter(kind, in.reducedHeadPullThrough, rho1);
        v.head = v.fhead * dk * dk;
        if (ls < 8 * d)
            v.thread2 *= ls / (2 * d) - 3;
        v.length2 = ls;
        if (metal1)
            v.head = v.thread2;
        faxRk = std::min(v.thread2, v.head);
        v.faxParameter = v.fax;
    } else if (kind == VM_KLAMMER) {
        if (g) {
            if (tp < 12 * d)
                return stopWith(r, AXIAL_STAPLE_BELOW_12D);
            const int m1 = in.material1;
            if ((m1 == 4 && in.t1 < 8)
                || ((m1 == 6 || m1 == 8 || m1 == 10 || m1 == 11 || m1 == 20) && in.t1 < 6))
                return 0;   // thin board: no capacity, no code
            const double l = std::min(20 * d, std::max(0.0, lef - p));
            const bool resin = in.resinCoated && in.crownAngle1 > 29.9 && in.crownAngle2 > 29.9;
            if (resin) {
                v.fax = 40e-6 * rhoEntry500 * rhoEntry500;
                const double r2 = std::min(rho2, 500.0);
                v.faxParameter = in.predrilled ? 0 : 40e-6 * r2 * r2;
                if (in.predrillCoreDiameter)
                    v.faxParameter *= 0.7;
            } else {
                v.fax = dinWithdrawal(VM_KLAMMER, in, rhoEntry);
                v.faxParameter = dinWithdrawal(VM_KLAMMER, in, rho2);
            }
            v.thread2 = 2 * v.fax * d * l;   // two legs
            v.fhead = nailHeadPullThroughParameter(VM_KLAMMER, in.reducedHeadPullThrough, rho1);
            v.head = 2 * v.fhead * dk * d;
            if (std::min(in.crownAngle1, in.crownAngle2) < 30) {
                v.thread2 *= 0.7;
                v.head *= 0.7;
            }
            v.length2 = l;
            if (metal1)
                v.head = v.thread2;
            faxRk = std::min(v.thread2, v.head);
        }
        if (in.fibreSaturated > 20)
            r.status = AXIAL_STAPLE_WET_TIMBER;
    } else if (isWoodScrew(kind)) {
        if (tp < 6 * d)
            return stopWith(r, AXIAL_WOOD_SCREW_BELOW_6D);
        // A thread that does not reach member 2 (ls = 0) carries nothing there; the formula's
        // ls^-0.1 would make 0 x infinity of it.
        if (ls > 0)
            v.fax = 0.52 * std::pow(d, -0.5) * std::pow(ls, -0.1) * std::pow(rho2, 0.8);
        double kd = 1;
        const double ratio = d1 / d;
        if (d >= 5.9 && d <= 12.1 && ratio >= 0.6 && ratio <= 0.751) {
            kd = std::min(d / 8, 1.0);
            v.kd = kd;
        }
        v.thread2 = v.fax * d * ls * kd / K;
        if (dW <= d) {
            v.fhead = woodScrewHeadPullThroughParameter(kind, in.material1, rho1, in.t1, dk, 0);
            v.head = v.fhead * dk * dk;
        } else {
            v.head = ec5WasherBearing(d, dW, fc90);
        }
        v.length2 = ls;
        if (metal1)
            v.head = v.thread2;
        faxRk = std::min(v.thread2, v.head);
    } else if (isSpaxScrew(kind)) {
        int rule = spaxThicknessRule(in.material1, in.t1, d, false);
        if (!rule)
            rule = spaxThicknessRule(in.material2, in.t2, d, true);
        if (rule)
            return stopWith(r, rule);
        if (in.screwAngle < 15)
            return stopWith(r, AXIAL_SPAX_ANGLE_15);
        if (in.screwAngle < 30)
            return stopWith(r, AXIAL_SPAX_ANGLE_30);
        v.fax = screwWithdrawalParameter(kind, 0, 0, rho2, d);
        v.thread2 = densityFactor(rho2) * v.fax * d * ls / K;
        const bool board = isBoardMaterial(in.material1);
        const double rho1h = board ? std::min(rho1, 380.0) : rho1;
        if (kind == 13) {
            v.length1 = lef - tp / sinA;
            v.thread1 = densityFactor(rho1) * v.fax * d * v.length1 / K;
        }
        const double dh = kind == 12 ? dk : std::max(dW, dk);
        const double dhc = std::min(dh, 32.0);
        if (kind == VM_SPAX_USER)
            v.fhead = spaxHeadPullThroughWasher(kind, in.userSpax.headType, dk, d, dW, in.t1,
                                                in.material1);
        else
            v.fhead = woodScrewHeadPullThroughParameter(kind, in.material1, rho1h, in.t1, dk,
                                                        dW > dk ? 1 : 0);
        v.head = densityFactor(rho1h) * v.fhead * dhc * dhc;
        if (in.t1 / std::min(std::max(dk, dW), 32.0) >= 3)
            v.head *= 1.3;
        if (board && in.t1 < 12)
            v.head = std::min(v.head, 400.0);
        if (dk < 1.8 * d1)
            v.head = 0;
        const double ft = in.stainless ? spaxStainlessTensileCapacity(d)
                                       : spaxTensileCapacity(d);
        v.length2 = ls;
        v.tensileGoverns = ft < v.thread2;
        faxRk = metal1 ? std::min(v.thread2, ft)
                       : min3(std::max(v.head, v.thread1), v.thread2, ft);
        compression = true;
    } else if (isAssyScrew(kind)) {
        if (int rule = assyThicknessRule(in))
            return stopWith(r, rule);
        if (in.screwAngle < 30)
            return stopWith(r, AXIAL_ASSY_ANGLE_30);
        rho1 = std::min(rho1, 590.0);
        rho2 = std::min(rho2, 590.0);
        const double rho1h = assyHeadDensity(in.material1, rho1);
        v.fax = assyWithdrawalParameter(d);
        const double kax = in.screwAngle >= 45 ? 1 : 0.3 + 0.7 * in.screwAngle / 45;
        v.thread2 = kax * densityFactor(rho2) * v.fax * d * ls;
        v.length1 = (in.t1 - (length - lef)) / sinA;
        v.thread1 = kax * densityFactor(rho1) * v.fax * d * v.length1;
        const double dhc = std::min(std::max(dW, dk), 32.0);
        v.fhead = assyHeadPullThroughWasher(dk, dW, d, in.t1, in.material1);
        v.head = densityFactor(rho1h) * v.fhead * dhc * dhc;
        if (isBoardMaterial(in.material1) && in.t1 < 12)
            v.head = std::min(v.head, 400.0);
        if (dk < 1.8 * d1)
            v.head = 0;
        const double ft = in.stainless ? assyStainlessTensileCapacity(d)
                                       : assyTensileCapacity(d, 1);
        v.length2 = ls;
        v.tensileGoverns = ft < v.thread2;
        faxRk = metal1 ? std::min(v.thread2, ft)
                       : min3(std::max(v.head, v.thread1), v.thread2, ft);
        compression = true;
    } else if (kind == VM_SIMPSON_CNA) {
        v.length2 = ls;
        if (metal1) {
            const double l = ls;
            v.fax = std::min((1.5 * d / l + 1) * 6.125 * rhoEntry / 350,
                             (10.92 - 0.0158 * d - 0.0968 * l) * std::pow(rhoEntry / 320, 2));
            faxRk = v.fax * d * l;
        }
        v.thread2 = v.head = faxRk;
    } else if (kind == VM_SIMPSON_CSA) {
        v.length2 = ls;
        if (metal1) {
            v.fax = d >= 4.1 ? 15 : 13.8;
            faxRk = v.fax * d * ls;
        }
        v.thread2 = v.head = faxRk;
    } else if (kind == VM_BOLZEN) {
        const double D = metal1 ? std::min(4 * d, 12 * in.t1) : dW;
        v.head = ec5WasherBearing(d, D, fc90);
        const double rt = kPi * d * d / 4 * boltSteelStrength(in);
        faxRk = std::min(v.head, rt);
    } else if (isBoltedConnector(kind)) {
        v.head = ec5WasherBearing(in.listDiameter, dW, fc90);
        faxRk = v.head;
    }
    // TOPIX screws, ring connectors, dowels and plate connectors B1 keep 0.

    double groupFactor = 1;
    if (((kind >= 2 && kind <= 15) || kind == 43 || kind == 44) && in.groupReduction
        && in.fastenerCount >= 1) {
        const double n = in.fastenerCount;
        groupFactor = std::pow(n, 0.9) / n;
        faxRk *= groupFactor;
    }
    faxRk = nonNegative(faxRk);
    if (result) {
        r.rhoK1 = rho1;
        r.rhoK2 = rho2;
        r.axialHeadParameter = v.fhead;
        r.headParameter = v.fhead;
        r.threadCapacity1 = nonNegative(v.thread1);
        r.threadCapacity2 = nonNegative(v.thread2);
        r.headCapacity = nonNegative(v.head);
        r.threadLength1 = v.length1;
        r.threadLength2 = v.length2;
        r.axialCapacity = faxRk;
        r.faxRk = faxRk;
        r.faxRd = designValue(faxRk, r, in);
        r.faxParameter = v.faxParameter;
        r.kd = v.kd;
        r.withdrawalParameter = v.fax;
        r.withdrawalParameterCopy = v.fax;
        r.axialUnitFactor = 1;
        r.groupFactor = groupFactor;
        r.tensileGoverns = v.tensileGoverns ? 1 : 0;
        if (compression)
            fullThreadScrewCompression(in, result);
    }
    return faxRk;
}

void startDriverRecord(const FastenerCapacityInput &in, FastenerDriverResult *result)
{
    if (!result)
        return;
    clearDriverResult(result);
    fastenerMessageCount1 = 0;
    fastenerMessageCount2 = 0;
    const FREE_MATERIAL *fm = &in.freeMaterial;
    result->rhoK1 = fastenermath::memberDensity(in.material1, in.grade1, in.t1, fm);
    result->rhoK2 = fastenermath::memberDensity(in.material2, in.grade2, in.t2, fm);
}

void memberKmodValues(const FastenerCapacityInput &in, FastenerDriverResult *result)
{
    if (!result)
        return;
    FastenerDriverResult &r = *result;
    const bool metal1 = isMetalPlate(in.material1);
    const bool metal2 = isMetalPlate(in.material2);
    if (!in.computeKmod && in.kmodGiven >= 1e-7) {
        r.kmod1 = r.kmod2 = in.kmodGiven;
        return;
    }
    if (!metal2)
        r.kmod2 = memberKmod(in.material2, in.grade2, in.serviceClass2, in);
    r.kmod1 = metal1 ? r.kmod2 : memberKmod(in.material1, in.grade1, in.serviceClass1, in);
    if (metal2)
        r.kmod2 = r.kmod1;
}

bool memberCompressionFc90(const FastenerCapacityInput &in, int member, double *fc)
{
    const int material = member == 1 ? in.material1 : in.material2;
    if (isMetalPlate(material))
        return false;
    double value = 0;
    bool has = false;
    if (material == MAT_FREI || material == -999) {
        // user-defined values: f_c,90,k of the free material record
        value = 1000 * in.freeMaterial.fc90k;
        has = true;
    } else if (member == 1) {
        has = memberFc90(in.material1, in.grade1, in.serviceClass1,
                         std::max(propertyCodeOf(in.material1), 0), in.t1, &value);
    } else {
        const int code1 = isMetalPlate(in.material1) ? -1 : propertyCodeOf(in.material1);
        int code2 = propertyCodeOf(in.material2);
        if (code2 < 0)
            code2 = std::max(code1, 0);
        has = memberFc90(in.material2, in.grade2, in.serviceClass2, code2, in.t2, &value);
    }
    if (has && fc)
        *fc = value;
    return has;
}

double axialPointSidePenetration(const FastenerCapacityInput &in, double rhoK1, double rhoK2)
{
    double tp = in.t2;
    if (isPenetrationType(in.fastenerType))
        thicknessReductionFactor(in.fastenerType, in.fu, in.shearPlanes, in.d, in.length,
                                 in.screwAngle, 0, in.stainless, in.threadedRod, 0, in.t1, in.t2,
                                 rhoK1, rhoK2, in.material1, in.material2, in.grade1, in.grade2,
                                 &in.userEmbedment, nullptr, &tp, nullptr, nullptr, nullptr,
                                 nullptr);
    return tp;
}

void applyPenetrationGeometry(FastenerCapacityInput &in, double penetration, double *t1e,
                              double *t2e)
{
    in.boltDiameter = in.d;
    in.headDiameter = std::max(in.headDiameter, in.d);
    const double s = std::sin(in.screwAngle * kPi / 180);
    const bool specialNail = isSpecialNail(in.fastenerType);
    double e1 = in.t1;
    double e2 = in.t2;
    if (in.shearPlanes == 1) {
        e2 = std::min(in.t2, penetration);
        if (!(specialNail && e2 > in.length) && in.length * s > in.t1 + e2)
            in.length = (in.t1 + e2) / s;
    } else if (in.shearPlanes == 2) {
        if (!(specialNail && in.t2 > in.length) && penetration < in.t1 / s) {
            in.length -= in.t1 / s - penetration;
            e1 = penetration;
        }
    }
    in.threadLength = std::min(in.threadLength, in.length);
    fastenermath::store(t1e, e1);
    fastenermath::store(t2e, e2);
}

int fastenerAxialCapacity(FastenerCapacityInput in, FastenerDriverResult *result)
{
    if (!result)
        return 0;
    FastenerDriverResult &r = *result;
    startDriverRecord(in, result);
    r.gammaM = 1.0;
    r.gammaMConnector = 1.0;

    const bool metal1 = isMetalPlate(in.material1);
    memberKmodValues(in, result);

    const int kind = in.fastenerType;
    if (!isScrewWithAngle(kind))
        in.screwAngle = 90.0;
    if (isPenetrationType(kind) && in.d > 0 && in.length > 0) {
        thicknessReductionFactor(kind, in.fu, in.shearPlanes, in.d, in.length, in.screwAngle,
                                 in.predrilled, in.stainless, 0, 0, in.t1, in.t2, r.rhoK1,
                                 r.rhoK2, in.material1, in.material2, in.grade1, in.grade2,
                                 &in.userEmbedment, nullptr, &r.penetration, &r.penetrationKind,
                                 nullptr, &r.t1Req, &r.t2Req);
        applyPenetrationGeometry(in, r.penetration, nullptr, nullptr);
    }

    // f_c,90 of the member under a washer (kN/m2); a member without a value is left out.
    double fc1 = 0;
    const bool has1 = memberCompressionFc90(in, 1, &fc1);
    double fc2 = 0;
    bool has2 = false;
    if (in.shearPlanes == 1 || metal1)
        has2 = memberCompressionFc90(in, 2, &fc2);
    double fc = 0;
    if (metal1)
        fc = has2 ? fc2 : 0;
    else if (in.shearPlanes == 1)
        fc = has1 && has2 ? std::min(fc1, fc2) : has1 ? fc1 : has2 ? fc2 : 0;
    else
        fc = has1 ? fc1 : 0;
    const double fc90 = fc / 1000;

    const double tp = axialPointSidePenetration(in, r.rhoK1, r.rhoK2);
    r.faxRk = axialOfRules(in, tp, fc90, result);
    if (in.resultsInKN) {
        r.faxRk /= 1000;
        r.faxRd /= 1000;
    }
    return 0;
}

double axialRopeEffect(FastenerCapacityInput in, double baseValue, double tp, double fc90,
                       FastenerDriverResult *result)
{
    const int kind = in.fastenerType;
    // Whether a share applies at all: the member pairs, families and rules that count an axial
    // capacity (gypsum plasterboard, LVL on steel, predrilled nails, plain staples: none).
    if (!axialLoadPermitted(kind, in.resinCoated, in.predrilled, 0, in.material1,
                            in.material2))
        return 0.0;
    const bool annex = activeEc5Nad != nullptr;
    double s = 0;
    bool sixTenths = false;   // the connector nail under an annex: 0.6 F
    if (isScrewWithAngle(kind) || isTopixScrew(kind)) {
        s = 1.0;
    } else if (isBoltedConnector(kind) || kind == VM_BOLZEN) {
        s = 0.25;
    } else if (kind == VM_KLAMMER || kind == VM_NAGEL) {
        s = annex ? 0.15 : 0.5;
    } else if (kind == VM_SIMPSON_CNA) {
        s = 0.5;
        sixTenths = annex;
    } else if (kind == VM_SIMPSON_CSA) {
        s = annex ? 0.4 : 0.5;
    } else if (isSpecialNail(kind)) {
        s = 0.5;
    }
    // Ring connectors, dowels, plate connectors B1 and other codes were refused above.
    if (s <= 0)
        return 0.0;

    const double F = axialOfRules(in, tp, fc90, result);
    double value;
    if (sixTenths)
        value = 0.6 * F;
    else
        value = F / 4 > s * baseValue ? s * baseValue : F / 4;
    if (result)
        result->ropeEffect = value;
    return value;
}
