// Text of the pixel layer: extents against Qt's own advances, the font stack, and the glyphs the
// 8-bit codes draw, compared with Qt drawing the Unicode letter in the same font.
#include "platform/orvowin/px/pxgraf.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

class PxText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pxResetState();
        Init_RFont();
    }
};

// Dark pixels of an image region: the ink of black text on white.
QImage ink(const QImage &img)
{
    QImage out(img.size(), QImage::Format_Mono);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            out.setPixel(x, y, qGray(img.pixel(x, y)) < 160 ? 1 : 0);
    return out;
}

int inkCount(const QImage &m)
{
    int n = 0;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            n += m.pixelIndex(x, y);
    return n;
}

int inkDifference(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixelIndex(x, y) != b.pixelIndex(x, y);
    return n;
}

// The byte drawn by pxText at (20, 40) of a 60 x 60 region, as ink.
QImage pxInk(unsigned char byte, int fontCode)
{
    pxResetState();
    pxFgc(BLACK_CI);
    Set_RFont(fontCode);
    const char text[2] = {char(byte), 0};
    pxText(620, 440, text, 1);
    return ink(pxScreenImage().copy(600, 400, 60, 60));
}

// The Unicode character drawn by Qt in the font of the code, as ink.
QImage qtInk(QChar ch, int fontCode)
{
    QImage img(60, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(pxFontOf(fontCode));
    p.setPen(Qt::black);
    p.drawText(QPointF(20, 40), QString(ch));
    p.end();
    return ink(img);
}

void expectGlyph(unsigned char byte, char16_t unicode, int fontCode = 0x1000)
{
    EXPECT_EQ(pxGlyph(byte).unicode(), unicode) << std::hex << int(byte);
    const QImage a = pxInk(byte, fontCode), b = qtInk(QChar(unicode), fontCode);
    EXPECT_GT(inkCount(a), 3) << std::hex << int(byte);
    EXPECT_LE(inkDifference(a, b), 1) << std::hex << int(byte);
}

TEST_F(PxText, ExtentEqualsTheAdvanceInTheSelectedFont)
{
    const char *text = "Netzgener. \x84\x94\x81\xE1 \xBA";
    for (int code : {0x1000, 0x1002, 3, 6, 0x1006}) {
        Set_RFont(code);
        int ext[4];
        pxQTxX(text, -1, 0, 0, ext);
        const QFontMetrics fm(pxFontOf(code));
        EXPECT_EQ(ext[1] - ext[0], fm.horizontalAdvance(QString::fromUtf8("Netzgener. äöüß α")))
            << code;
        EXPECT_EQ(ext[2], -fm.ascent());
        EXPECT_EQ(ext[3], fm.descent());
        pxQTxX(text, 3, 100, 50, ext);
        EXPECT_EQ(ext[0], 100);
        EXPECT_EQ(ext[1] - ext[0], fm.horizontalAdvance(QStringLiteral("Net")));
    }
    // The fixed font: 8 pixels a character.
    Set_RFont(0);
    int ext[4];
    pxQTxX("abc", 3, 10, 10, ext);
    EXPECT_EQ(ext[1] - ext[0], 24);
    EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, 8);
    EXPECT_TRUE(pxFontIsGrid(0));
    EXPECT_FALSE(pxFontIsGrid(0x1000));
}

TEST_F(PxText, FontStackNests)
{
    EXPECT_EQ(Query_RFont(), 0x1000);
    Pop_RFont(3);
    EXPECT_EQ(Query_RFont(), 3);
    const int h3 = RFONT_HEIGHT;
    Pop_RFont(0x1009);
    EXPECT_EQ(Query_RFont(), 0x1009);
    EXPECT_GT(RFONT_HEIGHT, h3);
    Set_RFont(6); // replaces the current font, the stack stays
    EXPECT_EQ(Query_RFont(), 6);
    Push_RFont();
    EXPECT_EQ(Query_RFont(), 3);
    EXPECT_EQ(RFONT_HEIGHT, h3);
    Push_RFont();
    EXPECT_EQ(Query_RFont(), 0x1000);
    Push_RFont(); // nothing kept: stays
    EXPECT_EQ(Query_RFont(), 0x1000);
    // Emphasis bits are ignored; unknown codes give the normal sheet font.
    Set_RFont(0x11002);
    EXPECT_EQ(Query_RFont(), 0x1002);
    Set_RFont(0x10FF);
    EXPECT_EQ(Query_RFont(), 0x1000);
    Set_RFont(-7);
    EXPECT_EQ(Query_RFont(), 0x1000);
}

TEST_F(PxText, FontsAreDejaVu)
{
    EXPECT_EQ(pxFontOf(0x1000).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(pxFontOf(0).family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(pxFontOf(0x1000).pixelSize(), 12);
    EXPECT_EQ(pxFontOf(0x1002).pixelSize(), 10);
}

TEST_F(PxText, SharpSAndSuperscriptTwo)
{
    expectGlyph(0xE1, u'ß');
    expectGlyph(0xFD, u'²');
    expectGlyph(0xFA, u'³');
    expectGlyph(0x84, u'ä');
    expectGlyph(0x89, u'‰');
    expectGlyph(0x8C, u'⌀');
    expectGlyph(0xE1, u'ß', 3);
    // ß is not B.
    EXPECT_GT(inkDifference(pxInk(0xE1, 0x1000), qtInk(QChar(u'B'), 0x1000)), 5);
}

TEST_F(PxText, GreekRowsDrawGreekLetters)
{
    const char16_t capitals[] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Ζ', u'Ι', u'Θ', u'Κ'};
    for (int i = 0; i < 11; ++i)
        expectGlyph(static_cast<unsigned char>(0xA0 + i), capitals[i]);
    expectGlyph(0xB2, u'Σ');
    expectGlyph(0xB6, u'Ω');
    const char16_t small[] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι'};
    for (int i = 0; i < 9; ++i)
        expectGlyph(static_cast<unsigned char>(0xBA + i), small[i]);
    expectGlyph(0xCB, u'ρ');
    expectGlyph(0xCC, u'σ');
    expectGlyph(0xD5, u'κ');
    expectGlyph(0xD6, u'τ');
    expectGlyph(0xD3, u'ζ');
    expectGlyph(0xC6, u'μ');
    // The Greek capital Delta differs from the Latin D of the same font.
    EXPECT_GT(inkDifference(pxInk(0xA3, 0x1000), pxInk('D', 0x1000)), 5);
}

TEST_F(PxText, GlyphTableAndCodes)
{
    EXPECT_EQ(pxGlyphText("A\x81\xE1\n", -1), QString::fromUtf8("Aüß"));
    EXPECT_EQ(pxGlyphCode(QChar(u'ä')), 0x84);
    EXPECT_EQ(pxGlyphCode(QChar(u'Θ')), 0xA9);
    EXPECT_EQ(pxGlyphCode(QChar(u'²')), 0xFD);
    EXPECT_EQ(pxGlyphCode(QChar(0x4E00)), -1);
    // The print font: alpha, the comparison signs and psi of the print-list writers.
    EXPECT_EQ(pxPrintGlyph(0xE0), QChar(0x03B1));
    EXPECT_EQ(pxPrintGlyph(0xF2), QChar(0x2265));
    EXPECT_EQ(pxPrintGlyph(0xB8), QChar(0x03C8));
    EXPECT_EQ(pxPrintGlyph(0x81), QChar(0x00FC));
}

TEST_F(PxText, TextSitsOnItsBaseLine)
{
    pxFgc(BLACK_CI);
    Set_RFont(0x1000);
    pxText(100, 100, "HHHH", -1);
    // Capitals end on the base line: ink in row 99, none in rows 101 and below.
    const QImage m = ink(pxScreenImage().copy(90, 80, 60, 30));
    int above = 0, below = 0;
    for (int x = 0; x < 60; ++x) {
        above += m.pixelIndex(x, 19);
        for (int y = 21; y < 30; ++y)
            below += m.pixelIndex(x, y);
    }
    EXPECT_GT(above, 4);
    EXPECT_EQ(below, 0);
}

TEST_F(PxText, BoxTextIsCentred)
{
    pxFgc(BLACK_CI);
    Set_RFont(0x1002);
    pxBTxt(300, 300, 300, 300, "MMMMMM", -1, 210);
    const QImage m = ink(pxScreenImage().copy(250, 280, 100, 40));
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.pixelIndex(x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0);
    EXPECT_NEAR((minX + maxX) / 2.0 + 250, 300, 2.0);
    EXPECT_NEAR((minY + maxY) / 2.0 + 280, 300, 3.0);

    // Right-aligned at the bottom of a box: the ink ends at x2 and sits on y2.
    pxResetState();
    pxFgc(BLACK_CI);
    Set_RFont(0x1000);
    pxBTxt(400, 400, 500, 420, "HH", -1, 204);
    const QImage r = ink(pxScreenImage().copy(400, 380, 120, 60));
    int right = -1, bottom = -1;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (r.pixelIndex(x, y)) {
                right = std::max(right, x + 400);
                bottom = std::max(bottom, y + 380);
            }
    EXPECT_NEAR(right, 500, 2);
    EXPECT_EQ(bottom, 419);

    // Turned by 90 degrees: the text runs upwards, taller than wide.
    pxResetState();
    pxFgc(BLACK_CI);
    Set_RFont(0x1000);
    pxBTxt(600, 600, 600, 600, "HHHHHH", -1, 466);
    const QImage t = ink(pxScreenImage().copy(550, 550, 100, 100));
    int x0 = 1000, x1 = -1, y0 = 1000, y1 = -1;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.pixelIndex(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    EXPECT_GT(y1 - y0, 2 * (x1 - x0));
    EXPECT_NEAR((y0 + y1) / 2.0 + 550, 600, 2.0);
}

TEST_F(PxText, ExclusiveOrTextTwiceRestores)
{
    pxFgc(Nearest_RGB_Color(30, 60, 90));
    pxRect(0, 0, 200, 100);
    const QImage before = pxScreenImage().copy(0, 0, 200, 100);
    pxSBop(3);
    pxFgc(WHITE_CI);
    pxText(10, 50, "Bandbreite: 17 Knoten", -1);
    EXPECT_NE(pxScreenImage().copy(0, 0, 200, 100), before);
    pxText(10, 50, "Bandbreite: 17 Knoten", -1);
    pxSBop(0);
    EXPECT_EQ(pxScreenImage().copy(0, 0, 200, 100), before);
}

TEST_F(PxText, TextIsClippedToTheViewPort)
{
    pxFgc(BLACK_CI);
    pxView(100, 0, 200, 200);
    pxText(90, 50, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", -1);
    const QImage m = ink(pxScreenImage().copy(0, 0, 400, 100));
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(m.pixelIndex(x, y), 0);
        for (int x = 201; x < 400; ++x)
            ASSERT_EQ(m.pixelIndex(x, y), 0);
    }
    int inside = 0;
    for (int x = 100; x <= 200; ++x)
        for (int y = 30; y < 60; ++y)
            inside += m.pixelIndex(x, y);
    EXPECT_GT(inside, 50);
}

} // namespace
