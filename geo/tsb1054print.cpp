// Print of the DIN 1054 safety factors: one sentence naming the standard when a record's factors
// equal it, else a table of the groups in use with the differing values in bold; see tsb1054.h.
#include "geo/tsb1054.h"

#include "mutools/mupvlwrt.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Letters of the print list's code page.
const char GAMMA[] = "\300";
// Letter of the 1976 table; the tables of the other editions use GAMMA.
const char ETA[] = "\301";
// Stands where a symbol format has the argument letter p.
const char PHI[] = "\277";
const char BLANKS[] = "            ";  // the symbol cell of heading rows

// Entries for the list of literature. Each goes through Add_Pvl_Literature, and the number it
// returns fills the %d in the sentences below.
const char LITERATURE_2021[] =
    "DIN 1054: Baugrund - Sicherheitsnachweise im Erd- und Grundbau - Erg\204nzende Regeln zu "
    "DIN EN 1997-1, April 2021";
const char LITERATURE_2010[] =
    "DIN 1054: Baugrund - Sicherheitsnachweise im Erd- und Grundbau - Erg\204nzende Regeln zu "
    "DIN EN 1997-1, Dezember 2010";
const char LITERATURE_2005[] =
    "DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005";
const char LITERATURE_1976[] =
    "DIN 1054: Baugrund, Zul\204ssige Belastung des Baugrunds, November 1976";

const char HEADING_ACTIONS[] = "Teilsicherheitsbeiwerte auf der Einwirkungsseite";
const char HEADING_RESISTANCES[] = "Teilsicherheitsbeiwerte auf der Widerstandsseite";

// Value cells of rows without factors.
enum Cells { FACTORS, DASHES, EMPTY };

// One printed row: the text (cut to its cell), the symbol, up to four values and their bold marks.
enum { TEXT_CELL = 71, TEXT_WIDTH = 65, SYMBOL_CELL = 25, MAX_VALUES = 4 };
// The table writer reads the cells as raw bytes at a fixed distance from row to row, so the texts
// must be arrays inside the row and not pointers or strings. With 8-byte doubles a row takes 71 +
// 25 + 32 = 128 bytes.
struct Row {
    char text[TEXT_CELL];
    char symbol[SYMBOL_CELL];
    double values[MAX_VALUES];
};

// Collects the rows of one table against the edition's standard table.
class Table
{
public:
    // At most MAX_VALUES value columns and a symbol cell of at most SYMBOL_CELL bytes, since both
    // index into the fixed arrays of Row. The letter is kept as a pointer and must outlive the
    // table; the callers pass constants.
    Table(int valueColumns, int symbolCell, const char *letter)
        : n_(valueColumns), symbolCell_(symbolCell), letter_(letter)
    {
    }

    // A row without factors. The text is a plain text.
    void heading(const char *text, Cells cells, const char *symbol = BLANKS)
    {
        // The empty initialiser zeroes the whole row, so no cell holds leftover bytes.
        Row row{};
        cut(row.text, TEXT_CELL, text);
        cut(row.symbol, symbolCell_, symbol, symbolCell_);
        const double mark = cells == DASHES ? PVL_DASHES : PVL_BLANK;
        // All four values get the mark, even in a table with three columns, where the last is not
        // printed.
        for (double &v : row.values)
            v = mark;
        add(row, nullptr);
    }

    // A row of factors; the symbol format takes the letters named by args ('g' the table's
    // letter, 'p' phi), at most four.
    void factors(const char *text, const char *symbolFormat, const char *args,
                 const double *values, const double *standard)
    {
        Row row{};
        cut(row.text, TEXT_CELL, text);
        // Unused places stay empty strings, so the call below can pass four arguments whatever the
        // format needs. The format may contain only %s, and at most four of them.
        const char *a[4] = {"", "", "", ""};
        // Any letter but p gives the table's own letter, so the same g yields gamma in a
        // partial-factor table and eta in the 1976 one. The arguments "gpgp" become gamma, phi,
        // gamma, phi.
        for (int i = 0; i < 4 && args[i] != '\0'; ++i)
            a[i] = args[i] == 'p' ? PHI : letter_;
        char symbol[64];
        std::snprintf(symbol, sizeof symbol, symbolFormat, a[0], a[1], a[2], a[3]);
        cut(row.symbol, symbolCell_, symbol, symbolCell_);
        int bold[MAX_VALUES] = {};
        for (int k = 0; k < n_; ++k) {
            row.values[k] = values[k];
            // Bold marks a deviation from the standard. The comparison is left to
            // Equals_1054_Standard rather than to a plain test of the two doubles.
            bold[k] = Equals_1054_Standard(values[k], standard[k]) ? 0 : 1;
        }
        add(row, bold);
    }

    int rowCount() const { return static_cast<int>(rows_.size()); }

    void print(FILE *fp, const char *firstHeading, const char *const *valueHeadings)
    {
        // No group flag set means no rows; the return also keeps rows_[0] below from being read in
        // an empty vector.
        if (rows_.empty())
            return;
        // Eleven columns are requested, of which 2 + n_ are filled and printed, 5 or 6. The second
        // call with 0 closes the use of the array, so no return may come between the two.
        PvlTabellenSpalte *columns = nullptr;
        Alloc_Pvl_Columns(11, &columns);
        // The columns point into rows_ instead of copying it. All rows must be collected before
        // print(), because adding one could move the vector's storage.
        textColumn(&columns[0], firstHeading, TEXT_WIDTH, TEXT_CELL, rows_[0].text);
        textColumn(&columns[1], "Formel", 8, symbolCell_, rows_[0].symbol);
        for (int k = 0; k < n_; ++k) {
            PvlTabellenSpalte &c = columns[2 + k];
            std::snprintf(c.heading, sizeof c.heading, "%s", valueHeadings[k]);
            std::strcpy(c.unit, "-");
            c.width = 5;
            c.decimals = 2;
            c.factor = 1.0;
            // The writer gets the address of value k in the first row and reaches the following
            // rows by the stride of one Row.
            c.data = &rows_[0].values[k];
            c.stride = static_cast<int>(sizeof(Row));
            // Bold marks are handed over as one plain array per column, which is why they are
            // stored beside the rows and not inside them.
            c.rowMarks = bold_[k].data();
        }
        PvlTabelle(fp, 2 + n_, rowCount(), columns, nullptr, nullptr, 0, PVL_TABLE_NO_UNITS,
                   nullptr, nullptr, 0, nullptr);
        Alloc_Pvl_Columns(0, &columns);
    }

private:
    // The text within the cell. A text longer than the printed column is cut one character
    // short of it (the table writer shows width - 1 characters and copies a closing markup pair
    // only while another character would fit) and its markup closed, so that no bold or
    // underline runs into the value cells.
    static void cut(char *cell, int size, const char *text, int shown = TEXT_WIDTH - 2)
    {
        // Example: the GEO-3 heading has 75 visible characters. It is cut after 63, within the
        // last word, and gets a closing pair. With its two opening pairs that makes 4 + 63 + 2 =
        // 69 bytes, which fit the cell of 71 with the terminator.
        std::string out;
        int visible = 0;
        bool marked = false, cutShort = false;
        for (const char *p = text; *p != '\0'; ++p) {
            // A markup pair is \316 and the character after it. It is copied whole and not counted
            // as visible, so a pair is not split here. A lone \316 at the end of the text is
            // treated as an ordinary character.
            if (*p == '\316' && p[1] != '\0') {
                out += p[0];
                out += p[1];
                marked = true;
                ++p;
                continue;
            }
            // Tested only when another visible character follows, so a text of exactly the allowed
            // length keeps its own closing pair and is not taken as cut.
            if (visible == shown) {
                cutShort = true;
                break;
            }
            out += *p;
            ++visible;
        }
        if (cutShort && marked)
            out += "\316r";
        // Final limit in bytes, as markup takes room in the cell without being counted above. The
        // cell is terminated in any case.
        std::snprintf(cell, static_cast<size_t>(size), "%s", out.c_str());
    }

    // In a text column the unit is the mark "TXT", and decimals carries the size of the cell in
    // bytes instead of a number of places.
    static void textColumn(PvlTabellenSpalte *c, const char *heading, int width, int cell,
                           const char *data)
    {
        std::snprintf(c->heading, sizeof c->heading, "%s", heading);
        std::strcpy(c->unit, "TXT");
        c->width = width;
        c->decimals = cell;
        c->data = data;
        c->stride = static_cast<int>(sizeof(Row));
    }

    // Each row adds one mark to all four vectors, also for headings and unused columns, so that
    // mark i belongs to row i and the lengths stay equal.
    void add(const Row &row, const int *bold)
    {
        rows_.push_back(row);
        for (int k = 0; k < MAX_VALUES; ++k)
            bold_[k].push_back(bold != nullptr ? bold[k] : 0);
    }

    int n_;
    int symbolCell_;
    const char *letter_;
    std::vector<Row> rows_;
    std::vector<int> bold_[MAX_VALUES];
};

// Column headings; print() reads as many as the table has value columns, so the list must match
// the count given to the constructor.
const char *const SITUATIONS[4] = {"BS-P", "BS-T", "BS-A", "BS-E"};
const char *const LOAD_CASES[3] = {"LF 1", "LF 2", "LF 3"};
const char FIRST_HEADING[] = "-Einwirkung bzw. Beanspruchung";

// One row of a record table and its standard table: the values of the row across the columns.
template <size_t N>
void factorRow(Table &t, const char *text, const char *symbol, const char *args,
               const double (&values)[N], const double (&standard)[N])
{
    // N is deduced from both arrays, so a record row and a standard row with different numbers of
    // columns do not compile. That N also suits the table's column count is up to the caller.
    t.factors(text, symbol, args, values, standard);
}

// In these texts \316b, \316_ and \316r switch bold, underline and back to normal. An octal escape
// ends after three digits, so the letter behind it stays a character of its own; a hexadecimal one
// would swallow the b.
const char EQU_HEADING[] = "\316b\316_EQU: Grenzzustand des Verlusts der Lagesicherheit\316r";
const char GEO2_HEADING[] =
    "\316b\316_GEO-2: Grenzzustd. des Versag. von Bauwerken,-teilen u. Baugrnd.\316r";
const char GEO3_HEADING[] =
    "\316b\316_GEO-3: Grenzzustand des Versagens durch Verlustes der Gesamtstandsicherheit\316r";
const char UNFAVOURABLE_VARIABLE[] = "Ung\201nstige ver\204nderliche Einwirkungen";
const char PERMANENT[] = "St\204ndige Einwirkungen";
const char SYMBOL_G[] = "  %s\316\\G\316r  ";
const char SYMBOL_Q[] = "  %s\316\\Q\316r  ";

// The four GEO-2 (GZ 1B) action rows: permanent in general, earth pressure at rest, favourable
// permanent, unfavourable variable, from the given record rows.
template <class R, class S>
void permanentActionRows(Table &t, const R &actions, const S &standard, int general, int atRest,
                         int favourable, int variable)
{
    // The printed order is fixed, while the row numbers differ by edition: 3, 5, 4, 6 in the later
    // records and 5, 6, 7, 8 in the 2005 one. The template takes a table either as an array or as
    // a pointer to its rows.
    factorRow(t, "Beanspruchungen aus st\204ndige Einwirkungen allgemein", SYMBOL_G, "g",
              actions[general], standard[general]);
    factorRow(t, "Beanspruchungen aus st\204ndigen Einwirkungen aus Erdruhedruck",
              " %s\316\\E0g\316r ", "g", actions[atRest], standard[atRest]);
    factorRow(t, "Beanspruchungen aus g\201nstigen st\204ndigen Einwirkungen", "%s\316\\G,inf\316r  ",
              "g", actions[favourable], standard[favourable]);
    factorRow(t, "Beanspruchungen aus ung\201nstigen ver\204nderlichen Einwirkungen", SYMBOL_Q, "g",
              actions[variable], standard[variable]);
}

// Prints the two factors as text in rows without values, because each is one number for the whole
// record. They are not compared with the standard and therefore get no bold mark.
void serviceabilityRows(Table &t, const char *heading, double g, double q)
{
    char text[TEXT_CELL + 64];
    t.heading(heading, EMPTY);
    std::snprintf(text, sizeof text,
                  "%s\316\\G\316r = %.3lf f\201r st\204ndige Einwirkungen bzw. Beanspruchungen",
                  GAMMA, g);
    t.heading(text, EMPTY);
    // With one digit before the point this text has 62 visible characters, one below the limit of
    // 63, so a longer wording would be cut.
    std::snprintf(text, sizeof text,
                  "%s\316\\Q\316r = %.3lf f\201r ver\204nderliche Einwirkungen bzw. Beanspruchungen",
                  GAMMA, q);
    t.heading(text, EMPTY);
}

// The heading, then the sentence naming the standard (equal) or the remark and the table.
struct Texts {
    // The three sentences must each contain exactly one %d for the number of the literature entry.
    const char *heading;
    const char *literature;
    const char *equalShort;  // with a heading
    const char *equalLong;   // without one
    const char *remark;
};

// Prints the heading and, when equal, the sentence; answers whether the table is still to come
// (then the remark is printed).
bool introduce(FILE *fp, int level, const Texts &texts, bool equal)
{
    // A negative level means no heading; the longer sentence then has to say which factors are
    // meant.
    if (level >= 0)
        Print_Pvl_Heading(fp, level, "%s", texts.heading);
    // The entry is added in both cases, since the sentence and the remark both cite its number.
    const int n = Add_Pvl_Literature(texts.literature);
    if (equal) {
        Print_Pvl_Text(fp, level >= 0 ? texts.equalShort : texts.equalLong, n);
        return false;
    }
    Print_Pvl_Remark(fp, texts.remark, n);
    return true;
}

// Also the source of the 2010 texts: the printing function copies the structure and replaces only
// the literature entry, as the table names are the same.
const Texts ACTIONS_2021 = {
    HEADING_ACTIONS, LITERATURE_2021, "Entsprechend [%d] Tabelle A 2.1",
    "Teilsicherheitsbeiwerte auf der Einwirkungsseite entsprechen [%d] Tabelle A 2.1",
    "Die fettgedruckten Werte entsprechen nicht [%d] Tabelle A 2.1"};
const Texts RESISTANCES_2021 = {
    HEADING_RESISTANCES, LITERATURE_2021, "Entsprechend [%d] Tabellen A 2.2 und A 2.3",
    "Teilsicherheitsbeiwerte auf der Widerstandsseite entsprechen [%d] Tabellen A 2.2 und A 2.3",
    "Die fettgedruckten Werte entsprechen nicht [%d] Tabellen A 2.2 und A 2.3"};
// Both sentences are the same here, so the level decides only about the heading.
const Texts ACTIONS_2005 = {
    HEADING_ACTIONS, LITERATURE_2005,
    "Entsprechend [%d] Tab.2, inklusive der Berichtigungen 1 bis 4.",
    "Entsprechend [%d] Tab.2, inklusive der Berichtigungen 1 bis 4.",
    "Die fettgedruckten Werte entsprechen nicht [%d] Tab.2, inkl. Berichtigungen 1 bis 4."};
const Texts RESISTANCES_2005 = {
    HEADING_RESISTANCES, LITERATURE_2005, "Entsprechend [%d] Tab.3.", "Entsprechend [%d] Tab.3.",
    "Die fettgedruckten Werte entsprechen nicht [%d] Tab.3."};

// Common print for 2010 and 2021. The caller supplies what differs: the standard table, the result
// of the comparison and the literature entry.
void printActionsEC7(FILE *fp, int level, const TSB_1054_EC7 *r, const TSB_1054_EC7_STANDARD &s,
                     bool equal, const char *literature)
{
    if (fp == nullptr || r == nullptr)
        return;
    Texts texts = ACTIONS_2021;
    texts.literature = literature;
    // When the factors equal the standard, the sentence is the whole output and the serviceability
    // values are not printed either.
    if (!introduce(fp, level, texts, equal))
        return;
    Table t(4, SYMBOL_CELL, GAMMA);
    const auto &a = r->actions;
    const auto &sa = s.actions;
    if (r->flags & TSB_EC7_EQU) {
        // Group headings of the actions show dashes in the value columns; those of the resistances
        // leave them blank.
        t.heading(EQU_HEADING, DASHES);
        factorRow(t, "Ung\201nstige st\204ndige Einwirkungen", "%s\316\\G,dst\316r", "g", a[0], sa[0]);
        factorRow(t, "G\201nstige st\204ndige Einwirkungen", "%s\316\\G,stb\316r", "g", a[1], sa[1]);
        factorRow(t, UNFAVOURABLE_VARIABLE, "%s\316\\Q,dst\316r", "g", a[2], sa[2]);
    }
    if (r->flags & TSB_EC7_GEO2) {
        t.heading(GEO2_HEADING, DASHES);
        permanentActionRows(t, a, sa, 3, 5, 4, 6);
    }
    if (r->flags & TSB_EC7_GEO3) {
        t.heading(GEO3_HEADING, DASHES);
        factorRow(t, PERMANENT, SYMBOL_G, "g", a[7], sa[7]);
        factorRow(t, UNFAVOURABLE_VARIABLE, SYMBOL_Q, "g", a[8], sa[8]);
    }
    if (r->flags & TSB_EC7_SLS)
        serviceabilityRows(t, "\316b\316_SLS: Grenzzustand der Gebrauchstauglichkeit\316r", r->slsG,
                           r->slsQ);
    t.print(fp, FIRST_HEADING, SITUATIONS);
}

// Long texts are spread over two rows: the factor row carries the first half and the values, and a
// row without values carries the second. Each undrained text must therefore follow its partner
// directly.
const char SHEAR_HEADING[] = "\316bScherfestigkeit\316r";
const char FRICTION[] = "Reibungsbeiwert tan \277' des dr\204nierten Bodens";
const char FRICTION_UNDRAINED[] = "und Reibungsbeiwert tan \277 des undr\204nierten Bodens";
const char COHESION[] = "Koh\204sion c' des dr\204nierten Bodens";
const char COHESION_UNDRAINED[] = "und Scherfestigkeit c\316\\u\316r des undr\204nierten Bodens";
const char SYMBOL_COHESION[] = "%s\316\\c\316r,%s\316\\cu\316r";
const char PULL_OUT_HEADING[] = "\316bHerauszieh-Widerst\204nde\316r";
const char GROUT[] = "Verpressk\224rper von Verpressankern";
const char FLEXIBLE[] = "Flexible Bewehrungselemente";
const char SYMBOL_A[] = "%s\316\\a\316r";

// The pull-out rows first..first+2 that the switches of the group show, under their heading.
void pullOutRows(Table &t, const TSB_1054_EC7 *r, const TSB_1054_EC7_STANDARD &s, int group,
                 int first)
{
    // Same rule as on the dialog page: only switched rows, and no heading if all three are off.
    // Group 8 with first row 13 and switches 0, 1, 0 prints row 14 alone.
    const int *sw = r->rowSwitches[group];
    if (!sw[0] && !sw[1] && !sw[2])
        return;
    t.heading(PULL_OUT_HEADING, EMPTY);
    const char *texts[3] = {"Boden bzw. Felsn\204gel", GROUT, FLEXIBLE};
    for (int i = 0; i < 3; ++i)
        if (sw[i])
            factorRow(t, texts[i], SYMBOL_A, "g", r->resistances[first + i],
                      s.resistances[first + i]);
}

// Works like printActionsEC7. The order differs from the dialog page, as the shear strength of
// GEO-2 comes last here, so the row numbers and not the positions link the two.
void printResistancesEC7(FILE *fp, int level, const TSB_1054_EC7 *r,
                         const TSB_1054_EC7_STANDARD &s, bool equal, const char *literature)
{
    if (fp == nullptr || r == nullptr)
        return;
    Texts texts = RESISTANCES_2021;
    texts.literature = literature;
    if (!introduce(fp, level, texts, equal))
        return;
    Table t(4, SYMBOL_CELL, GAMMA);
    const auto &v = r->resistances;
    const auto &sv = s.resistances;
    if (r->flags & TSB_EC7_GEO2) {
        t.heading(GEO2_HEADING, EMPTY);
        t.heading("\316bBodenwiderst\204nde\316r", EMPTY);
        // The gamma is written into the format itself, so no argument letters are needed.
        factorRow(t, "Erdwiderstand und Grundbruchwiderstand", "\300\316\\R,e/v\316r", "", v[4], sv[4]);
        factorRow(t, "Gleitwiderstand", "%s\316\\R,h\316r", "g", v[5], sv[5]);
        // Hides the rows 6-9 of both pile sections when set.
        if (!(r->flags & TSB_EC7_NO_PILES)) {
            t.heading("\316bPfahlwiderst\204nde aus Probebelastung\316r", EMPTY);
            factorRow(t, "Druckpf\204hle", "%s\316\\b\316r,%s\316\\s\316r,", "gg", v[6], sv[6]);
            factorRow(t, "Zugpf\204hle", "  %s\316\\s,t\316r  ", "g", v[7], sv[7]);
            t.heading("\316bPfahlwiderst\204nde aus Erfahrungswerten\316r", EMPTY);
            factorRow(t, "Druckpf\204hle", "%s\316\\b\316r,%s\316\\s\316r,", "gg", v[8], sv[8]);
            factorRow(t, "Zugpf\204hle (nur in Ausnahmef\204llen)", "  %s\316\\s,t\316r  ", "g", v[9],
                      sv[9]);
        }
        pullOutRows(t, r, s, 7, 10);
        t.heading(SHEAR_HEADING, EMPTY);
        factorRow(t, FRICTION, "%s\316\\%s\316r,%s\316\\%s\316r", "gpgp", v[0], sv[0]);
        t.heading(FRICTION_UNDRAINED, EMPTY);
        factorRow(t, COHESION, SYMBOL_COHESION, "gg", v[1], sv[1]);
        t.heading(COHESION_UNDRAINED, EMPTY);
    }
    if (r->flags & TSB_EC7_GEO3) {
        t.heading(GEO3_HEADING, EMPTY);
        t.heading(SHEAR_HEADING, EMPTY);
        factorRow(t, FRICTION, "\300\316\\%s\316r,\300\316\\%s\316r", "pp", v[2], sv[2]);
        t.heading(FRICTION_UNDRAINED, EMPTY);
        factorRow(t, COHESION, SYMBOL_COHESION, "gg", v[3], sv[3]);
        t.heading(COHESION_UNDRAINED, EMPTY);
        pullOutRows(t, r, s, 8, 13);
    }
    t.print(fp, FIRST_HEADING, SITUATIONS);
}

const char GZ1B_HEADING[] =
    "\316b\316_GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen\316r";
const char GZ1C_HEADING[] =
    "\316b\316_GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit\316r";

}  // namespace

// The pointer is tested here as well because r goes to the comparison before printActionsEC7 can
// check it. The file pointer is tested there.
void Print_Actions_1054_2021(FILE *fp, int level, const TSB_1054_EC7 *r)
{
    if (r != nullptr)
        printActionsEC7(fp, level, r, *Standard_TSB_1054_2021(),
                        Is_Standard_Actions_1054_2021(r) != 0, LITERATURE_2021);
}

void Print_Actions_1054_2010(FILE *fp, int level, const TSB_1054_EC7 *r)
{
    if (r != nullptr)
        printActionsEC7(fp, level, r, *Standard_TSB_1054_2010(),
                        Is_Standard_Actions_1054_2010(r) != 0, LITERATURE_2010);
}

void Print_Resistances_1054_2021(FILE *fp, int level, const TSB_1054_EC7 *r)
{
    if (r != nullptr)
        printResistancesEC7(fp, level, r, *Standard_TSB_1054_2021(),
                            Is_Standard_Resistances_1054_2021(r) != 0, LITERATURE_2021);
}

void Print_Resistances_1054_2010(FILE *fp, int level, const TSB_1054_EC7 *r)
{
    if (r != nullptr)
        printResistancesEC7(fp, level, r, *Standard_TSB_1054_2010(),
                            Is_Standard_Resistances_1054_2010(r) != 0, LITERATURE_2010);
}

// The tests run from left to right: introduce() already prints, so it may be called only after
// both pointers have been checked. Its false answer means that the sentence was enough.
void Print_Actions_1054_2005(FILE *fp, int level, const TSB_1054_2005 *r)
{
    if (fp == nullptr || r == nullptr ||
        !introduce(fp, level, ACTIONS_2005, Is_Standard_Actions_1054_2005(r) != 0))
        return;
    const auto &a = r->actions;
    const auto s = Standard_Actions_1054_2005();
    // The symbol cell is narrower than in the later tables. It holds 17 bytes with markup; the
    // longest symbol of this edition, Ep with Gr, takes 15.
    Table t(3, 18, GAMMA);
    if (r->flags & TSB_2005_GZ1A) {
        t.heading("\316b\316_GZ 1A: Grenzzustand des Verlustes der Lagesicherheit\316r", DASHES);
        factorRow(t, "G\201nstige st\204ndige Einwirkungen", "%s\316\\G,stb\316r", "g", a[0], s[0]);
        factorRow(t, "Ung\201nstige st\204ndige Einwirkungen", "%s\316\\G,dst\316r", "g", a[1], s[1]);
        factorRow(t, UNFAVOURABLE_VARIABLE, "%s\316\\Q,dst\316r", "g", a[2], s[2]);
        factorRow(t, "Str\224mungskraft bei g\201nstigem Untergrund", "%s\316\\H,inf\316r", "g", a[3],
                  s[3]);
        factorRow(t, "Str\224mungskraft bei ung\201nstigem Untergrund", "  %s\316\\H\316r", "g", a[4],
                  s[4]);
    }
    if (r->flags & TSB_2005_GZ1B) {
        t.heading(GZ1B_HEADING, DASHES);
        permanentActionRows(t, a, s, 5, 6, 7, 8);
    }
    if (r->flags & TSB_2005_GZ1C) {
        t.heading(GZ1C_HEADING, DASHES);
        factorRow(t, PERMANENT, SYMBOL_G, "g", a[9], s[9]);
        factorRow(t, UNFAVOURABLE_VARIABLE, SYMBOL_Q, "g", a[10], s[10]);
    }
    // Only shown together with the table, so a record whose actions equal the standard does not
    // print these values.
    if (r->flags & TSB_2005_GZ2)
        serviceabilityRows(t, "\316b\316_GZ 2: Grenzzustand der Gebrauchstauglichkeit\316r", r->slsG,
                           r->slsQ);
    t.print(fp, FIRST_HEADING, LOAD_CASES);
}

void Print_Resistances_1054_2005(FILE *fp, int level, const TSB_1054_2005 *r)
{
    if (fp == nullptr || r == nullptr ||
        !introduce(fp, level, RESISTANCES_2005, Is_Standard_Resistances_1054_2005(r) != 0))
        return;
    const auto &v = r->resistances;
    const auto s = Standard_Resistances_1054_2005();
    Table t(3, 18, GAMMA);
    if (r->flags & TSB_2005_GZ1B) {
        t.heading(GZ1B_HEADING, EMPTY);
        t.heading("\316bBodenwiderst\204nde\316r", EMPTY);
        factorRow(t, "Erdwiderstand und Grundbruchwiderstand", "%s\316\\Ep\316r,%s\316\\Gr\316r", "gg",
                  v[0], s[0]);
        factorRow(t, "Gleitwiderstand", "%s\316\\Gl\316r", "g", v[1], s[1]);
        // The flags for piles and anchors hide their rows when set, and only matter inside GZ 1B.
        if (!(r->flags & TSB_2005_NO_PILES)) {
            t.heading("\316bPfahlwiderst\204nde\316r", EMPTY);
            factorRow(t, "Pfahldruckwiderstand bei Probebelastung", "  %s\316\\Pc\316r ", "g", v[2],
                      s[2]);
            factorRow(t, "Pfahlzugwiderstand bei Probebelastung", "  %s\316\\Pt\316r ", "g", v[3], s[3]);
            factorRow(t, "Pfahlwiderstand auf Druck und Zug aufgr. v. Erfahrungswerten",
                      "  %s\316\\P\316r  ", "g", v[4], s[4]);
        }
        if (!(r->flags & TSB_2005_NO_ANCHORS)) {
            t.heading("\316bVerpressankerwiderst\204nde\316r", EMPTY);
            factorRow(t, "Widerstand des Stahlzuggliedes", "  %s\316\\M\316r  ", "g", v[5], s[5]);
            factorRow(t, "Herausziehen des Verpressk\224rpers", "  %s\316\\A\316r  ", "g", v[6], s[6]);
        }
    }
    // Rows 7-11 in the order of the record. The last three get a sub-heading of their own, which
    // the dialog page does not have.
    if (r->flags & TSB_2005_GZ1C) {
        t.heading(GZ1C_HEADING, EMPTY);
        t.heading(SHEAR_HEADING, EMPTY);
        factorRow(t, FRICTION, "%s\316\\%s\316r,%s\316\\yu\316r", "gpg", v[7], s[7]);
        t.heading("und Reibungsbeiwert tan \277  des undr\204nierten Bodens", EMPTY);
        factorRow(t, COHESION, SYMBOL_COHESION, "gg", v[8], s[8]);
        t.heading(COHESION_UNDRAINED, EMPTY);
        t.heading("\316bHerausziehwiderst\204nde\316r", EMPTY);
        factorRow(t, "Boden- bzw. Felsn\204gel, Ankerzugpf\204hle", "%s\316\\N\316r,%s\316\\Z\316r",
                  "gg", v[9], s[9]);
        factorRow(t, GROUT, "  %s\316\\A\316r  ", "g", v[10], s[10]);
        factorRow(t, FLEXIBLE, "%s\316\\B\316r", "g", v[11], s[11]);
    }
    t.print(fp, FIRST_HEADING, LOAD_CASES);
}

// Unlike the other prints, a record with standard values leaves no trace at all: the return comes
// before the heading, the literature entry and the remark.
void Print_GSB_1054_1976(FILE *fp, int level, const GSB_1054_1976 *r)
{
    if (fp == nullptr || r == nullptr || Is_Standard_GSB_1054_1976(r))
        return;
    if (level >= 0)
        Print_Pvl_Heading(fp, level, "%s", "Erforderlich Sicherheiten");
    const int n = Add_Pvl_Literature(LITERATURE_1976);
    Print_Pvl_Remark(fp, "Die fettgedruckten Werte entsprechen nicht dem Standard nach [%d].", n);
    const auto s = Standard_GSB_1054_1976();
    const auto &f = r->factors;
    // This record has no group flags, so all nine rows are printed, with only the differing values
    // in bold.
    Table t(3, 18, ETA);
    factorRow(t, "Grundbruch (Bezugsgr\224\341e Last)", "%s\316\\p\316r", "g", f[0], s[0]);
    factorRow(t, "Grundbruch (Bezugsgr\224\341e Scherbeiwerte, Reibungswinkel)", "%s\316\\r\316r", "g",
              f[1], s[1]);
    factorRow(t, "Grundbruch (Bezugsgr\224\341e Scherbeiwerte, Koh\204sion)", "%s\316\\c\316r", "g", f[2],
              s[2]);
    factorRow(t, "Gleiten", "%s\316\\g\316r", "g", f[3], s[3]);
    factorRow(t, "Auftrieb", "%s\316\\a\316r", "g", f[4], s[4]);
    // The pile factors have no symbol; an empty format leaves the cell empty.
    factorRow(t, "Druckpfahl", "", "", f[5], s[5]);
    factorRow(t, "Zugpfahl mit Neigung bis 2:1", "", "", f[6], s[6]);
    factorRow(t, "Zugpfahl mit Neigung bis 1:1", "", "", f[7], s[7]);
    factorRow(t, "Pfahl mit Wechselbeanspruchung", "", "", f[8], s[8]);
    t.print(fp, "-Nachweis", LOAD_CASES);
}
