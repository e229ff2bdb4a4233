// The object pane of the check manager; see nchwseiten.h.
#include "nachweise/nchwseiten.h"

#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvttext.h"
#include "kvtlib/kvtwin.h"
#include "mutools/sheetcentre.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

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
    pxFgc(GetKVTColor(-1));
    pxRect(s.originX + 263, s.originY + 73, s.originX + 599, s.originY + 424);
}

void allocMessage(const char *line)
{
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message(line);
    Draw_Message();
}

const int *palette(int *store, bool &filled, std::initializer_list<int> colours)
{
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

bool nonlinearOwner(const NchwTreeNachweis *owner)
{
    return owner && owner->typ && (owner->typ->rechenmodus & 2);
}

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
    for (int i = 0; i < k->zeilenCount; ++i)
        if (k->zeilen[i].nummer == nummer) {
            *product = k->zeilen[i].produkt;
            return true;
        }
    return false;
}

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
            numbers.push_back(-Get_Nchw_Imperfektion(i)->nummer);
            names.push_back(Get_Nchw_Imperfektion(i)->label);
        }
    const int nCols = static_cast<int>(numbers.size());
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

NchwPageState &Nchw_Page_State(void)
{
    static NchwPageState s = makeState();
    return s;
}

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
    if (!Define_Prop_Sheet(x1, y1, x1 + w - 1, y1 + h - 1, 1, 0, title, 10, 1))
        return;
    Set_Windows_Break_Button(1);
    Set_KeyboardBreakEvent_to_PS(1);
    const int area = Define_View_Area(x1 + 5, y1 + 38, x1 + w - 6, y1 + h - 6, 1, 1);
    if (area >= 0) {
        Set_View_Area_Back_Color(area, Nearest_RGB_Color(255, 251, 240));
        fillUebersicht(area, owner);
        Update_View_Area(area);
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

const int *Init_Blue_Picture_Palette(void)
{
    static int p[NCHW_PALETTE_SIZE];
    static bool filled = false;
    return palette(p, filled,
                   {Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(192, 192, 192),
                    Nearest_Color_Index(128, 128, 128), Nearest_Color_Index(0, 0, 192), -1,
                    Nearest_Color_Index(255, 255, 255)});
}

const int *Init_Red_Picture_Palette(void)
{
    static int p[NCHW_PALETTE_SIZE];
    static bool filled = false;
    return palette(p, filled,
                   {Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(192, 192, 192),
                    Nearest_Color_Index(128, 128, 128), Nearest_Color_Index(255, 0, 0), -1,
                    Nearest_Color_Index(255, 255, 255)});
}

const int *Init_Yellow_Picture_Palette(void)
{
    static int p[NCHW_PALETTE_SIZE];
    static bool filled = false;
    return palette(p, filled,
                   {Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(128, 128, 0),
                    Nearest_Color_Index(128, 128, 128), Nearest_Color_Index(255, 0, 0), -1,
                    Nearest_Color_Index(255, 255, 0), Nearest_Color_Index(255, 255, 255)});
}
