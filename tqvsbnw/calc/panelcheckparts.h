// Parts shared by the panel checks of this folder (in-plane, plate and folded plate): the guards
// against infinite utilisations, the forces of a result row, the active layup, the run state in
// the main window, the deflection pairs of the row and the in-plane detail lines.
#pragma once

#include "tqvsbnw/calc/panelcheck.h"

#include <cstdio>
#include <string>

struct DeflectionPointInput;

namespace panelcheck {

// The line "Verformung Scheibe: nicht geführt: ..." (part DeflectionPart) of a point whose
// deflection check is not made, with the reason of the point's input, into the open detail
// section; nothing without one. A part is named once for each reason while one check writes
// its combinations at the point (resetDeflectionNotMadeLines), not at every combination.
void writeDeflectionNotMade(const DeflectionPointInput &in, int part, int point);
// Forgets which parts the current check has named at its point: a check's output at a point
// begins.
void resetDeflectionNotMadeLines();

// Indent of the detail lines.
extern const char *const INDENT;
// The fire situation's load-duration class.
const int FIRE_CLASS = 8;

double finiteOr(double value, double fallback);
// A utilisation: 99.9 where the quotient is infinite or not a number.
double utilisation(double value, double capacity);

// Components 6, 7, 8 rotated into the fibre directions of the panel (fibre angle in degrees).
struct RotatedForces {
    double nx, ny, nxy;
};
RotatedForces rotated(double angle, const PanelForces &f);

// The layup the load-bearing check uses: the wall's own one or the catalogue type.
const KOLP_AUFBAU *activeLayup(const WandNachweisInput &in);
// Orientation codes of the layers that run in x and of those that run in y.
int xKey(const WandNachweisInput &in);
int yKey(const WandNachweisInput &in);

// The forces of a point's result row: u_x, u_y, u_z always, n_xx, n_yy, n_xy when normal is set,
// the plate components m_xx, m_yy, m_xy, v_x, v_y when plate is set.
PanelForces forcesOfRow(const double *values, int loadDurationClass, bool normal, bool plate);

// k_mod of the panel for the detail lines (glulam, grade 0).
double panelKmod(const WandNachweisInput &in, int loadDurationClass);
// k_mod,fi of the fire checks and k_fi of the panel (CLT_KFI of cross-laminated timber), which
// every fire strength carries.
const double KMOD_FIRE = 1.0;
double panelKfi();
// k_mod the point check uses: k_mod,fi in fire, else that of the load-duration class.
double pointKmod(const WandNachweisInput &in, int loadDurationClass, bool fire);
// The factors closing the internal-force line: "k_mod = ..." of the load-bearing check, in fire
// "k_mod,fi = ..., k_fi = ..." (the factors the strengths were computed with).
std::string forceLineFactors(double kmod, bool fire);
// k_mod k_fi / gamma_M of the result: the factor from f_k to f_d.
double strengthFactor(const PanelDesignResult &r);

// Raises the overall utilisation to U of panel node point (raiseOverallUtilisation).
void raiseComponentMaximum(double U, int point);
// At a detail point (detail not null) of a panel whose load-bearing checks the wall's settings
// switch off: "Bauteil "<wall>": nicht geführt: deaktiviert (...)" in place of the values.
void writePanelSwitchedOffAtPoint(FILE *detailFile, const DetailPunkt *detail);
void showProgress(int point);
// The progress label of a point check (UTF-8 texts of the load-bearing and the fire check): the
// running text with the node number + 1 and a blank, or at the last net node the finished text.
struct ProgressTexts {
    const char *running, *fireRunning, *done, *fireDone;
};
void showProgressText(int checkType, int point, const ProgressTexts &texts);

// The deflection checks of a point: computed from the point's input (check point of the net
// node, deflection flags), raising the component maximum, written into the row: the in-plane one
// zeroes column 13 and puts its pair into columns 1-2, 5-6 or 9-10 and U into 15, the plate one
// zeroes column 14 and uses columns 3-4, 7-8 or 11-12 and 16.
// Both return false, touching neither the row nor the maximum, where the check is not made (no
// span or no deflection kind).
// Where the point writes detail lines, a check not made says so there, with its reason.
bool inPlaneDeflectionIntoRow(int point, const PanelForces &forces, int flags, AreaCheckRow *row);
bool plateDeflectionIntoRow(int point, const PanelForces &forces, int flags, AreaCheckRow *row);
// w_lim = l/n and U = w/w_lim for a deflection w already in result (both 0 without a deflection
// kind); without a span or without a deflection kind the check is not made (made false, U 0).
void deflectionAgainstLimit(const DeflectionPointInput &in, DeflectionResult *result);

// The row of the in-plane check.
void fillInPlaneRow(AreaCheckRow *row, const PanelDesignResult &r, double kmod);
// The in-plane detail lines of the level (2 maximal, 1 standard, 0 minimal); fireLabels selects
// the torsion utilisation labels of the fire check ("U,tor" with the tau symbol).
void writeInPlaneDetailLines(FILE *f, int level, const WandNachweisInput &in,
                             const PanelDesignResult &r, bool fireLabels);

}  // namespace panelcheck
