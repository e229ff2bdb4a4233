// A check run that fails, as the window shows it on the shipped example: memory the run cannot
// get at one of its allocations ends the run as failed (the status line says which check failed
// and why, no check result is kept, the saved results stay as they were), and a print says why
// there are no results and prints the input alone only on the user's word, marked so, never a
// verdict. Memory the print list cannot get ends the print with a German message, never the
// program.
#include "windowfixture.h"

#include "kvtlib/kvtmem.h"
#include "model/workingfiles.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/appresultfile.h"
#include "tqvsbnw/designrun.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMessageBox>

namespace {

int failAt = 0;  // the allocation after the check input file that fails (0: none)
std::string shownTable;  // the last table of the run's messages as the window showed it

// The next message box answered with answer, its title and text kept in boxes.
void answerNextBox(QStringList *boxes, int answer)
{
    kvt::scriptAction([boxes, answer](QWidget *box) {
        auto *m = qobject_cast<QMessageBox *>(box);
        *boxes << box->windowTitle() + QStringLiteral("|") + (m ? m->text() : kvt::messageText(box));
        return answer;
    });
}

} // namespace

TEST_F(WindowTest, ExampleCheckRunWithoutMemoryEndsFailedAndPrintsNoVerdict)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    // A run with results, saved: they stay whatever the failed runs do.
    ASSERT_NO_FATAL_FAILURE(calculateAtNetDensity(*w, 1.0));
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    ASSERT_TRUE(w->fileSave());
    const QString savedData = savedFileName(data_file_name), savedResults = savedFileName(appbuf_file_name);
    const QByteArray dataBefore = fileBytes(savedData), resultsBefore = fileBytes(savedResults);
    ASSERT_FALSE(resultsBefore.isEmpty());

    setDesignRunInputHook([] { KVTMemFailAt(failAt); });
    Set_NWER_Table_Viewer([](const char *path, const char *) {
        QFile f(QString::fromLocal8Bit(path));
        if (f.open(QIODevice::ReadOnly))
            shownTable = f.readAll().toStdString();
    });
    // Allocations 1, 3, 9, ... of the run until one lies past its last.
    int failedRuns = 0;
    for (int k = 1;; k *= 3) {
        SCOPED_TRACE(k);
        failAt = k;
        const long failedBefore = KVTMemFailedAllocations();
        QStringList boxes;
        answerNextBox(&boxes, QMessageBox::Ok);
        w->runCheckRun();
        KVTMemFailAt(0);
        KVTScriptClear();
        if (KVTMemFailedAllocations() == failedBefore) {
            EXPECT_FALSE(designRunAborted());
            EXPECT_TRUE(meba95_data.calc_state & 0x10);
            break;
        }
        ++failedRuns;
        EXPECT_TRUE(designRunAborted());
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Fehler|"))) << boxes[0].toStdString();
        const QString status = meba95_data.statusLabel->text();
        EXPECT_TRUE(status.startsWith(QStringLiteral("Berechnung der Nachweise fehlgeschlagen, keine "
                                                     "Nachweisergebnisse: ")))
            << status.toStdString();
        EXPECT_FALSE(status.contains(QStringLiteral("abgeschlossen")));
        // Nothing of the run is kept as a result, and what was saved stays.
        EXPECT_FALSE(meba95_data.calc_state & 0x10);
        EXPECT_TRUE(appResultList.empty());
        EXPECT_EQ(fileBytes(savedData), dataBefore);
        EXPECT_EQ(fileBytes(savedResults), resultsBefore);
        EXPECT_TRUE(w->printAct->toolTip().contains(QStringLiteral("nur die Eingabedaten")))
            << w->printAct->toolTip().toStdString();

        // The print runs nothing again: it says why, and "Nein" prints nothing.
        QFile::remove(pvl_file_name);
        boxes.clear();
        answerNextBox(&boxes, QMessageBox::No);
        w->printPreviewAct->trigger();
        KVTScriptClear();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Drucken|Keine Druckliste der Ergebnisse"))) << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains(status.mid(status.indexOf(QStringLiteral(": ")) + 2)))
            << boxes[0].toStdString();
        EXPECT_FALSE(QFile::exists(pvl_file_name));
        EXPECT_EQ(meba95_data.statusLabel->text(), status);
        // "Ja": the input alone, marked so, without a utilisation or a verdict.
        answerNextBox(&boxes, QMessageBox::Yes);
        const std::string list = previewedPrintList(*w);
        KVTScriptClear();
        EXPECT_NE(list.find("Ohne Nachweisergebnisse: die Nachweise sind nicht gef\201hrt"), std::string::npos);
        EXPECT_NE(list.find("Gesamtausnutzung: nicht ermittelt"), std::string::npos);
        for (const char *absent : {"max,Ges", "ok.", "#INCLUDE"})
            EXPECT_EQ(list.find(absent), std::string::npos) << absent;
    }
    EXPECT_GE(failedRuns, 4);
    setDesignRunInputHook(nullptr);
    failAt = 0;

    // Memory the print list cannot get ends the print with its message; the list is whole or
    // there is none.
    w->runCheckRun();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    for (int k : {1, 50, 3000}) {
        SCOPED_TRACE(k);
        QFile::remove(pvl_file_name);
        QStringList boxes;
        answerNextBox(&boxes, QMessageBox::Ok);
        KVTMemFailAt(k);
        const std::string list = previewedPrintList(*w);
        KVTMemFailAt(0);
        KVTScriptClear();
        if (boxes.isEmpty()) {
            EXPECT_NE(list.find("Gesamtausnutzung aller Nachweise"), std::string::npos);
        } else {
            EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("ABBRUCH|Die Druckliste kann nicht erzeugt werden!")))
                << boxes[0].toStdString();
            EXPECT_EQ(list, "");
        }
    }
    Set_NWER_Table_Viewer(nullptr);
    w.reset();
    dropExampleChecks();
}
