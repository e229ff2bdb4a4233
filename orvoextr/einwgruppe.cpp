// The global action and check groups and the replaceable table of their text form.
#include "orvoextr/einwgruppe.h"

EinwirkungsGruppe *Global_EinwirkungsGruppe = nullptr;
NachweisGruppe *Global_NachweisGruppe = nullptr;

namespace {

int writeNothingActions(FILE *file, EinwirkungsGruppe *group)
{
    return file != nullptr && group != nullptr;
}

EinwirkungsGruppe *readNoActions(FILE *)
{
    return nullptr;
}

int writeNothingChecks(FILE *file, NachweisGruppe *group)
{
    return file != nullptr && group != nullptr;
}

NachweisGruppe *readNoChecks(FILE *, EinwirkungsGruppe *)
{
    return nullptr;
}

const GroupPersistence defaultTable = {writeNothingActions, readNoActions, writeNothingChecks,
                                       readNoChecks};
GroupPersistence table = defaultTable;

}  // namespace

void setGroupPersistence(const GroupPersistence *t)
{
    table = t ? *t : defaultTable;
}

int Write_EinwirkungsGruppe(FILE *file, EinwirkungsGruppe *group)
{
    return table.writeActions(file, group);
}

EinwirkungsGruppe *Read_EinwirkungsGruppe(FILE *file)
{
    return file ? table.readActions(file) : nullptr;
}

int Write_NachweisGruppe(FILE *file, NachweisGruppe *group)
{
    return table.writeChecks(file, group);
}

NachweisGruppe *Read_NachweisGruppe(FILE *file, EinwirkungsGruppe *actions)
{
    return file ? table.readChecks(file, actions) : nullptr;
}
