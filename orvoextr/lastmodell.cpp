// Accessors of the load and check model.
#include "orvoextr/lastmodell.h"

#include <cstddef>

namespace {

template <class T>
int countOf(const std::vector<T *> &list)
{
    return static_cast<int>(list.size());
}

template <class T>
T *entryOf(const std::vector<T *> &list, int index)
{
    return index >= 0 && index < countOf(list) ? list[static_cast<std::size_t>(index)] : nullptr;
}

int (*kindHook)(const LastfallGruppe *) = nullptr;

}  // namespace

int Count_EinwirkungsGruppe_Einwirkungen(const EinwirkungsGruppe *g)
{
    return g ? countOf(g->einwirkungen) : 0;
}

Einwirkung *Get_EinwirkungsGruppe_Einwirkung(const EinwirkungsGruppe *g, int i)
{
    return g ? entryOf(g->einwirkungen, i) : nullptr;
}

int Count_Einwirkung_Lastfaelle(const Einwirkung *a)
{
    return a ? countOf(a->lastfaelle) : 0;
}

Lastfall *Get_Einwirkung_Lastfall(const Einwirkung *a, int i)
{
    return a ? entryOf(a->lastfaelle, i) : nullptr;
}

int Count_Einwirkung_LastfallGruppen(const Einwirkung *a)
{
    return a ? countOf(a->gruppen) : 0;
}

LastfallGruppe *Get_Einwirkung_LastfallGruppe(const Einwirkung *a, int i)
{
    return a ? entryOf(a->gruppen, i) : nullptr;
}

int Count_NachweisGruppe_Nachweise(const NachweisGruppe *g)
{
    return g ? countOf(g->nachweise) : 0;
}

Nachweis *Get_NachweisGruppe_Nachweis(const NachweisGruppe *g, int i)
{
    return g ? entryOf(g->nachweise, i) : nullptr;
}

int Count_Nachweis_Extremierungen(const Nachweis *n)
{
    return n ? countOf(n->extremierungen) : 0;
}

Extremierung *Get_Nachweis_Extremierung(const Nachweis *n, int i)
{
    return n ? entryOf(n->extremierungen, i) : nullptr;
}

int Count_Nachweis_Lastkollektive(const Nachweis *n)
{
    return n ? countOf(n->kollektive) : 0;
}

Lastkollektiv *Get_Nachweis_Lastkollektiv(const Nachweis *n, int i)
{
    return n ? entryOf(n->kollektive, i) : nullptr;
}

int Get_Nachweis_Typ(const Nachweis *n)
{
    return n && n->data ? n->data->typeId : 0;
}

void setLastfallGruppeKindHook(int (*hook)(const LastfallGruppe *))
{
    kindHook = hook;
}

int Get_Lastfall_Gruppe_Kind(const LastfallGruppe *g)
{
    if (g == nullptr || g->enclosing == nullptr)
        return 1;
    if (kindHook) {
        int answer = kindHook(g->enclosing);
        return answer == 0 ? 0 : answer == 30 ? 56 : 1;
    }
    return g->enclosing->head.type == 30 ? 56 : 1;
}

int Get_LastfallGruppe_Own_Kind(const LastfallGruppe *g)
{
    if (g == nullptr)
        return 1;
    if (g->reference == nullptr)
        return g->head.type;
    int t = g->reference->type;
    return t == 0 ? 0 : t == 30 ? 56 : 1;
}
