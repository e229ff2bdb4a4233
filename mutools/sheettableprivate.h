// Shared records of the row tables (sheettable.cpp) and their column menu (sheetcolumn.cpp).
#pragma once

#include "mutools/sheettable.h"

#include <cstdint>

namespace sheettable {

struct Row {
    void *record;
    Row *prev, *next;
};

struct Column {
    char format[36];
    int x = 0, y = 0;
    int tag = 0;
    int offset = 0;
    int sortable = 0, fillable = 0;
    Column *next = nullptr;
};

struct Tool {
    int on, dx, dy;
};

struct Table {
    int used = 0;
    int area = -1;
    int count = 0;
    int rowSize = 0;
    int topY = 0, leftX = 0, rightX = 0, rowHeight = 0;
    intptr_t appendRequested = 0;
    int maxRows = 0;
    Tool tool[4] = {};        // delete, duplicate, append, row numbers
    intptr_t markDelete = 0;  // the row (set by its delete hotspot)
    intptr_t markDuplicate = 0;
    SHEET_TABLE_DRAW draw = nullptr;
    Column *firstColumn = nullptr, *lastColumn = nullptr;
    intptr_t clickedColumn = 0;
    Row *templ = nullptr;
    Row *first = nullptr, *last = nullptr;
    Row *iterator = nullptr;
};

// The table in use at the index, else null.
Table *table(int index);
// Runs the column menu for the table and column (both current while it runs).
void runColumnMenu(Table *t, Column *c);

} // namespace sheettable
