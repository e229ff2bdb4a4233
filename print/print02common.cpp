// Shared pieces of the result print list: bounded reads of the result buffers and the load cases
// of the actions model behind the rows of a buffer.
#include "print/print02private.h"

#include "model/kolpdata.h"
#include "model/kolptrees.h"
#include "orvoextr/appresult.h"
#include "orvoextr/einwgruppe.h"
#include "orvoextr/lastfall.h"
#include "platform/text/dostext.h"
#include "kvtlib/kvtpvl.h"
#include "platform/orvogrft/pvllayout.h"
#include "tqvsbnw/resultindex.h"

#include <cstdlib>
#include <algorithm>
#include <vector>

#include <cstdio>

namespace print02 {

const double *resultVector(APP_Result_Buffer *buffer, int row, int column, int *components)
{
    Result_Values view{};
    if (!buffer || Get_APP_Result_Value(buffer, row, column, &view) == 0 || !view.values) {
        *components = 0;
        return nullptr;
    }
    *components = view.components;
    return view.values;
}

namespace {

// The record of the actions model that owner is, among the count(action) records get(action, i)
// of every action; null when there is none.
template <typename Count, typename Get>
auto findInActions(const void *owner, Count count, Get get) -> decltype(get(nullptr, 0))
{
    const EinwirkungsGruppe *group = Global_EinwirkungsGruppe;
    for (int i = 0; owner && i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i)
        if (const Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i))
            for (int k = 0; k < count(a); ++k)
                if (get(a, k) == owner)
                    return get(a, k);
    return nullptr;
}

} // namespace

Lastfall *modelLoadCase(const void *owner)
{
    return findInActions(owner, Count_Einwirkung_Lastfaelle, Get_Einwirkung_Lastfall);
}

LastfallGruppe *modelLoadCaseGroup(const void *owner)
{
    return findInActions(owner, Count_Einwirkung_LastfallGruppen, Get_Einwirkung_LastfallGruppe);
}

int analysisLoadCasePosition(const Lastfall *loadCase)
{
    return loadCase ? meba95_data.kolp.loadCaseNumbers.indexOf(loadCase->head.ID) : -1;
}

bool loadCaseCaption(const void *owner, char *buffer, int size)
{
    if (const Lastfall *lc = modelLoadCase(owner))
        return lastfallGruppeCaption(lc, buffer, size);
    if (const LastfallGruppe *g = modelLoadCaseGroup(owner)) {
        const int n = std::snprintf(buffer, static_cast<size_t>(size), "%d Gruppe: %s", g->head.number,
                                    g->head.name ? g->head.name : "");
        return n >= 0 && n < size;
    }
    return false;
}

std::string dosText(const QString &text)
{
    char *dos = toDosText(text);
    std::string out = dos ? dos : "";
    std::free(dos);
    return out;
}

void walkLoadCases(FILE *fp, int ownerKind, const LoadCaseBlock &table)
{
    PVL_endText(fp);
    std::vector<const void *> printed;
    const int entries = std::min(resultItemCount, static_cast<int>(resultItemTable.size()));
    for (int e = 0; e < entries; ++e) {
        APP_Result_Buffer *b = resultItemTable[static_cast<size_t>(e)].buffer;
        if (!b || Get_Result_LType(b->resultType) != 2 || b->owner != ownerKind)
            continue;
        for (int k = 0; k < b->rowCount(); ++k) {
            const void *owner = b->rows[static_cast<size_t>(k)];
            if (!owner || std::find(printed.begin(), printed.end(), owner) != printed.end())
                continue;
            char caption[200] = "";
            if (!loadCaseCaption(owner, caption, sizeof caption))
                continue;
            if (table(owner, b, k, caption))
                printed.push_back(owner);
        }
    }
    PVL_setFlags(fp, 2);
}

} // namespace print02
