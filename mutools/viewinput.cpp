// Input of view areas: one pass of hover states, clicks on items, field editors and choice
// popups, and the short keys Esc, Enter and F1.
#include "mutools/viewarea.h"

#include "mutools/viewprivate.h"

#include "kvtlib/kvtwin.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/psreplay.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstring>

using namespace viewarea;

namespace {

// Guards the saved screen pixels: they are restored only while this is true, so hiding a hint
// twice does nothing.
bool g_hintShown = false;
// Left, top, right and bottom of the last hint box drawn. Hiding the box leaves them as they are,
// and they are zeros until the first one.
int g_hint[4] = {0, 0, 0, 0};

// An item without an activity pointer counts as inactive, as does one whose pointer leads to zero.
bool active(const View_Area_Item *item) { return item->activity && *item->activity; }

bool isField(int type)
{
    return type == VA_FLOAT || type == VA_TEXT || type == VA_STRINGLIST || type == VA_PICTURE_LIST;
}

// Screen geometry of one pass: the area's screen rectangle and its scroll position.
struct Geometry {
    Scrollable_View_Area *slot;
    int x1, y1, x2, y2;
    int scrollX, scrollY;
    // Item coordinates belong to the scrolled content. With the area at 100, an item at 250 and a
    // scroll of 200, the screen position is 100 + 250 - 200 = 150.
    int sx(const View_Area_Item *item) const { return x1 + item->x1 - scrollX; }
    int sy(const View_Area_Item *item) const { return y1 + item->y1 - scrollY; }
    // Valid only for items whose x2 and y2 are corner coordinates. Picture lists keep a width and
    // height there, and text fields keep their visible length in y2.
    int sx2(const View_Area_Item *item) const { return x1 + item->x2 - scrollX; }
    int sy2(const View_Area_Item *item) const { return y1 + item->y2 - scrollY; }
};

// The result is a snapshot: whoever scrolls the area afterwards must update scrollX and scrollY in
// it, as scrollToField does.
Geometry geometryOf(Scrollable_View_Area *s)
{
    Geometry g{};
    g.slot = s;
    screenRect(s, &g.x1, &g.y1, &g.x2, &g.y2);
    Inquire_Scrollable_Area_PS(s->area, &g.scrollX, &g.scrollY);
    return g;
}

void repaint(const Geometry &g)
{
    // Painting happens only for an activity of exactly 1, but the flush is done in either case, so
    // earlier drawing still gets out.
    if (g.slot->activity == 1)
        View_Area_Paint(g.scrollX, g.scrollY, g.x1, g.y1, g.x2, g.y2, g.slot);
    pxFlsh();
}

int xWidth(int font)
{
    return fontTextWidth("X", font) + 1;
}

// Width of a field for hits and scrolling.
int fieldWidth(const View_Area_Item *item, bool evenFloat)
{
    switch (item->type) {
    case VA_FLOAT: {
        char work[WORK_BUFFER];
        formatFloat(item, work);
        const int w = fontTextWidth(work, item->font);
        // Rounds up to an even width and adds 2, so 37 gives 40 and 36 gives 38. Scrolling uses
        // this wider figure, hit tests the plain one.
        return evenFloat ? w + (w & 1) + 2 : w;
    }
    case VA_TEXT:
        // For a text field y2 is the number of visible characters, not a coordinate, and each is
        // reckoned as wide as an X plus one pixel.
        return item->y2 * xWidth(item->font);
    case VA_STRINGLIST:
        return item->aux + 18;
    case VA_PICTURE_LIST:
        return item->x2 + 20;
    default:
        return 0;
    }
}

void waitRelease()
{
    // Ends when the button is up, or earlier when Get_Mouse_Event returns zero, so the button
    // state is not certain afterwards.
    while (M_LEFT)
        if (!Get_Mouse_Event())
            break;
}

// Edits one field (steps 2-4); returns the result of its editor or popup.
int editField(Geometry &g, View_Area_Item *item)
{
    const int sx = g.sx(item), sy = g.sy(item);
    int e = 0;
    switch (item->type) {
    case VA_PICTURE_LIST:
        e = Popup_Picture_List(g.y1, g.y2, sx, sy, item);
        break;
    case VA_STRINGLIST:
        e = Popup_String_List(sx, sy, item);
        break;
    case VA_FLOAT:
        e = item->rule ? Short_Edit_Float_Ruled(sx - 8, sy - 14, item->text, item->number,
                                                *item->rule)
                       : Short_Edit_Float(sx - 8, sy - 14, item->text, item->number);
        break;
    case VA_TEXT: {
        char work[WORK_BUFFER];
        workCopy(work, item->text, item->aux);
        // The field shows fewer characters than it may hold, so the editor has to scroll within
        // it.
        if (item->y2 < item->aux)
            Set_Short_Edit_Text_Scrollmode(item->aux);
        e = Short_Edit_Text(sx - 8, sy - 14, work, item->y2, 0);
        // back into the caller's buffer, never beyond the capacity it had
        work[std::min(item->aux, WORK_BUFFER - 1)] = 0;
        std::memcpy(item->text, work, std::strlen(work) + 1);
        break;
    }
    default:
        break;
    }
    // The callbacks run whatever the editor or popup returned, so they must cope with an unchanged
    // value.
    if (item->type == VA_FLOAT && item->floatAction)
        item->floatAction(item->number);
    if ((item->type == VA_STRINGLIST || item->type == VA_PICTURE_LIST) && item->action &&
        item->value)
        item->action(*item->value);
    // Puts the pointer position on the field just edited. For float, text and string list fields
    // this point lies within the box that hits() tests.
    M_XPOS = sx;
    M_YPOS = sy - 8;
    return e;
}

// Scrolls the area so that the field is visible (before the next field of a chain opens).
void scrollToField(Geometry &g, const View_Area_Item *item)
{
    Scrollable_View_Area *s = g.slot;
    const int w = fieldWidth(item, true);
    const int x = item->x1, y = item->y1;
    // Keeps 9 pixels free to the left. A field at 100 with a scroll of 95 has only 5, so the
    // scroll becomes 91.
    int nx = (x - g.scrollX < 9) ? x - 9 : g.scrollX;
    // Tested after the left side, so the right end wins when a field does not fit. For an area
    // from 0 to 300, a field at 400 and 50 wide gives 400 + 50 - 300 + 6 = 156, and its end plus
    // margin lands on 299, just inside.
    if (g.x1 + x - nx + w + 5 >= g.x2)
        nx = g.x1 + x + w - g.x2 + 6;
    nx = std::max(0, nx);
    // The same for the height, with 13 pixels above and 4 below. Before the clamp to zero, this
    // also meets the vertical limits that hits() sets for fields.
    int ny = (y - g.scrollY < 13) ? y - 13 : g.scrollY;
    if (g.y1 + y - ny + 4 >= g.y2)
        ny = g.y1 + y - g.y2 + 5;
    ny = std::max(0, ny);
    if (nx != g.scrollX || ny != g.scrollY) {
        s->scrollX = nx;
        s->scrollY = ny;
        Set_Scrollable_Area_PS(s->area, nx, ny);
        // Reads the position back, so that the slot and the geometry hold what the area really
        // took. The repaint and the next editor are placed by these values.
        Inquire_Scrollable_Area_PS(s->area, &s->scrollX, &s->scrollY);
        g.scrollX = s->scrollX;
        g.scrollY = s->scrollY;
        applySliders(s);
    }
}

// The field editing of a click, with the chain to the next active fields.
int editChain(Geometry &g, View_Area_Item *item)
{
    waitRelease();
    // Drops keys typed before the click, which would otherwise go into the editor about to open.
    while (hitkey() != -1)
        getkey();
    int e = editField(g, item);
    repaint(g);
    // A nonzero result moves on to the next active field in list order, and zero ends the chain.
    // It runs only forward and does not wrap to the first item.
    for (View_Area_Item *next = item->next; e && next; next = next->next) {
        if (!isField(next->type) || !active(next))
            continue;
        scrollToField(g, next);
        repaint(g);
        e = editField(g, next);
        repaint(g);
    }
    repaint(g);
    return 1;
}

bool hits(const Geometry &g, View_Area_Item *item, int mx, int my)
{
    const int sx = g.sx(item), sy = g.sy(item);
    switch (item->type) {
    case VA_CHECKBOX:
    case VA_RADIO: {
        if (!active(item))
            return false;
        // Without text the width of -9 limits the hit to the box itself, from sx - 20 to sx - 9. A
        // text 40 pixels wide extends it to sx + 40.
        const int w = item->text ? fontTextWidth(item->text, item->font) : -9;
        return mx >= sx - 20 && mx <= sx + w && my >= sy - 10 && my <= sy + 2;
    }
    case VA_SELECTABLE_LABEL: {
        const int w = fontTextWidth(item->text, item->font);
        return mx >= sx - 2 && mx <= sx + w + 2 && my >= sy - 9 && my <= sy + 2;
    }
    case VA_FLOAT:
    case VA_TEXT:
    case VA_STRINGLIST:
        // The vertical limits against the area refuse a field that is partly scrolled out at the
        // top or bottom, so its editor does not open there.
        return active(item) && mx >= sx - 6 && my >= sy - 13 && my <= sy + 5 && sy - g.y1 >= 12 &&
               sy + 2 < g.y2 && mx <= sx + fieldWidth(item, false) + 6;
    // Here sy is the top edge, whereas for the text-like fields the box reaches mostly upwards
    // from sy.
    case VA_PICTURE_LIST:
        return active(item) && mx >= sx && mx <= sx + item->x2 + 20 && my >= sy &&
               my <= sy + item->y2 + 5;
    case VA_HOTSPOT:
        return mx >= sx && mx <= g.sx2(item) && my >= sy && my <= g.sy2(item);
    case VA_PICTURE_BUTTON:
        return active(item) && mx >= sx && mx <= g.sx2(item) && my >= sy && my <= g.sy2(item);
    case VA_EDITOR:
        return mx >= sx && mx <= g.sx2(item) && my >= sy && my <= g.sy2(item);
    default:
        return false;
    }
}

bool shortKeyWaiting(const Scrollable_View_Area *s, int key)
{
    (void)s;
    return (key == 27 && breakShortKey()) || (key == 13 && okShortKey()) ||
           (key == 315 && helpShortKey());
}

// The hover wait: shows hover frames, cursors and hints until an ending condition.
void hoverWait(Scrollable_View_Area *s)
{
    Geometry g = geometryOf(s);
    int rx1 = g.x1, ry1 = g.y1, rx2 = g.x2, ry2 = g.y2;
    // The hover rectangle is given in content coordinates and so moves with the scroll. Without it
    // the whole area is the region.
    if (s->hoverRectFlag) {
        rx1 = g.x1 + s->hx1 - g.scrollX;
        ry1 = g.y1 + s->hy1 - g.scrollY;
        rx2 = g.x1 + s->hx2 - g.scrollX;
        ry2 = g.y1 + s->hy2 - g.scrollY;
    }
    int mask = 2 | 0x4020 | 0x80000;
    if (s->rightBreak)
        mask |= 8;
    if (anyShortKey() || s->keyBreak)
        mask |= 0x10000;
    KVTMESSAGE msg;
    InitKVTMessage(&msg);
    // The loops look at the stop flag only between messages, so the wait for a message gets a
    // timeout as well.
    if (s->stopFlag) {
        mask |= 0x40000000;
        msg.timeout = 100;
    }
    auto inRegion = [&] { return M_XPOS >= rx1 && M_XPOS <= rx2 && M_YPOS >= ry1 && M_YPOS <= ry2; };
    auto ends = [&] {
        if (!inRegion() || M_LEFT || M_SCROLL || getkeymask() == 1)
            return true;
        // The key is only looked at and stays queued, because Edit_View_Area looks at it again
        // after the wait and takes it there.
        const int key = hitkey();
        if (key != -1 && (s->keyBreak || shortKeyWaiting(s, key)))
            return true;
        return s->rightBreak && M_RIGHT;
    };
    while (!s->stopFlag || *s->stopFlag == 0) {
        const int kind = GetKVTMessage(mask, &msg);
        if (kind == 0 || ends())
            return;
        for (View_Area_Item *item = s->first; item; item = item->next) {
            const bool button = item->type == VA_PICTURE_BUTTON && active(item);
            // A hotspot with neither cursor nor hint has nothing to show and is passed over.
            const bool spot = item->type == VA_HOTSPOT && (item->aux || item->text);
            if (!button && !spot)
                continue;
            const int bx1 = g.sx(item), by1 = g.sy(item), bx2 = g.sx2(item), by2 = g.sy2(item);
            auto inItem = [&] { return M_XPOS >= bx1 && M_XPOS <= bx2 && M_YPOS >= by1 && M_YPOS <= by2; };
            if (!inItem())
                continue;
            // Buttons keep their cursor in color and their hint in text2, hotspots in aux and
            // text.
            const int cursor = button ? item->color : item->aux;
            const char *hint = button ? item->text2 : item->text;
            if (button)
                drawButtonFrame(item, 2, bx1, by1, g.x1, g.y1, g.x2, g.y2);
            if (cursor)
                setMouseCursor(cursor);
            if (hint)
                Show_Hint_Box(hint, 1);
            while (inItem() && inRegion() && !ends() &&
                   (!s->stopFlag || *s->stopFlag == 0)) {
                if (!GetKVTMessage(mask, &msg))
                    break;
            }
            // The hint goes first: its saved pixels were taken with the hover frame already drawn,
            // so restoring them after the normal frame could bring parts of the hover frame back.
            Show_Hint_Box(hint, 0);
            if (button)
                drawButtonFrame(item, 1, bx1, by1, g.x1, g.y1, g.x2, g.y2);
            if (cursor)
                setMouseCursor(0);
            // After a scroll the geometry taken at the start no longer fits, so no further item
            // may be tested with it.
            if (M_SCROLL || getkeymask() == 1)
                return;
        }
        // the events read while over an item may already have ended the wait
        if (ends())
            return;
    }
}

} // namespace

void Hover_View_Area(int index)
{
    if (Scrollable_View_Area *s = definedSlot(index))
        hoverWait(s);
}

// Returns 1 when a click or short key was handled here, and 0 when nothing was or when a text
// editor item was left.
int Edit_View_Area(int index)
{
    Scrollable_View_Area *s = definedSlot(index);
    if (!s)
        return 0;
    // A click that ended a field's editor (on another field of this area, say) reaches the sheet
    // after its button was released: it acts as the click it was, at its own point, so that the
    // field clicked opens and what is typed next goes into it.
    int clickX = 0, clickY = 0;
    const bool replayed = Take_Replayed_Click_PS(&clickX, &clickY);
    if (replayed) {
        M_XPOS = clickX;
        M_YPOS = clickY;
    }
    if (!M_LEFT && !replayed)
        hoverWait(s);
    if (getkeymask() == 1)
        return 0;
    if (M_LEFT || replayed) {
        Geometry g = geometryOf(s);
        bool cleared = false;
        // Every click first clears the label targets, so choosing label B drops label A, and a
        // click on empty space drops the choice altogether. This must come before the hit test,
        // which sets the new target.
        for (View_Area_Item *item = s->first; item; item = item->next) {
            if (item->type != VA_SELECTABLE_LABEL)
                continue;
            auto *target = reinterpret_cast<intptr_t *>(item->object3);
            if (target && *target) {
                *target = 0;
                cleared = true;
            }
        }
        const int mx = M_XPOS, my = M_YPOS;
        // The first item in list order that is hit takes the click, so of two overlapping items
        // the earlier one wins.
        for (View_Area_Item *item = s->first; item; item = item->next) {
            if (!hits(g, item, mx, my))
                continue;
            switch (item->type) {
            case VA_CHECKBOX:
            case VA_RADIO:
                // A checkbox turns any nonzero value into 0 and 0 into 1. A radio button stores
                // its own aux, so a group can share one value. The action sees the new value.
                if (item->value) {
                    *item->value = item->type == VA_CHECKBOX ? (*item->value == 0 ? 1 : 0) : item->aux;
                    if (item->action)
                        item->action(*item->value);
                }
                break;
            case VA_SELECTABLE_LABEL:
            case VA_HOTSPOT:
                // object3 holds the address of the target as an integer, and object2 is the value
                // stored there.
                if (auto *target = reinterpret_cast<intptr_t *>(item->object3))
                    *target = item->object2;
                break;
            case VA_PICTURE_BUTTON:
                drawButtonFrame(item, 3, g.sx(item), g.sy(item), g.x1, g.y1, g.x2, g.y2);
                waitRelease();
                drawButtonFrame(item, 1, g.sx(item), g.sy(item), g.x1, g.y1, g.x2, g.y2);
                // For a button the font member is the value reported. It is stored after the
                // release, wherever the pointer is by then.
                if (item->value)
                    *item->value = item->font;
                break;
            case VA_EDITOR:
                Edit_View_Area_Editor(item, g.sx(item), g.sy(item), g.sx2(item), g.sy2(item));
                // The click outside the text that ended the editing counts as well: inside the
                // area it is handled here at once (a button it hits is pressed), elsewhere the
                // sheet handles it next.
                if (M_LEFT && !hits(g, item, M_XPOS, M_YPOS)) {
                    if (M_XPOS >= g.x1 && M_XPOS <= g.x2 && M_YPOS >= g.y1 && M_YPOS <= g.y2)
                        return Edit_View_Area(index);
                    Keep_Sheet_Click(M_XPOS, M_YPOS);
                    return 0;
                }
                waitRelease();
                return 0;
            // Only the four field types get here, since hits() refuses every type it does not
            // know.
            default:
                return editChain(g, item);
            }
            repaint(g);
            // Without this wait the same press would count again in the next pass and flip a
            // checkbox back.
            waitRelease();
            return 1;
        }
        if (cleared)
            repaint(g);
        // A click that only cleared a label still returns 1, so the caller learns that a value
        // changed.
        waitRelease();
        return cleared ? 1 : 0;
    }
    if (!anyShortKey())
        return 0;
    const int key = hitkey();
    intptr_t value = 0;
    intptr_t *target = nullptr;
    if (key == 27 && breakShortKey()) {
        value = s->breakValue;
        target = s->breakTarget;
    } else if (key == 13 && okShortKey()) {
        value = s->okValue;
        target = s->okTarget;
    } else if (key == 315 && helpShortKey()) {
        value = s->helpValue;
        target = s->helpTarget;
    } else {
        return 0;
    }
    // The key is removed only once its value has been stored. A key that is not wanted, or has no
    // target, stays queued.
    if (!target)
        return 0;
    *target = value;
    getkey();
    return 1;
}

// Hiding ignores the text, which may then be null. Only one box exists at a time, and showing
// another first restores the screen under the old one.
void Show_Hint_Box(const char *text, int on)
{
    if (!on) {
        if (g_hintShown) {
            Restore_Screen_Rectangle();
            pxFlsh();
            g_hintShown = false;
        }
        return;
    }
    if (!text)
        return;
    if (g_hintShown)
        Show_Hint_Box(nullptr, 0);
    Pop_RFont(4096);
    int w = 0, n = 0;
    // Finds the widest line and the number of lines. "ab" with a newline at its end counts as two,
    // the second empty, and an empty text counts as one.
    for (const char *p = text;;) {
        const char *e = std::strchr(p, '\n');
        const int len = e ? static_cast<int>(e - p) : static_cast<int>(std::strlen(p));
        int extent[4];
        pxQTxX(p, len, 0, 0, extent);
        w = std::max(w, extent[1] - extent[0]);
        ++n;
        if (!e)
            break;
        p = e + 1;
    }
    int x1 = M_XPOS, y1 = M_YPOS + 20;
    int x2 = x1 + w + 10, y2 = y1 + n * RFONT_HEIGHT + 5;
    // Shifts the box left without changing its width. On a screen 800 wide, a right edge of 830
    // moves to 791 and the left edge moves by the same 39. The bottom edge is treated likewise.
    if (x2 >= NPIXEL_X - 8) {
        x1 -= x2 - (NPIXEL_X - 9);
        x2 = NPIXEL_X - 9;
    }
    if (y2 >= NPIXEL_Y - 8) {
        y1 -= y2 - (NPIXEL_Y - 9);
        y2 = NPIXEL_Y - 9;
    }
    int v[4];
    // The box is placed in screen coordinates and may reach outside the current view, so the view
    // is reset for drawing and put back at the end.
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxResetView();
    // Must come before the first drawing, or hiding the hint would restore the box itself.
    Save_Screen_Rectangle(x1, y1, x2, y2);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x1, y1, x2, y2);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    int i = 0;
    for (const char *p = text;; ++i) {
        const char *e = std::strchr(p, '\n');
        const int len = e ? static_cast<int>(e - p) : static_cast<int>(std::strlen(p));
        // Line i is placed at (i + 1) font heights below the top, which leaves 5 pixels under the
        // last one.
        pxText(x1 + 5, y1 + (i + 1) * RFONT_HEIGHT, p, len);
        if (!e)
            break;
        p = e + 1;
    }
    Push_RFont();
    pxView(v[0], v[1], v[2], v[3]);
    pxFlsh();
    g_hint[0] = x1;
    g_hint[1] = y1;
    g_hint[2] = x2;
    g_hint[3] = y2;
    g_hintShown = true;
}

// Gives the last box shown, even when it is hidden again. Null pointers are skipped, so a caller
// can ask for single edges.
void Hint_Box_Rect(int *x1, int *y1, int *x2, int *y2)
{
    if (x1) *x1 = g_hint[0];
    if (y1) *y1 = g_hint[1];
    if (x2) *x2 = g_hint[2];
    if (y2) *y2 = g_hint[3];
}
