// The nesting state that layout pages and register sheets share, and the steps of building and
// running a page that both use.
#pragma once

#include "mutools/layoutpage.h"

struct SHEET_CENTRE;

// One open page or sheet: its records, the page shown and per page the view area, escape area,
// row table and table-draw flag (-1 ids where a page has none), and the sheet's displacement.
struct Register_Level_State {
    Register_Sheet *sheet = nullptr;
    Register_Page *pages = nullptr;
    int count = 0;
    int page = 0;
    int *areas = nullptr;
    int *escapes = nullptr;
    int *tables = nullptr;
    int *drawTable = nullptr;
    int *members = nullptr;   // tab members (0 without tabs)
    int reg = 0;              // the register (0 without tabs)
    int tabWidth = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // defined corners
    int dx = 0, dy = 0;
};

// Buttons of a sheet kind at y = bottom - 29 (their handles, 0 when absent) and the places of the
// help and confirm buttons (also when absent).
struct Register_Buttons {
    int breakButton = 0, help = 0, ok = 0;
    int helpX = 0, okX = 0;
};
Register_Buttons Place_Register_Buttons(const Register_Sheet *s, int x1, int x2, int bottom);
int Page_Release_Option(void);
// The button the mouse jumps onto when a sheet of the kind opens (0 none).
int Default_Register_Button(const Register_Sheet *s, const Register_Buttons &b);
// The check callbacks of the pages of the depth: the first non-zero result, else 0.
int Run_Page_Checks(int depth);

// Opens the next depth (and sets the layout page depth); null (logged) when ten are open.
Register_Level_State *Open_Register_Level(Register_Sheet *sheet, Register_Page *pages, int count);
void Close_Register_Level(void);
Register_Level_State *Current_Register_Level(void);
// Takes a request: 0 accept, 1 cancel, 2 refresh (1 when it was set; it is cleared).
int Take_Register_Request(int which);
void Clear_Register_Requests(void);
// The default-button flag: the confirm button is made active in every cycle while it is on.
void Set_Register_Default_Button(int on);
void Enable_Register_Default_Button(void);
void Disable_Register_Default_Button(void);
int Register_Default_Button(void);
// The centre of pages and sheets (the screen centre on first use).
SHEET_CENTRE *Register_Sheet_Centre(void);

// Frame of a framed sheet around the centre for the content size, fitted onto the screen.
void Define_Register_Frame(const Register_Sheet *s, int contentWidth, int contentHeight, int *x1,
                           int *y1, int *x2, int *y2);
// Defines the sheet of the kind (the whole screen for types 4 and 8); 0 when it fails.
int Define_Register_Prop_Sheet(const Register_Sheet *s, int reserve, int *x1, int *y1, int *x2,
                               int *y2);
void End_Register_Prop_Sheet(const Register_Sheet *s);
// The escape area, view area, layout registration and row table of page i in the rectangle.
void Define_Register_Page_Area(Register_Level_State *L, int i, int x1, int y1, int x2, int y2,
                               int registered);
// Clears and refills page i's area (fill callback, row table, a stored scroll position).
void Rebuild_Register_Page(Register_Level_State *L, int i);
// Stores the scroll position and removes page i's area and row table.
void Release_Register_Page(Register_Level_State *L, int i, int registered);
// The status callback's text in a box between left and right above the sheet bottom.
void Draw_Register_Status(const Register_Sheet *s, int left, int right, int bottom, int dx, int dy);
// An element other than break and confirm: the button callback (hover painter off), then a
// click in page i's area to its row table or view area; PAGE_BREAK_ID / PAGE_OK_ID when a
// cancel or accept request was made, else 0.
int Run_Register_Element(Register_Level_State *L, int event);
