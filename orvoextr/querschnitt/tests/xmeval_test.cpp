// Strain states, integration over groups, section evaluation with its tangent, section values,
// strain-limit hull, limit strain planes, utilisation and polygon masks of the cross-section
// masks, checked against closed forms: rectangles under uniform and linear strain (N = E·A·eps0,
// M = E·I·kappa), the parabola-rectangle stress block of EN 1992-1-1 3.1.7 and the fully plastic
// moment f_y·b·h²/4.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "orvoextr/querschnitt/tests/xmfixture.h"
#include "orvoextr/querschnitt/xmeval.h"
#include "orvoextr/querschnitt/xmlaw.h"
#include "orvoextr/querschnitt/xmlimit.h"
#include "orvoextr/querschnitt/xmpolygon.h"
#include "orvoextr/querschnitt/xmsecval.h"
#include "orvoextr/querschnitt/xmstrain.h"

namespace {

const double pi = 3.14159265358979323846;

using MasqueEvalTest = MasqueFixture;

XMasque_Line *add_line(XMasque *m, const XMasque_Line *model) {
    XMasque_Line *l = Clone_Masque_Line(model);
    Add_Masque_Line(m, l);
    return l;
}

// Replaces a prepared line's law by sigma = E·eps everywhere.
void make_linear(XMasque *m, XMasque_Line *l, double E) {
    Prepare_Masque(m, 0);
    l->law.n_segments = 1;
    Reset_Law_Segment(&l->law.segments[0]);
    l->law.segments[0].eps_hi = XMASQUE_NO_LIMIT;
    l->law.segments[0].amplitude = E;
    l->law.segments[0].kind = 1;
}

XMasque_Result eval(XMasque *m, const XMasque_Strain &s, double x = 1.0) {
    XMasque_Result r;
    EXPECT_EQ(1, Eval_Masque_Tangent(m, &s, x, &r));
    return r;
}

// Rectangle 0.3 × 0.5 of "C30/37" (y from -0.15 to 0.15, z from -0.25 to 0.25) with two bars of
// "BSt 500 S" near the lower edge.
XMasque *rc_section() {
    XMasque *m = Create_Masque(1, 0);
    XMasque_Line *c = add_line(m, Find_Predefined_Line("C30/37"));
    XMasque_Line *s = add_line(m, Find_Predefined_Line("BSt 500 S"));
    rect(m, c, -0.15, 0.15, -0.25, 0.25);
    bar(m, s, 0.1, -0.2, 0.0005);
    bar(m, s, -0.1, -0.2, 0.0005);
    return m;
}

// Concrete polygon 0 ≤ y ≤ 0.5, 0 ≤ z ≤ 0.3 with two bars of "BSt 500 SA" (epsu 25) at y 0.45.
XMasque *limit_section() {
    const double y[] = {0, 0, 0.5, 0.5}, z[] = {0, 0.3, 0.3, 0};
    const double yb[] = {0.45, 0.45}, zb[] = {0.05, 0.25}, ab[] = {0.0005, 0.0005};
    return Create_Polygon_Masque(1, 4, y, z, 2, yb, zb, ab, Find_Predefined_Line("C30/37"),
                                 Find_Predefined_Line("BSt 500 SA"));
}

double strain_at(const XMasque_Strain &s, double y, double z) {
    double e = 0.0;
    Eval_Strain_At(&s, &s, y, z, &e);
    return e;
}

} // namespace

// ---------------------------------------------------------------- strain states

TEST_F(MasqueEvalTest, StrainFormsNeutralAxisAndMoves) {
    XMasque_Strain p;
    XMasque_Strain_Vector v = {0.5, 0, -2, 0}, back;
    ASSERT_EQ(1, Strain_To_Polar(&v, &p));
    EXPECT_DOUBLE_EQ(1.5 * pi, p.phi);
    EXPECT_DOUBLE_EQ(2, p.kappa);
    EXPECT_DOUBLE_EQ(0.5, p.eps0);
    ASSERT_EQ(1, Strain_To_Cartesian(&p, &back));
    EXPECT_DOUBLE_EQ(0.5, back.eps0);
    EXPECT_NEAR(0, back.ky, 1e-15);
    EXPECT_DOUBLE_EQ(-2, back.kz);
    v = {1, 0, 0, 0};
    Strain_To_Polar(&v, &p);
    EXPECT_EQ(0, p.phi);
    EXPECT_EQ(0, p.kappa);
    EXPECT_EQ(0, Strain_To_Polar(nullptr, &p));

    int context = 0;
    XMasque_Neutral_Axis na;
    XMasque_Strain s = {0, -1, 0.5, 0};
    ASSERT_EQ(1, Get_Neutral_Axis(&context, &s, &na));
    EXPECT_DOUBLE_EQ(pi / 2, na.direction);
    EXPECT_DOUBLE_EQ(2, na.y);
    EXPECT_DOUBLE_EQ(0, na.z);
    s = {0, 1, 0, 0}; // κ·ε = 0: the line lies at +1e10
    Get_Neutral_Axis(&context, &s, &na);
    EXPECT_EQ(1e10, na.y);
    EXPECT_EQ(0, na.z);
    EXPECT_EQ(0, Get_Neutral_Axis(nullptr, &s, &na));

    // resultants moved to an axis and back are restored
    const double res[4] = {10, 3, -4, 7};
    double moved[4], again[4];
    Move_Resultants_To_Axis(res, 0.3, -0.2, 0.6, moved, 0);
    Move_Resultants_From_Axis(moved, 0.3, -0.2, 0.6, again, 0);
    for (int i = 0; i < 4; i++) EXPECT_NEAR(res[i], again[i], 1e-12);
    // moments about the new origin (angle 0): My - N·z0, Mz + N·y0
    Move_Resultants_To_Axis(res, 0.3, -0.2, 0.0, moved, 0);
    EXPECT_DOUBLE_EQ(3 + 10 * 0.2, moved[1]);
    EXPECT_DOUBLE_EQ(-4 + 10 * 0.3, moved[2]);

    // a strain moved to (y0, z0, 0) gains the strain at (y0, z0) and keeps its direction
    XMasque_Strain st = {0.4, -1, 2, 0.5}, out;
    Move_Strain_To_Axis(&st, 1.5, -0.5, 0.0, &out, 0);
    EXPECT_DOUBLE_EQ(strain_at(st, 1.5, -0.5), out.eps0);
    EXPECT_EQ(0.4, out.phi);
    EXPECT_EQ(2, out.kappa);
}

// ---------------------------------------------------------------- integration kernels

TEST_F(MasqueEvalTest, KernelsOnRectangleAndCircle) {
    XMasque *m = Create_Masque(1, 0);
    XMasque_Node *a = node(m, 0, 0), *b = node(m, 0, 1), *c = node(m, 2, 1), *d = node(m, 2, 0);
    Prepare_Masque(m, 0);
    const XMasque_Node *ring[5] = {a, b, c, d, a};
    auto integrate = [&](const XMasque_Law *law, bool reversed) {
        XMasque_Result r;
        memset(&r, 0, sizeof r);
        for (int i = 0; i < 4; i++)
            if (reversed)
                Integrate_Area_Edge(nullptr, law, ring[i + 1], ring[i], 1.0, &r, 0);
            else
                Integrate_Area_Edge(nullptr, law, ring[i], ring[i + 1], 1.0, &r, 0);
        return r;
    };
    XMasque_Result r = integrate(&Unit_Law_Area, false);
    EXPECT_DOUBLE_EQ(2, r.N);
    EXPECT_DOUBLE_EQ(1, r.My);
    EXPECT_DOUBLE_EQ(-2, r.Mz);
    r = integrate(&Unit_Law_Area, true);
    EXPECT_DOUBLE_EQ(-2, r.N);
    EXPECT_DOUBLE_EQ(-1, r.My);
    EXPECT_DOUBLE_EQ(2, r.Mz);
    // stress = y: ∫y dA = 2, ∫y·z dA = 1, ∫y² dA = 8/3
    Unit_Law_Linear.work_strain = {0, 0, 1, 0};
    r = integrate(&Unit_Law_Linear, false);
    EXPECT_NEAR(2, r.N, 1e-14);
    EXPECT_NEAR(1, r.My, 1e-14);
    EXPECT_NEAR(-8.0 / 3.0, r.Mz, 1e-14);

    XMasque_Node *centre = node(m, 0, 0);
    XMasque_Line *any = add_line(m, Find_Predefined_Line("C30/37")); // the kernels take their law
    XMasque_Group *circle = Create_Masque_Circle(0, any, centre, 1.0);
    Prepare_Masque(m, 0);
    for (double radius : {1.0, -1.0}) {
        circle->radius = radius;
        memset(&r, 0, sizeof r);
        Integrate_Circle(&Unit_Law_Area, circle, &r, 1.0, 0);
        EXPECT_NEAR(radius * pi, r.N, 1e-14);
    }
    Free_Masque_Group(circle);
    Free_Masque(m);
}

TEST_F(MasqueEvalTest, PiecesBeyondTheLawAddNothing) {
    // law: constant 1 up to 1, no material from 1 to 2, constant 1 above; a second law ends at 1
    XMasque_Law law;
    memset(&law, 0, sizeof law);
    for (auto &g : law.segments) Reset_Law_Segment(&g);
    law.n_segments = 3;
    law.segments[0] = law.segments[2];
    law.segments[0].kind = 0, law.segments[0].sigma0 = 1, law.segments[0].eps_hi = 1;
    law.segments[1].kind = -1, law.segments[1].eps_hi = 2;
    law.segments[2].kind = 0, law.segments[2].sigma0 = 1, law.segments[2].eps_hi = XMASQUE_NO_LIMIT;
    law.work_strain = {0, 0, 1, 0}; // strain = u

    XMasque *m = Create_Masque(1, 0);
    XMasque_Line *any = add_line(m, Find_Predefined_Line("C30/37")); // the kernels take their law
    XMasque_Group *strips = Create_Masque_Line_Group(0, any);
    XMasque_Edge *e = Create_Masque_Edge(0, node(m, 0, 0), node(m, 3, 0), 0.0);
    Add_Masque_Edge(m, e);
    Add_Masque_Strip(strips, e, 1.0);
    Prepare_Masque(m, 0);
    XMasque_Result r;
    memset(&r, 0, sizeof r);
    Integrate_Line_Group(&law, strips->items, &r, 1.0);
    EXPECT_DOUBLE_EQ(2, r.N);             // [0, 1] and [2, 3], nothing inside
    EXPECT_DOUBLE_EQ(-(0.5 + 2.5), r.Mz); // −∫u ds

    // a point above the last piece adds nothing, neither stress nor tangent
    law.n_segments = 1;
    law.segments[0].kind = 1, law.segments[0].amplitude = 5, law.segments[0].sigma0 = 0;
    XMasque_Group *pts = Create_Masque_Point_Group(0, any);
    Add_Masque_Group_Point(pts, node(m, 2, 1), 1.0);
    Prepare_Masque(m, 0);
    memset(&r, 0, sizeof r);
    r.tangent[0] = 7; // without 0x2 the tangent stays as it was
    Integrate_Point_Group(nullptr, &law, pts->items, 1.0, &r, 0x2);
    EXPECT_EQ(0, r.N);
    EXPECT_EQ(7, r.tangent[0]);
    law.work_strain = {0, 0.5, 0, 0};
    Integrate_Point_Group(nullptr, &law, pts->items, 1.0, &r, 0);
    EXPECT_DOUBLE_EQ(2.5, r.N);
    EXPECT_EQ(7, r.tangent[0]);
    Free_Masque_Group(strips);
    Free_Masque_Group(pts);
    Free_Masque(m);
}

TEST_F(MasqueEvalTest, ConcreteAndSteelClosedForms) {
    // circle r = 1 of "C30/37" at a uniform -1: σ = -30000·(1 - 0.5²) = -22500
    XMasque *m = Create_Masque(1, 0);
    XMasque_Line *c = add_line(m, Find_Predefined_Line("C30/37"));
    XMasque_Group *circle = Create_Masque_Circle(0, c, node(m, 0, 0), 1.0);
    Add_Masque_Group(m, circle);
    double out[4];
    XMasque_Strain s = {0, -1, 0, 0};
    ASSERT_EQ(1, Eval_Masque_Resultants(m, &s, 1.0, out));
    EXPECT_NEAR(-22500 * pi, out[0], 1e-8);
    Free_Masque(m);

    // uniform strain on the plateau: N = -fcd·b·h
    m = Create_Masque(1, 0);
    c = add_line(m, Find_Predefined_Line("C30/37"));
    rect(m, c, 0, 1, 0, 1);
    s = {0, -3, 0, 0};
    Eval_Masque_Resultants(m, &s, 1.0, out);
    EXPECT_NEAR(-30000, out[0], 1e-9);
    // parabola-rectangle block from -3.5 at y = 0 to 0 at y = 1: N = -(17/21)·fcd·b·h, resultant
    // at 99/238 of the depth from the compressed edge
    s = {0, -3.5, 3.5, 0};
    Eval_Masque_Resultants(m, &s, 1.0, out);
    const double N = -17.0 / 21.0 * 30000;
    EXPECT_NEAR(N, out[0], 1e-8);
    EXPECT_NEAR(-N * 99.0 / 238.0, out[2], 1e-8);
    EXPECT_NEAR(N / 2, out[1], 1e-8);

    // force centres: the compression part acts at 99/238, there is no tension; the laws are
    // complete again afterwards
    double fc[6];
    ASSERT_EQ(1, Get_Masque_Force_Centres(m, &s, 1.0, fc));
    EXPECT_NEAR(0, fc[0], 1e-9);
    EXPECT_EQ(0, fc[1]);
    EXPECT_NEAR(N, fc[3], 1e-8);
    EXPECT_NEAR(99.0 / 238.0, fc[4], 1e-12);
    EXPECT_NEAR(0.5, fc[5], 1e-12);
    s = {0, -3, 0, 0};
    Eval_Masque_Resultants(m, &s, 1.0, out);
    EXPECT_NEAR(-30000, out[0], 1e-9);
    Free_Masque(m);

    // fully plastic rectangle b 0.1 × h 0.2 (h along y, centred): |Mz| = fy·b·h²/4 = 235
    m = Create_Masque(1, 0);
    XMasque_Line *rp = line(m, 2, masque_params(235000, 235000, -1, 1, 1000, 10000));
    rect(m, rp, -0.1, 0.1, -0.05, 0.05);
    s = {0, 0, 1, 0};
    Eval_Masque_Resultants(m, &s, 1.0, out);
    EXPECT_NEAR(0, out[0], 1e-9);
    EXPECT_NEAR(235, fabs(out[2]), 1e-9);
    Free_Masque(m);
}

// ---------------------------------------------------------------- section evaluation

TEST_F(MasqueEvalTest, ElasticRectangleResultantsAndTangent) {
    // σ = E·ε on 1 ≤ y ≤ 3, 0 ≤ z ≤ 1: A 2, ∫y 4, ∫z 1, ∫y² 26/3, ∫z² 2/3, ∫yz 2
    const double E = 1000, A = 2, Sy = 4, Sz = 1, Iyy = 26.0 / 3.0, Izz = 2.0 / 3.0, Iyz = 2;
    XMasque *m = Create_Masque(1, 0);
    XMasque_Line *l = line(m, 2, masque_params(500000, 500000, -2.5, 2.5, 25, 1));
    rect(m, l, 1, 3, 0, 1);
    make_linear(m, l, E);
    XMasque_Strain s = {0, 0.3, 0, 0};
    XMasque_Result r = eval(m, s);
    EXPECT_NEAR(E * A * 0.3, r.N, 1e-9);

    // a linear state in any direction: N = E(A·e + Sy·ky + Sz·kz), My = E(Sz·e + Iyz·ky + Izz·kz),
    // Mz = -E(Sy·e + Iyy·ky + Iyz·kz); the tangent holds (EA, ES, EI)
    XMasque_Strain_Vector v = {0.2, -0.7, 0.4, 0};
    Strain_To_Polar(&v, &s);
    r = eval(m, s);
    EXPECT_NEAR(E * (A * v.eps0 + Sy * v.ky + Sz * v.kz), r.N, 1e-9);
    EXPECT_NEAR(E * (Sz * v.eps0 + Iyz * v.ky + Izz * v.kz), r.My, 1e-9);
    EXPECT_NEAR(-E * (Sy * v.eps0 + Iyy * v.ky + Iyz * v.kz), r.Mz, 1e-9);
    const double expected[12] = {E * A,  E * Sz,  -E * Sy,  0, E * Sy, E * Iyz,
                                 -E * Iyy, 0, E * Sz, E * Izz, -E * Iyz, 0};
    for (int i = 0; i < 12; i++) EXPECT_NEAR(expected[i], r.tangent[i], 1e-9) << i;
    for (int i = 12; i < 16; i++) EXPECT_EQ(0, r.tangent[i]) << i; // no planes: no scale block
    EXPECT_EQ(0, r.B);

    // result scales (1, 1, 0, 0): Mz and B vanish, their paired entries become 1e-6
    const double scales[4] = {1, 1, 0, 0};
    Set_Result_Scales(scales);
    r = eval(m, s);
    EXPECT_EQ(0, r.Mz);
    EXPECT_EQ(0, r.B);
    EXPECT_EQ(1e-6, r.tangent[4 + 2]);
    EXPECT_EQ(1e-6, r.tangent[12 + 3]);
    EXPECT_NEAR(E * A, r.tangent[0], 1e-9);
    EXPECT_EQ(0, r.tangent[2]); // ∂Mz/∂eps0 scaled by s2·s0
    Set_Result_Scales(nullptr);
    Free_Masque(m);

    // a rectangle symmetric about the origin: bending about one axis only
    m = Create_Masque(1, 0);
    l = line(m, 2, masque_params(500000, 500000, -2.5, 2.5, 25, 1));
    rect(m, l, -1, 1, -0.5, 0.5);
    make_linear(m, l, E);
    r = eval(m, {pi / 2, 0, 2, 0});
    EXPECT_NEAR(0, r.N, 1e-9);
    EXPECT_NEAR(0, r.Mz, 1e-9);
    EXPECT_NEAR(E * (2.0 / 12.0) * 2, r.My, 1e-9); // E·I·κ, I = 2·1³/12
    r = eval(m, {0, 0, 2, 0});
    EXPECT_NEAR(0, r.N, 1e-9);
    EXPECT_NEAR(0, r.My, 1e-9);
    EXPECT_NEAR(-E * (8.0 / 12.0) * 2, r.Mz, 1e-9); // I = 1·2³/12
    Free_Masque(m);
}

// The tangent against central differences of the resultants, for the steel and concrete laws,
// without and with the groups' initial planes.
TEST_F(MasqueEvalTest, TangentMatchesCentralDifferences) {
    for (bool planes : {false, true}) {
        XMasque *m = rc_section();
        XMasque_Strain_Vector v0;
        XMasque_Strain s = {0.7, -0.5, 5, 0.3};
        // the plane is there in both cases; only the mask option 0x2000 lets it act
        Set_Masque_Switches(XMASQUE_SWITCH_PLANES);
        XMasque_Plane p = {0.5, 1.0, 2.0, XMASQUE_PLANE_ACTIVE, 0};
        Set_Masque_Group_Plane(Get_Masque_Group(m, 0), &p);
        if (planes) {
            XMasque_Options o = {XMASQUE_OPT_PLANES, 0.0};
            Set_Masque_Options(m, &o);
        }
        Strain_To_Cartesian(&s, &v0);
        const XMasque_Axis axis = m->axis;
        XMasque_Result r = eval(m, s);
        EXPECT_EQ(0, memcmp(&axis, &m->axis, sizeof axis)); // the mask's axis is unchanged
        if (!planes) {
            EXPECT_EQ(0, r.B);
            for (int i = 12; i < 16; i++) EXPECT_EQ(0, r.tangent[i]);
        } else {
            EXPECT_NE(0, r.B);
        }
        const double h = 1e-6;
        for (int p = 0; p < 4; p++) {
            double res[2][4];
            for (int k = 0; k < 2; k++) {
                XMasque_Strain_Vector v = v0;
                (&v.eps0)[p] += k ? h : -h;
                XMasque_Strain sp;
                Strain_To_Polar(&v, &sp);
                Eval_Masque_Resultants(m, &sp, 1.0, res[k]);
            }
            for (int q = 0; q < 4; q++) {
                double fd = (res[1][q] - res[0][q]) / (2 * h);
                double tol = 1e-5 * fabs(r.tangent[0]) * 0.05 + 1e-5 * fabs(fd);
                EXPECT_NEAR(fd, r.tangent[4 * p + q], tol) << "planes " << planes << " p " << p
                                                           << " q " << q;
            }
        }
        Free_Masque(m);
    }
}

TEST_F(MasqueEvalTest, GroupFactorsReferencesAndBadGroups) {
    XMasque *m = rc_section();
    XMasque_Strain s = {0.7, -0.5, 5, 0};
    double all[4], out[4];
    Eval_Masque_Resultants(m, &s, 1.0, all);
    XMasque_Group *concrete = Get_Masque_Group(m, 0);
    XMasque_Group *steel1 = Get_Masque_Group(m, 1), *steel2 = Get_Masque_Group(m, 2);
    // steel alone: concrete weighted 0 adds nothing
    XMasque_Options zero = {0, 0.0};
    Set_Masque_Group_Options(concrete, &zero);
    Eval_Masque_Resultants(m, &s, 1.0, out);
    const double steel_N = out[0];
    EXPECT_NE(0, steel_N);
    EXPECT_NE(all[0], steel_N);
    // marked steel groups are weighted by the element factor, unmarked ones not
    XMasque_Options marked = {1, 1.0};
    Set_Masque_Group_Options(steel1, &marked);
    Set_Masque_Group_Options(steel2, &marked);
    Eval_Masque_Resultants(m, &s, 3.0, out);
    EXPECT_NEAR(3 * steel_N, out[0], 1e-9 * fabs(steel_N));
    XMasque_Options plain = {0, 1.0};
    Set_Masque_Group_Options(steel1, &plain);
    Set_Masque_Group_Options(steel2, &plain);
    Eval_Masque_Resultants(m, &s, 3.0, out);
    EXPECT_NEAR(steel_N, out[0], 1e-9 * fabs(steel_N));
    Set_Masque_Group_Options(concrete, &plain);

    // a line whose ref has factor -1 subtracts that law: concrete minus concrete is nothing
    XMasque_Line *c = concrete->line;
    XMasque_Line *c2 = add_line(m, c);
    Set_Masque_Line_Ref(c, c2, -1.0);
    Eval_Masque_Resultants(m, &s, 1.0, out);
    EXPECT_NEAR(steel_N, out[0], 1e-9 * fabs(steel_N));
    Set_Masque_Line_Ref(c, c, -1.0); // a reference to itself is ignored
    Eval_Masque_Resultants(m, &s, 1.0, out);
    EXPECT_NEAR(all[0], out[0], 1e-9 * fabs(all[0]));
    Set_Masque_Line_Ref(c, nullptr, 0.0);

    // an unknown group kind fails the evaluation, the others are still added
    steel1->gtype = 7;
    EXPECT_EQ(0, Eval_Masque_Resultants(m, &s, 1.0, out));
    steel1->gtype = XMASQUE_POINTS;
    double without[4];
    Set_Masque_Group_Options(steel1, &zero);
    Eval_Masque_Resultants(m, &s, 1.0, without);
    steel1->gtype = 7;
    Set_Masque_Group_Options(steel1, &plain);
    Eval_Masque_Resultants(m, &s, 1.0, out);
    EXPECT_DOUBLE_EQ(without[0], out[0]);
    steel1->gtype = XMASQUE_POINTS;

    // a uniform pre-strain of the concrete acts like that much more strain on the concrete, times
    // the pre-strain factor; the line keeps its pre-strain
    Set_Masque_Group_Options(steel1, &zero);
    Set_Masque_Group_Options(steel2, &zero);
    XMasque_Strain shifted = s;
    shifted.eps0 += 0.5 * -0.4;
    double expected[4];
    Eval_Masque_Resultants(m, &shifted, 1.0, expected);
    c->params.epsV = -0.4;
    Clear_Masque_Flags(m, XMASQUE_CLEARABLE);
    Set_Masque_Prestrain_Factor(0.5);
    Eval_Masque_Resultants(m, &s, 1.0, out);
    for (int i = 0; i < 3; i++) EXPECT_NEAR(expected[i], out[i], 1e-9 * fabs(expected[0])) << i;
    EXPECT_EQ(-0.4, c->law.prestrain.eps0);
    EXPECT_EQ(0, memcmp(&m->axis, &m->applied_axis, sizeof m->axis));
    EXPECT_EQ(0, Eval_Masque_Resultants(nullptr, &s, 1.0, out));
    EXPECT_EQ(0, Eval_Masque_Tangent(m, nullptr, 1.0, nullptr));
    Free_Masque(m);
}

// ---------------------------------------------------------------- section values

TEST_F(MasqueEvalTest, SectionValues) {
    XMasque *m = Create_Masque(1, 0);
    XMasque_Line *l = add_line(m, Find_Predefined_Line("C30/37"));
    bar(m, l, 3, 4, 2);
    XMasque_Section_Values v;
    ASSERT_EQ(1, Calc_Masque_Section_Values(m, 0x1, 0, &v));
    EXPECT_DOUBLE_EQ(2, v.A);
    EXPECT_DOUBLE_EQ(3, v.ys);
    EXPECT_DOUBLE_EQ(4, v.zs);
    EXPECT_DOUBLE_EQ(18, v.Jyy);
    EXPECT_DOUBLE_EQ(32, v.Jzz);
    EXPECT_DOUBLE_EQ(24, v.Jyz);
    EXPECT_NEAR(0, v.I1, 1e-12);
    EXPECT_NEAR(0, v.I2, 1e-12);
    EXPECT_EQ(0, v.alpha);
    EXPECT_EQ(0, v.Jww);
    // an active initial plane ω = 1 + y: Jww = 2·4² (depth 2 leaves it out)
    Set_Masque_Switches(XMASQUE_SWITCH_PLANES);
    XMasque_Plane plane = {1, 1, 0, XMASQUE_PLANE_ACTIVE, 0};
    Set_Masque_Group_Plane(Get_Masque_Group(m, 0), &plane);
    Calc_Masque_Section_Values(m, 0x1, 0, &v);
    EXPECT_NEAR(32, v.Jww, 1e-12);
    Calc_Masque_Section_Values(m, 0x1, 2, &v);
    EXPECT_EQ(0, v.Jww);
    EXPECT_DOUBLE_EQ(32, v.Jzz);
    Free_Masque(m);

    m = Create_Masque(1, 0);
    l = add_line(m, Find_Predefined_Line("C30/37"));
    XMasque_Line *st = add_line(m, Find_Predefined_Line("BSt 500 S"));
    rect(m, l, 0, 2, 0, 1);
    XMasque_Group *b1 = bar(m, st, 1, 0.5, 0.01), *b2 = bar(m, st, 1, 0.5, 0.02);
    XMasque_Options marked = {1, 1.0};
    Set_Masque_Group_Options(b2, &marked);
    ASSERT_EQ(1, Calc_Masque_Section_Values(m, 0x1, 0, &v));
    EXPECT_DOUBLE_EQ(2, v.A);
    EXPECT_DOUBLE_EQ(1, v.ys);
    EXPECT_DOUBLE_EQ(0.5, v.zs);
    EXPECT_NEAR(1.0 / 6.0, v.I1, 1e-14);
    EXPECT_NEAR(2.0 / 3.0, v.I2, 1e-14);
    EXPECT_EQ(0, v.alpha);
    // ω = z over the rectangle (a plane along z turns the axis): Jww = ∫z² dA = 2/3
    Set_Masque_Switches(XMASQUE_SWITCH_PLANES);
    XMasque_Plane pz = {0, 0, 1, XMASQUE_PLANE_ACTIVE, 0};
    Set_Masque_Group_Plane(Get_Masque_Group(m, 0), &pz);
    Calc_Masque_Section_Values(m, 0x1, 0, &v);
    EXPECT_NEAR(2.0 / 3.0, v.Jww, 1e-14);
    EXPECT_NEAR(1.0 / 6.0, v.I1, 1e-14);
    // depth 1: area and centroid only
    Calc_Masque_Section_Values(m, 0x1, 1, &v);
    EXPECT_DOUBLE_EQ(2, v.A);
    EXPECT_EQ(0, v.Jzz);
    EXPECT_EQ(0, v.Jyy);
    EXPECT_EQ(0, v.I1);
    // steel selections: 0x2 the marked, 0x4 the unmarked, 0x6 all
    const struct {
        int flags;
        double A;
    } sel[] = {{0x2, 0.02}, {0x4, 0.01}, {0x6, 0.03}, {0x10000, 0}, {0x7, 2.03}};
    for (auto &c : sel) {
        Calc_Masque_Section_Values(m, c.flags, 1, &v);
        EXPECT_NEAR(c.A, v.A, 1e-15) << c.flags;
    }
    XMasque_Options zero = {0, 0.0};
    Set_Masque_Group_Options(b1, &zero);
    Calc_Masque_Section_Values(m, 0x6, 1, &v);
    EXPECT_NEAR(0.02, v.A, 1e-15);
    EXPECT_EQ(0, Calc_Masque_Section_Values(nullptr, 0x1, 0, &v));
    Free_Masque(m);

    // a turned rectangle: principal values and angle
    m = Create_Masque(1, 0);
    l = add_line(m, Find_Predefined_Line("C30/37"));
    const double a = 0.3, c = cos(a), s = sin(a);
    auto at = [&](double y, double z) { return std::make_pair(y * c - z * s, y * s + z * c); };
    area(m, l, {at(-1, -0.5), at(-1, 0.5), at(1, 0.5), at(1, -0.5)});
    Calc_Masque_Section_Values(m, 0x1, 0, &v);
    EXPECT_NEAR(2, v.A, 1e-14);
    EXPECT_NEAR(2.0 / 12.0, v.I1, 1e-13); // about the axis nearer to y: b·h³/12 with h = 1
    EXPECT_NEAR(8.0 / 12.0, v.I2, 1e-13);
    EXPECT_NEAR(a, v.alpha, 1e-13);
    Free_Masque(m);
}

// ---------------------------------------------------------------- hull and limit planes

TEST_F(MasqueEvalTest, StrainLimitHull) {
    XMasque *m = limit_section();
    double in[2] = {0, 0};
    XMasque_Strain s;
    ASSERT_EQ(1, Get_Masque_Limit_Strain(m, in, &s));
    EXPECT_TRUE(m->flags & XMASQUE_HULL_VALID);
    const XMasque_Hull *h = static_cast<const XMasque_Hull *>(m->hull);
    ASSERT_NE(nullptr, h);
    bool pivot = false;
    for (int i = 0; i < h->n_low; i++)
        if (!h->low[i].node) {
            pivot = true;
            EXPECT_NEAR(0.5 * 3.0 / 7.0, h->low[i].x, 1e-15);
            EXPECT_EQ(-2, h->low[i].y);
        }
    EXPECT_TRUE(pivot);
    EXPECT_EQ(0, s.kappa);
    EXPECT_DOUBLE_EQ(-2, s.eps0);
    // t = 16: cu at the compression edge, su at the outermost bar
    in[1] = 16;
    Get_Masque_Limit_Strain(m, in, &s);
    EXPECT_NEAR(-3.5, strain_at(s, 0, 0), 1e-12);
    EXPECT_NEAR(25, strain_at(s, 0.45, 0), 1e-12);
    in[1] = 33;
    Get_Masque_Limit_Strain(m, in, &s);
    EXPECT_EQ(0, s.kappa);
    EXPECT_NEAR(25, s.eps0, 1e-12);
    // the same increment twice: the hull is built once
    in[0] = 0.4;
    Get_Masque_Limit_Strain(m, in, &s);
    static_cast<XMasque_Hull *>(m->hull)->k_end = 1e-3; // a mark that a rebuild would clear
    Get_Masque_Limit_Strain(m, in, &s);
    EXPECT_EQ(1e-3, static_cast<const XMasque_Hull *>(m->hull)->k_end);
    EXPECT_NEAR(0.4, static_cast<const XMasque_Hull *>(m->hull)->angle, 0);
    EXPECT_EQ(0.4, s.phi);
    EXPECT_EQ(0, m->axis.angle);
    Free_Masque(m);

    // steel only: no pivot, both ends without curvature
    const double yb[] = {0, 1}, zb[] = {0, 0}, ab[] = {1, 1};
    m = Create_Polygon_Masque(1, 0, nullptr, nullptr, 2, yb, zb, ab, nullptr,
                              Find_Predefined_Line("BSt 500 SA"));
    for (double t : {0.0, 33.0}) {
        in[0] = 0, in[1] = t;
        Get_Masque_Limit_Strain(m, in, &s);
        EXPECT_EQ(0, s.kappa);
        EXPECT_NEAR(t == 0 ? -25 : 25, s.eps0, 1e-12);
    }
    h = static_cast<const XMasque_Hull *>(m->hull);
    for (int i = 0; i < h->n_low; i++) EXPECT_NE(nullptr, h->low[i].node);
    Free_Masque(m);

    // concrete only: no diagonal, t = 0 still rests on the pivot (uniform c2)
    const double yc[] = {0, 0, 0.5, 0.5}, zc[] = {0, 0.3, 0.3, 0};
    m = Create_Polygon_Masque(1, 4, yc, zc, 0, nullptr, nullptr, nullptr,
                              Find_Predefined_Line("C30/37"), nullptr);
    in[0] = 0, in[1] = 0;
    ASSERT_EQ(1, Get_Masque_Limit_Strain(m, in, &s));
    EXPECT_EQ(-1, static_cast<const XMasque_Hull *>(m->hull)->i_low_diag);
    EXPECT_EQ(0, s.kappa);
    EXPECT_DOUBLE_EQ(-2, s.eps0);
    Free_Masque(m);

    // no groups, or circles only: an empty hull with every index -1
    m = Create_Masque(1, 0);
    XMasque_Line *c = add_line(m, Find_Predefined_Line("C30/37"));
    for (int k = 0; k < 2; k++) {
        ASSERT_EQ(1, Convex_Hull(m));
        h = static_cast<const XMasque_Hull *>(m->hull);
        EXPECT_TRUE(m->flags & XMASQUE_HULL_VALID);
        EXPECT_EQ(0, h->n_low);
        EXPECT_EQ(-1, h->i_low_top);
        EXPECT_EQ(-1, h->i_low_diag);
        EXPECT_EQ(-1, h->i_up_diag);
        EXPECT_EQ(-1, h->i_up_top);
        Add_Masque_Group(m, Create_Masque_Circle(0, c, node(m, 0, 0), 1.0));
    }
    Free_Masque(m);
}

TEST_F(MasqueEvalTest, HullDiagnosticsWhenTensionLimitsLieBelow) {
    // a pre-strain of 10 on a steel with epsu 1 pushes its upper limits below the concrete's
    XMasque *m = limit_section();
    XMasque_Line *steel = Get_Masque_Line(m, 1);
    steel->params.epsu = 1;
    steel->params.epsV = 10;
    m->flags |= XMASQUE_HULL_PRESTRAIN;
    Clear_Masque_Flags(m, XMASQUE_CLEARABLE);
    testing::internal::CaptureStdout();
    int ok = Update_Masque_Hull(m);
    std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(1, ok);
    EXPECT_TRUE(m->flags & XMASQUE_HULL_VALID);
    EXPECT_NE(std::string::npos, text.find("Convex_Hull: Druck > Zug !!!\n"));
    EXPECT_NE(std::string::npos, text.find("Convex_Hull: Keine Diagonale gefunden !!!\n"));
    const XMasque_Hull *h = static_cast<const XMasque_Hull *>(m->hull);
    EXPECT_GE(h->i_low_diag, 0);
    EXPECT_GE(h->i_up_diag, 0);
    Free_Masque(m);
}

TEST_F(MasqueEvalTest, LimitStrainPlanesOverTheDomains) {
    XMasque *m = limit_section();
    struct Case {
        double t;
        double y1, eps1, y2, eps2; // two fibres and their strains
    };
    const Case cases[] = {
        {0, 0, -2, 0.5, -2},     {33, 0, 25, 0.5, 25},   {5, 0, -3.5, 0.5, 0},
        {16, 0, -3.5, 0.45, 25}, {-1, 0, -2, 0.5, -2},   {40, 0, 25, 0.5, 25},
        {6, 0, -3.5, 0.45, 0},   {11, 0, -3.5, 0.45, 12.5},
    };
    for (const Case &c : cases) {
        double plane[2] = {0, c.t};
        XMasque_Strain s;
        ASSERT_EQ(1, Get_Limit_Plane_Strain(m, plane, &s));
        EXPECT_NEAR(c.eps1, strain_at(s, c.y1, 0), 1e-12) << c.t;
        EXPECT_NEAR(c.eps2, strain_at(s, c.y2, 0), 1e-12) << c.t;
    }
    // the hull gives the same plane at t = 0
    m->flags |= XMASQUE_LIMIT_SWITCH;
    double plane[2] = {0, 0};
    XMasque_Strain s;
    Get_Limit_Plane_Strain(m, plane, &s);
    EXPECT_EQ(0, s.kappa);
    EXPECT_DOUBLE_EQ(-2, s.eps0);
    m->flags &= ~(uint32_t)XMASQUE_LIMIT_SWITCH;

    // resultants of a limit plane: uniform c2 on concrete and steel
    double res[4];
    ASSERT_EQ(1, Eval_Limit_Plane_Resultants(m, plane, 1.0, res));
    EXPECT_NEAR(-30000 * 0.15 + 2 * 0.0005 * -500000 * 2 / 2.5, res[0], 1e-8);

    // gradient of t about the centre (the corner at the origin would keep eps0 at cu): d = 0 is
    // d = 1e-4; along t the row gives 1
    Set_Masque_Axis(m, 0.25, 0.15, 0.0, 0);
    double g0[4], g1[4];
    double p11[2] = {0.3, 11};
    ASSERT_EQ(1, Get_Limit_Parameter_Gradient(m, p11, 0.0, g0));
    Get_Limit_Parameter_Gradient(m, p11, 1e-4, g1);
    for (int i = 0; i < 4; i++) EXPECT_EQ(g0[i], g1[i]);
    XMasque_Strain a, b;
    double pa[2] = {0.3, 10.99}, pb[2] = {0.3, 11.01};
    Get_Limit_Plane_Strain(m, pa, &a);
    Get_Limit_Plane_Strain(m, pb, &b);
    EXPECT_NEAR(0.02, g0[1] * (b.eps0 - a.eps0) + g0[2] * (b.kappa - a.kappa), 1e-9);
    Set_Masque_Axis(m, 0.0, 0.0, 0.0, 0);

    // strain through two fibre strains: the t = 16 plane again
    double fibres[3] = {0, -3.5, 25};
    ASSERT_EQ(1, Strain_From_Fibre_Strains(m, fibres, 0, &s));
    EXPECT_NEAR(-3.5, strain_at(s, 0, 0), 1e-12);
    EXPECT_NEAR(25, strain_at(s, 0.45, 0), 1e-12);

    // utilisation: at the limit 1, linear in the strain while the concrete is not all compressed
    double u[3];
    plane[1] = 16;
    Get_Limit_Plane_Strain(m, plane, &s);
    ASSERT_EQ(1, Get_Strain_Utilisation(m, &s, u));
    EXPECT_NEAR(1, u[1], 1e-12);
    EXPECT_EQ(u[1], u[2]);
    plane[1] = 0; // uniform c2
    Get_Limit_Plane_Strain(m, plane, &s);
    Get_Strain_Utilisation(m, &s, u);
    EXPECT_NEAR(1, u[1], 1e-12);
    XMasque_Strain half = {0.2, -0.5, 20, 0}, full = {0.2, -1, 40, 0};
    double uh[3], uf[3];
    Get_Strain_Utilisation(m, &half, uh);
    Get_Strain_Utilisation(m, &full, uf);
    EXPECT_GT(uh[1], 0);
    EXPECT_NEAR(2 * uh[1], uf[1], 1e-12);
    EXPECT_NEAR(2 * uh[0], uf[0], 1e-12);
    EXPECT_EQ(0, m->axis.angle);
    Free_Masque(m);

    // material at a single coordinate: no plane; fibres at one coordinate: no state
    const double yb[] = {0, 0}, zb[] = {0, 1}, ab[] = {1, 1};
    m = Create_Polygon_Masque(1, 0, nullptr, nullptr, 2, yb, zb, ab, nullptr,
                              Find_Predefined_Line("BSt 500 SA"));
    plane[1] = 10;
    ASSERT_EQ(1, Get_Limit_Plane_Strain(m, plane, &s));
    EXPECT_EQ(0, s.eps0);
    EXPECT_EQ(0, s.kappa);
    fibres[1] = -1, fibres[2] = 1;
    EXPECT_EQ(0, Strain_From_Fibre_Strains(m, fibres, 0, &s));
    EXPECT_EQ(0, s.eps0);
    EXPECT_EQ(0, s.kappa);
    Free_Masque(m);
}

// ---------------------------------------------------------------- polygon masks

TEST_F(MasqueEvalTest, PolygonMasks) {
    const long before = KVTMemLiveBlocks();
    const double y3[] = {0, 0, 1}, z3[] = {0, 1, 0};
    XMasque *m = Create_Polygon_Masque(5, 3, y3, z3, 0, nullptr, nullptr, nullptr,
                                       Find_Predefined_Line("C30/37"), nullptr);
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(3, Get_Masque_Node_Count(m));
    EXPECT_EQ(3, Get_Masque_Edge_Count(m));
    ASSERT_EQ(1, Get_Masque_Group_Count(m));
    EXPECT_EQ(XMASQUE_AREA, Get_Masque_Group(m, 0)->gtype);
    XMasque_Edge *last = Get_Masque_Edge(m, 2);
    EXPECT_EQ(3, Get_Masque_Nummer(last->anf));
    EXPECT_EQ(1, Get_Masque_Nummer(last->end));
    double p[4] = {9, 9, 9, 9};
    EXPECT_EQ(1, Calc_Mean_Prestrain(m, 0x1, p));
    for (double x : p) EXPECT_EQ(0, x);
    Free_Masque(m);

    m = Create_Polygon_Masque(1, 2, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(2, Get_Masque_Line_Count(m));
    EXPECT_STREQ("B25", Get_Masque_Line(m, 0)->name);
    EXPECT_STREQ("BSt 500 SA", Get_Masque_Line(m, 1)->name);
    EXPECT_EQ(0, Get_Masque_Group_Count(m));
    Free_Masque(m);
    EXPECT_EQ(nullptr, Create_Polygon_Masque(1, 3, y3, z3, 0, nullptr, nullptr, nullptr, nullptr,
                                             nullptr));
    EXPECT_EQ(nullptr, Create_Polygon_Masque(1, 0, nullptr, nullptr, 1, y3, z3, nullptr, nullptr,
                                             Find_Predefined_Line("BSt 500 S")));

    // 0.3 × 0.5 clockwise with four bars of 0.0005
    const double y[] = {0, 0, 0.3, 0.3}, z[] = {0, 0.5, 0.5, 0};
    const double yb[] = {0.05, 0.25, 0.05, 0.25}, zb[] = {0.05, 0.05, 0.45, 0.45};
    const double ab[] = {0.0005, 0.0005, 0.0005, 0.0005};
    m = Create_Polygon_Masque(1, 4, y, z, 4, yb, zb, ab, Find_Predefined_Line("B25"),
                              Find_Predefined_Line("BSt 500 S"));
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(5, Get_Masque_Group_Count(m));
    XMasque_Section_Values v;
    Calc_Masque_Section_Values(m, 0x1, 0, &v);
    EXPECT_NEAR(0.15, v.A, 1e-15);
    EXPECT_NEAR(0.15, v.ys, 1e-15);
    EXPECT_NEAR(0.25, v.zs, 1e-15);
    Calc_Masque_Section_Values(m, 0x6, 0, &v);
    EXPECT_NEAR(0.002, v.A, 1e-15);

    // a mean pre-strain: the concrete line shrinks uniformly by -0.4
    Get_Masque_Line(m, 0)->params.epsV = -0.4;
    Clear_Masque_Flags(m, XMASQUE_CLEARABLE);
    EXPECT_EQ(1, Calc_Mean_Prestrain(m, 0x1, p));
    EXPECT_NEAR(-0.4, p[1], 1e-14);
    EXPECT_EQ(0, Calc_Mean_Prestrain(nullptr, 0x1, p));
    EXPECT_EQ(0, Calc_Mean_Prestrain(m, 0x1, nullptr));
    Free_Masque(m);

    // an allocation failing at any step gives NULL and leaves nothing allocated
    int failures = 0;
    for (int n = 1; n < 80; n++) {
        KVTMemFailAt(n);
        m = Create_Polygon_Masque(1, 4, y, z, 4, yb, zb, ab, Find_Predefined_Line("B25"),
                                  Find_Predefined_Line("BSt 500 S"));
        KVTMemFailAt(0);
        if (m) {
            EXPECT_EQ(5, Get_Masque_Group_Count(m));
            Free_Masque(m);
        } else {
            failures++;
        }
        EXPECT_EQ(before, KVTMemLiveBlocks()) << "failing allocation " << n;
    }
    EXPECT_GT(failures, 20);
}
