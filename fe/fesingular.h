// The singular places of the panel's field and how the net and the checks treat them.
//
// On a shear-deformable plate the shear at a point support grows about as 1/r towards its
// centre and the moments as log(1/r); at a re-entrant corner of an opening both grow without
// bound as well, in the plate's field and in the in-plane field alike, and so do the forces at
// the end of a line support, where the held edge meets a free one. A value read at such a node follows the net, not the panel. So the net is made
// fine around these places, to a size that follows from the panel's thickness, and the checks
// rate the region around each place by the field at a named distance from it (the panel's
// thickness), never by the node's own value.
//
// Coordinates in mm in the panel's system, as the records hold them.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class FeModel;
class MEBA95_DATA;

struct FeSingularPoint {
    enum Kind { PointSupport, OpeningCorner, SupportEnd };
    Kind kind = PointSupport;
    int index = -1;  // the point support's, the opening's or the line support's place in its list
    double x = 0.0;  // mm
    double y = 0.0;  // mm
};

// The panel's thickness in mm: that of the active layup, else the wall's entered thickness.
double panelThickness(const MEBA95_DATA &d);

// The distance from a singular point at which the checks rate its region: the panel's
// thickness (at least 1 mm).
double singularRatingDistance(const MEBA95_DATA &d);

// The element size of the net at a singular point, mm: a twelfth of the panel's thickness at
// the default net density 2, halved with each doubling of the density (never coarser than the
// panel's thickness / 6, so that the rating distance spans several elements at every density).
double singularNetSize(const MEBA95_DATA &d);

// The places the net is refined around: every point support, every re-entrant corner of an
// opening inside the panel (a corner where the panel turns by more than 30 degrees; a circle's
// polygon has none; a corner inside another opening or outside the wall is none) and every end
// of a line support inside the panel or on its edge that no other line support continues, in
// list order: point supports first, then the openings' corners, then the support ends.
std::vector<FeSingularPoint> singularPoints(MEBA95_DATA &d);

// Whether the checks rate a region around the place in the calculation mode: a point support
// or a line support's end where the support holds z in a mode with a plate pass or a translation
// in the plane in one with an in-plane pass (rigid or on a spring); an opening's corner always.
bool singularInCalculationMode(const MEBA95_DATA &d, const FeSingularPoint &p);

// What a singular point is, in 8-bit text for the lists: "Punktlager "P 1" bei x = 2500 mm,
// y = 0 mm", "Ecke von Öffnung "Öffnung 1" bei x = ..., y = ...", "Ende von Linienlager "L 1"
// bei x = ..., y = ...".
std::string singularPointText(const MEBA95_DATA &d, const FeSingularPoint &p);

// The block CLUSTER of the analysis input: one point record (kind 1) per model point that stands
// at a singular point, with singularNetSize in the input's length unit (lengthFactor: mm to
// that unit). Nothing when the model has no such point.
void writeSingularPointClusters(FILE *file, const FeModel &model, MEBA95_DATA &d,
                                double lengthFactor);
