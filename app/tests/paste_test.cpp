// The element clipboard: the record streams (byte layout, round trips, short and foreign
// streams) and copy, cut and paste in the main window.
//
// Pasting makes elements through the new-element functions, whose placement offsets live for
// the process: this file sorts after elements_test.cpp, whose tests check the first offsets.
#include "app/tests/windowfixture.h"

#include "editor/elementclipboard.h"
#include "editor/elementitem.h"
#include "editor/graphicsscene.h"
#include "editor/singleloaditem.h"
#include "model/kolpclipboard.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolpviews.h"
#include "model/kolptreeitem.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QDataStream>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QSet>

#include <cstring>

namespace {

template <class R> QByteArray bytesOf(const R &record)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    writeRecord(s, record);
    return bytes;
}

template <class R> void readBytes(const QByteArray &bytes, R &record)
{
    QDataStream s(bytes);
    readRecord(s, record);
}

// Writes, reads into fresh, writes again: the same bytes when every streamed field came back.
template <class R> void expectRoundTrip(const R &record, R fresh, const char *kind)
{
    const QByteArray bytes = bytesOf(record);
    readBytes(bytes, fresh);
    EXPECT_EQ(bytesOf(fresh), bytes) << kind;
}

QByteArray clipboardBytes()
{
    const QMimeData *d = QGuiApplication::clipboard()->mimeData();
    return d ? d->data(QString::fromLatin1(elementMimeType)) : QByteArray();
}

} // namespace

TEST(ElementStream, PointLoadBytesCarryEachFieldOnceInOrder)
{
    KOLP_SINGLELOAD r(100.5, -200.25, 3);
    r.loadCase = 7;
    r.id = 41;
    r.linkId = 42;
    r.fx = 1.5, r.fy = 2.5, r.mz = 3.5, r.fz = 4.5, r.mx = 5.5, r.my = 6.5;
    r.reserved = 7.5, r.alpha = 8.5, r.holeDiameter = 9.5;
    r.inputMode = 1;
    r.bearingForce = 1;
    const QByteArray bytes = bytesOf(r);
    QDataStream s(bytes);
    QString name;
    qint32 loadCase, id, linkId, inputMode, bearing;
    double x, y, v[9];
    s >> name >> loadCase >> x >> y >> id >> linkId;
    for (double &d : v)
        s >> d;
    s >> inputMode >> bearing;
    EXPECT_EQ(s.status(), QDataStream::Ok);
    EXPECT_TRUE(s.atEnd());
    EXPECT_EQ(name, QStringLiteral("Einzellast 3"));
    EXPECT_EQ(loadCase, 7);
    EXPECT_EQ(x, 100.5);
    EXPECT_EQ(y, -200.25);
    EXPECT_EQ(id, 41);
    EXPECT_EQ(linkId, 42);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(v[k], 1.5 + k) << k;
    EXPECT_EQ(inputMode, 1);
    EXPECT_EQ(bearing, 1);
    // Big-endian int32 and IEEE doubles: the load case right after the name.
    const int nameBytes = 4 + 2 * name.size();
    EXPECT_EQ(bytes.mid(nameBytes, 4), QByteArray::fromHex("00000007"));
    EXPECT_EQ(bytes.mid(nameBytes + 4, 8), QByteArray::fromHex("4059200000000000"));  // 100.5

    KOLP_SINGLELOAD back(0, 0, -1);
    readBytes(bytes, back);
    EXPECT_EQ(back.loadCase, 7);
    EXPECT_EQ(back.fx, 1.5);
    EXPECT_EQ(back.my, 6.5);
    EXPECT_EQ(back.holeDiameter, 9.5);
    EXPECT_EQ(back.bearingForce, 1);
    EXPECT_STREQ(back.name, "Einzellast 3");
}

TEST(ElementStream, EveryRecordKindRoundTrips)
{
    KOLP_LOCH loch(-100, -200, 300, 400, 2);
    loch.shape = 3;
    loch.points << QPointF(0, 0) << QPointF(300, 0) << QPointF(150, 400);
    loch.edgeBeam[1] = 17;
    loch.edgeBeamFlag[1] = 1;
    loch.sag2 = 12.5;
    expectRoundTrip(loch, KOLP_LOCH(0, 0, 1, 1, 0), "opening");

    KOLP_BEAM beam(-500, 100, 700, 300, 4, 9, nullptr);
    beam.materialType = 2;
    beam.grade = 1;
    beam.b = 120;
    beam.h = 360;
    beam.calcSectionValues();
    KOLP_BEAM freshBeam(0, 0, 1, 1, 0, -99, nullptr);
    expectRoundTrip(beam, freshBeam, "beam");
    readBytes(bytesOf(beam), freshBeam);
    EXPECT_EQ(freshBeam.It, beam.It);  // not streamed: recomputed from the section read

    KOLP_LINESUPPORT line(1, 2, 3, 4, 5, nullptr);
    line.modeRotZ = 2;
    line.kRotAcross = 33.0;
    line.cutWithOpenings = 1;
    expectRoundTrip(line, KOLP_LINESUPPORT(0, 0, 0, 0, 0, nullptr), "line support");

    KOLP_POINTSUPPORT point(10, 20, 6);
    point.alpha = 30;
    point.modeMy = 3;
    point.kMy = 44;
    expectRoundTrip(point, KOLP_POINTSUPPORT(0, 0, 0), "point support");

    KOLP_AREALOAD area(2, 1);
    area.gamma = 4.2;
    area.weightDirection = 1;
    expectRoundTrip(area, KOLP_AREALOAD(0, 0), "area load");

    KOLP_PARTLOAD part(5, 6, 700, 800, 0, 0, 7);
    part.shape = 1;
    part.p1 = 2, part.p2 = 0, part.p3 = 1;
    part.points << QPointF(0, 0) << QPointF(700, 0) << QPointF(0, 800);
    part.qz3 = -1.25;
    expectRoundTrip(part, KOLP_PARTLOAD(0, 0, 0, 0, 0, 0, 0), "partial load");

    KOLP_LINELOAD lineLoad(0, 0, 1000, 0, 8, 0, nullptr);
    lineLoad.qlEnd = 2.75;
    lineLoad.cutWithOpenings = 1;
    expectRoundTrip(lineLoad, KOLP_LINELOAD(0, 0, 0, 0, 0, 0, nullptr), "line load");

    // The partial load's vertex numbers in order p1, p2, p3 after the name and five ints.
    QDataStream s(bytesOf(part));
    QString name;
    qint32 skip, shape, constant, p1, p2, p3;
    s >> name >> skip >> skip >> skip >> skip >> skip >> shape >> constant >> p1 >> p2 >> p3;
    EXPECT_EQ(QList<int>({p1, p2, p3}), QList<int>({2, 0, 1}));
    // The area load's unit weight twice, both read into gamma.
    QDataStream a(bytesOf(area));
    qint32 i4;
    double d;
    a >> name >> i4;
    for (int k = 0; k < 2; ++k)
        a >> d;
    for (int k = 0; k < 4; ++k)
        a >> i4;
    double q[5];
    for (double &v : q)
        a >> v;
    EXPECT_EQ(q[3], 4.2);
    EXPECT_EQ(q[4], 4.2);
}

TEST(ElementStream, NamesShortAndForeignStreams)
{
    // 99 characters survive; a longer text read is cut to 99.
    KOLP_POINTSUPPORT p(0, 0, 1);
    const QString n99(99, QLatin1Char('a'));
    std::snprintf(p.name, sizeof p.name, "%s", n99.toLatin1().constData());
    KOLP_POINTSUPPORT back(0, 0, 2);
    readBytes(bytesOf(p), back);
    EXPECT_EQ(QString::fromLatin1(back.name), n99);
    QByteArray longer;
    {
        QDataStream s(&longer, QIODevice::WriteOnly);
        s << QString(130, QLatin1Char('b'));
    }
    readBytes(longer, back);
    EXPECT_EQ(std::strlen(back.name), 99u);
    EXPECT_EQ(back.x, 0.0);  // the rest of the short stream changed nothing

    // A stream cut in the middle leaves the later fields at their constructor values.
    KOLP_LINELOAD full(10, 20, 30, 40, 1, 0, nullptr);
    full.qzEnd = -9.0;

    full.cutWithOpenings = 1;
    const QByteArray bytes = bytesOf(full);
    KOLP_LINELOAD cut(0, 0, 0, 0, 2, 0, nullptr);
    readBytes(bytes.left(bytes.size() - 12), cut);  // qzEnd and the flag are missing
    EXPECT_EQ(cut.x2, 30.0);
    EXPECT_EQ(cut.qzEnd, 0.0);
    EXPECT_EQ(cut.cutWithOpenings, 0);

    // A point count the stream cannot hold reads no points.
    KOLP_LOCH loch(0, 0, 100, 100, 1);
    QByteArray foreign = bytesOf(loch);
    foreign.chop(4);
    foreign.append(QByteArray::fromHex("7fffffff"));
    KOLP_LOCH other(0, 0, 100, 100, 2);
    other.points << QPointF(1, 1);
    readBytes(foreign, other);
    EXPECT_EQ(other.points.size(), 1);
}

class PasteTest : public WindowTest {
protected:
    // An opening owning an edge beam slot, two point supports, an action with load case 11.
    void writePasteProject(bool withActions = true)
    {
        writeProject([withActions] {
            MEBA95_DATA &d = meba95_data;
            d.wall.width = 4000.0;
            d.wall.height = 2800.0;
            auto *loch = new KOLP_LOCH(-1500.0, -1000.0, 600.0, 400.0, 1);
            loch->edgeBeam[0] = 55;
            loch->edgeBeamFlag[0] = 1;
            d.openings << loch;
            d.pointSupports << new KOLP_POINTSUPPORT(0.0, 500.0, 1)
                            << new KOLP_POINTSUPPORT(800.0, 500.0, 2);
            if (!withActions)
                return;
            setSelfWeightAction();
        });
    }
};

TEST_F(PasteTest, CopyTwoPasteTwiceKeepsPositionsAndDropsOwnership)
{
    writePasteProject();
    auto w = open();
    QGraphicsItem *opening = sceneItemOf(w->lochGroup->child(0));
    QGraphicsItem *support = sceneItemOf(w->pointSupportGroup->child(0));
    opening->setSelected(true);
    support->setSelected(true);
    meba95_data.calc_state = 0x10;
    w->editCopy();
    EXPECT_EQ(w->pasteOffset, 50);
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0x10);  // copying changes nothing
    EXPECT_FALSE(w->isWindowModified());
    const QByteArray head = clipboardBytes().left(4);
    EXPECT_TRUE(head == QByteArray::fromHex("00010005") || head == QByteArray::fromHex("0001000f"))
        << head.toHex().constData();  // 65541 or 65551, in the selection's order
    for (int paste = 1; paste <= 2; ++paste) {
        w->editPaste();
        EXPECT_EQ(w->pasteOffset, 50 + 50 * paste);
        EXPECT_EQ(w->scene->selectedItems().size(), 2);  // the two pasted elements
    }
    ASSERT_EQ(meba95_data.openings.size(), 3);
    ASSERT_EQ(meba95_data.pointSupports.size(), 4);
    // Each paste moves its copies by the offset it was made with: 50, then 100 in x and y.
    for (int k = 1; k < 3; ++k) {
        const double d = 50.0 * k;
        const KOLP_LOCH *copy = meba95_data.openings[k];
        EXPECT_EQ(copy->x, -1500.0 + d);
        EXPECT_EQ(copy->y, -1000.0 + d);
        EXPECT_EQ(copy->b, 600.0);
        EXPECT_EQ(copy->edgeBeam[0], -99);
        EXPECT_EQ(copy->edgeBeamFlag[0], 0);
        EXPECT_EQ(sceneItemOf(w->lochGroup->child(k))->pos(), opening->pos() + QPointF(d, d));
        EXPECT_EQ(meba95_data.pointSupports[k + 1]->x, 0.0 + d);
        EXPECT_EQ(meba95_data.pointSupports[k + 1]->y, 500.0 + d);
    }
    // Each copy has a name of its own: the next number of its kind.
    EXPECT_EQ(w->lochGroup->child(2)->text(), QStringLiteral("Öffnung 3"));
    support->setSelected(true);
    w->editCopy();
    EXPECT_EQ(w->pasteOffset, 50);

    // Cut answered "No": the element stays, but it is on the clipboard.
    w->scene->clearSelection();
    sceneItemOf(w->pointSupportGroup->child(1))->setSelected(true);
    KVTScriptAnswer(QMessageBox::No);
    w->editCut();
    EXPECT_EQ(meba95_data.pointSupports.size(), 4);
    QDataStream s(clipboardBytes());
    qint32 type = 0;
    s >> type;
    EXPECT_EQ(type, int(PointSupportItemType));
    KOLP_POINTSUPPORT onClipboard(0, 0, -1);
    readRecord(s, onClipboard);
    EXPECT_EQ(onClipboard.x, 800.0);

    // Another format on the clipboard: nothing is pasted.
    QGuiApplication::clipboard()->setText(QStringLiteral("Text"));
    w->editPaste();
    EXPECT_EQ(meba95_data.pointSupports.size(), 4);
}

TEST_F(PasteTest, EntriesAfterPointsAndRefusedLoadsStayAligned)
{
    writePasteProject();
    auto w = open();
    auto *point = new DetailPunkt(nullptr, QStringLiteral("Punkt 1"), 0, 1, 100.0, 100.0, 0.0);
    meba95_data.detailPoints << point;
    KOLP_TreeItem *pointNode = w->addDetailPointAreaItem(point);
    // A load filed under load case 11 here, copied, and then pasted after its load case is
    // gone (as into another component): no dialog, dropped.
    auto *load = new KOLP_SINGLELOAD(300.0, 300.0, 1);
    load->loadCase = 11;
    meba95_data.singleLoads << load;
    KOLP_TreeItem *loadNode = w->addSingleLoadItem(load);
    ASSERT_NE(loadNode, nullptr);

    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        w->writeItemsToStream(s, {sceneItemOf(w->pointSupportGroup->child(0)), sceneItemOf(pointNode),
                                  sceneItemOf(loadNode), sceneItemOf(w->pointSupportGroup->child(1))});
    }
    // The point's entry is its type and its item stream only.
    QDataStream probe(bytes);
    qint32 type = 0;
    probe >> type;
    KOLP_POINTSUPPORT first(0, 0, -1);
    readRecord(probe, first);
    skipItemStream(probe, PointSupportItemType);
    probe >> type;
    EXPECT_EQ(type, int(DetailPointAreaItemType));
    QString name;
    QPointF pos;
    double z;
    probe >> name >> pos >> z >> type;
    EXPECT_EQ(pos, QPointF(100.0, 100.0));
    EXPECT_EQ(type, int(SingleLoadItemType));

    // Pasted here, the load finds its load case.
    QDataStream again(bytes);
    w->pasteItems(again, 50, true);
    EXPECT_EQ(meba95_data.pointSupports.size(), 4);
    EXPECT_EQ(meba95_data.singleLoads.size(), 2);
    EXPECT_EQ(meba95_data.detailPoints.size(), 1);  // points are not pasted
    EXPECT_EQ(meba95_data.pointSupports[3]->x, 800.0 + 50.0);  // moved by the offset

    // Without the load case: the supports on both sides still come.
    w.reset();
    writePasteProject(false);
    auto other = open();
    KVTScriptClear();
    QDataStream third(bytes);
    other->pasteItems(third, 50, true);
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(meba95_data.pointSupports.size(), 4);
    EXPECT_TRUE(meba95_data.singleLoads.isEmpty());
    EXPECT_EQ(meba95_data.pointSupports[3]->x, 800.0 + 50.0);
    EXPECT_EQ(meba95_data.pointSupports[3]->y, 500.0 + 50.0);
}

TEST_F(PasteTest, PastedElementsTakeFreshNumbersSoScreensNameTheirOwnElement)
{
    writeProject([] {
        meba95_data.wall.width = 4000.0;
        meba95_data.wall.height = 2800.0;
        meba95_data.lineSupports << new KOLP_LINESUPPORT(-2000.0, 1400.0, 2000.0, 1400.0, 1, nullptr);
    });
    auto w = open();
    KOLP_LINESUPPORT *original = meba95_data.lineSupports[0];
    sceneItemOf(w->lineSupportGroup->child(0))->setSelected(true);
    w->editCopy();
    w->editPaste();
    ASSERT_EQ(meba95_data.lineSupports.size(), 2);
    KOLP_LINESUPPORT *copy = meba95_data.lineSupports[1];
    EXPECT_NE(copy->id, original->id);
    EXPECT_EQ(copy->x1, original->x1);
    EXPECT_STREQ(copy->name, "Lagerlinie 2");  // a name of its own beside "Lagerlinie 1"
    ASSERT_EQ(w->lineResultList->count(), 2);
    EXPECT_EQ(w->lineResultList->item(1)->text(), QStringLiteral("Lagerlinie 2"));

    // A print screen of the copy's line plot names the copy, whatever the original is called
    // (with the original's number it would name the original).
    std::snprintf(original->name, sizeof original->name, "Nord");
    DRUCKSCREEN_DATA screen(false);
    screen.kind = 4;
    screen.linePlot->elementId = copy->id;
    EXPECT_EQ(screen.objectName(), QString::fromLatin1(copy->name));
}

// Every element kind copied and pasted at once (each with the picture of its kind in the tree):
// each pasted element is made by its kind's new-element function and takes a name of its own
// beside the original's ("<name> 1" copied gives "<name> 2"), so that no message or question
// names two elements alike; a load record handed to its new-element function is taken as it is,
// also when it asks for a number.
TEST_F(PasteTest, EveryElementKindPastesUnderANameOfItsOwn)
{
    writeProject([] {
        MEBA95_DATA &d = meba95_data;
        d.wall.width = 4000.0;
        d.wall.height = 2800.0;
        setSelfWeightAction();
        d.openings << new KOLP_LOCH(-1500.0, -1000.0, 600.0, 400.0, 1);
        d.lineSupports << new KOLP_LINESUPPORT(-2000.0, 1400.0, 2000.0, 1400.0, 1, nullptr);
        d.pointSupports << new KOLP_POINTSUPPORT(800.0, 500.0, 1);
        d.joints << new KOLP_FUGE(500.0, -1400.0, 500.0, 1400.0, 1, nullptr);
        d.beams << new KOLP_BEAM(-1000.0, 0.0, 1000.0, 0.0, 1, -99, nullptr);
        auto *line = new KOLP_LINELOAD(-2000.0, -1400.0, 2000.0, -1400.0, 1, 0, nullptr);
        auto *single = new KOLP_SINGLELOAD(300.0, 300.0, 1);
        auto *area = new KOLP_AREALOAD(1, 0);
        auto *part = new KOLP_PARTLOAD(-500.0, 0.0, 900.0, 700.0, 0, 0, 1);
        line->loadCase = single->loadCase = area->loadCase = part->loadCase = 11;
        d.lineLoads << line;
        d.singleLoads << single;
        d.areaLoads << area;
        d.partLoads << part;
    });
    auto w = open();
    const auto names = [] {
        const MEBA95_DATA &d = meba95_data;
        auto of = [](const auto &list) {
            QStringList n;
            for (const auto *r : list)
                n << QString::fromLatin1(r->name);
            return n;
        };
        return QList<QStringList>{of(d.openings),   of(d.lineSupports), of(d.pointSupports),
                                  of(d.joints),     of(d.beams),        of(d.lineLoads),
                                  of(d.singleLoads), of(d.areaLoads),   of(d.partLoads)};
    };
    const QList<QStringList> before = names();
    const QSet<int> kinds = {LochRectItemType,  LineSupportItemType, PointSupportItemType,
                             FugeItemType,      BeamItemType,        LineLoadItemType,
                             SingleLoadItemType, AreaLoadItemType,   PartLoadItemType};
    QSet<int> selected;
    for (QGraphicsItem *g : w->scene->items())
        if (kinds.contains(g->type())) {
            g->setSelected(true);
            selected.insert(g->type());
            // Every element's tree node shows its kind's picture.
            const auto *node = static_cast<KOLP_TreeItem *>(variantPointer(g->data(ItemDataTreeItem)));
            ASSERT_NE(node, nullptr) << g->type();
            EXPECT_FALSE(node->icon().availableSizes().isEmpty()) << g->type();
        }
    ASSERT_EQ(selected, kinds);
    w->editCopy();
    KVTScriptClear();
    w->editPaste();
    EXPECT_EQ(KVTScriptPending(), 0);
    const QList<QStringList> after = names();
    ASSERT_EQ(after.size(), before.size());
    for (int k = 0; k < before.size(); ++k) {
        ASSERT_EQ(before[k].size(), 1) << k;
        ASSERT_TRUE(before[k][0].endsWith(QLatin1String(" 1"))) << k;
        QString own = before[k][0];
        own.replace(own.size() - 1, 1, QLatin1Char('2'));
        EXPECT_EQ(after[k], (QStringList{before[k][0], own})) << k;
    }

    // Handed to its new-element function with a number asked for, a record keeps its name.
    const QByteArray taken[4] = {meba95_data.lineLoads[0]->name, meba95_data.singleLoads[0]->name,
                                 meba95_data.areaLoads[0]->name, meba95_data.partLoads[0]->name};
    auto *line = new KOLP_LINELOAD(0.0, 0.0, 1000.0, 0.0, 1, 0, nullptr);
    auto *single = new KOLP_SINGLELOAD(0.0, 0.0, 1);
    auto *area = new KOLP_AREALOAD(1, 0);
    auto *part = new KOLP_PARTLOAD(0.0, 0.0, 900.0, 700.0, 0, 0, 1);
    line->loadCase = single->loadCase = area->loadCase = part->loadCase = 11;
    ASSERT_NE(w->newLineLoad(line, true), nullptr);
    ASSERT_NE(w->newSingleLoad(single, true), nullptr);
    ASSERT_NE(w->newAreaLoad(area, true), nullptr);
    ASSERT_NE(w->newPartLoad(part, true), nullptr);
    EXPECT_STREQ(line->name, taken[0].constData());
    EXPECT_STREQ(single->name, taken[1].constData());
    EXPECT_STREQ(area->name, taken[2].constData());
    EXPECT_STREQ(part->name, taken[3].constData());
}

// Between two running components: the system clipboard of an X display (the offscreen
// platform's clipboard stays inside its process). The test runs this binary twice under one
// Xvfb display, each process in one of the two roles below; without xvfb-run it is skipped.
namespace {

QString flagDir()
{
    return QString::fromLocal8Bit(qgetenv("KOLPS_CLIPBOARD_DIR"));
}

bool waitForFlag(const QString &name)
{
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(flagDir() + QLatin1Char('/') + name)) {
        if (t.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

void raiseFlag(const QString &name, const QByteArray &content = QByteArray())
{
    QFile f(flagDir() + QLatin1Char('/') + name);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

} // namespace

TEST_F(PasteTest, ClipboardRoleCopy)
{
    if (flagDir().isEmpty() || qgetenv("KOLPS_CLIPBOARD_ROLE") != "copy")
        GTEST_SKIP() << "the first process of SecondProcessPastesWhatTheFirstCopied";
    writePasteProject(false);
    auto w = open();
    sceneItemOf(w->pointSupportGroup->child(1))->setSelected(true);
    w->editCopy();
    raiseFlag(QStringLiteral("copied"));
    // The clipboard is served from here until the other process has pasted.
    EXPECT_TRUE(waitForFlag(QStringLiteral("pasted")));
}

TEST_F(PasteTest, ClipboardRolePaste)
{
    if (flagDir().isEmpty() || qgetenv("KOLPS_CLIPBOARD_ROLE") != "paste")
        GTEST_SKIP() << "the second process of SecondProcessPastesWhatTheFirstCopied";
    ASSERT_TRUE(waitForFlag(QStringLiteral("copied")));
    writeProject([] {
        meba95_data.wall.width = 4000.0;
        meba95_data.wall.height = 2800.0;
    });
    auto w = open();
    w->editPaste();
    const QByteArray result = QByteArray::number(meba95_data.pointSupports.size()) + ' ' +
                              (meba95_data.pointSupports.isEmpty()
                                   ? QByteArray("-")
                                   : QByteArray::number(meba95_data.pointSupports[0]->x));
    raiseFlag(QStringLiteral("pasted"), result);
}

TEST(ClipboardBetweenProcesses, SecondProcessPastesWhatTheFirstCopied)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    QTemporaryDir flags;
    ASSERT_TRUE(flags.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("KOLPS_CLIPBOARD_DIR"), flags.path());
    // The two processes run their one test each whatever shard of the binary this test runs in.
    for (const char *name : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE"})
        env.remove(QLatin1String(name));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString script = QStringLiteral(
        "KOLPS_CLIPBOARD_ROLE=copy \"$0\" --gtest_filter=PasteTest.ClipboardRoleCopy & "
        "KOLPS_CLIPBOARD_ROLE=paste \"$0\" --gtest_filter=PasteTest.ClipboardRolePaste; wait");
    p.start(xvfb, {QStringLiteral("-a"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                   QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(p.waitForFinished(150000));
    QFile result(flags.path() + QStringLiteral("/pasted"));
    ASSERT_TRUE(result.open(QIODevice::ReadOnly)) << p.readAll().constData();
    // The second process made the copied support, moved by the first paste's offset of 50.
    EXPECT_EQ(result.readAll(), QByteArray("1 850")) << p.readAll().constData();
}
