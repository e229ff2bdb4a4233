// The process-wide group of actions (load structure) and group of checks, and their text form
// in the project data file.
//
// The records of both groups are those of lastmodell.h; both globals stay null unless set, and
// the persistent text form goes through a replaceable table of four functions. The default table writes nothing (there is no group to write) and
// reads no group; a test installs a table of its own.
#pragma once

#include "orvoextr/lastmodell.h"

#include <cstdio>

extern EinwirkungsGruppe *Global_EinwirkungsGruppe;
extern NachweisGruppe *Global_NachweisGruppe;

// 1 after the group was written, 0 on a write error or a null argument.
int Write_EinwirkungsGruppe(FILE *file, EinwirkungsGruppe *group);
// The group read from the file, or null (also for a null file).
EinwirkungsGruppe *Read_EinwirkungsGruppe(FILE *file);
int Write_NachweisGruppe(FILE *file, NachweisGruppe *group);
NachweisGruppe *Read_NachweisGruppe(FILE *file, EinwirkungsGruppe *actions);

// The functions behind the four entry points above.
struct GroupPersistence {
    int (*writeActions)(FILE *, EinwirkungsGruppe *);
    EinwirkungsGruppe *(*readActions)(FILE *);
    int (*writeChecks)(FILE *, NachweisGruppe *);
    NachweisGruppe *(*readChecks)(FILE *, EinwirkungsGruppe *);
};
// Installs a table (null: the default one).
void setGroupPersistence(const GroupPersistence *table);
