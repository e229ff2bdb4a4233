// Three records that hang on the check model through its type operations:
// - LkomListe: the generated load collectives of a load-collective group, the generation data of
//   an explicit list (generation type 0) and the result store of a generation rule;
// - NachweisGruppeData: the settings of a check group (snow, "Para", "Holz", modification
//   factors, "more");
// - the parameter tables of a NachweisData: a row table (object number, index of its first pair,
//   ten editor values) and a pair table (load-case number, value).
//
// Text form of an LkomListe (each line ends with " /", which the reader skips with the rest of
// the line): "%d /" count; per collective "%d %d %d '<name>' /" (number, code, row count; code
// 0x100 accidental, 0x200 earthquake, +1 rows name actions); per row "%d %.6f %.6f /" (target
// number, f2, f1). Read_LkomListe reports its failures through PrintMessage.
#pragma once

#include "orvoextr/einwirkung/lastmodell.h"

struct LkomListe {
    int typeIndex;  // 0, the type index of the explicit-list operations
    PTRARR *kollektive;
};

struct NachweisGruppeData {
    int snow;              // 1 = site above NN + 1000 m
    int paraInt[2];        // combination principle, choice of the permanent-action factors
    double paraDouble[8];  // gamma_c / gamma_s of the situations (fundamental, accidental,
                           // earthquake, fatigue)
    int holzInt[4];        // service class - 1, recommended material and modification factors, ...
    double holzDouble[4];  // gamma_M fundamental, earthquake, accidental; kdef
    double kmod[5];        // ständig, lang, mittel, kurz, sehr kurz
    int moreInt;           // use the recommended deflection limits
    double moreDouble[6];  // divisors of the deflection limits l / v
};

enum { PARAMETER_ROW_WIDTH = 12, PARAMETER_PAIR_WIDTH = 2 };

struct Nchw_Parameter_Tables {
    int usedRows;
    int allocRows;
    int (*rows)[PARAMETER_ROW_WIDTH];
    int usedPairs;
    int allocPairs;
    int (*pairs)[PARAMETER_PAIR_WIDTH];
};

// ---- Explicit list ----------------------------------------------------------------------------

void *Create_LkomListe(void *group);
void Free_LkomListe_Ops(void *data, const Type_Ops *ops);
void *Read_LkomListe_Ops(FILE *file, LastkollektivGruppe *group, EinwirkungsGruppe *actions);
int Write_LkomListe_Ops(FILE *file, LastkollektivGruppe *group, void *data, const Type_Ops *ops);
int Count_LkomListe_Ops(LastkollektivGruppe *group, const Type_Ops *ops);
Lastkollektiv *Get_LkomListe_Ops(LastkollektivGruppe *group, int index, const Type_Ops *ops);
// The base table (flags slot answers 0) and the unused copy whose flags slot answers 1.
const Type_Ops *Get_LkomListe_Base_Ops(void);
const Type_Ops *Get_LkomListe_Ops_Table(void);

LkomListe *Create_LkomListe_Sized(int size);
void Free_LkomListe(LkomListe *list);
int Count_LkomListe(const LkomListe *list);
Lastkollektiv *Get_LkomListe_Lastkollektiv(const LkomListe *list, int index);
int Add_LkomListe_Lastkollektiv(LastkollektivGruppe *group, Lastkollektiv *k);

LkomListe *Read_LkomListe(FILE *file, LastkollektivGruppe *group, EinwirkungsGruppe *actions);
int Write_LkomListe(FILE *file, LastkollektivGruppe *group);

// ---- Settings record --------------------------------------------------------------------------

const NachweisGruppeData *Default_NachweisGruppeData(void);
NachweisGruppeData *Create_NachweisGruppeData(void);
void Free_NachweisGruppeData(NachweisGruppeData *data);
// Slots 2, 3, 4 and 5 of the NachweisGruppe operations.
void *Create_NachweisGruppeData_Ops(void *group);
void Free_NachweisGruppeData_Ops(void *data, const Type_Ops *ops);
void *Read_NachweisGruppeData_Ops(FILE *file, void *group);
int Write_NachweisGruppeData_Ops(FILE *file, void *data, const Type_Ops *ops);
NachweisGruppeData *Read_NachweisGruppeData(FILE *file);
// Version 2; null writes the defaults. Nonzero when the file shows no error afterwards.
int Write_NachweisGruppeData(FILE *file, const NachweisGruppeData *data);

// ---- Parameter tables -------------------------------------------------------------------------

Nchw_Parameter_Tables *Create_Parameter_Tables(void);
void Free_Parameter_Tables(Nchw_Parameter_Tables *t);
int Grow_Parameter_Rows(Nchw_Parameter_Tables *t, int n);
int Grow_Parameter_Pairs(Nchw_Parameter_Tables *t, int n);
int *Get_Parameter_Row_For_Write(Nchw_Parameter_Tables *t, int n);
int *Get_Parameter_Pairs_For_Write(Nchw_Parameter_Tables *t, int n, int m);
const int *Get_Parameter_Row(const Nchw_Parameter_Tables *t, int n);
const int *Get_Parameter_Pairs(const Nchw_Parameter_Tables *t, int n);
