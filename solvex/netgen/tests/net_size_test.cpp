// Size field: density matrices, size vectors, proximity, CLUSTER and MAXELE, gradation, and the
// division of lines into fix nodes. Expected values are worked out by hand from the rules.
#include "solvex/netgen/tests/nettest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace netgen;
using nettest::TempDir;

namespace {

const char *SQUARE10 = "POINTS 4\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n"
                       "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n";

// A hand-made matrix of nx x ny values, spacing 1 from (0, 0).
struct Matrix {
    DMATRIX m;
    std::vector<float> v;
    Matrix(int nx, int ny, float value) : v(nx * ny, value)
    {
        m.nx = nx;
        m.ny = ny;
        m.x0 = m.y0 = 0.0;
        m.dx = m.dy = 1.0;
        m.matrix = v.data();
    }
    float &at(int i, int j) { return v[i + m.nx * j]; }
};

// A line from (0, 0) to (length, 0) with all samples of its size vector at value; its end points
// carry nodes 1 and 2.
struct TestLine {
    POINT a{}, b{};
    LINE line{};
    DVECTOR size{};
    float samples[20];
    TestLine(double length, float value)
    {
        a.node = Owned_Node_For(&a, 0.0);
        b.node = Owned_Node_For(&b, length);
        line.start = &a;
        line.end = &b;
        line.length = length;
        size.count = 20;
        size.spacing = length * 0.05263157894736842;
        for (float &s : samples) s = value;
        size.vector = samples;
        line.size = &size;
    }
    static NODE *Owned_Node_For(POINT *p, double x)
    {
        NODE *n = nettest::Owned_Node(x, 0.0);
        n->point = p;
        p->node_number = n->number;
        p->x = x;
        return n;
    }
    ~TestLine()
    {
        Net_Free("LINE->fixnode", line.fixnode, line.fix_count * (long long)sizeof(FIXNODE));
        while (NG.node_head) Unlink_Node(NG.node_head);
    }
};

}  // namespace

TEST(NetSize, DensityMatrixOfTenByTenSquareHas42By42ValuesOf3a)
{
    TempDir dir;
    for (const char *cluster : {"", "CLUSTER\n3 1 0.8\n"}) {
        SCOPED_TRACE(cluster);
        NG.density = 2.0;
        Begin_Attempt();
        Read_Input(dir.write("a.inp", std::string(SQUARE10) + "AREAS 1\n1 4 0 0 0 0 1 2 3 4\n" +
                                          cluster).c_str());
        AREA *area = &NG.areas[0];
        Make_Edge_Polygon(area->outer);
        Create_DMat(area);
        // a = 0.05 sqrt(200) = 0.70711; 3 x 10 / a = 42.43 -> 42 columns and rows.
        const DMATRIX *m = area->dmat;
        EXPECT_EQ(m->nx, 42);
        EXPECT_EQ(m->ny, 42);
        EXPECT_DOUBLE_EQ(m->dx, 10.0 / 41.0);
        EXPECT_DOUBLE_EQ(m->x0, 0.0);
        // 3 a = 2.12132, or the area's cluster size x DENSITY = 1.6 when that is smaller.
        const float expected = *cluster ? 1.6f : (float)(3.0 * 0.05 * std::sqrt(200.0));
        for (int i = 0; i < m->nx * m->ny; i++) ASSERT_EQ(m->matrix[i], expected) << i;
        EXPECT_NEAR(expected, *cluster ? 1.6 : 2.1213, 1e-4);
        nettest::Release();
    }
}

TEST(NetSize, DMatValueIsBilinearInsideAndExtrapolatedOutsideTheGrid)
{
    NG.density = 2.0;
    Matrix mat(3, 3, 0.0f);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) mat.at(i, j) = (float)(i + 10 * j);
    // The values are a linear function, which bilinear interpolation and the extrapolation of the
    // clamped cell reproduce exactly: (x + 10 y) / DENSITY.
    const double points[][2] = {{0.3, 1.7}, {1.0, 1.0}, {2.0, 0.0}, {2.5, -0.5}, {-1.0, 3.0}};
    for (const auto &p : points)
        EXPECT_NEAR(DMat_Value(&mat.m, p[0], p[1]), (p[0] + 10.0 * p[1]) / 2.0, 1e-12)
            << p[0] << "," << p[1];

    // A single low cell: at its grid point the value is that cell's alone.
    Matrix one(3, 3, 4.0f);
    one.at(1, 1) = 0.0f;
    EXPECT_DOUBLE_EQ(DMat_Value(&one.m, 1.0, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(DMat_Value(&one.m, 0.5, 1.0), 1.0);  // half way: (4 + 0) / 2 / DENSITY
}

TEST(NetSize, SetAndScaleDMatValueReachTheCellsAroundAPoint)
{
    struct Case {
        double x, y;
        std::vector<std::pair<int, int>> cells;
    };
    const Case cases[] = {
        {0.5, 0.5, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {0.1, 0.1, {{0, 0}}},
        {0.9, 0.1, {{1, 0}}},
        {0.1, 0.9, {{0, 1}}},
        {0.9, 0.9, {{1, 1}}},
        {1.5, 0.1, {{1, 0}, {2, 0}}},
        {2.0, 2.0, {{2, 2}}},     // the last grid point: no cell beyond
        {2.6, 2.6, {{2, 2}}},     // outside: the clamped last cell
        {-0.5, 0.5, {{0, 0}, {0, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Matrix mat(3, 3, 5.0f);
        Set_DMat_Value(&mat.m, c.x, c.y, 0.001);  // raised to the smallest value 0.01
        Matrix scaled(3, 3, 5.0f);
        Scale_DMat_Value(&scaled.m, c.x, c.y, 4.0);
        for (int i = 0; i < 3; i++) {
            for (int j = 0; j < 3; j++) {
                bool touched = false;
                for (const auto &cell : c.cells) touched |= cell.first == i && cell.second == j;
                EXPECT_EQ(mat.at(i, j), touched ? 0.01f : 5.0f) << i << "," << j;
                EXPECT_EQ(scaled.at(i, j), touched ? 1.25f : 5.0f) << i << "," << j;
            }
        }
    }
    Matrix mat(3, 3, 0.5f);
    Set_DMat_Value(&mat.m, 0.5, 0.5, 2.0);  // only ever lowers
    EXPECT_EQ(mat.at(0, 0), 0.5f);
}

TEST(NetSize, GradientLimitLeavesEveryValueWithin02SpacingsOfItsNeighbours)
{
    // One low cell in a field of 10: the four sweeps give the L1 distance field
    // min(10, 0.2 dx |di| + 0.2 dy |dj|) around it.
    AREA area{};
    Matrix mat(7, 5, 10.0f);
    mat.m.dx = 2.0;
    mat.m.dy = 1.0;
    mat.at(3, 2) = 0.0f;
    area.dmat = &mat.m;
    Limit_DMat_Gradient(&area);
    for (int i = 0; i < 7; i++)
        for (int j = 0; j < 5; j++)
            EXPECT_NEAR(mat.at(i, j), 0.4 * std::abs(i - 3) + 0.2 * std::abs(j - 2), 1e-6)
                << i << "," << j;

    // The whole size field of a fixture with a hole keeps the limit too.
    nettest::Prepare(nettest::Fixture("hole.inp"));
    const DMATRIX *m = NG.areas[0].dmat;
    auto v = [m](int i, int j) { return (double)m->matrix[i + m->nx * j]; };
    for (int i = 0; i < m->nx; i++) {
        for (int j = 0; j < m->ny; j++) {
            if (i > 0) {
                EXPECT_LE(std::fabs(v(i, j) - v(i - 1, j)), 0.2 * m->dx + 1e-5);
            }
            if (j > 0) {
                EXPECT_LE(std::fabs(v(i, j) - v(i, j - 1)), 0.2 * m->dy + 1e-5);
            }
        }
    }
    nettest::Release();
}

TEST(NetSize, ParallelInnerLinesOneApartLowerTheRawSizesBetweenThemToOneHalf)
{
    TempDir dir;
    nettest::Prepare(dir.write(
        "a.inp", "POINTS 8\n1 0 0\n2 20 0\n3 20 20\n4 0 20\n5 5 9.5\n6 15 9.5\n7 5 10.5\n"
                 "8 15 10.5\nLINES 6\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n5 5 6 0\n6 7 8 0\n"
                 "AREAS 1\n1 4 0 0 2 0 1 2 3 4 5 6\n"));
    const DMATRIX *m = NG.areas[0].dmat;
    float lowest = m->matrix[0];
    for (int i = 0; i < m->nx * m->ny; i++) lowest = std::min(lowest, m->matrix[i]);
    EXPECT_FLOAT_EQ(lowest, 0.5f);  // half the distance of the lines
    EXPECT_NEAR(DMat_Value(m, 10.0, 10.0), 0.5 / 2.0, 1e-6);
    nettest::Release();
}

TEST(NetSize, PointClusterGivesItsSizeAtThePoint)
{
    TempDir dir;
    nettest::Prepare(dir.write(
        "a.inp", "POINTS 5\n1 0 0\n2 10 0\n3 10 6\n4 0 6\n5 5 3\n"
                 "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n"
                 "AREAS 1\n1 4 0 0 0 1 1 2 3 4 5\nCLUSTER\n1 5 0.1\n"));
    // Raw value 0.1 x DENSITY around the point: evaluated size 0.1.
    EXPECT_NEAR(DMat_Value(NG.areas[0].dmat, 5.0, 3.0), 0.1, 1e-6);
    nettest::Release();
}

TEST(NetSize, MaxeleCapsEveryRawValue)
{
    TempDir dir;
    nettest::Prepare(dir.write("a.inp", "MAXELE\n 0.5\n" +
                                            nettest::Read_File(nettest::Fixture("rect10x4.inp"))));
    EXPECT_EQ(NG.maxele, 0.5);
    EXPECT_LE(DMat_Max(NG.areas[0].dmat), 0.5f);
    for (int l = 0; l < NG.line_count; l++)
        for (int k = 0; k < 20; k++) EXPECT_LE(NG.lines[l].size->vector[k], 0.25f + 1e-6f);
    nettest::Release();
}

TEST(NetSize, LineFixNodesFollowTheSizeWalk)
{
    NG.next_node_number = 3;
    {
        // Length 10, sizes 1.0: the walk reaches 9 with 10 positions, the next step ends at 10,
        // 10 - 9 > 10 - 10, so the end is 10: 11 fix nodes at 0, 1, ..., 10.
        TestLine t(10.0, 1.0f);
        Make_Line_FixNodes(&t.line);
        ASSERT_EQ(t.line.fix_count, 11);
        for (int k = 0; k < 11; k++) EXPECT_DOUBLE_EQ(t.line.fixnode[k].position, k) << k;
        EXPECT_EQ(t.line.fixnode[0].node, t.a.node);
        EXPECT_EQ(t.line.fixnode[10].node, t.b.node);
        for (int k = 1; k < 10; k++) {
            const NODE *n = t.line.fixnode[k].node;
            EXPECT_EQ(n->line, &t.line);
            EXPECT_DOUBLE_EQ(n->line_param, k / 10.0);
            EXPECT_EQ(t.line.fixnode[k].node_number, n->number);
        }
        EXPECT_EQ(NG.node_count, 11);
    }
    struct Case {
        double length;
        int count;
    } cases[] = {
        {0.4, 1},   // the first step (1.0) reaches more than twice the length: start point only
        {0.6, 2},   // 0.6 - 0 > 1.0 - 0.6: the end is the step, scaled back onto the line
        {2.4, 3},   // 0, 1, 2 and 2.4 - 2 < 3 - 2.4: the end is 2, scaled by 1.2
        {2.6, 4},   // 2.6 - 2 > 3 - 2.6: the end is 3, scaled by 2.6 / 3
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        TestLine t(c.length, 1.0f);
        Make_Line_FixNodes(&t.line);
        ASSERT_EQ(t.line.fix_count, c.count);
        if (c.count > 1) {
            EXPECT_DOUBLE_EQ(t.line.fixnode[c.count - 1].position, c.length);
            EXPECT_EQ(t.line.fixnode[c.count - 1].node, t.b.node);
            const double scale = c.length / (c.count - 1);
            for (int k = 1; k < c.count - 1; k++)
                EXPECT_NEAR(t.line.fixnode[k].position, k * scale, 1e-12);
        }
    }
}

TEST(NetSize, SizeVectorsStartAtHalfTheLengthOrTheLineClusterAndFollowTheMatrix)
{
    TempDir dir;
    NG.density = 2.0;
    Begin_Attempt();
    Read_Input(dir.write("a.inp", std::string(SQUARE10) + "CLUSTER\n2 2 0.7\n2 3 9.0\n").c_str());
    Create_DVector(&NG.lines[0]);
    Create_DVector(&NG.lines[1]);
    Create_DVector(&NG.lines[2]);
    EXPECT_DOUBLE_EQ(NG.lines[0].size->spacing, 10.0 / 19.0);
    EXPECT_EQ(NG.lines[0].size->vector[7], 5.0f);
    EXPECT_EQ(NG.lines[1].size->vector[7], 0.7f);
    EXPECT_EQ(NG.lines[2].size->vector[7], 5.0f);  // a cluster size above length / 2 is no limit
    nettest::Release();

    // After the area steps no sample exceeds the evaluated matrix size at its position.
    nettest::Prepare(nettest::Fixture("hole.inp"));
    const DMATRIX *m = NG.areas[0].dmat;
    for (int l = 0; l < NG.line_count; l++) {
        const LINE *line = &NG.lines[l];
        for (int k = 0; k < 20; k++) {
            double x, y;
            Line_Point(line, k * line->size->spacing, &x, &y);
            EXPECT_LE(line->size->vector[k], DMat_Value(m, x, y) + 1e-6);
        }
    }
    nettest::Release();
}

// A line's refinement factor lowers the sizes along the whole line. The matrix cells are k
// samples apart; sample i0 + j k is set at its own position i0 + j k (not at j spacings, which
// would refine only the first k-th of the line).
TEST(NetSize, LineRefinementFactorLowersTheSizesAlongTheWholeLine)
{
    TempDir dir;
    const std::string geometry =
        "POINTS 6\n1 0 0\n2 100 0\n3 100 100\n4 0 100\n5 45 50\n6 55 50\n"
        "LINES 5\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n5 5 6 0\nAREAS 1\n1 4 0 0 1 0 1 2 3 4 5\n";
    nettest::Prepare(dir.write("plain.inp", geometry));
    const double plain_start = DMat_Value(NG.areas[0].dmat, 46.0, 50.0);
    const double plain_end = DMat_Value(NG.areas[0].dmat, 54.0, 50.0);
    nettest::Release();

    nettest::Prepare(dir.write("refined.inp", geometry + "CLUSTER\n2 5 -4.0\n"));
    // dx = 100 / 41, k = trunc(dx / 10 x 20 + 1) = 5: samples 2, 7, 12, 17 carry the factor.
    const double start = DMat_Value(NG.areas[0].dmat, 46.0, 50.0);
    const double end = DMat_Value(NG.areas[0].dmat, 54.0, 50.0);
    nettest::Release();
    EXPECT_LT(start, 0.5 * plain_start);
    EXPECT_LT(end, 0.5 * plain_end);
    EXPECT_NEAR(end, start, 0.25 * start);
}

// GRADING: a 10 x 4 panel whose bottom edge asks 0.02 grows its sizes away from that edge at the
// raw gradient 0.6 over DENSITY 2, 0.3 per length, on a matrix whose cells are no larger than
// 0.02: 0.05 above the edge the size is at most 0.02 + 0.3 x 0.05 = 0.035 (and at least the edge's
// 0.02), 0.2 above at most 0.08; the interior's MAXELE 0.4 / 2 = 0.2 from 0.6 above. Without
// GRADING the matrix keeps its cells of a sixtieth of the diagonal (10 / 54), as every input before.
TEST(NetSize, GradingGrowsTheSizesAwayFromAFineLineAtItsGradient)
{
    TempDir dir;
    const std::string panel = "POINTS 4\n1 0 0\n2 10 0\n3 10 4\n4 0 4\nLINES 4\n1 1 2 0\n2 2 3 0\n"
                              "3 3 4 0\n4 4 1 0\nAREAS 1\n1 4 0 0 0 0 1 2 3 4\nCLUSTER\n 2 1 0.02\n 0\n"
                              "MAXELE\n 0.4\n";
    nettest::Prepare(dir.write("a.inp", panel + "GRADING\n 0.6\n"));
    const DMATRIX *m = NG.areas[0].dmat;
    EXPECT_LE(m->dx, 0.02);
    EXPECT_LE(m->dy, 0.02);
    for (double x : {0.5, 3.3, 7.77}) {
        SCOPED_TRACE(x);
        EXPECT_GE(DMat_Value(m, x, 0.05), 0.02 - 1e-6);
        EXPECT_LE(DMat_Value(m, x, 0.05), 0.035 + 1e-6);
        EXPECT_LE(DMat_Value(m, x, 0.2), 0.08 + 1e-6);
        EXPECT_NEAR(DMat_Value(m, x, 2.0), 0.2, 1e-6);
    }
    nettest::Release();

    nettest::Prepare(dir.write("b.inp", panel));
    m = NG.areas[0].dmat;
    EXPECT_NEAR(m->dx, 10.0 / 54.0, 1e-9);
    nettest::Release();
}

// SIZEPLACES: the size 0.05 within 0.5 around (5, 2) of the panel, whose interior MAXELE holds at
// 0.4 / 2 = 0.2: the place's size at the point and about it 0.28 from it; 3 away the interior's (the
// default gradient 0.2 / 2 = 0.1 reaches it 1.5 beyond the radius).
TEST(NetSize, SizePlacesHoldTheirSizeWithinTheirRadius)
{
    TempDir dir;
    nettest::Prepare(dir.write("a.inp", "POINTS 4\n1 0 0\n2 10 0\n3 10 4\n4 0 4\nLINES 4\n1 1 2 0\n"
                                        "2 2 3 0\n3 3 4 0\n4 4 1 0\nAREAS 1\n1 4 0 0 0 0 1 2 3 4\n"
                                        "MAXELE\n 0.4\nSIZEPLACES 2\n 5 2 0.05 0.5\n 1 1 -1 0.5\n"));
    ASSERT_EQ(NG.place_count, 1);  // a place without a positive size is left out
    const DMATRIX *m = NG.areas[0].dmat;
    EXPECT_NEAR(DMat_Value(m, 5.0, 2.0), 0.05, 1e-6);
    EXPECT_LE(DMat_Value(m, 5.2, 2.2), 0.055);
    EXPECT_GT(DMat_Value(m, 8.0, 2.0), 0.19);
    nettest::Release();
}
