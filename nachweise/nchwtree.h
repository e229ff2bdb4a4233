// The check editor's catalogue of check types and its tree of checks.
//
// NchwTypDef describes one check type of nachweis.def (Load_Nachweis_Def reads the catalogue
// once into a doubly linked list in file order). The checks the user defines are NchwTreeNachweis
// nodes in a doubly linked list; each refers to its type and owns its extremization rules
// (NchwTreeExtremierung), load collectives (NchwTreeLastkollektiv) and generation rules
// (NchwTreeLkomRegel), each kind again a doubly linked list of the check. Row arrays and item
// arrays are owned by their node. Nodes are allocated with the KVTMalloc family.
#pragma once

#include <cstdio>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

enum {
    NCHW_MAX_OPTIONEN = 20,
    NCHW_NAME_LEN = 50,      // characters of a type name (padded with blanks)
    NCHW_TEXT_LEN = 70,      // second text
    NCHW_HELP_LEN = 29,      // help topic
    NCHW_OPTION_TEXT_LEN = 63,
    NCHW_AUSWAHL_TITEL_LEN = 39,
    NCHW_KNOTEN_NAME_LEN = 30,  // names of extremization rules, load collectives, rules
};

// Option kinds of a check type.
enum { NCHW_OPTION_CHECKBOX = 1, NCHW_OPTION_RADIO = 2, NCHW_OPTION_TEXT = 3 };

struct NchwOption {
    int id;
    int kind;          // NCHW_OPTION_*
    int group;         // radio group
    int value;         // radio value, or the text style of a text line
    int defaultValue;
    int dependency;    // id of the option that must be on; 0 none
    int dependency2;   // read and kept
    int xIndent;       // pixels
    int yStep;         // pixels added before the option's line
    char text[NCHW_OPTION_TEXT_LEN + 1];
};

struct NchwTypDef {
    char name[NCHW_NAME_LEN + 1];
    char text[NCHW_TEXT_LEN + 1];
    char help[NCHW_HELP_LEN + 1];
    int nachweistyp;      // NACHWEISTYP number
    int material;
    int extrMask;         // bit m: extremizations possible in calculation mode m
    int lkomMask;         // bit m: load collectives possible in calculation mode m
    int optionCount;
    int grenzMask;        // limit states: 1 Tragfähigkeit, 2 Gebrauchstauglichkeit, 3 both
    int grenzDefault;
    int kombiMask;        // 1 selten, 2 häufig, 4 quasiständig, 7 free, 8 nicht-häufig
    int kombiDefault;
    int regelMask;        // 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8 charakteristisch,
                          // 16 DIN 1072, 32 Brückenbau
    int regelDefault;
    int rechenmodus;      // 1 linear, 2 nonlinear
    int color[3];
    int auswahlCount;     // object-selection entries 0..3
    int auswahlKind[3];
    int auswahlWert[3];
    char auswahlTitel[3][NCHW_AUSWAHL_TITEL_LEN + 1];
    int sheetHeight, sheetWidth;  // size of the option dialog
    double charScale;     // gamma factor under the rule "charakteristisch"
    NchwOption options[NCHW_MAX_OPTIONEN];
    NchwTypDef *prev, *next;
};

// A factor row: number of an Einwirkung or Lastfall and its four factors.
struct NchwFaktorzeile {
    int nummer;
    double psiLead;   // psi of the leading action
    double psiAcc;    // psi of an accompanying action
    double gammaSup;  // unfavourable action
    double gammaInf;  // favourable action
};

struct NchwTreeNachweis;

struct NchwTreeExtremierung {
    char name[NCHW_KNOTEN_NAME_LEN + 1];
    int nummer;
    int zeilenCount;
    int typ;          // 1 "Standard", 2 "benutzerdefiniert"
    int autoKind;     // 0, 1, 2, 4, 8
    int regel, regelStd;    // rule bit, current / standard
    int basis, basisStd;    // 0 Einwirkungen, 1 Lastfälle
    int grenz, grenzStd;    // limit-state bit
    int kombi, kombiStd;    // type bit
    int paar, paarStd;      // pair index
    NchwTreeNachweis *owner;
    NchwFaktorzeile *zeilen;
    void *treeElement;
    NchwTreeExtremierung *prev, *next;
};

struct NchwTreeLastkollektivZeile {
    int nummer;        // Lastfall number, or the negative imperfection number
    int unguenstig;
    double faktor1;    // psi
    double faktor2;    // gamma
    double produkt;
};

struct NchwTreeLastkollektiv {
    char name[NCHW_KNOTEN_NAME_LEN + 1];
    int nummer;
    int zeilenCount;
    int regel, regelStd;
    int leading;
    int spare1;
    int grenz, grenzStd;
    int kombi, kombiStd;
    int kombiTyp;      // the raw "Kombi-typ"
    int spare2;
    NchwTreeNachweis *owner;
    NchwTreeLastkollektivZeile *zeilen;
    void *treeElement;
    NchwTreeLastkollektiv *prev, *next;
};

struct NchwLkomRegelItem {
    int kind;     // 1 Einwirkung, 2 Lastfall, 3 Imperfektion
    int nummer;
    int value;    // may-lead flag, or the mode 1..3
    int gruppe;   // 0 none, 1..9
};

struct NchwLkomRegelFaktor {
    int nummer;
    int valid;
    double psiLead, psiAcc, gammaUnf, gammaFav;
};

struct NchwTreeLkomRegel {
    char name[NCHW_KNOTEN_NAME_LEN + 1];
    int nummer;
    int generiert;
    int itemCount;
    int lastfallFaktorCount, einwirkungFaktorCount, imperfektionFaktorCount;
    int faktorQuelle;   // 1 standard factors
    int situation;      // standard: design situation; user-defined: factor basis
    int regel, grenz, kombi;
    int auchOhne, unterschiedliche, plusMinus, leadingUnguenstig, hauptkombinationen;
    NchwLkomRegelItem *items;
    NchwLkomRegelFaktor *lastfallFaktoren, *einwirkungFaktoren, *imperfektionFaktoren;
    NchwTreeNachweis *owner;
    void *treeElement;
    NchwTreeLkomRegel *prev, *next;
};

struct NchwTreeNachweis {
    char name[NCHW_NAME_LEN + 1];
    char *notes;                 // owned
    int nummer;
    int flags;                   // bit 0: active
    int auswahl[3];              // individual choices
    int *objekte[3];             // object-selection lists (count first), owned
    int werte[NCHW_MAX_OPTIONEN];
    int extrCount, lkomCount, regelCount;
    int treeStyle;
    NchwTypDef *typ;
    NchwTreeExtremierung *firstExtr, *lastExtr;
    NchwTreeLastkollektiv *firstLkom, *lastLkom;
    NchwTreeLkomRegel *firstRegel, *lastRegel;
    void *treeElement;
    NchwTreeNachweis *prev, *next;
};

// Whether the NACHWEISTYP number is one of the list.
inline bool Nchw_Typ_In(int nachweistyp, std::initializer_list<int> list)
{
    for (int v : list)
        if (v == nachweistyp)
            return true;
    return false;
}
// The types whose standard factors always take the accidental situation (71, 72, 81, 82, 124).
inline bool Nchw_Typ_Aussergewoehnlich(int nachweistyp)
{
    return Nchw_Typ_In(nachweistyp, {71, 72, 81, 82, 124});
}

// Reorders a doubly linked list of nodes (prev, next, nummer) ascending by number; nodes of
// equal number keep their order.
template <typename T> void Nchw_Sort_By_Nummer(T *&first, T *&last)
{
    std::vector<T *> nodes;
    for (T *n = first; n; n = n->next)
        nodes.push_back(n);
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const T *a, const T *b) { return a->nummer < b->nummer; });
    T *prev = nullptr;
    for (T *n : nodes) {
        n->prev = prev;
        if (prev)
            prev->next = n;
        prev = n;
    }
    if (prev)
        prev->next = nullptr;
    first = nodes.empty() ? nullptr : nodes.front();
    last = prev;
}

// ---- catalogue -----------------------------------------------------------------------------

// Loads the catalogue from the definition file in the private data folder (once; 1 also when
// it was loaded before). 0 with the message "Dateieröffungsfehler:" and the path when the file
// does not open. After the types it reads the "#COLORS"/"#STRUCTURE" sections and NACHWEIS.VAL.
int Load_Nachweis_Def(void);
// The first check type, NULL before loading or for an empty catalogue.
NchwTypDef *First_Nchw_Typ(void);
// The check type with the NACHWEISTYP number, or NULL.
NchwTypDef *Find_Nchw_Typ(int nachweistyp);
// What readCheckDefinitions answered on the last load.
int Nchw_Definitions_Read(void);
// Frees the check tree (Free_Extr) and the catalogue; the next use loads the file again.
void Free_Nchw_Tree(void);

// The sections "#COLORS" and "#STRUCTURE" of nachweis.def (nchwstruktur.h): 1 when both were
// read, 0 for a missing section, a format error (its message on standard output; the tree read
// so far stays) or no memory. A new reading replaces the previous table and tree.
int readCheckDefinitions(FILE *file);

// Material text of a check type ("Holz", "alle Materialien", ...).
const char *Nchw_Material_Text(int material);
// RECHENMODUS text.
const char *Nchw_Rechenmodus_Text(int rechenmodus);
// Text of a combination-rule mask ("DIN1055-100", "Eurocode", ..., else "einstellbar").
const char *Nchw_Regel_Text(int mask);
// Text of the type's combination-type mask ("selten", ...); an unknown mask becomes 7 "frei
// wählbar".
const char *Nchw_Kombination_Text(NchwTypDef *t);
// what ("Extremierungen", "Lastkollektive") with " erlaubt", " erforderlich" or " nicht möglich"
// by the bit of the current calculation mode in the type's own and the other mask.
std::string Nchw_Kombityp_Text(const char *what, int own, int other);

// ---- tree ----------------------------------------------------------------------------------

// The first check of the tree (NULL when empty).
NchwTreeNachweis *First_Nchw_Nachweis(void);
// The check whose description the options area shows (NULL: none); set by the check pages.
NchwTreeNachweis *Get_Nchw_Current_Nachweis(void);
void Set_Nchw_Current_Nachweis(NchwTreeNachweis *check);

// Allocators; on failure a message box "Speicherallokierungsfehler" names the object and the
// result is NULL.
NchwTreeNachweis *New_Nchw_Nachweis(void);
NchwTreeLastkollektiv *New_Nchw_Lastkollektiv(NchwTreeNachweis *owner);
NchwTreeLkomRegel *New_Nchw_LkomRegel(NchwTreeNachweis *check);
NchwTreeExtremierung *Append_Nchw_Extremierung(NchwTreeNachweis *check);
NchwTreeExtremierung *Prepend_Nchw_Extremierung(NchwTreeNachweis *check);

// Take the node out of its check's list (the count lowered) and free it with its rows or items.
void Free_Nchw_Lastkollektiv(NchwTreeLastkollektiv *lkom);
void Free_Nchw_LkomRegel(NchwTreeLkomRegel *rule);
// Takes the check out of the check list and frees it with everything it owns.
void Remove_Nchw_Nachweis(NchwTreeNachweis *check);

// Takes the extremization rule out of the check's list (the count lowered) and frees it with its
// rows; a rule without owner gives the line "Free_Extr: keine Nachweiszuordnung".
void Remove_Nchw_Extremierung(NchwTreeNachweis *check, NchwTreeExtremierung *e);

// Sorts the check list ascending by number.
void Sort_Nachweise_By_Nummer(void);
// Releases the whole check list with everything the checks own.
void Free_Extr(void);

// Builds (recreate 1: anew) the tree view; only while the check management dialog is open.
void Build_Nchw_Tree(int recreate);

// ---- display and options -------------------------------------------------------------------

// The options view area of the check management dialog (-1: none); set by that dialog.
void Set_Nchw_Optionen_Area(int area);
// Draws the description of the current check into the options view area.
void Show_Nachweis_Optionen(void);
// The dialog "Nachweisoptionen" over the option values of a check of the type; 1 after OK.
int Edit_Nachweis_Optionen(NchwTypDef *typ, int *werte);
// Draws the description of the type at the position among the types into the rectangle.
void Show_Nchw_Typ(int x0, int y0, int x1, int y1, int index);
