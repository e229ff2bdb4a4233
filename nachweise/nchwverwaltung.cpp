// The check management dialog "Verwaltung der Nachweise"; see nchwverwaltung.h.
#include "nachweise/nchwverwaltung.h"

#include "nachweise/nchwbaum.h"
#include "nachweise/nchwextr.h"
#include "nachweise/nchwglobal.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwlkomdlg.h"
#include "nachweise/nchwneu.h"
#include "nachweise/nchwneuextr.h"
#include "nachweise/nchwobjekte.h"
#include "nachweise/nchwpruefung.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwudef.h"
#include "nachweise/nchwzustand.h"
#include "nad/nadec0.h"
#include "nad/nadset.h"
#include "nad/nadsheets.h"
#include "orvoextr/einwirkung/einwstate.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "mutools/sheetcentre.h"
#include "mutools/usercomment.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Runs the dialog that manages the checks: a button row on top, a tree of the nodes on the left
// and a page for the shown object on the right. checksDialog builds the parts, lets run() work
// until finish or cancel, and takes everything down again. Controls write into the shared page
// state; run() receives one code per event and passes it by range to a handler, which copies the
// field into the node. Where a number or name changed, the tree is then rebuilt. The codes given
// to the controls and the ranges tested in run() must therefore stay in step.
const char SRC[] = "nchwverwaltung";

using ButtonDef = PS_PictureButton;
// The buttons in the order of the strip picture "nchwbuts.bmp".
const ButtonDef kButtons[] = {
    {NCHW_BTN_NACHWEIS, "einen neuen\nNachweis erzeugen"},
    {NCHW_BTN_EXTREMIERUNG, "eine neue\nExtremierungsvorschrift\nhinzuf\201gen"},
    {NCHW_BTN_LKOM, "ein neues\nLastkollektiv\nhinzuf\201gen"},
    {NCHW_BTN_GENERIEREN, "Lastkollektive generieren"},
    {NCHW_BTN_ANMERKUNGEN, "benutzerdefinierte\nAnmerkungen"},
    {NCHW_BTN_LOESCHEN, "aktuelles Objekt\nl\224schen"},
    {NCHW_BTN_GLOBAL, "allgemeine Nachweiseinstellungen"},
    {NCHW_BTN_ZUSTAND, "aktuellen\nZustand\n\201berpr\201fen"},
    {NCHW_BTN_ABBRECHEN, "Nachweisbearbeitung\nabbrechen"},
    {NCHW_BTN_HILFE, "Hilfe"},
    {NCHW_BTN_ENDE, "Ende Nachweise"},
};
const int kButtonCount = int(sizeof kButtons / sizeof kButtons[0]);
enum { BUTTON = 32, BUTTON_STEP = 34, EXTRA_STEP = 37, PAGE_OFFSET_X = 82 };

// State of the one open dialog. buttons is indexed by button code, with the extra buttons from
// NCHW_BTN_EXTRA on; a handle of 0 means there is no such button.
struct Dialog {
    bool open = false;
    int flags = 0;
    int buttons[NCHW_BTN_EXTRA + NCHW_MAX_BUTTONS] = {};
};
Dialog g_dialog;
SHEET_CENTRE g_centre;
const char HELP_KEY[] = "XNCHW_GLOBAL";

// ---- identifiers: positions in the order the block carries the nodes ----------------------------

int checkId(const NchwTreeNachweis *check)
{
    // Positions count from 1. A null pointer matches no node and gives -1, just like a node that
    // is not in the list.
    int id = 1;
    for (const NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next, ++id)
        if (n == check)
            return id;
    return -1;
}

// The count runs on across the checks and does not restart: if the first check has two rules, the
// first rule of the second check has id 3.
int extremierungId(const NchwTreeExtremierung *rule)
{
    int id = 1;
    for (const NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next)
        for (const NchwTreeExtremierung *e = n->firstExtr; e; e = e->next, ++id)
            if (e == rule)
                return id;
    return -1;
}

// Counted like the extremizations, but starting at 1000001, so the third collective over all
// checks is 1000003. findById compares the full value, offset included.
int lkomId(const NchwTreeLastkollektiv *lkom)
{
    int id = 1000001;
    for (const NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next)
        for (const NchwTreeLastkollektiv *k = n->firstLkom; k; k = k->next, ++id)
            if (k == lkom)
                return id;
    return -1;
}

// Finds a node by recomputing each node's id with idOf, walking the child list that first returns.
// A negative id finds nothing, which matters because -1 stands for no selection. The ids depend on
// list order, so one taken before a sort may name another node afterwards.
template <class T, class F> T *findById(int id, F idOf, T *(*first)(NchwTreeNachweis *))
{
    for (NchwTreeNachweis *n = First_Nchw_Nachweis(); n && id >= 0; n = n->next)
        for (T *x = first(n); x; x = x->next)
            if (idOf(x) == id)
                return x;
    return nullptr;
}

NchwTreeExtremierung *firstExtr(NchwTreeNachweis *n) { return n->firstExtr; }
NchwTreeLastkollektiv *firstLkom(NchwTreeNachweis *n) { return n->firstLkom; }

// The check of the shown object, NULL for none.
NchwTreeNachweis *shownCheck()
{
    const NchwPageState &s = Nchw_Page_State();
    return s.nachweis       ? s.nachweis
           : s.extremierung ? s.extremierung->owner
           : s.lkom         ? s.lkom->owner
           : s.regel        ? s.regel->owner
                            : nullptr;
}

// ---- activity -----------------------------------------------------------------------------------

int commentSwitch()
{
    Nachweis_Settings s{};
    Get_Nachweis_Settings(&s);
    return s.kommentar;
}

// Gives 1 for usable and -1 for greyed. It serves as callback while the strip is built, as
// comparison in updateButtons and as guard in run(). Codes without a case, such as help and
// cancel, stay usable.
int activityOf(int code)
{
    const NchwPageState &s = Nchw_Page_State();
    const int f = g_dialog.flags;
    auto on = [](bool b) { return b ? 1 : -1; };
    switch (code) {
    case NCHW_BTN_NACHWEIS: return on(!(f & NCHW_ARG_KEIN_NACHWEIS));
    case NCHW_BTN_EXTREMIERUNG: return on(!(f & NCHW_ARG_KEINE_EXTREMIERUNG));
    case NCHW_BTN_LKOM: return on(!(f & NCHW_ARG_KEIN_LKOM));
    case NCHW_BTN_GENERIEREN: return on(!(f & NCHW_ARG_KEINE_GENERIERUNG));
    case NCHW_BTN_ANMERKUNGEN: return on(s.nachweis && commentSwitch() >= 1);
    case NCHW_BTN_LOESCHEN:
        return on(!s.deleteForbidden && !(s.extremierung && s.extremierung->autoKind != 0));
    case NCHW_BTN_GLOBAL: return on(Get_Nachweis_Flags() != 0);
    default: return 1;
    }
}

// Touches a button only when its state differs, so run() can call this before each wait without
// setting the whole row again.
void updateButtons()
{
    for (const ButtonDef &b : kButtons) {
        const int h = g_dialog.buttons[b.code];
        if (h && ActivState_of_Button_PS(h) != activityOf(b.code))
            Change_Activity_PS(h, activityOf(b.code));
    }
}

// ---- drawing ------------------------------------------------------------------------------------

void addButtons(int x, int y)
{
    // activityOf is handed over here, so the dialog flags and the page state have to be set up
    // beforehand; the handles land in g_dialog.buttons under their codes.
    Add_Picture_Button_Strip_PS("nchwbuts.bmp", x, y, BUTTON, BUTTON_STEP, kButtons, kButtonCount,
                                activityOf, g_dialog.buttons);
}

// The registered extra buttons at the right end of the row, behind a separator.
void addExtraButtons(int right, int y)
{
    const int n = Count_Nachweise_Dialog_Buttons();
    if (n <= 0)
        return;
    const int x0 = right - (EXTRA_STEP * n + 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    for (int i = 0; i < 2; ++i) {
        const int lx = x0 - 6 + i;
        pxFgc(GetKVTColor(i == 0 ? -2 : -3));
        pxTkLn(lx + dx, y + dy, lx + dx, y + dy + BUTTON - 1, 1);
        pxRect(lx + dx, y + dy - 2, lx + dx, y + dy - 1);
        pxRect(lx + dx, y + dy + BUTTON + 1, lx + dx, y + dy + BUTTON + 2);
    }
    for (int i = 0; i < n; ++i) {
        const NchwDialogButton *b = Get_Nachweise_Dialog_Button(i);
        const int bx = x0 + EXTRA_STEP * i;
        // This picture name acts as a marker: instead of loading a bitmap, the flag is drawn
        // centred, 3 pixels from the left and 6 from the top of the 32 pixel face.
        if (std::strcmp(b->picture, NCHW_ANNEX_BUTTON_PICTURE) == 0) {
            // the flag of the annex in force (26 x 19) in the middle of the face
            const int left = bx + dx + (BUTTON - NAD_FLAG_WIDTH) / 2, top = y + dy + (BUTTON - NAD_FLAG_HEIGHT) / 2;
            drawFlagByNumber(left, top, left + NAD_FLAG_WIDTH - 1, top + NAD_FLAG_HEIGHT - 1, 201, currentNadFlag());
        } else {
            pxDrawTransparentDIB(b->picture, bx + dx, y + dy, bx + dx + BUTTON - 1, y + dy + BUTTON - 1,
                                 201, 0, 192, 192, 192);
        }
        const PS_RASTER raster = {BUTTON - 6, BUTTON - 6, PS_SYMBOL_NONE};
        // a button without an action is shown greyed: a click on it would do nothing
        const int h = Add_Single_Button_to_PS(bx, y, b->action ? 1 : -1, NCHW_BTN_EXTRA + i,
                                              nullptr, &raster, 0);
        Snap_Colored_Layout_of_Single_Button(h);
        Set_Comment_to_Button_PS(h, b->text);
        // Handle index and return code are the same number, so run() recovers i by subtracting
        // NCHW_BTN_EXTRA. The array has room for NCHW_MAX_BUTTONS of these.
        g_dialog.buttons[NCHW_BTN_EXTRA + i] = h;
    }
}

void drawInfo(int x, int y)
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    pxDrawTransparentDIB("infospot.bmp", x + dx, y + dy, x + dx + 31, y + dy + 31, 201, 0, 192,
                         192, 192);
    static const char *const lines[] = {"Da den einzelnen Nachweisen Extremierungen",
                                        "und Lastkollektive zugeordnet werden m\201ssen,",
                                        "die auf bestehende Einwirkungen und Lastf\204lle",
                                        "Bezug nehmen, ist es unbedingt sinnvoll,",
                                        "zun\204chst Einwirkungen und Lastf\204lle komplett",
                                        "zu beschreiben.",
                                        "Weitere Informationen zu diesem Themenbereich:",
                                        "siehe Online-Hilfe"};
    int i = 0;
    for (const char *l : lines)
        Draw_Funny_Text_to_PS(x + 38, y + 10 + 12 * i++, l, 0x1002, 0);
}

// The controls of the check page and of the generation-rule page, switched off; the view area of
// the check type's description.
void buildCheckAndRulePages(int x, int y)
{
    NchwPageState &s = Nchw_Page_State();
    // The code given to each control is the one run() tests: 13 and 15 to 24 here, 43 to 46 for
    // the rule. The value pointers lead into the page state, so that object must stay in place
    // while the sheet is open.
    int *h = s.nachweisControls;
    h[NACHWEIS_SEITE_NUMMER] = Add_Float_to_PS(x + 273, y + 105, 4, "%4.0f", 0, 13, &s.nachweisNummer);
    h[NACHWEIS_SEITE_NAME] = Add_Text_to_PS(x + 329, y + 105, 30, 0, 15, s.nachweisName);
    h[NACHWEIS_SEITE_AKTIV] = Add_Logical_Button_to_PS(x + 582, y + 106, 0, 16, &s.nachweisAktiv, 0, 0, 0);
    h[NACHWEIS_SEITE_HILFE] = Add_Single_Button_to_PS(x + NCHW_HILFE_X, y + 131, 0, 17, "?", nullptr, 0);
    h[NACHWEIS_SEITE_OPTIONEN] =
        Add_Single_Button_to_PS(x + 545, y + 166, 0, 18, nullptr, SYMBOLIC_MORE_RASTER, 0);
    // one list per object class of the check's type; the page shows the last ones it needs
    for (int i = 0; i < 3; ++i) {
        const int ly = y + NCHW_AUSWAHL_Y + NCHW_KLASSE_HOEHE * i;
        h[NACHWEIS_SEITE_AUSWAHL1 + i] = Add_Stringlist_to_PS(x + NCHW_OPTIONEN_X1, ly, 0, 19 + i,
                                                              31, 1, 3, &s.nachweisAuswahl[i]);
        h[NACHWEIS_SEITE_OBJEKTE1 + i] =
            Add_Single_Button_to_PS(x + 545, ly + 2, 0, 22 + i, nullptr, SYMBOLIC_MORE_RASTER, 0);
    }
    s.nachweisArea = Define_View_Area(x + NCHW_OPTIONEN_X1, y + NCHW_OPTIONEN_Y1,
                                      x + NCHW_OPTIONEN_X2, y + NCHW_OPTIONEN_Y2, 0, 1);
    Set_Nchw_Optionen_Area(s.nachweisArea);
    Change_Activity_View_Area(s.nachweisArea, 0);

    int *r = s.regelControls;
    r[REGEL_SEITE_NUMMER] = Add_Float_to_PS(x + 273, y + 101, 3, "%3.0f", 0, 43, &s.regelNummer);
    r[REGEL_SEITE_NAME] = Add_Text_to_PS(x + 331, y + 101, 30, 0, 44, s.regelName);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    static const PS_RASTER face = {120, 40, PS_SYMBOL_NONE};
    r[REGEL_SEITE_AUFLISTEN] = Add_Single_Button_to_PS(x + 290, y + 310, 0, 45, nullptr, &face, 0);
    Set_Comment_to_Button_PS(r[REGEL_SEITE_AUFLISTEN], "Lastkollektive\nauflisten");
    r[REGEL_SEITE_BEARBEITEN] = Add_Single_Button_to_PS(x + 440, y + 310, 0, 46, nullptr, &face, 0);
    Set_Comment_to_Button_PS(r[REGEL_SEITE_BEARBEITEN], "Generierungsvorschrift\nbearbeiten");
    // One bitmap carries both faces: it spans x + 290 to x + 559, so its first 120 pixels lie on
    // the left button and its last 120, from x + 440, on the right one. The snap calls come after
    // it has been drawn.
    pxDrawTransparentDIB("nchwrule.bmp", x + 290 + dx, y + 310 + dy, x + 559 + dx, y + 349 + dy,
                         201, 0, 192, 192, 192);
    Snap_Colored_Layout_of_Single_Button(r[REGEL_SEITE_AUFLISTEN]);
    Snap_Colored_Layout_of_Single_Button(r[REGEL_SEITE_BEARBEITEN]);
    for (int i = 0; i < REGEL_SEITE_CONTROLS; ++i)
        Change_Activity_PS(r[i], 0);
}

// ---- refresh ------------------------------------------------------------------------------------

// The tree built anew from the nodes; the element of the shown object comes into view.
void refreshTree()
{
    // The old tree elements are gone after this, so showElement has to be called afterwards, as
    // the handlers do.
    Clear_Nchw_TreeView();
    Build_Nchw_Tree(0);
    if (Nchw_Tree_Window().tree)
        redrawTreeView(Nchw_Tree_Window().tree);
}

template <class T> void showElement(T *node)
{
    TREEVIEW *tree = Nchw_Tree_Window().tree;
    if (tree && node && node->treeElement)
        showTreeViewElement(tree, static_cast<TREEVIEW_ELEMENT>(node->treeElement), 1);
}

// The picture number tells which type is behind the untyped node pointer. The default branch casts
// to a generation rule, so a new kind of node needs its own case first. An item without a node
// shows the empty page.
void showNodeOf(TREEVIEW_ITEM *item)
{
    if (!item || !item->node) {
        Show_Empty_Page();
        return;
    }
    switch (item->picture) {
    case NCHW_PIC_NACHWEIS: Show_Nchw_Nachweis_Page(static_cast<NchwTreeNachweis *>(item->node)); break;
    case NCHW_PIC_EXTREMIERUNG:
        Show_Extremierung_Seite(static_cast<NchwTreeExtremierung *>(item->node));
        break;
    case NCHW_PIC_LKOM: Show_Lkom_Page(static_cast<NchwTreeLastkollektiv *>(item->node)); break;
    default: Show_Nchw_LkomRegel_Page(static_cast<NchwTreeLkomRegel *>(item->node)); break;
    }
}

// Moves by rows of the tree, step -1 up and +1 down. Where no element is found at the new row,
// selection and page stay as they are.
void moveSelection(int step)
{
    TREEVIEW *tree = Nchw_Tree_Window().tree;
    TREEVIEW_SELECTION sel{};
    if (!tree || !getTreeViewSelection(tree, &sel))
        return;
    TREEVIEW_ELEMENT e = getTreeViewElementAtPosition(tree, sel.row + step);
    if (!e)
        return;
    showTreeViewElement(tree, e, 1);
    showNodeOf(*e);
}

// A name typed into a page field: quotes made backquotes, copied blank-padded into the node.
void takeName(char *field, char *target, int width)
{
    Strip_Quotes(field);
    Copy_String_Trim_Pad(field, target, width + 1, PAD_TO_SIZE);
}

// ---- the check page -----------------------------------------------------------------------------

void checkNumber()
{
    NchwPageState &s = Nchw_Page_State();
    NchwTreeNachweis *n = s.nachweis;
    if (!n)
        return;
    // A number below 1 is raised to 1; activating the field again brings the corrected value onto
    // the sheet.
    if (s.nachweisNummer < 1) {
        s.nachweisNummer = 1;
        Change_Activity_PS(s.nachweisControls[NACHWEIS_SEITE_NUMMER], 1);
    }
    const int number = int(s.nachweisNummer);
    if (number == n->nummer)
        return;
    n->nummer = number;
    // The tree is emptied before the nodes are reordered and rebuilt from the new order
    // afterwards; the element can be shown only then.
    Clear_Nchw_TreeView();
    Sort_Nachweise_By_Nummer();
    refreshTree();
    showElement(n);
}

void checkName()
{
    NchwPageState &s = Nchw_Page_State();
    NchwTreeNachweis *n = s.nachweis;
    if (!n)
        return;
    // Names in the nodes are padded with blanks, so the typed text is padded the same way before
    // comparing; unpadded, an unchanged short name would count as changed. n->name must have room
    // for NCHW_NAME_LEN + 1 bytes.
    char padded[NCHW_NAME_LEN + 1];
    Strip_Quotes(s.nachweisName);
    Copy_String_Trim_Pad(s.nachweisName, padded, sizeof padded, PAD_TO_SIZE);
    if (std::strcmp(padded, n->name) == 0)
        return;
    std::memcpy(n->name, padded, sizeof padded);
    Clear_Nchw_TreeView();
    Sort_Nachweise_By_Nummer();
    refreshTree();
    showElement(n);
}

void editComments()
{
    NchwTreeNachweis *n = Nchw_Page_State().nachweis;
    if (!n)
        return;
    char title[120];
    std::snprintf(title, sizeof title, "Anmerkungen zum Nachweis %d: %s", n->nummer,
                  Trim_Blanks(n->name));
    // The editor works on a copy. Getting the same pointer back means nothing changed, which also
    // covers a check without notes where both are null.
    char *copy = n->notes ? strdup(n->notes) : nullptr;
    char *edited = Edit_User_Comment(copy, title);
    if (edited == copy) {
        std::free(copy);
        return;
    }
    // The node keeps its notes in KVT memory, while the editor returns C heap memory, so the text
    // is duplicated and the editor's block released with free. A null result removes the notes.
    KVTFree(SRC, __LINE__, "null", n->notes);
    n->notes = edited ? KVTStrdup(SRC, __LINE__, "null", edited) : nullptr;
    std::free(edited);
}

void choiceList(int list)
{
    NchwPageState &s = Nchw_Page_State();
    NchwTreeNachweis *n = s.nachweis;
    if ((g_dialog.flags & NCHW_ARG_AUSWAHL_FEST) || !n || !n->typ)
        return;
    // The page row is not the class index: Nchw_Auswahl_Klasse translates it, and a negative value
    // means there is no class to change.
    const int choice = Nchw_Auswahl_Klasse(n, list);
    if (choice < 0)
        return;
    n->auswahl[choice] = s.nachweisAuswahl[list];
    // Choice 2 makes the object button beside the list usable, any other choice greys it.
    Change_Activity_PS(s.nachweisControls[NACHWEIS_SEITE_OBJEKTE1 + list],
                       n->auswahl[choice] == 2 ? 1 : -1);
}

void objectSelection(int list)
{
    NchwTreeNachweis *n = Nchw_Page_State().nachweis;
    if ((g_dialog.flags & NCHW_ARG_AUSWAHL_FEST) || !n || !n->typ)
        return;
    const int choice = Nchw_Auswahl_Klasse(n, list);
    if (choice < 0)
        return;
    n->objekte[choice] = Select_Objekte(n->typ->auswahlKind[choice], n->typ->auswahlTitel[choice],
                                        n->objekte[choice]);
}

// ---- the extremization and load-collective pages -------------------------------------------------

void extremierungCode(int code)
{
    NchwPageState &s = Nchw_Page_State();
    NchwTreeExtremierung *e = s.extremierung;
    if (!e)
        return;
    switch (code) {
    case 25:
        if (int(s.extrNummer) != e->nummer) {
            e->nummer = int(s.extrNummer);
            Clear_Nchw_TreeView();
            Sort_Extremierungen_By_Nummer(e->owner);
            refreshTree();
            showElement(e);
        }
        break;
    case 26:
        takeName(s.extrName, e->name, NCHW_KNOTEN_NAME_LEN);
        refreshTree();
        showElement(e);
        break;
    case 27: Set_Extremierung_Typ(1); break;
    case 28:
        if (e->typ != 2) {
            Set_Extremierung_Typ(2);
            Show_Extremierung_Seite(e);
        }
        break;
    case 29:
        if (e->owner && e->owner->typ) {
            Edit_Udef_Extremierung(e->owner, e);
            Show_Extremierung_Seite(e);
        }
        break;
    case 30: {
        // Copies the whole table back into the rows, whichever cell was edited. Column 0 is an
        // integer and handled apart; the empty first slot of v lets columns 1 to 4 index their
        // factor directly. Text that is not a number becomes 0 through atoi and atof.
        const int table = s.extremierungControls[EXTR_SEITE_TABELLE];
        for (int i = 0; e->zeilen && i < e->zeilenCount; ++i) {
            NchwFaktorzeile &z = e->zeilen[i];
            double *v[5] = {nullptr, &z.psiLead, &z.psiAcc, &z.gammaSup, &z.gammaInf};
            z.nummer = std::atoi(Get_Table_Cell_of_PS(table, i, 0));
            for (int c = 1; c < 5; ++c)
                *v[c] = std::atof(Get_Table_Cell_of_PS(table, i, c));
        }
        break;
    }
    default: break;
    }
}

// Called with next or prev, which are null at the ends of the list; the page then stays on the
// current collective.
void selectLkom(NchwTreeLastkollektiv *k)
{
    if (!k)
        return;
    showElement(k);
    Show_Lkom_Page(k);
}

void duplicateLkom(NchwTreeLastkollektiv *k)
{
    NchwTreeNachweis *n = k->owner;
    // The new number follows the highest one and leaves gaps alone: 1, 2 and 5 give 6.
    int highest = 0;
    for (const NchwTreeLastkollektiv *x = n->firstLkom; x; x = x->next)
        highest = std::max(highest, x->nummer);
    NchwTreeLastkollektiv *copy = New_Nchw_Lastkollektiv(n);
    if (!copy) {
        Report_Lkom_Alloc_Error();
        return;
    }
    // The assignment of the whole struct would overwrite the links and the tree element of the new
    // node with those of k and tear the list, so they are saved and put back.
    NchwTreeLastkollektiv *prev = copy->prev, *next = copy->next;
    void *element = copy->treeElement;
    *copy = *k;
    copy->prev = prev;
    copy->next = next;
    copy->owner = n;
    copy->treeElement = element;
    copy->nummer = highest + 1;
    char name[40];
    std::snprintf(name, sizeof name, "Lastkollektiv %d", copy->nummer);
    Copy_String_Trim_Pad(name, copy->name, sizeof copy->name, PAD_TO_SIZE);
    // After the assignment both nodes point to the same rows. The copy lets go of them and gets an
    // array of its own; if that allocation fails, it remains without rows and with count 0.
    copy->zeilen = nullptr;
    copy->zeilenCount = 0;
    if (k->zeilenCount > 0 && k->zeilen) {
        copy->zeilen = static_cast<NchwTreeLastkollektivZeile *>(KVTCalloc(
            SRC, __LINE__, "null", size_t(k->zeilenCount), sizeof(NchwTreeLastkollektivZeile)));
        if (copy->zeilen) {
            std::copy(k->zeilen, k->zeilen + k->zeilenCount, copy->zeilen);
            copy->zeilenCount = k->zeilenCount;
        }
    }
    ++n->lkomCount;
    Clear_Nchw_TreeView();
    Sort_Lastkollektive_By_Nummer(n);
    refreshTree();
    selectLkom(copy);
}

void lkomTableRows(NchwTreeLastkollektiv *k)
{
    const NchwPageState &s = Nchw_Page_State();
    const int table = s.lkomControls[LKOM_SEITE_TABELLE];
    for (int i = 0; k->zeilen && i < k->zeilenCount; ++i) {
        NchwTreeLastkollektivZeile &z = k->zeilen[i];
        z.nummer = std::atoi(Get_Table_Cell_of_PS(table, i, 0));
        z.faktor1 = std::atof(Get_Table_Cell_of_PS(table, i, 1));
        z.faktor2 = std::atof(Get_Table_Cell_of_PS(table, i, 2));
        const double product = std::atof(Get_Table_Cell_of_PS(table, i, 3));
        // tableMode decides which value follows from the other two: 1 computes the product, 2 the
        // first factor, 3 the second. In mode 2 a product of 3 with faktor2 = 1.5 gives faktor1 =
        // 2. In mode 0 the product column is not stored.
        switch (s.tableMode) {
        case 1: z.produkt = z.faktor1 * z.faktor2; break;
        case 2:
            // A zero divisor is replaced by 1 and the product moves into the other factor, so
            // faktor1 * faktor2 still equals produkt; mode 3 does the same the other way round.
            if (z.faktor2 == 0) {
                z.faktor2 = 1;
                z.faktor1 = product;
            } else {
                z.faktor1 = product / z.faktor2;
            }
            z.produkt = product;
            break;
        case 3:
            if (z.faktor1 == 0) {
                z.faktor1 = 1;
                z.faktor2 = product;
            } else {
                z.faktor2 = product / z.faktor1;
            }
            z.produkt = product;
            break;
        default: break;
        }
    }
    Show_Lkom_Page(k);
}

void lkomCode(int code)
{
    NchwPageState &s = Nchw_Page_State();
    NchwTreeLastkollektiv *k = s.lkom;
    if (!k)
        return;
    switch (code) {
    case 31:
        if (int(s.lkomNummer) != k->nummer) {
            k->nummer = int(s.lkomNummer);
            Clear_Nchw_TreeView();
            Sort_Lastkollektive_By_Nummer(k->owner);
            refreshTree();
            showElement(k);
        }
        break;
    case 32:
        takeName(s.lkomName, k->name, NCHW_KNOTEN_NAME_LEN);
        Clear_Nchw_TreeView();
        Sort_Lastkollektive_By_Nummer(k->owner);
        refreshTree();
        showElement(k);
        break;
    case 33: selectLkom(k->next); break;
    case 34: selectLkom(k->prev); break;
    case 35: duplicateLkom(k); break;
    case 36: Show_Lkom_Uebersicht(); break;
    // Codes and modes do not run in parallel: 38 is the custom editor, so 37 is mode 0 and 39 to
    // 41 are modes 1 to 3.
    case 37: Set_Lkom_Table_Mode(0); break;
    case 39: Set_Lkom_Table_Mode(1); break;
    case 40: Set_Lkom_Table_Mode(2); break;
    case 41: Set_Lkom_Table_Mode(3); break;
    case 38:
        Edit_Udef_Lkom(k->owner ? k->owner->typ : nullptr, k);
        Show_Lkom_Page(k);
        break;
    case 42: lkomTableRows(k); break;
    default: break;
    }
}

// ---- the generation-rule page -------------------------------------------------------------------

void regelCode(int code)
{
    NchwPageState &s = Nchw_Page_State();
    NchwTreeLkomRegel *r = s.regel;
    if (!r)
        return;
    switch (code) {
    case 43:
        if (int(s.regelNummer) != r->nummer) {
            r->nummer = int(s.regelNummer);
            Clear_Nchw_TreeView();
            Nchw_Sort_By_Nummer(r->owner->firstRegel, r->owner->lastRegel);
            refreshTree();
            showElement(r);
        }
        break;
    case 44:
        takeName(s.regelName, r->name, NCHW_KNOTEN_NAME_LEN);
        refreshTree();
        showElement(r);
        break;
    case 45:
        // Lists what the rule yields without adding anything to the check. The settings and
        // factors of the rule must be in place before generating, and the container is reset once
        // the overview has returned and the shown node is back in the page state.
        Apply_Lkom_Regel(r);
        Restore_Lkom_Regel_Faktoren(r);
        Do_Generate_Lkoms();
        {
            // the overview shows the collectives of the generation container
            NchwTreeLastkollektiv *saved = s.lkom;
            s.lkom = Get_Lkom_Generation_Container()->firstLkom;
            Show_Lkom_Uebersicht();
            s.lkom = saved;
        }
        Init_Lkom_Generation();
        break;
    case 46: Edit_Lkom_Generierung(r); break;
    default: break;
    }
}

// ---- the loop -----------------------------------------------------------------------------------

int run()
{
    NchwTreeWindow &w = Nchw_Tree_Window();
    for (;;) {
        updateButtons();
        int code = Edit_Prop_Sheet();
        // Codes from NCHW_TREE_FIRST_CODE up belong to the tree and are handed to it before
        // anything else is tested; the tree's own events go to the function set in checksDialog.
        if (code >= NCHW_TREE_FIRST_CODE) {
            updateTreeView(w.tree, 0, 0, code);
            continue;
        }
        // Keys are turned into button codes where a button exists, so 339 takes the same path as
        // the delete button. The row keys 328 and 336 are finished after moveSelection.
        if (code == NCHW_BTN_TASTE) {
            if (LAST_SHEET_KEY == 328 || LAST_SHEET_KEY == 336)
                moveSelection(LAST_SHEET_KEY == 328 ? -1 : 1);
            else if (LAST_SHEET_KEY == 339)
                code = NCHW_BTN_LOESCHEN;
            else if (LAST_SHEET_KEY == 315)
                code = NCHW_BTN_HILFE;  // F1
        }
        NchwPageState &s = Nchw_Page_State();
        switch (code) {
        case NCHW_BTN_ABBRECHEN: return 0;
        case NCHW_BTN_ENDE: return 1;
        case NCHW_BTN_NACHWEIS: New_Nachweis_Dialog(); break;
        case NCHW_BTN_EXTREMIERUNG: New_Nchw_Extremierung_Dialog(); break;
        case NCHW_BTN_LKOM: New_Nchw_Lastkollektiv_Dialog(); break;
        case NCHW_BTN_LOESCHEN:
            // Checked again because the key reaches this case even when the button is greyed.
            if (activityOf(code) == 1)
                Delete_Nchw_Selected();
            break;
        case NCHW_BTN_GLOBAL:
            Edit_Nachweis_Global_Settings();
            Apply_NAD_Factors();
            break;
        case NCHW_BTN_ZUSTAND: Show_Nachweis_Pruefung(); break;
        case NCHW_BTN_GENERIEREN:
            if (activityOf(code) == 1)
                Edit_Lkom_Generierung(nullptr);
            break;
        case NCHW_BTN_HILFE: Helpview(HELP_KEY); break;
        case NCHW_BTN_ANMERKUNGEN:
            if (activityOf(code) == 1)
                editComments();
            break;
        case NCHW_BTN_VERSCHOBEN:
            if (w.tree)
                redrawTreeViewEx(w.tree, &w.frame);
            break;
        case 13: checkNumber(); break;
        case 15: checkName(); break;
        case 16:
            if (s.nachweis) {
                // Bit 0 holds the active mark and the other bits must survive: flags 6 becomes 7
                // when ticked and returns to 6 when not.
                s.nachweis->flags = (s.nachweis->flags & ~1) | (s.nachweisAktiv ? 1 : 0);
                Show_Nachweis_Optionen();
            }
            break;
        case 17:
            if (s.nachweis && s.nachweis->typ)
                Helpview(s.nachweis->typ->help);
            break;
        case 18:
            if (s.nachweis && s.nachweis->typ) {
                Edit_Nachweis_Optionen(s.nachweis->typ, s.nachweis->werte);
                Show_Nachweis_Optionen();
            }
            break;
        case 19: case 20: case 21: choiceList(code - 19); break;
        case 22: case 23: case 24: objectSelection(code - 22); break;
        default:
            if (code >= 25 && code <= 30)
                extremierungCode(code);
            else if (code >= 31 && code <= 42)
                lkomCode(code);
            else if (code >= 43 && code <= 46)
                regelCode(code);
            else if (code >= NCHW_BTN_EXTRA && code < NCHW_BTN_EXTRA + NCHW_MAX_BUTTONS) {
                const NchwDialogButton *b = Get_Nachweise_Dialog_Button(code - NCHW_BTN_EXTRA);
                if (b && b->action)
                    b->action();
                Apply_NAD_Factors();
            }
            break;
        }
    }
}

void noActionsMessage(const char *what)
{
    Init_Message();
    Fill_Message("Es sind aktuell");
    Fill_Message("(noch) keine");
    Fill_Message(what);
    Fill_Message("definiert!");
    Draw_Message();
}

// The page of the object the record names, else of the tree's first check, else the empty pane.
void showFirstPage(const Nachweise_Args &a)
{
    // The most specific object wins: the collective, then the extremization, then the check. An id
    // of -1 or one that no longer exists simply drops through to the next step.
    if (NchwTreeLastkollektiv *k = findById<NchwTreeLastkollektiv>(a.selected[2], lkomId, firstLkom)) {
        showElement(k);
        Show_Lkom_Page(k);
        return;
    }
    if (NchwTreeExtremierung *e =
            findById<NchwTreeExtremierung>(a.selected[1], extremierungId, firstExtr)) {
        showElement(e);
        Show_Extremierung_Seite(e);
        return;
    }
    NchwTreeNachweis *check = First_Nchw_Nachweis();
    for (NchwTreeNachweis *n = check; n && a.selected[0] >= 0; n = n->next)
        if (checkId(n) == a.selected[0])
            check = n;
    if (check) {
        showElement(check);
        Show_Nchw_Nachweis_Page(check);
    } else {
        Show_Empty_Page();
    }
}

} // namespace

// Opens the dialog and returns 1 after finish, 0 after cancel or when it could not run. args may
// be null, in which case the defaults apply and no selection is handed back. The record is copied
// at the start and written just before the end.
int checksDialog(Nachweise_Args *args)
{
    if (!Load_Nachweis_Def())
        return 0;
    Dialog &d = g_dialog;
    d = Dialog();
    const Nachweise_Args a = args ? *args : Default_Nachweise_Args();
    d.flags = a.optionFlags;
    // This acts on the global check settings themselves, not on a value of the dialog: bit 0 of
    // the flag word is cleared and snow set to 0 before any control is built.
    if (d.flags & NCHW_ARG_OHNE_SCHNEE) {
        Set_Nachweis_Flags(Get_Nachweis_Flags() & ~1);
        Set_Nachweis_Snow(0);
    }

    int x = 0, y = 0, w = NCHW_DIALOG_WIDTH, h = NCHW_DIALOG_HEIGHT;
    Start_Sheet_Centre(&g_centre);
    if (d.flags & NCHW_ARG_VOLLBILD) {
        w = NPIXEL_X;
        h = NPIXEL_Y;
    } else {
        x = g_centre.x - w / 2;
        y = g_centre.y - h / 2;
    }
    int x2 = x + w - 1, y2 = y + h - 1;
    Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
    ScopedPropSheet sheet(x, y, x2, y2, 1, 0, "Verwaltung der Nachweise", 99, 1);
    if (!sheet.sheetNumber())
        return 0;
    // Check_Prop_Sheet_Frames may have moved the corners, so width and height are taken from them
    // again before anything is placed.
    w = x2 - x + 1;
    h = y2 - y + 1;
    d.open = true;
    Set_Nchw_Dialog_Open(1);
    // The generation dialog opened from here reads the flag word (bit 11: no stored rules).
    Set_Nchw_Dialog_Flags(d.flags);
    // The reset comes before the pages are built, because they store handles and value addresses
    // in this object. Later assignments overwrite it in place, which keeps the reference s valid.
    Nchw_Page_State() = NchwPageState{};
    NchwPageState &s = Nchw_Page_State();
    s.currentKind = s.currentIndex = -1;
    s.nachweisArea = -1;

    addButtons(x + 10, y + 40);
    addExtraButtons(x + w, y + 40);
    // The page sticks to the right edge and extra width goes to the tree: at standard width the
    // tree runs from x + 10 to x + 337, and a sheet 200 pixels wider moves its right end by 200.
    const int pageX = x + w - NCHW_DIALOG_WIDTH + PAGE_OFFSET_X, pageY = y;
    Build_Extremierung_Page(pageX, pageY);
    Build_Lkom_Page(pageX, pageY);
    buildCheckAndRulePages(pageX, pageY);
    s.originX = pageX;
    s.originY = pageY;

    NchwTreeWindow &tw = Nchw_Tree_Window();
    // The colours are set without naming a tree, so they could stay in force for later trees; the
    // saved ones are therefore set back at the end.
    TREEVIEW_COLOURS saved, colours;
    getTreeViewColours(&saved);
    colours = saved;
    colours.background = colours.boxBackground = Nearest_Color_Index(255, 251, 240);
    setTreeViewColours(&colours);
    tw.frame = TREEVIEW_FRAME{};
    tw.frame.flags = 0x4AC60 | 0x8000;
    tw.frame.x0 = x + 10;
    tw.frame.y0 = y + 78;
    tw.frame.x1 = pageX + 255;
    tw.frame.y1 = y + h - 112;
    tw.frame.firstCode = NCHW_TREE_FIRST_CODE;
    tw.frame.event = Nchw_TreeView_Event;
    Build_Nchw_Tree(1);
    if (tw.tree) {
        activateTreeView(tw.tree, &tw.frame);
        setTreeViewActivity(tw.tree, 1);
    }
    Apply_NAD_Factors();
    Init_Lkom_Faktor_Tabellen();
    Set_Windows_Break_Button(NCHW_BTN_ABBRECHEN);
    Set_MoveButton_ReturnCode(NCHW_BTN_VERSCHOBEN);
    Set_KeyboardEvent_to_PS(NCHW_BTN_TASTE);
    Set_Windows_OK_Button(NCHW_BTN_ENDE);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    drawInfo(x + 10, y + h - 104);

    int result = 0;
    bool ran = false;
    // Checks need at least one action and one load case. Without them the loop is skipped with a
    // message, but the teardown below still runs and the result stays 0.
    if (Count_Nchw_Einwirkungen() == 0) {
        noActionsMessage("Einwirkungen");
    } else if (Count_Nchw_Lastfaelle() == 0) {
        noActionsMessage("Lastf\204lle");
    } else {
        showFirstPage(a);
        if (!First_Nchw_Nachweis())
            Edit_Nachweis_Global_Settings();
        result = run();
        ran = true;
    }

    if (ran)
        Warn_Lkom_Limit();
    // Taken while the page state still points to the shown nodes; the teardown below clears it.
    // Positions are worked out from the final list order, after any sorting.
    const int ids[3] = {checkId(shownCheck()), extremierungId(s.extremierung), lkomId(s.lkom)};
    Clear_Nachweis_Page();
    Clear_Extremierung_Page();
    Clear_Lkom_Page();
    Clear_LkomRegel_Page();
    Delete_Nchw_TreeView();
    if (s.nachweisArea >= 0)
        Undefine_View_Area(s.nachweisArea);
    Set_Nchw_Optionen_Area(-1);
    End_Sheet_Centre(&g_centre);
    Set_Nchw_Dialog_Open(0);
    Set_Nchw_Dialog_Flags(0);
    setTreeViewColours(&saved);
    if (result == 1 && args) {
        for (int i = 0; i < 3; ++i)
            args->selected[i] = ids[i];
    }
    Nchw_Page_State() = NchwPageState{};
    Nchw_Page_State().currentKind = Nchw_Page_State().currentIndex = -1;
    Nchw_Page_State().nachweisArea = -1;
    d = Dialog();
    return result;
}

int Nchw_Dialog_Button(int code)
{
    // A closed dialog or a code outside the array gives 0, the same as a button that was not
    // built.
    return g_dialog.open && code >= 0 && code < NCHW_BTN_EXTRA + NCHW_MAX_BUTTONS
               ? g_dialog.buttons[code]
               : 0;
}

int Nchw_Dialog_Flags(void)
{
    return g_dialog.open ? Get_Nchw_Dialog_Flags() : 0;
}
