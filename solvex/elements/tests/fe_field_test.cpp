// Field operators, projections and the constraint blocks of the element instances, against
// exact integrals and closed-form element matrices.
#include "solvex/elements/fe_field.h"
#include "solvex/elements/fe_geometry.h"
#include "solvex/elements/fe_instance.h"
#include "solvex/elements/fe_material.h"

#include "fe_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class FeField : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        FE_Init_Plate_Descriptors_Once();
        FE_Init_Membrane_Descriptors_Once();
    }
};

struct TriElement
{
    FE_TRI_GEOMETRY geometry;
    FE_INSTANCE instance;
};

struct LineElement
{
    FE_LINE_GEOMETRY geometry;
    FE_INSTANCE instance;
};

TriElement plate_triangle(const FE_ELEMENT *record, double x1, double y1, double x2, double y2,
                          double x3, double y3)
{
    TriElement e;
    const double a[2] = {x1, y1}, b[2] = {x2, y2}, c[2] = {x3, y3};
    FE_Tri_Geometry(&e.geometry, a, b, c);
    FE_Init_Plate_Tri3_Instance(&e.instance, record, &e.geometry);
    return e;
}

TriElement membrane_triangle(const FE_ELEMENT *record, double x1, double y1, double x2, double y2,
                             double x3, double y3)
{
    TriElement e;
    const double a[2] = {x1, y1}, b[2] = {x2, y2}, c[2] = {x3, y3};
    FE_Tri_Geometry(&e.geometry, a, b, c);
    FE_Init_Membrane_Tri3_Instance(&e.instance, record, &e.geometry);
    return e;
}

LineElement plate_line(double x1, double y1, double x2, double y2)
{
    LineElement e;
    const double a[2] = {x1, y1}, b[2] = {x2, y2};
    FE_Line_Geometry(&e.geometry, a, b);
    FE_Init_Plate_Line2_Instance(&e.instance, FE_DKT_PLATE_LINE2, &e.geometry);
    return e;
}

LineElement membrane_line(double x1, double y1, double x2, double y2)
{
    LineElement e;
    const double a[2] = {x1, y1}, b[2] = {x2, y2};
    FE_Line_Geometry(&e.geometry, a, b);
    FE_Init_Membrane_Line2_Instance(&e.instance, FE_FF_MEMBRANE_LINE2, &e.geometry);
    return e;
}

std::vector<double> field_load(const FE_FIELD_TYPE *type, const double *q, int nbasis)
{
    std::vector<double> out(type->gdesc.freedoms);
    FE_Field_Load(type, q, type->gdesc.freedoms / type->gdesc.nodes, out.data(), nbasis);
    return out;
}

} // namespace

TEST_F(FeField, LinearLoadsOnTheReferenceTriangle)
{
    const double one[3] = {1, 0, 0};
    for (double v : field_load(FE_DISPL2D1_TRI3, one, 3))
        EXPECT_DOUBLE_EQ(v, 1.0 / 6.0);
    const double xi[3] = {0, 1, 0};
    const std::vector<double> f = field_load(FE_DISPL2D1_TRI3, xi, 3);
    EXPECT_DOUBLE_EQ(f[0], 1.0 / 24.0);
    EXPECT_DOUBLE_EQ(f[1], 1.0 / 12.0);
    EXPECT_DOUBLE_EQ(f[2], 1.0 / 24.0);
    // Only the constant term when one basis term is asked for.
    for (double v : field_load(FE_DISPL2D1_TRI3, xi, 1))
        EXPECT_EQ(v, 0.0);
    // Two components, coefficients with stride 2: (1 + xi, 2).
    double q2[6] = {1, 2, 1, 0, 0, 0};
    std::vector<double> f2(6);
    FE_Field_Load(FE_DISPL2D2_TRI3, q2, 2, f2.data(), 3);
    EXPECT_DOUBLE_EQ(f2[0], 1.0 / 6.0 + 1.0 / 24.0);
    EXPECT_DOUBLE_EQ(f2[1], 2.0 / 6.0);
    EXPECT_DOUBLE_EQ(f2[2], 1.0 / 6.0 + 1.0 / 12.0);
}

TEST_F(FeField, LineMassAndStiffness)
{
    const double M = 1.0;
    double out[3];
    FE_Field_Mass(FE_DISPL2D1_LINE2, &M, out);
    EXPECT_DOUBLE_EQ(out[0], 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(out[1], 1.0 / 6.0);
    EXPECT_DOUBLE_EQ(out[2], 1.0 / 3.0);
    const double G = 2.0;
    FE_Field_Stiffness(FE_DISPL2D1_LINE2, &G, out);
    EXPECT_DOUBLE_EQ(out[0], 2.0);
    EXPECT_DOUBLE_EQ(out[1], -2.0);
    EXPECT_DOUBLE_EQ(out[2], 2.0);
    // Two components with a full 2x2 M: block (0,1) = M / 6 column by column.
    const double M2[4] = {1, 2, 2, 5};
    double out2[12];
    FE_Field_Mass(FE_DISPL2D2_LINE2, M2, out2);
    EXPECT_DOUBLE_EQ(out2[4 + 0], 1.0 / 6.0);
    EXPECT_DOUBLE_EQ(out2[4 + 1], 2.0 / 6.0);
    EXPECT_DOUBLE_EQ(out2[4 + 3], 5.0 / 6.0);
}

TEST_F(FeField, SubAreaAndSubLineLoads)
{
    // The whole reference triangle as sub-triangle gives the area load, for every triangle
    // shape. Split into two halves (reference det 1/2 each), a linear load adds up to the whole
    // on the fields closed under affine maps (linear and quadratic).
    const double whole[6] = {0, 0, 1, 0, 0, 1};
    const double halfA[6] = {0, 0, 1, 0, 0.5, 0.5};
    const double halfB[6] = {0, 0, 0.5, 0.5, 0, 1};
    const double q[3] = {1, 1, 0};             // 1 + xi over the element
    const double qa[3] = {0.5, 0.5, 0.25};     // values 1, 2, 1.5 at A's corners, times 1/2
    const double qb[3] = {0.5, 0.25, 0.0};     // values 1, 1.5, 1 at B's corners, times 1/2
    for (const FE_FIELD_TYPE *type :
         {FE_DISPL2D1_TRI3, FE_DISPL2D1_TRI6, FE_DISPL2D1_TRI9R3, FE_DISPL2D1_TRI6R3}) {
        const int n = type->gdesc.nodes;
        std::vector<double> area(n), sub(n), a(n), b(n);
        FE_Field_Load(type, q, 1, area.data(), 3);
        FE_Field_Load_Subarea(type, whole, 2, q, 1, sub.data(), 3);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(sub[i], area[i], 1e-15) << type->name;
        if (n == 9)
            continue;
        FE_Field_Load_Subarea(type, halfA, 2, qa, 1, a.data(), 3);
        FE_Field_Load_Subarea(type, halfB, 2, qb, 1, b.data(), 3);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(a[i] + b[i], area[i], 1e-15) << type->name << " node " << i;
    }
    // A segment along the first edge with the constant 1 (length 1 in reference coordinates):
    // the line's consistent loads, 1/2 each on TRI3, Simpson's 1/6, 2/3, 1/6 on TRI6.
    const double edge[4] = {0, 0, 1, 0};
    const double c1[2] = {1, 0};
    std::vector<double> t3(3), t6(6);
    FE_Field_Load_Subline(FE_DISPL2D1_TRI3, edge, 2, c1, 1, t3.data(), 2);
    EXPECT_NEAR(t3[0], 0.5, 1e-15);
    EXPECT_NEAR(t3[1], 0.5, 1e-15);
    EXPECT_NEAR(t3[2], 0.0, 1e-15);
    FE_Field_Load_Subline(FE_DISPL2D1_TRI6, edge, 2, c1, 1, t6.data(), 2);
    EXPECT_NEAR(t6[0], 1.0 / 6.0, 1e-15);
    EXPECT_NEAR(t6[1], 2.0 / 3.0, 1e-15);
    EXPECT_NEAR(t6[2], 1.0 / 6.0, 1e-15);
    EXPECT_NEAR(t6[3] + t6[4] + t6[5], 0.0, 1e-15);
    // A load rising from 0 to 1 along the segment from corner 3 to corner 2.
    const double back[4] = {0, 1, 1, 0};
    const double rising[2] = {0, std::sqrt(2.0)};
    FE_Field_Load_Subline(FE_DISPL2D1_TRI3, back, 2, rising, 1, t3.data(), 2);
    EXPECT_NEAR(t3[0], 0.0, 1e-15);
    EXPECT_NEAR(t3[1], std::sqrt(2.0) / 3.0, 1e-15);
    EXPECT_NEAR(t3[2], std::sqrt(2.0) / 6.0, 1e-15);
}

TEST_F(FeField, PointLoadsStressesAndPointValues)
{
    const double P[2] = {3, -1};
    const double corner[2] = {0, 0}, centroid[2] = {1.0 / 3.0, 1.0 / 3.0};
    double out[6];
    FE_Field_Load_Point(FE_DISPL2D2_TRI3, corner, P, out);
    EXPECT_DOUBLE_EQ(out[0], 3.0);
    EXPECT_DOUBLE_EQ(out[1], -1.0);
    EXPECT_DOUBLE_EQ(out[2], 0.0);
    FE_Field_Load_Point(FE_DISPL2D2_TRI3, centroid, P, out);
    EXPECT_NEAR(out[4], 1.0, 1e-15);
    EXPECT_NEAR(out[5], -1.0 / 3.0, 1e-15);

    // A line field u = (0, 3): derivative 3 at both ends, times G = 2.
    const double u[2] = {0, 3};
    const double G = 2.0;
    double s[4] = {9, 9, 9, 9};
    FE_Field_Stresses(FE_DISPL2D1_LINE2, &G, u, 1, s, 2);
    EXPECT_DOUBLE_EQ(s[0], 6.0);
    EXPECT_DOUBLE_EQ(s[2], 6.0);
    EXPECT_EQ(s[1], 9.0);
    // -(M times the value) at the two end points of a three-node line, zeros without M.
    const double w[3] = {1, 5, 2};
    const double M = 4.0;
    double v[2];
    FE_Field_Point_Values(FE_DISPL2D1_LINE3R2, &M, w, 1, v, 1);
    EXPECT_DOUBLE_EQ(v[0], -4.0);
    EXPECT_DOUBLE_EQ(v[1], -8.0);
    FE_Field_Point_Values(FE_DISPL2D1_LINE3R2, nullptr, w, 1, v, 1);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[1], 0.0);
}

TEST_F(FeField, DktBlocksOfARightTriangle)
{
    const TriElement e = plate_triangle(FE_DKT_PLATE_TRI3, 0, 0, 1, 0, 0, 1);
    const double *rot = e.instance.blocks + e.instance.position1;
    const double slope[6] = {-1.5, -0.25, 0, 0, 0, 0.5};
    for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(rot[k], slope[k]) << k;
    const double *defl = e.instance.blocks + e.instance.position2;
    EXPECT_DOUBLE_EQ(defl[0], 20.0 / 27.0);
    EXPECT_DOUBLE_EQ(defl[1], 4.0 / 27.0);
    EXPECT_DOUBLE_EQ(defl[2], 0.0);
    EXPECT_DOUBLE_EQ(defl[6], 7.0 / 27.0);
    EXPECT_DOUBLE_EQ(defl[7], -2.0 / 27.0);
    EXPECT_DOUBLE_EQ(defl[8], 0.0);
    EXPECT_EQ(e.instance.element, FE_DKT_PLATE_TRI3);
    EXPECT_EQ(e.instance.position2, 36);
    EXPECT_EQ(e.instance.position4, 72);
    EXPECT_EQ(FE_Instance_Gdesc(&e.instance), FE_PLATE_TRI3_GDESC);
}

TEST_F(FeField, RigidTiltIsReproducedByTheFields)
{
    // w = x, beta = (1, 0) on an irregular triangle.
    const double xs[3] = {0.3, 2.1, 0.9}, ys[3] = {0.2, 0.5, 1.7};
    double u[9];
    for (int k = 0; k < 3; ++k) {
        u[3 * k] = xs[k];
        u[3 * k + 1] = 1.0;
        u[3 * k + 2] = 0.0;
    }
    const TriElement dkt = plate_triangle(FE_DKT_PLATE_TRI3, xs[0], ys[0], xs[1], ys[1], xs[2],
                                          ys[2]);
    double slopes[12], w[9];
    FE_Expand_Vector(&dkt.instance, 1, u, 3, slopes);
    for (int p = 0; p < 6; ++p) {
        EXPECT_NEAR(slopes[2 * p], 1.0, 1e-14) << p;
        EXPECT_NEAR(slopes[2 * p + 1], 0.0, 1e-14) << p;
    }
    FE_Expand_Vector(&dkt.instance, 2, u, 3, w);
    const FE_TABLE *pts = FE_DISPL2D1_TRI9->tables->node_points;
    for (int p = 0; p < 9; ++p) {
        const double xi = pts->values[2 * p], eta = pts->values[2 * p + 1];
        const double x = xs[0] + (xs[1] - xs[0]) * xi + (xs[2] - xs[0]) * eta;
        EXPECT_NEAR(w[p], x, 1e-14) << p;
    }
    const TriElement shear = plate_triangle(FE_SHEAR_PLATE_TRI3, xs[0], ys[0], xs[1], ys[1],
                                            xs[2], ys[2]);
    double gamma[6];
    FE_Expand_Vector(&shear.instance, 4, u, 3, gamma);
    for (double g : gamma)
        EXPECT_NEAR(g, 0.0, 1e-14);
    // A pure slope mismatch beta = (-1, 0) with w = 0 is a shear strain (1, 0) at every corner.
    const double v[9] = {0, -1, 0, 0, -1, 0, 0, -1, 0};
    FE_Expand_Vector(&shear.instance, 4, v, 3, gamma);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(gamma[2 * k], 1.0, 1e-14);
        EXPECT_NEAR(gamma[2 * k + 1], 0.0, 1e-14);
    }
    // Parallel edges: the shear blocks are zero.
    const TriElement flat = plate_triangle(FE_SHEAR_PLATE_TRI3, 0, 0, 1, 0, 2, 0);
    for (int k = 0; k < 54; ++k)
        EXPECT_EQ(flat.instance.blocks[flat.instance.position4 + k], 0.0);
}

TEST_F(FeField, MembraneRigidRotationReachesTheEdgeNodes)
{
    const double xs[3] = {0.0, 3.0, 1.0}, ys[3] = {0.0, 0.5, 2.0};
    const double omega = 0.01;
    double u[9];
    for (int k = 0; k < 3; ++k) {
        u[3 * k] = -omega * ys[k];
        u[3 * k + 1] = omega * xs[k];
        u[3 * k + 2] = omega;
    }
    const TriElement e =
        membrane_triangle(FE_FF_MEMBRANE_TRI3, xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
    double drill[6];
    FE_Expand_Vector(&e.instance, 1, u, 3, drill);
    for (double d : drill)
        EXPECT_NEAR(d, omega, 1e-15);
    double disp[18];
    FE_Expand_Vector(&e.instance, 2, u, 3, disp);
    const FE_TABLE *pts = FE_DISPL2D2_TRI9->tables->node_points;
    for (int p = 0; p < 9; ++p) {
        const double xi = pts->values[2 * p], eta = pts->values[2 * p + 1];
        const double x = xs[0] + (xs[1] - xs[0]) * xi + (xs[2] - xs[0]) * eta;
        const double y = ys[0] + (ys[1] - ys[0]) * xi + (ys[2] - ys[0]) * eta;
        EXPECT_NEAR(disp[2 * p], -omega * y, 1e-15) << p;
        EXPECT_NEAR(disp[2 * p + 1], omega * x, 1e-15) << p;
    }
}

TEST_F(FeField, LineReactionsOfALinearField)
{
    // Plate line of length 2 along x: w = 1 - x/2 (slope -1/2 at both ends), support k = 12:
    // -k (7 w1 + 5 w2)/12 = -7 and -k (5 w1 + 7 w2)/12 = -5.
    const LineElement p = plate_line(0, 0, 2, 0);
    const double u[6] = {1, -0.5, 0, 0, -0.5, 0};
    const double k = 12.0;
    double r[6] = {9, 9, 9, 9, 9, 9};
    FE_Instance_Line_Reactions(&p.instance, &k, u, 3, r, 3);
    EXPECT_NEAR(r[0], -7.0, 1e-13);
    EXPECT_NEAR(r[3], -5.0, 1e-13);
    EXPECT_EQ(r[1], 9.0);
    FE_Instance_Line_Reactions(&p.instance, nullptr, u, 3, r, 3);
    EXPECT_EQ(r[0], 0.0);
    EXPECT_EQ(r[3], 0.0);

    // Membrane line along y of length 4: u = (1, 2) at node 1, 0 at node 2, the across
    // displacement -u linear with drilling rotation d(u_n)/ds = 1/4 ... taken consistently:
    // u_n = -s u + c v = -u (c = 0, s = 1) falls from -1 to 0, slope 1/4.
    const LineElement m = membrane_line(0, 0, 0, 4);
    const double um[6] = {1, 2, 0.25, 0, 0, 0.25};
    const double K[4] = {12, 0, 0, 12};
    double rm[6];
    FE_Instance_Line_Reactions(&m.instance, K, um, 3, rm, 3);
    EXPECT_NEAR(rm[0], -7.0, 1e-13);
    EXPECT_NEAR(rm[1], -14.0, 1e-13);
    EXPECT_NEAR(rm[3], -5.0, 1e-13);
    EXPECT_NEAR(rm[4], -10.0, 1e-13);
    // Both: reactions at the displacement freedoms, drilling values at the rotation freedom.
    const double krot = 2.0;
    FE_Instance_Line_Results(&m.instance, K, &krot, um, 3, rm, 3);
    EXPECT_NEAR(rm[0], -7.0, 1e-13);
    EXPECT_NEAR(rm[2], -0.5, 1e-15);
    EXPECT_NEAR(rm[5], -0.5, 1e-15);
}

TEST_F(FeField, DktShearForcesFromMoments)
{
    const TriElement e = plate_triangle(FE_DKT_PLATE_TRI3, 0, 0, 1, 0, 0, 1);
    const double j[4] = {e.geometry.j11, e.geometry.j12, e.geometry.j21, e.geometry.j22};
    const double equal[15] = {3, 2, 1, 0, 0, 3, 2, 1, 0, 0, 3, 2, 1, 0, 0};
    double out[15] = {};
    FE_Plate_Shear_Forces_DKT(&e.instance, j, equal, 5, out + 3, 5);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(out[5 * p + 3], 0.0);
        EXPECT_EQ(out[5 * p + 4], 0.0);
    }
    // m_x = x and m_xy = 2 y: Q_x = 1 + 2, Q_y = 0.
    const double linear[15] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 0, 0};
    FE_Plate_Shear_Forces_DKT(&e.instance, j, linear, 5, out + 3, 5);
    for (int p = 0; p < 3; ++p) {
        EXPECT_DOUBLE_EQ(out[5 * p + 3], 3.0);
        EXPECT_DOUBLE_EQ(out[5 * p + 4], 0.0);
    }
    // Lines: the moment difference dotted with the direction row (dx, dy)/L^2.
    const LineElement l = plate_line(0, 0, 2, 0);
    const double dir[2] = {l.geometry.xi_x, l.geometry.xi_y};
    const double m[6] = {0, 4, 1, 0, 10, 1};
    double q[6] = {};
    FE_Plate_Shear_Forces_DKT(&l.instance, dir, m + 1, 3, q, 3);
    EXPECT_DOUBLE_EQ(q[0], 3.0);
    EXPECT_DOUBLE_EQ(q[3], 3.0);
}

TEST_F(FeField, ConstantStrainTriangleThroughTheDisplacementField)
{
    // FE_FF_MEMBRANE_TRI3_LINEAR: the displacement field with the material's reference
    // stiffness is the constant-strain triangle A B^T D B on (u, v), nothing on the rotations.
    const double x[3] = {0, 2, 0}, y[3] = {0, 0, 1};
    const TriElement e = membrane_triangle(FE_FF_MEMBRANE_TRI3_LINEAR, x[0], y[0], x[1], y[1], x[2], y[2]);
    const double D[6] = {4, 1, 2, 0.5, 0.25, 1};
    FE_MEMBRANE_MATERIAL m;
    FE_Init_Membrane_Material(&e.geometry, &m, D, 3);
    double blocks[54] = {};
    FE_Instance_Stiffness_Field2(&e.instance, m.reference, blocks);
    const std::vector<double> K = fe_test::dense_from_blocks(blocks, 3);

    const double A = 1.0;
    const double B[3][6] = {{y[1] - y[2], 0, y[2] - y[0], 0, y[0] - y[1], 0},
                            {0, x[2] - x[1], 0, x[0] - x[2], 0, x[1] - x[0]},
                            {x[2] - x[1], y[1] - y[2], x[0] - x[2], y[2] - y[0], x[1] - x[0], y[0] - y[1]}};
    const double Df[3][3] = {{D[0], D[1], D[3]}, {D[1], D[2], D[4]}, {D[3], D[4], D[5]}};
    for (int i = 0; i < 6; ++i)
        for (int jj = 0; jj < 6; ++jj) {
            double s = 0.0;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    s += B[a][i] * Df[a][b] * B[b][jj];
            const double expected = s / (4.0 * A); // A (B/2A)^T D (B/2A)
            const int I = 3 * (i / 2) + i % 2, J = 3 * (jj / 2) + jj % 2;
            EXPECT_NEAR(K[I * 9 + J], expected, 1e-14) << i << "," << jj;
        }
    for (int n = 0; n < 3; ++n)
        for (int J = 0; J < 9; ++J)
            EXPECT_EQ(K[(3 * n + 2) * 9 + J], 0.0);
    // Nothing when the coefficients are missing.
    double untouched[54] = {};
    FE_Instance_Stiffness_Field2(&e.instance, nullptr, untouched);
    for (double v : untouched)
        EXPECT_EQ(v, 0.0);
}

TEST_F(FeField, HermiteSpringAndBeamOnAPlateLine)
{
    // Plate line along x, L = 2. The deflection field is the cubic Hermite interpolation in
    // (w, beta_x): its field mass with k L is the consistent matrix k L / 420 [156 22L 54 -13L;
    // ...], and the slope stiffness with EI/L the Euler-Bernoulli beam EI/L^3 [12 6L -12 6L; ...].
    const double L = 2.0;
    const LineElement e = plate_line(0, 0, L, 0);
    const double kL = 3.0 * L;
    double blocks[27];
    FE_Instance_Spring_Sum(&e.instance, &kL, nullptr, blocks);
    std::vector<double> K = fe_test::dense_from_blocks(blocks, 2);
    const int dof[4] = {0, 1, 3, 4}; // w1, beta_x1, w2, beta_x2
    const double mass[4][4] = {{156, 22 * L, 54, -13 * L},
                               {22 * L, 4 * L * L, 13 * L, -3 * L * L},
                               {54, 13 * L, 156, -22 * L},
                               {-13 * L, -3 * L * L, -22 * L, 4 * L * L}};
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            EXPECT_NEAR(K[dof[a] * 6 + dof[b]], kL / 420.0 * mass[a][b], 1e-13) << a << "," << b;
    EXPECT_EQ(K[2 * 6 + 2], 0.0); // beta_y has no deflection spring

    const double EI = 5.0;
    const double G[4] = {EI / L, 0, 0, 0};
    FE_Plate_Stiffness(&e.instance, G, blocks);
    K = fe_test::dense_from_blocks(blocks, 2);
    const double beam[4][4] = {{12, 6 * L, -12, 6 * L},
                               {6 * L, 4 * L * L, -6 * L, 2 * L * L},
                               {-12, -6 * L, 12, -6 * L},
                               {6 * L, 2 * L * L, -6 * L, 4 * L * L}};
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            EXPECT_NEAR(K[dof[a] * 6 + dof[b]], EI / (L * L * L) * beam[a][b], 1e-13)
                << a << "," << b;
    // Torsion on beta_y: GJ/L [1 -1; -1 1].
    const double T[4] = {0, 0, 0, 7.0 / L};
    FE_Plate_Stiffness(&e.instance, T, blocks);
    K = fe_test::dense_from_blocks(blocks, 2);
    EXPECT_NEAR(K[2 * 6 + 2], 3.5, 1e-14);
    EXPECT_NEAR(K[2 * 6 + 5], -3.5, 1e-14);
    EXPECT_NEAR(K[0], 0.0, 1e-14);

    // Spring_Field1 adds the slope-field mass on top of what is there.
    const double M1[4] = {L, 0, 0, L};
    const double before = blocks[4]; // (beta_x1, beta_x1): no torsion term
    FE_Instance_Spring_Field1(&e.instance, M1, blocks);
    EXPECT_GT(blocks[4], before);
}
