// Direction section values and layer stresses of the CLT plate check.
//
// The plate check looks at one direction k at a time: a strip of width b (1000 mm in the check
// run) spanning in direction k carries a bending moment M, a normal force N, a shear force V and
// a twisting moment mxy. cltDirectionSectionValues computes the strip's section values and, for
// every layer, the design strengths, the normal and shear stresses at its lower face, centre and
// upper face, their utilisations and the governing layers. The shear maxima also take the peak at
// the centroid where it lies inside a layer of the direction. Three variants with a reduced scope
// share the computation.
//
// Units: M in kNm/m, N and V in kN/m, mxy in kNm/m, moduli in kN/m2, stresses and strengths in
// N/mm2, coordinates in mm. A check that cannot be made reports the utilisation 99.9.
#pragma once

#include "Meba76qt/clt/cltsection.h"

#include <cstdint>

struct KOLP_DIRECTION_VALUES {
    double moment;             // M (input)
    double normalForce;        // N (input); the variants store their second load value here
    double sigmaMin;           // smallest normal stress found
    double sigmaMax;           // largest normal stress found
    double etaSigma;           // largest normal-stress utilisation
    double gammaM;             // partial factor (input)
    double meanE;              // thickness-weighted E_0,mean of direction k; -1 when none
    double bendingStiffness;   // b/1000 * sum E (T^3/12 + T Z^2) over direction k [kNm2]
    double etaMax;             // larger of etaSigma and etaTau
    double sigmaN;             // N / d_k
    double shearForce;         // V (input)
    double twistingMoment;     // mxy (input)
    double tauMax;             // largest absolute shear stress
    double etaTau;             // largest shear utilisation
    double torsionCoefficient; // c of the twisting stiffness
    double torsionExponent;    // q of the twisting stiffness
    double meanG;              // thickness-weighted G of all layers; NaN without layers
    double torsionalStiffness; // D of the board width of the call [N mm per mm]
    int32_t tauLayer;          // layer governing the shear check; -1 when none
    int32_t loadDurationClass; // input
    int32_t serviceClass;      // input
    int32_t layerCount;        // n of the layup
    int32_t direction;         // k
    int32_t sigmaLayer;        // layer governing the normal-stress check; -1 when none
    KOLP_LAYER_CHECK layerChecks[KOLP_MAX_SCHICHTEN];
    double shearStiffness;     // b * S / 1000 (cltDirectionBendingShearValues only)
};

// All section values, normal stresses from M and N, shear stresses from V and mxy. Returns 1
// after the computation; 0 (etaSigma = etaTau = 99.9) when the layup has no layer of direction k
// with a modulus, or when the layup or the result is missing. Layers of 0.001 mm or less are
// skipped; for a direction other than 0 and 1 every shear value stays 0.
int cltDirectionSectionValues(const KOLP_AUFBAU *a, double boardWidth, double stripWidth, int k,
                              int serviceClass, int loadDurationClass, double strengthFactor,
                              double kmodGiven, double gammaM, double M, double N, double V,
                              double mxy, KOLP_DIRECTION_VALUES *r);
// Normal stresses from M only: EI and meanE; the second load value is only stored.
int cltDirectionBendingValues(const KOLP_AUFBAU *a, double stripWidth, int k, int serviceClass,
                              int loadDurationClass, double strengthFactor, double kmodGiven,
                              double gammaM, double M, double secondLoad,
                              KOLP_DIRECTION_VALUES *r);
// Shear stresses from V and mxy only: EI, meanE, meanG and the twisting stiffness; its maxima
// are the shear maxima.
int cltDirectionShearValues(const KOLP_AUFBAU *a, double boardWidth, double stripWidth, int k,
                            int serviceClass, int loadDurationClass, double strengthFactor,
                            double kmodGiven, double gammaM, double V, double mxy,
                            KOLP_DIRECTION_VALUES *r);
// Normal stresses from M and shear stresses from V, without twisting: EI, meanE and the strip's
// shear stiffness. On failure meanE is -1 and all three utilisation maxima are 99.9.
int cltDirectionBendingShearValues(const KOLP_AUFBAU *a, double stripWidth, int k,
                                   int serviceClass, int loadDurationClass, double strengthFactor,
                                   double kmodGiven, double gammaM, double M, double secondLoad,
                                   double V, KOLP_DIRECTION_VALUES *r);
