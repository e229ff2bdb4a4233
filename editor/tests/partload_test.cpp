// The partial area load item (outline, extent, release, keys, labels, clipboard), its dialog
// (shapes, corner table, point selectors, checks of OK, preview, Cancel, help) and its form, and
// a picture of the load items in the scene.
#include "formcheck.h"
#include "pointitemfixture.h"

#include "editor/arealoaditem.h"
#include "editor/displaysettings.h"
#include "editor/orvospinbox.h"
#include "editor/partloaditem.h"
#include "editor/partloaditemdialog.h"
#include "editor/partloaditemdialogform.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"
#include "testdata/support/keptpictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QGraphicsSceneMouseEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <cmath>

namespace {

// Tests the partial area load as an item in the scene and through its dialog, and draws a picture
// of the load items. The fixture tests build their items with partLoad, which also hands back the
// record behind the item, and then work on the item or open PartLoadItemDialog on its tree entry.
// Edits arrive by mouse, keys or form fields. Afterwards record and item are compared: an accepted
// edit has to reach them, while a refused or cancelled one must leave the record alone. Message
// boxes are answered by actions queued before the step that opens them.
struct PartLoads : PointItemFixture {
    QStandardItem *lc11 = nullptr;
    void SetUp() override
    {
        // The base fixture comes first, because the load case is added to what it has built.
        PointItemFixture::SetUp();
        lc11 = addLoadCases(11);
    }
};

// Answers the next message boxes (OK, or the given answer) and keeps their texts.
struct Messages {
    QStringList texts, titles, buttons;  // buttons: the last box's, in their order
    QString picture;                     // the kept picture of the first box, if named
    void arm(int answer = QMessageBox::Ok, int count = 1)
    {
        // One action for each expected box. The actions keep a pointer to this object, so it must
        // live until they have run or been cleared; a caller that queues more than are shown has
        // to clear the rest.
        for (int i = 0; i < count; ++i)
            kvt::scriptAction([this, answer](QWidget *w) {
                if (auto *box = qobject_cast<QMessageBox *>(w)) {
                    texts << box->text();
                    titles << box->windowTitle();
                    buttons.clear();
                    for (QAbstractButton *b : box->findChild<QDialogButtonBox *>()->buttons())
                        buttons << b->text();
                    if (!picture.isEmpty()) {
                        EXPECT_TRUE(keepPicture(box->grab(), picture));
                    }
                    // Emptied so that a second box doesn't overwrite the picture of the first.
                    picture.clear();
                }
                return answer;
            });
    }
};

// Reads columns 0 and 1 as x and y. Each row needs an item in both; an item without a value counts
// as 0.
QPolygonF tablePoints(const QTableWidget *t)
{
    QPolygonF p;
    for (int r = 0; r < t->rowCount(); ++r)
        p << QPointF(t->item(r, 0)->data(Qt::EditRole).toDouble(),
                     t->item(r, 1)->data(Qt::EditRole).toDouble());
    return p;
}

// Sends one event straight to the item, so no view is needed. Press and release are separate
// calls, and the release tests send no press before.
void sendMouse(QGraphicsScene &scene, QGraphicsItem *item, QEvent::Type type, QPointF itemPos,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QGraphicsSceneMouseEvent e(type);
    e.setButton(Qt::LeftButton);
    // On release the button is no longer held down, so buttons() is empty while button() still
    // names the left one.
    e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    e.setPos(itemPos);
    // Follows the item's current position, so a setPos before the call shifts the event in the
    // scene as well.
    e.setScenePos(item->mapToScene(itemPos));
    e.setModifiers(modifiers);
    scene.sendEvent(item, &e);
}

} // namespace

TEST_F(PartLoads, CircleIsCentredOnTheAnchorAndBoundsStartAtIt)
{
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *c = partLoad(100, 200, 1000, 1000, 2, &r);
    // The two rectangles differ on purpose: boundingRect starts at the anchor as for a rectangle,
    // while the outline lies around it, from -500 to 500 for a diameter of 1000. Neither can stand
    // in for the other.
    EXPECT_EQ(c->boundingRect(), QRectF(0, 0, 1000, 1000));
    EXPECT_EQ(c->shape().boundingRect(), QRectF(-500, -500, 1000, 1000));
    // 450 lies within the radius of 500, 600 beyond it.
    EXPECT_TRUE(c->shape().contains(QPointF(450, 0)));
    EXPECT_FALSE(c->shape().contains(QPointF(600, 0)));
    EXPECT_EQ(int(c->flags()), 67591);
    // A polygon follows its points about the anchor; without record the outline is empty.
    PartLoadItem *p = partLoad(0, 0, 0, 0, 1, &r, QPolygonF({{0, 0}, {400, 0}, {0, 300}}));
    EXPECT_EQ(p->shape().boundingRect(), QRectF(0, 0, 400, 300));
    auto *bare = new PartLoadItem(wall, QStringLiteral("x"), QPointF(), QRectF(0, 0, 5, 5), 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, &scene);
    EXPECT_TRUE(bare->shape().isEmpty());
    EXPECT_EQ(bare->toolTip(), QStringLiteral("x"));
}

// The release point is taken on the wall (-2500 ... 2500 in x): dropped there the anchor goes
// into the record, dropped off it the load goes back to the record's anchor.
TEST_F(PartLoads, ReleaseOnTheWallStoresTheAnchorOffItGoesBack)
{
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *item = partLoad(0, 0, 3000, 400, 0, &r);
    QSignalSpy dirty(item, SIGNAL(dirty(int, int, int)));
    item->setPos(300, 200);
    EXPECT_EQ(dirty.count(), 0);  // the move alone changes no record
    // Released at (310, 210) in the scene, yet the record takes the anchor (300, 200): the release
    // point decides only whether the load is on the wall.
    sendMouse(scene, item, QEvent::GraphicsSceneMouseRelease, QPointF(10, 10));
    EXPECT_EQ(QPointF(r->x, r->y), QPointF(300, 200));
    // Grabbed on its right part, 2800 right of the anchor: released at x = -1700 + 2800 = 1100,
    // on the wall, though 2800 lies beyond the wall's right edge.
    item->setPos(-1700, 200);
    sendMouse(scene, item, QEvent::GraphicsSceneMouseRelease, QPointF(2800, 10));
    EXPECT_EQ(QPointF(r->x, r->y), QPointF(-1700, 200));
    // Released at x = 900 + 2000 = 2900, off the wall: back to the record's anchor.
    item->setPos(900, 200);
    sendMouse(scene, item, QEvent::GraphicsSceneMouseRelease, QPointF(2000, 10));
    EXPECT_EQ(QPointF(r->x, r->y), QPointF(-1700, 200));
    // The drawing has to go back as well, not just the record stay as it was.
    EXPECT_EQ(item->pos(), QPointF(-1700, 200));
}

// Control with an arrow moves the load, Shift alone resizes a rectangle; the record follows.
TEST_F(PartLoads, ArrowKeysResizeOrMoveTheRecordWithTheDrawing)
{
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *item = partLoad(0, 0, 500, 400, 0, &r);
    // A key press changes one value by 1: Shift with Left narrows 500 to 499, Shift with Down
    // heightens 400 to 401. With both modifiers Control wins, so the load moves up, to y = -1, and
    // keeps its size.
    const struct {
        Qt::KeyboardModifiers mods;
        int key;
        QPointF pos;
        QSizeF size;
    } cases[] = {{Qt::ShiftModifier, Qt::Key_Left, QPointF(0, 0), QSizeF(499, 400)},
                 {Qt::ControlModifier, Qt::Key_Left, QPointF(-1, 0), QSizeF(500, 400)},
                 {Qt::ShiftModifier, Qt::Key_Down, QPointF(0, 0), QSizeF(500, 401)},
                 {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Up, QPointF(0, -1),
                  QSizeF(500, 400)}};
    for (const auto &c : cases) {
        // Each case changes both record and item, so both are put back before the next one.
        r->x = r->y = 0;
        r->b = 500;
        r->h = 400;
        item->setRect(QRectF(0, 0, 500, 400));
        item->setPos(0, 0);
        // Created after the resets, so that only signals of the key press are counted.
        QSignalSpy dirty(item, SIGNAL(dirty(int, int, int)));
        QKeyEvent key(QEvent::KeyPress, c.key, c.mods);
        scene.sendEvent(item, &key);
        EXPECT_EQ(item->pos(), c.pos) << c.key;
        EXPECT_EQ(item->rect, QRectF(QPointF(0, 0), c.size)) << c.key;
        EXPECT_EQ(QPointF(r->x, r->y), c.pos) << c.key;
        EXPECT_EQ(QSizeF(r->b, r->h), c.size) << c.key;
        // An ASSERT, because at(0) needs an entry. More than one signal is allowed.
        ASSERT_GE(dirty.count(), 1);
        EXPECT_EQ(dirty.at(0), (QList<QVariant>{1, 1, 1}));
        EXPECT_TRUE(key.isAccepted());
    }
    // A circle's size is not offered: nothing changes, nothing is marked.
    r->shape = 2;
    QSignalSpy dirty(item, SIGNAL(dirty(int, int, int)));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    scene.sendEvent(item, &key);
    // Accepted even though nothing changes, so the key is not passed on.
    EXPECT_TRUE(key.isAccepted());
    EXPECT_EQ(dirty.count(), 0);
    EXPECT_EQ(r->b, 500.0);
}

TEST_F(PartLoads, ShiftPressOnlySetsTheCursor)
{
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *item = partLoad(0, 0, 500, 400, 0, &r);
    // Starts unselected, so the check after the first press shows the effect of that press alone.
    scene.clearSelection();
    sendMouse(scene, item, QEvent::GraphicsSceneMousePress, QPointF(10, 10), Qt::ShiftModifier);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(item->cursor().shape(), Qt::SizeAllCursor);
    // The same press at the same point without Shift, so the difference comes from the modifier.
    sendMouse(scene, item, QEvent::GraphicsSceneMousePress, QPointF(10, 10));
    EXPECT_TRUE(item->isSelected());
}

TEST_F(PartLoads, LabelsFollowTheSwitchesAndVanishAtFontSizeZero)
{
    // The switches are global and would affect later tests, hence the two lines at the end that
    // turn them off.
    displaySettings.show_xy[DK_PARTLOAD] = 1;
    displaySettings.show_name[DK_PARTLOAD] = 1;
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *item = partLoad(1200.4, -300, 500, 400, 0, &r);
    {
        RecordingDevice dev;
        RecordingEngine *e = recordPaint(dev, item, true);
        // The coordinates are shown as whole numbers, 1200.4 as 1200, and come before the name.
        EXPECT_EQ(e->texts, (QStringList{QStringLiteral(" (1200/-300)"), item->name}));
        // Dot of radius 100 / 6 = 16 at the anchor, then the dotted box and its diagonals.
        bool dot = false;
        int dotted = 0;
        // The dot is recognised by the size of its path, the rest by the dotted pen: four sides
        // and two diagonals make 6 strokes.
        for (const auto &s : e->strokes) {
            dot = dot || s.path.boundingRect() == QRectF(-16, -16, 32, 32);
            dotted += s.pen.style() == Qt::DotLine;
        }
        EXPECT_TRUE(dot);
        EXPECT_EQ(dotted, 6);
    }
    // The label size is fixed when the item is built, so the setting has to be 3 before partLoad
    // and may go back to 5 right after it. A setting of 3 gives label size 0, at which no text is
    // painted.
    displaySettings.font_size[DK_PARTLOAD] = 3;
    PartLoadItem *small = partLoad(0, 0, 500, 400, 0, &r);
    displaySettings.font_size[DK_PARTLOAD] = 5;
    EXPECT_EQ(small->labelSize, 0);
    RecordingDevice dev;
    EXPECT_TRUE(recordPaint(dev, small)->texts.isEmpty());
    displaySettings.show_xy[DK_PARTLOAD] = 0;
    displaySettings.show_name[DK_PARTLOAD] = 0;
}

TEST_F(PartLoads, CopyAndPasteReproducesTheItem)
{
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *item = partLoad(250, -100, 800, 600, 0, &r);
    // A new item has the points 1, 2, 3. The test changes them to 3, 1, 2 further down, so a copy
    // that only kept its defaults would fail.
    EXPECT_EQ((QList<int>{item->pointNumbers[0], item->pointNumbers[1], item->pointNumbers[2]}),
              (QList<int>{1, 2, 3}));
    item->setName(QStringLiteral("Schnee & <Wind>"));
    item->setZValue(7);
    item->setPen(QPen(Qt::green, 3));
    item->setBrush(QBrush(Qt::yellow, Qt::Dense3Pattern));
    // Nine different values, 0.5 to 8.5, so that ordinates which changed places are noticed.
    for (int i = 0; i < 9; ++i)
        item->ordinates[i] = i + 0.5;
    item->pointNumbers[0] = 3;
    item->pointNumbers[1] = 1;
    item->pointNumbers[2] = 2;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *item;
    }
    QDataStream in(bytes);
    // The target starts without name, position or size, so what is compared below came from the
    // stream.
    auto *copy = new PartLoadItem(wall, QString(), QPointF(), QRectF(), 0, 0, 0, 0, 0, 0, 0, 0,
                                  0, &scene);
    in >> *copy;
    // Writing and reading must cover the same fields in the same order. A rest would mean a field
    // that is written but not read, and it would shift whatever follows in the stream.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(copy->name, QStringLiteral("Schnee & <Wind>"));
    EXPECT_EQ(copy->toolTip(), copy->name);
    EXPECT_EQ(copy->pos(), QPointF(250, -100));
    EXPECT_EQ(copy->zValue(), 7.0);
    EXPECT_EQ(copy->rect, QRectF(0, 0, 800, 600));
    EXPECT_EQ(copy->pen, QPen(Qt::green, 3));
    EXPECT_EQ(copy->brush, QBrush(Qt::yellow, Qt::Dense3Pattern));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(copy->ordinates[i], i + 0.5);
    EXPECT_EQ((QList<int>{copy->pointNumbers[0], copy->pointNumbers[1], copy->pointNumbers[2]}),
              (QList<int>{3, 1, 2}));
}

TEST_F(PartLoads, CircleOpensWithCentreAndConstantLoad)
{
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *item = partLoad(0, 0, 1000, 1000, 2, &r);
    // The record says not constant, yet the dialog ticks the box and locks it: for a circle the
    // shape decides.
    r->constant = 0;
    PartLoadItemDialog d(nullptr, &model, item->treeItem);
    EXPECT_EQ(d.ui->gb_ankerpunkt->title(), QStringLiteral("Mittelpunkt"));
    EXPECT_TRUE(d.ui->lbl_ankerpunkt->text().isEmpty());
    EXPECT_FALSE(d.ui->sb_hoehe->isEnabled());
    EXPECT_EQ(d.ui->lbl_breite->text(), QStringLiteral("Durchmesser"));
    EXPECT_TRUE(d.ui->cbLoadKonstant->isChecked());
    EXPECT_FALSE(d.ui->cbLoadKonstant->isEnabled());
    // isVisibleTo tells whether the group would show if the dialog were open. isVisible would be
    // false for every widget here, as the dialog is never shown.
    EXPECT_FALSE(d.ui->gbKoordinaten->isVisibleTo(&d));
    // Gives the preview room, so that an empty drawing is due to the circle and not to a missing
    // area.
    d.paintWidget->resize(300, 300);
    RecordingDevice dev;
    QPainter painter(&dev);
    d.paintWidget->draw(&painter);
    painter.end();
    EXPECT_TRUE(dev.engine.strokes.isEmpty());
    EXPECT_TRUE(dev.engine.texts.isEmpty());
}

TEST_F(PartLoads, SwitchingToPolygonTakesTheStoredOutline)
{
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *rect = partLoad(0, 0, 2000, 1000, 0, &r);
    {
        PartLoadItemDialog d(nullptr, &model, rect->treeItem);
        d.ui->sb_breite->setValue(700);  // the form's size does not count
        Messages m;
        m.picture = QStringLiteral("teilflaechenlast_frage.png");
        // Queued before the radio button is touched, because the question opens inside setChecked.
        m.arm(QMessageBox::Yes);
        d.ui->rb_form_polygon->setChecked(true);
        EXPECT_EQ(m.texts,
                  QStringList{QStringLiteral("Sollen die Koordinaten des Rechtecks übernommen werden?")});
        // The question's buttons speak German, whether or not Qt's translation is installed.
        EXPECT_EQ(m.buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
        EXPECT_EQ(tablePoints(d.ui->twKoordinaten),
                  QPolygonF({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}));
        EXPECT_EQ(d.ui->gb_ankerpunkt->title(), QStringLiteral("Ankerpunkt"));
        // The selectors follow the table: four corners taken over, so 4 is the highest point
        // number.
        EXPECT_EQ(d.ui->sb_p1->maximum(), 4);
        // Cancel after the switch leaves record and item alone.
        d.reject();
        EXPECT_EQ(r->shape, 0);
        EXPECT_TRUE(r->points.isEmpty());
        EXPECT_EQ(rect->rect, QRectF(0, 0, 2000, 1000));
    }
    PartLoadItem *circle = partLoad(0, 0, 1000, 1000, 2, &r);
    PartLoadItemDialog d(nullptr, &model, circle->treeItem);
    Messages m;
    m.arm(QMessageBox::Yes);
    d.ui->rb_form_polygon->setChecked(true);
    EXPECT_EQ(m.texts.size(), 1);
    const QPolygonF p = tablePoints(d.ui->twKoordinaten);
    ASSERT_EQ(p.size(), 16);
    // 16 corners in steps of 22.5 degrees on a radius of 500 about the anchor; k = 4 is 90 degrees
    // and gives (0, 500).
    for (int k = 0; k < 16; ++k) {
        const double a = k * 22.5 * M_PI / 180;
        EXPECT_NEAR(p[k].x(), 500 * std::cos(a), 1e-9) << k;
        EXPECT_NEAR(p[k].y(), 500 * std::sin(a), 1e-9) << k;
    }
    // The polygon made from a circle still lies around its anchor, so the title stays. The
    // rectangle's corners start at the anchor, and its title changes to Ankerpunkt.
    EXPECT_EQ(d.ui->gb_ankerpunkt->title(), QStringLiteral("Mittelpunkt"));
    EXPECT_TRUE(d.ui->gbKoordinaten->isVisibleTo(&d));
}

TEST_F(PartLoads, CornerTableAddsAndRemovesRowsAndLimitsThePointSelectors)
{
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *item = partLoad(0, 0, 0, 0, 1, &r);
    PartLoadItemDialog d(nullptr, &model, item->treeItem);
    QTableWidget *t = d.ui->twKoordinaten;
    ASSERT_EQ(t->rowCount(), 0);
    // With no current row both add buttons append, as in the other corner tables.
    d.ui->pbAddPointPre->click();
    EXPECT_EQ(t->rowCount(), 1);
    d.ui->pbAddPointPost->click();
    EXPECT_EQ(t->rowCount(), 2);
    d.AddPoint(-1);
    d.updateTable(1, 2);  // 3 rows: nothing removed
    EXPECT_EQ(t->rowCount(), 3);
    d.AddPoint(-1);
    EXPECT_EQ(d.ui->sb_p1->maximum(), 4);
    // With four rows one can go, with three the same call above removed nothing. The selectors'
    // maximum drops along with the rows, so that no point number names a corner that is gone.
    d.updateTable(1, 2);
    EXPECT_EQ(t->rowCount(), 3);
    for (QSpinBox *b : {d.ui->sb_p1, d.ui->sb_p2, d.ui->sb_p3})
        EXPECT_EQ(b->maximum(), 3);
    // A rectangle offers the three corners of its load plane from the start.
    PartLoadItem *rect = partLoad(0, 0, 100, 100, 0, &r);
    PartLoadItemDialog dr(nullptr, &model, rect->treeItem);
    EXPECT_EQ(dr.ui->sb_p3->maximum(), 3);
}

TEST_F(PartLoads, OkRefusesWhatLeavesNoLoadPlane)
{
    const QString head = QStringLiteral("In der Definition der Lastordinaten\n");
    const QString tail = QStringLiteral("\nBitte korrigieren");
    const QPolygonF square({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    // The first three corners all lie on y = 0. The outline has an area, but P1, P2 and P3 taken
    // from them span no plane.
    const QPolygonF line({{0, 0}, {500, 0}, {1000, 0}, {0, 1000}});
    // Each row leads to exactly one message. The points 2, 2, 2 make all three pairs equal, and
    // the one reported is P1 and P2, so the checks stop at the first hit.
    const struct {
        int shape;
        QPolygonF points;
        int p1, p2, p3;
        QString message;
    } cases[] = {
        {1, QPolygonF(QVector<QPointF>{{0, 0}, {1000, 0}}), 1, 2, 3,
         QStringLiteral("Es müssen mindestens 3 Polygonpunkte eingegeben werden") + tail},
        {1, square, 2, 2, 2, head + QStringLiteral("sind Punkt P1 und P2 identisch") + tail},
        {1, square, 1, 2, 1, head + QStringLiteral("sind Punkt P1 und P3 identisch") + tail},
        {0, QPolygonF(), 1, 3, 3, head + QStringLiteral("sind Punkt P2 und P3 identisch") + tail},
        {1, line, 1, 2, 3,
         head + QStringLiteral("liegen die Punkte P1, P2 und P3 auf einer Geraden") + tail},
    };
    for (const auto &c : cases) {
        KOLP_PARTLOAD *r = nullptr;
        PartLoadItem *item = partLoad(0, 0, 1000, 500, c.shape, &r, c.points);
        r->constant = 0;
        PartLoadItemDialog d(nullptr, &model, item->treeItem);
        d.ui->sb_p1->setValue(c.p1);
        d.ui->sb_p2->setValue(c.p2);
        d.ui->sb_p3->setValue(c.p3);
        d.ui->sb_qz2->setValue(9);
        Messages m;
        // One box is expected but two answers are queued: a second box would be answered too and
        // appear as an additional text. The unused answer is cleared after accept.
        m.arm(QMessageBox::Ok, 2);
        d.accept();
        KVTScriptClear();
        EXPECT_EQ(m.texts, QStringList{c.message});
        EXPECT_EQ(m.titles, QStringList{QStringLiteral("Fehler")});
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(r->qz2, 0.0);  // the 9 typed is not taken
        EXPECT_EQ(r->constant, 0);
        // Without this flag Qt doesn't tell the item about moves, so a refused OK must not leave
        // it switched off.
        EXPECT_TRUE(item->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    }
}

// An outline the analysis would load other than drawn is refused with its reason, by OK and by
// Return alike, and the record keeps its corners: a bow tie (its sides 2-3 and 4-1 cross; the
// analysis loaded another area than the one drawn), and a corner beyond the coordinate
// range of the wall outline (typed 1e19 mm, or 1000 mm from an anchor 16 776 300 mm along).
// Moving the fourth corner to close the square is taken.
TEST_F(PartLoads, OkRefusesAnOutlineThatCrossesItselfOrLeavesTheRange)
{
    const QString tail = QStringLiteral("\nBitte korrigieren");
    const QPolygonF square({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}});
    // In the bow tie side 2-3 runs from (1000, 0) to (0, 500) and side 4-1 from (1000, 500) to (0,
    // 0); they meet at (500, 250). In the last row 16776300 + 1000 = 16777300 is beyond 16777216.
    // Points 2 and 3 both lie there, and the first of them is named.
    const struct {
        QPointF corner3;
        double anchorX;  // also the origin of the input coordinates: the field shows 0
        QString message;
    } cases[] = {
        {{0, 500}, 0,
         QStringLiteral("Der Umriss überschneidet sich selbst: die Seite von Punkt 2 nach Punkt 3 "
                        "trifft die Seite von Punkt 4 nach Punkt 1") + tail},
        {{1e19, 500}, 0,
         QStringLiteral("Punkt 3 liegt außerhalb des Koordinatenbereichs (±16777216 mm)") + tail},
        {{1000, 500}, 16776300,
         QStringLiteral("Punkt 2 liegt außerhalb des Koordinatenbereichs (±16777216 mm)") + tail},
    };
    int shown = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const QString picture = QStringLiteral("partload_outline_refused_%1.png").arg(++shown);
        KOLP_PARTLOAD *r = nullptr;
        PartLoadItem *item = partLoad(c.anchorX, 0, 1000, 500, 1, &r, square);
        meba95_data.inputOriginX = c.anchorX;
        PartLoadItemDialog d(nullptr, &model, item->treeItem);
        d.show();
        // The fourth corner stays (0, 500): with the third there too the sides cross.
        QTableWidget *t = d.ui->twKoordinaten;
        t->item(2, 0)->setData(Qt::EditRole, c.corner3.x());
        t->item(2, 1)->setData(Qt::EditRole, c.corner3.y());
        // For the bow tie the fourth corner moves to (1000, 500), so that corners three and four
        // change places. In the other cases it keeps x = 0.
        t->item(3, 0)->setData(Qt::EditRole, c.corner3 == QPointF(0, 500) ? 1000.0 : 0.0);
        QStringList texts;
        // Two boxes are expected, one from the button and one from Return. The third answer would
        // record a surplus box and is otherwise cleared below.
        for (int i = 0; i < 3; ++i)
            kvt::scriptAction([&texts, &picture](QWidget *w) {
                if (auto *box = qobject_cast<QMessageBox *>(w)) {
                    texts << box->text();
                    keepPicture(box->grab(), picture);
                }
                return int(QMessageBox::Ok);
            });
        d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        // The second way to OK: Return must run into the same checks as the click.
        QTest::keyClick(&d, Qt::Key_Return);
        KVTScriptClear();
        EXPECT_EQ(texts, (QStringList{c.message, c.message}));
        EXPECT_NE(d.result(), int(QDialog::Accepted));
        EXPECT_EQ(r->points, square);
        // The origin is global, so it goes back to 0 before the next case reads its coordinates.
        meba95_data.inputOriginX = 0;
    }
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *item = partLoad(0, 0, 1000, 500, 1, &r, square);
    PartLoadItemDialog d(nullptr, &model, item->treeItem);
    // Corner 3 moves from (1000, 500) to (1500, 500), which leaves a plain outline. No answer is
    // queued, as no box is expected.
    d.ui->twKoordinaten->item(2, 0)->setData(Qt::EditRole, 1500.0);
    d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(r->points, QPolygonF({{0, 0}, {1000, 0}, {1500, 500}, {0, 500}}));
}

TEST_F(PartLoads, OkStoresTheLoadAndAMoveAloneMarksNothing)
{
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *item = partLoad(0, 0, 2000, 1000, 0, &r);
    meba95_data.inputOriginX = 100;
    meba95_data.inputOriginY = -50;
    PartLoadItemDialog d(nullptr, &model, item->treeItem);
    // Unticked before the points and values are entered: a constant load is stored with the points
    // 1, 2, 3 and with rows 2 and 3 equal to row 1, so the different values below would be lost.
    d.ui->cbLoadKonstant->setChecked(false);
    // The fields count from the input origin, the record doesn't: 400 + 100 = 500 and 200 - 50 =
    // 150.
    d.ui->sb_x0->setValue(400);
    d.ui->sb_y0->setValue(200);
    d.ui->sb_p1->setValue(3);
    d.ui->sb_p2->setValue(1);
    d.ui->sb_p3->setValue(2);
    d.ui->sb_qz1->setValue(2);
    d.ui->sb_qz2->setValue(4);
    d.ui->sb_qz3->setValue(6);
    // A name longer than the record's field is cut to its 99 characters.
    d.ui->le_name->setText(QString(120, QLatin1Char('n')));
    EXPECT_EQ(d.ui->le_name->text().size(), 99);
    d.ui->le_name->setText(QStringLiteral("Schnee"));
    QString announced;
    // Connected before accept, which emits the signal while it stores the name.
    QObject::connect(item, &ElementItemBase::NameChanged, [&](const QString &t) { announced = t; });
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(QPointF(r->x, r->y), QPointF(500, 150));
    EXPECT_EQ(item->pos(), QPointF(500, 150));
    EXPECT_EQ((QList<int>{r->constant, r->p1, r->p2, r->p3}), (QList<int>{0, 3, 1, 2}));
    EXPECT_EQ((QList<double>{r->qz1, r->qz2, r->qz3}), (QList<double>{2, 4, 6}));
    // The item keeps its own copy of the ordinates, which has to be updated with the record; entry
    // 6 is the qz of P1.
    EXPECT_EQ(item->ordinates[6], 2.0);
    EXPECT_EQ(item->pointNumbers[0], 3);
    // The name has to arrive in the record, the signal, the tool tip and the tree entry alike.
    EXPECT_STREQ(r->name, "Schnee");
    EXPECT_EQ(announced, QStringLiteral("Schnee"));
    EXPECT_EQ(item->toolTip(), QStringLiteral("Schnee"));
    EXPECT_EQ(item->treeItem->text(), QStringLiteral("Schnee"));
    EXPECT_EQ(r->loadCase, 10);
    EXPECT_EQ(item->getId(), 10);
    // The load plane through P1 = corner 3 (2000, 1000; 2), P2 = corner 1 (0, 0; 4) and
    // P3 = corner 2 (2000, 0; 6), relative to the anchor: qz = 4 + x / 1000 - y / 250, so at
    // the anchor + (1000, 500): 4 + 1 - 2 = 3.
    EXPECT_NEAR(r->valueAt(500 + 1000, 150 + 500), 3.0, 1e-12);
    EXPECT_NEAR(r->valueAt(500 + 2000, 150 + 1000), 2.0, 1e-12);

    // A move of the item alone changes no record and marks nothing.
    QSignalSpy dirty(item, SIGNAL(dirty(int, int, int)));
    item->setPos(600, 150);
    EXPECT_EQ(dirty.count(), 0);
    EXPECT_EQ(QPointF(r->x, r->y), QPointF(500, 150));

    // "konstant": points 1, 2, 3 and the rows 2 and 3 equal to row 1.
    PartLoadItemDialog k(nullptr, &model, item->treeItem);
    k.ui->cbLoadKonstant->setChecked(true);
    k.ui->sb_qz1->setValue(7.5);
    k.accept();
    // The points 3, 1, 2 stored by the first dialog are replaced, not kept beside the constant
    // value.
    EXPECT_EQ((QList<int>{r->constant, r->p1, r->p2, r->p3}), (QList<int>{1, 1, 2, 3}));
    EXPECT_EQ((QList<double>{r->qz1, r->qz2, r->qz3}), (QList<double>{7.5, 7.5, 7.5}));
    EXPECT_EQ((QList<double>{k.ui->sb_qy2->value(), k.ui->sb_qy3->value()}),
              (QList<double>{k.ui->sb_qy1->value(), k.ui->sb_qy1->value()}));
    // (0, 0) lies outside the rectangle, which starts at (500, 150): valueAt evaluates the plane
    // and doesn't ask whether the point is loaded.
    EXPECT_DOUBLE_EQ(r->valueAt(0, 0), 7.5);
}

TEST_F(PartLoads, PolygonAndCircleAreStoredWithTheirExtent)
{
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *item = partLoad(0, 0, 0, 0, 1, &r, QPolygonF({{0, 0}, {300, 50}, {300, 200}}));
    {
        PartLoadItemDialog d(nullptr, &model, item->treeItem);
        d.ui->twKoordinaten->item(1, 1)->setData(Qt::EditRole, QVariant());  // empty: 0
        d.ui->twKoordinaten->item(2, 0)->setData(Qt::EditRole, -100.0);
        d.accept();
    }
    EXPECT_EQ(r->points, QPolygonF({{0, 0}, {300, 0}, {-100, 200}}));
    // The extent is the size of the bounding box and not the largest coordinate: x runs from -100
    // to 300, which makes 400, and y from 0 to 200.
    EXPECT_EQ((QList<double>{r->b, r->h}), (QList<double>{400, 200}));
    PartLoadItem *c = partLoad(0, 0, 600, 600, 2, &r);
    PartLoadItemDialog d(nullptr, &model, c->treeItem);
    // For a circle the width field is the diameter; the height field is locked, so this one value
    // goes into both b and h.
    d.ui->sb_breite->setValue(800);
    d.accept();
    EXPECT_EQ((QList<double>{r->b, r->h}), (QList<double>{800, 800}));
    EXPECT_EQ(c->rect, QRectF(0, 0, 800, 800));
}

TEST_F(PartLoads, PreviewScalesTheRectangleAndNumbersItsCorners)
{
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *item = partLoad(0, 0, 4000, 1000, 0, &r);
    PartLoadItemDialog d(nullptr, &model, item->treeItem);
    d.paintWidget->resize(300, 300);
    RecordingDevice dev;
    QPainter painter(&dev);
    d.paintWidget->draw(&painter);
    // Read after draw, which sets the font, and before end(), after which the painter has no font
    // metrics to give. The height serves as margin on each side.
    const double h = painter.fontMetrics().height();  // the preview's 12 pt font
    painter.end();
    // The longer side sets the scale for both directions, so the proportions are kept. With h = 20
    // it would be 260 / 4000 = 0.065, and the rectangle would be drawn 260 by 65.
    const double s = (300 - 2 * h) / 4000;
    // An ASSERT, because first() needs an entry.
    ASSERT_FALSE(dev.engine.strokes.isEmpty());
    EXPECT_EQ(dev.engine.strokes.first().path.boundingRect(), QRectF(h, h, 4000 * s, 1000 * s));
    EXPECT_EQ(dev.engine.texts, (QStringList{"1", "2", "3", "4"}));
    saveDialogPicture(d, "partloaddialog_rect.png");
    // Zero height: nothing drawn instead of a division by zero.
    d.ui->sb_hoehe->setValue(0);
    RecordingDevice dev0;
    QPainter p0(&dev0);
    d.paintWidget->draw(&p0);
    p0.end();
    EXPECT_TRUE(dev0.engine.strokes.isEmpty());
}

TEST_F(PartLoads, HelpOpensTeillastAndPolygonPicture)
{
    KOLP_PARTLOAD *r = nullptr;
    PartLoadItem *item =
        partLoad(0, 0, 0, 0, 1, &r, QPolygonF({{0, 0}, {1500, 0}, {1500, 600}, {700, 1000}, {0, 600}}));
    PartLoadItemDialog d(nullptr, &model, item->treeItem);
    // There may be no help window yet, hence the test for null. One that is already there loses
    // its title before the button is used.
    if (QWidget *w = kvt::helpWindow())
        w->setWindowTitle(QString());
    // Emitting the signal by hand reaches the dialog's handler without showing the dialog.
    emit d.ui->buttonBox->clicked(d.ui->buttonBox->button(QDialogButtonBox::Help));
    ASSERT_TRUE(kvt::helpWindow());
    EXPECT_EQ(kvt::helpTopicShown(), QStringLiteral("teillast"));
    kvt::helpWindow()->hide();
    saveDialogPicture(d, "partloaddialog_polygon.png");
}

TEST(PartLoadForm, BareFormHoldsItsWidgets)
{
    QDialog dialog;
    Ui_PartLoadItemDialog ui;
    ui.setupUi(&dialog);
    // Checks the form before any dialog code has filled it: no shape is chosen and the corner
    // table has no rows. The class is left out where an earlier row has already named the same
    // widget.
    checkFormRows(dialog, {
        {"PartLoadItemDialog", "QDialog", "windowTitle", QString::fromUtf8("Teilflächenlast")},
        {"PartLoadItemDialog", nullptr, "size", QSize(734, 461)},
        {"groupBox", "QGroupBox", "title", QStringLiteral("Allgemeine Angaben")},
        {"gb_ankerpunkt", "QGroupBox", "title", QStringLiteral("Ankerpunkt")},
        {"gb_masse", "QGroupBox", "title", QStringLiteral("Form")},
        {"groupBox_3", "QGroupBox", "title", QStringLiteral("Lastordinaten")},
        {"gbKoordinaten", "QGroupBox", "title", QStringLiteral("Eckpunktkoordinaten")},
        {"lbl_ankerpunkt", "QLabel", "text", QStringLiteral("oben links")},
        {"lbl_hoehe", "QLabel", "text", QString::fromUtf8("Höhe")},
        {"rb_form_rechteck", "QRadioButton", "checked", false},
        {"rb_form_polygon", "QRadioButton", "checked", false},
        {"rb_form_kreis", "QRadioButton", "checked", false},
        {"cbLoadKonstant", "QCheckBox", "checked", false},
        {"lb_Last_qz", "QLabel", "text", QString::fromUtf8("qz [kN/m²]")},
        {"twKoordinaten", "QTableWidget", "rowCount", 0},
        {"twKoordinaten", nullptr, "columnCount", 3},
        {"pbAddPointPre", "QPushButton", "text", QString::fromUtf8("Punkt anfügen vor aktueller Zeile")},
        {"pbAddPointPost", "QPushButton", "text", QString::fromUtf8("Punkt anfügen hinter aktueller Zeile")},
        {"sb_x0", "QSpinBox", "minimum", -99999},
        {"sb_y0", "QSpinBox", "maximum", 99999},
        {"sb_breite", "QSpinBox", "maximum", 999999},
        {"sb_hoehe", "QSpinBox", "minimum", 0},
    });
    // The three qy fields start at 5, the other six at 0.
    const struct {
        ORVOSpinBox *box;
        const char *text;
    } ordinates[] = {{ui.sb_qx1, "0.000"}, {ui.sb_qy1, "5.000"}, {ui.sb_qz1, "0.000"},
                     {ui.sb_qx2, "0.000"}, {ui.sb_qy2, "5.000"}, {ui.sb_qz2, "0.000"},
                     {ui.sb_qx3, "0.000"}, {ui.sb_qy3, "5.000"}, {ui.sb_qz3, "0.000"}};
    for (const auto &o : ordinates) {
        EXPECT_EQ(o.box->text(), QString::fromLatin1(o.text)) << qPrintable(o.box->objectName());
        EXPECT_EQ(o.box->minimum(), -9999.0);
        EXPECT_EQ(o.box->maximum(), 9999.0);
    }
    // 99 is the bare form's limit. PartLoadItemDialog lowers it to the number of corners.
    for (QSpinBox *p : {ui.sb_p1, ui.sb_p2, ui.sb_p3}) {
        EXPECT_EQ(p->value(), 1);
        EXPECT_EQ(p->minimum(), 1);
        EXPECT_EQ(p->maximum(), 99);
    }
}

TEST_F(PartLoads, PictureOfTheLoadItemsInTheScene)
{
    displaySettings.show_xy[DK_AREALOAD] = 1;
    displaySettings.show_name[DK_AREALOAD] = 1;
    displaySettings.show_name[DK_PARTLOAD] = 1;
    new AreaLoadItem(wall, QStringLiteral("Eigengewicht"), 0, 0, 5, &scene);
    KOLP_PARTLOAD *r = nullptr;
    partLoad(-2000, -1000, 1200, 800, 0, &r);
    partLoad(500, 300, 1000, 1000, 2, &r);
    PartLoadItem *p =
        partLoad(600, -1100, 0, 0, 1, &r, QPolygonF({{0, 0}, {1500, 0}, {1500, 600}, {700, 1000}, {0, 600}}));
    // One item is selected, so the picture covers that state too.
    p->setSelected(true);
    QImage image(1000, 600, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the background has to be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // An empty target rectangle stands for the whole image. 6000 by 3600 has the same ratio as
    // 1000 by 600, so the scene fills the image at 6 units per pixel without a border.
    scene.render(&painter, QRectF(), QRectF(-3000, -1800, 6000, 3600));
    painter.end();
    EXPECT_TRUE(keepPicture(image, "loaditems.png"));
    // The switches are global and are put back for the tests that follow.
    displaySettings.show_xy[DK_AREALOAD] = 0;
    displaySettings.show_name[DK_AREALOAD] = 0;
    displaySettings.show_name[DK_PARTLOAD] = 0;
}
