// Dump rows, post-view heads and file names of a check run.
#include "orvoextr/extrem/nwdump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Runs a writer into a temporary stream and returns what it wrote.
template <class F>
std::string written(F f)
{
    FILE *fp = tmpfile();
    f(fp);
    // Output has to be flushed or repositioned before the same stream may be read.
    fflush(fp);
    std::string s;
    rewind(fp);
    // An int keeps EOF apart from every byte value, and the heads tested below do contain bytes
    // above 127.
    int c;
    while ((c = fgetc(fp)) != EOF)
        s += (char)c;
    fclose(fp);
    return s;
}

// The dump settings are process-wide; resetting them after each test keeps the flags of one test
// from shaping the rows of the next.
class Dump : public ::testing::Test {
protected:
    void TearDown() override { Reset_Dump_Settings(); }
};

TEST_F(Dump, LeadingNumbersFollowTheFlagWord)
{
    // The first item picks v[1] = 2.5; the second has index -1, thus no value, and appears as a
    // bare 0.
    const APP_DumpItem items[2] = {{0, 1}, {0, -1}};
    const double v[2] = {0.0, 2.5};
    Set_Dump_Flags(0);
    EXPECT_EQ(written([&](FILE *fp) { Write_Dump_Row(fp, 4, 9, items, 2, v); }), " 2.50000e+00 0\n");
    // Flags 6 put the numbers 4 and 9 on a line of their own. Flags 7 also write the item count 2
    // in front, and DUMP_NO_BREAKS keeps everything on one line.
    Set_Dump_Flags(6);
    EXPECT_EQ(written([&](FILE *fp) { Write_Dump_Row(fp, 4, 9, items, 2, v); }),
              " 4 9\n 2.50000e+00 0\n");
    Set_Dump_Flags(7 | DUMP_NO_BREAKS);
    EXPECT_EQ(written([&](FILE *fp) { Write_Dump_Row(fp, 4, 9, items, 2, v); }),
              " 2 4 9 2.50000e+00 0\n");
}

TEST_F(Dump, ValuesAreClampedAndSmallOnesWrittenAsZero)
{
    const APP_DumpItem items[4] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    // 2e35 is cut to 1e30 and -3e31 to -1e30, keeping its sign; 1e-31 becomes 0, and -1.25 passes
    // unchanged.
    const double v[4] = {2e35, 1e-31, -3e31, -1.25};
    Set_Dump_Flags(0);
    EXPECT_EQ(written([&](FILE *fp) { Write_Dump_Row(fp, 1, 0, items, 4, v); }),
              " 1.00000e+30 0.00000e+00 -1.00000e+30 -1.25000e+00\n");
}

TEST_F(Dump, RowsBreakAfterEveryTenthValue)
{
    std::vector<APP_DumpItem> items;
    std::vector<double> a(25), b(25);
    for (int k = 0; k < 25; ++k) {
        // Even items read from a and odd ones from b, whose values are negative, so the sign in
        // the output tells which array was used.
        items.push_back({k % 2, k});
        a[k] = k;
        b[k] = -k;
    }
    Set_Dump_Flags(0);
    std::string s = written([&](FILE *fp) {
        Write_Dump_Row_Pair(fp, 1, 0, items.data(), 25, a.data(), b.data());
    });
    std::vector<int> perLine;
    size_t from = 0;
    for (size_t nl; (nl = s.find('\n', from)) != std::string::npos; from = nl + 1) {
        std::string line = s.substr(from, nl - from);
        int n = 0;
        // Each value is printed in exponent form with exactly one 'e', so counting that letter
        // counts the values of a line.
        for (char c : line)
            n += c == 'e';
        perLine.push_back(n);
    }
    EXPECT_EQ(perLine, (std::vector<int>{10, 10, 5}));
    EXPECT_EQ(s.substr(0, 24), " 0.00000e+00 -1.00000e+0");  // a[0], then b[1]

    // Items without value do not count toward the ten; bit 20 keeps the row on one line.
    items[3].index = -1;
    // Eleven items with one lacking a value leave ten values: one full line, ended by a single
    // newline.
    std::string t = written([&](FILE *fp) {
        Write_Dump_Row_Pair(fp, 1, 0, items.data(), 11, a.data(), b.data());
    });
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 1);
    EXPECT_EQ(t.back(), '\n');
    Set_Dump_Flags(DUMP_NO_BREAKS);
    std::string u = written([&](FILE *fp) {
        Write_Dump_Row_Pair(fp, 1, 0, items.data(), 25, a.data(), b.data());
    });
    EXPECT_EQ(std::count(u.begin(), u.end(), '\n'), 1);
    // Write_Dump_Values breaks whatever the flags.
    for (auto &it : items)
        it = {2, 0};
    // DUMP_NO_BREAKS is still set from above, yet 25 items give lines of 10, 10 and 5.
    std::string w = written([&](FILE *fp) { Write_Dump_Values(fp, items.data(), 25, 1, a.data(), 1, b.data()); });
    EXPECT_EQ(std::count(w.begin(), w.end(), '\n'), 3);
}

TEST_F(Dump, MultiRowPicksArraysByKind)
{
    const double v1[6] = {1, 2, 3, 4, 5, 6};
    const double v2[6] = {10, 20, 30, 40, 50, 60};
    // kind 2 index 1 stride 2: v1[2] = 3; kind 3 index 1 stride 3: v2[3] = 40;
    // kind 9 component 1, point 2, stride 2: v1[1 + 2 * (2 - 1)] = v1[3] = 4; kind 7: 0.
    const APP_DumpItem items[4] = {{2, 1}, {3, 1}, {9, (1 << 16) | 2}, {7, 0}};
    Set_Dump_Flags(0);
    // Kind 9 packs the component into the upper 16 bits of the index and the point, counted from
    // 1, into the lower ones. No item here needs the two null arrays.
    EXPECT_EQ(written([&](FILE *fp) {
                  Write_Dump_Row_Multi(fp, 1, 0, items, 4, 2, v1, 3, v2, 1, nullptr, 1, nullptr);
              }),
              " 3.00000e+00 4.00000e+01 4.00000e+00 0.00000e+00\n");
}

TEST_F(Dump, HeadAndDefaultTitles)
{
    KVTExportHead x{};
    x.number = 4;
    x.name = const_cast<char *>("Stuetzen");
    // An octal escape takes at most three digits, so \2564 is the byte \256 followed by the
    // character 4. The bytes \256 and \257 enclose every text.
    EXPECT_EQ(written([&](FILE *fp) { Write_Dump_Head(fp, &x, 1); }),
              "POSTVIEW 200\n\2564\257\n\256Stuetzen\257\n\256 \257\n");
    EXPECT_EQ(written([&](FILE *fp) { Write_Dump_Head(fp, nullptr, 0); }),
              "POSTVIEW 200\n\2560\257\n\256Zusammenfassung\257\n\256 \257\n");
    // Kind 5 uses "Nachweis 4" as the title and moves the record's name to the third line.
    EXPECT_EQ(written([&](FILE *fp) { Write_Dump_Head(fp, &x, 5); }),
              "POSTVIEW 200\n\2564\257\n\256Nachweis 4\257\n\256Stuetzen\257\n");
    // Nothing at all is written, not even the POSTVIEW line, for kind 1 without a record or for
    // kind 6.
    EXPECT_EQ(written([&](FILE *fp) { Write_Dump_Head(fp, nullptr, 1); }), "");
    EXPECT_EQ(written([&](FILE *fp) { Write_Dump_Head(fp, &x, 6); }), "");
    // The callback's number 9 replaces the record's 4, and its null third text drops that line
    // from the head.
    Set_PostView_Title_Callback([](const KVTExportHead *, int, int *n, const char **t, const char **s) {
        *n = 9;
        *t = "";
        *s = nullptr;
        return 1;
    });
    EXPECT_EQ(written([&](FILE *fp) { Write_Dump_Head(fp, &x, 2); }), "POSTVIEW 200\n\2569\257\n\256 \257\n");
}

TEST(PvwName, BaseThirtySixDigits)
{
    char b[32];
    struct Case { int n; const char *name; };
    // 37 is 1 * 36 + 1, hence 011, and 36 * 36 + 35 gives 10Z. Three digits end at 36^3 - 1 =
    // 46655 (ZZZ); from 46656 on the number is written in decimal after an underscore.
    for (Case c : {Case{37, "X011.PVW"}, Case{0, "X000.PVW"}, Case{46655, "XZZZ.PVW"},
                   Case{46656, "X_46656.PVW"}, Case{36 * 36 + 35, "X10Z.PVW"}})
        EXPECT_STREQ(Make_PVW_Name(b, sizeof b, "X", c.n), c.name);
    // Six bytes hold five characters and the terminating zero, so the name is cut after the dot.
    char small[6];
    EXPECT_STREQ(Make_PVW_Name(small, sizeof small, "X", 37), "X011.");
}

} // namespace
