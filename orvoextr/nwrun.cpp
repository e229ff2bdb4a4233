// The check run over blocks of points.
#include "orvoextr/nwrun.h"

#include "mutools/usercomment.h"
#include "orvoextr/einwgruppe.h"
#include "orvoextr/lastmodell.h"
#include "orvoextr/nwcaption.h"
#include "orvoextr/nwchannel.h"
#include "orvoextr/nwdetail.h"
#include "orvoextr/nwdump.h"
#include "orvoextr/nwmessage.h"
#include "orvoextr/nwpktsys.h"
#include "orvoextr/nwpvw.h"
#include "orvoextr/nwreport.h"
#include "platform/orvowin/message.h"
#include "tqvsbnw/libhooks.h"

#include "kvtlib/kvtfile.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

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

void labelSection(int output, int line, const char *label, const std::string &text)
{
    if (!*label)
        return;
    Begin_NWDP_Section(output, 0, line);
    fprintf(Get_NWDP_File(), "\n#CONTENTS\n %s\n", label);
    if (!text.empty()) {
        Begin_NWDP_Section(output, 0, line);
        Print_User_Comment(Get_NWDP_File(), text.c_str());
    }
}

} // namespace

APP_Callbacks &Get_APP_Callbacks() { return callbacks; }

void Clear_APP_Callbacks()
{
    APP_Callbacks keep{};
    keep.printPointSummary = callbacks.printPointSummary;
    keep.exportPointSummary = callbacks.exportPointSummary;
    callbacks = keep;
    Set_Point_Message_Callback(nullptr);
    Set_PostView_Title_Callback(nullptr);
}

void Set_Result_Components(int n) { resultComponents = n < 1 ? 1 : n; }

int Call_Check_Filter(Nachweis *check, void *user)
{
    return callbacks.checkFilter ? callbacks.checkFilter(check, user) : 1;
}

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

void Write_Knoten_Label(int i)
{
    int output = Get_Knoten_Output_Index(i);
    if (!Get_NWDP_File() || i < 0 || i >= Get_Knoten_Block_Count() || output < 0)
        return;
    char label[LABEL_SIZE] = "";
    int node = 0;
    float *row = nullptr;
    Get_Knoten_Node(i, &node, &row);
    if (callbacks.nodeLabel) {
        callbacks.nodeLabel(label, LABEL_SIZE, i, output, node, row);
    } else {
        int n = snprintf(label, sizeof label, "Detailnachweisknoten %d", node);
        static const char *const axis[3] = {" bei x = %.2f m", ", y = %.2f m", ", z = %.2f m"};
        for (int k = 0; k < 3 && k < Get_Knoten_Coordinates() && row && n >= 0 && n < LABEL_SIZE; ++k)
            n += snprintf(label + n, sizeof label - n, axis[k], row[k]);
    }
    labelSection(output, 101, label, Get_KnotenPoint_Data(i)->text);
}

void Write_Point_Export_Object(int) {}
void Write_Knoten_Export_Object(int) {}

void Begin_Progress_Span(int p)
{
    if (!spanOpen)
        Hook_RunStart(p);
    spanOpen = true;
}
void Begin_Progress_Span_Empty() { Begin_Progress_Span(0); }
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
    const int count = std::min(summary->rows, Get_Point_Block_Count());
    auto rowOf = [&](int i) { return summary->values ? summary->values + (long)i * summary->stride : nullptr; };
    auto statusOf = [&](int i) { return summary->status ? summary->status[i] : 0; };
    char name[32];
    if (FILE *fp = Open_PostView_File(-1, "BEMS.PVW", nullptr, 0, name, sizeof name)) {
        std::vector<APP_DumpItem> all;
        for (int c = 0; c < summary->columns; ++c)
            all.push_back({0, c});
        const std::vector<APP_DumpItem> items = Get_Dump_Columns(8, 0, false, all);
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
            side.begin(output, 0, 100);
            side.summary(i, statusOf(i), rowOf(i), summary->sources);
        }
    }
}

void Init_NachweisGruppe_Files(int blocks)
{
    if (!spanOpen)
        Hook_RunStart(0);
    Hook_Progress(0, 0, blocks * (countChecks() + 1));
    Save_PostView_Block_Start();
    Open_Print_Channel();
    Open_Export_Channel();
}

void Calc_NachweisGruppe_Result()
{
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
                Begin_NWDP_Section(output, 0, 100);
                callbacks.memberPrintSection(i);
            }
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
            if (callbacks.memberExport)
                callbacks.memberExport(i);
            else
                Write_Point_Export_Object(i);
            Add_Key(-3, 0, 100, 1);
            Add_Key(output, 0, 100, 0);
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
            Write_Knoten_Export_Object(i);
            if (callbacks.nodeExportDone)
                callbacks.nodeExportDone(i);
            if (callbacks.nodeExportSection) {
                Begin_NWEP_Section(output, 0, 101);
                callbacks.nodeExportSection(i);
            }
        }
    }
    if (!Calc_Nachweis_Result(Global_NachweisGruppe, result, -1, Call_Check_Filter, nullptr)) {
        const char *text = "Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!";
        if (Is_NWER_Enabled())
            Print_NWER_Message("%s", text);
        else
            PrintMessage("%s", text);
    }
    if (callbacks.blockEnd)
        callbacks.blockEnd(result);
    else if (result && result->hasData)
        Write_BEMS_Summary(result);
    Free_NachweisGruppe_Result(result);
}

void Exit_NachweisGruppe_Files()
{
    if (!(Get_NWDP_Flags() & 0x02))
        Close_NWDP_Channel();
    if (!(Get_NWEP_Flags() & 0x02))
        Close_NWEP_Channel();
    if (!spanOpen)
        Hook_RunEnd();
}

void Reset_Check_Run_State()
{
    callbacks = APP_Callbacks{};
    resultComponents = 1;
    spanOpen = false;
}
