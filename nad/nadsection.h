// Section search in the annex files and in the old annex defaults file.
//
// The old defaults file holds one "#NAD" block per annex, each with titled sections (" EC3
// Parameter", " EC5 Parameter", " Lastfaktoren" ...). A reader looks for its section only up to
// the next "#NAD" line, so that a block without the section never takes the section of the block
// after it.
#pragma once

#include <cstdio>

// Results of Spool_To_Section.
enum { NAD_SECTION_EOF = 0, NAD_SECTION_FOUND = 1, NAD_SECTION_STOPPED = 2 };

// Reads lines (at most 299 characters each; the rest of a longer line is passed over) from the
// current position. A line beginning with keyword returns 1 with the stream after that line;
// when out is given and a number follows the keyword, it is stored there. A line beginning with
// stop (null: no stop keyword) returns 2, the end of the file 0; in both cases the stream is set
// back to where the search began.
int Spool_To_Section(FILE *fp, const char *keyword, const char *stop, int *out);

// The block title search of the annex readers: Spool_To_Section(fp, title, "#NAD", nullptr).
int nadFindBlockTitle(FILE *fp, const char *title);
