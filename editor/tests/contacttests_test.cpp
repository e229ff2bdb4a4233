// Contact of segments with the rectangle x 0, y 0, w 100, h 100 and with openings.
#include "editor/contacttests.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    QPointF p1, p2;
    int code;
    QList<QPointF> points;
};

TEST(ContactTests, RectSegmentContact)
{
    const Case cases[] = {
        {{-100, 50}, {50, 50}, 3, {{0, 50}}},           // enters through the left edge
        {{0, 50}, {100, 50}, 5, {{0, 50}, {100, 50}}},  // left edge to right edge
        {{100, 50}, {0, 50}, 5, {{0, 50}, {100, 50}}},  // right to left: the same corner
        {{20, 30}, {60, 30}, 3, {{0, 30}}},             // inside: p1 is 20 from the left edge
        {{70, 30}, {90, 60}, 1, {{100, 60}}},           // inside: p2 is 10 from the right edge
        {{-100, -50}, {200, -50}, -1, {}},              // wholly outside
        // Top edge to bottom edge: mean distances to left and right edges equal, a3 = b3 -> 7.
        {{50, -50}, {50, 150}, 7, {{50, 100}, {50, 0}}},
        // Nearer the left edge: a3 = 103.08 (from (25, 100)), b3 = 101.12 (from (15, 0)) -> 7.
        {{10, -50}, {30, 150}, 7, {{25, 100}, {15, 0}}},
    };
    for (const Case &c : cases) {
        QList<QPointF> points;
        EXPECT_EQ(rectSegmentContact(0, 0, 0, 0, 100, 100, c.p1, c.p2, points), c.code)
            << c.p1.x() << "," << c.p1.y() << " -> " << c.p2.x() << "," << c.p2.y();
        EXPECT_EQ(points, c.points);
    }
}

TEST(ContactTests, RectLineContactNeedsMoreThanOneFromTheEdge)
{
    QList<QPointF> points;
    // Ends inside: the one boundary point lies on its edge (distance 0).
    EXPECT_EQ(rectLineContact({-100, 50}, {50, 50}, 0, 0, 0, 0, 100, 100, points), -1);
    EXPECT_EQ(points, QList<QPointF>{QPointF(0, 50)});
    points.clear();
    EXPECT_EQ(rectLineContact({20, 30}, {60, 30}, 0, 0, 0, 0, 100, 100, points), 3);
}

TEST(ContactTests, SegmentOpeningContact)
{
    OpeningContactShape rect{true, true, {0, 0}, {100, 100}, {}};
    QPointF pos(50, 50);
    EXPECT_TRUE(segmentOpeningContact(rect, {0, 0}, {0, 0}, pos, {150, 50}));
    EXPECT_EQ(pos, QPointF(100, 50));

    // Enters through the left edge: the start goes back so that the end meets the edge.
    pos = QPointF(-100, 50);
    EXPECT_TRUE(segmentOpeningContact(rect, {0, 0}, {0, 0}, pos, {50, 50}));
    EXPECT_EQ(pos, QPointF(-150, 50));

    // A shift below 0.1 is no contact, but pos is already corrected.
    pos = QPointF(99.95, 50);
    EXPECT_FALSE(segmentOpeningContact(rect, {0, 0}, {0, 0}, pos, {200, 50}));
    EXPECT_EQ(pos, QPointF(100, 50));

    // A vertical segment dragged across the opening, nearer its left side, goes sideways onto
    // the left edge (x 0) and keeps its height; a steep one so that its line passes both left
    // corners: from (20, -50) with slope dx/dy = 0.1 it passes (0, 100) with the start at
    // x = 0 - 0.1 * 150 = -15 (through (0, 0) only, at -5, it would still cut the opening).
    pos = QPointF(30, -50);
    EXPECT_TRUE(segmentOpeningContact(rect, {0, 0}, {0, 0}, pos, {30, 150}));
    EXPECT_EQ(pos, QPointF(0, -50));
    pos = QPointF(70, -50);
    EXPECT_TRUE(segmentOpeningContact(rect, {0, 0}, {0, 0}, pos, {70, 150}));
    EXPECT_EQ(pos, QPointF(100, -50));
    pos = QPointF(20, -50);
    EXPECT_TRUE(segmentOpeningContact(rect, {0, 0}, {0, 0}, pos, {40, 150}));
    EXPECT_NEAR(pos.x(), -15.0, 1e-9);
    EXPECT_EQ(pos.y(), -50.0);

    // Without a record behind the opening nothing is tested.
    OpeningContactShape bare = rect;
    bare.hasRecord = false;
    pos = QPointF(50, 50);
    EXPECT_FALSE(segmentOpeningContact(bare, {0, 0}, {0, 0}, pos, {150, 50}));
    EXPECT_EQ(pos, QPointF(50, 50));

    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, 100, 100));
    const OpeningContactShape round{true, false, {1000, 0}, {100, 100}, circle};
    pos = QPointF(0, 50);
    EXPECT_FALSE(segmentOpeningContact(round, {0, 50}, {500, 50}, pos, {500, 50}));
    EXPECT_EQ(pos, QPointF(0, 50));
    // Moved into the circle: pos goes to the smaller coordinates of the old segment.
    pos = QPointF(900, 40);
    EXPECT_TRUE(segmentOpeningContact(round, {300, 60}, {200, 80}, pos, {1200, 40}));
    EXPECT_EQ(pos, QPointF(200, 60));
}

}  // namespace
