// Plane geometry against hand results: direction angles, point location (with a ray through a
// vertex), circle overlaps against the lens-area formula, intersections, clipping, offsets and
// the edge length of one polygon inside a concave other.
#include "mutools/ttgeom.h"

#include "mutools/mupoly.h"
#include "mutools/mutra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kSqX[] = {0, 1, 1, 0};
const double kSqY[] = {0, 0, 1, 1};

TEST(Angles, DirectionAndMeanDirection)
{
    EXPECT_DOUBLE_EQ(Line_Angle(0, 0, -1, 0), M_PI);
    EXPECT_DOUBLE_EQ(Line_Angle(0, 0, 0, -1), 3 * M_PI / 2);
    EXPECT_DOUBLE_EQ(Line_Angle(0, 0, 0, 1), M_PI / 2);
    EXPECT_DOUBLE_EQ(Line_Angle(0, 0, -1, -1), 5 * M_PI / 4);
    EXPECT_DOUBLE_EQ(Line_Angle_2Pi(0, 0, 1, -1), 7 * M_PI / 4);
    EXPECT_DOUBLE_EQ(Line_Angle_2Pi(0, 0, -1, 0), M_PI);
    EXPECT_DOUBLE_EQ(Angle_Between(0, 0, 1, 0, 0, 0, 0, 2), M_PI / 2);
    EXPECT_DOUBLE_EQ(Angle_Between(0, 0, 1, 1, 5, 5, 3, 3), M_PI); // antiparallel, |c| may pass 1
    EXPECT_EQ(Angle_Between(0, 0, 0, 0, 0, 0, 1, 0), 0.0);

    struct Case {
        double a, b, mean;
    };
    const Case cases[] = {{10, 350, 0}, {10, 50, 30}, {-90, 0, 315}, {350, 10, 0}, {90, 270, 180}};
    for (const Case &c : cases) {
        EXPECT_NEAR(Mean_Direction_Deg(c.a, c.b), c.mean, 1e-12) << c.a << " " << c.b;
        EXPECT_NEAR(Mean_Direction(c.a * M_PI / 180, c.b * M_PI / 180), c.mean * M_PI / 180,
                    1e-12);
    }
    EXPECT_NEAR(Raise_Angle_2Pi(-M_PI / 2), 3 * M_PI / 2, 1e-12);
    EXPECT_EQ(Raise_Angle_2Pi(7.0), 7.0);
}

TEST(Transform, RoundTripAndIntegerRounding)
{
    std::vector<double> x = {1, 2.5}, y = {0, -1};
    Transform_Points(x.data(), y.data(), 2, 1, 1, M_PI / 2, 2);
    // Frame at (1, 1) turned by 90 degrees, scale 2: (1, 0) -> (2 * -1, 2 * 0).
    EXPECT_NEAR(x[0], -2, 1e-12);
    EXPECT_NEAR(y[0], 0, 1e-12);
    Untransform_Points(x.data(), y.data(), 2, 1, 1, M_PI / 2, 2);
    EXPECT_NEAR(x[1], 2.5, 1e-12);
    EXPECT_NEAR(y[1], -1, 1e-12);

    double tx[] = {1.25, -1.25}, ty[] = {0, 0};
    int ix[2], iy[2];
    Transform_Points_Int(tx, ty, 2, 0, 0, 0, 2, ix, iy); // 2.5 and -2.5: half away from zero
    EXPECT_EQ(ix[0], 3);
    EXPECT_EQ(ix[1], -3);

    double px[] = {2, 0}, py[] = {0, 2};
    Project_Points_On_Line(2, px, py, 0, 0, 1, 1);
    EXPECT_NEAR(px[0], 1, 1e-12);
    EXPECT_NEAR(py[0], 1, 1e-12);
    EXPECT_NEAR(px[1], 1, 1e-12);

    EXPECT_NEAR(Point_Line_Distance(3, 4, 0, 0, 10, 0), 4, 1e-12);
    EXPECT_NEAR(Point_Line_Distance(3, 4, 0, 0, 0, 10), 3, 1e-12);
    EXPECT_NEAR(Extent_Along_Direction(4, kSqX, kSqY, M_PI / 4), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(Extent_Along_Direction(0, kSqX, kSqY, 0), 2e100);
}

TEST(PointsOnLines, AlongSegmentAndOffset)
{
    double x = 0, y = 0;
    EXPECT_EQ(Point_On_Segment_At(0, 0, 3, 4, 2.5, &x, &y), 0);
    EXPECT_NEAR(x, 1.5, 1e-12);
    EXPECT_NEAR(y, 2.0, 1e-12);
    EXPECT_EQ(Point_On_Segment_At(0, 0, 3, 4, -1, &x, &y), 0); // backwards from p2
    EXPECT_NEAR(x, 2.4, 1e-12);
    EXPECT_NEAR(y, 3.2, 1e-12);
    EXPECT_EQ(Point_On_Segment_At(0, 0, 3, 4, 6, &x, &y), 1);
    Point_Along_Line(0, 0, 3, 4, 5, 1, &x, &y);
    EXPECT_NEAR(x, 6, 1e-12);
    EXPECT_NEAR(y, 8, 1e-12);

    EXPECT_EQ(Point_On_Line_Test(0, 0, 2, 1, 4, 2.004, 2), 1);
    EXPECT_EQ(Point_On_Line_Test(0, 0, 2, 1, 4, 2.1, 2), 0);

    double x1 = 0, y1 = 0, x2 = 2, y2 = 0;
    Offset_Segment(&x1, &y1, &x2, &y2, 0.5); // left of a rightward segment is up
    EXPECT_NEAR(y1, 0.5, 1e-12);
    EXPECT_NEAR(y2, 0.5, 1e-12);
    EXPECT_EQ(Mirror_Value(1, 3), 5);
}

TEST(PointLocation, PolygonAndCircle)
{
    struct Case {
        double px, py;
        int expected;
    };
    // (0.5, 0.5) and (0.25, 0.25): the first ray (towards (2, 2)) runs through the corner
    // (1, 1), so the reference point has to move.
    const Case square[] = {{0.5, 0.5, 1}, {1, 0.5, 2}, {2, 0.5, 0}, {0, 0, 2},
                           {0.25, 0.25, 1}, {-0.1, 0.5, 0}, {0.5, 1.000001, 2}};
    for (const Case &c : square)
        EXPECT_EQ(Point_In_Polygon(4, kSqX, kSqY, c.px, c.py), c.expected) << c.px << "," << c.py;
    EXPECT_EQ(Point_In_Polygon(4, nullptr, kSqY, 0.5, 0.5), -1);
    EXPECT_EQ(Point_In_Polygon(0, kSqX, kSqY, 0.5, 0.5), -1);
    EXPECT_EQ(Point_In_Polygon(2, kSqX, kSqY, 0.5, 0.0), 0);

    // L shape: the notch is outside.
    const double lx[] = {0, 3, 3, 1, 1, 0}, ly[] = {0, 0, 1, 1, 3, 3};
    EXPECT_EQ(Point_In_Polygon(6, lx, ly, 2, 2), 0);
    EXPECT_EQ(Point_In_Polygon(6, lx, ly, 0.5, 2), 1);
    EXPECT_EQ(Point_In_Polygon(6, lx, ly, 2, 0.5), 1);

    EXPECT_EQ(Point_Circle_Position(1, 0, 1, 0, 0), 2);
    EXPECT_EQ(Point_Circle_Position(0.5, 0, 1, 0, 0), 1);
    EXPECT_EQ(Point_Circle_Position(1.1, 0, 1, 0, 0), 0);
}

// Area common to two circles (general lens formula) and their common chord.
double lensArea(double r1, double r2, double d)
{
    const double k = std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
    return r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
           r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) - k / 2;
}

TEST(CircleOverlap, ClosedForms)
{
    double area, width, chord;
    EXPECT_EQ(Circle_Overlap(1, 1, 0, &area, &width, &chord), 1);
    EXPECT_DOUBLE_EQ(area, M_PI);
    EXPECT_DOUBLE_EQ(width, 2);
    EXPECT_EQ(Circle_Overlap(1, 1, 2, &area, &width, &chord), 1);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(Circle_Overlap(1, 1, 3, &area, &width, &chord), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(Circle_Overlap_Area(1, 1, 3), 0);

    // Middle cases: equal circles half overlapping (chord sqrt 3), a small circle whose centre
    // lies on the large one's rim, and one whose centre lies beyond the chord (the small
    // circle adds its larger segment).
    struct Case {
        double r1, r2, d;
    };
    const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 2.5}, {1, 3, 2.5}};
    for (const Case &c : cases) {
        EXPECT_EQ(Circle_Overlap(c.r1, c.r2, c.d, &area, &width, &chord), 1);
        EXPECT_NEAR(area, lensArea(c.r1, c.r2, c.d), 1e-12) << c.r1 << " " << c.r2 << " " << c.d;
    }
    Circle_Overlap(1, 1, 1, &area, &width, &chord);
    EXPECT_NEAR(chord, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(width, 1, 1e-12);
    // Small circle inside the large one, touching it from within, and inside without reaching
    // the large one's centre: its own area, width and chord its diameter.
    EXPECT_DOUBLE_EQ(Circle_Overlap_Area(1, 3, 1), M_PI);
    EXPECT_EQ(Circle_Overlap(1, 5, 2, &area, &width, &chord), 1);
    EXPECT_DOUBLE_EQ(area, M_PI);
    EXPECT_DOUBLE_EQ(width, 2);
    EXPECT_DOUBLE_EQ(chord, 2);
    EXPECT_EQ(Circle_Overlap(5, 1, 2, &area, &width, &chord), 1);
    EXPECT_DOUBLE_EQ(area, M_PI);
}

TEST(Intersections, LinesAndSegments)
{
    double x = 9, y = 9;
    EXPECT_EQ(Intersect_Segments(0, 0, 2, 0, 1, -1, 1, 1, &x, &y), 1);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(Intersect_Segments(0, 0, 2, 0, 3, -1, 3, 1, &x, &y), 0);
    EXPECT_EQ(Intersect_Segments(0, 0, 2, 0, 0, 1, 2, 1, &x, &y), 0); // parallel
    EXPECT_EQ(Intersect_Lines(0, 0, 0, 1, 1, 0, 1, 5, &x, &y), 1);    // both vertical
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Intersect_Lines(0, 0, 2, 2, 3, 0, 3, 1, &x, &y), 0); // one vertical
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 3);
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, 50, -1, 50, 1, &x, &y), 1);
    EXPECT_NEAR(x, 50, 1e-9);
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 0, -50, -1, -50, 1, &x, &y), 0);

    const double lx[] = {0, 1}, ly[] = {0.5, 0.5};
    const double sx[] = {3, 3}, sy[] = {0, 1};
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, sx, sy), 1);
    EXPECT_DOUBLE_EQ(x, 3);
    const double px[] = {-4, 9}, py[] = {0.5, 0.5};
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, px, py), 2); // on the line
    const double qx[] = {-4, 9}, qy[] = {1, 1};
    EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, qx, qy), 0);

    const double bowX[] = {0, 1, 1, 0}, bowY[] = {0, 1, 0, 1};
    EXPECT_EQ(Count_Self_Intersections(4, bowX, bowY, 1), 1);
    EXPECT_EQ(Count_Self_Intersections(4, kSqX, kSqY, 1), 0);

    double xa, ya, xb, yb;
    EXPECT_EQ(Parallel_Overlap(0, 0, 2, 0, 3, 0, 1, 0, &xa, &ya, &xb, &yb), 1);
    EXPECT_EQ(xa, 1);
    EXPECT_EQ(xb, 2);
    EXPECT_EQ(ya, 0);
    EXPECT_EQ(Parallel_Overlap(0, 0, 2, 0, 1, 1, 3, 1, &xa, &ya, &xb, &yb), 0);
    EXPECT_EQ(Parallel_Overlap(0, 0, 2, 2, 1, 1, 3, 3, &xa, &ya, &xb, &yb), 1);
    EXPECT_EQ(ya, 1);
    EXPECT_EQ(yb, 2);
}

TEST(Intersections, CirclesAndPolygons)
{
    double xs[2], ys[2];
    const double tx[] = {-5, 5}, ty[] = {1, 1};
    EXPECT_EQ(Intersect_Line_Circle(0, 0, 1, tx, ty, xs, ys), 1);
    EXPECT_NEAR(xs[0], 0, 1e-12);
    EXPECT_NEAR(ys[1], 1, 1e-12);
    const double sx[] = {-5, 5}, sy[] = {0.6, 0.6};
    EXPECT_EQ(Intersect_Line_Circle(0, 0, 1, sx, sy, xs, ys), 2);
    EXPECT_NEAR(xs[0], -0.8, 1e-12);
    EXPECT_NEAR(xs[1], 0.8, 1e-12);
    EXPECT_NEAR(ys[0], 0.6, 1e-12);
    const double fx[] = {-5, 5}, fy[] = {1.5, 1.5};
    EXPECT_EQ(Intersect_Line_Circle(0, 0, 1, fx, fy, xs, ys), 0);

    const double segX[] = {0, 1}, segY[] = {0, 0};
    EXPECT_EQ(Intersect_Segment_Circle(0, 0, 1, segX, segY, 1, xs, ys), 1);
    EXPECT_NEAR(xs[0], 1, 1e-12);
    EXPECT_EQ(Intersect_Segment_Circle(0, 0, 1, segX, segY, 0, xs, ys), 0); // only the end
    EXPECT_EQ(Intersect_Segment_Circle_Ends(0, 0, 1, tx, ty, xs, ys), 0);   // tangent
    const double rayX[] = {0, 0.1}, rayY[] = {0, 0};
    EXPECT_EQ(Intersect_Ray_Circle(5, 0, 1, rayX, rayY, xs, ys), 2);

    const double plx[] = {-2, 2, 2}, ply[] = {0, 0, 2};
    double *px = nullptr, *py = nullptr;
    EXPECT_EQ(Intersect_Polyline_Circle(3, plx, ply, 0, 0, 0, 1, &px, &py), 2);
    ASSERT_NE(px, nullptr);
    EXPECT_NEAR(px[0], -1, 1e-12);
    EXPECT_NEAR(px[1], 1, 1e-12);
    Safe_Free(&px);
    Safe_Free(&py);
    EXPECT_EQ(Intersect_Polyline_Circle(3, plx, ply, 0, 0, 5, 1, &px, &py), 0);
    EXPECT_EQ(px, nullptr);
    double fxs[10], fys[10];
    EXPECT_EQ(Intersect_Polyline_Circle_10(3, plx, ply, 0, 0, 0, 1, fxs, fys), 2);

    const double hx[] = {-1, 2}, hy[] = {0.5, 0.5};
    EXPECT_EQ(Intersect_Polygon_Line(4, kSqX, kSqY, 1, hx, hy, &px, &py), 2);
    EXPECT_NEAR(px[0], 1, 1e-12);
    EXPECT_NEAR(px[1], 0, 1e-12);
    Safe_Free(&px);
    Safe_Free(&py);
    EXPECT_EQ(Intersect_Polygon_Line(4, kSqX, kSqY, 0, hx, hy, &px, &py), 1); // open: 3 edges
    Safe_Free(&px);
    Safe_Free(&py);
    EXPECT_EQ(Intersect_Polygon_Line_10(4, kSqX, kSqY, 1, hx, hy, fxs, fys), 2);

    EXPECT_EQ(Intersect_Polygon_Segment(4, kSqX, kSqY, 1, 0.5, -1, 0.5, 0.5, &px, &py), 1);
    EXPECT_NEAR(py[0], 0, 1e-12);
    Safe_Free(&px);
    Safe_Free(&py);
    EXPECT_EQ(Intersect_Polygon_Segment_10(4, kSqX, kSqY, 1, 0.5, -1, 0.5, 2, fxs, fys), 2);

    // Two squares overlapping in [0.5, 1] x [0.5, 1]: two crossings.
    const double bx[] = {0.5, 1.5, 1.5, 0.5}, by[] = {0.5, 0.5, 1.5, 1.5};
    EXPECT_EQ(Intersect_Polygons(4, kSqX, kSqY, 1, 4, bx, by, 1, &px, &py), 2);
    EXPECT_NEAR(px[0], 1, 1e-12);
    EXPECT_NEAR(py[0], 0.5, 1e-12);
    EXPECT_NEAR(px[1], 0.5, 1e-12);
    EXPECT_NEAR(py[1], 1, 1e-12);
    Safe_Free(&px);
    Safe_Free(&py);
}

TEST(Areas, LengthInsideAndGridOverlap)
{
    // A = [0,2]^2, B = [1,3] x [-1,3]: inside are x in [1,2] of the bottom and top edges and the
    // whole right edge.
    const double ax[] = {0, 2, 2, 0}, ay[] = {0, 0, 2, 2};
    const double bx[] = {1, 3, 3, 1}, by[] = {-1, -1, 3, 3};
    EXPECT_NEAR(Length_Inside_Polygon(4, ax, ay, 4, bx, by), 4.0, 1e-12);
    // Concave B (a U): A's long edges have both ends in the arms but cross the notch, which is
    // outside: 0.5 + 0.5 of each long edge and both short edges (0.5 each).
    const double ux[] = {0, 3, 3, 2, 2, 1, 1, 0}, uy[] = {0, 0, 3, 3, 1, 1, 3, 3};
    const double rx[] = {0.5, 2.5, 2.5, 0.5}, ry[] = {2, 2, 2.5, 2.5};
    EXPECT_NEAR(Length_Inside_Polygon(4, rx, ry, 8, ux, uy), 3.0, 1e-12);

    const double sx[] = {0.5, 1.5, 1.5, 0.5};
    double area, width, height;
    EXPECT_EQ(Overlap_Area_Grid(4, kSqX, kSqY, 4, sx, kSqY, &area, &width, &height), 1);
    EXPECT_NEAR(area, 0.5, 1e-9);
    EXPECT_NEAR(width, 0.49, 1e-9); // extent of the cell centres found
    EXPECT_NEAR(height, 0.99, 1e-9);
    const double far[] = {5, 6, 6, 5};
    EXPECT_EQ(Overlap_Area(4, kSqX, kSqY, 4, far, kSqY), 0);
    const double flatY[] = {0, 0, 0, 0};
    EXPECT_EQ(Overlap_Area_Grid(4, kSqX, flatY, 4, sx, flatY, &area, &width, &height), 0);
    EXPECT_EQ(width, -2e100);

    double x0, y0, x1, y1;
    Bounding_Box(0, kSqX, kSqY, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 1e100);
    EXPECT_EQ(x1, -1e100);
}

TEST(PolygonEdits, OrientRegularClip)
{
    std::vector<double> x = {0, 0, 1, 1}, y = {0, 1, 1, 0}; // clockwise
    EXPECT_EQ(Orient_Polygon(4, x.data(), y.data(), 0), 4);
    EXPECT_EQ(x, (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(Orient_Polygon(4, x.data(), y.data(), 1), -4);
    EXPECT_EQ(x, (std::vector<double>{1, 1, 0, 0}));
    EXPECT_EQ(y, (std::vector<double>{0, 1, 1, 0}));
    EXPECT_GT(Polygon_Moment_X(4, x.data(), y.data()), 0); // now counter-clockwise

    double fx[4], fy[4];
    Flip_Polygon_Y(4, kSqX, kSqY, 3, fx, fy); // flipped is clockwise, turned back
    EXPECT_GT(Polygon_Inertia_Y(4, fx, fy), 0);

    double rx[6], ry[6];
    Regular_Polygon_Equal_Area(1, 0, 0, 4, rx, ry);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(std::hypot(rx[i], ry[i]), std::sqrt(M_PI / 2), 1e-12);
    EXPECT_NEAR(Polygon_Area(4, rx, ry), M_PI, 1e-12);
    Regular_Polygon_Equal_Area(2, 1, 1, 6, rx, ry);
    EXPECT_NEAR(Polygon_Area(6, rx, ry), 4 * M_PI, 1e-12);

    double cx[4], cy[4];
    Rect_Corners(2, 1, 0, 0, cx, cy);
    EXPECT_EQ(cx[0], -1);
    EXPECT_EQ(cy[2], 0.5);

    // The upward line x = 0.5 keeps the left half.
    const double lx[] = {0.5, 0.5}, ly[] = {-1, 2};
    int count = 0;
    double *px = nullptr, *py = nullptr;
    EXPECT_EQ(Clip_Polygon_By_Line(4, kSqX, kSqY, lx, ly, &count, &px, &py), 1);
    EXPECT_EQ(count, 4);
    EXPECT_NEAR(Polygon_Area(count, px, py), 0.5, 1e-12);
    Safe_Free(&px);
    Safe_Free(&py);
    const double ox[] = {5, 5}, oy[] = {-1, 2}; // the whole square lies left of x = 5
    EXPECT_EQ(Clip_Polygon_By_Line(4, kSqX, kSqY, ox, oy, &count, &px, &py), 0);
    EXPECT_EQ(count, 4);
    Safe_Free(&px);
    Safe_Free(&py);
}

TEST(PolygonEdits, OffsetsAndCleanUps)
{
    // Open polyline, left normal: the bottom leg moves up, the right leg moves left.
    double x[] = {0, 1, 1}, y[] = {0, 0, 1};
    Offset_Polyline(x, y, -3, 0.1);
    EXPECT_NEAR(x[0], 0, 1e-12);
    EXPECT_NEAR(y[0], 0.1, 1e-12);
    EXPECT_NEAR(x[1], 0.9, 1e-12);
    EXPECT_NEAR(y[1], 0.1, 1e-12);
    EXPECT_NEAR(x[2], 0.9, 1e-12);
    EXPECT_NEAR(y[2], 1, 1e-12);
    // Closed counter-clockwise square: the left normal points inwards.
    double sx[] = {0, 1, 1, 0}, sy[] = {0, 0, 1, 1};
    Offset_Polyline(sx, sy, 4, 0.1);
    const double ex[] = {0.1, 0.9, 0.9, 0.1}, ey[] = {0.1, 0.1, 0.9, 0.9};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(sx[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(sy[i], ey[i], 1e-12) << i;
    }
    // A straight run: the middle vertex of two parallel moved segments is their joint.
    double px[] = {0, 1, 2}, py[] = {0, 0, 0};
    Offset_Polyline(px, py, -3, 0.5);
    EXPECT_NEAR(px[1], 1, 1e-12);
    EXPECT_NEAR(py[1], 0.5, 1e-12);
    double bad[] = {0, 1}, badY[] = {0, 0};
    Offset_Polyline(bad, badY, 100, 1); // count beyond 99: unchanged
    EXPECT_EQ(badY[0], 0);

    // Vertices of a square move outwards along the diagonals by d (each coordinate d / sqrt 2).
    double vx[] = {0, 1, 1, 0}, vy[] = {0, 0, 1, 1};
    Offset_Polygon_Vertices(4, vx, vy, 0.2);
    const double k = 0.2 / std::sqrt(2.0);
    EXPECT_NEAR(vx[0], -k, 1e-12);
    EXPECT_NEAR(vy[0], -k, 1e-12);
    EXPECT_NEAR(vx[2], 1 + k, 1e-12);
    EXPECT_NEAR(vy[2], 1 + k, 1e-12);
    EXPECT_NEAR(vx[3], -k, 1e-12);
    EXPECT_NEAR(vy[3], 1 + k, 1e-12);

    double gx[] = {0, 2, 2, 0}, gy[] = {0, 0, 2, 2};
    Grow_About_Centroid(4, gx, gy, 1, 0.5);
    EXPECT_EQ(gx[0], -1);
    EXPECT_EQ(gx[1], 3);
    EXPECT_EQ(gy[2], 2.5);
    Scale_About_Centroid(4, gx, gy, 0.5);
    EXPECT_NEAR(gx[0], 0, 1e-12);
    EXPECT_NEAR(gy[0], 0.25, 1e-12);

    // The L shape's inner corner (1, 1) turns clockwise and goes.
    double lx[] = {0, 3, 3, 1, 1, 0}, ly[] = {0, 0, 1, 1, 3, 3};
    EXPECT_EQ(Drop_Clockwise_Vertices(6, lx, ly), 5);
    EXPECT_EQ(lx[3], 1);
    EXPECT_EQ(ly[3], 3);

    double rx[] = {0, 1, 1.000001, 1, 0}, ry[] = {0, 0, 0, 1, 0};
    EXPECT_EQ(Remove_Repeated_Points(5, rx, ry), 3);
    EXPECT_EQ(rx[1], 1.000001);
    EXPECT_EQ(ry[2], 1);
}

} // namespace
