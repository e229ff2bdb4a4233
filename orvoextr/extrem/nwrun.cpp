// The check run over blocks of points.
#include "orvoextr/extrem/nwrun.h"

#include "mutools/usercomment.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwcaption.h"
#include "orvoextr/extrem/nwchannel.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwpvw.h"
#include "orvoextr/extrem/nwreport.h"
#include "platform/orvowin/message.h"
#include "tqvsbnw/libhooks.h"

#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtmem.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Process-wide state of the check run. The installed callbacks are looked up at the moment of use,
// so a change made through the reference from Get_APP_Callbacks counts from the next call on.
// Within a block the point labels, sections and export objects are written first, then the engine
// computes the checks, and the summary or the block-end callback comes last.
// Init_NachweisGruppe_Files and Exit_NachweisGruppe_Files frame the blocks, and spanOpen decides
// whether they also start and end the progress display.
APP_Callbacks callbacks{};
int resultComponents = 1;
bool spanOpen = false;

const int LABEL_SIZE = 200;

int countChecks()
{
    int n = 0;
    if (Global_NachweisGruppe)
        n = Count_NachweisGruppe_Nachweise(Global_NachweisGruppe);
    return n;
}

// The point's label as its contents entry and, since a contents entry is not printed on the
// page, once more as the printed heading of the point's block (in the heading style, without
// the label's line end), so that every block of the list says which point it belongs to.
void labelSection(int output, int line, const char *label, const std::string &text)
{
    // An empty label drops the whole section, the point's user text included. A label callback
    // that leaves the buffer untouched therefore suppresses the heading.
    if (!*label)
        return;
    Begin_NWDP_Section(output, 0, line);
    FILE *file = Get_NWDP_File();
    fprintf(file, "\n#CONTENTS\n %s\n", label);
    std::string heading(label);
    // The heading stands inside a single table row, so a trailing line end would break that row
    // apart. The contents entry above keeps the label as it came.
    while (!heading.empty() && (heading.back() == '\n' || heading.back() == ' '))
        heading.pop_back();
    fprintf(file, "\n#SHOWTABLE\n1 0 0\n \316H%s\316r\n0 0 -1 -1\n#END_OF_TEXT\n", heading.c_str());
    if (!text.empty()) {
        Begin_NWDP_Section(output, 0, line);
        Print_User_Comment(Get_NWDP_File(), text.c_str());
    }
}

} // namespace

APP_Callbacks &Get_APP_Callbacks() { return callbacks; }

// Starts from an all-null structure and copies the two summary callbacks back, so a callback added
// to the structure later is cleared without a change here. The point message and post-view title
// callbacks live outside the structure and need their own reset. The component count and the
// progress span stay as they are.
void Clear_APP_Callbacks()
{
    APP_Callbacks keep{};
    keep.printPointSummary = callbacks.printPointSummary;
    keep.exportPointSummary = callbacks.exportPointSummary;
    callbacks = keep;
    Set_Point_Message_Callback(nullptr);
    Set_PostView_Title_Callback(nullptr);
}

// Values below 1 are raised to 1, so the block's result is created with at least one column.
void Set_Result_Components(int n) { resultComponents = n < 1 ? 1 : n; }

int Call_Check_Filter(Nachweis *check, void *user)
{
    return callbacks.checkFilter ? callbacks.checkFilter(check, user) : 1;
}

// The text comes from the memberLabel callback or from the default: output number 3, member 7 and
// s = 1.2 give "Detailnachweispunkt 3:  Stab 7 bei s = 1.20 m". Without a value row s is printed
// as 0.00. Member points use 100 as the last section number, node points 101.
void Write_Point_Label(int i)
{
    int output = Get_Point_Output_Index(i);
    if (!Get_NWDP_File() || i < 0 || i >= Get_Point_Block_Count() || output < 0)
        return;
    char label[LABEL_SIZE] = "";
    int member = 0;
    float *row = nullptr;
    Get_Point_Node(i, &member, &row);
    if (callbacks.memberLabel)
        callbacks.memberLabel(label, LABEL_SIZE, i, output, member, row);
    else
        snprintf(label, sizeof label, "Detailnachweispunkt %d:  Stab %d bei s = %.2f m\n", output,
                 member, row ? row[0] : 0.0f);
    labelSection(output, 100, label, Get_DetailPoint_Data(i)->text);
}

// (file-local) Appends " bei x = %.2f m", ", y = %.2f m", ", z = %.2f m" for the first count coordinates.
static void appendCoordinates(char *label, int at, const float *row, int count)
{
    static const char *const axis[3] = {" bei x = %.2f m", ", y = %.2f m", ", z = %.2f m"};
    // snprintf returns the length it wanted to write, so after a truncation at reaches LABEL_SIZE
    // or more. The loop must stop there, because the remaining size would otherwise wrap to a huge
    // unsigned value. With count 2 and the row 1.5, 2 the label gains " bei x = 1.50 m, y = 2.00
    // m".
    for (int k = 0; k < 3 && k < count && row && at >= 0 && at < LABEL_SIZE; ++k)
        at += snprintf(label + at, size_t(LABEL_SIZE - at), axis[k], row[k]);
}

void Write_Knoten_Label(int i)
{
    int output = Get_Knoten_Output_Index(i);
    if (!Get_NWDP_File() || i < 0 || i >= Get_Knoten_Block_Count() || output < 0)
        return;
    char label[LABEL_SIZE] = "";
    int node = 0;
    float *row = nullptr;
    Get_Knoten_Node(i, &node, &row);
    // In the default case the inner snprintf runs first as an argument: it writes the start of the
    // label, and its return value is the position where the coordinates are appended.
    if (callbacks.nodeLabel)
        callbacks.nodeLabel(label, LABEL_SIZE, i, output, node, row);
    else
        appendCoordinates(label, snprintf(label, sizeof label, "Detailnachweisknoten %d", node), row,
                          Get_Knoten_Coordinates());
    labelSection(output, 101, label, Get_KnotenPoint_Data(i)->text);
}

namespace {

// The export objects of the points, one per type for the whole process (member points type 3,
// node points and member points with coordinates type 4).
KVTExportObject *memberObject = nullptr;
KVTExportObject *nodeObject = nullptr;

// Creates the object on first use and keeps it in the caller's slot through the reference; type
// and doubles have no effect once the slot is filled. Returns null when creation fails, and the
// caller then skips the point.
KVTExportObject *exportObject(KVTExportObject *&object, unsigned type, int doubles)
{
    if (!object) {
        object = Create_KVTExportObject(type, -1, -1, nullptr, 1, nullptr);
        // An object whose parameter block could not be sized is given up and the slot set back to
        // null, so the next point tries again instead of using a half-built object.
        if (object && !Resize_KVTParam(&object->param, 3, doubles, 0)) {
            Free_KVTExportObject(object);
            object = nullptr;
        }
    }
    return object;
}

// Head, integers and doubles of the object, the callback's last change, then the object into
// its NWEP.TMP section.
void writeExportObject(KVTExportObject *o, int output, int id, const char *label, const int ints[3],
                       const float *values, int count, int line, void (*change)(int, KVTExportObject *), int i)
{
    Set_KVTExportHead(o->head.type, output, id, label, &o->head);
    // The same object serves one point after another, so it is cleared before this point's
    // integers and doubles go in.
    Clear_KVTParam(&o->param);
    std::copy(ints, ints + 3, o->param.ints);
    // Bounded by the object's own capacity as well as by count; without a value row no double is
    // set.
    for (int k = 0; k < count && k < o->param.nDoubles && values; ++k)
        o->param.doubles[k] = values[k];
    // Runs after the fields are filled and before the write, so the callback sees the complete
    // object and its changes reach the file.
    if (change)
        change(i, o);
    Begin_NWEP_Section(-3, 0, line);
    Write_KVTExportObject(Get_NWEP_File(), o);
}

} // namespace

namespace {

// The export object of block point i: a member point (type 3), a node point (node) or a member
// point with its coordinates (xyz), both type 4.
void exportPoint(int i, bool node, bool xyz)
{
    const int output = node ? Get_Knoten_Export_Index(i) : Get_Point_Export_Index(i);
    const int count = node ? Get_Knoten_Block_Count() : Get_Point_Block_Count();
    if (!Get_NWEP_File() || i < 0 || i >= count || output < 0)
        return;
    const bool withCoordinates = node || xyz;
    // Node points and member points with coordinates share one object with room for 12 doubles;
    // plain member points have their own with 16. Each slot must always be asked for with the same
    // type and size.
    KVTExportObject *o = withCoordinates ? exportObject(nodeObject, 4, 12) : exportObject(memberObject, 3, 16);
    if (!o)
        return;
    int number = 0;
    float *row = nullptr;
    if (node)
        Get_Knoten_Node(i, &number, &row);
    else
        Get_Point_Node(i, &number, &row);
    // A plain member point exports one value, its s. The other two kinds export their coordinates,
    // at most three: a stride of 5 gives 3, a stride of 2 gives 2.
    const int coordinates = std::min(node ? Get_Knoten_Coordinates() : xyz ? Get_Point_Stride() : 1, 3);
    char label[LABEL_SIZE] = "";
    auto labelCallback = node ? callbacks.nodeLabel : callbacks.memberLabel;
    if (labelCallback)
        labelCallback(label, LABEL_SIZE, i, output, number, row);
    else if (withCoordinates)
        appendCoordinates(label, snprintf(label, sizeof label, "Knoten %d", number), row, coordinates);
    else
        snprintf(label, sizeof label, "Punkt %d: Stab %d bei s = %.2f m", output, number, row ? row[0] : 0.0f);
    const APP_DetailPoint *detail = node ? Get_KnotenPoint_Data(i) : Get_DetailPoint_Data(i);
    const int ints[3] = {number, withCoordinates ? coordinates : 0, detail->number2};
    writeExportObject(o, output, node ? Get_Knoten_Number(i) : Get_Point_Number(i), label, ints, row,
                      row ? coordinates : 0, node ? 101 : 100,
                      node ? callbacks.nodeExportObject : callbacks.memberExportObject, i);
}

} // namespace

void Write_Point_Export_Object(int i) { exportPoint(i, false, false); }
void Write_Point_Export_Object_Xyz(int i) { exportPoint(i, false, true); }
void Write_Knoten_Export_Object(int i) { exportPoint(i, true, false); }

// Spans do not nest and are not counted: a second call while one is open does nothing and its p is
// dropped, and the first End_Progress_Span closes the span.
void Begin_Progress_Span(int p)
{
    if (!spanOpen)
        Hook_RunStart(p);
    spanOpen = true;
}
void Begin_Progress_Span_Empty() { Begin_Progress_Span(0); }
// Without an open span this does nothing, so a surplus call is harmless to the hook sequence.
void End_Progress_Span()
{
    if (spanOpen)
        Hook_ProgressEnd();
    spanOpen = false;
}

void Write_BEMS_Summary(NachweisGruppe_Result *summary)
{
    if (!summary)
        return;
    // The smaller of both counts keeps i valid for the result's rows as well as for the block's
    // points.
    const int count = std::min(summary->rows, Get_Point_Block_Count());
    // Row i starts i * stride values into one flat array: with a stride of 6, row 2 starts at
    // value 12.
    auto rowOf = [&](int i) { return summary->values ? summary->values + (long)i * summary->stride : nullptr; };
    // A result without a status array reads as status 0 throughout, and the point callbacks below
    // are then skipped for every point.
    auto statusOf = [&](int i) { return summary->status ? summary->status[i] : 0; };
    char name[32];
    // If the file cannot be opened, only the table is left out; the point callbacks further down
    // still run.
    if (FILE *fp = Open_PostView_File(-1, "BEMS.PVW", nullptr, 0, name, sizeof name)) {
        std::vector<APP_DumpItem> all;
        for (int c = 0; c < summary->columns; ++c)
            all.push_back({0, c});
        const std::vector<APP_DumpItem> items = Get_Dump_Columns(8, 0, false, all);
        // The row number in the file and the point index i are separate, since one point can take
        // two rows. Points with status 0 are written here too, unlike in the callbacks below.
        For_PostView_Rows(count, [&](int row, int i) {
            Write_Dump_Row(fp, row, statusOf(i), items.data(), (int)items.size(), rowOf(i));
        });
        fclose(fp);
    }
    struct Side {
        bool on;
        int (*index)(int);
        void (*summary)(int, int, const double *, const void *);
        int (*begin)(int, int, int);
    };
    // Print and export differ only in these four entries, so one loop serves both. A side is off
    // when its channel flags exclude the summary or when none of its points is put out.
    const Side sides[2] = {
        {!(Get_NWDP_Flags() & CHANNEL_NO_SUMMARY) && Count_Printed_Points() > 0, Get_Point_Output_Index,
         callbacks.printPointSummary, Begin_NWDP_Section},
        {!(Get_NWEP_Flags() & CHANNEL_NO_SUMMARY) && Count_Exported_Points() > 0, Get_Point_Export_Index,
         callbacks.exportPointSummary, Begin_NWEP_Section}};
    for (const Side &side : sides) {
        if (!side.on || !side.summary)
            continue;
        for (int i = 0; i < count; ++i) {
            int output = side.index(i);
            if (output < 0 || statusOf(i) == 0)
                continue;
            // The section must be begun before the callback, so that what the callback writes
            // lands under this point.
            side.begin(output, 0, 100);
            side.summary(i, statusOf(i), rowOf(i), summary->sources);
        }
    }
}

namespace {

// The check the engine took up last in the running block: when the engine fails, the one that
// failed (it stops at the first failure).
Nachweis *failedCheck = nullptr;

// Passed to the engine as its filter, which makes it see each check before it is computed. Only an
// accepted check is noted, so one that was filtered out is never named as the failed one.
int noteCheckStart(Nachweis *check, void *user)
{
    const int take = Call_Check_Filter(check, user);
    if (take)
        failedCheck = check;
    return take;
}

// A failed block: the engine's line in the table of warnings, then the abort of the run with
// which check failed and why (outside a run the message line takes it). 0.
int failBlock(bool memory)
{
    const char *line = "Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!";
    const std::string text = Check_Failure_Text(failedCheck, memory);
    if (Is_NWER_Enabled()) {
        Print_NWER_Message("%s", line);
        // Prints the text line by line. For "a\nb" the pieces are "a" at 0 and "b" at 2, then at
        // becomes 4 and the loop ends. The std::min matters: find returns npos on the last line,
        // and npos + 1 would wrap at to 0 and repeat forever.
        for (size_t at = 0, end; at < text.size(); at = end + 1) {
            end = std::min(text.find('\n', at), text.size());
            // The text goes through "%s" because it can contain a check name, and a percent sign
            // in it must not be read as a format.
            Print_NWER_Message("%s", text.substr(at, end - at).c_str());
        }
    } else {
        PrintMessage("%s\n%s", line, text.c_str());
    }
    // Fatal for the run: the message record, then the abort inside a check run.
    Print_NW_Message(0, 3, "%s", text.c_str());
    return 0;
}

} // namespace

// The check is identified by its name, else by its number (" im Nachweis 12"), and not at all when
// check is null, as when the failure came before any check was taken up.
std::string Check_Failure_Text(const Nachweis *check, bool memory)
{
    std::string text = "Fehler beim Berechnen der Nachweisergebnisse";
    if (check && check->head.name && *check->head.name)
        text += std::string(" im Nachweis \"") + check->head.name + "\"";
    else if (check)
        text += " im Nachweis " + std::to_string(check->head.number);
    text += memory ? ": Speicher nicht ausreichend."
                   : ": der Nachweis konnte nicht berechnet werden (Einzelheiten unter \"Fehlermeldungen und "
                     "Warnungen\").";
    text += "\nDie Nachweise wurden nicht gef\201hrt; es liegen keine Nachweisergebnisse vor.";
    return text;
}

void Init_NachweisGruppe_Files(int blocks)
{
    if (!spanOpen)
        Hook_RunStart(0);
    // The total is one step per check plus one per block: 3 blocks with 4 checks give 15.
    Hook_Progress(0, 0, blocks * (countChecks() + 1));
    // Marks the position that Calc_NachweisGruppe_Result returns to at the start of each block, so
    // this has to run before the first block.
    Save_PostView_Block_Start();
    Open_Print_Channel();
    Open_Export_Channel();
}

int Calc_NachweisGruppe_Result()
{
    // An allocation that fails anywhere in the block makes the block's failure one of memory.
    const long failedBefore = KVTMemFailedAllocations();
    // A null result is dealt with only at the engine call below; blockStart receives the pointer
    // as it is.
    NachweisGruppe_Result *result = Create_NachweisGruppe_Result(Get_Point_Block_Count(), resultComponents);
    Reset_PostView_To_Block_Start();
    if (callbacks.blockStart)
        callbacks.blockStart(result);
    if (!(Get_NWDP_Flags() & 0x01) && Is_Print_Channel_Ready() && Get_NWDP_File()) {
        for (int i = 0; i < Get_Point_Block_Count(); ++i) {
            int output = Get_Point_Output_Index(i);
            if (output < 0)
                continue;
            Write_Point_Label(i);
            if (callbacks.memberPrintSection) {
                // The label has begun sections of its own, so the point's section is begun again
                // for the callback's output.
                Begin_NWDP_Section(output, 0, 100);
                callbacks.memberPrintSection(i);
            }
            // Called for each printed point, whether or not a section callback is installed.
            if (callbacks.memberPrintDone)
                callbacks.memberPrintDone(i);
        }
        for (int i = 0; i < Get_Knoten_Block_Count(); ++i) {
            int output = Get_Knoten_Output_Index(i);
            if (output < 0)
                continue;
            Write_Knoten_Label(i);
            if (callbacks.nodePrintSection) {
                Begin_NWDP_Section(output, 0, 101);
                callbacks.nodePrintSection(i);
            }
            if (callbacks.nodePrintDone)
                callbacks.nodePrintDone(i);
        }
    }
    if (!(Get_NWEP_Flags() & 0x01) && Is_Export_Channel_Ready() && Get_NWEP_File()) {
        for (int i = 0; i < Get_Point_Block_Count(); ++i) {
            int output = Get_Point_Export_Index(i);
            if (output < 0)
                continue;
            // An installed memberExport replaces the standard object altogether; the two keys
            // below are added in both cases.
            if (callbacks.memberExport)
                callbacks.memberExport(i);
            else
                Write_Point_Export_Object(i);
            Add_Key(-3, 0, 100, 1);
            Add_Key(output, 0, 100, 0);
            // In the export loops the done callback comes before the point's own section, the
            // reverse of the print loops.
            if (callbacks.memberExportDone)
                callbacks.memberExportDone(i);
            if (callbacks.memberExportSection) {
                Begin_NWEP_Section(output, 0, 100);
                callbacks.memberExportSection(i);
            }
        }
        for (int i = 0; i < Get_Knoten_Block_Count(); ++i) {
            int output = Get_Knoten_Export_Index(i);
            if (output < 0)
                continue;
            // Node points have no replacement callback; their object can be altered through
            // nodeExportObject.
            Write_Knoten_Export_Object(i);
            if (callbacks.nodeExportDone)
                callbacks.nodeExportDone(i);
            if (callbacks.nodeExportSection) {
                Begin_NWEP_Section(output, 0, 101);
                callbacks.nodeExportSection(i);
            }
        }
    }
    // Cleared per block, so that a failure before the first check does not name a check of the
    // block before.
    failedCheck = nullptr;
    if (!result || !Calc_Nachweis_Result(Global_NachweisGruppe, result, -1, noteCheckStart, nullptr)) {
        // The block has no results: the run ends as failed, never with the empty table read as
        // a utilisation of 0.
        Free_NachweisGruppe_Result(result);
        // Counted as a memory failure when the result could not be created or the count of failed
        // allocations has changed since the start of the block.
        const bool memory = !result || KVTMemFailedAllocations() != failedBefore;
        return failBlock(memory);
    }
    // An installed blockEnd takes the place of the standard summary. The result is freed right
    // afterwards, so a callback must not keep the pointer.
    if (callbacks.blockEnd)
        callbacks.blockEnd(result);
    else if (result->hasData)
        Write_BEMS_Summary(result);
    Free_NachweisGruppe_Result(result);
    return 1;
}

// Flag bit 0x02 leaves a channel open beyond this run. Inside a progress span the end hook is left
// to End_Progress_Span, matching the start hook that Init_NachweisGruppe_Files skipped.
void Exit_NachweisGruppe_Files()
{
    if (!(Get_NWDP_Flags() & 0x02))
        Close_NWDP_Channel();
    if (!(Get_NWEP_Flags() & 0x02))
        Close_NWEP_Channel();
    if (!spanOpen)
        Hook_RunEnd();
}

// Goes further than Clear_APP_Callbacks: the summary callbacks are dropped as well, and the export
// objects are freed and their slots nulled so that the next export creates them anew. An open span
// is only forgotten, without a call of its end hook.
void Reset_Check_Run_State()
{
    Free_KVTExportObject(memberObject);
    Free_KVTExportObject(nodeObject);
    memberObject = nodeObject = nullptr;
    callbacks = APP_Callbacks{};
    resultComponents = 1;
    spanOpen = false;
}
