// TXB text blocks and delimited strings.
//
// Free texts of any length are stored in text files as TXB blocks: a head line "TXB<length>",
// then the text cut into chunks of 100 characters, each written as 0xAE, the characters, 0xAF
// and a line end. A line end inside the text is stored as the byte 1 and counts as one
// character of the length. Short names are stored between delimiter bytes, as a rule 0xAE and
// 0xAF, without a line end. The text must not itself contain the bytes 0xAE, 0xAF or 1.
#pragma once

#include <cstdio>

// Characters per chunk of a TXB block.
const size_t TXB_CHUNK = 100;

// Writes the block; a null text is written as length 0 (head line only). A null stream writes
// nothing. The name bytes 0xAE and 0xAF of a text (the code page's guillemets) are stored as '"'
// and a byte 1 as a blank, so that the block always reads back whole.
void Write_Text_Block(FILE *fp, const char *text);
// Reads a block and returns its text, newly allocated with malloc (the caller frees it); null
// when no block begins here, its length is 0, the stated length is more than the rest of a
// regular file can hold (a damaged head line), or memory runs out. The text never grows beyond
// the declared length; the line end after the last chunk stays in the stream.
char *Read_Text_Block(FILE *fp);
// The same for readers that must tell a damaged block from an empty one: 1 when a whole block was
// read (*text null for length 0, else the text), 2 when its chunks ended before the stated length
// (*text holds what was read), 3 when a chunk runs beyond the stated length or holds a NUL byte
// (*text holds the text up to that place), 0 when no block begins here, its head line is damaged
// or memory runs out (*text null).
int Read_Text_Block_Checked(FILE *fp, char **text);

// A new zero-filled buffer of n+1 bytes holding the first n characters of text; for a null text
// the buffer holds a single line end. Null when out of memory or for a negative n.
char *Alloc_Text_Copy(const char *text, int n);
// strlen + 1, or 0 for a null text.
int Text_Bytes(const char *text);
// Frees a non-null block; returns null, so that `p = Free_If(p)` frees and clears in one step.
void *Free_If(void *block);

// Writes 0xAE, the text (null as empty), 0xAF. 0 on success, 1 on failure or a null stream.
int Write_Bracketed_String(FILE *fp, const char *text);
// Writes the opening byte, the text and the closing byte. 0 on success, 1 on failure or a null
// stream.
int Write_Delimited_String(FILE *fp, const char *text, int open, int close);
// Reads the first non-white character; when it is not the opening byte the buffer becomes empty
// and the result is 0 (that character is consumed). Otherwise stores the following characters
// up to the closing byte or the end of the file, at most size-1 of them; the rest of a longer
// string is dropped up to and including its closing byte. The buffer is always terminated.
// Returns the number stored; -1 for a null stream or buffer or size <= 0.
int Read_Delimited_String(FILE *fp, char *buffer, int size, int open, int close);

// Flags of Trim_String and Copy_String_Trim_Pad.
enum { TRIM_LEADING = 1, TRIM_TRAILING = 2, PAD_TO_SIZE = 4 };

// Removes leading (TRIM_LEADING) and/or trailing (TRIM_TRAILING) white space in place; returns
// the new length; 0 for a null or empty text.
int Trim_String(char *text, int flags);
// Copies the first size-1 characters of source (null as empty) into destination, trims the copy
// by the flags, and with PAD_TO_SIZE pads it with blanks to exactly size-1 characters. Returns
// the resulting length; 0 for a null destination or size <= 0.
int Copy_String_Trim_Pad(const char *source, char *destination, int size, int flags);
