// Paths, access tests and the working directory, in place of the Windows C runtime's _fullpath,
// _access, _getcwd and SetCurrentDirectoryA.
//
// Paths are byte strings handed to the file system unchanged (UTF-8 on Linux); the folder
// separator is '/' and program files carry no ".exe". A backslash is an ordinary character of a
// name here. Every function writes at most `size` bytes (terminator included) into a caller's
// buffer and reports a result that does not fit instead of cutting it.
#pragma once

#include <cstddef>

// Folder separator of every path the programs form.
enum { OS_PATH_SEPARATOR = '/' };

// Writes folder + '/' + name into buffer (no second '/' when folder already ends with one; just
// name when folder is null or empty). Returns buffer, or null when it does not fit, when buffer
// is null or size is 0 (then nothing is written) or name is null.
char *osJoinPath(char *buffer, size_t size, const char *folder, const char *name);

// The file-name part of a path: the text after its last '/', or the whole path.
const char *osFileNamePart(const char *path);

// Absolute form of a path, like _fullpath: a relative path is taken from the working directory;
// "." and ".." steps and repeated '/' are resolved by the text alone (links are not followed and
// the file need not exist). Returns buffer, or null when path is null or empty, the working
// directory cannot be read, or the result does not fit.
char *osFullPath(char *buffer, size_t size, const char *path);

// Access test with the modes of _access: 0 existence, 2 write, 4 read, 6 read and write, 1 run
// (a program file). Returns 0 when the access is possible, -1 when not (also for a null path or
// an unknown mode).
int osAccess(const char *path, int mode);

// 1 when path names an existing regular file (or a link to one), else 0.
int osIsFile(const char *path);
// 1 when path names an existing folder, else 0.
int osIsDirectory(const char *path);

// The working directory into buffer; null when it does not fit or cannot be read.
char *osGetCwd(char *buffer, size_t size);
// Makes path the working directory. 1 on success, 0 on failure (null or empty path included).
int osSetCwd(const char *path);
