// Launchers of the auxiliary programs against stand-in scripts in a temporary EXEC folder: the
// command lines, the refusal while a window is open, the waiting box, Partpick's result file,
// the picture viewer and the archive extraction.
#include "mutools/mulaunch.h"
#include "mutools/launchtests/stand_ins.h"

#include "platform/orvowin/message.h"
#include "platform/orvowin/process.h"
#include "platform/orvowin/px/pxgraf.h"

#include "platform/orvowin/px/pxwindow.h"
#include "testdata/support/keptpictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QTimer>

#include <csignal>
#include <functional>
#include <unistd.h>

namespace {

const char kForcepikTitle[] = "KVT - Schnittgrößenauswahl"; // UTF-8, as a program registers it

class Launchers : public AuxFolders {};

TEST_F(Launchers, ForcepikArgumentLists)
{
    EXPECT_EQ(Forcepik_Installed(), 0);
    standIn("Forcepik", kForcepikTitle, "");
    EXPECT_EQ(Forcepik_Installed(), 1);
    EXPECT_EQ(runForcepik("/p/B1.EX2", 1, -2, 3, 4, 0, nullptr), 1);
    EXPECT_EQ(arguments("Forcepik"), (std::vector<std::string>{"/p/B1.EX2", "1", "-2", "3", "4"}));
    const char *texts[] = {"Stab 1", "Stab \"2\" links"};
    EXPECT_EQ(runForcepik("/p/B1.EX2", 1, 2, 3, 4, 2, texts), 1);
    EXPECT_EQ(arguments("Forcepik"), (std::vector<std::string>{"/p/B1.EX2", "1", "2", "3", "4",
                                                              "2", "Stab 1", "Stab \"2\" links"}));
    unsetenv("EXEC");
    EXPECT_EQ(runForcepik("/p/B1.EX2", 1, 2, 3, 4, 0, nullptr), 0);
    EXPECT_EQ(Forcepik_Installed(), 0);
}

TEST_F(Launchers, RefusesWhileTheWindowIsOpen)
{
    standIn("Forcepik", kForcepikTitle, "", "3");
    std::string path = exec.file("Forcepik");
    const char *argv[] = {path.c_str(), nullptr};
    int pid = KVTSpawnv(2, path.c_str(), argv);
    ASSERT_GT(pid, 0);
    // However busy the machine: the window is there before the second start, and the program
    // has ended before the next test starts one.
    for (int i = 0; i < 1500 && !FindKVTWindow("KVT - Schnittgr\xF6\xDF" "enauswahl", 26); ++i)
        KVTSleep(20);
    ASSERT_NE(FindKVTWindow("KVT - Schnittgr\xF6\xDF" "enauswahl", 26), 0);
    QString shown;
    kvt::scriptAction([&](QWidget *box) {
        shown = kvt::messageText(box);
        return 1;
    });
    EXPECT_EQ(runForcepik("x.EX2", 0, 0, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(shown, QString::fromUtf8("Das KVT-Werkzeug zur Auswahl von Schnittgrößen-\n"
                                       "sätzen ist bereits aktiv. Bitte schließen Sie\n"
                                       "das Fenster und versuchen es erneut."));
    kill(pid, SIGTERM);
    for (int i = 0; i < 1500 && !CheckKVTProcess(pid, nullptr); ++i)
        KVTSleep(20);
    EXPECT_EQ(CheckKVTProcess(pid, nullptr), 1);
}

TEST_F(Launchers, WaitingBoxIsDrawnAndTheScreenRestored)
{
    standIn("Sheetora", "KVT - Planbearbeitung", "", "1");
    QImage &screen = pxScreenImage();
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    screen.setPixelColor(cx, cy - 29, Qt::red);
    screen.setPixelColor(cx - 110, cy, Qt::green);
    QImage during;
    QTimer::singleShot(600, [&] { during = pxScreenImage().copy(cx - 140, cy - 40, 280, 80); });
    EXPECT_EQ(runSheetora("plan.dat", nullptr), 1);
    EXPECT_EQ(arguments("Sheetora"), (std::vector<std::string>{"plan.dat"}));
    ASSERT_FALSE(during.isNull());
    keepPicture(during, "mulaunch_waitbox.png");
    EXPECT_EQ(during.pixelColor(140, 40 - 29), QColor(Qt::white)); // the box covers the red dot
    EXPECT_EQ(screen.pixelColor(cx, cy - 29), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(cx - 110, cy), QColor(Qt::green));
}

// A started program that hangs: the box stands in a modal window of its own, painted while it
// waits, and the user ends the wait with Escape, Return, the button "Warten beenden" or by
// closing the box's window (the launcher then gives no result), and with nothing else; an
// ordinary window keeps being painted.
TEST_F(Launchers, UserEndsTheWaitForAHangingProgram)
{
    class Painted : public QWidget {
    public:
        int paints = 0;
    protected:
        void paintEvent(QPaintEvent *) override { ++paints; }
    } other;
    other.resize(100, 80);
    other.show();
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    struct Gesture {
        const char *name;
        std::function<void(QWidget *box)> act;
    };
    auto key = [](int qtKey) {
        return [qtKey](QWidget *box) {
            QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        };
    };
    auto click = [](QPoint screenPoint) {
        return [screenPoint](QWidget *box) {
            const QPoint local = static_cast<PxScreenWindow *>(box)->toLocal(screenPoint);
            QMouseEvent press(QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        };
    };
    const Gesture gestures[] = {{"Escape", key(Qt::Key_Escape)},
                                {"Return", key(Qt::Key_Return)},
                                {"Enter", key(Qt::Key_Enter)},
                                {"button", click(QPoint(cx, cy + 40))},
                                {"window closed", [](QWidget *box) {
                                     QCloseEvent close;
                                     QApplication::sendEvent(box, &close);
                                 }}};
    for (const Gesture &gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        standIn("Sheetora", "KVT - Planbearbeitung", "echo $$ > \"$TEMP/pid\"; exec sleep 30");
        QWidget *seen = nullptr;
        QImage during;
        int paintsBefore = 0;
        int step = 0;
        QTimer timer;
        timer.setInterval(300);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (box == nullptr)
                return;
            switch (step++) {
            case 0: // a key other than the three, a click beside the button: the wait goes on
                seen = box;
                during = box->grab().toImage();
                paintsBefore = other.paints;
                other.update();
                key(Qt::Key_A)(box);
                click(QPoint(cx - 120, cy + 40))(box);
                break;
            case 1: gesture.act(box); break;
            default: break;
            }
        });
        timer.start();
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(runSheetora1("plan.dat"), 0);
        timer.stop();
        EXPECT_LT(clock.elapsed(), 20000);
        EXPECT_EQ(step, 2);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->size(), QSize(261, 93));
        EXPECT_GT(other.paints, paintsBefore) << "the other window is painted during the wait";
        if (std::string(gesture.name) == "Escape" && !qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES"))
            during.save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/mulaunch_waitbox_button.png");
        // The button's grey face under the waiting squares.
        EXPECT_EQ(during.pixelColor(130 - 56, 30 + 51), QColor(224, 224, 224));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The program still runs and shows its window: a second start is refused.
        kvt::scriptAction([](QWidget *) { return 1; });
        EXPECT_EQ(runSheetora1("plan.dat"), 0);
        const int pid = std::atoi(readFile(temp.file("pid")).c_str());
        ASSERT_GT(pid, 0);
        kill(pid, SIGTERM);
        for (int i = 0; i < 1500 && FindKVTWindow("KVT - Planbearbeitung", -1); ++i)
            KVTSleep(20);
    }
}

TEST_F(Launchers, ProgramWithoutWindowEndsTheWaitWithItsEnd)
{
    standIn("Sheetora", "", "", "0");
    EXPECT_EQ(runSheetora1("a"), 1);
    EXPECT_EQ(arguments("Sheetora"), (std::vector<std::string>{"a"}));
}

TEST_F(Launchers, PartpickResultFile)
{
    // Texts in CP850 between 0xAE and 0xAF; the archive path after the archived flag.
    standIn("Partpick", "KVT - Bauteilauswahl",
            "printf '3 17\\n\\256Decke\\257 \\256t2\\257\\n\\256t3\\257 \\256/p/B1\\257 "
            "\\256t5\\257 \\256t6\\257 1 \\256/p/arch.7z\\257\\n' > \"$TEMP/Partpick.tmp\"");
    Picked_Component *picked = runPartpick(3);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(arguments("Partpick"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(picked->number1, 3);
    EXPECT_EQ(picked->number2, 17);
    EXPECT_STREQ(picked->name, "Decke");
    EXPECT_STREQ(picked->text3, "t3");
    EXPECT_STREQ(picked->path, "/p/B1");
    EXPECT_STREQ(picked->text6, "t6");
    EXPECT_EQ(picked->archived, 1);
    EXPECT_STREQ(picked->archive, "/p/arch.7z");
    EXPECT_FALSE(fileExists(temp.file("Partpick.tmp")));

    // Text 3 without its opening byte stays as it was; the rest still reads.
    standIn("Partpick", "KVT - Bauteilauswahl",
            "printf '1 2 \\256N\\257 \\256u2\\257 x \\256/q/B2\\257 \\256u5\\257 \\256u6\\257 0' "
            "> \"$TEMP/Partpick.tmp\"");
    picked = runPartpick(3);
    ASSERT_NE(picked, nullptr);
    EXPECT_STREQ(picked->text3, "t3");
    EXPECT_STREQ(picked->path, "/q/B2");
    EXPECT_STREQ(picked->text6, "u6");
    EXPECT_EQ(picked->archived, 0);
    EXPECT_STREQ(picked->archive, "");

    standIn("Partpick", "KVT - Bauteilauswahl", ""); // cancelled: no result file
    EXPECT_EQ(runPartpick(3), nullptr);
    unsetenv("TEMP");
    EXPECT_EQ(runPartpick(3), nullptr);
}

TEST_F(Launchers, PixmiraStartsOneViewer)
{
    standIn("Pixmira", "Pixmira", "echo started >> \"$TEMP/pixmira.log\"", "1");
    runPixmira("/p/bild.png");
    runPixmira("/p/bild2.png"); // still running: raised, not started again
    for (int i = 0; i < 100 && !fileExists(temp.file("pixmira.log")); ++i)
        KVTSleep(20);
    KVTSleep(200);
    EXPECT_EQ(readFile(temp.file("pixmira.log")), "started\n");
    EXPECT_EQ(arguments("Pixmira"), (std::vector<std::string>{"/p/bild.png"}));
    // The viewer ends (its window with it): the next test starts from no running viewer.
    for (int i = 0; i < 1500 && FindKVTWindow("Pixmira", -1); ++i)
        KVTSleep(20);
    EXPECT_EQ(FindKVTWindow("Pixmira", -1), 0);
}

TEST_F(Launchers, PixmiraInstallationMessages)
{
    TempDir empty;
    setenv("EXEC", empty.path().c_str(), 1);
    for (const char *exec : {empty.path().c_str(), static_cast<const char *>(nullptr)}) {
        if (exec == nullptr)
            unsetenv("EXEC");
        QString shown;
        QString title;
        kvt::scriptAction([&](QWidget *box) {
            shown = kvt::messageText(box);
            title = box->windowTitle();
            return 1;
        });
        runPixmira("x.png");
        if (exec != nullptr) {
            EXPECT_EQ(title, "Installationsproblem");
            EXPECT_EQ(shown, "Das KVT-Werkzeug\n- Pixmira -\nist nicht installiert!");
        } else {
            EXPECT_EQ(title, "Installationsfehler");
            EXPECT_EQ(shown, "Das EXEC-Verzeichnis\nist nicht ermittelbar!");
        }
    }
}

TEST_F(Launchers, ExtractionRefusals)
{
    std::string archive = temp.file("a.7z");
    writeFile(archive, "x");
    EXPECT_EQ(extractFromArchive(temp.file("missing.7z").c_str(), "AAAA.EX2", temp.path().c_str()),
              1);
    EXPECT_EQ(extractFromArchive(archive.c_str(), "AAAA.EX2", temp.file("nofolder").c_str()), 2);
    if (getuid() != 0) { // the superuser may write anywhere
        TempDir readOnly;
        chmod(readOnly.path().c_str(), 0555);
        EXPECT_EQ(extractFromArchive(archive.c_str(), "AAAA.EX2", readOnly.path().c_str()), 2);
        chmod(readOnly.path().c_str(), 0755);
    }
    unsetenv("TEMP");
    EXPECT_EQ(extractFromArchive(archive.c_str(), "AAAA.EX2", exec.path().c_str()), 4);
    unsetenv("EXEC");
    EXPECT_EQ(extractFromArchive(archive.c_str(), "AAAA.EX2", exec.path().c_str()), 3);
}

TEST_F(Launchers, ExtractionPassesOneArgumentPerName)
{
    // The stand-in "extracts" by creating the member's file in the target folder.
    standIn("7za", "", "echo protokoll; : > \"${4#-o}/$3\"", "0");
    std::string archive = temp.file("a b.7z");
    writeFile(archive, "x");
    const char *member = "A \"b\"; rm -rf x $(y) 'z'.EX2";
    EXPECT_EQ(extractFromArchive(archive.c_str(), member, temp.path().c_str()), 0);
    EXPECT_EQ(arguments("7za"), (std::vector<std::string>{"e", archive, member,
                                                         "-o" + temp.path(), "-y"}));
    EXPECT_EQ(readFile(temp.file("7zprot.txt")), "protokoll\n");
    standIn("7za", "", "exit 2", "0");
    EXPECT_EQ(extractFromArchive(archive.c_str(), member, temp.path().c_str()), 5);
}

TEST_F(Launchers, ExtractionWithTheRealProgram)
{
    if (system("command -v 7za >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "7za is not installed";
    TempDir source;
    writeFile(source.file("AAAA.EX2"), "\n#KXP_HEADER\n");
    std::string archive = temp.file("bauteil.7z");
    std::string command = "cd '" + source.path() + "' && 7za a -bd '" + archive
                          + "' AAAA.EX2 >/dev/null";
    ASSERT_EQ(system(command.c_str()), 0);
    TempDir target;
    EXPECT_EQ(extractFromArchive(archive.c_str(), "AAAA.EX2", target.path().c_str()), 0)
        << readFile(temp.file("7zprot.txt"));
    EXPECT_EQ(readFile(target.file("AAAA.EX2")), "\n#KXP_HEADER\n");
    EXPECT_TRUE(fileExists(temp.file("7zprot.txt")));
    EXPECT_EQ(extractFromArchive(archive.c_str(), "FEHLT.EX2", target.path().c_str()), 5);
}

} // namespace
