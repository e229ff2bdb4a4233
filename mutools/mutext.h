// Table interpolation, bounded and padded text copies, German texts for lists of numbers,
// German number words and the release stamps of the programs' VERSION files.
//
// Texts are 8-bit in the program's code page (ü 0x81, ö 0x94). Texts returned by the number
// words and the list text stay valid until the next call of the same operation; callers copy
// them.
#pragma once

#include <cstddef>

// ---- Interpolation and installed programs --------------------------------------------------------

// y at x0 on the straight lines through the n points (x[i], y[i]), whose abscissae need not be
// sorted; beyond either end along the end segment. 0 for n < 1, y[0] for n = 1. Two points on
// one abscissa with different ordinates give 1e100 with the sign of x0 (+ for x0 >= 0).
double Interpolate_Table(int n, const double *x, const double *y, double x0);
// 1 when the program $EXEC/7Q-QELM/Q exists. Tested on the first call only; later calls
// return that answer.
int QELM_Installed(void);

// ---- Text copies -------------------------------------------------------------------------------

// From the end: blanks become zero bytes, line ends (LF, CR) and zero bytes are passed over;
// the first other character stops. Returns its index, -1 when there is none (or text is null).
int Trim_Trailing(char *text);
// Copies at most size - 1 characters and fills the destination up to size bytes with zeros.
// Nothing for a null argument or size 0. Returns destination.
char *Copy_Bounded(char *destination, const char *source, size_t size);
// Exactly length characters into destination (length + 1 bytes): the source padded with
// blanks, or its first length characters, then a zero. Nothing for a null destination or
// length 0. Returns destination.
char *Copy_Padded(char *destination, const char *source, size_t length);

// ---- Lists and number words -----------------------------------------------------------------------

// German text of a list of ints: runs of consecutive numbers as "a bis b", the last two parts
// joined with " und" ("1 bis 4 und 7", "3, 8 und 12"). The last value is always written by
// itself. "" for count <= 0 or a null array.
const char *Int_List_Text(int count, const int *values);
// 1..19 ("ein", or "eins" when final is nonzero); "-Fehler-" otherwise.
const char *Number_Word(int n, int final);
// Tens word of n / 10 from 2 to 9 ("zwanzig" ... "neunzig"); "-Fehler-" otherwise.
const char *Tens_Word(int n);
// Words for n below 100, 1000; for any n the thousands, millions and milliards run together.
const char *Number_Word_99(int n, int final);
const char *Number_Word_999(int n, int final);
const char *Number_Word_Thousands(unsigned n);
const char *Number_Word_Millions(unsigned n);
const char *Number_Word_Billions(unsigned n);
// "Null" for 0, "Zahl zu gross" from 4294967286 on, else the words with a capital first letter
// ("Einundzwanzig", "Eintausendeins").
const char *Number_To_Words(unsigned n);
// The form after "ist"/"sind": "keiner", "einer", "zwei" ... "neun"; other values as digits.
const char *Number_Word_Case(int n);

// ---- Version stamps -----------------------------------------------------------------------------

// The stamp is the last blank-separated token of a version line: first number, separator,
// second number, separator and a code of up to 3 characters ("05.2021", "05.2021.a"). Delivers
// 0, 0 and "???" where the text holds none; code receives 4 bytes. Each output may be null.
void Parse_Version_Stamp(const char *text, int *first, int *second, char *code);
// 1 when the stamp of text1 is the later one, -1 when it is the earlier (the second number
// counts first, then the first); with equal numbers strcmp of the codes.
int Compare_Version_Stamps(const char *text1, const char *text2);
// Second number of the stamp in the version line of the program folder (readProgramVersion);
// 0 when the line is shorter than 3 characters or has no blank; the number of the last call
// that read a line (0 at first) when the line cannot be read.
int Program_Version_Number(const char *program);
