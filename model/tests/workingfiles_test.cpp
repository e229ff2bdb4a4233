// The working folder and the save that puts its files in place: the saved component stays byte
// for byte until a save, a save that fails at any rename leaves the old component whole, and an
// opening cleans what a crash or an interrupted save left.
#include "model/workingfiles.h"

#include "kvtlib/kvtfile.h"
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

#include <cstdio>
#include <string>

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
