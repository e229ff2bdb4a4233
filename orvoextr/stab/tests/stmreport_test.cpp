// Report texts of a member check point: the section block, material and method lines, and the
// edge stresses of a section, on a section library of the test whose section values are set by
// hand.
#include "orvoextr/stab/stmember.h"

#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwrun.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/stab/stabholz.h"
#include "orvoextr/extrem/tests/checkfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Section values of the test's library, indexed by the SV_ constants. The values hook returns this
// array itself, so an assignment in a test counts from the next library call on.
double sectionValues[SV_COUNT];
// Answer of the build hook; false plays a section the library cannot form.
bool buildable = true;

// Only build and values are set; the other hooks of the static struct stay empty. The address
// stays valid for the whole run, since the library keeps it after the call.
const MEMBER_SECTION_SERVICE *handService()
{
    static MEMBER_SECTION_SERVICE s;
    s.build = [](const SectionDescription *, const char *, const MEMBER_SECTION_DATA *, int) {
        return buildable ? 1 : 0;
    };
    s.values = []() -> const double * { return sectionValues; };
    return &s;
}

SectionDescription nodeHead;
MEMBER_SECTION_DATA nodeData;
// Four blanks name no catalogue profile; the section block test passes its profile names directly
// instead.
const char *nodeName = "    ";

class MemberReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Member_Check_Settings();
        for (double &v : sectionValues)
            v = 0.0;
        buildable = true;
        // The former service is remembered and put back in TearDown, so these tests do not change
        // the library for others.
        before = Set_Member_Section_Service(handService());
        nodeHead = SectionDescription{5, 5, 0, 0, 0, 1, 0};
        nodeData = {};
        // Answers for any node number with the same records, read at call time, so a test may
        // change them after SetUp.
        Get_APP_Callbacks().nodeData = [](int, void **r1, void **r2, void **r3) {
            *r1 = &nodeHead;
            *r2 = &nodeData;
            *r3 = const_cast<char *>(nodeName);
            return 1;
        };
    }
    void TearDown() override
    {
        Clear_APP_Callbacks();
        Set_Member_Section_Service(before);
        Reset_Member_Check_Settings();
    }
    // Takes a plain function pointer, so the lambdas passed in cannot capture; what they use must
    // be a global or static. That is why factors and check are static in the method test.
    static std::string text(void (*print)(FILE *))
    {
        FILE *fp = std::tmpfile();
        print(fp);
        std::string s = contentsOf(fp);
        std::fclose(fp);
        return s;
    }
    const MEMBER_SECTION_SERVICE *before = nullptr;
};

} // namespace

TEST_F(MemberReportTest, EdgeStressesOfGeneralAndBuiltSections)
{
    double s[4];
    SectionDescription general{2, 5, 0, 0, 0, -1, 0};
    MEMBER_SECTION_DATA data{};
    // The negative W_u counts by its amount: the lower edge gets 10 + 10 = 20 and not 0.
    data.A_gen = 0.01f, data.W_o = 0.001f, data.W_u = -0.002f;
    // σ_N = 100·0.001/0.01 = 10; lower edge 10 + 20·0.001/0.002, upper 10 - 20·0.001/0.001.
    EXPECT_EQ(Calc_Section_Edge_Stresses(0, 100, 20, 0, &general, "    ", &data, &s[0], &s[1], &s[2], &s[3], 0,
                                         nullptr, nullptr),
              1);
    // Without bending about the second axis the corners pair up, two on the lower edge and two on
    // the upper one.
    EXPECT_NEAR(s[0], 20, 1e-5);
    EXPECT_NEAR(s[1], 20, 1e-5);
    EXPECT_NEAR(s[2], -10, 1e-5);
    EXPECT_NEAR(s[3], -10, 1e-5);
    SectionDescription other = general;
    other.family = 3;
    EXPECT_EQ(Calc_Section_Edge_Stresses(0, 100, 20, 0, &other, "    ", &data, &s[0], &s[1], &s[2], &s[3], 0,
                                         nullptr, nullptr),
              0);
    // The refused family also clears the outputs, which still held 20 and -10 from the call
    // before.
    for (double x : s)
        EXPECT_EQ(x, 0.0);

    // Built section: A 50, W_1..W_4 = 100, -200, 40, -80; N 100, M_y 20, M_z 7.
    SectionDescription built{5, 5, 0, 0, 0, 1, 0};
    sectionValues[SV_A] = 50;
    // The signs tell the two edges of an axis apart; the stresses use the amounts and place the
    // sign by corner.
    sectionValues[SV_W1O] = 100, sectionValues[SV_W1U] = -200;
    sectionValues[SV_W2O] = 40, sectionValues[SV_W2U] = -80;
    ASSERT_EQ(Calc_Section_Edge_Stresses(0, 100, 20, 7, &built, "    ", &data, &s[0], &s[1], &s[2], &s[3], 1,
                                         nullptr, nullptr),
              1);
    // By hand: σ_N = 100·0.001/50 = 0.002; M_y/|W_1| = 0.2, M_y/|W_2| = 0.1, M_z/|W_3| = 0.175,
    // M_z/|W_4| = 0.0875 (each ·0.001): corners 0.002 + (0.1 − 0.175)·0.001 = 0.001925,
    // 0.002 + (0.1 + 0.0875)·0.001 = 0.0021875, 0.002 + (0.0875 − 0.2)·0.001 = 0.0018875,
    // 0.002 − (0.2 + 0.175)·0.001 = 0.001625.
    const double expected[4] = {0.001925, 0.0021875, 0.0018875, 0.001625};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(s[i], expected[i], 1e-12) << i;
    // A section modulus of 0 means no value; its term is skipped where a division would give
    // infinity.
    sectionValues[SV_W1O] = 0, sectionValues[SV_W2U] = 0;
    Calc_Section_Edge_Stresses(0, 100, 20, 7, &built, "    ", &data, &s[0], &s[1], &s[2], &s[3], 1, nullptr, nullptr);
    // Without W_1 and W_4 their terms drop: 0.001925, 0.002 + 0.0001, 0.002, 0.002 − 0.000175.
    const double without[4] = {0.001925, 0.0021, 0.002, 0.001825};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(s[i], without[i], 1e-12) << i;
    buildable = false;
    // Null is accepted for the three corners the caller does not want.
    EXPECT_EQ(Calc_Section_Edge_Stresses(0, 100, 20, 7, &built, "    ", &data, &s[0], nullptr, nullptr, nullptr, 1,
                                         nullptr, nullptr),
              0);
    EXPECT_EQ(s[0], 0.0);
}

TEST_F(MemberReportTest, SectionBlockInPlaneAndBiaxialChecking)
{
    // Stored as h, b, s, t in cm, but printed as h, s, b, t with one decimal, so 0.71 becomes 0.7
    // and 1.07 becomes 1.1.
    nodeData.dims.d[0] = 30, nodeData.dims.d[1] = 15, nodeData.dims.d[2] = 0.71f, nodeData.dims.d[3] = 1.07f;
    sectionValues[SV_A] = 53.8, sectionValues[SV_IM] = 8356, sectionValues[SV_IN] = 604;
    // α is in radians: 0.01·180/π = 0.57 degrees in the text.
    sectionValues[SV_IMN] = 10, sectionValues[SV_ALPHA] = 0.01;
    sectionValues[SV_I1] = 8357, sectionValues[SV_I2] = 603, sectionValues[SV_IT] = 20.12;
    sectionValues[SV_IOMEGA] = 125900;
    const std::string plane = text([](FILE *fp) {
        Print_Member_Section_To(fp, nullptr, 1, &nodeHead, &nodeData, nodeName, 0);
    });
    // In-plane checking keeps to A and I_m; the I_n, I_mn, principal and torsion values set above
    // are left out.
    EXPECT_EQ(plane, "   Querschnitts-Typ 1:  I-Querschnitt\n"
                     "   Querschnittsgeometrie:  h = 30.0 cm,  s = 0.7 cm,  b = 15.0 cm,  t = 1.1 cm\n"
                     "   Querschnittswerte:  A = 53.8 cm\316/2\316r,  I\316\\m\316r = 8356.0 cm\316/4\316r\n");
    const std::string biaxial = text([](FILE *fp) {
        Print_Member_Section_To(fp, nullptr, 1, &nodeHead, &nodeData, nodeName, 1);
    });
    EXPECT_EQ(biaxial,
              "   Querschnitts-Typ S1:  I-Querschnitt\n"
              "   Querschnittsgeometrie:  h = 30.0 cm,  s = 0.7 cm,  b = 15.0 cm,  t = 1.1 cm\n"
              "   Querschnittswerte:  A = 53.8 cm\316/2\316r,  I\316\\m\316r = 8356.0 cm\316/4\316r,  I\316\\n\316r = "
              "604.0 cm\316/4\316r,  I\316\\mn\316r = 10.0 cm\316/4\316r\n"
              "   Querschnittswerte (Hauptachsen):  I\316\\\301\316r = 8357.0 cm\316/4\316r,  I\316\\\323\316r = "
              "603.0 cm\316/4\316r,  \272 = 0.57 \370\n"
              "   Querschnittswerte (Torsion):  I\316\\T\316r = 20.12 cm\316/4\316r,  I\316\\w\316r = 125900.00 "
              "cm\316/6\316r\n");
    // No principal-axes line for α = 0; the torsion line stays.
    sectionValues[SV_ALPHA] = 0;
    const std::string straight = text([](FILE *fp) {
        Print_Member_Section_To(fp, nullptr, 1, &nodeHead, &nodeData, nodeName, 1);
    });
    EXPECT_EQ(straight.find("Hauptachsen"), std::string::npos);
    EXPECT_NE(straight.find("Torsion"), std::string::npos);

    // Section type 0: its heading with "?????" twice and no values; the round bar's number.
    nodeHead.kind = 0;
    EXPECT_EQ(text([](FILE *fp) { Print_Member_Section_To(fp, nullptr, 1, &nodeHead, &nodeData, nodeName, 0); }),
              "   Querschnitts-Typ 0:  ?????\n   Querschnittsgeometrie:  ?????\n");
    // The inner kind 12 appears as type 10 in the text, so kind and printed number must not be
    // taken for the same.
    nodeHead.kind = 12;
    // The first 42 characters end just inside the geometry line, so only the heading is compared;
    // the dimensions are still those of the I-section.
    EXPECT_EQ(text([](FILE *fp) { Print_Member_Section_To(fp, nullptr, 1, &nodeHead, &nodeData, nodeName, 0); })
                  .substr(0, 42),
              "   Querschnitts-Typ 10:  Rundstahl\n   Quer");
    // A catalogue profile (type 0) stops after its name line; turned in biaxial checking.
    nodeHead.kind = 0, nodeHead.profileNumber = 3;
    // The first four characters of the name are dropped and trailing blanks cut, which leaves
    // IPE300. The name is passed here directly and does not come from the hook.
    EXPECT_EQ(text([](FILE *fp) {
                  Print_Member_Section_To(fp, nullptr, 1, &nodeHead, &nodeData, "-   IPE300  ", 0);
              }),
              "   Profil IPE300, Biegung um die z-Achse\n");
    EXPECT_EQ(text([](FILE *fp) {
                  Print_Member_Section_To(fp, nullptr, 1, &nodeHead, &nodeData, "-   IPE300", 1);
              }),
              "   Profil IPE300 (90\370 gedreht)\n");
    // General section: its given values; a section that cannot be built prints nothing.
    nodeHead.kind = -1;
    // Given in m² and m³, printed in cm: 0.01 becomes 100 cm² and 0.001 becomes 1000 cm³. The
    // negative W_u appears as the positive amount 2000.
    nodeData.A_gen = 0.01f, nodeData.W_o = 0.001f, nodeData.W_u = -0.002f;
    EXPECT_EQ(text([](FILE *fp) { Print_Member_Section_To(fp, nullptr, 1, &nodeHead, &nodeData, nodeName, 0); }),
              "   Allgemeiner Querschnitt:  A = 100.0 cm\316/2\316r,  W\316\\o\316r = 1000.0 cm\316/3\316r,  "
              "W\316\\u\316r = 2000.0 cm\316/3\316r\n");
    nodeHead.kind = 1;
    buildable = false;
    // Not even the heading appears, so a failed build has to be noticed before anything is
    // written.
    EXPECT_EQ(text([](FILE *fp) { Print_Member_Section_To(fp, nullptr, 1, &nodeHead, &nodeData, nodeName, 0); }),
              "");
}

TEST_F(MemberReportTest, MaterialInteractionAndMethods)
{
    // EN 1993, S235 at t_max 1.07 cm; parametric interaction of shape 1 in plane checking.
    sectionValues[SV_TMAX] = 1.07;
    nodeHead.word2 = 1;
    nodeData.options[0] = double(1 << 16) + 0.1;  // A = 1 in the EN half
    // Interaction values in m and kN, printed in cm and MN: 0.005381 m² gives 53.8 cm², 0.0006284
    // m³ gives 628.4 cm³, 235000 kN/m² gives 235.0 MN/m².
    nodeData.p[0] = 0.005381f, nodeData.p[1] = 0.2893f, nodeData.p[2] = 0.0071f, nodeData.p[3] = 0.0006284f;
    nodeData.p[4] = 235000.0f;
    nodeData.dims.d[0] = 30, nodeData.dims.d[1] = 15, nodeData.dims.d[2] = 0.71f, nodeData.dims.d[3] = 1.07f;
    const std::string s = text([](FILE *fp) {
        const int kind[2] = {1, 0};
        Print_Member_Material_Interaction_To(fp, kind, 1, 0);
    });
    // The section line shows A = 0.0 because it reads the library's values, which SetUp zeroed,
    // while the interaction line reads p. The t_max of 1.07 cm is rounded to 11 mm.
    EXPECT_EQ(s,
              "   Material (EN 1993):  Stahl S235,  t\316\\max\316r = 11 mm,  f\316\\y,k\316r = 235 MN/m\316/2\316r\n"
              "   Querschnitts-Typ 1:  I-Querschnitt\n"
              "   Querschnittsgeometrie:  h = 30.0 cm,  s = 0.7 cm,  b = 15.0 cm,  t = 1.1 cm\n"
              "   Querschnittswerte:  A = 0.0 cm\316/2\316r,  I\316\\m\316r = 0.0 cm\316/4\316r\n"
              "   Interaktionsbedingung 1:  Biegung um y-Achse - doppeltsymmetrische I-Profile\n"
              "   Interaktionswerte:  A = 53.8 cm\316/2\316r,  h\316\\S\316r = 28.9 cm,  s = 0.7 cm,  "
              "W\316\\pl\316r = 628.4 cm\316/3\316r,  \273\316\\S\316r = 235.0 MN/m\316/2\316r\n");

    // The method block of a check 211 with γ_M 1.1: interaction, then the elastic line.
    static double factors[1] = {1.1};
    static NachweisData check{};
    // The single factor is γ_M, which turns 235 into 235/1.1 = 213.6 for the design value.
    check.typ = 211, check.nDoubles = 1, check.doubles = factors;
    EXPECT_EQ(text([](FILE *fp) { Print_Member_Check_Methods_To(fp, 1, &check, 0); }),
              "   Plastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion 1,  \300\316\\M\316r = 1.10,  "
              "\273\316\\S,d\316r = 213.6 MN/m\316/2\316r\n"
              "   keine Grenzwerte (c/t)\n");
    // With the EN half back at 0 no plastic method is chosen and the block turns to the elastic
    // line.
    nodeData.options[0] = 0.1;
    nodeData.options[2] = double(5 << 16) + 0.1;  // σ and σ_v
    EXPECT_EQ(text([](FILE *fp) { Print_Member_Check_Methods_To(fp, 1, &check, 0); }),
              "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \300\316\\M\316r = 1.10,  Ausnutzung aus "
              "\314, \314\316\\v\316r\n"
              "   keine Grenzwerte (c/t)\n");
    // Called on its own, the elastic line is the same text as in the block, without the c/t line
    // after it.
    EXPECT_EQ(text([](FILE *fp) { Print_Elastic_Check_Line_To(fp, 1, &check); }),
              "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \300\316\\M\316r = 1.10,  Ausnutzung aus "
              "\314, \314\316\\v\316r\n");
    // Strain iteration (A = 4, prepared block 1, 1, tol 0.001, ...) in biaxial checking with
    // buckling about both axes (EN only): f_y,d = 235/1.1, τ_R,d = f_y,d/√3, L_cr = β·L.
    nodeData.options[0] = double(4 << 16) + 0.1;
    // 0x300 in the upper half asks for buckling about both axes. Lengths are in m and printed in
    // cm: 0.7·4 m = 280 cm, 1.0·5 m = 500 cm.
    nodeData.options[3] = double(0x300 << 16) + 0.1;
    nodeData.method_word = 0x1000000;
    nodeData.method_params[0] = nodeData.method_params[1] = 1.0f;
    nodeData.method_params[2] = 0.001f;
    nodeData.beta_in = 0.7f, nodeData.L_in = 4.0f, nodeData.beta_out = 1.0f, nodeData.L_out = 5.0f;
    // 235/1.1 = 213.64, and divided by √3 it gives the 123.34 of the shear strength.
    EXPECT_EQ(text([](FILE *fp) { Print_Member_Check_Methods_To(fp, 1, &check, 1); }),
              "   Plastischer Querschnittsnachweis: Dehnungsiteration, Iteration der Schubausnutzung (tol = 0.001):\n"
              "    \300\316\\M\316r = 1.10,  f\316\\y,d\316r = 213.64 MN/m\316/2\316r,  \326\316\\R,d\316r = 123.34 "
              "MN/m\316/2\316r\n"
              "   keine Grenzwerte (c/t)\n"
              "   Knicken um die \301-Achse:  L\316\\cr\316r = \273 * L = 0.70 * 400 cm = 280 cm\n"
              "   Knicken um die \323-Achse:  L\316\\cr\316r = \273 * L = 1.00 * 500 cm = 500 cm\n");
    // In plane checking the same lengths name the planes.
    const std::string plane = text([](FILE *fp) { Print_Member_Check_Methods_To(fp, 1, &check, 0); });
    EXPECT_NE(plane.find("   Knicken in der Ebene:  L\316\\cr\316r = \273 * L = 0.70 * 400 cm = 280 cm\n"),
              std::string::npos)
        << plane;
    EXPECT_NE(plane.find("   Knicken aus der Ebene heraus:  L\316\\cr\316r = \273 * L = 1.00 * 500 cm = 500 cm\n"),
              std::string::npos)
        << plane;
    nodeData.options[3] = 0.1;
    nodeData.method_word = 0;

    // Without a check definition nothing is printed.
    EXPECT_EQ(text([](FILE *fp) { Print_Member_Check_Methods_To(fp, 1, nullptr, 0); }), "");
    EXPECT_EQ(text([](FILE *fp) { Print_Elastic_Check_Line_To(fp, 1, nullptr); }), "");
}

// A parametric member section (node kind 6) carries the records of a timber member point; its
// node section is the plain section description. A solid round bar of d = 20 cm, by hand:
// A = π·10² = 314.16 cm², A_Q = 2/3·A = 209.44 cm², I = π·20⁴/64 = 7853.98 cm⁴,
// W = I/10 = 785.40 cm³, W_T = π·20³/16 = 1570.80 cm³.
TEST_F(MemberReportTest, ParametricMemberSectionOfANode)
{
    // Static for the lambda below, which captures nothing; both records are assigned anew before
    // use.
    static StabNodeHead head;
    static StabCheckData data;
    head = StabNodeHead{6, 1, 0, 0, {' ', ' ', ' ', ' '}, 4};
    data = StabCheckData{};
    Stab_Dimensions(&data)[0] = 20.0f;
    *Stab_Item_Ref(&data, 6) = 1.0f;   // a notch the plain description leaves out
    *Stab_Item_Ref(&data, 24) = 2.0f;
    // Replaces the hook of SetUp, so this test uses the timber records and not nodeHead and
    // nodeData.
    Get_APP_Callbacks().nodeData = [](int, void **r1, void **r2, void **r3) {
        *r1 = &head;
        *r2 = &data;
        *r3 = const_cast<char *>("    ");
        return 1;
    };
    FILE *description = std::tmpfile();
    // A real file is put into the global stream so that node text going there by mistake would
    // show up in it.
    Check_Description_Stream = description;
    EXPECT_EQ(text([](FILE *fp) { Print_Node_Section_To(fp, 1, 1); }),
              "   Kreis:     d = 20.0 cm\n"
              "   Kennwerte: A = 314.2 cm\316/2\316r,  A\316\\Q\316r = 209.4 cm\316/2\316r,  "
              "W\316\\T\316r = 1570.8 cm\316/3\316r\n"
              "              W\316\\\301-\316r/W\316\\\301+\316r = 785.4/785.4 cm\316/3\316r,  "
              "W\316\\\323-\316r/W\316\\\323+\316r = 785.4/785.4 cm\316/3\316r\n");
    // The description stream is only lent: it is back and holds nothing of the node.
    EXPECT_EQ(Check_Description_Stream, description);
    EXPECT_EQ(contentsOf(description), "");
    // Cleared before the file is closed, so that no later test writes to a closed stream.
    Check_Description_Stream = nullptr;
    std::fclose(description);

    // The hook returns the address of head, so this change reaches the next print; the node kind
    // stays 6 and only the material family differs.
    head.materialFamily = 3;  // another kind prints nothing
    EXPECT_EQ(text([](FILE *fp) { Print_Node_Section_To(fp, 1, 1); }), "");
}
