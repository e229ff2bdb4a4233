// Building blocks of the section values: wall and piece moments, principal axes and the
// regularised tensor, the cell buffer and solver, the warping start, plastic values and plate
// chains, the properties of a sums record and the part-tree walks.
#include "orvoextr/querschnitt/tests/dwqbfixture.h"

#include "kvtlib/kvtmem.h"

#include <cmath>
#include <functional>
#include <string>

namespace {
double *V() { return DWQB_Current_Section.values; }

int Quiet_Run()
{
    testing::internal::CaptureStdout();
    const int r = _Init_Result_Buffer();
    testing::internal::GetCapturedStdout();
    return r;
}

// Gauss-Legendre integral of f over [a, b] on m intervals with 10 points each.
double Gauss(const std::function<double(double)> &f, double a, double b, int m = 64)
{
    static const double x[5] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                                0.8650633666889845, 0.9739065285171717};
    static const double w[5] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                0.1494513491505806, 0.0666713443086881};
    double sum = 0.0;
    const double h = (b - a) / m;
    for (int i = 0; i < m; ++i) {
        const double c = a + (i + 0.5) * h, r = h / 2;
        for (int k = 0; k < 5; ++k)
            sum += r * w[k] * (f(c - r * x[k]) + f(c + r * x[k]));
    }
    return sum;
}
} // namespace

using PartsTest = DwqbTest;

TEST_F(PartsTest, RectangleMomentsOfAWall)
{
    double zz, yy, yz;
    Calc_DWQB_Rect_Moments(0, 0, 1, 0, 0.1, &zz, &yy, &yz);
    EXPECT_NEAR(zz / 12, 0.001 / 12, 1e-15);
    EXPECT_NEAR(yy / 12, 0.1 / 3, 1e-15);
    EXPECT_NEAR(yz / 12, 0.0, 1e-15);
    Calc_DWQB_Rect_Moments(2, 3, 2, 3, 1.0, &zz, &yy, &yz);
    EXPECT_EQ(zz, 0.0);
    EXPECT_EQ(yy, 0.0);
}

TEST_F(PartsTest, PieceMomentsAgreeWithNumericalIntegration)
{
    // The pieces of a tapered straight wall, of a semicircle (chord 5, rise 2.5) and a piece
    // of a flat arc so short that its half angle is below 1e-6 (series branch).
    DWQB_Arc flat;
    Calc_DWQB_Arc(1, 2, 4, 6, 0.02, 0.4, 1.0, 0.001, &flat);
    ASSERT_NE(flat.phi, 0.0);
    const double x_small = -1.0 + 2 * 0.9e-6 / std::fabs(flat.phi);
    struct Case {
        const char *name;
        double stich, x;
    } cases[] = {{"straight", 0.0, -0.3}, {"straight", 0.0, 1.0}, {"semicircle", 2.5, -0.3},
                 {"semicircle", 2.5, 1.0}, {"flat arc, tiny piece", 0.02, x_small}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " x " + std::to_string(c.x));
        DWQB_Arc arc;
        Calc_DWQB_Arc(1, 2, 4, 6, c.stich, 0.4, 1.0, 0.001, &arc);
        // The axis point at s with the weight t(s) ds, ds = length / 2 ds.
        auto integral = [&](int k) {
            return Gauss(
                [&](double s) {
                    double y, z;
                    Get_DWQB_Arc_Point(s, 0.0, &arc, &y, &z);
                    const double w = 2 * (arc.t_half + s * arc.t_slope) * arc.length / 2;
                    const double f[6] = {1, y, z, y * y, z * z, y * z};
                    return w * f[k];
                },
                -1.0, c.x);
        };
        double m[6];
        Calc_DWQB_Piece_Moments(&arc, c.x, &m[0], &m[1], &m[2], &m[3], &m[4], &m[5]);
        for (int k = 0; k < 6; ++k) {
            const double ref = integral(k);
            EXPECT_NEAR(m[k], ref, 1e-10 * std::fabs(ref)) << "moment " << k;
        }
    }
}

TEST_F(PartsTest, PrincipalAxesAndRegularisation)
{
    double a, i1, i2;
    DWQB_Principal(100.0, 20.0, 0.0, &a, &i1, &i2);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(i1, 100.0);
    // I_z larger with a small product: the axis near y stays the first one.
    DWQB_Principal(20.0, 100.0, 0.5, &a, &i1, &i2);
    EXPECT_LT(std::fabs(a), 0.01);
    EXPECT_NEAR(i1, 20.0, 0.01);
    EXPECT_NEAR(i2, 100.0, 0.01);
    EXPECT_NEAR(i1 + i2, 120.0, 1e-12);

    // Principal axes of a sums record: rectangle 4 x 2 centred at (1, 2).
    const double sums[6] = {8.0, 8.0, 16.0, 64.0 / 6 + 8, 16.0, 8.0 / 3 + 32};
    DWQB_Axes ax;
    Calc_DWQB_Axes(sums, &ax);
    EXPECT_DOUBLE_EQ(ax.ys, 1.0);
    EXPECT_DOUBLE_EQ(ax.zs, 2.0);
    EXPECT_NEAR(ax.Iy, 8.0 / 3, 1e-12);
    EXPECT_NEAR(ax.Iz, 32.0 / 3, 1e-12);
    EXPECT_NEAR(ax.Iyz, 0.0, 1e-12);
    EXPECT_EQ(ax.alpha, 0.0);
    EXPECT_NEAR(ax.I1, 8.0 / 3, 1e-12);

    double Iy = 4.0, Iz = 2.0, Iyz = 1.0, k = 0.0;
    EXPECT_EQ(Regularise_DWQB_Tensor(&Iy, &Iz, &Iyz, &k), 1);
    EXPECT_EQ(Iy, 4.0);
    EXPECT_EQ(Iz, 2.0);
    EXPECT_EQ(Iyz, 1.0);
    EXPECT_NEAR(k, 1.0 / (4.0 * 2.0 - 1.0), 1e-15); // 1 / (Imax Imin) = 1 / det
    Iy = 1.0, Iz = 0.0, Iyz = 0.0;
    EXPECT_EQ(Regularise_DWQB_Tensor(&Iy, &Iz, &Iyz, &k), 0);
    EXPECT_EQ(Iy, 1.0);
    EXPECT_EQ(Iz, 1e-6);
    EXPECT_NEAR(k, 1e6, 1e-6);
}

TEST_F(PartsTest, FlatSectionsAndModuliNearZeroDistances)
{
    // All nodes on one line: a principal moment of 0, status 5, the values still computed.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 5, 0);
    Add_DWQB_Node(3, 10, 0);
    Add_DWQB_Straight_Line(1, 1, 2, 1.0);
    Add_DWQB_Straight_Line(2, 2, 3, 1.0);
    ASSERT_EQ(Quiet_Run(), 0);
    EXPECT_EQ(Get_DWQB_Status(), DWQB_STATUS_MOMENT);
    EXPECT_NEAR(V()[DWQB_VAL_I2], 1000.0 / 12, 1e-9);
    // The extreme fibres lie on the axis: W1o = W1u = 0.
    EXPECT_EQ(V()[DWQB_VAL_W1O], 0.0);
    EXPECT_EQ(V()[DWQB_VAL_W1U], 0.0);
    for (double v : DWQB_Current_Section.values)
        ASSERT_TRUE(std::isfinite(v));
}

TEST_F(PartsTest, CellBufferAndSolver)
{
    Set_DWQB_Cells_Count(0);
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    Add_DWQB_Straight_Line(1, 1, 2, 1.0);
    DWQB_Line *l = Line(1);
    ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(l, 0x10010), 1);
    ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0x10020), 1);
    DWQB_Line *cells[2];
    int flags[2], cap = 0;
    double *m = nullptr, *rhs = nullptr;
    ASSERT_EQ(Get_DWQB_Cells_Buffer(cells, flags, &m, &rhs, &cap), 2);
    EXPECT_EQ(cap, 11); // room for ncells + 11 cells at the first growth
    EXPECT_EQ(cells[0], l);
    EXPECT_EQ(flags[1], 0x10020);
    EXPECT_EQ(rhs, m + 4); // the columns behind the 2 x 2 matrix
    // Growth keeps the table.
    for (int i = 2; i < 12; ++i)
        ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(l, i), 1);
    DWQB_Line *more[12];
    int more_flags[12];
    ASSERT_EQ(Get_DWQB_Cells_Buffer(more, more_flags, &m, &rhs, &cap), 12);
    EXPECT_EQ(cap, 22);
    EXPECT_EQ(more_flags[1], 0x10020);
    EXPECT_EQ(more_flags[11], 11);
    // A failed growth: the message, the old capacity.
    Set_DWQB_Cells_Count(22);
    KVTMemFailAt(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(REALLOC_DWQB_CELLS_BUFFER(l, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "REALLOC_DWQB_CELLS_BUFFER: ncells = 23, Speicherfehler !!!\n");
    KVTMemFailAt(0);
    Set_DWQB_Cells_Count(0);

    // Rows with a zero diagonal are skipped and solve to 0 in every column.
    double M[9] = {4, 0, 1, 0, 0, 0, 1, 0, 3};
    double b[9] = {5, 7, 4, 1, 1, 1, 0, 9, 11};
    Solve_DWQB_System(M, 3, b, 3);
    EXPECT_NEAR(b[0], 1.0, 1e-12);
    EXPECT_EQ(b[1], 0.0);
    EXPECT_NEAR(b[2], 1.0, 1e-12);
    EXPECT_EQ(b[4], 0.0);
    EXPECT_NEAR(4 * b[6] + b[8], 0.0, 1e-12);
    EXPECT_NEAR(b[6] + 3 * b[8], 11.0, 1e-12);
}

TEST_F(PartsTest, WarpingStartedAtAFreeEndOrElsewhere)
{
    // The channel with its nodes in two orders: the first node a free end or the web corner.
    auto build = [](bool free_first) {
        Reset_DWQB();
        if (free_first)
            Add_DWQB_Node(1, 8, 10);
        Add_DWQB_Node(2, 0, 10);
        Add_DWQB_Node(3, 0, -10);
        Add_DWQB_Node(4, 8, -10);
        if (!free_first)
            Add_DWQB_Node(1, 8, 10);
        Add_DWQB_Straight_Line(1, 1, 2, 1.0);
        Add_DWQB_Straight_Line(2, 2, 3, 0.6);
        Add_DWQB_Straight_Line(3, 3, 4, 1.0);
    };
    build(true);
    ASSERT_EQ(Quiet_Run(), 0);
    double w[6];
    for (int i = 0; i < 3; ++i)
        w[2 * i] = Line(i + 1)->omega_anf, w[2 * i + 1] = Line(i + 1)->omega_end;
    build(false);
    ASSERT_EQ(Quiet_Run(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Line(i + 1)->omega_anf, w[2 * i], 1e-9);
        EXPECT_NEAR(Line(i + 1)->omega_end, w[2 * i + 1], 1e-9);
    }
    // About the shear centre the web corner of the flange sees (e)(h/2) = 3.2 * 10.
    EXPECT_NEAR(std::fabs(Line(1)->omega_end), 32.0, 1e-9);
}

TEST_F(PartsTest, FailedGrowthOfTheCellMatrixRefusesTheSection)
{
    Build_Tube(20, 10, 1.0);
    ASSERT_EQ(Quiet_Run(), 0); // grows every other block of the run
    Reset_DWQB_Module_For_Tests(); // gives the matrix block back
    Build_Tube(20, 10, 1.0);
    V()[DWQB_VAL_IT] = 123.0;
    KVTMemFailAt(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(_Init_Result_Buffer(), DWQB_STATUS_NO_MEMORY);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "_Init_Result_Buffer: Zellmatrix, Speicherfehler !!!\n");
    KVTMemFailAt(0);
    EXPECT_EQ(Get_DWQB_Status(), DWQB_STATUS_NO_MEMORY);
    EXPECT_EQ(V()[DWQB_VAL_IT], 123.0);
}

TEST_F(PartsTest, ChainWalkAlongACellAndWalkStarts)
{
    Build_Tube(20, 10, 1.0);
    ASSERT_EQ(Find_DWQB_Cells(), 4);
    ASSERT_EQ(Get_DWQB_Cell_Count(), 1);
    // Twice the signed cell area from the walls and their signs along the chain.
    DWQB_Cell_Edge *cur = Get_DWQB_Cell(0);
    double area2 = 0.0;
    int n = 0, sign = 0;
    while (DWQB_Line *l = Next_DWQB_Chain_Wall(&cur, -1, &sign)) {
        area2 += sign * (l->anf->y * l->end->z - l->end->y * l->anf->z);
        ++n;
    }
    EXPECT_EQ(n, 4);
    EXPECT_NEAR(std::fabs(area2), 400.0, 1e-12);
    // Filtered by the cell itself every wall is found again.
    cur = Get_DWQB_Cell(0);
    n = 0;
    while (Next_DWQB_Chain_Wall(&cur, 0, &sign))
        ++n;
    EXPECT_EQ(n, 4);

    // No node with one unwalked wall: the walk starts at the cut of the cell.
    for (DWQB_Node *nd = Get_DWQB_First_Node(); nd; nd = nd->next)
        nd->mark = nd->n_lines;
    int count = 0;
    DWQB_Cell_Node *e = Get_DWQB_Cell_Nodes(&count);
    for (int i = 0; i < count; ++i)
        e[i].spare = e[i].n_parents;
    DWQB_Line *cut = nullptr;
    DWQB_Node *start = Next_DWQB_Walk_Start(&cut);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->anf == start || cut->end == start);
    EXPECT_EQ(Next_DWQB_Walk_Start(&cut), nullptr); // one cut only
    Release_DWQB_Cells();
}
