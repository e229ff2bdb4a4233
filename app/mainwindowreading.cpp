// What the readers skipped while kolpsapp read a file on the user's behalf: the message that
// names every line (file, line, field, what and why), the component opened with skipped rows
// marked changed with its stored results set aside, and the message for files read later (an
// annex, a catalogue, a profile list), fed by the readers' rule.
#include "app/mainwindow.h"
#include "app/startup.h"

#include "model/kolpdata.h"
#include "platform/orvowin/message.h"
#include "platform/os/readrule.h"
#include "platform/text/dostext.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMetaObject>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One warning: the head, every line, a count of the lines beyond those kept, the tail.
void showReadLines(const QString &head, const std::vector<std::string> &lines, long reported,
                   const char *tail)
{
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 1, 0, 0);
    Fill_Message_Utf8(head.toUtf8().constData());
    for (const std::string &l : lines)
        Fill_Message_Utf8(l.c_str());
    const long more = reported - long(lines.size());
    if (more > 0)
        Fill_Message_Utf8(("\u2026 und " + std::to_string(more) + " weitere Zeilen").c_str());
    for (const QString &line : QString::fromUtf8(tail ? tail : "").split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        Fill_Message_Utf8(line.toUtf8().constData());
    Draw_Message();
}

std::atomic<bool> storeShowPending{false};

// The lines the readers stored since the last message, in one message (none without lines).
void showStoredReadLines()
{
    storeShowPending = false;
    long reported = 0;
    const std::vector<std::string> lines = readRefusalsTake(&reported);
    if (lines.empty())
        return;
    showReadLines(QStringLiteral("Beim Lesen einer Datei wurde nicht alles \u00fcbernommen:"), lines,
                  reported, nullptr);
}

// The hook of the readers' rule: one message for the lines of one turn of the event loop, shown
// on the window's thread whatever thread the reader ran on.
void readLineStored()
{
    if (storeShowPending.exchange(true))
        return;
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, showStoredReadLines, Qt::QueuedConnection);
    else
        storeShowPending = false;
}

} // namespace

void installReadReportBox()
{
    setReadReportHook(readLineStored);
}

void MainWindow::setStoredResultsAside()
{
    // The input differs from the file: nothing of the file's results is shown, printed or taken
    // for a calculation, yet they stay on disk with the file, and leaving without a save keeps
    // both as they were.
    int &state = meba95_data.calc_state;
    resultsOutdated = (state & (0x04 | 0x08 | 0x10)) != 0;
    state &= ~(0x02 | 0x04 | 0x08 | 0x10);
    meba95_data.loadedCalcState = state;
    printListCurrent = false;
    setWindowModified(true);
    updateUi();
}

void MainWindow::showSkippedRows()
{
    if (resultsOutdated)
        statusLabel->setText(resultsOutdatedText());
    showReadLines(QStringLiteral("Die Eingabedatei ") + data_file_name +
                      QStringLiteral(" wurde nicht vollst\u00e4ndig \u00fcbernommen:"),
                  meba95_data.skippedRows, meba95_data.skippedReported,
                  resultsOutdated ? "Das Bauteil gilt als ge\u00e4ndert. Die gespeicherten "
                                    "Ergebnisse passen nicht mehr zur Eingabe und werden nicht "
                                    "gezeigt;\nsie bleiben bei der Datei, bis das System oder die "
                                    "Lasten ge\u00e4ndert werden oder das Bauteil gespeichert "
                                    "wird."
                                  : "Das Bauteil gilt als ge\u00e4ndert.");
}
