// Conversion between Qt strings and the 8-bit texts of records, data files and the procedural
// libraries. The 8-bit text is code page 850 for letters and common signs, with a block of Greek
// letters from code 160 in the order of the Symbol font and a few mathematical signs in place of
// box-drawing characters. Every character maps to exactly one byte, so positions are kept.
#pragma once

#include <QString>

// Reads a zero-terminated 8-bit text; null and empty give an empty string.
QString fromDosText(const char *text);

// Writes a Qt string as a newly allocated zero-terminated 8-bit text of the same number of
// characters (one byte per code point); the caller releases it with free(). Characters the
// 8-bit text cannot carry become "?" or their nearest look-alike.
char *toDosText(const QString &text);

// fromDosText(toDosText(text)): the string reduced to what the 8-bit text can carry.
QString roundTripDosText(const QString &text);
