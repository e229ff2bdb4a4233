// Shared fixture of the design-check run tests: a fresh component folder, the run's state back
// to its start, and a small load model with one action "G" (number 1) of two load cases 1 and 2,
// and one check 221 with one load collective 1.35 LF1 + 1.5 LF2.
#pragma once

#include "tqvsbnw/designrun.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/resulthooks.h"
#include "tqvsbnw/resultindex.h"

#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwchannel.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwrun.h"
#include "orvoextr/extrem/tests/checkrunfixture.h"
#include "platform/orvowin/script.h"

#include <QWidget>

// Builds a small load model and check group before each test and takes them down afterwards. SetUp
// clears the run's state, creates the two object trees and publishes their roots through the
// global pointers, where a test's run finds them. TearDown withdraws those pointers before freeing
// the trees, then clears the state again so that nothing leaks into the next test.
class DesignRunTest : public CheckRunTest {
protected:
    void SetUp() override
    {
        CheckRunTest::SetUp();
        resetState();
        Set_NWER_Table_Viewer([](const char *, const char *) {});
        actions = Create_EinwirkungsGruppe();
        G = New_Einwirkung(actions, 0, 1, 0, 1, 1, "G", 0, nullptr);
        lc1 = New_Lastfall(G, 0, 1, 1, "LF1", 0, nullptr, nullptr);
        lc2 = New_Lastfall(G, 0, 2, 2, "LF2", 0, nullptr, nullptr);
        checks = Create_NachweisGruppe_Empty();
        check = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragfaehigkeit", 221,
                                            Create_NachweisData(221, 10, 10, nullptr));
        collective = New_Nachweis_Lastkollektiv(check, 0, 1, 1, "LK1");
        // The line-support run test depends on both factors: at its point 1, component 0 is 1.35 *
        // 3110 + 1.5 * 3210 = 9013.50.
        Add_Lastkollektiv_Zeile(collective, 2, lc1, 1.35, 1.0);
        Add_Lastkollektiv_Zeile(collective, 2, lc2, 1.5, 1.0);
        Global_EinwirkungsGruppe = actions;
        Global_NachweisGruppe = checks;
    }
    void TearDown() override
    {
        Restore_Nachweis_Input(nullptr);
        Global_EinwirkungsGruppe = nullptr;
        Global_NachweisGruppe = nullptr;
        // The checks go first, because the collective's rows refer to load cases held by the
        // actions.
        Free_NachweisGruppe(checks);
        Free_EinwirkungsGruppe(actions);
        resetState();
        Set_NWER_Table_Viewer(nullptr);
        CheckRunTest::TearDown();
    }
    static void resetState()
    {
        resetDesignRun();
        resetKindFrame();
        resetResultHooks();
        setDesignRunEnvironment(DesignRunEnvironment{});
        Free_APP_Result_Buffers();
        // Must follow the freeing of the buffers: the item table points into them, and rebuilding
        // from the empty list brings its count to 0.
        rebuildResultItems();
        Reset_NW_Report_State();
        Reset_Channel_State();
        Reset_Check_Run_State();
        Reset_DetailPoints();
        KVTScriptClear();
    }
    // Answers the next message box and records its title and text.
    void answerBox()
    {
        kvt::scriptAction([this](QWidget *box) {
            boxes << box->windowTitle() + QStringLiteral(": ") + kvt::messageText(box);
            return 1;
        });
    }
    // An existing file of that name is overwritten.
    void touch(const char *name) { std::ofstream(dir.path() + "/" + name) << "x\n"; }

    // TearDown frees only actions and checks; the other pointers refer to objects inside these two
    // trees.
    EinwirkungsGruppe *actions = nullptr;
    Einwirkung *G = nullptr;
    Lastfall *lc1 = nullptr;
    Lastfall *lc2 = nullptr;
    NachweisGruppe *checks = nullptr;
    Nachweis *check = nullptr;
    Lastkollektiv *collective = nullptr;
    QStringList boxes;
};
