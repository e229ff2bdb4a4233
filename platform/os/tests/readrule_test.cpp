// The rule for numbers read from outside files: ranges, the message line, counts against the rest
// of the file, integers that never wrap, and the one safe cast to int.
#include "platform/os/readrule.h"
#include "testdata/support/openfiles.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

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

// A collector takes the lines of its own thread while it lives (the innermost of nested ones),
// keeps at most kReadKeptLines of them and counts the rest; other threads' lines go to the
// store, whose hook is called for each.
TEST(ReadRule, CollectorTakesItsThreadsLines)
{
    readRefusalsTake();
    static int hooked = 0;
    hooked = 0;
    setReadReportHook([] { ++hooked; });
    testing::internal::CaptureStdout();
    {
        ReadReportCollector outer;
        readReport("außen");
        {
            ReadReportCollector inner;
            readReport("innen");
            std::thread([] { readReport("anderer Faden"); }).join();
            EXPECT_EQ(inner.take(), std::vector<std::string>{"innen"});
        }
        for (size_t i = 0; i < kReadKeptLines + 5; ++i)
            readReport("Zeile " + std::to_string(i));
        EXPECT_EQ(outer.reported(), long(kReadKeptLines) + 6);
        const std::vector<std::string> kept = outer.take();
        ASSERT_EQ(kept.size(), kReadKeptLines);
        EXPECT_EQ(kept[0], "außen");
        EXPECT_EQ(outer.reported(), 0);
    }
    readReport("danach");
    const std::string out = testing::internal::GetCapturedStdout();
    setReadReportHook(nullptr);
    EXPECT_EQ(readRefusalsTake(), (std::vector<std::string>{"anderer Faden", "danach"}));
    EXPECT_EQ(hooked, 2);
    EXPECT_NE(out.find("innen\n"), std::string::npos);  // every line still on the console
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

// A factor or value token is a number only as a whole: "1,5e3" is no number (not 1 with a rest
// that the next read stumbles over), and the token is read to its end either way.
TEST(ReadRule, TokensAreNumbersOnlyWhole)
{
    Stream s("  1.35\t1,5e3\n-0.5e1 2x nan 1e400 0x10 " + std::string(300, '7') + " +\n");
    const struct {
        const char *token;
        bool number;
        double value;
    } cases[] = {{"1.35", true, 1.35},    {"1,5e3", false, 0},  {"-0.5e1", true, -5.0},
                 {"2x", false, 0},        {"nan", true, NAN},   {"1e400", true, HUGE_VAL},
                 {"0x10", true, 16.0},    {nullptr, false, 0},  {"+", false, 0}};
    std::string token;
    for (const auto &c : cases) {
        ASSERT_TRUE(readToken(s.fp, &token));
        if (c.token == nullptr) {  // 300 digits: longer than any number, kept only in part
            EXPECT_GT(token.size(), 256u);
            EXPECT_LT(token.size(), 300u);
        } else {
            EXPECT_EQ(token, c.token);
        }
        double v = -1;
        EXPECT_EQ(readNumberText(token, &v), c.number) << token;
        if (c.number && std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(v));
        } else if (c.number) {
            EXPECT_EQ(v, c.value);
        }
    }
    EXPECT_FALSE(readToken(s.fp, &token));
    EXPECT_FALSE(readNumberText("", nullptr));
    EXPECT_EQ(readTokenShown("1,5\x01" "e3"), "1,5?e3");
    EXPECT_EQ(readTokenShown(std::string(50, '9')), std::string(40, '9') + "\u2026");
}

// The line at a position is the line breaks before it counted from the start, whatever was asked
// before: forward, backward, in another stream of the same file, after the file changed, in a
// new scratch file where an old one was.
TEST(ReadRule, LineAtAPositionWhateverWasAskedBefore)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += std::string(size_t(i % 7), 'x') + (i % 3 ? " 1.5\n" : "\n");
    const auto linesBefore = [](const std::string &t, long at) {
        return 1 + int(std::count(t.begin(), t.begin() + at, '\n'));
    };
    const long positions[] = {0, 5, 400, 399, 1200, 3, 1201, 1800, 900, long(text.size())};
    for (int round = 0; round < 2; ++round) {
        Stream s(text);
        for (long at : positions) {
            SCOPED_TRACE(at);
            ASSERT_EQ(std::fseek(s.fp, at, SEEK_SET), 0);
            EXPECT_EQ(readLineAt(s.fp), linesBefore(text, at));
            EXPECT_EQ(std::ftell(s.fp), at);  // the position stays
        }
        // The same size, the line breaks elsewhere: a new scratch file in the old one's place.
        std::reverse(text.begin(), text.end());
    }
    // A file on disk changed in place between two questions.
    char name[] = "/tmp/readrule-lines-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    const auto write = [&name](const std::string &t) {
        FILE *f = std::fopen(name, "w");
        std::fwrite(t.data(), 1, t.size(), f);
        std::fclose(f);
    };
    write(text);
    FILE *f = std::fopen(name, "r");
    std::fseek(f, 1500, SEEK_SET);
    EXPECT_EQ(readLineAt(f), linesBefore(text, 1500));
    std::fclose(f);
    std::reverse(text.begin(), text.end());
    write(text);
    f = std::fopen(name, "r");
    std::fseek(f, 1600, SEEK_SET);
    EXPECT_EQ(readLineAt(f), linesBefore(text, 1600));
    std::fclose(f);
    std::remove(name);
    // A stream in memory is counted too.
    char bytes[] = "a\nb\nc";
    FILE *m = fmemopen(bytes, 5, "r");
    std::fseek(m, 4, SEEK_SET);
    EXPECT_EQ(readLineAt(m), 3);
    std::fclose(m);
}

// The line remembered for one file is no answer for another: at the remembered place past the end
// of the first file a second stream has lines of its own. The file stays held only until its
// reader closes it: a deleted file is then no longer open anywhere in the process.
TEST(ReadRule, RememberedLineBelongsToItsFileUntilItIsClosed)
{
    Stream shortFile("a\nb\n");
    ASSERT_EQ(std::fseek(shortFile.fp, 5000, SEEK_SET), 0);
    EXPECT_EQ(readLineAt(shortFile.fp), 3);
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "12.5 7\n";
    Stream longFile(text);
    ASSERT_EQ(std::fseek(longFile.fp, 5000, SEEK_SET), 0);
    EXPECT_EQ(readLineAt(longFile.fp), 1 + 5000 / 7);

    TempDir dir("readrule");
    const std::string name = dir.path() + "/closed.txt";
    {
        FILE *w = std::fopen(name.c_str(), "w");
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), w), text.size());
        ASSERT_EQ(std::fclose(w), 0);
    }
    FILE *f = std::fopen(name.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 70, SEEK_SET);
    EXPECT_EQ(readLineAt(f), 11);
    std::remove(name.c_str());
    EXPECT_EQ(readClose(f), 0);
    EXPECT_EQ(descriptorsOpenOn(name), 0) << "the deleted file is still held open";
    EXPECT_EQ(readClose(nullptr), EOF);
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
