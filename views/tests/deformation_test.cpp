// The deformed shape: the automatic exaggeration against hand values, the displacement vectors
// by calculation mode, the drawn displacement, the slider and the cases without results.
#include "views/tests/viewfixture.h"

#include <vtkCommand.h>
#include <vtkDoubleArray.h>
#include <vtkPointData.h>
#include <vtkSliderRepresentation2D.h>
#include <vtkSliderWidget.h>
#include <vtkTextActor.h>
#include <vtkUnstructuredGrid.h>
#include <vtkWarpVector.h>

namespace {

class Deformation : public ViewTest {
protected:
    VtkErgArea view;
    void SetUp() override
    {
        ViewTest::SetUp();
        view.feNet = &kolp;
        // A 3 m x 4 m panel: corners (0, 0) and (3000, 4000) mm.
        addNode(0, 0);
        addNode(3000, 0);
        addNode(3000, 4000);
        addNode(0, 4000);
        addElement(1, 2, 3);
        addElement(1, 3, 4);
    }
    std::vector<double> vectorOf(int i)
    {
        double v[3];
        view.deformVectors->GetTuple(i, v);
        return {v[0], v[1], v[2]};
    }
};

} // namespace

TEST_F(Deformation, AutomaticExaggerationOfAnInPlaneDisplacement)
{
    // Largest in-plane displacement |(1.2, 1.6)| = 2.0; D = 5000: f = 0.08 x 5000 / 2 = 200.
    APP_Result_Buffer *b =
        areaBuffer(2, 18, {{0.3, 0.4, 9}, {1.2, -1.6, 0}, {0, 0, 0}, {-1, 0.5, 0}});
    EXPECT_DOUBLE_EQ(deformationScale(b, 0), 200.0);
    view.showDeformation(&loadCase, 1, 6, true);
    EXPECT_DOUBLE_EQ(view.sliderRep->GetMinimumValue(), -2000.0);
    EXPECT_DOUBLE_EQ(view.sliderRep->GetMaximumValue(), 2000.0);
    EXPECT_DOUBLE_EQ(view.sliderRep->GetValue(), 200.0);
    EXPECT_STREQ(view.sliderRep->GetTitleText(), "\u00dcberh\u00f6hung");
    // The line below the legend states the largest displacement and the exaggeration as a
    // factor, clear of the drawing: no label at the slider's knob lies across the shape.
    EXPECT_FALSE(view.sliderRep->GetShowSliderLabel());
    EXPECT_EQ(QString::fromUtf8(view.displacementLabel->GetInput()),
              QString::fromUtf8("max |u| = 2.000 mm   Überhöhung 200-fach"));
    EXPECT_TRUE(view.renderer->HasViewProp(view.displacementLabel));
    EXPECT_DOUBLE_EQ(view.warpVector->GetScaleFactor(), 200.0);
    // The slider value is the exaggeration, and the line follows it.
    view.sliderRep->SetValue(-50);
    view.sliderWidget->InvokeEvent(vtkCommand::InteractionEvent);
    EXPECT_DOUBLE_EQ(view.warpVector->GetScaleFactor(), -50.0);
    EXPECT_EQ(QString::fromUtf8(view.displacementLabel->GetInput()),
              QString::fromUtf8("max |u| = 2.000 mm   Überhöhung -50-fach"));
    EXPECT_EQ(exaggerationText(1234.5678), QString::fromUtf8("Überhöhung 1235-fach"));
}

TEST_F(Deformation, LargestMagnitudeByModeAndFamily)
{
    // Plate: deflections -4 and -1 give M = 4: f = 0.08 x 5000 / 4 = 100.
    calc_mode = CALC_PLATTE;
    APP_Result_Buffer *plate = areaBuffer(2, 18, {{5, 5, -4}, {0, 0, -1}, {}, {}});
    EXPECT_DOUBLE_EQ(deformationScale(plate, 0), 100.0);
    EXPECT_DOUBLE_EQ(largestDisplacement(plate, 0), 4.0);
    EXPECT_EQ(displacementText(4.0), QStringLiteral("max |uz| = 4.000 mm"));
    // Folded plate: |(2, 4, 4)| = 6.
    calc_mode = CALC_FALTWERK;
    APP_Result_Buffer *folded = areaBuffer(2, 18, {{2, 4, 4}, {}, {}, {0, 0, 5}});
    EXPECT_DOUBLE_EQ(deformationScale(folded, 0), 0.08 * 5000 / 6);
    // A check envelope (family 7) reads components 16 to 18.
    calc_mode = CALC_SCHEIBE;
    std::vector<std::vector<double>> rows(4, std::vector<double>(36, 0.0));
    rows[2][0] = 100;  // not a displacement of the envelope
    rows[2][16] = 3;
    rows[2][17] = 4;
    APP_Result_Buffer *envelope = areaBuffer(108, 36, rows);
    EXPECT_DOUBLE_EQ(deformationScale(envelope, 0), 0.08 * 5000 / 5);
    // No displacement, another family, no buffer: true scale.
    APP_Result_Buffer *still = areaBuffer(2, 18, {{}, {}, {}, {}});
    EXPECT_EQ(deformationScale(still, 0), 1.0);
    APP_Result_Buffer *collective = areaBuffer(11, 18, {{1, 1, 1}, {}, {}, {}});
    EXPECT_EQ(deformationScale(collective, 0), 1.0);
    EXPECT_EQ(deformationScale(nullptr, 0), 1.0);
    EXPECT_EQ(deformationScale(plate, 5), 1.0);  // item out of range: nothing read
}

TEST_F(Deformation, InPlaneVectorAndDrawnDisplacement)
{
    // Node 2 moves by (1, 2) [model, y downward]: vector (1, -2, 0), drawn moved by (f, -2f),
    // in the direction of its displacement.
    areaBuffer(2, 18, {{0, 0}, {1, 2}, {0, 0}, {0.5, 0}});
    const double f = 0.08 * 5000 / std::sqrt(5.0);
    view.makeAppResultFemNetzDeformPtr(&loadCase, 1);
    EXPECT_EQ(vectorOf(1), (std::vector<double>{1, -2, 0}));
    EXPECT_EQ(view.deformVectors->GetName(), std::string("warpDefDelta"));
    EXPECT_EQ(outputPoint(view.grid, 2), (std::vector<double>{3000, -4000, 0}));  // exact points
    const std::vector<double> p = outputPoint(view.warpVector->GetOutput(), 1);
    EXPECT_NEAR(p[0], 3000 + f, 1e-3);
    EXPECT_NEAR(p[1], 0 - 2 * f, 1e-3);
    EXPECT_NEAR(p[2], 0, 1e-9);
}

TEST_F(Deformation, FoldedPlateVectorsGetTheirDeflectionInTheDisplay)
{
    calc_mode = CALC_FALTWERK;
    areaBuffer(2, 18, {{1, 2, 3}, {}, {}, {}});
    view.makeAppResultFemNetzDeformPtr(&loadCase, 1);
    EXPECT_EQ(vectorOf(0), (std::vector<double>{1, -2, 0}));
    view.showDeformation(&loadCase, 1, 2, true);
    EXPECT_EQ(vectorOf(0), (std::vector<double>{1, -2, 3}));
    calc_mode = CALC_PLATTE;
    view.showDeformation(&loadCase, 1, 2, true);
    EXPECT_EQ(vectorOf(0), (std::vector<double>{0, 0, 3}));
}

TEST_F(Deformation, WithoutLoadCaseResultsThereAreNoVectors)
{
    meba95_data.calc_state = 0x04;
    areaBuffer(2, 18, {{1, 2, 3}, {}, {}, {}});
    view.makeAppResultFemNetzDeformPtr(&loadCase, 1);
    EXPECT_EQ(view.deformVectors->GetNumberOfTuples(), 0);
    EXPECT_EQ(view.grid->GetPointData()->GetVectors(), nullptr);
    view.showDeformation(&loadCase, 1, 0, true);
    // The net is drawn undeformed.
    EXPECT_EQ(outputPoint(view.warpVector->GetOutput(), 1)[0], 3000.0);
    // And the deformation grid is built only when asked once the net has been read.
    vtkUnstructuredGrid *built = view.grid;
    view.makeAppResultFemNetzDeformPtr(&loadCase);
    EXPECT_EQ(view.grid.GetPointer(), built);
}

TEST_F(Deformation, NoBufferGivesTheNetAtTrueScale)
{
    view.showDeformation(&loadCase, 1, 0, true);
    EXPECT_FALSE(view.renderer->HasViewProp(view.displacementLabel));
    EXPECT_EQ(view.warpVector->GetScaleFactor(), 1.0);
    EXPECT_EQ(view.grid->GetNumberOfCells(), 2);
    EXPECT_EQ(view.lastObject, nullptr);  // the deformation display does not record its result
}

// The main window fits a new shape and keeps the user's camera for another colour of the same
// shape: the view tells which it drew.
TEST_F(Deformation, ANewShapeIsToldApart)
{
    areaBuffer(2, 18, {{0.3, 0.4, 9}, {1.2, -1.6, 0}, {0, 0, 0}, {-1, 0.5, 0}});
    view.showDeformation(&loadCase, 1, 6, true);
    EXPECT_TRUE(view.shapeChanged);
    view.showDeformation(&loadCase, 1, 7, true);  // another component: the same shape
    EXPECT_FALSE(view.shapeChanged);
    int otherCase = 0;  // another result object: no buffer, the net at true scale
    view.showDeformation(&otherCase, 1, 6, true);
    EXPECT_TRUE(view.shapeChanged);
    view.showDeformation(&loadCase, 1, 6, true);
    EXPECT_TRUE(view.shapeChanged);
}
