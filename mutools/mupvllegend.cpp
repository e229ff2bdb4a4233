// The collected material of a print-list chapter: the symbol legend, the literature list, the
// text boxes, embedded rule and fill commands, pictures and the load-combination table (see
// mupvlwrt.h).
#include "kvtlib/kvtpvl.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlwrt.h"
#include "mutools/mutext.h"
#include "mutools/mutra.h"
#include "platform/orvogrft/pvllayout.h"
#include "platform/orvowin/numformat.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The text of a format cut to at most limit characters.
std::string formatted(size_t limit, const char *format, va_list ap)
{
    // One byte more than limit holds the terminator, so vsnprintf cuts longer text itself. A null
    // format gives an empty string, and so does a formatting error, whose partly written buffer is
    // emptied first.
    std::vector<char> text(limit + 1, '\0');
    if (format && std::vsnprintf(text.data(), text.size(), format, ap) < 0)
        text[0] = '\0';
    return text.data();
}

// Null counts as an empty string. The limit counts bytes, so markup bytes use up room as well as
// visible characters.
std::string cut(const char *text, size_t limit)
{
    std::string s = text ? text : "";
    if (s.size() > limit)
        s.resize(limit);
    return s;
}

// ---- Symbol legend ----

const int kMaxSymbols = 75;

struct Symbol {
    std::string symbol;       // at most 25 characters
    std::string explanation;  // formatted, at most 200
    // The symbol, a dash and the explanation with their markup. With the longest parts this is 25
    // + 5 + 200 + 2 = 232 bytes, so the limit of 235 leaves room for the closing markup pair.
    std::string line;         // at most 235
};

// Kept in order of entry, which is also the printing order. Print functions leave the list as it
// is; it shrinks by Clear, Rewind or Drop.
std::vector<Symbol> symbols;
int markedSymbols = 0;

// The first entry of a symbol wins: a later one with the same symbol is dropped even if its
// explanation differs. A full list also ignores new symbols without a message to the caller.
void addSymbol(const std::string &symbol, const std::string &explanation)
{
    if (static_cast<int>(symbols.size()) >= kMaxSymbols)
        return;
    // Cut before the comparison, because the stored symbols are cut too. Two symbols that agree in
    // their first 25 bytes therefore count as the same one.
    const std::string s = cut(symbol.c_str(), 25);
    for (const Symbol &entry : symbols)
        if (entry.symbol == s)
            return;
    const std::string e = cut(explanation.c_str(), 200);
    symbols.push_back({s, e, cut((s + "\316r - " + e + "\316r").c_str(), 235)});
}

// ---- Literature ----

const int kMaxLiterature = 20;
// An entry at index k carries the number k + 1, and symbol explanations have that number already
// formatted into their text. Reordering or removing entries would leave those references pointing
// at the wrong source.
std::vector<std::string> literature;

// ---- Text boxes ----

struct Box {
    // lines and blank run in parallel: each push or pop must touch both and adjust textLines or
    // blankLines, as the frame height is worked out from these two counters.
    std::vector<std::string> lines;
    std::vector<bool> blank;
    bool open = false;
    // Number of cells in a row: 1 for plain lines, 2 or 3 for lines that fill tabbed cells one
    // after another.
    int kind = 1;
    int textLines = 0;
    int blankLines = 0;
    // Widest line in visible characters, including the start position of its cell where the box
    // has several. printBoxFramed turns it into a width when the caller gives none.
    double widest = 0.0;
};

Box boxes[PVL_BOXES];
// One set for all boxes, not one per box. A box with two or three cells must be printed before
// another such box is begun, or its lines are set at the positions of the later one.
double cellPositions[3] = {0.0, 0.0, 0.0};
char pictureFolder[100] = "";

Box *boxOf(int n)
{
    return n >= 0 && n < PVL_BOXES ? &boxes[n] : nullptr;
}

// Starting a box throws away whatever it held before, printed or not. An invalid number is
// ignored.
void beginBox(int n, int kind)
{
    Box *box = boxOf(n);
    if (!box)
        return;
    *box = Box();
    box->open = true;
    box->kind = kind;
}

// Looks at the format and not at the finished text: " " makes a blank line, while "%s" with an
// empty argument still counts as a text line. A null format is blank.
bool isBlankFormat(const char *format)
{
    if (!format)
        return true;
    for (const char *p = format; *p; ++p)
        if (*p != ' ')
            return false;
    return true;
}

double clampHeight(double h) { return std::max(0.0, std::min(h, 1.0)); }

// A pattern above 64 falls back to 0, and strong adds its offset afterwards. So 12 becomes 12 or
// 3852, and 70 becomes 0 or 3840.
int fillPattern(int strong, int pattern)
{
    return (pattern > 64 ? 0 : pattern) + (strong ? 3840 : 0);
}

// Draws the frame first and then sets the lines into it, so the height must be known beforehand
// from the line counters. The steps used here have to match what Print_Pvl_Box_Lines puts out.
// That call also closes the box, so a second print of the same box does nothing until it is begun
// again.
void printBoxFramed(FILE *fp, int n, double width, bool small, int type)
{
    Box *box = boxOf(n);
    if (!fp || !box || !box->open)
        return;
    const double step = small ? 0.286 : 0.38;
    const int per = box->kind == 2 ? 2 : box->kind == 3 ? 3 : 1;
    // Rounded up, since a partly filled row still takes a full step: 5 text lines in a box of two
    // cells make (5 + 1) / 2 = 3 rows.
    const int rows = (box->textLines + per - 1) / per;
    // The 0.19 for boxes with cells is the same offset that Print_Pvl_Box_Lines adds for each of
    // their blank lines.
    const double blankStep = box->kind == 1 ? 0.38 : 0.19;
    // Example for a plain box in normal size with 4 text lines and 1 blank line: (4 + 0.8) * 0.38
    // + 0.38 = 2.204, for which 2.704 is reserved.
    const double height = (rows + 0.8) * step + box->blankLines * blankStep;
    // A negative width asks for an automatic one at 0.18 per visible character, so 50 characters
    // give 9.0. Zero is not replaced.
    if (width < 0.0)
        width = box->widest * 0.18;
    PVL_reserveSpaceCM(fp, height + 0.5);
    // The position is stored before the frame is drawn and restored after it, so that the text
    // starts at the top of the frame and not below it.
    const int slot = Pvl_Store_Y_Position(fp);
    Open_Pvl_Grafic(fp, 0.0, 0.0, width, height, 1.0, 0.0, nullptr);
    Grafic_Rect(0.0, 0.0, width, height);
    Fprintf_If_Open(Grafic_File, " -1\n");
    Pvl_Restore_Y_Position(fp, slot);
    PVL_setYPositionCM(fp, 1, 0.19);
    // The lines are indented by 0.3 from the frame, and the caller's margin is put back
    // afterwards.
    const double margin = Pvl_Get_Left_Margin();
    Pvl_Set_Left_Margin(fp, margin + 0.3);
    Print_Pvl_Box_Lines(n, type, fp);
    Pvl_Set_Left_Margin(fp, margin);
}

// Writes the picture as a graphic block of its own. The framed form adds four lines around the
// area from 0, 0 to width, height and takes the name without the picture folder; the plain form
// puts the folder in front of the name.
void writePicture(FILE *fp, double width, double height, const char *name, bool framed)
{
    if (!fp)
        return;
    Fprintf_If_Open(fp, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_If_Open(fp, "-1\n");
    Fprintf_If_Open(fp, "0 %.1lf 0 %.1lf\n", width, height);
    if (framed) {
        Fprintf_If_Open(fp, " 27 0 %.1lf %%FONT%%\\%s\n", height, name ? name : "");
        Fprintf_If_Open(fp, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, height);
        Fprintf_If_Open(fp, " 1  %lf %lf %lf %lf\n", 0.0, height, width, height);
        Fprintf_If_Open(fp, " 1  %lf %lf %lf %lf\n", width, height, width, 0.0);
        Fprintf_If_Open(fp, " 1  %lf %lf %lf %lf\n", width, 0.0, 0.0, 0.0);
    } else {
        Fprintf_If_Open(fp, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, pictureFolder, name ? name : "");
    }
    Fprintf_If_Open(fp, "-1\n");
    PVL_setYPositionCM(fp, 1, -0.3);
}

// ---- Combinations ----

std::vector<std::string> combinationTexts;

std::string factorText(double factor)
{
    char text[FORMAT_NUMBER_SIZE];
    formatNumber(factor, FORMAT_NUMBER_SHORT, 20, 5, 2, text);
    return std::string(text) + "\316/.\316r";
}

// The callback receives the index i, not the load case number. Without a callback the number
// itself is used, so number 7 becomes "Lf7". The index is not checked here; the caller keeps it
// below nLoadCases.
std::string loadCaseText(const Pvl_Combination_List *list, int i)
{
    if (list->loadCaseName) {
        const char *name = list->loadCaseName(i);
        return name ? name : "???";
    }
    char text[32];
    std::snprintf(text, sizeof text, "Lf%d", list->loadCases[i]);
    return text;
}

// Copies texts into rows of stride bytes (each cut to stride - 1 bytes, no markup pair split).
std::vector<char> textRows(const std::vector<std::string> &texts, size_t stride)
{
    // At least one row is allocated, so that the column has valid data even without texts. The
    // zero fill also terminates each row, because at most stride - 1 bytes are copied into it.
    std::vector<char> rows(std::max<size_t>(texts.size(), 1) * stride, '\0');
    for (size_t k = 0; k < texts.size(); ++k) {
        std::string t = texts[k].substr(0, stride - 1);
        // The byte \316 opens a two-byte markup pair. If the cut falls right behind it, its
        // partner is gone and the lone byte would act on whatever follows.
        if (!t.empty() && t.back() == '\316')
            t.pop_back();
        std::memcpy(&rows[k * stride], t.data(), t.size());
    }
    return rows;
}

// Measures with MT_String_Length and not by bytes, so that markup does not widen the column.
int widestOf(const std::vector<std::string> &texts, int limit)
{
    int w = 0;
    for (const std::string &t : texts)
        w = std::max(w, MT_String_Length(t.c_str()));
    return std::min(w, limit);
}

// The column keeps a pointer into rows and no copy. The vector must stay alive and unchanged until
// the table has been written.
void textColumn(PvlTabellenSpalte &c, const char *heading, const std::vector<char> &rows,
                int stride, int width)
{
    Copy_Bounded(c.heading, heading, sizeof c.heading);
    Copy_Bounded(c.unit, "TXT", sizeof c.unit);
    c.width = width;
    c.data = rows.data();
    c.stride = stride;
}

} // namespace

// ---- Symbol legend ------------------------------------------------------------------------------

void Clear_Pvl_Symbols(void)
{
    symbols.clear();
    // The mark goes back to the start as well, so a Rewind without a new Mark removes everything
    // added since this call. The literature list is separate and keeps its entries.
    markedSymbols = 0;
}

int Count_Pvl_Symbols(void) { return static_cast<int>(symbols.size()); }

// Only the explanation is formatted; the symbol is taken literally, so a percent sign in it is
// harmless. A null symbol is entered as an empty one.
void Add_Pvl_Symbol(const char *symbol, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string explanation = formatted(200, format, ap);
    va_end(ap);
    addSymbol(symbol ? symbol : "", explanation);
}

// The same value goes into both texts, so each format may hold at most one conversion, and that
// one for a double. The buffers have the same limits as addSymbol, which therefore cuts nothing
// further.
void Add_Pvl_Symbol_Fmt(const char *format, const char *explanation, double value)
{
    char symbol[26] = "";
    char text[201] = "";
    if (format)
        std::snprintf(symbol, sizeof symbol, format, value);
    if (explanation)
        std::snprintf(text, sizeof text, explanation, value);
    addSymbol(symbol, text);
}

namespace {

// The reference into the literature list, the explanation refFormat with its number.
void addReferenceSymbol(const char *symbol, const char *refFormat, const char *reference)
{
    // The source is entered first because the explanation needs its number. It stays in the
    // literature list even if addSymbol then drops the symbol as a duplicate or for lack of room.
    // With a full literature list the number printed is 0.
    const int number = Add_Pvl_Literature(reference);
    char text[201] = "";
    if (refFormat)
        std::snprintf(text, sizeof text, refFormat, number);
    addSymbol(symbol ? symbol : "", text);
}

} // namespace

// Despite its name, format is used as the symbol itself and no conversion in it is replaced. The
// variant with an int value does format it.
void Add_Pvl_Symbol_Ref(const char *format, const char *refFormat, const char *reference)
{
    addReferenceSymbol(format, refFormat, reference);
}

// The value goes into the symbol and the literature number into the explanation, so both formats
// expect an int conversion.
void Add_Pvl_Symbol_Ref_Int(const char *format, const char *refFormat, int value,
                            const char *reference)
{
    char symbol[26] = "";
    if (format)
        std::snprintf(symbol, sizeof symbol, format, value);
    addReferenceSymbol(symbol, refFormat, reference);
}

// There is one mark and no stack: a second call replaces the first, so marked sections cannot be
// nested.
void Mark_Pvl_Symbols(void) { markedSymbols = Count_Pvl_Symbols(); }

void Rewind_Pvl_Symbols(void)
{
    // Only ever shortens the list. Marked at 5 and grown to 8, it returns to 5; if it has
    // meanwhile become shorter than the mark, it stays as it is. Sources added in between remain
    // in the literature list.
    if (markedSymbols < Count_Pvl_Symbols())
        symbols.resize(static_cast<size_t>(markedSymbols));
}

void Drop_Pvl_Symbols(int n)
{
    // A negative n removes nothing and an n beyond the count empties the list: of 8 symbols, n = 3
    // keeps 5 and n = 20 keeps none.
    const int keep = std::max(0, Count_Pvl_Symbols() - std::max(n, 0));
    symbols.resize(static_cast<size_t>(keep));
}

// The pointer leads into the stored string and holds only until the list is next changed. An index
// out of range gives null, which lets a caller loop until the end.
const char *Get_Pvl_Symbol(int i)
{
    return i >= 0 && i < Count_Pvl_Symbols() ? symbols[static_cast<size_t>(i)].symbol.c_str() : nullptr;
}

const char *Get_Pvl_Symbol_Line(int i)
{
    return i >= 0 && i < Count_Pvl_Symbols() ? symbols[static_cast<size_t>(i)].line.c_str() : nullptr;
}

void Print_Pvl_Symbols(FILE *fp)
{
    if (!fp || symbols.empty())
        return;
    // The formula style is shared state, so the caller's value is saved here and put back after
    // the text has been ended.
    const int style = Get_Pvl_Formula_Style();
    Set_Pvl_Formula_Style(3);
    int widest = 0;
    for (const Symbol &s : symbols)
        widest = std::max(widest, MT_String_Length(s.symbol.c_str()));
    // The second tab stands one character behind the widest symbol: with 12 visible characters the
    // explanations start at 13.0. Each symbol then fills exactly two cells, which keeps the
    // columns in step.
    Set_Pvl_Formula_Tabs2(0.0, widest + 1.0);
    for (const Symbol &s : symbols) {
        Print_Pvl_Formula_Cell(fp, "%s", s.symbol.c_str());
        Print_Pvl_Formula_Cell(fp, "%s", s.explanation.c_str());
    }
    PVL_endText(fp);
    Set_Pvl_Formula_Style(style);
    End_Pvl_Formula(fp);
}

// Sets the symbols one after another in running lines instead of one per row, breaking only
// between entries.
void Print_Pvl_Symbols_Flow(FILE *fp)
{
    if (!fp || symbols.empty())
        return;
    const double textWidth = Get_Pvl_Text_Width();
    // The full text width counts as 160 characters, reduced in proportion to the left margin. A
    // text width of 16 with a margin of 2 leaves 14 * 160 / 16 = 140.
    const int width = static_cast<int>(
        std::lround((textWidth - Pvl_Get_Left_Margin()) * 160.0 / textWidth));
    std::vector<std::string> lines;
    std::string current;
    int length = 0;
    for (const Symbol &s : symbols) {
        const int count = static_cast<int>(s.line.size()) + 4;
        // With a width of 140, entries of 60, 50 and 40 break before the third, as 110 + 40
        // exceeds it. The test for an empty line lets an entry wider than the line stand alone
        // instead of producing an empty line before it.
        if (!current.empty() && length + count > width) {
            lines.push_back(current);
            current.clear();
            length = 0;
        }
        current += s.line + "     ";
        length += count;
    }
    lines.push_back(current);
    for (std::string &line : lines) {
        // Each line ends in the five blanks of its last entry, so taking off three cannot run
        // below zero and leaves two.
        line.resize(line.size() - 3);
        Print_Pvl_Remark(fp, "%s", line.c_str());
    }
    PVL_setYPositionCM(fp, 1, 0.4);
}

// ---- Literature ---------------------------------------------------------------------------------

void Clear_Pvl_Literature(void) { literature.clear(); }
int Count_Pvl_Literature(void) { return static_cast<int>(literature.size()); }

// Returns the number, counted from 1, under which the source is listed. The search comes before
// the limit check, so a known source still gets its number when the list is full; a new one then
// gets 0.
int Add_Pvl_Literature(const char *text)
{
    const std::string entry = cut(text, 199);
    for (size_t k = 0; k < literature.size(); ++k)
        if (literature[k] == entry)
            return static_cast<int>(k) + 1;
    if (static_cast<int>(literature.size()) >= kMaxLiterature)
        return 0;
    literature.push_back(entry);
    return static_cast<int>(literature.size());
}

void Print_Pvl_Literature(FILE *fp)
{
    if (!fp || literature.empty())
        return;
    const int count = Count_Pvl_Literature();
    // Reserves room for the heading and all entries together, so that they are not parted by a
    // page break: 5 entries take 8 * 0.286 = 2.288.
    PVL_reserveSpaceCM(fp, (count + 3) * 0.286);
    Fprintf_If_Open(fp, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    Fprintf_If_Open(fp, "0 0 -1 -1\n");
    Fprintf_If_Open(fp, "#END_OF_TEXT\n");
    PVL_setYPositionCM(fp, 1, -0.8);
    // Switched on for the entries only and set to 0 at the end, whatever it was before the call.
    PVL_setConvertionFlags(fp, 1);
    Fprintf_If_Open(fp, "#SHOWTABLE\n 0 0 %d\n", count);
    for (int k = 0; k < count; ++k)
        Fprintf_If_Open(fp, "  [%d] %s\n", k + 1, literature[static_cast<size_t>(k)].c_str());
    Fprintf_If_Open(fp, "0 0 -1 -1\n");
    Fprintf_If_Open(fp, "#END_OF_TEXT\n");
    PVL_setConvertionFlags(fp, 0);
}

// ---- Text boxes ---------------------------------------------------------------------------------

void Begin_Pvl_Box(int n) { beginBox(n, 1); }

void Begin_Pvl_Box2(int n, double p1, double p2)
{
    // Checked before the shared cell positions are written, so that an invalid box number does not
    // disturb another box.
    if (!boxOf(n))
        return;
    beginBox(n, 2);
    cellPositions[0] = p1;
    cellPositions[1] = p2;
}

void Begin_Pvl_Box3(int n, double p1, double p2, double p3)
{
    if (!boxOf(n))
        return;
    beginBox(n, 3);
    cellPositions[0] = p1;
    cellPositions[1] = p2;
    cellPositions[2] = p3;
}

// Lines for a box that is not open, or beyond PVL_BOX_LINES, are dropped without notice. In a box
// with cells each call supplies one cell, from left to right.
void Add_Pvl_Box_Line(int n, const char *format, ...)
{
    Box *box = boxOf(n);
    if (!box || !box->open || static_cast<int>(box->lines.size()) >= PVL_BOX_LINES)
        return;
    va_list ap;
    va_start(ap, format);
    const std::string line = formatted(299, format, ap);
    va_end(ap);
    const int index = static_cast<int>(box->lines.size());
    const bool blank = isBlankFormat(format);
    box->lines.push_back(line);
    box->blank.push_back(blank);
    if (blank) {
        ++box->blankLines;
        return;
    }
    ++box->textLines;
    const double visible = MT_String_Length(line.c_str());
    // Only cells that can reach the right edge count. In a box of two cells these are the odd
    // indices: with the second cell at 20, a text of 15 visible characters there gives 35.
    if (box->kind == 1)
        box->widest = std::max(box->widest, visible);
    else if (box->kind == 2 && index % 2 == 1)
        box->widest = std::max(box->widest, visible + cellPositions[1]);
    else if (box->kind == 3 && index % 3 != 0)
        box->widest = std::max(box->widest, visible + cellPositions[2]);
}

int Is_Pvl_Box_Open(int n)
{
    const Box *box = boxOf(n);
    return box && box->open ? 1 : 0;
}

// The placeholder also comes back for a box that has already been printed, since printing closes
// it. A valid pointer holds until the lines of the box change.
const char *Get_Pvl_Box_Line(int n, int line)
{
    const Box *box = boxOf(n);
    if (!box || !box->open || line < 0 || line >= static_cast<int>(box->lines.size()))
        return "?????";
    return box->lines[static_cast<size_t>(line)].c_str();
}

// Does not ask whether the box is open: after printing, the lines stay counted until the box is
// begun anew.
int Count_Pvl_Box_Lines(int n)
{
    const Box *box = boxOf(n);
    return box ? static_cast<int>(box->lines.size()) : 0;
}

void Drop_Pvl_Box_Lines(int n, int k)
{
    Box *box = boxOf(n);
    if (!box)
        return;
    // Takes lines off the end one by one, since each may belong to either counter. Asking for more
    // than there are empties the box.
    for (; k > 0 && !box->lines.empty(); --k) {
        if (box->blank.back())
            --box->blankLines;
        else
            --box->textLines;
        box->lines.pop_back();
        box->blank.pop_back();
    }
}

void Print_Pvl_Box_Lines(int n, int type, FILE *fp)
{
    Box *box = boxOf(n);
    if (!box || !box->open)
        return;
    // Boxes with cells are set through the formula tabs and ignore type. Their lines go out one
    // after another and fill the cells, so their order decides the column.
    if (box->kind == 2 || box->kind == 3) {
        if (box->kind == 2)
            Set_Pvl_Formula_Tabs2(cellPositions[0], cellPositions[1]);
        else
            Set_Pvl_Formula_Tabs3(cellPositions[0], cellPositions[1], cellPositions[2]);
        for (size_t k = 0; k < box->lines.size(); ++k) {
            if (box->blank[k])
                PVL_addParaOffset(0.19);
            else
                Print_Pvl_Formula_Cell(fp, "%s", box->lines[k].c_str());
        }
        PVL_endText(fp);
        End_Pvl_Formula(fp);
        box->kind = 1;
        box->open = false;
        return;
    }
    // Types below 4 write their lines into one table block, which the matching #END_OF_TEXT below
    // must close. Type 4 sends each line as a remark of its own and needs no block.
    if (type < 4)
        Fprintf_If_Open(fp, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (size_t k = 0; k < box->lines.size(); ++k) {
        const std::string &line = box->lines[k];
        if (box->blank[k]) {
            if (type == 4)
                Print_Pvl_Remark(fp, "%s", " ");
            else
                Fprintf_If_Open(fp, " \n");
            continue;
        }
        // A leading '+' marks a continuation of the line before. It is removed, and the line gets
        // no bullet, number or ">>>" but blanks in their place.
        const bool plus = line[0] == '+';
        const char *rest = line.c_str() + 1;
        if (type == 1) {
            if (plus)
                Fprintf_If_Open(fp, "   %s\n", rest);
            else
                Fprintf_If_Open(fp, " \316/o\316r %s\n", line.c_str());
        } else if (plus) {
            if (type == 3)
                Fprintf_If_Open(fp, "     %s !\n", rest);
            else if (type == 2)
                Fprintf_If_Open(fp, "    %s\n", rest);
            else if (type != 4)
                Fprintf_If_Open(fp, " %s\n", rest);
        } else {
            if (type == 3)
                Fprintf_If_Open(fp, " >>> %s !\n", line.c_str());
            else if (type == 4)
                Print_Pvl_Remark(fp, "%s", line.c_str());
            else if (type == 2)
                Fprintf_If_Open(fp, " %2d %s\n", static_cast<int>(k), line.c_str());
            else
                Fprintf_If_Open(fp, " %s\n", line.c_str());
        }
    }
    if (type < 4)
        Fprintf_If_Open(fp, "#END_OF_TEXT\n");
    // Closing keeps the box from being printed twice; its lines remain stored until the next
    // Begin.
    box->open = false;
}

// The normal form writes a table block with 0.38 per line, the small one uses remarks with 0.286.
// Line type and step belong together, as the frame height depends on both.
void Print_Pvl_Box(FILE *fp, int n, double width) { printBoxFramed(fp, n, width, false, 0); }
void Print_Pvl_Box_Small(FILE *fp, int n, double width) { printBoxFramed(fp, n, width, true, 4); }

// ---- Embedded commands ------------------------------------------------------------------------

void Pvl_Rule_Text(FILE *fp, double x1, double x2, double h1, double h2)
{
    // The command is written without a line end, because it belongs inside a text line that the
    // caller completes. Heights are limited to 0 to 1, while the positions pass unchanged.
    Fprintf_If_Open(fp, " \316{\316L 0 %f %f %f %f } ", x1, x2, clampHeight(h1), clampHeight(h2));
}

void Pvl_Full_Rule_Text(FILE *fp, double h)
{
    h = clampHeight(h);
    // The -1 pair stands where Pvl_Rule_Text writes its two positions.
    Fprintf_If_Open(fp, " \316{\316L 0 -1 -1 %f %f }", h, h);
}

void Pvl_Double_Rule_Text(FILE *fp, double h)
{
    // Two rules 0.1 above and below h: 0.5 gives 0.4 and 0.6. Each is limited separately, so near
    // the edge they move closer, as with 0.95, which gives 0.85 and 1.0.
    const double lower = clampHeight(h - 0.1);
    const double upper = clampHeight(h + 0.1);
    Fprintf_If_Open(fp, " \316{\316L 0 -1 -1 %f %f } ", lower, lower);
    Fprintf_If_Open(fp, " \316{\316L 0 -1 -1 %f %f } ", upper, upper);
}

void Pvl_Fill_Text(FILE *fp, int strong, int pattern, double x1, double x2, double h1, double h2)
{
    h1 = clampHeight(h1);
    h2 = clampHeight(h2);
    // The heights are put in ascending order, so the caller may pass them either way round. The
    // positions are written as given.
    Fprintf_If_Open(fp, " \316{\316R %d %f %f %f %f } ", fillPattern(strong, pattern), x1, x2,
                    std::min(h1, h2), std::max(h1, h2));
}

void Pvl_Full_Fill_Text(FILE *fp, int strong, int pattern)
{
    Fprintf_If_Open(fp, " \316{\316R %d -1 -1 -1 -1} ", fillPattern(strong, pattern));
}

// ---- Pictures -------------------------------------------------------------------------------------

void Set_Pvl_Picture_Folder(const char *folder)
{
    // Folder and name are joined without anything in between, so the folder must end in its own
    // separator. Null clears it, and the setting holds for all later unframed pictures.
    Copy_Bounded(pictureFolder, folder ? folder : "", sizeof pictureFolder);
}

void Print_Pvl_Picture(FILE *fp, double width, double height, const char *name)
{
    writePicture(fp, width, height, name, false);
}

void Print_Pvl_Picture_Framed(FILE *fp, double width, double height, const char *name)
{
    writePicture(fp, width, height, name, true);
}

// ---- Load combinations ----------------------------------------------------------------------------

void Init_Pvl_Combinations(int n, int m, Pvl_Combination_List *list)
{
    if (!list)
        return;
    *list = Pvl_Combination_List();
    list->nLoadCases = std::max(n, 0);
    list->nCombinations = std::max(m, 0);
    const size_t nn = static_cast<size_t>(list->nLoadCases);
    list->loadCases = static_cast<int *>(Safe_Realloc(nullptr, nn * sizeof(int), 1));
    // Load cases start out numbered from 1 with all factors 1.0, so an untouched combination of
    // three reads Lf1+Lf2+Lf3.
    for (int i = 0; i < list->nLoadCases; ++i)
        list->loadCases[i] = i + 1;
    list->combinations = static_cast<Pvl_Combination *>(
        Safe_Realloc(nullptr, static_cast<size_t>(list->nCombinations) * sizeof(Pvl_Combination), 1));
    for (int k = 0; k < list->nCombinations; ++k) {
        Pvl_Combination &c = list->combinations[k];
        c.factors1 = static_cast<double *>(Safe_Realloc(nullptr, nn * sizeof(double), 1));
        c.factors2 = static_cast<double *>(Safe_Realloc(nullptr, nn * sizeof(double), 1));
        for (int i = 0; i < list->nLoadCases; ++i)
            c.factors1[i] = c.factors2[i] = 1.0;
    }
}

void Free_Pvl_Combinations(Pvl_Combination_List *list)
{
    if (!list)
        return;
    // The factor arrays belong to the combinations and must go before the array that holds their
    // pointers.
    for (int k = 0; list->combinations && k < list->nCombinations; ++k) {
        Safe_Free(&list->combinations[k].factors1);
        Safe_Free(&list->combinations[k].factors2);
    }
    Safe_Free(&list->combinations);
    Safe_Free(&list->loadCases);
    *list = Pvl_Combination_List();
}

// Writes a combination as a sum in which equal factors are taken out of brackets. With first
// factors 1.35, 1.5, 1.5 and second factors 1.0, Lf1 stands behind 1.35 and (Lf2+Lf3) behind a
// single 1.5. An invalid index gives an empty text.
std::string Pvl_Combination_Factorisation(const Pvl_Combination_List *list, int k)
{
    if (!list || k < 0 || k >= list->nCombinations)
        return std::string();
    const Pvl_Combination &c = list->combinations[k];
    const int n = list->nLoadCases;
    // A load case takes part only if both factors differ from zero, since they multiply; the
    // number -1 takes it out altogether.
    auto takes = [&](int i) {
        return c.factors1[i] != 0.0 && c.factors2[i] != 0.0 && list->loadCases[i] != -1;
    };
    // Marks load cases already written in the bracket of an earlier one, so that none appears
    // twice.
    std::vector<bool> used(static_cast<size_t>(n), false);
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (used[static_cast<size_t>(i)] || !takes(i))
            continue;
        std::string prefix;
        // A factor of 1.0 is not written. The comparisons here and in the grouping are exact, so
        // factors that differ only by rounding are not brought together.
        if (c.factors1[i] != 1.0)
            prefix += factorText(c.factors1[i]);
        if (c.factors2[i] != 1.0)
            prefix += factorText(c.factors2[i]);
        std::vector<int> group = {i};
        // Load cases with the same factors stand together behind them; without factors the
        // order of the load cases is kept.
        if (!prefix.empty())
            for (int j = i + 1; j < n; ++j)
                if (!used[static_cast<size_t>(j)] && takes(j) && c.factors1[j] == c.factors1[i] &&
                    c.factors2[j] == c.factors2[i])
                    group.push_back(j);
        for (int j : group)
            used[static_cast<size_t>(j)] = true;
        if (group.size() == 1) {
            text += prefix + loadCaseText(list, i) + "+";
            continue;
        }
        text += prefix + "(";
        for (size_t g = 0; g < group.size(); ++g)
            text += (g ? "+" : "") + loadCaseText(list, group[g]);
        text += ")+";
    }
    // Each term ends in '+', so the last one is taken off here.
    if (!text.empty() && text.back() == '+')
        text.pop_back();
    return text;
}

void Print_Pvl_Combinations(FILE *fp, const Pvl_Combination_List *list)
{
    if (!list)
        return;
    const int m = list->nCombinations;
    // The full texts are kept beyond this call for Get_Pvl_Combination_Text, as the table shows at
    // most 75 bytes of each.
    combinationTexts.clear();
    std::vector<std::string> names, situations;
    for (int k = 0; k < m; ++k) {
        combinationTexts.push_back(Pvl_Combination_Factorisation(list, k));
        const char *name = list->combinations[k].name;
        names.push_back(name[0] ? cut(name, 29) : "???");
        const char *situation = list->situationName
                                    ? list->situationName(list->combinations[k].situation)
                                    : nullptr;
        situations.push_back(situation ? situation : "???");
    }
    // Each stride is one byte more than the longest text of its column: 29, 99 and 75 bytes plus
    // the terminator.
    const int nameStride = 30, situationStride = 100, factorStride = 76;
    const std::vector<char> nameRows = textRows(names, nameStride);
    const std::vector<char> situationRows = textRows(situations, situationStride);
    const std::vector<char> factorRows = textRows(combinationTexts, factorStride);
    // Read back from the cut rows, so that the column width follows what is shown and not the full
    // text.
    std::vector<std::string> shownFactors;
    for (int k = 0; k < m; ++k)
        shownFactors.push_back(&factorRows[static_cast<size_t>(k * factorStride)]);

    PvlTabellenSpalte *columns = nullptr;
    Alloc_Pvl_Columns(7, &columns);
    // Columns are taken in order and counted as they are used, so leaving out names or situations
    // closes the gap.
    int ncols = 0;
    PvlTabellenSpalte &number = columns[ncols++];
    Copy_Bounded(number.heading, "LK", sizeof number.heading);
    Copy_Bounded(number.unit, "ZZ", sizeof number.unit);
    number.width = 3;
    number.decimals = 1;
    if (!list->noNames)
        textColumn(columns[ncols++], "Bezeichnung", nameRows, nameStride, widestOf(names, 29) + 1);
    if (!list->noSituations)
        textColumn(columns[ncols++], "Bemessungssit.", situationRows, situationStride,
                   widestOf(situations, situationStride - 1) + 1);
    textColumn(columns[ncols++], "Faktorisierung", factorRows, factorStride,
               widestOf(shownFactors, 75) + 1);
    PvlTabelle(fp, ncols, m, columns, nullptr, nullptr, 0, list->extended ? 9 : 1, nullptr,
               nullptr, 0, nullptr);
    PVL_setFlags(fp, 896);
    Alloc_Pvl_Columns(0, &columns);
}

// Answers from the last Print_Pvl_Combinations, with k counted from 0. The pointer holds until the
// next print.
const char *Get_Pvl_Combination_Text(int k)
{
    if (k < 0 || k >= static_cast<int>(combinationTexts.size()))
        return "???";
    return combinationTexts[static_cast<size_t>(k)].c_str();
}
