// Factor lists and the combination factor editor; see nchwfaktorliste.h.
#include "nachweise/nchwfaktorliste.h"

#include "nachweise/nchwbruecke.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "mutools/sheetcentre.h"
#include "mutools/viewarea.h"
#include "orvoextr/einwirkung/chkexchange.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/os/readrule.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char SRC[] = "nachweise/nchwfaktorliste";

// Edit_Prop_Sheet hands these codes back to the loop in Edit_Faktoren. The four menu words take
// CODE_MENUE + 0 to 3, that is 10 to 13, so a new code must stay out of that range.
enum { CODE_OK = 1, CODE_ABBRUCH = 2, CODE_AREA = 3, CODE_MENUE = 10 };
enum { BREITE = 449, HOEHE = 439, ZEILE = 18 };
enum { NORMAL = 4096, FETT = 0x11000 };

// The member initialisers are the editor's state at program start, which Reset_Faktoren_Editor
// restores by assigning a fresh Zustand. The two colour indices stay -1 until farben() runs.
struct Zustand {
    int grau = -1, kopf = -1;
    SHEET_CENTRE centre = {};
    int typ = FAKTORLISTE_STANDARD;
    int modus = 0;
    int filter = 0;
};
Zustand z;
// Runs parallel to the load-case table: index i means the same load case in both. While the dialog
// is drawn the view area holds pointers into these entries, so a resize must be followed by
// zeichnen().
std::vector<FaktorEintrag> tabelle;
int area = -1;
// Activity flags handed to the view area by address; at file scope they outlive the zeichnen()
// call that registers them.
int aktiv = 1, inaktiv = 0;

// A count of 0 gives a valid list with a null entry array. If the array cannot be allocated the
// header is released again, so the caller gets a complete list or null.
Faktorliste *neueListe(int count, int typ)
{
    auto *l = static_cast<Faktorliste *>(
        KVTCalloc(SRC, __LINE__, "Faktorliste", 1, sizeof(Faktorliste)));
    if (!l)
        return nullptr;
    l->typ = typ;
    if (count > 0) {
        l->eintraege = static_cast<FaktorEintrag *>(
            KVTCalloc(SRC, __LINE__, "Faktorliste", count, sizeof *l->eintraege));
        if (!l->eintraege) {
            KVTFree(SRC, __LINE__, "Faktorliste", l);
            return nullptr;
        }
    }
    l->count = count;
    return l;
}

bool aktivIn(int i)
{
    // The null check covers an index for which the load-case table has no entry; such a load case
    // counts as inactive.
    const NchwLastfall *lf = Get_Nchw_Lastfall(i);
    return lf && lf->selected;
}

void farben()
{
    z.grau = Nearest_Color_Index(180, 180, 180);
    z.kopf = Nearest_Color_Index(70, 120, 180);
}

} // namespace

// ---- lists and the working table ---------------------------------------------------------------

void Free_Faktorliste(Faktorliste *list)
{
    if (!list)
        return;
    // Tests the pointer and not the count: an empty list has no array, while Read_Faktorliste can
    // return a count of 0 with an allocated one.
    if (list->eintraege)
        KVTFree(SRC, __LINE__, "Faktorliste", list->eintraege);
    KVTFree(SRC, __LINE__, "Faktorliste", list);
}

void Init_Faktoren_Tabelle(const Faktorliste *list)
{
    const int n = Count_Nchw_Lastfaelle();
    tabelle.assign(static_cast<size_t>(n), FaktorEintrag{0, 0, 0, 0});
    for (int i = 0; i < n; ++i) {
        NchwLastfall *lf = Get_Nchw_Lastfall(i);
        FaktorEintrag &e = tabelle[static_cast<size_t>(i)];
        e.nummer = lf->nummer;
        lf->selected = 0;
        // The list is searched by load-case number, not by position. The first match wins, so a
        // duplicate number further on is ignored, and list entries without a matching load case
        // are dropped. With a null list the loop never runs and the load case stays inactive.
        for (int k = 0; list && k < list->count; ++k) {
            const FaktorEintrag &s = list->eintraege[k];
            if (s.nummer != lf->nummer)
                continue;
            e.psi = s.psi;
            e.gammaF = s.gammaF;
            // Recomputed because a list that was read from a file carries 0 here; psi 0.70 and
            // gammaF 1.50 give 1.05.
            e.faktor = s.psi * s.gammaF;
            lf->selected = 1;
            break;
        }
    }
}

int Count_Faktoren_Tabelle(void) { return static_cast<int>(tabelle.size()); }

FaktorEintrag *Get_Faktoren_Eintrag(int i)
{
    return i >= 0 && i < Count_Faktoren_Tabelle() ? &tabelle[static_cast<size_t>(i)] : nullptr;
}

Faktorliste *New_Faktorliste(Faktorliste *old)
{
    // Freeing first is possible because the new list is copied from the working table. The old
    // pointer is dead even when null comes back.
    Free_Faktorliste(old);
    int n = 0;
    // Counting and filling below use the same condition, so exactly n slots are written. Without
    // active load cases the result is an empty list, not null.
    for (int i = 0; i < Count_Faktoren_Tabelle(); ++i)
        n += aktivIn(i);
    Faktorliste *l = neueListe(n, z.typ);
    if (!l)
        return nullptr;
    int k = 0;
    for (int i = 0; i < Count_Faktoren_Tabelle(); ++i)
        if (aktivIn(i))
            l->eintraege[k++] = tabelle[static_cast<size_t>(i)];
    return l;
}

Faktorliste *Reset_Faktorliste(Faktorliste *list, int typ)
{
    Free_Faktorliste(list);
    if (typ == FAKTORLISTE_STANDARD) {
        Faktorliste *l = Build_Faktor_Tabelle();
        // The current type changes only when a table was built; on null the previous type stays.
        if (l)
            z.typ = l->typ;
        return l;
    }
    z.typ = FAKTORLISTE_BENUTZER;
    return nullptr;
}

Faktorliste *Prepare_Faktorliste(Faktorliste *list)
{
    // Must come first: Init_Faktoren_Tabelle sizes the working table and matches its numbers by
    // the load-case table.
    Build_Nchw_Tabellen(0);
    if (list && list->typ != FAKTORLISTE_STANDARD) {
        Init_Faktoren_Tabelle(list);
        // Set before New_Faktorliste, which stamps the current type on the copy. A type other than
        // standard therefore ends up as user-defined.
        z.typ = FAKTORLISTE_BENUTZER;
        return New_Faktorliste(list);
    }
    // When no standard table can be built, control falls through to the empty working table below;
    // the list is already freed by then and must not be touched.
    if (list || Benutzerfaktoren_Geladen()) {
        Free_Faktorliste(list);
        Faktorliste *l = Build_Faktor_Tabelle();
        if (l) {
            z.typ = l->typ;
            return l;
        }
    }
    Init_Faktoren_Tabelle(nullptr);
    z.typ = FAKTORLISTE_BENUTZER;
    return nullptr;
}

// Inactive entries keep their numbers. A load case just activated with zeros becomes 1 x 1 = 1 in
// either mode, so a zero factor cannot be used to exclude a load case; deactivating it does that.
void Update_Faktoren(void)
{
    for (int i = 0; i < Count_Faktoren_Tabelle(); ++i) {
        if (!aktivIn(i))
            continue;
        FaktorEintrag &e = tabelle[static_cast<size_t>(i)];
        // The product survives a change to this mode but its split does not: 0.7 x 1.5 = 1.05
        // turns into psi 1.0 and gammaF 1.05, while a factor of 0.8 becomes psi 0.8 and gammaF
        // 1.0.
        if (z.modus == 1) {
            if (e.faktor == 0)
                e.faktor = 1.0;
            if (e.faktor < 1.0) {
                e.psi = e.faktor;
                e.gammaF = 1.0;
            } else {
                e.psi = 1.0;
                e.gammaF = e.faktor;
            }
        } else {
            // psi is settled before gammaF is looked at, since the factor below is taken from it.
            if (e.psi == 0)
                e.psi = 1.0;
            if (e.gammaF == 0) {
                e.faktor = e.psi;
                e.gammaF = 1.0;
            } else {
                e.faktor = e.psi * e.gammaF;
            }
        }
    }
}

void Write_Faktorliste(FILE *file, const Faktorliste *list)
{
    if (!file || !list)
        return;
    std::fprintf(file, " %d %d\n", list->count, list->typ);
    for (int i = 0; i < list->count; ++i) {
        const FaktorEintrag &e = list->eintraege[i];
        // Two decimals are kept, so a psi of 0.333 comes back as 0.33. The product is not written
        // because loading the list into the working table derives it again.
        std::fprintf(file, " %d %.2f %.2f\n", e.nummer, e.psi, e.gammaF);
    }
}

Faktorliste *Read_Faktorliste(FILE *file, Faktorliste *old, const char *fileName)
{
    const std::string name = fileName ? fileName : "Faktorliste";
    int count = 0, typ = 0;
    if (!file || !readScanInt(file, &count) || !readScanInt(file, &typ) || count < 0)
        return nullptr;
    // Each entry holds three numbers: a count the rest of the file cannot hold is damage.
    if (count > 1000000 || !readCountFits(file, count, 6)) {
        readRefuseText(name, readLineAt(file), "Anzahl",
                       std::to_string(count) + " Eintr\u00e4ge passen nicht in den Rest der Datei",
                       readStops);
        return nullptr;
    }
    Faktorliste *l = neueListe(count, typ);
    if (!l)
        return nullptr;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        // Each entry is read into the next free slot, and kept advances only after both checks
        // pass. If the second of three entries is rejected, the third overwrites it in slot 1 and
        // the list ends with count 2.
        FaktorEintrag &e = l->eintraege[kept];
        // Text that is not a number abandons the whole list, because the position of the following
        // entries is lost. A number that is merely out of range costs just its own entry.
        if (!readScanInt(file, &e.nummer) || std::fscanf(file, "%lf%lf", &e.psi, &e.gammaF) != 2) {
            Free_Faktorliste(l);
            return nullptr;
        }
        // A factor that is not finite or beyond any real factor fails its line: the load case
        // takes no factor from the list, the others are read on.
        const int line = readLineAt(file);
        const std::string lf = " (Lastfall " + std::to_string(e.nummer) + ")";
        if (!readCheck(e.psi, readFactor, name, line, "\u03c8" + lf, readSkipsRecord) ||
            !readCheck(e.gammaF, readFactor, name, line, "\u03b3F" + lf, readSkipsRecord))
            continue;
        e.faktor = 0.0;
        ++kept;
    }
    l->count = kept;
    // The old list is released only here, after the last failure exit, so on each null return the
    // caller still owns it.
    Free_Faktorliste(old);
    return l;
}

int Print_Hauptspur_Hinweis_Standard(int a, int y)
{
    // For a user-defined table y comes back unchanged and the layout below does not shift.
    return z.typ == FAKTORLISTE_STANDARD ? Print_Hauptspur_Hinweis(a, y) : y;
}

void Set_Faktoren_Typ(int typ) { z.typ = typ; }
int Get_Faktoren_Typ(void) { return z.typ; }
void Set_Faktoren_Modus(int modus) { z.modus = modus; }
int Get_Faktoren_Modus(void) { return z.modus; }
void Set_Faktoren_Filter(int filter) { z.filter = filter; }
int Get_Faktoren_Filter(void) { return z.filter; }
int Faktoren_View_Area(void) { return area; }

void Reset_Faktoren_Editor(void)
{
    z = Zustand();
    tabelle.clear();
}

// ---- the dialog --------------------------------------------------------------------------------

namespace {

// Leaves everything as it is when the type is already standard, when no user factors are loaded or
// when the question is declined.
int typStandard()
{
    if (z.typ == FAKTORLISTE_STANDARD || !Benutzerfaktoren_Geladen())
        return 0;
    Init_Message();
    // The literal is split after \x81 because a hex escape takes in all hex digits that follow,
    // and the "c" of the next letters is one.
    Fill_Message("Auf \"standard\" zur\x81" "cksetzen?");
    if (!Answer_is_Yes(1))
        return 0;
    Faktorliste *l = Build_Faktor_Tabelle();
    if (l)
        z.typ = l->typ;
    // The list is needed only for its type: on OK the dialog builds its result from the working
    // table.
    Free_Faktorliste(l);
    z.filter = 1;
    return 1;
}
// The working table is left alone, so the standard values become the starting point for editing by
// hand.
int typBenutzer()
{
    z.typ = FAKTORLISTE_BENUTZER;
    return 1;
}
int ansichtAlle()
{
    z.filter = 0;
    return 1;
}
int ansichtAktive()
{
    z.filter = 1;
    return 1;
}
int beiwerte()
{
    z.modus = 0;
    return 1;
}
int faktoren()
{
    z.modus = 1;
    return 1;
}
int alleSetzen(int an)
{
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i)
        Get_Nchw_Lastfall(i)->selected = an;
    // With the filter still on, deactivating all load cases would hide every row together with the
    // checkboxes needed to activate them again.
    z.filter = 0;
    return 1;
}
int alleAktivieren() { return alleSetzen(1); }
int alleDeaktivieren() { return alleSetzen(0); }

MENUE_ENTRY typEintraege[2] = {{"standard", 1, nullptr, nullptr, typStandard, "standard"},
                               {"benutzerdefiniert", 1, nullptr, nullptr, typBenutzer, "benutzer"}};
MENUE_ENTRY ansichtEintraege[2] = {
    {"alle Lastf\x84lle anzeigen", 1, nullptr, nullptr, ansichtAlle, "alle"},
    {"nur aktivierte Lastf\x84lle anzeigen", 1, nullptr, nullptr, ansichtAktive, "aktive"}};
MENUE_ENTRY bearbeitenEintraege[2] = {
    {"Beiwerte editieren", 1, nullptr, nullptr, beiwerte, "beiwerte"},
    {"Faktoren editieren", 1, nullptr, nullptr, faktoren, "faktoren"}};
MENUE_ENTRY auswahlEintraege[2] = {
    {"alle Lastf\x84lle aktivieren", 1, nullptr, nullptr, alleAktivieren, "aktivieren"},
    {"alle Lastf\x84lle deaktivieren", 1, nullptr, nullptr, alleDeaktivieren, "deaktivieren"}};
// The order must match WORTE, since the hotspot number indexes this array. The second number
// equals the length of the longest label, such as 17 for "benutzerdefiniert".
MENUE menues[4] = {{2, 17, typEintraege},
                   {2, 33, ansichtEintraege},
                   {2, 18, bearbeitenEintraege},
                   {2, 27, auswahlEintraege}};

const char *const MENUEZEILE = "Typ   Ansicht   Bearbeiten   Auswahl";
// Each word must occur in MENUEZEILE in this order; the hotspot loop searches onwards from the
// previous word and uses the result of strstr unchecked.
const char *const WORTE[4] = {"Typ", "Ansicht", "Bearbeiten", "Auswahl"};

// What the area shows: the standard table cannot be edited, changes go back to it.
std::vector<FaktorEintrag> gezeigt;
std::vector<int> gezeigtAktiv;

// Rebuilds the whole area from the current state. The fields are registered with the addresses of
// the table entries and `selected` flags, so input writes straight into them, and the copies taken
// first are what bearbeiten() goes back to.
void zeichnen()
{
    gezeigt = tabelle;
    gezeigtAktiv.clear();
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i)
        gezeigtAktiv.push_back(Get_Nchw_Lastfall(i)->selected);
    Clear_View_Area(area);
    int breite = 0, hoehe = 0;
    View_Area_Size(area, &breite, &hoehe);
    const bool standard = z.typ == FAKTORLISTE_STANDARD;
    // The standard type shows psi and gammaF as computed; in mode 1 Update_Faktoren would merge
    // them into one of the two.
    if (standard)
        z.modus = 0;
    int y = 4;
    Add_Rect_to_View_Area(area, 4, y, breite - 6, y + 16, z.kopf);
    Add_Label_to_View_Area(area, 10, y + 12, standard ? "Typ: standard" : "Typ: benutzerdefiniert",
                           FETT, WHITE_CI, 0);
    y += 32;
    if (standard) {
        y = Print_Hauptspur_Hinweis_Standard(area, y) + 6;
        Add_Label_to_View_Area(area, 15, y, "Beim Standardtyp sind die Faktoren nicht editierbar.",
                               NORMAL, BLACK_CI, 0);
        y += 22;
    }
    Add_Label_to_View_Area(area, 40, y, "Lastfall", NORMAL, BLACK_CI, 0);
    Add_Label_to_View_Area(area, 246, y, "\322", NORMAL, BLACK_CI, 0);
    Add_Label_to_View_Area(area, 310, y, "\300", NORMAL, BLACK_CI, 0);
    Add_Label_to_View_Area(area, 317, y + 2, "F", NORMAL, BLACK_CI, 0);
    Add_Label_to_View_Area(area, 362, y, "Faktor", NORMAL, BLACK_CI, 0);
    Add_Line_to_View_Area(area, 4, y + 5, breite - 6, y + 5, BLACK_CI);
    Add_Line_to_View_Area(area, 4, y + 7, breite - 6, y + 7, BLACK_CI);
    y += 25;
    // Bounded by both tables, because row i reads from each of them.
    for (int i = 0; i < Count_Nchw_Lastfaelle() && i < Count_Faktoren_Tabelle(); ++i) {
        NchwLastfall *lf = Get_Nchw_Lastfall(i);
        if (z.filter && !lf->selected)
            continue;
        FaktorEintrag &e = tabelle[static_cast<size_t>(i)];
        Add_Checkbox_to_View_Area(area, 24, y, lf->label, NORMAL, lf->selected ? BLACK_CI : z.grau,
                                  &lf->selected, &aktiv);
        // At most one group of fields accepts input: psi and gammaF in mode 0, the factor in mode
        // 1, neither on an inactive load case.
        int *beiwerteAktiv = lf->selected && z.modus == 0 ? &aktiv : &inaktiv;
        int *faktorAktiv = lf->selected && z.modus == 1 ? &aktiv : &inaktiv;
        Add_Float_to_View_Area(area, 236, y, &e.psi, "%4.2f", NORMAL, BLACK_CI, beiwerteAktiv);
        Add_Label_to_View_Area(area, 284, y, "x", NORMAL, BLACK_CI, 0);
        Add_Float_to_View_Area(area, 296, y, &e.gammaF, "%4.2f", NORMAL, BLACK_CI, beiwerteAktiv);
        Add_Label_to_View_Area(area, 344, y, "=", NORMAL, BLACK_CI, 0);
        Add_Float_to_View_Area(area, 358, y, &e.faktor, "%4.2f", NORMAL, BLACK_CI, faktorAktiv);
        y += ZEILE;
    }
    Update_View_Area(area);
}

void menue(int welches)
{
    // Worked out at each opening, because the type menu may have changed the type since the last
    // one.
    const int bearbeitbar = z.typ != FAKTORLISTE_STANDARD;
    for (MENUE_ENTRY &e : bearbeitenEintraege)
        e.activity = bearbeitbar;
    for (MENUE_ENTRY &e : auswahlEintraege)
        e.activity = bearbeitbar;
    const int filter = z.filter;
    Menue_Manager(&menues[welches]);
    Update_Faktoren();
    // A changed filter changes the number of rows, so the view returns to the top instead of
    // keeping an offset meant for the other length.
    if (z.filter != filter)
        Set_View_Area_Scroll(area, 0, 0);
    zeichnen();
}

// The area's input; for the standard type every change is taken back to what was shown.
void bearbeiten()
{
    Edit_View_Area(area);
    if (z.typ == FAKTORLISTE_STANDARD) {
        // Undoes whatever the input wrote through the registered pointers, the numbers here and
        // the checkboxes in the loop below.
        tabelle = gezeigt;
        const int n = std::min(Count_Nchw_Lastfaelle(), static_cast<int>(gezeigtAktiv.size()));
        for (int i = 0; i < n; ++i)
            Get_Nchw_Lastfall(i)->selected = gezeigtAktiv[static_cast<size_t>(i)];
    } else {
        Update_Faktoren();
    }
    zeichnen();
}

} // namespace

Faktorliste *Edit_Faktoren(const char *title, Faktorliste *list)
{
    // Takes over the list, so `list` must not be used from here on. It also fills the load-case
    // table that the next line counts.
    Faktorliste *vorbereitet = Prepare_Faktorliste(list);
    if (Count_Nchw_Lastfaelle() == 0) {
        Init_Message();
        Fill_Message("Es sind zur Zeit keine Lastf\x84lle definiert!");
        Draw_Message();
        return vorbereitet;
    }
    farben();
    Start_Sheet_Centre(&z.centre);
    int x1 = z.centre.x - BREITE / 2, y1 = z.centre.y - HOEHE / 2;
    int x2 = x1 + BREITE - 1, y2 = y1 + HOEHE - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 20, 1);
    if (!sheet.sheetNumber())
        return vorbereitet;
    Set_Windows_Break_Button(CODE_ABBRUCH);
    Set_KeyboardBreakEvent_to_PS(CODE_ABBRUCH);
    Set_Windows_OK_Button(CODE_OK);

    // The menu line: its words are hotspots that open their menus.
    const int menueY = y1 + 50;
    Draw_Funny_Text_to_PS(x1 + 14, menueY, MENUEZEILE, NORMAL, 0);
    Pop_RFont(NORMAL);
    const char *p = MENUEZEILE;
    for (int w = 0; w < 4; ++w) {
        const char *wort = std::strstr(p, WORTE[w]);
        // Number of characters before the word; their width gives the left edge. "Ansicht" starts
        // at character 6, so its hotspot begins after the width of "Typ" and three blanks.
        const int vor = static_cast<int>(wort - MENUEZEILE);
        const int links = x1 + 14 + Text_Extent_Width(MENUEZEILE, vor);
        const int breite = Text_Extent_Width(WORTE[w], -1);
        Add_Escape_Area_to_PS(links - 2, menueY - 13, links + breite + 2, menueY + 4, 1,
                              CODE_MENUE + w);
        p = wort + std::strlen(WORTE[w]);
    }
    Push_RFont();
    Draw_Funny_Line_to_PS(3, x1 + 9, menueY + 8, x2 - 9, menueY + 8);

    Add_Single_Button_to_PS(x1 + 8, y2 - 30, 1, CODE_ABBRUCH, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    Add_Help_to_PS(x1 + BREITE / 2 - 8, y2 - 30, 1, 0, 1, "kus_fb");
    Add_Single_Button_to_PS(x2 - 30, y2 - 30, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 1);
    // Covers the same rectangle as the view area, so that input there ends Edit_Prop_Sheet with
    // CODE_AREA and reaches bearbeiten().
    Add_Escape_Area_to_PS(x1 + 9, menueY + 14, x2 - 9, y2 - 40, 1, CODE_AREA);
    area = Define_View_Area(x1 + 9, menueY + 14, x2 - 9, y2 - 40, 0, 1);
    if (area < 0) {
        End_Sheet_Centre(&z.centre);
        return vorbereitet;
    }
    Set_View_Area_Back_Color(area, WHITE_CI);
    // Active load cases with zero values get their defaults before the first drawing.
    Update_Faktoren();
    zeichnen();
    Activate_Prop_Sheet();

    Faktorliste *ergebnis = vorbereitet;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == CODE_AREA) {
            bearbeiten();
        } else if (code >= CODE_MENUE && code < CODE_MENUE + 4) {
            menue(code - CODE_MENUE);
        } else if (code == CODE_OK) {
            // Frees the prepared list and replaces it by the active entries of the working table;
            // on cancel the prepared list itself is returned.
            ergebnis = New_Faktorliste(vorbereitet);
            break;
        } else if (code == CODE_ABBRUCH || code == 0) {
            break;
        }
    }
    Undefine_View_Area(area);
    area = -1;
    End_Sheet_Centre(&z.centre);
    return ergebnis;
}
