// Geometry of the element records: outlines and bounding rectangles of openings and partial
// area loads, the arcs of segment openings, the wall outline with the openings at its edge cut
// away, parallel offsets of outlines, and the conversion between force components and force
// with angle.
//
// Wall coordinates are mm in the scene's system (y grows downwards); "local" results are
// relative to the element's anchor point. Arc angles are returned in 1/16 degree, the unit of
// QPainter's arcs.
#pragma once

#include <QPolygonF>
#include <QRectF>
#include <QString>

class MEBA95_DATA;
struct KOLP_LOCH;
struct KOLP_PARTLOAD;
struct KOLP_LINELOAD;
struct DetailPunkt;

// Outline of an opening by shape: rectangle corners, 16 circle points, a segment's chord points
// with the seven inner points of each present arc (sag > 0.001), a polygon's points at the
// anchor; empty for another shape.
QPolygonF openingOutlinePolygon(const KOLP_LOCH *opening, bool local);
QRectF openingBoundingRect(const KOLP_LOCH *opening);
// The square around the circle of the first (second) arc, local, with start and span angle in
// 1/16 degree; either output may be null.
QRectF openingSagArc1(const KOLP_LOCH *opening, double *startAngle, double *spanAngle);
QRectF openingSagArc2(const KOLP_LOCH *opening, double *startAngle, double *spanAngle);
// Radius of the first (second) arc with half its central angle (radians) and half the chord.
double sagRadius1(const KOLP_LOCH *opening, double *theta, double *halfChord);
double sagRadius2(const KOLP_LOCH *opening, double *theta, double *halfChord);

QPolygonF partLoadOutlinePolygon(const KOLP_PARTLOAD *load, bool local);
QRectF partLoadBoundingRect(const KOLP_PARTLOAD *load);

// What keeps a closed outline (corners in order, the closing corner not repeated) from being
// loaded, cut out or meshed as drawn: a corner beyond the coordinate range the wall outline
// keeps, sides that cross or touch each other other than at their common corner (a bow tie, a
// side running back along its neighbour), or no enclosed area. A corner equal to the one before
// it is no side and no fault. Corners are numbered from 1 in the order given.
struct OutlineFault {
    enum Kind { None, OutOfRange, Crossing, NoArea };
    Kind kind = None;
    int corner = 0;             // OutOfRange: the corner
    int side[2][2] = {};        // Crossing: the two sides, each by its two corners
    explicit operator bool() const { return kind != None; }
};
OutlineFault outlineFault(const QPolygonF &corners);
// The German reason of a fault ("Der Umriss überschneidet sich selbst: …"); empty for none.
QString outlineFaultText(const OutlineFault &fault);
// The fault of the load's outline where the analysis takes it (anchor added).
OutlineFault partLoadOutlineFault(const KOLP_PARTLOAD *load);


// True when the start point of the load's FE line is not (x1, y1) (within 0.1 mm), so that the
// load export exchanges the start and end ordinates; false without an FE line or point.
bool loadStartsAtNode(const KOLP_LINELOAD *load);

void polarToXY(double angleDegrees, double magnitude, double *x, double *y);
void xyToPolar(double x, double y, double *angleDegrees, double *magnitude);

// Signed area by the shoelace formula (0 for an empty polygon).
double signedArea(const QPolygonF &polygon);

// The wall outline with the openings that touch or cross it cut away; sets each opening's
// onEdge, pending and extent.
QPolygonF wallOutlinePolygon(MEBA95_DATA &data);
// The outline moved parallel by distance (outwards for a positive distance and a positive
// signed area).
QPolygonF offsetOutline(const QPolygonF &outline, double distance);

// Removes a detail point whose tree node exists (the editor deletes the node, which frees the
// record). Without a hook, or for a point without node, the record is freed directly.
using DetailPointRemovalHook = void (*)(DetailPunkt *point);
void setDetailPointRemovalHook(DetailPointRemovalHook hook);
