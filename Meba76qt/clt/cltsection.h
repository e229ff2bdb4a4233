// Section values of a CLT layup (KOLP_AUFBAU) as a plate of unit width.
//
// What the rest of the system needs to know about a stack of board layers: the layer material
// values, the thickness sums, the stiffness-weighted centroids and the layer positions relative
// to the x centroid, the static moments through the depth, stiffness sums, the mean moduli of
// the analysis material record, mean strengths, the effective thicknesses of the in-plane shear
// check, the shear correction factors of a plate whose layers shear differently (rolling shear
// of the cross layers), the shear and gamma-method bending stiffness, the twisting stiffness and
// the layer design strengths of the panel checks.
//
// Conventions: layers i = 0..n-1 from the top face; t_i thickness (mm); z_i the layer's stored
// position (mm from the x centroid, positive towards the top face); the values of direction k
// (second moments, EI, static moments, shear correction, plate modulus) take every position
// from the stiffness centroid of the layers of direction k instead; E_i, G_i in kN/m2. A layer
// belongs to direction k when its orientation equals k. The cross-layer (rolling) shear modulus is the
// layup's G_R when that exceeds 0.01, else G_i / 10. The glue factor g is 1 for glued narrow
// faces and 0.25 otherwise.
//
// Failure is signalled by value: NaN for an empty direction or layup, -1 where a modulus cannot
// be formed, 0 for a null layup. Nothing is reported.
#pragma once

#include "Meba76qt/clt/kolpaufbau.h"

#include <cstddef>
#include <cstdint>

// ---- Positions and static moments ---------------------------------------------------------

// Sets d_gesamt to the sum of the layer thicknesses when its magnitude is below 1, the centroids
// z_s_x and z_s_y (NaN without layers, or for a direction without layers) and every layer's z
// measured from the x centroid (the reference positions; each direction's values are computed
// about its own centroid, see cltDirectionPositions).
void cltLayerPositions(KOLP_AUFBAU *a);
// As cltLayerPositions, but the layer positions are measured from the y centroid when
// referenceY is not 0.
void cltCentroids(KOLP_AUFBAU *a, int referenceY);
// Every layer's position z[0..n-1] measured from the stiffness centroid of direction k [mm, +
// towards the top face]: the axis the layers of that direction bend about (a plate without
// membrane-bending coupling). Where that centroid is the axis the stored positions are measured
// from (always in a symmetric layup), the stored positions are copied unchanged; without a layer
// of direction k too.
void cltDirectionPositions(const KOLP_AUFBAU *a, int k, double *z);
// Sets every layer's z to its position from the centroid of direction k (on a copy that a
// computation of that direction reads).
void cltPositionsAboutDirection(KOLP_AUFBAU *a, int k);
// Static moments of the x layers (mode 0: S_x_*) or of the y layers (mode 1: S_y_*) from the top
// face down, each direction about its own centroid (so 0 at the bottom face); another mode does
// nothing.
void cltLayerStaticMoments(KOLP_AUFBAU *a, int mode);
// The static moments of the y layers (cltLayerStaticMoments with mode 1).
void cltStaticMomentsY(KOLP_AUFBAU *a);

// ---- Shear correction ------------------------------------------------------------------------

// Integral from c to b of (S + 500 E (z^2 - c^2))^2 dz: the squared static moment across a
// layer part entered at z = c with the static moment S (E in N/mm2, z in mm).
double layerShearIntegral(double E, double S, double b, double c);
// Its first term alone (S = 0).
double layerShearIntegral0(double E, double b, double c);
// Shear correction factor of direction k (layers of orientation k bend, the others shear in
// rolling shear): kappa = EI^2 / (GA J), J the integral of S(z)^2 / G(z) over the depth, S the
// first moment of the bending layers beyond z about their own centroid, each with its own
// modulus as in EI; a homogeneous rectangle gives 5/6. 0 for a null layup, NaN for an empty one.
double cltShearCorrectionFactor(const KOLP_AUFBAU *a, int k);
// The same factor under the name the catalogue derivation stores in kappa_x and kappa_y.
double cltDerivedShearCorrection(const KOLP_AUFBAU *a, int k);
// cltShearCorrectionFactor of direction 0 and 1.
double cltShearCorrectionX(const KOLP_AUFBAU *a);
double cltShearCorrectionY(const KOLP_AUFBAU *a);

// ---- Preparation of a free layup -------------------------------------------------------------

// The thickness sums of a layup: GA = g sum(G/1000 t) (g = 1 with glued narrow faces, else
// 0.25), d_x and d_y (the x and the y layers), d_gesamt = d_x + d_y; all 0 without layers.
void cltThicknessSums(KOLP_AUFBAU *a);

// The product values a new own layup starts with, which its layers do not give: the in-plane
// shear strength f_v,k 2.5, the rolling shear strength f_R,k 1.0 and the torsional shear strength
// of the glued crossings f_tor,k 2.5 N/mm2 (typical values of the catalogue's product lines,
// which the user checks against the product's approval) and the notional charring rate beta_n
// 0.7 mm/min. Sets each of these four that is not
// positive and keeps a value given; returns true when it set one of the three strengths.
bool cltOwnLayupDefaults(KOLP_AUFBAU *a);

// Computes every derived field of a free layup in place: layer moduli and strengths from the
// material tables (no product rule), GA, d_x, d_y, d_gesamt (0 without layers), centroids and
// positions, static moments and both shear correction factors.
void cltSectionValues(KOLP_AUFBAU *a);

// ---- Sums and moduli (null layup: 0) ---------------------------------------------------------

double cltInPlaneShearStiffness(const KOLP_AUFBAU *a);   // g sum(G t) / 1000 [kN/m]
double cltDirectionThickness(const KOLP_AUFBAU *a, int k); // sum of t of direction k [mm]
double cltAxialStiffness(const KOLP_AUFBAU *a, int k);   // sum of E t of direction k
// sum over direction k of t h^3 / 12
double cltInPlaneSecondMoment(const KOLP_AUFBAU *a, int k, double h);
// sum over direction k of t^3/12 + t z^2, z from the direction's centroid [mm^4/mm]
double cltSecondMoment(const KOLP_AUFBAU *a, int k);
// sum over direction k of E (T^3/12 + T Z^2), T and Z (from its centroid) in m [kNm2/m]
double cltBendingStiffness(const KOLP_AUFBAU *a, int k);
// The same divided by E of the first layer of direction k [m^4/m]
double cltTransformedSecondMoment(const KOLP_AUFBAU *a, int k);
double cltTorsionStiffnessSum(const KOLP_AUFBAU *a);     // sum G (t^3/6 + 2 t z^2)
// sum G' t with G' = G for direction k, the cross-layer modulus for the others
double cltShearStiffnessR(const KOLP_AUFBAU *a, int k);

// Moduli of the analysis material record, in kN/m2 (the analysis export divides them by 1000 to
// get N/mm2). The outer layers' orientation gives the first direction, the other one the second.
// Membrane: sum of t E over the layers taken divided by the thickness of all layers: the layers
// of direction k with E_0 from the material tables; with glued narrow faces the other layers
// with E_90,mean (the material's value for action code 7 where the tables have no E_90). NaN when
// no layer is taken.
double cltMembraneModulus(const KOLP_AUFBAU *a, int k);
// Plate: E of the layers of direction k weighted by their second moments about the direction's
// own centroid, divided by the second moment of all layers about mid-depth (d^3/12), so that the
// analysis' E d^3/12 is the direction's EI; -1 for no layers or no layer of direction k.
double cltPlateModulus(const KOLP_AUFBAU *a, int k);
// Thickness-weighted E_0 of the layers of direction k; -1 for no layers or none of direction k.
double cltDirectionMeanModulus(const KOLP_AUFBAU *a, int k);
double cltMeanShearModulus(const KOLP_AUFBAU *a);        // sum(t G) / sum(t); NaN for n = 0
double cltPlaneShearModulus(const KOLP_AUFBAU *a);       // g times the mean; NaN for n = 0
// sum(t G') / sum(t) with G' = G for direction k and G/10 for the others; NaN for n = 0
double cltTransverseShearModulus(const KOLP_AUFBAU *a, int k);
// g sum(t G') / sum(t) with the cross-layer modulus for the other layers, and without g
double cltTransverseShearModulusR(const KOLP_AUFBAU *a, int k);
double cltTransverseShearModulusRNet(const KOLP_AUFBAU *a, int k);

// Thickness-weighted f_c,0,k and f_t,0,k of the layers of direction k [kN/m2]. Each layer counts
// with its stored f_c0 / f_t0 (a product line's declared values); a layer without a stored value
// takes the material tables' value, with strengthOption as the service class handed to them.
// NaN without such a layer.
double cltMeanCompressionStrength(const KOLP_AUFBAU *a, int k, int strengthOption);
double cltMeanTensionStrength(const KOLP_AUFBAU *a, int k, int strengthOption);

// Effective thicknesses of the in-plane shear check: returns t* and writes t_m (both mm; both 0
// for fewer than two layers or layer groups). tm may be null.
double cltEffectiveThickness(const KOLP_AUFBAU *a, double *tm);
// 1 + the number of layers whose orientation differs from the layer before (1 for n <= 1).
int32_t cltLayerGroupCount(const KOLP_AUFBAU *a);
double cltScaledThicknessSum(const KOLP_AUFBAU *a);      // 500 sum(t)

// ---- Shear deformation and torsion -----------------------------------------------------------

// Shear stiffness a^2 / sum(t'_i / G'_i), a the distance of the outer layers' centres and t' the
// layer thickness (half for the outer layers), lengths in m; NaN without layers.
double cltShearStiffness(const KOLP_AUFBAU *a, int k);
// Effective bending stiffness after the gamma method for a span l [m]; 0 for a null layup or
// two layers or fewer.
double cltGammaBendingStiffness(const KOLP_AUFBAU *a, int k, double l);
// Coefficients of the twisting stiffness by the number of layer groups: p, c, q = 5.34, 0.89,
// 1.33 for 3 groups; 4.02, 0.67, 1.26 for 5; 3.3, 0.55, 1.23 otherwise.
double cltTorsionCoefficient(const KOLP_AUFBAU *a);  // c
double cltTorsionExponent(const KOLP_AUFBAU *a);     // q
// 1 / (1 + p (t/boardWidth)^q); writes c and q when the pointers are given.
double cltTorsionReduction(const KOLP_AUFBAU *a, double t, double boardWidth, double *c,
                           double *q);
// Twisting stiffness D = d^3/12 G_m / 1000 / (1 + p (t_max/boardWidth)^q) in N mm per mm of
// width (d in mm, G_m the mean shear modulus in kN/m2, t_max the thickest layer); writes c and q
// when the pointers are given.
double cltTorsionalStiffness(const KOLP_AUFBAU *a, double boardWidth, double *c, double *q);
// sqrt(1 + pi^2 EI_k / (l^2 kappa_k GA)); NaN for an empty layup or a negative radicand.
double cltShearFrequencyFactor(const KOLP_AUFBAU *a, int k, double l);

// ---- Layer design strengths ------------------------------------------------------------------

// The check values of one layer: 23 doubles, filled by cltLayerDesignValues (kmod, design
// strengths, coordinates) and by the direction values of the panel checks (cltcheck.h).
struct KOLP_LAYER_CHECK {
    double kmod;
    double sigma[3];      // normal stress at the lower face, the centre, the upper face [N/mm2]
    double etaSigma[3];   // their utilisations
    double fmd;           // f_m,d [N/mm2]
    double ft0d;          // f_t,0,d
    double fc0d;          // f_c,0,d
    double fvd;           // f_v,d of a layer of the checked direction, f_R,d of a cross layer
    double zPoint[3];     // z - t/2, z, z + t/2 from the centroid of direction k [mm]
    double tau[3];        // shear stresses at the three points [N/mm2]
    double etaTau[3];     // their utilisations
    double eta[3];        // per point the larger of the shear and the normal-stress utilisation
};

// Fills kmod, the design strengths and the coordinates of every layer of the layup into
// checks[0..n-1] for direction k: kmod is the given kmod for load-duration class 8, else the
// material's kmod for the service class (Furnierschichtholz takes that of softwood; another
// material without one keeps the entry as found); design
// strength = f_k/1000 * strengthFactor * kmod / gammaM. A cross layer takes the rolling shear
// strength of the layup's product line: line 2 by the layer thickness, line 0 stepped at 115.01
// mm of layer thickness, lines 10 and 11 by the thickest cross layer, else the layup's f_r. The
// line rules apply to catalogue types (and copies of one, which keep their name, line and type
// index); the wall's own layup always takes its f_r.
void cltLayerDesignValues(const KOLP_AUFBAU *a, KOLP_LAYER_CHECK *checks, int k, int serviceClass,
                          int loadDurationClass, double strengthFactor, double kmodGiven,
                          double gammaM);
// The characteristic rolling shear strength f_R,k [N/mm2] that layer (index) takes as a cross
// layer of the check of direction k, by the rule above; 0 for a layer the layup does not have.
double cltRollingShearStrength(const KOLP_AUFBAU *a, int layer, int k);

// ---- Helpers of the material code ------------------------------------------------------------

// Crack factor k_cr of a beam's material: 1.0 without annex; under the annex rule 2 k_cr(solid)
// for hardwood, 2.5/f_v,k for glulam, 2.0/f_v,k for other solid timber, k_cr(other) otherwise;
// under rule 1 k_cr(solid) for solid timber and glulam, k_cr(other) otherwise.
double crackFactorKcr(int material, int grade, double h, double b);
// Increments *value when it is greater than 1 and returns the new value (0 and 1 stay).
int incrementAboveOne(int *value);
