// The checks of the scene before an analysis: collisions with openings and between joints, and
// elements outside the wall, on scenes of real element items.
#include "app/tests/calcfixture.h"

#include "app/itemchecks.h"
#include "editor/elementitem.h"
#include "editor/graphicsscene.h"
#include "editor/kolpitem.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "testdata/support/keptpictures.h"

#include <QGraphicsItem>
#include <QMessageBox>

#include <functional>

namespace {

// Records named for the messages; loads are filed under load case 11 of the self-weight action.
KOLP_LINESUPPORT *lineSupport(const char *name, double x1, double y1, double x2, double y2, int cut = 0)
{
    auto *s = new KOLP_LINESUPPORT(x1, y1, x2, y2, meba95_data.lineSupports.size() + 1, nullptr);
    setRecordName(s->name, QString::fromLatin1(name));
    s->cutWithOpenings = cut;
    meba95_data.lineSupports << s;
    return s;
}

void lineLoad(const char *name, double x1, double y1, double x2, double y2, int cut)
{
    auto *l = new KOLP_LINELOAD(x1, y1, x2, y2, meba95_data.lineLoads.size() + 1, 0, nullptr);
    setRecordName(l->name, QString::fromLatin1(name));
    l->cutWithOpenings = cut;
    l->loadCase = 11;
    meba95_data.lineLoads << l;
}

void beam(const char *name, double x1, double y1, double x2, double y2)
{
    auto *b = new KOLP_BEAM(x1, y1, x2, y2, meba95_data.beams.size() + 1, -99, nullptr);
    setRecordName(b->name, QString::fromLatin1(name));
    meba95_data.beams << b;
}

void joint(const char *name, double x1, double y1, double x2, double y2, int autoClip = 0)
{
    auto *j = new KOLP_FUGE(x1, y1, x2, y2, meba95_data.joints.size() + 1, nullptr);
    setRecordName(j->name, QString::fromLatin1(name));
    j->autoClip = autoClip;
    meba95_data.joints << j;
}

void pointSupport(const char *name, double x, double y)
{
    auto *s = new KOLP_POINTSUPPORT(x, y, meba95_data.pointSupports.size() + 1);
    setRecordName(s->name, QString::fromLatin1(name));
    meba95_data.pointSupports << s;
}

void singleLoad(const char *name, double x, double y)
{
    auto *l = new KOLP_SINGLELOAD(x, y, meba95_data.singleLoads.size() + 1);
    setRecordName(l->name, QString::fromLatin1(name));
    l->loadCase = 11;
    meba95_data.singleLoads << l;
}

// The opening "L1" from (-1000, -500) to (-400, -100).
void opening()
{
    auto *o = new KOLP_LOCH(-1000.0, -500.0, 600.0, 400.0, 1);
    setRecordName(o->name, QStringLiteral("L1"));
    meba95_data.openings << o;
}

} // namespace

class ItemChecksTest : public CalcTest {
protected:
    // Opens the window on a 5000 x 2800 wall with the self-weight action and the elements of
    // fill; the minimal node distance is 10.
    void openScene(const std::function<void()> &fill)
    {
        writeProject([&fill] {
            setSelfWeightAction();
            fill();
        });
        w = open();
        meba95_data.feModel.tolerance = 10.0;
    }
    QGraphicsItem *item(const QString &name)
    {
        for (QGraphicsItem *i : w->scene->items())
            if (itemName(i) == name)
                return i;
        ADD_FAILURE() << "no item " << name.toStdString();
        return nullptr;
    }
    void setCollisionRand(const QString &name, int margin)
    {
        if (auto *o = dynamic_cast<QObject *>(item(name)))
            o->setProperty("CollisionRand", margin);
    }
    // Runs a check with its box recorded: one box exactly when it found something.
    int runCheck(int (MainWindow::*check)())
    {
        clearBoxes();
        recordBoxes();
        const int n = (w.get()->*check)();
        EXPECT_EQ(int(boxes.size()), n > 0 ? 1 : 0);
        return n;
    }
    int collisions() { return runCheck(&MainWindow::checkItemCollisions); }
    int outside() { return runCheck(&MainWindow::checkItemsInsideWand); }
    void placeOutsideFilter(const QString &name, const QPointF &p)
    {
        placeUnfiltered(item(name), p);
    }

};

TEST_F(ItemChecksTest, PointSupportInAnOpening)
{
    openScene([] {
        opening();
        pointSupport("P1", 0.0, 0.0);
        pointSupport("P2", 500.0, 300.0);
    });
    placeOutsideFilter(QStringLiteral("P1"), QPointF(-700.0, -300.0));
    kvt::scriptAction([](QWidget *box) {
        keepPicture(box->grab(), "collisionbox.png");
        return 0;
    });
    EXPECT_EQ(w->checkItemCollisions(), 1);
    EXPECT_EQ(collisions(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Fehler: 1 Kollision(en)"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("P1 (Punktlager) kollidiert mit L1(Öffnung)\n"));
    // The items are back in their normal outline.
    for (QGraphicsItem *i : w->scene->items()) {
        if (auto *o = dynamic_cast<ElementItemBase *>(i)) {
            EXPECT_EQ(o->getShapeMode(), 0) << itemName(i).toStdString();
        }
    }
}

TEST_F(ItemChecksTest, LineElementsCrossingAnOpening)
{
    struct Case {
        const char *what;
        std::function<void()> element;
        int records;
    };
    const std::vector<Case> cases = {
        // Each element crossing the opening is listed once, though it meets the edge twice.
        {"line support from side to side", [] { lineSupport("S", -1200, -300, -200, -300); }, 1},
        {"line support ending inside", [] { lineSupport("S", -1200, -300, -700, -300); }, 0},
        {"line support starting on the edge", [] { lineSupport("S", -1000, -300, -200, -300); }, 1},
        {"line support starting 9 before the edge", [] { lineSupport("S", -1009, -300, -200, -300); }, 1},
        {"line support starting 11 before the edge", [] { lineSupport("S", -1011, -300, -200, -300); }, 1},
        {"line support with automatic cut", [] { lineSupport("S", -1200, -300, -200, -300, 1); }, 0},
        {"beam in the same place", [] { beam("S", -1200, -300, -200, -300); }, 1},
        {"line load", [] { lineLoad("S", -1200, -300, -200, -300, 0); }, 1},
        {"line load with automatic cut", [] { lineLoad("S", -1200, -300, -200, -300, 1); }, 0},
        {"joint", [] { joint("S", -1200, -300, -200, -300); }, 1},
        {"joint with automatic cut", [] { joint("S", -1200, -300, -200, -300, 1); }, 0},
        {"line support beside the opening", [] { lineSupport("S", -1200, 300, -200, 300); }, 0},
        // A lintel on the opening's edge, longer than the opening, lies on the edge: no crossing.
        {"beam on the top edge", [] { beam("S", -1200, -500, -200, -500); }, 0},
        {"beam on the bottom edge", [] { beam("S", -1200, -100, -200, -100); }, 0},
        {"beam 11 inside the top edge", [] { beam("S", -1200, -489, -200, -489); }, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openScene([&c] {
            opening();
            c.element();
        });
        EXPECT_EQ(collisions(), c.records);
        if (c.records > 0) {
            const QString type = elementTypeName(item(QStringLiteral("S"))->type());
            const QString line = QStringLiteral("S (") + type + QStringLiteral(") kollidiert mit L1(Öffnung)\n");
            EXPECT_EQ(boxes[0].text, line.repeated(c.records));
        }
        w.reset();
    }
}

TEST_F(ItemChecksTest, JointsThatMeet)
{
    struct Case {
        const char *what;
        std::function<void()> joints;
        QStringList lines;
    };
    const QString ab = QStringLiteral("A (Fuge) kollidiert mit B(Fuge)\n");
    const QString ba = QStringLiteral("B (Fuge) kollidiert mit A(Fuge)\n");
    const std::vector<Case> cases = {
        // A pair of joints that meet is one collision, listed once (A with B or B with A).
        {"meeting at an end", [] { joint("A", 0, 0, 1000, 0); joint("B", 1000, 0, 1000, 800); }, {ab}},
        {"meeting, B cut automatically", [] { joint("A", 0, 0, 1000, 0); joint("B", 1000, 0, 1000, 800, 1); }, {ab}},
        {"crossing", [] { joint("A", 0, 0, 1000, 0); joint("B", 500, -400, 500, 400); }, {ab}},
        {"parallel 5 apart", [] { joint("A", 0, 0, 1000, 0); joint("B", 0, 5, 1000, 5); }, {ab}},
        {"parallel 20 apart", [] { joint("A", 0, 0, 1000, 0); joint("B", 0, 20, 1000, 20); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openScene(c.joints);
        // Collision outlines wide enough to overlap, so that the distance decides.
        setCollisionRand(QStringLiteral("A"), 60);
        setCollisionRand(QStringLiteral("B"), 60);
        EXPECT_EQ(collisions(), c.lines.size());
        if (!c.lines.isEmpty()) {
            QStringList shown = boxes[0].text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QStringList expected;
            for (const QString &l : c.lines)
                expected << l.chopped(1);
            // Which of the two stands first depends on the scene's order.
            if (shown == QStringList{ba.chopped(1)})
                shown = QStringList{ab.chopped(1)};
            EXPECT_EQ(shown, expected);
        }
        w.reset();
    }
}

TEST_F(ItemChecksTest, NoCollisionShowsNothing)
{
    openScene([] {
        opening();
        pointSupport("P1", 500.0, 300.0);
        lineSupport("S", -2000, 1000, 2000, 1000);
        joint("A", 0, 0, 1000, 0);
    });
    EXPECT_EQ(collisions(), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ItemChecksTest, RectangularWallKeepsAMarginOfFive)
{
    openScene([] {
        pointSupport("P1", 0, 0);
        pointSupport("P2", 0, 0);
    });
    const QRectF r = w->wallItem->boundingRect();
    placeOutsideFilter(QStringLiteral("P1"), QPointF(r.right() + 4.0, 0.0));
    placeOutsideFilter(QStringLiteral("P2"), QPointF(0.0, r.top() - 4.0));
    EXPECT_EQ(outside(), 0);
    placeOutsideFilter(QStringLiteral("P2"), QPointF(0.0, r.top() - 6.0));
    EXPECT_EQ(outside(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Fehler: 1 Objekt(e) außerhalb der Wand"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Punktlager: P2\n"));
}

// Point elements whose records lie below the wall's bottom edge (y = 1400) are drawn where they
// are stored, beyond the edge; the calculation start lists each of them by its record.
TEST_F(ItemChecksTest, PointElementsBeyondTheEdgeAreListedByTheirRecords)
{
    openScene([] {
        pointSupport("P1", 0, 1500);
        singleLoad("F1", 1000, 1500);
        pointSupport("P2", 0, 1000);
    });
    EXPECT_EQ(meba95_data.pointSupports[0]->y, 1500.0);
    EXPECT_EQ(item(QStringLiteral("P1"))->pos(), QPointF(0, 1500));
    EXPECT_EQ(item(QStringLiteral("F1"))->pos(), QPointF(1000, 1500));
    addChecks();
    setLayup({0, 1, 0});
    clearBoxes();
    recordBoxes();
    w->calcAct->trigger();
    EXPECT_EQ(designRuns, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Fehler: 2 Objekt(e) außerhalb der Wand"));
    QStringList lines = boxes[0].text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.sort();
    EXPECT_EQ(lines, QStringList({QStringLiteral("Punktlager: P1"), QStringLiteral("Punktlast: F1")}));
}

TEST_F(ItemChecksTest, LShapedWallReportsTheCutAwayCorner)
{
    // L shape: 4000 wide at the top, 2000 wide below y = 1500.
    openScene([] {
        KOLP_WAND &wall = meba95_data.wall;
        wall.shape = 1;
        wall.outline = {QPointF(0, 0), QPointF(4000, 0), QPointF(4000, 1500), QPointF(2000, 1500),
                        QPointF(2000, 3000), QPointF(0, 3000)};
        singleLoad("Ecke", 3000, 2500);
        singleLoad("Kante", 3000, 1505);
        singleLoad("Innen", 1000, 1000);
        singleLoad("Knapp", 3000, 1485);
    });
    EXPECT_EQ(outside(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Punktlast: Ecke\n"));
}

TEST_F(ItemChecksTest, LineElementsAndWhatIsNotTested)
{
    openScene([] {
        beam("Stab 1", 0, 0, 2600, 0);
        beam("Stab 2", -2000, 0, 2000, 0);
        lineSupport("LL", -2600, 1000, -2600, 1200);
        lineLoad("LLast", 2600, 500, 2700, 500, 1);
        // Joints: one wholly beyond the edge (left out of the net whether cut or not), one not
        // cut at the edges reaching beyond them, one cut at the edges reaching beyond them (the
        // net takes its part on the wall, not reported) and one on the wall.
        joint("F", 3000, 0, 3500, 0);
        joint("F geschnitten", 3000, 300, 3500, 300, 1);
        joint("F halb", 2000, -600, 3000, -600);
        joint("F halb geschnitten", 2000, 600, 3000, 600, 1);
        joint("F innen", -2000, 900, 2000, 900);
    });
    EXPECT_EQ(outside(), 5);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Fehler: 5 Objekt(e) außerhalb der Wand"));
    QStringList lines = boxes[0].text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.sort();
    EXPECT_EQ(lines, QStringList({QStringLiteral("Fuge: F"), QStringLiteral("Fuge: F geschnitten"),
                                  QStringLiteral("Fuge: F halb"), QStringLiteral("Linienlager: LL"),
                                  QStringLiteral("Stab: Stab 1")}));
    EXPECT_TRUE(boxes[0].text.endsWith(QLatin1Char('\n')));
}

namespace {

// A partial load of 5 kN/m2 over the rectangle from (x, y), b x h mm, in load case 11.
void partLoad(const char *name, double x, double y, double b, double h)
{
    auto *l = new KOLP_PARTLOAD(x, y, b, h, 0, 0, meba95_data.partLoads.size() + 1);
    setRecordName(l->name, QString::fromLatin1(name));
    l->qz1 = l->qz2 = l->qz3 = 5.0;
    l->loadCase = 11;
    meba95_data.partLoads << l;
}

} // namespace

// The partial loads the analysis does not take as entered are named before it runs, with the
// share it takes, and the user answers whether to calculate all the same. By hand, 5 kN/m2:
// "T1" 800 x 400 mm (0.32 m2, 1.60 kN) with the opening L1 (600 x 400 mm, 0.24 m2) over its
// left part: 0.08 m2 and 0.40 kN on the panel; "T2" 400 x 400 mm beyond the right edge
// (x = 2500): 0.16 m2, 0.80 kN, nothing on the panel; "T3" on the wall: not named.
TEST_F(ItemChecksTest, PartialLoadsOffThePanelAreNamedBeforeTheCalculation)
{
    openScene([] {
        opening();
        partLoad("T1", -1000, -500, 800, 400);
        partLoad("T2", 2600, 0, 400, 400);
        partLoad("T3", 0, 0, 1000, 1000);
    });
    calc_mode = CALC_PLATTE;
    const QString title = QStringLiteral("Hinweis: 2 Teilflächenlast(en) nicht wie eingegeben angesetzt");
    const QString text = QStringLiteral(
        "Teilflächenlast T1: 0.24 von 0.32 m² liegen über einer Öffnung oder außerhalb der Wand, "
        "angesetzt werden 0.40 von 1.60 kN\n"
        "Teilflächenlast T2: liegt ganz über einer Öffnung oder außerhalb der Wand (0.16 m²), "
        "angesetzt werden 0.00 von 0.80 kN\n"
        "\nBerechnung trotzdem starten?");
    for (const int answer : {int(QMessageBox::Yes), int(QMessageBox::No)}) {
        SCOPED_TRACE(answer);
        clearBoxes();
        kvt::scriptAction([this, answer](QWidget *box) {
            auto *m = qobject_cast<QMessageBox *>(box);
            boxes.push_back({box->windowTitle(), m ? m->text() : QString()});
            if (answer == QMessageBox::Yes)
                keepPicture(box->grab(), "teilflaechenlasten_hinweis.png");
            return answer;
        });
        EXPECT_EQ(w->partialLoadsOnPanelAccepted(), answer == QMessageBox::Yes);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, title);
        EXPECT_EQ(boxes[0].text, text);
    }
    // In the in-plane calculation no partial load is taken: each named.
    calc_mode = CALC_SCHEIBE;
    clearBoxes();
    recordBoxes(1, QMessageBox::Yes);
    EXPECT_TRUE(w->partialLoadsOnPanelAccepted());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Hinweis: 3 Teilflächenlast(en) nicht wie eingegeben angesetzt"));
    EXPECT_TRUE(boxes[0].text.startsWith(
        QStringLiteral("Teilflächenlast T1: wirkt quer zur Wand und wird in der Berechnungsart Scheibe "
                       "nicht angesetzt\n")));
    // Every load on the wall: no box, the calculation goes on.
    calc_mode = CALC_PLATTE;
    for (KOLP_PARTLOAD *l : meba95_data.partLoads)
        l->x = 0.0, l->y = 0.0;
    clearBoxes();
    recordBoxes(1);
    EXPECT_TRUE(w->partialLoadsOnPanelAccepted());
    EXPECT_TRUE(boxes.empty());
    clearBoxes();
    calc_mode = CALC_SCHEIBE;
}

TEST(ItemCheckHelpers, OutlineIntersectionsInEdgeOrder)
{
    const QPolygonF square({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
    // Left to right through the middle: the closing edge (x = 0) is the last edge.
    EXPECT_EQ(lineOutlineIntersections(square, QLineF(-50, 50, 150, 50)),
              QList<QPointF>({QPointF(100, 50), QPointF(0, 50)}));
    EXPECT_TRUE(lineOutlineIntersections(QPolygonF(), QLineF(0, 0, 1, 1)).isEmpty());
    EXPECT_EQ(lineOutlineIntersections(square, QLineF(50, 50, 150, 50)).size(), 1);
    EXPECT_EQ(itemName(nullptr), QString());
}
