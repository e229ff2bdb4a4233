// The exchange-block steps of the editors; see chkexchange.h.
#include "orvoextr/einwirkung/chkexchange.h"

#include "orvoextr/einwirkung/einwstate.h"
#include "orvoextr/einwirkung/einwtree.h"

namespace {

// Position of the action in the action list from 0, -1 for none.
int positionOf(const EinwTreeEinwirkung *e)
{
    int i = 0;
    for (const EinwTreeEinwirkung *x = Einw_Editor().einwirkungen.first; x; x = x->next, ++i)
        if (x == e)
            return i;
    return -1;
}

} // namespace

// The check editor's tables of the load structure, from the actions editor's lists, through the
// check module's services (no check editor installed: 0). skip 1 leaves out the load cases
// without load pictures.
int Build_Nchw_Tabellen(int skip)
{
    const EinwNchwServices &n = Einw_Nchw_Services;
    if (!n.Init_Nchw_Einwirkungen || !n.Add_Nchw_Einwirkung || !n.Init_Nchw_LastfallGruppen
        || !n.Add_Nchw_LastfallGruppe || !n.Init_Nchw_Lastfaelle || !n.Add_Nchw_Lastfall
        || !n.Init_Nchw_Imperfektionen || !n.Add_Nchw_Imperfektion || !n.Link_Nchw_Tabellen)
        return 0;
    EinwEditorState &s = Einw_Editor();
    Update_Lastbild_Counts();

    n.Init_Nchw_Einwirkungen(s.einwirkungen.count);
    for (EinwTreeEinwirkung *e = s.einwirkungen.first; e; e = e->next) {
        const int kind = e->art <= EINW_ART_VORSPANNUNG ? e->art
                         : e->art == EINW_ART_SONDERLAST ? 99
                                                          : 100;
        n.Add_Nchw_Einwirkung(e->nummer, e, e->name, kind, e->kategorie - 1, e->schwingung, e->kled,
                              e->kledAuto);
    }

    int row = 0;
    for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next)
        g->row = ++row;
    n.Init_Nchw_LastfallGruppen(s.gruppen.count);
    for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next)
        n.Add_Nchw_LastfallGruppe(g, g->name, positionOf(g->einwirkung),
                                  g->parent ? g->parent->row - 1 : -1, Einw_Ordner_Typ_Code(g),
                                  g->row - 1);

    n.Init_Nchw_Lastfaelle(s.lastfaelle.count);
    for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next) {
        if (!l->einwirkung || (skip == 1 && l->bilder <= 0))
            continue;
        const int set = l->gruppe                      ? -l->gruppe->row
                        : l->typ == EINW_LF_ALTERNATIV ? l->altGruppe
                                                       : 0;
        n.Add_Nchw_Lastfall(l->nummer, l, l->name, positionOf(l->einwirkung), set);
    }

    n.Init_Nchw_Imperfektionen(s.imperfektionen.count);
    for (EinwTreeImperfektion *m = s.imperfektionen.first; m; m = m->next)
        n.Add_Nchw_Imperfektion(m->nummer, m, m->name);
    return n.Link_Nchw_Tabellen();
}

