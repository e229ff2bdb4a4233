// The working folder and the save that puts its files in place: the saved component stays byte
// for byte until a save, a save that fails at any rename leaves the old component whole, and an
// opening cleans what a crash or an interrupted save left.
#include "model/workingfiles.h"

#include "kvtlib/kvtfile.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpviews.h"
#include "platform/orvowin/script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "model/tests/projectreset.h"

#include <cstdio>
#include <string>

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

// Components whose names begin with this one's ("P_cut_1", "P_dru95_a", "P95_fug01_b" beside
// "P"), one with the leftovers of its own interrupted save: P's opening copies none of their
// files, a run and a save of P neither write nor remove them, and P's recovery after its own
// interrupted save leaves them; every one keeps its bytes.
TEST_F(WorkingFiles, AComponentNamedLikeTheResultFilesIsNeverTouched)
{
    const char *const neighbour[] = {
        "P_cut_1_01.inp", "P_cut_195_01.pvl", "P_cut_1_KVT.pvl", "P_cut_1_cut_1_2_3_4.pvl",
        "P_cut_1_dru95_scr_1.png", "P_cut_1_dru95_scr_1.bmp", "P_cut_1NWLB.PVL", "P_cut_195_fug01_000.erg",
        "P_dru95_a_01.inp", "P_dru95_a_dru95_scr_1.png", "P_dru95_a_dru95_scr_2_1.bmp",
        "P95_fug01_b_01.inp", "P95_fug01_b95_fug01_000.erg", "P_cut_1_KVT.pvl.kolps-old",
        "P_cut_1_cut_1_2_3_4.pvl.kolps-new", "P_cut_195_01.pvl.tmpA1b2C3", "P_cut_1_01.inp.tmpZ9y8X7"};
    QMap<QString, QByteArray> theirs;
    for (const char *name : neighbour) {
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

    // P's save stopped before its data file went in place: the opening takes back P's files only.
    const QByteArray list = bytesOf(file("P95_01.pvl"));
    ASSERT_TRUE(QFile::rename(file("P95_01.pvl"), file("P95_01.pvl.kolps-old")));
    put(file("P95_01.pvl"), "halb gespeichert");
    put(file("P_01.inp.tmpQ1w2E3"), "neue Eingabe");
    ASSERT_TRUE(openWorkingFiles());
    EXPECT_EQ(bytesOf(file("P95_01.pvl")), list);
    EXPECT_TRUE(untouched());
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

// An opening after a crash: a save stopped before its data file went in place gets the files it
// had replaced back and loses those it had added; one stopped after it keeps the new files; the
// temporaries of the component go, another component's stay; a working folder of this component
// whose process has ended goes, one of another component stays.
TEST_F(WorkingFiles, AnOpeningCleansWhatACrashLeft)
{
    const QMap<QString, QByteArray> saved = filesIn(dir.path());
    auto crashedSave = [&](bool dataFileInPlace) {
        put(file("P95_01_fem.fem.kolps-old"), saved.value(QStringLiteral("P95_01_fem.fem")));
        put(file("P95_01_fem.fem"), "neu");
        put(file("P95_01_fem.inp"), "neu hinzu");
        put(file("P95_01_fem.inp.kolps-new"), "");
        put(file("P95_01_fem.net.kolps-old"), saved.value(QStringLiteral("P95_01_fem.net")));
        QFile::remove(file("P95_01_fem.net"));
        put(file("P95_01.pvl.tmpA1b2C3"), "halb");
        put(file("Q_01.inp.tmpA1b2C3"), "fremd");
        if (!dataFileInPlace)
            put(file("P_01.inp.tmpZ9y8X7"), "neue Eingabe");
    };
    QDir(dir.path()).mkdir(QStringLiteral("kolps-99999999-abcdef"));
    put(file("kolps-99999999-abcdef/owner"), "99999999\n" + QFile::encodeName(base) + "\n");
    QDir(dir.path()).mkdir(QStringLiteral("kolps-99999998-abcdef"));
    put(file("kolps-99999998-abcdef/owner"), "99999998\n" + QFile::encodeName(dir.path() + "/Q") + "\n");

    crashedSave(false);
    ASSERT_TRUE(openWorkingFiles());
    QMap<QString, QByteArray> expected = saved;
    expected.insert(QStringLiteral("Q_01.inp.tmpA1b2C3"), "fremd");
    EXPECT_EQ(filesIn(dir.path()), expected);
    QStringList folders = workingFolders();
    EXPECT_TRUE(folders.contains(QStringLiteral("kolps-99999998-abcdef")));
    EXPECT_FALSE(folders.contains(QStringLiteral("kolps-99999999-abcdef")));
    EXPECT_EQ(folders.size(), 2);  // the other component's and this opening's
    closeWorkingFiles();

    crashedSave(true);
    ASSERT_TRUE(openWorkingFiles());
    expected.insert(QStringLiteral("P95_01_fem.fem"), "neu");
    expected.insert(QStringLiteral("P95_01_fem.inp"), "neu hinzu");
    expected.remove(QStringLiteral("P95_01_fem.net"));
    EXPECT_EQ(filesIn(dir.path()), expected);
    EXPECT_EQ(bytesOf(fem_base_name + QStringLiteral(".fem")), QByteArray("neu"));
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
