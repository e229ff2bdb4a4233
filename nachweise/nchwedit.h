// The editing entry of the load structure: the main window's command "Einwirkungsverwaltung"
// passes the model (Global_EinwirkungsGruppe) through the exchange file ZMRA.TMP of the component
// folder into the actions editor, runs the dialog "Verwaltung der Einwirkungen" and, when the user
// ends it with "Bearbeitung beenden", merges the edited block back into the model. Model and
// editor never share records (orvoextr/einwblock.h).
//
// The module settings come from the main window at start-up: the actions option word, the view
// word pair, the load-case kinds and the folder types the dialog offers. Bit 12 of the option word
// asks for the external actions editor program, which this program does not ship: the window
// entry clears it, so that the edit always runs in the dialog.
#pragma once

struct Einwirkung;
struct Lastfall;
struct Einw_Dialog_Options;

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

// Edits the load structure in the dialog (options or NULL). 1 when the dialog ended with
// "Bearbeitung beenden" and its block was read back (also when that read failed: the caller
// refreshes its views), 0 when nothing was edited: cancelled, an exchange file that cannot be
// named, created or written, or options asking for the external program. The exchange file is
// removed and the editor's lists freed at every ending.
int Edit_Einwirkungen(Einw_Edit_Optionen *options);
// The main window's entry: the options from the module settings (flags | 0xA40 without bit 12,
// the view word of the pair, no selection, the two lists); the result of Edit_Einwirkungen.
int Window_Edit_Einwirkungen(void);
