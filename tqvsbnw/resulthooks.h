// The glue through which a design-check run keeps its results in memory: per detail kind the
// library's table of result hooks with five hooks that copy each finished result into a result
// buffer owned by the kind before the library's own handler runs, the per-kind summary pair and
// the material-class hook; after the run the resolution of every stored row's source record;
// and the small tests the kinds' point routines share.
#pragma once

#include "tqvsbnw/kindframe.h"

struct APP_Result_Buffer;
struct Nachweis;
struct NachweisData;

// The saved copies of the library's default table, one per kind 1, 2, 3, 4, 6, 7; made once.
void copyDefaultResultHooks();
// Kinds 1, 2, 3, 4, 6, 7: the kind's saved defaults with words 2, 4, 8, 9 and 12 replaced by the
// kind's storing hooks; any other kind: the library's defaults.
void fillResultHooks(Nachweis_Hook_Table *out, int kind);

// {beginKindSummary, the kind's storeKindSummary} for kinds 1, 2, 3, 4, 6, 7; {begin, none}
// otherwise.
KindSummaryHooks summaryHooks(int kind);
int beginKindSummary(NachweisGruppe_Result *result);
// Writes the summary (Write_BEMS_Summary) and stores it as a type-5 buffer of the kind.
int storeKindSummary(int kind, NachweisGruppe_Result *result);

// Kind 1: 1; kind 2: the class of the beam at point id (1 timber, 2 steel or aluminium, 0 no
// beam); others 0.
int materialClassHook(int kind, int id);
// Whether the check type applies to point id of the kind: kind 7 only 221; otherwise 211 for
// material class 2, 221, 222 and 224 for class 1. 0 without a type record.
int checkAppliesToPoint(int id, int kind, const NachweisData *type);
// 0x1000 / 0x2000 / 0x4000 when the combination kind (first integer parameter) of the
// extremization or load collective is 1 / 2 / 3 and the check's instantaneous / final / net final
// deflection switch is set; else 0. The own extremization of a load-collective group takes the
// combination kind that all the group's collectives share (0 when they differ).
int deflectionKindFlag(const Nachweis *check, const void *source);

// Walk callbacks over the result buffers: the source records of the rows of families 3, 7, 11,
// 15, 21 from the global check group; the rows with a short label into the result-item table.
// Both always answer 1.
int resolveResultSources(APP_Result_Buffer *buffer, void *user);
int indexResultItems(APP_Result_Buffer *buffer, void *user);

// Test support: the saved defaults are made again at their next use; the saved table of a run
// kind (null for other kinds), which the replaced hooks chain to.
void resetResultHooks();
Nachweis_Hook_Table *savedResultHooks(int kind);
