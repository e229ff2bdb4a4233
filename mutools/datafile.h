// Versioned data files: text files whose layout grows from program version to program version.
//
// A file starts with its data version; every nested structure starts with its structure version;
// every value carries the version since which it exists (its since-version). A value newer than
// the version stored for its level is not read but takes its default, so an older file is read by
// a newer program without conversion; a file newer than the program is refused with the message
// "Alte Programmversion -> kann Daten nicht lesen!" and the result 2.
//
// Syntax: values separated by white space, comment lines starting with "#". Texts (type 't') are
// one white-space free token of at most 254 characters: blanks are written as the byte 140, an
// empty text as the marker "!" 0xA7 "$%&/()=?". Counted blocks are " %d " with their length,
// the bytes as they are and a line end.
//
// One file is read and one written at a time: the reader keeps the current stream, a stack of 20
// versions (level 0 the data version, 1..19 the open structures) and the level; the writer keeps
// its stream. The callers open and close the streams. Readers and writers return 0 for success
// and 1 for failure unless stated otherwise.
#pragma once

#include <cstdio>

enum {
    DATA_VERSION_LEVELS = 20,
    DATA_TEXT_SIZE = 255,          // destinations of 's' and 't' hold at least this many bytes
    DATA_BLOCK_MAX = 1048576,      // longest counted block
};

// ---- reading -----------------------------------------------------------------------------------

// Makes the stream current at level 0, skips comments and reads the data version: 0; 1 when it
// cannot be read; -1 when it is -1 (nothing more is read); 2 when it is newer than the program's
// version (after the message).
int Begin_Data_Read(FILE *stream, double programVersion);
// Enters the next level and reads the structure's version there: 0, 1 when it cannot be read or
// 19 structures are open already (the level is entered all the same, so that the matching
// End_Struct_Read stays balanced), 2 when it is newer than the given version (after the message).
int Begin_Struct_Read(double programVersion);
void End_Struct_Read(void);
// Version of the current level; Set_ replaces it.
double Get_Data_Version(void);
void Set_Data_Version(double version);
// Current level (0 the file's data version).
int Data_Read_Level(void);
// Enters the next level with the given version without reading anything (records of an older,
// unversioned kind are read at version 0); End_Struct_Read leaves it.
void Enter_Data_Level(double version);

// Skips white space (codes below 33) and comment lines (a "#" drops its whole line).
void Skip_Data_Comments(void);
// One value of the type 'c', 'd', 'i', 's' or 't' into the destination (char, double, int, text
// of DATA_TEXT_SIZE bytes). When since > the current version nothing is read: 'c', 's', 't' give
// an empty text, 'd' the default, 'i' the default rounded half away from zero. A longer token
// than 254 characters is cut and its rest skipped. 1 on a read failure or an unknown type.
int Read_Data_Value(void *destination, int type, double since, double defaultValue);
// The same into a scratch buffer that is dropped.
int Skip_Data_Value(int type, double since);
int Skip_Data_Value_Current(int type);
// A text value (destination of DATA_TEXT_SIZE bytes) when since, rounded to 2 decimals against
// the current version, is not newer; else the default (or an empty text).
int Read_Data_Text(char *destination, double since, const char *defaultText);
// Frees *text, then reads a counted block into a new text (0 bytes: null). For a value newer than
// the file: a copy of the default (null without one). 1 on a short read, a length outside
// 0..DATA_BLOCK_MAX or a missing stream; *text is null then.
int Read_Data_Block(char **text, double since, const char *defaultText);
// An int read with "%d", or 1 when the read fails.
int Read_Data_Int(void);
// The default rounded half away from zero when since is newer than the current version, else
// the int read (1 when the read fails).
int Read_Data_Int_Since(double since, double defaultValue);
long Tell_Data_Read(void);
void Seek_Data_Read(long position);
FILE *Get_Data_Read_File(void);
// Byte 140 to blank in place, a lone blank to the empty text; returns the length after the byte
// conversion (1 for a lone blank, which is then cleared).
int Decode_Data_Text(char *text);

// ---- writing -----------------------------------------------------------------------------------

int Begin_Data_Write(FILE *stream, double version);
int Begin_Struct_Write(double version);
int End_Struct_Write(void);
int Write_Data_Comment(const char *text);
// The value at the address in the form of its type; 't' writes the text token.
int Write_Data_Value(const void *value, int type);
// A placeholder: '*' for 'c', -1.0 for 'd', 0 for 'i', "***" for 's' and 't'.
int Write_Data_Dummy(int type);
int Write_Data_Newline(void);
int Write_Data_Block(char *const *text);
FILE *Get_Data_Write_File(void);
// In place: an empty text becomes one blank, then every blank the byte 140; returns the length.
int Encode_Data_Text(char *text);
