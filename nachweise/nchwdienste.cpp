// Installs the check editor's services into the actions editor's table; see nchwdienste.h.
#include "nachweise/nchwdienste.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwhooks.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwblock.h"
#include "nachweise/nchwgen.h"
#include "nachweise/nchwzustand.h"
#include "orvoextr/einwirkung/lkomregel.h"
#include "orvoextr/einwirkung/einwtree.h"

namespace {

// The tables are linked in place; linking cannot fail.
int linkTables(void)
{
    Link_Nchw_Tabellen();
    // The constant 1 reports success to a caller that expects a result from the table's link
    // entry.
    return 1;
}

} // namespace

void Install_Nchw_Editor_Steps(void)
{
    // Static, because only the address is handed over and the table must stay valid after this
    // function returns. The entries are assigned by position, so their order has to follow the
    // members of the structure.
    static const LkomRegel_Editor_Steps steps = {
        Write_Einwirkungen_Block, readActionsBlock,     Build_Nchw_Tabellen,  Write_Nachweise_Block,
        readChecksBlock,          Regenerate_Nachweise, Write_Generated_Lkoms};
    Set_LkomRegel_Editor_Steps(&steps);
}

void Install_Einw_Nchw_Services(void)
{
    Install_Nchw_Einw_Hooks();
    Install_Nchw_Editor_Steps();
    // A reference to the shared table, not a copy: each assignment takes effect at once, and
    // members not named here keep their value.
    EinwNchwServices &s = Einw_Nchw_Services;
    s.Init_Nchw_Einwirkungen = Init_Nchw_Einwirkungen;
    s.Add_Nchw_Einwirkung = Add_Nchw_Einwirkung;
    s.Init_Nchw_LastfallGruppen = Init_Nchw_LastfallGruppen;
    s.Add_Nchw_LastfallGruppe = Add_Nchw_LastfallGruppe;
    s.Init_Nchw_Lastfaelle = Init_Nchw_Lastfaelle;
    s.Add_Nchw_Lastfall = Add_Nchw_Lastfall;
    s.Init_Nchw_Imperfektionen = Init_Nchw_Imperfektionen;
    s.Add_Nchw_Imperfektion = Add_Nchw_Imperfektion;
    // The wrapper goes in here instead of Link_Nchw_Tabellen itself, because it supplies the int
    // result.
    s.Link_Nchw_Tabellen = linkTables;
    s.Get_Nachweis_Snow = Get_Nachweis_Snow;
    s.Set_Nachweis_Snow = Set_Nachweis_Snow;
    s.Count_Nchw_Nachweise = Count_Nchw_Nachweise;
    s.On_Einwirk_Block_Missing = On_Einwirk_Block_Missing;
}
