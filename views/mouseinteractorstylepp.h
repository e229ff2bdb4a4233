// MouseInteractorStylePP: the interaction style of the area result view. It keeps the trackball
// camera of its base class for the left button, leaves the right button without effect, and on
// every left click writes a read-out of the element, node, position and value under the mouse
// into the view's message label. Every result display installs a new style that knows the shown
// result buffer, item and component.
#pragma once

#include <vtkInteractorStyleTrackballCamera.h>
#include <vtkSmartPointer.h>

#include <QString>

class vtkActor;
class vtkDataArray;
class vtkMath;
class VtkErgArea;
struct APP_Result_Buffer;

class MouseInteractorStylePP : public vtkInteractorStyleTrackballCamera {
public:
    static MouseInteractorStylePP *New();
    vtkTypeMacro(MouseInteractorStylePP, vtkInteractorStyleTrackballCamera);

    int numberOfClicks = 0;
    int previousPosition[2] = {0, 0};
    int resetPixelDistance = 5;
    APP_Result_Buffer *resultBuffer = nullptr;
    int resultItem = 0;
    int component = 0;
    int resultKind = -1;
    int checkType = -1;
    VtkErgArea *view = nullptr;
    vtkSmartPointer<vtkActor> marker;
    vtkSmartPointer<vtkMath> math;

    void OnLeftButtonDown() override;
    // Neither zooms nor starts any other camera motion.
    void OnRightButtonDown() override;
    // Scales the marker (when there is one) to the distance of the camera.
    void scaleMarker();

    // "Element <cell+1> Knoten <point+1>(<x> mm /<y> mm): " for a pick position in view
    // coordinates (y upward), x and -y rounded to whole millimetres.
    static QString positionText(long long cellId, long long pointId, const double pick[3]);
    // The values of a point's scalars joined by "; " ("--" without components, "NO VALUES"
    // without scalars or with more than 10 components).
    static QString valueText(vtkDataArray *scalars, long long pointId);

protected:
    MouseInteractorStylePP() = default;
    ~MouseInteractorStylePP() override = default;

private:
    MouseInteractorStylePP(const MouseInteractorStylePP &) = delete;
    void operator=(const MouseInteractorStylePP &) = delete;
};
