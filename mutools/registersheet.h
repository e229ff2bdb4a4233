// Register sheets: a modal sheet with a row of tabs and one page per tab, each page a view area
// with a row table rebuilt from the caller's fill callback in every input cycle, and the standard
// buttons of the sheet kind (the kinds of the layout pages). Sheets nest with the layout pages.
#pragma once

#include "mutools/layoutpage.h"

// 1 confirmed, 0 cancelled (also for a page count below 1: no sheet).
int Edit_Register_Sheet(Register_Sheet *sheet, int count, Register_Page *pages);
// The paged dialog: tabs for the pages, the buttons break, help and OK and an optional status
// text; 1 confirmed, 0 cancelled or count below 1. Every page needs a fill callback.
int Edit_Page_Sheet(int pageHeight, int pageWidth, const char *title, int count,
                    Register_Page *pages, REGISTER_STATUS_FCT status, const char *helpTopic);

// The innermost sheet's pages.
void Select_Register_Page(int page);
int Current_Register_Page(void);
void Set_Register_Page_Flag(int page, int flag);
int Register_Page_Flag(int page);
void Set_Register_Page_Table_Flag(int page, int flag);
// Writes the innermost level's values back, then the check callbacks of all open levels from
// the innermost outwards: the first non-zero result, else 0.
int Check_All_Register_Pages(void);
void Register_Sheet_Position(int *x, int *y);
// The corners of the innermost sheet as it was defined.
void Register_Sheet_Frame(int *x1, int *y1, int *x2, int *y2);
// Width of one tab of the innermost sheet (0 without tabs).
int Register_Tab_Width(void);
// The next rebuild of the shown page runs twice.
void Refresh_Register_Page(void);
