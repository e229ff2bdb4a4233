// String lists of property sheets and the entries of choice lists (the choice-list fields of
// view areas, mutools/viewarea.h, show arrays of PS_LIST_ITEM).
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
