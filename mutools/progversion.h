// The program version text from the VERSION file of a program folder below EXEC.
//
// The first line of $EXEC/<folder>/VERSION is the version (at most 255 characters, without its
// line end). A later line holding "<" followed by two characters patches the version: those two
// characters replace its last two (a service release "<05" makes "2.4.00" read "2.4.05"); the
// last such "<" in the file decides. The print-list headers show this text.
#pragma once

// The version text in one static buffer of 256 bytes that the next call overwrites (callers
// copy it); an empty text for a file without a first line. Null when EXEC is not set, the
// folder is null or the file cannot be opened.
const char *readProgramVersion(const char *folder);
