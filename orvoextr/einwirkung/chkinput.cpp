// Check input file: model exchange, load-model blocks and the plain check block (see chkinput.h).
#include "orvoextr/einwirkung/chkinput.h"

#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lkomliste.h"
#include "orvoextr/einwirkung/nwmessage.h"

#include "kvtlib/kvtfile.h"
#include "nad/nadec0.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "platform/os/readrule.h"
#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "platform/orvowin/message.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

// ---- Model exchange ----------------------------------------------------------------------------

namespace {

struct Exchange {
    bool active = false;
    EinwirkungsGruppe *actions = nullptr;
    NachweisGruppe *checks = nullptr;
};
Exchange exchange;

void freeGlobals()
{
    Free_NachweisGruppe(Global_NachweisGruppe);
    Global_NachweisGruppe = nullptr;
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    Global_EinwirkungsGruppe = nullptr;
}

void park()
{
    exchange.actions = Global_EinwirkungsGruppe;
    exchange.checks = Global_NachweisGruppe;
    Global_EinwirkungsGruppe = nullptr;
    Global_NachweisGruppe = nullptr;
    exchange.active = true;
}

} // namespace

int Is_Nachweis_Input_Active(void)
{
    return exchange.active ? 1 : 0;
}

int Restore_Nachweis_Input(const char *name)
{
    if (!exchange.active)
        return 0;
    freeGlobals();
    Global_EinwirkungsGruppe = exchange.actions;
    Global_NachweisGruppe = exchange.checks;
    exchange = Exchange();
    if (name)
        KVTRemoveComponentFile(name);
    return 1;
}

int Write_Nachweis_Input_File_Plain(const char *name, const LastfallListe *list,
                                    Nachweis_Input_Closer closer)
{
    return Write_Nachweis_Input_File(name, list, closer, nullptr);
}

int Write_Nachweis_Input_File(const char *name, const LastfallListe *list,
                              Nachweis_Input_Closer closer, const NachweisInputOptionen *options)
{
    // A second write first reinstates the project model, so the file always reflects it.
    Restore_Nachweis_Input(name);
    park();
    if (!name)
        return 1;
    // From here every path out without success puts the project model back.
    Nachweis_Input_Guard guard(name);
    FILE *file = KVTOpenComponentFile(name, "w");
    bool ok = file != nullptr;
    ok = ok && Write_Einwirkungen_Input(file, exchange.actions, list);
    ok = ok && Write_Nachweise_Input(file, exchange.checks, list, options);
    ok = ok && (!closer || closer(file));
    if (file)
        ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        guard.release();
        Restore_Nachweis_Input(name);
        Print_NW_Message(0, 3, "Fehler beim Schreiben der Nachweis-Eingabedatei !!!");
        return 0;
    }
    guard.release();
    return 1;
}

// ---- Load-model blocks -------------------------------------------------------------------------

namespace {

const char *nameOf(const KVTExportHead &head)
{
    return head.name && *head.name ? head.name : " ";
}

// 1-based position of the action's first box in the LOADBOXES block, minus one; -1 when the
// action is not one of the group's.
int boxBase(const EinwirkungsGruppe *group, const Einwirkung *action)
{
    int base = 0;
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i) {
        const Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
        if (a == action)
            return base;
        base += Count_Einwirkung_LastfallGruppen(a);
    }
    return -1;
}

// Position of the box in the block (base + index + 1), 0 without box or when the box is not
// among the action's boxes.
int boxReference(int base, const Einwirkung *action, const LastfallGruppe *box)
{
    if (!box)
        return 0;
    const int index = IndexOf_Einwirkung_LastfallGruppe(action, box);
    return index < 0 ? 0 : base + index + 1;
}

int typeCode(unsigned int type)
{
    return type >= 30 && type <= 55 ? static_cast<int>(type) - 29 : 0;
}

bool writeLoadCase(FILE *file, const Lastfall *lc, int boxRef)
{
    const Einwirkung *a = lc->owner;
    return std::fprintf(file, "%d %d %d %d %c%s%c %d /\n", lc->head.number, typeCode(lc->head.type),
                        a->head.number, a->head.type != 0 ? 1 : 0, '\'', nameOf(lc->head), '\'',
                        boxRef) >= 0;
}

} // namespace

int Write_Einwirkungen_Input(FILE *file, EinwirkungsGruppe *group, const LastfallListe *list)
{
    if (!file)
        return 0;
    const int actions = Count_EinwirkungsGruppe_Einwirkungen(group);
    std::fprintf(file, "\n%s\n", "EINWIRK");
    std::fprintf(file, "%d /\n", actions);
    int boxes = 0;
    int cases = 0;
    for (int i = 0; i < actions; ++i) {
        const Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
        if (!a)
            return 0;
        std::fprintf(file, "%d %d 0 %d %c%s%c", a->head.number, a->head.type != 0 ? 1 : 0, i + 1,
                     '\'', nameOf(a->head), '\'');
        std::fprintf(file, " 1 %d %d %d %d", a->actionType, a->category, a->duration, a->flags);
        std::fprintf(file, " /\n");
        boxes += Count_Einwirkung_LastfallGruppen(a);
        cases += Count_Einwirkung_Lastfaelle(a);
    }

    std::fprintf(file, "\n%s\n", "LOADBOXES");
    std::fprintf(file, "%d /\n", boxes);
    int base = 0;
    for (int i = 0; i < actions; ++i) {
        const Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
        const int n = Count_Einwirkung_LastfallGruppen(a);
        for (int j = 0; j < n; ++j) {
            const LastfallGruppe *box = Get_Einwirkung_LastfallGruppe(a, j);
            if (!box)
                return 0;
            const int code = box->head.type == 30 ? 1 : box->head.type == 1000 ? 2 : 0;
            std::fprintf(file, "%d %d %d %d %c%s%c /\n", code, box->bridgeSubtype, a->head.number,
                         boxReference(base, a, box->parent), '\'', nameOf(box->head), '\'');
        }
        base += n;
    }

    std::fprintf(file, "\n%s\n", "LOADCASES");
    if (!list) {
        std::fprintf(file, "%d /\n", cases);
        base = 0;
        for (int i = 0; i < actions; ++i) {
            const Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
            for (int j = 0; j < Count_Einwirkung_Lastfaelle(a); ++j) {
                const Lastfall *lc = Get_Einwirkung_Lastfall(a, j);
                if (!lc || !lc->owner || !writeLoadCase(file, lc, boxReference(base, a, lc->gruppe)))
                    return 0;
            }
            base += Count_Einwirkung_LastfallGruppen(a);
        }
    } else {
        std::fprintf(file, "%d /\n", list->count);
        for (int i = 0; i < list->count; ++i) {
            const Lastfall *lc = list->get ? list->get(list, i) : nullptr;
            if (!lc || !lc->owner)
                return 0;
            int ref = 0;
            if (lc->gruppe) {
                const int b = boxBase(group, lc->owner);
                if (b < 0)
                    return 0;
                ref = boxReference(b, lc->owner, lc->gruppe);
            }
            if (!writeLoadCase(file, lc, ref))
                return 0;
        }
    }
    return std::ferror(file) ? 0 : 1;
}

namespace {

// Reads " %d" values; false when any is missing.
bool readInts(FILE *file, int *values, int n)
{
    for (int i = 0; i < n; ++i)
        if (std::fscanf(file, " %d", &values[i]) != 1)
            return false;
    return true;
}

// The name between apostrophes (at most 99 characters, trailing blanks trimmed); a missing
// opening apostrophe reads as an empty name.
void readName(FILE *file, char *name)
{
    if (Read_Delimited_String(file, name, 100, '\'', '\'') < 0)
        name[0] = '\0';
    Trim_String(name, TRIM_TRAILING);
}

// A count line: " %d" and the rest of the line.
bool readCount(FILE *file, int *count)
{
    if (std::fscanf(file, " %d", count) != 1)
        return false;
    Skip_Line(file);
    return true;
}

long bytesLeft(FILE *file)
{
    const long here = std::ftell(file);
    struct stat st;
    if (here < 0 || fstat(fileno(file), &st) != 0)
        return -1;
    return static_cast<long>(st.st_size) - here;
}

struct GroupOwner {
    EinwirkungsGruppe *group = Create_EinwirkungsGruppe();
    ~GroupOwner() { Free_EinwirkungsGruppe(group); }
    EinwirkungsGruppe *take()
    {
        EinwirkungsGruppe *g = group;
        group = nullptr;
        return g;
    }
};

bool fail(const char *format, ...) __attribute__((format(printf, 1, 2)));
bool fail(const char *format, ...)
{
    char text[300];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    PrintMessage("%s", text);
    return false;
}

bool readActions(FILE *file, EinwirkungsGruppe *group)
{
    int count = 0;
    if (!readCount(file, &count))
        return fail("Lesefehler: Anzahl Einwirkungen.");
    for (int i = 1; i <= count; ++i) {
        int v[4];
        if (!readInts(file, v, 4))
            return fail("Lesefehler: %d. Einwirkung.", i);
        char name[100];
        readName(file, name);
        int words[5];
        if (!Read_Line_Ints(file, words, 5))
            return fail("Lesefehler: %d. Einwirkung.", i);
        const bool variable = v[1] != 0;
        Einwirkung *a = Create_Einwirkung(variable ? 1 : 0, variable ? 2 : 1, 1, v[0], i, name, 0,
                                          nullptr);
        if (a && words[0] == 1) {
            a->actionType = words[1];
            a->category = words[2];
            a->duration = words[3];
            a->flags = words[4];
        }
        if (!a || !Add_EinwirkungsGruppe_Einwirkung(group, a)) {
            Free_Einwirkung(a);
            return fail("Interner Fehler: %d. Einwirkung.", i);
        }
    }
    return true;
}

bool readBoxes(FILE *file, EinwirkungsGruppe *group, int *boxCount)
{
    int count = 0;
    if (!readCount(file, &count))
        return fail("Lesefehler: Anzahl Lastfallgruppen.");
    *boxCount = count;
    if (count <= 0)
        return true;
    // One damaged count must not ask for gigabytes: every box needs at least one line of
    // several bytes, so a count beyond the bytes left cannot be right.
    const long left = bytesLeft(file);
    if (left < 0 || count > left)
        return fail("Lesefehler: Speicher Lastfallgruppen.");
    std::vector<int> parents;
    try {
        parents.assign(static_cast<size_t>(count) + 1, 0);
    } catch (const std::bad_alloc &) {
        return fail("Lesefehler: Speicher Lastfallgruppen.");
    }
    std::vector<LastfallGruppe *> boxes(static_cast<size_t>(count) + 1, nullptr);
    for (int i = 1; i <= count; ++i) {
        int v[4];
        if (!readInts(file, v, 4))
            return fail("Lesefehler: %d. Lastfallgruppe.", i);
        char name[100];
        readName(file, name);
        Skip_Line(file);
        const unsigned int type = v[0] == 1 ? 30 : v[0] == 2 ? 1000 : 1;
        Einwirkung *a = Find_EinwirkungsGruppe_Einwirkung_ByNummer(group, v[2]);
        if (!a)
            return fail("Fehler: %d. Lastfallgruppe: Einwirkung %d existiert nicht.", i, v[2]);
        LastfallGruppe *box = Create_LastfallGruppe(type, v[1], i, i, name, 0, nullptr, a, nullptr);
        if (!box || !Add_Einwirkung_LastfallGruppe(a, box)) {
            Free_LastfallGruppe(box);
            return fail("Interner Fehler: %d. Lastfallgruppe.", i);
        }
        parents[i] = v[3];
        boxes[i] = box;
    }
    for (int i = 1; i <= count; ++i)
        if (parents[i] > 0)
            boxes[i]->parent = Find_LastfallGruppe_ById(boxes[i]->owner, parents[i]);
    return true;
}

bool readCases(FILE *file, EinwirkungsGruppe *group, int count, int lineOffset, bool withBoxes,
               int *runningId)
{
    for (int i = 1; i <= count; ++i) {
        const int line = lineOffset + i;
        int v[4];
        if (!readInts(file, v, 4))
            return fail("Lesefehler: %d. Lastfall.", line);
        char name[100];
        readName(file, name);
        int boxRef = 0;
        if (withBoxes && std::fscanf(file, " %d", &boxRef) != 1)
            return fail("Lesefehler: %d. Lastfall: Lastfallgruppe.", line);
        Skip_Line(file);
        if (v[2] == 0) {
            ++*runningId;
            continue;
        }
        if (v[2] < 0)
            continue;
        Einwirkung *a = Find_EinwirkungsGruppe_Einwirkung_ByNummer(group, v[2]);
        if (!a)
            return fail("Fehler: %d. Lastfall: Einwirkung %d existiert nicht.", line, v[2]);
        LastfallGruppe *box = nullptr;
        if (boxRef > 0) {
            box = Find_LastfallGruppe_ById(a, boxRef);
            if (!box)
                return fail("Fehler: %d. Lastfall: %d. Lastfallgruppe in Einwirkung %d existiert "
                            "nicht.",
                            line, boxRef, v[2]);
        }
        ++*runningId;
        const unsigned int type = v[1] != 0 ? static_cast<unsigned int>(v[1] + 29) : 1;
        Lastfall *lc = Create_Lastfall(type, v[0], *runningId, name, 0, nullptr, a, box);
        if (!lc || !Add_Einwirkung_Lastfall(a, lc)) {
            Free_Lastfall(lc);
            return fail("Interner Fehler: %d. Lastfall.", line);
        }
    }
    return true;
}

} // namespace

int Read_Einwirkungen(FILE *file, EinwirkungsGruppe **out)
{
    if (!out)
        return 0;
    Free_EinwirkungsGruppe(*out);
    *out = nullptr;
    if (!file)
        return 0;
    GroupOwner owner;
    if (!owner.group) {
        PrintMessage("Fehler beim Erzeugen der Einwirkungsgruppe");
        return 0;
    }
    if (Find_Keyword_Line(file, "EINWIRK", 1) && !readActions(file, owner.group))
        return 0;
    int boxCount = 0;
    if (Find_Keyword_Line(file, "LOADBOXES", 1) && !readBoxes(file, owner.group, &boxCount))
        return 0;
    if (Find_Keyword_Line(file, "LOADCASES", 1)) {
        int count = 0;
        if (!readCount(file, &count)) {
            PrintMessage("Lesefehler: Anzahl Lastf\x84" "lle.");
            return 0;
        }
        int runningId = 0;
        if (!readCases(file, owner.group, count, 0, boxCount > 0, &runningId))
            return 0;
        if (Find_Keyword_Line(file, "ADDLOADS", 1)) {
            int more = 0;
            if (!readCount(file, &more)) {
                PrintMessage("Lesefehler: %d. Lastfall: %s.", (count > 0 ? count : 0) + 1,
                             "ADDLOADS");
                return 0;
            }
            if (!readCases(file, owner.group, more, count > 0 ? count : 0, boxCount > 0,
                           &runningId))
                return 0;
        }
    }
    *out = owner.take();
    return 1;
}

// ---- The check block, plain form ---------------------------------------------------------------

namespace {

int targetNumber(const void *target)
{
    // Actions and load cases both begin with their head.
    return target ? static_cast<const KVTExportHead *>(target)->number : 0;
}

// The flag code of an extremization's or load collective's header word in the file.
int flagCode(unsigned int type)
{
    int code = (type & EXTR_ZEILEN_MASKE) == 1 ? 1 : 0;
    if (type & EXTR_OHNE_LEITEINWIRKUNG)
        code |= 0x10;
    if (type & EXTR_AUSSERGEWOEHNLICH)
        code |= 0x100;
    if (type & EXTR_ERDBEBEN)
        code |= 0x200;
    return code;
}

// With a list, load-case rows are written only for load cases the list's filter knows.
bool rowWritten(int kind, const void *target, const LastfallListe *list)
{
    if (!list || kind != 2)
        return true;
    return list->filter && list->filter(list, static_cast<const Lastfall *>(target)) >= 0;
}

int countExtremierungRows(const Extremierung *e, const LastfallListe *list)
{
    int n = 0;
    for (int i = 0; i < Count_Extremierung_Zeilen(e); ++i) {
        const ExtremierungsZeile *row = Get_Extremierung_Zeile(e, i);
        if (row && rowWritten(row->kind, row->target, list))
            ++n;
    }
    return n;
}

bool writePlainExtremierung(FILE *file, const Extremierung *e, const LastfallListe *list)
{
    std::fprintf(file, "%d %d %d %c%s%c /\n", e->head.number, flagCode(e->head.type),
                 countExtremierungRows(e, list), '\'', nameOf(e->head), '\'');
    for (int i = 0; i < Count_Extremierung_Zeilen(e); ++i) {
        const ExtremierungsZeile *row = Get_Extremierung_Zeile(e, i);
        if (!row)
            return false;
        if (rowWritten(row->kind, row->target, list))
            std::fprintf(file, "%d %.4lf %.4lf %.4lf %.4lf /\n", targetNumber(row->target), row->f4,
                         row->f3, row->f2, row->f1);
    }
    return true;
}

bool writePlainLastkollektiv(FILE *file, const Lastkollektiv *k, const LastfallListe *list)
{
    int rows = 0;
    for (int i = 0; i < Count_Lastkollektiv_Zeilen(k); ++i) {
        const LastkollektivZeile *row = Get_Lastkollektiv_Zeile(k, i);
        if (row && rowWritten(row->kind, row->target, list))
            ++rows;
    }
    std::fprintf(file, "%d %d %d %c%s%c /\n", k->head.number, flagCode(k->head.type), rows, '\'',
                 nameOf(k->head), '\'');
    for (int i = 0; i < Count_Lastkollektiv_Zeilen(k); ++i) {
        const LastkollektivZeile *row = Get_Lastkollektiv_Zeile(k, i);
        if (!row)
            return false;
        if (rowWritten(row->kind, row->target, list))
            std::fprintf(file, "%d %.4lf %.4lf /\n", targetNumber(row->target), row->f2, row->f1);
    }
    return true;
}

bool writeExpandedExtremierung(FILE *file, int typ, const Nachweis *n, const Extremierung *e,
                               const LastfallListe *list, const NachweisBeiwerte *rec);

bool writeNachweis(FILE *file, Nachweis *n, const LastfallListe *list, const NachweisBeiwerte *rec)
{
    const NachweisData *data = Get_Nachweis_Data(n);
    if (!data)
        return false;
    const int extremizations = Count_Nachweis_Extremierungen(n);
    const int collectives = Count_Nachweis_Lastkollektive(n);
    const int groups = Count_Nachweis_LastkollektivGruppen(n);
    std::fprintf(file, "%d %d %d %d %d %c%s%c %d /\n", n->head.number, data->typ, extremizations,
                 collectives, 0, '\'', nameOf(n->head), '\'', groups);
    for (int i = 0; i < data->nDoubles; ++i)
        std::fprintf(file, "%.4f ", data->doubles[i]);
    std::fprintf(file, " /\n");
    for (int i = 0; i < data->nInts; ++i)
        std::fprintf(file, "%d ", data->ints[i]);
    std::fprintf(file, " /\n");
    for (int i = 0; i < extremizations; ++i) {
        const Extremierung *e = Get_Nachweis_Extremierung(n, i);
        if (!e)
            return false;
        if (!(rec ? writeExpandedExtremierung(file, data->typ, n, e, list, rec)
                  : writePlainExtremierung(file, e, list)))
            return false;
    }
    for (int i = 0; i < collectives; ++i) {
        const Lastkollektiv *k = Get_Nachweis_Lastkollektiv(n, i);
        if (!k || !Write_Nachweis_Lastkollektiv(file, data->typ, k, list, rec))
            return false;
    }
    for (int i = 0; i < groups; ++i) {
        LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(n, i);
        if (!g)
            return false;
        const int count = Count_LastkollektivGruppe_Lastkollektive(g);
        std::fprintf(file, "%d %d %d %c%s%c /\n%d /\n", g->head.number, 1, 0, '\'',
                     nameOf(g->head), '\'', count);
        for (int j = 0; j < count; ++j) {
            const Lastkollektiv *k = Get_LastkollektivGruppe_Lastkollektiv(g, j);
            if (!k || !Write_Nachweis_Lastkollektiv(file, data->typ, k, list, rec))
                return false;
        }
    }
    return true;
}

} // namespace

int Write_Nachweise_Input_Plain(FILE *file, NachweisGruppe *group, const LastfallListe *list)
{
    return Write_Nachweise_Input(file, group, list, nullptr);
}

int Write_Nachweise_Input(FILE *file, NachweisGruppe *group, const LastfallListe *list,
                          const NachweisInputOptionen *options)
{
    if (!file)
        return 0;
    const bool expand = options && (options->flags & NWIN_EXPAND);
    std::fprintf(file, "\n%s\n", "#NACHWEISE");
    for (int i = 0; i < Count_NachweisGruppe_Nachweise(group); ++i) {
        Nachweis *n = Get_NachweisGruppe_Nachweis(group, i);
        if (!n || !Is_Nachweis_Aktiv(n))
            continue;
        NachweisBeiwerte rec;
        if (expand) {
            Fill_NachweisBeiwerte(&rec, group, Get_Nachweis_Typ(n), options);
            if (options->flags & NWIN_SLS)
                rec.sls |= 0x10000;
        }
        if (!writeNachweis(file, n, list, expand ? &rec : nullptr))
            return 0;
    }
    std::fprintf(file, "0 /\n");
    return std::ferror(file) ? 0 : 1;
}

// ---- Reading the check block -------------------------------------------------------------------

int Find_Nachweis_Objekt_Index(int number, const int *numbers, int count)
{
    int lo = 0;
    int hi = count - 1;
    while (numbers && lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (numbers[mid] == number)
            return mid;
        if (numbers[mid] < number)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

void Select_All_Nachweis_Objekte(Nachweis *check)
{
    NachweisData *d = Get_Nachweis_Data(check);
    for (int i = 0; d && i < d->nAuswahl; ++i)
        d->auswahl[i] |= 1;
}

namespace {

// Header word of an extremization or load collective from its flag code in the file.
unsigned int headerWord(int code, bool extremization)
{
    unsigned int word = 0;
    if (extremization && (code & 0x10))
        word |= EXTR_OHNE_LEITEINWIRKUNG;
    if (code & 0x100)
        word |= EXTR_AUSSERGEWOEHNLICH;
    if (code & 0x200)
        word |= EXTR_ERDBEBEN;
    const int rest = code & ~(extremization ? 0x310 : 0x300);
    return word | (rest != 0 ? 1u : 2u);
}

// The rest of a header line after the name: its first int is the extra-flags field.
int readExtra(FILE *file)
{
    int extra = 0;
    Read_Line_Ints(file, &extra, 1);
    return extra;
}

bool readParam(FILE *file, KVTParam *target)
{
    KVTParam read = {};
    const bool ok = Read_KVTParam(file, 10, 10, 0, &read, 0) != 0;
    if (ok) {
        Free_KVTParam(target);
        *target = read;
    } else {
        Free_KVTParam(&read);
    }
    Skip_Line(file);
    return ok;
}

// Running ids of one block.
struct Counters {
    int check = 0;
    int extremization = 0;
    int sub = 1000000;
    int high = 1000000;
    int low = 0;
};

struct BlockReader {
    FILE *file;
    EinwirkungsGruppe *model;
    const Nachweistyp_Factory *factory;
    const int *kinds;
    int nKinds;
    Counters ids;
    int checkNumber = 0;

    // Rows of an extremization; sub = 0 for the extremization itself (messages by position),
    // else the sub-extremization's number (messages with the parent's number).
    bool readExtrRows(Extremierung *e, int rows, int position, int parentNumber, int sub)
    {
        const int kind = static_cast<int>(e->head.type & EXTR_ZEILEN_MASKE);
        for (int r = 1; r <= rows; ++r) {
            int target = 0;
            float x[4];
            if (std::fscanf(file, " %d %f %f %f %f", &target, &x[0], &x[1], &x[2], &x[3]) != 5) {
                return sub ? fail("Lesefehler: Nachweis %d: Extremierung %d, Unterextremierung %d.",
                                  checkNumber, parentNumber, sub)
                           : fail("Lesefehler: Nachweis %d: %d. Extremierung.", checkNumber,
                                  position);
            }
            Skip_Line(file);
            void *object = nullptr;
            if (kind == 1)
                object = Find_EinwirkungsGruppe_Einwirkung_ByNummer(model, target);
            else if (kind == 2)
                object = Find_Lastfall_ByNummer(model, target);
            const int number = sub ? sub : e->head.number;
            if (!object && (kind == 1 || kind == 2)) {
                const char *what = kind == 1 ? "Einwirkung" : "Lastfall";
                return sub ? fail("Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d: %s "
                                  "%d existiert nicht.",
                                  checkNumber, parentNumber, sub, what, target)
                           : fail("Fehler: Nachweis %d: Extremierung %d: %s %d existiert nicht.",
                                  checkNumber, number, what, target);
            }
            if (!object || !Add_Extremierung_Zeile(e, kind, object, x[3], x[2], x[1], x[0])) {
                return sub ? fail("Interner Fehler: Nachweis %d: Extremierung %d, "
                                  "Unterextremierung %d: %d. Zeile",
                                  checkNumber, parentNumber, sub, r)
                           : fail("Interner Fehler: Nachweis %d: Extremierung %d: %d. Zeile",
                                  checkNumber, number, r);
            }
        }
        return true;
    }

    bool readSubs(Nachweis *check, Extremierung *parent)
    {
        int count = 0;
        if (std::fscanf(file, " %d", &count) != 1)
            return fail("Lesefehler: Nachweis %d: Extremierung %d.", checkNumber,
                        parent->head.number);
        Skip_Line(file);
        for (int k = 1; k <= count; ++k) {
            int v[3];
            if (!readInts(file, v, 3))
                return fail("Lesefehler: Nachweis %d: Extremierung %d, %d. Unterextremierung.",
                            checkNumber, parent->head.number, k);
            char name[100];
            readName(file, name);
            const int extra = readExtra(file);
            Extremierung *sub = Create_Extremierung(headerWord(v[1], true), v[0], ids.sub + k, name);
            if (!sub || !Add_Extremierung_Unterextremierung(parent, sub)) {
                Free_Extremierung(sub);
                return fail("Interner Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d.",
                            checkNumber, parent->head.number, v[0]);
            }
            if ((extra & 1) && !readParam(file, &sub->param))
                return false;
            sub->owner = check;
            if (!readExtrRows(sub, v[2], k, parent->head.number, v[0]))
                return false;
        }
        ids.sub += count > 0 ? count : 0;
        return true;
    }

    bool readExtremizations(Nachweis *check, int count)
    {
        for (int i = 1; i <= count; ++i) {
            int v[3];
            if (!readInts(file, v, 3))
                return fail("Lesefehler: Nachweis %d: %d. Extremierung.", checkNumber, i);
            char name[100];
            readName(file, name);
            const int extra = readExtra(file);
            Extremierung *e =
                Create_Extremierung(headerWord(v[1], true), v[0], ids.extremization + i, name);
            if (!e || !Add_Nachweis_Extremierung(check, e)) {
                Free_Extremierung(e);
                return fail("Interner Fehler: Nachweis %d: %d. Extremierung.", checkNumber, i);
            }
            e->owner = check;
            if ((extra & 1) && !readParam(file, &e->param))
                return false;
            if ((extra & 2) && !readSubs(check, e))
                return false;
            if (extra)
                Skip_Line(file);
            if (!readExtrRows(e, v[2], i, 0, 0))
                return false;
        }
        ids.extremization += count > 0 ? count : 0;
        return true;
    }

    bool readCollectiveRows(Lastkollektiv *k, int rows)
    {
        const int kind = static_cast<int>(k->head.type & EXTR_ZEILEN_MASKE);
        for (int r = 1; r <= rows; ++r) {
            int target = 0;
            float x1 = 0, x2 = 0;
            if (std::fscanf(file, " %d %f %f", &target, &x1, &x2) != 3)
                return fail("Lesefehler: Nachweis %d: Lastkollektiv %d.", checkNumber,
                            k->head.number);
            Skip_Line(file);
            if (kind == 2 && target < 0)
                continue;
            void *object = kind == 1 ? static_cast<void *>(
                                           Find_EinwirkungsGruppe_Einwirkung_ByNummer(model, target))
                                     : static_cast<void *>(Find_Lastfall_ByNummer(model, target));
            if (!object)
                return fail("Fehler: Nachweis %d: Lastkollektiv %d: %s %d existiert nicht.",
                            checkNumber, k->head.number, kind == 1 ? "Einwirkung" : "Lastfall",
                            target);
            if (!Add_Lastkollektiv_Zeile(k, kind, object, x2, x1))
                return fail("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile",
                            checkNumber, k->head.number, r);
        }
        return true;
    }

    bool readCollectives(Nachweis *check, int count, int *counter)
    {
        for (int i = 1; i <= count; ++i) {
            int v[3];
            if (!readInts(file, v, 3))
                return fail("Lesefehler: Nachweis %d: %d. Lastkollektiv.", checkNumber, i);
            char name[100];
            readName(file, name);
            const int extra = readExtra(file);
            Lastkollektiv *k = Create_Lastkollektiv(headerWord(v[1], false), v[0], ++*counter, name);
            if (!k || !Add_Nachweis_Lastkollektiv(check, k)) {
                Free_Lastkollektiv(k);
                return fail("Interner Fehler: Nachweis %d: Lastkollektiv %d.", checkNumber, v[0]);
            }
            if ((extra & 1) && !readParam(file, &k->param))
                return false;
            if (extra)
                Skip_Line(file);
            k->owner = check;
            if (!readCollectiveRows(k, v[2]))
                return false;
        }
        return true;
    }

    bool readGroups(Nachweis *check, int count, int *counter)
    {
        for (int i = 1; i <= count; ++i) {
            int v[3];
            if (!readInts(file, v, 3))
                return fail("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", checkNumber, i);
            char name[100];
            readName(file, name);
            LastkollektivGruppe *g =
                Create_LastkollektivGruppe(0, v[0], *counter + 1, name, v[2], nullptr);
            if (!g || !g->ops || !Add_Nachweis_LastkollektivGruppe(check, g)) {
                Free_LastkollektivGruppe(g);
                return fail("Interner Fehler: Nachweis %d: Lastkollektivgruppe %d.", checkNumber,
                            v[0]);
            }
            Set_LastkollektivGruppe_Owner(g, check);
            Skip_Line(file);
            if (g->ops->readGeneration) {
                void *data = g->ops->readGeneration(file, g, model);
                if (!data)
                    return false;  // the list reader has reported
                if (g->data && g->ops->free)
                    g->ops->free(g->data, g->ops);
                g->data = data;
            }
            *counter += Count_LastkollektivGruppe_Lastkollektive(g);
        }
        return true;
    }

    bool kindTaken(int kind) const
    {
        if (!kinds || nKinds <= 0)
            return true;
        for (int i = 0; i < nKinds; ++i)
            if (kinds[i] == kind)
                return true;
        return false;
    }

    bool readObjects(Nachweis *check, int count)
    {
        NachweisData *data = Get_Nachweis_Data(check);
        Nachweistyp_Objekte objects = {};
        const bool known = data && data->descriptor && factory && factory->info
                           && factory->info(data->descriptor, &objects) && objects.hasSelection;
        for (int j = 1; j <= count; ++j) {
            int number = 0;
            if (std::fscanf(file, " %d", &number) != 1)
                return fail("Lesefehler: Nachweis %d: %d. Nachweisobjekt.", checkNumber, j);
            int kind = 0;
            Read_Line_Ints(file, &kind, 1);
            if (!known || !kindTaken(kind))
                continue;
            const int index = Find_Nachweis_Objekt_Index(number, objects.numbers, objects.count);
            if (index < 0 || index >= data->nAuswahl)
                return fail("Lesefehler: Nachweis %d: Nachweisobjekt %d existiert nicht.",
                            checkNumber, number);
            data->auswahl[index] |= 1;
        }
        return true;
    }

    // One check after its number; the check (not yet in the group) or null.
    Nachweis *readCheck(int number)
    {
        checkNumber = number;
        int v[4];
        if (!readInts(file, v, 4)) {
            fail("Lesefehler: Nachweis %d.", number);
            return nullptr;
        }
        char name[100];
        readName(file, name);
        int groups = 0;
        Read_Line_Ints(file, &groups, 1);
        NachweisData *data =
            Create_NachweisData(v[0], 10, 10, factory ? factory->lookup : nullptr);
        const unsigned int flags =
            ((v[1] > 0 ? 1u : 0u) + (v[2] > 0 ? 2u : 0u)) | (groups > 0 ? 4u : 0u);
        if (data)
            data->tables = Create_Parameter_Tables();
        // The check takes the data over, also when it cannot be made (it frees them then).
        Nachweis *check = nullptr;
        if (data && data->tables)
            check = Create_Nachweis(flags, number, ++ids.check, name, v[0], data);
        else
            Free_NachweisData_Ops(data, nullptr);
        if (!check) {
            fail("Interner Fehler: Nachweis %d.", number);
            return nullptr;
        }
        std::unique_ptr<Nachweis, void (*)(Nachweis *)> owned(check, Free_Nachweis);
        if (!Read_Line_Doubles(file, data->doubles, data->nDoubles)
            || !Read_Line_Ints(file, data->ints, data->nInts)) {
            fail("Lesefehler: Nachweis %d: Nachweisparameter.", number);
            return nullptr;
        }
        Nachweistyp_Objekte objects = {};
        const bool high = data->descriptor && factory && factory->info
                          && factory->info(data->descriptor, &objects) && objects.optionWord3 == 0;
        int *counter = high ? &ids.high : &ids.low;
        if (!readExtremizations(check, v[1]) || !readCollectives(check, v[2], counter)
            || !readGroups(check, groups, counter) || !readObjects(check, v[3]))
            return nullptr;
        return owned.release();
    }
};

} // namespace

int Read_Nachweise(FILE *file, EinwirkungsGruppe *model, NachweisGruppe **out,
                   const Nachweistyp_Factory *factory, const char *keyword, const int *kinds,
                   int nKinds, int flags, Nachweis_Filter filter, void *filterData)
{
    if (!out || !file)
        return 0;
    if (!model) {
        PrintMessage("Unzul\x84ssige Einwirkungsgruppe");
        return 0;
    }
    if (!(flags & READ_ANHAENGEN)) {
        Free_NachweisGruppe(*out);
        *out = nullptr;
    }
    NachweisGruppe *created = nullptr;
    if (!*out) {
        created = Create_NachweisGruppe_Empty();
        if (!created) {
            PrintMessage("Fehler beim Erzeugen der Nachweisgruppe");
            return 0;
        }
    }
    NachweisGruppe *group = created ? created : *out;
    auto failed = [&]() {
        Free_NachweisGruppe(created);
        if (created)
            *out = nullptr;
        return 0;
    };
    if (!Find_Keyword_Line(file, keyword ? keyword : "#NACHWEISE", 1)) {
        *out = group;
        return 1;
    }
    BlockReader reader{file, model, factory, kinds, nKinds, Counters(), 0};
    for (;;) {
        int number = 0;
        if (std::fscanf(file, " %d", &number) != 1)
            return failed();  // the block ends before its "0" line
        if (number == 0) {
            Skip_Line(file);
            *out = group;
            return 1;
        }
        const Counters before = reader.ids;
        Nachweis *check = reader.readCheck(number);
        if (!check)
            return failed();
        if (flags & READ_ALLE_OBJEKTE)
            Select_All_Nachweis_Objekte(check);
        if (filter && !filter(Get_Nachweis_Typ(check), filterData)) {
            Free_Nachweis(check);
            reader.ids = before;
            continue;
        }
        if (!Add_NachweisGruppe_Nachweis(group, check)) {
            Free_Nachweis(check);
            PrintMessage("Interner Fehler: Nachweis %d.", number);
            return failed();
        }
    }
}

int Read_Einwirkungen_Nachweise(FILE *file, EinwirkungsGruppe **actions, NachweisGruppe **checks,
                                const Nachweistyp_Factory *factory)
{
    if (!actions || !checks)
        return 0;
    if (Read_Einwirkungen(file, actions)
        && Read_Nachweise(file, *actions, checks, factory, "#NACHWEISE", nullptr, 0, 0, nullptr,
                          nullptr))
        return 1;
    Free_NachweisGruppe(*checks);
    *checks = nullptr;
    Free_EinwirkungsGruppe(*actions);
    *actions = nullptr;
    return 0;
}

int Read_Nachweis_Input_File(const char *name, const Nachweistyp_Factory *factory, int objectKind)
{
    FILE *file = name ? KVTOpenComponentFile(name, "r") : nullptr;
    int ok = 0;
    if (file) {
        const Nachweis_Input_Args args = {file,         Global_EinwirkungsGruppe,
                                          &Global_NachweisGruppe, factory,
                                          "#NACHWEISE", objectKind,
                                          READ_ALLE_OBJEKTE};
        ok = Read_Nachweis_Input_Args(&args);
        readClose(file);
    }
    if (!ok)
        Print_NW_Message(0, 3, "Fehler beim Lesen der Nachweisinformationen !!!");
    return ok;
}

// ---- Design factors of timber design -----------------------------------------------------------

namespace {

const double kPsi2Initial[12] = {0, 0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5};
double psi2A[12] = {0, 0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5};
double psi2B[12] = {0, 0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5};

const NachweisBeiwerte kDefaults = {{0.6, 0.7, 0.8, 0.9, 1.1}, 1.0, 1.1, 1.1, 1.1, 1.0,
                                    {1.3, 1.0, 1.3, 0.0}, {1.3, 1.0, 1.3, 1.0}, 1.0, 6, 0, 1, 1};

const NachweisGruppeData *groupSettings(const NachweisGruppe *group)
{
    return group ? static_cast<const NachweisGruppeData *>(group->data) : nullptr;
}

// The action behind a row: the target of an action row, the owner of a load case.
const Einwirkung *rowAction(int kind, const void *target)
{
    if (!target)
        return nullptr;
    if (kind == 1)
        return static_cast<const Einwirkung *>(target);
    return kind == 2 ? static_cast<const Lastfall *>(target)->owner : nullptr;
}

bool combinedMarked(const Einwirkung *a)
{
    return (a->duration & KLED_AUTO) && a->actionType == 2 && a->category == 8;
}

// k_mod of a row; false for a row without action.
bool rowKmod(int kind, const void *target, const NachweisBeiwerte *rec, double *kmod)
{
    const Einwirkung *a = rowAction(kind, target);
    if (!a)
        return false;
    const int c = a->duration & KLED_MASK;
    if (c > 4)
        *kmod = 0.0;
    else if (rec->combinedSwitch && combinedMarked(a))
        *kmod = rec->kmod5;
    else
        *kmod = rec->kmod[c];
    return true;
}

// The combination-factor addition m of the deflection parts from a psi2 table.
double deflectionAddition(const Einwirkung *a, const double *psi2, double kdef)
{
    if (a && ((a->actionType == 2 && a->category >= 1 && a->category <= 11)
              || (a->actionType == 4 && a->category >= 9 && a->category <= 11)))
        return kdef * psi2[a->category];
    return kdef;
}

bool psi2Applies(const Einwirkung *a)
{
    return a && ((a->actionType == 2 && a->category >= 1 && a->category <= 11)
                 || (a->actionType == 4 && a->category >= 9 && a->category <= 11));
}

void writeRow(FILE *file, const ExtremierungsZeile *row, double a, double b, double c, double d)
{
    std::fprintf(file, "  %d %.4lf %.4lf %.4lf %.4lf /\n", targetNumber(row->target), a, b, c, d);
}

// The written rows of e (row filter applied).
std::vector<const ExtremierungsZeile *> writtenRows(const Extremierung *e, const LastfallListe *list)
{
    std::vector<const ExtremierungsZeile *> rows;
    for (int i = 0; i < Count_Extremierung_Zeilen(e); ++i) {
        const ExtremierungsZeile *row = Get_Extremierung_Zeile(e, i);
        if (row && rowWritten(row->kind, row->target, list))
            rows.push_back(row);
    }
    return rows;
}

void writeHeader(FILE *file, const Extremierung *e, int rows, int extra)
{
    std::fprintf(file, "%d %d %d %c%s%c %d /\n", e->head.number, flagCode(e->head.type), rows,
                 '\'', nameOf(e->head), '\'', extra);
}

// The tail of an expanded extremization: the end line and the extremization's plain rows.
void writeTail(FILE *file, const std::vector<const ExtremierungsZeile *> &rows)
{
    std::fprintf(file, "/ #EOF\n");
    for (const ExtremierungsZeile *row : rows)
        std::fprintf(file, "%d %.4lf %.4lf %.4lf %.4lf /\n", targetNumber(row->target), row->f4,
                     row->f3, row->f2, row->f1);
}

void writeKdefForm(FILE *file, const Extremierung *e, const std::vector<const ExtremierungsZeile *> &rows,
                   const NachweisBeiwerte *rec)
{
    const int code = flagCode(e->head.type);
    const int n = static_cast<int>(rows.size());
    writeHeader(file, e, n, 2);
    std::fprintf(file, "  1 / \n");
    std::fprintf(file, "  1 %d %d 'kdef=%.2f' 1 /\n", code, n, rec->kdef);
    std::fprintf(file, "  1 0 0   1 \n");
    for (const ExtremierungsZeile *row : rows)
        writeRow(file, row, row->f4, row->f3, (1 + rec->kdef) * row->f2, (1 + rec->kdef) * row->f1);
}

void writeTableB(FILE *file, const Extremierung *e, const std::vector<const ExtremierungsZeile *> &rows,
                 const NachweisBeiwerte *rec)
{
    const int code = flagCode(e->head.type);
    const int n = static_cast<int>(rows.size());
    writeHeader(file, e, n, 2);
    std::fprintf(file, "  2 / \n");
    std::fprintf(file, "  1 %d %d 'Teil A: wQ,inst < wA,req' 1 /\n", code, n);
    std::fprintf(file, "  1 0 0   1 \n");
    for (const ExtremierungsZeile *row : rows) {
        const Einwirkung *a = rowAction(row->kind, row->target);
        if (a && a->actionType == 1)
            std::fprintf(file, "  %d 0.0 0.0 0.0 0.0 /\n", targetNumber(row->target));
        else
            writeRow(file, row, row->f4, row->f3, row->f2, row->f1);
    }
    std::fprintf(file, "  2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n", code, n);
    std::fprintf(file, "  1 0 0   2 \n");
    for (const ExtremierungsZeile *row : rows) {
        const Einwirkung *a = rowAction(row->kind, row->target);
        if (a && a->actionType == 1) {
            writeRow(file, row, rec->kdef, rec->kdef, row->f2, row->f1);
        } else {
            const double m = deflectionAddition(a, psi2B, rec->kdef);
            writeRow(file, row, row->f4 + m, row->f3 + m, row->f2, row->f1);
        }
    }
}

// The wfin rows of table A (also the wnet,fin rows with the low half of sls 1).
void writeWfinRows(FILE *file, const std::vector<const ExtremierungsZeile *> &rows,
                   const NachweisBeiwerte *rec)
{
    for (const ExtremierungsZeile *row : rows) {
        const Einwirkung *a = rowAction(row->kind, row->target);
        if (a && a->actionType == 1) {
            writeRow(file, row, 1 + rec->kdef, 1 + rec->kdef, row->f2, row->f1);
        } else {
            const double m = deflectionAddition(a, psi2A, rec->kdef);
            writeRow(file, row, 1 + m, row->f3 + m, row->f2, row->f1);
        }
    }
}

void writeTableA(FILE *file, const Nachweis *n, const Extremierung *e,
                 const std::vector<const ExtremierungsZeile *> &rows, const NachweisBeiwerte *rec)
{
    const NachweisData *data = Get_Nachweis_Data(n);
    bool on[3] = {false, true, true};
    if (data && data->nInts > 3)
        for (int i = 0; i < 3; ++i)
            on[i] = data->ints[i] != 0;
    const int code = flagCode(e->head.type);
    const int count = static_cast<int>(rows.size());
    writeHeader(file, e, count, 2);
    std::fprintf(file, "  %d / \n", int(on[0]) + int(on[1]) + int(on[2]));
    int part = 0;
    if (on[0]) {
        std::fprintf(file, "  %d %d %d 'Teil A: winst' 1 /\n", ++part, code, count);
        std::fprintf(file, "  1 0 0   1 \n");
        for (const ExtremierungsZeile *row : rows)
            writeRow(file, row, row->f4, row->f3, row->f2, row->f1);
    }
    if (on[1]) {
        std::fprintf(file, "  %d %d %d 'Teil B: wfin' 1 /\n", ++part, code, count);
        std::fprintf(file, "  1 0 0   2 \n");
        writeWfinRows(file, rows, rec);
    }
    if (on[2]) {
        std::fprintf(file, "  %d %d %d 'Teil C: wnet,fin' 1 /\n", ++part, code, count);
        std::fprintf(file, "  1 0 0   3 \n");
        if ((rec->sls & 0xFFFF) == 1) {
            writeWfinRows(file, rows, rec);
        } else {
            for (const ExtremierungsZeile *row : rows) {
                const Einwirkung *a = rowAction(row->kind, row->target);
                const double g = psi2Applies(a) ? psi2A[a->category] : 1.0;
                writeRow(file, row, g, g, (1 + rec->kdef) * row->f2, (1 + rec->kdef) * row->f1);
            }
        }
    }
}

bool isFireType(int typ)
{
    return typ == 124 || typ == 224;
}

// False when no k_mod case exists (the caller writes the plain form).
bool writeKmodCases(FILE *file, int typ, const Extremierung *e,
                    const std::vector<const ExtremierungsZeile *> &rows, const LastfallListe *list,
                    const NachweisBeiwerte *rec)
{
    struct Case {
        double k, a, b;
    };
    std::vector<Case> cases;
    for (int j = 0; j < rec->caseCount; ++j) {
        Case c = {};
        if (Get_Extremierung_Kmod_Fall(typ, e, j, &c.k, &c.a, &c.b, list, rec) == 1)
            cases.push_back(c);
    }
    if (cases.empty())
        return false;
    const int code = flagCode(e->head.type);
    const bool unlimited =
        isFireType(typ) || (e->head.type & (EXTR_AUSSERGEWOEHNLICH | EXTR_ERDBEBEN));
    writeHeader(file, e, static_cast<int>(rows.size()), 2);
    std::fprintf(file, "  %d / \n", static_cast<int>(cases.size()));
    int number = 0;
    for (const Case &c : cases) {
        ++number;
        const double threshold = unlimited ? 1e30 : c.k;
        std::vector<const ExtremierungsZeile *> taken;
        for (const ExtremierungsZeile *row : rows) {
            double k = 0;
            if (rowKmod(row->kind, row->target, rec, &k) && k <= threshold + 0.001)
                taken.push_back(row);
        }
        char name[64];
        std::fprintf(file, "  %d %d %d '%s' 1 /\n", number, code, static_cast<int>(taken.size()),
                     Get_Kmod_Gruppe_Name(name, sizeof name, number, c.k));
        std::fprintf(file, "  0 3 0 %.4lf %.4lf %.4lf \n", c.a, c.k, c.b);
        for (const ExtremierungsZeile *row : taken)
            writeRow(file, row, row->f4, row->f3, row->f2, row->f1);
    }
    return true;
}

bool writeExpandedExtremierung(FILE *file, int typ, const Nachweis *n, const Extremierung *e,
                               const LastfallListe *list, const NachweisBeiwerte *rec)
{
    const std::vector<const ExtremierungsZeile *> rows = writtenRows(e, list);
    switch (typ) {
    case 123:
        writeKdefForm(file, e, rows, rec);
        break;
    case 122:
        writeTableB(file, e, rows, rec);
        break;
    case 222:
        writeTableA(file, n, e, rows, rec);
        break;
    case 121:
    case 124:
    case 221:
    case 224:
        if (!writeKmodCases(file, typ, e, rows, list, rec))
            return writePlainExtremierung(file, e, list);
        break;
    default:
        return writePlainExtremierung(file, e, list);
    }
    writeTail(file, rows);
    return !std::ferror(file);
}

} // namespace

const double *Get_Psi2_Tabelle(int which)
{
    return which == 0 ? psi2A : psi2B;
}

void Reset_Psi2_Tabellen(void)
{
    std::memcpy(psi2A, kPsi2Initial, sizeof psi2A);
    std::memcpy(psi2B, kPsi2Initial, sizeof psi2B);
}

int Get_NachweisGruppe_Nutzungsklasse(const NachweisGruppe *group)
{
    const NachweisGruppeData *d = groupSettings(group);
    return d ? d->holzInt[0] : 0;
}

int Get_NachweisGruppe_Snow(const NachweisGruppe *group)
{
    const NachweisGruppeData *d = groupSettings(group);
    return d && d->snow > 0 ? 1 : 0;
}

void Fill_NachweisBeiwerte_Default(NachweisBeiwerte *record, NachweisGruppe *group, int typ)
{
    if (!record)
        return;
    std::memcpy(psi2A, kPsi2Initial, sizeof psi2A);
    *record = kDefaults;
    const NachweisGruppeData *settings = groupSettings(group);
    int sc = Get_NachweisGruppe_Nutzungsklasse(group);
    sc = sc < 0 ? 0 : sc > 2 ? 2 : sc;
    record->serviceClass = sc;
    const bool snow = settings && settings->snow != 0;
    if (typ >= 121 && typ <= 125) {
        std::memcpy(psi2B, kPsi2Initial, sizeof psi2B);
        if (snow)
            psi2B[7] = 0.2;
        record->kdef = 0.6;
        record->caseCount = 5;
        record->serviceClass = 0;
        record->combinedSwitch = 0;
        record->sls = 0;
        return;
    }
    if (typ != 221 && typ != 222 && typ != 224 && typ != 225)
        return;
    if (const NadEc0Params *ec0 = getEc0Nad()) {
        for (int c = 1; c <= 6; ++c)
            psi2A[c] = ec0->buildingPsi[c - 1][2];
        psi2A[7] = ec0->buildingPsi[snow ? 7 : 6][2];
        for (int c = 8; c <= 11; ++c)
            psi2A[c] = ec0->buildingPsi[c][2];
    }
    if (const NadEc5Params *ec5 = getEc5Nad()) {
        for (int i = 0; i < 5; ++i)
            record->kmod[i] = ec5->kmod[i][sc];
        record->kmod5 = ec5->windKmodMean ? (record->kmod[3] + record->kmod[4]) * 0.5 : 1.0;
        const double acc = ec5->gammaMAccidental;
        const double fire = ec5->gammaMFire;
        const double g1[4] = {ec5->gammaMSolid, acc, acc, fire};
        const double g2[4] = {ec5->gammaMGlulam, acc, acc, fire};
        std::memcpy(record->g1, g1, sizeof g1);
        std::memcpy(record->g2, g2, sizeof g2);
        record->kdef = ec5->kdef[sc];
        record->caseCount = 6;
        record->combinedSwitch = ec5->windKmodMean;
        record->sls = ec5->wNetFinCombination;
    }
}

NachweisBeiwerte *Fill_NachweisBeiwerte(NachweisBeiwerte *record, NachweisGruppe *group, int typ,
                                        const NachweisInputOptionen *options)
{
    if (options && options->beiwerte)
        options->beiwerte(record, group, typ);
    else
        Fill_NachweisBeiwerte_Default(record, group, typ);
    return record;
}

int Get_Extremierung_Kmod_Fall(int typ, const Extremierung *e, int j, double *kmod,
                               double *first, double *second, const LastfallListe *list,
                               const NachweisBeiwerte *rec)
{
    auto answer = [&](double k, double a, double b, int result) {
        *kmod = k;
        *first = a;
        *second = b;
        return result;
    };
    if (isFireType(typ))
        return j == 0 ? answer(rec->kmodFire, rec->g1[3], rec->g2[3], 1) : -1;
    if (e->head.type & EXTR_AUSSERGEWOEHNLICH)
        return j == 0 ? answer(rec->kmodAcc, rec->g1[1], rec->g2[1], 1) : -1;
    if (e->head.type & EXTR_ERDBEBEN)
        return j == 0 ? answer(rec->kmodSpec, rec->g1[2], rec->g2[2], 1) : -1;
    const double kj = j == 5 ? rec->kmod5 : j >= 0 && j < 5 ? rec->kmod[j] : 0.0;
    for (const ExtremierungsZeile *row : writtenRows(e, list)) {
        double k = 0;
        if (rowKmod(row->kind, row->target, rec, &k) && std::fabs(k - kj) <= 0.001)
            return answer(kj, rec->g1[0], rec->g2[0], 1);
    }
    return answer(kj, 0.0, 0.0, -1);
}

namespace {

struct Kled {
    int cls = 0;
    bool marker = false;
    void take(const Einwirkung *a)
    {
        int c = a->duration & KLED_MASK;
        if (c > 4)
            c = 0;
        if (c > cls) {
            cls = c;
            marker = combinedMarked(a);
        } else if (c == cls && !marker) {
            marker = combinedMarked(a);
        }
    }
    int result(int combined) const { return combined && marker ? 5 : cls; }
};

} // namespace

int Get_Einwirkung_KLED(const Einwirkung *action, int combined)
{
    if (!action)
        return 0;
    const int c = action->duration & KLED_MASK;
    return combined && combinedMarked(action) ? 5 : c;
}

namespace {

// The class over the rows of an extremization or load collective (rows without action skipped).
template <class Row>
int rowsKled(const void *record, int (*count)(const void *), Row *(*get)(const void *, int),
             int combined)
{
    Kled k;
    for (int i = 0; i < count(record); ++i)
        if (const Row *row = get(record, i))
            if (const Einwirkung *a = rowAction(row->kind, row->target))
                k.take(a);
    return k.result(combined);
}

} // namespace

int Get_Extremierung_KLED(const Extremierung *e, int combined)
{
    return rowsKled(e, Count_Extremierung_Zeilen, Get_Extremierung_Zeile, combined);
}

int Get_Lastkollektiv_KLED(const Lastkollektiv *lk, int combined)
{
    return rowsKled(lk, Count_Lastkollektiv_Zeilen, Get_Lastkollektiv_Zeile, combined);
}

int Write_Nachweis_Lastkollektiv(FILE *file, int typ, const Lastkollektiv *k,
                                 const LastfallListe *list, const NachweisBeiwerte *rec)
{
    if (!file || !k)
        return 0;
    std::vector<const LastkollektivZeile *> rows;
    for (int i = 0; i < Count_Lastkollektiv_Zeilen(k); ++i) {
        const LastkollektivZeile *row = Get_Lastkollektiv_Zeile(k, i);
        if (!row)
            return 0;
        if (rowWritten(row->kind, row->target, list))
            rows.push_back(row);
    }
    auto header = [&](int extra) {
        std::fprintf(file, "%d %d %d %c%s%c %d /\n", k->head.number, flagCode(k->head.type),
                     static_cast<int>(rows.size()), '\'', nameOf(k->head), '\'', extra);
    };
    auto plainRows = [&]() {
        for (const LastkollektivZeile *row : rows)
            std::fprintf(file, "%d %.4lf %.4lf /\n", targetNumber(row->target), row->f2, row->f1);
    };
    const bool kmodType = typ == 121 || typ == 125 || typ == 221 || typ == 225;
    if (rec && (kmodType || isFireType(typ))) {
        double kk = 0, a = rec->g1[0], b = rec->g2[0];
        if (isFireType(typ)) {
            kk = rec->kmodFire, a = rec->g1[3], b = rec->g2[3];
        } else if (k->head.type & EXTR_AUSSERGEWOEHNLICH) {
            kk = rec->kmodAcc, a = rec->g1[1], b = rec->g2[1];
        } else if (k->head.type & EXTR_ERDBEBEN) {
            kk = rec->kmodSpec, a = rec->g1[2], b = rec->g2[2];
        } else {
            for (const LastkollektivZeile *row : rows) {
                double rk = 0;
                if (rowKmod(row->kind, row->target, rec, &rk) && rk > kk)
                    kk = rk;
            }
        }
        header(1);
        std::fprintf(file, "0 3 0 %.4lf %.4lf %.4lf \n", a, kk, b);
        std::fprintf(file, "/ #EOF\n");
        plainRows();
    } else if (rec && typ == 222 && (rec->sls & 0x10000)) {
        header(1);
        std::fprintf(file, "  1 0 0   2 \n");
        std::fprintf(file, "/ #EOF\n");
        for (const LastkollektivZeile *row : rows) {
            const Einwirkung *act = rowAction(row->kind, row->target);
            double first = 0;
            if (act && act->actionType == 1)
                first = 1 + rec->kdef;
            else
                first = row->f2 + deflectionAddition(act, psi2A, rec->kdef);
            std::fprintf(file, "  %d %.4lf %.4lf /\n", targetNumber(row->target), first, row->f1);
        }
    } else {
        return writePlainLastkollektiv(file, k, list) && !std::ferror(file) ? 1 : 0;
    }
    return std::ferror(file) ? 0 : 1;
}

int Read_Nachweis_Input(FILE *file, EinwirkungsGruppe *model, NachweisGruppe **out,
                        const Nachweistyp_Factory *factory, const char *keyword, const int *kinds,
                        int nKinds, int flags)
{
    return Read_Nachweise(file, model, out, factory, keyword, kinds, nKinds, flags, nullptr,
                          nullptr);
}

int Read_Nachweis_Input_Args(const Nachweis_Input_Args *args)
{
    return Read_Nachweis_Input_Filtered(args, nullptr, nullptr);
}

int Read_Nachweis_Input_Filtered(const Nachweis_Input_Args *args, Nachweis_Filter filter,
                                 void *filterData)
{
    if (!args)
        return 0;
    const int kinds[1] = {args->objectKind};
    const bool oneKind = args->objectKind >= 0;
    return Read_Nachweise(args->file, args->model, args->out, args->factory, args->keyword,
                          oneKind ? kinds : nullptr, oneKind ? 1 : 0, args->flags, filter,
                          filterData);
}

void Free_NachweisGruppe_Data(NachweisGruppe *group)
{
    for (int i = 0; i < Count_NachweisGruppe_Nachweise(group); ++i) {
        Nachweis *n = Get_NachweisGruppe_Nachweis(group, i);
        if (n && n->data) {
            if (n->ops && n->ops->free)
                n->ops->free(n->data, n->ops);
            else
                Free_NachweisData_Ops(n->data, nullptr);
            n->data = nullptr;
        }
    }
}
