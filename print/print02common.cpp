// Shared pieces of the result print list: bounded reads of the result buffers and the load cases
// of the actions model behind the rows of a buffer.
#include "print/print02private.h"

#include "model/kolpdata.h"
#include "model/kolptrees.h"
#include "orvoextr/appresult.h"
#include "orvoextr/einwgruppe.h"
#include "orvoextr/lastfall.h"
#include "platform/text/dostext.h"

#include <cstdlib>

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

// Calls visit for every action of the model that holds load cases of the analysis.
template <typename Visit>
void forEachAction(Visit visit)
{
    const EinwirkungsGruppe *group = Global_EinwirkungsGruppe;
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i)
        if (Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i))
            visit(a);
}

} // namespace

Lastfall *modelLoadCase(const void *owner)
{
    Lastfall *found = nullptr;
    if (!owner)
        return nullptr;
    forEachAction([&](Einwirkung *a) {
        for (int l = 0; !found && l < Count_Einwirkung_Lastfaelle(a); ++l)
            if (Get_Einwirkung_Lastfall(a, l) == owner)
                found = Get_Einwirkung_Lastfall(a, l);
    });
    return found;
}

LastfallGruppe *modelLoadCaseGroup(const void *owner)
{
    LastfallGruppe *found = nullptr;
    if (!owner)
        return nullptr;
    forEachAction([&](Einwirkung *a) {
        for (int g = 0; !found && g < Count_Einwirkung_LastfallGruppen(a); ++g)
            if (Get_Einwirkung_LastfallGruppe(a, g) == owner)
                found = Get_Einwirkung_LastfallGruppe(a, g);
    });
    return found;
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

} // namespace print02
