// Load-case result sets on a hand-built result file: 3 load cases x 6 points x 2 components,
// value (lc, p, c) = 100 lc + 10 p + c + 0.5.
#include "orvoextr/extrem/nwlfres.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/einwirkung/nwmessage.h"

#include "orvoextr/extrem/tests/checkrunfixture.h"
#include "orvoextr/extrem/tests/lfresfixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

class ResultSet : public CheckRunTest {
protected:
    Lastfall_Result_Set set;
    void SetUp() override
    {
        CheckRunTest::SetUp();
        Reset_NW_Message_State();
    }
    void TearDown() override
    {
        Close_Lastfall_Result_Set(&set);
        Reset_NW_Message_State();
        CheckRunTest::TearDown();
    }
    void write(const char *suffix, const std::vector<unsigned char> &b)
    {
        std::ofstream out(KVTComponentFile(suffix), std::ios::binary);
        out.write(reinterpret_cast<const char *>(b.data()), (std::streamsize)b.size());
    }
    std::string erf()
    {
        Reset_NW_Message_State();  // closes the channel files
        return file("nw.erf");
    }
};

TEST_F(ResultSet, IdsSplitIntoKindAndNumber)
{
    write(".LFE", resultFile({100001, 100002, 200007}));
    ASSERT_EQ(Open_Lastfall_Result_Set(".LFE", &set), 1);
    EXPECT_EQ(set.count, 3);
    EXPECT_EQ(set.numbers, (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(set.kinds, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(set.largestRow, 36);  // 3 load cases x stride 12

    Lastfall_Result_Options o;
    const int added[1] = {300009};
    o.added = 1;
    o.addedIds = added;
    ASSERT_EQ(Open_Lastfall_Result_Set_Options(".LFE", &o, &set), 1);
    ASSERT_EQ(set.count, 4);
    EXPECT_EQ(set.numbers[3], 9);
    ASSERT_EQ(Read_Lastfall_Result_Block(2, 0, 6, &set, nullptr), 1);
    Lastfall_Result_Row r;
    ASSERT_EQ(Get_Lastfall_Result_Row(9, 4, &set, 6, 0, &r), 1);
    EXPECT_EQ(r.values[0], 0.0);  // an added load case reads as zero rows
}

TEST_F(ResultSet, BlockKeepsTheWantedComponents)
{
    write(".LFE", resultFile({100001, 100002, 200007}));
    ASSERT_EQ(Open_Lastfall_Result_Set(".LFE", &set), 1);
    // Stored 2, wanted 18: 18 per point, the last 16 zero; points 2..4.
    ASSERT_EQ(Read_Lastfall_Result_Block(18, 2, 3, &set, nullptr), 1);
    Lastfall_Result_Row r;
    ASSERT_EQ(Get_Lastfall_Result_Value(7, 3, 1, &set, 1, 5, &r), 1);
    EXPECT_EQ(r.stride, 18);
    EXPECT_EQ(r.value, 5);
    EXPECT_DOUBLE_EQ(r.values[0], 200 + 30 + 0.5);  // load case index 2, point 3
    EXPECT_DOUBLE_EQ(r.values[1], 231.5);
    for (int c = 2; c < 18; ++c)
        EXPECT_EQ(r.values[c], 0.0) << c;
    ASSERT_EQ(Get_Lastfall_Result_Row(1, 1, &set, 3, 0, &r), 1);
    EXPECT_DOUBLE_EQ(r.values[0], 20.5);  // block point 0 = point 2
    EXPECT_DOUBLE_EQ(r.values[2 * 18 + 1], 41.5);

    // Same component count: stored rows as they are.
    ASSERT_EQ(Read_Lastfall_Result_Block(0, 0, 6, &set, nullptr), 1);
    ASSERT_EQ(Get_Lastfall_Result_Row(2, 2, &set, 6, 0, &r), 1);
    EXPECT_EQ(r.stride, 2);
    EXPECT_DOUBLE_EQ(r.values[5 * 2 + 1], 100 + 50 + 1 + 0.5);

    // start + count = point count is accepted, one more fails; negative arguments fail.
    EXPECT_EQ(Read_Lastfall_Result_Block(2, 4, 2, &set, nullptr), 1);
    EXPECT_EQ(Read_Lastfall_Result_Block(2, 4, 3, &set, nullptr), 0);
    EXPECT_EQ(Read_Lastfall_Result_Block(2, -1, 2, &set, nullptr), 0);
    EXPECT_EQ(Read_Lastfall_Result_Block(-2, 0, 2, &set, nullptr), 0);

    // The row callback sees every row; a 0 fails the read.
    static int calls;
    calls = 0;
    EXPECT_EQ(Read_Lastfall_Result_Block(2, 0, 6, &set, [](int, int, double *) -> int { return ++calls; }), 1);
    EXPECT_EQ(calls, 18);
    EXPECT_EQ(Read_Lastfall_Result_Block(2, 0, 6, &set, [](int, int, double *) { return 0; }), 0);
    EXPECT_TRUE(set.values.empty());
}

TEST_F(ResultSet, MissingFileOpensAndRowRequestsAreFatal)
{
    ASSERT_EQ(Open_Lastfall_Result_Set(".NOPE", &set), 1);
    EXPECT_EQ(set.file, nullptr);
    EXPECT_EQ(Read_Lastfall_Result_Block(2, 0, 6, &set, nullptr), 1);
    Lastfall_Result_Row r;
    r.count = 9;
    EXPECT_EQ(Get_Lastfall_Result_Row(1, 1, &set, 0, 0, &r), 1);  // count 0: zeroed and fine
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.values, nullptr);
    EXPECT_EQ(Get_Lastfall_Result_Row(4, 1, &set, 6, 0, &r), 0);
    EXPECT_EQ(Get_Lastfall_Result_Row(0, 1, &set, 6, 0, &r), 0);
    std::string m = erf();
    EXPECT_NE(m.find("Fehler beim Lesen der Lastfallergebnisse (LF 4) !!!"), std::string::npos) << m;
    EXPECT_NE(m.find("Fehler beim Lesen der Lastfallergebnisse !!!"), std::string::npos) << m;
}

TEST_F(ResultSet, NumberMismatchAbortsInsideACheckRun)
{
    write(".LFE", resultFile({100001, 100002, 200007}));
    ASSERT_EQ(Open_Lastfall_Result_Set(".LFE", &set), 1);
    ASSERT_EQ(Read_Lastfall_Result_Block(2, 0, 6, &set, nullptr), 1);
    Lastfall_Result_Row r;
    EXPECT_EQ(Get_Lastfall_Result_Row(3, 2, &set, 6, 0, &r), 0);  // position 2 holds load case 2
    EXPECT_EQ(Get_Lastfall_Result_Row(7, 4, &set, 6, 0, &r), 0);  // outside the set
    EXPECT_EQ(Get_Lastfall_Result_Value(7, 3, 6, &set, 1, 0, &r), 0);  // outside the block
    {
        CheckRunScope scope;
        EXPECT_THROW(Get_Lastfall_Result_Row(3, 2, &set, 6, 0, &r), CheckRunAbort);
    }
    EXPECT_NE(erf().find("(LF 3)"), std::string::npos);
}

TEST_F(ResultSet, DamagedHeadersCloseTheSet)
{
    std::vector<unsigned char> good = resultFile({100001, 100002, 200007});
    struct Case { int word; int32_t v; };
    // negative counts, a stride below points x components, a count beyond the file, an offset
    // beyond the file
    for (Case c : {Case{0, -1}, Case{2, -6}, Case{3, -1}, Case{4, 11}, Case{0, 0x7fffffff},
                   Case{2, 0x10000000}, Case{5, 1000000}}) {
        std::vector<unsigned char> b = good;
        for (int k = 0; k < 4; ++k)
            b[(size_t)c.word * 4 + k] = (unsigned char)((uint32_t)c.v >> (8 * k));
        if (c.word == 2)  // keep the stride consistent with the point count
            for (int k = 0; k < 4; ++k)
                b[16 + k] = (unsigned char)((uint32_t)(c.v > 0 ? 2LL * c.v : 12) >> (8 * k));
        write(".LFE", b);
        EXPECT_EQ(Open_Lastfall_Result_Set(".LFE", &set), 0) << c.word << " " << c.v;
        EXPECT_EQ(set.file, nullptr);
        EXPECT_EQ(set.count, 0);
    }
    good.resize(good.size() - 1);  // the last value cut
    write(".LFE", good);
    EXPECT_EQ(Open_Lastfall_Result_Set(".LFE", &set), 0);
}

} // namespace
