// The print-list writer: positions, margins and headings; text paragraphs; formula lines and
// check lines (see mupvlwrt.h). The column tables are in mupvltab.cpp.
#include "mutools/mupvlwrt.h"

#include "kvtlib/kvtpvl.h"
#include "mutools/mulog.h"
#include "mutools/mutext.h"
#include "mutools/progversion.h"
#include "mutools/ttool.h"
#include "platform/orvogrft/pvllayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const double kLine = 0.38;       // cm of one text line
const double kSmallLine = 0.286; // cm of one remark line
// Serves two ends: the size of the text buffers, so 255 characters and the closing zero, and the
// largest number of formula tab positions.
const int kTextSize = 256;
// Heading levels run from 1 to 6 and are stored at index level - 1.
const int kLevels = 6;

// Above 334, texts and headings go out as paragraphs; at 334 and below they are written as
// #SHOWTABLE and #SHOWGRAFIC blocks.
int formatLevel = 338;

// ---- Page geometry and headings ----
double textWidth = 17.0;
// In cm, and one value for all lists. Headings change it as well as Pvl_Set_Left_Margin, because
// the text below a numbered heading starts at the heading's tab.
float leftMargin = 0.0f;
float rightMargin = 0.0f;
// The running number of each level; a heading sets the counters of the deeper levels back to 0.
int counters[kLevels] = {};
// Decides how many number columns headingTab leaves room for; a deeper heading raises it for good,
// until Init_Pvl_Writer sets it again.
int deepestLevel = 3;
int widthCodes[kLevels] = {1, 1, 1, 1, 1, 1};
// Width in cm of each number column. All are zero until Init_Pvl_Writer or Set_Pvl_Heading_Widths
// fills them.
double indents[kLevels] = {};
// If set, the heading text follows its number after one blank and the body stays at the left edge;
// otherwise both start at the tab from headingTab.
bool textAfterBlank = false;
bool unnumbered = false;
// Level of the bookmark folder opened last, -1 if there is none since Init_Pvl_Writer.
int openBookmark = -1;
int bookmarkDepth = 2;
int folderDepth = 3;
// False only while Count_Pvl_Heading runs.
bool printSwitch = true;
char lastNumber[100] = "???";
// True while a stored y position is in use; the slots are shared by all lists.
bool slots[PVL_Y_SLOTS] = {};

// ---- Text paragraphs ----
int textStyle = 7;
bool zeroTrim = false;

// ---- Formula tables ----
int formulaStyle = 7;
// State of the table being written: one tab position per cell of a row, and next as the index of
// the cell to come, which goes back to 0 after the last one. With firstAtMargin the first cell
// stands at the left margin and takes no tab.
struct Formula {
    int cells = 0;
    int next = -1;
    bool open = false;
    bool endPending = false;
    bool firstAtMargin = false;
    double tabs[kTextSize] = {};
    int ntabs = 0;
} formula;

// The text of a format, cut at 255 characters.
std::string formatted(const char *format, va_list ap)
{
    char text[kTextSize];
    if (!format)
        return std::string();
    if (std::vsnprintf(text, sizeof text, format, ap) < 0)
        return std::string();
    return text;
}

// Writes both margins at once, so a caller changes its variable first and then calls this.
void setMargins(FILE *fp)
{
    PVL_setMarginsCM(fp, 1, leftMargin, rightMargin);
}

// Keeps a level usable as an index: 0 becomes 1, 9 becomes 6.
int clampLevel(int level)
{
    return std::min(std::max(level, 1), kLevels);
}

double indentOf(int code)
{
    return code == 1 ? 0.28 : 0.48;
}

// Tab position of the heading texts: the indents of the numbered levels and a gap.
double headingTab()
{
    // With three levels of 0.28 cm the tab is 3 * 0.28 + 0.3 = 1.14 cm; with 0.48 cm it is 1.74
    // cm.
    const int d = deepestLevel;
    if (d <= 0)
        return 0.35;
    double sum = 0.0;
    for (int k = 0; k < std::min(d, kLevels); ++k)
        sum += indents[k];
    return sum + (d == 3 ? 0.3 : d == 4 ? 0.2 : 0.35);
}

// Counts a heading of level L; returns its style.
int countHeading(int L)
{
    // L must already lie in 1 to 6. Counters 1, 2, 3 become 1, 3, 0 with a heading of level 2.
    deepestLevel = std::max(std::max(deepestLevel, 1), L);
    ++counters[L - 1];
    for (int k = L; k < kLevels; ++k)
        counters[k] = 0;
    return L == 1 ? 5 : 4;
}

// Must run after countHeading, as it reads the counters as they stand: 1 and 3 give "1.3." for
// level 2.
std::string headingNumber(int L)
{
    std::string number;
    for (int k = 0; k < L; ++k)
        number += std::to_string(counters[k]) + ".";
    return number;
}

// Closes open bookmark folders and tells the bookmark kind of a heading of this level.
int folderKind(FILE *fp, int level)
{
    // A folder level must lie above the deepest bookmarked level, or it could hold no entries.
    // With the defaults 3 and 2 the limit is min(3, 1), so level 1 alone opens folders; other
    // levels get the plain kind 0 and close nothing.
    if (level < 1 || level > std::min(folderDepth, bookmarkDepth - 1))
        return 0;
    // A new folder first closes its open sibling and what lies inside it: with level 3 open, a
    // heading of level 1 writes 3 - 1 + 1 = 3 closing marks, one of level 3 writes a single one.
    int close = 0;
    if (openBookmark == level)
        close = 1;
    else if (openBookmark > level)
        close = openBookmark - level + 1;
    for (int i = 0; i < close; ++i)
        PVL_setBookmark(fp, 17, nullptr);
    openBookmark = level;
    return 16;
}

// Where the bookmark kind comes from: worked out by folderKind, no bookmark at all, or the
// caller's kind taken unchanged.
enum BookmarkUse { kFolder, kNone, kGiven };

// The headings waiting for their section's first content, outermost first.
struct PendingHeading {
    FILE *fp;
    int level;
    std::string text;
};
// Levels rise strictly from front to back, because Print_Pvl_Heading_If_Content drops the same and
// deeper levels before it appends.
std::vector<PendingHeading> pendingHeadings;

// Declared ahead because printPending and heading call each other.
void heading(FILE *fp, int level, BookmarkUse use, int kind, const std::string &text);

// Prints the waiting headings of fp (those of another list are dropped).
void printPending(FILE *fp)
{
    // The list has to be empty before the first heading goes out: heading calls back into
    // printPending whenever something is waiting, and would otherwise print the same entries again
    // without end.
    const std::vector<PendingHeading> waiting = std::move(pendingHeadings);
    pendingHeadings.clear();
    for (const PendingHeading &h : waiting)
        if (h.fp == fp)
            heading(h.fp, h.level, kFolder, 0, h.text);
}

// Drops the waiting headings of level and deeper: their sections ended empty.
void dropPendingFrom(int level)
{
    pendingHeadings.erase(std::remove_if(pendingHeadings.begin(), pendingHeadings.end(),
                                         [level](const PendingHeading &h) { return h.level >= level; }),
                          pendingHeadings.end());
}

void heading(FILE *fp, int level, BookmarkUse use, int kind, const std::string &text)
{
    if (!fp || level < 0)
        return;
    // A heading ends the empty sections of its level and deeper and is the first content of the
    // sections above it.
    if (!pendingHeadings.empty()) {
        // Level 0 is a line without a number and ends no section, so it drops nothing but still
        // brings out the waiting headings.
        if (level > 0)
            dropPendingFrom(level);
        printPending(fp);
    }
    // Comes after the waiting headings are printed, since these may open folders themselves and so
    // change openBookmark.
    if (use == kFolder)
        kind = folderKind(fp, level);
    if (level == 0) {
        PVL_setYPositionCM(fp, 1, 0.114);
        // The style in force is put back afterwards, so a level 0 line leaves the caller's
        // paragraph style as it was.
        const int style = PVL_getParaStyle();
        PVL_setParaStyle(4);
        PVL_printf(fp, "\316H%s\316r\n", text.c_str());
        PVL_setParaStyle(style);
        PVL_endText(fp);
        return;
    }
    const int bookmark = use == kNone ? 0 : 1;
    if (formatLevel > 334)
        Write_Pvl_Heading(fp, level, text.c_str(), bookmark, kind);
    else
        Write_Pvl_Heading_Grafic(fp, level, text.c_str(), bookmark, kind);
    // A heading counted in the paragraph form is not printed: the position stays.
    if (level == 1 && (printSwitch || formatLevel <= 334))
        PVL_setYPositionCM(fp, 1, -0.19);
}

// ---- Text helpers ----

// Drops the trailing zeros of the decimal fractions in text.
std::string trimZeros(const std::string &text)
{
    // "2.500" becomes "2.5" and "12.050" becomes "12.05"; "3.000" becomes "3", the point going
    // with its zeros. A point without a digit on both sides is copied as it is, and so are whole
    // numbers such as "100".
    std::string out;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '.' && i > 0 && i + 1 < n && std::isdigit(static_cast<unsigned char>(text[i - 1]))) {
            size_t end = i + 1;
            while (end < n && std::isdigit(static_cast<unsigned char>(text[end])))
                ++end;
            if (end > i + 1) {
                size_t keep = end;
                while (keep > i + 1 && text[keep - 1] == '0')
                    --keep;
                if (keep > i + 1)
                    out.append(text, i, keep - i);
                // The loop's own step then moves on to the first character after the fraction.
                i = end - 1;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

// The codes that replaceReopen sets again, in this order, whatever the order in which the text
// opened them.
const char *const kReopenCodes[] = {"\316\\", "\316/", "\316_", "\316u", "\316b", "\316s"};

// The replacement of every pattern, followed by the markup codes in force at its place.
std::string replaceReopen(const std::string &text, const char *pattern, const char *replacement)
{
    // An empty pattern would be found at the same place again and again, and the loop would not
    // end.
    if (!pattern || !*pattern)
        return text;
    const size_t plen = std::strlen(pattern);
    std::string out;
    size_t from = 0;
    for (size_t at; (at = text.find(pattern, from)) != std::string::npos; from = at + plen) {
        out.append(text, from, at - from);
        out += replacement ? replacement : "";
        // A replacement may end in the reset \316r, which would also end the markup around it. So
        // each code open before the match is written again: "\316b5 m\375" becomes "\316b5
        // m\316/2\316r\316b". The test looks at the original text, not at the part already built.
        for (const char *code : kReopenCodes)
            if (Pvl_Markup_Open(text.c_str(), code, static_cast<int>(at)))
                out += code;
    }
    out.append(text, from, std::string::npos);
    return out;
}

bool containsUnderscoreMarkup(const std::string &text)
{
    return text.find("\316_") != std::string::npos;
}

bool endsWithNewline(const std::string &text)
{
    return !text.empty() && text.back() == '\n';
}

// A paragraph of the style: the text as it stands, closed by a newline.
void paragraph(FILE *fp, int style, const std::string &text)
{
    PVL_setParaStyle(style);
    // The text goes through "%s", so a percent sign in it is not taken as a format.
    PVL_printf(fp, "%s", text.c_str());
    if (!endsWithNewline(text))
        PVL_printf(fp, "\n");
    PVL_endText(fp);
}

// The older table form of a remark (captions 0 0 1) or a title (1 0 0).
void tableFormCaption(FILE *fp, const char *counts, const std::string &text, double step)
{
    // Both forms write the same block and differ in the caption counts and in step, the relative
    // move that follows the block.
    Fprintf_If_Open(fp, "#SHOWTABLE\n %s\n", counts);
    Fprintf_If_Open(fp, " %s%s", text.c_str(), endsWithNewline(text) ? "" : "\n");
    Fprintf_If_Open(fp, " 0 0 0 0\n");
    PVL_setYPositionCM(fp, 1, step);
}

void remark(FILE *fp, const std::string &text)
{
    if (!fp)
        return;
    if (formatLevel > 334)
        paragraph(fp, 3, text);
    else
        tableFormCaption(fp, "0 0 1", text, -0.85);
}

void printText(FILE *fp, const std::string &given)
{
    if (!fp)
        return;
    // Trimming is a switch for printText alone; remarks, titles and tab texts keep their zeros.
    std::string text = zeroTrim ? trimZeros(given) : given;
    // The raised digits grow the text; it is never cut here.
    text = replaceReopen(text, "\375", "\316/2\316r");
    text = replaceReopen(text, "\372", "\316/3\316r");
    if (formatLevel > 334) {
        paragraph(fp, textStyle, text);
        return;
    }
    Fprintf_If_Open(fp, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    Fprintf_If_Open(fp, " %s%s", text.c_str(), endsWithNewline(text) ? "" : "\n");
    // Underscore markup takes an additional line in the block; the move by -0.38 further down, one
    // text line, takes that height back.
    const bool underscore = containsUnderscoreMarkup(text);
    if (underscore)
        Fprintf_If_Open(fp, " \n");
    Fprintf_If_Open(fp, "#END_OF_TEXT\n");
    if (underscore)
        PVL_setYPositionCM(fp, 1, -0.38);
    PVL_setYPositionCM(fp, 1, -0.60113335f);
}

void tabText(FILE *fp, double position, const std::string &text)
{
    if (!fp)
        return;
    // The text goes out as it stands, without zero trimming or raised digits, and no newline is
    // added. The tab is cleared again so that it does not stay set for later texts.
    PVL_setParaStyle(textStyle);
    PVL_setTabs(50, nullptr, &position, 1);
    PVL_printf(fp, "%s", text.c_str());
    PVL_clearTabs();
    PVL_endText(fp);
}

// The formula table's paragraph attributes: style and tab positions.
void applyFormulaTabs()
{
    PVL_setParaStyle(formulaStyle);
    // A first position of zero needs no tab stop: positions 0, 5, 9 send the stops 5 and 9. At
    // least one position is present here, since Set_Pvl_Formula_Tabs returns early without any.
    if (formula.firstAtMargin)
        PVL_setTabs(2, nullptr, formula.tabs + 1, formula.ntabs - 1);
    else
        PVL_setTabs(2, nullptr, formula.tabs, formula.ntabs);
}

// The format must take exactly one double; a null format gives an empty text.
std::string numberText(const char *format, double value)
{
    char text[kTextSize];
    if (!format || std::snprintf(text, sizeof text, format, value) < 0)
        return std::string();
    return text;
}

// Whether value against limit keeps the operator; unknown operators hold.
bool checkHolds(const char *op, double value, double limit, int decimals)
{
    // The difference is rounded before it is judged, so values that agree at the given decimals
    // count as equal: with 2 decimals 10.004 against 10 keeps "<=" but not "<".
    const double d = Round_Decimals(value - limit, decimals);
    if (!op)
        return true;
    if (!std::strcmp(op, "<=") || !std::strcmp(op, "=<"))
        return !(d > 0);
    if (!std::strcmp(op, ">=") || !std::strcmp(op, "=>"))
        return !(d < 0);
    if (!std::strcmp(op, "<"))
        return d < 0;
    if (!std::strcmp(op, ">"))
        return d > 0;
    return true;
}

// Shows the relation that is true of the numbers, not the one required: 12.345 against 10 with 1
// decimal gives "12.3 > 10.0".
std::string checkComparison(double value, double limit, int decimals)
{
    char text[kTextSize];
    std::snprintf(text, sizeof text, "%.*f %c %.*f", decimals, value,
                  Pvl_Compare_Sign(value, limit, decimals), decimals, limit);
    return text;
}

} // namespace

// ---- Format level ---------------------------------------------------------------------------

void Set_Pvl_Format_Level(int level) { formatLevel = level; }
int Get_Pvl_Format_Level(void) { return formatLevel; }

// ---- Positions and margins -------------------------------------------------------------------

void Pvl_Skip_Lines(FILE *fp, double lines) { PVL_setYPositionCM(fp, 1, lines * kLine); }
void Pvl_Reserve_Lines(FILE *fp, double lines) { PVL_reserveSpaceCM(fp, float(lines * kLine)); }
void Pvl_Reserve_Small_Lines(FILE *fp, double lines) { PVL_reserveSpaceCM(fp, float(lines * kSmallLine)); }
void Pvl_Move_Y_CM(FILE *fp, double cm) { PVL_setYPositionCM(fp, 1, cm); }
void Pvl_Set_Y_Position_Mode4(FILE *fp) { PVL_setYPositionCM(fp, 4, 0); }

// Returns the first free slot, or -1 for a null list or when all are taken. The slot stays taken
// until Pvl_Restore_Y_Position or one of the freeing functions releases it.
int Pvl_Store_Y_Position(FILE *fp)
{
    if (!fp)
        return -1;
    for (int slot = 0; slot < PVL_Y_SLOTS; ++slot) {
        if (!slots[slot]) {
            slots[slot] = true;
            PVL_storeYPosition(fp, slot);
            return slot;
        }
    }
    Console_Log("Fehler in 'mupvlwrt': Kein Positionierungsindex mehr frei!\n");
    std::fflush(nullptr);
    return -1;
}

void Pvl_Restore_Y_Position(FILE *fp, int slot)
{
    if (slot < 0 || slot >= PVL_Y_SLOTS)
        return;
    // Going back uses the slot up: a second call with the same number does nothing. The -1 of a
    // failed store is caught by the range check.
    if (slots[slot])
        PVL_restoreYPosition(fp, slot);
    slots[slot] = false;
}

// Goes back but keeps the slot, so the same position can be used several times; it must then be
// freed separately.
void Pvl_Return_Y_Position(FILE *fp, int slot)
{
    if (slot >= 0 && slot < PVL_Y_SLOTS && slots[slot])
        PVL_restoreYPosition(fp, slot);
}

// Gives the slot up without moving the position.
void Pvl_Free_Y_Position(int slot)
{
    if (slot >= 0 && slot < PVL_Y_SLOTS)
        slots[slot] = false;
}

void Pvl_Free_Y_Positions(void)
{
    std::fill(slots, slots + PVL_Y_SLOTS, false);
}

void Pvl_Set_Left_Margin(FILE *fp, double cm)
{
    leftMargin = float(cm);
    setMargins(fp);
}

void Pvl_Set_Right_Margin(FILE *fp, double cm)
{
    rightMargin = float(cm);
    setMargins(fp);
}

double Pvl_Get_Left_Margin(void) { return leftMargin; }
double Pvl_Get_Right_Margin(void) { return rightMargin; }
double Get_Pvl_Text_Width(void) { return textWidth; }
// Besides the characters per line, this width places the "!!" marks of warnings and failed checks
// and the program version.
void Set_Pvl_Text_Width(double cm) { textWidth = cm; }

int Pvl_Chars_Per_Line(int style)
{
    static const int kChars[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    // Characters that fit on a full line, by paragraph style; styles outside 0 to 10 count as 96.
    const int chars = style >= 0 && style <= 10 ? kChars[style] : 96;
    // Guards the division below. The left margin shortens the line in proportion: style 7 has 106
    // characters, and with a margin of 1.7 at width 17 that leaves 106 * 0.9 = 95.4, so 95. The
    // right margin does not enter.
    if (textWidth == 0.0)
        return chars;
    return static_cast<int>(std::lround(chars * (textWidth - leftMargin) / textWidth));
}

int Pvl_Text_Chars_Per_Line(void) { return Pvl_Chars_Per_Line(textStyle); }

// ---- Headings --------------------------------------------------------------------------------------

void Init_Pvl_Writer(int deepest, int code, int switches)
{
    // Starts the numbering afresh. Margins, the last heading number, the stored positions and the
    // bookmark and folder depths keep their values.
    std::fill(counters, counters + kLevels, 0);
    deepestLevel = std::min(deepest, kLevels);
    std::fill(widthCodes, widthCodes + kLevels, code);
    std::fill(indents, indents + kLevels, indentOf(code));
    // Bit 1 puts the text after a blank, bit 2 leaves the numbers out; 3 does both.
    textAfterBlank = (switches & 1) != 0;
    unnumbered = (switches & 2) != 0;
    openBookmark = -1;
    pendingHeadings.clear();
}

void Set_Pvl_Heading_Widths(const int *codes)
{
    // The array needs an entry for each level down to deepestLevel, so Init_Pvl_Writer has to come
    // first. Null keeps the codes and just works out the indents again.
    if (codes)
        for (int k = 0; k < std::min(deepestLevel, kLevels); ++k)
            widthCodes[k] = codes[k];
    for (int k = 0; k < kLevels; ++k)
        indents[k] = indentOf(widthCodes[k]);
}

int Get_Pvl_Heading_Counter(int level) { return counters[clampLevel(level) - 1]; }

// The next heading of this level adds one before it prints, so set 4 to get number 5. The deeper
// counters are left alone.
int Set_Pvl_Heading_Counter(int level, int value)
{
    const int L = clampLevel(level);
    counters[L - 1] = value;
    return L;
}

int Increment_Pvl_Heading_Counter(int level)
{
    const int L = clampLevel(level);
    ++counters[L - 1];
    return L;
}

// The counters go on running without numbers, so numbering can be switched back on in step.
void Set_Pvl_Unnumbered(void) { unnumbered = true; }
void Set_Pvl_Numbered(void) { unnumbered = false; }
// Headings deeper than this get no bookmark, and folders end one level above it.
void Set_Pvl_Bookmark_Depth(int depth) { bookmarkDepth = depth; }
void Set_Pvl_Folder_Depth(int depth) { folderDepth = depth; }
const char *Get_Pvl_Heading_Number(void) { return unnumbered ? nullptr : lastNumber; }

void Print_Pvl_Heading(FILE *fp, int level, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    heading(fp, level, kFolder, 0, text);
}

void Print_Pvl_Heading_If_Content(FILE *fp, int level, const char *format, ...)
{
    if (!fp || level < 1)
        return;
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    // An earlier heading of the same or a deeper level that still waits had no content and goes.
    // The new one waits for a deeper heading or for Print_Pvl_Pending_Headings; Print_Pvl_Text and
    // the formula cells here do not bring it out themselves.
    dropPendingFrom(level);
    pendingHeadings.push_back({fp, level, text});
}

void Print_Pvl_Pending_Headings(FILE *fp)
{
    printPending(fp);
}

void Drop_Pvl_Pending_Headings(void)
{
    pendingHeadings.clear();
}

// The heading is counted and numbered like others; open bookmark folders are not touched.
void Print_Pvl_Heading_NoBookmark(FILE *fp, int level, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    heading(fp, level, kNone, 0, text);
}

// The kind is passed on as given, and openBookmark does not take note of it.
void Print_Pvl_Heading_Bookmark(FILE *fp, int level, int kind, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    heading(fp, level, kGiven, kind, text);
}

void Count_Pvl_Heading(FILE *fp, int level, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    // The heading passes through the usual path, so counter, number and bookmark move on as if it
    // were printed. The switch must be set back, or later headings in the paragraph form would
    // stay invisible.
    printSwitch = false;
    heading(fp, level, kFolder, 0, text);
    printSwitch = true;
}

void Close_Pvl_Bookmarks(FILE *fp)
{
    // Writes one closing mark per level down to the last open folder, and none while openBookmark
    // is -1.
    for (int i = 0; i < openBookmark; ++i)
        PVL_setBookmark(fp, 17, nullptr);
}

void Write_Pvl_Heading(FILE *fp, int level, const char *text, int bookmark, int kind)
{
    if (!fp || level < 1)
        return;
    const std::string heading = text ? text : "";
    const int L = clampLevel(level);
    // Counting comes first: the number and the heading tab both depend on its result.
    const int style = countHeading(L);
    if (printSwitch) {
        // The heading itself starts at the left edge, even if the section before it had moved the
        // margin in.
        if (!textAfterBlank) {
            leftMargin = 0.0f;
            setMargins(fp);
        }
        PVL_setYPositionCM(fp, 1, 0.254);
        PVL_reserveSpaceCM(fp, 3.0);
    }
    std::string printed = heading, bookmarkText = heading;
    double tab = 0.0;
    bool hasTab = false;
    // For level 2 with counters 1 and 3 the line is "1.3.", a tab and the text, while the bookmark
    // has a blank in place of the tab.
    if (!unnumbered) {
        const std::string number = headingNumber(L);
        Copy_Bounded(lastNumber, number.c_str(), sizeof lastNumber);
        printed = "\316@" + number + (textAfterBlank ? " " : "\316t") + heading;
        bookmarkText = "\316@" + number + " " + heading;
        if (!textAfterBlank) {
            tab = headingTab();
            hasTab = true;
        }
    }
    if (bookmark && L <= bookmarkDepth)
        PVL_setBookmark(fp, kind, bookmarkText.c_str());
    // Placed after the bookmark, so that a heading that is only counted still appears among the
    // bookmarks but leaves position and margins alone.
    if (!printSwitch)
        return;
    PVL_setParaStyle(style);
    if (hasTab)
        PVL_setTabs(17, nullptr, &tab, 1);
    if (L >= 2)
        PVL_printf(fp, "\316H%s\316r\n", printed.c_str());
    else
        PVL_printf(fp, "%s\n", printed.c_str());
    if (L == 1) {
        PVL_addParaOffset(0.1);
        PVL_endText(fp);
        PVL_setYPositionCM(fp, 1, 0.1);
    } else {
        PVL_endText(fp);
    }
    // The body text lines up with the heading text, at 1.14 cm for three levels of 0.28 cm.
    // Without numbers tab is still 0, and so is the margin.
    if (!textAfterBlank) {
        leftMargin = float(tab);
        setMargins(fp);
    }
}

void Write_Pvl_Heading_Grafic(FILE *fp, int level, const char *text, int bookmark, int kind)
{
    if (!fp || level < 1)
        return;
    const std::string heading = text ? text : "";
    const int L = clampLevel(level);
    // This form does not look at printSwitch, so a counted heading is drawn too; heading allows
    // for that in its step after level 1.
    countHeading(L);
    const int code = L == 1 ? 5 : 4;
    const double lower = L == 1 ? 0.2 : 0.1;
    const double upper = L == 1 ? 0.21 : 0.11;
    const double frame = L == 1 ? 0.8 : 0.7;
    const bool overprint = L == 2 || L == 3;

    leftMargin = 0.0f;
    setMargins(fp);
    PVL_reserveSpaceCM(fp, 3.0);
    Fprintf_If_Open(fp, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_If_Open(fp, "%d\n", -1);
    Fprintf_If_Open(fp, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, frame);
    Fprintf_If_Open(fp, " 7 %d\n", code);
    // Levels 2 and 3 are drawn four times, shifted by 0.01 cm across and up, which makes the
    // strokes heavier.
    const auto draw = [&](double x, const std::string &t) {
        Fprintf_If_Open(fp, " 2 %lf %lf \256%s\257\n", x, lower, t.c_str());
        if (overprint) {
            Fprintf_If_Open(fp, " 2 %lf %lf \256%s\257\n", x + 0.01, lower, t.c_str());
            Fprintf_If_Open(fp, " 2 %lf %lf \256%s\257\n", x, upper, t.c_str());
            Fprintf_If_Open(fp, " 2 %lf %lf \256%s\257\n", x + 0.01, upper, t.c_str());
        }
    };
    const double tab = headingTab();
    std::string written = heading;
    if (unnumbered) {
        draw(0.0, heading);
    } else {
        const std::string number = headingNumber(L);
        Copy_Bounded(lastNumber, number.c_str(), sizeof lastNumber);
        if (textAfterBlank) {
            written = number + " " + heading;
            draw(0.0, written);
        } else {
            // Each counter gets its own column: with indents of 0.28 cm they stand at 0, 0.28 and
            // 0.56, and the text follows at the heading tab.
            for (int k = 0; k < L; ++k)
                draw(k * indents[k], std::to_string(counters[k]) + ".");
            draw(tab, heading);
        }
    }
    Fprintf_If_Open(fp, " -1\n");
    if (bookmark && L <= bookmarkDepth) {
        PVL_setBookmark(fp, kind, written.c_str());
        PVL_setBookmark(fp, 15, "");
    }
    PVL_setYPositionCM(fp, 1, -0.6);
    // Same rule as in the paragraph form: the body moves in only when numbers stand in their own
    // columns.
    leftMargin = textAfterBlank || unnumbered ? 0.0f : float(tab);
    setMargins(fp);
}

// ---- Text paragraphs --------------------------------------------------------------------------

void Set_Pvl_Text_Style(int style) { textStyle = style; }
int Get_Pvl_Text_Style(void) { return textStyle; }
void Set_Pvl_Zero_Trim(int on) { zeroTrim = on != 0; }
int Get_Pvl_Zero_Trim(void) { return zeroTrim ? 1 : 0; }

void Print_Pvl_Text(FILE *fp, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    printText(fp, text);
}

void Print_Pvl_Remark(FILE *fp, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    remark(fp, text);
}

void Print_Pvl_Remark_Always(FILE *fp, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    remark(fp, text);
}

void Print_Pvl_Title(FILE *fp, const char *format, ...)
{
    if (!fp)
        return;
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    if (formatLevel > 334)
        paragraph(fp, 5, text);
    else
        tableFormCaption(fp, "1 0 0", text, -0.9);
}

void Print_Pvl_Warning(FILE *fp, const char *text, int noMark)
{
    if (!fp)
        return;
    // Room for two text lines of 0.38 cm.
    PVL_reserveSpaceCM(fp, 0.76);
    printText(fp, text ? std::string(text).substr(0, kTextSize - 1) : std::string());
    if (noMark)
        return;
    // Goes back up one text line and puts the left margin at the text width, so the "!!" stands to
    // the right of the warning. leftMargin itself is not changed, which lets setMargins restore
    // the old state.
    PVL_setYPositionCM(fp, 1, -0.38);
    PVL_setMarginsCM(fp, 1, textWidth, rightMargin);
    printText(fp, "\316b!!");
    setMargins(fp);
}

void Print_Pvl_Tab_Text(FILE *fp, double position, const char *text)
{
    tabText(fp, position, text ? std::string(text).substr(0, kTextSize - 1) : std::string());
}

void Print_Pvl_Tab_Textf(FILE *fp, double position, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    tabText(fp, position, text);
}

void Print_Pvl_Program_Version(FILE *fp, const char *programName)
{
    if (!fp || !programName)
        return;
    // A copy of its own, because the fallback below turns the name into capitals in place.
    char name[100];
    Copy_Bounded(name, programName, sizeof name);
    const char *version = readProgramVersion(name);
    char text[100];
    if (version) {
        Copy_Bounded(text, version, sizeof text);
    } else {
        for (char *p = name; *p; ++p)
            *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
        Copy_Bounded(text, (std::string(name) + " Version: ???").c_str(), sizeof text);
    }
    if (!*text)
        return;
    // Sets the text to the right, at 0.13333 cm per character: 30 characters with margin 0 and
    // width 17 start at 18 - 4 = 14 cm.
    const double left = leftMargin - std::strlen(text) * 0.13333 + textWidth + 1;
    PVL_setMarginsCM(fp, 1, left, rightMargin);
    Print_Pvl_Remark_Always(fp, "%s", text);
    setMargins(fp);
}

// Counts without the blanks at the end, so "ab  " gives 2; tabs and newlines count. The text is
// not changed.
int Trimmed_Length(const char *text)
{
    if (!text)
        return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return n;
}

int Pvl_Markup_Open(const char *text, const char *code, int position)
{
    if (!text || !code || !*code || position <= 0)
        return 0;
    // Only what stands before position counts, and a position past the end means the whole text.
    const std::string before(text, std::min(static_cast<size_t>(position), std::strlen(text)));
    const size_t at = before.rfind(code);
    if (at == std::string::npos)
        return 0;
    const size_t reset = before.rfind("\316r");
    if (reset == std::string::npos)
        return 1;
    // A code is open if its last use comes after the last reset. In "\316bA\316rB" the code \316b
    // is open at position 3 and closed at position 6.
    return at + std::strlen(code) > reset + 2 ? 1 : 0;
}

int Pvl_Markup_Open_Backslash(const char *text, int position) { return Pvl_Markup_Open(text, "\316\\", position); }
int Pvl_Markup_Open_Slash(const char *text, int position) { return Pvl_Markup_Open(text, "\316/", position); }
int Pvl_Markup_Open_Underscore(const char *text, int position) { return Pvl_Markup_Open(text, "\316_", position); }
int Pvl_Markup_Open_B(const char *text, int position) { return Pvl_Markup_Open(text, "\316b", position); }
int Pvl_Markup_Open_S(const char *text, int position) { return Pvl_Markup_Open(text, "\316s", position); }

void Pvl_Replace_Reopen(char *text, const char *pattern, const char *replacement, int size)
{
    if (!text || size <= 0)
        return;
    // The result is built apart and then copied back, so it may be longer than the old text; size
    // is that of the whole buffer, and the rest is cut.
    const std::string out = replaceReopen(text, pattern, replacement);
    Copy_Bounded(text, out.c_str(), static_cast<size_t>(size));
}

// ---- Formula lines and check lines -------------------------------------------------------------

void Set_Pvl_Formula_Style(int style) { formulaStyle = style; }
int Get_Pvl_Formula_Style(void) { return formulaStyle; }

void Set_Pvl_Formula_Tabs(int n, const double *positions)
{
    if (!positions)
        n = 0;
    n = std::min(n, kTextSize);
    PVL_setParaStyle(formulaStyle);
    // The first position is read only if there is one. It counts as the margin when it rounds to
    // zero at 2 decimals.
    const bool atMargin = n <= 0 || Round_Decimals(positions[0], 2) == 0.0;
    if (atMargin && n <= 0) {
        // No positions means no table: cells are dropped until new ones are set.
        formula = Formula();
        return;
    }
    // A table still open ends at the next cell; this one then starts with its own attributes.
    formula.endPending = formula.open;
    formula.ntabs = n;
    std::copy(positions, positions + n, formula.tabs);
    formula.firstAtMargin = atMargin;
    applyFormulaTabs();
    // The number of positions is also the number of cells in a row.
    formula.cells = n;
    formula.open = true;
    formula.next = 0;
}

void Set_Pvl_Formula_Tabs2(double p1, double p2)
{
    const double p[] = {p1, p2};
    Set_Pvl_Formula_Tabs(2, p);
}

void Set_Pvl_Formula_Tabs3(double p1, double p2, double p3)
{
    const double p[] = {p1, p2, p3};
    Set_Pvl_Formula_Tabs(3, p);
}

namespace {

void formulaCell(FILE *fp, std::string text)
{
    // Cells outside a table are dropped without a word.
    if (!formula.open)
        return;
    // Set_Pvl_Formula_Tabs has no list to write to, so the end of the old table waits until here;
    // the style and tabs are then set anew for the new one.
    if (formula.endPending) {
        formula.endPending = false;
        PVL_endText(fp);
        applyFormulaTabs();
    }
    PVL_setParaStyle(formulaStyle);
    // The last cell closes the row. With positions 0, 5, 9 the cells a, b, c go out as "a", then a
    // tab code and "b", then a tab code, "c" and a newline, and the next cell starts a new row.
    const bool last = formula.next == formula.cells - 1;
    if (last)
        text += "\n";
    if (formula.next == 0 && formula.firstAtMargin)
        PVL_printf(fp, "%s", text.c_str());
    else
        PVL_printf(fp, "%s%s", "\316t", text.c_str());
    formula.next = last ? 0 : formula.next + 1;
}

} // namespace

void Print_Pvl_Formula_Cell(FILE *fp, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    formulaCell(fp, text);
}

void Print_Pvl_Formula_Row3(FILE *fp, const char *text1, const char *text2, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    // Fills exactly one row if the table has three cells. A null text still writes an empty cell,
    // so the columns keep their places.
    formulaCell(fp, text1 ? text1 : "");
    formulaCell(fp, text2 ? text2 : "");
    formulaCell(fp, text);
}

// The operator is printed as the caller gives it; it is not checked against a and b.
void Print_Pvl_Formula_Compare(FILE *fp, const char *text1, const char *text2, const char *formatA,
                               double a, char op, const char *formatB, double b)
{
    formulaCell(fp, text1 ? text1 : "");
    formulaCell(fp, text2 ? text2 : "");
    formulaCell(fp, numberText(formatA, a) + " " + op + " " + numberText(formatB, b));
}

void Print_Pvl_Formula_Check(FILE *fp, const char *text1, const char *text2, const char *formatA,
                             double a, char op, const char *formatB, double b, int fulfilled,
                             const char *note)
{
    if (fulfilled) {
        Print_Pvl_Formula_Compare(fp, text1, text2, formatA, a, op, formatB, b);
        return;
    }
    formulaCell(fp, text1 ? text1 : "");
    formulaCell(fp, text2 ? text2 : "");
    formulaCell(fp, "\316b" + numberText(formatA, a) + "\316b " + op + " \316b" +
                        numberText(formatB, b) + "\316b  " + (note ? note : ""));
    if (!fp)
        return;
    // The third cell has ended its row, so the offset of -0.38 goes back up one line and the mark
    // lands beside the check, at the text width. The margin is read first so that it can be put
    // back for the next row.
    const double margin = PVL_getParaMargin();
    PVL_addParaOffset(-0.38);
    PVL_setParaMargin(textWidth);
    PVL_printf(fp, "\316b!!\n");
    PVL_setParaMargin(margin);
}

// Shifts within the open paragraph, whereas Pvl_Skip_Lines moves the position of the list.
void Pvl_Formula_Skip_Lines(double lines) { PVL_addParaOffset(lines * kLine); }

void End_Pvl_Formula(FILE *fp)
{
    PVL_endText(fp);
    // Also forgets an end still pending; further cells need new tab positions first.
    formula = Formula();
}

char Pvl_Compare_Sign(double a, double b, int decimals)
{
    // Equal means equal at the given decimals: 1.004 against 1 with 2 decimals gives '='.
    const double d = Round_Decimals(a - b, decimals);
    if (d == 0.0)
        return '=';
    return d > 0 ? '>' : '<';
}

char Pvl_Compare_Sign_Tol(double a, double b, int decimals, double tolerance)
{
    const char sign = Pvl_Compare_Sign(a, b, decimals);
    if (sign != '<')
        return sign;
    // Tolerance matters only when a is the smaller one. With 2 decimals and tolerance 0.05, 9.95
    // against 10 falls short by just 0.05 and gives '\367', while 9.90 stays '<'.
    if (Round_Decimals(std::fabs(a - b) - tolerance, decimals) <= 0.0)
        return '\367';
    return '<';
}

const char *Format_Pvl_Comparison(double a, double b, int decimals, double tolerance, int mode,
                                  const char *name, const char *unit)
{
    // Shared by all calls: the next call overwrites the text, so a caller that needs two results
    // must copy the first.
    static char buffer[512];
    const char sign = Pvl_Compare_Sign_Tol(a, b, decimals, tolerance);
    int n;
    if (unit)
        n = std::snprintf(buffer, sizeof buffer, "%.*f %s %c %.*f %s", decimals, a, unit, sign,
                          decimals, b, unit);
    else
        n = std::snprintf(buffer, sizeof buffer, "%.*f %c %.*f", decimals, a, sign, decimals, b);
    // A length at or past the buffer size means the text was cut, and the note would then be
    // written outside the buffer.
    if (!name || n < 0 || n >= static_cast<int>(sizeof buffer))
        return buffer;
    const double d = Round_Decimals(a - b, decimals);
    bool governs;
    double value;
    // Modes 2 and 3 name the larger value, the others the smaller. Mode 2 and the default add the
    // note when that value is a, 3 and 4 when it is b: a = 3 and b = 5 in mode 3 adds "= 5.0" at 1
    // decimal. Equal values get no note, and the tolerance affects only the sign.
    switch (mode) {
    case 3: governs = d < 0; value = b; break;
    case 4: governs = d > 0; value = b; break;
    case 2: governs = d > 0; value = a; break;
    default: governs = d < 0; value = a; break;
    }
    if (governs)
        std::snprintf(buffer + n, sizeof buffer - n, "  \210 %s = %.*f %s", name, decimals, value,
                      unit ? unit : "");
    return buffer;
}

char *Format_Pvl_Check(const char *name, double value, const char *op, double limit, int decimals,
                       char *out)
{
    if (!out)
        return out;
    std::string text = checkComparison(value, limit, decimals);
    // A failed check adds the limit under the given name: 12.5 against 10 with "<=" gives "12.5 >
    // 10.0", then the name and "= 10.0". Without an operator nothing is added.
    if (op && !checkHolds(op, value, limit, decimals)) {
        char note[kTextSize];
        std::snprintf(note, sizeof note, "  \210  %s = %.*f", name ? name : "", decimals, limit);
        text += note;
    }
    // out must have room for PVL_CHECK_TEXT characters.
    Copy_Bounded(out, text.c_str(), PVL_CHECK_TEXT);
    return out;
}

int Print_Pvl_Check(FILE *fp, const char *label, double value, const char *op, double limit,
                    int decimals, const char *unit, const char *successText, const char *failureText)
{
    const bool holds = checkHolds(op, value, limit, decimals);
    const std::string comparison = checkComparison(value, limit, decimals);
    // A failed check sets the comparison in \316b; the reset after it keeps the unit plain, and
    // the code is given again for the closing text.
    const char *bold = holds ? "" : "\316b";
    const char *tail = holds ? successText : failureText;
    char line[4 * kTextSize];
    std::snprintf(line, sizeof line, "%s %s%s\316r %s %s%s", label ? label : "", bold,
                  comparison.c_str(), unit ? unit : "", bold, tail ? tail : "");
    // The "!!" mark needs both a failed check and a failure text. Print_Pvl_Warning cuts the line
    // at 255 characters.
    Print_Pvl_Warning(fp, line, holds || !failureText ? 1 : 0);
    return holds ? 1 : 0;
}
