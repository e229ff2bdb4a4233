// The exchange blocks between the load and check model and the editors, and the editor-side
// steps that fill the editor trees from them: the load structure as "EINWIRK-2003", the checks as
// "NACHWEISE-2003", and the tables the check editor builds from the actions tree.
//
// The load structure's block lives in einwblock.h; the checks' block belongs to the check module
// (nachweise/nchwblock.h), which implements the functions declared here for the model's passes.
// Build_Nchw_Tabellen fills the check editor's tables from the actions editor's lists.
#pragma once

#include "orvoextr/einwirkung/einwblock.h"

#include <cstdio>

struct NachweisGruppe;
struct EinwirkungsGruppe;

// Builds the check editor's tables of the load structure from the actions tree (through the
// check module's services of einwtree.h): kinds 6 and 7 become 99 and 100, categories count
// from 0, folders are numbered 1, 2, ... in list order (their row), a load case in a folder
// passes minus the folder's row as its set, an alternative one its group, an additive one 0;
// load cases without action are left out (with skip 1 also those without load pictures).
// Returns what Link_Nchw_Tabellen returns; 0 without check editor. Callers pass 0.
int Build_Nchw_Tabellen(int skip);
// Writes "NACHWEISE-2003" from Global_NachweisGruppe; 1 when the file shows no error.
int Write_Nachweise_Block(FILE *file);
// Editor side: refills the check editor tree from the block.
void readChecksBlock(FILE *file);
// A copy of the check group passed through the editors against the given load structure.
NachweisGruppe *Sync_Model_Copy(NachweisGruppe *checks, EinwirkungsGruppe *actions);
