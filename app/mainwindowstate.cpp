// Change notification and window state: setDirty, updateUi, the calculation mode, the
// coordinate label, the activity of the result combos, fitting the view, the toolbox, the help
// topic and the binding of the print screens to the result combos.
#include "app/mainwindow.h"

#include "editor/formwidgets.h"
#include "editor/graphicsscene.h"
#include "editor/graphicsview.h"
#include "editor/kolpitem.h"
#include "editor/toolboxdata.h"
#include "editor/tooldialog.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "model/resultcatalog.h"
#include "model/workingfiles.h"
#include "nad/nadentry.h"
#include "nad/nadset.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "platform/os/files.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QToolBar>

#include <cmath>

void MainWindow::setDirty(int lf, int nw, int save)
{
    int &state = meba95_data.calc_state;
    // Results on screen (analysis or checks) that an input change leaves behind.
    const bool hadResults = (state & (0x08 | 0x10)) != 0;
    if (lf == 1 || nw == 1) {
        printListCurrent = false;
        // A failure of a run on the input before the change no longer tells why there are no
        // results.
        runFailure.clear();
    }
    if (lf == 1) {
        state &= ~(0x04 | 0x08);
        meba95_data.kolp.clearInputAreas();
        // Without a working folder the result files are the saved ones: they go with the save.
        if (!workingFolderMissing())
            deleteResultFiles();
        if (modeCombo)
            modeCombo->setCurrentIndex(0);
        if (nw == 1)
            state &= ~0x10;
    } else if (nw == 1) {
        state &= ~0x10;
    }
    if (save == 1) {
        state &= ~0x02;
        setWindowModified(true);
    } else {
        setWindowModified(lf == 1 || nw == 1);
    }
    if (hadResults && (lf == 1 || nw == 1)) {
        resultsOutdated = true;
        if (statusLabel)
            statusLabel->setText(resultsOutdatedText());
    } else if (resultsOutdated && statusLabel) {
        // The note says whether the changed input is saved, as the title's mark does.
        const bool unsaved = isWindowModified();
        QString text = statusLabel->text();
        const QString other = resultsOutdatedText(!unsaved);
        if (text.contains(other))
            statusLabel->setText(text.replace(other, resultsOutdatedText(unsaved)));
    }
    updateUi();
}

void MainWindow::setDirtyIfChanged(const QByteArray &before, int lf, int nw, int save)
{
    if (meba95_data.comparedInput() != before)
        setDirty(lf, nw, save);
}

namespace {

// The input as MEBA95_DATA::comparedInput gives it, without the block naming the annex in force
// and the annex's values that the text ends with: what a dialog changed besides the annex.
QByteArray comparedInputBesideAnnex()
{
    const QByteArray input = meba95_data.comparedInput();
    const std::string annex = osWrittenText([](FILE *f) {
        writeActiveNadBlock(f);
        return true;
    });
    const int at = annex.empty() ? -1 : input.lastIndexOf(QByteArray::fromStdString(annex));
    return at < 0 ? input : input.left(at);
}

} // namespace

int MainWindow::runInputDialog(QDialog *dialog, const char *what, int lf, int nw, int save)
{
    const QByteArray before = comparedInputBesideAnnex();
    const std::string annexBefore = currentNadName();
    const QByteArray annexValuesBefore = annexValuesText();
    const int result = kvt::execModal(dialog, QDialog::Rejected, what);
    const bool changed = comparedInputBesideAnnex() != before;
    const bool annexChanged = annexBefore != currentNadName() || annexValuesBefore != annexValuesText();
    if (result == QDialog::Accepted) {
        if (changed || annexChanged)
            setDirty(lf, nw, save);
    } else if (changed) {
        // The OK of a sub-dialog (the check, calculation or layup settings, the detail points)
        // acts at once and stands after the dialog's own cancel: it is a change of the
        // component like one the OK makes.
        setDirty(lf, nw, save);
    } else if (annexChanged) {
        // The annex selection of a dialog and an edit of the annex's values act at once: they
        // stand after a cancel too, and the check results were made under the annex before.
        setDirty(0, 1, 1);
    }
    return result;
}

QString resultsOutdatedText(bool unsaved)
{
    return unsaved ? QStringLiteral("Eingabe ge\u00e4ndert: die Ergebnisse passen nicht mehr zur Eingabe")
                   : QStringLiteral("Eingabe gespeichert: die Ergebnisse passen nicht mehr zur Eingabe");
}

void MainWindow::updateUi()
{
    const int m0 = viewMode();
    const int state = meba95_data.calc_state;
    const bool checks = (state & 0x10) != 0;
    saveAct->setEnabled(!(state & 0x02) || isWindowModified());
    calcAct->setEnabled(!checks);
    // The print action says what a print gives: the list of the results, a calculation first,
    // or (after a run that failed on this input) the input alone.
    const QString printTip =
        checks ? QStringLiteral("Druckliste mit den Ergebnissen")
        : runFailure.isEmpty()
            ? QStringLiteral("Keine Ergebnisse: die Berechnung wird vor dem Drucken gestartet")
            : QStringLiteral("Keine Nachweisergebnisse (%1): nur die Eingabedaten k\u00f6nnen gedruckt werden")
                  .arg(runFailure.section(QLatin1Char('\n'), 0, 0));
    for (QAction *a : {printAct, printPreviewAct})
        a->setToolTip(printTip);
    const int selected = scene ? scene->selectedItems().size() : 0;
    const bool editable = m0 == 0 && selected >= 1;
    for (QAction *a : {toolBoxAct, pasteAct, deleteAct, copyAct, cutAct})
        a->setEnabled(editable);
    if (!checks)
        for (QComboBox *c : {modeCombo, resultTypeCombo, loadCaseCombo, resultQuantityCombo})
            c->setCurrentIndex(0);
    const int m1 = viewMode();
    modeCombo->setEnabled(checks);
    for (QComboBox *c : {resultTypeCombo, loadCaseCombo, resultQuantityCombo})
        c->setEnabled(checks && m1 != 0);
    if (wallItem)
        wallItem->update();
    ergMenu->setEnabled(m0 == 1 || m0 == 2 || m0 == 7);
    const int lineElements = meba95_data.beams.size() + meba95_data.lineSupports.size() +
                             meba95_data.joints.size();
    setComboItemEnabled(modeCombo, 7, lineElements != 0);
    setComboItemEnabled(modeCombo, 4, !meba95_data.pointSupports.isEmpty());
    editMenu->setEnabled(true);
    const int actions = Count_EinwirkungsGruppe_Einwirkungen(Global_EinwirkungsGruppe);
    areaLoadAct->setEnabled(actions != 0);
    lineLoadAct->setEnabled(actions != 0);
    singleLoadAct->setEnabled(actions != 0);
    partLoadAct->setEnabled(actions != 0 && calc_mode != CALC_SCHEIBE);
    druScreenAreaAct->setEnabled(false);
    const bool viewStored = !meba95_data.viewList.isEmpty();
    const bool rows = cutLineTable && cutLineTable->rowCount() > 0;
    switch (m0) {
    case 1:
        editMenu->setEnabled(false);
        cutLineAct->setEnabled(true);
        addViewAct->setEnabled(true);
        viewSettingsAct->setEnabled(viewStored);
        druScreenLineAct->setEnabled(rows);
        druScreenAreaAct->setEnabled(true);
        break;
    case 2:
        editMenu->setEnabled(false);
        cutLineAct->setEnabled(false);
        addViewAct->setEnabled(true);
        viewSettingsAct->setEnabled(viewStored);
        druScreenLineAct->setEnabled(false);
        druScreenAreaAct->setEnabled(true);
        break;
    case 7:
        for (QAction *a : {cutLineAct, addViewAct, viewSettingsAct, druScreenLineAct, druScreenAreaAct})
            a->setEnabled(false);
        break;
    default:
        break;
    }
    editToolBar->setEnabled(editMenu->isEnabled());
    ergToolBar->setEnabled(ergMenu->isEnabled());
    editToolBar->setVisible(true);
    ergToolBar->setVisible(true);
    if (view)
        view->viewport()->repaint();
}

void MainWindow::setCombosActivity(int calc)
{
    const int m = viewMode();
    modeCombo->setEnabled(calc != 0);
    modeCombo->setCurrentIndex(modeCombo->findData(0, Qt::UserRole, Qt::MatchExactly));
    loadCaseCombo->setEnabled(calc != 0 && m != 0);
    resultQuantityCombo->setEnabled(calc != 0 && m != 0);
}

void MainWindow::set_calc_modus(int mode)
{
    static const char *const texts[] = {"Scheibenmodus ", "Plattenmodus ", "Faltwerksmodus "};
    if (mode < 0 || mode > 2)
        return;
    calc_mode = static_cast<CALCULATION_MODES>(mode);
    if (modeLabel)
        modeLabel->setText(QString::fromLatin1(texts[mode]));
    // The component is named by what it is: a wall (Scheibe), a plate or a folded plate.
    static const char *const settings[] = {"Wandeinstellungen", "Platteneinstellungen",
                                           "Faltwerkeinstellungen"};
    if (wandAct) {
        wandAct->setText(QString::fromUtf8(settings[mode]));
        wandAct->setToolTip(wandAct->text());
    }
}

const char *componentWord(int mode)
{
    switch (mode) {
    case CALC_PLATTE: return "Platte";
    case CALC_FALTWERK: return "Faltwerk";
    default: return "Wand";
    }
}

void MainWindow::set_statusKosLabel(double x, double y)
{
    const bool moved = std::fabs(x) > 0.01 || std::fabs(y) > 0.01;
    kosLabel->setStyleSheet(moved ? QStringLiteral("QLabel { background-color : LightPink; color : black; }")
                                  : QStringLiteral("QLabel { background-color : lightgreen; color : black; }"));
    kosLabel->setText(QStringLiteral(" Eingabekoordinatensystem (") + QString::number(x, 'g', 6) +
                      QLatin1Char('/') + QString::number(y, 'g', 6) + QStringLiteral(") "));
}

void MainWindow::showInputOrigin()
{
    displaySettings.kos_x0 = meba95_data.inputOriginX;
    displaySettings.kos_y0 = meba95_data.inputOriginY;
    if (view) {
        view->update_grid_foreground(displaySettings);
        view->viewport()->update();
    }
    set_statusKosLabel(meba95_data.inputOriginX, meba95_data.inputOriginY);
}

void MainWindow::slotFitPage()
{
    if (!modeCombo)
        return;
    switch (viewMode()) {
    case 1:
        areaViewContour.fitInView();
        break;
    case 2:
        areaViewDeform.fitInView();
        break;
    default:
        view->fitview();
        break;
    }
}

void MainWindow::EditToolBox()
{
    QModelIndex *index = nullptr;
    if (sender() != nullptr && sender() == treeToolBoxAct)
        index = new QModelIndex(treeToolBoxAct->data().value<QModelIndex>());
    auto *dialog = new ToolDialog(this, index);
    dialog->setMainWinHasDirtyChild(false);
    connect(dialog, &ToolDialog::alignChanged, view, &GraphicsView::update_grid_foreground_align);
    connect(dialog, &ToolDialog::dataChanged, this, &MainWindow::applyToolboxSelection);
    dialog->slotAlign();
    kvt::execModal(dialog, QDialog::Rejected, "Verschieben/Verdrehen");
    dialog->deleteLater();
    delete index;
    ToolBoxDATA defaults;
    view->update_grid_foreground_align(defaults);
}

void MainWindow::show_helpview()
{
    Helpview(viewMode() == 0 ? "haupt" : "Menu_berechnung");
}

void MainWindow::set_DruScreens_ptr_resultSubTyp()
{
    QList<DRUCKSCREEN_DATA *> &screens = meba95_data.printScreens;
    if (screens.isEmpty())
        return;
    const int modeIndex = modeCombo ? modeCombo->currentIndex() : 0;
    const int typeIndex = resultTypeCombo ? resultTypeCombo->currentIndex() : 0;
    const int caseIndex = loadCaseCombo ? loadCaseCombo->currentIndex() : 0;
    const int quantityIndex = resultQuantityCombo ? resultQuantityCombo->currentIndex() : 0;
    if (!modeCombo || !resultTypeCombo || !loadCaseCombo)
        return;
    for (DRUCKSCREEN_DATA *s : screens) {
        if (!s)
            continue;
        const int mode = screenViewMode(s->kind);
        if (mode >= 0)
            modeCombo->setCurrentIndex(modeCombo->findData(mode, Qt::UserRole, Qt::MatchExactly));
        // The entry positions of the screen's own source (by its ids); a screen whose source is
        // gone takes no other entry's record.
        if (bindScreenSource(s) != ScreenSourcePresent)
            continue;
        if (s->view) {
            resultTypeCombo->setCurrentIndex(s->view->viewOpt1);
            loadCaseCombo->setCurrentIndex(s->view->viewOpt2);
        }
        const QVariant record = loadCaseCombo->currentData(ModelRecordRole);
        if (record.isValid()) {
            s->resultObject = variantPointer(record);
            s->subType = loadCaseCombo->currentData(Qt::UserRole).toInt();
        }
    }
    modeCombo->setCurrentIndex(modeIndex);
    resultTypeCombo->setCurrentIndex(typeIndex);
    loadCaseCombo->setCurrentIndex(caseIndex);
    if (resultQuantityCombo) {
        fillResultCombo(resultQuantityCombo, viewMode(), resultTypeCombo, loadCaseCombo,
                        &meba95_data.wall, -1);
        resultQuantityCombo->setCurrentIndex(quantityIndex);
    }
}
