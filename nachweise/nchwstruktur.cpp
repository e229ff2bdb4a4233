// The colour table and folder tree of nachweis.def and the check-type selection; see
// nchwstruktur.h.
#include "nachweise/nchwstruktur.h"

#include "nachweise/nchwzustand.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "kvtlib/kvtwin.h"
#include "mutools/sheetcentre.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Reads a colour table and a folder tree from an open definition file, then lets the user pick a
// check type from that tree in a modal sheet. readCheckDefinitions drops the old state and fills
// the colours first, because each tree entry looks its colours up while it is being read. Tree,
// colours and selection live in file-wide variables that outlast the sheet. Select_Nachweistyp
// runs the dialog: a hit in the tree area changes the selection or opens a folder, then both view
// areas are repainted. Drawing needs both areas and the OK button to exist already.
const char SRC[] = "nachweise/nchwstruktur";

int farben[NCHW_FARBEN];
NchwStrukturKnoten *root = nullptr;
// Points into the tree under root without owning the node, so it has to be cleared whenever the
// tree is freed. It may also be a folder; code that wants a check type tests id > 0 first.
NchwStrukturKnoten *auswahl = nullptr;

// Walks the siblings in a loop and recurses only into children, so the recursion is as deep as the
// folder nesting, not as long as the list. A null pointer is accepted and does nothing.
void freeNodes(NchwStrukturKnoten *n)
{
    while (n) {
        // Has to be read before the node is freed; afterwards the link is gone.
        NchwStrukturKnoten *next = n->next;
        freeNodes(n->firstChild);
        KVTFree(SRC, __LINE__, "null", n);
        n = next;
    }
}

NchwStrukturKnoten *newNode(int id, const char *name)
{
    // The links and expanded are not set below, so they rely on KVTCalloc handing out zeroed
    // memory. readStructure reads parent and next of new nodes, and folders start closed.
    auto *n = static_cast<NchwStrukturKnoten *>(
        KVTCalloc(SRC, __LINE__, "NchwStrukturKnoten", 1, sizeof(NchwStrukturKnoten)));
    if (!n)
        return nullptr;
    n->id = id;
    n->style = 0x1000;
    n->labelColour = n->markColour = n->selectedBackground = BLACK_CI;
    n->background = WHITE_CI;
    // The precision cuts longer names at NCHW_NAME_LEN characters, which leaves room for the
    // terminator in the array.
    std::snprintf(n->name, sizeof n->name, "%.*s", int(NCHW_NAME_LEN), name);
    return n;
}

// Skips blanks and line ends; the next character or EOF.
int nextToken(FILE *file)
{
    // An int, not a char: EOF must stay distinct from every byte value, and isspace needs the
    // unsigned value that fgetc returns.
    int c;
    do
        c = std::fgetc(file);
    while (c != EOF && std::isspace(c));
    return c;
}

// Reads one "index r g b" line at a time. The first line that does not give four numbers, or has a
// negative index, ends the table and is itself consumed.
void readColours(FILE *file)
{
    char line[202];
    while (std::fgets(line, sizeof line, file)) {
        int index, r, g, b;
        if (std::sscanf(line, "%d%d%d%d", &index, &r, &g, &b) != 4 || index < 0)
            return;
        // An index of 33 or more is skipped, but reading goes on with the next line.
        if (index < NCHW_FARBEN)
            farben[index] = Nearest_RGB_Color(r, g, b);
    }
}

// Colour value v of an entry: the table's entry for 0..32, else the default.
void colour(int v, int *target)
{
    // Outside the range the target is left untouched, so a value such as -1 in the file keeps the
    // default set by newNode.
    if (v >= 0 && v < NCHW_FARBEN)
        *target = farben[v];
}

void formatError(const char *what)
{
    std::printf("Formatfehler in Nachweis.def (Kap. STRUCTURE); %s\n", what);
    std::fflush(stdout);
}

// Builds the tree with a cursor: current is the entry last linked, and firstChild tells whether
// the next one goes below it or beside it. For "* A { + 5 + 6 } * B", A goes below the root, 5
// below A, 6 beside 5; the brace moves the cursor back to A, so B becomes its sibling. Only '#'
// ends the section with 1; end of file counts as a format error. On failure the nodes linked so
// far stay in the tree.
int readStructure(FILE *file)
{
    NchwStrukturKnoten *current = root;
    // True at the start so that the first entry goes below the root without an opening brace.
    bool firstChild = true;
    for (;;) {
        int c = nextToken(file);
        if (c == '#')
            return 1;
        if (c == '}') {
            if (current->parent)
                current = current->parent;
            // The folder just closed is now the cursor, so the next entry must follow it as a
            // sibling.
            firstChild = false;
            continue;
        }
        if (c == '{') {
            firstChild = true;
            // A brace has to be followed directly by an entry, so its marker is fetched here and
            // handled by the branches below.
            c = nextToken(file);
            if (c != '*' && c != '+') {
                formatError("erwarte * + { }");
                return 0;
            }
        }
        NchwStrukturKnoten *node = nullptr;
        if (c == '*') {
            char name[KVT_TEXT_SIZE];
            if (Read_Bracketed_Text(file, name) < 0)
                name[0] = '\0';
            node = newNode(0, name);
        } else if (c == '+') {
            int id = 0;
            if (std::fscanf(file, "%d", &id) != 1 || id <= 0) {
                formatError("Nachweis-Id?");
                return 0;
            }
            const NchwTypDef *t = Find_Nchw_Typ(id);
            // An id without a known check type still gets a row under a placeholder name. It can
            // be selected, but OK stays without effect because the lookup fails again there.
            node = newNode(id, t ? t->name : "????????");
        } else {
            formatError("erwarte * + { }");
            return 0;
        }
        if (!node)
            return 0;
        // style flag and the four colours; without them the defaults stay
        const long at = std::ftell(file);
        int v[5];
        // The position is remembered because a failed attempt may already have consumed input. %d
        // accepts a sign, so the '+' that starts the next entry could be swallowed; seeking back
        // returns it to nextToken.
        if (std::fscanf(file, "%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4]) == 5) {
            node->style = v[0] ? 0x11000 : 0x1000;
            colour(v[1], &node->labelColour);
            colour(v[2], &node->markColour);
            colour(v[3], &node->background);
            colour(v[4], &node->selectedBackground);
        } else if (at >= 0) {
            std::fseek(file, at, SEEK_SET);
        }
        if (firstChild) {
            node->parent = current;
            current->firstChild = node;
        } else {
            // A sibling shares the parent of the cursor and is linked in directly behind it, which
            // keeps the order of the file.
            node->parent = current->parent;
            node->next = current->next;
            current->next = node;
        }
        firstChild = false;
        current = node;
    }
}

// ---- the selection sheet ----

enum { W = 589, H = 385, CODE_OK = 2, CODE_CANCEL = 3, CODE_AREA = 5 };

SHEET_CENTRE centre;
int baumArea = -1, textArea = -1, okButton = 0;
// Receives the node pointer of the row that was hit, as an integer; 0 means no row was hit.
intptr_t treffer = 0;

// Rows of the visible entries below n, indented by level.
void paintRows(const NchwStrukturKnoten *n, int level, int *row)
{
    for (; n; n = n->next) {
        // The row counter is shared through the pointer, so rows of nested levels continue the
        // same count. Row 2 gives y = 28 + 14 * 2 = 56 and fills 56 to 69; level 1 starts at x =
        // 20.
        const int y = NCHW_BAUM_KOPF + NCHW_BAUM_ZEILE * (*row)++;
        // Folders are never highlighted, even when a click has made one the selection.
        const bool selected = n == auswahl && n->id > 0;
        const int x = 6 + 14 * level;
        Add_Rect_to_View_Area(baumArea, 0, y, 600, y + NCHW_BAUM_ZEILE - 1,
                              selected ? n->selectedBackground : n->background);
        Add_Rect_to_View_Area(baumArea, x + 2, y + 5, x + 5, y + 8,
                              selected ? WHITE_CI : n->markColour);
        int textX = x + 10;
        if (n->id == 0) {
            // the folder's box with its plus or minus
            Add_Rect_to_View_Area(baumArea, x + 10, y + 2, x + 20, y + 12, BLACK_CI);
            Add_Rect_to_View_Area(baumArea, x + 11, y + 3, x + 19, y + 11, WHITE_CI);
            Add_Line_to_View_Area(baumArea, x + 12, y + 7, x + 18, y + 7, BLACK_CI);
            // The vertical stroke turns the minus into a plus, so a closed folder shows plus and
            // an open one minus.
            if (!n->expanded)
                Add_Line_to_View_Area(baumArea, x + 15, y + 4, x + 15, y + 10, BLACK_CI);
            textX = x + 25;
        }
        char name[NCHW_NAME_LEN + 1];
        Copy_String_Trim_Pad(n->name, name, sizeof name, TRIM_LEADING | TRIM_TRAILING);
        Add_Label_to_View_Area(baumArea, textX, y + 11, name, n->style,
                               selected ? WHITE_CI : n->labelColour, 0);
        // The whole row reacts, not just its text. The hotspot carries the address of the node, so
        // the tree must not be read again while these rows are in use.
        Add_Hotspot_to_View_Area(baumArea, 0, y, 600, y + NCHW_BAUM_ZEILE - 1,
                                 reinterpret_cast<intptr_t>(n), &treffer);
        if (n->id == 0 && n->expanded)
            paintRows(n->firstChild, level + 1, row);
    }
}

void paintBaum()
{
    Clear_View_Area(baumArea);
    Add_Label_to_View_Area(baumArea, 6, 16, "Auswahl der Nachweistypen", 0x1000,
                           Nearest_RGB_Color(0, 0, 0), 0);
    Add_Line_to_View_Area(baumArea, 6, 20, 300, 20, Nearest_RGB_Color(128, 128, 128));
    int row = 0;
    // Starts at the children, so the root itself gets no row.
    if (root)
        paintRows(root->firstChild, 0, &row);
    Update_View_Area(baumArea);
}

void paintBeschreibung()
{
    Clear_View_Area(textArea);
    NchwTypDef *typ = auswahl && auswahl->id > 0 ? Find_Nchw_Typ(auswahl->id) : nullptr;
    if (typ) {
        const int grey = Nearest_RGB_Color(110, 110, 110), black = Nearest_RGB_Color(0, 0, 0);
        // y runs down the area. The first caption moves it from 6 to 10, puts its text at 22 and
        // its rule at 25, and leaves 27 for the next line, whose text then sits at 39.
        int y = 6;
        for (const std::string &line : Nchw_Typ_Beschreibung(typ)) {
            if (!line.empty() && line[0] == '#') {
                y += 4;
                Add_Label_to_View_Area(textArea, 4, y + 12, line.c_str() + 1, 0x11000, grey, 0);
                Add_Line_to_View_Area(textArea, 4, y + 15, 240, y + 15, grey);
                y += 17;
            } else {
                Add_Label_to_View_Area(textArea, 10, y + 12, line.c_str(), 0x1000, black, 0);
                y += 13;
            }
        }
    }
    Update_View_Area(textArea);
    // OK is active only while the selection leads to an existing check type.
    Change_Activity_PS(okButton, typ ? 1 : -1);
}

} // namespace

// The old state is dropped before the file is checked, so a null file or a missing section returns
// 0 with no tree left.
int readCheckDefinitions(FILE *file)
{
    // a new reading replaces the table and the tree of the last one
    freeNodes(root);
    root = nullptr;
    auswahl = nullptr;
    std::fill(std::begin(farben), std::end(farben), 0);
    if (!file || !Find_Keyword_Value("#COLORS", file, nullptr))
        return 0;
    readColours(file);
    if (!Find_Keyword_Value("#STRUCTURE", file, nullptr))
        return 0;
    root = newNode(0, "ROOT");
    if (!root)
        return 0;
    root->expanded = 1;
    return readStructure(file);
}

NchwStrukturKnoten *Nchw_Struktur_Root(void) { return root; }

int Nchw_Struktur_Farbe(int index)
{
    return index >= 0 && index < NCHW_FARBEN ? farben[index] : 0;
}

NchwStrukturKnoten *Nchw_Struktur_Auswahl(void) { return auswahl; }
// Stores the pointer without a check and repaints nothing. The node must belong to the current
// tree, or be null.
void Set_Nchw_Struktur_Auswahl(NchwStrukturKnoten *node) { auswahl = node; }

// Not a pure query: material and grenzMask may be rewritten in the record passed in, so merely
// showing a type can change it.
std::vector<std::string> Nchw_Typ_Beschreibung(NchwTypDef *typ)
{
    std::vector<std::string> out;
    if (!typ)
        return out;
    char text[NCHW_TEXT_LEN + 1];
    out.push_back("#BEZEICHNUNG:");
    // text is reused for the next string; push_back has copied the first one into its own
    // std::string by then.
    Copy_String_Trim_Pad(typ->name, text, sizeof text, TRIM_LEADING | TRIM_TRAILING);
    out.push_back(text);
    Copy_String_Trim_Pad(typ->text, text, sizeof text, TRIM_LEADING | TRIM_TRAILING);
    out.push_back(text);
    char line[64];
    std::snprintf(line, sizeof line, "interne Nummer = %d", typ->nachweistyp);
    out.push_back(line);

    out.push_back("#MATERIAL:");
    if (Nchw_Material_Text(typ->material) == Nchw_Material_Text(63))
        typ->material = 63;  // any other value: "alle Materialien"
    out.push_back(Nchw_Material_Text(typ->material));

    out.push_back("#KOMBINATIONSTYPEN:");
    // The two calls pass the same masks in swapped order, the mask of the named kind first.
    out.push_back(Nchw_Kombityp_Text("Extremierungen", typ->extrMask, typ->lkomMask));
    out.push_back(Nchw_Kombityp_Text("Lastkollektive", typ->lkomMask, typ->extrMask));

    out.push_back("#NACHWEISTYP:");
    if (typ->grenzMask == 1) {
        // A hex escape takes in as many hex digits as follow. It ends here because 'h' is not one;
        // a following a to f would need a split literal.
        out.push_back("Tragf\x84higkeitsnachweis");
    } else if (typ->grenzMask == 2) {
        out.push_back("Gebrauchstauglichkeitsnachweis");
        out.push_back("#KOMBINATION:");
        out.push_back(Nchw_Kombination_Text(typ));
    } else if (typ->grenzMask == 3) {
        out.push_back("frei w\x84hlbar");
    } else {
        typ->grenzMask = 0;
    }
    out.push_back("#KOMBINATIONSREGEL:");
    out.push_back(Nchw_Regel_Text(typ->regelMask));
    out.push_back("#OPTIONEN:");
    out.push_back(typ->optionCount ? "einstellbar" : "keine");
    out.push_back("#RECHENMODUS:");
    out.push_back(Nchw_Rechenmodus_Text(typ->rechenmodus));
    return out;
}

int Nchw_Typ_Baum_Area(void) { return baumArea; }
int Nchw_Typ_Auswahl_OK_Button(void) { return okButton; }

NchwTypDef *Select_Nachweistyp(void)
{
    Start_Sheet_Centre(&centre);
    // With integer division a centre of x = 500 gives x1 = 500 - 294 = 206 and x2 = 794. The frame
    // check receives the addresses and may move the corners, so everything below is placed
    // relative to them.
    int x1 = centre.x - W / 2, y1 = centre.y - H / 2, x2 = x1 + W - 1, y2 = y1 + H - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "einen neuen Nachweis hinzuf\x81gen", 20, 1);
    if (!sheet.sheetNumber())
        return nullptr;
    Set_Windows_Break_Button(CODE_CANCEL);
    Set_KeyboardBreakEvent_to_PS(CODE_CANCEL);
    Add_Single_Button_to_PS(x1 + 8, y2 - 30, 1, CODE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    // The page of adding a check, not the check management of "XNCHW_GLOBAL".
    Add_Help_to_PS(x1 + W / 2 - 8, y2 - 30, 1, 0, 1, "XNCHW_NEWNCHW");
    okButton = Add_Single_Button_to_PS(x2 - 30, y2 - 30, -1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 1);
    // Covers exactly the rectangle of the tree's view area, so that a click there ends
    // Edit_Prop_Sheet with CODE_AREA and can be passed on to Edit_View_Area.
    Add_Escape_Area_to_PS(x1 + 9, y1 + 41, x1 + 9 + 313, y1 + 41 + 304, 1, CODE_AREA);
    baumArea = Define_View_Area(x1 + 9, y1 + 41, x1 + 9 + 313, y1 + 41 + 304, 0, 1);
    textArea = Define_View_Area(x1 + 328, y1 + 38, x1 + 328 + 253, y1 + 38 + 309, 0, 0);
    if (baumArea < 0 || textArea < 0) {
        Undefine_All_View_Areas();
        baumArea = textArea = -1;
        End_Sheet_Centre(&centre);
        return nullptr;
    }
    Set_View_Area_Back_Color(baumArea, WHITE_CI);
    Set_View_Area_Back_Color(textArea, Nearest_RGB_Color(255, 251, 240));
    Activate_Prop_Sheet();
    paintBaum();
    paintBeschreibung();

    NchwTypDef *result = nullptr;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == CODE_AREA) {
            // Cleared before each pass; otherwise a click on empty space would repeat the previous
            // hit.
            treffer = 0;
            Edit_View_Area(baumArea);
            if (auto *n = reinterpret_cast<NchwStrukturKnoten *>(treffer)) {
                // A folder becomes the selection too, which empties the description and disables
                // OK until a check type is clicked.
                auswahl = n;
                if (n->id == 0)
                    n->expanded = !n->expanded;
                paintBaum();
                paintBeschreibung();
            }
        } else if (code == CODE_OK) {
            // Without a valid check type OK is ignored and the sheet stays open.
            if (auswahl && auswahl->id > 0 && (result = Find_Nchw_Typ(auswahl->id)))
                break;
        } else if (code == CODE_CANCEL || code == 0) {
            break;
        }
    }
    Undefine_View_Area(textArea);
    Undefine_View_Area(baumArea);
    // The getters report these values, so they go back to "not open". The selection is kept and
    // shows again the next time the sheet opens.
    baumArea = textArea = -1;
    okButton = 0;
    End_Sheet_Centre(&centre);
    return result;
}
