// The dialog "Generierung von Lastkollektiven"; see nchwlkomdlg.h.
#include "nachweise/nchwlkomdlg.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchweinst.h"
#include "nachweise/nchwextr.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwlkomfenster.h"
#include "nachweise/nchwneu.h"
#include "nachweise/nchwneuextr.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwuebernahme.h"
#include "nachweise/nchwzustand.h"

#include "kvtlib/kvttext.h"
#include "kvtlib/kvtwin.h"
#include "mutools/sheetcentre.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdio>

namespace {

// Values that Edit_Prop_Sheet hands to the loop in Edit_Lkom_Generierung. The drag windows use the
// plain codes 201..203 and 301..303. The check boxes take CODE_BOX + 0..4, so new codes must stay
// clear of 110..114.
enum {
    CODE_OK = 2, CODE_ABBRUCH = 3,
    CODE_NACHWEIS = 101, CODE_REGEL = 102, CODE_GRENZ = 103, CODE_KOMBI = 104,
    CODE_BOX = 110, CODE_AKTIONEN = 120, CODE_SCHIEBER = 310, CODE_FAKTOREN = 401,
    SEITE_ALLGEMEIN = 1001, SEITE_GRUPPEN = 1002, SEITE_WIRKUNG = 1003, SEITE_FAKTOREN = 1004
};
// W and H match the rectangle in Edit_Lkom_Generierung with both edges counted: 258 + 257 + 1 =
// 516 and 202 + 200 + 1 = 403. Changing one side needs the other, because PAGE_X2 and PAGE_Y2
// derive from here.
enum { W = 516, H = 403, FONT = 4096, BOLD = 4098 };

// Page rectangle inside the register, relative to the sheet's top-left corner.
enum { PAGE_X1 = 10, PAGE_Y1 = 88, PAGE_X2 = W - 11, PAGE_Y2 = H - 43 };

// Left edges of the list columns.
enum { LISTE_X2 = 222, LISTE_X3 = 348 };
// The action list inside its framed panel.
enum { PANEL_X1 = 272, PANEL_Y1 = 226, AKT_X1 = 280, AKT_Y1 = 270, AKT_X2 = 476, AKT_Y2 = 346 };

// The drag windows: left edges relative to the sheet, top and bottom, width without slider.
enum { FENSTER_Y1 = 118, FENSTER_Y2 = 318, FENSTER_B = 126 };
// Index k belongs to window code 201 + k; the headings in showWirkung use the same edges.
const int WIRKUNG_X[3] = {16, 180, 344};
// Index k belongs to window code 301 + k. SCHIEBER_X repeats the second edge, and the 160 in
// SCHIEBER_B is the distance from the second to the third.
const int GRUPPEN_X[3] = {16, 196, 356};
// The grouping slider under the two grouping windows.
enum { SCHIEBER_X = 196, SCHIEBER_Y = 326, SCHIEBER_B = 160 + 126 + 17 };

SHEET_CENTRE centre;
// Called by generieren immediately before the run, when settings, factors and progress anchor are
// already in place; null means no call.
void (*runSpy)(void) = nullptr;

// State of the one dialog, reset by oeffnen. The sheet's controls hold pointers to its int members
// and write user input straight into them, so the object has to stay at the same address while the
// sheet exists. The generation sees these values only after settingsToGeneration has copied them.
struct Dialog {
    NchwTreeLkomRegel *rule = nullptr;
    NchwTreeNachweis *check = nullptr;  // the current check
    int x1 = 0, y1 = 0;
    int seite = 0;
    // The lists for regel and grenz write directly into the settings. nachweisZeile and kombiZeile
    // are only list rows, which an event handler must check and turn into check and kombi.
    int nachweisZeile = 0, regel = 0, grenz = 0, kombi = 0, kombiZeile = 0;
    int auchOhne = 0, unterschiedliche = 0, plusMinus = 0, leading = 0, haupt = 0;
    int schieber = 0;
    // Sheet handles indexed by the LKOM_GEN_ constants.
    int h[LKOM_GEN_CONTROLS] = {};
    int slider[LKOM_GEN_CONTROLS] = {};  // the vertical sliders of the scrolled areas
    // The factor page consists of a view area for drawing and input and an escape area that
    // reports the click. Neither is in h, so hidePages and the closing code treat them separately.
    int faktorArea = -1, faktorEscape = 0;
    // The two title lines last drawn above the action list, kept for Lkom_Gen_Panel_Titel; empty
    // strings when the panel is not shown.
    const char *panel[2] = {"", ""};
};
Dialog d;

// The calculation mode as a bit for the type's lkomMask: mode 0 gives 1, mode 2 gives 4.
int modeBit() { return 1 << Get_Nchw_Rechenmodus(); }

// False also for a null check and for a check without a type, so a true result permits access to
// n->typ.
bool lkomErlaubt(const NchwTreeNachweis *n)
{
    return n && n->typ && (n->typ->lkomMask & modeBit());
}

// Walks the list to a zero-based position. Past the end the result is null; a negative index gives
// the first check.
NchwTreeNachweis *checkAt(int index)
{
    NchwTreeNachweis *n = First_Nchw_Nachweis();
    for (int i = 0; n && i < index; ++i)
        n = n->next;
    return n;
}

// Non-null once oeffnen has succeeded: it insists on a check with a type, and nachweisGewaehlt
// only switches to checks that pass lkomErlaubt. Handlers that pass typ() on without a test depend
// on this.
const NchwTypDef *typ() { return d.check ? d.check->typ : nullptr; }

// DIN 1055-100 with Tragfähigkeit: the combination-type list holds the gamma_G variants.
bool teilsicherheit() { return d.regel == 0 && d.grenz == 0; }

// Text relative to the sheet's top-left corner.
void text(int dx, int dy, const char *t, int font = FONT)
{
    Draw_Funny_Text_to_PS(d.x1 + dx, d.y1 + dy, t, font, 0);
}

// ---- the lists of the page "allgemein" -----------------------------------------------------

void fillNachweise()
{
    // Checks that cannot take load collectives are listed too, in red. Leaving them out would
    // shift the rows, and checkAt relies on row i being check i of the list.
    PS_STRINGLIST *l = Stringlist_of_PS(d.h[LKOM_GEN_NACHWEIS]);
    Truncate_Stringlist_of_PS(l, 0);
    const int black = BLACK_CI, red = Nearest_Color_Index(255, 0, 0);
    for (const NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next) {
        char name[NCHW_NAME_LEN + 1];
        Copy_String_Trim_Pad(n->name, name, sizeof name, TRIM_LEADING | TRIM_TRAILING);
        Fill_Stringlist_of_PS(l, lkomErlaubt(n) ? black : red, name);
    }
    d.nachweisZeile = Find_Nchw_Nachweis_Index(d.check);
}

void fillKombi()
{
    // The content depends on d.regel and d.grenz through teilsicherheit, so both must be final
    // before this call. Otherwise the list would show gamma_G variants for a combination type, or
    // the reverse.
    const int list = d.h[LKOM_GEN_KOMBI];
    if (!teilsicherheit())
        Fill_Nchw_Erlaubt_Liste(list, {"selten", "h\x84ufig", "quasist\x84ndig"},
                                typ() ? typ()->kombiMask : -1);
    else if (typ() && typ()->kombiDefault == 1)
        Fill_Nchw_Erlaubt_Liste(list, {"\xC0(G) = 1.00 / 1.00"}, -1);
    else
        Fill_Nchw_Erlaubt_Liste(list,
                                {"\xC0(G) = 1.00 / 1.35", "\xC0(G) = 0.90 / 1.10",
                                 "\xC0(G) = 0.95 / 1.05"},
                                -1);
    // The single entry stands for every variant: it is shown selected whatever the index.
    const int count = Count_Stringlist_of_PS(Stringlist_of_PS(list));
    // Only the row is clamped, d.kombi keeps its value. With kombi 2 and the single entry, count
    // is 1 and the row becomes clamp(2, 0, 0) = 0, while the generation still receives 2. An empty
    // list also gives row 0.
    d.kombiZeile = std::clamp(d.kombi, 0, std::max(count - 1, 0));
}

void fillListen()
{
    // Without a type the masks are -1, that is, all bits set.
    const NchwTypDef *t = typ();
    Fill_Nchw_Erlaubt_Liste(d.h[LKOM_GEN_REGEL],
                            {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch"},
                            t ? t->regelMask : -1);
    Fill_Nchw_Erlaubt_Liste(d.h[LKOM_GEN_GRENZ], {"Tragf\x84higkeit", "Gebrauchstauglichkeit"},
                            t ? t->grenzMask : -1);
    fillKombi();
}

// The type's default combination type; after a change of check, rule or kind the first
// gamma_G variant.
int kombiVorgabe()
{
    // The defaults go into locals so that the user's rule and kind survive; only the combination
    // type is taken. teilsicherheit then judges the current d.regel and d.grenz, not the type's
    // defaults.
    int regel = 0, grenz = 0, kombi = 0;
    if (typ())
        Nchw_Lkom_Typ_Vorgaben(typ(), &regel, &grenz, &kombi);
    return teilsicherheit() ? 0 : kombi;
}

// Rule, kind and combination type from the current check's type (a change of check).
void typVorgaben()
{
    if (typ()) {
        // All three settings are overwritten first, because the following teilsicherheit test has
        // to see the new rule and kind. The lists are refilled afterwards since their masks belong
        // to the new type.
        Nchw_Lkom_Typ_Vorgaben(typ(), &d.regel, &d.grenz, &d.kombi);
        if (teilsicherheit())
            d.kombi = 0;
    }
    fillListen();
}

// ---- pages -----------------------------------------------------------------------------------

// A control's activity; a scrolled area's slider follows its area.
void activity(int control, int a)
{
    // In this file 0 hides a control and 1 makes it usable; the negative values are used for
    // controls that cannot be operated at the moment.
    Change_Activity_PS(d.h[control], a);
    if (d.slider[control])
        Change_Activity_PS(d.slider[control], a);
}

// Everything of every page hidden.
void hidePages()
{
    // Relies on the order of the LKOM_GEN_ constants: every page control must lie between
    // LKOM_GEN_NACHWEIS and LKOM_GEN_SCHIEBER. One placed outside would stay visible on the other
    // pages.
    for (int c = LKOM_GEN_NACHWEIS; c <= LKOM_GEN_SCHIEBER; ++c)
        activity(c, 0);
    Change_Activity_View_Area(d.faktorArea, 0);
    Change_Activity_PS(d.faktorEscape, 0);
}

void clearPage()
{
    // The px calls draw at screen positions, so the sheet's displacement has to be added by hand.
    // The Draw_..._to_PS calls elsewhere are given sheet coordinates without it.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    pxFgc(GetKVTColor(-1));
    pxRect(d.x1 + PAGE_X1 + dx, d.y1 + PAGE_Y1 + dy, d.x1 + PAGE_X2 + dx, d.y1 + PAGE_Y2 + dy);
}

void twoLines(int dx, int dy, const char *a, const char *b)
{
    text(dx, dy, a);
    text(dx, dy + 14, b);
}

void showAllgemein()
{
    const int nImp = Count_Nchw_Imperfektionen();
    const bool din18800 = d.regel == 2, charakt = d.regel == 3;
    text(16, 104, "f\x81r den Nachweis");
    text(LISTE_X2, 104, "\x9A" "berl.-Regel");
    // A dialog opened for an existing rule keeps that rule's check, so the list cannot be operated
    // then.
    activity(LKOM_GEN_NACHWEIS, d.rule ? -1 : 1);
    activity(LKOM_GEN_REGEL, 1);
    // The kind applies to DIN 1055-100 and Eurocode. The combination type applies to DIN 1055-100
    // with either kind, but to Eurocode only with Gebrauchstauglichkeit. For example, regel 1 with
    // grenz 0 shows neither the heading "Kombi-typ" nor a usable list.
    const bool grenz = d.regel <= 1, kombi = d.regel == 0 || (d.regel == 1 && d.grenz == 1);
    activity(LKOM_GEN_GRENZ, grenz ? 1 : -3);
    activity(LKOM_GEN_KOMBI, kombi ? 1 : -3);
    if (grenz)
        text(LISTE_X3, 104, "Nachweistyp");
    if (kombi)
        text(LISTE_X3, 166, "Kombi-typ");
    // Without imperfections each collective is one without imperfection, so the setting must be on
    // or nothing would be admitted.
    if (nImp == 0)
        d.auchOhne = 1;
    activity(LKOM_GEN_AUCH_OHNE, nImp >= 1 ? 1 : -1);
    activity(LKOM_GEN_PLUS_MINUS, nImp >= 1 ? 1 : -1);
    // Acting together takes at least two imperfections, whereas the two boxes above make sense
    // from one.
    activity(LKOM_GEN_UNTERSCHIEDLICHE, nImp >= 2 ? 1 : -1);
    // This box and LKOM_GEN_HAUPT occupy the same place on the page. The conditions regel <= 1 and
    // regel == 2 exclude each other, and with regel 3 both stay hidden.
    activity(LKOM_GEN_LEADING, d.regel <= 1 ? 1 : 0);
    activity(LKOM_GEN_HAUPT, din18800 ? 1 : 0);
    // Cleared first so that Lkom_Gen_Panel_Titel returns no old title for "charakteristisch",
    // where panel and action list are left out.
    d.panel[0] = d.panel[1] = "";
    if (!charakt) {
        d.panel[0] = din18800 ? "Nebenkombinationen f\x81r die nachf." : "folgende Einwirkungen k\x94nnen";
        d.panel[1] = din18800 ? "ausgew. Einwirkungen generieren" : "f\x81hrend werden:";
        Draw_Funny_Area_to_PS(5, d.x1 + PANEL_X1, d.y1 + PANEL_Y1, d.x1 + 500, d.y1 + 354, 0);
        twoLines(AKT_X1, 244, d.panel[0], d.panel[1]);
    }
    activity(LKOM_GEN_AKTIONEN, charakt ? 0 : 1);
}

void refreshFenster(std::initializer_list<int> controls)
{
    for (int c : controls) {
        // Turns the control constant into the window number 21..23 or 31..33, for example
        // LKOM_GEN_FENSTER_32 into 31 + 1 = 32. This needs consecutive constants within each group
        // and the 2x group before the 3x group.
        const int window = c <= LKOM_GEN_FENSTER_23 ? 21 + c - LKOM_GEN_FENSTER_21
                                                    : 31 + c - LKOM_GEN_FENSTER_31;
        activity(c, 1);
        // The content height is taken anew on each call, since dragging an entry changes how much
        // each window holds.
        Resize_Origin_of_Scrollable_Area_PS(d.h[c], FENSTER_B, Lkom_Fenster_Hoehe(window));
    }
}

void showGruppen()
{
    text(GRUPPEN_X[0], 110, "unabh\x84ngig, einzeln");
    text(GRUPPEN_X[1], 110, "treten gleichwirkend nur gemeinsam auf");
    text(GRUPPEN_X[0] + 30, 338, "Drag and Drop");
    // the pair positions under the slider
    static const char *const paare[8] = {"1-2", "2-3", "3-4", "4-5", "5-6", "6-7", "7-8", "8-9"};
    // The slider length less 17 pixels at each end: 303 - 34 = 269 pixels for the values 0..4000.
    const int track = SCHIEBER_B - 2 * 17;
    for (int p = 0; p < 8; ++p) {
        // Labels sit at steps of 500, the last one at 3925 near the end of the track. For p = 3, v
        // is 1500, 1500 * 269 / 4000 gives 100, and the text starts at 196 + 17 + 100 - 8 = 305.
        // The multiplication comes first because v / 4000 would be 0 in integers.
        const int v = p < 7 ? 500 * p : 3925;
        text(SCHIEBER_X + 17 + v * track / 4000 - 8, SCHIEBER_Y + 32, paare[p], BOLD);
    }
    activity(LKOM_GEN_SCHIEBER, 1);
    refreshFenster({LKOM_GEN_FENSTER_31, LKOM_GEN_FENSTER_32, LKOM_GEN_FENSTER_33});
}

void showWirkung()
{
    // Precedes refreshFenster so that the window heights are taken after the groupings have been
    // synchronised.
    Sync_Lkom_Gruppierungen();
    text(WIRKUNG_X[0], 110, "g\x81nstig und ung\x81nstig");
    text(WIRKUNG_X[1], 110, "... immer ung\x81nstig");
    text(WIRKUNG_X[2], 110, "... immer g\x81nstig");
    text(16, 340, "Verschieben Sie die Lastf\x84lle von Fenster zu Fenster (Drag and Drop)");
    refreshFenster({LKOM_GEN_FENSTER_21, LKOM_GEN_FENSTER_22, LKOM_GEN_FENSTER_23});
}

// The settings of the dialog handed to the generation.
void settingsToGeneration()
{
    // Clicks change only the dialog's own values, so this copy is due before each step that works
    // with the generation settings: the factor page and the run. The check goes over as its list
    // position, not as a pointer.
    NchwLkomSettings &s = Nchw_Lkom_Settings();
    s.checkIndex = Find_Nchw_Nachweis_Index(d.check);
    s.regel = d.regel;
    s.grenz = d.grenz;
    s.kombi = d.kombi;
    s.auchOhne = d.auchOhne;
    s.unterschiedliche = d.unterschiedliche;
    s.plusMinus = d.plusMinus;
    s.leadingUnguenstig = d.leading;
    s.hauptkombinationen = d.haupt;
}

void showFaktoren()
{
    // Settings first, then the generating check, then the factors: each step builds on the one
    // before. With source 1 the factors are computed anew on each visit, so changes made on the
    // other pages take effect; with another source the table values stay as entered.
    settingsToGeneration();
    Init_Lkom_Generation();  // the generating check and its calculation kind
    if (*Lkom_Faktor_Quelle_Variable() == 1)
        Calc_Lkom_Standard_Faktoren();
    Change_Activity_View_Area(d.faktorArea, 1);
    Change_Activity_PS(d.faktorEscape, 1);
    Draw_Lkom_Faktor_Seite(d.faktorArea);
}

void showPage(int seite, bool force = false)
{
    // d.seite is 0 after oeffnen, so the first call gets through. Handlers that change lists or
    // settings pass force to have the page they are on rebuilt.
    if (seite == d.seite && !force)
        return;
    // Maps the page code to the tab's position in build, where the order differs from the codes:
    // 1001, 1004, 1002, 1003 lie at offsets 0, 1, 2, 3.
    const int member = d.h[LKOM_GEN_SEITE_ALLGEMEIN + (seite == SEITE_ALLGEMEIN  ? 0
                                                       : seite == SEITE_FAKTOREN ? 1
                                                       : seite == SEITE_GRUPPEN  ? 2
                                                                                 : 3)];
    Set_Selected_Register_Member(d.h[LKOM_GEN_REGISTER], member);
    // Hiding and clearing come before drawing: labels and panel are painted onto the sheet and
    // would otherwise remain under the next page.
    hidePages();
    clearPage();
    d.seite = seite;
    switch (seite) {
    case SEITE_ALLGEMEIN: showAllgemein(); break;
    case SEITE_FAKTOREN: showFaktoren(); break;
    case SEITE_GRUPPEN: showGruppen(); break;
    default: showWirkung(); break;
    }
    pxFlsh();
}

// ---- events ----------------------------------------------------------------------------------

void refuseCheck()
{
    Init_Message();
    Fill_Message("Dem soeben ausgew\x84hlten Nachweis");
    Fill_Message("kann im aktuellen Rechenmodus");
    Fill_Message("kein Lastkollektiv zugeordnet werden!");
    Draw_Message();
}

void nachweisGewaehlt()
{
    // The list has already written the clicked row. If it names no check or the current one, only
    // the row is put back and the user's rule, kind and combination type survive.
    NchwTreeNachweis *n = checkAt(d.nachweisZeile);
    if (!n || n == d.check) {
        d.nachweisZeile = Find_Nchw_Nachweis_Index(d.check);
        activity(LKOM_GEN_NACHWEIS, 1);
        return;
    }
    if (lkomErlaubt(n))
        d.check = n;
    else
        refuseCheck();
    // Set from d.check, not from the click, so that after a refusal the selection returns to the
    // check still in force.
    d.nachweisZeile = Find_Nchw_Nachweis_Index(d.check);
    activity(LKOM_GEN_NACHWEIS, 1);
    typVorgaben();
    showPage(SEITE_ALLGEMEIN, true);
}

// Rule (102) or check kind (103) chosen: a red choice goes back to the type's default; the
// combination-type list follows.
void regelOderGrenzGewaehlt(bool regelListe)
{
    int regel = 0, grenz = 0, kombi = 0;
    Nchw_Lkom_Typ_Vorgaben(typ(), &regel, &grenz, &kombi);
    // The list has already stored the new choice in this variable, so the test looks at the new
    // value and a refusal overwrites it.
    int *value = regelListe ? &d.regel : &d.grenz;
    if (!Nchw_Liste_Erlaubt(d.h[regelListe ? LKOM_GEN_REGEL : LKOM_GEN_GRENZ], *value)) {
        Show_Nicht_Erlaubt_Message(typ());
        *value = regelListe ? regel : grenz;
    }
    // Must follow the possible reset above, because the result depends on the final rule and kind.
    // Changing from Eurocode to DIN 1055-100 with Tragfähigkeit, for instance, gives 0, the first
    // gamma_G variant.
    d.kombi = kombiVorgabe();
    fillKombi();
    showPage(SEITE_ALLGEMEIN, true);
}

void kombiGewaehlt()
{
    // d.kombi still holds the old value here. An admitted row is copied into it; a barred one is
    // replaced by the default, and fillKombi sets the row to match.
    if (!Nchw_Liste_Erlaubt(d.h[LKOM_GEN_KOMBI], d.kombiZeile)) {
        Show_Nicht_Erlaubt_Message(typ());
        d.kombi = kombiVorgabe();
        fillKombi();
    } else {
        d.kombi = d.kombiZeile;
    }
    activity(LKOM_GEN_KOMBI, 1);
}

void aktionenGeklickt()
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The drag works with mouse positions on the screen, hence the displacement on all four edges
    // of the list.
    Drag_Extr_Auswahl(d.x1 + AKT_X1 + dx, d.y1 + AKT_Y1 + dy, d.x1 + AKT_X2 + dx,
                      d.y1 + AKT_Y2 + dy);
    Paint_Scrollable_Area_PS(d.h[LKOM_GEN_AKTIONEN]);
}

// A press in one of the drag windows (201..203, 301..303): the entry follows the mouse into the
// window where it is released.
void eintragGezogen(int code)
{
    // Converts the event code into the window number: 203 gives 2 * 10 + 3 = 23, 302 gives 32.
    // Entries move only among the three windows of a page, so refreshing that page's group is
    // enough.
    Drag_Lkom_Eintrag(code / 100 * 10 + code % 100);
    if (code < 300)
        refreshFenster({LKOM_GEN_FENSTER_21, LKOM_GEN_FENSTER_22, LKOM_GEN_FENSTER_23});
    else
        refreshFenster({LKOM_GEN_FENSTER_31, LKOM_GEN_FENSTER_32, LKOM_GEN_FENSTER_33});
}

void faktorEingabe()
{
    int *quelle = Lkom_Faktor_Quelle_Variable(), *situation = Lkom_Situation_Variable();
    // Edit_View_Area writes through the same variables, so the old values are saved beforehand to
    // detect what the user changed.
    const int quelleVorher = *quelle, situationVorher = *situation;
    Edit_View_Area(d.faktorArea);
    // Going back to standard discards the user's factors, hence the question. Yes also resets the
    // design situation to 0 before computing; no sets the source to 2 and leaves the factors
    // alone.
    if (quelleVorher != 1 && *quelle == 1) {
        Init_Message();
        Fill_Message("Faktoren auf \"standard\" zur\x81" "cksetzen?");
        if (Answer_is_Yes(1)) {
            *situation = 0;
            Calc_Lkom_Standard_Faktoren();
        } else {
            *quelle = 2;
        }
    } else if (*situation != situationVorher) {
        Calc_Lkom_Standard_Faktoren();
    }
    Draw_Lkom_Faktor_Seite(d.faktorArea);
}

// OK: the generation with the dialog's settings, then "Übernahmemodus"; 1 when taken over.
int generieren()
{
    // The run reads shared state, not the dialog, so settings, standard factors and groupings have
    // to be brought up to date in this order first. The user may press OK without ever having
    // opened the factor page.
    settingsToGeneration();
    if (*Lkom_Faktor_Quelle_Variable() == 1)
        Calc_Lkom_Standard_Faktoren();
    Sync_Lkom_Gruppierungen();
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    // The bar uses the strip of the bottom buttons: from x = 20 its 477 pixels end at 497, inside
    // the sheet width of 516. The three buttons are therefore hidden during the run and restored
    // after it.
    Set_Lkom_Progress_Anchor(d.x1 + dx + 20, d.y1 + dy + 385);
    for (int c : {LKOM_GEN_OK, LKOM_GEN_ABBRUCH, LKOM_GEN_HILFE})
        activity(c, 0);
    if (runSpy)
        runSpy();
    // This variant is used because the may-lead flags chosen in the action list must survive into
    // the run.
    Generate_Lkoms_Keep_Leading();
    for (int c : {LKOM_GEN_OK, LKOM_GEN_ABBRUCH, LKOM_GEN_HILFE})
        activity(c, 1);
    const int verboten = Get_Nchw_Dialog_Flags() & NCHW_DIALOG_KEINE_REGELN;
    return Nchw_Uebernahmemodus(d.check, d.rule, verboten);
}

bool ruleOf(const NchwTreeNachweis *check, const NchwTreeLkomRegel *rule)
{
    // Compares addresses only and never reads through rule, so the answer is valid even if the
    // rule no longer exists. A null check gives false.
    for (const NchwTreeLkomRegel *r = check ? check->firstRegel : nullptr; r; r = r->next)
        if (r == rule)
            return true;
    return false;
}

// ---- building the sheet ----------------------------------------------------------------------

// A check box with its text in one or two lines.
int box(int dx, int dy, int code, int *value, const char *a, const char *b = nullptr)
{
    // The button is bound to value, so a click changes the setting without any handler; its event
    // code ends in the default branch of the loop.
    const int x = d.x1 + dx, y = d.y1 + dy;
    const int h = Add_Logical_Button_to_PS(x, y, 0, code, value, 0, 0, 0);
    Add_Connected_Text_to_Button_of_PS(h, x + 22, y + 12, a, FONT, 0, BLACK_CI);
    if (b)
        Add_Connected_Text_to_Button_of_PS(h, x + 22, y + 26, b, FONT, 0, BLACK_CI);
    return h;
}

void fenster(int control, int dx, int code)
{
    const int x = d.x1 + dx;
    // The content height is not fixed here; refreshFenster supplies it when the page is shown. The
    // slider is recorded so that activity can switch it together with its window.
    d.h[control] = Add_Scrollable_Area_to_PS(x, d.y1 + FENSTER_Y1, x + FENSTER_B,
                                             d.y1 + FENSTER_Y2, 0, code, 16, 16,
                                             Scroll_Lkom_Fenster, nullptr, 1);
    d.slider[control] = Add_VSlider_to_Scrollable_Area(d.h[control], 0, 0, 0, 0);
}

void build(int x2, int y2)
{
    const int x1 = d.x1, y1 = d.y1;
    int *h = d.h;
    Draw_Funny_Text_to_PS(x1 + 16, y1 + 54,
                          "Angaben zur Einschr\x84nkung der Anzahl der zu generierenden Lastkollektive",
                          BOLD, 0);
    h[LKOM_GEN_REGISTER] = Add_Register_to_PS(x1 + 8, y1 + 64, x2 - 8, y2 - 40, y1 + 86);
    static const char *const tabs[4] = {"allgemein", "Faktorisierung", "Lastfallgruppierungen",
                                        "Die Lastf\x84lle wirken ..."};
    // The order of tabs and codes must agree with each other and with the offsets in showPage.
    static const int codes[4] = {SEITE_ALLGEMEIN, SEITE_FAKTOREN, SEITE_GRUPPEN, SEITE_WIRKUNG};
    int tx = x1 + 10;
    for (int i = 0; i < 4; ++i) {
        // Tab width is the text plus 10 pixels on either side; the next tab starts 2 pixels
        // further on.
        const int w = Text_Width_Font(tabs[i], FONT) + 20;
        h[LKOM_GEN_SEITE_ALLGEMEIN + i] = Add_Member_to_Register(h[LKOM_GEN_REGISTER], tx, tx + w, 1,
                                                                codes[i]);
        Add_Connected_Text_to_Button_of_PS(h[LKOM_GEN_SEITE_ALLGEMEIN + i], tx + 10, y1 + 81, tabs[i],
                                           FONT, 0, BLACK_CI);
        tx += w + 2;
    }

    // page "allgemein"
    h[LKOM_GEN_NACHWEIS] =
        Add_Stringlist_to_PS(x1 + 16, y1 + 110, 0, CODE_NACHWEIS, 22, 6, 50, &d.nachweisZeile);
    h[LKOM_GEN_REGEL] =
        Add_Stringlist_to_PS(x1 + LISTE_X2, y1 + 110, 0, CODE_REGEL, 12, 4, 4, &d.regel);
    h[LKOM_GEN_GRENZ] =
        Add_Stringlist_to_PS(x1 + LISTE_X3, y1 + 110, 0, CODE_GRENZ, 16, 2, 2, &d.grenz);
    // Bound to the row instead of d.kombi, since the single-entry list could not represent a kombi
    // of 1 or 2.
    h[LKOM_GEN_KOMBI] =
        Add_Stringlist_to_PS(x1 + LISTE_X3, y1 + 172, 0, CODE_KOMBI, 16, 3, 3, &d.kombiZeile);
    h[LKOM_GEN_AUCH_OHNE] = box(16, 226, CODE_BOX, &d.auchOhne, "Lastkollektive auch ohne",
                                "Imperfektionen generieren");
    h[LKOM_GEN_PLUS_MINUS] = box(16, 260, CODE_BOX + 1, &d.plusMinus, "Imperfektionen (+/-) ansetzen");
    h[LKOM_GEN_UNTERSCHIEDLICHE] = box(16, 284, CODE_BOX + 2, &d.unterschiedliche,
                                       "unterschiedliche Imperfektionen",
                                       "k\x94nnen auch gleichzeitig wirken");
    h[LKOM_GEN_LEADING] = box(16, 318, CODE_BOX + 3, &d.leading,
                              "mindestens ein Lastfall der f\x81hrenden",
                              "Einwirkungen mu\xE1 ung\x81nstig wirken");
    h[LKOM_GEN_HAUPT] = box(16, 318, CODE_BOX + 4, &d.haupt, "Hauptkombinationen generieren");
    const int aktionen =
        Add_Scrollable_Area_to_PS(x1 + AKT_X1, y1 + AKT_Y1, x1 + AKT_X2, y1 + AKT_Y2, 0, CODE_AKTIONEN, 16, 16,
                                  Draw_Nchw_Lastfall_Auswahl_Callback, nullptr, 1);
    d.slider[LKOM_GEN_AKTIONEN] = Add_VSlider_to_Scrollable_Area(aktionen, 0, 0, 0, 0);
    int zeilen = 0;
    // Only actions of kind 2 to 4 count as lines of the list. Each takes 16 pixels plus 30 in
    // total, so three of them give a height of 78.
    for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i)
        zeilen += Get_Nchw_Einwirkung(i)->kind >= 2 && Get_Nchw_Einwirkung(i)->kind <= 4;
    Resize_Origin_of_Scrollable_Area_PS(aktionen, 200, 16 * zeilen + 30);
    h[LKOM_GEN_AKTIONEN] = aktionen;
    Set_Extr_Auswahl(aktionen, 0);

    // page "Faktorisierung"
    d.faktorEscape = Add_Escape_Area_to_PS(x1 + 16, y1 + 96, x1 + 500, y1 + 352, 0, CODE_FAKTOREN);
    d.faktorArea = Define_View_Area(x1 + 16, y1 + 96, x1 + 500, y1 + 352, 0, 1);

    // pages "Lastfallgruppierungen" and "Die Lastfälle wirken ..."
    for (int k = 0; k < 3; ++k) {
        fenster(LKOM_GEN_FENSTER_31 + k, GRUPPEN_X[k], 301 + k);
        fenster(LKOM_GEN_FENSTER_21 + k, WIRKUNG_X[k], 201 + k);
    }
    d.schieber = 0;
    h[LKOM_GEN_SCHIEBER] = Add_HSlider_to_PS(x1 + SCHIEBER_X, y1 + SCHIEBER_Y, SCHIEBER_B, 0,
                                             CODE_SCHIEBER, 0, 4000, &d.schieber);

    h[LKOM_GEN_ABBRUCH] =
        Add_Single_Button_to_PS(x1 + 8, y2 - 30, 1, CODE_ABBRUCH, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    h[LKOM_GEN_HILFE] = Add_Help_to_PS(x1 + W / 2 - 8, y2 - 30, 1, 0, 1, "LKOM_GENERATION");
    h[LKOM_GEN_OK] =
        Add_Single_Button_to_PS(x2 - 30, y2 - 30, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 1);
    // Comes last because the fill functions need the list handles created above.
    fillNachweise();
    fillListen();
}

// The opening state; false (after the message) when no check can take load collectives.
bool oeffnen(NchwTreeLkomRegel *rule)
{
    // Drops everything from an earlier opening, including handles and page number. Position and
    // controls are set only later, in Edit_Lkom_Generierung and build.
    d = Dialog();
    d.rule = rule;
    if (rule) {
        // An existing rule brings its own check; if that or its type is missing, the dialog does
        // not open and no message appears.
        d.check = rule->owner;
        if (!d.check || !d.check->typ)
            return false;
        // Order matters: the rule is loaded first, then the factor tables are built, and only then
        // are the rule's stored factors put into them.
        Apply_Lkom_Regel(rule);
        Init_Lkom_Faktor_Tabellen();
        Restore_Lkom_Regel_Faktoren(rule);
        const NchwLkomSettings &s = Nchw_Lkom_Settings();
        d.regel = s.regel;
        d.grenz = s.grenz;
        d.kombi = s.kombi;
        d.auchOhne = s.auchOhne;
        d.unterschiedliche = s.unterschiedliche;
        d.plusMinus = s.plusMinus;
        d.leading = s.leadingUnguenstig;
        d.haupt = s.hauptkombinationen;
        return true;
    }
    // Found before the preferred check is chosen, both to stop early when there is none and to
    // serve as the fallback below.
    NchwTreeNachweis *erlaubt = First_Nchw_Nachweis();
    while (erlaubt && !lkomErlaubt(erlaubt))
        erlaubt = erlaubt->next;
    if (!erlaubt) {
        Init_Message();
        Fill_Message("Es existiert zur Zeit kein Nachweis,");
        Fill_Message("dem im aktuellen Rechenmodus ein");
        Fill_Message("Lastkollektiv zugeordnet werden kann.");
        Draw_Message();
        return false;
    }
    const NchwPageState &ps = Nchw_Page_State();
    // Preference goes to the check selected on the current page, then to the owner of the selected
    // Extremierung, then to that of the selected load collective, and finally to the first check.
    // The choice may be barred in this calculation mode, in which case the first admitted check
    // replaces it.
    d.check = ps.nachweis                          ? ps.nachweis
              : ps.extremierung && ps.extremierung->owner ? ps.extremierung->owner
              : ps.lkom && ps.lkom->owner                 ? ps.lkom->owner
                                                          : First_Nchw_Nachweis();
    if (!lkomErlaubt(d.check))
        d.check = erlaubt;
    // A new generation starts from the table defaults. There are no stored factors to restore, so
    // source and situation are set explicitly to standard and 0.
    Apply_Lkom_Regel(nullptr);
    Init_Lkom_Faktor_Tabellen();
    *Lkom_Faktor_Quelle_Variable() = 1;
    *Lkom_Situation_Variable() = 0;
    Nchw_Lkom_Typ_Vorgaben(typ(), &d.regel, &d.grenz, &d.kombi);
    Get_Lkom_Generation_Defaults(&d.auchOhne, &d.unterschiedliche, &d.plusMinus, &d.leading,
                                 &d.haupt);
    if (Count_Nchw_Imperfektionen() == 0)
        d.auchOhne = 1;
    // For these two check types the setting starts switched off, whatever the stored default says.
    if (Nchw_Typ_In(typ()->nachweistyp, {121, 125}))
        d.leading = 0;
    return true;
}

// d keeps its old handles after the sheet is gone, so the query functions below use this flag to
// answer with 0 or -1 when closed.
bool dialogOpen = false;

} // namespace

int Lkom_Gen_Control(int control)
{
    return dialogOpen && control >= 0 && control < LKOM_GEN_CONTROLS ? d.h[control] : 0;
}

int Lkom_Gen_Faktor_Area(void) { return dialogOpen ? d.faktorArea : -1; }
int Lkom_Gen_Seite(void) { return dialogOpen ? d.seite : 0; }

const char *Lkom_Gen_Panel_Titel(void)
{
    // The caller receives a static buffer that the next call overwrites. The separator appears
    // only when there is a first line.
    static char titel[80];
    std::snprintf(titel, sizeof titel, "%s%s%s", d.panel[0], d.panel[0][0] ? " / " : "",
                  d.panel[1]);
    return titel;
}

void Set_Lkom_Gen_Run_Spy(void (*spy)(void)) { runSpy = spy; }

void Edit_Lkom_Generierung(NchwTreeLkomRegel *rule)
{
    // Runs before the filter, the selection mode and the sheet are set up, so a refusal needs no
    // cleanup.
    if (!oeffnen(rule))
        return;
    Set_Nchw_Einwirkung_Filter(1);
    Set_Nchw_Auswahl_Modus(NCHW_LISTE_EINWIRKUNGEN, 0, 0, 99999,
                           Nchw_Einwirkung_Label_Width() + 30);

    Start_Sheet_Centre(&centre);
    int x1 = centre.x - 258, y1 = centre.y - 202, x2 = centre.x + 257, y2 = centre.y + 200;
    // May alter the rectangle, therefore d.x1 and d.y1 are taken from it only afterwards.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    bool taken = false;
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "Generierung von Lastkollektiven", 60, 1);
    // If no sheet could be created the dialog is skipped, but the cleanup below still runs.
    if (sheet.sheetNumber()) {
        dialogOpen = true;
        d.x1 = x1;
        d.y1 = y1;
        Set_Windows_Break_Button(CODE_ABBRUCH);
        Set_KeyboardBreakEvent_to_PS(CODE_ABBRUCH);
        build(x2, y2);
        Activate_Prop_Sheet();
        showPage(SEITE_ALLGEMEIN);
        for (bool running = true; running;) {
            const int code = Edit_Prop_Sheet();
            switch (code) {
            case SEITE_ALLGEMEIN:
            case SEITE_FAKTOREN:
            case SEITE_GRUPPEN:
            case SEITE_WIRKUNG: showPage(code); break;
            case CODE_NACHWEIS: nachweisGewaehlt(); break;
            case CODE_REGEL:
            case CODE_GRENZ: regelOderGrenzGewaehlt(code == CODE_REGEL); break;
            case CODE_KOMBI: kombiGewaehlt(); break;
            case CODE_AKTIONEN: aktionenGeklickt(); break;
            case 201:
            case 202:
            case 203:
            case 301:
            case 302:
            case 303: eintragGezogen(code); break;
            case CODE_SCHIEBER:
                Scroll_Lkom_Gruppierungen(1, d.schieber);
                // After the slider has moved to other groupings, both grouping windows go back to
                // the top; window 31 with the single entries keeps its position.
                for (int c : {LKOM_GEN_FENSTER_32, LKOM_GEN_FENSTER_33})
                    Set_Scrollable_Area_PS(d.h[c], 0, 0);
                refreshFenster({LKOM_GEN_FENSTER_32, LKOM_GEN_FENSTER_33});
                break;
            case CODE_FAKTOREN: faktorEingabe(); break;
            case CODE_OK:
                // If the result is not taken over, the dialog stays open with its settings and
                // another run can follow.
                if (generieren()) {
                    taken = true;
                    running = false;
                }
                break;
            case CODE_ABBRUCH:
            case 0: running = false; break;
            default: break;
            }
        }
        // The view area was defined apart from the sheet's controls and has to be released
        // separately.
        Undefine_View_Area(d.faktorArea);
        End_Sheet_Centre(&centre);
    }
    sheet.undefine();  // removed: the guard leaves the sheets of the generation alone
    dialogOpen = false;

    // the generation's temporary state goes on every way out
    Set_Nchw_Einwirkung_Filter(0);
    Set_Extr_Auswahl(-1, 0);
    Set_Lkom_Progress_Anchor(0, 0);
    Reset_Lkom_Fenster();
    Free_Lkom_Gruppierungen();
    Init_Lkom_Generation();
    if (!taken)
        return;
    // Reached only after a takeover, which may have changed checks and rules; the tree is rebuilt
    // before a page is shown.
    Clear_Nchw_TreeView();
    Build_Nchw_Tree(1);
    // The rule's page is shown only if the check still lists that rule; otherwise, and for a new
    // generation, the check's page appears.
    if (d.rule && ruleOf(d.check, d.rule))
        Show_Nchw_LkomRegel_Page(d.rule);
    else
        Show_Nchw_Nachweis_Page(d.check);
}
