// The multi-line text editor item of view areas: word-wrapped layout and painting, cursor,
// selection with the mouse, typing, deleting, the clipboard keys and the special-character menu.
//
// The last character of a non-empty text is a fixed end mark: the cursor never moves beyond it,
// Delete does not remove it and select-all stops before it. An empty text has no end mark: the
// cursor stands at its start and typing inserts there.
#include "mutools/viewarea.h"

#include "mutools/viewprivate.h"

#include "platform/orvowin/clipboard.h"
#include "platform/orvowin/process.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/usersettings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Editor whose loop is running, set by Edit_View_Area_Editor and put back to the outer one at its
// end. The menu callback insertSpecial and Editor_Text_Extent get no editor argument and find it
// here.
View_Area_Editor *g_current = nullptr;

struct EditorColours {
    int cursor, selection, fillBar, lineBar;
};

// Looks the colours up at the first call and keeps them, so Nearest_RGB_Color does not run during
// static initialisation.
const EditorColours &colours()
{
    static const EditorColours c = {Nearest_RGB_Color(0, 0, 255), Nearest_RGB_Color(153, 180, 209),
                                    Nearest_RGB_Color(255, 140, 140), Nearest_RGB_Color(88, 199, 143)};
    return c;
}

// Width of the first n characters of text in the font selected for the editor.
int width(const View_Area_Editor *e, const char *text, int n)
{
    if (n <= 0)
        return 0;
    // Font 0 is counted as 8 pixels a character less 3, so 1 character gives 5 and 10 give 77.
    // Other fonts are measured in the font selected at the moment, so the editor's font must be
    // selected before any layout or cursor work.
    if (e && e->font == 0)
        return 8 * n - 3;
    int extent[4];
    pxQTxX(text, n, 0, 0, extent);
    return extent[1] - extent[0];
}

// Relies on e->length, so whoever changes the text must update the length before the cursor is
// clamped with this.
char *finalChar(View_Area_Editor *e) { return e->length > 0 ? e->text + e->length - 1 : e->text; }

// Null or equal pointers both mean no selection. Users of the selection take the minimum and
// maximum of the two ends and so do not depend on their order.
bool hasSelection(const View_Area_Editor *e)
{
    return e->selStart && e->selEnd && e->selStart != e->selEnd;
}

void clearSelection(View_Area_Editor *e) { e->selStart = e->selEnd = nullptr; }

// Stores the start of line i. Indexes arrive in steps of one from 0, so a single fourfold growth
// makes room. Growing frees the old table; do not keep a pointer into it across a paint.
void setLine(View_Area_Editor *e, int i, char *p)
{
    if (i >= e->capacity) {
        const int capacity = e->capacity * 4;
        auto **table = static_cast<char **>(std::calloc(static_cast<size_t>(capacity), sizeof(char *)));
        std::memcpy(table, e->lineTable, static_cast<size_t>(e->capacity) * sizeof(char *));
        std::free(e->lineTable);
        e->lineTable = table;
        e->capacity = capacity;
    }
    e->lineTable[i] = p;
}

// Characters of the line starting at p for the wrap width.
int lineLength(const View_Area_Editor *e, const char *p, int wrap)
{
    if (*p == '\n')
        return 1;
    int h = 1;
    while (width(e, p, h) <= wrap) {
        const char c = p[h];
        if (c == '\n')
            return h + 1;
        if (c == 0)
            return h;
        ++h;
    }
    // The first h characters do not fit: break after the last blank among them, else keep the
    // characters that fit (at least one).
    int j = h - 1;
    // With "ab cd" and room for 4 characters, h stops at 5, the search finds the blank at index 2
    // and the line is "ab " (3 characters). "abcde" has no blank and is cut after 4. A blank at
    // index 0 is not used as a break.
    while (j >= 1 && p[j] != ' ')
        --j;
    h = (j >= 1) ? j + 1 : std::max(1, h - 1);
    // A line feed directly behind the break joins this line; otherwise it would start a line of
    // its own and show as an extra empty one.
    if (p[h] == '\n')
        ++h;
    return h;
}

// Index of the cursor's line: the last line whose start is not after the cursor.
int cursorLine(const View_Area_Editor *e)
{
    int i = 0;
    for (int k = 0; k < e->lines; ++k)
        if (e->lineTable[k] <= e->cursor)
            i = k;
    return i;
}

// Length of line i without its line feed (the characters drawn).
int lineChars(const View_Area_Editor *e, int i)
{
    const char *p = e->lineTable[i];
    // The end entry has no successor; its length comes from strlen, which gives 0 at the
    // terminator.
    const char *end = (i + 1 < e->lines) ? e->lineTable[i + 1] : p + std::strlen(p);
    int n = static_cast<int>(end - p);
    if (n > 0 && p[n - 1] == '\n')
        --n;
    return n;
}

// cursorX doubles as a flag: 0 means that no cursor is on the screen. An old cursor is painted
// over in the background colour before the new place is worked out, even if the new line is out of
// view.
void drawCursor(View_Area_Editor *e)
{
    if (e->cursorX) {
        pxFgc(e->backColor);
        pxLine(e->cursorX, e->cursorY - 10, e->cursorX, e->cursorY + 4);
        e->cursorX = 0;
    }
    if (e->lines == 0)
        return;
    const int i = cursorLine(e);
    // visible is the offset of the last row, not the number of rows, so first + visible is still
    // shown.
    if (i < e->first || i > e->first + e->visible)
        return;
    const char *start = e->lineTable[i];
    const int x = e->cursor == start ? e->x1 + 7
                                     : e->x1 + 7 + width(e, start, static_cast<int>(e->cursor - start)) + 2;
    // Same base line as in Paint_Editor: 16 pixels below the box top for the first row, 14 more
    // for each further row.
    const int y = e->y1 + 16 + 14 * (i - e->first);
    pxFgc(colours().cursor);
    pxLine(x, y - 10, x, y + 4);
    pxFlsh();
    e->cursorX = x;
    e->cursorY = y;
}

void eraseCursor(View_Area_Editor *e)
{
    if (e->cursorX) {
        pxFgc(e->backColor);
        pxLine(e->cursorX, e->cursorY - 10, e->cursorX, e->cursorY + 4);
        e->cursorX = 0;
    }
}

// Lays the whole text out again, which renews the line table, the length and visible, and leaves
// no cursor on the screen. Code that needs a cursor afterwards calls drawCursor.
void repaint(View_Area_Editor *e) { Paint_Editor(e->item, e->x1, e->y1, e->x2, e->y2); }

void scrollToCursor(View_Area_Editor *e)
{
    const int i = cursorLine(e);
    const int old = e->first;
    if (i < e->first)
        e->first = i;
    if (e->first < i - e->visible)
        e->first = i - e->visible;
    if (e->first != old)
        repaint(e);
}

void scrollMarks(View_Area_Editor *e)
{
    const int x1 = e->x1, y1 = e->y1, x2 = e->x2, y2 = e->y2;
    // Bar along the lower edge for the used part of maxLength: in a box 200 wide, 50 of 100
    // characters give 0.5 * 193, a bar 96 pixels long.
    if (e->maxLength > 0) {
        pxFgc(colours().fillBar);
        pxRect(x1 + 2, y2 - 3,
               x1 + 2 + static_cast<int>(static_cast<float>(e->length) / e->maxLength * (x2 - x1 - 7)),
               y2 - 2);
    }
    // Bar at the right edge for the shown part of the lines, the end entry not counted. With h
    // 100, 21 entries, first 5 and visible 9 it runs from 25 to 75.
    if (e->visible < e->lines && e->lines > 1) {
        const float h = static_cast<float>(y2 - y1 - 4);
        const float count = static_cast<float>(e->lines - 1);
        pxFgc(colours().lineBar);
        pxRect(x2 - 3, y1 + 2 + static_cast<int>(h * e->first / count), x2 - 2,
               y1 + 2 + static_cast<int>((e->first + e->visible + 1) / count * h));
    }
    pxFlsh();
}

void cursorFromMouse(View_Area_Editor *e, int mx, int my)
{
    if (e->lines == 0)
        return;
    // Row k takes the 14 pixels from y1 + 7 + 14 * k. A drag above the box can give a negative
    // line, which is raised to 0.
    const int line = std::max(0, (my - e->y1 - 7) / 14 + e->first);
    // The last entry is the end of the text and has no characters, so a click there or below goes
    // to the last character.
    if (line >= e->lines - 1) {
        e->cursor = finalChar(e);
        return;
    }
    const char *p = e->lineTable[line];
    const int n = lineChars(e, line);
    const int rel = mx - (e->x1 + 7);
    int prev = 2;
    for (int i = 0; i <= n; ++i) {
        const int boundary = i == 0 ? 2 : width(e, p, i) + 2;
        if (boundary > rel) {
            // Takes the nearer of the two boundaries around the mouse. In font 0 they lie at 2, 7,
            // 15 and so on; at rel 10 the distances are 3 and 5, so the cursor goes before the
            // second character.
            const int pick = (i > 0 && rel - prev < boundary - rel) ? i - 1 : i;
            e->cursor = const_cast<char *>(p) + std::min(pick, n);
            if (e->cursor > finalChar(e))
                e->cursor = finalChar(e);
            return;
        }
        prev = boundary;
    }
    // beyond the last character: on the line's last character
    e->cursor = const_cast<char *>(p) + std::max(0, n - (p[n] == '\n' ? 0 : 1));
    if (e->cursor > finalChar(e))
        e->cursor = finalChar(e);
}

// Moves by characters or by lines and drops the selection. The repaint at the start takes the
// highlight off and renews the line table that the line search below reads. It draws the cursor
// itself, so callers need no redraw.
void moveCursor(View_Area_Editor *e, int chars, int lines)
{
    clearSelection(e);
    eraseCursor(e);
    repaint(e);
    drawCursor(e);
    e->cursor += chars;
    if (e->cursor < e->text)
        e->cursor = e->text;
    if (e->cursor > finalChar(e))
        e->cursor = finalChar(e);
    if (lines && e->lines > 1) {
        const int i = cursorLine(e);
        // Nothing happens above the first line or below the last text line, which is entry lines -
        // 2.
        if (!((lines < 0 && i == 0) || (lines > 0 && i >= e->lines - 2))) {
            const char *start = e->lineTable[i];
            const int x = width(e, start, static_cast<int>(e->cursor - start));
            const int target = std::max(0, std::min(i + lines, e->lines - 1));
            char *p = e->lineTable[target];
            const int n = lineChars(e, target);
            int j = 0;
            while (j < n) {
                // Finds the first boundary at or right of the old position. The 2 added pixels do
                // not shift the column: in font 0, column 3 gives x 21, column 2 gives 15 and
                // column 3 gives 23, so column 3 is taken.
                const int w = j == 0 ? 2 : (e->font == 0 ? 8 * j - 1 : width(e, p, j) + 2);
                if (w >= x)
                    break;
                ++j;
            }
            e->cursor = p + j;
        }
    }
    // Clamped a second time because a page down can land on the end entry, which lies behind the
    // last character.
    if (e->cursor < e->text)
        e->cursor = e->text;
    if (e->cursor > finalChar(e))
        e->cursor = finalChar(e);
    eraseCursor(e);
    scrollToCursor(e);
    drawCursor(e);
}

void deleteSelection(View_Area_Editor *e)
{
    if (!hasSelection(e))
        return;
    char *a = std::min(e->selStart, e->selEnd), *b = std::max(e->selStart, e->selEnd);
    const size_t tail = std::strlen(b);
    std::memmove(a, b, tail + 1);
    // Clears the bytes the shortened text no longer uses, up to and including the old terminator.
    std::memset(a + tail + 1, 0, static_cast<size_t>(b - a));
    clearSelection(e);
    e->cursor = a;
    e->length = static_cast<int>(std::strlen(e->text));
    // The line table still points into the old layout; the repaint renews it before scrollToCursor
    // searches it.
    repaint(e);
    scrollToCursor(e);
}

// Replaces a selection, then inserts before the character at the cursor. The selection is deleted
// before the length check, so its room counts. The buffer must hold maxLength characters and the
// terminator. A full text ignores the character. Nothing is redrawn for the new character; the
// caller repaints.
void insertChar(View_Area_Editor *e, int c)
{
    deleteSelection(e);
    if (e->length >= e->maxLength)
        return;
    if (c == 13)
        c = 10;
    std::memmove(e->cursor + 1, e->cursor, std::strlen(e->cursor) + 1);
    *e->cursor = static_cast<char>(c);
    ++e->cursor;
    ++e->length;
}

void copySelection(View_Area_Editor *e)
{
    if (!hasSelection(e))
        return;
    char *a = std::min(e->selStart, e->selEnd), *b = std::max(e->selStart, e->selEnd);
    KVTSetClipboardText(a, static_cast<int>(b - a));
}

// Menu callback: returns 1 after passing a character to insertChar, 0 when the choice is negative
// or no editor is running. The editing loop repaints when the menu returns.
int insertSpecial(void)
{
    const int c = Get_UserSelected_SpecialCharacter();
    if (c < 0 || !g_current)
        return 0;
    insertChar(g_current, c);
    return 1;
}

void lineHome(View_Area_Editor *e, bool end)
{
    clearSelection(e);
    const int i = cursorLine(e);
    if (!end) {
        e->cursor = e->lineTable[i];
    } else if (i + 1 < e->lines) {
        // The next line's start belongs to that line, so the end is one before it: the line feed,
        // or the last character of a wrapped line. With starts at 10 and 15 the cursor goes to 14.
        e->cursor = std::max(e->lineTable[i], e->lineTable[i + 1] - 1);
    }
    if (e->cursor > finalChar(e))
        e->cursor = finalChar(e);
}

// One key of the editing loop.
void editKey(View_Area_Editor *e, int key)
{
    switch (key) {
    case 1:
        if (e->length > 0) {
            e->selStart = e->text;
            e->selEnd = finalChar(e);
            e->cursor = finalChar(e);
        }
        break;
    case 3:
        copySelection(e);
        break;
    case 24:
        copySelection(e);
        deleteSelection(e);
        break;
    case 22: {
        deleteSelection(e);
        static char clip[5001];
        clip[0] = 0;
        KVTGetClipboardText(clip, 5000);
        clip[5000] = 0;
        // Stops as soon as the text is full, so a long clipboard text is cut at maxLength. The
        // selection has already been replaced at this point.
        for (const char *p = clip; *p && e->length < e->maxLength; ++p)
            insertChar(e, static_cast<unsigned char>(*p));
        break;
    }
    case 8:
        if (hasSelection(e)) {
            deleteSelection(e);
        } else if (e->cursor > e->text) {
            --e->cursor;
            std::memmove(e->cursor, e->cursor + 1, std::strlen(e->cursor + 1) + 1);
            e->length = static_cast<int>(std::strlen(e->text));
        }
        break;
    case 339:
        if (hasSelection(e)) {
            deleteSelection(e);
        } else if (e->length > 0 && e->cursor < finalChar(e)) {
            std::memmove(e->cursor, e->cursor + 1, std::strlen(e->cursor + 1) + 1);
            e->length = static_cast<int>(std::strlen(e->text));
        }
        break;
    case 327:
    case 335:
        lineHome(e, key == 335);
        break;
    case 375:
        clearSelection(e);
        e->cursor = e->text;
        break;
    case 373:
        clearSelection(e);
        e->cursor = finalChar(e);
        break;
    case 328:
    case 336:
        // The moving keys return at once, since moveCursor has already scrolled and redrawn.
        moveCursor(e, 0, key == 328 ? -1 : 1);
        return;
    case 329:
    case 337:
        moveCursor(e, 0, key == 329 ? -e->visible : e->visible);
        return;
    case 331:
    case 333:
        moveCursor(e, key == 331 ? -1 : 1, 0);
        return;
    default:
        if (key == 13 || (key >= 32 && key <= 255))
            insertChar(e, key);
        else {
            repaint(e);
            return;
        }
        break;
    }
    // Shared end of the editing keys. The order matters: the repaint renews the line table,
    // scrollToCursor and drawCursor then look up the cursor's line in it.
    eraseCursor(e);
    repaint(e);
    scrollToCursor(e);
    drawCursor(e);
}

bool inBox(const View_Area_Editor *e, int x, int y)
{
    return x >= e->x1 && x <= e->x2 && y >= e->y1 && y <= e->y2;
}

} // namespace

// Fills extent so that extent[1] - extent[0] is the width, as the measuring in width expects of
// pxQTxX. Without a running editor the current font is measured.
void Editor_Text_Extent(const char *text, int n, int *extent)
{
    if (!extent)
        return;
    extent[0] = 0;
    extent[1] = width(g_current, text, n);
    extent[2] = extent[3] = 0;
}

// Frees the line table and the record but not the text, which belongs to the item or its caller.
// Clearing g_current keeps the menu callback from reaching a freed editor.
void Free_View_Area_Editor(View_Area_Editor *e)
{
    if (!e)
        return;
    if (g_current == e)
        g_current = nullptr;
    std::free(e->lineTable);
    delete e;
}

void Paint_Editor(View_Area_Item *item, int x1, int y1, int x2, int y2)
{
    if (!item || !item->editor || !item->text)
        return;
    View_Area_Editor *e = item->editor;
    e->text = item->text;
    e->item = item;
    e->backColor = item->aux2;
    e->textColor = item->color;
    e->length = static_cast<int>(std::strlen(item->text));
    // The buffer may have been changed since the last paint; a cursor outside the present text
    // goes back to its start.
    if (!e->cursor || e->cursor < e->text || e->cursor > e->text + e->length)
        e->cursor = e->text;
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    // Draws only where the box without its one-pixel edge meets the view set by the caller, so a
    // partly scrolled-out editor does not paint over its surroundings.
    pxView(std::max(x1 + 1, v[0]), std::max(y1 + 1, v[1]), std::min(x2 - 1, v[2]),
           std::min(y2 - 1, v[3]));
    const int colour = pxQFgc();
    pxFgc(item->aux2);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    // Offset of the last row that fits: a box 100 high gives 78 / 14 = 5, so rows 0 to 5 are
    // drawn.
    e->visible = (y2 - y1 - 22) / 14;
    Pop_RFont(e->font);
    const int wrap = x2 - x1 - 20;
    char *p = e->text;
    int i = 0;
    char *selA = hasSelection(e) ? std::min(e->selStart, e->selEnd) : nullptr;
    char *selB = hasSelection(e) ? std::max(e->selStart, e->selEnd) : nullptr;
    // Runs through the whole text even though only the rows in view are drawn, because cursor and
    // scrolling need the start of each line. The terminator gets an entry too, so an empty text
    // has one line entry.
    for (;;) {
        setLine(e, i, p);
        if (!*p)
            break;
        const int h = lineLength(e, p, wrap);
        const int k = i - e->first;
        if (k >= 0 && k <= e->visible) {
            const int base = y1 + 16 + 14 * k;
            char *end = p + h;
            // The part of the selection on this line is filled before the text is drawn, so the
            // characters stay readable on top of it.
            if (selA && selA < end && selB > p) {
                char *a = std::max(p, selA), *b = std::min(end, selB);
                pxFgc(colours().selection);
                pxRect(x1 + 8 + width(e, p, static_cast<int>(a - p)), base - 10,
                       x1 + 8 + width(e, p, static_cast<int>(b - p)), base + 2);
            }
            int n = h;
            if (n > 0 && p[n - 1] == '\n')
                --n;
            pxFgc(item->color);
            pxText(x1 + 7, base, p, n);
        }
        p += h;
        ++i;
    }
    e->lines = i + 1;
    // The background fill has wiped the cursor; without the reset the next erase would draw a line
    // through the fresh text.
    e->cursorX = 0;
    Push_RFont();
    pxFgc(colour);
    pxView(v[0], v[1], v[2], v[3]);
    pxFlsh();
}

void Edit_View_Area_Editor(View_Area_Item *item, int x1, int y1, int x2, int y2)
{
    if (!item || !item->editor || !item->text)
        return;
    View_Area_Editor *e = item->editor;
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(std::max(x1, v[0]), std::max(y1, v[1]), std::min(x2, v[2]), std::min(y2, v[3]));
    int v2[4];
    pxQVwp(&v2[0], &v2[1], &v2[2], &v2[3]);
    e->x1 = x1;
    e->y1 = y1;
    e->x2 = x2;
    e->y2 = y2;
    e->backColor = item->aux2;
    e->textColor = item->color;
    e->text = item->text;
    e->item = item;
    e->length = static_cast<int>(std::strlen(item->text));
    clearSelection(e);
    // Kept so that the outer editor, if there is one, becomes current again on return.
    View_Area_Editor *outer = g_current;
    g_current = e;
    Pop_RFont(e->font);
    // Must come before cursorFromMouse, which needs the line table and visible to turn the mouse
    // position into a text position.
    repaint(e);
    cursorFromMouse(e, M_XPOS, M_YPOS);
    drawCursor(e);
    scrollMarks(e);
    GetKVTMessage(1, nullptr);
    KVTMESSAGE msg;
    InitKVTMessage(&msg);
    for (;;) {
        const int kind = GetKVTMessage(0x1400A, &msg);
        if (getkeymask() == 1)
            break;
        if (kind == 0) {
            // nothing can arrive any more: keys left in the key buffer (their queue events were
            // passed over by an earlier wait) are still typed
            while (hitkey() != -1 && hitkey() != 27)
                editKey(e, getkey());
            break;
        }
        if (kind & KVT_WHEEL) {
            // Scrolling down ends when the last text line is in view: with 11 entries and visible
            // 5, first stops at 4. The cursor moves a line along, since moveCursor scrolls to it
            // and would otherwise pull the window back.
            if (M_SCROLL < 0 && e->first + e->visible < e->lines - 2) {
                ++e->first;
                moveCursor(e, 0, 1);
            } else if (M_SCROLL > 0 && e->first > 0) {
                --e->first;
                moveCursor(e, 0, -1);
            }
            repaint(e);
            drawCursor(e);
            M_SCROLL = 0;
        } else if (kind & KVT_LEFT_DOWN) {
            // a click outside ends the editing; the caller hands it on (still pressed)
            if (!inBox(e, M_XPOS, M_YPOS))
                break;
            eraseCursor(e);
            clearSelection(e);
            cursorFromMouse(e, M_XPOS, M_YPOS);
            char *press = e->cursor;
            const int px = M_XPOS, py = M_YPOS;
            bool dragged = false;
            while (M_LEFT) {
                if (!GetKVTMessage(0x40000021, &msg))
                    break;
                if (!M_LEFT)
                    break;
                // Up to 5 pixels of movement still count as a click, so a slightly shaky press
                // does not select. Once passed, the limit no longer applies for this press.
                if (std::abs(M_XPOS - px) > 5 || std::abs(M_YPOS - py) > 5 || dragged) {
                    dragged = true;
                    // Dragging past the lower or upper edge scrolls a line per pass; the sleep
                    // limits the speed. The press position stays valid because it points into the
                    // text, not to a row.
                    if (M_YPOS >= e->y2 && e->first + e->visible < e->lines - 2) {
                        ++e->first;
                        repaint(e);
                        KVTSleep(50);
                    } else if (M_YPOS <= e->y1 && e->first > 0) {
                        --e->first;
                        repaint(e);
                        KVTSleep(50);
                    }
                    cursorFromMouse(e, M_XPOS, M_YPOS);
                    if (e->cursor != press) {
                        e->selStart = std::min(press, e->cursor);
                        e->selEnd = std::max(press, e->cursor);
                        repaint(e);
                    }
                }
            }
            if (!hasSelection(e)) {
                clearSelection(e);
                repaint(e);
            }
            drawCursor(e);
        } else if (kind & KVT_RIGHT_DOWN) {
            static MENUE_ENTRY entry = {"Sonderzeichen", 1, nullptr, nullptr, insertSpecial, "_SPEC"};
            static MENUE menu = {1, 13, &entry};
            Menue_Manager(&menu);
            // insertSpecial changes the text without drawing, so the layout must be renewed before
            // the cursor's line is looked up.
            repaint(e);
            scrollToCursor(e);
            drawCursor(e);
        } else if (kind & KVT_KEY) {
            // Esc ends the editing and stays waiting for the sheet (its cancel)
            if (hitkey() == 27)
                break;
            if (hitkey() != -1)
                editKey(e, getkey());
        }
        scrollMarks(e);
    }
    eraseCursor(e);
    // The closed editor shows its text from the top again.
    e->first = 0;
    clearSelection(e);
    repaint(e);
    drawCursor(e);
    // Leaves the box painted without a cursor. After it the font, the view and the current editor
    // are put back as they were on entry.
    Paint_Editor(item, x1, y1, x2, y2);
    Push_RFont();
    pxView(v[0], v[1], v[2], v[3]);
    g_current = outer;
}
