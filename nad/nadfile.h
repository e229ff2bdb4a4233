// Annex files, the annex list and the migration of the old annex defaults file.
//
// A national annex is one text file carrying a parameter set block by block:
//
//     NAD/Version 1
//
//      <flag> \256<name>\257 <national rules>
//
//     #EC0
//     <EC0 block>   (and so on for "#EC2", "#EC3", "#EC5", "#EC6" and "#EC9")
//
// The shipped annexes are DATA/NAD/Standard.NAD ("EC-Standardparameter") and
// DATA/NAD/Deutschland.NAD; the user annexes DRAM/NADS/1.NAD, 2.NAD ... without gaps, made by the
// annex editor. Blocks are found by their keyword line, so a reader accepts them in any order and
// a missing block leaves the record's defaults. The EC1 tables and the user-annex flag are not in
// the file.
//
// The old defaults file DRAM/NADs-EC2.DEF held every user annex as a "#NAD" block; the first
// list scan of a user data folder without NADS moves them into numbered annex files, once.
#pragma once

#include "nad/nadset.h"

#include <cstdio>
#include <string>

// Writes the whole annex file. 1 on success, 0 when an argument is null or a write failed.
int writeNadFile(FILE *fp, const NadParameterSet *set);
// Reads an annex file from its start: 1 when the first line reads "NAD/Version <n>" (header and
// every block present are then read), 0 otherwise with nothing read.
int readNadFile(FILE *fp, NadParameterSet *set);

// Loads user annex n (n > 0) or the shipped annex builtInName (n = 0) into set; 1 when loaded,
// 0 when the file is missing or unreadable (set unchanged).
int loadNadFile(int n, const char *builtInName, NadParameterSet *set);
// Writes user annex n; a null set deletes its file. The file is written as a whole through a
// temporary beside it: when a write, the flush or the close fails (a full disk), the old file
// stays as it was and a line on standard output says so. Returns 1 when saved (or deleted), 0 on
// failure and when DRAM is unset.
int saveNadFile(int n, const NadParameterSet *set);
// Writes activeNadSet to base + "_EC2.NAD" for the concrete checks of the check run (as a whole,
// like saveNadFile); 0 when the file cannot be written.
int writeNadEc2File(const char *base);

// Rebuilds the annex list (migrating the old defaults file first).
void nadList(void);
// Moves the annexes of DRAM/NADs-EC2.DEF into DRAM/NADS/1.NAD, 2.NAD ..., once: nothing happens
// when DRAM/NADS exists. Prints "Safeguard_Proper_Version: ERROR n" on standard output when DRAM
// is unset (1) or the folder cannot be created (2) or used (3).
void Safeguard_Proper_Version(void);

// Makes the annex named in the file's "ACTIV_NADNAME" block current and active ("Deutschland"
// when the block is missing or empty).
void readActiveNad(FILE *fp);
// The annex name in the file's "ACTIV_NADNAME" block, read from the file's start; empty when
// the block or its name is missing. line (when given) becomes the line of the name.
std::string readActiveNadName(FILE *fp, int *line = nullptr);
// Appends the "ACTIV_NADNAME" block of the current annex.
void writeActiveNad(FILE *fp);

// Path of user annex n, of a shipped annex, of the old defaults file; empty when the environment
// variable is unset.
std::string nadUserFilePath(int n);
std::string nadShippedFilePath(const char *builtInName);
std::string nadOldDefaultsPath(void);

// Positions fp right after the next "#NAD" at the start of a line; false at the end of the file.
bool nadNextOldBlock(FILE *fp);
