// Settings of the check editor and its entry points for the main window, the exchange passes
// and the national-annex code: the check flag word, the settings record, the text blocks
// "NACHWEISE-STATE" and "NACHWEISE-ARGS", the extra buttons of the checks dialog, the
// regeneration of all checks, the load-collective limit warning, counters and "_BOP.EIN".
//
// The file names (Set_Nachweis_Def_File ...), the snow flag and the gamma_G variant live in
// nchwzustand.h; the generation limits and defaults in nchwlkom.h.
#pragma once

#include "nachweise/nchwgen.h"
#include "nachweise/nchwtree.h"

#include <cstdio>

// Check flag word: bit 2 writes "_BOP.EIN", bit 5 automatic extremization rules (start 0x1F).
void Set_Nachweis_Flags(int flags);
int Get_Nachweis_Flags(void);
// 1: extremizations count and are written and printed (start 1).
void Set_Nachweis_Extremierung_Mode(int on);
int Get_Nachweis_Extremierung_Mode(void);
// "rest:" value; with it the automatic rules of bit 5 apply (start 0). Bits of the automatic
// extremization rules: 1 persistent and transient, 2 accidental, 4 North German Plain, 8 seismic.
void Set_Nachweis_Rest(int rest);
int Get_Nachweis_Rest(void);

// The general check settings of the timber checks, the DIN 18800 principle and the deflection
// limits (the snow switch and the gamma_G choice are in nchwzustand.h, the concrete and steel
// factors in Nachweis_Para_Doubles, the automatic rules in the rest setting).
struct NchwGlobalSettings {
    int prinzip;           // DIN 18800 checks: 4 "gemäß DIN 18800", 1 "gemäß DIN 1055-100"
    int nutzungsklasse;    // 0..2 for the service classes 1..3
    int materialStandard;  // "standard" of the timber material factors
    int kmodStandard;      // "standard" of the modification factors
    int holzSchalter;      // a further timber switch the settings sheet does not show
    double gammaM[3];      // persistent and transient, earthquake, accidental
    double kdef;
    double kmod[5];        // load-duration classes ständig, lang, mittel, kurz, sehr kurz
    int richtwerte;        // "nach Norm empfohlene Richtwerte verwenden"
    double grenzen[6];     // l / v: w_Q,inst span, cantilever; w_fin - w_G,inst; w_fin - w_0
};
NchwGlobalSettings &Nachweis_Global_Settings(void);
// The start values (4; 0, 1, 1, 1; 1.3, 1.3, 1.0; 0.6; 0.6 .. 1.1; 1; 300, 150, 200, 100, 200,
// 100).
NchwGlobalSettings Default_Nachweis_Global_Settings(void);
// kmod of the load-duration class 0..4 from the settings; 0 outside.
double Get_Kled_Kmod(int kled);
// The load-collective limit (-1 none) and the program name of its warning (43 characters).
void Set_Lkom_Limit(int limit, const char *program);

struct Nachweis_Settings {
    int flags;
    int limits[4];        // store, maximum, second, direct (as Get_Lkom_Generation_Limits)
    int kommentar;
    int defaults[5];      // the five generation defaults
    int standardRegel;
    char defFile[260];
    char valFile[260];
    int extremierung;
    char dialogKey[50];
    int lkomLimit;
    char program[50];
};
int Get_Nachweis_Settings(Nachweis_Settings *s);
void Set_Nachweis_Settings(const Nachweis_Settings *s);
// The comment switch alone: 1 or more makes the checks dialog's button "benutzerdefinierte
// Anmerkungen" usable while a check is shown.
void Set_Nachweis_Comment_Switch(int on);
int Write_Nachweise_State(FILE *file, const Nachweis_Settings *s);
int Read_Nachweise_State(FILE *file, Nachweis_Settings *s);

struct Nachweise_Args {
    int optionFlags;
    int selected[4];  // check, extremization, load collective, load-collective group (-1 none)
    int reserved[4];
    void (*callback)(void);
};
// 0, eight times -1, no callback.
Nachweise_Args Default_Nachweise_Args(void);
int Write_Nachweise_Args(FILE *file, const Nachweise_Args *args);
Nachweise_Args *Read_Nachweise_Args(FILE *file);
void Free_Nachweise_Args(Nachweise_Args *args);

// Extra buttons of the checks dialog (at most four, in registration order).
enum { NCHW_MAX_BUTTONS = 4, NCHW_BUTTON_PICTURE_LEN = 50, NCHW_BUTTON_TEXT_LEN = 87 };
struct NchwDialogButton {
    char picture[NCHW_BUTTON_PICTURE_LEN + 1];
    char text[NCHW_BUTTON_TEXT_LEN + 1];
    void (*action)(void);
};
// The picture name of the button of the national annex's parameters: the dialog shows on it the
// flag of the annex in force, not a fixed picture.
inline constexpr char NCHW_ANNEX_BUTTON_PICTURE[] = "NAD/Nad-EC2-Button.bmp";
void Add_Nachweise_Dialog_Button(const char *picture, const char *text, void (*action)(void));
int Count_Nachweise_Dialog_Buttons(void);
const NchwDialogButton *Get_Nachweise_Dialog_Button(int i);
void Clear_Nachweise_Dialog_Buttons(void);

// Regenerate_Nachweise (nchwgen.h) rebuilds the standard extremizations and every generation
// rule of every check.
// Shows the page of the shown extremization rule again while the check management dialog is
// open (nothing when none is shown; Show_Extremierung_Seite, nchwseiten.h).
void Refresh_Nchw_Extremierung_Page(void);
// 1 when the check's extremization rules are the automatic ones: bit 5 of the check flag word,
// the rest setting on, and a type of only Tragfähigkeit and Eurocode, computed linearly, other
// than 224, 43, 81 and 82.
int Nchw_Auto_Extremierungen(const NchwTreeNachweis *check);
// Removes the tree window's elements (nothing without a tree window).
void Clear_Nchw_TreeView(void);
// 0 when both row lists agree exactly (count, numbers and the four factors), else 1.
int Compare_Faktorzeilen(const NchwFaktorzeile *a, int countA, const NchwFaktorzeile *b,
                         int countB);

// The limit warning: totals 1 + load collectives + generated counts over the checks; shows the
// four-line "Warnung" when the total exceeds the limit. Returns the total (0 without a limit).
int Warn_Lkom_Limit(void);
int Count_Nachweise_Of_Typ(int nachweistyp);
// The active checks of a type in the component's check group (Global_NachweisGruppe), whether or
// not the check editor was opened; the annex prints count their Eurocodes' checks through it.
int Count_Active_Group_Nachweise_Of_Typ(int nachweistyp);
int Count_Nchw_Nachweise(void);
int Count_Active_Nchw_Nachweise(void);

// The Para doubles: gamma_C, gamma_S persistent; accidental; type 33; earthquake.
double *Nachweis_Para_Doubles(void);
// Writes "<first four characters of base>_BOP.EIN" into folder when bit 2 of the flag word is
// set; 1 written, 0 not wanted or failed (a failed write keeps the previous file).
int Write_Nachweis_BOP(const char *folder, const char *base);
