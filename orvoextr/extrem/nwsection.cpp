// Report sections of the points of a check run.
#include "orvoextr/extrem/nwsection.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lastobjekt.h"
#include "orvoextr/extrem/nwintern.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwrun.h"
#include "platform/orvogrft/pvllayout.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The last number of a section address tells the two kinds of point apart. A member point and a
// node point may have the same output index, and their sections then differ only in this value.
const int MEMBER_LINE = 100;
const int NODE_LINE = 101;

// One side of the report: the print side (NWDP.TMP, NWND.TMP) or the export side (NWEP.TMP,
// EXND.TMP).
struct Channel {
    const char *spoolName;
    // Looked up on each use instead of being stored here. A null result means this side has no
    // open report file, and openSpool, checkStart and checkEnd then do nothing more for it.
    FILE *(*main)();
    int (*beginMain)(int, int, int);
    int (*beginSection)(FILE *, int, int, int);
    int (*endSection)(FILE *);
    int (*append)(FILE *, const char *);
    int (*pointCount)();
    // A negative index means the point is not output on this side. Callers test for that before
    // they begin a section with the index.
    int (*memberOutput)(int);
    int (*nodeOutput)(int);
    // A pointer to member, resolved against Get_APP_Callbacks() at each query, which lets both
    // sides share filterAnswer while reading different callbacks.
    int (*APP_Callbacks::*filter)(int);
    bool endOfText;  // the print side closes its check-end output with "#END_OF_TEXT"
    FILE *spool = nullptr;
    // Either null or equal to spool. Detail modules get it through Get_Point_Print_Stream or
    // Get_Point_Export_Stream, so setting it to null mutes their lines while the spool stays open.
    FILE *current = nullptr;
};

// The initialisers are positional and must follow the field order of Channel in both objects.
// spool and current are left to their null defaults.
Channel printSide{"NWND.TMP", Get_NWDP_File, Begin_NWDP_Section, Begin_Report_Section,
                  End_Report_Section, Append_To_NWDP_File, Count_Printed_Points,
                  Get_Point_Output_Index, Get_Knoten_Output_Index, &APP_Callbacks::printFilter, true};
Channel exportSide{"EXND.TMP", Get_NWEP_File, Begin_NWEP_Section, Begin_Export_Section,
                   End_Export_Section, Append_To_NWEP_File, Count_Exported_Points,
                   Get_Point_Export_Index, Get_Knoten_Export_Index, &APP_Callbacks::exportFilter, false};

const char CHECK_INDENT[] = "   ";
const char CHECK_INDENT2[] = "  ";

// The left-over stream is closed before its file is removed, since systems such as Windows refuse
// to delete an open file. Removal and the reset of current come before the early return, so even a
// run without points leaves neither an old spool file nor a pointer to a closed stream.
int openSpool(Channel &ch)
{
    if (ch.spool) {
        fclose(ch.spool);
        ch.spool = nullptr;
    }
    KVTRemoveComponentFile(ch.spoolName);
    ch.current = nullptr;
    if (!ch.main() || ch.pointCount() <= 0)
        return 0;
    ch.spool = KVTOpenComponentFile(ch.spoolName, "w+");
    return ch.spool ? 1 : 0;
}

// The section is ended first so that its closing belongs to what is appended. The append takes the
// still open handle, which the "w+" mode of openSpool lets it read back; closing and removing must
// therefore come last. A second call finds spool null and returns at once.
void closeSpool(Channel &ch)
{
    if (!ch.spool)
        return;
    ch.endSection(ch.spool);
    ch.append(ch.spool, "");
    fclose(ch.spool);
    ch.spool = nullptr;
    ch.current = nullptr;
    KVTRemoveComponentFile(ch.spoolName);
}

// The output index is tested first, so the filter is asked only about points that are output on
// this side. Without a filter the answer has its low 16 bits set and passes a mask such as 0x02.
int filterAnswer(const Channel &ch, int i)
{
    if (ch.memberOutput(i) < 0)
        return 0;
    int (*filter)(int) = Get_APP_Callbacks().*ch.filter;
    return filter ? filter(i) : 0xFFFF;
}

// Opens the point's spool section as the current stream when the point gets headings; else the
// current stream becomes null.
FILE *headingStream(Channel &ch, int i)
{
    // Cleared before the tests so that a rejected point does not write on into the section of the
    // previous one. Bit 0x02 of the filter's answer grants headings: 0x05 leaves the stream null,
    // 0x07 or 0xFFFF opens the section.
    ch.current = nullptr;
    if (!ch.spool || ch.memberOutput(i) < 0 || !(filterAnswer(ch, i) & 0x02))
        return nullptr;
    ch.beginSection(ch.spool, ch.memberOutput(i), 0, MEMBER_LINE);
    ch.current = ch.spool;
    return ch.current;
}

void lastkollektivHeader(Channel &ch, int i, Lastkollektiv *lk)
{
    // Called before lk is tested: a null lk drops only the heading line, while the section is
    // opened and the detail lines still have a stream.
    FILE *fp = headingStream(ch, i);
    if (!fp || !lk)
        return;
    // The markup byte is written as octal because an octal escape ends after three digits. In
    // hexadecimal the following "b" would be read as a further digit of the escape.
    if (lk->gruppe)
        fprintf(fp, "  \316bLastkollektiv %d, Lastkollektivgruppe %d:\316r %s\n", lk->head.number,
                lk->gruppe->head.number, lk->gruppe->head.name ? lk->gruppe->head.name : "");
    else
        fprintf(fp, "  \316bLastkollektiv %d:\316r %s\n", lk->head.number, lk->head.name ? lk->head.name : "");
}

// The text is fetched before any section is begun. Without a callback, an object or a text, the
// current stream becomes null, which suppresses the detail lines of this extreme value as well as
// its heading.
void extremierungHeader(Channel &ch, const char *(*textOf)(int, int, Extremierung *), int i,
                        int component, int max, Extremierung *obj)
{
    const char *text = textOf && obj ? textOf(component, max, obj) : nullptr;
    if (!text) {
        ch.current = nullptr;
        return;
    }
    FILE *fp = headingStream(ch, i);
    if (!fp)
        return;
    // The group bit is tested before the parent, so a group that has a parent is still headed by
    // its group number. The composed name is used only for a non-group object with a parent.
    if (obj->head.type & EXTR_GRUPPE) {
        fprintf(fp, "  \316bLastkollektivgruppe %d:\316r", obj->head.number);
    } else if (obj->parent) {
        char name[160];
        fprintf(fp, "  \316b%s:\316r", Get_Extremierung_Name(name, sizeof name, obj));
    } else {
        fprintf(fp, "  \316bExtremierung %d:\316r", obj->head.number);
    }
    fprintf(fp, " %s %s\n", max ? "max" : "min", text);
}

void pointHeading(Channel &ch, int i, const char *text)
{
    FILE *fp = headingStream(ch, i);
    if (fp && text)
        fprintf(fp, "  \316b%s\316r\n", text);
}

// The result is the filter's decision and does not tell whether a stream exists: answer 0x06 with
// mask 0x04 returns 4 even when no spool is open. Unlike headingStream, a zero answer leaves
// current as it was.
int selectSection(Channel &ch, int i, int mask)
{
    int answer = filterAnswer(ch, i) & mask;
    if (answer && ch.spool) {
        ch.beginSection(ch.spool, ch.memberOutput(i), 0, MEMBER_LINE);
        ch.current = ch.spool;
    }
    return answer;
}

// Covers a missing descriptor too, which is why checkStart may read desc->callbacks without a test
// of its own.
bool isActive(NachweisData *data, const NachweisTypDescriptor *desc, int i)
{
    return desc && Is_Engine_Point_Active(data, desc, i);
}

// Check-start output of one side: two calls into the report file's section, a third into the
// spool, and the node points.
void checkStart(Channel &ch, Check_Start_Callback first, Check_Start_Callback second,
                Check_Start_Callback third, Check_Start_Callback node, NachweisData *data,
                Nachweis *check, void *user, int source)
{
    if (!ch.main())
        return;
    const NachweisTypDescriptor *desc = Get_NachweisData_Descriptor(data);
    for (int i = 0; i < Get_Point_Block_Count(); ++i) {
        int output = ch.memberOutput(i);
        if (output < 0 || !isActive(data, desc, i))
            continue;
        ch.beginMain(output, 0, MEMBER_LINE);
        if (first)
            first(i, data, check, user, source);
        // The section is begun again so that the second callback starts in the point's section
        // even if the first one has switched to another.
        ch.beginMain(output, 0, MEMBER_LINE);
        if (second)
            second(i, data, check, user, source);
        if (ch.spool && desc->callbacks) {
            ch.beginSection(ch.spool, output, 0, MEMBER_LINE);
            // Left set after the loop. The last point handled here stays the current one until a
            // heading, a selection or the check-end output changes it.
            ch.current = ch.spool;
            if (third)
                third(i, data, check, user, source);
        }
    }
    // Node points have their own index range and output numbers. They skip the activity test and
    // write to the report file only, not to the spool.
    for (int i = 0; i < Get_Knoten_Block_Count(); ++i) {
        int output = ch.nodeOutput(i);
        if (output < 0)
            continue;
        ch.beginMain(output, 0, NODE_LINE);
        if (node)
            node(i, data, check, user, source);
    }
}

void checkEnd(Channel &ch, Check_End_Callback end, Check_End2_Callback end2,
              Check_End2_Callback endNode, int (*applies)(int, const NachweisData *), NachweisData *data,
              Nachweis *check, Nachweis_Result *result, Nachweis_Result *nodeResult, void *user, int source)
{
    if (!ch.main())
        return;
    const NachweisTypDescriptor *desc = Get_NachweisData_Descriptor(data);
    // A null result counts as no data. The points then still get their sections and, on the print
    // side, their end marks, but no end callback runs.
    const bool hasData = result && result->hasData;
    for (int i = 0; i < Get_Point_Block_Count(); ++i) {
        int output = ch.memberOutput(i);
        if (output < 0 || !isActive(data, desc, i) || (applies && !applies(i, data)))
            continue;
        if (ch.spool) {
            ch.beginSection(ch.spool, output, 0, MEMBER_LINE);
            ch.current = ch.spool;
            // The row bound must stand before the access to status[i]. A point with status 0 gets
            // no detailed output here, though end2 below is still called for it.
            if (hasData && i < result->values.rows && result->status[i] && end) {
                // The counts passed on are one above the component counts, so 3 components are
                // announced as 4. Without check values the count is 1 and both row pointers are
                // null, so the callback has to test the pointers, not the count.
                const int n = result->values.components, m = result->checkValues.components;
                end(i, data, check, user, source, result->status[i], n + 1,
                    Get_MinMax_Row_Min(&result->values, i), Get_MinMax_Row_Max(&result->values, i), m + 1,
                    m ? Get_MinMax_Row_Min(&result->checkValues, i) : nullptr,
                    m ? Get_MinMax_Row_Max(&result->checkValues, i) : nullptr, result->checkSources);
            }
            if (ch.endOfText) {
                fputs("#END_OF_TEXT\n", ch.spool);
                PVL_setFlags(ch.spool, 0);
            }
            // The point's text is finished, so later detail lines must not follow it until a new
            // section is opened.
            ch.current = nullptr;
        }
        // Done whether or not a spool exists. end2 receives the whole value table and picks row i
        // itself, unlike end, which is handed the row pointers.
        ch.beginMain(output, 0, MEMBER_LINE);
        if (hasData && end2)
            end2(i, &result->values, check, result->sources);
        if (ch.endOfText)
            fputs("#END_OF_TEXT\n", ch.main());
    }
    if (!nodeResult)
        return;
    for (int i = 0; i < Get_Knoten_Block_Count(); ++i) {
        int output = ch.nodeOutput(i);
        if (output < 0)
            continue;
        ch.beginMain(output, 0, NODE_LINE);
        if (nodeResult->hasData && endNode)
            endNode(i, &nodeResult->values, check, nodeResult->sources);
        if (ch.endOfText)
            fputs("#END_OF_TEXT\n", ch.main());
    }
}

} // namespace

int Open_NWND_Spool() { return openSpool(printSide); }
int Open_EXND_Spool() { return openSpool(exportSide); }
FILE *Get_NWND_File() { return printSide.spool; }
FILE *Get_EXND_File() { return exportSide.spool; }
void Close_NWND_Spool() { closeSpool(printSide); }
void Close_EXND_Spool() { closeSpool(exportSide); }
FILE *Check_Description_Stream = nullptr;

FILE *Get_Point_Print_Stream() { return printSide.current; }
FILE *Get_Point_Export_Stream() { return exportSide.current; }

void Print_Lastkollektiv_Header(int i, Lastkollektiv *lk) { lastkollektivHeader(printSide, i, lk); }
void Print_Lastkollektiv_Header_Export(int i, Lastkollektiv *lk) { lastkollektivHeader(exportSide, i, lk); }
void Print_Extremierung_Header(int i, int component, int max, Extremierung *obj)
{
    extremierungHeader(printSide, Get_APP_Callbacks().printExtrText, i, component, max, obj);
}
void Print_Extremierung_Header_Export(int i, int component, int max, Extremierung *obj)
{
    extremierungHeader(exportSide, Get_APP_Callbacks().exportExtrText, i, component, max, obj);
}
void Print_Point_Heading(int i, const char *text) { pointHeading(printSide, i, text); }
void Print_Point_Heading_Export(int i, const char *text) { pointHeading(exportSide, i, text); }
int Select_Point_Section(int i, int mask) { return selectSection(printSide, i, mask); }
int Select_Point_Section_Export(int i, int mask) { return selectSection(exportSide, i, mask); }
int Get_Point_Print_Flags(int i) { return filterAnswer(printSide, i); }
int Get_Point_Export_Flags(int i) { return filterAnswer(exportSide, i); }

// Writes to the spool itself, not to the current stream: neither the point number nor the filter
// is consulted, and the line lands in the section begun last. Without a spool the null test in
// Print_Max_Ausnutzung drops it.
void Print_Point_Max_Ausnutzung(int, double U) { Print_Max_Ausnutzung(printSide.spool, CHECK_INDENT, U); }

bool utilisationSatisfied(double U)
{
    return U < 1.0005;
}

void Print_Max_Ausnutzung(FILE *stream, const char *prefix, double U)
{
    if (!stream)
        return;
    const bool satisfied = utilisationSatisfied(U);
    fprintf(stream, "%sMax. Ausnutzung:  U = %.3f  %s  1   %s   \316bNachweis %serf\201llt\316r\n",
            prefix ? prefix : "", U, satisfied ? "\363" : ">", "\210", satisfied ? "" : "nicht ");
}

const char *Get_Check_Line_Indent() { return CHECK_INDENT; }
const char *Get_Check_Line_Indent2() { return CHECK_INDENT2; }

void Write_Check_Start_Output(NachweisData *data, Nachweis *check, void *user, int source)
{
    const APP_Callbacks &cb = Get_APP_Callbacks();
    checkStart(printSide, cb.printCheckStart1, cb.printCheckStart2, cb.printCheckStart3,
               cb.nodePrintCheckStart, data, check, user, source);
    checkStart(exportSide, cb.exportCheckStart1, cb.exportCheckStart2, cb.exportCheckStart3,
               cb.nodeExportCheckStart, data, check, user, source);
}

void Write_Check_End_Output(NachweisData *data, Nachweis *check, Nachweis_Result *result,
                            Nachweis_Result *nodeResult, void *user, int source)
{
    const APP_Callbacks &cb = Get_APP_Callbacks();
    // Only the print side passes an applies callback. On the export side null is passed, and the
    // active points with an output index are written without that extra test.
    checkEnd(printSide, cb.printCheckEnd, cb.printCheckEnd2, cb.printCheckEndNode, cb.printCheckApplies, data,
             check, result, nodeResult, user, source);
    checkEnd(exportSide, cb.exportCheckEnd, cb.exportCheckEnd2, cb.exportCheckEndNode, nullptr, data, check,
             result, nodeResult, user, source);
}

Lastfall *Find_Lastfall(int number) { return Find_Lastfall_ByNummer(Global_EinwirkungsGruppe, number); }

// Both forms are at least three characters wide, which keeps columns aligned: action 7 gives two
// blanks and the 7. Larger numbers widen the text, and the buffer holds the longest 32-bit int.
const char *Format_Einwirkung_Number(int number)
{
    static char text[16];
    Lastfall *lc = Find_Lastfall(number);
    if (lc && lc->owner)
        snprintf(text, sizeof text, "%3d", lc->owner->head.number);
    else
        snprintf(text, sizeof text, " --");
    return text;
}

// Load cases whose actions are A, B, A give the groups {0, 2} and {1}. A number that occurs twice
// keeps both positions, in one group if it has an action and otherwise in two.
std::vector<Lastfall_Gruppe_Positions> Group_Lastfaelle_By_Einwirkung(const Lastfall_Result_Set *set)
{
    std::vector<Lastfall_Gruppe_Positions> groups;
    if (!set)
        return groups;
    // The smaller of the stated count and the stored numbers bounds the reads. A negative count
    // yields no groups.
    const int count = std::min(set->count, (int)set->numbers.size());
    std::vector<Lastfall *> cases(size_t(std::max(count, 0)));
    for (int k = 0; k < count; ++k)
        cases[size_t(k)] = Find_Lastfall(set->numbers[size_t(k)]);
    std::vector<bool> listed(cases.size(), false);
    for (int k = 0; k < count; ++k) {
        if (listed[size_t(k)])
            continue;
        Lastfall *lc = cases[size_t(k)];
        Einwirkung *action = lc ? lc->owner : nullptr;
        Lastfall_Gruppe_Positions g{lc, action, {}};
        // The load cases of this action (a load case without an action stands alone).
        for (int j = k; j < count; ++j) {
            Lastfall *other = cases[size_t(j)];
            // Position k itself is always taken. The owner comparison applies to later positions
            // only, and a null action matches none of them, so load cases without an action are
            // not merged.
            if (listed[size_t(j)] || (j != k && (!action || !other || other->owner != action)))
                continue;
            listed[size_t(j)] = true;
            g.positions.push_back(j);
        }
        groups.push_back(g);
    }
    return groups;
}

int Print_Lastfall_Einwirkungen(FILE *stream, int column, const Lastfall_Result_Set *set,
                                Einwirkung_Head_Writer head, Lastfall_Row_Writer writer,
                                Lastfall_Row_Getter getter, void *user)
{
    // head stands last in the condition because it already writes to the stream; it runs only once
    // the other arguments are known to be present.
    if (!stream || !set || !head || !writer || !head(stream, user))
        return 0;
    for (const Lastfall_Gruppe_Positions &g : Group_Lastfaelle_By_Einwirkung(set)) {
        fputs(" \316{\316R0xf00} \316b", stream);
        // The first load case decides the heading of the whole group. The heading is written
        // before the rows are fetched, so it appears even if the getter rejects each of them.
        if (g.first && Is_Imperfektion(g.first)) {
            fputs("Imperfektionen", stream);
        } else if (g.action) {
            fprintf(stream, "Einwirkung %d", g.action->head.number);
            if (g.action->head.name && *g.action->head.name)
                fprintf(stream, ": %s", g.action->head.name);
        } else {
            fputs("Einwirkung ?????", stream);
        }
        fputs("\316r\n", stream);
        for (int j : g.positions) {
            Lastfall_Result_Row row;
            const int number = set->numbers[size_t(j)];
            // The getter gets the position counted from 1, while j counts from 0. A zero answer
            // skips just this row.
            if (getter && !getter(number, j + 1, column, 0, &row))
                continue;
            Lastfall *lc = Find_Lastfall(number);
            const int shown = lc && Is_Imperfektion(lc) ? Get_Imperfektion_Nummer(lc) : number;
            // A zero answer from the writer ends the whole table early. The end mark is still
            // written and the result is still 1.
            if (!writer(stream, user, shown, lc && lc->head.name ? lc->head.name : "", &row)) {
                fputs("#END_OF_TEXT\n", stream);
                return 1;
            }
        }
    }
    fputs("#END_OF_TEXT\n", stream);
    return 1;
}

// Works in two passes: the values are formatted first, because the column width may depend on the
// widest text, and the lines are written afterwards.
int Print_Extr_Result_Table(FILE *stream, int point, const Extr_Result_Table *t)
{
    if (!stream || !t || !t->items || !t->formats || t->count <= 0)
        return 0;
    struct Line {
        std::string text;
        double value;
        ExtrInfo_Entry *source;
    };
    std::vector<Line> lines;
    for (int k = 0; k < t->count; ++k) {
        const char *format = t->formats[k];
        if (!format)
            continue;
        const Extr_Result_Item &item = t->items[k];
        double value = 0.0;
        ExtrInfo_Entry *source = nullptr;
        // Minima and maxima lie stride apart, so index 3 with stride 2 reads element 6, while the
        // source is looked up by the plain index. A missing array or another kind gives the value
        // 0.0, and the line is still printed.
        if (item.kind == 4 || item.kind == 5) {
            const double *values = item.kind == 4 ? t->minValues : t->maxValues;
            value = values ? values[(long)item.index * t->stride] : 0.0;
            source = t->sources ? Get_ExtrInfo_Entry(t->sources, point, item.index, item.kind == 5) : nullptr;
        } else if (item.kind == 1) {
            value = t->single ? t->single[item.index] : 0.0;
            source = t->sources ? Get_ExtrInfo_Extra_Entry(t->sources, point, item.index) : nullptr;
        }
        char text[256];
        // The format comes from the table and must consume exactly one double. Longer results are
        // cut to 255 characters.
        snprintf(text, sizeof text, format, value);
        lines.push_back({text, value, source});
    }
    int width = t->valueWidth;
    if (width < 1) {
        width = 0;
        for (const Line &l : lines)
            width = std::max(width, MT_String_Length(l.text.c_str()));
    }
    // Amounts to the larger of minLineWidth and width + 30: width 10 gives 40 with a minimum of 0,
    // and 60 with a minimum of 60.
    const int lineWidth = width + 29 < t->minLineWidth ? t->minLineWidth : width + 30;
    if (!(t->flags & EXTR_TABLE_NO_FRAME))
        fprintf(stream, "\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 0 %d\n \316b\316_Faktorisierung der Nachweisergebnisse\316r\n",
                lineWidth < 107 ? 1 : 2);
    const std::string indent((t->flags & EXTR_TABLE_INDENT) && t->indent >= 0 ? size_t(t->indent) : 1u, ' ');
    // The 3 is the gap of three blanks passed to Print_ExtrInfo_Text. With line width 40, indent 1
    // and value width 10 the label gets 26 columns, and cont has 14 blanks, which together fill
    // the 40. The lower bound of 1 keeps the width positive for a large indent.
    const int labelWidth = std::max(1, lineWidth - int(indent.size()) - width - 3);
    const std::string cont(indent.size() + size_t(width) + 3, ' ');
    for (const Line &l : lines) {
        fputs(indent.c_str(), stream);
        fputs(l.text.c_str(), stream);
        // Pads by MT_String_Length, the same measure that determined the width. A text wider than
        // a preset valueWidth is not cut and pushes its label to the right.
        for (int pad = width - MT_String_Length(l.text.c_str()); pad > 0; --pad)
            fputc(' ', stream);
        // The test uses the unrounded value, so 0.0001 shown as 0.00 still gets its source when
        // EXTR_TABLE_NONZERO_SRC is set.
        if (l.source && l.source->count > 0 && (!(t->flags & EXTR_TABLE_NONZERO_SRC) || l.value != 0.0))
            Print_ExtrInfo_Text(stream, l.source, t->labelOptions, "   ", labelWidth, cont.c_str(), labelWidth,
                                '.', nullptr);
        fputc('\n', stream);
    }
    if (!(t->flags & EXTR_TABLE_NO_FRAME))
        fputs("#END_OF_TEXT\n", stream);
    return 1;
}

// The open sections are not ended and the files stay on disk; the next openSpool removes them.
void Reset_Point_Sections()
{
    for (Channel *ch : {&printSide, &exportSide}) {
        if (ch->spool)
            fclose(ch->spool);
        ch->spool = nullptr;
        ch->current = nullptr;
    }
}
