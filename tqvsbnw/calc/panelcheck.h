// The in-plane check of the CLT panel at one net node (EN 1995-1-1 with the CLT values of the
// layup): normal stresses in both directions, shear in the boards and torsion in the glued
// crossing areas, the same on the residual layup in fire, and the in-plane deflection against
// l/n. The checks of the area points call checkPanelPoint once per load collective or
// extremization with the point's extremized result row; it writes the point's detail lines into
// the detail section the check library opened, raises the component's maximum utilisation,
// shows the progress and hands back one AreaCheckRow.
//
// Forces N/mm, displacements and lengths mm, stresses and strengths N/mm2, angles degrees.
//
// A utilisation that would be infinite or not a number (a direction without layers, t*, b or the
// board spacing 0, a single glue-plane group, k_mod 0) is 99.9, a stress that would be infinite
// is 0: no inf or NaN reaches a result row, a buffer or the list.
#pragma once

#include "Meba76qt/clt/cltcheck.h"

#include <cstdio>
#include <string>
#include <vector>

struct DEPTH_DIAGRAM;
struct DeflectionPointInput;
struct DetailPunkt;
struct NachweisGruppe;
struct KOLP_AUFBAU;
struct Nachweis;
struct WandNachweisInput;

// Check types of the panel checks.
enum PanelCheckType {
    PANEL_CHECK_ULS = 221,         // load-bearing capacity ("Tragfähigkeit")
    PANEL_CHECK_DEFLECTION = 222,  // deflection at the wall's deflection check points
    PANEL_CHECK_FIRE = 224         // load-bearing capacity in fire on the residual layup
};

// Result flags of a point check: the groups of values the row holds.
enum PanelResultFlags {
    PANEL_RESULT_NORMAL = 0x100000,
    PANEL_RESULT_SHEAR = 0x200000,
    PANEL_RESULT_TORSION = 0x400000
};

// Deflection flags handed in by the point routine (the combination kind of the extremization or
// load collective when the check asks for that deflection).
enum PanelDeflectionFlags {
    PANEL_DEFLECTION_INST = 0x1000,
    PANEL_DEFLECTION_FIN = 0x2000,
    PANEL_DEFLECTION_NET_FIN = 0x4000
};

// The utilisation that stands for "cannot be checked" (no layers, zero divisor).
const double PANEL_U_UNDEFINED = 99.9;

// Internal forces at a point; the plate part is filled by the plate checks.
struct PanelForces {
    double nxx = 0.0, nyy = 0.0, nxy = 0.0;
    double mxx = 0.0, myy = 0.0, mxy = 0.0;
    double vx = 0.0, vy = 0.0;
    int loadDurationClass = 0;  // 8 marks the fire situation
    double ux = 0.0, uy = 0.0, uz = 0.0;
};

// Design values and utilisations of one point.
struct PanelDesignResult {
    double gammaM = 0.0;
    double kmod = 0.0;
    double kfi = 1.0;  // the 20 % fractile factor of the fire checks; 1 in the load-bearing check
    double U = 0.0;

    struct Normal {
        double sigmaXX = 0.0, sigmaYY = 0.0;  // stresses in x and y
        double nx = 0.0, ny = 0.0;            // normal forces in the fibre directions
        double dX = 0.0, dY = 0.0;            // summed thicknesses of the layers in x and in y
        // Thickness-weighted mean strengths of the layers that carry the direction: x rates
        // sigma_xx, y rates sigma_yy.
        struct Strengths {
            double fc0k = 0.0, fc0d = 0.0;
            double ft0k = 0.0, ft0d = 0.0;
        } x, y;
        double U = 0.0, Ux = 0.0, Uy = 0.0;
    } normal;

    struct Shear {
        double tauXY = 0.0, tauYX = 0.0;
        double dX = 0.0, dY = 0.0;
        double b = 0.0, a = 0.0;  // board width and axis spacing of the boards
        double fvk = 0.0, fvd = 0.0;
        double U = 0.0, Uxy = 0.0, Uyx = 0.0;
        bool made = true;  // false: switched off in the wall's check settings, all values 0
    } shear;

    struct Torsion {
        double nxy = 0.0;       // shear force in the fibre directions
        double tau = 0.0;
        double b = 0.0, a = 0.0;
        double Mphi = 0.0;      // torsional moment of one crossing area, Nmm (method 1)
        double Ip = 0.0;        // polar moment of the crossing area, mm4
        double bMethod = 0.0;   // b in method 1, 0 in method 0
        int glueInterfaces = 0; // glued interfaces between the layer groups (method 1 divisor)
        double tStar = 0.0, tM = 0.0;  // t* and t_m of the layup rated (method 0), mm
        double ftork = 0.0, ftord = 0.0;
        double U = 0.0;
        bool made = true;  // false: switched off in the wall's check settings, all values 0
    } torsion;

    // The plate part, filled by the plate checks.
    struct Plate {
        double Usigma = 0.0, Utau = 0.0, U = 0.0;
        KOLP_DIRECTION_VALUES x{};
        KOLP_DIRECTION_VALUES y{};
    } plate;
};

// The in-plane deflection at a check point.
struct DeflectionResult {
    double w = 0.0;
    double wLim = 0.0;
    double U = 0.0;
    // False where the point has no span (no deflection check point) or the combination selects
    // no deflection kind: the check cannot be made there, which is no utilisation of 0.
    bool made = true;
};

// The row of 20 values a point check returns. Columns for 221 / 224 and for 222:
enum AreaCheckColumn {
    AREA_U = 0,
    AREA_KMOD = 1,        // only when the point writes detail lines, else 0
    AREA_SIGMA_XX = 2,    // 2/3 and 4/5 hold the same pair (kept as minimum and as maximum)
    AREA_SIGMA_YY = 3,
    AREA_SIGMA_XX2 = 4,
    AREA_SIGMA_YY2 = 5,
    AREA_TAU = 6,         // max(tau_xy, tau_yx)
    AREA_TAU_TOR = 7,
    AREA_U_SIGMA = 8,
    AREA_U_TAU = 9,
    AREA_U2 = 10,
    AREA_TAU_XY = 11,
    AREA_TAU_YX = 12,
    AREA_NXY = 13,
    AREA_MPHI = 14,
    AREA_U_SIGMA_X = 15,
    AREA_U_SIGMA_Y = 16,
    AREA_U_TAU_XY = 17,
    AREA_U_TAU_YX = 18,
    AREA_U_TOR = 19,
    // 222: the w / w_lim pair of the deflection kind and U.
    AREA_W_INST = 1,
    AREA_WLIM_INST = 2,
    AREA_W_FIN = 5,
    AREA_WLIM_FIN = 6,
    AREA_W_NET_FIN = 9,
    AREA_WLIM_NET_FIN = 10,
    AREA_U_DEFLECTION = 15
};
struct AreaCheckRow {
    double value[20] = {};
};

// Checks point (0-based net node index) for the check type with the point's 18 extremized
// components (0..2 u_x, u_y, u_z; 6..8 n_xx, n_yy, n_xy are read). Returns the result flags:
// 0x700000 for 221 and 224 (less the shear or torsion group that the wall's settings switch
// off), 0x100000 for 222, 0 when nothing was checked (another type, the deflection, fire or
// load-bearing checks switched off, or a deflection without a span; the row then stays
// untouched).
int checkPanelPoint(int checkType, int point, const double *values, AreaCheckRow *row,
                    int loadDurationClass, int deflectionFlags);

// The plate check of a point (calculation mode Platte), with the arguments of checkPanelPoint:
// bending, normal force (mode Faltwerk only) and shear of the layers in both directions, and the
// deflection u_z. Reads components 0..2 and 9..13 (m_xx, m_yy, m_xy in kNm/m as the result rows
// hold them, v_x, v_y in N/mm). Returns 0x300000 for 221 and 224, 0x100000 for 222, 0 when
// nothing was checked. At the detail levels "standard" and "maximal" it draws the layer stress
// diagrams of both directions in place of the stress lines.
// The folded-plate check (mode Faltwerk) runs the in-plane and the plate check on the same point
// and envelopes both: 0x700000 for 221 and 224, 0x100000 for 222.
int checkPlatePoint(int checkType, int point, const double *values, AreaCheckRow *row,
                    int loadDurationClass, int deflectionFlags);
int checkFoldedPlatePoint(int checkType, int point, const double *values, AreaCheckRow *row,
                          int loadDurationClass, int deflectionFlags);

// Design values of the load-bearing check (layup: the wall's own or the catalogue one). 1.
int panelDesignValues(const WandNachweisInput *input, const PanelForces *forces,
                      PanelDesignResult *result);
// The same on the residual layup with the fire partial factor, k_mod,fi 1.0 and k_fi of the
// panel on every strength (f_d,fi = k_mod,fi k_fi f_k / gamma_M,fi); d_x, d_y, t* and t_m are
// those of the residual layup; sets the force record's load-duration class to 8. 1.
int panelFireDesignValues(const WandNachweisInput *input, PanelForces *forces,
                          PanelDesignResult *result);
// The normal-stress and the torsion parts on the given layup. 1.
int panelNormalStresses(const KOLP_AUFBAU *layup, const WandNachweisInput *input,
                        const PanelForces *forces, PanelDesignResult *result);
int panelTorsion(const KOLP_AUFBAU *layup, const WandNachweisInput *input,
                 const PanelForces *forces, PanelDesignResult *result);
// The in-plane deflection along the point's direction against l/n (not made without a span or
// a deflection kind). 1.
int panelDeflection(const DeflectionPointInput *input, const PanelForces *forces,
                    DeflectionResult *result);

// Plate moments rotated by angle (degrees) into the fibre directions; a null out pointer is
// skipped.
void rotatePlateMoments(double mxx, double myy, double mxy, double angle, double *mx, double *my,
                        double *mxyRotated);
// The plate part of result (gammaM, kmod, the x and y direction records and the utilisations)
// for the forces; n_xx, n_yy, n_xy enter only in the calculation mode Faltwerk. A direction
// without layers gives 99.9. 1.
int plateDesignValues(const WandNachweisInput *input, const PanelForces *forces,
                      PanelDesignResult *result);
// The same on the residual layup with the fire partial factor, k_mod 1.0, load-duration class 8
// and k_fi of plywood (1.15). 1.
int plateFireDesignValues(const WandNachweisInput *input, const PanelForces *forces,
                          PanelDesignResult *result);
// The plate deflection w = |u_z| against l/n. 1.
int plateDeflection(const DeflectionPointInput *input, const PanelForces *forces,
                    DeflectionResult *result);
// The height of each layer stress diagram, cm: the print options' "Höhe der Diagramme"
// (detailPointPlotHeight), from 3 cm (the field's smallest value, also for a value a file gave
// below it) to 99.99 cm.
double layerDiagramHeight();
// The depth diagram of one direction record (direction 1 x, 0 y) of the layup into the print
// list, with the table of the values at every layer top and middle when fullDetail is set.
void drawLayerStressDiagram(FILE *file, const KOLP_AUFBAU *layup,
                            const KOLP_DIRECTION_VALUES *record, int direction, int fullDetail);
// The three curves of that diagram (bending stress, shear stress, utilisation) into diagrams
// initialised without sections: two sections per layer of the first n, the last layer first.
void fillLayerStressCurves(const KOLP_DIRECTION_VALUES *record, int n, int direction,
                           DEPTH_DIAGRAM *diagrams);

// One note per part of an active deflection check with combinations that is not made, in 8-bit
// text naming the check, what is missing and where it is set: a part of the calculation mode
// whose check points give no span ("nicht geführt: keine Stützweite (... Nachweispunkte
// Scheibe)" or "Platte"; named as the part, "<check>, Verformung Scheibe: nicht geführt: ...",
// when the other part of the folded plate has a span), and, where some part has a span, each extremization or load collective of the check
// that selects no deflection kind the check asks for ("nicht geführt: keine Durchbiegungsart
// ..."), and each check point of a made part that the part cannot rate ("<check>, Nachweispunkt
// Scheibe 2 bei x = ..., y = ...: nicht geführt: ...": bound to no net node, or its node already
// carries an earlier point of the part); while the wall's deflection check is switched off, one
// note per deflection check saying so. subjects, when given, gets the name of the check of each
// note.
std::vector<std::string> deflectionNotMadeNotes(const NachweisGruppe *checks,
                                                std::vector<std::string> *subjects = nullptr);

// Why the part (DeflectionPart) of the deflection check is not made for the combination (one of
// its extremizations or load collectives; null or the check itself: the whole check), in 8-bit
// text without markup ("Verformung Platte: nicht geführt: keine Stützweite (...)"); empty when
// it is made or the calculation mode has no such part.
std::string deflectionPartNotMadeReason(const Nachweis *check, int part, const void *combination);

// What the wall's check settings ("Nachweiseinstellungen Brettsperrholz") switch off of the panel's
// load-bearing checks: the whole group "Tragfähigkeitsnachweise" (221 and 224 leave the panel
// out), or one part of the in-plane check (calculation modes Scheibe and Faltwerk).
enum PanelSwitchedOff { PANEL_OFF_ULS, PANEL_OFF_SHEAR, PANEL_OFF_TORSION };
// Whether the wall's settings switch the part off.
bool panelSwitchedOff(PanelSwitchedOff part);
// The part as a note names it, in 8-bit text: "" for the whole panel, "Scheibenschub",
// "Torsionsschub im Kreuzungspunkt".
const char *panelSwitchedOffPart(PanelSwitchedOff part);
// Why it is not made, in 8-bit text: "deaktiviert (Nachweiseinstellungen > <caption>)" with the
// caption of the dialog's switch.
std::string panelSwitchedOffReason(PanelSwitchedOff part);

// Polar second moment of a b x h rectangle: b h (b^2 + h^2) / 12.
double rectPolarMoment(double b, double h);

// The panel's detail point bound to the net node of block point point (node point +
// Get_Point_Block_Start()), the first in list order; null when none.
DetailPunkt *findDetailPunkt(int point);
