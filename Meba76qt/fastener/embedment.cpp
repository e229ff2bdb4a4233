#include "Meba76qt/fastener/embedment.h"

#include "Meba76qt/fastenertype.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>

#include "Meba76qt/fastener/fastenermath.h"

using namespace fastenermath;

namespace {

bool isNailLike(int type)   // nails, staples, special nails, Simpson
{
    return type == VM_NAGEL || type == VM_KLAMMER || isSpecialNail(type);
}

bool isProductScrew(int type)
{
    return isSpaxScrew(type) || isAssyScrew(type) || isTopixScrew(type);
}

double k90Base(int material)
{
    switch (material) {
    case 0: case 2: case 3: case -10:
        return 1.35;
    case 1: case 17:
        return 0.90;
    case 10: case 11: case 20:
        return 1.15;
    case 13: case 18: case 19: case -11: case -12: case -13:
        return 1.30;
    default:
        return 0;
    }
}

// f_h,0,k of a bolt-like fastener over the angle factor.
double angled(double f0, double k90, double alpha)
{
    return f0 / (cos2(alpha) + k90 * sin2(alpha));
}

// The DIN 1052 rule 12.3(4): k90 = 1 for d <= 8.00001 without annex (notice 1008).
double dinK90(double d, double k90, int *code)
{
    if (!activeEc5Nad && d <= 8.00001) {
        *code = EMBEDMENT_DIN_K90_ONE;
        return 1.0;
    }
    return k90;
}

} // namespace

double embedmentStrengthTimber(double d, double rho, int predrilled)
{
    return predrilled ? 0.082 * (1 - 0.01 * d) * rho : 0.082 * rho * std::pow(d, -0.3);
}

double embedmentStrengthPlywood(double d, double rho, int predrilled)
{
    return predrilled ? 0.11 * (1 - 0.01 * d) * rho : 0.11 * rho * std::pow(d, -0.3);
}

double embedmentStrengthParticleBoard(double d, double t, int predrilled)
{
    return predrilled ? 50 * std::pow(d, -0.6) * std::pow(t, 0.2)
                      : 65 * std::pow(d, -0.7) * std::pow(t, 0.1);
}

double embedmentStrengthHardboard(double d, double t)
{
    return 30 * std::pow(d, -0.3) * std::pow(t, 0.6);
}

double embedmentStrengthGypsumBoard(double d, double t)
{
    return 3.9 * std::pow(d, -0.6) * std::pow(t, 0.7);
}

double embedmentStrengthKertoBolt(double d)
{
    return 37 * (1 - 0.01 * d);
}

double embedmentStrengthBolt(double d, double rho)
{
    return 0.082 * (1 - 0.01 * d) * rho;
}

double beechLvlScrewEmbedment(double rho, double d, double, double, double epsilon)
{
    return (rho > 590 ? 48.38 : 0.082 * rho) * std::pow(d, -0.15)
           / (2.5 * cos2(epsilon) + sin2(epsilon));
}

double screwEmbedmentThreeAngles(double d, double rho, double a, double b, double c)
{
    return 0.082 * rho * std::pow(d, -0.15)
           / (((0.5 + 0.024 * d) * sin2(a) + cos2(a)) * (1.2 * cos2(b) + sin2(b))
              * (2.5 * cos2(c) + sin2(c)));
}

double fastenerEmbedmentValue(double d, int type, int predrilled, double alpha, double t,
                              double rho, int material, int grade, const UserEmbedment *user,
                              int *status)
{
    double fh = 0;
    const int s = fastenerEmbedmentStrength(&fh, d, type, predrilled, alpha, t, rho, material,
                                            grade, user);
    if (status)
        *status = s;
    return fh;
}

double embedmentK90(double d, int material)
{
    if (!activeEc5Nad && d <= 8)
        return 1.0;
    double base = k90Base(material);
    return base == 0 ? 0 : base + 0.015 * d;
}

double beechLvlEmbedmentStrength(int type, int material, int grade, double rho, double d,
                                 int predrilled, double alpha, double beta, double epsilon,
                                 double *kOut, double *k90Out)
{
    if (material != 17 && material != 18)
        rho = std::min(rho, 550.0);
    const bool dowel = type == VM_STABDUEBEL || type == VM_BOLZEN;
    double k = 1.0;
    if (isNailLike(type)) {
        if (grade == 2) {
            double r = 1 - 2 / d;
            k = r > 0.333 ? 1 / r : 3.003003003003003;
        }
    } else if (dowel) {
        k = std::max(d / (d - 2), 1.15);
    } else if (isWoodScrew(type)) {
        if (grade == 2)
            k = std::max(d / (d - 2), d <= 12 ? 3.0 : 1.15);
        else if (grade < 2 && d > 12)
            k = std::max(d / (d - 2), 1.15);
    }
    const double k90 = 1.15 + 0.015 * d;
    if (kOut)
        *kOut = k;
    if (k90Out)
        *k90Out = k90;

    const double sb = sin2(beta), cb = cos2(beta);
    const double sa = sin2(alpha), ca = cos2(alpha);
    const double se = sin2(epsilon), ce = cos2(epsilon);
    if (isNailLike(type))
        return embedmentStrengthTimber(d, rho, predrilled) / (sb + k * cb);
    if (dowel)
        return embedmentStrengthBolt(d, rho) / ((sb + k * cb) * (k90 * sa + ca));
    if (isWoodScrew(type)) {
        if (predrilled) {
            double f = embedmentStrengthBolt(d, rho) / ((sb + k * cb) * (se + 2.5 * ce));
            return d > 12 ? f / (ca + k90 * sa) : f;
        }
        return d < 12.1 ? 0.082 * rho * std::pow(d, -0.3) / ((se + 2.5 * ce) * (sb + k * cb))
                        : 0;
    }
    if (isTopixScrew(type))
        return embedmentStrengthTimber(d, rho, predrilled);
    return 0;
}

int fastenerEmbedmentStrength(double *fh, double d, int type, int predrilled, double alpha,
                              double t, double rho, int material, int grade,
                              const UserEmbedment *user)
{
    if (!fh)
        return 0;
    const bool annex = activeEc5Nad != nullptr;

    // 1. The assessments of the ASSY and TOPIX screws cap the density.
    if (isAssyScrew(type) || isTopixScrew(type))
        rho = std::min(rho, 590.0);

    // 2. Nail-like rule (no angle) or dowel-like rule (with the angle to the grain).
    bool dowelRule;
    if (isNailLike(type)) {
        dowelRule = false;
    } else if (isWoodScrew(type)) {
        if (annex) {
            dowelRule = d > 6.01;
        } else {
            dowelRule = d > 8.01;
            if (!dowelRule && d >= 8)
                predrilled = 1;
        }
    } else if (isProductScrew(type)) {
        dowelRule = d > 8.01 && predrilled;
    } else {
        dowelRule = true;
    }
    if (dowelRule) {
        predrilled = 1;
        if (isWoodScrew(type) || isProductScrew(type))
            type = VM_STABDUEBEL;
    }

    // 3. The member's formula.
    int code = 0;
    double f = 0;
    const double f0 = embedmentStrengthTimber(d, rho, predrilled);
    const double fBolt = embedmentStrengthBolt(d, rho);
    switch (material) {
    case 0: case 1: case 2: case 3:
        f = dowelRule ? angled(fBolt, dinK90(d, k90Base(material) + 0.015 * d, &code), alpha) : f0;
        break;
    case 4: case 7:
        f = embedmentStrengthParticleBoard(d, t, dowelRule ? 1 : predrilled);
        break;
    case 5:
        f = dowelRule ? 0 : embedmentStrengthGypsumBoard(d, t);
        break;
    case 6:
        f = embedmentStrengthPlywood(d, rho, predrilled);
        break;
    case 8:
        f = dowelRule ? 0 : embedmentStrengthHardboard(d, t);
        break;
    case 9:
        f = 7.0 * std::pow(d, -0.7) * std::pow(t, 0.9);
        break;
    case 10: case 11: {
        double k90 = 1.15 + 0.015 * d;
        if (!annex && d <= 8) {
            k90 = 1;
            if (dowelRule)
                code = EMBEDMENT_DIN_K90_ONE;
        }
        f = angled(dowelRule ? embedmentStrengthKertoBolt(d) : f0, k90, alpha);
        break;
    }
    case 17:
        if (dowelRule)
            f = angled(fBolt, dinK90(d, 0.90 + 0.015 * d, &code), alpha);
        else if (isTopixScrew(type))
            f = (rho <= 590 ? 0.082 * rho : 48.38) * std::pow(d, -0.15);
        else
            f = grade == 1 && d > 7.9 ? 0.8 * f0 : f0;
        break;
    case 18:
        if (dowelRule)
            f = beechLvlEmbedmentStrength(type, 18, grade, rho, d, predrilled, alpha, kPi / 4,
                                          kPi / 4, nullptr, nullptr);
        else if (isTopixScrew(type))
            f = (rho <= 590 ? 0.082 * rho : 48.38) * std::pow(d, -0.15);
        else
            f = f0;
        break;
    case 19: case -11: case -12: case -13:
        if (dowelRule) {
            f = angled(fBolt, dinK90(d, 1.30 + 0.015 * d, &code), alpha);
        } else {
            f = f0;
            if ((material == -12 || material == -13) && grade != 0 && t < 3.1)
                f /= 3;
            if (predrilled)
                f *= 0.8;
        }
        break;
    case 20: {
        double k90 = !annex && d <= 8 ? 1.0 : 1.15 + 0.015 * d;
        f = angled(fBolt, k90, alpha);
        break;
    }
    case 12: case 16:
        *fh = 0;
        return 0;
    case -999:
        if (user && user->given)
            f = user->c0 * std::pow(d, user->c1) * std::pow(t, user->c2)
                * std::pow(rho, user->c3);
        break;
    default:
        break;
    }

    // 4. A value that is not positive cannot be used.
    if (!(f > 0.001))
        code = EMBEDMENT_NOT_DETERMINABLE;
    *fh = f;
    return code;
}
