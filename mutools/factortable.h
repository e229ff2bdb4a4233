// Factor heading tables: the column headings of tables of factors on the layout pages. Each
// column has a formula symbol with an index, a second heading line (a unit or a short text), a
// description, and its position and width. The records are made with placeholder texts, filled
// column by column, and drawn as a two-line heading with an underline or as a legend of symbols
// and descriptions (into the area of Layout_Select_Area, sheetlayout.h).
#pragma once

enum {
    FACTOR_DESCRIPTION_SIZE = 100,
    FACTOR_SYMBOL_SIZE = 50,
    FACTOR_INDEX_SIZE = 10,
    FACTOR_LINE_SIZE = 20,
};

struct FACTOR_COLUMN {
    char description[FACTOR_DESCRIPTION_SIZE];  // "Welcher Faktor ?"
    char symbol[FACTOR_SYMBOL_SIZE];            // "???"
    char index[FACTOR_INDEX_SIZE];              // ""
    char secondLine[FACTOR_LINE_SIZE];          // "???"
    int x;                                      // i × 68 for the i-th placeholder
    int value;                                  // 6; the callers' own meaning
    int width;                                  // 63
    int gap;                                    // 5
};

struct FACTOR_TABLE {
    int count;          // columns written by Add_Factor_Column
    FACTOR_COLUMN *columns;
    int leftOffset;
    int minUnderline;   // -1: none
    int options[5];     // 1, 1, 0, 0, 0 as the record makers set them
    int capacity;       // columns the array holds
};

// Count 0, no minimum underline; (re)allocates the caller's array *columns to n placeholder
// columns and lets the table use it.
void Init_Factor_Table(FACTOR_TABLE *table, int n, FACTOR_COLUMN **columns);
// The same with the array owned by the table; the left offset is cleared too.
void Init_Factor_Table_Columns(FACTOR_TABLE *table, int n);
// Count 0 and the column array freed.
void Free_Factor_Table(FACTOR_TABLE *table);
// leftOffset + 8 + the sum of width + gap of the written columns.
int Factor_Table_Width(const FACTOR_TABLE *table);
// Writes the next column behind the ones before it; null when the array has no room left.
FACTOR_COLUMN *Add_Factor_Column(FACTOR_TABLE *table, const char *description, const char *symbol,
                                 const char *index, const char *secondLine, int value, int width,
                                 int gap);
// Headings of n columns: the symbols (bold, 0x11000) centred on each column at y - 31, the
// second lines in grey at y - 15, an underline at y - 9. Font flags end at 0x1000 and the text
// colour at black.
void Layout_Factor_Headings(int x, int y, int ignored, int n, const FACTOR_COLUMN *columns);
// The table's headings (centres 4 pixels further left; without any second line the symbols stand
// at y - 16); font and text colour restored; returns the font flags.
int Layout_Table_Headings(int x, int y, const FACTOR_TABLE *table);
// A legend row 18 pixels apart for every column with a description.
void Layout_Factor_Legend(int x, int y, int n, const FACTOR_COLUMN *columns);
