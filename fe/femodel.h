// The analysis model of points, lines and areas from which the analysis input file is written.
//
// One FeModel is a member of the project data object. So far it carries the calculation
// setting "minimaler Knotenabstand [mm]" (tolerance), which the coincidence and on-line tests of
// the model and the collision checks of the editor use, together with the state of its
// "standard" check box, and the model points that the line groups (idgroup.h) refer to. The line
// lists follow with the geometry writer.
#pragma once

#include <QPointF>
#include <QVector>

// A model line and at the same time the group of its parts; element records (beams, line
// supports, line loads, joints) keep a pointer to the group that represents them.
struct IdGroup;

class FeModel {
public:
    // The standard tolerance, which the "standard" box of the calculation settings puts.
    static constexpr double standardTolerance = 10.0;

    FeModel();

    // 1 while the tolerance takes its standard value (check box "standard").
    int toleranceIsStandard;
    // Minimal node distance [mm]; always positive for a new component.
    double tolerance;
    // The model points; the point number in the analysis input is the index + 1. Append-only
    // between two rebuilds, so a point index always denotes the same point.
    QVector<QPointF> points;
};
