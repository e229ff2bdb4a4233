// Blank masking and trimming of 8-bit texts.
//
// A masked text has no blank, line feed or carriage return left, so it can be written and read
// back as one whitespace-separated token.
//
// In the namespace solvexrt, apart from kolpsapp's runtime base and its functions of the same names.
#pragma once

namespace solvexrt {

// In place: blank -> 254, line feed -> 253, carriage return -> 252. Returns the length.
int Mask_Blanks(char *text);
// In place: 254 -> blank, 253 -> line feed, 252 -> carriage return. Returns the length.
int Unmask_Blanks(char *text);
// Copies at most 511 characters of text without leading and trailing blanks into a static buffer
// and returns it; the next call overwrites it. No text or a text of blanks gives "".
char *Trim_Blanks(const char *text);

}  // namespace solvexrt
