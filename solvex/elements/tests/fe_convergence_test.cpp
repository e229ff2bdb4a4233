// Convergence of assembled structures against beam theory: a cantilever of drilling-freedom
// membrane triangles (end couple and end shear) and a plate strip in cylindrical bending of DKT
// and shear-deformable triangles. Each mesh is assembled with the small dense assembler of the
// tests and solved; the results approach the closed forms as the mesh is refined.
#include "solvex/elements/fe_membrane.h"
#include "solvex/elements/fe_plate.h"

#include "fe_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using fe_test::Assembly;

namespace {

// A rectangle [0, length] x [y0, y0 + height] cut into nx x ny cells, each into two
// counter-clockwise triangles; the diagonals alternate from cell to cell so that the mesh has no
// preferred direction. Node (i, j) is number i (ny + 1) + j.
struct Mesh
{
    int nx, ny;
    std::vector<double> x, y;
    std::vector<std::vector<int>> triangles;

    Mesh(int nx_, int ny_, double length, double y0, double height) : nx(nx_), ny(ny_)
    {
        for (int i = 0; i <= nx; ++i)
            for (int j = 0; j <= ny; ++j) {
                x.push_back(length * i / nx);
                y.push_back(y0 + height * j / ny);
            }
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                const int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1),
                          d = node(i, j + 1);
                if ((i + j) % 2 == 0) {
                    triangles.push_back({a, b, c});
                    triangles.push_back({a, c, d});
                } else {
                    triangles.push_back({a, b, d});
                    triangles.push_back({b, c, d});
                }
            }
    }
    int node(int i, int j) const { return i * (ny + 1) + j; }
    int nodes() const { return static_cast<int>(x.size()); }
};

// Cantilever of length L and depth h (unit thickness), clamped at x = 0 (ux = uy = 0 along the
// edge), loaded at x = L by edge tractions (tx(y), ty(y)) sampled at the nodes; returns the
// deflection uy of the centre of the free end.
template <class Traction>
double cantilever_tip(int nx, int ny, double L, double h, const double *D, Traction traction)
{
    const Mesh mesh(nx, ny, L, -h / 2, h);
    Assembly A(mesh.nodes());
    for (const std::vector<int> &t : mesh.triangles) {
        FE_MEMBRANE_TRI_ELEMENT e;
        const double c[6] = {mesh.x[t[0]], mesh.y[t[0]], mesh.x[t[1]],
                             mesh.y[t[1]], mesh.x[t[2]], mesh.y[t[2]]};
        EXPECT_EQ(FE_Init_Membrane_Tri3(&e, c, 2), 1);
        FE_MEMBRANE_MATERIAL m;
        FE_Init_Membrane_Material(&e, &m, D, 1);
        double K[45];
        EXPECT_EQ(FE_Membrane_Tri3_Stiffness_FF(&e, &m, K), 1);
        A.add_packed(K, t);
    }
    for (int j = 0; j < ny; ++j) {
        const int a = mesh.node(nx, j), b = mesh.node(nx, j + 1);
        FE_MEMBRANE_LINE_ELEMENT line;
        const double c[4] = {L, mesh.y[a], L, mesh.y[b]};
        FE_Init_Membrane_Line2(&line, c, 2);
        double q[6] = {0, 0, 0, 0, 0, 0};
        traction(mesh.y[a], q);
        traction(mesh.y[b], q + 3);
        double f[6];
        FE_Membrane_Line_Load(&line, q, 3, f);
        A.add_load(f, {a, b});
    }
    std::vector<bool> fixed(A.n, false);
    for (int j = 0; j <= ny; ++j)
        fixed[3 * mesh.node(0, j)] = fixed[3 * mesh.node(0, j) + 1] = true;
    std::vector<double> u(A.n, 0.0);
    A.solve(fixed, u);
    return u[3 * mesh.node(nx, ny / 2) + 1];
}

} // namespace

TEST(FeConvergence, MembraneCantileverApproachesBeamTheory)
{
    // Plane stress with nu = 0, E = 1000, L = 10, h = 1: I = 1/12.
    const double E = 1000.0, L = 10.0, h = 1.0, I = h * h * h / 12.0;
    double D[6];
    FE_Plane_Stress_Matrix(D, E, 0.0, 1.0);

    // End couple M by the bending stress sigma_xx = -M y / I. With nu = 0 the elastic solution
    // u = -M x y / (E I), v = M x^2 / (2 E I) meets the clamped edge exactly, so the tip
    // deflection tends to M L^2 / (2 E I) = 6 for M = 1.
    const double M = 1.0, couple_exact = M * L * L / (2 * E * I);
    auto couple = [&](double y, double *q) { q[0] = -M * y / I; };
    // End shear P by the parabolic shear stress 1.5 P / h (1 - 4 y^2 / h^2): beam theory with
    // shear, P L^3 / (3 E I) + P L / (k G A) with k = 5/6 and G = E / 2: 4 + 0.024 for P = 1.
    const double P = 1.0;
    const double shear_exact = P * L * L * L / (3 * E * I) + P * L / (5.0 / 6.0 * E / 2 * h);
    auto shear = [&](double y, double *q) { q[1] = 1.5 * P / h * (1 - 4 * y * y / (h * h)); };

    // Meshes of 2, 4 and 8 layers of square-ish cells. The triangle's error falls with the square
    // of the cell size, so each halving cuts it about four times, and the Richardson
    // extrapolation w + (w - w_coarse) / 3 of the two finest meshes meets beam theory.
    const int meshes[3][2] = {{10, 2}, {20, 4}, {40, 8}};
    double wc[3], ws[3];
    for (int k = 0; k < 3; ++k) {
        wc[k] = cantilever_tip(meshes[k][0], meshes[k][1], L, h, D, couple);
        ws[k] = cantilever_tip(meshes[k][0], meshes[k][1], L, h, D, shear);
    }
    for (int k = 0; k < 3; ++k) { // the meshes are too stiff: the deflections come from below
        EXPECT_LT(wc[k], couple_exact) << k;
        EXPECT_LT(ws[k], shear_exact) << k;
    }
    for (int k = 1; k < 3; ++k) {
        EXPECT_GT((couple_exact - wc[k - 1]) / (couple_exact - wc[k]), 3.5) << k;
        EXPECT_GT((shear_exact - ws[k - 1]) / (shear_exact - ws[k]), 3.5) << k;
    }
    EXPECT_NEAR(wc[2], couple_exact, 0.01 * couple_exact);
    EXPECT_NEAR(ws[2], shear_exact, 0.02 * shear_exact);
    EXPECT_NEAR(wc[2] + (wc[2] - wc[1]) / 3, couple_exact, 1e-3 * couple_exact);
    EXPECT_NEAR(ws[2] + (ws[2] - ws[1]) / 3, shear_exact, 1e-3 * shear_exact);
}

namespace {

// Plate strip of span a (x) and width b (y), simply supported at x = 0 and x = a (w = 0) and
// held in cylindrical bending (beta_y = 0 everywhere), under the uniform load q. Returns the
// deflection at midspan and fills the mean moment m_x of the corners at midspan.
double strip_midspan(bool dkt, int nx, int ny, double a, double b, const double *plate, double q,
                     double *m_mid)
{
    const Mesh mesh(nx, ny, a, 0.0, b);
    Assembly A(mesh.nodes());
    std::vector<FE_PLATE_TRI_ELEMENT> elements(mesh.triangles.size());
    std::vector<FE_PLATE_MATERIAL> materials(mesh.triangles.size());
    for (size_t k = 0; k < mesh.triangles.size(); ++k) {
        const std::vector<int> &t = mesh.triangles[k];
        const double c[6] = {mesh.x[t[0]], mesh.y[t[0]], mesh.x[t[1]],
                             mesh.y[t[1]], mesh.x[t[2]], mesh.y[t[2]]};
        EXPECT_EQ(dkt ? FE_Init_DKT_Plate_Tri3(&elements[k], c, 2)
                      : FE_Init_Shear_Plate_Tri3(&elements[k], c, 2),
                  1);
        FE_Set_Plate_Material(&elements[k], &materials[k], plate, 1);
        double K[45];
        EXPECT_EQ(FE_Plate_Tri3_Stiffness(&elements[k], &materials[k], K), 1);
        A.add_packed(K, t);
        const double loads[9] = {q, 0, 0, q, 0, 0, q, 0, 0};
        double f[9];
        FE_Plate_Tri3_Area_Load(&elements[k], loads, 3, f);
        A.add_load(f, t);
    }
    std::vector<bool> fixed(A.n, false);
    for (int n = 0; n < mesh.nodes(); ++n) {
        fixed[3 * n + 2] = true;
        if (mesh.x[n] == 0.0 || mesh.x[n] == a)
            fixed[3 * n] = true;
    }
    std::vector<double> u(A.n, 0.0);
    A.solve(fixed, u);

    double sum = 0.0;
    int count = 0;
    for (size_t k = 0; k < mesh.triangles.size(); ++k) {
        const std::vector<int> &t = mesh.triangles[k];
        double ue[9], out[15];
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 3; ++i)
                ue[3 * c + i] = u[3 * t[c] + i];
        FE_Plate_Tri3_Results(&elements[k], &materials[k], ue, 3, out, 5);
        for (int c = 0; c < 3; ++c)
            if (std::fabs(mesh.x[t[c]] - a / 2) < 1e-12) {
                sum += out[5 * c];
                ++count;
            }
    }
    *m_mid = sum / count;
    return u[3 * mesh.node(nx / 2, ny / 2)];
}

} // namespace

TEST(FeConvergence, PlateStripInCylindricalBending)
{
    // Span a = 4, width b = 1, q = 1, E = 10000, nu = 0.3. Beam theory of the strip with the
    // plate stiffness D = E t^3 / (12 (1 - nu^2)): w(a/2) = 5 q a^4 / (384 D), plus q a^2 / (8 S)
    // with the shear stiffness S = 5/6 G t of the plate matrix for the shear-deformable triangle;
    // m_x(a/2) = q a^2 / 8 = 2 for both.
    const double a = 4.0, b = 1.0, q = 1.0, E = 10000.0, nu = 0.3;
    const double m_exact = q * a * a / 8;
    struct Case
    {
        bool dkt;
        double t;
        double w_tolerance; // relative, on the mesh of 32 cells along the span
    };
    // DKT on a thin strip; the shear triangle on a thick one (a / t = 8) and on a thin one, where
    // it must not lock.
    const Case cases[] = {{true, 0.05, 1e-3}, {false, 0.5, 1e-3}, {false, 0.05, 1e-3}};
    for (const Case &c : cases) {
        double plate[9];
        FE_Plate_Matrix_Isotropic(plate, E, nu, c.t);
        const double Dk = E * c.t * c.t * c.t / (12 * (1 - nu * nu));
        const double S = 5.0 / 6.0 * E / (2 * (1 + nu)) * c.t;
        const double w_exact =
            5 * q * a * a * a * a / (384 * Dk) + (c.dkt ? 0.0 : q * a * a / (8 * S));
        double w[3], m[3];
        const int spans[3] = {8, 16, 32};
        for (int k = 0; k < 3; ++k)
            w[k] = strip_midspan(c.dkt, spans[k], 2, a, b, plate, q, &m[k]);
        for (int k = 1; k < 3; ++k) {
            EXPECT_LT(std::fabs(w[k] - w_exact), std::fabs(w[k - 1] - w_exact)) << c.dkt << k;
            EXPECT_LT(std::fabs(m[k] - m_exact), std::fabs(m[k - 1] - m_exact)) << c.dkt << k;
        }
        EXPECT_NEAR(w[2], w_exact, c.w_tolerance * w_exact) << c.dkt << " t " << c.t;
        EXPECT_NEAR(m[2], m_exact, 3e-3 * m_exact) << c.dkt << " t " << c.t;
    }
}
