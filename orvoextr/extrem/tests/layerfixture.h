// Shared fixture of the tests of the check application layer: every process-wide state of the
// layer back to its start, and the fixture point system (pktsysfixture.h) read with the default
// shapes.
#pragma once

#include "orvoextr/nwchannel.h"
#include "orvoextr/nwdetail.h"
#include "orvoextr/nwdump.h"
#include "orvoextr/nwhooks.h"
#include "orvoextr/nwmessage.h"
#include "orvoextr/nwpktsys.h"
#include "orvoextr/nwpvw.h"
#include "orvoextr/nwreport.h"
#include "orvoextr/nwrun.h"
#include "orvoextr/nwsection.h"
#include "orvoextr/tests/checkrunfixture.h"
#include "orvoextr/tests/pktsysfixture.h"

class PointLayerTest : public CheckRunTest {
protected:
    void SetUp() override
    {
        CheckRunTest::SetUp();
        resetLayer();
        ASSERT_EQ(readFixturePointSystem(), 1);
    }
    void TearDown() override
    {
        resetLayer();
        Free_Point_System();
        CheckRunTest::TearDown();
    }
    static void resetLayer()
    {
        Reset_NW_Report_State();
        Reset_NWEP_State();
        Reset_Channel_State();
        Reset_Check_Run_State();
        Reset_DetailPoints();
        Reset_PostView_Counters();
        Reset_Dump_Settings();
        Reset_Nachweis_Hooks_State();
        Reset_Point_Sections();
        Reset_Nachweis_Engine_State();
    }
};
