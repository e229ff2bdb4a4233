// Generation of load collectives from a generation rule ("Generierungsvorschrift") of a check:
// the working factor tables (one record per Lastfall, Einwirkung and Imperfektion), the
// groupings of load cases, the generation settings, the rule record's load and save, and the
// enumeration of every admitted favourable/unfavourable pattern, alternative choice and
// imperfection set, with duplicates removed through a red-black tree.
//
// Working fields in the check editor's tables (nchwtabellen.h) used here:
//   NchwEinwirkung::selected      may-lead flag
//   NchwLastfall::work[0]         state: 0 absent, 1 favourable, 2 unfavourable, < 0 excluded
//   NchwLastfall::work[1]         mode 1 only favourable, 2 only unfavourable, 3 both
//   NchwLastfall::work[2]         grouping 0 none, 1..9
//   NchwImperfektion::work[0..3]  state (1 off, 2 on), mode, grouping, sign (+1 / -1)
//
// Order used by every generation: Apply_Lkom_Regel(rule), Init_Lkom_Faktor_Tabellen(),
// Restore_Lkom_Regel_Faktoren(rule), Do_Generate_Lkoms().
#pragma once

#include "nachweise/nchwtree.h"

#include <cstdio>

enum { NCHW_FAKTOR_NAME_LEN = 31, NCHW_GRUPPIERUNGEN = 9 };

// Working factor record of one entry.
struct NchwFaktorsatz {
    int nummer;
    int valid;
    char name[NCHW_FAKTOR_NAME_LEN + 1];  // the entry's name without surrounding blanks
    double psiLead, psiAcc, gammaUnf, gammaFav;
};

// The generation settings ("Überl.-Regel" ... "Hauptkombinationen generieren") and the index
// of the generating check in the check list.
struct NchwLkomSettings {
    int regel;               // 0 DIN 1055-100, 1 Eurocode, 2 DIN 18800, 3 charakteristisch
    int grenz;               // "Nachweistyp": 0 Tragfähigkeit, 1 Gebrauchstauglichkeit
    int kombi;               // "Kombi-typ" 0..2
    int auchOhne;            // collectives without any imperfection admitted
    int unterschiedliche;    // more than one imperfection in a collective admitted
    int plusMinus;           // imperfections also with sign -1
    int leadingUnguenstig;   // a Lastfall of the leading Einwirkung must act unfavourably
    int hauptkombinationen;  // DIN 18800: main combinations too
    int checkIndex;
};
NchwLkomSettings &Nchw_Lkom_Settings(void);

// ---- factor tables ---------------------------------------------------------------------------

void Init_Lkom_Faktor_Tabellen(void);
int Count_Lkom_Faktoren(int kind);  // kind 1 Einwirkungen, 2 Lastfälle, 3 Imperfektionen
NchwFaktorsatz *Get_Lkom_Faktor(int kind, int i);
// Factor source (1 standard), design situation (0, 1 accidental, 2 seismic) and factor basis
// (1 per Einwirkung, other per Lastfall) as the last restore left them.
int Get_Lkom_Faktor_Quelle(void);
int Get_Lkom_Situation(void);
int Get_Lkom_Faktor_Basis(void);
// The variables behind the three choices of the page "Faktorisierung" (its radio buttons are
// bound to them) and whether the tables hold an accidental (99) or seismic (100) Einwirkung.
int *Lkom_Faktor_Quelle_Variable(void);
int *Lkom_Situation_Variable(void);
int *Lkom_Faktor_Basis_Variable(void);
int Lkom_Hat_Sonderlast(void);
int Lkom_Hat_Erdbeben(void);
// The check of the settings' check index (the first check when the index runs past the end;
// NULL without checks).
NchwTreeNachweis *Get_Lkom_Generating_Check(void);
void Calc_Lkom_Standard_Faktoren(void);
void Restore_Lkom_Regel_Faktoren(NchwTreeLkomRegel *rule);
void Store_Lkom_Regel_Faktoren(NchwTreeLkomRegel *rule);
// The four factors of Lastfall i (all 0 without a valid record).
void Get_Lastfall_Lkom_Faktoren(int i, double *psiLead, double *psiAcc, double *gammaUnf,
                                double *gammaFav);
void Write_Lkom_Regel_Faktoren(FILE *file, NchwTreeLkomRegel *rule);
void Read_Lkom_Regel_Faktoren(FILE *file, NchwTreeLkomRegel *rule);

// ---- groupings and rules ---------------------------------------------------------------------

void Init_Lkom_Gruppierungen(void);
void Free_Lkom_Gruppierungen(void);
// Mode of grouping g (1..9).
int Get_Lkom_Gruppierung_Modus(int g);
// Loads a rule into the tables, groupings and settings; NULL: the table defaults only.
void Apply_Lkom_Regel(NchwTreeLkomRegel *rule);
// Stores the current state into the rule, or into a new rule at the end of the check's rules
// ("Generierungsvorschrift %d"); NULL when memory runs out.
NchwTreeLkomRegel *Save_Lkom_Regel(NchwTreeNachweis *check, NchwTreeLkomRegel *rule);

void Set_Lkom_Generation_Defaults(int auchOhne, int unterschiedliche, int plusMinus,
                                  int leadingUnguenstig, int hauptkombinationen);
void Get_Lkom_Generation_Defaults(int *auchOhne, int *unterschiedliche, int *plusMinus,
                                  int *leadingUnguenstig, int *hauptkombinationen);

// ---- generation ------------------------------------------------------------------------------

// Number of load collectives kept by the last run.
extern int N_GENERATED_LKOMS_EXIST;

// store, maximum, c, d: maximum b, second min(b, c), direct min(b, c, d), store a when a <= 0
// else max(a, direct). Start: 3000, 2000, 100, 3000.
// Where the generation dialog wants the progress bar (x > 0): at (x, y), 477 pixels wide,
// without frame, the progress text 4 pixels above it. x <= 0: the framed bar in the middle of
// the screen. Both only while the check management dialog is open.
void Set_Lkom_Progress_Anchor(int x, int y);
void Get_Lkom_Progress_Anchor(int *x, int *y);
// The progress text of the enumeration by leading action: "%d Millionen Fälle untersucht / %d
// Kollektive gefunden / abbrechen mit [Esc]" in black over the previous text, which is first
// overwritten in the sheet colour; millions < 0 only removes the previous text.
void Show_Lkom_Progress_Text(int millions, int kept);

void Set_Lkom_Generation_Limits(int store, int maximum, int c, int d);
void Get_Lkom_Generation_Limits(int *store, int *maximum, int *second, int *direct);

// The pseudo check "<automatisch generiert>" holding the kept load collectives.
NchwTreeNachweis *Get_Lkom_Generation_Container(void);
void Init_Lkom_Generation(void);
void Do_Generate_Lkoms(void);
// A run that keeps the may-lead flags of every Einwirkung.
void Generate_Lkoms_Keep_Leading(void);

// Internal steps, public for the tests.
int Advance_Lkom_Combination(int first);
int Check_Lkom_Gruppierungen(void);
NchwTreeLastkollektiv *Build_Generated_Lkom(int number, int leading);
int Insert_Generated_Lkom(void);
int Compare_Generated_Lkoms(const NchwTreeLastkollektiv *a, const NchwTreeLastkollektiv *b);

// Test switches: 1 makes the tree record unallocatable (linear duplicate scan); n >= 0 lets
// the tree's node allocation fail after n nodes (-1 never).
void Set_Lkom_RBTree_Test_Failures(int noTree, int nodesBeforeFailure);
