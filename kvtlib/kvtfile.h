// Component path, component files, temporary files and the start-up glue of the runtime.
//
// The component identifier that the program receives as its first argument is a path prefix:
// every file of the component is named by appending a suffix to it without a separator (with
// the path ".../B001", the suffix "XXAL.EIN" names ".../B001XXAL.EIN"). A null suffix counts
// as empty. Names longer than 260 characters are never cut: the operation fails without
// touching any file.
#pragma once

#include <cstdio>

// Longest component path and longest file name built from it.
enum { KVT_PATH_MAX = 260 };

// ---- Component path ---------------------------------------------------------------------------

// Stores the first 260 characters of the identifier (null stores an empty path) and derives
// the component folder: the path up to its last '/' (a path directly below the root gives
// "/"); without '/' but with a colon, the path up to and including its last colon; otherwise
// the working directory. Returns the stored path.
const char *KVTSetComponentPath(const char *identifier);
const char *KVTComponentPath(void);
const char *KVTComponentDir(void);

// ---- Component files --------------------------------------------------------------------------

// path + suffix into buffer; returns buffer, or null when it does not fit (the buffer then
// holds the first size-1 characters) or buffer is null or size < 1.
char *KVTComponentFileName(char *buffer, const char *suffix, int size);
// path + suffix in a shared buffer that the next call overwrites; null when longer than 260.
const char *KVTComponentFile(const char *suffix);
// fopen(path + suffix, mode); null when the name is too long or the open fails.
FILE *KVTOpenComponentFile(const char *suffix, const char *mode);
// 1 when the file exists, else 0.
int KVTComponentFileExists(const char *suffix);
// Removes the file: 0 on success, 1 on failure or for a name too long.
int KVTRemoveComponentFile(const char *suffix);
// Copies path + first to path + second (failIfExists as KVTCopyFile): 1 on success, else 0.
int KVTCopyComponentFile(const char *first, const char *second, int failIfExists);
// Renames path + first to path + second: 1 on success, else 0.
int KVTRenameComponentFile(const char *first, const char *second);
// Removes every file matching path + wildcard ("*.png"; '*' and '?' in the file-name part).
// Returns the number removed; -1 when the pattern is longer than 260 characters.
int KVTRemoveComponentFiles(const char *wildcard);

// ---- Temporary files --------------------------------------------------------------------------

enum { KVT_TEMP_SLOTS = 5 };

// A unique file name in the TEMP folder, written into buffer (room for 260 bytes); returns
// buffer, null when no name could be made.
char *KVTTempFileName(char *buffer);
// Opens a new temporary file in the first free of the five slots; null when all are in use or
// no file could be made or opened.
FILE *KVTOpenTempFile(const char *mode);
// Closes a stream of KVTOpenTempFile, frees its slot and deletes the file. 1 when the close
// succeeded; 0 when the stream is not one of the slots (nothing is closed) or the close failed.
int KVTCloseTempFile(FILE *fp);

// ---- Start-up -----------------------------------------------------------------------------------

// Called once by the program's entry before any window work: resets the library folder,
// applies _KVT_CWD_ (KVTCheckCWD) and hands the program's stream functions to the window
// library.
void initPlatformGlue(void);
// When the environment variable _KVT_CWD_ is set, makes it the working directory; a failure is
// reported on standard output and start-up goes on.
void KVTCheckCWD(void);
