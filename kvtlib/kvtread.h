// Readers for the keyword-line text files of the procedural libraries.
//
// A data file is plain text: a section begins with a line that starts with its keyword, numbers
// follow separated by white space, and names stand between the bytes 0xAE and 0xAF. These
// readers find keyword lines, read lines of numbers, single lines and bracketed names, and
// offer a few fixed-width text helpers used when such files are written.
//
// Every reader takes a stream opened for reading; a line may end in LF or CR LF (a CR right
// before the LF belongs to the line end). Bytes are treated as unsigned 8-bit values and are
// not converted. The readers report only through their results: none prints or allocates, and
// none ever writes beyond the buffer size it is given.
#pragma once

#include <cstdio>

// Sizes of the fixed buffers of the bracketed readers, terminator included.
enum { KVT_NAME_SIZE = 100, KVT_TEXT_SIZE = 256 };

// Delimiter bytes of names and text chunks.
enum { KVT_NAME_OPEN = 0xAE, KVT_NAME_CLOSE = 0xAF };

// ---- Number readers ---------------------------------------------------------------------------

// Reads one whole line, of any length and with its line end, and parses up to n numbers from it,
// stopping at the first token that is no number (a token longer than 511 characters counts as
// no number). The array
// is zero-filled from the first position not parsed up to n. Returns 1 when a line was read
// (also when it held fewer than n numbers, and for n <= 0), 0 at end of file or for a null
// stream or array; on 0 the n positions of a given array are zero.
int Read_Line_Doubles(FILE *fp, double *values, int n);

// As Read_Line_Doubles, with C integer syntax: 0x10 reads as 16, 010 as 8.
int Read_Line_Ints(FILE *fp, int *values, int n);

// Reads up to n numbers directly from the stream (across line ends) until one fails, and
// zero-fills the rest of the n positions. Returns the number read; 0 for a null stream or
// array or n <= 0.
int Read_Doubles(FILE *fp, double *values, int n);
int Read_Ints(FILE *fp, int *values, int n);

// ---- Character and line readers ---------------------------------------------------------------

// Drops blanks, tabs and line ends; returns the first other character, already consumed
// (EOF at the end of the file or for a null stream).
int Skip_Blanks(FILE *fp);

// Drops the rest of the current line with its line end.
void Skip_Line(FILE *fp);

// Copies the current line (without its line end) into buffer; when size-1 characters are
// stored before the line ends, the rest of the line is dropped. The buffer is always
// terminated and the stream is left at the start of the next line. Returns the number of
// stored characters + 1 (1 for an empty line and at end of file); -1 for a null buffer or
// size < 1; a null stream gives an empty buffer and 1.
int Read_Text_Line(FILE *fp, char *buffer, int size);

// fgets(buffer, size, fp) without the trailing line end. Returns the buffer; null at end of
// file or for a null buffer, size <= 0 or a null stream.
char *Read_Line_NoNL(char *buffer, int size, FILE *fp);

// Skips blanks, tabs and line ends; the next byte must be 0xAE. Stores the bytes up to the
// closing 0xAF (not stored), at most KVT_NAME_SIZE-1 of them: of a longer name the buffer
// keeps the first 99 bytes, the 100th is dropped and the rest stays in the stream. Returns the
// length of the name; 0 and an empty buffer when the opening byte is missing (that byte is
// consumed) or for a null argument. buffer holds KVT_NAME_SIZE bytes.
int Read_Bracketed_Name(FILE *fp, char *buffer);

// As Read_Bracketed_Name for chunks of text: stores bytes until 0xAF or end of file, at most
// KVT_TEXT_SIZE-1; always terminated. Returns the number of bytes stored; -1 when the
// opening byte is missing (that byte is consumed) or for a null argument. buffer holds
// KVT_TEXT_SIZE bytes.
int Read_Bracketed_Text(FILE *fp, char *buffer);

// ---- Keyword finders --------------------------------------------------------------------------

// Finds the next line that begins with keyword (prefix match; only the first 100 characters of
// a longer keyword count), from the start of the file when rewind_first is set, else from the
// current position. Returns 1 with the stream at the start of the following line; 0 at the end
// of the file, for a null stream and for a null or empty keyword.
int Find_Keyword_Line(FILE *fp, const char *keyword, int rewind_first);

// Rewinds and looks at the first 510 characters of each line up to the first line that begins
// with keyword; the rest of a longer line is passed over, never taken for a line of its own. When
// value is given and a number follows the keyword directly, stores it (otherwise value is left
// unchanged). Returns 1 when found (stream at the start of the next line), 0 when not found or for
// a null stream or a null or empty keyword.
int Find_Keyword_Value(const char *keyword, FILE *fp, int *value);

// ---- Fixed-width text helpers -----------------------------------------------------------------
// Results live in a static buffer of 512 bytes per operation, overwritten by its next call.

// Copy of the first 511 characters without leading and trailing blanks (only the blank; tabs
// stay). A null or all-blank text gives an empty text.
const char *Trim_Blanks(const char *text);

// Exactly width characters: the text cut to width or padded with blanks; width is capped at
// 511, a negative width counts as 0, a null text as empty.
const char *Pad_Blanks(const char *text, int width);

// Length of the text without its trailing blanks (0 for a null or all-blank text).
int Length_Without_Blanks(const char *text);
