// Files of a check run: the point-system file read back by the point-system reader, load-case
// result files filled entry by entry, the load-collective enumeration and its placeholders, and
// the record and selection helpers.
#include "orvoextr/extrem/nwfiles.h"

#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwrun.h"
#include "orvoextr/extrem/tests/checkrunfixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Each test gets its own empty check group, built by the member initializer before SetUp runs. The
// callback table and the point system are global state, so they are reset around each test;
// otherwise one test's hooks or points would reach the next.
class RunFiles : public CheckRunTest {
protected:
    void SetUp() override
    {
        CheckRunTest::SetUp();
        Clear_APP_Callbacks();
    }
    void TearDown() override
    {
        Free_Point_System();
        Clear_APP_Callbacks();
        Free_NachweisGruppe(group);
        CheckRunTest::TearDown();
    }
    // Reads a run file as 32-bit words in host byte order. The division drops up to three trailing
    // bytes, so tests that care about the exact length compare file(name).size() instead.
    std::vector<int32_t> words(const char *name)
    {
        std::string b = file(name);
        std::vector<int32_t> w(b.size() / 4);
        std::memcpy(w.data(), b.data(), w.size() * 4);
        return w;
    }
    NachweisGruppe *group = Create_NachweisGruppe_Empty();
};

// Three member points on member 4 (numbers -4, 4, -4) at s = 0, 1.5, 3 with a second value 10 i;
// print numbers 20, 10 and the export number 7 of point 2.
int rowPoint(int i, int *member, double *values, void *)
{
    *member = i == 1 ? 4 : -4;
    values[0] = 1.5 * i;
    values[1] = 10.0 * i;
    return 1;
}
int rowPair(int i, int *point, int *output, void *)
{
    // The third pair carries APP_POINT_BIT28, which makes its number an export number: point 2 is
    // later found through Get_Point_Export_Index as plain 7, without the bit.
    const int pairs[3][2] = {{0, 20}, {1, 10}, {2, APP_POINT_BIT28 | 7}};
    *point = pairs[i][0];
    *output = pairs[i][1];
    return 1;
}

TEST_F(RunFiles, PointSystemFileReadsBack)
{
    APP_Point_Rows p;
    p.memberTableSize = 2;
    p.points = 3;
    p.values = 2;
    p.assignments = 3;
    p.point = rowPoint;
    p.pair = rowPair;
    ASSERT_EQ(Write_Point_System_File("sys3.xtr", p), 1);
    Set_Point_Shape(2, 1);
    Set_Knoten_Shape(5, 2);
    FILE *fp = KVTOpenComponentFile("sys3.xtr", "rb");
    ASSERT_NE(fp, nullptr);
    ASSERT_EQ(Read_Point_System(fp), 1);
    fclose(fp);
    ASSERT_EQ(Get_Point_Count(), 3);
    // The block starts at 0 and spans all three points, so the indexes below are the same as those
    // given to rowPoint.
    Set_Point_Block(0, 3);
    EXPECT_EQ(Get_Point_Signed_Number(1), 4);
    // Point 2 was written as 1.5 * 2 = 3 and 10 * 2 = 20. The doubles come back as floats, and
    // both numbers are exact in float, so comparing for equality works.
    EXPECT_EQ(Get_Point_Values(2)[0], 3.0f);
    EXPECT_EQ(Get_Point_Values(2)[1], 20.0f);
    EXPECT_EQ(Get_Point_Output_Index(0), 20);
    EXPECT_EQ(Get_Point_Export_Index(2), 7);
    EXPECT_EQ(Get_Knoten_Count(), 0);

    // Without points: the four head words and the assignment count.
    p.points = 0;
    ASSERT_EQ(Write_Point_System_File("sys4.xtr", p), 1);
    // The assignment count 3 is still written, but no pairs follow it, although the pair callback
    // is set.
    EXPECT_EQ(words("sys4.xtr"), (std::vector<int32_t>{2, 0, 0, 0, 3}));

    // A failing point callback: 0.
    p.points = 3;
    // Succeeds for point 0 and fails at point 1, so the writer has to give up in the middle of the
    // points, not at the first call.
    p.point = [](int i, int *, double *, void *) { return int(i < 1); };
    EXPECT_EQ(Write_Point_System_File("sys5.xtr", p), 0);
}

TEST_F(RunFiles, PointSystemFileWithExtraBlocks)
{
    APP_Point_Rows_Ext x;
    x.extraFlag = 1;
    x.rows.memberTableSize = 1;
    x.rows.points = 1;
    x.rows.values = 1;
    x.rows.assignments = 1;
    x.rows.point = rowPoint;
    x.rows.pair = rowPair;
    x.assignments2 = 1;
    x.pair2 = [](int, int *point, int *output, void *) {
        *point = 0;
        *output = 99;
        return 1;
    };
    x.block = [](int, int *count, const unsigned char **bytes, void *) {
        // Static because only a pointer is handed out, and the bytes must still exist after the
        // callback has returned.
        static const unsigned char b[4] = {1, 2, 3, 4};
        *count = 4;
        *bytes = b;
        return 1;
    };
    ASSERT_EQ(Write_Point_System_File_Ext("sys1.xtr", x), 1);
    // The first word is the table size 1 with bit 28 added. The bytes 1, 2, 3, 4 follow their
    // length 4 and read as 0x04030201 on a little-endian host. Both assignment lists share one
    // count, 1 + 1 = 2, with the pair (0, 20) from rowPair before (0, 99) from pair2.
    EXPECT_EQ(words("sys1.xtr"), (std::vector<int32_t>{0x10000001, 1, 1, 0, 0, -4, 0, 4, 0x04030201, 2, 0, 20, 0, 99}));
}

// Three entries of two points with two components: value 100 k + 10 p + c; ids 100001 + k.
const double *entryBlock(int k, int p, void *)
{
    // One buffer serves all calls, so a returned block is valid only until the next call. For k =
    // 2, p = 1 it holds 210 and 211.
    static double v[2];
    v[0] = 100.0 * k + 10.0 * p;
    v[1] = v[0] + 1;
    return v;
}

APP_Result_File resultFileDescriptor()
{
    APP_Result_File f;
    f.entries = 3;
    f.points = 2;
    f.components = 2;
    f.id = [](int k, void *) { return 100001 + k; };
    f.block = entryBlock;
    return f;
}

TEST_F(RunFiles, MatrixResultFileEntryByEntry)
{
    APP_Result_File f = resultFileDescriptor();
    FILE *fp = Create_Matrix_Result_File(".LKE", f);
    ASSERT_NE(fp, nullptr);
    // The file is read through a second handle while fp is still open; without the flush the head
    // could still sit in the stream buffer.
    fflush(fp);
    EXPECT_EQ(file(".LKE").size(), 36u);
    // 36 bytes are six head words and three entry numbers of 4 bytes each. An entry number stays
    // -1 until its entry is written.
    EXPECT_EQ(words(".LKE"), (std::vector<int32_t>{0, 0, 2, 2, 4, 36, -1, -1, -1}));
    // Entries may be written in any order: the last one goes first here, then entry 0.
    ASSERT_EQ(Write_Matrix_Result_Entry(fp, 2, f), 1);
    ASSERT_EQ(Put_Matrix_Result_Entry(fp, 0, f), 1);
    EXPECT_EQ(Write_Matrix_Result_Entry(fp, 3, f), 0);  // k = n
    APP_Result_File other = f;
    other.components = 3;
    EXPECT_EQ(Write_Matrix_Result_Entry(fp, 1, other), 0);  // another shape
    ASSERT_EQ(Close_Result_File(fp), 1);
    std::vector<int32_t> w = words(".LKE");
    // Both refused writes left entry 1 at -1. The first word is 3 although two entries were
    // written, so it does not count the written ones.
    EXPECT_EQ(std::vector<int32_t>(w.begin(), w.begin() + 9), (std::vector<int32_t>{3, 0, 2, 2, 4, 36, 100001, -1, 100003}));

    // Read back as a load-case result set: entry 2, point 1 = 211, entry 1 never written = 0.
    Lastfall_Result_Set set;
    ASSERT_EQ(Open_Lastfall_Result_Set(".LKE", &set), 1);
    ASSERT_EQ(Read_Lastfall_Result_Block(2, 0, 2, &set, nullptr), 1);
    Lastfall_Result_Row row;
    // The second argument counts entries from 1, so 3 means entry 2; its point 1 gives 100 * 2 +
    // 10 * 1 = 210 in component 0.
    ASSERT_EQ(Get_Lastfall_Result_Value(3, 3, 1, &set, 1, 0, &row), 1);
    EXPECT_EQ(row.values[0], 210.0);
    EXPECT_EQ(row.values[1], 211.0);
    Close_Lastfall_Result_Set(&set);

    // The whole file at once.
    ASSERT_EQ(Write_Matrix_Result_File(".LFE", f), 1);
    w = words(".LFE");
    EXPECT_EQ(std::vector<int32_t>(w.begin(), w.begin() + 9), (std::vector<int32_t>{3, 0, 2, 2, 4, 36, 100001, 100002, 100003}));
    EXPECT_EQ(file(".LFE").size(), 36u + 3 * 2 * 2 * 8);
}

TEST_F(RunFiles, LoadCollectiveEnumerationAndPlaceholders)
{
    // Check 1 (type 5): collectives 11, 12 and a group with generated 13; check 2 inactive with
    // 21; check 3 (type 6) with 31.
    Nachweis *n1 = New_NachweisGruppe_Nachweis(group, 0, 1, 1, "A", 5, nullptr);
    Nachweis *n2 = New_NachweisGruppe_Nachweis(group, NACHWEIS_INAKTIV, 2, 2, "B", 5, nullptr);
    Nachweis *n3 = New_NachweisGruppe_Nachweis(group, 0, 3, 3, "C", 6, nullptr);
    for (int k : {11, 12})
        Add_Nachweis_Lastkollektiv(n1, Create_Lastkollektiv(0, k, k, "LK"));
    Add_Nachweis_Lastkollektiv(n2, Create_Lastkollektiv(0, 21, 21, "LK"));
    Add_Nachweis_Lastkollektiv(n3, Create_Lastkollektiv(0, 31, 31, "LK"));
    // Static because a lambda used as a plain function pointer cannot capture locals; the get hook
    // below needs access to it.
    static Lastkollektiv *generated;
    generated = Create_Lastkollektiv(0, 13, 13, "gen");
    static Type_Ops ops{};
    ops.count = [](LastkollektivGruppe *, const Type_Ops *) { return 1; };
    ops.get = [](LastkollektivGruppe *, int, const Type_Ops *) { return generated; };
    LastkollektivGruppe *g = Create_LastkollektivGruppe(0, 1, 1, "G", 0, nullptr);
    Replace_LastkollektivGruppe_Ops(g, &ops);
    Add_Nachweis_LastkollektivGruppe(n1, g);

    // Counts 11, 12, the generated 13 and 31; the inactive check's 21 is left out.
    EXPECT_EQ(Count_Active_Lastkollektive(group, nullptr), 4);
    EXPECT_EQ(Count_Active_Lastkollektive(group, [](int type) { return int(type == 6); }), 1);
    // A check's own collectives come before those of its groups, and numbering runs on across
    // checks: 11, 12, 13, 31 have the indexes 0 to 3.
    EXPECT_EQ(IndexOf_Active_Lastkollektiv(group, nullptr, generated), 2);
    EXPECT_EQ(IndexOf_Active_Lastkollektiv(group, nullptr, Get_Nachweis_Lastkollektiv(n3, 0)), 3);
    EXPECT_EQ(IndexOf_Active_Lastkollektiv(group, nullptr, Get_Nachweis_Lastkollektiv(n2, 0)), -1);

    // Two channels: the component values and a second descriptor with one component.
    APP_Result_File values = resultFileDescriptor(), second = resultFileDescriptor();
    // One entry for each of the four active collectives, instead of the descriptor's usual three.
    values.entries = second.entries = 4;
    second.components = 1;
    APP_Result_Channels ch;
    ch.count = 2;
    ch.files[0] = &values;
    ch.files[1] = &second;
    static std::vector<int> visited;
    // The static vector outlives the test body, so a repeated run in the same process would
    // otherwise add to the old numbers.
    visited.clear();
    ch.collective = [](Lastkollektiv *lk, void *) {
        visited.push_back(lk->head.number);
        return 1;
    };
    const char *names[2] = {".LK1", ".LK2"};
    ASSERT_EQ(Write_Lastkollektiv_Result_Files(names, ch, group, nullptr), 1);
    // The hook runs once per collective, not once per channel, and in enumeration order.
    EXPECT_EQ(visited, (std::vector<int>{11, 12, 13, 31}));
    EXPECT_EQ(words(".LK2")[0], 4);
    // 24 head bytes, four entry numbers of 4 bytes, then four entries of two points with one
    // double each: 104 bytes.
    EXPECT_EQ(file(".LK2").size(), 24u + 16u + 4 * 2 * 8);
    ch.collective = nullptr;
    EXPECT_EQ(Write_Lastkollektiv_Result_Files(names, ch, group, nullptr), 0);

    Get_APP_Callbacks().textKey = [](Lastkollektiv *lk) { return lk->head.number * 2; };
    FILE *fp = tmpfile();
    ASSERT_EQ(Write_Lastkollektiv_Text_Placeholders(fp, group), 1);
    rewind(fp);
    char text[400] = {};
    EXPECT_GT(fread(text, 1, sizeof text - 1, fp), 0u);
    fclose(fp);
    // The key is twice the collective number, padded to ten digits: 11 gives 22 and 12 gives 24.
    // The 59 characters cover the first placeholder and the opening line of the second.
    EXPECT_EQ(std::string(text).substr(0, 59), "#{0000000022\n0 0 0 0 0 0 0 0 0\n0\n#}0000000022\n#{0000000024\n");
    EXPECT_NE(std::string(text).find("#}0000000062\n"), std::string::npos);
    // The generated collective was never added to a check, so the test frees it. The hook table is
    // detached first, because get would still return the freed object when TearDown releases the
    // group.
    g->ops = nullptr;
    Free_Lastkollektiv(generated);
}

TEST_F(RunFiles, RecordsSelectionsAndLists)
{
    APP_Point_Record_A a;
    // Filling the record with non-zero bytes first shows that the zeros checked below were written
    // by the fill function.
    std::memset(&a, 0x7f, sizeof a);
    const int values[3] = {1, 2, 3};
    // The integer list is null despite its count of 5; the call still succeeds and leaves those
    // fields 0.
    ASSERT_EQ(Fill_Point_Record_A(&a, values, 3, nullptr, 5, "Auflager", 8), 1);
    EXPECT_EQ(a.values[2], 3);
    EXPECT_EQ(a.values[3], 0);
    EXPECT_EQ(a.ints[0], 0);
    EXPECT_EQ(std::string(a.text, 8), "Auflager");
    EXPECT_EQ(a.text[8], 0);
    APP_Point_Record_B b;
    std::vector<int> many(300, 9);
    ASSERT_EQ(Fill_Point_Record_B(&b, many.data(), 300, many.data(), 300, nullptr, 0), 1);
    EXPECT_EQ(b.values[9], 9);
    EXPECT_EQ(b.ints[229], 9);
    EXPECT_EQ(Fill_Point_Record_A(nullptr, values, 3, nullptr, 0, nullptr, 0), 0);

    static double data[6] = {0, 1, 2, 3, 4, 5};
    auto fill = [](void *, int, int, Result_Values *v) {
        *v = {data, 3, 2, 2};
        return 1;
    };
    Result_Values v;
    // Row 2 of the three rows starts at 2 * 2 = 4 in data, and the result is narrowed to that
    // single row.
    ASSERT_EQ(Select_Result_Values_Row(fill, nullptr, 0, 2, 0, &v), 1);
    EXPECT_EQ(v.values[0], 4.0);
    EXPECT_EQ(v.rows, 1);
    EXPECT_EQ(Select_Result_Values_Row(fill, nullptr, 0, 3, 0, &v), 0);
    // A row past the end also clears the pointer, so no values of the earlier call remain in v.
    EXPECT_EQ(v.values, nullptr);
    EXPECT_EQ(Select_Result_Values_Row(nullptr, nullptr, 0, 0, 0, &v), 0);

    APP_Number_List list;
    ASSERT_EQ(Init_Number_List(3, &list), 1);
    EXPECT_EQ(std::vector<int>(list.numbers, list.numbers + 3), (std::vector<int>{1, 2, 3}));
    Free_Number_List(&list);
    EXPECT_EQ(list.count, 0);
    APP_Result_Selection s;
    ASSERT_EQ(Init_Result_Selection(2, 3, &s), 1);
    EXPECT_EQ(s.flags[1], 0);
    // The numbers count from 1 and the indexes from 0, so the third position holds 3 and 2.
    EXPECT_EQ(s.numbers[2], 3);
    EXPECT_EQ(s.indexes[2], 2);
    Free_Result_Selection(&s);
}

} // namespace
