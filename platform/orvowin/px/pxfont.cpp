// Fonts of the pixel layer: the glyph table of the maker's 8-bit fonts, the font codes mapped to
// DejaVu fonts of given pixel sizes, the font stack, and text drawn into the screen image.
//
// Text is rendered by QPainter into a small coverage mask and then written pixel by pixel, so that
// the view port and the drawing operations act on text as on every other call: in copy mode the
// coverage blends the foreground colour over the screen (smooth edges), in the other modes a pixel
// counts as set from half coverage on.
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxprivate.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

int RFONT_HEIGHT = 14;
int RFONT_WIDTH = 6;
int RFONT_SPACE = 1;

namespace {

// The glyphs of the maker's sheet and print fonts, one per 8-bit code. Controls show the classic
// symbols of the PC character set, except tab (a blank), line feed and carriage return (nothing),
// 0x06 (the check mark the check lists use as status sign) and 0x0F (the currency sign, as the
// program's texts read it). From 0x80: code page 850 letters and signs, with the Greek letters
// in the order of the Symbol font from 0xA0 and mathematical signs in place of box drawing, at
// the codes the program's texts use for them (² 0xFD, ³ 0xFA, ‰ 0x89, ⇒ 0x88, ⌀ 0x8C, α 0xBA, β 0xBB, γ 0xC0, η 0xC1,
// ε 0xBE, κ 0xD5, ρ 0xCB, σ 0xCC, τ 0xD6, ζ 0xD3, Σ 0xB2, ...).
constexpr char16_t kGlyphs[256] = {
    // 0x00
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2713, 0x2022,
    0x25D8, 0x0020, 0x0000, 0x2642, 0x2640, 0x0000, 0x266B, 0x00A4,
    // 0x10
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    // 0x20 .. 0x7F: ASCII, 0x7F the house sign
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    // 0x80: Ç ü é â ä à å ç  ê ë è ï î ì Ä Å; 0x86 ∥, 0x87 ⊥ instead of å, ç
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x2225, 0x22A5,
    // 0x88 ⇒, 0x89 ‰, 0x8C ⌀
    0x21D2, 0x2030, 0x00E8, 0x00EF, 0x2300, 0x00EC, 0x00C4, 0x00C5,
    // 0x90: É æ Æ ô ö ò û ù  ÿ Ö Ü ø £ Ø × ƒ
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    // 0xA0: Α Β Χ Δ Ε Φ Γ Ζ  Ι Θ Κ ½ ¼ Ν Ο Π
    0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0396,
    0x0399, 0x0398, 0x039A, 0x00BD, 0x00BC, 0x039D, 0x039F, 0x03A0,
    // 0xB0: Θ Ρ Σ Τ ¦ Ζ Ω Ξ  Ψ Ζ α β χ δ ε φ
    0x0398, 0x03A1, 0x03A3, 0x03A4, 0x00A6, 0x0396, 0x03A9, 0x039E,
    0x03A8, 0x0396, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6,
    // 0xC0: γ η ι + - λ μ ν  ο π θ ρ σ - + ¤
    0x03B3, 0x03B7, 0x03B9, 0x002B, 0x002D, 0x03BB, 0x03BC, 0x03BD,
    0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x002D, 0x002B, 0x00A4,
    // 0xD0: ω ξ ψ ζ υ κ τ Λ  Μ Υ φ _ _ ¦ Ì •
    0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x03C5, 0x03BA, 0x03C4, 0x039B,
    0x039C, 0x03A5, 0x03C6, 0x005F, 0x005F, 0x00A6, 0x00CC, 0x2022,
    // 0xE0: Ó ß Ô Ò õ Õ µ þ  Þ Ú Û Ù ý Ý ¯ ´
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    // 0xF0: soft hyphen ± ≤ ≰ ¶ § ÷ ≅  ° ⁴ ³ ¹ ³ ² _ blank
    0x00AD, 0x00B1, 0x2264, 0x2270, 0x00B6, 0x00A7, 0x00F7, 0x2245,
    0x00B0, 0x2074, 0x00B3, 0x00B9, 0x00B3, 0x00B2, 0x005F, 0x0020,
};

// The fonts of the graphics window (codes 1..9) and of the sheet (0x1000 + 0..9): pixel sizes.
constexpr int kWindowSizes[10] = {13, 10, 11, 12, 13, 14, 10, 16, 18, 20};
constexpr int kSheetSizes[10] = {12, 13, 10, 12, 14, 16, 11, 18, 20, 24};
constexpr int kDefaultFont = 0x1000;
constexpr int kGridAdvance = 8;

struct FontInfo {
    QFont font;
    bool grid = false;
    bool real = false; // a Qt font exists (a GUI application is running)
    int ascent = 10;
    int descent = 3;
    int height = 14;
    int average = 7;
};

int g_font = kDefaultFont;
std::vector<int> g_stack;

bool haveGui() { return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr; }

// The code as the font table reads it: emphasis bits off, unknown numbers to the default.
int normalCode(int code)
{
    const int n = code & 0xFF;
    if (code < 0 || n > 9)
        return kDefaultFont;
    return (code & 0x1000) | n;
}

QString familyOf(bool mono)
{
    static QString sans, fixed;
    if (sans.isEmpty()) {
        const QStringList families = QFontDatabase().families();
        sans = families.contains(QStringLiteral("DejaVu Sans"))
                   ? QStringLiteral("DejaVu Sans")
                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        fixed = families.contains(QStringLiteral("DejaVu Sans Mono"))
                    ? QStringLiteral("DejaVu Sans Mono")
                    : QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }
    return mono ? fixed : sans;
}

const FontInfo &fontInfo(int code)
{
    static QHash<int, FontInfo> cache;
    code = normalCode(code);
    auto it = cache.find(code);
    if (it != cache.end())
        return it.value();
    FontInfo fi;
    const int n = code & 0xFF;
    fi.grid = code == 0;
    const int pixels = (code & 0x1000) ? kSheetSizes[n] : kWindowSizes[n];
    if (haveGui()) {
        QFont f(familyOf(fi.grid));
        f.setPixelSize(pixels);
        f.setStyleHint(fi.grid ? QFont::TypeWriter : QFont::SansSerif);
        f.setKerning(false);
        fi.font = f;
        fi.real = true;
        const QFontMetrics fm(f);
        fi.ascent = fm.ascent();
        fi.descent = fm.descent();
        fi.height = fm.height();
        fi.average = fm.averageCharWidth();
    } else {
        fi.ascent = pixels * 4 / 5;
        fi.descent = pixels / 5;
        fi.height = fi.ascent + fi.descent + 1;
        fi.average = pixels / 2 + 1;
    }
    if (fi.grid)
        fi.average = kGridAdvance;
    return cache.insert(code, fi).value();
}

void selectFont(int code)
{
    g_font = normalCode(code);
    const FontInfo &fi = fontInfo(g_font);
    RFONT_HEIGHT = fi.height;
    if (fi.grid) {
        RFONT_WIDTH = kGridAdvance - 1;
        RFONT_SPACE = 1;
    } else {
        RFONT_WIDTH = std::max(1, fi.average - 1);
        RFONT_SPACE = 1;
    }
}

int textLength(const char *text, int length)
{
    if (!text)
        return 0;
    const int n = int(std::strlen(text));
    return length < 0 ? n : std::min(length, n);
}

int advanceOf(const FontInfo &fi, const QString &s)
{
    if (fi.grid)
        return kGridAdvance * s.size();
    if (!fi.real)
        return fi.average * s.size();
    return QFontMetrics(fi.font).horizontalAdvance(s);
}

// Draws the glyphs with their base line starting at the anchor, turned by the angle (degrees,
// counter-clockwise on the screen).
void drawGlyphs(const QString &s, const QPoint &anchor, int degrees)
{
    const FontInfo &fi = fontInfo(g_font);
    if (s.isEmpty() || !fi.real)
        return;
    const int adv = advanceOf(fi, s);
    const QRectF box(-3, -fi.ascent - 3, adv + 6 + fi.height / 2, fi.ascent + fi.descent + 6);
    QTransform t;
    t.translate(anchor.x(), anchor.y());
    t.rotate(-degrees);
    px::drawTextMask(t, box, fi.font, [&](QPainter &p) {
        if (fi.grid) {
            for (int i = 0; i < s.size(); ++i)
                p.drawText(QPointF(kGridAdvance * i, 0), QString(s.at(i)));
        } else {
            p.drawText(QPointF(0, 0), s);
        }
    });
}

} // namespace

namespace px {
void resetFonts()
{
    g_stack.clear();
    selectFont(kDefaultFont);
    resetGraphicText();
}

void drawTextMask(const QTransform &t, const QRectF &box, const QFont &font,
                  const std::function<void(QPainter &)> &draw)
{
    const QRect area = t.mapRect(box).toAlignedRect().intersected(px::clip());
    if (area.isEmpty())
        return;
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(font);
        p.setPen(Qt::black);
        p.setTransform(t * QTransform::fromTranslate(-area.left(), -area.top()));
        draw(p);
    }
    blendMask(mask, area);
}

// The mask's alpha drawn in the foreground colour at the area (blended while copying, the bits of
// half coverage and more with another drawing operation).
void blendMask(const QImage &mask, const QRect &area)
{
    QImage &img = px::screen();
    const QRgb fg = px::foregroundRgb();
    const int op = px::drawOp();
    for (int y = 0; y < area.height(); ++y) {
        const QRgb *m = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        QRgb *d = reinterpret_cast<QRgb *>(img.scanLine(area.top() + y)) + area.left();
        for (int x = 0; x < area.width(); ++x) {
            const int a = qAlpha(m[x]);
            if (a == 0)
                continue;
            if (op != 0) {
                if (a >= 128)
                    px::writePixel(img, area.left() + x, area.top() + y, fg, op);
                continue;
            }
            const QRgb o = d[x];
            const int r = (qRed(fg) * a + qRed(o) * (255 - a) + 127) / 255;
            const int g = (qGreen(fg) * a + qGreen(o) * (255 - a) + 127) / 255;
            const int b = (qBlue(fg) * a + qBlue(o) * (255 - a) + 127) / 255;
            d[x] = qRgb(r, g, b);
        }
    }
    px::markDirty(area);
}

} // namespace px

// ---- glyph table ---------------------------------------------------------------------------------

QChar pxGlyph(unsigned char code) { return QChar(kGlyphs[code]); }

QChar pxPrintGlyph(unsigned char code)
{
    // The print font keeps the signs of code page 437 at these positions, which the print-list
    // writers use (alpha, comparison signs, infinity), and ψ at 0xB8.
    switch (code) {
    case 0xE0: return QChar(0x03B1);  // α
    case 0xEC: return QChar(0x221E);  // ∞
    case 0xF2: return QChar(0x2265);  // ≥
    case 0xF3: return QChar(0x2264);  // ≤
    case 0xF7: return QChar(0x2248);  // ≈
    case 0xB8: return QChar(0x03C8);  // ψ
    default: return QChar(kGlyphs[code]);
    }
}

QString pxGlyphText(const char *text, int length)
{
    const int n = textLength(text, length);
    QString s;
    s.reserve(n);
    for (int i = 0; i < n; ++i) {
        const char16_t g = kGlyphs[static_cast<unsigned char>(text[i])];
        if (g)
            s.append(QChar(g));
    }
    return s;
}

int pxGlyphCode(QChar ch)
{
    if (ch.unicode() == 0)
        return -1;
    for (int c = 0x20; c < 256; ++c)
        if (kGlyphs[c] == ch.unicode())
            return c;
    for (int c = 1; c < 0x20; ++c)
        if (kGlyphs[c] == ch.unicode())
            return c;
    return -1;
}

// ---- fonts ---------------------------------------------------------------------------------------

QFont pxFontOf(int fontCode) { return fontInfo(fontCode).font; }
bool pxFontIsGrid(int fontCode) { return fontInfo(fontCode).grid; }

int Init_RFont(void)
{
    px::screen();
    g_stack.clear();
    selectFont(kDefaultFont);
    return 1;
}

void Pop_RFont(int fontCode)
{
    g_stack.push_back(g_font);
    selectFont(fontCode);
}

void Push_RFont(void)
{
    if (g_stack.empty())
        return;
    const int code = g_stack.back();
    g_stack.pop_back();
    selectFont(code);
}

void Set_RFont(int fontCode) { selectFont(fontCode); }
void pxSFnt(int fontCode) { selectFont(fontCode); }
int Query_RFont(void) { return g_font; }

// ---- text ----------------------------------------------------------------------------------------

void pxText(int x, int y, const char *text, int length)
{
    drawGlyphs(pxGlyphText(text, length), QPoint(x, y), 0);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int length, int code)
{
    const QString s = pxGlyphText(text, length);
    if (s.isEmpty())
        return;
    int degrees = 0;
    if (code >= 0) {
        if (code & 256)
            degrees = 90;
        else if (code & 512)
            degrees = 180;
        else if (code & 1024)
            degrees = 270;
    }
    const int align = code >= 0 ? (code & 255) : 0;
    if (align < 200) {
        drawGlyphs(s, QPoint(x1, y1), degrees);
        return;
    }
    const FontInfo &fi = fontInfo(g_font);
    const int adv = advanceOf(fi, s);
    const int h = (align - 200) & 7, v = (align - 200) & 24;
    // The box in the text's own frame: u along the text, w across it (downwards for the glyphs).
    auto toText = [degrees](double x, double y) {
        switch (degrees) {
        case 90: return QPointF(-y, x);
        case 180: return QPointF(-x, -y);
        case 270: return QPointF(y, -x);
        default: return QPointF(x, y);
        }
    };
    auto toScreen = [degrees](double u, double w) {
        switch (degrees) {
        case 90: return QPointF(w, -u);
        case 180: return QPointF(-u, -w);
        case 270: return QPointF(-w, u);
        default: return QPointF(u, w);
        }
    };
    const QPointF a = toText(std::min(x1, x2), std::min(y1, y2));
    const QPointF b = toText(std::max(x1, x2), std::max(y1, y2));
    const double u1 = std::min(a.x(), b.x()), u2 = std::max(a.x(), b.x());
    const double w1 = std::min(a.y(), b.y()), w2 = std::max(a.y(), b.y());
    double u = u1;
    if (h & 2)
        u = std::floor((u1 + u2) / 2.0 - adv / 2.0 + 0.5);
    else if (h & 4)
        u = u2 - adv;
    double w = w2; // bottom: the base line on the box's lower edge
    if (v == 8)
        w = std::floor((w1 + w2) / 2.0 + (fi.ascent - fi.descent) / 2.0 + 0.5);
    else if (v >= 16)
        w = w1 + fi.ascent;
    const QPointF anchor = toScreen(u, w);
    drawGlyphs(s, QPoint(int(std::lround(anchor.x())), int(std::lround(anchor.y()))), degrees);
}

void pxQTxX(const char *text, int length, int x, int y, int *extent)
{
    if (!extent)
        return;
    const FontInfo &fi = fontInfo(g_font);
    const int adv = advanceOf(fi, pxGlyphText(text, length));
    extent[0] = x;
    extent[1] = x + adv;
    extent[2] = y - fi.ascent;
    extent[3] = y + fi.descent;
}
