// Concrete and steel grade pages; see gradepage.h.

#include "mutools/gradepage.h"

#include "mutools/layoutpage.h"
#include "mutools/mutext.h"
#include "mutools/mutra.h"
#include "mutools/viewarea.h"

#include "platform/orvowin/px/pxgraf.h"

#include <cstdint>
#include <cstring>

namespace {

// Builds selection lists of concrete and steel grades, places them on layout pages and edits
// freely defined materials. Each list row has a text, colour, key and flags at the same index in
// parallel arrays, and the selectors use key and flags to decide which fields follow. For the
// "frei" row they place the parameter fields directly or offer a link, depending on the free mode;
// a followed link is handled at the start of the next selector call. The fill functions get no
// material as an argument, so the edit functions pass it to them through file-wide pointers.
const int CONCRETE_TEXT = 9;
// Bytes per row with the terminator; the longest texts, such as "BSt 220/340", need 12.
const int STEEL_TEXT = 13;
const char SEPARATOR[] = "-------";
const char UNIT_MN[] = "MN/m\xFD";
const char UNIT_DENSITY[] = "kg/m\xFA";
const char UNIT_PERMILLE[] = "\x89";
const char ALPHA[] = "\xBA";
const char EPSILON[] = "\xBE";

// 0 places the parameter fields directly below the selector; any other value shows a link to the
// separate page.
int freeMode = 0;
int concreteActivity = 1;
int steelActivity = 1;
int concreteListActivity = 1;
int steelListActivity = 1;
int fieldMode = 1;
int ecmMode = 1;
// Link numbers must differ from 0, because 0 in the link targets means that no link is waiting.
const intptr_t CONCRETE_LINK = 1;
const intptr_t STEEL_LINK = 2;
intptr_t concreteLinkTarget = 0;
intptr_t steelLinkTarget = 0;

// The free-definition pages and the material each edits.
bool concretePageReady = false, steelPageReady = false;
Register_Sheet concreteSheet, steelSheet;
Register_Page concretePage, steelPage;
// Set only while the matching edit function runs.
CONCRETE_DATA *editedConcrete = nullptr;
STEEL_DATA *editedSteel = nullptr;

// The list does not record how many rows it has room for, so rows must cover every addRow call
// that its maker can reach.
GRADE_LIST *newList(int kind, int rows, int textLength)
{
    GRADE_LIST *list = static_cast<GRADE_LIST *>(Safe_Realloc(nullptr, sizeof(GRADE_LIST), 1));
    list->kind = kind;
    list->textLength = textLength;
    list->texts = static_cast<char *>(Safe_Realloc(nullptr, static_cast<size_t>(rows) * textLength, 1));
    list->colours = static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * rows, 1));
    list->flags = static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * rows, 1));
    list->keys = static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * rows, 1));
    return list;
}

void addRow(GRADE_LIST *list, const char *text, int key, int flags, int colour)
{
    // There is no check against the allocated rows. Row i starts at byte i * textLength of the
    // common text buffer.
    const int i = list->count++;
    Copy_Bounded(list->texts + static_cast<size_t>(i) * list->textLength, text,
                 static_cast<size_t>(list->textLength));
    list->keys[i] = key;
    list->flags[i] = flags;
    list->colours[i] = colour;
}

void addSeparator(GRADE_LIST *list)
{
    // The key -1 matches no grade; the flag is what skipSeparators looks for.
    addRow(list, SEPARATOR, -1, GRADE_LIST_SEPARATOR, Nearest_Color_Index(234, 164, 0));
}

// The index moved back over separator rows (not below 0).
void skipSeparators(const GRADE_LIST *list, int *index)
{
    if (!list || !index || !list->flags)
        return;
    // An index outside the list stays unchanged. Choosing a separator selects the grade above it:
    // with the old concrete grades in rows 0 to 4, index 5 becomes 4.
    while (*index > 0 && *index < list->count && (list->flags[*index] & GRADE_LIST_SEPARATOR))
        --*index;
}

// A label in the emphasis 0x20000 of the current font.
void emphasisedLabel(int x, int y, const char *text, const int *activity)
{
    const int font = Layout_Get_Font();
    // Only the bits of 0x70000 are replaced and the other flags stay: 0x11000 becomes 0x21000.
    Layout_Set_Font((font & ~0x70000) | 0x20000);
    Layout_Label(x, y, text, activity);
    Layout_Set_Font(font);
}

int gradeList(int x, int y, const char *label, const GRADE_LIST *list, int *index, int *activity)
{
    Layout_Set_Text_Color(BLACK_CI);
    // The label is drawn even without a list.
    emphasisedLabel(x, y, label, activity);
    if (!list)
        return 0;
    skipSeparators(list, index);
    Layout_Stringlist(x + 75, y, list->texts, list->colours, list->textLength, list->count, index,
                      activity);
    return 0;
}

// Label (symbol with index, or a text) at x, the field at x + 75 and the unit at x + 157.
void parameterRow(int x, int y, const char *symbol, const char *index, double *value,
                  double factor, int decimals, const char *unit, int *mode)
{
    if (index)
        Layout_Symbol_Text(x, y, symbol, index, &fieldMode);
    else
        Layout_Label(x, y, symbol, &fieldMode);
    // The factor turns the stored value into the displayed one: 25000 with 0.001 appears as 25.00.
    Layout_Float_Factor(x + 75, y, value, factor, 8, decimals, mode);
    if (unit)
        Layout_Label(x + 157, y, unit, &fieldMode);
}

void concreteFill(int area, int table)
{
    (void)table;
    Concrete_Parameter_Page(area, 20, 0, editedConcrete);
}

void steelFill(int area, int table)
{
    (void)table;
    Steel_Parameter_Page(area, 20, 15, editedSteel);
}

// Height comes before width in the arguments: the concrete page is 220 high and 440 wide.
void preparePage(Register_Sheet *sheet, Register_Page *page, const char *title, const char *caption,
                 int height, int width, REGISTER_FILL_FCT fill)
{
    Init_Register_Sheet(sheet);
    sheet->type = 0;
    sheet->option = 40;
    sheet->topMargin = sheet->bottomMargin = sheet->leftMargin = sheet->rightMargin = 8;
    sheet->pageHeight = height;
    sheet->pageWidth = width;
    Copy_Bounded(sheet->title, title, sizeof sheet->title);
    Init_Register_Pages(1, page);
    Copy_Bounded(page->caption, caption, sizeof page->caption);
    page->fill = fill;
}

} // namespace

// ---- lists -------------------------------------------------------------------------------------

GRADE_LIST *Make_Concrete_Grade_List(int extended, int flags)
{
    // The 35 rows have to hold 5 old grades, 3 separators and "frei", which leaves 26 for normal
    // and lightweight grades together. Raising those counts further needs a larger number here.
    GRADE_LIST *list = newList(GRADE_LIST_CONCRETE, extended ? 35 : 5, CONCRETE_TEXT);
    // Concrete_Grade_Selector reads this to decide whether the alpha field is placed.
    list->option = (flags & GRADE_ALPHA_ROW) ? 1 : 0;
    static const char *const OLD[OLD_CONCRETE_GRADES] = {"B15", "B25", "B35", "B45", "B55"};
    if (flags & GRADE_OLD_CONCRETE) {
        for (int i = 0; i < OLD_CONCRETE_GRADES; ++i)
            addRow(list, OLD[i], i, GRADE_OLD_CONCRETE, Nearest_Color_Index(0, 164, 0));
        // The short list ends with the old grades, so it needs no separator. Without
        // GRADE_OLD_CONCRETE the short list stays empty.
        if (extended)
            addSeparator(list);
    }
    if (!extended)
        return list;
    // Keys continue behind the old grades' 0 to 4. Lightweight rows use the same keys again, so
    // key 7 is the third normal and the third lightweight grade, and only the flags tell them
    // apart.
    for (int i = 0; i < CONCRETE_GRADES; ++i)
        addRow(list, Concrete_Grade_Name(i, 0), i + 5, 0, BLACK_CI);
    if (flags & GRADE_LIGHTWEIGHT) {
        addSeparator(list);
        for (int i = 0; i < LIGHTWEIGHT_GRADES; ++i)
            addRow(list, Concrete_Grade_Name(i, 1), i + 5, GRADE_LIGHTWEIGHT,
                   Nearest_Color_Index(155, 126, 66));
    }
    if (flags & GRADE_FREE_CONCRETE) {
        addSeparator(list);
        addRow(list, "frei", CONCRETE_FREE_KEY, GRADE_FREE_CONCRETE, Nearest_Color_Index(0, 0, 255));
    }
    return list;
}

GRADE_LIST *Make_Steel_Grade_List(int kind)
{
    // The 8 rows are exactly filled: 3 old grades, a separator, 2 newer grades, a separator and
    // "frei". Any added row needs a larger number.
    GRADE_LIST *list = newList(GRADE_LIST_STEEL, kind == 0 ? 3 : 8, STEEL_TEXT);
    static const char *const OLD[OLD_STEEL_GRADES] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
    for (int i = 0; i < OLD_STEEL_GRADES; ++i)
        addRow(list, OLD[i], i, GRADE_OLD_STEEL, Nearest_Color_Index(0, 164, 0));
    if (kind == 0)
        return list;
    addSeparator(list);
    // Kind 2 changes only the names; the keys 3 and 4 stay the same, so a stored key fits both
    // kinds.
    addRow(list, kind == 2 ? "B500A" : "BSt 500 (A)", 3, 0, BLACK_CI);
    addRow(list, kind == 2 ? "B500B" : "BSt 500 (B)", 4, 0, BLACK_CI);
    addSeparator(list);
    addRow(list, "frei", STEEL_FREE_KEY, GRADE_FREE_STEEL, Nearest_Color_Index(0, 0, 255));
    return list;
}

void Free_Grade_List(GRADE_LIST *list)
{
    if (!list)
        return;
    Safe_Free(&list->texts);
    Safe_Free(&list->colours);
    Safe_Free(&list->flags);
    Safe_Free(&list->keys);
    // This clears only the local pointer. The caller's copy still holds the old address and must
    // not be used again.
    Safe_Free(&list);
}

int Find_Grade_Entry(const GRADE_LIST *list, int key, int mask)
{
    if (!list)
        return 0;
    // Mask 0 accepts any flags, so a key shared by normal and lightweight concrete finds the
    // normal row, which comes first. Normal rows have flags 0 and are never found with a mask.
    for (int i = 0; i < list->count; ++i)
        if (list->keys[i] == key && (!mask || (list->flags[i] & mask)))
            return i;
    // Row 0 is also the answer for a key that is not in the list.
    return 0;
}

void Grade_Entry_Key(const GRADE_LIST *list, int index, int *key, int *flags)
{
    int k = -1, f = 0;
    if (list && index >= 0 && index < list->count) {
        // Works on the local index, so the caller's selection stays as it is while a separator is
        // resolved to the grade above it.
        skipSeparators(list, &index);
        k = list->keys[index];
        f = list->flags[index];
    }
    if (key)
        *key = k;
    if (flags)
        *flags = f;
}

void Set_Free_Definition_Mode(int mode)
{
    freeMode = mode;
}

int Free_Definition_Mode(void)
{
    return freeMode;
}

// ---- list rows and selectors --------------------------------------------------------------------------

int Layout_Concrete_Grade_List(int ignored, int x, int y, int ignored2, const GRADE_LIST *list,
                               int *index)
{
    (void)ignored;
    (void)ignored2;
    return gradeList(x, y, "Betong\x81te", list, index, &concreteListActivity);
}

int Layout_Steel_Grade_List(int ignored, int x, int y, int ignored2, const GRADE_LIST *list,
                            int *index)
{
    (void)ignored;
    (void)ignored2;
    return gradeList(x, y, "Stahlg\x81te", list, index, &steelListActivity);
}

int Layout_Concrete_Grade(int area, int x, int y, CONCRETE_DATA *concrete, const GRADE_LIST *list,
                          int *index)
{
    Layout_Set_Text_Color(BLACK_CI);
    emphasisedLabel(x, y, "Betong\x81te", &concreteActivity);
    // The selector gets the x of its field and goes back by 75 itself, so that further rows line
    // up with this label.
    return Concrete_Grade_Selector(area, x + 75, y, concrete, list, index);
}

int Concrete_Grade_Selector(int area, int x, int y, CONCRETE_DATA *concrete,
                            const GRADE_LIST *list, int *index)
{
    if (concreteLinkTarget == CONCRETE_LINK) {
        // Cleared before the page opens, so that a selector call made while it is open does not
        // start the editor again.
        concreteLinkTarget = 0;
        Edit_Concrete_Parameters(concrete);
    }
    if (!list || !index)
        return 0;
    skipSeparators(list, index);
    Layout_Stringlist(x, y, list->texts, list->colours, list->textLength, list->count, index,
                      &concreteActivity);
    // Tested after the list was placed, because that call gets the address of the index and may
    // change it.
    if (*index < 0 || *index >= list->count || !concrete)
        return 0;
    int key, flags;
    Grade_Entry_Key(list, *index, &key, &flags);
    int used = 0;
    // Key and flag are tested together, since keys alone are not unique across the kinds of
    // concrete.
    if (key == CONCRETE_FREE_KEY && (flags & GRADE_FREE_CONCRETE)) {
        // The page's first row lies 57 below its origin, so y - 34 puts it at y + 23, the row
        // right under the selector.
        if (freeMode == 0)
            return Concrete_Parameter_Page(area, x - 75, y - 34, concrete);
        Layout_Set_Text_Color(Nearest_Color_Index(0, 0, 255));
        Layout_Link_Text(x - 75, y + 23, "-> Betonparameter definieren", CONCRETE_LINK,
                         &concreteLinkTarget, &concreteActivity);
        Layout_Set_Text_Color(BLACK_CI);
        return 23;
    }
    // From here on, used is the height taken below the selector: 0, 23 for one extra row, 46 for
    // both.
    if (flags & GRADE_LIGHTWEIGHT) {
        used = 23;
        Layout_Label(x - 75, y + used, "Rohdichte", &concreteActivity);
        const int w = Layout_Density_Field(x, y + used, &concrete->density, &concreteActivity);
        Layout_Label(x + w + 3, y + used, UNIT_DENSITY, &concreteActivity);
    }
    // "frei" has already returned above, as its parameter page has an alpha field of its own.
    if (list->option) {
        used += 23;
        Layout_Symbol_Text(x - 75, y + used, ALPHA, "c", &concreteActivity);
        Layout_Float_Factor(x, y + used, &concrete->alphaCc, 1, 8, 3, &fieldMode);
    }
    return used;
}

int Steel_Grade_Selector(int area, int x, int y, STEEL_DATA *steel, const GRADE_LIST *list,
                         int *index)
{
    if (steelLinkTarget == STEEL_LINK) {
        steelLinkTarget = 0;
        Edit_Steel_Parameters(steel);
    }
    Layout_Set_Text_Color(BLACK_CI);
    // Here x is the position of the label, whereas Concrete_Grade_Selector takes the x of the
    // field.
    emphasisedLabel(x, y, "Stahlg\x81te", &steelActivity);
    if (!list || !index)
        return 0;
    skipSeparators(list, index);
    Layout_Stringlist(x + 75, y, list->texts, list->colours, list->textLength, list->count, index,
                      &steelActivity);
    if (*index < 0 || *index >= list->count || !steel)
        return 0;
    int key, flags;
    Grade_Entry_Key(list, *index, &key, &flags);
    if (key != STEEL_FREE_KEY || !(flags & GRADE_FREE_STEEL))
        return 0;
    // No upward shift is needed as for concrete, because the first row of the steel page already
    // lies at y + 23.
    if (freeMode == 0)
        return Steel_Parameter_Page(area, x, y, steel);
    Layout_Set_Text_Color(Nearest_Color_Index(0, 0, 255));
    Layout_Link_Text(x, y + 23, "-> Stahlparameter definieren", STEEL_LINK, &steelLinkTarget,
                     &steelActivity);
    Layout_Set_Text_Color(BLACK_CI);
    return 23;
}

// ---- free-definition pages -----------------------------------------------------------------------------

int Edit_Concrete_Parameters(CONCRETE_DATA *concrete)
{
    if (!concrete)
        return 0;
    // Sheet and page are set up on first use and kept for later calls.
    if (!concretePageReady) {
        preparePage(&concreteSheet, &concretePage, "Freie Definition des Betons", "Betonparameter",
                    220, 440, concreteFill);
        concretePageReady = true;
    }
    // The page starts from C25/30; cancel restores the values the material had before the page.
    CONCRETE_DATA saved;
    Copy_Concrete(&saved, concrete);
    Init_Concrete_Grade(concrete, 3, 0, 2200);
    // The previous pointer is put back afterwards, so an edit started inside another one does not
    // leave the outer page without its material.
    CONCRETE_DATA *outer = editedConcrete;
    editedConcrete = concrete;
    const int confirmed = Edit_Layout_Page(&concreteSheet, &concretePage);
    editedConcrete = outer;
    if (!confirmed)
        Copy_Concrete(concrete, &saved);
    return confirmed;
}

int Edit_Steel_Parameters(STEEL_DATA *steel)
{
    if (!steel)
        return 0;
    if (!steelPageReady) {
        preparePage(&steelSheet, &steelPage, "Freie Definition des Stahls", "Stahlparameter", 170,
                    470, steelFill);
        steelPageReady = true;
    }
    // The copy has to be taken before Init_Steel_Grade overwrites the values.
    const STEEL_DATA saved = *steel;  // cancel restores the steel as it was before the page
    Init_Steel_Grade(steel, 0);
    STEEL_DATA *outer = editedSteel;
    editedSteel = steel;
    const int confirmed = Edit_Layout_Page(&steelSheet, &steelPage);
    editedSteel = outer;
    if (!confirmed)
        *steel = saved;
    return confirmed;
}

int Concrete_Parameter_Page(int area, int x, int y, CONCRETE_DATA *concrete)
{
    // The height is the same without a material, so whatever the caller places below keeps its
    // position.
    if (!concrete)
        return 183;
    // A negative area leaves out the picture only; the fields are placed all the same.
    if (area >= 0)
        Add_Picture_to_View_Area(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192,
                                 Nearest_RGB_Color(239, 253, 238));
    const int fx = x + 75;
    Layout_Set_Text_Color(BLACK_CI);
    Layout_Label(x, y + 57, "Rohdichte", &fieldMode);
    Layout_Density_Field(fx, y + 57, &concrete->density, &fieldMode);
    Layout_Label(x + 157, y + 57, UNIT_DENSITY, &fieldMode);
    parameterRow(x, y + 80, ALPHA, "c", &concrete->alphaCc, 1, 3, nullptr, &fieldMode);
    parameterRow(x, y + 103, "f", "ck", &concrete->fck, 0.001, 2, UNIT_MN, &fieldMode);
    // The factor -1000 shows a negative strain as a positive per mille number: -0.002 appears as
    // 2.000. The "-" labels in front of the field supply the sign.
    parameterRow(x, y + 126, EPSILON, "c2", &concrete->epsC2, -1000, 3, UNIT_PERMILLE, &fieldMode);
    Layout_Label(x + 65, y + 126, "-", &fieldMode);
    Layout_Label(x + 68, y + 126, "-", &fieldMode);
    parameterRow(x, y + 149, EPSILON, "c2u", &concrete->epsC2u, -1000, 3, UNIT_PERMILLE, &fieldMode);
    Layout_Label(x + 65, y + 149, "-", &fieldMode);
    Layout_Label(x + 68, y + 149, "-", &fieldMode);
    parameterRow(x, y + 172, "n", "c", &concrete->n, 1, 2, nullptr, &fieldMode);
    // Worked out anew on every call, before the field that uses it. The checkbox is placed further
    // down, so a change there reaches this mode with the next call.
    ecmMode = concrete->automaticE ? -1 : 1;
    parameterRow(x, y + 207, "E", "cm", &concrete->Ecm, 0.001, 1, UNIT_MN, &ecmMode);
    // With the automatic flag Ecm follows fck; both are in display units (MN/m²) once their
    // fields are placed, so the value is recomputed after them.
    if (concrete->automaticE)
        concrete->Ecm = Concrete_Ecm(concrete->fck * 1000) * 0.001;
    Layout_Checkbox(x + 210, y + 207, "E-Modul automatisch ermitteln", &concrete->automaticE,
                    &fieldMode);
    return 183;
}

int Steel_Parameter_Page(int area, int x, int y, STEEL_DATA *steel)
{
    if (!steel)
        return 107;
    if (area >= 0)
        Add_Picture_to_View_Area(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141,
                                 Nearest_RGB_Color(239, 253, 238));
    Layout_Set_Text_Color(BLACK_CI);
    parameterRow(x, y + 23, "f", "yk", &steel->fyk, 0.001, 2, UNIT_MN, &fieldMode);
    parameterRow(x, y + 46, "f", "tk", &steel->ftk, 0.001, 2, UNIT_MN, &fieldMode);
    // The steel strain is stored positive, so the factor has no minus and no sign label is needed:
    // 0.025 appears as 25.000.
    parameterRow(x, y + 69, EPSILON, "su", &steel->epsSu, 1000, 3, UNIT_PERMILLE, &fieldMode);
    parameterRow(x, y + 92, "E", "s", &steel->Es, 0.001, 1, UNIT_MN, &fieldMode);
    return 107;
}
