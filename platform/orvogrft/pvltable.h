// The table block of print lists ("#SHOWTABLE" ... "#END_OF_TEXT") read into a record, for the
// table sheet of the dialogs and for the print-list viewer.
#pragma once

#include <cstdio>

struct PVL_TABLE {
    int captionCounts[3];  // caption lines of kinds 1, 2 and 3
    int captionCount;
    char **captions;       // all caption lines, kind by kind (leading blank removed); the lines of
                           // a second caption group follow those of the first
    int headingLines;      // heading lines (0, 1 or 2)
    int unitLines;         // unit lines (0, 1 or 2: a row of two lines has a unit line for each)
    int tabCount;
    double *tabs;          // right edges of the columns in characters
    char **headings;       // headingLines + unitLines lines
    int rowCount;
    char **rows;           // row lines as written (leading blank removed)
    int captionCounts2[3]; // a second caption group (a line of three counts after the first)
    int widthFlag;         // the last number of the extension " 0 0 0 0 0 0 0 w" (2: wide table)
    int captionOnly;       // the table line has 0 in its third and fourth place: no rows follow
};

// Reads one table block from the stream: skips to the line "#SHOWTABLE" and reads up to the line
// "#END_OF_TEXT" (or the end of the stream). Returns the table, or null when no block was found
// or its head cannot be read (counts that do not read as numbers, or above 10000).
PVL_TABLE *readPVLTableFromFILE(FILE *fp);
// The same for the print-list viewer, which shows what it can of a damaged block: a block cut
// short keeps the captions, tab positions and lines read so far, and only a block whose counts
// cannot be read at all gives null.
PVL_TABLE *readPVLTableTolerant(FILE *fp);
void deletePVLTable(PVL_TABLE *table);

// The text of a row or heading without the markup (0xCE and its code character, the rule groups
// "\316{ ... }") and without surrounding blanks.
void PVL_Table_Plain_Text(const char *text, char *out, int size);
// Cuts a line at the tab positions into at most maxCells cells of plain text: cell k holds the
// characters from tab k-1 (0 for the first) up to tab k; without tab positions the whole line is
// one cell. Returns the number of cells.
int PVL_Table_Cells(const PVL_TABLE *table, const char *line, char cells[][256], int maxCells);
