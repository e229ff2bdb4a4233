// Masks of the thin-walled section: walls as area groups with their outline loops, the default
// steel law by wall thickness, fitted warping planes, and the cached mask of a bilinear law.
#include "orvoextr/querschnitt/dwqbintern.h"
#include "orvoextr/querschnitt/stguete.h"
#include "orvoextr/querschnitt/tests/dwqbfixture.h"
#include "orvoextr/querschnitt/xmasque.h"
#include "orvoextr/querschnitt/xmlaw.h"

#include <cmath>

namespace {
class DwqbMasqueTest : public DwqbMaskTest {
protected:
    // Area of a group's edge loop (m²), by the shoelace formula.
    static double Loop_Area(const XMasque_Group *g)
    {
        double a = 0;
        for (int i = 0; i < Get_Masque_Area_Edge_Count(g); ++i) {
            const XMasque_Edge *e = Get_Masque_Area_Edge(g, i);
            a += e->anf->y * e->end->z - e->end->y * e->anf->z;
        }
        return std::fabs(a) / 2;
    }
    // Integrals of a group plane over its wall's outline area (cm units): ∫ω, ∫ω·y, ∫ω·z.
    static void Plane_Moments(const XMasque_Plane &p, const double *S, double out[3])
    {
        const double e0 = p.e0 / 1e-4, ky = p.ky / 0.01, kz = p.kz / 0.01;
        out[0] = e0 * S[0] + ky * S[1] + kz * S[2];
        out[1] = e0 * S[1] + ky * S[3] + kz * S[4];
        out[2] = e0 * S[2] + ky * S[4] + kz * S[5];
    }
};
} // namespace

TEST_F(DwqbMasqueTest, StraightWallGivesOneClosedGroupWithTheWallArea)
{
    Build_Bar(1.0);
    ASSERT_EQ(Run_Outline(), 0);
    const uint32_t sw = Get_Masque_Switches();
    ASSERT_EQ(Make_DWQB_Masque(nullptr), 1);
    EXPECT_EQ(Get_Masque_Switches(), sw);
    XMasque *m = dwqb.mask;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->hdr.nummer, 1);
    ASSERT_EQ(Get_Masque_Line_Count(m), 1);
    ASSERT_EQ(Get_Masque_Group_Count(m), 1);
    const XMasque_Line *line = Get_Masque_Line(m, 0);
    EXPECT_STREQ(line->name, "DWQB");
    EXPECT_EQ(line->flags, 2u);
    const XMasque_Group *g = Find_Masque_Element(m, 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Find_Masque_Element(m, 2), nullptr);
    EXPECT_EQ(Find_Masque_Element(nullptr, 1), nullptr);
    // A closed loop: as many edges as nodes, each edge starting where the one before ended.
    const int ne = Get_Masque_Area_Edge_Count(g);
    EXPECT_GE(ne, 4);
    EXPECT_EQ(ne, Get_Masque_Node_Count(m));
    for (int i = 0; i < ne; ++i)
        EXPECT_EQ(Get_Masque_Area_Edge(g, i)->end, Get_Masque_Area_Edge(g, (i + 1) % ne)->anf);
    // 20 cm × 1 cm = 0.002 m², the section's area.
    EXPECT_NEAR(Loop_Area(g), 0.002, 1e-12);
    EXPECT_NEAR(DWQB_Current_Section.values[DWQB_VAL_A] * 1e-4, Loop_Area(g), 1e-12);
    // ω' vanishes on a straight wall through its shear centre: no plane.
    EXPECT_EQ(g->plane.e0, 0.0);
    EXPECT_EQ(g->plane.ky, 0.0);
    EXPECT_EQ(g->plane.kz, 0.0);
}

// The default law is grade 5, "S235 (St37)", with f = f_y/1.1 and the grade's thickness limit in
// mm: walls of 1 and 4 cm take f_y 240 N/mm², one of 4.5 cm (45 mm > 40 mm) 215 N/mm². The law is made once: a second
// build with a thicker wall keeps it.
TEST_F(DwqbMasqueTest, DefaultLawTakesTheGradeStrengthByThicknessInMillimetres)
{
    struct Case {
        double t, fy;
    } cases[] = {{1.0, 240.0}, {4.0, 240.0}, {4.5, 215.0}};
    ASSERT_STREQ(Get_StGuete_Name(5), "S235 (St37)");
    for (const Case &c : cases) {
        Reset_DWQB_Module_For_Tests();
        Build_Bar(c.t);
        ASSERT_EQ(Run_Outline(), 0);
        ASSERT_EQ(Make_DWQB_Masque(nullptr), 1) << c.t;
        const XMasque_Params &p = Get_Masque_Line(dwqb.mask, 0)->params;
        // Bilinear with slope f/150 up to 150 ‰: yield stress (kN/m²) just below 1000·f.
        const double f = c.fy / 1.1, H = f / 150, ey = (1000 * f - 150 * H) / (210000 - H);
        EXPECT_NEAR(p.betaD, 210000 * ey, 1e-6) << c.t;
        EXPECT_NEAR(p.betaD / 1000, f, 0.002 * f) << c.t;
        EXPECT_EQ(p.epsu, 150.0);
    }
    // Reuse: the 215 law of the last build stays for a thin wall.
    Reset_DWQB();
    Build_Bar(1.0);
    ASSERT_EQ(Run_Outline(), 0);
    ASSERT_EQ(Make_DWQB_Masque(nullptr), 1);
    EXPECT_NEAR(Get_Masque_Line(dwqb.mask, 0)->params.betaD / 1000, 215 / 1.1, 0.5);
}

TEST_F(DwqbMasqueTest, ISectionGetsFlangeAndWebGroupsWithBalancedWarpingPlanes)
{
    Build_I(0.0);
    ASSERT_EQ(Run_Outline(), 0);
    ASSERT_EQ(Make_DWQB_Masque(nullptr), 1);
    XMasque *m = dwqb.mask;
    ASSERT_EQ(Get_Masque_Group_Count(m), 5);
    double sum[3] = {0, 0, 0}, area = 0, sq = 0;
    for (int nr = 1; nr <= 5; ++nr) {
        const XMasque_Group *g = Find_Masque_Element(m, nr);
        ASSERT_NE(g, nullptr) << nr;
        area += Loop_Area(g);
        const double *S = static_cast<DWQB_Element *>(Line(nr)->result)->sums;
        EXPECT_NEAR(Loop_Area(g), S[0] * 1e-4, 1e-10) << nr;
        double mom[3];
        Plane_Moments(g->plane, S, mom);
        const double e0 = g->plane.e0 / 1e-4, ky = g->plane.ky / 0.01, kz = g->plane.kz / 0.01;
        sq += e0 * e0 * S[0] + ky * ky * S[3] + kz * kz * S[5] +
              2 * (e0 * ky * S[1] + e0 * kz * S[2] + ky * kz * S[4]);
        for (int k = 0; k < 3; ++k)
            sum[k] += mom[k];
        // Flange halves (1, 2, 4, 5) warp about the web; the web (3) stays flat.
        const double slope = std::fabs(g->plane.ky) + std::fabs(g->plane.kz);
        if (nr == 3)
            EXPECT_LT(slope, 1e-9) << nr;
        else
            EXPECT_GT(slope, 1e-3) << nr;
    }
    // The groups cover the section: A = 2·15·1.07 + (30 - 2·1.07)·0.71 cm² without fillets.
    EXPECT_NEAR(area, DWQB_Current_Section.values[DWQB_VAL_A] * 1e-4, 1e-9);
    EXPECT_NEAR(area, (2 * 15 * 1.07 + (30 - 2 * 1.07) * 0.71) * 1e-4, 1e-9);
    // Scaled to the wall warping: ∫ω_fit² dA is the warping constant of the I section,
    // t_f·b³·h_s²/24 with h_s = 30 - 1.07 between the flange centre lines.
    const double hs = 30 - 1.07, Iw = 1.07 * 15 * 15 * 15 * hs * hs / 24;
    EXPECT_NEAR(sq, Iw, 0.01 * Iw);
    // Free of mean and first moments over the section (∫ω dA ~ 1e2 cm⁴ scale).
    EXPECT_NEAR(sum[0], 0.0, 1e-8);
    EXPECT_NEAR(sum[1], 0.0, 1e-7);
    EXPECT_NEAR(sum[2], 0.0, 1e-7);
}

TEST_F(DwqbMasqueTest, BuildWithoutRootFailsAndIsNotRetried)
{
    Build_Bar(1.0);
    DWQB_Current_Section.flags |= DWQB_FLAG_OUTLINE;
    const uint32_t sw = Get_Masque_Switches();
    EXPECT_EQ(Make_DWQB_Masque(nullptr), 0);
    EXPECT_EQ(dwqb.mask, nullptr);
    EXPECT_EQ(dwqb.mask_failed, 1);
    EXPECT_EQ(Get_Masque_Switches(), sw);
    EXPECT_EQ(Get_DWQB_Section_Masque(), nullptr);
    // The bilinear mask fails the same way and stays failed for the same values, even once the
    // run exists; new values build it.
    const double p[5] = {23.5, 21000, 150, 0, 0};
    EXPECT_EQ(Get_Bilinear_Masque(p), nullptr);
    EXPECT_EQ(dwqb.mask2_failed, 1);
    ASSERT_EQ(Run_Outline(), 0);
    EXPECT_EQ(Get_Bilinear_Masque(p), nullptr);
    EXPECT_EQ(Get_Current_DWQB_Masque(), nullptr);
    const double q[5] = {23.5, 21000, 100, 0, 0};
    EXPECT_NE(Get_Bilinear_Masque(q), nullptr);
    EXPECT_EQ(Get_Current_DWQB_Masque(), dwqb.mask2);
}

TEST_F(DwqbMasqueTest, BilinearMasqueIsCachedForTheSameValues)
{
    Build_Bar(1.0);
    ASSERT_EQ(Run_Outline(), 0);
    double p[5] = {23.5, 21000, 0, 0.01, 2.0};
    XMasque *m = Get_Bilinear_Masque(p);
    ASSERT_NE(m, nullptr);
    // Law: 10·p1 and 10·p0 (N/mm²), limit strain 0 → 150, slope p3·(10·p0·1000/150).
    XMasque_Params want;
    ASSERT_EQ(Make_Bilinear_Line_Params(210000, 235, 150, 0.01 * 235000 / 150, &want), 1);
    const XMasque_Params &got = Get_Masque_Line(m, 0)->params;
    EXPECT_EQ(got.epsu, 150.0);
    EXPECT_DOUBLE_EQ(got.betaD, want.betaD);
    EXPECT_DOUBLE_EQ(got.steigung, want.steigung);
    XMasque_Options o;
    ASSERT_EQ(Get_Masque_Options(m, &o), 1);
    EXPECT_EQ(o.flags & 1, 1);
    EXPECT_EQ(o.value, 2.0);
    // A marker on the mask shows whether it was rebuilt.
    m->axis.y0 = 123.0;
    p[0] += 1e-9;
    EXPECT_EQ(Get_Bilinear_Masque(p), m);
    EXPECT_EQ(m->axis.y0, 123.0);
    p[0] += 1e-7;
    p[4] = 0.0;
    XMasque *m2 = Get_Bilinear_Masque(p);
    ASSERT_NE(m2, nullptr);
    EXPECT_NE(m2->axis.y0, 123.0);
    ASSERT_EQ(Get_Masque_Options(m2, &o), 1);
    EXPECT_EQ(o.flags & 1, 0);
    EXPECT_EQ(Get_Current_DWQB_Masque(), m2);
    // Not offered: outline flag clear and the mask switch 0.
    DWQB_Current_Section.flags &= ~DWQB_FLAG_OUTLINE;
    ASSERT_EQ(profileManagerSwitch, 0);
    EXPECT_EQ(Get_Current_DWQB_Masque(), nullptr);
    EXPECT_EQ(Get_Bilinear_Masque(p), nullptr);
    EXPECT_EQ(Get_Bilinear_Masque(nullptr), nullptr);
    // Clear_DWQB releases both slots.
    Clear_DWQB();
    EXPECT_EQ(dwqb.mask2, nullptr);
}

// A flat bar 20 × 1 cm along z: the load factor of the moment σu is the plastic modulus,
// W_pl,y = t·h²/4 = 100 cm³ and W_pl,z = h·t²/4 = 5 cm³.
TEST_F(DwqbMasqueTest, DirectionCapacitiesArePlasticModuli)
{
    DWQB_Capacity rec[8];
    profileManagerSwitch = 0;
    EXPECT_EQ(Calc_DWQB_Capacities(rec), 0);
    EXPECT_EQ(rec[0].capacity, -1.0);
    Build_Bar(1.0);
    profileManagerSwitch = 1;
    ASSERT_EQ(Run_Outline(), 0);
    DWQB_Current_Section.flags &= ~DWQB_FLAG_OUTLINE;
    const uint32_t sw = Get_Masque_Switches();
    double scales_before[4];
    EXPECT_EQ(Get_Result_Scales(scales_before), nullptr);
    const int ok = Calc_DWQB_Capacities(rec);
    profileManagerSwitch = 0;
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(Get_Masque_Switches(), sw);
    EXPECT_EQ(Get_Result_Scales(scales_before), nullptr);
    XMasque_Options o;
    ASSERT_EQ(Get_Masque_Options(dwqb.mask, &o), 1);
    EXPECT_EQ(o.flags & XMASQUE_OPT_PLANES, 0);
    EXPECT_EQ(dwqb.mask->axis.y0, 0.0);
    EXPECT_EQ(dwqb.mask->axis.angle, 0.0);
    const double alpha = DWQB_Current_Section.values[DWQB_VAL_ALPHA];
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(rec[4 * k + 0].capacity, 100.0, 0.1) << k;
        EXPECT_NEAR(rec[4 * k + 1].capacity, 5.0, 0.005) << k;
        EXPECT_EQ(rec[4 * k + 1].angle, M_PI / 2);
        EXPECT_EQ(rec[4 * k + 2].angle, alpha);
        EXPECT_GT(rec[4 * k + 2].capacity, 0.0);
        // Bending about y: the zero-strain line is the y axis through the centroid.
        EXPECT_NEAR(rec[4 * k].z_cross, 0.0, 1e-6) << k;
        EXPECT_NEAR(rec[4 * k].ratio_mz, 0.0, 1e-6) << k;
    }
}

// An arc wall is sampled along its arc pieces (2·n sub-pieces each) and its loop covers the
// outline area; a wall with kenn 1 gets its line and group but no loop and no plane.
TEST_F(DwqbMasqueTest, ArcWallLoopAndWallWithoutArea)
{
    Add_DWQB_Node(1, -10, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 10, -10);
    Wall(1, 1, 2, 1.0, 10.0); // half circle of radius 10
    const double par[9] = {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0};
    Add_DWQB_Line(2, 1, 2, 3, par);
    ASSERT_EQ(Run_Outline(), 0);
    ASSERT_EQ(Make_DWQB_Masque(nullptr), 1);
    XMasque *m = dwqb.mask;
    ASSERT_EQ(Get_Masque_Group_Count(m), 2);
    const XMasque_Group *arc = Find_Masque_Element(m, 1), *bare = Find_Masque_Element(m, 2);
    ASSERT_NE(arc, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_STREQ(bare->line->name, "DWQB");
    EXPECT_EQ(Get_Masque_Area_Edge_Count(bare), 0);
    EXPECT_FALSE(bare->plane.pflags & XMASQUE_PLANE_ACTIVE);
    // Nodes: one start node, then one per sub-piece of every piece.
    int want = 1;
    for (const DWQB_Outline_Segment &s : Line(1)->seg)
        if (DWQB_Segment_Valid(&s))
            want += s.n * 2 > 1 ? s.n * 2 : 1;
    EXPECT_EQ(Get_Masque_Node_Count(m), want);
    EXPECT_EQ(Get_Masque_Area_Edge_Count(arc), want);
    EXPECT_GT(want, 40);
    // Half ring π·10·1 = 31.416 cm², less the chord error of the outline sampling.
    const double S0 = static_cast<DWQB_Element *>(Line(1)->result)->sums[0];
    EXPECT_NEAR(S0, M_PI * 10, 0.002 * M_PI * 10);
    EXPECT_NEAR(Loop_Area(arc) * 1e4, S0, 0.01 * S0);
}
