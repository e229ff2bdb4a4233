// Shared fixture of the tests of the check application layer: every process-wide state of the
// layer back to its start, and the fixture point system (pktsysfixture.h) read with the default
// shapes.
#pragma once

#include "orvoextr/extrem/nwchannel.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwhooks.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwpvw.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwrun.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/extrem/tests/checkrunfixture.h"
#include "orvoextr/extrem/tests/pktsysfixture.h"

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
