// Print graphics and print start of the main window: new print screens from what the result
// area shows, their dialogs, the print settings, stored views, and the print start that renders
// the marked print screens (pictures and cut-line lists) before the print list is written and
// printed or shown.
#include "app/mainwindow.h"

#include "app/orvosplitter.h"
#include "print/druckeindialog2.h"
#include "print/print02.h"
#include "print/druareadialog.h"
#include "print/drulinedialog.h"
#include "print/viewsettingsdialog.h"
#include "editor/graphicsview.h"
#include "editor/kolpitem.h"
#include "model/kolpdata.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "model/kolptrees.h"
#include "model/kolpviews.h"
#include "model/workingfiles.h"
#include "model/resultcatalog.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "platform/orvogrft/xyplot.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"
#include "tqvsbnw/calc/panelcheck.h"
#include "tqvsbnw/resultindex.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTableWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// ---- Print screens ------------------------------------------------------------------------

void MainWindow::setAreaViewCamera(int view, ANSICHT_DATA *stored, bool withSlider)
{
    if (view == 0 || view == 1)
        (view == 0 ? areaViewContour : areaViewDeform).setCameraSetting(stored, withSlider);
}

QComboBox *MainWindow::resultCombo(int which)
{
    switch (which) {
    case 0:
        return resultTypeCombo;
    case 1:
        return loadCaseCombo;
    case 2:
        return resultQuantityCombo;
    default:
        return nullptr;
    }
}

int MainWindow::resultViewMode() const
{
    return viewMode();
}

void MainWindow::setCutLinePrintScreen(KOLP_CUTLINE *line, DRUCKSCREEN_DATA *screen, int component)
{
    cutLineView.setPrintScreen(line, screen, component);
}

int MainWindow::runScreenDialog(QDialog *dialog, const char *what)
{
    const int result = kvt::execModal(dialog, QDialog::Rejected, what);
    if (result == 1)
        setDirty(-1, -1, 1);
    dialog->deleteLater();
    return result;
}

int MainWindow::DruScreenAreaEinstellungen(DRUCKSCREEN_DATA *q)
{
    return runScreenDialog(new DruAreaDialog(this, q), "Druckgrafik");
}

int MainWindow::DruScreenAreaEinstellungen()
{
    return DruScreenAreaEinstellungen(nullptr);
}

int MainWindow::DruScreenLineEinstellungen(DRUCKSCREEN_DATA *q)
{
    return runScreenDialog(new DruLineDialog(this, q), "Druckgrafik Linienplot");
}

int MainWindow::DruScreenLineEinstellungen()
{
    return DruScreenLineEinstellungen(nullptr);
}

int MainWindow::linePlotKind(DRUCKSCREEN_DATA *screen)
{
    const QListWidgetItem *entry = lineResultList->currentItem();
    void *record = entry ? variantPointer(entry->data(RecordRole)) : nullptr;
    if (!record)
        return 0;
    switch (elementListEntryType(-1)) {
    case LineSupportItemType:
        screen->linePlot->elementId = static_cast<KOLP_LINESUPPORT *>(record)->id;
        return 4;
    case BeamItemType:
        screen->linePlot->elementId = static_cast<KOLP_BEAM *>(record)->id;
        return 3;
    default:
        return 0;
    }
}

void MainWindow::bindScreenToCombos(DRUCKSCREEN_DATA *s)
{
    s->resultType = resultQuantityCombo->currentData(Qt::UserRole).toInt();
    s->treeType = resultTypeCombo->currentData(Qt::UserRole).toInt();
    const QVariant record = loadCaseCombo->currentData(ModelRecordRole);
    if (record.isValid()) {
        s->resultObject = variantPointer(record);
        // The entry's type code, which the views read as the source type.
        s->subType = loadCaseCombo->currentData(Qt::UserRole).toInt();
        // The source by identity, so that the screen keeps its load case or extremization when
        // the entries before it go; its name as shown, for saying so when it is gone.
        s->sourceEntryId = loadCaseCombo->currentData(IdRole).toInt();
        s->sourceCheckId = s->treeType == NachweisType ? resultTypeCombo->currentData(IdRole).toInt() : 0;
        s->boundById = 1;
        s->view->text = loadCaseCombo->currentText();
    }
}

int screenViewMode(int kind)
{
    switch (kind) {
    case 0:
    case 5:
        return 1;
    case 1:
        return 2;
    case 3:
    case 4:
        return 7;
    default:
        return -1;
    }
}

int MainWindow::bindScreenSource(DRUCKSCREEN_DATA *s)
{
    if (!s)
        return ScreenSourcePresent;
    s->sourceState = ScreenSourcePresent;
    const int mode = screenViewMode(s->kind);
    if (!s->view || mode < 0 || !resultTypeCombo)
        return s->sourceState;
    // Without results the screen keeps its ids (or positions) for the binding after the next
    // calculation.
    if ((meba95_data.calc_state & 0x10) == 0 || resultItemCount == 0) {
        s->resultObject = nullptr;
        return s->sourceState = ScreenNoResults;
    }
    // The result type: by the check's id, or (a screen of an older file) by its stored position.
    int typeIndex = -1;
    if (s->boundById) {
        for (int i = 0; i < resultTypeCombo->count() && typeIndex < 0; ++i)
            if (resultTypeCombo->itemData(i, Qt::UserRole).toInt() == s->treeType &&
                (s->treeType != NachweisType || resultTypeCombo->itemData(i, IdRole).toInt() == s->sourceCheckId))
                typeIndex = i;
    } else if (s->view->viewOpt1 >= 0 && s->view->viewOpt1 < resultTypeCombo->count()) {
        typeIndex = s->view->viewOpt1;
    }
    QComboBox types, cases;
    int entry = -1;
    if (typeIndex >= 0) {
        types.addItem(QString(), resultTypeCombo->itemData(typeIndex, Qt::UserRole));
        types.setItemData(0, resultTypeCombo->itemData(typeIndex, IdRole), IdRole);
        const int type = types.itemData(0, Qt::UserRole).toInt();
        fillNachweisCombo(&cases, type, mode, type == NachweisType ? types.itemData(0, IdRole).toInt() : -1);
        if (s->boundById) {
            for (int i = 0; i < cases.count() && entry < 0; ++i)
                if (cases.itemData(i, Qt::UserRole).toInt() == s->subType &&
                    cases.itemData(i, IdRole).toInt() == s->sourceEntryId)
                    entry = i;
        } else if (s->view->viewOpt2 >= 0 && s->view->viewOpt2 < cases.count()) {
            // The positions name the entry they named when the file was saved (its results were
            // saved with it): from now on the screen names it by its ids.
            entry = s->view->viewOpt2;
            s->treeType = type;
            s->subType = cases.itemData(entry, Qt::UserRole).toInt();
            s->sourceEntryId = cases.itemData(entry, IdRole).toInt();
            s->sourceCheckId = type == NachweisType ? types.itemData(0, IdRole).toInt() : 0;
            s->boundById = 1;
            if (s->view->text.isEmpty())
                s->view->text = cases.itemText(entry);
        }
    }
    if (entry < 0) {
        s->resultObject = nullptr;
        return s->sourceState = ScreenSourceGone;
    }
    cases.setCurrentIndex(entry);
    s->resultObject = variantPointer(cases.itemData(entry, ModelRecordRole));
    s->view->viewOpt1 = typeIndex;
    s->view->viewOpt2 = entry;
    if (s->kind == 0 || s->kind == 1) {
        QComboBox quantities;
        fillResultCombo(&quantities, mode, &types, &cases, &meba95_data.wall, -1);
        if (quantities.findData(s->resultType, Qt::UserRole, Qt::MatchExactly) < 0)
            s->sourceState = ScreenQuantityGone;
    }
    return s->sourceState;
}

void MainWindow::bindViewSource(ANSICHT_DATA *v)
{
    if (!v || !v->nodeCell || !resultTypeCombo)
        return;
    // A view bound by identity finds its check by the check's id and its entry by the entry's
    // id, wherever the results put them now; gone when either is gone. A view of an older file
    // has only the combo positions it was stored with, the type codes, and the load case's name
    // as shown: the positions are taken only while the entry there still carries that name, so
    // that a view never shows another load case in place of its own; one that moved (the results
    // of an earlier entry gone) is found by its name where exactly one entry carries it. Once
    // found it is bound by its ids.
    *v->nodeCell = nullptr;
    const int mode = v->viewKind == 1 ? 2 : 1;
    int typeIndex = v->viewOpt1;
    if (v->boundById) {
        typeIndex = -1;
        const int wanted = v->treeTypeCell ? *v->treeTypeCell : 0;
        for (int i = 0; i < resultTypeCombo->count() && typeIndex < 0; ++i)
            if (resultTypeCombo->itemData(i, Qt::UserRole).toInt() == wanted &&
                (wanted != NachweisType || resultTypeCombo->itemData(i, IdRole).toInt() == v->sourceCheckId))
                typeIndex = i;
    }
    if (typeIndex < 0 || typeIndex >= resultTypeCombo->count())
        return;
    const int type = resultTypeCombo->itemData(typeIndex, Qt::UserRole).toInt();
    if (v->treeTypeCell && *v->treeTypeCell != type)
        return;
    QComboBox cases;
    fillNachweisCombo(&cases, type, mode,
                      type == NachweisType ? resultTypeCombo->itemData(typeIndex, IdRole).toInt() : -1);
    if (v->boundById) {
        int entry = -1;
        for (int i = 0; i < cases.count() && entry < 0; ++i)
            if (cases.itemData(i, IdRole).toInt() == v->sourceEntryId &&
                (!v->subTypeCell || cases.itemData(i, Qt::UserRole).toInt() == *v->subTypeCell))
                entry = i;
        if (entry < 0)
            return;
        v->viewOpt1 = typeIndex;
        v->viewOpt2 = entry;
        *v->nodeCell = variantPointer(cases.itemData(entry, ModelRecordRole));
        return;
    }
    int entry = v->viewOpt2;
    if (entry < 0 || entry >= cases.count() || (!v->text.isEmpty() && cases.itemText(entry) != v->text)) {
        entry = -1;
        for (int i = 0; i < cases.count() && !v->text.isEmpty(); ++i)
            if (cases.itemText(i) == v->text) {
                if (entry >= 0)
                    return;  // two entries of that name: which one is the view's cannot be told
                entry = i;
            }
        if (entry < 0)
            return;
        v->viewOpt2 = entry;
    }
    *v->nodeCell = variantPointer(cases.itemData(entry, ModelRecordRole));
    if (v->subTypeCell)
        *v->subTypeCell = cases.itemData(entry, Qt::UserRole).toInt();
    v->sourceEntryId = cases.itemData(entry, IdRole).toInt();
    v->sourceCheckId = type == NachweisType ? resultTypeCombo->itemData(typeIndex, IdRole).toInt() : 0;
    v->boundById = 1;
}

// Appends the screen after its dialog: accepted (1) or another non-zero answer keeps it, 0
// throws it away with its pictures.
void MainWindow::keepScreen(DRUCKSCREEN_DATA *screen, int result)
{
    if (result == 0) {
        delete screen;
        return;
    }
    meba95_data.printScreens.append(screen);
    // A graphic the user has confirmed is one to print: the chapter of the selected graphics is
    // switched on with it, and the status line says so.
    DRUCKEIN_DATA &o = meba95_data.druckEinData;
    if (!o.printScreens) {
        o.printScreens = 1;
        setDirty(-1, -1, 1);
        if (statusLabel)
            statusLabel->setText(QStringLiteral("Druckgrafik \u00fcbernommen: \"Ausgew\u00e4hlte Grafiken\" "
                                                "in den Druckeinstellungen eingeschaltet"));
    }
}

void MainWindow::addDruScreenArea()
{
    double v1 = 0.0, v2 = 0.0;
    areaViewContour.writeScreenPng(nullptr, &v1, &v2);
    auto *s = new DRUCKSCREEN_DATA(resultTypeCombo->currentText(), loadCaseCombo->currentText(),
                                   resultQuantityCombo->currentText(), QString(), QString(),
                                   QString(), v1, v2);
    bindScreenToCombos(s);
    s->view->viewOpt1 = resultTypeCombo->currentIndex();
    s->view->viewOpt2 = loadCaseCombo->currentIndex();
    s->view->viewType = resultQuantityCombo->currentIndex();
    int kind = 0;
    switch (viewMode()) {
    case 2:
        kind = 1;
        break;
    case 7:
        kind = linePlotKind(s);
        break;
    default:
        break;
    }
    s->kind = kind;
    s->buildCaptions(kind, s->treeType, s->resultObject, s->subType, s->resultType, -1);
    s->subCaptionMedium.clear();
    // The picture's quantity with its unit, as its legend gives it.
    if (kind == 0 || kind == 1) {
        const QString quantity = screenQuantityCaption(*s);
        if (!quantity.isEmpty())
            s->captionSmall = quantity;
    }
    switch (kind) {
    case 0: {
        areaViewContour.getCameraSetting(s->view);
        s->view->viewKind = 0;
        keepScreen(s, DruScreenAreaEinstellungen(s));
        break;
    }
    case 1:
        areaViewDeform.getCameraSetting(s->view);
        s->view->viewKind = 1;
        keepScreen(s, DruScreenAreaEinstellungen(s));
        break;
    default:  // 3 and 4: the line diagram's picture
        lineView.writePicture(druPictureNamePng(0, nullptr, s->id, -1), 0, 0);
        keepScreen(s, DruScreenAreaEinstellungen(s));
        break;
    }
}

void MainWindow::addDruScreenLine()
{
    int kind = 0;
    int row = 0;
    const int mode = viewMode();
    if (mode == 1) {
        // A cut-line diagram needs a cut line.
        if (cutLineTable->rowCount() == 0 || meba95_data.cutLines.isEmpty())
            return;
        row = qBound(0, cutLineTable->currentRow(), cutLineTable->rowCount() - 1);
        if (row >= meba95_data.cutLines.size())
            return;
        kind = 5;
    }
    auto *s = new DRUCKSCREEN_DATA(QString(), resultTypeCombo->currentText(),
                                   loadCaseCombo->currentText(), QString(), QString(), QString(), 0, 0);
    bindScreenToCombos(s);
    if (mode == 7)
        kind = linePlotKind(s);
    s->kind = kind;
    s->buildCaptions(kind, s->treeType, s->resultObject, s->subType, -1, -1);
    if (kind == 5) {
        const QTableWidgetItem *name = cutLineTable->item(row, 0);
        s->linePlot->name = name ? name->text() : QString();
        s->linePlot->elementId = meba95_data.cutLines[row]->id;
        s->view->viewOpt1 = resultTypeCombo->currentIndex();
        s->view->viewOpt2 = loadCaseCombo->currentIndex();
        s->view->viewType = resultQuantityCombo->currentIndex();
    }
    const double w = wallItem->breite(), h = wallItem->hoehe();
    s->linePlot->bounds[0] = -w / 2;
    s->linePlot->bounds[1] = w / 2;
    s->linePlot->bounds[2] = -h / 2;
    s->linePlot->bounds[3] = h / 2;
    s->captionLarge = s->objectName();
    keepScreen(s, DruScreenLineEinstellungen(s));
}

void MainWindow::DruckEinstellungen()
{
    set_DruScreens_ptr_resultSubTyp();
    const double diagramHeight = layerDiagramHeight();
    auto *dialog = new DruckEinDialog2(this, &meba95_data.druckEinData);
    if (runInputDialog(dialog, "Druckeinstellungen", -1, -1, 1) == QDialog::Accepted) {
        // The detail list of the checks holds the layer diagrams drawn at the old height: the
        // print runs the checks again, so that the list has the height the settings give.
        if (layerDiagramHeight() != diagramHeight && calc_mode != CALC_SCHEIBE &&
            (meba95_data.calc_state & 0x10)) {
            detailDiagramsOutdated = true;
            if (statusLabel)
                statusLabel->setText(QStringLiteral("H\u00f6he der Diagramme ge\u00e4ndert: die Nachweise werden "
                                                    "vor dem n\u00e4chsten Drucken neu berechnet"));
        }
        updateUi();
    }
    dialog->deleteLater();
}

void MainWindow::ViewSettings()
{
    auto *dialog = new ViewSettingsDialog(this);
    if (runInputDialog(dialog, "Ansicht laden", -1, -1, 1) == QDialog::Accepted)
        updateUi();
    dialog->deleteLater();
}

void MainWindow::addViewSetting()
{
    QInputDialog ask(this);
    ask.setWindowTitle(tr("Ansicht speichern"));
    ask.setLabelText(tr("Name:"));
    ask.setTextEchoMode(QLineEdit::Normal);
    ask.setTextValue(QStringLiteral("Ansicht"));
    kvt::setHelpTopic(&ask, "ansicht_speichern");  // F1
    if (kvt::execModal(&ask, QDialog::Rejected, "Ansicht speichern") != QDialog::Accepted)
        return;
    const QString name = ask.textValue();
    if (name.isEmpty())
        return;
    const int mode = viewMode();
    if (mode != 1 && mode != 2)
        return;
    auto *v = new ANSICHT_DATA(name, false);
    *v->resultTypeCell = resultQuantityCombo->currentData(Qt::UserRole).toInt();
    *v->treeTypeCell = resultTypeCombo->currentData(Qt::UserRole).toInt();
    const QVariant record = loadCaseCombo->currentData(ModelRecordRole);
    if (record.isValid()) {
        *v->nodeCell = variantPointer(record);
        *v->subTypeCell = loadCaseCombo->currentData(Qt::UserRole).toInt();
        // by identity, so that the view never comes back on another check or entry
        v->sourceEntryId = loadCaseCombo->currentData(IdRole).toInt();
        v->sourceCheckId = *v->treeTypeCell == NachweisType ? resultTypeCombo->currentData(IdRole).toInt() : 0;
        v->boundById = 1;
    }
    v->viewOpt1 = resultTypeCombo->currentIndex();
    v->viewOpt2 = loadCaseCombo->currentIndex();
    v->viewType = resultQuantityCombo->currentIndex();
    if (mode == 1) {
        areaViewContour.getCameraSetting(v);
        v->viewKind = 0;
    } else {
        areaViewDeform.getCameraSetting(v);
        v->viewKind = 1;
    }
    v->text = loadCaseCombo->currentText();
    meba95_data.viewList.append(v);
    viewSettingsAct->setEnabled(true);
    // The stored view is part of the data file: the component is changed, its results stay.
    setDirty(-1, -1, 1);
}

// ---- Print start --------------------------------------------------------------------------

bool MainWindow::writeCutLineList(DRUCKSCREEN_DATA *s)
{
    const int index = meba95_data.cutLineIndex(s->linePlot->elementId);
    KOLP_CUTLINE *c = meba95_data.cutLines.value(index);
    const QString path = cutListFileName(0, s->id, s->treeType, s->view->viewOpt2, s->resultType);
    const QByteArray finalName = QFile::encodeName(path);
    const QByteArray partName = finalName + ".part";
    std::FILE *f = std::fopen(partName.constData(), "w");
    if (!f) {
        std::printf("Fehler: Druckdatei: %s konnte nicht angelegt werden\n", savedFileName(finalName.constData()).constData());
        std::fflush(stdout);
        return false;
    }
    const LINIENPLOT_DATA *plot = s->linePlot;
    QList<int> selected;
    for (int i = 0; i < plot->values1.size(); ++i)
        if (plot->values2.value(i) != 0)
            selected << i;
    if (c && !selected.isEmpty()) {
        if (viewMode() != 1)
            modeCombo->setCurrentIndex(modeCombo->findData(1, Qt::UserRole, Qt::MatchExactly));
        for (int i : selected)
            cutLineView.setPrintScreen(c, s, plot->values1[i]);
        CutLinePlotContext context;
        XYPlotDescriptor d = cutLinePlotDescriptor(&context, c, XYPLOT_AXIS_UPRIGHT);
        context.state = 0;
        const QByteArray title = "0 1 0\n " + QByteArray(c->name) + "\n";
        printXYPlotSimpleHeader(f, &d, 0, 0.5, static_cast<float>(s->graphicWidth),
                                static_cast<float>(s->graphicHeight), title.constData(),
                                selected.size());
        for (int i : selected) {
            cutLineView.setPrintScreen(c, s, plot->values1[i]);
            d.segmentCount = c->sampleCount - 1;
            context.segments = d.segmentCount;
            d.length = static_cast<float>(c->length);
            d.minValue = static_cast<float>(c->minValue);
            d.maxValue = static_cast<float>(c->maxValue);
            // The blanks of the plot name become line breaks of the label.
            QString name = plot->captions.value(i);
            name.replace(QLatin1Char(' '), QLatin1Char('\n'));
            char *dos = toDosText(name);
            const QByteArray label = cutLinePlotLabel(QByteArray(dos ? dos : ""), c->minValue, c->maxValue,
                                                      c->positiveIntegral, c->negativeIntegral,
                                                      c->integralUnit);
            std::free(dos);
            printXYPlotSimpleFrame(f, &d, label.constData());
        }
    }
    const bool written = !std::ferror(f);
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(partName.constData(), finalName.constData()) != 0) {
        std::remove(partName.constData());
        std::printf("Fehler: Druckdatei: %s konnte nicht angelegt werden\n", savedFileName(finalName.constData()).constData());
        std::fflush(stdout);
        return false;
    }
    return true;
}

void MainWindow::restoreResultArea(int mode)
{
    if (mode == 0) {
        for (QWidget *w : {static_cast<QWidget *>(&areaViewContour), static_cast<QWidget *>(&areaViewDeform),
                           static_cast<QWidget *>(&cutLineView)})
            w->hide();
        view->show();
        VsplitterViewPlot->setSizes({100, 0, 0, 0, 0});
        showEditableItems();
        areaViewContour.makeFemNetz(0);
    } else if (cutLineTable->rowCount() == 0) {
        VsplitterViewPlot->setSizes({0, 100, 0, 0, 0});
    } else {
        viewPlotSizes = VsplitterViewPlot->sizes();
        if (viewPlotSizes.value(3) <= 9)
            VsplitterViewPlot->setSizes({0, 200, 0, 100, 0});
    }
}

MainWindow::ResultSelection MainWindow::currentResultSelection() const
{
    return {modeCombo->currentIndex(), resultTypeCombo->currentIndex(), loadCaseCombo->currentIndex(),
            resultQuantityCombo->currentIndex(), viewMode()};
}

void MainWindow::restoreResultSelection(const ResultSelection &shown)
{
    modeCombo->setCurrentIndex(shown.mode);
    resultTypeCombo->setCurrentIndex(shown.type);
    loadCaseCombo->setCurrentIndex(shown.source);
    fillResultCombo(resultQuantityCombo, viewMode(), resultTypeCombo, loadCaseCombo, &meba95_data.wall, -1);
    resultQuantityCombo->setCurrentIndex(shown.quantity);
}

void MainWindow::selectScreenResult(DRUCKSCREEN_DATA *s)
{
    const int mode = screenViewMode(s->kind);
    if (mode >= 0)
        modeCombo->setCurrentIndex(modeCombo->findData(mode, Qt::UserRole, Qt::MatchExactly));
    resultTypeCombo->setCurrentIndex(s->view->viewOpt1);
    loadCaseCombo->setCurrentIndex(s->view->viewOpt2);
    const int q = resultQuantityCombo->findData(s->resultType, Qt::UserRole, Qt::MatchExactly);
    if (q >= 0)
        resultQuantityCombo->setCurrentIndex(q);
    if (viewMode() == 1)
        areaViewContour.setCameraSetting(s->view, false);
    else if (viewMode() == 2)
        areaViewDeform.setCameraSetting(s->view, false);
}

int MainWindow::drawScreenPicture(DRUCKSCREEN_DATA *s, const char *fileName)
{
    // A failed drawing must not leave an older picture to be printed as this one.
    std::remove(fileName);
    selectScreenResult(s);
    return areaViewContour.printScreen(s->kind, fileName, nullptr, nullptr, s, nullptr);
}

int MainWindow::writePrintScreenPng(DRUCKSCREEN_DATA *s, const char *fileName)
{
    if (!s || !fileName || (s->kind != 0 && s->kind != 1) || !modeCombo)
        return 0;
    // Without a working folder the picture's name is that of the saved picture: it stays.
    if (workingFolderMissing())
        return 0;
    if (bindScreenSource(s) != ScreenSourcePresent)
        return -1;
    const ResultSelection shown = currentResultSelection();
    const int drawn = drawScreenPicture(s, fileName);
    restoreResultSelection(shown);
    restoreResultArea(shown.viewMode);
    return drawn ? 1 : 0;
}

bool MainWindow::renderPrintScreens()
{
    const ResultSelection shown = currentResultSelection();
    // The list may change while screens are selected (nested combo slots): walk a copy.
    const QList<DRUCKSCREEN_DATA *> screens = meba95_data.printScreens;
    for (int i = 0; i < screens.size(); ++i) {
        DRUCKSCREEN_DATA *s = screens[i];
        if (!s || !s->screenActive || !s->view || !s->linePlot)
            continue;
        s->pictureFile[0] = '\0';
        // A screen whose load case, extremization or quantity is gone gets neither picture nor
        // list: the print list names it in their place.
        if (bindScreenSource(s) != ScreenSourcePresent)
            continue;
        if (s->kind == 0 || s->kind == 1) {
            const QByteArray name = QByteArray("screen") + QByteArray::number(i);
            const char *picture = druPictureNamePng(0, name.constData(), s->id, s->resultType);
            // A name cut to the field would name another file: such a screen gets no picture.
            if (std::strlen(picture) >= sizeof s->pictureFile)
                continue;
            qstrncpy(s->pictureFile, picture, sizeof s->pictureFile);
            // The picture is drawn anew from the screen's stored view at every print start (one
            // deleted since is made again). Only a picture drawn now is turned; one that could
            // not be drawn keeps no name, so that nothing standing at that name (an older file,
            // a folder) is printed as it: the list names the gap.
            if (!drawScreenPicture(s, s->pictureFile))
                s->pictureFile[0] = '\0';
            else if (s->rotate90)
                rotatePictureFile(s->pictureFile);
        } else if (s->kind == 5) {
            selectScreenResult(s);
            if (!writeCutLineList(s)) {
                const QString path = cutListFileName(0, s->id, s->treeType, s->view->viewOpt2, s->resultType);
                restoreResultSelection(shown);
                QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                                QStringLiteral("Druckdatei: %1 konnte nicht angelegt werden").arg(savedFileName(path)),
                                QMessageBox::Ok);
                box.setIconPixmap(QPixmap(QStringLiteral(":/error_msg_symbol.png")));
                kvt::execModal(&box, QMessageBox::Ok, "Druckdatei");
                return false;
            }
        }
    }
    restoreResultSelection(shown);
    restoreResultArea(shown.viewMode);
    return true;
}

bool MainWindow::printWithoutResultsAccepted()
{
    const QString why = runFailure.isEmpty() ? QStringLiteral("Es liegen keine Nachweisergebnisse vor.") : runFailure;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Drucken"),
                    QStringLiteral("Keine Druckliste der Ergebnisse m\u00f6glich:\n%1\n\n"
                                   "Nur die Eingabedaten drucken? Die Druckliste wird als solche gekennzeichnet.")
                        .arg(why),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return kvt::execModal(&box, QMessageBox::No, "Drucken") == QMessageBox::Yes;
}

void MainWindow::startPrint()
{
    QObject *from = sender();
    int &state = meba95_data.calc_state;
    // The print starts as the calculation does (which refuses it without a working folder) and
    // calculates first when there are no check results; after a run that failed on this input it
    // does not run it again, it says why there are none.
    const bool failedBefore = !(state & 0x10) && !runFailure.isEmpty();
    if (!failedBefore && !startCalulation())
        return;
    const bool results = (state & 0x10) != 0;
    if (!results && !printWithoutResultsAccepted())
        return;
    setPrintListMissingResults(results ? QString() : runFailure);
    bool written = false;
    QString failure;
    try {
        // Memory the guarded allocation cannot get while the list is made ends the print, not
        // the program.
        CheckRunScope recoverable;
        if (results && detailDiagramsOutdated && Global_NachweisGruppe) {
            runCheckRun();
            fillLastfallCombo(resultTypeCombo, -1);
            updateUi();
            // A check run that failed now leaves no results to print.
            if (!(state & 0x10) && !printWithoutResultsAccepted())
                return;
            setPrintListMissingResults((state & 0x10) ? QString() : runFailure);
        }
        if (!meba95_data.printScreens.isEmpty() && !renderPrintScreens())
            return;
        // A list that could not be written leaves the earlier one, which is no longer current.
        written = meba95_data.printAll(einModel) == 0;
    } catch (const std::bad_alloc &) {
        failure = QStringLiteral("Speicher nicht ausreichend.");
    } catch (const CheckRunAbort &abort) {
        failure = fromDosText(abort.text().c_str()).trimmed();
    }
    if (!failure.isEmpty()) {
        // The list is not written (its temporary file goes); the earlier one stays, no longer
        // current, and is not handed over as this one.
        printListCurrent = printListUncopied = false;
        QMessageBox box(QMessageBox::Critical, QStringLiteral("ABBRUCH"),
                        QStringLiteral("Die Druckliste kann nicht erzeugt werden!\n") + failure, QMessageBox::Ok);
        kvt::execModal(&box, QMessageBox::Ok, "Druckliste");
        return;
    }
    printListCurrent = written;
    printListUncopied = printListCurrent;
    if (from && from == printAct)
        meba95_data.Print_PvlPrint();
    else if (from && from == printPreviewAct)
        meba95_data.Print_PvlView();
}
