// Check objects and their selection sheet; see nchwobjekte.h.
#include "nachweise/nchwobjekte.h"

#include "nachweise/nchwextr.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "kvtlib/kvtwin.h"
#include "mutools/sheetcentre.h"
#include "platform/orvogrft/treeimage.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char SRC[] = "nachweise/nchwobjekte";

// The number is the identity of an entry: selections hold numbers and never list positions. Two
// entries with the same number are therefore marked together.
struct Objekt {
    int nummer;
    int selected;
    char label[NCHW_OBJEKT_LABEL_LEN + 1];
};
struct Liste {
    int capacity = 0;  // 0: no list
    int breite = 0;
    std::vector<Objekt> eintraege;
};
Liste listen[NCHW_OBJEKT_ARTEN];
// The kind that paint, toggle, setAll, Objekt_Eintrag_Rect and Get_Objektauswahl work on. It
// changes only after liste() has accepted the kind, which is why those functions index listen with
// it unchecked.
int aktuell = 0;

Liste *liste(int kind)
{
    return kind >= 0 && kind < NCHW_OBJEKT_ARTEN ? &listen[kind] : nullptr;
}

bool holds(const int *selection, int number)
{
    // A counted list keeps its length in element 0 and the numbers in 1 to that length: {2, 5, 9}
    // holds 5 and 9, but not 2. A null selection holds nothing.
    if (!selection)
        return false;
    for (int i = 1; i <= selection[0]; ++i)
        if (selection[i] == number)
            return true;
    return false;
}

void markiere(Liste &l, const int *selection)
{
    // Overwrites every flag, so older ticks do not survive and a null selection clears the list.
    // Selected numbers without an entry leave no trace and are missing from the next
    // Get_Objektauswahl.
    for (Objekt &o : l.eintraege)
        o.selected = holds(selection, o.nummer);
}

// ---- the sheet ----

enum {
    W = 606, H = 429, AREA_W = 584, AREA_H = 328, ZEILE = 16,
    CODE_OK = 2, CODE_CANCEL = 3, CODE_ALLE = 11, CODE_KEINE = 12, CODE_INVERT = 13,
    CODE_AREA = 20
};

SHEET_CENTRE centre;
// Nonzero only while the sheet is open; Objekt_Spalten and Objekt_Eintrag_Rect use it as that
// flag.
int area = 0;
int spalteBreite = 0, spalten = 0;
int areaX = 0, areaY = 0;  // the area's top left at the sheet's definition
// Looked up at the first paint; farbeGrund still being 0 is the sign that this has not happened.
int farbeGrund = 0, farbeAuswahl = 0, farbeGrau = 0;

// Box of entry k in the area's content (left, top, right, bottom).
void box(const Liste &l, int k, int *x1, int *y1, int *x2, int *y2)
{
    // Entries fill a column of 20 rows before the next one starts. Entry 23 stands in column 1,
    // row 3: its text starts at spalteBreite + 30 and its box reaches from 6 + 3 * 16 = 54 down to
    // 67. The last row ends at 323, inside the 328 pixels of the area, so no vertical scrolling is
    // needed.
    const int textX = (k / NCHW_OBJEKT_ZEILEN) * spalteBreite + 30;
    const int top = 6 + (k % NCHW_OBJEKT_ZEILEN) * ZEILE;
    *x1 = textX - 19;
    *x2 = textX + Text_Width(l.eintraege[size_t(k)].label) + 7;
    *y1 = top;
    *y2 = top + 13;
}

// The area's top left on the screen now (the sheet may have moved) and its scroll position.
void origin(int *x, int *y)
{
    // The result is the screen position of content point (0, 0): adding it to a box gives screen
    // coordinates, subtracting it from a mouse position gives content coordinates. With areaX 300,
    // a sheet moved by 10 and a scroll of 40 it is 270, and content x 40 lies at 310, the left
    // edge of the area.
    int dx = 0, dy = 0, sx = 0, sy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    *x = areaX + dx - sx;
    *y = areaY + dy - sy;
}

void paint(int, int scrollX, int scrollY, int x1, int y1, int x2, int y2, void *)
{
    if (!farbeGrund) {
        farbeGrund = Nearest_RGB_Color(255, 251, 240);
        farbeAuswahl = Nearest_RGB_Color(160, 224, 128);
        farbeGrau = Nearest_RGB_Color(144, 144, 144);
    }
    pxFgc(farbeGrund);
    pxRect(x1, y1, x2, y2);
    const Liste &l = listen[aktuell];
    for (int k = 0; k < int(l.eintraege.size()); ++k) {
        int bx1, by1, bx2, by2;
        box(l, k, &bx1, &by1, &bx2, &by2);
        // The same content origin as in origin(), but taken from the rectangle and scroll position
        // handed to the callback. Both must agree, or clicks would hit other boxes than those
        // drawn.
        const int ox = x1 - scrollX, oy = y1 - scrollY;
        const Objekt &o = l.eintraege[size_t(k)];
        pxFgc(o.selected ? farbeAuswahl : farbeGrund);
        pxRect(ox + bx1, oy + by1, ox + bx2, oy + by2);
        Draw_TreeViewImage(o.selected ? TREEVIEW_IMAGE_TICKED : TREEVIEW_IMAGE_BOX,
                           ox + bx1 + 7, oy + by1 + 7, BLACK_CI);
        pxFgc(o.selected ? BLACK_CI : farbeGrau);
        pxText(ox + bx1 + 19, oy + by1 + 11, o.label, -1);
    }
    (void)x2;
    (void)y2;
}

// Toggles every entry whose box meets the rectangle (screen corners in any order).
void toggle(int ax, int ay, int bx, int by)
{
    int ox, oy;
    origin(&ox, &oy);
    // Sorts the corners and moves them into content coordinates, where box() works.
    const int rx1 = std::min(ax, bx) - ox, rx2 = std::max(ax, bx) - ox;
    const int ry1 = std::min(ay, by) - oy, ry2 = std::max(ay, by) - oy;
    Liste &l = listen[aktuell];
    for (int k = 0; k < int(l.eintraege.size()); ++k) {
        int x1, y1, x2, y2;
        box(l, k, &x1, &y1, &x2, &y2);
        // Touching edges count as a hit, so a rectangle shrunk to a point still toggles the box
        // under it. Boxes are 14 pixels high in rows of 16; a point in the gap of 2 pixels toggles
        // nothing.
        if (x1 <= rx2 && rx1 <= x2 && y1 <= ry2 && ry1 <= y2)
            l.eintraege[size_t(k)].selected = !l.eintraege[size_t(k)].selected;
    }
}

void setAll(int value)
{
    // A negative value inverts each flag, 0 and 1 are stored as they are.
    for (Objekt &o : listen[aktuell].eintraege)
        o.selected = value < 0 ? !o.selected : value;
    Paint_Scrollable_Area_PS(area);
}

} // namespace

void Init_Objektliste(int kind, int capacity)
{
    Liste *l = liste(kind);
    if (!l)
        return;
    l->eintraege.clear();
    l->capacity = std::max(0, capacity);
    // Add_Objekt never goes beyond the capacity, so the vector is not reallocated while it fills
    // and pointers from Objekt_Label stay valid until the next Init_Objektliste.
    l->eintraege.reserve(size_t(l->capacity));
    l->breite = 0;
}

void Add_Objekt(int kind, int number, const char *name)
{
    Liste *l = liste(kind);
    // A kind without list has capacity 0 and counts as full here.
    if (!l || int(l->eintraege.size()) >= l->capacity)
        return;
    Objekt o = {number, 0, {}};
    // The limit of 30 characters includes the number: after "12: " 26 characters of the name
    // remain. The width below is measured on the cut label.
    std::snprintf(o.label, sizeof o.label, "%d: %s", number, Trim_Blanks(name));
    l->eintraege.push_back(o);
    l->breite = std::max(l->breite, Text_Width(o.label));
}

int Objekt_Existiert(int number, int kind)
{
    const Liste *l = liste(kind);
    if (!l)
        return 0;
    for (const Objekt &o : l->eintraege)
        if (o.nummer == number)
            return 1;
    return 0;
}

int Objektliste_Vorhanden(int kind)
{
    const Liste *l = liste(kind);
    // Tests the room, not the entries: a list that was set up but is still empty counts as
    // present.
    return l && l->capacity > 0;
}

int Count_Objekte(int kind)
{
    const Liste *l = liste(kind);
    return l ? int(l->eintraege.size()) : 0;
}

const char *Objekt_Label(int kind, int index)
{
    const Liste *l = liste(kind);
    return l && index >= 0 && index < int(l->eintraege.size()) ? l->eintraege[size_t(index)].label
                                                              : nullptr;
}

int Objekt_Selected(int kind, int index)
{
    const Liste *l = liste(kind);
    return l && index >= 0 && index < int(l->eintraege.size()) ? l->eintraege[size_t(index)].selected
                                                              : 0;
}

int Objekt_Label_Breite(int kind)
{
    const Liste *l = liste(kind);
    return l ? l->breite : 0;
}

int *Get_Objektauswahl(void)
{
    const Liste &l = listen[aktuell];
    int n = 0;
    for (const Objekt &o : l.eintraege)
        n += o.selected != 0;
    // No selection is expressed as null, never as a list with count 0. With the entries 4 and 9
    // selected the result is {2, 4, 9}. Null is also returned when the allocation fails.
    if (n == 0)
        return nullptr;
    int *out = static_cast<int *>(KVTMalloc(SRC, __LINE__, "Objektauswahl", sizeof(int) * size_t(n + 1)));
    if (!out)
        return nullptr;
    out[0] = n;
    int i = 1;
    for (const Objekt &o : l.eintraege)
        if (o.selected)
            out[i++] = o.nummer;
    return out;
}

int *Set_Objektauswahl(int *selection, int kind)
{
    if (liste(kind))
        aktuell = kind;
    // For an unknown kind the current one stays, but its flags are cleared and the result is null.
    // The selection must be read here before it is freed below; the caller goes on with the
    // returned list only.
    markiere(listen[aktuell], liste(kind) ? selection : nullptr);
    KVTFree(SRC, __LINE__, "Objektauswahl", selection);
    return Get_Objektauswahl();
}

int Objekt_Spalten(void) { return area ? spalten : 0; }

int Objekt_Eintrag_Rect(int index, int *x1, int *y1, int *x2, int *y2)
{
    const Liste &l = listen[aktuell];
    if (!area || index < 0 || index >= int(l.eintraege.size()))
        return 0;
    int ox, oy;
    origin(&ox, &oy);
    box(l, index, x1, y1, x2, y2);
    *x1 += ox;
    *x2 += ox;
    *y1 += oy;
    *y2 += oy;
    return 1;
}

int *Select_Objekte(int kind, const char *name, int *selection)
{
    Liste *l = liste(kind);
    if (!l)
        return nullptr;
    if (l->eintraege.empty()) {
        Init_Message();
        Fill_Message("Es existieren aktuell keine");
        Fill_Message("Nachweisobjekte vom Typ");
        Fill_Message(name ? name : "");
        Draw_Message();
        return nullptr;
    }
    aktuell = kind;
    markiere(*l, selection);
    // A box extends from 19 pixels left of its text to 7 right of it, so a pitch of the widest
    // label plus 30 keeps at least 4 pixels to the next column.
    spalteBreite = l->breite + 30;
    // Rounds up: 40 entries need 2 columns, 41 need 3.
    spalten = (int(l->eintraege.size()) + NCHW_OBJEKT_ZEILEN - 1) / NCHW_OBJEKT_ZEILEN;

    Start_Sheet_Centre(&centre);
    int x1 = centre.x - W / 2, y1 = centre.y - H / 2, x2 = x1 + W - 1, y2 = y1 + H - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const std::string title = std::string("Auswahl der ") + (name ? name : "");
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, title.c_str(), 20, 1);
    if (!sheet.sheetNumber())
        return selection;
    Set_Windows_Break_Button(CODE_CANCEL);
    Set_KeyboardBreakEvent_to_PS(CODE_CANCEL);
    const int by = y1 + 39;
    Add_Single_Button_to_PS(x1 + 11, by, 1, CODE_ALLE, "alle ausw\x84hlen", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 121, by, 1, CODE_KEINE, "alle abw\x84hlen", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 226, by, 1, CODE_INVERT, "invertieren", nullptr, 0);
    Add_Single_Button_to_PS(x1 + 420, by, 1, CODE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    Add_Help_to_PS(x1 + 480, by, 1, 0, 1, "XNCHW_OBJSELECT");
    Add_Single_Button_to_PS(x2 - 40, by, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 1);
    // Taken after Check_Prop_Sheet_Frames, which may change the corners. Later moves of the sheet
    // are not stored here but added as displacement wherever screen positions are needed.
    areaX = x1 + 11;
    areaY = y1 + 74;
    Draw_Funny_Area_to_PS(2, areaX - 2, areaY - 2, areaX + AREA_W + 1, areaY + AREA_H + 19, 0);
    area = Add_Scrollable_Area_to_PS(areaX, areaY, areaX + AREA_W - 1, areaY + AREA_H - 1, 1,
                                     CODE_AREA, 16, 16, paint, nullptr, 0);
    Add_HSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, spalten * spalteBreite + 15, AREA_H);
    Activate_Prop_Sheet();
    Paint_Scrollable_Area_PS(area);

    int *result = selection;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == CODE_OK) {
            // The ticks live in the list entries, so the old selection is no longer needed. The
            // new one is null when nothing is ticked.
            KVTFree(SRC, __LINE__, "Objektauswahl", selection);
            result = Get_Objektauswahl();
            break;
        }
        // Cancel hands back the caller's own pointer with its contents untouched. The ticks made
        // in the sheet remain in the list until markiere sets them anew.
        if (code == CODE_CANCEL || code == 0)
            break;
        if (code == CODE_ALLE || code == CODE_KEINE || code == CODE_INVERT) {
            setAll(code == CODE_ALLE ? 1 : code == CODE_KEINE ? 0 : -1);
        } else if (code == CODE_AREA) {
            int dx = 0, dy = 0;
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            int px, py, ex, ey;
            Nchw_Drag_Auswahl_Rect(areaX + dx, areaY + dy, areaX + dx + AREA_W - 1,
                                   areaY + dy + AREA_H - 1, &px, &py, &ex, &ey);
            toggle(px, py, ex, ey);
            Paint_Scrollable_Area_PS(area);
        }
    }
    area = 0;
    End_Sheet_Centre(&centre);
    return result;
}
