// The camera of the area view on a shown widget: fitting the panel, principal views, zoom, the
// camera record and what the view does while it is hidden.
#include "model/kolpviews.h"
#include "views/tests/viewfixture.h"
#include "testdata/support/keptpictures.h"
#include "testdata/support/tempdir.h"

#include <vtkCommand.h>
#include <vtkActor.h>
#include <vtkPNGWriter.h>
#include <vtkWindowToImageFilter.h>
#include <vtkCamera.h>
#include <vtkRenderer.h>
#include <vtkSliderRepresentation2D.h>
#include <vtkSliderWidget.h>
#include <vtkTextActor.h>
#include <vtkWarpScalar.h>
#include <vtkWarpVector.h>

#include <algorithm>
#include <cmath>

namespace {

class Camera : public ViewTest {
protected:
    VtkErgArea view;
    void SetUp() override
    {
        ViewTest::SetUp();
        view.feNet = &kolp;
        squareNet();
        areaBuffer(2, 18, column(6, 18, {1, 2, 3, 4, 5}));
    }
    vtkCamera *cam() { return view.renderer->GetActiveCamera(); }
    std::vector<double> position()
    {
        double p[3];
        cam()->GetPosition(p);
        return {p[0], p[1], p[2]};
    }
    std::vector<double> viewUp()
    {
        double p[3];
        cam()->GetViewUp(p);
        return {p[0], p[1], p[2]};
    }
};

// The drawn shape's bounds, in pixels of a w x h view, lie in the free part of the view and fill
// it in one direction.
void expectFitted(VtkErgArea &view, double w, double h)
{
    double b[6];
    view.actor->GetBounds(b);
    double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
    for (double x : {b[0], b[1]})
        for (double y : {b[2], b[3]}) {
            view.renderer->SetWorldPoint(x, y, 0.0, 1.0);
            view.renderer->WorldToDisplay();
            const double *d = view.renderer->GetDisplayPoint();
            for (int k = 0; k < 2; ++k) {
                lo[k] = std::min(lo[k], d[k]);
                hi[k] = std::max(hi[k], d[k]);
            }
        }
    const VtkErgArea::FitArea a = VtkErgArea::fitArea();
    EXPECT_GE(lo[0], a.left * w - 1);
    EXPECT_LE(hi[0], a.right * w + 1);
    EXPECT_GE(lo[1], a.bottom * h - 1);
    EXPECT_LE(hi[1], a.top * h + 1);
    const bool fillsWidth = std::abs(hi[0] - lo[0] - (a.right - a.left) * w) < 2;
    const bool fillsHeight = std::abs(hi[1] - lo[1] - (a.top - a.bottom) * h) < 2;
    EXPECT_TRUE(fillsWidth || fillsHeight) << lo[0] << " " << hi[0] << " " << lo[1] << " " << hi[1];
    // The line with the largest displacement and the exaggeration stands clear of the drawing.
    if (view.renderer->HasViewProp(view.displacementLabel)) {
        double box[4];
        view.displacementLabel->GetBoundingBox(view.renderer, box);
        EXPECT_GT(box[1], box[0]);
        const bool apart = box[1] < lo[0] || box[0] > hi[0] || box[3] < lo[1] || box[2] > hi[1];
        EXPECT_TRUE(apart) << box[0] << " " << box[1] << " " << box[2] << " " << box[3];
    }
}

// Resizes a shown view and waits until it has been drawn at its new size.
void resizeShown(VtkErgArea &view, int w, int h)
{
    view.resize(w, h);
    QCoreApplication::processEvents();
    view.renderWindow->Render();
}

// The view as the user sees it, slider included, into KOLPS_KEEP_PICTURES/<name> when that
// folder is named.
void keepPicture(VtkErgArea &view, const char *name)
{
    if (qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES"))
        return;
    view.renderWindow->Render();
    auto grab = vtkSmartPointer<vtkWindowToImageFilter>::New();
    grab->SetInput(view.renderWindow);
    grab->ReadFrontBufferOff();
    grab->Update();
    auto png = vtkSmartPointer<vtkPNGWriter>::New();
    png->SetFileName((qEnvironmentVariable("KOLPS_KEEP_PICTURES") + QLatin1Char('/') + QLatin1String(name))
                         .toLocal8Bit()
                         .constData());
    png->SetInputConnection(grab->GetOutputPort());
    png->Write();
}

} // namespace

TEST_F(Camera, FitPutsTheShapeBesideTheLegend)
{
    view.showResult(&loadCase, 1, 6, true);
    showAt(view, 1000, 500);
    ASSERT_EQ(view.renderer->GetSize()[0], 1000);
    ASSERT_EQ(view.renderer->GetSize()[1], 500);
    // The shape's bounds in pixels: inside the free part of the view, filling it in one
    // direction; the legend (left 17 %) and the slider (right 7 %) stay clear.
    auto check = [this](double w, double h) {
        double b[6];
        view.actor->GetBounds(b);
        double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
        for (double x : {b[0], b[1]})
            for (double y : {b[2], b[3]}) {
                view.renderer->SetWorldPoint(x, y, 0.0, 1.0);
                view.renderer->WorldToDisplay();
                const double *d = view.renderer->GetDisplayPoint();
                for (int k = 0; k < 2; ++k) {
                    lo[k] = std::min(lo[k], d[k]);
                    hi[k] = std::max(hi[k], d[k]);
                }
            }
        const VtkErgArea::FitArea a = VtkErgArea::fitArea();
        EXPECT_GE(lo[0], a.left * w - 1);
        EXPECT_LE(hi[0], a.right * w + 1);
        EXPECT_GE(lo[1], a.bottom * h - 1);
        EXPECT_LE(hi[1], a.top * h + 1);
        const bool fillsWidth = std::abs(hi[0] - lo[0] - (a.right - a.left) * w) < 2;
        const bool fillsHeight = std::abs(hi[1] - lo[1] - (a.top - a.bottom) * h) < 2;
        EXPECT_TRUE(fillsWidth || fillsHeight) << lo[0] << " " << hi[0] << " " << lo[1] << " " << hi[1];
    };
    view.sliderRep->SetValue(30);
    view.sliderWidget->InvokeEvent(vtkCommand::InteractionEvent);
    view.fitInView();
    check(1000, 500);
    EXPECT_EQ(viewUp(), (std::vector<double>{0, 1, 0}));
    // Fitting moves the camera only: the slider and the elevation it set stay.
    EXPECT_EQ(view.sliderRep->GetValue(), 30.0);
    EXPECT_EQ(view.warpScalar->GetScaleFactor(), -31.0);

    // The deformed shape keeps its exaggeration and the slider shows it; the shape with its
    // displacements is what is fitted.
    view.showDeformation(&loadCase, 1, 6, true);
    const double f = view.warpVector->GetScaleFactor();
    EXPECT_EQ(view.sliderRep->GetValue(), f);
    view.fitInView();
    check(1000, 500);
    EXPECT_EQ(view.sliderRep->GetValue(), f);
    EXPECT_EQ(view.warpVector->GetScaleFactor(), f);
    // the picture is kept when pictures are kept, else written into a folder of its own
    TempDir dir;
    const QString kept = keptPicturePath(QStringLiteral("deformedfit.png"));
    const std::string file = kept.isEmpty() ? dir.file("deformedfit.png") : kept.toStdString();
    EXPECT_TRUE(view.writeScreenPng(file.c_str(), nullptr, nullptr));
}

TEST_F(Camera, PrincipalViewsAndZoom)
{
    view.showResult(&loadCase, 1, 6, true);
    showAt(view, 1000, 500);
    cam()->SetFocalPoint(10, 20, 30);
    cam()->SetPosition(10, 20, 130);
    view.onLookAtXZ();
    EXPECT_EQ(position(), (std::vector<double>{10, -80, 30}));
    EXPECT_EQ(viewUp(), (std::vector<double>{0, 0, 1}));
    view.onLookAtYZ();
    EXPECT_EQ(position(), (std::vector<double>{110, 20, 30}));
    EXPECT_EQ(viewUp(), (std::vector<double>{0, 0, 1}));
    view.onLookAtXY();
    EXPECT_EQ(position(), (std::vector<double>{10, 20, 130}));
    EXPECT_EQ(viewUp(), (std::vector<double>{0, 1, 0}));
    const double scale = cam()->GetParallelScale();
    view.zoomIn();
    EXPECT_NEAR(cam()->GetParallelScale(), scale / 1.1, 1e-9);
    view.zoomOut();
    EXPECT_NEAR(cam()->GetParallelScale(), scale / 1.1 / 0.9, 1e-9);
}

TEST_F(Camera, HiddenViewKeepsItsCamera)
{
    view.showResult(&loadCase, 1, 6, true);
    cam()->SetPosition(1, 2, 3);
    cam()->SetParallelScale(77);
    view.fitInView();
    view.zoomIn();
    view.zoomOut();
    view.onLookAtXZ();
    view.onLookAtYZ();
    EXPECT_EQ(position(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(cam()->GetParallelScale(), 77.0);
    // The main window still sees its calls.
    EXPECT_EQ(view.log.count(QStringLiteral("fitInView")), 1);
}

TEST_F(Camera, RecordRoundTripRestoresTheCameraAndSlider)
{
    view.showResult(&loadCase, 1, 6, true);
    showAt(view, 1000, 500);
    cam()->SetFocalPoint(100, -200, 5);
    cam()->SetPosition(100, -1200, 5);
    cam()->SetViewUp(0, 0, 1);
    cam()->SetParallelScale(321);
    cam()->SetClippingRange(12, 3400);
    view.sliderRep->SetValue(-7);
    ANSICHT_DATA stored(true);
    stored.viewKind = 0;
    ASSERT_EQ(view.getCameraSetting(&stored), 1);
    EXPECT_EQ(stored.zoom, -7.0);
    EXPECT_EQ(stored.distance, 1000.0);

    cam()->SetFocalPoint(0, 0, 0);
    cam()->SetPosition(0, 0, 50);
    cam()->SetViewUp(0, 1, 0);
    cam()->SetParallelScale(1);
    view.sliderRep->SetValue(0);
    view.setCameraSetting(&stored, true);
    ANSICHT_DATA back(true);
    ASSERT_EQ(view.getCameraSetting(&back), 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(back.focalPoint[k], stored.focalPoint[k], 1e-9);
        EXPECT_NEAR(back.position[k], stored.position[k], 1e-9);
        EXPECT_NEAR(back.viewUp[k], stored.viewUp[k], 1e-9);
    }
    EXPECT_NEAR(back.clippingRange[0], 12, 1e-9);
    EXPECT_NEAR(back.clippingRange[1], 3400, 1e-9);
    EXPECT_NEAR(back.distance, 1000, 1e-9);
    EXPECT_EQ(back.parallelScale, 321.0);
    EXPECT_EQ(back.zoom, -7.0);
    EXPECT_EQ(view.warpScalar->GetScaleFactor(), 6.0);  // -1 - (-7)
}

TEST_F(Camera, RecordSetsTheWarpOfItsViewKind)
{
    view.showDeformation(&loadCase, 1, 6, true);
    view.showResult(&loadCase, 1, 6, true);  // both warps exist now
    ANSICHT_DATA stored(true);
    view.getCameraSetting(&stored);
    stored.zoom = 2;
    stored.viewKind = 0;
    view.setCameraSetting(&stored, true);
    EXPECT_EQ(view.warpScalar->GetScaleFactor(), -3.0);
    EXPECT_EQ(view.sliderRep->GetValue(), 2.0);
    stored.viewKind = 1;
    view.setCameraSetting(&stored, true);
    EXPECT_EQ(view.warpVector->GetScaleFactor(), 2.0);
    // Without the slider the warps still follow the record; the slider keeps its value.
    stored.zoom = 4;
    stored.viewKind = 0;
    view.setCameraSetting(&stored, false);
    EXPECT_EQ(view.warpScalar->GetScaleFactor(), -5.0);
    EXPECT_EQ(view.sliderRep->GetValue(), 2.0);
    stored.viewKind = 5;  // another kind changes no warp
    view.setCameraSetting(&stored, false);
    EXPECT_EQ(view.warpScalar->GetScaleFactor(), -5.0);
}

TEST_F(Camera, NoActiveCameraAndDamagedRecords)
{
    view.showResult(&loadCase, 1, 6, true);
    ANSICHT_DATA good(true);
    ASSERT_EQ(view.getCameraSetting(&good), 1);
    cam()->SetPosition(0, 0, 500);
    ANSICHT_DATA damaged(true);
    view.getCameraSetting(&damaged);
    const double before[3] = {0, 0, 500};
    damaged.position[2] = std::nan("");
    view.setCameraSetting(&damaged, true);
    EXPECT_EQ(position(), std::vector<double>(before, before + 3));
    damaged.position[2] = 500;
    damaged.focalPoint[0] = damaged.position[0];
    damaged.focalPoint[1] = damaged.position[1];
    damaged.focalPoint[2] = damaged.position[2];  // eye on the focal point
    view.setCameraSetting(&damaged, true);
    EXPECT_EQ(position(), std::vector<double>(before, before + 3));

    view.renderer->SetActiveCamera(nullptr);
    ANSICHT_DATA untouched(true);
    untouched.distance = 42;
    EXPECT_EQ(view.getCameraSetting(&untouched), 0);
    EXPECT_EQ(untouched.distance, 42.0);
    view.setCameraSetting(&good, true);  // renders, changes nothing
    EXPECT_FALSE(view.renderer->IsActiveCameraCreated());
}

// A fit asked for while the view is hidden (the main window draws a result before its pane is
// shown and sized) is done once the view shows; a fitted view is fitted anew when its pane is
// resized, but a camera the user has moved since stays as it is.
TEST_F(Camera, FitWaitsForTheShownViewAndFollowsItsSize)
{
    view.showDeformation(&loadCase, 1, 6, true);
    cam()->SetPosition(1, 2, 3);
    view.fitInView();
    EXPECT_EQ(position(), (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(view.fitPending);
    showAt(view, 1000, 500);
    EXPECT_FALSE(view.fitPending);
    ASSERT_EQ(view.renderer->GetSize()[0], 1000);
    expectFitted(view, 1000, 500);
    keepPicture(view, "deformed_shown.png");
    // The pane gets its size after the fit: the shape is fitted to it.
    resizeShown(view, 500, 700);
    ASSERT_EQ(view.renderer->GetSize()[0], 500);
    ASSERT_EQ(view.renderer->GetSize()[1], 700);
    expectFitted(view, 500, 700);
    keepPicture(view, "deformed_resized.png");
    // The user zooms: a later resize keeps the zoom.
    view.zoomIn();
    const double scale = cam()->GetParallelScale();
    resizeShown(view, 900, 600);
    EXPECT_EQ(cam()->GetParallelScale(), scale);
    // Asked on the shown view, the fit is done at once.
    view.fitInView();
    EXPECT_FALSE(view.fitPending);
    expectFitted(view, 900, 600);
}
