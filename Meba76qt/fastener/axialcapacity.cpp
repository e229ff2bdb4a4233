#include "Meba76qt/fastener/axialcapacity.h"

#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/cltspacings.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastener/withdrawal.h"
#include "Meba76qt/fastener/yieldmoment.h"
#include "Meba76qt/fastenertype.h"
#include "orvoextr/querschnitt/stguete.h"

#include <algorithm>
#include <cmath>

using fastenermath::cos2;
using fastenermath::germanAnnexActive;
using fastenermath::kDegree;
using fastenermath::kPi;
using fastenermath::sin2;
using fastenermath::store;

namespace {

void storeMessage(int *out, int code)
{
    if (out)
        *out = code;
}

bool isClt(const KOLP_AUFBAU *layup, int material)
{
    return layup && material == MAT_BRETTSPERRHOLZ;
}

// Withdrawal parameter of the Simpson connector nails and screws.
double simpsonWithdrawalParameter(int type, double d, double l, double rho)
{
    if (type == VM_SIMPSON_CNA)
        return std::min((1.5 * d / l + 1) * 6.125 * rho / 350,
                        (10.92 - 0.0158 * d - 0.0968 * l) * rho * rho / (320.0 * 320.0));
    return d >= 4.1 ? 15 : 13.8;
}

// The limit of the nail approvals in the CLT panel: f_ax below 5e-5 rho^2 - 0.001 counts nothing.
bool belowCltNailLimit(double fax, double rho)
{
    return fax < 5e-5 * rho * rho - 0.001;
}

// Number of layers the stretch from..to reaches.
int layersReached(const KOLP_AUFBAU *layup, double from, double to)
{
    int count = 0;
    double top = 0;
    const int n = std::max(0, std::min<int>(layup->anz_schichten, KOLP_MAX_SCHICHTEN));
    for (int i = 0; i < n; ++i) {
        const double bottom = top + layup->schicht[i].d;
        if (bottom > from && top < to)
            ++count;
        top = bottom;
    }
    return count;
}

// Special nails in the CLT panel of the layup kinds 0, 1, 2, 9 and 21 after the panel's
// assessments: F = 14 d^0.6 l.
double cltSpecialNailWithdrawal(const KOLP_AUFBAU *layup, int type, int predrilled, int holeFlag,
                                double d, double l, double rho, double startDepth,
                                double tipDepth, double *fax, int *message)
{
    const int kind = layup->hersteller;
    *fax = type == VM_SIMPSON_CNA || type == VM_SIMPSON_CSA
               ? simpsonWithdrawalParameter(type, d, l, rho)
               : nailWithdrawalParameter(type, 0, predrilled, holeFlag, rho);
    if (kind == 2) {
        if (*fax < 4.5) {
            *message = 136;
            return 0;
        }
        if (l < 8 * d) {
            *message = 135;
            return 0;
        }
        return 14 * std::pow(d, 0.6) * l;
    }
    const double k = (kind == 0 || kind == 9) && d < 6 ? 0.8 : 1.0;
    double f = 0;
    if (*fax >= 5e-5 * rho * rho - 0.001)
        f = 14 * std::pow(d, 0.6) * l * k;
    else
        *message = 133;
    if ((kind == 0 || kind == 9) && layersReached(layup, startDepth, tipDepth) < 3)
        *message = 137;
    return f;
}

double stapleCrownFactor(int type, double crownAngle)
{
    return type == VM_KLAMMER && germanAnnexActive() && crownAngle < 30 ? 0.7 : 1.0;
}

// Staple withdrawal of the German annex: two legs over l' = min(l, 20 d), reduced below 12 d.
double stapleWithdrawal(int wet, double d, double l, double rho, double *fax)
{
    *fax = nailWithdrawalParameter(VM_KLAMMER, wet, 0, 0, rho);
    const double lr = std::min(l, 20 * d);
    double f = 2 * *fax * d * lr;
    if (lr < 12 * d)
        f *= lr / (4 * d) - 2;
    return f;
}

} // namespace

double memberWithdrawalCapacity(int fastenerType, int material, double rho, int wetInstallation,
                                int predrilled, int holeFlag, double d, double innerDiameter,
                                double effectiveLength, double axisGrainAngle,
                                int resinCoatedStaple, double crownAngle, int userFlag,
                                double *outFax)
{
    const int type = fastenerType;
    const double l = effectiveLength;
    const double e = axisGrainAngle;
    const bool clt = material == MAT_BRETTSPERRHOLZ;
    double fax = 0;
    double f = 0;
    if (type == VM_NAGEL) {
        if (!predrilled && !holeFlag) {
            fax = nailWithdrawalParameter(0, wetInstallation, 0, 0, rho);
            f = fax * d * l;
            if (l < 12 * d)
                f *= l / (4 * d) - 2;
        }
    } else if (type == VM_KLAMMER) {
        if (!germanAnnexActive()) {
            f = 0;
        } else if (!resinCoatedStaple || crownAngle <= 29.9) {
            f = stapleWithdrawal(wetInstallation, d, l, rho, &fax);
        } else {
            fax = nailWithdrawalParameter(19, wetInstallation ? 30 : 0, 0, 0, rho);
            const double lr = std::min(l, 20 * d);
            f = 2 * fax * d * lr;
            if (lr < 8 * d)
                f *= lr / (2 * d) - 3;
        }
    } else if (type == VM_SIMPSON_CNA || type == VM_SIMPSON_CSA) {
        fax = simpsonWithdrawalParameter(type, d, l, rho);
        f = clt && belowCltNailLimit(fax, rho) ? 0 : fax * d * l;
    } else if (isSpecialNail(type)) {
        fax = nailWithdrawalParameter(type, 0, predrilled, holeFlag, rho);
        f = fax * d * l;
        if (l < 8 * d)
            f *= l / (2 * d) - 3;
        if (clt && belowCltNailLimit(fax, rho))
            f = 0;
    } else if (isWoodScrew(type)) {
        const double denominator = sin2(e * kDegree) + 1.2 * cos2(e * kDegree);
        if (std::fabs(denominator) > 1e-5 && d > 0 && l > 0) {
            f = 0.52 * std::pow(d, -0.5) * std::pow(l, -0.1) * std::pow(rho, 0.8) * d * l
                / denominator;
            const double ratio = innerDiameter / d;
            if (ratio >= 0.6 && ratio <= 0.751 && d > 5.9 && d < 12.1)
                f *= std::min(d / 8, 1.0);
        }
        fax = 0;
    } else if (isAssyScrew(type) || isSpaxScrew(type)) {
        const bool assy = isAssyScrew(type);
        fax = assy ? assyWithdrawalParameter(d) : spaxWithdrawalParameter(d);
        double r = rho;
        if (assy) {
            r = std::min(rho, 590.0);
            if (e < 45)
                fax *= 0.3 + 0.7 * e / 45;
        }
        f = l * std::min(d, 32.0) * fax * std::pow(r / 350, 0.8);
    } else if (isTopixScrew(type)) {
        const double r = std::min(rho, 590.0);
        double ra = 350;
        if (material == MAT_BAUBUCHE_GL75 || material == MAT_BAUBUCHE_PLATTE)
            ra = 730;
        else if (material == MAT_OSB)
            ra = 600;
        const bool lvl = material == MAT_FURNIERSCHICHTHOLZ;
        const double c = lvl ? sin2(e * kDegree) + 1.5 * cos2(e * kDegree) : 1.0;
        const double k = e >= 44 && e < 91 ? 1.0 : (lvl ? 0.5 + 0.5 * e / 45 : 0.3 + 0.7 * e / 45);
        fax = userFlag ? topixWithdrawalParameterHigh(d, material, predrilled)
                       : topixWithdrawalParameter(d, material, predrilled);
        f = material == MAT_OSB && rho < 549 ? 0 : l * d * k * fax * std::pow(r / ra, 0.8) / c;
    }
    f = std::max(f, 0.0) * stapleCrownFactor(type, crownAngle);
    store(outFax, fax);
    return f;
}

double fastenerWithdrawalCapacity(int fastenerType, const KOLP_AUFBAU *layup, int material,
                                  int grade, int wetInstallation, int resinCoatedStaple,
                                  double crownAngle, double, int predrilled, int holeFlag,
                                  double d, double innerDiameter, double tipDepth,
                                  double threadLength, double startDepth, double endDepth,
                                  double axisGrainAngle, int userFlag, double *outFax,
                                  double *outLength, int *outMessage)
{
    storeMessage(outMessage, 0);
    store(outFax, 0);
    store(outLength, 0);
    if (tipDepth < 0.1 || threadLength < 0.1 || endDepth - startDepth < 0.1
        || isMetalPlate(material))
        return 0;
    const bool clt = isClt(layup, material);
    double rho;
    if (clt) {
        const double s = std::sin(axisGrainAngle * kDegree);
        rho = cltMeanDensity(layup, s * startDepth, s * endDepth);
    } else {
        rho = fastenermath::memberDensity(material, grade, tipDepth);
    }
    double l;
    if (endDepth > tipDepth) {
        const double start = std::max(startDepth, 0.0);
        l = start > tipDepth - threadLength ? tipDepth - start : threadLength;
    } else {
        l = std::min(endDepth, tipDepth) - std::max({startDepth, 0.0, endDepth - threadLength});
    }
    store(outLength, l);
    const int kind = clt ? layup->hersteller : -1;
    if (clt && isSpecialNail(fastenerType)
        && (kind == 0 || kind == 1 || kind == 2 || kind == 9 || kind == 21)) {
        double fax = 0;
        int message = 0;
        double f = cltSpecialNailWithdrawal(layup, fastenerType, predrilled, holeFlag, d, l, rho,
                                            startDepth, tipDepth, &fax, &message);
        storeMessage(outMessage, message);
        store(outFax, fax);
        return f * stapleCrownFactor(fastenerType, crownAngle);
    }
    return memberWithdrawalCapacity(fastenerType, material, rho, wetInstallation, predrilled,
                                    holeFlag, d, innerDiameter, l, axisGrainAngle,
                                    resinCoatedStaple, crownAngle, userFlag, outFax);
}

double screwBucklingCapacity(const KOLP_AUFBAU *layup, int fastenerType, int stainless, double d,
                             double innerDiameter, double densityDepth, double effectiveLength,
                             double axisGrainAngle)
{
    const bool assy = isAssyScrew(fastenerType);
    if (!assy && !isSpaxScrew(fastenerType))
        return 0;
    const double rho = cltMeanDensity(layup, 0, densityDepth);
    const double fy = stainless == 1 ? 500 : 1000;
    const double d1 = innerDiameter;
    const double e = axisGrainAngle;
    const double npl = kPi * d1 * d1 / 4 * fy;
    // Foundation modulus of the screw approvals, c_h = (0.19 + 0.012 d) rho (90 + e) / 180.
    const double ch = (0.19 + 0.012 * d) * rho * (90 + e) / 180;
    const double nki = std::sqrt(ch * 210000 * kPi * std::pow(d1, 4) / 64);
    double kappa = 1;
    if (nki > 0) {
        const double lambda = std::sqrt(npl / nki);
        if (lambda > 0.2) {
            const double k = 0.5 * (1 + 0.49 * (lambda - 0.2) + lambda * lambda);
            kappa = 1 / (k + std::sqrt(k * k - lambda * lambda));
        }
    } else {
        kappa = 0;
    }
    const double nb = kappa * npl;
    const double l = effectiveLength;
    double withdrawal;
    if (assy) {
        withdrawal = d * l * assyWithdrawalParameter(d);
    } else {
        withdrawal = spaxWithdrawalParameter(d) * d * l
                     / (1.2 * cos2(e * kDegree) + std::pow(rho / 350, 0.8) * sin2(e * kDegree));
    }
    return std::min(withdrawal, nb);
}

double fastenerTensileCapacity(int fastenerType, int assyThread, double d, int stainless,
                               int steelGrade, double fuk)
{
    const int type = fastenerType;
    if (isAssyScrew(type))
        return stainless ? assyStainlessTensileCapacity(d)
                         : assyTensileCapacity(d, type != VM_ASSY_USER || assyThread == 2);
    if (isSpaxScrew(type))
        return stainless ? spaxStainlessTensileCapacity(d) : spaxTensileCapacity(d);
    if (isTopixScrew(type))
        return stainless ? topixStainlessTensileCapacity(type, d) : topixTensileCapacity(type, d);
    if (type == VM_SIMPSON_CNA)
        return d < 3.2 ? 4500 : d < 3.8 ? 6500 : d < 4.1 ? 7500 : 17000;
    if (type == VM_SIMPSON_CSA)
        return d >= 4.1 ? 4900 : 3500;
    const double area = kPi * d * d / 4;
    if (type == VM_BOLZEN) {
        const StGuete *grade = Get_StGuete_Data(steelGrade);
        return grade ? grade->fu / 1.25 * area : 0;
    }
    return fuk / 1.25 * area * (type == VM_KLAMMER ? 2 : 1);
}

double fastenerHeadPullThrough(int fastenerType, int material, int grade, double thickness,
                               int productSetting, double d, double headDiameter,
                               double innerDiameter, int washerFlag, int wetInstallation,
                               double crownAngle, double *outValue, int *outMessage)
{
    storeMessage(outMessage, 0);
    const int type = fastenerType;
    double t = thickness;
    double rho = fastenermath::memberDensity(material, grade, thickness);
    const bool clt = material == MAT_BRETTSPERRHOLZ;
    if (clt) {
        rho = std::min(rho, 500.0);
        t *= 3;
    }
    const double dh = std::min(headDiameter, 32.0);
    const bool spax = isSpaxScrew(type), topix = isTopixScrew(type), assy = isAssyScrew(type);
    if (spax || topix || assy) {
        if (spax) {
            if (isBoardMaterial(material))
                rho = std::min(rho, 380.0);
        } else if (material == MAT_LAUBHOLZ || material == MAT_KERTO_S || material == MAT_KERTO_Q
                   || material == MAT_STEICO_LVL) {
            rho = std::min(rho, 590.0);
        } else if (material == MAT_BAUBUCHE_GL75 || material == MAT_BAUBUCHE_PLATTE) {
            rho = std::min(rho, 730.0);
        } else if (material == MAT_POLLMEIER_LVL_S) {
            rho = std::min(rho, 550.0);
        } else if (isBoardMaterial(material)) {
            rho = std::min(rho, 380.0);
        }
    }
    double fhead = 0;
    if (spax)
        fhead = spaxHeadPullThroughParameter(type, productSetting, dh, innerDiameter, washerFlag,
                                             t, material);
    else if (topix)
        fhead = topixHeadPullThroughParameter(type, productSetting, dh, innerDiameter,
                                              washerFlag, t, material);
    else if (assy)
        fhead = assyHeadPullThroughParameter(dh, innerDiameter, t, material);
    else if (isWoodScrew(type))
        fhead = woodScrewHeadPullThroughParameter(type, material, rho, t, headDiameter,
                                                  washerFlag);
    else if (isNail(type) || type == VM_KLAMMER)
        fhead = nailHeadPullThroughParameter(type, wetInstallation, rho);

    double f;
    const bool special = isSpecialNail(type);
    if (clt && isNail(type)) {
        if (fhead < 1e-4 * rho * rho - 0.001)
            fhead = 0;
        storeMessage(outMessage, 1023);
        f = fhead * dh * dh;
    } else if (special) {
        const bool panel = material == MAT_OSB || material == MAT_SPERRHOLZ
                           || material == MAT_SPANPLATTE || material == MAT_KERTO_S
                           || material == MAT_KERTO_Q || material == MAT_POLLMEIER_LVL_S;
        if (panel) {
            if (t <= 19.99)
                fhead = t > 11.99 ? 8 : 400 / (dh * dh);
            else
                fhead = nailHeadPullThroughParameter(
                    type >= VM_SONDERNAGEL_1D && type <= VM_SONDERNAGEL_3F ? 18 : type,
                    wetInstallation, 380);
        }
        f = fhead * dh * dh;
    } else if (spax || topix || assy) {
        if (spax && t / dh >= 3)
            fhead *= 1.3;
        f = fhead * dh * dh * std::pow(rho / 350, 0.8);
        if ((spax || topix) && isBoardMaterial(material) && t < 12)
            f = std::min(f, 400.0);
    } else if (type == VM_KLAMMER) {
        f = 2 * fhead * dh * d;
    } else {
        f = fhead * dh * dh;
    }
    store(outValue, fhead);
    return f * stapleCrownFactor(type, crownAngle);
}

double washerBearingCapacity(int material, double fc90k, double plateThickness, double d,
                             double washerDiameter)
{
    const double dw =
        isMetalPlate(material) ? std::min(4 * d, 12 * plateThickness) : washerDiameter;
    // A washer no wider than the hole bears nothing (never a negative capacity).
    return std::max(0.0, 3 * fc90k * kPi / 4 * (dw * dw - (d + 1) * (d + 1)));
}

double washerBearingCapacityOfMember(const KOLP_AUFBAU *layup, int material, int direction,
                                     double d, double washerDiameter)
{
    if (!layup)
        return 0;
    const int n = std::max(0, std::min<int>(layup->anz_schichten, KOLP_MAX_SCHICHTEN));
    const KOLP_SCHICHT *layer = nullptr;
    for (int i = 0; i < n && !layer; ++i)
        if (layup->schicht[i].richtung == direction)
            layer = &layup->schicht[i];
    if (!layer)
        return 0;
    const double fc90 = materialFc90k(layer->material, layer->guete, direction, 1) / 1000;
    return washerBearingCapacity(material, fc90, washerDiameter, d, washerDiameter);
}
