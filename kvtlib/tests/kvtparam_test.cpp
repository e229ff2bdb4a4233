// Parameter lists: text form, reading with caller and stream counts, accessors, resizing and
// scattering.
#include "kvtlib/kvtparam.h"
#include "kvtlib/tests/streams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ListGuard {
    KVTParam list{};
    ~ListGuard() { Free_KVTParam(&list); }
};

std::string written(const KVTParam &list)
{
    return writtenBytes([&](FILE *fp) { EXPECT_EQ(Write_KVTParam(fp, &list), 1); });
}

TEST(KVTParamText, WritesAndReadsBack)
{
    ListGuard empty;
    EXPECT_EQ(written(empty.list), "0 0 0\n");
    {
        TempStream in("0 0 0\n");
        ListGuard back;
        ASSERT_EQ(Read_KVTParam(in, 0, 0, 0, &back.list, KVTPARAM_STREAM_COUNTS), 1);
        EXPECT_EQ(back.list.nInts + back.list.nDoubles + back.list.nStrings, 0);
        EXPECT_EQ(back.list.ints, nullptr);
    }

    ListGuard g;
    ASSERT_EQ(Resize_KVTParam(&g.list, 2, 0, 1), 1);
    g.list.ints[0] = 7;
    g.list.ints[1] = -3;
    std::string text = written(g.list);
    EXPECT_EQ(text, "2 0 1\n 7 -3\n\xAE\xAF\n");
    TempStream in(text);
    ListGuard back;
    ASSERT_EQ(Read_KVTParam(in, 0, 0, 0, &back.list, KVTPARAM_STREAM_COUNTS), 1);
    EXPECT_EQ(Get_KVTParam_Int(&back.list, 1), -3);
    ASSERT_NE(back.list.strings[0], nullptr);
    EXPECT_STREQ(back.list.strings[0], "");
}

TEST(KVTParamText, DoublesKeepSevenDigits)
{
    ListGuard g;
    Resize_KVTParam(&g.list, 0, 1, 0);
    g.list.doubles[0] = 0.1234567891;
    std::string text = written(g.list);
    EXPECT_EQ(text, "0 1 0\n 1.234568e-01\n");
    TempStream in(text);
    ListGuard back;
    ASSERT_EQ(Read_KVTParam(in, 0, 0, 0, &back.list, KVTPARAM_STREAM_COUNTS), 1);
    EXPECT_DOUBLE_EQ(Get_KVTParam_Double(&back.list, 0), 0.1234568);
}

TEST(KVTParamText, CallerCountsKeepTheFirstValues)
{
    TempStream in("3 0 0\n 4 5 6\nnext");
    ListGuard g;
    ASSERT_EQ(Read_KVTParam(in, 2, 0, 0, &g.list, 0), 1);
    EXPECT_EQ(g.list.nInts, 2);
    EXPECT_EQ(g.list.ints[0], 4);
    EXPECT_EQ(g.list.ints[1], 5);
    EXPECT_EQ(in.rest(), "\nnext"); // the third number was read and dropped
}

TEST(KVTParamText, NegativeCountArgumentMeansNoCountInTheStream)
{
    TempStream in("2\n 1 2\n");
    ListGuard g;
    ASSERT_EQ(Read_KVTParam(in, 0, -1, -1, &g.list, KVTPARAM_STREAM_COUNTS), 1);
    EXPECT_EQ(g.list.nInts, 2);
    EXPECT_EQ(g.list.ints[1], 2);
}

TEST(KVTParamText, LongStringIsCutAndTheNextStringStillReads)
{
    ListGuard g;
    Resize_KVTParam(&g.list, 0, 0, 2);
    std::string longText(150, 'x');
    longText[98] = 'y';
    const char *values[] = {longText.c_str(), "zwei"};
    Set_KVTParam_Arrays(&g.list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr,
                        values, nullptr, 2, nullptr);
    TempStream in(written(g.list) + "after\n");
    ListGuard back;
    ASSERT_EQ(Read_KVTParam(in, 0, 0, 0, &back.list, KVTPARAM_STREAM_COUNTS), 1);
    EXPECT_EQ(std::string(back.list.strings[0]), longText.substr(0, 99));
    EXPECT_STREQ(back.list.strings[1], "zwei");
    EXPECT_EQ(in.rest(), "\nafter\n");
}

TEST(KVTParamText, TruncatedOrDamagedInputFails)
{
    // The last case announces more values than the file can hold.
    for (const char *text : {"", "2 0", "2 0 0\n 1", "0 2 0\n 1.0 x", "-1 0 0\n", "99 0 0\n 1"}) {
        TempStream in(text);
        ListGuard g;
        EXPECT_EQ(Read_KVTParam(in, 0, 0, 0, &g.list, KVTPARAM_STREAM_COUNTS), 0) << text;
    }
}

TEST(KVTParamAccess, OutOfRangeGivesDefaults)
{
    ListGuard g;
    Resize_KVTParam(&g.list, 2, 1, 1);
    g.list.ints[0] = 9;
    EXPECT_EQ(Get_KVTParam_Int(&g.list, -1), 0);
    EXPECT_EQ(Get_KVTParam_Int(&g.list, 2), 0);
    EXPECT_EQ(Get_KVTParam_Int(nullptr, 0), 0);
    EXPECT_EQ(Get_KVTParam_Double(&g.list, 1), 0.0);
    EXPECT_EQ(Get_KVTParam_String(&g.list, 0), nullptr); // none stored there
    ASSERT_NE(Get_KVTParam_String(&g.list, 5), nullptr);
    EXPECT_STREQ(Get_KVTParam_String(&g.list, 5), "");
    EXPECT_STREQ(Get_KVTParam_String(nullptr, 0), "");

    int ints[4];
    const int defaults[4] = {1, 2, 3, 4};
    const char *strings[2];
    ASSERT_EQ(Get_KVTParam_Arrays(&g.list, ints, defaults, 4, nullptr, nullptr, 0, strings,
                                  nullptr, 2),
              1);
    EXPECT_EQ(ints[0], 9);
    EXPECT_EQ(ints[1], 0);
    EXPECT_EQ(ints[2], 3);
    EXPECT_EQ(ints[3], 4);
    EXPECT_EQ(strings[0], nullptr);
    EXPECT_STREQ(strings[1], "");
}

TEST(KVTParamResize, ShrinkFreesStringsAndGrowZeroes)
{
    ListGuard g;
    const char *values[] = {"a", "b", "c"};
    ASSERT_EQ(Set_KVTParam_Arrays(&g.list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                                  nullptr, values, nullptr, 3, nullptr),
              1);
    ASSERT_EQ(g.list.nStrings, 3);
    ASSERT_EQ(Resize_KVTParam(&g.list, 0, 0, 1), 1); // the sanitizer reports b and c if kept
    EXPECT_EQ(g.list.nStrings, 1);
    EXPECT_STREQ(g.list.strings[0], "a");
    ASSERT_EQ(Resize_KVTParam(&g.list, -4, 3, 2), 1);
    EXPECT_EQ(g.list.nInts, 0);
    EXPECT_EQ(g.list.ints, nullptr);
    EXPECT_EQ(g.list.doubles[2], 0.0);
    EXPECT_EQ(g.list.strings[1], nullptr);
    EXPECT_EQ(Has_KVTParam_Values(&g.list), 1);
    Clear_KVTParam(&g.list);
    EXPECT_EQ(g.list.nStrings, 2);
    EXPECT_EQ(Has_KVTParam_Values(&g.list), 0);
}

TEST(KVTParamScatter, DestinationMapGrowsAndSkips)
{
    ListGuard g;
    Resize_KVTParam(&g.list, 1, 0, 0);
    g.list.ints[0] = 42;
    const int source[] = {10, 20, 30};
    const int dest[] = {4, -1, 0};
    ASSERT_EQ(Set_KVTParam_Arrays(&g.list, source, nullptr, 3, dest, nullptr, nullptr, 0, nullptr,
                                  nullptr, nullptr, 0, nullptr),
              1);
    ASSERT_EQ(g.list.nInts, 5);
    EXPECT_EQ(g.list.ints[4], 10);
    EXPECT_EQ(g.list.ints[0], 30);
    EXPECT_EQ(g.list.ints[1], 0);

    // A negative source position keeps a number and clears a string.
    const int sourceMap[] = {-1, 1};
    const double doubles[] = {1.5, 2.5};
    const char *strings[] = {"x", "y"};
    Resize_KVTParam(&g.list, 5, 2, 2);
    g.list.doubles[0] = 8.0;
    Set_KVTParam_Arrays(&g.list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr,
                        strings, nullptr, 2, nullptr);
    ASSERT_EQ(Set_KVTParam_Arrays(&g.list, nullptr, nullptr, 0, nullptr, doubles, sourceMap, 2,
                                  nullptr, strings, sourceMap, 2, nullptr),
              1);
    EXPECT_EQ(g.list.doubles[0], 8.0);
    EXPECT_EQ(g.list.doubles[1], 2.5);
    EXPECT_EQ(g.list.strings[0], nullptr);
    EXPECT_STREQ(g.list.strings[1], "y");
}

TEST(KVTParamCopy, DeepCopyAndNullSource)
{
    ListGuard a, b;
    const char *strings[] = {"eins", nullptr};
    Resize_KVTParam(&a.list, 1, 1, 2);
    a.list.ints[0] = 3;
    a.list.doubles[0] = 2.25;
    Set_KVTParam_Arrays(&a.list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr,
                        strings, nullptr, 2, nullptr);
    Resize_KVTParam(&b.list, 0, 0, 4);
    b.list.strings[3] = nullptr;
    ASSERT_EQ(Copy_KVTParam(&b.list, &a.list), 1);
    EXPECT_EQ(written(a.list), written(b.list));
    EXPECT_NE(b.list.strings[0], a.list.strings[0]);
    EXPECT_EQ(b.list.strings[1], nullptr);
    ASSERT_EQ(Copy_KVTParam(&b.list, nullptr), 1);
    EXPECT_EQ(b.list.nStrings, 0);
}

TEST(KVTParamText, RandomInputNeverCrashes)
{
    unsigned seed = 12345;
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        int length = static_cast<int>(seed % 40);
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            const char alphabet[] = "0123 -.e\n\xAE\xAFx5";
            bytes.push_back(alphabet[(seed >> 16) % (sizeof alphabet - 1)]);
        }
        TempStream in(bytes);
        ListGuard g;
        Read_KVTParam(in, 0, 0, 0, &g.list, KVTPARAM_STREAM_COUNTS);
    }
}

// A value that is not finite or beyond any real one keeps the default 0 with its line; the values
// after it are read, and a count beyond the rest of the file or the int range fails at once.
TEST(KVTParamText, DamagedValuesKeepTheDefault)
{
    const struct {
        const char *value;
        const char *shown;
    } cases[] = {{"nan", "nan"}, {"-inf", "-inf"}, {"1e308", "1e+308"}};
    for (const auto &c : cases) {
        TempStream in(std::string("0 3 0\n 1.5 ") + c.value + " 2.5\n");
        ListGuard back;
        testing::internal::CaptureStdout();
        ASSERT_EQ(Read_KVTParam(in, 0, 0, 0, &back.list, KVTPARAM_STREAM_COUNTS), 1);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, std::string("Datei Exportdatei, Zeile 2, Parameter 2: ") + c.shown +
                           " ung\u00fcltig, der Vorgabewert bleibt\n");
        EXPECT_DOUBLE_EQ(Get_KVTParam_Double(&back.list, 0), 1.5);
        EXPECT_DOUBLE_EQ(Get_KVTParam_Double(&back.list, 1), 0.0);
        EXPECT_DOUBLE_EQ(Get_KVTParam_Double(&back.list, 2), 2.5);
    }
    for (const char *counts : {"0 2147483647 0\n 1\n", "0 -2147483649 0\n 1\n",
                               "0 4294967297 0\n 1\n"}) {
        TempStream in(counts);
        ListGuard back;
        EXPECT_EQ(Read_KVTParam(in, 0, 0, 0, &back.list, KVTPARAM_STREAM_COUNTS), 0) << counts;
        EXPECT_EQ(back.list.doubles, nullptr) << counts;
    }
}

} // namespace
