// The design-check run after a real analysis (meshex and solvex): the wall of 5000 x 2800 mm in
// uniform tension of 10 kN/m (nxx = 10 N/mm everywhere) with one action of one load case and a
// check group; the run leaves the load-case buffers of every kind with the analysis values.
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/resultindex.h"

#include "fe/tests/feproject.h"
#include "model/tests/widgetapp.h"
#include "orvoextr/appresult.h"
#include "orvoextr/appresultfile.h"
#include "orvoextr/einwgruppe.h"
#include "orvoextr/lastfall.h"
#include "orvoextr/lastmodell.h"
#include "orvoextr/nwreport.h"
#include "platform/orvowin/script.h"

#include <cmath>

namespace {

class DesignRunEndToEnd : public AnalysisRunTestOf<WidgetTest> {
protected:
    void SetUp() override
    {
        AnalysisRunTestOf<WidgetTest>::SetUp();
        Set_NWER_Table_Viewer([](const char *, const char *) {});
        resetDesignRun();
        installDesignRunSources();
        actions = Create_EinwirkungsGruppe();
        Einwirkung *g = New_Einwirkung(actions, 0, 1, 0, 1, 1, "G", 0, nullptr);
        lc = New_Lastfall(g, 0, 1, 1, "Zug", 0, nullptr, nullptr);
        checks = Create_NachweisGruppe_Empty();
        Nachweis *n = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragfaehigkeit", 221,
                                                  Create_NachweisData(221, 10, 10, nullptr));
        Lastkollektiv *k = New_Nachweis_Lastkollektiv(n, 0, 1, 1, "LK1");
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
    APP_Result_Buffer *bufferOf(int kind)
    {
        for (APP_Result_Buffer *b : appResultList)
            if (b->owner == kind && b->resultType == 2)
                return b;
        return nullptr;
    }
    EinwirkungsGruppe *actions = nullptr;
    NachweisGruppe *checks = nullptr;
    Lastfall *lc = nullptr;
};

}  // namespace

TEST_F(DesignRunEndToEnd, TensionWallLoadCaseBuffers)
{
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    // The area buffer: one layer (the load case), every net node, 18 components, positions in m.
    APP_Result_Buffer *area = bufferOf(1);
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->rowCount(), 1);
    EXPECT_EQ(area->rows[0], lc);
    ASSERT_EQ(area->npoint, d.kolp.netNodes.size());
    ASSERT_EQ(area->ncomp, 18);
    ASSERT_EQ(area->npos, 2);
    for (int i = 0; i < area->npoint; ++i) {
        const FeNetNode &n = d.kolp.netNodes[i];
        EXPECT_NEAR(area->positions[size_t(2 * i)], n.x * 0.001, 1e-6);
        EXPECT_NEAR(area->positions[size_t(2 * i + 1)], n.y * 0.001, 1e-6);
        // nxx = q = 10 N/mm; no plate values in the mode Scheibe.
        EXPECT_NEAR(area->values[size_t(i * 18 + 6)], 10.0, 1e-5) << i;
        EXPECT_EQ(area->values[size_t(i * 18 + 2)], 0.0);
    }
    int layout = 0, row = -1;
    EXPECT_EQ(findResultNode(1, lc, &layout, &row), area);
    EXPECT_EQ(layout, 2);
    EXPECT_EQ(row, 0);
    // The result-item table lists the load case of every kind's buffer, labelled "E1/L1".
    ASSERT_GE(resultItemCount, 1);
    EXPECT_EQ(resultItemTable[0].buffer, area);
    char label[100];
    ASSERT_EQ(Format_Result_Short_Label(label, sizeof label, 2, area->rows[0]), 1);
    EXPECT_STREQ(label, "E1/L1");

    // The line support: its buffer holds every node of its result record; the support force
    // across the line (component 7, wall-pass value 2) sums to the load, 10 N/mm x 2800 mm =
    // 28 kN (trapezoidal rule over the nodes).
    APP_Result_Buffer *support = bufferOf(3);
    ASSERT_NE(support, nullptr);
    ASSERT_EQ(d.kolp.lineResultList.size(), 1);
    const FeLineResult &line = d.kolp.lineResultList[0];
    ASSERT_EQ(support->npoint, line.nodeNumbers.size());
    EXPECT_EQ(support->ncomp, 12);
    EXPECT_EQ(support->rows[0], lc);
    double force = 0.0;
    for (int i = 0; i < support->npoint; ++i) {
        EXPECT_DOUBLE_EQ(support->values[size_t(i * 12 + 6)], line.inPlane1[0][i] / 1000.0);
        if (i > 0) {
            const FeNetNode *a = d.kolp.nodeAt(line.nodeNumbers[i - 1] - 1);
            const FeNetNode *b = d.kolp.nodeAt(line.nodeNumbers[i] - 1);
            ASSERT_TRUE(a && b);
            force += (support->values[size_t((i - 1) * 12 + 7)] + support->values[size_t(i * 12 + 7)]) / 2.0 *
                     std::hypot(b->x - a->x, b->y - a->y);
        }
    }
    EXPECT_NEAR(std::fabs(force), 28.0, 28.0 * 0.01);
    // Beams, point supports and joints: buffers without points.
    for (int kind : {2, 4, 6, 7}) {
        APP_Result_Buffer *b = bufferOf(kind);
        ASSERT_NE(b, nullptr) << kind;
        EXPECT_EQ(b->npoint, 0) << kind;
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir.path()) + "/B1NWIN.TMP"));
}

// The line support of the tension wall in a check 221 with the extremization of G (f1 1.0,
// f2 1.35, f3 = f4 = 1.0): the kind-3 extremization buffer holds at the interior support nodes
// the reaction across the line, a value per unit length divided by 1000 (10 kN/m of statics is
// 0.01), in the minimum column k and the maximum column k + 12 of component 7: the one by its
// sign 1.35 times, the other 1.0 times.
TEST_F(DesignRunEndToEnd, TensionWallSupportExtremization)
{
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    Nachweis *check = Get_NachweisGruppe_Nachweis(checks, 0);
    ASSERT_NE(check, nullptr);
    Extremierung *e = New_Nachweis_Extremierung(check, 1, 1, 1, "G");
    ASSERT_EQ(Add_Extremierung_Zeile(e, 1, lc->owner, 1.0, 1.35, 1.0, 1.0), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    APP_Result_Buffer *cases = bufferOf(3);
    APP_Result_Buffer *extremes = nullptr;
    for (APP_Result_Buffer *b : appResultList)
        if (b->owner == 3 && Get_Result_LType(b->resultType) == 7)
            extremes = b;
    ASSERT_NE(cases, nullptr);
    ASSERT_NE(extremes, nullptr);
    ASSERT_EQ(extremes->npoint, cases->npoint);
    ASSERT_EQ(extremes->ncomp, 24);
    ASSERT_GE(extremes->npoint, 3);
    for (int i = 1; i + 1 < extremes->npoint; ++i) {
        const double v = cases->values[size_t(i * cases->pointStride + 7)];
        EXPECT_NEAR(std::fabs(v), 0.01, 0.01 * 0.01) << i;
        const double low = std::min(v, 1.35 * v), high = std::max(v, 1.35 * v);
        EXPECT_NEAR(extremes->values[size_t(i * extremes->pointStride + 7)], low, 1e-6) << i;
        EXPECT_NEAR(extremes->values[size_t(i * extremes->pointStride + 19)], high, 1e-6) << i;
        EXPECT_NEAR(std::max(std::fabs(low), std::fabs(high)), 0.0135, 0.0135 * 0.01) << i;
    }
}
