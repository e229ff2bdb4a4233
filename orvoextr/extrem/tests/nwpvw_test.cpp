// Post-view counters, row numbering, index file and load-collective texts.
#include "orvoextr/extrem/nwpvw.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/tests/pktsysfixture.h"

#include "orvoextr/extrem/tests/checkrunfixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string>

namespace {

// Checks the row numbers of points in the post-view output, the counters behind its file names,
// the index file and the copying of load-collective texts. Counters, dump settings, the open index
// and the point system are shared state, so SetUp resets the counters and settings and TearDown
// clears all four. The index has a fixed order of calls: open, add entries, close, and only the
// close writes the summary entry and the final end mark.
class PostView : public CheckRunTest {
protected:
    void SetUp() override
    {
        CheckRunTest::SetUp();
        Reset_PostView_Counters();
        Reset_Dump_Settings();
    }
    void TearDown() override
    {
        // Also closes an index that a failed ASSERT left open.
        Close_PostView_Index(nullptr, 0);
        Reset_PostView_Counters();
        Reset_Dump_Settings();
        Free_Point_System();
        CheckRunTest::TearDown();
    }
};

TEST_F(PostView, RowsOfEndAndInnerPoints)
{
    Set_Point_Shape(1, 1);
    PointSysFile f;
    FILE *fp = f.open();
    ASSERT_EQ(Read_Point_System(fp), 1);
    fclose(fp);
    // Signed numbers -1, 1, 1, -1, -2, -2: rows 1, 2-3, 4-5, 6, 7, 8.
    const int first[6] = {1, 2, 4, 6, 7, 8};
    const int rows[6] = {1, 2, 2, 1, 1, 1};
    Set_Point_Block(2, 2);
    // The points are counted over the whole system although only points 2 and 3 are selected.
    for (int p = 0; p < 6; ++p) {
        int r = 0;
        EXPECT_EQ(Get_PostView_Rows(p, &r), rows[p]) << p;
        EXPECT_EQ(r, first[p]) << p;
    }
    EXPECT_EQ(Get_Point_Block_Start(), 2);  // the caller's block stays
    EXPECT_EQ(Get_Point_Block_Count(), 2);
}

TEST_F(PostView, CountersRestartAtEveryBlock)
{
    char name[32];
    EXPECT_STREQ(Next_PVW_Name(PVW_EXTREMIERUNG, name, sizeof name), "X000.PVW");
    // Saves the counter at 1, after X000 was handed out; the reset below returns to this value.
    Save_PostView_Block_Start();
    EXPECT_STREQ(Next_PVW_Name(PVW_EXTREMIERUNG, name, sizeof name), "X001.PVW");
    EXPECT_STREQ(Next_PVW_Name(PVW_EXTREMIERUNG, name, sizeof name), "X002.PVW");
    Reset_PostView_To_Block_Start();  // the next block writes the same files
    EXPECT_STREQ(Next_PVW_Name(PVW_EXTREMIERUNG, name, sizeof name), "X001.PVW");

    const int presets[5] = {10, 20, 30, 40, 50};
    // Nine values are announced but there are five counters, so only the five presets may be read.
    Set_PostView_Start(presets, 9);
    EXPECT_EQ(Restart_PostView_Counters(0), 1);
    EXPECT_EQ(Get_PostView_Append(), 1);
    EXPECT_STREQ(Next_PVW_Name(PVW_SUMMARY, name, sizeof name), "T01E.PVW");  // 50 = 1*36 + 14
    int max[6] = {-1, -1, -1, -1, -1, -1};
    // Again limited to five counters, which leaves max[5] at -1. The last one shows 51 because
    // handing out T01E moved it on from 50.
    EXPECT_EQ(Get_PostView_Max(max, 9), 5);
    EXPECT_EQ(max[1], 20);
    EXPECT_EQ(max[4], 51);
    EXPECT_EQ(max[5], -1);
    EXPECT_EQ(Get_PostView_Max(max, 0), 0);
    EXPECT_EQ(Restart_PostView_Counters(1), 0);
    EXPECT_EQ(Get_PostView_Append(), 0);
}

TEST_F(PostView, IndexFileLevels)
{
    KVTExportHead check{};
    check.number = 3;
    check.name = const_cast<char *>("Biegung");
    ASSERT_EQ(Open_PostView_Index("A000.PVW", &check, "1 bis 1 von 1"), 1);
    Add_PostView_Index_Entry(PVW_LEVEL_EXTREMIERUNG, 0, "X000.PVW");
    Add_PostView_Index_Entry(PVW_LEVEL_LASTKOLLEKTIV, 0, "N000.PVW");
    // Each change of level ends the open group with -1 before the next begins. The close adds the
    // summary group and the last -1.
    Close_PostView_Index("T000.PVW", 0);
    EXPECT_EQ(file("A000.PVW"), "POSTVIEW 200\n0\n3 \256Nachweis 3\257 \256Biegung\257\n"
                                "1\n0 \256Extremierung\257\n0 \256X000.PVW\257\n-1\n"
                                "1\n0 \256Lastkollektiv\257\n0 \256N000.PVW\257\n"
                                "-1\n1\n0 \256Zusammenfassung Nachweis\257\n0 \256T000.PVW\257\n-1\n"
                                "-1\n");
    EXPECT_EQ(Is_PostView_Index_Open(), 0);

    // A head callback answering 0: number, caption and name of the check.
    Set_PostView_Title_Callback([](const KVTExportHead *, int, int *, const char **, const char **) { return 0; });
    ASSERT_EQ(Open_PostView_Index("A001.PVW", &check, "1 bis 2 von 4"), 1);
    Close_PostView_Index("T001.PVW", 0);
    // rfind with position 0 tests only the beginning of the file. The caption given to the open
    // call now stands where "Nachweis 3" stood without a callback.
    EXPECT_EQ(file("A001.PVW").rfind("POSTVIEW 200\n0\n3 \2561 bis 2 von 4\257 \256Biegung\257\n1\n", 0), 0u);
}

TEST_F(PostView, LoadCollectiveTextBetweenItsMarkers)
{
    FILE *text = tmpfile();
    // A section is enclosed by #{ and #} lines with the number padded to ten digits; the markers
    // themselves are not copied.
    fputs("#{0000000006\nsechs\n#}0000000006\n#{0000000007\nLk 7: 1.35 G\n  + 1.5 Q\n"
          "#}0000000007\nnach\n",
          text);
    FILE *out = tmpfile();
    EXPECT_EQ(Copy_Lastkollektiv_Text(text, 7, out), 1);
    // Section 8 does not exist: the call fails and adds nothing to the output, as the comparison
    // below shows.
    EXPECT_EQ(Copy_Lastkollektiv_Text(text, 8, out), 0);
    // The stream was just written, so it must be repositioned before it is read.
    rewind(out);
    char buf[128] = {};
    size_t n = fread(buf, 1, sizeof buf - 1, out);
    EXPECT_EQ(std::string(buf, n), "Lk 7: 1.35 G\n  + 1.5 Q\n");
    fclose(text);
    fclose(out);
}

} // namespace
