// Thin-walled section model: wall axis geometry (straight and arc axes, points, parameters,
// tangents, walks, moving a section), the edge integrals against closed-form values, and the
// helpers of the topology and outline steps.
#include "dwqbfixture.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
using GeometryTest = DwqbTest;

TEST_F(GeometryTest, AxisRecordsOfStraightAndArcAxes)
{
    DWQB_Arc a;
    // Coincident end points: a straight axis of length 0.
    EXPECT_EQ(Calc_DWQB_Arc(3, 4, 3, 4, 1.0, 1, 1, 0.001, &a), 0);
    EXPECT_EQ(a.length, 0.0);
    EXPECT_EQ(a.dir, 0.0);
    EXPECT_EQ(a.cos_dir, 1.0);
    EXPECT_EQ(a.sin_dir, 0.0);
    EXPECT_EQ(a.half_chord, 0.0);
    double s = 5, q = 5;
    Get_DWQB_Arc_Param(7, 8, &a, &s, &q);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(q, 0.0);

    // A rise of exactly 0.001 L is straight; just above it an arc of one piece.
    const double L = 20.0;
    EXPECT_EQ(Calc_DWQB_Arc(0, 0, L, 0, 0.001 * L, 1, 1, 0.001, &a), 0);
    EXPECT_EQ(a.n_pieces, 0);
    EXPECT_EQ(a.half_chord, L / 2);
    EXPECT_EQ(Calc_DWQB_Arc(0, 0, L, 0, std::nextafter(0.001 * L, 1.0), 1, 1, 0.001, &a), 1);
    EXPECT_GT(a.radius, 0.0);
    EXPECT_EQ(a.half_chord, 0.0);

    // A semicircle over the chord (1, 1) -> (1 + 6, 1 + 8) (L = 10).
    EXPECT_EQ(Calc_DWQB_Arc(1, 1, 7, 9, 5.0, 0.2, 0.6, 0.001, &a), 20);
    EXPECT_DOUBLE_EQ(a.phi, M_PI / 2);
    EXPECT_DOUBLE_EQ(a.radius, 5.0);
    EXPECT_DOUBLE_EQ(a.yc, 4.0);
    EXPECT_DOUBLE_EQ(a.zc, 5.0);
    EXPECT_DOUBLE_EQ(a.length, 5.0 * M_PI);
    EXPECT_DOUBLE_EQ(a.t_half, 0.2);
    EXPECT_DOUBLE_EQ(a.t_slope, 0.1);
    EXPECT_EQ(a.tol, 0.001);
    double y, z;
    Get_DWQB_Arc_Point(0, 0, &a, &y, &z); // the arc's middle lies 5 to the left of the chord
    EXPECT_NEAR(y, 4.0 - 5 * 0.8, 1e-12);
    EXPECT_NEAR(z, 5.0 + 5 * 0.6, 1e-12);

    // A negative rise: the arc on the right, the centre on the left of the chord.
    Calc_DWQB_Arc(0, 0, 10, 0, -2.0, 1, 1, 0.001, &a);
    EXPECT_LT(a.phi, 0.0);
    EXPECT_DOUBLE_EQ(a.radius, -(100 + 16) / 16.0);
    EXPECT_DOUBLE_EQ(a.yc, 5.0);
    EXPECT_DOUBLE_EQ(a.zc, 7.25 - 2.0); // stich - radius above the chord
    Get_DWQB_Arc_Point(0, 0, &a, &y, &z);
    EXPECT_NEAR(z, -2.0, 1e-12);
    for (double si : {-1.0, -0.4, 0.0, 0.7, 1.0}) {
        Get_DWQB_Arc_Point(si, 0.3, &a, &y, &z);
        Get_DWQB_Arc_Param(y, z, &a, &s, &q);
        EXPECT_NEAR(s, si, 1e-12);
        EXPECT_NEAR(q, 0.3, 1e-12);
    }
    EXPECT_EQ(Calc_DWQB_Arc(0, 0, 1, 1, 0, 0, 0, 0.001, nullptr), 0);
}

TEST_F(GeometryTest, PointsParametersAndTangents)
{
    DWQB_Arc straight, arc;
    Calc_DWQB_Arc(1, 2, 7, 10, 0, 0.4, 1.2, 0.001, &straight);
    Calc_DWQB_Arc(1, 2, 7, 10, -3.0, 0.4, 1.2, 0.001, &arc);
    double y, z;
    for (const DWQB_Arc *a : {&straight, &arc}) {
        Get_DWQB_Arc_Point(-1, 0, a, &y, &z);
        EXPECT_NEAR(y, 1, 1e-12);
        EXPECT_NEAR(z, 2, 1e-12);
        Get_DWQB_Arc_Point(1, 0, a, &y, &z);
        EXPECT_NEAR(y, 7, 1e-12);
        EXPECT_NEAR(z, 10, 1e-12);
    }
    // (0, q) of a straight axis: q times the half thickness on the left normal (-0.8, 0.6).
    Get_DWQB_Arc_Point(0, 2, &straight, &y, &z);
    EXPECT_NEAR(y, 4 - 2 * 0.4 * 0.8, 1e-12);
    EXPECT_NEAR(z, 6 + 2 * 0.4 * 0.6, 1e-12);
    // At the end the thickness is 1.2: the left face lies 0.6 from the axis.
    Get_DWQB_Arc_Point(1, 1, &straight, &y, &z);
    EXPECT_NEAR(std::hypot(y - 7, z - 10), 0.6, 1e-12);

    // Parameters invert the point on a tapered arc; the tangent is the derivative in s.
    for (const DWQB_Arc *a : {&straight, &arc})
        for (double si : {-0.9, -0.2, 0.35, 0.8})
            for (double qi : {-1.0, 0.0, 0.6}) {
                double s, q;
                Get_DWQB_Arc_Point(si, qi, a, &y, &z);
                Get_DWQB_Arc_Param(y, z, a, &s, &q);
                EXPECT_NEAR(s, si, 1e-12);
                EXPECT_NEAR(q, qi, 1e-12);
                const double hs = 1e-6;
                double y1, z1, y2, z2, ty, tz;
                Get_DWQB_Arc_Point(si - hs, qi, a, &y1, &z1);
                Get_DWQB_Arc_Point(si + hs, qi, a, &y2, &z2);
                Get_DWQB_Arc_Tangent(si, qi, a, &ty, &tz);
                EXPECT_NEAR(ty, (y2 - y1) / (2 * hs), 1e-6);
                EXPECT_NEAR(tz, (z2 - z1) / (2 * hs), 1e-6);
            }
    Get_DWQB_Arc_Point(0.5, 1, nullptr, &y, &z);
    EXPECT_EQ(y + z, 0.0);
    Get_DWQB_Arc_Tangent(0.5, 1, nullptr, &y, &z);
    EXPECT_EQ(y + z, 0.0);
    Get_DWQB_Arc_Tangent(0.5, 1, &arc, nullptr, nullptr);
}

TEST_F(GeometryTest, WalkInPieces)
{
    DWQB_Arc arc;
    const int n = Calc_DWQB_Arc(0, 0, 10, 0, 5.0, 0, 0, 0.001, &arc);
    struct Log {
        std::vector<double> s;
        int stop_after = 0;
        double ye = 0, ze = 0;
    };
    auto fn = [](double, double, double y, double z, double sp, double s, void *u) {
        Log *l = static_cast<Log *>(u);
        if (l->s.empty())
            l->s.push_back(sp);
        l->s.push_back(s);
        l->ye = y;
        l->ze = z;
        return (l->stop_after && static_cast<int>(l->s.size()) - 1 >= l->stop_after) ? 0 : 7;
    };
    Log one;
    EXPECT_EQ(Walk_DWQB_Arc_Pieces(&arc, 0, fn, &one), 7);
    EXPECT_EQ(one.s, (std::vector<double>{-1, 1}));
    EXPECT_EQ(one.ye, 10.0);
    Log all;
    EXPECT_EQ(Walk_DWQB_Arc_Pieces(&arc, -1, fn, &all), 7);
    EXPECT_EQ(static_cast<int>(all.s.size()), n + 1);
    EXPECT_DOUBLE_EQ(all.s[n / 2], 0.0);
    Log stop;
    stop.stop_after = 3;
    EXPECT_EQ(Walk_DWQB_Arc_Pieces(&arc, -1, fn, &stop), 0);
    EXPECT_EQ(stop.s.size(), 4u);
    EXPECT_EQ(Walk_DWQB_Arc_Pieces(nullptr, 2, fn, &stop), 0);
}

TEST_F(GeometryTest, MoveShiftsThenTurnsAndRebuildsTheAxes)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 4, 0);
    Add_DWQB_Node(3, 4, 3);
    const double par[9] = {0.2, 0.6, 1.0, 0, 0, 0, 0, 0, 0};
    Add_DWQB_Line(1, 0, 1, 2, par);
    Add_DWQB_Straight_Line(2, 2, 3, 0.5);
    Add_DWQB_Straight_Line(3, 3, 9, 0.5); // missing node: keeps its record
    const DWQB_Arc before1 = Line(1)->arc, before3 = Line(3)->arc;
    const double p[3] = {1.0, -2.0, M_PI / 2};
    EXPECT_EQ(Move_DWQB_Section(p), 1);
    // (4, 3) + (1, -2) = (5, 1), turned by 90 degrees: (-1, 5).
    EXPECT_NEAR(Node(3)->y, -1.0, 1e-12);
    EXPECT_NEAR(Node(3)->z, 5.0, 1e-12);
    const DWQB_Arc &a1 = Line(1)->arc;
    EXPECT_NEAR(a1.length, before1.length, 1e-12);
    EXPECT_NEAR(a1.t_half, before1.t_half, 1e-15);
    EXPECT_NEAR(a1.t_slope, before1.t_slope, 1e-15);
    EXPECT_EQ(a1.stich, 1.0);
    EXPECT_NEAR(a1.dir, before1.dir + M_PI / 2, 1e-12);
    EXPECT_NEAR(Line(2)->arc.length, 3.0, 1e-12);
    EXPECT_EQ(std::memcmp(&Line(3)->arc, &before3, sizeof before3), 0);
}

TEST_F(GeometryTest, EdgeIntegralsOfARectangle)
{
    const double ccw[5][2] = {{0, 0}, {2, 0}, {2, 3}, {0, 3}, {0, 0}};
    // A, Iy, Iz, Iyy, Iyz, Izz, Iyyy, Iyyz, Iyzz, Izzz of 0 <= y <= 2, 0 <= z <= 3.
    const double expected[10] = {6, 6, 9, 8, 9, 18, 12, 12, 18, 40.5};
    for (int dir : {1, -1}) {
        double sums[DWQB_AREA_RECORD] = {};
        int started = 0;
        for (int i = 0; i < 4; ++i) {
            const double *p = ccw[dir > 0 ? i : 4 - i], *q = ccw[dir > 0 ? i + 1 : 3 - i];
            Add_DWQB_Edge(sums, &started, p[0], p[1], q[0], q[1]);
        }
        for (int k = 0; k < 10; ++k)
            EXPECT_NEAR(sums[k], dir * expected[k], 1e-12) << "sum " << k << ", dir " << dir;
        EXPECT_EQ(sums[10], 0.0);
        EXPECT_EQ(sums[11], 2.0);
        EXPECT_EQ(sums[12], 0.0);
        EXPECT_EQ(sums[13], 3.0);
    }
    // First edge towards smaller y: the range starts reversed and is right after the closing edge.
    const double pts[5][2] = {{2, 3}, {0, 3}, {0, 0}, {2, 0}, {2, 3}};
    double sums[DWQB_AREA_RECORD] = {};
    int started = 0;
    Add_DWQB_Edge(sums, &started, 2, 3, 0, 3);
    EXPECT_GT(sums[10], sums[11]);
    for (int i = 1; i < 4; ++i)
        Add_DWQB_Edge(sums, &started, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
    EXPECT_EQ(sums[10], 0.0);
    EXPECT_EQ(sums[11], 2.0);
    EXPECT_EQ(sums[12], 0.0);
    EXPECT_EQ(sums[13], 3.0);
    EXPECT_NEAR(sums[0], 6.0, 1e-12);
}

TEST_F(GeometryTest, LineCheckReportsAJumpOnce)
{
    int nummer = 17;
    DWQB_Line_Check rec{&nummer, 0, 2.5, 0, 0, 0, 0, 0};
    testing::internal::CaptureStdout();
    Apply_Init_Line_Shear_Constants(0, 0, 2, 0, -1, 1, &rec);
    Apply_Init_Line_Shear_Constants(2, 2e-6, 2, 3, -1, 1, &rec); // gap of 2e-6
    Apply_Init_Line_Shear_Constants(2, 3, 0, 3, -1, 0.5, &rec);
    Apply_Init_Line_Shear_Constants(0, 3, 0, 0, -1, 1, &rec);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Apply_Init_Line_Shear_Constants(17, 2.50): Sprung (2.00e-06)\n"
                   "    vor (-1.00: 2.00,0.00) --> (1.00: 2.00,3.00)\n");
    EXPECT_NEAR(rec.area, 6.0, 1e-5);
    EXPECT_NEAR(rec.sy, 6.0, 1e-5);
    EXPECT_NEAR(rec.sz, 9.0, 1e-5);
}

TEST_F(GeometryTest, TrimJoint)
{
    auto piece = [](double y1, double z1, double y2, double z2) {
        DWQB_Outline_Segment s{};
        s.y1 = y1;
        s.z1 = z1;
        s.y2 = y2;
        s.z2 = z2;
        return s;
    };
    // Pieces that meet without overlap stay as they are.
    DWQB_Outline_Segment f = piece(0, 0.5, 0, 0), g = piece(0, 0, 0, -0.5);
    Trim_DWQB_Joint(&f, &g, 10, 0);
    EXPECT_EQ(f.y2, 0.0);
    EXPECT_EQ(g.y1, 0.0);
    // Seen from the reference point, the first piece's start lies right of the joint: the joint
    // moves there.
    f = piece(1, -0.2, 0, 0);
    g = piece(0, 0, 2, -0.5);
    Trim_DWQB_Joint(&f, &g, 10, 0);
    EXPECT_EQ(f.y2, 1.0);
    EXPECT_EQ(f.z2, -0.2);
    EXPECT_EQ(g.y1, 1.0);
    EXPECT_EQ(g.z1, -0.2);
    // Otherwise the second piece's end when it lies left of the joint.
    f = piece(-1, 0.5, 0, 0);
    g = piece(0, 0, 1, 0.2);
    Trim_DWQB_Joint(&f, &g, 10, 0);
    EXPECT_EQ(f.y2, 1.0);
    EXPECT_EQ(f.z2, 0.2);
    EXPECT_EQ(g.y1, 1.0);
    EXPECT_EQ(g.z1, 0.2);
}

TEST_F(GeometryTest, WallAnglesAtANode)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 0, 10);
    Add_DWQB_Node(4, -10, -1);
    Wall(1, 1, 2, 1);        // leaves at 0
    Wall(2, 3, 1, 1);        // ends at the node, leaves at pi/2
    Wall(3, 1, 4, 1);        // leaves at pi + atan(0.1)
    Wall(4, 1, 2, 1, 2.0);   // arc to the left: leaves at dir + phi > 0
    Wall(5, 2, 1, 1, 2.0);   // arc ending at the node: leaves at pi - phi + pi < 2 pi
    DWQB_Line *w[5] = {Line(5), Line(3), Line(2), Line(4), Line(1)};
    Set_DWQB_Compare_Node(Node(1));
    std::qsort(w, 5, sizeof w[0], Compare_DWQB_Wall_Angles);
    EXPECT_EQ(w[0], Line(1));
    EXPECT_EQ(w[1], Line(4));
    EXPECT_EQ(w[2], Line(2));
    EXPECT_EQ(w[3], Line(3));
    EXPECT_EQ(w[4], Line(5));
    EXPECT_EQ(Compare_DWQB_Wall_Angles(&w[2], &w[2]), 0);
}

TEST_F(GeometryTest, ShearLinePositionCode)
{
    DWQB_Line a{}, b{};
    struct Case {
        uint32_t flags;
        int counter, direction;
    };
    // Two entries of other walls come first (counter 2).
    for (const Case &c : {Case{DWQB_SL_FORWARD, 3, 1}, Case{DWQB_SL_BACKWARD, -3, -1},
                          Case{DWQB_SL_FORWARD | DWQB_SL_FIRST, 1003, 1},
                          Case{DWQB_SL_FORWARD | DWQB_SL_LAST, 2003, 1},
                          Case{DWQB_SL_BACKWARD | DWQB_SL_FIRST | DWQB_SL_LAST | DWQB_SL_OPEN_NODE,
                               -13003, -1}}) {
        const DWQB_Shear_Line entries[3] = {{DWQB_SL_FORWARD, &b}, {DWQB_SL_BACKWARD, &b},
                                            {c.flags, &a}};
        int counter = 0, direction = 0, i = 0;
        while (i < 3 && DWQB_Shear_Line_Position_Step(&entries[i], &a, &counter, &direction))
            ++i;
        EXPECT_EQ(i, 2);
        EXPECT_EQ(counter, c.counter) << std::hex << c.flags;
        EXPECT_EQ(direction, c.direction);
    }
}

TEST_F(GeometryTest, IntersectionOfTwoAxes)
{
    DWQB_Arc a, b;
    Calc_DWQB_Arc(0, 0, 10, 0, 0, 1, 1, 0.001, &a);
    Calc_DWQB_Arc(4, -5, 4, 5, 0, 2, 2, 0.001, &b);
    Set_DWQB_Intersection(&a, 1.0, &b, -1.0); // a's left face z = 0.5, b's right face y = 5
    double s1 = 0, s2 = 0;
    EXPECT_EQ(Solve_DWQB_Intersection(&s1, &s2, -1.0, 1.0), 1);
    EXPECT_NEAR(s1, 0.0, 1e-6);  // y = 5
    EXPECT_NEAR(s2, 0.1, 1e-6);  // z = 0.5
    // An arc crossing a straight axis.
    DWQB_Arc c;
    Calc_DWQB_Arc(0, -5, 0, 5, -5, 0, 0, 0.001, &c); // semicircle through (5, 0)
    Set_DWQB_Intersection(&a, 0.0, &c, 0.0);
    EXPECT_EQ(Solve_DWQB_Intersection(&s1, &s2, 0.6, 0.2), 1);
    double y, z;
    Get_DWQB_Arc_Point(s2, 0.0, &c, &y, &z);
    EXPECT_NEAR(y, 5.0, 1e-5);
    EXPECT_NEAR(z, 0.0, 1e-5);
    // Parallel axes do not meet.
    Calc_DWQB_Arc(0, 3, 10, 3, 0, 1, 1, 0.001, &b);
    Set_DWQB_Intersection(&a, 0.0, &b, 0.0);
    EXPECT_EQ(Solve_DWQB_Intersection(&s1, &s2, 0.0, 0.0), 0);
    EXPECT_EQ(DWQB_Intersection_Tau(), std::nextafter(1e-10, 1.0));
}
} // namespace
