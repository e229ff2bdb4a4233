// Processes and window titles: KVTSpawnv modes 0, 1 and 2 against the test helper program,
// CheckKVTProcess, FindKVTWindow with registered titles, ShowKVTProcessWindow and KVTSleep.
#include "platform/orvowin/process.h"
#include "testdata/support/tempdir.h"

#include "platform/os/osenv.h"
#include "platform/os/paths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const char *const kHelper = KVT_TEST_HELPER;

// argv in spawnv form: program name first, null at the end.
class Args {
public:
    Args(std::initializer_list<std::string> items) : items_(items)
    {
        items_.insert(items_.begin(), kHelper);
        for (const std::string &s : items_)
            ptrs_.push_back(s.c_str());
        ptrs_.push_back(nullptr);
    }
    const char *const *argv() const { return ptrs_.data(); }

private:
    std::vector<std::string> items_;
    std::vector<const char *> ptrs_;
};

bool exists(const std::string &path)
{
    return osAccess(path.c_str(), 0) == 0;
}

// Waits (processing events) until the condition holds or the time is up.
template <class F>
bool waitFor(F condition, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        KVTSleep(10);
    }
    return true;
}

std::vector<std::string> lines(const std::string &file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> out;
    std::string l;
    while (std::getline(in, l))
        out.push_back(l);
    return out;
}

} // namespace

TEST(KVTSpawnv, Mode0ReturnsTheExitCode)
{
    EXPECT_EQ(KVTSpawnv(0, kHelper, Args{"exit", "7"}.argv()), 7);
    EXPECT_EQ(KVTSpawnv(0, kHelper, Args{"exit", "0"}.argv()), 0);
    EXPECT_EQ(KVTSpawnv(0, kHelper, Args{}.argv()), 0);
}

TEST(KVTSpawnv, Mode0WaitsForTheEnd)
{
    TempDir dir;
    std::string marker = dir.file("done");
    EXPECT_EQ(KVTSpawnv(0, kHelper, Args{"sleep", "300", "touch", marker, "exit", "4"}.argv()), 4);
    EXPECT_TRUE(exists(marker));
}

TEST(KVTSpawnv, MissingProgramGivesMinusOne)
{
    TempDir dir;
    std::string missing = dir.file("no-such-program");
    const char *argv[] = {missing.c_str(), "x", nullptr};
    for (int mode : {0, 1, 2})
        EXPECT_EQ(KVTSpawnv(mode, missing.c_str(), argv), -1) << "mode " << mode;
    EXPECT_EQ(KVTSpawnv(0, "no-such-program-in-path-kolps", argv), -1);
    EXPECT_EQ(KVTSpawnv(0, nullptr, argv), -1);
    EXPECT_EQ(KVTSpawnv(0, "", argv), -1);
    EXPECT_EQ(KVTSpawnv(3, kHelper, Args{}.argv()), -1);
}

TEST(KVTSpawnv, NotAProgramGivesMinusOne)
{
    TempDir dir;
    std::string text = dir.file("plain.txt");
    std::ofstream(text) << "no program";
    EXPECT_EQ(KVTSpawnv(0, text.c_str(), nullptr), -1);
}

TEST(KVTSpawnv, ArgumentsArePassedWithoutShell)
{
    TempDir dir;
    std::string out = dir.file("args.txt");
    // Blanks, quotes, shell signs and a tilde reach the program as they are; an 8-bit text of
    // the code page (0x84 = ä, 0xE1 = ß) arrives as UTF-8.
    EXPECT_EQ(KVTSpawnv(0, kHelper,
                        Args{"args", out, "DEFAULT=HE~100~B", "a b", "\"q\"", "$HOME;|&*",
                             "Gr\x84\xE1" "e", "\xC3\xA4-utf8"}
                            .argv()),
              0);
    EXPECT_EQ(lines(out), (std::vector<std::string>{"DEFAULT=HE~100~B", "a b", "\"q\"",
                                                    "$HOME;|&*", "Gr\xC3\xA4\xC3\x9F" "e",
                                                    "\xC3\xA4-utf8"}));
}

TEST(KVTSpawnv, DotExeIsDropped)
{
    std::string withExe = std::string(kHelper) + ".exe";
    const char *argv[] = {withExe.c_str(), "exit", "5", nullptr};
    EXPECT_EQ(KVTSpawnv(0, withExe.c_str(), argv), 5);
}

TEST(KVTSpawnv, Mode1StartsDetached)
{
    TempDir dir;
    std::string marker = dir.file("detached");
    int pid = KVTSpawnv(1, kHelper, Args{"sleep", "2000", "touch", marker}.argv());
    ASSERT_GT(pid, 0);
    // Returned without waiting: the program is still running.
    EXPECT_FALSE(exists(marker));
    EXPECT_EQ(CheckKVTProcess(pid, nullptr), 0);
    ASSERT_TRUE(waitFor([&] { return CheckKVTProcess(pid, nullptr) == 1; }));
    EXPECT_TRUE(exists(marker));
    int status = 0;
    EXPECT_EQ(CheckKVTProcess(pid, &status), 1);
    EXPECT_EQ(status, -1);  // a detached program's exit code is not known
}

TEST(KVTSpawnv, Mode2ReturnsAProcessIdAndCheckReportsTheEnd)
{
    int pid = KVTSpawnv(2, kHelper, Args{"sleep", "2000", "exit", "3"}.argv());
    ASSERT_GT(pid, 0);
    // Returned without waiting: the program is still running.
    int status = 99;
    EXPECT_EQ(CheckKVTProcess(pid, &status), 0);
    ASSERT_TRUE(waitFor([&] { return CheckKVTProcess(pid, &status) == 1; }));
    EXPECT_EQ(status, 3);
    EXPECT_EQ(CheckKVTProcess(pid, &status), 1);  // stays ended
    EXPECT_EQ(status, 3);
}

TEST(CheckKVTProcess, UnknownIdCountsAsEnded)
{
    int status = 0;
    EXPECT_EQ(CheckKVTProcess(1, &status), 1);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(CheckKVTProcess(-5, nullptr), 1);
}

TEST(FindKVTWindow, TrueWhileTheRegisteringProgramRuns)
{
    const char title[] = "KVT - Bauteilauswahl";
    EXPECT_EQ(FindKVTWindow(title, 20), 0);
    int pid = KVTSpawnv(2, kHelper, Args{"register", title, "sleep", "1500"}.argv());
    ASSERT_GT(pid, 0);
    // The launchers poll up to 30 times 100 ms for the window to appear.
    ASSERT_TRUE(waitFor([&] { return FindKVTWindow(title, 20) != 0; }, 3000));
    EXPECT_EQ(FindKVTWindow(title, -1), 1);
    EXPECT_EQ(FindKVTWindow("KVT - Bauteil", -1), 0);         // whole titles only
    EXPECT_EQ(FindKVTWindow("KVT - Bauteilauswahl!!", 20), 1);  // length counts
    ASSERT_TRUE(waitFor([&] { return FindKVTWindow(title, 20) == 0; }));
    EXPECT_EQ(CheckKVTProcess(pid, nullptr), 1);
}

TEST(FindKVTWindow, DetachedProgramsRegisterToo)
{
    const char title[] = "KVT - Profilmanager";
    int pid = KVTSpawnv(1, kHelper, Args{"register", title, "sleep", "1500"}.argv());
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitFor([&] { return FindKVTWindow(title, -1) != 0; }, 3000));
    ASSERT_TRUE(waitFor([&] { return FindKVTWindow(title, -1) == 0; }));
}

TEST(FindKVTWindow, Latin1Titles)
{
    // "KVT - Schnittgrößenauswahl" in Latin-1 is 26 bytes, as the launcher passes it.
    const char title[] = "KVT - Schnittgr\xF6\xDF" "enauswahl";
    ASSERT_EQ(sizeof title - 1, 26u);
    int pid = KVTSpawnv(2, kHelper,
                        Args{"register", "KVT - Schnittgr\xC3\xB6\xC3\x9F" "enauswahl", "sleep", "1500"}
                            .argv());
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(waitFor([&] { return FindKVTWindow(title, 26) != 0; }, 3000));
    waitFor([&] { return CheckKVTProcess(pid, nullptr) == 1; });
}

TEST(FindKVTWindow, OwnTopLevelWindows)
{
    EXPECT_EQ(FindKVTWindow("KOLPS Testfenster", -1), 0);
    {
        QWidget w;
        w.setWindowTitle(QStringLiteral("KOLPS Testfenster"));
        EXPECT_EQ(FindKVTWindow("KOLPS Testfenster", -1), 0);  // not shown yet
        w.show();
        EXPECT_EQ(FindKVTWindow("KOLPS Testfenster", -1), 1);
        w.hide();
        EXPECT_EQ(FindKVTWindow("KOLPS Testfenster", -1), 0);
        w.setWindowTitle(QStringLiteral("7Q-KOLP, Wand [*]"));
        w.show();
        EXPECT_EQ(FindKVTWindow("7Q-KOLP, Wand ", -1), 1);  // the modified marker is not part
    }
    EXPECT_EQ(FindKVTWindow("KOLPS Testfenster", -1), 0);
    EXPECT_EQ(FindKVTWindow(nullptr, 3), 0);
}

TEST(FindKVTWindow, RegistrationNeedsAStartingProgram)
{
    // This test program was not started through KVTSpawnv.
    std::string saved = osGetEnv("KVT_WINDOW_REGISTRY") ? osGetEnv("KVT_WINDOW_REGISTRY") : "";
    osSetEnv("KVT_WINDOW_REGISTRY", nullptr);
    EXPECT_EQ(KVTRegisterWindowTitle("KVT - x"), 0);
    if (!saved.empty())
        osSetEnv("KVT_WINDOW_REGISTRY", saved.c_str());
}

TEST(ShowKVTProcessWindow, BringsUpTheWindowOfTheStartedProgram)
{
    TempDir dir;
    std::string shown = dir.file("shown");
    const char title[] = "KVT - Pixmira";
    int pid = KVTSpawnv(2, kHelper, Args{"window", title, shown}.argv());
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitFor([&] { return FindKVTWindow(title, -1) != 0; }, 5000));
    EXPECT_FALSE(exists(shown));
    EXPECT_EQ(ShowKVTProcessWindow(pid, 4), 1);
    int status = -2;
    ASSERT_TRUE(waitFor([&] { return CheckKVTProcess(pid, &status) == 1; }));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(exists(shown));
    EXPECT_EQ(ShowKVTProcessWindow(pid, 4), 0);  // ended
}

TEST(ShowKVTProcessWindow, NothingForProgramsWithoutWindow)
{
    int pid = KVTSpawnv(2, kHelper, Args{"sleep", "300"}.argv());
    ASSERT_GT(pid, 0);
    EXPECT_EQ(ShowKVTProcessWindow(pid, 4), 0);
    EXPECT_EQ(ShowKVTProcessWindow(12345678, 4), 0);
    waitFor([&] { return CheckKVTProcess(pid, nullptr) == 1; });
}

TEST(KVTSleep, SleepsAndPaints)
{
    QElapsedTimer t;
    t.start();
    bool fired = false;
    QTimer::singleShot(20, [&] { fired = true; });
    KVTSleep(120);
    EXPECT_GE(t.elapsed(), 119);
    EXPECT_TRUE(fired);  // events are processed while sleeping
    // No time, or a negative one: returns (a wait would hang the test).
    KVTSleep(0);
    KVTSleep(-5);
}

TEST(KVTSleep, PlainSleepOnOtherThreads)
{
    qint64 elapsed = 0;
    std::thread worker([&] {
        QElapsedTimer t;
        t.start();
        KVTSleep(60);
        elapsed = t.elapsed();
    });
    worker.join();
    EXPECT_GE(elapsed, 59);
}

TEST(KVTSpawnvToFile, WritesOutputAndErrorIntoTheFile)
{
    TempDir dir;
    std::string out = dir.file("prot.txt");
    std::ofstream(out) << "old content that must go\n";
    const char *const argv[] = {"sh", "-c", "echo aus; echo fehler >&2; exit 3", nullptr};
    EXPECT_EQ(KVTSpawnvToFile("/bin/sh", argv, out.c_str()), 3);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "aus\nfehler\n");
    EXPECT_EQ(KVTSpawnvToFile(dir.file("missing").c_str(), argv, out.c_str()), -1);
    EXPECT_EQ(KVTSpawnvToFile("/bin/sh", argv, nullptr), -1);
}
