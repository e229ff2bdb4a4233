// Headings of the points during a check, the Max. Ausnutzung line, the action list of a load-case
// result set and the table of factored results.
#include "orvoextr/extrem/nwsection.h"

#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/extrem/extrinfo.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwchannel.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwrun.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "orvoextr/extrem/tests/layerfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares the headings, utilisation lines and result tables of a check with their exact text.
// Point headings take a point index and find their way into the spool through a section keyed by
// the point's print number, while the table printers write to a stream they are given. The fixture
// puts all six member points into the current block before each test, so indices 0 to 5 can be
// used. The load-case table gets its head, rows and values from three callbacks defined between
// the tests, and its actions from a global group that the test swaps in and must put back.
class Sections : public PointLayerTest {
protected:
    void SetUp() override
    {
        PointLayerTest::SetUp();
        Set_Point_Block(0, 6);
    }
    std::string spool() { return contentsOf(Get_NWND_File()); }
};

TEST_F(Sections, HeadingsGoIntoTheSpoolUnlessFilteredOut)
{
    ASSERT_EQ(Open_NWND_Spool(), 0);  // NWDP.TMP not open yet
    ASSERT_EQ(Open_Print_Channel(), 1);
    ASSERT_EQ(Open_NWND_Spool(), 1);
    EXPECT_TRUE(exists("NWND.TMP"));
    EXPECT_EQ(Get_Point_Print_Flags(1), 0xFFFF);  // no filter
    EXPECT_EQ(Get_Point_Print_Flags(5), 0);       // export only

    Lastkollektiv *lk = Create_Lastkollektiv(0, 5, 5, "Wind");
    Print_Lastkollektiv_Header(1, lk);
    EXPECT_EQ(Get_Point_Print_Stream(), Get_NWND_File());
    Print_Point_Heading(1, "Schubnachweis");
    // A refused heading also clears the current stream, so later text for this point cannot slip
    // into the section of point 1.
    Print_Point_Heading(5, "nie");  // not printed
    EXPECT_EQ(Get_Point_Print_Stream(), nullptr);

    // Extremization headings need a text from the callback: top level, nested, a group's own.
    Get_APP_Callbacks().printExtrText = [](int component, int, Extremierung *) -> const char * {
        // The heading takes its quantity from this text; a null answer for other components
        // suppresses the heading.
        return component == 0 ? "Vz" : nullptr;
    };
    Extremierung *e = Create_Extremierung(2, 8, 8, "E");
    Extremierung *sub = Create_Extremierung(2, 1, 1, "Gruppe 1 (kmod = 0.60)");
    // Once attached, the inner extremization is headed with its parent's number: "Extremierung 8,
    // Gruppe 1 (kmod = 0.60)".
    Add_Extremierung_Unterextremierung(e, sub);
    Extremierung *own = Create_Extremierung(2 | EXTR_GRUPPE, 4, 4, "G");
    // The third argument chooses "max" (1) or "min" (0). The section of point 1 is still open
    // under the same key, so these headings join it without a second start mark.
    Print_Extremierung_Header(1, 0, 1, e);
    Print_Extremierung_Header(1, 0, 0, sub);
    Print_Extremierung_Header(1, 0, 1, own);
    Print_Extremierung_Header(1, 1, 1, e);  // no text: nothing
    EXPECT_EQ(Get_Point_Print_Stream(), nullptr);

    // A filter answer without bit 1 makes every heading a no-op.
    Get_APP_Callbacks().printFilter = [](int i) { return i == 2 ? 0x01 : 0x03; };
    Print_Lastkollektiv_Header(2, lk);
    Print_Point_Heading(2, "gefiltert");
    EXPECT_EQ(Get_Point_Print_Stream(), nullptr);
    // The filter answers 0x01 for point 2, so asking for 0x02 fails while asking for 0x01 selects
    // the spool.
    EXPECT_EQ(Select_Point_Section(2, 0x02), 0);
    EXPECT_EQ(Select_Point_Section(2, 0x01), 1);
    EXPECT_EQ(Get_Point_Print_Stream(), Get_NWND_File());
    // Still printed for point 2, although its headings are filtered out.
    Print_Point_Max_Ausnutzung(2, 0.5);
    // Ends the section by hand so that its end mark is in the spool before the comparison; point
    // 1's section was ended when point 2's began.
    End_Report_Section(Get_NWND_File());

    EXPECT_EQ(spool(), "#{000010-00-0100\n"
                       "  \316bLastkollektiv 5:\316r Wind\n"
                       "  \316bSchubnachweis\316r\n"
                       "  \316bExtremierung 8:\316r max Vz\n"
                       "  \316bExtremierung 8, Gruppe 1 (kmod = 0.60):\316r min Vz\n"
                       "  \316bLastkollektivgruppe 4:\316r max Vz\n"
                       "#}000010-00-0100\n"
                       "#{000020-00-0100\n"
                       "   Max. Ausnutzung:  U = 0.500  \363  1   \210   \316bNachweis erf\201llt\316r\n"
                       "#}000020-00-0100\n");
    Close_NWND_Spool();
    EXPECT_FALSE(exists("NWND.TMP"));
    EXPECT_EQ(Get_NWND_File(), nullptr);
    // The inner extremization gets no call of its own, since it was attached to e.
    Free_Lastkollektiv(lk);
    Free_Extremierung(e);
    Free_Extremierung(own);
    Close_Print_Channel();
}

// The limit has a tolerance: 1.0004 passes though it exceeds 1, and 1.0005 fails though it also
// prints as 1.000. The verdict therefore cannot be taken from the printed number.
TEST_F(Sections, MaxAusnutzungAroundTheLimit)
{
    struct Case {
        double U;
        const char *text;
    } cases[] = {
        {1.0004, "  Max. Ausnutzung:  U = 1.000  \363  1   \210   \316bNachweis erf\201llt\316r\n"},
        {1.0005, "  Max. Ausnutzung:  U = 1.000  >  1   \210   \316bNachweis nicht erf\201llt\316r\n"},
        {1.25, "  Max. Ausnutzung:  U = 1.250  >  1   \210   \316bNachweis nicht erf\201llt\316r\n"},
    };
    for (const Case &c : cases) {
        FILE *fp = tmpfile();
        Print_Max_Ausnutzung(fp, Get_Check_Line_Indent2(), c.U);
        EXPECT_EQ(contentsOf(fp), c.text) << c.U;
        fclose(fp);
    }
    Print_Max_Ausnutzung(nullptr, "", 2.0);  // no stream: nothing
}

// The rows of a set (load cases 101 G, 102 and 103 Q, 50003 the imperfection 3, 999 unknown).
int rowGetter(int number, int, int column, int, Lastfall_Result_Row *row)
{
    // Static because the row hands out a pointer to it. Each call overwrites the value, so a row
    // must be used before the next one is fetched.
    static double v[1];
    // Puts load case and column into one number: case 102 in column 3 gives 102.3, so a mixed-up
    // argument shows in the output.
    v[0] = number + column / 10.0;
    *row = {v, 1, 0, 1};
    // Load case 104 reports no row; its action still gets a heading in the table.
    return number != 104;
}
int rowWriter(FILE *fp, void *, int number, const char *name, const Lastfall_Result_Row *row)
{
    fprintf(fp, "  %d %s %.1f\n", number, name, row->values[0]);
    return number != 777;
}
int headWriter(FILE *fp, void *user)
{
    fputs("Kopf\n", fp);
    // Succeeds only without a user pointer, which lets the test force a failing head through the
    // last argument.
    return user == nullptr;
}

TEST_F(Sections, LoadCasesGroupedByTheirAction)
{
    LoadFixture load;
    // Saved and restored at the end, because the group belongs to a local fixture object and the
    // global would otherwise outlast it.
    EinwirkungsGruppe *previous = Global_EinwirkungsGruppe;
    Global_EinwirkungsGruppe = load.group;
    Lastfall_Result_Set set;
    // Deliberately unsorted. Actions appear in the order of their first load case, so action 2
    // leads because of 102, and 103 joins it there. The imperfection 50003 is written as number 3,
    // but its value 50003.3 shows that the getter received the full number.
    set.numbers = {102, 101, 50003, 103, 999, 104};
    set.count = 6;
    FILE *fp = tmpfile();
    EXPECT_EQ(Print_Lastfall_Einwirkungen(fp, 3, &set, headWriter, rowWriter, rowGetter, nullptr), 1);
    const char *head = " \316{\316R0xf00} \316b";
    EXPECT_EQ(contentsOf(fp), std::string("Kopf\n") + head + "Einwirkung 2: Q\316r\n  102 Q1 102.3\n  103 Q2 103.3\n" +
                                  head + "Einwirkung 1: G\316r\n  101 G1 101.3\n" + head +
                                  "Imperfektionen\316r\n  3 I3 50003.3\n" + head + "Einwirkung ?????\316r\n  999  999.3\n" +
                                  head + "Einwirkung 3: S\316r\n#END_OF_TEXT\n");
    fclose(fp);
    // The action number is padded to three characters, and an unknown load case gives dashes of
    // the same width.
    EXPECT_STREQ(Format_Einwirkung_Number(103), "  2");
    EXPECT_STREQ(Format_Einwirkung_Number(999), " --");
    EXPECT_EQ(Find_Lastfall(104), load.lc104);

    // A head that fails, a missing writer.
    fp = tmpfile();
    int user = 1;
    EXPECT_EQ(Print_Lastfall_Einwirkungen(fp, 0, &set, headWriter, rowWriter, rowGetter, &user), 0);
    EXPECT_EQ(Print_Lastfall_Einwirkungen(fp, 0, &set, headWriter, nullptr, rowGetter, nullptr), 0);
    fclose(fp);
    Global_EinwirkungsGruppe = previous;
}

TEST_F(Sections, ExtrResultTableWidthsAndSources)
{
    ExtrInfo *sources = Create_ExtrInfo(2, 2, 1);
    ExtrInfo_Source lf{EXTR_SRC_LASTFALL, 1.35f, 1.0f, nullptr};
    LoadFixture load;
    lf.reference = load.lc101;
    // Attached to value 1 on its maximum side, so the factor text 1.35*Lf101 appears behind V and
    // not behind N.
    Append_ExtrInfo_Source(&lf, Get_ExtrInfo_Entry(sources, 1, 1, 1));
    const double mins[4] = {-1, -2, -3, -4};
    const double maxs[4] = {1, 2, 3, 40};
    // The first item prints the minimum at index 0, -1. The second prints the maximum at index 1,
    // which with a stride of 3 is maxs[3] = 40. The third has no format and yields no line.
    const Extr_Result_Item items[3] = {{4, 0}, {5, 1}, {1, 0}};
    const char *formats[3] = {"N = %.1f kN", "V = %.2f kN", nullptr};
    Extr_Result_Table t;
    t.minValues = mins;
    t.maxValues = maxs;
    t.stride = 3;  // index 1 reads value 3
    t.sources = sources;
    t.items = items;
    t.formats = formats;
    t.count = 3;
    t.minLineWidth = 60;
    FILE *fp = tmpfile();
    ASSERT_EQ(Print_Extr_Result_Table(fp, 1, &t), 1);
    // Width 0: the widest value "V = 40.00 kN" (12) sets the width; 12 + 29 < 60: line width 60.
    EXPECT_EQ(contentsOf(fp), "\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 0 1\n \316b\316_Faktorisierung der Nachweisergebnisse\316r\n"
                              " N = -1.0 kN \n"
                              " V = 40.00 kN   1.35*Lf101\n"
                              "#END_OF_TEXT\n");
    fclose(fp);

    // Width 78: line width 108, table type 2; indented by 4 without frame.
    t.valueWidth = 78;
    // A new stream for each variant, so that each comparison sees one table alone.
    fp = tmpfile();
    ASSERT_EQ(Print_Extr_Result_Table(fp, 1, &t), 1);
    EXPECT_NE(contentsOf(fp).find("1 0 -1 -1 0 2\n"), std::string::npos);
    fclose(fp);
    t.valueWidth = 0;
    // Without the frame the title, the table head and the end mark all disappear, leaving the bare
    // rows behind four blanks.
    t.flags = EXTR_TABLE_NO_FRAME | EXTR_TABLE_INDENT | EXTR_TABLE_NONZERO_SRC;
    t.indent = 4;
    fp = tmpfile();
    ASSERT_EQ(Print_Extr_Result_Table(fp, 1, &t), 1);
    EXPECT_EQ(contentsOf(fp), "    N = -1.0 kN \n    V = 40.00 kN   1.35*Lf101\n");
    fclose(fp);
    // A table without items is reported as 0, unlike the printed ones above.
    t.count = 0;
    fp = tmpfile();
    EXPECT_EQ(Print_Extr_Result_Table(fp, 1, &t), 0);
    fclose(fp);
    Free_ExtrInfo(sources);
}

} // namespace
