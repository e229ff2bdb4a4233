// The exchange blocks between the load and check model and the editors, and the editor-side
// steps that fill the editor trees from them: the load structure as "EINWIRK-2003", the checks as
// "NACHWEISE-2003", and the tables the check editor builds from the actions tree.
//
// The editors are not part of this system yet: every function here answers failure (0 or null)
// and the two editor readers, which return nothing, do nothing. Whoever passes the model through
// the editors (the generation of rule groups) ends at its first step then.
#pragma once

#include <cstdio>

struct NachweisGruppe;
struct EinwirkungsGruppe;

// Writes "EINWIRK-2003" from Global_EinwirkungsGruppe; 1 when the file shows no error.
int Write_Einwirkungen_Block(FILE *file);
// Editor side: refills the actions editor's node lists from the block.
void readActionsBlock(FILE *file);
// Builds the check editor's tables of the load structure from the actions tree.
int Build_Nchw_Tabellen(int skip);
// Writes "NACHWEISE-2003" from Global_NachweisGruppe; 1 when the file shows no error.
int Write_Nachweise_Block(FILE *file);
// Editor side: refills the check editor tree from the block.
void readChecksBlock(FILE *file);
// A copy of the check group passed through the editors against the given load structure.
NachweisGruppe *Sync_Model_Copy(NachweisGruppe *checks, EinwirkungsGruppe *actions);
