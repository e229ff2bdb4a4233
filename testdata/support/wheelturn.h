// A turn of the mouse wheel as the window system delivers it, for widget tests (shared test
// support, target kolps_test_support; the test binary links Qt5::Test).
#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// Turns the wheel by notches (positive: away from the user) over w's centre: the event goes to
// the widget under that point, spontaneous, so that QApplication gives the focus by the wheel
// where a widget asks for it and passes an ignored event on to the parent.
inline void turnWheel(QWidget *w, int notches)
{
    QPoint at = w->rect().center();
    QWidget *target = w;
    if (QWidget *child = w->childAt(at)) {
        at = child->mapFrom(w, at);
        target = child;
    }
    QWheelEvent wheel(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(target, &wheel);
}
