// The pattern every element item of the wall follows (openings, supports, beams, loads, detail
// points, joints): signals, properties, the two-way link with the element's tree item and the
// shared mouse, key, hover and context-menu handling.
//
// ElementItemBase is the QObject side (moc does not process templates): signals, properties
// and the tree link. ElementItem<G> adds the graphics side on the kind's graphics base G
// (QGraphicsItem, or QGraphicsPixmapItem for the area load) and the shared event handlers. A
// kind derives from ElementItem<G>, adds Q_OBJECT, its geometry, its own signal
// resized(<Kind>*), its checkCollision and the hooks writeBack() (moveTo or storePosition),
// placeFromRecord() and arrowAction(). The kinds that stand for one point of the panel derive from PointElementItem
// (pointelementitem.h: position filter, write-back, opening test, labels); the element dialogs
// derive from ElementItemDialog (elementitemdialog.h: help, accept pattern, collision message).
//
// The scene item carries its type code as item data 256 and its tree item as item data 257;
// the tree item carries the item under role 257 and the record under role 258. The record
// belongs to the tree item; the item never frees it.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QObject>
#include <QString>

#include <cmath>
#include <cstring>

class KOLP_TreeItem;
class QAction;
class QDataStream;

// Item data keys of the element items.
enum { ItemDataTypeCode = 256, ItemDataTreeItem = 257 };

// What Shift or Control with an arrow key asks for: with Control (Shift may be held too) a move
// by one unit in the arrow's direction, with Shift alone a change of width (Left, Right) or
// height (Up, Down) by one unit; delta holds the step in x and y (y grows downwards).
struct ArrowStep {
    bool move = false;
    QPointF delta;
};
ArrowStep arrowStep(int key, Qt::KeyboardModifiers modifiers);
// A record's width and height changed by the step of a Shift arrow; false, and nothing
// changed, when either would fall below 1.
bool resizeByStep(double *width, double *height, const ArrowStep &step);

// Whether a mouse release drops an element on the wall: the release point, taken from the
// scene into the wall item's coordinates, lies in the wall's bounding rectangle. Both are then
// in one coordinate system, wherever on the element it was grabbed.
bool droppedOnWall(const QGraphicsItem &wall, const QGraphicsSceneMouseEvent &event);

// A scene point as the user enters it (from the input origin), in whole millimetres or to a
// tenth: "x = -1980 mm, y = -400 mm" (no-break spaces keep each value with its unit).
QString placeText(const QPointF &scenePoint);
// What became of a gesture that asked for another place than the element took: it took the
// nearest place the rule allows (Nearest), went back to where it was (Back) or did not move
// (Kept). The line for the status line: the element's name, where it is now, then why.
enum class PlaceOutcome { Nearest, Back, Kept };
QString placeNote(const QString &name, PlaceOutcome outcome, const QPointF &placed,
                  const QString &why);

class ElementItemBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(int id READ getId WRITE setId)
    Q_PROPERTY(int FemRand READ getFemRand WRITE setFemRand)
    Q_PROPERTY(int CollisionRand READ getCollisionRand WRITE setCollisionRand)
    Q_PROPERTY(int ShapeMode READ getShapeMode WRITE setShapeMode)
public:
    QString name;
    KOLP_TreeItem *treeItem = nullptr;
    QMenu *contextMenu = nullptr;
    QAction *deleteAction = nullptr;
    QAction *editAction = nullptr;
    QAction *moveRotateAction = nullptr;
    QAction *toFrontAction = nullptr;
    QAction *toBackAction = nullptr;

    QString getName() const { return name; }
    // Sets the name (and the tool tip, unless the kind keeps its tool tip empty) and announces
    // the new name.
    void setName(const QString &text);
    int getId() const { return m_id; }
    void setId(int v) { m_id = v; }
    int getFemRand() const { return m_femRand; }
    void setFemRand(int v);
    int getCollisionRand() const { return m_collisionRand; }
    void setCollisionRand(int v);
    // 0: geometry with the FemRand margin, 1: with the CollisionRand margin (collision check).
    int getShapeMode() const { return m_shapeMode; }
    void setShapeMode(int v);
    // The margin that ShapeMode selects.
    int activeMargin() const { return m_shapeMode == 1 ? m_collisionRand : m_femRand; }

    // The element's record held by the tree item (role 258); null without a tree item or when
    // the role holds nothing a pointer can be made of.
    void *dataRecord() const;

    // Puts the tree item's model index into the data of every set menu action, in the order
    // delete, edit, to front, to back, move/rotate.
    void tagMenuActions();

    // A press on the item keeps what the data file would hold (MEBA95_DATA::comparedInput);
    // the release that ends the gesture emits dirty(1, 1, 1) only when that changed. A drag
    // itself changes no record: a drop the wall takes writes the record, a refused one or a
    // click without a move leaves it, and neither marks the component.
    void keepInputAtPress();
    void markIfInputChanged();

    // Tells the status line what became of a gesture (placeNote), through statusNote.
    void notePlace(PlaceOutcome outcome, const QPointF &placed, const QString &why);

signals:
    void dirty(int lf = 1, int nw = 1, int save = 1);
    void doubleClicked(KOLP_TreeItem *item);
    void Clicked();
    void Selected();
    void deSelected();
    void NameChanged(QString text);
    // A line for the window's status line: a drop, a key step or a move that did not end where
    // it was asked to, and why; empty after one that did (the line shows the selection again).
    void statusNote(const QString &text);

protected:
    ElementItemBase() = default;
    virtual QGraphicsItem *graphicsItem() = 0;
    virtual void announceGeometryChange() = 0;

    int m_id = 0;
    // False for the kinds whose tool tip stays empty (the loads): setName leaves it alone.
    bool m_nameInToolTip = true;
    int m_femRand = 0;
    int m_collisionRand = 0;
    int m_shapeMode = 0;

    // The drag of the last press: the item's position at the press and the place the mouse
    // put it at the release (before any correction), in the parent's coordinates.
    QPointF m_posAtPress;
    QPointF m_dropped;
    // Why the last drop did not take the place the mouse put it at ("" when it did, or the kind
    // does not tell): set by the kind's writeBack, said with the drop's note.
    QString m_dropFault;
    bool m_pressed = false;  // a left press of this item started a drag

private:
    QByteArray m_inputAtPress;  // null: no press seen
};

template <class G> class ElementItem : public ElementItemBase, public G {
public:
    // Sets the type code (data 256), the flags movable, selectable, focusable and
    // sends-geometry-changes (plus extraFlags), adds the item to the scene with its selection
    // cleared, accepts hover events, takes the focus and becomes a Qt child of the wall. The
    // kind sets its position afterwards.
    ElementItem(QObject *wall, QGraphicsScene *scene, int typeCode,
                QGraphicsItem::GraphicsItemFlags extraFlags = {})
        : m_typeCode(typeCode)
    {
        G::setData(ItemDataTypeCode, typeCode);
        G::setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable |
                    QGraphicsItem::ItemIsFocusable | QGraphicsItem::ItemSendsGeometryChanges |
                    extraFlags);
        if (scene) {
            scene->clearSelection();
            scene->addItem(this);
        }
        G::setAcceptHoverEvents(true);
        G::setFocus(Qt::OtherFocusReason);
        QObject::setParent(wall);
    }
    // An item deleted while the pointer is over it gives the override cursor back.
    ~ElementItem() override
    {
        if (m_cursorPushed)
            QApplication::restoreOverrideCursor();
    }

    int type() const override { return m_typeCode; }

    void setTreeItem(KOLP_TreeItem *item)
    {
        treeItem = item;
        G::setData(ItemDataTreeItem, QVariant::fromValue(static_cast<void *>(item)));
    }

    // The wall item answers the cast to QGraphicsItem through the interface id.
    void *qt_metacast(const char *className) override
    {
        if (className && (!std::strcmp(className, "org.qt-project.Qt.QGraphicsItem") ||
                          !std::strcmp(className, "QGraphicsItem")))
            return static_cast<QGraphicsItem *>(this);
        return ElementItemBase::qt_metacast(className);
    }

protected:
    // Writes the item's position back into its record (moveTo or storePosition).
    virtual void writeBack() {}
    // Puts the item back where its record has it (a drop the wall did not take).
    virtual void placeFromRecord() {}
    // Shift or Control with an arrow key (the opening and the partial area load move or resize
    // their record and drawing); true when the record changed, which alone marks the component.
    virtual bool arrowAction(int /*key*/, Qt::KeyboardModifiers /*modifiers*/) { return false; }

    // Sets the position past the kind's position filter (itemChange is not asked).
    void setPosUnfiltered(const QPointF &p)
    {
        const QGraphicsItem::GraphicsItemFlags kept = G::flags();
        G::setFlags(kept & ~(QGraphicsItem::ItemSendsGeometryChanges |
                             QGraphicsItem::ItemSendsScenePositionChanges));
        G::setPos(p);
        G::setFlags(kept);
    }

    QGraphicsItem *graphicsItem() override { return this; }
    void announceGeometryChange() override { G::prepareGeometryChange(); }

    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override
    {
        if (!contextMenu)
            return;
        tagMenuActions();
        contextMenu->exec(event->screenPos());
    }
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override
    {
        G::hoverEnterEvent(event);
        if (!m_cursorPushed) {
            QApplication::setOverrideCursor(Qt::PointingHandCursor);
            m_cursorPushed = true;
        }
    }
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override
    {
        G::hoverLeaveEvent(event);
        if (m_cursorPushed) {
            QApplication::restoreOverrideCursor();
            m_cursorPushed = false;
        }
    }
    // Shift+press shows the size-all cursor and neither selects nor starts a move.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        keepInputAtPress();
        m_posAtPress = G::pos();
        // Only a left press without Shift starts a drag whose drop is judged.
        m_pressed = event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier);
        emit Clicked();
        if (event->modifiers() & Qt::ShiftModifier) {
            G::setCursor(Qt::SizeAllCursor);
            return;
        }
        G::mousePressEvent(event);
    }
    // Announces the selection state; dropped on the wall the position goes into the record,
    // elsewhere the item goes back to where its record has it, so that what is drawn is what
    // the record holds either way. Only a record the drop changed marks the component. A drop
    // that does not end where the mouse put it says so in the status line.
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override
    {
        if (G::isSelected())
            emit Selected();
        else
            emit deSelected();
        const bool pressed = m_pressed;
        m_pressed = false;
        if (QGraphicsItem *wall = qobject_cast<QGraphicsItem *>(QObject::parent())) {
            m_dropped = pressed ? droppedPlace(*event) : G::pos();
            m_dropFault.clear();
            const bool onWall = droppedOnWall(*wall, *event);
            if (onWall)
                writeBack();
            else
                placeFromRecord();
            markIfInputChanged();
            noteDrop(onWall, G::pos());
        } else {
            markIfInputChanged();
        }
        G::mouseReleaseEvent(event);
    }
    // Where the mouse put the item: its position at the press moved by the mouse's way, as the
    // drag moves it before the kind's correction.
    QPointF droppedPlace(const QGraphicsSceneMouseEvent &event) const
    {
        const QPointF now = event.scenePos(), down = event.buttonDownScenePos(Qt::LeftButton);
        if (const QGraphicsItem *parent = G::parentItem())
            return m_posAtPress + parent->mapFromScene(now) - parent->mapFromScene(down);
        return m_posAtPress + now - down;
    }
    // The drop's note when the item does not stand where the mouse put it (a whole millimetre
    // or more off in x or y): back at its place or at the nearest allowed one. The places are
    // said of the item's position moved by anchor (a line's start). A drop that ends where the
    // mouse put it clears the note of an earlier gesture (an empty statusNote).
    void noteDrop(bool onWall, const QPointF &placed, const QPointF &anchor = QPointF())
    {
        if (std::fabs(placed.x() - m_dropped.x()) < 0.5 && std::fabs(placed.y() - m_dropped.y()) < 0.5) {
            emit statusNote(QString());
            return;
        }
        const bool back = std::fabs(placed.x() - m_posAtPress.x()) < 0.5 &&
                          std::fabs(placed.y() - m_posAtPress.y()) < 0.5;
        const QString at = QStringLiteral("Ablage bei ") + placeText(m_dropped + anchor);
        QString why;
        if (!onWall)
            why = at + QStringLiteral(" au\u00dferhalb der Wand");
        else if (m_dropFault.isEmpty())
            why = at + QStringLiteral(" nicht zul\u00e4ssig");
        else
            why = at + QStringLiteral(" nicht zul\u00e4ssig (") + m_dropFault + QLatin1Char(')');
        if (back && onWall)
            why += QStringLiteral(", keine andere zul\u00e4ssige Lage liegt n\u00e4her");
        notePlace(back ? PlaceOutcome::Back : PlaceOutcome::Nearest, placed + anchor, why);
    }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override
    {
        emit doubleClicked(treeItem);
        event->ignore();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        const bool arrow = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right ||
                           key == Qt::Key_Down;
        if (arrow && (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
            const bool changed = arrowAction(key, event->modifiers());
            event->accept();
            if (changed) {
                emit dirty(1, 1, 1);
                emit statusNote(QString());  // a step taken: no earlier note stays
            }
            return;
        }
        G::keyPressEvent(event);
    }

private:
    int m_typeCode;
    bool m_cursorPushed = false;
};

// Clipboard stream head shared by all element items: the name HTML-escaped, the position and
// the z value; the kind's own fields follow. The reader gives the name back as it was written
// before escaping, so a name with "&", "<", ">" or a quote survives copy and paste unchanged.
void writeItemStreamHead(QDataStream &stream, const QString &name, const QPointF &pos,
                         double z);
void readItemStreamHead(QDataStream &stream, QString *name, QPointF *pos, double *z);
// The text QString::toHtmlEscaped was given: "&lt;", "&gt;", "&quot;" and "&amp;" decoded.
QString unescapeHtml(const QString &text);
