// Extremization rules of a check; see nchwextr.h.
#include "nachweise/nchwextr.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchweinst.h"
#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvttext.h"
#include "kvtlib/kvtwin.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdlib>
#include <cstring>

namespace {

// Switches the current extremization rule between its standard table and user-defined rows, finds
// the accidental or seismic action behind a rule's rows, and runs the selection area of the rule
// dialogs. The current rule lives in the shared page state; the area handle, its basis and the
// last search hits are kept here. Set_Extr_Auswahl has to run before the select functions, and a
// Find call has to return 1 before its getters are used.
const char SRC[] = "nachweise/nchwextr";

struct Fund {
    const NchwEinwirkung *einwirkung = nullptr;
    double kmod = 0.0;
};
Fund sonderlast, erdbeben;

int auswahlArea = -1;
int auswahlBasis = 0;

// The first row with the wanted kind decides, so later rows of that kind do not change the kmod.
// Without a hit, fund keeps the result of an earlier search.
int find(const NchwTreeExtremierung *rule, int kind, Fund *fund)
{
    if (!rule || !rule->zeilen)
        return 0;
    for (int i = 0; i < rule->zeilenCount; ++i) {
        const NchwEinwirkung *e = Get_Extr_Zeile_Einwirkung(rule->basis, rule->zeilen[i].nummer);
        if (e && e->kind == kind) {
            fund->einwirkung = e;
            fund->kmod = Get_Kled_Kmod(e->kled);
            return 1;
        }
    }
    return 0;
}

// Sets every selection flag of the shown kind: 1, 0, or inverted (-1).
void setAll(int value)
{
    // A negative value inverts: 0 becomes 1 and any other flag value becomes 0.
    auto apply = [value](int &flag) { flag = value < 0 ? !flag : value; };
    if (auswahlBasis == 0) {
        for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i)
            apply(Get_Nchw_Einwirkung(i)->selected);
    } else {
        // Basis 1 lists load cases and imperfections together, so both tables have to change.
        for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i)
            apply(Get_Nchw_Lastfall(i)->selected);
        for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i)
            apply(Get_Nchw_Imperfektion(i)->selected);
    }
    if (auswahlArea >= 0)
        Paint_Scrollable_Area_PS(auswahlArea);
}

} // namespace

void Show_Nicht_Erlaubt_Message(const NchwTypDef *typ)
{
    char name[NCHW_NAME_LEN + 1];
    Copy_String_Trim_Pad(typ ? typ->name : nullptr, name, sizeof name,
                         TRIM_LEADING | TRIM_TRAILING);
    Init_Message();
    Fill_Message("Rot dargestellte Listenelemente");
    Fill_Message("sind im aktuellen Nachweis");
    Fill_Message(name);
    Fill_Message("nicht erlaubt!");
    Draw_Message();
}

void Set_Nchw_Current_Extremierung(NchwTreeExtremierung *rule)
{
    Nchw_Page_State().extremierung = rule;
}
NchwTreeExtremierung *Get_Nchw_Current_Extremierung(void) { return Nchw_Page_State().extremierung; }

int Set_Extremierung_Typ(int typ)
{
    NchwTreeExtremierung *e = Nchw_Page_State().extremierung;
    // Choosing the type already set must not recalculate the table or ask the user.
    if (!e || e->typ == typ)
        return 1;
    e->typ = typ;
    if (typ == 1) {
        int count = 0, regel = 0, basis = 0, grenz = 0, kombi = 0;
        // The new table belongs to this function until the rule takes it over; each path below
        // either stores it or frees it. The call can also overwrite the selection flags of the
        // actions or load cases.
        NchwFaktorzeile *rows =
            Calc_Standard_Extremierung(e->owner, &count, &regel, &basis, &grenz, &kombi);
        if (Compare_Faktorzeilen(e->zeilen, e->zeilenCount, rows, count)) {
            Init_Message();
            Fill_Message("Soll der Tabelleninhalt auf");
            Fill_Message("\"Standard\"");
            Fill_Message("zur\x81" "ckgesetzt werden?");
            if (!Answer_is_Yes(0)) {
                // The type was already changed above, so "no" has to set it back to 2 and refresh
                // the buttons. The rule's rows and settings stay untouched.
                KVTFree(SRC, __LINE__, "null", rows);
                e->typ = 2;
                Refresh_Extremierung_Typ_Buttons();
                return 0;
            }
            KVTFree(SRC, __LINE__, "null", e->zeilen);
            e->zeilen = rows;
            e->zeilenCount = count;
            // Current and standard settings are set together, so the rule no longer differs from
            // its standard.
            e->regel = e->regelStd = regel;
            e->basis = e->basisStd = basis;
            e->grenz = e->grenzStd = grenz;
            e->kombi = e->kombiStd = kombi;
            e->paar = e->paarStd = 0;
        } else {
            // The rows already equal the standard, so the rule keeps its own and the copy is
            // released.
            KVTFree(SRC, __LINE__, "null", rows);
        }
    }
    return Show_Extremierung_Seite(e);
}

const NchwEinwirkung *Get_Extr_Zeile_Einwirkung(int basis, int nummer)
{
    if (basis == 0)
        return Find_Nchw_Einwirkung(nummer);
    const NchwLastfall *lf = Find_Nchw_Lastfall(nummer);
    return lf ? lf->einwirkung : nullptr;
}

int Find_Extr_Sonderlast(const NchwTreeExtremierung *rule)
{
    return find(rule, NCHW_SONDERLAST, &sonderlast);
}

int Find_Extr_Erdbeben(const NchwTreeExtremierung *rule)
{
    return find(rule, NCHW_ERDBEBEN, &erdbeben);
}

const NchwEinwirkung *Get_Extr_Sonderlast_Einwirkung(void) { return sonderlast.einwirkung; }
const NchwEinwirkung *Get_Extr_Erdbeben_Einwirkung(void) { return erdbeben.einwirkung; }
double Get_Extr_Sonderlast_Kmod(void) { return sonderlast.kmod; }
double Get_Extr_Erdbeben_Kmod(void) { return erdbeben.kmod; }

void Fill_Nchw_Erlaubt_Liste(int handle, std::initializer_list<const char *> texts,
                             int allowedMask)
{
    PS_STRINGLIST *s = Stringlist_of_PS(handle);
    Truncate_Stringlist_of_PS(s, 0);
    const int red = Nearest_Color_Index(255, 0, 0);
    int bit = 1;
    for (const char *t : texts) {
        // Mask 5 with three texts leaves the first and third black (bits 1 and 4) and makes the
        // second red.
        Fill_Stringlist_of_PS(s, allowedMask < 0 || (allowedMask & bit) ? BLACK_CI : red, t);
        bit <<= 1;
    }
}

int Nchw_Liste_Erlaubt(int handle, int index)
{
    // The colour is the only mark of a forbidden entry, so this red must stay the same as in
    // Fill_Nchw_Erlaubt_Liste.
    return Stringlist_Color_of_PS(Stringlist_of_PS(handle), index) != Nearest_Color_Index(255, 0, 0);
}

void Set_Extr_Auswahl(int area, int basis)
{
    auswahlArea = area;
    auswahlBasis = basis;
}

void Draw_Extr_Auswahl(int x0, int y0, int x1, int y1)
{
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(x0, y0, x1, y1);
    pxFgc(Nearest_Color_Index(255, 251, 240));
    pxRect(x0, y0, x1, y1);
    // The scroll offsets shift the origin, and the view set above clips what falls outside. Four
    // times -1 means no mouse rectangle, so nothing is toggled.
    Draw_Nchw_Lastfall_Auswahl(x0 - Get_Nchw_Auswahl_Scroll(), y0 - Get_Nchw_Auswahl_Scroll_Y(), -1,
                               -1, -1, -1);
    pxView(v[0], v[1], v[2], v[3]);
}

void Select_All_Extr_Auswahl(void) { setAll(1); }
void Clear_Extr_Auswahl(void) { setAll(0); }
void Invert_Extr_Auswahl(void) { setAll(-1); }

void Nchw_Drag_Auswahl_Rect(int x0, int y0, int x1, int y1, int *px, int *py, int *ex, int *ey)
{
    *px = M_XPOS;
    *py = M_YPOS;
    bool far = false;
    while (M_LEFT) {
        const int event = Get_Mouse_Event();
        // Exactly 8 pixels still count as a click; 9 in either direction start a drag.
        if (std::abs(M_XPOS - *px) > 8 || std::abs(M_YPOS - *py) > 8) {
            far = true;
            break;
        }
        if (event == 0 && M_LEFT)
            break;  // nothing can arrive any more
    }
    *ex = *px;
    *ey = *py;
    // If the button was released just after the threshold was passed, no band is drawn and the
    // current mouse position becomes the end point.
    if (far && M_LEFT) {
        Pop_Mouse_Move_Restriction(x0, y0, x1, y1);
        Drag_Rubber_Rect(*px, *py, ex, ey);
        Push_Mouse_Move_Restriction();
    } else if (far) {
        *ex = M_XPOS;
        *ey = M_YPOS;
    }
}

void Drag_Extr_Auswahl(int x0, int y0, int x1, int y1)
{
    int px, py, ex, ey;
    Nchw_Drag_Auswahl_Rect(x0, y0, x1, y1, &px, &py, &ex, &ey);
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(x0, y0, x1, y1);
    // This pass toggles the entries met by the rectangle, using the same scroll offsets as the
    // display so that hits match what is seen. The second drawing then shows the new flags on a
    // cleared background.
    Draw_Nchw_Lastfall_Auswahl(x0 - Get_Nchw_Auswahl_Scroll(), y0 - Get_Nchw_Auswahl_Scroll_Y(), px,
                               py, ex, ey);
    pxView(v[0], v[1], v[2], v[3]);
    Draw_Extr_Auswahl(x0, y0, x1, y1);
    pxFlsh();
}
