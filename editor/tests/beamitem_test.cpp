// The beam item: geometry at the min corner, the section band by material, the edge beam's free
// drag, the commit with its detail points (shortening removes the points beyond the end with
// their items and rows), labels, selection, clipboard; the opening's beam test and the lower
// edge beam that follows its opening.
#include "detailpointfixture.h"

#include "editor/displaysettings.h"
#include "orvoextr/stab/stprofil.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>

#include <cmath>

namespace {

using BeamItemTest = DetailPointFixture;

// Number of children of a tree group.
int rows(QStandardItem *group)
{
    return group->rowCount();
}

} // namespace

TEST_F(BeamItemTest, PositionIsTheMinCornerWhateverTheDirection)
{
    BeamItem *b = beam(3000, 500, 1000, 200);
    EXPECT_EQ(b->type(), 65553);
    EXPECT_EQ(b->pos(), QPointF(1000, 200));
    EXPECT_EQ(b->line, QLineF(2000, 300, 0, 0));
    EXPECT_DOUBLE_EQ(b->x1(), 3000);
    EXPECT_DOUBLE_EQ(b->y2(), 200);
    EXPECT_DOUBLE_EQ(b->deltaX(), -2000);
    EXPECT_DOUBLE_EQ(b->dy(), 300);
    EXPECT_EQ(b->flags(), QGraphicsItem::GraphicsItemFlags(2055));
}

// The band of a horizontal beam from (0, 0) to (2000, 0) in item coordinates: e above and below.
TEST_F(BeamItemTest, BandWidthAndColourByMaterial)
{
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(-1000, 0, 1000, 0, &r);
    struct Case {
        int material;
        double h;
        int upright;
        double e;
        QColor colour;
    } cases[] = {
        // Timber: trunc(0.5 h).
        {0, 300, 1, 150, QColor(194, 95, 25, 110)},
        {0, 301, 1, 150, QColor(194, 95, 25, 110)},
        // Steel and aluminium: 5 x width (10 cm) upright, 5 x height (20 cm) turned.
        {12, 300, 1, 50, QColor(32, 126, 214, 110)},
        {12, 300, 0, 100, QColor(32, 126, 214, 110)},
        {16, 300, 1, 50, QColor(32, 126, 214, 110)},
    };
    r->profile.values[STEEL_PROFILE_H] = 20.0f;
    r->profile.values[STEEL_PROFILE_B] = 10.0f;
    for (const Case &c : cases) {
        r->materialType = c.material;
        r->h = c.h;
        r->notRotated = c.upright;
        EXPECT_EQ(b->bandHalfWidth(), int(c.e));
        RecordingDevice device;
        const auto bands = strokesWithBrush(*recordPaint(device, b), c.colour);
        ASSERT_EQ(bands.size(), 1) << c.material << " " << c.upright;
        EXPECT_EQ(bands[0].path.boundingRect(), QRectF(0, -c.e, 2000, 2 * c.e));
    }
}

TEST_F(BeamItemTest, EdgeBeamDragsWithoutWallConstraint)
{
    BeamItem *b = beam(-1000, 0, 1000, 0);
    QSignalSpy dirty(b, SIGNAL(dirty(int, int, int)));
    b->setPos(9000, 9000);
    // Free beam: clamped into the wall, R.right - w = 2500 - 2000, R.bottom = 1400.
    EXPECT_EQ(b->pos(), QPointF(500, 1400));
    b->edgeBeam = 1;
    b->setPos(9000, 9000);
    EXPECT_EQ(b->pos(), QPointF(9000, 9000));
    EXPECT_EQ(dirty.count(), 0);  // a move changes no record
}

TEST_F(BeamItemTest, MoveToStoresRoundedEndsAndMovesDetailPoints)
{
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(-1500, 0, 1500, 0, &r);
    DetailPointBeamItem *p1 = beamPoint(b, 1000);
    DetailPointBeamItem *p2 = beamPoint(b, 2500);
    b->setPos(-1400.4, 100.6);
    b->moveTo(b->pos());
    EXPECT_EQ(r->x1, -1400);
    EXPECT_EQ(r->y1, 101);
    EXPECT_EQ(r->x2, 1600);
    EXPECT_EQ(r->y2, 101);
    EXPECT_EQ(p1->pos(), QPointF(-400, 101));
    EXPECT_EQ(p2->pos(), QPointF(1100, 101));
    EXPECT_EQ(r->detailPoints[0]->x, -400);
}

// A beam shortened from 3000 to 2000: the point at 2500 goes with its item and tree row, the
// point at 2000 sits on the new end, the point at 500 stays at its station. With and without a
// main window.
TEST_F(BeamItemTest, ShorteningRemovesPointsBeyondTheEnd)
{
    for (bool withHost : {true, false}) {
        setEditorHost(withHost ? &host : nullptr);
        KOLP_BEAM *r = nullptr;
        BeamItem *b = beam(-1500, 0, 1500, 0, &r);
        beamPoint(b, 500);
        QPointer<DetailPointBeamItem> beyond = beamPoint(b, 2500);
        beamPoint(b, 2000);
        const int before = rows(beamPoints);
        b->setLine(QLineF(0, 0, 2000, 0));
        b->moveTo(b->pos());
        EXPECT_EQ(r->x2, 500);
        ASSERT_EQ(r->detailPoints.size(), 2);
        ASSERT_EQ(b->detailItems.size(), 2);
        EXPECT_TRUE(beyond.isNull());
        EXPECT_EQ(rows(beamPoints), before - 1);
        EXPECT_EQ(r->detailPoints[0]->s, 500);
        EXPECT_EQ(b->detailItems[0]->pos(), QPointF(-1000, 0));
        EXPECT_EQ(r->detailPoints[1]->s, 2000);
        EXPECT_EQ(b->detailItems[1]->pos(), QPointF(500, 0));
        EXPECT_EQ(b->detailItems[1]->dataRecord(), r->detailPoints[1]);
        EXPECT_EQ(host.deleted, 1);
    }
}

TEST_F(BeamItemTest, LabelsFollowFontSizeAndSwitches)
{
    displaySettings.show_name[DK_BEAM] = 1;
    displaySettings.show_xy[DK_BEAM] = 1;
    displaySettings.font_size[DK_BEAM] = 3;
    BeamItem *quiet = beam(-1000, 0, 1000, 0);
    RecordingDevice d1;
    EXPECT_TRUE(recordPaint(d1, quiet)->texts.isEmpty());

    displaySettings.font_size[DK_BEAM] = 40;
    BeamItem *b = beam(-1000, 0, 1000, 0);
    RecordingDevice d2;
    EXPECT_EQ(recordPaint(d2, b)->texts,
              QStringList({" (-1000/0)", " (1000/0)", "Stab 1"}));
}

TEST_F(BeamItemTest, SelectedBeamShowsDottedOutlineWithDiagonals)
{
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(-1000, 0, 1000, 0, &r);
    r->h = 200;
    RecordingDevice device;
    QList<QLineF> dotted;
    for (const auto &s : recordPaint(device, b, true)->strokes)
        if (s.pen.style() == Qt::DotLine && s.path.elementCount() == 2)
            dotted.append(QLineF(s.path.elementAt(0), s.path.elementAt(1)));
    const QList<QLineF> expected = {{0, 100, 2000, -100}, {2000, 100, 0, -100},
                                    {0, 100, 2000, 100},  {2000, 100, 2000, -100},
                                    {2000, -100, 0, -100}, {0, -100, 0, 100}};
    EXPECT_EQ(dotted, expected);
    RecordingDevice plain;
    for (const auto &s : recordPaint(plain, b, false)->strokes)
        EXPECT_NE(s.pen.style(), Qt::DotLine);
}

TEST_F(BeamItemTest, ClipboardKeepsEdgeBeamFlag)
{
    BeamItem *b = beam(-1000, 0, 1000, 500);
    b->edgeBeam = 1;
    b->setName(QStringLiteral("Stab <A>"));
    b->setZValue(3);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *b;
    }
    BeamItem *copy = new BeamItem(wall, QString(), 0, 0, 10, 10, &scene);
    QDataStream in(bytes);
    in >> *copy;
    EXPECT_EQ(copy->edgeBeam, 1);
    EXPECT_EQ(copy->name, "Stab <A>");
    EXPECT_EQ(copy->toolTip(), "Stab <A>");
    EXPECT_EQ(copy->pos(), b->pos());
    EXPECT_EQ(copy->zValue(), 3);
    EXPECT_EQ(copy->line, b->line);
}

// A rectangular opening 100 x 100 dragged left in steps of 20 from x = 200 towards a beam that
// ends at x = 150: it may overlap once (the beam test looks at the current place), then it is
// pushed back so that its left edge sits at the beam's end (x = Q.x + dx = -100 + 250).
TEST_F(BeamItemTest, OpeningMovedOntoBeamStopsAtIt)
{
    KOLP_LOCH *loch = nullptr;
    LochRectItem *o = groupedOpening(200, 0, 100, 100, &loch);
    beam(-100, 50, 150, 50);
    for (double x = 180; x >= 0; x -= 20)
        o->setPos(x, 0);
    EXPECT_EQ(o->pos(), QPointF(150, 0));
    QPointF p(120, 0);
    QString name;
    int type = 0;
    o->setPos(150, 0);
    EXPECT_TRUE(o->checkCollision(&p, &name, &type));
    EXPECT_EQ(type, BeamItemType);
    EXPECT_EQ(name, "Stab 1");
}

// The point test of the opening against the detail points of the area and the deflection check
// points: a point at (150, 50) in the opening 100 x 100 proposed at (100, 0) lies 50 from every
// edge; the ties go left and bottom, then vertical: pos.y = P.y - h - 2 = -52.
TEST_F(BeamItemTest, OpeningMovedOntoCheckPointsIsPushedAside)
{
    KOLP_LOCH *loch = nullptr;
    LochRectItem *o = groupedOpening(-1000, -1000, 100, 100, &loch);
    DetailPointAreaItem *area = areaPoint(150, 50);
    auto *verf = new DetailPointVerfItem(wall, QStringLiteral("S"), -150, 550, &scene);
    struct Case {
        QPointF proposed, expected;
        int type;
        QString name;
    } cases[] = {{{100, 0}, {100, -52}, DetailPointAreaItemType, area->name},
                 {{-200, 500}, {-200, 448}, DetailPointVerfItemType, QStringLiteral("S")}};
    for (const Case &c : cases) {
        QPointF p = c.proposed;
        QString name;
        int type = 0;
        EXPECT_TRUE(o->checkCollision(&p, &name, &type));
        EXPECT_EQ(p, c.expected);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(name, c.name);
    }
    o->setPos(100, 0);
    EXPECT_EQ(o->pos(), QPointF(100, -52));
    delete verf;
}

// An opening 400 x 300 at (0, 0) with its beam on the lower edge: dragged, the beam item sits at
// (x, y + 300); committed (mouse release or toolbox), the beam record and its detail points move
// by the whole offsets.
TEST_F(BeamItemTest, LowerEdgeBeamFollowsItsOpening)
{
    KOLP_LOCH *loch = nullptr;
    LochRectItem *o = groupedOpening(0, 0, 400, 300, &loch);
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(0, 300, 400, 300, &r, loch->id);
    loch->edgeBeamFlag[LOCH_OWNED_EDGE] = 1;
    loch->edgeBeam[LOCH_OWNED_EDGE] = r->id;
    DetailPointBeamItem *p = beamPoint(b, 100);
    // The opening's own edge beam is no obstacle.
    o->setPos(100.7, -200.2);
    EXPECT_EQ(o->pos(), QPointF(100.7, -200.2));
    EXPECT_EQ(b->pos(), QPointF(100.7, 99.8));
    o->moveTo(o->pos());
    EXPECT_EQ(r->x1, 100);
    EXPECT_EQ(r->y1, 100);
    EXPECT_EQ(r->x2, 500);
    EXPECT_EQ(p->pos(), QPointF(200, 100));
    // The beam's line follows its record once, when the opening is drawn.
    b->setLine(QLineF(0, 0, 10, 10));
    RecordingDevice device;
    recordPaint(device, o);
    EXPECT_EQ(b->line, QLineF(-1, 0, 399, 0));
}
