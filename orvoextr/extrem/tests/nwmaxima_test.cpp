// Point maxima with member groups, coordinate maps, the walk over the load cases of a set and
// whether a check has several results.
#include "orvoextr/extrem/nwmaxima.h"

#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "orvoextr/extrem/tests/pktsysfixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the table of point maxima, the member groups read from signed point numbers, the
// coordinate maps and the walk over the load cases of a result set. The helper points() loads a
// point system with one value per point and selects all of it as the block; Init_Point_Group_Index
// then builds groups and table on top of it. Points, block and table are state shared by the
// called functions, so TearDown resets the maxima first and then frees the points. A test that
// moves the block must move it back before it addresses rows from 0 again.
class Maxima : public ::testing::Test {
protected:
    void SetUp() override { Reset_Point_Maxima_State(); }
    void TearDown() override
    {
        Reset_Point_Maxima_State();
        Free_Point_System();
    }
    // Member points with the given signed numbers (one value each: the point index).
    void points(const std::vector<int> &numbers)
    {
        PointSysFile f;
        f.members.clear();
        for (size_t i = 0; i < numbers.size(); ++i)
            f.members.push_back({numbers[i], {float(i)}});
        f.memberPairs.clear();
        f.nodes.clear();
        Set_Point_Shape(1, 1);
        FILE *fp = f.open();
        ASSERT_EQ(Read_Point_System(fp), 1);
        fclose(fp);
        Set_Point_Block(0, int(numbers.size()));
    }
};

TEST_F(Maxima, MemberGroupsOfSignedNumbers)
{
    // A negative number opens a member and the next negative one closes it, with positive numbers
    // for the points between. Points 1..3 (-1, 1, -1) give group 0 and points 4..7 (-2, 2, 2, -2)
    // give group 1.
    points({1, -1, 1, -1, -2, 2, 2, -2});
    // One row more than the 8 points, so that a row without a point is covered too.
    ASSERT_EQ(Init_Point_Group_Index(9, 2), 1);
    // Point 0 lies before the first negative entry; row 8 lies beyond the points.
    std::vector<int> groups;
    for (int r = 0; r < 9; ++r)
        groups.push_back(Get_Point_Group(r));
    EXPECT_EQ(groups, (std::vector<int>{-1, 0, 0, 0, 1, 1, 1, 1, -1}));
}

TEST_F(Maxima, UpdateKeepsTheLargerAndMergesSnapshots)
{
    // Two groups: rows 0..2 belong to member 1, rows 3..6 to member 2.
    points({-1, 1, -1, -2, 2, 2, -2});
    // An uninitialised table writes its counts with state 0 and no rows.
    FILE *fp = tmpfile();
    ASSERT_EQ(Write_Point_Maxima(fp), 1);
    EXPECT_EQ(contentsOf(fp), "0 0 0 0\n");
    fclose(fp);
    double out[3] = {9, 9, 9};
    EXPECT_EQ(Get_Point_Maxima(0, out, 3), 0);

    ASSERT_EQ(Init_Point_Group_Index(7, 2), 1);
    const double a[2] = {2.0, -1.0}, b[2] = {1.0, 3.0};
    Update_Point_Maxima(1, a, 2);
    Update_Point_Maxima(1, b, 2);  // 1.0 < 2.0 stays; -1 never entered (the table starts at 0)
    // Three values are asked of a table with two columns: the surplus one is set to 0, replacing
    // the 9 stored in out before.
    ASSERT_EQ(Get_Point_Maxima(1, out, 3), 1);
    EXPECT_EQ(std::vector<double>(out, out + 3), (std::vector<double>{2.0, 3.0, 0.0}));
    // Only the first column is offered, so row 5 becomes 2.0, 0.
    Update_Point_Maxima(5, a, 1);
    Set_Point_Block(3, 4);  // rows are block start + i
    const double c[2] = {0.5, 4.0};
    Update_Point_Maxima(0, c, 2);  // row 3

    // Group 1 holds rows 3..6.
    double rows[8] = {};
    int copied = 0;
    // The return value is the full size of the group (4 rows), while copied tells how many fitted
    // the limit of 3 rows passed in. A caller that loops over the return value would read rows
    // that were not filled.
    EXPECT_EQ(Get_Group_Maxima(1, rows, 2, 3, &copied), 4);
    EXPECT_EQ(copied, 3);
    EXPECT_EQ(std::vector<double>(rows, rows + 6), (std::vector<double>{0.5, 4.0, 0, 0, 2.0, 0}));  // rows 3, 4, 5

    fp = tmpfile();
    ASSERT_EQ(Write_Point_Maxima(fp), 1);
    const std::string written = contentsOf(fp);
    fclose(fp);
    // The header holds columns, rows, state and value count (2 x 7 = 14). The 50 characters
    // compared are the header (9), the zero row 0 (27) and the start of row 1 (14).
    EXPECT_EQ(written.substr(0, 50), "2 7 1 14\n 0.000000e+00 0.000000e+00\n 2.000000e+00 ");

    // A snapshot and the written text merge by maximum into a fresh table.
    Point_Maxima_Snapshot *snap = Copy_Point_Maxima();
    // The snapshot has its own life: it is taken before the reset below and is still merged
    // afterwards, until Free_Snapshot releases it.
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->count, 14);
    Reset_Point_Group_Index();
    // The block start is still 3 from above; without this line the update of row 1 would land in
    // row 4.
    Set_Point_Block(0, 7);
    Init_Point_Group_Index(7, 2);
    const double big[2] = {5.0, 0.0};
    Update_Point_Maxima(1, big, 2);
    // Row 1 holds 5.0, 0.0 and the snapshot 2.0, 3.0, so the larger value of each column gives
    // 5.0, 3.0.
    ASSERT_EQ(Merge_Point_Maxima(snap), 1);
    Get_Point_Maxima(1, out, 2);
    EXPECT_EQ(std::vector<double>(out, out + 2), (std::vector<double>{5.0, 3.0}));
    // A snapshot with state 0 counts as uninitialised and is refused.
    snap->state = 0;
    EXPECT_EQ(Merge_Point_Maxima(snap), 0);
    Free_Snapshot(snap);
    fp = streamOf(written);
    ASSERT_EQ(Read_Point_Maxima(fp), 1);
    fclose(fp);
    Get_Point_Maxima(3, out, 2);
    EXPECT_EQ(std::vector<double>(out, out + 2), (std::vector<double>{0.5, 4.0}));
    fp = streamOf("2 7 1 14\n 1 2\n 3");  // short
    EXPECT_EQ(Read_Point_Maxima(fp), 0);
    fclose(fp);
    fp = streamOf("2 7 0 14\n");
    EXPECT_EQ(Read_Point_Maxima(fp), 0);
    fclose(fp);
}

std::vector<std::string> mapCalls;
// Logs each call as "mode target first-coordinate tag", so the test can compare what the three
// ways of calling hand over. Missing coordinates are logged as -1.
int mapCallback(int mode, int target, const float *coordinates, void *, void *, void *, int tag)
{
    mapCalls.push_back(std::to_string(mode) + " " + std::to_string(target) + " " +
                       std::to_string(coordinates ? coordinates[0] : -1.0f) + " " + std::to_string(tag));
    return 1;
}

TEST_F(Maxima, CoordinateMaps)
{
    mapCalls.clear();
    // Map 7 has a callback and its own tag 42; map 8 has no callback, which makes the call through
    // it fail further down.
    const Coordinate_Map_Definition defs[2] = {{7, 2, 0, mapCallback, 42}, {8, 1, 0, nullptr, 0}};
    EXPECT_EQ(Set_Coordinate_Maps(2, nullptr), 0);
    ASSERT_EQ(Set_Coordinate_Maps(2, defs), 1);
    EXPECT_EQ(Find_Coordinate_Map(7), 1);
    EXPECT_EQ(Find_Coordinate_Map(9), 0);
    const float offset[2] = {10, 20}, scale[2] = {2, 0.5f}, in[2] = {3, 4};
    int target = -1, tag = -1;
    float out[3] = {};
    EXPECT_EQ(Map_Point(7, 5, in, &target, out, &tag), 0);  // never set
    // Setting entry 5 grows the list of map 7, and the entries below it exist but stay free.
    ASSERT_EQ(Set_Map_Entry(7, 5, 100, offset, scale, 9), 1);
    EXPECT_EQ(Set_Map_Entry(7, -1, 100, offset, scale, 9), 0);
    EXPECT_EQ(Map_Point(7, 4, in, &target, out, &tag), 0);  // a free entry of the grown list
    ASSERT_EQ(Map_Point(7, 5, in, &target, out, &tag), 1);
    EXPECT_EQ(target, 100);
    EXPECT_EQ(out[0], 16.0f);  // 3 x 2 + 10
    EXPECT_EQ(out[1], 22.0f);  // 4 x 0.5 + 20
    EXPECT_EQ(tag, 9);
    // Sends the coordinates through entry 5 and keeps the result under index 3 with value 77.
    // Entry 4 is free, so nothing can be mapped through it.
    ASSERT_EQ(Set_Mapped_Point(7, 5, 3, in, 77), 1);
    EXPECT_EQ(Set_Mapped_Point(7, 4, 3, in, 77), 0);
    int value = 0;
    ASSERT_EQ(Get_Mapped_Point(7, 3, &target, out, &value), 1);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(out[0], 16.0f);
    // Passes target and coordinates on unchanged, with the tag of the map definition (42). The
    // call through the entry below hands over the entry's target 100, the mapped 16 and the
    // entry's tag 9.
    EXPECT_EQ(Call_Coordinate_Map(7, 1, in, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Map_Point_Call(7, 5, in, nullptr, nullptr, nullptr), 1);
    // Call_Mapped_Point_Current takes no map number and depends on this selection.
    Set_Current_Coordinate_Map(7);
    EXPECT_EQ(Call_Mapped_Point_Current(3, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Call_Coordinate_Map(8, 1, in, nullptr, nullptr, nullptr), 0);  // no callback
    // The first number is the mode: 0 for the direct call, 1 for the call through an entry, 2 for
    // a stored point. The failed call on map 8 leaves no line.
    EXPECT_EQ(mapCalls, (std::vector<std::string>{"0 1 3.000000 42", "1 100 16.000000 9", "2 100 16.000000 77"}));
    Free_Coordinate_Maps();
    EXPECT_EQ(Find_Coordinate_Map(7), 0);
}

TEST_F(Maxima, LoadCasesOfASetAndSeveralResults)
{
    LoadFixture load;
    // The group belongs to the local fixture object, so the previous global pointer is put back
    // before that object goes away.
    EinwirkungsGruppe *previous = Global_EinwirkungsGruppe;
    Global_EinwirkungsGruppe = load.group;
    Lastfall_Result_Set set;
    set.numbers = {102, 101, 103};
    set.kinds = {1, 1, 2};
    set.count = 3;
    // Static, because the lambda below captures nothing and could not reach a local vector.
    static std::vector<int> walked;
    walked.clear();
    int a = 0;
    // Packs load case, column and row value into one number: 102 with column 1 and value 0 gives
    // 1021, 103 with value 10000 gives 1030 + 1 + 10000 = 11031.
    auto fn = [](void *, void *, int column, Lastfall *lc, const Lastfall_Result_Row *row) {
        walked.push_back(lc->head.number * 10 + column + int(row->values[0]));
        return int(lc->head.number != 101);
    };
    // The id joins kind and number, so load case 103 of kind 2 arrives above 200000 and gets the
    // value 10000.
    auto getter = [](int id, int, int, int, Lastfall_Result_Row *row) {
        static double v[1];
        v[0] = id >= 200000 ? 10000 : 0;
        *row = {v, 1, 0, 1};
        return 1;
    };
    // The walk still returns 1 although fn answers 0 for load case 101.
    ASSERT_EQ(ForEach_Lastfall_Of_Einwirkung(&a, 1, &set, fn, getter, nullptr), 1);
    // Grouped by action: 102 and 103 (action Q), then 101, where fn stops.
    EXPECT_EQ(walked, (std::vector<int>{1021, 11031, 1011}));
    EXPECT_EQ(ForEach_Lastfall_Of_Einwirkung(nullptr, 1, &set, fn, getter, nullptr), 0);
    Global_EinwirkungsGruppe = previous;

    Nachweis *check = Create_Nachweis(0, 1, 1, "N", 0, nullptr);
    // A first argument of 1 is enough, even without a check. With 0 the check decides: a single
    // load collective does not count as several results, adding the Extremierung does.
    EXPECT_EQ(Has_Several_Results(1, 0, nullptr), 1);
    EXPECT_EQ(Has_Several_Results(0, 0, nullptr), 0);
    Add_Nachweis_Lastkollektiv(check, Create_Lastkollektiv(0, 1, 1, "LK"));
    EXPECT_EQ(Has_Several_Results(0, 0, check), 0);
    New_Nachweis_Extremierung(check, 2, 1, 1, "E");
    EXPECT_EQ(Has_Several_Results(0, 0, check), 1);
    Free_Nachweis(check);
}

} // namespace
