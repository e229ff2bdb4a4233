// The table sheet: a modal window showing a print-list table record.
#pragma once

struct PVL_TABLE;

// Shows the table in a modal window titled title (8-bit) at the screen rectangle
// layout[1..4] (x1, y1, x2, y2): the caption lines above a table whose cells are the rows cut at
// the tab positions (markup removed, blanks trimmed; one column without tab positions), the
// headings made of the heading and unit lines, and a "Schließen" button; Esc closes. flags and
// the other layout values are accepted as the callers pass them. Returns 1 when shown, 0 without
// a table. Tests answer the window with KVTScriptAnswer (any answer closes it).
int PVLTablePropSheet(const char *title, int flags, const PVL_TABLE *table, const int *layout);

class QTableWidget;
// The table widget of the window being shown (for tests looking at a scripted window).
QTableWidget *PVL_Table_Sheet_Widget(void);
