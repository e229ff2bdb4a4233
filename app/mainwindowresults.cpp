// The result area of the main window: the view mode and the four result combos, the pane sizes
// of the result splitter, and the table of the point-support results.
#include "app/mainwindow.h"

#include "app/orvosplitter.h"
#include "editor/formwidgets.h"
#include "editor/graphicsview.h"
#include "editor/kolpitem.h"
#include "fe/kolpnet.h"
#include "model/kolpchecks.h"
#include "model/kolpfuge.h"
#include "model/kolpdata.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "model/kolptrees.h"
#include "model/kolpviews.h"
#include "model/resultcaptions.h"
#include "model/resultcatalog.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/text/dostext.h"
#include "tqvsbnw/calc/panelcheck.h"
#include "tqvsbnw/resultindex.h"

#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include <limits>

namespace {

// The flags of the element items while they can be edited: movable, selectable, focusable and
// sending geometry changes.
constexpr int editableItemFlags = 0x807;

// A fresh view record for taking a camera (its own value cells).
struct CameraRecord {
    ANSICHT_DATA view{false};
};

} // namespace

QRectF visibleSceneRect(QGraphicsView *view)
{
    if (!view)
        return QRectF();
    const QWidget *port = view->viewport();
    const QPointF topLeft = view->mapToScene(QPoint(0, 0));
    const QPointF bottomRight = view->mapToScene(QPoint(port->width(), port->height()));
    return QRectF(topLeft, bottomRight);
}

int MainWindow::elementListEntryType(int index) const
{
    if (!lineResultList)
        return 0;
    const QListWidgetItem *entry = index < 0 ? lineResultList->currentItem() : lineResultList->item(index);
    return entry ? entry->data(TypeRole).toInt() : 0;
}

QString deformationOfCheckNote(const QString &check, const QString &loadCase)
{
    return QStringLiteral("\u201EVerformung\u201C zeigt nur Lastf\u00e4lle: der Nachweis \u201E") + check +
           QStringLiteral("\u201C hat keine Verformungen, gezeigt wird der Lastfall \u201E") + loadCase +
           QStringLiteral("\u201C");
}

void MainWindow::get_values_from_CobViewMode(Nachweis *, int *resultTyp, int *resultSubTyp,
                                             int *resultValue)
{
    const int type = resultTypeCombo->currentData(Qt::UserRole).toInt();
    if (resultTyp)
        *resultTyp = type;
    if (resultSubTyp) {
        const bool hasRecord = variantPointer(loadCaseCombo->currentData(ModelRecordRole)) != nullptr;
        *resultSubTyp = type == NachweisType && hasRecord
                            ? loadCaseCombo->currentData(Qt::UserRole).toInt()
                            : -1;
    }
    if (resultValue)
        *resultValue = resultQuantityCombo->currentData(Qt::UserRole).toInt();
}

void MainWindow::store_VsplitterViewPlotSizes(int, int)
{
    viewPlotSizes = VsplitterViewPlot->sizes();
}

void MainWindow::showEditableItems()
{
    if (!wallItem)
        return;
    wallItem->setChildItemFlags(editableItemFlags);
    wallItem->setChildItemsVisible(LochRectItemType, true);
}

void MainWindow::setCobViewMode()
{
    QObject *from = sender();
    int mode = viewMode();

    // 2. The combos that depend on the one that changed.
    if (from == modeCombo || from == resultTypeCombo) {
        fillNachweisCombo(loadCaseCombo, resultTypeCombo->currentData(TypeRole).toInt(), mode,
                          resultTypeCombo->currentData(IdRole).toInt());
        fillResultCombo(resultQuantityCombo, mode, resultTypeCombo, loadCaseCombo, &meba95_data.wall, -1);
    } else if (from == loadCaseCombo) {
        fillResultCombo(resultQuantityCombo, mode, resultTypeCombo, loadCaseCombo, &meba95_data.wall, -1);
    }

    // 3. Start from a result area without line diagram and tables.
    lineView.setEnabled(false);
    lineView.hide();
    updateUi();
    mode = viewMode();
    cutLineTable->hide();
    reactionTable->hide();
    lineResultList->hide();
    const int H = VsplitterViewPlot->height();
    const int H90 = static_cast<int>(0.9 * H);

    // 4. What is chosen.
    auto readChoice = [this](int &value, int &type, void *&source) {
        value = resultQuantityCombo->currentData(Qt::UserRole).toInt();
        type = resultTypeCombo->currentData(TypeRole).toInt();
        source = variantPointer(loadCaseCombo->currentData(ModelRecordRole));
    };
    int value = 0, type = 0;
    void *source = nullptr;
    readChoice(value, type, source);

    // 5. Design-check sources: the deformation of a check is not shown.
    const Nachweis *check = nullptr;
    int sub = -1;
    QString deformationNote;
    if (source && type == NachweisType && mode == 2) {
        // The choice is changed, so the status line says why.
        const QString checkName = resultTypeCombo->currentText();
        const int lastfall = resultTypeCombo->findData(int(LastfallType), TypeRole);
        if (lastfall >= 0)
            resultTypeCombo->setCurrentIndex(lastfall);
        loadCaseCombo->setCurrentIndex(0);
        resultQuantityCombo->setCurrentIndex(0);
        readChoice(value, type, source);
        deformationNote = deformationOfCheckNote(checkName, loadCaseCombo->currentText());
    }
    if (source && type == NachweisType) {
        sub = loadCaseCombo->currentData(TypeRole).toInt();
        if (sub == ExtremierungType || sub == Lastfallkollektiv || sub == ZusammenfassungType)
            check = resultRecordCheck(source, sub);
    }
    const int checkType = Get_Nachweis_Typ(check);

    if (source || mode != 1) {
        // 6. By mode.
        switch (mode) {
        case 0:
            showSystemMode();
            break;
        case 1:
            showContourMode(source, type, checkType, sub, value, H, H90);
            break;
        case 2: {
            CameraRecord camera;
            const bool hadCamera = areaViewDeform.getCameraSetting(&camera.view) != 0;
            // Shown anew (from another mode) the view has no camera of its own to keep.
            const bool wasShown = areaViewDeform.isVisible();
            areaViewContour.hide();
            view->hide();
            if (source) {
                // The contour mode disables this view; it takes the mouse again here.
                areaViewDeform.setEnabled(true);
                areaViewDeform.show();
                resultCaption(areaViewDeform.caption, nullptr, type, checkType, sub, value, false);
                areaViewDeform.showDeformation(source, 1, value, true);
                // A new shape (another load case, new results) or a view shown anew is fitted;
                // another colour of the same shape keeps the user's camera.
                if (!wasShown || areaViewDeform.shapeChanged)
                    deformCameraPlaced = false;
                placeCamera(areaViewDeform, deformCameraPlaced, hadCamera, camera.view);
            }
            cutLineView.hide();
            // Sizing the pane refits a fitted view to its new size (VtkErgArea::resizeEvent).
            VsplitterViewPlot->setSizes({0, 0, 100, 0, 0});
            break;
        }
        case 4:
            cutLineTable->hide();
            lineResultList->hide();
            reactionTable->show();
            view->show();
            HsplitterPlots->setSizes({0, 0, 0, 0, H});
            if (calc_mode == CALC_SCHEIBE || calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK)
                fillSupportResultTable(source, type, const_cast<Nachweis *>(check));
            showEditableItems();
            break;
        case 7:
            showLineMode(from, source, value, H, H90);
            break;
        default:
            if (wallItem)
                wallItem->setChildItemFlags(2);
            break;
        }
    }

    // A deflection check that is not made (no span, no deflection kind) shows no values of
    // its part: the reason stands in the status line while its results are chosen.
    QString note;
    if (checkType == 222 && (mode == 1 || mode == 2))
        for (int part : {DEFLECTION_IN_PLANE, DEFLECTION_PLATE}) {
            const std::string reason = deflectionPartNotMadeReason(check, part, source);
            if (!reason.empty())
                note += (note.isEmpty() ? QString() : QStringLiteral("; ")) + fromDosText(reason.c_str());
        }
    if (!deformationNote.isEmpty())
        statusLabel->setText(deformationNote);
    else if (!note.isEmpty())
        statusLabel->setText(note);
    else if (!deflectionNote.isEmpty() && statusLabel->text() == deflectionNote)
        statusLabel->clear();
    deflectionNote = note;

    // 7. The wall item paints for the mode.
    if (wallItem) {
        wallItem->viewMode = mode;
        wallItem->update();
    }
}

void MainWindow::placeCamera(VtkErgArea &area, bool &placed, bool hadCamera, ANSICHT_DATA &camera)
{
    if (hadCamera && placed) {
        // The camera of the earlier picture, but the slider and the exaggeration the new result
        // has just been drawn with: they are the factor in force.
        camera.zoom = std::numeric_limits<double>::quiet_NaN();
        area.setCameraSetting(&camera, false);
    } else {
        area.fitInView();
        placed = true;
    }
}

void MainWindow::showSystemMode()
{
    for (QWidget *w : {static_cast<QWidget *>(&areaViewContour), static_cast<QWidget *>(&areaViewDeform),
                       static_cast<QWidget *>(&cutLineView)}) {
        w->setEnabled(false);
        w->hide();
    }
    // The part of the scene the view showed is kept, unless the view is still to be fitted or
    // still shows its last fit: that is fitted anew, to the pane and the items as they are now
    // (a new calculation and the panes of the result views change both while it is hidden).
    const bool fit = view->fitPending || view->asFitted();
    const QRectF r = visibleSceneRect(view);
    view->show();
    QList<int> sizes = VsplitterViewPlot->sizes();
    sizes[0] = 100;
    sizes[1] = 0;
    sizes[2] = 0;
    VsplitterViewPlot->setSizes(sizes);
    showEditableItems();
    areaViewContour.makeFemNetz(0);
    if (fit)
        view->fitview();
    else if (r.isValid())
        view->fitInView(r, Qt::KeepAspectRatio);
}

void MainWindow::showContourMode(void *source, int type, int checkType, int sub, int value, int H,
                                 int H90)
{
    CameraRecord camera;
    const bool hadCamera = areaViewContour.getCameraSetting(&camera.view) != 0;
    resultCaption(areaViewContour.caption, nullptr, type, checkType, sub, value, false);
    view->hide();
    areaViewContour.setEnabled(true);
    areaViewDeform.setEnabled(false);
    areaViewDeform.hide();
    areaViewContour.showResult(source, 1, value, true);
    areaViewContour.show();
    const int rows = cutLineTable->rowCount();
    for (int i = 0; i < rows; ++i) {
        KOLP_CUTLINE *c = meba95_data.cutLines.value(i);
        if (!c)
            continue;
        resultCaption(cutLineView.caption, nullptr, type, checkType, sub, value, false);
        resultCaptionUnits(c->integralUnit, type, checkType, value);
        resultCaption(c->valueCaption, nullptr, type, checkType, sub, value, true);
    }
    if (rows == 0) {
        VsplitterViewPlot->setSizes({0, 100, 0, 0, 0});
    } else {
        const int row = cutLineTable->currentRow() < 0 ? 0 : cutLineTable->currentRow();
        KOLP_CUTLINE *c = meba95_data.cutLines.value(row);
        cutLineTable->show();
        HsplitterPlots->setSizes({H90, 0, H - H90, 0, 0});
        cutLineView.cutLine = c;
        if (!cutLineView.splineExists && c) {
            const double b = wallItem->breite(), h = wallItem->hoehe();
            cutLineView.newErgSpline(c, -b / 2, b / 2, -h / 2, h / 2, c->points, value);
            cutLineTable->resizeColumnsToContents();
            cutLineTable->adjustSize();
            const int t = cutLineTable->height();
            HsplitterPlots->setSizes({VsplitterViewPlot->height() - t, 0, t, 0, 0});
        }
        if (c)
            cutLineView.setCutLine(c, true);
        viewPlotSizes = VsplitterViewPlot->sizes();
        if (viewPlotSizes.value(3) <= 9 || viewPlotSizes.value(1) <= 99)
            VsplitterViewPlot->setSizes({0, 200, 0, 100, 0});
    }
    cutLineView.setVisible(cutLineView.splineExists);
    areaViewContour.makeFemNetz(0);
    placeCamera(areaViewContour, contourCameraPlaced, hadCamera, camera.view);
}

void MainWindow::showLineMode(QObject *from, void *source, int value, int H, int H90)
{
    if (lineResultList->count() == 0) {
        if (wallItem)
            wallItem->setChildItemFlags(2);
        return;
    }
    for (QWidget *w : {static_cast<QWidget *>(&areaViewContour), static_cast<QWidget *>(&areaViewDeform),
                       static_cast<QWidget *>(&cutLineView)}) {
        w->setEnabled(false);
        w->hide();
    }
    lineView.show();
    lineView.setEnabled(true);
    HsplitterPlots->setSizes({0, H90, 0, H - H90, 0});
    const QListWidgetItem *entry = lineResultList->currentItem();
    const int entryType = entry ? entry->data(TypeRole).toInt() : 0;
    void *record = entry ? variantPointer(entry->data(RecordRole)) : nullptr;
    auto subCode = [this]() {
        const QVariant v = resultQuantityCombo->currentData(Qt::UserRole + 1);
        return v.isValid() ? v.toInt() : -1;
    };
    auto refill = [this, from](int family, int key) {
        if (from == resultQuantityCombo)
            return;
        fillResultCombo(resultQuantityCombo, family, resultTypeCombo, loadCaseCombo, nullptr, key);
        ensureEnabledComboEntry(resultQuantityCombo);
    };
    MEBA95_KOLP &kolp = meba95_data.kolp;
    if (record && entryType == LineSupportItemType) {
        auto *support = static_cast<KOLP_LINESUPPORT *>(record);
        refill(5, LineSupportItemType);
        value = resultQuantityCombo->currentData(Qt::UserRole).toInt();
        const QList<FeLineResult *> results = kolp.lineSupportResults(support->feLines());
        int direction = 1;
        if (!results.isEmpty() && results.first() && !results.first()->nodeNumbers.isEmpty())
            if (const FeNetNode *n = kolp.findNetNode(results.first()->nodeNumbers.first()))
                direction = support->orientationAt(n->x, n->y);
        if (source)
            lineView.showLineSupportDiagram(source, 3, value, subCode(), fromDosText(support->name),
                                            &results, viewPlotSizes, direction,
                                            QLineF(support->x1, support->y1, support->x2, support->y2));
    } else if (record && entryType == FugeItemType) {
        auto *joint = static_cast<KOLP_FUGE *>(record);
        refill(8, joint->connectionType);
        value = resultQuantityCombo->currentData(Qt::UserRole).toInt();
        const QList<FeSpringResult *> results = kolp.springResults(jointFeLines(joint), meba95_data.feModel);
        if (source)
            lineView.showJointDiagram(source, 7, value, subCode(), fromDosText(joint->name), &results,
                                      viewPlotSizes, joint);
        // The forces of a fire check are offered, but the joints are not checked in fire: the
        // status line says so, as the print list does.
        const int sub = loadCaseCombo->currentData(TypeRole).toInt();
        const bool checkSource = resultTypeCombo->currentData(TypeRole).toInt() == NachweisType
                                 && (sub == ExtremierungType || sub == Lastfallkollektiv
                                     || sub == ZusammenfassungType);
        if (source && checkSource && Get_Nachweis_Typ(resultRecordCheck(source, sub)) == 224)
            statusLabel->setText(QStringLiteral("Achtung! Fugen werden im Brandfall nicht nachgewiesen!"));
    } else if (record && entryType == BeamItemType) {
        auto *beam = static_cast<KOLP_BEAM *>(record);
        refill(6, BeamItemType);
        value = resultQuantityCombo->currentData(Qt::UserRole).toInt();
        const QList<FeBeamResult *> results = kolp.beamResults(beam->feLines());
        if (source)
            lineView.showBeamDiagram(source, 2, value, subCode(), fromDosText(beam->name), &results,
                                     viewPlotSizes, QLineF(beam->x1, beam->y1, beam->x2, beam->y2));
    }
    if (viewPlotSizes.value(0) <= 9)
        VsplitterViewPlot->setSizes({200, 0, 0, 100, 0});
    lineResultList->show();
    view->show();
    showEditableItems();
}

// ---- Point-support results ----------------------------------------------------------------

namespace {

// What a column shows of a support's values: the value itself, the component along the
// support's own x or y of the pair of values that starts at `value` (along the panel's x and y
// in the results), or the turn of the support's axes.
enum class SupportValue { Plain, AlongOwnX, AlongOwnY, Turn };

struct SupportColumn {
    const char *header;
    int value;    // index in the 24 values of a point-support result
    bool summed;  // forces and moments along the panel's axes get a sum in the sum row
    SupportValue kind = SupportValue::Plain;
};

// The columns of the supports turned against the panel: the turn and the reactions along their
// own axes, by calculation mode; never summed, as each support has axes of its own.
QList<SupportColumn> turnedColumns(int mode)
{
    QList<SupportColumn> columns{{"\u03b1 [\u00b0]", 0, false, SupportValue::Turn}};
    if (mode != CALC_PLATTE)
        columns << SupportColumn{"Fx' [kN]", 6, false, SupportValue::AlongOwnX}
                << SupportColumn{"Fy' [kN]", 6, false, SupportValue::AlongOwnY};
    if (mode != CALC_SCHEIBE)
        columns << SupportColumn{"Mx' [kNm]", 9, false, SupportValue::AlongOwnX}
                << SupportColumn{"My' [kNm]", 9, false, SupportValue::AlongOwnY};
    return columns;
}

// The value of a column for a support turned by `turn` degrees.
double supportColumnValue(const SupportColumn &c, const Result_Values &block, double turn)
{
    auto at = [&block](int i) { return block.values && i < block.components ? block.values[i] : 0.0; };
    switch (c.kind) {
    case SupportValue::Turn:
        return turn;
    case SupportValue::AlongOwnX:
    case SupportValue::AlongOwnY: {
        double x = at(c.value), y = at(c.value + 1);
        turnSupportPair(-turn, &x, &y);
        return c.kind == SupportValue::AlongOwnX ? x : y;
    }
    case SupportValue::Plain:
        break;
    }
    return at(c.value);
}

const QList<SupportColumn> &loadCaseColumns(int mode)
{
    static const QList<SupportColumn> scheibe = {
        {"Fx [kN]", 6, true}, {"Fy [kN]", 7, true}, {"Mz [kNm]", 11, true},
        {"ux [mm]", 0, false}, {"u y [mm]", 1, false}, {"phi z [-]", 5, false}};
    static const QList<SupportColumn> platte = {
        {"Fz [kN]", 8, true}, {"Mx [kNm]", 9, true}, {"My [kNm]", 10, true},
        {"uz [mm]", 2, false}, {"phi x [-]", 3, false}, {"phi y [-]", 4, false}};
    static const QList<SupportColumn> faltwerk = scheibe + platte;
    return mode == CALC_SCHEIBE ? scheibe : mode == CALC_PLATTE ? platte : faltwerk;
}

const QList<SupportColumn> &checkColumns(int mode)
{
    static const QList<SupportColumn> scheibe = {
        {"minFx [kN]", 12, false}, {"maxFx [kN]", 18, false}, {"minFy [kN]", 13, false},
        {"maxFy [kN]", 19, false}, {"minMz [kNm]", 17, false}, {"maxMz [kNm]", 23, false}};
    static const QList<SupportColumn> platte = {
        {"minFz [kN]", 14, false}, {"maxFz [kN]", 20, false}, {"minMx [kNm]", 15, false},
        {"maxMx [kNm]", 21, false}, {"minMy [kNm]", 16, false}, {"maxMy [kNm]", 22, false}};
    static const QList<SupportColumn> faltwerk = scheibe + platte;
    return mode == CALC_SCHEIBE ? scheibe : mode == CALC_PLATTE ? platte : faltwerk;
}

void setSupportColumns(QTableWidget *table, const QList<SupportColumn> &columns)
{
    QStringList headers{QStringLiteral("Name")};
    for (const SupportColumn &c : columns)
        headers << QString::fromUtf8(c.header);
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
}

QTableWidgetItem *valueItem(double v, int decimals = 4)
{
    auto *item = new QTableWidgetItem(QString::number(v, 'f', decimals));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

void MainWindow::fillSupportResultTable(void *source, int type, Nachweis *check)
{
    if (!source)
        return;
    int row = -1;
    APP_Result_Buffer *group = findResultNode(4, source, nullptr, &row);
    reactionTable->clearSelection();
    reactionTable->clearContents();
    reactionTable->setRowCount(0);

    const QList<FePointResult> &points = meba95_data.kolp.pointResultList;
    auto supportOf = [&points](int i) {
        return meba95_data.pointSupports.value(points[i].supportIndex);
    };
    bool turned = false;
    for (int i = 0; i < points.size(); ++i)
        turned = turned || (supportOf(i) && pointSupportTurn(supportOf(i)->alpha) != 0.0);
    QList<SupportColumn> columns;
    if (type == LastfallType) {
        columns = loadCaseColumns(calc_mode);
        if (turned)
            columns += turnedColumns(calc_mode);
    } else if (type == NachweisType) {
        const int checkType = Get_Nachweis_Typ(check);
        if (checkType != 221 && checkType != 222 && checkType != 224)
            return;
        columns = checkColumns(calc_mode);
        // The extremes hold the panel's axes; a turned support's angle stands beside them.
        if (turned)
            columns += turnedColumns(calc_mode).mid(0, 1);
    } else {
        return;
    }
    setSupportColumns(reactionTable, columns);

    QVector<double> sums(columns.size(), 0.0);
    // Without point-support results of the source the table has no rows, not even the sums.
    if (group) {
        for (int i = 0; i < points.size(); ++i) {
            Result_Values block{};
            Get_APP_Result_Value(group, row, i, &block);
            const int r = reactionTable->rowCount();
            reactionTable->insertRow(r);
            const KOLP_POINTSUPPORT *support = supportOf(i);
            auto *name = new QTableWidgetItem(support ? fromDosText(support->name) : QString());
            name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            reactionTable->setItem(r, 0, name);
            const double turn = support ? pointSupportTurn(support->alpha) : 0.0;
            for (int c = 0; c < columns.size(); ++c) {
                const double v = supportColumnValue(columns[c], block, turn);
                sums[c] += v;
                reactionTable->setItem(r, c + 1,
                                       valueItem(v, columns[c].kind == SupportValue::Turn ? 1 : 4));
            }
        }
    }
    if (group && type == LastfallType) {
        const int r = reactionTable->rowCount();
        reactionTable->insertRow(r);
        QFont bold = reactionTable->font();
        bold.setWeight(75);
        auto *sigma = new QTableWidgetItem(QString(QChar(0x03A3)));
        sigma->setFont(bold);
        reactionTable->setItem(r, 0, sigma);
        for (int c = 0; c < columns.size(); ++c) {
            auto *item = columns[c].summed ? valueItem(sums[c]) : new QTableWidgetItem;
            item->setFont(bold);
            reactionTable->setItem(r, c + 1, item);
        }
    }
    reactionTable->resizeColumnsToContents();
    reactionTable->resizeRowsToContents();
}
