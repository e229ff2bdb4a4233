// kolpsexample: kolpsapp on a component with the calculation started at once. The main window
// opens, "Berechnung starten" runs the analysis (meshex, solvex) and the design-check run, and
// the window shows the results of the first load case in its area view. A name ending in ".pdf"
// asks for the print list too: it is written after the calculation (with the load-case results,
// the line-support diagrams and the load sums asked for in the print settings) and exported as
// that PDF file through the print-list viewer. With a picture name the screen is saved into that PNG file a moment after
// the results show, and the program ends (exit code 0 when the picture, and the PDF when asked
// for, were saved).
//
// Nobody answers this program: a modal message (a refused input, a failed calculation) is
// written to standard error with its title and text, and the program ends at once with exit
// code 3 instead of waiting for a click. The check run's table of notes is written to standard
// output, and the run goes on.
//
//   kolpsexample identifier 0 variant-index [picture.png] [list.pdf]
#include "app/mainwindow.h"
#include "app/startup.h"
#include "model/kolpdata.h"
#include "orvoextr/extrem/nwreport.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Time for the views to render the results before the screen is taken.
const int RENDER_DELAY_MS = 2500;

// The exit code of a run that a modal message stopped.
const int MESSAGE_EXIT_CODE = 3;

// Every modal wait of the run: what the dialog says goes to standard error, and the run ends
// there (the window and its data are left as they are; nothing is saved).
void endOnMessage(QDialog *dialog, const char *what)
{
    std::fprintf(stderr, "kolpsexample: a message stopped the run (%s):\n%s\n", what ? what : "",
                 kvt::dialogTexts(dialog).toUtf8().constData());
    std::fflush(nullptr);
    std::_Exit(MESSAGE_EXIT_CODE);
}

// The check run's table of messages and notes (how singular points were rated, what was not
// checked) is no question: its lines go to standard output and the run goes on. Its markers
// ("#...") and its section keys (numbers only) are left out.
void printNotes(const char *path, const char *title)
{
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#' || line.find_first_not_of("0123456789- \r") == std::string::npos)
            continue;
        std::printf("kolpsexample: %s: %s\n", title, fromDosText(line.c_str()).trimmed().toUtf8().constData());
    }
    std::fflush(stdout);
}

// The print list of the calculated component as a PDF file; true when written.
bool writePrintListPdf(MainWindow *w, const QString &pdf)
{
    meba95_data.druckEinData.printLoadCaseResults = 1;
    meba95_data.druckEinData.printLoadSums = 1;
    // The support forces along the line supports as diagrams of each load case.
    meba95_data.druckEinData.lineLoadCaseFlags |= 0x1;
    meba95_data.druckEinData.lineSupportLoadCaseFlags |= 0x2;
    // The print start without the viewer: the print graphics and the list.
    w->startPrint();
    const bool written = Pvl_Write_Pdf(QFile::encodeName(component_base).constData(),
                                       QFile::encodeName(pvl_file_name).constData(),
                                       QFile::encodeName(pdf).constData()) == 1;
    std::printf(written ? "kolpsexample: print list of the results saved as %s\n"
                        : "kolpsexample: the print list %s could not be saved\n",
                pdf.toLocal8Bit().constData());
    std::fflush(stdout);
    return written;
}

void calculateAndShow(MainWindow *w, const QString &picture, const QString &pdf, bool *pdfWritten)
{
    w->calcAct->trigger();
    const int results = w->modeCombo->findData(1);
    if (w->modeCombo->isEnabled() && results >= 0) {
        w->modeCombo->setCurrentIndex(results);
        // The vertical membrane force shows how the wall carries its top load past the window.
        const int nyy = w->resultQuantityCombo->findText(QStringLiteral("nyy"));
        if (nyy >= 0)
            w->resultQuantityCombo->setCurrentIndex(nyy);
    } else {
        std::printf("kolpsexample: the calculation left no results to show\n");
    }
    if (!pdf.isEmpty())
        *pdfWritten = writePrintListPdf(w, pdf);
    if (picture.isEmpty())
        return;
    QTimer::singleShot(RENDER_DELAY_MS, w, [w, picture] {
        // The screen where the window stands (its OpenGL views included).
        const QRect area = w->frameGeometry();
        const bool saved = w->screen()
                               ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                               .save(picture, "PNG");
        std::printf(saved ? "kolpsexample: picture of the results saved as %s\n"
                          : "kolpsexample: the picture %s could not be saved\n",
                    picture.toLocal8Bit().constData());
        std::fflush(stdout);
        QApplication::exit(saved ? 0 : 1);
    });
}

}  // namespace

int main(int argc, char **argv)
{
    QString picture, pdf;
    for (int i = 4; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? pdf : picture) = name;
    }
    kvt::setUnattendedHandler(endOnMessage);
    // Warnings and notes alike: the window shows a table of notes alone only on request.
    Set_NWER_Table_Viewer(printNotes);
    Set_NWER_Notes_Viewer(printNotes);
    int result = -1;
    bool pdfWritten = false;
    const int end = kolpsMain(std::min(argc, 4), argv, [&picture, &pdf, &pdfWritten, &result](MainWindow *w) {
        // Once the event loop runs and the window has painted.
        QTimer::singleShot(500, w, [w, picture, pdf, &pdfWritten] { calculateAndShow(w, picture, pdf, &pdfWritten); });
        result = 0;
    });
    if (picture.isEmpty() || result < 0)
        return end;
    return QFile::exists(picture) && (pdf.isEmpty() || pdfWritten) ? 0 : 1;
}
