// The calculation start: the input checks in their fixed order (checks present, layup, joints),
// then the checks of the scene, the analysis through its seam and the design-check run.
#include "app/calcseam.h"
#include "app/itemchecks.h"
#include "app/mainwindow.h"
#include "editor/kolpitem.h"
#include "editor/lochrectitem.h"
#include "model/fugetexts.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "model/kolptrees.h"
#include "model/workingfiles.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"

#include <QComboBox>
#include <QLabel>
#include <QLineF>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>

#include <algorithm>
#include <new>

namespace {

// A refusal of the calculation start: one modal box; whatever closes it, the start is refused.
void refuse(QMessageBox::Icon icon, const char *pixmap, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons);
    if (pixmap)
        box.setIconPixmap(QPixmap(QString::fromLatin1(pixmap)));
    kvt::execModal(&box, QMessageBox::Ok, "Berechnung starten");
}

void refuseLayup(const char *text)
{
    refuse(QMessageBox::NoIcon, ":/error_msg_symbol.png", QStringLiteral("Fehler"),
           QString::fromUtf8(text), QMessageBox::NoButton);
}

void refuseJoint(const QString &title, const QString &text)
{
    refuse(QMessageBox::NoIcon, ":/warning_msg_symbol.png", title, text,
           QMessageBox::Ok | QMessageBox::Cancel);
}

// The layer build-up: at least 3 layers, the outer ones in x, an odd count, one in y. The
// message of the first fault, null when the layup can be calculated.
const char *layupFault(const KOLP_AUFBAU *layup)
{
    const int n = layup ? layup->anz_schichten : 0;
    if (n < 3)
        return "Mindestens 3 Brettsperrholzschichten erforderlich!";
    if (layup->schicht[0].richtung != 0 || layup->schicht[n - 1].richtung != 0)
        return "Die erste und letzte Brettsperrholzschicht müssen immer in x-Richtung zeigen!";
    if (n % 2 == 0)
        return "Die Brettsperrholzschichtanzahl muss ungerade sein!";
    if (std::none_of(layup->schicht, layup->schicht + n, [](const KOLP_SCHICHT &s) { return s.richtung == 1; }))
        return "Mindestens eine Brettsperrholzschicht muss in y-Richtung zeigen!";
    return nullptr;
}

// The openings as the editor places them: a rectangle in a rectangular wall stands off the wall's
// edge by the minimal object distance or reaches over the edge. One on the edge or in that margin
// (a file of an older version, an edited file) gives an opening that shares its edge with the
// wall's, from which no net can be made: the first such opening is named and the start refused.
bool openingsClearOfTheWallMargin(QStandardItem *group)
{
    for (int row = 0; group && row < group->rowCount(); ++row) {
        QStandardItem *node = group->child(row);
        auto *item = node ? static_cast<LochRectItem *>(static_cast<ElementItemBase *>(
                                variantPointer(node->data(SceneItemRole))))
                          : nullptr;
        const KOLP_LOCH *loch = item ? item->record() : nullptr;
        if (!loch)
            continue;
        const QPointF at(loch->x, loch->y);
        QPointF nearest;
        if (item->placeFault(at, &nearest, nullptr, nullptr) != LochRectItem::PlaceFault::WallMargin)
            continue;
        const auto *wall = qobject_cast<const KOLPItem *>(item->wall);
        const QString margin = QString::number(wall ? wall->FemRand.left() : 0.0, 'f', 0);
        const QPointF origin(meba95_data.inputOriginX, meba95_data.inputOriginY);
        const QPointF shown = at - origin, place = nearest - origin;
        refuse(QMessageBox::NoIcon, ":/error_msg_symbol.png", QStringLiteral("Fehler"),
               QStringLiteral("\"%1\" (x\u00a0=\u00a0%2\u00a0mm, y\u00a0=\u00a0%3\u00a0mm) liegt auf dem Wandrand oder näher als "
                              "der minimale Objektabstand von %4\u00a0mm daran: so teilt die Öffnung "
                              "eine Kante mit der Wand, und es kann kein Netz erzeugt werden.\n"
                              "Bitte die Öffnung mindestens %4\u00a0mm vom Wandrand entfernt oder über "
                              "den Rand hinaus legen (nächste zulässige Lage: x\u00a0=\u00a0%5\u00a0mm, y\u00a0=\u00a0%6\u00a0mm).")
                   .arg(fromDosText(loch->name), QString::number(shown.x(), 'f', 0),
                        QString::number(shown.y(), 'f', 0), margin,
                        QString::number(place.x(), 'f', 0), QString::number(place.y(), 'f', 0)),
               QMessageBox::Ok);
        return false;
    }
    return true;
}

QLineF jointSegment(const KOLP_FUGE *j)
{
    return QLineF(j->x1, j->y1, j->x2, j->y2);
}

} // namespace

bool MainWindow::calculationInputAccepted()
{
    if (!Global_NachweisGruppe) {
        refuse(QMessageBox::Warning, nullptr, QStringLiteral("Eingabe"),
               QStringLiteral("Bitte zuerst mindestens einen Nachweis anlegen"), QMessageBox::Yes);
        return false;
    }
    if (const char *fault = layupFault(meba95_data.wall.aufbau())) {
        refuseLayup(fault);
        return false;
    }
    const QVector<KOLP_FUGE *> &joints = meba95_data.joints;
    const double tol = meba95_data.feModel.tolerance;
    for (KOLP_FUGE *joint : joints) {
        if (!joint)
            continue;
        const QString name = fromDosText(joint->name);
        if (joint->bemessen) {
            const int code = joint->setupConnection();
            if (code != 0) {
                refuseJoint(QStringLiteral("Fehler bei Fuge:") + name
                                + QStringLiteral(" Verbindungsmittel! Berechnung nicht möglich"),
                            fastenerMessageString(code, 30));
                return false;
            }
            // Whole fasteners along the joint; a spacing of 0 counts as none fitting.
            const int fasteners = joint->spacing > 0.0 ? int(joint->length() / joint->spacing) : 0;
            if (fasteners < 2) {
                refuseJoint(QStringLiteral("Fehler bei Fuge:") + name
                                + QStringLiteral(" zu wenig Verbindungsmittel!"),
                            QString());
                return false;
            }
        }
        for (KOLP_FUGE *other : joints) {
            if (other && other != joint && segmentsMeet(jointSegment(joint), jointSegment(other), tol)) {
                refuseJoint(QStringLiteral("Fehler Fuge:") + name + QStringLiteral(" schneidet ")
                                + fromDosText(other->name),
                            QString());
                return false;
            }
        }
    }
    return true;
}

bool MainWindow::startCalulation()
{
    // Without a working folder a run and a print would write over the saved results beside the
    // data file: they are refused, and nothing saved is lost.
    if (workingFolderMissing()) {
        refuse(QMessageBox::Warning, nullptr, QStringLiteral("Berechnung starten"),
               QStringLiteral("Berechnung und Druck sind nicht m\u00f6glich: Ein Arbeitsordner konnte weder in "
                              "TEMP noch neben der Eingabedatei angelegt werden.\nDie gespeicherten Ergebnisse "
                              "bleiben unver\u00e4ndert; Eingaben k\u00f6nnen gespeichert werden."),
               QMessageBox::Ok);
        return false;
    }
    if (!calculationInputAccepted())
        return false;
    int &state = meba95_data.calc_state;
    if (state & 0x10)
        return true;
    meba95_data.statusLabel = statusLabel;
    meba95_data.progressBar = progressBar;
    if (!openingsClearOfTheWallMargin(lochGroup))
        return false;
    if (checkItemCollisions() != 0 || checkItemsInsideWand() != 0 || !partialLoadsOnPanelAccepted())
        return false;
    // The analysis files, results and print pictures beside a data file the last read refused
    // are that file's: the run (and the print after it) writes over them only once the window's
    // input has taken the file's place, by a save on the user's word. "Nein" writes nothing.
    if (meba95_data.holdsRefusedFile() && !fileSave())
        return false;

    // From here the status line speaks of this run, no longer of results an input change dropped.
    resultsOutdated = false;
    runFailure.clear();
    // The run writes over the files beside the data file, also when it fails.
    runSinceSave = true;
    try {
        if (!runCalLastfaelle(false)) {
            // The analysis has told its own message.
            calculationFailed(QStringLiteral("Berechnung fehlgeschlagen: es liegen keine Ergebnisse vor"),
                              QStringLiteral("Die Berechnung ist fehlgeschlagen: es liegen keine Ergebnisse vor."));
            return true;
        }
        state |= 0x08;
        if (Global_NachweisGruppe)
            runCheckRun();
        fillLastfallCombo(resultTypeCombo, -1);
    } catch (const std::bad_alloc &) {
        // Memory the analysis results or the window's tables could not get: the run ends
        // without results, never the program.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                        QStringLiteral("Speicher nicht ausreichend: die Berechnung wurde abgebrochen.\n"
                                       "Es liegen keine Ergebnisse vor; die gespeicherten Ergebnisse bleiben "
                                       "unver\u00e4ndert."),
                        QMessageBox::Ok);
        kvt::execModal(&box, QMessageBox::Ok, "Berechnung starten");
        calculationFailed(QStringLiteral("Berechnung fehlgeschlagen: Speicher nicht ausreichend, es liegen keine "
                                         "Ergebnisse vor"),
                          QStringLiteral("Die Berechnung wurde abgebrochen: Speicher nicht ausreichend. Es liegen "
                                         "keine Ergebnisse vor."));
        return true;
    }
    updateUi();
    return true;
}

void MainWindow::calculationFailed(const QString &statusText, const QString &reason)
{
    // Nothing of the run's results is kept, and the status line no longer speaks of an earlier
    // run.
    setDirty(1, 1, 0);
    resultsOutdated = false;
    runFailure = reason;
    statusLabel->setText(statusText);
    updateUi();
}

void MainWindow::runCheckRun()
{
    int &state = meba95_data.calc_state;
    progressBar->reset();
    progressBar->setRange(0, meba95_data.kolp.netNodes.size());
    for (KOLP_FUGE *joint : meba95_data.joints)
        if (joint)
            joint->resetResults();
    state &= ~0x10;
    runDesignRun();
    // The detail list is drawn anew, with the print options' diagram height.
    detailDiagramsOutdated = false;
    // An aborted check run has told its own message and leaves no check results: nothing of it
    // counts, and the status line says which check failed and why.
    if (designRunAborted()) {
        resetOverallUtilisation();
        const QString reason = fromDosText(designRunAbortText().c_str()).trimmed();
        runFailure = reason.isEmpty() ? QStringLiteral("Die Berechnung der Nachweise ist fehlgeschlagen.") : reason;
        statusLabel->setText(QStringLiteral("Berechnung der Nachweise fehlgeschlagen, keine Nachweisergebnisse: ") +
                             runFailure.section(QLatin1Char('\n'), 0, 0));
        updateUi();
    } else {
        runFailure.clear();
        // What the checks left out stands in the status too, never only "abgeschlossen",
        // counted by what it is (beams, joints, the panel, checks and parts not made), or
        // that no check was made at all.
        const std::string left = designRunUncheckedText();
        statusLabel->setText(left.empty() ? QStringLiteral("Berechnung der Nachweise abgeschlossen")
                                          : QStringLiteral("Berechnung der Nachweise abgeschlossen, ") +
                                                QString::fromStdString(left));
        state |= 0x10;
    }
}

void MainWindow::calculateAndShowResults()
{
    const bool hadResults = (meba95_data.calc_state & 0x10) != 0;
    if (!startCalulation() || hadResults || !modeCombo->isEnabled())
        return;
    // The results just calculated show at once: the contour view (which makes the "Ergebnisse"
    // menu active) of the first load case.
    const int contour = modeCombo->findData(1, Qt::UserRole, Qt::MatchExactly);
    if (contour >= 0)
        modeCombo->setCurrentIndex(contour);
}
