// Console log and stopwatches on a test clock, text replacement in files (long lines, failures
// that must leave the file), and the stack of periodic sheet callbacks.
#include "mutools/mulog.h"

#include "mutools/tests/testfiles.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

int64_t testNow = 0;
int64_t testClock()
{
    return testNow;
}

class Stopwatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        Set_Time_Measure_Clock(testClock);
        Set_Console_Log(1);
    }
    void TearDown() override
    {
        CaptureStdout();
        Set_Time_Measuring(0);
        GetCapturedStdout();
        Set_Console_Log(1);
        Set_Time_Measure_Clock(nullptr);
    }
};

TEST_F(Stopwatch, SwitchLines)
{
    CaptureStdout();
    Set_Time_Measuring(0); // while off: nothing
    Set_Time_Measuring(1);
    Set_Time_Measuring(1);
    Set_Time_Measuring(0);
    EXPECT_EQ(GetCapturedStdout(), "\n>> Rechenzeitmessung aktiviert\n"
                                   "\n>> Rechenzeitmessung aktiviert\n"
                                   "\n>> Rechenzeitmessung deaktiviert\n");
    Set_Console_Log(0);
    CaptureStdout();
    EXPECT_EQ(Console_Log("%d", 5), 0);
    Set_Time_Measuring(1);
    EXPECT_EQ(GetCapturedStdout(), "");
    Set_Console_Log(1);
    CaptureStdout();
    EXPECT_EQ(Console_Log("%s %d\n", "a", 12), 5);
    EXPECT_EQ(GetCapturedStdout(), "a 12\n");
}

TEST_F(Stopwatch, ElapsedSecondsFromTheSameStart)
{
    CaptureStdout();
    Set_Time_Measuring(1);
    testNow = 1500;
    Start_Time_Measure(3);
    testNow = 4250;
    Set_Console_Log(0);
    Stop_Time_Measure(3, "Netz"); // log off: nothing, and the start stays
    Set_Console_Log(1);
    Stop_Time_Measure(3, nullptr);
    testNow = 5500;
    Stop_Time_Measure(3, "Netz");
    Start_Time_Measure(100); // ignored
    Stop_Time_Measure(100, nullptr);
    Stop_Time_Measure(-1, nullptr);
    EXPECT_EQ(GetCapturedStdout(), "\n>> Rechenzeitmessung aktiviert\n"
                                   ">> Rechenzeit  3:       2.75 sec\n"
                                   ">> Rechenzeit  3:       4.00 sec (Netz)\n");
    // Measuring off: starting changes nothing.
    Set_Time_Measuring(0);
    testNow = 9000;
    Start_Time_Measure(3);
    CaptureStdout();
    Set_Time_Measuring(1);
    Stop_Time_Measure(3, nullptr);
    EXPECT_EQ(GetCapturedStdout(), "\n>> Rechenzeitmessung aktiviert\n"
                                   ">> Rechenzeit  3:       7.50 sec\n");
}

TEST(ReplaceInFile, CountsAndRewrites)
{
    TempDir dir;
    const std::string path = dir.file("liste.txt");
    const std::string text = "Wand W1\r\nkeine\nW1 und W1";
    writeAll(path, text);
    EXPECT_EQ(Replace_In_File(path.c_str(), "Decke", "D"), 0);
    EXPECT_EQ(readAll(path), text);
    EXPECT_EQ(Replace_In_File(path.c_str(), "W1", "Wand-Nr. 1"), 3);
    EXPECT_EQ(readAll(path), "Wand Wand-Nr. 1\r\nkeine\nWand-Nr. 1 und Wand-Nr. 1");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // A long line: an occurrence at any place (also where a 1023-character read would have
    // split it) and a replaced line far beyond 4096 characters.
    const std::string longLine = std::string(1022, 'x') + "ab" + std::string(3000, 'y') + "\n";
    writeAll(path, longLine);
    const std::string big(5000, 'z');
    EXPECT_EQ(Replace_In_File(path.c_str(), "ab", big.c_str()), 1);
    EXPECT_EQ(readAll(path), std::string(1022, 'x') + big + std::string(3000, 'y') + "\n");
}

TEST(ReplaceInFile, FailuresLeaveTheFile)
{
    TempDir dir;
    const std::string path = dir.file("liste.txt");
    writeAll(path, "a b a\n");
    EXPECT_EQ(Replace_In_File(nullptr, "a", "b"), -1);
    EXPECT_EQ(Replace_In_File(path.c_str(), nullptr, "b"), -1);
    EXPECT_EQ(Replace_In_File(path.c_str(), "a", nullptr), -1);
    EXPECT_EQ(Replace_In_File(path.c_str(), "", "b"), -1);
    EXPECT_EQ(Replace_In_File(dir.file("fehlt.txt").c_str(), "a", "b"), -1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("fehlt.txt.tmp")));

    // The temporary file cannot be made (a folder stands in its place): nothing changes.
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_EQ(Replace_In_File(path.c_str(), "a", "b"), -1);
    EXPECT_EQ(readAll(path), "a b a\n");
    std::filesystem::remove(path + ".tmp");

    // A folder given as the file: the read fails, the folder stays and the temporary file is
    // removed again.
    const std::string folder = dir.file("ordner");
    std::filesystem::create_directory(folder);
    writeAll(folder + "/x", "");
    EXPECT_EQ(Replace_In_File(folder.c_str(), "a", "b"), -1);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(std::filesystem::exists(folder + ".tmp"));

    // The file keeps its permissions.
    ::chmod(path.c_str(), 0640);
    EXPECT_EQ(Replace_In_File(path.c_str(), "a", "c"), 2);
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

std::vector<SOMETIMES_FUNC> installed;
void record(SOMETIMES_FUNC callback)
{
    installed.push_back(callback);
}
void callbackA() {}
void callbackB() {}

TEST(SometimesFuncs, StackInstallsTheTop)
{
    Set_Sometimes_Installer(record);
    installed.clear();
    Clear_Sometimes_Funcs();
    Push_Sometimes_Func(callbackA);
    Push_Sometimes_Func(callbackB);
    Pop_Sometimes_Func();
    EXPECT_EQ(installed.back(), callbackA);
    Suspend_Sometimes_Func();
    EXPECT_EQ(installed.back(), nullptr);
    Resume_Sometimes_Func();
    EXPECT_EQ(installed.back(), callbackA);
    Pop_Sometimes_Func();
    EXPECT_EQ(installed.back(), nullptr);
    EXPECT_EQ(Count_Sometimes_Funcs(), 0);
    Pop_Sometimes_Func();
    EXPECT_EQ(Count_Sometimes_Funcs(), 0);
    EXPECT_EQ(installed.back(), nullptr);
    Resume_Sometimes_Func();
    EXPECT_EQ(installed.back(), nullptr);

    // Deeper than one growth step of the stack.
    for (int i = 0; i < 25; ++i)
        Push_Sometimes_Func(i % 2 ? callbackA : callbackB);
    EXPECT_EQ(Count_Sometimes_Funcs(), 25);
    Pop_Sometimes_Func();
    EXPECT_EQ(installed.back(), callbackA); // entry 23
    Clear_Sometimes_Funcs();
    EXPECT_EQ(Count_Sometimes_Funcs(), 0);
    EXPECT_EQ(installed.back(), nullptr);
    Set_Sometimes_Installer(nullptr);
}

} // namespace
