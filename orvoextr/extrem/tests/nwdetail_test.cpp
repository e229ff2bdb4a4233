// Detail and control points of a check run, matched to the fixture point system (member 1
// printed at s = 0..3, member 2 point 4 exported only; node 11 printed, node 12 exported).
#include "orvoextr/extrem/nwdetail.h"

#include "kvtlib/kvttext.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/tests/pktsysfixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class DetailPoints : public ::testing::Test {
protected:
    FILE *fp = nullptr;
    void SetUp() override
    {
        Set_Point_Shape(1, 1);
        Set_Knoten_Shape(5, 2);
        Reset_DetailPoints();
        PointSysFile f;
        FILE *sys = f.open();
        ASSERT_EQ(Read_Point_System(sys), 1);
        fclose(sys);
    }
    void TearDown() override
    {
        if (fp)
            fclose(fp);
        Reset_DetailPoints();
        Free_Point_System();
    }
    FILE *text(const std::string &s)
    {
        if (fp)
            fclose(fp);
        fp = tmpfile();
        fputs(s.c_str(), fp);
        rewind(fp);
        return fp;
    }
};

TEST_F(DetailPoints, MissingBlockGivesEmptyListsAndFlagsFromTheDefaults)
{
    Free_Point_System();  // no printed points: the flags come from the defaults alone
    APP_DetailPoint m, n;
    EXPECT_EQ(Read_DetailPoints(text("OTHER\n1\n"), nullptr, &m, &n), 1);
    EXPECT_EQ(Count_DetailPoints(), 0);
    EXPECT_EQ(Count_KnotenPoints(), 0);
    EXPECT_EQ(Get_DetailPoint_Output_Flag(), 0);
    EXPECT_EQ(Get_KnotenPoint_Output_Flag(), 0);
    m.values[8] = 1;   // value 9
    n.values[17] = 1;  // value 18
    EXPECT_EQ(Read_DetailPoints(text("OTHER\n"), nullptr, &m, &n), 1);
    EXPECT_EQ(Get_DetailPoint_Output_Flag(), 1);
    EXPECT_EQ(Get_KnotenPoint_Output_Flag(), 1);
    // Without a record a caller still gets the default one.
    EXPECT_EQ(Get_DetailPoint_Data(0)->value(9), 1);
    EXPECT_EQ(Read_ControlPoints(text("OTHER\n"), nullptr, 1, nullptr, 2, nullptr), 1);
    EXPECT_EQ(Get_DetailPoint_Output_Flag(), 1);
}

TEST_F(DetailPoints, DetailBlockMatchesPointsAndKeepsTheFirstRecord)
{
    APP_DetailPoint def;
    def.word19 = 77;
    const char *file = "DETAILPOINTS\n"
                       "1\n"
                       "11 2 0 5\n"
                       "2\n"
                       "1 1.1 25 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25\n"
                       "1 0.9 3 7 8 9\n";
    ASSERT_EQ(Read_DetailPoints(text(file), nullptr, &def, nullptr), 1);
    ASSERT_EQ(Count_DetailPoints(), 2);
    ASSERT_EQ(Count_KnotenPoints(), 1);
    const APP_DetailPoint *r = Get_DetailPoint_Data(1);
    EXPECT_EQ(r->index, 1);
    EXPECT_EQ(r->value(1), 1);
    EXPECT_EQ(r->value(18), 18);  // 25 values announced, 18 read, the rest of the line dropped
    EXPECT_EQ(r->word19, 77);
    EXPECT_EQ(Get_DetailPoint_Data(0)->index, -1);  // default record
    EXPECT_EQ(Get_KnotenPoint_Data(0)->value(2), 5);
    EXPECT_EQ(Get_DetailPoint_Output_Flag(), 1);
    // Block-relative: block 1..3, point 0 of the block is absolute point 1.
    Set_Point_Block(1, 3);
    EXPECT_EQ(Get_DetailPoint_Data(0)->value(1), 1);
    EXPECT_EQ(Get_DetailPoint_Data(2)->index, -1);
}

TEST_F(DetailPoints, UnreadableLinesEndTheReadWithZero)
{
    // A value count 0 yields no value; the record before it stays.
    EXPECT_EQ(Read_DetailPoints(text("DETAILPOINTS\n0\n2\n1 2.0 1 4\n1 3.0 0\n"), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Count_DetailPoints(), 1);
    EXPECT_EQ(Read_DetailPoints(text("DETAILPOINTS\n0\n1\n1 x 1 4\n"), nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Read_DetailPoints(text("DETAILPOINTS\n"), nullptr, nullptr, nullptr), 0);
    // A point without a printed match is dropped silently.
    EXPECT_EQ(Read_DetailPoints(text("DETAILPOINTS\n1\n12 1 1\n1\n2 4.0 1 1\n"), nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Count_DetailPoints(), 0);
    EXPECT_EQ(Count_KnotenPoints(), 0);
}

TEST_F(DetailPoints, SecondKeywordReadsNodesAndMembersFromTwoBlocks)
{
    const char *file = "3DETAILPOINTS\n0\n1\n"
                       "1 0.5 1 1\n"  // member 1 at 0.5: points 0 and 1 tie, the first wins
                       "3KNOTEN\n0\n1\n11 0.0 0.0 1 3\n";
    ASSERT_EQ(Read_DetailPoint_Blocks(text(file), "3DETAILPOINTS", 1, nullptr, "3KNOTEN", 2, nullptr), 1);
    ASSERT_EQ(Count_KnotenPoints(), 1);
    EXPECT_EQ(Get_KnotenPoint_Data(0)->value(1), 3);
    ASSERT_EQ(Count_DetailPoints(), 1);
    EXPECT_EQ(Get_DetailPoint_Data(0)->value(1), 1);
}

TEST_F(DetailPoints, ControlPointsWithTextsAndAForeignKind)
{
    FILE *f = text("");
    fputs("CONTROLPOINTS\n1\n3 1\n1 1 1 0 2.0\n", f);
    Write_Text_Block(f, "fremd");
    fputs("\n2 5 6\n1 2\n2 0 1 8 4.1\n", f);
    Write_Text_Block(f, "Hallo");
    fputs("\n1 1\n1 1 0 0 3.0\n", f);
    Write_Text_Block(f, "Ecke");
    fputs("\n1 4\n2 1\n12 1 1 0 0.0\n", f);
    Write_Text_Block(f, "Knoten");
    fputs("\n18 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18\n0\n", f);
    rewind(f);
    ASSERT_EQ(Read_ControlPoints(f, nullptr, 1, nullptr, 2, nullptr), 1);
    ASSERT_EQ(Count_DetailPoints(), 2);  // the group of kind 3 is consumed without effect
    Set_Point_Block(0, 6);
    const APP_DetailPoint *r = Get_DetailPoint_Data(4);  // member 2 at 4.1: exported point 4
    EXPECT_EQ(r->number, 2);
    EXPECT_EQ(r->switches, 2);
    EXPECT_EQ(r->number2, 8);
    EXPECT_FLOAT_EQ(r->position, 4.1f);
    EXPECT_EQ(r->text, "Hallo");
    EXPECT_EQ(r->value(1), 1);
    EXPECT_EQ(Get_DetailPoint_Data(3)->text, "Ecke");
    EXPECT_EQ(Get_DetailPoint_Data(3)->switches, 1);
    ASSERT_EQ(Count_KnotenPoints(), 1);
    EXPECT_EQ(Get_KnotenPoint_Data(1)->text, "Knoten");
    EXPECT_EQ(Get_KnotenPoint_Output_Flag(), 1);  // value 9 of the node entry

    EXPECT_EQ(Read_ControlPoints(text("CONTROLPOINTS\n2\n"), nullptr, 1, nullptr, 2, nullptr), 0);
    EXPECT_EQ(Read_ControlPoints(text("CONTROLPOINTS\n1\n1 1\n1 1\n"), nullptr, 1, nullptr, 2, nullptr), 0);
}

} // namespace
