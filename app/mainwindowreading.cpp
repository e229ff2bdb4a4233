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

// The head of the warning about the lines a reading skipped: it names the file the lines are
// about. Each line begins "Datei <path>, ": the data file's own lines name it as the input file;
// lines about one other file alone (the annex-choice file, a joint result file beside a data
// file read whole) name that file.
QString skippedRowsHead(const std::vector<std::string> &lines, const QString &dataFile)
{
    const std::string data = QFile::encodeName(dataFile).toStdString();
    std::string other;
    bool several = false;
    for (const std::string &l : lines) {
        const std::string prefix = "Datei ";
        if (l.rfind(prefix + data + ",", 0) == 0)
            return QStringLiteral("Die Eingabedatei ") + dataFile + QStringLiteral(" wurde nicht vollst\u00e4ndig \u00fcbernommen:");
        const size_t end = l.find(", ", prefix.size());
        const std::string file = l.rfind(prefix, 0) == 0 && end != std::string::npos ? l.substr(prefix.size(), end - prefix.size())
                                                                                    : std::string();
        if (other.empty())
            other = file;
        else if (file != other)
            several = true;
    }
    if (!several && !other.empty())
        return QStringLiteral("Die Datei ") + QFile::decodeName(other.c_str()) +
               QStringLiteral(" wurde nicht vollst\u00e4ndig \u00fcbernommen:");
    return QStringLiteral("Dateien neben der Eingabedatei ") + dataFile +
           QStringLiteral(" wurden nicht vollst\u00e4ndig \u00fcbernommen:");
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
    showReadLines(skippedRowsHead(meba95_data.skippedRows, data_file_name),
                  meba95_data.skippedRows, meba95_data.skippedReported,
                  resultsOutdated ? "Das Bauteil gilt als ge\u00e4ndert. Die gespeicherten "
                                    "Ergebnisse passen nicht mehr zur Eingabe und werden nicht "
                                    "gezeigt;\nsie bleiben bei der Datei, bis das Bauteil "
                                    "gespeichert wird."
                                  : "Das Bauteil gilt als ge\u00e4ndert.");
}
