// Row tables: the 55 table slots, their row lists (doubly linked nodes owning copies of the
// caller's records), the drawing of rows and row tools into the view area, the mouse pass that
// turns tool clicks and cursor keys into row changes and scrolling, and the built-in tool icons.
// The column menu, sorting and the fill dialog are in sheetcolumn.cpp.
#include "mutools/sheettable.h"
#include "mutools/sheettableprivate.h"

#include "mutools/viewarea.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace sheettable;

namespace {

// Each table lives at a fixed place in this array, so hotspots can be given pointers to its
// fields. Draw_Sheet_Table adds a hotspot per row tool, with the row's address as its value and a
// mark field of the table as its target. Edit_Sheet_Table lets the view area process the mouse,
// then reads the marks and changes the row list. After its result 2 the area still holds items of
// the old list and has to be cleared, drawn and updated before the next pass.
Table tables[SHEET_TABLES];
// Counted down by newRow: while it is above zero, a row request fails without asking for memory.
int failingAllocations = 0;

// ---- icons -----------------------------------------------------------------------------------
// Each icon is 16 pixels high and made of one 1-bit mask plane per colour, in strips of 16
// columns (the width of a mask item).
enum { ICON_ROWS = 16, ICON_PLANES = 7, ICON_STRIPS = 3 };

// The masks point into bits of the same object, so an icon must stay in the static array once
// built; a copy's masks would still refer to the source's pixels.
struct Icon {
    int width;
    int planes;
    int rgb[ICON_PLANES][3];
    int colour[ICON_PLANES];
    // Indexed by plane, strip and row; the highest bit of a word is the leftmost column of its
    // strip.
    unsigned short bits[ICON_PLANES][ICON_STRIPS][ICON_ROWS];
    VIEW_AREA_MASK masks[ICON_PLANES][ICON_STRIPS];
};

// These values index icons, so ICONS has to stay last to give the array its size.
enum { ICON_COLUMN, ICON_APPEND, ICON_DUPLICATE, ICON_WITHDRAWN, ICON_DELETE, ICONS };
Icon icons[ICONS];
bool iconsReady = false;

// Later drawing wins: setting a pixel removes it from the other planes, so shapes are painted from
// back to front.
void setPixel(Icon &icon, int plane, int x, int y)
{
    if (plane < 0 || plane >= icon.planes || x < 0 || x >= icon.width || y < 0 || y >= ICON_ROWS)
        return;
    // a pixel belongs to one plane only
    for (int p = 0; p < icon.planes; ++p)
        icon.bits[p][x / 16][y] &= static_cast<unsigned short>(~(0x8000u >> (x % 16)));
    // For x = 18 this is strip 1 and bit 0x8000 >> 2 = 0x2000.
    icon.bits[plane][x / 16][y] |= static_cast<unsigned short>(0x8000u >> (x % 16));
}

void fillBox(Icon &icon, int plane, int x1, int y1, int x2, int y2)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            setPixel(icon, plane, x, y);
}

// Both corner coordinates are inclusive, so a frame from 0 to 10 is 11 pixels wide.
void frameBox(Icon &icon, int plane, int x1, int y1, int x2, int y2)
{
    for (int x = x1; x <= x2; ++x) {
        setPixel(icon, plane, x, y1);
        setPixel(icon, plane, x, y2);
    }
    for (int y = y1; y <= y2; ++y) {
        setPixel(icon, plane, x1, y);
        setPixel(icon, plane, x2, y);
    }
}

// Starts from an empty icon and counts a plane for each colour given. Every colour needs three
// values, there may be at most ICON_PLANES of them, and the width may not exceed 48, the columns
// of ICON_STRIPS strips; none of this is checked here.
void defineIcon(Icon &icon, int width, std::initializer_list<std::initializer_list<int>> rgb)
{
    icon = Icon{};
    icon.width = width;
    for (const auto &c : rgb) {
        const int *v = c.begin();
        icon.rgb[icon.planes][0] = v[0];
        icon.rgb[icon.planes][1] = v[1];
        icon.rgb[icon.planes][2] = v[2];
        ++icon.planes;
    }
}

// Two sheets, the front one with a plus: the planes are outline, paper, front outline, front
// paper, shadow and plus (the withdrawn form has no plus colour: its plus takes the shadow's).
void drawDuplicate(Icon &icon, bool withdrawn)
{
    fillBox(icon, 1, 1, 1, 9, 10);
    frameBox(icon, 0, 0, 0, 10, 11);
    // The shadow box lies one pixel right of and below the front sheet. The paper and outline
    // drawn next cover the rest of it, leaving only column 16 and row 15.
    fillBox(icon, 4, 7, 5, 16, 15);
    fillBox(icon, 3, 6, 4, 15, 14);
    frameBox(icon, 2, 5, 3, 15, 14);
    const int plus = withdrawn ? 4 : 5;
    fillBox(icon, plus, 10, 6, 10, 12);
    fillBox(icon, plus, 7, 9, 13, 9);
}

// Draws the pixels first and makes the masks afterwards. Colour indices are looked up once, during
// the first Define_Sheet_Table, and then kept for later tables.
void buildIcons()
{
    Icon &col = icons[ICON_COLUMN];
    defineIcon(col, 27, {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {0, 128, 128}, {128, 128, 128},
                         {200, 200, 170}, {0, 160, 192}});
    fillBox(col, 5, 1, 2, 25, 13);
    frameBox(col, 0, 0, 1, 25, 14);
    fillBox(col, 4, 1, 15, 26, 15);
    fillBox(col, 4, 26, 2, 26, 15);
    fillBox(col, 1, 2, 3, 11, 12);
    // Row i of an arrow is 2 * i + 1 pixels wide: the up arrow grows downwards from its tip at (5,
    // 4), the down arrow upwards from its tip at (8, 11), each to 7 pixels.
    for (int i = 0; i < 4; ++i) { // sort arrows: up in blue, down in the second blue
        fillBox(col, 2, 5 - i, 4 + i, 5 + i, 4 + i);
        fillBox(col, 6, 8 - i, 11 - i, 8 + i, 11 - i);
    }
    for (int y = 4; y <= 11; y += 2) // the column's values
        fillBox(col, 3, 14, y, 23, y);

    Icon &app = icons[ICON_APPEND];
    defineIcon(app, 35, {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}});
    fillBox(app, 1, 1, 3, 33, 12);
    frameBox(app, 0, 0, 2, 34, 13);
    fillBox(app, 2, 6, 4, 7, 11);
    fillBox(app, 2, 3, 7, 10, 8);
    for (int x = 14; x <= 30; x += 4)
        fillBox(app, 0, x, 7, x + 1, 8);

    Icon &dup = icons[ICON_DUPLICATE];
    defineIcon(dup, 17, {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138},
                         {187, 187, 187}, {255, 0, 0}});
    drawDuplicate(dup, false);

    Icon &wd = icons[ICON_WITHDRAWN];
    defineIcon(wd, 17, {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192},
                        {176, 176, 176}});
    drawDuplicate(wd, true);

    Icon &del = icons[ICON_DELETE];
    defineIcon(del, 13, {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0},
                         {224, 160, 64}});
    fillBox(del, 4, 5, 0, 7, 1);
    fillBox(del, 0, 1, 2, 11, 3);
    fillBox(del, 2, 3, 5, 9, 14);
    frameBox(del, 0, 2, 4, 10, 15);
    fillBox(del, 1, 3, 5, 3, 14);
    for (int x = 5; x <= 9; x += 2)
        fillBox(del, 3, x, 6, x, 13);

    for (Icon &icon : icons) {
        for (int p = 0; p < icon.planes; ++p) {
            icon.colour[p] = Nearest_Color_Index(icon.rgb[p][0], icon.rgb[p][1], icon.rgb[p][2]);
            // The last strip takes the remaining columns: the append icon with width 35 gets masks
            // 16, 16 and 3 wide.
            for (int s = 0; s * 16 < icon.width; ++s)
                icon.masks[p][s] = {std::min(16, icon.width - s * 16), ICON_ROWS, 0,
                                    icon.bits[p][s]};
        }
    }
    iconsReady = true;
}

// Adds one mask item per plane and strip, with (x, y) as the icon's top left corner.
void addIcon(int area, int which, int x, int y)
{
    const Icon &icon = icons[which];
    for (int p = 0; p < icon.planes; ++p)
        for (int s = 0; s * 16 < icon.width; ++s) {
            // Strips without pixels add no item. The duplicate icon has 6 planes of 2 strips, but
            // only the shadow reaches column 16, so 7 items are added instead of 12.
            bool any = false;
            for (int r = 0; r < ICON_ROWS; ++r)
                any = any || icon.bits[p][s][r];
            if (any)
                Add_Mask_to_View_Area(area, x + s * 16, y, &icon.masks[p][s], icon.colour[p]);
        }
}

// ---- rows ------------------------------------------------------------------------------------

// A row with a copy of the record, or null when memory cannot be obtained.
Row *newRow(const Table &t, const void *record)
{
    if (failingAllocations > 0) {
        --failingAllocations;
        return nullptr;
    }
    auto *row = static_cast<Row *>(std::calloc(1, sizeof(Row)));
    // At least one byte is requested, because malloc(0) may return null and would look like a
    // failure for tables with row size 0.
    void *copy = std::malloc(static_cast<size_t>(std::max(1, t.rowSize)));
    // Either request may have failed alone; free accepts null, so both are released without a
    // further test.
    if (!row || !copy) {
        std::free(row);
        std::free(copy);
        return nullptr;
    }
    // A null record gives a row of zero bytes.
    if (record)
        std::memcpy(copy, record, static_cast<size_t>(t.rowSize));
    else
        std::memset(copy, 0, static_cast<size_t>(t.rowSize));
    row->record = copy;
    return row;
}

void freeRow(Row *row)
{
    if (row) {
        std::free(row->record);
        std::free(row);
    }
}

// A null "after" puts the row at the front. On an empty list t.last is null, so appending after it
// sets both first and last to the new row.
void insertAfter(Table &t, Row *after, Row *row)
{
    row->prev = after;
    row->next = after ? after->next : t.first;
    if (row->next)
        row->next->prev = row;
    else
        t.last = row;
    if (after)
        after->next = row;
    else
        t.first = row;
    ++t.count;
}

// Only takes the row out of the list; the caller still owns it and has to free it.
void unlink(Table &t, Row *row)
{
    if (row->prev)
        row->prev->next = row->next;
    else
        t.first = row->next;
    if (row->next)
        row->next->prev = row->prev;
    else
        t.last = row->prev;
    // The iterator must not keep a row that is about to be freed. A walk standing on this row
    // ends: the next Next_Table_Row returns null.
    if (t.iterator == row)
        t.iterator = nullptr;
    --t.count;
}

// Compares addresses without reading through the candidate, so a mark left from a row already
// freed can be tested.
bool contains(const Table &t, const Row *row)
{
    for (const Row *r = t.first; r; r = r->next)
        if (r == row)
            return true;
    return false;
}

void freeTable(Table &t)
{
    // Has to run before the reset below, since Clear_Table_Rows ignores a slot that is not in use.
    // The slot number comes from the table's position in the array.
    Clear_Table_Rows(static_cast<int>(&t - tables));
    // The template is not part of the row list, so clearing the rows does not release it.
    freeRow(t.templ);
    for (Column *c = t.firstColumn; c;) {
        Column *next = c->next;
        delete c;
        c = next;
    }
    t = Table{};
}

// A maximum of zero or less means no limit.
bool reachedMax(const Table &t)
{
    return t.maxRows > 0 && t.count >= t.maxRows;
}

// Moves the mouse one row up or down after a cursor key and scrolls the area where the row lies
// outside it; false when the key is no cursor key.
bool followCursorKey(Table &t, int key, int oy, int height)
{
    if (key != 328 && key != 336)
        return false;
    // Simulates a press at the new position, so the loop in Edit_Sheet_Table runs again and edits
    // what lies under the moved mouse.
    M_LEFT = 1;
    int sx = 0, sy = 0;
    Inquire_View_Area_Scroll(t.area, &sx, &sy);
    int dy = 0;
    if (key == 328) {
        M_YPOS -= t.rowHeight;
        // No scrolling while the mouse is still more than 9 pixels below the area's top, or when
        // the area is already scrolled to its start.
        if (M_YPOS > oy + 9 || sy <= 0)
            return true;
        dy = -t.rowHeight;
    } else {
        M_YPOS += t.rowHeight;
        // With oy = 100, height = 200 and rowHeight = 20 the limit is 290: a mouse moved from 260
        // to 280 stays inside, one moved from 275 to 295 makes the area scroll.
        if (M_YPOS <= oy + height - t.rowHeight + 10)
            return true;
        dy = t.rowHeight;
    }
    Scroll_View_Area_By(t.area, nullptr, &dy);
    // The content has moved under the mouse, so the mouse goes back by dy. In the example above it
    // returns from 295 to 275 if dy is still 20 after the call.
    M_YPOS -= dy;
    Update_View_Area(t.area);
    return true;
}

} // namespace

namespace sheettable {

// The gate for the public functions: the range is tested before the slot is read, and a free slot
// counts as missing.
Table *table(int index)
{
    if (index < 0 || index >= SHEET_TABLES || !tables[index].used)
        return nullptr;
    return &tables[index];
}

} // namespace sheettable

// ---- table slots -----------------------------------------------------------------------------

int Define_Sheet_Table(int area, int topY, int leftX, int rightX, int rowHeight, int rowSize,
                       SHEET_TABLE_DRAW draw)
{
    if (!iconsReady)
        buildIcons();
    for (int i = 0; i < SHEET_TABLES; ++i) {
        if (tables[i].used)
            continue;
        Table &t = tables[i];
        t = Table{};
        t.used = 1;
        t.area = area;
        t.topY = topY;
        t.leftX = leftX;
        t.rightX = rightX;
        t.rowHeight = rowHeight;
        // A negative size would turn into a huge one in the size_t casts of newRow.
        t.rowSize = std::max(0, rowSize);
        t.draw = draw;
        return i;
    }
    return -1;
}

void Move_Sheet_Table(int index, int topY, int leftX)
{
    Table *t = table(index);
    if (!t)
        return;
    // The shifts have to be taken before the old position is overwritten.
    const int dx = leftX - t->leftX, dy = topY - t->topY;
    t->topY = topY;
    t->leftX = leftX;
    t->rightX += dx;
    // Column anchors are kept in area coordinates and must be shifted along, while row positions
    // are computed from topY at each drawing.
    for (Column *c = t->firstColumn; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
}

void Set_Table_Max_Rows(int index, int n)
{
    if (Table *t = table(index))
        t->maxRows = n;
}

void Enable_Table_Feature(int index, int kind, int dx, int dy)
{
    Table *t = table(index);
    if (!t || kind < TABLE_DELETE || kind > TABLE_ROW_NUMBERS)
        return;
    // Kinds start at 1, the tool array at 0. Enabling a tool again replaces its offsets.
    t->tool[kind - 1] = {1, dx, dy};
}

int Set_Template_Row(int index, const void *record)
{
    Table *t = table(index);
    if (!t)
        return 0;
    // The first call allocates the template, zeroed for a null record. Later calls overwrite it in
    // place, and a null record then leaves it unchanged.
    if (!t->templ) {
        t->templ = newRow(*t, record);
        return t->templ ? 1 : 0;
    }
    if (record)
        std::memcpy(t->templ->record, record, static_cast<size_t>(t->rowSize));
    return 1;
}

void Add_Table_Column(int index, int x, int y, int tag, int flags, const char *format,
                      int valueOffset)
{
    Table *t = table(index);
    if (!t)
        return;
    auto *c = new Column();
    // Copies at most size - 1 characters; the terminator is the zero byte that new Column() left
    // at the end.
    std::strncpy(c->format, format ? format : "%14.8f", sizeof c->format - 1);
    c->x = x;
    c->y = y;
    c->tag = tag;
    c->offset = valueOffset;
    c->sortable = (flags & TABLE_COLUMN_SORTABLE) ? 1 : 0;
    c->fillable = (flags & TABLE_COLUMN_FILLABLE) ? 1 : 0;
    if (t->lastColumn)
        t->lastColumn->next = c;
    else
        t->firstColumn = c;
    t->lastColumn = c;
}

// The row maximum is not tested here; it only decides in Draw_Sheet_Table whether the duplicate
// and append tools are offered.
int Append_Table_Row(int index, const void *record)
{
    Table *t = table(index);
    if (!t)
        return 0;
    Row *row = newRow(*t, record);
    if (!row)
        return 0;
    insertAfter(*t, t->last, row);
    return 1;
}

void Clear_Table_Rows(int index)
{
    Table *t = table(index);
    if (!t)
        return;
    for (Row *r = t->first; r;) {
        Row *next = r->next;
        freeRow(r);
        r = next;
    }
    t->first = t->last = t->iterator = nullptr;
    t->count = 0;
    // These marks hold row addresses, which are invalid now. Template, columns and tools stay.
    t->markDelete = t->markDuplicate = 0;
}

// Starts the table's single walk and returns the table's own record, so writing to it changes the
// row. Nested walks over the same table would disturb each other, as they share one iterator.
void *First_Table_Row(int index)
{
    Table *t = table(index);
    if (!t)
        return nullptr;
    t->iterator = t->first;
    return t->first ? t->first->record : nullptr;
}

void *Next_Table_Row(int index)
{
    Table *t = table(index);
    if (!t || !t->iterator)
        return nullptr;
    t->iterator = t->iterator->next;
    return t->iterator ? t->iterator->record : nullptr;
}

int Count_Table_Rows(int index)
{
    const Table *t = table(index);
    return t ? t->count : 0;
}

// Finds the record by address, not by content, so it needs a pointer to the table's own record.
// Numbers start at 1; 0 means not found.
int Table_Row_Number(int index, const void *record)
{
    const Table *t = table(index);
    if (!t || !record)
        return 0;
    int n = 1;
    for (const Row *r = t->first; r; r = r->next, ++n)
        if (r->record == record)
            return n;
    return 0;
}

void Draw_Sheet_Table(int index)
{
    Table *t = table(index);
    if (!t)
        return;
    const int frame = Nearest_Color_Index(232, 232, 232);
    const int numbers = Nearest_Color_Index(130, 130, 130);
    const int area = t->area;
    int k = 1;
    for (Row *r = t->first; r; r = r->next, ++k) {
        // With topY = 50 and rowHeight = 20 the third row starts at 90. The first frame begins 6
        // pixels higher than its row.
        const int y = t->topY + (k - 1) * t->rowHeight;
        Add_Rect_to_View_Area(area, t->leftX, k == 1 ? y - 6 : y, t->rightX, y + t->rowHeight,
                              frame);
        if (t->draw)
            t->draw(1, area, t->leftX, y, r->record);
        const Tool &del = t->tool[TABLE_DELETE - 1];
        if (del.on) {
            const int x1 = t->leftX + del.dx, y1 = y + del.dy;
            addIcon(area, ICON_DELETE, x1, y1);
            // A click stores the row's address in markDelete, where Edit_Sheet_Table picks it up.
            Add_Hotspot_to_View_Area(area, x1, y1, x1 + 14, y1 + 16, reinterpret_cast<intptr_t>(r),
                                     &t->markDelete);
            Set_Hotspot_Cursor(area, 18);
            Set_Hotspot_Hint(area, "Zeile l\x94schen", 266246, BLACK_CI, 0);
        }
        const Tool &dup = t->tool[TABLE_DUPLICATE - 1];
        if (dup.on) {
            const int x1 = t->leftX + dup.dx, y1 = y + dup.dy;
            // At the maximum only the withdrawn icon is drawn, without a hotspot, so a click there
            // cannot set the mark.
            if (reachedMax(*t)) {
                addIcon(area, ICON_WITHDRAWN, x1, y1);
            } else {
                addIcon(area, ICON_DUPLICATE, x1, y1);
                Add_Hotspot_to_View_Area(area, x1, y1, x1 + 18, y1 + 16,
                                         reinterpret_cast<intptr_t>(r), &t->markDuplicate);
                Set_Hotspot_Cursor(area, 18);
                Set_Hotspot_Hint(area, "Zeile duplizieren", 266246, BLACK_CI, 0);
            }
        }
        const Tool &num = t->tool[TABLE_ROW_NUMBERS - 1];
        if (num.on) {
            char text[16];
            std::snprintf(text, sizeof text, "%d:", k);
            Add_Label_to_View_Area(area, t->leftX + num.dx, y + num.dy, text, 4096, numbers, 1);
        }
    }
    const Tool &app = t->tool[TABLE_APPEND - 1];
    if (app.on && !reachedMax(*t)) {
        // The append tool sits where the next row would start: with topY = 50, rowHeight = 20 and
        // three rows that is 110.
        const int y = t->topY + t->count * t->rowHeight;
        Add_Rect_to_View_Area(area, t->leftX, y, t->rightX, y + t->rowHeight - 5, frame);
        const int x1 = t->leftX + app.dx, y1 = y + app.dy;
        addIcon(area, ICON_APPEND, x1, y1);
        Add_Hotspot_to_View_Area(area, x1, y1, x1 + 35, y1 + 16, 1, &t->appendRequested);
        Set_Hotspot_Cursor(area, 18);
        Set_Hotspot_Hint(area, "neue Zeile anf\x81gen", 266246, BLACK_CI, 0);
    }
    for (Column *c = t->firstColumn; c; c = c->next) {
        // The icon is 27 by 16 pixels, so these offsets centre it on the anchor.
        addIcon(area, ICON_COLUMN, c->x - 14, c->y - 8);
        Add_Hotspot_to_View_Area(area, c->x - 14, c->y - 8, c->x + 14, c->y + 8,
                                 reinterpret_cast<intptr_t>(c), &t->clickedColumn);
        Set_Hotspot_Cursor(area, 18);
    }
}

// Usually returns within one turn of the loop. Only a cursor key leads to another turn, with the
// mouse moved by a row.
int Edit_Sheet_Table(int index)
{
    Table *t = table(index);
    if (!t)
        return 0;
    // Without a pressed button only hovering is processed; the pass goes on if M_LEFT is set after
    // that.
    if (!M_LEFT) {
        Hover_View_Area(t->area);
        if (!M_LEFT)
            return 0;
    }
    while (M_LEFT) {
        int ox = 0, oy = 0, sx = 0, sy = 0, width = 0, height = 0;
        View_Area_Screen_Position(t->area, &ox, &oy);
        Inquire_View_Area_Scroll(t->area, &sx, &sy);
        View_Area_Size(t->area, &width, &height);
        const int rows = t->count + (t->tool[TABLE_APPEND - 1].on ? 1 : 0);
        // Area coordinates become screen coordinates by adding the area's origin and subtracting
        // the scroll; the 25 pixels take in the column icons above the rows. With oy = 100, sy =
        // 40, topY = 50 and four rows of 20, the append row included, the range is 85 to 190.
        const int top = oy - sy + t->topY - (t->firstColumn ? 25 : 0);
        const int bottom = oy - sy + t->topY + rows * t->rowHeight;
        if (M_XPOS < ox - sx + t->leftX || M_XPOS > ox - sx + t->rightX || M_YPOS < top ||
            M_YPOS > bottom)
            return 0;

        // Cleared first, so that a key found after the edit comes from this edit and not from an
        // earlier one.
        LAST_SHEET_EDIT_KEY = 0;
        if (!Edit_View_Area(t->area)) {
            // Consumes mouse events until the button is up or no event comes, so the same press is
            // not handled again.
            while (M_LEFT && Get_Mouse_Event() != 0) {
            }
            return 1;
        }
        if (t->tool[TABLE_DELETE - 1].on && t->markDelete) {
            Row *row = reinterpret_cast<Row *>(t->markDelete);
            // Cleared before the row is looked up, so a mark whose row no longer exists is dropped
            // as well.
            t->markDelete = 0;
            if (contains(*t, row)) {
                unlink(*t, row);
                freeRow(row);
                return 2;
            }
        }
        if (t->tool[TABLE_DUPLICATE - 1].on && t->markDuplicate) {
            Row *row = reinterpret_cast<Row *>(t->markDuplicate);
            t->markDuplicate = 0;
            if (contains(*t, row)) {
                // Copies the record as it is now, with the user's edits, and places the copy
                // directly below its source.
                Row *copy = newRow(*t, row->record);
                if (!copy)
                    return 1; // no memory: the table stays as it was
                insertAfter(*t, row, copy);
                return 2;
            }
        }
        if (t->tool[TABLE_APPEND - 1].on && t->appendRequested) {
            // Cleared before the early returns, or a failed append would be tried again on the
            // next pass.
            t->appendRequested = 0;
            if (!t->templ)
                return 1; // nothing to append without a template
            Row *row = newRow(*t, t->templ->record);
            if (!row)
                return 1;
            insertAfter(*t, t->last, row);
            return 2;
        }
        if (t->firstColumn && t->clickedColumn) {
            Column *c = reinterpret_cast<Column *>(t->clickedColumn);
            runColumnMenu(t, c);
            t->clickedColumn = 0;
            Update_View_Area(t->area);
            return 1;
        }
        // Taken over and cleared, so the key moves the mouse only once. Any other key, or none,
        // ends the pass as handled.
        const int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (!followCursorKey(*t, key, oy, height))
            return 1;
    }
    return 0;
}

void Undefine_Sheet_Table(int index)
{
    if (Table *t = table(index))
        freeTable(*t);
}

void Undefine_Area_Tables(int area)
{
    // Tests the slots directly, as an area may hold several tables; freeing one does not shift the
    // others.
    for (Table &t : tables)
        if (t.used && t.area == area)
            freeTable(t);
}

void Fail_Table_Row_Allocations(int n)
{
    // Template, appended and duplicated rows all count, since each is made by newRow. A negative n
    // switches the failures off.
    failingAllocations = std::max(0, n);
}

int Sheet_Table_In_Use(int index)
{
    return table(index) ? 1 : 0;
}
