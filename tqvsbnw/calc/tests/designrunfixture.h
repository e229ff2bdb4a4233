// The fixture of the design-check runs after a real analysis (meshex and solvex): one action G
// with one load case "Zug", one check 221 with the load collective 1.35 LF1, and the result
// sources of the run installed; the result buffers and the check model are freed afterwards.
#pragma once

#include "orvoextr/extrem/nwengine.h"  // before Qt, whose macros clash with its field names
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/resultindex.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "fe/tests/feproject.h"
#include "model/kolprecords.h"
#include "model/tests/widgetapp.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwreport.h"
#include "kvtlib/ptrarr.h"

#include <vector>

// Beam "Stab <number>" GL24h 120 x 240 mm from (x1, y1) to (x2, y2) mm, without fire check.
inline KOLP_BEAM *glulamBeam(double x1, double y1, double x2, double y2, int number)
{
    auto *beam = new KOLP_BEAM(x1, y1, x2, y2, number, -99, nullptr);
    beam->materialType = MAT_BSH_EC;
    beam->grade = 2;
    beam->b = 120.0;
    beam->h = 240.0;
    beam->calcSectionValues();
    beam->checkSettings.fireCheck = 0;
    return beam;
}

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
    // The own layup of the layers with the rolling shear modulus 50 N/mm2 and the strengths f_v
    // 2.5, f_r 1.0 and f_tor 2.5 N/mm2.
    void ownLayup(const std::vector<LayerSpec> &layers)
    {
        d.wall.layup = makeLayup(layers);
        d.wall.layup.G_R = 50000.0;
        d.wall.layup.f_v = 2.5;
        d.wall.layup.f_r = 1.0;
        d.wall.layup.f_tor = 2.5;
        cltSectionValues(&d.wall.layup);
    }
    // G of g kN/m2 in load case 1 and Q of q kN/m2 in load case 2 (a variable action of
    // medium-term duration), normal to the panel without self weight; the check's collective
    // becomes 1.35 G + 1.5 Q.
    void permanentAndImposedLoads(double g, double q)
    {
        Einwirkung *Q = New_Einwirkung(actions, 1, 2, 1, 2, 2, "Q", 0, nullptr);
        Q->duration = 2;
        Lastfall *lcQ = New_Lastfall(Q, 0, 2, 2, "Nutz", 0, nullptr, nullptr);
        auto *collective = static_cast<Lastkollektiv *>(Get_PtrArr_Item(check->lastkollektive, 0));
        ASSERT_NE(collective, nullptr);
        Add_Lastkollektiv_Zeile(collective, 2, lcQ, 1.5, 1.0);
        d.kolp.loadCaseNumbers = {1, 2};
        const double values[2] = {g, q};
        for (int loadCase : {1, 2}) {
            auto *load = new KOLP_AREALOAD(loadCase, 0);
            load->qz = values[loadCase - 1];
            load->gamma = 0.0;
            load->weightDirection = 1;
            load->loadCase = loadCase;
            d.areaLoads.append(load);
        }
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

