// The store of named templates ("Vorlagen"): one text file per program, DRAM/<program string>.PSC,
// holding entries of several kinds, each a three-line header, the payload lines of its client and
// an empty line:
//
//     ##### <kind key>                  at most 48 characters
//     ~~~~~ <name>                      at most 48 characters, no blanks at either end
//     ~~~~~ <seconds since 1970 UTC>    32 bits, unsigned
//     <payload lines of the client>
//     <empty line>
//
// Every line ends in CR LF; the reader takes CR LF and LF. An entry runs from its "##### " line to
// the next entry's or to the end of the file; a header that is not complete is no entry and
// belongs to the entry before it. Entries of other kinds are listed in memory but not shown, and
// a rewrite copies them byte for byte.
//
// The store's state is process-wide (one manager window at a time): the entry list, the current
// entry, the changed flag (renames and deletions not yet written), the kind key and the client's
// payload record with its reader and writer. The window (editor/pscstoragemanager.h) shows it
// and asks the user; this module never opens a window.
//
// A rewrite never destroys the previous store: the new content goes to "<store>~", every write
// and the close are checked, and only a complete file replaces the store (by renaming it over
// the store); after a failure the temporary file is removed and the store stays as it was.
//
// The free layup's payload (kind key "BRETTSPERRHOLZ") is written and read by
// write_matfrei_object and read_matfrei_object.
#pragma once

#include <cstdint>
#include <cstdio>

enum {
    PSC_KEY_LEN = 48,   // kind key and entry names
    PSC_LINE_LEN = 499  // longest line read; the rest of a longer line is passed over
};

// Entry states.
enum { PSC_DELETED = -1, PSC_OTHER_KIND = 0, PSC_LISTED = 1, PSC_RENAMED = 2 };

// Results of the operations below.
enum {
    PSC_FAILED = 0,       // nothing happened (no current entry, store not readable, ...)
    PSC_DONE = 1,
    PSC_EMPTY_NAME = 2,   // the name was empty or blank
    PSC_DECLINED = 3,     // the user kept the existing entry of that name
    PSC_NO_PATH = 4,      // DRAM or the program string is missing: no store file
    PSC_WRITE_FAILED = 5, // the new store could not be written; the old one is unchanged
    PSC_BAD_PAYLOAD = 6   // the entry's payload could not be read; the record is unchanged
};

// One entry of the store file, in file order, linked both ways.
struct PSC_StorOb {
    int32_t offset;                 // byte position of its "##### " line
    char kind[PSC_KEY_LEN + 1];
    char name[PSC_KEY_LEN + 1];
    char savedText[50];             // "gespeichert am Montag, 1. 1. 2024 9:07 Uhr"
    uint32_t savedTime;             // seconds since 1970-01-01 00:00 UTC
    int32_t state;                  // PSC_DELETED .. PSC_RENAMED
    PSC_StorOb *next;
    PSC_StorOb *prev;
};

// A payload reader or writer: works on the open stream, positioned at the first payload line,
// and the client's record; neither closes nor repositions the stream. Returns 1 when the
// payload was read or written completely, else 0.
typedef int (*PSC_PAYLOAD_FCT)(FILE *fp, void *record);

// Sets up the store for a manager: kind key (cut to 48 characters), the client's record, reader
// and writer; reads the entry list and clears the changed flag.
void PSC_Setup(const char *kind, void *record, PSC_PAYLOAD_FCT reader, PSC_PAYLOAD_FCT writer);
// Frees the entry list (also done by the next PSC_Setup).
void PSC_Release(void);

// Path of the store file, or an empty text when DRAM or the program string is missing.
const char *PSC_StorePath(void);

// Reads the entry list anew from the store file; afterwards there is no current entry. A
// missing path or file gives an empty list. Returns the number of listed entries.
int read_storobs(const char *kind);

// The first entry in file order (all states), or null.
PSC_StorOb *PSC_FirstStorob(void);
// Entries with a state above 0, counted and taken by their place among these.
int PSC_ListedCount(void);
PSC_StorOb *PSC_ListedStorob(int r);
// Place of the current entry among the listed ones, -1 when there is none.
int PSC_CurrentRow(void);
PSC_StorOb *PSC_CurrentStorob(void);
// The r-th listed entry becomes current; r outside the listed entries changes nothing.
void PSC_SelectListed(int r);
// 1 while renames or deletions are not written.
int PSC_Changed(void);
// The name typed last (what the name field held when an entry was chosen or saved).
const char *PSC_NameBuffer(void);
void PSC_SetNameBuffer(const char *text);

// Saves the client's record as a new entry named text (Latin-1, trimmed of blanks and cut to 48
// characters). When a listed entry of that name exists, confirmOverwrite(text) decides: 1 drops
// the old entry (the new one is appended at the end), 0 saves nothing (PSC_DECLINED). After a
// save the list is read again.
int store_new_storob(const char *kind, const char *text, int (*confirmOverwrite)(const char *text));
// Reads the current entry's payload into the client's record.
int load_storob(void);
// Gives the current entry the trimmed name; a blank name changes nothing (PSC_FAILED).
int rename_storob(const char *text);
// Marks the current entry deleted; the next listed entry after it becomes current, else the
// previous listed one, else none.
int delete_storob(void);
// Writes the renames and deletions (and, with newName, a new entry) into the store and clears
// the changed flag. On PSC_WRITE_FAILED the store is unchanged and the flag stays set.
int rewrite_storobs(const char *kind, const char *newName);

// "gespeichert am <weekday>, <d>. <m>. <yyyy> <h>:<mm> Uhr" in local time, at most 49 bytes.
void PSC_SavedText(uint32_t seconds, char out[50]);

// Test seams: the clock of new entries (null: the system clock) and the opening of the
// temporary file (null: fopen(path, "wb")).
void PSC_SetClock(uint32_t (*clock)(void));
void PSC_SetTempFileOpener(FILE *(*opener)(const char *path));

// The free layup's payload; record is a KOLP_AUFBAU. The writer puts " 1", the name with its
// blanks and line ends masked (an empty name as one masked blank), " %d  %lf  %lf %d" of
// schmal_verleimt, f_v, f_tor and anz_schichten and one " %d  %d %d  %lf" line per layer
// (richtung, material, guete, d). The reader fills a copy and replaces the record's name, those
// fields and the layers only when the payload is complete and holds 0 to 20 layers; the other
// fields (f_r, beta_n, klebstoff_temp, section values) keep their values.
int write_matfrei_object(FILE *fp, void *record);
int read_matfrei_object(FILE *fp, void *record);
