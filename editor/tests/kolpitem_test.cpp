// The wall item: outline, view modes, net drawing, child management, signals and the paste
// reader; and a picture of the editor view with the wall and its net.
#include "testkind.h"

#include "editor/displaysettings.h"
#include "editor/editorresources.h"
#include "editor/graphicsscene.h"
#include "editor/graphicsview.h"
#include "editor/kolpitem.h"
#include "fe/kolpnet.h"
#include "model/kolptreeitem.h"
#include "testdata/support/keptpictures.h"

#include <QDataStream>
#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A net of two triangles over the rectangle (x0, y0) - (x1, y1); node owners as given.
void fillNet(MEBA95_KOLP &kolp, double x0, double y0, double x1, double y1, int point, int line)
{
    // Clearing first lets one record be filled again, as the edge test does; otherwise the new
    // elements would still point at the first four old nodes.
    kolp.netNodes.clear();
    kolp.netElements.clear();
    const QPointF corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
        FeNetNode n;
        n.number = i + 1;
        n.pointNumber = point;
        n.lineNumber = line;
        n.x = corners[i].x();
        n.y = corners[i].y();
        kolp.netNodes.append(n);
    }
    // The elements keep raw pointers into netNodes, so they are built only after the last append.
    // An append after this point could move the nodes and leave the pointers dangling.
    FeNetElement a, b;
    a.number = 1;
    a.nodes[0] = &kolp.netNodes[0];
    a.nodes[1] = &kolp.netNodes[1];
    a.nodes[2] = &kolp.netNodes[2];
    b.number = 2;
    b.nodes[0] = &kolp.netNodes[0];
    b.nodes[1] = &kolp.netNodes[2];
    b.nodes[2] = &kolp.netNodes[3];
    kolp.netElements << a << b;
}

int darkPixels(const QImage &img)
{
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100)
                ++dark;
    return dark;
}

// Both sources used here are square, so they fill the 200 x 200 image: 2000 scene units give 10
// units per pixel. The white ground means that every dark pixel was drawn by the scene.
QImage render(QGraphicsScene &scene, const QRectF &source)
{
    QImage img(200, 200, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    scene.render(&p, QRectF(0, 0, 200, 200), source);
    p.end();
    return img;
}

class KOLPItemTest : public ::testing::Test {
protected:
    // displaySettings is global. Resetting it before and after each test keeps a switched-on net
    // from reaching the next one.
    void SetUp() override { displaySettings = DARSTELLUNG_DATA(); }
    void TearDown() override { displaySettings = DARSTELLUNG_DATA(); }
    GraphicsScene scene;
};

} // namespace

TEST_F(KOLPItemTest, ConstructionAndOutline)
{
    KOLPItem wall(QStringLiteral("Wand"), QPolygonF(), &scene);
    EXPECT_EQ(wall.type(), 65540);
    // 0x804 is Qt's ItemSendsGeometryChanges (0x800) with ItemIsFocusable (0x4). Without the
    // first, Qt does not report moves to the item.
    EXPECT_EQ(int(wall.flags()), 0x804);
    EXPECT_EQ(wall.zValue(), -9999);
    EXPECT_EQ(wall.property("name").toString(), "Wand");
    EXPECT_EQ(wall.property("FemRand").value<QMarginsF>(), QMarginsF(0, 0, 0, 0));
    // A pen of width 0 does not widen the bounding rectangle by half a pen width, so the rectangle
    // can be compared with exact numbers.
    wall.setPen(QPen(Qt::black, 0));
    wall.setHoehe(2800);
    // The half millimetre stays in the outline, whose left edge is -5000.5 / 2 = -2500.25, while
    // breite() reports whole millimetres, 5000.
    wall.setBreite(5000.5);
    EXPECT_EQ(wall.boundingRect().left(), -2500.25);
    EXPECT_EQ(wall.breite(), 5000);
    EXPECT_EQ(wall.hoehe(), 2800);
    // Five points, as a QPolygonF made from a QRectF has: the first corner is repeated to close
    // the outline.
    EXPECT_EQ(wall.polygon().size(), 5);
    wall.setBreite(5000);
    EXPECT_EQ(wall.boundingRect(), QRectF(-2500, -1400, 5000, 2800));
}

TEST(KOLPItemNet, EdgeRule)
{
    // An edge counts when both ends share one line, or when one end is a point and the other lies
    // on a line. The numbers need not match in the second case, and 0 and -1 both mean no owner.
    struct Case {
        int pP, lP, pQ, lQ;
        bool on;
    } cases[] = {
        {0, 0, 0, 0, false},  // area nodes
        {1, 0, 0, 2, true},   // point, then line
        {1, 0, 2, 0, false},  // two points
        {0, 3, 0, 3, true},   // same line
        {0, 3, 0, 4, false},  // different lines
        {0, 3, 5, 0, true},   // line, then point
        {0, 3, 0, 0, false},  // line to area
        {0, 0, 0, 3, false},  // area to line
        {2, 0, 0, 0, false},  // point to area
        {-1, -1, -1, -1, false},  // fresh nodes own nothing
    };
    for (const Case &c : cases)
        EXPECT_EQ(netEdgeOnInputLine(c.pP, c.lP, c.pQ, c.lQ), c.on)
            << c.pP << " " << c.lP << " " << c.pQ << " " << c.lQ;

    MEBA95_KOLP kolp;
    fillNet(kolp, 0, 0, 100, 100, 0, 7);
    EXPECT_EQ(netHeavyEdges(kolp.netElements[0]), 7u);
    fillNet(kolp, 0, 0, 100, 100, 0, 0);
    EXPECT_EQ(netHeavyEdges(kolp.netElements[0]), 0u);
}

TEST_F(KOLPItemTest, ViewModesAndNetRenderProbes)
{
    KOLPItem wall(QStringLiteral("Wand"), QPolygonF(QRectF(-1000, -1000, 2000, 2000)), &scene);
    // Without a pen, the dark pixels come from the black fill alone. The wall covers the whole
    // source, 40000 pixels, of which 30000 must be dark.
    wall.setPen(QPen(Qt::NoPen));
    wall.setBrush(QBrush(Qt::black));
    const QRectF source(-1000, -1000, 2000, 2000);
    for (int mode : {0, 4, 7})  {
        wall.viewMode = mode;
        EXPECT_GT(darkPixels(render(scene, source)), 30000) << mode;
    }
    for (int mode : {1, 2}) {
        wall.viewMode = mode;
        EXPECT_EQ(darkPixels(render(scene, source)), 0) << mode;
    }

    // The net alone (no fill), one scene unit per pixel.
    MEBA95_KOLP kolp;
    fillNet(kolp, -90, -90, 90, 90, 0, 1);
    const QRectF netSource(-100, -100, 200, 200);
    // The wall holds only a pointer, so the later changes to kolp show in the next rendering
    // without setting the net again.
    wall.net = &kolp;
    wall.setBrush(Qt::NoBrush);
    displaySettings.femnetz_on = 1;
    wall.viewMode = 0;
    // From here one condition at a time is taken away while the others hold: the input areas, the
    // view mode, the femnetz_on switch. An empty picture therefore names its cause.
    EXPECT_EQ(darkPixels(render(scene, netSource)), 0);  // no input areas: no net
    kolp.inputAreas.append(FeInputArea());
    const int withNet = darkPixels(render(scene, netSource));
    EXPECT_GT(withNet, 0);
    for (int mode : {1, 2}) {
        wall.viewMode = mode;
        EXPECT_EQ(darkPixels(render(scene, netSource)), 0) << mode;
    }
    wall.viewMode = 0;
    displaySettings.femnetz_on = 0;
    EXPECT_EQ(darkPixels(render(scene, netSource)), 0);
    displaySettings.femnetz_on = 1;
    kolp.clearInputAreas();
    EXPECT_EQ(darkPixels(render(scene, netSource)), 0);
}

TEST_F(KOLPItemTest, ChildrenFlagsAndVisibility)
{
    KOLPItem wall(QStringLiteral("Wand"), QPolygonF(QRectF(-1000, -1000, 2000, 2000)), &scene);
    TestKind *opening1 = new TestKind(&wall, &scene, LochRectItemType);
    TestKind *opening2 = new TestKind(&wall, &scene, LochRectItemType);
    TestKind *support = new TestKind(&wall, &scene, LineSupportItemType);
    // This object is on the stack and yet has a parent. Being declared after the wall, it is
    // destroyed first and leaves the wall's child list, so the wall never deletes it.
    QObject plain(&wall);  // a child that is no graphics item
    wall.setChildItemsVisible(LochRectItemType, false);
    EXPECT_FALSE(opening1->isVisible());
    EXPECT_FALSE(opening2->isVisible());
    EXPECT_TRUE(support->isVisible());
    EXPECT_TRUE(wall.isVisible());
    wall.setChildItemsVisible(LochRectItemType, true);
    EXPECT_TRUE(opening1->isVisible());

    // The flags are replaced, not added: afterwards each child has exactly 2, while the wall keeps
    // its own 0x804.
    wall.setChildItemFlags(2);
    for (TestKind *t : {opening1, opening2, support})
        EXPECT_EQ(int(t->flags()), 2);
    EXPECT_EQ(int(wall.flags()), 0x804);
    wall.setChildItemFlags(2055);
    EXPECT_EQ(int(support->flags()), 2055);
}

TEST_F(KOLPItemTest, SignalsAndTreeLink)
{
    KOLPItem wall(QStringLiteral("Wand"), QPolygonF(QRectF(-1000, -1000, 2000, 2000)), &scene);
    QSignalSpy dirty(&wall, &KOLPItem::dirty);
    wall.setPos(10, 20);
    EXPECT_EQ(dirty.count(), 2);  // position change and has-changed
    wall.setTransform(QTransform::fromScale(2, 2));
    // The spy counts on: two signals from the move and two more from the transform.
    EXPECT_EQ(dirty.count(), 4);

    QSignalSpy doubleClicked(&wall, &KOLPItem::doubleClicked);
    QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseDoubleClick);
    e.setButton(Qt::LeftButton);
    // The event is sent as accepted, so finding it unaccepted afterwards shows that the wall's
    // handler ignored it on purpose.
    e.setAccepted(true);
    scene.sendEvent(&wall, &e);
    EXPECT_EQ(doubleClicked.count(), 1);
    EXPECT_FALSE(e.isAccepted());

    KOLP_TreeItem tree(QStringLiteral("Wand"), KOLPItemType);
    wall.setTreeItem(&tree);
    EXPECT_EQ(wall.treeItem, &tree);
    EXPECT_EQ(wall.data(257).value<void *>(), static_cast<void *>(&tree));
}

TEST_F(KOLPItemTest, PasteReaderAppliesTheStreamedState)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The stream carries no field names, so this order and these types must match what the
        // reader expects. The numbers are written as doubles; an int literal would write fewer
        // bytes and shift all that follows.
        out << QPointF(15, -25) << 1.0 << 2.0 << -50.0 << QRectF(-300, -200, 600, 400)
            << QPen(QBrush(Qt::blue), 3) << QBrush(Qt::green);
    }
    // The wall starts with an empty polygon, so the rectangle compared below can only come from
    // the stream.
    KOLPItem wall(QStringLiteral("Wand"), QPolygonF(), &scene);
    QDataStream in(bytes);
    in >> wall;
    EXPECT_EQ(wall.pos(), QPointF(15, -25));
    EXPECT_EQ(wall.zValue(), -50);
    EXPECT_EQ(wall.polygon(), QPolygonF(QRectF(-300, -200, 600, 400)));
    EXPECT_EQ(wall.pen(), QPen(QBrush(Qt::blue), 3));
    EXPECT_EQ(wall.brush(), QBrush(Qt::green));
}

TEST_F(KOLPItemTest, PictureOfTheEditorViewWithWallAndNet)
{
    // This comes before the pixmap is loaded from its resource path; the assertion below stops the
    // test if the image is not found.
    initEditorResources();
    scene.setSceneRect(-3000, -2000, 8000, 4000);
    KOLPItem wall(QStringLiteral("Wand"), QPolygonF(), &scene);
    wall.setPen(QPen(Qt::black, 0));
    wall.setBreite(5000);
    wall.setHoehe(2800);
    QPixmap wood(QStringLiteral(":/images/wood.png"));
    ASSERT_FALSE(wood.isNull());
    QBrush brush(Qt::white);
    brush.setTexture(wood);
    wall.setBrush(brush);

    // A coarse net: 10 x 6 squares of 500 x 466.7 mm, each split in two; nodes on the outline
    // belong to input lines 1 to 4, the corners to points.
    MEBA95_KOLP kolp;
    const int nx = 10, ny = 6;
    // Nodes are stored row by row, 11 to a row and 77 in all. Their numbers start at 1, so i = 2,
    // j = 1 has index 13 and number 14.
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            FeNetNode n;
            n.number = j * (nx + 1) + i + 1;
            n.x = -2500 + 5000.0 * i / nx;
            n.y = -1400 + 2800.0 * j / ny;
            const bool edgeX = i == 0 || i == nx, edgeY = j == 0 || j == ny;
            n.pointNumber = edgeX && edgeY ? 1 : 0;
            n.lineNumber = edgeY && !edgeX ? (j == 0 ? 1 : 3) : edgeX && !edgeY ? (i == 0 ? 4 : 2) : 0;
            kolp.netNodes.append(n);
        }
    // Returns addresses inside netNodes, so it may be used only once all nodes have been appended.
    auto node = [&](int i, int j) { return &kolp.netNodes[j * (nx + 1) + i]; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            FeNetElement a, b;
            a.nodes[0] = node(i, j);
            a.nodes[1] = node(i + 1, j);
            a.nodes[2] = node(i + 1, j + 1);
            b.nodes[0] = node(i, j);
            b.nodes[1] = node(i + 1, j + 1);
            b.nodes[2] = node(i, j + 1);
            kolp.netElements << a << b;
        }
    kolp.inputAreas.append(FeInputArea());
    wall.net = &kolp;
    displaySettings.femnetz_on = 1;

    DARSTELLUNG_DATA grid;
    // (-2500, 1400) is the lower left corner of the wall, since y grows downward in the scene.
    grid.kos_x0 = -2500;
    grid.kos_y0 = 1400;
    grid.show_xy[DK_KOS] = 1;
    grid.show_name[DK_KOS] = 1;
    grid.font_size[DK_KOS] = 40;
    grid.raster_dx = grid.raster_dy = 250;
    grid.raster_pen = QPen(QBrush(Qt::darkGray), 0);
    GraphicsView view;
    view.setScene(&scene);
    view.update_grid_foreground(grid);
    view.resize(900, 560);
    view.show();
    // Called after resizing and showing, so that the fit works with the final size of the
    // viewport.
    view.fitview();
    ToolBoxDATA align;
    align.align = true;
    align.alignX = 1500;
    align.alignMode = ALIGN_XR;
    view.update_grid_foreground_align(align);
    // Half of 900 x 560, so the cross is in the middle of the view without any mouse event.
    view.crossX = 450;
    view.crossY = 280;
    const QImage img = view.grab().toImage();
    EXPECT_TRUE(keepPicture(img, "editorview.png"));
    // Nothing is compared with a stored image; this only proves that something dark was drawn.
    EXPECT_GT(darkPixels(img), 0);
}
