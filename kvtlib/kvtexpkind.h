// Kinds of load-combination elements of parameter blocks (key[3]): their labels, label flags
// and ranks, and the lookups of the records that belong to a block. Shared by the export file
// reader and the block labels.
#pragma once

#include "kvtlib/kvtexport.h"

typedef struct KVTExportKind {
    const char *parentLabel;
    const char *elementLabel;
    int parentFlags;
    int elementFlags;
    int rank;
} KVTExportKind;

// The kind's entry for 0..10, null otherwise.
const KVTExportKind *Get_KVTExport_Kind(int kind);

// The extremization of a check whose sub-list holds record; null when there is none.
void *Find_KVTExport_Extremization_Of(void *check, const void *record);
// The load-collective group that generated a load collective, or null.
void *Get_KVTExport_Collective_Group(void *collective);
