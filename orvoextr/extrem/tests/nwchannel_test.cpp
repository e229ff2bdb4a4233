// Report channels and closing writers of a check run, on the fixture point system (print numbers
// 30, 10, 20, 40 of member points 0..3, node print number 3; export numbers 7 and 5 of member
// points 1 and 4, node export number 9).
#include "orvoextr/extrem/nwchannel.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/tests/pktsysfixture.h"

#include "orvoextr/extrem/tests/checkrunfixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string>

namespace {

// Runs the print and export channels from opening to the finished file. A test loads a point
// system, opens a channel, writes sections under point, node or key numbers in mixed order, and
// then closes the channel, which puts the sections in order in NWLB.PVL or .EX2. Print sections
// follow the output ranks, export sections the key list. The point system has to be loaded before
// a channel is opened, because the ranks come from it. All this state is process-wide, so the
// fixture resets it before and after each test.
class Channels : public CheckRunTest {
protected:
    void SetUp() override
    {
        CheckRunTest::SetUp();
        Reset_NW_Report_State();
        Reset_NWEP_State();
        Reset_Channel_State();
        // Set here so that the shapes are in place before a test calls load.
        Set_Point_Shape(1, 1);
        Set_Knoten_Shape(5, 2);
    }
    void TearDown() override
    {
        Reset_NW_Report_State();
        Reset_NWEP_State();
        Reset_Channel_State();
        // The base class is torn down last, after the layer's own state and the point system are
        // gone.
        Free_Point_System();
        CheckRunTest::TearDown();
    }
    // Takes the file by value, so a test can pass the default one or its own altered copy.
    // ASSERT_EQ returns from this helper only, not from the calling test.
    void load(PointSysFile f)
    {
        FILE *fp = f.open();
        ASSERT_EQ(Read_Point_System(fp), 1);
        fclose(fp);
    }
    void put(const char *suffix, const std::string &text)
    {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a channel opens.
        std::ofstream(KVTComponentFile(suffix), std::ios::binary) << text;
    }
};

TEST_F(Channels, PrintListInOutputOrderAndClosedOnce)
{
    load(PointSysFile());
    put("NWLB.PVL", "alte Liste\n");
    ASSERT_EQ(Open_Print_Channel(), 1);
    // Ranks start at 1 and follow the sorted print numbers 10, 20, 30, 40: point 0 has number 30
    // and so rank 3.
    EXPECT_EQ(Get_Point_Output_Rank(0), 3);
    Begin_NWDP_Section(30, 0, 100);
    fputs("Punkt dreissig\n", Get_NWDP_File());
    Begin_NWDP_Section(3, 0, 101);
    fputs("Knoten drei\n", Get_NWDP_File());
    Begin_NWDP_Section(10, 0, 100);
    fputs("Punkt zehn\n", Get_NWDP_File());
    EXPECT_EQ(Close_NWDP_Channel(), 1);
    std::string list = file("NWLB.PVL");
    EXPECT_EQ(list.find("alte Liste"), std::string::npos) << list;  // "w" replaces
    size_t a = list.find("Punkt zehn"), b = list.find("Punkt dreissig"), c = list.find("Knoten drei");
    ASSERT_NE(a, std::string::npos) << list;
    ASSERT_NE(c, std::string::npos) << list;
    EXPECT_LT(a, b);
    // Node number 3 is the smallest number but comes last, because nodes rank behind all member
    // points.
    EXPECT_LT(b, c);
    EXPECT_EQ(list.find("#{"), std::string::npos) << list;
    EXPECT_EQ(list.find("#}"), std::string::npos) << list;
    EXPECT_EQ(KVTComponentFileExists("NWDP.TMP"), 0);
    EXPECT_EQ(KVTComponentFileExists("NWLB.PVL.NEU"), 0);
    EXPECT_EQ(Is_Print_Channel_Ready(), 0);
    EXPECT_EQ(Close_Print_Channel(), 0);  // the second call finds nothing
    EXPECT_EQ(file("NWLB.PVL"), list);

    // Append flag: the earlier list stays in front.
    Set_Output_Append(1);
    ASSERT_EQ(Open_Print_Channel(), 1);
    Begin_NWDP_Section(40, 0, 100);
    fputs("Punkt vierzig\n", Get_NWDP_File());
    Close_NWDP_Channel();
    std::string appended = file("NWLB.PVL");
    // Compares the whole earlier list byte for byte, not just a line of it.
    EXPECT_EQ(appended.substr(0, list.size()), list);
    EXPECT_NE(appended.find("Punkt vierzig"), std::string::npos);
}

TEST_F(Channels, NoExportedPointsLeavesTheExportFileUntouched)
{
    PointSysFile f;
    f.memberPairs = {{0, 1}};
    f.nodePairs = {};
    load(f);
    put(".EX2", "frueherer Export\n");
    // With nothing to export, opening answers 0 and must not replace the existing file.
    EXPECT_EQ(Open_Export_Channel(), 0);
    EXPECT_EQ(Close_Export_Channel(), 0);
    EXPECT_EQ(Close_NWEP_Channel(), 1);
    EXPECT_EQ(file(".EX2"), "frueherer Export\n");
}

TEST_F(Channels, ExportFileFollowsTheKeyList)
{
    load(PointSysFile());
    ASSERT_EQ(Open_Print_Channel(), 1);
    ASSERT_EQ(Open_Export_Channel(), 1);
    // Export ranks continue after the five print ranks: numbers 5, 7 -> 6, 7; node 9 -> 8.
    EXPECT_EQ(Get_Point_Export_Rank(4), 6);
    EXPECT_EQ(Get_Knoten_Export_Rank(1), 8);
    Begin_Key_List(1);
    EXPECT_EQ(Add_Key(-3, 0, 100, 1), 1);
    EXPECT_EQ(Add_Key(7, 0, 100, 0), 1);
    EXPECT_EQ(Add_Key(-3, 0, 100, 1), 1);  // already present
    EXPECT_EQ(Add_Key(5, 0, 100, 0), 1);
    EXPECT_EQ(Get_Key_Count(), 3);
    // Written as 5, -3, 7, while the key list holds -3, 7, 5 and number order would be -3, 5, 7.
    // The three orders differ, so the result shows which one counts.
    Begin_NWEP_Section(5, 0, 100);
    fputs("Export fuenf\n", Get_NWEP_File());
    Begin_NWEP_Section(-3, 0, 100);
    fputs("Kopf der Punkte\n", Get_NWEP_File());
    Begin_NWEP_Section(7, 0, 100);
    fputs("Export sieben\n", Get_NWEP_File());
    End_NWEP_Section();
    // The answer is 0 although a file was written, just as it is without an export; the file
    // itself has to be checked.
    EXPECT_EQ(Close_Export_Channel(), 0);
    std::string ex = file(".EX2");
    size_t head = ex.find("Kopf der Punkte"), seven = ex.find("Export sieben"), five = ex.find("Export fuenf");
    ASSERT_NE(head, std::string::npos) << ex;
    ASSERT_NE(five, std::string::npos) << ex;
    EXPECT_LT(head, seven);
    EXPECT_LT(seven, five);  // key-list order, not number order
    EXPECT_EQ(KVTComponentFileExists("NWEP.TMP"), 0);
    EXPECT_EQ(Close_Export_Channel(), 0);
    EXPECT_EQ(file(".EX2"), ex);
    Close_Print_Channel();

    Begin_Key_List(0);
    EXPECT_EQ(Add_Key(1, 0, 100, 0), 0);  // list off
}

} // namespace
