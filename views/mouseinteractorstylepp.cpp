// The pick read-out of the area result view.
#include "views/mouseinteractorstylepp.h"

#include "model/resultcaptions.h"
#include "views/vtkergarea.h"

#include <QDebug>
#include <QLabel>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellPicker.h>
#include <vtkDataArray.h>
#include <vtkDataSet.h>
#include <vtkMath.h>
#include <vtkObjectFactory.h>
#include <vtkPointData.h>
#include <vtkPropPicker.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <cmath>
#include <vector>

// Turns a left click in the area view into a line of text, then hands the click on to the camera
// control of the base class. Two picks at the same pixel feed it: the prop picker supplies the
// position, the cell picker the cell, the point and the data set. valueText formats the point's
// scalars, resultCaption works them into a caption, and positionText supplies the part in front.
// Without a view or a default renderer, a click only updates the click count and drives the
// camera.
vtkStandardNewMacro(MouseInteractorStylePP);

// Ids count from 0 and are shown from 1: cell 4, point 7 and a pick at (1200.4, -350.2) give
// "Element 5 Knoten 8(1200 mm /350 mm): ".
QString MouseInteractorStylePP::positionText(long long cellId, long long pointId,
                                             const double pick[3])
{
    return QStringLiteral("Element ") + QString::number(cellId + 1) + QStringLiteral(" Knoten ")
           + QString::number(pointId + 1) + QStringLiteral("(")
           + QString::number(pick[0], 'f', 0) + QStringLiteral(" mm /")
           + QString::number(-pick[1], 'f', 0) + QStringLiteral(" mm): ");
}

QString MouseInteractorStylePP::valueText(vtkDataArray *scalars, long long pointId)
{
    // The null test has to come first. The id tests also catch the -1 of a pick without a point,
    // and they are needed because GetTuple does not check its index.
    if (!scalars || scalars->GetNumberOfComponents() > 10 || pointId < 0
        || pointId >= scalars->GetNumberOfTuples())
        return QStringLiteral("NO VALUES");
    const int n = scalars->GetNumberOfComponents();
    if (n < 1)
        return QStringLiteral("--");
    // GetTuple writes n doubles, so the buffer must hold that many; n is at least 1 here, which
    // makes tuple[0] valid.
    std::vector<double> tuple(static_cast<size_t>(n));
    scalars->GetTuple(pointId, tuple.data());
    QString text = QString::number(tuple[0], 'g', 6);
    for (int i = 1; i < n; ++i)
        text += QStringLiteral("; ") + QString::number(tuple[size_t(i)], 'g', 6);
    return text;
}

void MouseInteractorStylePP::OnLeftButtonDown()
{
    vtkRenderWindowInteractor *rwi = GetInteractor();
    if (!rwi) {
        vtkInteractorStyleTrackballCamera::OnLeftButtonDown();
        return;
    }
    // Click counting for double clicks: a move of more than resetPixelDistance starts anew.
    ++numberOfClicks;
    const int *pos = rwi->GetEventPosition();
    const int x = pos[0], y = pos[1];
    const double dx = x - previousPosition[0], dy = y - previousPosition[1];
    // The cast drops the fraction: a move by (4, 4) is 5.66 pixels, becomes 5 and still counts as
    // the same place.
    const int moved = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    previousPosition[0] = x;
    previousPosition[1] = y;
    if (moved > resetPixelDistance)
        numberOfClicks = 1;
    else if (numberOfClicks == 2)
        numberOfClicks = 0;

    vtkRenderer *ren = GetDefaultRenderer();
    if (ren && view) {
        auto propPicker = vtkSmartPointer<vtkPropPicker>::New();
        propPicker->Pick(x, y, 0, ren);
        auto cellPicker = vtkSmartPointer<vtkCellPicker>::New();
        // The tolerance is a fraction of the window diagonal: about 0.56 pixels in a window of
        // 1000 x 500.
        cellPicker->SetTolerance(0.0005);
        cellPicker->Pick(x, y, 0, ren);
        // Both picks must hit; otherwise the label keeps its previous text.
        if (propPicker->GetViewProp() && cellPicker->GetCellId() != -1) {
            double p[3];
            propPicker->GetPickPosition(p);
            vtkDataSet *data = cellPicker->GetDataSet();
            // A missing data set ends up as a null array, which valueText reports as "NO VALUES".
            vtkDataArray *s = data ? data->GetPointData()->GetScalars() : nullptr;
            const QString value = valueText(s, cellPicker->GetPointId());
            QString quantity;
            resultCaption(quantity, &value, resultKind, checkType, view->layoutFamily, component,
                          false);
            if (view->lbl_message)
                view->lbl_message->setText(positionText(cellPicker->GetCellId(),
                                                        cellPicker->GetPointId(), p)
                                           + quantity);
        }
    }
    // Reached after a miss as well, so the camera can also be turned from an empty spot.
    vtkInteractorStyleTrackballCamera::OnLeftButtonDown();
}

void MouseInteractorStylePP::OnRightButtonDown()
{
}

void MouseInteractorStylePP::scaleMarker()
{
    if (!math)
        math = vtkSmartPointer<vtkMath>::New();
    vtkRenderer *ren = GetDefaultRenderer();
    if (!marker || !ren)
        return;
    double camera[3], at[3];
    ren->GetActiveCamera()->GetPosition(camera);
    marker->GetPosition(at);
    const double d = std::sqrt(vtkMath::Distance2BetweenPoints(camera, at));
    qDebug().noquote() << QStringLiteral("Distance to picked location: ")
                              + QString::number(d, 'g', 6);
    // The scale grows in proportion to the distance, 1 at 20000 and 0.25 at 5000, which keeps the
    // marker's apparent size steady under a perspective camera.
    marker->SetScale(d / 20000.0, d / 20000.0, d / 20000.0);
    ren->GetRenderWindow()->Render();
}
