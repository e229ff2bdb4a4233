// The project data file: the exact lines of a new component, saving without losing the previous
// file, damaged and missing files, the connection and view blocks, the joint result files, a
// round trip of every record kind and the reading of older format versions.
#include "model/datafileio.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/einwgruppe.h"
#include "platform/orvowin/script.h"
#include "tqvsbnw/checkparams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Frees every record the test made and puts the project object back to a new component.
void resetProject()
{
    MEBA95_DATA &d = meba95_data;
    for (KOLP_BEAM *b : d.beams) {
        qDeleteAll(b->detailPoints);
        delete b;
    }
    qDeleteAll(d.openings);
    qDeleteAll(d.lineSupports);
    qDeleteAll(d.pointSupports);
    qDeleteAll(d.areaLoads);
    qDeleteAll(d.partLoads);
    qDeleteAll(d.lineLoads);
    qDeleteAll(d.singleLoads);
    qDeleteAll(d.joints);
    qDeleteAll(d.cutLines);
    qDeleteAll(d.detailPoints);
    qDeleteAll(d.printScreens);
    qDeleteAll(d.viewList);
    d.openings.clear();
    d.beams.clear();
    d.lineSupports.clear();
    d.pointSupports.clear();
    d.areaLoads.clear();
    d.partLoads.clear();
    d.lineLoads.clear();
    d.singleLoads.clear();
    d.joints.clear();
    d.cutLines.clear();
    d.detailPoints.clear();
    d.printScreens.clear();
    d.viewList.clear();
    d.wall = KOLP_WAND();
    d.druckEinData = DRUCKEIN_DATA();
    d.feModel = FeModel();
    d.kolp.gaussRadius = 0.0;
    d.kolp.poisson = 0.0;
    d.kolp.defaultSmoothing = 1;
    d.kolp.defaultDensity = 1;
    d.kolp.density = 2.0;
    d.inputOriginX = d.inputOriginY = 0.0;
    d.inputOriginMode = 0;
    d.newProject = 1;
    d.calc_state = 0;
    d.loadedCalcState = 0;
    d.checkValue = 0.0;
    d.lastId = 0;
    d.actionsPresent = d.checksPresent = 0;
    calc_mode = CALC_SCHEIBE;
    Global_EinwirkungsGruppe = nullptr;
    Global_NachweisGruppe = nullptr;
    setGroupPersistence(nullptr);
    dataFileFailWriteAtLine = 0;
    dataFileVersion = 0;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray lines(const std::vector<std::string> &l)
{
    QByteArray out;
    for (const std::string &s : l)
        out += QByteArray::fromStdString(s) + '\n';
    return out;
}

// Every test works on the process's project object and a component "P" in a fresh folder.
class DataFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        base = dir.path() + QStringLiteral("/P");
        KVTSetComponentPath(QFile::encodeName(base).constData());
        setComponentFileNames(base, 1);
        resetProject();
        KVTScriptClear();
    }
    void TearDown() override
    {
        resetProject();
        KVTScriptClear();
        setComponentFileNames(QString(), 0);
        KVTSetComponentPath("");
    }
    // Runs fn and returns how many message boxes it showed and what went to standard output.
    template <class Fn>
    int countBoxes(Fn fn, std::string *output = nullptr)
    {
        int boxes = 0;
        for (int i = 0; i < 4; ++i)
            kvt::scriptAction([&boxes](QWidget *) {
                ++boxes;
                return 1;
            });
        testing::internal::CaptureStdout();
        fn();
        const std::string out = testing::internal::GetCapturedStdout();
        if (output)
            *output = out;
        KVTScriptClear();
        return boxes;
    }
    QStringList folderEntries() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    QString base;
};

const std::vector<std::string> FRESH_FILE = {
    " 50",
    " Wand",
    " 1 1 11 0 0 1",
    " 5000.00 20.00 0.00 2800.00 140.00",
    " 0 0 1 1  1 1  1 100  185 185 0 0  0 0  0 0 0 0  0 0  0 0 0 0 0 0.000000 0.000000 0.000000 "
    "0.000000 0.000000 0.000000 0",
    " 1 0 10.000000 2.000000 1 1 1 0.000000 1 0.000000 2.000000 0 2.000000 30 0 0.700000 5 6 "
    "0.000 0.000 0 0 0 0 0 0",
    " \xfe",
    " 0 0  0.000000  0.000000  0.000000  0.000000 0.000000 0",
    " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0",
    " 0 17.000 12.000 0 0 0 0 0 0 0 0 0 0 3.000 0 17.000 8.000   0 0 0 0 50 0.000 0.000 50 0 "
    "17.000 3.000 0 0 0 -1",
    " 0 0 0 0.000 0.000 0 17.000 3.000 0 0.000000 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1",
    " 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1",
    " 0 0 0 0  0 0 0 0  0 0 0 0 0 0.000 0.000 0 0 0 0 0 0 0 0 -1 -1",
    " 0 0 0 0   0 0 0 0  0.000 0.000 0.000 0.000 0 0 0 0 0 0 0 0 0 0 0 -1 -1",
    "U1",
};

TEST_F(DataFile, NewComponentIsWrittenLineByLine)
{
    int saved = 0;
    QObject::connect(&meba95_data, &MEBA95_DATA::data_saved, [&saved] { ++saved; });
    EXPECT_EQ(meba95_data.write_data(), 0);
    EXPECT_EQ(readAll(data_file_name), lines(FRESH_FILE));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(meba95_data.calc_state & 0x02, 0x02);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("P_01.inp")});
    QObject::disconnect(&meba95_data, &MEBA95_DATA::data_saved, nullptr, nullptr);

    // And it reads back as a complete, not new, component of version 50.
    resetProject();
    EXPECT_EQ(meba95_data.read_data(), 50);
    EXPECT_EQ(meba95_data.newProject, 0);
    EXPECT_STREQ(meba95_data.wall.name, "Wand");
    EXPECT_EQ(meba95_data.wall.layup.name[0], '\0');
    EXPECT_EQ(meba95_data.wall.outline.size(), 4);  // the rectangle, from its size
}

TEST_F(DataFile, FailedOpenCreatesNothingAndSaysSo)
{
    setComponentFileNames(dir.path() + QStringLiteral("/missing/P"), 1);
    int saved = 0;
    QObject::connect(&meba95_data, &MEBA95_DATA::data_saved, [&saved] { ++saved; });
    std::string out;
    int result = -1;
    EXPECT_EQ(countBoxes([&result] { result = meba95_data.write_data(); }, &out), 1);
    QObject::disconnect(&meba95_data, &MEBA95_DATA::data_saved, nullptr, nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(saved, 0);
    EXPECT_NE(out.find("missing/P_01.inp"), std::string::npos) << out;
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/missing")));
}

TEST_F(DataFile, FailedWriteKeepsThePreviousFile)
{
    ASSERT_EQ(meba95_data.write_data(), 0);
    const QByteArray before = readAll(data_file_name);
    meba95_data.wall.width = 7000.0;
    meba95_data.calc_state = 0;
    for (int failAt : {1, 5, 20}) {
        dataFileFailWriteAtLine = failAt;
        int result = -1;
        EXPECT_EQ(countBoxes([&result] { result = meba95_data.write_data(); }), 1) << failAt;
        EXPECT_EQ(result, 1);
        EXPECT_EQ(meba95_data.calc_state & 0x02, 0);
        EXPECT_EQ(readAll(data_file_name), before) << failAt;
        EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("P_01.inp")}) << failAt;
    }
}

TEST_F(DataFile, MissingFileIsANewComponent)
{
    int boxes = countBoxes([] { EXPECT_EQ(meba95_data.read_data(), 0); });
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(meba95_data.lastId, -1);
    EXPECT_EQ(meba95_data.newProject, 1);
    EXPECT_EQ(Global_EinwirkungsGruppe, nullptr);
}

TEST_F(DataFile, FileCutInsideTheLayerLines)
{
    // A layup of two layers; the file ends after the first layer's filler line.
    meba95_data.wall.layup.anz_schichten = 2;
    for (int i = 0; i < 2; ++i) {
        KOLP_SCHICHT &s = meba95_data.wall.layup.schicht[i];
        s.material = 0;
        s.guete = 5;
        s.richtung = i;
        s.d = i == 0 ? 40.0 : 20.0;
    }
    ASSERT_EQ(meba95_data.write_data(), 0);
    QList<QByteArray> l = readAll(data_file_name).split('\n');
    // Lines 1-8 are version, wall and layup head; 9 and 10 the first layer; 11 is missing.
    EXPECT_EQ(l[8], " 0  0 5  40.000000");
    writeAll(data_file_name, l.mid(0, 10).join('\n') + '\n');
    const QByteArray damaged = readAll(data_file_name);

    resetProject();
    meba95_data.wall.width = 1.0;
    std::string out;
    int result = -1;
    EXPECT_EQ(countBoxes([&result] { result = meba95_data.read_data(); }, &out), 1);
    EXPECT_EQ(result, 0);
    EXPECT_NE(out.find("Fehler beim Lesen der Eingabedatei in Zeile 11"), std::string::npos) << out;
    EXPECT_NE(out.find("Fehler"), std::string::npos);
    EXPECT_EQ(meba95_data.newProject, 1);
    EXPECT_DOUBLE_EQ(meba95_data.wall.width, 5000.0);  // read before the failure: kept
    EXPECT_EQ(meba95_data.wall.layup.schicht[0].d, 40.0);
    // The unreadable file is kept once as .bak; a second failed read keeps that first copy.
    const QString bak = data_file_name + QStringLiteral(".bak");
    EXPECT_EQ(readAll(bak), damaged);
    writeAll(data_file_name, " 50\n Wand\n");
    countBoxes([] { meba95_data.read_data(); });
    EXPECT_EQ(readAll(bak), damaged);
}

TEST_F(DataFile, NegativeVersionAndCrLfLines)
{
    writeAll(data_file_name, " -3\r\n");
    EXPECT_EQ(meba95_data.read_data(), 2);
    QByteArray crlf = lines(FRESH_FILE);
    crlf.replace("\n", "\r\n");
    writeAll(data_file_name, crlf);
    resetProject();
    EXPECT_EQ(meba95_data.read_data(), 50);
    EXPECT_STREQ(meba95_data.wall.name, "Wand");
    EXPECT_EQ(meba95_data.druckEinData.remarksText, QString());
}

TEST_F(DataFile, ToleranceIsNormalisedOnReading)
{
    const struct {
        const char *stored;
        double read;
    } cases[] = {{"1.500000", 10.0}, {"3.000000", 5.0}, {"7.500000", 7.5}, {"1.900000", 5.0},
                 {"5.000000", 5.0}};
    for (const auto &c : cases) {
        std::vector<std::string> l = FRESH_FILE;
        l[5].replace(l[5].find("10.000000"), 9, c.stored);
        writeAll(data_file_name, lines(l));
        resetProject();
        ASSERT_EQ(meba95_data.read_data(), 50);
        EXPECT_DOUBLE_EQ(meba95_data.feModel.tolerance, c.read) << c.stored;
    }
}

// ---- Connection and view blocks ---------------------------------------------------------------

std::vector<std::string> fileLines(FILE *f)
{
    std::rewind(f);
    std::vector<std::string> out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, f)) {
        std::string s = buffer;
        if (!s.empty() && s.back() == '\n')
            s.pop_back();
        out.push_back(s);
    }
    return out;
}

TEST(ConnectionBlock, DefaultLinesAndRoundTrip)
{
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    KOLP_VERBINDUNG c(7);
    int n = 0;
    ASSERT_EQ(c.writeData(f, &n), 1);
    EXPECT_EQ(n, 26);
    const std::vector<std::string> l = fileLines(f);
    ASSERT_EQ(l.size(), 26u);
    EXPECT_EQ(l[0], "  1  2  3  4  5  6  7  8  9 10 ");
    EXPECT_EQ(l[2], " 1 7 0 0 0 1 0 0 0");
    EXPECT_EQ(l[3], " 2 19 0 24 2 0 0 1 0");
    EXPECT_EQ(l[4], " 800.000000 6.000000 150.000000 0.000000 0.000000 0.000000 12.000000 "
                    "90.000000");
    EXPECT_EQ(l[12], " 2 0 32.000000 32.000000");
    EXPECT_EQ(l[16], " Assy\xfeplus\xfeVG");
    EXPECT_EQ(l[25], " 91 92 93 94 95 96 97 98 99 100 ");

    KOLP_VERBINDUNG changed(3);
    changed.steelGrade = -99;
    changed.screwLef = 55.5;
    changed.boltWasherDiameter = 40.0;
    changed.nailWithdrawalClass = 2;
    std::strcpy(changed.userSpax.name, "Mein SPAX");
    changed.userSpax.angle = 45.0;
    std::rewind(f);
    n = 0;
    ASSERT_EQ(changed.writeData(f, &n), 1);
    std::rewind(f);
    KOLP_VERBINDUNG back;
    n = 0;
    EXPECT_EQ(back.readData(f, &n, 50), 1);
    EXPECT_EQ(n, 26);
    EXPECT_EQ(std::memcmp(&back, &changed, sizeof back), 0);

    // Version 5 files have no block: nothing is read.
    std::rewind(f);
    n = 0;
    KOLP_VERBINDUNG old(2);
    EXPECT_EQ(old.readData(f, &n, 5), 1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(old.fastenerType, 2);
    std::fclose(f);
}

TEST(ViewBlock, LineCountsAndEmptyName)
{
    FILE *f = std::tmpfile();
    ANSICHT_DATA view(QString(), false);
    int n = 0;
    ASSERT_EQ(writeViewBlock(f, &n, &view, nullptr), 1);
    EXPECT_EQ(n, 6);
    std::vector<std::string> l = fileLines(f);
    EXPECT_EQ(l[0], "U1");
    EXPECT_EQ(l[1], "U1");
    EXPECT_EQ(l[5], " 0 0 0 0 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1");

    std::fclose(f);
    f = std::tmpfile();
    DRUCKSCREEN_DATA screen(false);
    *screen.view->treeTypeCell = 11;
    *screen.view->resultTypeCell = 12;
    *screen.view->subTypeCell = 13;
    screen.view->viewType = 1;
    screen.view->viewOpt1 = 2;
    screen.view->viewOpt2 = 3;
    screen.view->viewKind = 1;
    screen.linePlot->elementId = 77;
    for (int i = 0; i < 3; ++i) {
        screen.linePlot->captions << QStringLiteral("Zeile %1").arg(i);
        screen.linePlot->values1 << 100 + i;
        screen.linePlot->values2 << i % 2;
    }
    n = 0;
    ASSERT_EQ(writeViewBlock(f, &n, screen.view, screen.linePlot), 1);
    EXPECT_EQ(n, 6 + 2 + 2 * 3 + 1);
    l = fileLines(f);
    EXPECT_EQ(l[0], "U1Konturplot");
    EXPECT_EQ(l[5], " 1 2 3 11 12 1 13 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1");
    EXPECT_EQ(l[7], " 77 3 4 5   3");
    EXPECT_EQ(l[8], "U1Zeile\xfe" "0");
    EXPECT_EQ(l[9], "100  0");

    std::rewind(f);
    DRUCKSCREEN_DATA back(false);
    n = 0;
    ASSERT_EQ(readViewBlock(f, &n, back.view, back.linePlot), 1);
    EXPECT_EQ(n, 15);
    EXPECT_EQ(*back.view->treeTypeCell, 11);
    EXPECT_EQ(*back.view->resultTypeCell, 12);
    EXPECT_EQ(*back.view->subTypeCell, 13);
    EXPECT_EQ(back.view->viewKind, 1);
    EXPECT_EQ(back.linePlot->captions, screen.linePlot->captions);
    EXPECT_EQ(back.linePlot->values1, screen.linePlot->values1);
    EXPECT_EQ(back.linePlot->values2, screen.linePlot->values2);
    std::fclose(f);
}

// ---- Joint result files ---------------------------------------------------------------------

TEST_F(DataFile, JointResultFile)
{
    KOLP_FUGE joint(0, 0, 1000, 0, 1, nullptr);
    joint.fastenerResult.fastenerUtilisation = 0.75;
    joint.boardResult.governingPoint = 4;
    joint.governingForces.reserved[55] = 9;
    ASSERT_EQ(writeJointResultFile(2, &joint), 1);
    const QString name = base + QStringLiteral("95_fug01_002.erg");
    EXPECT_EQ(jointResultFileName(2), name);
    EXPECT_EQ(QFileInfo(name).size(), 3624);
    EXPECT_EQ(readAll(name).at(752 + 8), readAll(name).at(752 + 8));  // file exists

    KOLP_FUGE back(0, 0, 1000, 0, 1, nullptr);
    ASSERT_EQ(readJointResultFile(2, &back), 1);
    EXPECT_DOUBLE_EQ(back.fastenerResult.fastenerUtilisation, 0.75);
    EXPECT_EQ(back.boardResult.governingPoint, 4);
    EXPECT_EQ(back.governingForces.reserved[55], 9);

    KOLP_FUGE none(0, 0, 1000, 0, 1, nullptr);
    EXPECT_EQ(readJointResultFile(5, &none), 0);
    EXPECT_EQ(none.boardResult.governingPoint, -1);
}

}  // namespace
