// Folder search with wildcards, in place of liborvowin's DOSFindFirstFile, DOSFindFirstDirectory,
// DOSFindNext and DOSFindClose (themselves modelled on DOS find-first/find-next).
//
// A pattern is a folder and a file-name part: "/data/B001*.png". The file-name part may hold '*'
// (any run of characters, also none) and '?' (exactly one character); the folder part is taken
// literally (no folder part: the working directory). Matching ignores the case of ASCII letters,
// as Windows did, and a pattern that ends in ".*" also matches names without a dot ("*.*" is
// every name). The entries "." and ".." are never found. The found entries are delivered in
// byte order of their names, so a search is repeatable. Names are the file system's bytes,
// without the folder.
//
//     DOS_FIND_DATA f;
//     for (int rc = DOSFindFirstFile("/tmp/x/B001*.png", &f); rc == 0; rc = DOSFindNext(&f))
//         use(f.name);
//     DOSFindClose(&f);
#pragma once

enum { DOS_FIND_NAME_SIZE = 261 };

enum DOS_FIND_KIND { DOS_FIND_FILE = 1, DOS_FIND_DIRECTORY = 2 };

struct DOS_FIND_DATA {
    char name[DOS_FIND_NAME_SIZE];  // found name, without folder (longer names are not found)
    int kind;                       // DOS_FIND_FILE or DOS_FIND_DIRECTORY
    long long size;                 // size in bytes of a found file, 0 for a folder
    void *search;                   // the open search; null before the first and after the close
};

// Starts a search for files (regular files and links to them) matching pattern. Returns 0 when
// one was found (its name is in data), 1 when none matches or the folder cannot be read, -1 for
// a null pattern or data. A search that found nothing is already closed; DOSFindClose may still
// be called.
int DOSFindFirstFile(const char *pattern, DOS_FIND_DATA *data);

// The same for folders.
int DOSFindFirstDirectory(const char *pattern, DOS_FIND_DATA *data);

// DOSFindFirstFile under the short name some callers use.
int DOSFindFirst(const char *pattern, DOS_FIND_DATA *data);

// The next entry of the search: 0 when one was found, 1 at the end (the search stays open until
// DOSFindClose), -1 for a null or closed search.
int DOSFindNext(DOS_FIND_DATA *data);

// Ends the search and releases it. Safe to call twice and after a search that found nothing.
void DOSFindClose(DOS_FIND_DATA *data);

// The matching rule on its own: 1 when name matches the file-name pattern, else 0.
int DOSWildcardMatch(const char *pattern, const char *name);
