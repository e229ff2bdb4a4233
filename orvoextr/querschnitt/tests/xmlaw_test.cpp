// Preparation of cross-section masks (axis, strain limits, extremes), the piecewise laws built
// from the stress-strain lines and their evaluation, checked against hand values: concrete by the
// parabola-rectangle diagram (stress fcd·(1 - (1 - eps/eps_c2)^2) up to eps_c2 = -2 mm/m, then
// constant to -3.5 mm/m), steel bilinear with the modulus fyd/eps_yd.
#include "orvoextr/querschnitt/xmlaw.h"

#include "orvoextr/querschnitt/tests/xmfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "orvoextr/querschnitt/xmresult.h"

namespace {

const double NL = XMASQUE_NO_LIMIT;
const double pi = 3.14159265358979323846;

using MasqueLawTest = MasqueFixture;


// A line record of its own (not in a mask) with a built law.
struct LawLine {
    XMasque_Line line;
    LawLine(uint32_t typ, int fkt, const XMasque_Params &p, const XMasque_Options *o = nullptr) {
        memset(&line, 0, sizeof line);
        line.flags = typ | ((uint32_t)fkt << 24);
        line.params = p;
        Build_Masque_Line_Segments(&line, o);
    }
    explicit LawLine(const char *predefined, const XMasque_Options *o = nullptr) {
        line = *Find_Predefined_Line(predefined);
        Build_Masque_Line_Segments(&line, o);
    }
    double stress(double eps) const {
        double s = 0.0;
        Eval_Masque_Law(&line.law, 1.0, eps, &s, nullptr);
        return s;
    }
    double slope(double eps) const {
        double t = 0.0;
        Eval_Masque_Law(&line.law, 1.0, eps, nullptr, &t);
        return t;
    }
    const XMasque_Segment &seg(int i) const { return line.law.segments[i]; }
    int n() const { return line.law.n_segments; }
};

XMasque_Group *points(XMasque *m, XMasque_Line *l, std::initializer_list<XMasque_Node *> nodes) {
    XMasque_Group *g = Create_Masque_Point_Group(0, l);
    for (XMasque_Node *n : nodes) Add_Masque_Group_Point(g, n, 1.0);
    Add_Masque_Group(m, g);
    return g;
}

} // namespace

// ---------------------------------------------------------------- limits, axis, preparation

TEST_F(MasqueLawTest, StrainLimitsByMaterialKind) {
    const XMasque_Params concrete = masque_params(30000, 0, -2, 0, -3.5, 2);
    const XMasque_Params steel = masque_params(500000, 500000, -2.5, 2.5, 5, 1);
    struct Case {
        bool with_concrete, with_steel;
        double comp_lo, comp_hi, sym_lo, sym_hi;
    };
    const Case cases[] = {
        {true, true, -3.5, -2, -5, 5},
        {false, true, -5, 5, -5, 5},
        {true, false, -3.5, -2, -3.5, -2},
        {false, false, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        XMasque *m = Create_Masque(1, 0);
        if (c.with_concrete) line(m, 1, concrete);
        if (c.with_steel) line(m, 2, steel);
        ASSERT_EQ(1, Calc_Masque_Strain_Limits(m));
        EXPECT_EQ(c.comp_lo, m->limits.comp_lo);
        EXPECT_EQ(c.comp_hi, m->limits.comp_hi);
        EXPECT_EQ(c.sym_lo, m->limits.sym_lo);
        EXPECT_EQ(c.sym_hi, m->limits.sym_hi);
        EXPECT_TRUE(m->flags & XMASQUE_LIMITS_VALID);
        Free_Masque(m);
    }
    // other typ values are told by the sign of epsu
    XMasque_Line *l = Create_Masque_Line(1, 7, nullptr, &concrete);
    double lo, hi;
    l->params.epsu = -2;
    EXPECT_EQ(1, Get_Masque_Line_Limits(l, &lo, &hi));
    EXPECT_EQ(-2, lo);
    EXPECT_EQ(NL, hi);
    l->params.epsu = 3;
    EXPECT_EQ(2, Get_Masque_Line_Limits(l, &lo, &hi));
    EXPECT_EQ(-3, lo);
    EXPECT_EQ(3, hi);
    l->flags = 2;
    l->params.epsu = -4;
    EXPECT_EQ(2, Get_Masque_Line_Limits(l, &lo, &hi));
    EXPECT_EQ(4, hi);
    EXPECT_EQ(0, Get_Masque_Line_Limits(nullptr, &lo, &hi));
    Free_Masque_Line(l);
}

TEST_F(MasqueLawTest, AxisTurnsNodesAndItsInverseTurnsThemBack) {
    XMasque *m = Create_Masque(1, 0);
    XMasque_Node *n = node(m, 3.0, 5.0);
    Set_Masque_Axis(m, 1.0, 2.0, pi / 2, 1);
    EXPECT_NEAR(-2.0, m->axis.y0, 1e-15);
    EXPECT_NEAR(1.0, m->axis.z0, 1e-15);
    EXPECT_EQ(-pi / 2, m->axis.angle);
    // (3, 5) in the axis (1, 2, 90°): yr = z - 2 = 3, zr = -(y - 1) = -2
    Set_Masque_Axis(m, 1.0, 2.0, pi / 2, 0);
    Prepare_Masque(m, 0);
    EXPECT_NEAR(3.0, n->yr, 1e-12);
    EXPECT_NEAR(-2.0, n->zr, 1e-12);
    // the inverse axis maps the turned coordinates back
    XMasque_Node *turned = node(m, n->yr, n->zr);
    XMasque_Axis inv;
    Invert_Masque_Axis_Record(&m->axis, &inv, 1);
    Set_Masque_Axis_Record(m, &inv, 0);
    Prepare_Masque(m, 0);
    EXPECT_NEAR(3.0, turned->yr, 1e-12);
    EXPECT_NEAR(5.0, turned->zr, 1e-12);
    EXPECT_TRUE(m->flags & XMASQUE_NODES_VALID);

    // an unchanged axis leaves the nodes alone; a changed one recomputes them
    turned->yr = 99.0;
    Set_Masque_Axis_Record(m, &inv, 0);
    Prepare_Masque(m, 0);
    EXPECT_EQ(99.0, turned->yr);
    Set_Masque_Axis(m, 0, 0, 0, 0);
    Prepare_Masque(m, 0);
    EXPECT_EQ(3.0, turned->yr);
    turned->yr = 99.0;
    Prepare_Masque(m, XMASQUE_NODES_VALID); // the bit asks for the recomputation
    EXPECT_EQ(3.0, turned->yr);
    Free_Masque(m);

    // a plane moved to (1, 2) and turned by 90°
    XMasque_Plane p = {1.0, 0.5, 0.25, XMASQUE_PLANE_ACTIVE, 0}, out;
    Transform_Masque_Plane(&p, 1.0, 2.0, pi / 2, &out);
    EXPECT_DOUBLE_EQ(1.0 + 0.5 + 0.5, out.e0);
    EXPECT_NEAR(0.25, out.ky, 1e-15);
    EXPECT_NEAR(-0.5, out.kz, 1e-15);
    EXPECT_EQ(XMASQUE_PLANE_ACTIVE, out.pflags);
    EXPECT_EQ(0, Transform_Masque_Plane(nullptr, 1, 2, 0, &out));
    EXPECT_EQ(0.0, out.e0);
}

TEST_F(MasqueLawTest, PrepareBuildsLawsAndScansPlanes) {
    XMasque *m = Create_Masque(1, 0);
    XMasque_Line *l = line(m, 1, masque_params(30000, 0, -2, 0, -3.5, 2));
    l->params.epsV = 0.2;
    XMasque_Group *g = points(m, l, {node(m, 0, 0)});
    m->flags |= XMASQUE_HULL_VALID;
    ASSERT_EQ(1, Prepare_Masque(m, 0));
    EXPECT_EQ(3, l->law.n_segments);
    EXPECT_EQ(XMASQUE_NODES_VALID | XMASQUE_LIMITS_VALID | XMASQUE_LAWS_VALID |
                  XMASQUE_HAS_PRESTRAIN | XMASQUE_PLANES_SCANNED,
              m->flags);
    // an active plane is found whatever the switches are, and they are left as they were
    g->plane = {0.1, 0, 0, XMASQUE_PLANE_ACTIVE, 0};
    Prepare_Masque(m, XMASQUE_PLANES_SCANNED);
    EXPECT_TRUE(m->flags & XMASQUE_HAS_PLANES);
    EXPECT_EQ(0u, Get_Masque_Switches());
    EXPECT_EQ(0, Masque_Has_Initial_Planes(m));
    Set_Masque_Switches(XMASQUE_SWITCH_PLANES);
    EXPECT_EQ(1, Masque_Has_Initial_Planes(m));
    Free_Masque(m);
}

TEST_F(MasqueLawTest, SumOfStrainStates) {
    XMasque_Strain a = {0, 1, 1, 0}, b = {0, 2, 2, 1}, out;
    Sum_Masque_Strains(&a, &b, &out);
    EXPECT_EQ(0.0, out.phi);
    EXPECT_EQ(3.0, out.eps0);
    EXPECT_EQ(3.0, out.kappa);
    EXPECT_EQ(1.0, out.scale);
    // perpendicular curvatures add as vectors
    XMasque_Strain c = {pi / 2, 0, 4, 0};
    Sum_Masque_Strains(&b, &c, &out);
    EXPECT_DOUBLE_EQ(sqrt(4.0 + 16.0), out.kappa);
    EXPECT_DOUBLE_EQ(atan2(4.0, 2.0), out.phi);
    // one state missing: the other with its phi brought into the range of atan2
    XMasque_Strain d = {3 * pi / 2, 1, 2, 0};
    Sum_Masque_Strains(nullptr, &d, &out);
    EXPECT_NEAR(-pi / 2, out.phi, 1e-12);
    EXPECT_NEAR(2.0, out.kappa, 1e-12);
    XMasque_Strain e = {0, 1, -2, 0};
    Sum_Masque_Strains(&e, nullptr, &out);
    EXPECT_NEAR(pi, out.phi, 1e-12);
    EXPECT_NEAR(2.0, out.kappa, 1e-12);
    Sum_Masque_Strains(nullptr, nullptr, &out);
    EXPECT_EQ(0.0, out.kappa);
    EXPECT_EQ(0.0, out.eps0);
}

TEST_F(MasqueLawTest, StrainExtremesByMaterialKind) {
    XMasque *m = Create_Masque(1, 0);
    XMasque_Line *concrete = line(m, 1, masque_params(30000, 0, -2, 0, -3.5, 2));
    XMasque_Line *steel = line(m, 2, masque_params(500000, 500000, -2.5, 2.5, 25, 1));
    XMasque_Line *other = line(m, 3, masque_params(1, 1, -1, 1, 1, 1));
    points(m, concrete, {node(m, -0.2, 0.1), node(m, 0.3, -0.1)});
    XMasque_Group *rebar = points(m, steel, {node(m, 0.25, 0.0)});
    points(m, other, {node(m, 5.0, 5.0)}); // typ 3 takes no part

    XMasque_Extremes x;
    XMasque_Strain s = {0, 0, 2, 0};
    ASSERT_EQ(1, Calc_Masque_Strain_Extremes(m, &s, &x));
    EXPECT_DOUBLE_EQ(-0.4, x.min1);
    EXPECT_DOUBLE_EQ(-0.2, x.at_min1);
    EXPECT_DOUBLE_EQ(0.6, x.max1);
    EXPECT_DOUBLE_EQ(0.3, x.at_max1);
    EXPECT_DOUBLE_EQ(0.5, x.min2);
    EXPECT_DOUBLE_EQ(0.5, x.max2);
    EXPECT_DOUBLE_EQ(0.25, x.at_max2);

    XMasque_Strain flat = {0, -1, 0, 0};
    Calc_Masque_Strain_Extremes(m, &flat, &x);
    for (double v : {x.min1, x.max1, x.min2, x.max2}) EXPECT_EQ(-1.0, v);

    // curvature about the other axis: the strain follows z; the axis is restored afterwards
    XMasque_Strain turned = {pi / 2, 0, 2, 0};
    Calc_Masque_Strain_Extremes(m, &turned, &x);
    EXPECT_NEAR(-0.2, x.min1, 1e-12);
    EXPECT_NEAR(0.2, x.max1, 1e-12);
    EXPECT_NEAR(0.0, x.max2, 1e-12);
    EXPECT_EQ(0.0, m->axis.angle);
    Prepare_Masque(m, 0);
    EXPECT_DOUBLE_EQ(0.25, Get_Masque_Node(m, 2)->yr);

    // an initial plane of the rebar acts with the mask option 0x2000 and the switch: the strain
    // of the state less scale times the plane
    rebar->plane = {0.5, 0, 0, XMASQUE_PLANE_ACTIVE, 0};
    m->options.flags = XMASQUE_OPT_PLANES;
    Set_Masque_Switches(XMASQUE_SWITCH_PLANES);
    XMasque_Strain scaled = {0, 0, 2, 2};
    Calc_Masque_Strain_Extremes(m, &scaled, &x);
    EXPECT_DOUBLE_EQ(0.5 - 2 * 0.5, x.min2);
    EXPECT_DOUBLE_EQ(-0.4, x.min1);
    Free_Masque(m);

    // no groups: four zeros
    XMasque *empty = Create_Masque(2, 0);
    Calc_Masque_Strain_Extremes(empty, &s, &x);
    EXPECT_EQ(0.0, x.min1);
    EXPECT_EQ(0.0, x.max2);
    Free_Masque(empty);
}

TEST_F(MasqueLawTest, TrimmingKeepsOneSideOfEveryLaw) {
    for (int mode : {1, 2}) {
        XMasque *m = Create_Masque(1, 0);
        XMasque_Line *l = line(m, 1, masque_params(30000, 0, -2, 0, -3.5, 2));
        ASSERT_EQ(1, Trim_Masque_Segments(m, mode));
        ASSERT_EQ(3, l->law.n_segments);
        const XMasque_Segment *g = l->law.segments;
        if (mode == 1) {
            EXPECT_EQ(-1, g[0].kind);
            EXPECT_EQ(-1, g[1].kind);
            EXPECT_EQ(NL, g[2].eps_hi);
        } else {
            EXPECT_EQ(0, g[0].kind);
            EXPECT_EQ(2, g[1].kind);
            EXPECT_EQ(-1, g[2].kind);
            EXPECT_EQ(0.0, g[2].eps_hi);
        }
        EXPECT_TRUE(m->flags & XMASQUE_LAWS_VALID);
        Free_Masque(m);
    }
}

TEST_F(MasqueLawTest, CurrentMaskAndResultRequests) {
    XMasque *m = Create_Masque(1, 0);
    EXPECT_EQ(0, Clear_Current_Masque());
    EXPECT_EQ(1, Set_Current_Masque(m, 1, 0));
    EXPECT_EQ(m, Get_Current_Masque());
    m->flags = XMASQUE_KEEP | 0x7 | XMASQUE_PLANES_SCANNED;
    XMasque_Analysis_Result r;
    memset(&r, 0xff, sizeof r);
    const double x[6] = {100, 20, 30, 0, 0, 0};
    EXPECT_EQ(1, Get_Masque_Result(9, x, &r)); // an unknown request does nothing more
    EXPECT_EQ((uint32_t)XMASQUE_KEEP, m->flags);
    memset(&r, 0xff, sizeof r);
    EXPECT_EQ(1, Get_Masque_Result(2, x, &r));
    EXPECT_EQ(0.0, r.N_req); // an empty mask carries no load: the record is cleared
    EXPECT_EQ(1, Clear_Current_Masque());
    EXPECT_EQ(nullptr, Get_Current_Masque());
    Set_Current_Masque(m, 0, 0);
    Free_Masque(m); // a freed mask is no longer current
    EXPECT_EQ(nullptr, Get_Current_Masque());
}

// ---------------------------------------------------------------- piecewise laws

TEST_F(MasqueLawTest, ConcreteParabolaRectangle) {
    LawLine c("C30/37");
    ASSERT_EQ(3, c.n());
    EXPECT_EQ(0, c.seg(0).kind);
    EXPECT_EQ(-30000, c.seg(0).sigma0);
    EXPECT_EQ(-2, c.seg(0).eps_hi);
    EXPECT_EQ(2, c.seg(1).kind);
    EXPECT_EQ(-30000, c.seg(1).amplitude);
    EXPECT_EQ(-0.5, c.seg(1).inv_width);
    EXPECT_EQ(-30000, c.seg(1).kink);
    EXPECT_EQ(0, c.seg(1).eps_hi);
    EXPECT_EQ(-1, c.seg(2).kind);
    EXPECT_EQ(NL, c.seg(2).eps_hi);
    // 30·(1 - (1 - 1/2)²) = 22.5 N/mm2 = 22500 kN/m2
    struct Point {
        double eps, sigma, slope;
    };
    const Point pts[] = {
        {-1.0, -22500, 15000}, {-0.5, -13125, 22500}, {-2.0, -30000, 0},
        {-3.0, -30000, 0},     {-10.0, -30000, 0},    {1.0, 0, 0},
    };
    for (const Point &p : pts) {
        EXPECT_NEAR(p.sigma, c.stress(p.eps), 1e-9) << p.eps;
        EXPECT_NEAR(p.slope, c.slope(p.eps), 1e-9) << p.eps;
    }
}

TEST_F(MasqueLawTest, ReinforcingSteelBilinear) {
    LawLine s("BSt 500 S");
    ASSERT_EQ(3, s.n());
    EXPECT_EQ(-500000, s.seg(0).sigma0);
    EXPECT_EQ(-2.381, s.seg(0).eps_hi);
    EXPECT_EQ(1, s.seg(1).kind);
    EXPECT_NEAR(500000 / 2.381, s.seg(1).amplitude * s.seg(1).inv_width, 1e-9);
    EXPECT_EQ(2.381, s.seg(1).eps_hi);
    EXPECT_EQ(500000, s.seg(2).sigma0);
    EXPECT_EQ(NL, s.seg(2).eps_hi);
    EXPECT_NEAR(209995.8, s.stress(1.0), 0.05);
    EXPECT_NEAR(-209995.8, s.stress(-1.0), 0.05);
    EXPECT_NEAR(500000, s.stress(2.381), 1e-6);
    EXPECT_EQ(500000, s.stress(4.0));
    EXPECT_EQ(-500000, s.stress(-6.0));
    EXPECT_NEAR(209995.8, s.slope(0.5), 0.05);
}

TEST_F(MasqueLawTest, LawCodesOfTheCompressionBranch) {
    struct Case {
        int fkt;
        double n, eps, sigma;
    };
    const Case cases[] = {
        {0, 2, -1, -22500},                   // parabola
        {0, 1, -1, -15000},                   // straight to the strength
        {0, 1.5, -1, -30000 * (1 - pow(0.5, 1.5))}, // power
        {1, 3, -1, -30000 * 0.5 * 2.5 / 1.5}, // rational: eta (k - eta) / (1 + (k - 2) eta)
        {2, 2, -1, -30000 * 1.5 / 2.125},     // cubic-rational: 3 eta / (eta³ + 2)
        {4, 2, -1, -30000 * 1.5 / 2.125},
        {4, 2, -2.75, -15000},                // straight descent to zero at the limit
        {4, 2, -3.5, 0},
        {3, 3, -3, -30000},                   // rational beyond its peak
    };
    for (const Case &c : cases) {
        LawLine l(1, c.fkt, masque_params(30000, 0, -2, 0, -3.5, c.n));
        EXPECT_NEAR(c.sigma, l.stress(c.eps), 1e-9) << "fkt " << c.fkt << " n " << c.n;
    }
}

TEST_F(MasqueLawTest, TensionBranchOfACompressionKindLine) {
    // law code 0: linear rise to fZ at eZ, then a step down to no stress
    LawLine plain(1, 0, masque_params(30000, 3000, -2, 0.1, -3.5, 2));
    EXPECT_NEAR(1500, plain.stress(0.05), 1e-9);
    EXPECT_NEAR(3000, plain.stress(0.1), 1e-9);
    EXPECT_EQ(0, plain.stress(0.2));
    bool found = false;
    for (int i = 0; i < plain.n(); i++)
        if (plain.seg(i).eps_hi == 0.1) found = plain.seg(i).jump == -3000;
    EXPECT_TRUE(found);

    // law code 8 without p11: a step of fZ·(p10 - 1) at eZ, then fZ·p10
    XMasque_Params p = masque_params(30000, 3000, -2, 0.1, -3.5, 2);
    p.p10 = 0.5;
    LawLine step(1, 8, p);
    EXPECT_NEAR(3000, step.stress(0.1), 1e-9);
    EXPECT_NEAR(1500, step.stress(0.2), 1e-9);
    EXPECT_NEAR(1500, step.stress(100), 1e-9);
    found = false;
    for (int i = 0; i < step.n(); i++)
        if (step.seg(i).eps_hi == 0.1) found = step.seg(i).jump == -1500;
    EXPECT_TRUE(found);
    // with p11 1: a straight descent from fZ to fZ·p10 over eZ·p11
    p.p11 = 1.0;
    LawLine ramp(1, 8, p);
    EXPECT_NEAR(2250, ramp.stress(0.15), 1e-9);
    EXPECT_NEAR(1500, ramp.stress(0.3), 1e-9);
    // law code 9: straight rise, fZ kept beyond
    LawLine keep(1, 9, masque_params(30000, 3000, -2, 0.1, -3.5, 2));
    EXPECT_NEAR(1500, keep.stress(0.05), 1e-9);
    EXPECT_NEAR(3000, keep.stress(5), 1e-9);
    // law code 7: a power curve that starts with the slope of the parabola
    LawLine smooth(1, 7, masque_params(30000, 3000, -2, 0.1, -3.5, 2));
    EXPECT_NEAR(30000, smooth.slope(0.0), 1e-9);     // the parabola's slope at 0
    EXPECT_NEAR(3000, smooth.stress(0.1), 1e-9);
    EXPECT_NEAR(30000, smooth.slope(1e-12), 1e-3); // shape 30000 / (3000/0.1) = 1 -> same slope
}

TEST_F(MasqueLawTest, RigidPlasticLaw) {
    LawLine l(2, 0, masque_params(300, 200, -1, 1, 5, 10000));
    ASSERT_EQ(2, l.n());
    EXPECT_EQ(500, l.seg(0).jump);
    EXPECT_EQ(-300, l.stress(0.0)); // a strain equal to eps_hi belongs to that piece
    EXPECT_EQ(200, l.stress(1e-12));
    EXPECT_EQ(200, l.stress(1e6));
    EXPECT_EQ(-300, l.stress(-1e6));
}

TEST_F(MasqueLawTest, AddedStiffnessBeyondTheLimits) {
    // A = 0.1·(500000 + 500000)/(2.5 + 2.5) = 20000 for the steel, 0.1·30000/2 = 1500 for concrete
    struct Case {
        int flags;
        double steel_hi, steel_lo, concrete_lo;
    };
    const Case cases[] = {
        {0x1, 520000, -520000, -31500},
        {0x1 | 0x2, 520000, -520000, -30000},
        {0x1 | 0x4, 500000, -500000, -31500},
        {0x0, 500000, -500000, -30000},
    };
    for (const Case &c : cases) {
        XMasque_Options o = {c.flags, 0.1};
        LawLine s("BSt 500 SA", &o);
        LawLine k("C30/37", &o);
        EXPECT_NEAR(c.steel_hi, s.stress(26), 1e-6) << c.flags;
        EXPECT_NEAR(c.steel_lo, s.stress(-26), 1e-6) << c.flags;
        EXPECT_NEAR(c.concrete_lo, k.stress(-4.5), 1e-6) << c.flags;
        EXPECT_NEAR(500000, s.stress(25), 1e-6);
    }
    XMasque_Options none = {0x1, 0.0};
    LawLine s("BSt 500 SA", &none);
    EXPECT_EQ(500000, s.stress(26));
}

TEST_F(MasqueLawTest, PrestrainOfTheLine) {
    XMasque_Params p = masque_params(30000, 0, -2, 0, -3.5, 2);
    p.epsV = 0.3;
    p.gradV = 0.1;
    p.phiV = 0.2;
    XMasque_Line l;
    memset(&l, 0, sizeof l);
    l.flags = 1;
    l.params = p;
    l.law.prestrain.scale = 7.0;
    Build_Masque_Line_Segments(&l, nullptr);
    EXPECT_EQ(0.2, l.law.prestrain.phi);
    EXPECT_EQ(0.3, l.law.prestrain.eps0);
    EXPECT_EQ(0.1, l.law.prestrain.kappa);
    EXPECT_EQ(7.0, l.law.prestrain.scale);
    XMasque_Options ignore = {XMASQUE_OPT_NO_PRESTRAIN, 0.0};
    Build_Masque_Line_Segments(&l, &ignore);
    EXPECT_EQ(0.0, l.law.prestrain.eps0);
    EXPECT_EQ(0.0, l.law.prestrain.kappa);
    EXPECT_EQ(0.0, l.law.prestrain.scale);
    EXPECT_EQ(0, Build_Masque_Line_Segments(nullptr, nullptr));
}

TEST_F(MasqueLawTest, SteelLawsWithPlateauAndSoftening) {
    // code 5, fZ = fD: no hardening arcs; three pieces remain
    const XMasque_Params p = masque_params(500000, 500000, 0, 10, 20, 1, 200000);
    LawLine plateau(2, 5, p);
    ASSERT_EQ(3, plateau.n());
    EXPECT_EQ(-500000, plateau.seg(0).sigma0);
    EXPECT_EQ(-2.5, plateau.seg(0).eps_hi);
    EXPECT_EQ(200000, plateau.seg(1).amplitude * plateau.seg(1).inv_width);
    EXPECT_EQ(2.5, plateau.seg(1).eps_hi);
    EXPECT_EQ(500000, plateau.seg(2).sigma0);
    EXPECT_EQ(NL, plateau.seg(2).eps_hi);
    EXPECT_EQ(500000, plateau.stress(30));
    // code 6: softening from ±eZ to zero at ±eu, nothing beyond
    LawLine soft(2, 6, p);
    struct Point {
        double eps, sigma;
    };
    for (const Point &q : {Point{15, 250000}, Point{-15, -250000}, Point{25, 0}, Point{-25, 0},
                           Point{5, 500000}, Point{1, 200000}}) {
        EXPECT_NEAR(q.sigma, soft.stress(q.eps), 1e-6) << q.eps;
    }
    // a reduced compression side: n = -100000 lowers the top and the yield stress
    LawLine reduced(2, 5, masque_params(500000, 500000, 0, 10, 20, -100000, 200000));
    EXPECT_NEAR(-400000, reduced.stress(-15), 1e-6);
    EXPECT_NEAR(-160000, reduced.stress(-1), 1e-6); // EC = 400000/2.5
    EXPECT_NEAR(200000, reduced.stress(1), 1e-6);
}

TEST_F(MasqueLawTest, SteelLawWithHardeningArcs) {
    // fy 400, ft 500 N/mm2, E 200000: yield at 2, top at 10, plateau to 15, limit 20 mm/m
    LawLine l(2, 5, masque_params(500000, 400000, 10, 15, 20, 0, 200000));
    EXPECT_EQ(5, l.n()); // ten pieces built, plateaus and the elastic parts merged
    for (double sign : {1.0, -1.0}) {
        EXPECT_NEAR(sign * 200000, l.stress(sign * 1.0), 1e-6);
        EXPECT_NEAR(sign * 400000, l.stress(sign * 2.0), 1e-6);
        EXPECT_NEAR(sign * 400000, l.stress(sign * (2.0 + 1e-9)), 1e-2); // arc starts at fy
        EXPECT_NEAR(sign * 500000, l.stress(sign * 10.0), 1e-6);
        EXPECT_NEAR(sign * 500000, l.stress(sign * 18.0), 1e-6);
        double mid = l.stress(sign * 6.0);
        EXPECT_GT(fabs(mid), 400000);
        EXPECT_LT(fabs(mid), 500000);
    }
    EXPECT_NEAR(200000, l.slope(2.0 + 1e-9), 10.0); // the arc leaves with the elastic slope
    EXPECT_NEAR(0.0, l.slope(10.0 - 1e-12), 1.0);  // and arrives flat at the top
}

TEST_F(MasqueLawTest, EqualConstantPiecesMerge) {
    // every piece carries 1000 without a step: one piece remains
    LawLine l(2, 0, masque_params(-1000, 1000, 0, 0, 5, 1));
    ASSERT_EQ(1, l.n());
    EXPECT_EQ(1000, l.stress(-100));
    EXPECT_EQ(1000, l.stress(100));
}

// ---------------------------------------------------------------- evaluation

TEST_F(MasqueLawTest, ShapeFunctions) {
    struct Case {
        int kind;
        double eta, p, value, slope;
    };
    const Case cases[] = {
        {-1, 0.5, 2, 0, 0},     {0, 0.5, 2, 0, 0},       {1, 2.5, 0, 2.5, 1},
        {2, 1.5, 0, 0.75, -1},  {2, 0.5, 0, 0.75, 1},    {3, 0.5, 2, 0.75, 1},
        {3, 1.2, 2, 1, 0},      {7, 0.5, 2, 0.75, 1},    {-5, 0.5, 2, 0.75, 1},
        {4, 1.2, 2.05, 1, 0},   {4, 0.5, 3, 2.5 / 3, (3 - 0.5 * (2 + 0.5)) / 2.25},
        {5, 1, 0, 1, 0},        {5, 0.5, 0, 1.5 / 2.125, 6 * 0.875 / (2.125 * 2.125)},
        {6, 1.0, 0, 1, 0},      {6, 0.6, 0, 0.2, 0.75},  {3, -1, 2, -3, 4},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(c.value, Law_Shape_Value(c.kind, c.eta, c.p), 1e-12) << c.kind << " " << c.eta;
        EXPECT_NEAR(c.slope, Law_Shape_Slope(c.kind, c.eta, c.p), 1e-12) << c.kind << " " << c.eta;
    }
    EXPECT_GT(Law_Shape_Slope(6, 1.0 - 1e-12, 0), 1e5);
}

TEST_F(MasqueLawTest, SideFactors) {
    XMasque_Law_Factors f = {0.0, 0.5, 0.8, 0.9, 1.0, 1.0, 1.0, 0x1, 42};
    Set_Law_Factors(&f);
    XMasque_Law_Factors back;
    EXPECT_EQ(&back, Get_Law_Factors(&back));
    EXPECT_EQ(42, back.spare);
    // -2 is evaluated as -1 and the stress scaled by 0.8; +1 unchanged
    double sigma;
    Eval_Masque_Line_Stress(Find_Predefined_Line("BSt 500 S"), -2.0, &sigma);
    EXPECT_NEAR(-209995.8 * 0.8, sigma, 0.05);
    Eval_Masque_Line_Stress(Find_Predefined_Line("BSt 500 S"), 1.0, &sigma);
    EXPECT_NEAR(209995.8, sigma, 0.05);
    LawLine s("BSt 500 S");
    EXPECT_NEAR(209995.8 * 0.9, s.slope(-2.0), 0.05); // the tangent factor on its own
    double fs, ft;
    EXPECT_EQ(0.5, Get_Strain_Factors(0.0, &fs, &ft)); // the threshold belongs to the lower side
    EXPECT_EQ(0.8, fs);
    EXPECT_EQ(1.0, Get_Strain_Factors(0.1, &fs, &ft));
    EXPECT_EQ(1.0, fs);
    // only the upper side active: at or below the threshold all factors are 1
    f.side_flags = 0x2;
    f.strain_hi = 2.0;
    f.stress_hi = 3.0;
    f.tangent_hi = 4.0;
    Set_Law_Factors(&f);
    EXPECT_EQ(1.0, Get_Strain_Factors(-1.0, &fs, &ft));
    EXPECT_EQ(1.0, fs);
    EXPECT_EQ(1.0, ft);
    EXPECT_EQ(2.0, Get_Strain_Factors(1.0, &fs, &ft));
    EXPECT_EQ(3.0, fs);
    EXPECT_EQ(4.0, ft);
    Set_Law_Factors(nullptr); // nothing changes
    Get_Law_Factors(&back);
    EXPECT_EQ(0x2, back.side_flags);
}

TEST_F(MasqueLawTest, StrainAndStressAtAPoint) {
    XMasque_Params p = masque_params(30000, 0, -2, 0, -3.5, 2);
    p.phiV = 1.0; // an angle alone is no pre-strain
    XMasque_Line *l = Create_Masque_Line(1, 1, "C", &p);
    Build_Masque_Line_Segments(l, nullptr);
    XMasque_Group *g = Create_Masque_Point_Group(1, l);
    XMasque_Strain s = {0, -1, 0.5, 0};
    double eps, sigma;
    Eval_Masque_Point(nullptr, g, &s, 2.0, 7.0, &eps, &sigma);
    EXPECT_DOUBLE_EQ(0.0, eps); // -1 + 0.5·2
    EXPECT_EQ(0.0, sigma);
    s.phi = pi / 2; // the curvature now follows z
    Eval_Masque_Point(nullptr, g, &s, 2.0, -2.0, &eps, &sigma);
    EXPECT_NEAR(-2.0, eps, 1e-12);
    EXPECT_NEAR(-30000, sigma, 1e-6);

    // pre-strain 0.5 + 0.25·y, taken twice by the factor
    l->params.epsV = 0.5;
    l->params.gradV = 0.25;
    l->params.phiV = 0.0;
    Build_Masque_Line_Segments(l, nullptr);
    Set_Masque_Prestrain_Factor(2.0);
    XMasque_Strain t = {0, -2, 0, 0};
    Eval_Masque_Point(nullptr, g, &t, 0.0, 0.0, &eps, &sigma);
    EXPECT_DOUBLE_EQ(-2.0 + 2.0 * 0.5, eps);
    EXPECT_NEAR(-22500, sigma, 1e-6);
    Set_Masque_Prestrain_Factor(1.0);
    // the initial plane is taken by scale whatever its flags and the switches say
    g->plane = {0.1, 0.05, 0.0, 0, 0};
    t.scale = 10.0;
    Eval_Masque_Point(nullptr, g, &t, 2.0, 0.0, &eps, nullptr);
    EXPECT_DOUBLE_EQ(-2.0 + 1.0 - 10.0 * (0.1 + 0.1), eps);
    // without a group: the plain strain and no stress; without a strain: zero
    Eval_Masque_Point(nullptr, nullptr, &t, 2.0, 0.0, &eps, &sigma);
    EXPECT_EQ(-2.0, eps);
    EXPECT_EQ(0.0, sigma);
    Eval_Masque_Point(nullptr, nullptr, nullptr, 2.0, 0.0, &eps, nullptr);
    EXPECT_EQ(0.0, eps);
    EXPECT_EQ(1, Eval_Masque_Point(nullptr, g, &t, 0, 0, nullptr, nullptr));
    Free_Masque_Group(g);
    Free_Masque_Line(l);
}

TEST_F(MasqueLawTest, StressOfALineLeavesTheLineAlone) {
    const XMasque_Line *c = Find_Predefined_Line("C30/37");
    XMasque_Line before = *c;
    struct Point {
        double eps, sigma;
    };
    for (const Point &q : {Point{-1, -22500}, Point{-3, -30000}, Point{1, 0}}) {
        double sigma = 99;
        EXPECT_EQ(1, Eval_Masque_Line_Stress(c, q.eps, &sigma));
        EXPECT_NEAR(q.sigma, sigma, 1e-9);
    }
    EXPECT_EQ(0, memcmp(&before, c, sizeof before));
    double sigma = 99;
    EXPECT_EQ(0, Eval_Masque_Line_Stress(nullptr, 1.0, &sigma));
    EXPECT_EQ(0.0, sigma);
}

TEST_F(MasqueLawTest, LawAboveItsLastPieceLeavesTheOutputs) {
    XMasque_Law law;
    memset(&law, 0, sizeof law);
    law.n_segments = 1;
    Reset_Law_Segment(&law.segments[0]);
    law.segments[0].eps_hi = 1.0;
    law.segments[0].kind = 0;
    law.segments[0].sigma0 = 5.0;
    double sigma = 123, slope = 456;
    EXPECT_EQ(1, Eval_Masque_Law(&law, 2.0, 2.0, &sigma, &slope));
    EXPECT_EQ(123, sigma);
    EXPECT_EQ(456, slope);
    Eval_Masque_Law(&law, 2.0, 1.0, &sigma, &slope);
    EXPECT_EQ(10.0, sigma); // weight 2
    EXPECT_EQ(0.0, slope);
    law.segments[0].kind = -1;
    Eval_Masque_Law(&law, 2.0, 0.5, &sigma, &slope);
    EXPECT_EQ(0.0, sigma);
}

TEST_F(MasqueLawTest, ResultScales) {
    double out[4];
    EXPECT_EQ(nullptr, Get_Result_Scales(nullptr));
    const double s[4] = {2, 3, 4, 5};
    Set_Result_Scales(s);
    EXPECT_NE(nullptr, Get_Result_Scales(nullptr));
    EXPECT_EQ(out, Get_Result_Scales(out));
    EXPECT_EQ(5.0, out[3]);
    double r[4] = {1, 1, 1, 2};
    Apply_Result_Scales(r);
    EXPECT_EQ(10.0, r[3]);
    Set_Result_Scales(nullptr);
    EXPECT_EQ(nullptr, Get_Result_Scales(out));
    for (double v : out) EXPECT_EQ(1.0, v);
    Apply_Result_Scales(r);
    EXPECT_EQ(10.0, r[3]);
    EXPECT_EQ(0, Multiply_Resultants(r, nullptr));
    EXPECT_EQ(0, Apply_Result_Scales(nullptr));
}

TEST_F(MasqueLawTest, UnitLaws) {
    struct Case {
        const XMasque_Law *law;
        double eps0, kappa, scale;
        double at3;
    };
    const Case cases[] = {
        {&Unit_Law_Linear, 0, 0, 0, 3},
        {&Unit_Law_Plane, 0, 0, -1, 3},
        {&Unit_Law_Moment, 0, 1, 0, 3},
        {&Unit_Law_Area, 1, 0, 0, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(1, c.law->n_segments);
        EXPECT_EQ(NL, c.law->segments[0].eps_hi);
        EXPECT_EQ(c.eps0, c.law->work_strain.eps0);
        EXPECT_EQ(c.kappa, c.law->work_strain.kappa);
        EXPECT_EQ(c.scale, c.law->work_strain.scale);
        double sigma = 0;
        Eval_Masque_Law(c.law, 1.0, 3.0, &sigma, nullptr);
        EXPECT_EQ(c.at3, sigma);
    }
    // a caller's work strain is put back by the test reset
    Unit_Law_Moment.work_strain.kappa = 5.0;
    Reset_Masque_Module_For_Tests();
    EXPECT_EQ(1.0, Unit_Law_Moment.work_strain.kappa);
}
