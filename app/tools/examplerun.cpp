// kolpsexample: kolpsapp on a component with the calculation started at once. The main window
// opens, "Berechnung starten" runs the analysis (meshex, solvex) and the design-check run, and
// the window shows the results of the first load case in its area view. With a picture name as
// fifth argument the screen is saved into that PNG file a moment after the results show, and the
// program ends (exit code 0 when the picture was saved).
//
//   kolpsexample identifier 0 variant-index [picture.png]
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Time for the views to render the results before the screen is taken.
const int RENDER_DELAY_MS = 2500;

void calculateAndShow(MainWindow *w, const QString &picture)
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
    const QString picture = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    int result = -1;
    const int end = kolpsMain(std::min(argc, 4), argv, [&picture, &result](MainWindow *w) {
        // Once the event loop runs and the window has painted.
        QTimer::singleShot(500, w, [w, picture] { calculateAndShow(w, picture); });
        result = 0;
    });
    if (picture.isEmpty() || result < 0)
        return end;
    return QFile::exists(picture) ? 0 : 1;
}
