// The dialog "Programmgestütze Erzeugung von Lastkollektiv-Tabellen"; see nchwudef.h.
#include "nachweise/nchwudef.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchwextr.h"
#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwzustand.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtwin.h"
#include "mutools/sheetcentre.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <vector>

namespace {

// Passed with __LINE__ to KVTFree as the place of the call.
const char SRC[] = "nachweise/nchwudefdlg";

// Values by which the loop tells the controls apart. The lists for leading action, partial-factor
// variant and main / secondary combination are added with code 0, since their choice changes
// nothing else in the dialog and is read only on "erzeugen".
enum {
    CODE_REGEL = 1, CODE_GRENZ = 3, CODE_KOMBI = 4, CODE_AUSWAHL = 5, CODE_STANDARD = 20,
    CODE_ABBRUCH = 30, CODE_HILFE = 31, CODE_ERZEUGEN = 32
};
// Lines per column of the selection. The column counts, the list mode and the content height all
// use it, so they change together.
enum { ZEILEN = 14 };

// Kept outside Dialog because every opening resets d, which would lose the position.
SHEET_CENTRE centre;

// State of the open dialog. The lists are given pointers to its int members, so the object has to
// stay at one address while the sheet is open; the helpers above and below work on it instead of
// taking parameters.
struct Dialog {
    const NchwTypDef *typ = nullptr;
    NchwTreeLastkollektiv *lkom = nullptr;
    // Line numbers of the lists, not the bits stored in the load collective: regel 0 to 5 stands
    // for bits 1 to 32, grenz 0 and 1 for 1 and 2, kombi 0 to 2 for 1, 2 and 4. leadingZeile is a
    // position in einwirkungen, not an action-table index.
    int regel = 0, leadingZeile = 0, grenz = 0, kombi = 0, variante = 0, hauptNeben = 0;
    int lists[UDEF_LKOM_LISTEN] = {};
    int auswahl = 0;
    std::vector<int> einwirkungen;  // action-table index of each line of the leading list
};
Dialog d;

// The order is that of the rule bits, line i being bit 1 << i, so lines must not be swapped. The
// umlaut escape in the last text ends its literal because the following c would be read as another
// hex digit.
const char *const REGELN[6] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch",
                               "DIN 1072", "Br\x81" "ckenbau"};

// Position of the highest set bit, which turns a rule bit into its list line: 8 is shifted to 4,
// 2, 1 and gives 3. 0 and 1 both give 0, and of several bits the highest counts (6 gives 2).
int bitIndex(int bit)
{
    int i = 0;
    while (bit >= 2) {
        bit >>= 1;
        ++i;
    }
    return i;
}

// The list must already have been added to the sheet, as its handle is taken from d.lists. A mask
// of -1 has all bits set, for lists without restrictions.
void fill(int list, std::initializer_list<const char *> texts, int allowedMask)
{
    Fill_Nchw_Erlaubt_Liste(d.lists[list], texts, allowedMask);
}

bool allowed(int list, int index) { return Nchw_Liste_Erlaubt(d.lists[list], index); }

// The pop-up menu of the selection areas.
int menuAll()
{
    Select_All_Extr_Auswahl();
    return 1;
}
int menuNone()
{
    Clear_Extr_Auswahl();
    return 1;
}
int menuInvert()
{
    Invert_Extr_Auswahl();
    return 1;
}
MENUE_ENTRY auswahlEntries[3] = {{"alle ausw\x84hlen", 1, nullptr, nullptr, menuAll, "alle"},
                                 {"alle abw\x84hlen", 1, nullptr, nullptr, menuNone, "keine"},
                                 {"invertieren", 1, nullptr, nullptr, menuInvert, "invert"}};
MENUE auswahlMenu = {3, 16, auswahlEntries};

// A press in a selection area: the right button opens the menu, the left one selects.
void auswahlEvent(int area, int x0, int y0, int x1, int y1)
{
    if (M_RIGHT)
        Menue_Manager(&auswahlMenu);
    else
        Drag_Extr_Auswahl(x0, y0, x1, y1);
    // Both the menu and the drag can change the ticks, so the area is redrawn in either case.
    Paint_Scrollable_Area_PS(area);
}

// Columns of width pixels for the selection list.
int auswahlBreite()
{
    // The wider of the two label kinds decides, so one width fits load cases and actions. The list
    // mode and the content size must be given the same value.
    return std::max(Nchw_Lastfall_Label_Width(), Nchw_Einwirkung_Label_Width()) + 30;
}

// The selection area (code 5, with its slider) and the buttons along the bottom of both dialogs:
// "Standard" (20) with its two text lines, cancel (30), help (31) and create (32, with its hint).
// Returns the area.
int auswahlUndKnoepfe(int x1, int y1, const char *standardText, const char *createHint)
{
    // The visible height, 292 - 68 = 224 pixels, holds exactly 14 lines of 16 pixels, so only the
    // columns need scrolling.
    const int area = Add_Scrollable_Area_to_PS(x1 + 193, y1 + 68, x1 + 572, y1 + 292, 1,
                                               CODE_AUSWAHL, 16, 16,
                                               Draw_Nchw_Lastfall_Auswahl_Callback, nullptr, 1);
    Add_HSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    // Same rectangle and code as the area itself. The callers repeat these offsets when they pass
    // a press on to auswahlEvent, so a change here has to be made there too.
    Add_Escape_Area_to_PS(x1 + 193, y1 + 68, x1 + 572, y1 + 292, 1, CODE_AUSWAHL);
    Draw_Funny_Text_to_PS(x1 + 300, y1 + 318, standardText, 4098, 0);
    Draw_Funny_Text_to_PS(x1 + 300, y1 + 332, "auf Standard setzen", 4096, 0);
    Add_Single_Button_to_PS(x1 + 425, y1 + 312, 1, CODE_STANDARD, "Standard", nullptr, 0);
    const int abbruch = Add_Single_Button_to_PS(x1 + 495, y1 + 312, 1, CODE_ABBRUCH, nullptr,
                                                SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(abbruch, "abbrechen");
    const int hilfe = Add_Single_Button_to_PS(x1 + 530, y1 + 312, 1, CODE_HILFE, "?", nullptr, 0);
    Set_Comment_to_Button_PS(hilfe, "Hilfe");
    const int erzeugen = Add_Single_Button_to_PS(x1 + 560, y1 + 312, 1, CODE_ERZEUGEN, nullptr,
                                                 SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(erzeugen, createHint);
    return area;
}

// Expects one entry per list, indexed by the UDEF_LISTE_ values. The entry of the rule list is
// ignored, since the rule stays selectable under every choice.
void setActivities(const int *a)
{
    for (int l = 0; l < UDEF_LKOM_LISTEN; ++l)
        if (l != UDEF_LISTE_REGEL)
            Change_Activity_PS(d.lists[l], a[l]);
}

// Activities after a change of rule or check kind.
void activitiesOfChoice()
{
    // The lists for combination type, variant and main / secondary combination lie at the same
    // place in the sheet, so at most one of them may get 1. Rule 0 with check kind 0 gives it to
    // the variant, rules 0 and 1 with check kind 1 to the combination type, rule 2 to main /
    // secondary.
    int a[UDEF_LKOM_LISTEN] = {};
    const int r = d.regel, g = d.grenz;
    a[UDEF_LISTE_GRENZ] = r <= 1 ? 1 : -3;
    a[UDEF_LISTE_FUEHREND] = r == 2 || r == 3 ? -3 : 1;
    a[UDEF_LISTE_HAUPTNEBEN] = r == 2 ? 1 : 0;
    const bool kombi = r <= 1 && g == 1;
    a[UDEF_LISTE_KOMBI] = kombi ? 1 : -3;
    // Reads as three cases: 1 for DIN 1055-100 with Tragfähigkeit, 0 where the combination type
    // takes the place, -3 for everything else.
    a[UDEF_LISTE_VARIANTE] = r == 0 && g == 0 ? 1 : kombi ? 0 : -3;
    setActivities(a);
}

// Activities after "auf Standard setzen".
void activitiesOfStandard()
{
    // Entries that a case below does not set keep the 0 from here, for example main / secondary
    // under rules 0 and 1.
    int a[UDEF_LKOM_LISTEN] = {};
    const int g = d.grenz;
    switch (d.regel) {
    case 0:
        a[UDEF_LISTE_FUEHREND] = a[UDEF_LISTE_GRENZ] = 1;
        a[UDEF_LISTE_KOMBI] = g == 1 ? 1 : 0;
        a[UDEF_LISTE_VARIANTE] = g == 1 ? 0 : 1;
        break;
    case 1:
        a[UDEF_LISTE_FUEHREND] = a[UDEF_LISTE_GRENZ] = 1;
        a[UDEF_LISTE_KOMBI] = g == 1 ? 1 : -3;
        break;
    case 2:
    case 3:
        a[UDEF_LISTE_FUEHREND] = a[UDEF_LISTE_GRENZ] = -3;
        a[UDEF_LISTE_HAUPTNEBEN] = d.regel == 2 ? 1 : -3;
        break;
    // Rules 4 and 5, DIN 1072 and Brückenbau: only the leading action remains to be chosen.
    default:
        a[UDEF_LISTE_FUEHREND] = 1;
        a[UDEF_LISTE_GRENZ] = a[UDEF_LISTE_VARIANTE] = a[UDEF_LISTE_KOMBI] = -3;
        break;
    }
    setActivities(a);
}

// The selection list's mode for the rule, and the area's content size.
void auswahlModus()
{
    const int width = auswahlBreite();
    // Bit 2 of the calculation mode marks a nonlinear check; the same test adds the imperfections'
    // columns in Udef_Lkom_Spalten, and the two must agree.
    const bool nonlinear = d.typ->rechenmodus & 2;
    // The rule goes into the mode, which is why this function has to run again after each change
    // of rule.
    Set_Nchw_Auswahl_Modus(NCHW_LISTE_LASTFAELLE, nonlinear ? 2 : 1, d.regel, ZEILEN, width);
    // With 30 load cases, 10 actions and a width of 200 in a linear check there are 3 columns, so
    // the content is 3 * 200 + 40 = 640 by 14 * 16 + 30 = 254 pixels.
    Resize_Origin_of_Scrollable_Area_PS(d.auswahl, Udef_Lkom_Spalten(d.typ) * width + 40,
                                        ZEILEN * 16 + 30);
    Paint_Scrollable_Area_PS(d.auswahl);
}

// By the time the code arrives the list has already written the new line into *value, so the last
// accepted line has to be put back by hand.
void refuse(int list, int *value, int previous)
{
    Show_Nicht_Erlaubt_Message(d.typ);
    *value = previous;  // the list shows it again at the next wait
    (void)list;
}

// Writes the choice back and computes the rows. It is the only place where this dialog changes the
// load collective, which is what lets cancel leave it alone.
void create()
{
    NchwTreeLastkollektiv *k = d.lkom;
    k->regel = 1 << d.regel;
    // Line numbers back to bits: 0 becomes 1 and 1 becomes 2, and for the combination type below
    // also 2 becomes 4. Halving the bit when the dialog opens is the inverse (1, 2, 4 give 0, 1,
    // 2).
    k->grenz = d.grenz ? 2 * d.grenz : 1;
    k->kombi = d.kombi ? 2 * d.kombi : 1;
    k->kombiTyp = d.variante;
    const bool hn = d.regel == 2 || d.regel == 3;
    // Rules 2 and 3 store 0 or 1 here, the others the table index of the chosen action, or 0 when
    // no action can lead.
    k->leading = hn ? d.hauptNeben
                    : (d.einwirkungen.empty() ? 0 : d.einwirkungen[d.leadingZeile]);
    // The load collective owns its rows. Pointer and count are cleared together, so it is a valid
    // empty one even while the new rows are computed and when the result is NULL.
    KVTFree(SRC, __LINE__, "null", k->zeilen);
    k->zeilen = nullptr;
    k->zeilenCount = 0;
    // The check for the bridge factors is a global setting. It is switched to the owner for this
    // one computation and then restored, so that callers who set their own still find it.
    NchwTreeNachweis *before = Get_Udef_Lkom_Check();
    Set_Udef_Lkom_Check(k->owner);
    k->zeilen = Calc_Udef_Lkom_Zeilen(d.typ, &k->zeilenCount, k->regel, k->leading, k->grenz,
                                      k->kombi, k->kombiTyp);
    Set_Udef_Lkom_Check(before);
}

} // namespace

int Udef_Lkom_Spalten(const NchwTypDef *typ)
{
    // Division rounded up: 14 entries need 1 column, 15 need 2, none need 0.
    auto columns = [](int n) { return (n + ZEILEN - 1) / ZEILEN; };
    int c = columns(std::max(Count_Nchw_Lastfaelle(), Count_Nchw_Einwirkungen()));
    if (typ && (typ->rechenmodus & 2))
        c += columns(Count_Nchw_Imperfektionen());
    return c;
}

// An index out of range gives 0, the same as a closed dialog.
int Udef_Lkom_Control(int list) { return list >= 0 && list < UDEF_LKOM_LISTEN ? d.lists[list] : 0; }

void Edit_Udef_Lkom(const NchwTypDef *typ, NchwTreeLastkollektiv *lkom)
{
    if (!typ || !lkom)
        return;
    // Clears what the last opening left behind, above all the actions, which are appended below.
    d = Dialog();
    d.typ = typ;
    d.lkom = lkom;
    // A rule of 0 or less, as in a load collective not yet set, is shown as the first line.
    d.regel = lkom->regel < 2 ? 0 : bitIndex(lkom->regel);
    d.grenz = lkom->grenz / 2;
    d.kombi = lkom->kombi / 2;
    d.variante = lkom->kombiTyp;
    for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i)
        if (Get_Nchw_Einwirkung(i)->kind > 1) {
            // The size before the push is the line this action is about to get.
            if (Get_Nchw_Einwirkung(i)->index == lkom->leading)
                d.leadingZeile = static_cast<int>(d.einwirkungen.size());
            d.einwirkungen.push_back(Get_Nchw_Einwirkung(i)->index);
        }
    // Under these rules the stored value means main or secondary combination, so a match with an
    // action index in the loop above was accidental and is undone.
    if (d.regel == 2 || d.regel == 3) {
        d.hauptNeben = lkom->leading;
        d.leadingZeile = 0;
    }

    // The selection from the rows: load cases with a row ticked with its flag, the others
    // unticked and unfavourable; imperfections of nonlinear checks by their negative number.
    const bool nonlinear = typ->rechenmodus & 2;
    // The ticks live in the load-case table itself, not in d; the list draws them and the
    // computation of the rows reads them from there. If several rows carry the same number, the
    // flag of the last one counts.
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        NchwLastfall *lf = Get_Nchw_Lastfall(i);
        lf->selected = 0;
        lf->unguenstig = 1;
        for (int r = 0; r < lkom->zeilenCount; ++r)
            if (lkom->zeilen[r].nummer == lf->nummer) {
                lf->selected = 1;
                lf->unguenstig = lkom->zeilen[r].unguenstig;
            }
    }
    for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i) {
        NchwImperfektion *m = Get_Nchw_Imperfektion(i);
        m->selected = 0;
        // Imperfection 3 is ticked by a row with the number -3. In linear checks the loop does not
        // run at all and every imperfection stays unticked.
        for (int r = 0; nonlinear && r < lkom->zeilenCount; ++r)
            m->selected = m->selected || lkom->zeilen[r].nummer == -m->nummer;
    }

    Start_Sheet_Centre(&centre);
    // Centres the sheet, 593 pixels wide, and keeps it on the screen: with a screen of 1024 a
    // centre at 900 gives 604, limited to 431. The inner max keeps the upper bound from falling
    // below 0 on a small screen, where std::clamp would be undefined.
    const int x1 = std::clamp(centre.x - 296, 0, std::max(0, NPIXEL_X - 593));
    const int y1 = std::clamp(centre.y - 172, 0, std::max(0, NPIXEL_Y - 345));
    ScopedPropSheet sheet(x1, y1, x1 + 592, y1 + 344, 1, 0,
                          "Programmgest\x81tze Erzeugung von Lastkollektiv-Tabellen", 30, 1);
    if (!sheet.sheetNumber())
        return;
    // Window button and keyboard break report the same code as the cancel button, so all three
    // ways out end in one branch of the loop.
    Set_Windows_Break_Button(CODE_ABBRUCH);
    Set_KeyboardBreakEvent_to_PS(CODE_ABBRUCH);

    // left column
    const int lx = x1 + 10;
    Draw_Funny_Text_to_PS(lx, y1 + 47, "\x9A" "berlagerungsregel:", 4096, 0);
    d.lists[UDEF_LISTE_REGEL] = Add_Stringlist_to_PS(lx, y1 + 50, 1, CODE_REGEL, 16, 6, 6, &d.regel);
    Draw_Funny_Text_to_PS(lx, y1 + 163, "f\x81hrende Einwirkung:", 4096, 0);
    d.lists[UDEF_LISTE_FUEHREND] =
        Add_Stringlist_to_PS(lx, y1 + 166, 1, 0, 16, 3, 8, &d.leadingZeile);
    Draw_Funny_Text_to_PS(lx, y1 + 231, "Nachweistyp:", 4096, 0);
    d.lists[UDEF_LISTE_GRENZ] = Add_Stringlist_to_PS(lx, y1 + 234, 1, CODE_GRENZ, 16, 2, 2, &d.grenz);
    Draw_Funny_Text_to_PS(lx, y1 + 283, "Kombinationstyp:", 4096, 0);
    // This list and the next two share one position; the activities decide which of them is in
    // use.
    d.lists[UDEF_LISTE_KOMBI] = Add_Stringlist_to_PS(lx, y1 + 286, 1, CODE_KOMBI, 16, 3, 3, &d.kombi);
    d.lists[UDEF_LISTE_VARIANTE] =
        Add_Stringlist_to_PS(lx, y1 + 286, 1, 0, 16, 3, 3, &d.variante);
    d.lists[UDEF_LISTE_HAUPTNEBEN] =
        Add_Stringlist_to_PS(lx, y1 + 286, 1, 0, 16, 2, 2, &d.hauptNeben);
    fill(UDEF_LISTE_REGEL, {REGELN[0], REGELN[1], REGELN[2], REGELN[3], REGELN[4], REGELN[5]},
         typ->regelMask);
    PS_STRINGLIST *fuehrend = Stringlist_of_PS(d.lists[UDEF_LISTE_FUEHREND]);
    // Lines must be added in the order of d.einwirkungen, because leadingZeile indexes both. The
    // stored index is used as the position in the table, so the two have to be equal for every
    // action.
    for (int index : d.einwirkungen)
        Fill_Stringlist_of_PS(fuehrend, BLACK_CI, Get_Nchw_Einwirkung(index)->label);
    fill(UDEF_LISTE_GRENZ, {"Tragf\x84higkeit", "Gebrauchstauglichkeit"}, typ->grenzMask);
    fill(UDEF_LISTE_KOMBI, {"selten", "h\x84ufig", "quasist\x84ndig"}, typ->kombiMask);
    fill(UDEF_LISTE_VARIANTE,
         {"\xC0(G) = 1.00 / 1.35", "\xC0(G) = 0.90 / 1.10", "\xC0(G) = 0.95 / 1.05"}, -1);
    fill(UDEF_LISTE_HAUPTNEBEN, {"Hauptkombination", "Nebenkombination"}, -1);

    // right part: the selection and the buttons
    Draw_Funny_Text_to_PS(x1 + 193, y1 + 60,
                          "Auswahl der am Lastkollektiv beteiligten Lastf\x84lle", 4098, 0);
    d.auswahl = auswahlUndKnoepfe(
        x1, y1, "Grundeinstellungen",
        "Lastkollektiv\nentsprechend der\naktuellen Einstellungen\nerzeugen");
    // The second argument is the basis as in the other dialog: 1 for load cases, 0 for actions.
    Set_Extr_Auswahl(d.auswahl, 1);
    activitiesOfChoice();
    Activate_Prop_Sheet();
    auswahlModus();

    // Last accepted lines of the three lists whose entries can be forbidden for the check type; a
    // refused choice falls back to them.
    int previous[3] = {d.regel, d.grenz, d.kombi};
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == CODE_REGEL) {
            if (!allowed(UDEF_LISTE_REGEL, d.regel)) {
                refuse(UDEF_LISTE_REGEL, &d.regel, previous[0]);
                continue;
            }
            previous[0] = d.regel;
            activitiesOfChoice();
            // Needed for a change of rule only; check kind and combination type do not enter the
            // list's mode.
            auswahlModus();
        } else if (code == CODE_GRENZ) {
            if (!allowed(UDEF_LISTE_GRENZ, d.grenz)) {
                refuse(UDEF_LISTE_GRENZ, &d.grenz, previous[1]);
                continue;
            }
            previous[1] = d.grenz;
            activitiesOfChoice();
        } else if (code == CODE_KOMBI) {
            if (!allowed(UDEF_LISTE_KOMBI, d.kombi)) {
                refuse(UDEF_LISTE_KOMBI, &d.kombi, previous[2]);
                continue;
            }
            previous[2] = d.kombi;
        } else if (code == CODE_AUSWAHL) {
            auswahlEvent(d.auswahl, x1 + 193, y1 + 68, x1 + 572, y1 + 292);
        } else if (code == CODE_STANDARD) {
            // The rule returns to the one stored in the load collective, which is unchanged since
            // opening, while check kind and combination type come from its standard values.
            // Leading action and ticks are kept.
            d.regel = lkom->regel < 2 ? 0 : bitIndex(lkom->regel);
            d.grenz = lkom->grenzStd / 2;
            d.kombi = lkom->kombiStd / 2;
            d.variante = 0;
            // Without this a later refused choice would bring back a line from before the reset.
            previous[0] = d.regel;
            previous[1] = d.grenz;
            previous[2] = d.kombi;
            Change_Activity_PS(d.lists[UDEF_LISTE_REGEL], 1);
            activitiesOfStandard();
            auswahlModus();
        } else if (code == CODE_HILFE) {
            Helpview("XNCHW_UDEFLKOM");
        } else if (code == CODE_ERZEUGEN) {
            End_Sheet_Centre(&centre);
            // Runs before the cleanup below, while d and the ticks still hold the user's choice.
            create();
            break;
        } else if (code == CODE_ABBRUCH || code == 0) {
            End_Sheet_Centre(&centre);
            break;
        }
    }
    // Reached by every way out of the loop: the selection is detached from the area and the
    // handles go back to 0, by which Udef_Lkom_Control reports a closed dialog.
    Set_Extr_Auswahl(-1, 0);
    std::fill(d.lists, d.lists + UDEF_LKOM_LISTEN, 0);
}

// ---- the dialog "Generierung benutzerdefinierter Extremierungsvorschriften" ------------------------

namespace {

// These codes must stay clear of 5, 20 and 30 to 32, which the shared selection area and buttons
// report to the same loop.
enum { EXTR_REGEL = 1, EXTR_BASIS = 2, EXTR_GRENZ = 3, EXTR_KOMBI = 4 };

SHEET_CENTRE extrCentre;

// Counterpart of Dialog for the other dialog, again with line numbers instead of bits. The sheet's
// corner is kept because the heading is redrawn whenever the basis changes.
struct ExtrDialog {
    const NchwTypDef *typ = nullptr;
    int regel = 0, basis = 0, grenz = 0, kombi = 0, paar = 0;
    int lists[UDEF_EXTR_LISTEN] = {};
    int auswahl = 0;
    int x1 = 0, y1 = 0;
};
ExtrDialog e;

void extrActivities()
{
    const int r = e.regel, g = e.grenz;
    // Depends on the check type, not on the chosen rule: as soon as the type allows DIN 1072 or
    // Brückenbau, the basis list gets -2 for the whole dialog.
    Change_Activity_PS(e.lists[UDEF_EXTR_BASIS], e.typ->regelMask & (16 | 32) ? -2 : 1);
    Change_Activity_PS(e.lists[UDEF_EXTR_GRENZ], r <= 1 ? 1 : -3);
    Change_Activity_PS(e.lists[UDEF_EXTR_KOMBI], r <= 1 && g == 1 ? 1 : -3);
    // Shares its place with the combination type. One needs check kind 0 and the other 1, so they
    // are never both active.
    Change_Activity_PS(e.lists[UDEF_EXTR_PAAR], r == 0 && g == 0 ? 1 : -3);
}

// The heading of the selection for the basis and the list's mode.
void extrAuswahl()
{
    const int x = e.x1 + 193, y = e.y1 + 60;
    pxFgc(GetKVTColor(-1));
    // Wipes the old heading first. The two texts differ in length, and the end of the longer one
    // would otherwise remain beside the shorter.
    pxRect(x, y - 12, x + 390, y + 3);
    Draw_Funny_Text_to_PS(x, y,
                          e.basis == 0
                              ? "Auswahl der an der Extremierung beteiligten Einwirkungen"
                              : "Auswahl der an der Extremierung beteiligten Lastf\x84lle",
                          4098, 0);
    const int width = auswahlBreite();
    const int n = e.basis == 0 ? Count_Nchw_Einwirkungen() : Count_Nchw_Lastfaelle();
    // Neither nonlinear mode nor rule is passed on here, so a change of rule needs no new list,
    // unlike in the load collective dialog.
    Set_Nchw_Auswahl_Modus(e.basis == 0 ? NCHW_LISTE_EINWIRKUNGEN : NCHW_LISTE_LASTFAELLE, 0, 0,
                           ZEILEN, width);
    Set_Extr_Auswahl(e.auswahl, e.basis);
    // Only the entries of the current basis count: 15 actions need 2 columns, however many load
    // cases there are.
    Resize_Origin_of_Scrollable_Area_PS(e.auswahl, ((n + ZEILEN - 1) / ZEILEN) * width + 40,
                                        ZEILEN * 16 + 30);
    Paint_Scrollable_Area_PS(e.auswahl);
}

} // namespace

int Udef_Extr_Control(int list) { return list >= 0 && list < UDEF_EXTR_LISTEN ? e.lists[list] : 0; }

int Edit_Udef_Extremierung(NchwTreeNachweis *check, NchwTreeExtremierung *rule)
{
    if (!check || !check->typ || !rule)
        return 0;
    e = ExtrDialog();
    e.typ = check->typ;
    // Limited to the last line of the rule list, since a higher bit would give a line that does
    // not exist.
    e.regel = std::min(bitIndex(rule->regel), 5);
    e.basis = rule->basis;
    e.grenz = rule->grenz / 2;
    e.kombi = rule->kombi / 2;
    e.paar = rule->paar;

    // The selection from the rows.
    auto inRows = [rule](int nummer) {
        for (int i = 0; i < rule->zeilenCount; ++i)
            if (rule->zeilen[i].nummer == nummer)
                return true;
        return false;
    };
    // With load cases as basis this clears every action; the loop below then ticks those that own
    // a selected load case.
    for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i)
        Get_Nchw_Einwirkung(i)->selected = e.basis == 0 && inRows(Get_Nchw_Einwirkung(i)->nummer);
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        NchwLastfall *lf = Get_Nchw_Lastfall(i);
        if (e.basis == 1) {
            lf->selected = inRows(lf->nummer);
            if (lf->selected && lf->einwirkung)
                lf->einwirkung->selected = 1;
        } else {
            // With actions as basis a load case follows its action, so both tables start with
            // matching ticks. A load case without an action stays unticked.
            lf->selected = lf->einwirkung && inRows(lf->einwirkung->nummer);
        }
    }

    Start_Sheet_Centre(&extrCentre);
    e.x1 = std::clamp(extrCentre.x - 296, 0, std::max(0, NPIXEL_X - 593));
    e.y1 = std::clamp(extrCentre.y - 172, 0, std::max(0, NPIXEL_Y - 345));
    const int x1 = e.x1, y1 = e.y1;
    ScopedPropSheet sheet(x1, y1, x1 + 592, y1 + 344, 1, 0,
                          "Generierung benutzerdefinierter Extremierungsvorschriften", 30, 1);
    if (!sheet.sheetNumber())
        return 0;
    Set_Windows_Break_Button(CODE_ABBRUCH);
    Set_KeyboardBreakEvent_to_PS(CODE_ABBRUCH);

    const NchwTypDef *typ = check->typ;
    const int lx = x1 + 10;
    Draw_Funny_Text_to_PS(lx, y1 + 47, "\x9A" "berlagerungsregel:", 4096, 0);
    e.lists[UDEF_EXTR_REGEL] = Add_Stringlist_to_PS(lx, y1 + 50, 1, EXTR_REGEL, 16, 6, 6, &e.regel);
    Draw_Funny_Text_to_PS(lx, y1 + 167, "\x9A" "berlagerungsbasis:", 4096, 0);
    e.lists[UDEF_EXTR_BASIS] = Add_Stringlist_to_PS(lx, y1 + 170, 1, EXTR_BASIS, 16, 2, 2, &e.basis);
    Draw_Funny_Text_to_PS(lx, y1 + 223, "Nachweistyp:", 4096, 0);
    e.lists[UDEF_EXTR_GRENZ] = Add_Stringlist_to_PS(lx, y1 + 226, 1, EXTR_GRENZ, 16, 2, 2, &e.grenz);
    Draw_Funny_Text_to_PS(lx, y1 + 279, "Kombinationstyp:", 4096, 0);
    e.lists[UDEF_EXTR_KOMBI] = Add_Stringlist_to_PS(lx, y1 + 282, 1, EXTR_KOMBI, 16, 3, 3, &e.kombi);
    e.lists[UDEF_EXTR_PAAR] = Add_Stringlist_to_PS(lx, y1 + 282, 1, 0, 16, 3, 3, &e.paar);
    Fill_Nchw_Erlaubt_Liste(e.lists[UDEF_EXTR_REGEL],
             {"DIN 1055-100", "Eurocode", "DIN 18800", "alte Norm", "DIN 1072", REGELN[5]},
             typ->regelMask);
    Fill_Nchw_Erlaubt_Liste(e.lists[UDEF_EXTR_BASIS], {"Einwirkungen", "Lastf\x84lle"}, -1);
    Fill_Nchw_Erlaubt_Liste(e.lists[UDEF_EXTR_GRENZ], {"Tragf\x84higkeit", "Gebrauchstauglichkeit"},
             typ->grenzMask);
    Fill_Nchw_Erlaubt_Liste(e.lists[UDEF_EXTR_KOMBI], {"selten", "h\x84ufig", "quasist\x84ndig"}, typ->kombiMask);
    Fill_Nchw_Erlaubt_Liste(e.lists[UDEF_EXTR_PAAR],
             {"\xC0(G) = 1.00 / 1.35", "\xC0(G) = 0.90 / 1.10", "\xC0(G) = 0.95 / 1.05"}, -1);

    e.auswahl = auswahlUndKnoepfe(x1, y1, "alle Einstellungen",
                                  "Extremierungstabelle\nentsprechend der\naktuellen "
                                  "Einstellungen\nerzeugen");
    extrActivities();
    Activate_Prop_Sheet();
    extrAuswahl();

    int previous[5] = {e.regel, e.basis, e.grenz, e.kombi, 0};
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == EXTR_REGEL || code == EXTR_GRENZ || code == EXTR_KOMBI) {
            const int list = code == EXTR_REGEL ? UDEF_EXTR_REGEL
                             : code == EXTR_GRENZ ? UDEF_EXTR_GRENZ
                                                  : UDEF_EXTR_KOMBI;
            int *value = code == EXTR_REGEL ? &e.regel : code == EXTR_GRENZ ? &e.grenz : &e.kombi;
            if (!Nchw_Liste_Erlaubt(e.lists[list], *value)) {
                Show_Nicht_Erlaubt_Message(typ);
                *value = previous[code];
                continue;
            }
            previous[code] = *value;
            extrActivities();
        } else if (code == EXTR_BASIS) {
            // Both bases are filled with mask -1, so there is nothing to refuse, only the heading
            // and the list to switch.
            extrAuswahl();
        } else if (code == CODE_AUSWAHL) {
            auswahlEvent(e.auswahl, x1 + 193, y1 + 68, x1 + 572, y1 + 292);
        } else if (code == CODE_STANDARD) {
            // Here the rule also has a standard value of its own, unlike in the load collective
            // dialog.
            e.regel = std::min(bitIndex(rule->regelStd), 5);
            e.basis = rule->basisStd;
            e.grenz = rule->grenzStd / 2;
            e.kombi = rule->kombiStd / 2;
            e.paar = 0;
            previous[EXTR_REGEL] = e.regel;
            previous[EXTR_GRENZ] = e.grenz;
            previous[EXTR_KOMBI] = e.kombi;
            // Ticks every action except kinds 99 and 100, Sonderlast and Erdbeben, which the user
            // has to add on purpose.
            for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i)
                Get_Nchw_Einwirkung(i)->selected = Get_Nchw_Einwirkung(i)->kind < 99;
            extrActivities();
            extrAuswahl();
        } else if (code == CODE_HILFE) {
            Helpview("XNCHW_UDEFEXTR");
        } else if (code == CODE_ERZEUGEN) {
            End_Sheet_Centre(&extrCentre);
            rule->regel = 1 << e.regel;
            rule->basis = e.basis;
            rule->grenz = e.grenz ? 2 * e.grenz : 1;
            rule->kombi = e.kombi ? 2 * e.kombi : 1;
            rule->paar = e.paar;
            // Same order as in create(): free, clear, compute. The check is handed over as an
            // argument, so no global check has to be set around the call.
            KVTFree(SRC, __LINE__, "null", rule->zeilen);
            rule->zeilen = nullptr;
            rule->zeilenCount = 0;
            rule->zeilen = Calc_Faktorzeilen(check, &rule->zeilenCount, rule->regel, rule->basis,
                                             rule->grenz, rule->kombi, rule->paar);
            break;
        } else if (code == CODE_ABBRUCH || code == 0) {
            End_Sheet_Centre(&extrCentre);
            break;
        }
    }
    Set_Extr_Auswahl(-1, 0);
    std::fill(e.lists, e.lists + UDEF_EXTR_LISTEN, 0);
    return 0;
}
