// New extremization rules and load collectives, deletion of the shown object; see nchwneuextr.h.
#include "nachweise/nchwneuextr.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwudef.h"
#include "nachweise/nchwzustand.h"

#include "kvtlib/kvttext.h"
#include "kvtlib/kvtwin.h"
#include "mutools/sheetcentre.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

// Adds an extremization rule or a load collective to a check, and deletes whichever object is
// shown. Both dialogs run through one routine, steered by a constant record of texts and a flag,
// which returns the chosen check with number and name; the caller then creates the node, fills it,
// raises the check's counter and sorts. Every change ends the same way: the tree is emptied, a
// page is shown and the tree is rebuilt. Deletion must pick the object to show next before the
// node is freed.
enum { W = 276, H = 187, CODE_OK = 1, CODE_ABBRUCH = 2, CODE_LISTE = 3 };

// What differs between the two dialogs.
struct Art {
    const char *titel;
    const char *hilfe;
    const char *name;             // "... %.0f"
    const char *keinNachweis[3];  // no check can take the object
    const char *abgelehnt[4];     // a chosen check cannot take it (null: fewer lines)
    // Chooses the type mask, the list searched for the highest number and the remembered sheet
    // centre; true for extremizations, false for load collectives.
    bool extremierung;
};

const Art EXTREMIERUNG = {
    "eine neue Extremierung hinzuf\x81gen", "XNCHW_NEWEXTR", "Extremierung %.0f",
    {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus eine",
     "Extremierung zugeordnet werden kann."},
    {"Dem soeben ausgew\x84hlten Nachweis", "kann im aktuellen Rechenmodus",
     "keine Extremalbildungsvorschrift", "zugeordnet werden!"},
    true};
// The last rejection line is null because this text needs only three; message skips null entries.
const Art LASTKOLLEKTIV = {
    "ein neues Lastkollektiv hinzuf\x81gen", "XNCHW_NEWLKOM", "Lastkollektiv %.0f",
    {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
     "Lastkollektiv zugeordnet werden kann."},
    {"Dem soeben ausgew\x84hlten Nachweis", "kann im aktuellen Rechenmodus",
     "kein Lastkollektiv zugeordnet werden!", nullptr},
    false};

// One centre for each dialog, so that each keeps its own position.
SHEET_CENTRE centreExtr, centreLkom;
// Used by both dialogs in turn; all entries are 0 while neither is open.
int controls[NEU_OBJEKT_CONTROLS] = {};

bool erlaubt(const Art &a, const NchwTreeNachweis *n)
{
    // The calculation mode is a bit position in the type's mask. Mode 1 tests the value 2, so a
    // mask of 6 admits the check and a mask of 5 does not. A null check or one without a type is
    // refused.
    const int bit = 1 << Get_Nchw_Rechenmodus();
    return n && n->typ && ((a.extremierung ? n->typ->extrMask : n->typ->lkomMask) & bit);
}

void message(std::initializer_list<const char *> lines)
{
    Init_Message();
    for (const char *l : lines)
        if (l)
            Fill_Message(l);
    Draw_Message();
}

int highest(const Art &a, const NchwTreeNachweis *n)
{
    // An empty list gives 0, which makes 1 the first proposed number. The check itself must not be
    // null.
    int h = 0;
    if (a.extremierung)
        for (const NchwTreeExtremierung *e = n->firstExtr; e; e = e->next)
            h = std::max(h, e->nummer);
    else
        for (const NchwTreeLastkollektiv *k = n->firstLkom; k; k = k->next)
            h = std::max(h, k->nummer);
    return h;
}

void padded(char *dst, size_t size, const char *text)
{
    const int width = int(size) - 1;
    std::snprintf(dst, size, "%-*.*s", width, width, text);
}

// The dialog of the kind: the chosen check with the number and the name, or NULL (cancelled,
// no check that can take the object).
NchwTreeNachweis *dialog(const Art &a, int *nummer, char name[NCHW_KNOTEN_NAME_LEN + 1])
{
    NchwTreeNachweis *first = First_Nchw_Nachweis();
    // Finding an admissible check first guarantees that the sheet never opens without a possible
    // target and provides the fallback for the preselection.
    NchwTreeNachweis *ersterErlaubt = first;
    while (ersterErlaubt && !erlaubt(a, ersterErlaubt))
        ersterErlaubt = ersterErlaubt->next;
    if (!ersterErlaubt) {
        message({a.keinNachweis[0], a.keinNachweis[1], a.keinNachweis[2]});
        return nullptr;
    }
    const NchwPageState &ps = Nchw_Page_State();
    // Preselects the check being shown, or the owner of the shown extremization or load
    // collective. In other cases, for example with a generation rule shown, the first check is
    // taken.
    NchwTreeNachweis *check = ps.nachweis                            ? ps.nachweis
                              : ps.extremierung && ps.extremierung->owner ? ps.extremierung->owner
                              : ps.lkom && ps.lkom->owner                 ? ps.lkom->owner
                                                                          : first;
    if (!erlaubt(a, check))
        check = ersterErlaubt;

    // The number and the name built from it are proposed once, before the sheet opens. If the
    // highest number of the preselected check is 4, the fields start with 5 and "Extremierung 5".
    double zahl = highest(a, check) + 1;
    char text[48];
    std::snprintf(text, sizeof text, a.name, zahl);
    char feld[NCHW_KNOTEN_NAME_LEN + 1];
    padded(feld, sizeof feld, text);
    int zeile = 0;

    // Must be a reference: End_Sheet_Centre has to work on the lasting centre of this dialog, not
    // on a copy.
    SHEET_CENTRE &centre = a.extremierung ? centreExtr : centreLkom;
    Start_Sheet_Centre(&centre);
    int x1 = centre.x - W / 2, y1 = centre.y - H / 2, x2 = x1 + W - 1, y2 = y1 + H - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, a.titel, 20, 1);
    if (!sheet.sheetNumber())
        return nullptr;
    Set_Windows_Break_Button(CODE_ABBRUCH);
    Set_KeyboardBreakEvent_to_PS(CODE_ABBRUCH);
    Draw_Funny_Text_to_PS(x1 + 17, y1 + 58, "Nummer", 4096, 0);
    Draw_Funny_Text_to_PS(x1 + 82, y1 + 58, "Bezeichnung", 4096, 0);
    Draw_Funny_Text_to_PS(x1 + 17, y1 + 109, "f\x81r den Nachweis", 4096, 0);
    controls[NEU_OBJEKT_NUMMER] = Add_Float_to_PS(x1 + 18, y1 + 65, 5, "%5.0f", 1, 4, &zahl);
    controls[NEU_OBJEKT_NAME] = Add_Text_to_PS(x1 + 82, y1 + 65, 20, 1, 5, feld);
    // The list shows two lines: the sheet leaves no room for more above the buttons.
    controls[NEU_OBJEKT_LISTE] = Add_Stringlist_to_PS(x1 + 18, y1 + 116, 1, CODE_LISTE, 26, 2, 50,
                                                      &zeile);
    PS_STRINGLIST *l = Stringlist_of_PS(controls[NEU_OBJEKT_LISTE]);
    const int black = BLACK_CI, red = Nearest_Color_Index(255, 0, 0);
    int i = 0;
    // Checks that cannot take the object are listed as well, in red. The row number therefore
    // equals the position in the list of checks, which the selection code and
    // Find_Nchw_Nachweis_Index rely on.
    for (const NchwTreeNachweis *n = first; n; n = n->next, ++i) {
        char trimmed[NCHW_NAME_LEN + 1];
        Copy_String_Trim_Pad(n->name, trimmed, sizeof trimmed, TRIM_LEADING | TRIM_TRAILING);
        Fill_Stringlist_of_PS(l, erlaubt(a, n) ? black : red, trimmed);
        // The list control already holds the address of zeile, so setting it before the sheet is
        // activated makes the preselected check the current row.
        if (n == check)
            zeile = i;
    }
    Add_Single_Button_to_PS(x1 + 17, y1 + 159, 1, CODE_ABBRUCH, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    Add_Help_to_PS(x1 + 127, y1 + 159, 1, 0, 1, a.hilfe);
    const int ok =
        Add_Single_Button_to_PS(x1 + 235, y1 + 159, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 1);
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(ok);

    bool angenommen = false;
    for (bool running = true; running;) {
        switch (Edit_Prop_Sheet()) {
        case CODE_LISTE: {
            // Turns the chosen row back into a node by walking that many steps from the first
            // check.
            NchwTreeNachweis *n = first;
            for (int k = 0; n && k < zeile; ++k)
                n = n->next;
            if (erlaubt(a, n)) {
                check = n;
            } else {
                message({a.abgelehnt[0], a.abgelehnt[1], a.abgelehnt[2], a.abgelehnt[3]});
                // After a refusal the row is set back to the check chosen before, so the marked
                // line and check stay in step.
                zeile = Find_Nchw_Nachweis_Index(check);
            }
            Change_Activity_PS(controls[NEU_OBJEKT_LISTE], 1);
            break;
        }
        case CODE_OK:
            angenommen = true;
            running = false;
            break;
        case CODE_ABBRUCH:
        case 0: running = false; break;
        default: break;
        }
    }
    // From here on Nchw_Neu_Objekt_Control reports 0 for every control.
    for (int &c : controls)
        c = 0;
    End_Sheet_Centre(&centre);
    // check is only ever replaced by an admitted one; testing again applies the mode in force when
    // the sheet closes.
    if (!angenommen || !erlaubt(a, check))
        return nullptr;
    *nummer = static_cast<int>(zahl);
    padded(name, NCHW_KNOTEN_NAME_LEN + 1, feld);
    return check;
}

// The tree after a change: emptied, rebuilt around the shown object.
template <typename Show> void refreshTree(Show show)
{
    // The old tree goes before show changes the page, and the new one is built afterwards so that
    // it can be based on the object then shown.
    Clear_Nchw_TreeView();
    show();
    Build_Nchw_Tree(0);
}

} // namespace

int Nchw_Neu_Objekt_Control(int control)
{
    return control >= 0 && control < NEU_OBJEKT_CONTROLS ? controls[control] : 0;
}

void New_Nchw_Extremierung_Dialog(void)
{
    int nummer = 0;
    char name[NCHW_KNOTEN_NAME_LEN + 1];
    NchwTreeNachweis *check = dialog(EXTREMIERUNG, &nummer, name);
    if (!check)
        return;
    NchwTreeExtremierung *e = Append_Nchw_Extremierung(check);
    if (!e)
        return;
    // The name arrives already filled with blanks to its full length by the dialog, so no padding
    // is needed here.
    std::snprintf(e->name, sizeof e->name, "%s", name);
    e->nummer = nummer;
    // If any automatic kind is switched on, the rule gets type 2 and survives
    // Create_Auto_Extremierungen, which removes type 1. With a setting of 0 it counts as a
    // standard rule.
    e->typ = Get_Nachweis_Rest() < 1 ? 1 : 2;
    e->zeilen = Calc_Standard_Extremierung(check, &e->zeilenCount, &e->regel, &e->basis, &e->grenz,
                                           &e->kombi);
    e->regelStd = e->regel;
    e->basisStd = e->basis;
    e->grenzStd = e->grenz;
    e->kombiStd = e->kombi;
    // The variant counts from 1 and the stored index from 0, so variant 1 is stored as 0.
    e->paar = e->paarStd = Get_Nachweis_GammaG_Variante() - 1;
    ++check->extrCount;
    // Runs after the number is set, as the user may have entered one that belongs between existing
    // rules.
    Sort_Extremierungen_By_Nummer(check);
    refreshTree([e] { Show_Extremierung_Seite(e); });
}

void New_Nchw_Lastkollektiv_Dialog(void)
{
    int nummer = 0;
    char name[NCHW_KNOTEN_NAME_LEN + 1];
    NchwTreeNachweis *check = dialog(LASTKOLLEKTIV, &nummer, name);
    if (!check)
        return;
    NchwTreeLastkollektiv *k = New_Nchw_Lastkollektiv(check);
    if (!k)
        return;
    const NchwTypDef *t = check->typ;
    std::snprintf(k->name, sizeof k->name, "%s", name);
    k->nummer = nummer;
    // The type's raw default values are stored here, not the list indices that
    // Nchw_Lkom_Typ_Vorgaben derives for generation rules.
    k->regel = k->regelStd = t->regelDefault;
    k->grenz = k->grenzStd = t->grenzDefault;
    k->kombi = k->kombiStd = t->kombiDefault;
    k->kombiTyp = k->spare2 = Get_Nachweis_GammaG_Variante() - 1;
    // DIN 18800: with fewer than two variable actions only main combinations exist
    k->leading = k->spare1 = t->regelDefault == 4 && Count_Nchw_Veraenderliche() < 2 ? 1 : 0;
    // Called once the type's defaults are in place, so the editing starts from a filled
    // collective.
    Edit_Udef_Lkom(t, k);
    ++check->lkomCount;
    Sort_Lastkollektive_By_Nummer(check);
    refreshTree([k] { Show_Lkom_Page(k); });
}

namespace {

bool ask(const char *question)
{
    Init_Message();
    Fill_Message(question);
    // Anything but an explicit yes leaves the object untouched.
    return Answer_is_Yes(1) == 1;
}

// NULL means that the node is the only one in its list.
template <typename T> T *neighbour(T *node) { return node->next ? node->next : node->prev; }

// Asks, empties the tree and the node's page, frees the node and shows the next node of its
// list, else the previous one, else the owning check's page (for a check: the empty pane); the
// tree is rebuilt around what is shown.
template <typename T, typename Clear, typename Free, typename Show>
void deleteNode(T *node, NchwTreeNachweis *owner, const char *question, Clear clear, Free free,
                Show show)
{
    if (!ask(question))
        return;
    Clear_Nchw_TreeView();
    clear();
    // Must be read before free, since the links disappear with the node.
    T *next = neighbour(node);
    free(node);
    refreshTree([&] {
        if (next)
            show(next);
        else if (owner)
            Show_Nchw_Nachweis_Page(owner);
        else
            Show_Empty_Page();
    });
}

} // namespace

void Delete_Nchw_Selected(void)
{
    // The reference shows the live page state, which the clear functions may change. Each branch
    // therefore copies the node pointer, and the owner is passed on before anything is cleared or
    // freed. At most one object is deleted per call, and nothing happens when no object is shown.
    const NchwPageState &s = Nchw_Page_State();
    if (NchwTreeNachweis *check = s.nachweis)
        deleteNode(check, nullptr, "aktuellen Nachweis l\x94schen?", Clear_Nachweis_Page,
                   Remove_Nchw_Nachweis, Show_Nchw_Nachweis_Page);
    else if (NchwTreeExtremierung *e = s.extremierung)
        deleteNode(e, e->owner, "aktuelle Extremalbildungsvorschrift l\x94schen?",
                   Clear_Extremierung_Page,
                   [](NchwTreeExtremierung *x) { Remove_Nchw_Extremierung(x->owner, x); },
                   Show_Extremierung_Seite);
    else if (NchwTreeLastkollektiv *k = s.lkom)
        deleteNode(k, k->owner, "aktuelles Lastkollektiv l\x94schen?", Clear_Lkom_Page,
                   Free_Nchw_Lastkollektiv, Show_Lkom_Page);
    else if (NchwTreeLkomRegel *r = s.regel)
        deleteNode(r, r->owner, "aktuelle Lastkollektiv-Generierungsvorschrift l\x94schen?",
                   Clear_LkomRegel_Page, Free_Nchw_LkomRegel, Show_Nchw_LkomRegel_Page);
}

int Max_Nchw_LkomRegel_Nummer(const NchwTreeNachweis *check)
{
    // A null check and a check without rules both give 0, so adding 1 always yields a usable first
    // number.
    int h = 0;
    for (const NchwTreeLkomRegel *r = check ? check->firstRegel : nullptr; r; r = r->next)
        h = std::max(h, r->nummer);
    return h;
}

int Find_Nchw_Nachweis_Index(const NchwTreeNachweis *check)
{
    // Counts from 0, matching the rows of the dialog's list. A check that is not found also gives
    // 0, the first row.
    int i = 0;
    for (const NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next, ++i)
        if (n == check)
            return i;
    return 0;
}
