// The current object of liborvowin: the component a program works on, its program and version
// (the CurOb_ family). It is filled once, on the first call of any CurOb_ function, from
//   1. the command line: argument 1 is the component identifier (a path prefix such as
//      /projekte/haus/B001); argument 0 names the program;
//   2. the environment: DATA is the private data path unless the description file names one;
//      KVT_COMPONENT_FILE names the description file when it is not beside the component;
//   3. the component's description file <identifier>.kvt, a text file of keyword lines
//      (format in README.md, "Component description file"). Missing file: the defaults below.
// Set_CurOb_Component fills it again for another identifier (used by tests and by programs
// that learn their component later).
//
// Strings are returned as pointers into the library's storage, valid until the next fill or
// setter call. Names (Basicname, Filername, Suffixname, Programname, Programstring,
// Versionstring) are 8-bit text of the program's code page; paths (Programpath,
// Privat_Datapath) are file-system bytes, without a trailing '/'. No function returns null.
#pragma once

// Application number in the program family (kolpsapp: 106 starts in mode Scheibe, 107 in mode
// Platte; 0 unknown).
int CurOb_Application_Number(void);
// Object number of the component in its project (0 unknown).
int CurOb_Object_Id(void);
// Basic name shown in window titles and print lists; default the identifier's file-name part.
const char *CurOb_Basicname(void);
// Name of the project's filer (the project manager's file group); default empty.
const char *CurOb_Filername(void);
// Suffix name of the component (its variant label); default empty.
const char *CurOb_Suffixname(void);
// Program name; default the file name of argument 0.
const char *CurOb_Programname(void);
// Program string that names program-wide files (DRAM/<programstring>.PSC); default the program
// name.
const char *CurOb_Programstring(void);
// Version of the program; default the application version, else empty.
const char *CurOb_Versionstring(void);
// Folder of the program's files; default the folder of the running program.
const char *CurOb_Programpath(void);
// Private data path of the component's program (catalogues, check definitions, help); default
// DATA, else the working directory.
const char *CurOb_Privat_Datapath(void);

// Replaces the private data path (null: empty).
void Set_CurOb_Privat_Datapath(const char *path);
// The data path of the runtime library (set by the programs at start-up, read back with
// KVT_Data_Path; empty until set).
void Set_KVT_Data_Path(const char *path);
const char *KVT_Data_Path(void);

// Fills the current object for the component identifier (null: none), with program name and
// path from the running program, the environment and the identifier's description file.
void Set_CurOb_Component(const char *identifier);
// The identifier the current object was filled for ("" when none).
const char *CurOb_Component(void);
