// Keyword-line finder of the analysis files (.inp, .net).
//
// The analysis files are sequences of keyword sections: a section is the first line that begins
// with its keyword, optionally followed by a count, and the records on the lines after it. The
// finder rewinds the file on every call, so sections can be looked up in any order. A keyword
// matches only as a whole word: the character behind it must be a blank, a digit or the line end,
// so "LINES" never finds a "LINESUPPORT" line that stands before the LINES section.
//
// solvex's runtime lives in the namespace solvexrt: kolpsapp's runtime base has functions of the
// same names with other rules, and the namespace keeps the two apart at link time.
#pragma once

#include <cstdio>

namespace solvexrt {

// Rewinds fp and reads it line by line (at most 511 characters a piece). At the first line that
// begins with keyword as a whole word returns 1 with the file positioned at the start of the
// following line; when count is given and an integer can be read from the rest of that line, it
// is stored there (else *count keeps its value). Returns 0 when no line begins with keyword (file
// left at its end).
int Find_Keyword_Value(const char *keyword, FILE *fp, int *count = nullptr);
// Whether line begins with keyword as a whole word (behind it a blank, a digit or the line end),
// the rule Find_Keyword_Value finds its line by.
bool Starts_With_Keyword(const char *line, const char *keyword);

}  // namespace solvexrt
