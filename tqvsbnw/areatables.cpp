// Record callbacks and print-list tables of the area points; see areatables.h.
#include "tqvsbnw/areatables.h"

#include "tqvsbnw/defaulthooks.h"
#include "tqvsbnw/kindframe.h"

#include "orvoextr/extrem/extrinfo.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwsection.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const char *const componentNames[AREA_NAMED_COMPONENTS] = {
    "u\316\\x\316r",  "u\316\\y\316r",  "u\316\\z\316r",  "v\316\\x\316r",
    "v\316\\y\316r",  "v\316\\z\316r",  "n\316\\xx\316r", "n\316\\yy\316r",
    "n\316\\xy\316r", "m\316\\xx\316r", "m\316\\yy\316r", "m\316\\xy\316r",
    "q\316\\x\316r",  "q\316\\y\316r",  "\314\316\\bz\316r", "q\316\\1\316r",  // 0xCC: sigma
};

// The unit under a component's column.
const char *componentUnit(int c)
{
    if (c <= 2)
        return "mm";
    if (c <= 5)
        return "\211";  // per mille
    if (c <= 8 || c == 12 || c == 13 || c == 15)
        return "kN/m";
    if (c <= 11)
        return "kNm/m";
    return "kN/m\316/2\316r";
}

// The characters of a print-list text that reach the paper (the markup byte and its code do
// not).
int visibleLength(const char *text)
{
    int n = 0;
    for (const char *p = text; *p; ++p) {
        if (static_cast<unsigned char>(*p) == 0xCE) {
            if (p[1])
                ++p;
            continue;
        }
        ++n;
    }
    return n;
}

// ---- Column layouts of the variants ---------------------------------------------------------------

enum Variant { PLATE, WALL, FOLDED, FOLDED2 };

// A group of columns of one block (displacements 8 wide, forces 9 wide).
struct Group {
    bool forces;
    std::vector<int> components;
    int width() const { return int(components.size()) * (forces ? 9 : 8); }
};
typedef std::vector<Group> Line;

// The lines of the variant with the groups that the flags select.
std::vector<Line> layoutOf(Variant v, int flags)
{
    std::vector<Line> all;
    switch (v) {
    case PLATE:
        all = {{{false, {2, 3, 4}}, {true, {9, 10, 11, 12, 13, 15}}, {true, {14}}}};
        break;
    case WALL:
        all = {{{false, {0, 1, 5}}, {true, {6, 7, 8}}}};
        break;
    case FOLDED:
        all = {{{false, {0, 1, 2, 3, 4, 5}},
                {true, {6, 7, 8}},
                {true, {9, 10, 11, 12, 13, 15}},
                {true, {14}}}};
        break;
    case FOLDED2:
        all = {{{false, {0, 1, 2}}, {true, {6, 7, 8}}, {true, {12, 13}}},
               {{false, {3, 4, 5}}, {true, {9, 10, 11}}, {true, {15, 14}}}};
        break;
    }
    std::vector<Line> lines;
    for (const Line &line : all) {
        Line kept;
        for (const Group &g : line)
            if (flags & (g.forces ? AREA_TABLE_FORCES : AREA_TABLE_DISPLACEMENTS))
                kept.push_back(g);
        lines.push_back(kept);
    }
    return lines;
}

bool twoLines(Variant v) { return v == FOLDED2; }

std::string format(const char *fmt, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, fmt, value);
    return buffer;
}

// A column heading: the text ends two characters before the column's right edge.
std::string columnText(const char *text, int width)
{
    const int pad = width - 2 - visibleLength(text);
    return std::string(size_t(pad > 0 ? pad : 0), ' ') + text + "  ";
}

std::string namesOf(const Line &line)
{
    std::string s;
    for (const Group &g : line)
        for (int c : g.components)
            s += columnText(componentNames[c], g.forces ? 9 : 8);
    return s;
}

std::string unitsOf(const Line &line)
{
    std::string s;
    for (const Group &g : line)
        for (int c : g.components)
            s += columnText(componentUnit(c), g.forces ? 9 : 8);
    return s;
}

std::string valuesOf(const Line &line, const double *values)
{
    std::string s;
    for (const Group &g : line)
        for (int c : g.components)
            s += format(g.forces ? "%9.2f" : "%8.2f", values ? values[c] : 0.0);
    return s;
}

// The tab stops of a table whose first column ends at first: that edge printed 0.5 less, the
// edges between the groups, and with the label column the last group edge 0.5 more. The last
// group edge goes to *lastEdge.
std::string stopsOf(const Line &line, double first, bool labels, int *count, double *lastEdge)
{
    // Each rule stands in the middle of the blank before its column (the blank that ends the
    // first column, the leading blank of a group's first value, the first of the two blanks
    // before the labels), so that it touches no character of either side.
    std::string s = format(" %.2f", first);
    *count = 1;
    double edge = first;
    for (size_t k = 0; k < line.size(); ++k) {
        edge += line[k].width();
        if (k + 1 < line.size() || labels) {
            s += format(" %.2f", edge + 1.0);
            ++*count;
        }
    }
    *lastEdge = edge;
    return s;
}

bool put(FILE *file, const std::string &text)
{
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

const AreaTableFormat *formatOf(const void *user) { return static_cast<const AreaTableFormat *>(user); }

// ---- Load-case table ------------------------------------------------------------------------------

int loadCaseHeader(Variant v, FILE *file, const AreaTableFormat *f)
{
    if (!file || !f)
        return 0;
    if (!f->flags)
        return 1;
    const bool labels = f->flags & AREA_TABLE_LABELS;
    const std::vector<Line> lines = layoutOf(v, f->flags);
    int count = 0;
    double last = 0.0;
    const std::string stops = stopsOf(lines[0], 5.5, labels, &count, &last);
    const double edge = labels ? last + 20.0 : last;
    char head[160];
    std::snprintf(head, sizeof head,
                  "\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n%s -1 -1 %d 0 0 0 0 0 0 0 %d\n",
                  twoLines(v) ? "2 2" : "1 1", count, edge >= 107.0 ? 2 : 1);
    std::string s = head + stops + "\n   Nr ";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i)
            s += "\n      ";
        s += namesOf(lines[i]);
    }
    if (labels)
        s += "  Bezeichnung";
    for (const Line &line : lines)
        s += "\n      " + unitsOf(line);
    s += "\n";
    return put(file, s) ? 1 : 0;
}

int loadCaseRow(Variant v, FILE *file, const AreaTableFormat *f, int number, const char *label,
                const Lastfall_Result_Row *row)
{
    if (!file || !f)
        return 0;
    if (!f->flags)
        return 1;
    const std::vector<Line> lines = layoutOf(v, f->flags);
    const double *values = row ? row->values : nullptr;
    char lead[32];
    std::snprintf(lead, sizeof lead, " %4d ", number);
    std::string s = lead;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i)
            s += "\n      ";
        s += valuesOf(lines[i], values);
    }
    if ((f->flags & AREA_TABLE_LABELS) && label && *label)
        s += std::string("  ") + label;
    s += "\n";
    return put(file, s) ? 1 : 0;
}

Variant foldedVariant(const AreaTableFormat *f)
{
    const int both = AREA_TABLE_DISPLACEMENTS | AREA_TABLE_FORCES;
    return f && (f->flags & both) == both ? FOLDED2 : FOLDED;
}

// ---- Extreme-value table ----------------------------------------------------------------------------

int extremeHeader(Variant v, FILE *file, const AreaTableFormat *f)
{
    if (!file || !f)
        return 0;
    const bool labels = f->flags & AREA_TABLE_LABELS;
    const std::vector<Line> lines = layoutOf(v, f->flags);
    int count = 0;
    double last = 0.0;
    const std::string stops = stopsOf(lines[0], f->leftWidth - 0.5, labels, &count, &last);
    const double reach = labels ? f->tableWidth : last;
    char head[320];
    std::snprintf(head, sizeof head,
                  "\n#SHOWTABLE\n0 1 1\n \316b\316_Ergebnisse der Lastkombinationen\316r\n"
                  " %s\n%s -1 -1 %d 0 0 0 0 0 0 0 %d\n",
                  kExtremeRowLegend,
                  twoLines(v) ? "2 2" : "1 1", count, reach >= 106.0 ? 2 : 1);
    std::string s = head + stops + "\n   \316bTyp\316r    ";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i)
            s += "\n          ";
        s += namesOf(lines[i]);
        if (i == 0 && labels)
            s += "  Faktorisierung";
    }
    for (const Line &line : lines)
        s += "\n          " + unitsOf(line);
    s += "\n";
    return put(file, s) ? 1 : 0;
}

// The underline under the component's value: from the middle of the column's leading blank to
// its right edge, the left edges counted from 10 (the end of the "Typ" column, where the values
// begin) along the shown columns of the component's line; *lineIndex is that line, the one the
// mark must begin. Empty when the variant does not show the component.
std::string underlineMark(const std::vector<Line> &lines, int component, size_t *lineIndex)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        *lineIndex = i;
        int left = 10;
        for (const Group &g : line) {
            const int w = g.forces ? 9 : 8;
            for (int c : g.components) {
                if (c == component) {
                    char mark[48];
                    std::snprintf(mark, sizeof mark, "\316{U%.1f %.1f}", left + 0.5, double(left + w));
                    return mark;
                }
                left += w;
            }
        }
    }
    return std::string();
}

int extremeRow(Variant v, FILE *file, const AreaTableFormat *f, int component, int maxFlag,
               const double *values, const ExtrInfo_Entry *source)
{
    if (!file || !f)
        return 0;
    const std::vector<Line> lines = layoutOf(v, f->flags);
    std::string s;
    // The underline stands on the line of the component's value: a component of the second line
    // of a two-line row is underlined there, not under the first line's value at its place.
    std::string mark;
    size_t markLine = 0;
    if (component < 0 || component >= AREA_NAMED_COMPONENTS) {
        s = "   ----   ";
    } else {
        mark = underlineMark(lines, component, &markLine);
        char lead[96];
        std::snprintf(lead, sizeof lead, "  %s%3s %-7s ", markLine == 0 ? mark.c_str() : "",
                      maxFlag ? "max" : "min", componentNames[component]);
        s = lead;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        // A further line starts its values below the first line's, at the end of the "Typ"
        // column (10 characters, as the header's lines), so that no value crosses a column rule;
        // its underline mark stands where the first line has it, after two blanks.
        if (i)
            s += "\n" + (i == markLine ? "  " + mark + std::string(8, ' ') : std::string(10, ' '));
        s += valuesOf(lines[i], values);
    }
    if (!put(file, s))
        return 0;
    if ((f->flags & AREA_TABLE_LABELS) && source)
        Print_ExtrInfo_Text(file, source, 8, "  ", 46, " \316{\316R0 8.5}         ", 46, 0,
                            componentNames);
    return put(file, "\n") ? 1 : 0;
}

// ---- Installed callbacks ------------------------------------------------------------------------------

AreaTableCallbacks installed;
AreaTableFormat rowFormat;  // the format of the last point that wrote an extreme row

void setLayout(AreaTableFormat *f, const APP_DetailPoint *settings, int forceWidth,
               AreaExtremeHeaderWriter header, AreaExtremeRowWriter row)
{
    f->flags = 0;
    f->tableWidth = f->leftWidth;
    if (settings && settings->value(7)) {
        f->flags |= AREA_TABLE_DISPLACEMENTS;
        f->tableWidth += 24.0;
    }
    if (settings && settings->value(8)) {
        f->flags |= AREA_TABLE_FORCES;
        f->tableWidth += forceWidth;
    }
    f->header = header;
    f->row = row;
}

// The result mapping of hook kinds 7, 14 and 15: the component minima and maxima (block 2 and 3)
// and then the check values of the type on their governing side.
struct Mapping {
    std::vector<APP_DumpItem> items;
};

Mapping loadCollectiveMap(int values)
{
    Mapping m;
    for (int i = 0; i < AREA_COMPONENTS; ++i)
        m.items.push_back({0, i});
    for (int j = 0; j < values; ++j)
        m.items.push_back({1, j});
    return m;
}

Mapping envelopeMap(int type, int values)
{
    Mapping m;
    for (int i = 0; i < AREA_NAMED_COMPONENTS; ++i)
        m.items.push_back({2, i});
    for (int i = 0; i < AREA_NAMED_COMPONENTS; ++i)
        m.items.push_back({3, i});
    m.items.insert(m.items.end(), {{2, 16}, {2, 17}, {3, 16}, {3, 17}});
    if (type == 221 || type == 224 || type == 121 || type == 124) {
        // U at its maximum, the packed pair, the stresses of columns 2 and 3 as minima, every
        // further value at its maximum.
        m.items.insert(m.items.end(), {{5, 0}, {12, 65536}, {4, 2}, {4, 3}});
        for (int j = 4; j < 20; ++j)
            m.items.push_back({5, j});
    } else if (type == 222) {
        m.items.insert(m.items.end(), {{5, 0}, {12, 65536}});
        for (int j = 2; j < 17; ++j)
            m.items.push_back({5, j});
    } else {
        for (int j = 0; j < values; ++j)
            m.items.push_back({5, j});
    }
    return m;
}

// Result values of the check types in the load-collective map and in the min/max map.
void valueCounts(int type, int *single, int *envelope)
{
    struct Entry {
        std::vector<int> types;
        int single, envelope;
    };
    static const std::vector<Entry> table = {
        {{221, 224, 121, 124}, 20, 20},
        {{222}, 17, 17},
        {{211, 212, 11, 12}, 7, 7},
        {{21, 22, 23, 24, 25, 122, 123, 125, 225, 901, 902, 903, 904}, 8, 8},
        {{1, 9}, 27, 27},
        {{2}, 17, 17},
        {{31, 39, 41, 49, 51, 61, 69, 91, 99}, 33, 33},
        {{32, 42, 52, 62, 92}, 21, 21},
        {{34, 44, 64, 94}, 18, 23},
        {{35, 45}, 14, 14},
    };
    for (const Entry &e : table)
        for (int t : e.types)
            if (t == type) {
                *single = e.single;
                *envelope = e.envelope;
                return;
            }
    *single = *envelope = 0;
}

}  // namespace

const char *areaComponentName(int component)
{
    return component >= 0 && component < AREA_NAMED_COMPONENTS ? componentNames[component] : nullptr;
}

const char *const *areaComponentNames()
{
    return componentNames;
}

AreaTableCallbacks areaTableCallbacksOfMode(int mode)
{
    AreaTableCallbacks c;
    if (mode == 0) {
        c.filter = areaPlateFilter;
        c.loadCaseHeader = areaPlateLoadCaseHeader;
        c.loadCaseRow = areaPlateLoadCaseRow;
        c.layout = areaPlateLayout;
    } else if (mode == 1) {
        c.filter = areaWallFilter;
        c.loadCaseHeader = areaWallLoadCaseHeader;
        c.loadCaseRow = areaWallLoadCaseRow;
        c.layout = areaWallLayout;
    }
    return c;
}

void setAreaTableCallbacks(const AreaTableCallbacks *callbacks)
{
    installed = callbacks ? *callbacks : AreaTableCallbacks{};
    rowFormat = AreaTableFormat{};
}

const AreaTableCallbacks &areaTableCallbacks()
{
    return installed;
}

void setAreaTableVariant(int mode)
{
    const AreaTableCallbacks callbacks = areaTableCallbacksOfMode(mode);
    setAreaTableCallbacks(&callbacks);
}

void readAreaTableFormat(int point, AreaTableFormat *format)
{
    if (!format || format->point == point)
        return;
    *format = AreaTableFormat{};
    format->point = point;
    const APP_DetailPoint *p = Get_DetailPoint_Data(point);
    if (!p || !p->value(6))
        return;
    const bool displacements = p->value(7), forces = p->value(8);
    if (displacements && forces) {
        format->flags = AREA_TABLE_DISPLACEMENTS | AREA_TABLE_FORCES;
        format->tableWidth = 79.0;
        format->header = areaFolded2ExtremeHeader;
        format->row = areaFolded2ExtremeRow;
    } else if (displacements || forces) {
        format->flags = displacements ? AREA_TABLE_DISPLACEMENTS : AREA_TABLE_FORCES;
        format->tableWidth = displacements ? 58.0 : 100.0;
        format->header = areaFoldedExtremeHeader;
        format->row = areaFoldedExtremeRow;
    }
    if (installed.layout)
        installed.layout(point, p, format);
    if (format->flags && p->value(9) && checkExtendedOutputPoints) {
        format->flags |= AREA_TABLE_LABELS;
        format->labelStart = 128.0 - format->tableWidth;
        format->labelWidth = 116.0;
        format->tableWidth = 130.0;
    }
    format->tableMode = p->value(10);
}

int areaPlateFilter(int component)
{
    switch (component) {
    case 2: case 3: case 4: case 9: case 10: case 11: case 12: case 13: case 14: case 15:
        return 1;
    default:
        return component > 15 ? 1 : 0;
    }
}

int areaWallFilter(int component)
{
    switch (component) {
    case 0: case 1: case 5: case 6: case 7: case 8:
        return 1;
    default:
        return component > 15 ? 1 : 0;
    }
}

int areaComponentShown(int component)
{
    return installed.filter ? installed.filter(component) : 1;
}

void areaPlateLayout(int, const APP_DetailPoint *settings, AreaTableFormat *format)
{
    if (format)
        setLayout(format, settings, 63, areaPlateExtremeHeader, areaPlateExtremeRow);
}

void areaWallLayout(int, const APP_DetailPoint *settings, AreaTableFormat *format)
{
    if (format)
        setLayout(format, settings, 27, areaWallExtremeHeader, areaWallExtremeRow);
}

int areaPlateLoadCaseHeader(FILE *file, void *format) { return loadCaseHeader(PLATE, file, formatOf(format)); }
int areaWallLoadCaseHeader(FILE *file, void *format) { return loadCaseHeader(WALL, file, formatOf(format)); }
int areaFoldedLoadCaseHeader(FILE *file, void *format)
{
    return loadCaseHeader(foldedVariant(formatOf(format)), file, formatOf(format));
}

int areaPlateLoadCaseRow(FILE *file, void *format, int number, const char *label,
                         const Lastfall_Result_Row *row)
{
    return loadCaseRow(PLATE, file, formatOf(format), number, label, row);
}

int areaWallLoadCaseRow(FILE *file, void *format, int number, const char *label,
                        const Lastfall_Result_Row *row)
{
    return loadCaseRow(WALL, file, formatOf(format), number, label, row);
}

int areaFoldedLoadCaseRow(FILE *file, void *format, int number, const char *label,
                          const Lastfall_Result_Row *row)
{
    return loadCaseRow(foldedVariant(formatOf(format)), file, formatOf(format), number, label, row);
}

int areaLoadCaseHeader(FILE *file, void *format)
{
    return installed.loadCaseHeader ? installed.loadCaseHeader(file, format)
                                    : areaFoldedLoadCaseHeader(file, format);
}

int areaLoadCaseRow(FILE *file, void *format, int number, const char *label,
                    const Lastfall_Result_Row *row)
{
    return installed.loadCaseRow ? installed.loadCaseRow(file, format, number, label, row)
                                 : areaFoldedLoadCaseRow(file, format, number, label, row);
}

namespace {

// A load case's row at the point of the kind's first result source.
int loadCaseRowOfPoint(int number, int position, int point, int, Lastfall_Result_Row *row)
{
    return Get_Lastfall_Result_Value(number, position, point, &kindResultSource(0), 1,
                                     AREA_COMPONENTS, row);
}

}  // namespace

int writeAreaLoadCaseTable(FILE *file, int point, int columnFlags)
{
    const Lastfall_Result_Set &source = kindResultSource(0);
    if (!file || !columnFlags || source.count <= 0)
        return 0;
    AreaTableFormat format;
    format.point = point;
    format.flags = columnFlags;
    return Print_Lastfall_Einwirkungen(file, point, &source, areaLoadCaseHeader, areaLoadCaseRow,
                                       loadCaseRowOfPoint, &format);
}

int areaFoldedExtremeHeader(FILE *file, int, const AreaTableFormat *format) { return extremeHeader(FOLDED, file, format); }
int areaFolded2ExtremeHeader(FILE *file, int, const AreaTableFormat *format) { return extremeHeader(FOLDED2, file, format); }
int areaPlateExtremeHeader(FILE *file, int, const AreaTableFormat *format) { return extremeHeader(PLATE, file, format); }
int areaWallExtremeHeader(FILE *file, int, const AreaTableFormat *format) { return extremeHeader(WALL, file, format); }

int areaFoldedExtremeRow(FILE *file, const AreaTableFormat *format, int component, int maxFlag,
                         const double *values, const ExtrInfo_Entry *source)
{
    return extremeRow(FOLDED, file, format, component, maxFlag, values, source);
}

int areaFolded2ExtremeRow(FILE *file, const AreaTableFormat *format, int component, int maxFlag,
                          const double *values, const ExtrInfo_Entry *source)
{
    return extremeRow(FOLDED2, file, format, component, maxFlag, values, source);
}

int areaPlateExtremeRow(FILE *file, const AreaTableFormat *format, int component, int maxFlag,
                        const double *values, const ExtrInfo_Entry *source)
{
    return extremeRow(PLATE, file, format, component, maxFlag, values, source);
}

int areaWallExtremeRow(FILE *file, const AreaTableFormat *format, int component, int maxFlag,
                       const double *values, const ExtrInfo_Entry *source)
{
    return extremeRow(WALL, file, format, component, maxFlag, values, source);
}

int writeAreaExtremeTableHeader(FILE *file, int point)
{
    readAreaTableFormat(point, &rowFormat);
    if (!file || !rowFormat.flags || !rowFormat.header)
        return 0;
    return rowFormat.header(file, 0, &rowFormat);
}

int writeAreaExtremeRow(int point, int component, int maxFlag, const double *values,
                        const char *heading, const ExtrInfo_Entry *source)
{
    FILE *file = Get_NWDP_File();
    if (!file)
        return 0;
    readAreaTableFormat(point, &rowFormat);
    const int flags = rowFormat.flags;
    if (!flags || !rowFormat.row)
        return 0;
    if (component >= 0 && component <= 5 && !(flags & AREA_TABLE_DISPLACEMENTS))
        return 0;
    if (component >= 6 && component <= 14 && !(flags & AREA_TABLE_FORCES))
        return 0;
    if (component == 15 && (!(flags & AREA_TABLE_FORCES) || maxFlag != 1))
        return 0;
    if (!areaComponentShown(component))
        return 0;
    if (heading && *heading)
        std::fprintf(file, " \316{\316R0xf00} \316b%s\316r\n", heading);
    return rowFormat.row(file, &rowFormat, component, maxFlag, values, source) ? 1 : 0;
}

// ---- Record callbacks ----------------------------------------------------------------------------------

namespace {

// The 1-based row of the load case (collective) of that number in the source; the id when the
// source keeps no numbers, 0 when the number is not there.
int rowOfNumber(const Lastfall_Result_Set &set, int number, int id)
{
    if (set.numbers.empty())
        return id;
    for (size_t i = 0; i < set.numbers.size(); ++i)
        if (set.numbers[i] == number)
            return int(i) + 1;
    return 0;
}

int viewOf(const Lastfall_Result_Row &row, int ok, Result_Values *out)
{
    if (!ok)
        return 0;
    out->values = const_cast<double *>(row.values);
    out->rows = row.values ? row.count : 0;
    out->components = AREA_COMPONENTS;
    out->stride = row.stride;
    return 1;
}

int rows(int which, int number, int id, Result_Values *out)
{
    if (!out)
        return 0;
    Lastfall_Result_Set &set = kindResultSource(which);
    Lastfall_Result_Row row;
    const int ok = Get_Lastfall_Result_Row(number, rowOfNumber(set, number, id), &set,
                                           Get_Point_Block_Count(), AREA_COMPONENTS, &row);
    return viewOf(row, ok, out);
}

int value(int which, int number, int id, int point, Result_Values *out)
{
    if (!out)
        return 0;
    Lastfall_Result_Set &set = kindResultSource(which);
    Lastfall_Result_Row row;
    const int ok = Get_Lastfall_Result_Value(number, rowOfNumber(set, number, id), point, &set, 1,
                                             AREA_COMPONENTS, &row);
    return viewOf(row, ok, out);
}

}  // namespace

int areaLoadCaseRows(int number, int id, void *, Result_Values *out) { return rows(0, number, id, out); }
int areaCollectiveRows(int number, int id, void *, Result_Values *out) { return rows(1, number, id, out); }

int areaLoadCaseValues(int number, int id, int point, void *, Result_Values *out)
{
    return value(0, number, id, point, out);
}

int areaCollectiveValues(int number, int id, int point, void *, Result_Values *out)
{
    return value(1, number, id, point, out);
}

void areaPointLabel(char *text, int size, int point, int, int position, const float *xy)
{
    if (!text || size <= 0)
        return;
    std::snprintf(text, size_t(size), "Position %d, Knoten %d bei x = %.2f m, y = %.2f m", position,
                  point + Get_Point_Block_Start() + 1, xy ? xy[0] : 0.0f, xy ? xy[1] : 0.0f);
}

int areaPointMessage(int point, const float *xy, int flags, int a, const char *text, int b)
{
    if (!areaMessageWritten(flags))
        return 1;
    Print_NW_Message(6997, 1, "%d %s %d %d %.2f %.2f %d", a, text ? text : "", b, point,
                     xy ? xy[0] : 0.0f, xy ? xy[1] : 0.0f, (flags >> 24) & 15);
    return 1;
}

int areaNodeData(int, void **r1, void **r2, void **r3)
{
    // No parameter file is opened for the points of a check run: the records stay empty.
    static char records[3][64];
    if (r1)
        *r1 = records[0];
    if (r2)
        *r2 = records[1];
    if (r3)
        *r3 = records[2];
    return 0;
}

int areaResultMapping(int hookKind, int checkType, int *count, const APP_DumpItem **map)
{
    // Every map lives as long as the program, so the library may keep the pointer.
    static std::map<std::pair<int, int>, Mapping> maps;
    Mapping m;
    int single = 0, envelope = 0;
    valueCounts(checkType, &single, &envelope);
    switch (hookKind) {
    case 6:
        m = loadCollectiveMap(single);
        break;
    case 15:
        if (checkType == 3 || checkType == 33 || checkType == 43 || checkType == 63 ||
            checkType == 93) {
            // The summaries of these types carry 17 (type 3) or 32 further values.
            m = envelopeMap(checkType, checkType == 3 ? 17 : 32);
            break;
        }
        m = envelopeMap(checkType, envelope);
        break;
    case 7:
    case 14:
        m = envelopeMap(checkType, envelope);
        break;
    case 8:
        for (int j = 0; j < 21; ++j)
            m.items.push_back({0, j});
        break;
    default:
        return 0;
    }
    const Mapping &kept = maps.emplace(std::make_pair(hookKind, checkType), m).first->second;
    if (count)
        *count = int(kept.items.size());
    if (map)
        *map = kept.items.data();
    return 1;
}
