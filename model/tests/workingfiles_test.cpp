// The working folder and the save that puts its files in place: the saved component stays byte
// for byte until a save, a save that fails at any rename leaves the old component whole, and an
// opening cleans what a crash or an interrupted save left.
#include "model/workingfiles.h"

#include "kvtlib/kvtfile.h"
#include "model/componentlock.h"
#include "model/kolpdata.h"
#include "platform/orvowin/script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "model/tests/projectreset.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The files of a folder (not its sub-folders) with their bytes.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, bytesOf(folder + QLatin1Char('/') + name));
    return files;
}

// The rename of the save, failing at its failAt-th call (counted from 1; 0 never).
int renames = 0;
int failAt = 0;
int countedRename(const char *from, const char *to)
{
    ++renames;
    if (renames == failAt) {
        errno = EACCES;
        return -1;
    }
    return std::rename(from, to);
}

// A saved component "P", variant 1, in a fresh folder that is also TEMP: a data file, its annex
// file and results beside it, and a file of another component.
class WorkingFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldTemp = qgetenv("TEMP");
        qputenv("TEMP", QFile::encodeName(dir.path()));
        base = dir.path() + QStringLiteral("/P");
        KVTSetComponentPath(QFile::encodeName(base).constData());
        setComponentFileNames(base, 1);
        resetProject();
        KVTScriptClear();
        for (const char *name : {"P_01.inp", "P_01.nad", "P95_01_fem.fem", "P95_01_fem.net", "PNWLB.PVL",
                                 "P_dru95_scr_1.png", "Q_01.inp"})
            put(file(name), QByteArray("gespeichert ") + name);
    }
    void TearDown() override
    {
        closeWorkingFiles();
        setSaveRename(nullptr);
        resetProject();
        KVTScriptClear();
        setComponentFileNames(QString(), 0);
        KVTSetComponentPath("");
        qputenv("TEMP", oldTemp);
    }
    QString file(const char *name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }
    QStringList workingFolders() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("kolps-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    QString base;
    QByteArray oldTemp;
};

} // namespace

// Opened, the results are copies in the working folder and every name but the data file's points
// there; runs change the copies only; closed, the folder goes and the names are the saved ones.
TEST_F(WorkingFiles, TheSavedFilesStayUntilTheSave)
{
    const QMap<QString, QByteArray> saved = filesIn(dir.path());
    ASSERT_TRUE(openWorkingFiles());
    ASSERT_EQ(workingFolders().size(), 1);
    const QString work = workingFolder();
    EXPECT_EQ(data_file_name, file("P_01.inp"));
    EXPECT_EQ(savedComponentBase(), base);
    EXPECT_EQ(component_base, work + QStringLiteral("/P"));
    EXPECT_EQ(QFile::decodeName(KVTComponentFile("NWLB.PVL")), work + QStringLiteral("/PNWLB.PVL"));
    EXPECT_EQ(bytesOf(fem_base_name + QStringLiteral(".fem")), saved.value(QStringLiteral("P95_01_fem.fem")));
    // The data file, its annex and the other component stay where they are.
    EXPECT_EQ(componentResultFiles(work, QStringLiteral("P"), 1),
              (QStringList{"P95_01_fem.fem", "P95_01_fem.net", "PNWLB.PVL", "P_dru95_scr_1.png"}));

    put(fem_base_name + QStringLiteral(".fem"), "neu");
    std::remove(QFile::encodeName(fem_base_name + QStringLiteral(".net")).constData());
    closeWorkingFiles();
    EXPECT_EQ(filesIn(dir.path()), saved);
    EXPECT_EQ(workingFolders(), QStringList());
    EXPECT_EQ(component_base, base);
    EXPECT_EQ(fem_base_name, base + QStringLiteral("95_01_fem"));
}

// A save from the working folder: each of its renames made to fail in turn leaves every saved
// file as it was (and the working files ready for the next save); then the save that succeeds
// puts the new results in place, removes the outdated ones and writes the data file, leaving no
// temporary or backup.
TEST_F(WorkingFiles, ASaveFailingAtAnyRenameLeavesTheOldComponent)
{
    ASSERT_TRUE(openWorkingFiles());
    meba95_data.calc_state = 0x10;  // check results held: the save keeps the result files
    put(fem_base_name + QStringLiteral(".fem"), "neue Ergebnisse");
    put(fem_base_name + QStringLiteral(".inp"), "neue Eingabe");
    std::remove(QFile::encodeName(fem_base_name + QStringLiteral(".net")).constData());
    const QMap<QString, QByteArray> saved = filesIn(dir.path());
    const QMap<QString, QByteArray> working = filesIn(workingFolder());

    // A save whose renames are counted, then the saved component put back.
    setSaveRename(countedRename);
    renames = 0;
    failAt = 0;
    const int total = [&] {
        const QByteArray before = bytesOf(file("P_01.inp"));
        EXPECT_EQ(meba95_data.write_data(), 0);
        const int n = renames;
        // Back to the saved component for the failing saves.
        for (const QString &name : filesIn(dir.path()).keys())
            QFile::remove(dir.path() + QLatin1Char('/') + name);
        for (auto f = saved.begin(); f != saved.end(); ++f)
            put(dir.path() + QLatin1Char('/') + f.key(), f.value());
        EXPECT_EQ(bytesOf(file("P_01.inp")), before);
        return n;
    }();
    // annex: backup + new; fem.fem: backup + new; fem.inp: new; net: backup; data file.
    EXPECT_EQ(total, 7);
    for (int k = 1; k <= total; ++k) {
        SCOPED_TRACE(k);
        renames = 0;
        failAt = k;
        int boxes = 0;
        kvt::scriptAction([&boxes](QWidget *) {
            ++boxes;
            return 1;
        });
        EXPECT_EQ(meba95_data.write_data(), 1);
        EXPECT_EQ(boxes, 1);
        KVTScriptClear();
        EXPECT_EQ(filesIn(dir.path()), saved);
        EXPECT_EQ(filesIn(workingFolder()), working);
    }

    failAt = 0;
    ASSERT_EQ(meba95_data.write_data(), 0);
    const QMap<QString, QByteArray> after = filesIn(dir.path());
    EXPECT_EQ(after.value(QStringLiteral("P95_01_fem.fem")), QByteArray("neue Ergebnisse"));
    EXPECT_EQ(after.value(QStringLiteral("P95_01_fem.inp")), QByteArray("neue Eingabe"));
    EXPECT_FALSE(after.contains(QStringLiteral("P95_01_fem.net")));
    EXPECT_NE(after.value(QStringLiteral("P_01.inp")), saved.value(QStringLiteral("P_01.inp")));
    EXPECT_EQ(after.value(QStringLiteral("Q_01.inp")), saved.value(QStringLiteral("Q_01.inp")));
    EXPECT_EQ(after.size(), saved.size());  // the net gone, the analysis input new
}

// An opening after a crash: a working folder of this component whose process has ended goes,
// one of another component stays; the temporaries of the component's copies go, another
// component's stay. Leftovers no save's journal names stay as they are, also a crafted
// "P_01.inp.kolps-new" beside a data temporary: the data file is never removed.
TEST_F(WorkingFiles, AnOpeningCleansWhatACrashLeft)
{
    QDir(dir.path()).mkdir(QStringLiteral("kolps-99999999-abcdef"));
    put(file("kolps-99999999-abcdef/owner"), "99999999\n" + QFile::encodeName(base) + "\n");
    QDir(dir.path()).mkdir(QStringLiteral("kolps-99999998-abcdef"));
    put(file("kolps-99999998-abcdef/owner"), "99999998\n" + QFile::encodeName(dir.path() + "/Q") + "\n");
    put(file("P95_01.pvl.kvtcopy-A1b2C3"), "halb");
    put(file("Q_01.inp.kvtsave-A1b2C3"), "fremd");
    const QMap<QString, QByteArray> before = filesIn(dir.path());
    for (const char *name : {"P95_01_fem.fem.kolps-old", "P95_01_fem.inp.kolps-new", "P_01.inp.kolps-new",
                             "P_01.inp.tmpZ9y8X7", "P_01.inp.kolps-old", "P95_01_fem.fem.1234abcd.kolps-old"})
        put(file(name), QByteArray("gebastelt ") + name);
    QMap<QString, QByteArray> expected = filesIn(dir.path());
    expected.remove(QStringLiteral("P95_01.pvl.kvtcopy-A1b2C3"));

    ASSERT_TRUE(openWorkingFiles());
    EXPECT_EQ(filesIn(dir.path()), expected);
    EXPECT_EQ(bytesOf(file("P_01.inp")), before.value(QStringLiteral("P_01.inp")));
    EXPECT_EQ(interruptedSaveProblems(), QStringList());
    QStringList folders = workingFolders();
    EXPECT_TRUE(folders.contains(QStringLiteral("kolps-99999998-abcdef")));
    EXPECT_FALSE(folders.contains(QStringLiteral("kolps-99999999-abcdef")));
    EXPECT_EQ(folders.size(), 2);  // the other component's and this opening's
}

// A print list names its pictures by their full names: saved, it names the saved pictures;
// copied into a working folder at the opening, that folder's copies.
TEST_F(WorkingFiles, APrintListNamesThePicturesBesideIt)
{
    ASSERT_TRUE(openWorkingFiles());
    meba95_data.calc_state = 0x10;
    const QString work = workingFolder();
    put(pvl_file_name, "#SHOWGRAFIC\n\256" + QFile::encodeName(work + "/P_dru95_scr_1.png") + "\257\n");
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_EQ(bytesOf(file("P95_01.pvl")), "#SHOWGRAFIC\n\256" + QFile::encodeName(base + "_dru95_scr_1.png") + "\257\n");
    closeWorkingFiles();

    ASSERT_TRUE(openWorkingFiles());
    EXPECT_EQ(bytesOf(pvl_file_name),
              "#SHOWGRAFIC\n\256" + QFile::encodeName(workingFolder() + "/P_dru95_scr_1.png") + "\257\n");
}

namespace {

// The rename of a save that stops (as by a kill: the process ends at once) before its rename
// number stopBefore, or after its last rename when stopBefore is one past the last.
int stopBefore = 0;
int lastRename = 0;
int stoppingRename(const char *from, const char *to)
{
    ++renames;
    if (renames == stopBefore)
        ::_exit(9);
    const int r = std::rename(from, to);
    if (renames == lastRename && stopBefore == lastRename + 1)
        ::_exit(9);
    return r;
}

// Runs fn in a child process and returns its exit code (-1 when it did not exit).
int inChild(const std::function<void()> &fn)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        fn();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A save of the working files, stopped at rename stop (see stoppingRename) in a child process.
int saveStoppedAt(int stop, int total)
{
    return inChild([stop, total] {
        renames = 0;
        stopBefore = stop;
        lastRename = total;
        setSaveRename(stoppingRename);
        meba95_data.write_data();
    });
}

// Waits for one byte on fd.
void awaitByte(int fd)
{
    char c = 0;
    while (::read(fd, &c, 1) < 0 && errno == EINTR) {
    }
}

void sendByte(int fd)
{
    const char c = 'x';
    EXPECT_EQ(::write(fd, &c, 1), 1);
}

}  // namespace

// Every point at which a save can stop (before each of its renames, after the last) leaves, at
// the next opening, the old save whole or the new one whole, with nothing of the stopped save
// left: for one window; for two windows (A's save stopped while B holds the component
// read-only: B is told who writes it and its save is refused; after A's end the next opening
// takes A's save back or finishes it, and a save then made stands at the following opening);
// and for two variants (variant 00's save stopped, then variant 01 opened: the files the
// variants share, the print list of the descriptions, the check list, the export file, are
// 00's old ones or its new ones, as its data file says).
TEST_F(WorkingFiles, EveryCrashPointLeavesTheOldOrTheNewerSave)
{
    enum Case { OneWindow, TwoWindows, TwoVariants };
    for (Case c : {OneWindow, TwoWindows, TwoVariants}) {
        SCOPED_TRACE(c);
        const int variant = c == TwoVariants ? 0 : 1;
        closeWorkingFiles();
        for (const QString &name : filesIn(dir.path()).keys())
            QFile::remove(dir.path() + QLatin1Char('/') + name);
        const QString v = QString::asprintf("_%02d", variant);
        for (const QString &name : {"P" + v + ".inp", "P" + v + ".nad", "P95" + v + "_fem.fem",
                                    "P95" + v + "_fem.net", QString("PNWLB.PVL"), QString("P_KVT.pvl"),
                                    QString("P02.SPF"), QString("P.EX2"), QString("P_01.inp")})
            put(dir.path() + QLatin1Char('/') + name, "gespeichert " + name.toUtf8());
        setComponentFileNames(base, variant);
        const QMap<QString, QByteArray> saved = filesIn(dir.path());
        auto restore = [&] {
            for (const QString &name : filesIn(dir.path()).keys())
                QFile::remove(dir.path() + QLatin1Char('/') + name);
            for (auto f = saved.begin(); f != saved.end(); ++f)
                put(dir.path() + QLatin1Char('/') + f.key(), f.value());
        };
        auto newResults = [] {
            meba95_data.calc_state = 0x10;
            put(fem_base_name + QStringLiteral(".fem"), "neue Ergebnisse");
            put(fem_base_name + QStringLiteral(".inp"), "neue Eingabe");
            std::remove(QFile::encodeName(fem_base_name + QStringLiteral(".net")).constData());
            for (const char *shared : {"NWLB.PVL", "_KVT.pvl", "02.SPF", ".EX2"})
                put(component_base + QLatin1String(shared), QByteArray("neu ") + shared);
        };
        // The new save made whole once, its renames counted.
        ASSERT_TRUE(openWorkingFiles());
        newResults();
        setSaveRename(countedRename);
        renames = 0;
        failAt = 0;
        ASSERT_EQ(meba95_data.write_data(), 0);
        setSaveRename(nullptr);
        const int total = renames;
        const QMap<QString, QByteArray> newer = filesIn(dir.path());
        ASSERT_NE(newer, saved);
        EXPECT_EQ(newer.value(QStringLiteral("P.EX2")), "neu .EX2");
        closeWorkingFiles();
        restore();

        for (int stop = 1; stop <= total + 1; ++stop) {
            SCOPED_TRACE(stop);
            const QMap<QString, QByteArray> &expected = stop <= total ? saved : newer;
            ASSERT_TRUE(openWorkingFiles());
            newResults();
            if (c == TwoWindows) {
                // Window A (a child process) holds the component and saves; window B opens it
                // while A lives.
                int toParent[2], toChild[2];
                ASSERT_EQ(::pipe(toParent), 0);
                ASSERT_EQ(::pipe(toChild), 0);
                std::fflush(stdout);
                const pid_t a = ::fork();
                if (a == 0) {
                    ComponentLock lock(base);
                    sendByte(toParent[1]);
                    awaitByte(toChild[0]);
                    renames = 0;
                    stopBefore = stop;
                    lastRename = total;
                    setSaveRename(stoppingRename);
                    meba95_data.write_data();
                    ::_exit(0);
                }
                awaitByte(toParent[0]);
                int windowB = 0;
                EXPECT_FALSE(takeComponentLock(&windowB));
                EXPECT_TRUE(componentReadOnlyReason().contains(QStringLiteral("(Prozess %1").arg(a)))
                    << componentReadOnlyReason().toStdString();
                testing::internal::CaptureStdout();
                EXPECT_EQ(meba95_data.write_data(), 1);
                const QString box = QString::fromStdString(testing::internal::GetCapturedStdout());
                EXPECT_EQ(box,
                          "[Fehler]\nDie Datei " + file("P_01.inp")
                              + " wurde nicht gespeichert: das Bauteil ist nur zum Lesen ge\u00f6ffnet.\n"
                              + componentReadOnlyReason() + "\n");
                EXPECT_TRUE(componentReadOnlyReason().startsWith(
                    QStringLiteral("Das Bauteil wird bereits bearbeitet von Benutzer ")));
                EXPECT_EQ(filesIn(dir.path()).keys().filter(QStringLiteral("kolps-journal")), QStringList());
                sendByte(toChild[1]);
                int status = 0;
                ::waitpid(a, &status, 0);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
                for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
                    ::close(fd);
                releaseComponentLock(&windowB);
            } else {
                EXPECT_EQ(saveStoppedAt(stop, total), 9);
            }
            closeWorkingFiles();

            // The next opening (of the other variant in the two-variant case).
            int windowC = 0;
            ASSERT_TRUE(takeComponentLock(&windowC));
            setComponentFileNames(base, 1);
            ASSERT_TRUE(openWorkingFiles());
            QMap<QString, QByteArray> after = filesIn(dir.path());
            after.remove(QStringLiteral(".P.kolps-lock"));
            EXPECT_EQ(after, expected);
            EXPECT_EQ(interruptedSaveProblems(), QStringList());
            EXPECT_EQ(bytesOf(component_base + QStringLiteral("NWLB.PVL")), expected.value(QStringLiteral("PNWLB.PVL")));
            closeWorkingFiles();
            setComponentFileNames(base, variant);
            if (c == TwoWindows) {
                // The save of the window that opened after A's end stands at the next opening.
                ASSERT_TRUE(openWorkingFiles());
                newResults();
                ASSERT_EQ(meba95_data.write_data(), 0);
                closeWorkingFiles();
                ASSERT_TRUE(openWorkingFiles());
                after = filesIn(dir.path());
                after.remove(QStringLiteral(".P.kolps-lock"));
                EXPECT_EQ(after, newer);
                closeWorkingFiles();
            }
            releaseComponentLock(&windowC);
            restore();
        }
    }
}
