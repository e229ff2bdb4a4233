// Column menu of the row tables: sorting the rows by a double of the record, and the dialog
// "Tabellenspalte belegen" that fills the value of the whole column or of a range of rows with a
// linear sequence. The functions work on the table and column that the row table's mouse pass
// makes current while the menu runs.
#include "mutools/sheettable.h"
#include "mutools/sheettableprivate.h"

#include "mutools/sheetcentre.h"

#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace sheettable;

namespace {

// Sorts or fills one double column of a row table. runColumnMenu puts table and column into
// currentTable and currentColumn and runs the menu, whose callbacks take no arguments and read
// this pair; Select_Table_Column sets the same pair without the menu. Sorting swaps record
// contents between nodes, while filling asks for a range, a start value and an increment in a
// dialog first. Both return 1 when done and 0 otherwise.
Table *currentTable = nullptr;
Column *currentColumn = nullptr;

MENUE_ENTRY subEntries[] = {
    {"aufsteigend", 1, nullptr, " ", Sort_Column_Ascending, nullptr},
    {"absteigend", 1, nullptr, " ", Sort_Column_Descending, nullptr},
};
MENUE subMenu = {2, 11, subEntries};
MENUE_ENTRY mainEntries[] = {
    {"Spalte sortieren", 0, &subMenu, " ", nullptr, nullptr},
    {"Spalte belegen", 0, nullptr, " ", Fill_Table_Column, nullptr},
};
MENUE mainMenu = {2, 16, mainEntries};

SHEET_CENTRE centre = {0, 0, 0};

// The offset counts bytes from the start of the record and must lead to a double there.
double &valueOf(void *record, const Column *c)
{
    return *reinterpret_cast<double *>(static_cast<char *>(record) + c->offset);
}

// Exchange sort on the row contents; the nodes keep their places.
int sortRows(bool ascending)
{
    if (!currentTable || !currentColumn || currentTable->rowSize < 1)
        return 0;
    const auto size = static_cast<size_t>(currentTable->rowSize);
    void *buffer = std::malloc(size);
    if (!buffer)
        return 0;
    for (Row *a = currentTable->first; a; a = a->next)
        for (Row *b = a->next; b; b = b->next) {
            // Read again in each inner step, because a swap changes what a->record holds. With 3,
            // 1, 2 ascending, the first pass gives 1, 3, 2 and the second 1, 2, 3.
            const double va = valueOf(a->record, currentColumn);
            const double vb = valueOf(b->record, currentColumn);
            // Equal values are not swapped with each other, yet their order can still change when
            // a third row is exchanged with one of them.
            if (ascending ? vb < va : vb > va) {
                std::memcpy(buffer, a->record, size);
                std::memcpy(a->record, b->record, size);
                std::memcpy(b->record, buffer, size);
            }
        }
    std::free(buffer);
    return 1;
}

void text(int x, int y, const char *s, int font)
{
    Draw_Funny_Text_to_PS(x, y, s, font, 0);
}

} // namespace

namespace sheettable {

void runColumnMenu(Table *t, Column *c)
{
    currentTable = t;
    currentColumn = c;
    mainEntries[0].activity = c->sortable;
    mainEntries[1].activity = c->fillable;
    Menue_Manager(&mainMenu);
    // Cleared so that the callbacks return 0 once the menu has closed.
    currentTable = nullptr;
    currentColumn = nullptr;
}

} // namespace sheettable

int Sort_Column_Ascending(void)
{
    return sortRows(true);
}

int Sort_Column_Descending(void)
{
    return sortRows(false);
}

int Fill_Table_Column(void)
{
    if (!currentTable || !currentColumn)
        return 0;
    Start_Sheet_Centre(&centre);
    int x1 = centre.x - 163, y1 = centre.y - 119, x2 = centre.x + 163, y2 = centre.y + 119;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "Tabellenspalte belegen", 11, 1);
    if (!sheet.sheetNumber())
        return 0;
    Set_Windows_Break_Button(2);
    Set_KeyboardBreakEvent_to_PS(2);
    // Assigned anew on each opening, so the dialog starts with these defaults and not with the
    // previous entries.
    static int choice;
    static double first, last, start, increment;
    choice = 1;
    first = 1;
    last = 1000;
    start = 1;
    increment = 0;
    const char *format = currentColumn->format;
    char probe[64];
    // A sample printed in the column's format gives the field width: "%8.2f" yields 8 characters.
    std::snprintf(probe, sizeof probe, format, 1.0);
    const int width = static_cast<int>(std::strlen(probe));

    text(x1 + 21, y1 + 60, "anwenden auf", 4096);
    const int r1 = Add_Alternativ_Button_to_PS(x1 + 110, y1 + 50, 1, 3, 1, 1, 0, 0, &choice);
    Add_Aligned_Connected_Text_to_Button_of_PS(r1, "gesamte Spalte", 4096, BLACK_CI);
    const int r2 = Add_Alternativ_Button_to_PS(x1 + 110, y1 + 67, 1, 3, 1, 2, 0, 0, &choice);
    Add_Aligned_Connected_Text_to_Button_of_PS(r2, "Zeilenausschnitt", 4096, BLACK_CI);
    const int firstField = Add_Float_to_PS(x1 + 90, y1 + 91, 5, "%5.0f", -1, 4, &first);
    const int lastField = Add_Float_to_PS(x1 + 237, y1 + 91, 5, "%5.0f", -1, 5, &last);
    text(x1 + 21, y1 + 104, "erste Zeile", 4096);
    text(x1 + 168, y1 + 104, "letzte Zeile", 4096);
    Add_Float_to_PS(x1 + 197, y1 + 133, width, format, 1, 6, &start);
    text(x1 + 21, y1 + 141, "Startwert", 4096);
    text(x1 + 22, y1 + 153, "(f\x81r erste Zeile)", 4098);
    Add_Float_to_PS(x1 + 197, y1 + 165, width, format, 1, 7, &increment);
    text(x1 + 21, y1 + 173, "Inkrement", 4096);
    text(x1 + 22, y1 + 185, "(Zuwachs f\x81r jede weitere Zeile)", 4098);
    Add_Single_Button_to_PS(x1 + 19, y1 + 210, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 152, y1 + 210, 1, 0, 0, "");
    Add_Single_Button_to_PS(x1 + 285, y1 + 210, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    msStCu(x1 + 27, y1 + 218);

    int event = 0;
    // Events 0, 1 and 2 end the dialog, and only 1, the OK button, leads on to filling. Events 3,
    // 4 and 5 are the numbers given to the choice and the two row limits above.
    for (;;) {
        event = Edit_Prop_Sheet();
        if (event == 1 || event == 2 || event == 0)
            break;
        // The row limits are active only for choice 2. Going on as event 4 lets the order check
        // below run too.
        if (event == 3) {
            const int activity = choice == 2 ? 1 : -1;
            Change_Activity_PS(firstField, activity);
            Change_Activity_PS(lastField, activity);
            event = 4;
        }
        // The limit just edited wins: with first 10 and last 5, editing first makes last 10,
        // editing last makes first 5.
        if (event == 4 && first > last) {
            last = first;
            Change_Activity_PS(lastField, ActivState_of_Button_PS(lastField));
        } else if (event == 5 && first > last) {
            first = last;
            Change_Activity_PS(firstField, ActivState_of_Button_PS(firstField));
        }
    }
    // Runs after a cancel too, so the position is remembered either way.
    End_Sheet_Centre(&centre);
    if (event != 1)
        return 0;

    // n numbers the rows from 1, k counts only the filled ones. Rows 3 to 5 with start 10 and
    // increment 2 get 10, 12 and 14.
    int n = 1, k = 0;
    for (Row *r = currentTable->first; r; r = r->next, ++n) {
        if (choice == 2 && (n < first || n > last))
            continue;
        valueOf(r->record, currentColumn) = start + k * increment;
        ++k;
    }
    return 1;
}

MENUE *Table_Column_Menu(void)
{
    return &mainMenu;
}

// Counts columns from 0 along the list. The old selection is dropped first, so a failed call
// leaves none.
int Select_Table_Column(int index, int column)
{
    currentTable = nullptr;
    currentColumn = nullptr;
    Table *t = table(index);
    if (!t || column < 0)
        return 0;
    Column *c = t->firstColumn;
    for (int i = 0; c && i < column; ++i)
        c = c->next;
    if (!c)
        return 0;
    currentTable = t;
    currentColumn = c;
    return 1;
}

void Fill_Dialog_Centre(int *x, int *y)
{
    Start_Sheet_Centre(&centre);
    if (x)
        *x = centre.x;
    if (y)
        *y = centre.y;
}
