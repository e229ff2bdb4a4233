// String lists of property sheets and the list and picture fields of view areas, kept as plain
// records: the callers fill them here, and the dialog toolkit that shows them reads them back.
//
// A choice list is an array of PS_LIST_ITEM {32-bit colour word, text pointer}; the caller owns
// the array and its texts and keeps them alive while a field shows them. A property sheet's
// string list (Fill_Stringlist_of_PS) owns copies of its texts.
#pragma once

#include <cstdint>

// One entry of a choice list: the colour word (a palette index, or a tag for lists that carry
// one) and the text, 8-bit in the program's code page.
struct PS_LIST_ITEM {
    int32_t color;
    const char *text;
};

// ---- String list of a property sheet --------------------------------------------------------
struct PS_STRINGLIST;

PS_STRINGLIST *Create_Stringlist_of_PS(void);
void Free_Stringlist_of_PS(PS_STRINGLIST *list);
// Appends one entry (a copy of text; null counts as empty). Returns the new entry count, or 0
// when the list is missing or memory runs out.
int Fill_Stringlist_of_PS(PS_STRINGLIST *list, int colorIndex, const char *text);
// Keeps the first n entries.
void Truncate_Stringlist_of_PS(PS_STRINGLIST *list, int n);
int Count_Stringlist_of_PS(const PS_STRINGLIST *list);
// Text and colour of entry i; null and -1 outside 0..count-1.
const char *Stringlist_Text_of_PS(const PS_STRINGLIST *list, int i);
int Stringlist_Color_of_PS(const PS_STRINGLIST *list, int i);

// ---- List and picture fields of view areas --------------------------------------------------
// The view areas 0..19 of the current property sheet. An area takes fields only while it is
// open; the dialog toolkit opens an area when it defines it and closes it when it releases it.
enum { VIEW_AREA_SLOTS = 20 };

enum VIEW_AREA_FIELD_KIND { VIEW_FIELD_PICTURE = 3, VIEW_FIELD_STRINGLIST = 16 };

typedef void (*VIEW_AREA_LIST_CALLBACK)(int newIndex);

struct VIEW_AREA_FIELD {
    int kind;                 // VIEW_FIELD_PICTURE or VIEW_FIELD_STRINGLIST
    int x1, y1, x2, y2;       // box of a picture; x1, y1 the place of a list
    int flags;                // font or picture flags as given
    char file[260];           // picture file name (copy)
    const PS_LIST_ITEM *items;  // list entries (the caller's array)
    int width;                // list width in characters
    int count;                // list entry count
    int *index;               // bound selected-index variable
    VIEW_AREA_LIST_CALLBACK changed;
};

// Opens (and empties) or closes a view area; 1 done, 0 for an index outside 0..19.
int Open_View_Area_Fields(int area);
int Close_View_Area_Fields(int area);
int Count_View_Area_Fields(int area);
const VIEW_AREA_FIELD *Get_View_Area_Field(int area, int i);

// Adds a picture drawn into the box (x1, y1)-(x2, y2); the file name is copied. Ignored for an
// index outside 0..19 or a closed area. Returns 1 when added.
int Add_Picture_to_View_Area(int area, const char *file, int x1, int y1, int x2, int y2, int flags);

// Adds a choice list bound to *index; an index outside 0..count-1 is set to 0. Ignored for an
// index outside 0..19, a closed area or a missing index variable. Returns 1 when added.
int Add_Stringlist_to_View_Area(int area, int x, int y, const PS_LIST_ITEM *items, int flags,
                                int width, int count, int *index, VIEW_AREA_LIST_CALLBACK changed);
