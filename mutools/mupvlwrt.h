// The print-list writer: page geometry, stored vertical positions and chapter headings; text
// paragraphs, remarks, warnings and titles; formula lines and check lines; column tables with
// their footnotes. It writes through the text writer of kvtlib (kvtpvl.h) and the layout
// records of liborvogrft (pvllayout.h) into the print list the caller opened; a null file makes
// every operation do nothing. Caller texts are printed as plain text, never used as formats.
#pragma once

#include <cstdio>
#include <string>

// ---- Print-list format level ------------------------------------------------------------------
// Above 334 (initially 338) texts and headings are paragraph blocks; at 334 and below they take
// the older table and graphics forms.
void Set_Pvl_Format_Level(int level);
int Get_Pvl_Format_Level(void);

// ---- Positions and margins ----------------------------------------------------------------------
enum { PVL_Y_SLOTS = 10 };

void Pvl_Skip_Lines(FILE *fp, double lines);            // lines of 0.38 cm
void Pvl_Reserve_Lines(FILE *fp, double lines);         // keep lines of 0.38 cm on one page
void Pvl_Reserve_Small_Lines(FILE *fp, double lines);   // lines of 0.286 cm
void Pvl_Move_Y_CM(FILE *fp, double cm);
void Pvl_Set_Y_Position_Mode4(FILE *fp);                 // below the lowest of side-by-side tables
// The first free slot 0..9, stored; -1 (and a console message) when all are used or no file.
int Pvl_Store_Y_Position(FILE *fp);
// Back to a used slot, which is freed in any case.
void Pvl_Restore_Y_Position(FILE *fp, int slot);
// Back to a used slot, which stays used.
void Pvl_Return_Y_Position(FILE *fp, int slot);
void Pvl_Free_Y_Position(int slot);
void Pvl_Free_Y_Positions(void);
void Pvl_Set_Left_Margin(FILE *fp, double cm);
void Pvl_Set_Right_Margin(FILE *fp, double cm);
double Pvl_Get_Left_Margin(void);
double Pvl_Get_Right_Margin(void);
double Get_Pvl_Text_Width(void);       // 17 cm
void Set_Pvl_Text_Width(double cm);
// Characters of a paragraph style that fill the text width right of the left margin.
int Pvl_Chars_Per_Line(int style);
int Pvl_Text_Chars_Per_Line(void);

// ---- Headings -------------------------------------------------------------------------------------
// Starts a print list: counters 0, deepest numbered level (at most 6), the number-width code of
// every level (1: indent 0.28 cm, else 0.48 cm); switches bit 0: heading text after a blank
// instead of a tab, bit 1: unnumbered headings.
void Init_Pvl_Writer(int deepest, int code, int switches);
void Set_Pvl_Heading_Widths(const int *codes);
int Get_Pvl_Heading_Counter(int level);
int Set_Pvl_Heading_Counter(int level, int value);
int Increment_Pvl_Heading_Counter(int level);
void Set_Pvl_Unnumbered(void);
void Set_Pvl_Numbered(void);
void Set_Pvl_Bookmark_Depth(int depth);
void Set_Pvl_Folder_Depth(int depth);
// The number of the last numbered heading ("2.1."), null while headings are unnumbered.
const char *Get_Pvl_Heading_Number(void);
// Level 0: an unnumbered heading line; 1..6 (deeper counts as 6): a numbered heading with a
// contents bookmark (level 1 opens a folder).
void Print_Pvl_Heading(FILE *fp, int level, const char *format, ...) __attribute__((format(printf, 3, 4)));
void Print_Pvl_Heading_NoBookmark(FILE *fp, int level, const char *format, ...) __attribute__((format(printf, 3, 4)));
void Print_Pvl_Heading_Bookmark(FILE *fp, int level, int kind, const char *format, ...) __attribute__((format(printf, 4, 5)));
// A heading printed only when its section prints something: it waits for the next heading of
// a deeper level (or Print_Pvl_Pending_Headings, before a section's text) and goes unprinted,
// without a number, when a heading of its own or a higher level, Drop_Pvl_Pending_Headings or a
// new list (Init_Pvl_Writer) comes first.
void Print_Pvl_Heading_If_Content(FILE *fp, int level, const char *format, ...) __attribute__((format(printf, 3, 4)));
void Print_Pvl_Pending_Headings(FILE *fp);
void Drop_Pvl_Pending_Headings(void);
// Counts a heading (counters, number, bookmark) without printing it.
void Count_Pvl_Heading(FILE *fp, int level, const char *format, ...) __attribute__((format(printf, 3, 4)));
void Close_Pvl_Bookmarks(FILE *fp);
// The two forms of a numbered heading (bookmark: 1 with the given kind).
void Write_Pvl_Heading(FILE *fp, int level, const char *text, int bookmark, int kind);
void Write_Pvl_Heading_Grafic(FILE *fp, int level, const char *text, int bookmark, int kind);

// ---- Text paragraphs ----------------------------------------------------------------------------
void Set_Pvl_Text_Style(int style);   // 7
int Get_Pvl_Text_Style(void);
void Set_Pvl_Zero_Trim(int on);
int Get_Pvl_Zero_Trim(void);
// Text style; 0xFD and 0xFA become raised 2 and 3; trailing zeros dropped when zero trimming is
// on. Texts are cut at 255 characters.
void Print_Pvl_Text(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Print_Pvl_Remark(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Print_Pvl_Remark_Always(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Print_Pvl_Title(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The text (printed as it stands), then a bold "!!" right of the text area unless noMark.
void Print_Pvl_Warning(FILE *fp, const char *text, int noMark);
void Print_Pvl_Tab_Text(FILE *fp, double position, const char *text);
void Print_Pvl_Tab_Textf(FILE *fp, double position, const char *format, ...) __attribute__((format(printf, 3, 4)));
// "NAME Version: ???" when the program folder has no version file.
void Print_Pvl_Program_Version(FILE *fp, const char *programName);
// Length without trailing blanks; 0 for a null, empty or all-blank text.
int Trimmed_Length(const char *text);
// Whether the two-byte markup code is in force at position of text.
int Pvl_Markup_Open(const char *text, const char *code, int position);
int Pvl_Markup_Open_Backslash(const char *text, int position);
int Pvl_Markup_Open_Slash(const char *text, int position);
int Pvl_Markup_Open_Underscore(const char *text, int position);
int Pvl_Markup_Open_B(const char *text, int position);
int Pvl_Markup_Open_S(const char *text, int position);
// Replaces every pattern by replacement followed by the markup codes in force there; the result
// goes back into text with at most size - 1 characters.
void Pvl_Replace_Reopen(char *text, const char *pattern, const char *replacement, int size);

// ---- Formula lines and check lines -----------------------------------------------------------
void Set_Pvl_Formula_Style(int style);  // 7
int Get_Pvl_Formula_Style(void);
// Begins a formula table (tab positions in characters; a first position 0 puts the first cell
// at the margin). An open table is ended before the new one prints.
void Set_Pvl_Formula_Tabs(int n, const double *positions);
void Set_Pvl_Formula_Tabs2(double p1, double p2);
void Set_Pvl_Formula_Tabs3(double p1, double p2, double p3);
void Print_Pvl_Formula_Cell(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Print_Pvl_Formula_Row3(FILE *fp, const char *text1, const char *text2, const char *format, ...) __attribute__((format(printf, 4, 5)));
// formatA and formatB are number formats of the program ("%.2f").
void Print_Pvl_Formula_Compare(FILE *fp, const char *text1, const char *text2, const char *formatA,
                               double a, char op, const char *formatB, double b);
void Print_Pvl_Formula_Check(FILE *fp, const char *text1, const char *text2, const char *formatA,
                             double a, char op, const char *formatB, double b, int fulfilled,
                             const char *note);
void Pvl_Formula_Skip_Lines(double lines);
void End_Pvl_Formula(FILE *fp);
// '=', '>' or '<' of a - b rounded to the decimals.
char Pvl_Compare_Sign(double a, double b, int decimals);
// As Pvl_Compare_Sign, with the byte 0xF7 when a < b by no more than the tolerance.
char Pvl_Compare_Sign_Tol(double a, double b, int decimals, double tolerance);
// "a sign b" with unit, and the governing value after 0x88 (mode 2, 3, 4 or other); one static
// buffer overwritten by the next call.
const char *Format_Pvl_Comparison(double a, double b, int decimals, double tolerance, int mode,
                                  const char *name, const char *unit);
enum { PVL_CHECK_TEXT = 256 };
// out (PVL_CHECK_TEXT bytes): "value sign limit", and "  0x88  name = limit" when the operator
// ("<=", "=<", ">=", "=>", "<", ">") does not hold. Returns out.
char *Format_Pvl_Check(const char *name, double value, const char *op, double limit, int decimals,
                       char *out);
// Prints the check line; 1 when the operator holds, 0 when it fails (bold, "!!" with a failure
// text).
int Print_Pvl_Check(FILE *fp, const char *label, double value, const char *op, double limit,
                    int decimals, const char *unit, const char *successText, const char *failureText);

// ---- Column tables ------------------------------------------------------------------------------
// One column of PvlTabelle. unit: a unit text ("[mm]") of a numeric column, or the kind "TXT"
// (text rows; "TXT kNm/m" shows "kNm/m" as unit), "CHAR" (one character a row), "GEW" (bar
// records PVL_BAR_CELL), "ZZ" (row number).
struct PvlTabellenSpalte {
    char upperHeading[100];  // text above the heading; "=" joins the upper heading before
    char heading[75];        // "Nr"
    char unit[45];           // "ZZ"
    int width;               // 4 characters
    int decimals;            // numbers; "TXT": row length above the width; "ZZ": first number
    const void *data;
    int stride;              // > 0: bytes between two values of the caller's data
    double factor;           // 1.0
    int firstMarking;        // 0 none, 1 largest, -1 smallest, 2 largest abs, -2 smallest abs, 3 both abs
    int secondMarking;
    const int *rowMarks;     // rows marked like the second marking
    int totals;              // summed into a totals row
    const int *footnoteKeys;
    int visible;             // 1; 0: no tab position
};

// The reinforcement cell of a "GEW" column (a caller record with a larger layout gives its
// size as the column's stride; these three ints lead it).
struct PVL_BAR_CELL {
    int bars;       // 0 empty, below 0 "---"
    int bundle;     // 2 and more: bundles
    int diameter;   // index into 6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22 mm
};

// Sentinel values of numeric columns.
#define PVL_INFINITE 1e100
#define PVL_NOT_DETERMINED 2e100
#define PVL_AUTO 3e100
#define PVL_DASHES (-2e100)
#define PVL_BLANK (-3e100)

// Flags of PvlTabelle.
enum {
    PVL_TABLE_NO_UNITS = 0x1,
    PVL_TABLE_SKIP_ZERO_ROWS = 0x2,
    PVL_TABLE_NO_STEPS = 0x4,
    PVL_TABLE_EXTENDED = 0x8,
    PVL_TABLE_SELECT_CHANGES = 0x10,
    PVL_TABLE_WIDTH_OF_VALUES = 0x20,
    PVL_TABLE_LAYOUT_FLAGS = 0x40,
    PVL_TABLE_FIXED_WIDTHS = 0x80,
    PVL_TABLE_SELECT_EXTREMES = 0x100,
    PVL_TABLE_REVERSE = 0x200,
    PVL_TABLE_KEEP_TOGETHER = 0x400,
};

PvlTabellenSpalte *Alloc_Pvl_Columns(int n, PvlTabellenSpalte **columns);
int Is_Numeric_Pvl_Column(const PvlTabellenSpalte *column);
int Pvl_Visible_Width(const char *text);
void Add_Pvl_Footnote(int key, const char *mark, const char *text);
int Count_Pvl_Footnotes(void);
void Clear_Pvl_Footnotes(void);
void Set_Pvl_Table_Row_Limit(int rows);
// Writes the table. More columns than allocated end the program with a message.
void PvlTabelle(FILE *fp, int ncols, int nrows, const PvlTabellenSpalte *columns,
                const int *rowFlags, const int *separators, int extremeColumn, int flags,
                const int *captionCounts, const char *const *captions, int nlines,
                const char *const *lines);

struct Pvl_Table_Options {
    int flags;
    int *rowFlags;         // one per row, 1 = print
    const int *separators;
    const int *groups;     // a rule after each row that ends a group
    int designatedColumn;  // -1 none
    int nlines;
    const char *const *lines;
};
void Init_Pvl_Table_Options(Pvl_Table_Options *options, int nrows);
void Free_Pvl_Table_Options(Pvl_Table_Options *options);
void PvlTabelle_With_Options(FILE *fp, int nrows, int ncols, const PvlTabellenSpalte *columns,
                             const Pvl_Table_Options *options);

// A record of Pvl_Record_Table: a name, a unit or kind, and values like a column.
struct Pvl_Value_Record {
    char name[75];
    char unit[45];
    int width;
    int decimals;
    const void *data;
    double factor;
    const Pvl_Value_Record *next;
};
// One row per record: bold name, unit, nvalues cells.
void Pvl_Record_Table(FILE *fp, int nrecords, int nvalues, const Pvl_Value_Record *records);

// Index of the extreme among rows whose flag is not 0 (flags may be null), sentinels 2e100,
// -2e100, 3e100 and -3e100 skipped: mode 0 largest, 1 smallest, 2 largest absolute, 3 smallest
// absolute; -1 when no row qualifies.
int Pvl_Extreme_Index(int mode, int n, const double *values, const int *rowFlags);

// ---- Symbol legend, literature, text boxes, embedded commands, pictures, combinations ---------
// Legend of the formula symbols (process-wide, at most 75 entries): the symbol (25 characters),
// its explanation formatted with the arguments (200) and the printed line "symbol\316r -
// explanation\316r" (235). A listed symbol is not added again; a full legend takes nothing more.
void Clear_Pvl_Symbols(void);
int Count_Pvl_Symbols(void);
void Add_Pvl_Symbol(const char *symbol, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The symbol is format with value; the explanation is formatted with value as well.
void Add_Pvl_Symbol_Fmt(const char *format, const char *explanation, double value);
// The reference goes into the literature list (or is found there); the explanation is
// refFormat with its number ("nach [%d]"); the symbol is format (with value).
void Add_Pvl_Symbol_Ref(const char *format, const char *refFormat, const char *reference);
void Add_Pvl_Symbol_Ref_Int(const char *format, const char *refFormat, int value, const char *reference);
void Mark_Pvl_Symbols(void);
void Rewind_Pvl_Symbols(void);
void Drop_Pvl_Symbols(int n);
// The symbol and the explanation of entry i (null outside the legend).
const char *Get_Pvl_Symbol(int i);
const char *Get_Pvl_Symbol_Line(int i);
// The legend as a two-cell formula table (symbol, explanation).
void Print_Pvl_Symbols(FILE *fp);
// The printed lines flowing in remark lines as wide as the text right of the left margin.
void Print_Pvl_Symbols_Flow(FILE *fp);

// Literature list "Literatur und Normen:" (at most 20 entries of 199 characters). Returns the
// entry's number from 1; an equal text returns its number; 0 when the list is full.
void Clear_Pvl_Literature(void);
int Add_Pvl_Literature(const char *text);
int Count_Pvl_Literature(void);
void Print_Pvl_Literature(FILE *fp);

// Text boxes 0..10 (other numbers are ignored), each up to 100 lines of 299 characters. Kind 1
// plain lines, 2 and 3 rows of two or three cells at the positions (characters) of the last
// Begin_Pvl_Box2 / Begin_Pvl_Box3. A blank format adds a blank line.
enum { PVL_BOXES = 11, PVL_BOX_LINES = 100 };
void Begin_Pvl_Box(int n);
void Begin_Pvl_Box2(int n, double p1, double p2);
void Begin_Pvl_Box3(int n, double p1, double p2, double p3);
void Add_Pvl_Box_Line(int n, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Is_Pvl_Box_Open(int n);
// The stored line; "?????" for a closed box or a line outside it.
const char *Get_Pvl_Box_Line(int n, int line);
int Count_Pvl_Box_Lines(int n);
// Removes the last k lines.
void Drop_Pvl_Box_Lines(int n, int k);
// Writes the lines and closes the box: type 0 plain, 1 bullets, 2 numbered from 0, 3 warnings,
// 4 remarks.
void Print_Pvl_Box_Lines(int n, int type, FILE *fp);
// The box in a drawn frame, width in cm (below 0: from the widest line), lines of 0.38 cm (small:
// 0.286 cm, printed as remarks).
void Print_Pvl_Box(FILE *fp, int n, double width);
void Print_Pvl_Box_Small(FILE *fp, int n, double width);

// Commands embedded in the current text line (heights 0..1 of the line).
void Pvl_Rule_Text(FILE *fp, double x1, double x2, double h1, double h2);
void Pvl_Full_Rule_Text(FILE *fp, double h);
void Pvl_Double_Rule_Text(FILE *fp, double h);
void Pvl_Fill_Text(FILE *fp, int strong, int pattern, double x1, double x2, double h1, double h2);
void Pvl_Full_Fill_Text(FILE *fp, int strong, int pattern);

// Pictures of the viewer's picture folder ("%FONT%\folder\name"; folder at most 99 characters).
void Set_Pvl_Picture_Folder(const char *folder);
void Print_Pvl_Picture(FILE *fp, double width, double height, const char *name);
void Print_Pvl_Picture_Framed(FILE *fp, double width, double height, const char *name);

// The load combinations of a table: n load cases (numbers; -1 leaves one out) and m combinations
// with a name, a situation code and two factors per load case.
struct Pvl_Combination {
    char name[100];
    int situation;
    double *factors1;  // n values
    double *factors2;  // n values
};
typedef const char *(*PVL_LOAD_CASE_NAME_FCT)(int index);
typedef const char *(*PVL_SITUATION_NAME_FCT)(int code);
struct Pvl_Combination_List {
    int extended;       // table flag "extended"
    int noNames;        // no column "Bezeichnung"
    int noSituations;   // no column "Bemessungssit."
    int nLoadCases;
    int *loadCases;     // numbers, 1..n after Init
    int nCombinations;
    Pvl_Combination *combinations;
    PVL_LOAD_CASE_NAME_FCT loadCaseName;     // null: "Lf%d" with the number
    PVL_SITUATION_NAME_FCT situationName;    // null: "???"
};
// Numbers 1..n, all factors 1.0, empty names, situation 0, no name functions.
void Init_Pvl_Combinations(int n, int m, Pvl_Combination_List *list);
void Free_Pvl_Combinations(Pvl_Combination_List *list);
// The factorisation text of combination k ("1.35\316/.\316rLf1+1.5\316/.\316r(Lf2+Lf3)").
std::string Pvl_Combination_Factorisation(const Pvl_Combination_List *list, int k);
void Print_Pvl_Combinations(FILE *fp, const Pvl_Combination_List *list);
// The factorisation of combination k of the last table; "???" beyond the last.
const char *Get_Pvl_Combination_Text(int k);
