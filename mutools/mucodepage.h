// Code-page conversions of the German letters, HTML entities, file-name checks and a few small
// tools of the runtime base: apostrophes, masked blanks, the sign of a number, the pick
// tolerance for lines and the end of the program when memory runs out.
//
// The program's own texts are 8-bit in code page 850; Windows texts are Latin-1. The
// conversions change only the seven letters Ä Ö Ü ß ä ö ü; every other byte passes unchanged.
// Each conversion returns a static buffer of its own (512 bytes) that the next call of the same
// function overwrites, so callers copy the result; at most 511 characters of the input are
// taken. A null text gives an empty result.
#pragma once

enum { CODEPAGE_BUFFER = 512 };

const char *Latin1_To_Dos(const char *text);
const char *Dos_To_Latin1(const char *text);
// Each code-page-850 letter of the table becomes its HTML entity (&auml; ... &szlig;). The
// conversion stops once the output has passed 503 characters (at most 510).
const char *Dos_To_Html(const char *text);
// Every apostrophe becomes the byte 180 (the Latin-1 acute accent).
const char *Quote_To_Acute(const char *text);
// In place: every blank becomes "?" (and back). Return the length; 0 for null.
int Blanks_To_Question(char *text);
int Question_To_Blanks(char *text);

// 1 when the name may be used as a file name: not "." or "..", none of \ / : * ? < > | ".
// The empty name is accepted. A refused name is told in a message box when tell is nonzero.
int Check_File_Name(const char *name, int tell);

// 1 for x >= 0, else -1.
int Sign_Of(double x);

// Pick tolerance for lines in pixels (initially 3).
void Set_Hit_Tolerance(int pixels);
int Hit_Tolerance(void);
// 1 when (px, py) lies within the pick tolerance of the segment (x1, y1)-(x2, y2) (pixels);
// a segment of length 0 gives 0.
int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);

// Tells the user in a message box that the session has to end for lack of memory and ends the
// process with the failing exit code EXIT_FAILURE.
[[noreturn]] void Out_Of_Memory_Exit(void);
