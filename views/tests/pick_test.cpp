// Picking in the area view: the read-out texts, a click on a shown surface, click counting and
// the right button.
#include "views/mouseinteractorstylepp.h"
#include "views/tests/viewfixture.h"

#include <QLabel>

#include <vtkCamera.h>
#include <vtkDoubleArray.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

namespace {

class Pick : public ViewTest {
protected:
    VtkErgArea view;
    QLabel label;
    void SetUp() override
    {
        ViewTest::SetUp();
        view.feNet = &kolp;
        view.set_lbl_message(&label);
        // A fan of four triangles around node 7 at (150, 80) mm; nodes 1 and 2 lie in no element.
        addNode(120, 60);
        addNode(180, 100);
        addNode(100, 30);    // 3: upper left (model y downward)
        addNode(200, 30);    // 4: upper right
        addNode(200, 130);   // 5: lower right
        addNode(100, 130);   // 6: lower left
        addNode(150, 80);    // 7: centre
        addElement(3, 4, 7);  // 1: above the centre (on screen and in the model, y downward)
        addElement(4, 5, 7);  // 2: right
        addElement(5, 6, 7);  // 3: below
        addElement(6, 3, 7);  // 4: left
        std::vector<double> nxx(7, 0.5);
        nxx[6] = 1.25;
        areaBuffer(2, 18, column(6, 18, nxx));
        view.showResult(&loadCase, 1, 6, true);
        showAt(view, 800, 600);
        view.renderer->ResetCamera();
        view.renderWindow->Render();
    }
    // Display position (pixels, y upward) of a model point.
    std::pair<int, int> display(double x, double y)
    {
        view.renderer->SetWorldPoint(x, -y, 0, 1);
        view.renderer->WorldToDisplay();
        const double *d = view.renderer->GetDisplayPoint();
        return {int(std::lround(d[0])), int(std::lround(d[1]))};
    }
    MouseInteractorStylePP *style()
    {
        return MouseInteractorStylePP::SafeDownCast(
            view.renderWindow->GetInteractor()->GetInteractorStyle());
    }
    void click(int x, int y)
    {
        vtkRenderWindowInteractor *i = view.renderWindow->GetInteractor();
        i->SetEventInformation(x, y);
        i->InvokeEvent(vtkCommand::LeftButtonPressEvent);
        i->InvokeEvent(vtkCommand::LeftButtonReleaseEvent);
    }
};

} // namespace

TEST(PickTexts, PositionAndValues)
{
    const double p[3] = {149.6, -80.4, 25};
    EXPECT_EQ(MouseInteractorStylePP::positionText(11, 6, p),
              QStringLiteral("Element 12 Knoten 7(150 mm /80 mm): "));
    const double first[3] = {150.2, -79.9, 12};
    EXPECT_EQ(MouseInteractorStylePP::positionText(0, 0, first),
              QStringLiteral("Element 1 Knoten 1(150 mm /80 mm): "));
    auto two = vtkSmartPointer<vtkDoubleArray>::New();
    two->SetNumberOfComponents(2);
    two->InsertNextTuple2(1.5, -0.25);
    EXPECT_EQ(MouseInteractorStylePP::valueText(two, 0), QStringLiteral("1.5; -0.25"));
    auto one = vtkSmartPointer<vtkDoubleArray>::New();
    one->InsertNextValue(1.0 / 3.0);
    EXPECT_EQ(MouseInteractorStylePP::valueText(one, 0), QStringLiteral("0.333333"));
    auto eleven = vtkSmartPointer<vtkDoubleArray>::New();
    eleven->SetNumberOfComponents(11);
    eleven->SetNumberOfTuples(1);
    EXPECT_EQ(MouseInteractorStylePP::valueText(eleven, 0), QStringLiteral("NO VALUES"));
    EXPECT_EQ(MouseInteractorStylePP::valueText(nullptr, 0), QStringLiteral("NO VALUES"));
}

TEST_F(Pick, ClickOnTheSurfaceReadsElementNodePositionAndValue)
{
    // Just beside the centre, inside element 1 (display y upward).
    const auto c = display(150, 80);
    click(c.first, c.second + 1);
    EXPECT_EQ(label.text(), QStringLiteral("Element 1 Knoten 7(150 mm /80 mm): nxx = 1.25 [kN/m]"));
    click(c.first + 1, c.second);
    EXPECT_EQ(label.text(), QStringLiteral("Element 2 Knoten 7(150 mm /80 mm): nxx = 1.25 [kN/m]"));
    // Beside the surface: the label stays.
    click(3, 3);
    EXPECT_EQ(label.text(), QStringLiteral("Element 2 Knoten 7(150 mm /80 mm): nxx = 1.25 [kN/m]"));
}

TEST_F(Pick, ClicksCountUntilTheMouseMoves)
{
    click(100, 100);
    EXPECT_EQ(style()->numberOfClicks, 1);
    click(103, 100);  // 3 pixels: the second click of a double click
    EXPECT_EQ(style()->numberOfClicks, 0);
    click(103, 103);
    EXPECT_EQ(style()->numberOfClicks, 1);
    click(109, 103);  // 6 pixels: a new count
    EXPECT_EQ(style()->numberOfClicks, 1);
    EXPECT_EQ(style()->previousPosition[0], 109);
    EXPECT_EQ(style()->previousPosition[1], 103);
}

TEST_F(Pick, RightButtonDragLeavesTheCamera)
{
    vtkCamera *cam = view.renderer->GetActiveCamera();
    double before[3], after[3];
    cam->GetPosition(before);
    const double scale = cam->GetParallelScale();
    vtkRenderWindowInteractor *i = view.renderWindow->GetInteractor();
    i->SetEventInformation(400, 300);
    i->InvokeEvent(vtkCommand::RightButtonPressEvent);
    for (int y = 300; y < 400; y += 20) {
        i->SetEventInformation(400, y);
        i->InvokeEvent(vtkCommand::MouseMoveEvent);
    }
    i->InvokeEvent(vtkCommand::RightButtonReleaseEvent);
    cam->GetPosition(after);
    EXPECT_EQ(std::vector<double>(before, before + 3), std::vector<double>(after, after + 3));
    EXPECT_EQ(cam->GetParallelScale(), scale);
}
