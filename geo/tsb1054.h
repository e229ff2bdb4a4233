// The safety factors of four editions of DIN 1054 (Baugrund - Sicherheitsnachweise im Erd- und
// Grundbau): partial factors of the editions 2010-12 and 2021-04 (one record type, per design
// situation BS-P, BS-T, BS-A, BS-E), partial factors of 2005-01 (per load case LF 1..3) and the
// global factors of 1976-11. Each edition's standard values are a constant table; initialisation
// writes them and the comparisons and the print test a record against them. The records are
// stored as structures of versioned data files (mutools/datafile.h) and printed into print lists.
//
// Rows and columns count from 0; all factors are dimensionless.
#pragma once

#include <cstdio>

enum {
    TSB_EC7_ACTION_ROWS = 9,
    TSB_EC7_RESISTANCE_ROWS = 16,
    TSB_EC7_SITUATIONS = 4,   // BS-P, BS-T, BS-A, BS-E
    TSB_2005_ACTION_ROWS = 11,
    TSB_2005_RESISTANCE_ROWS = 12,
    TSB_LOAD_CASES = 3,       // LF 1, LF 2, LF 3
    GSB_1976_ROWS = 9,
};

// Flag bits of TSB_1054_EC7.
enum {
    TSB_EC7_EQU = 0x2,         // action rows 0-2
    TSB_EC7_GEO2 = 0x4,        // action rows 3-6; resistance rows 0, 1, 4-12
    TSB_EC7_GEO3 = 0x8,        // action rows 7-8; resistance rows 2, 3, 13-15
    TSB_EC7_SLS = 0x10,        // the SLS pair
    TSB_EC7_NO_PILES = 0x200,  // resistance rows 6-9 left out
};
// Flag bits of TSB_1054_2005.
enum {
    TSB_2005_GZ1A = 0x1,         // action rows 0-4
    TSB_2005_GZ1B = 0x2,         // action rows 5-8; resistance rows 0-6
    TSB_2005_GZ1C = 0x4,         // action rows 9-10; resistance rows 7-11
    TSB_2005_GZ2 = 0x8,          // the GZ 2 pair
    TSB_2005_NO_PILES = 0x200,   // resistance rows 2-4 left out
    TSB_2005_NO_ANCHORS = 0x400, // resistance rows 5-6 left out
};

struct TSB_1054_EC7 {
    double actions[TSB_EC7_ACTION_ROWS][TSB_EC7_SITUATIONS];
    double slsG, slsQ;
    double resistances[TSB_EC7_RESISTANCE_ROWS][TSB_EC7_SITUATIONS];
    int flags;
    // Nine groups of three row switches (a row shows while its switch is not 0); group 8 (index
    // 7) switches the GEO-2 pull-out rows 10-12, group 9 (index 8) the GEO-3 rows 13-15. Not
    // stored in data files.
    int rowSwitches[9][3];
};

struct TSB_1054_2005 {
    double actions[TSB_2005_ACTION_ROWS][TSB_LOAD_CASES];
    double slsG, slsQ;
    double resistances[TSB_2005_RESISTANCE_ROWS][TSB_LOAD_CASES];
    int flags;
};

struct GSB_1054_1976 {
    double factors[GSB_1976_ROWS][TSB_LOAD_CASES];
};

// ---- initialisation, copies, comparisons --------------------------------------------------------
// setActions not 0: the actions and the SLS pair take the edition's values; setResistances not 0:
// the resistances do; flags is stored and all 27 row switches become 1 in every case.
void Init_TSB_1054_2021(TSB_1054_EC7 *record, int setActions, int setResistances, int flags);
void Init_TSB_1054_2010(TSB_1054_EC7 *record, int setActions, int setResistances, int flags);
void Copy_TSB_1054_EC7(TSB_1054_EC7 *destination, const TSB_1054_EC7 *source);
void Copy_TSB_1054_2010(TSB_1054_EC7 *destination, const TSB_1054_EC7 *source);
// 1 when every factor of the groups in use equals the edition's value (|v - s| rounded to 2
// decimals is 0), also when no group is in use; else 0.
int Is_Standard_Actions_1054_2021(const TSB_1054_EC7 *record);
int Is_Standard_Actions_1054_2010(const TSB_1054_EC7 *record);
int Is_Standard_Resistances_1054_2021(const TSB_1054_EC7 *record);
int Is_Standard_Resistances_1054_2010(const TSB_1054_EC7 *record);

void Init_TSB_1054_2005(TSB_1054_2005 *record, int setActions, int setResistances, int flags);
void Copy_TSB_1054_2005(TSB_1054_2005 *destination, const TSB_1054_2005 *source);
// Every factor of the half (actions with the GZ 2 pair, or resistances), whatever the flags.
int Is_Standard_Actions_1054_2005(const TSB_1054_2005 *record);
int Is_Standard_Resistances_1054_2005(const TSB_1054_2005 *record);

void Init_GSB_1054_1976(GSB_1054_1976 *record);
void Copy_GSB_1054_1976(GSB_1054_1976 *destination, const GSB_1054_1976 *source);
int Is_Standard_GSB_1054_1976(const GSB_1054_1976 *record);

// The standard values of the editions (read-only tables).
struct TSB_1054_EC7_STANDARD {
    double actions[TSB_EC7_ACTION_ROWS][TSB_EC7_SITUATIONS];
    double slsG, slsQ;
    double resistances[TSB_EC7_RESISTANCE_ROWS][TSB_EC7_SITUATIONS];
};
const TSB_1054_EC7_STANDARD *Standard_TSB_1054_2021(void);
const TSB_1054_EC7_STANDARD *Standard_TSB_1054_2010(void);
// Whether a factor equals its standard value: |v - s| rounded to 2 decimals is 0.
int Equals_1054_Standard(double value, double standard);

// ---- storage in versioned data files ------------------------------------------------------------
// Writers: 0, or 1 when a value cannot be written. A file given starts a data file of its own
// (data version 1.0); without one the structure is nested in the data file being written.
int Write_TSB_1054_EC7(FILE *file, const TSB_1054_EC7 *record);
int Write_TSB_1054_EC7_Nested(const TSB_1054_EC7 *record);
int Write_TSB_1054_2010(FILE *file, const TSB_1054_EC7 *record);
int Write_TSB_1054_2010_Nested(const TSB_1054_EC7 *record);
// Readers: 0, or 1 when a value cannot be read or the structure is newer than this program's
// (after the message of the data file reader); values an older structure lacks take the
// edition's standard values. The row switches are not stored and keep the record's values.
int Read_TSB_1054_2021(FILE *file, TSB_1054_EC7 *record);
int Read_TSB_1054_2021_Nested(TSB_1054_EC7 *record);
int Read_TSB_1054_2010(FILE *file, TSB_1054_EC7 *record);
int Read_TSB_1054_2010_Nested(TSB_1054_EC7 *record);
// Always nested; the flag word of 2005 is not stored.
int Write_TSB_1054_2005(const TSB_1054_2005 *record);
int Read_TSB_1054_2005(TSB_1054_2005 *record);
int Write_GSB_1054_1976(const GSB_1054_1976 *record);
int Read_GSB_1054_1976(GSB_1054_1976 *record);

// ---- print ------------------------------------------------------------------------------------
// The factors of the record's half into the print list under a heading of the level (a negative
// level prints none): one sentence naming the standard when they equal it, else a table of the
// groups in use with the differing values in bold. The 1976 print prints nothing at all for a
// record at the standard values.
void Print_Actions_1054_2021(FILE *fp, int headingLevel, const TSB_1054_EC7 *record);
void Print_Actions_1054_2010(FILE *fp, int headingLevel, const TSB_1054_EC7 *record);
void Print_Resistances_1054_2021(FILE *fp, int headingLevel, const TSB_1054_EC7 *record);
void Print_Resistances_1054_2010(FILE *fp, int headingLevel, const TSB_1054_EC7 *record);
void Print_Actions_1054_2005(FILE *fp, int headingLevel, const TSB_1054_2005 *record);
void Print_Resistances_1054_2005(FILE *fp, int headingLevel, const TSB_1054_2005 *record);
void Print_GSB_1054_1976(FILE *fp, int headingLevel, const GSB_1054_1976 *record);

// The standard tables of 2005 (actions, resistances) and 1976, rows of three load cases.
const double (*Standard_Actions_1054_2005(void))[TSB_LOAD_CASES];
const double (*Standard_Resistances_1054_2005(void))[TSB_LOAD_CASES];
const double (*Standard_GSB_1054_1976(void))[TSB_LOAD_CASES];

// ---- property-sheet pages and the editing dialog -----------------------------------------------
// Pages of the factors in the selected view area at (x, y): the height used (the y of the last
// row minus y). The area key is not used by the page itself. The fields are bound to the record's
// doubles; a value other than its standard value is red; the link restores the page's half of
// the record to the standard values.
int Draw_Actions_Page_1054_2021(int area, int x, int y, TSB_1054_EC7 *record);
int Draw_Actions_Page_1054_2010(int area, int x, int y, TSB_1054_EC7 *record);
int Draw_Resistances_Page_1054_2021(int area, int x, int y, TSB_1054_EC7 *record);
int Draw_Resistances_Page_1054_2010(int area, int x, int y, TSB_1054_EC7 *record);
int Draw_Actions_Page_1054_2005(int area, int x, int y, TSB_1054_2005 *record);
int Draw_Resistances_Page_1054_2005(int area, int x, int y, TSB_1054_2005 *record);
// Always 323.
int Draw_GSB_Page_1054_1976(int area, int x, int y, GSB_1054_1976 *record);
// Page callbacks of the dialog: select the area and draw the record being edited at (10, 30);
// 0 when none is set.
int Draw_Actions_Page(int area);
int Draw_Resistances_Page(int area);
int Draw_GSB_Page(int area);
// Edits the record of one edition (0 1976-11, 1 2005-01, 2 2010-12, 3 2021-04) on a tabbed sheet.
// 1 confirmed (the records keep the edits); 0 cancelled (every record passed is put back) or
// nothing to edit (no sheet).
int Edit_Sicherheitsbeiwerte_1054(GSB_1054_1976 *record1976, TSB_1054_2005 *record2005,
                                  TSB_1054_EC7 *record2010, TSB_1054_EC7 *record2021,
                                  int edition);
// Height and width the last call set on its sheet (for the callers' layout and the tests).
void Sicherheitsbeiwerte_1054_Sheet_Size(int *height, int *width, const char **title);
