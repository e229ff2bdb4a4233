// Plastic limit state of thin-walled sections by strain iteration on the section's mask.
#include "orvoextr/stab/plo.h"

#include "orvoextr/querschnitt/dwqbintern.h"
#include "orvoextr/stab/stmember.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/querschnitt/tests/dwqbfixture.h"
#include "orvoextr/querschnitt/xmasque.h"
#include "orvoextr/querschnitt/xmlaw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
class PloTest : public DwqbMaskTest {
protected:
    // One straight wall along z, 20 × 1 cm, centred on the origin, in outline mode.
    static void Bar()
    {
        Build_Bar(1.0);
        ASSERT_EQ(Run_Outline(), 0);
    }
    static PLO_Material Steel()
    {
        PLO_Material m = PLO_MATERIAL_TEMPLATE;
        m.fy = 23.5, m.E = 21000, m.eps_u = 150, m.hardening = 0.001;
        return m;
    }
    static PLO_Options Options(int flags = 0, double tol = 0.001)
    {
        return PLO_Options{flags, 0, 0, 0, 0, 0, tol, 100.0, 0};
    }
};

// The hardening lifts the stress at the limit strain by 0.001·(150 − 1.12)/150 ≈ 0.1 %.
constexpr double kHardening = 1e-3;
} // namespace

TEST_F(PloTest, BendingOnlyReachesThePlasticMomentOfTheRectangle)
{
    Bar();
    // M_pl = f_y·t·h²/4 = 23.5·1·400/4 = 2350 kNcm; half of it: U 0.5.
    const double F[8] = {0, 0, 0, 0, 1175, 0, 0, 0};
    const PLO_Material m = Steel();
    const PLO_Options o = Options();
    PLO_Result r;
    ASSERT_EQ(Calc_DWQB_PLO_Result(F, &m, &o, &r, nullptr), 1);
    EXPECT_EQ(r.flags & (PLO_NO_SHEAR_LOAD | PLO_NO_NORMAL_LOAD), PLO_NO_SHEAR_LOAD);
    EXPECT_EQ(r.flags & PLO_SOLVED, PLO_SOLVED);
    EXPECT_NE(r.flags & PLO_STARTED, 0);
    // A flat bar has practically no warping stiffness: no warping equilibrium.
    EXPECT_NE(r.flags & PLO_NO_WARPING, 0);
    EXPECT_DOUBLE_EQ(r.lambda, 1e5);
    EXPECT_NEAR(r.U, 0.5, 1e-3);
    EXPECT_NEAR(r.lambda_sigma, 2.0, 2.0 * 1.5 * kHardening);
    EXPECT_DOUBLE_EQ(r.lambda_min, r.lambda_sigma);
    // Limit forces: λσ·M, no normal force; the neutral axis through the centroid along y.
    EXPECT_NEAR(r.My_pl, r.lambda_sigma * 1175, 2.0);
    EXPECT_NEAR(r.N_pl, 0.0, 0.5);
    EXPECT_NEAR(r.z0, 0.0, 1e-3);
    EXPECT_NEAR(std::fabs(std::cos(r.axis_angle)), 1.0, 1e-6);
    EXPECT_EQ(r.Vz_pl, 0.0);
}

TEST_F(PloTest, ShearReducesTheStrengthToTheFixedPoint)
{
    Bar();
    const PLO_Material m = Steel();
    const PLO_Options o = Options();
    PLO_Result r;
    // Shear only: the wall's shear stress is the mean V/A = 5 kN/cm², umax = √3·5/23.5 = 0.3685;
    // λ = 1/umax.
    const double umax = std::sqrt(3.0) * 5 / 23.5;
    const double FV[8] = {0, 0, 100, 0, 0, 0, 0, 0};
    ASSERT_EQ(Calc_DWQB_PLO_Result(FV, &m, &o, &r, nullptr), 1);
    EXPECT_EQ(r.flags & (PLO_NO_SHEAR_LOAD | PLO_NO_NORMAL_LOAD), PLO_NO_NORMAL_LOAD);
    EXPECT_NEAR(r.lambda, 1.0 / umax, 1e-9);
    EXPECT_NEAR(r.U, umax, 1e-9);
    EXPECT_NEAR(r.Vz_pl, 100 / umax, 1e-6);
    // Shear above the limit: V_z 300 gives umax = 1.106 and U ≥ 1.
    const double FV3[8] = {0, 0, 300, 0, 0, 0, 0, 0};
    ASSERT_EQ(Calc_DWQB_PLO_Result(FV3, &m, &o, &r, nullptr), 1);
    EXPECT_NEAR(r.U, 3 * umax, 1e-9);

    // Nothing at all: λ = 100/tol.
    const double F0[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(Calc_DWQB_PLO_Result(F0, &m, &o, &r, nullptr), 1);
    EXPECT_EQ(r.flags & (PLO_NO_SHEAR_LOAD | PLO_NO_NORMAL_LOAD), PLO_NO_SHEAR_LOAD | PLO_NO_NORMAL_LOAD);
    EXPECT_DOUBLE_EQ(r.lambda, 1e5);
    // A tolerance of 0 works as 1e-6: λ = 1e8.
    const PLO_Options o0 = Options(0, 0.0);
    ASSERT_EQ(Calc_DWQB_PLO_Result(F0, &m, &o0, &r, nullptr), 1);
    EXPECT_DOUBLE_EQ(r.lambda, 1e8);

    // M_y 1175 with V_z 100: the whole wall's strength falls to f_y·√(1 − (λ·umax)²), so
    // λ = 2·√(1 − λ²·umax²), i.e. λ = 2/√(1 + 4·umax²) = 1.6106 and U = 0.6209.
    const double F[8] = {0, 0, 100, 0, 1175, 0, 0, 0};
    const double lam = 2.0 / std::sqrt(1.0 + 4.0 * umax * umax);
    ASSERT_EQ(Calc_DWQB_PLO_Result(F, &m, &o, &r, nullptr), 1);
    EXPECT_EQ(r.flags & (PLO_NO_SHEAR_LOAD | PLO_NO_NORMAL_LOAD | PLO_QUICK), 0);
    EXPECT_NEAR(r.lambda, lam, lam * 2 * kHardening);
    EXPECT_NEAR(r.U, 1.0 / lam, 2 * kHardening);
    // The accepted factor is on the safe side: λ ≤ λσ within the tolerance.
    EXPECT_LE(r.lambda, r.lambda_sigma + 1e-3 * lam);
    EXPECT_NEAR(r.Vz_pl, 100 * r.lambda, 1e-9);

    // Quick estimate with a small shear: one evaluation at x = 1 + (√(1/umax) − 1)/2 and U from
    // both factors.
    const double Fq[8] = {0, 0, 10, 0, 1175, 0, 0, 0};
    const PLO_Options oq = Options(PLO_OPT_QUICK);
    ASSERT_EQ(Calc_DWQB_PLO_Result(Fq, &m, &oq, &r, nullptr), 1);
    EXPECT_NE(r.flags & PLO_QUICK, 0);
    const double x = 1.0 + (std::sqrt(1.0 / (0.1 * umax)) - 1.0) / 2.0;
    EXPECT_NEAR(r.lambda, x, 1e-9);
    const double u1 = 1.0 / x, u2 = 1.0 / r.lambda_sigma;
    EXPECT_NEAR(r.U, std::sqrt(u1 * u1 + (1 - u1 * u1) * u2 * u2), 1e-12);
}

TEST_F(PloTest, ISectionReachesItsPlasticModulus)
{
    Build_I(0.0);
    ASSERT_EQ(Run_Outline(), 0);
    // W_pl,y of the outline (flanges 15 × 1.07 at 28.93 apart, web 0.71 × 27.86 between them):
    // 15·1.07·28.93 + 0.71·27.86²/4 = 602.10 cm³; M = f_y·W_pl/2 gives U 0.5.
    const double Wpl = 15 * 1.07 * 28.93 + 0.71 * 27.86 * 27.86 / 4;
    const double F[8] = {0, 0, 0, 0, 23.5 * Wpl / 2, 0, 0, 0};
    const PLO_Material m = Steel();
    PLO_Result r;
    ASSERT_EQ(Calc_DWQB_PLO_Result(F, &m, nullptr, &r, nullptr), 1);
    EXPECT_NEAR(r.U, 0.5, 0.5 * 2 * kHardening);
}

TEST_F(PloTest, LineListStateRestoredAndFailures)
{
    Bar();
    const PLO_Material m = Steel();
    const PLO_Options o = Options();
    const double F[8] = {0, 0, 100, 0, 1175, 0, 0, 0};
    PLO_Result r;
    const uint32_t sw = Get_Masque_Switches();
    double sc[4];
    const double *scales = Get_Result_Scales(sc);
    PLO_Line_List *lines = nullptr;
    ASSERT_EQ(Calc_DWQB_PLO_Result(F, &m, &o, &r, &lines), 1);
    const long live = KVTMemLiveBlocks();
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->count, 1);
    EXPECT_EQ(lines->items[0].nummer, 1);
    EXPECT_EQ(lines->items[0].t_w, 1.0);
    EXPECT_NEAR(lines->items[0].row[TSG_ROW_TAU], 5.0, 1e-9);
    EXPECT_EQ(Find_PLO_Line_Result(lines, 1), &lines->items[0]);
    EXPECT_EQ(Find_PLO_Line_Result(lines, 2), nullptr);
    EXPECT_EQ(Get_Masque_Switches(), sw);
    double sc2[4];
    EXPECT_EQ(Get_Result_Scales(sc2) != nullptr, scales != nullptr);
    XMasque_Options before;
    const double mat[5] = {m.fy, m.E, m.eps_u, m.hardening, m.mask_value};
    ASSERT_EQ(Get_Masque_Options(Get_Bilinear_Masque(mat), &before), 1);

    // A failed table (its block cannot be allocated): 0, U −1, the slot empty (the list given in
    // it freed), state restored.
    KVTMemFailAt(2);
    EXPECT_EQ(Calc_DWQB_PLO_Result(F, &m, &o, &r, &lines), 0);
    KVTMemFailAt(0);
    EXPECT_EQ(lines, nullptr);
    EXPECT_EQ(r.U, -1.0);
    EXPECT_EQ(KVTMemLiveBlocks(), live - 2);
    EXPECT_EQ(Get_Masque_Switches(), sw);
    EXPECT_EQ(Get_Result_Scales(sc2) != nullptr, scales != nullptr);
    XMasque_Options after;
    ASSERT_EQ(Get_Masque_Options(Get_Bilinear_Masque(mat), &after), 1);
    EXPECT_EQ(after.flags, before.flags);
    EXPECT_EQ(after.value, before.value);

    // Missing records.
    EXPECT_EQ(Calc_DWQB_PLO_Result(F, &m, &o, nullptr, nullptr), 0);
    EXPECT_EQ(Calc_DWQB_PLO_Result(nullptr, &m, &o, &r, nullptr), 0);
    EXPECT_EQ(r.U, -1.0);
    EXPECT_EQ(Calc_DWQB_PLO_Result(F, nullptr, &o, &r, nullptr), 0);
}

TEST_F(PloTest, WallWithoutMaskGroupIsReportedAndSkipped)
{
    Bar();
    const double mat[5] = {23.5, 21000, 150, 0.001, 0};
    TSG_Table *t = nullptr;
    DWQB_Line_Value_List *list = nullptr;
    ASSERT_EQ(Build_DWQB_Line_Value_List(&list, 0), 1);
    const double F[8] = {0, 0, 100, 0, 0, 0, 0, 0};
    ASSERT_EQ(Make_TSG_Table(F, list, 23.5, &t, 0, 0), 1);
    TSG_Row(t, 0)[TSG_ROW_LINE] = 7;
    testing::internal::CaptureStderr();
    XMasque *mask = Get_DWQB_PLO_TSG_Querschnitt(mat, t, 1.0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(mask, nullptr);
    EXPECT_EQ(err, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie 7 nicht gefunden !!!\n");
    // Wall 1 keeps its unreduced law; with its own number its strength becomes √(1 − u²)·f_y
    // (u = λ·√3·5/23.5) with the hardening slope of the unreduced f_y.
    XMasque_Params want;
    ASSERT_EQ(Make_Bilinear_Line_Params(210000, 235, 150, 0.001 * 235000 / 150, &want), 1);
    EXPECT_DOUBLE_EQ(Get_Masque_Line(mask, 0)->params.betaZ, want.betaZ);
    TSG_Row(t, 0)[TSG_ROW_LINE] = 1;
    Get_DWQB_PLO_TSG_Querschnitt(mat, t, 2.0);
    const double u = 2.0 * std::sqrt(3.0) * 5 / 23.5;
    ASSERT_EQ(Make_Bilinear_Line_Params(210000, 235 * std::sqrt(1 - u * u), 150, 0.001 * 235000 / 150, &want), 1);
    EXPECT_DOUBLE_EQ(Get_Masque_Line(mask, 0)->params.betaZ, want.betaZ);
    EXPECT_DOUBLE_EQ(Get_Masque_Line(mask, 0)->params.steigung, want.steigung);
    EXPECT_EQ(Get_DWQB_PLO_TSG_Querschnitt(nullptr, t, 1.0), nullptr);
    Free_TSG_Table(t);
    Free_DWQB_Line_Value_List(list);
}

namespace {
// The print with its markup and symbol bytes written out.
std::string Readable(const std::string &s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = s[i];
        if (c == 0xCE && i + 1 < s.size()) {
            const char n = s[++i];
            out += n == '\\' ? "_{" : n == '/' ? "^{" : n == 'r' ? "}" : n == 'b' ? "*{" : "?";
            continue;
        }
        switch (c) {
        case 0xCC: out += "<sigma>"; break;
        case 0xD6: out += "<tau>"; break;
        case 0xBE: out += "<eps>"; break;
        case 0xCA: out += "<theta>"; break;
        case 0xBA: out += "<alpha>"; break;
        case 0xA3: out += "<Delta>"; break;
        case 0x89: out += "<permille>"; break;
        case 0xF8: out += "<deg>"; break;
        case 0x94: out += "oe"; break;
        default: out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Print(const double *F, const PLO_Result &r, const PLO_Line_List *lines)
{
    char *buf = nullptr;
    size_t len = 0;
    FILE *fp = open_memstream(&buf, &len);
    Print_DWQB_PLO_Result(fp, 0, "  ", F, &r, lines);
    std::fclose(fp);
    std::string s(buf, len);
    std::free(buf);
    return Readable(s);
}
} // namespace

// Report of the bar under M_y 1175 and V_z 100 (λ = λσ = 1.610, U = 0.621; hand values in the
// shear test): the wall's τ = λ·5 = 8.05 kN/cm² = 80.48 MN/m², its reduced strength
// 235·√(1 − (1.610·0.3685)²) = 189.2 MN/m², σ_v = √(189.2² + 3·80.48²) = 235.0 at the edges and
// √3·80.48 = 139.39 at the neutral axis; the strains reach the limit strain ±150 ‰.
TEST_F(PloTest, ReportOfTheLimitState)
{
    Bar();
    const PLO_Material m = Steel();
    const PLO_Options o = Options();
    const double F[8] = {0, 0, 100, 0, 1175, 0, 0, 0};
    PLO_Result r;
    PLO_Line_List *lines = nullptr;
    ASSERT_EQ(Calc_DWQB_PLO_Result(F, &m, &o, &r, &lines), 1);
    const std::string factors =
        "  Lastfaktor der Schubspannungen (plast.): f_{<tau>,pl} = 1.610\n"
        "  max. Lastfaktor der Normalspannungen (plast.): f_{<sigma>,pl} = 1.610\n"
        "  Verwoelbungsungleichgewicht:  <Delta>B = 0.000 kNm^{2}\n"
        "  Ausnutzung (ohne Verwoelbungsgleichgewicht):  U_{<sigma>,pl} = 0.621\n";
    const std::string axis = "  Nulllinie der Grenzdehnungen (plast.):  y_{0} = ";
    // Without a line list: the neutral axis (through the centroid), the factors and U.
    std::string out = Print(F, r, nullptr);
    ASSERT_EQ(out.compare(0, axis.size(), axis), 0) << out;
    const size_t nl = out.find('\n');
    EXPECT_EQ(out.substr(nl + 1), factors);
    EXPECT_NEAR(std::fabs(r.y0), 0.0, 0.005);
    EXPECT_NEAR(std::fabs(r.z0), 0.0, 0.005);

    // With the line list: the section's and the wall's limit strains and stresses.
    const std::string stresses =
        "  Grenzdehnungen des Querschnitts (plast.):  <eps>_{min} = -150.00 <permille>, <eps>_{max} = 150.00 <permille>\n"
        "  Grenznormalspannungen des Querschnitts (plast.):  <sigma>_{min} = -189.20 MN/m^{2}, <sigma>_{max} = 189.20 MN/m^{2}\n"
        "  Grenzschubspannungen des Querschnitts (plast.):  <tau>_{min} = 80.48 MN/m^{2}, <tau>_{max} = 80.48 MN/m^{2}\n"
        "  Grenzvergleichsspannungen des Querschnitts (plast.):  <sigma>_{V,min} = 139.39 MN/m^{2}, <sigma>_{V,max} = 235.00 MN/m^{2}\n"
        "  Grenzspannungen der Linien des Querschnitts (plast.) in MN/m^{2}:\n"
        "    1:  <sigma>_{min} = -189.20,  <sigma>_{max} = 189.20,  <tau> = 80.48,  <sigma>_{V,min} = 139.39,  <sigma>_{V,max} = 235.00\n";
    out = Print(F, r, lines);
    EXPECT_EQ(out.substr(out.find('\n') + 1), stresses + factors);

    // A result that never reached the solver stops after the stress blocks; a weld seam prints
    // only λ·τ of its row (1.610·2 kN/cm² = 32.20 MN/m²).
    PLO_Line_List weld = *lines;
    PLO_Line_Item items[2] = {lines->items[0], {}};
    items[1].nummer = 7, items[1].kenn = 1, items[1].row[TSG_ROW_TAU] = 2.0;
    weld.items = items, weld.count = 2;
    PLO_Result r2 = r;
    r2.flags &= ~PLO_SOLVED;
    out = Print(F, r2, &weld);
    EXPECT_EQ(out.substr(out.find('\n') + 1),
              stresses + "    7:  Schweissnaht:  <tau> = " + [&] {
                  char b[32];
                  std::snprintf(b, sizeof b, "%.2f", r.lambda * 20);
                  return std::string(b);
              }() + "\n");
    EXPECT_NEAR(r.lambda * 20, 32.20, 0.01);

    // With warping equilibrium and the quick mark: the twist line, no imbalance line.
    r2 = r;
    r2.flags &= ~PLO_NO_WARPING;
    r2.flags |= PLO_QUICK;
    r2.strain[3] = 12340.0;
    out = Print(F, r2, nullptr);
    EXPECT_NE(out.find("\n  Verdrillungsableitung des Grenzzustands (plast.):  <theta> = 1.234 <permille>/cm^{2}\n"),
              std::string::npos) << out;
    EXPECT_NE(out.find("  max. Lastfaktor der Normalspannungen (plast.): f_{<sigma>,pl} = 1.610\n"
                       "  Ausnutzung (ohne Iteration der Schubausnutzung):  U_{<sigma>,pl} = 0.621\n"),
              std::string::npos);
    EXPECT_EQ(out.find("Verwoelbungsungleichgewicht"), std::string::npos) << out;

    // Bending only, shear only, nothing: the load-factor lines by what is present.
    const double FM[8] = {0, 0, 0, 0, 1175, 0, 0, 0}, FV[8] = {0, 0, 100, 0, 0, 0, 0, 0};
    ASSERT_EQ(Calc_DWQB_PLO_Result(FM, &m, &o, &r, nullptr), 1);
    out = Print(FM, r, nullptr);
    EXPECT_NE(out.find("  Keine Schubspannungen vorhanden.\n  max. Lastfaktor der Normalspannungen (plast.): "
                       "f_{<sigma>,pl} = "),
              std::string::npos) << out;
    ASSERT_EQ(Calc_DWQB_PLO_Result(FV, &m, &o, &r, nullptr), 1);
    EXPECT_EQ(Print(FV, r, nullptr), "  max. Lastfaktor der Schubspannungen (plast.): f_{<tau>,pl} = 2.714\n"
                                     "  Keine Normalspannungen vorhanden.\n"
                                     "  Verwoelbungsungleichgewicht:  <Delta>B = 0.000 kNm^{2}\n"
                                     "  Ausnutzung (ohne Verwoelbungsgleichgewicht):  U_{<sigma>,pl} = 0.369\n");
    EXPECT_EQ(Print_DWQB_PLO_Result(nullptr, 0, "", F, &r, nullptr), 0);
    EXPECT_EQ(Print_DWQB_PLO_Result(stdout, 0, "", F, nullptr, nullptr), 0);
    Free_PLO_Line_Results(lines);
}

namespace {
// The member check's section service with a build that makes the 20 × 1 cm bar in outline mode.
int buildBar(const SectionDescription *, const char *, const MEMBER_SECTION_DATA *, int)
{
    Reset_DWQB_Module_For_Tests();
    Add_DWQB_Node(1, 0, -10);
    Add_DWQB_Node(2, 0, 10);
    const double par[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    Add_DWQB_Line(1, 0, 1, 2, par);
    DWQB_Current_Section.flags |= DWQB_FLAG_OUTLINE;
    testing::internal::CaptureStdout();
    const int r = _Init_Result_Buffer();
    testing::internal::GetCapturedStdout();
    return r == 0 ? 1 : 0;
}
} // namespace

TEST_F(PloTest, MemberCheckRunsTheStrainIteration)
{
    const MEMBER_SECTION_SERVICE *before = Install_Member_Section_Service();
    MEMBER_SECTION_SERVICE svc = *Get_Member_Section_Service();
    svc.build = buildBar;
    Set_Member_Section_Service(&svc);
    // S235 to EN (f_y 235 N/mm² at t 10 mm), γ_M 1.0, option A = 4 with the strain iteration's
    // method block (tolerance 0.001, limit strain 150, hardening 0.001), no elastic checks.
    const SectionDescription head{2, 5, 0, 0, 0, 11, 0};
    MEMBER_SECTION_DATA data{};
    data.options[0] = Make_Member_Option(4, 4);
    data.method_word = 0x1000000;
    const float block[6] = {1, 1, 0.001f, 150, 0.001f, 0};
    std::copy(block, block + 6, data.method_params);
    const int kind[2] = {1, 0};
    // M_y 11.75 kNm, V_z 100 kN: U = 1/λ = 0.621 (hand value of the shear test above).
    const double F[8] = {0, 0, 100, 0, 11.75, 0, 0, 0};
    double out[9];
    MEMBER_CHECK_RESULT result;
    FILE *fp = std::tmpfile();
    const int res = Check_Steel_Member_Core(kind, F, &head, "", &data, 1.0, 1.0, out, 0, 1, &result, nullptr, fp);
    std::rewind(fp);
    std::string text;
    for (int c; (c = std::fgetc(fp)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(fp);
    EXPECT_EQ(res & 0x4800, 0x4800) << std::hex << res;
    EXPECT_EQ(res & MEMBER_PLASTIC_FAILED, 0) << std::hex << res;
    const double umax = std::sqrt(3.0) * 5 / 23.5, lam = 2.0 / std::sqrt(1.0 + 4.0 * umax * umax);
    EXPECT_NEAR(out[8], 1.0 / lam, 2e-3);
    EXPECT_EQ(result.plo.U, out[8]);
    // M_gr = |M_y,pl|·0.01 = λσ·11.75 kNm.
    EXPECT_NEAR(out[5], result.plo.lambda_sigma * 11.75, 0.02);
    EXPECT_NE(Readable(text).find("Ausnutzung (ohne Verwoelbungsgleichgewicht):  U_{<sigma>,pl} = 0.621\n"),
              std::string::npos)
        << Readable(text);

    // Without a mask (outline mode off) the iteration fails over to the elastic check.
    svc.build = [](const SectionDescription *h, const char *n, const MEMBER_SECTION_DATA *d, int m) {
        const int r = buildBar(h, n, d, m);
        DWQB_Current_Section.flags &= ~DWQB_FLAG_OUTLINE;
        return r;
    };
    fp = std::tmpfile();
    const int res2 = Check_Steel_Member_Core(kind, F, &head, "", &data, 1.0, 1.0, out, 0, 1, &result, nullptr, fp);
    std::rewind(fp);
    text.clear();
    for (int c; (c = std::fgetc(fp)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(fp);
    EXPECT_EQ(res2 & MEMBER_PLASTIC_FAILED, MEMBER_PLASTIC_FAILED) << std::hex << res2;
    EXPECT_NE(text.find("im Verfahren der Dehnungsiteration !!!"), std::string::npos);
    Set_Member_Section_Service(before);
}

TEST_F(PloTest, MemberSettingsOnlyWhereTheMethodApplies)
{
    SectionDescription head{2, 5, 0, 0, 0, 1, 0};
    MEMBER_SECTION_DATA data{};
    // Masks are offered only in outline mode.
    EXPECT_EQ(Is_PLO_Applicable(&head, &data, ""), 0);
    EXPECT_EQ(Init_Member_PLO_Settings(nullptr, &head, &data, ""), 2);
    Bar();
    EXPECT_EQ(Is_PLO_Applicable(&head, &data, nullptr), 0);
    const PLO_Settings s{0x123, 0.002, 100, 0.01, 2};
    ASSERT_EQ(Init_Member_PLO_Settings(&s, &head, &data, ""), 4);
    EXPECT_EQ(data.method_word, 0x1000123u);
    const float want[6] = {1, 1, 0.002f, 100, 0.01f, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(data.method_params[i], want[i]) << i;
    ASSERT_EQ(Init_Member_PLO_Settings(nullptr, &head, &data, ""), 4);
    EXPECT_EQ(data.method_params[2], 0.001f);
    EXPECT_EQ(data.method_params[3], 150.0f);
    // The prepared block drives the limit state: M_y = M_pl/2 of the bar gives U 0.5.
    const double F[8] = {0, 0, 0, 0, 1175, 0, 0, 0};
    const PLO_Material m = Steel();
    PLO_Result r;
    ASSERT_EQ(Calc_DWQB_PLO_Result_Member(F, &m, &head, &data, nullptr, &r, nullptr), 1);
    EXPECT_NEAR(r.U, 0.5, 1e-3);
    EXPECT_DOUBLE_EQ(r.lambda, 100.0 / double(0.001f)); // the tolerance of the float block
    // Flat and round bars (section kinds 11, 12) have no strain iteration; their block is cleared.
    for (int kind : {11, 12}) {
        head.kind = kind;
        EXPECT_EQ(Init_Member_PLO_Settings(&s, &head, &data, ""), 2) << kind;
        EXPECT_EQ(data.method_params[2], 0.0f);
    }
    head.kind = MEMBER_SECTION_IMPORTED;
    EXPECT_EQ(Is_PLO_Applicable(&head, &data, ""), 1);
}
