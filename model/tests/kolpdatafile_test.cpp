// The project data file: the exact lines of a new component, saving without losing the previous
// file, damaged and missing files, the connection and view blocks, the joint result files, a
// round trip of every record kind and the reading of older format versions.
#include "Meba76qt/clt/cltcatalog.h"
#include "model/datafileio.h"
#include "model/kolpbase.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolpfuge.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"

#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtmem.h"
#include "nad/nadset.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lkomregel.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/script.h"
#include "platform/os/readrule.h"
#include "tqvsbnw/checkparams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "model/tests/printoptionfields.h"
#include "model/tests/projectreset.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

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
    // Reads the data file, answering every box with OK; the title and text of each box shown
    // ("Title|line\nline"), as the boxes of a process without windows print them: the title in
    // brackets, then the lines up to the next box.
    QStringList readBoxes(int *version)
    {
        std::string out;
        const int shown = countBoxes([version] { *version = meba95_data.read_data(); }, &out);
        QStringList boxes;
        for (const QString &l : QString::fromStdString(out).split('\n')) {
            if (l.startsWith('[') && l.endsWith(']'))
                boxes << l.mid(1, l.size() - 2) + QStringLiteral("|");
            else if (!boxes.isEmpty() && !l.isEmpty())
                boxes.last() += (boxes.last().endsWith('|') ? QString() : QStringLiteral("\n")) + l;
        }
        EXPECT_EQ(boxes.size(), shown);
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
    " 53",
    " Wand",
    " 1 1 11 0 0 1",
    " 5000.00 20.00 0.00 2800.00 140.00",
    " 0 0 1 1  1 1  1 100  185 185 1 0  0 0  0 0 0 0  0 0  0 0 0 0 0 0.000000 0.000000 0.000000 "
    "0.000000 0.000000 0.000000 0",
    " 1 0 10.000000 2.000000 1 1 1 0.000000 1 0.000000 2.000000 0 2.000000 30 0 0.700000 5 6 "
    "0.000 0.000 0 1 1 1 0 0",
    " \xfe",
    " 0 0  0.000000  0.000000  0.000000  0.000000 0.000000 0",
    " 0.000000 0.000000 0.000000 0.000000 0.000000 0 0",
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
    EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("P_01.inp"), QStringLiteral("P_01.nad")}));
    QObject::disconnect(&meba95_data, &MEBA95_DATA::data_saved, nullptr, nullptr);

    // And it reads back as a complete, not new, component of version 53.
    resetProject();
    EXPECT_EQ(meba95_data.read_data(), 53);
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
        EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("P_01.inp"), QStringLiteral("P_01.nad")}))
            << failAt;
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
    // Nothing of the damaged file stays, not even what was read before the failure: the wall
    // is as it was before the read.
    EXPECT_DOUBLE_EQ(meba95_data.wall.width, 1.0);
    EXPECT_EQ(meba95_data.wall.layup.schicht[0].d, KOLP_WAND().layup.schicht[0].d);
    // The unreadable file is kept as .bak; a second failed read of other bytes keeps that first
    // copy and puts its own beside it.
    const QString bak = data_file_name + QStringLiteral(".bak");
    EXPECT_EQ(readAll(bak), damaged);
    writeAll(data_file_name, " 50\n Wand\n");
    countBoxes([] { meba95_data.read_data(); });
    EXPECT_EQ(readAll(bak), damaged);
    EXPECT_EQ(readAll(bak + QStringLiteral("2")), QByteArray(" 50\n Wand\n"));
}

TEST_F(DataFile, CrLfLines)
{
    QByteArray crlf = lines(FRESH_FILE);
    crlf.replace("\n", "\r\n");
    writeAll(data_file_name, crlf);
    resetProject();
    EXPECT_EQ(meba95_data.read_data(), 53);
    EXPECT_STREQ(meba95_data.wall.name, "Wand");
    EXPECT_EQ(meba95_data.druckEinData.remarksText, QString());
}

// A file of a newer program is refused whole: one message naming the file, its version and the
// program's, nothing read, the file byte for byte as it was (and kept once as .bak, as an
// unreadable file is, before a save could go over it).
TEST_F(DataFile, NewerVersionIsRefusedAndLeftAlone)
{
    for (int version : {54, 2147483647}) {
        SCOPED_TRACE(version);
        std::vector<std::string> l = FRESH_FILE;
        l[0] = " " + std::to_string(version);
        l[1] = " Neuer";
        const QByteArray newer = lines(l);
        writeAll(data_file_name, newer);
        QFile::remove(data_file_name + QStringLiteral(".bak"));
        resetProject();
        dataFileVersion = 53;
        std::strcpy(meba95_data.wall.name, "Wand");
        meba95_data.wall.width = 1.0;
        std::string out;
        int result = -1;
        EXPECT_EQ(countBoxes([&result] { result = meba95_data.read_data(); }, &out), 1);
        EXPECT_EQ(result, 0);
        const std::string file = QFile::encodeName(data_file_name).toStdString();
        EXPECT_NE(out.find("Die Datei " + file + " wurde von einer neueren Programmversion "
                           "geschrieben (Dateiversion " + std::to_string(version) +
                           "). Dieses Programm liest Dateien bis Version 53; die Datei wird "
                           "nicht gelesen."),
                  std::string::npos)
            << out;
        EXPECT_EQ(meba95_data.newProject, 1);
        EXPECT_STREQ(meba95_data.wall.name, "Wand");
        EXPECT_DOUBLE_EQ(meba95_data.wall.width, 1.0);
        EXPECT_EQ(dataFileVersion, 53);
        EXPECT_EQ(readAll(data_file_name), newer);
        EXPECT_EQ(readAll(data_file_name + QStringLiteral(".bak")), newer);
    }
}

// The results of a component: its analysis input, its result buffer and a picture.
QStringList makeResultFiles()
{
    const QStringList files = {fem_base_name + QStringLiteral(".inp"), appbuf_file_name,
                               component_base + QStringLiteral("_dru95_scr_1.png")};
    for (const QString &f : files)
        writeAll(f, "Ergebnis\n");
    return files;
}

// The version token is a whole number from 0 up, or the file is damaged: refused at line 1
// with the token named, nothing of the component removed, the file kept as it was and
// copied, and the component new.
TEST_F(DataFile, VersionTokenIsAWholeNumber)
{
    const std::string digits(10000, '7');
    const std::string zeros = std::string(70, '0') + "21";
    for (const std::string &token : {std::string("nan"), std::string("inf"), std::string("1e21"),
                                    digits, std::string("5;"), std::string("-1"),
                                    std::string("-3"), std::string("52.5"), std::string("0x34"),
                                    std::string("21x"), zeros,
                                    std::string("-2147483649")}) {
        SCOPED_TRACE(token.substr(0, 40));
        std::vector<std::string> l = FRESH_FILE;
        l[0] = " " + token;
        const QByteArray damaged = lines(l);
        writeAll(data_file_name, damaged);
        QFile::remove(data_file_name + QStringLiteral(".bak"));
        const QStringList results = makeResultFiles();
        resetProject();
        std::string out;
        int version = -1;
        EXPECT_EQ(countBoxes([&version] { version = meba95_data.read_data(); }, &out), 1);
        EXPECT_EQ(version, 0);
        EXPECT_NE(out.find("Datei " + QFile::encodeName(data_file_name).toStdString() +
                           ", Zeile 1, Dateiversion: \"" + token.substr(0, 32) +
                           "\" ungültig, das Lesen endet hier"),
                  std::string::npos)
            << out.substr(0, 400);
        EXPECT_NE(out.find("Fehler beim Lesen der Eingabedatei in Zeile 1\n"), std::string::npos);
        EXPECT_EQ(meba95_data.newProject, 1);
        for (const QString &f : results)
            EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
        EXPECT_EQ(readAll(data_file_name), damaged);
        EXPECT_EQ(readAll(data_file_name + QStringLiteral(".bak")), damaged);
    }
    // Whole numbers with a sign or leading zeros are versions as they read.
    for (const char *token : {"+53", "053", "0000000000000000000000000000000000000053"}) {
        std::vector<std::string> l = FRESH_FILE;
        l[0] = std::string(" ") + token;
        writeAll(data_file_name, lines(l));
        resetProject();
        EXPECT_EQ(countBoxes([] { EXPECT_EQ(meba95_data.read_data(), 53); }), 0) << token;
    }
}

// A refused file is never saved over in silence, whatever .bak already holds: the refused bytes
// go to a copy that replaces no earlier one (and is named in the message), and a save over the
// refused file asks first; "Nein" leaves it as it was, "Ja" writes and keeps every copy.
TEST_F(DataFile, RefusedFileIsNeverSavedOverInSilence)
{
    std::vector<std::string> newerLines = FRESH_FILE;
    newerLines[0] = " 54";
    std::vector<std::string> damagedLines(FRESH_FILE.begin(), FRESH_FILE.begin() + 5);
    const QString bak = data_file_name + QStringLiteral(".bak");
    const QString bak2 = data_file_name + QStringLiteral(".bak2");
    const std::string file = QFile::encodeName(data_file_name).toStdString();
    for (const QByteArray &refused : {lines(newerLines), lines(damagedLines)}) {
        SCOPED_TRACE(refused.left(4).toStdString());
        writeAll(bak, "Sicherung einer früheren Fassung\n");
        QFile::remove(bak2);
        writeAll(data_file_name, refused);
        resetProject();
        // Read twice: the second read finds its copy in .bak2 and makes no further one.
        for (int read = 0; read < 2; ++read) {
            std::string out;
            EXPECT_EQ(countBoxes([] { EXPECT_EQ(meba95_data.read_data(), 0); }, &out), 1);
            EXPECT_NE(out.find("\nEine Kopie der Datei liegt in " + file + ".bak2.\n"),
                      std::string::npos)
                << out;
        }
        EXPECT_EQ(readAll(bak), "Sicherung einer früheren Fassung\n");
        EXPECT_EQ(readAll(bak2), refused);
        EXPECT_FALSE(QFile::exists(data_file_name + QStringLiteral(".bak3")));
        EXPECT_EQ(meba95_data.refusedFile, data_file_name);

        int saved = 0;
        QObject::connect(&meba95_data, &MEBA95_DATA::data_saved, [&saved] { ++saved; });
        KVTScriptAnswer(0);  // "Nein"
        testing::internal::CaptureStdout();
        EXPECT_EQ(meba95_data.write_data(), 2);
        const std::string question = testing::internal::GetCapturedStdout();
        EXPECT_EQ(KVTScriptPending(), 0);
        EXPECT_EQ(question, "[Achtung]\nDie Datei " + file +
                                " wurde beim Öffnen nicht gelesen.\nEine Kopie der Datei liegt "
                                "in " + file + ".bak2.\nWird sie ersetzt, gehen ihre Ergebnisse und "
                                "Bilder verloren.\nSoll sie durch die Eingabe dieses "
                                "Fensters ersetzt werden?\n(Ja/Nein: Nein)\n");
        EXPECT_EQ(readAll(data_file_name), refused);
        EXPECT_EQ(saved, 0);
        EXPECT_EQ(meba95_data.calc_state & 0x02, 0);

        KVTScriptAnswer(1);  // "Ja"
        EXPECT_EQ(meba95_data.write_data(), 0);
        EXPECT_EQ(KVTScriptPending(), 0);
        EXPECT_EQ(saved, 1);
        EXPECT_TRUE(readAll(data_file_name).startsWith(" 53\n"));
        EXPECT_EQ(readAll(bak), "Sicherung einer früheren Fassung\n");
        EXPECT_EQ(readAll(bak2), refused);
        // Written once on the user's word, the file is the component's own again.
        EXPECT_EQ(countBoxes([] { EXPECT_EQ(meba95_data.write_data(), 0); }), 0);
        QObject::disconnect(&meba95_data, &MEBA95_DATA::data_saved, nullptr, nullptr);
    }
    // A good file read after a refusal saves without a question.
    writeAll(data_file_name, lines(newerLines));
    resetProject();
    countBoxes([] { meba95_data.read_data(); });
    writeAll(data_file_name, lines(FRESH_FILE));
    countBoxes([] { EXPECT_EQ(meba95_data.read_data(), 53); });
    EXPECT_EQ(countBoxes([] { EXPECT_EQ(meba95_data.write_data(), 0); }), 0);
}

TEST_F(DataFile, NamesStayOneToken)
{
    // Superscript two (253), a tab and blanks: the name reads back whole, ² as "2".
    std::strcpy(meba95_data.wall.name, "Wand \xfd\tB");
    std::strcpy(meba95_data.wall.layup.name, "");
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_TRUE(readAll(data_file_name).startsWith(" 53\n Wand\xfe" "2\xfe" "B\n"));
    resetProject();
    ASSERT_EQ(meba95_data.read_data(), 53);
    EXPECT_STREQ(meba95_data.wall.name, "Wand 2 B");
    EXPECT_STREQ(meba95_data.wall.layup.name, "");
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
        ASSERT_EQ(meba95_data.read_data(), 53);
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

    // A view bound by identity keeps its check's and entry's ids where older files wrote zeros;
    // a view of such a file reads as not bound.
    std::fclose(f);
    f = std::tmpfile();
    view.boundById = 1;
    view.sourceCheckId = 200;
    view.sourceEntryId = 201;
    n = 0;
    ASSERT_EQ(writeViewBlock(f, &n, &view, nullptr), 1);
    l = fileLines(f);
    EXPECT_EQ(l[5], " 0 0 0 0 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 200 201 0 0 0 0 0 0 0 0 -1 -1");
    std::rewind(f);
    ANSICHT_DATA bound(QString(), false);
    n = 0;
    ASSERT_EQ(readViewBlock(f, &n, &bound, nullptr), 1);
    EXPECT_EQ(bound.boundById, 1);
    EXPECT_EQ(bound.sourceCheckId, 200);
    EXPECT_EQ(bound.sourceEntryId, 201);
    std::fclose(f);
    f = std::tmpfile();
    view.boundById = 0;
    n = 0;
    ASSERT_EQ(writeViewBlock(f, &n, &view, nullptr), 1);
    std::rewind(f);
    n = 0;
    ASSERT_EQ(readViewBlock(f, &n, &bound, nullptr), 1);
    EXPECT_EQ(bound.boundById, 0);
    EXPECT_EQ(bound.sourceCheckId, 0);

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

namespace {

// The check input of a governing place as a check leaves it for one row of screws 100 mm apart,
// 30 mm from the joint (service class 1): a result file that names a governing point holds it.
void checkedInput(KOLP_FUGE &joint)
{
    FugeNachweisInput &in = joint.governingInput;
    in.connectionType = FUGE_STOSSBRETT_OBEN;
    in.serviceClass = 1;
    in.rowCount = 1;
    in.spacing = 100.0;
    in.values.board.edgeDistanceCopy = 30.0;
}

// Writes bytes as the joint result file name (of joint 0), reads it into back and expects it
// refused with one line that names the file and the joint, holds what and says that the joint
// keeps no results.
void expectRefusedJointFile(const QString &name, const QByteArray &bytes, KOLP_FUGE *back, const char *what)
{
    QFile out(name);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(out.write(bytes), bytes.size());
    out.close();
    std::vector<std::string> lines;
    {
        ReadReportCollector collected;
        testing::internal::CaptureStdout();
        EXPECT_EQ(readJointResultFile(0, back), 0);
        testing::internal::GetCapturedStdout();
        lines = collected.take();
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Datei " + name.toStdString() + ", Fuge 1, ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(what), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(", die Fuge bleibt ohne Ergebnisse"), std::string::npos) << lines[0];
}

}  // namespace

TEST_F(DataFile, JointResultFile)
{
    KOLP_FUGE joint(0, 0, 1000, 0, 1, nullptr);
    joint.fastenerResult.fastenerUtilisation = 0.75;
    joint.boardResult.governingPoint = 4;
    joint.boardResult.forces.pl = -6.25;  // the board point's forces go with its state
    joint.boardResult.forces.ml = -0.5;
    joint.governingForces.mn = 9.5;
    joint.governingForces.loadDurationClass = 7;
    joint.screws45Governing.threadOverlap = 60.0;
    checkedInput(joint);
    joint.governingInput.spacing = 150.0;
    joint.governingInput.capacity.capacity = 2100.0;
    // The layup reference is an address of the running program: the file keeps zeros there.
    const KOLP_AUFBAU stale{};
    joint.governingInput.layup = &stale;
    joint.boardNodes = {{3, {{0.0, -1.5, 2.25, 0.0, 0.75, 0.25, 0.0, 0.5, 0.625},
                             {400.0, -2.5, 5.5, 0.125, 1.0, 0.5, 0.0625, 1.25, 1.25},
                             {1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}}},
                        {7, {{500.0, 1, 2, 3, 4, 5, 6, 7, 8}}}};
    ASSERT_EQ(writeJointResultFile(2, &joint), 1);
    const QString name = base + QStringLiteral("95_fug01_002.erg");
    EXPECT_EQ(jointResultFileName(2), name);
    // The five blocks, then the board's node values: the mark, the number of checks and per
    // check its number, its node count and 9 doubles per node (2 checks, 3 + 1 nodes).
    EXPECT_EQ(QFileInfo(name).size(), 3624 + 8 + 4 + 2 * 8 + 4 * 72);
    const QByteArray bytes = readAll(name);
    const int layupAt = 752 + 832 + 832 + offsetof(FugeNachweisInput, layup);
    EXPECT_EQ(bytes.mid(layupAt, 8), QByteArray(8, '\0'));

    KOLP_FUGE back(0, 0, 1000, 0, 1, nullptr);
    ASSERT_EQ(readJointResultFile(2, &back), 1);
    EXPECT_DOUBLE_EQ(back.fastenerResult.fastenerUtilisation, 0.75);
    EXPECT_EQ(back.boardResult.governingPoint, 4);
    EXPECT_DOUBLE_EQ(back.boardResult.forces.pl, -6.25);
    EXPECT_DOUBLE_EQ(back.boardResult.forces.ml, -0.5);
    EXPECT_DOUBLE_EQ(back.governingForces.mn, 9.5);
    EXPECT_EQ(back.governingForces.loadDurationClass, 7);
    EXPECT_DOUBLE_EQ(back.screws45Governing.threadOverlap, 60.0);
    EXPECT_DOUBLE_EQ(back.governingInput.spacing, 150.0);
    EXPECT_DOUBLE_EQ(back.governingInput.capacity.capacity, 2100.0);
    EXPECT_EQ(back.governingInput.layup, meba95_data.wall.aufbau());
    EXPECT_NE(back.governingInput.layup, nullptr);
    // Apart from the layup reference every byte comes back.
    joint.governingInput.layup = back.governingInput.layup;
    EXPECT_EQ(std::memcmp(&back.governingInput, &joint.governingInput, sizeof(FugeNachweisInput)),
              0);
    EXPECT_EQ(std::memcmp(&back.fastenerResult, &joint.fastenerResult, sizeof(FugeResultBlock)),
              0);
    // The board's values at the nodes of each check, every value as written.
    ASSERT_EQ(back.boardNodes.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back.boardNodes[i].check, joint.boardNodes[i].check);
        ASSERT_EQ(back.boardNodes[i].nodes.size(), joint.boardNodes[i].nodes.size());
        EXPECT_EQ(std::memcmp(back.boardNodes[i].nodes.data(), joint.boardNodes[i].nodes.data(),
                              joint.boardNodes[i].nodes.size() * sizeof(FugeBoardNode)),
                  0);
    }
    // A file written before the node values (it ends after the five blocks) reads as before,
    // without them: the print list then draws the board's state at each fastener and says so.
    {
        const QByteArray older = readAll(name).left(3624);
        QFile out(name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(older), older.size());
        out.close();
        KOLP_FUGE old(0, 0, 1000, 0, 1, nullptr);
        old.boardNodes = joint.boardNodes;  // whatever it held goes
        ASSERT_EQ(readJointResultFile(2, &old), 1);
        EXPECT_EQ(old.boardResult.governingPoint, 4);
        EXPECT_TRUE(old.boardNodes.empty());
    }

    KOLP_FUGE none(0, 0, 1000, 0, 1, nullptr);
    EXPECT_EQ(readJointResultFile(5, &none), 0);
    EXPECT_EQ(none.boardResult.governingPoint, -1);
}

// Without a component the joint result file has no place: the check of a test fixture without
// component names wrote "95_fug00_000.erg" into the working folder. Nothing is written or read.
TEST_F(DataFile, JointResultFileNeedsAComponent)
{
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    setComponentFileNames(QString(), 0);
    KOLP_FUGE joint(0, 0, 1000, 0, 1, nullptr);
    joint.fastenerResult.governingPoint = 2;
    EXPECT_EQ(writeJointResultFile(0, &joint), 0);
    QFile stray(QStringLiteral("95_fug00_000.erg"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write(QByteArray(3624, '\0'));
    stray.close();
    EXPECT_EQ(readJointResultFile(0, &joint), 0);
    EXPECT_EQ(joint.fastenerResult.governingPoint, 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("95_fug00_000.erg")});
    QDir::setCurrent(saved);
}

// A damaged joint result file is named and its results count as missing: a board place or a
// governing point outside the joint (1000 mm long, 10 points 100 mm apart) or a number that is
// not finite or beyond any value would otherwise print "... bei s = nan mm" or
// "s = 214748364750 mm" and nan forces. Each case patches one number of an intact file.
TEST_F(DataFile, DamagedJointResultFileCountsAsMissing)
{
    KOLP_FUGE joint(0, 0, 1000, 0, 1, nullptr);
    joint.fastenerResult.fastenerUtilisation = joint.fastenerResult.connectorUtilisation = 0.75;
    joint.fastenerResult.governingPoint = 9;  // s = 950 mm, the last point
    joint.boardResult.boardUtilisation = joint.boardResult.connectorUtilisation = 0.5;
    joint.boardResult.governingPoint = 4;
    joint.boardResult.station = 1000.0;  // the joint's end: still within it
    joint.boardResult.stationSet = 1;
    checkedInput(joint);
    ASSERT_EQ(writeJointResultFile(0, &joint), 1);
    const QString name = jointResultFileName(0);
    const QByteArray intact = readAll(name);
    ASSERT_EQ(intact.size(), 3624 + 12);

    constexpr int fastenerAt = 752, boardAt = 752 + 832, inputAt = 752 + 2 * 832,
                  forcesAt = inputAt + 1152;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *what;
        int at;         // byte of the number
        double value;   // a double written there, or (with asInt) an int32
        bool asInt;
        const char *line;  // what the reader's line says after the file's name
    } cases[] = {
        {"board place nan", boardAt + int(offsetof(FugeResultBlock, station)), nan, false,
         "Fuge 1, Sto\u00dfbrett, Stelle s [mm]: nan ung\u00fcltig"},
        {"board place inf", boardAt + int(offsetof(FugeResultBlock, station)), inf, false,
         "Fuge 1, Sto\u00dfbrett, Stelle s [mm]: inf ung\u00fcltig"},
        {"board place before the start", boardAt + int(offsetof(FugeResultBlock, station)), -5000.0,
         false, "Stelle s [mm]: -5000 ung\u00fcltig"},
        {"board place past the end", boardAt + int(offsetof(FugeResultBlock, station)), 5e6, false,
         "Stelle s [mm]: 5e+06 ung\u00fcltig"},
        {"board place 1e300", boardAt + int(offsetof(FugeResultBlock, station)), 1e300, false,
         "Stelle s [mm]: 1e+300 ung\u00fcltig"},
        {"governing point 2^31-1", fastenerAt + int(offsetof(FugeResultBlock, governingPoint)),
         2147483647.0, true,
         "Fuge 1, Verbindungsmittel: Punkt 2147483647 bei s = 214748364750 mm liegt nicht in der "
         "Fuge (L = 1000 mm)"},
        {"governing point -2", boardAt + int(offsetof(FugeResultBlock, governingPoint)), -2.0, true,
         "Fuge 1, Sto\u00dfbrett: Punkt -2"},
        {"fastener force nan", fastenerAt + int(offsetof(FugeResultBlock, forces)), nan, false,
         "Fuge 1, Verbindungsmittel, Wert 1: nan ung\u00fcltig"},
        {"utilisation 1e300", boardAt + int(offsetof(FugeResultBlock, boardUtilisation)), 1e300,
         false, "Fuge 1, Sto\u00dfbrett, Wert 3: 1e+300 ung\u00fcltig"},
        {"governing force nan", forcesAt + 5 * 8, nan, false,
         "Fuge 1, Schnittgr\u00f6\u00dfen, Wert 6: nan ung\u00fcltig"},
        {"input spacing inf", inputAt + int(offsetof(FugeNachweisInput, spacing)), -inf, false,
         "Fuge 1, Nachweiseingabe, Wert 2: -inf ung\u00fcltig"},
        // the stored settings the list divides by: "0.0000 m = inf kN/m", "n = 2147483647 Reihen",
        // "inf Verbindungsmittel pro Meter" were printed from these
        {"first row on the joint line",
         inputAt + int(offsetof(FugeNachweisInput, values) + offsetof(FugeNachweisBoardInput, edgeDistanceCopy)), 0.0,
         false, "Fuge 1, Nachweiseingabe, Abstand der 1. Reihe vom Fugenrand [mm] (kein Hebelarm der Reihen): 0 ung\u00fcltig"},
        {"row count 2^31-1", inputAt + int(offsetof(FugeNachweisInput, rowCount)), 2147483647.0, true,
         "Fuge 1, Nachweiseingabe: Reihenzahl 2147483647 ung\u00fcltig"},
        {"spacing 0", inputAt + int(offsetof(FugeNachweisInput, spacing)), 0.0, false,
         "Fuge 1, Nachweiseingabe, Verbindungsmittelabstand [mm]: 0 ung\u00fcltig"},
        // above 0 but below the dialog's 4 mm: "inf Verbindungsmittel pro Meter" was printed
        {"spacing 1e-310", inputAt + int(offsetof(FugeNachweisInput, spacing)), 1e-310, false,
         "Fuge 1, Nachweiseingabe, Verbindungsmittelabstand [mm]: 1e-310 ung\u00fcltig"},
        {"spacing 3.9", inputAt + int(offsetof(FugeNachweisInput, spacing)), 3.9, false,
         "Fuge 1, Nachweiseingabe, Verbindungsmittelabstand [mm]: 3.9 ung\u00fcltig"},
        {"lever 1e-300", inputAt + int(offsetof(FugeNachweisInput, values) + offsetof(FugeNachweisBoardInput, edgeDistanceCopy)),
         1e-300, false, "(kein Hebelarm der Reihen): 1e-300 ung\u00fcltig"},
        {"service class 7", inputAt + int(offsetof(FugeNachweisInput, serviceClass)), 7.0, true,
         "Fuge 1, Nachweiseingabe: Nutzungsklasse 7 ung\u00fcltig"},
        {"negative board width", inputAt + int(offsetof(FugeNachweisInput, boardWidth)), -200.0, false,
         "Fuge 1, Nachweiseingabe, Brettbreite [mm]: -200 ung\u00fcltig"},
        {"screw capacity nan", int(offsetof(FugeScrew45Data, capacity) +
                                   offsetof(FastenerCapacityResult, capacity)), nan, false,
         "Fuge 1, Schrauben 45\u00b0, Wert 8: nan ung\u00fcltig"},
        {"file cut short", -1, 0.0, false,
         "Fuge 1, Ergebnisbl\u00f6cke: die Datei endet vor dem Ende ihrer Daten"},
        {"board place kind 3", boardAt + int(offsetof(FugeResultBlock, stationSet)), 3.0, true,
         "Fuge 1, Sto\u00dfbrett: Kennung der Stelle 3 ung\u00fcltig"},
    };
    // A board rated at the fastener's place only (its combination's forces at the nodes not
    // known) is read back as such, with its place.
    {
        QByteArray bytes = intact;
        const int32_t placeOnly = FUGE_STATION_PLACE_ONLY;
        std::memcpy(bytes.data() + boardAt + int(offsetof(FugeResultBlock, stationSet)), &placeOnly,
                    sizeof placeOnly);
        QFile out(name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(bytes), bytes.size());
        out.close();
        KOLP_FUGE back(0, 0, 1000, 0, 1, nullptr);
        ASSERT_EQ(readJointResultFile(0, &back), 1);
        EXPECT_EQ(back.boardResult.stationSet, FUGE_STATION_PLACE_ONLY);
        EXPECT_DOUBLE_EQ(back.boardResult.station, 1000.0);
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = intact;
        if (c.at < 0) {
            bytes.chop(100);
        } else if (c.asInt) {
            const int32_t v = int32_t(c.value);
            std::memcpy(bytes.data() + c.at, &v, sizeof v);
        } else {
            std::memcpy(bytes.data() + c.at, &c.value, sizeof c.value);
        }
        KOLP_FUGE back(0, 0, 1000, 0, 1, nullptr);
        back.fastenerResult.governingPoint = back.boardResult.governingPoint = 3;
        back.fastenerResult.connectorUtilisation = back.boardResult.connectorUtilisation = 0.9;
        ASSERT_NO_FATAL_FAILURE(expectRefusedJointFile(name, bytes, &back, c.line));
        // Counted as missing: no governing point, no utilisation, nothing of the file taken.
        EXPECT_EQ(back.fastenerResult.governingPoint, -1);
        EXPECT_EQ(back.boardResult.governingPoint, -1);
        EXPECT_EQ(back.fastenerResult.connectorUtilisation, 0.0);
        EXPECT_EQ(back.boardResult.connectorUtilisation, 0.0);
        EXPECT_EQ(back.boardResult.stationSet, 0);
    }
}

// The section of the board's node values after the blocks, damaged: each fault is named with the
// section ("Stoßbrett an den Knoten") and the joint keeps no results, so that no diagram draws
// values that were never computed. The intact section holds check 2 with nodes at s = 0, 500
// and 1000 mm of the 1000 mm joint.
TEST_F(DataFile, DamagedBoardNodeSectionCountsAsMissing)
{
    KOLP_FUGE joint(0, 0, 1000, 0, 1, nullptr);
    joint.boardResult.boardUtilisation = joint.boardResult.connectorUtilisation = 0.5;
    joint.boardResult.governingPoint = 4;
    joint.boardResult.station = 500.0;
    joint.boardResult.stationSet = FUGE_STATION_NODE;
    checkedInput(joint);
    joint.boardNodes = {{2, {{0.0, 0, 1, 0, 0, 0.1, 0, 0, 0.1},
                             {500.0, 0, 2, 0, 0, 0.2, 0, 0, 0.5},
                             {1000.0, 0, 1, 0, 0, 0.1, 0, 0, 0.1}}}};
    ASSERT_EQ(writeJointResultFile(0, &joint), 1);
    const QString name = jointResultFileName(0);
    const QByteArray intact = readAll(name);
    constexpr int sectionAt = 3624, countAt = sectionAt + 8, checkAt = countAt + 4, nodesAt = checkAt + 4,
                  firstNode = nodesAt + 4;
    ASSERT_EQ(intact.size(), firstNode + 3 * 72);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    enum Kind { Double, Int, Bytes };
    const struct {
        const char *what;
        int at;
        Kind kind;
        double value;
        const char *line;
    } cases[] = {
        {"unknown mark", sectionAt + 7, Bytes, 'X', "Sto\u00dfbrett an den Knoten: unbekannte Kennung des Abschnitts"},
        {"negative check count", countAt, Int, -1, "Sto\u00dfbrett an den Knoten: Anzahl der Nachweise -1 ung\u00fcltig"},
        {"check count 2^31-1", countAt, Int, 2147483647.0,
         "Sto\u00dfbrett an den Knoten: Anzahl der Nachweise 2147483647 ung\u00fcltig"},
        {"more checks than the file holds", countAt, Int, 2,
         "Sto\u00dfbrett an den Knoten: die Datei endet vor dem Ende ihrer Daten"},
        {"negative check number", checkAt, Int, -3, "Sto\u00dfbrett an den Knoten: Nummer des Nachweises -3 ung\u00fcltig"},
        {"node count 2^31-1", nodesAt, Int, 2147483647.0,
         "Sto\u00dfbrett an den Knoten: Anzahl der Knoten 2147483647 ung\u00fcltig"},
        {"more nodes than the file holds", nodesAt, Int, 4,
         "Sto\u00dfbrett an den Knoten: die Datei endet vor dem Ende ihrer Daten"},
        {"fewer nodes than the file holds", nodesAt, Int, 2,
         "Sto\u00dfbrett an den Knoten: nach dem Ende der Daten folgen weitere Bytes"},
        {"utilisation nan", firstNode + 72 + 8 * 8, Double, nan, "Sto\u00dfbrett an den Knoten, Wert 9: nan ung\u00fcltig"},
        {"edge stress 1e300", firstNode + 8 * 2, Double, 1e300,
         "Sto\u00dfbrett an den Knoten, Wert 3: 1e+300 ung\u00fcltig"},
        {"station past the end", firstNode + 2 * 72, Double, 5000.0,
         "Sto\u00dfbrett an den Knoten, Stelle s [mm] des Knotens 3: 5000 ung\u00fcltig"},
        {"stations out of order", firstNode + 72, Double, 0.0,
         "Sto\u00dfbrett an den Knoten, Stelle s [mm] des Knotens 2: 0 ung\u00fcltig"},
        {"cut in the section", -1, Bytes, 0, "Sto\u00dfbrett an den Knoten: die Datei endet vor dem Ende ihrer Daten"},
        {"cut in the mark", -2, Bytes, 0, "Sto\u00dfbrett an den Knoten: unbekannte Kennung des Abschnitts"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = intact;
        if (c.at == -1) {
            bytes.chop(40);
        } else if (c.at == -2) {
            bytes = bytes.left(sectionAt + 3);
        } else if (c.kind == Int) {
            const int32_t v = int32_t(c.value);
            std::memcpy(bytes.data() + c.at, &v, sizeof v);
        } else if (c.kind == Double) {
            std::memcpy(bytes.data() + c.at, &c.value, sizeof c.value);
        } else {
            bytes[c.at] = char(c.value);
        }
        KOLP_FUGE back(0, 0, 1000, 0, 1, nullptr);
        back.boardResult.governingPoint = 3;
        back.boardNodes = joint.boardNodes;
        ASSERT_NO_FATAL_FAILURE(expectRefusedJointFile(name, bytes, &back, c.line));
        EXPECT_EQ(back.boardResult.governingPoint, -1);
        EXPECT_TRUE(back.boardNodes.empty());
    }
}

// Opening a component whose joint result file holds a board place nan: the window's list of
// skipped rows names the file, and the joint has no results to print.
TEST_F(DataFile, DamagedJointResultFileIsNamedWhenTheComponentOpens)
{
    auto *joint = new KOLP_FUGE(0, 0, 1000, 0, 1, nullptr);
    joint->boardResult.governingPoint = 4;
    joint->boardResult.boardUtilisation = 0.5;
    joint->boardResult.stationSet = 1;
    joint->boardResult.station = std::numeric_limits<double>::quiet_NaN();
    meba95_data.joints << joint;
    ASSERT_EQ(meba95_data.write_data(), 0);
    ASSERT_TRUE(QFileInfo::exists(jointResultFileName(0)));
    resetProject();

    testing::internal::CaptureStdout();
    EXPECT_GT(meba95_data.read_data(), 0);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(meba95_data.joints.size(), 1);
    EXPECT_EQ(meba95_data.joints[0]->boardResult.governingPoint, -1);
    ASSERT_EQ(meba95_data.skippedRows.size(), 1u);
    EXPECT_EQ(meba95_data.skippedRows[0],
              "Datei " + jointResultFileName(0).toStdString()
                  + ", Fuge 1, Sto\u00dfbrett, Stelle s [mm]: nan ung\u00fcltig, die Fuge bleibt "
                    "ohne Ergebnisse");
}

// Saves a wall of the catalogue layup Derix X-Lam "X-140/5s" (line 1, type 11) with one joint
// and the joint's result file.
void writeComponentWithJointResults()
{
    meba95_data.wall.userLayup = 0;
    meba95_data.wall.productLine = 1;
    meba95_data.wall.productType = 11;
    meba95_data.joints << new KOLP_FUGE(0, 0, 1000, 0, 1, nullptr);
    ASSERT_EQ(meba95_data.write_data(), 0);
    ASSERT_TRUE(QFileInfo::exists(jointResultFileName(0)));
}

// A component with a joint result file opened in a fresh process (no annex in force yet, the
// layup catalogue still empty): reading the joint's result file looks up the wall's catalogue
// layup, and the catalogue keeps the layer values of its first lookup for the whole process.
// They must be those of the annex the reading puts in force, not the DIN 1052 ones.
// Layup Derix X-Lam "X-140/5s" (line 1, type 11), all layers C24: f_t,0,k = 14.5 N/mm2 and
// f_c,0,k = 21 N/mm2 (DIN 1052 has f_t,0,k = 14 N/mm2 for C24).
TEST_F(DataFile, CatalogueLayupOfAComponentWithJointResultsHasTheAnnexValues)
{
    ASSERT_NO_FATAL_FAILURE(writeComponentWithJointResults());
    resetProject();

    // The state of a fresh process; put back afterwards, the catalogue to be filled anew at its
    // next lookup.
    struct FreshProcess {
        NadEc5Params *const savedEc5 = activeEc5Nad;
        FreshProcess()
        {
            activeEc5Nad = nullptr;
            cltCatalogueFilled = 0;
        }
        ~FreshProcess()
        {
            activeEc5Nad = savedEc5;
            cltCatalogueFilled = 0;
        }
    } fresh;
    ASSERT_GT(meba95_data.read_data(), 0);
    ASSERT_EQ(meba95_data.joints.size(), 1);
    ASSERT_NE(activeEc5Nad, nullptr);
    const KOLP_AUFBAU *layup = meba95_data.wall.aufbau();
    ASSERT_NE(layup, nullptr);
    EXPECT_EQ(meba95_data.joints[0]->governingInput.layup, layup);
    ASSERT_EQ(layup->anz_schichten, 5);
    for (int i = 0; i < layup->anz_schichten; ++i) {
        EXPECT_DOUBLE_EQ(layup->schicht[i].f_t0, 14500.0) << i;  // kN/m2
        EXPECT_DOUBLE_EQ(layup->schicht[i].f_c0, 21000.0) << i;
    }
}

// ---- Round trip of every record kind ---------------------------------------------------------

void setName(char *field, const char *text)
{
    std::strcpy(field, text);
}

// A project that holds every record kind, each with values other than its defaults.
void buildFixture()
{
    MEBA95_DATA &d = meba95_data;
    KOLP_WAND &w = d.wall;
    setName(w.name, "Wand mit \x81" "ber L\x84nge");  // "Wand mit Über Länge" in 8-bit text
    w.serviceClass = 2;
    w.productLine = 3;
    w.productType = 4;
    w.shape = 1;
    w.userLayup = 1;
    w.outerLayerAxis = 0;
    w.width = 4000.5;
    w.femRand = 25.0;
    w.fibreAngle = 12.5;
    w.height = 2500.25;
    w.thickness = 160.0;
    w.id = 3;
    w.outline = QVector<QPointF>{{-2000, -1250}, {2000, -1250}, {2000, 1250}, {-2000, 1250}};
    w.nwTragfaehigkeit = 1;
    w.nwNormalVertikal = 0;
    w.nwNormalKnick = 0;
    w.nwSchub = 0;
    w.nwTorsionSchub = 0;
    w.nwSetting1 = 2;
    w.nwSetting2 = 50;
    w.brettBreite = 150;
    w.brettAchs = 160;
    w.eBrettEqualBBrett = 0;
    w.schubZiziva = 0;
    w.brndNchw = 1;
    w.brndTime = 90;
    w.brndBetaBenutzer = 1;
    w.brndSeiteV = 1;
    w.brndProtectedV = 2;
    w.brndTchV = 3;
    w.brndTfV = 4;
    w.brndTfFreeV = 5;
    w.brndAutoV = 6;
    w.brndPlatteV = 7;
    w.brndK2V = 0.5;
    w.brndValueV = 1.5;
    w.brndTiefeV = 11.0;
    w.brndPlatteWertV = 12.0;
    w.brndPlatteWertH = 13.0;
    w.brndSeiteH = 8;
    w.brndProtectedH = 9;
    w.brndTchH = 10;
    w.brndTfH = 11;
    w.brndTfFreeH = 12;
    w.brndAutoH = 13;
    w.brndPlatteH = 14;
    w.brndK2H = 0.25;
    w.brndValueH = 1.25;
    w.brndTiefeH = 14.0;
    w.brndBetaNVorgabe = 0.65;
    setName(w.layup.name, "Eigener Aufbau");
    w.layup.hersteller = 2;
    w.layup.typ = 5;
    w.layup.d_gesamt = 90.0;  // the sum of the layers, which the reader computes again
    w.layup.b_x = 140.0;
    w.layup.b_y = 150.0;
    w.layup.e_x = 160.0;
    // the product values of the own layup, which the layers do not give
    w.layup.f_v = 2.75;
    w.layup.f_r = 1.15;
    w.layup.f_tor = 2.25;
    w.layup.beta_n = 0.65;
    w.layup.G_R = 55000.0;
    w.layup.klebstoff_temp = 1;
    w.layup.schmal_verleimt = 1;
    w.layup.anz_schichten = 3;
    for (int i = 0; i < 3; ++i) {
        KOLP_SCHICHT &l = w.layup.schicht[i];
        l.material = 0;
        l.guete = 5;
        l.richtung = i % 2;
        l.d = 40.0 - 10.0 * i;
    }
    d.feModel.tolerance = 7.5;
    d.feModel.toleranceIsStandard = 0;
    d.kolp.density = 3.5;
    d.kolp.defaultDensity = 0;
    d.kolp.gaussRadius = 150.0;
    d.kolp.defaultSmoothing = 0;
    d.kolp.poisson = 0.2;
    calc_mode = CALC_PLATTE;
    d.inputOriginX = 10.0;
    d.inputOriginY = -20.0;
    d.inputOriginMode = 5;

    for (int shape = 0; shape < 4; ++shape) {
        auto *o = new KOLP_LOCH(100.0 * shape, 50.0, 300.0, 200.0, shape + 1);
        o->shape = shape;
        o->factor1 = 0.5;
        o->factor2 = 0.75;
        o->x2 = o->x + 400.0;
        o->y2 = 60.0;
        o->sag1 = 120.0;
        o->sag2 = shape == 2 ? 80.0 : 0.0;
        o->option1 = 0;
        o->option2 = 1;
        o->linkId = 40 + shape;
        for (int k = 0; k < 4; ++k) {
            o->edgeBeam[k] = k == 1 ? 90 + shape : -99;
            o->edgeBeamFlag[k] = k == 1 ? 1 : 0;
        }
        if (shape == 3)
            o->points << QPointF(0, 0) << QPointF(300, 0) << QPointF(150, 250.5);
        d.openings.append(o);
    }

    auto *b = new KOLP_BEAM(-1000.0, 0.0, 1000.0, 0.0, 1, -99, nullptr);
    setName(b->name, "Riegel oben");
    b->setProfile(QStringLiteral("IPE200"));
    b->r1 = 1.5;
    b->r2 = 2.5;
    b->materialType = 2;
    b->grade = 3;
    b->matOpt1 = 4;
    b->matOpt2 = 5;
    b->matOpt3 = 6;
    b->ownerOpening = 41;
    b->notRotated = 0;
    b->glueLinesInPlane = 1;
    b->raiseByKh = 1;
    b->orientation = 2;
    b->inputMode = 1;
    b->b = 120.0;
    b->h = 240.0;
    b->calcSectionValues();
    KOLP_NW_SETTINGS &c = b->checkSettings;
    c.bucklingN = 0;
    c.lateralTorsional = 1;
    c.setting1 = 3;
    c.setting2 = 4;
    c.plastic = 1;
    c.bucklingInPlane = 1;
    c.userLengthN = 1;
    c.userLengthLtb = 1;
    c.lengthN = 2100.0;
    c.lengthM = 2200.0;
    c.lengthLtb = 2300.0;
    c.fireCheck = 1;
    c.fireDuration = 60;
    c.fireBucklingN = 1;
    c.fireBucklingM = 1;
    c.userCharringRate = 1;
    c.charringRate = 0.8;
    for (int k = 0; k < 4; ++k) {
        KOLP_FIRE_SIDE &sd = c.fireSides[k];
        sd.exposed = k % 2;
        sd.boarded = k;
        sd.tCh = 20 + k;
        sd.tF = 30 + k;
        sd.separateTf = k;
        sd.depthEditable = (k + 1) % 2;
        sd.boardKind = 2 + k;
        sd.k2 = 0.1 * (k + 1);
        sd.dEf = 15.0 + k;
        sd.boardThickness = 12.5 + k;
    }
    b->connection.initFugeScrewSets(5);
    b->connection.screwD = 8.0;
    b->connection.predrilled = 1;
    b->detailPoints << new DetailPunkt(nullptr, QStringLiteral("Auflager links"), 1, 2, -900.0,
                                       0.0, 100.0)
                    << new DetailPunkt(nullptr, QString(), 0, 0, 0.0, 0.0, 1000.0);
    d.beams.append(b);

    auto *ls = new KOLP_LINESUPPORT(-2000, 1250, 2000, 1250, 1, nullptr);
    ls->modeAlong = 2;
    ls->modeAcross = 0;
    ls->modeZ = 2;
    ls->modeRotAlong = 1;
    ls->modeRotAcross = 2;
    ls->modeRotZ = 1;
    ls->kAlong = 111.0;
    ls->kAcross = 222.0;
    ls->kZ = 333.0;
    ls->kRotAlong = 444.0;
    ls->kRotAcross = 555.0;
    ls->kRotZ = 666.0;
    ls->linkId = 5;
    ls->orientation = 1;
    ls->inputMode = 1;
    ls->cutWithOpenings = 0;
    d.lineSupports.append(ls);

    auto *ps = new KOLP_POINTSUPPORT(100, 200, 1);
    ps->alpha = 30.0;
    ps->modeX = 2;
    ps->modeY = 1;
    ps->modeZ = 0;
    ps->modeMx = 2;
    ps->modeMy = 1;
    ps->modeMz = 2;
    ps->kX = 1.5;
    ps->kY = 2.5;
    ps->kZ = 3.5;
    ps->kMx = 4.5;
    ps->kMy = 5.5;
    ps->kMz = 6.5;
    ps->linkId = 6;
    ps->opt1 = 7;
    d.pointSupports.append(ps);

    auto *j = new KOLP_FUGE(0, -1250, 0, 1250, 1, nullptr);
    setName(j->name, "Sto\xe1");  // "Stoß"
    j->fastener.initFugeScrewSets(43);
    std::strcpy(j->fastener.userAssy.name, "Assy 8x200");
    j->connectionType = FUGE_SLOT;
    j->rowCount = 2;
    j->boardMaterial = 1;
    j->boardGrade = 4;
    j->reservedFlag = 1;
    j->boardCrosswise = 1;
    j->autoA1 = 1;
    j->autoA2 = 1;
    j->autoBoard = 1;
    j->autoEdgeDistance = 1;
    j->reservedLength = 2400.0;
    j->spacing = 125.0;
    j->rowSpacing = 60.0;
    j->boardWidth = 180.0;
    j->boardThickness = 27.0;
    j->slotGap = 3.0;
    j->slotDepth = 45.0;
    j->minEdgeDistance = 35.0;
    j->edgeDistance = 55.0;
    j->reservedId = 12;
    j->lineOrientation = 1;
    j->lineInput = 1;
    j->bemessen = 1;
    j->modeCpl = 0;
    j->modeCpm = 1;
    j->modeCmn = 2;
    j->modeCpn = 3;
    j->modeCml = 0;
    j->modeCmm = 1;
    j->userCpl = 11.0;
    j->userCpm = 12.0;
    j->userCmn = 13.0;
    j->userCpn = 14.0;
    j->userCml = 15.0;
    j->userCmm = 16.0;
    j->autoClip = 0;
    j->fastenerResult.fastenerUtilisation = 0.875;
    j->governingInput.reserved[10] = 42;
    d.joints.append(j);

    auto *al = new KOLP_AREALOAD(1, 1);
    al->val1 = 0.1;
    al->val2 = 0.2;
    al->qx = 1.0;
    al->qy = 2.0;
    al->qz = 3.0;
    al->gamma = 4.5;
    al->loadCase = 3;
    al->ref2 = 4;
    al->ref3 = 5;
    al->linkId = 8;
    al->weightDirection = 1;
    d.areaLoads.append(al);

    auto *pl = new KOLP_PARTLOAD(10, 20, 300, 400, 0, 0, 1);
    pl->shape = 1;
    pl->qx1 = 1;
    pl->qx2 = 2;
    pl->qx3 = 3;
    pl->qy1 = 4;
    pl->qy2 = 5;
    pl->qy3 = 6;
    pl->qz1 = 7;
    pl->qz2 = 8;
    pl->qz3 = 9;
    pl->r1 = 0.5;
    pl->r2 = 1.5;
    pl->r3 = 2.5;
    pl->r4 = 3.5;
    pl->loadCase = 2;
    pl->constant = 0;
    pl->p1 = 3;
    pl->p2 = 1;
    pl->p3 = 2;
    pl->opt2 = 4;
    pl->linkId = 9;
    pl->points << QPointF(0, 0) << QPointF(300, 0) << QPointF(300, 400) << QPointF(0, 400.25);
    d.partLoads.append(pl);

    auto *ll = new KOLP_LINELOAD(1.25, 2, 3, 4, 1, 2, nullptr);
    ll->qmStart = 1.5;
    ll->qmEnd = 2.5;
    ll->qlStart = 3.5;
    ll->qlEnd = 4.5;
    ll->qzStart = 5.5;
    ll->qzEnd = 6.5;
    ll->loadCase = 1;
    ll->cutWithOpenings = 1;
    ll->inputMode = 1;
    ll->orientation = 2;
    ll->qmConstant = 0;
    ll->qlConstant = 1;
    ll->linkId = 10;
    d.lineLoads.append(ll);

    auto *sl = new KOLP_SINGLELOAD(300, 400, 1);
    sl->fx = 1.25;
    sl->fy = 2.25;
    sl->mz = 3.25;
    sl->fz = 4.25;
    sl->mx = 5.25;
    sl->my = 6.25;
    sl->alpha = 45.0;
    sl->holeDiameter = 22.0;
    sl->inputMode = 1;
    sl->bearingForce = 1;
    sl->loadCase = 4;
    sl->linkId = 11;
    d.singleLoads.append(sl);

    for (int kind = 0; kind < 5; ++kind) {
        auto *cl = new KOLP_CUTLINE(kind + 1);
        cl->kind = kind;
        cl->x = 100.0 + kind;
        cl->y = 200.0 + kind;
        cl->xm = 10.0;
        cl->ym = 20.0;
        cl->d = 900.0;
        cl->linkId = kind;
        if (kind == 2 || kind == 3)
            cl->points << QPointF(-100, 0) << QPointF(0, 50) << QPointF(100, 0);
        cl->pointCount = cl->points.size();
        d.cutLines.append(cl);
    }

    auto *screen = new DRUCKSCREEN_DATA(QStringLiteral("Gro\u00dfe \u00dcberschrift"),
                                        QString(), QStringLiteral("klein"),
                                        QStringLiteral("Unter 1"), QStringLiteral("Unter 2"),
                                        QString(), 1.5, 2.5);
    screen->kind = 3;
    screen->treeType = 1;
    screen->subType = 2;
    screen->resultType = 3;
    screen->partnerType = 4;
    screen->printCutCoordinates = 1;
    screen->graphicWidth = 16.5;
    screen->graphicHeight = 7.5;
    screen->rotate90 = 1;
    screen->captionOn = 0;
    screen->subCaptionOn = 1;
    screen->screenActive = 0;
    screen->frameOn = 0;
    screen->opt3 = 2;
    // The source by identity: check 7, its extremization 9.
    screen->boundById = 1;
    screen->sourceCheckId = 7;
    screen->sourceEntryId = 9;
    screen->view->name = QStringLiteral("Ansicht 1");
    screen->view->focalPoint[0] = 1.0;
    screen->view->position[2] = 2.0;
    screen->view->viewUp[1] = 1.0;
    screen->view->clippingRange[1] = 5.0;
    screen->view->distance = 6.0;
    screen->view->parallelScale = 7.0;
    screen->view->zoom = 8.0;
    screen->view->viewKind = 1;
    *screen->view->treeTypeCell = 21;
    *screen->view->resultTypeCell = 22;
    *screen->view->subTypeCell = 23;
    screen->linePlot->elementId = b->id;
    screen->linePlot->name = QStringLiteral("Linien");
    for (int i = 0; i < 3; ++i) {
        screen->linePlot->captions << QStringLiteral("N \u00e4 %1").arg(i);
        screen->linePlot->values1 << 10 + i;
        screen->linePlot->partnerTypes << -1;
        screen->linePlot->values2 << (i == 1);
    }
    d.printScreens.append(screen);

    for (int i = 0; i < 2; ++i) {
        auto *view = new ANSICHT_DATA(QStringLiteral("Sicht %1").arg(i), false);
        view->text = i ? QString() : QStringLiteral("mit Text");
        view->viewType = i + 1;
        view->viewOpt1 = i + 2;
        view->viewOpt2 = i + 3;
        *view->treeTypeCell = 30 + i;
        *view->resultTypeCell = 40 + i;
        *view->subTypeCell = 50 + i;
        view->zoom = 1.25 + i;
        d.viewList.append(view);
    }

    auto *dp = new DetailPunkt(nullptr, QStringLiteral("Fl\u00e4che Mitte"), 2, 0, 12.5, -7.25, 0);
    dp->opt1 = 0;
    dp->opt2 = 3;
    dp->isFixPoint = 1;
    d.detailPoints.append(dp);

    KOLP_WAND_NW_VERF_SCHEIBE_POINT sp;
    sp.x = 1.0;
    sp.y = 2.0;
    sp.alpha = 33.0;
    sp.reserved1 = 0.5;
    sp.reserved2 = 0.25;
    sp.l = 3000.0;
    sp.reserved3 = 0.125;
    sp.cantilever = 2;
    sp.direction = 2;
    sp.fixedPoint = 2;
    sp.reserved = 7;
    appendCheckPoint(w.scheibePoints, sp);
    appendCheckPoint(w.scheibePoints, KOLP_WAND_NW_VERF_SCHEIBE_POINT());
    KOLP_WAND_NW_VERF_PLATTE_POINT pp;
    pp.x = -1.0;
    pp.y = -2.0;
    pp.reserved1 = 0.75;
    pp.l = 4500.0;
    pp.reserved3 = 0.375;
    pp.fixedPoint = 2;
    pp.cantilever = 2;
    pp.reserved = 8;
    appendCheckPoint(w.plattePoints, pp);

    DRUCKEIN_DATA &p = d.druckEinData;
    p.remarksText = QStringLiteral("Vorbemerkung:\nZeile zwei \u00fc\u00b2");
    p.printAnnexParams = 1;
    p.printRemarks = 1;
    p.systemPlotWidth = 16.0;
    p.systemPlotHeight = 11.0;
    p.systemPlotFlags = 3;
    p.singleLoadPlotFlags = 4;
    p.totalLoadPlotFlags = 5;
    p.oldAreaExtremeFlags = 6;
    p.oldLineExtremeFlags = 7;
    p.oldLineSupportExtremeFlags = 8;
    p.oldPointSupportExtremeFlags = 9;
    p.singleLoadPlotScale = 40;
    p.totalLoadPlotScale = 30;
    p.printLoadCaseResults = 1;
    p.oldPrintCheckResults = 1;
    p.printScreens = 1;
    p.screenPlacement = 1;
    p.singleLoadPlotWidth = 15.0;
    p.singleLoadPlotHeight = 7.0;
    p.totalLoadPlotWidth = 14.0;
    p.totalLoadPlotHeight = 6.0;
    p.areaLoadCaseFlags = 10;
    p.lineLoadCaseFlags = 11;
    p.jointLoadCaseFlags = 12;
    p.lineSupportLoadCaseFlags = 13;
    p.pointSupportLoadCaseFlags = 14;
    p.printDetailPoints = 1;
    p.printLoadSums = 1;
    p.linePlotWidth = 13.0;
    p.linePlotHeight = 2.5;
    p.reservedSize1 = 1.0;
    p.reservedSize2 = 2.0;
    p.extremePlotWidth = 12.0;
    p.extremePlotHeight = 3.5;
    p.detailPointPlotHeight = 4.5;
    int *flags[] = {&p.printUlsResults, &p.printFireResults, &p.printDeflectionResults,
                    &p.printForceResults, &p.ulsLineResults, &p.fireLineResults,
                    &p.deflectionLineResults, &p.forceLineResults, &p.ulsAreaFlags,
                    &p.ulsBeamFlags, &p.ulsJointFlags, &p.ulsLineSupportFlags,
                    &p.ulsPointSupportFlags, &p.fireAreaFlags, &p.fireBeamFlags,
                    &p.fireLineSupportFlags, &p.firePointSupportFlags, &p.deflectionAreaFlags,
                    &p.deflectionBeamFlags, &p.deflectionLineSupportFlags,
                    &p.deflectionPointSupportFlags, &p.forceAreaFlags, &p.forceBeamFlags,
                    &p.forceJointFlags, &p.forceLineSupportFlags, &p.forcePointSupportFlags,
                    &p.printJointPlot, &p.jointPlotOptimalScale, &p.jointPlotRotate90,
                    &p.jointPlotDimensions, &p.jointSketchPlan, &p.jointSketchSection};
    int k = 100;
    for (int *f : flags)
        *f = k++;
    p.jointPlotWidth = 9.5;
    p.jointPlotHeight = 8.5;
    p.jointSketchPlanWidth = 7.5;
    p.jointSketchPlanHeight = 6.5;
    p.jointSketchSectionWidth = 5.5;
    p.jointSketchSectionHeight = 4.5;
    d.checkValue = 0.8125;
    d.calc_state = 0x10 | 0x04;
}

// The lists of the object, taken out of it (the test frees the records).
struct Taken {
    QVector<KOLP_LOCH *> openings;
    QVector<KOLP_BEAM *> beams;
    QVector<KOLP_FUGE *> joints;
    QList<DRUCKSCREEN_DATA *> screens;
};

TEST_F(DataFile, RoundTripOfEveryRecordKind)
{
    buildFixture();
    const int storedLastId = meba95_data.storedLastId;
    ASSERT_EQ(meba95_data.write_data(), 0);
    const QByteArray first = readAll(data_file_name);
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("95_fug01_000.erg")));
    // Keep the written object's values for comparison, then read into a new component.
    const KOLP_WAND wallBefore = meba95_data.wall;
    resetProject();
    KOLP_FUGE marker(0, 0, 0, 0, -1, nullptr);  // draws one id, as any editing would
    meba95_data.lastId = 0;

    ASSERT_EQ(meba95_data.read_data(), 53);
    MEBA95_DATA &d = meba95_data;
    EXPECT_EQ(d.newProject, 0);
    // The records' read ids replace the numbers they drew while made: the file's counter stays
    // the counter to store. Only the 3 detail points, whose ids the file does not keep, hold
    // numbers drawn now, and the counter for new elements stands above every id.
    EXPECT_EQ(d.storedLastId, storedLastId);
    EXPECT_EQ(d.lastId, largestElementId(d));
    EXPECT_GT(d.lastId, storedLastId);
    EXPECT_GT(nextElementId(), largestElementId(d));
    EXPECT_EQ(d.loadedCalcState, 0x10 | 0x04);
    EXPECT_STREQ(d.wall.name, wallBefore.name);
    EXPECT_EQ(d.wall.outline, wallBefore.outline);
    // The layers' material values are computed again from material, grade and thickness.
    EXPECT_GT(d.wall.layup.schicht[0].E, 0.0);
    EXPECT_EQ(d.wall.layup.reserve, -1);
    // The own layup's product values come back as entered.
    EXPECT_DOUBLE_EQ(d.wall.layup.f_v, 2.75);
    EXPECT_DOUBLE_EQ(d.wall.layup.f_r, 1.15);
    EXPECT_DOUBLE_EQ(d.wall.layup.f_tor, 2.25);
    EXPECT_DOUBLE_EQ(d.wall.layup.beta_n, 0.65);
    EXPECT_DOUBLE_EQ(d.wall.layup.G_R, 55000.0);
    EXPECT_EQ(d.wall.layup.klebstoff_temp, 1);
    EXPECT_EQ(d.wall.layup.schmal_verleimt, 1);
    EXPECT_EQ(calc_mode, CALC_PLATTE);
    ASSERT_EQ(d.beams.size(), 1);
    EXPECT_STREQ(d.beams[0]->profileName, "IPE200");
    ASSERT_EQ(d.beams[0]->detailPoints.size(), 2);
    EXPECT_EQ(d.beams[0]->detailPoints[0]->name, QStringLiteral("Auflager links"));
    EXPECT_EQ(d.beams[0]->detailPoints[1]->name, QString());
    EXPECT_DOUBLE_EQ(d.beams[0]->checkSettings.fireSides[3].boardThickness, 15.5);
    EXPECT_EQ(d.beams[0]->connection.fastenerType, 5);
    EXPECT_STREQ(d.joints[0]->name, "Sto\xe1");
    EXPECT_STREQ(d.joints[0]->fastener.userAssy.name, "Assy 8x200");
    EXPECT_DOUBLE_EQ(d.joints[0]->fastenerResult.fastenerUtilisation, 0.875);
    EXPECT_EQ(d.joints[0]->governingInput.reserved[10], 42);
    ASSERT_EQ(d.printScreens.size(), 1);
    EXPECT_EQ(d.printScreens[0]->captionLarge, QStringLiteral("Gro\u00dfe \u00dcberschrift"));
    EXPECT_EQ(d.printScreens[0]->captionMedium, QString());
    EXPECT_EQ(d.printScreens[0]->linePlot->partnerTypes, (QList<int>{-1, -1, -1}));
    EXPECT_EQ(d.printScreens[0]->boundById, 1);
    EXPECT_EQ(d.printScreens[0]->sourceCheckId, 7);
    EXPECT_EQ(d.printScreens[0]->sourceEntryId, 9);
    // The ids stand in the reserve of the screen's third line, where an older file wrote 0:
    // such a screen reads as bound by its combo positions.
    EXPECT_TRUE(first.contains(" 1 1 1 1 0 1 0 1 0 1 7 9 0 0 0 0 0 0 0 0 -1 -1\n"));
    EXPECT_EQ(d.viewList.size(), 2);
    EXPECT_EQ(d.detailPoints[0]->name, QStringLiteral("Fl\u00e4che Mitte"));
    ASSERT_EQ(d.wall.scheibePoints.size(), 2);
    EXPECT_EQ(d.wall.scheibePoints[1].index, 1);
    EXPECT_EQ(d.wall.scheibePoints[0].cantilever, 2);
    EXPECT_EQ(d.wall.plattePoints[0].cantilever, 2);
    // The remark's line break survives; the superscript two, a mask byte, comes back as "2".
    EXPECT_EQ(d.druckEinData.remarksText, QStringLiteral("Vorbemerkung:\nZeile zwei \u00fc2"));

    // Every value in the file was read into the field it came from: written again, the file
    // is the same byte for byte, its id counter included (the new id drawn above aside).
    d.storedLastId = storedLastId;
    d.druckEinData.remarksText = QStringLiteral("Vorbemerkung:\nZeile zwei \u00fc\u00b2");
    ASSERT_EQ(d.write_data(), 0);
    EXPECT_EQ(readAll(data_file_name), first);
}

// Every field of the print options set to its own value, none a default: saved and reopened,
// each comes back (the check-result words of force results, ULS areas and ULS point supports
// among them, which once were not written).
TEST_F(DataFile, PrintOptionsComeBackFieldByField)
{
    DRUCKEIN_DATA &p = meba95_data.druckEinData;
    int k = 0;
    for (const PrintOptionField &f : printOptionFields()) {
        ++k;
        if (f.word)
            p.*f.word = 1000 + k;
        else
            p.*f.size = 1.25 + 0.5 * k;
    }
    p.remarksText = QStringLiteral("Vorbemerkung");
    const DRUCKEIN_DATA written = p;
    ASSERT_EQ(meba95_data.write_data(), 0);
    resetProject();
    ASSERT_EQ(meba95_data.read_data(), 53);
    expectSamePrintOptions(p, written);
    EXPECT_EQ(p.remarksText, written.remarksText);

    // A user's choice that once came back changed: force results on, ULS areas 0x29, ULS point
    // supports 0x01.
    resetProject();
    p.printForceResults = 1;
    p.ulsAreaFlags = 0x29;
    p.ulsPointSupportFlags = 0x01;
    ASSERT_EQ(meba95_data.write_data(), 0);
    resetProject();
    ASSERT_EQ(meba95_data.read_data(), 53);
    EXPECT_EQ(p.printForceResults, 1);
    EXPECT_EQ(p.ulsAreaFlags, 0x29);
    EXPECT_EQ(p.ulsPointSupportFlags, 0x01);
}

// Every number of the wall record the user sets (wall dialog, calculation settings, check
// settings), by name. The six deflection limits are not here: they live in the check
// definition, which gives them back to the wall when the tree is built.
struct WallField {
    const char *name;
    int KOLP_WAND::*word;     // an int field, else null
    double KOLP_WAND::*size;  // a double field, else null
};

const std::vector<WallField> &wallFields()
{
#define KOLPS_INT(f) {#f, &KOLP_WAND::f, nullptr}
#define KOLPS_DBL(f) {#f, nullptr, &KOLP_WAND::f}
    static const std::vector<WallField> fields = {
        KOLPS_INT(productLine), KOLPS_INT(productType), KOLPS_INT(userLayup),
        KOLPS_INT(outerLayerAxis), KOLPS_INT(serviceClass), KOLPS_DBL(width), KOLPS_DBL(height),
        KOLPS_DBL(femRand), KOLPS_DBL(fibreAngle), KOLPS_DBL(thickness),
        KOLPS_INT(defaultFemRand), KOLPS_INT(nwTragfaehigkeit), KOLPS_INT(nwNormalVertikal),
        KOLPS_INT(nwNormalKnick), KOLPS_INT(nwSchub), KOLPS_INT(brettBreite),
        KOLPS_INT(brettAchs), KOLPS_INT(eBrettEqualBBrett), KOLPS_INT(nwTorsionSchub),
        KOLPS_INT(nwSetting1), KOLPS_INT(nwSetting2), KOLPS_INT(schubZiziva), KOLPS_INT(brndNchw),
        KOLPS_INT(brndTime), KOLPS_INT(brndBetaBenutzer), KOLPS_INT(brndSeiteV),
        KOLPS_INT(brndProtectedV), KOLPS_INT(brndTchV), KOLPS_INT(brndTfV),
        KOLPS_INT(brndTfFreeV), KOLPS_INT(brndAutoV), KOLPS_INT(brndPlatteV), KOLPS_DBL(brndK2V),
        KOLPS_DBL(brndValueV), KOLPS_DBL(brndTiefeV), KOLPS_DBL(brndPlatteWertV),
        KOLPS_DBL(brndPlatteWertH), KOLPS_INT(brndSeiteH), KOLPS_INT(brndProtectedH),
        KOLPS_INT(brndTchH), KOLPS_INT(brndTfH), KOLPS_INT(brndTfFreeH), KOLPS_INT(brndAutoH),
        KOLPS_INT(brndPlatteH), KOLPS_DBL(brndK2H), KOLPS_DBL(brndValueH), KOLPS_DBL(brndTiefeH),
        KOLPS_DBL(brndBetaNVorgabe), KOLPS_INT(verfNchw), KOLPS_INT(durchbEc5Standard),
    };
#undef KOLPS_INT
#undef KOLPS_DBL
    return fields;
}

// Every field of the wall set to its own value, none a start value: saved and reopened, each
// comes back (the net's standard object distance, the deflection check switch and the standard
// deflection limits among them, which once were not written). A second pass with every switch
// off: 0 is a value of its own, not the start value 1.
TEST_F(DataFile, WallSettingsComeBackFieldByField)
{
    for (const bool zero : {false, true}) {
        SCOPED_TRACE(zero ? "every field 0" : "every field its own value");
        resetProject();
        KOLP_WAND &w = meba95_data.wall;
        int k = 0;
        for (const WallField &f : wallFields()) {
            ++k;
            if (f.word)
                w.*f.word = zero ? 0 : 1000 + k;
            else  // a size the reader takes (above 0), exact in two decimals
                w.*f.size = zero && f.size != &KOLP_WAND::width && f.size != &KOLP_WAND::height
                    ? 0.0 : 1.25 + 0.5 * k;
        }
        std::strcpy(w.name, "Wand 7");
        w.shape = 1;
        w.outline = {QPointF(-100.0, -50.0), QPointF(100.0, -50.0), QPointF(0.0, 75.0)};
        const KOLP_WAND written = w;
        ASSERT_EQ(meba95_data.write_data(), 0);
        resetProject();
        ASSERT_EQ(meba95_data.read_data(), 53);
        for (const WallField &f : wallFields()) {
            if (f.word)
                EXPECT_EQ(w.*f.word, written.*f.word) << f.name;
            else
                EXPECT_DOUBLE_EQ(w.*f.size, written.*f.size) << f.name;
        }
        EXPECT_STREQ(w.name, written.name);
        EXPECT_EQ(w.shape, 1);
        EXPECT_EQ(w.outline, written.outline);
    }
}

TEST_F(DataFile, LoadStructureRoundTrips)
{
    // Two actions; a folder whose parent follows it; a load case in the child folder.
    EinwirkungsGruppe *g = Create_EinwirkungsGruppe();
    Einwirkung *a = New_Einwirkung(g, 0, 1, 1, 1, 10, "Eigengewicht", 0, nullptr);
    LastfallGruppe *child = New_LastfallGruppe(a, 1, 0, 2, 21, "Kind", 0, nullptr, nullptr);
    child->parent = New_LastfallGruppe(a, 30, 0, 1, 20, "Eltern", 0, nullptr, nullptr);
    New_Lastfall(a, 1, 1, 11, "LF1", 0, nullptr, child);
    Einwirkung *v = New_Einwirkung(g, 1, 2, 1, 2, 12, "Schnee", 0, nullptr);
    v->duration = 2;
    New_Lastfall(v, 1, 2, 13, "LF2", 0, nullptr, nullptr);
    Global_EinwirkungsGruppe = g;
    ASSERT_EQ(meba95_data.write_data(), 0);
    const QByteArray first = readAll(data_file_name);
    EXPECT_TRUE(first.endsWith("0x1 2 \256Schnee\257 12 0\n0 2 1 1 2\n0\n1\n"
                               "0x1 2 \256LF2\257 13 0\n-1\n0\n0\n"));
    Free_EinwirkungsGruppe(g);
    Global_EinwirkungsGruppe = nullptr;

    EXPECT_EQ(meba95_data.read_data(), 53);
    ASSERT_NE(Global_EinwirkungsGruppe, nullptr);
    EXPECT_EQ(Count_EinwirkungsGruppe_Einwirkungen(Global_EinwirkungsGruppe), 2);
    Lastfall *lf1 = Find_Lastfall_ById(Global_EinwirkungsGruppe, 11);
    ASSERT_NE(lf1, nullptr);
    ASSERT_NE(lf1->gruppe, nullptr);
    EXPECT_STREQ(lf1->gruppe->parent->head.name, "Eltern");
    // The load structure written again is the same bytes (the wall of a read component gets its
    // outline, so only the section behind the settings is compared).
    const int section = first.indexOf("\n2\n0x0 1 \256Eigengewicht");
    ASSERT_GT(section, 0);
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_TRUE(readAll(data_file_name).endsWith(first.mid(section)));

    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    Global_EinwirkungsGruppe = nullptr;
}

// Two actions made the global action group: "Eigengewicht" (number 1, id 10) with load case
// "LF1" (number 1, id 11) and "Schnee" (number 2, id 12) with "LF2" (number 2, id 13).
struct TwoActions {
    EinwirkungsGruppe *g = Create_EinwirkungsGruppe();
    Einwirkung *a = New_Einwirkung(g, 0, 1, 1, 1, 10, "Eigengewicht", 0, nullptr);
    Lastfall *lf1 = New_Lastfall(a, 1, 1, 11, "LF1", 0, nullptr, nullptr);
    Einwirkung *v = New_Einwirkung(g, 1, 2, 1, 2, 12, "Schnee", 0, nullptr);
    TwoActions()
    {
        New_Lastfall(v, 1, 2, 13, "LF2", 0, nullptr, nullptr);
        Global_EinwirkungsGruppe = g;
    }
};

// The user's comments of actions, load cases and checks in the data file: a comment with line
// breaks, umlauts and the code page's guillemets (stored as quotes) reads back; an emptied one
// reads back as none. A damaged comment record refuses the file with the reader's message.
TEST_F(DataFile, CommentsRoundTripAndADamagedOneRefusesTheFile)
{
    {
        const TwoActions actions;
        NachweisGruppe *checks = Create_NachweisGruppe(0, 1, 1, "Nachweise", 0, nullptr);
        Nachweis *n = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragf\204higkeit", 221, nullptr);
        Global_NachweisGruppe = checks;
        auto note = [](const char *text, KVTExportHead *head) {
            Set_KVTExportHead_Text(KVTStrdup(__FILE__, __LINE__, "null", text), head);
        };
        note("Zeile 1\n\256Gr\201n\257", &actions.a->head);
        note("", &actions.lf1->head);
        note("Pr\201fer", &n->head);
        ASSERT_EQ(meba95_data.write_data(), 0);
        Free_NachweisGruppe(checks);
        Free_EinwirkungsGruppe(actions.g);
        Global_NachweisGruppe = nullptr;
        Global_EinwirkungsGruppe = nullptr;
    }
    const QByteArray good = readAll(data_file_name);
    EXPECT_EQ(meba95_data.read_data(), 53);
    ASSERT_NE(Global_EinwirkungsGruppe, nullptr);
    Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->head.text, "Zeile 1\n\"Gr\201n\"");
    EXPECT_EQ(Get_Einwirkung_Lastfall(a, 0)->head.text, nullptr);
    ASSERT_NE(Global_NachweisGruppe, nullptr);
    EXPECT_STREQ(Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0)->head.text, "Pr\201fer");

    // The action's comment states more characters than its chunks hold, fewer than its chunk
    // holds (a reader that cut it would keep "Zeile 1\n\"Gr" and save that), or holds a NUL
    // byte: each refuses the file whole.
    const int at = good.indexOf("TXB14\n");
    ASSERT_GT(at, 0);
    const int zeile = good.indexOf("Zeile 1", at);
    ASSERT_GT(zeile, at);
    QByteArray longer = good, shorter = good, withNul = good, checkNul = good;
    longer.replace(at, 6, "TXB19\n");
    shorter.replace(at, 6, "TXB10\n");
    withNul[zeile + 5] = '\0';
    // the same for the check's comment "Pr\201fer"
    const int pruefer = good.indexOf("Pr\201fer");
    ASSERT_GT(pruefer, 0);
    checkNul[pruefer + 2] = '\0';
    const EinwirkungsGruppe *before = Global_EinwirkungsGruppe;
    for (const QByteArray &damaged : {longer, shorter, withNul, checkNul}) {
        writeAll(data_file_name, damaged);
        std::string out;
        EXPECT_EQ(countBoxes([] { EXPECT_EQ(meba95_data.read_data(), 0); }, &out), 1);
        EXPECT_NE(out.find("Fehler beim Lesen der Eingabedatei"), std::string::npos) << out;
        EXPECT_EQ(Global_EinwirkungsGruppe, before) << "the refused file leaves the project as it was";
    }
    // The groups the good file gave are the test's to free (the checks refer to the actions).
    Free_NachweisGruppe(Global_NachweisGruppe);
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    Global_NachweisGruppe = nullptr;
    Global_EinwirkungsGruppe = nullptr;
}

TEST_F(DataFile, CheckGroupRoundTrips)
{
    const TwoActions actions;
    EinwirkungsGruppe *g = actions.g;
    Einwirkung *a = actions.a, *v = actions.v;
    Lastfall *lf1 = actions.lf1;

    NachweisGruppe *checks = Create_NachweisGruppe(0, 1, 1, "Nachweise", 0, nullptr);
    static_cast<NachweisGruppeData *>(checks->data)->moreDouble[0] = 350;
    Nachweis *n = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragf\204higkeit", 221, nullptr);
    Extremierung *e = New_Nachweis_Extremierung(n, 1, 1, 1, "Standardkombination");
    Add_Extremierung_Zeile(e, 1, a, 1.0, 1.35, 1.0, 1.0);
    Add_Extremierung_Zeile(e, 1, v, 0.0, 1.5, 0.7, 1.0);
    Extremierung *sub = Create_Extremierung(2, 1, 2, "Teil");
    Add_Extremierung_Zeile(sub, 2, lf1, 1.0, 1.0, 1.0, 1.0);
    Add_Extremierung_Unterextremierung(e, sub);
    Lastkollektiv *k = New_Nachweis_Lastkollektiv(n, 2, 1, 3, "LK 1");
    Add_Lastkollektiv_Zeile(k, 2, lf1, 1.0, 1.35);
    LastkollektivGruppe *list = New_Nachweis_LastkollektivGruppe(n, 0, 1, 500, "Liste", 0, nullptr);
    Lastkollektiv *gen = Create_Lastkollektiv(1, 1, 500, "G1");
    Add_Lastkollektiv_Zeile(gen, 1, v, 1.0, 1.5);
    ASSERT_EQ(Add_LkomListe_Lastkollektiv(list, gen), 1);
    LastkollektivGruppe *rule = New_Nachweis_LastkollektivGruppe(n, 0, 2, 600, "Regel", 100, nullptr);
    LkomRegel *r = Get_LastkollektivGruppe_LkomRegel(rule);
    ASSERT_TRUE(Resize_LkomRegel(r, 1, 1, 0, 0));
    r->items[0] = {{1, 0, 2, 0}};
    r->zeilen[0] = {{1, 2}, {1.35f, 1.5f, 0.7f, 1.0f}};
    Global_NachweisGruppe = checks;

    ASSERT_EQ(meba95_data.write_data(), 0);
    const QByteArray first = readAll(data_file_name);
    const int section = first.indexOf("\n2\n0x0 1 \256Eigengewicht");
    ASSERT_GT(section, 0);
    EXPECT_TRUE(first.endsWith("2 1.500000 1.000000 /\n0x0 2 \256Regel\257 600 0\n100\n"
                               "4 0 1 -1 -1 -1 0 0 0 1 0\n"
                               "1 0 2 0\n1 0 1 1 0\n1 2 1.3500 1.5000 0.7000 1.0000\n"));
    Free_NachweisGruppe(checks);
    Free_EinwirkungsGruppe(g);
    Global_NachweisGruppe = nullptr;
    Global_EinwirkungsGruppe = nullptr;

    EXPECT_EQ(meba95_data.read_data(), 53);
    ASSERT_NE(Global_NachweisGruppe, nullptr);
    Nachweis *back = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Get_Nachweis_Typ(back), 221);
    Extremierung *be = Get_Nachweis_Extremierung(back, 0);
    ASSERT_EQ(Count_Extremierung_Unterextremierungen(be), 1);
    EXPECT_EQ(Get_Extremierung_Zeile(Get_Extremierung_Unterextremierung(be, 0), 0)->target,
              Find_Lastfall_ById(Global_EinwirkungsGruppe, 11));
    EXPECT_EQ(Count_Nachweis_LastkollektivGruppen(back), 2);
    EXPECT_EQ(static_cast<NachweisGruppeData *>(Global_NachweisGruppe->data)->moreDouble[0], 350);
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_TRUE(readAll(data_file_name).endsWith(first.mid(section)));

    Free_NachweisGruppe(Global_NachweisGruppe);
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    Global_NachweisGruppe = nullptr;
    Global_EinwirkungsGruppe = nullptr;
}

// Damaged action and check groups are never dropped in silence. A factor that is no number
// ("1,5e3") or is missing drops its row with a line naming the file, the line, the row and the
// text, and the component opens with every check, which a save writes back. A file cut inside the
// action or the check block is refused as damaged: the message names the line where reading
// stopped, and the component does not open as read.
TEST_F(DataFile, DamagedGroupsAreNeverDroppedInSilence)
{
    const TwoActions actions;
    EinwirkungsGruppe *g = actions.g;
    Einwirkung *a = actions.a;
    Lastfall *lf1 = actions.lf1;
    NachweisGruppe *checks = Create_NachweisGruppe(0, 1, 1, "Nachweise", 0, nullptr);
    for (int i = 1; i <= 2; ++i) {
        Nachweis *n = New_NachweisGruppe_Nachweis(checks, 0, i, i, "N", 221, nullptr);
        Extremierung *e = New_Nachweis_Extremierung(n, 1, i, i, "E");
        Add_Extremierung_Zeile(e, 1, a, 1.0, i == 1 ? 1.25 : 1.35, 1.0, 1.0);
        Add_Extremierung_Zeile(e, 2, lf1, 0.0, 1.5, 0.7, 1.0);
    }
    Global_EinwirkungsGruppe = g;
    Global_NachweisGruppe = checks;
    ASSERT_EQ(meba95_data.write_data(), 0);
    const QByteArray good = readAll(data_file_name);
    Free_NachweisGruppe(checks);
    Free_EinwirkungsGruppe(g);
    Global_NachweisGruppe = nullptr;
    Global_EinwirkungsGruppe = nullptr;
    const QByteArray row = "1.000000 1.250000 1.000000 1.000000\n";
    ASSERT_EQ(good.count(row), 1);
    const int rowLine = good.left(good.indexOf(row)).count('\n') + 1;
    const std::string file = QFile::encodeName(data_file_name).toStdString();

    // Row 1 of the first check's extremization: factor 1 no number, factor 4 missing.
    const struct {
        const char *row, *what;
    } refusedRows[] = {
        {"1,5e3 1.250000 1.000000 1.000000\n", "Faktor 1: \u201e1,5e3\u201c ist keine Zahl"},
        {"1.000000 1.250000 1.000000\n", "Faktor 4: fehlt"},
    };
    std::string out;
    int result = -1;
    for (const auto &c : refusedRows) {
        SCOPED_TRACE(c.row);
        QByteArray damaged = good;
        damaged.replace(row, c.row);
        writeAll(data_file_name, damaged);
        resetProject();
        EXPECT_EQ(countBoxes([&result] { result = meba95_data.read_data(); }, &out), 0);
        EXPECT_EQ(result, 53);
        EXPECT_NE(out.find("Datei " + file + ", Zeile " + std::to_string(rowLine) +
                           ", Extremierung \u201eE\u201c, 1. Zeile, " + c.what +
                           ", der Satz wird \u00fcbergangen"),
                  std::string::npos)
            << out;
        ASSERT_NE(Global_NachweisGruppe, nullptr);
        ASSERT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 2);
        const auto rows = [](int check) {
            return Count_Extremierung_Zeilen(Get_Nachweis_Extremierung(
                Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, check), 0));
        };
        EXPECT_EQ(rows(0), 1);
        EXPECT_EQ(rows(1), 2);
        ASSERT_EQ(meba95_data.write_data(), 0);
        const QByteArray saved = readAll(data_file_name);
        EXPECT_EQ(saved.count("221\n"), 2);
        EXPECT_EQ(saved.count("0.000000 1.500000 0.700000 1.000000\n"), 2);
        EXPECT_EQ(saved.count("1.000000 1.350000 1.000000 1.000000\n"), 1);
        Free_NachweisGruppe(Global_NachweisGruppe);
        Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
        Global_NachweisGruppe = nullptr;
        Global_EinwirkungsGruppe = nullptr;
    }

    const int checksAt = good.indexOf("\256Nachweise\257");
    const int actionsAt = good.indexOf("\256LF2\257");
    ASSERT_GT(checksAt, actionsAt);
    const struct {
        const char *what;
        QByteArray text;
        int line;  // where reading stops
    } damaged[] = {
        {"cut inside the checks", good.left(checksAt + 40), good.left(checksAt + 40).count('\n') + 1},
        {"cut inside the actions", good.left(actionsAt), good.left(actionsAt).count('\n') + 1},
    };
    for (const auto &c : damaged) {
        SCOPED_TRACE(c.what);
        writeAll(data_file_name, c.text);
        resetProject();
        result = -1;
        EXPECT_EQ(countBoxes([&result] { result = meba95_data.read_data(); }, &out), 1);
        EXPECT_EQ(result, 0);
        EXPECT_NE(out.find("Fehler beim Lesen der Eingabedatei in Zeile " + std::to_string(c.line)),
                  std::string::npos)
            << out;
        EXPECT_EQ(meba95_data.newProject, 1);
        // Nothing of the refused file stays: neither group nor the calculation state it stored.
        EXPECT_EQ(Global_NachweisGruppe, nullptr);
        EXPECT_EQ(Global_EinwirkungsGruppe, nullptr);
        EXPECT_EQ(meba95_data.calc_state, 0);
        EXPECT_EQ(meba95_data.loadedCalcState, 0);
    }
}

// Nothing of a refused file stays in the project object: the shipped example cut inside its
// check block (at line 86) gives no wall, element, action group, print setting or calculation
// state; the object is the new component that a missing file gives, and a save after the user's
// "Ja" writes that new component, not a part of the refused file.
TEST_F(DataFile, RefusedFileLeavesTheNewComponent)
{
    QFile example(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/wand_00.inp"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QList<QByteArray> exampleLines = example.readAll().split('\n');
    ASSERT_GT(exampleLines.size(), 90);
    QByteArray cut;
    for (int i = 0; i < 85; ++i)
        cut += exampleLines[i] + '\n';
    // The new component: what the read of a missing file leaves.
    QFile::remove(data_file_name);
    meba95_data.read_data();
    const QByteArray fresh = meba95_data.inputText();
    ASSERT_FALSE(fresh.isEmpty());
    writeAll(data_file_name, cut);
    std::string out;
    EXPECT_EQ(countBoxes([] { EXPECT_EQ(meba95_data.read_data(), 0); }, &out), 1);
    EXPECT_NE(out.find("Fehler beim Lesen der Eingabedatei"), std::string::npos) << out;
    const MEBA95_DATA &d = meba95_data;
    EXPECT_EQ(d.newProject, 1);
    EXPECT_STREQ(d.wall.name, KOLP_WAND().name);
    EXPECT_DOUBLE_EQ(d.wall.width, KOLP_WAND().width);
    EXPECT_TRUE(d.openings.isEmpty() && d.beams.isEmpty() && d.lineSupports.isEmpty()
                && d.pointSupports.isEmpty() && d.joints.isEmpty() && d.areaLoads.isEmpty()
                && d.partLoads.isEmpty() && d.lineLoads.isEmpty() && d.singleLoads.isEmpty()
                && d.cutLines.isEmpty() && d.printScreens.isEmpty() && d.viewList.isEmpty()
                && d.detailPoints.isEmpty());
    EXPECT_EQ(Global_EinwirkungsGruppe, nullptr);
    EXPECT_EQ(Global_NachweisGruppe, nullptr);
    EXPECT_EQ(d.calc_state, 0);
    EXPECT_EQ(calc_mode, CALC_SCHEIBE);
    EXPECT_EQ(meba95_data.inputText(), fresh);

    KVTScriptAnswer(1);  // "Ja" to replacing the refused file
    EXPECT_EQ(meba95_data.write_data(), 0);
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(readAll(data_file_name) + readAll(annexChoiceFileName()), fresh);
    EXPECT_EQ(readAll(data_file_name + QStringLiteral(".bak")), cut);
}

// The example's load case "Wind von links" holds no attachment: its count "0" stands alone on line
// 73. A second number there ("1 1") is no count: read on, the second number was taken for an
// attachment's type and the check lines after it for the attachment's data, the file opened
// without a word and its next save wrote an attachment the file never held. The file is refused
// at that line, named, and left as it was.
TEST_F(DataFile, CountWithAFurtherNumberOnItsLineRefusesTheFile)
{
    QFile example(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/wand_00.inp"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = example.readAll().split('\n');
    ASSERT_GT(lines.size(), 73);
    ASSERT_TRUE(lines[69].contains("Wind von links"));  // the load case's head, folder, type, count
    ASSERT_EQ(lines[72], QByteArray("0"));
    lines[72] = "1 1";
    const QByteArray damaged = lines.join('\n');
    writeAll(data_file_name, damaged);
    std::string out;
    EXPECT_EQ(countBoxes([] { EXPECT_EQ(meba95_data.read_data(), 0); }, &out), 1);
    EXPECT_NE(out.find("Fehler beim Lesen der Eingabedatei in Zeile 73"), std::string::npos) << out;
    EXPECT_NE(out.find("Zeile 73, Anzahl der Eintr\u00e4ge: 1 und weitere Angabe \"1\" in einer Zeile"), std::string::npos)
        << out;
    EXPECT_EQ(meba95_data.newProject, 1);
    EXPECT_EQ(Global_EinwirkungsGruppe, nullptr);
    EXPECT_EQ(Global_NachweisGruppe, nullptr);
    EXPECT_EQ(readAll(data_file_name), damaged);
}

// A damaged file with print screens: the screens read before the damage are freed with the rest
// of the refused file, and the pictures, analysis files and result buffer beside it stay with
// their bytes.
TEST_F(DataFile, RefusedFileKeepsThePicturesOfItsPrintScreens)
{
    buildFixture();
    ASSERT_EQ(meba95_data.write_data(), 0);
    ASSERT_EQ(meba95_data.printScreens.size(), 1);
    const QString picture = QFile::decodeName(druPictureNamePng(0, nullptr, meba95_data.printScreens[0]->id, -1));
    QByteArray damaged = readAll(data_file_name);
    damaged.chop(damaged.size() - damaged.lastIndexOf("\n", damaged.size() - 2) - 1);  // the last line
    resetProject();
    writeAll(data_file_name, damaged);
    QStringList beside = makeResultFiles();
    writeAll(picture, "Bild des Druckbildschirms\n");
    beside << picture;
    std::string out;
    EXPECT_EQ(countBoxes([] { EXPECT_EQ(meba95_data.read_data(), 0); }, &out), 1);
    EXPECT_NE(out.find("Fehler beim Lesen der Eingabedatei"), std::string::npos) << out;
    EXPECT_TRUE(meba95_data.printScreens.isEmpty());
    for (const QString &f : beside)
        EXPECT_EQ(readAll(f), f == picture ? QByteArray("Bild des Druckbildschirms\n") : QByteArray("Ergebnis\n"))
            << f.toStdString();
}

// No picture is removed while a file is read, whatever happens to its print screens: a screen
// that fails after its id (the file cut there) or before it (holding a fresh id) is refused with
// the file, and a screen skipped for a size of 1e300 mm leaves its pictures beside the file
// until the next save, which removes those of the skipped screen only. Every id a screen could
// hold has a picture (png and bmp); the folder is compared byte for byte.
TEST_F(DataFile, NoPictureIsRemovedWhileAFileIsRead)
{
    buildFixture();
    ASSERT_EQ(meba95_data.write_data(), 0);
    ASSERT_EQ(meba95_data.printScreens.size(), 1);
    const int id = meba95_data.printScreens[0]->id;
    const int topId = meba95_data.lastId + 40;
    const QList<QByteArray> written = readAll(data_file_name).split('\n');
    const int idLine = [&] {
        for (int i = 0; i < written.size(); ++i)
            if (written[i] == " " + QByteArray::number(id) + " 1 0 1 0 96 ")
                return i;
        return -1;
    }();
    ASSERT_GT(idLine, 0);
    ASSERT_EQ(written[idLine + 1], QByteArray(" 16.500 7.500"));
    const auto firstLines = [&](int n) { return QList<QByteArray>(written.mid(0, n)).join('\n') + '\n'; };
    QList<QByteArray> bigSize = written;
    bigSize[idLine + 1] = " 1e300 7.500";
    const struct {
        const char *what;
        QByteArray bytes;
        bool refused;
    } cases[] = {
        {"cut after the id", firstLines(idLine + 1), true},
        {"cut before the id", firstLines(idLine - 3), true},
        {"size 1e300", bigSize.join('\n'), false},
    };
    const auto picture = [](int n, bool png) {
        return QFile::decodeName(png ? druPictureNamePng(0, nullptr, n, -1)
                                     : druPictureNameBmp(0, nullptr, n, -1));
    };
    const auto folder = [this] {
        QMap<QString, QByteArray> files;
        for (const QString &name : folderEntries())
            if (!name.contains(QStringLiteral(".bak")))
                files.insert(name, readAll(dir.path() + QLatin1Char('/') + name));
        return files;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        resetProject();
        writeAll(data_file_name, c.bytes);
        for (int n = 0; n <= topId; ++n)
            for (bool png : {true, false})
                writeAll(picture(n, png), "Bild " + QByteArray::number(n) + '\n');
        const QMap<QString, QByteArray> before = folder();
        int version = -1;
        countBoxes([&version] { version = meba95_data.read_data(); });
        EXPECT_EQ(version == 0, c.refused);
        EXPECT_EQ(folder(), before);
        EXPECT_TRUE(meba95_data.printScreens.isEmpty());
        if (c.refused)
            continue;
        // The skipped screen's pictures go with the next save, no other picture does.
        EXPECT_FALSE(meba95_data.skippedRows.empty());
        EXPECT_EQ(meba95_data.picturesUntilSave, QList<int>{id});
        ASSERT_EQ(meba95_data.write_data(), 0);
        EXPECT_TRUE(meba95_data.picturesUntilSave.isEmpty());
        for (int n = 0; n <= topId; ++n)
            for (bool png : {true, false})
                EXPECT_EQ(QFile::exists(picture(n, png)), n != id) << n << png;
    }
}

TEST_F(DataFile, ActionAndCheckGroupsFollowTheSettings)
{
    // Empty groups stand for what the fake readers read: the real reader's wrapper looks into
    // the check group it hands on (its snow switch), so they must be groups, not a bare marker.
    static EinwirkungsGruppe actionsMarker{};
    static NachweisGruppe checksMarker{};
    GroupPersistence fake = {
        [](FILE *f, EinwirkungsGruppe *) { return std::fprintf(f, "EINWIRKUNGEN 1\n") > 0 ? 1 : 0; },
        [](FILE *f) {
            int one = 0;
            return std::fscanf(f, " EINWIRKUNGEN %d", &one) == 1
                ? &actionsMarker : nullptr;
        },
        [](FILE *f, NachweisGruppe *) { return std::fprintf(f, "NACHWEISE 2\n") > 0 ? 1 : 0; },
        [](FILE *f, EinwirkungsGruppe *) {
            int two = 0;
            return std::fscanf(f, " NACHWEISE %d", &two) == 1
                ? &checksMarker : nullptr;
        },
    };
    setGroupPersistence(&fake);

    // A check group without actions is written and read back too.
    Global_NachweisGruppe = &checksMarker;
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_TRUE(readAll(data_file_name).endsWith("U1\nNACHWEISE 2\n"));
    Global_NachweisGruppe = nullptr;
    setGroupPersistence(&fake);
    EXPECT_EQ(meba95_data.read_data(), 53);
    EXPECT_EQ(meba95_data.actionsPresent, 0);
    EXPECT_EQ(meba95_data.checksPresent, 1);
    EXPECT_EQ(Global_EinwirkungsGruppe, nullptr);
    EXPECT_NE(Global_NachweisGruppe, nullptr);
    // A writer that wrote the check group only behind an action group announced it without
    // writing it: such a file ends after the remarks and reads as good, without checks. The
    // same file announcing an action group is cut there: refused.
    QByteArray announced = readAll(data_file_name);
    announced.chop(int(std::strlen("NACHWEISE 2\n")));
    writeAll(data_file_name, announced);
    Global_NachweisGruppe = nullptr;
    int result = -1;
    EXPECT_EQ(countBoxes([&result] { result = meba95_data.read_data(); }), 0);
    EXPECT_EQ(result, 53);
    EXPECT_EQ(meba95_data.checksPresent, 1);
    EXPECT_EQ(Global_NachweisGruppe, nullptr);
    const QByteArray checksOnly = " 0 1 0 0.000";
    ASSERT_EQ(announced.count(checksOnly), 1);
    writeAll(data_file_name, announced.replace(checksOnly, " 1 1 0 0.000"));
    EXPECT_EQ(countBoxes([&result] { result = meba95_data.read_data(); }), 1);
    EXPECT_EQ(result, 0);
    // The user has agreed to replace the refused file: the writes below go through.
    meba95_data.refusedFile.clear();

    Global_NachweisGruppe = &checksMarker;
    Global_EinwirkungsGruppe = &actionsMarker;
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_TRUE(readAll(data_file_name).endsWith("U1\nEINWIRKUNGEN 1\nNACHWEISE 2\n"));

    // Without groups the file ends after the remarks.
    Global_EinwirkungsGruppe = nullptr;
    Global_NachweisGruppe = nullptr;
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_TRUE(readAll(data_file_name).endsWith("\n U1\n") || readAll(data_file_name).endsWith("-1\nU1\n"));
    EXPECT_EQ(meba95_data.actionsPresent, 0);
}

// ---- Older format versions ---------------------------------------------------------------

const char *const FILL32 = " 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 -1 -1";

// A file of version v as the writer of that version made it: a wall, one opening, one beam,
// one line support, one line load and one single load, and for v >= 26 one plate check point.
QByteArray oldFile(int v)
{
    std::vector<std::string> l;
    l.push_back(" " + std::to_string(v));
    l.push_back(" Alt");
    l.push_back(" 2 1 11 0 0 1");
    l.push_back(" 5000.00 20.00 0.00 2800.00 140.00");
    l.push_back(" 20 1 1 1  1 1  1 100  185 185 0 0  0 0  0 0 0 0  0 0  0 0 0 0 0 0.5 0.0 0.0 0.0 "
                "0.5 0.0 1");
    if (v > 3)
        l.push_back(" 1 0 3.000000 4.000000 0 0 1 0.0 1 0.0 1.500000 0 1.500000 60 1 0.700000 5 6 "
                    "0.000 0.000 0 0 0 0 0 0");
    l.push_back(" Aufbau");
    l.push_back(" 0 0  0.0  0.0  0.0  0.0 0.0 0");
    if (v >= 51)
        l.push_back(" 2.5 1.2 2.0 0.7 50000.0 1 0");
    // Opening: a rectangle whose edge-beam switches are on without beams.
    l.push_back(" 1");
    l.push_back(" Loch");
    l.push_back(" 0 100.000 100.000 0.000");
    l.push_back(" 600.000 800.000 1.000 1.000");
    l.push_back(" 3 -99 -99 -99 -99 -99 1 1 1 1 5 5 900.000 700.000 200.000 0.000 1 0 0 0 0 0 0 0 0 "
                "0 0 0 0 0 -1 -1");
    if (v > 4)
        l.push_back(" 0 0 1 2 3 4 0 1 2 3 4 0 1 2 3 4 5 6 0 0 0 0 0 0 0 0");
    // Beam with sides whose sixth value is 1.
    l.push_back(" 1");
    l.push_back(" Stab");
    l.push_back(" HE100B");
    l.push_back(" 0.000 0.000 2000.000 0.000");
    l.push_back(" 1 0 5 0 0 0");
    l.push_back(" 100.000 11000.000 20000.000 200.000 66666666.667");
    l.push_back(" 4 -99 0.0 0.0 1 1 0 1 1 1 0 0 0 0 1 0.9 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1");
    l.push_back(" 10 0 1 1 0 1");
    l.push_back(" 0 0 0");
    l.push_back(" 1500.000 1500.000 1500.000 1");
    l.push_back(" 1 45 0 0 0");
    for (int k = 0; k < 2; ++k)
        l.push_back("  1  0 10  1 10 1 0  1 0 10  1 10 1 0 0.9 20.0 20.0 20.0 0.9 20.0 1");
    if (v >= 6) {
        FILE *f = std::tmpfile();
        KOLP_VERBINDUNG c(9);
        int n = 0;
        c.writeData(f, &n);
        for (const std::string &s : fileLines(f))
            l.push_back(s);
        std::fclose(f);
    }
    if (v > 8)
        l.push_back(" 0");
    // Line support.
    l.push_back(" 1");
    l.push_back(" Lager");
    l.push_back(" -2500.000 1400.000 2500.000 1400.000");
    l.push_back(" 1 1 0");
    l.push_back(" 0.000 0.000 0.000");
    if (v >= 11) {
        l.push_back(" 2 1 1");
        l.push_back(" 7.000 8.000 9.000");
    }
    l.push_back(std::string(" 5 -99 0 0 1") + " 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1");
    l.push_back(" 0");  // point supports
    if (v > 30)
        l.push_back(" 0");
    if (v > 9)
        l.push_back(" 0");
    if (v > 19)
        l.push_back(" 0");
    // Line load.
    l.push_back(" 1");
    l.push_back(" Linie");
    l.push_back(" 0.0 1.000 2.000 3.000");
    l.push_back(" 5.0 6.0 0.0 0.0");
    if (v > 10)
        l.push_back(" 2.5 3.5 1  1");
    l.push_back(" 1 -1 -1");
    l.push_back(" 6 -99 1 0 0 1 1 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1");
    // Single load.
    l.push_back(" 1");
    l.push_back(" Punktlast");
    l.push_back(" 10.000 20.000");
    l.push_back(" 1.0 2.0 3.0");
    if (v > 10)
        l.push_back(" 4.0 5.0 6.0");
    l.push_back(" 1 -1 -1");
    l.push_back(" 7 -99 0.0 0.0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1");
    l.push_back(" 0");  // cut lines
    l.push_back(" 0");  // print screens
    l.push_back(" 0");  // views
    if (v > 7)
        l.push_back(" 0");
    if (v >= 26) {
        l.push_back(" 0");
        l.push_back(" 1");
        l.push_back(" 5.000 6.000");
        l.push_back(" 0.0 2500.0   0.0  2 ");
        l.push_back("  0 2 3 4 5 1 1 0 1 0 1 0 1 0 1 -1 -1");
    }
    l.push_back(" 0 17.000 12.000 0 0 0 0 3 0 0 0 0 0 3.000 0 17.000 8.000   0 0 0 0 50 0.000 "
                "0.000 50 0 16.000 2.000 0 0 0 -1");
    l.push_back(" 0 0 5 0.000 0.000 6 17.000 3.000 8 0.500000 7 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 "
                "0 -1 -1");
    l.push_back(FILL32);
    if (v > 30) {
        l.push_back(" 0 0 0 0  0 0 0 0  0 0 0 0 0 0.000 0.000 0 0 0 0 0 0 0 0 -1 -1");
        l.push_back(" 0 0 0 0   0 0 0 0  0.000 0.000 0.000 0.000 0 0 0 0 0 0 0 0 0 0 0 -1 -1");
    }
    l.push_back("U1alt");
    return lines(l);
}

// The check parameters' service class index, -7 until a read sets it, while one lives.
struct ServiceIndexSource {
    static inline int serviceIndex = -7;
    ServiceIndexSource()
    {
        serviceIndex = -7;
        setCheckParameterFieldsSource([](CheckParameterFields *out) {
            *out = CheckParameterFields();
            out->ints[0] = &serviceIndex;
            return true;
        });
    }
    ~ServiceIndexSource() { setCheckParameterFieldsSource(nullptr); }
};

TEST_F(DataFile, OlderVersions)
{
    ServiceIndexSource source;
    int &serviceIndex = ServiceIndexSource::serviceIndex;
    for (int v : {3, 4, 5, 10, 22, 24, 26, 30}) {
        SCOPED_TRACE(v);
        resetProject();
        serviceIndex = -7;
        writeAll(data_file_name, oldFile(v));
        ASSERT_EQ(meba95_data.read_data(), v);
        const MEBA95_DATA &d = meba95_data;
        const KOLP_WAND &w = d.wall;
        EXPECT_EQ(d.newProject, 0);
        EXPECT_EQ(d.druckEinData.remarksText, QStringLiteral("alt"));
        // Ids: 20 stored; the five records' read ids replace the numbers they drew.
        EXPECT_EQ(d.lastId, 20);
        EXPECT_EQ(d.storedLastId, 20);
        // Calculation line from version 4 on; the tolerance 3.0 becomes 5.
        EXPECT_DOUBLE_EQ(d.feModel.tolerance, v > 3 ? 5.0 : 10.0);
        EXPECT_DOUBLE_EQ(d.kolp.density, v > 7 ? 4.0 : 2.0);
        EXPECT_EQ(d.kolp.defaultDensity, v > 3 && v > 7 ? 0 : 1);
        // Fire settings up to version 22 are forced.
        EXPECT_EQ(w.brndTime, v <= 22 ? 30 : 60);
        EXPECT_DOUBLE_EQ(w.brndValueV, v <= 22 ? 2.0 : 1.5);
        EXPECT_EQ(w.brndBetaBenutzer, v <= 22 ? 0 : 1);
        ASSERT_EQ(d.openings.size(), 1);
        EXPECT_EQ(d.openings[0]->id, 3);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d.openings[0]->edgeBeamFlag[k], 0);
        ASSERT_EQ(d.beams.size(), 1);
        const KOLP_NW_SETTINGS &c = d.beams[0]->checkSettings;
        EXPECT_EQ(c.fireSides[0].depthEditable, v <= 23 ? 0 : 1);
        EXPECT_EQ(c.fireSides[3].depthEditable, v <= 23 ? 0 : 1);
        EXPECT_EQ(c.userCharringRate, v <= 23 ? 0 : 1);
        EXPECT_DOUBLE_EQ(c.charringRate, v <= 23 ? 0.0 : 0.9);
        EXPECT_EQ(c.fireDuration, 45);
        EXPECT_EQ(d.beams[0]->connection.fastenerType, v >= 6 ? 9 : 0);
        ASSERT_EQ(d.lineSupports.size(), 1);
        const KOLP_LINESUPPORT supportDefault(0, 0, 0, 0, -1, nullptr);
        EXPECT_EQ(d.lineSupports[0]->modeZ, v >= 11 ? 2 : supportDefault.modeZ);
        EXPECT_DOUBLE_EQ(d.lineSupports[0]->kRotAcross, v >= 11 ? 9.0 : supportDefault.kRotAcross);
        // Without the third load line the loads keep their constructor values.
        const KOLP_LINELOAD lineDefault(0, 0, 0, 0, -1, 0, nullptr);
        const KOLP_SINGLELOAD singleDefault(0, 0, -1);
        EXPECT_DOUBLE_EQ(d.lineLoads[0]->qzStart, v > 10 ? 2.5 : lineDefault.qzStart);
        EXPECT_DOUBLE_EQ(d.singleLoads[0]->fz, v > 10 ? 4.0 : singleDefault.fz);
        EXPECT_EQ(w.plattePoints.size(), v >= 26 ? 1 : 0);
        if (v >= 26) {
            EXPECT_EQ(w.plattePoints[0].cantilever, 0);
            EXPECT_EQ(w.plattePoints[0].fixedPoint, 2);
        }
        const DRUCKEIN_DATA &p = d.druckEinData;
        EXPECT_DOUBLE_EQ(p.detailPointPlotHeight, v <= 20 ? 3.8 : 3.0);
        EXPECT_DOUBLE_EQ(d.checkValue, v <= 24 ? 2.0 : 0.5);
        // Up to version 30 the check-result words come from the four old extreme words.
        EXPECT_EQ(p.printUlsResults, 1);
        EXPECT_EQ(p.ulsAreaFlags, 5);
        EXPECT_EQ(p.fireAreaFlags, 5);
        EXPECT_EQ(p.deflectionAreaFlags, 5);
        EXPECT_EQ(p.ulsBeamFlags, 6);
        EXPECT_EQ(p.ulsJointFlags, 6);
        EXPECT_EQ(p.fireBeamFlags, 6);
        EXPECT_EQ(p.ulsLineSupportFlags, 7);
        EXPECT_EQ(p.deflectionLineSupportFlags, 7);
        EXPECT_EQ(p.ulsPointSupportFlags, 8);
        EXPECT_EQ(p.firePointSupportFlags, 8);
        EXPECT_DOUBLE_EQ(p.extremePlotWidth, 16.0);
        EXPECT_DOUBLE_EQ(p.extremePlotHeight, 2.0);
        // Before version 27 the service class goes into the check definition.
        EXPECT_EQ(serviceIndex, v >= 7 && v < 27 ? 1 : -7);
    }
    // The layup's product values from version 51 on; before, the strengths and the charring
    // rate of a new own layup (told only when the wall uses the own layup, which it does not
    // here).
    for (int v : {30, 50, 51}) {
        SCOPED_TRACE(v);
        resetProject();
        writeAll(data_file_name, oldFile(v));
        EXPECT_EQ(countBoxes([v] { ASSERT_EQ(meba95_data.read_data(), v); }), 0);
        const KOLP_AUFBAU &a = meba95_data.wall.layup;
        EXPECT_DOUBLE_EQ(a.f_v, 2.5);
        EXPECT_DOUBLE_EQ(a.f_r, v >= 51 ? 1.2 : 1.0);
        EXPECT_DOUBLE_EQ(a.f_tor, v >= 51 ? 2.0 : 2.5);
        EXPECT_DOUBLE_EQ(a.beta_n, 0.7);
        EXPECT_DOUBLE_EQ(a.G_R, v >= 51 ? 50000.0 : 0.0);
        EXPECT_EQ(a.klebstoff_temp, v >= 51 ? 1 : 0);
    }
    // The standard object distance and the two deflection check switches from version 52 on:
    // the zeros in their slots are switches off there; an older file, whose writer left those
    // zeros, keeps the start values (all on).
    for (int v : {3, 30, 51, 52}) {
        SCOPED_TRACE(v);
        resetProject();
        writeAll(data_file_name, oldFile(v));
        ASSERT_EQ(meba95_data.read_data(), v);
        const KOLP_WAND &w = meba95_data.wall;
        EXPECT_EQ(w.defaultFemRand, v >= 52 ? 0 : 1);
        EXPECT_EQ(w.verfNchw, v >= 52 ? 0 : 1);
        EXPECT_EQ(w.durchbEc5Standard, v >= 52 ? 0 : 1);
    }
    // The switch of the load-bearing checks ("Tragfähigkeitsnachweise") from version 53 on: an
    // older writer stored 0 there whatever was set, as the group could not be unticked, and the
    // checks always ran; such a file keeps them on. From 53 on the 0 is the user's "off".
    for (int v : {3, 51, 52, 53}) {
        SCOPED_TRACE(v);
        resetProject();
        writeAll(data_file_name, oldFile(v));
        ASSERT_EQ(meba95_data.read_data(), v);
        EXPECT_EQ(meba95_data.wall.nwTragfaehigkeit, v >= 53 ? 0 : 1);
    }
}

// A refused file leaves what its read would have changed outside the component as it was: the
// service class an older file (before version 27) gives the check parameters, taken only once
// the whole file was read (here text follows its last group), and the layup catalogue, which
// the read of a joint's result file fills with the layer values of the annex then in force.
TEST_F(DataFile, RefusedFileLeavesTheCheckParametersAndTheCatalogue)
{
    ServiceIndexSource source;
    int &serviceIndex = ServiceIndexSource::serviceIndex;
    writeAll(data_file_name, oldFile(26) + "Rest\n");
    EXPECT_EQ(countBoxes([] { EXPECT_EQ(meba95_data.read_data(), 0); }), 1);
    EXPECT_EQ(serviceIndex, -7);

    resetProject();
    ASSERT_NO_FATAL_FAILURE(writeComponentWithJointResults());
    const QByteArray whole = readAll(data_file_name);
    writeAll(data_file_name, whole + "Rest\n");
    resetProject();
    cltCatalogueFilled = 0;
    EXPECT_EQ(countBoxes([] { EXPECT_EQ(meba95_data.read_data(), 0); }), 1);
    EXPECT_EQ(cltCatalogueFilled, 0);
    // Read whole, the file keeps the catalogue it filled.
    writeAll(data_file_name, whole);
    ASSERT_GT(meba95_data.read_data(), 0);
    EXPECT_EQ(cltCatalogueFilled, 1);
}


// A steel beam whose profile the catalogue lacks: the file opens with one warning that names
// beam and profile, the name stays (the analysis takes the stand-in row) and a save writes it
// back.
TEST_F(DataFile, UnknownProfileIsKeptAndNamed)
{
    QByteArray file = oldFile(51);
    file.replace(" HE100B\n", " IPE300X\n");
    file.replace("\n 1 0 5 0 0 0\n", "\n 1 12 0 0 0 0\n");
    writeAll(data_file_name, file);
    std::string out;
    int version = 0;
    EXPECT_EQ(countBoxes([&version] { version = meba95_data.read_data(); }, &out), 1);
    ASSERT_EQ(version, 51);
    EXPECT_NE(out.find("[Warnung]\nStab \"Stab\": Das Profil \"IPE300X\" ist nicht im "
                       "Profilkatalog. Der Stab wird mit dem Ersatzprofil berechnet und nicht "
                       "nachgewiesen, bis ein Profil gew"),
              std::string::npos)
        << out;
    ASSERT_EQ(meba95_data.beams.size(), 1);
    EXPECT_STREQ(meba95_data.beams[0]->profileName, "IPE300X");
    EXPECT_TRUE(meba95_data.beams[0]->profileUnknown());
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_TRUE(readAll(data_file_name).contains("\n IPE300X\n"));
    // Without a catalogue the one box names the catalogue's fault instead of the profile.
    resetProject();
    writeAll(data_file_name, file);
    const std::string savedData = std::getenv("DATA") ? std::getenv("DATA") : "";
    setenv("DATA", (data_file_name + ".nodata").toLocal8Bit().constData(), 1);
    out.clear();
    EXPECT_EQ(countBoxes([] { meba95_data.read_data(); }, &out), 1);
    EXPECT_NE(out.find("Der Profilkatalog Steelcat.bin fehlt im Datenordner"), std::string::npos) << out;
    if (savedData.empty())
        unsetenv("DATA");
    else
        setenv("DATA", savedData.c_str(), 1);
    // A profile whose catalogue record is damaged (its area not a number) is named as damaged
    // and, like an unknown one, not taken over.
    {
        const QString folder = data_file_name + ".damaged";
        QDir().mkpath(folder);
        const std::string catalogue = (folder + "/Steelcat.bin").toStdString();
        QFile::remove(QString::fromStdString(catalogue));
        ASSERT_TRUE(QFile::copy(KOLPS_SOURCE_DIR "/data/Steelcat.bin", QString::fromStdString(catalogue)));
        FILE *fp = std::fopen(catalogue.c_str(), "r+b");
        ASSERT_NE(fp, nullptr);
        auto *record = static_cast<STEEL_PROFILE *>(KVTCalloc(__FILE__, __LINE__, "test", 1, sizeof(STEEL_PROFILE)));
        long index = 0;
        while (Read_Steel_Profile_Record(fp, record) == 1 && std::strcmp(record->name, "IPE300") != 0)
            ++index;
        ASSERT_STREQ(record->name, "IPE300");
        Free_Steel_Profile(record);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        std::fseek(fp, index * STEEL_PROFILE_RECORD_SIZE + 44 + 4 * STEEL_PROFILE_A, SEEK_SET);
        std::fwrite(&nan, sizeof nan, 1, fp);  // little-endian like the file
        std::fclose(fp);
        setenv("DATA", folder.toLocal8Bit().constData(), 1);
        Reset_Steel_Profile_State();
        resetProject();
        file.replace(" IPE300X\n", " IPE300\n");
        writeAll(data_file_name, file);
        out.clear();
        EXPECT_EQ(countBoxes([] { meba95_data.read_data(); }, &out), 1);
        EXPECT_NE(out.find("[Warnung]\nStab \"Stab\": Das Profil IPE300 ist im Profilkatalog besch"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("digt. Der Stab wird mit dem Ersatzprofil berechnet und nicht nachgewiesen"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("Steelcat.bin, Satz "), std::string::npos) << out;
        ASSERT_EQ(meba95_data.beams.size(), 1);
        EXPECT_TRUE(meba95_data.beams[0]->profileUnknown());
        EXPECT_TRUE(std::isfinite(meba95_data.beams[0]->profile.values[STEEL_PROFILE_A]));
        if (savedData.empty())
            unsetenv("DATA");
        else
            setenv("DATA", savedData.c_str(), 1);
        Reset_Steel_Profile_State();
        file.replace(" IPE300\n", " IPE300X\n");
    }
    // a known profile opens without a word, with the torsion values of the profile and the
    // grade, not the timber rectangle's the file holds: HE 100 B has I_t = 9.25 cm4 (EN 10365),
    // steel G = 81000 N/mm2 (EN 1993-1-1)
    resetProject();
    file.replace(" IPE300X\n", " HE100B\n");
    writeAll(data_file_name, file);
    EXPECT_EQ(countBoxes([] { meba95_data.read_data(); }), 0);
    ASSERT_EQ(meba95_data.beams.size(), 1);
    EXPECT_NEAR(meba95_data.beams[0]->It, 9.25e4, 0.01e4);
    EXPECT_DOUBLE_EQ(meba95_data.beams[0]->G, 81000.0);
}

TEST_F(DataFile, VersionTwoRecordsGetFreshIds)
{
    QByteArray file = oldFile(3);
    file.replace(0, 3, " 2\n");
    writeAll(data_file_name, file);
    ASSERT_EQ(meba95_data.read_data(), 2);
    const MEBA95_DATA &d = meba95_data;
    // The wall and every record draw a further id: 20 + 5 (construction) + 1 + 5 (fresh).
    EXPECT_EQ(d.lastId, 31);
    EXPECT_EQ(d.wall.id, 21);
    EXPECT_GT(d.openings[0]->id, 21);
    EXPECT_EQ(d.openings[0]->edgeBeam[1], -99);
    EXPECT_EQ(d.beams[0]->ownerOpening, -99);
}

// The analysis files and pictures of a version before 22 go once the whole file was read, never
// when it is refused on the way; the files of a current version stay in any case.
TEST_F(DataFile, OldVersionResultsGoOnlyAfterACompleteRead)
{
    const QByteArray old = oldFile(21);
    const QList<QByteArray> oldLines = old.split('\n');
    const struct {
        QByteArray file;
        int version;
        bool removed;
    } cases[] = {
        {oldLines.mid(0, 7).join('\n') + '\n', 0, false},  // cut inside the layup
        {old, 21, true},
        {lines(FRESH_FILE), 53, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        writeAll(data_file_name, c.file);
        const QStringList results = makeResultFiles();
        resetProject();
        int version = -1;
        countBoxes([&version] { version = meba95_data.read_data(); });
        EXPECT_EQ(version, c.version);
        for (const QString &f : results)
            EXPECT_EQ(QFile::exists(f), !c.removed) << f.toStdString();
    }
}

// ---- Damaged numbers ----------------------------------------------------------------------------

// FRESH_FILE with the opening records given in place of its empty opening block (line 10, after
// the layup's head and its product-value line).
QByteArray withOpenings(const std::vector<std::string> &records, int count,
                        const std::vector<std::string> &base = FRESH_FILE)
{
    std::vector<std::string> l(base.begin(), base.begin() + 9);
    l.push_back(" " + std::to_string(count));
    l.insert(l.end(), records.begin(), records.end());
    l.insert(l.end(), base.begin() + 10, base.end());
    return lines(l);
}

// One rectangular opening at (100, 200) of height h and width 400: lines 11 to 15 of the file
// when it is the first record.
std::vector<std::string> openingLines(const std::string &h)
{
    return {" Loch", " 0 100 200 0", " " + h + " 400 0 0",
            " 7 -99 -99 -99 -99 -99 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
            " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"};
}

bool allFinite(const MEBA95_DATA &d)
{
    const KOLP_WAND &w = d.wall;
    bool ok = std::isfinite(w.width) && std::isfinite(w.height) && std::isfinite(w.thickness);
    for (const QPointF &p : w.outline)
        ok = ok && std::isfinite(p.x()) && std::isfinite(p.y());
    for (const KOLP_LOCH *o : d.openings)
        for (double v : {o->x, o->y, o->h, o->b, o->x2, o->y2, o->sag1, o->sag2})
            ok = ok && std::isfinite(v);
    return ok;
}

// An opening whose height is not finite or beyond the coordinate range is left out with its
// message; the good opening after it is read, the outline is formed and a save writes only
// finite numbers.
TEST_F(DataFile, DamagedOpeningIsLeftOut)
{
    const struct {
        const char *h;
        const char *message;
    } cases[] = {
        {"inf", ", Zeile 13, Zahl 1: inf ungültig, der Satz wird übergangen"},
        {"-inf", ", Zeile 13, Zahl 1: -inf ungültig, der Satz wird übergangen"},
        {"nan", ", Zeile 13, Zahl 1: nan ungültig, der Satz wird übergangen"},
        {"1e308", ", Zeile 13, Zahl 1: 1e+308 ungültig, der Satz wird übergangen"},
        {"-1e308", ", Zeile 13, Zahl 1: -1e+308 ungültig, der Satz wird übergangen"},
        {"16777217", ", Zeile 13, Öffnung Höhe: 1.67772e+07 ungültig, der Satz wird übergangen"},
    };
    for (const auto &c : cases) {
        std::vector<std::string> records = openingLines(c.h);
        const std::vector<std::string> good = openingLines("300");
        records.insert(records.end(), good.begin(), good.end());
        writeAll(data_file_name, withOpenings(records, 2));
        resetProject();
        std::string out;
        int version = 0;
        countBoxes([&version] { version = meba95_data.read_data(); }, &out);
        ASSERT_EQ(version, 53) << c.h;
        EXPECT_NE(out.find("Datei " + QFile::encodeName(data_file_name).toStdString() + c.message),
                  std::string::npos)
            << out;
        ASSERT_EQ(meba95_data.openings.size(), 1) << c.h;
        EXPECT_DOUBLE_EQ(meba95_data.openings[0]->h, 300.0);
        EXPECT_TRUE(allFinite(meba95_data));
        EXPECT_EQ(wallOutlinePolygon(meba95_data).size(), 4);
        ASSERT_EQ(meba95_data.write_data(), 0);
        const QByteArray saved = readAll(data_file_name).toLower();
        EXPECT_FALSE(saved.contains("nan") || saved.contains("inf")) << c.h;
        EXPECT_FALSE(saved.contains("e+308")) << c.h;
    }
}

// A partial load whose outline crosses itself (a bow tie) or has a corner beyond the coordinate
// range the wall outline keeps (1e19 mm; 16777000 mm anchor plus 300 mm) is left out with its
// line and reason, as are an opening with a corner beyond it (anchor plus corner) and a bow-tie
// opening; the L-shaped load after them is read. Nothing of a refused record reaches the clipper.
TEST_F(DataFile, OutlinesOfPartialLoadsAndOpeningsAreCheckedAsTheWallOutline)
{
    auto polygonLoad = [](double x, QVector<QPointF> corners, int number) {
        auto *l = new KOLP_PARTLOAD(x, 0, 0, 0, 0, 0, number);
        l->shape = 1;
        l->points = QPolygonF(corners);
        meba95_data.partLoads.append(l);
    };
    polygonLoad(0, {{0, 0}, {1000, 0}, {0, 500}, {1000, 507}}, 1);
    polygonLoad(0, {{0, 0}, {1e19, 0}, {0, 500}}, 2);
    polygonLoad(16777000, {{0, 0}, {300, 1}, {0, 500}}, 3);
    polygonLoad(-500, {{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}}, 4);
    auto *o = new KOLP_LOCH(16777000, 0, 0, 0, 1);
    o->shape = 3;
    o->points = QVector<QPointF>{{0, 0}, {400, 2}, {0, 400}};
    auto *crossed = new KOLP_LOCH(0, 0, 0, 0, 2);
    crossed->shape = 3;
    crossed->points = QVector<QPointF>{{0, 0}, {400, 0}, {0, 300}, {400, 303}};
    meba95_data.openings = {o, crossed};
    ASSERT_EQ(meba95_data.write_data(), 0);
    const QList<QByteArray> written = readAll(data_file_name).split('\n');
    auto lineOf = [&written](const char *start) {
        for (int i = 0; i < written.size(); ++i)
            if (written[i].startsWith(start))
                return i + 1;
        return 0;
    };
    const int bowTie = lineOf(" 1000.00 507.00"), far = lineOf(" 10000000000000000000.00 0.00"),
              shifted = lineOf(" 300.00 1.00"), opening = lineOf(" 400.00 2.00"),
              crossing = lineOf(" 400.00 303.00");
    ASSERT_TRUE(bowTie && far && shifted && opening && crossing);
    resetProject();
    std::string out;
    countBoxes([] { ASSERT_EQ(meba95_data.read_data(), 53); }, &out);
    const std::string file = "Datei " + QFile::encodeName(data_file_name).toStdString();
    const std::string skipped = ", der Satz wird übergangen";
    for (const std::string &line :
         {file + ", Zeile " + std::to_string(bowTie) +
              ", Teilflächenlast Umriss: Der Umriss überschneidet sich selbst: die Seite von Punkt "
              "2 nach Punkt 3 trifft die Seite von Punkt 4 nach Punkt 1" + skipped,
          file + ", Zeile " + std::to_string(far) +
              ", Teilflächenlast Umriss: Punkt 2 liegt außerhalb des Koordinatenbereichs "
              "(±16777216 mm)" + skipped,
          file + ", Zeile " + std::to_string(shifted) +
              ", Teilflächenlast Umriss: Punkt 2 liegt außerhalb des Koordinatenbereichs "
              "(±16777216 mm)" + skipped,
          file + ", Zeile " + std::to_string(opening) +
              ", Öffnung Umriss: Punkt 2 liegt außerhalb des Koordinatenbereichs (±16777216 mm)" +
              skipped,
          file + ", Zeile " + std::to_string(crossing) +
              ", Öffnung Umriss: Der Umriss überschneidet sich selbst: die Seite von Punkt 2 nach "
              "Punkt 3 trifft die Seite von Punkt 4 nach Punkt 1" + skipped})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_TRUE(meba95_data.openings.isEmpty());
    ASSERT_EQ(meba95_data.partLoads.size(), 1);
    EXPECT_STREQ(meba95_data.partLoads[0]->name, "Last 4");
    EXPECT_EQ(meba95_data.partLoads[0]->points.size(), 6);
}

// A wall width that is no length keeps the default; the id counter at the top of the int range
// is refused and counts on from the largest id read, so the next element gets a fresh
// positive id.
TEST_F(DataFile, DamagedWallAndIdCounter)
{
    std::vector<std::string> l = FRESH_FILE;
    l[3] = " nan 20.00 0.00 -3 140.00";
    l[4].replace(0, 2, " 2147483647");
    std::vector<std::string> records = openingLines("300");
    records[3].replace(0, 2, " 40");
    writeAll(data_file_name, withOpenings(records, 1, l));
    std::string out;
    countBoxes([] { ASSERT_EQ(meba95_data.read_data(), 53); }, &out);
    const std::string file = "Datei " + QFile::encodeName(data_file_name).toStdString();
    EXPECT_NE(out.find(file + ", Zeile 4, Zahl 1: nan ungültig, es gilt 0"), std::string::npos)
        << out;
    EXPECT_NE(out.find(file + ", Zeile 4, Wandbreite: 0 ungültig, der Vorgabewert bleibt"),
              std::string::npos);
    EXPECT_NE(out.find(file + ", Zeile 4, Wandhöhe: -3 ungültig, der Vorgabewert bleibt"),
              std::string::npos);
    EXPECT_NE(out.find(file + ", Zeile 5, Elementzähler: 2.14748e+09 ungültig"), std::string::npos);
    EXPECT_DOUBLE_EQ(meba95_data.wall.width, 5000.0);
    EXPECT_DOUBLE_EQ(meba95_data.wall.height, 2800.0);
    ASSERT_EQ(meba95_data.openings.size(), 1);
    EXPECT_EQ(meba95_data.openings[0]->id, 40);
    EXPECT_EQ(meba95_data.lastId, 40);
    EXPECT_EQ(nextElementId(), 41);
}

// A counter at the top of the range never wraps: the next id is the smallest one no element has.
TEST_F(DataFile, IdCounterAtTheTopGivesAFreeId)
{
    meba95_data.lastId = 2147483647;
    meba95_data.wall.id = 0;
    for (int id : {1, 2, 4}) {
        meba95_data.openings.append(new KOLP_LOCH(0.0, 0.0, 10.0, 10.0, -1));
        meba95_data.openings.back()->id = id;
    }
    EXPECT_EQ(nextElementId(), 3);
    meba95_data.openings.append(new KOLP_LOCH(0.0, 0.0, 10.0, 10.0, -1));
    meba95_data.openings.back()->id = 3;
    EXPECT_EQ(nextElementId(), 5);
}

// The outline refuses geometry beyond the net generator's range before the polygon clipper sees
// it: an opening of height 1e308 or inf (set by any caller) cuts nothing.
TEST_F(DataFile, OutlineLeavesOutGeometryBeyondTheRange)
{
    for (double h : {1e308, -1e308, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        resetProject();
        meba95_data.openings.append(new KOLP_LOCH(-2500.0, -200.0, 400.0, h, 5));
        meba95_data.openings.append(new KOLP_LOCH(2300.0, -100.0, 400.0, 200.0, 6));
        const QPolygonF outline = wallOutlinePolygon(meba95_data);
        EXPECT_EQ(meba95_data.openings[0]->pending, 0) << h;
        EXPECT_EQ(meba95_data.openings[1]->onEdge, 1) << h;  // the good edge opening is cut away
        EXPECT_GT(outline.size(), 4) << h;
        for (const QPointF &p : outline)
            EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
    }
    meba95_data.wall.width = 1e308;
    EXPECT_TRUE(wallOutlinePolygon(meba95_data).isEmpty());
}

// The box of a refused file says why, as the reader's line on the console does: the line where
// reading stopped first, then the reader's line (file, line, field, what), then the copy.
TEST_F(DataFile, RefusalBoxSaysWhy)
{
    const std::string file = QFile::encodeName(data_file_name).toStdString();
    struct Case {
        int line;                 // the line changed (from 1), or cut before when cut
        std::string text;         // its new text
        bool cut;
        int stoppedAt;
        const char *why;
    } cases[] = {
        {1, " 52.5", false, 1, "Dateiversion: \"52.5\" ungültig"},
        {1, std::string(" 5\0" "2", 4), false, 1, "Dateiversion: \"5?2\" ungültig"},
        {3, " 1,5e3 1 11 0 0 1", false, 3, "Zahl 1: „1,5e3“ ist keine Zahl"},
        {4, " 5000.00 20.00 0.00 2800x 140.00", false, 4, "Zahl 4: „2800x“ ist keine Zahl"},
        {4, "", true, 4, "Zahl 1: Dateiende statt einer Zahl"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> l = FRESH_FILE;
        if (c.cut)
            l.resize(size_t(c.line - 1));
        else
            l[size_t(c.line - 1)] = c.text;
        writeAll(data_file_name, lines(l));
        resetProject();
        int version = -1;
        const QStringList boxes = readBoxes(&version);
        EXPECT_EQ(version, 0);
        ASSERT_EQ(boxes.size(), 1);
        const QStringList text = boxes[0].split('\n');
        EXPECT_EQ(text.size(), 3) << boxes[0].toStdString();
        if (text.size() != 3)
            continue;
        EXPECT_EQ(text[0], QStringLiteral("Fehler|Fehler beim Lesen der Eingabedatei in Zeile ") +
                               QString::number(c.stoppedAt));
        EXPECT_EQ(text[1].toStdString(), "Datei " + file + ", Zeile " +
                                             std::to_string(c.stoppedAt) + ", " + c.why +
                                             ", das Lesen endet hier");
        EXPECT_TRUE(text[2].startsWith(QStringLiteral("Eine Kopie der Datei liegt in ")));
        EXPECT_TRUE(meba95_data.skippedRows.empty());
    }
}

// The shipped example with its lines changed by edit, as the component's data file.
void writeDamagedExample(const std::function<void(QList<QByteArray> &)> &edit)
{
    QList<QByteArray> l =
        readAll(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/wand_00.inp")).split('\n');
    ASSERT_GT(l.size(), 90);
    edit(l);
    writeAll(data_file_name, l.join('\n'));
}

// The index of the line that is exactly text, searched from from on (-1 when none is).
int lineIndex(const QList<QByteArray> &l, const QByteArray &text, int from = 0)
{
    for (int i = from; i < l.size(); ++i)
        if (l[i] == text)
            return i;
    return -1;
}

void freeGroups()
{
    Free_NachweisGruppe(Global_NachweisGruppe);
    Global_NachweisGruppe = nullptr;
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    Global_EinwirkungsGruppe = nullptr;
}

// A file whose groups do not end at its end is refused: a check count made smaller leaves the
// check "Tragfähigkeit" after the group, a lost "0" line in the action block shifts every group
// after it, and text after the last group is no group the counts announce. Each would otherwise
// open as good and lose what is left over at the next save.
TEST_F(DataFile, FileEndsWhereItsLastGroupEnds)
{
    const std::string file = QFile::encodeName(data_file_name).toStdString();
    struct Case {
        const char *what;
        std::function<void(QList<QByteArray> &)> edit;
        const char *why;
    } cases[] = {
        {"check count 0", [](QList<QByteArray> &l) {
             const int at = lineIndex(l, "1 0", 60);
             ASSERT_GE(at, 0);
             l[at] = "0 0";
         }, "„0x10000000“ nach dem Ende der letzten Gruppe"},
        {"the last 0 line of the action block lost", [](QList<QByteArray> &l) {
             const int at = lineIndex(l, "1 0", 60) - 1;
             ASSERT_GE(at, 0);
             ASSERT_EQ(l[at], "0");
             l.removeAt(at);
         }, nullptr},
        {"text after the last group", [](QList<QByteArray> &l) {
             while (!l.isEmpty() && l.last().isEmpty())
                 l.removeLast();
             l << "Nachtrag" << "";
         }, "„Nachtrag“ nach dem Ende der letzten Gruppe"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeDamagedExample(c.edit);
        const QByteArray damaged = readAll(data_file_name);
        resetProject();
        int version = -1;
        const QStringList boxes = readBoxes(&version);
        EXPECT_EQ(version, 0);
        EXPECT_EQ(meba95_data.newProject, 1);
        EXPECT_EQ(boxes.size(), 1);
        if (boxes.size() != 1) {
            freeGroups();
            continue;
        }
        EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Fehler|Fehler beim Lesen der Eingabedatei in Zeile ")))
            << boxes[0].toStdString();
        if (c.why) {
            EXPECT_TRUE(boxes[0].contains(QString::fromStdString(": " + std::string(c.why) +
                                                                 ", das Lesen endet hier")))
                << boxes[0].toStdString();
        }
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("das Lesen endet hier"))) << boxes[0].toStdString();
        EXPECT_EQ(meba95_data.refusedFile, data_file_name);
        EXPECT_EQ(readAll(data_file_name), damaged);
        freeGroups();
    }
    // The example as shipped, with or without blank lines after its last group, is taken whole.
    for (const char *tail : {"", "\n\n  \n"}) {
        writeDamagedExample([tail](QList<QByteArray> &l) { l.last() += tail; });
        resetProject();
        int version = -1;
        EXPECT_TRUE(readBoxes(&version).isEmpty());
        EXPECT_EQ(version, 53);
        EXPECT_TRUE(meba95_data.skippedRows.empty());
        EXPECT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 1);
        freeGroups();
    }
}

// A row the action reader skips (a factor written "1,5e3" in the example's
// "Standardkombination") does not pass in silence: the file opens, and its line is left for the
// window, which shows it and counts the component as changed.
TEST_F(DataFile, SkippedRowsAreLeftForTheWindow)
{
    int row = -1;
    writeDamagedExample([&row](QList<QByteArray> &l) {
        row = lineIndex(l, "1.000000 1.350000 1.000000 1.000000");
        ASSERT_GE(row, 0);
        l[row] = "1,5e3 1.350000 1.000000 1.000000";
    });
    resetProject();
    int version = -1;
    EXPECT_TRUE(readBoxes(&version).isEmpty());
    EXPECT_EQ(version, 53);
    ASSERT_EQ(meba95_data.skippedRows.size(), 1u);
    EXPECT_EQ(meba95_data.skippedReported, 1);
    EXPECT_EQ(meba95_data.skippedRows[0],
              "Datei " + QFile::encodeName(data_file_name).toStdString() + ", Zeile " +
                  std::to_string(row + 1) +
                  ", Extremierung „Standardkombination“, 1. Zeile, Faktor 1: „1,5e3“ ist keine "
                  "Zahl, der Satz wird übergangen");
    freeGroups();
    // A file read whole leaves nothing behind from the read before.
    writeDamagedExample([](QList<QByteArray> &) {});
    resetProject();
    meba95_data.skippedRows = {"alt"};
    EXPECT_TRUE(readBoxes(&version).isEmpty());
    EXPECT_TRUE(meba95_data.skippedRows.empty());
    freeGroups();
}

// The annex the component is saved under goes with it into its annex-choice file ("P_01.nad":
// the "ACTIV_NADNAME" block, then "0") and is in force again when the component is read, even
// after another annex was chosen in between. Without the file the component was saved under the
// default, "Deutschland"; an annex that has vanished gives "Deutschland" and a line for the
// window, which then sets the results kept with the file aside. A switch of the annex changes the
// input text, so that a dialog's OK counts it as a change. An annex-choice file that cannot be
// written makes the save fail with its name.
TEST_F(DataFile, AnnexChoiceGoesWithTheComponent)
{
    const QByteArray dataBefore = qgetenv("DATA");
    qputenv("DATA", KOLPS_SOURCE_DIR "/data");  // both shipped annexes from their files
    resetNadModule();
    const QString choice = base + QStringLiteral("_01.nad");
    EXPECT_EQ(annexChoiceFileName(), choice);

    const QByteArray germany = meba95_data.inputText();
    setActiveNadByName("EC-Standardparameter");
    const QByteArray standard = meba95_data.inputText();
    EXPECT_NE(standard, germany);
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_EQ(readAll(choice), QByteArray("\n\nACTIV_NADNAME\n\256EC-Standardparameter\257\n0\n"));
    EXPECT_EQ(readAll(data_file_name) + readAll(choice), standard);
    EXPECT_EQ(folderEntries(), (QStringList{QStringLiteral("P_01.inp"), QStringLiteral("P_01.nad")}));

    struct Case {
        const char *what;
        QByteArray file;  // the annex-choice file; null: none
        const char *inForce;
        int nationalRules;  // of the annex loaded: 1 only for "Deutschland"
        std::string skipped;
    };
    const std::string name = QFile::encodeName(choice).toStdString();
    const std::vector<Case> cases = {
        {"as saved", readAll(choice), "EC-Standardparameter", 0, ""},
        {"no file", QByteArray(), "Deutschland", 1, ""},
        {"a user annex that has vanished", "\n\nACTIV_NADNAME\n\256Verloren\257\n0\n", "Deutschland", 1,
         "Datei " + name + ", Zeile 4, Nationaler Anhang: \u201eVerloren\u201c nicht gefunden, es gilt "
                           "\u201eDeutschland\u201c"},
        {"a file without the block", "0\n", "Deutschland", 1, ""},
    };
    // The component read with the case's annex-choice file, another annex in force before the
    // read: the component's own comes back.
    const auto readWith = [this, &choice](const Case &c) {
        setActiveNadByName(std::strcmp(c.inForce, "Deutschland") == 0 ? "EC-Standardparameter"
                                                                      : "Deutschland");
        QFile::remove(choice);
        if (!c.file.isNull())
            writeAll(choice, c.file);
        resetProject();
        int version = -1;
        EXPECT_TRUE(readBoxes(&version).isEmpty());
        EXPECT_EQ(version, 53);
        EXPECT_STREQ(currentNadName(), c.inForce);
        EXPECT_EQ(activeNadSet.nationalRules, c.nationalRules);
        EXPECT_EQ(meba95_data.skippedRows,
                  c.skipped.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.skipped});
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        readWith(c);
        EXPECT_EQ(activeEc5Nad, &activeNadSet.ec5);
    }

    // With results beside the file, an annex-choice file that is missing or names no annex leaves
    // open under which annex they were calculated (here EC-Standardparameter, while the default
    // "Deutschland" comes into force): they are set aside with a line naming the file. A NUL byte
    // on the keyword line damages that line only: the name on the next line is still read.
    setActiveNadByName("EC-Standardparameter");
    meba95_data.calc_state |= 0x10;
    ASSERT_EQ(meba95_data.write_data(), 0);
    writeAll(appbuf_file_name, "Ergebnis\n");  // the results' buffer beside the file
    const std::string inForce = ", Nationaler Anhang: ";
    const std::vector<Case> withResults = {
        {"results, as saved", readAll(choice), "EC-Standardparameter", 0, ""},
        {"results, no file", QByteArray(), "Deutschland", 1,
         "Datei " + name + inForce + "die Datei fehlt, es gilt \u201eDeutschland\u201c"},
        {"results, an empty file", QByteArray(""), "Deutschland", 1,
         "Datei " + name + inForce + "die Datei nennt keinen Anhang, es gilt \u201eDeutschland\u201c"},
        {"results, an empty name", "\n\nACTIV_NADNAME\n\256\257\n0\n", "Deutschland", 1,
         "Datei " + name + inForce + "die Datei nennt keinen Anhang, es gilt \u201eDeutschland\u201c"},
        {"results, a name beginning with NUL", QByteArray("\n\nACTIV_NADNAME\n\256\0EC-Standardparameter\257\n0\n", 42),
         "Deutschland", 1, "Datei " + name + ", Zeile 4" + inForce + "die Datei nennt keinen Anhang, es gilt \u201eDeutschland\u201c"},
        {"results, a NUL on the keyword line", QByteArray("\n\nACTIV_NADNAME\0x\n\256EC-Standardparameter\257\n0\n", 43),
         "EC-Standardparameter", 0, ""},
    };
    for (const Case &c : withResults) {
        SCOPED_TRACE(c.what);
        readWith(c);
        EXPECT_EQ(meba95_data.calc_state & 0x10, 0x10);  // as read; the window sets them aside
    }
    // Without the buffer nothing stands beside the file to be set aside.
    QFile::remove(choice);
    QFile::remove(appbuf_file_name);
    resetProject();
    int version = -1;
    EXPECT_TRUE(readBoxes(&version).isEmpty());
    EXPECT_TRUE(meba95_data.skippedRows.empty());
    meba95_data.calc_state = 0;

    // The annex-choice file cannot be written (a folder has its name): the save fails naming it.
    QFile::remove(choice);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("P_01.nad")));
    meba95_data.calc_state = 0;
    std::string out;
    int result = -1;
    EXPECT_EQ(countBoxes([&result] { result = meba95_data.write_data(); }, &out), 1);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(meba95_data.calc_state & 0x02, 0);
    EXPECT_NE(out.find("P_01.nad konnte nicht geschrieben werden"), std::string::npos) << out;

    qputenv("DATA", dataBefore);
    resetNadModule();  // the annex as a fresh process has it
}

// The files of a save go together or not at all: when one of them (the annex-choice file, a
// joint's result file) cannot be put in place (a folder has its name), the data file, the annex
// and the joint results all stay as the last save left them, and no temporary is left behind.
TEST_F(DataFile, FailedSaveLeavesEveryOldFileAsItWas)
{
    auto *joint = new KOLP_FUGE(0, 0, 1000, 0, 1, nullptr);
    joint->fastenerResult.governingPoint = 2;
    joint->fastenerResult.fastenerUtilisation = 0.25;
    meba95_data.joints << joint;
    meba95_data.calc_state |= 0x10;  // with check results: the joints' results go with the save
    ASSERT_EQ(meba95_data.write_data(), 0);
    const QString annex = annexChoiceFileName();
    const QString jointFile = jointResultFileName(0);
    const QByteArray oldData = readAll(data_file_name);
    const QByteArray oldJoint = readAll(jointFile);
    ASSERT_FALSE(oldData.isEmpty());
    ASSERT_EQ(oldJoint.size(), 3624 + 12);  // the blocks and an empty section of board node values

    // The new input: another joint result and a second joint.
    joint->fastenerResult.fastenerUtilisation = 0.75;
    meba95_data.joints << new KOLP_FUGE(0, 500, 1000, 500, 1, nullptr);
    const QString stand = QFileInfo(jointResultFileName(1)).fileName();
    for (const QString &blocked : {QFileInfo(annex).fileName(), stand}) {
        SCOPED_TRACE(blocked.toStdString());
        QFile::remove(dir.path() + QLatin1Char('/') + blocked);
        const QByteArray oldAnnex = QFileInfo(annex).isFile() ? readAll(annex) : QByteArray();
        ASSERT_TRUE(QDir(dir.path()).mkdir(blocked));
        const QStringList before = folderEntries();
        std::string out;
        int result = -1;
        EXPECT_EQ(countBoxes([&result] { result = meba95_data.write_data(); }, &out), 1);
        EXPECT_EQ(result, 1);
        EXPECT_NE(out.find(blocked.toStdString() + " konnte nicht geschrieben werden"), std::string::npos)
            << out;
        EXPECT_EQ(readAll(data_file_name), oldData);
        EXPECT_EQ(readAll(jointFile), oldJoint);
        if (!oldAnnex.isNull()) {
            EXPECT_EQ(readAll(annex), oldAnnex);
        }
        EXPECT_EQ(folderEntries(), before);
        ASSERT_TRUE(QDir(dir.path()).rmdir(blocked));
        // For the second case the annex is back in place: the save of the first one only failed.
        if (!QFileInfo::exists(annex))
            writeAll(annex, QByteArray("0\n"));
    }
    // Nothing in the way: all of them are written.
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_NE(readAll(jointFile), oldJoint);
    EXPECT_TRUE(QFileInfo::exists(jointResultFileName(1)));
}

// Every field of a version-3 file is read under the readers' rule: a beam of height 2^31, whose
// second moment (b h^3 / 12 = 8.25e28 mm4) no reader takes back, is left out with its line when
// read, not when the saved file is opened next.
TEST_F(DataFile, BeamSectionOfAnOldVersionUnderTheReadersRule)
{
    QByteArray text = oldFile(3);
    const QByteArray section = " 100.000 11000.000 20000.000 200.000 66666666.667";
    ASSERT_TRUE(text.contains(section));
    text.replace(section, " 100.000 11000.000 20000.000 2147483648 66666666.667");
    writeAll(data_file_name, text);
    resetProject();
    int version = -1;
    EXPECT_TRUE(readBoxes(&version).isEmpty());
    EXPECT_EQ(version, 3);
    EXPECT_EQ(meba95_data.beams.size(), 0);
    ASSERT_EQ(meba95_data.skippedRows.size(), 1u);
    EXPECT_NE(meba95_data.skippedRows[0].find(
                  ", Stab Querschnitt: 2.14748e+09 ungültig, der Satz wird übergangen"),
              std::string::npos)
        << meba95_data.skippedRows[0];
    // What was taken is saved and opened again without a refusal.
    ASSERT_EQ(meba95_data.write_data(), 0);
    resetProject();
    EXPECT_TRUE(readBoxes(&version).isEmpty());
    EXPECT_EQ(version, 53);
    EXPECT_TRUE(meba95_data.skippedRows.empty());
    freeGroups();
}

}  // namespace

// Lengths under a range of their own: a layer thickness of 9e19 mm keeps the standard layer's
// thickness, an opening of height -5 mm is skipped; each is named in the lines for the window.
TEST_F(DataFile, LengthsOutsideTheirRangeAreRefused)
{
    std::vector<std::string> l = FRESH_FILE;
    l[7] = " 0 0  0.000000  0.000000  0.000000  0.000000 0.000000 1";
    std::string zeros;
    for (int i = 0; i < 32; ++i)
        zeros += " 0";
    l.insert(l.begin() + 8, {" 0 0 5 9e19", zeros});
    writeAll(data_file_name, lines(l));
    ASSERT_EQ(meba95_data.read_data(), 53);
    ASSERT_EQ(meba95_data.wall.layup.anz_schichten, 1);
    EXPECT_EQ(meba95_data.wall.layup.schicht[0].d, KOLP_WAND().layup.schicht[0].d);
    ASSERT_EQ(meba95_data.skippedRows.size(), 1u);
    EXPECT_NE(meba95_data.skippedRows[0].find("Zeile 9, Schichtdicke"), std::string::npos)
        << meba95_data.skippedRows[0];

    resetProject();
    writeDamagedExample([](QList<QByteArray> &e) {
        ASSERT_EQ(e[12], QByteArray(" 1200.000 1200.000 1.000 1.000"));
        e[12] = " -5 1200.000 1.000 1.000";
    });
    ASSERT_EQ(meba95_data.read_data(), 53);
    EXPECT_TRUE(meba95_data.openings.isEmpty());
    ASSERT_FALSE(meba95_data.skippedRows.empty());
    EXPECT_NE(meba95_data.skippedRows[0].find("Zeile 13, Öffnung Höhe"), std::string::npos)
        << meba95_data.skippedRows[0];
    freeGroups();
}

// What a dialog's OK compares holds every digit: a spring constant changed from 0.0004 to 0.0002
// is a change, though the data file, written at its own precision ("%.3lf"), holds the same
// bytes for both; the file itself is written as before.
TEST_F(DataFile, ComparedInputHoldsTheDigitsTheFileRoundsAway)
{
    auto *s = new KOLP_LINESUPPORT(0.0, 0.0, 1000.0, 0.0, 1, nullptr);
    s->kAlong = 0.0004;
    meba95_data.lineSupports << s;
    ASSERT_EQ(meba95_data.write_data(), 0);  // the saved mark is part of the file
    const QByteArray before = meba95_data.comparedInput();
    ASSERT_EQ(meba95_data.write_data(), 0);
    const QByteArray file = readAll(data_file_name);
    s->kAlong = 0.0002;
    EXPECT_NE(meba95_data.comparedInput(), before);
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_EQ(readAll(data_file_name).toStdString(), file.toStdString());
    EXPECT_TRUE(file.contains("\n 0.000 ")) << file.toStdString();
    s->kAlong = 0.0004;
    EXPECT_EQ(meba95_data.comparedInput(), before);
}
