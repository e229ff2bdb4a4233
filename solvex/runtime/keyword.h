// Keyword-line finder of the analysis files (.inp, .net).
//
// The analysis files are sequences of keyword sections: a section is the first line that begins
// with its keyword, optionally followed by a count, and the records on the lines after it. The
// finder rewinds the file on every call, so sections can be looked up in any order; the match is
// a prefix match ("LINES" also matches "LINESUPPORT", which is why writers put the shorter one
// first).
#pragma once

#include <cstdio>

// Rewinds fp and reads it line by line (at most 511 characters a piece). At the first line that
// begins with keyword returns 1 with the file positioned at the start of the following line; when
// count is given and an integer can be read from the rest of that line, it is stored there (else
// *count keeps its value). Returns 0 when no line begins with keyword (file left at its end).
int Find_Keyword_Value(const char *keyword, FILE *fp, int *count = nullptr);
