// The check input file ("NWIN.TMP", also read as "XXAL.EIN"): the model exchange around a check
// run and the load-model blocks "EINWIRK", "LOADBOXES", "LOADCASES" and "ADDLOADS", followed by
// the "#NACHWEISE" block of the checks.
//
// The exchange parks the project's global load model and check group while the check run works
// on the model read back from the file; Restore_Nachweis_Input (or a Nachweis_Input_Guard on
// every path, also when a CheckRunAbort passes) puts them back and removes the file.
#pragma once

#include <cstdio>

struct EinwirkungsGruppe;
struct NachweisGruppe;
struct Lastfall;

// A caller's list of load cases (the check run passes those with analysis results).
struct LastfallListe {
    int count;
    Lastfall *(*get)(const LastfallListe *list, int index);  // null outside 0..count-1
    int (*filter)(const LastfallListe *list, const Lastfall *lc);  // index, or < 0 when absent
    void *data;
};

// Writes whatever the caller appends behind the "#NACHWEISE" block; nonzero for success.
typedef int (*Nachweis_Input_Closer)(FILE *file);

// Writes the check input file from the project's globals and parks them: 1 written (the
// exchange stays active), 0 nothing written. A failure writes "Fehler beim Schreiben der
// Nachweis-Eingabedatei !!!" with severity 3 (inside a check run: CheckRunAbort) after the
// parked model was put back and the file removed. A null name only parks.
int Write_Nachweis_Input_File_Plain(const char *name, const LastfallListe *list,
                                    Nachweis_Input_Closer closer);
// Ends an active exchange: frees the globals read from the file, puts the parked pair back and
// removes the named file (none for null). 1 when an exchange was ended, 0 when none was active.
int Restore_Nachweis_Input(const char *name);
// 1 while an exchange is active.
int Is_Nachweis_Input_Active(void);

// Restores an active exchange when it goes (both on return and on a passing exception).
class Nachweis_Input_Guard {
public:
    explicit Nachweis_Input_Guard(const char *name) : name_(name) {}
    ~Nachweis_Input_Guard()
    {
        if (armed_)
            Restore_Nachweis_Input(name_);
    }
    // Keeps the exchange active when the guard goes.
    void release() { armed_ = false; }
    Nachweis_Input_Guard(const Nachweis_Input_Guard &) = delete;
    Nachweis_Input_Guard &operator=(const Nachweis_Input_Guard &) = delete;

private:
    const char *name_;
    bool armed_ = true;
};

// The three load-model blocks; 1 when the file shows no error and every record was found.
int Write_Einwirkungen_Input(FILE *file, EinwirkungsGruppe *group, const LastfallListe *list);
// Reads the load-model blocks into a new group; frees a group held in *out first. 1 with the
// group stored; 0 after a message (PrintMessage), *out stays null.
int Read_Einwirkungen(FILE *file, EinwirkungsGruppe **out);
// The "#NACHWEISE" block in its plain form: active checks with their extremizations (without
// sub-extremizations), load collectives and load-collective groups as explicit lists.
int Write_Nachweise_Input_Plain(FILE *file, NachweisGruppe *group, const LastfallListe *list);
