// Process-wide state of the check editor that its catalogue, factor tables and factor selection
// read: the names of the definition and factor files, the general check settings that choose
// factor tables (snow, the partial-factor variant of DIN 1055-100), the current calculation mode,
// the switch that silences the factor warnings, the "Norddeutsche Tiefebene" switch of the
// automatic rules, and whether the check management dialog (and with it the tree view) is open.
#pragma once

#include <string>

enum { NCHW_DATEINAME_MAX = 63 };  // characters of a definition or factor file name

// Name of the check-type definitions (initially "nachweis.def"); NULL restores it. Longer names
// keep their first 63 characters.
void Set_Nachweis_Def_File(const char *name);
const char *Get_Nachweis_Def_File(void);
// Name of the factor file (initially "nachweis.val"); NULL restores it.
void Set_Nachweis_Val_File(const char *name);
const char *Get_Nachweis_Val_File(void);
// CurOb_Privat_Datapath() + "/" + name.
std::string Nchw_Datenpfad(const char *name);

// Snow switch of the general check settings: 1 for "über NN + 1000m" (start 0).
int Get_Nachweis_Snow(void);
void Set_Nachweis_Snow(int snow);
// The gamma_G choice of the general check settings for DIN 1055-100: 1 (1.35 / 1.00),
// 2 (1.10 / 0.90), 3 (1.05 / 0.95); start 1.
int Get_Nachweis_GammaG_Variante(void);
void Set_Nachweis_GammaG_Variante(int variant);

// Current calculation mode: the bit index in the check types' mode masks (0 Scheibe, 1 Platte,
// 2 Faltwerk); start 0.
int Get_Nchw_Rechenmodus(void);
void Set_Nchw_Rechenmodus(int mode);

// While set, the factor selection shows no message box (the generation's standard factors).
int Get_Nchw_Warnungen_Unterdrueckt(void);
void Set_Nchw_Warnungen_Unterdrueckt(int on);
// While set, an automatic "Norddeutsche Tiefebene" rule is computed: the factor selection takes
// the accidental situation for selected actions whatever their kinds.
int Get_Nchw_Tiefebene_Modus(void);
void Set_Nchw_Tiefebene_Modus(int on);

// Whether the check management dialog is open (only then a tree view exists).
int Is_Nchw_Dialog_Open(void);
void Set_Nchw_Dialog_Open(int open);
// The flag word of the open check management dialog's argument record (0 while it is closed);
// its bit 11 (NCHW_DIALOG_KEINE_REGELN) forbids stored generation rules in the generation
// dialog and on the generation-rule page.
enum { NCHW_DIALOG_KEINE_REGELN = 1 << 11 };
int Get_Nchw_Dialog_Flags(void);
void Set_Nchw_Dialog_Flags(int flags);

// Shows a message box with the title (NULL: none) and the lines, unless the warnings are
// suppressed.
void Nchw_Warnung(const char *title, const char *const *lines, int count);
