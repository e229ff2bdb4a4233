// The message channel of a check run (nw.erf with the messages, nw.rti with the run status), the
// recoverable abort of a check run, and the keyed export sections of NWEP.TMP.
//
// A message of severity 3 is fatal for the check run. Inside a CheckRunScope it throws
// CheckRunAbort after writing its record; the design-check run catches the exception where it
// opened the scope, so a damaged input or result file costs a message, never the program.
// Outside a scope the call returns after writing. The guarded allocation's fatal path
// (Safe_Fatal_Exit of mutools) throws the same exception inside a scope.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

// The recoverable abort of a check run: the message number and the formatted text.
class CheckRunAbort : public std::runtime_error {
public:
    CheckRunAbort(int number, const std::string &text)
        : std::runtime_error(text), number_(number)
    {
    }
    int number() const { return number_; }
    std::string text() const { return what(); }

private:
    int number_;
};

// Marks "a design-check run is active" while it lives; scopes nest. While one is active the
// fatal path of the guarded allocation throws CheckRunAbort.
class CheckRunScope {
public:
    CheckRunScope();
    ~CheckRunScope();
    CheckRunScope(const CheckRunScope &) = delete;
    CheckRunScope &operator=(const CheckRunScope &) = delete;
};

// 1 while a CheckRunScope is open.
int Is_CheckRun_Active(void);

// Throws CheckRunAbort(number, text) inside a scope; returns outside one.
void Abort_CheckRun(int number, const char *text);

// Writes a message of severity 0 (nothing), 1 or 2 (warnings, negative record number) or 3
// (fatal, positive record number). The number is taken modulo 65536; number 0 writes a plain
// text record. A fatal message throws CheckRunAbort inside a scope.
void Print_NW_Message(int number, int severity, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
// Copies at most 49 characters of the text into the object name of the records (null clears
// it); returns the name, or null when cleared.
const char *Set_NW_Message_Name(const char *name);
// Test-only: closes the channel files and clears the state and the name.
void Reset_NW_Message_State(void);

// ---- Export sections ---------------------------------------------------------------------------

FILE *Open_NWEP_File(const char *mode);
FILE *Get_NWEP_File(void);
void Flush_NWEP_File(void);
int Close_NWEP_File(void);
int Drop_NWEP_File(void);
int Begin_Export_Section(FILE *file, int point, int check, int line);
int Begin_NWEP_Section(int point, int check, int line);
int End_Export_Section(FILE *file);
int End_NWEP_Section(void);
int Append_To_NWEP_File(FILE *file, const char *prefix);
int Copy_Export_Section(FILE *sectionFile, FILE *target, int point, int check, int line);
int Copy_Export_Section_From(FILE *sectionFile, FILE *target, int point, int check, int line);
int Copy_NWEP_Section(FILE *target, int point, int check, int line);
// form 0 the point text, 1 the open marker, 2 the close marker, other "#?..."; shared buffer.
const char *Format_Export_Section_Key(int point, int check, int line, int form);
// Test-only: closes NWEP.TMP without removing it and clears the section state.
void Reset_NWEP_State(void);
