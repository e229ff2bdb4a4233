// Settings and entry points of the check editor; see nchweinst.h.
#include "nachweise/nchweinst.h"
#include "nachweise/nchwseiten.h"

#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwneu.h"
#include "nachweise/nchwobjekte.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwzustand.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/orvowin/message.h"
#include "platform/os/files.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char SRC[] = "nachweise/nchweinst";

// Module state shared by the entry points below. Of the flag word this code tests bit 5 (automatic
// extremizations) and bit 2 (BOP file); the start value 0x1F has bit 2 set and bit 5 clear, so no
// automatic extremizations arise until Set_Nachweis_Flags or Set_Nachweis_Settings sets bit 5.
int flagWord = 0x1F;
int extremierungMode = 1;
int restSetting = 0;
int kommentarSwitch = 0;
int standardRegelSwitch = 0;
// A negative value switches the check in Warn_Lkom_Limit off; 0 is a real limit.
int lkomLimit = -1;
char programName[44] = "";
char dialogKey[50] = "XNCHW_GLOBAL";
double paraDoubles[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};

NchwDialogButton buttons[NCHW_MAX_BUTTONS];
int buttonCount = 0;

// Single bytes of the DOS code page, not UTF-8. Where char is signed they are negative, so a
// comparison with fgetc's result needs the cast to unsigned char.
const char OPEN = '\xAE', CLOSE = '\xAF';

// Copies at most max characters.
void copyCut(char *dst, size_t dstSize, const char *src, size_t max)
{
    if (!src)
        src = "";
    // The smallest of three bounds wins, the last one leaving room for the terminator: a text of
    // 60 characters with max 49 and a 50-byte target keeps 49.
    const size_t n = std::min({std::strlen(src), max, dstSize - 1});
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

// Reads " «text»" into dst (size bytes); 0 when the brackets are missing.
int readBracketed(FILE *file, char *dst, size_t size)
{
    int c;
    // End of file also ends this loop and then fails the bracket test below, giving 0 with dst
    // untouched.
    while ((c = std::fgetc(file)) != EOF && (c == ' ' || c == '\n' || c == '\r' || c == '\t'))
        ;
    if (c != static_cast<unsigned char>(OPEN))
        return 0;
    size_t n = 0;
    // A text too long for dst is still consumed up to the closing bracket, so the next field
    // starts at the right place; only the first size - 1 characters are kept. An empty text
    // between the brackets is valid and yields "".
    while ((c = std::fgetc(file)) != EOF && c != static_cast<unsigned char>(CLOSE))
        if (n + 1 < size)
            dst[n++] = static_cast<char>(c);
    dst[n] = 0;
    return c != EOF;
}

// Moves the stream after the keyword; 0 when it does not occur.
int findKeyword(FILE *file, const char *keyword)
{
    char word[64];
    // Compares whole blank-separated words. A miss has read the stream to its end, so the caller
    // must reposition it before searching for another block.
    while (std::fscanf(file, "%63s", word) == 1)
        if (std::strcmp(word, keyword) == 0)
            return 1;
    return 0;
}

// New standard rows for a standard extremization node; 1 when they differ from the old ones.
int renewStandard(NchwTreeNachweis *check, NchwTreeExtremierung *e)
{
    int count = 0, regel = 0, basis = 0, grenz = 0, kombi = 0;
    NchwFaktorzeile *rows = Calc_Standard_Extremierung(check, &count, &regel, &basis, &grenz,
                                                       &kombi);
    // The comparison has to come before the old rows are freed. After that the node owns the new
    // rows. Only differing rows count as a change: a new regel or basis alone is stored but still
    // returns 0.
    const int changed = Compare_Faktorzeilen(e->zeilen, e->zeilenCount, rows, count);
    KVTFree(SRC, __LINE__, "null", e->zeilen);
    e->zeilen = rows;
    e->zeilenCount = count;
    e->regel = regel;
    e->basis = basis;
    return changed;
}

} // namespace

void Set_Nachweis_Flags(int flags) { flagWord = flags; }
int Get_Nachweis_Flags(void) { return flagWord; }
void Set_Nachweis_Extremierung_Mode(int on) { extremierungMode = on; }
int Get_Nachweis_Extremierung_Mode(void) { return extremierungMode; }
void Set_Nachweis_Rest(int rest) { restSetting = rest; }
int Get_Nachweis_Rest(void) { return restSetting; }

NchwGlobalSettings Default_Nachweis_Global_Settings(void)
{
    return {4,   0,   1,   1, 1, {1.3, 1.3, 1.0}, 0.6, {0.6, 0.7, 0.8, 0.9, 1.1}, 1,
            {300, 150, 200, 100, 200, 100}};
}

NchwGlobalSettings &Nachweis_Global_Settings(void)
{
    // Built at the first call and handed out by reference, so a caller's changes last and are what
    // Get_Kled_Kmod reads afterwards.
    static NchwGlobalSettings s = Default_Nachweis_Global_Settings();
    return s;
}

double Get_Kled_Kmod(int kled)
{
    return kled >= 0 && kled <= 4 ? Nachweis_Global_Settings().kmod[kled] : 0.0;
}

void Set_Lkom_Limit(int limit, const char *program)
{
    lkomLimit = limit;
    copyCut(programName, sizeof programName, program, 43);
}

int Get_Nachweis_Settings(Nachweis_Settings *s)
{
    if (!s)
        return 0;
    // The snapshot is gathered from the variables above, the load-collective generator and the
    // file-name getters. Set_Nachweis_Settings spreads it back to the same places, so a new field
    // needs both functions and the state writer and reader.
    std::memset(s, 0, sizeof *s);
    s->flags = flagWord;
    Get_Lkom_Generation_Limits(&s->limits[0], &s->limits[1], &s->limits[2], &s->limits[3]);
    s->kommentar = kommentarSwitch;
    Get_Lkom_Generation_Defaults(&s->defaults[0], &s->defaults[1], &s->defaults[2],
                                 &s->defaults[3], &s->defaults[4]);
    s->standardRegel = standardRegelSwitch;
    copyCut(s->defFile, sizeof s->defFile, Get_Nachweis_Def_File(), 259);
    copyCut(s->valFile, sizeof s->valFile, Get_Nachweis_Val_File(), 259);
    s->extremierung = extremierungMode;
    copyCut(s->dialogKey, sizeof s->dialogKey, dialogKey, 49);
    s->lkomLimit = lkomLimit;
    copyCut(s->program, sizeof s->program, programName, 43);
    return 1;
}

void Set_Nachweis_Comment_Switch(int on) { kommentarSwitch = on; }

void Set_Nachweis_Settings(const Nachweis_Settings *s)
{
    if (!s)
        return;
    flagWord = s->flags;
    Set_Lkom_Generation_Limits(s->limits[0], s->limits[1], s->limits[2], s->limits[3]);
    kommentarSwitch = s->kommentar;
    Set_Lkom_Generation_Defaults(s->defaults[0], s->defaults[1], s->defaults[2], s->defaults[3],
                                 s->defaults[4]);
    standardRegelSwitch = s->standardRegel;
    char name[33];
    // At most 32 characters of either file name are handed on; the rest is cut off here.
    copyCut(name, sizeof name, s->defFile, 32);
    Set_Nachweis_Def_File(name);
    copyCut(name, sizeof name, s->valFile, 32);
    Set_Nachweis_Val_File(name);
    extremierungMode = s->extremierung;
    copyCut(dialogKey, sizeof dialogKey, s->dialogKey, 49);
    lkomLimit = s->lkomLimit;
    copyCut(programName, sizeof programName, s->program, 43);
}

int Write_Nachweise_State(FILE *file, const Nachweis_Settings *s)
{
    if (!file || !s)
        return 0;
    // The order of the lines is the format: Read_Nachweise_State reads field by field in the same
    // order, without labels. Texts are bracketed so that empty names and names with blanks
    // survive.
    std::fprintf(file, "\nNACHWEISE-STATE %d\n", 0);
    std::fprintf(file, "%d\n", s->flags);
    std::fprintf(file, "%d %d %d %d\n", s->limits[0], s->limits[1], s->limits[2], s->limits[3]);
    std::fprintf(file, "%d\n", s->kommentar);
    std::fprintf(file, "%d %d %d %d %d\n", s->defaults[0], s->defaults[1], s->defaults[2],
                 s->defaults[3], s->defaults[4]);
    std::fprintf(file, "%d\n", s->standardRegel);
    std::fprintf(file, "%c%s%c\n", OPEN, s->defFile, CLOSE);
    std::fprintf(file, "%c%s%c\n", OPEN, s->valFile, CLOSE);
    std::fprintf(file, "%d\n", s->extremierung);
    std::fprintf(file, "%c%s%c\n", OPEN, s->dialogKey, CLOSE);
    std::fprintf(file, "%d\n", s->lkomLimit);
    std::fprintf(file, "%c%s%c\n", OPEN, s->program, CLOSE);
    return !std::ferror(file);
}

int Read_Nachweise_State(FILE *file, Nachweis_Settings *s)
{
    // The keyword is searched before the record is cleared: without a block the caller's values
    // stay as they were. A failure further on leaves the record partly filled, so it may be used
    // only after a result of 1.
    if (!file || !s || !findKeyword(file, "NACHWEISE-STATE"))
        return 0;
    std::memset(s, 0, sizeof *s);
    int version;
    // The chain stops at the first field that fails. The version number must be present, but its
    // value is not compared.
    return std::fscanf(file, " %d", &version) == 1 && std::fscanf(file, " %d", &s->flags) == 1 &&
           std::fscanf(file, " %d %d %d %d", &s->limits[0], &s->limits[1], &s->limits[2],
                       &s->limits[3]) == 4 &&
           std::fscanf(file, " %d", &s->kommentar) == 1 &&
           std::fscanf(file, " %d %d %d %d %d", &s->defaults[0], &s->defaults[1],
                       &s->defaults[2], &s->defaults[3], &s->defaults[4]) == 5 &&
           std::fscanf(file, " %d", &s->standardRegel) == 1 &&
           readBracketed(file, s->defFile, sizeof s->defFile) &&
           readBracketed(file, s->valFile, sizeof s->valFile) &&
           std::fscanf(file, " %d", &s->extremierung) == 1 &&
           readBracketed(file, s->dialogKey, sizeof s->dialogKey) &&
           std::fscanf(file, " %d", &s->lkomLimit) == 1 &&
           readBracketed(file, s->program, sizeof s->program);
}

Nachweise_Args Default_Nachweise_Args(void)
{
    return {0, {-1, -1, -1, -1}, {-1, -1, -1, -1}, nullptr};
}

int Write_Nachweise_Args(FILE *file, const Nachweise_Args *args)
{
    if (!file)
        return 0;
    // Without args the default block is written, so a reader still finds a complete one.
    const Nachweise_Args a = args ? *args : Default_Nachweise_Args();
    std::fprintf(file, "\nNACHWEISE-ARGS %d\n", 0);
    std::fprintf(file, "%d\n", a.optionFlags);
    std::fprintf(file, "%d %d %d %d\n", a.selected[0], a.selected[1], a.selected[2],
                 a.selected[3]);
    std::fprintf(file, "%d %d %d %d\n", a.reserved[0], a.reserved[1], a.reserved[2],
                 a.reserved[3]);
    return !std::ferror(file);
}

Nachweise_Args *Read_Nachweise_Args(FILE *file)
{
    if (!file || !findKeyword(file, "NACHWEISE-ARGS"))
        return nullptr;
    // Read into a local first: memory is allocated only once every field has arrived, so the
    // failure path has nothing to free.
    Nachweise_Args a = Default_Nachweise_Args();
    int version;
    if (std::fscanf(file, " %d", &version) != 1 || std::fscanf(file, " %d", &a.optionFlags) != 1 ||
        std::fscanf(file, " %d%d%d%d", &a.selected[0], &a.selected[1], &a.selected[2],
                    &a.selected[3]) != 4 ||
        std::fscanf(file, " %d%d%d%d", &a.reserved[0], &a.reserved[1], &a.reserved[2],
                    &a.reserved[3]) != 4)
        return nullptr;
    // The caller owns the record and returns it through Free_Nachweise_Args.
    auto *out = static_cast<Nachweise_Args *>(
        KVTMalloc(SRC, __LINE__, "null", sizeof(Nachweise_Args)));
    if (out)
        *out = a;
    return out;
}

void Free_Nachweise_Args(Nachweise_Args *args)
{
    KVTFree(SRC, __LINE__, "null", args);
}

void Add_Nachweise_Dialog_Button(const char *picture, const char *text, void (*action)(void))
{
    // Further buttons are dropped silently once the table is full. The index for
    // Get_Nachweise_Dialog_Button is the order of registration.
    if (buttonCount >= NCHW_MAX_BUTTONS)
        return;
    NchwDialogButton &b = buttons[buttonCount++];
    copyCut(b.picture, sizeof b.picture, picture, NCHW_BUTTON_PICTURE_LEN);
    copyCut(b.text, sizeof b.text, text, NCHW_BUTTON_TEXT_LEN);
    b.action = action;
}

int Count_Nachweise_Dialog_Buttons(void) { return buttonCount; }

const NchwDialogButton *Get_Nachweise_Dialog_Button(int i)
{
    return i >= 0 && i < buttonCount ? &buttons[i] : nullptr;
}

// Only the count is reset; a button pointer fetched earlier still points into the table and shows
// the new content after the next registration.
void Clear_Nachweise_Dialog_Buttons(void) { buttonCount = 0; }

int Compare_Faktorzeilen(const NchwFaktorzeile *a, int countA, const NchwFaktorzeile *b,
                         int countB)
{
    // Returns 1 for different, 0 for equal. Values are compared exactly and by position, so the
    // same rows in another order count as different. Two empty lists are equal and their pointers
    // are not touched.
    if (countA != countB)
        return 1;
    for (int i = 0; i < countA; ++i)
        if (a[i].nummer != b[i].nummer || a[i].psiLead != b[i].psiLead ||
            a[i].psiAcc != b[i].psiAcc || a[i].gammaSup != b[i].gammaSup ||
            a[i].gammaInf != b[i].gammaInf)
            return 1;
    return 0;
}

// Clear_Nchw_TreeView lives with the tree window (nchwbaum.cpp).

int Nchw_Auto_Extremierungen(const NchwTreeNachweis *check)
{
    const NchwTypDef *t = check ? check->typ : nullptr;
    // The masks are compared for equality, not tested for a bit: a grenzMask of 3 fails although
    // bit 0 is set. The listed check types are excluded even when all else fits.
    return (flagWord & 0x20) && restSetting && t && t->grenzMask == 1 && t->regelMask == 2 &&
           (t->rechenmodus & 1) && t->nachweistyp != 81 && t->nachweistyp != 82 &&
           t->nachweistyp != 43 && t->nachweistyp != 224;
}

void Refresh_Nchw_Extremierung_Page(void)
{
    NchwTreeExtremierung *shown = Nchw_Page_State().extremierung;
    if (Is_Nchw_Dialog_Open() && shown)
        Show_Extremierung_Seite(shown);
}

int Regenerate_Nachweise(void)
{
    // Without load cases nothing is regenerated, and the tree view is left standing. The caller
    // cannot tell this 0 from "nothing changed".
    if (Count_Nchw_Lastfaelle() == 0)
        return 0;
    // The view is emptied before the records behind it are replaced, and built anew only after the
    // last check is done.
    Clear_Nchw_TreeView();
    int result = 0;
    for (NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next) {
        // Either the automatic extremizations are created or the existing ones of typ 1 are
        // renewed, never both for one check. The automatic branch does not raise the result.
        if (Nchw_Auto_Extremierungen(n)) {
            Create_Auto_Extremierungen(n);
        } else {
            for (NchwTreeExtremierung *e = n->firstExtr; e; e = e->next)
                if (e->typ == 1 && renewStandard(n, e))
                    result = 1;
        }
        for (NchwTreeLkomRegel *r = n->firstRegel; r; r = r->next) {
            // The table set-up and the generation take no rule argument: they work on shared state
            // that Apply_Lkom_Regel prepares. The steps must keep this order, and each rule has to
            // be saved before the next one is applied.
            Apply_Lkom_Regel(r);
            Init_Lkom_Faktor_Tabellen();
            Restore_Lkom_Regel_Faktoren(r);
            Generate_Lkoms_Keep_Leading();
            Save_Lkom_Regel(n, r);
            // A check with a rule reports a change even if the same collectives came out again.
            result = 1;
        }
        // selections of mode 2 lose the objects that no longer exist; a kind whose object list
        // the component never filled keeps the user's selection
        for (int c = 0; c < 3 && n->typ; ++c) {
            const int kind = n->typ->auswahlKind[c];
            if (n->auswahl[c] == 2 && Objektliste_Vorhanden(kind))
                n->objekte[c] = Set_Objektauswahl(n->objekte[c], kind);
        }
    }
    Build_Nchw_Tree(0);
    return result;
}

int Warn_Lkom_Limit(void)
{
    if (lkomLimit < 0)
        return 0;
    int total = 0;
    for (const NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next) {
        ++total;
        for (const NchwTreeLastkollektiv *k = n->firstLkom; k; k = k->next)
            ++total;
        // A rule that exceeded the maximum stores its count negated.
        for (const NchwTreeLkomRegel *r = n->firstRegel; r; r = r->next)
            total += std::abs(r->generiert);
    }
    // Each check counts as one besides its collectives and the rules' counts: 2 checks, 3
    // collectives and a rule with generiert -40 give 2 + 3 + 40 = 45. A limit of 44 warns, 45 does
    // not. The total is returned either way.
    if (total > lkomLimit) {
        char line[160];
        Init_Message();
        Set_Message_Title("Warnung");
        Set_Message_Symbol(2, 1, 0, 0);
        // Umlauts are code-page bytes. The literal is split after each one because a hex escape
        // takes in all hex digits that follow; a letter a to f would otherwise become part of it.
        std::snprintf(line, sizeof line,
                      "Das Programm %s beschr\x84" "nkt die m\x94" "gliche Anzahl der Lastkollektive",
                      programName);
        Fill_Message(line);
        std::snprintf(line, sizeof line,
                      "auf insgesamt %d. Es sind aktuell %d Lastkollektive definiert.", lkomLimit,
                      total);
        Fill_Message(line);
        Fill_Message("Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen");
        Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gew\x84" "hrleisten.");
        Draw_Message();
    }
    return total;
}

int Count_Nachweise_Of_Typ(int nachweistyp)
{
    int n = 0;
    // Counts the active checks in the editor's list, whereas the next function asks the model. The
    // two can differ while an edit has not been read back.
    for (const NchwTreeNachweis *c = First_Nchw_Nachweis(); c; c = c->next)
        n += (c->flags & 1) && c->typ && c->typ->nachweistyp == nachweistyp;
    return n;
}

int Count_Active_Group_Nachweise_Of_Typ(int nachweistyp)
{
    int n = 0;
    const int count = Count_NachweisGruppe_Nachweise(Global_NachweisGruppe);
    for (int i = 0; i < count; ++i) {
        const Nachweis *check = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, i);
        n += check && Is_Nachweis_Aktiv(check) && Get_Nachweis_Typ(check) == nachweistyp;
    }
    return n;
}

int Count_Nchw_Nachweise(void)
{
    int n = 0;
    for (const NchwTreeNachweis *c = First_Nchw_Nachweis(); c; c = c->next)
        ++n;
    return n;
}

int Count_Active_Nchw_Nachweise(void)
{
    int n = 0;
    for (const NchwTreeNachweis *c = First_Nchw_Nachweis(); c; c = c->next)
        n += c->flags & 1;
    return n;
}

// Hands out the module's own array of eight, not a copy: what a caller writes there goes into the
// next BOP file.
double *Nachweis_Para_Doubles(void) { return paraDoubles; }

int Write_Nachweis_BOP(const char *folder, const char *base)
{
    if (!(flagWord & 4) || !base)
        return 0;
    std::string path = folder && *folder ? std::string(folder) + "/" : std::string();
    // Only the first four characters of the base name are used: "POSITION" gives "POSI_BOP.EIN",
    // so bases that agree in these share one file in a folder. A shorter base is taken whole.
    path += std::string(base).substr(0, 4) + "_BOP.EIN";
    // The writer captures nothing, since the values are module variables; hence the null context.
    // Its return value reports a stream error to osReplaceFile.
    return osReplaceFile(
        path.c_str(),
        [](FILE *fp, void *) -> int {
            std::fprintf(fp, "V%d\n", 2);
            for (int i = 0; i < 7; ++i)
                std::fprintf(fp, " %.2f ", paraDoubles[i]);
            std::fprintf(fp, " %.2f\n", paraDoubles[7]);
            return !std::ferror(fp);
        },
        nullptr);
}
