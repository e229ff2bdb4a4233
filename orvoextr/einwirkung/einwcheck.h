// Tools of the actions dialog that look at the whole load structure of the actions editor
// (einwtree.h): the consistency check "Überprüfung des aktuellen Zustandes", the overview of all
// load cases, the renumbering sheet, the sheet that chooses the standard by which the action
// attributes are shown, and the load-case limit warning; further the "EINWIRK-ARGS" block that
// carries the dialog's options to an external actions editor.
//
// The five checks are plain functions that append styled lines; the sheet draws them.
//
// Block "EINWIRK-ARGS": "\nEINWIRK-ARGS 7\n" (left out while the editor's embedded-block switch
// is on), "%d %d %d\n" the counts of the lists of standards, load-case types and folder types,
// "%d\n" flags, "%d %d %d\n" selected action, load case and imperfection identifiers, "%d %d %d\n"
// the protected ones, then one "%d\n" per list value.
#pragma once

#include "platform/orvowin/propsheet.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// ---- consistency check -------------------------------------------------------------------------
enum { EINW_LINE_BOLD = 0, EINW_LINE_NORMAL = 1, EINW_LINE_STATUS = 2, EINW_LINE_HINT = 3,
       EINW_LINE_BOLD_STATUS = 4 };
struct EinwCheckLine {
  int style;
  std::string text;
  int gap;  // pixels after the line: 15 a line, 20 a status line, the hints 30 for both
};
using EinwCheckLines = std::vector<EinwCheckLine>;

// Each check appends its status line, its findings and, after findings, its hints; the number
// of findings (the numbering check: of lists that deviate).
int Check_Einw_Numbering(EinwCheckLines &out);
int Check_Einw_Empty_Einwirkungen(EinwCheckLines &out);
int Check_Einw_Orphan_Lastfaelle(EinwCheckLines &out);
int Check_Einw_Alt_Groups(EinwCheckLines &out);
int Check_Einw_Imperfektionen(EinwCheckLines &out);
// The five checks in order and, when none found anything, the closing line "keine auf Fehler
// hinweisende Datenzustände entdeckt."; the sum of their findings. Refreshes the load-picture
// counts first.
int Check_Einw_Lines(EinwCheckLines &out);
// The checks and the limit warning into a view area from *y on (*y follows); the sum.
int Check_Einw_All(int area, int *y);
// The sheet (dialog button 9): 550 x 350, legend and "checkpic.bmp" on top, the findings below;
// waits until it is closed.
void Check_Einw_Zustand(void);

// ---- load-case limit ---------------------------------------------------------------------------
// With more load cases than the limit allows, the message titled "Warnung"; 1 when shown.
int Warn_Lastfall_Limit(void);

// ---- overview ----------------------------------------------------------------------------------
// Height of the sheet for n load cases: 17 n + 105, at most the screen less 15.
int Einw_Overview_Height(int n);
// The heading of the assignment column with the standard ("Einwirkungszuordnung (DIN 1055-100)").
std::string Einw_Overview_Heading(void);
// The sheet "Übersicht über alle definierten Lastfälle" (dialog button 8); its view area is
// filled by Fill_Lastfall_Overview.
void Show_Lastfall_Overview(void);
void Fill_Lastfall_Overview(int area);

// ---- renumbering -------------------------------------------------------------------------------
// The three boxes (actions, load cases, imperfections): on and active where objects exist, off
// and greyed otherwise.
void Einw_Renumber_Boxes(int on[3], int activity[3]);
// Renumbers the chosen kinds (see the sheet) and sorts the load-case list.
void Renumber_Einw(int einwirkungen, int lastfaelle, int imperfektionen);
// The sheet "Objekte neu durchnumerieren" (dialog button 6); 1 on OK.
int Renumber_Einw_Objects(void);

// ---- standard of the display -------------------------------------------------------------------
// Sets the standard at the position of the offered list (0 for an invalid position), rebuilds
// the labels and shows a shown action page again.
void Apply_Einw_View_Norm(int position);
// The sheet "Darstellungsoptionen" (dialog button 17); 1 on OK.
int Set_Einw_View_Norm(void);

// ---- options of the actions dialog and their block ---------------------------------------------
struct Einw_Dialog_Options {
  int flags;
  int einwirkungId, lastfallId, imperfektionId;              // selected (-1 none)
  int protEinwirkungId, protLastfallId, protImperfektionId;  // protected with flag bit 9
  int normCount;
  int *normen;         // with flag bit 5: the view standards the user may choose
  int lfTypCount;
  int *lfTypen;        // with flag bit 6: the load-case types offered
  int ordnerTypCount;
  int *ordnerTypen;    // with flag bit 11: the folder types offered
};
// 1 when the stream shows no error afterwards, 0 without file. Without record the module's
// default record (flags 0, identifiers -1, the lists {0..5}, {1, 2}, {0, 1, 2}).
int Write_Einwirkungen_Args(FILE *file, const Einw_Dialog_Options *options);
// A new record (one block, the lists behind it; free with Free_Einwirkungen_Args), or NULL when a
// value is missing or a count is negative or beyond reason.
Einw_Dialog_Options *Read_Einwirkungen_Args(FILE *file);
void Free_Einwirkungen_Args(Einw_Dialog_Options *options);

// ---- sheets of the editor ----------------------------------------------------------------------
// Defines a sheet of the size centred on the remembered point (*cx < 0: the screen centre),
// fitted to the screen (each side at most the screen less 15), in the caller's guard, which
// removes it should the caller leave before Close_Einw_Sheet; the top-left corner in *x, *y.
void Define_Einw_Sheet(int *cx, int *cy, int w, int h, const char *title, int *x, int *y,
                       std::optional<ScopedPropSheet> &sheet);
// Moves the remembered point by the user's displacement of the current sheet and removes it.
void Close_Einw_Sheet(int *cx, int *cy);
// Cancel (code 2), help with the topic and OK (code 1) in a row from (x, y); the window's close
// box and Esc cancel. The OK button's handle.
int Add_Einw_Sheet_Buttons(int x, int y, const char *topic);
