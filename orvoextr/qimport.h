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
const char *Next_Imported_Line(void);
int Get_Imported_Value(const ImportedSection *entry, const char *key, double *value);
void Clear_Print_Marks(void);
void Mark_For_Print(ImportedSection *entry);
int Rename_Imported_Section(ImportedSection *entry, const char *name);
// Test support: deletes every entry (referenced ones are detached).
void Clear_Imported_Sections(void);
