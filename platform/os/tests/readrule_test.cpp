// The rule for numbers read from outside files: ranges, the message line, counts against the rest
// of the file, integers that never wrap, and the one safe cast to int.
#include "platform/os/readrule.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// A temporary stream holding bytes, at its start.
struct Stream {
    FILE *fp = std::tmpfile();
    explicit Stream(const std::string &bytes)
    {
        std::fwrite(bytes.data(), 1, bytes.size(), fp);
        std::rewind(fp);
    }
    ~Stream() { std::fclose(fp); }
};

TEST(ReadRule, RangesOfTheFields)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(readAccepts(1e20));
    EXPECT_FALSE(readAccepts(1.0000001e20));
    EXPECT_FALSE(readAccepts(1e308));
    EXPECT_FALSE(readAccepts(-inf));
    EXPECT_FALSE(readAccepts(nan));
    EXPECT_TRUE(readAccepts(16777216.0, readCoordinate));
    EXPECT_FALSE(readAccepts(-16777217.0, readCoordinate));
    EXPECT_FALSE(readAccepts(-1.0, readLength));
    EXPECT_FALSE(readAccepts(-0.5, readFactor));
    EXPECT_TRUE(readAccepts(1.35, readFactor));
    EXPECT_TRUE(readAccepts(-99, readElementId));
    EXPECT_FALSE(readAccepts(2147483647.0, readElementId));
}

TEST(ReadRule, RefusalLinesNameFileLineAndField)
{
    readRefusalsTake();
    const long before = readRefusalCount();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(readCheck(2.0, readFactor, "a.val", 3, "psi", readKeepsDefault));
    EXPECT_FALSE(readCheck(NAN, readFactor, "a.val", 3, "psi", readKeepsDefault));
    EXPECT_FALSE(readRefuseText("b.dat", 0, "Umriss", "Punkt au\xc3\x9f" "erhalb", readSkipsRecord));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Datei a.val, Zeile 3, psi: nan ung\u00fcltig, der Vorgabewert bleibt\n"
                   "Datei b.dat, Umriss: Punkt au\u00dferhalb, der Satz wird \u00fcbergangen\n");
    EXPECT_EQ(readRefusalCount(), before + 2);
    EXPECT_EQ(readRefusalsTake().size(), 2u);
    EXPECT_TRUE(readRefusalsTake().empty());
}

TEST(ReadRule, CountsLinesAndIntegers)
{
    Stream s("12 -7 2147483647 -2147483648 2147483648 -2147483649\n4294967297 x\nrest");
    int v = 0;
    ASSERT_TRUE(readScanInt(s.fp, &v));
    EXPECT_EQ(v, 12);
    ASSERT_TRUE(readScanInt(s.fp, &v));
    EXPECT_EQ(v, -7);
    ASSERT_TRUE(readScanInt(s.fp, &v));
    EXPECT_EQ(v, INT_MAX);
    ASSERT_TRUE(readScanInt(s.fp, &v));
    EXPECT_EQ(v, INT_MIN);
    EXPECT_FALSE(readScanInt(s.fp, &v));  // never wrapped or cut
    EXPECT_FALSE(readScanInt(s.fp, &v));
    EXPECT_EQ(readLineAt(s.fp), 1);
    EXPECT_FALSE(readScanInt(s.fp, &v));
    EXPECT_EQ(readLineAt(s.fp), 2);
    EXPECT_FALSE(readScanInt(s.fp, &v));  // "x": no integer
    // "x\nrest" is left: 6 bytes
    EXPECT_EQ(readRemainingBytes(s.fp), 6);
    EXPECT_TRUE(readCountFits(s.fp, 3, 2));
    EXPECT_FALSE(readCountFits(s.fp, 4, 2));
    EXPECT_FALSE(readCountFits(s.fp, -1, 2));
    EXPECT_FALSE(readCountFits(s.fp, 2147483647LL, 1));
}

TEST(ReadRule, SafeIntegerOfANumber)
{
    EXPECT_EQ(readToInt(3.9), 3);
    EXPECT_EQ(readToInt(-3.9), -3);
    EXPECT_EQ(readToInt(1e300), INT_MAX);
    EXPECT_EQ(readToInt(-1e300), INT_MIN);
    EXPECT_EQ(readToInt(NAN), 0);
    EXPECT_EQ(readToBits(4294967295.0), 0xffffffffu);
    EXPECT_EQ(readToBits(65536.0), 0x10000u);
    EXPECT_EQ(readToBits(1e300), 0u);
    EXPECT_EQ(readToBits(NAN), 0u);
}

} // namespace
