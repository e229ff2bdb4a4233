// The process-wide group of actions (load structure) and group of checks, and the persistent text
// form of the load structure that the project data file and the export file carry.
//
// Text form (no keyword, no version; the caller places it): the action count, then per action its
// head line, "type-index action-type category flags duration", its type data, the folder count
// and the folders (head line, parent id or -1, "type-index bridge-subtype", type data), the
// load-case count and the load cases (head line, folder id or -1, "type-index[ imperfection
// type]", type data, the parameter list for imperfection type 2, the attachment count and per
// attachment its type index and type data). An action whose flags have bit 0 clear is the older
// layout without folder block and folder lines. Heads are those of Write_KVTExportHead.
//
// The project data file calls Write_/Read_EinwirkungsGruppe and Write_/Read_NachweisGruppe
// through a replaceable table (tests of the data file install markers of their own); the
// default table writes and reads the load structure in the form above and the checks in the
// form of nachweisio.cpp.
#pragma once

#include "orvoextr/einwirkung/lastmodell.h"

#include <cstdio>

extern EinwirkungsGruppe *Global_EinwirkungsGruppe;
extern NachweisGruppe *Global_NachweisGruppe;

// 1 after the group was written, 0 on a write error or a null argument.
int Write_EinwirkungsGruppe(FILE *file, EinwirkungsGruppe *group);
// The group read from the file, or null (also for a null file); nothing is left allocated then.
EinwirkungsGruppe *Read_EinwirkungsGruppe(FILE *file);
int Write_NachweisGruppe(FILE *file, NachweisGruppe *group);
NachweisGruppe *Read_NachweisGruppe(FILE *file, EinwirkungsGruppe *actions);

// Writes with the writing map installed for its duration (null: the records' own operations).
int Write_EinwirkungsGruppe_Ops(FILE *file, EinwirkungsGruppe *group, const Factory_Table *map);
// Reads with the table installed as the reading table for its duration (null: the current one).
EinwirkungsGruppe *Read_EinwirkungsGruppe_Ops(FILE *file, const Factory_Table *table);

// One record with everything below it; readers give null and free what they built on failure.
int Write_Einwirkung(FILE *file, Einwirkung *action);
Einwirkung *Read_Einwirkung(FILE *file);
int Write_LastfallGruppe(FILE *file, LastfallGruppe *folder);
// A folder with its owner; the parent is resolved at once among the owner's folders.
LastfallGruppe *Read_LastfallGruppe(FILE *file, Einwirkung *owner);
int Write_Lastfall(FILE *file, Lastfall *lc);
Lastfall *Read_Lastfall(FILE *file, Einwirkung *owner);
int Write_LastfallAnhang(FILE *file, LastfallAnhang *attachment);
LastfallAnhang *Read_LastfallAnhang(FILE *file, Lastfall *owner);

// The functions behind the four entry points of the project data file.
struct GroupPersistence {
    int (*writeActions)(FILE *, EinwirkungsGruppe *);
    EinwirkungsGruppe *(*readActions)(FILE *);
    int (*writeChecks)(FILE *, NachweisGruppe *);
    NachweisGruppe *(*readChecks)(FILE *, EinwirkungsGruppe *);
};
// Installs a table (null: the default one).
void setGroupPersistence(const GroupPersistence *table);
// The default table's functions for the checks (the persistent form of the check model).
int Write_NachweisGruppe_Default(FILE *file, NachweisGruppe *group);
NachweisGruppe *Read_NachweisGruppe_Default(FILE *file, EinwirkungsGruppe *actions);

// The load-side table of the export file: every slot answers null, so the export holds every
// record without type data.
const Factory_Table *Loadcase_Export_Factories(void);
// Installs the load-side members of the export file's service table (walks, group writer and
// reader, release, the export table above), keeping the members installed before.
void Install_Loadcase_Export_Services(void);
