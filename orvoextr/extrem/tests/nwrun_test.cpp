// A two-block check run over the fixture point system (print numbers 30, 10, 20, 40 of member
// points 0..3 at s = 0..3 on member 1, node 11 at x = 3.5 with print number 3) without a check
// group: the labels reach the print list in rank order and the engine failure of each block is
// reported into the error table; a failed block writes no summary and, inside a check run, ends
// the run with which check failed and why.
#include "orvoextr/extrem/nwrun.h"

#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtmem.h"
#include "kvtlib/kvttext.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwchannel.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwpvw.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/tests/pktsysfixture.h"

#include "orvoextr/extrem/tests/layerfixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;

class CheckRun : public PointLayerTest {
protected:
    void SetUp() override
    {
        PointLayerTest::SetUp();
        calls.clear();
    }
};

TEST_F(CheckRun, TwoBlocksWriteLabelsInRankOrder)
{
    // A control point with a text at member 1, s = 1.0 (point 1).
    FILE *cp = tmpfile();
    fputs("CONTROLPOINTS\n1\n1 1\n1 0 0 0 1.0\n", cp);
    Write_Text_Block(cp, "Auflager links");
    fputs("\n1 0\n0\n", cp);
    rewind(cp);
    ASSERT_EQ(Read_ControlPoints(cp, nullptr, 1, nullptr, 2, nullptr), 1);
    fclose(cp);

    Close_NWER_File();  // the error table takes the engine's failures
    APP_Callbacks &cb = Get_APP_Callbacks();
    cb.memberPrintSection = [](int i) { fprintf(Get_NWDP_File(), "Nachweis am Punkt %d\n", Get_Point_Number(i)); };
    cb.memberPrintDone = [](int i) { calls.push_back("done " + std::to_string(Get_Point_Number(i))); };
    cb.blockStart = [](NachweisGruppe_Result *) { calls.push_back("start"); };
    Init_NachweisGruppe_Files(2);
    Set_Point_Block(0, 3);
    Set_Knoten_Block(0, 2);
    EXPECT_EQ(Calc_NachweisGruppe_Result(), 0);
    Set_Point_Block(3, 3);
    Set_Knoten_Block(2, 0);
    EXPECT_EQ(Calc_NachweisGruppe_Result(), 0);
    Set_Point_Block(6, 0);
    Exit_NachweisGruppe_Files();

    EXPECT_EQ(calls, (std::vector<std::string>{"start", "done 1", "done 2", "done 3", "start", "done 4"}));
    std::string list = file("NWLB.PVL");
    const char *order[] = {"Detailnachweispunkt 10:  Stab 1 bei s = 1.00 m\n",
                           "Auflager links",
                           "Detailnachweispunkt 20:  Stab 1 bei s = 2.00 m\n",
                           "Detailnachweispunkt 30:  Stab 1 bei s = 0.00 m\n",
                           "Nachweis am Punkt 1",
                           "Detailnachweispunkt 40:  Stab 1 bei s = 3.00 m\n",
                           "Nachweis am Punkt 4",
                           "Detailnachweisknoten 11 bei x = 3.50 m, y = 0.00 m"};
    size_t at = 0;
    for (const char *text : order) {
        size_t found = list.find(text, at);
        ASSERT_NE(found, std::string::npos) << text << "\n" << list;
        at = found;
    }
    EXPECT_NE(list.find("\n#CONTENTS\n Detailnachweispunkt 10:"), std::string::npos);
    // The contents entry is not printed on the page: the label heads the point's block as well
    // (in the heading style, without its line end).
    EXPECT_NE(list.find("\n#SHOWTABLE\n1 0 0\n \316HDetailnachweispunkt 10:  Stab 1 bei s = 1.00 m\316r\n"
                        "0 0 -1 -1\n#END_OF_TEXT\n"),
              std::string::npos);
    EXPECT_EQ(list.find("#{"), std::string::npos);
    EXPECT_EQ(KVTComponentFileExists("NWDP.TMP"), 0);

    // Without a check group the engine fails in both blocks; each failure is reported.
    std::string errors = file("ORVONWER.TMP");
    size_t first = errors.find("Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!");
    ASSERT_NE(first, std::string::npos) << errors;
    EXPECT_NE(errors.find("Fehler beim Berechnen", first + 10), std::string::npos);
}

// A check that fails ends the run: the abort says why (memory that one of the block's allocations
// could not get, each in turn, else the engine's failure with the table of warnings) and names
// the check once one is being calculated; the block writes no summary
// (its empty table would read as a utilisation of 0), and nothing is left allocated.
TEST_F(CheckRun, AFailedCheckEndsTheRunWithoutASummary)
{
    NachweisGruppe *group = Create_NachweisGruppe_Empty();
    Nachweis *check = New_NachweisGruppe_Nachweis(group, 0, 7, 7, "Tragf\204higkeit", 221,
                                                  Create_NachweisData(221, 10, 10, nullptr));
    // A load collective without a result source: the engine cannot rate it.
    New_Nachweis_Lastkollektiv(check, 0, 1, 1, "LK1");
    Global_NachweisGruppe = group;
    static int ends;
    // The block run with allocation failAt failing (0: none): the abort's text, "" without one.
    auto run = [](int failAt, bool *failed) {
        ends = 0;
        Get_APP_Callbacks().blockEnd = [](NachweisGruppe_Result *) { ++ends; };
        Init_NachweisGruppe_Files(1);
        Set_Point_Block(0, 3);
        const long before = KVTMemFailedAllocations();
        std::string text;
        {
            CheckRunScope scope;
            KVTMemFailAt(failAt);
            try {
                Calc_NachweisGruppe_Result();
            } catch (const CheckRunAbort &abort) {
                text = abort.text();
            }
            KVTMemFailAt(0);
        }
        *failed = KVTMemFailedAllocations() != before;
        Set_Point_Block(3, 0);
        Exit_NachweisGruppe_Files();
        return text;
    };
    const std::string named = "Fehler beim Berechnen der Nachweisergebnisse im Nachweis \"Tragf\204higkeit\": ";
    const std::string closing = "\nDie Nachweise wurden nicht gef\201hrt; es liegen keine Nachweisergebnisse vor.";
    bool failed = false;
    EXPECT_EQ(run(0, &failed), named + "der Nachweis konnte nicht berechnet werden (Einzelheiten unter "
                                       "\"Fehlermeldungen und Warnungen\")." + closing);
    EXPECT_FALSE(failed);
    EXPECT_EQ(ends, 0);
    // What the first run left (the channels' objects kept for the process) stays as it is.
    const long live = KVTMemLiveBlocks();
    int failures = 0;
    for (int k = 1; k < 200; ++k) {
        SCOPED_TRACE(k);
        const std::string text = run(k, &failed);
        if (!failed)
            break;
        EXPECT_EQ(ends, 0);
        ++failures;
        // Before the engine takes up the check (the block's table) the text names none.
        if (text != "Fehler beim Berechnen der Nachweisergebnisse: Speicher nicht ausreichend." + closing) {
            EXPECT_EQ(text, named + "Speicher nicht ausreichend." + closing);
        }
    }
    EXPECT_GT(failures, 2);
    EXPECT_EQ(KVTMemLiveBlocks(), live);
    Global_NachweisGruppe = nullptr;
    Free_NachweisGruppe(group);
}

TEST_F(CheckRun, CallbacksClearedButThePointSummaries)
{
    APP_Callbacks &cb = Get_APP_Callbacks();
    cb.memberPrintDone = [](int) {};
    cb.printPointSummary = [](int, int, const double *, const void *) {};
    cb.exportPointSummary = [](int, int, const double *, const void *) {};
    cb.checkFilter = [](Nachweis *, void *) { return 0; };
    EXPECT_EQ(Call_Check_Filter(nullptr, nullptr), 0);
    Clear_APP_Callbacks();
    EXPECT_EQ(cb.memberPrintDone, nullptr);
    EXPECT_EQ(cb.checkFilter, nullptr);
    EXPECT_NE(cb.printPointSummary, nullptr);
    EXPECT_NE(cb.exportPointSummary, nullptr);
    EXPECT_EQ(Call_Check_Filter(nullptr, nullptr), 1);
}

TEST_F(CheckRun, ExitKeepsAChannelWithItsNoCloseFlag)
{
    Init_NachweisGruppe_Files(1);
    Set_NWDP_Flags(0x02);
    Exit_NachweisGruppe_Files();
    EXPECT_NE(Get_NWDP_File(), nullptr);
    Close_Print_Channel();  // the caller closes it later
    EXPECT_EQ(Get_NWDP_File(), nullptr);
    Set_NWDP_Flags(0);
}

} // namespace

namespace {

TEST_F(CheckRun, SummaryFileRowsAcrossTwoBlocks)
{
    Set_Dump_Flags(6);
    static std::vector<int> summarized;
    summarized.clear();
    Get_APP_Callbacks().printPointSummary = [](int i, int status, const double *row, const void *) {
        summarized.insert(summarized.end(), {Get_Point_Number(i), status, int(row[1])});
    };
    Init_NachweisGruppe_Files(2);
    for (int block = 0; block < 2; ++block) {
        Set_Point_Block(3 * block, 3);
        NachweisGruppe_Result *r = Create_NachweisGruppe_Result(3, 2);
        ASSERT_NE(r, nullptr);
        r->hasData = 1;
        for (int i = 0; i < 3; ++i) {
            r->values[i * r->stride] = 0.25 * (3 * block + i);
            r->values[i * r->stride + 1] = 10 + 3 * block + i;
            r->status[i] = i == 1 ? 4 : 0;
        }
        Write_BEMS_Summary(r);
        Free_NachweisGruppe_Result(r);
    }
    Exit_NachweisGruppe_Files();
    // Signed member numbers -1, 1, 1 | -1, -2, -2: rows 1, 2-3, 4-5 | 6, 7, 8.
    EXPECT_EQ(file("BEMS.PVW"),
              "POSTVIEW 200\n\2560\257\n\256Zusammenfassung\257\n\256 \257\n"
              " 1 0\n 0.00000e+00 1.00000e+01\n"
              " 2 4\n 2.50000e-01 1.10000e+01\n 3 4\n 2.50000e-01 1.10000e+01\n"
              " 4 0\n 5.00000e-01 1.20000e+01\n 5 0\n 5.00000e-01 1.20000e+01\n"
              " 6 0\n 7.50000e-01 1.30000e+01\n"
              " 7 4\n 1.00000e+00 1.40000e+01\n"
              " 8 0\n 1.25000e+00 1.50000e+01\n");
    // Points with a status word: point 2 (printed, number 10) and point 5 (export only).
    EXPECT_EQ(summarized, (std::vector<int>{2, 4, 11}));
}

} // namespace

namespace {

TEST_F(CheckRun, ExportObjectsOfPointsAndNodes)
{
    ASSERT_EQ(Open_Export_Channel(), 1);
    Set_Point_Block(0, 6);
    Set_Knoten_Block(0, 2);
    Write_Knoten_Export_Object(0);  // node 11 has no export number: nothing
    Write_Knoten_Export_Object(1);  // node 12 at x = 4.5, y = 1 (two coordinates), export number 9
    Write_Point_Export_Object(4);   // point 4 at s = 4 on member 2, export number 5
    Write_Point_Export_Object(7);   // outside the block
    Flush_NWEP_File();
    std::string ep = file("NWEP.TMP");
    // Head (type 4, export number, name, ID = absolute node number 2), class kind 1, three
    // integers (node, 2 coordinates, no detail record) and twelve doubles x, y, z = 0, ..., then
    // the empty class data and the end mark.
    size_t node = ep.find("0x4 9 \256Knoten 12 bei x = 4.50 m, y = 1.00 m\257 2 0\n1\n3 12 0\n 12 2 0\n"
                          " 4.500000e+00 1.000000e+00 0.000000e+00");
    ASSERT_NE(node, std::string::npos) << ep;
    EXPECT_NE(ep.find("\n0\n\n#KXP_OBJECT_EOD\n", node), std::string::npos) << ep;
    EXPECT_EQ(ep.find(", z ="), std::string::npos) << ep;
    EXPECT_EQ(ep.find("Knoten 11"), std::string::npos) << ep;
    EXPECT_NE(ep.find("0x3 5 \256Punkt 5: Stab 2 bei s = 4.00 m\257 5 0\n1\n3 16 0\n 2 0 0\n 4.000000e+00 "),
              std::string::npos) << ep;
    Close_Export_Channel();
}

} // namespace
