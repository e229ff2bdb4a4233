// Pixel probes of the drawing calls in the screen image: rectangles with inclusive corners, lines
// with both end points, polygon fill, exclusive-or drawing, the view port, masks, saved
// rectangles, colours, line styles, fill patterns and pictures.
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/tempdir.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class PxDraw : public ::testing::Test
{
protected:
    void SetUp() override { pxResetState(); }
    static QRgb at(int x, int y) { return pxScreenImage().pixel(x, y) & 0x00FFFFFFu; }
    static constexpr QRgb kWhite = 0xFFFFFF;
};

TEST_F(PxDraw, ScreenIsFixedUnderOffscreen)
{
    EXPECT_EQ(NPIXEL_X, 1280);
    EXPECT_EQ(NPIXEL_Y, 1024);
    EXPECT_EQ(pxScreenImage().size(), QSize(1280, 1024));
}

TEST_F(PxDraw, RectFillsInclusiveCorners)
{
    pxFgc(RED_CI);
    pxRect(20, 15, 10, 10); // corners in any order
    EXPECT_EQ(at(10, 10), 0xFF0000u);
    EXPECT_EQ(at(20, 15), 0xFF0000u);
    EXPECT_EQ(at(10, 15), 0xFF0000u);
    EXPECT_EQ(at(9, 10), kWhite);
    EXPECT_EQ(at(21, 15), kWhite);
    EXPECT_EQ(at(20, 16), kWhite);
    EXPECT_EQ(at(15, 9), kWhite);
}

TEST_F(PxDraw, OutlineRectangle)
{
    pxFgc(BLACK_CI);
    pxFRct(30, 30, 40, 36);
    EXPECT_EQ(at(30, 30), 0u);
    EXPECT_EQ(at(40, 36), 0u);
    EXPECT_EQ(at(40, 30), 0u);
    EXPECT_EQ(at(30, 36), 0u);
    EXPECT_EQ(at(35, 33), kWhite);
}

TEST_F(PxDraw, LineSetsBothEndPoints)
{
    pxFgc(BLACK_CI);
    pxLine(30, 40, 71, 55);
    EXPECT_EQ(at(30, 40), 0u);
    EXPECT_EQ(at(71, 55), 0u);
    pxLine(100, 50, 100, 50); // a single point
    EXPECT_EQ(at(100, 50), 0u);
    // A horizontal line has exactly its length in pixels.
    pxLine(200, 300, 209, 300);
    int n = 0;
    for (int x = 195; x < 215; ++x)
        n += at(x, 300) == 0u;
    EXPECT_EQ(n, 10);
}

TEST_F(PxDraw, TriangleFillCoversItsInsideOnly)
{
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    const int xs[3] = {100, 160, 100};
    const int ys[3] = {100, 100, 160};
    pxFill(3, xs, ys);
    EXPECT_EQ(at(110, 110), 0x0000FFu);
    EXPECT_EQ(at(120, 120), 0x0000FFu);
    EXPECT_EQ(at(101, 155), 0x0000FFu);
    EXPECT_EQ(at(150, 150), kWhite); // beyond the slanted edge
    EXPECT_EQ(at(140, 140), kWhite);
    EXPECT_EQ(at(99, 120), kWhite);
    EXPECT_EQ(at(120, 99), kWhite);
    EXPECT_EQ(at(161, 100), kWhite);
    // Every pixel counted as filled lies inside or on the triangle x >= 100, y >= 100,
    // x + y <= 260.
    for (int y = 95; y < 165; ++y)
        for (int x = 95; x < 165; ++x)
            if (at(x, y) == 0x0000FFu) {
                ASSERT_GE(x, 100);
                ASSERT_GE(y, 100);
                ASSERT_LE(x + y, 260);
            }
}

TEST_F(PxDraw, ExclusiveOrTwiceRestores)
{
    pxFgc(Nearest_RGB_Color(10, 200, 30));
    pxRect(50, 50, 120, 90);
    pxFgc(4);
    pxLine(40, 40, 130, 100);
    const QImage before = pxScreenImage().copy(0, 0, 200, 200);
    EXPECT_EQ(pxSBop(3), 0);
    pxFgc(100);
    for (int pass = 0; pass < 2; ++pass) {
        pxLine(45, 60, 150, 70);
        pxRect(60, 55, 90, 120);
        const int xs[4] = {20, 180, 150, 30};
        const int ys[4] = {20, 40, 170, 150};
        pxFill(4, xs, ys);
        const unsigned char mask[4] = {0xF0, 0x0F, 0xAA, 0x55};
        pxMask(70, 70, 85, 71, mask, 2);
        if (pass == 0) {
            EXPECT_NE(pxScreenImage().copy(0, 0, 200, 200), before);
        }
    }
    EXPECT_EQ(pxSBop(0), 3);
    EXPECT_EQ(pxScreenImage().copy(0, 0, 200, 200), before);
}

TEST_F(PxDraw, ViewPortStopsDrawingOutside)
{
    pxView(200, 200, 210, 210);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 200);
    EXPECT_EQ(y2, 210);
    pxFgc(BLACK_CI);
    pxRect(190, 190, 220, 220);
    pxLine(150, 205, 260, 205);
    EXPECT_EQ(at(200, 200), 0u);
    EXPECT_EQ(at(210, 210), 0u);
    EXPECT_EQ(at(199, 205), kWhite);
    EXPECT_EQ(at(211, 205), kWhite);
    EXPECT_EQ(at(205, 211), kWhite);
    pxBgc(RED_CI);
    pxCls();
    EXPECT_EQ(at(205, 205), 0xFF0000u);
    EXPECT_EQ(at(212, 205), kWhite);
    pxResetView();
    pxRect(0, 0, 1, 1);
    EXPECT_EQ(at(0, 0), 0u);
}

TEST_F(PxDraw, DrawingOutsideTheScreenIsClipped)
{
    pxFgc(BLACK_CI);
    pxRect(-10, -10, 5, 5);
    pxLine(-100, -100, NPIXEL_X + 100, NPIXEL_Y + 100);
    const int xs[3] = {-500, 3000, -500};
    const int ys[3] = {-500, -500, 3000};
    pxFill(3, xs, ys);
    pxTkLn(-20, 500, NPIXEL_X + 20, 500, 7);
    pxDot(-1, 3);
    EXPECT_EQ(at(0, 0), 0u);
    EXPECT_EQ(at(5, 5), 0u);
    EXPECT_EQ(at(NPIXEL_X - 1, NPIXEL_Y - 1), 0u);
}

TEST_F(PxDraw, ThickLineHasItsWidth)
{
    pxFgc(BLACK_CI);
    pxTkLn(300, 400, 360, 400, 5);
    int n = 0;
    for (int y = 390; y < 410; ++y)
        n += at(330, y) == 0u;
    EXPECT_GE(n, 5);
    EXPECT_LE(n, 6);
    EXPECT_EQ(at(330, 400), 0u);
}

TEST_F(PxDraw, MaskSetsExactlyItsBits)
{
    // The done mark of the analysis program's progress window: 10 rows of 2 bytes.
    const unsigned char mark[20] = {0x00, 0x20, 0x00, 0x60, 0x00, 0xE0, 0x01, 0xC0, 0x83, 0x80,
                                    0xC7, 0x00, 0xEE, 0x00, 0x7C, 0x00, 0x38, 0x00, 0x10, 0x00};
    const QRgb green = 0x007800;
    pxFgc(Nearest_RGB_Color(0, 120, 0));
    pxMask(102, 22, 117, 31, mark, 2);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 16; ++col) {
            const int word = (mark[2 * row] << 8) | mark[2 * row + 1];
            const bool set = (word >> (15 - col)) & 1;
            EXPECT_EQ(at(102 + col, 22 + row), set ? green : kWhite) << row << "," << col;
        }
    // Nothing outside the box.
    for (int x = 100; x <= 120; ++x) {
        EXPECT_EQ(at(x, 21), kWhite);
        EXPECT_EQ(at(x, 32), kWhite);
    }
    // The same mark as 16-bit words, in a box of 11 columns as the program draws it.
    pxFgc(WHITE_CI);
    pxRect(100, 20, 120, 33);
    pxFgc(Nearest_RGB_Color(0, 120, 0));
    const unsigned short words[10] = {0x0020, 0x0060, 0x00E0, 0x01C0, 0x8380,
                                      0xC700, 0xEE00, 0x7C00, 0x3800, 0x1000};
    pxMaskWords(102, 22, 112, 31, words);
    EXPECT_EQ(at(112, 22), green); // bit 5 of the first row: column 10
    EXPECT_EQ(at(102, 26), green);
    EXPECT_EQ(at(105, 31), green);
    EXPECT_EQ(at(103, 22), kWhite);
}

TEST_F(PxDraw, SavedRectangleIsRestored)
{
    pxFgc(Nearest_RGB_Color(20, 40, 60));
    pxRect(400, 400, 460, 440);
    const QImage before = pxScreenImage().copy(390, 390, 80, 60);
    ASSERT_EQ(Save_Screen_Rectangle(395, 395, 465, 445), 1);
    pxFgc(RED_CI);
    pxRect(380, 380, 480, 480);
    EXPECT_NE(pxScreenImage().copy(390, 390, 80, 60), before);
    ASSERT_EQ(Restore_Screen_Rectangle(), 1);
    EXPECT_EQ(pxScreenImage().copy(395, 395, 71, 51), before.copy(5, 5, 71, 51));
    EXPECT_EQ(Restore_Screen_Rectangle(), 0); // nothing saved any more

    // The same through a caller's buffer, partly off the screen.
    pxFgc(Nearest_RGB_Color(1, 2, 3));
    pxRect(0, 0, 30, 30);
    const QImage corner = pxScreenImage().copy(0, 0, 20, 20);
    std::vector<unsigned char> buf(size_t(pxQSvR(-5, -5, 19, 19)));
    pxSvRc(-5, -5, 19, 19, buf.data());
    pxFgc(RED_CI);
    pxRect(0, 0, 40, 40);
    pxStRc(-5, -5, 19, 19, buf.data());
    EXPECT_EQ(pxScreenImage().copy(0, 0, 20, 20), corner);
}

TEST_F(PxDraw, ColoursAndFallbacks)
{
    const int c = Nearest_Color_Index(235, 245, 225);
    EXPECT_GE(c, 20);
    EXPECT_LE(c, 255);
    EXPECT_EQ(Nearest_Color_Index(235, 245, 225), c);
    EXPECT_EQ(Nearest_Color_Index(0, 0, 0), BLACK_CI);
    EXPECT_EQ(Nearest_Color_Index(255, 255, 255), WHITE_CI);
    int r, g, b;
    pxQCR(c, &r, &g, &b);
    EXPECT_EQ(r, 235);
    EXPECT_EQ(g, 245);
    EXPECT_EQ(b, 225);
    pxQCR(Nearest_RGB_Color(300, -4, 17), &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 17);
    pxQCR(GetKVTColor(-1), &r, &g, &b);
    EXPECT_EQ(r, 240);
    EXPECT_EQ(GetKVTColor(-99), GetKVTColor(-1));
    pxQCR(RED_CI, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    // Unknown colour codes fall back to the defaults.
    pxFgc(0x7777777);
    EXPECT_EQ(pxQFgc(), BLACK_CI);
    pxBgc(-1000);
    EXPECT_EQ(pxQBgc(), WHITE_CI);
    pxFgc(-5); // a system colour
    pxDot(3, 3);
    EXPECT_EQ(at(3, 3), 0xE1E1E1u);
}

TEST_F(PxDraw, LineStyleAndFillPattern)
{
    pxFgc(BLACK_CI);
    pxSULn(0xAAAAAAAAu);
    pxLine(10, 600, 19, 600);
    for (int x = 10; x <= 19; ++x)
        EXPECT_EQ(at(x, 600), (x - 10) % 2 == 0 ? 0u : kWhite) << x;
    pxSLn(0);
    pxLine(10, 601, 19, 601);
    for (int x = 10; x <= 19; ++x)
        EXPECT_EQ(at(x, 601), 0u);

    unsigned short rows[16];
    for (int i = 0; i < 16; ++i)
        rows[i] = (i % 2 == 0) ? 0x5555 : 0;
    pxSUFA(rows);
    pxRect(32, 640, 47, 655);
    EXPECT_EQ(at(33, 640), 0u);
    EXPECT_EQ(at(32, 640), kWhite);
    EXPECT_EQ(at(33, 641), kWhite);
    pxSFA(0);
    pxRect(32, 660, 47, 662);
    EXPECT_EQ(at(32, 660), 0u);
}

TEST_F(PxDraw, PicturesWithKeyColourScaledToTheBox)
{
    TempDir dir;
    QImage pic(4, 2, QImage::Format_RGB32);
    pic.fill(qRgb(192, 192, 192));
    pic.setPixel(0, 0, qRgb(255, 0, 0));
    pic.setPixel(3, 1, qRgb(0, 0, 255));
    ASSERT_TRUE(pic.save(QString::fromStdString(dir.file("Strip.bmp"))));
    const QByteArray path = QByteArray::fromStdString(dir.file("strip.BMP")); // case differs

    pxFgc(Nearest_RGB_Color(0, 255, 0));
    pxRect(700, 700, 720, 720);
    ASSERT_EQ(pxDrawTransparentDIB(path.constData(), 700, 700, 707, 703, 201, -1, 192, 192, 192),
              1);
    EXPECT_EQ(at(700, 700), 0xFF0000u); // 2 x 2 pixels per picture pixel
    EXPECT_EQ(at(701, 701), 0xFF0000u);
    EXPECT_EQ(at(702, 700), 0x00FF00u); // key colour: transparent
    EXPECT_EQ(at(707, 703), 0x0000FFu);

    // Unscaled part: source column 3, row 1 to one pixel.
    ASSERT_EQ(pxDrawPartialTransparentDIB(path.constData(), 3, 1, 3, 1, 710, 710, 710, 710, 201,
                                          -1, -1, -1, -1),
              1);
    EXPECT_EQ(at(710, 710), 0x0000FFu);
    ASSERT_EQ(pxDrawDIB(path.constData(), 712, 712, 715, 713), 1);
    EXPECT_EQ(at(713, 712), 0xC0C0C0u);

    // Pictures that cannot be loaded draw nothing.
    const QImage before = pxScreenImage();
    EXPECT_EQ(pxDrawDIB("no\\such\\picture.bmp", 0, 0, 100, 100), 0);
    EXPECT_EQ(pxDrawTransparentDIB(nullptr, 0, 0, 10, 10, 0, 0, 1, 2, 3), 0);
    EXPECT_EQ(pxScreenImage(), before);
}

TEST_F(PxDraw, PropSheetBox)
{
    Draw_Prop_Sheet_Box(500, 500, 540, 520);
    EXPECT_EQ(at(520, 510), 0xF0F0F0u);
    EXPECT_EQ(at(500, 500), 0xFFFFFFu);
    EXPECT_EQ(at(540, 520), 0x696969u);
}

} // namespace
