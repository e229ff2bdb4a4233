// The column tables of the print list: PvlTabelle, its footnotes, options and the record
// table (see mupvlwrt.h).
#include "mutools/mupvlwrt.h"

#include "kvtlib/kvtpvl.h"
#include "mutools/mumessage.h"
#include "mutools/mutext.h"
#include "mutools/mutra.h"
#include "mutools/ttool.h"
#include "platform/orvogrft/pvllayout.h"
#include "platform/orvowin/numformat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Size given to the latest Alloc_Pvl_Columns call, for whichever array that was. PvlTabelle
// refuses to print more columns than this.
int allocatedColumns = 0;
int rowLimit = 100;

// key is what a column's footnoteKeys refer to, mark is what is printed behind the cell. uses is
// counted up in formatCell and decides whether PvlTabelle prints the text below the table.
struct Footnote {
    int key;
    char mark[10];
    char text[200];
    int uses;
};
// Grows in steps of five. Growing may move the array, so a pointer from footnoteWithKey must not
// be kept across Add_Pvl_Footnote.
Footnote *footnotes = nullptr;
int footnoteCount = 0;
int footnoteRoom = 0;

// Options in force during one PvlTabelle_With_Options call.
const int *activeGroups = nullptr;
// Counts from 0, with -1 for no column; selectRows is the only reader.
int designatedColumn = -1;

// PVL_BAR_CELL stores an index into this table, not a diameter. The order is therefore fixed: 18
// and 22 stand behind 32, and sorting them in would change the meaning of stored cells.
const double kDiameters[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};

// The kind has to be the whole unit or, if allowed, be followed by a blank: "TXT" and "TXT mm"
// match "TXT", "TXTX" does not.
bool isKind(const char *unit, const char *kind, bool mayHaveUnit)
{
    const size_t n = std::strlen(kind);
    if (std::strncmp(unit, kind, n) != 0)
        return false;
    return unit[n] == '\0' || (mayHaveUnit && unit[n] == ' ');
}

enum Kind { kNumeric, kText, kChar, kBars, kRowNumber };

Kind kindOf(const PvlTabellenSpalte &c)
{
    if (isKind(c.unit, "TXT", true))
        return kText;
    if (isKind(c.unit, "GEW", true))
        return kBars;
    if (isKind(c.unit, "CHAR", false))
        return kChar;
    if (isKind(c.unit, "ZZ", false))
        return kRowNumber;
    // Whatever is not one of the four code words is taken as a real unit, so an empty unit also
    // makes a numeric column.
    return kNumeric;
}

// The unit line text of a column: the unit of a numeric column, the text after "TXT " or
// "GEW ", nothing for the other kinds.
std::string unitText(const PvlTabellenSpalte &c)
{
    switch (kindOf(c)) {
    case kNumeric:
        return c.unit;
    case kText:
    case kBars:
        // kindOf has made sure that character 3 is either the end or a blank, so reading from
        // character 4 stays inside the text: "TXT mm" gives "mm".
        return c.unit[3] == ' ' ? std::string(c.unit + 4) : std::string();
    default:
        return std::string();
    }
}

// These values stand for printed words or an empty cell and must not win a search for extremes.
// The exact comparison works as long as callers store the very same constants. 1e100 and -1e100
// are not included; formatCell tests for them itself.
bool isSentinel(double v)
{
    return v == 2e100 || v == -2e100 || v == 3e100 || v == -3e100;
}

std::string blanks(int n)
{
    // A negative count becomes 0; converted to size_t unchanged it would ask for an enormous
    // string.
    return std::string(static_cast<size_t>(std::max(n, 0)), ' ');
}

// text right-aligned in width visible characters.
std::string rightAligned(const std::string &text, int width)
{
    // A text wider than the column comes back uncut and pushes the cells behind it to the right.
    return blanks(width - Pvl_Visible_Width(text.c_str())) + text;
}

const Footnote *footnoteWithKey(int key)
{
    for (int i = 0; i < footnoteCount; ++i)
        if (footnotes[i].key == key)
            return &footnotes[i];
    return nullptr;
}

// Room kept for marks in each column with footnotes, so that cells with short marks or none still
// line up; 0 without footnotes.
int longestMark()
{
    int n = 0;
    for (int i = 0; i < footnoteCount; ++i)
        n = std::max(n, static_cast<int>(std::strlen(footnotes[i].mark)));
    return n;
}

// Working copy of a column: the caller's column definition and what is worked out to print it.
struct Column {
    // Only borrowed, so the definition has to outlive the Column.
    const PvlTabellenSpalte *column;
    Kind kind;
    int width;
    // Kept as the caller stored them, without the factor, so that the special values can still be
    // recognised.
    std::vector<double> values;   // numeric columns
    std::vector<int> firstRows, secondRows;
    // Already multiplied by the factor, unlike values.
    double total = 0.0;
    bool footnotes = false;
};

double valueAt(const PvlTabellenSpalte &c, int row)
{
    if (!c.data)
        return 0.0;
    const char *base = static_cast<const char *>(c.data);
    // stride counts bytes from one row to the next; 0 or less means doubles packed one after
    // another. A column without data reads as 0.
    const size_t step = c.stride > 0 ? static_cast<size_t>(c.stride) : sizeof(double);
    double v;
    // Copied bytewise because a double inside a caller's record need not be aligned.
    std::memcpy(&v, base + step * static_cast<size_t>(row), sizeof v);
    return v;
}

// Rows marked by a marking choice.
std::vector<int> markedRows(int marking, const std::vector<double> &values, const int *flags)
{
    std::vector<int> rows;
    const int n = static_cast<int>(values.size());
    const auto add = [&](int mode) {
        const int r = Pvl_Extreme_Index(mode, n, values.data(), flags);
        if (r >= 0)
            rows.push_back(r);
    };
    // 0 marks nothing, -1 the smallest value, 2 and -2 the largest and smallest absolute value, 3
    // both of these, and any other number, such as 1, the largest value. Extremes are looked for
    // only in rows whose flag is set.
    switch (marking) {
    case 0: break;
    case -1: add(1); break;
    case 2: add(2); break;
    case -2: add(3); break;
    case 3: add(2); add(3); break;
    default: add(0); break;
    }
    return rows;
}

// A numeric cell of width characters; value is multiplied by the column's factor unless scaled.
std::string numberCell(double value, const Column &c, int width, bool scaled = false)
{
    char out[FORMAT_NUMBER_SIZE];
    const int decimals = c.column->decimals;
    // The special values have to be caught before the factor is applied, since a factor other than
    // 1 would spoil the exact match.
    if (value == -1e100)
        return rightAligned("-\354  ", width);
    if (value == 1e100)
        return rightAligned(" \354  ", width);
    if (value == 2e100)
        return rightAligned("n.e. ", width);
    if (value == 3e100)
        return rightAligned("auto", width);
    if (value == -2e100)
        return rightAligned("---", width);
    if (value == -3e100)
        return blanks(width);
    const double v = scaled ? value : value * c.column->factor;
    // Values that vanish in such a unit are shown as one dash in the middle: width 8 gives 4
    // blanks, the dash and 3 blanks.
    if (std::strstr(c.column->unit, "cm") && std::strstr(c.column->unit, "\316/2") && std::fabs(v) < 1e-8)
        return blanks(width / 2) + "-" + blanks(width - width / 2 - 1);
    formatNumber(v, decimals == 0 ? FORMAT_NUMBER_INTEGER : FORMAT_NUMBER_FIXED, width, 0, decimals, out);
    return out;
}

// A formatted cell of the row (the leading blank included), with its footnote mark.
std::string formatCell(Column &c, int row, bool firstMark, bool secondMark)
{
    const PvlTabellenSpalte &s = *c.column;
    // PvlTabelle has widened the column by the longest mark. It is taken off here and filled again
    // at the end, so each branch below lays out the plain cell.
    const int mark = c.footnotes ? longestMark() : 0;
    const int width = c.width - mark;
    std::string cell;
    switch (c.kind) {
    case kText: {
        std::string text;
        if (s.data) {
            // A text column may give the size of its fields in decimals when this exceeds the
            // printed width; without a stride it is also the distance between rows.
            const int own = s.decimals > s.width ? s.decimals : s.width;
            const size_t step = s.stride > 0 ? static_cast<size_t>(s.stride) : static_cast<size_t>(own);
            const char *p = static_cast<const char *>(s.data) + step * static_cast<size_t>(row);
            // A field that is filled completely has no end character, so the length is limited to
            // one step.
            text.assign(p, strnlen(p, step));
        }
        if (text.size() > 999)
            text = "?????";
        // Cut to width - 1 shown characters, markup kept whole.
        std::string cut;
        int shown = 0;
        for (size_t i = 0; i < text.size() && shown < width - 1; ++i) {
            // 0xCE and the character behind it are markup: copied as a pair and not counted as
            // shown.
            if (text[i] == '\316' && i + 1 < text.size()) {
                cut += text.substr(i, 2);
                ++i;
                continue;
            }
            cut += text[i];
            ++shown;
        }
        // Two blanks in front and width - 1 characters make width + 1 in all, the space that the
        // edges in PvlTabelle allow for a column.
        cell = "  " + cut + blanks(width - 1 - MT_String_Length(cut.c_str()));
        break;
    }
    case kChar: {
        std::string text = blanks(width);
        // One byte per row, without regard to stride. The width test keeps the index inside the
        // string.
        if (s.data && width > 0)
            text[static_cast<size_t>(width / 2)] = static_cast<const char *>(s.data)[row];
        cell = " " + text;
        break;
    }
    case kBars: {
        // Starts as zero, so a column without data prints empty cells; a negative bar count prints
        // dashes instead.
        PVL_BAR_CELL bar = {0, 0, 0};
        if (s.data) {
            const size_t step = s.stride > 0 ? static_cast<size_t>(s.stride) : sizeof(PVL_BAR_CELL);
            std::memcpy(&bar, static_cast<const char *>(s.data) + step * static_cast<size_t>(row), sizeof bar);
        }
        std::string text;
        if (bar.bars < 0) {
            text = "---  ";
        } else if (bar.bars > 0) {
            const int n = static_cast<int>(sizeof kDiameters / sizeof kDiameters[0]);
            // An index outside the table yields 0 instead of reading past its end.
            const double d = bar.diameter >= 0 && bar.diameter < n ? kDiameters[bar.diameter] : 0.0;
            char buf[128];
            if (bar.bundle >= 2)
                std::snprintf(buf, sizeof buf, " \316b%s%d %s %.0f %der Bnd.\316r", "\316u", bar.bars, "\214", d, bar.bundle);
            else
                std::snprintf(buf, sizeof buf, " \316b%s%d %s %.0f\316r", "\316u", bar.bars, "\214", d);
            text = buf;
        }
        // The one extra character is the leading blank that the other kinds add separately.
        cell = rightAligned(text, width + 1);
        break;
    }
    case kRowNumber: {
        char out[FORMAT_NUMBER_SIZE];
        // Here decimals holds the first number: 5 numbers the rows 5, 6, 7, while 0 or less starts
        // at 1.
        formatNumber(row + std::max(s.decimals, 1), FORMAT_NUMBER_INTEGER, width, 0, 0, out);
        cell = std::string(" ") + out;
        break;
    }
    case kNumeric: {
        const double v = c.values[static_cast<size_t>(row)];
        const std::string text = numberCell(v, c, width);
        // Special values are printed without marking, even where a row was chosen for it. If both
        // markings apply to a cell, the first wins.
        const bool sentinel = v == 1e100 || v == -1e100 || isSentinel(v);
        if (firstMark && !sentinel)
            cell = " \316u" + text + "\316r";
        else if (secondMark && !sentinel)
            cell = " \316b" + text + "\316r";
        else
            cell = " " + text;
        break;
    }
    }
    if (c.footnotes) {
        // Key 0 means no footnote. An unknown key leaves blanks as wide as the longest mark, so
        // the columns behind keep their place.
        const Footnote *f = s.footnoteKeys[row] ? footnoteWithKey(s.footnoteKeys[row]) : nullptr;
        if (f) {
            // The lookup returns a const pointer, but the array itself is writable. This count has
            // to be made before PvlTabelle reaches its footnotes.
            const_cast<Footnote *>(f)->uses++;
            cell += std::string("\316/") + f->mark + "\316r" + blanks(mark - static_cast<int>(std::strlen(f->mark)));
        } else {
            cell += blanks(mark);
        }
    }
    return cell;
}

// text centred in width characters, behind 0xCE r.
std::string centred(const std::string &text, int width)
{
    const int free = width - Pvl_Visible_Width(text.c_str());
    // With an odd remainder the larger half goes in front: 5 free characters become 3 before and 2
    // after. A text that is too wide gets no blanks and is not cut.
    const int before = static_cast<int>(std::lround(free / 2.0));
    return "\316r" + blanks(before) + text + blanks(free - before);
}

void writeLine(FILE *fp, std::string line)
{
    // The limit counts bytes, markup included.
    if (line.size() > 399)
        line.resize(399);
    Fprintf_If_Open(fp, " %s\n", line.c_str());
}

void writeRule(FILE *fp, double a, double b)
{
    // Ends without a line feed; the caller adds it.
    Fprintf_If_Open(fp, " \316{\316L 0 -1 -1 %f %f }", a, b);
}

// Whether the rounded values of a row are all 0 in every numeric column.
bool zeroRow(const std::vector<Column> &cols, int row)
{
    for (const Column &c : cols)
        if (c.kind == kNumeric &&
            Round_Decimals(c.values[static_cast<size_t>(row)] * c.column->factor, c.column->decimals) != 0.0)
            return false;
    return true;
}

// The rows the selection flags name.
std::vector<bool> selectRows(const std::vector<Column> &cols, int nrows, int flags)
{
    // Without one of the two selection flags all rows stay; with one, the choice starts empty and
    // rows are picked one by one.
    std::vector<bool> selected(static_cast<size_t>(nrows), true);
    if (!(flags & (PVL_TABLE_SELECT_CHANGES | PVL_TABLE_SELECT_EXTREMES)))
        return selected;
    std::fill(selected.begin(), selected.end(), false);
    const auto pick = [&](int r) {
        // The range test also swallows the -1 that Pvl_Extreme_Index returns when it finds
        // nothing.
        if (r >= 0 && r < nrows)
            selected[static_cast<size_t>(r)] = true;
    };
    const bool changes = (flags & PVL_TABLE_SELECT_CHANGES) != 0;
    if (changes) {
        pick(0);
        pick(nrows - 1);
    }
    const Column *designated = designatedColumn >= 0 && designatedColumn < static_cast<int>(cols.size())
                                   ? &cols[static_cast<size_t>(designatedColumn)] : nullptr;
    for (const Column &c : cols) {
        if (c.kind != kNumeric)
            continue;
        // Extremes are taken over all rows; the caller's rowFlags are applied later in PvlTabelle
        // and may drop a row picked here.
        pick(Pvl_Extreme_Index(0, nrows, c.values.data(), nullptr));
        pick(Pvl_Extreme_Index(1, nrows, c.values.data(), nullptr));
        if (!changes)
            continue;
        const int d = c.column->decimals;
        // Changes are judged on values rounded to the printed decimals, so differences too small
        // for these do not pick rows. The factor is not applied.
        const auto v = [&](int r) { return Round_Decimals(c.values[static_cast<size_t>(r)], d); };
        for (int r = 0; r + 1 < nrows; ++r) {
            if (r > 0) {
                const double before = v(r) - v(r - 1), after = v(r + 1) - v(r);
                // A turning point: 1, 3, 2 has the steps 2 and -1, so the row with 3 is picked. A
                // step of 0 on either side does not count.
                if (before != 0 && after != 0 && (before > 0) != (after > 0))
                    pick(r);
            }
            // Change of sign between neighbours, such as -1 and 2: both rows are picked. A rounded
            // 0 is not taken as a change of sign.
            if (v(r) != 0 && v(r + 1) != 0 && (v(r) > 0) != (v(r + 1) > 0)) {
                pick(r);
                pick(r + 1);
            }
            // A jump at one place: the designated column stays equal from one row to the next
            // while this value changes, for example 2.0 and 2.0 beside 5 and 8. Both sides of the
            // jump are kept.
            if (designated && designated->kind == kNumeric && v(r) != v(r + 1)) {
                const int dd = designated->column->decimals;
                if (Round_Decimals(designated->values[static_cast<size_t>(r)], dd) ==
                    Round_Decimals(designated->values[static_cast<size_t>(r + 1)], dd)) {
                    pick(r);
                    pick(r + 1);
                }
            }
        }
    }
    return selected;
}

} // namespace

// Resizes the caller's array, which must be null or come from an earlier call, and sets all n
// columns back to their defaults, including those already filled in. With n below 1 the array is
// freed and null is returned. PvlTabelle relies on the size recorded here.
PvlTabellenSpalte *Alloc_Pvl_Columns(int n, PvlTabellenSpalte **columns)
{
    if (!columns)
        return nullptr;
    if (n < 1) {
        Safe_Free(columns);
        allocatedColumns = 0;
        return nullptr;
    }
    *columns = static_cast<PvlTabellenSpalte *>(
        Safe_Realloc(*columns, sizeof(PvlTabellenSpalte) * static_cast<size_t>(n), 1));
    for (int i = 0; i < n; ++i) {
        PvlTabellenSpalte &c = (*columns)[i];
        // Everything is cleared first, then the defaults make a running row number of width 4. A
        // column left untouched therefore prints usable cells without data, and stride -1 stands
        // for packed data.
        c = PvlTabellenSpalte();
        std::strcpy(c.heading, "Nr");
        std::strcpy(c.unit, "ZZ");
        c.width = 4;
        c.stride = -1;
        c.factor = 1.0;
        c.visible = 1;
    }
    allocatedColumns = n;
    return *columns;
}

int Is_Numeric_Pvl_Column(const PvlTabellenSpalte *column)
{
    return column && kindOf(*column) == kNumeric ? 1 : 0;
}

int Pvl_Visible_Width(const char *text)
{
    if (!text)
        return 0;
    int shifted = 0;
    bool inShift = false;
    for (const char *p = text; *p; ++p) {
        // A 0xCE at the very end has no partner and is not treated as markup, which keeps p from
        // stepping over the end of the text.
        if (*p == '\316' && p[1]) {
            ++p;
            if (*p == '/' || *p == '\\')
                inShift = true;
            else if (*p == 'r')
                inShift = false;
            else if (*p == '{')
                while (p[1] && p[1] != '}')
                    ++p;
            continue;
        }
        if (inShift)
            ++shifted;
    }
    return MT_String_Length(text) - shifted / 5;
}

// The first entry wins: a footnote whose key or mark is already present is ignored. Both texts are
// copied, so the caller need not keep them.
void Add_Pvl_Footnote(int key, const char *mark, const char *text)
{
    const char *m = mark ? mark : "";
    for (int i = 0; i < footnoteCount; ++i) {
        char bounded[10];
        // Stored marks are cut to the field size, so the new one is cut the same way before
        // comparing; otherwise a long mark would never equal its stored form.
        Copy_Bounded(bounded, m, sizeof bounded);
        if (footnotes[i].key == key || !std::strcmp(footnotes[i].mark, bounded))
            return;
    }
    if (footnoteCount == footnoteRoom) {
        footnoteRoom += 5;
        footnotes = static_cast<Footnote *>(
            Safe_Realloc(footnotes, sizeof(Footnote) * static_cast<size_t>(footnoteRoom), 0));
    }
    Footnote &f = footnotes[footnoteCount++];
    f.key = key;
    Copy_Bounded(f.mark, m, sizeof f.mark);
    Copy_Bounded(f.text, text ? text : "", sizeof f.text);
    f.uses = 0;
}

int Count_Pvl_Footnotes(void) { return footnoteCount; }

// Until this runs, footnotes and their use counts carry over from table to table, and PvlTabelle
// prints each one whose count is above 0.
void Clear_Pvl_Footnotes(void)
{
    Safe_Free(&footnotes);
    footnoteCount = 0;
    footnoteRoom = 0;
}

// Takes effect for later tables: from this number of rows on, PvlTabelle sets layout flags 640
// unless the table is to be kept together.
void Set_Pvl_Table_Row_Limit(int rows) { rowLimit = rows; }

// Mode 0 looks for the largest value, 1 the smallest, 2 the largest and 3 the smallest absolute
// value. For 3, -7, 5 the results are 2, 1, 1 and 0. Rows with flag 0 and special values are
// passed over; -1 means that no row was left.
int Pvl_Extreme_Index(int mode, int n, const double *values, const int *rowFlags)
{
    if (!values)
        return -1;
    int best = -1;
    for (int r = 0; r < n; ++r) {
        if ((rowFlags && !rowFlags[r]) || isSentinel(values[r]))
            continue;
        const double v = mode >= 2 ? std::fabs(values[r]) : values[r];
        if (best < 0) {
            best = r;
            continue;
        }
        const double b = mode >= 2 ? std::fabs(values[best]) : values[best];
        // The comparisons are strict, so the first of several equal values is kept.
        if (((mode == 0 || mode == 2) && v > b) || ((mode == 1 || mode == 3) && v < b))
            best = r;
    }
    return best;
}

// Works in two passes. The first settles rows, markings, totals and column widths, because the
// head of the record already needs the widths; the second writes head, headings, rows, totals and
// footnotes. Cells, headings and edges all count width + 1 characters per column and have to stay
// in step.
void PvlTabelle(FILE *fp, int ncols, int nrows, const PvlTabellenSpalte *columns,
                const int *rowFlags, const int *separators, int extremeColumn, int flags,
                const int *captionCounts, const char *const *captions, int nlines,
                const char *const *lines)
{
    if (!fp || ncols < 1 || nrows < 1 || !columns)
        return;
    // The definitions are read up to ncols, so a table wider than the last allocation ends the
    // program with a message.
    if (ncols > allocatedColumns) {
        Set_Message_Mode(MESSAGE_LINE);
        static const char text[] =
            "Fehler in Funktion 'PvlTabelle': zu wenig Spalten allociert! -> Programmabbruch";
        Put_Message("%s", text);
        Safe_Fatal_Exit_Text(text);
    }

    // Working columns.
    std::vector<Column> cols(static_cast<size_t>(ncols));
    for (int i = 0; i < ncols; ++i) {
        Column &c = cols[static_cast<size_t>(i)];
        c.column = &columns[i];
        c.kind = kindOf(columns[i]);
        c.width = columns[i].width;
        if (c.kind == kNumeric) {
            c.values.resize(static_cast<size_t>(nrows));
            for (int r = 0; r < nrows; ++r)
                c.values[static_cast<size_t>(r)] = valueAt(columns[i], r);
        }
        // Without any defined footnote the keys are ignored and no room is kept for marks.
        c.footnotes = columns[i].footnoteKeys && footnoteCount > 0;
    }

    if (flags & PVL_TABLE_KEEP_TOGETHER)
        PVL_setFlags(fp, 896);
    else if ((flags & PVL_TABLE_LAYOUT_FLAGS) || nrows >= rowLimit)
        PVL_setFlags(fp, 640);

    std::vector<bool> selected = selectRows(cols, nrows, flags);
    std::vector<int> selectedFlags(static_cast<size_t>(nrows));
    for (int r = 0; r < nrows; ++r) {
        // The caller's flags can only remove rows from the selection. The int copy exists because
        // Pvl_Extreme_Index takes an int array, which a vector of bool cannot supply.
        if (rowFlags && !rowFlags[r])
            selected[static_cast<size_t>(r)] = false;
        selectedFlags[static_cast<size_t>(r)] = selected[static_cast<size_t>(r)] ? 1 : 0;
    }

    bool anyTotals = false, anyUpper = false;
    for (Column &c : cols) {
        const PvlTabellenSpalte &s = *c.column;
        if (s.upperHeading[0])
            anyUpper = true;
        if (c.kind != kNumeric)
            continue;
        // Searching the selected rows alone keeps a marking from falling on a row that is not
        // printed because of the selection.
        c.firstRows = markedRows(s.firstMarking, c.values, selectedFlags.data());
        c.secondRows = markedRows(s.secondMarking, c.values, selectedFlags.data());
        if (s.totals) {
            anyTotals = true;
            for (int r = 0; r < nrows; ++r) {
                if (!selected[static_cast<size_t>(r)])
                    continue;
                const double v = c.values[static_cast<size_t>(r)];
                // Cells shown as dashes or left empty add nothing, while a single 2e100 turns the
                // whole total into 2e100, which numberCell prints as "n.e.".
                if (v == -2e100 || v == -3e100)
                    continue;
                if (v == 2e100) {
                    c.total = 2e100;
                    break;
                }
                // The factor goes in here, so the totals line calls numberCell with scaled set and
                // does not multiply again.
                c.total += v * s.factor;
            }
        }
    }

    // The cell chosen by the extreme column, marked like the first marking.
    int extremeRow = -1, extremeCol = -1;
    // The number counts from 1, and its sign chooses the largest or smallest value. With 5
    // columns, 3 marks the largest value of the third, -3 its smallest, 6 the largest of the whole
    // table and -6 the smallest; 0 marks nothing.
    if (extremeColumn >= 1 && extremeColumn <= ncols && cols[static_cast<size_t>(extremeColumn - 1)].kind == kNumeric) {
        extremeCol = extremeColumn - 1;
        extremeRow = Pvl_Extreme_Index(0, nrows, cols[static_cast<size_t>(extremeCol)].values.data(), selectedFlags.data());
    } else if (extremeColumn <= -1 && extremeColumn >= -ncols && cols[static_cast<size_t>(-extremeColumn - 1)].kind == kNumeric) {
        extremeCol = -extremeColumn - 1;
        extremeRow = Pvl_Extreme_Index(1, nrows, cols[static_cast<size_t>(extremeCol)].values.data(), selectedFlags.data());
    } else if (extremeColumn > ncols || extremeColumn < -ncols) {
        const int mode = extremeColumn > ncols ? 0 : 1;
        double best = 0;
        for (int i = 0; i < ncols; ++i) {
            const Column &c = cols[static_cast<size_t>(i)];
            if (c.kind != kNumeric)
                continue;
            const int r = Pvl_Extreme_Index(mode, nrows, c.values.data(), selectedFlags.data());
            if (r < 0)
                continue;
            const double v = c.values[static_cast<size_t>(r)];
            // Columns are compared by their stored values, without their factors.
            if (extremeRow < 0 || (mode == 0 ? v > best : v < best)) {
                best = v;
                extremeRow = r;
                extremeCol = i;
            }
        }
    }

    // Column widths.
    const int mark = longestMark();
    for (int i = 0; i < ncols; ++i) {
        Column &c = cols[static_cast<size_t>(i)];
        const PvlTabellenSpalte &s = *c.column;
        if (!(flags & PVL_TABLE_FIXED_WIDTHS)) {
            // Headings and units can widen a column but not narrow it. The extra character keeps
            // neighbouring texts apart.
            c.width = std::max(c.width, Pvl_Visible_Width(s.heading) + (i > 0 ? 1 : 0));
            c.width = std::max(c.width, Pvl_Visible_Width(unitText(s).c_str()) + 1);
        }
        if ((flags & PVL_TABLE_WIDTH_OF_VALUES) && c.kind == kNumeric) {
            // The value with the largest magnitude sets the width: 1234.5 with factor 1 and 2
            // decimals prints as 1234.50 and needs 7 + 1 = 8 characters.
            const int r = Pvl_Extreme_Index(2, nrows, c.values.data(), selectedFlags.data());
            if (r >= 0) {
                char out[FORMAT_NUMBER_SIZE];
                formatNumber(c.values[static_cast<size_t>(r)] * s.factor, FORMAT_NUMBER_FIXED, 0, 0, s.decimals, out);
                c.width = std::max(c.width, static_cast<int>(std::strlen(out)) + 1);
            }
        }
        // Added last, on top of the width for the values, because formatCell takes the same amount
        // off again.
        if (c.footnotes)
            c.width += mark;
    }
    // Groups under one upper heading ("=" joins the column before).
    std::vector<int> groupEnd(static_cast<size_t>(ncols), -1);
    for (int i = 0; i < ncols; ++i) {
        const char *upper = cols[static_cast<size_t>(i)].column->upperHeading;
        if (!upper[0] || !std::strcmp(upper, "="))
            continue;
        int end = i;
        // The group reaches as far as "=" columns follow without a gap.
        while (end + 1 < ncols && !std::strcmp(cols[static_cast<size_t>(end + 1)].column->upperHeading, "="))
            ++end;
        groupEnd[static_cast<size_t>(i)] = end;
        const int members = end - i + 1;
        const int need = Pvl_Visible_Width(upper) + members;
        const auto sum = [&] {
            int total = 0;
            for (int k = i; k <= end; ++k)
                total += cols[static_cast<size_t>(k)].width;
            return total;
        };
        // Missing width is dealt out one character at a time, going round the group. Two columns
        // of 4 under a heading of 12 need 14, so both grow to 7.
        for (int k = i; sum() < need; k = k == end ? i : k + 1)
            ++cols[static_cast<size_t>(k)].width;
    }

    // Head of the record.
    if (!(flags & PVL_TABLE_NO_STEPS))
        PVL_setYPositionCM(fp, 1, 0.1);
    if (captionCounts && captions) {
        Fprintf_If_Open(fp, "#SHOWTABLE\n %d %d %d\n", captionCounts[0], captionCounts[1], captionCounts[2]);
        // Negative counts are taken as 0 here; captions has to hold as many entries as the three
        // counts add up to.
        const int total = std::max(captionCounts[0], 0) + std::max(captionCounts[1], 0) + std::max(captionCounts[2], 0);
        for (int i = 0; i < total; ++i)
            Fprintf_If_Open(fp, " %s\n", captions[i] ? captions[i] : "");
    } else {
        Fprintf_If_Open(fp, "#SHOWTABLE\n 0 0 0\n");
    }
    // Positions are the right edges of visible columns, without the last visible one: widths 4, 8
    // and 6 give 5 and 14. A column that is not visible gets no position, but its width still
    // counts and its cells are still written.
    std::vector<double> positions;
    int lastVisible = -1;
    for (int i = 0; i < ncols; ++i)
        if (cols[static_cast<size_t>(i)].column->visible)
            lastVisible = i;
    double edge = 0;
    for (int i = 0; i < ncols; ++i) {
        edge += cols[static_cast<size_t>(i)].width + 1;
        if (cols[static_cast<size_t>(i)].column->visible && i != lastVisible)
            positions.push_back(edge);
    }
    // The reader is told the number of heading lines, of unit lines and of positions, so these
    // must agree with what is written below.
    Fprintf_If_Open(fp, " %d %d -1 -1 %d", anyUpper ? 2 : 1, (flags & PVL_TABLE_NO_UNITS) ? 0 : 1,
                    static_cast<int>(positions.size()));
    if (flags & PVL_TABLE_EXTENDED)
        Fprintf_If_Open(fp, " 0 0 0 0 0 0 0 %d", 2);
    Fprintf_If_Open(fp, "\n");
    // With a single column there are no positions and their line is left out.
    if (ncols > 1) {
        for (double p : positions)
            Fprintf_If_Open(fp, " %f", p);
        Fprintf_If_Open(fp, "\n");
    }

    // Heading lines.
    if (anyUpper) {
        std::string line;
        for (int i = 0; i < ncols; ++i) {
            const Column &c = cols[static_cast<size_t>(i)];
            // A joined column has no heading cell of its own; its width goes into the cell of the
            // column that opens the group.
            if (!std::strcmp(c.column->upperHeading, "="))
                continue;
            int width = c.width + 1;
            if (groupEnd[static_cast<size_t>(i)] >= 0)
                for (int k = i + 1; k <= groupEnd[static_cast<size_t>(i)]; ++k)
                    width += cols[static_cast<size_t>(k)].width + 1;
            line += centred(c.column->upperHeading, width);
        }
        writeLine(fp, line);
    }
    std::string headings, units;
    for (const Column &c : cols) {
        headings += centred(c.column->heading, c.width + 1);
        units += centred(unitText(*c.column), c.width + 1);
    }
    writeLine(fp, headings);
    if (!(flags & PVL_TABLE_NO_UNITS))
        writeLine(fp, units);

    // Rows.
    std::vector<int> order;
    for (int r = 0; r < nrows; ++r)
        if (selected[static_cast<size_t>(r)] && !((flags & PVL_TABLE_SKIP_ZERO_ROWS) && zeroRow(cols, r)))
            order.push_back(r);
    // Only the order of printing changes. r remains the row of the data, so markings, footnotes
    // and row numbers stay with their values.
    if (flags & PVL_TABLE_REVERSE)
        std::reverse(order.begin(), order.end());
    for (size_t k = 0; k < order.size(); ++k) {
        const int r = order[k];
        std::string row;
        for (int i = 0; i < ncols; ++i) {
            Column &c = cols[static_cast<size_t>(i)];
            const auto has = [r](const std::vector<int> &rows) {
                return std::find(rows.begin(), rows.end(), r) != rows.end();
            };
            const bool first = has(c.firstRows) || (r == extremeRow && i == extremeCol);
            const bool second = has(c.secondRows) || (c.column->rowMarks && c.column->rowMarks[r]);
            row += formatCell(c, r, first, second);
        }
        Fprintf_If_Open(fp, "%s", row.c_str());
        // A group rule takes precedence over a separator and is also written behind the last row,
        // whereas a separator appears only between rows.
        if (activeGroups && activeGroups[r]) {
            Fprintf_If_Open(fp, "\n");
            writeRule(fp, 0.5, 0.5);
        } else if (separators && separators[r] && k + 1 < order.size()) {
            Fprintf_If_Open(fp, "\n");
            writeRule(fp, 1, 1);
        }
        Fprintf_If_Open(fp, "\n");
    }

    // Totals.
    if (anyTotals) {
        std::string row;
        bool signPlaced = false;
        for (const Column &c : cols) {
            if (c.kind == kNumeric && c.column->totals) {
                row += " " + numberCell(c.total, c, c.width, true);
                continue;
            }
            std::string cell = blanks(c.width);
            // The sign is placed once, in the first column that has no total and some width: at
            // the right end under row numbers, otherwise at the second character, or the first if
            // the width is 1.
            if (!signPlaced && c.width > 0) {
                const size_t at = c.kind == kRowNumber ? static_cast<size_t>(c.width - 1) : std::min<size_t>(1, static_cast<size_t>(c.width - 1));
                cell[at] = '\262';
                signPlaced = true;
            }
            row += " " + cell;
        }
        Fprintf_If_Open(fp, "%s", row.c_str());
        writeRule(fp, 0, 0);
        Fprintf_If_Open(fp, "\n");
    }
    Fprintf_If_Open(fp, "#END_OF_TEXT\n");
    if (!(flags & PVL_TABLE_NO_STEPS))
        PVL_setYPositionCM(fp, 1, -0.4);

    // Footnotes of the table and the footnote lines.
    if (footnoteCount > 0) {
        // Space is reserved for all defined footnotes, also those not used: 5 of them take 1.43
        // cm.
        PVL_reserveSpaceCM(fp, footnoteCount * 0.286);
        PVL_setYPositionCM(fp, 1, -0.114);
        // Has to come after the rows, since formatCell counts the uses while it builds the cells.
        for (int i = 0; i < footnoteCount; ++i)
            if (footnotes[i].uses > 0)
                Print_Pvl_Remark(fp, "\316/%s\316r %s", footnotes[i].mark, footnotes[i].text);
        PVL_setYPositionCM(fp, 1, 0.228);
        PVL_setMarginsCM(fp, 1, Pvl_Get_Left_Margin(), Pvl_Get_Right_Margin());
    }
    if (nlines > 0 && lines) {
        PVL_reserveSpaceCM(fp, nlines * 0.286);
        PVL_setYPositionCM(fp, 1, -0.19);
        for (int i = 0; i < nlines; ++i)
            Print_Pvl_Remark(fp, "%s", lines[i] ? lines[i] : "");
        PVL_setYPositionCM(fp, 1, 0.19);
    }
    if (flags & PVL_TABLE_LAYOUT_FLAGS)
        PVL_setFlags(fp, 896);
}

// Fills the whole structure without freeing what it held, so one that is in use goes through
// Free_Pvl_Table_Options first. Every row starts as shown; for nrows below 1 rowFlags stays null,
// which PvlTabelle also reads as showing all rows.
void Init_Pvl_Table_Options(Pvl_Table_Options *options, int nrows)
{
    if (!options)
        return;
    *options = Pvl_Table_Options{0, nullptr, nullptr, nullptr, -1, 0, nullptr};
    if (nrows > 0) {
        options->rowFlags = static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * static_cast<size_t>(nrows), 0));
        std::fill(options->rowFlags, options->rowFlags + nrows, 1);
    }
}

// Releases rowFlags only, so that array must come from Init_Pvl_Table_Options. The other pointers
// in the options stay with the caller.
void Free_Pvl_Table_Options(Pvl_Table_Options *options)
{
    if (options)
        Safe_Free(&options->rowFlags);
}

// Takes nrows before ncols, the reverse of PvlTabelle.
void PvlTabelle_With_Options(FILE *fp, int nrows, int ncols, const PvlTabellenSpalte *columns,
                             const Pvl_Table_Options *options)
{
    if (!options) {
        PvlTabelle(fp, ncols, nrows, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        return;
    }
    // Groups and designated column are no parameters of PvlTabelle and reach it through these two
    // variables, so only one such table can be in progress at a time.
    activeGroups = options->groups;
    designatedColumn = options->designatedColumn;
    PvlTabelle(fp, ncols, nrows, columns, options->rowFlags, options->separators, 0, options->flags,
               nullptr, nullptr, options->nlines, options->lines);
    // Set back at once, or the next plain PvlTabelle call would still use the groups and the
    // column of this table.
    activeGroups = nullptr;
    designatedColumn = -1;
}

// Prints the table on its side: each record is one line with name, unit and nvalues cells. Cells
// go through formatCell, the same as in PvlTabelle, with the value number in place of the row.
void Pvl_Record_Table(FILE *fp, int nrecords, int nvalues, const Pvl_Value_Record *records)
{
    if (!fp || nrecords < 1 || nvalues < 1 || !records)
        return;
    // Cell texts first: they decide the widths.
    std::vector<const Pvl_Value_Record *> list;
    // Stops at the end of the chain or after nrecords, whichever comes first.
    for (const Pvl_Value_Record *r = records; r && static_cast<int>(list.size()) < nrecords; r = r->next)
        list.push_back(r);
    int nameWidth = 0, unitWidth = 0;
    std::vector<int> valueWidth(static_cast<size_t>(nvalues), 0);
    std::vector<std::vector<std::string>> cells;
    for (const Pvl_Value_Record *r : list) {
        // This definition lives for one pass of the loop only, and c points to it. That is why the
        // finished texts are stored instead of the columns.
        PvlTabellenSpalte column = PvlTabellenSpalte();
        Copy_Bounded(column.unit, r->unit, sizeof column.unit);
        column.width = r->width;
        column.decimals = r->decimals;
        column.data = r->data;
        column.stride = -1;
        column.factor = r->factor;
        Column c;
        c.column = &column;
        c.kind = kindOf(column);
        c.width = r->width;
        if (c.kind == kNumeric)
            for (int j = 0; j < nvalues; ++j)
                c.values.push_back(valueAt(column, j));
        std::vector<std::string> row;
        for (int j = 0; j < nvalues; ++j) {
            row.push_back(formatCell(c, j, false, false));
            // Each value column becomes as wide as its widest cell over all records, plus one.
            valueWidth[static_cast<size_t>(j)] = std::max(valueWidth[static_cast<size_t>(j)], Pvl_Visible_Width(row.back().c_str()) + 1);
        }
        cells.push_back(row);
        nameWidth = std::max(nameWidth, Pvl_Visible_Width(r->name) + 1);
        // A bar record prints no unit and asks for no width here.
        unitWidth = std::max(unitWidth, c.kind == kBars ? 0 : Pvl_Visible_Width(r->unit) + 2);
    }
    PVL_setYPositionCM(fp, 1, 0.1);
    // One position behind the name, one behind the unit and one behind each value but the last
    // make nvalues + 1: with 3 values there are 4.
    Fprintf_If_Open(fp, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", nvalues + 1);
    double edge = nameWidth;
    Fprintf_If_Open(fp, " %f", edge);
    edge += unitWidth;
    Fprintf_If_Open(fp, " %f", edge);
    for (int j = 0; j + 1 < nvalues; ++j) {
        edge += valueWidth[static_cast<size_t>(j)];
        Fprintf_If_Open(fp, " %f", edge);
    }
    Fprintf_If_Open(fp, "\n");
    for (size_t k = 0; k < list.size(); ++k) {
        const Pvl_Value_Record *r = list[k];
        if (isKind(r->unit, "GEW", true))
            Fprintf_If_Open(fp, " \316u\316b%s\316r\316u ", r->name);
        else
            Fprintf_If_Open(fp, " \316b%s\316r ", r->name);
        Fprintf_If_Open(fp, " %s\316r", isKind(r->unit, "GEW", true) ? "" : r->unit);
        for (const std::string &cell : cells[k])
            Fprintf_If_Open(fp, "%s", cell.c_str());
        // Rules stand between records, not behind the last.
        if (k + 1 < list.size())
            writeRule(fp, 1, 1);
        Fprintf_If_Open(fp, "\n");
    }
    Fprintf_If_Open(fp, "#END_OF_TEXT\n");
    PVL_setYPositionCM(fp, 1, -0.4);
}
