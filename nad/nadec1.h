// Wind and snow tables of a national annex (EN 1991, Eurocode 1).
//
// Unlike the other Eurocode records the EC1 record is not stored in the annex file: the shape of
// its tables comes from the definitions file DATA/NAD/WUSL-Tabs.def, the values of an annex from
// a values file (DATA/NAD/WUSL-Tabs.val for the shipped annexes, DRAM/WUSL-NADs.def for the user
// annexes) in which every annex has a block found by its name. The load-combination generation
// reads the two switches.
#pragma once

#include <cstdint>
#include <cstdio>

struct Ec1Table {
  char *title;          // first text line of the definition
  char *text;           // second text line of the definition
  char *valuesTitle;    // line after the "~TAB" line in the values file, or null
  char *formatText;     // word behind the sizes in the definition
  int32_t columns;      // values per row
  int32_t rows;
  int32_t loaded;       // 1 when the values of the current annex were read
  int32_t x, y;         // first corner of the table's place
  int32_t a, b;
  int32_t width, height;
  int32_t c, d;
  double *values;       // rows x columns, row-major
};

struct NadEc1Params {
  int32_t kind;         // 1 without, 2 with national rules (after loading an annex)
  int32_t switch1;      // second number of the "~DATA" line
  int32_t switch2;      // third number of the "~DATA" line
  int32_t settings[10]; // numbers of the "~TAB99" section
  Ec1Table *tables[10]; // table n at position n-1; null when not defined
};

// Switches 2 and 2, then the values of the block "EC-Standardparameter" (loadEc1Nad). The table
// definitions are left as they are.
NadEc1Params *initEc1Nad(NadEc1Params *rec);

// Reads the table definitions of DATA/NAD/WUSL-Tabs.def into rec: earlier tables and the
// settings are dropped, every "#TAB n" (n 1 to 10) makes table n with zeroed values. Returns the
// number of tables defined; 0 when the file is missing (rec unchanged). A definition that ends
// early ends the reading, the complete ones stay. Run once before the first defaults reset of
// the active annex.
int readWuslTabsDef(NadEc1Params *rec);

// The values of the named annex: from DRAM/WUSL-NADs.def for a user annex (number not 0), from
// DATA/NAD/WUSL-Tabs.val for a shipped one. A missing file or block leaves the values as they
// were.
void loadEc1Nad(int annexNumber, const char *annexName, NadEc1Params *rec);
// Reads every block of the values file at path whose name line begins with annexName.
void loadEc1File(const char *path, const char *annexName, NadEc1Params *rec);
// Reads the sections "~DATA", "~TAB n" and "~TAB99" up to and including the next "#NAD" line.
void readEc1Tables(FILE *fp, NadEc1Params *rec);
// Writes the sections of a values block: "~DATA", the loaded tables, "~TAB99".
void writeEc1Tables(FILE *fp, const NadEc1Params *rec);
// Writes the whole values block of the annex to DRAM/WUSL-NADs.def: appended when append is
// set, else the file is replaced, as a whole (a failed write keeps the previous file). 1 when
// written; 0 when DRAM is unset or the file cannot be written.
int writeEc1File(int append, const char *annexName, const NadEc1Params *rec);

// National-rules flag 0: kind 1, table 8 unloaded; otherwise kind 2, table 9 unloaded.
void selectEc1Variant(NadEc1Params *rec, int nationalRules);
// 0 when the loaded tables, the settings and the switches agree (values within 0.0001), else 1.
int compareEc1Nad(const NadEc1Params *a, const NadEc1Params *b);
// Copies the loaded tables' values (to the target's size; their title becomes "benutzerdefiniert,
// editierbar"), the settings and the switches; a target table without loaded source is unloaded.
void copyEc1Nad(NadEc1Params *dst, const NadEc1Params *src);
// Record check of the annex editor: always 0.
int checkEc1Nad(void);
// Frees every table of the record and sets its pointers to null.
void freeEc1Tables(NadEc1Params *rec);
// Loads the block "DIN 1055-(4+5)" of WUSL-Tabs.val into the active annex's EC1 record.
void loadDin1055Ec1(void);
