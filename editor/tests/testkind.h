// A small element kind for tests of the item pattern and of the wall item: a rectangle around
// its position, grown by the margin that ShapeMode selects; it counts its write-backs, its
// returns to the record and its arrow actions, which change its record while arrowChanges.
#pragma once

#include "editor/elementitem.h"

#include <QPainter>

class TestKind : public ElementItem<QGraphicsItem> {
    Q_OBJECT
public:
    TestKind(QObject *wall, QGraphicsScene *scene, int typeCode)
        : ElementItem<QGraphicsItem>(wall, scene, typeCode)
    {
    }
    QRectF boundingRect() const override
    {
        const double m = activeMargin();
        return QRectF(-50, -25, 100, 50).adjusted(-m, -m, m, m);
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->drawRect(QRectF(-50, -25, 100, 50));
    }

    int writeBacks = 0;
    QPointF writtenPos;
    int arrowActions = 0;
    bool arrowChanges = true;
    int placedFromRecord = 0;

signals:
    void resized(TestKind *item);

protected:
    void writeBack() override
    {
        ++writeBacks;
        writtenPos = pos();
    }
    void placeFromRecord() override { ++placedFromRecord; }
    bool arrowAction(int, Qt::KeyboardModifiers) override
    {
        ++arrowActions;
        return arrowChanges;
    }
};
