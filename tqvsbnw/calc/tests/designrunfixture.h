// The fixture of the design-check runs after a real analysis (meshex and solvex): one action G
// with one load case "Zug", one check 221 with the load collective 1.35 LF1, and the result
// sources of the run installed; the result buffers and the check model are freed afterwards.
#pragma once

#include "orvoextr/extrem/nwengine.h"  // before Qt, whose macros clash with its field names
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/resultindex.h"

#include "fe/tests/feproject.h"
#include "model/tests/widgetapp.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwreport.h"

class DesignRunEndToEnd : public AnalysisRunTestOf<WidgetTest> {
protected:
    void SetUp() override
    {
        AnalysisRunTestOf<WidgetTest>::SetUp();
        Set_NWER_Table_Viewer([](const char *, const char *) {});
        resetDesignRun();
        installDesignRunSources();
        actions = Create_EinwirkungsGruppe();
        G = New_Einwirkung(actions, 0, 1, 0, 1, 1, "G", 0, nullptr);
        lc = New_Lastfall(G, 0, 1, 1, "Zug", 0, nullptr, nullptr);
        checks = Create_NachweisGruppe_Empty();
        check = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragfaehigkeit", 221,
                                            Create_NachweisData(221, 10, 10, nullptr));
        Lastkollektiv *k = New_Nachweis_Lastkollektiv(check, 0, 1, 1, "LK1");
        Add_Lastkollektiv_Zeile(k, 2, lc, 1.35, 1.0);
        Global_EinwirkungsGruppe = actions;
        Global_NachweisGruppe = checks;
    }
    void TearDown() override
    {
        Global_EinwirkungsGruppe = nullptr;
        Global_NachweisGruppe = nullptr;
        Free_APP_Result_Buffers();
        rebuildResultItems();
        Free_NachweisGruppe(checks);
        Free_EinwirkungsGruppe(actions);
        resetDesignRun();
        Set_NWER_Table_Viewer(nullptr);
        AnalysisRunTestOf<WidgetTest>::TearDown();
    }
    APP_Result_Buffer *bufferOf(int kind, int family = 2)
    {
        for (APP_Result_Buffer *b : appResultList)
            if (b->owner == kind && b->resultType % 100 == family)
                return b;
        return nullptr;
    }
    // The plate strip with one fixed detail point "D1" in its middle.
    DetailPunkt *plateStripWithMiddlePoint()
    {
        d.wall.layup.f_v = 2.5;
        d.wall.layup.f_tor = 2.5;
        d.wall.layup.f_r = 1.25;
        plateStrip();
        auto *middle = new DetailPunkt(nullptr, "D1", 0, 2, 0.0, 0.0, 0.0);
        middle->isFixPoint = 1;
        d.detailPoints = {middle};
        return middle;
    }
    EinwirkungsGruppe *actions = nullptr;
    Einwirkung *G = nullptr;
    NachweisGruppe *checks = nullptr;
    Nachweis *check = nullptr;
    Lastfall *lc = nullptr;
};

