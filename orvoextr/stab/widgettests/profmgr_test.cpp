// The member sections' launch of the profile manager, with a script as the manager in temporary
// EXEC and TEMP folders: which program with which arguments, the answer file, the warning while
// a manager is open, the start without hand-over, the wait without a window, and the wait box
// that leaves the screen as it was.
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/profmgr.h"
#include "orvoextr/stab/stprofil.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/script.h"
#include "testdata/support/tempdir.h"

#include "platform/orvowin/process.h"
#include "testdata/support/keptpictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace {

// A stand-in manager: its command line into EXEC/args, its window title registered for `seconds`
// (0: no window at all), EXEC/answer (when there is one) copied to TEMP/PROFIL.
std::string managerScript(const char *title, double seconds)
{
    std::string s = "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$EXEC/args.tmp\"\n"
                    "mv \"$EXEC/args.tmp\" \"$EXEC/args\"\n"
                    "if [ -f \"$EXEC/answer\" ]; then cp \"$EXEC/answer\" \"$TEMP/PROFIL\"; fi\n";
    if (seconds > 0)
        s += std::string("printf '%s\\n' '") + title + "' >> \"$KVT_WINDOW_REGISTRY/$$\"\nsleep " +
             std::to_string(seconds) + "\n";
    return s;
}

class ProfileManagerLaunch : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *name : {"EXEC", "TEMP"}) {
            const char *v = std::getenv(name);
            saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
        setenv("EXEC", exec.path().c_str(), 1);
        setenv("TEMP", temp.path().c_str(), 1);
        Reset_Steel_Profile_State();
        profileManagerSwitch = 0;
    }
    void TearDown() override
    {
        Reset_Steel_Profile_State();
        profileManagerSwitch = 0;
        for (const auto &s : saved) {
            if (s.second)
                setenv(s.first.c_str(), s.second->c_str(), 1);
            else
                unsetenv(s.first.c_str());
        }
        KVTScriptClear();
    }
    void install(const char *program, const char *title, double seconds)
    {
        const std::string path = exec.write(program, managerScript(title, seconds));
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    // The arguments the manager was started with; waits for a manager started without waiting.
    std::vector<std::string> args(int waitMs = 0) const
    {
        QElapsedTimer t;
        t.start();
        while (!std::filesystem::exists(exec.file("args")) && t.elapsed() < waitMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(exec.file("args"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    TempDir exec{"kolps-exec"};
    TempDir temp{"kolps-temp"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(ProfileManagerLaunch, NewManagerGetsTheSettingsAndItsAnswerIsRead)
{
    install("Tarvex", profileManagerTitleNew, 0.8);
    exec.write("answer", "  HEB200  \n");
    Enable_Profile_Manager2();
    Set_Profile_Manager_Default("HE 100 B");
    Set_Profile_Manager_Filter("DRKUL");

    const QImage before = pxScreenImage().copy();
    // A picture of the wait box while the manager is open.
    QImage during;
    QTimer::singleShot(500, [&during] {
        const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
        during = pxScreenImage().copy(cx - 130, cy - 55, 270, 120);
    });
    const char *name = startProfileManager2(1);
    keepPicture(during, "profilmanager_wait.png");
    EXPECT_FALSE(during.isNull());
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "HEB200");
    EXPECT_FALSE(std::filesystem::exists(temp.file("PROFIL")));
    EXPECT_EQ(args(), std::vector<std::string>({exec.file("Tarvex"), "TRANSFER",
                                                "DEFAULT=HE~100~B", "FILTER=DRKUL"}));
    // The animation ran while the window was open, its frames within 0..17, and the screen
    // under the wait box is as it was.
    EXPECT_GT(Profile_Manager_Frames_Drawn(), 0);
    EXPECT_GE(Profile_Manager_Highest_Frame(), 0);
    EXPECT_LE(Profile_Manager_Highest_Frame(), 17);
    EXPECT_TRUE(pxScreenImage() == before);

    // Without stored settings only the path and "TRANSFER".
    Set_Profile_Manager_Default(nullptr);
    Set_Profile_Manager_Filter(nullptr);
    std::remove(exec.file("answer").c_str());
    EXPECT_EQ(startProfileManager2(1), nullptr);  // no answer file: nothing chosen
    EXPECT_EQ(args(), std::vector<std::string>({exec.file("Tarvex"), "TRANSFER"}));
}

TEST_F(ProfileManagerLaunch, LongRunAnimatesEveryFrame)
{
    install("Tarvex", profileManagerTitleNew, 2.0);
    Enable_Profile_Manager2();
    startProfileManager2(1);
    EXPECT_GT(Profile_Manager_Frames_Drawn(), 18);
    EXPECT_EQ(Profile_Manager_Highest_Frame(), 17);
}

TEST_F(ProfileManagerLaunch, OlderManagerWhileSwitchedOffOrWithoutTransfer)
{
    install("Tarvex", profileManagerTitleNew, 0.3);
    install("PROFILE", profileManagerTitleOld, 0.3);
    exec.write("answer", "IPE300\n");
    // Switched off: the older manager, without settings, even though Tarvex is there.
    Set_Profile_Manager_Default("HE 100 B");
    EXPECT_STREQ(startProfileManager2(1), "IPE300");
    EXPECT_EQ(args(), std::vector<std::string>({exec.file("PROFILE"), "TRANSFER"}));

    // Transfer 0: the older manager with its path only, no wait and no answer read. The manager
    // stays open for 3 s, so a return well before that shows the launch did not wait for it,
    // however slow the machine is.
    install("PROFILE", profileManagerTitleOld, 3.0);
    std::remove(exec.file("args").c_str());
    std::remove(exec.file("answer").c_str());
    temp.write("PROFIL", "HEA100\n");
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(startProfileManager2(0), nullptr);
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_EQ(args(3000), std::vector<std::string>({exec.file("PROFILE")}));
    EXPECT_TRUE(std::filesystem::exists(temp.file("PROFIL")));
    // The manager ends on its own before its folders go.
    for (int i = 0; i < 300 && FindKVTWindow(profileManagerTitleOld, 19); ++i)
        KVTSleep(20);
}

TEST_F(ProfileManagerLaunch, ManagerWithoutWindowEndsTheWaitAfterThirtyPolls)
{
    install("Tarvex", profileManagerTitleNew, 0);
    Enable_Profile_Manager2();
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(startProfileManager2(1), nullptr);
    EXPECT_GE(t.elapsed(), 2900);
    EXPECT_EQ(Profile_Manager_Frames_Drawn(), 0);
}

TEST_F(ProfileManagerLaunch, OpenWindowIsReportedAndNothingStarted)
{
    install("PROFILE", profileManagerTitleOld, 0.3);
    QWidget open;
    open.setWindowTitle(QString::fromLatin1(profileManagerTitleOld));
    open.show();
    QString text;
    kvt::scriptAction([&text](QWidget *box) {
        text = kvt::messageText(box);
        return 1;
    });
    EXPECT_EQ(startProfileManager2(1), nullptr);
    EXPECT_EQ(text, QStringLiteral("Der Profilmanager ist bereits aktiv.\nBitte schließen Sie das "
                                   "Fenster\nund versuchen es erneut."));
    EXPECT_TRUE(args().empty());
}

TEST_F(ProfileManagerLaunch, WithoutExecNothingHappens)
{
    unsetenv("EXEC");
    EXPECT_EQ(startProfileManager2(1), nullptr);
    EXPECT_EQ(startProfileManager2(0), nullptr);
}

TEST(ProfileManagerAnswer, LineEndsBlanksAndBounds)
{
    TempDir temp("kolps-temp");
    const char *saved = std::getenv("TEMP");
    const std::string keep = saved ? saved : "";
    setenv("TEMP", temp.path().c_str(), 1);
    struct Case {
        const char *file, *name;
    } cases[] = {{"  HEB200  \n", "HEB200"}, {"IPE200\r\n", "IPE200"}, {"IPE200", "IPE200"},
                 {"   \n", nullptr}, {"", nullptr}};
    for (const Case &c : cases) {
        temp.write("PROFIL", c.file);
        const char *name = Read_Profile_Manager_Answer();
        if (c.name)
            EXPECT_STREQ(name, c.name) << c.file;
        else
            EXPECT_EQ(name, nullptr) << c.file;
        EXPECT_FALSE(std::filesystem::exists(temp.file("PROFIL")));
    }
    temp.write("PROFIL", std::string(150, 'X') + "\n");
    EXPECT_EQ(std::strlen(Read_Profile_Manager_Answer()), size_t(PROFILE_ANSWER_SIZE));
    EXPECT_EQ(Read_Profile_Manager_Answer(), nullptr);  // the file is gone
    if (saved)
        setenv("TEMP", keep.c_str(), 1);
    else
        unsetenv("TEMP");
}

}  // namespace
