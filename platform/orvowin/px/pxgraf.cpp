// The screen image, the palette and system colours, the drawing state and the drawing calls of
// the pixel layer; saved screen rectangles and pictures. Every primitive writes pixels itself
// (not through QPainter) so that the drawing operations, line styles, fill patterns and the view
// port act the same on every call, and the end points and corners are exactly the maker's.
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxprivate.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

// Keeps one RGB image as the screen and draws lines, rectangles, polygons, bit masks and pictures
// into it pixel by pixel. A colour number is turned into an RGB value when the colour is set, so
// the image holds no palette indices. Drawing calls take colour, operation, patterns and view port
// from one shared state, cut their output to px::clip() and report the touched area to
// px::markDirty(). That area is shown at once, or, while pxBuff has buffering on, held back until
// pxFlsh or pxBuff(0). State, palette, image and saved rectangles are function statics made on
// first use, and pxResetState returns them to their starting values.
int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;

// These numbers index kFixedPalette, so both must change together: 16 is FF0000 there, 17 is
// 808080, 18 is F0F0F0 and 19 is E1E1E1.
int BLACK_CI = 0;
int WHITE_CI = 15;
int RED_CI = 16;
int MGREY_CI = 17;
int MENUE_CI = 18;
int BUTTON_CI = 19;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;
// Entries below this index keep their fixed colours; Nearest_Color_Index hands out only entries
// from here up to 255.
constexpr int kFirstFreeIndex = 20;
constexpr int kMaxSaved = 64;

// VGA colours 0-15 and the named colours 16-19.
constexpr QRgb kFixedPalette[kFirstFreeIndex] = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500,
    0xFFAAAAAA, 0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF,
    0xFFFFFF55, 0xFFFFFFFF, 0xFFFF0000, 0xFF808080, 0xFFF0F0F0, 0xFFE1E1E1,
};

// System colours -1 .. -12 (GetKVTColor).
constexpr QRgb kSystemColours[12] = {
    0xFFF0F0F0, // -1 sheet and window background
    0xFF000000, // -2 window text
    0xFF0078D7, // -3 selection
    0xFFFFFFFF, // -4 selected text
    0xFFE1E1E1, // -5 button face
    0xFFA0A0A0, // -6 button shadow
    0xFF000000, // -7 button text
    0xFFFFFFFF, // -8 button light edge
    0xFF696969, // -9 dark shadow
    0xFFF0F0F0, // -10 menu
    0xFF6D6D6D, // -11 inactive text
    0xFFFFFFE1, // -12 hint background
};

// An entry with made set is settled and is not given another colour until the palette is reset.
// The others hold a starting colour that may still be replaced. nextFree is where the downward
// search for a replaceable entry goes on.
struct Palette {
    QRgb rgb[256];
    bool made[256];
    int nextFree;
};

// One level of the save stack: the part of the rectangle that lies on the screen, and a copy of
// its pixels. The image is null when that part is empty.
struct SavedRect {
    QRect rect;
    QImage pixels;
};

// The colour numbers are kept beside their RGB values: the queries return fg and bg as set, while
// drawing uses only fgRgb and bgRgb.
struct DrawState {
    int fg = 0;
    int bg = 15;
    QRgb fgRgb = kBlack;
    QRgb bgRgb = kWhite;
    int op = 0;
    QRect view;        // as set; null = whole screen
    bool lineStyled = false;
    uint32_t linePattern = 0xFFFFFFFFu;
    // Counts the pixels stepped through by styled lines and is not reset between lines, so a dash
    // pattern runs on around the corners of joined lines.
    uint32_t linePhase = 0;
    int fillStyle = 0;
    unsigned short userFill[16] = {};
    int buffering = 0;
    // Union of the areas marked since the last pxFlsh, already cut to the screen; null when
    // nothing is pending.
    QRect dirty;
};

// Entries 20-235 start as a 6 x 6 x 6 colour cube and 236-255 as a grey ramp, so that every index
// has a colour; Nearest_Color_Index takes them over for exact colours from 255 downwards.
void resetPalette(Palette &q)
{
    static const int kLevels[6] = {0, 51, 102, 153, 204, 255};
    for (int i = 0; i < 256; ++i) {
        if (i < kFirstFreeIndex) {
            q.rgb[i] = kFixedPalette[i];
        } else if (i < kFirstFreeIndex + 216) {
            // The cube runs with red slowest and blue fastest. For k = 48 the levels are 48 / 36 =
            // 1, (48 / 6) % 6 = 2 and 48 % 6 = 0, so index 68 is (51, 102, 0).
            const int k = i - kFirstFreeIndex;
            q.rgb[i] = qRgb(kLevels[k / 36], kLevels[(k / 6) % 6], kLevels[k % 6]);
        } else {
            // The ramp goes from 8 at index 236 to 198 at index 255 in steps of 10.
            const int v = 8 + (i - kFirstFreeIndex - 216) * 10;
            q.rgb[i] = qRgb(v, v, v);
        }
        q.made[i] = i < kFirstFreeIndex;
    }
    q.nextFree = 255;
}

Palette &palette()
{
    static Palette p = [] {
        Palette q;
        resetPalette(q);
        return q;
    }();
    return p;
}

DrawState &state()
{
    static DrawState s;
    return s;
}

std::vector<SavedRect> &savedRects()
{
    static std::vector<SavedRect> v;
    return v;
}

int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Puts the corners in order. Both corners belong to the rectangle, so (9, 9)-(0, 0) gives 10 x 10
// pixels and equal corners give a single pixel; the result is never empty.
QRect normRect(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2), std::max(y1, y2)));
}

// Accepts the same three ranges that px::colourRgb decodes: palette index, system colour -1 to
// -12, and a direct RGB value whose top byte equals the flag. A new kind of colour has to be added
// in both places.
bool validColour(int c)
{
    if (c >= 0 && c <= 255)
        return true;
    if (c >= -12 && c <= -1)
        return true;
    return (c & ~0x00FFFFFF) == PX_RGB_FLAG;
}

// ---- line and fill patterns ----------------------------------------------------------------------

bool fillBit(int x, int y)
{
    const DrawState &s = state();
    // The pattern is tied to screen coordinates and not to the shape, so fills that touch each
    // other join without a seam.
    const int xm = x & 7, ym = y & 7;
    switch (s.fillStyle) {
    case 1: return false;
    case 2: return ym == 0;
    case 3: return xm == 0;
    // Styles 4 and 5 repeat every 8 pixels along the two diagonals: x + y = 7 lights (0, 7), (1,
    // 6) and so on, while x - y = 0 lights (0, 0), (1, 1) and so on.
    case 4: return ((x + y) & 7) == 7;
    case 5: return ((x - y) & 7) == 0;
    case 6: return xm == 0 || ym == 0;
    case 7: return ((x + y) & 7) == 7 || ((x - y) & 7) == 0;
    // Bit 15 of a row word is the leftmost of its 16 pixels, and the word is picked by the low
    // four bits of y.
    case 8: return (s.userFill[y & 15] >> (15 - (x & 15))) & 1;
    default: return true;
    }
}

// Draws the pixels xa to xb of one row, both ends included, after cutting them to the clip. An
// empty clip has its bottom above its top, so the first test already rejects each row.
void fillSpan(QImage &img, const QRect &clip, int y, int xa, int xb, QRgb c, int op,
              bool patterned)
{
    if (y < clip.top() || y > clip.bottom())
        return;
    xa = std::max(xa, clip.left());
    xb = std::min(xb, clip.right());
    for (int x = xa; x <= xb; ++x)
        if (!patterned || fillBit(x, y))
            px::writePixel(img, x, y, c, op);
}

// Bresenham line from (x1, y1) to (x2, y2), both ends included; styled lines follow the pattern.
void plotLine(int x1, int y1, int x2, int y2, bool styled)
{
    QImage &img = px::screen();
    const QRect clip = px::clip();
    DrawState &s = state();
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // The error term joins both axes, with dy held negative, so one loop serves all slopes and
    // directions. For (0, 0)-(4, 2) it starts at 4 - 2 = 2.
    int err = dx + dy;
    int x = x1, y = y1;
    for (;;) {
        bool on = true;
        if (styled) {
            // The pattern is read from bit 31 downwards and repeats after 32 pixels.
            on = (s.linePattern >> (31 - (s.linePhase & 31))) & 1;
            // The phase moves on for gaps and clipped pixels too, so the dashes stay in place
            // whatever part of the line is visible.
            ++s.linePhase;
        }
        if (on && clip.contains(x, y))
            px::writePixel(img, x, y, s.fgRgb, s.op);
        // The end is tested after the pixel is written, so a line of zero length still draws its
        // one point.
        if (x == x2 && y == y2)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    px::markDirty(normRect(x1, y1, x2, y2));
}

// Even-odd scan-line fill; pixel (x, y) is filled when the point (x, y) lies inside (edges
// taken half-open in y, spans closed in x).
void fillPolygon(const std::vector<double> &xs, const std::vector<double> &ys, QRgb c,
                 bool patterned)
{
    const size_t n = xs.size();
    if (n < 3)
        return;
    QImage &img = px::screen();
    const QRect clip = px::clip();
    if (clip.isEmpty())
        return;
    double ymin = ys[0], ymax = ys[0], xmin = xs[0], xmax = xs[0];
    for (size_t i = 1; i < n; ++i) {
        ymin = std::min(ymin, ys[i]);
        ymax = std::max(ymax, ys[i]);
        xmin = std::min(xmin, xs[i]);
        xmax = std::max(xmax, xs[i]);
    }
    // Only rows inside the clip are scanned, so a polygon reaching far off the screen costs no
    // extra rows.
    const int yStart = std::max(int(std::ceil(ymin)), clip.top());
    const int yEnd = std::min(int(std::floor(ymax)), clip.bottom());
    std::vector<double> cuts;
    for (int y = yStart; y <= yEnd; ++y) {
        cuts.clear();
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            const double ya = ys[i], yb = ys[j];
            // One end of an edge counts and the other does not, so a vertex shared by two edges
            // going the same way gives one cut, not two. Horizontal edges never pass the test,
            // which also keeps yb - ya from being zero in the division below. A square (0, 0)-(4,
            // 4) fills rows 0 to 3 and columns 0 to 4.
            if ((ya <= y && yb > y) || (yb <= y && ya > y))
                cuts.push_back(xs[i] + (y - ya) * (xs[j] - xs[i]) / (yb - ya));
        }
        std::sort(cuts.begin(), cuts.end());
        // The sorted cuts are taken in pairs, entry and exit, so areas enclosed twice by a
        // self-crossing outline stay unfilled.
        for (size_t k = 0; k + 1 < cuts.size(); k += 2) {
            // The small tolerance keeps a cut meant to fall on a whole pixel from losing that
            // pixel through rounding: 5.0000000001 still starts the span at 5.
            const double xa = std::ceil(cuts[k] - 1e-9), xb = std::floor(cuts[k + 1] + 1e-9);
            if (xb < clip.left() || xa > clip.right())
                continue;
            fillSpan(img, clip, y, int(xa), int(xb), c, state().op, patterned);
        }
    }
    px::markDirty(QRect(QPoint(int(std::floor(xmin)), int(std::floor(ymin))),
                        QPoint(int(std::ceil(xmax)), int(std::ceil(ymax)))));
}

// ---- pictures ----------------------------------------------------------------------------------

QStringList &pictureFolders()
{
    static QStringList l;
    return l;
}

} // namespace

// Walks the path one part at a time. An exact name wins over one that differs in case, and a
// chosen folder is not given up later: if the next part is missing there, the search ends with an
// empty string even when another spelling of the folder has it. An empty base starts in the
// working directory.
QString pxFindIgnoringCase(const QString &base, const QString &relative)
{
    QString cur = base;
    const QStringList parts = relative.split('/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString exact = cur.isEmpty() ? part : cur + '/' + part;
        if (QFileInfo::exists(exact)) {
            cur = exact;
            continue;
        }
        const QDir dir(cur.isEmpty() ? QStringLiteral(".") : cur);
        const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QString found;
        for (const QString &e : entries)
            if (e.compare(part, Qt::CaseInsensitive) == 0) {
                found = e;
                break;
            }
        if (found.isEmpty())
            return QString();
        cur = cur.isEmpty() ? found : cur + '/' + found;
    }
    // The last part may have matched a folder, so the result counts only when it is a file.
    return QFileInfo(cur).isFile() ? cur : QString();
}

namespace {

// Tries the name as given, then the whole path ignoring case, then each search folder. The first
// file found wins, and an empty string means none was found.
QString resolvePicture(const char *file)
{
    if (!file || !*file)
        return QString();
    QString name = QString::fromLocal8Bit(file);
    name.replace('\\', '/');
    if (QFileInfo(name).isFile())
        return name;
    // This is a copy, so the folders from the environment are added for this search only and come
    // after those of Set_Picture_Path.
    QStringList folders = pictureFolders();
    const QByteArray data = qgetenv("DATA"), exec = qgetenv("EXEC");
    if (!data.isEmpty())
        folders << QString::fromLocal8Bit(data);
    if (!exec.isEmpty())
        folders << QString::fromLocal8Bit(exec) + QStringLiteral("/7q-kolps");
    if (QDir::isAbsolutePath(name)) {
        const QString f = pxFindIgnoringCase(QStringLiteral("/"), name.mid(1));
        if (!f.isEmpty())
            return f;
    } else {
        const QString f = pxFindIgnoringCase(QString(), name);
        if (!f.isEmpty())
            return f;
    }
    // An absolute path that was not found is looked up by its file name alone, so /old/pics/a.bmp
    // is searched as a.bmp. A relative name keeps its subfolders.
    const QString bare = QDir::isAbsolutePath(name) ? QFileInfo(name).fileName() : name;
    for (const QString &dir : folders) {
        const QString direct = dir + '/' + bare;
        if (QFileInfo(direct).isFile())
            return direct;
        const QString f = pxFindIgnoringCase(dir, bare);
        if (!f.isEmpty())
            return f;
    }
    return QString();
}

// Returns a pointer into the cache, or null when the file is not found or cannot be read. The
// cache owns the image and a later load may clear or rearrange it, so callers must not keep the
// pointer.
const QImage *loadPicture(const char *file)
{
    static QHash<QString, QImage> cache;
    const QString path = resolvePicture(file);
    if (path.isEmpty())
        return nullptr;
    auto it = cache.find(path);
    if (it == cache.end()) {
        QImage img(path);
        if (img.isNull())
            return nullptr;
        // The whole cache is dropped when a new picture arrives and more than 64 are held. Until
        // then a picture is not read again, even if its file changes on disk.
        if (cache.size() > 64)
            cache.clear();
        // drawPicture reads the scan lines as 32-bit ARGB values, so each image is converted
        // before it is stored.
        it = cache.insert(path, img.convertToFormat(QImage::Format_ARGB32));
    }
    return &it.value();
}

// Copies src of the picture onto dst with nearest-pixel scaling and no blending. The pixels
// replace the screen whatever operation pxSBop has set. Returns 1, or 0 when there is no picture
// or nothing of src lies within it.
int drawPicture(const char *file, QRect src, const QRect &dst, int r, int g, int b)
{
    const QImage *pic = loadPicture(file);
    if (!pic)
        return 0;
    src = src.intersected(pic->rect());
    if (src.isEmpty() || dst.isEmpty())
        return 0;
    // A negative component turns the key colour off; pxDrawDIB passes -1 three times for this.
    const bool keyed = r >= 0 && g >= 0 && b >= 0;
    const QRgb key = qRgb(clampByte(r), clampByte(g), clampByte(b)) & 0x00FFFFFFu;
    // A size difference of one pixel does not count as scaling, so a 32-pixel picture in a
    // 33-pixel box is copied one to one and the last column keeps the old screen content.
    const bool unscaled =
        std::abs(src.width() - dst.width()) <= 1 && std::abs(src.height() - dst.height()) <= 1;
    QImage &img = px::screen();
    const QRect clip = px::clip();
    const QRect area = dst.intersected(clip);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int dy = y - dst.top();
        // The source row is worked out from the top of dst and not of the clipped area, so
        // clipping does not shift the picture. With 100 source rows on 50 target rows, row 10
        // shows source row 20. The product is formed in 64 bits so that it cannot overflow.
        const int sy = src.top() + (unscaled ? dy : int(int64_t(dy) * src.height() / dst.height()));
        if (sy > src.bottom())
            continue;
        const QRgb *line = reinterpret_cast<const QRgb *>(pic->constScanLine(sy));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int dx = x - dst.left();
            const int sx =
                src.left() + (unscaled ? dx : int(int64_t(dx) * src.width() / dst.width()));
            if (sx > src.right())
                continue;
            const QRgb c = line[sx];
            // A pixel is either skipped or copied whole: alpha below 128 counts as transparent,
            // and the key is compared without alpha.
            if (qAlpha(c) < 128 || (keyed && (c & 0x00FFFFFFu) == key))
                continue;
            px::writePixel(img, x, y, c, 0);
        }
    }
    px::markDirty(dst);
    return 1;
}

} // namespace

// ---- internal links ------------------------------------------------------------------------------

namespace px {

// The image is made on the first call and keeps its size afterwards. A call made before the
// QGuiApplication exists therefore fixes the screen at 1280 x 1024, as does the offscreen
// platform.
QImage &screen()
{
    static QImage img;
    if (img.isNull()) {
        int w = 1280, h = 1024;
        auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        if (app && QGuiApplication::platformName() != QLatin1String("offscreen")) {
            if (QScreen *s = QGuiApplication::primaryScreen()) {
                const QSize size = s->size();
                if (size.width() > 0 && size.height() > 0) {
                    w = size.width();
                    h = size.height();
                }
            }
        }
        // Until this point the two globals hold their defaults, so code that needs the real size
        // must read them after the first call of screen().
        NPIXEL_X = w;
        NPIXEL_Y = h;
        img = QImage(w, h, QImage::Format_RGB32);
        img.fill(kWhite);
    }
    return img;
}

QRect screenBounds() { return screen().rect(); }

QRect clip()
{
    const DrawState &s = state();
    const QRect all = screenBounds();
    // A view lying wholly off the screen gives an empty clip, and nothing is drawn. Only a null
    // view, as left by pxResetView, means the whole screen.
    return s.view.isNull() ? all : s.view.intersected(all);
}

// Decodes palette indices, system colours and flagged RGB values; other numbers give the fallback.
// Index -c - 1 turns -1 into 0 and -12 into 11.
QRgb colourRgb(int c, QRgb fallback)
{
    if (c >= 0 && c <= 255)
        return palette().rgb[c];
    if (c >= -12 && c <= -1)
        return kSystemColours[-c - 1];
    if ((c & ~0x00FFFFFF) == PX_RGB_FLAG)
        return 0xFF000000u | QRgb(c & 0x00FFFFFF);
    return fallback;
}

QRgb foregroundRgb() { return state().fgRgb; }
int drawOp() { return state().op; }

// Callers may pass areas reaching past the screen; the rest is cut off here. The area is also
// gathered while buffering is off, so pxFlsh still finds it after the immediate update.
void markDirty(const QRect &r)
{
    const QRect d = r.intersected(screenBounds());
    if (d.isEmpty())
        return;
    DrawState &s = state();
    s.dirty = s.dirty.isNull() ? d : s.dirty.united(d);
    if (!s.buffering)
        updateWindows(d, false);
}

} // namespace px

// ---- screen --------------------------------------------------------------------------------------

QImage &pxScreenImage() { return px::screen(); }

// The picture folders and the picture cache are left as they are. Since the new state has
// buffering off, the final markDirty reaches the windows at once.
void pxResetState(void)
{
    DrawState &s = state();
    s = DrawState();
    resetPalette(palette());
    savedRects().clear();
    px::screen().fill(kWhite);
    px::resetFonts();
    px::markDirty(px::screenBounds());
}

// ---- colours -------------------------------------------------------------------------------------

int Nearest_Color_Index(int r, int g, int b)
{
    r = clampByte(r);
    g = clampByte(g);
    b = clampByte(b);
    Palette &p = palette();
    const QRgb want = qRgb(r, g, b);
    // Settled entries are searched first, fixed colours included, so asking again for the same
    // colour gives the same index: (255, 0, 0) gives 16.
    for (int i = 0; i < 256; ++i)
        if (p.made[i] && p.rgb[i] == want)
            return i;
    // An exact cube or grey entry is claimed where it stands, which saves a replaceable one: (51,
    // 0, 0) claims index 56.
    for (int i = kFirstFreeIndex; i < 256; ++i)
        if (p.rgb[i] == want) { // a starting colour that is exactly the one asked for
            p.made[i] = true;
            return i;
        }
    // Entries claimed by the loop above are stepped over here, so their colours are not
    // overwritten. The first colour without an exact match normally gets 255, the next 254.
    while (p.nextFree >= kFirstFreeIndex && p.made[p.nextFree])
        --p.nextFree;
    if (p.nextFree >= kFirstFreeIndex) {
        const int i = p.nextFree--;
        p.rgb[i] = want;
        p.made[i] = true;
        return i;
    }
    // With no replaceable entry left, the smallest sum of squared differences wins, and on a tie
    // the lowest index.
    int best = 0;
    long bestD = -1;
    for (int i = 0; i < 256; ++i) {
        const long dr = qRed(p.rgb[i]) - r, dg = qGreen(p.rgb[i]) - g, db = qBlue(p.rgb[i]) - b;
        const long d = dr * dr + dg * dg + db * db;
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

int Nearest_RGB_Color(int r, int g, int b)
{
    return PX_RGB_FLAG | (clampByte(r) << 16) | (clampByte(g) << 8) | clampByte(b);
}

// Palette indices come back unchanged. System numbers become flagged RGB values, so -3 gives
// 0078D7 with the flag; numbers outside both ranges are treated as -1.
int GetKVTColor(int n)
{
    if (n >= 0 && n <= 255)
        return n;
    if (n < -12 || n > -1)
        n = -1;
    return int(PX_RGB_FLAG | (kSystemColours[-n - 1] & 0x00FFFFFFu));
}

void pxQCR(int colour, int *r, int *g, int *b)
{
    const QRgb c = px::colourRgb(colour, kBlack);
    if (r)
        *r = qRed(c);
    if (g)
        *g = qGreen(c);
    if (b)
        *b = qBlue(c);
}

// ---- drawing state -------------------------------------------------------------------------------

void pxFgc(int colour)
{
    DrawState &s = state();
    s.fg = validColour(colour) ? colour : BLACK_CI;
    s.fgRgb = px::colourRgb(s.fg, kBlack);
}

int pxQFgc(void) { return state().fg; }

void pxBgc(int colour)
{
    DrawState &s = state();
    s.bg = validColour(colour) ? colour : WHITE_CI;
    s.bgRgb = px::colourRgb(s.bg, kWhite);
}

int pxQBgc(void) { return state().bg; }

// Returns the operation in force before, so a caller can put it back afterwards. Values outside 0
// to 3 select 0.
int pxSBop(int op)
{
    DrawState &s = state();
    const int old = s.op;
    s.op = (op >= 0 && op <= 3) ? op : 0;
    return old;
}

// The corners are stored uncut and meet the screen only in px::clip(). As both corners are
// included, the view is at least one pixel in size and is never taken for the null view.
void pxView(int x1, int y1, int x2, int y2) { state().view = normRect(x1, y1, x2, y2); }

// Gives the view as it was set, even where it reaches past the screen, or the whole screen when
// none is set. Pointers may be null for values not wanted.
void pxQVwp(int *x1, int *y1, int *x2, int *y2)
{
    const DrawState &s = state();
    const QRect v = s.view.isNull() ? px::screenBounds() : s.view;
    if (x1)
        *x1 = v.left();
    if (y1)
        *y1 = v.top();
    if (x2)
        *x2 = v.right();
    if (y2)
        *y2 = v.bottom();
}

void pxResetView(void) { state().view = QRect(); }

void pxSLn(int style)
{
    // Read from the highest bit, style 1 alternates single pixels, 2 has 12 on and 4 off, 3 has 11
    // on, 5 off, then twice 3 on and 5 off, and 4 has 4 on and 4 off.
    static const uint32_t kStyles[5] = {0xFFFFFFFFu, 0xAAAAAAAAu, 0xFFF0FFF0u, 0xFFE0E0E0u,
                                        0xF0F0F0F0u};
    DrawState &s = state();
    if (style < 0 || style > 4)
        style = 0;
    s.lineStyled = style != 0;
    s.linePattern = kStyles[style];
    // Setting a style restarts the pattern, so the next line begins with its first bit.
    s.linePhase = 0;
}

void pxSULn(unsigned int pattern)
{
    DrawState &s = state();
    s.lineStyled = true;
    s.linePattern = pattern;
    s.linePhase = 0;
}

// Style 8 uses the rows last given to pxSUFA; style 1 makes pxRect and pxFill return without
// drawing.
void pxSFA(int style) { state().fillStyle = (style >= 0 && style <= 8) ? style : 0; }

void pxSUFA(const unsigned short *rows)
{
    DrawState &s = state();
    if (!rows)
        return;
    // The 16 row words are copied, so the caller's array need not outlive the call, but it must
    // hold at least 16 entries.
    std::memcpy(s.userFill, rows, sizeof s.userFill);
    s.fillStyle = 8;
}

// Returns the former setting so that a caller can restore it. Going from on to off shows what was
// gathered in the meantime; switching off when already off shows nothing.
int pxBuff(int stateArg)
{
    DrawState &s = state();
    const int old = s.buffering;
    s.buffering = (stateArg == 0) ? 0 : 1;
    if (old && !s.buffering && !s.dirty.isNull())
        px::updateWindows(s.dirty, false);
    return old;
}

// Shows the pending area even while buffering is on, and leaves the buffering setting alone.
void pxFlsh(void)
{
    static bool inFlush = false;
    DrawState &s = state();
    if (!s.dirty.isNull()) {
        const QRect d = s.dirty;
        // The area is emptied before the windows are updated, so anything marked during the update
        // is kept for the next flush.
        s.dirty = QRect();
        px::updateWindows(d, !px::painting());
    }
    // While the graphics window is open (a computing program such as solvex, which otherwise
    // waits only in KVTSleep), let the window system's events through now and then so that the
    // window stays painted and can be closed; user input stays queued for the waits.
    static QElapsedTimer lastEvents;
    QCoreApplication *app = QCoreApplication::instance();
    // Event handlers run from here may draw and flush again, so inFlush and the painting test stop
    // the event loop from being entered a second time. The thread test keeps other threads from
    // running the application's events.
    if (app && pxGraphicsWindow() && !inFlush && !px::painting() &&
        QThread::currentThread() == app->thread() &&
        (!lastEvents.isValid() || lastEvents.elapsed() >= 50)) {
        inFlush = true;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The clock starts after the events are handled, so at least 50 ms pass between the end of
        // one round and the start of the next, however long the handlers took.
        lastEvents.start();
        inFlush = false;
    }
}

// ---- drawing -------------------------------------------------------------------------------------

void pxCls(void)
{
    QImage &img = px::screen();
    const QRect c = px::clip();
    const QRgb bg = state().bgRgb;
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x)
            px::writePixel(img, x, y, bg, 0);
    px::markDirty(c);
}

void pxRect(int x1, int y1, int x2, int y2)
{
    QImage &img = px::screen();
    const QRect r = normRect(x1, y1, x2, y2);
    const QRect c = px::clip();
    const DrawState &s = state();
    // Fill style 1 has no pixels to draw, so the call ends before marking the area and causes no
    // window update.
    if (s.fillStyle == 1)
        return;
    const bool patterned = s.fillStyle != 0;
    for (int y = std::max(r.top(), c.top()); y <= std::min(r.bottom(), c.bottom()); ++y)
        fillSpan(img, c, y, r.left(), r.right(), s.fgRgb, s.op, patterned);
    px::markDirty(r);
}

// The four sides share no pixel, which matters when the operation combines with what is already
// there, and they follow one another clockwise so that a dash pattern runs around the frame.
void pxFRct(int x1, int y1, int x2, int y2)
{
    const QRect r = normRect(x1, y1, x2, y2);
    const bool styled = state().lineStyled;
    // A frame one pixel wide or high is a single line; drawn as four sides it would cover pixels
    // twice.
    if (r.width() == 1 || r.height() == 1) {
        plotLine(r.left(), r.top(), r.right(), r.bottom(), styled);
        return;
    }
    plotLine(r.left(), r.top(), r.right(), r.top(), styled);
    plotLine(r.right(), r.top() + 1, r.right(), r.bottom(), styled);
    plotLine(r.right() - 1, r.bottom(), r.left(), r.bottom(), styled);
    // With a height of 2 the left side has no pixels between the corners, and the line would run
    // backwards over them.
    if (r.height() > 2)
        plotLine(r.left(), r.bottom() - 1, r.left(), r.top() + 1, styled);
}

void pxLine(int x1, int y1, int x2, int y2) { plotLine(x1, y1, x2, y2, state().lineStyled); }

// Builds a rectangle around the line and fills it solid in the foreground colour. Line style and
// fill pattern apply only when a width of 1 or less hands over to pxLine.
void pxTkLn(int x1, int y1, int x2, int y2, int width)
{
    if (width <= 1) {
        pxLine(x1, y1, x2, y2);
        return;
    }
    const double h = width / 2.0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    std::vector<double> xs, ys;
    // A line of zero length has no direction to offset across, and h / len would divide by zero,
    // so it becomes a square around the point.
    if (len < 1e-9) {
        xs = {x1 - h, x1 + h, x1 + h, x1 - h};
        ys = {y1 - h, y1 - h, y1 + h, y1 + h};
    } else {
        // Offsets across the line by half the width: the sampled pixel centres then give the
        // width in pixels.
        const double k = h / len;
        // (nx, ny) is perpendicular to the line with length h. For (0, 10)-(5, 10) and width 3 it
        // is (0, 1.5), so the outline spans y = 8.5 to 11.5 and fills rows 9, 10 and 11.
        const double nx = -dy * k, ny = dx * k;
        xs = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
        ys = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
    }
    fillPolygon(xs, ys, state().fgRgb, false);
    // The centre line itself, so that no thin part of a steep line is lost.
    const bool styled = state().lineStyled;
    state().lineStyled = false;
    plotLine(x1, y1, x2, y2, false);
    state().lineStyled = styled;
}

void pxDot(int x, int y)
{
    if (px::clip().contains(x, y)) {
        px::writePixel(px::screen(), x, y, state().fgRgb, state().op);
        px::markDirty(QRect(x, y, 1, 1));
    }
}

// The outline closes itself from the last point to the first, so the first need not be repeated.
// Fewer than three points draw nothing.
void pxFill(int n, const int *x, const int *y)
{
    if (n < 3 || !x || !y)
        return;
    std::vector<double> xs(x, x + n), ys(y, y + n);
    const DrawState &s = state();
    if (s.fillStyle == 1)
        return;
    fillPolygon(xs, ys, s.fgRgb, s.fillStyle != 0);
}

// Draws set bits in the foreground colour and leaves the screen unchanged under clear ones. The
// buffer starts with the top row whatever the order of the corners.
void pxMask(int x1, int y1, int x2, int y2, const void *bits, int bytesPerRow)
{
    if (!bits || bytesPerRow <= 0)
        return;
    const QRect r = normRect(x1, y1, x2, y2);
    const QRect c = px::clip();
    QImage &img = px::screen();
    const auto *b = static_cast<const unsigned char *>(bits);
    const QRgb fg = state().fgRgb;
    const int op = state().op;
    // Columns beyond the bits of a row are not drawn, so a box wider than the mask does not read
    // into the next row.
    const int cols = std::min(r.width(), bytesPerRow * 8);
    for (int row = 0; row < r.height(); ++row) {
        const int y = r.top() + row;
        if (y < c.top() || y > c.bottom())
            continue;
        const unsigned char *line = b + size_t(row) * size_t(bytesPerRow);
        for (int col = 0; col < cols; ++col) {
            const int x = r.left() + col;
            if (x < c.left() || x > c.right())
                continue;
            // The highest bit of a byte is its leftmost pixel: column 10 is tested in byte 1 with
            // mask 0x20.
            if (line[col >> 3] & (0x80 >> (col & 7)))
                px::writePixel(img, x, y, fg, op);
        }
    }
    px::markDirty(r);
}

// The array must hold one word for each row of the box. At most 16 columns are drawn, as pxMask is
// given two bytes a row.
void pxMaskWords(int x1, int y1, int x2, int y2, const unsigned short *rows)
{
    if (!rows)
        return;
    const QRect r = normRect(x1, y1, x2, y2);
    std::vector<unsigned char> bytes(size_t(r.height()) * 2);
    for (int i = 0; i < r.height(); ++i) {
        // The high byte goes first, so bit 15 becomes the leftmost pixel on machines of either
        // byte order.
        bytes[size_t(i) * 2] = static_cast<unsigned char>(rows[i] >> 8);
        bytes[size_t(i) * 2 + 1] = static_cast<unsigned char>(rows[i] & 0xFF);
    }
    pxMask(x1, y1, x2, y2, bytes.data(), 2);
}

// Draws a filled box with a raised edge two pixels wide. Its colours are fixed and it writes with
// operation 0, so the current foreground, operation and fill style play no part; the view still
// cuts it.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2)
{
    const QRect r = normRect(x1, y1, x2, y2);
    QImage &img = px::screen();
    const QRect c = px::clip();
    const QRgb face = kSystemColours[0], light = 0xFFFFFFFFu, mid = 0xFFE3E3E3u,
               shadow = 0xFFA0A0A0u, dark = 0xFF696969u;
    auto put = [&](int x, int y, QRgb col) {
        if (c.contains(x, y))
            px::writePixel(img, x, y, col, 0);
    };
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            QRgb col = face;
            const int dl = x - r.left(), dr = r.right() - x, dt = y - r.top(),
                      db = r.bottom() - y;
            // The order of these tests settles the corners: right and bottom come before left and
            // top, so the top right and bottom left pixels are dark, and the outer ring comes
            // before the inner one.
            if (dr == 0 || db == 0)
                col = dark;
            else if (dl == 0 || dt == 0)
                col = light;
            else if (dr == 1 || db == 1)
                col = shadow;
            else if (dl == 1 || dt == 1)
                col = mid;
            put(x, y, col);
        }
    px::markDirty(r);
}

// ---- saved screen rectangles ---------------------------------------------------------------------

int Save_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    auto &v = savedRects();
    if (int(v.size()) >= kMaxSaved)
        return 0;
    const QRect r = normRect(x1, y1, x2, y2).intersected(px::screenBounds());
    // A rectangle wholly off the screen is still pushed, with a null image, so that each
    // successful save keeps its matching restore.
    v.push_back({r, r.isEmpty() ? QImage() : px::screen().copy(r)});
    return 1;
}

int Restore_Screen_Rectangle(void)
{
    auto &v = savedRects();
    if (v.empty())
        return 0;
    SavedRect s = std::move(v.back());
    v.pop_back();
    if (!s.rect.isEmpty()) {
        QImage &img = px::screen();
        // The pixels go back straight into the image, without regard to the view or the drawing
        // operation. The screen image uses 32 bits a pixel, so whole rows can be copied.
        for (int y = 0; y < s.rect.height(); ++y)
            std::memcpy(reinterpret_cast<QRgb *>(img.scanLine(s.rect.top() + y)) + s.rect.left(),
                        s.pixels.constScanLine(y), size_t(s.rect.width()) * sizeof(QRgb));
        px::markDirty(s.rect);
    }
    return 1;
}

// Bytes pxSvRc needs for the same corners: four 32-bit header values and 4 bytes for each pixel on
// the screen. A visible rectangle of 10 x 5 needs 16 + 200 = 216.
long pxQSvR(int x1, int y1, int x2, int y2)
{
    const QRect r = normRect(x1, y1, x2, y2).intersected(px::screenBounds());
    return 4 * long(sizeof(int32_t)) + (r.isEmpty() ? 0 : long(r.width()) * r.height() * 4);
}

// The caller owns the buffer, which must have at least the size pxQSvR gives for the same corners.
// The header holds the offset of the visible part within the rectangle, then its width and height;
// the rows follow without gaps.
void pxSvRc(int x1, int y1, int x2, int y2, void *buffer)
{
    if (!buffer)
        return;
    const QRect n = normRect(x1, y1, x2, y2);
    const QRect r = n.intersected(px::screenBounds());
    int32_t head[4] = {0, 0, 0, 0};
    if (!r.isEmpty()) {
        // For a rectangle from x = -3 to 6 the offset is 3 and the stored width 7, so pxStRc can
        // put the pixels back at the right place within the box.
        head[0] = r.left() - n.left();
        head[1] = r.top() - n.top();
        head[2] = r.width();
        head[3] = r.height();
    }
    auto *out = static_cast<unsigned char *>(buffer);
    std::memcpy(out, head, sizeof head);
    out += sizeof head;
    const QImage &img = px::screen();
    for (int y = 0; y < head[3]; ++y) {
        std::memcpy(out, reinterpret_cast<const QRgb *>(img.constScanLine(r.top() + y)) + r.left(),
                    size_t(head[2]) * 4);
        out += size_t(head[2]) * 4;
    }
}

// Puts back a buffer filled by pxSvRc, also at another position. The size comes from the header,
// and the new corners only limit what is drawn. View and drawing operation are ignored.
void pxStRc(int x1, int y1, int x2, int y2, const void *buffer)
{
    if (!buffer)
        return;
    int32_t head[4];
    const auto *in = static_cast<const unsigned char *>(buffer);
    std::memcpy(head, in, sizeof head);
    in += sizeof head;
    // A rectangle saved wholly off the screen has width and height 0 and puts nothing back.
    if (head[2] <= 0 || head[3] <= 0)
        return;
    const QRect n = normRect(x1, y1, x2, y2);
    const QRect target = QRect(n.left() + head[0], n.top() + head[1], head[2], head[3]);
    const QRect area = target.intersected(n).intersected(px::screenBounds());
    QImage &img = px::screen();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Rows are counted from the top of the stored picture, so those cut off above the screen
        // are skipped in the buffer too.
        const auto *row = reinterpret_cast<const QRgb *>(in) + size_t(y - target.top()) * head[2];
        std::memcpy(reinterpret_cast<QRgb *>(img.scanLine(y)) + area.left(),
                    row + (area.left() - target.left()), size_t(area.width()) * 4);
    }
    px::markDirty(area);
}

// ---- pictures ------------------------------------------------------------------------------------

void Set_Picture_Path(const char *folders)
{
    QStringList &l = pictureFolders();
    l.clear();
    if (!folders)
        return;
    const QRegularExpression separators(QStringLiteral("[:;]"));
    for (const QString &f : QString::fromLocal8Bit(folders).split(separators, Qt::SkipEmptyParts))
        l << QString(f).replace('\\', '/');
}

int pxDrawDIB(const char *file, int x1, int y1, int x2, int y2)
{
    const QImage *pic = loadPicture(file);
    if (!pic)
        return 0;
    // The picture's own rectangle is the source, so the whole picture is fitted to the box.
    // drawPicture looks the file up again and takes the image from the cache.
    return drawPicture(file, pic->rect(), normRect(x1, y1, x2, y2), -1, -1, -1);
}

int pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int /*mode*/,
                         int /*value*/, int r, int g, int b)
{
    const QImage *pic = loadPicture(file);
    if (!pic)
        return 0;
    return drawPicture(file, pic->rect(), normRect(x1, y1, x2, y2), r, g, b);
}

// The source corners are pixels of the picture, both included. mode and value are accepted but
// have no effect; a negative r, g or b turns the key colour off.
int pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int x1,
                                int y1, int x2, int y2, int /*mode*/, int /*value*/, int r, int g,
                                int b)
{
    return drawPicture(file, normRect(sx1, sy1, sx2, sy2), normRect(x1, y1, x2, y2), r, g, b);
}
