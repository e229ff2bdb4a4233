// The in-plane panel check and the parts that the plate checks share with it (panelcheckparts.h);
// see panelcheck.h.
#include "tqvsbnw/calc/panelcheck.h"
#include "tqvsbnw/calc/panelcheckparts.h"

#include "tqvsbnw/calc/areakind.h"
#include "tqvsbnw/calc/areaoutput.h"
#include "tqvsbnw/calc/resultsources.h"

// Before the Qt headers: the engine records have members named like a Qt keyword.
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwpktsys.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzbrand.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/cltsection.h"
#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolppoints.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "tqvsbnw/nachweisinput.h"

#include <QLabel>
#include <QProgressBar>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

namespace panelcheck {

// Left margin of the detail lines. The formats take it as their first %s argument, so a new format
// has to begin with %s or its arguments shift by one.
const char *const INDENT = "   ";

// Catches NaN as well as both infinities, so a division by a zero thickness (x/0 or 0/0) ends in a
// value that can be printed and stored.
double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// A zero or NaN capacity gives PANEL_U_UNDEFINED, even without load, since 0/0 is NaN. A missing
// strength therefore cannot look like a point that passed with U = 0, and std::max further on
// never has to compare a NaN.
double utilisation(double value, double capacity)
{
    return finiteOr(value / capacity, PANEL_U_UNDEFINED);
}

// Turns the membrane forces into axes rotated by the angle in degrees; the result order is nx, ny,
// nxy. The sum nx + ny does not change. Example: nxx = 10 alone at 45 degrees gives nx = 5, ny =
// 5, nxy = -5; at 90 degrees nx and ny swap and nxy changes its sign.
RotatedForces rotated(double angle, const PanelForces &f)
{
    const double a = angle * M_PI / 180.0;
    const double s = std::sin(a);
    const double c = std::cos(a);
    return {f.nxx * c * c + f.nyy * s * s + 2.0 * s * c * f.nxy,
            f.nxx * s * s + f.nyy * c * c - 2.0 * s * c * f.nxy,
            -s * c * f.nxx + s * c * f.nyy + (c * c - s * s) * f.nxy};
}

// Callers must cope with null, which they treat as a layup without thickness or strength. The
// address matters too: layupEffectiveThickness compares it to decide whether the t* and t_m of the
// input apply.
const KOLP_AUFBAU *activeLayup(const WandNachweisInput &in)
{
    return in.userLayup ? in.layup : cltTypeRecord(in.productLine, in.layupType);
}

// x runs along the code "outer layers in y".
int xKey(const WandNachweisInput &in)
{
    // Has to agree with directionThicknesses: with decklagenRichtung set, x takes d_y there and
    // key 1 here. If the two disagreed, the stress of one layer direction would be rated against
    // the strength of the other.
    return in.decklagenRichtung ? 1 : 0;
}

// The complement of xKey, so that the two directions are rated against different sets of layers.
int yKey(const WandNachweisInput &in)
{
    return in.decklagenRichtung ? 0 : 1;
}

// Picks the forces out of the point's result row: 0 to 2 displacements, 6 to 8 membrane forces, 9
// to 13 plate moments and shear forces. A group not asked for keeps the initial values of
// PanelForces. The displacements are taken in either case because the deflection checks need them.
// With plate set the row must hold at least 14 values.
PanelForces forcesOfRow(const double *values, int loadDurationClass, bool normal, bool plate)
{
    PanelForces forces;
    forces.ux = values[0];
    forces.uy = values[1];
    forces.uz = values[2];
    if (normal) {
        forces.nxx = values[6];
        forces.nyy = values[7];
        forces.nxy = values[8];
    }
    if (plate) {
        forces.mxx = values[9];
        forces.myy = values[10];
        forces.mxy = values[11];
        forces.vx = values[12];
        forces.vy = values[13];
    }
    forces.loadDurationClass = loadDurationClass;
    return forces;
}

// The lookup runs under MAT_BSH_EC, while panelDesignValues takes gamma_M under
// MAT_BRETTSPERRHOLZ. That function repeats this k_mod lookup with the same arguments, so the
// factor in the force line and the one in the strengths agree; change both together.
double panelKmod(const WandNachweisInput &in, int loadDurationClass)
{
    double kmod = 0.0;
    materialKmod(MAT_BSH_EC, 0, in.serviceClass, loadDurationClass, &kmod, nullptr);
    return kmod;
}

double panelKfi()
{
    return CLT_KFI;
}

// In fire the load duration has no influence on the factor, so the class is ignored there.
double pointKmod(const WandNachweisInput &in, int loadDurationClass, bool fire)
{
    return fire ? KMOD_FIRE : panelKmod(in, loadDurationClass);
}

// Builds the tail of the force line: k_mod alone, or k_mod,fi with k_fi in fire. snprintf cuts the
// text at the buffer's 96 bytes, terminator included, so a longer text needs a larger buffer.
std::string forceLineFactors(double kmod, bool fire)
{
    char text[96];
    if (fire)
        std::snprintf(text, sizeof text, "k\316\\mod,fi\316r = %.2lf, k\316\\fi\316r = %.2lf", kmod,
                      panelKfi());
    else
        std::snprintf(text, sizeof text, "k\316\\mod\316r = %.2lf", kmod);
    return text;
}

// Factor from a characteristic to a design strength, k_mod k_fi / gamma_M; for k_mod = 0.8, k_fi =
// 1 and gamma_M = 1.25 it is 0.64. The three values must be in the result before the stress
// routines run. k_fi is set by the fire check alone; in the cold check the initial value of the
// record enters the product.
double strengthFactor(const PanelDesignResult &r)
{
    return r.kmod * r.kfi / r.gammaM;
}

}  // namespace panelcheck

using namespace panelcheck;

namespace {

// Summed thicknesses of the layers in x and in y.
void directionThicknesses(const KOLP_AUFBAU *layup, const WandNachweisInput &in, double *dX,
                          double *dY)
{
    // Without a layup both thicknesses are 0. The divisions that follow then give infinity or NaN,
    // which utilisation turns into PANEL_U_UNDEFINED.
    const double d0 = layup ? layup->d_x : 0.0;
    const double d1 = layup ? layup->d_y : 0.0;
    *dX = in.decklagenRichtung ? d1 : d0;
    *dY = in.decklagenRichtung ? d0 : d1;
}

// t* and t_m of the layup rated: the wall input holds those of the active layup, which stands for
// it in the load-bearing check; any other layup (the residual one in fire) has its own.
double layupEffectiveThickness(const KOLP_AUFBAU *layup, const WandNachweisInput &in, double *tm)
{
    // Compares addresses, not contents: a copy of the active layup would be calculated anew by
    // cltEffectiveThickness. The residual layup of the fire check takes that path, since the
    // input's values belong to the uncharred section.
    if (layup == activeLayup(in)) {
        *tm = in.tM;
        return in.tStar;
    }
    return cltEffectiveThickness(layup, tm);
}

// The shear part and the overall utilisation, after the factors and the normal stresses.
void shearAndTorsion(const KOLP_AUFBAU *layup, const WandNachweisInput &in,
                     const PanelForces &forces, PanelDesignResult *r)
{
    // Expects gamma_M, k_mod, k_fi and the normal part in the result already: the factors go into
    // f_v,d and f_tor,d, and the closing maximum reads normal.U. t* is determined before the
    // switches are looked at, because shear method 0 needs it even with torsion off and the
    // residual section line prints it.
    PanelDesignResult::Shear &s = r->shear;
    // The direction of the shear force does not matter for the rating, so the magnitude is used
    // here; panelTorsion keeps the signed value for the output.
    const double nxy = std::fabs(rotated(in.fibreAngle, forces).nxy);
    // t* and t_m of the layup rated: the residual one in fire, as d_x and d_y.
    r->torsion.tStar = layupEffectiveThickness(layup, in, &r->torsion.tM);
    directionThicknesses(layup, in, &s.dX, &s.dY);
    // A part switched off in the wall's settings is not made: its values stay 0 and it does not
    // enter U; the detail lines and the notes name it.
    s.made = in.shearCheck != 0;
    r->torsion.made = in.torsionCheck != 0;
    if (!s.made) {
        // The reset clears whatever an earlier use of the record left behind. The thicknesses
        // describe the section and not a result, so they are carried over it, and made is set
        // again because the fresh record brings its own initial value.
        const double dX = s.dX, dY = s.dY;
        s = PanelDesignResult::Shear();
        s.dX = dX;
        s.dY = dY;
        s.made = false;
    }
    s.b = in.boardWidth;
    s.a = in.boardSpacing;
    s.fvk = layup ? layup->f_v : 0.0;
    s.fvd = strengthFactor(*r) * s.fvk;
    if (!s.made) {
    } else if (in.shearMethod == 0) {
        // Method 0 spreads the shear force over the effective thickness t*, with the same stress
        // in both layer directions. Example: n_xy = 50 N/mm and t* = 100 mm give tau = 2 x 50 /
        // 100 = 1.0 N/mm2.
        const double tau = 2.0 * nxy / r->torsion.tStar;
        s.Uxy = s.Uyx = s.U = utilisation(tau, s.fvd);
        // The stress is made finite after the rating, not before. With a zero thickness tau is
        // infinite and U becomes PANEL_U_UNDEFINED; cleaned first, tau would be 0 and the point
        // would pass with U = 0.
        s.tauXY = s.tauYX = finiteOr(tau, 0.0);
    } else if (in.shearMethod == 1) {
        // Method 1 takes the force from the board spacing a to the net board width b and rates
        // each direction on its own layers. Example: n_xy = 40 N/mm, a = 165 mm, b = 150 mm give T
        // = 44 N/mm; with d_x = 80 mm and d_y = 40 mm tau_xy = 0.55 and tau_yx = 1.1 N/mm2, so the
        // thinner direction governs.
        const double T = nxy * s.a / s.b;
        const double tauXY = T / s.dX;
        const double tauYX = T / s.dY;
        s.Uxy = utilisation(tauXY, s.fvd);
        s.Uyx = utilisation(tauYX, s.fvd);
        s.U = std::max(s.Uxy, s.Uyx);
        s.tauXY = finiteOr(tauXY, 0.0);
        s.tauYX = finiteOr(tauYX, 0.0);
    }
    // From here on f_v,d is a value for the detail lines; the ratings above have already used the
    // raw one.
    s.fvd = finiteOr(s.fvd, 0.0);

    if (r->torsion.made) {
        panelTorsion(layup, &in, &forces, r);
    } else {
        PanelDesignResult::Torsion &t = r->torsion;
        // As for shear above: t* and t_m outlive the reset, since the residual section line prints
        // them whether or not torsion is rated.
        const double tStar = t.tStar, tM = t.tM;
        t = PanelDesignResult::Torsion();
        t.tStar = tStar;
        t.tM = tM;
        t.made = false;
    }
    // The operands are finite here: they come from utilisation, from a maximum of such values or
    // from a reset record.
    r->U = std::max({r->shear.U, r->torsion.U, r->normal.U});
}

// ---- Detail lines ------------------------------------------------------------------------------

void writeInternalForces(FILE *f, const PanelForces &forces, const std::string &factors)
{
    std::fprintf(f,
                 "%sSchnittgr\224\341en:  nxx = %.2f N/mm, nyy = %.2f N/mm, nxy = %.2f N/mm, %s\n",
                 INDENT, forces.nxx, forces.nyy, forces.nxy, factors.c_str());
}

// "=> U = ..." of the point.
void writeTotal(FILE *f, const PanelDesignResult &r)
{
    // Closes the detail lines of level 2. Levels 1 and 0 end their last line with the total
    // themselves and call this when a part switched off breaks that line up.
    std::fprintf(f, "%s\210 \316bU \316b= %.3lf\316r\n", INDENT, r.U);
}

// The line of a part the wall's settings switch off, in place of its values.
void writeSwitchedOff(FILE *f, PanelSwitchedOff part)
{
    // Takes the part's name and reason from the same functions that serve the notes, so that the
    // point lines and the notes use the same words.
    std::fprintf(f, "%s%s: nicht gef\201hrt: %s\n", INDENT, panelSwitchedOffPart(part),
                 panelSwitchedOffReason(part).c_str());
}

// The fullest form: stresses with their design strengths first, then the utilisations of each
// part, then the total. The torsion block depends on the shear method, because panelTorsion fills
// the moment M_phi and the number of glue planes for method 1 alone; otherwise force, stress,
// strength and U are printed.
void writeLevel2(FILE *f, const WandNachweisInput &in, const PanelDesignResult &r, bool fire)
{
    const PanelDesignResult::Normal &n = r.normal;
    const PanelDesignResult::Shear &s = r.shear;
    const PanelDesignResult::Torsion &t = r.torsion;
    std::fprintf(f,
                 "%s\314\316\\xx\316r = %.3lf N/mm\375, \314\316\\yy\316r = %.3lf N/mm\375, "
                 "\300\316\\%s\316r = %.2lf, f\316\\c0,d,x\316r = %.3lf N/mm\375, f\316\\t0,d,x\316r = %.3lf "
                 "N/mm\375, f\316\\c0,d,y\316r = %.3lf N/mm\375, f\316\\t0,d,y\316r = %.3lf "
                 "N/mm\375\n",
                 INDENT, n.sigmaXX, n.sigmaYY, fire ? "M,fi" : "M", r.gammaM, n.x.fc0d, n.x.ft0d, n.y.fc0d,
                 n.y.ft0d);
    std::fprintf(f,
                 "%sU\316\\\314x\316r = %.3lf, U\316\\\314y\316r = %.3lf \210 "
                 "\316bU\316\\\314\316r \316b= %.3lf\316r\n",
                 INDENT, n.Ux, n.Uy, n.U);
    if (s.made) {
        std::fprintf(f,
                     "%s\326\316\\xy\316r = %.3lf N/mm\375, \326\316\\yx\316r = %.3lf N/mm\375, "
                     "f\316\\v,d\316r = %.3lf N/mm\375\n",
                     INDENT, s.tauXY, s.tauYX, s.fvd);
        std::fprintf(f,
                     "%sU\316\\\326xy\316r = %.3lf, U\316\\\326yx\316r = %.3lf \210 "
                     "\316bU\316\\\326\316r \316b= %.3lf\316r\n",
                     INDENT, s.Uxy, s.Uyx, s.U);
    } else {
        writeSwitchedOff(f, PANEL_OFF_SHEAR);
    }
    if (!t.made) {
        writeSwitchedOff(f, PANEL_OFF_TORSION);
    } else if (in.shearMethod == 1) {
        // tau_tor = M_phi b / (2 I_p n_K) with M_phi = a^2 |n_xy| and I_p = b^4 / 6 of one square
        // crossing area: every quantity with its value, each formula one word (no blank inside,
        // so that a line break never falls into a quotient), products with the sign x.
        std::fprintf(f,
                     "%sn\316\\xy\316r = %.3lf N/mm, a = %.0lf mm, "
                     "M\316\\\332\316r = a\375\236|n\316\\xy\316r| = %.3lf Nmm\n",
                     INDENT, t.nxy, t.a, t.Mphi);
        std::fprintf(f,
                     "%sb = %.0lf mm, I\316\\p\316r = b\316/4\316r/6 = %.0lf mm\316/4\316r, "
                     "n\316\\K\316r = %d Klebefugen, \326\316\\tor\316r = "
                     "M\316\\\332\316r\236b/(2\236I\316\\p\316r\236n\316\\K\316r) = %.3lf N/mm\375\n",
                     INDENT, t.b, t.Ip, t.glueInterfaces, t.tau);
        // Both formats take the same arguments in the same order and differ in the label of U; a
        // change to one has to be made in the other.
        std::fprintf(f, fire ? "%sf\316\\tor,d\316r = %.3lf N/mm\375, \316bU\316\\\326,tor\316r \316b= %.3lf\n"
                             : "%sf\316\\tor,d\316r = %.3lf N/mm\375, \316bU\316\\tor\316r \316b= %.3lf\n",
                     INDENT, t.ftord, t.U);
    } else {
        const char *format =
            fire ? "%sn\316\\xy\316r = %.3lf N/mm, \326\316\\tor\316r = %.3lf N/mm\375, "
                   "f\316\\tor,d\316r = %.3lf N/mm\375, \316bU\316\\\326,tor\316r \316b= %.3lf\n"
                 : "%sn\316\\xy\316r = %.3lf N/mm, \326\316\\tor\316r = %.3lf N/mm\375, "
                   "f\316\\tor,d\316r = %.3lf N/mm\375, \316bU\316\\tor\316r \316b= %.3lf\n";
        std::fprintf(f, format, INDENT, t.nxy, t.tau, t.ftord, t.U);
    }
    writeTotal(f, r);
}

// Middle form: stresses and utilisations without the design strengths. The total stands at the end
// of the torsion line, so with torsion switched off it needs a line of its own.
void writeLevel1(FILE *f, const PanelDesignResult &r, bool fire)
{
    const PanelDesignResult::Normal &n = r.normal;
    const PanelDesignResult::Shear &s = r.shear;
    const PanelDesignResult::Torsion &t = r.torsion;
    std::fprintf(f,
                 "%s\314\316\\xx\316r = %.3lf N/mm\375, \314\316\\yy\316r = %.3lf N/mm\375, "
                 "U\316\\\314x\316r = %.3lf, U\316\\\314y\316r = %.3lf \210 "
                 "\316bU\316\\\314\316r \316b= %.3lf\316r\n",
                 INDENT, n.sigmaXX, n.sigmaYY, n.Ux, n.Uy, n.U);
    if (s.made)
        std::fprintf(f,
                     "%s\326\316\\xy\316r = %.3lf N/mm\375, \326\316\\yx\316r = %.3lf N/mm\375, "
                     "U\316\\\326xy\316r = %.3lf, U\316\\\326yx\316r = %.3lf \210 "
                     "\316bU\316\\\326\316r \316b= %.3lf\316r\n",
                     INDENT, s.tauXY, s.tauYX, s.Uxy, s.Uyx, s.U);
    else
        writeSwitchedOff(f, PANEL_OFF_SHEAR);
    if (!t.made) {
        writeSwitchedOff(f, PANEL_OFF_TORSION);
        writeTotal(f, r);
        // Without this return the torsion line would follow with the zeros of a part not made, and
        // the total would appear twice.
        return;
    }
    const char *format =
        fire ? "%sn\316\\xy\316r = %.3lf N/mm, \326\316\\tor\316r = %.3lf N/mm\375, "
               "\316bU\316\\\326,tor\316r \316b= %.3lf \210 \316bU \316b= %.3lf\316r\n"
             : "%sn\316\\xy\316r = %.3lf N/mm, \326\316\\tor\316r = %.3lf N/mm\375, "
               "\316bU\316\\tor\316r \316b= %.3lf \210 \316bU \316b= %.3lf\316r\n";
    std::fprintf(f, format, INDENT, t.nxy, t.tau, t.U, r.U);
}

// Shortest form: stresses and the governing utilisation of each part, without the values per
// direction.
void writeLevel0(FILE *f, const PanelDesignResult &r, bool fire)
{
    const PanelDesignResult::Normal &n = r.normal;
    const PanelDesignResult::Shear &s = r.shear;
    const PanelDesignResult::Torsion &t = r.torsion;
    std::fprintf(f,
                 "%s\314\316\\xx\316r = %.3lf N/mm\375, \314\316\\yy\316r = %.3lf N/mm\375 \210 "
                 "\316bU\316\\\314\316r \316b= %.3lf\316r\n",
                 INDENT, n.sigmaXX, n.sigmaYY, n.U);
    const char *format =
        fire ? "%s\326\316\\xy\316r = %.3lf N/mm\375, \326\316\\yx\316r = %.3lf N/mm\375 \210 "
               "\316bU\316\\\326\316r \316b= %.3lf\316r, \326\316\\tor\316r = %.3lf N/mm\375, "
               "\316bU\316\\\326,tor\316r \316b= %.3lf \210 \316bU \316b= %.3lf\316r\n"
             : "%s\326\316\\xy\316r = %.3lf N/mm\375, \326\316\\yx\316r = %.3lf N/mm\375 \210 "
               "\316bU\316\\\326\316r \316b= %.3lf\316r, \326\316\\tor\316r = %.3lf N/mm\375, "
               "\316bU\316\\tor\316r \316b= %.3lf \210 \316bU \316b= %.3lf\316r\n";
    // The combined line has places for both shear and torsion, so it is used when both were made.
    // Otherwise it would show zeros that read like a passed check.
    if (s.made && t.made) {
        std::fprintf(f, format, INDENT, s.tauXY, s.tauYX, s.U, t.tau, t.U, r.U);
        return;
    }
    // A part switched off: each part on its own line, then the total.
    if (s.made)
        std::fprintf(f,
                     "%s\326\316\\xy\316r = %.3lf N/mm\375, \326\316\\yx\316r = %.3lf N/mm\375 \210 "
                     "\316bU\316\\\326\316r \316b= %.3lf\316r\n",
                     INDENT, s.tauXY, s.tauYX, s.U);
    else
        writeSwitchedOff(f, PANEL_OFF_SHEAR);
    if (t.made)
        std::fprintf(f,
                     fire ? "%s\326\316\\tor\316r = %.3lf N/mm\375, \316bU\316\\\326,tor\316r \316b= %.3lf\316r\n"
                          : "%s\326\316\\tor\316r = %.3lf N/mm\375, \316bU\316\\tor\316r \316b= %.3lf\316r\n",
                     INDENT, t.tau, t.U);
    else
        writeSwitchedOff(f, PANEL_OFF_TORSION);
    writeTotal(f, r);
}

}  // namespace

namespace panelcheck {

// A level outside 0 to 2 writes nothing. The residual section line is bound to the same range, so
// that it cannot stand alone without the values it explains.
void writeInPlaneDetailLines(FILE *f, int level, const WandNachweisInput &in,
                             const PanelDesignResult &r, bool fireLabels)
{
    // The fire check divides the forces by the thicknesses of the residual layup, which the
    // section description (of the cold layup) does not give; with the handbook's shear method
    // also by its t* and t_m.
    if (fireLabels && level >= 0 && level <= 2) {
        std::fprintf(f, "%sRestquerschnitt: d\316\\x,fi\316r = %.1lf mm, d\316\\y,fi\316r = %.1lf mm", INDENT,
                     r.normal.dX, r.normal.dY);
        if (in.shearMethod == 0)
            std::fprintf(f, ", t\316\\*,fi\316r = %.1lf mm, t\316\\m,fi\316r = %.1lf mm", r.torsion.tStar,
                         r.torsion.tM);
        std::fputc('\n', f);
    }
    if (level == 2)
        writeLevel2(f, in, r, fireLabels);
    else if (level == 1)
        writeLevel1(f, r, fireLabels);
    else if (level == 0)
        writeLevel0(f, r, fireLabels);
}

void raiseComponentMaximum(double U, int point)
{
    raiseOverallUtilisation(U, 1, point);
}

void showProgress(int point)
{
    // The bar counts nodes across the point blocks, hence the block's start is added;
    // findDetailPunkt forms its node number by the same sum.
    if (meba95_data.progressBar != nullptr)
        meba95_data.progressBar->setValue(point + Get_Point_Block_Start());
}

// The number is appended directly, so the running texts must end with a blank: point 4 shows "...
// Knoten 5 ". The last net node shows the finished text instead. These texts are read as UTF-8,
// unlike the 8-bit strings of the detail lines.
void showProgressText(int checkType, int point, const ProgressTexts &texts)
{
    if (meba95_data.statusLabel == nullptr)
        return;
    const bool fire = checkType == PANEL_CHECK_FIRE;
    QString text;
    if (point == meba95_data.kolp.netNodes.size() - 1)
        text = QString::fromUtf8(fire ? texts.fireDone : texts.done);
    else
        text = QString::fromUtf8(fire ? texts.fireRunning : texts.running) +
               QString::number(point + 1) + QLatin1Char(' ');
    meba95_data.statusLabel->setText(text);
}

// The caller must have set r->w. Limit and U are zeroed first, so a caller has to look at made
// before using U: a 0 with made false means not rated.
void deflectionAgainstLimit(const DeflectionPointInput &in, DeflectionResult *r)
{
    r->wLim = 0.0;
    r->U = 0.0;
    const int kind = in.deflectionCheck;
    const bool asked = kind >= 0 && kind <= 2;
    // Without a deflection kind there is no limit, without a span no l: neither is a U of 0.
    r->made = asked && in.l > 0.0;
    if (r->made) {
        // The limits lie in pairs per deflection kind, the supported span first and the cantilever
        // second. Example: kind 1 on a cantilever reads index 3; a span of 3000 mm with the limit
        // value 300 gives w_lim = 10 mm, and w = 6 mm gives U = 0.6.
        const double wLim = in.l / in.limits[2 * kind + (in.cantilever ? 1 : 0)];
        r->U = utilisation(r->w, wLim);
        r->wLim = finiteOr(wLim, 0.0);
    }
}

}  // namespace panelcheck

namespace {

// The pair of the deflection kind and U; shift 0 for the in-plane columns, 1 for the plate ones.
void storeDeflection(AreaCheckRow *row, const DeflectionPointInput &in, const DeflectionResult &d,
                     int shift)
{
    // Relies on the order of the columns: a kind has its pair w, w_lim for the in-plane part and
    // the plate pair directly after it, hence twice the shift there and once for U. The pairs of
    // the other kinds are left alone, so a row shared by both parts keeps what the first one
    // stored.
    double *v = row->value;
    v[AREA_NXY + shift] = 0.0;
    static const int pairs[3] = {AREA_W_INST, AREA_W_FIN, AREA_W_NET_FIN};
    if (in.deflectionCheck >= 0 && in.deflectionCheck <= 2) {
        const int first = pairs[in.deflectionCheck] + 2 * shift;
        v[first] = d.w;
        v[first + 1] = d.wLim;
        v[AREA_U_DEFLECTION + shift] = d.U;
    }
}

// The 222 part of the in-plane check.
int checkDeflection(int point, const PanelForces &forces, AreaCheckRow *row, int flags)
{
    // Returns 0 with the row untouched when the wall's deflection check is switched off. The
    // progress moves on even if the point could not be rated, since the point is dealt with either
    // way.
    if (!meba95_data.wall.verfNchw)
        return 0;
    const bool made = inPlaneDeflectionIntoRow(point, forces, flags, row);
    showProgress(point);
    return made ? PANEL_RESULT_NORMAL : 0;
}

}  // namespace

namespace panelcheck {

namespace {

// The point and the (part, reason) pairs named there by the check being written.
int notMadePoint = -1;
// First the part, then the reason: true for no deflection kind, false for no span. A point can be
// checked several times, for different components or combinations, and the set keeps its lines
// from being repeated.
std::set<std::pair<int, bool>> notMadeNamed;

}  // namespace

// The memory is keyed by the point alone. Unless it is emptied between two checks, a second check
// beginning at the point where the first one ended would find its lines already named and write
// nothing. -1 matches no point index.
void resetDeflectionNotMadeLines()
{
    notMadePoint = -1;
    notMadeNamed.clear();
}

void writeDeflectionNotMade(const DeflectionPointInput &in, int part, int point)
{
    FILE *detail = Get_Point_Print_Stream();
    if (!detail)
        return;
    // A missing kind is named ahead of a missing span; if both are missing, the kind is the reason
    // printed.
    const bool noKind = in.deflectionCheck < 0 || in.deflectionCheck > 2;
    if (point != notMadePoint)
        resetDeflectionNotMadeLines();
    // Has to follow the reset, which puts the point back to -1. Set earlier, the number would be
    // lost and the next call for this point would empty the set again and repeat the line.
    notMadePoint = point;
    // insert reports false in second when the pair is already there; the line then stands at this
    // point and is not written again.
    if (!notMadeNamed.insert({part, noKind}).second)
        return;
    const char *points = part == DEFLECTION_IN_PLANE ? "Scheibe" : "Platte";
    if (noKind)
        std::fprintf(detail, "%sVerformung %s: nicht gef\201hrt: keine Durchbiegungsart (winst, wfin "
                             "oder wnet,fin) gew\204hlt\n",
                     INDENT, points);
    else
        std::fprintf(detail, "%sVerformung %s: nicht gef\201hrt: keine St\201tzweite an diesem Knoten "
                             "(Nachweispunkte %s)\n",
                     INDENT, points, points);
}

// Rates the displacement at the in-plane check point bound to this node. On false neither the row
// nor the maximum utilisation has been touched, so a point that was not rated leaves no U = 0
// behind; a detail line gives the reason instead.
bool inPlaneDeflectionIntoRow(int point, const PanelForces &forces, int flags, AreaCheckRow *row)
{
    DeflectionPointInput in;
    fillScheibePointInput(flags, &in, findScheibeCheckPoint(point));
    DeflectionResult d;
    panelDeflection(&in, &forces, &d);
    if (!d.made) {
        writeDeflectionNotMade(in, DEFLECTION_IN_PLANE, point);
        return false;
    }
    raiseComponentMaximum(d.U, point);
    storeDeflection(row, in, d, 0);
    return true;
}

// Counterpart for the deflection normal to the wall, with its own list of check points. It stores
// with shift 1, next to the columns of the in-plane part.
bool plateDeflectionIntoRow(int point, const PanelForces &forces, int flags, AreaCheckRow *row)
{
    DeflectionPointInput in;
    fillPlattePointInput(flags, &in, findPlatteCheckPoint(point));
    DeflectionResult d;
    plateDeflection(&in, &forces, &d);
    if (!d.made) {
        writeDeflectionNotMade(in, DEFLECTION_PLATE, point);
        return false;
    }
    raiseComponentMaximum(d.U, point);
    storeDeflection(row, in, d, 1);
    return true;
}

// Several values are stored twice (U and both normal stresses) and the shear column holds the
// larger of tau_xy and tau_yx; the copies have to be changed together. A part switched off arrives
// here with the zeros of its reset record.
void fillInPlaneRow(AreaCheckRow *row, const PanelDesignResult &r, double kmod)
{
    double *v = row->value;
    v[AREA_U] = r.U;
    v[AREA_KMOD] = kmod;
    v[AREA_SIGMA_XX] = v[AREA_SIGMA_XX2] = r.normal.sigmaXX;
    v[AREA_SIGMA_YY] = v[AREA_SIGMA_YY2] = r.normal.sigmaYY;
    v[AREA_TAU] = std::max(r.shear.tauXY, r.shear.tauYX);
    v[AREA_TAU_TOR] = r.torsion.tau;
    v[AREA_U_SIGMA] = r.normal.U;
    v[AREA_U_TAU] = r.shear.U;
    v[AREA_U2] = r.U;
    v[AREA_TAU_XY] = r.shear.tauXY;
    v[AREA_TAU_YX] = r.shear.tauYX;
    v[AREA_NXY] = r.torsion.nxy;
    v[AREA_MPHI] = r.torsion.Mphi;
    v[AREA_U_SIGMA_X] = r.normal.Ux;
    v[AREA_U_SIGMA_Y] = r.normal.Uy;
    v[AREA_U_TAU_XY] = r.shear.Uxy;
    v[AREA_U_TAU_YX] = r.shear.Uyx;
    v[AREA_U_TOR] = r.torsion.U;
}

}  // namespace panelcheck

namespace {

// "Extremierung 2 "E"" or "Lastkollektiv 1 "LK1"", the name as the check tree shows it.
std::string combinationName(const char *kind, const KVTExportHead &head)
{
    // A missing or empty name leaves just the kind and the number, without a pair of empty quotes.
    std::string name = std::string(kind) + " " + std::to_string(head.number);
    if (head.name && *head.name)
        name += std::string(" \"") + head.name + "\"";
    return name;
}

const char *const NOT_MADE = ": nicht gef\201hrt: ";
const char *const SWITCHED_OFF =
    "Verformungsnachweis ausgeschaltet (Nachweiseinstellungen > Verformungsnachweis)";
const char *const NO_KIND = "keine Durchbiegungsart (winst, wfin oder wnet,fin) gew\204hlt";

std::string noSpan(const char *points)
{
    return std::string("keine St\201tzweite (Nachweiseinstellungen > Verformungsnachweis > "
                       "Nachweispunkte ") +
           points + ")";
}

const char *partPoints(int part)
{
    return part == DEFLECTION_IN_PLANE ? "Scheibe" : "Platte";
}

// The check points of a part that the check cannot rate, one note each, counted as the table of
// the points counts them: a point bound to no net node, and a point whose node already carries
// an earlier point of the part (a node is rated with the first point bound to it).
template <class Point>
void checkPointNotes(const std::string &name, const char *points, const QList<Point> &list,
                     std::vector<std::string> *notes)
{
    // Names points by their position in the list, counted from 1, and their place in metres (x =
    // 2500 mm is printed as 2.50). A point without a node gets its reason first and skips the
    // inner loop; otherwise two unbound points could be reported as sharing a node. The inner loop
    // stops at the first match: with three points on one node, the second and the third both name
    // point 1.
    for (int i = 0; i < list.size(); ++i) {
        const Point &p = list.at(i);
        char head[160];
        std::snprintf(head, sizeof head, ", Nachweispunkt %s %d bei x = %.2f m, y = %.2f m", points,
                      i + 1, p.x * 0.001, p.y * 0.001);
        std::string why;
        if (p.nodeIndex < 0)
            why = "kein Netzknoten an dieser Stelle";
        for (int j = 0; j < i && why.empty(); ++j)
            if (list.at(j).nodeIndex == p.nodeIndex)
                why = std::string("sein Netzknoten tr\204gt schon Nachweispunkt ") + points + " " +
                      std::to_string(j + 1);
        if (!why.empty())
            notes->push_back(name + head + NOT_MADE + why);
    }
}

}  // namespace

std::string deflectionPartNotMadeReason(const Nachweis *check, int part, const void *combination)
{
    // An empty text means there is nothing to report: the part does not belong to the calculation
    // mode, or it was made. The causes are then tried from the general to the particular: switch,
    // span, and what remains is the combination without a deflection kind.
    if (!deflectionPartInMode(part) || deflectionPartMade(check, part, combination))
        return std::string();
    const std::string head = std::string("Verformung ") + partPoints(part) + NOT_MADE;
    if (!meba95_data.wall.verfNchw)
        return head + SWITCHED_OFF;
    if (!deflectionPartHasSpan(part))
        return head + noSpan(partPoints(part));
    return head + NO_KIND;
}

// Collects the notes check by check in the order of the group. A switched-off deflection check
// gets a single note, because the finer reasons do not matter then. Otherwise missing spans come
// first, then check points that cannot be rated, then combinations without a deflection kind. A
// null group gives an empty list.
std::vector<std::string> deflectionNotMadeNotes(const NachweisGruppe *checks,
                                                std::vector<std::string> *subjects)
{
    std::vector<std::string> notes;
    // The parts of the calculation mode whose check points give no span.
    std::vector<const char *> missing;
    for (int part : {DEFLECTION_IN_PLANE, DEFLECTION_PLATE})
        if (deflectionPartInMode(part) && !deflectionPartHasSpan(part))
            missing.push_back(partPoints(part));
    // Whether at least one part of the mode has a span: Faltwerk has two parts, the other modes
    // one. If Faltwerk lacks just the plate span, 1 < 2 holds and the note names the plate part;
    // if both are lacking, the notes speak of the whole check and the combinations below are
    // passed over, since no part is left that they could rate.
    const bool anyPart = missing.size() < (calc_mode == CALC_FALTWERK ? 2u : 1u);
    const int n = checks ? Count_NachweisGruppe_Nachweise(checks) : 0;
    for (int i = 0; i < n; ++i) {
        const Nachweis *check = Get_NachweisGruppe_Nachweis(checks, i);
        // A check without any combination is named as such (uncheckedNotesOf), not by its parts.
        if (!check || check->typ != PANEL_CHECK_DEFLECTION || !Is_Nachweis_Aktiv(check) ||
            !checkHasCombinations(check))
            continue;
        const std::string name = check->head.name ? check->head.name : "";
        if (!meba95_data.wall.verfNchw) {
            notes.push_back(name + NOT_MADE + SWITCHED_OFF);
        } else {
            // Where the other part is made, only the part without a span is not: the note names
            // the part, so that it is not read as the whole check.
            for (const char *points : missing)
                notes.push_back(name + (anyPart ? std::string(", Verformung ") + points : std::string()) +
                                NOT_MADE + noSpan(points));
            // The points of a made part that it cannot rate.
            if (deflectionPartMade(check, DEFLECTION_IN_PLANE, nullptr))
                checkPointNotes(name, partPoints(DEFLECTION_IN_PLANE), meba95_data.wall.scheibePoints,
                                &notes);
            if (deflectionPartMade(check, DEFLECTION_PLATE, nullptr))
                checkPointNotes(name, partPoints(DEFLECTION_PLATE), meba95_data.wall.plattePoints, &notes);
            // A combination that selects no deflection kind of the check has no limit to rate.
            for (int k = 0; anyPart && k < Count_Nachweis_Extremierungen(check); ++k) {
                const Extremierung *e = Get_Nachweis_Extremierung(check, k);
                if (e && !deflectionCombinationHasKind(check, e))
                    notes.push_back(name + ", " + combinationName("Extremierung", e->head) +
                                    NOT_MADE + NO_KIND);
            }
            for (int k = 0; anyPart && k < Count_Nachweis_Lastkollektive(check); ++k) {
                const Lastkollektiv *lk = Get_Nachweis_Lastkollektiv(check, k);
                if (lk && !deflectionCombinationHasKind(check, lk))
                    notes.push_back(name + ", " + combinationName("Lastkollektiv", lk->head) +
                                    NOT_MADE + NO_KIND);
            }
        }
        // Keeps subjects parallel to notes: resize fills the entries added by this check with its
        // name and leaves earlier ones as they are. Two notes of check A and one of check B give
        // A, A, B. The list must come in empty, or the indexes no longer match.
        if (subjects)
            subjects->resize(notes.size(), name);
    }
    return notes;
}

// Reads the wall's current settings, whereas shearAndTorsion goes by the switches copied into the
// wall input; both must come from the same state for the lines and the values to fit together.
bool panelSwitchedOff(PanelSwitchedOff part)
{
    const KOLP_WAND &w = meba95_data.wall;
    switch (part) {
    case PANEL_OFF_ULS: return !w.nwTragfaehigkeit;
    case PANEL_OFF_SHEAR: return !w.nwSchub;
    case PANEL_OFF_TORSION: return !w.nwTorsionSchub;
    }
    return false;
}

// The load-bearing check as a whole has no part name, hence the empty text;
// writePanelSwitchedOffAtPoint names the wall in its place.
const char *panelSwitchedOffPart(PanelSwitchedOff part)
{
    switch (part) {
    case PANEL_OFF_ULS: return "";
    case PANEL_OFF_SHEAR: return "Scheibenschub";
    case PANEL_OFF_TORSION: return "Torsionsschub im Kreuzungspunkt";
    }
    return "";
}

std::string panelSwitchedOffReason(PanelSwitchedOff part)
{
    // The captions stand for entries of the settings dialog that the message sends the user to, so
    // they have to follow any renaming there.
    const char *caption = part == PANEL_OFF_ULS     ? "Tragf\204higkeitsnachweise"
                          : part == PANEL_OFF_SHEAR ? "Scheibenschubspannungen"
                                                    : "Torsionsschubspannungen im Kreuzungspunkt";
    return std::string("deaktiviert (Nachweiseinstellungen > ") + caption + ")";
}

namespace panelcheck {

void writePanelSwitchedOffAtPoint(FILE *detailFile, const DetailPunkt *detail)
{
    // The detail record is tested but not read: the line appears only at points that have one,
    // like the value lines it replaces.
    if (detailFile != nullptr && detail != nullptr)
        std::fprintf(detailFile, "%sBauteil \"%s\": nicht gef\201hrt: %s\n", INDENT, meba95_data.wall.name,
                     panelSwitchedOffReason(PANEL_OFF_ULS).c_str());
}

}  // namespace panelcheck

double rectPolarMoment(double b, double h)
{
    // Sum of both second moments of a rectangle about its centroid. For a square it becomes b^4 /
    // 6, the form the detail line prints: b = 150 mm gives 84375000 mm4.
    return b * h * (b * b + h * h) / 12.0;
}

// Looks for the node number, that is the point's index plus the start of its block: point 3 in a
// block starting at 200 is node 203. The first match wins and empty list entries are skipped. Null
// is an ordinary answer; checkPanelPoint then rates the point without writing its value lines.
DetailPunkt *findDetailPunkt(int point)
{
    const int node = point + Get_Point_Block_Start();
    for (DetailPunkt *p : meba95_data.detailPoints)
        if (p != nullptr && p->linkId == node)
            return p;
    return nullptr;
}

int panelNormalStresses(const KOLP_AUFBAU *layup, const WandNachweisInput *in,
                        const PanelForces *forces, PanelDesignResult *r)
{
    PanelDesignResult::Normal &n = r->normal;
    const RotatedForces rf = rotated(in->fibreAngle, *forces);
    n.nx = rf.nx;
    n.ny = rf.ny;
    directionThicknesses(layup, *in, &n.dX, &n.dY);
    // Left raw on purpose until both directions are rated; see the finite values stored at the
    // end. A direction without layers has thickness 0 and rates as PANEL_U_UNDEFINED, even without
    // load.
    const double sigmaXX = n.nx / n.dX;
    const double sigmaYY = n.ny / n.dY;

    // Each direction is rated against the mean strengths of the layers that carry it (NaN
    // without such layers).
    auto directionU = [&](double sigma, int key, PanelDesignResult::Normal::Strengths *f) {
        const double nan = std::nan("");
        // The catalogue functions give 1000 times the value in N/mm2. Without a layup NaN is used
        // instead of 0, and utilisation turns it into the undefined value.
        const double fc0k =
            layup ? cltMeanCompressionStrength(layup, key, in->serviceClass) / 1000.0 : nan;
        const double ft0k =
            layup ? cltMeanTensionStrength(layup, key, in->serviceClass) / 1000.0 : nan;
        const double fc0d = strengthFactor(*r) * fc0k;
        const double ft0d = strengthFactor(*r) * ft0k;
        f->fc0k = finiteOr(fc0k, 0.0);
        f->ft0k = finiteOr(ft0k, 0.0);
        f->fc0d = finiteOr(fc0d, 0.0);
        f->ft0d = finiteOr(ft0d, 0.0);
        // The sign selects compression or tension, and a stress of 0 counts as tension. Example:
        // n_x = -300 N/mm on d_x = 60 mm is -5 N/mm2; with f_c0,k = 21 and a factor of 0.64,
        // f_c0,d is 13.44 and U = 0.372.
        return sigma < 0.0 ? utilisation(-sigma, fc0d) : utilisation(sigma, ft0d);
    };
    n.Ux = directionU(sigmaXX, xKey(*in), &n.x);
    n.Uy = directionU(sigmaYY, yKey(*in), &n.y);
    n.U = std::max(n.Ux, n.Uy);

    n.sigmaXX = finiteOr(sigmaXX, 0.0);
    n.sigmaYY = finiteOr(sigmaYY, 0.0);
    return 1;
}

// Rates the torsion in the glued crossing areas of the boards by the chosen shear method. It takes
// the factors from the result, so they must be set before, and determines t* itself so that it
// does not depend on shearAndTorsion having run.
int panelTorsion(const KOLP_AUFBAU *layup, const WandNachweisInput *in, const PanelForces *forces,
                 PanelDesignResult *r)
{
    PanelDesignResult::Torsion &t = r->torsion;
    t.nxy = rotated(in->fibreAngle, *forces).nxy;
    const double nxy = std::fabs(t.nxy);
    t.b = in->boardWidth;
    t.a = in->boardSpacing;
    t.ftork = layup ? layup->f_tor : 0.0;
    const double ftord = strengthFactor(*r) * t.ftork;
    t.Ip = rectPolarMoment(t.b, t.b);
    t.Mphi = 0.0;
    t.bMethod = 0.0;
    double tau = 0.0;
    if (in->shearMethod == 0) {
        t.tStar = layupEffectiveThickness(layup, *in, &t.tM);
        // Method 0: shear per effective thickness times 3 t_m / b. Example: n_xy = 60 N/mm, t* =
        // 120 mm, t_m = 30 mm, b = 150 mm give 0.5 x 90 / 150 = 0.3 N/mm2.
        tau = (nxy / t.tStar) * 3.0 * t.tM / t.b;
        t.U = utilisation(tau, ftord);
    } else if (in->shearMethod == 1) {
        // Adjacent layers of equal orientation act as one; g glue planes between the groups.
        const int g = layup ? cltLayerGroupCount(layup) - 1 : 0;
        t.glueInterfaces = g;
        t.bMethod = t.b;
        // Example for method 1 with a = b = 150 mm, n_xy = 40 N/mm and five crosswise layers, so 4
        // glue planes: M_phi = 900000 Nmm, I_p = 84375000 mm4, tau = 900000 / 84375000 x 75 / 4 =
        // 0.2 N/mm2. With no glue plane the loaded quotient is infinite and U becomes
        // PANEL_U_UNDEFINED.
        t.Mphi = t.a * t.a * nxy;
        tau = (t.Mphi / t.Ip) * t.b * 0.5 / g;
        t.U = utilisation(tau, ftord);
    } else {
        t.U = 0.0;
    }
    t.tau = finiteOr(tau, 0.0);
    t.ftord = finiteOr(ftord, 0.0);
    return 1;
}

int panelDesignValues(const WandNachweisInput *in, const PanelForces *forces,
                      PanelDesignResult *r)
{
    const KOLP_AUFBAU *layup = activeLayup(*in);
    const int ldc = forces->loadDurationClass;
    // gamma_M of CLT ("Brettsperrholz") of the annex in force.
    r->gammaM = gammaM(MAT_BRETTSPERRHOLZ, 0, ldc == LDC_AUSSERGEWOEHNLICH || ldc == LDC_ERDBEBEN);
    // Stays 0 for FIRE_CLASS, which has no cold k_mod. The strengths are then 0 and the ratings
    // come out undefined, not as passed.
    r->kmod = 0.0;
    if (ldc != FIRE_CLASS)
        materialKmod(MAT_BSH_EC, 0, in->serviceClass, ldc, &r->kmod, nullptr);
    // The order is fixed: factors, normal stresses, then shear and torsion, because the last step
    // also forms the overall U from normal.U.
    panelNormalStresses(layup, in, forces, r);
    shearAndTorsion(layup, *in, *forces, r);
    return 1;
}

// Same sequence as the cold check, but on the residual layup and with the fire factors. It
// overwrites the load-duration class in the caller's forces, so a caller that needs the original
// class must keep it.
int panelFireDesignValues(const WandNachweisInput *in, PanelForces *forces,
                          PanelDesignResult *r)
{
    const KOLP_AUFBAU *layup = in->fireLayup;
    // Without an annex in force the fire partial factor is 1.0, which leaves the strengths
    // undivided.
    r->gammaM = activeEc5Nad != nullptr ? activeEc5Nad->gammaMFire : 1.0;
    r->kmod = KMOD_FIRE;
    r->kfi = panelKfi();
    forces->loadDurationClass = FIRE_CLASS;
    panelNormalStresses(layup, in, forces, r);
    shearAndTorsion(layup, *in, *forces, r);
    return 1;
}

int panelDeflection(const DeflectionPointInput *in, const PanelForces *forces,
                    DeflectionResult *r)
{
    // Projects the displacement onto the direction alpha (degrees): length times the cosine of the
    // angle between them, as a magnitude. Example: ux = 3, uy = 4 gives w = 3 for alpha = 0 and w
    // = 4 for alpha = 90. w must be set before deflectionAgainstLimit, which rates it.
    const double direction = std::atan2(forces->uy, forces->ux) - in->alpha * M_PI / 180.0;
    r->w = std::fabs(std::cos(direction) * std::hypot(forces->ux, forces->uy));
    deflectionAgainstLimit(*in, r);
    return 1;
}

// Entry for one point: reads the wall input, writes the force line, and branches to the deflection
// or the strength check. Wherever it answers 0 the row and the maximum utilisation are unchanged,
// so the caller must not read the row then.
int checkPanelPoint(int checkType, int point, const double *values, AreaCheckRow *row,
                    int loadDurationClass, int deflectionFlags)
{
    if (checkType != PANEL_CHECK_ULS && checkType != PANEL_CHECK_DEFLECTION &&
        checkType != PANEL_CHECK_FIRE)
        return 0;
    WandNachweisInput in;
    fillWandNachweisInput(&in);
    const DetailPunkt *detail = findDetailPunkt(point);

    PanelForces forces = forcesOfRow(values, loadDurationClass, true, false);

    const bool fire = checkType == PANEL_CHECK_FIRE;
    FILE *detailFile = Get_Point_Print_Stream();
    double kmod = 0.0;
    if (detailFile != nullptr) {
        kmod = pointKmod(in, loadDurationClass, fire);
        // Written ahead of the switches below, so a point whose check is then not made still shows
        // its forces above the reason.
        writeInternalForces(detailFile, forces, forceLineFactors(kmod, fire));
    }

    // Leaves before the load-bearing switch is tested: the deflection check has its own switch and
    // runs even with the load-bearing checks off.
    if (checkType == PANEL_CHECK_DEFLECTION)
        return checkDeflection(point, forces, row, deflectionFlags);

    PanelDesignResult r;
    // Fire has two switches: its own, which ends the check without a line, and the load-bearing
    // one below, which also covers fire and writes the reason.
    if (fire && !meba95_data.wall.brndNchw)
        return 0;
    if (panelSwitchedOff(PANEL_OFF_ULS)) {
        writePanelSwitchedOffAtPoint(detailFile, detail);
        return 0;
    }
    if (fire)
        panelFireDesignValues(&in, &forces, &r);
    else
        panelDesignValues(&in, &forces, &r);
    // Independent of the detail output: the maximum counts points that print nothing as well.
    raiseComponentMaximum(r.U, point);
    if (detailFile != nullptr && detail != nullptr)
        writeInPlaneDetailLines(detailFile, detail->level, in, r, fire);
    static const ProgressTexts texts = {
        "Nachweis Tragfähigkeit Scheibe Knoten ", "Nachweis Brandschutzt Scheibe Knoten ",
        "Nachweis Tragfähigkeit Scheibe fertig", "Nachweis Brandschutz Scheibe fertig"};
    showProgressText(checkType, point, texts);
    showProgress(point);
    fillInPlaneRow(row, r, kmod);
    // A part not made has no values to list at the point.
    return PANEL_RESULT_NORMAL | (r.shear.made ? PANEL_RESULT_SHEAR : 0) |
           (r.torsion.made ? PANEL_RESULT_TORSION : 0);
}
