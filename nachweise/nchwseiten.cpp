// The object pane of the check manager; see nchwseiten.h.
#include "nachweise/nchwseiten.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwverwaltung.h"
#include "nachweise/nchwzustand.h"

#include "kvtlib/kvttext.h"
#include "kvtlib/kvtwin.h"
#include "mutools/sheetcentre.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/stringlist.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Fills one pane of a sheet with one of several pages: a check, an extremization rule, a load
// collective, a generation rule or the hints of an empty page. The two build functions create
// controls and tables and bind them to fields of the shared page state. The show functions first
// clear the other pages, then draw the texts, copy the node's values into those fields and switch
// the controls on. Positions are relative to the origin kept in that state, so it has to be set
// before drawing. An overview sheet of the load collectives, sorting and picture palettes are
// served from here as well.
NchwPageState makeState()
{
    NchwPageState s = {};
    s.currentKind = s.currentIndex = -1;
    s.nachweisArea = -1;
    return s;
}

// Switches the handles off (unknown handles are ignored by the sheet layer).
void switchOff(const int *handles)
{
    // A handle of 0 belongs to a control not built yet and is skipped, so the Clear functions may
    // run before their page is built.
    for (int i = 0; i < NCHW_PAGE_CONTROLS; ++i)
        if (handles[i])
            Change_Activity_PS(handles[i], 0);
}

// The pane filled with the sheet colour (only on a sheet).
void clearPane()
{
    if (Count_Prop_Sheets() == 0)
        return;
    const NchwPageState &s = Nchw_Page_State();
    int dx = 0, dy = 0;
    // The px calls here take true screen positions, so the sheet's displacement is added by hand;
    // the text and area calls ending in _to_PS are given positions without it.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    pxFgc(GetKVTColor(-1));
    pxRect(s.originX + 263 + dx, s.originY + 73 + dy, s.originX + 599 + dx, s.originY + 424 + dy);
}

// ---- the extremization and load-collective pages ----

enum { SEITE_FONT = 4096, SEITE_KLEIN = 0x1002, ZEILE = 14 };
// First y and number of visible lines of each table. With 14 pixels a line they end at 271 + 126 =
// 397 and 182 + 224 = 406, above the pane's lower edge at 424.
enum { EXTR_TABELLE_Y = 271, EXTR_ZEILEN = 9, LKOM_TABELLE_Y = 182, LKOM_ZEILEN = 16 };
// Left edges of the table columns (relative to the sheet origin) and the columns' widths.
const int EXTR_SPALTE_X[5] = {291, 341, 395, 449, 503};
// Left edge plus width must not pass the next left edge, since pageTable turns the difference into
// a gap: 291 + 44 = 335 leaves 6 up to 341.
const int EXTR_SPALTE_BREITE[5] = {44, 48, 48, 48, 48};
const int LKOM_SPALTE_X[4] = {280, 334, 401, 480};
const int LKOM_SPALTE_BREITE[4] = {46, 56, 56, 56};

// Receives a copy of the strings passed to text() while it is set; null means off. The vector
// belongs to whoever set it. A text drawn by doubled() is recorded twice.
std::vector<std::string> *textRecorder = nullptr;

// Text relative to the sheet origin.
void text(int dx, int dy, const char *t, int font = SEITE_FONT)
{
    if (textRecorder)
        textRecorder->push_back(t);
    const NchwPageState &s = Nchw_Page_State();
    Draw_Funny_Text_to_PS(s.originX + dx, s.originY + dy, t, font, 0);
}

// A text made bold by drawing it a second time one pixel to the right.
void doubled(int dx, int dy, const char *t)
{
    text(dx, dy, t);
    text(dx + 1, dy, t);
}

// A line of the colour at true screen positions relative to the sheet origin.
void pixelLine(int colour, int dx1, int dy1, int dx2, int dy2, int width = 1)
{
    const NchwPageState &s = Nchw_Page_State();
    int mx = 0, my = 0;
    Inquire_Prop_Sheet_Displacement(&mx, &my);
    pxFgc(colour);
    pxTkLn(s.originX + dx1 + mx, s.originY + dy1 + my, s.originX + dx2 + mx,
           s.originY + dy2 + my, width);
}

// The pane cleared and framed.
void framedPane()
{
    const NchwPageState &s = Nchw_Page_State();
    // The clearing has to come before the frame, which has the same corners and would be painted
    // over.
    clearPane();
    Draw_Funny_Area_to_PS(2, s.originX + 263, s.originY + 73, s.originX + 599, s.originY + 424, 1);
}

// A page table switched off, its lines 14 pixels high and its columns at their left edges
// (relative to the sheet origin x; y is the table's top).
int pageTable(int x, int y, int code, const PS_TABLE_COLUMN *columns, int count, int lines,
              const int *left, const int *width)
{
    const int table = Add_Table_to_PS(x + left[0], y, 0, code, count, columns, lines, lines);
    Set_Table_Row_Height_PS(table, ZEILE);
    // right is the right edge of the column before, and the geometry call gets the distance from
    // it. In the rule table column 0 gives 0 and right = 335, column 1 gives 341 - 335 = 6 and
    // right = 389, column 2 again 6.
    int right = left[0];
    for (int c = 0; c < count; ++c) {
        Set_Table_Column_Geometry_PS(table, c, left[c] - right, width[c]);
        right = left[c] + width[c];
    }
    return table;
}

// For names that are drawn: blanks go at both ends. The edit fields are filled with TRIM_TRAILING
// alone and so keep leading blanks.
void trimmedName(const char *name, char *out, size_t size)
{
    Copy_String_Trim_Pad(name, out, size, TRIM_LEADING | TRIM_TRAILING);
}

// "zum Nachweis:" with the check's name drawn twice one pixel apart, and a line under both.
void checkLine(int dy, const NchwTreeNachweis *check)
{
    char name[NCHW_NAME_LEN + 1];
    trimmedName(check ? check->name : "", name, sizeof name);
    text(273, dy, "zum Nachweis:");
    doubled(273 + Text_Width_Font("zum Nachweis:", SEITE_FONT) + 8, dy, name);
    const NchwPageState &s = Nchw_Page_State();
    Draw_Funny_Line_to_PS(3, s.originX + 270, s.originY + dy + 9, s.originX + 592,
                          s.originY + dy + 9);
}

// A factor as the table cell's text.
void setNumber(int table, int row, int column, double value)
{
    char t[40];
    std::snprintf(t, sizeof t, "%.10g", value);  // the column shows it in its format
    Set_Table_Cell_of_PS(table, row, column, t);
}

// The table emptied and filled with one line per row (at least the lines shown).
template <typename Row, typename Values>
void fillTable(int table, int lines, const Row *rows, int count, Values values)
{
    Clear_Table_of_PS(table);
    // The table gets at least the rows the page shows: 4 factor rows in a table of 9 lines give 9
    // rows, 12 give 12. The rows past count stay empty, and with rows null the whole table does.
    Set_Table_Rows_PS(table, std::max(lines, count));
    for (int i = 0; i < count && rows; ++i) {
        const std::vector<double> v = values(rows[i]);
        for (size_t c = 0; c < v.size(); ++c)
            setNumber(table, i, int(c), v[c]);
    }
}

// The place of a node in its list.
template <typename T> int positionOf(const T *node)
{
    // Counts the nodes before it, so the first has place 0. The result holds only until the list
    // is sorted or changed.
    int i = 0;
    for (const T *p = node->prev; p; p = p->prev)
        ++i;
    return i;
}

// Activities and text colours of the load-collective table and the mode buttons by table mode.
void applyLkomMode(const NchwTreeLastkollektiv *k)
{
    // k may be null; only the next and previous buttons look at it. Activity 1 means usable, -1
    // shown but locked, 0 switched off.
    NchwPageState &s = Nchw_Page_State();
    const int m = s.tableMode;
    const int table = s.lkomControls[LKOM_SEITE_TABELLE];
    // Mode 0 locks the four columns. Mode 1 opens the number and both factors, and the product
    // follows from them. Modes 2 and 3 open the number and the product instead; the first factor
    // follows in mode 2, the second in mode 3, and both factor columns stay locked.
    const int activity[4] = {m >= 1 ? 1 : -1, m == 1 ? 1 : -1, m == 1 ? 1 : -1, m >= 2 ? 1 : -1};
    // the column whose value the mode computes
    const int computed = m == 1 ? 3 : m == 2 ? 1 : m == 3 ? 2 : -1;
    for (int c = 0; c < 4; ++c) {
        Set_Table_Column_Activity_PS(table, c, activity[c]);
        // Editable columns leave the colour to the table, the computed one gets the sheet colour
        // and the locked rest black. In mode 2 that is columns 0 and 3 by activity, 1 in the sheet
        // colour and 2 black.
        const int colour = activity[c] == 1 ? PS_TABLE_TEXT_BY_ACTIVITY
                           : c == computed  ? GetKVTColor(-1)
                                            : Nearest_RGB_Color(0, 0, 0);
        Set_Table_Column_Text_Color_PS(table, c, colour);
    }
    const int *h = s.lkomControls;
    Change_Activity_PS(h[LKOM_SEITE_NAECHSTES], k && k->next ? 1 : -1);
    Change_Activity_PS(h[LKOM_SEITE_VORHERIGES], k && k->prev ? 1 : -1);
    for (int i : {LKOM_SEITE_DUPLIZIEREN, LKOM_SEITE_UEBERSICHT, LKOM_SEITE_ERZEUGEN})
        Change_Activity_PS(h[i], 1);
    Change_Activity_PS(h[LKOM_SEITE_MODUS0], m != 0 ? 1 : -1);
    Change_Activity_PS(h[LKOM_SEITE_MODUS1], m != 1 ? 1 : -1);
    Change_Activity_PS(h[LKOM_SEITE_MODUS2], m != 2 ? 1 : -1);
    Change_Activity_PS(h[LKOM_SEITE_MODUS3], m != 3 ? 1 : -1);
}

// The faces of the load-collective page's buttons, drawn on the sheet and taken by the buttons.
struct LkomKnopf {
    // index is the place in lkomControls; code is given to the button and also picks the face in
    // drawKnopfFace; dx and dy are relative to the sheet origin.
    int index, code, dx, dy, width, height;
    const char *comment;
};
// The codes do not run in step with the entries (38 stands before 37). A new entry needs its own
// code and, where the text faces of the default branch do not fit, its own case in drawKnopfFace.
const LkomKnopf LKOM_KNOEPFE[] = {
    {LKOM_SEITE_NAECHSTES, 33, 556, 181, 17, 21, "n\x84" "chstes\nLastkollektiv\nbearbeiten"},
    {LKOM_SEITE_VORHERIGES, 34, 574, 181, 17, 21,
     "vorangegangenes\nLastkollektiv\nbearbeiten"},
    {LKOM_SEITE_DUPLIZIEREN, 35, 556, 204, 35, 26, "Lastkollektiv duplizieren"},
    {LKOM_SEITE_UEBERSICHT, 36, 556, 233, 35, 26,
     "\x9A" "bersicht \x81" "ber alle\nLastkollektive zum\naktuellen Nachweis"},
    {LKOM_SEITE_ERZEUGEN, 38, 556, 275, 35, 26, "Tabelleninhalt (neu) erzeugen"},
    {LKOM_SEITE_MODUS0, 37, 556, 318, 35, 23, "Tabelle nicht bearbeiten"},
    {LKOM_SEITE_MODUS1, 39, 556, 343, 35, 23, "\xB8/\xC0-Spalten bearbeiten"},
    {LKOM_SEITE_MODUS2, 40, 556, 368, 35, 23,
     "Faktor-Spalte bearbeiten\n(mit Auswirkung auf \xB8)"},
    {LKOM_SEITE_MODUS3, 41, 556, 393, 35, 23,
     "Faktor-Spalte bearbeiten\n(mit Auswirkung auf \xC0)"},
};

// A small table of three columns and rows in the box.
void tableIcon(int x, int y, int colour)
{
    // Horizontals at 0, 4, 8 and 12 bound three rows, verticals at 0, 7 and 14 two columns.
    pixelLine(colour, x, y, x + 14, y);
    pixelLine(colour, x, y + 12, x + 14, y + 12);
    for (int i = 0; i <= 14; i += 7)
        pixelLine(colour, x + i, y, x + i, y + 12);
    pixelLine(colour, x, y + 4, x + 14, y + 4);
    pixelLine(colour, x, y + 8, x + 14, y + 8);
}

// Paints the face straight onto the sheet at the button's later place. Build_Lkom_Page has the
// button take over this picture afterwards, so the drawing must be finished before.
void drawKnopfFace(const LkomKnopf &k)
{
    const NchwPageState &s = Nchw_Page_State();
    const int x = k.dx, y = k.dy, w = k.width, h = k.height;
    const int black = Nearest_RGB_Color(0, 0, 0), blue = Nearest_RGB_Color(0, 0, 160);
    const int red = Nearest_RGB_Color(200, 0, 0), green = Nearest_RGB_Color(0, 140, 0);
    Draw_Funny_Area_to_PS(1, s.originX + x, s.originY + y, s.originX + x + w - 1,
                          s.originY + y + h - 1, 1);
    const int cx = x + w / 2, cy = y + h / 2;
    switch (k.code) {
    case 33:  // a triangle pointing down
    case 34:  // and up
        // Five rows, each 2 pixels shorter than the one before, from cx - 4..cx + 4 to the single
        // point cx. Code 34 runs the same rows upwards.
        for (int i = 0; i < 5; ++i) {
            const int row = k.code == 33 ? cy - 2 + i : cy + 2 - i;
            pixelLine(blue, cx - 4 + i, row, cx + 4 - i, row);
        }
        break;
    case 35:  // two sheets, one over the other
        pixelLine(black, cx - 9, cy - 7, cx + 3, cy - 7);
        pixelLine(black, cx - 9, cy - 7, cx - 9, cy + 3);
        pixelLine(black, cx + 3, cy - 7, cx + 3, cy - 4);
        for (int i = 0; i <= 10; i += 10) {
            pixelLine(blue, cx - 4, cy - 4 + i, cx + 8, cy - 4 + i);
        }
        pixelLine(blue, cx - 4, cy - 4, cx - 4, cy + 6);
        pixelLine(blue, cx + 8, cy - 4, cx + 8, cy + 6);
        break;
    case 36:
        tableIcon(cx - 12, cy - 6, black);
        tableIcon(cx - 2, cy - 4, blue);
        break;
    case 38:  // a table with a green plus
        tableIcon(cx - 12, cy - 6, black);
        pixelLine(green, cx + 5, cy, cx + 13, cy, 2);
        pixelLine(green, cx + 9, cy - 4, cx + 9, cy + 4, 2);
        break;
    case 37:  // a table crossed out
        tableIcon(cx - 7, cy - 6, black);
        pixelLine(red, cx - 9, cy - 8, cx + 9, cy + 8, 2);
        break;
    default: {  // the columns the mode edits
        const char *t = k.code == 39 ? "\xB8/\xC0" : k.code == 40 ? "F\xAF\xB8" : "F\xAF\xC0";
        text(cx - Text_Width_Font(t, SEITE_FONT) / 2, cy + 4, t);
        break;
    }
    }
}

void allocMessage(const char *line)
{
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message(line);
    Draw_Message();
}

// Kept outside the palette functions so that Reset_Nchw_Picture_Palettes can clear them; 0 is
// blue, 1 red, 2 yellow.
bool g_paletteFilled[3] = {false, false, false};

const int *palette(int *store, bool &filled, std::initializer_list<int> colours)
{
    // Filled at the first call and again after a reset; places past the list become -1. The store
    // has to hold the whole list, 7 entries for the yellow palette. It is filled in place, so
    // pointers handed out earlier show the new values after a reset.
    if (!filled) {
        int i = 0;
        for (int c : colours)
            store[i++] = c;
        for (; i < NCHW_PALETTE_SIZE; ++i)
            store[i] = -1;
        filled = true;
    }
    return store;
}

// ---- overview "Faktoren" ----

enum { UEB_NAMEN = 150, UEB_SPALTE = 35, UEB_OBEN = 60, UEB_ZEILE = 18, UEB_FONT = 0x1000 };

SHEET_CENTRE uebersichtCentre;

// The bit of value 2 in rechenmodus makes the overview add columns for the imperfections; a
// missing owner or type counts as linear.
bool nonlinearOwner(const NchwTreeNachweis *owner)
{
    return owner && owner->typ && (owner->typ->rechenmodus & 2);
}

// Width in pixels of the longest label. The labels stand turned under the table, so this width
// becomes height of the sheet. Imperfections are measured for linear checks too, where they take
// room without being drawn.
int longestLastfallName()
{
    int w = 0;
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i)
        w = std::max(w, Text_Width_Font(Get_Nchw_Lastfall(i)->label, UEB_FONT));
    for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i)
        w = std::max(w, Text_Width_Font(Get_Nchw_Imperfektion(i)->label, UEB_FONT));
    return w;
}

// A text centred on x.
void centred(int area, int x, int y, const char *text, int colour)
{
    Add_Label_to_View_Area(area, x - Text_Width_Font(text, UEB_FONT) / 2, y, text, UEB_FONT,
                           colour, 0);
}

// The product of the load collective's row with the number, or false without such a row.
bool productOf(const NchwTreeLastkollektiv *k, int nummer, double *product)
{
    // The first row with the number wins. On false the product is left untouched, so the result
    // has to be tested before it is used.
    for (int i = 0; i < k->zeilenCount; ++i)
        if (k->zeilen[i].nummer == nummer) {
            *product = k->zeilen[i].produkt;
            return true;
        }
    return false;
}

// owner must not be null; Show_Lkom_Uebersicht returns earlier without one. The rows are the load
// collectives, the columns numbers, and a cell shows the product found by number.
void fillUebersicht(int area, const NchwTreeNachweis *owner)
{
    const int blue = Nearest_RGB_Color(0, 0, 100), red = Nearest_RGB_Color(200, 0, 0);
    const int olive = Nearest_RGB_Color(200, 200, 0), grey = Nearest_RGB_Color(128, 128, 128);
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Label_to_View_Area(area, 35, 15, "Faktoren", 0x11000, blue, 0);

    // The columns: load cases, then (nonlinear) imperfections, each with its number.
    std::vector<int> numbers;
    std::vector<const char *> names;
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        numbers.push_back(Get_Nchw_Lastfall(i)->nummer);
        names.push_back(Get_Nchw_Lastfall(i)->label);
    }
    const int nLf = static_cast<int>(numbers.size());
    if (nonlinearOwner(owner))
        for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i) {
            // Negated as in the rows of a load collective, where imperfections carry negative
            // numbers; productOf could not match them otherwise.
            numbers.push_back(-Get_Nchw_Imperfektion(i)->nummer);
            names.push_back(Get_Nchw_Imperfektion(i)->label);
        }
    const int nCols = static_cast<int>(numbers.size());
    // Right edge of the grid: four columns end at 150 + 35 * 4 = 290. Downwards, three rows stand
    // at 60, 78 and 96; bottom becomes 60 + 54 - 10 = 104 and the closing line lies at 108.
    const int right = UEB_NAMEN + UEB_SPALTE * nCols;
    int rows = 0;
    for (const NchwTreeLastkollektiv *k = owner->firstLkom; k; k = k->next)
        ++rows;
    const int bottom = UEB_OBEN + UEB_ZEILE * rows - 10;

    if (nLf > 2)
        Add_Label_to_View_Area(area, UEB_NAMEN + 4, 24, "Lastf\x84lle ....", UEB_FONT, grey, 0);
    if (nCols > nLf && nCols - nLf > 0)
        Add_Label_to_View_Area(area, UEB_NAMEN + UEB_SPALTE * nLf + 4, 24, "Imperfektionen ....",
                               UEB_FONT, grey, 0);
    char text[32];
    for (int c = 0; c < nCols; ++c) {
        const int x = UEB_NAMEN + UEB_SPALTE * c;
        std::snprintf(text, sizeof text, "%d", numbers[c]);
        centred(area, x + UEB_SPALTE / 2, 38, text, c < nLf ? blue : red);
        Add_Line_to_View_Area(area, x, 28, x, bottom + 4, black);
        // the name under the column, turned by 270 degrees
        Add_Rotated_Label_to_View_Area(area, x + UEB_SPALTE / 2 - 4, bottom + 14, names[c],
                                       UEB_FONT, black, 270);
    }
    Add_Line_to_View_Area(area, right, 28, right, bottom + 4, black);

    int y = UEB_OBEN;
    for (const NchwTreeLastkollektiv *k = owner->firstLkom; k; k = k->next, y += UEB_ZEILE) {
        char name[NCHW_KNOTEN_NAME_LEN + 1];
        Copy_String_Trim_Pad(k->name, name, sizeof name, TRIM_LEADING | TRIM_TRAILING);
        std::snprintf(text, sizeof text, "%d: ", k->nummer);
        std::string line = std::string(text) + name;
        Add_Label_to_View_Area(area, 10, y, line.c_str(), UEB_FONT, blue, 0);
        for (int c = 0; c < nCols; ++c) {
            const int cx = UEB_NAMEN + UEB_SPALTE * c + UEB_SPALTE / 2;
            double product = 0;
            // A missing number gives an olive dash, which sets it apart from a product of 0,
            // printed as 0.00.
            if (productOf(k, numbers[c], &product)) {
                std::snprintf(text, sizeof text, "%.2f", product);
                centred(area, cx, y, text, blue);
            } else {
                Add_Line_to_View_Area(area, cx - 6, y - 4, cx + 6, y - 4, olive);
            }
        }
        Add_Line_to_View_Area(area, 5, y + 5, right, y + 5, grey);
    }
    // frame of the table
    Add_Line_to_View_Area(area, 5, 44, right, 44, black);
    Add_Line_to_View_Area(area, 5, bottom + 4, right, bottom + 4, black);
}

} // namespace

// The one state shared by the functions here, created at the first call. Its address does not
// change, which the controls rely on: they are bound to fields inside it.
NchwPageState &Nchw_Page_State(void)
{
    static NchwPageState s = makeState();
    return s;
}

// Besides its controls this page has a view area to switch off. The node is only forgotten, not
// changed, and currentKind and currentIndex keep their values until a show function sets them.
void Clear_Nachweis_Page(void)
{
    NchwPageState &s = Nchw_Page_State();
    switchOff(s.nachweisControls);
    if (s.nachweisArea >= 0)
        Change_Activity_View_Area(s.nachweisArea, 0);
    clearPane();
    s.nachweis = nullptr;
}

void Clear_Extremierung_Page(void)
{
    NchwPageState &s = Nchw_Page_State();
    switchOff(s.extremierungControls);
    clearPane();
    s.extremierung = nullptr;
}

// With lkom null, Set_Lkom_Table_Mode just stores the mode and Show_Lkom_Uebersicht returns at
// once. The pane is painted over, so a page has to be drawn after this call.
void Clear_Lkom_Page(void)
{
    NchwPageState &s = Nchw_Page_State();
    switchOff(s.lkomControls);
    clearPane();
    s.lkom = nullptr;
}

void Clear_LkomRegel_Page(void)
{
    NchwPageState &s = Nchw_Page_State();
    switchOff(s.regelControls);
    clearPane();
    s.regel = nullptr;
}

// Creates the controls and stores the origin that the drawing helpers add. The fields are bound by
// address, so the show function has to fill the state and switch the controls on, not create
// anything.
void Build_Extremierung_Page(int x, int y)
{
    NchwPageState &s = Nchw_Page_State();
    s.originX = x;
    s.originY = y;
    int *h = s.extremierungControls;
    h[EXTR_SEITE_NUMMER] = Add_Float_to_PS(x + 273, y + 105, 4, "%4.0f", 0, 25, &s.extrNummer);
    h[EXTR_SEITE_NAME] = Add_Text_to_PS(x + 329, y + 105, 30, 0, 26, s.extrName);
    // Both type buttons are bound to extrTyp, this one with the value 1 and the next with 2, the
    // same values as in the rule's typ.
    h[EXTR_SEITE_STANDARD] =
        Add_Alternativ_Button_to_PS(x + 327, y + 169, 0, 27, 1, 1, 0, 0, &s.extrTyp);
    Add_Aligned_Connected_Text_to_Button_of_PS(h[EXTR_SEITE_STANDARD], "standard", SEITE_FONT, 0);
    h[EXTR_SEITE_UDEF] = Add_Alternativ_Button_to_PS(x + 406, y + 169, 0, 28, 1, 2, 0, 0, &s.extrTyp);
    Add_Aligned_Connected_Text_to_Button_of_PS(h[EXTR_SEITE_UDEF], "benutzerdefiniert", SEITE_FONT,
                                               0);
    h[EXTR_SEITE_MEHR] = Add_Single_Button_to_PS(x + 531, y + 165, 0, 29, nullptr,
                                                 SYMBOLIC_MORE_RASTER, 0);
    static const PS_TABLE_COLUMN columns[5] = {{"%3.0f", 3, -2, nullptr},
                                               {"%4.2f", 4, 1, nullptr},
                                               {"%4.2f", 4, 1, nullptr},
                                               {"%4.2f", 4, 1, nullptr},
                                               {"%4.2f", 4, 1, nullptr}};
    const int table = pageTable(x, y + EXTR_TABELLE_Y, 30, columns, 5, EXTR_ZEILEN, EXTR_SPALTE_X,
                                EXTR_SPALTE_BREITE);
    for (int c = 0; c < 5; ++c)
        Set_Table_Column_Text_Color_PS(table, c, Nearest_RGB_Color(0, 0, 0));
    h[EXTR_SEITE_TABELLE] = table;
}

// Like the rule page, plus buttons whose faces are painted first. The origin has to be stored
// before that, because drawKnopfFace works relative to it.
void Build_Lkom_Page(int x, int y)
{
    NchwPageState &s = Nchw_Page_State();
    s.originX = x;
    s.originY = y;
    int *h = s.lkomControls;
    h[LKOM_SEITE_NUMMER] = Add_Float_to_PS(x + 273, y + 101, 3, "%3.0f", 0, 31, &s.lkomNummer);
    h[LKOM_SEITE_NAME] = Add_Text_to_PS(x + 331, y + 101, 30, 0, 32, s.lkomName);
    static const PS_TABLE_COLUMN columns[4] = {{"%3.0f", 3, -1, nullptr},
                                               {"%5.3f", 5, -1, nullptr},
                                               {"%5.3f", 5, -1, nullptr},
                                               {"%5.3f", 5, -1, nullptr}};
    const int table = pageTable(x, y + LKOM_TABELLE_Y, 42, columns, 4, LKOM_ZEILEN, LKOM_SPALTE_X,
                                LKOM_SPALTE_BREITE);
    h[LKOM_SEITE_TABELLE] = table;
    // the buttons' faces: drawn beside the table, taken over by the buttons
    for (const LkomKnopf &k : LKOM_KNOEPFE) {
        // Static, so that the addresses given to the buttons stay valid after the return.
        static PS_RASTER faces[LKOM_SEITE_CONTROLS];
        faces[k.index] = {k.width, k.height, PS_SYMBOL_NONE};
        drawKnopfFace(k);
        h[k.index] = Add_Single_Button_to_PS(x + k.dx, y + k.dy, 0, k.code, nullptr,
                                             &faces[k.index], 0);
        // Takes the face from the sheet, so it has to follow both the drawing and the creation of
        // the button; clearPane after the loop then wipes the painted originals.
        Snap_Colored_Layout_of_Single_Button(h[k.index]);
        Set_Comment_to_Button_PS(h[k.index], k.comment);
    }
    clearPane();
}

// Brings both type buttons in line with the rule, if one is shown. Each is given the activity it
// already has, so the call serves only to show the new extrTyp.
void Refresh_Extremierung_Typ_Buttons(void)
{
    NchwPageState &s = Nchw_Page_State();
    if (s.extremierung)
        s.extrTyp = s.extremierung->typ;
    for (int i : {EXTR_SEITE_STANDARD, EXTR_SEITE_UDEF}) {
        const int handle = s.extremierungControls[i];
        Change_Activity_PS(handle, ActivState_of_Button_PS(handle));
    }
}

// Returns 0 for null and 1 otherwise. Showing can change the rule itself: autoKind may be dropped
// and typ set to 1 or 2. The other pages are cleared first because each clearing paints over the
// pane. Without a sheet only the drawing is left out.
int Show_Extremierung_Seite(NchwTreeExtremierung *rule)
{
    if (!rule)
        return 0;
    Clear_Nachweis_Page();
    Clear_Lkom_Page();
    Clear_LkomRegel_Page();
    NchwPageState &s = Nchw_Page_State();
    s.extremierung = rule;
    s.emptyShown = 0;
    s.extrNummer = rule->nummer;
    Copy_String_Trim_Pad(rule->name, s.extrName, sizeof s.extrName, TRIM_TRAILING);
    const NchwTreeNachweis *check = rule->owner;
    const bool sheet = Count_Prop_Sheets() > 0;
    const int *h = s.extremierungControls;

    // step 2: the texts
    if (sheet) {
        framedPane();
        text(273, 95, "Extremierungsvorschrift   (Nummer und Bezeichnung)");
        // Drawn again one pixel to the right, this makes only the first word of the line bold.
        text(274, 95, "Extremierungsvorschrift");
        checkLine(143, check);
        Draw_Funny_Area_to_PS(5, s.originX + 268, s.originY + 158, s.originX + 594,
                              s.originY + 240, 0);
        text(278, 183, "Typ:");
        text(278, 210, "\x9A" "berlagerungsregel:");
        const char *regel = rule->regel == 1    ? "DIN 1055-100"
                            : rule->regel == 2  ? "Eurocode"
                            : rule->regel == 4  ? "DIN 18800"
                            : rule->regel == 8  ? "\"charakteristisch\""
                            : rule->regel == 16 ? "DIN 1072"
                            : rule->regel == 32 ? "Br\x81" "ckenbau"
                                                : "";
        doubled(420, 210, regel);
        text(278, 230, "formuliert auf der Basis von");
        doubled(450, 230, rule->basis == 1 ? "Lastf\x84llen" : "Einwirkungen");
        // the column heads
        const int hy = EXTR_TABELLE_Y - 6;
        text(EXTR_SPALTE_X[0] + 4, hy, rule->basis == 1 ? "Lf." : "Einw.");
        // Under rule 8 the two psi columns are not used: they get no heads here, are switched off
        // below and have grey strokes drawn across them.
        if (rule->regel != 8) {
            const bool din18800 = rule->regel == 4;
            text(EXTR_SPALTE_X[1] + 14, hy, "\xB8");
            text(EXTR_SPALTE_X[1] + 22, hy + 3, din18800 ? "NK" : "dom", SEITE_KLEIN);
            text(EXTR_SPALTE_X[2] + 14, hy, "\xB8");
            text(EXTR_SPALTE_X[2] + 22, hy + 3, din18800 ? "HK" : "sub", SEITE_KLEIN);
        }
        for (int c = 3; c <= 4; ++c) {
            text(EXTR_SPALTE_X[c] + 8, hy, "\xC0");
            text(EXTR_SPALTE_X[c] + 16, hy + 3, "F", SEITE_KLEIN);
            text(EXTR_SPALTE_X[c] + 24, hy + 3, c == 3 ? "sup" : "inf", SEITE_KLEIN);
        }
    }
    for (int i : {EXTR_SEITE_NUMMER, EXTR_SEITE_NAME, EXTR_SEITE_MEHR})
        Change_Activity_PS(h[i], 1);

    // step 3: automatic kinds; step 4: the automatic checks take user-defined rules only
    const bool autoRules = Get_Nachweis_Rest() != 0;
    // With Get_Nachweis_Rest at 0 no automatic kind is kept: the rule becomes an ordinary one
    // before its type is decided.
    if (rule->autoKind != 0 && !autoRules)
        rule->autoKind = 0;
    // An automatic rule is forced to typ 1; both type buttons disappear and the kind is written in
    // their place.
    if (rule->autoKind != 0) {
        rule->typ = 1;
        Change_Activity_PS(h[EXTR_SEITE_STANDARD], 0);
        Change_Activity_PS(h[EXTR_SEITE_UDEF], 0);
        const char *kind = rule->autoKind == 1   ? "automatisch, st\x84ndig und vor\x81" "bergehend"
                           : rule->autoKind == 2 ? "automatisch, au\xE1" "ergew\x94hnlich"
                           : rule->autoKind == 4 ? "automatisch, Norddeutsche Tiefebene"
                                                 : "automatisch, Erdbeben";
        if (sheet)
            doubled(327, 183, kind);
    } else {
        Change_Activity_PS(h[EXTR_SEITE_UDEF], 1);
        // For these checks a rule that is not automatic has to be user-defined: the standard
        // button is shown locked and typ becomes 2 in the rule itself. extrTyp is therefore copied
        // only after these branches.
        if (Nchw_Auto_Extremierungen(check)) {
            Change_Activity_PS(h[EXTR_SEITE_STANDARD], -1);
            rule->typ = 2;
        } else {
            Change_Activity_PS(h[EXTR_SEITE_STANDARD], 1);
        }
    }
    s.extrTyp = rule->typ;
    Refresh_Extremierung_Typ_Buttons();

    // step 5: the table
    const int table = h[EXTR_SEITE_TABELLE];
    fillTable(table, EXTR_ZEILEN, rule->zeilen, rule->zeilenCount, [](const NchwFaktorzeile &z) {
        // The order has to match the column heads: the number, psiLead, psiAcc, gammaSup and
        // gammaInf.
        return std::vector<double>{double(z.nummer), z.psiLead, z.psiAcc, z.gammaSup, z.gammaInf};
    });
    const bool charakteristisch = rule->regel == 8;
    // Columns 1 and 2 are off under rule 8 whatever the type; otherwise type 2 opens the factors
    // and other types lock them. Column 0 is not touched here.
    for (int c = 1; c <= 4; ++c)
        Set_Table_Column_Activity_PS(table, c,
                                     charakteristisch && c <= 2 ? 0 : rule->typ == 2 ? 1 : -1);
    Change_Activity_PS(table, 1);
    if (sheet && charakteristisch) {
        const int grey = Nearest_RGB_Color(140, 140, 140);
        for (int i = 0; i < EXTR_ZEILEN; ++i) {
            const int y = EXTR_TABELLE_Y + ZEILE * i + ZEILE / 2;
            pixelLine(grey, EXTR_SPALTE_X[1] + 4, y, EXTR_SPALTE_X[2] + EXTR_SPALTE_BREITE[2] - 4, y);
        }
    }
    if (sheet)
        pxFlsh();

    // step 6: the current object
    s.currentKind = NCHW_OBJ_EXTREMIERUNG;
    s.currentIndex = positionOf(rule);
    return 1;
}

// Same course as the rule page, but the node is not changed. s.lkom is set only at the end, which
// is why applyLkomMode gets the collective as an argument.
void Show_Lkom_Page(NchwTreeLastkollektiv *lkom)
{
    if (!lkom)
        return;
    Clear_Nachweis_Page();
    Clear_Extremierung_Page();
    Clear_LkomRegel_Page();
    NchwPageState &s = Nchw_Page_State();
    s.emptyShown = 0;
    s.lkomNummer = lkom->nummer;
    Copy_String_Trim_Pad(lkom->name, s.lkomName, sizeof s.lkomName, TRIM_TRAILING);
    const int *h = s.lkomControls;
    Change_Activity_PS(h[LKOM_SEITE_NUMMER], 1);
    Change_Activity_PS(h[LKOM_SEITE_NAME], 1);

    if (Count_Prop_Sheets() > 0) {
        framedPane();
        text(273, 92, "Lastkollektiv   (Nummer und Bezeichnung)");
        text(274, 92, "Lastkollektiv");
        checkLine(140, lkom->owner);
        const int hy = LKOM_TABELLE_Y - 5;
        text(LKOM_SPALTE_X[0] + 4, hy, "Lastf.");
        text(LKOM_SPALTE_X[1] + 22, hy, "\xB8");
        text(LKOM_SPALTE_X[2] + 20, hy, "\xC0");
        text(LKOM_SPALTE_X[2] + 28, hy + 3, "F", SEITE_KLEIN);
        text(LKOM_SPALTE_X[3] + 8, hy, "Faktor");
        const int black = Nearest_RGB_Color(0, 0, 0);
        for (int i = 0; i < LKOM_ZEILEN; ++i) {
            const int y = LKOM_TABELLE_Y + ZEILE * i;
            // At 480 - 15 = 465, in the gap between the second factor, which ends at 457, and the
            // product.
            doubled(LKOM_SPALTE_X[3] - 15, y + 11, "=");
            // Middle of the gap between the two factors: (334 + 56 + 401) / 2 = 395. Two short
            // lines, one below the other, make the multiplication dot.
            const int dotX = (LKOM_SPALTE_X[1] + LKOM_SPALTE_BREITE[1] + LKOM_SPALTE_X[2]) / 2;
            pixelLine(black, dotX - 1, y + 7, dotX, y + 7);
            pixelLine(black, dotX - 1, y + 8, dotX, y + 8);
        }
    }

    const int table = h[LKOM_SEITE_TABELLE];
    fillTable(table, LKOM_ZEILEN, lkom->zeilen, lkom->zeilenCount,
              [](const NchwTreeLastkollektivZeile &z) {
                  return std::vector<double>{double(z.nummer), z.faktor1, z.faktor2, z.produkt};
              });
    Change_Activity_PS(table, 1);
    applyLkomMode(lkom);
    if (Count_Prop_Sheets() > 0)
        pxFlsh();

    s.lkom = lkom;
    s.currentKind = NCHW_OBJ_LKOM;
    s.currentIndex = positionOf(lkom);
}

void Set_Nchw_Page_Text_Recorder(std::vector<std::string> *texts) { textRecorder = texts; }

// Measures the name in the normal font and falls back to the small one if it would end less than 4
// pixels before the help button.
int Nchw_Typ_Name_Font(const char *name)
{
    // a gap of 4 px before the button
    return NCHW_TYP_NAME_X + Text_Width_Font(name, SEITE_FONT) <= NCHW_HILFE_X - 4 ? SEITE_FONT
                                                                                  : SEITE_KLEIN;
}

// Values outside 0..3 are held to the nearest end, so 7 becomes 3. Without a shown collective the
// mode is just stored and applied by the next Show_Lkom_Page.
void Set_Lkom_Table_Mode(int mode)
{
    NchwPageState &s = Nchw_Page_State();
    s.tableMode = std::clamp(mode, 0, 3);
    if (s.lkom)
        applyLkomMode(s.lkom);
}

// A positive generiert is written as a plain count, a negative one as a number that is exceeded.
// With a maximum of 100, 40 gives "40 Lastkollektive", -40 "über 40 Lastkollektive", and 150 or
// -150 the message that there are too many. Only that last case returns 1, which makes
// drawRegelPage use the red box.
int Nchw_Regel_Anzahl_Text(int generiert, int maximum, char *text, size_t size)
{
    const int n = generiert < 0 ? -generiert : generiert;
    if (n > maximum) {
        std::snprintf(text, size, "%s", "zu viele Lastkollektive");
        return 1;
    }
    std::snprintf(text, size, generiert > 0 ? "%d Lastkollektive" : "\x81" "ber %d Lastkollektive", n);
    return 0;
}

namespace {

// The texts of the check page on the framed pane.
void drawNachweisPage(const NchwTreeNachweis *check)
{
    const NchwPageState &s = Nchw_Page_State();
    framedPane();
    text(270, 96, "Nachweis   (Nummer und Bezeichnung)");
    text(271, 96, "Nachweis");
    text(538, 96, "aktiviert");
    text(272, 145, "Typ:");
    char name[NCHW_NAME_LEN + 1];
    trimmedName(check->typ ? check->typ->name : "", name, sizeof name);
    text(NCHW_TYP_NAME_X, 145, name, Nchw_Typ_Name_Font(name));
    text(272, 180, "optionale Einstellungen");
    Draw_Funny_Line_to_PS(3, s.originX + 273, s.originY + 157, s.originX + 586, s.originY + 157);
    if (Count_Prop_Sheets() > 0)
        pxFlsh();
}

// The texts of the generation-rule page and the number of load collectives the rule gives (a
// red box when that is beyond the generation maximum).
void drawRegelPage(const NchwTreeLkomRegel *rule)
{
    const NchwPageState &s = Nchw_Page_State();
    framedPane();
    text(272, 92, "Lastkollektiv-Generierungsvorschrift  (Nr und Bez.)");
    text(273, 92, "Lastkollektiv-Generierungsvorschrift");
    text(274, 141, "f\x81r den Nachweis:");
    char name[NCHW_NAME_LEN + 1];
    trimmedName(rule->owner ? rule->owner->name : "", name, sizeof name);
    doubled(386, 141, name);
    Draw_Funny_Line_to_PS(3, s.originX + 275, s.originY + 153, s.originX + 588, s.originY + 153);
    text(324, 231, "Entsprechend der aktuellen optionalen");
    text(317, 251, "Einstellungen der Generierungsvorschrift");
    text(339, 271, "ergeben sich");
    int maximum = 0;
    Get_Lkom_Generation_Limits(nullptr, &maximum, nullptr, nullptr);
    char anzahl[48];
    // the number follows "ergeben sich" with a blank's room in a wider font
    const int x = std::max(417, 339 + Text_Width_Font("ergeben sich", SEITE_FONT) + 6);
    // Too many collectives are written in white on a red box. This is done with px calls, since
    // text() takes no colour, and so needs the displacement added.
    if (Nchw_Regel_Anzahl_Text(rule->generiert, maximum, anzahl, sizeof anzahl)) {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        if (Count_Prop_Sheets() > 0) {
            pxFgc(Nearest_RGB_Color(255, 0, 0));
            pxRect(s.originX + x - 2 + dx, s.originY + 259 + dy, s.originX + x + 133 + dx,
                   s.originY + 275 + dy);
            pxFgc(WHITE_CI);
            Pop_RFont(SEITE_FONT);
            pxText(s.originX + x + dx, s.originY + 271 + dy, anzahl, -1);
            pxText(s.originX + x + 1 + dx, s.originY + 271 + dy, anzahl, -1);
            Push_RFont();
        }
        // pxText bypasses text(), so the recorder is served by hand, once; the other branch
        // records the text twice through doubled().
        if (textRecorder)
            textRecorder->push_back(anzahl);
    } else {
        doubled(x, 271, anzahl);
    }
    if (Count_Prop_Sheets() > 0)
        pxFlsh();
}

// Step 4 of the check page: the options area shortened by the classes shown, the heading of the
// choice lists under it, and per class its list (the three selection modes with the class name)
// preset with the check's mode and its object-selection button, usable only in mode 2; the lists
// not used are hidden.
void layoutKlassen(NchwTreeNachweis *check)
{
    NchwPageState &s = Nchw_Page_State();
    const int k = Nchw_Seite_Klassen(check);
    const int bottom = NCHW_OPTIONEN_Y2 - NCHW_KLASSE_HOEHE * k;
    if (s.nachweisArea >= 0 && Count_Prop_Sheets() > 0) {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        // the area's own rectangle leaves the vertical slider its room at the right
        Reshape_View_Area(s.nachweisArea, s.originX + NCHW_OPTIONEN_X1 + dx,
                          s.originY + NCHW_OPTIONEN_Y1 + dy,
                          s.originX + NCHW_OPTIONEN_X2 - NCHW_SLIDER + dx, s.originY + bottom + dy);
    }
    if (k > 0)
        text(NCHW_OPTIONEN_X1, bottom + 13, "Der Nachweis wird gef\x81hrt .......");
    int *h = s.nachweisControls;
    for (int list = 0; list < 3; ++list) {
        // Nchw_Auswahl_Klasse does not look at the dialog flags, so k is tested as well; with a
        // fixed selection the lists would appear otherwise.
        const int klasse = k > 0 ? Nchw_Auswahl_Klasse(check, list) : -1;
        const int liste = h[NACHWEIS_SEITE_AUSWAHL1 + list];
        const int objekte = h[NACHWEIS_SEITE_OBJEKTE1 + list];
        if (klasse < 0) {
            Change_Activity_PS(liste, 0);
            Change_Activity_PS(objekte, 0);
            continue;
        }
        char name[NCHW_AUSWAHL_TITEL_LEN + 1];
        trimmedName(check->typ->auswahlTitel[klasse], name, sizeof name);
        if (PS_STRINGLIST *l = Stringlist_of_PS(liste)) {
            // Emptied before filling, so that no lines of the check shown before remain.
            Truncate_Stringlist_of_PS(l, 0);
            char zeile[NCHW_AUSWAHL_TITEL_LEN + 24];
            for (const char *f : {"f\x81r alle %s", "nicht f\x81r %s", "f\x81r ausgew\x84hlte %s"}) {
                std::snprintf(zeile, sizeof zeile, f, name);
                Fill_Stringlist_of_PS(l, 0, zeile);
            }
        }
        s.nachweisAuswahl[list] = check->auswahl[klasse];
        Change_Activity_PS(liste, 1);
        Change_Activity_PS(objekte, check->auswahl[klasse] == 2 ? 1 : -1);
    }
}

} // namespace

// The classes take the last lists: with k = 2, list 0 gives -1, list 1 class 0 and list 2 class 1;
// with k = 3 the numbers agree. A list without a class gives -1.
int Nchw_Auswahl_Klasse(const NchwTreeNachweis *check, int list)
{
    const int k = check && check->typ ? std::clamp(check->typ->auswahlCount, 0, 3) : 0;
    const int klasse = list - (3 - k);
    return k > 0 && list < 3 && klasse >= 0 ? klasse : -1;
}

// With the flag for a fixed selection the page offers no classes, even if the type has some;
// otherwise it is the type's count, held to 0..3.
int Nchw_Seite_Klassen(const NchwTreeNachweis *check)
{
    if (Get_Nchw_Dialog_Flags() & NCHW_ARG_AUSWAHL_FEST)
        return 0;
    return check && check->typ ? std::clamp(check->typ->auswahlCount, 0, 3) : 0;
}

// Does nothing unless the dialog is open. It also makes the check the current one through
// Set_Nchw_Current_Nachweis. The page's own Clear function is not called: framedPane clears the
// pane and the controls get their new activity below.
void Show_Nchw_Nachweis_Page(NchwTreeNachweis *check)
{
    if (!Is_Nchw_Dialog_Open() || !check)
        return;
    Clear_Extremierung_Page();
    Clear_Lkom_Page();
    Clear_LkomRegel_Page();
    drawNachweisPage(check);
    NchwPageState &s = Nchw_Page_State();
    s.nachweis = check;
    s.emptyShown = 0;
    s.currentKind = NCHW_OBJ_NACHWEIS;
    s.currentIndex = positionOf(check);
    Set_Nchw_Current_Nachweis(check);
    // the values the page's controls are bound to, and the controls switched on
    s.nachweisNummer = check->nummer;
    Copy_String_Trim_Pad(check->name, s.nachweisName, sizeof s.nachweisName, TRIM_TRAILING);
    s.nachweisAktiv = check->flags & 1;
    const int *h = s.nachweisControls;
    for (int i : {NACHWEIS_SEITE_NUMMER, NACHWEIS_SEITE_NAME, NACHWEIS_SEITE_AKTIV,
                  NACHWEIS_SEITE_HILFE})
        Change_Activity_PS(h[i], 1);
    // The "..." of the optional settings answers for every typed check: a type without options
    // says so in a message (Edit_Nachweis_Optionen).
    Change_Activity_PS(h[NACHWEIS_SEITE_OPTIONEN], check->typ ? 1 : -1);
    // Has to follow drawNachweisPage, because it writes a heading into the pane, and precede
    // Show_Nachweis_Optionen, because it reshapes the options area.
    layoutKlassen(check);
    if (Count_Prop_Sheets() > 0)
        pxFlsh();
    if (s.nachweisArea >= 0) {
        Change_Activity_View_Area(s.nachweisArea, 1);
        Show_Nachweis_Optionen();
    }
}

// Needs the open dialog like the check page. The number of collectives is drawn from
// rule->generiert as it stands; the function does not calculate it.
void Show_Nchw_LkomRegel_Page(NchwTreeLkomRegel *rule)
{
    if (!Is_Nchw_Dialog_Open() || !rule)
        return;
    Clear_Nachweis_Page();
    Clear_Extremierung_Page();
    Clear_Lkom_Page();
    drawRegelPage(rule);
    NchwPageState &s = Nchw_Page_State();
    s.regel = rule;
    s.emptyShown = 0;
    s.currentKind = NCHW_OBJ_REGEL;
    s.currentIndex = positionOf(rule);
    s.regelNummer = rule->nummer;
    Copy_String_Trim_Pad(rule->name, s.regelName, sizeof s.regelName, TRIM_TRAILING);
    for (int i = 0; i < REGEL_SEITE_CONTROLS; ++i)
        Change_Activity_PS(s.regelControls[i], 1);
}

// Forgets the current object and shows hints instead. The state is complete before the test for a
// sheet, so without one the page still counts as empty. The second hint, to choose in the tree,
// appears only if there is a check.
void Show_Empty_Page(void)
{
    Clear_Nachweis_Page();
    Clear_Extremierung_Page();
    Clear_Lkom_Page();
    Clear_LkomRegel_Page();
    NchwPageState &s = Nchw_Page_State();
    s.currentKind = s.currentIndex = -1;
    s.emptyShown = 1;
    if (Count_Prop_Sheets() == 0)
        return;
    const int x = s.originX + 263, y = s.originY + 73;
    // the new-check button's sign: a framed box with a plus
    Draw_Funny_Area_to_PS(1, x + 20, y + 40, x + 44, y + 64, 1);
    pxFgc(Nearest_RGB_Color(0, 128, 0));
    pxTkLn(x + 26, y + 52, x + 38, y + 52, 3);
    pxTkLn(x + 32, y + 46, x + 32, y + 58, 3);
    const char *create[] = {"Klicken Sie auf den nebenstehend", "dargestellten Button, um einen",
                            "neuen Nachweis zu erzeugen."};
    for (int i = 0; i < 3; ++i)
        Draw_Funny_Text_to_PS(x + 60, y + 50 + 15 * i, create[i], 4096, 0);
    if (First_Nchw_Nachweis()) {
        // an arrow pointing left, to the tree
        pxFgc(Nearest_RGB_Color(0, 0, 160));
        pxTkLn(x + 20, y + 152, x + 44, y + 152, 3);
        pxTkLn(x + 20, y + 152, x + 28, y + 144, 3);
        pxTkLn(x + 20, y + 152, x + 28, y + 160, 3);
        const char *choose[] = {"Klicken Sie im Baumfenster auf einen",
                                "der bereits eingerichteten Nachweise,",
                                "um dessen Eigenschaften zu bearbeiten."};
        for (int i = 0; i < 3; ++i)
            Draw_Funny_Text_to_PS(x + 60, y + 140 + 15 * i, choose[i], 4096, 0);
    }
    pxFlsh();
}

// Width: 150 plus 35 per load case, where less than 450 becomes 550; a nonlinear check then adds
// 35 per imperfection. 5 load cases give 325 and so 550, with 2 imperfections 620. Height: 18 per
// collective, 135 fixed and the longest turned label. owner may be null and then has no rows.
void Lkom_Uebersicht_Groesse(const NchwTreeNachweis *owner, int *width, int *height)
{
    int w = UEB_SPALTE * Count_Nchw_Lastfaelle() + UEB_NAMEN;
    if (w < 450)
        w = 550;
    if (nonlinearOwner(owner))
        w += UEB_SPALTE * Count_Nchw_Imperfektionen();
    int rows = 0;
    for (const NchwTreeLastkollektiv *k = owner ? owner->firstLkom : nullptr; k; k = k->next)
        ++rows;
    *width = w;
    *height = UEB_ZEILE * rows + 135 + longestLastfallName();
}

// Depends on the load-collective page: without a shown collective or its owner nothing opens. The
// size is limited to the screen and the upper left corner kept from going negative.
void Show_Lkom_Uebersicht(void)
{
    const NchwTreeLastkollektiv *shown = Nchw_Page_State().lkom;
    const NchwTreeNachweis *owner = shown ? shown->owner : nullptr;
    if (!owner)
        return;
    int w = 0, h = 0;
    Lkom_Uebersicht_Groesse(owner, &w, &h);
    w = std::min(w, NPIXEL_X - 15);
    h = std::min(h, NPIXEL_Y - 15);
    Start_Sheet_Centre(&uebersichtCentre);
    const int x1 = std::max(0, uebersichtCentre.x - w / 2);
    const int y1 = std::max(0, uebersichtCentre.y - h / 2);

    char title[160];
    if (owner->nummer > 0) {
        char name[NCHW_NAME_LEN + 1];
        Copy_String_Trim_Pad(owner->name, name, sizeof name, TRIM_LEADING | TRIM_TRAILING);
        std::snprintf(title, sizeof title,
                      "\x9A" "bersicht \x81" "ber alle Lastkollektive zum Nachweis: %s", name);
    } else {
        std::snprintf(title, sizeof title,
                      "\x9A" "bersicht \x81" "ber die generierten Lastkollektive entspr. der "
                      "aktuellen Einstellungen");
    }
    ScopedPropSheet sheet(x1, y1, x1 + w - 1, y1 + h - 1, 1, 0, title, 10, 1);
    if (!sheet.sheetNumber())
        return;
    Set_Windows_Break_Button(1);
    Set_KeyboardBreakEvent_to_PS(1);
    const int area = Define_View_Area(x1 + 5, y1 + 38, x1 + w - 6, y1 + h - 6, 1, 1);
    if (area >= 0) {
        Set_View_Area_Back_Color(area, Nearest_RGB_Color(255, 251, 240));
        fillUebersicht(area, owner);
        Update_View_Area(area);
        // The 3 returns in the loop below as the code for editing the area; 1 and 0 end the loop.
        Add_Escape_Area_to_PS(x1 + 5, y1 + 38, x1 + w - 6, y1 + h - 6, 1, 3);
    }
    Activate_Prop_Sheet();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 3 && area >= 0)
            Edit_View_Area(area);
        else if (code == 1 || code == 0)
            break;
    }
    if (area >= 0)
        Undefine_View_Area(area);
    End_Sheet_Centre(&uebersichtCentre);
}

// Both list ends are handed over because sorting can change which node is first and last.
// currentIndex is not adjusted here.
void Sort_Extremierungen_By_Nummer(NchwTreeNachweis *check)
{
    if (check)
        Nchw_Sort_By_Nummer(check->firstExtr, check->lastExtr);
}

void Sort_Lastkollektive_By_Nummer(NchwTreeNachweis *check)
{
    if (check)
        Nchw_Sort_By_Nummer(check->firstLkom, check->lastLkom);
}

void Report_Extremierung_Alloc_Error(void)
{
    allocMessage("Extremierung kann nicht erzeugt werden!");
}

void Report_Lkom_Alloc_Error(void) { allocMessage("Lastkollektiv kann nicht erzeugt werden!"); }

// Clears only the flags; the arrays keep their values until the next Init call looks the colours
// up again.
void Reset_Nchw_Picture_Palettes(void)
{
    for (bool &f : g_paletteFilled)
        f = false;
}

// The order of the list fixes the places in the palette; -1 stands at place 4 and at those after
// 5. The colours are looked up at each call, but stored only while the flag is false.
const int *Init_Blue_Picture_Palette(void)
{
    static int p[NCHW_PALETTE_SIZE];
    return palette(p, g_paletteFilled[0],
                   {Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(192, 192, 192),
                    Nearest_Color_Index(128, 128, 128), Nearest_Color_Index(0, 0, 192), -1,
                    Nearest_Color_Index(255, 255, 255)});
}

const int *Init_Red_Picture_Palette(void)
{
    static int p[NCHW_PALETTE_SIZE];
    return palette(p, g_paletteFilled[1],
                   {Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(192, 192, 192),
                    Nearest_Color_Index(128, 128, 128), Nearest_Color_Index(255, 0, 0), -1,
                    Nearest_Color_Index(255, 255, 255)});
}

// Differs from the red palette at place 1 and has yellow at 5, which moves white to 6.
const int *Init_Yellow_Picture_Palette(void)
{
    static int p[NCHW_PALETTE_SIZE];
    return palette(p, g_paletteFilled[2],
                   {Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(128, 128, 0),
                    Nearest_Color_Index(128, 128, 128), Nearest_Color_Index(255, 0, 0), -1,
                    Nearest_Color_Index(255, 255, 0), Nearest_Color_Index(255, 255, 255)});
}
