// Catalogue access of the fastener design.
#include "Meba76qt/fastener/catalogaccess.h"

#include "Meba76qt/HolzGueten/materialnamen.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "nad/nadset.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The fastener table of a screw or nail family (the look-up table without 45 and 46).
const FastenerCatalogue *screwNailTable(int type)
{
    if (type == 45 || type == 46)
        return nullptr;
    return catalogueOfFastenerType(type);
}

const DiameterList *builtInList(int type)
{
    if (type == 29)
        return &dowelDiameters;
    if (type == 30)
        return &boltDiameters;
    return nullptr;
}

bool slotIndex(int i) { return i >= 0 && i < FASTENER_CATALOGUE_ENTRIES; }
bool lengthIndex(int k) { return k >= 0 && k < FASTENER_CATALOGUE_LENGTHS; }

const FastenerCatalogueEntry *screwNailEntry(int type, int entry)
{
    const FastenerCatalogue *table = screwNailTable(type);
    if (!table || !slotIndex(entry))
        return nullptr;
    return &table->entries[entry];
}

template <typename Record, typename Value>
struct NamedField {
    const char *key;
    Value Record::*field;
};

typedef FastenerCatalogueEntry F;
const NamedField<F, double> kFastenerFields[] = {
    {"d", &F::d},           {"d1", &F::d1},         {"dk", &F::dk},
    {"ds", &F::ds},         {"fak_lef", &F::fak_lef}, {"k", &F::k},
    {"xLE100", &F::xLE100}, {"xLE200", &F::xLE200}, {"xGT200", &F::xGT200},
};

typedef ConnectorCatalogueEntry C;
const NamedField<C, double> kConnectorFields[] = {
    {"dc", &C::dc}, {"hc", &C::hc}, {"he", &C::he}, {"t", &C::t},   {"r", &C::r},
    {"t1", &C::t1}, {"a1", &C::a1}, {"a2", &C::a2}, {"d1", &C::d1}, {"d2", &C::d2},
    {"d3", &C::d3}, {"d4", &C::d4}, {"d5", &C::d5}, {"h1", &C::h1}, {"h2", &C::h2},
    {"h3", &C::h3}, {"db_min", &C::db_min}, {"db_max", &C::db_max}, {"F", &C::F},
};

template <typename Record, size_t N>
double namedValue(const Record &record, const NamedField<Record, double> (&fields)[N],
                  const char *key)
{
    if (!key)
        return 0.0;
    for (const auto &f : fields)
        if (std::strcmp(f.key, key) == 0)
            return record.*f.field;
    return 0.0;
}

// The three lists and their text buffers (set 0 lengths, 1 and 2 diameters).
enum { LIST_ITEMS = 50 };
PS_LIST_ITEM lengthList[LIST_ITEMS];
PS_LIST_ITEM diameterList[LIST_ITEMS];
PS_LIST_ITEM diameterList2[LIST_ITEMS];

void setItem(PS_LIST_ITEM *list, int set, int i, int colour, const char *format, double value)
{
    char *buffer = materialCatalogueTextBuffer(set, i);
    std::snprintf(buffer, MATERIAL_TEXT_BUFFER_SIZE, format, value);
    list[i].color = colour;
    list[i].text = buffer;
}

PS_LIST_ITEM *fillDiameterList(PS_LIST_ITEM *list, int set, int type, int colour, int *count)
{
    ensureMaterialTables();
    int n = catalogueCount(type);
    if (n > LIST_ITEMS)
        n = LIST_ITEMS;
    for (int i = 0; i < n; ++i)
        setItem(list, set, i, colour, "%6.2lf mm", fastenerDiameter(type, i));
    if (count)
        *count = n;
    return list;
}

} // namespace

int catalogueCount(int type)
{
    if (const FastenerCatalogue *table = screwNailTable(type))
        return table->count;
    if (const ConnectorCatalogue *table = connectorCatalogueOfType(type))
        return table->count;
    if (const DiameterList *list = builtInList(type))
        return list->count;
    return 0;
}

int catalogueLengthCount(int type, int entry)
{
    const FastenerCatalogueEntry *e = screwNailEntry(type, entry);
    return e ? e->n_l : 0;
}

double catalogueLength(int type, int entry, int k)
{
    const FastenerCatalogueEntry *e = screwNailEntry(type, entry);
    return e && lengthIndex(k) ? e->l[k] : 0.0;
}

double catalogueThreadLength(int type, int entry, int k)
{
    const FastenerCatalogueEntry *e = screwNailEntry(type, entry);
    return e && lengthIndex(k) ? e->lef[k] : 0.0;
}

double fastenerDiameter(int type, int entry)
{
    if (const FastenerCatalogueEntry *e = screwNailEntry(type, entry))
        return e->d;
    if (connectorCatalogueOfType(type))
        return connectorValue(type, entry, "dc");
    if (const DiameterList *list = builtInList(type))
        return entry >= 0 && entry < DIAMETER_LIST_CAPACITY ? list->diameters[entry] : 0.0;
    return 0.0;
}

double fastenerValue(int type, int entry, const char *key)
{
    const FastenerCatalogueEntry *e = screwNailEntry(type, entry);
    if (!e || !key)
        return 0.0;
    if (std::strcmp(key, "n_l") == 0)
        return (double)e->n_l;
    return namedValue(*e, kFastenerFields, key);
}

double connectorValue(int type, int entry, const char *key)
{
    const ConnectorCatalogue *table = connectorCatalogueOfType(type);
    if (!table || !slotIndex(entry))
        return 0.0;
    return namedValue(table->entries[entry], kConnectorFields, key);
}

int catalogueIndexByDiameter(int type, double d)
{
    const int n = catalogueCount(type);
    if (!screwNailTable(type) && !builtInList(type))
        return 0;
    int found = 0;
    for (int i = 0; i < n && i < FASTENER_CATALOGUE_ENTRIES; ++i)
        if (std::fabs(fastenerDiameter(type, i) - d) < 0.001)
            found = i;
    return found;
}

int catalogueIndexByLength(int type, int entry, double length)
{
    const FastenerCatalogueEntry *e = screwNailEntry(type, entry);
    if (!e)
        return 0;
    int found = 0;
    for (int k = 0; k < e->n_l && k < FASTENER_CATALOGUE_LENGTHS; ++k)
        if (std::fabs(e->l[k] - length) < 0.01)
            found = k;
    return found;
}

PS_LIST_ITEM *catalogueLengthList(int type, int entry, int colour, int *count)
{
    ensureMaterialTables();
    int n = catalogueLengthCount(type, entry);
    if (n < 0)
        n = 0;
    if (n > FASTENER_CATALOGUE_LENGTHS)
        n = FASTENER_CATALOGUE_LENGTHS;
    for (int i = 0; i < n; ++i)
        setItem(lengthList, 0, i, colour, "%3.0lf mm", catalogueLength(type, entry, i));
    if (count)
        *count = n;
    return lengthList;
}

PS_LIST_ITEM *catalogueDiameterList(int type, int colour, int *count)
{
    return fillDiameterList(diameterList, 1, type, colour, count);
}

PS_LIST_ITEM *catalogueDiameterList2(int type, int colour, int *count)
{
    return fillDiameterList(diameterList2, 2, type, colour, count);
}

const char *approvalReference(int type)
{
    static char buffer[32];
    const bool annex = activeEc5Nad != nullptr;
    const char *text = "";
    switch (type) {
    case 11:
    case 12:
        text = ", ABZ-9.1-449";
        break;
    case 13:
        text = annex ? ", ETA-12/0114" : ", ABZ-9.1-519";
        break;
    case 14:
    case 15:
        text = annex ? ", ETA-11/0190" : ", Z-9.1-614";
        break;
    case 45:
    case 46:
        text = annex ? ", ETA-04/0013" : "";
        break;
    default:
        break;
    }
    std::snprintf(buffer, sizeof buffer, "%s", text);
    return buffer;
}

double fermacellThickness(int grade)
{
    static const double kThickness[5] = {10.0, 12.5, 15.0, 18.0, 25.0};
    return grade >= 0 && grade < 5 ? kThickness[grade] : 0.0;
}

double baubuchePlateThickness(int grade)
{
    if (grade == 0 || grade == 2)
        return 40.0;
    if (grade == 1)
        return 60.0;
    return 0.0;
}

int partnerConnectorType(int type)
{
    switch (type) {
    case 25: return 31;
    case 26: return 32;
    case 28: return 33;
    default: return type;
    }
}

int primaryConnectorType(int type)
{
    switch (type) {
    case 31: return 25;
    case 32: return 26;
    case 33: return 28;
    default: return type;
    }
}
