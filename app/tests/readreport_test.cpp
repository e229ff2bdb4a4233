// What the readers skip while kolpsapp reads a file reaches the window: the data file's skipped
// rows in one warning with the component marked changed and its stored results set aside (not
// deleted), and the lines of files read later in one warning of their own.
#include "platform/orvowin/message.h"
#include "platform/os/readrule.h"
#include "windowfixture.h"
#include "testdata/support/keptpictures.h"
#include "model/kolpfuge.h"

#include <cmath>

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>

namespace {

// The shipped example in the test's folder with the factor of action 1 in its
// "Standardkombination" row written "1,5e3" and, when results is set, the check results
// announced (calc_state 0x1A) with their files on disk. The line (from 1) of the factor row.
int startDamagedExample(const QString &folder, bool results)
{
    EXPECT_TRUE(startShippedExample(folder));
    QFile f(data_file_name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> l = f.readAll().split('\n');
    f.close();
    int row = -1;
    for (int i = 0; i < l.size(); ++i) {
        if (l[i] == "1.000000 1.350000 1.000000 1.000000") {
            l[i] = "1,5e3 1.350000 1.000000 1.000000";
            row = i + 1;
        }
        // The settings line that holds calc_state as its 29th number.
        const QList<QByteArray> t = l[i].simplified().split(' ');
        if (results && t.size() == 32 && t.last() == "-1" && l[i].startsWith(" 0 16.000"))
            l[i].replace(" 3.000 0 1 1 -1", " 3.000 26 1 1 -1");
    }
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(l.join('\n'));
    return row;
}

// The shipped example in the test's folder with its line number line (from 1) written text.
void startExampleWithLine(const QString &folder, int line, const QByteArray &text)
{
    EXPECT_TRUE(startShippedExample(folder));
    QFile f(data_file_name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> l = f.readAll().split('\n');
    f.close();
    l[line - 1] = text;
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(l.join('\n'));
}

} // namespace

// A row of the example's "Standardkombination" (action 1 on line 90, action 2 on line 92, the
// factors on the line after each) that names an action which does not exist, or whose number is
// cut from its line, is reported like a bad factor: one warning naming the line and the row, the
// component changed. The other row is read from its own lines as it stands: with the number cut
// on line 92, the "0" that begins the factor line below is not taken as the number.
TEST_F(WindowTest, CombinationRowOfAMissingActionIsReportedAndTheOthersStay)
{
    const struct {
        int line;
        const char *text;
        const char *why;
        QByteArray keptRow;
    } cases[] = {
        {90, "1 7", "1. Zeile: Einwirkung 7 gibt es nicht", "1 2\n0.000000 1.500000 0.600000 1.000000"},
        {92, "1", "2. Zeile: die Nummer fehlt", "1 1\n1.000000 1.350000 1.000000 1.000000"},
        {92, "1 2 5", "2. Zeile: \u201e5\u201c nach der Nummer",
         "1 1\n1.000000 1.350000 1.000000 1.000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QTemporaryDir folder;
        startExampleWithLine(folder.path(), c.line, c.text);
        QStringList boxes;
        keepTitledBox(&boxes);
        auto w = open();
        KVTScriptClear();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0], QStringLiteral("Warnung|Die Eingabedatei ") + data_file_name +
                                QStringLiteral(" wurde nicht vollständig übernommen:\nDatei ") +
                                data_file_name +
                                QStringLiteral(", Zeile %1, Extremierung „Standardkombination“, ")
                                    .arg(c.line) +
                                QString::fromUtf8(c.why) +
                                QStringLiteral(", der Satz wird übergangen\nDas Bauteil gilt als "
                                               "geändert."));
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_TRUE(w->calcAct->isEnabled());
        // The save writes the row that stands, with its action and factors.
        ASSERT_TRUE(w->fileSave());
        QFile saved(data_file_name);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().contains("Standardkombination\xaf 1 0\n1\n" + c.keptRow + "\n"));
        w.reset();
        dropExampleChecks();
        resetWindowProject();
    }
}

TEST_F(WindowTest, SkippedRowsOfTheDataFileAreShownAndMarkTheComponentChanged)
{
    const int row = startDamagedExample(dir.path(), true);
    ASSERT_GT(row, 0);
    const QStringList results = {fem_base_name + QStringLiteral(".inp"), appbuf_file_name};
    for (const QString &r : results)
        writeFile(r, "Ergebnis\n");
    QStringList boxes;
    keepTitledBox(&boxes, "skippedrows.png");
    auto w = open();
    KVTScriptClear();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0],
              QStringLiteral("Warnung|Die Eingabedatei ") + data_file_name +
                  QStringLiteral(" wurde nicht vollständig übernommen:\nDatei ") + data_file_name +
                  QStringLiteral(", Zeile %1, Extremierung „Standardkombination“, 1. Zeile, Faktor "
                                 "1: „1,5e3“ ist keine Zahl, der Satz wird übergangen\n"
                                 "Das Bauteil gilt als geändert. Die gespeicherten Ergebnisse "
                                 "passen nicht mehr zur Eingabe und werden nicht gezeigt;\nsie "
                                 "bleiben bei der Datei, bis das Bauteil gespeichert wird.")
                      .arg(row));
    // Changed: the mark, the save enabled; the results neither shown nor deleted, and leaving
    // without a save keeps them with the file.
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_TRUE(w->saveAct->isEnabled());
    EXPECT_EQ(meba95_data.calc_state & (0x04 | 0x08 | 0x10), 0);
    EXPECT_EQ(meba95_data.loadedCalcState, meba95_data.calc_state);
    EXPECT_FALSE(w->modeCombo->isEnabled());
    EXPECT_TRUE(w->calcAct->isEnabled());
    EXPECT_EQ(w->statusLabel->text(), resultsOutdatedText());
    for (const QString &r : results)
        EXPECT_TRUE(QFile::exists(r)) << r.toStdString();
    // As the warning says: a change of the system outdates them, and they stay with the file
    // until it is saved.
    w->setDirty(1, 0, 1);
    for (const QString &r : results)
        EXPECT_EQ(fileBytes(r), QByteArray("Ergebnis\n")) << r.toStdString();
    EXPECT_FALSE(QFile::exists(appbuf_file_name));  // the working copy
    ASSERT_TRUE(w->fileSave());
    for (const QString &r : results)
        EXPECT_NE(fileBytes(r), QByteArray("Ergebnis\n")) << r.toStdString();
    dropExampleChecks();
}

// A joint result file with a board place nan (the example of a damaged file that printed
// "... bei s = nan mm"): the window names the file in its warning, the joint has no result to
// print, and the results stored with the component are set aside for a new calculation.
TEST_F(WindowTest, DamagedJointResultFileIsNamedAndItsResultsAreMissing)
{
    writeProject([] {
        auto *joint = new KOLP_FUGE(0, -1000, 0, 1000, 1, nullptr);
        joint->boardResult.governingPoint = 3;
        joint->boardResult.boardUtilisation = joint->boardResult.connectorUtilisation = 0.6;
        joint->boardResult.stationSet = 1;
        joint->boardResult.station = std::nan("");
        meba95_data.joints << joint;
    });
    const QString resultFile = jointResultFileName(0);  // beside the saved file
    ASSERT_TRUE(QFile::exists(resultFile));
    QStringList boxes;
    keepTitledBox(&boxes, "damagedjointresult.png");
    auto w = open();
    KVTScriptClear();
    ASSERT_EQ(meba95_data.joints.size(), 1);
    EXPECT_EQ(meba95_data.joints[0]->boardResult.governingPoint, -1);
    EXPECT_EQ(meba95_data.joints[0]->boardResult.connectorUtilisation, 0.0);
    ASSERT_EQ(boxes.size(), 1);
    // headed by the file the warning is about: the data file was read whole
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Warnung|Die Datei ") + resultFile +
                                    QStringLiteral(" wurde nicht vollständig übernommen:\n")))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("\nDatei ") + resultFile +
                                  QStringLiteral(", Fuge 1, Stoßbrett, Stelle s [mm]: nan "
                                                 "ungültig, die Fuge bleibt ohne Ergebnisse\n")))
        << boxes[0].toStdString();
    EXPECT_TRUE(w->isWindowModified());
}

// Without results on disk the component still counts as changed; the status says there are none.
TEST_F(WindowTest, SkippedRowsWithoutResults)
{
    ASSERT_GT(startDamagedExample(dir.path(), false), 0);
    QString text;
    kvt::scriptAction([&text](QWidget *box) {
        text = kvt::messageText(box);
        return 1;
    });
    auto w = open();
    EXPECT_EQ(KVTScriptPending(), 0);
    KVTScriptClear();
    EXPECT_TRUE(text.endsWith(QStringLiteral("übergangen\nDas Bauteil gilt als geändert.")))
        << text.toStdString();
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Es liegen keine Ergebnisse vor"));
    dropExampleChecks();
}

// A file read later on the user's behalf (an annex, a catalogue, a profile list) reports into
// the readers' store: its lines, of one turn of the event loop, come in one warning; a long list
// scrolls in a box that fits the screen.
TEST_F(WindowTest, LinesOfFilesReadLaterComeInOneWarning)
{
    readRefusalsTake();
    installReadReportBox();
    QStringList boxes;
    bool scrolls = false;
    kvt::scriptAction([&](QWidget *box) {
        boxes << box->windowTitle() + QStringLiteral("|") + kvt::messageText(box);
        scrolls = box->findChild<QScrollArea *>() != nullptr;
        return 1;
    });
    testing::internal::CaptureStdout();
    readRefuseText("a.prf", 3, "Profil", "„x“ ist keine Zahl", readSkipsRecord);
    readReport("Nationaler Anhang: Wert nan ungültig, der Vorgabewert 1.5 bleibt");
    EXPECT_TRUE(boxes.isEmpty());  // shown once the event loop runs
    QCoreApplication::processEvents();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Warnung|Beim Lesen einer Datei wurde nicht alles "
                                       "übernommen:\nDatei a.prf, Zeile 3, Profil: „x“ ist keine "
                                       "Zahl, der Satz wird übergangen\nNationaler Anhang: Wert "
                                       "nan ungültig, der Vorgabewert 1.5 bleibt"));
    EXPECT_FALSE(scrolls);
    // A long list scrolls; the lines of a collector (a data file being read) stay out of it.
    kvt::scriptAction([&](QWidget *box) {
        boxes << kvt::messageText(box);
        scrolls = box->findChild<QScrollArea *>() != nullptr;
        keepPicture(box->grab(), "readlines_long.png");
        return 1;
    });
    testing::internal::CaptureStdout();
    {
        ReadReportCollector collected;
        readReport("gesammelt");
        EXPECT_EQ(collected.take(), std::vector<std::string>{"gesammelt"});
    }
    for (int i = 1; i <= 30; ++i)
        readRefuse("b.dat", i, "Wert", 1e300, readKeepsDefault);
    QCoreApplication::processEvents();
    testing::internal::GetCapturedStdout();
    setReadReportHook(nullptr);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1].count('\n'), 30);
    EXPECT_FALSE(boxes[1].contains(QStringLiteral("gesammelt")));
    EXPECT_TRUE(scrolls);
    // Past the lines a message keeps, it counts the rest: 230 lines, 200 shown.
    kvt::scriptAction([&](QWidget *box) {
        boxes << kvt::messageText(box);
        return 1;
    });
    installReadReportBox();
    testing::internal::CaptureStdout();
    for (int i = 1; i <= 230; ++i)
        readRefuse("c.dat", i, "Wert", 1e300, readKeepsDefault);
    QCoreApplication::processEvents();
    testing::internal::GetCapturedStdout();
    setReadReportHook(nullptr);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[2].count('\n'), 201);
    EXPECT_TRUE(boxes[2].endsWith(QStringLiteral("\n\u2026 und 30 weitere Zeilen")))
        << boxes[2].right(80).toStdString();
    KVTScriptClear();
}
