// Contact tests of straight segments against axis-parallel rectangles and openings, in scene
// coordinates. They find where a moved beam, line support or line load runs into an opening, so
// that the moved element can be pushed back to the opening's edge.
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// Contact codes: 0 to 3 = edge top (smaller y), right, bottom, left; 4 to 7 = corner top left,
// top right, bottom right, bottom left; -1 = no contact.

// How the segment p1-p2 meets the rectangle (x, y, w, h). The two doubles after y are not read.
// `points` receives the boundary points of the segment, or for a segment wholly inside the
// projection of its end point nearest to an edge onto that edge.
int rectSegmentContact(double x, double y, double, double, double w, double h, const QPointF &p1,
                       const QPointF &p2, QList<QPointF> &points);

// The same for the scene segment of a line item, except that a single boundary point counts only
// when it lies more than 1 away from its nearest edge.
int rectLineContact(const QPointF &p1, const QPointF &p2, double x, double y, double, double,
                    double w, double h, QList<QPointF> &points);

// The opening as the segment test sees it: a rectangle at `position` with size `size`, or any
// other shape given by its outline path in item coordinates.
struct OpeningContactShape
{
    bool hasRecord = false;
    bool rectangular = true;
    QPointF position;
    QSizeF size;
    QPainterPath outline;
};

// Tests the segment moved to pos-end (old start a, old end b) against the opening and corrects
// pos so that the segment stops at the opening. True when the segment runs into the opening.
bool segmentOpeningContact(const OpeningContactShape &opening, const QPointF &a, const QPointF &b,
                           QPointF &pos, const QPointF &end);

// Contact codes 0 to 3: the segment meets an edge of the rectangle.
inline bool isEdgeContact(int code) { return code >= 0 && code <= 3; }
// Contact codes 4 to 7: the segment meets a corner.
inline bool isCornerContact(int code) { return code >= 4 && code <= 7; }
