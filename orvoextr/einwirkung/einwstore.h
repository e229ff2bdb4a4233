// The definitions store of the actions dialog ("Import / Export"): named load structures kept for
// the workstation in the file Einwirk.def of the user's data folder (environment variable DRAM).
//
// The store is a text file of entries; an entry begins at a line whose first character is '#':
//   "\n#%d %d «%-28.28s»\n"  entry number (the number of entries listed when it was saved), the
//                            block version (7; a header without it is an entry of version 1),
//                            the name between the bytes 0xAE and 0xAF
//   the actions editor's "EINWIRK-2003" block without keyword line (einwblock.h)
// Every change (save, rename, delete) writes the whole store into the copy "Einwirk.de#" beside it
// and renames the copy over the store, so that a failed write leaves the store as it was.
#pragma once

enum { EINW_STORE_ENTRIES = 33, EINW_STORE_NAME = 28 };

// One listed entry.
struct EinwDefinition {
  int number;
  int version;
  long position;  // just behind the entry's '#'
  char name[32];  // at most 31 characters
};

// The store's path (DRAM + "/Einwirk.def") into the buffer; NULL without DRAM or when it does not
// fit.
const char *Einw_Store_Path(char *buffer, int size);
// Lists up to max (at most 33) entries of the store in file order; a header with an empty name
// or without name ends the list. The number listed (0 without store).
int Scan_Einwirkung_Definitions(EinwDefinition *entries, int max);

// Saves the editor's node lists under the name (blank: the message "Bitte wählen Sie eine lesbare
// Bezeichnung." and nothing saved). 1 when saved.
int Save_Einwirkung_Definition(const char *name);
// Replaces the editor's node lists by the entry (the caller asked first) and removes the
// imperfections of types the editor does not allow. 1 when read.
int Load_Einwirkung_Definition(const EinwDefinition *entry);
// Gives the entry a new header line "#%d %d «%s»" (its number, its version - 1 for an entry
// without version field - and the name). 1 when written.
int Rename_Einwirkung_Definition(const EinwDefinition *entry, const char *name);
// Removes the entry, keeping the others byte for byte. 1 when written.
int Delete_Einwirkung_Definition(const EinwDefinition *entry);

// The sheet "Import / Export" (button 1 of the actions dialog): the registers "sichern", "laden",
// "umbenennen" and "löschen". After a load the tree of the open actions dialog is rebuilt and its
// start page shown.
void Manage_Einwirkung_Definitions(void);
// The registers' codes and controls.
enum {
  EINW_STORE_SAVE_PAGE = 10001, EINW_STORE_LOAD_PAGE = 10002, EINW_STORE_RENAME_PAGE = 10003,
  EINW_STORE_DELETE_PAGE = 10004, EINW_STORE_SAVE_NAME = 100, EINW_STORE_SAVE_OK = 101,
  EINW_STORE_LOAD_LIST = 200, EINW_STORE_LOAD_OK = 201, EINW_STORE_RENAME_NAME = 301,
  EINW_STORE_RENAME_LIST = 302, EINW_STORE_DELETE_LIST = 400, EINW_STORE_DELETE_OK = 401,
  EINW_STORE_CLOSE = 2
};
// The handle of a control of the open store sheet by its code (0 when none), for tests.
int Einw_Store_Control(int code);
