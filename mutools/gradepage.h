// Concrete and steel grade pages: the choice lists of concrete and reinforcing-steel grades for
// the layout pages (GRADE_LIST, sheetlayout.h), the rows that go with a chosen grade (density of
// lightweight concrete, αcc), and the two free-definition pages "Freie Definition des Betons" and
// "Freie Definition des Stahls" on which every material value (concrete.h) can be edited.
//
// The keys of a list tell the caller which grade to set up: concrete 0-4 the old grades B15-B55,
// 5-19 C12/15-C100/115, 5-15 with the entry flag 2 the lightweight grades, 20 "frei"; steel 0-2
// the old grades, 3 and 4 BSt 500 (A)/(B) (B500A/B), 5 "frei".
#pragma once

#include "mutools/concrete.h"
#include "mutools/sheetlayout.h"

// Entry flags of the grade lists (besides GRADE_LIST_SEPARATOR).
enum {
    GRADE_OLD_CONCRETE = 0x1,
    GRADE_LIGHTWEIGHT = 0x2,
    GRADE_FREE_CONCRETE = 0x4,
    GRADE_ALPHA_ROW = 0x8,        // make-flag only: the concrete selector shows the αcc row
    GRADE_OLD_STEEL = 0x10,
    GRADE_FREE_STEEL = 0x20,
};
enum { CONCRETE_FREE_KEY = 20, STEEL_FREE_KEY = 5 };
enum { GRADE_LIST_CONCRETE = 0, GRADE_LIST_STEEL = 1 };  // the record's kind

// A new concrete list: extended lists hold the current grades and, by the flags, the old grades
// (1), the lightweight grades (2), "frei" (4) and the αcc row option (8); a list that is not
// extended holds the five old grades (flag 1) or nothing.
GRADE_LIST *Make_Concrete_Grade_List(int extended, int flags);
// A new steel list: kind 0 the old grades only; 1 with "BSt 500 (A)"/"(B)", 2 with "B500A"/"B500B";
// both then with "frei".
GRADE_LIST *Make_Steel_Grade_List(int kind);
void Free_Grade_List(GRADE_LIST *list);
// The first row with the key (and, with a mask, one of its flags); 0 when there is none.
int Find_Grade_Entry(const GRADE_LIST *list, int key, int mask);
// The key and flags of the row at the index, moved back over separator rows; -1 and 0 for an
// index outside the list. Either output may be null.
void Grade_Entry_Key(const GRADE_LIST *list, int index, int *key, int *flags);

// 0: the parameter rows of a free grade are drawn in the same area; else a link opens the
// free-definition page.
void Set_Free_Definition_Mode(int mode);
int Free_Definition_Mode(void);

// Label "Betongüte" / "Stahlgüte" and the list at x + 75; 0.
int Layout_Concrete_Grade_List(int ignored, int x, int y, int ignored2, const GRADE_LIST *list,
                               int *index);
int Layout_Steel_Grade_List(int ignored, int x, int y, int ignored2, const GRADE_LIST *list,
                            int *index);
// Label "Betongüte" at (x, y) and the selector at x + 75; the selector's height.
int Layout_Concrete_Grade(int area, int x, int y, CONCRETE_DATA *concrete, const GRADE_LIST *list,
                          int *index);
// The list at (x, y) and the rows of the chosen grade; the height used below y.
int Concrete_Grade_Selector(int area, int x, int y, CONCRETE_DATA *concrete,
                            const GRADE_LIST *list, int *index);
// Label "Stahlgüte" at (x, y), the list at x + 75 and the rows of a free grade; the height used.
int Steel_Grade_Selector(int area, int x, int y, STEEL_DATA *steel, const GRADE_LIST *list,
                         int *index);
// The free-definition pages: the material is set to C25/30 (BSt 500 (A)) first; cancelling puts
// those values back. 1 confirmed, 0 cancelled.
int Edit_Concrete_Parameters(CONCRETE_DATA *concrete);
int Edit_Steel_Parameters(STEEL_DATA *steel);
// The rows of the pages (picture, labels, fields); 183 and 107.
int Concrete_Parameter_Page(int area, int x, int y, CONCRETE_DATA *concrete);
int Steel_Parameter_Page(int area, int x, int y, STEEL_DATA *steel);
