// Drawing and mouse side of the generation dialog's drag-and-drop windows, and the factor table
// of the page "Faktorisierung"; see nchwlkomfenster.h.
#include "nachweise/nchwlkomfenster.h"

#include "nachweise/nchwlkom.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtwin.h"
#include "mutools/viewarea.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "platform/orvogrft/treeimage.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxinput.h"

#include <cstdio>

namespace {

enum { FONT = 4096, ZEILE = 16 };

// Rectangle and scroll offset of a window's last paint.
struct Fenster {
    bool known;
    int x1, y1, x2, y2;
    int scrollX, scrollY;
};
Fenster fenster[6];

// Windows 21..23 use the entries 0..2 and 31..33 the entries 3..5. Other numbers give nullptr,
// which callers have to test unless their window is certain.
Fenster *fensterOf(int window)
{
    if (window >= 21 && window <= 23)
        return &fenster[window - 21];
    if (window >= 31 && window <= 33)
        return &fenster[window - 31 + 3];
    return nullptr;
}

// The window of an area code: 21..23 and 31..33 themselves, the dialog's codes 201..203 and
// 301..303, or ten times the window.
int windowOfCode(int code)
{
    // Examples: 202 becomes 2 * 10 + 2 = 22 and 303 becomes 33. A code such as 320 fails the test
    // because 320 % 100 is 20, and is divided by ten below.
    if (code >= 200 && code % 100 >= 1 && code % 100 <= 3)
        return code / 100 * 10 + code % 100;
    return code >= 100 ? code / 10 : code;
}

// Left edge and list top of the window's content on the screen.
void origin(const Fenster &f, int *x, int *top)
{
    *x = f.x1 - f.scrollX;
    *top = f.y1 - f.scrollY;
}

// Name and tree picture of an entry.
const char *nameOf(int kind, void *p, char *buffer, size_t size)
{
    // For load cases and imperfections the entry's own label is returned and the buffer stays
    // unused; for a grouping the result is the buffer, so it must live as long as the name is
    // used.
    if (kind == 2)
        return static_cast<NchwLastfall *>(p)->label;
    if (kind == 3)
        return static_cast<NchwImperfektion *>(p)->label;
    std::snprintf(buffer, size, "Gruppierung %d", Lkom_Gruppierung_Nummer(p));
    return buffer;
}

const TREEVIEW_PICTURE *pictureOf(int kind)
{
    const TREEVIEW_PICTURE *pictures = Einw_Tree_Pictures();
    return &pictures[kind == 2 ? EINW_PIC_LASTFALL
                               : kind == 3 ? EINW_PIC_IMPERFEKTION : EINW_PIC_ORDNER];
}

// The picture and name of an entry with its base line at (x + 24, y).
void drawEntry(int kind, void *p, int x, int y)
{
    char buffer[32];
    Draw_TreeViewPicture(pictureOf(kind), x + 12, y - 4);
    pxFgc(BLACK_CI);
    pxText(x + 24, y, nameOf(kind, p, buffer, sizeof buffer), -1);
}

// Base line of entry i: the first lies 17 pixels below the list top, the third at top + 49.
// Drawing and hit test both go through this function and so stay together.
int entryY(int top, int i) { return top + ZEILE * i + 17; }

// The line box of entry i: x + 6 .. x + 43 + text width, y - 10 .. y + 2.
void entryBox(int window, int i, int x, int top, int *bx1, int *by1, int *bx2, int *by2)
{
    void *p = nullptr;
    const int kind = Get_Lkom_Fenster_Eintrag(window, i, &p);
    char buffer[32];
    // The box depends on the text width, so a press to the right of a short name hits nothing. It
    // covers y - 10 to y + 2 of a 16-pixel line, which leaves three pixels between neighbours that
    // belong to no entry. Offsets changed in drawEntry must be changed here too.
    const int y = entryY(top, i);
    *bx1 = x + 6;
    *bx2 = x + 43 + Text_Width_Font(nameOf(kind, p, buffer, sizeof buffer), FONT);
    *by1 = y - 10;
    *by2 = y + 2;
}

} // namespace

void Draw_Lkom_Fenster(int window, int x, int top, int x1, int y1, int x2, int y2)
{
    int v[4];
    // Viewport and colour are saved because this can run in the middle of other drawing; both are
    // put back at the end.
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    const int colour = pxQFgc();
    pxView(x1, y1, x2, y2);
    pxFgc(GetKVTColor(-1));
    pxRect(x1, y1, x2, y2);
    if (window == 32 || window == 33) {
        // The two windows show neighbouring groupings, the current page's and the next. The bitmap
        // holds digits side by side, 48 pixels each, so g = 2 takes the columns 96 to 143. The
        // digit is drawn before the entries so that they lie on top of it.
        const int g = Get_Lkom_Gruppierung_Seite() + (window - 32);
        pxDrawPartialTransparentDIB("bigdigit.bmp", 48 * g, 0, 48 * g + 47, 73, x + 40, top + 55,
                                    x + 88, top + 128, 0, 0, 255, 255, 255);
    }
    Pop_RFont(FONT);
    const int n = Count_Lkom_Fenster(window);
    for (int i = 0; i < n; ++i) {
        void *p = nullptr;
        const int kind = Get_Lkom_Fenster_Eintrag(window, i, &p);
        drawEntry(kind, p, x, entryY(top, i));
    }
    Push_RFont();
    pxFgc(colour);
    pxView(v[0], v[1], v[2], v[3]);
}

void Scroll_Lkom_Fenster(int code, int scrollX, int scrollY, int x1, int y1, int x2, int y2,
                         void *)
{
    // This is the one place that records a window's rectangle and scroll offset; redrawing, hit
    // test and drag all work from what was stored here last.
    const int window = windowOfCode(code);
    Fenster *f = fensterOf(window);
    if (!f)
        return;
    *f = {true, x1, y1, x2, y2, scrollX, scrollY};
    Redraw_Lkom_Fenster(window);
}

void Redraw_Lkom_Fenster(int window)
{
    const Fenster *f = fensterOf(window);
    if (!f || !f->known)
        return;
    int x, top;
    origin(*f, &x, &top);
    Draw_Lkom_Fenster(window, x, top, f->x1, f->y1, f->x2, f->y2);
    pxFlsh();
}

void Reset_Lkom_Fenster(void)
{
    // Clearing known keeps rectangles of an earlier display from being painted or hit until
    // Scroll_Lkom_Fenster reports new ones.
    for (Fenster &f : fenster)
        f = {};
}

int Lkom_Fenster_Hoehe(int window)
{
    // Six entries need 16 * 6 + 24 = 120 pixels and are raised to 136 in a grouping window; from
    // seven on the list itself sets the height.
    const int lines = ZEILE * Count_Lkom_Fenster(window) + 24;
    // The large digit of a grouping window reaches down to 128 pixels.
    return (window == 32 || window == 33) && lines < 136 ? 136 : lines;
}

int Find_Lkom_Fenster_Eintrag(int window, int x, int y)
{
    const Fenster *f = fensterOf(window);
    // Entries scrolled out of view still have boxes, so the point must first lie in the visible
    // rectangle.
    if (!f || !f->known || x < f->x1 || x > f->x2 || y < f->y1 || y > f->y2)
        return -1;
    int ox, top;
    origin(*f, &ox, &top);
    // Example: with y1 = 100 and scrollY = 32 the list top is 68, entry 2 has its base line at 68
    // + 32 + 17 = 117 and is hit from y = 107 to 119.
    for (int i = 0, n = Count_Lkom_Fenster(window); i < n; ++i) {
        int bx1, by1, bx2, by2;
        entryBox(window, i, ox, top, &bx1, &by1, &bx2, &by2);
        if (x >= bx1 && x <= bx2 && y >= by1 && y <= by2)
            return i;
    }
    return -1;
}

int Drag_Lkom_Eintrag(int window)
{
    const Fenster *source = fensterOf(window);
    // An index of 0 or more also proves that source is not null and its rectangle is known, which
    // the code below relies on.
    const int i = Find_Lkom_Fenster_Eintrag(window, M_XPOS, M_YPOS);
    if (i < 0)
        return 0;
    void *p = nullptr;
    const int kind = Get_Lkom_Fenster_Eintrag(window, i, &p);

    // The line is highlighted inside the window.
    int ox, top, bx1, by1, bx2, by2;
    origin(*source, &ox, &top);
    entryBox(window, i, ox, top, &bx1, &by1, &bx2, &by2);
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(source->x1, source->y1, source->x2, source->y2);
    pxFgc(Nearest_RGB_Color(160, 200, 255));
    pxRect(bx1, by1, bx2, by2);
    Pop_RFont(FONT);
    drawEntry(kind, p, ox, entryY(top, i));
    // The clipping to the source window is lifted so that the copy can be drawn over the other
    // windows; the saved viewport comes back after the drag.
    pxResetView();

    // The copy keeps the offset of the press inside the line; the screen under it is saved at
    // each position and put back before the next.
    const int dx = bx1 - M_XPOS, dy = by1 - M_YPOS, w = bx2 - bx1, h = by2 - by1;
    int mx = M_XPOS, my = M_YPOS;
    bool saved = false;
    auto show = [&](int x, int y) {
        // The background must be saved before the copy is drawn, otherwise the copy itself would
        // be put back. If saving fails, hide leaves the screen alone.
        saved = Save_Screen_Rectangle(x + dx, y + dy, x + dx + w, y + dy + h) == 1;
        // The -6 and +10 undo the offsets of entryBox, which starts at x + 6 and y - 10, so the
        // copy lies exactly in the saved rectangle's frame.
        drawEntry(kind, p, x + dx - 6, y + dy + 10);
        pxFlsh();
    };
    auto hide = [&]() {
        if (saved)
            Restore_Screen_Rectangle();
        // Resetting the mark makes a second call harmless; that happens when the button is
        // released during a move, as the loop hides the copy and the call after it follows.
        saved = false;
    };
    show(mx, my);
    while (M_LEFT) {
        // The drag runs in its own loop until the left button is up. The position and button
        // variables are read again after each event, and mx, my end as the release point.
        const int event = Get_Mouse_Event();
        if (M_XPOS != mx || M_YPOS != my) {
            hide();
            mx = M_XPOS;
            my = M_YPOS;
            if (M_LEFT)
                show(mx, my);
        }
        if (event == 0 && M_LEFT)
            break;  // nothing can arrive any more
    }
    hide();
    Push_RFont();
    pxView(v[0], v[1], v[2], v[3]);

    // The target is the window of the same page under the release point.
    const int first = window < 30 ? 21 : 31;
    // Starting with the source means that a release outside the three windows moves nothing.
    int target = window;
    for (int w2 = first; w2 < first + 3; ++w2) {
        const Fenster *f = fensterOf(w2);
        if (f->known && mx >= f->x1 && mx <= f->x2 && my >= f->y1 && my <= f->y2)
            target = w2;
    }
    const int moved = target != window && Move_Lkom_Eintrag(window, i, target);
    // The source is redrawn even without a move, because its line is still highlighted. This comes
    // after Move_Lkom_Eintrag so that the new contents are shown.
    Redraw_Lkom_Fenster(window);
    if (moved)
        Redraw_Lkom_Fenster(target);
    return moved;
}

// ---- page "Faktorisierung" ---------------------------------------------------------------------

namespace {

enum { NORMAL = 0x1000, BOLD = 0x11000, KLEIN = 0x1002, ZEILE_F = 18 };
enum { SPALTE_NAME = 30, SPALTE_1 = 210, SPALTE_W = 55 };

// The controls take their enable state by address, so these flags are static and outlast the
// drawing call. This one stays 1 for controls that can be used at any time.
int aktiv = 1;
// The index equals the value of the radio button: 0 permanent and transient, 1 accidental, 2
// seismic.
int situationAktiv[3];
int feldAktiv, impAktiv;

// A framed box of grey lines.
void box(int area, int x1, int y1, int x2, int y2)
{
    const int grey = Nearest_RGB_Color(160, 160, 160);
    Add_Line_to_View_Area(area, x1, y1, x2, y1, grey);
    Add_Line_to_View_Area(area, x2, y1, x2, y2, grey);
    Add_Line_to_View_Area(area, x2, y2, x1, y2, grey);
    Add_Line_to_View_Area(area, x1, y2, x1, y1, grey);
}

// A Greek letter (8-bit code) with a subscript; the letter at the column's x.
void head(int area, int x, int y, char letter, const char *sub1, const char *sub2)
{
    const char text[2] = {letter, '\0'};
    Add_Label_to_View_Area(area, x + 8, y, text, BOLD, BLACK_CI, 0);
    // The subscripts start 17 pixels right of the column and sit 3 pixels lower; the second
    // follows the measured width of the first, so "F" and "sup" do not overlap.
    int next = x + 17;
    if (sub1) {
        Add_Label_to_View_Area(area, next, y + 3, sub1, KLEIN, BLACK_CI, 0);
        next += Text_Width_Font(sub1, KLEIN) + 1;
    }
    if (sub2)
        Add_Label_to_View_Area(area, next, y + 3, sub2, KLEIN, BLACK_CI, 0);
}

// Both lines under a heading.
void underline(int area, int x1, int x2, int y)
{
    Add_Line_to_View_Area(area, x1, y + 4, x2, y + 4, BLACK_CI);
    Add_Line_to_View_Area(area, x1, y + 6, x2, y + 6, BLACK_CI);
}

} // namespace

void Draw_Lkom_Faktor_Seite(int area)
{
    // The page is built anew from the current settings. Its controls are bound to the dialog's
    // variables and factor records by address, and drawing also corrects some of these variables:
    // without a check the source becomes 2, with standard factors the basis becomes 1.
    Clear_View_Area(area);
    const NchwLkomSettings &s = Nchw_Lkom_Settings();
    NchwTreeNachweis *check = Get_Lkom_Generating_Check();
    const NchwTypDef *typ = check ? check->typ : nullptr;
    int *quelle = Lkom_Faktor_Quelle_Variable();
    int *situation = Lkom_Situation_Variable();
    int *basis = Lkom_Faktor_Basis_Variable();
    const bool charakt = s.regel == 3;
    const int black = BLACK_CI;

    // 1. the factor source
    if (!check)
        *quelle = 2;
    int y = 20;
    Add_Label_to_View_Area(area, 14, y, "Definition:", BOLD, black, 0);
    Add_Radio_to_View_Area(area, 110, y, "standard", NORMAL, black, 1, quelle, &aktiv);
    Add_Radio_to_View_Area(area, 220, y, "benutzerdefiniert", NORMAL, black, 2, quelle, &aktiv);
    y += ZEILE_F + 8;

    const bool standard = *quelle == 1;
    if (standard) {
        // 2. the design situation of the standard factors
        *basis = 1;
        // The choice of a situation is left out for rule 3, and for rules up to 1 when the limit
        // state is 1; the table then moves up.
        const bool noChoice = (s.regel <= 1 && s.grenz == 1) || charakt;
        if (!noChoice) {
            // A check type that is itself accidental fixes the situation to 1 and locks the other
            // two buttons. Otherwise the accidental and seismic ones need a matching action, the
            // seismic one also a rule of at most 1.
            const bool special = typ && Nchw_Typ_Aussergewoehnlich(typ->nachweistyp);
            if (special)
                *situation = 1;
            situationAktiv[0] = !special;
            situationAktiv[1] = special || Lkom_Hat_Sonderlast();
            situationAktiv[2] = !special && Lkom_Hat_Erdbeben() && s.regel <= 1;
            // The literals are split after some hex escapes because such an escape takes in all
            // hex digits that follow: in "\x81" "bergehende" the b and e would otherwise become
            // part of the character.
            const char *texts[3] = {"st\x84ndige und vor\x81" "bergehende Bemessungssituation",
                                    "au\xE1" "ergew\x94" "hnliche Bemessungssituation",
                                    "Erdbeben-Bemessungssituation"};
            box(area, 14, y - 14, 440, y + 3 * ZEILE_F - 8);
            for (int k = 0; k < 3; ++k) {
                Add_Radio_to_View_Area(area, 32, y, texts[k], NORMAL, black, k, situation,
                                       &situationAktiv[k]);
                y += ZEILE_F;
            }
            y += 8;
        }
    } else {
        // 3. the basis of the user-defined factors
        Add_Label_to_View_Area(area, 14, y, "Basis:", BOLD, black, 0);
        Add_Radio_to_View_Area(area, 110, y, "Einwirkungen", NORMAL, black, 1, basis, &aktiv);
        Add_Radio_to_View_Area(area, 220, y, "Lastf\x84lle", NORMAL, black, 2, basis, &aktiv);
        y += ZEILE_F + 8;
    }

    // 4. column and row heads
    y += 6;
    const char *dom = s.regel == 2 ? "NK" : "dom";
    const char *sub = s.regel == 2 ? "HK" : "sub";
    const bool subscripts = s.regel <= 2;
    // With psi the columns start at 210, 265, 320 and 375; for rule 3 the two gamma columns move
    // to 210 and 265, and the underline ends at 320 instead of 430.
    int column = SPALTE_1;
    if (!charakt) {
        head(area, column, y, '\xB8', subscripts ? dom : nullptr, nullptr);
        head(area, column + SPALTE_W, y, '\xB8', subscripts ? sub : nullptr, nullptr);
        column += 2 * SPALTE_W;
    }
    head(area, column, y, '\xC0', "F", "sup");
    head(area, column + SPALTE_W, y, '\xC0', "F", "inf");
    const int right = column + 2 * SPALTE_W;
    const bool perEinwirkung = *basis == 1;
    Add_Label_to_View_Area(area, SPALTE_NAME, y, perEinwirkung ? "Einwirkung" : "Lastfall", BOLD,
                           black, 0);
    underline(area, SPALTE_NAME - 16, right, y);
    y += ZEILE_F + 4;

    // 5. one row per factor record
    feldAktiv = !standard;
    const int kind = perEinwirkung ? 1 : 2;
    for (int i = 0, n = Count_Lkom_Faktoren(kind); i < n; ++i) {
        NchwFaktorsatz *f = Get_Lkom_Faktor(kind, i);
        Add_Checkbox_to_View_Area(area, SPALTE_NAME - 6, y, f->name, NORMAL, black, &f->valid,
                                  &aktiv);
        // The order must match the heads above: psi leading, psi accompanying, gamma unfavourable,
        // gamma favourable. The fields point into the record, so an entry changes it directly.
        double *values[4] = {&f->psiLead, &f->psiAcc, &f->gammaUnf, &f->gammaFav};
        int x = SPALTE_1 + 4;
        // For rule 3 the loop starts at the gammas while x still starts at the first column, which
        // puts them under their shifted heads.
        for (int k = charakt ? 2 : 0; k < 4; ++k, x += SPALTE_W) {
            if (f->valid)
                Add_Float_to_View_Area(area, x, y, values[k], "%4.2f", NORMAL, black,
                                       &feldAktiv);
            else
                Add_Label_to_View_Area(area, x + 8, y, "-", NORMAL, black, 0);
        }
        y += ZEILE_F;
    }

    // 6. imperfections, when they take part in the check type
    const int nImp = Count_Lkom_Faktoren(3);
    if (typ && (typ->rechenmodus & 2) && nImp > 0) {
        y += 10;
        // Unlike in the table above, this flag locks the check boxes too, so standard factors
        // leave no choice of imperfections.
        impAktiv = !standard;
        Add_Label_to_View_Area(area, SPALTE_NAME, y, "Imperfektion", BOLD, black, 0);
        Add_Label_to_View_Area(area, SPALTE_1 + 8, y, "Faktor", BOLD, black, 0);
        underline(area, SPALTE_NAME - 16, SPALTE_1 + SPALTE_W, y);
        y += ZEILE_F + 4;
        for (int i = 0; i < nImp; ++i) {
            NchwFaktorsatz *f = Get_Lkom_Faktor(3, i);
            Add_Checkbox_to_View_Area(area, SPALTE_NAME - 6, y, f->name, NORMAL, black,
                                      &f->valid, &impAktiv);
            // An imperfection has a single factor, kept in gammaUnf. One that is switched off
            // shows 0.00 instead of the dash used for actions.
            if (f->valid)
                Add_Float_to_View_Area(area, SPALTE_1 + 4, y, &f->gammaUnf, "%4.2f", NORMAL,
                                       black, &impAktiv);
            else
                Add_Label_to_View_Area(area, SPALTE_1 + 8, y, "0.00", NORMAL, black, 0);
            y += ZEILE_F;
        }
    }

    // 7.
    Update_View_Area(area);
}
