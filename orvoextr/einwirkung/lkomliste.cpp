// Explicit load-collective lists, the check-group settings record and the parameter tables of a
// check; see lkomliste.h.
#include "orvoextr/einwirkung/lkomliste.h"

#include "kvtlib/kvtmem.h"
#include "platform/orvowin/message.h"
#include "platform/os/readrule.h"

#include <cstring>

namespace {

// Passed with __LINE__ to the KVT memory functions, so that each block is tied to its place in the
// source.
const char SRC[] = "lkomliste.cpp";

void release(void *block)
{
    KVTFree(SRC, __LINE__, "null", block);
}

// The list of a group, or null when the group, its data or the table is absent or when the data
// carries another type index. The count and get entries of the table pass this null on and so
// answer 0 and null.
LkomListe *listOf(const LastkollektivGruppe *g, const Type_Ops *ops)
{
    LkomListe *l = g ? static_cast<LkomListe *>(g->data) : nullptr;
    return l && ops && l->typeIndex == ops->typeIndex ? l : nullptr;
}

// Fills its place in the table for a list that has nothing to do there.
void noReferences(LastkollektivGruppe *, void *, const Type_Ops *)
{
}

int flagsZero(LastkollektivGruppe *, const Type_Ops *)
{
    return 0;
}

// The only entry in which the table of Get_LkomListe_Ops_Table differs from baseOps.
int flagsOne(LastkollektivGruppe *, const Type_Ops *)
{
    return 1;
}

// Filled by position, so the order must follow the members of Type_Ops. The type index 0 is the
// one Create_LkomListe_Sized writes into each list.
const Type_Ops baseOps = {0,
                          Create_LkomListe,
                          Free_LkomListe_Ops,
                          nullptr,
                          nullptr,
                          nullptr,
                          nullptr,
                          Read_LkomListe_Ops,
                          Write_LkomListe_Ops,
                          noReferences,
                          Count_LkomListe_Ops,
                          Get_LkomListe_Ops,
                          flagsZero};

// Skips the rest of the current line.
void skipLine(FILE *file)
{
    // int, not char, so that the end of the file stays distinct from a character with the value
    // 255.
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
}

// The rest of the current line into buffer (cut to size - 1 characters, the rest skipped).
void readRestOfLine(FILE *file, char *buffer, size_t size)
{
    size_t n = 0;
    int c;
    // Reads on to the line end even when the buffer is full, so the next read starts on a new
    // line. The size must be at least 1 to leave room for the terminator.
    while ((c = std::fgetc(file)) != EOF && c != '\n')
        if (n + 1 < size)
            buffer[n++] = char(c);
    buffer[n] = '\0';
}

// The name between two apostrophes: at most 99 characters kept, trailing blanks removed.
bool readQuotedName(FILE *file, char *name, size_t size)
{
    // Blanks and line ends before the opening apostrophe are passed over, and the name itself may
    // contain blanks. The closing apostrophe is consumed, while the rest of the line is left to
    // the caller. A name that the end of the file cuts off counts as a failure.
    int c;
    while ((c = std::fgetc(file)) == ' ' || c == '\t' || c == '\r' || c == '\n') {
    }
    if (c != '\'')
        return false;
    size_t n = 0;
    while ((c = std::fgetc(file)) != EOF && c != '\'')
        if (n + 1 < size)
            name[n++] = char(c);
    if (c == EOF)
        return false;
    // A name of blanks alone becomes empty.
    while (n > 0 && name[n - 1] == ' ')
        --n;
    name[n] = '\0';
    return true;
}

// Serves three purposes: the start of a new record, the values written when no record is given,
// and the fallback for single values refused on reading.
const NachweisGruppeData defaultSettings = {
    0,
    {4, 1},
    {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
    {0, 1, 1, 1},
    {1.3, 1.3, 1.0, 0.6},
    {0.6, 0.7, 0.8, 0.9, 1.1},
    1,
    {300, 150, 200, 100, 200, 100},
};

// The "Para" doubles stand in the file in the order 1, 2, 3, 4, 7, 8, 5, 6.
const int paraFileOrder[8] = {0, 1, 2, 3, 6, 7, 4, 5};

// Also returned for rows that do not exist. Column 1 is the index of the row's first pair, and -1
// there means that no pairs are reserved.
const int defaultRow[PARAMETER_ROW_WIDTH] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0};
const int defaultPair[PARAMETER_PAIR_WIDTH] = {-1, 1};

// Makes room for n rows and does not shrink. Only the new rows get the defaults: growing from 10
// to 25 fills rows 10 to 24. If the memory is refused, array and allocated stay as they were. A
// successful call may move the block, so row pointers fetched earlier must not be used afterwards.
template <int W>
bool growTable(int (*&array)[W], int &allocated, int n, const int *fill)
{
    if (n <= allocated)
        return true;
    void *grown = KVTRealloc(SRC, __LINE__, "null", array, size_t(n) * sizeof(int[W]));
    if (grown == nullptr)
        return false;
    array = static_cast<int(*)[W]>(grown);
    for (int i = allocated; i < n; ++i)
        std::memcpy(array[i], fill, sizeof(int[W]));
    allocated = n;
    return true;
}

}  // namespace

// ---- Explicit list ----------------------------------------------------------------------------

const Type_Ops *Get_LkomListe_Base_Ops(void)
{
    return &baseOps;
}

const Type_Ops *Get_LkomListe_Ops_Table(void)
{
    // Built once on the first call and shared by all callers; everything but the flags entry comes
    // from baseOps.
    static Type_Ops copy = [] {
        Type_Ops t = baseOps;
        t.flags = flagsOne;
        return t;
    }();
    return &copy;
}

LkomListe *Create_LkomListe_Sized(int size)
{
    LkomListe *l = static_cast<LkomListe *>(KVTCalloc(SRC, __LINE__, "null", 1, sizeof(LkomListe)));
    if (l == nullptr)
        return nullptr;
    l->typeIndex = 0;
    l->kollektive = Create_PtrArr(size);
    // The list is released again here, so the caller gets either a complete list or nothing.
    if (l->kollektive == nullptr) {
        release(l);
        return nullptr;
    }
    return l;
}

// The group only has to be present; nothing is read from it.
void *Create_LkomListe(void *group)
{
    return group ? Create_LkomListe_Sized(0) : nullptr;
}

// The list owns its collectives, so they are freed before the array that holds their pointers.
void Free_LkomListe(LkomListe *l)
{
    if (l == nullptr)
        return;
    for (int i = Get_PtrArr_Count(l->kollektive) - 1; i >= 0; --i)
        Free_Lastkollektiv(static_cast<Lastkollektiv *>(Get_PtrArr_Item(l->kollektive, i)));
    Free_PtrArr(l->kollektive);
    release(l);
}

// With a foreign type index the contents cannot be taken for a list, so only the block itself is
// released.
void Free_LkomListe_Ops(void *data, const Type_Ops *ops)
{
    LkomListe *l = static_cast<LkomListe *>(data);
    if (l == nullptr || ops == nullptr)
        return;
    if (l->typeIndex == ops->typeIndex)
        Free_LkomListe(l);
    else
        release(l);
}

void *Read_LkomListe_Ops(FILE *file, LastkollektivGruppe *group, EinwirkungsGruppe *actions)
{
    return Read_LkomListe(file, group, actions);
}

int Write_LkomListe_Ops(FILE *file, LastkollektivGruppe *group, void *, const Type_Ops *)
{
    return Write_LkomListe(file, group);
}

int Count_LkomListe_Ops(LastkollektivGruppe *group, const Type_Ops *ops)
{
    return Count_LkomListe(listOf(group, ops));
}

Lastkollektiv *Get_LkomListe_Ops(LastkollektivGruppe *group, int index, const Type_Ops *ops)
{
    return Get_LkomListe_Lastkollektiv(listOf(group, ops), index);
}

int Count_LkomListe(const LkomListe *l)
{
    return l ? Get_PtrArr_Count(l->kollektive) : 0;
}

Lastkollektiv *Get_LkomListe_Lastkollektiv(const LkomListe *l, int index)
{
    return l ? static_cast<Lastkollektiv *>(Get_PtrArr_Item(l->kollektive, index)) : nullptr;
}

// The group must have its table and data and be of the list's type, as the data is cast without a
// further look. On 1 the list owns k and frees it later; on 0 k still belongs to the caller.
int Add_LkomListe_Lastkollektiv(LastkollektivGruppe *g, Lastkollektiv *k)
{
    if (g == nullptr || k == nullptr || g->ops == nullptr || g->data == nullptr
        || g->genTyp != baseOps.typeIndex)
        return 0;
    LkomListe *l = static_cast<LkomListe *>(g->data);
    if (!Add_List_Obj(l->kollektive, k))
        return 0;
    k->owner = g->owner;
    return 1;
}

// Fetches the collectives through the group's functions instead of casting its data. A missing
// collective ends the writing with 0, and the lines written before it remain in the file. On the
// normal way out the stream's error flag decides the result.
int Write_LkomListe(FILE *file, LastkollektivGruppe *g)
{
    if (file == nullptr || g == nullptr)
        return 0;
    const int n = Count_LastkollektivGruppe_Lastkollektive(g);
    std::fprintf(file, "%d /\n", n);
    for (int i = 0; i < n; ++i) {
        const Lastkollektiv *k = Get_LastkollektivGruppe_Lastkollektiv(g, i);
        if (k == nullptr)
            return 0;
        // The code packs both flags and the row type into one number. An EXTR_ERDBEBEN collective
        // with row type 1 gives 0x200 + 1 and stands in the file as 513; the reader strips 0x300
        // and finds 1, hence type 1. With nothing left over it takes type 2.
        int code = 0;
        if (k->head.type & EXTR_AUSSERGEWOEHNLICH)
            code |= 0x100;
        if (k->head.type & EXTR_ERDBEBEN)
            code |= 0x200;
        if ((k->head.type & EXTR_ZEILEN_MASKE) == 1)
            code |= 1;
        const int rows = Count_Lastkollektiv_Zeilen(k);
        std::fprintf(file, "%d %d %d '%s' /\n", k->head.number, code, rows,
                     k->head.name ? k->head.name : "");
        for (int r = 0; r < rows; ++r) {
            const LastkollektivZeile *row = Get_Lastkollektiv_Zeile(k, r);
            const KVTExportHead *target =
                row ? static_cast<const KVTExportHead *>(row->target) : nullptr;
            // f2 comes before f1 in the file, and the reader hands its two values over in turned
            // order to match. A row without a target is written with number 0.
            std::fprintf(file, "%d %.6f %.6f /\n", target ? target->number : 0,
                         row ? row->f2 : 0.0, row ? row->f1 : 0.0);
        }
    }
    return std::ferror(file) == 0;
}

// The actions must already be in place, since each row names its target by number and is resolved
// at once. The result belongs to the caller.
LkomListe *Read_LkomListe(FILE *file, LastkollektivGruppe *g, EinwirkungsGruppe *actions)
{
    if (file == nullptr || g == nullptr || actions == nullptr)
        return nullptr;
    LkomListe *l = Create_LkomListe_Sized(0);
    if (l == nullptr)
        return nullptr;
    const int G = g->head.number;
    int count = 0;
    // An unreadable count is taken as 0 and gives an empty list, not a failure.
    if (std::fscanf(file, " %d", &count) != 1)
        count = 0;
    skipLine(file);
    // Every failure reports its message and ends the reading with nothing left.
    auto fail = [&](Lastkollektiv *k) -> LkomListe * {
        // k is for a collective that is not yet in the list. Once it has been added, null must be
        // passed, because freeing the list frees it too and it would otherwise be released twice.
        Free_Lastkollektiv(k);
        Free_LkomListe(l);
        return nullptr;
    };
    for (int i = 0; i < count; ++i) {
        int N = 0, code = 0, rows = 0;
        char name[100];
        char rest[256];
        if (std::fscanf(file, " %d %d %d", &N, &code, &rows) != 3
            || !readQuotedName(file, name, sizeof name)) {
            PrintMessage("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", G, i + 1);
            return fail(nullptr);
        }
        readRestOfLine(file, rest, sizeof rest);
        // An optional number after the name. The lines Write_LkomListe produces have only " /"
        // there, at which the conversion fails, so more becomes 0 and the rows follow directly.
        int more = 0;
        if (std::sscanf(rest, " %d", &more) != 1)
            more = 0;
        unsigned int flags = 0;
        if (code & 0x100)
            flags |= EXTR_AUSSERGEWOEHNLICH;
        if (code & 0x200)
            flags |= EXTR_ERDBEBEN;
        const int rowType = (code & ~0x300) == 0 ? 2 : 1;
        flags |= unsigned(rowType);
        // The identifiers follow on from the group's own: with ID 500 the collectives get 500,
        // 501, 502.
        Lastkollektiv *k = Create_Lastkollektiv(flags, N, g->head.ID + i, name);
        // If adding fails, k is still outside the list and has to be freed on its own.
        if (k == nullptr || !Add_List_Obj(l->kollektive, k)) {
            PrintMessage("Interner Fehler: Lastkollektivgruppe %d: Lastkollektiv %d.", G, N);
            return fail(k);
        }
        // Bit 0 announces a parameter block. It is read into a local block, copied to the
        // collective and then freed, whether or not reading and copying worked.
        if (more & 1) {
            KVTParam block;
            Loadcase_Init_KVTParam(&block);
            const bool ok = Loadcase_Read_KVTParam(file, 10, 10, 0, &block)
                            && Loadcase_Copy_KVTParam(&k->param, &block);
            Loadcase_Free_KVTParam(&block);
            if (!ok) {
                PrintMessage("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", G, i + 1);
                return fail(nullptr);
            }
            skipLine(file);
        }
        // A nonzero number also stands for one further line, which is passed over unread.
        if (more != 0)
            skipLine(file);
        k->owner = g->owner;
        k->gruppe = g;
        for (int r = 0; r < rows; ++r) {
            int number = 0;
            float v1 = 0, v2 = 0;
            if (std::fscanf(file, " %d %f %f", &number, &v1, &v2) != 3) {
                PrintMessage("Lesefehler: Lastkollektivgruppe %d: Lastkollektiv %d.", G, N);
                return fail(nullptr);
            }
            skipLine(file);
            void *target = nullptr;
            // Type 1 rows name an action, type 2 rows a load case or an imperfection: 3 looks for
            // load case 3, -3 for imperfection 3.
            if (rowType == 1) {
                target = Find_EinwirkungsGruppe_Einwirkung_ByNummer(actions, number);
                if (target == nullptr) {
                    PrintMessage("Fehler: Lastkollektivgruppe %d: Lastkollektiv %d: Einwirkung %d "
                                 "existiert nicht.",
                                 G, N, number);
                    return fail(nullptr);
                }
            } else {
                // A negative number -n names the imperfection n.
                target = Find_Lastfall_ByNummer(
                    actions, number < 0 ? To_Imperfektion_Nummer(-number) : number);
                if (target == nullptr) {
                    PrintMessage("Fehler: Nachweis %d: Lastkollektiv %d: %s %d existiert nicht.", G,
                                 N, number < 0 ? "Imperfektion" : "Lastfall", number);
                    return fail(nullptr);
                }
            }
            // The second value read goes first, undoing the order in which Write_LkomListe puts f2
            // and f1.
            if (!Add_Lastkollektiv_Zeile(k, rowType, target, double(v2), double(v1))) {
                PrintMessage("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", G, N,
                             r + 1);
                return fail(nullptr);
            }
        }
    }
    return l;
}

// ---- Settings record --------------------------------------------------------------------------

const NachweisGruppeData *Default_NachweisGruppeData(void)
{
    return &defaultSettings;
}

// A new record starts with all defaults, so a reader that fills only part of it leaves the rest
// meaningful.
NachweisGruppeData *Create_NachweisGruppeData(void)
{
    NachweisGruppeData *d = static_cast<NachweisGruppeData *>(
        KVTMalloc(SRC, __LINE__, "null", sizeof(NachweisGruppeData)));
    if (d)
        *d = defaultSettings;
    return d;
}

void Free_NachweisGruppeData(NachweisGruppeData *d)
{
    release(d);
}

void *Create_NachweisGruppeData_Ops(void *)
{
    return Create_NachweisGruppeData();
}

void Free_NachweisGruppeData_Ops(void *data, const Type_Ops *)
{
    Free_NachweisGruppeData(static_cast<NachweisGruppeData *>(data));
}

void *Read_NachweisGruppeData_Ops(FILE *file, void *)
{
    return Read_NachweisGruppeData(file);
}

int Write_NachweisGruppeData_Ops(FILE *file, void *data, const Type_Ops *)
{
    return Write_NachweisGruppeData(file, static_cast<const NachweisGruppeData *>(data));
}

// Version 1 holds the first eleven values only, and the rest keep their defaults; version 2 adds
// the three further groups. Any other version, or a value missing from the expected set, gives
// null and no partly filled record.
NachweisGruppeData *Read_NachweisGruppeData(FILE *file)
{
    if (file == nullptr)
        return nullptr;
    int version = 0;
    if (std::fscanf(file, " %d", &version) != 1 || (version != 1 && version != 2))
        return nullptr;
    NachweisGruppeData *d = Create_NachweisGruppeData();
    if (d == nullptr)
        return nullptr;
    // Copied before the reading overwrites the fields, so that a refused value can be put back.
    const NachweisGruppeData defaults = *d;
    // Taken once, just after the version number; the messages therefore name the start of the
    // record, not the line of the single value.
    const int line = readLineAt(file) + 1;
    double para[8];
    bool ok = std::fscanf(file, " %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf", &d->snow,
                          &d->paraInt[0], &d->paraInt[1], &para[0], &para[1], &para[2], &para[3],
                          &para[4], &para[5], &para[6], &para[7])
              == 11;
    // The fifth value in the file, para[4], goes to paraDouble[6], and the seventh to
    // paraDouble[4].
    for (int i = 0; ok && i < 8; ++i)
        d->paraDouble[paraFileOrder[i]] = para[i];
    // The groups are read in file order, and && stops at the first one that is short, so later
    // fields are not filled from the wrong place.
    if (ok && version == 2) {
        ok = std::fscanf(file, " %d %d %d %d %lf %lf %lf %lf", &d->holzInt[0], &d->holzInt[1],
                         &d->holzInt[2], &d->holzInt[3], &d->holzDouble[0], &d->holzDouble[1],
                         &d->holzDouble[2], &d->holzDouble[3])
                 == 8
             && std::fscanf(file, " %lf %lf %lf %lf %lf", &d->kmod[0], &d->kmod[1], &d->kmod[2],
                            &d->kmod[3], &d->kmod[4])
                    == 5
             && std::fscanf(file, " %d %lf %lf %lf %lf %lf %lf", &d->moreInt, &d->moreDouble[0],
                            &d->moreDouble[1], &d->moreDouble[2], &d->moreDouble[3],
                            &d->moreDouble[4], &d->moreDouble[5])
                    == 7;
    }
    if (!ok) {
        Free_NachweisGruppeData(d);
        return nullptr;
    }
    // A factor or divisor that is not finite or lies beyond any real value keeps its default.
    auto keep = [line](double &v, double fallback, const char *field) {
        if (!readCheck(v, readAnyValue, "Nachweisdaten", line, field, readKeepsDefault))
            v = fallback;
    };
    for (int i = 0; i < 8; ++i)
        keep(d->paraDouble[i], defaults.paraDouble[i], "Teilsicherheitsbeiwert");
    for (int i = 0; i < 4; ++i)
        keep(d->holzDouble[i], defaults.holzDouble[i], "Holzbeiwert");
    for (int i = 0; i < 5; ++i)
        keep(d->kmod[i], defaults.kmod[i], "k_mod");
    for (int i = 0; i < 6; ++i)
        keep(d->moreDouble[i], defaults.moreDouble[i], "Durchbiegungsgrenze");
    return d;
}

// Writes the defaults when there is no record. The version is 2 in either case, so a record read
// as version 1 gains the further groups when it is saved.
int Write_NachweisGruppeData(FILE *file, const NachweisGruppeData *data)
{
    if (file == nullptr)
        return 0;
    const NachweisGruppeData &d = data ? *data : defaultSettings;
    double p[8];
    // The same index table as in the reader, used the other way round, so both sides must change
    // together.
    for (int i = 0; i < 8; ++i)
        p[i] = d.paraDouble[paraFileOrder[i]];
    std::fprintf(file, " %d\n", 2);
    std::fprintf(file, " %d\n", d.snow);
    // The last value, p[7], is paraDouble[5] and keeps two decimals; the others keep three.
    std::fprintf(file, " %d %d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.2f\n", d.paraInt[0],
                 d.paraInt[1], p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    // The line stays open, as the five kmod values follow on it.
    std::fprintf(file, " %d %d %d %d %.3f %.3f %.3f %.3f", d.holzInt[0], d.holzInt[1],
                 d.holzInt[2], d.holzInt[3], d.holzDouble[0], d.holzDouble[1], d.holzDouble[2],
                 d.holzDouble[3]);
    for (double k : d.kmod)
        std::fprintf(file, " %.3f", k);
    std::fprintf(file, "\n");
    std::fprintf(file, " %d %.3f %.3f %.3f %.3f %.3f %.3f\n", d.moreInt, d.moreDouble[0],
                 d.moreDouble[1], d.moreDouble[2], d.moreDouble[3], d.moreDouble[4],
                 d.moreDouble[5]);
    return std::ferror(file) == 0;
}

// ---- Parameter tables -------------------------------------------------------------------------

Nchw_Parameter_Tables *Create_Parameter_Tables(void)
{
    // Zeroed memory is the valid empty state: no arrays, nothing allocated and nothing used, so
    // the first growth begins at row 0.
    return static_cast<Nchw_Parameter_Tables *>(
        KVTCalloc(SRC, __LINE__, "null", 1, sizeof(Nchw_Parameter_Tables)));
}

void Free_Parameter_Tables(Nchw_Parameter_Tables *t)
{
    if (t == nullptr)
        return;
    release(t->rows);
    release(t->pairs);
    release(t);
}

int Grow_Parameter_Rows(Nchw_Parameter_Tables *t, int n)
{
    return t && growTable<PARAMETER_ROW_WIDTH>(t->rows, t->allocRows, n, defaultRow) ? 1 : 0;
}

int Grow_Parameter_Pairs(Nchw_Parameter_Tables *t, int n)
{
    return t && growTable<PARAMETER_PAIR_WIDTH>(t->pairs, t->allocPairs, n, defaultPair) ? 1 : 0;
}

// Returns row n, growing the table when needed. The pointer holds only until the rows grow again.
int *Get_Parameter_Row_For_Write(Nchw_Parameter_Tables *t, int n)
{
    if (t == nullptr || n < 0)
        return nullptr;
    // Ten rows beyond n spare a reallocation per row: asking for row 0 of an empty table allocates
    // rows 0 to 9, and row 10 is the next one to grow it.
    if (n >= t->allocRows && !Grow_Parameter_Rows(t, n + 10))
        return nullptr;
    // The used range ends at the row asked for last, and Get_Parameter_Row shows rows below that
    // end only.
    t->usedRows = n + 1;
    return t->rows[n];
}

// Column 1 of the row remembers where its pairs begin. A row that already has a block gets the
// same one back and m is ignored, so the first request fixes the size. Pointers to pairs are lost
// when the pair table grows.
int *Get_Parameter_Pairs_For_Write(Nchw_Parameter_Tables *t, int n, int m)
{
    int *row = Get_Parameter_Row_For_Write(t, n);
    if (row == nullptr)
        return nullptr;
    if (row[1] >= 0 && row[1] < t->allocPairs)
        return t->pairs[row[1]];
    if (m < 0)
        m = 0;
    // The >= keeps the start index inside the table even for m = 0. From an empty table, m = 3
    // allocates 23 pairs.
    if (t->usedPairs + m >= t->allocPairs && !Grow_Parameter_Pairs(t, t->usedPairs + m + 20))
        return nullptr;
    // Entered only after the growth has worked, so a failure leaves the row without pairs. With 20
    // pairs used and m = 3 the block begins at 20 and the next one at 23.
    row[1] = t->usedPairs;
    t->usedPairs += m;
    return t->pairs[row[1]];
}

// Does not return null: a missing table or a row outside the used range gives the shared default
// row.
const int *Get_Parameter_Row(const Nchw_Parameter_Tables *t, int n)
{
    return t && n >= 0 && n < t->usedRows ? t->rows[n] : defaultRow;
}

// Null when the row has no block. A missing table or row needs no branch of its own, because the
// default row carries -1 in column 1.
const int *Get_Parameter_Pairs(const Nchw_Parameter_Tables *t, int n)
{
    const int *row = Get_Parameter_Row(t, n);
    return t && row[1] >= 0 && row[1] < t->usedPairs ? t->pairs[row[1]] : nullptr;
}
