// The store of cross sections imported from the cross-section program 7Q-QELM: one process-wide
// list in the order of arrival. Each entry keeps the complete export text; values are read from
// it by keyword. Member sections hold counted references to entries; an entry deleted while still
// referenced leaves the store (position 0) but lives until its last reference is released.
#pragma once

#include <cstdint>

struct ImportedSection {
    int32_t type;        // 1 thin-walled, 2 polygon, 0 empty
    int32_t length;      // bytes of text including its terminating zero; 0 without text
    int32_t references;
    uint32_t print_mark;
    char name[25];       // blank-padded to 24
    char *text;          // owned
    ImportedSection *previous, *next;
    int32_t detached;    // unlinked from the store, kept for its references
};

enum { IMPORTED_NAME_LENGTH = 24 };
// The stored form of a name: blank-padded or cut to 24 characters, with the bytes 0xAE and 0xAF
// and line ends made blanks (they would end the bracketed name in the files); out holds 25.
void Format_Imported_Name(char *out, const char *name);

ImportedSection *New_Imported_Section(void);
// Sets the entry's text (copied; length includes the zero); 0 when memory is short.
int Set_Imported_Section_Text(ImportedSection *entry, const char *text);
void Delete_Imported_Section(ImportedSection *entry);
ImportedSection *Copy_Imported_Section(const ImportedSection *entry);
// Adds delta to the references; a detached entry is freed with its last one (result none then).
ImportedSection *Ref_Imported_Section(ImportedSection *entry, int delta);
void Drop_Unreferenced_Sections(void);
int Compare_Imported_Sections(const ImportedSection *a, const ImportedSection *b);
ImportedSection *Merge_Imported_Section(ImportedSection *entry);
int Imported_Section_Type(const ImportedSection *entry);
const char *Imported_Section_Name(const ImportedSection *entry);
int Imported_Section_Position(const ImportedSection *entry);
ImportedSection *Imported_Section_At(int position);
int Count_Imported_Sections(void);
int Find_Imported_Keyword(const ImportedSection *entry, const char *keyword, int *value);
// Lines are handed out without their line end and cut to IMPORTED_LINE_MAX characters: a line
// that reaches that length may have lost its end, and readers of numbers refuse it.
enum { IMPORTED_LINE_MAX = 255 };
const char *Next_Imported_Line(void);
int Get_Imported_Value(const ImportedSection *entry, const char *key, double *value);
void Clear_Print_Marks(void);
void Mark_For_Print(ImportedSection *entry);
int Rename_Imported_Section(ImportedSection *entry, const char *name);
// Deletes every entry (referenced ones are detached and live on for their references).
void Clear_Imported_Sections(void);

// ---- Exchange with the cross-section program 7Q-QELM ---------------------------------------
//
// Files beside the component's files (component path prefix + suffix): the export file
// (default suffix "XPRT.TMP") that 7Q-QELM reads and writes, the conversion file (prefix, the
// variant number when one is given, the ending ".GRQ") that keeps the store between sessions,
// and the exchange file QELM.EIN that the section converter reads. Every file is written to a
// temporary name and renamed, so a failed write keeps the previous file.

// Settings, at most 100 characters each. The export file name and the ending are file-name
// suffixes: an empty text or one holding '/' is refused (0) and the old setting stays.
int Set_Qelm_Export_File_Name(const char *name);
int Set_Caller_Name(const char *name);  // handed to 7Q-QELM (default "7Q-TRAV")
int Set_Conversion_Ending(const char *ending);

// Starts 7Q-QELM (EXEC/7Q-QELM/Q) on the export file and waits for it. The given entry's text is
// handed over when its type matches the requested types. Returns the entry with the program's
// result (a new one when none was given), the given entry when no export file came back (or the
// program could not run to its end), none when 7Q-QELM is not installed.
ImportedSection *Run_Qelm(int types, ImportedSection *entry);
// Reads the export file into the entry: 1 on success; otherwise 0 and the entry is empty.
int Read_Export_File(ImportedSection *entry);

struct QELM_EXPORT_NODE {
    int32_t number;
    double y, z;
};
struct QELM_EXPORT_LINE {
    int32_t number, a, b, kind;
    double t_a, t_b, r3, g1, g2, q[4];
};
struct QELM_EXPORT_VALUES {
    int32_t count;  // negative: no values
    double v[10];
};
// Callbacks return 1 on success, 0 on failure.
struct QELM_EXPORT_REQUEST {
    const char *name;  // null: the current object's basic name, else "QImport"
    int number;        // below 1: 1001
    int n_nodes, n_lines;
    int (*node)(int index, QELM_EXPORT_NODE *out, void *data);
    int (*line)(int index, QELM_EXPORT_LINE *out, void *data);
    int (*values)(QELM_EXPORT_VALUES *out, void *data);  // optional
    void *data;
};
struct QELM_EXPORT_LINES_REQUEST {
    const char *name;
    int number;
    int n_nodes, n_lines;
    int (*node)(int index, int *number, double *y, double *z, void *data);
    int (*line)(int index, int *number, int *a, int *b, double *thickness, void *data);
    void *data;
};
struct QELM_EXPORT_ARRAYS {
    const char *name;
    int number;
    int n_nodes, n_lines;
    const QELM_EXPORT_NODE *nodes;
    const QELM_EXPORT_LINE *lines;
    const QELM_EXPORT_VALUES *values;  // optional; at most ten values are used
};
// Write an export file (counts 1..100) and return a new store entry read from it, or none.
ImportedSection *Write_Export_File(const QELM_EXPORT_REQUEST *request);
ImportedSection *Write_Export_File_Lines(const QELM_EXPORT_LINES_REQUEST *request);
ImportedSection *Write_Export_File_From_Arrays(const QELM_EXPORT_ARRAYS *data);

// Writes the exchange file QELM.EIN for the whole store: 1 on success, else 0 after a message.
int Write_QELM_File(void);
// The conversion file of a variant (-1: without number). Writing an empty store removes it.
int Write_Conversion_File(int variant);
// Empties the store and loads the file's entries up to the first damaged one; their number.
int Read_Conversion_File(int variant);
// Removes the numbered variants (prefix, digits, ending); the number removed.
int Delete_Other_Conversion_Files(void);
// Makes variant n the conversion file: 1 on success, 0 when it does not exist or cannot be renamed.
int Promote_Conversion_File(int variant);
// Test support: the settings back to their defaults.
void Reset_Qelm_Exchange_For_Tests(void);
