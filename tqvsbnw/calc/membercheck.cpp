// The point check of the beams; see membercheck.h.
#include "tqvsbnw/calc/membercheck.h"

#include "tqvsbnw/calc/interaction.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/memberkind.h"
#include "tqvsbnw/resulthooks.h"

// Before the Qt headers: the engine records have members named like a Qt keyword.
#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/stab/membersection.h"
#include "orvoextr/extrem/nwengine.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/stab/stmember.h"
#include "orvoextr/stab/stprofil.h"
#include "orvoextr/querschnitt/dwqb.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzbrand.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/stability.h"
#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadec9.h"
#include "nad/nadset.h"
#include "tqvsbnw/nachweisinput.h"

#include <QLabel>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// Indent of the detail lines; the lines that begin with a blank of their own take two blanks.
const char *const INDENT = "   ";
const char *const SHORT_INDENT = "  ";

bool accidental(int loadDurationClass)
{
    return loadDurationClass == LDC_AUSSERGEWOEHNLICH || loadDurationClass == LDC_ERDBEBEN;
}

// The largest of the values; not a number when one of them is not (a quotient by zero must not
// vanish in a comparison).
double worst(std::initializer_list<double> values)
{
    double m = -HUGE_VAL;
    for (double v : values) {
        if (std::isnan(v))
            return v;
        m = std::max(m, v);
    }
    return m;
}

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// A quotient of an action: 0 without the action (whatever the divisor), else infinite or not a
// number when the divisor is 0.
double quotient(double action, double divisor)
{
    return action == 0.0 ? 0.0 : action / divisor;
}

// Flexural buckling of a compressed timber member (EN 1995-1-1 6.3.2) after its check settings:
// about the n axis (with the depth h and the in-plane moment's ratio bendN) when "Knicksicherheit
// um n-Achse" is on, about the m axis (width b, bendM) with "um m-Achse", each with its given
// length or the member's length, k_c from the material's beta_c, E_0,05 and f_c,0,k
// (memberBucklingFactor). The axis' interaction is rc / k_c + its bending + k_m times the other's.
void timberBuckling(const BeamNachweisInput &in, double rc, double bendN, double bendM,
                    MemberDesignResult *r)
{
    const BeamCheckSettingsInput &c = in.checkSettings;
    for (int axis = 0; axis < 2; ++axis) {
        MemberDesignResult::Buckling &b = r->buckling[axis];
        b = MemberDesignResult::Buckling();
        b.side = axis == 0 ? in.h : in.b;
        b.lef = c.userLengths[axis] ? c.lengths[axis] : in.length;
        if (!c.checks[3]) {
            b.notMade = "Tragf\204higkeitsnachweise ausgeschaltet (Nachweiseinstellungen Stab)";
            continue;
        }
        if (!c.checks[axis]) {
            b.notMade = "ausgeschaltet (Nachweiseinstellungen Stab)";
            continue;
        }
        if (!(b.lef > 0.0) || !(b.side > 0.0)) {
            b.notMade = "Knickl\204nge oder Querschnittsseite 0";
            continue;
        }
        b.kc = memberBucklingFactor(in.materialType, in.grade, b.lef, b.side, in.b, &b.i, &b.lambda,
                                    &b.lambdaRel, &b.k, &b.betaC, &b.e005, &b.fc0k);
        // The material tables give kN/m2; the lines print N/mm2 (lambda_rel takes their ratio).
        b.e005 /= 1000.0;
        b.fc0k /= 1000.0;
        if (!(b.kc > 0.0) || !std::isfinite(b.kc)) {
            b.notMade = "keine Knickbeiwerte f\201r das Material";
            b.kc = 0.0;
            continue;
        }
        b.computed = true;
        const double own = axis == 0 ? bendN : bendM, other = axis == 0 ? bendM : bendN;
        b.U = finiteOr(rc / b.kc + own + in.km * other, MEMBER_U_UNDEFINED);
    }
}

// The check of timber on the given section with the factors already in the result: stresses,
// interaction of axial force and bending, shear and torsion. The quotients are formed as they
// come; what is infinite or not a number (an action on a zero section value or strength) is
// replaced at the end (utilisations 99.9, stresses 0).
void timberCheck(const BeamNachweisInput &in, const MemberForces &f, double strengthFactor,
                 MemberDesignResult *r)
{
    r->ft0d = strengthFactor * in.ft0k;
    r->ft90d = strengthFactor * in.ft90k;
    r->fc90d = strengthFactor * in.fc90k;
    r->fc0d = strengthFactor * in.fc0k;
    // The analysis bends a beam in the panel's plane with the depth h as lever arm (stiffness
    // b h^3 / 12) and across the panel with the width b (h b^3 / 12). So the in-plane moment M_z
    // is rated with b h^2 / 6 (Wh) against the bending strength of the depth h (fmk, size factor
    // of h), the moment M_y across the panel with h b^2 / 6 (Wb) against that of the width b
    // (fmk2, size factor of b).
    r->fmzd = strengthFactor * in.fmk;
    r->fmyd = strengthFactor * in.fmk2;
    r->fvdy = strengthFactor * in.fvk;
    r->fvdz = strengthFactor * in.fvk2;

    const double sigmaMy = quotient(std::fabs(f.My * 1e6), in.Wb);
    const double sigmaMz = quotient(std::fabs(f.Mz * 1e6), in.Wh);
    const double sigmaN = quotient(f.N * 1000.0, in.A);
    const double shearArea = in.kcr * in.b * in.h;
    const double tauY = quotient(1.5 * std::fabs(f.Vy * 1000.0), shearArea);
    const double tauZ = quotient(1.5 * std::fabs(f.Vz * 1000.0), shearArea);
    const double tauTor = quotient(std::fabs(f.Mt) * 1e6, in.Wt);

    const double km = in.km;
    r->km = km;
    const double bendY = quotient(sigmaMy, r->fmyd);
    const double bendZ = quotient(sigmaMz, r->fmzd);
    double Uc = 0.0, Ut = 0.0, sigmaMin = 0.0, sigmaMax = 0.0;
    if (f.N < 0.0) {
        const double rc = quotient(std::fabs(sigmaN), r->fc0d);
        double cross = rc;
        if (sigmaMy + sigmaMz < 0.01) {
            // Pure compression: the linear ratio, no edge stress on the tension side.
            sigmaMin = sigmaN;
        } else {
            cross = worst({rc * rc + bendY + km * bendZ, rc * rc + km * bendY + bendZ});
            sigmaMin = sigmaN - sigmaMy - sigmaMz;
            sigmaMax = sigmaN + sigmaMy + sigmaMz;
        }
        // The point makes the compression check, the interaction of the section and the
        // buckling of each axis rated: its U_c is the largest of them.
        Uc = worst({rc, cross});
        timberBuckling(in, rc, bendZ, bendY, r);
        for (const MemberDesignResult::Buckling &b : r->buckling)
            if (b.computed)
                Uc = worst({Uc, b.U});
        r->rc = finiteOr(rc, MEMBER_U_UNDEFINED);
        r->Ucross = finiteOr(cross, MEMBER_U_UNDEFINED);
    } else {
        const double rt = quotient(sigmaN, r->ft0d);
        Ut = worst({rt + bendY + km * bendZ, rt + km * bendY + bendZ});
        sigmaMin = sigmaN - sigmaMy - sigmaMz;
        sigmaMax = sigmaN + sigmaMy + sigmaMz;
    }
    const double ry = quotient(tauY, r->fvdy);
    const double rz = quotient(tauZ, r->fvdz);
    const double rtor = quotient(tauTor, in.kShape * std::min(r->fvdy, r->fvdz));
    // Shear and torsion interact with the torsion ratio linear and the shear ratios squared
    // (German annex to EN 1995-1-1, 6.1.7 and 6.1.8); above 1 the factor of the overload.
    const double Utau = worst({ry, rz, rtor, interactionUtilisation(rtor, ry * ry + rz * rz)});
    const double Usigma = worst({Uc, Ut});
    const double U = worst({Usigma, Utau});

    r->sigmaMy = finiteOr(sigmaMy, 0.0);
    r->sigmaMz = finiteOr(sigmaMz, 0.0);
    (f.N < 0.0 ? r->sigmaC0 : r->sigmaT0) = finiteOr(sigmaN, 0.0);
    r->tauY = finiteOr(tauY, 0.0);
    r->tauZ = finiteOr(tauZ, 0.0);
    r->tauTor = finiteOr(tauTor, 0.0);
    r->tauMax = std::max(r->tauY, r->tauZ);
    r->sigmaMin = finiteOr(sigmaMin, 0.0);
    r->sigmaMax = finiteOr(sigmaMax, 0.0);
    r->Uc = f.N < 0.0 ? finiteOr(Uc, MEMBER_U_UNDEFINED) : 0.0;
    r->Ut = f.N < 0.0 ? 0.0 : finiteOr(Ut, MEMBER_U_UNDEFINED);
    r->Usigma = finiteOr(Usigma, MEMBER_U_UNDEFINED);
    r->ry = finiteOr(ry, MEMBER_U_UNDEFINED);
    r->rz = finiteOr(rz, MEMBER_U_UNDEFINED);
    r->rtor = finiteOr(rtor, MEMBER_U_UNDEFINED);
    r->Utau = finiteOr(Utau, MEMBER_U_UNDEFINED);
    r->U = finiteOr(U, MEMBER_U_UNDEFINED);
    for (double *v : {&r->ft0d, &r->ft90d, &r->fc90d, &r->fc0d, &r->fmyd, &r->fmzd, &r->fvdy,
                      &r->fvdz})
        *v = finiteOr(*v, 0.0);
}

// The member check's interaction of compression and bending in the point's units (kNm, mm3).
void copyInteraction(const MEMBER_INTERACTION &a, SteelInteraction *b)
{
    *b = SteelInteraction();
    b->sectionClass = a.sectionClass;
    if (!a.computed)
        return;
    b->computed = true;
    b->torsionFree = a.torsionFree != 0;
    b->NRk = a.NRk, b->MyRk = a.MyRk * 0.01, b->MzRk = a.MzRk * 0.01;
    b->A = a.A * 100.0, b->Wy = a.Wy * 1000.0, b->Wz = a.Wz * 1000.0, b->fy = a.fy;
    b->My = std::fabs(a.My) * 0.01, b->Mz = std::fabs(a.Mz) * 0.01, b->alpha = a.alpha;
    b->chiY = a.chiY, b->chiZ = a.chiZ, b->chiLT = a.chiLT;
    b->Cmy = a.Cmy, b->Cmz = a.Cmz, b->CmLT = a.CmLT;
    b->ny = a.ny, b->nz = a.nz;
    b->kyy = a.kyy, b->kyz = a.kyz, b->kzy = a.kzy, b->kzz = a.kzz;
    for (int i = 0; i < 3; ++i)
        b->U61[i] = a.U61[i], b->U62[i] = a.U62[i];
    b->U_61 = a.U_61, b->U_62 = a.U_62, b->U = a.U;
}

// ---- Parts not made -----------------------------------------------------------------------------

std::vector<MemberPartNotMade> partsNotMadeInRun;

const char *steelBucklingNoValues()
{
    return "Querschnittswerte f\201r das Knicken fehlen (A oder I gleich 0)";
}

// The parts of compression with bending a compressed bent steel point names when it cannot make
// them: the interaction of a class 4 section, lateral-torsional buckling of an open section bent
// about its strong axis.
const char *const STEEL_INTERACTION_PART = "Knicken mit Biegung";
const char *const STEEL_LTB_PART = "Biegedrillknicken";
const char *steelInteractionClass4()
{
    return "Querschnittsklasse 4, wirksame Querschnittswerte werden nicht ermittelt";
}
const char *steelLtbNotRated()
{
    return "wird f\201r Stahlprofile nicht nachgewiesen, in der Interaktion \274\316\\LT\316r = 1 "
           "angesetzt";
}
// Whether the point rates compression with bending and leaves lateral-torsional buckling out:
// an open section bent about its strong axis.
bool steelLtbLeftOut(const SteelMemberResult &r)
{
    return r.interaction.computed && !r.interaction.torsionFree && r.interaction.My > 0.0;
}

// Names a part of the calculating check not made at a compressed point of the beam, once.
void notePartNotMade(int point, const char *part, const char *reason)
{
    const KOLP_BEAM *beam = beamOfMemberPoint(point);
    const Nachweis *check = Get_Calculating_Nachweis();
    MemberPartNotMade note;
    note.check = check && check->head.name ? check->head.name : "";
    note.checkType = check ? Get_Nachweis_Typ(check) : 0;
    note.beam = beam ? beam->name : "";
    note.part = part;
    note.reason = reason;
    for (const MemberPartNotMade &n : partsNotMadeInRun)
        if (n.check == note.check && n.beam == note.beam && n.part == note.part)
            return;
    partsNotMadeInRun.push_back(note);
}

// ---- Detail lines ------------------------------------------------------------------------------

void writeInternalForces(FILE *file, int mode, const MemberForces &f, const double *kmod)
{
    if (kmod) {
        if (mode == 0)
            std::fprintf(file,
                         "%sSchnittgr\224\341en:  N = %.3f kN,  V\316\\y,d\316r = %.3f kN,  "
                         "M\316\\z,d\316r = %.3f kNm,  k\316\\mod\316r = %.2lf\n",
                         INDENT, f.N, f.Vy, f.Mz, *kmod);
        else if (mode == 1)
            std::fprintf(file,
                         "%sSchnittgr\224\341en:  V\316\\z,d\316r = %.3f kN,  M\316\\t,d\316r = "
                         "%.3f kNm,  M\316\\y,d\316r = %.3f kNm,  k\316\\mod\316r = %.2lf\n",
                         INDENT, f.Vz, f.Mt, f.My, *kmod);
        else if (mode == 2)
            std::fprintf(file,
                         "%sSchnittgr\224\341en:  N = %.3f kN, V\316\\y,d\316r = %.3f kN, "
                         "V\316\\z,d\316r = %.3f kN, M\316\\t,d\316r = %.3f kNm, M\316\\y,d\316r "
                         "= %.3f kNm, M\316\\z,d\316r = %.3f kNm, k\316\\mod\316r = %.2lf\n",
                         INDENT, f.N, f.Vy, f.Vz, f.Mt, f.My, f.Mz, *kmod);
        return;
    }
    if (mode == 0)
        std::fprintf(file,
                     "%sSchnittgr\224\341en:  N = %.3f kN,  V\316\\y,d\316r = %.3f kN,  "
                     "M\316\\z,d\316r = %.3f kNm\n",
                     INDENT, f.N, f.Vy, f.Mz);
    else if (mode == 1)
        std::fprintf(file,
                     "%sSchnittgr\224\341en:  V\316\\z,d\316r = %.3f kN,  M\316\\t,d\316r = %.3f "
                     "kNm,  M\316\\y,d\316r = %.3f kNm\n",
                     INDENT, f.Vz, f.Mt, f.My);
    else if (mode == 2)
        std::fprintf(file,
                     "%sSchnittgr\224\341en:  N = %.3f kN, V\316\\y,d\316r = %.3f kN, "
                     "V\316\\z,d\316r = %.3f kN, M\316\\y,d\316r = %.3f kNm, M\316\\z,d\316r = "
                     "%.3f kNm\n",
                     INDENT, f.N, f.Vy, f.Vz, f.My, f.Mz);
}

void writeUtilisationLine(FILE *file, const MemberDesignResult &r)
{
    std::fprintf(file,
                 "%sU\316\\\314c0\316r = %.3lf, U\316\\\314t0\316r = %.3lf, U\316\\\326\316r = "
                 "%.3lf \210 \316bU \316b= %.3lf\316r\n",
                 INDENT, r.Uc, r.Ut, r.Utau, r.U);
}

const char *const TIMBER_BUCKLING_PART[2] = {"Knicken um die n-Achse", "Knicken um die m-Achse"};

// The compression of a timber point (N < 0): at levels 1 and 2 the compression ratio, the
// section's interaction and per axis rated the buckling values and its interaction, so that U_c,
// the largest of them, is recomputed by hand; at every level an axis not rated with its reason.
void writeTimberCompressionLines(FILE *file, int level, const MemberDesignResult &r)
{
    if (!(r.sigmaC0 < 0.0))
        return;
    if (level == 1 || level == 2)
        std::fprintf(file,
                     "%sDruck: |\314\316\\c0,d\316r|/f\316\\c0,d\316r = %.3lf/%.2lf = %.3lf, Querschnitt "
                     "(\314\316\\c0,d\316r/f\316\\c0,d\316r)\375 + Biegung = %.3lf\n",
                     INDENT, std::fabs(r.sigmaC0), r.fc0d, r.rc, r.Ucross);
    for (int axis = 0; axis < 2; ++axis) {
        const MemberDesignResult::Buckling &b = r.buckling[axis];
        const char *part = TIMBER_BUCKLING_PART[axis];
        if (!b.computed) {
            if (b.notMade)
                std::fprintf(file, "%s%s: nicht gef\201hrt: %s\n", INDENT, part, b.notMade);
            continue;
        }
        if (level != 1 && level != 2) {
            std::fprintf(file, "%s%s: k\316\\c\316r = %.3lf, U = %.3lf\n", INDENT, part, b.kc, b.U);
            continue;
        }
        std::fprintf(file,
                     "%s%s: l\316\\ef\316r = %.0lf mm, \305 = l\316\\ef\316r/(0.289\236%s) = %.0lf/(0.289\236%.1lf "
                     "mm) = %.2lf, \305\316\\rel\316r = \305/\311\236sqrt(f\316\\c,0,k\316r/E\316\\0,05\316r) = "
                     "%.2lf/\311\236sqrt(%.1lf/%.0lf) = %.3lf\n",
                     INDENT, part, b.lef, axis == 0 ? "h" : "b", b.lef, b.side, b.lambda, b.lambda, b.fc0k,
                     b.e005, b.lambdaRel);
        std::fprintf(file,
                     "%sk = 0.5\236(1 + \273\316\\c\316r\236(\305\316\\rel\316r - 0.3) + \305\316\\rel\316r\375) = "
                     "0.5\236(1 + %.1lf\236(%.3lf - 0.3) + %.3lf\375) = %.3lf, k\316\\c\316r = 1/(k + sqrt(k\375 - "
                     "\305\316\\rel\316r\375)) = %.3lf\n",
                     INDENT, b.betaC, b.lambdaRel, b.lambdaRel, b.k, b.kc);
        const char *own = axis == 0 ? "mz" : "my", *other = axis == 0 ? "my" : "mz";
        std::fprintf(file,
                     "%sU = |\314\316\\c0,d\316r|/(k\316\\c\316r\236f\316\\c0,d\316r) + \314\316\\%s,d\316r/"
                     "f\316\\%s,d\316r + k\316\\m\316r\236\314\316\\%s,d\316r/f\316\\%s,d\316r = %.3lf/(%.3lf\236%.2lf) + "
                     "%.3lf/%.2lf + %.1lf\236%.3lf/%.2lf = %.3lf\n",
                     INDENT, own, own, other, other, std::fabs(r.sigmaC0), b.kc, r.fc0d,
                     axis == 0 ? r.sigmaMz : r.sigmaMy,
                     axis == 0 ? r.fmzd : r.fmyd, r.km, axis == 0 ? r.sigmaMy : r.sigmaMz,
                     axis == 0 ? r.fmyd : r.fmzd, b.U);
    }
}

// The lines of the timber and fire checks by the point's detail level (0, 1, 2). The bending
// strength of level 2 is the one of the mode's moment: M_y across the panel in Platte, else M_z.
void writeTimberLines(FILE *file, int mode, int level, const MemberDesignResult &r)
{
    if (level == 2)
        std::fprintf(file,
                     " %s\300\316\\M\316r = %.2lf, f\316\\c0,d\316r= %.2lf N/mm\375, f\316\\c90,d\316r= %.2lf "
                     "N/mm\375, f\316\\t0,d\316r= %.2lf N/mm\375, f\316\\v,d\316r= %.2lf "
                     "N/mm\375, f\316\\m,d\316r= %.2lf N/mm\375\n",
                     SHORT_INDENT, r.gammaM, r.fc0d, r.fc90d, r.ft0d, r.fvdz,
                     mode == 1 ? r.fmyd : r.fmzd);
    writeTimberCompressionLines(file, level, r);
    const bool stresses = level == 1 || level == 2;
    if (mode == 1 || mode == 2) {
        if (stresses)
            std::fprintf(file,
                         "%s\314\316\\c0,d\316r = %.3lf N/mm\375, \314\316\\t0,d\316r= %.3lf "
                         "N/mm\375, \314\316\\my,d\316r= %.3lf N/mm\375, \326\316\\z,d\316r= %.3lf "
                         "N/mm\375, \326\316\\t,d\316r= %.3lf N/mm\375\n",
                         INDENT, r.sigmaC0, r.sigmaT0, r.sigmaMy, r.tauZ, r.tauTor);
        writeUtilisationLine(file, r);
    }
    if (mode == 0 || mode == 2) {
        if (stresses)
            std::fprintf(file,
                         "%s\314\316\\c0,d\316r = %.3lf N/mm\375, \314\316\\t0,d\316r= %.3lf "
                         "N/mm\375, \314\316\\mz,d\316r= %.3lf N/mm\375, \326\316\\y,d\316r= %.3lf "
                         "N/mm\375\n",
                         INDENT, r.sigmaC0, r.sigmaT0, r.sigmaMz, r.tauY);
        writeUtilisationLine(file, r);
    }
}

// The shear stress `name` of a cut of the profile with its formula and inputs: the static
// moments S_y, S_z (mm3) and the wall thickness t (mm) of the cut with the second moments of the
// section. The profile's V_z (along its web) is the wall's V_y upright, V_z turned; its V_y the
// other one. The thickness is named the web's or a flange's where it is one of them.
void writeShearLine(FILE *file, const BeamNachweisInput &in, const SteelMemberResult &r, const char *name,
                    double Sy, double Sz, double t, double tau)
{
    const bool upright = in.rotated == 0;
    // Turned principal axes: the shear forces and moments of the axes u and v.
    const bool turned = r.principal.turned;
    const char *alongWeb = turned ? "v" : upright ? "y" : "z", *across = turned ? "u" : upright ? "z" : "y";
    const char *first = turned ? "u" : "y", *second = turned ? "v" : "z";
    const float *dims = in.profile.values;
    const char *thickness = std::fabs(t - dims[STEEL_PROFILE_TW] * 10.0) < 0.05   ? "t\316\\w\316r"
                            : std::fabs(t - dims[STEEL_PROFILE_TF] * 10.0) < 0.05 ? "t\316\\f\316r"
                                                                                  : "t";
    if (r.Vz == 0.0 || r.Vy == 0.0) {
        // one shear force: |V| S / (I t) of its axis
        const bool web = r.Vy == 0.0;
        std::fprintf(file,
                     "%s%s = |V\316\\%s,d\316r|\236S\316\\%s\316r/(I\316\\%s\316r\236%s) = "
                     "%.3lf kN \236 %.0lf mm\316/3\316r/(%.0lf mm\316/4\316r \236 %.1lf mm) = %.2lf N/mm\375\n",
                     INDENT, name, web ? alongWeb : across, web ? first : second, web ? first : second, thickness,
                     std::fabs(web ? r.Vz : r.Vy), std::fabs(web ? Sy : Sz), web ? r.Iy : r.Iz, t, tau);
    } else {
        std::fprintf(file,
                     "%s%s = |V\316\\%s,d\316r\236S\316\\%s\316r/I\316\\%s\316r + "
                     "V\316\\%s,d\316r\236S\316\\%s\316r/I\316\\%s\316r|/%s = |%.3lf kN \236 %.0lf mm\316/3\316r/%.0lf "
                     "mm\316/4\316r + %.3lf kN \236 %.0lf mm\316/3\316r/%.0lf mm\316/4\316r|/%.1lf mm = %.2lf N/mm\375\n",
                     INDENT, name, alongWeb, first, first, across, second, second, thickness, r.Vz, Sy, r.Iy, r.Vy,
                     Sz, r.Iz, t, tau);
    }
}

// The flexural buckling of a compressed steel point, one block per axis the member check rated
// (mm, N/mm2, kN; named by its wall plane and the principal axis it is about): at levels 1 and 2 the buckling
// length, i, lambda_1, the slenderness, the curve with its alpha, Phi, chi and N_b,Rd, so that U_b
// is recomputed by hand; at level 0 chi, N_b,Rd and U_b. An axis not rated at a compressed point
// is named "nicht gef\201hrt" with its reason.
void writeSteelBucklingLines(FILE *file, int level, const BeamNachweisInput &in,
                             const SteelMemberResult &r)
{
    if (!(r.N < 0.0))
        return;
    const SteelBucklingRequest q = steelBucklingRequest(in, activeEc5Nad != nullptr);
    for (int axis = 0; axis < 2; ++axis) {
        const SteelBucklingAxis &b = r.buckling[axis];
        const char *part = steelBucklingPart(in, axis);
        // The member check buckles about the section's principal axes: the profile's y and z,
        // or u and v where they are turned against them (an angle: I_u and I_v).
        const char *about = r.principal.turned ? (axis == 0 ? "u" : "v") : (axis == 0 ? "y" : "z");
        if (!b.computed) {
            std::fprintf(file, "%s%s (um die %s-Achse des Profils): nicht gef\201hrt: %s\n", INDENT, part,
                         about, q.reason[axis] ? q.reason[axis] : steelBucklingNoValues());
            continue;
        }
        if (level == 1 || level == 2) {
            std::fprintf(file,
                         "%s%s (um die %s-Achse des Profils): L\316\\cr\316r = \273\236L = %.2lf \236 %.0lf mm = "
                         "%.0lf mm, i = sqrt(I/A) = sqrt(%.0lf mm\316/4\316r/%.0lf mm\375) = %.2lf mm\n",
                         INDENT, part, about, b.beta, b.L * 10.0, b.Lcr * 10.0, b.I * 1.0e4, b.A * 100.0,
                         b.i * 10.0);
            std::fprintf(file,
                         "%s\305\316\\1\316r = \311\236sqrt(E/f\316\\y\316r) = \311\236sqrt(%.0lf/%.1lf) = %.2lf, "
                         "\305\316\\quer\316r = L\316\\cr\316r/(i\236\305\316\\1\316r) = %.3lf, Knicklinie %s: "
                         "\272 = %.2lf\n",
                         INDENT, b.E, b.fy, b.lambda1, b.lambdaBar, Buckling_Curve_Name(b.curve), b.alpha);
            std::fprintf(file,
                         "%s\245 = 0.5\236(1 + \272\236(\305\316\\quer\316r - 0.2) + \305\316\\quer\316r\375) = "
                         "%.3lf, \274 = 1/(\245 + sqrt(\245\375 - \305\316\\quer\316r\375)) = %.4lf\n",
                         INDENT, b.Phi, b.chi);
            std::fprintf(file,
                         "%sN\316\\b,Rd\316r = \274\236A\236f\316\\y\316r/\300\316\\M1\316r = %.4lf \236 %.0lf "
                         "mm\375 \236 %.1lf N/mm\375/%.2lf = %.2lf kN, U\316\\b\316r = |N|/N\316\\b,Rd\316r = "
                         "%.3lf/%.2lf = %.3lf\n",
                         INDENT, b.chi, b.A * 100.0, b.fy, r.factors.gammaM1, b.Nbrd, std::fabs(r.N), b.Nbrd,
                         b.U);
        } else {
            std::fprintf(file,
                         "%s%s (um die %s-Achse des Profils): \274 = %.4lf, N\316\\b,Rd\316r = %.2lf kN, "
                         "U\316\\b\316r = %.3lf\n",
                         INDENT, part, about, b.chi, b.Nbrd, b.U);
        }
    }
}

// Compression with bending at a compressed steel point that carries a moment (the profile's axes;
// upright M_z,d bends about y, turned M_y,d): at levels 1 and 2 the resistances, C_m and chi_LT,
// n_y, n_z, the four factors and both equations term by term, so that their U are recomputed by
// hand; at level 0 the factors, C_my, C_mz and both U. A class 4 section and lateral-torsional
// buckling left out are named "nicht gef\201hrt" with their reasons at every level.
void writeSteelInteractionLines(FILE *file, int level, const BeamNachweisInput &in,
                                const SteelMemberResult &r)
{
    const SteelInteraction &x = r.interaction;
    if (x.sectionClass == MEMBER_INTERACTION_CLASS4)
        std::fprintf(file, "%s%s: nicht gef\201hrt: %s\n", INDENT, STEEL_INTERACTION_PART,
                     steelInteractionClass4());
    if (!x.computed)
        return;
    const bool upright = in.rotated == 0;
    const char *aboutY = upright ? "z" : "y", *aboutZ = upright ? "y" : "z";
    if (level == 1 || level == 2) {
        const char *modulus = x.sectionClass <= 2 ? "pl" : "el";
        std::fprintf(file, "%s%s (EN 1993-1-1 6.3.3, Anhang B, Tab. %s, Querschnittsklasse %s): ", INDENT,
                     STEEL_INTERACTION_PART, x.torsionFree ? "B.1" : "B.2", x.sectionClass <= 2 ? "1/2" : "3");
        if (x.alpha == 0.0)
            std::fprintf(file,
                         "M\316\\y,Ed\316r = |M\316\\%s,d\316r| = %.3lf kNm, M\316\\z,Ed\316r = |M\316\\%s,d\316r| = "
                         "%.3lf kNm\n",
                         aboutY, x.My, aboutZ, x.Mz);
        else  // about the principal axes u and v (M_u,d and M_v,d of the stress lines)
            std::fprintf(file,
                         "Hauptachsen um \272 = %.1lf\370 gedreht: M\316\\y,Ed\316r = |M\316\\u,d\316r| = %.3lf kNm, "
                         "M\316\\z,Ed\316r = |M\316\\v,d\316r| = %.3lf kNm\n",
                         x.alpha * 57.29577951308232, x.My, x.Mz);
        std::fprintf(file,
                     "%sN\316\\Rk\316r = A\236f\316\\y\316r = %.0lf mm\375 \236 %.1lf N/mm\375 = %.2lf kN, "
                     "M\316\\y,Rk\316r = W\316\\%s,y\316r\236f\316\\y\316r = %.0lf mm\316/3\316r \236 %.1lf N/mm\375 = "
                     "%.2lf kNm, M\316\\z,Rk\316r = W\316\\%s,z\316r\236f\316\\y\316r = %.0lf mm\316/3\316r \236 "
                     "%.1lf N/mm\375 = %.2lf kNm\n",
                     INDENT, x.A, x.fy, x.NRk, modulus, x.Wy, x.fy, x.MyRk, modulus, x.Wz, x.fy, x.MzRk);
        char cmlt[32] = "";
        if (!x.torsionFree)
            std::snprintf(cmlt, sizeof cmlt, ", C\316\\mLT\316r = %.2lf", x.CmLT);
        std::fprintf(file,
                     "%sC\316\\my\316r = %.2lf, C\316\\mz\316r = %.2lf%s (Momentenverlauf der Kombination nicht "
                     "bekannt: Gr\224\341twert der Tab. B.3), \274\316\\LT\316r = %.2lf\n",
                     INDENT, x.Cmy, x.Cmz, cmlt, x.chiLT);
        std::fprintf(file,
                     "%sn\316\\y\316r = |N|/(\274\316\\y\316r\236N\316\\Rk\316r/\300\316\\M1\316r) = %.3lf, "
                     "n\316\\z\316r = |N|/(\274\316\\z\316r\236N\316\\Rk\316r/\300\316\\M1\316r) = %.3lf, "
                     "k\316\\yy\316r = %.3lf, k\316\\yz\316r = %.3lf, k\316\\zy\316r = %.3lf, k\316\\zz\316r = %.3lf\n",
                     INDENT, x.ny, x.nz, x.kyy, x.kyz, x.kzy, x.kzz);
        const double g = r.factors.gammaM1;
        std::fprintf(file,
                     "%s(6.61) n\316\\y\316r + k\316\\yy\316r\236M\316\\y,Ed\316r/(\274\316\\LT\316r\236M\316\\y,Rk\316r/"
                     "\300\316\\M1\316r) + k\316\\yz\316r\236M\316\\z,Ed\316r/(M\316\\z,Rk\316r/\300\316\\M1\316r) = "
                     "%.3lf + %.3lf\236%.3lf/(%.2lf\236%.2lf/%.2lf) + %.3lf\236%.3lf/(%.2lf/%.2lf) = %.3lf\n",
                     INDENT, x.ny, x.kyy, x.My, x.chiLT, x.MyRk, g, x.kyz, x.Mz, x.MzRk, g, x.U_61);
        std::fprintf(file,
                     "%s(6.62) n\316\\z\316r + k\316\\zy\316r\236M\316\\y,Ed\316r/(\274\316\\LT\316r\236M\316\\y,Rk\316r/"
                     "\300\316\\M1\316r) + k\316\\zz\316r\236M\316\\z,Ed\316r/(M\316\\z,Rk\316r/\300\316\\M1\316r) = "
                     "%.3lf + %.3lf\236%.3lf/(%.2lf\236%.2lf/%.2lf) + %.3lf\236%.3lf/(%.2lf/%.2lf) = %.3lf\n",
                     INDENT, x.nz, x.kzy, x.My, x.chiLT, x.MyRk, g, x.kzz, x.Mz, x.MzRk, g, x.U_62);
    } else {
        std::fprintf(file,
                     "%s%s (EN 1993-1-1 6.3.3): k\316\\yy\316r = %.3lf, k\316\\yz\316r = %.3lf, k\316\\zy\316r = "
                     "%.3lf, k\316\\zz\316r = %.3lf, C\316\\my\316r = %.2lf, C\316\\mz\316r = %.2lf, "
                     "U\316\\6.61\316r = %.3lf, U\316\\6.62\316r = %.3lf\n",
                     INDENT, STEEL_INTERACTION_PART, x.kyy, x.kyz, x.kzy, x.kzz, x.Cmy, x.Cmz, x.U_61, x.U_62);
    }
    if (steelLtbLeftOut(r))
        std::fprintf(file, "%s%s: nicht gef\201hrt: %s\n", INDENT, STEEL_LTB_PART, steelLtbNotRated());
}

// A coordinate that prints as 0.0 without a sign.
double unsignedZero(double x)
{
    return std::fabs(x) < 0.05 ? 0.0 : x;
}

// The normal stress of a profile with turned principal axes: the moments about the profile's
// axes resolved into the principal axes, and sigma where it is largest in magnitude over the
// outline, term by term (recomputed by hand from the printed values).
void writePrincipalStressLines(FILE *file, const BeamNachweisInput &in, const SteelMemberResult &r)
{
    const SteelMemberResult::Principal &p = r.principal;
    // M_1 (about the profile's y axis) is the wall's M_z upright, its M_y turned.
    const char *m1 = in.rotated == 0 ? "z" : "y", *m2 = in.rotated == 0 ? "y" : "z";
    std::fprintf(file,
                 "%sM\316\\u,d\316r = M\316\\%s,d\316r\236cos \272 + M\316\\%s,d\316r\236sin \272 = %.3lf kNm, "
                 "M\316\\v,d\316r = M\316\\%s,d\316r\236cos \272 - M\316\\%s,d\316r\236sin \272 = %.3lf kNm\n",
                 INDENT, m1, m2, p.Mu, m2, m1, p.Mv);
    std::fprintf(file,
                 "%s\314\316\\x,d\316r = N/A + M\316\\u,d\316r\236v/I\316\\u\316r - M\316\\v,d\316r\236u/I\316\\v\316r "
                 "an der Stelle y = %.1lf mm, z = %.1lf mm (u = %.1lf mm, v = %.1lf mm) = %.2lf + %.2lf + "
                 "%.2lf = %.2lf N/mm\375\n",
                 INDENT, p.y, p.z, unsignedZero(p.u), unsignedZero(p.v), p.sigmaN, p.sigmaMu, p.sigmaMv, p.sigma);
}

// The lines of the steel check by the point's detail level (0, 1, 2), one set in N/mm2 and in
// the beam's axes of the tables and diagrams: the forces, the profile with its position in the
// wall, its section values (its own axes) and strength, the normal stress term by term (so that
// it is recomputed by hand), at levels 1 and 2 the shear stress from the static moment of the cut
// where it is largest and the equivalent stress where that is largest, at every level the
// utilisations (U_c/t only when the member check rated the width-to-thickness ratio). Each
// quantity is named once.
void writeSteelLines(FILE *file, int mode, int level, const BeamNachweisInput &in,
                     const MemberForces &forces, const SteelMemberResult &r)
{
    const MetalMemberFactors &m = r.factors;
    const bool aluminium = in.materialType == MAT_ALUBLECH;
    const bool upright = in.rotated == 0;
    writeInternalForces(file, mode, forces, nullptr);
    // The strength the check took; a thick wall's lowered f_y names the wall thickness.
    char wall[48] = "";
    if (std::fabs(m.fyk - (aluminium ? in.f0k : in.fyk)) > 0.05)
        std::snprintf(wall, sizeof wall, " (Wanddicke t = %.1lf mm)", m.thickness);
    // Turned principal axes: their values in place of moduli about the profile's axes.
    if (r.principal.turned) {
        std::fprintf(file, "%s%s %s: A = %.0lf mm\316/2\316r\n", INDENT, in.profileName,
                     steelOrientationText(in, false), r.A);
        writeTurnedProfileAxes(file, INDENT, &in.profile);
    } else {
        std::fprintf(file,
                     "%s%s %s: A = %.0lf mm\316/2\316r, W\316\\y\316r = %.0lf mm\316/3\316r, W\316\\z\316r = "
                     "%.0lf mm\316/3\316r\n",
                     INDENT, in.profileName, steelOrientationText(in, false), r.A, r.Wy, r.Wz);
    }
    writeAnalysisMoments(file, INDENT, in, mode);
    std::fprintf(file,
                 "%sf\316\\%s\316r = %.0lf N/mm\375%s, \300\316\\%s\316r = %.2lf, f\316\\y,d\316r = %.1lf N/mm\375\n",
                 INDENT, aluminium ? "0,k" : "y,k", m.fyk, wall, aluminium ? "M1" : "M0", m.gammaM, m.fyd);
    // Turned principal axes: sigma at its point; else the strong-axis term first (upright M_z,d
    // about y, turned M_y,d about y).
    if (r.principal.turned)
        writePrincipalStressLines(file, in, r);
    else
        std::fprintf(file,
                     "%s\314\316\\x,d\316r = |N|/A + |M\316\\%s,d\316r|/W\316\\y\316r + |M\316\\%s,d\316r|/W\316\\z\316r = "
                     "%.2lf + %.2lf + %.2lf = %.2lf N/mm\375\n",
                     INDENT, upright ? "z" : "y", upright ? "y" : "z", r.sigmaN, r.sigmaMy, r.sigmaMz, r.sigma);
    if (level == 1 || level == 2) {
        writeShearLine(file, in, r, "\326\316\\d\316r", r.Sy, r.Sz, r.t, r.tau);
        // The equivalent stress where it is largest, with the normal and shear stress of that
        // place (the shear stress from the cut there, as tau_d from its own).
        std::fprintf(file,
                     "%sStelle des gr\224\341ten \314\316\\v,d\316r: y = %.1lf mm, z = %.1lf mm (Profilachsen), "
                     "\314\316\\x\316r = %.2lf N/mm\375\n",
                     INDENT, r.yAtV, r.zAtV, r.sigmaAtV);
        writeShearLine(file, in, r, "\326", r.SyAtV, r.SzAtV, r.tAtV, std::fabs(r.tauAtV));
        std::fprintf(file,
                     "%s\314\316\\v,d\316r = sqrt(\314\316\\x\316r\375 + 3\236\326\375) = "
                     "sqrt(%.2lf\375 + 3\236%.2lf\375) = %.2lf N/mm\375\n",
                     INDENT, std::fabs(r.sigmaAtV), std::fabs(r.tauAtV), r.sigmaV);
    }
    writeSteelBucklingLines(file, level, in, r);
    writeSteelInteractionLines(file, level, in, r);
    char ct[48] = "";
    if (r.flags & MEMBER_CLASS_DONE)
        std::snprintf(ct, sizeof ct, "U\316\\c/t\316r = %.3lf, ", r.Uct);
    // U_b where the member check rated buckling: U is the largest of U_sigma_v, U_b and U_NM.
    char ub[96] = "";
    if (r.buckling[0].computed || r.buckling[1].computed)
        std::snprintf(ub, sizeof ub, ", U\316\\b\316r = %.3lf", r.Ub);
    // and the larger of both interaction equations where compression with bending was rated
    if (r.interaction.computed)
        std::snprintf(ub + std::strlen(ub), sizeof ub - std::strlen(ub), ", U\316\\NM\316r = %.3lf",
                      steelRoundedUtilisation(r.interaction.U));
    if (level == 1 || level == 2)
        std::fprintf(file,
                     "%s%sU\316\\\314v\316r = \314\316\\v,d\316r/f\316\\y,d\316r = %.2lf/%.1lf = %.3lf%s \210 \316bU "
                     "\316b= %.3lf\316r\n",
                     INDENT, ct, r.sigmaV, m.fyd, r.Usigv, ub, r.U);
    else
        std::fprintf(file, "%s%sU\316\\\314v\316r = %.3lf%s \210 \316bU \316b= %.3lf\316r\n", INDENT, ct, r.Usigv, ub,
                     r.U);
}

// ---- Lookups and run state -----------------------------------------------------------------------

}  // namespace

const DetailPunkt *beamDetailPoint(int point)
{
    for (const KOLP_BEAM *beam : meba95_data.beams) {
        if (!beam)
            continue;
        for (const DetailPunkt *p : beam->detailPoints)
            if (p && p->linkId == point)
                return p;
    }
    return nullptr;
}

namespace {


void fillRow(MemberCheckRow *row, const MemberDesignResult &r)
{
    double *v = row->value;
    v[MEMBER_U] = r.U;
    v[MEMBER_KMOD] = r.kmod;
    v[MEMBER_SIGMA_MIN] = r.sigmaMin;
    v[MEMBER_SIGMA_MAX] = r.sigmaMax;
    v[MEMBER_TAU_MAX] = r.tauMax;
    v[MEMBER_TAU_TOR] = r.tauTor;
    v[MEMBER_U_SIGMA] = r.Usigma;
    v[MEMBER_U_SIGMA2] = r.Usigma;
    v[MEMBER_U_TAU] = r.Utau;
}

void fillSteelRow(MemberCheckRow *row, const SteelMemberResult &r)
{
    double *v = row->value;
    v[STEEL_SIGMA_MIN] = r.sigmaMin;
    v[STEEL_SIGMA_MAX] = r.sigmaMax;
    v[STEEL_TAU] = r.tau;
    v[STEEL_SIGMA_V] = r.sigmaV;
    v[STEEL_SIGMA_X] = r.sigmaX;
    v[STEEL_U_SHOWN] = r.U;
    v[STEEL_U_CT] = r.Uct;
    v[STEEL_U_CT2] = r.Uct;
    v[STEEL_U] = r.U;
}

// The corners of an angle's outline (sharp: the radii, which only lower the stresses there,
// left out) in the profile's axes from the centroid [mm]: the catalogue places the heel at y =
// b, z = h. The section model's points lie on the faces of its walls' mid-lines and miss the
// outer corner of the heel. Number of corners, 0 for another profile.
int angleOutlineCorners(const STEEL_PROFILE &profile, double corner[6][2])
{
    if (profile.type != 'L')
        return 0;
    const float *v = profile.values;
    const double h = v[STEEL_PROFILE_H] * 10.0, b = v[STEEL_PROFILE_B] * 10.0, t = v[STEEL_PROFILE_TW] * 10.0;
    const double ys = v[STEEL_PROFILE_YS] * 10.0, zs = v[STEEL_PROFILE_ZS] * 10.0;
    const double p[6][2] = {{b, h}, {0, h}, {0, h - t}, {b - t, h - t}, {b - t, 0}, {b, 0}};
    for (int k = 0; k < 6; ++k)
        corner[k][0] = p[k][0] - ys, corner[k][1] = p[k][1] - zs;
    return 6;
}

// sigma of a section with turned principal axes at the corners of its outline: where one
// exceeds the section model's largest |sigma| it is the point printed, and where it exceeds
// sigma_v,d of the model it rates the section (a convex corner of the outline carries no shear
// stress: sigma_v,d = |sigma| there).
void rateOutlineCorners(const BeamNachweisInput &in, SteelMemberResult *r)
{
    SteelMemberResult::Principal &p = r->principal;
    double corner[6][2];
    const int n = angleOutlineCorners(in.profile, corner);
    const double c = std::cos(p.alpha), s = std::sin(p.alpha);
    for (int k = 0; k < n; ++k) {
        const double y = corner[k][0], z = corner[k][1];
        const double u = c * y + s * z, v = -s * y + c * z;
        const double sMu = p.Iu > 0.0 ? p.Mu * 1.0e6 * v / p.Iu : 0.0;
        const double sMv = p.Iv > 0.0 ? -p.Mv * 1.0e6 * u / p.Iv : 0.0;
        const double sigma = p.sigmaN + sMu + sMv;
        r->sigmaMax = std::max(r->sigmaMax, sigma);
        r->sigmaMin = std::min(r->sigmaMin, sigma);
        if (std::fabs(sigma) > std::fabs(p.sigma) + 1e-9) {
            p.y = y, p.z = z, p.u = u, p.v = v;
            p.sigmaMu = sMu, p.sigmaMv = sMv, p.sigma = sigma;
        }
        if (std::fabs(sigma) > r->sigmaV + 1e-9) {
            r->sigmaV = std::fabs(sigma);
            r->sigmaAtV = sigma, r->tauAtV = 0.0;
            r->yAtV = y, r->zAtV = z;
            r->SyAtV = r->SzAtV = 0.0;
            r->tAtV = in.profile.values[STEEL_PROFILE_TW] * 10.0;
        }
    }
    const double fyd = r->factors.fyd;
    if (fyd > 0.0) {
        r->Usigv = steelRoundedUtilisation(std::max(r->Usigv, r->sigmaV / fyd));
        r->U = std::max(r->U, r->Usigv);
    }
}

// The member section of a metal beam (its profile by name and its grade) in the record, built
// at mid-length with the design run's settings of the member sections; 1 when it could be built.
int buildBeamSection(MemberSection *section, int grade, const char *profileName)
{
    Install_Member_Section_Service();
    Profile_Converter_Options = 0x1E01E;
    DWQB_Run_Mode = 1;
    Reset_Profile_Section_Cache();
    Init_Member_Section(section);
    Set_Member_Section(section, grade, 100, profileName);
    return Make_Member_Section_DWQB(section, 0.5, nullptr, Get_Section_Mode(0, 1));
}

// The engine's row of check values as the member check's record of them.
MemberCheckRow *rowOf(double *out)
{
    static_assert(sizeof(MemberCheckRow) == 9 * sizeof(double), "a row of 9 doubles");
    return reinterpret_cast<MemberCheckRow *>(out);
}

}  // namespace

// ---- Point routines ------------------------------------------------------------------------------

bool memberComponentChecked(int calculationMode, int component)
{
    switch (calculationMode) {
    case 0: return component == 6 || component == 7 || component == 11;
    case 1: return component >= 0 && component <= 10;
    case 2: return component >= 6 && component <= 11;
    default: return false;
    }
}

int memberExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                             double *out, void *extremization, ExtrInfo_Entry *sources)
{
    // A check that does not apply to the point's material (a timber check at a steel point)
    // prints no combination rows there either.
    if (!checkAppliesToPoint(point, 2, check))
        return 0;
    memberTableExtremization(check, point, component, side, row, out, extremization, sources);
    if (!memberComponentChecked(designRunCalculationMode(), component))
        return 0;
    Extremierung *e = static_cast<Extremierung *>(extremization);
    Print_Extremierung_Header(point, component, side, e);
    const int loadClass = e ? Get_Extremierung_KLED(e, mergedLoadDurationClasses()) : 0;
    return checkMemberPoint(check->typ, point, row, rowOf(out), loadClass);
}

int memberLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                              void *collective, ExtrInfo_Entry *sources)
{
    Lastkollektiv *lk = static_cast<Lastkollektiv *>(collective);
    if (!checkAppliesToPoint(point, 2, check))
        return 0;
    if (lk)
        memberTableCollective(check, point, row, out, collective, sources);
    int loadClass = 0;
    if (lk) {
        Print_Lastkollektiv_Header(point, lk);
        loadClass = Get_Lastkollektiv_KLED(lk, mergedLoadDurationClasses());
    }
    return checkMemberPoint(check->typ, point, row, rowOf(out), loadClass);
}

// ---- The check ---------------------------------------------------------------------------------

std::vector<std::string> uncheckedMemberNotes(const NachweisGruppe *checks)
{
    std::vector<std::string> notes;
    bool metalCheck = false;
    const int n = checks ? Count_NachweisGruppe_Nachweise(checks) : 0;
    for (int i = 0; i < n && !metalCheck; ++i) {
        const Nachweis *check = Get_NachweisGruppe_Nachweis(checks, i);
        metalCheck = check && check->typ == MEMBER_CHECK_STEEL && checkMadeInRun(check);
    }
    if (!metalCheck)
        return notes;
    for (const KOLP_BEAM *beam : meba95_data.beams) {
        if (!beam || !isMetalPlate(beam->materialType))
            continue;
        const std::string head = std::string("Stab \"") + beam->name + "\": nicht nachgewiesen (";
        if (beam->profileUnknown()) {
            notes.push_back(head + "Profil \"" + beam->profileName +
                            (Steel_Profile_Damaged(beam->profileName)
                                 ? "\" im Profilkatalog besch\204digt"
                                 : "\" nicht im Profilkatalog") +
                            ", bitte ein Profil w\204hlen)");
            continue;
        }
        // The member check builds the same section at every point of the beam: when it cannot
        // be built here, none of the beam's points was checked.
        MemberSection section;
        const int built = buildBeamSection(&section, beam->grade, beam->profileName);
        Release_Member_Section(&section);
        if (built != 1)
            notes.push_back(head + "Querschnitt des Profils \"" + beam->profileName +
                            "\" nicht erstellbar)");
    }
    return notes;
}

int checkMemberPoint(int checkType, int point, const double *values, MemberCheckRow *row,
                     int loadDurationClass)
{
    int record = -1;
    if (!beamPointLocation(point, &record, nullptr, nullptr))
        return 0;
    BeamNachweisInput in;
    if (!fillBeamNachweisInput(record, &in, false))
        return 0;
    const DetailPunkt *detail = beamDetailPoint(point);

    MemberForces forces;
    forces.N = values[6];
    forces.Vy = values[7];
    forces.Vz = values[8];
    forces.Mt = values[9];
    forces.My = values[10];
    forces.Mz = values[11];
    forces.loadDurationClass = loadDurationClass;

    const bool timber = checkType == MEMBER_CHECK_ULS || checkType == MEMBER_CHECK_FIRE;
    const int mode = designRunCalculationMode();
    FILE *detailFile = Get_Point_Print_Stream();
    // A point whose detail point is in no beam list writes the lines of level 0.
    const int level = detail ? detail->level : 0;
    if (checkType == MEMBER_CHECK_STEEL) {
        SteelMemberResult s;
        const int flags = steelMemberDesignValues(&in, &forces, &s);
        if (!(flags & MEMBER_RESULT_STEEL))
            return 0;  // not checked: nothing stored, the run names the beam
        raiseOverallUtilisation(s.U, 2, point);
        if (s.N < 0.0) {
            const SteelBucklingRequest q = steelBucklingRequest(in, activeEc5Nad != nullptr);
            for (int axis = 0; axis < 2; ++axis)
                if (!s.buckling[axis].computed)
                    notePartNotMade(point, steelBucklingPart(in, axis),
                                    q.reason[axis] ? q.reason[axis] : steelBucklingNoValues());
            if (s.interaction.sectionClass == MEMBER_INTERACTION_CLASS4)
                notePartNotMade(point, STEEL_INTERACTION_PART, steelInteractionClass4());
            if (steelLtbLeftOut(s))
                notePartNotMade(point, STEEL_LTB_PART, steelLtbNotRated());
        }
        if (detailFile != nullptr)
            writeSteelLines(detailFile, mode, level, in, forces, s);
        fillSteelRow(row, s);
        showElementProgress("Stahl", "Stab", record, point);
        return flags;
    }
    if (detailFile != nullptr) {
        if (timber || checkType == MEMBER_CHECK_DEFLECTION) {
            // The fire check runs with k_mod,fi 1.0, not the collective's k_mod.
            double kmod = 1.0;
            if (checkType != MEMBER_CHECK_FIRE)
                materialKmod(in.materialType, in.grade, in.serviceClass, loadDurationClass,
                             &kmod, nullptr);
            writeInternalForces(detailFile, mode, forces, &kmod);
        } else {
            writeInternalForces(detailFile, mode, forces, nullptr);
        }
    }
    if (!timber)
        return 0;

    MemberDesignResult r;
    if (checkType == MEMBER_CHECK_FIRE) {
        fillBeamNachweisInput(record, &in, true);
        if (!in.fireCheck)
            return 0;
        timberMemberFireDesignValues(&in, &forces, &r);
    } else {
        timberMemberDesignValues(&in, &forces, &r);
    }
    raiseOverallUtilisation(r.U, 2, point);
    for (int axis = 0; axis < 2; ++axis)
        if (forces.N < 0.0 && r.buckling[axis].notMade)
            notePartNotMade(point, TIMBER_BUCKLING_PART[axis], r.buckling[axis].notMade);
    if (detailFile != nullptr && checkType == MEMBER_CHECK_FIRE && level >= 1)
        std::fprintf(detailFile, "%sBrandquerschnitt \210 b/h = %.1lf/%.1lf mm\n", INDENT, in.b,
                     in.h);
    if (detailFile != nullptr)
        writeTimberLines(detailFile, mode, level, r);
    fillRow(row, r);
    showElementProgress("Holz", "Stab", record, point);
    return MEMBER_RESULT_TIMBER;
}

void resetMemberPartsNotMade()
{
    partsNotMadeInRun.clear();
}

const std::vector<MemberPartNotMade> &memberPartsNotMade()
{
    return partsNotMadeInRun;
}

void setMemberPartsNotMade(const std::vector<MemberPartNotMade> &parts)
{
    partsNotMadeInRun = parts;
}

int timberMemberDesignValues(const BeamNachweisInput *in, const MemberForces *f,
                             MemberDesignResult *r)
{
    *r = MemberDesignResult();
    if (isMetalPlate(in->materialType))
        return 0;
    const int ldc = f->loadDurationClass;
    r->gammaM = gammaM(in->materialType, in->grade, accidental(ldc) ? 1 : 0);
    materialKmod(in->materialType, in->grade, in->serviceClass, ldc, &r->kmod, nullptr);
    timberCheck(*in, *f, r->kmod / r->gammaM, r);
    return 0;
}

int timberMemberFireDesignValues(const BeamNachweisInput *in, const MemberForces *f,
                                 MemberDesignResult *r)
{
    *r = MemberDesignResult();
    if (isMetalPlate(in->materialType))
        return 0;
    r->kmodFi = 1.0;
    r->kmod = 1.0;
    r->kfi = materialKfi(in->materialType);
    r->gammaM = activeEc5Nad != nullptr ? activeEc5Nad->gammaMFire : 1.0;
    timberCheck(*in, *f, r->kmodFi * r->kfi / r->gammaM, r);
    return 0;
}

MetalMemberFactors metalMemberFactors(const BeamNachweisInput *in, int loadDurationClass)
{
    MetalMemberFactors m;
    const bool acc = accidental(loadDurationClass);
    m.gammaSteel = activeEc3Nad != nullptr
                       ? (acc ? activeEc3Nad->part1.gammaM0Acc : activeEc3Nad->part1.gammaM0)
                       : 1.25;
    if (activeEc9Nad != nullptr)
        m.gammaAluminium = acc ? gammaM(in->materialType, in->grade, 1) : activeEc9Nad->gammaM0;
    else
        m.gammaAluminium = 1.1;
    const bool aluminium = in->materialType == MAT_ALUBLECH;
    m.gammaM = aluminium ? m.gammaAluminium : m.gammaSteel;
    m.gammaM1 = activeEc3Nad != nullptr
                    ? (acc ? activeEc3Nad->part1.gammaM1Acc : activeEc3Nad->part1.gammaM1)
                    : m.gammaSteel;
    m.fyk = aluminium ? in->f0k : in->fyk;
    m.fyd = m.fyk / m.gammaM;
    m.tauYd = m.fyd / std::sqrt(3.0);
    return m;
}

int steelMemberDesignValues(const BeamNachweisInput *in, const MemberForces *f,
                            SteelMemberResult *r)
{
    *r = SteelMemberResult();
    MemberSection section;
    const int built = buildBeamSection(&section, in->grade, in->profileName);
    r->factors = metalMemberFactors(in, f->loadDurationClass);
    // The analysis bends the beam in the panel's plane (M_z, V_y) about the axis whose second
    // moment it took as Iy of the beam (steelBeamMoments): upright (web in the wall plane) the
    // profile's y axis, which is the member check's y axis; turned, its z axis.
    double N1, M1, M2, V1, V2;
    if (in->rotated == 0) {
        N1 = f->N, M1 = f->Mz, M2 = f->My, V1 = f->Vy, V2 = f->Vz;
    } else {
        N1 = f->N, M1 = f->My, M2 = f->Mz, V1 = f->Vz, V2 = f->Vy;
    }
    // The section values the formula lines name: the profile's own (cm2, cm3 in its record).
    const float *v = in->profile.values;
    r->N = N1, r->My = M1, r->Mz = M2, r->Vz = V1, r->Vy = V2;
    r->A = v[STEEL_PROFILE_A] * 100.0;
    r->Wy = Steel_Profile_Elastic_Modulus(v, true) * 1000.0;
    r->Wz = Steel_Profile_Elastic_Modulus(v, false) * 1000.0;
    r->sigmaN = r->A > 0.0 ? std::fabs(N1) * 1000.0 / r->A : 0.0;
    r->sigmaMy = r->Wy > 0.0 ? std::fabs(M1) * 1.0e6 / r->Wy : 0.0;
    r->sigmaMz = r->Wz > 0.0 ? std::fabs(M2) * 1.0e6 / r->Wz : 0.0;
    r->sigma = r->sigmaN + r->sigmaMy + r->sigmaMz;
    // The analysis gives the moments about the profile's own axes, with the second moments about
    // them (the panel holds the beam along its length and takes the product moment). A section
    // whose principal axes are turned against them is rated as if it bent freely about its
    // principal axes, which gives the larger stresses: the forces are resolved into them, the
    // axes of the member check's section model.
    const double alpha = built == 1 ? DWQB_Current_Section.values[DWQB_VAL_ALPHA] : 0.0;
    if (std::fabs(alpha) > 1e-9) {
        SteelMemberResult::Principal &p = r->principal;
        const double *model = DWQB_Current_Section.values;
        p.turned = true;
        p.alpha = alpha;
        p.Iu = model[DWQB_VAL_I1] * 1.0e4;
        p.Iv = model[DWQB_VAL_I2] * 1.0e4;
        Principal_To_Profile_Axes(p.Iu, p.Iv, alpha, &p.Iy, &p.Iz, &p.Iyz);
        const STEEL_PROFILE_AXES row = Steel_Profile_Axes(&in->profile);
        p.ey = row.ey * 10.0;
        p.ez = row.ez * 10.0;
        // (M_y, M_z) and (V_y, V_z) of the profile into (M_u, M_v) and (V_u, V_v).
        double n = N1, t = 0.0, tw = 0.0, b = 0.0;
        Transform_Section_Forces(&n, &V2, &V1, &t, &M1, &M2, &tw, &b, alpha, 2);
        p.Mu = M1;
        p.Mv = M2;
        // The shear lines name V_v (with S_u, I_u) and V_u (with S_v, I_v).
        r->Vz = V1;
        r->Vy = V2;
    }
    double out[9];
    const bool annex = activeEc5Nad != nullptr;
    const int flags = steelMemberCheck(annex, in->materialType == MAT_ALUBLECH,
                                       accidental(f->loadDurationClass), &section,
                                       r->factors.gammaM, N1, M1, M2, V1, V2, out, r,
                                       steelBucklingRequest(*in, annex));
    Release_Member_Section(&section);
    if (flags & MEMBER_RESULT_STEEL) {
        r->sigmaMax = std::max(out[0], out[1]);
        r->sigmaMin = std::min(out[0], out[1]);
        r->sigmaX = out[4];
        r->tau = out[2];
        r->sigmaV = out[3];
        if (r->principal.turned)
            rateOutlineCorners(*in, r);
    }
    if (r->principal.turned)
        r->sigma = std::fabs(r->principal.sigma);
    r->flags = flags;
    return flags;
}

SteelBucklingRequest steelBucklingRequest(const BeamNachweisInput &in, bool annex)
{
    SteelBucklingRequest q;
    q.length = in.length;
    const BeamCheckSettingsInput &c = in.checkSettings;
    // Upright the wall plane's buckling is about the profile's y axis, turned about its z axis.
    const int inPlane = in.rotated == 0 ? 0 : 1;
    const bool wanted[2] = {inPlane == 0 ? c.steelOptions[3] != 0 : c.steelOptions[4] != 0,
                            inPlane == 0 ? c.steelOptions[4] != 0 : c.steelOptions[3] != 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (!c.checks[3])
            q.reason[axis] = "Tragf\204higkeitsnachweise ausgeschaltet (Nachweiseinstellungen Stab)";
        else if (!wanted[axis])
            q.reason[axis] = "ausgeschaltet (Nachweiseinstellungen Stab)";
        else if (in.materialType == MAT_ALUBLECH)
            q.reason[axis] = "Biegeknicken von Aluminium (EN 1999-1-1) wird nicht nachgewiesen";
        else if (!annex)
            q.reason[axis] = "Biegeknicken wird nur nach EN 1993-1-1 nachgewiesen, kein nationaler "
                             "Anhang aktiv";
        else
            q.about[axis] = true;
    }
    return q;
}

const char *steelBucklingPart(const BeamNachweisInput &in, int axis)
{
    const int inPlane = in.rotated == 0 ? 0 : 1;
    return axis == inPlane ? "Knicken in der Ebene" : "Knicken aus der Ebene heraus";
}

int steelMemberCheck(bool annex, bool aluminium, bool accidentalCombination,
                     const MemberSection *section, double gammaM, double N, double M1, double M2,
                     double V1, double V2, double *out, SteelMemberResult *result,
                     const SteelBucklingRequest &buckling)
{
    char name[MEMBER_SECTION_PADDED_NAME + 4] = "";
    SectionDescription head{};
    MEMBER_SECTION_DATA data{};
    if (!Get_Member_Section_At(section, 0.0, &head, &data.dims, name)) {
        // No section: an empty record (a partly filled one could read as a general section,
        // which the member check rates without any section value).
        head = SectionDescription{};
        head.family = -1;
        data = MEMBER_SECTION_DATA{};
        name[0] = '\0';
    } else {
        head.family = 2;
        // The design run's checks: elastic (A 2), no class check of its own (B 0, see
        // steelClassCheckRuns), sigma, tau and sigma_v (C 7); with a timber annex the EN options
        // of D.
        data.options[0] = Make_Member_Option(2, 2);
        data.options[1] = Make_Member_Option(0, 0);
        data.options[2] = Make_Member_Option(7, 7);
        // Flexural buckling as the settings ask (EN kinds only: bit 8 about the first principal
        // axis, the profile's y, bit 9 about z), beta 1 and the member's length in m.
        const int bucklingBits = (buckling.about[0] ? 0x100 : 0) | (buckling.about[1] ? 0x200 : 0);
        data.options[3] = annex ? Make_Member_Option(0x1000 | bucklingBits, 0x1000)
                                : Make_Member_Option(0, 0);
        data.beta_in = data.beta_out = 1.0f;
        data.L_in = data.L_out = float(buckling.length / 1000.0);
    }
    const int kind[2] = {aluminium ? 2 : annex ? 1 : 0, accidentalCombination ? 1 : 0};
    // The member check's order: N, V_y, V_z, T_t, M_y, M_z, T_w, B.
    const double forces[8] = {N, V2, V1, 0.0, M1, M2, 0.0, 0.0};
    MEMBER_CHECK_RESULT checked;
    // Without the member check's own report: its lines name the forces in the profile's axes and
    // the stresses in MN/m2 beside the run's formula lines in the beam's axes and N/mm2.
    // Buckling with gamma_M1 of the steel annex (the factors in the result), else gamma_M.
    const double gammaM1 = result->factors.gammaM1 > 0.0 ? result->factors.gammaM1 : gammaM;
    const int flags = Check_Steel_Member_Core(kind, forces, &head, name, &data, gammaM, gammaM1, out,
                                              0, 1, &checked, nullptr, nullptr);
    if (!(flags & MEMBER_RESULT_STEEL))
        return 1;
    for (int axis = 0; axis < 2; ++axis) {
        const MEMBER_BUCKLING_AXIS &a = checked.buckling[axis];
        SteelBucklingAxis &b = result->buckling[axis];
        b.computed = a.computed != 0;
        if (!b.computed)
            continue;
        b.curve = a.curve, b.beta = a.beta, b.L = a.L, b.Lcr = a.Lcr, b.A = a.A, b.I = a.I;
        b.i = a.i, b.fy = a.fy, b.E = a.E, b.lambda1 = a.lambda1, b.lambdaBar = a.lambdaBar;
        b.alpha = a.alpha, b.Phi = a.Phi, b.chi = a.chi, b.Npld = a.Npld, b.Nbrd = a.Nbrd, b.U = a.U;
    }
    result->Ub = steelRoundedUtilisation(checked.U_b);
    copyInteraction(checked.interaction, &result->interaction);
    // The section model's values at the points of the largest shear and equivalent stress
    // (kN, cm of the model), for the formula lines.
    const DWQB_Stress_Table &table = DWQB_Current_Stress_Table;
    const DWQB_Stress_Results &stresses = DWQB_Current_Stress_Results;
    const double *model = DWQB_Current_Section.values;
    const int points = std::min<int>(table.n_values, MEMBER_STRESS_POINTS);
    // Turned principal axes: the forces came in them, the shear of each axis takes its moment.
    const bool turned = result->principal.turned;
    // The cut at point i: its wall thickness t and static moments (mm, mm3); the unit shear
    // stress of V_z is S_y / (I_y t), of V_y S_z / (I_z t).
    auto cutAt = [&](int i, double *t, double *Sy, double *Sz) {
        if (!model || i < 0 || i >= points)
            return false;
        *t = table.p_t[i] * 10.0;
        *Sy = table.t_V2[i] * model[turned ? DWQB_VAL_I1 : DWQB_VAL_IY] * table.p_t[i] * 1000.0;
        *Sz = table.t_V1[i] * model[turned ? DWQB_VAL_I2 : DWQB_VAL_IZ] * table.p_t[i] * 1000.0;
        return true;
    };
    // The strength the check took: f_y of the grade for the section's largest wall thickness.
    if (checked.fyd > 0.0 && gammaM > 0.0) {
        MetalMemberFactors &m = result->factors;
        m.fyd = 10.0 * checked.fyd;
        m.fyk = m.fyd * gammaM;
        m.tauYd = m.fyd / std::sqrt(3.0);
        m.thickness = model ? model[DWQB_VAL_TMAX] * 10.0 : 0.0;
    }
    if (cutAt(stresses.i_tau_abs, &result->t, &result->Sy, &result->Sz)) {
        result->Iy = model[turned ? DWQB_VAL_I1 : DWQB_VAL_IY] * 1.0e4;
        result->Iz = model[turned ? DWQB_VAL_I2 : DWQB_VAL_IZ] * 1.0e4;
    }
    if (turned && model) {
        // The point of the largest |sigma| (points[2]) in both axis pairs, sigma by its terms.
        SteelMemberResult::Principal &p = result->principal;
        const double c = std::cos(p.alpha), s = std::sin(p.alpha);
        p.y = checked.points[2][0] * 10.0;
        p.z = checked.points[2][1] * 10.0;
        p.u = c * p.y + s * p.z;
        p.v = -s * p.y + c * p.z;
        p.sigmaN = model[DWQB_VAL_A] > 0.0 ? N * 10.0 / model[DWQB_VAL_A] : 0.0;
        p.sigmaMu = p.Iu > 0.0 ? M1 * 1.0e6 * p.v / p.Iu : 0.0;
        p.sigmaMv = p.Iv > 0.0 ? -M2 * 1.0e6 * p.u / p.Iv : 0.0;
        p.sigma = checked.points[2][2] * 10.0;
    }
    // points[6] is the point of the largest equivalent stress (i_sv_max).
    cutAt(stresses.i_sv_max, &result->tAtV, &result->SyAtV, &result->SzAtV);
    result->yAtV = checked.points[6][0] * 10.0;
    result->zAtV = checked.points[6][1] * 10.0;
    result->sigmaAtV = checked.points[6][2] * 10.0;
    result->tauAtV = checked.points[6][3] * 10.0;
    result->U = steelRoundedUtilisation(checked.U_max);
    result->Usigv = steelRoundedUtilisation(checked.U);
    result->Uct = steelRoundedUtilisation(
        steelClassUtilisation(checked.U_class, flags, head.kind, data.dims.d));
    return flags;
}

double steelRoundedUtilisation(double U)
{
    return U > 1.0 && U < 1.0000001 ? 1.0 : U;
}

double steelClassUtilisation(double Uct, int flags, int kind, const float *dims)
{
    if ((flags & MEMBER_PLASTIC_DONE) || kind != 1 || !dims)
        return Uct;
    const double twice7 = 2.0 * dims[6] * 10.0;
    const double eps = 1.192e-7;
    if (std::fabs(twice7 - dims[0] * 10.0) <= eps || std::fabs(twice7 - dims[1] * 10.0) <= eps)
        return 0.5 * Uct;
    return Uct;
}

void writeTurnedProfileAxes(FILE *file, const char *indent, const STEEL_PROFILE *profile)
{
    const STEEL_PROFILE_AXES a = Steel_Profile_Axes(profile);
    char e[80] = "";
    if (a.ey > 0.0 || a.ez > 0.0)
        std::snprintf(e, sizeof e, "e\316\\y\316r = %.1lf mm, e\316\\z\316r = %.1lf mm, ", a.ey * 10.0,
                      a.ez * 10.0);
    std::fprintf(file,
                 "%s%sI\316\\y\316r = %.0lf mm\316/4\316r, I\316\\z\316r = %.0lf mm\316/4\316r, "
                 "I\316\\yz\316r = %.0lf mm\316/4\316r (Profilachsen)\n",
                 indent, e, a.Iy * 1.0e4, a.Iz * 1.0e4, a.Iyz * 1.0e4);
    std::fprintf(file,
                 "%sHauptachsen: I\316\\u\316r = %.0lf mm\316/4\316r, I\316\\v\316r = %.0lf mm\316/4\316r, "
                 "Winkel zur y-Achse \272 = %.2lf\370\n",
                 indent, a.Iu * 1.0e4, a.Iv * 1.0e4, a.alpha * 180.0 / M_PI);
}

void writeAnalysisMoments(FILE *file, const char *indent, const BeamNachweisInput &in, int mode)
{
    double inPlane = 0.0, outOfPlane = 0.0;
    steelBeamMoments(in.profile, in.rotated != 0, &inPlane, &outOfPlane);
    // Upright bending in the wall plane is about the profile's y axis, turned about its z axis.
    const char *inAxis = in.rotated == 0 ? "y" : "z", *outAxis = in.rotated == 0 ? "z" : "y";
    std::fprintf(file, "%sSteifigkeit der Berechnung:", indent);
    if (mode != 1)
        std::fprintf(file, " I\316\\%s\316r = %.0lf mm\316/4\316r in der Wandebene%s", inAxis, inPlane * 1.0e4,
                     mode == 2 ? "," : "");
    if (mode != 0)
        std::fprintf(file, " I\316\\%s\316r = %.0lf mm\316/4\316r aus der Wandebene", outAxis, outOfPlane * 1.0e4);
    std::fprintf(file, " (Profilachsen)\n");
    // The stress check keeps resolving the moments into the principal axes as if the member bent
    // freely about them: for an angle this gives larger stresses than bending held about the
    // profile's axes (L100X10 under M about y: 52.7 against 40.6 N/mm2 per kNm).
    if (Steel_Profile_Axes(&in.profile).turned)
        std::fprintf(file,
                     "%sDer Stab ist l\204ngs mit der Wand verbunden, die Wand nimmt das Deviationsmoment "
                     "I\316\\yz\316r auf; die Spannungen mit den Momenten um die Hauptachsen liegen auf der "
                     "sicheren Seite\n",
                     indent);
}

const char *steelOrientationText(const BeamNachweisInput &in, bool axes)
{
    if (in.rotated == 0)
        return axes ? "M\316\\z,d\316r biegt um die y-Achse des Profils, M\316\\y,d\316r um die z-Achse"
                    : "stehend (Steg in der Wandebene)";
    return axes ? "M\316\\y,d\316r biegt um die y-Achse des Profils, M\316\\z,d\316r um die z-Achse"
                : "um 90\370 gedreht (Steg \207 Wand)";
}

void showElementProgress(const char *material, const char *element, int record, int point)
{
    if (meba95_data.statusLabel == nullptr)
        return;
    meba95_data.statusLabel->setText(QStringLiteral("Nachweis ") + QString::fromUtf8(material) +
                                     QStringLiteral(" Tragfähigkeit ") +
                                     QString::fromUtf8(element) + QLatin1Char(' ') +
                                     QString::number(record + 1) + QStringLiteral(" Knoten ") +
                                     QString::number(point + 1) + QLatin1Char(' '));
}

void writeMemberForceLine(FILE *file, int mode, const MemberForces &forces, const double *kmod)
{
    writeInternalForces(file, mode, forces, kmod);
}
