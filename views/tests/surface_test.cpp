// The net and the result surface of the area view, read from the pipeline objects: display
// points, scalars of every node, the lift and its exaggeration, the legend and the slider, the
// result kind and check type of the read-out, and the plain net without results.
#include "model/kolptreeitem.h"
#include "model/resultcaptions.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "views/mouseinteractorstylepp.h"
#include "views/tests/viewfixture.h"

#include <QFile>
#include <QFileInfo>

#include <vtkCommand.h>
#include <vtkDataSetMapper.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkScalarBarActor.h>
#include <vtkSliderRepresentation2D.h>
#include <vtkSliderWidget.h>
#include <vtkTextProperty.h>
#include <vtkUnstructuredGrid.h>
#include <vtkWarpScalar.h>

#include <cmath>

namespace {

class Surface : public ViewTest {
protected:
    VtkErgArea view;
    void SetUp() override
    {
        ViewTest::SetUp();
        view.feNet = &kolp;
    }
    // Heights of the surface after moving the slider to v (as the slider widget reports it).
    std::vector<double> heightsAt(double v)
    {
        view.sliderRep->SetValue(v);
        view.sliderWidget->InvokeEvent(vtkCommand::InteractionEvent);
        std::vector<double> z;
        for (int i = 0; i < view.warpScalar->GetOutput()->GetNumberOfPoints(); ++i)
            z.push_back(outputPoint(view.warpScalar->GetOutput(), i)[2]);
        return z;
    }
    MouseInteractorStylePP *style()
    {
        return MouseInteractorStylePP::SafeDownCast(
            view.renderWindow->GetInteractor()->GetInteractorStyle());
    }
};

} // namespace

TEST_F(Surface, NetPointsAreCutToWholeMillimetresWithYUpward)
{
    addNode(120.9, 56.8);
    addNode(-120.9, -56.8);
    addNode(300, 0);
    addElement(1, 2, 3);
    view.makeFemNetz(1);
    EXPECT_EQ(outputPoint(view.grid, 0), (std::vector<double>{120, -56, 0}));
    EXPECT_EQ(outputPoint(view.grid, 1), (std::vector<double>{-120, 56, 0}));
    ASSERT_EQ(view.grid->GetNumberOfCells(), 1);
    EXPECT_EQ(view.grid->GetCellType(0), 5);  // triangle
}

TEST_F(Surface, NetIsRebuiltOnlyWhenAskedOrBeforeTheNetIsRead)
{
    squareNet();
    meba95_data.calc_state = 0x04;
    view.makeFemNetz(1);
    vtkUnstructuredGrid *built = view.grid;
    view.makeFemNetz(0);
    EXPECT_EQ(view.grid.GetPointer(), built);
    view.makeFemNetz(1);
    EXPECT_NE(view.grid.GetPointer(), built);
    EXPECT_EQ(view.grid->GetNumberOfCells(), 2);
    meba95_data.calc_state = 0;
    built = view.grid;
    view.makeFemNetz(0);
    EXPECT_NE(view.grid.GetPointer(), built);
}

TEST_F(Surface, LiftFollowsTheValueRangeAndTheSlider)
{
    squareNet();
    areaBuffer(2, 18, column(6, 18, {-2, 6, 0, 2, 4}));
    view.showResult(&loadCase, 1, 6, true);
    // Range 8: z = 50 / 8 x value, flat at first.
    EXPECT_EQ(view.warpScalar->GetScaleFactor(), -1.0);
    EXPECT_EQ(heightsAt(0), (std::vector<double>{0, 0, 0, 0, 0}));
    EXPECT_EQ(heightsAt(-1), (std::vector<double>{-12.5, 37.5, 0, 12.5, 25}));
    EXPECT_EQ(view.warpScalar->GetScaleFactor(), 0.0);  // -1 - v
    EXPECT_EQ(heightsAt(-2), (std::vector<double>{-25, 75, 0, 25, 50}));
    EXPECT_EQ(view.warpScalar->GetScaleFactor(), 1.0);
}

TEST_F(Surface, EqualValuesAreLiftedWithUnitRange)
{
    squareNet();
    areaBuffer(2, 18, column(6, 18, {3, 3, 3, 3, 3}));
    view.showResult(&loadCase, 1, 6, true);
    EXPECT_EQ(heightsAt(-1), (std::vector<double>{150, 150, 150, 150, 150}));
}

TEST_F(Surface, EveryNodeTakesItsScalarFromItsRow)
{
    squareNet();
    // The fifth node lies in no element; its value still counts (and sets the maximum).
    areaBuffer(2, 18, column(7, 18, {1.5, -0.5, 2, 0.25, 9}));
    view.showResult(&loadCase, 1, 7, true);
    vtkDataArray *s = view.grid->GetPointData()->GetScalars();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetNumberOfTuples(), 5);
    const double expected[] = {1.5, -0.5, 2, 0.25, 9};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s->GetTuple1(i), expected[i]);
    double min = 7, max = 7;
    view.writeScreenPng(nullptr, &min, &max);
    EXPECT_EQ(min, -0.5);
    EXPECT_EQ(max, 9.0);
    EXPECT_EQ(view.lastObject, &loadCase);
    EXPECT_EQ(view.lastId, 1);
    EXPECT_EQ(view.lastComponent, 7);
}

TEST_F(Surface, LegendLookupTableAndSlider)
{
    squareNet();
    areaBuffer(2, 18, column(6, 18, {-2, 6, 0, 2, 4}));
    view.caption = resultUnitCaption(true);
    view.showResult(&loadCase, 1, 6, true);
    EXPECT_EQ(QString::fromUtf8(view.scalarBar->GetTitle()), resultUnitCaption(true));
    EXPECT_EQ(view.scalarBar->GetNumberOfLabels(), 8);
    EXPECT_TRUE(view.scalarBar->GetUnconstrainedFontSize());
    EXPECT_TRUE(view.scalarBar->GetDrawTickLabels());
    EXPECT_EQ(view.scalarBar->GetVerticalTitleSeparation(), 20);
    auto *lut = vtkLookupTable::SafeDownCast(view.mapper->GetLookupTable());
    ASSERT_NE(lut, nullptr);
    EXPECT_EQ(view.scalarBar->GetLookupTable(), lut);
    EXPECT_EQ(lut->GetTableRange()[0], -2.0);
    EXPECT_EQ(lut->GetTableRange()[1], 6.0);
    // Red at the highest value, blue at the lowest, as on paper.
    expectRedHighBlueLow(lut, -2.0, 6.0);
    EXPECT_EQ(view.mapper->GetScalarRange()[0], -2.0);
    EXPECT_EQ(view.mapper->GetScalarRange()[1], 6.0);
    EXPECT_EQ(view.sliderRep->GetMinimumValue(), -100.0);
    EXPECT_EQ(view.sliderRep->GetMaximumValue(), 100.0);
    EXPECT_EQ(view.sliderRep->GetValue(), 0.0);
    EXPECT_STREQ(view.sliderRep->GetTitleText(), "\u00dcberh\u00f6hung");
    // The relief's slider shows no bare number: its "0" meant nothing to a reader.
    EXPECT_FALSE(view.sliderRep->GetShowSliderLabel());
    EXPECT_TRUE(view.sliderWidget->GetEnabled());
    EXPECT_TRUE(view.renderer->HasViewProp(view.scalarBar));
    EXPECT_TRUE(view.renderer->HasViewProp(view.actor));
}

TEST_F(Surface, LegendTitleFontIsAFileThatExists)
{
    // The member keeps the Windows font's name; VTK gets that file when it exists, else DejaVu.
    EXPECT_TRUE(view.fontTahoma.endsWith(QStringLiteral("tahoma.ttf")));
    EXPECT_EQ(view.fontTahoma, view.fontDir + QStringLiteral("tahoma.ttf"));
    squareNet();
    areaBuffer(2, 18, column(6, 18, {1, 2, 3, 4, 5}));
    view.showResult(&loadCase, 1, 6, true);
    vtkTextProperty *title = view.scalarBar->GetTitleTextProperty();
    if (QFileInfo::exists(view.fontTahoma)) {
        EXPECT_EQ(QFile::decodeName(title->GetFontFile()), view.fontTahoma);
    } else if (QFileInfo::exists(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))) {
        ASSERT_NE(title->GetFontFile(), nullptr);
        EXPECT_EQ(title->GetFontFamily(), VTK_FONT_FILE);
        EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(title->GetFontFile())));
        EXPECT_TRUE(QString::fromLocal8Bit(title->GetFontFile()).endsWith("DejaVuSans.ttf"));
    }
}

TEST_F(Surface, ResultKindAndCheckTypeByLayoutFamily)
{
    squareNet();
    // A check without check data has the check type 0.
    Nachweis check{};
    Extremierung envelope{};
    envelope.owner = &check;
    const struct {
        int ltype;
        void *owner;
        int kind, checkType;
    } cases[] = {{2, &loadCase, LastfallType, -1},
                 {107, &envelope, NachweisType, 0},
                 {15, &check, NachweisType, 0},
                 {11, &loadCase, -1, -1}};
    for (const auto &c : cases) {
        APP_Result_Buffer *b = areaBuffer(c.ltype, 18, column(6, 18, {1, 2, 3, 4, 5}));
        b->rows[0] = c.owner;
        view.showResult(c.owner, 1, 6, true);
        ASSERT_NE(style(), nullptr);
        EXPECT_EQ(style()->resultBuffer, b) << c.ltype;
        EXPECT_EQ(style()->resultKind, c.kind) << c.ltype;
        EXPECT_EQ(style()->checkType, c.checkType) << c.ltype;
        EXPECT_EQ(style()->component, 6);
        EXPECT_EQ(style()->view, &view);
        EXPECT_EQ(view.layoutFamily, Get_Result_LType(c.ltype));
        Free_APP_Result_Buffer(b);
    }
}

TEST_F(Surface, WithoutBufferThePlainNetIsShown)
{
    squareNet();
    view.showResult(&loadCase, 1, 6, true);
    EXPECT_EQ(view.grid->GetNumberOfCells(), 2);
    EXPECT_EQ(view.grid->GetPointData()->GetScalars(), nullptr);
    EXPECT_FALSE(view.mapper->GetScalarVisibility());
    EXPECT_FALSE(view.renderer->HasViewProp(view.scalarBar));
    double min = 7, max = 7;
    view.writeScreenPng(nullptr, &min, &max);
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(max, 0.0);
    EXPECT_EQ(heightsAt(-1), (std::vector<double>{0, 0, 0, 0, 0}));
}

TEST_F(Surface, ShortOrNarrowBuffersReadAsNoValue)
{
    squareNet();
    // Three rows for five nodes: the last two get no colour (NaN) and no lift.
    areaBuffer(2, 18, column(6, 18, {-1, 1, 3}));
    view.showResult(&loadCase, 1, 6, true);
    vtkDataArray *s = view.grid->GetPointData()->GetScalars();
    EXPECT_EQ(s->GetTuple1(2), 3.0);
    EXPECT_TRUE(std::isnan(s->GetTuple1(3)));
    EXPECT_TRUE(std::isnan(s->GetTuple1(4)));
    double min = 0, max = 0;
    view.writeScreenPng(nullptr, &min, &max);
    EXPECT_EQ(min, -1.0);
    EXPECT_EQ(max, 3.0);
    EXPECT_EQ(heightsAt(-1), (std::vector<double>{-12.5, 12.5, 37.5, 0, 0}));
    // A component beyond the row width: nothing coloured, nothing lifted.
    view.showResult(&loadCase, 1, 18, true);
    s = view.grid->GetPointData()->GetScalars();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(std::isnan(s->GetTuple1(i)));
    EXPECT_EQ(heightsAt(-1), (std::vector<double>{0, 0, 0, 0, 0}));
}

TEST_F(Surface, EmptyNetAndMissingContainerShowNothing)
{
    areaBuffer(2, 18, column(6, 18, {1, 2}));
    view.showResult(&loadCase, 1, 6, true);
    EXPECT_EQ(view.grid->GetNumberOfPoints(), 0);
    view.feNet = nullptr;
    view.showResult(&loadCase, 1, 6, true);
    EXPECT_EQ(view.grid->GetNumberOfCells(), 0);
    // Without force and object only the net is rebuilt.
    view.showResult(nullptr, 1, 6, false);
    EXPECT_EQ(view.lastObject, &loadCase);
}

// The legend's labels whole, as printf makes them with the bar's form: VTK's own form cut
// -102.3 to "-102." and -119 to "-119.".
TEST_F(Surface, LegendLabelsAreWhole)
{
    squareNet();
    areaBuffer(2, 18, column(6, 18, {-119, 6, 0, 2, 4}));
    view.showResult(&loadCase, 1, 6, true);
    const struct {
        double value;
        const char *label;
    } cases[] = {{-102.3, "-102.3"}, {-119.0, "-119"}, {1234.5, "1234.5"}, {0.0125, "0.0125"}, {0.0, "0"}};
    for (const auto &c : cases) {
        char label[64];
        std::snprintf(label, sizeof label, view.scalarBar->GetLabelFormat(), c.value);
        EXPECT_STREQ(label, c.label) << c.value;
    }
}

// The caption of the rated places as the view writes it below the contours: the head on its
// own line, then the places, a line broken after a place before it passes 90 characters.
TEST(RatedRegionsLines, HeadThenPlacesBrokenAfterAPlace)
{
    const std::string head = "Im Abstand bewertet (Kreis r = 150 mm um die Stelle): ";
    const std::string corner = "Ecke von \231ffnung \"\231ffnung 1\" (4 Stellen)";
    EXPECT_EQ(ratedRegionsLines(head + corner).toStdString(),
              "Im Abstand bewertet (Kreis r = 150 mm um die Stelle):\nEcke von \u00d6ffnung \"\u00d6ffnung 1\" (4 Stellen)");
    // three places of 37 characters: two fit a line (76), the third goes to the next
    auto place = [](int k) { return "Punktlager \"P" + std::to_string(k) + "\" bei x = 0 mm, y = 0 mm"; };
    const QString lines = ratedRegionsLines(head + place(1) + "; " + place(2) + "; " + place(3));
    EXPECT_EQ(lines.toStdString(), "Im Abstand bewertet (Kreis r = 150 mm um die Stelle):\n" + place(1) + "; " +
                                       place(2) + ";\n" + place(3));
    EXPECT_EQ(ratedRegionsLines("").toStdString(), "");
}
