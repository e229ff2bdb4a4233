// The result area of the main window: the view mode and the result combos, the pane sizes, and
// the table of the point-support results.
#include "app/tests/resultfixture.h"

#include "app/orvosplitter.h"
#include "editor/graphicsview.h"
#include "fe/kolpnet.h"
#include "testdata/support/keptpictures.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStatusBar>
#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QToolBar>

#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkRenderer.h>
#include <vtkSliderRepresentation2D.h>
#include <vtkSliderWidget.h>
#include <vtkWarpVector.h>

#include <algorithm>

namespace {

QStringList headers(QTableWidget *t)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->horizontalHeaderItem(c) ? t->horizontalHeaderItem(c)->text() : QString());
    return out;
}

QStringList rowTexts(QTableWidget *t, int row)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->item(row, c) ? t->item(row, c)->text() : QString());
    return out;
}

} // namespace

class ResultViewTest : public ResultAreaTest {
protected:
    // Two point supports "A" and "B"; an area buffer of the load case; the point-support
    // results of the load case (values 0..11) with Fx, Fy, Mz of A 1.5, -2.25, 0.5 and of B 2.0,
    // 4.0, -1.25.
    void openWithSupportResults()
    {
        openProject([] {
            meba95_data.pointSupports << new KOLP_POINTSUPPORT(-500.0, 0.0, 1)
                                      << new KOLP_POINTSUPPORT(500.0, 0.0, 2);
            setDosName(meba95_data.pointSupports[0]->name, KOLP_NAME_SIZE, QStringLiteral("A"));
            setDosName(meba95_data.pointSupports[1]->name, KOLP_NAME_SIZE, QStringLiteral("B"));
        });
        for (int i = 0; i < 2; ++i) {
            FePointResult r;
            r.supportIndex = i;
            meba95_data.kolp.pointResultList << r;
        }
        addBuffer(1, 2, loadCase, 1, 18);
        APP_Result_Buffer *b = addBuffer(4, 2, loadCase, 2, 24);
        const double a[] = {0.1, 0.2, 0.3, 0.01, 0.02, 0.03, 1.5, -2.25, 7.0, 8.0, 9.0, 0.5};
        const double bb[] = {0.4, 0.5, 0.6, 0.04, 0.05, 0.06, 2.0, 4.0, 1.0, 2.0, 3.0, -1.25};
        for (int k = 0; k < 12; ++k) {
            b->values[size_t(k)] = a[k];
            b->values[size_t(24 + k)] = bb[k];
        }
    }
};

TEST_F(ResultViewTest, PointSupportTableOfALoadCaseWithSumRow)
{
    openWithSupportResults();
    finishCalculation();
    selectMode(4);
    QTableWidget *t = w->reactionTable;
    EXPECT_FALSE(t->isHidden());
    EXPECT_EQ(headers(t), QStringList({"Name", "Fx [kN]", "Fy [kN]", "Mz [kNm]", "ux [mm]",
                                       "u y [mm]", "phi z [-]"}));
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(rowTexts(t, 0), QStringList({"A", "1.5000", "-2.2500", "0.5000", "0.1000", "0.2000",
                                           "0.0300"}));
    EXPECT_EQ(rowTexts(t, 1), QStringList({"B", "2.0000", "4.0000", "-1.2500", "0.4000", "0.5000",
                                           "0.0600"}));
    // Σ: 1.5 + 2.0, -2.25 + 4.0, 0.5 - 1.25; no sums of displacements.
    EXPECT_EQ(rowTexts(t, 2), QStringList({QString(QChar(0x03A3)), "3.5000", "1.7500", "-0.7500",
                                           "", "", ""}));
    EXPECT_EQ(t->item(2, 0)->font().weight(), 75);
    EXPECT_EQ(t->item(2, 1)->font().weight(), 75);
    EXPECT_TRUE(t->item(0, 1)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(t->item(0, 0)->textAlignment() & Qt::AlignLeft);

    t->resize(560, 140);
    EXPECT_TRUE(keepPicture(t->grab(), "reactiontable.png"));

    // No source: the table stays as it was.
    w->fillSupportResultTable(nullptr, LastfallType, nullptr);
    EXPECT_EQ(t->rowCount(), 3);
    // A source without point-support results: no rows, no sums.
    int other = 0;
    w->fillSupportResultTable(&other, LastfallType, nullptr);
    EXPECT_EQ(t->rowCount(), 0);
}

TEST_F(ResultViewTest, PointSupportTablePerCalculationMode)
{
    openWithSupportResults();
    finishCalculation();
    w->set_calc_modus(1);
    w->fillSupportResultTable(loadCase, LastfallType, nullptr);
    QTableWidget *t = w->reactionTable;
    EXPECT_EQ(headers(t), QStringList({"Name", "Fz [kN]", "Mx [kNm]", "My [kNm]", "uz [mm]",
                                       "phi x [-]", "phi y [-]"}));
    EXPECT_EQ(rowTexts(t, 2), QStringList({QString(QChar(0x03A3)), "8.0000", "10.0000", "12.0000",
                                           "", "", ""}));
    w->set_calc_modus(2);
    w->fillSupportResultTable(loadCase, LastfallType, nullptr);
    ASSERT_EQ(t->columnCount(), 13);
    EXPECT_EQ(headers(t).mid(1, 3), QStringList({"Fx [kN]", "Fy [kN]", "Mz [kNm]"}));
    EXPECT_EQ(headers(t).mid(7, 3), QStringList({"Fz [kN]", "Mx [kNm]", "My [kNm]"}));
    const QStringList sums = rowTexts(t, 2);
    EXPECT_EQ(sums.mid(1, 3), QStringList({"3.5000", "1.7500", "-0.7500"}));
    EXPECT_EQ(sums.mid(7, 3), QStringList({"8.0000", "10.0000", "12.0000"}));
    EXPECT_EQ(sums.mid(4, 3), QStringList({"", "", ""}));
}

// B turned by 30 degrees: the columns of the turned supports follow, with the angle and the
// reactions along each support's own axes (B: Fx' = cos 30 * 2 + sin 30 * 4 = 3.7321,
// Fy' = -sin 30 * 2 + cos 30 * 4 = 2.4641; A unturned keeps its own), never summed; the sum row
// adds the reactions along the panel's axes.
TEST_F(ResultViewTest, TurnedSupportsGetTheirAngleAndOwnAxesBesideThePanelSums)
{
    openWithSupportResults();
    meba95_data.pointSupports[1]->alpha = 390.0;
    finishCalculation();
    selectMode(4);
    QTableWidget *t = w->reactionTable;
    EXPECT_EQ(headers(t), QStringList({"Name", "Fx [kN]", "Fy [kN]", "Mz [kNm]", "ux [mm]", "u y [mm]",
                                       "phi z [-]", QString::fromUtf8("α [°]"), "Fx' [kN]", "Fy' [kN]"}));
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(rowTexts(t, 0).mid(7), QStringList({"0.0", "1.5000", "-2.2500"}));
    EXPECT_EQ(rowTexts(t, 1).mid(7), QStringList({"30.0", "3.7321", "2.4641"}));
    EXPECT_EQ(rowTexts(t, 2), QStringList({QString(QChar(0x03A3)), "3.5000", "1.7500", "-0.7500", "", "", "",
                                           "", "", ""}));
    const QSize size = t->size();
    t->setFixedSize(900, 120);
    EXPECT_TRUE(keepPicture(t->grab(), "reactiontable-turned.png"));
    t->setMinimumSize(0, 0);
    t->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    t->resize(size);

    w->set_calc_modus(1);
    w->fillSupportResultTable(loadCase, LastfallType, nullptr);
    // Plate: B's Mx 2.0 and My 3.0 along its axes: 1.7321 + 1.5 = 3.2321, -1.0 + 2.5981 = 1.5981.
    EXPECT_EQ(headers(t).mid(7), QStringList({QString::fromUtf8("α [°]"), "Mx' [kNm]", "My' [kNm]"}));
    EXPECT_EQ(rowTexts(t, 1).mid(7), QStringList({"30.0", "3.2321", "1.5981"}));
}

TEST_F(ResultViewTest, PointSupportTableOfChecks)
{
    openWithSupportResults();
    Extremierung *stress = addCheck("Spannung", 221, 100);
    Extremierung *other = addCheck("Anderer", 300, 200);
    APP_Result_Buffer *b = addBuffer(4, 7, stress, 2, 24);
    for (int k = 12; k < 24; ++k) {
        b->values[size_t(k)] = k;           // A: min 12.., max 18..
        b->values[size_t(24 + k)] = -k;     // B
    }
    addBuffer(4, 7, other, 2, 24);
    finishCalculation();
    selectMode(4);
    QTableWidget *t = w->reactionTable;
    ASSERT_EQ(t->rowCount(), 3);

    selectResultType(NachweisType, 100);
    EXPECT_EQ(headers(t), QStringList({"Name", "minFx [kN]", "maxFx [kN]", "minFy [kN]",
                                       "maxFy [kN]", "minMz [kNm]", "maxMz [kNm]"}));
    ASSERT_EQ(t->rowCount(), 2);   // no sum row
    EXPECT_EQ(rowTexts(t, 0), QStringList({"A", "12.0000", "18.0000", "13.0000", "19.0000",
                                           "17.0000", "23.0000"}));
    EXPECT_EQ(rowTexts(t, 1).value(2), QStringLiteral("-18.0000"));
    // B turned: its angle beside the extremes, which stay along the panel's axes.
    meba95_data.pointSupports[1]->alpha = 30.0;
    selectResultType(NachweisType, 200);
    selectResultType(NachweisType, 100);
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(headers(t).value(7), QString::fromUtf8("α [°]"));
    EXPECT_EQ(rowTexts(t, 1).mid(1), QStringList({"-12.0000", "-18.0000", "-13.0000", "-19.0000", "-17.0000",
                                                  "-23.0000", "30.0"}));
    meba95_data.pointSupports[1]->alpha = 0.0;

    // A check of another type: no rows, the header stays.
    selectResultType(NachweisType, 200);
    EXPECT_EQ(t->rowCount(), 0);
    EXPECT_EQ(headers(t).value(1), QStringLiteral("minFx [kN]"));
}

TEST_F(ResultViewTest, DeformationOfACheckSwitchesToTheFirstLoadCase)
{
    openWithSupportResults();
    Extremierung *stress = addCheck("Spannung", 221, 100);
    addBuffer(1, 7, stress, 1, 18);
    finishCalculation();
    selectMode(1);
    selectResultType(NachweisType, 100);
    ASSERT_EQ(w->resultTypeCombo->currentData(TypeRole).toInt(), int(NachweisType));
    ASSERT_EQ(w->loadCaseCombo->currentData(TypeRole).toInt(), int(ExtremierungType));
    w->areaViewDeform.log.calls.clear();
    selectMode(2);
    EXPECT_EQ(w->resultTypeCombo->currentData(TypeRole).toInt(), int(LastfallType));
    EXPECT_EQ(w->loadCaseCombo->currentIndex(), 0);
    EXPECT_EQ(variantPointer(w->loadCaseCombo->currentData(ModelRecordRole)), loadCase);
    EXPECT_GE(w->areaViewDeform.log.count(QStringLiteral("showDeformation")), 1);
    EXPECT_FALSE(w->areaViewDeform.isHidden());
    EXPECT_TRUE(w->areaViewDeform.isEnabled());
    EXPECT_TRUE(w->areaViewContour.isHidden());
    EXPECT_EQ(w->wallItem->viewMode, 2);
    // The status line says why the choice changed, naming the check.
    EXPECT_EQ(w->statusLabel->text(), deformationOfCheckNote(QStringLiteral("Spannung"), w->loadCaseCombo->currentText()));
    EXPECT_FALSE(w->loadCaseCombo->currentText().isEmpty());
    EXPECT_TRUE(w->statusLabel->text().endsWith(QStringLiteral("Lastfall \u201E") +
                                                w->loadCaseCombo->currentText() + QChar(0x201C)));
    if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
        w->resize(1600, 1000);
        w->show();
        QCoreApplication::processEvents();
        w->statusBar()->grab().save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") +
                                    "/status_deformation_of_check.png");
        w->hide();
    }
    EXPECT_TRUE(w->statusLabel->text().contains(QStringLiteral("\u201ESpannung\u201C")));

    // Picking the check while "Verformung" stands: the load case again, and the same words.
    w->statusLabel->clear();
    selectResultType(NachweisType, 100);
    EXPECT_EQ(w->resultTypeCombo->currentData(TypeRole).toInt(), int(LastfallType));
    EXPECT_EQ(w->statusLabel->text(), deformationOfCheckNote(QStringLiteral("Spannung"), w->loadCaseCombo->currentText()));
}

// The deformed shape of the window: the slider shows the exaggeration in force when the shape
// is first drawn, when it is drawn again under the camera of the earlier picture, and after
// "Zoom Einpassen". Largest displacement |(1.2, 1.6)| = 2 mm on a 3 m x 4 m extent (D = 5000 mm):
// f = 0.08 x 5000 / 2 = 200.
TEST_F(ResultViewTest, DeformationSliderShowsTheFactorInForce)
{
    openWithSupportResults();
    Free_APP_Result_Buffers();
    APP_Result_Buffer *area = Create_APP_Result_Buffer(1, 2, 2, 1, 2, 18, 1);
    area->rows[0] = loadCase;
    const double positions[] = {0.0, 0.0, 3.0, 4.0};
    std::copy(positions, positions + 4, area->positions.begin());
    area->values[18] = 1.2;
    area->values[19] = 1.6;
    finishCalculation();
    VtkErgArea &deform = w->areaViewDeform;
    auto expectFactor = [&deform](const char *step) {
        EXPECT_DOUBLE_EQ(deform.sliderRep->GetValue(), 200.0) << step;
        EXPECT_DOUBLE_EQ(deform.warpVector->GetScaleFactor(), 200.0) << step;
    };
    selectMode(2);
    expectFactor("first picture");
    selectMode(1);
    selectMode(2);
    expectFactor("under the earlier camera");
    w->slotFitPage();
    expectFactor("after fitting");
    // A factor the user chose with the slider is kept by fitting as well.
    deform.sliderRep->SetValue(50.0);
    deform.sliderWidget->InvokeEvent(vtkCommand::InteractionEvent);
    w->slotFitPage();
    EXPECT_DOUBLE_EQ(deform.sliderRep->GetValue(), 50.0);
    EXPECT_DOUBLE_EQ(deform.warpVector->GetScaleFactor(), 50.0);
}

// "Verformung" is fitted whenever it is shown anew: first after the calculation, and after the
// "Linien" view while the window changed its size (the camera a fit leaves does not move when
// fitted again).
TEST_F(ResultViewTest, DeformedShapeIsFittedWhenShown)
{
    openProject([] {
        meba95_data.lineSupports << new KOLP_LINESUPPORT(-1000, 1400, 1000, 1400, 1, nullptr);
    });
    addBuffer(1, 2, loadCase, 1, 18);
    addBuffer(3, 2, loadCase, 2, 12);
    finishCalculation();
    w->resize(1600, 1000);
    w->show();
    VtkErgArea &deform = w->areaViewDeform;
    auto expectFitted = [&deform](const char *step) {
        vtkCamera *c = deform.renderer->GetActiveCamera();
        EXPECT_FALSE(deform.fitPending) << step;
        double focal[3], scale = c->GetParallelScale();
        c->GetFocalPoint(focal);
        deform.fitInView();
        double again[3];
        c->GetFocalPoint(again);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(again[k], focal[k], 1e-6) << step;
        EXPECT_NEAR(c->GetParallelScale(), scale, 1e-6) << step;
    };
    selectMode(2);
    ASSERT_TRUE(deform.isVisible());
    expectFitted("first shown");
    selectMode(7);
    EXPECT_TRUE(deform.isHidden());
    w->resize(1100, 900);
    selectMode(2);
    expectFitted("after the lines");
    w->hide();
}

TEST_F(ResultViewTest, ContoursWithoutAndWithCutLines)
{
    openWithSupportResults();
    finishCalculation();
    w->VsplitterViewPlot->resize(400, 600);
    selectMode(1);
    EXPECT_TRUE(w->view->isHidden());
    EXPECT_FALSE(w->areaViewContour.isHidden());
    EXPECT_TRUE(w->cutLineTable->isHidden());
    EXPECT_TRUE(w->cutLineView.isHidden());
    QList<int> sizes = w->VsplitterViewPlot->sizes();
    EXPECT_GT(sizes[1], 0);
    EXPECT_EQ(sizes[0] + sizes[2] + sizes[3] + sizes[4], 0);
    EXPECT_EQ(w->areaViewContour.log.count(QStringLiteral("showResult")), 1);
    EXPECT_EQ(w->areaViewContour.log.count(QStringLiteral("fitInView")), 1);
    EXPECT_TRUE(w->contourCameraPlaced);

    // The first cut line (given without dialog) shows the table and the diagram.
    auto *c = new KOLP_CUTLINE(1);
    c->points << QPointF(-100, 0) << QPointF(100, 0);
    selectMode(0);
    w->addCutLine(c);
    selectMode(1);
    EXPECT_FALSE(w->cutLineTable->isHidden());
    EXPECT_FALSE(w->cutLineView.isHidden());
    EXPECT_EQ(w->cutLineView.cutLine, c);
    EXPECT_GE(w->cutLineView.log.count(QStringLiteral("setCutLine")), 1);
    EXPECT_FALSE(c->valueCaption.isNull());
}

TEST_F(ResultViewTest, HandMadePaneSizesSurviveUnlessTooSmall)
{
    openWithSupportResults();
    meba95_data.cutLines << new KOLP_CUTLINE(1);
    w->addCutLineTableRow(w->cutLineTable, QStringLiteral("Schnitt 1"));
    finishCalculation();
    w->VsplitterViewPlot->resize(400, 600);
    selectMode(1);
    ORVOSplitter *s = w->VsplitterViewPlot;
    // The first showing gives the result view twice the room of the diagram pane.
    QList<int> sizes = s->sizes();
    EXPECT_NEAR(double(sizes[1]) / sizes[3], 2.0, 0.1) << sizes[1] << " " << sizes[3];

    const QList<int> handMade = {0, 350, 0, 240, 0};
    s->setSizes(handMade);
    const QList<int> before = s->sizes();
    w->setCobViewMode();
    EXPECT_EQ(s->sizes(), before);

    struct Case {
        QList<int> sizes;
    };
    // A pane pushed shut by hand: the diagram pane, or the result view.
    for (const Case &k : {Case{{0, 590, 0, 0, 0}}, Case{{0, 0, 0, 590, 0}}}) {
        s->setSizes(k.sizes);
        w->setCobViewMode();
        sizes = s->sizes();
        EXPECT_NEAR(double(sizes[1]) / sizes[3], 2.0, 0.1) << k.sizes[1] << " " << k.sizes[3] << ": " << sizes[1] << " " << sizes[3];
    }
}

TEST_F(ResultViewTest, LinesWithoutElementsOnlyFreezeTheItems)
{
    openWithSupportResults();
    finishCalculation();
    const QList<int> before = w->VsplitterViewPlot->sizes();
    selectMode(7);
    QGraphicsItem *support = sceneItemOf(w->pointSupportGroup->child(0));
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(int(support->flags()), int(QGraphicsItem::ItemIsSelectable));
    EXPECT_TRUE(w->lineView.isHidden());
    EXPECT_TRUE(w->lineResultList->isHidden());
    EXPECT_EQ(w->VsplitterViewPlot->sizes(), before);
    EXPECT_EQ(w->wallItem->viewMode, 7);

    // Back in "System" the items can be moved again.
    selectMode(0);
    EXPECT_TRUE(support->flags() & QGraphicsItem::ItemIsMovable);
}

TEST_F(ResultViewTest, LinesWithALineSupportDrawItsDiagram)
{
    openProject([] {
        meba95_data.lineSupports << new KOLP_LINESUPPORT(-1000, 1400, 1000, 1400, 1, nullptr);
        setDosName(meba95_data.lineSupports[0]->name, KOLP_NAME_SIZE, QStringLiteral("Lager"));
    });
    addBuffer(3, 2, loadCase, 2, 12);
    finishCalculation();
    w->VsplitterViewPlot->resize(400, 600);
    w->viewPlotSizes = {5, 0, 0, 100, 0};
    selectMode(7);
    EXPECT_FALSE(w->lineView.isHidden());
    EXPECT_FALSE(w->lineResultList->isHidden());
    EXPECT_FALSE(w->view->isHidden());
    const QStringList calls = w->lineView.log.calls.filter(QStringLiteral("showLineSupportDiagram"));
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_TRUE(calls.last().startsWith(QStringLiteral("showLineSupportDiagram(3,")));
    EXPECT_TRUE(calls.last().contains(QStringLiteral("Lager")));
    // The quantities of the line-support family: the first one is drawn.
    const int code = w->resultQuantityCombo->currentData(Qt::UserRole).toInt();
    EXPECT_TRUE(calls.last().startsWith(QStringLiteral("showLineSupportDiagram(3,%1,").arg(code)));
    EXPECT_EQ(w->elementListEntryType(-1), int(LineSupportItemType));
    EXPECT_EQ(w->elementListEntryType(0), int(LineSupportItemType));
    EXPECT_EQ(w->elementListEntryType(5), 0);
    // The view pane was too small: the editor view gets twice the diagram's room.
    const QList<int> sizes = w->VsplitterViewPlot->sizes();
    EXPECT_NEAR(double(sizes[0]) / sizes[3], 2.0, 0.1);

    // Hand-made sizes with room for the editor view stay.
    w->viewPlotSizes = {300, 0, 0, 300, 0};
    w->VsplitterViewPlot->setSizes({300, 0, 0, 300, 0});
    const QList<int> before = w->VsplitterViewPlot->sizes();
    w->setCobViewMode();
    EXPECT_EQ(w->VsplitterViewPlot->sizes(), before);
}

TEST_F(ResultViewTest, ValuesOfTheCombos)
{
    openWithSupportResults();
    Extremierung *stress = addCheck("Spannung", 221, 100);
    addBuffer(1, 7, stress, 1, 18);
    finishCalculation();
    selectMode(1);
    int type = 7, sub = 7, value = 7;
    w->get_values_from_CobViewMode(nullptr, nullptr, nullptr, nullptr);
    w->get_values_from_CobViewMode(nullptr, &type, &sub, &value);
    EXPECT_EQ(type, int(LastfallType));
    EXPECT_EQ(sub, -1);
    EXPECT_EQ(value, w->resultQuantityCombo->currentData(Qt::UserRole).toInt());
    selectResultType(NachweisType, 100);
    w->get_values_from_CobViewMode(nullptr, &type, &sub, nullptr);
    EXPECT_EQ(type, int(NachweisType));
    EXPECT_EQ(sub, int(ExtremierungType));
}

// At its default size on a 1600 x 1000 screen (960 x 600) the window shows every toolbar whole
// after a calculation (no "»" of a folded toolbar) and the result combos at their full width, so
// that the list of "Modus" shows "Verformung" uncut.
TEST_F(ResultViewTest, ToolbarsFitTheDefaultWindowAfterACalculation)
{
    openWithSupportResults();
    finishCalculation();
    w->resize(960, 600);
    w->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->ergToolBar->isVisible());
    for (QToolBar *bar : w->findChildren<QToolBar *>()) {
        if (!bar->isVisible())
            continue;
        for (QWidget *child : bar->findChildren<QWidget *>()) {
            if (child->inherits("QToolBarExtension")) {
                EXPECT_FALSE(child->isVisible()) << bar->windowTitle().toStdString();
            }
        }
    }
    for (QComboBox *c : {w->modeCombo, w->resultTypeCombo, w->loadCaseCombo, w->resultQuantityCombo}) {
        EXPECT_TRUE(c->isVisible()) << c->toolTip().toStdString();
        EXPECT_GE(c->width(), c->sizeHint().width()) << c->toolTip().toStdString();
    }
    const int verformung = w->modeCombo->findData(2);
    ASSERT_GE(verformung, 0);
    EXPECT_EQ(w->modeCombo->itemText(verformung), QStringLiteral("Verformung"));
    // The open list of "Modus" gives the row room for its picture and its whole text.
    w->modeCombo->showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView *list = w->modeCombo->view();
    const QModelIndex row = w->modeCombo->model()->index(verformung, 0);
    const int needed = list->fontMetrics().horizontalAdvance(QStringLiteral("Verformung")) +
                       list->iconSize().width();
    EXPECT_GE(list->viewport()->width(), needed);
    EXPECT_GE(list->visualRect(row).width(), needed);
    // Each row as wide as its entry asks (the list draws its rows as menu entries, with room for
    // a check mark and margins beside picture and text); narrower, the text is cut to "Ver…ung".
    for (int i = 0; i < w->modeCombo->count(); ++i) {
        const QModelIndex entry = w->modeCombo->model()->index(i, 0);
        EXPECT_GE(list->visualRect(entry).width(), list->sizeHintForIndex(entry).width())
            << w->modeCombo->itemText(i).toStdString();
    }
    keepPicture(list->window()->grab(), "modus_list.png");
    w->modeCombo->hidePopup();
    QCoreApplication::processEvents();
    keepPicture(w->grab(), "mainwindow_960.png");
    // The window goes with the fixture: its popup's and its own activation changes are delivered
    // while both still exist, not in the next test's event loop.
    w->hide();
    QCoreApplication::processEvents();
}

TEST_F(ResultViewTest, VisibleSceneRectFollowsTheViewport)
{
    openProject();
    GraphicsView *v = w->view;
    v->resize(400, 300);
    v->resetTransform();
    v->centerOn(0, 0);
    const QRectF r = visibleSceneRect(v);
    EXPECT_NEAR(r.width(), v->viewport()->width(), 1.0);
    EXPECT_NEAR(r.height(), v->viewport()->height(), 1.0);
    EXPECT_TRUE(visibleSceneRect(nullptr).isNull());
}

// A deflection check that is not made (the wall's check points give no span, the check asks for
// no deflection) offers none of its quantities, so that no picture of zeros shows, and the
// status line gives the reason while its results are chosen; another source takes it away.
TEST_F(ResultViewTest, DeflectionCheckNotMadeShowsItsReasonAndNoZeros)
{
    openWithSupportResults();
    meba95_data.wall.verfNchw = 1;
    Extremierung *deflection = addCheck("Holz: Durchbiegung", 222, 100);
    addBuffer(1, 7, deflection, 1, 53);
    finishCalculation();
    w->resize(1100, 700);
    w->show();
    selectMode(1);
    selectResultType(NachweisType, 100);
    ASSERT_EQ(w->loadCaseCombo->currentData(TypeRole).toInt(), int(ExtremierungType));
    QStringList offered;
    for (int i = 0; i < w->resultQuantityCombo->count(); ++i)
        offered << w->resultQuantityCombo->itemText(i);
    for (const QString &text : offered)
        EXPECT_FALSE(text.startsWith(QLatin1Char('w')) || text.startsWith(QLatin1Char('U'))) << text.toStdString();
    const QString reason = QString::fromUtf8("Verformung Scheibe: nicht geführt: keine Stützweite "
                                             "(Nachweiseinstellungen > Verformungsnachweis > Nachweispunkte Scheibe)");
    EXPECT_EQ(w->statusLabel->text(), reason);
    // The whole reason stands on the screen, broken into lines inside the window.
    QCoreApplication::processEvents();
    const QRect label(w->statusLabel->mapTo(w.get(), QPoint(0, 0)), w->statusLabel->size());
    EXPECT_TRUE(w->rect().contains(label));
    const QRect text = w->statusLabel->fontMetrics().boundingRect(QRect(0, 0, label.width(), 1000),
                                                                  Qt::TextWordWrap, reason);
    EXPECT_LE(text.height(), label.height());
    EXPECT_LE(text.width(), label.width());
    keepPicture(w->grab(), "deflectionnotmade.png");

    selectResultType(LastfallType);
    EXPECT_NE(w->statusLabel->text(), reason);
}

