// A check run end to end with the default hook table: the fixture point system (print numbers
// 30, 10, 20, 40 of member points 0..3, node 11 with print number 3), a load-case result file of
// load cases 1 (g), 2 (q1), 3 (q2) over the six member points, one check (number 3 "Schub") with
// the load collective 5 = 1.0 g + 1.0 q1 and a check value U = |component 0| per point, run in
// two blocks of three points. The node points are the check type's first further source.
//
// Component 0 of the member points: g = (0.5, 0, 0.3, 0, 0.1, 0.4), q1 = (0.5, 1.0004, 0.3,
// 1.0005, 0.1, 0.1), q2 = 7 everywhere; component 1 of point p is 0.1 p in g and 0.01 p in q1.
// So U = (1.0, 1.0004, 0.6, 1.0005, 0.2, 0.5) and component 1 of the collective is 0.11 p.
#include "orvoextr/extrem/nwhooks.h"

#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwcaption.h"
#include "orvoextr/extrem/nwchannel.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwpvw.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwrun.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "orvoextr/extrem/tests/layerfixture.h"
#include "orvoextr/extrem/tests/lfresfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

const double kG0[6] = {0.5, 0, 0.3, 0, 0.1, 0.4};
const double kQ10[6] = {0.5, 1.0004, 0.3, 1.0005, 0.1, 0.1};

// Node values (2 nodes x 2 components) of load cases 1, 2, 3.
const double kNodeG[4] = {1, 0, 2, 0};
const double kNodeQ1[4] = {0.5, 1, 0.25, 1};
const double kNodeQ2[4] = {9, 9, 9, 9};

Lastfall_Result_Set *memberSet = nullptr;
std::vector<std::string> seen;
void *seenUser = nullptr;
int userWord_ = 0;

int memberLastfall(int number, int, void *, Result_Values *out)
{
    for (int k = 0; k < memberSet->count; ++k)
        if (memberSet->numbers[size_t(k)] == number) {
            Lastfall_Result_Row row;
            if (!Get_Lastfall_Result_Row(number, k + 1, memberSet, memberSet->blockCount, 0, &row))
                return 0;
            *out = {const_cast<double *>(row.values), row.count, 2, row.stride};
            return 1;
        }
    return 0;
}

int nodeLastfall(int number, int, void *, Result_Values *out)
{
    const double *b = number == 1 ? kNodeG : number == 2 ? kNodeQ1 : number == 3 ? kNodeQ2 : nullptr;
    if (!b)
        return 0;
    *out = {const_cast<double *>(b), Get_Knoten_Block_Count(), 2, 2};
    return 1;
}

// U = |component 0|; flags the point with U = 0.6 (bit 28) to have it reported.
int lkPoint(NachweisData *, int point, double *values, double *checks, void *object, ExtrInfo_Entry *)
{
    checks[0] = std::fabs(values[0]);
    Print_Lastkollektiv_Header(point, static_cast<Lastkollektiv *>(object));
    if (FILE *fp = Get_Point_Print_Stream())
        fprintf(fp, "  U = %.4f\n", checks[0]);
    return std::fabs(checks[0] - 0.6) < 1e-9 ? 0x10000001 : 1;
}

const NachweisTypDescriptor *lookupDesc = nullptr;
const NchwTypDef *lookup(int, int *objects)
{
    *objects = 0;
    return reinterpret_cast<const NchwTypDef *>(lookupDesc);
}

class HookRun : public PointLayerTest {
protected:
    void SetUp() override
    {
        PointLayerTest::SetUp();
        seen.clear();
        seenUser = nullptr;
        memberSet = &set;
        lookupDesc = &desc;
        hooks = Get_Default_Nachweis_Hooks();
        hooks.user = &userWord;
        previousGroup = Global_NachweisGruppe;
        Global_NachweisGruppe = group;
    }
    void TearDown() override
    {
        Global_NachweisGruppe = previousGroup;
        Free_NachweisGruppe(group);
        Close_Lastfall_Result_Set(&set);
        PointLayerTest::TearDown();
    }

    Nachweis *addCheck()
    {
        Nachweis *n = Create_Nachweis(0, 3, 3, "Schub", 0, Create_NachweisData(0, 0, 0, lookup));
        Add_NachweisGruppe_Nachweis(group, n);
        Lastkollektiv *k = Create_Lastkollektiv(0, 5, 5, "LK");
        Add_Lastkollektiv_Zeile(k, 2, model.g, 1.0, 1.0);
        Add_Lastkollektiv_Zeile(k, 2, model.q1, 1.0, 1.0);
        k->owner = n;
        Add_Nachweis_Lastkollektiv(n, k);
        return n;
    }
    void writeResults()
    {
        std::vector<unsigned char> b = resultFile({100001, 100002, 100003}, 6, 2, [](int lc, int p, int c) {
            if (lc == 2)
                return 7.0;
            return c == 0 ? (lc == 0 ? kG0 : kQ10)[p] : (lc == 0 ? 0.1 : 0.01) * p;
        });
        std::ofstream out(KVTComponentFile(".LFE"), std::ios::binary);
        out.write(reinterpret_cast<const char *>(b.data()), (std::streamsize)b.size());
    }
    // Runs the check group in blocks of three member points (the node points in the first).
    void run()
    {
        writeResults();
        ASSERT_EQ(Open_Lastfall_Result_Set(".LFE", &set), 1);
        Init_NachweisGruppe_Files(2);
        for (int block = 0; block < 2; ++block) {
            Set_Point_Block(3 * block, 3);
            Set_Knoten_Block(block == 0 ? 0 : 2, block == 0 ? 2 : 0);
            ASSERT_EQ(Read_Lastfall_Result_Block(2, 3 * block, 3, &set, nullptr), 1);
            desc.points = 3;
            nodeSource.rows = Get_Knoten_Block_Count();
            Calc_NachweisGruppe_Result();
        }
        Exit_NachweisGruppe_Files();
    }

    GoldenActions model;
    Lastfall_Result_Set set;
    int userWord = 0;
    GetResult_Table getter{2, memberLastfall, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0};
    GetResult_Table nodeGetter{2, nodeLastfall, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0};
    Point_Callback_Table callbacks{1, nullptr, nullptr, lkPoint, nullptr, nullptr, nullptr};
    Nachweis_Hook_Table hooks{};
    Result_Source nodeSource{nullptr, 0, nullptr, &nodeGetter};
    NachweisTypDescriptor desc{3, nullptr, 0, nullptr, nullptr, &getter, &callbacks, &hooks, 1, &nodeSource};
    NachweisGruppe *group = Create_NachweisGruppe_Empty();
    NachweisGruppe *previousGroup = nullptr;
};

// The printed text of one member point's sections as the print list holds them: from its label
// to the next label.
std::string pointText(const std::string &list, const std::string &label)
{
    size_t at = list.find(label);
    if (at == std::string::npos)
        return "<missing " + label + ">";
    size_t end = list.find("#CONTENTS", at);
    return list.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST_F(HookRun, TwoBlocksWriteThePrintListPostViewFilesAndSummaries)
{
    addCheck();
    Set_Nachweis_Source_Recording(1);
    Close_NWER_File();
    APP_Callbacks &cb = Get_APP_Callbacks();
    cb.printCheckStart1 = [](int i, NachweisData *, Nachweis *check, void *user, int) {
        seenUser = user;
        fprintf(Get_NWDP_File(), "Beginn Nachweis %d\n", check->head.number);
        seen.push_back("start " + std::to_string(Get_Point_Number(i)));
    };
    cb.printCheckStart3 = [](int i, NachweisData *, Nachweis *, void *, int) {
        fprintf(Get_Point_Print_Stream(), "Kopf %d\n", Get_Point_Number(i));
    };
    cb.printCheckEnd = [](int i, NachweisData *, Nachweis *, void *, int, int status, int n1, const double *,
                          const double *, int m1, const double *, const double *cmax, ExtrInfo *) {
        seen.push_back("end " + std::to_string(Get_Point_Number(i)) + " " + std::to_string(status) + " " +
                       std::to_string(n1) + " " + std::to_string(m1));
        Print_Point_Max_Ausnutzung(i, cmax[0]);
    };
    cb.printCheckEnd2 = [](int, const Result_MinMax *, Nachweis *, ExtrInfo *) {
        fputs("Ende Nachweis\n", Get_NWDP_File());
    };
    cb.printCheckEndNode = [](int i, const Result_MinMax *env, Nachweis *, ExtrInfo *) {
        fprintf(Get_NWDP_File(), "Knoten max %.2f\n", Get_MinMax_Row_Max(env, i)[0]);
    };
    cb.printLastkollektiv = [](int node, double *row, Lastkollektiv *lk, ExtrInfo_Entry *source) {
        char label[100] = "";
        Format_ExtrInfo_Text(label, sizeof label, source, 0, nullptr);
        seen.push_back("node " + std::to_string(node) + " lk " + std::to_string(lk->head.number) + " " +
                       std::to_string(row[0]) + " " + label);
        return 1;
    };
    // The export side: points 1 (export number 7) and 4 (number 5).
    cb.exportCheckStart3 = [](int i, NachweisData *, Nachweis *, void *, int) {
        fprintf(Get_Point_Export_Stream(), "Export Kopf %d\n", Get_Point_Number(i));
    };
    cb.exportCheckEnd2 = [](int i, const Result_MinMax *env, Nachweis *, ExtrInfo *) {
        fprintf(Get_NWEP_File(), "Export Ende %d: %.4f\n", Get_Point_Number(i), Get_MinMax_Row_Max(env, i)[0]);
    };
    run();

    const std::string ex = file(".EX2");
    size_t e2 = ex.find("Export Ende 2: 1.0004\n"), e5 = ex.find("Export Ende 5: 0.2000\n");
    EXPECT_NE(e2, std::string::npos) << ex;
    EXPECT_NE(e5, std::string::npos) << ex;
    EXPECT_NE(ex.find("Export Kopf 2\n", e2), std::string::npos) << ex;  // the spool follows
    EXPECT_FALSE(exists("EXND.TMP"));

    // The check start and end reach the printed member points in point order (the export-only
    // point 5 and the points without output number get nothing); status 1 per collective. The
    // node value hook sees the printed node 0 only (node 1 is exported).
    EXPECT_EQ(seen, (std::vector<std::string>{"start 1", "start 2", "start 3", "node 0 lk 5 1.500000 Lf1+Lf2",
                                              "end 1 1 3 2", "end 2 1 3 2",
                                              "end 3 268435457 3 2", "start 4", "end 4 1 3 2"}));
    EXPECT_EQ(seenUser, &userWord);  // the table's slot 10

    const std::string list = file("NWLB.PVL");
    EXPECT_EQ(list.find("#{"), std::string::npos) << list;
    EXPECT_EQ(list.find("#}"), std::string::npos) << list;
    EXPECT_FALSE(exists("NWND.TMP"));
    EXPECT_FALSE(exists("NWDP.TMP"));
    // Rank order 10, 20, 30, 40, then the node.
    size_t p10 = list.find("Detailnachweispunkt 10:"), p20 = list.find("Detailnachweispunkt 20:"),
           p30 = list.find("Detailnachweispunkt 30:"), p40 = list.find("Detailnachweispunkt 40:"),
           node = list.find("Detailnachweisknoten 11");
    ASSERT_NE(p40, std::string::npos) << list;
    EXPECT_TRUE(p10 < p20 && p20 < p30 && p30 < p40 && p40 < node) << list;

    // Point 1 (output 10): U = 0 + 1.0004 is satisfied; its spool text follows its own output.
    EXPECT_EQ(pointText(list, "Detailnachweispunkt 10:"),
              "Detailnachweispunkt 10:  Stab 1 bei s = 1.00 m\n\n"
              "\n#SHOWTABLE\n1 0 0\n \316HDetailnachweispunkt 10:  Stab 1 bei s = 1.00 m\316r\n0 0 -1 -1\n"
              "#END_OF_TEXT\n"
              "Beginn Nachweis 3\n"
              "Ende Nachweis\n#END_OF_TEXT\n"
              "Kopf 2\n"
              "  \316bLastkollektiv 5:\316r LK\n  U = 1.0004\n"
              "   Max. Ausnutzung:  U = 1.000  \363  1   \210   \316bNachweis erf\201llt\316r\n"
              "#END_OF_TEXT\n#SETFLAGS\n 0\n\n\n");
    // Point 3 (output 40), second block: U = 1.0005 is not.
    std::string p = pointText(list, "Detailnachweispunkt 40:");
    EXPECT_NE(p.find("   Max. Ausnutzung:  U = 1.000  >  1   \210   \316bNachweis nicht erf\201llt\316r\n"),
              std::string::npos) << p;
    EXPECT_NE(p.find("Beginn Nachweis 3\n"), std::string::npos) << p;
    // The node point: its check end from the node result (max component 0 of 1.0 g + 1.0 q1).
    EXPECT_NE(list.find("Knoten max 1.50\n"), std::string::npos) << list;

    // The flagged point 2 (U = 0.6) is reported while the load-collective file is written.
    Reset_NW_Message_State();
    std::string erf = file("nw.erf");
    EXPECT_NE(erf.find("3 Lastkollektiv 5 2 1\n"), std::string::npos) << erf;

    // Load-collective file: head on the first block, rows 1, 2-3, 4-5 | 6, 7, 8 continuing in the
    // second block (component 0, component 1, U); the node rows of the first block follow the
    // member rows of that block.
    Set_Dump_Flags(6);
    EXPECT_EQ(file("N000.PVW"),
              "POSTVIEW 200\n\2565\257\n\256LK\257\n\256 \257\n"
              " 1 1\n 1.00000e+00 0.00000e+00 1.00000e+00\n"
              " 2 1\n 1.00040e+00 1.10000e-01 1.00040e+00\n"
              " 3 1\n 1.00040e+00 1.10000e-01 1.00040e+00\n"
              " 4 268435457\n 6.00000e-01 2.20000e-01 6.00000e-01\n"
              " 5 268435457\n 6.00000e-01 2.20000e-01 6.00000e-01\n"
              " 1.50000e+00 1.00000e+00\n"
              " 2.25000e+00 1.00000e+00\n"
              " 6 1\n 1.00050e+00 3.30000e-01 1.00050e+00\n"
              " 7 1\n 2.00000e-01 4.40000e-01 2.00000e-01\n"
              " 8 1\n 5.00000e-01 5.50000e-01 5.00000e-01\n");
    // The check's index lists the collective file and the summary.
    EXPECT_EQ(file("A000.PVW"), "POSTVIEW 200\n0\n3 \256Nachweis 3\257 \256Schub\257\n"
                                "1\n0 \256Lastkollektiv\257\n0 \256N000.PVW\257\n-1\n"
                                "1\n0 \256Zusammenfassung Nachweis\257\n0 \256T000.PVW\257\n-1\n-1\n");
    // The check summary: min and max of both components and of U per point (one load collective:
    // min = max), then the node rows of the node result.
    std::string t = file("T000.PVW");
    EXPECT_NE(t.find(" 2 1\n 1.00040e+00 1.00040e+00 1.10000e-01 1.10000e-01 1.00040e+00 1.00040e+00\n"),
              std::string::npos) << t;
    EXPECT_NE(t.find(" 2.25000e+00 2.25000e+00 1.00000e+00 1.00000e+00\n"), std::string::npos) << t;
    EXPECT_NE(t.find(" 8 1\n 5.00000e-01 5.00000e-01 5.50000e-01 5.50000e-01 5.00000e-01 5.00000e-01\n"),
              std::string::npos) << t;
}

TEST_F(HookRun, ExtremizationFileBeforeTheCollectiveInTheIndex)
{
    Nachweis *n = addCheck();
    Extremierung *e = model.golden(0, 8);
    Extremierung *sub = Create_Extremierung(2, 1, 1, "U");
    Add_Extremierung_Zeile(sub, 2, model.g, 1.0, 1.0, 1.0, 1.0);
    Add_Extremierung_Unterextremierung(e, sub);
    e->owner = n;
    Add_Nachweis_Extremierung(n, e);
    writeResults();
    ASSERT_EQ(Open_Lastfall_Result_Set(".LFE", &set), 1);
    Init_NachweisGruppe_Files(1);
    Set_Point_Block(0, 6);
    Set_Knoten_Block(0, 2);
    ASSERT_EQ(Read_Lastfall_Result_Block(2, 0, 6, &set, nullptr), 1);
    desc.points = 6;
    nodeSource.rows = 2;
    Calc_NachweisGruppe_Result();
    Exit_NachweisGruppe_Files();

    // One file per top-level extremization (none for the nested one), one for the collective.
    EXPECT_TRUE(exists("X000.PVW"));
    EXPECT_FALSE(exists("X001.PVW"));
    EXPECT_EQ(file("A000.PVW"), "POSTVIEW 200\n0\n3 \256Nachweis 3\257 \256Schub\257\n"
                                "1\n0 \256Extremierung\257\n0 \256X000.PVW\257\n-1\n"
                                "1\n0 \256Lastkollektiv\257\n0 \256N000.PVW\257\n-1\n"
                                "1\n0 \256Zusammenfassung Nachweis\257\n0 \256T000.PVW\257\n-1\n-1\n");
    // An extremization with a nested one is the envelope of the nested ones: here 1.0 g. Eight
    // rows; each row min and max of both components, then of U (no extremization callback: 0,
    // status 0). Point 5: g = (0.4, 0.5).
    std::string x = file("X000.PVW");
    EXPECT_NE(x.find(" 8 0\n 4.00000e-01 4.00000e-01 5.00000e-01 5.00000e-01 0.00000e+00 0.00000e+00\n"),
              std::string::npos) << x;
    EXPECT_EQ(x.find(" 9 "), std::string::npos) << x;
    // The node rows of the envelope (1.0 g at the nodes: (1, 0) and (2, 0)), min and max of both
    // components, follow the member rows.
    EXPECT_NE(x.find(" 8 0\n 4.00000e-01 4.00000e-01 5.00000e-01 5.00000e-01 0.00000e+00 0.00000e+00\n"
                     " 1.00000e+00 1.00000e+00 0.00000e+00 0.00000e+00\n"
                     " 2.00000e+00 2.00000e+00 0.00000e+00 0.00000e+00\n"),
              std::string::npos) << x;
    // The check's node result: the envelope of 1.0 g and of the collective 1.0 g + 1.0 q1 ((1.5, 1)
    // and (2.25, 1)).
    std::string t = file("T000.PVW");
    EXPECT_NE(t.find(" 1.00000e+00 1.50000e+00 0.00000e+00 1.00000e+00\n"
                     " 2.00000e+00 2.25000e+00 0.00000e+00 1.00000e+00\n"),
              std::string::npos) << t;
}

TEST_F(HookRun, ProgressTotalOfACheck)
{
    Nachweis *n = Create_Nachweis(0, 4, 4, "", 0, Create_NachweisData(0, 0, 0, lookup));
    Add_NachweisGruppe_Nachweis(group, n);
    for (int k = 1; k <= 2; ++k)
        New_Nachweis_Extremierung(n, 2, k, k, "E");
    for (int k = 1; k <= 3; ++k)
        Add_Nachweis_Lastkollektiv(n, Create_Lastkollektiv(0, k, k, "LK"));
    Add_Nachweis_LastkollektivGruppe(n, Create_LastkollektivGruppe(0, 1, 1, "G", 0, nullptr));
    Set_Point_Block(0, 6);
    EXPECT_EQ(Default_Init_Nachweis(n->data ? static_cast<NachweisData *>(n->data) : nullptr, n, nullptr, -1), 1);
    EXPECT_EQ(Get_Nachweis_Progress_Total(), 13);
    EXPECT_STREQ(Get_Last_Caption(), "1 bis 6 von 6");
    callbacks.node = [](NachweisData *, int, Nachweis_Node_Data *) { return 1; };
    Default_Init_Nachweis(static_cast<NachweisData *>(n->data), n, nullptr, -1);
    EXPECT_EQ(Get_Nachweis_Progress_Total(), 14);
    EXPECT_EQ(Default_Exit_Nachweis(static_cast<NachweisData *>(n->data), n, nullptr, nullptr, -1), 1);
    // A further source leaves everything alone.
    EXPECT_EQ(Default_Init_Nachweis(static_cast<NachweisData *>(n->data), n, nullptr, 0), 1);
    EXPECT_EQ(Get_Nachweis_Progress_Total(), 14);
}

TEST_F(HookRun, NodeDataAndPointSelector)
{
    void *a = nullptr;
    EXPECT_EQ(Get_Nachweis_Node_Data(2, &a, nullptr, nullptr), 0);
    Get_APP_Callbacks().nodeData = [](int index, void **r1, void **, void **) {
        *r1 = &userWord_;
        return index + 1;
    };
    EXPECT_EQ(Get_Nachweis_Node_Data(2, &a, nullptr, nullptr), 3);
    EXPECT_EQ(a, &userWord_);
    const int descriptor[2] = {7, 9};
    APP_Point_Selector selector{[](int first, int second, void *user, int value) {
                                    return first * 100 + second * 10 + value + (user ? 1000 : 0);
                                },
                                &userWord_};
    EXPECT_EQ(Call_Point_Selector(descriptor, &selector, 3), 1793);
    EXPECT_EQ(Call_Point_Selector(nullptr, &selector, 3), 0);
    EXPECT_EQ(Call_Point_Selector(descriptor, nullptr, 3), 0);
    Set_Point_Message_Callback([](int, const float *, int, int, const char *, int) { return 1; });
    Clear_APP_Callbacks();
    EXPECT_EQ(Get_APP_Callbacks().nodeData, nullptr);
}

} // namespace
