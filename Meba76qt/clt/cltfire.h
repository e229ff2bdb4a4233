// Fire design of a CLT layup: the effective charring depth of an exposed face and the residual
// layup that is left for the fire check.
//
// d_ef = d_char + k_0 d_0 with d_0 = 7 mm. Charring proceeds through the layers from the exposed
// face at the rate beta; when a charred layer falls off, the next layer chars at twice the rate
// until a new char layer of 25 mm has formed. With an adhesive that keeps its strength in fire
// (klebstoff_temp) no layer falls off and every layer chars at beta. Three cases: unprotected
// (t_ch not above 0.01), a protection that fails when charring starts (t_ch >= t_f - 0.001) and
// charring behind the protection (t_ch < t_f), the latter at k2 beta until the protection fails
// and at k3 beta after it; every phase ends with the fire duration at the latest. Times in
// minutes, depths in mm, rates in mm/min.
#pragma once

#include "Meba76qt/clt/kolpaufbau.h"

// Exposure of a layup: the face of layer 0, the face of the last layer, or the whole section
// charring as one solid member (2 or 3).
enum { CLT_FIRE_FACE_TOP = 0, CLT_FIRE_FACE_BOTTOM = 1, CLT_FIRE_SOLID = 2 };

// Effective charring depth d_ef [mm] after the fire duration t. A negative beta takes the
// layup's beta_n. A layup without layers chars nothing in the layered modes (d_ef = 7 k_0). A
// solid member (mode 2 or 3) chars as a timber member (effectiveCharDepth of the material
// values): k2 beta until the protection fails, k3 beta until 25 mm, then beta, each phase
// ending with the fire duration.
double cltEffectiveCharDepth(const KOLP_AUFBAU *a, int mode, double t, double tf, double tch,
                             double k2, double k3, double beta);
// One face of a panel in the fire check: exposed, boarded, the board's start of charring t_ch
// and failure time t_f [min] (t_f in force only with separateTf; without it the board fails at
// t_ch), k2 and k3 of the protected phases, and a depth d_ef [mm] the user entered in place of
// the computed one (depthEntered).
struct CltFireFace {
    int exposed;
    int boarded;
    double tCh;
    double tF;
    int separateTf;
    double k2;
    double k3;
    int depthEntered;
    double enteredDepth;
};
// d_ef [mm] of a face as the fire check takes it: 0 for a face not exposed, the entered depth
// where the user entered one, else cltEffectiveCharDepth at the face index with the t_f in force
// (t_ch without a separate t_f) and t_f = t_ch = 0 without a board. beta as there (negative:
// the layup's beta_n). The settings dialog shows and the check run takes this one value.
double cltFaceCharDepth(const KOLP_AUFBAU *a, int face, double t, const CltFireFace &f,
                        double beta);
// d_ef [mm] of the face as computed, whether or not the user entered a depth: 0 for a face not
// exposed, else as cltFaceCharDepth without an entered depth.
double cltFaceComputedCharDepth(const KOLP_AUFBAU *a, int face, double t, const CltFireFace &f,
                                double beta);
// The same with the layup's charring rate; a solid member with a protection failing at the start
// of charring chars at the given k3 (cltEffectiveCharDepth takes 2 there).
double cltEffectiveCharDepthSimple(const KOLP_AUFBAU *a, int mode, double t, double tf,
                                   double tch, double k2, double k3);
// Removes depthTop from the face of layer 0 and depthBottom from the face of the last layer and
// writes the layup of the remaining layers (positive thickness, material values kept) into
// result, with its centroids and positions measured from the centroid of orientation key, its
// static moments, GA, thickness sums and shear correction factors. result may be the layup
// itself. Returns result.
KOLP_AUFBAU *cltFireResidualLayup(KOLP_AUFBAU *result, const KOLP_AUFBAU *a, int key,
                                  double depthTop, double depthBottom);
