// The joint item: geometry and shape, labels, the band of a clipped joint, the drag constraint,
// the collision test against openings and other joints, the commit, events and the clipboard.
#include "lineitemfixture.h"

#include "editor/displaysettings.h"
#include "editor/fugeitem.h"
#include "model/kolpfuge.h"
#include "testdata/support/keptpictures.h"

#include <QDataStream>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>

#include <cmath>

namespace {

const QColor bandColor(12, 168, 195, 150);

struct Joint : LineItemFixture {
    void SetUp() override
    {
        LineItemFixture::SetUp();
        savedSettings = displaySettings;
        savedTolerance = meba95_data.feModel.tolerance;
        meba95_data.feModel.tolerance = 1.0;
    }
    void TearDown() override
    {
        displaySettings = savedSettings;
        meba95_data.feModel.tolerance = savedTolerance;
        LineItemFixture::TearDown();
    }
    FugeItem *joint(double x1, double y1, double x2, double y2, KOLP_FUGE **record = nullptr,
                    const QString &name = QStringLiteral("Fuge 1"))
    {
        auto *r = new KOLP_FUGE(x1, y1, x2, y2, 1, nullptr);
        auto *item = new FugeItem(wall, name, x1, y1, x2, y2, &scene);
        item->autoClip = 0;
        item->setTreeItem(node(item->name, FugeItemType, item, r));
        if (record)
            *record = r;
        return item;
    }
    DARSTELLUNG_DATA savedSettings;
    double savedTolerance = 0;
};

TEST_F(Joint, GeometryShapeAndType)
{
    FugeItem *item = joint(100, 200, 300, 200);
    EXPECT_EQ(item->pos(), QPointF(100, 200));
    EXPECT_EQ(item->line, QLineF(0, 0, 200, 0));
    EXPECT_EQ(item->getFemRand(), 5);
    EXPECT_EQ(item->getId(), -1);
    EXPECT_EQ(item->boundingRect(), QRectF(-5, -5, 210, 10));
    EXPECT_EQ(item->type(), 65560);
    EXPECT_EQ(item->data(256).toInt(), 65560);
    EXPECT_DOUBLE_EQ(item->sceneX2(), 300.0);
    // The shape is a band of FemRand (halves truncated), of CollisionRand in shape mode 1.
    item->setFemRand(10);
    EXPECT_EQ(item->shape().boundingRect(), QRectF(0, -5, 200, 10));
    item->setCollisionRand(20);
    item->setShapeMode(1);
    EXPECT_EQ(item->shape().boundingRect(), QRectF(0, -10, 200, 20));

    FugeItem *back = joint(300, 200, 100, 200);
    EXPECT_EQ(back->pos(), QPointF(100, 200));
    EXPECT_EQ(back->line, QLineF(200, 0, 0, 0));
    EXPECT_DOUBLE_EQ(back->deltaX(), -200.0);
    EXPECT_DOUBLE_EQ(back->dx(), 200.0);
    EXPECT_DOUBLE_EQ(back->distanceToStart(200, 100), 100.0);
    // Linear along the line from its start; a line of length 0 gives the start value.
    EXPECT_DOUBLE_EQ(back->interpolate(50, 2.0, 6.0), 3.0);
    FugeItem *dot = joint(100, 100, 100, 100);
    EXPECT_DOUBLE_EQ(dot->interpolate(50, 2.0, 6.0), 2.0);
    RecordingDevice device;
    const RecordingEngine *e = recordPaint(device, dot, true);
    EXPECT_EQ(strokesWithBrush(*e, QColor(Qt::blue)).size(), 2);
    EXPECT_TRUE(strokesWithBrush(*e, bandColor).isEmpty());
    EXPECT_EQ(e->strokes.size(), 2);

    QSignalSpy dirty(item, SIGNAL(dirty(int, int, int)));
    item->setX2(150);
    item->moveByY(4);
    EXPECT_EQ(item->line, QLineF(0, 4, 150, 4));
    EXPECT_EQ(dirty.count(), 0);  // the drawing only: the record and the data file stay
}

TEST_F(Joint, LabelsFollowTheDisplaySettings)
{
    displaySettings.show_xy[DK_FUGE] = 1;
    displaySettings.show_name[DK_FUGE] = 1;
    displaySettings.font_size[DK_FUGE] = 40;
    displaySettings.symbol_size[DK_FUGE] = 30;
    FugeItem *item = joint(100, 200, 300, 200);
    EXPECT_EQ(item->textSize, 10);
    EXPECT_EQ(item->symbolSize, 7);
    RecordingDevice device;
    EXPECT_EQ(recordPaint(device, item)->texts,
              (QStringList{QStringLiteral(" (100/200)"), QStringLiteral(" (300/200)"),
                           QStringLiteral("Fuge 1")}));
    for (int size : {0, 3}) {
        displaySettings.font_size[DK_FUGE] = size;
        FugeItem *small = joint(100, 200, 300, 200);
        EXPECT_EQ(small->textSize, 0);
        RecordingDevice again;
        EXPECT_TRUE(recordPaint(again, small)->texts.isEmpty()) << size;
    }
}

TEST_F(Joint, ClippedJointDrawsItsPieces)
{
    // The wall is 5000 x 2800 centred on the origin; an opening at (-200, -200) 400 x 400.
    opening(-200, -200, 400, 400);
    displaySettings.symbol_size[DK_FUGE] = 200;   // half band width 50
    struct Case {
        QLineF line;
        QList<QRectF> bands;
    } cases[] = {
        {QLineF(-1000, 0, 1000, 0), {QRectF(0, -50, 800, 100), QRectF(1200, -50, 800, 100)}},
        // The opening covers the rest of the line: passed over.
        {QLineF(-100, 0, 100, 0), {QRectF(0, -50, 200, 100)}},
        // Wholly outside the wall: one band over the whole line.
        {QLineF(3000, 0, 3400, 0), {QRectF(0, -50, 400, 100)}},
    };
    for (const Case &c : cases) {
        FugeItem *item = joint(c.line.x1(), c.line.y1(), c.line.x2(), c.line.y2());
        item->autoClip = 1;
        RecordingDevice device;
        EXPECT_EQ(bandRects(*recordPaint(device, item), bandColor), c.bands) << c.line.x1();
        // Without autoClip one band over the whole line.
        item->autoClip = 0;
        RecordingDevice plain;
        EXPECT_EQ(strokesWithBrush(*recordPaint(plain, item), bandColor).size(), 1);
        delete item;
    }
}

TEST_F(Joint, DragConstraint)
{
    KOLPItem *square = new KOLPItem(QStringLiteral("Wand"), QPolygonF(QRectF(0, 0, 1000, 1000)),
                                    &scene);
    KOLP_WAND rectangular;
    rectangular.shape = 0;
    square->wand = &rectangular;
    square->FemRand = QMarginsF(10, 10, 10, 10);
    auto *r = new KOLP_FUGE(400, 500, 600, 500, 1, nullptr);
    auto *item = new FugeItem(square, QStringLiteral("Fuge 1"), 400, 500, 600, 500, &scene);
    item->setTreeItem(node(item->name, FugeItemType, item, r));
    QSignalSpy dirty(item, SIGNAL(dirty(int, int, int)));
    const struct {
        QPointF proposed, result;
    } cases[] = {{{950, 500}, {800, 500}},
                 {{795, 500}, {790, 500}},
                 {{800, 500}, {800, 500}},   // no margin at the right edge
                 {{500, 5}, {500, 10}},
                 {{400, 600}, {400, 600}}};
    for (const auto &c : cases) {
        item->setPos(c.proposed);
        EXPECT_EQ(item->pos(), c.result) << c.proposed.x() << " " << c.proposed.y();
    }
    EXPECT_EQ(dirty.count(), 0);  // moves change no record
    // autoClip on, or a polygonal wall: every position stays.
    item->autoClip = 1;
    item->setPos(950, 500);
    EXPECT_EQ(item->pos(), QPointF(950, 500));
    item->autoClip = 0;
    rectangular.shape = 1;
    item->setPos(960, 5);
    EXPECT_EQ(item->pos(), QPointF(960, 5));
    EXPECT_EQ(dirty.count(), 0);
    delete square;
}

TEST_F(Joint, CollisionWithJointsAndOpenings)
{
    FugeItem *a = joint(100, 500, 500, 500, nullptr, QStringLiteral("A"));
    // Crossing: the start of the moved joint goes onto the crossing point.
    FugeItem *b = joint(300, 300, 300, 700, nullptr, QStringLiteral("B"));
    QPointF p = b->pos();
    QString name;
    int type = 0;
    EXPECT_TRUE(b->checkCollision(p, &name, &type, true));
    EXPECT_EQ(p, QPointF(300, 500));
    EXPECT_EQ(name, QStringLiteral("A"));
    EXPECT_EQ(type, 65560);

    // An end exactly the minimal node distance (1.0) from the middle of A collides, a hair
    // further does not; a collision-free test leaves pos, name and type alone.
    delete b;
    FugeItem *c = joint(300, 300, 300, 499, nullptr, QStringLiteral("C"));
    p = c->pos();
    EXPECT_TRUE(c->checkCollision(p, nullptr, nullptr, true));
    EXPECT_EQ(p, QPointF(300, 500));
    p = c->pos() - QPointF(0, 0.001);
    name = QStringLiteral("-");
    type = -1;
    EXPECT_FALSE(c->checkCollision(p, &name, &type, true));
    EXPECT_EQ(p, c->pos() - QPointF(0, 0.001));
    EXPECT_EQ(name, QStringLiteral("-"));
    EXPECT_EQ(type, -1);

    // An entered right-to-left joint: its start goes onto the crossing point too.
    FugeItem *d = joint(150, 600, 150, 400, nullptr, QStringLiteral("D"));
    p = d->pos();
    EXPECT_TRUE(d->checkCollision(p, &name, nullptr, true));
    EXPECT_EQ(QPointF(150, 600) + (p - d->pos()), QPointF(150, 500));
    EXPECT_EQ(name, QStringLiteral("A"));

    // Openings count unless ignored.
    delete c;
    delete d;
    opening(1000, 400, 200, 200);
    FugeItem *e = joint(700, 300, 700, 450, nullptr, QStringLiteral("E"));
    p = e->pos() + QPointF(400, 0);
    EXPECT_TRUE(e->checkCollision(p, &name, &type, false));
    EXPECT_EQ(type, 65541);
    EXPECT_EQ(name, QStringLiteral("Öffnung 1"));
    p = e->pos() + QPointF(400, 0);
    EXPECT_FALSE(e->checkCollision(p, nullptr, nullptr, true));
    Q_UNUSED(a);
}

TEST_F(Joint, MoveToWritesTheRoundedEndPoints)
{
    KOLP_FUGE *r = nullptr;
    FugeItem *item = joint(100, 200, 300, 200, &r);
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    item->setPos(100.4, 200.6);
    item->moveTo(item->pos());
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(100, 201, 300, 201));
    // Moved across another joint: it stops on the crossing point (openings never stop it).
    KOLP_FUGE *other = nullptr;
    joint(500, 0, 500, 400, &other, QStringLiteral("Quer"));
    opening(600, 150, 100, 100);
    item->setPos(400, 200);
    item->moveTo(item->pos());
    EXPECT_EQ(item->pos(), QPointF(500, 200));
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(500, 200, 700, 200));

    // Without a record nothing happens.
    auto *loose = new FugeItem(wall, QStringLiteral("lose"), 0, 0, 100, 0, &scene);
    EXPECT_EQ(loose->dataRecord(), nullptr);
    loose->moveTo(QPointF(10, 10));
    EXPECT_EQ(loose->pos(), QPointF(0, 0));
    QList<KOLP_TreeItem *> clicked;
    QObject::connect(loose, &ElementItemBase::doubleClicked,
                     [&clicked](KOLP_TreeItem *t) { clicked.append(t); });
    QGraphicsSceneMouseEvent dbl(QEvent::GraphicsSceneMouseDoubleClick);
    scene.sendEvent(loose, &dbl);
    EXPECT_EQ(clicked, (QList<KOLP_TreeItem *>{nullptr}));
}

TEST_F(Joint, EventsAndClipboard)
{
    KOLP_FUGE *r = nullptr;
    FugeItem *item = joint(100, 200, 300, 200, &r);
    QSignalSpy dirty(item, SIGNAL(dirty(int, int, int)));
    QList<KOLP_TreeItem *> doubleClicked;
    QObject::connect(item, &ElementItemBase::doubleClicked,
                     [&doubleClicked](KOLP_TreeItem *t) { doubleClicked.append(t); });
    for (auto modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, modifier);
        key.ignore();
        scene.sendEvent(item, &key);
        EXPECT_TRUE(key.isAccepted());
    }
    // The joint has no key gesture: the keys are taken, nothing changes, nothing is marked.
    EXPECT_EQ(dirty.count(), 0);
    EXPECT_EQ(item->pos(), QPointF(100, 200));
    QGraphicsSceneMouseEvent dbl(QEvent::GraphicsSceneMouseDoubleClick);
    scene.sendEvent(item, &dbl);
    EXPECT_EQ(doubleClicked, (QList<KOLP_TreeItem *>{item->treeItem}));
    // Released inside the wall: the position goes into the record.
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    item->setPos(150, 250);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setPos(QPointF(10, 0));
    scene.sendEvent(item, &release);
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(150, 250, 350, 250));

    // "A&B" stays "A&B" through copy and paste; the stream holds the escaped form.
    item->setName(QStringLiteral("A&B"));
    item->setZValue(3);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        writeFugeItem(out, *item);
    }
    {
        QDataStream peek(bytes);
        QString written;
        peek >> written;
        EXPECT_EQ(written, QStringLiteral("A&amp;B"));
    }
    FugeItem *copy = joint(0, 0, 10, 0);
    QSignalSpy renamed(copy, SIGNAL(NameChanged(QString)));
    QDataStream in(bytes);
    readFugeItem(in, *copy);
    EXPECT_EQ(copy->name, QStringLiteral("A&B"));
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(copy->pos(), QPointF(150, 250));
    EXPECT_EQ(copy->zValue(), 3.0);
    EXPECT_EQ(copy->line, item->line);
}

// A picture of a selected, clipped joint across an opening with its labels, for a look.
TEST_F(Joint, Picture)
{
    displaySettings.show_xy[DK_FUGE] = 1;
    displaySettings.show_name[DK_FUGE] = 1;
    displaySettings.font_size[DK_FUGE] = 40;
    displaySettings.symbol_size[DK_FUGE] = 160;
    opening(-200, -200, 400, 400);
    FugeItem *item = joint(-2000, 0, 2000, 0, nullptr, QStringLiteral("Fuge 1"));
    item->autoClip = 1;
    item->setSelected(true);
    joint(1000, -1000, 1000, 1000, nullptr, QStringLiteral("Fuge 2"));
    QImage image(1000, 600, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(), QRectF(-2600, -1500, 5200, 3000));
    painter.end();
    keepPicture(image, "fugeitem.png");
    EXPECT_FALSE(image.isNull());
}

} // namespace
