// Scrollable view areas: the slot table, the item model and every operation that creates,
// changes, scrolls and frees areas and items.
#include "mutools/viewarea.h"

#include "mutools/viewprivate.h"

#include "kvtlib/kvtwin.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/usersettings.h"
#include "platform/orvowin/process.h"
#include "platform/orvowin/numberfields.h"
#include "platform/orvowin/px/pxfont.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The index into this table is the handle callers hold. The area field tells the state: negative
// is free, VIEW_AREA_RESERVED is reserved, 0 is an area the sheet refused, anything else is the
// sheet's handle. The sheet keeps slot addresses as callback data, so the table must not move.
Scrollable_View_Area g_slots[VIEW_AREA_MAX];
// Zeroed memory would read as area 0, which counts as used; the slots must therefore be marked
// free before the first search.
bool g_slotsReady = false;
bool g_settingsRead = false;
bool g_defaultColour = false;
int g_defaultBack = 0;
// In the order of the names in readShortKeys: break, ok, help, jump. The accessors below rely on
// these positions.
int g_shortKeys[4] = {0, 0, 0, 0};

void readySlots()
{
    if (g_slotsReady)
        return;
    for (Scrollable_View_Area &s : g_slots) {
        std::memset(&s, 0, sizeof s);
        s.area = VIEW_AREA_FREE;
    }
    g_slotsReady = true;
}

bool validIndex(int index) { return index >= 0 && index < VIEW_AREA_MAX; }

// The slot when it holds an area or a reservation.
Scrollable_View_Area *usedSlot(int index)
{
    readySlots();
    if (!validIndex(index) || g_slots[index].area < 0)
        return nullptr;
    return &g_slots[index];
}

// Has to run before resetSlot, which copies the colour into the slot. The lookup is done once and
// kept.
void defaultColour()
{
    if (!g_defaultColour) {
        g_defaultBack = Nearest_Color_Index(255, 251, 240);
        g_defaultColour = true;
    }
}

}  // namespace

// Only drops the flag; the settings are read again by the next Define_View_Area, and until then
// the old keys stay in force.
void Reread_View_Area_Short_Keys(void)
{
    g_settingsRead = false;
}

namespace {

void readShortKeys()
{
    if (g_settingsRead)
        return;
    g_settingsRead = true;
    static const char *const names[4] = {"UseSheetBreakShortKey", "UseSheetOkShortKey",
                                         "UseSheetHelpShortKey", "UseSheetJumpShortKey"};
    for (int i = 0; i < 4; ++i) {
        char buffer[21];
        int v = 0;
        // A setting that is missing or does not start with a number leaves the previous value, 0
        // at first.
        if (KVTGetUserString(names[i], buffer, 21) && std::sscanf(buffer, "%d", &v) == 1)
            g_shortKeys[i] = v;
    }
}

// Takes the lowest free index, so the index of an undefined area is soon given to another one;
// callers must drop theirs after Undefine_View_Area.
int firstFreeSlot()
{
    readySlots();
    for (int i = 0; i < VIEW_AREA_MAX; ++i)
        if (g_slots[i].area < 0)
            return i;
    return -1;
}

// Overwrites the item pointers without freeing them, so it may only be used on a slot whose items
// are gone. It also leaves area at 0, which already counts as used, until the caller sets it.
void resetSlot(Scrollable_View_Area &s)
{
    std::memset(&s, 0, sizeof s);
    s.backColor = g_defaultBack;
    s.frameFlag = 1;
}

void attachArea(int index, Scrollable_View_Area &s, int x1, int y1, int x2, int y2, int hSlider,
                int vSlider)
{
    // A slider takes a strip of 17 pixels off the view, and the reduced corners are the ones
    // stored: a right edge of 400 with a vertical slider becomes 383, and View_Area_Size reports
    // the smaller width.
    if (vSlider)
        x2 -= 17;
    if (hSlider)
        y2 -= 17;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    s.activity = 1;
    // The slot itself goes along as callback data, which is how painting finds its items.
    s.area = Add_Scrollable_Area_to_PS(x1, y1, x2, y2, 1, 0, 10, 10, View_Area_Paint_Callback, &s, 1);
    if (s.area <= 0) {
        // the sheet refused the area: the slot stays defined so the index is usable, but shows
        // nothing (a handle of 0 is ignored by the sheet calls)
        s.area = 0;
    }
    (void)index;
    s.vSlider = s.hSlider = 0;
    if (vSlider) {
        s.vSlider = Add_VSlider_to_Scrollable_Area(s.area, 5, 10, -1, 0);
        Set_VSlider_Speed(s.vSlider, 0.1, 0.0);
    }
    if (hSlider) {
        s.hSlider = Add_HSlider_to_Scrollable_Area(s.area, 5, 10, -1, 0);
        Set_HSlider_Speed(s.hSlider, 0.1, 0.0);
    }
}

char *copyText(const char *text)
{
    if (!text)
        return nullptr;
    const size_t n = std::strlen(text);
    char *c = static_cast<char *>(std::malloc(n + 1));
    if (c)
        std::memcpy(c, text, n + 1);
    return c;
}

// Ownership depends on the type. The listed types hold a copy made by copyText; the text of
// VA_TEXT and VA_EDITOR is the caller's buffer and must not be freed. A new type with a copied
// text has to be added to this list. The second text is owned by the item for every type.
void freeItem(View_Area_Item *item)
{
    switch (item->type) {
    case VA_FLOAT:
    case VA_LABEL:
    case VA_PICTURE:
    case VA_ROTATED_LABEL:
    case VA_CHECKBOX:
    case VA_RADIO:
    case VA_SELECTABLE_LABEL:
    case VA_HOTSPOT:
    case VA_PICTURE_LIST:
    case VA_PICTURE_BUTTON:
        std::free(item->text);
        break;
    default:
        break;
    }
    std::free(item->text2);
    if (item->editor)
        Free_View_Area_Editor(item->editor);
    delete item->rule;
    delete item;
}

void freeFrom(View_Area_Item *item)
{
    while (item) {
        View_Area_Item *next = item->next;
        freeItem(item);
        item = next;
    }
}

// Reads the scroll position back before the content goes, so an area that is cleared, refilled and
// updated returns to where it stood. An inactive, refused or reserved area is not asked and keeps
// the stored position.
void freeItems(Scrollable_View_Area &s)
{
    if (s.activity && s.area > 0 && s.area != VIEW_AREA_RESERVED)
        Inquire_Scrollable_Area_PS(s.area, &s.scrollX, &s.scrollY);
    freeFrom(s.first);
    s.first = s.last = nullptr;
    s.contentWidth = s.contentHeight = 0;
}

// Appends at the end, so the list keeps the order of the Add calls, and last is the item that the
// functions changing the last item work on. The parentheses after the type zero the fields no Add
// function sets.
View_Area_Item *newItem(Scrollable_View_Area *s, int type)
{
    auto *item = new View_Area_Item();
    item->type = type;
    if (s->last)
        s->last->next = item;
    else
        s->first = item;
    s->last = item;
    return item;
}

void setBox(View_Area_Item *item, int x1, int y1, int x2, int y2)
{
    item->x1 = x1;
    item->y1 = y1;
    item->x2 = x2;
    item->y2 = y2;
}

// The content size only grows here; freeItems sets it back to 0.
void growWidth(Scrollable_View_Area *s, int w) { s->contentWidth = std::max(s->contentWidth, w); }

// Raises the content height to h; returns the "y + 10 when grown, else y + 9" value.
int growHeight(Scrollable_View_Area *s, int h)
{
    // An equal height counts as not grown: at a content height of 50, h = 60 returns 60 and raises
    // it, while h = 50 returns 49.
    if (h > s->contentHeight) {
        s->contentHeight = h;
        return h;
    }
    return h - 1;
}

// Widens the content to the box's right end and raises it to y1 and then y2, each plus the
// margin; returns the value growHeight gives for y2.
int growToBox(Scrollable_View_Area *s, int x1, int y1, int x2, int y2)
{
    // Both ends are applied because the box may be given upside down: y1 = 80 and y2 = 20 in an
    // empty area raise the height to 90, yet the result is 29, taken from y2.
    growWidth(s, std::max(x1, x2) + 10);
    growHeight(s, y1 + 10);
    return growHeight(s, y2 + 10);
}

// Splits label font flags into the style and the flags kept.
int labelStyle(int &font)
{
    // One style wins, tested in the order 0x20000, 0x40000, 0x10000, and all three bits leave the
    // font so that it can be used for measuring. 266243 is 0x41003: style 3, and font 0x1003
    // remains.
    int style = 0;
    if (font & 0x20000)
        style = 2;
    else if (font & 0x40000)
        style = 3;
    else if (font & 0x10000)
        style = 1;
    font &= ~(0x10000 | 0x20000 | 0x40000);
    return style;
}

// Changes the caller's font, so it has to run before the font is stored or measured: 0x11003
// returns 1 and leaves 0x1003.
int boldFlag(int &font)
{
    const int bold = (font & 0x10000) ? 1 : 0;
    font &= ~0x10000;
    return bold;
}

// Gives the newest item if it has a wanted type, otherwise null. The functions built on it must
// therefore directly follow the Add call they refine; after another type of item, or on a reserved
// area, they do nothing.
View_Area_Item *lastOfType(int index, int type1, int type2 = -1)
{
    Scrollable_View_Area *s = viewarea::definedSlot(index);
    if (!s || !s->last)
        return nullptr;
    if (s->last->type == type1 || s->last->type == type2)
        return s->last;
    return nullptr;
}

// The sheet needs the content size before the position. The position is read back because the
// sheet may settle on another one than asked for, and the slot has to hold what is really shown.
void setScroll(Scrollable_View_Area *s)
{
    Resize_Origin_of_Scrollable_Area_PS(s->area, s->contentWidth, s->contentHeight);
    Set_Scrollable_Area_PS(s->area, s->scrollX, s->scrollY);
    Inquire_Scrollable_Area_PS(s->area, &s->scrollX, &s->scrollY);
    viewarea::applySliders(s);
}

} // namespace

namespace viewarea {

// For operations that need the sheet's handle: unlike usedSlot it refuses a mere reservation.
Scrollable_View_Area *definedSlot(int index)
{
    Scrollable_View_Area *s = usedSlot(index);
    return (s && s->area != VIEW_AREA_RESERVED) ? s : nullptr;
}

int breakShortKey() { return g_shortKeys[0]; }
int okShortKey() { return g_shortKeys[1]; }
int helpShortKey() { return g_shortKeys[2]; }
int jumpShortKey() { return g_shortKeys[3]; }
bool anyShortKey() { return g_shortKeys[0] || g_shortKeys[1] || g_shortKeys[2] || g_shortKeys[3]; }

// The target must hold WORK_BUFFER bytes. The text is cut to WORK_BUFFER - 1 characters and to
// limit, where a negative limit means none; a null text gives an empty one.
void workCopy(char *work, const char *text, int limit)
{
    size_t n = text ? std::strlen(text) : 0;
    n = std::min<size_t>(n, WORK_BUFFER - 1);
    if (limit >= 0)
        n = std::min<size_t>(n, static_cast<size_t>(limit));
    if (n)
        std::memcpy(work, text, n);
    work[n] = 0;
}

void formatFloat(const View_Area_Item *item, char *work)
{
    // The item's text is the format and must take exactly one double; a missing variable shows as
    // 0.
    std::snprintf(work, WORK_BUFFER, item->text ? item->text : "%g", item->number ? *item->number : 0.0);
    // Cuts the number to the field length found when the item was added. With "%6.2f" that is 6,
    // so 1234567.891 is formatted as 1234567.89 and shown as 123456.
    if (item->aux >= 0 && item->aux < WORK_BUFFER)
        work[item->aux] = 0;
}

// Pop_RFont puts the font in force and Push_RFont ends its use, so the two calls must stay paired
// around the measurement.
int fontTextWidth(const char *text, int font)
{
    Pop_RFont(font);
    const int w = Text_Width(text);
    Push_RFont();
    return w;
}

void applySliders(Scrollable_View_Area *s)
{
    // A slider is active only while the content exceeds the view: with a view 200 high, content of
    // 200 gives -1 and 201 gives 1.
    if (s->vSlider)
        Change_Activity_PS(s->vSlider, (s->y2 - s->y1 < s->contentHeight) ? 1 : -1);
    if (s->hSlider)
        Change_Activity_PS(s->hSlider, (s->x2 - s->x1 < s->contentWidth) ? 1 : -1);
}

// Slot corners are relative to the sheet; adding the sheet's current displacement turns them into
// screen coordinates. Reshape_View_Area does the reverse.
void screenRect(const Scrollable_View_Area *s, int *x1, int *y1, int *x2, int *y2)
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    *x1 = s->x1 + dx;
    *y1 = s->y1 + dy;
    *x2 = s->x2 + dx;
    *y2 = s->y2 + dy;
}

// Valid only for a pointer into g_slots, since it is the distance from the table's start.
int slotIndex(const Scrollable_View_Area *s) { return static_cast<int>(s - g_slots); }

} // namespace viewarea

using viewarea::definedSlot;

Scrollable_View_Area *View_Area_Slot(int index) { return usedSlot(index); }

// Returns -1 only when the table is full. An area the sheet refuses still gets a usable index, so
// a result of 0 or more does not prove that anything is visible.
int Define_View_Area(int x1, int y1, int x2, int y2, int hSlider, int vSlider)
{
    defaultColour();
    readShortKeys();
    const int index = firstFreeSlot();
    if (index < 0) {
        std::fputs("maximale Anzahl Scrollable_View_Areas erreicht\n", stdout);
        std::fflush(stdout);
        return -1;
    }
    Scrollable_View_Area &s = g_slots[index];
    resetSlot(s);
    attachArea(index, s, x1, y1, x2, y2, hSlider, vSlider);
    return index;
}

// Hands out an index before the sheet area exists. Items, colours and keys can already be set on
// it, because those functions accept any used slot.
int Reserve_View_Area(void)
{
    defaultColour();
    const int index = firstFreeSlot();
    if (index < 0)
        return -1;
    Scrollable_View_Area &s = g_slots[index];
    resetSlot(s);
    s.area = VIEW_AREA_RESERVED;
    s.activity = 0;
    return index;
}

void Define_Reserved_View_Area(int index, int x1, int y1, int x2, int y2, int hSlider, int vSlider)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s || s->area != VIEW_AREA_RESERVED)
        return;
    // No reset here: the items and settings collected during the reservation are kept and become
    // visible with the area.
    attachArea(index, *s, x1, y1, x2, y2, hSlider, vSlider);
}

// To be called once items have been added or a scroll position was set: those functions change
// only the slot, and the new size and position reach the sheet here.
void Update_View_Area(int index)
{
    Scrollable_View_Area *s = definedSlot(index);
    if (!s)
        return;
    setScroll(s);
    Change_Activity_PS(s->area, 1);
}

// Empties the area but keeps its index, colours and keys; the scroll position is saved for the
// refill.
void Clear_View_Area(int index)
{
    if (Scrollable_View_Area *s = usedSlot(index))
        freeItems(*s);
}

// Removes the first mark with this key and everything added after it. With A, mark 1, B, mark 2, C
// the key 2 leaves A, mark 1, B. Without a matching mark nothing changes. The content size keeps
// the extent reached so far.
void Clear_View_Area_From_Mark(int index, intptr_t key)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return;
    View_Area_Item *before = nullptr;
    for (View_Area_Item *item = s->first; item; before = item, item = item->next) {
        if (item->type == VA_GROUP_MARK && item->object2 == key) {
            // The tail is cut off before it is freed so that the list never leads to freed items.
            // When the mark is the first item, both ends become null and the list is empty.
            if (before)
                before->next = nullptr;
            else
                s->first = nullptr;
            s->last = before;
            freeFrom(item);
            return;
        }
    }
}

// Frees the items and then the index; a free slot is skipped, so a repeated call has no effect.
void Undefine_View_Area(int index)
{
    if (Scrollable_View_Area *s = usedSlot(index)) {
        freeItems(*s);
        s->area = VIEW_AREA_FREE;
    }
}

void Undefine_All_View_Areas(void)
{
    for (int i = 0; i < VIEW_AREA_MAX; ++i)
        Undefine_View_Area(i);
}

void Reshape_View_Area(int index, int x1, int y1, int x2, int y2)
{
    Scrollable_View_Area *s = definedSlot(index);
    if (!s)
        return;
    Reshape_Scrollable_Area_PS(s->area, x1, y1, x2, y2, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The arguments are screen coordinates while the slot stores sheet coordinates, hence the
    // subtraction. They are taken as the view itself, without deducting the slider strip as
    // attachArea does.
    s->x1 = x1 - dx;
    s->y1 = y1 - dy;
    s->x2 = x2 - dx;
    s->y2 = y2 - dy;
}

void Change_Activity_View_Area(int index, int activity)
{
    Scrollable_View_Area *s = definedSlot(index);
    // Returns early when the state is unchanged, which spares the sheet calls.
    if (!s || s->activity == activity)
        return;
    s->activity = activity;
    if (s->vSlider)
        Change_Activity_PS(s->vSlider, activity);
    if (s->hSlider)
        Change_Activity_PS(s->hSlider, activity);
    Change_Activity_PS(s->area, activity);
}

void Set_View_Area_Back_Color(int index, int colour)
{
    if (Scrollable_View_Area *s = usedSlot(index))
        s->backColor = colour;
}

// Answers -1 for an unused index.
int Get_View_Area_Back_Color(int index)
{
    Scrollable_View_Area *s = usedSlot(index);
    return s ? s->backColor : -1;
}

void Set_View_Area_Frameflag(int index, int flag)
{
    if (Scrollable_View_Area *s = definedSlot(index)) {
        s->frameFlag = flag;
        Set_Scrollable_Area_PS_Frameflag(s->area, flag);
    }
}

void Set_View_Area_Key_Break(int index, int flag)
{
    if (Scrollable_View_Area *s = usedSlot(index))
        s->keyBreak = flag;
}

void Set_View_Area_Right_Break(int index, int flag)
{
    if (Scrollable_View_Area *s = usedSlot(index))
        s->rightBreak = flag;
}

// Only the pointer is kept, so the flag must live as long as the area uses it.
void Set_View_Area_Stop_Flag(int index, int *flag)
{
    if (Scrollable_View_Area *s = usedSlot(index))
        s->stopFlag = flag;
}

void Set_View_Area_Hover_Rect(int index, int x1, int y1, int x2, int y2)
{
    if (Scrollable_View_Area *s = usedSlot(index)) {
        s->hoverRectFlag = 1;
        s->hx1 = x1;
        s->hy1 = y1;
        s->hx2 = x2;
        s->hy2 = y2;
    }
}

// Stores a value together with the variable it belongs to. Only the target's address is kept, so
// it must outlive its use by the area; the same holds for the ok and help keys below.
void Set_View_Area_Break_Key(int index, intptr_t value, intptr_t *target)
{
    if (Scrollable_View_Area *s = usedSlot(index)) {
        s->breakValue = value;
        s->breakTarget = target;
    }
}

void Set_View_Area_Ok_Key(int index, intptr_t value, intptr_t *target)
{
    if (Scrollable_View_Area *s = usedSlot(index)) {
        s->okValue = value;
        s->okTarget = target;
    }
}

void Set_View_Area_Help_Key(int index, intptr_t value, intptr_t *target)
{
    if (Scrollable_View_Area *s = usedSlot(index)) {
        s->helpValue = value;
        s->helpTarget = target;
    }
}

// ---- adding items ----------------------------------------------------------------------------

namespace {
// Gives a label item its text, font and colour and places it at (x, y), right-aligned at x when
// rightAlign is 1; widens the content to the label's right end plus the margin.
void placeLabel(Scrollable_View_Area *s, View_Area_Item *item, int x, int y, const char *text,
                int font, int colour, int rightAlign)
{
    item->font = font;
    item->color = colour;
    item->text = copyText(text);
    const int w = viewarea::fontTextWidth(item->text, font);
    // For right alignment x is the right end, while x1 holds the left edge. With x = 200 and a
    // width of 60, x1 becomes 140 and the content reaches 210, which is still the given x plus the
    // margin.
    if (rightAlign == 1)
        x -= w;
    item->x1 = x;
    item->y1 = y;
    growWidth(s, x + w + 10);
}
} // namespace

// Fills lines greedily word by word. Only the blank separates words, and runs of blanks shrink to
// one. If "a bb" fits the width and "a bb ccc" does not, "a bb ccc" gives the lines "a bb" and
// "ccc".
std::vector<std::string> View_Area_Text_Lines(const char *text, int font, int width)
{
    std::vector<std::string> lines;
    std::string line, word;
    auto flushWord = [&] {
        if (word.empty())
            return;
        const std::string joined = line.empty() ? word : line + ' ' + word;
        // The joined line is measured as a whole. The test for an empty line lets a single word
        // wider than the width stand alone uncut, without an empty line pushed before it.
        if (!line.empty() && Text_Width_Font(joined.c_str(), font) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = joined;
        }
        word.clear();
    };
    for (const char *c = text ? text : ""; *c; ++c) {
        if (*c == ' ')
            flushWord();
        else
            word += *c;
    }
    // The last word has no blank behind it and would be lost without this call.
    flushWord();
    // Guarantees at least one line, so a null or empty text gives one empty line.
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

int Add_Label_to_View_Area(int index, int x, int y, const char *text, int font, int colour,
                           int rightAlign)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return 0;
    View_Area_Item *item = newItem(s, VA_LABEL);
    // Must come before placeLabel, since it strips the style bits from font. For labels x2 holds
    // the style and not a coordinate.
    item->x2 = labelStyle(font);
    placeLabel(s, item, x, y, text, font, colour, rightAlign);
    return growHeight(s, y + 10);
}

int Add_Line_to_View_Area(int index, int x1, int y1, int x2, int y2, int colour)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return 0;
    View_Area_Item *item = newItem(s, VA_LINE);
    setBox(item, x1, y1, x2, y2);
    item->color = colour;
    return growToBox(s, x1, y1, x2, y2);
}

int Add_Picture_to_View_Area(int index, const char *file, int x1, int y1, int x2, int y2,
                             int transparent)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return 0;
    View_Area_Item *item = newItem(s, VA_PICTURE);
    item->text = copyText(file ? file : "");
    setBox(item, x1, y1, x2, y2);
    // The colour field carries the transparency setting for pictures.
    item->color = transparent;
    return growToBox(s, x1, y1, x2, y2);
}

// Only the pointer to data is stored; it stays with the caller and must be valid as long as the
// item exists.
void Add_Drawing_to_View_Area(int index, int x1, int y1, int x2, int y2, void *data,
                              VIEW_AREA_DRAW_CALLBACK draw)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return;
    View_Area_Item *item = newItem(s, VA_DRAWING);
    setBox(item, x1, y1, x2, y2);
    item->object1 = reinterpret_cast<intptr_t>(data);
    item->draw = draw;
    growWidth(s, std::max(x1, x2) + 10);
    growHeight(s, std::max(y1, y2) + 10);
}

void Add_Owned_Drawing_to_View_Area(int index, int x1, int y1, int x2, int y2, void *data,
                                    VIEW_AREA_DRAW_CALLBACK draw)
{
    Scrollable_View_Area *s = usedSlot(index);
    // Ownership passes in every case: without a usable area the block is freed at once. It must
    // come from malloc, as it is released with free.
    if (!s) {
        std::free(data);
        return;
    }
    Add_Drawing_to_View_Area(index, x1, y1, x2, y2, data, draw);
    // a drawing item has no text of its own: its second text pointer carries the owned block,
    // released with the item like every second text
    s->last->text2 = static_cast<char *>(data);
}

int Add_Mask_to_View_Area(int index, int x, int y, const VIEW_AREA_MASK *mask, int colour)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s || !mask)
        return 0;
    View_Area_Item *item = newItem(s, VA_MASK);
    item->x1 = x;
    item->y1 = y;
    // The box is inclusive and the mask is only referenced, so it must outlive the item. For y =
    // 20 and a height of 16, y2 is 35, the content reaches 45 and the result is 44, whether or not
    // the area grew.
    item->x2 = x + mask->width - 1;
    item->y2 = y + mask->height - 1;
    item->color = colour;
    item->object1 = reinterpret_cast<intptr_t>(mask);
    growWidth(s, std::max(x + 10, x + mask->width + 9));
    growHeight(s, std::max(y + 10, y + mask->height + 9));
    return y + mask->height + 8;
}

void Add_Rotated_Label_to_View_Area(int index, int x, int y, const char *text, int font,
                                    int colour, int angle)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return;
    View_Area_Item *item = newItem(s, VA_ROTATED_LABEL);
    item->x1 = x;
    item->y1 = y;
    item->x2 = boldFlag(font);
    item->font = font;
    item->color = colour;
    // y2 holds the rotation as a font bit here. Angles other than 90, 180 and 270 count as
    // unrotated.
    item->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    item->text = copyText(text);
    const int w = viewarea::fontTextWidth(item->text, font);
    // The text length is added only where it runs towards larger coordinates: to the right when
    // unrotated, downwards at 270. The other two directions need just the margin.
    growWidth(s, item->y2 == 0 ? x + w + 10 : x + 10);
    growHeight(s, item->y2 == 1024 ? y + w + 10 : y + 10);
}

namespace {
// Shared by checkbox and radio button. The variable and the activity switch are kept as pointers
// and must outlive the item; the text is copied and may be null.
View_Area_Item *addBox(Scrollable_View_Area *s, int type, int x, int y, const char *text,
                       int font, int colour, int *variable, int *activity)
{
    View_Area_Item *item = newItem(s, type);
    item->x1 = x;
    item->y1 = y;
    item->x2 = boldFlag(font);
    item->font = font;
    item->color = colour;
    item->text = copyText(text);
    item->value = variable;
    item->activity = activity;
    growWidth(s, x + (text ? viewarea::fontTextWidth(text, font) : 0) + 10);
    return item;
}
} // namespace

int Add_Checkbox_to_View_Area(int index, int x, int y, const char *text, int font, int colour,
                              int *variable, int *activity)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return 0;
    addBox(s, VA_CHECKBOX, x, y, text, font, colour, variable, activity);
    return growHeight(s, y + 10);
}

int Add_Radio_to_View_Area(int index, int x, int y, const char *text, int font, int colour,
                           int ownValue, int *variable, int *activity)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return 0;
    // The button's own value goes into aux; buttons of one group differ in it and share the
    // variable.
    addBox(s, VA_RADIO, x, y, text, font, colour, variable, activity)->aux = ownValue;
    return growHeight(s, y + 10);
}

void Add_Selectable_Label_to_View_Area(int index, int x, int y, const char *text, int font,
                                       int colour, int rightAlign, int highlight, intptr_t key,
                                       intptr_t *target)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return;
    View_Area_Item *item = newItem(s, VA_SELECTABLE_LABEL);
    item->x2 = boldFlag(font);
    placeLabel(s, item, x, y, text, font, colour, rightAlign);
    // The key and the target are stored in object2 and object3, the same fields a hotspot uses.
    item->aux2 = highlight;
    item->object2 = key;
    item->object3 = reinterpret_cast<intptr_t>(target);
    growHeight(s, y + 10);
}

int Add_Float_to_View_Area(int index, int x, int y, double *variable, const char *format,
                           int font, int colour, int *activity)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return 0;
    View_Area_Item *item = newItem(s, VA_FLOAT);
    item->x1 = x;
    item->y1 = y;
    item->x2 = boldFlag(font);
    item->font = font & ~0x1000;
    item->color = colour;
    item->number = variable;
    item->activity = activity;
    item->text = copyText(format ? format : "%g");
    char work[viewarea::WORK_BUFFER];
    // Formats 0.0 to learn the length of the field. That length goes into aux and limits later
    // output in formatFloat, so it has to be set before formatFloat runs below.
    std::snprintf(work, sizeof work, item->text, 0.0);
    item->aux = static_cast<int>(std::strlen(work));
    viewarea::formatFloat(item, work);
    growWidth(s, x + viewarea::fontTextWidth(work, item->font) + 10);
    return growHeight(s, y + 10);
}

void Add_Rect_to_View_Area(int index, int x1, int y1, int x2, int y2, int colour)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return;
    View_Area_Item *item = newItem(s, VA_RECT);
    setBox(item, x1, y1, x2, y2);
    item->color = colour;
    // No margin is added, unlike for lines and pictures, so a rectangle drawn to the edge of the
    // view does not make the content larger than the view.
    growWidth(s, std::max(x1, x2));
    growHeight(s, std::max(y1, y2));
}

int Add_Hotspot_to_View_Area(int index, int x1, int y1, int x2, int y2, intptr_t key,
                             intptr_t *target)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return 0;
    View_Area_Item *item = newItem(s, VA_HOTSPOT);
    setBox(item, x1, y1, x2, y2);
    item->object2 = key;
    item->object3 = reinterpret_cast<intptr_t>(target);
    // Only the right end and the top edge count for the content size; the lower edge does not
    // raise it.
    growWidth(s, x2 + 10);
    return growHeight(s, y1 + 10);
}

void Add_Group_Mark_to_View_Area(int index, intptr_t key)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return;
    View_Area_Item *item = newItem(s, VA_GROUP_MARK);
    // Clear_View_Area_From_Mark compares this full key; aux holds only a copy converted to int. A
    // mark adds nothing to the content size.
    item->object2 = key;
    item->aux = static_cast<int>(key);
}

void Add_Tree_Image_to_View_Area(int index, int image, int x1, int y1, int x2, int y2, int colour)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return;
    View_Area_Item *item = newItem(s, VA_TREE_IMAGE);
    setBox(item, x1, y1, x2, y2);
    item->color = colour;
    item->object2 = image;
    growWidth(s, std::max(x1, x2) + 10);
    growHeight(s, std::max(y1, y2) + 10);
}

void Add_Text_to_View_Area(int index, int x, int y, char *buffer, int font, int colour,
                           int *activity)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s || !buffer)
        return;
    View_Area_Item *item = newItem(s, VA_TEXT);
    item->x1 = x;
    item->y1 = y;
    item->x2 = boldFlag(font);
    item->font = font & ~0x1000;
    item->color = colour;
    // The caller's buffer is used directly and never freed here, so it must outlive the item.
    item->text = buffer;
    item->activity = activity;
    // The length at this moment fixes the size of the field, so the buffer must already be filled
    // to the wanted number of characters. aux keeps this upper bound, y2 the width in use.
    item->aux = static_cast<int>(std::min<size_t>(std::strlen(buffer), viewarea::WORK_BUFFER - 1));
    item->y2 = item->aux;
    char work[viewarea::WORK_BUFFER];
    viewarea::workCopy(work, buffer);
    growWidth(s, x + viewarea::fontTextWidth(work, item->font) + 10);
    growHeight(s, y + 10);
}

void Add_Stringlist_to_View_Area(int index, int x, int y, const PS_LIST_ITEM *entries, int font,
                                 int width, int count, int *variable, int *activity)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s || !variable)
        return;
    View_Area_Item *item = newItem(s, VA_STRINGLIST);
    item->x1 = x;
    item->y1 = y;
    item->x2 = boldFlag(font);
    item->font = font;
    item->color = width;
    // The RFONT values describe the current font, so font 0 has to be in force while the pixel
    // width is worked out from the number of characters.
    Pop_RFont(0);
    item->aux = width * (RFONT_SPACE + RFONT_WIDTH);
    Push_RFont();
    item->aux2 = count;
    item->object3 = reinterpret_cast<intptr_t>(entries);
    item->value = variable;
    item->activity = activity;
    // Writes to the caller's variable: an index outside the list, such as 3 with three entries,
    // becomes 0.
    if (*variable < 0 || *variable >= count)
        *variable = 0;
    growWidth(s, x + item->aux + 10);
    growHeight(s, y + 10);
}

void Add_Picture_List_to_View_Area(int index, int x, int y, const char *file, int width,
                                   int height, int count, int value, int *variable, int *activity)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s || !variable)
        return;
    View_Area_Item *item = newItem(s, VA_PICTURE_LIST);
    // For this type x2 and y2 hold the width and height of one picture, not the opposite corner.
    setBox(item, x, y, width, height);
    item->aux2 = count;
    item->aux = value;
    item->text = copyText(file ? file : "");
    item->value = variable;
    item->activity = activity;
    if (*variable < 0 || *variable >= count)
        *variable = 0;
    growWidth(s, x + width + 31);
    growHeight(s, y + height + 16);
}

void Add_Picture_Button_to_View_Area(int index, int x, int y, int width, int height,
                                     const char *file, int rowOffset, int transparent, int cursor,
                                     const char *hint, int clickValue, int *variable, int *activity)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s)
        return;
    View_Area_Item *item = newItem(s, VA_PICTURE_BUTTON);
    item->x1 = x;
    item->y1 = y;
    item->x2 = x + width;
    item->y2 = y + height;
    item->aux = rowOffset;
    item->aux2 = transparent;
    // Fields are reused for buttons: color holds the cursor and font the value stored for a click,
    // such as 1 to 3 in the comment dialog.
    item->color = cursor;
    item->font = clickValue;
    item->text = copyText(file ? file : "");
    item->text2 = copyText(hint);
    item->value = variable;
    item->activity = activity;
    growWidth(s, std::max(item->x1, item->x2));
    growHeight(s, std::max(item->y1, item->y2));
}

int Add_Editor_to_View_Area(int index, int x1, int y1, int x2, int y2, char *buffer, int maxLength,
                            int textColour, int backColour, int frame, int *activity)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (!s || !buffer)
        return 0;
    View_Area_Item *item = newItem(s, VA_EDITOR);
    setBox(item, x1, y1, x2, y2);
    // The editor works in the caller's buffer, which is not copied or freed with the item; the
    // editor state created below does belong to the item.
    item->text = buffer;
    item->color = textColour;
    item->aux2 = backColour;
    item->aux = frame;
    item->activity = activity;
    auto *e = new View_Area_Editor();
    e->capacity = 50;
    // The table starts with 50 cleared entries, and capacity must state the same number.
    e->lineTable = static_cast<char **>(std::calloc(50, sizeof(char *)));
    e->font = 0x1003;
    // A negative maximum counts as 0.
    e->maxLength = std::max(0, maxLength);
    e->length = static_cast<int>(std::strlen(buffer));
    item->editor = e;
    growWidth(s, x2 + 4);
    return growHeight(s, y2 + 4);
}

// ---- changes of the last item ------------------------------------------------------------------

void Fix_View_Area_Picture(int index)
{
    if (View_Area_Item *item = lastOfType(index, VA_PICTURE))
        item->aux = 1;
}

void Set_View_Area_Box_Pictures(int index, int onPicture, int offPicture)
{
    if (View_Area_Item *item = lastOfType(index, VA_CHECKBOX, VA_RADIO)) {
        item->object1 = onPicture;
        item->object2 = offPicture;
    }
}

void Set_Hotspot_Cursor(int index, int cursor)
{
    if (View_Area_Item *item = lastOfType(index, VA_HOTSPOT))
        item->aux = cursor;
}

void Set_Hotspot_Hint(int index, const char *text, int font, int colour, int alignment)
{
    View_Area_Item *item = lastOfType(index, VA_HOTSPOT);
    if (!item)
        return;
    // A hint may be set repeatedly, so the earlier copy is released first.
    std::free(item->text);
    item->text = copyText(text);
    // Packs two settings into one number: bit 0 for bold and 0x10 for alignment 1, so both
    // together give 0x11.
    item->aux2 = ((font & 0x10000) ? 1 : 0) | (alignment == 1 ? 0x10 : 0);
    item->font = font & ~0x10000;
    item->color = colour;
}

void Set_Text_Field_Width(int index, int characters)
{
    // The width can only shrink below the length found when the field was added: with 12
    // characters, 8 gives 8, 20 gives 12 and -3 gives 0.
    if (View_Area_Item *item = lastOfType(index, VA_TEXT))
        item->y2 = std::max(0, std::min(characters, item->aux));
}

void Set_Field_Inactive_Text(int index, const char *text)
{
    if (View_Area_Item *item = lastOfType(index, VA_FLOAT, VA_TEXT)) {
        std::free(item->text2);
        // A null text removes the earlier one, as copyText then returns null.
        item->text2 = copyText(text);
    }
}

void Set_View_Area_Item_Callback(int index, VIEW_AREA_ITEM_CALLBACK callback)
{
    Scrollable_View_Area *s = definedSlot(index);
    if (!s || !s->last)
        return;
    // Only these types take the callback; for other items the call is ignored. Number fields have
    // an overload of their own, chosen by the callback's type.
    switch (s->last->type) {
    case VA_CHECKBOX:
    case VA_RADIO:
    case VA_STRINGLIST:
    case VA_PICTURE_LIST:
        s->last->action = callback;
        break;
    default:
        break;
    }
}

void Set_Float_Rule_of_View_Area(int index, double minimum, double maximum, int decimals,
                                 const char *name, const char *unit)
{
    View_Area_Item *item = lastOfType(index, VA_FLOAT);
    if (!item)
        return;
    // A second call reuses the rule object and replaces its contents; freeItem deletes it.
    if (!item->rule)
        item->rule = new kvt::NumberRule();
    const QString plain = pxGlyphText(name ? name : "", -1).simplified();
    *item->rule = {minimum, maximum, std::max(0, decimals), QString::fromLatin1(unit ? unit : "-"),
                   plain.isEmpty() ? QStringLiteral("Eingabefeld") : QStringLiteral("„%1“").arg(plain)};
}

void Set_View_Area_Item_Callback(int index, VIEW_AREA_FLOAT_CALLBACK callback)
{
    if (View_Area_Item *item = lastOfType(index, VA_FLOAT))
        item->floatAction = callback;
}

void Set_Editor_Font(int index, int font)
{
    if (View_Area_Item *item = lastOfType(index, VA_EDITOR))
        item->editor->font = font;
}

// ---- scrolling and geometry --------------------------------------------------------------------

void Set_View_Area_Scroll(int index, double fx, double fy)
{
    Scrollable_View_Area *s = definedSlot(index);
    if (!s)
        return;
    // The fraction refers to the hidden part: content 1000 wide in a view of 400 has 600 to
    // scroll, so 0.5 gives 300. A negative fraction leaves the axis alone and values above 1 count
    // as 1. Only the slot changes; Update_View_Area passes it on.
    if (fx >= 0 && s->hSlider)
        s->scrollX = static_cast<int>(std::max(0, s->contentWidth - (s->x2 - s->x1)) * std::min(fx, 1.0));
    if (fy >= 0 && s->vSlider)
        s->scrollY = static_cast<int>(std::max(0, s->contentHeight - (s->y2 - s->y1)) * std::min(fy, 1.0));
}

// Works from the position stored in the slot and not from the sheet, so Save_View_Area_Scroll has
// to come first if the user may have scrolled. An axis without slider or hidden part gives 0,
// which also avoids dividing by zero.
void Get_View_Area_Scroll(int index, double *fx, double *fy)
{
    Scrollable_View_Area *s = definedSlot(index);
    double x = 0, y = 0;
    if (s) {
        const int dw = s->contentWidth - (s->x2 - s->x1);
        const int dh = s->contentHeight - (s->y2 - s->y1);
        if (s->hSlider && dw > 0)
            x = static_cast<double>(s->scrollX) / dw;
        if (s->vSlider && dh > 0)
            y = static_cast<double>(s->scrollY) / dh;
    }
    if (fx)
        *fx = x;
    if (fy)
        *fy = y;
}

void Scroll_View_Area_By(int index, int *dx, int *dy)
{
    Scrollable_View_Area *s = definedSlot(index);
    if (!s)
        return;
    // Starts from the position now shown, as the user may have moved it since the last update.
    Inquire_Scrollable_Area_PS(s->area, &s->scrollX, &s->scrollY);
    if (s->hSlider && dx) {
        const int old = s->scrollX;
        // The outer max gives 0 when the content is smaller than the view. The caller then gets
        // the distance really moved: from 550 of at most 600, a request for 100 returns 50.
        // Update_View_Area is still needed to show it.
        s->scrollX = std::max(0, std::min(old + *dx, s->contentWidth - (s->x2 - s->x1)));
        *dx = s->scrollX - old;
    }
    if (s->vSlider && dy) {
        const int old = s->scrollY;
        s->scrollY = std::max(0, std::min(old + *dy, s->contentHeight - (s->y2 - s->y1)));
        *dy = s->scrollY - old;
    }
}

void Scroll_View_Area_To_Rect(int index, int x1, int y1, int x2, int y2)
{
    Scrollable_View_Area *s = definedSlot(index);
    if (!s)
        return;
    const int w = s->x2 - s->x1, h = s->y2 - s->y1;
    const int left = std::max(x1, 0), top = std::max(y1, 0);
    const int right = std::min(x2, s->contentWidth), bottom = std::min(y2, s->contentHeight);
    int tx;
    // If the rectangle is already fully visible nothing moves. Otherwise a part lying to the left
    // is aligned at its left edge, and any other at its right edge if it fits, else at its left.
    if (left >= s->scrollX) {
        if (right <= s->scrollX + w && top >= s->scrollY && bottom <= s->scrollY + h)
            return;
        tx = (right - left < w) ? right - w : left;
    } else {
        tx = left;
    }
    // The same choice vertically: in a view 200 high scrolled to 0, a rectangle from 400 to 450
    // gives 250, which puts its lower edge at the bottom of the view.
    int ty = (bottom - top < h && top >= s->scrollY) ? bottom - h : top;
    // Keeps the target within the content; the outer max wins when the content is smaller than the
    // view.
    tx = std::max(0, std::min(tx, s->contentWidth - w));
    ty = std::max(0, std::min(ty, s->contentHeight - h));
    const int ox = s->scrollX, oy = s->scrollY;
    // Moves in ten visible steps and blocks for about 300 ms. Each step is worked out from the
    // start position, because setScroll overwrites the stored one; rounding does not add up and
    // the tenth step aims exactly at the target.
    for (int k = 1; k <= 10; ++k) {
        s->scrollX = ox + (k * (tx - ox)) / 10;
        s->scrollY = oy + (k * (ty - oy)) / 10;
        setScroll(s);
        KVTSleep(30);
    }
}

// Asks the sheet without touching the slot, while Save_View_Area_Scroll stores the answer there
// for the next update.
void Inquire_View_Area_Scroll(int index, int *x, int *y)
{
    Scrollable_View_Area *s = definedSlot(index);
    int sx = 0, sy = 0;
    if (s)
        Inquire_Scrollable_Area_PS(s->area, &sx, &sy);
    if (x)
        *x = sx;
    if (y)
        *y = sy;
}

void Save_View_Area_Scroll(int index)
{
    if (Scrollable_View_Area *s = definedSlot(index))
        Inquire_Scrollable_Area_PS(s->area, &s->scrollX, &s->scrollY);
}

void View_Area_Screen_Position(int index, int *x, int *y)
{
    Scrollable_View_Area *s = usedSlot(index);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x)
        *x = s ? s->x1 + dx : 0;
    if (y)
        *y = s ? s->y1 + dy : 0;
}

void View_Area_Size(int index, int *width, int *height)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (width)
        *width = s ? s->x2 - s->x1 : 0;
    if (height)
        *height = s ? s->y2 - s->y1 : 0;
}

void View_Area_Content_Size(int index, int *width, int *height)
{
    Scrollable_View_Area *s = usedSlot(index);
    if (width)
        *width = s ? s->contentWidth : 0;
    if (height)
        *height = s ? s->contentHeight : 0;
}

int Text_Extent_Width(const char *text, int length)
{
    if (!text)
        return 0;
    int extent[4];
    // Measures the first length characters in the current font; the width is the difference of the
    // first two extent values. Wrapped_Line_Length calls this for each longer prefix, so the font
    // must not change in between.
    pxQTxX(text, length, 0, 0, extent);
    return extent[1] - extent[0];
}
