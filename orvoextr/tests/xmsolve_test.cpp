// Section solvers on cross-section masks, checked against closed forms: the elastic strain state
// of a rectangle (eps0 = N/(E·A), kappa = M/(E·I)), the interaction of N and M of a plastic
// rectangle ((N/N_pl)² + M/M_pl = 1) and the plateau of a concrete rectangle in compression.
#include <cmath>
#include <cstring>

#include "orvoextr/hybrjex.h"
#include "orvoextr/tests/xmfixture.h"
#include "orvoextr/xmeval.h"
#include "orvoextr/xmlaw.h"
#include "orvoextr/xmsolve.h"

namespace {

const double pi = 3.14159265358979323846;

using MasqueSolveTest = MasqueFixture;

// Rectangle b 0.1 (y) × h 0.2 (z), centred, of a bilinear steel line (E 210000, f 235 N/mm²):
// A 0.02 m², I_y 6.6667e-5 m⁴, N_pl 4700 kN, M_pl,y = f·b·h²/4 = 235 kNm.
XMasque *steel_rectangle(double eu = 150) {
    XMasque *m = Create_Masque(1, 0);
    XMasque_Params p;
    Make_Bilinear_Line_Params(210000, 235, eu, 0, &p);
    rect(m, line(m, 2, p), -0.05, 0.05, -0.1, 0.1);
    return m;
}

XMasque_Strain_Solution preset() {
    XMasque_Strain_Solution s;
    memset(&s, 0, sizeof s);
    s.status = 1;
    return s;
}

// ---------------------------------------------------------------- common machinery

TEST_F(MasqueSolveTest, TargetBasis) {
    XMasque_Solve_Context c;
    memset(&c, 0, sizeof c);
    struct Case {
        double t[4];
        int pivot;
        double u[4], b1[4], b2[4], b3[4];
    } cases[] = {
        {{0, 0, 0, 0}, 1, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}, {0, 1, 0, 0}},
        {{0.6, 0.8, 0, 0}, 2, {0.6, 0.8, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}, {0.8, -0.6, 0, 0}},
        // a tie goes to the higher axis
        {{0, 0, 3, -3}, 4, {0, 0, 0.5 * sqrt(2.0), -0.5 * sqrt(2.0)}, {0, 0, 0.5 * sqrt(2.0), 0.5 * sqrt(2.0)},
         {0, 1, 0, 0}, {1, 0, 0, 0}},
    };
    for (const Case &k : cases) {
        c.basis_valid = 0;
        EXPECT_EQ(k.pivot, Build_Target_Basis(&c, k.t));
        EXPECT_EQ(1, c.basis_valid);
        for (int i = 0; i < 4; i++) {
            EXPECT_NEAR(k.u[i], c.u[i], 1e-15);
            EXPECT_NEAR(k.b1[i], c.b1[i], 1e-15);
            EXPECT_NEAR(k.b2[i], c.b2[i], 1e-15);
            EXPECT_NEAR(k.b3[i], c.b3[i], 1e-15);
        }
    }
    // NULL: the context's own target
    c.target[0] = 0.0;
    c.target[2] = -2.0;
    EXPECT_EQ(3, Build_Target_Basis(&c, nullptr));
    EXPECT_DOUBLE_EQ(-1.0, c.u[2]);
}

TEST_F(MasqueSolveTest, CapacityNormsAndReferencePoint) {
    // the plain rectangle: plastic centroid at the centre, N_pl 4700, M_pl,y 235, M_pl,z 117.5
    XMasque *m = steel_rectangle();
    double load[4] = {-1000, 100, 0, 0}, out[4], yr = 9, zr = 9;
    ASSERT_EQ(1, Calc_Capacity_Norms(m, load, out, 1.0, &yr, &zr));
    EXPECT_NEAR(0, yr, 1e-12);
    EXPECT_NEAR(0, zr, 1e-12);
    EXPECT_NEAR(4700, out[0], 1e-6);
    // the probes at t 12 stay below the plastic moments M_pl,y 235 and M_pl,z 117.5
    EXPECT_GT(out[1], 0.9 * 235);
    EXPECT_LE(out[1], 235 + 1e-9);
    EXPECT_GT(out[2], 0.9 * 117.5);
    EXPECT_LE(out[2], 117.5 + 1e-9);
    EXPECT_EQ(0, out[3]);
    Free_Masque(m);

    // a second rectangle 0.1 × 0.1 of a weaker steel above: the plastic centroid moves up to
    // z = (4700·0 + 0.01·100000·0.15)/(4700 + 1000) ... the uniform strain's normal force acts there
    m = steel_rectangle();
    XMasque_Params p;
    Make_Bilinear_Line_Params(210000, 100, 150, 0, &p);
    rect(m, line(m, 2, p), -0.05, 0.05, 0.1, 0.2);
    ASSERT_EQ(1, Calc_Capacity_Norms(m, load, out, 1.0, &yr, &zr));
    EXPECT_NEAR(0, yr, 1e-12);
    EXPECT_NEAR(1000 * 0.15 / 5700, zr, 1e-9);
    EXPECT_NEAR(5700, out[0], 1e-6);
    Free_Masque(m);

    // a uniform limit strain with no normal force against its moments keeps (0, 0)
    m = Create_Masque(1, 0);
    XMasque_Params q;
    Make_Bilinear_Line_Params(210000, 235, 150, 0, &q);
    XMasque_Line *l = line(m, 2, q);
    rect(m, l, 1, 2, 1, 2);
    area(m, l, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}); // the same rectangle, counter-clockwise
    ASSERT_EQ(1, Calc_Capacity_Norms(m, load, out, 1.0, &yr, &zr));
    EXPECT_EQ(0, yr);
    EXPECT_EQ(0, zr);
    Free_Masque(m);

    EXPECT_EQ(0, Calc_Capacity_Norms(nullptr, load, out, 1.0, &yr, &zr));
}

// ---------------------------------------------------------------- strain for given resultants

TEST_F(MasqueSolveTest, ElasticRectangleStrainForGivenResultants) {
    XMasque *m = steel_rectangle();
    const double E = 210000, A = 0.02, I = 0.1 * 0.008 / 12;
    struct Case {
        double t[4];
        double eps0, phi, kappa;
    } cases[] = {
        {{100, 10, 0, 0}, 100 / (E * A), pi / 2, 10 / (E * I)},         // 0.0238095, 0.714286
        {{-100, -10, 0, 0}, -100 / (E * A), 3 * pi / 2, 10 / (E * I)},
        {{0, 0, 5, 0}, 0, pi, 5 / (E * 0.2 * 0.001 / 12)},              // Mz > 0: strain grows to −y
        {{50, 0, 0, 7}, 50 / (E * A), 0, 0},                            // B ignored without planes
    };
    for (const Case &k : cases) {
        XMasque_Strain_Solution s = preset();
        XMasque_Solve_Control control = {1e-10, 100};
        ASSERT_EQ(1, Solve_Masque_Strain(m, k.t, &control, 1.0, &s, 0)) << k.t[0];
        EXPECT_EQ(0, s.status);
        EXPECT_NEAR(k.eps0, s.strain.eps0, 1e-8 * (1 + fabs(k.eps0)));
        EXPECT_NEAR(k.kappa, s.strain.kappa, 1e-8 * (1 + k.kappa));
        if (k.kappa > 0) {
            EXPECT_NEAR(k.phi, s.strain.phi, 1e-8);
        }
        EXPECT_EQ(0, s.strain.scale);
        EXPECT_LE(s.residual, 1e-10);
        EXPECT_GE(s.strain.phi, 0.0);
        EXPECT_LT(s.strain.phi, 2 * pi);
    }
    XMasque_Strain g;
    double t[4] = {100, 10, 0, 0};
    ASSERT_EQ(1, Get_Masque_Strain(m, t, &g));
    EXPECT_NEAR(0.0238095, g.eps0, 1e-6);
    EXPECT_NEAR(0.714286, g.kappa, 1e-6);

    // a load equal to the resultants of the start stops at the first evaluation
    XMasque_Strain_Solution s = preset();
    s.strain = {0.4, 0.1, 0.3, 0};
    double r[4];
    ASSERT_EQ(1, Eval_Masque_Resultants(m, &s.strain, 1.0, r));
    Reset_Solve_Counters();
    Set_Solve_Counting(1);
    ASSERT_EQ(1, Solve_Masque_Strain(m, r, nullptr, 1.0, &s, 1));
    long nr, nj;
    Get_Solve_Counters(&nr, &nj);
    EXPECT_EQ(1, nr);
    EXPECT_EQ(0, nj);
    EXPECT_EQ(0, s.status);
    EXPECT_EQ(0, s.residual);
    EXPECT_EQ(1, Set_Solve_Counting(0));

    // beyond N_pl no state exists: failure with the solver's status, the last state finite
    s = preset();
    double over[4] = {6000, 0, 0, 0};
    EXPECT_EQ(0, Solve_Masque_Strain(m, over, nullptr, 1.0, &s, 0));
    EXPECT_GT(s.status, 0);
    EXPECT_TRUE(std::isfinite(s.strain.eps0) && std::isfinite(s.residual));

    // missing pieces
    s = preset();
    EXPECT_EQ(0, Solve_Masque_Strain(nullptr, t, nullptr, 1.0, &s, 0));
    EXPECT_EQ(0, Solve_Masque_Strain(m, t, nullptr, 1.0, nullptr, 0));
    EXPECT_EQ(1, s.status);
    Free_Masque(m);
}

TEST_F(MasqueSolveTest, ScalesAndEstimate) {
    // no material: every stiffness is zero, the scales stay 1 and the start curvature is 1
    XMasque *m = Create_Masque(1, 0);
    XMasque_Solve_Context c;
    memset(&c, 0, sizeof c);
    c.mask = m;
    double zero[4] = {0, 0, 0, 0};
    Calc_Solve_Scales(&c, zero);
    EXPECT_EQ(1, c.sN);
    EXPECT_EQ(1, c.sM);
    EXPECT_EQ(1, c.sB);
    double t[4] = {0, 2, 0, 0};
    Calc_Solve_Scales(&c, t); // v = 4: each scale 1/2
    EXPECT_EQ(0.5, c.sN);
    EXPECT_EQ(0.5, c.sM);
    XMasque_Strain_Solution s = preset();
    Estimate_Masque_Strain(m, t, &s);
    EXPECT_EQ(1, s.strain.kappa);
    EXPECT_NEAR(pi / 2, s.strain.phi, 1e-15);
    EXPECT_EQ(-1e-4, s.strain.eps0);
    Free_Masque(m);

    // the rectangle: the scaled target has unit length in the energy norm; the estimate bends
    // about the moment's axis with 0.01 of the inverse radius of gyration and keeps −1e-4 at
    // the centroid, shifted by the mean pre-strain of the lines
    m = steel_rectangle();
    c.mask = m;
    double load[4] = {100, 10, 0, 0};
    Calc_Solve_Scales(&c, load);
    const double A = 0.02, I1 = 0.1 * 0.008 / 12, I2 = 0.2 * 0.001 / 12;
    double hM = 1 / sqrt(I1 * I1 + I2 * I2);
    double v = 100 * 100 / A + hM * 100;
    EXPECT_NEAR(sqrt(1 / A / v), c.sN, 1e-12);
    EXPECT_NEAR(sqrt(hM / v), c.sM, 1e-12);
    XMasque_Line *l = (XMasque_Line *)Get_PtrArr_Item(m->lines, 0);
    l->params.epsV = -0.4;
    ASSERT_EQ(1, Estimate_Masque_Strain(m, load, &s));
    EXPECT_NEAR(pi / 2, s.strain.phi, 1e-12);
    EXPECT_NEAR(0.01 / sqrt(sqrt(I1 * I1 + I2 * I2) / A), s.strain.kappa, 1e-12);
    EXPECT_NEAR(0.4 - 1e-4, s.strain.eps0, 1e-12);
    double mz[4] = {0, 0, 3, 0};
    ASSERT_EQ(1, Estimate_Masque_Strain(m, mz, &s));
    EXPECT_NEAR(pi, s.strain.phi, 1e-12);
    Free_Masque(m);
}

} // namespace
