// The design-check run after a real analysis (meshex and solvex): the wall of 5000 x 2800 mm in
// uniform tension of 10 kN/m (nxx = 10 N/mm everywhere) with one action of one load case and a
// check group; the run leaves the load-case buffers of every kind with the analysis values, and
// the in-plane panel check its utilisation and its check list.
#include "tqvsbnw/calc/tests/designrunfixture.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/resultindex.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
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
#include <cstdio>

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

TEST_F(DesignRunEndToEnd, TensionWallPanelCheck)
{
    // Layup 40/20/40 C24 (outer layers in x) with the shear and torsional strengths a product
    // line declares (without them the shear check gives 99.9); the check's extremization holds
    // the permanent action G (1.0 / 1.35) beside its collective 1.35 LF1; one detail point of
    // level "maximal" in the middle of the wall.
    d.wall.layup.f_v = 2.5;
    d.wall.layup.f_tor = 2.5;
    Extremierung *e = New_Nachweis_Extremierung(check, 0, 1, 1, "Staendig");
    Add_Extremierung_Zeile(e, 1, G, 1.0, 1.35, 1.0, 1.0);
    d.detailPoints = {new DetailPunkt(nullptr, "D1", 0, 2, 0.0, 0.0, 0.0)};
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    // By hand: sigma = 1.35 * 10 N/mm / d_x (80 mm) = 0.16875 N/mm2 against
    // f_t,0,d = k_mod f_t,0,k / gamma_M with f_t,0,k = 14.5 N/mm2 (C24) and k_mod of glulam in
    // service class 1 for the permanent action.
    double kmod = 0.0;
    ASSERT_EQ(materialKmod(MAT_BSH_EC, 0, 1, 0, &kmod, nullptr), 1);
    const double gamma = gammaM(MAT_BSH_EC, 0, 0);
    const double U = (1.35 * 10.0 / 80.0) / (kmod * 14.5 / gamma);

    // The check summary of kind 1: column 36 the largest utilisation, at every interior node.
    APP_Result_Buffer *summary = bufferOf(1, 15);
    ASSERT_NE(summary, nullptr);
    ASSERT_EQ(summary->npoint, d.kolp.netNodes.size());
    ASSERT_GT(summary->ncomp, 36);
    int interior = 0;
    for (int i = 0; i < summary->npoint; ++i) {
        const FeNetNode &n = d.kolp.netNodes[i];
        if (std::fabs(n.x) > 2499.0 || std::fabs(n.y) > 1399.0)
            continue;
        ++interior;
        EXPECT_NEAR(summary->values[size_t(i) * summary->ncomp + 36], U, 1e-6 * U) << i;
    }
    EXPECT_GT(interior, 0);
    // The component's maximum utilisation.
    EXPECT_NEAR(d.checkValue, U, 1e-6 * U);

    // The check list holds the detail point's blocks.
    const char *listPath = KVTComponentFile("NWLB.PVL");
    ASSERT_NE(listPath, nullptr);
    const std::string list = readFile(listPath);
    ASSERT_FALSE(list.empty());
    EXPECT_NE(list.find("Querschnittsbeschreibung"), std::string::npos);
    // Only the node of the detail point writes detail lines.
    const size_t label = list.find("#CONTENTS");
    ASSERT_NE(label, std::string::npos);
    EXPECT_EQ(list.find("#CONTENTS", label + 1), std::string::npos);
    EXPECT_NE(list.find("Nachweis 1:  Tragfaehigkeit"), std::string::npos);
    // The in-plane load-case table with both column groups and the labels.
    const size_t table = list.find(" Lastfallergebnisse\n");
    ASSERT_NE(table, std::string::npos);
    // Stops: number column 5.5 (printed 5.00), u_x, u_y, v_z 3 x 8 to 29.5, n_xx, n_yy, n_xy
    // 3 x 9 to 56.5 (printed 0.5 more with the labels); table edge 76.5: layout code 1.
    EXPECT_EQ(list.compare(table, 66,
                           " Lastfallergebnisse\n1 1 -1 -1 3 0 0 0 0 0 0 0 1\n 5.00 29.50 57.00\n"),
              0)
        << list.substr(table, 80);
    // The check tables: the extremization lists the named components only, the collective one
    // row without component.
    // (the check input names the extremization by its k_mod case)
    EXPECT_NE(list.find("Extremierung 1: Fall 1 (kmod=0.60)"), std::string::npos);
    const size_t collective = list.find("Lastkollektiv 1: LK1");
    ASSERT_NE(collective, std::string::npos);
    const size_t row = list.find("   ----   ");
    EXPECT_GT(row, collective);
    EXPECT_EQ(list.find("   ----   ", row + 1), std::string::npos);
    char line[120];
    std::snprintf(line, sizeof line, "Max. Ausnutzung:  U = %.3f", U);
    EXPECT_NE(list.find(line), std::string::npos) << line;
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
    ASSERT_EQ(Get_NachweisGruppe_Nachweis(checks, 0), check);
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
