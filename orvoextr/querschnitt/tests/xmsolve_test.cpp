// Section solvers on cross-section masks, checked against closed forms: the elastic strain state
// of a rectangle (eps0 = N/(E·A), kappa = M/(E·I)), the interaction of N and M of a plastic
// rectangle ((N/N_pl)² + M/M_pl = 1) and the plateau of a concrete rectangle in compression.
#include <cmath>
#include <cstring>

#include "orvoextr/querschnitt/hybrjex.h"
#include "orvoextr/querschnitt/tests/xmfixture.h"
#include "orvoextr/querschnitt/xmeval.h"
#include "orvoextr/querschnitt/xmlaw.h"
#include "orvoextr/querschnitt/xmlimit.h"
#include "orvoextr/querschnitt/xmresult.h"
#include "orvoextr/querschnitt/xmsolve.h"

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

// "C30/37" 0.3 (y) × 0.5 (z) with two bars of "BSt 500 S" of 10 cm² each near both faces.
XMasque *rc_rectangle() {
    XMasque *m = Create_Masque(1, 0);
    XMasque_Line *c = Clone_Masque_Line(Find_Predefined_Line("C30/37"));
    XMasque_Line *s = Clone_Masque_Line(Find_Predefined_Line("BSt 500 S"));
    Add_Masque_Line(m, c);
    Add_Masque_Line(m, s);
    rect(m, c, -0.15, 0.15, -0.25, 0.25);
    bar(m, s, 0, -0.2, 0.002);
    bar(m, s, 0, 0.2, 0.002);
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

// ---------------------------------------------------------------- ultimate load factor

XMasque_Capacity capacity_preset() {
    XMasque_Capacity q;
    memset(&q, 0, sizeof q);
    q.status = 1;
    return q;
}

TEST_F(MasqueSolveTest, PlasticRectangleUltimateLoadFactor) {
    // (λN/N_pl)² + λM/M_pl = 1 with N_pl 4700, M_pl 235: λ = 1.9468 for (−1000, 100)
    XMasque *m = steel_rectangle();
    const double a = 1000.0 * 1000 / (4700.0 * 4700), b = 100.0 / 235;
    const double lambda = (-b + sqrt(b * b + 4 * a)) / (2 * a);
    ASSERT_NEAR(1.9468, lambda, 1e-4);
    struct Case {
        double load[4];
        double factor;
    } cases[] = {
        {{-1000, 100, 0, 0}, lambda},
        {{-0.1, 0.01, 0, 0}, lambda * 1e4},                 // scaled up, scaled back
        {{-1000 * lambda, 100 * lambda, 0, 0}, 1.0},        // at its capacity
        {{0, 0, -50, 0}, 117.5 / 50},                       // M_pl,z = f·h·b²/4
        {{-2350, 0, 0, 0}, 2.0},                            // pure compression
    };
    for (const Case &k : cases) {
        XMasque_Capacity q = capacity_preset();
        ASSERT_EQ(1, Get_Masque_Capacity(m, k.load, 1.0, nullptr, &q, 0)) << k.load[0];
        EXPECT_NEAR(k.factor, q.load_factor, 1e-3 * k.factor) << k.load[0];
        EXPECT_EQ(0, q.status);
        EXPECT_NEAR(1.0, q.utilisation, 1e-3);
        EXPECT_GT(q.iterations, 0);
        EXPECT_GE(q.strain.phi, 0.0);
        EXPECT_LT(q.strain.phi, 2 * pi);
        // the resultants reported are those of the strain state and lie along the load
        double r[4];
        Eval_Masque_Resultants(m, &q.strain, 1.0, r);
        EXPECT_NEAR(r[0], q.N, 1e-9 * (1 + fabs(r[0])));
        EXPECT_NEAR(k.factor * k.load[0], q.N, 2e-3 * (1 + fabs(q.N)));
        EXPECT_NEAR(k.factor * k.load[1], q.My, 2e-3 * (1 + fabs(q.My)));
    }
    EXPECT_EQ(1.0, Get_Masque_Utilisation_Target());

    // a zero load: the resultant turns to the N axis and the capped factor comes back scaled
    XMasque_Capacity q = capacity_preset();
    double zero[4] = {0, 0, 0, 0};
    Get_Masque_Capacity(m, zero, 1.0, nullptr, &q, 0);
    EXPECT_EQ(1e16, q.load_factor);

    // missing pieces leave the record as preset
    q = capacity_preset();
    EXPECT_EQ(0, Get_Masque_Capacity(nullptr, zero, 1.0, nullptr, &q, 0));
    EXPECT_EQ(0, Get_Masque_Capacity(m, nullptr, 1.0, nullptr, &q, 0));
    EXPECT_EQ(0, q.load_factor);
    Free_Masque(m);
}

TEST_F(MasqueSolveTest, ConcreteRectangleInCompressionReachesThePlateau) {
    // "C30/37" 0.3 × 0.5: N_u = −f_cd·b·h = −30000·0.15 = −4500 kN (plateau of the law)
    XMasque *m = Create_Masque(1, 0);
    XMasque_Line *c = Clone_Masque_Line(Find_Predefined_Line("C30/37"));
    Add_Masque_Line(m, c);
    rect(m, c, -0.15, 0.15, -0.25, 0.25);
    double load[4] = {-1000, 0, 0, 0};
    XMasque_Capacity q = capacity_preset();
    ASSERT_EQ(1, Get_Masque_Capacity(m, load, 1.0, nullptr, &q, 0));
    EXPECT_NEAR(4.5, q.load_factor, 4.5e-3);
    EXPECT_NEAR(-4500, q.N, 4.5);
    Free_Masque(m);
}

TEST_F(MasqueSolveTest, CapacityModesAndFallbacks) {
    XMasque *m = steel_rectangle();
    double load[4] = {-1000, 100, 0, 0};
    // a control that lets the direct solve take a single step: it fails
    XMasque_Solve_Control one = {1e-12, 1};
    long before = Get_Limit_Solve_Entries();
    XMasque_Capacity q = capacity_preset();
    EXPECT_EQ(0, Get_Masque_Capacity(m, load, 1.0, &one, &q, 2));
    EXPECT_GT(q.status, 0);
    EXPECT_EQ(1, q.iterations);
    EXPECT_EQ(before, Get_Limit_Solve_Entries());

    // a start far beyond every limit (no stress, no tangent) makes the direct solve fail; mode 4
    // never enters the limit-strain solve, and the iteration on the load factor still finds the
    // capacity
    const XMasque_Strain dead = {0, 1e4, 0, 0};
    q = capacity_preset();
    q.strain = dead;
    EXPECT_EQ(1, Get_Masque_Capacity(m, load, 1.0, nullptr, &q, 1 | 4));
    EXPECT_EQ(before, Get_Limit_Solve_Entries());
    EXPECT_NEAR(1.9468, q.load_factor, 0.01 * 1.9468);
    EXPECT_LE(q.utilisation, 1.0 + 1e-3);
    EXPECT_GT(q.iterations, 1);

    // without bit 4 the limit-strain solve runs once
    q = capacity_preset();
    q.strain = dead;
    Get_Masque_Capacity(m, load, 1.0, nullptr, &q, 1);
    EXPECT_EQ(before + 1, Get_Limit_Solve_Entries());
    EXPECT_NEAR(1.9468, q.load_factor, 0.01 * 1.9468);

    // a utilisation target of 0.5 (half the limit strain, still far beyond f_y): nearly the same
    // plastic factor, reported with utilisation 0.5; the process-wide target is restored
    q = capacity_preset();
    EXPECT_EQ(1, Calc_Masque_Capacity(m, load, 1.0, nullptr, &q, 0, 0.5));
    EXPECT_EQ(0.5, q.utilisation);
    EXPECT_NEAR(1.9468, q.load_factor, 2e-3);
    EXPECT_EQ(1.0, Get_Masque_Utilisation_Target());
    Free_Masque(m);
}

// ---------------------------------------------------------------- limit-strain coordinates

TEST_F(MasqueSolveTest, LimitStateStartAndSolve) {
    XMasque *m = steel_rectangle();
    double out[2];
    struct Case {
        double load[4];
        double t;
    } cases[] = {
        {{-500, 0, 0, 0}, 1},     // pure compression
        {{500, 1, 0, 0}, 20},     // N > 0 with small moments
        {{0, 0, 0, 0}, 16},       // zero load: probes at 15.5 and 16.5 do not improve
    };
    for (const Case &k : cases) {
        ASSERT_EQ(1, Estimate_Limit_State(m, k.load, out, 1.0, 0, 0));
        EXPECT_NEAR(k.t, out[1], 1e-12) << k.load[0];
    }
    EXPECT_EQ(0, out[0]);
    // the solve itself, on the limit planes of the strain-limit hull (which run from uniform
    // compression to uniform tension for a steel-only section): the interaction root again,
    // phi in [0, 2π)
    m->flags |= XMASQUE_LIMIT_SWITCH;
    // a start on fully yielded probes (every fibre beyond f_y at t0 1.95) bends about the
    // load's moment: φ π/2 for My > 0
    m->flags |= XMASQUE_LIMIT_SWITCH;
    double ld[4] = {-1000, 100, 0, 0};
    ASSERT_EQ(1, Estimate_Limit_State(m, ld, out, 1.0, 0, 0));
    EXPECT_NEAR(pi / 2, out[0], 1e-12);
    EXPECT_NEAR(16 + atan2(-1000, 100) * 30 / pi, out[1], 1e-12);
    Free_Masque(m);

    // the solve itself on a reinforced concrete section agrees with the direct solve
    m = rc_rectangle();
    XMasque_Capacity q = capacity_preset();
    ASSERT_EQ(1, Get_Masque_Capacity(m, ld, 1.0, nullptr, &q, 2));
    double load[4] = {-1000, 100, 0, 0};
    XMasque_Limit_Solution S;
    memset(&S, 0, sizeof S);
    S.status = 1;
    ASSERT_EQ(1, Calc_Limit_Capacity(m, load, 1.0, nullptr, &S, 0));
    EXPECT_EQ(0, S.status);
    EXPECT_NEAR(q.load_factor, S.load_factor, 1e-3 * q.load_factor);
    EXPECT_GE(S.phi, 0.0);
    EXPECT_LT(S.phi, 2 * pi);
    double neg[4] = {-1000, -100, 0, 0};
    ASSERT_EQ(1, Calc_Limit_Capacity(m, neg, 1.0, nullptr, &S, 0));
    EXPECT_NEAR(q.load_factor, S.load_factor, 1e-3 * q.load_factor);
    EXPECT_NEAR(3 * pi / 2, S.phi, 1e-3);
    Free_Masque(m);
}

TEST_F(MasqueSolveTest, AngleResidual) {
    // target (−1000, 100, 0) about the origin: resultants along it give (0, 0); a resultant with
    // (N, |M|) turned by 45° and the moment turned by 90° gives (45°, 90°) in radians
    XMasque_Solve_Context c;
    memset(&c, 0, sizeof c);
    c.sN = c.sM = c.sB = 1.0;
    c.w1 = c.w2 = 1.0;
    c.target[0] = -1;
    c.target[1] = 1;
    c.target_moment = 1;
    double along[4] = {-3, 3, 0, 0}, out[2];
    ASSERT_EQ(1, Angle_Residual_2(&c, along, out));
    EXPECT_NEAR(0, out[0], 1e-15);
    EXPECT_NEAR(0, out[1], 1e-15);
    double turned[4] = {0, 0, 2, 0}; // (N, m) = (0, 2) is 45° from (−1, 1); Mz ⟂ My
    Angle_Residual_2(&c, turned, out);
    EXPECT_NEAR(pi / 4, out[0], 1e-15); // from the resultants (90°) to the target (135°)
    EXPECT_NEAR(pi / 2, out[1], 1e-15);
    // moments are taken about the reference point and scaled in place
    c.zr = 0.5;
    c.sM = 2;
    double r[4] = {-2, 0, 0, 0};
    EXPECT_EQ(1, Angle_Residual_2(&c, r, nullptr));
    EXPECT_EQ(2, r[1]);
}

TEST_F(MasqueSolveTest, LimitStepIsShortenedAndTried) {
    XMasque_Solve_Context c;
    memset(&c, 0, sizeof c);
    struct Case {
        double t, dt;
    } cases[] = {{0.2, 0.5}, {2, 1}, {10, 2}, {31, 1}, {16, 2}};
    for (const Case &k : cases) {
        double x[2] = {k.t, 1.0}, step[2] = {5, 0};
        EXPECT_EQ(3, Limit_Residual(&c, 2, x, step, nullptr, 2, 3));
        EXPECT_NEAR(k.dt, step[0], 1e-12) << k.t;
        EXPECT_EQ(0, step[1]);
    }
    double x[2] = {16, 0}, step[2] = {0, 1};
    Limit_Residual(&c, 2, x, step, nullptr, 2, 3);
    EXPECT_NEAR(0.35, step[1], 1e-12);
    double small[2] = {0.1, 0.1};
    Limit_Residual(&c, 2, x, small, nullptr, 2, 3);
    EXPECT_EQ(0.1, small[0]);

    // in a solve every trial point is the accepted point less the shortened step
    struct Recorder {
        XMasque_Solve_Context ctx;
        double x[2], step[2];
        int pending, checked, mismatches;
    };
    static Recorder rec;
    memset(&rec, 0, sizeof rec);
    XMasque *m = steel_rectangle();
    rec.ctx.mask = m;
    rec.ctx.element_factor = 1.0;
    rec.ctx.tol2 = 1e-16;
    double load[4] = {-1000, 100, 0, 0};
    memcpy(rec.ctx.target, load, sizeof load);
    auto wrapper = [](void *p, int n, const double *x, double *f, double *fj, int ld, int iflag) {
        Recorder *r = (Recorder *)p;
        if (iflag == 1 && r->pending) {
            r->checked++;
            if (x[0] != r->x[0] - r->step[0] || x[1] != r->x[1] - r->step[1]) r->mismatches++;
            r->pending = 0;
        }
        int ret = Limit_Residual(&r->ctx, n, x, f, fj, ld, iflag);
        if (iflag == 3) {
            memcpy(r->x, x, sizeof r->x);
            memcpy(r->step, f, sizeof r->step);
            r->pending = 1;
        }
        return ret;
    };
    double v[2] = {1.0, 0.3}, f[2], fjac[4], wa[15];
    int count = 0;
    Hybrj1_Ex(wrapper, &rec, 2, v, f, fjac, 2, 1e-10, 50, &count, wa, 15);
    EXPECT_GT(rec.checked, 2);
    EXPECT_EQ(0, rec.mismatches);
    Free_Masque(m);
}

TEST_F(MasqueSolveTest, FindStrainAndItsFallback) {
    XMasque *m = steel_rectangle(20);
    // near the plastic moment (M_pl 235 less the elastic core's share 0.25 for ε_y/ε_u 1.119/20)
    double load[4] = {0, 234.5, 0, 0};
    XMasque_Solve_Control control = {1e-8, 100};
    XMasque_Strain_Solution s = preset();
    ASSERT_EQ(1, Find_Masque_Strain(m, load, 1.0, &control, &s, 0));
    double r[4];
    Eval_Masque_Resultants(m, &s.strain, 1.0, r);
    EXPECT_NEAR(234.5, r[1], 1e-3);

    // beyond the capacity ((4500/4700)² + 20/235 > 1): the fallback through the load factor runs
    // (more evaluations than with mode bit 1, which forbids it), both fail, the pre-strain factor
    // is 1 afterwards
    double over[4] = {-4500, 20, 0, 0};
    long with_fallback, without;
    Set_Solve_Counting(1);
    Reset_Solve_Counters();
    s = preset();
    EXPECT_EQ(0, Find_Masque_Strain(m, over, 1.0, nullptr, &s, 2));
    Get_Solve_Counters(&without, nullptr);
    Reset_Solve_Counters();
    s = preset();
    EXPECT_EQ(0, Find_Masque_Strain(m, over, 1.0, nullptr, &s, 0));
    Get_Solve_Counters(&with_fallback, nullptr);
    Set_Solve_Counting(0);
    EXPECT_GT(with_fallback, without);
    EXPECT_GT(s.status, 0);
    EXPECT_EQ(1.0, Get_Masque_Prestrain_Factor());

    s = preset();
    s.status = 7;
    EXPECT_EQ(0, Find_Masque_Strain(m, nullptr, 1.0, nullptr, &s, 0));
    EXPECT_EQ(1, s.status);
    Free_Masque(m);
}

// ---------------------------------------------------------------- reinforcement design

TEST_F(MasqueSolveTest, SafetyFactorFromTheSteelStrain) {
    XMasque *m = steel_rectangle();
    struct Case {
        double eps, gamma;
    } cases[] = {{3, 1.75}, {3.000000000000001, 1.75}, {10, 1.75}, {1.5, 1.925}, {0, 2.1}, {-1, 2.1}};
    for (const Case &k : cases) {
        XMasque_Strain s = {0, k.eps, 0, 0}; // uniform: the steel's greatest strain is eps0
        double g = 0;
        XMasque_Extremes e;
        EXPECT_EQ(1, Get_Safety_Factor(m, &s, 0.0, &g, &e));
        EXPECT_NEAR(k.gamma, g, 1e-15) << k.eps;
        EXPECT_EQ(k.eps, e.max2);
    }
    XMasque_Strain s = {0, 1.5, 0, 0};
    double g = 0;
    EXPECT_EQ(1, Get_Safety_Factor(m, &s, 1.3, &g, nullptr));
    EXPECT_EQ(1.3, g);
    EXPECT_EQ(0, Get_Safety_Factor(nullptr, &s, 1.3, &g, nullptr));
    EXPECT_EQ(1.3, g);
    Free_Masque(m);
}

// The concrete rectangle with both bars designable (marked: option flags set).
XMasque *designable_rc() {
    XMasque *m = rc_rectangle();
    XMasque_Options marked = {1, 1.0};
    Set_Masque_Group_Options(Get_Masque_Group(m, 1), &marked);
    Set_Masque_Group_Options(Get_Masque_Group(m, 2), &marked);
    return m;
}

double capacity_at(XMasque *m, const double *load, double rho) {
    XMasque_Capacity q = capacity_preset();
    EXPECT_EQ(1, Calc_Masque_Capacity(m, load, rho, nullptr, &q, 0, 1.0));
    return q.load_factor;
}

TEST_F(MasqueSolveTest, ReinforcementDesignReachesGammaTimesTheLoad) {
    XMasque *m = designable_rc();
    double load[4] = {-500, 300, 0, 0};
    struct Case {
        double design[4];
    } cases[] = {{{0, 10, 0, 1.5}}, {{-1, 10, 0, 1.5}}, {{0, 10, 0, 0}}};
    for (const Case &k : cases) {
        XMasque_Design_Result d;
        memset(&d, 0, sizeof d);
        ASSERT_EQ(1, Design_Masque_Reinforcement(m, load, k.design, nullptr, &d)) << k.design[3];
        EXPECT_EQ(0, d.design_state);
        EXPECT_GT(d.rebar_factor, 0.0);
        EXPECT_LT(d.rebar_factor, 10.0);
        double g = k.design[3];
        if (g <= 0) Get_Safety_Factor(m, &d.capacity.strain, 0.0, &g, nullptr);
        EXPECT_NEAR(g, capacity_at(m, load, d.rebar_factor), 1e-3 * g) << k.design[3];
        EXPECT_GT(d.capacity.iterations, 0);
    }

    // the upper bound fits within 0.1 %: taken at once
    const double at_one = capacity_at(m, load, 1.0);
    double fits[4] = {0, 1, 0, at_one * 1.0005};
    XMasque_Design_Result d;
    memset(&d, 0, sizeof d);
    ASSERT_EQ(1, Design_Masque_Reinforcement(m, load, fits, nullptr, &d));
    EXPECT_EQ(0, d.design_state);
    EXPECT_EQ(1.0, d.rebar_factor);

    // too small an upper bound: state 2 with the state at the upper bound
    double small[4] = {0, 0.01, 0, 1.5};
    Design_Masque_Reinforcement(m, load, small, nullptr, &d);
    EXPECT_EQ(2, d.design_state);
    EXPECT_EQ(0.01, d.rebar_factor);
    EXPECT_NEAR(capacity_at(m, load, 0.01), d.capacity.load_factor, 1e-6);

    // the lower bound governs a small load; an upper bound below it counts as the lower bound
    double light[4] = {-50, 10, 0, 0};
    double lower[4] = {2, 1, 0, 1.5};
    ASSERT_EQ(1, Design_Masque_Reinforcement(m, light, lower, nullptr, &d));
    EXPECT_EQ(1, d.design_state);
    EXPECT_EQ(2.0, d.rebar_factor);

    // missing inputs
    memset(&d, 0, sizeof d);
    EXPECT_EQ(0, Design_Masque_Reinforcement(m, nullptr, lower, nullptr, &d));
    EXPECT_EQ(1, d.capacity.status);
    EXPECT_EQ(0, Design_Masque_Reinforcement(m, load, lower, nullptr, nullptr));
    Free_Masque(m);
}

// ---------------------------------------------------------------- analysis results

XMasque_Analysis_Result cleared() {
    XMasque_Analysis_Result r;
    memset(&r, 0, sizeof r);
    return r;
}

TEST_F(MasqueSolveTest, OutlinePointsAndExtremePoints) {
    // a circle of radius 0.5 at (1, 2) and a bar at (3, 4): 32 polygon points of the circle's
    // area, then the bar; the state ε = y shows each point's y
    XMasque *m = Create_Masque(1, 0);
    XMasque_Params p;
    Make_Bilinear_Line_Params(210000, 235, 150, 0, &p);
    XMasque_Line *l = line(m, 2, p);
    XMasque_Group *c = Create_Masque_Circle(0, l, node(m, 1, 2), 0.5);
    Add_Masque_Group(m, c);
    bar(m, l, 3, 4, 0.001);
    const double R = 0.5 * sqrt((pi / 16) / sin(pi / 16));
    XMasque_Strain y_strain = {0, 0, 1, 0};
    Make_Bilinear_Line_Params(210000, 235, 150, 0, &p);
    XMasque_Analysis_Result r = cleared();
    ASSERT_EQ(1, Fill_Outline_Values(m, &y_strain, &r));
    EXPECT_NEAR(1 + R, r.strains[0], 1e-14);
    EXPECT_NEAR(1, r.strains[8], 1e-14);
    EXPECT_NEAR(1 - R, r.strains[16], 1e-14);
    EXPECT_NEAR(3, r.strains[32], 1e-14);
    EXPECT_EQ(0, r.strains[33]);
    EXPECT_NEAR(235000, r.stresses[32], 1e-6); // 3 mm/m lies beyond f_y/E: f_y in kN/m²
    EXPECT_NEAR(210000, r.stresses[8], 1e-6); // ε 1 mm/m below f_y/E: E·ε

    // compression point: the circle's point of least strain; tension point: the bar
    r.work = r.eps_s_min = r.eps_c_min = r.eps_c_max = 1e10;
    ASSERT_EQ(1, Find_Extreme_Points(m, &(const XMasque_Strain &)XMasque_Strain{0, -2, 1, 0}, &r));
    EXPECT_NEAR(1 - R, r.work, 1e-14);
    EXPECT_NEAR(2, r.eps_s_min, 1e-12);
    EXPECT_EQ(3, r.eps_c_min);
    EXPECT_EQ(4, r.eps_c_max);
    // no strain anywhere: nothing written
    r.work = r.eps_s_min = r.eps_c_min = r.eps_c_max = 1e10;
    XMasque_Strain none = {0, 0, 0, 0};
    ASSERT_EQ(1, Find_Extreme_Points(m, &none, &r));
    EXPECT_EQ(1e10, r.work);
    EXPECT_EQ(1e10, r.eps_c_max);

    // 224 more bars make 257 points: the request fails
    XMasque_Group *g = Create_Masque_Point_Group(0, l);
    for (int i = 0; i < 224; i++) Add_Masque_Group_Point(g, node(m, 0, i), 0.001);
    Add_Masque_Group(m, g);
    EXPECT_EQ(0, Fill_Outline_Values(m, &y_strain, &r));
    Free_Masque(m);
}

TEST_F(MasqueSolveTest, ResultRequests) {
    XMasque *m = steel_rectangle();
    // request 2: the elastic state for (N 100, My 10) about the centroid
    double load[4] = {100, 10, 0, 0};
    XMasque_Analysis_Result r = cleared();
    ASSERT_EQ(1, Result_Strain_From_Resultants(m, load, &r));
    EXPECT_NEAR(90, r.phi_deg, 1e-6);
    EXPECT_NEAR(100 / (210000 * 0.02), r.eps0, 1e-8);
    EXPECT_NEAR(100, r.N, 1e-6);
    EXPECT_NEAR(10, r.My, 1e-6);
    EXPECT_NEAR(0, fmod(r.na_angle, 180.0), 1e-9);        // the zero line runs along y
    EXPECT_NEAR(-r.eps0 / (10 / (210000 * 0.1 * 0.008 / 12)), r.na_z, 1e-9);
    EXPECT_NEAR(r.eps0 - 0.1 * 10 / (210000 * 0.1 * 0.008 / 12), r.eps_s_min, 1e-8);
    EXPECT_NEAR(r.eps_s_min, r.strains[0], 1e-8);         // first corner (−0.05, −0.1)

    // request 3: the ultimate state, resultants divided by the load factor give the load back
    double ult[4] = {-1000, 100, 0, 0};
    r = cleared();
    ASSERT_EQ(1, Result_Capacity(m, ult, &r));
    EXPECT_NEAR(1.9468, r.load_factor, 2e-3);
    EXPECT_NEAR(-1000, r.N, 1);
    EXPECT_NEAR(100, r.My, 0.1);
    EXPECT_NEAR(150, std::max(fabs(r.eps_s_min), fabs(r.eps_s_max)), 0.2); // limit strain reached

    // request 5 on an all-compressed state: no tension, lever arm 0, depths measured to the origin
    double edges[3] = {pi / 2, -3, -1};
    r = cleared();
    ASSERT_EQ(1, Result_Lever_Arm(m, edges, 16, &r));
    EXPECT_EQ(0, r.N);
    EXPECT_LT(r.load_factor, 0);
    EXPECT_EQ(0, r.na_angle);
    EXPECT_EQ(0, r.work);
    EXPECT_EQ(0, r.eps_c_max);
    Free_Masque(m);

    // request 4 without the linear shortcut: the design of the reinforcement
    m = designable_rc();
    double dl[4] = {-500, 300, 0, 0}, P[4] = {0, 10, 0, 1.5};
    r = cleared();
    ASSERT_EQ(1, Result_Design(m, dl, P, &r));
    XMasque_Design_Result D;
    memset(&D, 0, sizeof D);
    double again[4] = {-500, 300, 0, 0};
    // the centroid of the concrete is the origin, so the load is the same
    ASSERT_EQ(1, Design_Masque_Reinforcement(m, again, P, nullptr, &D));
    EXPECT_NEAR(D.rebar_factor, r.rebar_factor, 2e-3 * D.rebar_factor);
    EXPECT_NEAR(1.5, r.load_factor, 1.5e-3);
    EXPECT_NEAR(-500, r.N, 1);
    EXPECT_NEAR(300, r.My, 0.5);
    EXPECT_EQ(0, r.na_angle);

    // missing pieces
    EXPECT_EQ(0, Result_Capacity(nullptr, dl, &r));
    EXPECT_EQ(0, Result_Lever_Arm(m, nullptr, 16, &r));
    Free_Masque(m);
}

} // namespace
