// The exchange-block steps of the editors; see chkexchange.h.
#include "orvoextr/chkexchange.h"

int Write_Einwirkungen_Block(FILE *)
{
    return 0;
}

void readActionsBlock(FILE *)
{
}

int Build_Nchw_Tabellen(int)
{
    return 0;
}

int Write_Nachweise_Block(FILE *)
{
    return 0;
}

void readChecksBlock(FILE *)
{
}

NachweisGruppe *Sync_Model_Copy(NachweisGruppe *, EinwirkungsGruppe *)
{
    return nullptr;
}
