// Line-section method: the call without an analysis, the warping bound I_T·L²/2400000, the method
// word, the line list, the reports of a two-line answer (a sub-indexed line and a weld) and the
// member check's road through it, with every list freed.
#include "orvoextr/stab/stmember.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/extrem/tests/checkfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A section library with a line-section analysis that answers two lines.
struct LineFixture {
    // The lambdas set in install() capture nothing, so whatever they share with the tests has to
    // be static. Static data outlives a test, which is why install() sets each of these fields
    // anew.
    static double values[SV_COUNT];
    static uint32_t lastOptions;
    static int external;
    static int calls;
    static MEMBER_SECTION_SERVICE service;

    // Registers the service with the library, so a test calls it before anything that needs a
    // section. Section values can be changed afterwards, because the values hook hands out the
    // array itself and not a copy.
    static void install()
    {
        for (double &v : values)
            v = 0.0;
        values[SV_A] = 50.0;
        values[SV_IT] = 2400.0;
        values[SV_IOMEGA] = 10.0;
        values[SV_TMAX] = 1.0;
        lastOptions = 0;
        external = 1;
        calls = 0;
        // Emptying the struct first brings back hooks that a former test took out, such as
        // lineHandle, and leaves those not assigned below empty.
        service = {};
        service.build = [](const SectionDescription *, const char *, const MEMBER_SECTION_DATA *, int) { return 1; };
        service.values = []() -> const double * { return values; };
        service.stresses = [](const double *, MEMBER_ELASTIC_STRESSES *st) {
            *st = {};
            st->sigma_max = st->sigma_abs = st->sigma_v = 10.0;
            st->sigma_min = -10.0;
            return 1;
        };
        service.externalSection = []() { return external; };
        // A yield strength of zero or less gets no handle. The address of calls is only a non-null
        // token: the utilisation hook ignores its first argument.
        service.lineHandle = [](const double *fy) -> void * { return *fy > 0.0 ? &calls : nullptr; };
        service.lineUtilisation = [](void *, const LINE_SECTION_GEOMETRY *g, const double *, const double *,
                                     LINE_SECTION_RESULT *r, void *extra) {
            ++calls;
            lastOptions = g->options;
            // OR instead of assignment keeps the bits that are already in the result.
            r->flags |= LINE_RESULT_VALID | LINE_RESULT_WARPING;
            r->f_pl = 2.0;
            r->U_pl = 0.5;
            r->B = 1000.0;
            r->My = 12.5;
            r->Vz = 3.0;
            // The list is built only when the caller passes an address for it; from then on it
            // belongs to that caller, who has to release it with Free_TSV_Line_List.
            if (extra) {
                TSV_Line_List *list = Alloc_TSV_Line_List(nullptr, 2);
                list->count = 2;
                TSV_LINE &a = list->items[0];
                a.nummer = 3;
                // Sub-index 2 appears in the reports as the letter c, giving 3c; the -1 of the
                // second line gives the bare number 7.
                a.sub = 2;
                a.ys = 1.0;
                a.zs = -2.5;
                a.ws = 4.0;
                a.t = 1.07;
                a.b = 15.0;
                a.angle = 3.14159265358979323846 / 2.0;
                a.N = 10.0;
                a.U_sigma = 0.25;
                a.U_tau = 0.125;
                a.U = 0.3;
                TSV_LINE &w = list->items[1];
                w.nummer = 7;
                // Type 1 marks a weld: the result report then prints only Vy, Vz and T and a
                // single utilisation. Fields left alone here are expected as 0.00, so the items
                // must come zeroed from the allocation.
                w.type = 1;
                w.sub = -1;
                w.Vz = 1.5;
                w.U = 0.4;
                *static_cast<TSV_Line_List **>(extra) = list;
            }
            return 1;
        };
        // The library works through this address: a later change to the service, such as clearing
        // lineHandle, takes effect without registering again.
        Set_Member_Section_Service(&service);
    }
};
double LineFixture::values[SV_COUNT];
uint32_t LineFixture::lastOptions;
int LineFixture::external;
int LineFixture::calls;
MEMBER_SECTION_SERVICE LineFixture::service;

class LineSectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Member_Check_Settings();
        blocks = KVTMemLiveBlocks();
    }
    void TearDown() override
    {
        // The service is static and would stay registered for the next test, while the first test
        // below needs a library without one.
        Set_Member_Section_Service(nullptr);
        Reset_Member_Check_Settings();
        EXPECT_EQ(KVTMemLiveBlocks(), blocks);  // every line list freed
    }
    long blocks = 0;
};

}  // namespace

TEST_F(LineSectionTest, WithoutAnAnalysisNothingIsComputed)
{
    const double forces[8] = {100, 0, 0, 0, 0, 0, 0, 0}, fy[2] = {23.5, 21.4};
    LINE_SECTION_RESULT r;
    EXPECT_EQ(Calc_Line_Section_Utilisation(forces, fy, nullptr, &r, nullptr), 0);
    // A utilisation of -1 stands for no result, so it cannot be mistaken for an unloaded section
    // with 0.
    EXPECT_EQ(r.U_pl, -1.0);
    EXPECT_EQ(r.flags, 0u);
    EXPECT_EQ(Calc_Line_Section_Utilisation(nullptr, fy, nullptr, &r, nullptr), 0);
    SectionDescription head = {2, 5, 0, 0, 0, 1, 0};
    MEMBER_SECTION_DATA data = {};
    EXPECT_EQ(Set_Line_Section_Method(nullptr, &head, &data, ""), 2);
    EXPECT_EQ(Is_Line_Section_Applicable(&head, 0, ""), 0);
    EXPECT_EQ(Print_Section_Lines(stdout, 0, ""), 0);
}

TEST_F(LineSectionTest, WarpingBoundAndMethodWord)
{
    LineFixture::install();
    const double forces[8] = {100, 0, 0, 0, 0, 0, 0, 0}, fy[2] = {23.5, 21.4};
    LINE_SECTION_RESULT r;
    // I_T·L²/2400000 = 2400·100²/2400000 = 10 ≥ I_ω = 10: warping torsion negligible.
    EXPECT_EQ(Calc_Line_Section_Utilisation(forces, fy, nullptr, &r, nullptr), 1);
    EXPECT_EQ(LineFixture::lastOptions & 1, 1u);
    EXPECT_EQ(r.flags & LINE_RESULT_CALLED, (uint32_t)LINE_RESULT_CALLED);
    LineFixture::values[SV_IOMEGA] = 10.1;
    Calc_Line_Section_Utilisation(forces, fy, nullptr, &r, nullptr);
    EXPECT_EQ(LineFixture::lastOptions & 1, 0u);
    LINE_SECTION_GEOMETRY final = {};
    final.options = 4;
    final.L = 100.0;
    LineFixture::values[SV_IOMEGA] = 1.0;
    // By the bound bit 0 would be set here as well, 10 against I_ω = 1, yet the caller's 4 arrives
    // unchanged: options in a geometry handed in are not recomputed.
    Calc_Line_Section_Utilisation(forces, fy, &final, &r, nullptr);
    EXPECT_EQ(LineFixture::lastOptions, 4u);

    SectionDescription head = {2, 5, 0, 0, 0, 1, 0};
    MEMBER_SECTION_DATA data = {};
    const int index = 0x123456;
    EXPECT_EQ(Set_Line_Section_Method(&index, &head, &data, ""), 5);
    // The word is 0x1000000 plus the low part of the index: 0x123456 loses its leading 1 and
    // leaves 0x23456, so the five lower hex digits survive.
    EXPECT_EQ(data.method_word, 0x1023456u);
    EXPECT_EQ(data.method_params[0], 1.0f);
    head.kind = MEMBER_SECTION_FLAT_BAR;
    EXPECT_EQ(Set_Line_Section_Method(&index, &head, &data, ""), 2);
    EXPECT_EQ(data.method_params[1], 0.0f);
    EXPECT_EQ(Is_Line_Section_Applicable(&head, 0, ""), 0);
    head.kind = MEMBER_SECTION_IMPORTED;
    EXPECT_EQ(Is_Line_Section_Applicable(&head, 0, ""), 1);
    // The kind is still the imported one that was applicable a moment ago, so the drop to method 2
    // comes from externalSection alone.
    LineFixture::external = 0;
    EXPECT_EQ(Set_Line_Section_Method(&index, &head, &data, ""), 2);
}

TEST_F(LineSectionTest, LineListGrowsOnly)
{
    TSV_Line_List *list = Alloc_TSV_Line_List(nullptr, 10);
    ASSERT_NE(list, nullptr);
    TSV_LINE *items = list->items;
    list->count = 3;
    list->items[2].nummer = 42;
    EXPECT_EQ(Alloc_TSV_Line_List(list, 5), list);
    EXPECT_EQ(list->items, items);
    EXPECT_EQ(list->capacity, 10);
    EXPECT_EQ(list->count, 3);
    int pos = -1;
    EXPECT_EQ(Find_TSV_Line(list, 42, &pos), &list->items[2]);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(Find_TSV_Line(list, 43, &pos), nullptr);
    // Makes the next allocation fail; the 0 below switches this off again. Growth returns null
    // while the old list lives on, so a caller that overwrites its only pointer with the result
    // would lose the list.
    KVTMemFailAt(1);
    EXPECT_EQ(Alloc_TSV_Line_List(list, 20), nullptr);  // the old list stays valid
    KVTMemFailAt(0);
    EXPECT_EQ(list->capacity, 10);
    EXPECT_EQ(list->items[2].nummer, 42);
    Free_TSV_Line_List(list);
}

TEST_F(LineSectionTest, ReportsOfTwoLines)
{
    LineFixture::install();
    FILE *fp = std::tmpfile();
    // The list is fetched and released inside the call: the test gets no pointer, yet TearDown
    // expects the block count unchanged.
    EXPECT_EQ(Print_Section_Lines(fp, 0, "  "), 1);
    EXPECT_EQ(contentsOf(fp),
              "   Linien des Querschnitts:\n"
              "     3c:  y\316\\s\316r = 1.00 cm,  z\316\\s\316r = -2.50 cm,  w\316\\s\316r = 4.00 cm\316/2\316r,  "
              "t = 1.07 cm,  b = 15.00 cm,  \272 = 90.00 \370\n"
              "     7:   y\316\\s\316r = 0.00 cm,  z\316\\s\316r = 0.00 cm,  w\316\\s\316r = 0.00 cm\316/2\316r,  "
              "t = 0.00 cm,  b = 0.00 cm,  \272 = 0.00 \370\n");
    std::fclose(fp);

    // The last force is the warping moment; times the load factor 2 it gives 1200 against the 1000
    // the analysis reports.
    const double forces[8] = {100, 0, 0, 0, 0, 0, 0, 600};
    const double fy[2] = {23.5, 21.4};
    LINE_SECTION_RESULT r;
    TSV_Line_List *list = nullptr;
    ASSERT_EQ(Calc_Line_Section_Utilisation(forces, fy, nullptr, &r, &list), 1);
    fp = std::tmpfile();
    EXPECT_EQ(Print_Line_Section_Result(fp, 0, "  ", forces, &r, list), 1);
    // ΔB = (600·2 − 1000)·0.0001 = 0.02 kNm².
    EXPECT_EQ(contentsOf(fp),
              "  Schnittgr\224\341en bzgl. yz-Richtung in kN, m:  My = 12.50,  Mz = 0.00,  Vy = 0.00,  Vz = 3.00\n"
              "  Teilschnittgr\224\341en der Linien des Querschnitts in kN, m:\n"
              "    3c:  N = 10.00,  My = 0.00,  Mz = 0.00,  Vy = 0.00,  Vz = 0.00,  T = 0.00\n"
              "    7:   Schweissnaht:  Vy = 0.00,  Vz = 1.50,  T = 0.00\n"
              "  Ausnutzungen der Linien des Querschnitts\n"
              "    3c:  U\316\\\314\316r = 0.250,  U\316\\\326\316r = 0.125,  U = 0.300\n"
              "    7:   Schweissnaht:  U\316\\\326\316r = U = 0.400\n"
              "  max. Lastfaktor (plast.): f\316\\pl\316r = 2.000\n"
              "  Verw\224lbungsungleichgewicht im Grenzzustand:  \243B = 0.020 kNm\316/2\316r\n"
              "  Ausnutzung (ohne Verw\224lbungsgleichgewicht):  U\316\\pl\316r = 0.500\n");
    std::fclose(fp);
    Free_TSV_Line_List(list);
    EXPECT_EQ(Print_Line_Section_Result(nullptr, 0, "", forces, &r, nullptr), 0);
}

TEST_F(LineSectionTest, MemberCheckThroughTheLineSectionMethod)
{
    LineFixture::install();
    const int kind[2] = {1, 0};
    SectionDescription head = {2, 5, 0, 0, 0, 1, 0};
    MEMBER_SECTION_DATA data = {};
    // The EN value sits in the upper 16 bits: 5u << 16 = 327680, and cutting the double to an
    // integer drops the 0.1. Method 5 is the one Set_Line_Section_Method answered for usable
    // sections.
    data.options[0] = (double)(5u << 16) + 0.1;
    data.options[2] = (double)(7u << 16) + 0.1;
    data.method_word = MEMBER_METHOD_PREPARED;
    const double forces[8] = {-100, 0, 0, 0, 10, 0, 0, 0};
    double out[9];
    MEMBER_CHECK_RESULT r;
    FILE *fp = std::tmpfile();
    int res = Check_Steel_Member_Core(kind, forces, &head, "", &data, 1.0, 1.0, out, 0, 0, &r, nullptr, fp);
    EXPECT_EQ(res, 0x4f00);
    EXPECT_EQ(r.flags0, CHK_LINES);
    EXPECT_DOUBLE_EQ(out[8], 0.5);
    EXPECT_DOUBLE_EQ(out[5], 0.125);  // |M_y| of the limit state 12.5 kNcm
    EXPECT_DOUBLE_EQ(r.lines.U_pl, 0.5);
    std::string s = contentsOf(fp);
    std::fclose(fp);
    EXPECT_NE(s.find("  max. Lastfaktor (plast.): f\316\\pl\316r = 2.000\n"), std::string::npos) << s;

    // Kept with the keep switch, released by the next check.
    Set_Keep_Plastic_Results(1);
    Check_Steel_Member_Core(kind, forces, &head, "", &data, 1.0, 1.0, out, 0, 0, &r, nullptr, nullptr);
    ASSERT_NE(Get_Kept_Plastic_Results()[1], nullptr);
    EXPECT_EQ(static_cast<TSV_Line_List *>(Get_Kept_Plastic_Results()[1])->count, 2);
    // Pointers read from the kept results before this call must not be used after it.
    Check_Steel_Member_Core(kind, forces, &head, "", &data, 1.0, 1.0, out, 0, 0, &r, nullptr, nullptr);

    // No analysis: the elastic set E (σ_v only for EN) takes over, 0x11008000.
    LineFixture::service.lineHandle = nullptr;
    fp = std::tmpfile();
    res = Check_Steel_Member_Core(kind, forces, &head, "", &data, 1.0, 1.0, out, 0, 0, &r, nullptr, fp);
    EXPECT_EQ(res, 0x11008000 | 0x700 | 0x800 | 0x2000);
    EXPECT_EQ(r.flags, CHK_SIGMA_V);  // the prepared method had dropped the elastic bits
    // σ_v comes from the stresses hook: 10 kN/cm² is 100 MN/m², set against 235, about 0.426.
    EXPECT_NEAR(out[8], 100.0 / 235.0, 1e-12);
    s = contentsOf(fp);
    std::fclose(fp);
    // The failed analysis still leaves its message in the report although the elastic check
    // delivers a result.
    EXPECT_NE(s.find("  \316bUnbekannter Fehler\316r im Teilschnittgr\224\341en-Verfahren !!!\n"), std::string::npos)
        << s;
}
