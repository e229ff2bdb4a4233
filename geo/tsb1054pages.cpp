// Property-sheet pages of the DIN 1054 safety factors and the editing dialog; see tsb1054.h.
#include "geo/tsb1054.h"

#include "mutools/registersheet.h"
#include "mutools/sheetlayout.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>

namespace {

// Texts in the program's code page: ü \201, ä \204, ö \224, ß \341, γ \300, η \301, φ \277.
const char GAMMA[] = "\300";
// Letter of the global safety factors on the 1976 page; the partial-factor pages use GAMMA
// instead.
const char ETA[] = "\301";
const char LINK_TEXT[] = ">> Standardwerte wieder herstellen <<";

// The value fields of all pages share this flag through its address, and nothing in this file
// changes it. Another value here would therefore affect the fields of every edition at once.
int editable = 1;
// The clicked link (the sheet stores the link's key here) and the pages' own link variables.
intptr_t clickedLink = 0;
// Only the addresses of these two variables matter: pageHead turns one into the link's key, and
// takeClick compares clickedLink with it. Their contents are not read here. The 2005, 2010 and
// 2021 pages share the pair, which works because the dialog edits one edition at a time.
intptr_t actionsLink = 0;
intptr_t resistancesLink = 0;

// Text colour of a value that differs from its standard value; equal values are drawn in BLACK_CI.
int red()
{
    return Nearest_RGB_Color(255, 0, 0);
}

// The rows of one page below its rule: group headings, sub-headings, factor rows with their
// fields, notes and continuation lines, each placed by its step below the line before.
class PageRows
{
public:
    // The columns argument is the number of values per row, 3 for load cases or 4 for design
    // situations. The arrays given to row() must hold at least that many entries.
    PageRows(int x, int y, int columns) : x_(x), y_(y), columns_(columns) {}

    // The step is added before drawing, so line_ holds the offset of the line last drawn. The
    // first heading of a page lands at y + 102 (74 + 28) and a factor row directly below it at y +
    // 123.
    void heading(const char *text)
    {
        line_ += 28;
        Layout_Group_Heading(x_, y_ + line_, text, nullptr);
    }
    void subHeading(const char *text)
    {
        line_ += 21;
        Layout_Column_Heading(x_, y_ + line_, text, nullptr);
    }
    // A factor row: text, symbols (base with these indices; none: no symbol), the values and
    // their standard values, one per column.
    void row(const char *text, const char *base, std::initializer_list<const char *> indices,
             double *values, const double *standard)
    {
        // The y position is fixed once here, because the label, the symbols and the fields must
        // all share one line.
        line_ += 21;
        const int y = y_ + line_;
        Layout_Label(x_, y, text, nullptr);
        // One symbol has a fixed place; several start 7 units further left and are chained by the
        // widths that the layout calls return. With the indices b, s, t the loop draws three
        // symbols with a comma before the second and the third. An empty list draws nothing, and
        // the fields keep their columns.
        if (indices.size() == 1) {
            Layout_Symbol(x_ + 280, y, base, *indices.begin(), nullptr);
        } else if (indices.size() > 1) {
            int sx = x_ + 273;
            bool first = true;
            for (const char *index : indices) {
                if (!first)
                    sx += Layout_Label(sx, y, ", ", nullptr);
                sx += Layout_Symbol(sx, y, base, index, nullptr);
                first = false;
            }
        }
        // Fields start at x + 350, 400, 450 and, with four columns, 500. Each one gets the address
        // of the value inside the record, so the sheet edits the record directly; that is why the
        // dialog needs a backup to undo changes.
        for (int c = 0; c < columns_; ++c)
            field(x_ + 350 + 50 * c, y, &values[c], standard[c]);
    }
    void note(const char *text)
    {
        // A smaller step than that of a row, since the note belongs to the row directly above it.
        line_ += 10;
        Layout_Note(x_, y_ + line_, text, nullptr);
    }
    // "Scherfestigkeit c_u des undränierten Bodens" below the cohesion row.
    void shearContinuation()
    {
        // Completes the text of SHEAR_COHESION, which ends in "und", so it has to follow that row
        // directly. The line is built from three pieces because the symbol c with its index u sits
        // in the middle of the text.
        line_ += 16;
        const int y = y_ + line_;
        int sx = x_ + Layout_Label(x_, y, "Scherfestigkeit ", nullptr);
        sx += Layout_Symbol(sx, y, "c", "u", nullptr);
        Layout_Label(sx, y, " des undr\204nierten Bodens ", nullptr);
    }
    void continuation(const char *text)
    {
        // Second text line of the row above, at a step of 16 instead of 21 so that the two read as
        // one entry. It has no fields of its own.
        line_ += 16;
        Layout_Label(x_, y_ + line_, text, nullptr);
    }
    // One line of the serviceability pair: γ_index = [field] text.
    void pair(const char *index, double *value, double standard, const char *text)
    {
        // Each piece starts where the one before it ended, plus a small gap, so the text after the
        // field moves with the widths of the symbol and the field. The value is a single number
        // for the whole record and does not use the columns.
        line_ += 21;
        const int y = y_ + line_;
        int sx = x_ + Layout_Symbol(x_, y, GAMMA, index, nullptr) + 2;
        sx += Layout_Label(sx, y, "=", nullptr) + 3;
        sx += field(sx, y, value, standard) + 5;
        Layout_Label(sx, y, text, nullptr);
    }
    // Offset of the last line from the page's y, without the height of that line itself. A page
    // with one heading and three rows gives 74 + 28 + 3 * 21 = 165.
    int height() const { return line_; }

private:
    // The colour is chosen anew at each drawing by an exact comparison with the standard value.
    // The result of Layout_Float is passed on because pair() uses it as the width of the field.
    int field(int x, int y, double *value, double standard)
    {
        return Layout_Float(x, y, value, 4, 2, *value != standard ? red() : BLACK_CI, &editable);
    }
    int x_, y_, columns_;
    int line_ = 74;  // the rule counts as a line at y + 74
};

// Texts of a page head with their horizontal offsets from the page's x. The offsets belong to the
// particular texts, so a changed title or note may need a new offset.
struct PageHead {
    const char *title;
    const char *note;
    int titleX, linkX, noteX;
};

// Steps 1-7 of every partial-factor page: title, link and note by the comparison, headings and
// the double rule.
void pageHead(int x, int y, const PageHead &h, bool standard, intptr_t *link, bool actions,
              bool loadCases)
{
    // Colour, font and background are set before the first text, so that the head does not depend
    // on what was drawn earlier.
    Layout_Set_Text_Color(BLACK_CI);
    Layout_Set_Font(4096);
    Layout_Set_Back_Color(Nearest_RGB_Color(220, 220, 220));
    Layout_Title(x + h.titleX, y, h.title, nullptr);
    // With standard values there is nothing to restore: the link and the note then get activity 0
    // and the link is drawn in grey instead of blue.
    const int activity = standard ? 0 : 1;
    Layout_Set_Text_Color(standard ? Nearest_RGB_Color(198, 195, 198) : Nearest_RGB_Color(0, 0, 160));
    // The address of the page's link variable serves as the key and clickedLink as the place where
    // a click is reported. The key must be the same variable that the page passes to takeClick, or
    // its clicks go unnoticed.
    Layout_Link(x + h.linkX, y + 28, LINK_TEXT, reinterpret_cast<intptr_t>(link), &clickedLink,
                &activity);
    Layout_Note(x + h.noteX, y + 38, h.note, &activity);
    // Back to black, or the column headings would be drawn in the colour of the link.
    Layout_Set_Text_Color(BLACK_CI);
    Layout_Column_Heading(x, y + 66, actions ? "Einwirkung" : "Widerstand", nullptr);
    Layout_Column_Heading(x + 260, y + 66, "Formelzeichen", nullptr);
    Layout_Column_Heading(x + 400, y + 60, "Lastfall", nullptr);
    static const char *const SITUATIONS[] = {"BS-P", "BS-T", "BS-A", "BS-E"};
    static const char *const CASES[] = {"LF 1", "LF 2", "LF 3"};
    // The headings use the same step of 50 as the fields in PageRows::row, starting 10 further
    // right. A change of one step needs the same change in the other.
    for (int c = 0; c < (loadCases ? 3 : 4); ++c)
        Layout_Column_Heading(x + 360 + 50 * c, y + 73, loadCases ? CASES[c] : SITUATIONS[c],
                              nullptr);
    Layout_Set_Line_Mode(1);
    // The rule ends where the next column would start: 350 + 3 * 50 = 500 for load cases and 350 +
    // 4 * 50 = 550 for design situations.
    const int end = x + (loadCases ? 500 : 550);
    Layout_Line(x, y + 78, end, y + 78);
    Layout_Line(x, y + 79, end, y + 79);
}

// A click on the page's link since its last drawing: true once.
bool takeClick(const intptr_t *link)
{
    // A click on the other page's link is left pending, so that the page it belongs to can still
    // take it.
    if (clickedLink != reinterpret_cast<intptr_t>(link))
        return false;
    // Clearing the click makes the reset happen once. Without this, each later drawing would
    // restore the standard values again and undo what the user has typed since.
    clickedLink = 0;
    return true;
}

// Texts behind the two serviceability fields, shared by the 2005 page and the pages of the later
// editions.
const char FOR_PERMANENT[] = "f\201r st\204ndige Einwirkungen";
const char FOR_VARIABLE[] = "f\201r ver\204nderliche Einwirkungen";
const char ACTIONS_TITLE[] = "Teilsicherheitsbeiwerte f\201r Einwirkungen und Beanspruchnungen";
const char RESISTANCES_TITLE[] = "Teilsicherheitsbeiwerte f\201r Widerst\204nde";

// Draws the actions page of the 2010 or 2021 edition and returns its height. Both editions share
// the record type, the row numbers and the texts; the flag selects the reset, the standard table,
// the comparison and the note.
int actionsEc7(int x, int y, TSB_1054_EC7 *r, bool edition2021)
{
    // The click is handled before the comparison and the drawing, so the same pass already shows
    // the restored values and a grey link. The arguments 1, 0 limit the reset to the actions, and
    // the record's own flags are handed back in so that the groups in use stay selected.
    if (takeClick(&actionsLink))
        (edition2021 ? Init_TSB_1054_2021 : Init_TSB_1054_2010)(r, 1, 0, r->flags);
    const TSB_1054_EC7_STANDARD *s =
        edition2021 ? Standard_TSB_1054_2021() : Standard_TSB_1054_2010();
    const bool standard = (edition2021 ? Is_Standard_Actions_1054_2021(r)
                                       : Is_Standard_Actions_1054_2010(r)) != 0;
    pageHead(x, y,
             {ACTIONS_TITLE,
              edition2021 ? "(entspr. DIN 1054:2021 Tab.A 2.1)" : "(entspr. DIN 1054:2010 Tab.A 2.1)",
              87, 160, 200},
             standard, &actionsLink, true, false);
    PageRows p(x, y, TSB_EC7_SITUATIONS);
    // k selects the row in the record and in the standard table alike; the two must keep the same
    // row order, or fields would be coloured against the wrong standard.
    auto row = [&](const char *text, std::initializer_list<const char *> idx, int k) {
        p.row(text, GAMMA, idx, r->actions[k], s->actions[k]);
    };
    // Each flag shows one group. Row numbers are fixed per group, 0-2 here, 3-6 for GEO-2 and 7-8
    // for GEO-3, so hiding a group does not renumber the rows of the others.
    if (r->flags & TSB_EC7_EQU) {
        p.heading("EQU: Grenzzustand des Verlustes der Lagesicherheit");
        row("Ung\201nstige st\204ndige Einwirkungen", {"G,dst"}, 0);
        row("G\201nstige st\204ndige Einwirkungen", {"G,stb"}, 1);
        row("Ung\201nstige ver\204nderliche Einwirkungen", {"Q,dst"}, 2);
    }
    if (r->flags & TSB_EC7_GEO2) {
        p.heading("GEO-2: Grenzzustand des Versagens von Bauwerken, Bauteilen und Baugrund");
        row("St\204ndige Einwirkungen allgemein", {"G"}, 3);
        row("g\201nstige st\204ndige Einwirkungen", {"G,inf"}, 4);
        p.note("(nur im Sonderfall nach 7.6.3.1 A(2))");
        row("St\204ndige Einwirkungen aus Erdruhedruck", {"G,E0"}, 5);
        row("Ung\201nstige ver\204nderliche Einwirkungen", {"Q"}, 6);
    }
    if (r->flags & TSB_EC7_GEO3) {
        p.heading("GEO-3: Grenzzustand des Versagens durch Verlustes der Gesamtstandsicherheit");
        row("St\204ndige Einwirkungen", {"G"}, 7);
        row("Ung\201nstige ver\204nderliche Einwirkungen", {"Q"}, 8);
    }
    // These two factors are single members of the record, not rows of the actions table, hence
    // pair() instead of row().
    if (r->flags & TSB_EC7_SLS) {
        p.heading("SLS: Grenzzustand der Gebrauchstauglichkeit");
        p.pair("G", &r->slsG, s->slsG, FOR_PERMANENT);
        p.pair("Q", &r->slsQ, s->slsQ, FOR_VARIABLE);
    }
    return p.height();
}

// Shared by the resistance pages of 2005, 2010 and 2021. The cohesion text is only the first half
// of its sentence and needs shearContinuation() after the row.
const char SHEAR_FRICTION[] = "Reibungsbeiwert tan \277' des dr\204nierten Bodens";
const char SHEAR_COHESION[] = "Koh\204sion c' des dr\204nierten Bodens und";
// The index is also the number of the switch and the offset from the group's first row. A text may
// take at most 39 characters plus the terminator.
const char PULL_OUT_TEXTS[3][40] = {"Boden- bzw. Felsn\204gel", "Verpressk\224rper von Verpressankern",
                                    "Flexible Bewehrungselemente"};

// Counterpart of actionsEc7 with the same order of steps: take the click, compare, draw the head,
// then the rows. Here the reset arguments are 0, 1, so edited actions survive a click on this
// page.
int resistancesEc7(int x, int y, TSB_1054_EC7 *r, bool edition2021)
{
    if (takeClick(&resistancesLink))
        (edition2021 ? Init_TSB_1054_2021 : Init_TSB_1054_2010)(r, 0, 1, r->flags);
    const TSB_1054_EC7_STANDARD *s =
        edition2021 ? Standard_TSB_1054_2021() : Standard_TSB_1054_2010();
    const bool standard = (edition2021 ? Is_Standard_Resistances_1054_2021(r)
                                       : Is_Standard_Resistances_1054_2010(r)) != 0;
    pageHead(x, y,
             {RESISTANCES_TITLE,
              edition2021 ? "(entspr. DIN 1054:2021 Tab.A 2.2 und A.2.3)"
                          : "(entspr. DIN 1054:2010 Tab.A 2.2 und A.2.3)",
              157, 160, 173},
             standard, &resistancesLink, false, false);
    PageRows p(x, y, TSB_EC7_SITUATIONS);
    auto row = [&](const char *text, std::initializer_list<const char *> idx, int k) {
        p.row(text, GAMMA, idx, r->resistances[k], s->resistances[k]);
    };
    // Draws only the rows whose switch is set, and no sub-heading when all three are off. Switches
    // 1, 0, 1 with first row 10 show rows 10 and 12; the hidden row 11 keeps its number and its
    // values.
    auto pullOut = [&](int group, int firstRow) {
        const int *sw = r->rowSwitches[group];
        if (sw[0] == 0 && sw[1] == 0 && sw[2] == 0)
            return;
        p.subHeading("Herauszieh-Widerst\204nde");
        for (int i = 0; i < 3; ++i)
            if (sw[i] != 0)
                row(PULL_OUT_TEXTS[i], {"a"}, firstRow + i);
    };
    // The table is not stored in page order: rows 0-1 are the shear strength of GEO-2 and 2-3 that
    // of GEO-3, followed by 4-9 for soil and piles, 10-12 for pull-out in GEO-2 and 13-15 for
    // pull-out in GEO-3.
    if (r->flags & TSB_EC7_GEO2) {
        p.heading("GEO-2: Grenzzustand des Versagens von Bauwerken, Bauteilen und Baugrund");
        p.subHeading("Scherfestigkeit");
        row(SHEAR_FRICTION, {"\277"}, 0);
        row(SHEAR_COHESION, {"c", "cu"}, 1);
        p.shearContinuation();
        p.subHeading("Bodenwiderst\204nde");
        row("Erdwiderstand und Grundbruchwiderstand", {"R,e", "R,v"}, 4);
        row("Gleitwiderstand", {"R,h"}, 5);
        // This flag works the other way round from the group flags: setting it hides rows, here
        // both pile sections.
        if (!(r->flags & TSB_EC7_NO_PILES)) {
            p.subHeading("Pfahlwiderst\204nde aus Probebelastungen");
            row("Druckpf\204hle", {"b", "s", "t"}, 6);
            row("Zugpf\204hle", {"s,t"}, 7);
            p.subHeading("Pfahlwiderst\204nde auf der Grundlage von Erfahrungswerten");
            row("Druckpf\204hle", {"b", "s", "t"}, 8);
            row("Zugpf\204hle (nur in Ausnahmef\204llen)", {"s,t"}, 9);
        }
        pullOut(7, 10);
    }
    if (r->flags & TSB_EC7_GEO3) {
        p.heading("GEO-3: Grenzzustand des Verlustes der Gesamtstandsicherheit");
        p.subHeading("Scherfestigkeit");
        row(SHEAR_FRICTION, {"\277"}, 2);
        row(SHEAR_COHESION, {"c", "cu"}, 3);
        p.shearContinuation();
        pullOut(8, 13);
    }
    return p.height();
}

}  // namespace

// The area number is not used here; the caller must have selected the area already, as
// Draw_Actions_Page does. The same holds for the other page functions of a single edition.
int Draw_Actions_Page_1054_2021(int, int x, int y, TSB_1054_EC7 *r)
{
    return actionsEc7(x, y, r, true);
}

int Draw_Actions_Page_1054_2010(int, int x, int y, TSB_1054_EC7 *r)
{
    return actionsEc7(x, y, r, false);
}

int Draw_Resistances_Page_1054_2021(int, int x, int y, TSB_1054_EC7 *r)
{
    return resistancesEc7(x, y, r, true);
}

int Draw_Resistances_Page_1054_2010(int, int x, int y, TSB_1054_EC7 *r)
{
    return resistancesEc7(x, y, r, false);
}

// Same course as actionsEc7, but with three load cases per row and with the standard values as a
// bare table of rows instead of a structure.
int Draw_Actions_Page_1054_2005(int, int x, int y, TSB_1054_2005 *r)
{
    if (takeClick(&actionsLink))
        Init_TSB_1054_2005(r, 1, 0, r->flags);
    const double(*s)[TSB_LOAD_CASES] = Standard_Actions_1054_2005();
    pageHead(x, y,
             {ACTIONS_TITLE, "(entspr. DIN 1054 (1.05) Tab.2, inkl.Ber.1-4)", 57, 130, 145},
             Is_Standard_Actions_1054_2005(r) != 0, &actionsLink, true, true);
    PageRows p(x, y, TSB_LOAD_CASES);
    auto row = [&](const char *text, std::initializer_list<const char *> idx, int k) {
        p.row(text, GAMMA, idx, r->actions[k], s[k]);
    };
    if (r->flags & TSB_2005_GZ1A) {
        p.heading("GZ 1A: Grenzzustand des Verlustes der Lagesicherheit");
        row("G\201nstige st\204ndige Einwirkungen", {"G,stb"}, 0);
        row("Ung\201nstige st\204ndige Einwirkungen", {"G,dst"}, 1);
        row("Ung\201nstige ver\204nderliche Einwirkungen", {"Q,dst"}, 2);
        row("Str\224mungskraft bei g\201nstigem Untergrund", {"H,inf"}, 3);
        row("Str\224mungskraft bei ung\201nstigem Untergrund", {"H"}, 4);
    }
    if (r->flags & TSB_2005_GZ1B) {
        p.heading("GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen");
        row("St\204ndige Einwirkungen allgemein", {"G"}, 5);
        row("St\204ndige Einwirkungen aus Erdruhedruck", {"E0g"}, 6);
        row("g\201nstige st\204ndige Einwirkungen", {"G,inf"}, 7);
        row("Ung\201nstige ver\204nderliche Einwirkungen", {"Q"}, 8);
    }
    if (r->flags & TSB_2005_GZ1C) {
        p.heading("GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit");
        row("St\204ndige Einwirkungen", {"G"}, 9);
        row("Ung\201nstige ver\204nderliche Einwirkungen", {"Q"}, 10);
    }
    if (r->flags & TSB_2005_GZ2) {
        // The standard table of this edition holds only the load-case rows, so the two
        // serviceability standards are read from a temporary record filled with standard values.
        // They are passed by value; the fields themselves point into r, so nothing refers to the
        // temporary afterwards.
        TSB_1054_2005 standard;
        Init_TSB_1054_2005(&standard, 1, 1, r->flags);
        p.heading("GZ 2: Grenzzustand der Gebrauchstauglichkeit");
        p.pair("G", &r->slsG, standard.slsG, FOR_PERMANENT);
        p.pair("Q", &r->slsQ, standard.slsQ, FOR_VARIABLE);
    }
    return p.height();
}

int Draw_Resistances_Page_1054_2005(int, int x, int y, TSB_1054_2005 *r)
{
    if (takeClick(&resistancesLink))
        Init_TSB_1054_2005(r, 0, 1, r->flags);
    const double(*s)[TSB_LOAD_CASES] = Standard_Resistances_1054_2005();
    pageHead(x, y, {RESISTANCES_TITLE, "(entspr. DIN 1054 (1.05) Tab.3)", 127, 130, 180},
             Is_Standard_Resistances_1054_2005(r) != 0, &resistancesLink, false, true);
    PageRows p(x, y, TSB_LOAD_CASES);
    auto row = [&](const char *text, std::initializer_list<const char *> idx, int k) {
        p.row(text, GAMMA, idx, r->resistances[k], s[k]);
    };
    if (r->flags & TSB_2005_GZ1B) {
        p.heading("GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen");
        p.subHeading("Bodenwiderst\204nde");
        row("Erdwiderstand und Grundbruchwiderstand", {"Ep", "Gr"}, 0);
        row("Gleitwiderstand", {"Gl"}, 1);
        // The pile and anchor flags hide their sections when set, and they count only while GZ 1B
        // itself is shown.
        if (!(r->flags & TSB_2005_NO_PILES)) {
            p.subHeading("Pfahlwiderst\204nde");
            row("Pfahldruck bei Probebelastung", {"Pc"}, 2);
            row("Pfahlzug bei Probebelastung", {"Pt"}, 3);
            row("Pfahldruck und -zug", {"P"}, 4);
            p.continuation("aufgrund von Erfahrungswerten");
        }
        if (!(r->flags & TSB_2005_NO_ANCHORS)) {
            p.subHeading("Verpressankerwiderst\204nde");
            row("Widerstand des Stahlzuggliedes", {"M"}, 5);
            row("Herausziehwiderstand des Verpressk\224rpers", {"A"}, 6);
        }
    }
    if (r->flags & TSB_2005_GZ1C) {
        p.heading("GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit");
        p.subHeading("Scherfestigkeit");
        row(SHEAR_FRICTION, {"\277"}, 7);
        row(SHEAR_COHESION, {"c", "cu"}, 8);
        p.shearContinuation();
        row("Boden- bzw. Felsn\204gel, Ankerzugpf\204hle", {"N", "Z"}, 9);
        row("Verpressk\224rper von Verpressanker", {"A"}, 10);
        row("Flexible Bewehrungselemente", {"B"}, 11);
    }
    return p.height();
}

// This page has no group flags and no restore link, so its lines have fixed offsets and the height
// is a constant. The offsets follow the steps of PageRows, 28 to a heading and 21 to a row; a new
// line means shifting those below it and the result.
int Draw_GSB_Page_1054_1976(int, int x, int y, GSB_1054_1976 *r)
{
    const double(*s)[TSB_LOAD_CASES] = Standard_GSB_1054_1976();
    Layout_Set_Text_Color(BLACK_CI);
    Layout_Set_Font(4096);
    Layout_Set_Back_Color(Nearest_RGB_Color(220, 220, 220));
    Layout_Title(x, y, "Globale Sicherheiten", nullptr);
    Layout_Column_Heading(x + 260, y + 28, "Formelzeichen", nullptr);
    Layout_Column_Heading(x + 400, y + 22, "Lastfall", nullptr);
    static const char *const CASES[] = {"LF 1", "LF 2", "LF 3"};
    for (int c = 0; c < TSB_LOAD_CASES; ++c)
        Layout_Column_Heading(x + 360 + 50 * c, y + 35, CASES[c], nullptr);
    Layout_Set_Line_Mode(1);
    Layout_Line(x, y + 40, x + 500, y + 40);
    Layout_Line(x, y + 41, x + 500, y + 41);
    // Three fields for factor row k at a given line, red where the value differs from the
    // standard.
    auto fields = [&](int line, int k) {
        for (int c = 0; c < TSB_LOAD_CASES; ++c)
            Layout_Float(x + 350 + 50 * c, y + line, &r->factors[k][c], 4, 2,
                         r->factors[k][c] != s[k][c] ? red() : BLACK_CI, &editable);
    };
    // A null index leaves the symbol out, as in the pile rows, which have none.
    auto row = [&](int line, const char *text, const char *index, int k) {
        Layout_Label(x, y + line, text, nullptr);
        if (index != nullptr)
            Layout_Symbol(x + 280, y + line, ETA, index, nullptr);
        fields(line, k);
    };
    Layout_Group_Heading(x, y + 64, "Grundbruch", nullptr);
    row(85, "Bezugsgr\224\341e Last", "p", 0);
    row(106, "Reibungswinkel bei Bezugsgr\224\341e Scherbeiwerte", "r", 1);
    row(127, "Koh\204sion bei Bezugsgr\224\341e Scherbeiwerte", "c", 2);
    // Sliding and uplift have one row of factors each, so their symbol and fields stand on the
    // heading line itself.
    Layout_Group_Heading(x, y + 155, "Gleiten", nullptr);
    Layout_Symbol(x + 280, y + 155, ETA, "g", nullptr);
    fields(155, 3);
    Layout_Group_Heading(x, y + 183, "Auftrieb", nullptr);
    Layout_Symbol(x + 280, y + 183, ETA, "a", nullptr);
    fields(183, 4);
    Layout_Group_Heading(x, y + 211, "Pf\204hle", nullptr);
    row(232, "Druckpf\204hle", nullptr, 5);
    row(253, "Zugpf\204hle mit Neigung bis 2:1", nullptr, 6);
    row(274, "Zugpf\204hle mit Neigung von 1:1", nullptr, 7);
    row(295, "Pf\204hle mit gr\224\341erer Wechselbeanspruchung", nullptr, 8);
    return 323;
}

// ---- editing dialog ----------------------------------------------------------------------------

namespace {

// Dialog state lives outside the editing function because the sheet's callbacks receive only an
// area number. Only one dialog can therefore run at a time.
Register_Sheet sheet;
Register_Page pages[3];
bool sheetReady = false;
// Copies of the records as they were on entry, written back when the sheet returns 0.
GSB_1054_1976 backup1976;
TSB_1054_2005 backup2005;
TSB_1054_EC7 backup2010, backup2021;
// The record being edited, owned by the caller. The editing function clears all four and then sets
// at most one, and that one decides which page the callbacks draw.
GSB_1054_1976 *edited1976 = nullptr;
TSB_1054_2005 *edited2005 = nullptr;
TSB_1054_EC7 *edited2010 = nullptr;
TSB_1054_EC7 *edited2021 = nullptr;

// Adapters to the callback form of the sheet; the second argument and the height of the drawn page
// are ignored.
void fillActions(int area, int)
{
    Draw_Actions_Page(area);
}

void fillResistances(int area, int)
{
    Draw_Resistances_Page(area);
}

void fillGsb(int area, int)
{
    Draw_GSB_Page(area);
}

// A caption longer than the page's buffer is cut, and the fixed format keeps a percent sign in it
// from being interpreted.
void setCaption(Register_Page &page, const char *caption)
{
    std::snprintf(page.caption, sizeof page.caption, "%s", caption);
}

// Height for both pages together, which is the larger of two estimates. With GEO-2 alone the
// actions need 120 + 115 = 235 and the resistances 50 + 240 + 140 = 430, giving 430. The numbers
// are not taken from the drawing, so new rows need an adjustment here as well.
int ec7Height(int f)
{
    const int actions = 120 + (f & TSB_EC7_EQU ? 130 : 0) + (f & TSB_EC7_GEO2 ? 115 : 0) +
                        (f & TSB_EC7_GEO3 ? 70 : 0) + (f & TSB_EC7_SLS ? 70 : 0);
    const int resistances = 50 + (f & TSB_EC7_GEO2 ? 240 : 0) +
                            (f & TSB_EC7_NO_PILES ? 0 : 140) + (f & TSB_EC7_GEO3 ? 170 : 0);
    return actions > resistances ? actions : resistances;
}

// Same method for 2005. GZ 1B alone gives 120 + 115 = 235 against 20 + 260 + 100 = 380. With both
// piles and anchors hidden the second sum falls to 210, and the actions decide.
int height2005(int f)
{
    const int actions = 120 + (f & TSB_2005_GZ1A ? 130 : 0) + (f & TSB_2005_GZ1B ? 115 : 0) +
                        (f & TSB_2005_GZ1C ? 70 : 0) + (f & TSB_2005_GZ2 ? 70 : 0);
    const int resistances = 20 + (f & TSB_2005_GZ1B ? 260 : 0) +
                            (f & TSB_2005_NO_PILES ? 0 : 100) -
                            (f & TSB_2005_NO_ANCHORS ? 70 : 0) + (f & TSB_2005_GZ1C ? 170 : 0);
    return actions > resistances ? actions : resistances;
}

}  // namespace

// Draws the actions of the record being edited, starting at 10, 30 in the given area, and returns
// the height. Without such a record, or with a 1976 one, nothing is drawn and the result is 0.
int Draw_Actions_Page(int area)
{
    Layout_Select_Area(area);
    if (edited2005 != nullptr)
        return Draw_Actions_Page_1054_2005(area, 10, 30, edited2005);
    if (edited2010 != nullptr)
        return Draw_Actions_Page_1054_2010(area, 10, 30, edited2010);
    if (edited2021 != nullptr)
        return Draw_Actions_Page_1054_2021(area, 10, 30, edited2021);
    return 0;
}

int Draw_Resistances_Page(int area)
{
    Layout_Select_Area(area);
    if (edited2005 != nullptr)
        return Draw_Resistances_Page_1054_2005(area, 10, 30, edited2005);
    if (edited2010 != nullptr)
        return Draw_Resistances_Page_1054_2010(area, 10, 30, edited2010);
    if (edited2021 != nullptr)
        return Draw_Resistances_Page_1054_2021(area, 10, 30, edited2021);
    return 0;
}

int Draw_GSB_Page(int area)
{
    Layout_Select_Area(area);
    return edited1976 != nullptr ? Draw_GSB_Page_1054_1976(area, 10, 30, edited1976) : 0;
}

// Reports what the last call of the editing function set. Each pointer may be null. The title
// points into the static sheet, so it must not be freed and changes with the next edit.
void Sicherheitsbeiwerte_1054_Sheet_Size(int *height, int *width, const char **title)
{
    if (height != nullptr)
        *height = sheet.pageHeight;
    if (width != nullptr)
        *width = sheet.pageWidth;
    if (title != nullptr)
        *title = sheet.title;
}

// Lets the user edit the record that belongs to the edition, 0 to 3 for 1976, 2005, 2010 and 2021.
// A non-zero result comes from the sheet and means the changes stay in the record; 0 means that it
// was restored or that there was nothing to edit.
int Edit_Sicherheitsbeiwerte_1054(GSB_1054_1976 *record1976, TSB_1054_2005 *record2005,
                                  TSB_1054_EC7 *record2010, TSB_1054_EC7 *record2021,
                                  int edition)
{
    // Sheet and pages are initialised once and then reused, so each field that depends on the
    // edition has to be set again below.
    if (!sheetReady) {
        Init_Register_Sheet(&sheet);
        Init_Register_Pages(3, pages);
        sheetReady = true;
    }
    edited1976 = nullptr;
    edited2005 = nullptr;
    edited2010 = nullptr;
    edited2021 = nullptr;
    // Drops a click left over from an earlier dialog, which would otherwise reset the new record
    // at its first drawing.
    clickedLink = 0;
    // The backups must be taken before the sheet opens, because its fields write straight into the
    // records.
    if (record1976 != nullptr)
        Copy_GSB_1054_1976(&backup1976, record1976);
    if (record2005 != nullptr)
        Copy_TSB_1054_2005(&backup2005, record2005);
    if (record2010 != nullptr)
        Copy_TSB_1054_EC7(&backup2010, record2010);
    if (record2021 != nullptr)
        Copy_TSB_1054_EC7(&backup2021, record2021);

    static const char *const EDITIONS[] = {"DIN 1054:1976-11", "DIN 1054:2005-01",
                                           "DIN 1054:2010-12", "DIN 1054:2021-04"};
    // Other edition numbers keep the old title and width and end below with 0. The width follows
    // the number of columns: the rule ends at 10 + 500 for three columns and 10 + 550 for four.
    if (edition >= 0 && edition <= 3) {
        std::snprintf(sheet.title, sizeof sheet.title, "Sicherheitsbeiwerte %s", EDITIONS[edition]);
        sheet.pageWidth = edition < 2 ? 530 : 590;
    }
    // Default only; each path that opens the sheet replaces it.
    sheet.pageHeight = 700;
    std::snprintf(sheet.helpTopic, sizeof sheet.helpTopic, "%s", "Sicherheitsbeiwerte_1054");
    sheet.button = nullptr;
    sheet.pageChange = nullptr;

    int count = 0;
    if (edition == 0) {
        if (record1976 == nullptr)
            return 0;
        setCaption(pages[0], "");
        pages[0].hSlider = pages[0].vSlider = 0;
        pages[0].fill = fillGsb;
        edited1976 = record1976;
        sheet.pageHeight = 350;
        count = 1;
    } else {
        if (record2005 == nullptr && record2010 == nullptr && record2021 == nullptr)
            return 0;
        setCaption(pages[0], "Einwirkung");
        setCaption(pages[1], "Widerstand");
        for (int i = 0; i < 2; ++i) {
            pages[i].vSlider = 1;
            pages[i].hSlider = 0;
        }
        pages[0].fill = fillActions;
        pages[1].fill = fillResistances;
        // The record must match the edition; another record that happens to be given does not
        // stand in for it, and the sheet is not opened.
        if (edition == 1 && record2005 != nullptr) {
            edited2005 = record2005;
            sheet.pageHeight = height2005(record2005->flags);
        } else if (edition == 2 && record2010 != nullptr) {
            edited2010 = record2010;
            sheet.pageHeight = ec7Height(record2010->flags);
        } else if (edition == 3 && record2021 != nullptr) {
            edited2021 = record2021;
            sheet.pageHeight = ec7Height(record2021->flags);
        } else {
            return 0;
        }
        count = 2;
    }
    // Runs the dialog. During this call the fill callbacks draw through the edited pointers, which
    // is why these are set first.
    const int result = Edit_Register_Sheet(&sheet, count, pages);
    if (result != 0)
        return result;
    // Result 0: each record that was given gets its state from entry back.
    if (record1976 != nullptr)
        Copy_GSB_1054_1976(record1976, &backup1976);
    if (record2005 != nullptr)
        Copy_TSB_1054_2005(record2005, &backup2005);
    if (record2010 != nullptr)
        Copy_TSB_1054_EC7(record2010, &backup2010);
    if (record2021 != nullptr)
        Copy_TSB_1054_EC7(record2021, &backup2021);
    return 0;
}
