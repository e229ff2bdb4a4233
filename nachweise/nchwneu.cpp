// A new check, the automatic extremization rules and the standard generation rule; see
// nchwneu.h.
#include "nachweise/nchwneu.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwstruktur.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwzustand.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvttext.h"
#include "mutools/sheetcentre.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Creates a new check together with its first evaluation object. The user picks a type from the
// definition tree or the list sheet, the node is filled and sorted in by number, and the type's
// mask for the current calculation mode then decides between extremization rules and a generation
// rule. The automatic rules and the standard generation rule can also be built on their own for an
// existing check. Automatic rules are steered through the shared selected flag of the actions,
// which has to be set before the factor rows are calculated.
const char SRC[] = "nachweise/nchwneu";

// ---- automatic extremization rules ----

void padded(char *dst, size_t size, const char *text)
{
    // Yields exactly size - 1 characters plus the terminator: shorter text is filled with blanks,
    // longer text is cut. With size 21, "abc" becomes three letters and 17 blanks.
    const int width = int(size) - 1;
    std::snprintf(dst, size, "%-*.*s", width, width, text);
}

// Selects exactly the actions the predicate admits.
void selectActions(const std::function<bool(const NchwEinwirkung &)> &admit)
{
    // The flag of every action is overwritten, so nothing of an earlier selection survives. It
    // stays as set here until the next call, and Create_Standard_LkomRegel copies it into its
    // items.
    for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i) {
        NchwEinwirkung *e = Get_Nchw_Einwirkung(i);
        e->selected = admit(*e) ? 1 : 0;
    }
}

bool permanentOrVariable(const NchwEinwirkung &e) { return e.kind >= 1 && e.kind <= 5; }

bool anyAction(int kind)
{
    for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i)
        if (Get_Nchw_Einwirkung(i)->kind == kind)
            return true;
    return false;
}

// A rule at the front of the check's list: Eurocode, actions, Tragfähigkeit, its rows for the
// selected actions.
NchwTreeExtremierung *autoRule(NchwTreeNachweis *check, const char *name, int kind)
{
    // Because rules are put in front, the one created last comes first in the list. Callers
    // therefore create them in the reverse of the wanted order.
    NchwTreeExtremierung *e = Prepend_Nchw_Extremierung(check);
    if (!e) {
        Report_Extremierung_Alloc_Error();
        return nullptr;
    }
    ++check->extrCount;
    padded(e->name, sizeof e->name, name);
    // Type 1 marks the rule as replaceable: Create_Auto_Extremierungen removes every rule of this
    // type before it builds new ones.
    e->typ = 1;
    e->autoKind = kind;
    e->regel = e->regelStd = 2;
    e->basis = e->basisStd = 0;
    e->grenz = e->grenzStd = 1;
    e->kombi = e->kombiStd = 0;
    e->paar = e->paarStd = 0;
    // The trailing arguments 2, 0, 1, 0, 0 are the values just stored in regel, basis, grenz,
    // kombi and paar. Change both places together, or the rows no longer fit the settings kept
    // with the rule.
    e->zeilen = Calc_Faktorzeilen(check, &e->zeilenCount, 2, 0, 1, 0, 0);
    return e;
}

// ---- the list sheet ----

enum {
    W = 344, H = 369, CODE_LISTE = 1, CODE_KOPIE = 2, CODE_FELD = 3, CODE_OK = 11,
    CODE_CANCEL = 12
};

// Kept between calls, so the centre handed to Start_Sheet_Centre and End_Sheet_Centre outlives a
// single opening of the sheet.
SHEET_CENTRE centre;
int controls[NEU_CONTROLS];

NchwTypDef *typAt(int index)
{
    // Walks the type list in the same order in which listSheet fills its rows, so a row index
    // finds its type. An index past the end, or an empty list, gives NULL.
    NchwTypDef *t = First_Nchw_Typ();
    for (int i = 0; t && i < index; ++i)
        t = t->next;
    return t;
}

void showTyp(int x1, int y1, int index)
{
    // The coordinates passed in are those from the creation of the sheet. The current displacement
    // is added so that the type's picture lands inside the sheet after it has been moved.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Show_Nchw_Typ(x1 + 18 + dx, y1 + 147 + dy, x1 + 330 + dx, y1 + 326 + dy, index);
    pxFlsh();
}

// The list sheet; the chosen type, or NULL on cancel. number and name are the fields' values.
NchwTypDef *listSheet(double *number, char *name)
{
    Start_Sheet_Centre(&centre);
    int x1 = centre.x - 172, y1 = centre.y - 185, x2 = centre.x + 172, y2 = centre.y + 184;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "einen neuen Nachweis hinzuf\x81gen", 20, 1);
    if (!sheet.sheetNumber())
        return nullptr;
    Set_Windows_Break_Button(CODE_CANCEL);
    Set_KeyboardBreakEvent_to_PS(CODE_CANCEL);
    // The list control gets the address of this variable, so it must live as long as the sheet and
    // holds the chosen row whenever an event code arrives.
    int index = 0;
    // Drawing the text twice, one pixel apart, makes this heading look bold.
    Draw_Funny_Text_to_PS(x1 + 18, y1 + 60, "Zuordnung zum Nachweistyp", 4096, 0);
    Draw_Funny_Text_to_PS(x1 + 19, y1 + 60, "Zuordnung zum Nachweistyp", 4096, 0);
    Draw_Funny_Text_to_PS(x1 + 18, y1 + 111, "Nummer und Bezeichung des neuen Nachweises", 0x1006,
                          0);
    // The list shows 18 lines of which the sheet leaves room for two above the fields.
    controls[NEU_LISTE] = Add_Stringlist_to_PS(x1 + 18, y1 + 65, 1, CODE_LISTE, 35, 2, 20, &index);
    for (const NchwTypDef *t = First_Nchw_Typ(); t; t = t->next) {
        char typName[NCHW_NAME_LEN + 1];
        Copy_String_Trim_Pad(t->name, typName, sizeof typName, TRIM_LEADING | TRIM_TRAILING);
        Fill_Stringlist_of_PS(Stringlist_of_PS(controls[NEU_LISTE]),
                              Nearest_RGB_Color(t->color[0], t->color[1], t->color[2]), typName);
    }
    controls[NEU_NUMMER] = Add_Float_to_PS(x1 + 18, y1 + 116, 4, "%4.0f", 1, CODE_FELD, number);
    controls[NEU_NAME] = Add_Text_to_PS(x1 + 74, y1 + 116, 30, 1, CODE_FELD, name);
    controls[NEU_KOPIE] = Add_Single_Button_to_PS(x1 + 299, y1 + 99, 1, CODE_KOPIE, "Typ", nullptr, 0);
    // The literal is split after \x81 because a hexadecimal escape takes in all following hex
    // digits; the "be" of the next word would otherwise become part of the character code.
    Set_Comment_to_Button_PS(controls[NEU_KOPIE],
                             "Bezeichnung des\nNachweistyps als\nNachweisbezeichnung\n\x81" "bernehmen");
    Add_Single_Button_to_PS(x1 + 8, y2 - 28, 1, CODE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    Add_Help_to_PS(x1 + W / 2 - 8, y2 - 28, 1, 0, 1, "XNCHW_NEWNCHW");
    Add_Single_Button_to_PS(x2 - 30, y2 - 28, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 1);
    Activate_Prop_Sheet();
    showTyp(x1, y1, index);
    NchwTypDef *result = nullptr;
    // Only the list, the copy button and the two closing codes need handling. The number and name
    // fields were given the caller's variables, so their code CODE_FELD has no branch.
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == CODE_LISTE) {
            showTyp(x1, y1, index);
        } else if (code == CODE_KOPIE) {
            if (const NchwTypDef *t = typAt(index)) {
                Copy_String_Trim_Pad(t->name, name, NCHW_NAME_LEN + 1, TRIM_LEADING | TRIM_TRAILING);
                Change_Activity_PS(controls[NEU_NAME], 1);
            }
        } else if (code == CODE_OK) {
            // With an empty type list this is NULL, which the caller treats just like a cancel.
            result = typAt(index);
            break;
        } else if (code == CODE_CANCEL || code == 0) {
            break;
        }
    }
    // Resets the handles so that Nchw_Neu_Control answers 0 once the sheet is closed.
    std::fill(std::begin(controls), std::end(controls), 0);
    End_Sheet_Centre(&centre);
    return result;
}

int itemIndex(int value, std::initializer_list<int> bits)
{
    // The whole value is compared, not its single bits. In {1, 2, 4, 8} the value 4 gives index 2,
    // while 3 matches nothing and gives 0.
    int i = 0;
    for (int b : bits) {
        if (b == value)
            return i;
        ++i;
    }
    return 0;  // a default of none of the listed values takes the first entry
}

} // namespace

int Nchw_Neu_Control(int control)
{
    return control >= 0 && control < NEU_CONTROLS ? controls[control] : 0;
}

void Create_Auto_Extremierungen(NchwTreeNachweis *check)
{
    if (!check)
        return;
    // The page is emptied before any rule is removed, since the rule it shows may be one of those
    // about to go.
    if (Nchw_Page_State().extremierung)
        Clear_Extremierung_Page();
    for (NchwTreeExtremierung *e = check->firstExtr; e;) {
        // The successor is fetched first because e must not be read after its removal.
        NchwTreeExtremierung *next = e->next;
        if (e->typ == 1)
            Remove_Nchw_Extremierung(check, e);
        e = next;
    }
    // The previous state is remembered and put back at the end, so a caller that had already
    // suppressed warnings keeps them suppressed.
    const int quiet = Get_Nchw_Warnungen_Unterdrueckt();
    Set_Nchw_Warnungen_Unterdrueckt(1);
    const int rest = Get_Nachweis_Rest();
    // The blocks run from bit 8 down to bit 1. As each rule is prepended, the list finally reads
    // suv, ag, NdT, Erdbeben, followed by the rules that were kept. Seismic and special-load rules
    // also need at least one action of their kind.
    if ((rest & 8) && anyAction(NCHW_ERDBEBEN)) {
        selectActions([](const NchwEinwirkung &e) {
            return permanentOrVariable(e) || e.kind == NCHW_ERDBEBEN;
        });
        autoRule(check, "automatisch (Erdbeben)", 8);
    }
    if (rest & 4) {
        selectActions(permanentOrVariable);
        // Looks for an action of kind 2 with category 6. If there are several, the last one
        // counts; if there is none, no NdT rule is created.
        const NchwEinwirkung *schnee = nullptr;
        for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i) {
            const NchwEinwirkung *e = Get_Nchw_Einwirkung(i);
            if (e->kind == 2 && e->kategorie == 6)
                schnee = e;
        }
        if (schnee) {
            // The mode is switched on only while the rows of this one rule are calculated, so the
            // rules built afterwards are not affected by it.
            Set_Nchw_Tiefebene_Modus(1);
            NchwTreeExtremierung *e = autoRule(check, "automatisch (NdT)", 4);
            Set_Nchw_Tiefebene_Modus(0);
            // Replaces the calculated row of the snow action with fixed factors, among them 2.3.
            // The test of e covers a failed allocation in autoRule.
            for (int i = 0; e && i < e->zeilenCount; ++i)
                if (e->zeilen[i].nummer == schnee->nummer)
                    e->zeilen[i] = {schnee->nummer, 1.0, 1.0, 2.3, 0.0};
        }
    }
    if ((rest & 2) && anyAction(NCHW_SONDERLAST)) {
        selectActions([](const NchwEinwirkung &e) {
            return permanentOrVariable(e) || e.kind == NCHW_SONDERLAST;
        });
        autoRule(check, "automatisch (ag Bs)", 2);
    }
    if (rest & 1) {
        selectActions(permanentOrVariable);
        autoRule(check, "automatisch (suv Bs)", 1);
    }
    Set_Nchw_Warnungen_Unterdrueckt(quiet);
    // Numbers are given by list position, so kept rules are renumbered too and follow after the
    // automatic ones.
    int nummer = 0;
    for (NchwTreeExtremierung *e = check->firstExtr; e; e = e->next)
        e->nummer = ++nummer;
}

// The combination index depends on the two results written before it, so the three pointers must
// be distinct. If both are 0, the type's own kombiDefault is ignored: with variant 2 the result is
// 1. A default that matches no listed value also yields 0 and can lead into this case.
void Nchw_Lkom_Typ_Vorgaben(const NchwTypDef *typ, int *regel, int *grenz, int *kombi)
{
    *regel = itemIndex(typ->regelDefault, {1, 2, 4, 8});
    *grenz = itemIndex(typ->grenzDefault, {1, 2});
    *kombi = *regel == 0 && *grenz == 0 ? Get_Nachweis_GammaG_Variante() - 1
                                        : itemIndex(typ->kombiDefault, {1, 2, 4});
}

// The check's regelCount is not touched here; New_Nachweis_Dialog raises it after the rule has
// been saved.
NchwTreeLkomRegel *Create_Standard_LkomRegel(NchwTreeNachweis *check)
{
    if (!check || !check->typ)
        return nullptr;
    NchwTreeLkomRegel *r = New_Nchw_LkomRegel(check);
    if (!r)
        return nullptr;
    const NchwTypDef *t = check->typ;
    r->nummer = 1;
    padded(r->name, sizeof r->name, "Standardgenerierungsvorschrift");
    r->generiert = 0;
    Nchw_Lkom_Typ_Vorgaben(t, &r->regel, &r->grenz, &r->kombi);
    Get_Lkom_Generation_Defaults(&r->auchOhne, &r->unterschiedliche, &r->plusMinus,
                                 &r->leadingUnguenstig, &r->hauptkombinationen);
    r->owner = check;
    const int nE = Count_Nchw_Einwirkungen(), nL = Count_Nchw_Lastfaelle();
    const int nI = Count_Nchw_Imperfektionen();
    // At least one element is requested, because a zero-sized allocation may return NULL and would
    // then look like a lack of memory.
    r->items = static_cast<NchwLkomRegelItem *>(
        KVTCalloc(SRC, __LINE__, "null", size_t(std::max(1, nE + nL + nI)), sizeof(NchwLkomRegelItem)));
    if (!r->items) {
        // take the node out of the check's rules again
        (r->prev ? r->prev->next : check->firstRegel) = r->next;
        (r->next ? r->next->prev : check->lastRegel) = r->prev;
        KVTFree(SRC, __LINE__, "null", r);
        return nullptr;
    }
    int n = 0;
    // Items are stored in blocks of kind 1, 2 and 3, each in table order. Two actions, three load
    // cases and one imperfection fill indices 0-1, 2-4 and 5, giving itemCount 6. Actions take
    // over their current selection; load cases and imperfections start with 3.
    for (int i = 0; i < nE; ++i)
        r->items[n++] = {1, Get_Nchw_Einwirkung(i)->nummer, Get_Nchw_Einwirkung(i)->selected, 0};
    for (int i = 0; i < nL; ++i)
        r->items[n++] = {2, Get_Nchw_Lastfall(i)->nummer, 3, 0};
    for (int i = 0; i < nI; ++i)
        r->items[n++] = {3, Get_Nchw_Imperfektion(i)->nummer, 3, 0};
    r->itemCount = n;
    r->faktorQuelle = 1;
    r->situation = 0;
    return r;
}

void New_Nachweis_Dialog(void)
{
    // The proposal is one above the highest number in use, so gaps are not filled: 1, 2 and 7 lead
    // to 8.
    int highest = 0;
    for (const NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next)
        highest = std::max(highest, n->nummer);
    double number = highest + 1;
    char name[NCHW_NAME_LEN + 1];
    padded(name, NCHW_KNOTEN_NAME_LEN + 1, "");
    NchwTypDef *typ = nullptr;
    // On this path no number or name is asked for; the proposed number and the type's name are
    // used as they are.
    if (Nchw_Definitions_Read()) {
        typ = Select_Nachweistyp();
        if (typ)
            Copy_String_Trim_Pad(typ->name, name, sizeof name, TRIM_LEADING | TRIM_TRAILING);
    } else {
        typ = listSheet(&number, name);
    }
    if (!typ)
        return;

    NchwTreeNachweis *check = New_Nchw_Nachweis();
    if (!check)
        return;
    char trimmed[NCHW_NAME_LEN + 1];
    Copy_String_Trim_Pad(name, trimmed, sizeof trimmed, TRIM_LEADING | TRIM_TRAILING);
    // A name field left blank falls back to the name of the type.
    if (!trimmed[0])
        Copy_String_Trim_Pad(typ->name, trimmed, sizeof trimmed, TRIM_LEADING | TRIM_TRAILING);
    padded(check->name, sizeof check->name, trimmed);
    int nummer = static_cast<int>(number);
    if (nummer < 1) {
        Init_Message();
        Fill_Message("Nachweisnummer mu\xE1");
        // Split before "er" because the e would otherwise be read as another digit of the escape
        // \xE1.
        Fill_Message("gr\x94\xE1" "er als 0 sein!");
        Draw_Message();
        nummer = 1;
    }
    check->nummer = nummer;
    check->flags = 1;
    for (int c = 0; c < 3; ++c)
        check->auswahl[c] = typ->auswahlWert[c];
    for (int i = 0; i < NCHW_MAX_OPTIONEN; ++i)
        check->werte[i] = typ->options[i].defaultValue;
    check->treeStyle = 2;
    check->typ = typ;
    // Has to follow the assignment of the number, which is the sort key.
    Sort_Nachweise_By_Nummer();
    Build_Nchw_Tree(0);

    // the first evaluation object
    if (typ->extrMask & (1 << Get_Nchw_Rechenmodus())) {
        // Create_Auto_Extremierungen counts its rules itself, whereas the single standard rule
        // below sets extrCount directly.
        if (Nchw_Auto_Extremierungen(check)) {
            Create_Auto_Extremierungen(check);
        } else if (NchwTreeExtremierung *e = Append_Nchw_Extremierung(check)) {
            padded(e->name, sizeof e->name, "Standardkombination");
            e->nummer = 1;
            e->typ = 1;
            e->zeilen = Calc_Standard_Extremierung(check, &e->zeilenCount, &e->regel, &e->basis,
                                                   &e->grenz, &e->kombi);
            // The calculated settings are also kept as the standard values, so both sets start out
            // equal.
            e->regelStd = e->regel;
            e->basisStd = e->basis;
            e->grenzStd = e->grenz;
            e->kombiStd = e->kombi;
            check->extrCount = 1;
        }
    } else {
        Nachweis_Settings settings;
        Get_Nachweis_Settings(&settings);
        if (settings.standardRegel) {
            if (NchwTreeLkomRegel *r = Create_Standard_LkomRegel(check)) {
                // Keep this order: the rule is applied before the factor tables are initialised,
                // its factors are restored into those tables before generating, and the rule is
                // saved only after the generation.
                Apply_Lkom_Regel(r);
                Init_Lkom_Faktor_Tabellen();
                Restore_Lkom_Regel_Faktoren(r);
                Do_Generate_Lkoms();
                Save_Lkom_Regel(check, r);
                Init_Lkom_Generation();
                ++check->regelCount;
            }
        }
    }
    // The tree is built again because the evaluation objects were added after the first build.
    Build_Nchw_Tree(0);
    Show_Nchw_Nachweis_Page(check);
}
