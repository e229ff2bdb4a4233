// The connector catalogue readers and the built-in dowel and bolt diameters.
//
// The seven readers run one routine over the column list of their file. Unlike the fastener
// files, a connector file that ends before its count of entries loads: the entries it does not
// give stay zero, and a zero-size connector carries nothing.
#include "Meba76qt/fastener/fastenercatalog.h"

#include "Meba76qt/fastener/catalogfile.h"

#include <cstring>

ConnectorCatalogue ringduebelA1Catalogue;
ConnectorCatalogue scheibenduebelC1Catalogue;
ConnectorCatalogue scheibenduebelC5Catalogue;
ConnectorCatalogue scheibenduebelC10Catalogue;
ConnectorCatalogue scheibenduebelB1Catalogue;
ConnectorCatalogue scheibenduebelC2Catalogue;
ConnectorCatalogue scheibenduebelC11Catalogue;

DiameterList dowelDiameters;
DiameterList boltDiameters;

namespace {

typedef ConnectorCatalogueEntry C;

// One column of an entry line: a number ("%lf") or an integer ("%d").
struct Column {
    double C::*number;
    int32_t C::*integer;
};

constexpr Column N(double C::*f) { return {f, nullptr}; }
constexpr Column I(int32_t C::*f) { return {nullptr, f}; }

enum { MAX_COLUMNS = 16 };

struct ColumnLayout {
    int count;
    Column columns[MAX_COLUMNS];
};

const ColumnLayout kA1 = {8, {N(&C::dc), N(&C::hc), N(&C::he), N(&C::t), N(&C::r),
                              N(&C::db_min), N(&C::db_max), N(&C::F)}};
const ColumnLayout kC1C5 = {11, {N(&C::dc), N(&C::hc), N(&C::he), N(&C::t), N(&C::d1),
                                 I(&C::iA), I(&C::iB), N(&C::h2), N(&C::db_min), N(&C::db_max),
                                 N(&C::F)}};
const ColumnLayout kC10 = {12, {N(&C::dc), N(&C::hc), N(&C::he), N(&C::t), N(&C::d1),
                                N(&C::d2), N(&C::d3), N(&C::d4), I(&C::iA), N(&C::db_min),
                                N(&C::db_max), N(&C::F)}};
const ColumnLayout kB1Full = {16, {N(&C::dc), N(&C::he), N(&C::hc), N(&C::t), N(&C::t1),
                                   N(&C::d1), N(&C::d2), N(&C::d3), N(&C::d4), N(&C::r),
                                   N(&C::h1), N(&C::a1), N(&C::a2), N(&C::db_min),
                                   N(&C::db_max), N(&C::F)}};
const ColumnLayout kB1Short = {10, {N(&C::dc), N(&C::he), N(&C::hc), N(&C::t), N(&C::t1),
                                    N(&C::d1), N(&C::d2), N(&C::db_min), N(&C::db_max),
                                    N(&C::F)}};
const ColumnLayout kC2 = {11, {N(&C::dc), N(&C::hc), N(&C::he), N(&C::t), N(&C::d2),
                               N(&C::h3), I(&C::iA), I(&C::iB), N(&C::db_min), N(&C::db_max),
                               N(&C::F)}};
const ColumnLayout kC11 = {15, {N(&C::dc), N(&C::hc), N(&C::he), N(&C::t), N(&C::d1),
                                N(&C::d2), N(&C::d3), N(&C::d4), N(&C::d5), N(&C::r),
                                N(&C::h1), I(&C::iA), N(&C::db_min), N(&C::db_max), N(&C::F)}};

// Converts the columns of one entry line into e; false after reporting the reason.
bool readColumns(catalogfile::File &file, const ColumnLayout &layout, C &e)
{
    const char *p = file.line();
    for (int c = 0; c < layout.count; ++c) {
        const Column &column = layout.columns[c];
        const bool ok = column.number ? catalogfile::scanDouble(&p, &(e.*column.number))
                                      : catalogfile::scanInt(&p, &(e.*column.integer));
        if (!ok) {
            char reason[80];
            std::snprintf(reason, sizeof reason, "%s in Spalte %d von %d",
                          column.number ? catalogfile::numberReason()
                                        : catalogfile::kIntegerExpected,
                          c + 1, layout.count);
            file.report(reason);
            return false;
        }
    }
    return true;
}

// The B1 file chooses its layout by its format number.
const ColumnLayout &b1Layout(int32_t format) { return format > 1 ? kB1Full : kB1Short; }

int readConnectors(const char *fileName, ConnectorCatalogue &table, const ColumnLayout *layout,
                   const ColumnLayout &(*layoutOfFormat)(int32_t))
{
    if (table.loaded)
        return 1;
    catalogfile::File file(fileName);
    if (!file.isOpen())
        return 0;

    std::memset(&table, 0, sizeof table);
    bool ok = file.readCounts(&table.format, &table.count);
    const ColumnLayout &columns = layout ? *layout : layoutOfFormat(table.format);
    for (int i = 0; ok && i < table.count; ++i) {
        if (!file.nextLine())
            break;  // the entries the file does not give stay zero
        ok = readColumns(file, columns, table.entries[i]);
    }
    if (!ok) {
        std::memset(&table, 0, sizeof table);
        return 0;
    }
    table.loaded = 1;
    return 1;
}

} // namespace

int loadRingduebelA1Catalogue(void)
{
    return readConnectors("ec5_ringduebel_a1.dat", ringduebelA1Catalogue, &kA1, nullptr);
}

int loadScheibenduebelC1Catalogue(void)
{
    return readConnectors("ec5_schduebel_c1.dat", scheibenduebelC1Catalogue, &kC1C5, nullptr);
}

int loadScheibenduebelC5Catalogue(void)
{
    return readConnectors("ec5_schduebel_c5.dat", scheibenduebelC5Catalogue, &kC1C5, nullptr);
}

int loadScheibenduebelC10Catalogue(void)
{
    return readConnectors("ec5_schduebel_c10.dat", scheibenduebelC10Catalogue, &kC10, nullptr);
}

int loadScheibenduebelB1Catalogue(void)
{
    return readConnectors("ec5_schduebel_B1.dat", scheibenduebelB1Catalogue, nullptr, b1Layout);
}

int loadScheibenduebelC2Catalogue(void)
{
    return readConnectors("ec5_schduebel_c2.dat", scheibenduebelC2Catalogue, &kC2, nullptr);
}

int loadScheibenduebelC11Catalogue(void)
{
    return readConnectors("ec5_schduebel_c11.dat", scheibenduebelC11Catalogue, &kC11, nullptr);
}

ConnectorCatalogue *connectorCatalogueOfType(int type)
{
    switch (type) {
    case 25: return &ringduebelA1Catalogue;
    case 26: return &scheibenduebelC1Catalogue;
    case 27: return &scheibenduebelC5Catalogue;
    case 28: return &scheibenduebelC10Catalogue;
    case 31: return &scheibenduebelB1Catalogue;
    case 32: return &scheibenduebelC2Catalogue;
    case 33: return &scheibenduebelC11Catalogue;
    default: return nullptr;
    }
}

int setDowelBoltDiameters(void)
{
    static const double kDiameters[DIAMETER_LIST_CAPACITY] = {6, 8, 10, 12, 16, 20, 24, 30};
    dowelDiameters.count = 7;
    boltDiameters.count = 8;
    for (int i = 0; i < DIAMETER_LIST_CAPACITY; ++i) {
        dowelDiameters.diameters[i] = i < 7 ? kDiameters[i] : 0.0;
        boltDiameters.diameters[i] = kDiameters[i];
    }
    return 1;
}

void resetConnectorCatalogues(void)
{
    for (int type : {25, 26, 27, 28, 31, 32, 33})
        std::memset(connectorCatalogueOfType(type), 0, sizeof(ConnectorCatalogue));
    std::memset(&dowelDiameters, 0, sizeof dowelDiameters);
    std::memset(&boltDiameters, 0, sizeof boltDiameters);
}
