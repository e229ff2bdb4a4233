// The check input file ("NWIN.TMP", also read as "XXAL.EIN"): the model exchange around a check
// run and the load-model blocks "EINWIRK", "LOADBOXES", "LOADCASES" and "ADDLOADS", followed by
// the "#NACHWEISE" block of the checks.
//
// The exchange parks the project's global load model and check group while the check run works
// on the model read back from the file; Restore_Nachweis_Input (or a Nachweis_Input_Guard on
// every path, also when a CheckRunAbort passes) puts them back and removes the file.
#pragma once

#include "orvoextr/einwirkung/lastmodell.h"

#include <cstdio>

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

// ---- Reading the check block -------------------------------------------------------------------

// What the reader needs to know of a check type's descriptor.
struct Nachweistyp_Objekte {
    int optionWord3;      // third word of the option list; 0 selects the high collective ids
    const int *numbers;   // sorted object numbers
    int count;
    int hasSelection;     // the type carries selection flags
};
// The check-type factory of the readers: the lookup of Create_NachweisData and the objects of a
// descriptor (info answers 0 when it knows nothing of the descriptor).
struct Nachweistyp_Factory {
    Nachweistyp_Lookup lookup;
    int (*info)(const NchwTypDef *descriptor, Nachweistyp_Objekte *objects);
};
typedef int (*Nachweis_Filter)(int typ, void *data);

enum { READ_ALLE_OBJEKTE = 1, READ_ANHAENGEN = 2 };

// Reads the block after keyword (null: "#NACHWEISE") into *out. Without READ_ANHAENGEN a group
// held in *out is freed first; with it the checks are appended to the held group. kinds/nKinds:
// the object kinds taken (none: all). The filter drops a check when it answers 0. 1 on success;
// 0 after a message (PrintMessage) or at a block cut short, with a new group freed.
int Read_Nachweise(FILE *file, EinwirkungsGruppe *model, NachweisGruppe **out,
                   const Nachweistyp_Factory *factory, const char *keyword, const int *kinds,
                   int nKinds, int flags, Nachweis_Filter filter, void *filterData);
// Read_Nachweise without filter.
int Read_Nachweis_Input(FILE *file, EinwirkungsGruppe *model, NachweisGruppe **out,
                        const Nachweistyp_Factory *factory, const char *keyword, const int *kinds,
                        int nKinds, int flags);
// The reader's arguments in one record, with one object kind (< 0: every kind).
struct Nachweis_Input_Args {
    FILE *file;
    EinwirkungsGruppe *model;
    NachweisGruppe **out;
    const Nachweistyp_Factory *factory;
    const char *keyword;
    int objectKind;
    int flags;
};
int Read_Nachweis_Input_Args(const Nachweis_Input_Args *args);
int Read_Nachweis_Input_Filtered(const Nachweis_Input_Args *args, Nachweis_Filter filter,
                                 void *filterData);
// Frees the NachweisData of every check of the group and clears the pointers.
void Free_NachweisGruppe_Data(NachweisGruppe *group);
// The load-model blocks and then "#NACHWEISE" of one file; on failure both are freed.
int Read_Einwirkungen_Nachweise(FILE *file, EinwirkungsGruppe **actions, NachweisGruppe **checks,
                                const Nachweistyp_Factory *factory);
// Reads the named component file into the global model and check group (all objects selected;
// objectKind < 0 takes every kind). A file that cannot be opened or read writes "Fehler beim
// Lesen der Nachweisinformationen !!!" with severity 3 (inside a check run: CheckRunAbort).
int Read_Nachweis_Input_File(const char *name, const Nachweistyp_Factory *factory,
                             int objectKind);
// Index of the number in the sorted numbers, or -1.
int Find_Nachweis_Objekt_Index(int number, const int *numbers, int count);
// Sets bit 0 of every selection flag of the check.
void Select_All_Nachweis_Objekte(Nachweis *check);

// ---- Writing the check block with design factors of timber design ------------------------------

// Design factors of one written check.
struct NachweisBeiwerte {
    double kmod[5];  // load-duration classes 0 (permanent) .. 4 (instantaneous)
    double kmod5;    // the combined class short/instantaneous
    double kmodX;
    double kmodAcc;   // accidental situation (flag 0x100000)
    double kmodSpec;  // second special situation (flag 0x200000)
    double kmodFire;  // fire checks (types 124, 224)
    double g1[4];     // gamma_M of solid timber: persistent, accidental, special, fire
    double g2[4];     // gamma_M of glulam for the same situations
    double kdef;
    int caseCount;
    int serviceClass;    // 0..2
    int combinedSwitch;  // class 5 for marked variable actions of category 8
    int sls;             // low half: w_net,fin choice; bit 16: expand collectives of type 222
};
typedef void (*NachweisBeiwerte_Callback)(NachweisBeiwerte *record, NachweisGruppe *group,
                                          int typ);
enum { NWIN_EXPAND = 1, NWIN_SLS = 2 };
struct NachweisInputOptionen {
    int flags;  // NWIN_EXPAND, NWIN_SLS
    NachweisBeiwerte_Callback beiwerte;  // null: Fill_NachweisBeiwerte_Default
};

// As Write_Nachweis_Input_File_Plain, with the "#NACHWEISE" block written with the options.
int Write_Nachweis_Input_File(const char *name, const LastfallListe *list,
                              Nachweis_Input_Closer closer, const NachweisInputOptionen *options);
int Write_Nachweise_Input(FILE *file, NachweisGruppe *group, const LastfallListe *list,
                          const NachweisInputOptionen *options);
int Write_Nachweis_Lastkollektiv(FILE *file, int typ, const Lastkollektiv *k,
                                 const LastfallListe *list, const NachweisBeiwerte *record);
void Fill_NachweisBeiwerte_Default(NachweisBeiwerte *record, NachweisGruppe *group, int typ);
NachweisBeiwerte *Fill_NachweisBeiwerte(NachweisBeiwerte *record, NachweisGruppe *group, int typ,
                                        const NachweisInputOptionen *options);
// 1 when k_mod case j exists, -1 otherwise; the case's k_mod and the two partial factors.
int Get_Extremierung_Kmod_Fall(int typ, const Extremierung *e, int j, double *kmod,
                               double *first, double *second, const LastfallListe *list,
                               const NachweisBeiwerte *record);
int Get_Einwirkung_KLED(const Einwirkung *action, int combined);
int Get_Lastkollektiv_KLED(const Lastkollektiv *k, int combined);
int Get_Extremierung_KLED(const Extremierung *e, int combined);
int Get_NachweisGruppe_Nutzungsklasse(const NachweisGruppe *group);
// The snow switch of the group's settings: 1 when the site lies above NN + 1000 m (a positive
// stored value), else 0 (also without group or settings).
int Get_NachweisGruppe_Snow(const NachweisGruppe *group);
// The psi2 tables by action category 1..11 (index 0 unused): which 0 table A, 1 table B.
const double *Get_Psi2_Tabelle(int which);
// Test-only: both psi2 tables back to their initial values.
void Reset_Psi2_Tabellen(void);
