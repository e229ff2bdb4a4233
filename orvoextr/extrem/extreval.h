// Evaluation of a check's rules into envelopes: extremizations (leading-action variants, load-case
// folders and alternative kinds), load collectives (plain sums) and load-collective groups
// (generated collectives as alternatives), over load-case results that the caller supplies
// through source callbacks. The node limit of one evaluation batch is computed here too.
//
// The caller owns the envelope records and their buffers; a data buffer is allocated (KVTMalloc)
// only when the envelope's is null, and then belongs to the caller as well.
#pragma once

#include "orvoextr/extrem/extrkern.h"

struct Lastfall;
struct Einwirkung;
struct Lastkollektiv;
struct LastkollektivGruppe;
struct Extremierung;
struct ExtremierungsZeile;
struct LastfallGruppe;
struct Nachweis;
struct NachweisGruppe;

// Nonzero when the object has results; out then views them.
typedef int (*Eval_Lastfall_Source)(Lastfall *lc, void *user, Result_Values *out);
typedef int (*Eval_Einwirkung_Source)(Einwirkung *action, void *user, Result_MinMax *out);
typedef int (*Eval_Lastkollektiv_Source)(Lastkollektiv *k, void *user, Result_Values *out);

struct Eval_MinMax_Context {
    int hasData;
    Eval_Lastfall_Source lastfallSource;
    Eval_Einwirkung_Source actionSource;  // the engine's extremization fetch; empty in this program
    void *user;
    Result_MinMax result;
    ExtrInfo *sources;
    void *workingSpace;  // unused
};

struct Eval_Single_Context {
    int hasData;
    Eval_Lastfall_Source lastfallSource;
    Eval_Lastkollektiv_Source lastkollektivSource;
    void *user;
    Result_Values result;
    ExtrInfo *sources;
};

enum { EVAL_GRUPPE_KEEP_MEMBERS = 1 };

struct Eval_Gruppe_Context {
    int hasData;
    int options;
    Eval_Lastfall_Source lastfallSource;
    void *unused;
    Eval_Lastkollektiv_Source lastkollektivSource;
    void *user;
    double *store;
    int rows, components;
    int storeStride;
    Result_MinMax result;
    ExtrInfo *sources;
};

// Source record codes of whole collectives (context records with the collective's rows).
enum { EVAL_SRC_LK_GRUPPE = 0x68000000, EVAL_SRC_LK_NACHWEIS = 0x60000000 };

// Selection bits of Eval_Nachweis.
enum { EVAL_EXTREMIERUNGEN = 1, EVAL_LASTKOLLEKTIVE = 2, EVAL_GRUPPEN = 4 };

int Eval_Extremierung(Extremierung *e, Eval_MinMax_Context *E);
int Eval_Extremierung_Varianten(Extremierung *e, Eval_MinMax_Context *E);
int Eval_Extremierung_LastfallGruppe(Extremierung *e, Eval_MinMax_Context *E, Einwirkung *leading,
                                     LastfallGruppe *folder);
int Eval_Extremierung_Lastfaelle(Extremierung *e, Eval_MinMax_Context *E, Einwirkung *leading,
                                 LastfallGruppe *folder);
int Eval_Extremierung_Zeile(ExtremierungsZeile *row, Eval_MinMax_Context *E, Einwirkung *leading,
                            int pass, LastfallGruppe *folder);
int Eval_Lastkollektiv(Lastkollektiv *k, Eval_Single_Context *S);
int Eval_LastkollektivGruppe(LastkollektivGruppe *g, Eval_Gruppe_Context *K);
int Eval_Nachweis(Nachweis *n, Eval_MinMax_Context *E, int selection);

unsigned int Calc_LastkollektivGruppe_MaxNodes(LastkollektivGruppe *g, int a, int b);
unsigned int Calc_Nachweis_MaxNodes(Nachweis *n, int a, int b);
unsigned int Calc_NachweisGruppe_MaxNodes(NachweisGruppe *g, int a, int b);
