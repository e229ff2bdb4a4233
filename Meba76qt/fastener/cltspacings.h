// Minimum spacings of a fastener in the side face of the CLT panel, and the two helpers that read
// the layer build-up of the panel for the fastener formulas: the length of a fastener in layers
// of one orientation and the thickness-weighted mean density of the layers it crosses.
//
// Lengths in mm, angles in degrees (the force angle to the grain of the outer layer, used with its
// sign), densities in kg/m3. A null layup gives 0.
#pragma once

#include "Meba76qt/clt/kolpaufbau.h"
#include "Meba76qt/fastener/fastenerspacings.h"

// Both blocks of out, at 0 and 90 degrees (nothing for a null out); the layup is not read.
void cltFastenerSpacings(const KOLP_AUFBAU *layup, int fastenerType, double d, int fittedBolt,
                         FastenerSpacings *out);

double cltMinSpacingA1(const KOLP_AUFBAU *layup, int fastenerType, double d, int fittedBolt,
                       double alpha);
double cltMinSpacingA2(const KOLP_AUFBAU *layup, int fastenerType, double d, int fittedBolt);
double cltMinEndDistanceA3t(const KOLP_AUFBAU *layup, int fastenerType, double d,
                            int fittedBolt, double alpha);
// Dowels and bolts: min(4 d, 4 d sin alpha), which is 0 at 0 degrees.
double cltMinEndDistanceA3c(const KOLP_AUFBAU *layup, int fastenerType, double d,
                            int fittedBolt, double alpha);
double cltMinEdgeDistanceA4t(const KOLP_AUFBAU *layup, int fastenerType, double d,
                             int fittedBolt, double alpha);
double cltMinEdgeDistanceA4c(const KOLP_AUFBAU *layup, int fastenerType, double d);

// The part of the stretch from..to (depths from the head-side surface) that lies in layers of
// orientation (0 x, 1 y); 0 when from lies beyond the panel or to is not beyond from.
double cltLengthInLayers(const KOLP_AUFBAU *layup, double from, double to, int orientation);
// rho_k of the layers between from and to, weighted by the length in each; an invalid range
// (to < from or a negative depth) stands for the whole panel. 0 when no length is counted (no
// layers, or from at or beyond the panel thickness).
double cltMeanDensity(const KOLP_AUFBAU *layup, double from, double to);
// rho_k of the layers' grades, the lowest where they differ; 0 without layers.
double cltLowestDensity(const KOLP_AUFBAU *layup);
