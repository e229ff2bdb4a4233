// Thin-walled section model: wall outlines (free ends, sharp and rounded corners, collinear walls,
// rounded tips, cut end faces), the tiling of an I section and an L section checked against
// closed-form area integrals, outline points and the bounding box.
#include "dwqbfixture.h"

#include <vector>

namespace {
using OutlineTest = DwqbTest;

// Closed-form integrals of y^a z^b over the rectangle [y1, y2] x [z1, z2], in the order of the
// area sums.
void Rect_Sums(double y1, double y2, double z1, double z2, double sign, double out[10])
{
    static const int powers[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1},
                                      {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
    for (int k = 0; k < 10; ++k) {
        const int a = powers[k][0] + 1, b = powers[k][1] + 1;
        out[k] += sign * (std::pow(y2, a) - std::pow(y1, a)) / a *
                  (std::pow(z2, b) - std::pow(z1, b)) / b;
    }
}

void Expect_Point(const DWQB_Outline_Segment &s, double t, double y, double z)
{
    double py, pz;
    Get_DWQB_Line_Point(t, &s, &py, &pz);
    EXPECT_NEAR(py, y, 1e-9);
    EXPECT_NEAR(pz, z, 1e-9);
}

// The points of an outline piece sampled as the walks take them.
std::vector<std::pair<double, double>> Samples(const DWQB_Outline_Segment &s)
{
    std::vector<std::pair<double, double>> pts;
    Walk_DWQB_Segment_Pieces(
        &s, -1,
        [](double y0, double z0, double y, double z, double, double, void *u) {
            auto *p = static_cast<std::vector<std::pair<double, double>> *>(u);
            if (p->empty())
                p->emplace_back(y0, z0);
            p->emplace_back(y, z);
            return 1;
        },
        &pts);
    return pts;
}

// Area between a circular arc of radius r and the k chords that sample it over the angle a.
double Chord_Segments(double r, double a, int k)
{
    const double d = a / k;
    return k * r * r / 2 * (d - std::sin(d));
}

bool Empty_Piece(const DWQB_Outline_Segment &s)
{
    return (s.flags & DWQB_SEG_UNSET) && (s.flags & DWQB_SEG_SET);
}

TEST_F(OutlineTest, SingleStraightWallIsARectangleThroughItsNodes)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 2.0);
    EXPECT_EQ(Outlines(), "");
    Expect_Closed_Loops();
    const DWQB_Outline_Segment *sg = Line(1)->seg;
    Expect_Point(sg[0], -1, 0, 0);
    Expect_Point(sg[0], 1, 0, -1);
    Expect_Point(sg[2], -1, 0, -1);
    Expect_Point(sg[2], 1, 10, -1);
    Expect_Point(sg[4], 1, 10, 0);
    Expect_Point(sg[5], 1, 10, 1);
    Expect_Point(sg[7], 1, 0, 1);
    Expect_Point(sg[9], 1, 0, 0);
    for (int i : {1, 3, 6, 8})
        EXPECT_TRUE(Empty_Piece(sg[i])) << i;
    EXPECT_EQ(sg[2].owner, Line(1));
    EXPECT_EQ(sg[2].s1, -1.0);
    EXPECT_EQ(sg[2].s2, 1.0);
    EXPECT_EQ(sg[7].s1, 1.0);
    EXPECT_EQ(sg[7].q1, 1.0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(sg[i].flags & DWQB_SEG_SLOT, static_cast<uint32_t>(i));
    EXPECT_FALSE(sg[0].flags & DWQB_SEG_LINKED);
    double sums[DWQB_AREA_RECORD];
    Outline_Sums(sums);
    EXPECT_NEAR(sums[0], 20.0, 1e-12);
}

TEST_F(OutlineTest, LSectionTilesExactly)
{
    // Two walls of thickness 1 meeting at (10, 0) at a right angle, both ending at the node.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 10, 10);
    Wall(1, 1, 2, 1.0);
    Wall(2, 3, 2, 1.0);
    EXPECT_EQ(Outlines(), "");
    Expect_Closed_Loops();
    // One sharp inner corner shared by wall 1's left face and wall 2's right face; both corner
    // pieces run to the node.
    const DWQB_Outline_Segment *s1 = Line(1)->seg, *s2 = Line(2)->seg;
    Expect_Point(s1[5], -1, 10, 0);
    Expect_Point(s1[5], 1, 9.5, 0.5);
    Expect_Point(s2[4], -1, 9.5, 0.5);
    Expect_Point(s2[4], 1, 10, 0);
    EXPECT_TRUE(Empty_Piece(s1[6]));
    EXPECT_TRUE(Empty_Piece(s2[3]));
    EXPECT_TRUE(s1[5].flags & DWQB_SEG_LINKED);
    // The outer corner (10.5, -0.5).
    Expect_Point(s1[4], -1, 10.5, -0.5);

    // Closed form: [0, 10.5] x [-0.5, 0.5] and [9.5, 10.5] x [-0.5, 10] less their overlap.
    double expected[10] = {};
    Rect_Sums(0, 10.5, -0.5, 0.5, 1, expected);
    Rect_Sums(9.5, 10.5, -0.5, 10, 1, expected);
    Rect_Sums(9.5, 10.5, -0.5, 0.5, -1, expected);
    double sums[DWQB_AREA_RECORD];
    Outline_Sums(sums);
    for (int k = 0; k < 10; ++k)
        EXPECT_NEAR(sums[k], expected[k], 1e-9 * std::max(1.0, std::fabs(expected[k]))) << k;
    EXPECT_NEAR(sums[0], 20.0, 1e-12);
    EXPECT_EQ(sums[10], 0.0);
    EXPECT_EQ(sums[11], 10.5);
    EXPECT_EQ(sums[12], -0.5);
    EXPECT_EQ(sums[13], 10.0);
}

TEST_F(OutlineTest, FilletBetweenTwoWalls)
{
    struct Case {
        double r_arriving, r_leaving, r;
        const char *message;
    };
    for (const Case &c : {Case{2.0, 2.0, 2.0, ""},
                          Case{10.0, 12.0, 11.0,
                               "_Line_Outline(2->1): rad_l = 10.000 != rad_r = 12.000\n"}}) {
        SCOPED_TRACE(c.r);
        Reset_DWQB();
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 40, 0);
        Add_DWQB_Node(3, 40, 40);
        const double rad1[4] = {0, 0, c.r_leaving, 0}, rad2[4] = {0, 0, 0, c.r_arriving};
        Wall(1, 1, 2, 1.0, 0, rad1);
        Wall(2, 3, 2, 1.0, 0, rad2);
        EXPECT_EQ(Outlines(), c.message);
        Expect_Closed_Loops();
        // Wall 2 arrives (its pieces 3, 4), wall 1 leaves turning counter-clockwise (5, 6).
        const DWQB_Outline_Segment &fa = Line(2)->seg[3], &fb = Line(1)->seg[6];
        const double yc = 39.5 - c.r, zc = 0.5 + c.r;
        for (const DWQB_Outline_Segment *f : {&fa, &fb}) {
            EXPECT_TRUE(f->flags & DWQB_SEG_ARC);
            EXPECT_EQ(f->n, 20);
            for (const auto &p : Samples(*f))
                EXPECT_NEAR(std::hypot(p.first - yc, p.second - zc), c.r, 1e-9);
        }
        // Tangent to both faces: wall 2's face y = 39.5, wall 1's face z = 0.5; split at the middle.
        Expect_Point(fa, -1, 39.5, zc);
        Expect_Point(fb, 1, yc, 0.5);
        const double m = c.r / std::sqrt(2.0);
        Expect_Point(fa, 1, yc + m, zc - m);
        Expect_Point(Line(2)->seg[4], 1, 40, 0);
        Expect_Point(Line(1)->seg[5], -1, 40, 0);

        // The fillet adds (1 - pi/4) r^2 to the L; sampled by its 2 x 20 chords it adds the
        // circular segments between arc and chords as well.
        double sums[DWQB_AREA_RECORD];
        Outline_Sums(sums);
        const double plain = 40.5 + 40.5 - 1.0;
        EXPECT_NEAR(sums[0],
                    plain + (1 - M_PI / 4) * c.r * c.r + Chord_Segments(c.r, M_PI / 2, 40),
                    1e-9);
    }
}

TEST_F(OutlineTest, CollinearWallsAreCutThroughTheNode)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 20, 0);
    Wall(1, 1, 2, 1.0);
    Wall(2, 2, 3, 1.0);
    EXPECT_EQ(Outlines(), "");
    Expect_Closed_Loops();
    Expect_Point(Line(1)->seg[4], -1, 10, -0.5);
    Expect_Point(Line(1)->seg[5], 1, 10, 0.5);
    Expect_Point(Line(2)->seg[0], 1, 10, -0.5);
    Expect_Point(Line(2)->seg[9], -1, 10, 0.5);
    double sums[DWQB_AREA_RECORD];
    Outline_Sums(sums);
    EXPECT_NEAR(sums[0], 20.0, 1e-9);
}

TEST_F(OutlineTest, RoundedTipAndCutEndFace)
{
    // Tip at the end node, right face, radius 0.5.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    const double rad[4] = {0, 0, 0, 0.5};
    Wall(1, 1, 2, 2.0, 0, rad);
    EXPECT_EQ(Outlines(), "");
    Expect_Closed_Loops();
    const DWQB_Outline_Segment *sg = Line(1)->seg;
    EXPECT_TRUE(sg[3].flags & DWQB_SEG_ARC);
    Expect_Point(sg[3], -1, 9.5, -1);
    Expect_Point(sg[3], 1, 10, -0.5);
    Expect_Point(sg[4], 1, 10, 0);
    for (const auto &p : Samples(sg[3]))
        EXPECT_NEAR(std::hypot(p.first - 9.5, p.second + 0.5), 0.5, 1e-9);
    double sums[DWQB_AREA_RECORD];
    Outline_Sums(sums);
    EXPECT_EQ(sg[3].n, 20);
    EXPECT_NEAR(sums[0], 20.0 - (1 - M_PI / 4) * 0.25 - Chord_Segments(0.5, M_PI / 2, 20), 1e-9);

    // End face turned by 0.3 rad: the face points of that end lie on the ray through the node.
    Reset_DWQB();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 2.0, 0, nullptr, 0.0, 0.3);
    EXPECT_EQ(Outlines(), "");
    Expect_Closed_Loops();
    sg = Line(1)->seg;
    const double dy = -std::sin(0.3), dz = std::cos(0.3);
    for (const DWQB_Outline_Segment *p : {&sg[4], &sg[5]}) {
        double y, z;
        Get_DWQB_Line_Point(p == &sg[4] ? -1 : 1, p, &y, &z);
        EXPECT_NEAR((y - 10) * dz - z * dy, 0.0, 1e-6);
        EXPECT_NEAR(std::fabs(z), 1.0, 1e-12);
    }
    Outline_Sums(sums);
    EXPECT_NEAR(sums[0], 20.0, 1e-5); // the cut adds and removes the same triangle
}

TEST_F(OutlineTest, ISectionTilesWithAndWithoutFillets)
{
    Build_I(0.0);
    EXPECT_EQ(Outlines(), "");
    Expect_Closed_Loops();
    double sums[DWQB_AREA_RECORD];
    Outline_Sums(sums);
    const double A = 2 * b * t + (h - 2 * t) * s; // 51.8806
    EXPECT_NEAR(sums[0], A, 1e-9);
    EXPECT_NEAR(sums[0], 51.8806, 1e-9);
    const double zs = sums[2] / sums[0];
    EXPECT_NEAR(zs, -h / 2, 1e-9);
    const double Iy = sums[5] - sums[2] * zs;
    const double Iy_closed = b * std::pow(h, 3) / 12 - (b - s) * std::pow(h - 2 * t, 3) / 12;
    EXPECT_NEAR(Iy, Iy_closed, 1e-7);
    EXPECT_NEAR(Iy, 7998.987, 1e-3);

    Build_I(1.5);
    EXPECT_EQ(Outlines(), "");
    Expect_Closed_Loops();
    Outline_Sums(sums);
    EXPECT_NEAR(sums[0], 53.812, 53.812 * 5e-4);
    EXPECT_NEAR(sums[0], A + 4 * (1 - M_PI / 4) * 2.25 + 4 * Chord_Segments(1.5, M_PI / 2, 40),
                1e-9);
    const double zs2 = sums[2] / sums[0];
    EXPECT_NEAR(sums[5] - sums[2] * zs2, 8356.1, 8356.1 * 5e-4);
}

TEST_F(OutlineTest, OutlinePointsAndPieceWalks)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 2.0);
    Outlines();
    DWQB_Line *l = Line(1);
    struct Case {
        double a, b, y, z;
    };
    for (const Case &c : {Case{0.5, 0, 7.5, 0}, Case{0.5, 1, 7.5, 1}, Case{0.5, -1, 7.5, -1},
                          Case{-0.2, 0.5, 4, 0.5}, Case{-1, -1, 0, -1}}) {
        double y, z;
        Get_DWQB_Outline_Point(l, c.a, c.b, &y, &z);
        EXPECT_NEAR(y, c.y, 1e-12) << c.a << " " << c.b;
        EXPECT_NEAR(z, c.z, 1e-12) << c.a << " " << c.b;
    }
    double y = 3, z = 3;
    Get_DWQB_Outline_Point(nullptr, 0, 0, &y, &z);
    EXPECT_EQ(y + z, 0.0);

    int calls = 0;
    EXPECT_EQ(Walk_DWQB_Segment_Pieces(
                  &l->seg[2], 0,
                  [](double, double, double, double, double, double, void *u) {
                      ++*static_cast<int *>(u);
                      return 5;
                  },
                  &calls),
              5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Walk_DWQB_Segment_Pieces(nullptr, 0, nullptr, nullptr), 0);

    l->chain_code = 4;
    l->frac_end = 0.25;
    l->t_chain = 1.5;
    int code = -1, first = -1, rev_anf = -1, last = -1, rev_end = -1;
    double frac_anf = -1, frac_end = -1, c_chain = -1, t_chain = -1;
    EXPECT_EQ(Get_DWQB_Line_Chain(9, &code, &first, &rev_anf, &frac_anf, &last, &rev_end,
                                  &frac_end, &c_chain, &t_chain),
              0);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(t_chain, -1.0);
    EXPECT_EQ(Get_DWQB_Line_Chain(1, &code, &first, &rev_anf, &frac_anf, &last, &rev_end,
                                  &frac_end, &c_chain, &t_chain),
              1);
    EXPECT_EQ(code, 4);
    EXPECT_EQ(frac_end, 0.25);
    EXPECT_EQ(t_chain, 1.5);
    EXPECT_EQ(Get_DWQB_Line_Kenn(l), 0);
    EXPECT_EQ(Get_DWQB_Line_Kenn(nullptr), 0);
}

TEST_F(OutlineTest, BoundingBox)
{
    double y0, z0, y1, z1;
    // Without walls.
    EXPECT_EQ(Get_DWQB_Outline_Box(&y0, &z0, &y1, &z1), 1);
    EXPECT_EQ(y0 + z0 + y1 + z1, 0.0);

    // One horizontal wall, centre-line mode: z widened by half the thickness.
    Add_DWQB_Node(1, -20, 3);
    Add_DWQB_Node(2, 80, 3);
    Wall(1, 1, 2, 10.0);
    EXPECT_EQ(Get_DWQB_Outline_Box(&y0, &z0, &y1, &z1), 1);
    EXPECT_EQ(y0, -20.0);
    EXPECT_EQ(y1, 80.0);
    EXPECT_EQ(z0, -2.0);
    EXPECT_EQ(z1, 8.0);

    // A valid box in the section values is returned as it is, whatever the walls say.
    double *v = DWQB_Current_Section.values;
    v[DWQB_VAL_YMIN] = -1;
    v[DWQB_VAL_YMAX] = 2;
    v[DWQB_VAL_ZMIN] = -3;
    v[DWQB_VAL_ZMAX] = 4;
    Add_DWQB_Node(3, 500, 500);
    Wall(2, 2, 3, 1.0);
    EXPECT_EQ(Get_DWQB_Outline_Box(&y0, &z0, &y1, &z1), 0);
    EXPECT_EQ(y0, -1.0);
    EXPECT_EQ(y1, 2.0);
    EXPECT_EQ(z0, -3.0);
    EXPECT_EQ(z1, 4.0);

    // Outline mode: the box of the outlines of the I section.
    Build_I(1.5);
    DWQB_Current_Section.flags = DWQB_FLAG_OUTLINE;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Get_DWQB_Outline_Box(&y0, &z0, &y1, &z1), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NEAR(y0, -b, 1e-12);
    EXPECT_NEAR(y1, 0, 1e-12);
    EXPECT_NEAR(z0, -h, 1e-12);
    EXPECT_NEAR(z1, 0, 1e-12);
}
} // namespace

namespace {
TEST_F(OutlineTest, BadInputLeavesMessagesAndPlainerGeometry)
{
    // A line with a missing node, a wall of length 0 and a separate part next to a proper wall.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 10, 0); // coincident with node 2
    Add_DWQB_Node(4, 30, 30);
    Add_DWQB_Node(5, 40, 30);
    Wall(1, 1, 2, 1.0);
    Wall(2, 2, 3, 1.0);
    Wall(3, 2, 99, 1.0);
    Wall(4, 4, 5, 1.0);
    EXPECT_EQ(Get_DWQB_Status(), DWQB_STATUS_MISSING_NODE);
    const std::string out = Outlines();
    // Euler's relation fails (the line without end node counts, its node does not), and the
    // walls at the coincident nodes fall back to plain corners.
    EXPECT_NE(out.find("n_nodes + n_cells - n_lines - n_parts = 5 + 0 - 4 - 2 = -1 != 0"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Schnittpunkt nicht gefunden"), std::string::npos) << out;
    // The line without end node gets no outline.
    EXPECT_FALSE(Line(3)->seg[2].flags & DWQB_SEG_SET);
    EXPECT_TRUE(Line(3)->seg[2].flags & DWQB_SEG_UNSET);
    // The proper walls keep closed outlines.
    for (int n : {1, 4}) {
        const DWQB_Outline_Segment *sg = Line(n)->seg;
        for (int i = 0; i < 10; ++i) {
            double ay, az, ny, nz;
            Get_DWQB_Line_Point(1.0, &sg[i], &ay, &az);
            Get_DWQB_Line_Point(-1.0, &sg[(i + 1) % 10], &ny, &nz);
            EXPECT_NEAR(ay, ny, 1e-9) << n << " " << i;
            EXPECT_NEAR(az, nz, 1e-9) << n << " " << i;
        }
    }
    testing::internal::CaptureStdout();
    Find_DWQB_Cells();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(DWQB_Current_Section.n_cells, -1);
    DWQB_Current_Section.flags = DWQB_FLAG_OUTLINE;
    double y0, z0, y1, z1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Get_DWQB_Outline_Box(&y0, &z0, &y1, &z1), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_NEAR(y0, 0.0, 1e-12);
    EXPECT_NEAR(y1, 40.0, 1e-12);
    EXPECT_NEAR(z1, 30.5, 1e-12);
}
} // namespace

namespace {
TEST_F(OutlineTest, ArcWallFacesFollowItsAxis)
{
    // A half ring of mean radius 10 and thickness 1 (a semicircle over the chord of 20).
    Add_DWQB_Node(1, -10, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 1.0, 10.0);
    EXPECT_EQ(Outlines(), "");
    Expect_Closed_Loops();
    const DWQB_Line *l = Line(1);
    ASSERT_EQ(l->arc.n_pieces, 20);
    for (int i : {2, 7}) {
        const DWQB_Outline_Segment &f = l->seg[i];
        EXPECT_EQ(f.owner, l);
        EXPECT_TRUE(f.flags & DWQB_SEG_ARC);
        EXPECT_EQ(f.n, 20);
        const double r = i == 2 ? 9.5 : 10.5; // the left face lies on the outside of the bend
        for (const auto &p : Samples(f))
            EXPECT_NEAR(std::hypot(p.first, p.second), r, 1e-12);
    }
    // The outer face's chords lose, the inner face's chords add their circular segments.
    double sums[DWQB_AREA_RECORD];
    Outline_Sums(sums);
    EXPECT_NEAR(sums[0],
                M_PI * 10 - Chord_Segments(10.5, M_PI, 20) + Chord_Segments(9.5, M_PI, 20),
                1e-9);
}
} // namespace
