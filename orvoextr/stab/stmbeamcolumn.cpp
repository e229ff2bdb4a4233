// Stability of a steel member under compression and bending (EN 1993-1-1 6.3.3, eq. 6.61 and
// 6.62) with the interaction factors k_yy, k_yz, k_zy, k_zz of Annex B (method 2): Table B.1 for
// members not susceptible to torsional deformation (hollow sections, round bars), Table B.2 with
// chi_LT for the others, the formulas of classes 1 and 2 with the plastic moduli, those of class 3
// with the elastic ones. The member check calls it after flexural buckling, with the chi and
// slenderness of each axis that flexural buckling rated.
#include "orvoextr/stab/stmember.h"

#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/stab/printmarks.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/membersection.h"

#include <algorithm>
#include <cmath>

int Calc_Member_Interaction(MEMBER_INTERACTION *x)
{
    if (!x)
        return 0;
    x->computed = 0;
    x->NRk = x->A * 0.1 * x->fy;
    x->MyRk = x->Wy * 0.1 * x->fy;
    x->MzRk = x->Wz * 0.1 * x->fy;
    x->kyy = x->kyz = x->kzy = x->kzz = x->ny = x->nz = 0.0;
    x->U_61 = x->U_62 = x->U = 0.0;
    for (int i = 0; i < 3; ++i)
        x->U61[i] = x->U62[i] = 0.0;
    const double Nc = -x->N, My = std::fabs(x->My), Mz = std::fabs(x->Mz);
    if (x->sectionClass >= MEMBER_INTERACTION_CLASS4 || !(Nc > 0.0) || !(x->NRk > 0.0) ||
        !(x->gammaM1 > 0.0) || !(x->chiY > 0.0) || !(x->chiZ > 0.0) || !(x->chiLT > 0.0) ||
        (My > 0.0 && !(x->MyRk > 0.0)) || (Mz > 0.0 && !(x->MzRk > 0.0)))
        return 0;
    const double g = x->gammaM1, lY = x->lambdaY, lZ = x->lambdaZ;
    const double ny = Nc / (x->chiY * x->NRk / g), nz = Nc / (x->chiZ * x->NRk / g);
    // C_mLT - 0.25 divides in Table B.2; Table B.3 never gives C_mLT below 0.4.
    const double ltb = std::max(x->CmLT, 0.4) - 0.25;
    double kyy, kyz, kzy, kzz;
    if (x->sectionClass <= 2) {
        kyy = x->Cmy * std::min(1.0 + (lY - 0.2) * ny, 1.0 + 0.8 * ny);
        kzz = x->hollow ? x->Cmz * std::min(1.0 + (lZ - 0.2) * nz, 1.0 + 0.8 * nz)
                        : x->Cmz * std::min(1.0 + (2.0 * lZ - 0.6) * nz, 1.0 + 1.4 * nz);
        kyz = 0.6 * kzz;
        if (x->torsionFree)
            kzy = 0.6 * kyy;
        else if (lZ < 0.4)
            kzy = std::min(0.6 + lZ, 1.0 - 0.1 * lZ * nz / ltb);
        else
            kzy = std::max(1.0 - 0.1 * lZ * nz / ltb, 1.0 - 0.1 * nz / ltb);
    } else {
        kyy = x->Cmy * std::min(1.0 + 0.6 * lY * ny, 1.0 + 0.6 * ny);
        kzz = x->Cmz * std::min(1.0 + 0.6 * lZ * nz, 1.0 + 0.6 * nz);
        kyz = kzz;
        kzy = x->torsionFree ? 0.8 * kyy
                             : std::max(1.0 - 0.05 * lZ * nz / ltb, 1.0 - 0.05 * nz / ltb);
    }
    const double my = My > 0.0 ? My / (x->chiLT * x->MyRk / g) : 0.0;
    const double mz = Mz > 0.0 ? Mz / (x->MzRk / g) : 0.0;
    x->ny = ny, x->nz = nz;
    x->kyy = kyy, x->kyz = kyz, x->kzy = kzy, x->kzz = kzz;
    x->U61[0] = ny, x->U61[1] = kyy * my, x->U61[2] = kyz * mz;
    x->U62[0] = nz, x->U62[1] = kzy * my, x->U62[2] = kzz * mz;
    x->U_61 = x->U61[0] + x->U61[1] + x->U61[2];
    x->U_62 = x->U62[0] + x->U62[1] + x->U62[2];
    x->U = std::max(x->U_61, x->U_62);
    x->computed = 1;
    return 1;
}

int Check_Member_Interaction(double N, double My, double Mz, const double *v, int type,
                             const MEMBER_BUCKLING_AXIS *axes, double gammaM1,
                             const SECTION_CLASS_ROW *rows, int nRows, const double *angleLegs,
                             MEMBER_INTERACTION *x, FILE *report)
{
    *x = MEMBER_INTERACTION{};
    if (!v || !axes || !(N < 0.0) || (!axes[0].computed && !axes[1].computed))
        return 0;
    const MEMBER_BUCKLING_AXIS &rated = axes[axes[0].computed ? 0 : 1];
    // The section class under the point's stresses with the plain epsilon (a buckling check
    // takes no raised limit); without plate elements the elastic class 3 is the safe side.
    int sectionClass = 3;
    if (rows && nRows > 0) {
        SECTION_CLASS_SETTINGS cs = {};
        cs.standard = 1;
        cs.fy = rated.fy;
        cs.E = rated.E;
        cs.fyd = rated.fy;
        cs.eps_factor = 1.0;
        cs.n_rows = nRows;
        cs.rows = rows;
        double ratio[15];
        if (Calc_Section_Class_Ratios(&cs, ratio) == 1) {
            if (std::max(ratio[1], ratio[4]) <= 1.0)
                sectionClass = 2;
            else if (std::max(ratio[2], ratio[5]) > 1.0)
                sectionClass = MEMBER_INTERACTION_CLASS4;
        }
    }
    // An angle is class 4 beyond the limits of its legs, whatever its plate elements give.
    if (angleLegs && sectionClass != MEMBER_INTERACTION_CLASS4 &&
        Angle_Section_Class(angleLegs[0], angleLegs[1], angleLegs[2], rated.fy) ==
            MEMBER_INTERACTION_CLASS4)
        sectionClass = MEMBER_INTERACTION_CLASS4;
    const double WelY = std::min(std::fabs(v[SV_W1O]), std::fabs(v[SV_W1U]));
    const double WelZ = std::min(std::fabs(v[SV_W2O]), std::fabs(v[SV_W2U]));
    // The plastic moduli of the section values belong to its y and z axes: a section whose
    // principal axes are turned (an angle) is rated elastically about its principal axes.
    const double alpha = v[SV_ALPHA];
    const bool turned = std::fabs(alpha) > 0.001;
    const bool plastic = sectionClass <= 2 && !turned && v[SV_WPLY] > 0.0 && v[SV_WPLZ] > 0.0;
    if (sectionClass <= 2 && !plastic)
        sectionClass = 3;
    x->sectionClass = sectionClass;
    x->hollow = type == 4 || type == 7;
    x->torsionFree = x->hollow || type == MEMBER_SECTION_ROUND_BAR;
    x->N = N;
    // A section whose principal axes are turned is rated about them. The moments come in the
    // force mode of the section model, as the stress check takes them: a model whose forces are
    // about the geometric axes (mode 2) turns them into the principal axes as the stress check
    // does; any other already holds them about its principal axes.
    if (turned) {
        double n = N, v1 = 0.0, v2 = 0.0, t = 0.0, tw = 0.0, b = 0.0, m1 = My, m2 = Mz;
        if (DWQB_Current_Stress_Table.kind == 2)
            Transform_Section_Forces(&n, &v1, &v2, &t, &m1, &m2, &tw, &b, alpha, 2);
        x->My = std::fabs(m1);
        x->Mz = std::fabs(m2);
        x->alpha = alpha;
    } else {
        x->My = My;
        x->Mz = Mz;
    }
    x->A = v[SV_A];
    x->Wy = plastic ? v[SV_WPLY] : WelY;
    x->Wz = plastic ? v[SV_WPLZ] : WelZ;
    x->fy = rated.fy;
    x->gammaM1 = gammaM1;
    // An axis whose flexural buckling is not rated (switched off: held) counts with chi = 1.
    x->chiY = axes[0].computed ? axes[0].chi : 1.0;
    x->chiZ = axes[1].computed ? axes[1].chi : 1.0;
    x->lambdaY = axes[0].computed ? axes[0].lambdaBar : 0.0;
    x->lambdaZ = axes[1].computed ? axes[1].lambdaBar : 0.0;
    // Lateral-torsional buckling is not rated; the moment diagram of the combination is not known
    // at the point: the largest factor of Table B.3 (uniform moment).
    x->chiLT = 1.0;
    x->Cmy = x->Cmz = x->CmLT = 1.0;
    const int rated61 = Calc_Member_Interaction(x);
    if (report && rated61)
        std::fprintf(report,
                     "%sKnicken mit Biegung (EN 1993-1-1 6.3.3):  k" SUB "yy" NORMAL " = %.3f,  k" SUB "yz"
                     NORMAL " = %.3f,  k" SUB "zy" NORMAL " = %.3f,  k" SUB "zz" NORMAL
                     " = %.3f,  U" SUB "6.61" NORMAL " = %.3f,  U" SUB "6.62" NORMAL " = %.3f\n",
                     Get_Check_Line_Indent2(), x->kyy, x->kyz, x->kzy, x->kzz, x->U_61, x->U_62);
    return rated61;
}
