// Partial internal forces method: the plastic analysis of plate models against closed-form plastic
// values, the load-factor search, the plate model of member sections and the result print.
#include "orvoextr/stab/tsv.h"

#include "orvoextr/stab/membersection.h"
#include "orvoextr/stab/stmember.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwrun.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "membersectionfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const double FY = 23.5;
const double FYR[2] = {FY, FY};

// Three-plate model of an I 30 x 15 x 0.71 x 1.07 (flange centres at ∓14.465, web 28.93).
TSV_GEOMETRY iModel()
{
    TSV_GEOMETRY g{};
    g.kind = 3;
    g.z_o = -14.465, g.b_o = 15, g.t_o = 1.07;
    g.z_u = 14.465, g.b_u = 15, g.t_u = 1.07;
    g.h_s = 28.93, g.t_s = 0.71;
    return g;
}

TSV_GEOMETRY webModel(int kind, double h, double t)
{
    TSV_GEOMETRY g{};
    g.kind = kind;
    g.h_s = h, g.t_s = t;
    return g;
}

struct Forces {
    double f[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    Forces &N(double v) { f[0] = v; return *this; }
    Forces &Vz(double v) { f[2] = v; return *this; }
    Forces &Mxp(double v) { f[3] = v; return *this; }
    Forces &My(double v) { f[4] = v; return *this; }
    Forces &Mz(double v) { f[5] = v; return *this; }
};

TSV_RESULT analyse(const TSV_GEOMETRY &g, const Forces &F, int *iterate = nullptr)
{
    TSV_RESULT r;
    EXPECT_EQ(Calc_TSV_Plate_Model(F.f, FYR, &g, &r, iterate), 1);
    return r;
}

// Plastic moment of the I model: f_y·(2·A_f·14.465 + t_w·h_w²/4).
const double MPL_I = FY * (2 * 15 * 1.07 * 14.465 + 0.71 * 28.93 * 28.93 / 4);

} // namespace

TEST(TsvPlateModel, IModelRangesAgainstPlasticValues)
{
    int iterate = -1;
    TSV_RESULT r = analyse(iModel(), Forces().My(MPL_I / 2), &iterate);
    EXPECT_EQ(iterate, 1);
    // Plate yield forces by hand: flange 15·1.07·23.5 = 16.05·23.5 = 377.175 kN, web
    // 28.93·0.71·23.5 = 20.5403·23.5 = 482.69705 kN; whole section 2·377.175 + 482.69705.
    EXPECT_NEAR(r.N_o_max, 377.175, 1e-9);
    EXPECT_NEAR(r.N_s_max, 482.69705, 1e-9);
    EXPECT_NEAR(r.N_max, 1237.04705, 1e-9);
    EXPECT_NEAR(r.N_min, -1237.04705, 1e-9);
    EXPECT_NEAR(MPL_I, 14402.78, 5e-3);
    EXPECT_NEAR(r.M_max, MPL_I, 1e-8);
    EXPECT_NEAR(r.M_min, -MPL_I, 1e-8);
    EXPECT_NEAR(r.U_My, 0.5, 1e-12);
    EXPECT_NEAR(r.U, 0.5, 1e-12);
    EXPECT_EQ(r.flags, 0x1fu | 0x1000000u | TSV_UPPER | TSV_LOWER | TSV_WEB);
    EXPECT_EQ(r.rho_o, 1.0);
    EXPECT_EQ(r.U_tau, 0.0);
}

TEST(TsvPlateModel, NormalForceAtAndAboveItsLimit)
{
    const double Nmax = analyse(iModel(), Forces()).N_max;
    TSV_RESULT at = analyse(iModel(), Forces().N(Nmax));
    EXPECT_EQ(at.U_N, 1.0);
    EXPECT_TRUE(at.flags & TSV_M_RANGE);
    EXPECT_TRUE(at.flags & TSV_U_VALID);
    TSV_RESULT above = analyse(iModel(), Forces().N(1.01 * Nmax));
    EXPECT_EQ(above.flags & 0xff, 0x13u);
    EXPECT_NEAR(above.U_N, 1.01, 1e-12);
    EXPECT_EQ(above.U, 0.0);
    EXPECT_EQ(TSV_Effective_Utilisation(&above), above.U_N);
}

TEST(TsvPlateModel, ShearOfTheWebReducesItsYieldStrength)
{
    // V_pl of the web = A_w·f_y/√3; half of it gives ρ = √(1 - 0.25).
    const double Vpl = 28.93 * 0.71 * FY / std::sqrt(3.0);
    TSV_RESULT r = analyse(iModel(), Forces().Vz(Vpl / 2));
    EXPECT_NEAR(r.U_tau_s, 0.5, 1e-12);
    EXPECT_NEAR(r.rho_s, std::sqrt(0.75), 1e-12);
    EXPECT_NEAR(r.N_s_max, 482.69705 * std::sqrt(0.75), 1e-9);
    TSV_RESULT over = analyse(iModel(), Forces().Vz(1.01 * Vpl));
    EXPECT_EQ(over.flags, TSV_APPLIED | TSV_UPPER | TSV_LOWER | TSV_WEB);
    EXPECT_NEAR(TSV_Effective_Utilisation(&over), 1.01, 1e-12);
    // Shear utilisation exactly 1: the web carries no normal force and its term is 0, no NaN.
    TSV_RESULT one = analyse(iModel(), Forces().Vz(Vpl).My(1000));
    EXPECT_TRUE(std::isfinite(one.M_max));
    EXPECT_NEAR(one.M_max, FY * 2 * 15 * 1.07 * 14.465, 1e-8);
}

TEST(TsvPlateModel, FlangeInsideTheWebCarriesTheNormalForce)
{
    // Turned I 30 x 15 x 0.71 x 1.07 as two plates: the I web lies at z = 0 inside the "web" of
    // both flanges (length 15, thickness 2.14). M_pl = f_y·2.14·15²/4 = 2828.81 kNcm (the flanges
    // about their weak axes); the middle plate takes a normal force up to its N_pl = 482.70
    // without reducing it.
    TSV_GEOMETRY g{};
    g.kind = 2;
    g.b_u = 28.93, g.t_u = 0.71;
    g.h_s = 15, g.t_s = 2.14;
    const double Mpl = FY * 2.14 * 15 * 15 / 4, Npl = 28.93 * 0.71 * FY;
    TSV_RESULT r = analyse(g, Forces().My(1000));
    EXPECT_NEAR(r.M_max, Mpl, 1e-9);
    EXPECT_NEAR(r.M_min, -Mpl, 1e-9);
    EXPECT_NEAR(r.U, 1000 / Mpl, 1e-12);
    r = analyse(g, Forces().N(Npl).My(1000));
    EXPECT_NEAR(r.M_max, Mpl, 1e-9);
    EXPECT_NEAR(r.U_N, Npl / (Npl + 15 * 2.14 * FY), 1e-12);
}

TEST(TsvPlateModel, WeakAxisMomentBendsTheFlanges)
{
    // M_z 1000 kNcm: each flange takes half; flange M_pl = b·N_pl/4 = 1414.41 -> U_MS = 0.3535,
    // and its normal-force range shrinks to ±√(1 - m)·N_pl. A model turned by α = 90° sees M_y
    // of the principal axes as this M_z.
    const double m = 500 / (15 * 377.175 / 4);
    TSV_RESULT r = analyse(iModel(), Forces().Mz(1000));
    EXPECT_NEAR(r.M_o, 500, 1e-9);
    EXPECT_NEAR(r.M_u, 500, 1e-9);
    EXPECT_NEAR(r.U_MS, m, 1e-12);
    EXPECT_NEAR(r.N_o_max, std::sqrt(1 - m) * 377.175, 1e-9);
    EXPECT_NEAR(r.N_o_min, -std::sqrt(1 - m) * 377.175, 1e-9);
    EXPECT_NEAR(r.U, m, 1e-12);
    TSV_GEOMETRY turned = iModel();
    turned.alpha = M_PI / 2;
    EXPECT_NEAR(analyse(turned, Forces().My(-1000)).U_MS, m, 1e-12);
}

TEST(TsvPlateModel, IncompleteModelsAndTemplate)
{
    // Only the web present.
    TSV_RESULT w;
    TSV_GEOMETRY g = webModel(3, 28.93, 0.71);
    const Forces F = Forces().My(100);
    EXPECT_EQ(Calc_TSV_Plate_Model(F.f, FYR, &g, &w, nullptr), 1);
    EXPECT_EQ(w.flags, unsigned(TSV_WEB));
    EXPECT_EQ(w.U, 0.0);
    // Without the yield strength record: the template, ten values -1 from rho_s to U_My.
    TSV_RESULT t;
    int iterate = 7;
    EXPECT_EQ(Calc_TSV_Plate_Model(F.f, nullptr, &g, &t, &iterate), 1);
    EXPECT_EQ(iterate, 1);
    EXPECT_EQ(t.flags, 0u);
    const double *d = &t.V_o;
    for (int i = 0; i < 38; ++i) {
        const bool minus = &d[i] >= &t.rho_s && &d[i] <= &t.U_My;
        EXPECT_EQ(d[i], minus ? -1.0 : 0.0) << i;
    }
    // Without a result record.
    EXPECT_EQ(Calc_TSV_Plate_Model(F.f, FYR, &g, nullptr, &iterate), 0);
    // An unknown kind leaves the template.
    g.kind = 4;
    Calc_TSV_Plate_Model(F.f, FYR, &g, &t, nullptr);
    EXPECT_EQ(t.flags, 0u);
}

TEST(TsvPlateModel, FlatBarTubeAndRoundBarClosedForms)
{
    // Flat bar 10 x 1: N_pl = 235 kN, M_pl = f_y·t·h²/4 = 587.5 kNcm.
    int iterate = -1;
    TSV_RESULT f = analyse(webModel(15, 10, 1), Forces().N(117.5), &iterate);
    EXPECT_EQ(iterate, 0);
    EXPECT_NEAR(f.U_My, 0.5, 1e-12);
    EXPECT_NEAR(f.U_MS, 0.5, 1e-12);
    EXPECT_NEAR(f.U, 0.5, 1e-12);
    EXPECT_EQ(f.flags, 0x148001fu);
    EXPECT_NEAR(analyse(webModel(15, 10, 1), Forces().My(587.5)).U, 1.0, 1e-12);
    // Weak axis: M_pl = f_y·h·t²/4 = 58.75 kNcm; a lying bar (height 1, width 10) swaps the axes.
    EXPECT_NEAR(analyse(webModel(15, 10, 1), Forces().Mz(58.75)).U, 1.0, 1e-12);
    EXPECT_NEAR(analyse(webModel(15, 1, 10), Forces().Mz(587.5)).U, 1.0, 1e-12);

    // Solid round bar D 4 (t = D/2): M_pl = f_y·D³/6, torsion τ = 3T/(2πr³).
    TSV_RESULT m = analyse(webModel(14, 4, 2), Forces().My(FY * 64 / 6));
    EXPECT_NEAR(m.U_My, 1.0, 1e-12);
    EXPECT_EQ(m.flags, 0x1c0001fu);
    TSV_RESULT t = analyse(webModel(14, 4, 2), Forces().Mxp(100));
    EXPECT_NEAR(t.U_tau, 100 * 3 / (2 * M_PI * 8) * std::sqrt(3.0) / FY, 1e-12);
    EXPECT_NEAR(t.U, t.U_tau, 1e-12);

    // Tube D 10, t 1: N_pl = π·f_y·(5² - 4²); half of it gives U_N 0.5.
    const double Npl = M_PI * FY * 9;
    TSV_RESULT tb = analyse(webModel(1, 10, 1), Forces().N(Npl / 2));
    EXPECT_NEAR(tb.N_max, Npl, 1e-9);
    EXPECT_NEAR(tb.U, 0.5, 1e-12);
    // M_pl = 4/3·f_y·(r³ - r_i³), reduced by sin((1 - U_N)·π/2).
    EXPECT_NEAR(tb.M_max, 4.0 / 3 * FY * 61 * std::sin(M_PI / 4), 1e-9);
    // No yield strength: no division by zero.
    const double zero[2] = {0, 0};
    TSV_GEOMETRY g = webModel(1, 10, 1);
    TSV_RESULT z;
    const Forces F = Forces().N(10);
    Calc_TSV_Plate_Model(F.f, zero, &g, &z, nullptr);
    EXPECT_EQ(z.U_N, 1000.0);
    EXPECT_FALSE(z.flags & TSV_U_VALID);
}

// ---- Load-factor search -------------------------------------------------------------------------

TEST(TsvLoadFactor, LinearUtilisationEndsInTheBand)
{
    TSV_GEOMETRY g = iModel();
    TSV_RESULT r;
    Forces F = Forces().My(7201.39);
    EXPECT_EQ(Iterate_TSV_Load_Factor(F.f, FYR, &g, &r), 1);
    EXPECT_GE(r.U, 0.5 * 14402.78 / MPL_I - 1e-9);
    EXPECT_LE(r.U, 0.5025);
    EXPECT_NEAR(r.M_c, 7201.39, 1e-9);  // the result holds the unscaled forces

    // Negligible forces are not iterated.
    F = Forces().My(0.004 * MPL_I);
    Iterate_TSV_Load_Factor(F.f, FYR, &g, &r);
    EXPECT_NEAR(r.U, 0.004, 1e-12);
    // A flat bar keeps its exact value.
    TSV_GEOMETRY f = webModel(15, 10, 1);
    F = Forces().N(117.5);
    Iterate_TSV_Load_Factor(F.f, FYR, &f, &r);
    EXPECT_EQ(r.U, 0.5);
    // Twice the plastic moment: the downward search finds λ* = 1/2.
    F = Forces().My(2 * MPL_I);
    Iterate_TSV_Load_Factor(F.f, FYR, &g, &r);
    EXPECT_GE(r.U, 2.0 - 1e-9);
    EXPECT_LE(r.U, 2.0 / 0.995);
}

TEST(TsvLoadFactor, ShearStopGetsTheLimitFactor)
{
    // V_z 300 kN on the web: U_τ = 300/(28.93·0.71)·√3/23.5 = 1.0765, the analysis stops.
    TSV_GEOMETRY g = iModel();
    const Forces F = Forces().Vz(300);
    TSV_RESULT first = analyse(g, F);
    const double Utau = 300 / (28.93 * 0.71) * std::sqrt(3.0) / FY;
    ASSERT_FALSE(first.flags & TSV_U_VALID);
    ASSERT_NEAR(TSV_Effective_Utilisation(&first), Utau, 1e-12);
    TSV_RESULT r;
    Iterate_TSV_Load_Factor(F.f, FYR, &g, &r);
    EXPECT_TRUE(r.flags & TSV_U_VALID);
    EXPECT_GE(r.U, Utau - 1e-9);
    EXPECT_LE(r.U, Utau / 0.995);
}

TEST(TsvLoadFactor, OverflowIsTracedOnce)
{
    TSV_GEOMETRY g = iModel();
    const Forces F = Forces().My(1e3 * 1e6 * MPL_I / 1e3);  // U = 1e6
    TSV_RESULT r;
    testing::internal::CaptureStdout();
    Iterate_TSV_Load_Factor(F.f, FYR, &g, &r);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_GT(r.U, 990000.0);
    EXPECT_EQ(out, "tsv: result->U > 0.99e6\n");
}

// ---- Plate model of member sections -------------------------------------------------------------

class TsvSectionTest : public MemberSectionFiles {
protected:
    void SetUp() override
    {
        MemberSectionFiles::SetUp();
        writeTable(tableRecord("HE100B", {10, 10, 0.6f, 1.0f}) + tableRecord("HEB100", {10, 10, 0.6f, 1.0f}) +
                   tableRecord("IPE300", ipe300Values()));
        before = Install_Member_Section_Service();
    }
    void TearDown() override
    {
        Set_Member_Section_Service(before);
        MemberSectionFiles::TearDown();
    }
    static SectionDescription plates(int kind) { return SectionDescription{2, 5, 0, 0, 0, kind, 0}; }
    static MEMBER_SECTION_DATA dims(std::initializer_list<float> d)
    {
        MEMBER_SECTION_DATA data{};
        int i = 0;
        for (float v : d)
            data.dims.d[i++] = v;
        return data;
    }
    const MEMBER_SECTION_SERVICE *before = nullptr;
};

TEST_F(TsvSectionTest, CatalogueIProfile)
{
    const SectionDescription head{2, 5, 0, 3, 0, 0, 0};
    MEMBER_SECTION_DATA data{};
    ASSERT_EQ(Calc_TSV_Section(1, &head, &data, "    IPE300"), 3);
    EXPECT_EQ(data.method_word, 0x1000013u);
    const float *p = data.method_params;
    EXPECT_FLOAT_EQ(p[3], -14.465f);
    EXPECT_FLOAT_EQ(p[7], 14.465f);
    EXPECT_FLOAT_EQ(p[8], 15.0f);
    EXPECT_FLOAT_EQ(p[9], 1.07f);
    EXPECT_FLOAT_EQ(p[12], 15.0f);
    EXPECT_FLOAT_EQ(p[10], 28.93f);
    EXPECT_FLOAT_EQ(p[11], 0.71f);
    EXPECT_EQ(p[0], 0.0f);
    EXPECT_EQ(p[1], 0.0f);
    // The section model of the same profile has the same height in cm (a unit slip shows as 10).
    const double *v = Get_Member_Section_Service()->values();
    EXPECT_NEAR(v[SV_ZMAX] - v[SV_ZMIN], p[10] + p[9], 1e-5);
    // Shape factor: the plastic moment of the plates over f_y·W_el of the section (557.1 cm³),
    // within the band of the load-factor search.
    const double alpha = MPL_I / FY / 557.1;
    EXPECT_GE(p[14], 0.995 * alpha - 1e-5);
    EXPECT_LE(p[14], alpha + 1e-5);
    // About the weak axis only the flanges bend: 2·t·b²/4 over W_2 = 80.5 cm³.
    const double alpha2 = 2 * 1.07 * 15 * 15 / 4 / 80.5;
    EXPECT_GE(p[15], 0.995 * alpha2 - 1e-5);
    EXPECT_LE(p[15], alpha2 + 1e-5);

    // Calibrated plates reproduce the area and the plastic modulus of the catalogue (IPE 300 in the
    // steel tables: A = 53.81 cm², W_pl,y = 628.4 cm³).
    ASSERT_EQ(Build_TSV_Section(1, &head, &data, "    IPE300", 2), 3);
    TSV_GEOMETRY g{};
    g.kind = 3;
    g.y_o = p[2], g.z_o = p[3], g.b_o = p[8], g.t_o = p[9];
    g.y_u = p[6], g.z_u = p[7], g.b_u = p[12], g.t_u = p[13];
    g.h_s = p[10], g.t_s = p[11];
    TSV_RESULT r = analyse(g, Forces());
    EXPECT_NEAR(r.N_max, FY * 53.81, 1e-3);
    EXPECT_NEAR(r.M_max, FY * 628.4, 2e-2);

    // Turned without option bit 0: still the three plates; with it one flange and the web.
    ASSERT_EQ(Calc_TSV_Section(1, &head, &data, "-   IPE300"), 3);
    EXPECT_EQ(data.method_word & 0xf, 3u);
    ASSERT_EQ(Build_TSV_Section(2, &head, &data, "-   IPE300", 1), 3);
    EXPECT_EQ(data.method_word, 0x1000022u);
    EXPECT_FLOAT_EQ(data.method_params[12], 30 - 1.07f);
    EXPECT_FLOAT_EQ(data.method_params[11], 2 * 1.07f);

    // The lookup returns another record number: refused with word and block cleared.
    const SectionDescription other{2, 5, 0, 2, 0, 0, 0};
    EXPECT_EQ(Calc_TSV_Section(1, &other, &data, "    IPE300"), 2);
    EXPECT_EQ(data.method_word, 0u);
    for (float x : data.method_params)
        EXPECT_EQ(x, 0.0f);
}

TEST_F(TsvSectionTest, PlateDimensionKinds)
{
    SectionDescription head = plates(1);
    MEMBER_SECTION_DATA data = dims({30, 15, 0.71f, 1.07f});
    ASSERT_EQ(Calc_TSV_Section(1, &head, &data, "    "), 3);
    EXPECT_EQ(data.method_word, 0x1000013u);
    EXPECT_FLOAT_EQ(data.method_params[10], 27.86f);

    // T: reference point (0, t/2).
    head = plates(2);
    ASSERT_EQ(Calc_TSV_Section(1, &head, &data, "    "), 3);
    EXPECT_EQ(data.method_word & 0xf, 2u);
    EXPECT_EQ(data.method_params[0], 0.0f);
    EXPECT_FLOAT_EQ(data.method_params[1], 1.07f / 2);
    EXPECT_FLOAT_EQ(data.method_params[3], (1.07f - 30) / 2);

    // L: reference point ((b - s)/2, -t/2), the flange in the lower slots.
    head = plates(5);
    data = dims({10, 10, 1, 1});
    ASSERT_EQ(Calc_TSV_Section(1, &head, &data, "    "), 3);
    EXPECT_FLOAT_EQ(data.method_params[0], 4.5f);
    EXPECT_FLOAT_EQ(data.method_params[1], -0.5f);
    EXPECT_FLOAT_EQ(data.method_params[7], 4.5f);
    EXPECT_FLOAT_EQ(data.method_params[12], 10.0f);
    EXPECT_EQ(data.method_params[8], 0.0f);
    EXPECT_EQ(data.method_params[9], 0.0f);

    // Kinds that need option bit 0, and the imported section.
    for (int kind : {4, 8, 9, 10, 14, 0, 99}) {
        head = plates(kind);
        data = dims({30, 15, 0.71f, 1.07f, 10, 1, 1, 20});
        EXPECT_EQ(Calc_TSV_Section(1, &head, &data, "    "), 2) << kind;
        EXPECT_EQ(data.method_word, 0u) << kind;
    }
    head = plates(4);
    EXPECT_EQ(Build_TSV_Section(1, &head, &data, "    ", 1), 3);
    EXPECT_FLOAT_EQ(data.method_params[11], 2 * 0.71f);
    EXPECT_EQ(Calc_TSV_Section(1, nullptr, &data, "    "), 2);
    EXPECT_EQ(Calc_TSV_Section(1, &head, nullptr, "    "), 2);
}

TEST_F(TsvSectionTest, FlatBarShapeFactorsOfARectangle)
{
    SectionDescription head = plates(11);
    MEMBER_SECTION_DATA data = dims({10, 1});
    ASSERT_EQ(Calc_TSV_Section(1, &head, &data, "    "), 3);
    EXPECT_EQ(data.method_word, 0x100001fu);
    // W_pl/W_el of a rectangle = (b·h²/4)/(b·h²/6) about both axes.
    EXPECT_NEAR(data.method_params[14], 1.5, 1e-5);
    EXPECT_NEAR(data.method_params[15], 1.5, 1e-5);
}

TEST(TsvSectionKinds, AcceptedKinds)
{
    for (int kind = 0; kind <= 15; ++kind) {
        const SectionDescription head{2, 5, 0, 0, 0, kind, 0};
        const bool plain = kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 6 || kind == 7 ||
                           kind == 11 || kind == 12 || kind == 13;
        EXPECT_EQ(Is_TSV_Section_Kind(&head, 1, "    "), plain ? 1 : 0) << kind;
        const bool withP = kind == 1 || kind == 2 || kind == 3 || kind == 7 || kind == 11 || kind == 12 ||
                           kind == 13 || kind == 4 || kind == 8 || kind == 9 || kind == 10 || kind == 14;
        EXPECT_EQ(Is_TSV_Section(&head, 1, "    ", 1), withP ? 1 : 0) << kind;
        EXPECT_EQ(Is_TSV_Section(&head, 1, "    ", 0), plain ? 1 : 0) << kind;
    }
    const SectionDescription imported{2, 5, 0, 0, 0, 99, 0};
    EXPECT_EQ(Is_TSV_Section_Kind(&imported, 1, "    "), 0);
    const SectionDescription i{2, 5, 0, 0, 0, 1, 0};
    EXPECT_EQ(Is_TSV_Section_Kind(&i, 0, "    "), 0);
    EXPECT_EQ(Is_TSV_Section(&i, 1, nullptr, 0), 0);
}

// ---- Result print -------------------------------------------------------------------------------

namespace {

// The print-list text with its markup and symbol bytes written out: _{..} subscript, <b> bold,
// "=>", "<=",
// "tau", "sigma", "eta" and the German letters.
std::string readable(const std::string &s)
{
    std::string o;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0316 && i + 1 < s.size()) {
            const char m = s[++i];
            o += m == '\\' ? "_{" : m == '/' ? "^{" : m == 'r' ? "}" : m == 'b' ? "<b>" : std::string("<?>");
            continue;
        }
        switch (c) {
        case 0210: o += "=>"; break;
        case 0363: o += "<="; break;
        case 0326: o += "tau"; break;
        case 0314: o += "sigma"; break;
        case 0301: o += "eta"; break;
        case 0224: o += "\xc3\xb6"; break;  // ö
        case 0341: o += "\xc3\x9f"; break;  // ß
        case 0204: o += "\xc3\xa4"; break;  // ä
        case 0201: o += "\xc3\xbc"; break;  // ü
        case 0300: o += "gamma"; break;
        case 0272: o += "alpha"; break;
        case 0275: o += "delta"; break;
        case 0323: o += "zeta"; break;
        case 0370: o += "\xc2\xb0"; break;  // °
        default: o += char(c);
        }
    }
    return o;
}

std::string printed(const TSV_RESULT &r, const char *prefix = "  ")
{
    FILE *fp = std::tmpfile();
    EXPECT_EQ(Print_TSV_Result(fp, 0, prefix, &r), 1);
    const std::string s = readable(contentsOf(fp));
    std::fclose(fp);
    return s;
}

} // namespace

TEST(TsvPrint, ThreePlateModel)
{
    TSV_GEOMETRY g = iModel();
    TSV_RESULT r;
    // U_τ,s = 100/20.54·√3/23.5 = 0.359, ρ_s = 0.933, N_pl,s = 450.55; M range at N 200:
    // (28.93/4)·(200² - 450.55²)/450.55 - 2·377.175·14.465 = -13528 kNcm -> U_My 0.532; the
    // web term makes U grow faster than the load: λ* = 1/0.613.
    const Forces F = Forces().N(200).Vz(100).My(7201.39);
    Iterate_TSV_Load_Factor(F.f, FYR, &g, &r);
    EXPECT_EQ(printed(r, ">"),
              ">Teilschnittgrößen Gurt oben:  V_{o} = 0.00 kN,  M_{xp,o} = 0.00 kNm,  M_{Sa,o} = 0.00 kNm\n"
              ">Teilschnittgrößen Gurt unten:  V_{u} = 0.00 kN,  M_{xp,u} = 0.00 kNm,  M_{Sa,u} = 0.00 kNm\n"
              ">Teilschnittgrößen Steg:  V_{s} = 100.00 kN,  M_{xp,s} = 0.00 kNm\n"
              ">Teilschnittgrößen Hauptbiegung (Schwerpunkt):  N = 200.00 kN,  M_{y,s} = 72.01 kNm\n"
              ">Ausnutzung aus Schub:  U_{tau,o} = 0.000,  U_{tau,u} = 0.000,  U_{tau,s} = 0.359  =>  U_{tau} = 0.359\n"
              ">Reduktionsfaktoren der Streckgrenzen:   eta_{y,tau,o} = 1.000,  eta_{y,tau,u} = 1.000,  eta_{y,tau,s} = 0.933\n"
              ">Ausnutzung aus Gurtbiegung M_{Sa}:   U_{MS,o} = 0.000,  U_{MS,u} = 0.000  =>  U_{MS} = 0.000\n"
              ">Grenznormalkräfte Gurt oben:  -377.18 kN <= N_{o} <= 377.18 kN\n"
              ">Grenznormalkräfte Gurt unten:  -377.18 kN <= N_{u} <= 377.18 kN\n"
              ">Grenznormalkräfte Steg:  -450.55 kN <= N_{s} <= 450.55 kN\n"
              ">Ausnutzung Normalkraft:  -1204.90 kN <= N <= 1204.90 kN  =>  U_{N} = 0.166\n"
              ">Ausnutzung y-Moment (Schwerpunkt):  -135.28 kNm <= M_{y,s} <= 135.28 kNm  =>  U_{My} = 0.532\n"
              ">Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U_{sigma,pl} = 0.613\n");
}

TEST(TsvPrint, PartialResults)
{
    // Only the closing line without an applied model.
    TSV_RESULT r{};
    r.flags = TSV_U_VALID;
    r.U = 0.25;
    EXPECT_EQ(printed(r), "  Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U_{sigma,pl} = 0.250\n");
    EXPECT_EQ(Print_TSV_Result(nullptr, 0, "", &r), 0);
    FILE *fp = std::tmpfile();
    EXPECT_EQ(Print_TSV_Result(fp, 0, "", nullptr), 0);
    std::fclose(fp);

    // Two plates without the upper flange: the lower-flange items come first; stopped on shear.
    TSV_GEOMETRY g{};
    g.kind = 2;
    g.z_u = 4.5, g.b_u = 10, g.t_u = 1;
    g.h_s = 9, g.t_s = 1;
    const Forces F = Forces().Vz(150);
    EXPECT_EQ(printed(analyse(g, F), ""),
              "Teilschnittgrößen Gurt unten:  V_{u} = 0.00 kN,  M_{xp,u} = 0.00 kNm,  M_{Sa,u} = 0.00 kNm\n"
              "Teilschnittgrößen Steg:  V_{s} = 150.00 kN,  M_{xp,s} = 0.00 kNm\n"
              "Teilschnittgrößen Hauptbiegung (Schwerpunkt):  N = 0.00 kN,  M_{y,s} = 0.00 kNm\n"
              "Ausnutzung aus Schub:  U_{tau,u} = 0.000,  U_{tau,s} = 1.228  =>  U_{tau} = 1.228\n");
}

TEST(TsvPrint, TubeAndFlatBar)
{
    TSV_GEOMETRY g = webModel(1, 10, 1);
    const double Npl = M_PI * FY * 9;
    // τ = 100·(3/2π)/61 -> U_τ 0.058, ρ 0.998; M_pl = 4/3·23.5·ρ·61 = 1908, reduced by
    // sin(0.4992·π/2); U_My = 0.501 + (2/π)·asin(500/1908) = 0.670.
    TSV_RESULT r = analyse(g, Forces().N(Npl / 2).My(500).Mxp(100));
    EXPECT_EQ(printed(r),
              "  Ausnutzung aus Schub:  V = 0.00 kN,  M_{xp} = 1.00 kNm  =>  U_{tau} = 0.058\n"
              "  Reduktionsfaktor der Streckgrenze:  eta_{y,tau} = 0.998\n"
              "  Ausnutzung Normalkraft:  -663.34 kN <= N <= 663.34 kN,  N = 332.22 kN  =>  U_{N} = 0.501\n"
              "  Ausnutzung Moment:  -13.47 kNm <= M <= 13.47 kNm,  M = 5.00 kNm  =>  U_{My} = 0.670\n"
              "  Ausnutzung aus Teilschnittgrößenverfahren:  U_{sigma} = 0.670\n"
              "  Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U_{sigma,pl} = 0.670\n");
    // A completed tube result without the valid bit ends before both closing lines.
    r.flags &= ~TSV_U_VALID;
    const std::string s = printed(r);
    EXPECT_EQ(s.find("Teilschnittgrößenverfahren"), std::string::npos);
    EXPECT_EQ(s.find("Laststeigerung"), std::string::npos);

    // x1 = 2·100/(10·235), U1 = x1 + √(0.5² + x1²) = 0.592; x2 = 2·10/235, U2 = 0.683.
    TSV_RESULT f = analyse(webModel(15, 10, 1), Forces().N(117.5).My(100).Mz(10));
    EXPECT_EQ(printed(f),
              "  Ausnutzung aus Schub:  V = 0.00 kN,  M_{xp} = 0.00 kNm  =>  U_{tau} = 0.000\n"
              "  Ausnutzung aus y-Biegung:  N = 117.50 kN,  M_{y} = 1.00 kNm  =>  U_{My} = 0.592\n"
              "  Ausnutzung aus y/z-Biegung:  M_{z} = 0.10 kNm,  U_{My} = 0.592  =>  U_{Myz} = 0.683\n"
              "  Ausnutzung aus Schub und Biegung:  U_{sigma} = 0.683\n");
}

// ---- Member check with the method -----------------------------------------------------------------

TEST_F(TsvSectionTest, MemberCheckReportsThePlasticUtilisation)
{
    const int kind[2] = {1, 0};  // EN 1993: option A in the high half
    const SectionDescription head{2, 5, 0, 3, 0, 0, 0};
    MEMBER_SECTION_DATA data{};
    data.options[0] = double(3 << 16) + 0.1;
    ASSERT_EQ(Calc_TSV_Section(1, &head, &data, "    IPE300"), 3);
    ASSERT_LT(data.method_params[14], 1.25f);  // no raise after element 755
    const double forces[8] = {0, 0, 0, 0, 100, 0, 0, 0};  // M_y 100 kNm
    double out[9];
    MEMBER_CHECK_RESULT r;
    FILE *fp = std::tmpfile();
    const int res = Check_Steel_Member_Core(kind, forces, &head, "    IPE300", &data, 1.0, 1.0, out, 0, 0, &r,
                                            nullptr, fp);
    // f_y 235 N/mm² (t 10.7 mm): U = 10000/M_pl of the plates, M_gr = M_pl.
    EXPECT_EQ(res & 0x4800, 0x4800);
    EXPECT_EQ(res & MEMBER_PLASTIC_FAILED & ~0x8000, 0);
    EXPECT_EQ(r.flags0 & CHK_TSV, CHK_TSV);
    EXPECT_GE(out[8], 10000 / MPL_I - 1e-9);
    EXPECT_LE(out[8], 10000 / MPL_I / 0.995);
    EXPECT_NEAR(out[5], MPL_I * 0.01, 1e-4);  // plates from float slots
    EXPECT_EQ(r.tsv.U, out[8]);
    const std::string report = readable(contentsOf(fp));
    std::fclose(fp);
    EXPECT_NE(report.find("Ausnutzung y-Moment (Schwerpunkt):  -144.03 kNm <= M_{y,s} <= 144.03 kNm  =>  "
                          "U_{My} = 0.694\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("U_{sigma,pl} = 0.69"), std::string::npos);

    // A block without plates: the method fails, the check is elastic.
    for (int i = 0; i < 16; ++i)
        data.method_params[i] = 0.0f;
    fp = std::tmpfile();
    const int failed = Check_Steel_Member_Core(kind, forces, &head, "    IPE300", &data, 1.0, 1.0, out, 0, 0, &r,
                                               nullptr, fp);
    const std::string text = readable(contentsOf(fp));
    std::fclose(fp);
    EXPECT_EQ(failed & MEMBER_PLASTIC_FAILED, MEMBER_PLASTIC_FAILED);
    EXPECT_NE(text.find("  <b>Der Querschnitt kann nicht nachgewiesen werden !!!}\n"
                        "  <b>Der Nachweis wird elastisch geführt !!!\n"),
              std::string::npos)
        << text;
    EXPECT_NEAR(out[8], 10000.0 * 15 / 8356 / 23.5, 1e-3);  // σ/f_y of the elastic check
}

namespace {
SectionDescription tsvNodeHead;
MEMBER_SECTION_DATA tsvNodeData;
} // namespace

TEST_F(TsvSectionTest, MethodBlockOfTheCheckReport)
{
    tsvNodeHead = SectionDescription{5, 5, 0, 3, 0, 0, 0};
    tsvNodeData = {};
    tsvNodeData.options[0] = double(3 << 16) + 0.1;
    ASSERT_EQ(Calc_TSV_Section(1, &tsvNodeHead, &tsvNodeData, "    IPE300"), 3);
    Get_APP_Callbacks().nodeData = [](int, void **r1, void **r2, void **r3) {
        *r1 = &tsvNodeHead, *r2 = &tsvNodeData, *r3 = const_cast<char *>("    IPE300");
        return 1;
    };
    static double gamma[1] = {1.0};
    static NachweisData check{};
    check.typ = 211, check.nDoubles = 1, check.doubles = gamma;
    FILE *fp = std::tmpfile();
    Print_Member_Check_Methods_To(fp, 1, &check, 0);
    const int kind[2] = {1, 0};
    Print_Member_Material_Interaction_To(fp, kind, 1, 0);
    const std::string s = readable(contentsOf(fp));
    std::fclose(fp);
    Clear_APP_Callbacks();
    // Limit forces in kN, m: flange N_pl = 0.15·0.0107·235000 = 377.2, M_pl = N_pl·b/4 = 14.14,
    // V_pl = b·t·f_y/√3 = 217.8, M_pl,xp = τ·t²·(2b - t)/4 = 1.12; web V_pl = 0.2893·0.0071·135677
    // = 278.7; torsion shares b·t³/Σ = 0.39, 0.22; element 755: 0.8·α_pl,z = 0.8·1.494 = 1.195.
    EXPECT_EQ(s,
              "   Plastischer Querschnittsnachweis: Teilschnittgrößenverfahren mit Umlagerung:\n"
              "    gamma_{M} = 1.00,  f_{y,d} = 235.00 MN/m^{2},  tau_{R,d} = 135.68 MN/m^{2}\n"
              "    Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  gamma_{Meta} = 1.000,  "
              "gamma_{Mzeta} = 1.195\n"
              "    plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n"
              "     V_{pl,o} = 217.8,  M_{pl,xp,o} = 1.12,  N_{pl,o} = 377.2,  M_{pl,o} = 14.14,  "
              "I_{T,o}/I_{T} = 0.39,  delta_{o} = 0.00\n"
              "     V_{pl,s} = 278.7,  M_{pl,xp,s} = 0.98,  N_{pl,s} = 482.7,  M_{pl,s} = 34.91,  I_{T,s}/I_{T} = 0.22\n"
              "     V_{pl,u} = 217.8,  M_{pl,xp,u} = 1.12,  N_{pl,u} = 377.2,  M_{pl,u} = 14.14,  "
              "I_{T,u}/I_{T} = 0.39,  delta_{u} = 0.00\n"
              "   keine Grenzwerte (c/t)\n"
              "   Material (EN 1993):  Stahl S235,  t_{max} = 11 mm,  f_{y,k} = 235 MN/m^{2}\n"
              "   Profil IPE300, Biegung um die y-Achse\n"
              "   3-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel alpha = 0.00 °:\n"
              "    b_{o} = 15.00 cm,  t_{o} = 1.07 cm,  y_{o} = 0.00 cm,  z_{o} = -14.47 cm\n"
              "    h_{s} = 28.93 cm,  t_{s} = 0.71 cm\n"
              "    b_{u} = 15.00 cm,  t_{u} = 1.07 cm,  y_{u} = 0.00 cm,  z_{u} = 14.47 cm\n"
              "   Plastischer Formbeiwert:  alpha_{pl} = 1.097\n");
}

TEST_F(TsvSectionTest, CatalogueProfileOfTheSteelCatalogue)
{
    // The same I profile from the steel-profile catalogue (values in cm as the table's).
    writeCatalogue({{"IPE300", "", 0, 0, 1, {{0, 30.0f}, {1, 15.0f}, {2, 0.71f}, {3, 1.07f}}}});
    installTarvex();
    Enable_Profile_Manager2();
    float v[PROFILE_VALUE_COUNT];
    char code[8];
    ASSERT_EQ(Lookup_Profile("IPE300", v, code), PROFILE_CATALOGUE_RESULT);
    const SectionDescription head{2, 5, 0, PROFILE_CATALOGUE_RESULT, 0, 0, 0};
    MEMBER_SECTION_DATA data{};
    ASSERT_EQ(Calc_TSV_Section(1, &head, &data, "    IPE300"), 3);
    EXPECT_EQ(data.method_word, 0x1000013u);
    EXPECT_FLOAT_EQ(data.method_params[10], 28.93f);
    const double *values = Get_Member_Section_Service()->values();
    EXPECT_NEAR(values[SV_ZMAX] - values[SV_ZMIN], 30.0, 1e-5);
}
