// The plate and folded-plate checks of the CLT panel at one net node: the layer stresses of both
// fibre directions from the direction section values of the layup (laminated-plate theory), the
// same on the residual layup in fire, the deflection u_z against l/n, and in mode Faltwerk the
// envelope with the in-plane check. See panelcheck.h.
#include "tqvsbnw/calc/panelcheck.h"
#include "tqvsbnw/calc/panelcheckparts.h"
#include "tqvsbnw/calc/resultsources.h"

// Before the Qt headers: the engine records have members named like a Qt keyword.
#include "orvoextr/extrem/nwsection.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolppoints.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "tqvsbnw/nachweisinput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace panelcheck;

namespace {

// The strip width of the direction records, mm.
const double STRIP_WIDTH = 1000.0;

// The entries fill ProgressTexts by position: running, fire running, done, fire done. The running
// texts end in a blank because the node number follows them. The plate check and the folded-plate
// check both use this set.
const ProgressTexts PLATE_PROGRESS = {
    "Nachweis Tragfähigkeit Platte Knoten ", "Nachweis Brandschutz Platte Knoten ",
    "Nachweis Tragfähigkeit Platte fertig", "Nachweis Brandschutz Platte fertig"};

// Both direction records and the plate utilisations on the layup with the given factors.
void directionRecords(const KOLP_AUFBAU *layup, const WandNachweisInput &in,
                      const PanelForces &f, int loadDurationClass, double kfi, double kmodGiven,
                      PanelDesignResult *r)
{
    // Moments, normal forces and shear forces are all turned by the same fibre angle before either
    // direction is evaluated, so each record sees only forces along its own axes.
    double mx = 0.0, my = 0.0, mxy = 0.0;
    rotatePlateMoments(f.mxx, f.myy, f.mxy, in.fibreAngle, &mx, &my, &mxy);
    double nx = 0.0, ny = 0.0;
    // Outside mode Faltwerk nx and ny stay 0 and the layers carry bending and shear alone. The
    // rotated nxy is not passed on to the direction records.
    if (calc_mode == CALC_FALTWERK) {
        const RotatedForces n = rotated(in.fibreAngle, f);
        nx = n.nx;
        ny = n.ny;
    }
    // Shear forces turn like a vector, with single sines and cosines, while the moments above turn
    // like a tensor. At 90 degrees vx becomes the old Vy and vy the negative old Vx.
    const double a = in.fibreAngle * M_PI / 180.0;
    const double s = std::sin(a), c = std::cos(a);
    const double vx = c * f.vx + s * f.vy;
    const double vy = c * f.vy - s * f.vx;

    PanelDesignResult::Plate &p = r->plate;
    // r->gammaM is read here, so the caller must have set it before this function runs. The two
    // calls differ only in the orientation key, the moment, normal and shear force of the
    // direction and the target record; the twisting moment mxy enters both.
    cltDirectionSectionValues(layup, in.boardWidth, STRIP_WIDTH, xKey(in), in.serviceClass,
                              loadDurationClass, kfi, kmodGiven, r->gammaM, mx, nx, vx, mxy,
                              &p.x);
    cltDirectionSectionValues(layup, in.boardWidth, STRIP_WIDTH, yKey(in), in.serviceClass,
                              loadDurationClass, kfi, kmodGiven, r->gammaM, my, ny, vy, mxy,
                              &p.y);
    // A zero strength, stiffness or layer gives no infinite value in a row or on the list.
    for (KOLP_DIRECTION_VALUES *d : {&p.x, &p.y}) {
        // Utilisations fall back to the marker for undefined values, so that a failed quotient
        // does not pass as an unused section; stresses fall back to 0.
        d->etaSigma = finiteOr(d->etaSigma, PANEL_U_UNDEFINED);
        d->etaTau = finiteOr(d->etaTau, PANEL_U_UNDEFINED);
        d->sigmaMin = finiteOr(d->sigmaMin, 0.0);
        d->sigmaMax = finiteOr(d->sigmaMax, 0.0);
        d->tauMax = finiteOr(d->tauMax, 0.0);
    }
    // The guards above must come first: std::max keeps its first argument when a comparison with
    // NaN fails, so a NaN in x would survive and one in y would vanish. Bending and shear are not
    // added up: etaSigma 0.62 and 0.48 with etaTau 0.30 and 0.71 give Usigma 0.62, Utau 0.71 and U
    // 0.71.
    p.Usigma = std::max(p.x.etaSigma, p.y.etaSigma);
    p.Utau = std::max(p.x.etaTau, p.y.etaTau);
    p.U = std::max(p.Usigma, p.Utau);
}

// ---- Detail lines ------------------------------------------------------------------------------

// The forces as the result rows hold them in either unit mode of the analysis: moments in kNm/m,
// normal and shear forces in N/mm (= kN/m).
void writePlateForces(FILE *f, const PanelForces &forces, const std::string &factors)
{
    std::fprintf(f,
                 "%sSchnittgr\224\341en:  mxx = %.2f kNm/m, myy = %.2f kNm/m, mxy = %.2f kNm/m, "
                 "Vx = %.2f N/mm, Vy = %.2f N/mm, %s\n",
                 INDENT, forces.mxx, forces.myy, forces.mxy, forces.vx, forces.vy, factors.c_str());
}

void writeFoldedPlateForces(FILE *f, const PanelForces &forces, const std::string &factors)
{
    std::fprintf(f,
                 "%sSchnittgr\224\341en: nxx = %.2f N/mm, nyy = %.2f N/mm, nxy = %.2f N/mm, "
                 "mxx = %.2f kNm/m, myy = %.2f kNm/m, mxy = %.2f kNm/m, Vx = %.2f N/mm, "
                 "Vy = %.2f N/mm, %s\n",
                 INDENT, forces.nxx, forces.nyy, forces.nxy, forces.mxx, forces.myy, forces.mxy,
                 forces.vx, forces.vy, factors.c_str());
}

// The plate lines of the level: at "standard" and "maximal" the two depth diagrams (tables at
// "maximal") between closing and reopening the text table, at "minimal" the extreme stresses.
void writePlateDetailLines(FILE *f, int level, const KOLP_AUFBAU *layup,
                           const PanelDesignResult &r, bool fire)
{
    // The stresses were computed on one particular layup, and the diagrams draw them over the
    // layers of the layup passed in. Both must be the same one: the residual layup in fire, else
    // the active one.
    const PanelDesignResult::Plate &p = r.plate;
    const char *gammaName = fire ? "M,fi" : "M";
    if (level == 1 || level == 2) {
        // The partial factor with which the layers' design strengths below are formed.
        std::fprintf(f, "%sf\316\\d\316r = %s f\316\\k\316r / \300\316\\%s\316r mit \300\316\\%s\316r = %.2lf\n",
                     INDENT, fire ? "k\316\\mod,fi\316r k\316\\fi\316r" : "k\316\\mod\316r", gammaName, gammaName,
                     r.gammaM);
        std::fputs("#END_OF_TEXT\n", f);
        drawLayerStressDiagram(f, layup, &p.x, 1, level == 2);
        drawLayerStressDiagram(f, layup, &p.y, 0, level == 2);
        std::fputs("#END_OF_TEXT\n", f);
        std::fputs("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n", f);
    } else if (level == 0) {
        // This level prints numbers only and leaves the open text table untouched, so it needs
        // none of the closing and reopening of the other levels.
        std::fprintf(f,
                     "%s\314\316\\xx,min\316r = %.3lf N/mm\375, \314\316\\xx,max\316r = %.3lf "
                     "N/mm\375, \314\316\\yy,min\316r = %.3lf N/mm\375, \314\316\\yy,max\316r = "
                     "%.3lf N/mm\375, \300\316\\%s\316r = %.2lf\n",
                     INDENT, p.x.sigmaMin, p.x.sigmaMax, p.y.sigmaMin, p.y.sigmaMax, gammaName, r.gammaM);
        std::fprintf(f,
                     "%sU\316\\\314x\316r = %.3lf, U\316\\\314y\316r = %.3lf \210 "
                     "\316bU\316\\\314\316r \316b= %.3lf\316r\n",
                     INDENT, p.x.etaSigma, p.y.etaSigma, p.Usigma);
        // For shear only the governing utilisation is printed, while the line above also gives the
        // bending utilisation of each direction.
        std::fprintf(f,
                     "%s\326\316\\xy\316r = %.3lf N/mm\375, \326\316\\yx\316r = %.3lf N/mm\375 "
                     "\210 \316bU\316\\\326\316r \316b= %.3lf\316r\n",
                     INDENT, p.x.tauMax, p.y.tauMax, p.Utau);
    }
}

// ---- Rows --------------------------------------------------------------------------------------

void fillPlateRow(AreaCheckRow *row, const PanelDesignResult &r, double kmod)
{
    const PanelDesignResult::Plate &p = r.plate;
    double *v = row->value;
    // Columns without a plate value must be 0 and not left over from an earlier use of the row,
    // since the folded-plate envelope compares all 20 columns.
    std::fill(v, v + 20, 0.0);
    v[AREA_U] = v[AREA_U2] = p.U;
    v[AREA_KMOD] = kmod;
    // The first pair of stress columns holds the minima and the second pair the maxima; the
    // folded-plate envelope relies on this split when it chooses between smaller and larger.
    v[AREA_SIGMA_XX] = p.x.sigmaMin;
    v[AREA_SIGMA_YY] = p.y.sigmaMin;
    v[AREA_SIGMA_XX2] = p.x.sigmaMax;
    v[AREA_SIGMA_YY2] = p.y.sigmaMax;
    v[AREA_TAU] = std::max(p.x.tauMax, p.y.tauMax);
    v[AREA_U_SIGMA] = p.Usigma;
    v[AREA_U_TAU] = p.Utau;
    v[AREA_TAU_XY] = p.x.tauMax;
    v[AREA_TAU_YX] = p.y.tauMax;
    v[AREA_U_SIGMA_X] = p.x.etaSigma;
    v[AREA_U_SIGMA_Y] = p.y.etaSigma;
    v[AREA_U_TAU_XY] = p.x.etaTau;
    v[AREA_U_TAU_YX] = p.y.etaTau;
}

// The folded-plate row: every column the envelope of the in-plane and the plate value (the
// smaller of the minimum stresses, else the larger); n_xy', M_phi, tau_tor and U_tor of the
// in-plane check; U the larger of both.
void fillFoldedPlateRow(AreaCheckRow *row, const PanelDesignResult &r, double kmod, double U)
{
    // Both rows are built separately from the same result, so r must already hold the in-plane and
    // the plate values.
    AreaCheckRow inPlane, plate;
    fillInPlaneRow(&inPlane, r, kmod);
    fillPlateRow(&plate, r, kmod);
    double *v = row->value;
    for (int i = 0; i < 20; ++i)
        v[i] = std::max(inPlane.value[i], plate.value[i]);
    // The loop above took the larger value, which is wrong for minimum stresses: of -4.2 and -6.8
    // N/mm² it keeps -4.2, whereas the envelope needs -6.8.
    for (int i : {AREA_SIGMA_XX, AREA_SIGMA_YY})
        v[i] = std::min(inPlane.value[i], plate.value[i]);
    // The plate row has 0 in these columns, so the larger value would turn a negative n_xy of -35
    // into 0. They are therefore copied with their sign.
    for (int i : {AREA_TAU_TOR, AREA_NXY, AREA_MPHI, AREA_U_TOR})
        v[i] = inPlane.value[i];
    v[AREA_KMOD] = kmod;
    v[AREA_U] = v[AREA_U2] = U;
}

}  // namespace

// Turns the moment tensor by the angle in degrees; the sum mx + my stays mxx + myy. With mxx = 10,
// the other moments 0 and 45 degrees, the results are mx = 5, my = 5 and mxy = -5. Each output may
// be null when it is not wanted.
void rotatePlateMoments(double mxx, double myy, double mxy, double angle, double *mx, double *my,
                        double *mxyRotated)
{
    const double a = angle * M_PI / 180.0;
    const double s = std::sin(a);
    const double c = std::cos(a);
    if (mx != nullptr)
        *mx = mxx * c * c + myy * s * s + 2.0 * s * c * mxy;
    if (my != nullptr)
        *my = mxx * s * s + myy * c * c - 2.0 * s * c * mxy;
    if (mxyRotated != nullptr)
        *mxyRotated = -s * c * mxx + s * c * myy + (c * c - s * s) * mxy;
}

// Sets the partial factor first because directionRecords reads it from the result. r->U is not
// written, so the folded-plate check can run this on a result that already holds the in-plane
// utilisation.
int plateDesignValues(const WandNachweisInput *in, const PanelForces *forces,
                      PanelDesignResult *r)
{
    const int ldc = forces->loadDurationClass;
    // gamma_M of CLT ("Brettsperrholz") of the annex in force.
    r->gammaM = gammaM(MAT_BRETTSPERRHOLZ, 0, ldc == LDC_AUSSERGEWOEHNLICH || ldc == LDC_ERDBEBEN);
    r->kmod = 0.0;
    materialKmod(MAT_BSH_EC, 0, in->serviceClass, ldc, &r->kmod, nullptr);
    directionRecords(activeLayup(*in), *in, *forces, ldc, 1.0, 1.0, r);
    return 1;
}

int plateFireDesignValues(const WandNachweisInput *in, const PanelForces *forces,
                          PanelDesignResult *r)
{
    // Without an annex in force the fire partial factor is 1.0.
    r->gammaM = activeEc5Nad != nullptr ? activeEc5Nad->gammaMFire : 1.0;
    r->kmod = KMOD_FIRE;
    r->kfi = panelKfi();
    // The section values are taken on the residual layup and with the fire class, not with the
    // load-duration class of the forces.
    directionRecords(in->fireLayup, *in, *forces, FIRE_CLASS, r->kfi, r->kmod, r);
    return 1;
}

// The sign of u_z does not matter. With u_z = -12.5 mm, a span of 5000 mm and a limit of l/300, w
// is 12.5, w_lim 16.67 and U 0.75. The return value is 1 even when no limit could be formed, so
// callers have to look at made.
int plateDeflection(const DeflectionPointInput *in, const PanelForces *forces,
                    DeflectionResult *r)
{
    r->w = std::fabs(forces->uz);
    deflectionAgainstLimit(*in, r);
    return 1;
}

// Returns the PANEL_RESULT flags of the value groups written into the row, or 0 when the check
// gave no result. Each return of 0 comes before fillPlateRow, so a load-bearing or fire check that
// is not made leaves the row alone.
int checkPlatePoint(int checkType, int point, const double *values, AreaCheckRow *row,
                    int loadDurationClass, int deflectionFlags)
{
    if (checkType != PANEL_CHECK_ULS && checkType != PANEL_CHECK_DEFLECTION &&
        checkType != PANEL_CHECK_FIRE)
        return 0;
    WandNachweisInput in;
    fillWandNachweisInput(&in);
    const DetailPunkt *detail = findDetailPunkt(point);
    const PanelForces forces =
        forcesOfRow(values, loadDurationClass, calc_mode == CALC_FALTWERK, true);

    const bool fire = checkType == PANEL_CHECK_FIRE;
    FILE *detailFile = Get_Point_Print_Stream();
    double kmod = 0.0;
    // The force line is written before the switches are consulted, so a detail point shows its
    // forces even when the check itself is then left out.
    if (detailFile != nullptr) {
        kmod = pointKmod(in, loadDurationClass, fire);
        writePlateForces(detailFile, forces, forceLineFactors(kmod, fire));
    }

    // The deflection check ends here and never reaches the load-bearing switch below, so it still
    // runs for a panel whose load-bearing checks are off.
    if (checkType == PANEL_CHECK_DEFLECTION) {
        if (!meba95_data.wall.verfNchw)
            return 0;
        const bool made = plateDeflectionIntoRow(point, forces, deflectionFlags, row);
        showProgress(point);
        return made ? PANEL_RESULT_NORMAL : 0;
    }

    PanelDesignResult r;
    if (fire && !meba95_data.wall.brndNchw)
        return 0;
    // This switch covers the fire check too, and it leaves a line at the detail point; the fire
    // switch above returns without one.
    if (panelSwitchedOff(PANEL_OFF_ULS)) {
        writePanelSwitchedOffAtPoint(detailFile, detail);
        return 0;
    }
    if (fire) {
        plateFireDesignValues(&in, &forces, &r);
    } else {
        plateDesignValues(&in, &forces, &r);
    }
    raiseComponentMaximum(r.plate.U, point);
    // Lines need both an open stream and a detail point, as the point supplies the level. The
    // layup is chosen by the same condition as the design values above.
    if (detailFile != nullptr && detail != nullptr)
        writePlateDetailLines(detailFile, detail->level, fire ? in.fireLayup : activeLayup(in), r, fire);
    showProgressText(checkType, point, PLATE_PROGRESS);
    showProgress(point);
    fillPlateRow(row, r, kmod);
    return PANEL_RESULT_NORMAL | PANEL_RESULT_SHEAR;
}

// Runs the in-plane and the plate check on one set of forces and one result record, then merges
// them into a single row. The switches and return values work as in checkPlatePoint.
int checkFoldedPlatePoint(int checkType, int point, const double *values, AreaCheckRow *row,
                          int loadDurationClass, int deflectionFlags)
{
    if (checkType != PANEL_CHECK_ULS && checkType != PANEL_CHECK_DEFLECTION &&
        checkType != PANEL_CHECK_FIRE)
        return 0;
    WandNachweisInput in;
    fillWandNachweisInput(&in);
    const DetailPunkt *detail = findDetailPunkt(point);
    PanelForces forces = forcesOfRow(values, loadDurationClass, true, true);

    const bool fire = checkType == PANEL_CHECK_FIRE;
    FILE *detailFile = Get_Point_Print_Stream();
    double kmod = 0.0;
    if (detailFile != nullptr) {
        kmod = pointKmod(in, loadDurationClass, fire);
        writeFoldedPlateForces(detailFile, forces, forceLineFactors(kmod, fire));
    }

    if (checkType == PANEL_CHECK_DEFLECTION) {
        if (!meba95_data.wall.verfNchw)
            return 0;
        // Both results are stored before they are combined: calling the functions directly inside
        // the || would skip the plate deflection whenever the in-plane one was made, and its
        // columns and its share of the maximum would be missing.
        const bool inPlane = inPlaneDeflectionIntoRow(point, forces, deflectionFlags, row);
        const bool plate = plateDeflectionIntoRow(point, forces, deflectionFlags, row);
        showProgress(point);
        return inPlane || plate ? PANEL_RESULT_NORMAL : 0;
    }

    PanelDesignResult r;
    if (fire && !meba95_data.wall.brndNchw)
        return 0;
    if (panelSwitchedOff(PANEL_OFF_ULS)) {
        writePanelSwitchedOffAtPoint(detailFile, detail);
        return 0;
    }
    if (fire) {
        // The plate function works on the same record afterwards and sets gammaM and kmod again,
        // but it leaves r.U as the in-plane check computed it.
        panelFireDesignValues(&in, &forces, &r);
        raiseComponentMaximum(r.U, point);
        plateFireDesignValues(&in, &forces, &r);
    } else {
        panelDesignValues(&in, &forces, &r);
        raiseComponentMaximum(r.U, point);
        plateDesignValues(&in, &forces, &r);
    }
    // The two utilisations are compared, not added: 0.58 in plane and 0.73 for the plate give
    // 0.73. Raising the maximum with each part separately has the same effect as raising it with
    // U.
    const double U = std::max(r.U, r.plate.U);
    raiseComponentMaximum(r.plate.U, point);
    if (detailFile != nullptr && detail != nullptr) {
        writeInPlaneDetailLines(detailFile, detail->level, in, r, fire);
        writePlateDetailLines(detailFile, detail->level, fire ? in.fireLayup : activeLayup(in), r, fire);
    }
    showProgressText(checkType, point, PLATE_PROGRESS);
    showProgress(point);
    fillFoldedPlateRow(row, r, kmod, U);
    // The shear group holds the plate's shear too; the torsion is the in-plane check's alone.
    return PANEL_RESULT_NORMAL | PANEL_RESULT_SHEAR | (r.torsion.made ? PANEL_RESULT_TORSION : 0);
}
