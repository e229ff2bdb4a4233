// Factor heading tables; see factortable.h.

#include "mutools/factortable.h"

#include "mutools/mutext.h"
#include "mutools/mutra.h"
#include "mutools/sheetlayout.h"

#include "platform/orvowin/px/pxgraf.h"

#include <cstring>

namespace {

// Activity of the headings and of the legend (always active).
int headingsActivity = 1;
int legendActivity = 1;

void placeholder(FACTOR_COLUMN *column, int i)
{
    std::memset(column, 0, sizeof *column);
    Copy_Bounded(column->description, "Welcher Faktor ?", FACTOR_DESCRIPTION_SIZE);
    Copy_Bounded(column->symbol, "???", FACTOR_SYMBOL_SIZE);
    Copy_Bounded(column->secondLine, "???", FACTOR_LINE_SIZE);
    // 68 is the width 63 plus the gap 5, so placeholders stand side by side at 0, 68, 136.
    column->x = i * 68;
    column->value = 6;
    column->width = 63;
    column->gap = 5;
}

FACTOR_COLUMN *placeholders(FACTOR_COLUMN *array, int n)
{
    // Without columns the old array is kept as it is; startTable has set the capacity to 0, so
    // nothing can be added to it.
    if (n < 1)
        return array;
    // The array must be null or come from Safe_Realloc. It may move, so only the returned pointer
    // is valid afterwards, and earlier column contents are overwritten.
    array = static_cast<FACTOR_COLUMN *>(Safe_Realloc(array, sizeof(FACTOR_COLUMN) * n, 0));
    for (int i = 0; i < n; ++i)
        placeholder(&array[i], i);
    return array;
}

void startTable(FACTOR_TABLE *table, int n)
{
    table->count = 0;
    table->minUnderline = -1;
    table->options[0] = table->options[1] = 1;
    table->options[2] = table->options[3] = table->options[4] = 0;
    table->capacity = n > 0 ? n : 0;
}

int halfAway(int width)
{
    // Rounds half a pixel away from zero: 63 gives 32, -63 gives -32, and 62 gives 31.
    return width >= 0 ? (width + 1) / 2 : -((-width + 1) / 2);
}

// Headings of the columns with the centre shift; symbolY is where symbols stand.
void headings(int x, int y, int n, const FACTOR_COLUMN *columns, int shift, bool centredText,
              bool secondLines)
{
    // With second lines the symbols move up by 15 pixels, which leaves y - 15 free for the lines
    // below them.
    const int symbolY = secondLines ? y - 31 : y - 16;
    Layout_Set_Font(0x11000);
    Layout_Set_Text_Color(BLACK_CI);
    for (int i = 0; i < n; ++i) {
        const FACTOR_COLUMN &c = columns[i];
        // For x 100, c.x 68, shift -4 and width 63 the centre is 100 + 68 - 4 + 32 = 196.
        const int centre = x + c.x + shift + halfAway(c.width);
        if (c.index[0])
            Layout_Aligned_Symbol_Text(centre, symbolY, c.symbol, c.index, 2, 4, &headingsActivity);
        else if (centredText)
            Layout_Centred_Text(centre, symbolY, c.symbol, &headingsActivity);
        else
            Layout_Aligned_Label(centre, symbolY, c.symbol, 2, 4, &headingsActivity);
    }
    // Set even when no second lines follow, so the font differs from the caller's on return;
    // Layout_Table_Headings puts the old one back.
    Layout_Set_Font(0x1000);
    if (secondLines) {
        Layout_Set_Text_Color(Nearest_RGB_Color(160, 160, 164));
        for (int i = 0; i < n; ++i) {
            const FACTOR_COLUMN &c = columns[i];
            Layout_Aligned_Label(x + c.x + shift + halfAway(c.width), y - 15, c.secondLine, 2, 4,
                                 &headingsActivity);
        }
    }
    Layout_Set_Text_Color(BLACK_CI);
}

} // namespace

void Init_Factor_Table(FACTOR_TABLE *table, int n, FACTOR_COLUMN **columns)
{
    if (!table || !columns)
        return;
    // leftOffset is not touched here and must be set before a column is added, because the column
    // positions depend on it. Table and caller then hold the same array, so it may be freed
    // through only one of them.
    startTable(table, n);
    *columns = placeholders(*columns, n);
    table->columns = *columns;
}

void Init_Factor_Table_Columns(FACTOR_TABLE *table, int n)
{
    if (!table)
        return;
    startTable(table, n);
    table->leftOffset = 0;
    // The table's own pointer is passed on for reallocation, so it must be null or a valid array
    // before the first call too.
    table->columns = placeholders(table->columns, n);
}

void Free_Factor_Table(FACTOR_TABLE *table)
{
    if (!table)
        return;
    table->count = 0;
    // With capacity 0, Add_Factor_Column returns null until the table is initialised again.
    table->capacity = 0;
    Safe_Free(&table->columns);
}

int Factor_Table_Width(const FACTOR_TABLE *table)
{
    if (!table)
        return 0;
    // With leftOffset 0 and two columns of width 63 and gap 5 the result is 8 + 68 + 68 = 144,
    // which is also the x of a third column.
    int w = table->leftOffset + 8;
    for (int i = 0; i < table->count; ++i)
        w += table->columns[i].width + table->columns[i].gap;
    return w;
}

FACTOR_COLUMN *Add_Factor_Column(FACTOR_TABLE *table, const char *description, const char *symbol,
                                 const char *index, const char *secondLine, int value, int width,
                                 int gap)
{
    if (!table || !table->columns || table->count >= table->capacity)
        return nullptr;
    FACTOR_COLUMN *c = &table->columns[table->count];
    // Taken before the count goes up, so it covers only the columns in front of the new one.
    const int x = Factor_Table_Width(table);
    Copy_Bounded(c->description, description ? description : "", FACTOR_DESCRIPTION_SIZE);
    Copy_Bounded(c->symbol, symbol ? symbol : "", FACTOR_SYMBOL_SIZE);
    Copy_Bounded(c->index, index ? index : "", FACTOR_INDEX_SIZE);
    Copy_Bounded(c->secondLine, secondLine ? secondLine : "", FACTOR_LINE_SIZE);
    c->x = x;
    c->value = value;
    c->width = width;
    c->gap = gap;
    ++table->count;
    return c;
}

void Layout_Factor_Headings(int x, int y, int ignored, int n, const FACTOR_COLUMN *columns)
{
    (void)ignored;
    if (n < 1 || !columns)
        return;
    // Second lines are always assumed here, so the symbols stand at y - 31 even when those texts
    // are empty.
    headings(x, y, n, columns, 0, false, true);
    Layout_Set_Line_Mode(1);
    const FACTOR_COLUMN &last = columns[n - 1];
    Layout_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

int Layout_Table_Headings(int x, int y, const FACTOR_TABLE *table)
{
    // Read before the checks, so the caller gets the current font flags for an empty table as
    // well.
    const int font = Layout_Get_Font();
    if (!table || table->count < 1 || !table->columns)
        return font;
    const int colour = Layout_Get_Text_Color();
    bool secondLines = false;
    for (int i = 0; i < table->count; ++i)
        secondLines = secondLines || table->columns[i].secondLine[0];
    headings(x, y, table->count, table->columns, -4, true, secondLines);
    int length = Factor_Table_Width(table);
    // The minimum only lengthens the underline; -1 switches it off.
    if (table->minUnderline >= 1 && table->minUnderline > length)
        length = table->minUnderline;
    Layout_Set_Line_Mode(1);
    Layout_Line(x, y - 9, x + length, y - 9);
    Layout_Set_Font(font);
    Layout_Set_Text_Color(colour);
    return font;
}

void Layout_Factor_Legend(int x, int y, int n, const FACTOR_COLUMN *columns)
{
    // Font and colour are set before the check for columns and stay set after the call.
    Layout_Set_Font(0x1000);
    Layout_Set_Text_Color(Nearest_RGB_Color(128, 128, 128));
    if (n <= 0 || !columns)
        return;
    // Descriptions start at least 50 pixels right of the symbols. A symbol of 6 characters with an
    // index of 2 is estimated at 48 + 12 + 5 = 65 and moves them all to x + 65.
    int d = 50;
    for (int i = 0; i < n; ++i) {
        const FACTOR_COLUMN &c = columns[i];
        // Columns without a description neither widen the symbol column nor take up a row in the
        // loop below.
        if (!c.description[0])
            continue;
        const int w = 8 * static_cast<int>(std::strlen(c.symbol)) +
                      6 * static_cast<int>(std::strlen(c.index)) + 5;
        if (w > d)
            d = w;
    }
    for (int i = 0; i < n; ++i) {
        const FACTOR_COLUMN &c = columns[i];
        if (!c.description[0])
            continue;
        if (c.index[0])
            Layout_Symbol_Text(x, y, c.symbol, c.index, &legendActivity);
        else
            Layout_Text(x, y, c.symbol, legendActivity);
        Layout_Text(x + d, y, c.description, legendActivity);
        y += 18;
    }
}
