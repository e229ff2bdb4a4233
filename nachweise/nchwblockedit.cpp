// The editor side of the block "NACHWEISE-2003": the check editor tree and the editor's settings
// written into the block and read back from it; see nchwblock.h.
#include "nachweise/nchwblock.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwhooks.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwtree.h"
#include "nachweise/nchwzustand.h"
#include "nad/nadec0.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "platform/orvowin/message.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Moves the check editor's tree and settings into the text block and rebuilds them from it. The
// writer walks the linked checks and, under each, its extremizations, collectives and rule groups,
// printing the counts ahead of the data; the reader consumes the same sequence by those counts, so
// the two directions have to change together, and a new value needs a version gate in the reader.
// Child nodes are created and counted before their data is parsed, so a broken file leaves the
// part read so far in the tree. The settings lines follow the last check and are reached only when
// every check was read.
const char SRC[] = "nchwblockedit";
// BLOCK_VERSION is both the number the writer stamps and the highest one read without a warning.
// LONG_NAME includes the terminating zero, LIST_LINE is the number of selection values per text
// line.
enum { BLOCK_VERSION = 5, LONG_NAME = 256, LIST_LINE = 30 };

// An empty or null name goes out as one blank, because readName takes a result of 0 or less as a
// missing name and would end the reading there.
void writeName(FILE *f, const char *name)
{
    std::fprintf(f, " \256%s\257\n", name && *name ? name : " ");
}

// A selection list (count first): "%6d" and " %d" per value, 30 to a line.
void writeList(FILE *f, const int *list)
{
    // A null list and a negative count are both written as "0", which readList turns back into a
    // null pointer.
    const int n = list ? std::max(list[0], 0) : 0;
    std::fprintf(f, "%6d", n);
    for (int j = 0; j < n; ++j) {
        // The break comes before value 31, 61 and so on, so a list of exactly 30 values stays on
        // one line. The reader skips any white space and does not depend on these breaks.
        if (j > 0 && j % LIST_LINE == 0)
            std::fprintf(f, "\n      ");
        std::fprintf(f, " %d", list[j + 1]);
    }
    std::fprintf(f, "\n");
}

void writeCheck(FILE *f, const NchwTreeNachweis *n)
{
    // These nine numbers steer the reader: the three counts must equal the lengths of the lists
    // walked below, or everything after them is read out of step. A check without a type is
    // written with type 0.
    std::fprintf(f, " %d %d %d %d %d %d %d %d %d", n->nummer, n->typ ? n->typ->nachweistyp : 0,
                 (n->flags & 1) ? 1 : 0, n->extrCount, n->lkomCount, n->regelCount, n->auswahl[0],
                 n->auswahl[1], n->auswahl[2]);
    writeName(f, n->name);
    for (int *list : n->objekte)
        writeList(f, list);
    // The option count is limited to the size of werte; without a type no option values are
    // written, just the count 0.
    const int k = n->typ ? std::clamp(n->typ->optionCount, 0, int(NCHW_MAX_OPTIONEN)) : 0;
    std::fprintf(f, "%6d", k);
    for (int j = 0; j < k; ++j)
        std::fprintf(f, " %d", n->werte[j]);
    std::fprintf(f, "\n");
    for (const NchwTreeExtremierung *e = n->firstExtr; e; e = e->next) {
        // Thirteen numbers: number, row count, kind and then e1 to e10, the order in which
        // readExtremierung picks them out of v.
        std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d %d %d", e->nummer, e->zeilenCount,
                     e->typ, e->regel, e->regelStd, e->basis, e->basisStd, e->grenz, e->grenzStd,
                     e->kombi, e->kombiStd, e->paar, e->paarStd);
        writeName(f, e->name);
        for (int i = 0; e->zeilen && i < e->zeilenCount; ++i) {
            const NchwFaktorzeile &z = e->zeilen[i];
            // "%f" keeps six decimals, so a factor with more digits comes back rounded.
            std::fprintf(f, "          %d %f %f %f %f\n", z.nummer, z.psiLead, z.psiAcc,
                         z.gammaSup, z.gammaInf);
        }
    }
    for (const NchwTreeLastkollektiv *k = n->firstLkom; k; k = k->next) {
        // Twelve numbers, one fewer than for an extremization, since a collective has no kind
        // between the row count and e1.
        std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d %d", k->nummer, k->zeilenCount,
                     k->regel, k->regelStd, k->leading, k->spare1, k->grenz, k->grenzStd,
                     k->kombi, k->kombiStd, k->kombiTyp, k->spare2);
        writeName(f, k->name);
        for (int i = 0; k->zeilen && i < k->zeilenCount; ++i) {
            const NchwTreeLastkollektivZeile &z = k->zeilen[i];
            std::fprintf(f, "          %d %d %f %f\n", z.nummer, z.unguenstig, z.faktor1,
                         z.faktor2);
        }
    }
    for (NchwTreeLkomRegel *r = n->firstRegel; r; r = r->next) {
        // Eleven numbers, the last being hauptkombinationen, which the reader expects from version
        // 4 on. The item count stands third here, not second as the row counts above.
        std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d", r->nummer, r->generiert,
                     r->itemCount, r->regel, r->grenz, r->kombi, r->auchOhne, r->unterschiedliche,
                     r->plusMinus, r->leadingUnguenstig, r->hauptkombinationen);
        writeName(f, r->name);
        for (int i = 0; r->items && i < r->itemCount; ++i)
            std::fprintf(f, "          %d %d %d %d\n", r->items[i].kind, r->items[i].nummer,
                         r->items[i].value, r->items[i].gruppe);
        // The factor part has to follow the items directly; readRegel fetches it right after the
        // last item from version 3 on.
        Write_Lkom_Regel_Faktoren(f, r);
    }
    Write_Text_Block(f, n->notes);
}

void writeSettings(FILE *f)
{
    const NchwGlobalSettings &s = Nachweis_Global_Settings();
    const double *p = Nachweis_Para_Doubles();
    // The order of the settings lines is fixed, as readSettings tries the keywords one after the
    // other and does not search backwards.
    std::fprintf(f, "Snow: %d\n", Get_Nachweis_Snow());
    // Two decimals survive: a value of 1.234 is read back as 1.23.
    std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", s.prinzip,
                 Get_Nachweis_GammaG_Variante(), p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", s.nutzungsklasse, s.materialStandard,
                 s.kmodStandard, s.holzSchalter, s.gammaM[0], s.gammaM[1], s.gammaM[2], s.kdef);
    for (double k : s.kmod)
        std::fprintf(f, " %.2f", k);
    std::fprintf(f, "\n");
    const double *g = s.grenzen;
    // The six limits are rounded to whole numbers, so 250.4 is stored as 250.
    std::fprintf(f, "more: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", s.richtwerte, g[0], g[1], g[2],
                 g[3], g[4], g[5]);
    // The trailing 0 is a placeholder that readSettings reads and drops.
    std::fprintf(f, "rest: %d 0\n", Get_Nachweis_Rest());
}

// ---- reading --------------------------------------------------------------------------------------

bool readInts(FILE *f, int *v, int n)
{
    for (int i = 0; i < n; ++i)
        if (std::fscanf(f, " %d", &v[i]) != 1)
            return false;
    return true;
}

// A name of up to 255 characters, stored padded with blanks to width; false when missing.
bool readName(FILE *f, char *target, int width)
{
    char buffer[LONG_NAME];
    if (Read_Delimited_String(f, buffer, LONG_NAME, 0xAE, 0xAF) <= 0)
        return false;
    Copy_String_Trim_Pad(buffer, target, width + 1, PAD_TO_SIZE);
    return true;
}

// A selection list "count values" into an owned array with the count first (NULL when empty).
bool readList(FILE *f, int *&list)
{
    int n;
    if (std::fscanf(f, " %d", &n) != 1)
        return false;
    // A negative count is treated like 0, and the earlier array is released before either outcome,
    // so the node ends up with the new list or none.
    n = std::max(n, 0);
    KVTFree(SRC, __LINE__, "null", list);
    list = nullptr;
    if (n == 0)
        return true;
    // The zeroed array holds one more place than values, for the count in front. If the allocation
    // fails, the values are still read so that the file position stays right for the next item.
    list = static_cast<int *>(KVTCalloc(SRC, __LINE__, "null", size_t(n) + 1, sizeof(int)));
    int value;
    for (int j = 0; j < n; ++j) {
        if (std::fscanf(f, " %d", &value) != 1)
            return false;
        if (list)
            list[j + 1] = value;
    }
    // The count is entered last: if a value is missing, the node keeps an array with count 0,
    // which counts as empty.
    if (list)
        list[0] = n;
    return true;
}

// Zeroed rows, or null both for n = 0 and for failed memory; the row loops below therefore test
// the pointer before they store.
template <class T> T *allocRows(int n)
{
    return n > 0 ? static_cast<T *>(KVTCalloc(SRC, __LINE__, "null", size_t(n), sizeof(T)))
                 : nullptr;
}

// Negative type-dependent settings take the check type's values.
void typeDefaults(const NchwTypDef *t, int &e1, int &e2, int &e5, int &e6, int &e7, int &e8)
{
    // Only negative values are replaced, so a stored 0 stays 0. Without a type the negative values
    // remain.
    if (!t)
        return;
    if (e1 < 0) e1 = t->regelMask;
    if (e2 < 0) e2 = t->regelDefault;
    if (e5 < 0) e5 = t->grenzMask;
    if (e6 < 0) e6 = t->grenzMask;
    if (e7 < 0) e7 = t->kombiMask;
    if (e8 < 0) e8 = t->kombiDefault;
}

bool readExtremierung(FILE *f, NchwTreeNachweis *n)
{
    int v[13];
    NchwTreeExtremierung *e = Append_Nchw_Extremierung(n);
    if (!e)
        return false;
    // Counted as soon as the node exists, so extrCount matches the list even if the parsing fails
    // below.
    ++n->extrCount;
    if (!readInts(f, v, 13) || !readName(f, e->name, NCHW_KNOTEN_NAME_LEN))
        return false;
    e->nummer = v[0];
    e->typ = v[2];
    e->autoKind = 0;
    // x[0] to x[9] are e1 to e10 of the file format; the defaults must be filled in before the
    // values are copied to the node.
    int *x = v + 3;
    typeDefaults(n->typ, x[0], x[1], x[4], x[5], x[6], x[7]);
    e->regel = x[0], e->regelStd = x[1], e->basis = x[2], e->basisStd = x[3];
    e->grenz = x[4], e->grenzStd = x[5], e->kombi = x[6], e->kombiStd = x[7];
    e->paar = x[8], e->paarStd = x[9];
    const int rows = std::max(v[1], 0);
    e->zeilen = allocRows<NchwFaktorzeile>(rows);
    for (int i = 0; i < rows; ++i) {
        NchwFaktorzeile z{};
        if (std::fscanf(f, " %d%lf%lf%lf%lf", &z.nummer, &z.psiLead, &z.psiAcc, &z.gammaSup,
                        &z.gammaInf) != 5)
            return false;
        // zeilenCount rises only with a complete and stored row, so it does not cover unread rows.
        if (e->zeilen)
            e->zeilen[e->zeilenCount++] = z;
    }
    return true;
}

bool readLastkollektiv(FILE *f, NchwTreeNachweis *n)
{
    int v[12];
    NchwTreeLastkollektiv *k = New_Nchw_Lastkollektiv(n);
    if (!k)
        return false;
    ++n->lkomCount;
    if (!readInts(f, v, 12) || !readName(f, k->name, NCHW_KNOTEN_NAME_LEN))
        return false;
    k->nummer = v[0];
    int *x = v + 2;
    typeDefaults(n->typ, x[0], x[1], x[4], x[5], x[6], x[7]);
    k->regel = x[0], k->regelStd = x[1], k->leading = x[2], k->spare1 = x[3];
    k->grenz = x[4], k->grenzStd = x[5], k->kombi = x[6], k->kombiStd = x[7];
    k->kombiTyp = x[8], k->spare2 = x[9];
    const int rows = std::max(v[1], 0);
    k->zeilen = allocRows<NchwTreeLastkollektivZeile>(rows);
    for (int i = 0; i < rows; ++i) {
        NchwTreeLastkollektivZeile z{};
        if (std::fscanf(f, " %d%d%lf%lf", &z.nummer, &z.unguenstig, &z.faktor1, &z.faktor2) != 4)
            return false;
        // The product is not in the file and is formed again from both factors: 0.7 and 1.5 give
        // 1.05.
        z.produkt = z.faktor1 * z.faktor2;
        if (k->zeilen)
            k->zeilen[k->zeilenCount++] = z;
    }
    return true;
}

bool readRegel(FILE *f, NchwTreeNachweis *n, int version)
{
    int v[11] = {};
    NchwTreeLkomRegel *r = New_Nchw_LkomRegel(n);
    if (!r)
        return false;
    ++n->regelCount;
    // Version 3 and older have ten numbers here; v[10] then keeps its initial 0 and becomes
    // hauptkombinationen.
    if (!readInts(f, v, 10) || (version >= 4 && !readInts(f, v + 10, 1))
        || !readName(f, r->name, NCHW_KNOTEN_NAME_LEN))
        return false;
    r->nummer = v[0];
    r->generiert = v[1];
    int *s = v + 3;
    r->regel = s[0], r->grenz = s[1], r->kombi = s[2], r->auchOhne = s[3];
    r->unterschiedliche = s[4], r->plusMinus = s[5], r->leadingUnguenstig = s[6];
    r->hauptkombinationen = s[7];
    const int items = std::max(v[2], 0);
    r->items = allocRows<NchwLkomRegelItem>(items);
    // Unlike the rows of extremizations and collectives, items that cannot be stored end the
    // reading, after a message to the user.
    if (items > 0 && !r->items) {
        Init_Message();
        Set_Message_Title("Speicherallokierungsfehler");
        Fill_Message("Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
        Draw_Message();
        return false;
    }
    for (int i = 0; i < items; ++i) {
        NchwLkomRegelItem &it = r->items[i];
        if (std::fscanf(f, " %d%d%d%d", &it.kind, &it.nummer, &it.value, &it.gruppe) != 4)
            return false;
        r->itemCount = i + 1;
    }
    if (version >= 3)
        Read_Lkom_Regel_Faktoren(f, r);
    return true;
}

// One check section; false when the reading of checks ends here.
bool readCheck(FILE *f, int version)
{
    int v[9] = {};
    const int count = version >= 2 ? 9 : 8;
    if (!readInts(f, v, count))
        return false;
    // Version 1 has no rule count: the three selections arrive in v[5] to v[7] and move to v[6] to
    // v[8]. The ranges overlap, hence the copy from the back; v[5] then becomes 0 rules.
    if (count == 8)
        std::copy_backward(v + 5, v + 8, v + 9), v[5] = 0;
    NchwTreeNachweis *n = New_Nchw_Nachweis();
    if (!n)
        return false;
    if (!readName(f, n->name, NCHW_NAME_LEN)) {
        Remove_Nchw_Nachweis(n);
        return false;
    }
    n->nummer = v[0];
    // The type must be set before the child nodes are read, since they take their defaults from
    // it. With an unknown type the section is still parsed to its end, to reach the next check.
    n->typ = Find_Nchw_Typ(v[1]);
    n->flags = v[2] ? 1 : 0;
    std::copy(v + 6, v + 9, n->auswahl);
    bool ok = true;
    for (int s = 0; ok && s < 3; ++s)
        ok = readList(f, n->objekte[s]);
    int k = 0;
    ok = ok && std::fscanf(f, " %d", &k) == 1;
    // Defaults come first, so a file with fewer options than the type has now leaves the remaining
    // ones at their default.
    if (n->typ)
        for (int j = 0; j < NCHW_MAX_OPTIONEN; ++j)
            n->werte[j] = n->typ->options[j].defaultValue;
    for (int j = 0; ok && j < k; ++j) {
        int value;
        ok = std::fscanf(f, " %d", &value) == 1;
        // Values beyond the array are read and dropped to keep the position in the file.
        if (ok && j < NCHW_MAX_OPTIONEN)
            n->werte[j] = value;
    }
    for (int i = 0; ok && i < v[3]; ++i)
        ok = readExtremierung(f, n);
    for (int i = 0; ok && i < v[4]; ++i)
        ok = readLastkollektiv(f, n);
    for (int i = 0; ok && i < v[5]; ++i)
        ok = readRegel(f, n, version);
    if (ok && version >= 5) {
        // as the data file's checks block: a damaged comment is no shorter comment
        char *text = nullptr;
        ok = Read_Text_Block_Checked(f, &text) == 1;
        // The node gets its own copy from the KVT allocator, while the text from the reader is
        // released with free.
        n->notes = ok && text ? KVTStrdup(SRC, __LINE__, "null", text) : nullptr;
        std::free(text);
    }
    // a check whose type is not defined goes with everything under it
    if (!n->typ)
        Remove_Nchw_Nachweis(n);
    return ok;
}

void readSettings(FILE *f)
{
    int snow = 0;
    // The five keywords start with different letters, so a missing line costs nothing: the scan
    // stops at its first letter and the next keyword can still match.
    if (std::fscanf(f, "\nSnow: %d", &snow) != 1 || snow < 0)
        snow = 0;
    Set_Nachweis_Snow(snow);
    NchwGlobalSettings &s = Nachweis_Global_Settings();
    double *p = Nachweis_Para_Doubles();
    // Preset with the current variant, so that a missing "Para:" line sets the same value again.
    int gammaG = Get_Nachweis_GammaG_Variante();
    if (std::fscanf(f, "\nPara: %d %d %lf %lf %lf %lf %lf %lf", &s.prinzip, &gammaG, &p[0], &p[1],
                    &p[2], &p[3], &p[4], &p[5]) == 8) {
        // Shorter lines end after six reals. The scan then stops at the "H" of "Holz:", the two
        // values get their defaults and the next keyword is still unread.
        if (std::fscanf(f, "%lf%lf", &p[6], &p[7]) != 2) {
            p[6] = 1.5;
            p[7] = 1.15;
        }
    }
    Set_Nachweis_GammaG_Variante(gammaG);
    if (std::fscanf(f, "\nHolz: %d %d %d %d", &s.nutzungsklasse, &s.materialStandard,
                    &s.kmodStandard, &s.holzSchalter) == 4) {
        // The results are not tested: values that are absent keep their present setting.
        std::fscanf(f, "%lf %lf %lf %lf", &s.gammaM[0], &s.gammaM[1], &s.gammaM[2], &s.kdef);
        for (double &k : s.kmod)
            std::fscanf(f, "%lf", &k);
    }
    if (std::fscanf(f, "\nmore: %d", &s.richtwerte) == 1)
        std::fscanf(f, "%lf %lf %lf %lf %lf %lf", &s.grenzen[0], &s.grenzen[1], &s.grenzen[2],
                    &s.grenzen[3], &s.grenzen[4], &s.grenzen[5]);
    int rest = 0, ignored;
    if (std::fscanf(f, "\nrest: %d", &rest) != 1)
        rest = 0;
    else
        std::fscanf(f, "%d", &ignored);
    Set_Nachweis_Rest(rest);
}

} // namespace

void writeChecksBlock(FILE *file)
{
    if (!file)
        return;
    // Must come before the counting, because it regenerates the tree whose checks are counted and
    // written below.
    Apply_NAD_Factors();
    int n = 0;
    for (const NchwTreeNachweis *c = First_Nchw_Nachweis(); c; c = c->next)
        ++n;
    std::fprintf(file, "\nNACHWEISE-2003 %d\n%d\n", n, BLOCK_VERSION);
    for (const NchwTreeNachweis *c = First_Nchw_Nachweis(); c; c = c->next)
        writeCheck(file, c);
    writeSettings(file);
}

void readChecksBlock(FILE *file)
{
    // The definitions are loaded before Free_Extr, so a failure here returns without having
    // touched the tree.
    if (!file || !Load_Nachweis_Def())
        return;
    Free_Extr();
    int n = 0, version = 0;
    if (Find_Keyword_Value("NACHWEISE-2003", file, &n)) {
        if (std::fscanf(file, "%d", &version) != 1)
            version = 0;
    } else if (Find_Keyword_Value("NACHWEISE-2001", file, &n)) {
        // The older keyword carries no version number and stands for version 1.
        version = 1;
    } else {
        On_Nachweise_Block_Missing();
        return;
    }
    // An unreadable version number ends here, with the tree already cleared and the settings
    // unchanged.
    if (version <= 0)
        return;
    // A newer version is only announced; the reading goes on with the rules for version 5.
    if (version > BLOCK_VERSION) {
        static const char *const lines[] = {"Die das System beschreibende Datei wurde mit",
                                            "einer j\201ngeren Version des Eingabemoduls erzeugt.",
                                            "Der Versuch, die Struktur der definierten",
                                            "Nachweise einzulesen, kann hierbei fehlschlagen!"};
        Init_Message();
        Set_Message_Title("Warnung");
        for (const char *l : lines)
            Fill_Message(l);
        Draw_Message();
    }
    // After a failed check the file position is unknown, so neither further checks nor the
    // settings are read.
    for (int i = 0; i < n; ++i)
        if (!readCheck(file, version))
            return;
    readSettings(file);
}
