// Scalable graphic text: extents from the font's advances, placement by the alignment code, and
// the direction.
#include "platform/orvowin/px/pxgraf.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PxGraphicText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pxResetState();
        Init_RFont();
        pxFgc(BLACK_CI);
    }
    void TearDown() override { pxResetState(); }
    // Bounding box of the dark pixels in the region.
    static QRect inkBox(const QRect &region)
    {
        QRect box;
        const QImage &img = pxScreenImage();
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};

TEST_F(PxGraphicText, ExtentFollowsHeightExpansionAndSpacing)
{
    QFont f = pxFontOf(0x1000);
    f.setPixelSize(12);
    const QFontMetricsF fm(f);
    double sum = 0;
    for (QChar c : QStringLiteral("2.00"))
        sum += fm.horizontalAdvance(c);
    double w = 0, h = 0;
    pxQGTX("2.00", -1, &w, &h);
    EXPECT_NEAR(w, sum, 1e-9);
    EXPECT_DOUBLE_EQ(h, 12);
    pxExpF(0.7);
    pxSpac(0.1);
    pxQGTX("2.00", 4, &w, nullptr);
    EXPECT_NEAR(w, 0.7 * sum + 0.1 * 12 * 3, 1e-9);
    pxChH(8.4);
    pxQGTX("2.00", 4, nullptr, &h);
    EXPECT_DOUBLE_EQ(h, 8.4);
    pxResetState();  // back to height 12, no stretch, no spacing
    pxQGTX("2.00", -1, &w, &h);
    EXPECT_NEAR(w, sum, 1e-9);
    EXPECT_DOUBLE_EQ(h, 12);
}

TEST_F(PxGraphicText, CentredTextAndItsDirection)
{
    pxChH(20);
    pxGBTt(300, 300, "MMMM", -1, 210);  // centred both ways, ordinary direction
    const QRect a = inkBox(QRect(200, 200, 200, 200));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_GT(a.width(), 2 * a.height());
    EXPECT_NEAR(a.center().x(), 300, 2);
    EXPECT_NEAR(a.center().y(), 300, 3);

    pxOrnt(M_PI / 2);  // reads upwards
    pxGBTt(600, 300, "MMMM", -1, 210);
    const QRect b = inkBox(QRect(500, 200, 200, 200));
    ASSERT_FALSE(b.isEmpty());
    EXPECT_GT(b.height(), 2 * b.width());
    EXPECT_NEAR(b.center().y(), 300, 2);
    EXPECT_NEAR(b.center().x(), 600, 3);

    // code 201: the base line starts at the point
    pxOrnt(M_PI);
    pxGBTt(300, 600, "MMMM", -1, 201);
    const QRect c = inkBox(QRect(200, 500, 300, 200));
    EXPECT_NEAR(c.left(), 301, 2);
    EXPECT_NEAR(c.bottom(), 599, 1);
}

TEST_F(PxGraphicText, ExclusiveOrTwiceRestores)
{
    const QImage before = pxScreenImage().copy(250, 250, 100, 100);
    pxFgc(RED_CI);  // exclusive-or with black would change nothing
    pxSBop(3);
    pxGBTt(300, 300, "Text", -1, 210);
    EXPECT_NE(pxScreenImage().copy(250, 250, 100, 100), before);
    pxGBTt(300, 300, "Text", -1, 210);
    EXPECT_EQ(pxScreenImage().copy(250, 250, 100, 100), before);
    pxSBop(0);
}

} // namespace
