#include "views/vtkcutline.h"

VtkCutLine::VtkCutLine() = default;

void VtkCutLine::setCutLine(KOLP_CUTLINE *line, bool fitView)
{
    cutLine = line;
    log.record(QStringLiteral("setCutLine(%1)").arg(fitView ? 1 : 0));
}

void VtkCutLine::setPrintScreen(KOLP_CUTLINE *line, DRUCKSCREEN_DATA *, int quantity)
{
    cutLine = line;
    log.record(QStringLiteral("setPrintScreen(%1)").arg(quantity));
}

void VtkCutLine::setSplineEnabled(bool on)
{
    splineEnabled = on;
    log.record(QStringLiteral("setSplineEnabled(%1)").arg(on ? 1 : 0));
}

void VtkCutLine::newErgSpline(KOLP_CUTLINE *line, double xmin, double xmax, double ymin,
                              double ymax, const QList<QPointF> &points, int quantity)
{
    cutLine = line;
    splineExists = true;
    splineEnabled = true;
    log.record(QStringLiteral("newErgSpline(%1,%2,%3,%4,%5,%6)")
                   .arg(xmin)
                   .arg(xmax)
                   .arg(ymin)
                   .arg(ymax)
                   .arg(points.size())
                   .arg(quantity));
}
