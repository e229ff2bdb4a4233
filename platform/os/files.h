// File copy, removal and temporary names, in place of kernel32's CopyFileA, DeleteFileA and
// GetTempFileNameA. Paths are byte strings as in platform/os/paths.h ('/' separates folders).
// Status results follow the maker's libraries: 1 success, 0 failure.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

// Opens path for reading so that a FIFO or a device under its name never blocks: the descriptor
// (close-on-exec) of a regular file, else -1 with errno set (EINVAL for a file that is not a
// regular one). With followLink 0 a symbolic link is not followed (ELOOP).
int osOpenRegularFile(const char *path, int followLink);

// Copies the file source to destination (bytes and permission bits). With failIfExists nonzero
// an existing destination is kept and the copy fails; with 0 it is replaced. Returns 1 on
// success, 0 on failure (a missing or unreadable source, a folder, source and destination being
// the same file, a write error; a partly written destination is removed again).
int KVTCopyFile(const char *source, const char *destination, int failIfExists);

// Makes destination a second name of the file source (a hard link), so that its bytes are
// written once; an existing destination is replaced only when the new name stands, and a
// destination that already is source stays. Where the file system gives no hard link (another
// file system, a FAT disk) destination becomes a copy as KVTCopyFile makes it. Only for files
// that every writer replaces whole (a new file renamed over the name), never writes in place:
// a write in place would change both names. Returns 1 when destination holds source's bytes,
// else 0 (destination as it was).
int osLinkOrCopyFile(const char *source, const char *destination);

// 1 when both files open and hold the same bytes, else 0 (also when either cannot be read).
int osFilesEqual(const char *path_a, const char *path_b);

// Removes one file (never a folder). flags is reserved and passed as 0 by every caller. Returns 1
// when the file was removed, 0 when it did not exist or could not be removed.
int KVTRemoveFile(const char *path, int flags);

// Makes a unique name folder/prefixXXXXXX and creates the file empty (so the name is taken, as
// GetTempFileNameA does); a caller that only wants the name removes the file again. A null or
// empty folder means the folder of the environment variable TEMP, else TMPDIR, else /tmp; a null
// prefix counts as empty. Returns buffer, or null when the name does not fit or the file cannot
// be created.
char *osTempFileName(char *buffer, size_t size, const char *folder, const char *prefix);

// Creates a folder and the missing folders above it. 1 when it exists afterwards, else 0.
int osMakeDirectories(const char *path);

// Writes the file path so that it is either replaced whole or left as it was: write(fp, context)
// writes the new content into a temporary file beside path (same folder, so that the final
// rename stays on one file system); every write, the flush to the disk and the close are checked,
// and only then is the temporary renamed over path. The new file keeps the permission bits of the
// file it replaces (a new file gets 0666 less the umask). write returns nonzero on success.
// Returns 1 when path holds the new content, 0 on any failure (the temporary is removed; an
// existing path is untouched); errno then tells the cause.
int osReplaceFile(const char *path, int (*write)(FILE *fp, void *context), void *context);

// The permission bits a file written anew over path gets: those of the file it replaces, or
// 0666 less the umask for a new file (as a file created in place would get them).
unsigned osReplacementMode(const char *path);

// What write puts into a stream, as text: write gets a stream into memory. ok (may be null) is
// false, and the text empty, when no memory stream can be made or write returned false.
std::string osWrittenText(const std::function<bool(FILE *fp)> &write, bool *ok = nullptr);
