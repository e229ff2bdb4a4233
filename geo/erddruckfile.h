// The data file of an earth-pressure problem (the problem record with its spatial record) and the
// two small named blocks of the compaction and the redistribution of the earth pressure.
//
// Both are versioned text files of mutools/datafile.h: every value carries the data version from
// which it is stored, so a file of an older program version is read with defaults for what it
// lacks; a file of a newer program version is refused. The callers open and close the files.
#pragma once

#include <cstdio>

struct ERDDRUCK;
struct ERDDRUCK_RAUM;
struct ERDDRUCK_CALLBACKS;

// Data version of the earth-pressure problem file written by this program.
#define ERDDRUCK_DATA_VERSION 1.27
// Counts read from a file above this are taken as damage.
enum { ERDDRUCK_MAX_FILE_COUNT = 100000 };

// Writes the record and the spatial record (with the write slots of the record's callback table,
// which add their own values after each entry, the record and the spatial record). 0 when
// written, 1 when a write failed (a failed value inside an entry ends that entry, the rest is
// still written, and the result is 1).
int Write_Erddruck(FILE *file, const ERDDRUCK *record, const ERDDRUCK_RAUM *spatial);
// Reads a file written by Write_Erddruck of this or an older version. The table becomes the
// record's; its init and read slots run for each entry, the record and the spatial record.
// 0 when read; 1 when the file cannot be read (the record untouched for a bad or newer header,
// else the record as far as read: a value missing inside an entry ends that entry with its
// defaults, a missing count, scalar or spatial value, a count below 0 or above
// ERDDRUCK_MAX_FILE_COUNT, or a value that is not a finite number ends the read).
int Read_Erddruck(FILE *file, ERDDRUCK *record, ERDDRUCK_RAUM *spatial,
                  ERDDRUCK_CALLBACKS *callbacks);

// Parameters of the compaction earth pressure (stored, read and copied; nothing computed).
struct ERDDR_VERDICHTUNG {
    int auxInt1;
    double auxDouble1;
    int auxInt2;
    double auxDouble2, auxDouble3, auxDouble4;
};
// Parameters of the redistribution of the earth pressure.
struct ERDDR_UMLAGERUNG {
    int auxInt1;
    double auxDouble1;
};

ERDDR_VERDICHTUNG *Init_Erddr_Verdichtung(ERDDR_VERDICHTUNG *record);
ERDDR_UMLAGERUNG *Init_Erddr_Umlagerung(ERDDR_UMLAGERUNG *record);
ERDDR_VERDICHTUNG *Copy_Erddr_Verdichtung(ERDDR_VERDICHTUNG *target, const ERDDR_VERDICHTUNG *source);
ERDDR_UMLAGERUNG *Copy_Erddr_Umlagerung(ERDDR_UMLAGERUNG *target, const ERDDR_UMLAGERUNG *source);
// The block (name line, structure version line 1.0, the values) into the data file being written;
// 0, or 1 when a value cannot be written.
int Write_Erddr_Verdichtung(const ERDDR_VERDICHTUNG *record);
int Write_Erddr_Umlagerung(const ERDDR_UMLAGERUNG *record);
// The block from the data file being read (the name line is a comment). auxInt1 becomes 1 when it
// cannot be read; a later value that cannot be read answers 1 and leaves the block's structure
// level open.
int Read_Erddr_Verdichtung(ERDDR_VERDICHTUNG *record);
int Read_Erddr_Umlagerung(ERDDR_UMLAGERUNG *record);
// Nothing to release; 0.
int Free_Erddr_Verdichtung(void);
int Free_Erddr_Umlagerung(void);
