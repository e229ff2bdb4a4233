// The point system of a check kind: file reader, blocks, output numbers, ranks and the
// nearest-point searches, on a hand-built point-system file.
#include "orvoextr/extrem/nwpktsys.h"

#include "orvoextr/extrem/tests/pktsysfixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// Loads a point system from a hand-built file or through callbacks and checks what the query
// functions report about it. The loaded system, its block and its ranks are shared state: a read
// or build fills them, the Get_, Count_ and Find_ functions only look at them, and TearDown frees
// them. SetUp sets the shapes of point and node rows before any file is read. Point queries count
// from the start of the selected block, which is why a test that narrows the block sees other
// points under the same index.
class PointSystem : public ::testing::Test {
protected:
    void SetUp() override { Set_Point_Shape(1, 1); Set_Knoten_Shape(5, 2); }
    void TearDown() override { Free_Point_System(); }
};

TEST_F(PointSystem, BlockSelectionCutsToTheTotal)
{
    PointSysFile f;
    f.members.clear();
    for (int i = 0; i < 100; ++i)
        f.members.push_back({1, {float(i)}});
    f.memberPairs.clear();
    f.nodes.clear();
    // The assignment pairs refer to points and nodes, so they are removed along with them.
    f.nodePairs.clear();
    ASSERT_EQ(Read_Point_System(f.open()), 1);
    struct Case { int start, count, wantStart, wantCount; };
    // The wanted range is intersected with 0..99: -5 with 10 covers -5..4 and leaves 5 points from
    // 0, while 120 is pulled back to the total of 100. A negative count, or a range wholly before
    // 0, gives an empty block.
    for (Case c : {Case{-5, 10, 0, 5}, Case{95, 10, 95, 5}, Case{100, 10, 100, 0},
                   Case{120, 0, 100, 0}, Case{10, -3, 10, 0}, Case{-20, 10, 0, 0}, Case{3, 4, 3, 4}}) {
        Set_Point_Block(c.start, c.count);
        EXPECT_EQ(Get_Point_Block_Start(), c.wantStart) << c.start << "," << c.count;
        EXPECT_EQ(Get_Point_Block_Count(), c.wantCount) << c.start << "," << c.count;
    }
    Set_Point_Block(95, 10);
    // The index counts within the block, the number over the whole system from 1: index 0 is point
    // 95 and has number 96.
    EXPECT_EQ(Get_Point_Number(0), 96);
    EXPECT_EQ(Get_Point_Number(4), 100);
    ASSERT_NE(Get_Point_Values(4), nullptr);
    EXPECT_FLOAT_EQ(Get_Point_Values(4)[0], 99.0f);
    // The block holds 5 points, so index 5 is the first one outside. Each query has its own
    // failure value: null, -1 or 0.
    EXPECT_EQ(Get_Point_Values(5), nullptr);
    EXPECT_EQ(Get_Point_Values(-1), nullptr);
    EXPECT_EQ(Get_Point_Output_Index(5), -1);
    EXPECT_EQ(Get_Point_Node(5, nullptr, nullptr), 0);
}

TEST_F(PointSystem, FixtureFileGivesNumbersOutputsAndRanks)
{
    PointSysFile f;
    ASSERT_EQ(Read_Point_System(f.open()), 1);
    ASSERT_EQ(Get_Point_Count(), 6);
    ASSERT_EQ(Get_Knoten_Count(), 2);
    int member = 0;
    float *row = nullptr;
    ASSERT_EQ(Get_Point_Node(3, &member, &row), 1);
    EXPECT_EQ(member, 1);
    EXPECT_FLOAT_EQ(row[0], 3.0f);
    // The row pointer is optional; null is accepted when only the member is wanted.
    ASSERT_EQ(Get_Point_Node(5, &member, nullptr), 1);
    EXPECT_EQ(member, 2);
    // The sign is kept here, while Get_Point_Node gives the plain member number.
    EXPECT_EQ(Get_Point_Signed_Number(0), -1);
    EXPECT_EQ(Get_Point_Signed_Number(1), 1);

    // Pairs: (0,30) (1,10) (2,20) (3,40) print; (1,bit28|7) (4,bit28|5) export.
    const int print[6] = {30, 10, 20, 40, -1, -1};
    // Bit 28 only marks a pair as export and is not part of the number returned. Point 1 occurs in
    // both lists and so has print number 10 and export number 7.
    const int exported[6] = {-1, 7, -1, -1, 5, -1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Get_Point_Output_Index(i), print[i]) << i;
        EXPECT_EQ(Get_Point_Export_Index(i), exported[i]) << i;
    }
    EXPECT_EQ(Count_Printed_Points(), 4);
    EXPECT_EQ(Count_Exported_Points(), 2);
    EXPECT_EQ(Count_Printed_Knoten(), 1);
    EXPECT_EQ(Count_Exported_Knoten(), 1);
    EXPECT_EQ(Get_Knoten_Output_Index(0), 3);
    EXPECT_EQ(Get_Knoten_Export_Index(1), 9);
    int node = 0;
    ASSERT_EQ(Get_Knoten_Node(1, &node, &row), 1);
    EXPECT_EQ(node, 12);
    EXPECT_FLOAT_EQ(row[0], 4.5f);

    // Ranks: print/member 10,20,30,40 -> 1..4; print/node 3 -> 5; export/member 5,7 -> 6,7;
    // export/node 9 -> 8.
    Build_Print_Ranks();
    Build_Export_Ranks();
    // Ranks follow the ascending output number, not the point order: point 0 prints as 30 and is
    // third, point 1 prints as 10 and is first. Export ranks go on after the five print ranks, so
    // point 4 with number 5 gets 6.
    const int printRank[6] = {3, 1, 2, 4, -1, -1};
    const int exportRank[6] = {-1, 7, -1, -1, 6, -1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Get_Point_Output_Rank(i), printRank[i]) << i;
        EXPECT_EQ(Get_Point_Export_Rank(i), exportRank[i]) << i;
    }
    EXPECT_EQ(Get_Knoten_Output_Rank(0), 5);
    EXPECT_EQ(Get_Knoten_Output_Rank(1), -1);
    EXPECT_EQ(Get_Knoten_Export_Rank(1), 8);
    int n = 0;
    // Leads back from rank to output number; the entry for rank 1 is map[0] = 10.
    const int *map = Get_Output_Rank_Map(0, 0, &n);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(std::vector<int>(map, map + n), (std::vector<int>{10, 20, 30, 40}));
}

TEST_F(PointSystem, NearestPointSearches)
{
    PointSysFile f;
    ASSERT_EQ(Read_Point_System(f.open()), 1);
    float at;
    at = 1.4f;  // member 1 printed points at 0,1,2,3
    EXPECT_EQ(Find_Point_Printed(1, &at), 1);
    at = 1.5f;  // tie between 1 and 2: the first wins
    EXPECT_EQ(Find_Point_Printed(1, &at), 1);
    at = 3.0f;  // member 2 points 4 (export only, s 4) and 5 (neither)
    // Point 3 lies exactly at 3.0 but belongs to member 1, and a search stays within its member.
    // Member 2 has no printed point, hence -1.
    EXPECT_EQ(Find_Point_Printed(2, &at), -1);
    EXPECT_EQ(Find_Point_Exported(2, &at), 4);
    EXPECT_EQ(Find_Point_Any(2, &at), 4);
    at = 2.9f;
    // Point 1 is the only exported point of member 1, so it wins although point 3 is much closer
    // to 2.9.
    EXPECT_EQ(Find_Point_Exported(1, &at), 1);
    EXPECT_EQ(Find_Point_Any(1, &at), 3);
    EXPECT_EQ(Find_Point_Any(7, &at), -1);
    // Nodes are searched by number and answered by index: 11 is index 0, 12 is index 1. Node 12 is
    // exported but not printed, so the print search misses it.
    EXPECT_EQ(Find_Knoten_Printed(11), 0);
    EXPECT_EQ(Find_Knoten_Printed(12), -1);
    EXPECT_EQ(Find_Knoten_Exported(12), 1);
    EXPECT_EQ(Find_Knoten_Any(12), 1);
}

TEST_F(PointSystem, NoMemberPointsMeansNoMemberAssignmentList)
{
    PointSysFile f;
    f.members.clear();
    f.memberPairs.clear();
    ASSERT_EQ(Read_Point_System(f.open()), 1);
    EXPECT_EQ(Get_Point_Count(), 0);
    EXPECT_EQ(Get_Knoten_Count(), 2);
    // The node data must still be found behind the empty member part; a reader that lost its place
    // there would not get output number 3.
    EXPECT_EQ(Get_Knoten_Output_Index(0), 3);
}

TEST_F(PointSystem, ExtraBlocksAreKeptPerPoint)
{
    PointSysFile f;
    f.extra = true;
    ASSERT_EQ(Read_Point_System(f.open()), 1);
    ASSERT_EQ(Get_Point_Extra_Size(2), 3);
    EXPECT_EQ(static_cast<unsigned char *>(Get_Point_Extra(2))[2], 2 + 2);
    // Extra data is optional per point: point 2 has 3 bytes, point 0 has none and gives null.
    EXPECT_EQ(Get_Point_Extra(0), nullptr);
    EXPECT_EQ(Get_Knoten_Extra_Size(1), 3);
}

TEST_F(PointSystem, DamagedFilesAreShortReads)
{
    PointSysFile f;
    std::vector<unsigned char> full = f.bytes();
    // Every cut of the file fails, none crashes.
    for (size_t cut : {size_t(0), size_t(3), size_t(12), size_t(30), full.size() - 1}) {
        // The last cut drops a single byte, so even a file complete but for its final value must
        // fail.
        std::vector<unsigned char> part(full.begin(), full.begin() + (long)cut);
        EXPECT_EQ(Read_Point_System(PointSysFile::openBytes(part)), 0) << cut;
    }
    // A count the file cannot hold (an allocation of 2^31 rows) is refused before allocating.
    std::vector<unsigned char> huge = full;
    // Bytes 4..7 hold a little-endian 32-bit count, which becomes 0x7fffffff, the largest positive
    // value.
    huge.at(4) = 0xff; huge.at(5) = 0xff; huge.at(6) = 0xff; huge.at(7) = 0x7f;
    EXPECT_EQ(Read_Point_System(PointSysFile::openBytes(huge)), 0);
    PointSysFile g;
    g.pairCountOverride = 1000000;  // an assignment count beyond the file
    EXPECT_EQ(Read_Point_System(g.open()), 0);
}

// Build_Point_System with callbacks gives the state of the file.
int memberCb(int i, int *number, int *flags, float *values, void *)
{
    // Same signs as in the fixture file. The callback delivers number and sign apart: flag 1 for a
    // positive entry, 0 for a negative one, from which the build has to restore -1, 1, 1, -1, -2,
    // -2.
    static const int signedNo[6] = {-1, 1, 1, -1, -2, -2};
    *number = std::abs(signedNo[i]);
    *flags = signedNo[i] > 0;
    values[0] = float(i);
    return 1;
}
int nodeCb(int i, int *number, int *, float *values, void *)
{
    *number = 11 + i;
    values[0] = 3.5f + i;
    return 1;
}
int memberPrintCb(int k, int *out, int *point, void *)
{
    // Each pair is point first, then output number, the reverse of the order of the callback's
    // parameters.
    static const int p[4][2] = {{0, 30}, {1, 10}, {2, 20}, {3, 40}};
    *point = p[k][0];
    *out = p[k][1];
    return 1;
}
int memberExportCb(int k, int *out, int *point, void *)
{
    // Plain numbers without bit 28: here the separate callback tells export from print.
    static const int p[2][2] = {{1, 7}, {4, 5}};
    *point = p[k][0];
    *out = p[k][1];
    return 1;
}
int nodePrintCb(int, int *out, int *point, void *) { *point = 0; *out = 3; return 1; }
int nodeExportCb(int, int *out, int *point, void *) { *point = 1; *out = 9; return 1; }

TEST_F(PointSystem, BuildGivesTheStateOfTheFile)
{
    APP_PointSystem_Description d;
    d.memberTableSize = 2;
    d.memberCount = 6;
    d.memberPrintCount = 4;
    d.memberExportCount = 2;
    d.nodeTableSize = 2;
    d.nodeCount = 2;
    d.nodePrintCount = 1;
    d.nodeExportCount = 1;
    d.memberPoint = memberCb;
    d.nodePoint = nodeCb;
    d.memberPrint = memberPrintCb;
    d.memberExport = memberExportCb;
    d.nodePrint = nodePrintCb;
    d.nodeExport = nodeExportCb;
    // Flattens four numbers per point and two per node into one list of 28, so that two systems
    // can be compared in one step. The point values are whole numbers, so the cast to int loses
    // nothing.
    auto state = [] {
        std::vector<int> v;
        for (int i = 0; i < 6; ++i)
            v.insert(v.end(), {Get_Point_Signed_Number(i), Get_Point_Output_Index(i),
                               Get_Point_Export_Index(i), int(Get_Point_Values(i)[0])});
        for (int i = 0; i < 2; ++i)
            v.insert(v.end(), {Get_Knoten_Output_Index(i), Get_Knoten_Export_Index(i)});
        return v;
    };
    ASSERT_EQ(Build_Point_System(&d), 1);
    // Copied before the system is freed, because the file read below fills the same shared state.
    std::vector<int> built = state();
    Free_Point_System();
    PointSysFile f;
    ASSERT_EQ(Read_Point_System(f.open()), 1);
    EXPECT_EQ(built, state());

    // The export count is still 2, so the build needs this callback and has to fail.
    d.memberExport = nullptr;  // a missing callback stops the build
    EXPECT_EQ(Build_Point_System(&d), 0);
}

} // namespace
