// The area result view: construction, camera, camera records, pictures and print screens; the
// result surface and the deformed shape of the net.
#include "views/vtkergarea.h"

#include "fe/fesingularcaption.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "model/workingfiles.h"
#include "model/resultcaptions.h"
#include "mutools/mumessage.h"
#include "platform/text/dostext.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/extrkern.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "tqvsbnw/resultindex.h"
#include "views/charthelpers.h"
#include "views/mouseinteractorstylepp.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QSignalBlocker>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellType.h>
#include <vtkDataSetMapper.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkLight.h>
#include <vtkLookupTable.h>
#include <vtkNamedColors.h>
#include <vtkPNGWriter.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkProperty2D.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkScalarBarActor.h>
#include <vtkSliderRepresentation2D.h>
#include <vtkSliderWidget.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>
#include <vtkUnstructuredGrid.h>
#include <vtkWarpScalar.h>
#include <vtkWarpVector.h>
#include <vtkWindowToImageFilter.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Passed to findResultNode by the deformed-shape builder and by printScreen; showResult and
// showDeformation get their id from the caller.
constexpr int areaKind = 1;  // result id of the area net
// Animation modes of the slider widget.
constexpr int animateOff = 0;
constexpr int animate = 2;

// Component c of point r of a layer view; false beyond the view's points or row width, so a
// buffer made for a smaller net or a narrower row reads as no value.
bool rowValue(const Result_Values &block, int r, int c, double *v)
{
    // On false *v is left untouched, so the caller has to supply its own fallback.
    if (!block.values || r < 0 || r >= block.rows || c < 0 || c >= block.components)
        return false;
    *v = block.values[size_t(r) * size_t(block.stride) + size_t(c)];
    // Rows lie stride values apart while components may be fewer. With stride 20, point 2 and
    // component 3 the index is 2 * 20 + 3 = 43.
    return true;
}

// For sums and lifts, where a missing value may count as 0. It can't tell a missing value from a
// real 0, so applyResult colours the nodes through rowValue instead.
double rowValueOr0(const Result_Values &block, int r, int c)
{
    double v = 0.0;
    return rowValue(block, r, c, &v) ? v : 0.0;
}

void setColor(vtkProperty2D *p, vtkNamedColors *c, const char *name)
{
    // GetColor3d returns a temporary and GetData points into it. The pointer lasts until the end
    // of this expression, so it must not be kept in a variable.
    p->SetColor(c->GetColor3d(name).GetData());
}

bool finite3(const double *v)
{
    // Camera records come in as plain numbers; setCameraSetting uses this to turn away NaN and
    // infinite coordinates before they reach the camera.
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

} // namespace

// ---- Slider handlers -----------------------------------------------------------------------

void vtkSliderCallbackErg::Execute(vtkObject *caller, unsigned long, void *)
{
    // The warp scale is -1 - v. The warp adds scale times z to the lifted z, so the height becomes
    // -v times the lift: v = 0 gives scale -1 and a flat net, v = 20 gives scale -21 and a height
    // of -20 z. setCameraSetting uses the same formula for viewKind 0.
    auto *widget = vtkSliderWidget::SafeDownCast(caller);
    if (!widget || !target)
        return;
    widget->CreateDefaultRepresentation();
    auto *rep = vtkSliderRepresentation::SafeDownCast(widget->GetRepresentation());
    const double v = rep ? rep->GetValue() : 0.0;
    // Update reruns the warp over the whole net, so an unchanged scale is skipped.
    if (target->GetScaleFactor() != -1.0 - v) {
        target->SetScaleFactor(-1.0 - v);
        target->Update();
    }
}

void vtkSliderCallbackDef::Execute(vtkObject *caller, unsigned long, void *)
{
    // Unlike the relief's handler, the slider value is the warp scale as it stands. A negative
    // value shows the shape deformed the opposite way.
    auto *widget = vtkSliderWidget::SafeDownCast(caller);
    if (!widget || !target)
        return;
    widget->CreateDefaultRepresentation();
    auto *rep = vtkSliderRepresentation::SafeDownCast(widget->GetRepresentation());
    const double v = rep ? rep->GetValue() : 0.0;
    // The slider shows the exaggeration itself: the nodes move by v times their displacement.
    if (target->GetScaleFactor() != v) {
        target->SetScaleFactor(v);
        target->Update();
    }
    // showDeformation sets line only when it found a buffer; without one there is no text to keep
    // up to date.
    if (line)
        line->SetInput((lead + exaggerationText(v)).toUtf8().constData());
}

// ---- Automatic exaggeration ------------------------------------------------------------------

namespace {

// The diagonal of the buffer's points in millimetres (positions are stored in metres).
double bufferDiagonal(const APP_Result_Buffer *buffer)
{
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // Without stored positions the loop ends at once and the diagonal is 0.
    for (int i = 0; i < buffer->npoint && !buffer->positions.empty(); ++i) {
        // npos is the number of coordinates per point and thus the row length; a coordinate the
        // buffer doesn't hold counts as 0.
        const double *p = buffer->positions.data() + size_t(i) * size_t(buffer->npos);
        const double x = buffer->npos > 0 ? p[0] * 1000.0 : 0.0;
        const double y = buffer->npos > 1 ? p[1] * 1000.0 : 0.0;
        // The first point starts the box. Starting from the zeros above would pull the origin in:
        // points from x = 5000 to 8000 would give a width of 8000 instead of 3000.
        if (i == 0) {
            xmin = xmax = x;
            ymin = ymax = y;
        }
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    return std::sqrt((xmax - xmin) * (xmax - xmin) + (ymax - ymin) * (ymax - ymin));
}

} // namespace

// Largest displacement magnitude over the rows of one item, taken from the components that matter
// for calc_mode: u0 = 3 and u1 = 4 give 5 for CALC_SCHEIBE. The result is 0 without a buffer, for
// families other than 2 and 7, and when the maximum is infinite; deformationScale then falls back
// to 1.
double largestDisplacement(APP_Result_Buffer *buffer, int item)
{
    if (!buffer)
        return 0.0;
    const int family = Get_Result_LType(buffer->resultType);
    if (family != 2 && family != 7)
        return 0.0;
    const int first = family == 2 ? 0 : 16;  // check envelopes keep their displacements at 16
    Result_Values block;
    Get_APP_Result_Row(buffer, item, &block);
    double M = 0.0;
    for (int r = 0; r < block.rows; ++r) {
        const double u0 = rowValueOr0(block, r, first);
        const double u1 = rowValueOr0(block, r, first + 1);
        const double u2 = rowValueOr0(block, r, first + 2);
        double m = 0.0;
        // A calc_mode not listed here leaves m at 0, so the whole result counts as undisplaced.
        switch (calc_mode) {
        case CALC_SCHEIBE: m = std::sqrt(u0 * u0 + u1 * u1); break;
        case CALC_PLATTE: m = std::fabs(u2); break;
        case CALC_FALTWERK: m = std::sqrt(u0 * u0 + u1 * u1 + u2 * u2); break;
        }
        // The order of the arguments matters: comparing M with a NaN is false, so std::max returns
        // M and the damaged row is passed over. Swapped, the NaN would replace the maximum found
        // so far.
        M = std::max(M, m);
    }
    // NaN rows were passed over above, so this catches an infinite value, which would otherwise
    // make the exaggeration 0.
    return std::isfinite(M) ? M : 0.0;
}

// Chooses the factor that draws the largest displacement as 8 % of the net's diagonal. A net of
// 3000 by 4000 mm has the diagonal 5000; with a largest displacement of 2 mm the factor is 0.08 *
// 5000 / 2 = 200.
double deformationScale(APP_Result_Buffer *buffer, int item)
{
    const double M = largestDisplacement(buffer, item);
    // Guards the division: an undisplaced net, or a result without displacements, is drawn with
    // factor 1.
    if (!(M > 0.0))
        return 1.0;
    return 0.08 * bufferDiagonal(buffer) / M;
}

// The name follows the magnitude largestDisplacement uses: uz alone for CALC_PLATTE, the vector's
// length otherwise. A value of 2.3456 reads "max |u| = 2.346 mm".
QString displacementText(double largest)
{
    const char *name = calc_mode == CALC_PLATTE ? "max |uz|" : "max |u|";
    return QStringLiteral("%1 = %2 mm").arg(QLatin1String(name)).arg(largest, 0, 'f', 3);
}

// Four significant digits: 123.456 becomes 123.5, and from 10000 on the form turns to an exponent,
// such as 1.235e+04. The first text and the slider's updates both come from here, so they read
// alike.
QString exaggerationText(double factor)
{
    return QString::fromUtf8("Überhöhung %1-fach").arg(QString::asprintf("%.4g", factor));
}

// ---- Construction ----------------------------------------------------------------------------

struct VtkErgArea::ResultSource {
    // Null when findResultNode finds nothing; the view then shows the plain net without legend.
    APP_Result_Buffer *buffer = nullptr;
    // Index of the record in buffer->rows, and the item whose values block gives.
    int item = 0;
    // Stays -1 for result families that applyResult doesn't sort into load case or check.
    int resultKind = -1;
    int checkType = -1;
    // Starts without values, which rowValue reads as no value for every node.
    Result_Values block{nullptr, 0, 0, 0};
};

// What differs between the relief's slider and that of the deformed shape; configureSlider sets
// the rest alike for both.
struct VtkErgArea::SliderLook {
    double minimum, maximum, value;
    // Lower and upper end as fractions of the view's height. The relief passes -0.1 and 1.1, so
    // its track runs beyond both edges.
    double y1, y2;
    bool handleSize;
    const char *tube, *caps, *knob;
    int animation;
    const char *labelFormat;  // printf form of the value shown at the knob; null: none shown
};

// Creates the scene objects that last as long as the view. The net, the warps and the colours come
// later from showResult or showDeformation, and the deformed shape also replaces the mapper made
// here.
VtkErgArea::VtkErgArea()
    : QVTKOpenGLNativeWidget(nullptr, Qt::WindowFlags())
{
    renderer = vtkSmartPointer<vtkRenderer>::New();
    auto light = vtkSmartPointer<vtkLight>::New();
    light->SetLightType(3);  // scene light
    renderer->AddLight(light);
    setCursor(Qt::CrossCursor);
    renderer->LightFollowCameraOff();

    renderWindow = vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New();
    renderWindow->AddRenderer(renderer);

    mapper = vtkSmartPointer<vtkDataSetMapper>::New();
    actor = vtkSmartPointer<vtkActor>::New();
    scalarBar = vtkSmartPointer<vtkScalarBarActor>::New();
    // Held by a raw pointer with its own reference, which the destructor gives back.
    sliderWidget = vtkSliderWidget::New();
    sliderRep = vtkSmartPointer<vtkSliderRepresentation2D>::New();
    displacementLabel = vtkSmartPointer<vtkTextActor>::New();
    // Positions are fractions of the view, so the text keeps its place in the lower left corner
    // when the view is resized.
    displacementLabel->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
    displacementLabel->GetPositionCoordinate()->SetValue(0.01, 0.025);
    vtkTextProperty *text = displacementLabel->GetTextProperty();
    text->SetColor(0, 0, 0);
    text->SetFontSize(14);
    text->ShadowOff();
    regionsLabel = vtkSmartPointer<vtkTextActor>::New();
    regionsLabel->GetPositionCoordinate()->SetCoordinateSystemToNormalizedViewport();
    regionsLabel->GetPositionCoordinate()->SetValue(0.01, 0.01);
    vtkTextProperty *regions = regionsLabel->GetTextProperty();
    regions->SetColor(0, 0, 0);
    regions->SetFontSize(12);
    regions->ShadowOff();
    // Anchors the text at its bottom line, so a caption broken into several lines grows upwards
    // instead of out of the view.
    regions->SetVerticalJustificationToBottom();
    // The widget gives the window its interactor here; installStyle and configureSlider later ask
    // the window for it.
    setRenderWindow(renderWindow);

    fontDir = systemFontsFolder();
    fontCalibri = fontDir + QStringLiteral("calibri.ttf");
    fontArial = fontDir + QStringLiteral("arial.ttf");
    fontTahoma = fontDir + QStringLiteral("tahoma.ttf");

    // Serves as the legend's title. configureLegend reads it at each display, so a new caption has
    // to be set before showResult or showDeformation.
    caption = resultUnitCaption(true);
    setMinimumHeight(100);
    setMinimumWidth(100);
    // fitTo, zoom and printFrame reckon with the parallel scale, which a perspective camera would
    // ignore. Asking for the active camera also creates it, so the IsActiveCameraCreated tests
    // hold from here on.
    renderer->GetActiveCamera()->SetParallelProjection(1);
}

VtkErgArea::~VtkErgArea()
{
    // The widget is switched off first so that it lets go of the interactor while the render
    // window still exists; the members are released after this body.
    if (sliderWidget) {
        sliderWidget->SetEnabled(0);
        sliderWidget->Delete();
        sliderWidget = nullptr;
    }
}

void VtkErgArea::render()
{
    renderWindow->Render();
}

// ---- Slots of the main window ----------------------------------------------------------------

void VtkErgArea::set_lbl_message(QLabel *label)
{
    lbl_message = label;
    log.record(QStringLiteral("set_lbl_message()"));
}

void VtkErgArea::setNetzEnabled(bool)
{
}

void VtkErgArea::set_P1()
{
    qDebug() << "Hier setP1";
}

void VtkErgArea::set_P2()
{
    qDebug() << "Hier setP2";
}

void VtkErgArea::displaySettingsChanged(bool on)
{
    log.record(QStringLiteral("displaySettingsChanged(%1)").arg(on ? 1 : 0));
}

// ---- Camera ----------------------------------------------------------------------------------

void VtkErgArea::lookAt(int axis, double sign, int up)
{
    if (!isVisible())
        return;
    vtkCamera *c = renderer->GetActiveCamera();
    double f[3], viewUp[3] = {0, 0, 0};
    // f starts as the focal point and is turned into the eye's position on the next line.
    c->GetFocalPoint(f);
    // The eye goes to the other side of the focal point at its present distance, so the parallel
    // scale and the point looked at stay. With the focal point at the origin, distance 5, axis 1
    // and sign -1 it lands at (0, -5, 0).
    f[axis] += sign * c->GetDistance();
    // up must differ from axis, since a view-up along the line of sight leaves the picture's turn
    // undefined.
    viewUp[up] = 1;
    c->SetPosition(f);
    c->SetViewUp(viewUp);
    render();
}

void VtkErgArea::onLookAtXY()
{
    lookAt(2, 1, 1);  // looking along -z, y up
}

void VtkErgArea::onLookAtXZ()
{
    lookAt(1, -1, 2);  // looking along +y, z up
}

void VtkErgArea::onLookAtYZ()
{
    lookAt(0, 1, 2);  // looking along -x, z up
}

void VtkErgArea::zoom(double factor)
{
    if (!isVisible())
        return;
    // In parallel projection this divides the parallel scale by the factor: 1.1 shows 1/1.1, about
    // 91 %, of the former height. The scale then differs from the fitted one, so a later resize
    // leaves the user's zoom alone.
    renderer->GetActiveCamera()->Zoom(factor);
    render();
}

void VtkErgArea::zoomIn()
{
    log.record(QStringLiteral("zoomIn()"));
    zoom(1.1);
}

void VtkErgArea::zoomOut()
{
    log.record(QStringLiteral("zoomOut()"));
    zoom(0.9);
}

void VtkErgArea::fitInView()
{
    log.record(QStringLiteral("fitInView()"));
    // A hidden view, or one without room yet (a splitter pane about to be sized), keeps its
    // camera and fits once it is shown with its size.
    if (!isVisible() || width() <= 0 || height() <= 0) {
        // showEvent and resizeEvent look at this flag, and fitNow clears it.
        fitPending = true;
        return;
    }
    fitNow();
}

// Tells whether the camera still stands where fitTo left it. Exact comparison works because fitTo
// stores the values read back from the camera. The view-up is not compared, so a mere roll about
// the line of sight still counts as fitted.
bool VtkErgArea::cameraAsFitted()
{
    // Testing for a camera first keeps this question from creating one.
    if (!fitted.valid || !renderer->IsActiveCameraCreated())
        return false;
    vtkCamera *c = renderer->GetActiveCamera();
    double f[3], p[3];
    c->GetFocalPoint(f);
    c->GetPosition(p);
    for (int k = 0; k < 3; ++k)
        if (f[k] != fitted.focal[k] || p[k] != fitted.position[k])
            return false;
    return c->GetParallelScale() == fitted.scale;
}

void VtkErgArea::resizeEvent(QResizeEvent *event)
{
    // The camera the last fit placed is fitted anew for the new size; a camera the user has
    // moved since stays.
    const bool refit = fitPending || cameraAsFitted();
    // The base class passes the new size to the render window before fitNow draws into it.
    QVTKOpenGLNativeWidget::resizeEvent(event);
    if (refit && isVisible() && width() > 0 && height() > 0)
        fitNow();
}

void VtkErgArea::showEvent(QShowEvent *event)
{
    QVTKOpenGLNativeWidget::showEvent(event);
    // Showing the view again without a pending fit keeps the camera as it was.
    if (fitPending && width() > 0 && height() > 0)
        fitNow();
}

void VtkErgArea::fitNow()
{
    fitPending = false;
    // Sets the direction first, since fitTo changes centre and scale and relies on a view along z.
    onLookAtXY();
    // Gives the eye a distance that suits the drawing. fitTo keeps this distance and replaces
    // centre and scale.
    renderer->ResetCamera();
    // Fitting moves the camera only: the slider and the exaggeration in force stay as they are.
    // The widget's own size: the renderer's is that of the last picture, stale while the widget
    // is being resized or shown.
    fitTo(width() * devicePixelRatioF(), height() * devicePixelRatioF(), true);
}

// Fits the drawing into the free part of a picture of w by h pixels; just the ratio of w to h
// enters the result. printFrame calls it with draw off and the frame's size, then puts the stored
// fit back.
void VtkErgArea::fitTo(double w, double h, bool draw)
{
    // What is drawn (the deformed shape with its displacements), else the wall.
    double b[6];
    actor->GetBounds(b);
    // The negated comparisons also catch NaN and the inverted bounds of an empty shape.
    if (!(b[1] > b[0]) || !(b[3] > b[2]) || !std::isfinite(b[1] - b[0] + b[3] - b[2])) {
        // The wall lies below the x axis because the net's y is negated: breadth 4000 and height
        // 3000 give x from 0 to 4000 and y from -3000 to 0.
        b[0] = 0.0;
        b[1] = meba95_data.wall.breite();
        b[2] = -meba95_data.wall.hoehe();
        b[3] = 0.0;
    }
    // With nothing to fit, camera and stored fit stay as they are.
    if (w <= 0 || h <= 0 || !(b[1] > b[0]) || !(b[3] > b[2])) {
        if (draw)
            render();
        return;
    }
    const FitArea area = fitArea();
    // The shape fills the free part of the view (right of the legend, left of the slider,
    // above the displacement line): the parallel scale is half the view's height in model units.
    const double scale = std::max((b[1] - b[0]) * h / (2.0 * (area.right - area.left) * w),
                                  (b[3] - b[2]) / (2.0 * (area.top - area.bottom)));
    // For a shape of 4000 by 3000 in 1000 by 800 pixels the width asks for 4000 * 800 / (2 * 0.76
    // * 1000) = 2105 and the height for 3000 / (2 * 0.84) = 1786. The larger, 2105, wins, a pixel
    // is 5.26 units, and the 760 free pixels hold just the 4000 units.
    const double unitsPerPixel = 2.0 * scale / h;
    vtkCamera *c = renderer->GetActiveCamera();
    double focal[3], position[3];
    c->GetFocalPoint(focal);
    c->GetPosition(position);
    // Just the z distance of the eye is kept. Placing the eye straight above the new focal point
    // squares up a tilted view.
    const double dz = position[2] - focal[2];
    // The focal point appears in the middle of the view, but the shape belongs in the middle of
    // the free part, at (0.17 + 0.93) / 2 = 0.55 of the width. The focal point therefore moves
    // left by 0.05 of the width: 50 pixels, or 263 units in the example above. Vertically the free
    // part is centred, so the shift is 0.
    focal[0] = 0.5 * (b[0] + b[1]) - (0.5 * (area.left + area.right) - 0.5) * w * unitsPerPixel;
    focal[1] = 0.5 * (b[2] + b[3]) - (0.5 * (area.bottom + area.top) - 0.5) * h * unitsPerPixel;
    c->SetFocalPoint(focal);
    c->SetPosition(focal[0], focal[1], focal[2] + dz);
    c->SetParallelScale(scale);
    // The eye has moved, and with the former near and far planes parts of the drawing could be cut
    // off.
    renderer->ResetCameraClippingRange();
    fitted.valid = true;
    // Read back from the camera instead of copied from the locals, so that cameraAsFitted can
    // compare exactly.
    c->GetFocalPoint(fitted.focal);
    c->GetPosition(fitted.position);
    fitted.scale = c->GetParallelScale();
    if (draw)
        render();
}

// Fractions of the view, measured from its lower left corner. They go with the places set in
// configureLegend (from 0.003, 0.08 wide) and configureSlider (x = 0.96); moving either one means
// adapting these numbers too.
VtkErgArea::FitArea VtkErgArea::fitArea()
{
    // The legend with its labels takes the left 17 % from 10 % to 90 % of the height (its
    // title above), the slider the right edge, the displacement line the bottom 8 %.
    return {0.17, 0.93, 0.08, 0.92};
}

// Returns 1 when the record was filled; on 0 it is untouched. viewKind is not written here,
// although setCameraSetting reads it.
int VtkErgArea::getCameraSetting(ANSICHT_DATA *view)
{
    log.record(QStringLiteral("getCameraSetting()"));
    if (!view || !renderer->IsActiveCameraCreated())
        return 0;
    vtkCamera *c = renderer->GetActiveCamera();
    c->GetFocalPoint(view->focalPoint);
    c->GetPosition(view->position);
    c->GetViewUp(view->viewUp);
    view->parallelScale = c->GetParallelScale();
    c->GetClippingRange(view->clippingRange);
    view->distance = c->GetDistance();
    // This is the slider's value, not a camera zoom; the camera's magnification is in
    // parallelScale.
    view->zoom = sliderRep->GetValue();
    return 1;
}

// Applies a camera record and the exaggeration stored with it. Without withSlider the warp follows
// the record but the knob stays. The view is drawn even when the record is null or unusable.
void VtkErgArea::setCameraSetting(ANSICHT_DATA *view, bool withSlider)
{
    log.record(QStringLiteral("setCameraSetting(%1)").arg(withSlider ? 1 : 0));
    if (view && renderer->IsActiveCameraCreated()) {
        // A damaged record (values that are not numbers, the eye on the focal point, no view-up
        // direction, no scale) leaves the camera as it is.
        const double dx = view->position[0] - view->focalPoint[0];
        const double dy = view->position[1] - view->focalPoint[1];
        const double dz = view->position[2] - view->focalPoint[2];
        const bool usable =
            finite3(view->focalPoint) && finite3(view->position) && finite3(view->viewUp)
            && std::isfinite(view->clippingRange[0]) && std::isfinite(view->clippingRange[1])
            && std::isfinite(view->distance) && std::isfinite(view->parallelScale)
            && dx * dx + dy * dy + dz * dz > 0.0
            && (view->viewUp[0] != 0 || view->viewUp[1] != 0 || view->viewUp[2] != 0)
            && view->parallelScale > 0.0 && view->distance > 0.0
            && view->clippingRange[0] < view->clippingRange[1];
        if (usable) {
            vtkCamera *c = renderer->GetActiveCamera();
            // Focal point and position come before SetDistance, which moves the focal point along
            // the line between them until the distance fits.
            c->SetFocalPoint(view->focalPoint);
            c->SetPosition(view->position);
            c->SetViewUp(view->viewUp);
            c->SetClippingRange(view->clippingRange);
            c->SetDistance(view->distance);
            c->SetParallelScale(view->parallelScale);
        }
        // Checked apart from the camera values, so a record with a damaged camera can still set
        // the exaggeration.
        if (std::isfinite(view->zoom)) {
            if (withSlider)
                sliderRep->SetValue(view->zoom);
            // Setting the slider's value raises no interaction event, so the handlers don't run
            // and the warp is scaled here with their formulas. A warp not built yet is null and is
            // skipped.
            if (view->viewKind == 0 && warpScalar) {
                warpScalar->SetScaleFactor(-1.0 - view->zoom);
                warpScalar->Update();
            } else if (view->viewKind == 1 && warpVector) {
                warpVector->SetScaleFactor(view->zoom);
                warpVector->Update();
            }
        }
    }
    render();
}

// ---- Net and result surface ------------------------------------------------------------------

void VtkErgArea::buildGrid()
{
    // points must already hold one point per net node in the order of netNodes, because the cells
    // name points by that index. Both callers fill it first.
    grid = vtkSmartPointer<vtkUnstructuredGrid>::New();
    if (!feNet) {
        grid->SetPoints(points);
        return;
    }
    // Elements refer to their nodes by address; the map turns an address into the point's index.
    QHash<const FeNetNode *, vtkIdType> index;
    for (int i = 0; i < feNet->netNodes.size(); ++i)
        index.insert(&feNet->netNodes[i], i);
    grid->Allocate(feNet->netElements.size());
    for (const FeNetElement &e : feNet->netElements) {
        vtkIdType ids[3];
        // An element with a null node, or one not in the net's list, is dropped. The points are
        // unaffected, so result rows still match their nodes.
        bool complete = true;
        for (int k = 0; k < 3; ++k) {
            auto it = index.constFind(e.nodes[k]);
            complete = complete && e.nodes[k] && it != index.constEnd();
            ids[k] = complete ? it.value() : 0;
        }
        if (complete)
            grid->InsertNextCell(VTK_TRIANGLE, 3, ids);
    }
    grid->SetPoints(points);
}

// Builds the undeformed net with a flat relief warp on top. mod 1 builds it in any case; other
// values do nothing while bit 0x04 of calc_state is set.
void VtkErgArea::makeFemNetz(int mod)
{
    log.record(QStringLiteral("makeFemNetz(%1)").arg(mod));
    if (mod != 1 && (meba95_data.calc_state & 0x04))
        return;
    // The loop below cuts coordinates to whole units and turns y over: a node at (1250.7, 830.4)
    // becomes the point (1250, -830).
    points = vtkSmartPointer<vtkPoints>::New();
    if (feNet)
        for (const FeNetNode &n : feNet->netNodes)
            points->InsertNextPoint(std::trunc(n.x), std::trunc(-n.y), 0.0);
    buildGrid();
    warpScalar = vtkSmartPointer<vtkWarpScalar>::New();
    warpScalar->SetInputData(grid);
    // In this mode the warp moves points by their own z and not by the scalars. That is why
    // applyResult writes the lift into the points.
    warpScalar->XYPlaneOn();
    warpScalar->SetScaleFactor(0);
    warpScalar->UseNormalOn();
    warpScalar->Update();
    // The mapper gets the output object, not a pipeline connection, so it never runs the warp
    // itself. Each change of the scale factor needs a warpScalar->Update() to become visible.
    mapper->SetInputData(warpScalar->GetOutput());
    renderer->SetBackground(1, 1, 1);
}

// Looks up the result, colours the nodes by component comp and lifts them for the relief. points
// and grid must have been built before. min and max return the value range, both 0 without a
// buffer or without values; the returned source feeds the mouse style and the exaggeration.
VtkErgArea::ResultSource VtkErgArea::applyResult(void *object, int id, int comp, double *min,
                                                 double *max)
{
    ResultSource s;
    // Kept because installStyle hands it to the mouse style.
    component = comp;
    int family = 0;
    s.buffer = findResultNode(id, object, &family, &s.item);
    layoutFamily = s.buffer ? Get_Result_LType(s.buffer->resultType) : 0;
    void *record = s.buffer ? s.buffer->rows[size_t(s.item)] : nullptr;
    // The record's type depends on the family: for 7 it is an Extremierung whose owner is the
    // check, for 15 it is the check itself. Casting it for the wrong family would read foreign
    // memory as a check.
    switch (s.buffer ? layoutFamily : -1) {
    case 2:
        s.resultKind = LastfallType;
        break;
    case 7:
        s.resultKind = NachweisType;
        s.checkType = Get_Nachweis_Typ(record ? static_cast<Extremierung *>(record)->owner
                                              : nullptr);
        break;
    case 15:
        s.resultKind = NachweisType;
        s.checkType = Get_Nachweis_Typ(static_cast<Nachweis *>(record));
        break;
    default:
        break;
    }
    Get_APP_Result_Row(s.buffer, s.item, &s.block);

    // Every node takes its scalar from its row; a node without a value (no buffer, a row or
    // component beyond the buffer) is left uncoloured (NaN) and is not lifted.
    const vtkIdType n = points ? points->GetNumberOfPoints() : 0;
    scalars = vtkSmartPointer<vtkFloatArray>::New();
    scalars->SetNumberOfTuples(n);
    for (vtkIdType i = 0; i < n; ++i) {
        double v = 0.0;
        scalars->SetValue(i, rowValue(s.block, int(i), comp, &v)
                                 ? float(v)
                                 : std::numeric_limits<float>::quiet_NaN());
    }
    *min = *max = 0.0;
    if (s.buffer) {
        grid->GetPointData()->SetScalars(scalars);
        double range[2];
        scalars->GetRange(range);
        // An array without usable values gives a range with the minimum above the maximum; min and
        // max then stay 0.
        if (range[0] <= range[1]) {
            *min = range[0];
            *max = range[1];
        }
    }
    // An almost constant result would make the lift below huge, so its spread counts as 1.
    double d = *max - *min;
    if (std::fabs(d) < 0.0001)
        d = 1.0;
    for (vtkIdType i = 0; i < n; ++i) {
        double p[3];
        points->GetPoint(i, p);
        // Scales the lift so that the values spread over 50 units in z. Values from 10 to 30 have
        // d = 20 and a factor of 2.5, so z runs from 25 to 75.
        points->SetPoint(i, p[0], p[1], 50.0 / d * rowValueOr0(s.block, int(i), comp));
    }
    // SetPoint doesn't mark the points as changed. Without these two calls the warp's Update could
    // keep its former output.
    points->Modified();
    grid->Modified();
    return s;
}

void VtkErgArea::installStyle(const ResultSource &source)
{
    vtkRenderWindowInteractor *interactor = renderWindow->GetInteractor();
    if (!interactor)
        return;
    interactor->SetRenderWindow(renderWindow);
    // A new style for each display, so that the mouse works with the buffer, item and component
    // now shown and not with those of the result before.
    auto style = vtkSmartPointer<MouseInteractorStylePP>::New();
    style->resultBuffer = source.buffer;
    style->resultItem = source.item;
    style->component = component;
    style->resultKind = source.resultKind;
    style->checkType = source.checkType;
    style->view = this;
    style->SetDefaultRenderer(renderer);
    interactor->SetInteractorStyle(style);
}

QString ratedRegionsLines(const std::string &caption)
{
    // The head up to its colon on the first line, the places after it in lines of about 90
    // characters, broken after a place.
    const QString text = fromDosText(caption.c_str());
    // A caption without this mark, an empty one included, is returned unbroken.
    const int colon = text.indexOf(QStringLiteral("): "));
    if (colon < 0)
        return text;
    // Keeps the closing bracket and the colon in the head; the places start after the blank, at
    // colon + 3.
    QString lines = text.left(colon + 2);
    QString line;
    for (const QString &place : text.mid(colon + 3).split(QStringLiteral("; "))) {
        // The 2 stands for the "; " between places. A line of 60 characters takes a place of 28
        // (90 in total) but not one of 30 (92). The test for an empty line lets a single place
        // longer than 90 stand alone instead of producing an empty line.
        if (!line.isEmpty() && line.size() + 2 + place.size() > 90) {
            lines += QLatin1Char('\n') + line + QLatin1Char(';');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral("; ")) + place;
    }
    if (!line.isEmpty())
        lines += QLatin1Char('\n') + line;
    return lines;
}

// Gives the mapper and the legend one common colour table over min to max and sets the legend's
// look. The mapper must be the one for the current display, and caption must hold its title.
void VtkErgArea::configureLegend(double min, double max)
{
    scalarBar->SetLookupTable(mapper->GetLookupTable());
    scalarBar->SetTitle("Legende");
    scalarBar->SetNumberOfLabels(8);
    // Whole labels: VTK's own form "%-#6.3g" kept a trailing point ("-102.").
    scalarBar->SetLabelFormat("%.5g");
    auto lut = vtkSmartPointer<vtkLookupTable>::New();
    lut->SetTableRange(min, max);
    // Blue at the lowest value, red at the highest, as the contour pictures of the print list
    // read: an engineer looks for red where a utilisation or displacement is largest.
    lut->SetHueRange(0.6667, 0);
    lut->SetSaturationRange(1, 1);
    lut->SetValueRange(1, 1);
    lut->SetNanColor(0.85, 0.85, 0.85, 1.0);  // nodes without a value
    // Works out the colours from the ranges set above, so it has to follow them.
    lut->Build();
    mapper->SetLookupTable(lut);
    scalarBar->SetLookupTable(lut);

    scalarBar->SetHeight(0.8);
    scalarBar->SetWidth(0.08);
    // Makes the font sizes below count as given; otherwise VTK would fit the text to the bar.
    scalarBar->UnconstrainedFontSizeOn();
    scalarBar->DrawTickLabelsOn();
    vtkTextProperty *label = scalarBar->GetLabelTextProperty();
    label->SetColor(0, 0, 0);
    label->SetFontSize(12);
    label->ItalicOff();
    label->ShadowOff();
    label->BoldOff();
    vtkTextProperty *title = scalarBar->GetTitleTextProperty();
    title->SetColor(0, 0, 0);
    title->ItalicOff();
    title->ShadowOff();
    title->SetFontSize(12);
    const QByteArray font = fontFileFor(fontTahoma);
    // Without a font file the title keeps VTK's built-in font.
    if (!font.isEmpty()) {
        title->SetFontFamily(VTK_FONT_FILE);
        title->SetFontFile(font.constData());
    }
    scalarBar->SetVerticalTitleSeparation(20);
    scalarBar->SetTitle(caption.toUtf8().constData());
    // The deformed shape brings a new mapper each time; without this line the actor would go on
    // drawing the one before.
    actor->SetMapper(mapper);
    scalarBar->SetPosition(0.003, 0.1);
}

void VtkErgArea::showActors(bool withLegend)
{
    // Runs at each display: VTK ignores a renderer or an actor that is already present, so nothing
    // is added twice.
    renderWindow->AddRenderer(renderer);
    renderer->AddActor(actor);
    // Both labels go, so no text of the previous display remains. A caller that needs one must add
    // it after this call.
    renderer->RemoveActor2D(displacementLabel);
    renderer->RemoveActor2D(regionsLabel);
    if (withLegend)
        renderer->AddActor2D(scalarBar);
    else
        renderer->RemoveActor2D(scalarBar);
    renderer->SetBackground(1, 1, 1);
}

// Sets up the one slider for the current display and connects its handler. The interactor has to
// be set before the widget is enabled.
void VtkErgArea::configureSlider(const SliderLook &look, vtkCommand *callback)
{
    // The limits come before the value, because SetValue clamps to the range in force, which may
    // still be that of the previous display.
    sliderRep->SetMinimumValue(look.minimum);
    sliderRep->SetMaximumValue(look.maximum);
    sliderRep->SetValue(look.value);
    sliderRep->SetTitleText("\u00dcberh\u00f6hung");
    // A null label format hides the number at the knob; both present displays pass null.
    sliderRep->SetShowSliderLabel(look.labelFormat ? 1 : 0);
    if (look.labelFormat)
        sliderRep->SetLabelFormat(look.labelFormat);
    // Both ends share x = 0.96, which makes the slider a vertical one at the right edge.
    sliderRep->GetPoint1Coordinate()->SetCoordinateSystemToNormalizedViewport();
    sliderRep->GetPoint1Coordinate()->SetValue(0.96, look.y1, 0);
    sliderRep->GetPoint2Coordinate()->SetCoordinateSystemToNormalizedViewport();
    sliderRep->GetPoint2Coordinate()->SetValue(0.96, look.y2, 0);
    sliderRep->SetTubeWidth(0.002);
    sliderRep->SetSliderLength(0.01);
    sliderRep->SetTitleHeight(0.04);
    sliderRep->SetLabelHeight(0.04);
    sliderRep->SetSliderWidth(0.016);
    sliderRep->SetEndCapWidth(0.02);
    if (look.handleSize)
        sliderRep->SetHandleSize(0.01);
    auto colors = vtkSmartPointer<vtkNamedColors>::New();
    setColor(sliderRep->GetTubeProperty(), colors, look.tube);
    sliderRep->GetTitleProperty()->SetColor(colors->GetColor3d("Beige").GetData());
    setColor(sliderRep->GetCapProperty(), colors, look.caps);
    setColor(sliderRep->GetSliderProperty(), colors, look.knob);
    setColor(sliderRep->GetSelectedProperty(), colors, look.knob);
    sliderRep->GetLabelProperty()->SetColor(colors->GetColor3d(look.knob).GetData());
    sliderRep->GetLabelProperty()->ShadowOff();

    if (vtkRenderWindowInteractor *interactor = renderWindow->GetInteractor())
        sliderWidget->SetInteractor(interactor);
    sliderWidget->SetRepresentation(sliderRep);
    sliderWidget->SetAnimationMode(look.animation);
    sliderWidget->EnabledOn();
    // The handler of the previous display drove a warp that is no longer shown.
    if (sliderObserver)
        sliderWidget->RemoveObserver(sliderObserver);
    // The widget keeps a reference to the handler, so the caller's local pointer may go out of
    // scope. The tag is stored to remove this handler at the next display.
    sliderObserver = sliderWidget->AddObserver(vtkCommand::InteractionEvent, callback);
}

// Colours the flat net by one component of a result. The net is rebuilt first, because applyResult
// writes into its points. Without force, a null object ends the call after that rebuild, with no
// new legend, slider or drawing.
void VtkErgArea::showResult(void *object, int id, int comp, bool force)
{
    log.record(QStringLiteral("showResult(%1,%2,%3)").arg(id).arg(comp).arg(force ? 1 : 0));
    makeFemNetz(1);
    if (!force && !object)
        return;
    double min = 0.0, max = 0.0;
    const ResultSource source = applyResult(object, id, comp, &min, &max);
    // Remembered so that printScreen can bring this result back after its own display.
    lastObject = object;
    lastId = id;
    lastComponent = comp;
    // Scale -1 cancels the lift applyResult put into z, so the surface starts flat and rises when
    // the slider is moved.
    warpScalar->SetScaleFactor(-1);
    warpScalar->Update();
    installStyle(source);

    // Without a buffer the plain net is shown in one colour, without legend.
    mapper->SetScalarVisibility(source.buffer ? 1 : 0);
    mapper->SetScalarRange(min, max);
    mapper->SetScalarMode(VTK_SCALAR_MODE_USE_POINT_DATA);
    mapper->SetColorMode(VTK_COLOR_MODE_MAP_SCALARS);
    mapper->Update();
    configureLegend(min, max);
    showActors(source.buffer != nullptr);
    // Forces, stresses and utilisations of a checked run: the places rated on a circle are
    // named below the drawing (displacements and the deflection check keep the nodes' values).
    const bool rated = source.buffer && (meba95_data.calc_state & 0x10) && source.checkType != 222 &&
                       !(comp >= 0 && comp <= 5) && !(comp >= 16 && comp <= 21);
    const QString regions = rated ? ratedRegionsLines(ratedRegionsCaption(meba95_data)) : QString();
    if (!regions.isEmpty()) {
        regionsLabel->SetInput(regions.toUtf8().constData());
        // Has to come after showActors, which has just removed this label.
        renderer->AddActor2D(regionsLabel);
    }

    auto callback = vtkSmartPointer<vtkSliderCallbackErg>::New();
    callback->target = warpScalar;
    // The relief's slider adds to a lift of its own scale: its bare number would tell nothing.
    configureSlider({-100, 100, 0, -0.1, 1.1, true, "cobalt", "ultramarine", "navy",
                     animateOff, nullptr},
                    callback);
    // Centres the drawing anew at each display, so a stored camera has to be applied after this
    // call, as printScreen does.
    renderer->ResetCamera();
    render();
}

// ---- Deformed shape --------------------------------------------------------------------------

void VtkErgArea::makeAppResultFemNetzDeformPtr(void *ptr)
{
    // With mod 0 the shape is not rebuilt while bit 0x04 of calc_state is set.
    makeAppResultFemNetzDeformPtr(ptr, 0);
}

void VtkErgArea::makeAppResultFemNetzDeformPtr(void *ptr, int mod)
{
    if (mod != 1 && (meba95_data.calc_state & 0x04))
        return;
    int item = 0;
    APP_Result_Buffer *buffer = findResultNode(areaKind, ptr, nullptr, &item);
    deformVectors = vtkSmartPointer<vtkDoubleArray>::New();
    deformVectors->SetNumberOfComponents(3);
    deformVectors->SetName("warpDefDelta");
    points = vtkSmartPointer<vtkPoints>::New();
    // Taken from the buffer's own positions and displacements, so it needs no grid yet.
    const double f = deformationScale(buffer, item);
    Result_Values block;
    Get_APP_Result_Row(buffer, item, &block);
    const bool results = (meba95_data.calc_state & 0x08) != 0;
    const int nodes = feNet ? feNet->netNodes.size() : 0;
    // One point per node, and with results one vector too. The displacement in y changes sign
    // along with y itself: a node at (1000, 500) with u = (2, 3) and factor 100 becomes the point
    // (1000, -500), drawn at (1200, -800).
    for (int i = 0; i < nodes; ++i) {
        if (results) {
            const double u0 = rowValueOr0(block, i, 0), u1 = rowValueOr0(block, i, 1);
            const double u2 = rowValueOr0(block, i, 2);
            switch (calc_mode) {
            case CALC_SCHEIBE:
            case CALC_FALTWERK: deformVectors->InsertNextTuple3(u0, -u1, 0); break;
            case CALC_PLATTE: deformVectors->InsertNextTuple3(0, 0, u2); break;
            default: deformVectors->InsertNextTuple3(0, 0, 0); break;
            }
        }
        const FeNetNode &n = feNet->netNodes[i];
        points->InsertNextPoint(n.x, -n.y, 0.0);
    }
    buildGrid();
    // Without results the array stays empty and the grid gets no vectors (the warp then copies
    // the net).
    if (deformVectors->GetNumberOfTuples() == points->GetNumberOfPoints()) {
        grid->GetPointData()->AddArray(deformVectors);
        // The warp moves the points by the active vectors, so the name must be the one given to
        // the array above.
        grid->GetPointData()->SetActiveVectors("warpDefDelta");
    }
    warpVector = vtkSmartPointer<vtkWarpVector>::New();
    warpVector->SetInputData(grid);
    warpVector->SetScaleFactor(f);
    warpVector->Update();
    // The actor takes over this new mapper in configureLegend, which showDeformation calls later.
    mapper = vtkSmartPointer<vtkDataSetMapper>::New();
    mapper->SetInputData(warpVector->GetOutput());
    renderer->SetBackground(1, 1, 1);
    render();
}

// Draws the net displaced by the result and coloured by component comp. Without force it stops
// once the shape is built, and colours, legend and slider stay as they were.
void VtkErgArea::showDeformation(void *object, int id, int comp, bool force)
{
    log.record(QStringLiteral("showDeformation(%1,%2,%3)").arg(id).arg(comp).arg(force ? 1 : 0));
    makeAppResultFemNetzDeformPtr(object, 1);
    if (!force)
        return;
    double min = 0.0, max = 0.0;
    // comp chooses just the colours; the shape comes from components 0 to 2 of the same row.
    const ResultSource source = applyResult(object, id, comp, &min, &max);
    // The vectors anew from the rows (a complete vector array only: it was built with results).
    if ((meba95_data.calc_state & 0x08)
        && deformVectors->GetNumberOfTuples() == points->GetNumberOfPoints()) {
        for (vtkIdType i = 0; i < deformVectors->GetNumberOfTuples(); ++i) {
            const double u0 = rowValueOr0(source.block, int(i), 0);
            const double u1 = rowValueOr0(source.block, int(i), 1);
            const double u2 = rowValueOr0(source.block, int(i), 2);
            switch (calc_mode) {
            case CALC_SCHEIBE: deformVectors->SetTuple3(i, u0, -u1, 0); break;
            case CALC_PLATTE: deformVectors->SetTuple3(i, 0, 0, u2); break;
            case CALC_FALTWERK: deformVectors->SetTuple3(i, u0, -u1, u2); break;
            }
        }
        // SetTuple3 doesn't mark the array as changed, and the warp would otherwise keep the
        // former shape.
        deformVectors->Modified();
    }
    // Worked out again because the result found for id may differ from the one the builder looked
    // up with areaKind.
    const double f = deformationScale(source.buffer, source.item);
    warpVector->SetScaleFactor(f);
    warpVector->Update();
    installStyle(source);
    // The component is left out of the key: another component of the same result recolours the
    // same shape.
    const ShapeKey shape{object, source.buffer, source.item, f,
                         largestDisplacement(source.buffer, source.item)};
    // Compared before lastShape is overwritten on the next line.
    shapeChanged = !(shape == lastShape);
    lastShape = shape;

    mapper->SetScalarVisibility(source.buffer ? 1 : 0);
    mapper->SetScalarRange(min, max);
    mapper->SetScalarMode(VTK_SCALAR_MODE_USE_POINT_DATA);
    mapper->SetColorMode(VTK_COLOR_MODE_MAP_SCALARS);
    mapper->Update();
    renderer->RemoveActor2D(scalarBar);
    configureLegend(min, max);
    showActors(source.buffer != nullptr);
    // Its slider runs from -10 f to 10 f with the knob at f: a factor of 200 gives -2000 to 2000,
    // starting at 200.
    auto callback = vtkSmartPointer<vtkSliderCallbackDef>::New();
    callback->target = warpVector;
    if (source.buffer) {
        // The exaggeration stands in the line below the legend, clear of the drawing (a label at
        // the slider's knob would lie across the shape); it follows the slider.
        callback->line = displacementLabel;
        // The displacement part is fixed for this result, and the slider's handler renews just the
        // factor behind it. The full line reads, for example, "max |u| = 2.000 mm   Überhöhung
        // 200-fach".
        callback->lead = displacementText(largestDisplacement(source.buffer, source.item))
                         + QStringLiteral("   ");
        // The handler writes this line only when the slider is moved, so the first text is set
        // here.
        displacementLabel->SetInput((callback->lead + exaggerationText(f)).toUtf8().constData());
        renderer->AddActor2D(displacementLabel);
    }
    // The deformed shape's slider is the exaggeration itself.
    configureSlider({-10 * f, 10 * f, f, 0.0, 1.0, false, "indian_red", "indian_red", "maroon",
                     animate, nullptr},
                    callback);
    renderer->ResetCamera();
    mapper->Update();
    render();
}

// ---- Pictures and print screens --------------------------------------------------------------

bool VtkErgArea::writePicture(const QString &fileName)
{
    // The slider is hidden while the picture is taken and switched on again only if it was on
    // before.
    const bool sliderOn = sliderWidget->GetEnabled() != 0;
    sliderWidget->EnabledOff();
    const bool ok = writeRenderersPng(this, renderWindow, {renderer.Get()}, printing, fileName,
                                      pngWriter, printing ? printPixels : QSize(), printing ? printTextDpi : 0);
    if (sliderOn)
        sliderWidget->EnabledOn();
    return ok;
}

// Writes the picture and returns the value range of the shown result. A null or empty name writes
// nothing and still returns 1, which allows asking for the range alone. The range is filled only
// when both pointers are given.
int VtkErgArea::writeScreenPng(const char *fileName, double *minOut, double *maxOut)
{
    log.record(QStringLiteral("writeScreenPng(%1)").arg(QString::fromLocal8Bit(fileName)));
    int ok = 1;
    if (fileName && *fileName) {
        const QString name = QFile::decodeName(fileName);
        if (!writePicture(name)) {
            Put_Message("Das Bild %s konnte nicht geschrieben werden.", savedFileName(fileName).constData());
            ok = 0;
        }
    }
    if (minOut && maxOut) {
        *minOut = *maxOut = 0.0;
        // A display without a buffer has no scalars on its grid, so both extremes stay 0.
        vtkDataArray *s = grid ? grid->GetPointData()->GetScalars() : nullptr;
        if (s && s->GetNumberOfTuples() > 0) {
            double range[2];
            s->GetRange(range);
            if (range[0] <= range[1]) {
                *minOut = range[0];
                *maxOut = range[1];
            }
        }
    }
    return ok;
}

int screenCheckType(const DRUCKSCREEN_DATA *screen)
{
    const Nachweis *check = nullptr;
    // For subType 65642 the result object is itself the check; for others resultRecordCheck finds
    // it from the record. Screens of another tree type, or no screen, ask for the type of a null
    // check.
    if (screen && screen->treeType == NachweisType)
        check = screen->subType == 65642
                    ? static_cast<const Nachweis *>(screen->resultObject)
                    : resultRecordCheck(screen->resultObject, screen->subType);
    return Get_Nachweis_Typ(check);
}

// Shows the screen's result in this same view, writes the picture and puts the former result,
// camera and caption back. kind 0 is the relief and 1 the deformed shape; another kind takes the
// current display as it stands. Returns 0 without a file name or screen, otherwise what
// writeScreenPng returns.
int VtkErgArea::printScreen(int kind, const char *fileName, double *minOut, double *maxOut,
                            DRUCKSCREEN_DATA *screen, QString *text)
{
    log.record(QStringLiteral("printScreen(%1,%2)").arg(kind).arg(QString::fromLocal8Bit(fileName)));
    if (!fileName || !*fileName || !screen)
        return 0;
    // Listeners of this view hear nothing of the switch to the print screen and back; the block
    // ends on return.
    const QSignalBlocker blocker(this);
    // Reset at the end together with printPixels and printTextDpi. A return added in between would
    // have to reset them too, or later pictures would be written at print size.
    printing = true;

    ANSICHT_DATA saved(true);
    const int hadCamera = getCameraSetting(&saved);
    const int checkType = screenCheckType(screen);
    const QString savedCaption = caption;
    // The result shown before; the screen's own display must not take its place.
    const ShapeKey shownShape = lastShape;
    const bool shownShapeChanged = shapeChanged;
    void *const object = lastObject;
    const int id = lastId, comp = lastComponent;

    // Set before the display, because configureLegend copies it into the legend's title.
    resultCaption(caption, nullptr, screen->treeType, checkType, screen->subType,
                  screen->resultType, false);
    if (kind == 0)
        showResult(screen->resultObject, areaKind, screen->resultType, true);
    else if (kind == 1)
        showDeformation(screen->resultObject, areaKind, screen->resultType, true);
    // showResult has just stored the screen's result here; the second display below needs the
    // window's own.
    lastObject = object;
    lastId = id;
    lastComponent = comp;
    // Must follow the display, which resets the camera.
    if (screen->view)
        setCameraSetting(screen->view, false);
    // Starts from the camera the record has just set, so it has to come after it.
    printFrame(*screen);

    QString savedText;
    // The caller's text carries the screen's caption only while the picture is written.
    if (text) {
        savedText = *text;
        resultCaption(*text, nullptr, screen->treeType, checkType, screen->subType,
                      screen->resultType, false);
    }
    const int written = writeScreenPng(fileName, minOut, maxOut);

    if (text)
        *text = savedText;
    caption = savedCaption;
    resultCaption(caption, nullptr, screen->treeType, checkType, screen->subType, lastComponent,
                  false);
    if (kind == 0)
        showResult(lastObject, lastId, lastComponent, true);
    else if (kind == 1)
        showDeformation(lastObject, lastId, lastComponent, true);
    // The second display has reset the camera again, so the saved one is applied last.
    if (hadCamera)
        setCameraSetting(&saved, false);
    // The displays above went through the shape comparison; with this the next one is compared
    // with what the window shows.
    lastShape = shownShape;
    shapeChanged = shownShapeChanged;
    printing = false;
    printPixels = QSize();
    printTextDpi = 0;
    return written;
}

void VtkErgArea::printFrame(const DRUCKSCREEN_DATA &screen)
{
    // The picture fills the graphic's frame (its sides swapped when turned): drawn at the frame's
    // proportions with printPixelsPerCm, its texts scaled with the pixels, so that the legend's
    // 12-point figures print about 0.3 cm high, at the list's own text size, whatever the
    // window's size.
    const bool turned = screen.rotate90 != 0;
    const double wcm = turned ? screen.graphicHeight : screen.graphicWidth;
    const double hcm = turned ? screen.graphicWidth : screen.graphicHeight;
    // A frame with a side outside 0.5 to 100 cm, or one that is NaN, sets no print size, and the
    // camera stays as it is.
    if (!(wcm > 0.5 && hcm > 0.5 && wcm < 100 && hcm < 100)) {
        printPixels = QSize();
        printTextDpi = 0;
        return;
    }
    printPixels = QSize(int(std::lround(wcm * printPixelsPerCm)), int(std::lround(hcm * printPixelsPerCm)));
    // At 72 dpi a point is one pixel. A print resolution twice legendPixelsPerCm gives 144, so the
    // texts grow with the picture.
    printTextDpi = int(std::lround(72.0 * printPixelsPerCm / legendPixelsPerCm));
    // A view that shows the whole drawing is fitted anew into the frame; a view on a detail
    // keeps what the window showed: the half height in model units grows when the frame is
    // narrower than the window.
    const int w = width(), h = height();
    if (w > 0 && h > 0 && renderer->IsActiveCameraCreated()) {
        vtkCamera *c = renderer->GetActiveCamera();
        double b[6], f[3];
        actor->GetBounds(b);
        c->GetFocalPoint(f);
        // Half the visible width follows from the window's shape: a scale of 2105 in 1000 by 800
        // pixels gives 2631.
        const double halfH = c->GetParallelScale(), halfW = halfH * double(w) / double(h);
        // Allows for rounding, so a shape that just touches the view's edge still counts as wholly
        // visible. For 4000 by 3000 units the margin is 0.007.
        const double eps = 1e-6 * (std::fabs(b[1] - b[0]) + std::fabs(b[3] - b[2]));
        const bool whole = b[1] > b[0] && b[3] > b[2] && std::isfinite(b[1] - b[0] + b[3] - b[2]) &&
                           b[0] >= f[0] - halfW - eps && b[1] <= f[0] + halfW + eps &&
                           b[2] >= f[1] - halfH - eps && b[3] <= f[1] + halfH + eps;
        if (whole) {
            // fitTo records the print frame's camera as the fitted one. Without putting the
            // window's own back, a resize after printing would take the fitted view for one the
            // user had moved.
            const FittedCamera kept = fitted;
            fitTo(printPixels.width(), printPixels.height(), false);
            fitted = kept;
            return;
        }
        // Example: a window of 1000 by 800 has the aspect 1.25. A square frame multiplies the
        // scale by 1.25, which keeps the visible width and shows more above and below. A wider
        // frame keeps the scale and shows more at the sides.
        const double frameAspect = wcm / hcm, windowAspect = double(w) / double(h);
        if (frameAspect < windowAspect)
            c->SetParallelScale(c->GetParallelScale() * windowAspect / frameAspect);
        renderer->ResetCameraClippingRange();
    }
}
