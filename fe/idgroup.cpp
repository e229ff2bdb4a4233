// The walks over a line group; see idgroup.h.
#include "fe/idgroup.h"

IdGroup::IdGroup(int start_, int end_, int id_, double sag_)
    : start(start_), end(end_), id(id_), inputStart(start_), inputEnd(end_), suppressed(0),
      sag(sag_), leaf(false)
{
}

int IdGroup::count() const
{
    int c = children.size();
    if (c == 0)
        return 0;
    if (!leaf)
        for (const IdGroup *child : children)
            if (child)
                c += child->count();
    return c;
}

QList<int> IdGroup::allIds() const
{
    QList<int> out{id};
    for (int i = ids.size() - 1; i >= 0; --i)
        out.append(ids.at(i));
    if (!leaf)
        for (const IdGroup *child : children)
            if (child)
                out.append(child->allIds());
    return out;
}

QList<int> IdGroup::listIds() const
{
    QList<int> out = ids;
    if (!leaf)
        for (const IdGroup *child : children)
            if (child)
                out.append(child->listIds());
    return out;
}

QList<const IdGroup *> IdGroup::allGroups() const
{
    QList<const IdGroup *> out{this};
    if (!leaf)
        for (const IdGroup *child : children)
            if (child)
                out.append(child->allGroups());
    return out;
}

QList<int> uniqueIds(const QList<int> &ids)
{
    QList<int> out;
    for (int id : ids)
        if (!out.contains(id))
            out.append(id);
    return out;
}
