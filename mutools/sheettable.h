// Row tables of the dialog toolkit: editable lists of fixed-size records shown as rows in one
// scrollable view area (viewarea.h). The caller gives the row size and a draw callback that lays
// out one row's fields; the table keeps its own copies of the records, draws the row frames and
// the row tools (delete, duplicate, append, row numbers, column menus) and turns clicks on them
// into changes of the row list. Column menus sort the rows by a double of the record or fill it
// with a linear sequence ("Tabellenspalte belegen").
//
// 55 table slots (0..54), process-wide. Every operation takes the table index first; an index
// outside 0..54 or a free slot makes it do nothing (0 or null where a result is due).
#pragma once

#include <cstdint>

enum { SHEET_TABLES = 55 };
enum { TABLE_DELETE = 1, TABLE_DUPLICATE = 2, TABLE_APPEND = 3, TABLE_ROW_NUMBERS = 4 };
enum { TABLE_COLUMN_SORTABLE = 1, TABLE_COLUMN_FILLABLE = 2 };

// Draws one row: mode (always 1), view area, left x and y of the row, the table's own record.
typedef void (*SHEET_TABLE_DRAW)(int mode, int area, int x, int y, void *record);

// A new table in the first free slot (-1 when all 55 are in use): empty, all tools off, no
// columns, no template, maximum rows 0 (unlimited).
int Define_Sheet_Table(int area, int topY, int leftX, int rightX, int rowHeight, int rowSize,
                       SHEET_TABLE_DRAW draw);
void Move_Sheet_Table(int table, int topY, int leftX);
void Set_Table_Max_Rows(int table, int n);
// kind TABLE_DELETE .. TABLE_ROW_NUMBERS; the offsets place the tool relative to the row's left
// x and top y (the append tool relative to the next, not yet existing row).
void Enable_Table_Feature(int table, int kind, int dx, int dy);
#define Set_Table_Option Enable_Table_Feature
// Copies the record into the template row used by the append tool. 1 done, 0 when memory fails.
int Set_Template_Row(int table, const void *record);
#define Set_Table_Template Set_Template_Row
// A column anchor: the menu icon centred at (x, y), a tag, flags (TABLE_COLUMN_*), the printf
// format of the values (null: "%14.8f", at most 35 characters) and the byte offset of the double.
void Add_Table_Column(int table, int x, int y, int tag, int flags, const char *format,
                      int valueOffset);
// Appends a copy of the record. 1 done, 0 when memory fails (the table stays as it was).
int Append_Table_Row(int table, const void *record);
void Clear_Table_Rows(int table);
void *First_Table_Row(int table);
void *Next_Table_Row(int table);
int Count_Table_Rows(int table);
int Table_Row_Number(int table, const void *record);
// Adds the table's items to its area (the caller clears the area before and updates it after).
void Draw_Sheet_Table(int table);
// One pass of mouse input: 0 the event does not concern the table, 1 handled, 2 rows were added
// or removed (the caller rebuilds the area).
int Edit_Sheet_Table(int table);
void Undefine_Sheet_Table(int table);
void Undefine_Area_Tables(int area);

// Column menu actions on the table and column made current by Edit_Sheet_Table (1 done).
int Sort_Column_Ascending(void);
int Sort_Column_Descending(void);
int Fill_Table_Column(void);

// ---- for tests ---------------------------------------------------------------------------------
// The column menu (its entries' activity shows the last column's flags).
struct MENUE;
MENUE *Table_Column_Menu(void);
// Makes the table and column current as a column-menu run does (column: 0-based anchor number);
// -1 clears them. 1 when both exist.
int Select_Table_Column(int table, int column);
// The remembered centre of the fill dialog.
void Fill_Dialog_Centre(int *x, int *y);
// The next n row allocations fail.
void Fail_Table_Row_Allocations(int n);
// Whether the table slot is in use.
int Sheet_Table_In_Use(int table);
