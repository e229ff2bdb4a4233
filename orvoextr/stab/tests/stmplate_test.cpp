// Permissible stresses of plate and member nodes: the node's records through the node-data hook
// (nothing printed without them), the material and limit lines, and the member stress check of a
// general section and of a parametric rectangle against hand values.
#include "orvoextr/stab/stmember.h"

#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwrun.h"
#include "orvoextr/extrem/nwhooks.h"
#include "orvoextr/extrem/tests/checkfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The node-data hook captures nothing and hands out these globals, so a test can alter the records
// between two prints and the library sees the change.
SectionDescription nodeHead;
PLATE_RECORD nodePlate;
MEMBER_SECTION_DATA nodeData;
bool memberNode;

class NodeStressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        nodeHead = {5, 5, 0x100 | 0x200 | 0x8 | 0x10, 0, -1, 0, 0};
        // Thickness in cm, then the limits in pairs of load case H and HZ, in the order
        // compression, tension, shear, comparison stress.
        nodePlate = {1.2, {160, 180, 160, 180, 92.4, 104, 176, 198}};
        nodeData = {};
        memberNode = false;
        Get_APP_Callbacks().nodeData = [](int index, void **r1, void **r2, void **) {
            // Any node but 4 has no record; the 0 makes the printing functions write nothing.
            if (index != 4)
                return 0;
            *r1 = &nodeHead;
            *r2 = memberNode ? static_cast<void *>(&nodeData) : static_cast<void *>(&nodePlate);
            return 1;
        };
    }
    void TearDown() override
    {
        Clear_APP_Callbacks();
        Set_Member_Section_Service(nullptr);
    }
};

// Runs one printing function into a temporary file and gives back its text; an empty string means
// that it printed nothing.
std::string printed(void (*print)(FILE *, int, const NachweisData *), int node, const NachweisData *check)
{
    FILE *fp = std::tmpfile();
    print(fp, node, check);
    std::string s = contentsOf(fp);
    std::fclose(fp);
    return s;
}

}  // namespace

TEST_F(NodeStressTest, PlateMaterialAndLimitLines)
{
    FILE *fp = std::tmpfile();
    Print_Plate_Stress_Material_To(fp, 4);
    Print_Plate_Stress_Material_To(fp, 5);  // the hook answers 0: nothing
    EXPECT_EQ(contentsOf(fp), "   Material: Platte mit Spannungsnachweis:  d = 12.0 mm\n");
    std::fclose(fp);

    NachweisData check = {};
    double factor = 1.1;
    check.typ = 902;
    check.nDoubles = 1;
    check.doubles = &factor;
    // The HZ values are divided by the factor: 180/1.1 = 163.6, 104/1.1 = 94.5 and 198/1.1 =
    // 180.0.
    EXPECT_EQ(printed(Print_Plate_Stress_Limits_To, 4, &check),
              "   Nachweis der Druck/Zug/Schub/Vergleichsspannung:  \300\316\\M\316r = 1.10\n"
              "   Zul\204ssige Spannungen LF HZ:  zul \314\316\\D\316r = 163.6, zul \314\316\\Z\316r = 163.6, "
              "zul \326 = 94.5, zul \314\316\\V\316r = 180.0 MN/m\316/2\316r\n");
    check.typ = 901;
    // With a count of 0 the factor is taken as 1.00, although the pointer still leads to 1.1.
    check.nDoubles = 0;
    // This bit alone leaves only the compression check and load case H, so the limit is 160 and
    // not 180.
    nodeHead.word2 = 0x100;
    EXPECT_EQ(printed(Print_Plate_Stress_Limits_To, 4, &check),
              "   Nachweis der Druckspannung:  \300\316\\M\316r = 1.00\n"
              "   Zul\204ssige Spannungen LF H:  zul \314\316\\D\316r = 160.0 MN/m\316/2\316r\n");
    nodeHead.family = 2;  // only member nodes of kinds 5 and 6
    EXPECT_EQ(printed(Print_Plate_Stress_Limits_To, 4, &check), "");
    EXPECT_EQ(printed(Print_Plate_Stress_Limits_To, 4, nullptr), "");
}

TEST_F(NodeStressTest, MemberLimitsFromTheDataRecord)
{
    memberNode = true;
    // Same order as the plate's limits. The zeros cover two cases: shear has limits but no flag,
    // and tension has a flag but no HZ limit.
    const float flags[4] = {1, 1, 0, 1}, H[4] = {140, 140, 80, 160}, HZ[4] = {160, 0, 92, 180};
    for (int i = 0; i < 4; ++i) {
        nodeData.stress_flags[i] = flags[i];
        nodeData.limits_H[i] = H[i];
        nodeData.limits_HZ[i] = HZ[i];
    }
    int fl[4];
    double lim[4];
    // The 1 picks load case HZ, so compression gives 160/2.0 = 80.
    Get_Node_Stress_Limits(&nodeData, 2.0, 1, fl, lim);
    EXPECT_EQ(fl[0], 1);
    EXPECT_EQ(fl[1], 0);  // limit 0 clears the flag
    EXPECT_EQ(fl[2], 0);
    EXPECT_DOUBLE_EQ(lim[0], 80.0);
    NachweisData check = {};
    check.typ = 903;
    // Under load case H tension has its limit of 140 and returns to the text; shear stays out
    // because its flag is 0.
    EXPECT_EQ(printed(Print_Node_Stress_Limits_To, 4, &check),
              "   Nachweis der Druck/Zug/Vergleichsspannung:  \300\316\\M\316r = 1.00\n"
              "   Zul\204ssige Spannungen LF H:  zul \314\316\\D\316r = 140.0, zul \314\316\\Z\316r = 140.0, "
              "zul \314\316\\V\316r = 160.0 MN/m\316/2\316r\n");
}

TEST_F(NodeStressTest, MemberStressCheckOfAGeneralSection)
{
    // A 0.01 m², W_o 0.001, W_u 0.002 m³, N 100 kN, M_y 20 kNm: edges −10 and +20 MN/m².
    SectionDescription head = {5, 5, 0, 0, 0, -1, 0};
    MEMBER_SECTION_DATA d = {};
    d.A_gen = 0.01f;
    d.W_o = 0.001f;
    d.W_u = 0.002f;
    for (int i = 0; i < 4; ++i) {
        d.stress_flags[i] = 1;
        d.limits_H[i] = 150;
    }
    double out[7];
    FILE *fp = std::tmpfile();
    // N/A = 0.1/0.01 = 10; the bending parts are 0.02/0.001 = 20 at the upper edge and 0.02/0.002
    // = 10 at the lower, giving 10 − 20 and 10 + 10.
    int flags = Check_Member_Stresses_Report(100, 0, 5, 0, 20, 0, &head, "", &d, 1.0, 0, out, 0, fp);
    EXPECT_EQ(flags, 0x100800);
    EXPECT_NEAR(out[0], 20.0, 1e-4);
    EXPECT_NEAR(out[1], -10.0, 1e-4);
    // Compression is given as a positive amount, the -10 of out[1] with its sign turned, so it can
    // be divided by its limit.
    EXPECT_NEAR(out[3], 10.0, 1e-4);
    EXPECT_NEAR(out[4], 20.0, 1e-4);
    EXPECT_EQ(out[5], 0.0);  // no shear stresses for a general section
    EXPECT_NEAR(out[6], 20.0 / 150.0, 1e-6);
    EXPECT_EQ(contentsOf(fp),
              "  Schnittgr\224\341en:  N = 100.00 kN,  Q = 5.00 kN,  M = 20.00 kNm\n"
              "  Normalspannungen:  \314\316\\max\316r = 20.00 MN/m\316/2\316r,  \314\316\\min\316r = -10.00 "
              "MN/m\316/2\316r\n"
              "  \314\316\\D\316r/zul \314\316\\D\316r = 10.00/150.00 = 0.067,  \314\316\\Z\316r/zul \314\316\\Z\316r = "
              "20.00/150.00 = 0.133\n");
    std::fclose(fp);
    head.family = 2;
    EXPECT_EQ(Check_Member_Stresses_Report(100, 0, 5, 0, 20, 0, &head, "", &d, 1.0, 0, out, 0, nullptr), 0);
    head.family = 5;
    head.kind = 1;  // no section library: not buildable
    EXPECT_EQ(Check_Member_Stresses_Report(100, 0, 5, 0, 20, 0, &head, "", &d, 1.0, 0, out, 0, nullptr), 0x1f100000);
    // A failed check leaves zero here and not the 20 of the first call.
    EXPECT_EQ(out[0], 0.0);
}

TEST_F(NodeStressTest, MemberStressCheckOfAParametricRectangle)
{
    // Rectangle b 10, h 20 cm: A 200 cm², W_y 666.67, W_z 333.33 cm³, A_s 133.33 cm².
    static MEMBER_SECTION_SERVICE svc;
    // Static because the library holds on to its address until TearDown removes it; emptied so
    // that only parametricValues is set.
    svc = {};
    svc.parametricValues = [](int, const float *, double *v, int) {
        // Moduli come with opposite signs for the two edges of an axis, and the shear area stands
        // last: 10·20²/6 = 666.67, 20·10²/6 = 333.33, 2/3·200 = 133.33.
        const double vals[7] = {200.0, 0.0, 2000.0 / 3.0, -2000.0 / 3.0, 1000.0 / 3.0, -1000.0 / 3.0, 400.0 / 3.0};
        for (int i = 0; i < 7; ++i)
            v[i] = vals[i];
        // For this hook 0 means success, unlike build, where 1 does.
        return 0;
    };
    Set_Member_Section_Service(&svc);
    SectionDescription head = {6, 5, 0, 0, 0, 1, 0};
    MEMBER_SECTION_DATA d = {};
    for (int i = 0; i < 4; ++i) {
        d.stress_flags[i] = 1;
        d.limits_H[i] = 100;
    }
    double out[7];
    FILE *fp = std::tmpfile();
    // N 100, M_y 10, V_z 20: σ_N = 5, edges 5 ± 15, τ = 10·20/133.33 = 1.5, σ_v = √(3·1.5² + 20²).
    int flags = Check_Member_Stresses_Report(100, 0, 20, 0, 10, 0, &head, "", &d, 1.0, 0, out, 0, fp);
    EXPECT_EQ(flags, 0x300c00);
    EXPECT_NEAR(out[0], 20.0, 1e-9);
    EXPECT_NEAR(out[1], -10.0, 1e-9);
    EXPECT_NEAR(out[2], 1.5, 1e-9);
    // The comparison stress joins the largest edge stress with the largest shear stress, though in
    // a rectangle they occur at different points: 3·1.5² + 20² = 406.75, root 20.17.
    EXPECT_NEAR(out[5], std::sqrt(406.75), 1e-9);
    // 0.2017 from the comparison stress just exceeds 0.200 from tension, so it governs.
    EXPECT_NEAR(out[6], std::sqrt(406.75) / 100.0, 1e-9);
    EXPECT_EQ(contentsOf(fp),
              "  Schnittgr\224\341en:  N = 100.00 kN,  Q = 20.00 kN,  M = 10.00 kNm\n"
              "  Normalspannungen:  \314\316\\max\316r = 20.00 MN/m\316/2\316r,  \314\316\\min\316r = -10.00 "
              "MN/m\316/2\316r\n"
              "  Schub/Vergleichsspannung:  \326 = 1.50 MN/m\316/2\316r,  \314\316\\V\316r = 20.17 MN/m\316/2\316r\n"
              "  \314\316\\D\316r/zul \314\316\\D\316r = 10.00/100.00 = 0.100,  \314\316\\Z\316r/zul \314\316\\Z\316r = "
              "20.00/100.00 = 0.200\n"
              "  \326/zul \326 = 1.50/100.00 = 0.015,  \314\316\\V\316r/zul \314\316\\V\316r = 20.17/100.00 = 0.202\n");
    std::fclose(fp);

    // Biaxial: M_z 5 adds ±15 at the corners: σ_max = 5 + 15 + 15 = 35, σ_min = 5 − 30 = −25;
    // τ = 1.5·√(0² + 20²)·10000/200·0.001 = 1.5 (W_T 0: torsion left out).
    Check_Member_Stresses_Report(100, 0, 20, 0, 10, 5, &head, "", &d, 1.0, 0, out, 1, nullptr);
    EXPECT_NEAR(out[0], 35.0, 1e-9);
    EXPECT_NEAR(out[1], -25.0, 1e-9);
    EXPECT_NEAR(out[2], 1.5, 1e-9);
}
