// Layout pages and the records of register sheets: a layout page is a modal property sheet with
// one scrollable view area (and an optional row table) that a caller's callback fills through the
// layout operations, plus the standard buttons. Pages nest up to ten deep (a callback may open
// another page); each open page is one nesting depth of the value registries, which are written
// back when the page ends.
#pragma once

#include "mutools/sheettable.h"

enum { REGISTER_LEVELS = 10 };
enum { PAGE_BREAK_ID = 100, PAGE_OK_ID = 200, PAGE_AREA_ID = 2000 };

typedef void (*REGISTER_STATUS_FCT)(char *text);  // fills a 200-byte status text
typedef void (*REGISTER_DEFINED_FCT)(int x1, int y1, int x2, int y2);
typedef int (*REGISTER_BUTTON_FCT)(int element);
typedef int (*REGISTER_QUERY_FCT)(void);
typedef int (*REGISTER_CHANGE_FCT)(int oldPage, int newPage);
typedef void (*REGISTER_CYCLE_FCT)(int page);
typedef void (*REGISTER_END_FCT)(void);
typedef void (*REGISTER_TABLE_FCT)(int table);
typedef void (*REGISTER_FILL_FCT)(int area, int table);
typedef int (*REGISTER_CHECK_FCT)(int table);

// The sheet as a whole (Init_Register_Sheet sets the defaults).
struct Register_Sheet {
    int type;                  // sheet kind
    int option;                // element reserve of the sheet
    char title[100];
    int pageHeight, pageWidth; // wanted size of a page's area (150, 200)
    int topMargin, bottomMargin, leftMargin, rightMargin;  // 8 each
    int tabHeight;             // below 1: 30
    int tabWidth;              // below 1: the strip width shared out
    char tabPicture[100];
    char helpTopic[52];        // not empty: a help button
    REGISTER_STATUS_FCT status;
    REGISTER_DEFINED_FCT defined;
    REGISTER_BUTTON_FCT button;   // other elements; non-zero: handled
    REGISTER_QUERY_FCT accept;    // non-zero keeps the sheet open
    REGISTER_QUERY_FCT cancel;    // non-zero keeps the sheet open
    REGISTER_CHANGE_FCT pageChange;  // non-zero vetoes the change
    REGISTER_CYCLE_FCT cycle;
    REGISTER_END_FCT end;
    int lastPage;              // in: page to start with; out: the page shown last (-1)
    int forcedElement;         // >= 0: taken once as the next cycle's result (-1)
};

// One page with its view area and row table (Init_Register_Pages sets the defaults).
struct Register_Page {
    int flag;                  // 1 enabled, 0 disabled, -2 hidden (no tab, no area)
    char upperCaption[50];
    char caption[50];
    int enabledColour, disabledColour;  // -9, -6
    int areaX, areaY, areaWidth, areaHeight;  // -1 each: the area spans the page
    int hSlider, vSlider;
    int scrollX, scrollY;      // pixel position restored at the next showing (-1 none)
    int rowSize;
    int tableWidth;            // -1
    int tableX, tableY;        // 30, 10
    SHEET_TABLE_DRAW rowDraw;
    REGISTER_TABLE_FCT tableCallback;
    REGISTER_FILL_FCT fill;    // a page without it has no area
    REGISTER_CHECK_FCT check;  // on confirm; non-zero keeps the sheet open
};

void Init_Register_Sheet(Register_Sheet *sheet);
void Init_Register_Pages(int count, Register_Page *pages);

// Runs a layout page: 1 confirmed, 0 cancelled (also when ten pages are already open).
int Edit_Layout_Page(Register_Sheet *sheet, Register_Page *area);
// Writes the registries of the depth back and runs the check callbacks of its pages: the first
// non-zero result, else 0.
int Finish_Page_Values(int depth);
// Edits the preliminary remark (an owned malloc'd text): 1 confirmed (the text replaced).
int Edit_Preliminary_Remark(char **text);

// Requests of the running page or sheet, taken after the current element.
void Accept_Register_Sheet(void);
void Cancel_Register_Sheet(void);
void Refresh_Register_Sheet(void);
// Whether int proxies are released when a page ends (1 at start).
void Set_Page_Release_Option(int on);
// Open nesting depth (0 none).
int Register_Level(void);
// The view area and row table of page i of the open depth (-1 none).
int Register_Page_Area(int page);
int Register_Page_Table(int page);
