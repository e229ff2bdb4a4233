// The soil layer table: rows of a sheet table filled from a profile, numbered and levelled,
// merged and written back; see bodenprofil.h.
#include "geo/bodenprofil.h"

#include "mutools/mumessage.h"
#include "mutools/mutra.h"
#include "mutools/sheetlayout.h"
#include "mutools/sheettable.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Moves soil data between the layers of a profile and the rows of a sheet table.
// Load_Boden_Tabelle appends a row per layer, Update_Boden_Tabelle numbers the rows and computes
// their levels, and Store_Boden_Tabelle writes the switched-on columns back. PLACES drives the
// copying with the offsets of each column in row and layer and the factor between their units.
// Merge_Boden_Tabellen works on rows alone and pairs them by row number. Neither storing nor
// merging computes levels, so an update has to come first when rows or thicknesses have changed.
const size_t NONE = static_cast<size_t>(-1);

// Where a parameter column lies in a row and in a layer: an int (the soil type or a "given"
// switch) and a double with the factor from row to layer units.
struct ColumnPlace {
    // NONE marks a part the column lacks; 0 would not do, being the offset of a first member. Row
    // value times factor is the layer value: esTop 10 in the row is 10000 in the layer.
    size_t rowInt, layerInt, rowDouble, layerDouble;
    double factor;
};

#define DBL(f, k) {NONE, NONE, offsetof(BODEN_ZEILE, f), offsetof(BODEN_SCHICHT, f), k}
#define PAIR(i, f) {offsetof(BODEN_ZEILE, i), offsetof(BODEN_SCHICHT, i), offsetof(BODEN_ZEILE, f), \
                    offsetof(BODEN_SCHICHT, f), 1.0}

// Entry c belongs to column c. The two names have no offsets here, since the copy functions treat
// columns 1 and 2 as strings.
const ColumnPlace PLACES[BODEN_SPALTEN] = {
    {offsetof(BODEN_ZEILE, soilType), offsetof(BODEN_SCHICHT, soilType), NONE, NONE, 1.0},
    {NONE, NONE, NONE, NONE, 1.0},  // name
    {NONE, NONE, NONE, NONE, 1.0},  // short name
    DBL(thickness, 1.0), DBL(topLevel, 1.0), DBL(bottomLevel, 1.0), DBL(gamma, 1.0),
    DBL(gammaBuoyant, 1.0), DBL(phi, 1.0), DBL(cohesion, 1.0), DBL(cu, 1.0), DBL(qc, 1000.0),
    DBL(qu, 1000.0), DBL(qbk1, 1.0), DBL(qbk2, 1.0), DBL(qbk3, 1.0), DBL(qskFailure, 1.0),
    DBL(qskLimit, 1.0), DBL(esTop, 1000.0), DBL(esBottom, 1000.0), DBL(kappa, 1.0),
    DBL(emTop, 1000.0), DBL(emBottom, 1000.0), DBL(ksTop, 1000.0), DBL(ksBottom, 1000.0),
    PAIR(deltaAGiven, deltaA), DBL(fA, 1.0), PAIR(deltaPGiven, deltaP), DBL(fP, 1.0),
    PAIR(kaghGiven, kagh), PAIR(kachGiven, kach), PAIR(kpghGiven, kpgh), PAIR(kpchGiven, kpch),
};

#undef DBL
#undef PAIR

// T must be the declared type of the member at that offset. The compiler cannot check this, which
// is why int and double offsets are kept apart in ColumnPlace.
template <class T>
T &member(void *record, size_t offset)
{
    return *reinterpret_cast<T *>(static_cast<char *>(record) + offset);
}

template <class T>
const T &member(const void *record, size_t offset)
{
    return *reinterpret_cast<const T *>(static_cast<const char *>(record) + offset);
}

// A text left-aligned in width characters (longer texts cut).
void padded(char *destination, size_t size, const char *text, int width)
{
    // Width 19 gives the format "%-19.19s": the first number pads, the second cuts. The
    // destination needs width + 1 bytes to hold the full result.
    char format[32];
    std::snprintf(format, sizeof format, "%%-%d.%ds", width, width);
    std::snprintf(destination, size, format, text);
}

void rowToLayer(BODEN_SCHICHT *layer, const BODEN_ZEILE *row, int c)
{
    const ColumnPlace &p = PLACES[c];
    if (c == 1)
        std::snprintf(layer->name, sizeof layer->name, "%s", row->name);
    if (c == 2)
        std::snprintf(layer->shortName, sizeof layer->shortName, "%s", row->shortName);
    if (p.rowInt != NONE)
        member<int>(layer, p.layerInt) = member<int>(row, p.rowInt);
    if (p.rowDouble != NONE)
        member<double>(layer, p.layerDouble) = member<double>(row, p.rowDouble) * p.factor;
}

// Both sides are rows, so values are copied in row units without the factor. A "given" switch goes
// over together with its value.
void rowToRow(BODEN_ZEILE *target, const BODEN_ZEILE *source, int c)
{
    const ColumnPlace &p = PLACES[c];
    if (c == 1)
        std::memcpy(target->name, source->name, sizeof target->name);
    if (c == 2)
        std::memcpy(target->shortName, source->shortName, sizeof target->shortName);
    if (p.rowInt != NONE)
        member<int>(target, p.rowInt) = member<int>(source, p.rowInt);
    if (p.rowDouble != NONE)
        member<double>(target, p.rowDouble) = member<double>(source, p.rowDouble);
}

}  // namespace

void Init_Boden_Zeile_Vorlage(BODEN_ZEILE *t)
{
    // Zeroing also sets the "given" switches to 0, so wall friction angles and earth pressure
    // coefficients start as automatic. The values below are in row units and agree with each
    // other: esTop 10 = kappa 1 * emTop 10.
    std::memset(t, 0, sizeof *t);
    padded(t->name, sizeof t->name, "neue Schicht", 19);
    padded(t->shortName, sizeof t->shortName, "", 4);
    t->soilType = BODEN_BINDIG;
    t->thickness = 100.0;
    t->gamma = 19.0;
    t->gammaBuoyant = 9.0;
    t->phi = 32.0;
    t->modulusInput = 1;
    t->esTop = t->esBottom = 10.0;
    t->kappa = 1.0;
    t->emTop = t->emBottom = 10.0;
    t->ksTop = t->ksBottom = 10.0;
    t->deltaA = 27.5;
    t->fA = 2.0 / 3.0;
    t->deltaP = 27.5;
    t->fP = 2.0 / 3.0;
    t->kagh = t->kach = 0.5;
    t->kpgh = t->kpch = 0.5;
    t->isBindig = 1;
}

void Load_Boden_Tabelle(int table, int withButtons, const BODEN_PROFIL *profile)
{
    Init_Bodentyp_Liste();
    BODEN_ZEILE t;
    Init_Boden_Zeile_Vorlage(&t);
    Set_Template_Row(table, &t);
    if (withButtons != 0) {
        Enable_Table_Feature(table, TABLE_DELETE, 0, -2);
        Enable_Table_Feature(table, TABLE_DUPLICATE, 19, -2);
        Enable_Table_Feature(table, TABLE_APPEND, 3, -2);
        Enable_Table_Feature(table, TABLE_ROW_NUMBERS, -8, 12);
    }
    for (int i = 0; profile->layers != nullptr && i < profile->count; ++i) {
        const BODEN_SCHICHT &l = profile->layers[i];
        // Starting from the template gives a value to members that no column carries: modulusInput
        // is 1 in each loaded row.
        BODEN_ZEILE row = t;
        row.rowNumber = i;
        padded(row.name, sizeof row.name, l.name, 19);
        padded(row.shortName, sizeof row.shortName, l.shortName, 4);
        for (int c = 0; c < BODEN_SPALTEN; ++c) {
            if (c == 4 || c == 5)
                continue;  // levels: the next update
            const ColumnPlace &p = PLACES[c];
            if (p.rowInt != NONE)
                member<int>(&row, p.rowInt) = member<int>(&l, p.layerInt);
            if (p.rowDouble != NONE)
                member<double>(&row, p.rowDouble) = member<double>(&l, p.layerDouble) / p.factor;
        }
        Append_Table_Row(table, &row);
    }
    // The texts follow the profile's own switches; a mask given later to the update does not
    // change them.
    Init_Boden_Spalten(profile->columns);
}

void Update_Boden_Tabelle(int area, int table, const BODEN_PROFIL *profile, const int *mask)
{
    Set_Boden_Spaltensatz(profile, mask);
    Layout_Boden_Spalten(Get_Boden_Spaltensatz());
    Layout_Select_Area(area);
    // Levels run on from the profile's top level: with 0 and thicknesses 2.5 and 1.5 the rows span
    // 0 to 2.5 and 2.5 to 4.
    double top = profile->topLevel;
    int k = 0;
    for (void *r = First_Table_Row(table); r != nullptr; r = Next_Table_Row(table)) {
        BODEN_ZEILE *row = static_cast<BODEN_ZEILE *>(r);
        // Numbers start at 0 and follow the table order again after rows were deleted, duplicated
        // or appended.
        row->rowNumber = k++;
        row->topLevel = top;
        row->bottomLevel = top + row->thickness;
        top = row->bottomLevel;
    }
}

// Returns 1 for an empty table and leaves the profile as it was, else 0. With newLayers the old
// layers are freed and switched-off columns end up with defaults; without it they keep what the
// layer at that position held.
int Store_Boden_Tabelle(int table, int newLayers, BODEN_PROFIL *profile, const int *mask)
{
    Set_Boden_Spaltensatz(profile, mask);
    const int *on = Get_Boden_Spaltensatz();
    const int n = Count_Table_Rows(table);
    if (n < 1) {
        Put_Error_Mode(0, "Es mu\341 mindestens eine Schicht beschrieben werden");
        return 1;
    }
    if (newLayers != 0) {
        Free_Boden_Schichten(profile);
        New_Boden_Schichten(n, &profile->layers);
    } else {
        // Rows appended while the sheet ran: the layer array grows with default layers.
        const int have = profile->layers != nullptr && profile->count > 0 ? profile->count : 0;
        if (have < n) {
            BODEN_SCHICHT *fresh = nullptr;
            New_Boden_Schichten(n, &fresh);
            profile->layers = static_cast<BODEN_SCHICHT *>(
                Safe_Realloc(profile->layers, sizeof(BODEN_SCHICHT) * static_cast<size_t>(n), 0));
            // With 3 layers and 5 rows, layers 3 and 4 are taken from fresh. The memory added by
            // reallocation is undefined, and the loop below fills only switched-on columns.
            std::memcpy(profile->layers + have, fresh + have,
                        sizeof(BODEN_SCHICHT) * static_cast<size_t>(n - have));
            std::free(fresh);
        }
    }
    int k = 0;
    for (void *r = First_Table_Row(table); r != nullptr && k < n; r = Next_Table_Row(table), ++k)
        for (int c = 0; c < BODEN_SPALTEN; ++c)
            if (on[c] != 0)
                rowToLayer(&profile->layers[k], static_cast<const BODEN_ZEILE *>(r), c);
    // Fewer rows than layers do not shrink the array; count alone tells how many layers are in
    // use.
    profile->count = n;
    return 0;
}

// Overwrites the selected columns in rows of A with those of the B row of the same number. Rows of
// A without a match stay unchanged, and if B holds a number twice, the later row wins because the
// search does not stop at a match.
int Merge_Boden_Tabellen(int tableA, int tableB, const int *select)
{
    // The rows of B first (the table iterators are per table, but keep the walks apart).
    const int nb = Count_Table_Rows(tableB);
    // With no rows in B the pointer stays null, k stays 0, and the free at the end accepts null.
    BODEN_ZEILE **b = nb > 0 ? static_cast<BODEN_ZEILE **>(
                                   Safe_Realloc(nullptr, sizeof(BODEN_ZEILE *) * static_cast<size_t>(nb), 1))
                             : nullptr;
    int k = 0;
    for (void *r = First_Table_Row(tableB); r != nullptr && k < nb; r = Next_Table_Row(tableB))
        b[k++] = static_cast<BODEN_ZEILE *>(r);
    for (void *r = First_Table_Row(tableA); r != nullptr; r = Next_Table_Row(tableA)) {
        BODEN_ZEILE *a = static_cast<BODEN_ZEILE *>(r);
        for (int i = 0; i < k; ++i) {
            if (b[i]->rowNumber != a->rowNumber)
                continue;
            for (int c = 0; c < BODEN_SPALTEN; ++c)
                if (select[c] > 0)
                    rowToRow(a, b[i], c);
        }
    }
    std::free(b);
    return 0;
}
