// Input records of the design checks that the project data model fills: the panel, one check
// point of the in-plane or plate checks, and one beam. Declared here with the fields that the
// fillers write, in their order; the check run adds the fields it computes itself.
//
// Lengths mm, angles degrees, strengths N/mm2.
#pragma once

#include "orvoextr/stab/stprofil.h"

#include <cstdint>

struct KOLP_AUFBAU;

// Input of the panel checks.
struct WandNachweisInput {
    int32_t shearMethod = 0;      // 0 CLT handbook method with t* and t_m, 1 the alternative
    int32_t productLine = 0;      // these six are copied as one block from the wall
    int32_t layupType = 0;
    int32_t userLayup = 0;          // nonzero: the wall's own layup, else the catalogue type
    int32_t decklagenRichtung = 0;  // 0 outer layers along x, nonzero along y
    int32_t shape = 0;
    int32_t serviceClass = 1;
    double boardWidth = 0.0;      // b of the boards
    double boardSpacing = 0.0;    // axis spacing a of the boards
    double tStar = 0.0;           // effective thickness t* of the active layup
    double tM = 0.0;              // thickness t_m of the active layup
    double fibreAngle = 0.0;      // additional fibre rotation of the wall, clockwise
    KOLP_AUFBAU *layup = nullptr;      // always the wall's own layup record
    KOLP_AUFBAU *fireLayup = nullptr;  // residual layup after charring, set up by the check run
    // The parts of the in-plane check the wall's check settings ask for: the shear of the boards
    // ("Scheibenschubspannungen") and the torsion in the glued crossings ("Torsionsschubspannungen
    // im Kreuzungspunkt"); a part switched off is not made and is named where it would stand.
    int32_t shearCheck = 1;
    int32_t torsionCheck = 1;
};

// Input of the checks at one check point.
struct DeflectionPointInput {
    int32_t deflectionCheck = -1;  // 0 w_inst, 1 w_fin, 2 w_net,fin; -1 none
    double l = -1.0;               // reference length; -1 without a point
    double alpha = 0.0;            // direction of w; in-plane points only
    int32_t cantilever = 0;        // support type: 0 span, 1 cantilever
    double limits[6] = {0, 0, 0, 0, 0, 0};  // l/n: inst, inst cantilever, fin, ..., net,fin ...
};

// One fire side of a beam as the member checks receive it.
struct BeamFireSideInput {
    int32_t ints[7];      // exposed, boarded, tCh, tF, separateTf, depthEditable, boardKind
    double reals[3];      // k2, charring depth dEf, board thickness
};

// The member-check settings of a beam, in the order the member checks read them.
struct BeamCheckSettingsInput {
    int32_t checks[4];          // buckling about n, about m, lateral torsional, load-bearing
    int32_t userLengths[3];     // given-length switches n, m, lateral torsional
    double lengths[3];
    int32_t group4[2];
    int32_t fire[5];            // fire switch, t_f, three buckling switches of the fire check
    BeamFireSideInput sides[4];
    double lastInt;             // the settings' last int32 as a double
    int32_t lastDouble;         // the settings' last double, truncated toward zero
    int32_t steelOptions[5];    // plastic, elastic, classification, buckling in and out of plane
};

// Input of the member checks of one beam.
struct BeamNachweisInput {
    int32_t materialType = 0;
    int32_t grade = 0;
    int32_t serviceClass = 0;
    int32_t glueLinesInPlane = 0;
    int32_t raiseByKh = 0;
    int32_t rotated = 0;
    double ft0k = 0.0;
    double ft90k = 0.0;
    double fc90k = 0.0;
    double reserved = 0.0;
    double fc0k = 0.0;
    double fmk = 0.0;             // bending with the depth h as lever arm; raised by k_hy (of h)
    double fmk2 = 0.0;            // bending with the width b as lever arm; raised by k_hz (of b)
    double fvk = 0.0;
    double fvk2 = 0.0;
    double A = 0.0;               // mm2
    // Timber: Wb = b^2 h / 6 (lever arm b: the moment M_y across the panel), Wh = h^2 b / 6
    // (lever arm h: the in-plane moment M_z). Metal: W_y and W_z of the profile (see the filler).
    double Wb = 0.0;              // mm3
    double Wh = 0.0;
    double Wt = 0.0;
    double It = 0.0;              // mm4
    double kShape = 0.0;
    double rhok = 0.0;            // kg/m3
    double khy = 1.0, khz = 1.0, kht = 1.0;
    double kcr = 1.0;
    double km = 0.7;
    double h = 0.0, b = 0.0;
    STEEL_PROFILE profile{};
    double fyk = 0.0;
    double f0k = 0.0;
    char profileName[40] = "";
    double Aqz = 0.0;             // shear area of a metal section, mm2
    int32_t fireCheck = 0;
    BeamCheckSettingsInput checkSettings{};
    double length = 0.0;          // the member's length between its end points, mm
};
