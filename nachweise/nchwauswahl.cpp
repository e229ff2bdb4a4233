// Standard factor rows, Lastfall selection and the selection list; see nchwauswahl.h.
#include "nachweise/nchwauswahl.h"

#include "nachweise/nchwbruecke.h"

#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwzustand.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtwin.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>

namespace {

const char SRC[] = "nchwauswahl";
const int TEXT_FONT = 4096;
const int ZEILE = 16;  // pixels from one entry to the next

// Position in the gamma tables for a kind code; -1 for a code that has none.
int gammaPosition(int kind)
{
    if (kind >= 1 && kind <= 6)
        return kind - 1;
    return kind > 98 ? 5 : -1;
}

// Fills the row of one entry; false when its kind or category leaves it out.
bool fillRow(NchwFaktorzeile &row, int nummer, const NchwEinwirkung *e, const double *gammaFav,
             const double *gammaUnf, const double *psiLead, const double *psiAcc, int *position)
{
    const int pos = gammaPosition(e->kind);
    if (pos < 0 || e->kategorie > 10)
        return false;
    row.nummer = nummer;
    row.gammaSup = gammaUnf[pos];
    row.gammaInf = gammaFav[pos];
    if (pos == 1 || pos == 3) {
        const int c = std::max(e->kategorie, 0);
        row.psiLead = psiLead[c];
        row.psiAcc = psiAcc[c];
    } else {
        row.psiLead = 1.0;
        row.psiAcc = 1.0;
    }
    *position = pos;
    return true;
}

NchwFaktorzeile *allocRows(int n)
{
    return static_cast<NchwFaktorzeile *>(
        KVTCalloc(SRC, __LINE__, "null", n, sizeof(NchwFaktorzeile)));
}

int bemessungssituation = -1;

// ---- selection list ---------------------------------------------------------------------------

struct Anzeige {
    int kind = NCHW_LISTE_LASTFAELLE;
    int lastfallMode = 0;
    int genMode = 0;
    int filter = 0;
    int rows = 14;
    int columnWidth = 200;
    int scrollX = 0;
    int scrollY = 0;
} anzeige;

struct Farben {
    int back, selected, grey, legend, black, white, red, green;
} farben;

// The list's colours as palette indices, looked up at every drawing: a colour once made keeps its
// index, so this costs a few comparisons, and after the palette was set up anew (a new screen
// model) the list never draws with an index that now holds another colour.
void mapColours()
{
    farben.back = Nearest_Color_Index(255, 251, 240);
    farben.selected = Nearest_Color_Index(160, 224, 128);
    farben.grey = Nearest_Color_Index(144, 144, 144);
    farben.legend = Nearest_Color_Index(90, 130, 170);
    farben.black = Nearest_Color_Index(0, 0, 0);
    farben.white = Nearest_Color_Index(255, 255, 255);
    farben.red = Nearest_Color_Index(200, 0, 0);
    farben.green = Nearest_Color_Index(0, 140, 0);
}

// The selection box picture centred on (cx, cy): a framed white box, ticked or empty.
void drawBox(int cx, int cy, bool ticked)
{
    pxFgc(farben.white);
    pxRect(cx - 4, cy - 4, cx + 4, cy + 4);
    pxFgc(farben.black);
    pxFRct(cx - 4, cy - 4, cx + 4, cy + 4);
    if (ticked) {
        pxLine(cx - 2, cy, cx - 1, cy + 2);
        pxLine(cx - 1, cy + 2, cx + 2, cy - 2);
        pxLine(cx - 2, cy - 1, cx - 1, cy + 1);
        pxLine(cx - 1, cy + 1, cx + 2, cy - 3);
    }
}

// The favourability picture centred on (cx, cy): a red triangle pointing down for
// "ungünstig wirkend", a green one pointing up for "günstig wirkend".
void drawSymbol(int cx, int cy, bool unguenstig)
{
    const int d = unguenstig ? 1 : -1;
    int xs[3] = {cx - 4, cx + 4, cx};
    int ys[3] = {cy - 3 * d, cy - 3 * d, cy + 4 * d};
    pxFgc(unguenstig ? farben.red : farben.green);
    pxFill(3, xs, ys);
}

// The rectangle of a toggle pass, normalised; inactive when given as -1.
struct Treffer {
    bool active;
    int x0, y0, x1, y1;
    bool meets(int rx0, int ry0, int rx1, int ry1) const
    {
        return active && x0 <= rx1 && x1 >= rx0 && y0 <= ry1 && y1 >= ry0;
    }
};

// Walks the entries row by row, column by column.
struct Layout {
    int top;
    int x, y;
    int row = 0;  // rows used in the current column
    int rows;
    int columnWidth;
    void next()
    {
        y += ZEILE;
        if (++row >= rows) {
            row = 0;
            x += columnWidth;
            y = top;
        }
    }
    void newColumn()
    {
        if (row == 0)
            return;
        row = 0;
        x += columnWidth;
        y = top;
    }
};

// Draws one entry and toggles it when hit; symbol: -1 none, else the favourability switch.
void drawEntry(const Layout &l, const char *label, int *selected, int *unguenstig, bool lastfall,
               const Treffer &hit, bool *symbolShown)
{
    const int x = l.x, y = l.y;
    const int end = x + Text_Width_Font(label, TEXT_FONT);
    if (unguenstig && hit.meets(hit.x0, y - 10, hit.x0, y) && hit.x0 >= end + 4 &&
        hit.x0 <= end + 16)
        *unguenstig = !*unguenstig;
    else if (hit.meets(x - 18, y - 10, end + (lastfall ? 1 : 0), y))
        *selected = !*selected;
    const bool on = *selected != 0;
    pxFgc(on ? farben.selected : farben.back);
    pxRect(x - 19, y - 11, end + (unguenstig ? 20 : 7), y + 3);
    drawBox(x - 12, y - 4, on);
    pxFgc(on ? farben.black : farben.grey);
    Pop_RFont(TEXT_FONT);
    pxText(x, y, label, -1);
    Push_RFont();
    if (unguenstig) {
        drawSymbol(end + 11, y - 4, *unguenstig != 0);
        *symbolShown = true;
    }
}

void drawLegend(int x, int y)
{
    pxFgc(farben.legend);
    pxLine(x, y - 8, x, y + 110);
    pxLine(x + 2, y - 8, x + 2, y + 110);
    const int tx = x + 12;
    pxFgc(farben.black);
    Pop_RFont(TEXT_FONT);
    pxText(tx, y + 4, "Das Symbol hinter den", -1);
    pxText(tx, y + 17, "Eigengewichtslastf\x84" "llen", -1);
    pxText(tx, y + 30, "bedeutet:", -1);
    pxText(tx + 16, y + 46, "ung\x81" "nstig wirkend", -1);
    pxText(tx + 16, y + 62, "g\x81" "nstig wirkend", -1);
    pxText(tx, y + 80, "Sie k\x94" "nnen den aktuellen", -1);
    pxText(tx, y + 93, "Zustand des Symbols durch", -1);
    pxText(tx, y + 106, "Anklicken ver\x84" "ndern.", -1);
    Push_RFont();
    drawSymbol(tx + 5, y + 42, true);
    drawSymbol(tx + 5, y + 58, false);
}

} // namespace

NchwFaktorzeile *Calc_Standard_Extremierung_Faktoren(int lastfaelle, const double *gammaFav,
                                                     const double *gammaUnf,
                                                     const double *psiLead, const double *psiAcc,
                                                     int *count, int all)
{
    if (!gammaFav || !gammaUnf || !psiLead || !psiAcc)
        return nullptr;
    const int n = lastfaelle ? Count_Nchw_Lastfaelle() : Count_Nchw_Einwirkungen();
    int selected = 0;
    for (int i = 0; i < n; ++i)
        if (lastfaelle ? Get_Nchw_Lastfall(i)->selected : Get_Nchw_Einwirkung(i)->selected)
            ++selected;
    if (selected == 0)
        return nullptr;
    NchwFaktorzeile *rows = allocRows(selected);
    if (!rows)
        return nullptr;
    int used = 0;
    for (int i = 0; i < n; ++i) {
        const NchwLastfall *lf = lastfaelle ? Get_Nchw_Lastfall(i) : nullptr;
        const NchwEinwirkung *e = lastfaelle ? lf->einwirkung : Get_Nchw_Einwirkung(i);
        if (!e || !(lastfaelle ? lf->selected : e->selected))
            continue;
        NchwFaktorzeile &row = rows[used];
        int pos = 0;
        if (!fillRow(row, lastfaelle ? lf->nummer : e->nummer, e, gammaFav, gammaUnf, psiLead,
                     psiAcc, &pos))
            continue;
        if (!all) {
            const bool psiOk = (pos != 1 && pos != 3) || row.psiLead > 0 || row.psiAcc > 0;
            const bool gammaOk = lastfaelle ? (row.gammaSup > 0 || row.gammaInf > 0)
                                            : row.gammaSup > 0;
            if (!psiOk || !gammaOk)
                continue;
        }
        ++used;
    }
    *count = used;
    return rows;
}

NchwFaktorzeile *Get_Nchw_Lastfall_Auswahl(NchwTreeNachweis *check, int *count, int all)
{
    const int n = Count_Nchw_Lastfaelle();
    int selected = 0, accidental = 0, seismic = 0;
    for (int i = 0; i < n; ++i) {
        NchwLastfall *lf = Get_Nchw_Lastfall(i);
        if (!lf->selected)
            continue;
        if (lf->gruppe && lf->gruppe->typ > 100) {
            const int s = Get_Bemessungssituation_Of_Typ(lf->gruppe->typ);
            if (s > 0 && !all) {
                lf->selected = 0;
                continue;
            }
            accidental += s == 1;
            seismic += s == 2;
        }
        ++selected;
    }
    if (selected == 0)
        return nullptr;
    NchwFaktorzeile *rows = allocRows(selected);
    if (!rows)
        return nullptr;

    int situation = 0;
    if (accidental > 0 && seismic == 0) {
        const char *lines[] = {"Die aktuelle Auswahl bewirkt eine ",
                               "au\xE1" "ergew\x94" "hnliche Bemessungssituation."};
        Nchw_Warnung(nullptr, lines, 2);
        situation = 1;
    } else if (accidental > 0) {
        const char *lines[] = {"Die aktuelle Auswahl enth\x84" "lt sowohl Sonderlasten als",
                               "auch Lasten vom Typ \"Erdbeben\". Diese Kombination",
                               "ist von der Norm nicht abgedeckt. Sie wird hier als",
                               "au\xE1" "ergew\x94" "hnliche Bemessungssituation behandelt!"};
        Nchw_Warnung("Warnung", lines, 4);
        situation = 1;
    } else if (seismic > 0) {
        const char *lines[] = {"Die aktuelle Auswahl bewirkt eine ",
                               "Bemessungssituation vom Typ \"Erdbeben\"."};
        Nchw_Warnung(nullptr, lines, 2);
        situation = 2;
    }
    Set_Bemessungssituation(situation);

    const int typ = check && check->typ ? check->typ->nachweistyp : 0;
    const int *options = check ? check->werte : nullptr;
    int used = 0;
    for (int i = 0; i < n; ++i) {
        const NchwLastfall *lf = Get_Nchw_Lastfall(i);
        if (!lf->selected)
            continue;
        NchwFaktorzeile row = {lf->nummer, 0, 0, 0, 0};
        const bool bridge = lf->gruppe && lf->gruppe->typ > 100;
        if (bridge)
            Get_Kombinationsfaktoren(typ, lf->gruppe->typ, options, &row.psiLead, &row.psiAcc,
                                     &row.gammaSup, &row.gammaInf);
        if (!all && !(bridge && (row.psiLead > 0 || row.psiAcc > 0) &&
                      (row.gammaSup > 0 || row.gammaInf > 0)))
            continue;
        rows[used++] = row;
    }
    *count = used;
    return rows;
}

void Set_Nchw_Auswahl_Modus(int kind, int lastfallMode, int genMode, int rowsPerColumn,
                            int columnWidth)
{
    anzeige.kind = kind;
    anzeige.lastfallMode = lastfallMode;
    anzeige.genMode = genMode;
    anzeige.rows = std::max(rowsPerColumn, 1);
    anzeige.columnWidth = columnWidth;
}

void Set_Nchw_Einwirkung_Filter(int on)
{
    anzeige.filter = on;
}

int Get_Nchw_Einwirkung_Filter(void)
{
    return anzeige.filter;
}

int Get_Nchw_Auswahl_Scroll(void)
{
    return anzeige.scrollX;
}

int Get_Nchw_Auswahl_Scroll_Y(void)
{
    return anzeige.scrollY;
}

void Draw_Nchw_Lastfall_Auswahl(int x, int y, int x0, int y0, int x1, int y1)
{
    mapColours();
    Treffer hit = {!(x0 == -1 && y0 == -1 && x1 == -1 && y1 == -1), std::min(x0, x1),
                   std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    Layout l;
    l.top = y + 21;
    l.x = x + 30;
    l.y = l.top;
    l.rows = anzeige.rows;
    l.columnWidth = anzeige.columnWidth;
    bool symbolShown = false;

    if (anzeige.kind == NCHW_LISTE_LASTFAELLE) {
        const bool symbols =
            anzeige.lastfallMode > 0 && anzeige.genMode != 3 && anzeige.genMode != 4;
        for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
            NchwLastfall *lf = Get_Nchw_Lastfall(i);
            const bool symbol = symbols && lf->einwirkung && lf->einwirkung->kind == 1;
            drawEntry(l, lf->label, &lf->selected, symbol ? &lf->unguenstig : nullptr, true, hit,
                      &symbolShown);
            l.next();
        }
        if (anzeige.lastfallMode == 2 && Count_Nchw_Imperfektionen() > 0) {
            if (l.row > 9)
                l.newColumn();
            else if (l.row > 0)
                l.next();
            pxFgc(farben.black);
            Pop_RFont(TEXT_FONT);
            pxText(l.x - 18, l.y, "Imperfektionen:", -1);
            pxText(l.x - 17, l.y, "Imperfektionen:", -1);
            Push_RFont();
            l.next();
            for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i) {
                NchwImperfektion *imp = Get_Nchw_Imperfektion(i);
                drawEntry(l, imp->label, &imp->selected, nullptr, true, hit, &symbolShown);
                l.next();
            }
        }
    } else {
        for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i) {
            NchwEinwirkung *e = Get_Nchw_Einwirkung(i);
            if (anzeige.filter && (e->kind < 2 || e->kind > 4))
                continue;
            drawEntry(l, e->label, &e->selected, nullptr, false, hit, &symbolShown);
            l.next();
        }
    }

    if (symbolShown) {
        if (anzeige.rows - l.row < 10)
            l.newColumn();
        drawLegend(l.x - 18, l.y);
    }
}

void Draw_Nchw_Lastfall_Auswahl_Callback(int, int scrollX, int scrollY, int x1, int y1, int x2,
                                         int y2, void *)
{
    mapColours();
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(x1, y1, x2, y2);
    pxBgc(farben.back);
    pxCls();
    anzeige.scrollX = scrollX;
    anzeige.scrollY = scrollY;
    Draw_Nchw_Lastfall_Auswahl(x1 - scrollX, y1 - scrollY, -1, -1, -1, -1);
    pxView(v[0], v[1], v[2], v[3]);
}

namespace {
KombinationsfaktorenHook kombiHook = nullptr;
}

void Set_Kombinationsfaktoren_Hook(KombinationsfaktorenHook hook) { kombiHook = hook; }

void Get_Kombinationsfaktoren(int nachweistyp, int kind, const int *options, double *f1,
                              double *f2, double *f3, double *f4)
{
    if (kombiHook) {
        kombiHook(nachweistyp, kind, options, f1, f2, f3, f4);
        return;
    }
    Bruecken_Vorbereitung();
    const int regel = Bruecken_Regel(nachweistyp, options);
    if (regel < 0)
        return;
    double f[4] = {1.0, 1.0, 1.0, 0.0};
    if (regel > 0)
        Bruecken_Regel_Faktoren(regel, nachweistyp, kind, options, f);
    double *out[4] = {f1, f2, f3, f4};
    for (int i = 0; i < 4; ++i)
        if (out[i])
            *out[i] = f[i];
}

void Set_Bemessungssituation(int situation)
{
    const int app = CurOb_Application_Number();
    if (app == 114 || app == 115)
        bemessungssituation = situation;
}

int Get_Bemessungssituation(void)
{
    return bemessungssituation;
}
