// Clipping of lines by the wall outline and by openings, and the point-to-edge distance.
#include "fe/lineclip.h"

#include <gtest/gtest.h>

namespace {

QPolygonF rect(double x1, double y1, double x2, double y2)
{
    // Top left, top right, bottom right, bottom left, closed.
    return QPolygonF({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}

TEST(LineClip, WallAndOpening)
{
    const QLineF line(-3000, 0, 3000, 0);
    QPolygonF wall = rect(-2500, -1400, 2500, 1400);
    EXPECT_EQ(intersectLinePolygon(wall, line), QList<QLineF>{QLineF(-2500, 0, 2500, 0)});

    QPolygonF opening = rect(-500, -500, 500, 500);
    EXPECT_EQ(subtractPolygonFromLine(opening, line),
              (QList<QLineF>{QLineF(-3000, 0, -500, 0), QLineF(500, 0, 3000, 0)}));

    // A line missing the polygon comes back whole from the difference, nothing from the cut.
    const QLineF away(-3000, 2000, 3000, 2000);
    EXPECT_TRUE(intersectLinePolygon(wall, away).isEmpty());
    EXPECT_EQ(subtractPolygonFromLine(opening, away), QList<QLineF>{away});
}

TEST(LineClip, BoundaryPiecesOnlyWhenTheyCoverAWholeEdge)
{
    QPolygonF opening = rect(-500, -500, 500, 500);
    const QLineF top(-500, -500, 500, -500);
    EXPECT_EQ(subtractPolygonFromLine(opening, top), QList<QLineF>{top});
    // Reverse direction matches the edge with its ends exchanged.
    EXPECT_EQ(subtractPolygonFromLine(opening, QLineF(500, -500, -500, -500)),
              QList<QLineF>{QLineF(500, -500, -500, -500)});
    // Off the edge's end by more than 0.01 in x: the piece along the edge is dropped.
    EXPECT_TRUE(subtractPolygonFromLine(opening, QLineF(-499.98, -500, 500, -500)).isEmpty());
    // Off by less than that: kept.
    EXPECT_EQ(subtractPolygonFromLine(opening, QLineF(-499.995, -500, 500, -500)).size(), 1);
    // A line wholly inside is neither outside nor along an edge.
    EXPECT_TRUE(subtractPolygonFromLine(opening, QLineF(-100, 0, 100, 0)).isEmpty());
}

TEST(LineClip, PolygonIsClosedAndMadeClockwise)
{
    // Open, and with a negative sum of (x[i] + x[i+1]) * (y[i] - y[i+1]): closed and reversed.
    QPolygonF p({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const QList<QLineF> inside = intersectLinePolygon(p, QLineF(-50, 50, 150, 50));
    EXPECT_EQ(inside, QList<QLineF>{QLineF(0, 50, 100, 50)});
    EXPECT_EQ(p, QPolygonF({{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}}));
    QPolygonF q({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    subtractPolygonFromLine(q, QLineF(-50, 50, 150, 50));
    EXPECT_EQ(q, p);
}

TEST(LineClip, PointLineDistanceMax)
{
    const QLineF edge(0, 0, 100, 0);
    EXPECT_DOUBLE_EQ(pointLineDistanceMax({30, 40}, edge), 40.0);   // perpendicular
    EXPECT_DOUBLE_EQ(pointLineDistanceMax({-30, 40}, edge), std::hypot(130.0, 40.0));  // beyond
    EXPECT_DOUBLE_EQ(pointLineDistanceMax({3, 4}, QLineF(0, 0, 0, 0)), 5.0);  // zero length
}

}  // namespace
