// The line load item: the load diagram counted from the recorded drawing (arrows by direction
// and head size, plate circles), pieces of a meta line, a zero-length line, the selection frame,
// the clipboard and the opening's test against a line load.
#include "lineitemfixture.h"
#include "testdata/support/keptpictures.h"

#include <QDataStream>
#include <QDir>
#include <QImage>

#include <cmath>

namespace {

// What the diagram drew: the arrow heads (closed four-point paths) by the direction from the tip
// to the base of the head, with their tips; the circles by radius and centre.
struct Diagram {
    QList<QPointF> xHeads, yHeads;  // heads of 50 pointing along x, along y
    QList<QPointF> longHeads;       // heads of 75 (l arrows)
    QList<QLineF> lines;            // every straight line
    QList<QRectF> circles;          // circles wider than the end markers
    int dotted = 0;
};

Diagram readDiagram(const RecordingEngine &e)
{
    Diagram d;
    for (const auto &s : e.strokes) {
        if (s.pen.style() == Qt::DotLine) {
            ++d.dotted;
            continue;
        }
        const QPainterPath &p = s.path;
        if (p.elementCount() == 2) {
            d.lines.append(QLineF(p.elementAt(0), p.elementAt(1)));
        } else if (p.elementCount() == 4 && QPointF(p.elementAt(0)) == QPointF(p.elementAt(3))) {
            const QPointF tip = p.elementAt(0);
            const QPointF base = (QPointF(p.elementAt(1)) + QPointF(p.elementAt(2))) / 2;
            const QLineF barb(tip, p.elementAt(1));
            if (barb.length() > 60)
                d.longHeads.append(tip);
            else if (std::fabs(base.x() - tip.x()) > std::fabs(base.y() - tip.y()))
                d.xHeads.append(tip);
            else
                d.yHeads.append(tip);
        } else if (p.elementCount() > 4 && p.boundingRect().width() > 8.5) {
            d.circles.append(p.boundingRect());
        }
    }
    return d;
}

Diagram paintDiagram(QGraphicsItem *item, bool selected = false)
{
    RecordingDevice device;
    return readDiagram(*recordPaint(device, item, selected));
}

QList<double> xs(const QList<QPointF> &points)
{
    QList<double> out;
    for (const QPointF &p : points)
        out.append(std::round(p.x() * 1000) / 1000);
    std::sort(out.begin(), out.end());
    return out;
}

QList<double> steps(int n, double step, double from = 0)
{
    QList<double> out;
    for (int i = 0; i < n; ++i)
        out.append(from + i * step);
    return out;
}

struct LineLoad : LineItemFixture {
    void SetUp() override
    {
        LineItemFixture::SetUp();
        calc_mode = CALC_FALTWERK;
    }
    LineLoadItem *load(double x1, double y1, double x2, double y2, int type, double q,
                       int meta = 0)
    {
        LineLoadItem *l = lineLoad(x1, y1, x2, y2, nullptr, type, meta);
        l->qmyA = l->qmyE = l->qlxA = l->qlxE = l->qzA = l->qzE = q;
        return l;
    }
};

TEST_F(LineLoad, DefaultsAndSizes)
{
    LineLoadItem *l = lineLoad(0, 0, 1000, 0);
    EXPECT_EQ(l->symbolSize, 12);
    EXPECT_EQ(l->fontSize, 1);
    EXPECT_EQ(l->getId(), -1);
    EXPECT_TRUE(l->toolTip().isEmpty());
    EXPECT_DOUBLE_EQ(l->ordinateAt(250, 4, 8), 5);
    EXPECT_DOUBLE_EQ(l->distanceToStart(300, 400), 500);
}

// 1000 mm, spacing 100: 11 arrows each at 0, 100 ... 1000, 11 plate circles, 5 l arrows of 200.
TEST_F(LineLoad, DiagramOfAMetreLongLine)
{
    const Diagram g = paintDiagram(load(0, 0, 1000, 0, 0, 5));
    EXPECT_EQ(xs(g.xHeads), steps(11, 100));
    EXPECT_EQ(xs(g.yHeads), steps(11, 100));
    ASSERT_EQ(g.circles.size(), 11);
    for (const QRectF &c : g.circles)
        EXPECT_DOUBLE_EQ(c.width(), 2 * 12 * 5);
    EXPECT_TRUE(g.longHeads.isEmpty());

    const Diagram w = paintDiagram(load(0, 500, 1000, 500, 2, 5));
    EXPECT_EQ(xs(w.yHeads), steps(11, 100));  // m arrows across the horizontal line
    EXPECT_TRUE(w.xHeads.isEmpty());
    ASSERT_EQ(w.longHeads.size(), 5);
    // l arrows (positive ordinate): head at the far end of each 200 segment.
    EXPECT_EQ(xs(w.longHeads), steps(5, 200, 200));
    int shafts = 0;
    for (const QLineF &line : w.lines)
        shafts += std::fabs(line.length() - 200) < 1e-9 && line.dy() == 0;
    EXPECT_EQ(shafts, 5);
}

TEST_F(LineLoad, DiagramOfAShortLine)
{
    const Diagram g = paintDiagram(load(0, 0, 80, 0, 0, 5));
    EXPECT_EQ(xs(g.xHeads), QList<double>{0});
    EXPECT_EQ(xs(g.yHeads), QList<double>{80});
    ASSERT_EQ(g.circles.size(), 1);
    EXPECT_EQ(g.circles[0].center(), QPointF(0, 0));
    const Diagram w = paintDiagram(load(0, 0, 80, 0, 2, 5));
    EXPECT_EQ(xs(w.yHeads), QList<double>{0});
    EXPECT_TRUE(w.longHeads.isEmpty());
}

TEST_F(LineLoad, SmallOrdinatesKeepOnlyTheEnvelope)
{
    // w q = 24 < 25: no arrow; 2.1 gives 25.2.
    LineLoadItem *l = load(0, 0, 1000, 0, 0, 2.0);
    l->qzA = l->qzE = 0;
    Diagram d = paintDiagram(l);
    EXPECT_TRUE(d.xHeads.isEmpty());
    EXPECT_TRUE(d.yHeads.isEmpty());
    EXPECT_TRUE(d.lines.contains(QLineF(0, -24, 1000, -24)));
    EXPECT_TRUE(d.lines.contains(QLineF(-24, 0, 976, 0)));
    l->qmyA = l->qmyE = 2.1;
    d = paintDiagram(l);
    EXPECT_EQ(d.yHeads.size(), 11);
    EXPECT_TRUE(d.circles.isEmpty());
}

TEST_F(LineLoad, SnowOnAHorizontalLineHasNoXArrows)
{
    const Diagram d = paintDiagram(load(0, 0, 1000, 0, 1, 5));
    EXPECT_TRUE(d.xHeads.isEmpty());
    EXPECT_EQ(d.yHeads.size(), 11);
}

TEST_F(LineLoad, PlateCirclesShrinkAndTheLastIsOmitted)
{
    LineLoadItem *l = load(0, 0, 1000, 0, 0, 5);
    l->qzE = 0;
    const Diagram d = paintDiagram(l);
    ASSERT_EQ(d.circles.size(), 10);
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(d.circles[k].width() / 2, 12 * (5 - 0.5 * k), 1e-9) << k;
        EXPECT_NEAR(d.circles[k].center().x(), 100 * k, 1e-9) << k;
    }
}

TEST_F(LineLoad, MetaLinePiecesHaveTheirOwnArrows)
{
    opening(-200, -200, 400, 400);
    // Across the opening: pieces of 800 at item x 0-800 and 1200-2000, 9 arrows each.
    Diagram d = paintDiagram(load(-1000, 0, 1000, 0, 0, 5, 1));
    QList<double> expected = steps(9, 100);
    expected += steps(9, 100, 1200);
    EXPECT_EQ(xs(d.yHeads), expected);
    EXPECT_EQ(d.circles.size(), 18);
    // Wholly outside the panel: the whole line.
    d = paintDiagram(load(3000, 0, 4000, 0, 0, 5, 1));
    EXPECT_EQ(xs(d.yHeads), steps(11, 100));
    // Without the cut the opening does not change the drawing.
    d = paintDiagram(load(-1000, 0, 1000, 0, 0, 5, 0));
    EXPECT_EQ(d.yHeads.size(), 21);
}

TEST_F(LineLoad, ZeroLengthAndSelection)
{
    LineLoadItem *l = load(100, 100, 100, 100, 2, 5);
    Diagram d = paintDiagram(l, true);
    EXPECT_TRUE(d.xHeads.isEmpty() && d.yHeads.isEmpty() && d.longHeads.isEmpty());
    EXPECT_TRUE(d.circles.isEmpty());
    EXPECT_GE(d.dotted, 4);  // the two sides of length 0 leave nothing to draw

    RecordingDevice device;
    RecordingEngine *e = recordPaint(device, load(0, 0, 1000, 0, 0, 5), true);
    QRectF frame;
    int sides = 0;
    for (const auto &s : e->strokes)
        if (s.pen.style() == Qt::DotLine) {
            frame |= s.path.boundingRect();
            ++sides;
        }
    EXPECT_EQ(sides, 6);
    EXPECT_EQ(frame, QRectF(0, -12, 1000, 24));
}

TEST_F(LineLoad, ClipboardCarriesOrdinatesAndScale)
{
    LineLoadItem *l = load(800, 300, 200, 100, 0, 5);
    l->qmyA = 1;
    l->qmyE = 2;
    l->qlxA = 3;
    l->qlxE = 4;
    l->setScale(1.5);
    l->setName(QStringLiteral("L & <1>"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *l;
    }
    LineLoadItem *copy = load(0, 0, 10, 0, 0, 0);
    QDataStream in(bytes);
    in >> *copy;
    EXPECT_EQ(copy->name, QStringLiteral("L & <1>"));
    EXPECT_EQ(copy->pos(), QPointF(200, 100));
    EXPECT_EQ(copy->line, l->line);
    EXPECT_EQ((QList<double>{copy->qmyA, copy->qmyE, copy->qlxA, copy->qlxE}),
              (QList<double>{1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(copy->scale(), 1.5);
}

TEST_F(LineLoad, OpeningStopsAtALineLoadUnlessItIsCut)
{
    LineLoadItem *l = load(-1000, 0, 1000, 0, 0, 5);
    // The opening stands clear below the load and is proposed across it (the load runs through
    // its left and right edges): it is tested at the proposed place and stopped with its top
    // edge on the load (corner 5: X = -200 + 400 + 200 = 400, Y = 0 + 100 = 100, y = 0).
    LochRectItem *o = opening(-200, 500, 400, 400);
    QPointF p(-200, -100);
    QString name;
    int type = 0;
    EXPECT_TRUE(o->checkCollision(&p, &name, &type));
    EXPECT_EQ(type, LineLoadItemType);
    EXPECT_EQ(name, QStringLiteral("Linienlast 1"));
    EXPECT_EQ(p, QPointF(-200, 0));
    l->metaLine = 1;
    p = QPointF(-200, -100);
    EXPECT_FALSE(o->checkCollision(&p, nullptr, nullptr));
}

} // namespace

namespace {

// The line items in the scene, saved for a look: a meta line support across an opening, a plain
// one at the bottom, a G load (x and y arrows, plate circles), a selected W load on a slope.
TEST_F(LineLoad, ScenePicture)
{
    opening(-500, -600, 800, 700);
    lineSupport(-2200, -200, 2200, -200, nullptr, 1);
    lineSupport(-2000, 1200, 2000, 1200);
    LineLoadItem *g = load(-2000, -1000, -800, -1000, 0, 8);
    g->qzE = 0;
    LineLoadItem *w = load(600, 900, 2000, 300, 2, 6);
    w->setSelected(true);
    QImage image(1250, 700, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(), QRectF(-2500, -1400, 5000, 2800));
    }
    EXPECT_TRUE(keepPicture(image, "lineitems.png"));
}

} // namespace
