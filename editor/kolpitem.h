// KOLPItem: the wall panel in the scene. A polygon item behind every other item (z -9999),
// the Qt parent of all element items and the drawing surface of the generated FE net. It
// follows a reduced form of the element item pattern: not movable or selectable, no context
// menu, no key or press handling, no collision test.
#pragma once

#include <QGraphicsPolygonItem>
#include <QImage>
#include <QMetaType>
#include <QMarginsF>
#include <QObject>
#include <QString>

// The FemRand property carries its four margins as one value.
Q_DECLARE_METATYPE(QMarginsF)

class KOLP_TreeItem;
class MEBA95_KOLP;
struct KOLP_WAND;
struct FeNetElement;
class QDataStream;
class QGraphicsScene;

// Whether a net edge P-Q lies on an input line, from the owner point numbers pP, pQ and the
// owner line numbers lP, lQ of its nodes (0 = none; a fresh node holds -1, also none).
bool netEdgeOnInputLine(int pP, int lP, int pQ, int lQ);
// The edges of a net triangle that lie on input lines: bit 0 N1-N2, bit 1 N2-N3, bit 2 N3-N1.
unsigned netHeavyEdges(const FeNetElement &element);

class KOLPItem : public QObject, public QGraphicsPolygonItem {
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QMarginsF FemRand MEMBER FemRand)
public:
    KOLPItem(QString name, QPolygonF outline, QGraphicsScene *scene);

    int type() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    void setTreeItem(KOLP_TreeItem *item);
    double breite() const;
    double hoehe() const;
    // Sets flags on every Qt child that is a graphics item.
    void setChildItemFlags(int flags);
    // Shows or hides the Qt children whose item data 256 equals type.
    void setChildItemsVisible(int type, bool visible);
    // Draws the net elements with heavy edges along input lines; nothing without a net or
    // while its input areas are empty (the input changed since the net was read).
    void paintNet(QPainter *painter);

    QString name;
    bool flag = false;
    QMarginsF FemRand;
    KOLP_TreeItem *treeItem = nullptr;
    MEBA95_KOLP *net = nullptr;
    KOLP_WAND *wand = nullptr;
    // 0 "System", 1 "Konturen", 2 "Verformung", 4 "Punkte", 7 "Linien".
    int viewMode = 0;
    int spareInt = 1;
    double spareDouble1 = 0.0;
    double spareDouble2 = 0.0;
    QImage image;

signals:
    void dirty();
    void doubleClicked();

public slots:
    // The outline becomes a rectangle centred on the scene origin; the width (height) is cut to
    // whole millimetres, the left (top) edge stays at minus half the value given.
    void setBreite(double breite);
    void setHoehe(double hoehe);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
};

// Paste reader: position, two unused doubles, z value, rectangle, pen and brush.
QDataStream &operator>>(QDataStream &stream, KOLPItem &item);
