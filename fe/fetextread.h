// Line readers of the analysis files (net file, analysis input) for kolpsapp's own readers.
//
// A record is one line: a line is read whole but kept to its first FETEXT_LINE_SIZE - 1
// characters (the rest is dropped, never taken for a line of its own), and its numbers are
// parsed in the C numeric locale, one white-space separated token after the other. A number that
// is not finite or lies beyond readValueLimit counts as unreadable.
#pragma once

#include <cstdio>

enum { FETEXT_LINE_SIZE = 512 };

// Parses the numbers of text in the order of kinds ('i' an integer, 'd' a real number) into
// values; stops at the first token that is no number of its kind or at the end of the text.
// Returns the number of values stored.
int parseLineValues(const char *text, const char *kinds, double *values);

// Reads the next line of fp and parses it as parseLineValues does. Returns the number of values
// stored; -1 at the end of the file.
int readLineValues(FILE *fp, const char *kinds, double *values);
