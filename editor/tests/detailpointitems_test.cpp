// The detail point items and the deflection check point item: flag colours and geometry, the
// drop into an opening, store on release, the beam point's snap back, clipboard; the deflection
// point's wall rule, opening push, symbols, shape and the store of a dragged point.
#include "detailpointfixture.h"

#include "editor/displaysettings.h"

#include <QDataStream>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>

namespace {

using DetailPointItemTest = DetailPointFixture;

QColor translucent(Qt::GlobalColor c)
{
    QColor colour(c);
    colour.setAlphaF(0.7);
    return colour;
}

// A mouse press or release on the item at its own origin (inside the wall).
void mouse(QGraphicsScene &scene, QGraphicsItem *item, QEvent::Type type)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(Qt::LeftButton);
    event.setPos(QPointF(0, 0));
    scene.sendEvent(item, &event);
}
void release(QGraphicsScene &scene, QGraphicsItem *item)
{
    mouse(scene, item, QEvent::GraphicsSceneMouseRelease);
}

// The two-point lines of a recorded paint.
QList<QLineF> lines(const RecordingEngine &e)
{
    QList<QLineF> out;
    for (const auto &s : e.strokes)
        if (s.path.elementCount() == 2)
            out.append(QLineF(s.path.elementAt(0), s.path.elementAt(1)));
    return out;
}

} // namespace

TEST_F(DetailPointItemTest, FlagColoursByKindAndFixedPoint)
{
    DetailPunkt *record = nullptr;
    DetailPointAreaItem *area = areaPoint(0, 0, &record);
    BeamItem *b = beam(-1000, 500, 1000, 500);
    DetailPointBeamItem *onBeam = beamPoint(b, 100);
    EXPECT_EQ(area->type(), 65555);
    EXPECT_EQ(onBeam->type(), 65556);
    EXPECT_EQ(area->flagColor(), translucent(Qt::yellow));
    EXPECT_EQ(onBeam->flagColor(), translucent(Qt::blue));
    record->isFixPoint = 1;
    onBeam->dataRecord()->isFixPoint = 1;
    EXPECT_EQ(area->flagColor(), translucent(Qt::red));
    EXPECT_EQ(onBeam->flagColor(), translucent(Qt::red));
    RecordingDevice device;
    EXPECT_EQ(strokesWithBrush(*recordPaint(device, area), translucent(Qt::red)).size(), 1);
}

// Symbol size 10: c = 20, pole to -trunc(16), flag from (0, -28) to (19, -17), dot radius 2.
TEST_F(DetailPointItemTest, FlagGeometryFromSymbolSize)
{
    displaySettings.symbol_size[DK_DETAILPKT] = 10;
    DetailPointAreaItem *area = areaPoint(0, 0);
    EXPECT_EQ(area->symbolSize, 20);
    EXPECT_EQ(area->boundingRect(), QRectF(-10, -10, 20, 20));
    RecordingDevice device;
    const RecordingEngine &e = *recordPaint(device, area);
    EXPECT_TRUE(lines(e).contains(QLineF(0, 0, 0, -16)));
    const auto flags = strokesWithBrush(e, translucent(Qt::yellow));
    ASSERT_EQ(flags.size(), 1);
    EXPECT_EQ(flags[0].path.boundingRect(), QRectF(0, -28, 20, 12));
    EXPECT_EQ(QRect(0, -28, 20, 12).bottomRight(), QPoint(19, -17));
    bool dot = false;
    for (const auto &s : e.strokes)
        dot = dot || (s.brush.color() == Qt::black && s.path.boundingRect() == QRectF(-2, -2, 4, 4));
    EXPECT_TRUE(dot);
}

// An opening 400 x 300 at (0, 0): dropped 1 mm inside the left edge the point lands 2 mm left
// of it; 0.5 mm inside truncates to 0 and counts as outside.
TEST_F(DetailPointItemTest, AreaPointIsPushedOutOfOpening)
{
    opening(0, 0, 400, 300);
    DetailPointAreaItem *area = areaPoint(-500, 100);
    area->setPos(1, 100);
    EXPECT_EQ(area->pos(), QPointF(-2, 100));
    QPointF p(0.5, 100);
    EXPECT_EQ(area->checkCollision(p, 1, nullptr, nullptr), 0);
    EXPECT_EQ(p, QPointF(0.5, 100));
    // A round opening: with a record back to the stored place, a trial item without a record
    // collides where it is.
    opening(1000, 0, 200, 200, 1);
    p = QPointF(1000, 0);
    QString name;
    int type = 0;
    EXPECT_EQ(area->checkCollision(p, 1, &name, &type), 1);
    EXPECT_EQ(p, QPointF(-500, 100));
    EXPECT_EQ(type, LochRectItemType);
    DetailPointAreaItem trial(wall, QStringLiteral("Test"), 0, 0, &scene);
    p = QPointF(1000, 0);
    EXPECT_EQ(trial.checkCollision(p, 1, nullptr, nullptr), 1);
    EXPECT_EQ(p, QPointF(1000, 0));
}

// A click without a move leaves the record and announces nothing; a press, a move and the
// release store the position and announce the change once.
TEST_F(DetailPointItemTest, ReleaseStoresPositionAndAnnouncesOnlyAChange)
{
    DetailPunkt *record = nullptr;
    DetailPointAreaItem *area = areaPoint(0, 0, &record);
    QSignalSpy dirty(area, SIGNAL(dirty(int, int, int)));
    mouse(scene, area, QEvent::GraphicsSceneMousePress);
    release(scene, area);
    EXPECT_EQ(QPointF(record->x, record->y), QPointF(0, 0));
    EXPECT_EQ(dirty.count(), 0);

    mouse(scene, area, QEvent::GraphicsSceneMousePress);
    area->setPos(700, -300);
    EXPECT_EQ(record->x, 0);
    EXPECT_EQ(dirty.count(), 0);  // the move alone changes no record
    release(scene, area);
    EXPECT_EQ(record->x, 700);
    EXPECT_EQ(record->y, -300);
    ASSERT_EQ(dirty.count(), 1);
    EXPECT_EQ(dirty[0], QList<QVariant>({1, 1, 1}));
}

TEST_F(DetailPointItemTest, BeamPointSnapsBackToItsBeam)
{
    BeamItem *b = beam(-1000, 500, 1000, 500);
    DetailPointBeamItem *p = beamPoint(b, 300);
    QSignalSpy dirty(p, SIGNAL(dirty(int, int, int)));
    p->setPos(5000, 5000);
    EXPECT_EQ(p->pos(), QPointF(5000, 5000));
    release(scene, p);
    EXPECT_EQ(p->pos(), QPointF(-700, 500));
    EXPECT_EQ(dirty.count(), 0);
    EXPECT_EQ(p->beam, b->dataRecord());
}

TEST_F(DetailPointItemTest, ClipboardKeepsNamePositionAndZ)
{
    DetailPointAreaItem *area = areaPoint(300, 200);
    area->setName(QStringLiteral("P <1> & 2"));
    area->setZValue(4);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *area;
    }
    DetailPointAreaItem copy(wall, QString(), 0, 0, &scene);
    QSignalSpy named(&copy, SIGNAL(NameChanged(QString)));
    QDataStream in(bytes);
    in >> copy;
    EXPECT_EQ(copy.name, "P <1> & 2");
    EXPECT_EQ(copy.toolTip(), "P <1> & 2");
    EXPECT_EQ(named.count(), 1);
    EXPECT_EQ(copy.pos(), QPointF(300, 200));
    EXPECT_EQ(copy.zValue(), 4);

    // The deflection check point: a name with a less-than sign comes back unchanged.
    DetailPointVerfItem verf(wall, QStringLiteral("S<2"), -100, 50, &scene);
    verf.setZValue(2);
    QByteArray verfBytes;
    {
        QDataStream out(&verfBytes, QIODevice::WriteOnly);
        out << verf;
    }
    DetailPointVerfItem verfCopy(wall, QStringLiteral("P"), 0, 0, &scene);
    QDataStream verfIn(verfBytes);
    verfIn >> verfCopy;
    EXPECT_EQ(verfCopy.name, "S<2");
    EXPECT_EQ(verfCopy.pos(), QPointF(-100, 50));
    EXPECT_EQ(verfCopy.zValue(), 2);
}

// Wall (-2500, -1400, 5000, 2800) with margins 100: inner rectangle -2400 ... 2399, snap
// rectangle -2490 ... 2489, wall -2500 ... 2499.
TEST_F(DetailPointItemTest, DeflectionPointKeepsToTheWall)
{
    // The wall's bounding rectangle without the half pen width.
    wall->setPen(Qt::NoPen);
    ASSERT_EQ(wall->boundingRect(), QRectF(-2500, -1400, 5000, 2800));
    auto *p = new DetailPointVerfItem(wall, QStringLiteral("S"), 0, 0, &scene);
    EXPECT_EQ(p->type(), 65561);
    EXPECT_EQ(p->flags(), QGraphicsItem::ItemSendsGeometryChanges);
    opening(1000, 0, 400, 300);
    const struct {
        QPointF to, lands;
    } cases[] = {{{-2450, 0}, {-2400, 0}},
                 {{2450, 0}, {2399, 0}},
                 {{-2495, 0}, {-2495, 0}},
                 {{2600, 0}, {2499, 0}},
                 // Gaps o 100, m 300, t 100, b 200: out over the top edge.
                 {{1100, 100}, {1100, -2}}};
    for (const auto &c : cases) {
        p->setPos(c.to);
        EXPECT_EQ(p->pos(), c.lands) << c.to.x() << "," << c.to.y();
    }
    // A polygonal wall: no constraint, nothing announced.
    wand.shape = 3;
    QSignalSpy dirty(p, SIGNAL(dirty(int, int, int)));
    p->setPos(9000, 9000);
    EXPECT_EQ(p->pos(), QPointF(9000, 9000));
    EXPECT_EQ(dirty.count(), 0);
}

TEST_F(DetailPointItemTest, DeflectionPointSymbolsAndShape)
{
    displaySettings.symbol_size[DK_VERFPKT] = 10;
    const struct {
        const char *kind;
        QList<QLineF> extra;
    } cases[] = {{"S", {{10, -28, 10, -16}, {0, -22, 20, -22}}},
                 {"P", {{0, -28, 20, -16}, {0, -16, 20, -28}}},
                 {"X", {}}};
    for (const auto &c : cases) {
        DetailPointVerfItem p(wall, QString::fromLatin1(c.kind), 0, 0, &scene);
        RecordingDevice device;
        const RecordingEngine &e = *recordPaint(device, &p);
        QList<QLineF> expected = {QLineF(0, 0, 0, -16)};
        expected += c.extra;
        EXPECT_EQ(lines(e), expected) << c.kind;
        EXPECT_EQ(strokesWithBrush(e, translucent(Qt::lightGray)).size(), 1);
    }
    DetailPointVerfItem p(wall, QStringLiteral("S"), 0, 0, &scene);
    EXPECT_EQ(p.shape().boundingRect(), QRectF(-10, -10, 20, 20));
    p.setShapeMode(1);
    EXPECT_TRUE(p.shape().boundingRect().isEmpty());
}

TEST_F(DetailPointItemTest, DraggedDeflectionPointReachesItsRecord)
{
    KOLP_WAND_NW_VERF_SCHEIBE_POINT &point = appendCheckPoint(meba95_data.wall.scheibePoints);
    point.x = 100;
    point.y = 200;
    auto *p = new DetailPointVerfItem(wall, QStringLiteral("S"), 100, 200, &scene);
    p->setTreeItem(node(QStringLiteral("S"), DetailPointVerfItemType, p, &point));
    p->setPos(-500, 300);
    release(scene, p);
    EXPECT_EQ(meba95_data.wall.scheibePoints[0].x, -500);
    EXPECT_EQ(meba95_data.wall.scheibePoints[0].y, 300);
}
