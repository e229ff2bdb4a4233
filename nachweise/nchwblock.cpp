// The model side of the block "NACHWEISE-2003" and the option encoding; see nchwblock.h.
#include "nachweise/nchwblock.h"

#include "nachweise/nchwtree.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/einwstate.h"
#include "orvoextr/einwirkung/lkomliste.h"
#include "orvoextr/einwirkung/lkomregel.h"

#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"

#include <algorithm>
#include <cstring>

// Shared bit word. Reading a block sets or clears the snow bit in it, and writing takes the bit
// from here when the group carries no settings record.
int Global_Nachweis_Optionen = 0;

namespace {

const char KEYWORD[] = "NACHWEISE-2003";
// The writer puts BLOCK_VERSION into the block and the reader accepts 3 up to this value, so
// raising it needs a matching branch in the read functions. The first directly read load
// collective gets FIRST_LKOM_ID + 1, that is 1000001.
enum { BLOCK_VERSION = 5, MAX_OPTIONS = 20, SNOW_BIT = 4, FIRST_LKOM_ID = 1000000 };

// The type's definition when the catalogue can be loaded.
const NchwTypDef *definitionOf(int typ)
{
    // Null for a type the catalogue lacks as well as for a catalogue that fails to load. Encoding
    // then yields no options and decoding yields zeros.
    return Load_Nachweis_Def() ? Find_Nchw_Typ(typ) : nullptr;
}

bool carriesValue(const NchwOption &o)
{
    return o.kind == NCHW_OPTION_CHECKBOX || o.kind == NCHW_OPTION_RADIO;
}

void writeName(FILE *f, const char *name)
{
    // The octal escapes are the bytes 0xAE and 0xAF that bracket a name. An empty name goes out as
    // one blank, because readName refuses empty brackets; its trimming then makes the name empty
    // again.
    std::fprintf(f, "\256%s\257\n", name && *name ? name : " ");
}

// The number a row names in the block: an action by its number, a load case by its number, an
// imperfection load case by minus its imperfection number; 0 without target.
int rowTarget(int kind, const void *target)
{
    if (!target)
        return 0;
    if (kind == 1)
        return static_cast<const Einwirkung *>(target)->head.number;
    if (kind == 2) {
        const Lastfall *lc = static_cast<const Lastfall *>(target);
        // Imperfection 3 becomes -3, so that it cannot be confused with load case 3. findLastfall
        // turns the sign back into the offset.
        return Is_Imperfektion(lc) ? -Get_Imperfektion_Nummer(lc) : lc->head.number;
    }
    return 0;
}

Nchw_Parameter_Tables *tablesOf(const Nachweis *n)
{
    const NachweisData *d = Get_Nachweis_Data(n);
    return d ? d->tables : nullptr;
}

// The parameter row of the object at index when it belongs to the object's number, else null.
const int *matchingRow(const Nachweis *n, int index, int number)
{
    // Rows are indexed by position within the check, extremization rules first and load
    // collectives after them. A row holds the object's number at 0, the index of its first pair at
    // 1 (-1 for none) and ten values at 2 to 11. Comparing the number keeps a row left at this
    // position by another object from being written.
    const Nchw_Parameter_Tables *t = tablesOf(n);
    if (!t || index >= t->usedRows)
        return nullptr;
    const int *row = Get_Parameter_Row(t, index);
    return row[0] == number ? row : nullptr;
}

void writeOptions(FILE *f, const Nachweis *n)
{
    const NachweisData *d = Get_Nachweis_Data(n);
    int list[MAX_OPTIONS];
    // The list follows the catalogue's option order, not the order of the check's own integers.
    // Without check data the listed options are all 0.
    const int k = Encode_Nachweis_Optionen(n->typ, d ? d->ints : nullptr, d ? d->nInts : 0, list,
                                           MAX_OPTIONS);
    std::fprintf(f, "%d\n", k);
    for (int j = 0; j < k; ++j)
        std::fprintf(f, "%d\n", list[j]);
}

void writeExtremierung(FILE *f, const Nachweis *n, const Extremierung *e, int index)
{
    const unsigned flags = e->head.type;
    const int rows = Count_Extremierung_Zeilen(e);
    // Stand in for a parameter row that is absent or belongs to another object. The reader
    // rebuilds flags from these places: 4 in the first means no leading action, 1 in the third
    // means that the rows name load cases instead of actions.
    int v[10] = {(flags & EXTR_OHNE_LEITEINWIRKUNG) ? 4 : -1, -1, (flags & 2) ? 1 : 0, 0,
                 -1, -1, -1, -1, 0, 0};
    if (const int *row = matchingRow(n, index, e->head.number))
        std::copy(row + 2, row + 12, v);
    // Flag 0x20000 travels as 1 and its absence as 2, in the third integer of the record. With the
    // ten values this makes the 13 integers readExtremierungen expects before the name.
    std::fprintf(f, " %d %d %d", e->head.number, rows, (flags & 0x20000) ? 1 : 2);
    for (int x : v)
        std::fprintf(f, " %d", x);
    std::fputc(' ', f);
    writeName(f, e->head.name);
    for (int i = 0; i < rows; ++i) {
        const ExtremierungsZeile *z = Get_Extremierung_Zeile(e, i);
        const int target = z ? rowTarget(z->kind, z->target) : 0;
        // The row count is already written, so a row without target still needs its five columns.
        // Otherwise the reader would take the following record for the missing row.
        if (!target)
            std::fprintf(f, " 0 0 0 0 0\n");
        else
            std::fprintf(f, " %d %f %f %f %f\n", target, z->f4, z->f3, z->f2, z->f1);
    }
}

void writeLastkollektiv(FILE *f, const Nachweis *n, const Lastkollektiv *k, int index)
{
    const int rows = Count_Lastkollektiv_Zeilen(k);
    int v[10] = {-1, -1, 0, 0, -1, -1, -1, -1, 0, 0};
    const int *row = matchingRow(n, index, k->head.number);
    if (row)
        std::copy(row + 2, row + 12, v);
    std::fprintf(f, " %d %d", k->head.number, rows);
    for (int x : v)
        std::fprintf(f, " %d", x);
    std::fputc(' ', f);
    writeName(f, k->head.name);
    const Nchw_Parameter_Tables *t = tablesOf(n);
    // Row i belongs to pair first + i: with first 7, row 2 looks at pair 9. The pair counts when
    // it names the same load case; otherwise the value falls back to 1, as it does for a
    // collective without pairs.
    const int first = row ? row[1] : -1;
    for (int i = 0; i < rows; ++i) {
        const LastkollektivZeile *z = Get_Lastkollektiv_Zeile(k, i);
        if (!z) {
            std::fprintf(f, " 0 0 0 0\n");
            continue;
        }
        const int target = rowTarget(z->kind, z->target);
        int value = 1;
        if (first >= 0 && first + i < t->usedPairs && t->pairs[first + i][0] == target)
            value = t->pairs[first + i][1];
        std::fprintf(f, " %d %d %f %f\n", target, value, z->f2, z->f1);
    }
}

void writeRegel(FILE *f, const LastkollektivGruppe *g, const LkomRegel *r)
{
    // These three integers and the settings form the head that readRegeln reads as 11 integers.
    // The item count must come before the items, since the reader sizes the rule from it.
    std::fprintf(f, "%d %d %d", g->head.number, r->generiert, r->nItems);
    for (int s : r->settings)
        std::fprintf(f, " %d", s);
    std::fputc(' ', f);
    writeName(f, g->head.name);
    for (int i = 0; i < r->nItems; ++i)
        std::fprintf(f, "%d %d %d %d\n", r->items[i].v[0], r->items[i].v[1], r->items[i].v[2],
                     r->items[i].v[3]);
    // The third line count stands last, behind type and value, and readRegeln picks it up as p[4].
    // Keep this order on both sides.
    std::fprintf(f, "%d %d %d %d %d\n", r->nZeilen[0], r->nZeilen[1], r->regelTyp, r->wertY,
                 r->nZeilen[2]);
    // The three kinds of lines lie one after the other in a single array: counts 2, 1 and 3 give
    // six lines to write. Their factors keep four decimals in the file.
    const int total = r->nZeilen[0] + r->nZeilen[1] + r->nZeilen[2];
    for (int i = 0; i < total; ++i) {
        const LkomRegelZeile &z = r->zeilen[i];
        std::fprintf(f, "%d %d %.4f %.4f %.4f %.4f\n", z.i[0], z.i[1], z.f[0], z.f[1], z.f[2],
                     z.f[3]);
    }
}

template <class T, class Count, class Get> int countPresent(const Nachweis *n, Count count, Get get)
{
    // Must count exactly what the loops in writeCheck write, which skip null entries. A differing
    // count would make the reader run into the next section.
    int c = 0;
    for (int i = 0; i < count(n); ++i)
        c += get(n, i) != nullptr;
    return c;
}

int countRules(const Nachweis *n)
{
    int c = 0;
    // A group without a generation rule is left out here and in writeCheck alike, so the announced
    // number matches the records.
    for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(n); ++i)
        c += Get_LastkollektivGruppe_LkomRegel(Get_Nachweis_LastkollektivGruppe(n, i)) != nullptr;
    return c;
}

void writeCheck(FILE *f, const Nachweis *n)
{
    const int ne = countPresent<Extremierung>(n, Count_Nachweis_Extremierungen,
                                              Get_Nachweis_Extremierung);
    const int nk = countPresent<Lastkollektiv>(n, Count_Nachweis_Lastkollektive,
                                               Get_Nachweis_Lastkollektiv);
    // Nine integers, of which readCheck uses the first six: number, type, active, and the counts
    // of extremization rules, load collectives and generation rules.
    std::fprintf(f, " %d %d %d %d %d %d 0 0 0 ", n->head.number, n->typ,
                 (n->head.type & NACHWEIS_INAKTIV) ? 0 : 1, ne, nk, countRules(n));
    writeName(f, n->head.name);
    // Three empty lists. The reader expects a count for each and skips as many integers as it
    // states.
    std::fprintf(f, " 0 0 0\n");
    writeOptions(f, n);
    for (int i = 0; i < Count_Nachweis_Extremierungen(n); ++i)
        if (const Extremierung *e = Get_Nachweis_Extremierung(n, i))
            writeExtremierung(f, n, e, i);
    // Load collective rows follow the extremization rules in the parameter table: with 3 rules,
    // collective 0 uses row 3. The same offset is applied on reading.
    const int extrCount = Count_Nachweis_Extremierungen(n);
    for (int i = 0; i < Count_Nachweis_Lastkollektive(n); ++i)
        if (const Lastkollektiv *k = Get_Nachweis_Lastkollektiv(n, i))
            writeLastkollektiv(f, n, k, extrCount + i);
    for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(n); ++i) {
        const LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(n, i);
        if (const LkomRegel *r = Get_LastkollektivGruppe_LkomRegel(g))
            writeRegel(f, g, r);
    }
    // The comment closes the check's record and is what version 5 adds, so the reader looks for it
    // from that version on.
    Write_Text_Block(f, n->head.text);
}

void writeSettings(FILE *f, const NachweisGruppe *g)
{
    const NachweisGruppeData *d = g ? static_cast<const NachweisGruppeData *>(g->data) : nullptr;
    if (!d) {
        std::fprintf(f, "Snow: %d\n", (Global_Nachweis_Optionen & SNOW_BIT) ? 1 : 0);
        return;
    }
    const double *p = d->paraDouble;
    std::fprintf(f, "Snow: %d\n", d->snow);
    // Values 6 and 7 stand before 4 and 5 in this line; readSettings scans them in the same order.
    // Two decimals are kept, so 0.123 comes back as 0.12.
    std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", d->paraInt[0],
                 d->paraInt[1], p[0], p[1], p[2], p[3], p[6], p[7], p[4], p[5]);
    std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", d->holzInt[0], d->holzInt[1],
                 d->holzInt[2], d->holzInt[3], d->holzDouble[0], d->holzDouble[1],
                 d->holzDouble[2], d->holzDouble[3]);
    for (double k : d->kmod)
        std::fprintf(f, " %.2f", k);
    std::fprintf(f, "\n");
    const double *m = d->moreDouble;
    // The six numbers lose their decimals here: 2.6 is written as 3.
    std::fprintf(f, "more: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", d->moreInt, m[0], m[1], m[2],
                 m[3], m[4], m[5]);
}

// ---- reading --------------------------------------------------------------------------------------

// A name between the brackets: at most 99 characters, trailing blanks removed. false when the
// brackets are missing or hold nothing.
bool readName(FILE *f, char *name)
{
    if (Read_Bracketed_Name(f, name) <= 0)
        return false;
    Trim_String(name, TRIM_TRAILING);
    return true;
}

bool readInts(FILE *f, int *v, int n)
{
    // The blank in the format also skips line ends, so a record may be spread over several lines.
    // On failure the values read so far stay in v.
    for (int i = 0; i < n; ++i)
        if (std::fscanf(f, " %d", &v[i]) != 1)
            return false;
    return true;
}

// The load case a row names: a negative number -m the imperfection m.
Lastfall *findLastfall(int number)
{
    // Looks in the model's actions, which must therefore be loaded before the block is read. The
    // number -3 searches for IMPERFEKTION_OFFSET + 3.
    return Find_Lastfall_ByNummer(Global_EinwirkungsGruppe,
                                  number < 0 ? IMPERFEKTION_OFFSET - number : number);
}

unsigned situationFlag(const Einwirkung *a)
{
    if (!a)
        return 0;
    // Action types 6 and 7 mark an accidental and an earthquake situation. The block does not
    // carry these flags; the readers gather them from the owners of the rows.
    return a->actionType == 6 ? EXTR_AUSSERGEWOEHNLICH : a->actionType == 7 ? EXTR_ERDBEBEN : 0;
}

void setParameterRow(Nachweis *n, int index, int number, const int *e)
{
    Nchw_Parameter_Tables *t = tablesOf(n);
    int *row = t ? Get_Parameter_Row_For_Write(t, index) : nullptr;
    if (!row)
        return;
    row[0] = number;
    // No pairs yet. A load collective requests its pairs after this call, since a later reset
    // would cut the row off from them.
    row[1] = -1;
    std::copy(e, e + 10, row + 2);
}

// One set runs through all checks of a block, so ids continue from check to check: if the first
// check has 3 extremization rules with ids 1 to 3, the next check begins at 4.
struct Counters {
    int check = 0, extr = 0, lkom = FIRST_LKOM_ID;
};

bool readExtremierungen(FILE *f, Nachweis *n, int count, Counters &c)
{
    for (int i = 0; i < count; ++i) {
        int v[13];
        char name[KVT_NAME_SIZE];
        if (!readInts(f, v, 13) || !readName(f, name))
            return false;
        const int *e = v + 3;
        setParameterRow(n, i, v[0], e);
        // Inverse of writeExtremierung: bit 2 for rows of load cases, bit 1 for rows of actions. A
        // record with third integer 1 and e[2] 1 gives 0x20002.
        unsigned flags = e[2] == 1 ? 2 : 1;
        if (v[2] == 1)
            flags |= 0x20000;
        if (e[0] == 4)
            flags |= EXTR_OHNE_LEITEINWIRKUNG;
        Extremierung *x = New_Nachweis_Extremierung(n, flags, v[0], c.extr + 1 + i, name);
        if (!x)
            return false;
        for (int r = 0; r < v[1]; ++r) {
            int number;
            double a, b, cc, d;
            if (std::fscanf(f, " %d%lf%lf%lf%lf", &number, &a, &b, &cc, &d) != 5)
                return false;
            const Einwirkung *owner = nullptr;
            int ok;
            // The flag decides how the row's number is looked up: as a load case, or as an action.
            // A number the model does not know refuses the whole block, because the rule would
            // otherwise lose a row.
            if (e[2] == 1) {
                Lastfall *lc = findLastfall(number);
                if (!lc)
                    return false;
                owner = lc->owner;
                // The file lists the factors from f4 down to f1, so they are handed over in
                // reverse.
                ok = Add_Extremierung_Zeile(x, 2, lc, d, cc, b, a);
            } else {
                Einwirkung *act =
                    Find_EinwirkungsGruppe_Einwirkung_ByNummer(Global_EinwirkungsGruppe, number);
                if (!act)
                    return false;
                owner = act;
                ok = Add_Extremierung_Zeile(x, 1, act, d, cc, b, a);
            }
            if (!ok)
                return false;
            x->head.type |= situationFlag(owner);
        }
    }
    // Added once after the loop, because the ids inside it are formed from the old value plus i.
    c.extr += count;
    return true;
}

bool readLastkollektive(FILE *f, Nachweis *n, int extrCount, int count, Counters &c)
{
    for (int i = 0; i < count; ++i) {
        int v[12];
        char name[KVT_NAME_SIZE];
        if (!readInts(f, v, 12) || !readName(f, name))
            return false;
        const int index = extrCount + i;
        // Fills v[2] to v[11] into the row before the pairs are requested for the same index.
        setParameterRow(n, index, v[0], v + 2);
        Nchw_Parameter_Tables *t = tablesOf(n);
        int *pairs = t && v[1] > 0 ? Get_Parameter_Pairs_For_Write(t, index, v[1]) : nullptr;
        Lastkollektiv *k = New_Nachweis_Lastkollektiv(n, 2, v[0], ++c.lkom, name);
        if (!k)
            return false;
        for (int r = 0; r < v[1]; ++r) {
            int number, value;
            double a, b;
            if (std::fscanf(f, " %d%d%lf%lf", &number, &value, &a, &b) != 4)
                return false;
            // Number and value alternate in the flat array: row 2 fills places 4 and 5. The number
            // is kept as in the file, negative for an imperfection, so that writeLastkollektiv
            // finds it equal to its target again.
            if (pairs) {
                pairs[2 * r] = number;
                pairs[2 * r + 1] = value;
            }
            Lastfall *lc = findLastfall(number);
            if (!lc || !Add_Lastkollektiv_Zeile(k, 2, lc, b, a))
                return false;
            k->head.type |= situationFlag(lc->owner);
        }
    }
    return true;
}

bool readRegeln(FILE *f, Nachweis *n, int count, int version, Counters &c)
{
    for (int i = 0; i < count; ++i) {
        // Cleared because version 3 has ten integers here; the eighth setting then stays 0.
        int v[11] = {};
        char name[KVT_NAME_SIZE];
        if (!readInts(f, v, 10) || (version >= 4 && !readInts(f, v + 10, 1)) || !readName(f, name))
            return false;
        // Made with room for the items but without lines, whose counts come later in the record.
        LkomRegel *r = Create_LkomRegel(std::max(v[2], 0), 0, 0, 0);
        if (!r)
            return false;
        LastkollektivGruppe *g =
            New_Nachweis_LastkollektivGruppe(n, 0, v[0], c.lkom + 1, name, LKOMREGEL_TAG, r);
        // Until the group exists the rule belongs to this function and must be freed here. After
        // that the error paths leave it to the group, which goes when the whole block is refused.
        if (!g) {
            Free_LkomRegel(r);
            return false;
        }
        r->generiert = v[1];
        std::copy(v + 3, v + 11, r->settings);
        for (int j = 0; j < r->nItems; ++j)
            if (!readInts(f, r->items[j].v, 4))
                return false;
        int p[5];
        // Sets the line counts while keeping the items just read. It has to come before the loop
        // below, which writes into the lines it provides.
        if (!readInts(f, p, 5) || !Resize_LkomRegel(r, r->nItems, p[0], p[1], p[4]))
            return false;
        r->regelTyp = p[2];
        r->wertY = p[3];
        const int total = r->nZeilen[0] + r->nZeilen[1] + r->nZeilen[2];
        for (int j = 0; j < total; ++j) {
            LkomRegelZeile &z = r->zeilen[j];
            if (std::fscanf(f, " %d%d%f%f%f%f", &z.i[0], &z.i[1], &z.f[0], &z.f[1], &z.f[2],
                            &z.f[3]) != 6)
                return false;
        }
        // asking for the collectives generates them now
        c.lkom += Count_LastkollektivGruppe_Lastkollektive(g);
    }
    return true;
}

bool readCheck(FILE *f, NachweisGruppe *group, int version, Counters &c)
{
    int v[9];
    char name[KVT_NAME_SIZE];
    if (!readInts(f, v, 9) || !readName(f, name))
        return false;
    // Bits 1, 2 and 4 tell which kinds of content the check has: 2 extremization rules, no load
    // collectives and 1 generation rule give 5.
    unsigned flags = (v[3] > 0 ? 1 : 0) | (v[4] > 0 ? 2 : 0) | (v[5] > 0 ? 4 : 0);
    if (v[2] == 0)
        flags |= NACHWEIS_INAKTIV;
    Nachweis *n = New_NachweisGruppe_Nachweis(group, flags, v[0], ++c.check, name, v[1], nullptr);
    if (!n)
        return false;
    for (int s = 0; s < 3; ++s) {
        int count, ignored;
        if (std::fscanf(f, " %d", &count) != 1)
            return false;
        for (int j = 0; j < count; ++j)
            if (std::fscanf(f, " %d", &ignored) != 1)
                return false;
    }
    int count, list[MAX_OPTIONS] = {};
    if (std::fscanf(f, " %d", &count) != 1)
        return false;
    // Options beyond the twentieth are still read, so that the file position stays right for what
    // follows, but are dropped.
    for (int j = 0; j < count; ++j) {
        int value;
        if (std::fscanf(f, " %d", &value) != 1)
            return false;
        if (j < MAX_OPTIONS)
            list[j] = value;
    }
    count = std::min(count, int(MAX_OPTIONS));
    if (NachweisData *d = Get_Nachweis_Data(n); d && count > 0)
        Decode_Nachweis_Optionen(n->typ, list, count, d->ints, d->nInts);
    // One row per extremization rule and load collective, provided before the readers fill them by
    // index. Negative counts are taken as 0.
    if (Nchw_Parameter_Tables *t = tablesOf(n))
        if (!Grow_Parameter_Rows(t, std::max(v[3], 0) + std::max(v[4], 0)))
            return false;
    // The order is that of the file, and the rules come last also because their generated
    // collectives take ids after those read directly.
    if (!readExtremierungen(f, n, v[3], c) || !readLastkollektive(f, n, v[3], v[4], c)
        || !readRegeln(f, n, v[5], version, c))
        return false;
    if (version >= 5) {
        // A damaged comment (a text beyond its stated length, a NUL byte) refuses the block
        // rather than keeping a shortened comment the next save would write.
        char *text = nullptr;
        if (Read_Text_Block_Checked(f, &text) != 1) {
            std::free(text);
            return false;
        }
        Loadcase_Set_KVTExportHead_Text(text, &n->head);
    }
    return true;
}

// The settings lines; forgiving: a short line resets the record to the defaults.
void readSettings(FILE *f, NachweisGruppeData *d, int version)
{
    int snow;
    // Without this line the record of the new group and the global snow bit stay as they are.
    if (std::fscanf(f, "\nSnow: %d", &snow) != 1)
        return;
    if (snow)
        Global_Nachweis_Optionen |= SNOW_BIT;
    else
        Global_Nachweis_Optionen &= ~SNOW_BIT;
    // Scanning goes into a copy, so a line that breaks off halfway leaves no mixture of old and
    // new values in the record.
    NachweisGruppeData x = *d;
    double *p = x.paraDouble;
    bool ok = std::fscanf(f, "\nPara: %d %d %lf %lf %lf %lf %lf %lf %lf %lf", &x.paraInt[0],
                          &x.paraInt[1], &p[0], &p[1], &p[2], &p[3], &p[6], &p[7], &p[4],
                          &p[5]) == 10;
    // Version 3 ends after the first parameter line; the remaining fields then keep what the group
    // was created with.
    if (ok && version >= 4) {
        ok = std::fscanf(f, "\nHolz: %d %d %d %d %lf %lf %lf %lf", &x.holzInt[0], &x.holzInt[1],
                         &x.holzInt[2], &x.holzInt[3], &x.holzDouble[0], &x.holzDouble[1],
                         &x.holzDouble[2], &x.holzDouble[3]) == 8;
        // After the first failure the remaining scans are skipped and ok stays false.
        for (double &k : x.kmod)
            ok = ok && std::fscanf(f, " %lf", &k) == 1;
        double *m = x.moreDouble;
        ok = ok && std::fscanf(f, "\nmore: %d %lf %lf %lf %lf %lf %lf", &x.moreInt, &m[0], &m[1],
                               &m[2], &m[3], &m[4], &m[5]) == 7;
    }
    *d = ok ? x : *Default_NachweisGruppeData();
    // Set last, because the assignment before it overwrites the whole record, including this
    // field. The snow value read thus survives even a reset to the defaults.
    d->snow = snow;
}

} // namespace

int Encode_Nachweis_Optionen(int typ, const int *params, int nParams, int *list, int listSize)
{
    if (!list || listSize <= 0)
        return 0;
    std::fill(list, list + listSize, 0);
    const NchwTypDef *t = definitionOf(typ);
    if (!t)
        return 0;
    // The smallest of the three limits also becomes the count returned, so options that carry no
    // value are listed as 0 rather than left out.
    const int length = std::min({t->optionCount, listSize, int(NCHW_MAX_OPTIONEN)});
    // Option ids count from 1 and name the place in params, while the list follows the catalogue.
    // With value-carrying options of ids 3 and 1, params 7, 8, 9 give the list 9, 7. If an id
    // occurs twice, the first such option gets the value.
    for (int s = 1; params && s <= nParams; ++s)
        for (int j = 0; j < length; ++j)
            if (t->options[j].id == s && carriesValue(t->options[j])) {
                list[j] = params[s - 1];
                break;
            }
    return std::max(length, 0);
}

void Decode_Nachweis_Optionen(int typ, const int *list, int listLength, int *params, int nParams)
{
    if (!params || nParams <= 0)
        return;
    // Cleared first, so an unknown type, a short list or an id without option leaves 0 and no
    // earlier value.
    std::fill(params, params + nParams, 0);
    const NchwTypDef *t = definitionOf(typ);
    if (!t || !list)
        return;
    const int length = std::min({listLength, t->optionCount, int(NCHW_MAX_OPTIONEN)});
    // Reverses the encoding: for option ids 3 and 1, the list 9, 7 gives params 7, 0, 9. The value
    // of the unlisted id 2 is not in the block and comes back as 0.
    for (int s = 1; s <= nParams; ++s)
        for (int j = 0; j < length; ++j)
            if (t->options[j].id == s && carriesValue(t->options[j])) {
                params[s - 1] = list[j];
                break;
            }
}

int Write_Nachweise_Block(FILE *file)
{
    if (!file)
        return 0;
    const NachweisGruppe *g = Global_NachweisGruppe;
    int n = 0;
    // Empty places in the group are not counted, in step with the writing loop below.
    for (int i = 0; i < Count_NachweisGruppe_Nachweise(g); ++i)
        n += Get_NachweisGruppe_Nachweis(g, i) != nullptr;
    std::fprintf(file, "\n%s %d\n%d\n", KEYWORD, n, BLOCK_VERSION);
    for (int i = 0; i < Count_NachweisGruppe_Nachweise(g); ++i)
        if (const Nachweis *c = Get_NachweisGruppe_Nachweis(g, i))
            writeCheck(file, c);
    writeSettings(file, g);
    // The stream's error state persists, so this single test covers the writes above and also a
    // failure that occurred before the call.
    return std::ferror(file) ? 0 : 1;
}

int Read_Nachweise_Block(FILE *file)
{
    if (!file)
        return 0;
    // Kept until the new block is accepted in full, so that a refused block leaves the model with
    // its former checks.
    NachweisGruppe *previous = Global_NachweisGruppe;
    NachweisGruppe *group = Create_NachweisGruppe_Empty();
    if (!group)
        return 0;
    Global_NachweisGruppe = group;
    int n = 0, version = 0;
    // The version is read after the keyword was found, and a version outside 3 to 5 refuses the
    // block before any check is created.
    bool ok = Find_Keyword_Value(KEYWORD, file, &n) && std::fscanf(file, " %d", &version) == 1
              && version >= 3 && version <= BLOCK_VERSION;
    Counters c;
    for (int i = 0; ok && i < n; ++i)
        ok = readCheck(file, group, version, c);
    if (!ok) {
        // The global pointer goes back before the half-filled group is freed, so it does not point
        // to released memory.
        Global_NachweisGruppe = previous;
        Free_NachweisGruppe(group);
        return 0;
    }
    // Reached after all checks were accepted, so a refused block leaves the global snow bit alone.
    // Faulty settings lines do not refuse the block.
    if (auto *d = static_cast<NachweisGruppeData *>(group->data)) {
        readSettings(file, d, version);
        // the run takes the class the model's actions hold: it follows the snow switch read
        Apply_Auto_KLED(Global_EinwirkungsGruppe, d->snow);
    }
    Free_NachweisGruppe(previous);
    return 1;
}
