// Sheet layout helpers: the layout state, text measuring with marks, labels, notes, formula
// symbols, headings and titles, the world-coordinate shapes drawn through the layout transform,
// and the value raster with its level colours.
#include "mutools/sheetlayout.h"
#include "mutools/sheetlayoutprivate.h"

#include "kvtlib/kvtwin.h"
#include "mutools/ttgeom.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace sheetlayout {

// The one State instance is a function-local static, built on the first call, so code running
// during static initialisation can use it too. The reference lets the setters write straight into
// it. Nearly every operation below reads its area, font or colours from here, which makes the
// result of a call depend on the calls before it.
State &state()
{
    static State s;
    return s;
}

int inactiveColor()
{
    return Nearest_RGB_Color(198, 195, 198);
}

bool isActive(const int *activity)
{
    return !activity || *activity != 0;
}

// Halves round away from zero: 12.5 becomes 13 and -12.5 becomes -13.
int roundInt(double v)
{
    return static_cast<int>(std::lround(v));
}

int labelColor(const int *activity)
{
    return isActive(activity) ? state().textColor : inactiveColor();
}

// Makes no test for a selected area, so callers that can run without one check noArea() first. A
// null text is added as an empty label and measures 0 plus the emphasis width.
int addLabel(int x, int y, const char *text, int flags, int colour)
{
    Add_Label_to_View_Area(state().area, x, y, text ? text : "", flags, colour, 0);
    return Label_Width(text, flags);
}

// x and y are copies, so Layout_To_Screen can overwrite them without touching the caller's world
// coordinates.
void toPixel(double x, double y, int *px, int *py)
{
    Layout_To_Screen(&x, &y);
    *px = roundInt(x);
    *py = roundInt(y);
}

// The arguments go x1, x2, y1, y2, with both x values first, the order Layout_Last_Item also uses.
void setLastItem(int x1, int x2, int y1, int y2, int mode)
{
    State &s = state();
    s.lastX1 = x1;
    s.lastX2 = x2;
    s.lastY1 = y1;
    s.lastY2 = y2;
    s.lastMode = mode;
}

} // namespace sheetlayout

using namespace sheetlayout;

namespace {

bool noArea()
{
    return state().area < 0;
}

int emphasis(int flags)
{
    return (flags & EMPHASIS) ? 2 : 0;
}

// Text into a 256-byte buffer (255 characters).
std::string formatted(const char *format, va_list args)
{
    char buffer[256];
    // vsnprintf cuts longer output and still terminates the buffer, so turning it into a string
    // cannot run past the end. A null format gives an empty string.
    std::vsnprintf(buffer, sizeof buffer, format ? format : "", args);
    return buffer;
}

// An odd width puts the extra pixel on the left: 25 gives 12.5, rounded to 13, so the text starts
// at x - 13.
int centredLeft(int x, const char *text, int width)
{
    if ((!text || !*text) && (state().font & EMPHASIS))
        return x - 1;
    return x - roundInt(width / 2.0);
}

int centredText(int x, int y, const char *text, const int *activity)
{
    const int w = Label_Width(text, state().font);
    addLabel(centredLeft(x, text, w), y, text, state().font, labelColor(activity));
    return w;
}

int areaCentre()
{
    int owner, left, top, right, bottom, *dx, *dy;
    if (areaEntry(state().area, &owner, &left, &top, &right, &bottom, &dx, &dy))
        return (left + right) / 2;
    // an area outside the registry: the middle of its own width
    int w = 0, h = 0;
    View_Area_Size(state().area, &w, &h);
    return w / 2;
}

// Draws with 0x20000 added to the font but measures without emphasis and then adds a fixed 2. A
// text 40 pixels wide returns 40 + 3 + 2 = 45, an empty one 2, whether or not the current font is
// emphasised.
int columnHeading(int x, int y, const char *text, int colour)
{
    const int flags = state().font | 0x20000;
    addLabel(x, y, text, flags, colour);
    return Label_Width(text, flags & ~EMPHASIS) > 0 ? Label_Width(text, flags & ~EMPHASIS) + 2
                                                      : 2;
}

// Symbol and index (the common part of the symbol operations): the width r of the symbol part
// and the width added by the index.
struct SymbolWidths {
    // r is the offset from x at which the symbol part ends, b is 2 for a font with bit 0x10000 and
    // else 0, and index is 0 without an index text. The full width is r + index.
    int r;
    int b;
    int index;
};

// Only bit 0x10000 of the current font matters here; the rest is replaced by the fixed symbol and
// index fonts. Widths are measured without that bit and b makes up for it. For a symbol of 10 and
// an index of 6 pixels, the plain result is r = 13 and index = 10, together 23; with the bit set
// it is 15 and 12, together 27.
SymbolWidths symbolText(int x, int y, const char *symbol, const char *index, const int *activity)
{
    const int b = (state().font & 0x10000) ? 2 : 0;
    const int colour = labelColor(activity);
    const int symbolFont = b ? 0x11000 : 0x1000;
    const int indexFont = b ? 0x11002 : 0x1002;
    Add_Label_to_View_Area(state().area, x, y, symbol ? symbol : "", symbolFont, colour, 0);
    const int w = Text_Width_Font(symbol, 0x1000);
    const int r = w > 0 ? w + 3 + b : b;
    int added = 0;
    if (index && *index) {
        Add_Label_to_View_Area(state().area, x + r + 1, y + 1, index, indexFont, colour, 0);
        const int h = Text_Width_Font(index, 0x1002);
        // A non-empty index that measures 0 still takes 1 pixel plus b.
        added = b + (h >= 1 ? h + 4 : 1);
    }
    return {r, b, added};
}

int alignX(int x, int width, int horizontal)
{
    if (horizontal == 1)
        return x - width;
    if (horizontal == 4)
        return x - roundInt(width / 2.0);
    return x;
}

int alignY(int y, int vertical)
{
    if (vertical == 0)
        return y + 9;
    if (vertical == 4)
        return y + 5;
    return y;
}

// The whole width is needed before anything is drawn, because the left edge depends on it. The
// sums agree with symbolText: a symbol of 10 and an index of 6 give d = 13 and total = 13 + 12 - 2
// = 23, or 15 + 12 = 27 with emphasis.
int alignedSymbol(int x, int y, const char *symbol, const char *index, int vertical,
                  int horizontal, const int *activity)
{
    const int emph = state().font & EMPHASIS;
    const int sw = Text_Width_Font(symbol, 0x1000);
    const int d = (sw > 0 ? sw + 3 : 0) + (emph ? 2 : 0);
    int total = d;
    const bool hasIndex = index && *index;
    if (hasIndex) {
        const int f = Text_Width_Font(index, 0x1002);
        total = d + (f > 0 ? f + 6 : 3) - (emph ? 0 : 2);
    }
    const int ax = alignX(x, total, horizontal), ay = alignY(y, vertical);
    const int colour = labelColor(activity);
    Add_Label_to_View_Area(state().area, ax, ay, symbol ? symbol : "", 0x1000 | emph, colour, 0);
    if (hasIndex)
        Add_Label_to_View_Area(state().area, ax + d + 1, ay + 1, index, 0x1002 | emph, colour, 0);
    return total;
}

// The hotspot covers the 10 pixels above y over the full label width. The area keeps target until
// a click writes key to it, so the variable must outlive the area's use of the link.
int linkLabel(int x, int y, const char *text, intptr_t key, intptr_t *target,
              const int *activity)
{
    const int w = addLabel(x, y, text, state().font, labelColor(activity));
    if (isActive(activity)) {
        Add_Hotspot_to_View_Area(state().area, x, y - 10, x + w, y, key, target);
        // The call names only the area and no hotspot, so keep it directly after the hotspot it is
        // meant for.
        Set_Hotspot_Cursor(state().area, 18);
    }
    return w;
}

// Takes finished area pixels and applies no transform. Lines use the text colour, while filled
// shapes use the back colour.
void addPixelLine(int x1, int y1, int x2, int y2)
{
    if (state().lineMode != 1)
        return;
    Add_Line_to_View_Area(state().area, x1, y1, x2, y2, state().textColor);
}

// The points of one filled polygon (owned by its drawing item) and its painter.
struct FillPoints {
    int colour;
    int n;
    int *x;
    int *y;
};

// The stored points are relative to the area, so each painting adds the item's current position to
// a temporary copy and leaves the stored ones unchanged for the next painting.
void paintFill(int x1, int y1, int x2, int y2, void *data)
{
    auto *p = static_cast<FillPoints *>(data);
    if (!p || p->n < 3)
        return;
    const int fg = pxQFgc();
    pxFgc(p->colour);
    // One block holds both arrays, with ys starting n ints after xs, so a single free releases
    // them. If the allocation fails the fill is left out.
    int *xs = static_cast<int *>(std::malloc(sizeof(int) * 2 * static_cast<size_t>(p->n)));
    if (xs) {
        int *ys = xs + p->n;
        for (int i = 0; i < p->n; ++i) {
            xs[i] = p->x[i] + x1;
            ys[i] = p->y[i] + y1;
        }
        pxFill(p->n, xs, ys);
        std::free(xs);
    }
    pxLine(x1, y1, x2, y2);
    // Gives back the drawing colour found on entry, so that later painting does not inherit the
    // polygon's colour.
    pxFgc(fg);
}

} // namespace

// ---- state ---------------------------------------------------------------------------------------

void Layout_Select_Area(int key)
{
    // Call this before the font and colour setters, because it resets them to font 0x1000 and
    // black on white. The transform, line mode, value raster and last item are not touched and
    // carry over from the previous area.
    State &s = state();
    s.area = key;
    s.font = 0x1000;
    s.textColor = Nearest_Color_Index(0, 0, 0);
    s.backColor = Nearest_Color_Index(255, 255, 255);
    clearHoverLists();
    s.originX = -1000;
    s.originY = -1000;
    // An area that is not registered has no displacement: the pointers of the area selected
    // before may point into a sheet that is gone.
    s.dispX = nullptr;
    s.dispY = nullptr;
    int owner, left, top, right, bottom, *dx, *dy;
    if (areaEntry(key, &owner, &left, &top, &right, &bottom, &dx, &dy)) {
        s.originX = left;
        s.originY = top;
        s.owner = owner;
        s.dispX = dx;
        s.dispY = dy;
    }
}

int Layout_Get_Area(void) { return state().area; }
void Layout_Set_Font(int flags) { state().font = flags; }
int Layout_Get_Font(void) { return state().font; }
void Layout_Set_Text_Color(int colour) { state().textColor = colour; }
int Layout_Get_Text_Color(void) { return state().textColor; }
void Layout_Set_Back_Color(int colour) { state().backColor = colour; }
int Layout_Get_Back_Color(void) { return state().backColor; }
// Only mode 1 draws lines, circles, arcs, outlines and dimension lines. Rectangles, discs and
// filled polygons ignore the mode.
void Layout_Set_Line_Mode(int mode) { state().lineMode = mode; }

// The angle is in radians. x0 and y0 are subtracted after scaling, so they are pixel amounts, not
// world ones.
void Layout_Set_Transform(double x0, double y0, double angle, double scale)
{
    State &s = state();
    s.x0 = x0;
    s.y0 = y0;
    s.angle = angle;
    s.scale = scale;
}

double Layout_Scale(void) { return state().scale; }

void Layout_Area_Origin(int *x, int *y)
{
    if (x)
        *x = state().originX;
    if (y)
        *y = state().originY;
}

int Layout_Area_Owner(void) { return state().owner; }

// ---- measuring -------------------------------------------------------------------------------------

int Marked_Text_Width(const char *text)
{
    // Sums the plain runs between marks and the visible part of each marked run, all in the font
    // in force, so the caller must set the font first as Label_Width does. Code letters, colour
    // numbers and the marks themselves add nothing.
    if (!text)
        return 0;
    // The loop writes terminators over the marks, so it works on a copy and leaves the caller's
    // text intact.
    std::string copy(text);
    char *p = &copy[0];
    int sum = 0;
    for (;;) {
        char *mark = std::strchr(p, '\xCE');
        if (!mark) {
            sum += Text_Width(p);
            break;
        }
        *mark = 0;
        sum += Text_Width(p);
        char *close = std::strchr(mark + 1, '\xCE');
        // Ends the marked part here, so the measuring below cannot run on into the following text.
        // Without a closing mark, the marked part reaches to the end of the string.
        if (close)
            *close = 0;
        const char code = mark[1];
        const char *marked = mark + 1; // the code letter and the marked text
        // A colour mark counts only what follows its first blank: for "c12 abc" just "abc" is
        // measured. With no blank after the number nothing is added.
        if ((code == 'c' || code == 'C') && std::strlen(marked) >= 2) {
            if (const char *blank = std::strchr(marked + 1, ' '))
                sum += Text_Width(blank + 1);
        } else if ((code == 'b' || code == 'B') && std::strlen(marked) > 1) {
            sum += Text_Width(marked + 1);
        }
        // One code character follows the closing mark, so the next plain text starts at close + 2.
        // With fewer than two characters left there is nothing more to measure, and stepping on
        // could pass the terminator.
        if (!close || std::strlen(close + 1) < 2)
            break;
        p = close + 2;
    }
    return sum;
}

int Label_Width(const char *text, int flags)
{
    // The emphasis bits are masked out before measuring, and emphasis then adds a flat 2 pixels.
    // The Pop_RFont and Push_RFont calls must stay paired around the measuring. A text of 40
    // pixels returns 43, or 45 with emphasis.
    Pop_RFont(flags & ~EMPHASIS);
    const int w = Marked_Text_Width(text);
    Push_RFont();
    const int e = emphasis(flags);
    return w > 0 ? w + 3 + e : e;
}

// ---- labels ----------------------------------------------------------------------------------------

int Layout_Label(int x, int y, const char *text, const int *activity)
{
    if (noArea())
        return 0;
    return addLabel(x, y, text, state().font, labelColor(activity));
}

// activity is passed by value here; its address is used only during the call.
int Layout_Text(int x, int y, const char *text, int activity)
{
    return addLabel(x, y, text, state().font, labelColor(&activity));
}

int Layout_Label_Format(int x, int y, const char *format, ...)
{
    if (noArea())
        return 0;
    va_list args;
    va_start(args, format);
    const std::string text = formatted(format, args);
    va_end(args);
    return addLabel(x, y, text.c_str(), state().font, state().textColor);
}

int Layout_Aligned_Label(int x, int y, const char *text, int vertical, int horizontal,
                         const int *activity)
{
    if (noArea())
        return 0;
    const int w = Label_Width(text, state().font);
    // The returned width does not include the shift: for right-aligned text the label ends at x,
    // so chaining to the right continues from x and not from x + w.
    addLabel(alignX(x, w, horizontal), alignY(y, vertical), text, state().font,
             labelColor(activity));
    return w;
}

int Layout_Centred_Text(int x, int y, const char *text, const int *activity)
{
    if (noArea())
        return 0;
    return centredText(x, y, text, activity);
}

int Layout_Area_Centred_Label(int y, const char *text, const int *activity)
{
    if (noArea())
        return 0;
    return centredText(areaCentre(), y, text, activity);
}

int Layout_Area_Centred_Text(int y, const char *text, const int *activity)
{
    if (noArea())
        return 0;
    const int flags = state().font;
    const int w = Layout_Centred_Text(areaCentre(), y, text, activity);
    state().font = flags;
    return w;
}

int Layout_Column_Heading(int x, int y, const char *text, const int *activity)
{
    if (noArea())
        return 0;
    return columnHeading(x, y, text, labelColor(activity));
}

// The heading takes the text colour directly, as there is no activity argument to grey it.
int Layout_Column_Heading_Format(int x, int y, const char *format, ...)
{
    if (noArea())
        return 0;
    va_list args;
    va_start(args, format);
    const std::string text = formatted(format, args);
    va_end(args);
    return columnHeading(x, y, text.c_str(), state().textColor);
}

int Layout_Note(int x, int y, const char *text, const int *activity)
{
    if (noArea())
        return 0;
    return addLabel(x, y, text, state().font | 2, labelColor(activity));
}

int Layout_Bold_Note(int x, int y, const char *text, const int *activity)
{
    if (noArea())
        return 0;
    // 0x10002 joins the note bit 2 used by Layout_Note with the bit 0x10000 that symbolText treats
    // as bold.
    return addLabel(x, y, text, state().font | 0x10002, labelColor(activity));
}

int Layout_Link(int x, int y, const char *text, intptr_t key, intptr_t *target,
                const int *activity)
{
    if (noArea())
        return 0;
    return linkLabel(x, y, text, key, target, activity);
}

int Layout_Link_Text(int x, int y, const char *text, intptr_t key, intptr_t *target,
                     const int *activity)
{
    return linkLabel(x, y, text, key, target, activity);
}

// ---- formula symbols ---------------------------------------------------------------------------

int Layout_Symbol_Text(int x, int y, const char *symbol, const char *index, const int *activity)
{
    const SymbolWidths w = symbolText(x, y, symbol, index, activity);
    return w.r + w.index;
}

int Layout_Symbol(int x, int y, const char *symbol, const char *index, const int *activity)
{
    if (noArea())
        return 0;
    return Layout_Symbol_Text(x, y, symbol, index, activity);
}

int Layout_Bold_Symbol(int x, int y, const char *symbol, const char *index, const int *activity)
{
    if (noArea())
        return 0;
    const int flags = state().font;
    // symbolText reads boldness from the shared font, so the bit is set only for this call and the
    // old flags are put back for the items that follow.
    state().font = flags | 0x10000;
    const int w = Layout_Symbol_Text(x, y, symbol, index, activity);
    state().font = flags;
    return w;
}

// The exponent stands after the index, 5 pixels higher, not stacked above it. With an index it
// moves 1 pixel back to the left. For widths 10, 6 and 5 in a plain font, r = 23, the exponent
// starts at x + 22 and the result is 23 + 8 - 1 = 30.
int Layout_Symbol_Exponent(int x, int y, const char *symbol, const char *index,
                           const char *exponent, const int *activity)
{
    if (noArea())
        return 0;
    const SymbolWidths w = symbolText(x, y, symbol, index, activity);
    const int r = w.r + w.index;
    const int i = (index && *index) ? 1 : 0;
    const int indexFont = w.b ? 0x11002 : 0x1002;
    Add_Label_to_View_Area(state().area, x + r - i, y - 5, exponent ? exponent : "", indexFont,
                           labelColor(activity), 0);
    const int m = Text_Width_Font(exponent, 0x1002);
    return w.b + r + (m >= 1 ? m + 3 : 0) - i;
}

int Layout_Aligned_Symbol(int x, int y, const char *symbol, const char *index, int vertical,
                          int horizontal, const int *activity)
{
    if (noArea())
        return 0;
    return alignedSymbol(x, y, symbol, index, vertical, horizontal, activity);
}

int Layout_Aligned_Symbol_Text(int x, int y, const char *symbol, const char *index, int vertical,
                               int horizontal, const int *activity)
{
    return alignedSymbol(x, y, symbol, index, vertical, horizontal, activity);
}

// ---- headings and titles ------------------------------------------------------------------------

int Layout_Group_Heading(int x, int y, const char *text, const int *activity)
{
    if (noArea())
        return 0;
    const int w = Label_Width(text, state().font);
    // The label is placed in pixels, but the line goes through the layout transform. The two line
    // up only with a zero origin, zero angle and scale 1. The returned width includes 2 pixels on
    // each side even when the line mode suppresses the line.
    Layout_Line(x - 2, y + 3, x + w + 2, y + 3);
    addLabel(x, y, text, state().font, labelColor(activity));
    return w + 4;
}

int Layout_Title(int x, int y, const char *text, const int *activity)
{
    if (noArea())
        return 0;
    const int w = Label_Width(text, state().font);
    // The box also passes through the transform, so it fits the text only under the identity
    // transform. It is added ahead of the label and reaches from 12 pixels above y to 5 below.
    Layout_Rect(x - 3, y + 5, x + w + 3, y - 12);
    addLabel(x, y, text, state().font, labelColor(activity));
    return w + 6;
}

int Layout_Boxed_Heading(int x, int y, const char *text, const int *activity)
{
    if (noArea())
        return 0;
    const int w = Label_Width(text, state().font | 0x20000);
    Layout_Rect(x - 3, y + 5, x + w + 3, y - 12);
    // Layout_Column_Heading already returns its own padding, and the 6 covers the box's 3 pixels
    // per side: a text of 40 gives 45 + 6 = 51.
    return Layout_Column_Heading(x, y, text, activity) + 6;
}

// ---- world-coordinate drawing ------------------------------------------------------------------

void Layout_To_Screen(double *x, double *y)
{
    const State &s = state();
    // Both inputs are read into u and v before either is overwritten. With x0 = 10, y0 = 0, a
    // quarter turn and scale 2, the point (20, 5) gives u = 30, v = 10 and the pixel (10, -30).
    const double u = s.scale * *x - s.x0, v = s.scale * *y - s.y0;
    const double c = std::cos(s.angle), sn = std::sin(s.angle);
    *x = c * u + sn * v;
    *y = -sn * u + c * v;
}

// Undoes Layout_To_Screen in reverse order: rotate back, add the origin, divide by the scale. The
// pixel (10, -30) of the example there returns to (20, 5). With scale 0 no inverse exists and the
// values stay as given.
void Layout_From_Screen(double *x, double *y)
{
    const State &s = state();
    if (s.scale == 0)
        return;
    const double c = std::cos(s.angle), sn = std::sin(s.angle);
    const double u = c * *x - sn * *y, v = sn * *x + c * *y;
    *x = (u + s.x0) / s.scale;
    *y = (v + s.y0) / s.scale;
}

// Measured before rounding to pixels. Rotation and origin cancel out, so a world distance of 5 at
// scale 2 gives 10.
double Layout_Screen_Distance(double x1, double y1, double x2, double y2)
{
    Layout_To_Screen(&x1, &y1);
    Layout_To_Screen(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Layout_Line(double x1, double y1, double x2, double y2)
{
    if (noArea() || state().lineMode != 1)
        return;
    int a, b, c, d;
    toPixel(x1, y1, &a, &b);
    toPixel(x2, y2, &c, &d);
    addPixelLine(a, b, c, d);
}

// Each side is transformed on its own, so the outline turns with the layout angle. Layout_Rect
// instead converts two opposite corners and adds a rectangle between them.
void Layout_Rect_Outline(double x1, double y1, double x2, double y2)
{
    Layout_Line(x1, y1, x2, y1);
    Layout_Line(x2, y1, x2, y2);
    Layout_Line(x2, y2, x1, y2);
    Layout_Line(x1, y2, x1, y1);
}

int Layout_Rect(double x1, double y1, double x2, double y2)
{
    if (noArea() || !View_Area_Slot(state().area))
        return 0;
    int a, b, c, d;
    toPixel(x1, y1, &a, &b);
    toPixel(x2, y2, &c, &d);
    Add_Rect_to_View_Area(state().area, a, b, c, d, state().backColor);
    return 1;
}

void Layout_Circle(double cx, double cy, double r)
{
    if (noArea() || state().lineMode != 1)
        return;
    double px = cx + r, py = cy;
    for (int k = 1; k <= 72; ++k) {
        // The circle is 72 chords of 5 degrees. k % 72 brings the last step back to angle 0
        // exactly, so the outline closes on its starting point without a rounding gap.
        const double t = (k % 72) * 5.0 * M_PI / 180.0;
        const double nx = cx + r * std::cos(t), ny = cy + r * std::sin(t);
        Layout_Line(px, py, nx, ny);
        px = nx;
        py = ny;
    }
}

// Angles are in radians, and end must be greater than start. The points lie at start plus
// multiples of 5 degrees, strictly below end, joined by chords.
void Layout_Arc(double cx, double cy, double r, double start, double end)
{
    if (noArea() || state().lineMode != 1 || end <= start)
        return;
    const double step = 5.0 * M_PI / 180.0;
    double fx = 0, fy = 0, px = 0, py = 0;
    int n = 0;
    for (; n < 72; ++n) {
        const double t = start + n * step;
        if (t >= end)
            break;
        const double x = cx + r * std::cos(t), y = cy + r * std::sin(t);
        if (n == 0) {
            fx = x;
            fy = y;
        } else {
            Layout_Line(px, py, x, y);
        }
        px = x;
        py = y;
    }
    // All 72 points are reached only when the arc spans more than 355 degrees; the chord back to
    // the first point then closes it into a full circle.
    if (n == 72)
        Layout_Line(px, py, fx, fy);
}

// The closing line is added here, so callers need not repeat the first point. Two points give the
// same segment drawn there and back.
void Layout_Polygon(int n, const double *x, const double *y)
{
    if (noArea() || state().lineMode != 1 || n < 2 || !x || !y)
        return;
    for (int i = 1; i < n; ++i)
        Layout_Line(x[i - 1], y[i - 1], x[i], y[i]);
    Layout_Line(x[n - 1], y[n - 1], x[0], y[0]);
}

int Layout_Disc(double cx, double cy, double r)
{
    if (noArea())
        return 0;
    // The disc is built from overlapping rectangles whose opposite corners lie on the circle.
    // Finer steps for larger radii keep the edge smooth: about 16 rectangles below radius 10, 32
    // below 100, and 64 from there on. The radius compared is the world one, before scaling.
    const double step = r < 10 ? M_PI / 32 : (r < 100 ? M_PI / 64 : M_PI / 128);
    int result = 0;
    for (double t = 0; t < M_PI / 2; t += step)
        result = Layout_Rect(cx + r * std::sin(t), cy + r * std::cos(t), cx - r * std::sin(t),
                             cy - r * std::cos(t));
    return result;
}

void Layout_Fill_Polygon(int n, const double *x, const double *y)
{
    if (noArea() || n < 3 || !x || !y || !View_Area_Slot(state().area))
        return;
    // the item owns its points (one block: record, then x and y), freed with the item
    const size_t bytes = sizeof(FillPoints) + 2 * sizeof(int) * static_cast<size_t>(n);
    auto *p = static_cast<FillPoints *>(std::malloc(bytes));
    if (!p)
        return;
    // The colour is stored with the item, so a later Layout_Set_Back_Color does not change
    // polygons already added.
    p->colour = state().backColor;
    p->n = n;
    p->x = reinterpret_cast<int *>(p + 1);
    p->y = p->x + n;
    // The minima start at 0 and so can only become negative: pixels 30 and 40 leave 0, while 30
    // and -12 give -12.
    int minX = 0, minY = 0;
    for (int i = 0; i < n; ++i) {
        toPixel(x[i], y[i], &p->x[i], &p->y[i]);
        minX = std::min(minX, p->x[i]);
        minY = std::min(minY, p->y[i]);
    }
    // The item sits at 0, 0 because the points are already area pixels and paintFill adds the
    // item's position to them. From here on the area owns the block, so it must not be freed or
    // reused here.
    Add_Owned_Drawing_to_View_Area(state().area, 0, 0, minX, minY, p, paintFill);
}

void Layout_Dimension_Line(int kind, double x1, double y1, double x2, double y2, double length)
{
    if (noArea() || state().lineMode != 1)
        return;
    const State &s = state();
    if (s.scale == 0)
        return;
    const double c = std::cos(s.angle), sn = std::sin(s.angle);
    // Pixel coordinates back to world ones: the whole inverse for kind 3; for kinds 1 and 0 the
    // transform solved for the one coordinate given in pixels, the other being a world value.
    auto backX = [&](double px, double wy) {
        // The solution divides by cos(angle), so near a quarter turn the pixel value is returned
        // unconverted. Otherwise, with angle 0, x0 = 10 and scale 2, pixel 30 becomes (30 + 10) /
        // 2 = 20.
        if (std::fabs(c) < 1e-12)
            return px;
        return ((px - sn * (s.scale * wy - s.y0)) / c + s.x0) / s.scale;
    };
    auto backY = [&](double wx, double py) {
        if (std::fabs(c) < 1e-12)
            return py;
        return ((py + sn * (s.scale * wx - s.x0)) / c + s.y0) / s.scale;
    };
    // Any other kind leaves all four values as world coordinates.
    if (kind == 3) {
        Layout_From_Screen(&x1, &y1);
        Layout_From_Screen(&x2, &y2);
    } else if (kind == 1) {
        x1 = backX(x1, y1);
        x2 = backX(x2, y2);
    } else if (kind == 0) {
        y1 = backY(x1, y1);
        y2 = backY(x2, y2);
    }
    // The overhang of 5 and the length are pixel amounts. Dividing by the scale makes them keep
    // their size on screen at any scale: at scale 2 the overhang is 2.5 world units.
    const double d = 5.0 / s.scale, e = length / s.scale;
    const double m = Line_Angle(x1, y1, x2, y2);
    double px[8] = {x1, x2}, py[8] = {y1, y2};
    // The overhangs and end strokes are laid out along plain axes in the frame turned by the
    // line's angle, and Untransform_Points then takes all eight points back to world coordinates.
    Transform_Points(px, py, 2, 0, 0, m, 1);
    // The sign makes the overhang point outwards at both ends, whichever end comes first after the
    // turn.
    const double a = px[1] >= px[0] ? d : -d;
    // Points 2 and 4 bound the stroke at the first end and 5 and 7 the one at the second, while 3
    // and 6 are the ends of the lengthened main line.
    px[2] = px[0];     py[2] = py[0] - d;
    px[3] = px[0] - a; py[3] = py[0];
    px[4] = px[0];     py[4] = py[0] + e;
    px[5] = px[1];     py[5] = py[1] - d;
    px[6] = px[1] + a; py[6] = py[1];
    px[7] = px[1];     py[7] = py[1] + e;
    Untransform_Points(px, py, 8, 0, 0, m, 1);
    int ix[8], iy[8];
    for (int i = 0; i < 8; ++i)
        toPixel(px[i], py[i], &ix[i], &iy[i]);
    // The points are pixels by now, so the lines go to addPixelLine; Layout_Line would transform
    // them a second time.
    addPixelLine(ix[6], iy[6], ix[3], iy[3]);
    addPixelLine(ix[4], iy[4], ix[2], iy[2]);
    addPixelLine(ix[7], iy[7], ix[5], iy[5]);
}

// ---- value raster ------------------------------------------------------------------------------

void Value_Raster_Default(void)
{
    // With these defaults the raster points for k = 0, 1, 2 are 10, 30 and 50.
    state().rasterOffset = 10.0;
    state().rasterStep = 20.0;
}

void Set_Value_Raster_Offset(double offset) { state().rasterOffset = offset; }
void Set_Value_Raster_Step(double step) { state().rasterStep = step; }

// The fraction is cut towards zero, not rounded: 5.9 gives 5 and -5.9 gives -5.
int Value_Raster_Point(int k)
{
    return static_cast<int>(std::trunc(k * state().rasterStep + state().rasterOffset));
}

void Init_Level_Colors(void)
{
    State &s = state();
    s.levelA[0] = BLACK_CI;
    s.levelA[1] = Nearest_Color_Index(132, 97, 66);
    s.levelA[2] = Nearest_Color_Index(64, 128, 192);
    s.levelB[0] = BLACK_CI;
    s.levelB[1] = Nearest_Color_Index(100, 72, 49);
    s.levelB[2] = Nearest_Color_Index(0, 0, 150);
}

namespace {

// A negative levelA[0] stands for "not set up yet" for both palettes. Storing a negative colour in
// that slot would make the next use reset all six colours.
void ensureLevels()
{
    if (state().levelA[0] < 0)
        Init_Level_Colors();
}

int setLevel(int *palette, int index, int colour)
{
    // Set up the defaults before storing, otherwise the first lookup would overwrite the colour
    // set here.
    ensureLevels();
    if (index >= 0 && index < 3) {
        palette[index] = colour;
        return index;
    }
    // An index outside 0 to 2 goes to the top level, and the result is then the colour instead of
    // the index.
    palette[2] = colour;
    return colour;
}

int level(const int *palette, double value)
{
    ensureLevels();
    const State &s = state();
    // The upper limit is tested first and both limits belong to the higher level. With the default
    // raster, 50 and above gives palette[2], 30 up to below 50 gives palette[1], and anything
    // lower palette[0].
    if (value >= s.rasterOffset + 2 * s.rasterStep)
        return palette[2];
    if (value >= s.rasterOffset + s.rasterStep)
        return palette[1];
    return palette[0];
}

} // namespace

int Set_Level_Color_A(int index, int colour) { return setLevel(state().levelA, index, colour); }
int Set_Level_Color_B(int index, int colour) { return setLevel(state().levelB, index, colour); }
int Level_Color_A(double value) { return level(state().levelA, value); }
int Level_Color_B(double value) { return level(state().levelB, value); }
