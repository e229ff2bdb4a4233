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

}  // namespace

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
