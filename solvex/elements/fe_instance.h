// Element instances and their constraint blocks.
//
// A plate or membrane element has three freedoms per corner node but is computed on richer
// generic fields: the DKT plate's slopes live on a six-node quadratic triangle and its deflection
// on a nine-node cubic one, the shear plate's deflection on a six-node triangle and its shear
// strain on a linear two-component field, the membranes carry a drilling-rotation field and a
// displacement field with edge nodes. The values at the inner edge nodes are fixed linear
// combinations of the freedoms of the edge's two corners (for the shear strain: of the three
// nodes around a corner). The initialisers below compute those combinations once per element from
// its geometry and store them as constraint blocks in the element's FE_INSTANCE.
//
// Node freedoms: plates (w, beta_x, beta_y) with the slopes beta (Kirchhoff: beta = grad w; shear
// plate: gamma = grad w - beta); membranes (u, v, omega) with the drilling rotation omega.
// Edges run from corner i to corner i + 1 (the last back to the first); c, s, L are the
// direction cosines and the length of an edge (c = s = 0 and 1/L taken as 0 for L = 0).
//
// Block layout: for each element node involved (edge: i then j; corner block: previous, own,
// next corner), for each inner field node of the edge from i to j, for each field component: the
// coefficients of that element node's three freedoms. Corner nodes of a field take the element
// freedoms directly.
#pragma once

#include "solvex/elements/fe_element.h"
#include "solvex/elements/fe_geometry.h"

// FE_DKT_PLATE_TRI3 or FE_SHEAR_PLATE_TRI3: slope blocks (12 per edge), deflection blocks (12 per
// edge: the cubic Hermite rule for the DKT plate, the linked interpolation for the shear plate)
// and the shear-strain corner blocks (18 per corner).
void FE_Init_Plate_Tri3_Instance(FE_INSTANCE *instance, const FE_ELEMENT *record,
                                 const FE_TRI_GEOMETRY *tri);
// FE_DKT_PLATE_QUAD4 from its corners (x1, y1, ..., x4, y4).
void FE_Init_Plate_Quad4_Instance(FE_INSTANCE *instance, const FE_ELEMENT *record,
                                  const double *corners);
// FE_DKT_PLATE_LINE2: the DKT blocks of its single edge.
void FE_Init_Plate_Line2_Instance(FE_INSTANCE *instance, const FE_ELEMENT *record,
                                  const FE_LINE_GEOMETRY *line);
// FE_FF_MEMBRANE_TRI3 or FE_FF_MEMBRANE_TRI3_LINEAR: drilling blocks (6 per edge) and
// displacement blocks (24 per edge).
void FE_Init_Membrane_Tri3_Instance(FE_INSTANCE *instance, const FE_ELEMENT *record,
                                    const FE_TRI_GEOMETRY *tri);
void FE_Init_Membrane_Quad4_Instance(FE_INSTANCE *instance, const FE_ELEMENT *record,
                                     const double *corners);
void FE_Init_Membrane_Line2_Instance(FE_INSTANCE *instance, const FE_ELEMENT *record,
                                     const FE_LINE_GEOMETRY *line);
