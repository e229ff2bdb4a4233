// Membrane elements: the drilling-freedom stiffness and force routines, the membrane triangle's
// entries with constant-strain patch tests, and the membrane line elements (supports, spring
// lines, beams, line loads) against closed-form matrices and hand calculations.
#include "solvex/elements/fe_membrane.h"
#include "solvex/elements/fe_sm3m.h"

#include "fe_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using fe_test::Assembly;

namespace {

const int kLs[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const double kPi = 3.14159265358979323846;

// Full 3x3 membrane matrix column by column from the packed order.
void full_dm(const double *D, double dm[9])
{
    dm[0] = D[0], dm[3] = D[1], dm[6] = D[3];
    dm[1] = D[1], dm[4] = D[2], dm[7] = D[4];
    dm[2] = D[3], dm[5] = D[4], dm[8] = D[5];
}

// 9 x 9 stiffness (row-major, node order ux, uy, theta per corner) of one triangle.
std::vector<double> triangle_matrix(const char *type, const char *option, const double *x,
                                    const double *y, const double *D, double alpha_b,
                                    std::string *status_text = nullptr)
{
    double dm[9];
    full_dm(D, dm);
    std::vector<double> sm(81, 0.0);
    const double f = 0.5;
    const int split = 0, m = 9;
    char status[10];
    double x4[4] = {x[0], x[1], x[2], 0}, y4[4] = {y[0], y[1], y[2], 0};
    SM4M(type, option, x4, y4, dm, &alpha_b, &f, &split, kLs, sm.data(), &m, status, 10);
    if (status_text != nullptr)
        *status_text = std::string(status, 10);
    for (int i = 0; i < 9; ++i) // column-major -> row-major (symmetric anyway)
        for (int j = 0; j < i; ++j)
            std::swap(sm[i * 9 + j], sm[j * 9 + i]);
    return sm;
}

// Rigid-body modes of a triangle: two translations and the rotation with matching drilling.
std::vector<std::vector<double>> rigid_modes(const double *x, const double *y)
{
    std::vector<double> tx(9, 0.0), ty(9, 0.0), rot(9, 0.0);
    for (int k = 0; k < 3; ++k) {
        tx[3 * k] = 1.0;
        ty[3 * k + 1] = 1.0;
        rot[3 * k] = -y[k];
        rot[3 * k + 1] = x[k];
        rot[3 * k + 2] = 1.0;
    }
    return {tx, ty, rot};
}

double max_abs(const std::vector<double> &v)
{
    double m = 0.0;
    for (double a : v)
        m = std::max(m, std::fabs(a));
    return m;
}

const double kX[3] = {0.2, 3.1, 1.1}, kY[3] = {0.1, 0.7, 2.4};
const double kD[6] = {10.0, 3.0, 6.0, 1.0, -0.5, 2.5}; // full, anisotropic

} // namespace

TEST(FeDrillingMembrane, NullSpaceAndRank)
{
    struct Case
    {
        const char *option;
        int zeros;
    } cases[] = {{"A", 3}, {"B", 6}, {"H", 6}};
    for (const Case &c : cases) {
        const std::vector<double> K = triangle_matrix("FF   ", c.option, kX, kY, kD, 1.5);
        EXPECT_EQ(fe_test::zero_eigenvalues(fe_test::eigenvalues(K, 9)), c.zeros) << c.option;
        for (const std::vector<double> &mode : rigid_modes(kX, kY))
            EXPECT_LT(max_abs(fe_test::times(K, mode)), 1e-12 * max_abs(K)) << c.option;
        // Symmetric.
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                EXPECT_NEAR(K[i * 9 + j], K[j * 9 + i], 1e-12 * max_abs(K));
    }
    // The sum of the two parts is the full matrix.
    const std::vector<double> A = triangle_matrix("FF   ", "A", kX, kY, kD, 1.5);
    const std::vector<double> B = triangle_matrix("FF   ", "B", kX, kY, kD, 1.5);
    const std::vector<double> H = triangle_matrix("FF   ", "H", kX, kY, kD, 1.5);
    for (int k = 0; k < 81; ++k)
        EXPECT_NEAR(A[k], B[k] + H[k], 1e-12 * max_abs(A));
}

TEST(FeDrillingMembrane, ZeroDrillingWeightIsTheConstantStrainTriangle)
{
    const std::vector<double> K = triangle_matrix("FF   ", "B", kX, kY, kD, 0.0);
    const std::vector<double> C = triangle_matrix("CST  ", "A", kX, kY, kD, 1.5);
    // Constant-strain triangle A B^T D B with B = 1/(2A) [y23 0 y31 0 y12 0; 0 x32 0 x13 0 x21;
    // x32 y23 x13 y31 x21 y12].
    const double area2 = (kX[1] - kX[0]) * (kY[2] - kY[0]) - (kX[2] - kX[0]) * (kY[1] - kY[0]);
    const double Bm[3][6] = {
        {kY[1] - kY[2], 0, kY[2] - kY[0], 0, kY[0] - kY[1], 0},
        {0, kX[2] - kX[1], 0, kX[0] - kX[2], 0, kX[1] - kX[0]},
        {kX[2] - kX[1], kY[1] - kY[2], kX[0] - kX[2], kY[2] - kY[0], kX[1] - kX[0], kY[0] - kY[1]}};
    const double Df[3][3] = {{kD[0], kD[1], kD[3]}, {kD[1], kD[2], kD[4]}, {kD[3], kD[4], kD[5]}};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double s = 0.0;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    s += Bm[a][i] * Df[a][b] * Bm[b][j];
            const double expected = s / (2.0 * area2); // (A/(2A)^2) B^T D B
            const int I = 3 * (i / 2) + i % 2, J = 3 * (j / 2) + j % 2;
            EXPECT_NEAR(K[I * 9 + J], expected, 1e-12) << i << "," << j;
            EXPECT_NEAR(C[I * 9 + J], expected, 1e-12) << i << "," << j;
        }
    for (int n = 0; n < 3; ++n)
        for (int J = 0; J < 9; ++J) {
            EXPECT_EQ(K[(3 * n + 2) * 9 + J], 0.0);
            EXPECT_EQ(C[(3 * n + 2) * 9 + J], 0.0);
        }
}

TEST(FeDrillingMembrane, StatusTextsLeaveTheMatrixUntouched)
{
    std::string status;
    const std::vector<double> bad = triangle_matrix("XYZ  ", "A", kX, kY, kD, 1.5, &status);
    EXPECT_EQ(status, "SM4M:Illeg");
    EXPECT_EQ(max_abs(bad), 0.0);
    const double cx[3] = {kX[0], kX[2], kX[1]}, cy[3] = {kY[0], kY[2], kY[1]};
    const std::vector<double> cw = triangle_matrix("FF   ", "A", cx, cy, kD, 1.5, &status);
    EXPECT_EQ(status, "SM3MB:Nega");
    EXPECT_EQ(max_abs(cw), 0.0);
    const double fx[3] = {0, 1, 2}, fy[3] = {0, 1, 2};
    triangle_matrix("FF   ", "A", fx, fy, kD, 1.5, &status);
    EXPECT_EQ(status, "SM3MB:Zero");
    // Only the higher-order part: the higher-order routine's own message.
    triangle_matrix("FF   ", "H", cx, cy, kD, 1.5, &status);
    EXPECT_EQ(status, "SM3MHFF:Ne");
    // A longer status holds the whole message padded with blanks; length 0 is accepted.
    double dm[9];
    full_dm(kD, dm);
    double sm[81] = {};
    const double a = 1.5, f = 0.5;
    const int split = 0, m = 9;
    char longer[30];
    const double x4[4] = {cx[0], cx[1], cx[2], 0}, y4[4] = {cy[0], cy[1], cy[2], 0};
    SM4M("FF   ", "A", x4, y4, dm, &a, &f, &split, kLs, sm, &m, longer, 30);
    EXPECT_EQ(std::string(longer, 30), "SM3MB:Negative area           ");
    SM4M("FF   ", "A", x4, y4, dm, &a, &f, &split, kLs, sm, &m, longer, 0);
    // Freedom numbers beyond the output's order are not written.
    const int wild[12] = {1, 2, 3, 4, 5, 6, 7, 8, 99, 10, 11, 12};
    double small[81] = {};
    const double px[4] = {kX[0], kX[1], kX[2], 0}, py[4] = {kY[0], kY[1], kY[2], 0};
    SM4M("FF   ", "A", px, py, dm, &a, &f, &split, wild, small, &m, longer, 30);
    EXPECT_NE(small[0], 0.0);
}

TEST(FeDrillingMembrane, QuadrilateralSplits)
{
    // On a square the split into all four triangles (basic parts weighted 1/2) is the mean of the
    // two diagonal splits; out-of-range options are clamped.
    const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 2, 2};
    double dm[9];
    full_dm(kD, dm);
    const double a = 1.5, f = 0.5;
    const int m = 12;
    char status[10];
    auto quad = [&](int split) {
        std::vector<double> sm(144, 0.0);
        SM4M("CST  ", "A", x, y, dm, &a, &f, &split, kLs, sm.data(), &m, status, 10);
        return sm;
    };
    const std::vector<double> k1 = quad(1), k2 = quad(2), k3 = quad(3);
    for (int k = 0; k < 144; ++k)
        EXPECT_NEAR(k3[k], 0.5 * (k1[k] + k2[k]), 1e-13);
    EXPECT_EQ(quad(7), k3);
    EXPECT_EQ(quad(-1), quad(0));
    EXPECT_NE(k1, k2);
}

TEST(FeDrillingMembrane, MembraneForces)
{
    const double x[4] = {0, 1, 0, 0}, y[4] = {0, 0, 1, 0};
    const double dm[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double a = 1.5, f = 0.5;
    const int split = 0;
    char status[10];
    double stretch[9] = {0, 0, 0, 1, 0, 0, 0, 0, 0}; // ux = x
    double out[9] = {};
    FE_Quad_Membrane_Stresses("FF   ", "A", stretch, x, y, dm, &a, &f, &split, kLs, out, status,
                              10);
    for (int c = 0; c < 3; ++c) {
        EXPECT_DOUBLE_EQ(out[3 * c], 1.0);
        EXPECT_EQ(out[3 * c + 1], 0.0);
        EXPECT_EQ(out[3 * c + 2], 0.0);
    }
    // Rigid rotation about corner 1 with matching drilling rotations: no forces.
    const double w = 0.3;
    double rot[9];
    for (int c = 0; c < 3; ++c) {
        rot[3 * c] = -w * y[c];
        rot[3 * c + 1] = w * x[c];
        rot[3 * c + 2] = w;
    }
    double r[9] = {};
    FE_Quad_Membrane_Stresses("FF   ", "A", rot, x, y, dm, &a, &f, &split, kLs, r, status, 10);
    EXPECT_LT(max_abs(std::vector<double>(r, r + 9)), 1e-15);
    // Option H: weight 0, no forces.
    double h[9] = {};
    FE_Quad_Membrane_Stresses("FF   ", "H", stretch, x, y, dm, &a, &f, &split, kLs, h, status, 10);
    EXPECT_EQ(max_abs(std::vector<double>(h, h + 9)), 0.0);
    // Clockwise: zero forces and the basic routine's message.
    const double cx[4] = {0, 0, 1, 0}, cy[4] = {0, 1, 0, 0};
    double cw[9] = {};
    FE_Quad_Membrane_Stresses("FF   ", "A", stretch, cx, cy, dm, &a, &f, &split, kLs, cw, status,
                              10);
    EXPECT_EQ(std::string(status, 10), "SM3MB:Nega");
    EXPECT_EQ(max_abs(std::vector<double>(cw, cw + 9)), 0.0);
    FE_Quad_Membrane_Stresses("QQ   ", "A", stretch, x, y, dm, &a, &f, &split, kLs, cw, status,
                              10);
    EXPECT_EQ(std::string(status, 10), "SM4M:Illeg");

    // Split option 3 on a square under uniform stretch ux = 0.01 x, uy = -0.02 y: every corner
    // gets the common forces D (0.01, -0.02, 0).
    const double sx[4] = {0, 2, 2, 0}, sy[4] = {0, 0, 2, 2};
    const double D2[9] = {4, 1, 0, 1, 3, 0, 0, 0, 1};
    double u[12];
    for (int c = 0; c < 4; ++c) {
        u[3 * c] = 0.01 * sx[c];
        u[3 * c + 1] = -0.02 * sy[c];
        u[3 * c + 2] = 0.0;
    }
    for (int s : {1, 2, 3}) {
        double q[12] = {};
        FE_Quad_Membrane_Stresses("FF   ", "A", u, sx, sy, D2, &a, &f, &s, kLs, q, status, 10);
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(q[3 * c], 0.02, 1e-15) << s;
            EXPECT_NEAR(q[3 * c + 1], -0.05, 1e-15) << s;
            EXPECT_NEAR(q[3 * c + 2], 0.0, 1e-15) << s;
        }
    }
}

namespace {

class FeMembraneTriangle : public ::testing::Test
{
protected:
    static FE_MEMBRANE_TRI_ELEMENT make(double x1, double y1, double x2, double y2, double x3,
                                        double y3)
    {
        FE_MEMBRANE_TRI_ELEMENT e;
        const double c[6] = {x1, y1, x2, y2, x3, y3};
        EXPECT_EQ(FE_Init_Membrane_Tri3(&e, c, 2), 1);
        return e;
    }
};

} // namespace

TEST_F(FeMembraneTriangle, LoadsOfTheElement)
{
    const FE_MEMBRANE_TRI_ELEMENT e = make(0, 0, 2, 0, 0, 1);
    const double uniform[9] = {0, 1, 0, 0, 1, 0, 0, 1, 0};
    double out[9];
    EXPECT_EQ(FE_Membrane_Tri3_Area_Load(&e, uniform, 3, out), 1);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(out[3 * c], 0.0, 1e-15);
        EXPECT_NEAR(out[3 * c + 1], 1.0 / 3.0, 1e-15);
        EXPECT_EQ(out[3 * c + 2], 0.0);
    }
    // A load rising linearly to corner 2 (q_x = 3 there, 0 elsewhere): A q / 6 at corner 2 and
    // A q / 12 at the others.
    const double rising[6] = {0, 0, 3, 0, 0, 0};
    FE_Membrane_Tri3_Area_Load(&e, rising, 2, out);
    EXPECT_NEAR(out[0], 0.25, 1e-15);
    EXPECT_NEAR(out[3], 0.5, 1e-15);
    EXPECT_NEAR(out[6], 0.25, 1e-15);

    const double corner[2] = {0, 0}, P[3] = {5, -2, 7};
    FE_Membrane_Tri3_Point_Load(&e, corner, P, out);
    EXPECT_DOUBLE_EQ(out[0], 5.0);
    EXPECT_DOUBLE_EQ(out[1], -2.0);
    for (int k = 2; k < 9; ++k)
        EXPECT_EQ(out[k], 0.0);

    // Segment along the edge from corner 1 to corner 2 (length 2) with q = (0.5, 4): q L / 2.
    const double seg[4] = {0, 0, 1, 0};
    const double q[6] = {0.5, 4, 0, 0.5, 4, 0};
    FE_Membrane_Tri3_Segment_Load(&e, seg, 2, q, 3, out);
    EXPECT_NEAR(out[0], 0.5, 1e-15);
    EXPECT_NEAR(out[1], 4.0, 1e-15);
    EXPECT_NEAR(out[3], 0.5, 1e-15);
    EXPECT_NEAR(out[4], 4.0, 1e-15);
    EXPECT_NEAR(out[6], 0.0, 1e-15);

    // The whole triangle as sub-triangle equals the area load; two halves add up to it.
    const double whole[6] = {0, 0, 1, 0, 0, 1};
    double sub[9], area[9], a[9], b[9];
    const double vals[9] = {1, 2, 0, 3, -1, 0, 2, 5, 0};
    FE_Membrane_Tri3_Area_Load(&e, vals, 3, area);
    FE_Membrane_Tri3_Subtriangle_Load(&e, whole, 2, vals, 3, sub);
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(sub[k], area[k], 1e-14);
    const double ha[6] = {0, 0, 1, 0, 0.5, 0.5}, hb[6] = {0, 0, 0.5, 0.5, 0, 1};
    // Load values at the half triangles' corners (the midpoint value is the mean).
    const double mid[2] = {(vals[3] + vals[6]) / 2, (vals[4] + vals[7]) / 2};
    const double va[6] = {vals[0], vals[1], vals[3], vals[4], mid[0], mid[1]};
    const double vb[6] = {vals[0], vals[1], mid[0], mid[1], vals[6], vals[7]};
    FE_Membrane_Tri3_Subtriangle_Load(&e, ha, 2, va, 2, a);
    FE_Membrane_Tri3_Subtriangle_Load(&e, hb, 2, vb, 2, b);
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(a[k] + b[k], area[k], 1e-14);
    EXPECT_EQ(FE_Membrane_Tri3_Area_Load(nullptr, vals, 3, out), 0);
    EXPECT_EQ(FE_Membrane_Tri3_Point_Load(&e, nullptr, P, out), 0);
}

TEST_F(FeMembraneTriangle, DegenerateAndClockwiseTrianglesAreReported)
{
    FE_MEMBRANE_MATERIAL m;
    const FE_MEMBRANE_TRI_ELEMENT good = make(0, 0, 2, 0, 0, 1);
    FE_Init_Membrane_Material(&good, &m, kD, 1);
    double K[45];
    EXPECT_EQ(FE_Membrane_Tri3_Stiffness_FF(&good, &m, K), 1);
    EXPECT_EQ(FE_Tri_Orientation(&good.geometry), 1);
    for (const FE_MEMBRANE_TRI_ELEMENT &bad : {make(0, 0, 0, 1, 2, 0), make(0, 0, 1, 1, 2, 2)}) {
        EXPECT_LE(FE_Tri_Orientation(&bad.geometry), 0);
        FE_Init_Membrane_Material(&bad, &m, kD, 1);
        for (double &v : K)
            v = 9.0;
        EXPECT_EQ(FE_Membrane_Tri3_Stiffness_FF(&bad, &m, K), 0);
        for (double v : K)
            EXPECT_EQ(v, 0.0);
        const double u[9] = {0, 0, 0, 1, 0, 0, 0, 0, 0};
        double s[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
        EXPECT_EQ(FE_Membrane_Tri3_Stresses(&bad, &m, u, 3, s, 3), 0);
        for (double v : s)
            EXPECT_EQ(v, 0.0);
    }
    EXPECT_EQ(FE_Membrane_Tri3_Stiffness_FF(&good, nullptr, K), 0);
}

TEST_F(FeMembraneTriangle, ConstantStrainPatchTests)
{
    // Irregular five-element patch around one inner node.
    const auto &xs = fe_test::kPatchX;
    const auto &ys = fe_test::kPatchY;
    const auto &tris = fe_test::kPatchTriangles;
    const double D[6] = {1200.0, 300.0, 800.0, 50.0, -40.0, 250.0};
    // Linear field u = a + b x + c y, v = d + e x + f y with the rotation (e - c)/2.
    const double a0 = 0.01, a1 = 0.002, a2 = -0.003, b0 = -0.02, b1 = 0.004, b2 = 0.001;
    auto exact = [&](int n, double *u) {
        u[0] = a0 + a1 * xs[n] + a2 * ys[n];
        u[1] = b0 + b1 * xs[n] + b2 * ys[n];
        u[2] = 0.5 * (b1 - a2);
    };
    const double eps[3] = {a1, b2, a2 + b1};
    const double sigma[3] = {D[0] * eps[0] + D[1] * eps[1] + D[3] * eps[2],
                             D[1] * eps[0] + D[2] * eps[1] + D[4] * eps[2],
                             D[3] * eps[0] + D[4] * eps[1] + D[5] * eps[2]};
    Assembly A(6);
    FE_MEMBRANE_TRI_ELEMENT elements[5];
    FE_MEMBRANE_MATERIAL materials[5];
    for (int t = 0; t < 5; ++t) {
        elements[t] = make(xs[tris[t][0]], ys[tris[t][0]], xs[tris[t][1]], ys[tris[t][1]],
                           xs[tris[t][2]], ys[tris[t][2]]);
        FE_Init_Membrane_Material(&elements[t], &materials[t], D, 3);
        double K[45];
        ASSERT_EQ(FE_Membrane_Tri3_Stiffness_FF(&elements[t], &materials[t], K), 1);
        A.add_packed(K, {tris[t][0], tris[t][1], tris[t][2]});
    }
    std::vector<double> ex(18);
    for (int n = 0; n < 6; ++n)
        exact(n, &ex[3 * n]);

    // Displacement patch: the outer nodes prescribed, the inner node free.
    {
        std::vector<bool> fixed(18, true);
        fixed[15] = fixed[16] = fixed[17] = false;
        std::vector<double> u = ex;
        u[15] = u[16] = u[17] = 0.0;
        A.solve(fixed, u);
        for (int k = 15; k < 18; ++k)
            EXPECT_NEAR(u[k], ex[k], 1e-12 * std::fabs(ex[k])) << k;
        for (int t = 0; t < 5; ++t) {
            double ue[9], s[9];
            for (int c = 0; c < 3; ++c)
                for (int k = 0; k < 3; ++k)
                    ue[3 * c + k] = u[3 * tris[t][c] + k];
            FE_Membrane_Tri3_Stresses(&elements[t], &materials[t], ue, 3, s, 3);
            for (int c = 0; c < 3; ++c)
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(s[3 * c + k], sigma[k], 1e-12 * std::fabs(sigma[k]) + 1e-14);
        }
    }
    // Force patch: the boundary tractions of the constant stress state as line loads (free
    // formulation edge loads with their end moments), three freedoms held against rigid motion.
    {
        Assembly B = A;
        for (int k = 0; k < 5; ++k) {
            const int i = k, j = (k + 1) % 5;
            const double dx = xs[j] - xs[i], dy = ys[j] - ys[i];
            const double L = std::sqrt(dx * dx + dy * dy);
            const double nx = dy / L, ny = -dx / L; // outward normal of a counter-clockwise ring
            const double t[2] = {sigma[0] * nx + sigma[2] * ny, sigma[2] * nx + sigma[1] * ny};
            FE_MEMBRANE_LINE_ELEMENT line;
            const double c[4] = {xs[i], ys[i], xs[j], ys[j]};
            FE_Init_Membrane_Line2(&line, c, 2);
            const double q[6] = {t[0], t[1], 0, t[0], t[1], 0};
            double f[6];
            EXPECT_EQ(FE_Membrane_Line_Load(&line, q, 3, f), 0);
            B.add_load(f, {i, j});
        }
        std::vector<bool> fixed(18, false);
        fixed[0] = fixed[1] = fixed[4] = true;
        std::vector<double> u(18, 0.0);
        u[0] = ex[0];
        u[1] = ex[1];
        u[4] = ex[4];
        B.solve(fixed, u);
        for (int k = 0; k < 18; ++k)
            EXPECT_NEAR(u[k], ex[k], 1e-11 * 0.02) << k;
    }
}

// --- line elements ---

namespace {

FE_MEMBRANE_LINE_ELEMENT membrane_line(double x1, double y1, double x2, double y2)
{
    FE_MEMBRANE_LINE_ELEMENT e;
    const double c[4] = {x1, y1, x2, y2};
    EXPECT_EQ(FE_Init_Membrane_Line2(&e, c, 2), 1);
    return e;
}

} // namespace

TEST(FeMembraneLine, SpringTensorFlags)
{
    FE_Set_Rigid_Thresholds(nullptr);
    FE_SPRING_TENSOR t;
    struct Case
    {
        bool pair;
        double a, b;
        bool rot;
        double k;
        int flags;
    } cases[] = {
        {true, 1.0e8, 0, false, 0, 0x11001},  {true, 9.9e7, 9.9e7, false, 0, 0x1001},
        {false, 0, 0, true, 1.0e7, 0x22001},  {false, 0, 0, true, 0.0, 1},
        {true, 0, 0, false, 0, 1},            {true, 5, 0, true, 2, 0x3001},
    };
    for (const Case &c : cases) {
        const double pair[2] = {c.a, c.b};
        EXPECT_EQ(FE_Spring_Tensor_Membrane(&t, c.pair ? pair : nullptr, c.rot ? &c.k : nullptr,
                                            0.0),
                  c.flags)
            << c.a << " " << c.k;
    }
    EXPECT_EQ(FE_Spring_Tensor_Membrane(nullptr, nullptr, nullptr, 0.0), 0);
    // The thresholds are read at tensor time and can be restored.
    const double low[2] = {10.0, 10.0};
    EXPECT_EQ(FE_Set_Rigid_Thresholds(low), 1);
    const double pair[2] = {20.0, 0.0};
    EXPECT_EQ(FE_Spring_Tensor_Membrane(&t, pair, nullptr, 0.0), 0x11001);
    FE_Set_Rigid_Thresholds(nullptr);
    double now[2];
    EXPECT_EQ(FE_Get_Rigid_Thresholds(now), 1);
    EXPECT_EQ(now[0], 1.0e8);
    EXPECT_EQ(now[1], 1.0e7);
    EXPECT_EQ(FE_Get_Rigid_Thresholds(nullptr), 0);
    // An angle turns the pair: along 4 at 90 degrees acts across.
    const double along[2] = {4.0, 0.0};
    FE_Spring_Tensor_Membrane(&t, along, nullptr, kPi / 2);
    EXPECT_NEAR(t.k11, 0.0, 1e-15);
    EXPECT_NEAR(t.k22, 4.0, 1e-15);
}

TEST(FeMembraneLine, SupportRecordAndStiffness)
{
    // A support along the global y axis with (along, across) = (0, k): k acts on x.
    const FE_MEMBRANE_LINE_ELEMENT vertical = membrane_line(1, 1, 1, 4);
    FE_SPRING_TENSOR t;
    const double pair[2] = {0.0, 7.0};
    const int flags = FE_Spring_Tensor_Membrane(&t, pair, nullptr, 0.0);
    FE_SUPPORT s;
    EXPECT_EQ(FE_Init_Membrane_Support(&vertical, &s, &t, flags), 1);
    EXPECT_NEAR(s.K[0], 7.0, 1e-14);
    EXPECT_NEAR(s.K[1], 0.0, 1e-14);
    EXPECT_NEAR(s.K[3], 0.0, 1e-14);
    EXPECT_EQ(s.flags, 0x1001);

    // Rigid translation on a line of length 2 with K = I: node blocks each I, no coupling.
    const FE_MEMBRANE_LINE_ELEMENT line = membrane_line(0, 0, 2, 0);
    FE_SUPPORT rigid = {FE_SPRING_TRANSLATION | FE_RIGID_TRANSLATION | 1, 0.0, {1, 0, 0, 1}};
    double K[21];
    EXPECT_EQ(FE_Membrane_Line_Support_Stiffness(&line, &rigid, K), 1);
    const std::vector<double> d = fe_test::dense_from_packed(K, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const bool diag_translation = i == j && i % 3 != 2;
            EXPECT_NEAR(d[i * 6 + j], diag_translation ? 1.0 : 0.0, 1e-15) << i << "," << j;
        }
    // Consistent springs along x (kt along, kn across): the tangential part is the linear mass
    // kt L / 6 [2 1; 1 2]; the normal part follows the cubic normal displacement with the
    // drilling rotations as slopes, the Hermite matrix kn L / 420 [156 22L 54 -13L; ...].
    const double L = 2.0, kt = 3.0, kn = 5.0;
    FE_SUPPORT consistent = {FE_SPRING_TRANSLATION | 1, 0.0, {kt, 0, 0, kn}};
    FE_Membrane_Line_Support_Stiffness(&line, &consistent, K);
    const std::vector<double> c = fe_test::dense_from_packed(K, 6);
    EXPECT_NEAR(c[0 * 6 + 0], kt * L / 3.0, 1e-14);
    EXPECT_NEAR(c[0 * 6 + 3], kt * L / 6.0, 1e-14);
    const int dof[4] = {1, 2, 4, 5};
    const double H[4][4] = {{156, 22 * L, 54, -13 * L},
                            {22 * L, 4 * L * L, 13 * L, -3 * L * L},
                            {54, 13 * L, 156, -22 * L},
                            {-13 * L, -3 * L * L, -22 * L, 4 * L * L}};
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            EXPECT_NEAR(c[dof[a] * 6 + dof[b]], kn * L / 420.0 * H[a][b], 1e-13);
    EXPECT_NEAR(c[0 * 6 + 1], 0.0, 1e-15);
    // Rigid rotation spring: half of k L on each drilling freedom.
    FE_SUPPORT rot = {FE_SPRING_ROTATION | FE_RIGID_ROTATION | 1, 4.0, {0, 0, 0, 0}};
    FE_Membrane_Line_Support_Stiffness(&line, &rot, K);
    EXPECT_DOUBLE_EQ(K[5], 4.0);  // (3, 3)
    EXPECT_DOUBLE_EQ(K[20], 4.0); // (6, 6)
    EXPECT_EQ(K[17], 0.0);        // (3, 6)
    FE_SUPPORT none = {1, 0.0, {1, 0, 0, 1}};
    FE_Membrane_Line_Support_Stiffness(&line, &none, K);
    for (double v : K)
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(FE_Membrane_Line_Support_Stiffness(&line, nullptr, K), 0);

    // Spring line: [K6, -K6; -K6, K6].
    double K12[78], K6[21];
    FE_Membrane_Line_Support_Stiffness(&line, &consistent, K6);
    EXPECT_EQ(FE_Membrane_Spring_Stiffness(&line, &consistent, K12), 1);
    const std::vector<double> k6 = fe_test::dense_from_packed(K6, 6);
    const std::vector<double> k12 = fe_test::dense_from_packed(K12, 12);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            const double sign = (i < 6) == (j < 6) ? 1.0 : -1.0;
            EXPECT_EQ(k12[i * 12 + j], sign * k6[(i % 6) * 6 + j % 6]);
        }
}

TEST(FeMembraneLine, SupportAndSpringForces)
{
    const FE_MEMBRANE_LINE_ELEMENT line = membrane_line(0, 0, 2, 0);
    // Rigid: -K (7 u1 + 5 u2)/12 and -K (5 u1 + 7 u2)/12; rotations likewise.
    FE_SUPPORT rigid = {FE_SPRING_TRANSLATION | FE_RIGID_TRANSLATION | FE_SPRING_ROTATION |
                            FE_RIGID_ROTATION | 1,
                        6.0,
                        {12, 0, 0, 24}};
    const double u[6] = {1, 1, 2, 0, -1, 0};
    double f[6];
    EXPECT_EQ(FE_Membrane_Support_Forces(&line, &rigid, u, 3, f, 3), 1);
    EXPECT_NEAR(f[0], -7.0, 1e-14);
    EXPECT_NEAR(f[3], -5.0, 1e-14);
    EXPECT_NEAR(f[1], -2.0 * (7 - 5), 1e-14);
    EXPECT_NEAR(f[4], -2.0 * (5 - 7), 1e-14);
    EXPECT_NEAR(f[2], -7.0, 1e-14);
    EXPECT_NEAR(f[5], -5.0, 1e-14);
    // Consistent rotation spring: minus k times the rotation at each end.
    FE_SUPPORT soft = {FE_SPRING_ROTATION | 1, 6.0, {0, 0, 0, 0}};
    FE_Membrane_Support_Forces(&line, &soft, u, 3, f, 3);
    EXPECT_EQ(f[0], 0.0);
    EXPECT_NEAR(f[2], -12.0, 1e-14);
    EXPECT_NEAR(f[5], 0.0, 1e-14);
    // Spring line: equal displacements on both sides give no forces; a uniform gap d across the
    // line (v of the joined nodes 0.1 higher) gives -K d at both ends.
    FE_SUPPORT spring = {FE_SPRING_TRANSLATION | FE_SPRING_ROTATION | 1, 3.0, {2, 0, 0, 4}};
    double four[12] = {0.1, 0.2, 0.01, 0.3, 0.4, 0.01, 0.1, 0.2, 0.01, 0.3, 0.4, 0.01};
    double s[6];
    EXPECT_EQ(FE_Membrane_Spring_Forces(&line, &spring, four, 3, s, 3), 1);
    for (double v : s)
        EXPECT_NEAR(v, 0.0, 1e-15);
    four[7] += 0.1;
    four[10] += 0.1;
    FE_Membrane_Spring_Forces(&line, &spring, four, 3, s, 3);
    EXPECT_NEAR(s[1], -0.4, 1e-14);
    EXPECT_NEAR(s[4], -0.4, 1e-14);
    EXPECT_NEAR(s[0], 0.0, 1e-15);
    // Turning into the line's axes: a line along y maps (x, y) to (y, -x).
    const FE_MEMBRANE_LINE_ELEMENT vertical = membrane_line(0, 0, 0, 3);
    double v[6] = {1, 2, 9, 3, 4, 9};
    EXPECT_EQ(FE_Rotate_Membrane_Line_Vectors(&vertical, v, 3, 2), 1);
    EXPECT_NEAR(v[0], 2.0, 1e-15);
    EXPECT_NEAR(v[1], -1.0, 1e-15);
    EXPECT_NEAR(v[3], 4.0, 1e-15);
    EXPECT_EQ(v[5], 9.0);
}

TEST(FeMembraneLine, BeamRigiditiesAndRecords)
{
    double r[2];
    EXPECT_EQ(FE_Beam_Rigidities(r, 10, 2, 0), 4097);
    EXPECT_EQ(r[0], 0.0);
    EXPECT_EQ(r[1], 20.0);
    EXPECT_EQ(FE_Beam_Rigidities(r, 10, 0, 3), 8193);
    EXPECT_EQ(r[0], 30.0);
    EXPECT_EQ(FE_Beam_Rigidities(r, 10, 0, 0), 1);
    EXPECT_EQ(FE_Beam_Rigidities(r, 10, 2, 3), 12289);
    EXPECT_EQ(FE_Beam_Rigidities(nullptr, 10, 2, 3), 0);

    FE_MEMBRANE_BEAM b;
    const double rig[2] = {30.0, 20.0};
    const FE_MEMBRANE_LINE_ELEMENT along_x = membrane_line(0, 0, 4, 0);
    EXPECT_EQ(FE_Init_Membrane_Beam(&along_x, &b, rig, 12289), 1);
    EXPECT_NEAR(b.axial[0], 20.0, 1e-14);
    EXPECT_NEAR(b.axial[2], 0.0, 1e-14);
    EXPECT_NEAR(b.axial_inverse[0], 0.05, 1e-15);
    EXPECT_NEAR(b.forces[0], 5.0, 1e-14);
    EXPECT_DOUBLE_EQ(b.rotation[1], 1.0 / 30.0);
    EXPECT_DOUBLE_EQ(b.rotation[2], 7.5);
    EXPECT_EQ(b.flags, 12289);
    const FE_MEMBRANE_LINE_ELEMENT along_y = membrane_line(0, 0, 0, 4);
    FE_Init_Membrane_Beam(&along_y, &b, rig, 12289);
    EXPECT_NEAR(b.axial[0], 0.0, 1e-12);
    EXPECT_NEAR(b.axial[2], 20.0, 1e-14);
    EXPECT_NEAR(b.axial_inverse[2], 0.05, 1e-15);
    const FE_MEMBRANE_LINE_ELEMENT point = membrane_line(1, 1, 1, 1);
    FE_Init_Membrane_Beam(&point, &b, rig, 12289);
    EXPECT_EQ(b.rotation[2], 0.0);
    EXPECT_EQ(b.rotation[3], 0.0);
    EXPECT_EQ(b.forces[0], 0.0);
}

TEST(FeMembraneLine, BeamStiffnessAndForces)
{
    // Along x: E A / L on ux, the Euler-Bernoulli beam E I / L^3 [12 6L -12 6L; ...] on (uy, theta).
    const double L = 3.0, EA = 20.0, EI = 30.0;
    const FE_MEMBRANE_LINE_ELEMENT e = membrane_line(1, 2, 1 + L, 2);
    double rig[2];
    const int flags = FE_Beam_Rigidities(rig, 1.0, EA, EI);
    FE_MEMBRANE_BEAM b;
    FE_Init_Membrane_Beam(&e, &b, rig, flags);
    double K[21];
    EXPECT_EQ(FE_Membrane_Beam_Stiffness(&e, &b, K), 1);
    const std::vector<double> k = fe_test::dense_from_packed(K, 6);
    EXPECT_NEAR(k[0], EA / L, 1e-13);
    EXPECT_NEAR(k[3], -EA / L, 1e-13);
    const int dof[4] = {1, 2, 4, 5};
    const double beam[4][4] = {{12, 6 * L, -12, 6 * L},
                               {6 * L, 4 * L * L, -6 * L, 2 * L * L},
                               {-12, -6 * L, 12, -6 * L},
                               {6 * L, 2 * L * L, -6 * L, 4 * L * L}};
    for (int a = 0; a < 4; ++a)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(k[dof[a] * 6 + dof[c]], EI / (L * L * L) * beam[a][c], 1e-12);
    EXPECT_NEAR(k[0 * 6 + 1], 0.0, 1e-14);

    // Inclined beam: rigid translation and rotation stay force-free.
    const FE_MEMBRANE_LINE_ELEMENT inc = membrane_line(0.5, 0.2, 2.9, 1.9);
    FE_Init_Membrane_Beam(&inc, &b, rig, flags);
    FE_Membrane_Beam_Stiffness(&inc, &b, K);
    const std::vector<double> ki = fe_test::dense_from_packed(K, 6);
    const double px[2] = {0.5, 2.9}, py[2] = {0.2, 1.9};
    std::vector<double> rot(6);
    for (int n = 0; n < 2; ++n) {
        rot[3 * n] = -py[n];
        rot[3 * n + 1] = px[n];
        rot[3 * n + 2] = 1.0;
    }
    EXPECT_LT(max_abs(fe_test::times(ki, rot)), 1e-12);
    EXPECT_EQ(fe_test::zero_eigenvalues(fe_test::eigenvalues(ki, 6)), 3);

    // Forces: a stretch delta gives N = E A delta / L along x at both ends; a pure bending mode
    // (theta1 = -phi, theta2 = phi) the constant moment 2 E I phi / L and no shear.
    double f[6];
    const double stretch[6] = {0, 0, 0, 0.3, 0, 0};
    EXPECT_EQ(FE_Membrane_Beam_Forces(&e, &b, stretch, 3, f, 3), 1);
    FE_Init_Membrane_Beam(&e, &b, rig, flags);
    FE_Membrane_Beam_Forces(&e, &b, stretch, 3, f, 3);
    EXPECT_NEAR(f[0], EA * 0.3 / L, 1e-13);
    EXPECT_NEAR(f[3], EA * 0.3 / L, 1e-13);
    EXPECT_NEAR(f[1], 0.0, 1e-14);
    EXPECT_NEAR(f[2], 0.0, 1e-14);
    const double phi = 0.01;
    const double bend[6] = {0, 0, -phi, 0, 0, phi};
    FE_Membrane_Beam_Forces(&e, &b, bend, 3, f, 3);
    EXPECT_NEAR(f[2], 2.0 * EI * phi / L, 1e-13);
    EXPECT_NEAR(f[5], 2.0 * EI * phi / L, 1e-13);
    EXPECT_NEAR(f[1], 0.0, 1e-14);
    // A moment rising along the beam: its difference over L comes back as shear on both ends.
    const double rising[6] = {0, 0, 0, 0, 0, phi}; // curvature 2 phi (3 xi - 1)/L along the beam
    FE_Membrane_Beam_Forces(&e, &b, rising, 3, f, 3);
    const double m1 = f[2], m2 = f[5];
    EXPECT_NEAR(m1, -2.0 * EI * phi / L, 1e-13);
    EXPECT_NEAR(m2, 4.0 * EI * phi / L, 1e-13);
    EXPECT_NEAR(f[1], -(m2 - m1) / L, 1e-13);
    EXPECT_NEAR(f[4], -(m2 - m1) / L, 1e-13);
    EXPECT_EQ(FE_Membrane_Beam_Forces(&e, &b, nullptr, 3, f, 3), 0);
}

TEST(FeMembraneLine, LineLoads)
{
    const double L = 2.5, q = 4.0, p = 3.0;
    const FE_MEMBRANE_LINE_ELEMENT e = membrane_line(0, 0, L, 0);
    double f[6];
    const double normal[6] = {0, q, 0, 0, q, 0};
    EXPECT_EQ(FE_Membrane_Line_Load(&e, normal, 3, f), 0);
    EXPECT_NEAR(f[0], 0.0, 1e-15);
    EXPECT_NEAR(f[1], q * L / 2, 1e-14);
    EXPECT_NEAR(f[2], q * L * L / 8, 1e-14);
    EXPECT_NEAR(f[3], 0.0, 1e-15);
    EXPECT_NEAR(f[4], q * L / 2, 1e-14);
    EXPECT_NEAR(f[5], -q * L * L / 8, 1e-14);
    const double tangential[6] = {p, 0, 0, p, 0, 0};
    FE_Membrane_Line_Load(&e, tangential, 3, f);
    EXPECT_NEAR(f[0], p * L / 2, 1e-14);
    EXPECT_NEAR(f[3], p * L / 2, 1e-14);
    EXPECT_NEAR(f[2], 0.0, 1e-15);
    EXPECT_NEAR(f[5], 0.0, 1e-15);
    // A moment load m per length: m L / 2 on each rotation.
    const double moment[6] = {0, 0, 2, 0, 0, 2};
    FE_Membrane_Line_Load(&e, moment, 3, f);
    EXPECT_NEAR(f[2], L, 1e-14);
    EXPECT_NEAR(f[5], L, 1e-14);
    // The same normal load on a line along y (normal = -x): (-q L/2, 0) with the moments.
    const FE_MEMBRANE_LINE_ELEMENT v = membrane_line(0, 0, 0, L);
    const double nx[6] = {-q, 0, 0, -q, 0, 0};
    FE_Membrane_Line_Load(&v, nx, 3, f);
    EXPECT_NEAR(f[0], -q * L / 2, 1e-14);
    EXPECT_NEAR(f[2], q * L * L / 8, 1e-14);
    const FE_MEMBRANE_LINE_ELEMENT z = membrane_line(1, 1, 1, 1);
    for (double &x : f)
        x = 9.0;
    EXPECT_EQ(FE_Membrane_Line_Load(&z, normal, 3, f), 0);
    for (double x : f)
        EXPECT_EQ(x, 0.0);
}
