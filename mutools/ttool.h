// Small general tools: bit flags, angle normalisation, in-place text clean-ups, substrings in a
// ring of eight reusable buffers, word splitting, rounding to decimals, extreme values of
// arrays, interpolation in tables and a bisection root finder.
//
// All are pure functions of their arguments except the substring ring: a text returned by
// Str_Left, Str_Right or Str_Mid belongs to the ring and stays valid until eight further
// substring calls have been made.
#pragma once

// ---- Bits (bit number taken modulo 32) ------------------------------------------------------
int Test_Bit(int flags, int bit);
int Set_Bit(int *flags, int bit);
int Clear_Bit(int *flags, int bit);
// Sets (on != 0) or clears the bit; returns the new flag word.
int Put_Bit(int on, int *flags, int bit);

// ---- Angles in degrees -------------------------------------------------------------------------
double Normalize_Angle360(double a); // [0, 360)
double Normalize_Angle180(double a); // [-180, 180)

// ---- Texts (in place unless said otherwise) -----------------------------------------------------
// Removes trailing blanks (only the blank); returns how many were removed.
int Trim_Right_Blanks(char *text);
// Makes a text one whitespace-free token: blank, LF and CR become the bytes 254, 253, 252.
// Unmask_Blanks does the opposite. Both return the length of the text.
int Mask_Blanks(char *text);
int Unmask_Blanks(char *text);
// Every run of white space becomes one blank. Returns a pointer to the terminating zero of the
// result; null for a null text.
char *Compress_Blanks(char *text);
// Compress_Blanks on a new malloc'ed copy, which the caller frees; null for a null text or
// when out of memory.
char *Compress_Blanks_Copy(const char *text);
// Counts the occurrences of *character into *count. Null for a null text; the text itself when
// it is empty or holds no such character; otherwise a new malloc'ed text with each occurrence
// replaced by replacement, which the caller frees (null when out of memory).
char *Replace_Char_By_Text(char *text, const char *character, const char *replacement,
                           int *count);
// Appends blanks up to width characters and ends the text at width; the text must have room
// for width + 1 bytes.
void Pad_To_Width(char *text, int width);
// Position of the first occurrence of pattern at or after start; -1 when there is none; 0 when
// start lies beyond the end of the text.
int Find_From(int start, const char *text, const char *pattern);
// Number of maximal runs of non-white characters.
int Count_Words(const char *text);
// Splits the text at white space: *count words in *words, a malloc'ed array of malloc'ed texts
// that the caller frees. Returns 1, or 0 for an empty or all-white text or when out of memory
// (nothing stays allocated then).
int Split_Words(const char *text, int *count, char ***words);

// ---- Substring ring ------------------------------------------------------------------------------
const char *Str_Left(const char *text, int n);
const char *Str_Right(const char *text, int n);
// Null when the text has fewer than start + 1 characters; otherwise min(n, length - start - 1)
// characters from position start (the text's last character is never part of the result).
const char *Str_Mid(const char *text, int start, int n);
// Releases the buffer of a ring slot when the call that returned it allocated or grew it.
void Str_Release(const char *substring);

// ---- Numbers ------------------------------------------------------------------------------------
// x rounded to n decimals, halves upwards (Round_Decimals(-1.25, 1) = -1.2). A negative n
// counts as 0.
double Round_Decimals(double x, int n);
// 0 for x <= 0; x * x for e = 2; pow(x, e) otherwise.
double Power_Pos(double x, double e);
// Decimal digits of a positive int; 1 for 0 and negative values.
int Digit_Count(int n);
void Exchange_Doubles(double *a, double *b);
// Index of the smallest and largest value (first of equal ones); either output may be null;
// nothing is written for count <= 0.
void Min_Max_Index(int count, const double *values, int *min_index, int *max_index);
// Smallest (largest) value with its index; 1e31 (-1e31) and index 0 for an empty array.
double Min_With_Index(const double *values, int count, int *index);
double Max_With_Index(const double *values, int count, int *index);
// Largest (smallest) value, -1e100 (1e100) for count <= 0; the _Index forms give the position
// of the first such value, -1 for count <= 0.
double Array_Max(int count, const double *values);
double Array_Min(int count, const double *values);
int Array_Max_Index(int count, const double *values);
int Array_Min_Index(int count, const double *values);
// Ordinates at the start and end of a linear distribution over length whose resultant and its
// position from the start are given; both 0 when |length| < 1e-5. Returns start_value.
double *Trapezoid_From_Resultant(double *start_value, double *end_value, double resultant,
                                 double position, double length);
// Linear interpolation in a row-major table of rows x stride doubles, abscissae in x_column
// (monotonic, rising or falling) and ordinates in y_column. Without extrapolation a value
// beyond either end (by more than 1e-5) gives the ordinate of that end.
double Interpolate_Column(const double *table, int rows, int stride, double x, int x_column,
                          int y_column, int extrapolate);
// Bilinear interpolation: a header row of columns + 1 doubles (entries 1..columns the column
// abscissae z) followed by rows data rows of columns + 1 doubles (entry 0 the row abscissa x).
double Interpolate_Table_2D(const double *table, int rows, int columns, double x, double z,
                            int extrapolate);
// A root of f in [a, b] by bisection; -1e100 when f(a) and f(b) have the same sign.
double Bisect_Root(double (*f)(double), double a, double b, double tolerance);
