// The singular places of the panel's field and how the net and the checks treat them.
//
// On a shear-deformable plate the shear at a point support grows about as 1/r towards its
// centre and the moments as log(1/r); at a re-entrant corner of an opening both grow without
// bound as well, in the plate's field and in the in-plane field alike, and so do the forces at
// the end of a line support, where the held edge meets a free one, and where a concentrated force
// enters the panel: a point load, the end of a beam and a beam's crossing of a joint (a beam
// joined across the joint carries its force over at one point). A value read at such a node
// follows the net, not the panel. So the net is made
// fine around these places, to a size that follows from the panel's thickness, and the checks
// rate the region around each place by the field at a named distance from it (the panel's
// thickness), never by the node's own value.
//
// Coordinates in mm in the panel's system, as the records hold them.
#pragma once

#include <QPointF>
#include <QPolygonF>

#include <cstdio>
#include <string>
#include <vector>

class FeModel;
class MEBA95_DATA;
struct KOLP_LOCH;

struct FeSingularPoint {
    enum Kind { PointSupport, OpeningCorner, SupportEnd, OutlineCorner, PointLoad, BeamEnd, BeamCrossing };
    Kind kind = PointSupport;
    // the point support's, the opening's, the line support's, the point load's or the beam's place
    // in its list; -1 for a corner of the outline
    int index = -1;
    int joint = -1;  // the joint a beam crosses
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
// polygon has none; a corner inside another opening or outside the wall is none), every
// re-entrant corner of the panel's outline (a door's or another opening's past the edge named as
// that opening's corner), every end of a line support inside the panel or on its edge that no
// other line support continues, every point load inside the panel or on its edge, every end of a
// beam there that no other beam continues and every place where a beam crosses a joint inside
// the panel, in list order: point supports first, then the openings' corners, the outline's,
// the support ends, the point loads, the beam ends and the crossings. Places that coincide are
// each listed (the checks' regions merge them).
std::vector<FeSingularPoint> singularPoints(MEBA95_DATA &d);

// An opening's outline as a polygon (a rectangle's four corners, else its outline without the
// closing point), mm.
QPolygonF holeOutline(const KOLP_LOCH *o);

// Whether the point lies on the polygon's edge (within 0.1 mm).
bool onEdgeOf(const QPolygonF &polygon, const QPointF &p);

// Whether the checks rate a region around the place in the calculation mode: a point support
// or a line support's end where the support holds z in a mode with a plate pass or a translation
// in the plane in one with an in-plane pass (rigid or on a spring); a point load where it has a
// force or moment of a pass the mode makes; an opening's or the outline's corner, a beam's end
// and its crossing of a joint always.
bool singularInCalculationMode(const MEBA95_DATA &d, const FeSingularPoint &p);

// What a singular point is, in 8-bit text for the lists: "Punktlager "P 1" bei x = 2500 mm,
// y = 0 mm", "Ecke von Öffnung "Öffnung 1" bei x = ..., y = ...", "Ende von Linienlager "L 1"
// bei x = ..., y = ...", "Ecke des Umrisses bei x = ..., y = ...", "Einzellast "F 1" bei x = ...,
// y = ...", "Ende von Stab "S 1" bei x = ..., y = ...", "Kreuzung von Stab "S 1" mit Fuge "F 1"
// bei x = ..., y = ...".
std::string singularPointText(const MEBA95_DATA &d, const FeSingularPoint &p);

// The block CLUSTER of the analysis input: one point record (kind 1) per model point that stands
// at a singular point, with singularNetSize in the input's length unit (lengthFactor: mm to
// that unit). Nothing when the model has no such point.
void writeSingularPointClusters(FILE *file, const FeModel &model, MEBA95_DATA &d,
                                double lengthFactor);
