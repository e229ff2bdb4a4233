// The working folder and the save that puts its files in place: the saved component stays byte
// for byte until a save, a save that fails at any rename leaves the old component whole, and an
// opening cleans what a crash or an interrupted save left.
#include "model/workingfiles.h"

#include "kvtlib/kvtfile.h"
#include "model/componentlock.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpviews.h"
#include "platform/os/files.h"
#include "platform/orvowin/script.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSysInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "model/tests/projectreset.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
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

// Files of components whose names begin like P's result files (P_cut_1, P_dru95_a, P95_fug01_b),
// with leftovers of their own saves.
const char *const kNeighbourFiles[] = {
    "P_cut_1_01.inp", "P_cut_195_01.pvl", "P_cut_1_KVT.pvl", "P_cut_1_cut_1_2_3_4.pvl",
    "P_cut_1_dru95_scr_1.png", "P_cut_1_dru95_scr_1.bmp", "P_cut_1NWLB.PVL", "P_cut_195_fug01_000.erg",
    "P_dru95_a_01.inp", "P_dru95_a_dru95_scr_1.png", "P_dru95_a_dru95_scr_2_1.bmp",
    "P95_fug01_b_01.inp", "P95_fug01_b95_fug01_000.erg", "P_cut_1_KVT.pvl.kolps-old",
    "P_cut_1_cut_1_2_3_4.pvl.kolps-new", "P_cut_195_01.pvl.tmpA1b2C3", "P_cut_1_01.inp.tmpZ9y8X7"};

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
        setComponentReadOnly(QString());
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

// Components whose names begin with this one's ("P_cut_1", "P_dru95_a", "P95_fug01_b" beside
// "P"), one with the leftovers of its own interrupted save: P's opening copies none of their
// files, a run and a save of P neither write nor remove them; every one keeps its bytes.
TEST_F(WorkingFiles, AComponentNamedLikeTheResultFilesIsNeverTouched)
{
    QMap<QString, QByteArray> theirs;
    for (const char *name : kNeighbourFiles) {
        put(file(name), QByteArray("Nachbar ") + name);
        theirs.insert(QLatin1String(name), QByteArray("Nachbar ") + name);
    }
    auto untouched = [&] {
        QMap<QString, QByteArray> now;
        const QMap<QString, QByteArray> all = filesIn(dir.path());
        for (auto f = theirs.begin(); f != theirs.end(); ++f)
            now.insert(f.key(), all.value(f.key(), "<missing>"));
        return now == theirs;
    };

    ASSERT_TRUE(openWorkingFiles());
    EXPECT_EQ(QDir(workingFolder()).entryList(QDir::Files, QDir::Name),
              (QStringList{"P95_01_fem.fem", "P95_01_fem.net", "PNWLB.PVL", "P_dru95_scr_1.png", "owner"}));
    // A run: the old results go, new ones (a cut-line list, a screen's picture, a joint result)
    // come; then the save.
    deleteRunFiles();
    for (const char *name : {"P95_01_fem.fem", "P95_01.pvl", "P_cut_1_2_3_4.pvl", "P_dru95_screen0_2_1.png",
                             "P95_fug01_000.erg"})
        put(workingFolder() + QLatin1Char('/') + QLatin1String(name), QByteArray("neu ") + name);
    meba95_data.calc_state = 0x10;
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_TRUE(untouched());
    EXPECT_EQ(bytesOf(file("P_cut_1_2_3_4.pvl")), QByteArray("neu P_cut_1_2_3_4.pvl"));
    EXPECT_EQ(bytesOf(file("P_dru95_scr_1.png")), QByteArray("<missing>"));
    closeWorkingFiles();
    EXPECT_TRUE(untouched());

}

// Only real folders of this user named like a working folder are cleaned: a link of such a name
// into another folder (whose "owner" names this component and an ended process) is not followed,
// and another user's folder stays; a hidden working folder beside the component whose process
// has ended goes.
TEST_F(WorkingFiles, AnOpeningRemovesOnlyItsUsersOwnFolders)
{
    QTemporaryDir elsewhere;
    const QByteArray owner = "99999999\n" + QFile::encodeName(base) + "\n";
    put(elsewhere.path() + QStringLiteral("/owner"), owner);
    put(elsewhere.path() + QStringLiteral("/Bericht.pdf"), "bleibt");
    ASSERT_TRUE(QFile::link(elsewhere.path(), file("kolps-99999999-abcdef")));
    QDir(dir.path()).mkdir(QStringLiteral("kolps-99999997-abcdef"));
    put(file("kolps-99999997-abcdef/owner"), owner);
    const bool foreign = ::chown(QFile::encodeName(file("kolps-99999997-abcdef")).constData(), 54321, 54321) == 0;
    QDir(dir.path()).mkdir(QStringLiteral(".kolps-99999996-abcdef"));
    put(file(".kolps-99999996-abcdef/owner"), owner);

    ASSERT_TRUE(openWorkingFiles());
    EXPECT_TRUE(QFileInfo(file("kolps-99999999-abcdef")).isSymLink());
    EXPECT_EQ(filesIn(elsewhere.path()), (QMap<QString, QByteArray>{{"owner", owner}, {"Bericht.pdf", "bleibt"}}));
    if (foreign) {
        EXPECT_TRUE(QFileInfo::exists(file("kolps-99999997-abcdef/owner")));
    }
    EXPECT_FALSE(QFileInfo::exists(file(".kolps-99999996-abcdef")));
}

// A save's message names the saved file a working file stands for, never the working copy: a
// joint result file that cannot be written in the working folder (a folder of its name there).
TEST_F(WorkingFiles, ASaveMessageNamesTheSavedFile)
{
    ASSERT_TRUE(openWorkingFiles());
    meba95_data.joints << new KOLP_FUGE(0, 0, 1, 0, 1, nullptr);
    ASSERT_TRUE(QDir().mkdir(jointResultFileName(0)));
    const QMap<QString, QByteArray> saved = filesIn(dir.path());
    testing::internal::CaptureStdout();  // without a window the box goes to standard output
    EXPECT_EQ(meba95_data.write_data(), 1);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_NE(text.find("Die Datei " + file("P95_fug01_000.erg").toStdString() + " konnte nicht geschrieben werden."),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("kolps-"), std::string::npos) << text;
    EXPECT_EQ(filesIn(dir.path()), saved);
}

// The maker of working folders that makes none whose path begins with blockedRoot.
QByteArray blockedRoot;
char *makeOutsideTheBlockedRoot(char *pattern)
{
    return QByteArray(pattern).startsWith(blockedRoot) ? nullptr : ::mkdtemp(pattern);
}

// Where TEMP takes no working folder, the session's folder is a hidden one beside the component;
// where neither does, there is none, and the opening says so and changes nothing. A saved result
// file that cannot be read (a broken link) is left out and named, the others are copied, and a
// save leaves it as it stands.
TEST_F(WorkingFiles, AFolderBesideTheComponentThenNone)
{
    const QMap<QString, QByteArray> saved = filesIn(dir.path());
    QTemporaryDir temp;
    qputenv("TEMP", QFile::encodeName(temp.path()));
    setMakeWorkingFolder(makeOutsideTheBlockedRoot);
    blockedRoot = QFile::encodeName(temp.path() + QLatin1Char('/'));
    ASSERT_TRUE(openWorkingFiles());
    EXPECT_TRUE(workingFolder().startsWith(dir.path() + QStringLiteral("/.kolps-"))) << workingFolder().toStdString();
    EXPECT_FALSE(workingFolderMissing());
    EXPECT_EQ(bytesOf(fem_base_name + QStringLiteral(".fem")), saved.value(QStringLiteral("P95_01_fem.fem")));
    EXPECT_EQ(savedFileName(fem_base_name + QStringLiteral(".fem")), file("P95_01_fem.fem"));
    closeWorkingFiles();
    EXPECT_EQ(filesIn(dir.path()), saved);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    blockedRoot = "/";
    EXPECT_FALSE(openWorkingFiles());
    EXPECT_TRUE(workingFolderMissing());
    EXPECT_EQ(component_base, base);
    EXPECT_EQ(filesIn(dir.path()), saved);
    setMakeWorkingFolder(nullptr);

    ASSERT_TRUE(QFile::remove(file("P95_01_fem.net")));
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/fehlt/P95_01_fem.net"), file("P95_01_fem.net")));
    ASSERT_TRUE(openWorkingFiles());
    EXPECT_FALSE(workingFolderMissing());
    EXPECT_EQ(workingFilesLeftOut(), QStringList{file("P95_01_fem.net")});
    EXPECT_EQ(QDir(workingFolder()).entryList(QDir::Files, QDir::Name),
              (QStringList{"P95_01_fem.fem", "PNWLB.PVL", "P_dru95_scr_1.png", "owner"}));
    meba95_data.calc_state = 0x10;
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_EQ(QFileInfo(file("P95_01_fem.net")).symLinkTarget(), dir.path() + QStringLiteral("/fehlt/P95_01_fem.net"));
    EXPECT_EQ(bytesOf(file("P95_01_fem.fem")), saved.value(QStringLiteral("P95_01_fem.fem")));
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

// An opening after a crash: the working folders whose process has ended go, this component's and
// another's; the temporaries of the component's copies go, another component's stay. Leftovers
// no save's journal names stay as they are, also a crafted "P_01.inp.kolps-new" beside a data
// temporary: the data file is never removed.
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
    EXPECT_EQ(workingFolders(), QStringList{QFileInfo(workingFolder()).fileName()});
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

// The print list and the copy a save keeps are one file in the working folder (a second name,
// osLinkOrCopyFile): the save writes it once beside the component too, two names of one file
// that name the saved pictures. A new list then takes the place of the list's name only, and
// the next save writes it as a file of its own.
TEST_F(WorkingFiles, TheListAndItsCopyAreWrittenOnce)
{
    ASSERT_TRUE(openWorkingFiles());
    meba95_data.calc_state = 0x10;
    const QString work = workingFolder();
    put(pvl_file_name, "#SHOWGRAFIC\n\256" + QFile::encodeName(work + "/P_dru95_scr_1.png") + "\257\n");
    ASSERT_EQ(osLinkOrCopyFile(QFile::encodeName(pvl_file_name).constData(),
                               QFile::encodeName(kvt_pvl_file_name).constData()),
              1);
    ASSERT_EQ(meba95_data.write_data(), 0);
    const QByteArray saved = "#SHOWGRAFIC\n\256" + QFile::encodeName(base + "_dru95_scr_1.png") + "\257\n";
    EXPECT_EQ(bytesOf(file("P95_01.pvl")), saved);
    EXPECT_EQ(bytesOf(file("P_KVT.pvl")), saved);
    auto inode = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    EXPECT_NE(inode(file("P95_01.pvl")), ino_t(0));
    EXPECT_EQ(inode(file("P95_01.pvl")), inode(file("P_KVT.pvl")));
    // A new list is put in place as the list writer does it: a new file renamed over the name.
    put(pvl_file_name + ".neu", "neue Liste");
    ASSERT_EQ(std::rename(QFile::encodeName(pvl_file_name + ".neu").constData(),
                          QFile::encodeName(pvl_file_name).constData()),
              0);
    EXPECT_EQ(bytesOf(file("P95_01.pvl")), saved);
    EXPECT_EQ(bytesOf(file("P_KVT.pvl")), saved);
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_EQ(bytesOf(file("P95_01.pvl")), "neue Liste");
    EXPECT_EQ(bytesOf(file("P_KVT.pvl")), saved);
    EXPECT_NE(inode(file("P95_01.pvl")), inode(file("P_KVT.pvl")));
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

// A save of the working files that stops at rename stop of total (see stoppingRename).
void saveStopping(int stop, int total)
{
    renames = 0;
    stopBefore = stop;
    lastRename = total;
    setSaveRename(stoppingRename);
    meba95_data.write_data();
}

// The same save in a child process; its exit code.
int saveStoppedAt(int stop, int total)
{
    return inChild([stop, total] { saveStopping(stop, total); });
}

// The folder's files made those of files (its sub-folders stay).
void putFiles(const QString &folder, const QMap<QString, QByteArray> &files)
{
    for (const QString &name : filesIn(folder).keys())
        QFile::remove(folder + QLatin1Char('/') + name);
    for (auto f = files.begin(); f != files.end(); ++f)
        put(folder + QLatin1Char('/') + f.key(), f.value());
}

// New results in the working folder for the next save: the analysis replaced, its net gone, the
// files the variants share new.
void newResults()
{
    meba95_data.calc_state = 0x10;
    put(fem_base_name + QStringLiteral(".fem"), "neue Ergebnisse");
    put(fem_base_name + QStringLiteral(".inp"), "neue Eingabe");
    std::remove(QFile::encodeName(fem_base_name + QStringLiteral(".net")).constData());
    for (const char *shared : {"NWLB.PVL", "_KVT.pvl", "02.SPF", ".EX2"})
        put(component_base + QLatin1String(shared), QByteArray("neu ") + shared);
}

// A save of new results made whole, its renames counted: their number.
int countedNewSave()
{
    EXPECT_TRUE(openWorkingFiles());
    newResults();
    setSaveRename(countedRename);
    renames = 0;
    failAt = 0;
    EXPECT_EQ(meba95_data.write_data(), 0);
    setSaveRename(nullptr);
    closeWorkingFiles();
    return renames;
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

// The user the tests of a second user run a child process as (nobody), and its name.
const uid_t kOtherUser = 65534;

QString otherUserName()
{
    const passwd *pw = ::getpwuid(kOtherUser);
    return pw ? QString::fromUtf8(pw->pw_name) : QString();
}

// Makes this (child) process user and group 65534; false when it cannot.
bool becomeOtherUser()
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(kOtherUser) == 0 && ::setuid(kOtherUser) == 0;
}

// Runs fn in a child process as user 65534 and returns the text it gives ("kein Benutzerwechsel"
// when the child could not change its user).
QByteArray asOtherUser(const std::function<QByteArray()> &fn)
{
    int out[2] = {-1, -1};
    EXPECT_EQ(::pipe(out), 0);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        const QByteArray text = becomeOtherUser() ? fn() : QByteArray("kein Benutzerwechsel");
        for (qsizetype at = 0; at < text.size();) {
            const ssize_t put = ::write(out[1], text.constData() + at, size_t(text.size() - at));
            if (put <= 0)
                break;
            at += put;
        }
        ::_exit(0);
    }
    ::close(out[1]);
    QByteArray text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            text.append(buffer, int(got));
    ::close(out[0]);
    ::waitpid(pid, nullptr, 0);
    return text;
}

// Another process that holds the component's lock (window A of a second kolpsapp, of user 65534
// when asked): it takes the lock before the constructor returns, then waits; go lets it run then
// and end, kill ends it at once. Both return its exit code (-1 when it did not exit). held says
// whether it took the lock.
class LockHolder {
public:
    LockHolder(const QString &base, const std::function<void()> &then, bool otherUser = false)
    {
        EXPECT_EQ(::pipe(toParent), 0);
        EXPECT_EQ(::pipe(toChild), 0);
        std::fflush(stdout);
        pid = ::fork();
        if (pid == 0) {
            if (otherUser && !becomeOtherUser())
                ::_exit(97);
            ComponentLock lock(base);
            const char taken = lock.held() ? '1' : '0';
            EXPECT_EQ(::write(toParent[1], &taken, 1), 1);
            awaitByte(toChild[0]);
            then();
            ::_exit(0);
        }
        char taken = 0;
        while (::read(toParent[0], &taken, 1) < 0 && errno == EINTR) {
        }
        held = taken == '1';
    }
    ~LockHolder()
    {
        for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
            ::close(fd);
    }
    int go()
    {
        sendByte(toChild[1]);
        return end();
    }
    int kill()
    {
        ::kill(pid, SIGKILL);
        return end();
    }
    pid_t pid = -1;
    bool held = false;

private:
    int end()
    {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int toParent[2] = {-1, -1};
    int toChild[2] = {-1, -1};
};

}  // namespace

// A save of P stopped (as by a kill) after its first rename, before its data file went in place:
// the next opening takes back P's files by the save's journal and leaves the neighbours' files,
// their own leftovers included, as they are.
TEST_F(WorkingFiles, AStoppedSaveIsTakenBackWithoutTouchingANeighbour)
{
    for (const char *name : kNeighbourFiles)
        put(file(name), QByteArray("Nachbar ") + name);
    const QMap<QString, QByteArray> saved = filesIn(dir.path());

    ASSERT_TRUE(openWorkingFiles());
    put(workingFolder() + QStringLiteral("/P95_01_fem.fem"), "neue Ergebnisse");
    put(workingFolder() + QStringLiteral("/P95_01.pvl"), "neue Liste");
    meba95_data.calc_state = 0x10;
    EXPECT_EQ(saveStoppedAt(2, 1000), 9);
    setSaveRename(nullptr);
    closeWorkingFiles();

    ASSERT_TRUE(openWorkingFiles());
    closeWorkingFiles();
    EXPECT_EQ(filesIn(dir.path()), saved);
}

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
        auto restore = [&] { putFiles(dir.path(), saved); };
        // The new save made whole once, its renames counted.
        const int total = countedNewSave();
        const QMap<QString, QByteArray> newer = filesIn(dir.path());
        ASSERT_NE(newer, saved);
        EXPECT_EQ(newer.value(QStringLiteral("P.EX2")), "neu .EX2");
        restore();

        for (int stop = 1; stop <= total + 1; ++stop) {
            SCOPED_TRACE(stop);
            const QMap<QString, QByteArray> &expected = stop <= total ? saved : newer;
            ASSERT_TRUE(openWorkingFiles());
            newResults();
            if (c == TwoWindows) {
                // Window A (another process) holds the component and saves; window B opens it
                // while A lives.
                LockHolder a(base, [stop, total] { saveStopping(stop, total); });
                int windowB = 0;
                EXPECT_FALSE(takeComponentLock(&windowB));
                EXPECT_TRUE(componentReadOnlyReason().contains(QStringLiteral("(Prozess %1").arg(a.pid)))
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
                EXPECT_EQ(a.go(), 9);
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

// A save stopped before its data file went in place, whose taking back fails at the opening:
// the journal and every file of the save stay, the opening names the file and the component is
// read-only; the next opening takes the save back whole. A save made while such a journal stands
// (here after the read-only state is lifted) is newer: the following opening leaves it whole and
// only removes the stopped save's leftovers.
TEST_F(WorkingFiles, AFailedTakingBackKeepsTheJournal)
{
    const QMap<QString, QByteArray> saved = filesIn(dir.path());
    auto stoppedSave = [&] {
        ASSERT_TRUE(openWorkingFiles());
        meba95_data.calc_state = 0x10;
        put(fem_base_name + QStringLiteral(".fem"), "neue Ergebnisse");
        put(fem_base_name + QStringLiteral(".inp"), "neue Eingabe");
        EXPECT_EQ(saveStoppedAt(5, 7), 9);  // the annex and the analysis replaced, the data file not yet
        closeWorkingFiles();
    };
    ASSERT_NO_FATAL_FAILURE(stoppedSave());
    const QMap<QString, QByteArray> stopped = filesIn(dir.path());
    ASSERT_EQ(stopped.keys().filter(QStringLiteral(".kolps-journal")).size(), 1);
    ASSERT_EQ(stopped.value(QStringLiteral("P95_01_fem.fem")), "neue Ergebnisse");

    setSaveRename(countedRename);
    renames = 0;
    failAt = 1;
    ASSERT_TRUE(openWorkingFiles());
    EXPECT_EQ(filesIn(dir.path()), stopped);
    ASSERT_EQ(interruptedSaveProblems().size(), 1);
    EXPECT_TRUE(interruptedSaveProblems()[0].startsWith(
        "Die unterbrochene Speicherung von " + file("P_01.inp") + " konnte nicht zur\u00fcckgenommen werden: die Datei "
        + file("P95_01_fem.fem") + " lie\u00df sich nicht wiederherstellen."))
        << interruptedSaveProblems()[0].toStdString();
    EXPECT_FALSE(componentReadOnlyReason().isEmpty());
    testing::internal::CaptureStdout();
    EXPECT_EQ(meba95_data.write_data(), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("nur zum Lesen"), std::string::npos);
    EXPECT_EQ(filesIn(dir.path()), stopped);
    closeWorkingFiles();
    setComponentReadOnly(QString());

    failAt = 0;
    ASSERT_TRUE(openWorkingFiles());
    EXPECT_EQ(filesIn(dir.path()), saved);
    EXPECT_EQ(interruptedSaveProblems(), QStringList());
    closeWorkingFiles();

    // The same stop and failed taking back, then a newer save in full.
    ASSERT_NO_FATAL_FAILURE(stoppedSave());
    failAt = 1;
    renames = 0;
    ASSERT_TRUE(openWorkingFiles());
    setComponentReadOnly(QString());
    failAt = 0;
    put(fem_base_name + QStringLiteral(".fem"), "neuere Ergebnisse");
    ASSERT_EQ(meba95_data.write_data(), 0);
    closeWorkingFiles();
    QMap<QString, QByteArray> newer = filesIn(dir.path());
    for (const QString &name : newer.keys())
        if (name.endsWith(QLatin1String(".kolps-journal")) || name.endsWith(QLatin1String(".kolps-old"))
            || name.contains(QLatin1String(".tmp")))
            newer.remove(name);
    EXPECT_EQ(newer.value(QStringLiteral("P95_01_fem.fem")), "neuere Ergebnisse");
    ASSERT_TRUE(openWorkingFiles());
    EXPECT_EQ(filesIn(dir.path()), newer);
    EXPECT_EQ(bytesOf(fem_base_name + QStringLiteral(".fem")), "neuere Ergebnisse");
}

namespace {

// What a journal records of a file: its inode, size, modification time and SHA-256.
QByteArray identityLine(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "0 0 0 0 -";
    return "1 " + QByteArray::number(quint64(st.st_ino)) + ' ' + QByteArray::number(qint64(st.st_size)) + ' '
           + QByteArray::number(qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec) + ' '
           + QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256).toHex();
}

QByteArray inodeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? QByteArray::number(quint64(st.st_ino)) : "0";
}

}  // namespace

// A journal is outside input: an opening acts on it only when every line has its form and every
// name is a file of the component beside its data file (the data file itself never a target,
// no folder part, another component's file never), and removes or renames only the very file
// the save made or kept. A journal of another form, or one naming a file that is not the save's
// where the save's must stand, stays with a message, nothing changes and the component is
// read-only; the journal of another component is not read.
TEST_F(WorkingFiles, AJournalActsOnlyOnTheFilesOfItsSave)
{
    put(file("P95_01_fem.inp"), "hinzugef\u00fcgt");
    put(file("P95_01_fem.fem.kolps-old"), "gebastelt");
    const QString data = file("P_01.inp");
    const QByteArray head = "KOLPS-SAVE-JOURNAL 1\nid 0badc0de 1\ndata P_01.inp\n";
    const QByteArray commit = "commit " + identityLine(data) + " 1 1 1 1 " + QByteArray(64, 'a') + '\n';
    auto added = [](const QByteArray &target, const QString &path) {
        return "put " + target + ' ' + target + ".tmpAbCd12 " + inodeOf(path) + ' '
               + QByteArray::number(bytesOf(path).size()) + " - 0\n";
    };
    const struct {
        const char *name;
        QByteArray journalName;
        QByteArray text;
        bool read;              // the journal is taken (and goes)
        QStringList removed;    // what its taking back removes
        const char *unclear = nullptr;  // why a journal that is read is not acted on
    } cases[] = {
        {"eine neue Datei der Speicherung", "P_01.inp.0badc0de.kolps-journal",
         head + commit + added("P95_01_fem.inp", file("P95_01_fem.inp")) + "end\n", true, {"P95_01_fem.inp"}},
        {"eine Datei gleichen Namens, aber nicht die der Speicherung", "P_01.inp.0badc0de.kolps-journal",
         head + commit + "put P95_01_fem.inp P95_01_fem.inp.tmpAbCd12 1 15 - 0\nend\n", false, {},
         "ist weder ihre alte noch die von der Speicherung geschriebene"},
        {"die Eingabedatei als Ziel", "P_01.inp.0badc0de.kolps-journal",
         head + commit + added("P_01.inp", data) + "end\n", false, {}},
        {"die Eingabedatei als Zwischendatei", "P_01.inp.0badc0de.kolps-journal",
         head + "tmp P_01.inp " + inodeOf(data) + '\n', false, {}},
        {"ein Ziel mit Ordner", "P_01.inp.0badc0de.kolps-journal",
         head + commit + added(QFile::encodeName(file("P95_01_fem.inp")).toPercentEncoding(), file("P95_01_fem.inp"))
             + "end\n",
         false, {}},
        {"ein Ziel im Ordner dar\u00fcber", "P_01.inp.0badc0de.kolps-journal",
         head + commit + added("..%2FP95_01_fem.inp", file("P95_01_fem.inp")) + "end\n", false, {}},
        {"eine Datei eines anderen Bauteils", "P_01.inp.0badc0de.kolps-journal",
         head + commit + added("Q_01.inp", file("Q_01.inp")) + "end\n", false, {}},
        {"eine Sicherung ohne die Kennung", "P_01.inp.0badc0de.kolps-journal",
         head + commit + "del P95_01_fem.fem P95_01_fem.fem.kolps-old " + inodeOf(file("P95_01_fem.fem.kolps-old"))
             + "\nend\n",
         false, {}},
        {"eine andere Kennung", "P_01.inp.0badc0de.kolps-journal",
         QByteArray(head).replace("0badc0de", "12345678") + commit + "end\n", false, {}},
        {"eine unbekannte Zeile", "P_01.inp.0badc0de.kolps-journal", head + commit + "mv a b\nend\n", false, {}},
        {"das Protokoll eines anderen Bauteils", "P_cut_1_01.inp.0badc0de.kolps-journal",
         QByteArray(head).replace("P_01.inp", "P_cut_1_01.inp") + "tmp P_cut_1_01.inp.tmpAbCd12 "
             + inodeOf(file("P_cut_1_01.inp.tmpAbCd12")) + '\n',
         true, {}},
    };
    put(file("P_cut_1_01.inp.tmpAbCd12"), "Nachbar");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString journal = dir.path() + QLatin1Char('/') + QFile::decodeName(c.journalName);
        put(journal, c.text);
        QMap<QString, QByteArray> expected = filesIn(dir.path());
        const bool own = c.journalName.startsWith("P_01");
        if (c.read && own)
            expected.remove(QFile::decodeName(c.journalName));
        for (const QString &name : c.removed)
            expected.remove(name);
        ASSERT_TRUE(openWorkingFiles());
        EXPECT_EQ(filesIn(dir.path()), expected);
        EXPECT_EQ(interruptedSaveProblems().size(), c.read ? 0 : 1);
        const QString unreadable = "Das Protokoll " + journal + " einer unterbrochenen Speicherung ist nicht lesbar; "
                                   "es bleibt stehen, und keine Datei wurde nach ihm ge\u00e4ndert.";
        if (c.unclear) {
            EXPECT_EQ(interruptedSaveProblems().value(0),
                      "Die unterbrochene Speicherung von " + data + " l\u00e4sst sich nicht sicher beurteilen: die "
                      "Datei " + file("P95_01_fem.inp") + ' ' + c.unclear + ". Ihr Protokoll " + journal
                          + " bleibt stehen, und keine Datei wurde nach ihm ge\u00e4ndert.");
        } else if (!c.read) {
            EXPECT_EQ(interruptedSaveProblems().value(0), unreadable);
        }
        EXPECT_EQ(componentReadOnlyReason().isEmpty(), c.read || !own);
        closeWorkingFiles();
        setComponentReadOnly(QString());
        QFile::remove(journal);
        put(file("P95_01_fem.inp"), "hinzugef\u00fcgt");
    }
}

// The lock of a component: a second opening while the holder lives is told who holds it (its
// process, user, host and time); the lock of a holder that was killed, and a lock file that
// names an ended process, are taken over and then name this process; the lock goes at the close.
TEST_F(WorkingFiles, OneProcessWritesTheComponent)
{
    const QString lockFile = file(".P.kolps-lock");
    LockHolder holder(base, [] {});
    {
        ComponentLock second(base);
        EXPECT_FALSE(second.held());
        EXPECT_EQ(second.reason(), "Das Bauteil wird bereits bearbeitet von " + second.holder() + ".");
        const QList<QByteArray> lines = bytesOf(lockFile).split('\n');
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines[0], QByteArray::number(holder.pid));
        const QDateTime since = QDateTime::fromString(QString::fromUtf8(lines[3]), Qt::ISODate);
        EXPECT_EQ(second.holder(), QStringLiteral("Benutzer %1 auf Rechner %2 (Prozess %3, seit %4 Uhr)")
                                       .arg(QString::fromUtf8(lines[2]), QString::fromUtf8(lines[1]))
                                       .arg(holder.pid)
                                       .arg(since.toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
        EXPECT_LE(std::llabs(since.secsTo(QDateTime::currentDateTime())), 60);
    }
    EXPECT_EQ(holder.kill(), -1);
    ASSERT_TRUE(QFile::exists(lockFile));  // the killed holder's file stands
    {
        ComponentLock taken(base);
        EXPECT_TRUE(taken.held());
        EXPECT_EQ(bytesOf(lockFile).split('\n').value(0), QByteArray::number(::getpid()));
        ComponentLock other(base);  // another opening, also of this process: told
        EXPECT_FALSE(other.held());
        EXPECT_TRUE(other.holder().contains(QStringLiteral("(Prozess %1,").arg(::getpid())));
    }
    EXPECT_FALSE(QFile::exists(lockFile));

    put(lockFile, "99999999\nanderswo\nnutzer\n2026-12-16T08:00:00\n");
    int window = 0;
    EXPECT_TRUE(takeComponentLock(&window));
    EXPECT_EQ(componentReadOnlyReason(), QString());
    EXPECT_EQ(bytesOf(lockFile).split('\n').value(0), QByteArray::number(::getpid()));
    int secondWindow = 0;  // a second window of this process shares the lock
    EXPECT_TRUE(takeComponentLock(&secondWindow));
    releaseComponentLock(&window);
    EXPECT_TRUE(QFile::exists(lockFile));
    releaseComponentLock(&secondWindow);
    EXPECT_FALSE(QFile::exists(lockFile));
}

namespace {

// The pid of a process that has ended.
pid_t endedProcess()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

QByteArray lockLine(const QString &lockFile)
{
    return bytesOf(lockFile).split('\n').value(0);
}

// Sets the access and modification times of path to the first day of 2001, as a touch or a
// backup tool that sets times of its own does.
void setOldTimes(const QString &path)
{
    const timespec times[2] = {{978307200, 0}, {978307200, 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// The component in folder with the files its variants share, as saved and after a save of new
// results (made whole, its renames counted); the folder is left as saved.
struct SaveStates {
    QMap<QString, QByteArray> saved, newer;
    int renames = 0;
};
SaveStates savedAndNewer(const QString &folder)
{
    SaveStates states;
    for (const char *name : {"P_KVT.pvl", "P02.SPF", "P.EX2"})
        put(folder + QStringLiteral("/") + QLatin1String(name), QByteArray("gespeichert ") + name);
    states.saved = filesIn(folder);
    states.renames = countedNewSave();
    states.newer = filesIn(folder);
    putFiles(folder, states.saved);
    return states;
}

// A save of new results stopped (as by a kill) at rename stop of total.
void stoppedNewSave(int stop, int total)
{
    ASSERT_TRUE(openWorkingFiles());
    newResults();
    EXPECT_EQ(saveStoppedAt(stop, total), 9);
    closeWorkingFiles();
}

// The start time of process pid as /proc/<pid>/stat gives it (field 22).
QByteArray startTimeOf(long pid)
{
    const QByteArray text = bytesOf(QStringLiteral("/proc/%1/stat").arg(pid));
    return text.mid(text.lastIndexOf(')') + 1).simplified().split(' ').value(19);
}

QByteArray thisHost()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

}  // namespace

// Every user who may write the folder takes part in the lock (root and user 65534 in a folder
// both may write): the lock file is made writable for all whatever the umask. While root holds
// the component, the other user's opening is told who holds it, opens read-only and leaves every
// file beside the component as it is (the temporary of root's save among them); while the other
// user holds it, root is told that user. A lock file only root may write (left by a killed holder
// of an earlier make) is locked by the other user through a read-only descriptor: in a folder
// that lets it replace the file the file then names its process; in a sticky folder (as /tmp)
// the old file stays, and root is told that its name is of an ended process.
TEST_F(WorkingFiles, EveryUserWhoMayWriteTheFolderTakesPart)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a child process as another user";
    ASSERT_FALSE(otherUserName().isEmpty());
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
    if (asOtherUser([&folder] { return QByteArray(::access(folder.constData(), W_OK | X_OK) == 0 ? "ja" : "nein"); })
        != "ja")
        GTEST_SKIP() << "user " << kOtherUser << " cannot reach " << folder.constData();
    const QString lockFile = file(".P.kolps-lock");
    const QString host = QSysInfo::machineHostName();
    const mode_t oldMask = ::umask(022);
    put(file("P_01.inp.kvtsave-AbC123"), "Speicherung von root");
    {
        ComponentLock root(base);
        ASSERT_TRUE(root.held());
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(lockFile).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0666u);
        const QMap<QString, QByteArray> before = filesIn(dir.path());
        const QString told = QString::fromUtf8(asOtherUser([] {
            int window = 0;
            const bool taken = takeComponentLock(&window);
            const QByteArray reason = componentReadOnlyReason().toUtf8();
            const bool opened = openWorkingFiles();
            closeWorkingFiles();
            releaseComponentLock(&window);
            return QByteArray(taken ? "frei " : "gesperrt ") + (opened ? "offen " : "") + reason;
        }));
        EXPECT_TRUE(told.startsWith(QStringLiteral("gesperrt offen Das Bauteil wird bereits bearbeitet von Benutzer "
                                                   "root auf Rechner %1 (Prozess %2, seit ")
                                        .arg(host)
                                        .arg(::getpid())))
            << told.toStdString();
        EXPECT_EQ(filesIn(dir.path()), before);
        EXPECT_EQ(workingFolders(), QStringList());
    }
    EXPECT_FALSE(QFile::exists(lockFile));
    {
        LockHolder other(base, [] {}, true);
        ASSERT_TRUE(other.held);
        int window = 0;
        EXPECT_FALSE(takeComponentLock(&window));
        EXPECT_TRUE(componentReadOnlyReason().startsWith(
            QStringLiteral("Das Bauteil wird bereits bearbeitet von Benutzer %1 auf Rechner %2 (Prozess %3, seit ")
                .arg(otherUserName(), host)
                .arg(other.pid)))
            << componentReadOnlyReason().toStdString();
        releaseComponentLock(&window);
        EXPECT_EQ(other.go(), 0);
    }
    for (const bool sticky : {false, true}) {
        SCOPED_TRACE(sticky ? "sticky" : "plain");
        ASSERT_EQ(::chmod(folder.constData(), sticky ? 01777 : 0777), 0);
        QFile::remove(lockFile);
        const pid_t ended = endedProcess();
        put(lockFile, QByteArray::number(ended) + '\n' + host.toUtf8() + "\nroot\n2026-12-17T08:00:00\n");
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(lockFile).constData(), &st), 0);
        ASSERT_EQ(st.st_mode & 0777, 0644u);
        LockHolder other(base, [] {}, true);
        EXPECT_TRUE(other.held);
        int window = 0;
        EXPECT_FALSE(takeComponentLock(&window));
        if (sticky) {
            EXPECT_EQ(lockLine(lockFile), QByteArray::number(ended));
            EXPECT_EQ(componentReadOnlyReason(),
                      QStringLiteral("Das Bauteil wird bereits bearbeitet von einem anderen Programm; die Sperrdatei "
                                     "nennt noch Benutzer root auf Rechner %1 (Prozess %2, seit 17.12.2026 08:00 Uhr), "
                                     "dessen Prozess beendet ist.")
                          .arg(host)
                          .arg(ended));
        } else {
            EXPECT_EQ(lockLine(lockFile), QByteArray::number(other.pid));
            EXPECT_TRUE(componentReadOnlyReason().contains(
                QStringLiteral("Benutzer %1 auf Rechner %2 (Prozess %3, seit ").arg(otherUserName(), host).arg(other.pid)))
                << componentReadOnlyReason().toStdString();
        }
        releaseComponentLock(&window);
        EXPECT_EQ(other.go(), 0);
    }
    ::umask(oldMask);
    QFile::remove(lockFile);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".P.kolps-lock.*")}, QDir::Files | QDir::Hidden),
              QStringList());
}

// A folder, a link to a file or a link to nowhere under the lock's name: the opening cannot be
// sure it is the only writer. It opens read-only and says why, its save is refused with that
// reason, and nothing beside the component changes (the temporary of another's save, the link's
// target).
TEST_F(WorkingFiles, ALockFileThatIsNoFileOpensReadOnly)
{
    const QString lockFile = file(".P.kolps-lock");
    put(file("P_01.inp.kvtsave-AbC123"), "Speicherung eines anderen");
    const struct {
        const char *what;
        std::function<bool()> make;
        const char *stands;
    } cases[] = {
        {"Ordner", [&] { return QDir().mkdir(lockFile); }, "ein Ordner"},
        {"Verkn\u00fcpfung auf eine Datei", [&] { return QFile::link(file("Q_01.inp"), lockFile); },
         "eine Verkn\u00fcpfung"},
        {"Verkn\u00fcpfung ins Leere", [&] { return QFile::link(file("fehlt"), lockFile); },
         "eine Verkn\u00fcpfung"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        const QMap<QString, QByteArray> before = filesIn(dir.path());
        int window = 0;
        EXPECT_FALSE(takeComponentLock(&window));
        const QString reason = "Unter dem Namen der Sperrdatei " + lockFile + " steht " + QString::fromUtf8(c.stands)
                               + "; ob ein anderes Programm das Bauteil bearbeitet, l\u00e4sst sich nicht feststellen.";
        EXPECT_EQ(componentReadOnlyReason(), reason);
        ASSERT_TRUE(openWorkingFiles());
        meba95_data.wall.width = 4321.0;
        testing::internal::CaptureStdout();
        EXPECT_EQ(meba95_data.write_data(), 1);
        EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStdout()),
                  "[Fehler]\nDie Datei " + file("P_01.inp")
                      + " wurde nicht gespeichert: das Bauteil ist nur zum Lesen ge\u00f6ffnet.\n" + reason + "\n");
        closeWorkingFiles();
        releaseComponentLock(&window);
        EXPECT_EQ(filesIn(dir.path()), before);
        EXPECT_TRUE(QFileInfo(lockFile).isSymLink() ? QFile::remove(lockFile) : QDir().rmdir(lockFile));
    }
}

// A window that opened the component read-only while another process held it tries the lock at
// its save. While a holder lives the save is refused naming the present one (the first holder
// ended and a second took the lock: the second, not the ended one). Once the lock is free and the
// data file is the one the window read, the save takes the lock and writes, and the lock file
// names this process; when the holder saved in between, the save is refused and the holder's
// data file stays.
TEST_F(WorkingFiles, AReadOnlyWindowSavesOnceTheLockIsFree)
{
    const QString lockFile = file(".P.kolps-lock");
    const QByteArray saved = bytesOf(file("P_01.inp"));
    for (const bool holderSaves : {false, true}) {
        SCOPED_TRACE(holderSaves ? "the holder saved" : "the holder only read");
        int window = 0;
        pid_t firstPid = 0;
        {
            LockHolder first(base, [holderSaves, this] {
                if (holderSaves)
                    put(file("P_01.inp"), "vom Halter gespeichert");
            });
            firstPid = first.pid;
            ASSERT_FALSE(takeComponentLock(&window));
            ASSERT_TRUE(openWorkingFiles());
            meba95_data.wall.width = 4321.0;
            EXPECT_EQ(first.go(), 0);
        }
        {
            LockHolder second(base, [] {});
            testing::internal::CaptureStdout();
            EXPECT_EQ(meba95_data.write_data(), 1);
            testing::internal::GetCapturedStdout();
            EXPECT_TRUE(componentReadOnlyReason().contains(QStringLiteral("(Prozess %1, seit ").arg(second.pid)))
                << componentReadOnlyReason().toStdString();
            EXPECT_FALSE(componentReadOnlyReason().contains(QStringLiteral("Prozess %1").arg(firstPid)));
            EXPECT_EQ(second.go(), 0);
        }
        const QByteArray before = bytesOf(file("P_01.inp"));
        testing::internal::CaptureStdout();
        const int written = meba95_data.write_data();
        const std::string box = testing::internal::GetCapturedStdout();
        if (!holderSaves) {
            EXPECT_EQ(written, 0) << box;
            EXPECT_EQ(componentReadOnlyReason(), QString());
            EXPECT_NE(bytesOf(file("P_01.inp")), before);
            EXPECT_EQ(lockLine(lockFile), QByteArray::number(::getpid()));
        } else {
            EXPECT_EQ(written, 1);
            const QString reason = "Die Eingabedatei " + file("P_01.inp")
                                   + " ist nicht mehr die, die dieses Fenster ge\u00f6ffnet hat (sie wurde inzwischen "
                                     "gespeichert, ersetzt oder entfernt); damit nichts davon \u00fcberschrieben wird, "
                                     "bleibt das Bauteil hier schreibgesch\u00fctzt.";
            EXPECT_EQ(componentReadOnlyReason(), reason);
            EXPECT_NE(box.find(reason.toStdString()), std::string::npos) << box;
            EXPECT_EQ(bytesOf(file("P_01.inp")), "vom Halter gespeichert");
            EXPECT_FALSE(QFile::exists(lockFile));
        }
        closeWorkingFiles();
        releaseComponentLock(&window);
        EXPECT_FALSE(QFile::exists(lockFile));
        put(file("P_01.inp"), saved);
    }
}

// A save stopped at each of its crash points, and then every file of the folder touched, the
// data file put back as a copy of itself (a restore: another inode, the same bytes), the folder
// moved, or the folder copied (cp -a: every inode new). The opening decides on the bytes and
// inodes, never the times: touched, restored or moved, it leaves the old save whole or the new
// one whole. In the copy the files are no longer the ones the save made: the opening touches
// nothing, keeps the journal and opens read-only with the reason; the original folder is still
// the save's and is taken back or finished.
TEST_F(WorkingFiles, NoCrashPointLosesOrMixesAFileWhenTheFolderIsTouchedMovedOrCopied)
{
    const SaveStates states = savedAndNewer(dir.path());
    const QMap<QString, QByteArray> &saved = states.saved, &newer = states.newer;
    const int total = states.renames;
    ASSERT_NE(newer, saved);

    enum Change { AllTouched, DataRestored, FolderMoved, FolderCopied };
    QTemporaryDir other;
    const QString moved = other.path() + QStringLiteral("/verschoben");
    const QString copied = other.path() + QStringLiteral("/kopiert");
    for (int stop = 1; stop <= total + 1; ++stop) {
        const QMap<QString, QByteArray> &expected = stop <= total ? saved : newer;
        for (Change change : {AllTouched, DataRestored, FolderMoved, FolderCopied}) {
            SCOPED_TRACE(testing::Message() << "stop " << stop << ", change " << change);
            ASSERT_NO_FATAL_FAILURE(stoppedNewSave(stop, total));
            const QMap<QString, QByteArray> stopped = filesIn(dir.path());
            ASSERT_EQ(stopped.keys().filter(QStringLiteral(".kolps-journal")).size(), 1);
            QString folder = dir.path();
            switch (change) {
            case AllTouched:
                for (const QString &name : stopped.keys())
                    setOldTimes(dir.path() + QLatin1Char('/') + name);
                break;
            case DataRestored:
                put(file("P_01.inp.zurueck"), stopped.value(QStringLiteral("P_01.inp")));
                ASSERT_TRUE(QFile::remove(file("P_01.inp")));
                ASSERT_TRUE(QFile::rename(file("P_01.inp.zurueck"), file("P_01.inp")));
                break;
            case FolderMoved:
                ASSERT_TRUE(QDir().rename(dir.path(), moved));
                folder = moved;
                break;
            case FolderCopied:
                ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), dir.path(), copied}), 0);
                folder = copied;
                break;
            }
            setComponentFileNames(folder + QStringLiteral("/P"), 1);
            ASSERT_TRUE(openWorkingFiles());
            const QMap<QString, QByteArray> after = filesIn(folder);
            const QStringList problems = interruptedSaveProblems();
            const QString readOnly = componentReadOnlyReason();
            closeWorkingFiles();
            setComponentReadOnly(QString());
            setComponentFileNames(base, 1);
            if (change == FolderMoved) {
                ASSERT_TRUE(QDir().rename(moved, dir.path()));
            }
            if (change == FolderCopied) {
                EXPECT_EQ(after, stopped);
                ASSERT_EQ(problems.size(), 1);
                EXPECT_TRUE(problems[0].startsWith("Die unterbrochene Speicherung von " + copied
                                                   + "/P_01.inp l\u00e4sst sich nicht sicher beurteilen: die Datei "
                                                   + copied + "/P"))
                    << problems[0].toStdString();
                EXPECT_TRUE(problems[0].contains(QStringLiteral("(der Ordner wurde kopiert, oder die Datei wurde "
                                                                "ersetzt). Ihr Protokoll ")));
                EXPECT_EQ(readOnly, QStringLiteral("Eine unterbrochene Speicherung des Bauteils l\u00e4sst sich weder "
                                                   "sicher abschlie\u00dfen noch zur\u00fccknehmen; gespeichert werden "
                                                   "kann erst, wenn ihr Protokoll gepr\u00fcft und entfernt ist."));
                QDir(copied).removeRecursively();
                ASSERT_TRUE(openWorkingFiles());
                EXPECT_EQ(filesIn(dir.path()), expected);
                EXPECT_EQ(interruptedSaveProblems(), QStringList());
                closeWorkingFiles();
            } else {
                EXPECT_EQ(after, expected);
                EXPECT_EQ(problems, QStringList());
                EXPECT_EQ(readOnly, QString());
            }
            putFiles(dir.path(), saved);
        }
    }
}

// A journal is read back from the disk, where a digit of it may have changed. With any one digit
// of a stopped save's journal changed, at the crash points before the first rename, after one,
// after two, before the data file's and after the last, the opening leaves the old save whole or
// the new one whole with nothing of the stopped save left but a temporary whose name the change
// hid, or it changes nothing and opens the component read-only: no file is lost and no new
// result stands beside the old data file.
TEST_F(WorkingFiles, AJournalWithADigitChangedLosesNoFile)
{
    const SaveStates states = savedAndNewer(dir.path());
    const QMap<QString, QByteArray> &saved = states.saved, &newer = states.newer;
    const int total = states.renames;
    QTemporaryDir other;
    const QString copy = other.path() + QStringLiteral("/P");
    // The files a save of variant 1 writes beside its data file here (the opening's own rule
    // names them by their forms).
    const QRegularExpression saveFiles(
        QStringLiteral("^P(?:_01\\.nad|95_01_fem\\.(?:fem|net|inp)|NWLB\\.PVL|_KVT\\.pvl|02\\.SPF|\\.EX2)$"));
    const auto own = [&saveFiles](const QString &name, int index) {
        return index == 1 && saveFiles.match(name).hasMatch();
    };
    int whole = 0, kept = 0;
    for (int stop : {1, 2, 3, total, total + 1}) {
        ASSERT_NO_FATAL_FAILURE(stoppedNewSave(stop, total));
        const QMap<QString, QByteArray> stopped = filesIn(dir.path());
        const QString journal = stopped.keys().filter(QStringLiteral(".kolps-journal")).value(0);
        const QByteArray text = stopped.value(journal);
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9')
                continue;
            QMap<QString, QByteArray> changed = stopped;
            changed[journal][i] = char('0' + (text[i] - '0' + 1) % 10);
            // A folder of links to the stopped save's files (the same inodes), the journal changed.
            ASSERT_TRUE(QDir().mkpath(copy));
            for (const QString &name : stopped.keys()) {
                if (name != journal) {
                    ASSERT_EQ(::link(QFile::encodeName(dir.path() + QLatin1Char('/') + name).constData(),
                                     QFile::encodeName(copy + QLatin1Char('/') + name).constData()),
                              0);
                }
            }
            put(copy + QLatin1Char('/') + journal, changed[journal]);
            QString reason;
            const bool told = !recoverSaveJournals(copy, QStringLiteral("P"), own, std::rename, &reason).isEmpty();
            const bool readOnly = !reason.isEmpty();
            QMap<QString, QByteArray> after = filesIn(copy);
            const QRegularExpression temporary(QStringLiteral("\\.tmp[A-Za-z0-9]{6}$"));
            for (const QString &name : after.keys())
                if (!readOnly && stopped.contains(name) && temporary.match(name).hasMatch()
                    && !changed[journal].contains(QFile::encodeName(name)))
                    after.remove(name);
            const int lineStart = text.lastIndexOf('\n', i) + 1;
            EXPECT_TRUE((!readOnly && !told && (after == saved || after == newer))
                        || (readOnly && told && after == changed))
                << "stop " << stop << ", the line \"" << text.mid(lineStart, text.indexOf('\n', i) - lineStart).data()
                << "\" with its digit at " << (i - lineStart) << " changed";
            ++(readOnly ? kept : whole);
            QDir(copy).removeRecursively();
        }
        putFiles(dir.path(), saved);
    }
    EXPECT_GT(whole, 0);
    EXPECT_GT(kept, 0);
}

// A FIFO under a journal's name, under a result file's name or under the data file's name while
// a journal stands never makes the opening wait (each opening runs in a child first, ended after
// 20 s, so that a wait fails here instead of hanging the test): the journal is named and stays,
// the component is read-only; the result file is left out and named.
TEST_F(WorkingFiles, AFifoUnderAFilesNameNeverBlocksTheOpening)
{
    const QString journal = file("P_01.inp.0badc0de.kolps-journal");
    ASSERT_EQ(::mkfifo(QFile::encodeName(journal).constData(), 0600), 0);
    ASSERT_TRUE(QFile::remove(file("P95_01_fem.net")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("P95_01_fem.net")).constData(), 0600), 0);
    const auto opening = [] {
        ::alarm(20);
        openWorkingFiles();
        closeWorkingFiles();
    };
    ASSERT_EQ(inChild(opening), 0);
    ASSERT_TRUE(openWorkingFiles());
    EXPECT_EQ(interruptedSaveProblems(),
              QStringList{"Das Protokoll " + journal + " einer unterbrochenen Speicherung ist keine gew\u00f6hnliche "
                          "Datei; es bleibt stehen, und keine Datei wurde nach ihm ge\u00e4ndert."});
    EXPECT_FALSE(componentReadOnlyReason().isEmpty());
    EXPECT_EQ(workingFilesLeftOut(), QStringList{file("P95_01_fem.net")});
    EXPECT_FALSE(QFileInfo::exists(workingFolder() + QStringLiteral("/P95_01_fem.net")));
    EXPECT_TRUE(QFileInfo(journal).exists());
    closeWorkingFiles();
    setComponentReadOnly(QString());

    // A committed save's journal, and a FIFO in the data file's place.
    ASSERT_TRUE(QFile::remove(journal));
    put(journal, "KOLPS-SAVE-JOURNAL 1\nid 0badc0de 1\ndata P_01.inp\ncommit " + identityLine(file("P_01.inp"))
                     + " 1 1 1 1 " + QByteArray(64, 'a') + "\nend\n");
    ASSERT_TRUE(QFile::rename(file("P_01.inp"), file("P_01.inp.gespeichert")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("P_01.inp")).constData(), 0600), 0);
    const QMap<QString, QByteArray> before = filesIn(dir.path());
    ASSERT_EQ(inChild(opening), 0);
    ASSERT_TRUE(openWorkingFiles());
    EXPECT_EQ(interruptedSaveProblems(),
              QStringList{"Die unterbrochene Speicherung von " + file("P_01.inp") + " l\u00e4sst sich nicht sicher "
                          "beurteilen: die Eingabedatei ist keine gew\u00f6hnliche Datei. Ihr Protokoll " + journal
                          + " bleibt stehen, und keine Datei wurde nach ihm ge\u00e4ndert."});
    EXPECT_FALSE(componentReadOnlyReason().isEmpty());
    EXPECT_EQ(filesIn(dir.path()), before);
}

// With TEMP and TMPDIR naming no folder (missing, relative, a name that only a lexical clean-up
// makes "/", a file) the working folder lies hidden beside the component, never in "/"; with TEMP
// no folder and TMPDIR one, in TMPDIR.
TEST_F(WorkingFiles, WithoutTempTheWorkingFolderLiesBesideTheComponent)
{
    const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray oldTmpdir = qgetenv("TMPDIR");
    const QStringList rootBefore = QDir(QStringLiteral("/")).entryList({QStringLiteral("kolps-*")}, QDir::Dirs);
    QTemporaryDir tmpdir;
    const struct {
        QByteArray temp, tmpdir;
        QString root;
    } cases[] = {
        {"/gibt/es/nicht", "/gibt/es/auch/nicht", dir.path() + QStringLiteral("/.kolps-")},
        {"", "relativ", dir.path() + QStringLiteral("/.kolps-")},
        {"/gibt/es/nicht/..", "/gibt/es/nicht/..", dir.path() + QStringLiteral("/.kolps-")},
        {QFile::encodeName(file("Q_01.inp")), QFile::encodeName(file("P_01.inp")),
         dir.path() + QStringLiteral("/.kolps-")},
        {"/gibt/es/nicht", QFile::encodeName(tmpdir.path()), tmpdir.path() + QStringLiteral("/kolps-")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.temp.toStdString() + " " + c.tmpdir.toStdString());
        qputenv("TEMP", c.temp);
        qputenv("TMPDIR", c.tmpdir);
        ASSERT_TRUE(openWorkingFiles());
        EXPECT_TRUE(workingFolder().startsWith(c.root)) << workingFolder().toStdString();
        EXPECT_TRUE(QFileInfo::exists(workingFolder() + QStringLiteral("/P95_01_fem.fem")));
        closeWorkingFiles();
    }
    if (hadTmpdir)
        qputenv("TMPDIR", oldTmpdir);
    else
        qunsetenv("TMPDIR");
    EXPECT_EQ(QDir(QStringLiteral("/")).entryList({QStringLiteral("kolps-*")}, QDir::Dirs), rootBefore);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Every opening removes this user's working folders whose session has ended, of any component,
// even one that opens no component: a folder whose process is gone (also in the form of earlier
// versions, pid and component only) and one whose pid a later process has taken (another start
// time). A live session's folder stays: its process runs since the recorded time, or it holds
// its owner file locked. Another host's folder stays as well. The session's own folder names its
// process, component, host and start time, and the session holds it locked.
TEST_F(WorkingFiles, TheFoldersOfEndedSessionsGoAtEveryStart)
{
    const QByteArray other = QFile::encodeName(dir.path() + QStringLiteral("/Q"));
    const QByteArray host = thisHost();
    const long parent = long(::getppid());
    const QByteArray parentStart = startTimeOf(parent);
    ASSERT_FALSE(parentStart.isEmpty());
    const QByteArray p = QByteArray::number(qint64(parent));
    const struct {
        QString name;
        QByteArray owner;
        bool stays;
    } folders[] = {
        {"kolps-99999999-aaaaaa", "99999999\n" + other + "\n", false},
        {"kolps-99999998-aaaaaa", "99999998\n" + other + "\n" + host + "\n12345\n", false},
        {"kolps-" + p + "-bbbbbb", p + "\n" + other + "\n" + host + "\n" + parentStart + "\n", true},
        {"kolps-" + p + "-cccccc", p + "\n" + other + "\n" + host + "\n" + parentStart + "1\n", false},
        {"kolps-99999997-dddddd", "99999997\n" + other + "\nanderer-rechner\n12345\n", true},
        {"kolps-99999996-eeeeee", "99999996\n" + other + "\n" + host + "\n12345\n", true},  // locked below
    };
    QStringList staying;
    for (const auto &f : folders) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(f.name));
        put(dir.path() + QLatin1Char('/') + f.name + QStringLiteral("/owner"), f.owner);
        put(dir.path() + QLatin1Char('/') + f.name + QStringLiteral("/Q95_01_fem.fem"), "Ergebnisse");
        if (f.stays)
            staying << f.name;
    }
    staying.sort();
    auto sortedFolders = [this] {
        QStringList names = workingFolders();
        names.sort();
        return names;
    };
    // A live session of another process holds the last folder's owner file locked.
    int toChild[2], toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    const QByteArray lockedOwner = QFile::encodeName(file("kolps-99999996-eeeeee/owner"));
    std::fflush(stdout);
    const pid_t live = ::fork();
    if (live == 0) {
        const int fd = ::open(lockedOwner.constData(), O_RDONLY);
        ::flock(fd, LOCK_EX);
        sendByte(toParent[1]);
        awaitByte(toChild[0]);
        ::_exit(0);
    }
    awaitByte(toParent[0]);

    setComponentFileNames(QString(), 0);
    EXPECT_FALSE(openWorkingFiles());
    EXPECT_EQ(sortedFolders(), staying);
    setComponentFileNames(base, 1);
    ASSERT_TRUE(openWorkingFiles());
    const QString own = QFileInfo(workingFolder()).fileName();
    QStringList all = staying;
    all << own;
    all.sort();
    EXPECT_EQ(sortedFolders(), all);
    EXPECT_EQ(bytesOf(workingFolder() + QStringLiteral("/owner")),
              QByteArray::number(qint64(::getpid())) + '\n' + QFile::encodeName(base) + '\n' + host + '\n'
                  + startTimeOf(long(::getpid())) + '\n');
    const int fd = ::open(QFile::encodeName(workingFolder() + QStringLiteral("/owner")).constData(), O_RDONLY);
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
    closeWorkingFiles();

    sendByte(toChild[1]);
    ::waitpid(live, nullptr, 0);
    for (int f : {toChild[0], toChild[1], toParent[0], toParent[1]})
        ::close(f);
    ASSERT_TRUE(openWorkingFiles());  // the holder has ended: its folder goes
    staying.removeOne(QStringLiteral("kolps-99999996-eeeeee"));
    all = staying;
    all << QFileInfo(workingFolder()).fileName();
    all.sort();
    EXPECT_EQ(sortedFolders(), all);
}
