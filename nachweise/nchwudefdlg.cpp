// The dialog "Programmgestütze Erzeugung von Lastkollektiv-Tabellen"; see nchwudef.h.
#include "nachweise/nchwudef.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchwextr.h"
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

const char SRC[] = "nachweise/nchwudefdlg";

enum {
    CODE_REGEL = 1, CODE_GRENZ = 3, CODE_KOMBI = 4, CODE_AUSWAHL = 5, CODE_STANDARD = 20,
    CODE_ABBRUCH = 30, CODE_HILFE = 31, CODE_ERZEUGEN = 32
};
enum { ZEILEN = 14 };

SHEET_CENTRE centre;

struct Dialog {
    const NchwTypDef *typ = nullptr;
    NchwTreeLastkollektiv *lkom = nullptr;
    int regel = 0, leadingZeile = 0, grenz = 0, kombi = 0, variante = 0, hauptNeben = 0;
    int lists[UDEF_LKOM_LISTEN] = {};
    int auswahl = 0;
    std::vector<int> einwirkungen;  // action-table index of each line of the leading list
};
Dialog d;

const char *const REGELN[6] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch",
                               "DIN 1072", "Br\x81" "ckenbau"};

int bitIndex(int bit)
{
    int i = 0;
    while (bit >= 2) {
        bit >>= 1;
        ++i;
    }
    return i;
}

int red() { return Nearest_Color_Index(255, 0, 0); }

void fill(int list, std::initializer_list<const char *> texts, int allowedMask, int firstBit = 1)
{
    PS_STRINGLIST *s = Stringlist_of_PS(d.lists[list]);
    Truncate_Stringlist_of_PS(s, 0);
    int bit = firstBit;
    for (const char *t : texts) {
        Fill_Stringlist_of_PS(s, allowedMask < 0 || (allowedMask & bit) ? BLACK_CI : red(), t);
        bit <<= 1;
    }
}

bool allowed(int list, int index)
{
    return Stringlist_Color_of_PS(Stringlist_of_PS(d.lists[list]), index) != red();
}

void setActivities(const int *a)
{
    for (int l = 0; l < UDEF_LKOM_LISTEN; ++l)
        if (l != UDEF_LISTE_REGEL)
            Change_Activity_PS(d.lists[l], a[l]);
}

// Activities after a change of rule or check kind.
void activitiesOfChoice()
{
    int a[UDEF_LKOM_LISTEN] = {};
    const int r = d.regel, g = d.grenz;
    a[UDEF_LISTE_GRENZ] = r <= 1 ? 1 : -3;
    a[UDEF_LISTE_FUEHREND] = r == 2 || r == 3 ? -3 : 1;
    a[UDEF_LISTE_HAUPTNEBEN] = r == 2 ? 1 : 0;
    const bool kombi = r <= 1 && g == 1;
    a[UDEF_LISTE_KOMBI] = kombi ? 1 : -3;
    a[UDEF_LISTE_VARIANTE] = r == 0 && g == 0 ? 1 : kombi ? 0 : -3;
    setActivities(a);
}

// Activities after "auf Standard setzen".
void activitiesOfStandard()
{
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
    int width = std::max(Nchw_Lastfall_Label_Width(), Nchw_Einwirkung_Label_Width()) + 30;
    const bool nonlinear = d.typ->rechenmodus & 2;
    Set_Nchw_Auswahl_Modus(NCHW_LISTE_LASTFAELLE, nonlinear ? 2 : 1, d.regel, ZEILEN, width);
    Resize_Origin_of_Scrollable_Area_PS(d.auswahl, Udef_Lkom_Spalten(d.typ) * width + 40,
                                        ZEILEN * 16 + 30);
    Paint_Scrollable_Area_PS(d.auswahl);
}

void refuse(int list, int *value, int previous)
{
    Show_Nicht_Erlaubt_Message(d.typ);
    *value = previous;  // the list shows it again at the next wait
    (void)list;
}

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

void create()
{
    NchwTreeLastkollektiv *k = d.lkom;
    k->regel = 1 << d.regel;
    k->grenz = d.grenz ? 2 * d.grenz : 1;
    k->kombi = d.kombi ? 2 * d.kombi : 1;
    k->kombiTyp = d.variante;
    const bool hn = d.regel == 2 || d.regel == 3;
    k->leading = hn ? d.hauptNeben
                    : (d.einwirkungen.empty() ? 0 : d.einwirkungen[d.leadingZeile]);
    KVTFree(SRC, __LINE__, "null", k->zeilen);
    k->zeilen = nullptr;
    k->zeilenCount = 0;
    NchwTreeNachweis *before = Get_Udef_Lkom_Check();
    Set_Udef_Lkom_Check(k->owner);
    k->zeilen = Calc_Udef_Lkom_Zeilen(d.typ, &k->zeilenCount, k->regel, k->leading, k->grenz,
                                      k->kombi, k->kombiTyp);
    Set_Udef_Lkom_Check(before);
}

} // namespace

int Udef_Lkom_Spalten(const NchwTypDef *typ)
{
    auto columns = [](int n) { return (n + ZEILEN - 1) / ZEILEN; };
    int c = columns(std::max(Count_Nchw_Lastfaelle(), Count_Nchw_Einwirkungen()));
    if (typ && (typ->rechenmodus & 2))
        c += columns(Count_Nchw_Imperfektionen());
    return c;
}

int Udef_Lkom_Control(int list) { return list >= 0 && list < UDEF_LKOM_LISTEN ? d.lists[list] : 0; }

void Edit_Udef_Lkom(const NchwTypDef *typ, NchwTreeLastkollektiv *lkom)
{
    if (!typ || !lkom)
        return;
    d = Dialog();
    d.typ = typ;
    d.lkom = lkom;
    d.regel = lkom->regel < 2 ? 0 : bitIndex(lkom->regel);
    d.grenz = lkom->grenz / 2;
    d.kombi = lkom->kombi / 2;
    d.variante = lkom->kombiTyp;
    for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i)
        if (Get_Nchw_Einwirkung(i)->kind > 1) {
            if (Get_Nchw_Einwirkung(i)->index == lkom->leading)
                d.leadingZeile = static_cast<int>(d.einwirkungen.size());
            d.einwirkungen.push_back(Get_Nchw_Einwirkung(i)->index);
        }
    if (d.regel == 2 || d.regel == 3) {
        d.hauptNeben = lkom->leading;
        d.leadingZeile = 0;
    }

    // The selection from the rows: load cases with a row ticked with its flag, the others
    // unticked and unfavourable; imperfections of nonlinear checks by their negative number.
    const bool nonlinear = typ->rechenmodus & 2;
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
        for (int r = 0; nonlinear && r < lkom->zeilenCount; ++r)
            m->selected = m->selected || lkom->zeilen[r].nummer == -m->nummer;
    }

    Start_Sheet_Centre(&centre);
    const int x1 = std::clamp(centre.x - 296, 0, std::max(0, NPIXEL_X - 593));
    const int y1 = std::clamp(centre.y - 172, 0, std::max(0, NPIXEL_Y - 345));
    if (!Define_Prop_Sheet(x1, y1, x1 + 592, y1 + 344, 1, 0,
                           "Programmgest\x81tze Erzeugung von Lastkollektiv-Tabellen", 30, 1))
        return;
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
    d.lists[UDEF_LISTE_KOMBI] = Add_Stringlist_to_PS(lx, y1 + 286, 1, CODE_KOMBI, 16, 3, 3, &d.kombi);
    d.lists[UDEF_LISTE_VARIANTE] =
        Add_Stringlist_to_PS(lx, y1 + 286, 1, 0, 16, 3, 3, &d.variante);
    d.lists[UDEF_LISTE_HAUPTNEBEN] =
        Add_Stringlist_to_PS(lx, y1 + 286, 1, 0, 16, 2, 2, &d.hauptNeben);
    fill(UDEF_LISTE_REGEL, {REGELN[0], REGELN[1], REGELN[2], REGELN[3], REGELN[4], REGELN[5]},
         typ->regelMask);
    PS_STRINGLIST *fuehrend = Stringlist_of_PS(d.lists[UDEF_LISTE_FUEHREND]);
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
    d.auswahl = Add_Scrollable_Area_to_PS(x1 + 193, y1 + 68, x1 + 572, y1 + 292, 1, CODE_AUSWAHL,
                                          16, 16, Draw_Nchw_Lastfall_Auswahl_Callback, nullptr, 1);
    Add_HSlider_to_Scrollable_Area(d.auswahl, 0, 0, 0, 0);
    Add_Escape_Area_to_PS(x1 + 193, y1 + 68, x1 + 572, y1 + 292, 1, CODE_AUSWAHL);
    Set_Extr_Auswahl(d.auswahl, 1);
    Draw_Funny_Text_to_PS(x1 + 300, y1 + 318, "Grundeinstellungen", 4098, 0);
    Draw_Funny_Text_to_PS(x1 + 300, y1 + 332, "auf Standard setzen", 4096, 0);
    Add_Single_Button_to_PS(x1 + 425, y1 + 312, 1, CODE_STANDARD, "Standard", nullptr, 0);
    const int abbruch =
        Add_Single_Button_to_PS(x1 + 495, y1 + 312, 1, CODE_ABBRUCH, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(abbruch, "abbrechen");
    const int hilfe = Add_Single_Button_to_PS(x1 + 530, y1 + 312, 1, CODE_HILFE, "?", nullptr, 0);
    Set_Comment_to_Button_PS(hilfe, "Hilfe");
    const int erzeugen =
        Add_Single_Button_to_PS(x1 + 560, y1 + 312, 1, CODE_ERZEUGEN, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(erzeugen,
                             "Lastkollektiv\nentsprechend der\naktuellen Einstellungen\nerzeugen");

    activitiesOfChoice();
    Activate_Prop_Sheet();
    auswahlModus();

    static MENUE_ENTRY entries[3] = {{"alle ausw\x84hlen", 1, nullptr, nullptr, menuAll, "alle"},
                                     {"alle abw\x84hlen", 1, nullptr, nullptr, menuNone, "keine"},
                                     {"invertieren", 1, nullptr, nullptr, menuInvert, "invert"}};
    static MENUE menu = {3, 16, entries};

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
            if (M_RIGHT)
                Menue_Manager(&menu);
            else
                Drag_Extr_Auswahl(x1 + 193, y1 + 68, x1 + 572, y1 + 292);
            Paint_Scrollable_Area_PS(d.auswahl);
        } else if (code == CODE_STANDARD) {
            d.regel = lkom->regel < 2 ? 0 : bitIndex(lkom->regel);
            d.grenz = lkom->grenzStd / 2;
            d.kombi = lkom->kombiStd / 2;
            d.variante = 0;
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
            create();
            break;
        } else if (code == CODE_ABBRUCH || code == 0) {
            End_Sheet_Centre(&centre);
            break;
        }
    }
    Set_Extr_Auswahl(-1, 0);
    std::fill(d.lists, d.lists + UDEF_LKOM_LISTEN, 0);
}
