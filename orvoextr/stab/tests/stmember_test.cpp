// Steel and aluminium member check: check kinds and settings, check flags, the general section,
// the elastic check with DIN 18800 elements 747/749/750, flexural buckling against hand values of
// χ, the plastic N-V-M interaction against hand calculations, width-to-thickness limits with
// ε = √(235/f_y), and a member section checked through an installed section library.
#include "orvoextr/stab/stmember.h"

#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/membersection.h"
#include "orvoextr/stab/profil.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/tests/checkfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

const double EPS = 1e-9;

class MemberCheckTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_Member_Check_Settings(); }
    void TearDown() override
    {
        Set_Member_Section_Service(nullptr);
        Reset_Member_Check_Settings();
    }
};

// An option word as the data record keeps it: EN half high, DIN half low, plus 0.1.
double word(int en, int din) { return (double)(((uint32_t)en << 16) | (uint32_t)din) + 0.1; }

MEMBER_SECTION_DATA dataWith(double A, double B, double C, double D)
{
    MEMBER_SECTION_DATA d = {};
    d.options[0] = A;
    d.options[1] = B;
    d.options[2] = C;
    d.options[3] = D;
    return d;
}

}  // namespace

TEST_F(MemberCheckTest, CheckKindOfACheckDefinition)
{
    struct Case { int typ; int n; int o[3]; int kind; };
    const Case cases[] = {
        {211, 0, {0, 0, 0}, 1},         {211, 1, {1, 0, 0}, 0x10001},
        {211, 1, {0, 0, 0}, 1},         {212, 0, {0, 0, 0}, 0x10001},
        {213, 0, {0, 0, 0}, 0x10001},   {214, 0, {0, 0, 0}, 0x10001},
        {261, 0, {0, 0, 0}, 2},         {261, 1, {1, 0, 0}, 0x10002},
        {262, 0, {0, 0, 0}, 0x10002},   {264, 0, {0, 0, 0}, 0x10002},
        {263, 3, {1, 1, 1}, 0},         {211, 2, {0, 1, 0}, 0x20001},
        {212, 3, {0, 1, 1}, 0x70001},   {212, 2, {0, 0, 1}, 0x10001},  // o[2] needs n > 2
    };
    for (const Case &c : cases) {
        NachweisData n = {};
        n.typ = c.typ;
        n.nInts = c.n;
        int o[3] = {c.o[0], c.o[1], c.o[2]};
        n.ints = c.n > 0 ? o : nullptr;
        EXPECT_EQ(Get_Check_Material_Kind(&n), c.kind) << c.typ << " n " << c.n;
    }
    EXPECT_EQ(Get_Check_Material_Kind(nullptr), 0);
    NachweisData fire = {};
    fire.typ = 214;
    int kind[2];
    Get_Check_Material_Kind_Ex(&fire, kind);
    EXPECT_EQ(kind[0], 0x10001);
    EXPECT_EQ(kind[1], 0x10000);
    fire.typ = 212;
    Get_Check_Material_Kind_Ex(&fire, kind);
    EXPECT_EQ(kind[1], 0);
}

TEST_F(MemberCheckTest, GradeCodesModesAndSwitches)
{
    const int en[2] = {1, 0}, alu[2] = {2, 0}, din[2] = {0, 0};
    EXPECT_EQ(Get_Member_Grade_Code(nullptr, 5), 0x10005);
    EXPECT_EQ(Get_Member_Grade_Code(en, 0x12345), 0x12345);
    EXPECT_EQ(Get_Member_Grade_Code(alu, 5), 5);
    EXPECT_EQ(Get_Member_Grade_Code(din, 5), 5);
    EXPECT_EQ(Make_Grade_Code(0x30001, 7), 0x10007);
    EXPECT_DOUBLE_EQ(Get_Member_fy(din, 5, 0.0), 240.0);
    EXPECT_DOUBLE_EQ(Get_Member_fy(en, 0x10005, 50.0), 215.0);  // above the 40 mm limit
    EXPECT_DOUBLE_EQ(Get_Member_fy(nullptr, 5, 0.0), 235.0);
    double G = 0;
    EXPECT_DOUBLE_EQ(Get_Member_E_G(nullptr, 5, &G), 210000.0);
    EXPECT_DOUBLE_EQ(G, 81000.0);
    EXPECT_STREQ(Get_Member_Grade_Name(nullptr, 5), "?????");

    EXPECT_EQ(Get_Section_Mode(1, 0), 4);
    EXPECT_EQ(Get_Section_Mode(12, 1), 7);
    EXPECT_EQ(Get_Section_Mode(1, 1), 1);
    static int resets;
    resets = 0;
    MEMBER_SECTION_SERVICE svc = {};
    svc.resetProfileCache = []() { ++resets; };
    Set_Member_Section_Service(&svc);
    EXPECT_EQ(Set_Section_Mode(2), SECTION_MODE_UNSET);
    EXPECT_EQ(Get_Section_Mode(12, 1), 2);
    EXPECT_EQ(Set_Section_Mode(2), 2);  // unchanged: the cache stays
    EXPECT_EQ(resets, 1);
    Set_Member_Section_Service(nullptr);

    EXPECT_DOUBLE_EQ(Get_Alu_Yield_C(), 1.2);
    EXPECT_DOUBLE_EQ(Set_Alu_Yield_C(1.5), 1.2);
    EXPECT_DOUBLE_EQ(Set_Alu_Yield_C(0.0), 1.5);
    EXPECT_DOUBLE_EQ(Get_Alu_Yield_C(), 1.2);

    EXPECT_EQ(Get_Kept_Plastic_Results(), nullptr);
    EXPECT_EQ(Set_Keep_Plastic_Results(7), 0);
    EXPECT_EQ(Get_Keep_Plastic_Results(), 1);
    EXPECT_NE(Get_Kept_Plastic_Results(), nullptr);

    double f[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Scale_Internal_Forces(f, 2.0), f);
    EXPECT_DOUBLE_EQ(f[7], 16.0);
    EXPECT_EQ(Scale_Internal_Forces(nullptr, 2.0), nullptr);
}

// The shear stress of a part from its line values: a shear flow alone gives tau = |s k|, the
// primary torsion adds tau_T = w |c_t T_t| / 2 in front of and under the root; the forces sit in
// their places of the eight-force record (V_y 1, V_z 2, T_t 3, T_w 6).
TEST_F(MemberCheckTest, ShearStressOfAPartFromItsLineValues)
{
    DWQB_Line_Values p = {};
    p.nummer = 4;
    p.ys_w = 1.5;
    p.zs_w = -2.5;
    p.omega_w = 3.0;
    p.shear[0] = 1.0;  // c_y1
    p.inv_A1 = 0.1;    // k_1
    double forces[8] = {100.0, 10.0, 0.0, 0.0, 50.0, 60.0, 0.0, 0.0};
    double r[9];
    std::fill(r, r + 9, 7.0);
    ASSERT_EQ(Calc_TSG_Shear_Stress(forces, &p, 23.5, r), 1);
    const double first[9] = {4, 1.5, -2.5, 3.0, 10.0, 0.0, 0.0, 1.0, std::sqrt(3.0) / 23.5};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(r[k], first[k], EPS) << k;

    p.it_share = 1.0;  // c_t
    p.k_t = 2.0;       // w
    forces[3] = 3.0;   // T_t
    ASSERT_EQ(Calc_TSG_Shear_Stress(forces, &p, 0.0, r), 1);
    EXPECT_NEAR(r[6], 3.0, EPS);
    EXPECT_NEAR(r[7], 3.0 + std::sqrt(10.0), EPS);
    EXPECT_EQ(r[8], 0.0);  // no utilisation without f_y,d

    // The second flow and the warping and closed-cell coefficients: s_1 = c_y1 V_y + c_w1 T_w +
    // c_t1 T_t, s_2 = c_z2 V_z + c_w2 T_w + c_t2 T_t.
    p.shear[3] = 0.5;
    p.shear[4] = 2.0;
    p.shear[5] = -1.0;
    p.qc_y = 0.25;
    p.qc_z = 4.0;
    p.inv_A2 = 0.2;
    forces[2] = 8.0;
    forces[6] = 1.0;
    ASSERT_EQ(Calc_TSG_Shear_Stress(forces, &p, 23.5, r), 1);
    EXPECT_NEAR(r[4], 10.0 + 2.0 + 0.75, EPS);
    EXPECT_NEAR(r[5], 4.0 - 1.0 + 12.0, EPS);
    EXPECT_NEAR(r[7], 3.0 + std::sqrt(1.275 * 1.275 + 3.0 * 3.0 + 9.0), EPS);

    EXPECT_EQ(Calc_TSG_Shear_Stress(nullptr, &p, 23.5, r), 0);
    EXPECT_EQ(Calc_TSG_Shear_Stress(forces, nullptr, 23.5, r), 0);
    EXPECT_EQ(Calc_TSG_Shear_Stress(forces, &p, 23.5, nullptr), 0);
}

TEST_F(MemberCheckTest, OptionWordsKeepTheDinHalfBesideAHighEnHalf)
{
    // 0x10000307 + 0.1 in a float reads back as 0x10000300: elements 747/749/750 would be lost.
    MEMBER_SECTION_DATA d = dataWith(0, 0, 0, 0x10000307 + 0.1);
    EXPECT_EQ(Get_Member_Option(&d, 3, 0), 0x307);
    EXPECT_EQ(Get_Member_Option(&d, 3, 1), 0x1000);
    EXPECT_EQ(Get_Member_Option(&d, 3, 2), 0x1000);
}

TEST_F(MemberCheckTest, CheckFlagsOfTheOptionWords)
{
    struct Case {
        const char *what;
        int kind0, kind1;
        int type, shape, profile;
        const char *name;
        double A, B, C, D;
        uint32_t method;
        int biaxial;
        int flags;
    };
    const char *family1 = "    IPE200";  // rolled I-section of the catalogue
    const char *other = "    U100";
    const Case cases[] = {
        {"EN catalogue, class check", 1, 0, 1, 0, 1, family1, word(2, 0), word(1, 0), word(7, 0), 0, 0, 0, 0x101c},
        {"DIN interaction", 0, 0, 1, 1, 0, nullptr, word(0, 1), 0, word(0, 7), word(0, 1), 0, 0, 0x1},
        {"DIN biaxial, family 1", 0, 0, 1, 1, 1, family1, word(0, 1), 0, word(0, 7), word(0, 1), 0, 1, 0x3fc},
        {"DIN biaxial, other", 0, 0, 1, 1, 1, other, word(0, 1), 0, word(0, 7), word(0, 1), 0, 1, 0x37c},
        {"DIN shape 6", 0, 0, 1, 6, 0, nullptr, word(0, 1), 0, 0, 0, 0, 0, 0x3fc & ~0x80},
        {"EN TSV prepared", 1, 0, 1, 0, 0, nullptr, word(3, 0), 0, word(7, 0), word(0x1000, 0), 0x1000003, 0, 0x300000},
        {"EN TSV unprepared", 1, 0, 1, 0, 0, nullptr, word(3, 0), 0, word(7, 0), word(0x1000, 0), 0, 0, 0x1c},
        {"EN TSV kind 4", 1, 0, 1, 0, 0, nullptr, word(3, 0), 0, word(7, 0), 0, 0x1000004, 0, 0x1c},
        {"EN strain iteration", 1, 0, 1, 0, 0, nullptr, word(4, 0), 0, word(7, 0), 0, 0x1000000, 0, 0x400000},
        {"DIN El. 750, family 1", 0, 0, 1, 0, 1, family1, word(0, 2), 0, word(0, 7), word(0, 4), 0, 0, 0x39c},
        {"DIN El. 750, other", 0, 0, 1, 0, 1, other, word(0, 2), 0, word(0, 7), word(0, 4), 0, 0, 0x31c},
        {"flat bar class check", 1, 0, 11, 0, 0, nullptr, word(2, 0), word(1, 0), word(1, 0), 0, 0, 0, 0x4},
        {"general plane", 1, 0, -1, 0, 0, nullptr, 0, 0, word(1, 0), word(0x300, 0), 0, 0, 0x4},
        {"general biaxial", 1, 0, -1, 0, 0, nullptr, 0, 0, word(4, 0), word(0x300, 0), 0, 1, 0x30004},
        {"no section checks", 0x20001, 0, 1, 0, 0, nullptr, word(2, 0), word(1, 0), word(7, 0), word(0x700, 0), 0, 0, 0x70000},
        {"limited, plane", 0x10001, 0, 1, 0, 0, nullptr, 0, 0, 0, word(0x300, 0), 0, 0, 0x20000},
        {"limited, biaxial", 0x10001, 0, 1, 0, 0, nullptr, 0, 0, 0, word(0x300, 0), 0, 1, 0},
        {"no buckling", 0x40001, 0, 1, 0, 0, nullptr, 0, 0, 0, word(0x300, 0), 0, 0, 0},
        {"DIN: no buckling", 0, 0, 1, 0, 0, nullptr, 0, 0, 0, word(0, 0x300), 0, 0, 0},
        {"fire", 1, 0x10000, 1, 0, 0, nullptr, 0, 0, 0, word(0x2000, 0), 0, 0, 0x400},
        {"fire not permitted", 1, 0, 1, 0, 0, nullptr, 0, 0, 0, word(0x2000, 0), 0, 0, 0},
    };
    for (const Case &c : cases) {
        const int kind[2] = {c.kind0, c.kind1};
        SectionDescription head = {2, 5, c.shape, c.profile, 0, c.type, 0};
        MEMBER_SECTION_DATA d = dataWith(c.A, c.B, c.C, c.D);
        d.method_word = c.method;
        EXPECT_EQ(Get_Member_Check_Flags(kind, &head, c.name, &d, c.biaxial), c.flags) << c.what;
    }
}

// General section: A_gen 0.01 m², W_o 0.001 m³, W_u 0.002 m³; N = 100 kN, M_y = 20 kNm.
TEST_F(MemberCheckTest, GeneralSectionWithoutSectionModel)
{
    int builds = 0;
    static int *counter;
    counter = &builds;
    MEMBER_SECTION_SERVICE svc = {};
    svc.build = [](const SectionDescription *, const char *, const MEMBER_SECTION_DATA *, int) {
        ++*counter;
        return 0;
    };
    Set_Member_Section_Service(&svc);

    SectionDescription head = {2, 5, 0, 0, 0, -1, 0};
    MEMBER_SECTION_DATA d = dataWith(0, 0, word(0, 1), 0);
    d.A_gen = 0.01f;
    d.W_o = 0.001f;
    d.W_u = 0.002f;
    const double forces[8] = {100, 0, 0, 0, 20, 0, 0, 0};
    double out[9];
    MEMBER_CHECK_RESULT r;
    FILE *report = std::tmpfile();
    int res = Check_Steel_Member_Core(nullptr, forces, &head, "", &d, 1.1, 1.1, out, 0, 0, &r, nullptr, report);
    EXPECT_EQ(res, 0x2900);
    EXPECT_NEAR(out[0], -10.0, 1e-4);  // (10000 - 20000)·0.001 MN/m²
    EXPECT_NEAR(out[1], 20.0, 1e-4);
    EXPECT_NEAR(out[4], 20.0, 1e-4);
    EXPECT_NEAR(out[8], 20.0 / (240.0 / 1.1), 1e-6);  // 0.0917, DIN grade 5 at t = 0: f_y 240
    EXPECT_NEAR(r.U_max, out[8], EPS);
    EXPECT_EQ(r.class_index, -1);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(contentsOf(report),
              "  Schnittgr\224\341en:  N = 100.00 kN,  Q = 0.00 kN,  M = 20.00 kNm\n"
              "  Spannungen (elast.):  \314\316\\o\316r = -10.00 MN/m\316/2\316r,  \314\316\\u\316r = "
              "20.00 MN/m\316/2\316r,  \314/\314\316\\R,d\316r = 20.0/218.2 = 0.092\n");
    std::fclose(report);

    d.options[2] = 0;
    res = Check_Steel_Member_Core(nullptr, forces, &head, "", &d, 1.1, 1.1, out, 0, 0, &r, nullptr, nullptr);
    EXPECT_EQ(res, 0x100);
    EXPECT_NEAR(out[0], -10.0, 1e-4);
    EXPECT_NEAR(out[1], 20.0, 1e-4);
    EXPECT_EQ(out[8], 0.0);

    // Without an area the edge stresses come from the moduli alone.
    d.A_gen = 0.0f;
    Check_Steel_Member_Core(nullptr, forces, &head, "", &d, 1.1, 1.1, out, 0, 0, nullptr, nullptr, nullptr);
    EXPECT_NEAR(out[0], -20.0, 1e-4);
    EXPECT_NEAR(out[1], 10.0, 1e-4);
}

namespace {

MEMBER_ELASTIC_INPUT elasticInput(double sigma, double tau, double sigma_v)
{
    MEMBER_ELASTIC_INPUT in = {};
    in.sigma = sigma;
    in.tau = tau;
    in.sigma_v = sigma_v;
    in.fyd = 200.0;
    return in;
}

std::string elasticReport(int flags, const MEMBER_ELASTIC_INPUT &in, MEMBER_ELASTIC_OUTPUT *out,
                          int *flagsOut, double U = 0.0, int *level = nullptr)
{
    FILE *f = std::tmpfile();
    *flagsOut = Check_Member_Elastic(flags, &in, U, level, out, f);
    std::string s = contentsOf(f);
    std::fclose(f);
    return s;
}

}  // namespace

TEST_F(MemberCheckTest, ElasticCheckElements747And749)
{
    MEMBER_ELASTIC_OUTPUT o;
    int fl;
    // |σ| exactly 0.5·f_y,d: element 747 needs no equivalent-stress check.
    std::string s = elasticReport(0x3c, elasticInput(100.0, 80.0, 150.0), &o, &fl);
    EXPECT_EQ(s, "  \314/\314\316\\R,d\316r = 100.0/200.0 = 0.500,  \326/\326\316\\R,d\316r = 80.0/115.5 = "
                 "0.693  (El. 747)\n");
    EXPECT_EQ(o.U_v, 0.0);
    EXPECT_NEAR(o.U, 80.0 / (200.0 / std::sqrt(3.0)), 1e-12);
    EXPECT_EQ(fl & 0x60, 0x20);

    // Above it the check runs; |σ| exactly 0.8·f_y,d in plane checking raises the limit to 1.1·f_y,d.
    s = elasticReport(0x54, elasticInput(160.0, 80.0, 200.0), &o, &fl);
    EXPECT_DOUBLE_EQ(o.sigvRd, 220.0);
    EXPECT_NEAR(o.U_v, 200.0 / 220.0, 1e-12);
    EXPECT_EQ(s, "  \314/\314\316\\R,d\316r = 160.0/200.0 = 0.800,  \314\316\\v\316r/\314\316\\vR,d\316r = "
                 "200.0/220.0 = 0.909  (El. 749)\n");
    s = elasticReport(0x54, elasticInput(160.0001, 80.0, 200.0), &o, &fl);
    EXPECT_DOUBLE_EQ(o.sigvRd, 200.0);
    EXPECT_EQ(fl & 0x40, 0);

    // Biaxial: a zero modulus skips the edge test, four moduli decide it.
    MEMBER_ELASTIC_INPUT in = elasticInput(100.0, 10.0, 100.0);
    in.biaxial = 1;
    Check_Member_Elastic(0x50, &in, 0.0, nullptr, &o, nullptr);
    EXPECT_DOUBLE_EQ(o.sigvRd, 220.0);
    in.W[0] = 100;
    in.W[1] = -100;
    in.W[2] = 50;
    in.W[3] = -50;
    in.M_y = 17.0;  // 1000·17/100 = 170 > 160
    Check_Member_Elastic(0x50, &in, 0.0, nullptr, &o, nullptr);
    EXPECT_DOUBLE_EQ(o.sigvRd, 200.0);

    // Aluminium: σ_v,R,d = f_y,d·√1.2.
    in = elasticInput(100.0, 10.0, 100.0);
    in.standard = 2;
    Check_Member_Elastic(0x10, &in, 0.0, nullptr, &o, nullptr);
    EXPECT_DOUBLE_EQ(o.sigvRd, 200.0 * 1.0954451150103321);

    // The plastic U stays when the elastic ones are smaller.
    Check_Member_Elastic(0x4, &in, 0.9, nullptr, &o, nullptr);
    EXPECT_DOUBLE_EQ(o.U, 0.9);
}

TEST_F(MemberCheckTest, ElasticCheckElement750)
{
    // σ_pl = |N·(1/A)| + |M_y·(1/W_y)| (·0.001): A 100 cm², W_pl 1000 cm³, N 0, M_y 190 kNm →
    // 190 MN/m²; the elastic σ 210 > f_y,d 200 is replaced by it only above U = 1.
    MEMBER_ELASTIC_INPUT in = elasticInput(210.0, 0.0, 210.0);
    in.inv_A = 100.0;
    in.inv_Wy = 1000.0;
    in.M_y = 190.0;
    MEMBER_ELASTIC_OUTPUT o;
    int fl;
    int level = 0;
    std::string s = elasticReport(0x94, in, &o, &fl, 0.0, &level);
    EXPECT_NEAR(o.U_sig, 0.95, 1e-12);
    EXPECT_NEAR(o.U_v, 0.95, 1e-12);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(fl & 0x80, 0x80);
    EXPECT_EQ(s, "  \314/\314\316\\R,d\316r = 190.0/200.0 = 0.950,  \314\316\\v\316r/\314\316\\vR,d\316r = "
                 "190.0/200.0 = 0.950  (El. 750)\n");

    // At U = 1.0 exactly the elastic values stay.
    in.sigma = in.sigma_v = 200.0;
    level = 0;
    Check_Member_Elastic(0x94, &in, 0.0, &level, &o, nullptr);
    EXPECT_DOUBLE_EQ(o.U_sig, 1.0);
    EXPECT_EQ(level, 0);

    // A plastic modulus not above 0 switches element 750 off; so does a section that is no rolled
    // I-section or no catalogue profile.
    double v[SV_COUNT] = {};
    v[SV_A] = 100.0;
    v[SV_WPLY] = 0.0;
    v[SV_W1O] = 500.0;
    v[SV_W1U] = -500.0;
    EXPECT_EQ(Member_Section_Factors(0x94, 1, 1, 0, v, &in), 0x14);
    EXPECT_DOUBLE_EQ(in.inv_A, 100.0);
    v[SV_WPLY] = 1000.0;
    EXPECT_EQ(Member_Section_Factors(0x94, 1, 1, 0, v, &in), 0x94);
    EXPECT_DOUBLE_EQ(in.inv_Wy, 1000.0);
    EXPECT_EQ(Member_Section_Factors(0x94, 0, 1, 0, v, &in), 0x94);
    EXPECT_DOUBLE_EQ(in.inv_Wy, 1000000.0 / 625.0);  // DIN: min(W_pl, 1.25·W_el)
    EXPECT_EQ(Member_Section_Factors(0x94, 1, 3, 0, v, &in), 0x14);
    EXPECT_EQ(Member_Section_Factors(0x94, 1, 0, 0, v, &in), 0x14);
}

namespace {

// Section values of a rolled I-section (I-profile 300 of the catalogue, built in cm).
void ipeValues(double *v)
{
    for (int i = 0; i < SV_COUNT; ++i)
        v[i] = 0.0;
    v[SV_A] = 53.8;
    v[SV_IM] = v[SV_I1] = 8356.0;
    v[SV_IN] = v[SV_I2] = 604.0;
    v[SV_YMIN] = -7.5;
    v[SV_YMAX] = 7.5;
    v[SV_ZMIN] = -15.0;
    v[SV_ZMAX] = 15.0;
    v[SV_TMAX] = 1.07;
    v[SV_W1O] = -557.07;
    v[SV_W1U] = 557.07;
    v[SV_W2O] = -80.53;
    v[SV_W2U] = 80.53;
}

}  // namespace

TEST_F(MemberCheckTest, BucklingReductionFactorAgainstHandValues)
{
    // χ(λ̄ = 1, curve b): Φ = 0.5·(1 + 0.34·0.8 + 1) = 1.136, χ = 1/(1.136 + √(1.136² − 1)) = 0.5970.
    double Phi;
    EXPECT_NEAR(Buckling_Reduction(1.0, 0.34, &Phi), 0.5970, 5e-5);
    EXPECT_NEAR(Phi, 1.136, 1e-12);
    EXPECT_DOUBLE_EQ(Buckling_Reduction(0.1, 0.76, nullptr), 1.0);
    EXPECT_DOUBLE_EQ(Buckling_Reduction(0.2, 0.49, nullptr), 1.0);

    struct Case { int turned, grade, type; double hb, tf; int count, curve; };
    const Case cases[] = {
        {0, 5, 1, 1.2, 40, 1, 2}, {1, 5, 1, 1.2, 40, 1, 3},    // h/b 1.2 uses the row h/b ≤ 1.2
        {0, 5, 1, 2.0, 40, 1, 1}, {1, 5, 1, 2.0, 40, 1, 2},
        {0, 12, 1, 2.0, 40, 1, 0}, {1, 13, 1, 2.0, 40, 1, 0},  // S460
        {0, 12, 1, 1.0, 120, 1, 3}, {0, 0, 1, 1.0, 120, 1, 4},
        {0, 5, 1, 2.0, 120, 1, -1}, {0, 5, 8, 2.0, 10, 1, -1}, {0, 5, 5, 2.0, 10, 1, 2},
        {0, 5, 7, 1.0, 10, 1, 3},
        {0, 5, 1, 2.0, 50, 0, 3}, {1, 5, 1, 2.0, 50, 0, 4},    // welded I-section
        {0, 5, 2, 2.0, 30, 0, 2}, {0, 5, 11, 2.0, 30, 0, 3}, {0, 5, 6, 2.0, 30, 0, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Get_Buckling_Curve(c.turned, c.grade, c.type, c.hb, c.tf, c.count), c.curve)
            << c.turned << " " << c.grade << " " << c.type << " " << c.hb << " " << c.tf;
    EXPECT_STREQ(Buckling_Curve_Name(-1), "?");
    EXPECT_DOUBLE_EQ(Buckling_Imperfection(-1), 0.76);
    EXPECT_DOUBLE_EQ(Buckling_Imperfection(4), 0.76);
}

TEST_F(MemberCheckTest, BucklingInAndOutOfThePlane)
{
    double v[SV_COUNT];
    ipeValues(v);
    const int kind[2] = {1, 0};
    SectionDescription head = {2, 5, 0, 1, 0, 1, 0};
    MEMBER_SECTION_DATA d = {};
    d.beta_in = d.beta_out = 1.0f;
    d.L_in = d.L_out = 5.0f;
    double Ub = -1;
    FILE *f = std::tmpfile();
    int axes = Check_Member_Buckling(kind, -500.0, &head, "    IPE300", &d, 1.1, 0x30000, 0, v, 1, &Ub, f);
    EXPECT_EQ(axes, 0x30000);
    // In the plane (curve a): λ̄ = 500/(√(8356/53.8)·π·√(210000/235)) = 0.4272, Φ = 0.6151,
    // χ = 0.9455, N_pl,d = 53.8·23.5/1.1 = 1149.36 kN, N_b,Rd = 1086.70 kN, U = 0.4601.
    // Out of the plane (curve b): λ̄ = 1.5890, χ = 0.3115, U = 500/(0.3115·1149.36) = 1.3967.
    EXPECT_NEAR(Ub, 1.3967, 5e-4);
    std::string s = contentsOf(f);
    std::fclose(f);
    EXPECT_EQ(s,
              "  Knicken in der Ebene:  L\316\\cr\316r = \273 * L = 1.00 * 500 cm = 500 cm,  \305\316\\quer\316r = "
              "0.427, \272[a] = 0.21\n"
              "      \277 = 0.615,  N\316\\b,Rd\316r = \274 * N\316\\pl,d\316r = 0.945 * 1149.36 kN = 1086.70 kN  "
              "\210  U\316\\b,Rd\316r = 0.460\n"
              "  Knicken aus der Ebene heraus:  L\316\\cr\316r = \273 * L = 1.00 * 500 cm = 500 cm,  "
              "\305\316\\quer\316r = 1.589, \272[b] = 0.34\n"
              "      \277 = 1.999,  N\316\\b,Rd\316r = \274 * N\316\\pl,d\316r = 0.311 * 1149.36 kN = 357.98 kN  "
              "\210  U\316\\b,Rd\316r = 1.397\n");

    // Only the plane axis requested.
    Check_Member_Buckling(kind, -500.0, &head, "    IPE300", &d, 1.1, 0x10000, 0, v, 1, &Ub, nullptr);
    EXPECT_NEAR(Ub, 0.4601, 5e-5);

    // Tension and N = 0: no check, the axes count as done.
    f = std::tmpfile();
    EXPECT_EQ(Check_Member_Buckling(kind, 0.0, &head, "    IPE300", &d, 1.1, 0x10000, 0, v, 1, &Ub, f), 0x10000);
    EXPECT_EQ(Ub, 0.0);
    EXPECT_EQ(contentsOf(f), "  Knicken:  N = 0.00 kN > 0,  Nachweis nicht erforderlich !!!\n");
    std::fclose(f);

    // A turned profile swaps the curves; a turned axis without second moment is skipped.
    v[SV_IN] = 0.0;
    EXPECT_EQ(Check_Member_Buckling(kind, -500.0, &head, "-   IPE300", &d, 1.1, 0x30000, 0, v, 1, &Ub, nullptr),
              0x10000);
    // In the plane with the turned flag, h/b = 15/30: curve c, λ̄ 0.4272 → Φ = 0.6469, χ = 0.8828,
    // U = 500/(0.8828·1149.36) = 0.4928.
    EXPECT_NEAR(Ub, 0.4928, 1e-4);
}

// Compression with bending (EN 1993-1-1 eq. 6.61/6.62, Annex B method 2) with one set of inputs:
// A = 20 cm2, W_y = 100, W_z = 40 cm3, f_y = 235, gamma_M1 = 1.1, N = -100 kN, M_y = 5 kNm,
// M_z = 1 kNm, C_m = chi_LT = 1; chi_y 0.8, lambda_y 0.6. By hand: N_Rk/gamma_M1 = 470/1.1 =
// 427.27 kN, n_y = 100/(0.8 427.27) = 0.2926; M_y,Rk/gamma_M1 = 2350/1.1 = 2136.4 kNcm (M_y term
// 500/2136.4 = 0.2340), M_z,Rk/gamma_M1 = 854.55 kNcm (0.1170).
// - class 1/2, Table B.2 (open section), chi_z 0.5, lambda_z 1.2: n_z = 0.4681;
//   k_yy = min(1 + 0.4 n_y, 1 + 0.8 n_y) = 1.1170; k_zz = min(1 + 1.8 n_z, 1 + 1.4 n_z) = 1.6553;
//   k_yz = 0.6 k_zz = 0.9932; k_zy = max(1 - 0.1 1.2 n_z/0.75, 1 - 0.1 n_z/0.75) = 0.9376;
//   U_6.61 = 0.2926 + 1.1170 0.2340 + 0.9932 0.1170 = 0.6702, U_6.62 = 0.4681 + 0.9376 0.2340 +
//   1.6553 0.1170 = 0.8812.
// - the same with lambda_z 0.3, chi_z 0.95: n_z = 0.2464, k_zz = 1 + 0 n_z = 1, k_zy = min(0.6 +
//   0.3, 1 - 0.1 0.3 n_z/0.75) = 0.9000.
// - class 1/2 hollow (Table B.1): k_zz = min(1 + 1.0 n_z, 1 + 0.8 n_z) = 1.3745, k_yz = 0.8247,
//   k_zy = 0.6 k_yy = 0.6702.
// - class 3 open: k_yy = min(1 + 0.6 0.6 n_y, 1 + 0.6 n_y) = 1.1053, k_zz = k_yz = min(1 + 0.72 n_z,
//   1 + 0.6 n_z) = 1.2809, k_zy = max(1 - 0.05 1.2 n_z/0.75, 1 - 0.05 n_z/0.75) = 0.9688.
// - class 3 hollow: k_zy = 0.8 k_yy = 0.8843.
TEST_F(MemberCheckTest, CompressionWithBendingFactorsOfAnnexB)
{
    struct Case {
        const char *name;
        int sectionClass, torsionFree, hollow;
        double chiZ, lambdaZ;
        double nz, kyy, kyz, kzy, kzz, U61, U62;
    };
    const Case cases[] = {
        {"class 1/2 open", 2, 0, 0, 0.5, 1.2, 0.4681, 1.1170, 0.9932, 0.9376, 1.6553, 0.6702, 0.8812},
        {"class 1/2 open, lambda_z < 0.4", 2, 0, 0, 0.95, 0.3, 0.2464, 1.1170, 0.6000, 0.9000, 1.0000,
         0.6242, 0.5740},
        {"class 1/2 hollow", 2, 1, 1, 0.5, 1.2, 0.4681, 1.1170, 0.8247, 0.6702, 1.3745, 0.6505, 0.7858},
        {"class 3 open", 3, 0, 0, 0.5, 1.2, 0.4681, 1.1053, 1.2809, 0.9688, 1.2809, 0.7011, 0.8447},
        {"class 3 hollow", 3, 1, 1, 0.5, 1.2, 0.4681, 1.1053, 1.2809, 0.8843, 1.2809, 0.7011, 0.8249},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MEMBER_INTERACTION x = {};
        x.sectionClass = c.sectionClass, x.torsionFree = c.torsionFree, x.hollow = c.hollow;
        x.N = -100.0, x.My = -500.0, x.Mz = 100.0;
        x.A = 20.0, x.Wy = 100.0, x.Wz = 40.0, x.fy = 235.0, x.gammaM1 = 1.1;
        x.chiY = 0.8, x.chiZ = c.chiZ, x.chiLT = 1.0, x.lambdaY = 0.6, x.lambdaZ = c.lambdaZ;
        x.Cmy = x.Cmz = x.CmLT = 1.0;
        ASSERT_EQ(Calc_Member_Interaction(&x), 1);
        EXPECT_EQ(x.computed, 1);
        EXPECT_NEAR(x.ny, 0.2926, 5e-5);
        EXPECT_NEAR(x.nz, c.nz, 5e-5);
        EXPECT_NEAR(x.kyy, c.kyy, 5e-5);
        EXPECT_NEAR(x.kyz, c.kyz, 5e-5);
        EXPECT_NEAR(x.kzy, c.kzy, 5e-5);
        EXPECT_NEAR(x.kzz, c.kzz, 5e-5);
        EXPECT_NEAR(x.U_61, c.U61, 5e-5);
        EXPECT_NEAR(x.U_62, c.U62, 5e-5);
        EXPECT_EQ(x.U, std::max(x.U_61, x.U_62));
        // the moment terms carry the resistances: the M_y term of eq. 6.61 is k_yy 0.2340
        EXPECT_NEAR(x.U61[1] / x.kyy, 500.0 / 2136.36, 5e-5);
        EXPECT_NEAR(x.U62[2] / x.kzz, 100.0 / 854.545, 5e-5);
    }
    // Not rated: a class 4 section, tension, a moment without its resistance.
    MEMBER_INTERACTION x = {};
    x.sectionClass = 2, x.N = -100.0, x.My = 500.0, x.A = 20.0, x.Wy = 100.0, x.fy = 235.0;
    x.gammaM1 = 1.1, x.chiY = x.chiZ = x.chiLT = 1.0, x.Cmy = x.Cmz = x.CmLT = 1.0;
    EXPECT_EQ(Calc_Member_Interaction(&x), 1);
    x.sectionClass = MEMBER_INTERACTION_CLASS4;
    EXPECT_EQ(Calc_Member_Interaction(&x), 0);
    EXPECT_EQ(x.U, 0.0);
    x.sectionClass = 2, x.N = 100.0;
    EXPECT_EQ(Calc_Member_Interaction(&x), 0);
    x.N = -100.0, x.Mz = 10.0;  // W_z = 0
    EXPECT_EQ(Calc_Member_Interaction(&x), 0);
    EXPECT_EQ(x.computed, 0);
}

TEST_F(MemberCheckTest, PlasticInteractionAgainstHandCalculations)
{
    // Type 1: A 40, web 20·1, W_pl 500, f_y 25: M_pl = 12500; V = v·20·1·25/√3.
    const double S[6] = {40, 20, 1, 500, 25, 0};
    auto shear = [](double v) { return v * 500.0 / std::sqrt(3.0); };
    struct Case { double N, V, Mgr; };
    const Case cases[] = {
        {100, 0, 12500.0},                       // n = 0.1 exactly: n ≤ 0.1 rules
        {100, shear(0.33), 12500.0},             // v = 0.33 exactly: full M_pl
        {100, shear(0.5), 12500.0 * 0.815 / 0.88},
        {200, 0, 11111.111111},                  // 12500·0.8/0.9
        {200, shear(0.5), 10265.625},            // 12500·1.25·(1 − 0.178 − 0.165)
    };
    for (const Case &c : cases) {
        double Mgr, U;
        int flag;
        EXPECT_EQ(Calc_Plastic_Interaction(nullptr, c.N, 1000.0, c.V, S, 1, &Mgr, &flag, &U, nullptr), 0);
        EXPECT_NEAR(Mgr, c.Mgr, 1e-4) << c.N << " " << c.V;
        EXPECT_EQ(flag, 0);
    }
    double Mgr, U, pair[2];
    int flag;
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 100, -1000.0, 0, S, 1, &Mgr, &flag, &U, pair), 0);
    EXPECT_DOUBLE_EQ(Mgr, -12500.0);
    EXPECT_DOUBLE_EQ(U, 0.1);
    // |M| = M_gr: the flag comes through U ≥ 1.
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 100, 12500.0, 0, S, 1, &Mgr, &flag, &U, pair), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_DOUBLE_EQ(U, 1.0);
    // n ≤ 0.1, v > 1: code 2 with U = v/0.9.
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 50, 0, shear(1.2), S, 1, &Mgr, &flag, &U, pair), 2);
    EXPECT_NEAR(U, 1.2 / 0.9, 1e-12);
    EXPECT_NEAR(pair[0], 1.2 / 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(pair[1], 0.9);
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 1100, 0, 0, S, 1, &Mgr, &flag, &U, pair), 1);
    EXPECT_NEAR(U, 1.1, 1e-12);

    // Type 5: tube d 10, t 1, f_y 25: N_pl = π·25·10 = 785.4, M_pl = 2500; n = 0.5 →
    // M_gr = 2500·cos(π/4) = 1767.77; the cap 1.25·S6·f_y·1e-6 = 1.25 for S6 = 40000.
    double tube[6] = {10, 1, 0, 0, 25, 1e9};
    const double Npl = M_PI * 250.0;
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, -0.5 * Npl, 100.0, 0, tube, 5, &Mgr, &flag, &U, nullptr), 0);
    EXPECT_NEAR(Mgr, 2500.0 * std::cos(M_PI / 4.0), 1e-9);
    tube[5] = 40000;
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, -0.5 * Npl, 1.0, 0, tube, 5, &Mgr, &flag, &U, nullptr), 0);
    EXPECT_NEAR(Mgr, 1.25, 1e-12);
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 0, 2600.0, 0, tube, 5, &Mgr, &flag, &U, pair), 4);
    EXPECT_NEAR(U, 2600.0 / 2500.0, 1e-12);

    // Type 4 fails at n > 0.999 already: A' = 2·10 + 5 = 25, N_pl = 625.
    const double minor[6] = {10, 5, 20, 0, 25, 1e9};
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 0.9995 * 625.0, 0, 0, minor, 4, &Mgr, &flag, &U, pair), 1);
    // n = af = 0.2 → M_0 = 0.25·20·0.8·625 = 2500.
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 125.0, 10.0, 0, minor, 4, &Mgr, &flag, &U, pair), 0);
    EXPECT_NEAR(Mgr, 2500.0, 1e-9);

    // Type 3: A 40, A_w 20, h 30, f_y 25, N = 0: M_gr = 0.25·30·1.5·1000 = 11250.
    const double t3[6] = {40, 20, 30, 0, 25, 0};
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 0, 10.0, 0, t3, 3, &Mgr, &flag, &U, pair), 0);
    EXPECT_NEAR(Mgr, 11250.0, 1e-9);

    // Type 2, doubly symmetric: flanges 10 and 10, web 20, h 30, f_y 25, N = 0 (middle rule):
    // M_pl = A_f·f_y·h + A_w·f_y·h/4 = 7500 + 3750 = 11250.
    const double t2[6] = {10, 10, 20, 30, 25, 0};
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 0, 10.0, 0, t2, 2, &Mgr, &flag, &U, pair), 0);
    EXPECT_NEAR(Mgr, 11250.0, 1e-9);
    // Tension beyond 2·a1 − 1 = −0.5: third rule, M0·0.5·(1 + n) with n = −0.6 → 6000.
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 600, 10.0, 0, t2, 2, &Mgr, &flag, &U, pair), 0);
    EXPECT_NEAR(Mgr, 6000.0, 1e-9);
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, -1100, 10.0, 0, t2, 2, &Mgr, &flag, &U, pair), 3);

    // Type 6 and zero divisors: −1 with U = 0.
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 0, 10.0, 0, S, 6, &Mgr, &flag, &U, pair), -1);
    EXPECT_EQ(U, 0.0);
    const double zero[6] = {0, 20, 1, 500, 25, 0};
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 0, 10.0, 0, zero, 1, &Mgr, &flag, &U, pair), -1);
    EXPECT_EQ(U, 0.0);
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 0, 10.0, 0, tube, 5, &Mgr, &flag, &U, nullptr), 0);
    tube[5] = 0;
    EXPECT_EQ(Calc_Plastic_Interaction(nullptr, 0, 10.0, 0, tube, 5, &Mgr, &flag, &U, nullptr), -1);
}

namespace {

PLATE_CLASS_LIMITS limitsOf(int standard, int kind, double fy, double E, double sa, double sb,
                            int flags = 0, double fyd = 0.0)
{
    PLATE_CLASS_ELEMENT e = {standard, flags, kind, fy, E, fyd, sa, sb, 1.0, 1.0};
    PLATE_CLASS_LIMITS L;
    EXPECT_EQ(Calc_Plate_Class_Limits(&e, &L), 1);
    return L;
}

}  // namespace

TEST_F(MemberCheckTest, WidthToThicknessLimits)
{
    struct Case {
        const char *what;
        int standard, kind;
        double fy, E, sa, sb;
        int flags;
        double fyd;
        double l1, l2, l3;
    };
    const double eps355 = std::sqrt(235.0 / 355.0);
    const Case cases[] = {
        {"internal ψ = 1", 1, 2, 235, 210000, -100, -100, 0, 0, 33, 38, 42},
        {"internal ψ = −1", 1, 2, 235, 210000, -100, 100, 0, 0, 72, 83, 42 / 0.34},
        {"internal ψ < −1", 1, 2, 235, 210000, -100, 300, 0, 0, 72, 83, 42 / 0.34},
        {"outstand ψ = 1", 1, 0, 235, 210000, -100, -100, 0, 0, 9, 10, 21 * std::sqrt(0.43)},
        {"tube", 1, -1, 235, 210000, -100, -100, 0, 0, 50, 70, 90},
        {"internal S355", 1, 2, 355, 210000, -100, -100, 0, 0, 33 * eps355, 38 * eps355, 42 * eps355},
        {"DIN outstand", 0, 0, 240, 210000, -218.18, -218.18, 0, 218.18, 9, 11, 19.6876 * std::sqrt(0.43)},
        {"EN 1999 internal A", 2, 2, 250, 70000, -100, -100, 0, 0, 11, 16, 22},
        {"EN 1999 outstand A", 2, 0, 250, 70000, -100, -100, 0, 0, 3, 4.5, 6},
        {"EN 1999 outstand B welded", 2, 0, 250, 70000, -100, -100, 0x3000, 0, 3, 3.5, 4},
        {"EN 1999 tube", 2, -1, 250, 70000, -100, -100, 0, 0, 121.0 / 9, 256.0 / 9, 484.0 / 9},
    };
    for (const Case &c : cases) {
        PLATE_CLASS_LIMITS L = limitsOf(c.standard, c.kind, c.fy, c.E, c.sa, c.sb, c.flags, c.fyd);
        EXPECT_NEAR(L.limit[0], c.l1, 1e-9) << c.what;
        EXPECT_NEAR(L.limit[1], c.l2, 1e-9) << c.what;
        EXPECT_NEAR(L.limit[2], c.l3, 1e-9) << c.what;
    }
    EXPECT_NEAR(42 / 0.34, 123.5294, 1e-4);
    EXPECT_NEAR(21 * std::sqrt(0.43), 13.7706, 1e-4);

    // No compression: limits 0, ψ −1000.
    PLATE_CLASS_LIMITS L = limitsOf(1, 2, 235, 210000, 50, 100);
    EXPECT_EQ(L.limit[2], 0.0);
    EXPECT_EQ(L.psi, -1000.0);
    // Edges swapped give the same limits (the outstand kinds exchange with them).
    PLATE_CLASS_LIMITS a = limitsOf(1, 0, 235, 210000, -100, -20);
    PLATE_CLASS_LIMITS b = limitsOf(1, 1, 235, 210000, -20, -100);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(a.limit[i], b.limit[i]);
    EXPECT_DOUBLE_EQ(a.psi, 0.2);
    // DIN below the design strength raises only the class-3 limit: ε3 = √(218.18/109.09).
    L = limitsOf(0, 0, 240, 210000, -109.09, -109.09, 0, 218.18);
    EXPECT_NEAR(L.limit[0], 9.0, 1e-9);
    EXPECT_NEAR(L.eps3, std::sqrt(2.0), 1e-9);
    // EN 1993 raises it only with flag 1.
    EXPECT_DOUBLE_EQ(limitsOf(1, 2, 235, 210000, -100, -100, 0, 200).eps3, 1.0);
    EXPECT_NEAR(limitsOf(1, 2, 235, 210000, -100, -100, 1, 200).eps3, std::sqrt(2.0), 1e-12);
    EXPECT_EQ(Calc_Plate_Class_Limits(nullptr, nullptr), 0);
}

// Angles in compression by EN 1993-1-1 Table 5.2, sheet 3: class 3 while h/t <= 15 eps and
// (b + h)/2t <= 11.5 eps (eps = sqrt(235/f_y): 1 for S235, 0.8136 for S355, so 12.20 and 9.357),
// else class 4. By hand: L100X10 S235 (b + h)/2t = 10 <= 11.5; S355 10 > 9.357 (the shipped
// L..X.. with b/t = 10 alike); L90X10 S355 9 <= 9.357; at the limits in S235 L115X10 11.5 and an
// unequal L150X80X10 with h/t = 15 and (b + h)/2t = 11.5 stay class 3, one tenth of a millimetre
// more makes class 4; L150X50X10 S355 (b + h)/2t = 10 > 9.357 and h/t = 15 > 12.20. The limits
// in S355 by hand, 15 eps = 12.2042 and 11.5 eps = 9.3566, each met with h/t or (b + h)/2t one
// thousandth below and above it: L122.04X60X10 h/t 12.204 and L93.56X10 9.356 stay class 3,
// L122.05X60X10 12.205 and L93.57X10 9.357 are class 4. S460 (eps 0.7148, 11.5 eps = 8.220):
// L82X10 8.2 class 3, L82.3X10 8.23 class 4. The longer leg is h in either order.
TEST_F(MemberCheckTest, AnglesAreClassedByTheirLegs)
{
    struct Case {
        const char *what;
        double h, b, t, fy;
        int sectionClass;
    } const cases[] = {
        {"L100X10 S235", 100, 100, 10, 235, 3},
        {"L100X10 S355", 100, 100, 10, 355, MEMBER_INTERACTION_CLASS4},
        {"L30X3 S355", 30, 30, 3, 355, MEMBER_INTERACTION_CLASS4},
        {"L150X15 S355", 150, 150, 15, 355, MEMBER_INTERACTION_CLASS4},
        {"L90X10 S355", 90, 90, 10, 355, 3},
        {"L93X10 S355: 9.3 below 9.357", 93, 93, 10, 355, 3},
        {"L94X10 S355: 9.4 above 9.357", 94, 94, 10, 355, MEMBER_INTERACTION_CLASS4},
        {"L115X10 S235 at 11.5", 115, 115, 10, 235, 3},
        {"L115.1X10 S235", 115.1, 115.1, 10, 235, MEMBER_INTERACTION_CLASS4},
        {"L150X80X10 S235 at both limits", 150, 80, 10, 235, 3},
        {"L80X150X10 S235 legs exchanged", 80, 150, 10, 235, 3},
        {"L150.1X79.9X10 S235 h/t above 15", 150.1, 79.9, 10, 235, MEMBER_INTERACTION_CLASS4},
        {"L150X50X10 S355", 150, 50, 10, 355, MEMBER_INTERACTION_CLASS4},
        {"L120X12 S355", 120, 120, 12, 355, MEMBER_INTERACTION_CLASS4},
        {"L60X8 S355", 60, 60, 8, 355, 3},
        {"L122.04X60X10 S355 h/t below 12.2042", 122.04, 60, 10, 355, 3},
        {"L122.05X60X10 S355 h/t above 12.2042", 122.05, 60, 10, 355, MEMBER_INTERACTION_CLASS4},
        {"L60X122.05X10 S355 legs exchanged", 60, 122.05, 10, 355, MEMBER_INTERACTION_CLASS4},
        {"L93.56X10 S355 below 9.3566", 93.56, 93.56, 10, 355, 3},
        {"L93.57X10 S355 above 9.3566", 93.57, 93.57, 10, 355, MEMBER_INTERACTION_CLASS4},
        {"L82X10 S460 below 8.220", 82, 82, 10, 460, 3},
        {"L82.3X10 S460 above 8.220", 82.3, 82.3, 10, 460, MEMBER_INTERACTION_CLASS4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Angle_Section_Class(c.h, c.b, c.t, c.fy), c.sectionClass) << c.what;
    EXPECT_EQ(Angle_Section_Class(0, 100, 10, 235), 0);
    EXPECT_EQ(Angle_Section_Class(100, 100, 0, 235), 0);
    EXPECT_EQ(Angle_Section_Class(100, 100, 10, 0), 0);
}

TEST_F(MemberCheckTest, SectionClassRatiosOverTheElements)
{
    const SECTION_CLASS_ROW rows[] = {
        {0, -100, -100, 9},   // outstand c/t 9
        {2, -100, -100, 40},  // internal c/t 40
        {2, 50, 50, 80},      // in tension: no limits, no ratio
        {-2, -100, -100, 99},
    };
    SECTION_CLASS_SETTINGS s = {1, 0, 235, 210000, 235, 1.0, 4, rows};
    double r[15];
    ASSERT_EQ(Calc_Section_Class_Ratios(&s, r), 1);
    EXPECT_NEAR(r[0], 1.0, 1e-9);
    EXPECT_NEAR(r[1], 0.9, 1e-9);
    EXPECT_NEAR(r[2], 9.0 / (21.0 * std::sqrt(0.43)), 1e-9);  // 0.6536
    EXPECT_NEAR(r[3], 40.0 / 33.0, 1e-9);                    // 1.2121
    EXPECT_NEAR(r[4], 40.0 / 38.0, 1e-9);                    // 1.0526
    EXPECT_NEAR(r[5], 40.0 / 42.0, 1e-9);                    // 0.9524
    EXPECT_NEAR(r[6], 40.0 / 33.0, 1e-9);
    EXPECT_NEAR(r[12], 1.0, 1e-12);
    EXPECT_EQ(Calc_Section_Class_Ratios(nullptr, r), 0);
}

TEST_F(MemberCheckTest, PlateStressesOnBothFacesAndOverTheThickness)
{
    double s[PLATE_STRESS_COUNT];
    const double nx[8] = {100, 0, 0, 0, 0, 0, 0, 0};
    Calc_Plate_Stresses(nx, s, 10.0);
    EXPECT_NEAR(s[0], 1.0, 1e-12);
    EXPECT_NEAR(s[7], 1.0, 1e-12);
    EXPECT_NEAR(s[19], 1.0, 1e-12);
    EXPECT_EQ(s[24], 1.0);  // the lower face wins the tie

    const double mx[8] = {0, 0, 0, 0, 0, 10, 0, 0};
    Calc_Plate_Stresses(mx, s, 10.0);
    EXPECT_NEAR(s[0], -6.0, 1e-12);
    EXPECT_NEAR(s[7], 6.0, 1e-12);

    // Pure transverse shear: τ_xz = 0.0015·(100/10)·100 = 1.5, σ_v = √3·1.5 at ζ = 0.
    const double qx[8] = {0, 0, 0, 100, 0, 0, 0, 0};
    Calc_Plate_Stresses(qx, s, 10.0);
    EXPECT_NEAR(s[14], 1.5, 1e-12);
    EXPECT_NEAR(s[19], 1.5 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(s[24], 0.0, 1e-9);
    EXPECT_NEAR(s[18], 1.5, 1e-12);
    EXPECT_EQ(s[23], 0.0);

    // Mohr's circle: n = (300, 100, 100): R = √2, σ_1 = 2 + √2, direction 22.5°.
    const double n3[8] = {300, 100, 100, 0, 0, 0, 0, 0};
    Calc_Plate_Stresses(n3, s, 10.0);
    EXPECT_NEAR(s[5], std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(s[3], 2.0 + std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(s[6], 22.5, 1e-9);

    Calc_Plate_Stresses(n3, s, 0.0);
    for (int i = 0; i <= 20; ++i)  // the stresses; 21..25 are positions
        EXPECT_EQ(s[i], 0.0) << i;

    // Interior maximum of σ_v with bending and transverse shear: compare with a fine scan.
    const double mixed[8] = {50, -20, 10, 80, 30, 2, -1, 0.5};
    Calc_Plate_Stresses(mixed, s, 4.0);
    double best = 0.0;
    for (int i = -2000; i <= 2000; ++i) {
        double z = i / 2000.0, k = 100.0 / 4.0;
        double sx = 0.001 * k * 50 + z * 0.006 * k * k * 2, sy = 0.001 * k * -20 + z * 0.006 * k * k * -1;
        double t = 0.001 * k * 10 + z * 0.006 * k * k * 0.5;
        double q = 1 - z * z, txz = 0.0015 * k * 80 * q, tyz = 0.0015 * k * 30 * q;
        best = std::max(best, sx * sx + sy * sy - sx * sy + 3 * (t * t + txz * txz + tyz * tyz));
    }
    EXPECT_NEAR(s[19], std::sqrt(best), 1e-4);
}

TEST_F(MemberCheckTest, PlateUtilisationAndLimits)
{
    double s[PLATE_STRESS_COUNT], U[7];
    const double f[8] = {100, 0, 0, 0, 0, 10, 0, 0};  // faces −5 and +7 MN/m²
    Calc_Plate_Stresses(f, s, 10.0);
    const int flags = 0x100 | 0x200 | 0x8 | 0x10;
    const double limits[4] = {160, 160, 92.4, 176};
    ASSERT_EQ(Calc_Plate_Stress_Utilisation(&flags, limits, s, U), 1);
    EXPECT_NEAR(U[0], 5.0 / 160, 1e-12);   // 0.03125
    EXPECT_NEAR(U[1], 7.0 / 160, 1e-12);   // 0.04375
    EXPECT_NEAR(U[2], 3.5 / 92.4, 1e-12);  // R of the lower face
    EXPECT_NEAR(U[3], 7.0 / 176, 1e-12);
    EXPECT_NEAR(U[4], 7.0 / 160, 1e-12);
    EXPECT_NEAR(U[5], 7.0 / 160, 1e-12);
    EXPECT_EQ(U[6], 1.0);
    EXPECT_EQ(Calc_Plate_Stress_Utilisation(nullptr, limits, s, U), 0);

    // A limit of 0 clears its flag.
    SectionDescription head = {5, 5, 0x100 | 0x200 | 0x8 | 0x10, 0, 0, 0, 0};
    PLATE_RECORD plate = {1.0, {160, 180, 0, 180, 92.4, 104, 176, 198}};
    int fl[4];
    double lim[4];
    Get_Plate_Stress_Limits(&head, &plate, 0.0, 0, fl, lim);
    EXPECT_EQ(fl[0], 1);
    EXPECT_EQ(fl[1], 0);
    EXPECT_NEAR(lim[2], 92.4, 1e-5);
    Get_Plate_Stress_Limits(&head, &plate, 2.0, 1, fl, lim);
    EXPECT_EQ(fl[1], 1);
    EXPECT_DOUBLE_EQ(lim[1], 90.0);

    FILE *fp = std::tmpfile();
    const int all[4] = {1, 1, 1, 1};
    const double lv[4] = {160, 160, 92.4, 176};
    Print_Stress_Check_Limits(fp, all, lv, 1, 1.1);
    const int two[4] = {0, 1, 1, 0};
    Print_Stress_Check_Limits(fp, two, lv, 0, 1.0);
    const int none[4] = {0, 0, 0, 0};
    Print_Stress_Check_Limits(fp, none, lv, 0, 1.0);
    EXPECT_EQ(contentsOf(fp),
              "   Nachweis der Druck/Zug/Schub/Vergleichsspannung:  \300\316\\M\316r = 1.10\n"
              "   Zul\204ssige Spannungen LF HZ:  zul \314\316\\D\316r = 160.0, zul \314\316\\Z\316r = 160.0, "
              "zul \326 = 92.4, zul \314\316\\V\316r = 176.0 MN/m\316/2\316r\n"
              "   Nachweis der Zug/Schubspannung:  \300\316\\M\316r = 1.00\n"
              "   Zul\204ssige Spannungen LF H:  zul \314\316\\Z\316r = 160.0, zul \326 = 92.4 MN/m\316/2\316r\n"
              "   Nachweis der :  \300\316\\M\316r = 1.00\n"
              "   Zul\204ssige Spannungen LF H:   MN/m\316/2\316r\n");
    std::fclose(fp);

    // Design strengths of the grade: S235 (EN) at d = 10 cm = 100 mm (above 40 mm: f_y 215), γ 1.1.
    PLATE_POINT point = {10.0, 0x10005, 1.1, 0x100 | 0x200 | 0x8 | 0x10};
    ASSERT_EQ(Check_Plate_Point_Stresses(&point, f, s, U), 1);
    EXPECT_NEAR(U[1], 7.0 / (215.0 / 1.1), 1e-12);
    EXPECT_NEAR(U[2], 3.5 / (215.0 / 1.1 / std::sqrt(3.0)), 1e-12);
}

namespace {

// The report of a plane check of IPE 300 (EN, gamma_M 1.0) under M_y = 100 kNm.
const char *const IPE300_PLANE_REPORT =
    "  Schnittgr\224\341en:  N = 0.00 kN,  V = 0.00 kN,  M = 100.00 kNm\n"
    "  Normalspannungen (elast.):  \314\316\\max\316r = 179.51 MN/m\316/2\316r,  \314\316\\min\316r = "
    "-179.51 MN/m\316/2\316r\n"
    "  extr. Spannungen (elast.):  \314 = 179.51 MN/m\316/2\316r,  \326 = 0.00 MN/m\316/2\316r,  "
    "\314\316\\v\316r = 179.51 MN/m\316/2\316r\n"
    "  \314/\314\316\\R,d\316r = 179.5/235.0 = 0.764\n";

// The section library of the tests: a rolled I-section (I 8356 cm⁴, faces at z = ±15 cm) whose
// normal stresses follow N/A + M_y·z/I; the shear stress is left 0.
const MEMBER_SECTION_SERVICE *ipeService(bool buildable)
{
    static MEMBER_SECTION_SERVICE ok, broken;
    static double values[SV_COUNT];
    ipeValues(values);
    ok.build = [](const SectionDescription *, const char *, const MEMBER_SECTION_DATA *, int) { return 1; };
    ok.values = []() -> const double * { return values; };
    ok.stresses = [](const double *f, MEMBER_ELASTIC_STRESSES *st) {
        *st = {};
        double sN = f[0] / values[SV_A], sM = f[4] * 15.0 / values[SV_IM];
        st->sigma_max = std::max(sN + sM, sN - sM);
        st->sigma_min = std::min(sN + sM, sN - sM);
        st->sigma_abs = std::max(std::fabs(st->sigma_max), std::fabs(st->sigma_min));
        st->sigma_v = st->sigma_abs;
        return 1;
    };
    ok.profileFamily = [](const char *name) { return std::strncmp(name, "IPE", 3) == 0 ? 1 : 0; };
    broken = ok;
    broken.build = [](const SectionDescription *, const char *, const MEMBER_SECTION_DATA *, int) { return 0; };
    return buildable ? &ok : &broken;
}

}  // namespace

TEST_F(MemberCheckTest, MemberSectionThroughTheSectionLibrary)
{
    Set_Member_Section_Service(ipeService(true));
    const int kind[2] = {1, 0};
    SectionDescription head = {2, 5, 0, 1, 0, 1, 0};
    MEMBER_SECTION_DATA d = dataWith(word(2, 2), 0, word(1, 0), 0);
    const double forces[8] = {0, 0, 0, 0, 100, 0, 0, 0};
    double out[9];
    MEMBER_CHECK_RESULT r;
    FILE *fp = std::tmpfile();
    int res = Check_Steel_Member_Core(kind, forces, &head, "    IPE300", &d, 1.0, 1.0, out, 0, 0, &r, nullptr, fp);
    // σ_max = 10000·15/8356 kN/cm² ·10 = 179.5 MN/m², U = 179.5/235 = 0.764.
    const double sigma = 10000.0 * 15.0 / 8356.0 * 10.0;
    EXPECT_EQ(res, 0x2f00);
    EXPECT_NEAR(out[8], 0.764, 1e-3);
    EXPECT_NEAR(out[8], sigma / 235.0, 1e-12);
    EXPECT_NEAR(out[4], sigma, 1e-9);
    EXPECT_NEAR(out[0], -sigma, 1e-9);  // (σ_max − σ_min)·M_y > 0: σ_1 = σ_min
    EXPECT_NEAR(out[1], sigma, 1e-9);
    EXPECT_EQ(r.flags0, 0x4);
    EXPECT_NEAR(r.fyd, 23.5, 1e-12);
    EXPECT_NEAR(r.U_max, out[8], 1e-12);
    EXPECT_EQ(contentsOf(fp), IPE300_PLANE_REPORT);
    std::fclose(fp);

    // Buckling out of the plane and the class check join in (no plate elements: ratios 0).
    d.options[1] = word(1, 0);
    d.options[3] = word(0x200, 0);
    d.beta_out = 1.0f;
    d.L_out = 5.0f;
    const double compressed[8] = {-500, 0, 0, 0, 100, 0, 0, 0};
    fp = std::tmpfile();
    res = Check_Steel_Member_Core(kind, compressed, &head, "    IPE300", &d, 1.1, 1.1, out, 0, 0, &r, nullptr, fp);
    const std::string report = contentsOf(fp);
    std::fclose(fp);
    EXPECT_EQ(res, 0x2f00 | 0x1000 | 0x20000);
    EXPECT_NEAR(r.U_b, 1.3967, 5e-4);
    EXPECT_EQ(r.class_index, 2);
    // Compressed and bent: eq. 6.61/6.62 govern. Without plate elements the class is taken as 3
    // (elastic moduli, W_y = 557.07 cm3), Table B.2 of the I-section, the y axis not rated (chi_y
    // = 1, lambda_y = 0), lambda_z = 1.5890, chi_z = 0.3115: n_y = 500/1149.36 = 0.4350, n_z =
    // 1.3967; k_yy = min(1 + 0, 1 + 0.6 n_y) = 1, k_zy = max(1 - 0.05 1.589 n_z/0.75, 1 - 0.05
    // n_z/0.75) = 0.9069; M_y,Rk/gamma_M1 = 557.07 23.5/1.1 = 11901 kNcm: U_6.61 = 0.4350 +
    // 10000/11901 = 1.2753, U_6.62 = 1.3967 + 0.9069 0.8403 = 2.1588.
    const MEMBER_INTERACTION &x = r.interaction;
    ASSERT_EQ(x.computed, 1);
    EXPECT_EQ(x.sectionClass, 3);
    EXPECT_EQ(x.torsionFree, 0);
    EXPECT_NEAR(x.kyy, 1.0, 1e-12);
    EXPECT_NEAR(x.kzy, 0.9069, 5e-4);
    EXPECT_NEAR(x.U_61, 1.2753, 5e-4);
    EXPECT_NEAR(x.U_62, 2.1588, 5e-4);
    EXPECT_NEAR(r.U_max, x.U_62, 1e-12);
    EXPECT_NE(report.find("  Knicken mit Biegung (EN 1993-1-1 6.3.3):  k\316\\yy\316r = 1.000,  "),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("U\316\\6.61\316r = 1.275,  U\316\\6.62\316r = 2.159\n"), std::string::npos) << report;

    // Unbuildable section: 0x1f008000 and zero outputs.
    Set_Member_Section_Service(ipeService(false));
    res = Check_Steel_Member_Core(kind, forces, &head, "    IPE300", &d, 1.0, 1.0, out, 0, 0, &r, nullptr, nullptr);
    EXPECT_EQ(res, 0x1f008000);
    for (double x : out)
        EXPECT_EQ(x, 0.0);
    EXPECT_EQ(r.result, 0x1f008000);
    Set_Member_Section_Service(nullptr);
    EXPECT_EQ(Check_Steel_Member(kind, forces, &head, "    IPE300", &d, 1.0, out, 0, 0, nullptr), 0x1f008000);
}

// The IPE 300 of the shipped profile table (DATA of the tests: the source's data folder) through
// the installed member sections, as the design run sets them up: EN, gamma_M 1.0, plane, the
// sigma check of C: M_y = 100 kNm gives sigma = 10000 15 / 8356 kN/cm2 = 179.5 MN/m2 on the
// flange faces (EN 10365: I_y 8356 cm4, h 300 mm), U = 179.5 / 235 = 0.764. A name the table
// lacks cannot be built: 0x1f008000 and zero outputs.
TEST_F(MemberCheckTest, ShippedIpe300ThroughTheMemberSections)
{
    Reset_Profile_Table_State();
    Reset_Profile_Converter_For_Tests();
    Install_Member_Section_Service();
    Profile_Converter_Options = 0x1E01E;
    DWQB_Run_Mode = 1;
    MemberSection rec;
    Init_Member_Section(&rec);
    ASSERT_EQ(Set_Member_Section(&rec, 5, 100, "IPE300"), 1);
    SectionDescription descr{};
    ShapeDimensions dims{};
    char name[MEMBER_SECTION_PADDED_NAME + 4] = "";
    ASSERT_EQ(Get_Member_Section_At(&rec, 0.0, &descr, &dims, name), 1);
    EXPECT_EQ(std::string(name).substr(0, 11), "    IPE300 ");
    EXPECT_GT(descr.profileNumber, 0);
    SectionDescription head = descr;
    head.family = 2;
    MEMBER_SECTION_DATA d = dataWith(word(2, 2), 0, word(1, 0), 0);
    d.dims = dims;
    const int kind[2] = {1, 0};
    const double forces[8] = {0, 0, 0, 0, 100, 0, 0, 0};
    double out[9];
    MEMBER_CHECK_RESULT r;
    FILE *fp = std::tmpfile();
    const int res = Check_Steel_Member_Core(kind, forces, &head, name, &d, 1.0, 1.0, out, 0, 0, &r,
                                            nullptr, fp);
    const double sigma = 10000.0 * 15.0 / 8356.0 * 10.0;
    EXPECT_EQ(res, 0x2f00);
    EXPECT_NEAR(out[8], 0.764, 1e-3);
    EXPECT_NEAR(out[8], sigma / 235.0, 1e-4);
    EXPECT_NEAR(out[1], sigma, 0.05);
    EXPECT_NEAR(out[0], -sigma, 0.05);
    EXPECT_NEAR(r.fyd, 23.5, 1e-12);  // t_max 10.7 mm: f_y 235
    EXPECT_EQ(contentsOf(fp), IPE300_PLANE_REPORT);
    std::fclose(fp);

    ASSERT_EQ(Set_Member_Section(&rec, 5, 100, "IPE301"), 1);
    ASSERT_EQ(Get_Member_Section_At(&rec, 0.0, &descr, &dims, name), 1);
    EXPECT_EQ(Check_Steel_Member_Core(kind, forces, &head, name, &d, 1.0, 1.0, out, 0, 0, &r,
                                      nullptr, nullptr),
              0x1f008000);
    for (double x : out)
        EXPECT_EQ(x, 0.0);
    Release_Member_Section(&rec);
    Reset_Profile_Converter_For_Tests();
    Reset_Profile_Table_State();
}

TEST_F(MemberCheckTest, InteractionRoadAndItsFailure)
{
    Set_Member_Section_Service(ipeService(true));
    SectionDescription head = {2, 5, 1, 0, 0, 1, 0};
    // DIN, parametric interaction of shape 1: A 40, web 20·1, W_pl 500, f_y 27.5 / γ 1.1 = 25.
    MEMBER_SECTION_DATA d = dataWith(word(0, 1), 0, word(0, 7), 0);
    const float p[6] = {40, 20, 1, 500, 27.5f, 0};
    for (int i = 0; i < 6; ++i)
        d.p[i] = p[i];
    const double forces[8] = {100, 0, 0, 0, 6250, 0, 0, 0};
    double out[9];
    MEMBER_CHECK_RESULT r;
    FILE *fp = std::tmpfile();
    int res = Check_Steel_Member_Core(nullptr, forces, &head, "", &d, 1.1, 1.1, out, 0, 0, &r, nullptr, fp);
    EXPECT_EQ(res, 0x4f00);
    EXPECT_NEAR(out[5], 12500.0, 1e-3);
    EXPECT_NEAR(out[8], 0.5, 1e-6);
    std::string s = contentsOf(fp);
    std::fclose(fp);
    EXPECT_NE(s.find("  Ausnutzung aus Interaktion:  M\316\\gr\316r = 12500.00 kNm  \210  U\316\\\314\316r = 0.500\n"),
              std::string::npos)
        << s;

    // The required plastic capacity: U > 0.999 asks for plastic resistance (class 2, index 1), with
    // options bit 2 for plastic rotation (class 1, index 0).
    d.options[1] = word(0, 1);
    const double full[8] = {100, 0, 0, 0, 12500, 0, 0, 0};
    Check_Steel_Member_Core(nullptr, full, &head, "", &d, 1.1, 1.1, out, 0, 0, &r, nullptr, nullptr);
    EXPECT_EQ(r.class_index, 1);
    res = Check_Steel_Member_Core(nullptr, full, &head, "", &d, 1.1, 1.1, out, 4, 0, &r, nullptr, nullptr);
    EXPECT_EQ(r.class_index, 0);
    EXPECT_EQ(res, 0x5f00);

    // A zero web makes the formulas unusable: "unbekannter Fehler", elastic check instead.
    d.options[1] = 0;
    d.p[1] = 0;
    fp = std::tmpfile();
    res = Check_Steel_Member_Core(nullptr, forces, &head, "", &d, 1.1, 1.1, out, 0, 0, &r, nullptr, fp);
    EXPECT_EQ(res, 0x11008700 | 0x800 | 0x2000);
    EXPECT_EQ(r.flags & 0x1, 0);
    // Set E without element 750; element 747 stays (τ = 0: no equivalent-stress check).
    EXPECT_EQ(r.flags & 0x3fc, 0x33c);
    s = contentsOf(fp);
    std::fclose(fp);
    EXPECT_NE(s.find("  \316bFehler\316r in Interaktion:  unbekannter Fehler !!!\n"), std::string::npos) << s;
}

TEST_F(MemberCheckTest, BiaxialReportWithWarpingAndClassLine)
{
    Set_Member_Section_Service(ipeService(true));
    const int kind[2] = {0, 1};  // DIN 18800, accidental combination
    SectionDescription head = {2, 5, 0, 1, 0, 1, 0};
    MEMBER_SECTION_DATA d = dataWith(word(0, 2), word(0, 1), word(0, 1), 0);
    const double forces[8] = {-10, 1, 2, 0.5, 3, 4, 0.25, 0.1};
    double out[9];
    MEMBER_CHECK_RESULT r;
    FILE *fp = std::tmpfile();
    int res = Check_Steel_Member_Core(kind, forces, &head, "    IPE300", &d, 1.1, 1.1, out, 0, 1, &r, nullptr, fp);
    EXPECT_EQ(res, 0x3f00);
    // σ = −10/53.8 ± 300·15/8356 kN/cm²: σ_max 3.53, σ_min −7.24 MN/m²; f_y,d = 240/1.1 (t 10.7 mm).
    const double smin = (-10.0 / 53.8 - 300.0 * 15.0 / 8356.0) * 10.0;
    EXPECT_NEAR(out[0], smin, 1e-9);  // biaxial: σ_1 = σ_min
    EXPECT_NEAR(out[8], -smin / (240.0 / 1.1), 1e-12);
    EXPECT_EQ(r.class_index, 2);
    EXPECT_EQ(contentsOf(fp),
              "  au\341ergew\224hnliche Kombination:  \300\316\\M\316r = 1.10\n"
              "  Schnittkr\204fte:  N = -10.00 kN,  Q\316\\\301\316r = 1.00 kN,  Q\316\\\323\316r = 2.00 kN\n"
              "  Momente:  T = 0.750 kNm,  M\316\\\301\316r = 3.00 kNm,  M\316\\\323\316r = 4.00 kNm\n"
              "  W\224lbkrafttorsion:  T\316\\p\316r = 0.500 kNm,  T\316\\s\316r = 0.250 kNm,  M\316\\\320\316r = 0.100 "
              "kNm\316/2\316r\n"
              "  Normalspannungen (elast.):  \314\316\\max\316r = 3.53 MN/m\316/2\316r,  \314\316\\min\316r = -7.24 "
              "MN/m\316/2\316r\n"
              "  extr. Spannungen (elast.):  \314 = 7.24 MN/m\316/2\316r,  \326 = 0.00 MN/m\316/2\316r,  "
              "\314\316\\v\316r = 7.24 MN/m\316/2\316r\n"
              "  \314/\314\316\\R,d\316r = 7.2/218.2 = 0.033\n"
              "  Ausnutzung b/t (DIN 18800, Tab. 12-14, \276 = 0.000):  b/t\316\\o-o\316r = 0.000,  b/t\316\\--o\316r = "
              "0.000\n");
    std::fclose(fp);

    // Aluminium: f_o of the aluminium grade, σ_v,R,d = f_y,d·√1.2.
    const int alu[2] = {2, 0};
    d = dataWith(word(2, 0), 0, word(4, 0), 0);
    res = Check_Steel_Member_Core(alu, forces, &head, "    IPE300", &d, 1.1, 1.1, out, 0, 0, &r, nullptr, nullptr);
    EXPECT_EQ(res, 0x2f00);
    const double fyd = Get_AlGuete_f0(5) / 1.1;
    EXPECT_NEAR(r.sigvRd, 0.1 * fyd * 1.0954451150103321, 1e-12);
    EXPECT_NEAR(out[8], -smin / (fyd * 1.0954451150103321), 1e-12);
}
