// The editing entries of the load structure and of the checks, and the passes of the checks
// through the check editor. Model (Global_EinwirkungsGruppe, Global_NachweisGruppe) and editors
// never share records: every hand-over goes through the exchange file ZMRA.TMP of the component
// folder, which is removed at the end of every pass. The main window's command
// "Einwirkungsverwaltung" runs the dialog "Verwaltung der Einwirkungen", its checks command the
// dialog "Verwaltung der Nachweise"; after the edit the model reads the edited block back.
//
// The module settings come from the main window at start-up. Bit 12 of an option word asks for
// the external editor program (ACTEDIT, CHKEDIT) in the program folder or in $EXEC, which this
// program does not ship: the window entries clear it, so that the edits run in the dialogs.
#pragma once

#include <cstdio>

struct Einwirkung;
struct Lastfall;
struct Einw_Dialog_Options;
struct Nachweis;
struct Extremierung;
struct Lastkollektiv;
struct LastkollektivGruppe;

// The options of an edit.
struct Einw_Edit_Optionen {
  int flags;            // bit 12 external program, bit 5 view list from the view word's bits,
                        // bit 6 load-case kinds below, bit 11 folder types below
  int viewWord;
  Einwirkung *einwirkung;  // selected action (in)
  Lastfall *lastfall;      // selected load case (in)
  int lfTypCount;
  const int *lfTypen;
  int ordnerTypCount;
  const int *ordnerTypen;
};

// Module settings (start-up values of this program: 0x1028; 1, 0; {1, 999, 2}; {0, 999, 1}).
void Set_Einw_Edit_Flags(int optionWord);
void Set_Einw_Edit_View(int first, int second);
// The folder types and the load-case kinds offered (at most four and three are kept).
void Set_Einw_Edit_Tables(const int *ordnerTypen, int ordnerTypCount, const int *lfTypen,
                          int lfTypCount);

// The dialog record of an edit: flags | 0x9E0; the identifiers of the selected action and load
// case (also as the protected ones, -1 for none); the view list (with flag bit 5 one entry per
// set bit 0..5 of the view word, else the view word itself); the load-case kinds (flag bit 6:
// the options', else 1, 999, 2) and the folder types (bit 11: the options', else 0, 999, 1, 2).
// The lists live in the given arrays (6, 3 and 4 entries).
void Build_Einw_Dialog_Record(const Einw_Edit_Optionen *options, Einw_Dialog_Options *record,
                              int normen[6], int lfTypen[3], int ordnerTypen[4]);

// Edits the load structure (options or NULL): in the dialog, or with option bit 12 in the
// external program ACTEDIT. 1 when the editor ran and its block was read back (also when that
// read failed: the caller refreshes its views; the error hook gets 1), 0 when nothing was edited:
// cancelled, no program, an exchange file that cannot be named, created or written (error hook
// 1). After a successful read with options, the selection is renewed (the load case selected
// before when it still exists, else the action, else the first action with load cases and its
// first load case), and the checks follow the changed actions (Sync_Nachweise) when the position
// has checks. 2 after the dialog's OK without a change: nothing is read back, the model's records
// stay as they are (and the results that name them valid), no checks pass runs; with options
// the selection is renewed as above. The exchange file is removed and the editor's lists freed
// at every ending.
int Edit_Einwirkungen(Einw_Edit_Optionen *options);
// The main window's entry: the options from the module settings (flags | 0xA40 without bit 12,
// the view word of the pair, no selection, the two lists); the result of Edit_Einwirkungen.
int Window_Edit_Einwirkungen(void);

// ---- the checks ---------------------------------------------------------------------------------

// The options of a check edit.
struct Nchw_Edit_Optionen {
  int flags;                   // bit 12 external program; the rest goes to the dialog's record
  Nachweis *nachweis;          // selected check (in and out)
  Extremierung *extremierung;  // selected extremization, load collective, group (in)
  Lastkollektiv *lastkollektiv;
  LastkollektivGruppe *gruppe;
  void (*callback)(void);      // handed to the editor
};

// Module settings of the check editing (start-up values of this program: annex value 0x1009,
// Global_Nachweis_Optionen 0x29, "nachweis.def", option word 0x1FA0).
void Set_Nchw_Edit_Options(int annexValue, int optionen, const char *defFile, int optionWord);
int Get_Nchw_Edit_Flags(void);
// The error hook (none by default): 1 from the actions editing, 2 from the check editing, 3
// from the check passes.
typedef void (*Nchw_Error_Hook)(int code);
void Set_Nchw_Error_Hook(Nchw_Error_Hook hook);

// Edits the checks (options or NULL): in the dialog "Verwaltung der Nachweise" (the first time
// with the extra buttons of Global_Nachweis_Optionen registered), or with option bit 12 in the
// external program CHKEDIT. 1 when the editor ran and the block was read back (a failed read
// keeps the previous checks and calls the error hook with 2); with options the selected check
// becomes the model's check named by the editor. 0 when nothing was edited (cancelled, no
// program, exchange-file failures; error hook 2). 2 after the dialog's OK without a change:
// nothing is read back, the model's checks stay the records they were; with options the
// selected check is the model's check the editor names.
int Edit_Nachweise(Nchw_Edit_Optionen *options);
// The main window's entry: the option word without bit 12, the given check (or NULL) and the
// module callback; the result of Edit_Nachweise.
int Window_Edit_Nachweise(Nachweis *check);
// The model's checks passed through the check editor (regenerated) and read back: 1 on success,
// else 0 and error hook 3.
int Sync_Nachweise(void);
// The check report of the model into the open print list; 1 when the print file shows no
// error. The exchange file is removed in every case.
int Print_Nachweise(FILE *printFile);
// Fills both editor trees from the model (error hook 3 on failure); 1 when both were filled.
int Sync_Einwirkungen_Nachweise_To_Trees(void);
// A check group in the persistent text form replaces (Load) or is merged into (Merge) the
// model's, then Sync_Nachweise; 1 when read.
int Load_NachweisGruppe(FILE *file);
int Merge_Load_NachweisGruppe(FILE *file);
