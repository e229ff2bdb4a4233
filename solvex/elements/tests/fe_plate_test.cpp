// Plate elements: plate matrices, the DKT and shear-deformable triangles (rank, invariance,
// loads, results, constant-curvature patch tests) and the plate line elements (springs,
// supports, beams, line loads) against closed-form values.
#include "solvex/elements/fe_plate.h"
#include "solvex/elements/fe_membrane.h"

#include "fe_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using fe_test::Assembly;

namespace {

const double kPi = 3.14159265358979323846;

FE_PLATE_TRI_ELEMENT triangle(bool dkt, double x1, double y1, double x2, double y2, double x3,
                              double y3)
{
    FE_PLATE_TRI_ELEMENT e;
    const double c[6] = {x1, y1, x2, y2, x3, y3};
    EXPECT_EQ(dkt ? FE_Init_DKT_Plate_Tri3(&e, c, 2) : FE_Init_Shear_Plate_Tri3(&e, c, 2), 1);
    return e;
}

std::vector<double> stiffness(const FE_PLATE_TRI_ELEMENT &e, const double *plate,
                              FE_PLATE_MATERIAL *material = nullptr)
{
    FE_PLATE_MATERIAL local;
    FE_PLATE_MATERIAL *m = material != nullptr ? material : &local;
    FE_Set_Plate_Material(&e, m, plate, 1);
    double K[45];
    EXPECT_EQ(FE_Plate_Tri3_Stiffness(&e, m, K), 1);
    return fe_test::dense_from_packed(K, 9);
}

double max_abs(const std::vector<double> &v)
{
    double m = 0.0;
    for (double a : v)
        m = std::max(m, std::fabs(a));
    return m;
}

// An orthotropic plate matrix with shear, turned by 0.4 rad: no symmetry to hide behind.
std::vector<double> plate_matrix()
{
    std::vector<double> P(9);
    FE_Plate_Matrix_Orthotropic_Shear(P.data(), 11000.0, 4000.0, 0.3, 700.0, 0.4, 0.2, 60.0,
                                      45.0);
    return P;
}

const double kX[3] = {0.3, 2.2, 0.8}, kY[3] = {0.1, 0.6, 1.9};

} // namespace

TEST(FePlateMatrix, MaterialKinds)
{
    double P[9];
    EXPECT_EQ(FE_Plate_Matrix_Isotropic(P, 12.0, 0.0, 1.0), 1);
    const double iso[9] = {1, 0, 1, 0, 0, 0.5, 5, 0, 5};
    for (int k = 0; k < 9; ++k)
        EXPECT_DOUBLE_EQ(P[k], iso[k]) << k;
    // E = 10, nu = 0.25, t = 0.6: k = 10 * 0.216 / 12 / 0.9375 = 0.192.
    FE_Plate_Matrix_Isotropic(P, 10.0, 0.25, 0.6);
    EXPECT_DOUBLE_EQ(P[0], 0.192);
    EXPECT_DOUBLE_EQ(P[1], 0.048);
    EXPECT_DOUBLE_EQ(P[5], 0.072);
    EXPECT_DOUBLE_EQ(P[6], 0.6 * 10.0 * 5.0 / 12.0 / 1.25);
    EXPECT_EQ(FE_Plate_Matrix_Orthotropic(P, 12.0, 6.0, 0.0, 3.0, 0.0, 1.0), 2);
    const double ortho[9] = {1, 0, 0.5, 0, 0, 0.25, 2.5, 0, 2.5};
    for (int k = 0; k < 9; ++k)
        EXPECT_DOUBLE_EQ(P[k], ortho[k]) << k;
    EXPECT_EQ(FE_Plate_Matrix_Isotropic_Shear(P, 12.0, 0.0, 2.0, 3.0), 3);
    EXPECT_DOUBLE_EQ(P[0], 8.0);
    EXPECT_DOUBLE_EQ(P[6], 6.0);
    EXPECT_EQ(FE_Plate_Matrix_Orthotropic_Shear(P, 12.0, 6.0, 0.0, 3.0, kPi / 2, 1.0, 7.0, 9.0),
              4);
    EXPECT_NEAR(P[0], 0.5, 1e-15); // axes swapped by the quarter turn
    EXPECT_NEAR(P[2], 1.0, 1e-15);
    EXPECT_NEAR(P[6], 9.0, 1e-14);
    EXPECT_NEAR(P[8], 7.0, 1e-14);
    EXPECT_EQ(FE_Plate_Matrix_Isotropic(nullptr, 1, 0, 1), 0);
}

TEST(FePlateTriangle, RankNullSpaceAndCyclicInvariance)
{
    const std::vector<double> P = plate_matrix();
    for (bool dkt : {true, false}) {
        const FE_PLATE_TRI_ELEMENT e = triangle(dkt, kX[0], kY[0], kX[1], kY[1], kX[2], kY[2]);
        const std::vector<double> K = stiffness(e, P.data());
        EXPECT_EQ(fe_test::zero_eigenvalues(fe_test::eigenvalues(K, 9)), 3) << dkt;
        // Rigid motions: w = a + b x + c y with the slopes (b, c).
        for (int mode = 0; mode < 3; ++mode) {
            std::vector<double> v(9);
            for (int n = 0; n < 3; ++n) {
                const double b = mode == 1 ? 1.0 : 0.0, c = mode == 2 ? 1.0 : 0.0;
                v[3 * n] = (mode == 0 ? 1.0 : 0.0) + b * kX[n] + c * kY[n];
                v[3 * n + 1] = b;
                v[3 * n + 2] = c;
            }
            EXPECT_LT(max_abs(fe_test::times(K, v)), 1e-12 * max_abs(K)) << dkt << mode;
        }
        // Corners renumbered cyclically: the same element with its freedoms permuted.
        const FE_PLATE_TRI_ELEMENT r = triangle(dkt, kX[1], kY[1], kX[2], kY[2], kX[0], kY[0]);
        const std::vector<double> R = stiffness(r, P.data());
        for (int a = 0; a < 9; ++a)
            for (int b = 0; b < 9; ++b) {
                const int A = 3 * ((a / 3 + 1) % 3) + a % 3, B = 3 * ((b / 3 + 1) % 3) + b % 3;
                EXPECT_NEAR(R[a * 9 + b], K[A * 9 + B], 1e-12 * max_abs(K)) << dkt;
            }
    }
}

TEST(FePlateTriangle, ClockwiseOrFlatTrianglesAreRefused)
{
    const std::vector<double> P = plate_matrix();
    for (bool dkt : {true, false}) {
        for (const FE_PLATE_TRI_ELEMENT &bad :
             {triangle(dkt, 0, 0, 0, 1, 1, 0), triangle(dkt, 0, 0, 1, 1, 2, 2)}) {
            FE_PLATE_MATERIAL m;
            FE_Set_Plate_Material(&bad, &m, P.data(), 4);
            double K[45];
            for (double &v : K)
                v = 9.0;
            EXPECT_EQ(FE_Plate_Tri3_Stiffness(&bad, &m, K), 0);
            for (double v : K)
                EXPECT_EQ(v, 0.0);
            EXPECT_LE(FE_Tri_Orientation(&bad.geometry), 0);
        }
    }
}

TEST(FePlateTriangle, ElementLoads)
{
    // Constant q on a DKT triangle: q A / 3 on every w, q A / 24 (x_j + x_k - 2 x_i) on beta_x
    // of corner i and likewise with y on beta_y.
    const double q = 2.5;
    const FE_PLATE_TRI_ELEMENT e = triangle(true, kX[0], kY[0], kX[1], kY[1], kX[2], kY[2]);
    const double A = 0.5 * e.geometry.det;
    const double values[9] = {q, 0, 0, q, 0, 0, q, 0, 0};
    double f[9];
    EXPECT_EQ(FE_Plate_Tri3_Area_Load(&e, values, 3, f), 1);
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        EXPECT_NEAR(f[3 * i], q * A / 3.0, 1e-14);
        EXPECT_NEAR(f[3 * i + 1], q * A / 24.0 * (kX[j] + kX[k] - 2 * kX[i]), 1e-14);
        EXPECT_NEAR(f[3 * i + 2], q * A / 24.0 * (kY[j] + kY[k] - 2 * kY[i]), 1e-14);
    }
    // The whole triangle as partial area gives the same loads.
    const double whole[6] = {0, 0, 1, 0, 0, 1};
    double g[9];
    EXPECT_EQ(FE_Plate_Tri3_Subarea_Load(&e, whole, 2, values, 3, g), 1);
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(g[k], f[k], 1e-14);
    EXPECT_EQ(FE_Plate_Tri3_Subarea_Load(&e, nullptr, 2, values, 3, g), 0);

    // A uniform line load along the first edge of a triangle with that edge on the x axis: the
    // Hermite loads q L / 2 on w and +- q L^2 / 12 on beta_x of the edge's corners.
    const double L = 3.0;
    const FE_PLATE_TRI_ELEMENT t = triangle(true, 0, 0, L, 0, 0.5, 2.0);
    const double seg[4] = {0, 0, 1, 0};
    const double line[6] = {q, 0, 0, q, 0, 0};
    EXPECT_EQ(FE_Plate_Tri3_Subline_Load(&t, seg, 2, line, 3, f), 1);
    const double expected[9] = {q * L / 2, q * L * L / 12, 0, q * L / 2, -q * L * L / 12, 0,
                                0, 0, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(f[k], expected[k], 1e-13) << k;

    // A point load at a corner goes to that corner; moments to its slopes.
    const double corner[2] = {1, 0}, P[3] = {4, 1.5, -2};
    EXPECT_EQ(FE_Plate_Tri3_Point_Load(&e, corner, P, f), 1);
    const double at2[9] = {0, 0, 0, 4, 1.5, -2, 0, 0, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(f[k], at2[k], 1e-14) << k;
    // The shear plate's linked deflection field: a constant load still gives q A / 3 per corner.
    const FE_PLATE_TRI_ELEMENT s = triangle(false, kX[0], kY[0], kX[1], kY[1], kX[2], kY[2]);
    FE_Plate_Tri3_Area_Load(&s, values, 3, f);
    double total = 0.0;
    for (int i = 0; i < 3; ++i)
        total += f[3 * i];
    EXPECT_NEAR(total, q * A, 1e-13);
}

TEST(FePlateTriangle, LoadsDoTheWorkOfTheLoadOnQuadraticDeflections)
{
    // Both triangles reproduce a quadratic deflection w with the slopes beta = grad w exactly, so
    // for such freedoms u every consistent load f does the work of the load itself:
    // f . u = integral of (q w + m_x beta_x + m_y beta_y) over the loaded area, line or point.
    // The integrals are taken by rules exact for the cubic integrands: four points on triangles
    // (centroid -27/48, the points (0.6, 0.2, 0.2) 25/48), two Gauss points on segments.
    auto w = [](double x, double y) {
        return 0.3 - 0.2 * x + 0.45 * y + 0.35 * x * x - 0.25 * x * y + 0.15 * y * y;
    };
    auto bx = [](double x, double y) { return -0.2 + 0.7 * x - 0.25 * y; };
    auto by = [](double x, double y) { return 0.45 - 0.25 * x + 0.3 * y; };
    // Work density of a load (q, m_x, m_y) at (x, y).
    auto work = [&](const double *load, double x, double y) {
        return load[0] * w(x, y) + load[1] * bx(x, y) + load[2] * by(x, y);
    };
    // Global point and linear load at area coordinates (l2, l3) of corners c (x, y) with loads v.
    auto at = [](const double *c, const double *v, double l2, double l3, double *xy,
                 double *load) {
        const double l1 = 1 - l2 - l3;
        xy[0] = l1 * c[0] + l2 * c[2] + l3 * c[4];
        xy[1] = l1 * c[1] + l2 * c[3] + l3 * c[5];
        for (int k = 0; k < 3; ++k)
            load[k] = l1 * v[k] + l2 * v[3 + k] + l3 * v[6 + k];
    };
    auto triangle_work = [&](const double *c, const double *v) {
        const double area = 0.5 * ((c[2] - c[0]) * (c[5] - c[1]) - (c[4] - c[0]) * (c[3] - c[1]));
        const double pts[4][3] = {
            {1.0 / 3, 1.0 / 3, -27.0 / 48}, {0.2, 0.2, 25.0 / 48}, {0.6, 0.2, 25.0 / 48},
            {0.2, 0.6, 25.0 / 48}};
        double sum = 0.0;
        for (const auto &p : pts) {
            double xy[2], load[3];
            at(c, v, p[0], p[1], xy, load);
            sum += p[2] * work(load, xy[0], xy[1]);
        }
        return area * sum;
    };
    const double corners[6] = {kX[0], kY[0], kX[1], kY[1], kX[2], kY[2]};
    double u[9];
    for (int n = 0; n < 3; ++n) {
        u[3 * n] = w(kX[n], kY[n]);
        u[3 * n + 1] = bx(kX[n], kY[n]);
        u[3 * n + 2] = by(kX[n], kY[n]);
    }
    auto dot = [&](const double *f) {
        double s = 0.0;
        for (int k = 0; k < 9; ++k)
            s += f[k] * u[k];
        return s;
    };
    // Loads (q, m_x, m_y) at three points.
    const double loads[9] = {2.0, 0.4, -0.3, -1.0, 0.8, 0.5, 3.0, -0.6, 0.2};
    // A sub-triangle and a segment inside the element, in area coordinates.
    const double sub[6] = {0.1, 0.2, 0.7, 0.1, 0.2, 0.6};
    const double seg[4] = {0.2, 0.1, 0.5, 0.4};
    const double point[2] = {0.3, 0.25};
    for (bool dkt : {true, false}) {
        const FE_PLATE_TRI_ELEMENT e =
            triangle(dkt, kX[0], kY[0], kX[1], kY[1], kX[2], kY[2]);
        double f[9];
        ASSERT_EQ(FE_Plate_Tri3_Area_Load(&e, loads, 3, f), 1);
        EXPECT_NEAR(dot(f), triangle_work(corners, loads), 1e-13) << dkt;

        double sc[6], dummy[3];
        for (int k = 0; k < 3; ++k)
            at(corners, loads, sub[2 * k], sub[2 * k + 1], sc + 2 * k, dummy);
        ASSERT_EQ(FE_Plate_Tri3_Subarea_Load(&e, sub, 2, loads, 3, f), 1);
        EXPECT_NEAR(dot(f), triangle_work(sc, loads), 1e-13) << dkt;

        double a[2], b[2];
        at(corners, loads, seg[0], seg[1], a, dummy);
        at(corners, loads, seg[2], seg[3], b, dummy);
        const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
        double expected = 0.0;
        for (double g : {0.5 - 0.5 / std::sqrt(3.0), 0.5 + 0.5 / std::sqrt(3.0)}) {
            double load[3];
            for (int k = 0; k < 3; ++k)
                load[k] = (1 - g) * loads[k] + g * loads[3 + k];
            expected += 0.5 * length *
                        work(load, (1 - g) * a[0] + g * b[0], (1 - g) * a[1] + g * b[1]);
        }
        ASSERT_EQ(FE_Plate_Tri3_Subline_Load(&e, seg, 2, loads, 3, f), 1);
        EXPECT_NEAR(dot(f), expected, 1e-13) << dkt;

        double p[2];
        at(corners, loads, point[0], point[1], p, dummy);
        ASSERT_EQ(FE_Plate_Tri3_Point_Load(&e, point, loads, f), 1);
        EXPECT_NEAR(dot(f), work(loads, p[0], p[1]), 1e-13) << dkt;
    }
}

TEST(FePlateTriangle, ConstantCurvaturePatchTests)
{
    const auto &xs = fe_test::kPatchX;
    const auto &ys = fe_test::kPatchY;
    const auto &tris = fe_test::kPatchTriangles;
    const std::vector<double> P = plate_matrix();
    // w = 0.01 + 0.02 x - 0.03 y + (a x^2 + 2 b x y + c y^2)/2, beta = grad w.
    const double a = 0.004, b = -0.0015, c = 0.0025;
    auto exact = [&](int n, double *u) {
        const double x = xs[n], y = ys[n];
        u[0] = 0.01 + 0.02 * x - 0.03 * y + 0.5 * (a * x * x + 2 * b * x * y + c * y * y);
        u[1] = 0.02 + a * x + b * y;
        u[2] = -0.03 + b * x + c * y;
    };
    const double kappa[3] = {a, c, 2 * b};
    double m_exact[3];
    const double D[3][3] = {{P[0], P[1], P[3]}, {P[1], P[2], P[4]}, {P[3], P[4], P[5]}};
    for (int r = 0; r < 3; ++r)
        m_exact[r] = -(D[r][0] * kappa[0] + D[r][1] * kappa[1] + D[r][2] * kappa[2]);
    for (bool dkt : {true, false}) {
        Assembly A(6);
        FE_PLATE_TRI_ELEMENT elements[5];
        FE_PLATE_MATERIAL materials[5];
        for (int t = 0; t < 5; ++t) {
            elements[t] = triangle(dkt, xs[tris[t][0]], ys[tris[t][0]], xs[tris[t][1]],
                                   ys[tris[t][1]], xs[tris[t][2]], ys[tris[t][2]]);
            FE_Set_Plate_Material(&elements[t], &materials[t], P.data(), 4);
            double K[45];
            ASSERT_EQ(FE_Plate_Tri3_Stiffness(&elements[t], &materials[t], K), 1);
            A.add_packed(K, {tris[t][0], tris[t][1], tris[t][2]});
        }
        std::vector<double> ex(18);
        for (int n = 0; n < 6; ++n)
            exact(n, &ex[3 * n]);
        std::vector<bool> fixed(18, true);
        fixed[15] = fixed[16] = fixed[17] = false;
        std::vector<double> u = ex;
        u[15] = u[16] = u[17] = 0.0;
        A.solve(fixed, u);
        for (int k = 15; k < 18; ++k)
            EXPECT_NEAR(u[k], ex[k], 1e-12 * std::fabs(ex[k])) << dkt << " " << k;
        // Moments -D kappa at every corner of every element, no shear forces.
        for (int t = 0; t < 5; ++t) {
            double ue[9], out[15];
            for (int n = 0; n < 3; ++n)
                for (int k = 0; k < 3; ++k)
                    ue[3 * n + k] = u[3 * tris[t][n] + k];
            EXPECT_EQ(FE_Plate_Tri3_Results(&elements[t], &materials[t], ue, 3, out, 5), 1);
            for (int n = 0; n < 3; ++n) {
                for (int r = 0; r < 3; ++r)
                    EXPECT_NEAR(out[5 * n + r], m_exact[r], 1e-10 * std::fabs(m_exact[0]))
                        << dkt << " element " << t;
                EXPECT_NEAR(out[5 * n + 3], 0.0, 1e-9);
                EXPECT_NEAR(out[5 * n + 4], 0.0, 1e-9);
            }
        }
    }
}

TEST(FePlateTriangle, ResultsWithoutAMaterial)
{
    const std::vector<double> P = plate_matrix();
    const double u[9] = {0, 0.1, 0, 0.2, 0, 0.1, 0, 0, 0};
    // A shear triangle writes nothing.
    const FE_PLATE_TRI_ELEMENT s = triangle(false, 0, 0, 1, 0, 0, 1);
    double out[15];
    for (double &v : out)
        v = 9.0;
    EXPECT_EQ(FE_Plate_Tri3_Results(&s, nullptr, u, 3, out, 5), 1);
    for (double v : out)
        EXPECT_EQ(v, 9.0);
    // A DKT triangle takes the moments given in out: m_x = 2 x on the unit triangle gives
    // Q_x = 2.
    const FE_PLATE_TRI_ELEMENT d = triangle(true, 0, 0, 1, 0, 0, 1);
    double m[15] = {0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(FE_Plate_Tri3_Results(&d, nullptr, u, 3, m, 5), 1);
    for (int n = 0; n < 3; ++n) {
        EXPECT_DOUBLE_EQ(m[5 * n + 3], 2.0);
        EXPECT_DOUBLE_EQ(m[5 * n + 4], 0.0);
    }
    double q[6];
    const double given[9] = {0, 0, 0, 0, 0, 0, 0, 3, 0}; // m_y = 3 y
    EXPECT_EQ(FE_Plate_Tri3_Shear_From_Moments(&d, given, 3, q, 2), 1);
    EXPECT_DOUBLE_EQ(q[0], 0.0);
    EXPECT_DOUBLE_EQ(q[1], 3.0);
    EXPECT_EQ(FE_Plate_Tri3_Results(&d, nullptr, nullptr, 3, m, 5), 0);
}

// --- line elements ---

namespace {

FE_PLATE_LINE_ELEMENT plate_line(double x1, double y1, double x2, double y2)
{
    FE_PLATE_LINE_ELEMENT e;
    const double c[4] = {x1, y1, x2, y2};
    EXPECT_EQ(FE_Init_Plate_Line2(&e, c, 2), 1);
    return e;
}

} // namespace

TEST(FePlateLine, SpringTensorFlags)
{
    FE_Set_Plate_Rigid_Thresholds(nullptr);
    FE_PLATE_SPRING_TENSOR t;
    const double rigid = 1.0e8;
    EXPECT_EQ(FE_Spring_Tensor_Plate(&t, &rigid, nullptr, 0.0), 0x11001);
    EXPECT_EQ(t.k_w, 1.0e8);
    EXPECT_EQ(t.k11, 0.0);
    EXPECT_EQ(t.k22, 0.0);
    const double zero = 0.0, pair[2] = {2.0, 5.0};
    EXPECT_EQ(FE_Spring_Tensor_Plate(&t, &zero, pair, 0.0), 0x3001);
    EXPECT_EQ(t.k_w, 0.0);
    EXPECT_EQ(t.k11, 5.0);
    EXPECT_EQ(t.k12, 0.0);
    EXPECT_EQ(t.k22, 2.0);
    const double across[2] = {1.0e8, 0.0};
    const int f = FE_Spring_Tensor_Plate(&t, nullptr, across, 0.0);
    EXPECT_EQ(f, 0x1 | 0x1000 | 0x2000 | 0x20000);
    const double along[2] = {0.0, 9.9e6};
    EXPECT_EQ(FE_Spring_Tensor_Plate(&t, nullptr, along, 0.0), 0x3001);
    EXPECT_EQ(FE_Spring_Tensor_Plate(&t, nullptr, nullptr, 0.0), 1);
    EXPECT_EQ(FE_Spring_Tensor_Plate(nullptr, &rigid, nullptr, 0.0), 0);
    double th[3];
    EXPECT_EQ(FE_Get_Plate_Rigid_Thresholds(th), 1);
    EXPECT_EQ(th[1], 1.0e7);
    const double low[3] = {1, 1, 1};
    FE_Set_Plate_Rigid_Thresholds(low);
    EXPECT_EQ(FE_Spring_Tensor_Plate(&t, &zero, pair, 0.0), 0x23001);
    FE_Set_Plate_Rigid_Thresholds(nullptr);
    FE_Get_Plate_Rigid_Thresholds(th);
    EXPECT_EQ(th[2], 1.0e8);
}

TEST(FePlateLine, SupportStiffnessAndReactions)
{
    const FE_PLATE_LINE_ELEMENT e = plate_line(0, 0, 2, 0);
    // Rigid deflection with k_w = 12: reactions -7 and -5 for w1 = 1, w2 = 0.
    FE_PLATE_SPRING_TENSOR t;
    const double kw = 12.0;
    FE_Set_Plate_Rigid_Thresholds(nullptr);
    const double thresholds[3] = {10.0, 1.0e7, 1.0e8};
    FE_Set_Plate_Rigid_Thresholds(thresholds);
    const int flags = FE_Spring_Tensor_Plate(&t, &kw, nullptr, 0.0);
    FE_Set_Plate_Rigid_Thresholds(nullptr);
    EXPECT_EQ(flags, 0x11001);
    FE_PLATE_SUPPORT s;
    EXPECT_EQ(FE_Init_Plate_Support(&e, &s, &t, flags), 1);
    const double u[6] = {1, 0.3, -0.2, 0, 0.1, 0.4};
    double r[6];
    EXPECT_EQ(FE_Plate_Support_Reactions(&e, &s, u, 3, r, 3), 1);
    EXPECT_DOUBLE_EQ(r[0], -7.0);
    EXPECT_DOUBLE_EQ(r[3], -5.0);
    EXPECT_EQ(r[1], 0.0);
    EXPECT_EQ(r[5], 0.0);
    // Its stiffness: k L (1/3, 1/6, 1/3) on the deflections only.
    double K[21];
    EXPECT_EQ(FE_Plate_Line_Support_Stiffness_Guarded(&e, &s, K), 1);
    std::vector<double> k = fe_test::dense_from_packed(K, 6);
    EXPECT_DOUBLE_EQ(k[0], 8.0);
    EXPECT_DOUBLE_EQ(k[3], 4.0);
    EXPECT_DOUBLE_EQ(k[3 * 6 + 3], 8.0);
    EXPECT_EQ(k[1 * 6 + 1], 0.0);
    EXPECT_EQ(FE_Plate_Line_Support_Stiffness_Guarded(&e, nullptr, K), 0);

    // Rigid slope springs along a line at 90 degrees: the tensor (r2 along, r1 across) turned
    // into global axes, half of K L on each end; reactions -K (7 b1 + 5 b2)/12 and
    // -K (5 b1 + 7 b2)/12.
    const FE_PLATE_LINE_ELEMENT v = plate_line(0, 0, 0, 2);
    const double rot[2] = {3.0e8, 6.0}; // across (about the line's axis), along
    const int rf = FE_Spring_Tensor_Plate(&t, nullptr, rot, 0.0);
    EXPECT_TRUE(rf & 0x20000);
    FE_Init_Plate_Support(&v, &s, &t, rf);
    EXPECT_NEAR(s.K[0], 3.0e8, 1e-6); // across the vertical line is x
    EXPECT_NEAR(s.K[3], 6.0, 1e-6);
    FE_Plate_Line_Support_Stiffness(&v, &s, K);
    k = fe_test::dense_from_packed(K, 6);
    EXPECT_NEAR(k[1 * 6 + 1], 3.0e8, 1e-6);
    EXPECT_NEAR(k[2 * 6 + 2], 6.0, 1e-6);
    EXPECT_EQ(k[1 * 6 + 4], 0.0);
    const double b[6] = {0, 1e-9, 0.5, 0, 0, 0.1};
    FE_Plate_Support_Reactions(&v, &s, b, 3, r, 3);
    EXPECT_NEAR(r[1], -s.K[0] * 7e-9 / 12, 1e-6);
    EXPECT_NEAR(r[2], -6.0 * (7 * 0.5 + 5 * 0.1) / 12, 1e-6);
    EXPECT_NEAR(r[5], -6.0 * (5 * 0.5 + 7 * 0.1) / 12, 1e-6);
    EXPECT_EQ(r[0], 0.0); // the rotational pair sets 0x1000 with k_w = 0

    // Consistent slope springs: minus K times the slopes at each end.
    FE_PLATE_SUPPORT soft = {0.0, {2, 0, 0, 3}, 0x3001};
    FE_Plate_Support_Reactions(&e, &soft, u, 3, r, 3);
    EXPECT_NEAR(r[1], -0.6, 1e-15);
    EXPECT_NEAR(r[2], 0.6, 1e-15);
    EXPECT_NEAR(r[5], -1.2, 1e-15);
    EXPECT_NEAR(r[0], 0.0, 1e-15);

    // Spring line: -K6 coupling, K6 on both sides; results from the relative freedoms.
    double K12[78], K6[21];
    FE_PLATE_SUPPORT spring = {5.0, {2, 0, 0, 3}, 0x3001};
    FE_Plate_Line_Support_Stiffness(&e, &spring, K6);
    EXPECT_EQ(FE_Plate_Spring_Line_Stiffness(&e, &spring, K12), 1);
    const std::vector<double> k6 = fe_test::dense_from_packed(K6, 6);
    const std::vector<double> k12 = fe_test::dense_from_packed(K12, 12);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(k12[i * 12 + j], ((i < 6) == (j < 6) ? 1 : -1) * k6[(i % 6) * 6 + j % 6]);
    double four[12] = {1, 0.1, 0.2, 2, 0.3, 0.4, 1, 0.1, 0.2, 2, 0.3, 0.4};
    double sr[6];
    EXPECT_EQ(FE_Plate_Spring_Line_Results(&e, &spring, four, 3, sr, 3), 1);
    for (double x : sr)
        EXPECT_NEAR(x, 0.0, 1e-15);
    four[6] += 0.5; // the joined side 0.5 higher along the line (slope 0 stays consistent)
    four[9] += 0.5;
    FE_Plate_Spring_Line_Results(&e, &spring, four, 3, sr, 3);
    EXPECT_NEAR(sr[0], -2.5, 1e-14);
    EXPECT_NEAR(sr[3], -2.5, 1e-14);
}

TEST(FePlateLine, BeamStiffnessResultsAndLoads)
{
    double rig[4];
    EXPECT_EQ(FE_Plate_Beam_Rigidities(rig, 2.0, 3.0, -4.0, 5.0), 1);
    EXPECT_EQ(rig[0], -8.0);
    EXPECT_EQ(rig[1], 0.0);
    EXPECT_EQ(rig[2], 15.0);
    EXPECT_EQ(rig[3], 6.0);
    EXPECT_EQ(FE_Plate_Beam_Rigidities(nullptr, 1, 1, 1, 1), 0);

    // A beam along y: bending E I on (w, beta_y) as the Hermite beam, torsion G J on beta_x.
    const double L = 2.0, EI = 30.0, GJ = 4.0;
    const FE_PLATE_LINE_ELEMENT v = plate_line(1, 0, 1, L);
    const double tensor[4] = {EI, 0.0, GJ, 1.0};
    FE_PLATE_BEAM_SECTION section;
    EXPECT_EQ(FE_Init_Plate_Beam(&v, &section, tensor, 7), 1);
    EXPECT_EQ(section.kind, 7);
    double K[21];
    EXPECT_EQ(FE_Plate_Beam_Stiffness(&v, &section, K), 1);
    const std::vector<double> k = fe_test::dense_from_packed(K, 6);
    const int dof[4] = {0, 2, 3, 5};
    const double beam[4][4] = {{12, 6 * L, -12, 6 * L},
                               {6 * L, 4 * L * L, -6 * L, 2 * L * L},
                               {-12, -6 * L, 12, -6 * L},
                               {6 * L, 2 * L * L, -6 * L, 4 * L * L}};
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            EXPECT_NEAR(k[dof[a] * 6 + dof[b]], EI / (L * L * L) * beam[a][b], 1e-12);
    EXPECT_NEAR(k[1 * 6 + 1], GJ / L, 1e-12);
    EXPECT_NEAR(k[1 * 6 + 4], -GJ / L, 1e-12);
    EXPECT_NEAR(k[0 * 6 + 1], 0.0, 1e-12);

    // Results of w = x^3 on a beam along x: moments -E I w'' (0 and -6 E I L), shear their
    // difference over L.
    const FE_PLATE_LINE_ELEMENT h = plate_line(0, 0, L, 0);
    FE_Init_Plate_Beam(&h, &section, tensor, 1);
    const double u[6] = {0, 0, 0, L * L * L, 3 * L * L, 0};
    double out[6];
    EXPECT_EQ(FE_Plate_Beam_Results(&h, &section, u, 3, out, 3), 1);
    EXPECT_NEAR(out[1], 0.0, 1e-12);
    EXPECT_NEAR(out[4], -6.0 * EI * L, 1e-11);
    EXPECT_NEAR(out[2], 0.0, 1e-12);
    EXPECT_NEAR(out[0], -6.0 * EI, 1e-11);
    EXPECT_NEAR(out[3], -6.0 * EI, 1e-11);

    // Uniform line load q: q L / 2 and +- q L^2 / 12 on the slope along the line.
    const double q = 3.0;
    const double loads[6] = {q, 0, 0, q, 0, 0};
    double f[6];
    EXPECT_EQ(FE_Plate_Line2_Load(&h, loads, 3, f), 1);
    const double expected[6] = {q * L / 2, q * L * L / 12, 0, q * L / 2, -q * L * L / 12, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(f[i], expected[i], 1e-13) << i;
    // A uniform twisting moment load on beta_y (across a line along x, linear field): m L / 2.
    const double twist[6] = {0, 0, 2, 0, 0, 2};
    FE_Plate_Line2_Load(&h, twist, 3, f);
    EXPECT_NEAR(f[2], L, 1e-14);
    EXPECT_NEAR(f[5], L, 1e-14);
    EXPECT_NEAR(f[0], 0.0, 1e-14);

    // Turning results: on a line along x, (w, beta_x, beta_y) becomes (w, beta_y, -beta_x).
    double vec[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(FE_Rotate_Plate_Line_Vectors(&h, vec, 3, 2), 1);
    EXPECT_EQ(vec[0], 1.0);
    EXPECT_NEAR(vec[1], 3.0, 1e-15);
    EXPECT_NEAR(vec[2], -2.0, 1e-15);
    EXPECT_NEAR(vec[4], 6.0, 1e-15);
    EXPECT_NEAR(vec[5], -5.0, 1e-15);
    // A zero-length line is set up and gives zero stiffness.
    const FE_PLATE_LINE_ELEMENT z = plate_line(1, 1, 1, 1);
    FE_Init_Plate_Beam(&z, &section, tensor, 1);
    FE_Plate_Beam_Stiffness(&z, &section, K);
    for (double x : K)
        EXPECT_EQ(x, 0.0);
}
