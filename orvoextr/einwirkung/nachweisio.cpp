// Persistent text form of the checks, shared by the project data file, the export file and the
// loading of check files. Written with printf formats and read token by token, so the readers
// depend on the order and count of the tokens, not on the line breaks (except the first line of
// a group, read as a line to tell the older form without group type and head, and the factors of
// a row, which stand on one line as every writer puts them, so that a missing factor is found at
// its row instead of shifting every token after it).
//
// NachweisGruppe: "%d %d" count and group type, head, group data (slot 5), the checks.
// Nachweis: head, "%d" check type, check data (slot 5), then the extremizations, the collectives
// and (announced by 0x10000000 in the head) the load-collective groups, each list after its count.
// Extremierung: head (0x80000 when a mode line follows), mode (bit 0 parameters, bit 1
// sub-extremizations), parameters, "%d" rows, per row "%d %d\n%f %f %f %f", the subs.
// Lastkollektiv: likewise with mode bit 0 only and rows "%d %d\n%f %f".
// LastkollektivGruppe: head, "%d" generation type, generation data (slot 5 of its operations).
// NachweisData: "%d" and the integers, "%d" and the doubles, the parameter tables.
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lkomliste.h"
#include "orvoextr/einwirkung/lkomregel.h"

#include "kvtlib/kvtexport.h"
#include "kvtlib/kvtmem.h"
#include "platform/orvowin/message.h"
#include "platform/os/readrule.h"
#include "platform/text/dostext.h"

#include <cstdio>

#include <cstring>
#include <string>
#include <type_traits>

namespace {

// The warning on a load-collective group whose rule could not be read: kept (the rule's lines
// stay for the next save) or, when not even its lines could be read, lost with the checks.
void damagedRuleMessage(const char *group, bool kept)
{
    char line[200];
    std::snprintf(line, sizeof line, "Die Regel der Lastkollektivgruppe \"%s\" ist besch\204digt.",
                  group ? group : "");
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 1, 0, 0);
    Fill_Message(line);
    if (kept) {
        Fill_Message("Die Gruppe erzeugt keine Lastkollektive; die Regel bleibt unver\204ndert");
        Fill_Message("gespeichert, bis sie im Editor neu festgelegt wird.");
    } else {
        Fill_Message("Sie konnte nicht gelesen werden; die Nachweise werden nicht eingelesen.");
    }
    Draw_Message();
}

bool readInt(FILE *file, int *value)
{
    return std::fscanf(file, " %d", value) == 1;
}

// Writes the head with the mode-line bit set or cleared for the written line only.
bool writeHeadWithMode(FILE *file, const KVTExportHead *head, bool mode)
{
    KVTExportHead line = *head;
    if (mode)
        line.type |= EXTR_MODUSZEILE;
    else
        line.type &= ~unsigned(EXTR_MODUSZEILE);
    return Loadcase_Write_KVTExportHead(file, &line);
}

// Reads a head into a record's head, which is emptied first.
bool readHead(FILE *file, KVTExportHead *head)
{
    Loadcase_Free_KVTExportHead(head);
    return Loadcase_Read_KVTExportHead(file, head);
}

int targetNumber(int kind, const void *target)
{
    (void)kind;
    return static_cast<const KVTExportHead *>(target)->number;
}

// The action (kind 1) or load case (kind 2) with that number; null when there is none.
void *findTarget(EinwirkungsGruppe *actions, int kind, int number)
{
    if (kind == 1)
        return Find_EinwirkungsGruppe_Einwirkung_ByNummer(actions, number);
    if (kind == 2)
        return Find_Lastfall_ByNummer(actions, number);
    return nullptr;
}

// Writes the type data of a record with the operations the writing map (or the record) gives.
bool writeData(FILE *file, int slot, const Type_Ops *own, void *data)
{
    const Type_Ops *ops = Nachweis_Write_Ops(slot, own);
    return ops == nullptr || ops->write == nullptr || ops->write(file, data, ops) != 0;
}

// Parameter block of a mode-1 record: the list is sized (10, 10, 0) at creation; the stream's
// counts say how many values follow.
bool readParams(FILE *file, KVTParam *param)
{
    Loadcase_Free_KVTParam(param);
    return Loadcase_Read_KVTParam(file, 10, 10, 0, param);
}

// The name of the file a check block is read from, for the refusal lines.
std::string sourceName(FILE *file)
{
    const std::string name = readStreamName(file);
    return name.empty() ? std::string("Nachweisdaten") : name;
}

// The kind and number of a row, both from the row's own line (the writer puts them there, the
// factors on the next line): a number missing there is not taken from the factor line. False
// when the kind or the number is no whole number (the file is damaged); *missing names what the
// line lacks or holds too many, which refuses only the row; *line is the line read.
bool readRowHead(FILE *file, int *kind, int *number, int *line, std::string *missing)
{
    std::string token;
    missing->clear();
    if (!readToken(file, &token) || !readWholeNumber(token.c_str(), kind))
        return false;
    *line = readLineAt(file);
    if (!readTokenOnLine(file, &token)) {
        *missing = "die Nummer fehlt";
        return true;
    }
    if (!readWholeNumber(token.c_str(), number))
        return false;
    if (readTokenOnLine(file, &token)) {
        *missing = "\u201e" + readTokenShown(token) + "\u201c nach der Nummer";
        readSkipLine(file);
    }
    return true;
}

// Head, mode, parameters and rows of an extremization or collective (what names the kind in a
// refusal); each row's factors are read single precision and handed to addRow with the row's
// target. A row of another kind than 1 or 2 fails the read. Any other damage of a row refuses
// the row under the readers' rule (dropped with a line naming the file, the line, the row and
// why): an action or load case that does not exist, a number missing from the row's line, a
// factor that is no number ("1,5e3"), is not finite or lies outside the range of a factor, a
// factor missing from the row's factor line or one too many there. The kind and number of a row
// are one line and its factors the next, so a refused row keeps the rows after it in step.
template <class Record, class AddRow>
bool readBody(FILE *file, EinwirkungsGruppe *actions, Record *r, const char *what, int factors,
              int *mode, AddRow addRow)
{
    *mode = 0;
    bool ok = readHead(file, &r->head);
    if (ok && (r->head.type & EXTR_MODUSZEILE))
        ok = readInt(file, mode);
    if (ok && (*mode & 1))
        ok = readParams(file, &r->param);
    int rows = 0;
    ok = ok && readInt(file, &rows);
    for (int i = 0; ok && i < rows; ++i) {
        int kind = 0, number = 0, headLine = 0;
        std::string headWhy;
        ok = readRowHead(file, &kind, &number, &headLine, &headWhy);
        double v[4] = {0, 0, 0, 0};
        std::string text[4];
        ok = ok && readToken(file, &text[0]);
        // The factors of a row stand on one line: a factor missing there is not taken from the
        // next row, and a factor too many is not taken as the next row's kind.
        int present = ok ? 1 : 0;
        while (ok && present < factors && readTokenOnLine(file, &text[present]))
            ++present;
        std::string extra;
        const bool tooMany = ok && present == factors && readTokenOnLine(file, &extra);
        if (tooMany)
            readSkipLine(file);
        ok = ok && (kind == 1 || kind == 2);
        void *target = ok && headWhy.empty() ? findTarget(actions, kind, number) : nullptr;
        const std::string row = std::string(what) + " \u201e" +
                                fromDosText(r->head.name).toStdString() + "\u201c, " +
                                std::to_string(i + 1) + ". Zeile";
        if (ok && headWhy.empty() && target == nullptr)
            headWhy = std::string(kind == 1 ? "Einwirkung " : "Lastfall ") +
                      std::to_string(number) + " gibt es nicht";
        if (ok && !headWhy.empty()) {
            readRefuseText(sourceName(file), headLine, row, headWhy, readSkipsRecord);
            continue;
        }
        int refused = -1;
        std::string why;
        for (int j = 0; ok && refused < 0 && j < present; ++j) {
            if (!readNumberText(text[j], &v[j]))
                why = "\u201e" + readTokenShown(text[j]) + "\u201c ist keine Zahl";
            if (!why.empty() || !readAccepts(v[j], readFactor))
                refused = j;
        }
        if (ok && refused < 0 && present < factors) {
            refused = present;
            why = "fehlt";
        }
        if (ok && refused < 0 && tooMany) {
            refused = factors;
            why = "\u201e" + readTokenShown(extra) + "\u201c, ein Faktor zu viel";
        }
        if (refused >= 0) {
            const std::string field = row + ", Faktor " + std::to_string(refused + 1);
            const int line = readLineAt(file) - (tooMany ? 1 : 0);
            if (why.empty())
                readRefuse(sourceName(file), line, field, v[refused], readSkipsRecord);
            else
                readRefuseText(sourceName(file), line, field, why, readSkipsRecord);
            continue;
        }
        // Single precision, as the factors are stored.
        const float f[4] = {float(v[0]), float(v[1]), float(v[2]), float(v[3])};
        if (ok)
            ok = addRow(kind, target, f);
    }
    return ok;
}

bool writeExtremierung(FILE *file, const Extremierung *e)
{
    const int mode = (Loadcase_Has_KVTParam_Values(&e->param) ? 1 : 0)
                     | (Count_Extremierung_Unterextremierungen(e) > 0 ? 2 : 0);
    if (!writeHeadWithMode(file, &e->head, mode != 0))
        return false;
    if (mode != 0 && std::fprintf(file, "%d\n", mode) < 0)
        return false;
    if ((mode & 1) && !Loadcase_Write_KVTParam(file, &e->param))
        return false;
    const int rows = Count_Extremierung_Zeilen(e);
    if (std::fprintf(file, "%d\n", rows) < 0)
        return false;
    for (int i = 0; i < rows; ++i) {
        const ExtremierungsZeile *r = Get_Extremierung_Zeile(e, i);
        if (r == nullptr || (r->kind != 1 && r->kind != 2) || r->target == nullptr)
            return false;
        if (std::fprintf(file, "%d %d\n%f %f %f %f\n", r->kind, targetNumber(r->kind, r->target),
                         r->f1, r->f2, r->f3, r->f4)
            < 0)
            return false;
    }
    if (mode & 2) {
        const int subs = Count_Extremierung_Unterextremierungen(e);
        if (std::fprintf(file, "%d\n", subs) < 0)
            return false;
        for (int i = 0; i < subs; ++i) {
            const Extremierung *sub = Get_Extremierung_Unterextremierung(e, i);
            if (sub == nullptr || !writeExtremierung(file, sub))
                return false;
        }
    }
    return std::ferror(file) == 0;
}

// Reads count and as many records with read, appending each with add; false on any failure
// (the record that failed to append is freed).
template <class Rec, class Owner>
bool readList(FILE *file, EinwirkungsGruppe *actions, Owner *owner,
              Rec *(*read)(FILE *, EinwirkungsGruppe *), int (*add)(Owner *, Rec *),
              void (*freeRec)(Rec *))
{
    int n = 0;
    if (!readInt(file, &n))
        return false;
    for (int i = 0; i < n; ++i) {
        Rec *r = read(file, actions);
        if (r == nullptr)
            return false;
        if (!add(owner, r)) {
            freeRec(r);
            return false;
        }
        r->owner = owner;
        if constexpr (std::is_same_v<Rec, LastkollektivGruppe>)
            Set_LastkollektivGruppe_Owner(r, owner);
    }
    return true;
}

// A group with an empty list, type 0 and no operations or data: the file says which.
NachweisGruppe *allocGroup()
{
    NachweisGruppe *g = static_cast<NachweisGruppe *>(
        KVTCalloc("nachweisio.cpp", __LINE__, "null", 1, sizeof(NachweisGruppe)));
    if (g == nullptr)
        return nullptr;
    Loadcase_Init_KVTExportHead(&g->head);
    g->nachweise = Create_PtrArr(0);
    if (g->nachweise == nullptr) {
        Free_NachweisGruppe(g);
        return nullptr;
    }
    return g;
}

// The first line of a group: the count and, in the current form, the group type.
bool readFirstLine(FILE *file, int *count, int *typ, bool *hasType)
{
    if (!readInt(file, count))
        return false;
    char line[100];
    line[0] = '\0';
    if (std::fgets(line, sizeof line, file) == nullptr)
        line[0] = '\0';
    // A line longer than the buffer: the rest belongs to the same line.
    if (std::strchr(line, '\n') == nullptr && !std::feof(file)) {
        int c;
        while ((c = std::fgetc(file)) != EOF && c != '\n') {
        }
    }
    *hasType = std::sscanf(line, " %d", typ) == 1;
    return true;
}

bool readChecksInto(FILE *file, EinwirkungsGruppe *actions, NachweisGruppe *g, int count)
{
    for (int i = 0; i < count; ++i) {
        Nachweis *n = Read_Nachweis(file, actions);
        if (n == nullptr)
            return false;
        if (!Add_NachweisGruppe_Nachweis(g, n)) {
            Free_Nachweis(n);
            return false;
        }
    }
    return true;
}

int writeGroup(FILE *file, NachweisGruppe *g)
{
    if (file == nullptr || g == nullptr)
        return 0;
    const int n = Count_NachweisGruppe_Nachweise(g);
    if (std::fprintf(file, "%d %d\n", n, g->typ) < 0 || !Loadcase_Write_KVTExportHead(file, &g->head)
        || !writeData(file, FACTORY_NACHWEISGRUPPE, g->ops, g->data))
        return 0;
    for (int i = 0; i < n; ++i) {
        Nachweis *c = Get_NachweisGruppe_Nachweis(g, i);
        if (c == nullptr || !Write_Nachweis(file, c))
            return 0;
    }
    return std::ferror(file) == 0;
}

NachweisGruppe *readGroup(FILE *file, EinwirkungsGruppe *actions)
{
    if (file == nullptr)
        return nullptr;
    NachweisGruppe *g = allocGroup();
    if (g == nullptr)
        return nullptr;
    int count = 0, typ = 0;
    bool hasType = false;
    bool ok = readFirstLine(file, &count, &typ, &hasType);
    if (ok && hasType) {
        ok = readHead(file, &g->head);
        g->typ = typ;
        g->ops = Nachweis_Factory_Ops(FACTORY_NACHWEISGRUPPE, typ);
        if (ok && g->ops && g->ops->read)
            g->data = g->ops->read(file, g);  // a failed read leaves no data
    } else if (ok) {
        g->ops = Nachweis_Factory_Ops(FACTORY_NACHWEISGRUPPE, 0);
        if (g->ops && g->ops->create)
            g->data = g->ops->create(g);
    }
    if (!ok || !readChecksInto(file, actions, g, count)) {
        Free_NachweisGruppe(g);
        return nullptr;
    }
    return g;
}

}  // namespace

// ---- Writers ----------------------------------------------------------------------------------

int Write_Extremierung(FILE *file, Extremierung *e)
{
    return file && e && writeExtremierung(file, e) ? 1 : 0;
}

int Write_Lastkollektiv(FILE *file, Lastkollektiv *k)
{
    if (file == nullptr || k == nullptr)
        return 0;
    const bool mode = Loadcase_Has_KVTParam_Values(&k->param) != 0;
    if (!writeHeadWithMode(file, &k->head, mode))
        return 0;
    if (mode && (std::fprintf(file, "%d\n", 1) < 0 || !Loadcase_Write_KVTParam(file, &k->param)))
        return 0;
    const int rows = Count_Lastkollektiv_Zeilen(k);
    if (std::fprintf(file, "%d\n", rows) < 0)
        return 0;
    for (int i = 0; i < rows; ++i) {
        const LastkollektivZeile *r = Get_Lastkollektiv_Zeile(k, i);
        if (r == nullptr || (r->kind != 1 && r->kind != 2) || r->target == nullptr)
            return 0;
        if (std::fprintf(file, "%d %d\n%f %f\n", r->kind, targetNumber(r->kind, r->target), r->f1,
                         r->f2)
            < 0)
            return 0;
    }
    return std::ferror(file) == 0;
}

int Write_LastkollektivGruppe(FILE *file, LastkollektivGruppe *g)
{
    if (file == nullptr || g == nullptr)
        return 0;
    if (!Loadcase_Write_KVTExportHead(file, &g->head) || std::fprintf(file, "%d\n", g->genTyp) < 0)
        return 0;
    // A rule kept as read goes back as it came.
    if (g->data == nullptr && g->ruleText != nullptr)
        return std::fputs(g->ruleText, file) >= 0 && std::ferror(file) == 0;
    const Type_Ops *ops = Nachweis_Write_Ops(FACTORY_LASTKOLLEKTIVGRUPPE, g->ops);
    if (ops && ops->writeGeneration && !ops->writeGeneration(file, g, g->data, ops))
        return 0;
    return std::ferror(file) == 0;
}

int Write_Nachweis(FILE *file, Nachweis *n)
{
    if (file == nullptr || n == nullptr)
        return 0;
    if (!Loadcase_Write_KVTExportHead(file, &n->head) || std::fprintf(file, "%d\n", n->typ) < 0
        || !writeData(file, FACTORY_NACHWEIS, n->ops, n->data))
        return 0;
    const int ne = Count_Nachweis_Extremierungen(n);
    if (std::fprintf(file, "%d\n", ne) < 0)
        return 0;
    for (int i = 0; i < ne; ++i)
        if (!Write_Extremierung(file, Get_Nachweis_Extremierung(n, i)))
            return 0;
    const int nk = Count_Nachweis_Lastkollektive(n);
    if (std::fprintf(file, "%d\n", nk) < 0)
        return 0;
    for (int i = 0; i < nk; ++i)
        if (!Write_Lastkollektiv(file, Get_Nachweis_Lastkollektiv(n, i)))
            return 0;
    const int ng = Count_Nachweis_LastkollektivGruppen(n);
    if (std::fprintf(file, "%d\n", ng) < 0)
        return 0;
    for (int i = 0; i < ng; ++i)
        if (!Write_LastkollektivGruppe(file, Get_Nachweis_LastkollektivGruppe(n, i)))
            return 0;
    return std::ferror(file) == 0;
}

int Write_NachweisGruppe_Ops(FILE *file, NachweisGruppe *g, const Factory_Table *map)
{
    const Factory_Table *saved = Get_Nachweis_Writing_Map();
    if (map)
        Set_Nachweis_Writing_Map(map);
    const int ok = writeGroup(file, g);
    Set_Nachweis_Writing_Map(saved);
    return ok;
}

int Write_NachweisData(FILE *file, void *data, const Type_Ops *)
{
    if (file == nullptr)
        return 0;
    const NachweisData *d = static_cast<const NachweisData *>(data);
    if (d == nullptr) {
        std::fprintf(file, "0\n0\n0 0\n0 0\n");
        return std::ferror(file) == 0;
    }
    std::fprintf(file, "%d", d->nInts);
    for (int i = 0; i < d->nInts; ++i)
        std::fprintf(file, " %d", d->ints[i]);
    std::fprintf(file, "\n%d", d->nDoubles);
    for (int i = 0; i < d->nDoubles; ++i)
        std::fprintf(file, " %lf", d->doubles[i]);
    std::fprintf(file, "\n");
    const Nchw_Parameter_Tables *t = d->tables;
    if (t == nullptr) {
        std::fprintf(file, "0 0\n0 0\n");
    } else {
        std::fprintf(file, "%d %d", t->usedRows, int(PARAMETER_ROW_WIDTH));
        for (int r = 0; r < t->usedRows; ++r)
            for (int c = 0; c < PARAMETER_ROW_WIDTH; ++c)
                std::fprintf(file, "%c%d", c == 0 ? '\n' : ' ', t->rows[r][c]);
        std::fprintf(file, "\n%d %d", t->usedPairs, int(PARAMETER_PAIR_WIDTH));
        for (int p = 0; p < t->usedPairs; ++p)
            for (int c = 0; c < PARAMETER_PAIR_WIDTH; ++c)
                std::fprintf(file, "%c%d", c == 0 ? '\n' : ' ', t->pairs[p][c]);
        std::fprintf(file, "\n");
    }
    return std::ferror(file) == 0;
}

// ---- Readers ----------------------------------------------------------------------------------

void *Read_NachweisData(FILE *file, void *check)
{
    Nachweis *n = static_cast<Nachweis *>(check);
    if (file == nullptr)
        return nullptr;
    NachweisData *d = static_cast<NachweisData *>(Create_NachweisData_Ops(n));
    if (d == nullptr)
        return nullptr;
    if (n)
        n->data = d;
    // A failed conversion ends reading silently; the data keep what was read so far.
    int count = 0;
    if (!readInt(file, &count))
        return d;
    for (int i = 0; i < count; ++i) {
        int v = 0;
        if (!readInt(file, &v))
            return d;
        if (i < d->nInts)
            d->ints[i] = v;
    }
    if (!readInt(file, &count))
        return d;
    for (int i = 0; i < count; ++i) {
        double v = 0;
        if (std::fscanf(file, " %lf", &v) != 1)
            return d;
        // A value that is not finite or lies beyond any real value keeps the check's default.
        if (i < d->nDoubles
            && readCheck(v, readAnyValue, "Nachweisdaten", readLineAt(file), "Nachweiswert",
                         readKeepsDefault))
            d->doubles[i] = v;
    }
    Nchw_Parameter_Tables *t = d->tables;
    int rows = 0, width = 0;
    if (std::fscanf(file, " %d%d", &rows, &width) != 2 || rows < 0 || !Grow_Parameter_Rows(t, rows))
        return d;
    t->usedRows = rows;
    for (int r = 0; r < rows && width > 0; ++r)
        for (int c = 0; c < width; ++c) {
            int v = 0;
            if (!readInt(file, &v))
                return d;
            if (c < PARAMETER_ROW_WIDTH)
                t->rows[r][c] = v;
        }
    int pairs = 0;
    if (std::fscanf(file, " %d%d", &pairs, &width) != 2 || pairs < 0
        || !Grow_Parameter_Pairs(t, pairs))
        return d;
    t->usedPairs = pairs;
    for (int p = 0; p < pairs && width > 0; ++p)
        for (int c = 0; c < width; ++c) {
            int v = 0;
            if (!readInt(file, &v))
                return d;
            if (c < PARAMETER_PAIR_WIDTH)
                t->pairs[p][c] = v;
        }
    return d;
}

Extremierung *Read_Extremierung(FILE *file, EinwirkungsGruppe *actions)
{
    if (file == nullptr)
        return nullptr;
    Extremierung *e = Create_Extremierung(0, 0, 0, nullptr);
    if (e == nullptr)
        return nullptr;
    int mode = 0;
    bool ok = readBody(file, actions, e, "Extremierung", 4, &mode,
                       [e](int kind, void *target, const float *f) {
                           return Add_Extremierung_Zeile(e, kind, target, f[0], f[1], f[2], f[3])
                                  != 0;
                       });
    if (ok && (mode & 2)) {
        int subs = 0;
        ok = readInt(file, &subs);
        for (int i = 0; ok && i < subs; ++i) {
            Extremierung *sub = Read_Extremierung(file, actions);
            ok = sub != nullptr && Add_Extremierung_Unterextremierung(e, sub);
        }
    }
    if (!ok) {
        Free_Extremierung(e);
        return nullptr;
    }
    return e;
}

Lastkollektiv *Read_Lastkollektiv(FILE *file, EinwirkungsGruppe *actions)
{
    if (file == nullptr)
        return nullptr;
    Lastkollektiv *k = Create_Lastkollektiv(0, 0, 0, nullptr);
    if (k == nullptr)
        return nullptr;
    int mode = 0;
    if (!readBody(file, actions, k, "Lastkollektiv", 2, &mode,
                  [k](int kind, void *target, const float *f) {
                      return Add_Lastkollektiv_Zeile(k, kind, target, f[0], f[1]) != 0;
                  })) {
        Free_Lastkollektiv(k);
        return nullptr;
    }
    return k;
}

LastkollektivGruppe *Read_LastkollektivGruppe(FILE *file, EinwirkungsGruppe *actions)
{
    if (file == nullptr)
        return nullptr;
    // Built bare (no operations, no data, no own extremization) and filled from the file.
    LastkollektivGruppe *g = static_cast<LastkollektivGruppe *>(
        KVTCalloc("nachweisio.cpp", __LINE__, "null", 1, sizeof(LastkollektivGruppe)));
    if (g == nullptr)
        return nullptr;
    Loadcase_Init_KVTExportHead(&g->head);
    int typ = 0;
    bool ok = readHead(file, &g->head);
    if (ok) {
        g->extremierung =
            Create_Extremierung(EXTR_GRUPPE, g->head.number, g->head.ID, g->head.name);
        ok = g->extremierung != nullptr && readInt(file, &typ);
    }
    if (ok) {
        g->genTyp = typ;
        g->ops = Nachweis_Factory_Ops(FACTORY_LASTKOLLEKTIVGRUPPE, typ);
        // A list that cannot be read fails the group. A damaged rule leaves the group without
        // data (it generates no collective) but keeps the rule's lines, which a save writes back
        // unchanged; the user is told which group it is.
        if (g->ops && g->ops->readGeneration) {
            const long start = std::ftell(file);
            g->data = g->ops->readGeneration(file, g, actions);
            ok = g->data != nullptr;
            if (!ok && typ != 0) {
                if (start >= 0 && std::fseek(file, start, SEEK_SET) == 0)
                    g->ruleText = Read_LkomRegel_Lines(file);
                ok = g->ruleText != nullptr;
                damagedRuleMessage(g->head.name, ok);
            }
        }
    }
    if (!ok) {
        Free_LastkollektivGruppe(g);
        return nullptr;
    }
    return g;
}

Nachweis *Read_Nachweis(FILE *file, EinwirkungsGruppe *actions)
{
    if (file == nullptr)
        return nullptr;
    Nachweis *n = Create_Nachweis(0, 0, 0, nullptr, 0, nullptr);
    if (n == nullptr)
        return nullptr;
    if (n->data && n->ops && n->ops->free)
        n->ops->free(n->data, n->ops);
    n->data = nullptr;
    n->ops = nullptr;
    int typ = 0;
    bool ok = readHead(file, &n->head) && readInt(file, &typ);
    if (ok) {
        n->typ = typ;
        n->ops = Nachweis_Factory_Ops(FACTORY_NACHWEIS, typ);
        if (n->ops && n->ops->read)
            n->data = n->ops->read(file, n);
        ok = readList<Extremierung, Nachweis>(file, actions, n, Read_Extremierung,
                                              Add_Nachweis_Extremierung, Free_Extremierung)
             && readList<Lastkollektiv, Nachweis>(file, actions, n, Read_Lastkollektiv,
                                                  Add_Nachweis_Lastkollektiv, Free_Lastkollektiv);
    }
    if (ok && (n->head.type & NACHWEIS_IM_SPEICHER) == 0) {
        n->head.type |= NACHWEIS_IM_SPEICHER;  // older form: no groups follow
        return n;
    }
    ok = ok
         && readList<LastkollektivGruppe, Nachweis>(file, actions, n, Read_LastkollektivGruppe,
                                                    Add_Nachweis_LastkollektivGruppe,
                                                    Free_LastkollektivGruppe);
    if (!ok) {
        Free_Nachweis(n);
        return nullptr;
    }
    return n;
}

NachweisGruppe *Read_NachweisGruppe_Ops(FILE *file, EinwirkungsGruppe *actions,
                                        const Factory_Table *table)
{
    const Factory_Table *saved = Get_Nachweis_Reading_Table();
    if (table)
        Set_Nachweis_Reading_Table(table);
    NachweisGruppe *g = readGroup(file, actions);
    Set_Nachweis_Reading_Table(saved);
    return g;
}

NachweisGruppe *Merge_NachweisGruppe(FILE *file, EinwirkungsGruppe *actions, NachweisGruppe *g)
{
    if (g == nullptr)
        return readGroup(file, actions);
    if (file == nullptr)
        return nullptr;
    int count = 0, typ = 0;
    bool hasType = false;
    if (!readFirstLine(file, &count, &typ, &hasType))
        return nullptr;
    if (hasType) {
        // The file's head and settings are read past; the target keeps its own.
        KVTExportHead scratch;
        Loadcase_Init_KVTExportHead(&scratch);
        const bool headOk = Loadcase_Read_KVTExportHead(file, &scratch);
        Loadcase_Free_KVTExportHead(&scratch);
        if (!headOk)
            return nullptr;
        const Type_Ops *ops = Nachweis_Factory_Ops(FACTORY_NACHWEISGRUPPE, typ);
        if (ops && ops->read) {
            void *data = ops->read(file, nullptr);
            if (data && ops->free)
                ops->free(data, ops);
        }
    }
    if (g->nachweise == nullptr && (g->nachweise = Create_PtrArr(0)) == nullptr)
        return nullptr;
    return readChecksInto(file, actions, g, count) ? g : nullptr;
}

int Write_NachweisGruppe_Default(FILE *file, NachweisGruppe *g)
{
    return writeGroup(file, g);
}

NachweisGruppe *Read_NachweisGruppe_Default(FILE *file, EinwirkungsGruppe *actions)
{
    return readGroup(file, actions);
}

// ---- Export services --------------------------------------------------------------------------

namespace {

const Type_Ops *noOps(int)
{
    return nullptr;
}

// The export's generation writer: kvtlib's copy of the program's generation slots, whose write
// slot writes the generated collectives with Write_LkomListe.
enum { EXPORT_GENERATION_SLOTS = 10, EXPORT_WRITE_SLOT = 4 };

int exportWriteGeneration(FILE *file, LastkollektivGruppe *g, void *, const Type_Ops *ops)
{
    void *const *slots = Get_KVTExport_Generation_Ops();
    if (slots == nullptr)
        return 0;
    typedef int (*Writer)(FILE *, void *, const void *);
    return reinterpret_cast<Writer>(slots[EXPORT_WRITE_SLOT])(file, g, ops);
}

const Type_Ops *exportGenerationOps(int)
{
    static const Type_Ops copy = [] {
        Type_Ops t = *Get_LastkollektivGruppe_Ops(0);
        t.writeGeneration = exportWriteGeneration;
        return t;
    }();
    return &copy;
}

const Factory_Table checkExportFactories = {{noOps, noOps, exportGenerationOps, nullptr}};

// The explicit-list slots in table order, for the export's copy.
void *generationSlots[EXPORT_GENERATION_SLOTS];

struct Walk {
    KVTExport_Walk callback;
    void *data;
};

int walkCheck(Nachweis *n, int *position, void *user)
{
    const Walk *w = static_cast<const Walk *>(user);
    return w->callback(n, position, w->data);
}

int exportForEachNachweis(void *checks, KVTExport_Walk callback, void *data)
{
    Walk w = {callback, data};
    return callback ? ForEach_Nachweis(static_cast<NachweisGruppe *>(checks), walkCheck, &w) : 0;
}

template <class R, class O, int (*F)(const O *)>
int countAdapter(void *o)
{
    return F(static_cast<const O *>(o));
}

template <class R, class O, R *(*F)(const O *, int)>
void *getAdapter(void *o, int i)
{
    return F(static_cast<const O *>(o), i);
}

int countGenerated(void *g)
{
    return Count_LastkollektivGruppe_Lastkollektive(static_cast<LastkollektivGruppe *>(g));
}

void *getGenerated(void *g, int i)
{
    return Get_LastkollektivGruppe_Lastkollektiv(static_cast<LastkollektivGruppe *>(g), i);
}

PTRARR *extremizationSubs(void *e)
{
    return e ? static_cast<Extremierung *>(e)->unter : nullptr;
}

void *collectiveGroup(void *k)
{
    return k ? static_cast<Lastkollektiv *>(k)->gruppe : nullptr;
}

int exportWriteChecks(FILE *file, void *checks, const void *map)
{
    return Write_NachweisGruppe_Ops(file, static_cast<NachweisGruppe *>(checks),
                                    static_cast<const Factory_Table *>(map));
}

void *exportReadChecks(FILE *file, void *actions, const void *table)
{
    return Read_NachweisGruppe_Ops(file, static_cast<EinwirkungsGruppe *>(actions),
                                   static_cast<const Factory_Table *>(table));
}

void exportFreeChecks(void *checks)
{
    Free_NachweisGruppe(static_cast<NachweisGruppe *>(checks));
}

int exportWriteLkomListe(FILE *file, void *g)
{
    return Write_LkomListe(file, static_cast<LastkollektivGruppe *>(g));
}

}  // namespace

const Factory_Table *Nachweis_Export_Factories(void)
{
    return &checkExportFactories;
}

void Install_Nachweis_Export_Services(void)
{
    Export_Ext17_Services s = {};
    if (const Export_Ext17_Services *current = Get_Export_Ext17_Services())
        s = *current;
    s.ForEach_Nachweis = exportForEachNachweis;
    s.Count_Nachweis_Extremierungen =
        countAdapter<Extremierung, Nachweis, Count_Nachweis_Extremierungen>;
    s.Get_Nachweis_Extremierung = getAdapter<Extremierung, Nachweis, Get_Nachweis_Extremierung>;
    s.Count_Nachweis_Lastkollektive =
        countAdapter<Lastkollektiv, Nachweis, Count_Nachweis_Lastkollektive>;
    s.Get_Nachweis_Lastkollektiv = getAdapter<Lastkollektiv, Nachweis, Get_Nachweis_Lastkollektiv>;
    s.Count_Nachweis_LastkollektivGruppen =
        countAdapter<LastkollektivGruppe, Nachweis, Count_Nachweis_LastkollektivGruppen>;
    s.Get_Nachweis_LastkollektivGruppe =
        getAdapter<LastkollektivGruppe, Nachweis, Get_Nachweis_LastkollektivGruppe>;
    s.Count_LastkollektivGruppe_Lastkollektive = countGenerated;
    s.Get_LastkollektivGruppe_Lastkollektiv = getGenerated;
    s.Get_Extremierung_Liste = extremizationSubs;
    s.Get_Lastkollektiv_Gruppe = collectiveGroup;
    s.Write_NachweisGruppe_Ops = exportWriteChecks;
    s.Read_NachweisGruppe_Ops = exportReadChecks;
    s.Free_NachweisGruppe = exportFreeChecks;
    s.Write_LkomListe = exportWriteLkomListe;
    s.check_export_ops = &checkExportFactories;
    const Type_Ops *list = Get_LastkollektivGruppe_Ops(0);
    generationSlots[0] = nullptr;
    generationSlots[1] = reinterpret_cast<void *>(list->create);
    generationSlots[2] = reinterpret_cast<void *>(list->free);
    generationSlots[3] = reinterpret_cast<void *>(list->readGeneration);
    generationSlots[EXPORT_WRITE_SLOT] = reinterpret_cast<void *>(list->writeGeneration);
    generationSlots[5] = reinterpret_cast<void *>(list->removeReferences);
    generationSlots[6] = reinterpret_cast<void *>(list->count);
    generationSlots[7] = reinterpret_cast<void *>(list->get);
    generationSlots[8] = reinterpret_cast<void *>(list->flags);
    generationSlots[9] = nullptr;
    s.generation_ops = generationSlots;
    s.generation_ops_count = EXPORT_GENERATION_SLOTS;
    s.generation_write_slot = EXPORT_WRITE_SLOT;
    Install_Export_Ext17_Services(&s);
}
