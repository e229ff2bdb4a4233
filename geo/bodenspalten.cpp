// Soil parameter columns: descriptors, field widths, the soil-type list, the layout of the
// switched-on columns and the heading and legend of the layer table; see bodenprofil.h.
//
// One set for all profiles (module state).
#include "geo/bodenprofil.h"

#include "mutools/sheetlayout.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdio>
#include <cstring>

namespace {

// Keeps texts, widths and pixel positions of the soil table's columns in module arrays indexed by
// column number, and draws heading and legend from them. Init_Boden_Spalten fills the texts,
// Set_Boden_Spaltensatz stores which columns are on, and Layout_Boden_Spalten turns a switch array
// into positions. The drawing code combines the last result of each, so the layout must have been
// computed for the same switches as the current set; Update_Boden_Tabelle does both together.
// Measuring another set with Boden_Tabellenbreite replaces the stored layout.
BODEN_SPALTE descriptors[BODEN_SPALTEN];
int fieldWidths[BODEN_SPALTEN];
int positions[BODEN_SPALTEN];
int pixelWidths[BODEN_SPALTEN];
int totalWidth = 0;
int currentSet[BODEN_SPALTEN];
// Bytes per list entry, terminator included: "nicht bindig" has 12 characters and fills its 13
// bytes exactly. A longer name would be cut.
const int BODENTYP_LENGTH = 13;
char typeList[3 * BODENTYP_LENGTH];
int typeListWidth = 0;

// Texts in the program's code page: γ \300, φ \277, κ \325, δ \275, ° \370, ² \375, ³ \372, ä \204.
#define M2 "kN/m\375"
#define M3 "kN/m\372"
#define MN2 "MN/m\375"
#define MN3 "MN/m\372"

struct Fixed {
    const char *symbol, *index, *unit, *label;
    int width;
};

// The place in this array is the column number that the switches, GROUPS, ALONE and the PLACES
// table of the row data use, so moving an entry means changing all of them.
const Fixed FIXED[BODEN_SPALTEN] = {
    {"Bodentyp", "", "", "Bodentyp", 13},
    {"Bezeichnung", "", "", "", 19},
    {"K.bez,", "", "", "Kurzbezeichnung", 4},
    {"d", "", "m", "Schichtdicke", 5},
    {"z", "o", "m", "Kote an Oberkante", 5},
    {"z", "u", "m", "Kote an Unterante", 5},
    {"\300", "", M3, "Wichte", 5},
    {"\300'", "", M3, "Wichte unter Auftrieb", 5},
    {"\277", "", "\370", "Reibungswinkel", 4},
    {"c", "", M2, "Koh\204sion", 6},
    {"c", "u", M2, "Scherfestigkeit des undr\204nierten Bodens", 6},
    {"q", "c", MN2, "mittl. Spitzenwiderstand der Drucksonde", 6},
    {"q", "u", MN2, "einaxiale Druckfestigkeit", 6},
    {"q", "bk", M2, "Pfahlspitzenwiderstand", 7},
    {"q", "bk", M2, "Pfahlspitzenwiderstand", 7},
    {"q", "bk", M2, "Pfahlspitzenwiderstand", 7},
    {"q", "sk, ssg*", M2, "Pfahlmantelreib. bei Mobil. des Bruchzustandes", 6},
    {"q", "sk, ssg", M2, "Pfahlmantelreib. bei Grenzsetzung", 6},
    {"E", "so", MN2, "Steifemodul (oben)", 6},
    {"E", "su", MN2, "Steifemodul (unten)", 6},
    {"\325", "", "-", "Em = Es / \325", 4},
    {"E", "mo", MN2, "Zusammendr\201ckungsmodul (oben)", 6},
    {"E", "mu", MN2, "Zusammendr\201ckungsmodul (unten)", 6},
    {"k", "so", MN3, "Bettungsmodul (oben)", 5},
    {"k", "su", MN3, "Bettungsmodul (unten)", 5},
    {"\275", "a", "\370", "Wandreibungswinkel (Aktivseite)", 5},
    {"f", "a", "-", "Faktor zur Berechnung von \275a", 5},
    {"\275", "p", "\370", "Wandreibungswinkel (Passivseite)", 5},
    {"f", "p", "-", "Faktor zur Berechnung von \275p", 5},
    {"K", "agh", "-", "horiz. Erddruckbeiwert (Aktivseite)", 5},
    {"K", "ach", "-", "horiz. Koh\204sionsbeiwert (Aktivseite)", 5},
    {"K", "pgh", "-", "horiz. Erddruckbeiwert (Passivseite)", 5},
    {"K", "pch", "-", "horiz. Koh\204sionsbeiwert (Passivseite)", 5},
};

// Texts when the partner column is off: column, partner, index (null: unchanged), label (null:
// unchanged).
struct Alone {
    int column, partner;
    const char *index, *label;
};
// With column 18 on and 19 off, index "so" becomes "s" and "Steifemodul (oben)" becomes
// "Steifemodul", as there is no second value to tell it from. An empty index is a replacement too
// and removes the default one.
const Alone ALONE[] = {
    {4, 5, "", nullptr},
    {18, 19, "s", "Steifemodul"},
    {19, 18, "s", "Steifemodul"},
    {21, 22, "m", "Zusammendr\201ckungsmodul"},
    {22, 21, "m", "Zusammendr\201ckungsmodul"},
    {23, 24, nullptr, "Bettungsmodul"},
    {24, 23, nullptr, "Bettungsmodul"},
    {25, 27, nullptr, "Wandreibungswinkel"},
    {27, 25, nullptr, "Wandreibungswinkel"},
    {29, 31, nullptr, "horiz. Erddruckbeiwert"},
    {31, 29, nullptr, "horiz. Erddruckbeiwert"},
    {30, 32, nullptr, "horiz. Koh\204sionsbeiwert"},
    {32, 30, nullptr, "horiz. Koh\204sionsbeiwert"},
};

bool valid(int c)
{
    return c >= 0 && c < BODEN_SPALTEN;
}

// Terminates the destination even when the text is cut. Null becomes an empty text, so the setters
// can clear a text with it.
void cut(char *destination, size_t size, const char *text)
{
    std::snprintf(destination, size, "%s", text != nullptr ? text : "");
}

// Left-to-right order in the table, which differs from the numbering: columns 1 and 2 stand before
// 0. The -1 must end each group, because the unused rest of a row is filled with zeros and would
// be read as column 0.
const int GROUPS[][6] = {
    {1, 2, -1}, {0, -1}, {3, 4, 5, -1}, {6, 7, -1}, {8, -1}, {9, 10, -1}, {11, -1}, {12, -1},
    {13, 14, 15, -1}, {16, 17, -1}, {18, 19, 20, 21, 22, -1}, {23, 24, -1}, {25, 26, 27, 28, -1},
    {29, 30, -1}, {31, 32, -1},
};

// Columns whose value has a switch in front; the row editor draws it 15 pixels left of the field,
// the room that the layout reserves here.
bool switchRoom(int c)
{
    return c == 25 || c == 27 || c == 29 || c == 30 || c == 31 || c == 32;
}

// Halves and rounds .5 away from zero: 55 gives 28, -55 gives -28, 32 gives 16.
int halfAway(int width)
{
    return width >= 0 ? (width + 1) / 2 : -((-width + 1) / 2);
}

}  // namespace

void Init_Boden_Spaltenbreiten(void)
{
    for (int c = 0; c < BODEN_SPALTEN; ++c)
        fieldWidths[c] = FIXED[c].width;
}

// Rewrites all texts from FIXED first, so texts set earlier through the setters are lost and must
// be set again. With null switches each partner counts as off and all entries of ALONE apply.
void Init_Boden_Spalten(const int *switches)
{
    for (int c = 0; c < BODEN_SPALTEN; ++c) {
        BODEN_SPALTE &d = descriptors[c];
        cut(d.symbol, sizeof d.symbol, FIXED[c].symbol);
        cut(d.index, sizeof d.index, FIXED[c].index);
        cut(d.unit, sizeof d.unit, FIXED[c].unit);
        cut(d.label, sizeof d.label, FIXED[c].label);
    }
    for (const Alone &a : ALONE) {
        if (switches != nullptr && switches[a.partner] != 0)
            continue;
        BODEN_SPALTE &d = descriptors[a.column];
        if (a.index != nullptr)
            cut(d.index, sizeof d.index, a.index);
        if (a.label != nullptr)
            cut(d.label, sizeof d.label, a.label);
    }
}

void Set_Boden_Spalte_Symbol(int c, const char *text)
{
    if (valid(c))
        cut(descriptors[c].symbol, sizeof descriptors[c].symbol, text);
}

void Set_Boden_Spalte_Index(int c, const char *text)
{
    if (valid(c))
        cut(descriptors[c].index, sizeof descriptors[c].index, text);
}

void Set_Boden_Spalte_Einheit(int c, const char *text)
{
    if (valid(c))
        cut(descriptors[c].unit, sizeof descriptors[c].unit, text);
}

void Set_Boden_Spalte_Text(int c, const char *text)
{
    if (valid(c))
        cut(descriptors[c].label, sizeof descriptors[c].label, text);
}

// The pointer leads into module storage, so later setters change the texts behind it. Null for a
// column number out of range.
const BODEN_SPALTE *Get_Boden_Spalte(int c)
{
    return valid(c) ? &descriptors[c] : nullptr;
}

int Get_Boden_Spaltenbreite(int c)
{
    return valid(c) ? fieldWidths[c] : 0;
}

int Init_Bodentyp_Liste(void)
{
    std::memset(typeList, 0, sizeof typeList);
    const char *names[3] = {"nicht bindig", "bindig", "felsig"};
    for (int i = 0; i < 3; ++i)
        cut(typeList + i * BODENTYP_LENGTH, BODENTYP_LENGTH, names[i]);
    typeListWidth = Stringlist_Width(typeList, BODENTYP_LENGTH, 3, 4096);
    return typeListWidth;
}

const char *Get_Bodentyp_Liste(void)
{
    return typeList;
}

// Walks the groups with a running x. With only columns 3 and 8 on, column 3 lies at 0 and is 8 * 5
// + 15 = 55 wide, x goes to 58 and, after the group, to 60; column 8 lies at 60, is 47 wide, and
// the result is 112.
int Layout_Boden_Spalten(const int *s)
{
    Init_Boden_Spaltenbreiten();
    Init_Bodentyp_Liste();
    for (int c = 0; c < BODEN_SPALTEN; ++c) {
        // Clears what an earlier layout left, so a switched-off column has no width and lies far
        // to the left.
        positions[c] = -1000;
        pixelWidths[c] = 0;
    }
    // The row editor tests the same condition before it draws its radio switches 13 pixels left of
    // columns 18 and 21. Both places must change together.
    const bool radio = s[18] != 0 && s[20] != 0 && s[21] != 0;
    int x = 0;
    for (const auto &group : GROUPS) {
        bool any = false;
        for (int c : group) {
            if (c < 0)
                break;
            if (s[c] == 0)
                continue;
            any = true;
            if (switchRoom(c))
                x += 15;
            else if ((c == 18 || c == 21) && radio)
                x += 13;
            positions[c] = x;
            pixelWidths[c] = c == 0 ? typeListWidth : 8 * fieldWidths[c] + 15;
            x += pixelWidths[c] + (c == 19 || c == 20 ? 4 : 3);
        }
        if (any)
            x += 2;
    }
    totalWidth = x;
    return x;
}

int Get_Boden_Spalte_X(int c)
{
    return valid(c) ? positions[c] : -1000;
}

int Get_Boden_Spalte_Pixel(int c)
{
    return valid(c) ? pixelWidths[c] : 0;
}

// The 44 pixels are the strip left of the columns; the heading's line is lengthened by the same
// amount.
int Boden_Tabellenbreite(const int *switches)
{
    return Layout_Boden_Spalten(switches) + 44;
}

void Set_Boden_Spaltensatz(const BODEN_PROFIL *profile, const int *mask)
{
    for (int c = 0; c < BODEN_SPALTEN; ++c) {
        const int own = profile != nullptr ? profile->columns[c] : 0;
        // A mask can only take away columns that the profile has on. Its value is stored as it is,
        // because the row editor hands it to the fields as their activity: own 1 with mask -1
        // gives -1, a column still shown, while own 0 with mask 1 stays 0.
        currentSet[c] = mask == nullptr ? own : (own != 0 ? mask[c] : 0);
    }
}

const int *Get_Boden_Spaltensatz(void)
{
    return currentSet;
}

void Draw_Boden_Tabellenkopf(int x, int y)
{
    const int font = Layout_Get_Font();
    const int colour = Layout_Get_Text_Color();
    for (int c = 0; c < BODEN_SPALTEN; ++c) {
        if (currentSet[c] == 0)
            continue;
        // The offset 45 must equal the one in the row editor, or the headings no longer stand over
        // their fields.
        const int centre = x + 45 + positions[c] + halfAway(pixelWidths[c]);
        Layout_Set_Font(0x11000);
        Layout_Set_Text_Color(BLACK_CI);
        Layout_Aligned_Symbol(centre, y - 31, descriptors[c].symbol, descriptors[c].index, 2, 4,
                              nullptr);
        Layout_Set_Font(0x1000);
        Layout_Set_Text_Color(Nearest_RGB_Color(160, 160, 164));
        Layout_Aligned_Label(centre, y - 15, descriptors[c].unit, 2, 4, nullptr);
    }
    Layout_Set_Text_Color(BLACK_CI);
    Layout_Set_Line_Mode(1);
    Layout_Line(x, y - 9, x + totalWidth + 44, y - 9);
    Layout_Set_Font(font);
    Layout_Set_Text_Color(colour);
}

void Draw_Boden_Legende(int x, int y)
{
    const int font = Layout_Get_Font();
    const int colour = Layout_Get_Text_Color();
    Layout_Set_Font(0x1000);
    Layout_Set_Text_Color(Nearest_RGB_Color(128, 128, 128));
    for (int c = 3; c < BODEN_SPALTEN; ++c) {
        if (currentSet[c] == 0)
            continue;
        // Columns with equal labels share one entry, drawn for the last of them: with 13, 14 and
        // 15 on, only 15 is listed. The current texts are compared, so a changed label can split
        // or join entries.
        bool later = false;
        for (int k = c + 1; k < BODEN_SPALTEN && !later; ++k)
            later = currentSet[k] != 0 && std::strcmp(descriptors[k].label, descriptors[c].label) == 0;
        if (later)
            continue;
        Layout_Symbol(x, y, descriptors[c].symbol, descriptors[c].index, nullptr);
        Layout_Label(x + 50, y, descriptors[c].label, nullptr);
        y += 18;
    }
    Layout_Set_Font(font);
    Layout_Set_Text_Color(colour);
}
