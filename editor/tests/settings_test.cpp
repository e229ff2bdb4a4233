// Display settings and toolbox settings: defaults and their QDataStream images, read back item
// by item with plain stream reads.
#include "editor/displaysettings.h"
#include "editor/toolboxdata.h"

#include <QBuffer>
#include <QDataStream>
#include <QModelIndex>

#include <gtest/gtest.h>

namespace {

QByteArray streamed(const DARSTELLUNG_DATA &d)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << d;
    return bytes;
}

// The stream of a display record, read with plain reads in the file's order.
struct DisplayItems {
    QVector<qint32> ints;  // all 70 integers in stream order
    QPen rasterPen, sparePen;
    QColor wandColor;
    double opacity = -1;
    bool atEnd = false;
};

DisplayItems readItems(const QByteArray &bytes)
{
    DisplayItems r;
    QDataStream in(bytes);
    auto ints = [&](int n) {
        for (int i = 0; i < n; ++i) {
            qint32 v;
            in >> v;
            r.ints.append(v);
        }
    };
    ints(8);
    in >> r.rasterPen >> r.sparePen >> r.wandColor >> r.opacity;
    ints(62);
    r.atEnd = in.atEnd() && in.status() == QDataStream::Ok;
    return r;
}

void expectSameFields(const DARSTELLUNG_DATA &a, const DARSTELLUNG_DATA &b)
{
    EXPECT_EQ(streamed(a), streamed(b));
    EXPECT_EQ(a.raster_pen, b.raster_pen);
    EXPECT_EQ(a.wand_color, b.wand_color);
    EXPECT_EQ(a.wand_opacity, b.wand_opacity);
    for (int k = 0; k < DK_COUNT; ++k) {
        EXPECT_EQ(a.symbol_size[k], b.symbol_size[k]) << k;
        EXPECT_EQ(a.font_size[k], b.font_size[k]) << k;
        EXPECT_EQ(a.show_name[k], b.show_name[k]) << k;
        EXPECT_EQ(a.show_xy[k], b.show_xy[k]) << k;
    }
}

} // namespace

TEST(DisplaySettings, DefaultStreamHoldsSeventyIntegersTwoPensAColourAndADouble)
{
    DARSTELLUNG_DATA d;
    d.maserung_on = 7;
    d.lineal_size = 41;
    d.lineal_on = 42;
    d.fadenkreuz_on = 43;
    const DisplayItems r = readItems(streamed(d));
    ASSERT_TRUE(r.atEnd);
    ASSERT_EQ(r.ints.size(), 70);
    EXPECT_EQ(r.ints[7], 7);  // the eighth integer
    EXPECT_EQ(r.ints[67], 41);
    EXPECT_EQ(r.ints[68], 42);
    EXPECT_EQ(r.ints[69], 43);
    EXPECT_EQ(r.rasterPen, QPen(QBrush(Qt::darkGray), 1, Qt::SolidLine));
    EXPECT_EQ(r.sparePen, QPen(QBrush(Qt::darkGreen), 3, Qt::SolidLine));
    EXPECT_EQ(r.wandColor, QColor(247, 206, 109));
    EXPECT_EQ(r.opacity, 1.0);
    // The first eight: raster_on, spare_flag, raster_type, dx, dy, cross length, alpha, grain.
    EXPECT_EQ(r.ints.mid(0, 7), (QVector<qint32>{1, 1, 0, 100, 100, 15, 0}));
}

TEST(DisplaySettings, KindListsFollowTheStreamOrderAndKindEightComesLast)
{
    DARSTELLUNG_DATA d;
    for (int k = 0; k < DK_COUNT; ++k) {
        d.symbol_size[k] = 100 + k;
        d.font_size[k] = 200 + k;
        d.show_name[k] = 300 + k;
        d.show_xy[k] = 400 + k;
    }
    const DisplayItems r = readItems(streamed(d));
    const QVector<qint32> order{0, 1, 2, 3, 4, 5, 6, 9, 10, 7, 11};
    for (int list = 0; list < 4; ++list)
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(r.ints[8 + list * 11 + i], 100 * (list + 1) + order[i]) << list << " " << i;
    // Item 19: kind 8 of the four lists.
    EXPECT_EQ(r.ints.mid(63, 4), (QVector<qint32>{108, 208, 308, 408}));

    DARSTELLUNG_DATA changed = d;
    changed.symbol_size[DK_VERFPKT] = 77;
    const DisplayItems c = readItems(streamed(changed));
    for (int i = 0; i < 70; ++i)
        EXPECT_EQ(c.ints[i], i == 63 ? 77 : r.ints[i]) << i;
}

TEST(DisplaySettings, RoundTripRestoresEverythingButTheOrigin)
{
    DARSTELLUNG_DATA d;
    d.raster_type = 1;
    d.raster_dx = 250;
    d.raster_pen = QPen(QBrush(Qt::blue), 4, Qt::DashLine);
    d.wand_color = QColor(10, 20, 30, 40);
    d.wand_opacity = 128 / 255.0;
    d.symbol_size[DK_VERFPKT] = 9;
    d.show_xy[DK_FUGE] = 1;
    d.kos_linesupport_size = 12;
    d.fadenkreuz_on = 0;
    d.kos_x0 = 500;
    d.kos_y0 = -300;
    DARSTELLUNG_DATA back;
    back.kos_x0 = 1;
    back.kos_y0 = 2;
    QByteArray bytes = streamed(d);
    QDataStream in(bytes);
    in >> back;
    expectSameFields(d, back);
    EXPECT_EQ(back.kos_x0, 1);
    EXPECT_EQ(back.kos_y0, 2);
}

TEST(DisplaySettings, ShortStreamLeavesTheLaterIntegersZero)
{
    // A stream that ends after item 18 (an older file): 63 integers.
    DARSTELLUNG_DATA d;
    d.kos_beam_size = 33;
    const QByteArray full = streamed(d);
    const int tail = 7 * 4;  // item 19 (four integers) and item 20 (three)
    DARSTELLUNG_DATA back;
    QDataStream in(full.left(full.size() - tail));
    in >> back;
    EXPECT_EQ(back.kos_beam_size, 33);
    EXPECT_EQ(back.symbol_size[DK_VERFPKT], 0);
    EXPECT_EQ(back.font_size[DK_VERFPKT], 0);
    EXPECT_EQ(back.show_name[DK_VERFPKT], 0);
    EXPECT_EQ(back.show_xy[DK_VERFPKT], 0);
    EXPECT_EQ(back.lineal_size, 0);
    EXPECT_EQ(back.lineal_on, 0);
    EXPECT_EQ(back.fadenkreuz_on, 0);
    EXPECT_EQ(back.symbol_size[DK_FUGE], 50);

    // An empty stream: no crash, integers 0, the origin kept.
    DARSTELLUNG_DATA empty;
    empty.kos_x0 = 5;
    QDataStream none(QByteArray{});
    none >> empty;
    EXPECT_EQ(empty.raster_dx, 0);
    EXPECT_EQ(empty.kos_x0, 5);
}

TEST(ToolBoxSettings, DefaultRecordStreamsAsSeventyThreeBytes)
{
    ToolBoxDATA d;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << d;
    const QByteArray expected = QByteArray::fromHex(
        "00000001" "00000001" "00000000" "00000001"
        "0000000000000000" "0000000000000000" "0000000000000000" "0000000000000000"
        "4056800000000000" "0000000000000000" "0000000000000000" "00");
    EXPECT_EQ(bytes.size(), 73);
    EXPECT_EQ(bytes.toHex(), expected.toHex());
}

TEST(ToolBoxSettings, ReaderRestoresStreamedFieldsAndKeepsIndexAndAlignMode)
{
    ToolBoxDATA d;
    d.rotate = 0;
    d.move = 5;
    d.reserved3 = 6;
    d.reserved4 = 7;
    d.xm = 1.5;
    d.ym = 2.5;
    d.angle = 30;
    d.dx = 11;
    d.dy = 12;
    d.alignX = -40;
    d.alignY = 41;
    d.align = true;
    d.alignMode = ALIGN_YU;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << d;
    // dx and dy come before angle.
    QDataStream probe(bytes);
    qint32 i;
    double v[5];
    probe >> i >> i >> i >> i >> v[0] >> v[1] >> v[2] >> v[3] >> v[4];
    EXPECT_EQ(v[2], 11);
    EXPECT_EQ(v[3], 12);
    EXPECT_EQ(v[4], 30);

    QModelIndex idx;
    ToolBoxDATA back;
    back.index = &idx;
    back.alignMode = ALIGN_XR;
    QDataStream in(bytes);
    in >> back;
    EXPECT_EQ(back.rotate, 0);
    EXPECT_EQ(back.move, 5);
    EXPECT_EQ(back.reserved3, 6);
    EXPECT_EQ(back.reserved4, 7);
    EXPECT_EQ(back.xm, 1.5);
    EXPECT_EQ(back.ym, 2.5);
    EXPECT_EQ(back.angle, 30);
    EXPECT_EQ(back.dx, 11);
    EXPECT_EQ(back.dy, 12);
    EXPECT_EQ(back.alignX, -40);
    EXPECT_EQ(back.alignY, 41);
    EXPECT_TRUE(back.align);
    EXPECT_EQ(back.index, &idx);
    EXPECT_EQ(back.alignMode, ALIGN_XR);
    EXPECT_EQ(back.parent(), nullptr);
}
