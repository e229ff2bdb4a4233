// The design-check run after a real analysis (meshex and solvex): the wall of 5000 x 2800 mm in
// uniform tension of 10 kN/m (nxx = 10 N/mm everywhere) with one action of one load case and a
// check group; the run leaves the load-case buffers of every kind with the analysis values, and
// the in-plane panel check its utilisation and its check list.
#include "tqvsbnw/calc/areakind.h"
#include "tqvsbnw/calc/areaoutput.h"
#include "tqvsbnw/calc/membercheck.h"
#include "tqvsbnw/calc/tests/designrunfixture.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/defaulthooks.h"
#include "tqvsbnw/memberkind.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/resultindex.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "fe/tests/feproject.h"
#include "kvtlib/kvtparam.h"
#include "model/tests/widgetapp.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/script.h"
#include "platform/pvlview/pvldocument.h"
#include "tqvsbnw/nachweisinput.h"
#include "kvtlib/kvtwin.h"
#include "platform/orvowin/pvltablesheet.h"
#include "testdata/support/keptpictures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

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
        // nxx = q = 10 N/mm (the rigid support lumped at its nodes leaves a few 1e-6 next to
        // it); no plate values in the mode Scheibe.
        EXPECT_NEAR(area->values[size_t(i * 18 + 6)], 10.0, 1e-4) << i;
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
        // Reactions per length: N/mm = kN/m as read.
        EXPECT_DOUBLE_EQ(support->values[size_t(i * 12 + 6)], line.inPlane1[0][i]);
        if (i > 0) {
            const FeNetNode *a = d.kolp.nodeAt(line.nodeNumbers[i - 1] - 1);
            const FeNetNode *b = d.kolp.nodeAt(line.nodeNumbers[i] - 1);
            ASSERT_TRUE(a && b);
            force += (support->values[size_t((i - 1) * 12 + 7)] + support->values[size_t(i * 12 + 7)]) / 2.0 *
                     std::hypot(b->x - a->x, b->y - a->y) / 1000.0;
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
    // What governs it is named at its node in mm, the unit of the rest of the place.
    const OverallGoverning &g = overallGoverning();
    ASSERT_EQ(g.kind, 1);
    int node = 0;
    double x = 0.0, y = 0.0;
    ASSERT_EQ(std::sscanf(g.place.c_str(), "Knoten %d bei x = %lf mm, y = %lf mm", &node, &x, &y), 3) << g.place;
    bool found = false;
    for (const FeNetNode &n : d.kolp.netNodes)
        found = found || (n.number == node && std::fabs(n.x - x) < 0.51 && std::fabs(n.y - y) < 0.51);
    EXPECT_TRUE(found) << g.place;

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
    // Its block says which point it belongs to: the contents entry and the printed heading carry
    // the user's name and the position, and the block's own summary is the point's.
    EXPECT_EQ(list.compare(label, 32, "#CONTENTS\n Detailpunkt D1: Posit"), 0) << list.substr(label, 80);
    const size_t heading = list.find("\n#SHOWTABLE\n1 0 0\n \316HDetailpunkt D1: Position ", label);
    ASSERT_NE(heading, std::string::npos) << list.substr(label, 200);
    EXPECT_NE(list.find(" Zusammenfassung aller Nachweise am Detailpunkt D1\n", heading), std::string::npos);
    EXPECT_EQ(list.find("Zusammenfassung aller Nachweise\n"), std::string::npos);
    EXPECT_NE(list.find("Nachweis 1:  Tragfaehigkeit"), std::string::npos);
    // The in-plane load-case table with both column groups and the labels.
    const size_t table = list.find(" Lastfallergebnisse\n");
    ASSERT_NE(table, std::string::npos);
    // Stops: number column 5.5, u_x, u_y, v_z 3 x 8 to 29.5, n_xx, n_yy, n_xy 3 x 9 to 56.5; the
    // rules in the blanks after them (30.5, 57.5); table edge 76.5: layout code 1.
    EXPECT_EQ(list.compare(table, 66,
                           " Lastfallergebnisse\n1 1 -1 -1 3 0 0 0 0 0 0 0 1\n 5.50 30.50 57.50\n"),
              0)
        << list.substr(table, 80);
    // The check tables: the extremization lists the named components only, the collective one
    // row without component.
    // (the check input names the extremization's k_mod group, the list names it with its extremization)
    EXPECT_NE(list.find("Extremierung 1, Gruppe 1 (kmod = 0.60)"), std::string::npos);
    // Its rows name their source in the column "Faktorisierung": the collective 1.35 x load case 1.
    const size_t extremization = list.find("Extremierung 1, Gruppe 1 (kmod = 0.60)");
    EXPECT_NE(list.find("1.35*Lf1", extremization), std::string::npos) << list.substr(extremization, 600);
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
// the reaction across the line in kN/m (10 kN/m of statics), in the minimum column k and the
// maximum column k + 12 of component 7: the one by its sign 1.35 times, the other 1.0 times.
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
        EXPECT_NEAR(std::fabs(v), 10.0, 10.0 * 0.01) << i;
        const double low = std::min(v, 1.35 * v), high = std::max(v, 1.35 * v);
        EXPECT_NEAR(extremes->values[size_t(i * extremes->pointStride + 7)], low, 1e-6) << i;
        EXPECT_NEAR(extremes->values[size_t(i * extremes->pointStride + 19)], high, 1e-6) << i;
        EXPECT_NEAR(std::max(std::fabs(low), std::fabs(high)), 13.5, 13.5 * 0.01) << i;
    }
}

// The plate strip of the analysis tests (4000 x 1000 mm, hinged on the short edges, 1 kN/m2
// normal to the panel, a fixed plate check point in the middle) in the mode Platte with the
// check 221 of 1.35 G: the mid-span moment is q L^2 / 8, and the plate check's utilisation at
// that node follows from the node's moment by laminated-plate theory. A detail point of level
// "maximal" there draws the layer diagrams of both directions into the check list.
TEST_F(DesignRunEndToEnd, PlateStripPlateCheck)
{
    d.wall.layup.f_v = 2.5;
    d.wall.layup.f_tor = 2.5;
    d.wall.layup.f_r = 1.25;
    d.detailPoints = {new DetailPunkt(nullptr, "D1", 0, 2, 0.0, 0.0, 0.0)};
    plateStrip();
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    const int mid = d.kolp.nearestNetNode(0.0, 0.0);
    ASSERT_GE(mid, 0);
    ASSERT_NEAR(d.kolp.netNodes[mid].x, 0.0, 1e-6);
    ASSERT_NEAR(d.kolp.netNodes[mid].y, 0.0, 1e-6);
    APP_Result_Buffer *area = bufferOf(1);
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->ncomp, 18);
    // m_xx in kNm/m: q L^2 / 8 = 0.001 N/mm2 * 4000^2 mm2 / 8 = 2000 Nmm/mm = 2 kNm/m.
    const double m = std::fabs(area->values[size_t(mid * 18 + 9)]);
    EXPECT_NEAR(m, 2.0, 2.0 * 0.02);

    // sigma = 1.35 m z E / B at the outer face (z = 50 mm) with B over the x layers 40/20/40
    // (E cancels), against f_m,d = k_mod f_m,k / gamma_M with f_m,k = 24 N/mm2 (C24).
    const double I = 2.0 * (40.0 * 40.0 * 40.0 / 12.0 + 40.0 * 30.0 * 30.0);
    const double sigma = 1.35 * m * 1000.0 * 50.0 / I;
    double kmod = 0.0;
    ASSERT_EQ(materialKmod(0, 5, 1, 0, &kmod, nullptr), 1);
    const double U = sigma / (kmod * 24.0 / gammaM(MAT_BSH_EC, 0, 0));
    APP_Result_Buffer *summary = bufferOf(1, 15);
    ASSERT_NE(summary, nullptr);
    ASSERT_GT(summary->ncomp, 36);
    // The check engine keeps the collective's factors as float: 1.35f is 1.35 (1 + 1.8e-8).
    EXPECT_NEAR(summary->values[size_t(mid) * summary->ncomp + 36], U, 1e-7 * U);
    EXPECT_GE(d.checkValue, U - 1e-9);

    // The check list: one graphic block per direction with the diagrams sigma, tau and U in
    // this order, each followed by its table; the viewer reads and shows the list.
    const char *listPath = KVTComponentFile("NWLB.PVL");
    ASSERT_NE(listPath, nullptr);
    const std::string list = readFile(listPath);
    size_t at = 0;
    for (const char *direction : {"x", "y"}) {
        SCOPED_TRACE(direction);
        at = list.find("#SHOWGRAFIC\n", at);
        ASSERT_NE(at, std::string::npos);
        const size_t end = list.find("\n -1\n", at);
        ASSERT_NE(end, std::string::npos);
        size_t from = at;
        for (const std::string &sub : {std::string("m") + direction + ",d",
                                      std::string(direction) + ",d", std::string("Total")}) {
            from = list.find("204 \256" + sub + "\257", from);  // above the depth window
            EXPECT_LT(from, end) << sub;
        }
        at = list.find(std::string("Biegesteifigkeit B\316\\") + direction, end);
        EXPECT_NE(at, std::string::npos);
    }
    EXPECT_EQ(list.find("#SHOWGRAFIC\n", at), std::string::npos);
    PvlDocument doc;
    ASSERT_TRUE(doc.read(QString::fromLocal8Bit(listPath)));
    EXPECT_TRUE(doc.log().empty()) << doc.log().front();
    const int views = Count_PVL_View_Calls();
    EXPECT_EQ(Quick_PVL_View(dir.path().c_str(), listPath), 1);
    EXPECT_EQ(Count_PVL_View_Calls(), views + 1);
    if (QWidget *view = Last_PVL_View_Window())
        view->close();
}

// The area points run in blocks: a run over blocks of a few points stores every layer, writes
// the check list and names the governing place exactly as the run over one block of all points
// (the plate strip, whose utilisation peaks at mid-span, far from the first block, with its
// detail point there and an extremization beside the collective).
TEST_F(DesignRunEndToEnd, AreaPointsInBlocksGiveTheResultsOfOneBlock)
{
    plateStripWithMiddlePoint();
    Add_Extremierung_Zeile(New_Nachweis_Extremierung(check, 0, 1, 1, "Staendig"), 1, G, 1.0, 1.35, 1.0, 1.0);
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    ASSERT_GT(d.kolp.netNodes.size(), 30);
    struct Run {
        std::vector<std::vector<double>> layers;
        std::string list;
        double U = 0.0;
        std::string place;
    };
    auto run = [&](int block) {
        kindBlockPoints = block;
        startDesignRun();
        kindBlockPoints = kDefaultKindBlockPoints;
        EXPECT_FALSE(designRunAborted());
        Run r;
        for (const APP_Result_Buffer *b : appResultList) {
            std::vector<double> layer{double(b->owner), double(b->resultType), double(b->npoint),
                                      double(b->ncomp)};
            layer.insert(layer.end(), b->layerIds.begin(), b->layerIds.end());
            layer.insert(layer.end(), b->layerNumbers.begin(), b->layerNumbers.end());
            layer.insert(layer.end(), b->layerFlags.begin(), b->layerFlags.end());
            layer.insert(layer.end(), b->pointFlags.begin(), b->pointFlags.end());
            layer.insert(layer.end(), b->positions.begin(), b->positions.end());
            layer.insert(layer.end(), b->values.begin(), b->values.end());
            r.layers.push_back(layer);
        }
        r.list = readFile(KVTComponentFile("NWLB.PVL"));
        r.U = d.checkValue;
        r.place = overallGoverning().place;
        return r;
    };
    const Run whole = run(0);
    ASSERT_FALSE(whole.layers.empty());
    EXPECT_NE(whole.list.find("Detailpunkt D1: Position "), std::string::npos);
    const int mid = d.kolp.nearestNetNode(0.0, 0.0);
    EXPECT_GE(mid, 3);  // the governing place lies past the first block of 3 points
    for (int block : {3, 7}) {
        SCOPED_TRACE(block);
        const Run blocks = run(block);
        ASSERT_EQ(blocks.layers.size(), whole.layers.size());
        for (size_t k = 0; k < whole.layers.size(); ++k)
            EXPECT_TRUE(blocks.layers[k] == whole.layers[k]) << "layer " << k;
        EXPECT_EQ(blocks.list, whole.list);
        EXPECT_EQ(blocks.U, whole.U);
        EXPECT_EQ(blocks.place, whole.place);
    }
}

// The plate strip in both unit systems of the analysis: the result rows that the plate check
// prints its force line from ("mxx = %.2f kNm/m", the line's unit test) hold the moments in
// kNm/m either way: m_xx = q L^2 / 8 = 1 kN/m2 * (4 m)^2 / 8 = 2.00 kNm/m at mid-span, and the
// plate check of 1.35 G rates 1.35 times that moment.
class PlateStripMoments : public DesignRunEndToEnd,
                            public ::testing::WithParamInterface<int> {};

TEST_P(PlateStripMoments, RowsHoldTheMomentsInKNmPerM)
{
    d.unitsKNm = GetParam();
    plateStripWithMiddlePoint();
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    const int mid = d.kolp.nearestNetNode(0.0, 0.0);
    ASSERT_GE(mid, 0);
    APP_Result_Buffer *area = bufferOf(1);
    ASSERT_NE(area, nullptr);
    const double *row = area->values.data() + size_t(mid) * 18;
    EXPECT_NEAR(std::fabs(row[9]), 2.0, 2.0 * 0.02);   // m_xx, kNm/m
    EXPECT_LT(std::fabs(row[10]), 0.2);                // m_yy of a strip bent in x
    EXPECT_LT(std::fabs(row[11]), 0.05);               // no twisting
    EXPECT_LT(std::fabs(row[12]), 0.1);                // v_x, N/mm: none at mid-span

    // The detail point's force line in the check list, read as the engineer reads it: the
    // collective 1.35 LF1 gives m_xx = 1.35 * 2.00 = 2.70 kNm/m at mid-span, with k_mod 0.60 of
    // the permanent action; the same line in both unit modes.
    const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    const std::string label = "Schnittgr\224\341en:  mxx = ";
    const size_t line = list.find(label);
    ASSERT_NE(line, std::string::npos) << list;
    double mxx = 0.0, myy = 0.0, mxy = 0.0, vx = 0.0, vy = 0.0;
    ASSERT_EQ(std::sscanf(list.c_str() + line + label.size(),
                          "%lf kNm/m, myy = %lf kNm/m, mxy = %lf kNm/m, Vx = %lf N/mm, "
                          "Vy = %lf N/mm",
                          &mxx, &myy, &mxy, &vx, &vy),
              5)
        << list.substr(line, 200);
    EXPECT_NEAR(std::fabs(mxx), 2.7, 2.7 * 0.02) << list.substr(line, 200);
    EXPECT_NE(list.find("N/mm, k\316\\mod\316r = 0.60\n", line), std::string::npos)
        << list.substr(line, 200);
    EXPECT_LT(std::fabs(myy), 0.2);
    EXPECT_LT(std::fabs(vx), 0.1);
}

INSTANTIATE_TEST_SUITE_P(BothUnitModes, PlateStripMoments, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param ? "kNm" : "Nmm");
                         });

// A timber beam GL24h 120 x 240 mm along the middle of the tension wall (y = 0, from x = -2000
// to 2000 mm) takes a share of the tension. The member check 221 of the collective 1.35 LF1
// (permanent: k_mod of glulam in service class 1) gives every beam point the utilisation of its
// forces: in tension r_t + the larger bending combination of the in-plane moment M_z.
TEST_F(DesignRunEndToEnd, TimberBeamInTheTensionWall)
{
    d.wall.layup.f_v = 2.5;
    d.wall.layup.f_tor = 2.5;
    KOLP_BEAM *beam = glulamBeam(-2000, 0, 2000, 0, 1);
    auto *middle = new DetailPunkt(nullptr, "S1", 2, 2, 0.0, 0.0, 2000.0);
    middle->isFixPoint = 1;
    beam->detailPoints = {middle};
    d.beams = {beam};
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    // The load-case buffer of the beam points holds N, V_y, M_z of LF1 (kN, kNm); the check
    // summary (family 15) of every point the 12 minimum and the 12 maximum components, then the
    // nine check values: U, k_mod, sigma_min, sigma_max, tau_max, tau_tor, U_sigma twice, U_tau.
    APP_Result_Buffer *cases = bufferOf(2);
    APP_Result_Buffer *summary = bufferOf(2, 15);
    ASSERT_NE(cases, nullptr);
    ASSERT_NE(summary, nullptr);
    ASSERT_GT(cases->npoint, 2);
    ASSERT_EQ(summary->npoint, cases->npoint);
    ASSERT_EQ(summary->ncomp, 24 + 9);

    // By hand: k_mod 0.6 (permanent, service class 1), gamma_M 1.3, f_t,0,d = 0.6 19.2 / 1.3,
    // f_m,d = 0.6 24 / 1.3, f_v,d = 0.6 3.5 / 1.3; A = 28800 mm2; the in-plane moment M_z bends
    // the beam with its depth h = 240 mm as lever arm, as the analysis does (stiffness b h^3 / 12):
    // W = 120 240^2 / 6 = 1 152 000 mm3; k_cr 0.67 (the run's annex holds the EN values; the
    // German annex's 2.5 / f_v,k runs in TimberBeamShearGovernsAtItsEnds). The forces of the
    // collective are 1.35 LF1. A single shear ratio is its own utilisation (never its square).
    double kmod = 0.0;
    ASSERT_EQ(materialKmod(MAT_BSH_EC, 2, 1, 0, &kmod, nullptr), 1);
    ASSERT_DOUBLE_EQ(kmod, 0.6);
    const double ftd = 0.6 * 19.2 / 1.3, fmd = 0.6 * 24.0 / 1.3, fvd = 0.6 * 3.5 / 1.3;
    double largest = 0.0, middleN = 0.0, bendingShare = 0.0;
    for (int i = 0; i < cases->npoint; ++i) {
        const double *f = &cases->values[size_t(i * cases->pointStride)];
        const double *s = &summary->values[size_t(i * summary->pointStride)];
        const double N = 1.35 * f[6], Vy = 1.35 * f[7], Mz = 1.35 * f[11];
        ASSERT_GT(N, 0.0) << i;  // the beam shares the tension
        const double Ut = N * 1000.0 / 28800.0 / ftd + std::fabs(Mz) * 1e6 / 1152000.0 / fmd;
        const double ry = 1.5 * std::fabs(Vy) * 1000.0 / (0.67 * 120.0 * 240.0) / fvd;
        const double U = std::max(Ut, ry);
        // (the combined rows of the engine carry the load-case values rounded to float)
        const double sigmaMax = N * 1000.0 / 28800.0 + std::fabs(Mz) * 1e6 / 1152000.0;
        EXPECT_NEAR(s[24], U, 1e-6 * U) << i;
        EXPECT_NEAR(s[25], 0.6, 1e-12) << i;
        EXPECT_NEAR(s[27], sigmaMax, 1e-6 * sigmaMax) << i;
        largest = std::max(largest, U);
        middleN = std::max(middleN, N);
        bendingShare = std::max(bendingShare, std::fabs(Mz) * 1e6 / 1152000.0 / fmd / U);
    }
    // The wall is stretched evenly, so M_z is small; yet its share of U lies far above the
    // tolerance: a modulus with the width b as lever arm (half of this one) would double it and
    // fail the comparison above.
    EXPECT_GT(bendingShare, 1e-3);
    // The run's maximum utilisation covers the beam (and the panel, checked in the same run).
    EXPECT_GE(d.checkValue, largest * (1.0 - 1e-6));
    // The share of the tension lies below the one of a beam that strains with the whole wall:
    // 1.35 28 kN EA_beam / (EA_beam + EA_wall), EA_beam = 11500 N/mm2 28800 mm2, EA_wall = 11000
    // N/mm2 80 mm 2800 mm.
    const double eaBeam = 11500.0 * 28800.0, eaWall = 11000.0 * 80.0 * 2800.0;
    EXPECT_LT(middleN, 1.35 * 28.0 * eaBeam / (eaBeam + eaWall));
    EXPECT_GT(middleN, 0.5 * 1.35 * 28.0 * eaBeam / (eaBeam + eaWall));

    // The check list holds the detail lines of the detail point (level "maximal") in the middle.
    const char *listPath = KVTComponentFile("NWLB.PVL");
    ASSERT_NE(listPath, nullptr);
    const std::string list = readFile(listPath);
    EXPECT_NE(list.find("   \300\316\\M\316r = 1.30, f\316\\c0,d\316r= 11.08 N/mm\375, f\316\\c90,d\316r= "
                        "1.15 N/mm\375, f\316\\t0,d\316r= 8.86 N/mm\375, f\316\\v,d\316r= 1.62 "
                        "N/mm\375, f\316\\m,d\316r= 11.08 N/mm\375\n"),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("   U\316\\\314c0\316r = 0.000, U\316\\\314t0\316r = "), std::string::npos);
    delete middle;
    beam->detailPoints.clear();

    // A beam point as the governing place names the position along the beam and the net's
    // element size there, as the panel's nodes and the joints do: its ends and its middle raised
    // over what the run found. The ends lie 4.00 m apart, the beam's length.
    std::vector<double> stations;
    for (int point : {0, cases->npoint / 2, cases->npoint - 1}) {
        SCOPED_TRACE(point);
        double along = -1.0;
        ASSERT_EQ(memberPointPlace(point, nullptr, &along, nullptr), 1);
        raiseOverallUtilisation(d.checkValue + 1.0, 2, point);
        const OverallGoverning &g = overallGoverning();
        EXPECT_EQ(g.kind, 2);
        EXPECT_EQ(g.element, std::string(beam->name));
        double s = -1.0, size = 0.0;
        ASSERT_EQ(std::sscanf(g.place.c_str(), "s = %lf m, Elementgr\224\341e %lf mm", &s, &size), 2) << g.place;
        EXPECT_NEAR(s, along, 0.005);
        stations.push_back(s);
        // the net's edges along the beam, refined along its line (20 mm in this run): within a
        // third of the wall's interior size, 2800 mm / 30 = 93 mm
        EXPECT_GT(size, 0.0);
        EXPECT_LE(size, 93.0 / 3.0 + 1.0) << g.place;
        EXPECT_EQ(g.place.find("nicht konvergiert"), std::string::npos) << g.place;
    }
    ASSERT_EQ(stations.size(), 3u);
    EXPECT_NEAR(std::fabs(stations[2] - stations[0]), 4.0, 0.005);
}

// The beams' kind without its point source checks nothing: the run fails naming the check and the
// beams, never a success over the panel alone.
TEST_F(DesignRunEndToEnd, BeamsWithoutResultsFailTheRun)
{
    d.wall.layup.f_v = 2.5;
    d.wall.layup.f_tor = 2.5;
    d.beams = {glulamBeam(-2000, 0, 2000, 0, 1)};
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    DesignRunEnvironment e = designRunEnvironment();
    e.sources[2] = KindResultSource();
    setDesignRunEnvironment(e);
    startDesignRun();
    ASSERT_TRUE(designRunAborted());
    EXPECT_EQ(designRunAbortText(), "Fehler beim Berechnen der Nachweisergebnisse im Nachweis \"Tragfaehigkeit\": "
                                    "f\201r die St\204be liegen keine Nachweisergebnisse vor.\n"
                                    "Die Nachweise wurden nicht gef\201hrt; es liegen keine Nachweisergebnisse vor.");
    EXPECT_TRUE(appResultList.empty());
}

// The same beam GL24h 120 x 240 mm along the middle of the plate strip (mode Platte) carries a
// share of the load to the hinged edges. At its ends M_y vanishes and the shear force is
// largest: there shear governs, U = U_tau. With the German annex's rule for k_cr, by hand at
// every point (k_mod 0.6, gamma_M 1.3): r_z = 1.5 V_z / (k_cr b h) / f_v,d with k_cr = 2.5 /
// f_v,k = 2.5 / 3.5, r_tor = tau_tor / (k_shape f_v,d) with tau_tor = M_t / W_t, U_tau =
// max(r_z, r_tor, I) with I = r_tor + r_z^2 (above 1 the factor eta); U_sigma = sigma_m,y /
// f_m,d with W = h b^2 / 6 = 576 000 mm3. The rectangle 240 / 120 = 2: W_t = k2 h b^2 with
// k1 = (1 - 0.63 / 2 + 0.052 / 2^5) / 3 = 0.228875 and k2 = k1 / (1 - 0.65 / (1 + 2^3)) = 0.246692
// (Saint-Venant's table gives 0.246 for this ratio), W_t = 0.246692 240 120^2 = 852 566 mm3;
// k_shape = 1 + 0.15 240 / 120 = 1.3.
TEST_F(DesignRunEndToEnd, TimberBeamShearGovernsAtItsEnds)
{
    ASSERT_NE(activeEc5Nad, nullptr);
    NadEc5Params german = *activeEc5Nad;
    german.kcrRule = 2;
    NadEc5Params *const saved = activeEc5Nad;
    activeEc5Nad = &german;
    struct Restore {
        NadEc5Params *annex;
        ~Restore() { activeEc5Nad = annex; }
    } restore{saved};
    d.wall.layup.f_v = 2.5;
    d.wall.layup.f_tor = 2.5;
    d.wall.layup.f_r = 1.25;
    plateStrip();
    calc_mode = CALC_PLATTE;
    KOLP_BEAM *beam = glulamBeam(-2000, 0, 2000, 0, 1);
    d.beams = {beam};
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    APP_Result_Buffer *cases = bufferOf(2);
    APP_Result_Buffer *summary = bufferOf(2, 15);
    ASSERT_NE(cases, nullptr);
    ASSERT_NE(summary, nullptr);
    ASSERT_GT(cases->npoint, 2);
    ASSERT_EQ(summary->ncomp, 24 + 9);
    const double fvd = 0.6 * 3.5 / 1.3, fmd = 0.6 * 24.0 / 1.3;
    const double Wt = 852566.2, kShape = 1.3;
    EXPECT_NEAR(beam->Wt, Wt, 0.1);
    EXPECT_DOUBLE_EQ(beam->kShape, kShape);
    int shearGoverns = 0;
    double largestShear = 0.0;
    for (int i = 0; i < cases->npoint; ++i) {
        const double *f = &cases->values[size_t(i * cases->pointStride)];
        const double *s = &summary->values[size_t(i * summary->pointStride)];
        const double Vz = 1.35 * f[8], Mt = 1.35 * f[9], My = 1.35 * f[10];
        const double rz = 1.5 * std::fabs(Vz) * 1000.0 / (2.5 / 3.5 * 120.0 * 240.0) / fvd;
        const double rtor = std::fabs(Mt) * 1e6 / Wt / (kShape * fvd);
        const double I = rtor + rz * rz;
        const double Utau =
            std::max({rz, rtor, I <= 1.0 ? I : (rtor + std::sqrt(rtor * rtor + 4 * rz * rz)) / 2});
        const double Usigma = std::fabs(My) * 1e6 / 576000.0 / fmd;
        const double U = std::max(Usigma, Utau);
        // (the combined rows of the engine carry the load-case values rounded to float)
        EXPECT_NEAR(s[24 + 8], Utau, 1e-6 * Utau + 1e-12) << i;
        EXPECT_NEAR(s[24], U, 1e-6 * U) << i;
        if (Utau > 2.0 * Usigma) {
            ++shearGoverns;
            EXPECT_NEAR(s[24], s[24 + 8], 1e-12) << i;
        }
        largestShear = std::max(largestShear, rz);
    }
    // Shear governs at both ends at least, and carries a share worth checking there.
    EXPECT_GE(shearGoverns, 2);
    EXPECT_GT(largestShear, 0.01);
}

// The point labels of the check list name the beam as the tree shows it and the position along
// the whole beam from its start point: beam 1 (from x = -2000 mm) is cut into analysis lines by
// beams 2 and 3 crossing it at x = -500 and 500 mm, so its point at s = 2000 mm lies on a line
// that starts 1500 mm or more from the beam's start. Beam 2 starts at y = -1000 mm.
TEST_F(DesignRunEndToEnd, MemberPointsAreLabelledByTheUsersBeam)
{
    d.wall.layup.f_v = 2.5;
    d.wall.layup.f_tor = 2.5;
    KOLP_BEAM *first = glulamBeam(-2000, 0, 2000, 0, 1);
    KOLP_BEAM *second = glulamBeam(-500, -1000, -500, 1000, 2);
    KOLP_BEAM *third = glulamBeam(500, -1000, 500, 1000, 3);
    auto *onFirst = new DetailPunkt(nullptr, "S1", 2, 0, 0.0, 0.0, 2000.0);
    auto *onSecond = new DetailPunkt(nullptr, "S2", 2, 0, -500.0, -500.0, 500.0);
    for (DetailPunkt *p : {onFirst, onSecond})
        p->isFixPoint = 1;
    first->detailPoints = {onFirst};
    second->detailPoints = {onSecond};
    d.beams = {first, second, third};
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    ASSERT_GE(first->feLines().size(), 3);  // (the fixed point may cut it too)

    char label[100];
    memberPointLabel(label, sizeof label, onFirst->linkId, 1, 0, nullptr);
    EXPECT_STREQ(label, "Detailpunkt S1: Stab 1 bei s = 2.00 m");
    memberPointLabel(label, sizeof label, onSecond->linkId, 2, 0, nullptr);
    EXPECT_STREQ(label, "Detailpunkt S2: Stab 2 bei s = 0.50 m");
    const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    EXPECT_NE(list.find("Stab 1 bei s = 2.00 m"), std::string::npos) << list;
    EXPECT_NE(list.find("Stab 2 bei s = 0.50 m"), std::string::npos);
    // A renamed beam is counted by its place in the list.
    std::snprintf(second->name, sizeof second->name, "Unterzug");
    memberPointLabel(label, sizeof label, onSecond->linkId, 2, 0, nullptr);
    EXPECT_STREQ(label, "Detailpunkt S2: Stab 2 bei s = 0.50 m");
    for (KOLP_BEAM *beam : {first, second}) {
        qDeleteAll(beam->detailPoints);
        beam->detailPoints.clear();
    }
}

// Detail points of a beam that get no node of their own: 14 points every 200 mm from s = 100 mm
// along the 4000 mm glulam beam of the tension wall, "Nah" 1 mm beside the first (the net is
// fine there: the beam's end, 100 mm away, is a singular place), "Weit" 500 mm beyond the beam's
// end. Each point binds the node of the beam nearest to it unless an earlier
// point holds that node (a node carries one point's detail output); each one without a node of
// its own is named once, in the run's message table and the block "Nicht nachgewiesen" of the
// check list, and counted as a part not made; the points with a node are named nowhere and
// label their node.
TEST_F(DesignRunEndToEnd, BeamDetailPointsWithoutANodeOfTheirOwnAreNamed)
{
    d.wall.layup.f_v = 2.5;
    d.wall.layup.f_tor = 2.5;
    KOLP_BEAM *beam = glulamBeam(-2000, 0, 2000, 0, 1);
    QList<DetailPunkt *> points;
    for (int i = 0; i < 14; ++i)
        points << new DetailPunkt(nullptr, QStringLiteral("P%1").arg(i + 1), 2, 0, -1900.0 + 200.0 * i,
                                  0.0, 100.0 + 200.0 * i);
    DetailPunkt *near = new DetailPunkt(nullptr, QStringLiteral("Nah"), 2, 0, -1899.0, 0.0, 101.0);
    DetailPunkt *far = new DetailPunkt(nullptr, QStringLiteral("Weit"), 2, 0, 2500.0, 0.0, 4500.0);
    points << near << far;
    beam->detailPoints = points;
    d.beams = {beam};
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    const std::vector<std::string> &notes = designRunUncheckedNotes();
    auto namedIn = [](const std::vector<std::string> &texts, const DetailPunkt *p) {
        const std::string head = "Stab 1, Detailpunkt \"" + p->name.toStdString() + "\" bei s = ";
        int count = 0;
        for (const std::string &text : texts)
            count += text.rfind(head, 0) == 0 ? 1 : 0;
        return count;
    };
    std::set<int> nodes;
    int placed = 0;
    for (const DetailPunkt *p : points) {
        SCOPED_TRACE(p->name.toStdString());
        if (p->linkId >= 0) {
            ++placed;
            EXPECT_TRUE(nodes.insert(p->linkId).second);
            EXPECT_EQ(namedIn(notes, p), 0);
            char label[100];
            memberPointLabel(label, sizeof label, p->linkId, 1, 0, nullptr);
            EXPECT_EQ(std::string(label).rfind("Detailpunkt " + p->name.toStdString() + ": Stab 1 bei s = ", 0),
                      0u)
                << label;
        } else {
            EXPECT_EQ(namedIn(notes, p), 1);
        }
    }
    EXPECT_EQ(placed + int(notes.size()), 16);
    EXPECT_GE(placed, 2);
    // "Nah" lies nearest to the node of P1; "Weit" on no node of the beam.
    ASSERT_GE(points[0]->linkId, 0);
    EXPECT_EQ(near->linkId, -1);
    EXPECT_EQ(far->linkId, -1);
    double s = -1.0;
    ASSERT_EQ(memberPointPlace(points[0]->linkId, nullptr, &s, nullptr), 1);
    EXPECT_LE(std::fabs(s - 0.1), 0.5);
    char nearNote[200];
    std::snprintf(nearNote, sizeof nearNote,
                  "Stab 1, Detailpunkt \"Nah\" bei s = 0.10 m: nicht gef\201hrt: sein n\204chster "
                  "Netzknoten (s = %.2f m) tr\204gt schon Detailpunkt \"P1\"",
                  s);
    const std::string farNote = "Stab 1, Detailpunkt \"Weit\" bei s = 4.50 m: nicht gef\201hrt: kein "
                                "Ergebnisknoten des Stabs an dieser Stelle";
    EXPECT_NE(std::find(notes.begin(), notes.end(), std::string(nearNote)), notes.end());
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), farNote);
    const std::string table = readFile(KVTComponentFile("ORVONWER.TMP"));
    const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    const std::string head = "\n#SHOWTABLE\n1 0 0\n Nicht nachgewiesen\n0 0 -1 -1\n";
    const size_t block = list.rfind(head);
    ASSERT_NE(block, std::string::npos) << list;
    for (const std::string &note : notes) {
        EXPECT_NE(table.find(" " + note + "\n"), std::string::npos) << table;
        EXPECT_NE(list.find("   " + note + "\n", block), std::string::npos) << note;
    }
    EXPECT_EQ(uncheckedCountText(designRunUnchecked()),
              std::to_string(notes.size()) + " Nachweisteile nicht gef\u00fchrt");
    qDeleteAll(beam->detailPoints);
    beam->detailPoints.clear();
}

// Two detail points of the panel 1 mm apart share their nearest net node: the first keeps it
// (its name labels the node's output), the second is named once as a part not made, with the
// node and the point that holds it; a point the panel's net binds on no node would be named the
// same way.
TEST_F(DesignRunEndToEnd, PanelDetailPointsOnOneNodeAreNamed)
{
    DetailPunkt *first = new DetailPunkt(nullptr, QStringLiteral("D1"), 0, 1, 0.0, 0.0, 0.0);
    DetailPunkt *second = new DetailPunkt(nullptr, QStringLiteral("D2"), 0, 1, 1.0, 0.0, 0.0);
    d.detailPoints = {first, second};
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    ASSERT_GE(first->linkId, 0);
    ASSERT_EQ(second->linkId, first->linkId);
    const FeNetNode *node = d.kolp.nodeAt(first->linkId);
    ASSERT_NE(node, nullptr);
    char note[300];
    std::snprintf(note, sizeof note,
                  "Bauteil \"%s\", Detailpunkt \"D2\" bei x = 0.00 m, y = 0.00 m: nicht gef\201hrt: sein "
                  "n\204chster Netzknoten (Knoten %d bei x = %.2f m, y = %.2f m) tr\204gt schon Detailpunkt "
                  "\"D1\"",
                  d.wall.name, node->number, node->x * 0.001, node->y * 0.001);
    EXPECT_EQ(designRunUncheckedNotes(), std::vector<std::string>{note});
    EXPECT_EQ(uncheckedCountText(designRunUnchecked()), "1 Nachweisteil nicht gef\u00fchrt");
    const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    EXPECT_NE(list.find(std::string("   ") + note + "\n#END_OF_TEXT\n"), std::string::npos);
    // The node's detail output is the first point's.
    EXPECT_EQ(detailPointName(1, first->linkId), "D1");
    EXPECT_EQ(list.find("Detailpunkt D2"), std::string::npos);
    EXPECT_NE(list.find("Detailpunkt D1"), std::string::npos);
    qDeleteAll(d.detailPoints);
    d.detailPoints.clear();
}

namespace {

std::vector<std::pair<int, int>> heardExtremeValues;  // first flag, point

}  // namespace

// A check type without an item of its own (225) takes the area kind's default item: the engine's
// total step calls the kind's extreme-value hook once at every net node; the check comes first
// in the group, so every node gets the first flag 0.
TEST_F(DesignRunEndToEnd, DefaultItemCallsTheExtremeValueHookAtEveryNode)
{
    Nachweis *other = New_NachweisGruppe_Nachweis(checks, 0, 2, 2, "Andere", 225,
                                                  Create_NachweisData(225, 10, 10, nullptr));
    Lastkollektiv *k = New_Nachweis_Lastkollektiv(other, 0, 1, 1, "LK1");
    Add_Lastkollektiv_Zeile(k, 2, lc, 1.0, 1.0);
    ASSERT_EQ(Swap_NachweisGruppe_Nachweise(checks, 0, 1), 1);
    ASSERT_EQ(Get_NachweisGruppe_Nachweis(checks, 0), other);
    Point_Callback_Table *item = areaDefaultItem();
    ASSERT_EQ(item->total, areaExtremeValueHook);
    heardExtremeValues.clear();
    item->total = [](int first, NachweisData *data, int point, double *values, double *row,
                     ExtrInfo_Entry *entry, ExtrInfo *table) {
        // The hook hears the point of the running block.
        heardExtremeValues.emplace_back(first, point + Get_Point_Block_Start());
        return areaExtremeValueHook(first, data, point, values, row, entry, table);
    };
    struct Restore {
        Point_Callback_Table *item;
        ~Restore() { item->total = areaExtremeValueHook; }
    } restore{item};
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    ASSERT_EQ(heardExtremeValues.size(), size_t(d.kolp.netNodes.size()));
    for (size_t i = 0; i < heardExtremeValues.size(); ++i) {
        EXPECT_EQ(heardExtremeValues[i].first, 0) << i;
        EXPECT_EQ(heardExtremeValues[i].second, int(i));
    }
}

// Detail points of the panel on the line support (left edge, mid height) and in the middle of
// the wall: the one on the support gets its output at the support as well, under the output
// number it has in the area kind; the check list holds its kind-3 section with the bearing
// block, the load-case table and the check table. By hand: the reaction across the support is
// 10 kN/m, printed "10.00" under "kN/m" in the load-case table; the collective 1.35 LF1 gives
// 13.50 kN/m. The same in both unit systems of the analysis; the support is rigid in x, y and
// the rotation and its bearing block says so.
TEST_F(DesignRunEndToEnd, TensionWallSupportDetailPoint)
{
    d.detailPoints = {new DetailPunkt(nullptr, "D1", 0, 1, -2500.0, 0.0, 0.0),
                      new DetailPunkt(nullptr, "D2", 0, 1, 0.0, 0.0, 0.0),
                      new DetailPunkt(nullptr, "D3", 0, 1, 2500.0, -1400.0, 0.0)};
    tensionWall();
    // A point support at the bottom right corner on a spring of 5000 kN/m in y (free in x and
    // in the rotation): its section carries its place and its bearing block.
    auto *point = new KOLP_POINTSUPPORT(2500.0, -1400.0, 1);
    point->modeX = 0;
    point->modeY = 2;
    point->kY = 5000.0;
    d.pointSupports = {point};
    for (int knm : {1, 0}) {
        SCOPED_TRACE(knm);
        d.unitsKNm = knm;
        Free_APP_Result_Buffers();
        ASSERT_EQ(d.cal_lastfaelle(false), 1);
        startDesignRun();
        ASSERT_FALSE(designRunAborted());

        const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
        ASSERT_FALSE(list.empty());
        // The support's section: one, labelled with the line and the station of the net node
        // nearest to D1 (measured from the first node of the line's result record).
        ASSERT_EQ(d.kolp.lineResultList.size(), 1);
        const FeLineResult &line = d.kolp.lineResultList[0];
        const FeNetNode *node = d.kolp.nodeAt(d.kolp.nearestNetNode(-2500.0, 0.0));
        const FeNetNode *first = d.kolp.nodeAt(line.nodeNumbers.first() - 1);
        ASSERT_TRUE(node && first);
        EXPECT_NEAR(node->x, -2500.0, 1e-6);
        char label[100];
        std::snprintf(label, sizeof label, "#CONTENTS\n Lagerlinie %d bei s = %.2f m\n", line.lineNumber,
                      std::hypot(node->x - first->x, node->y - first->y) * 0.001);
        const size_t section = list.find(label);
        ASSERT_NE(section, std::string::npos) << label << "\n" << list;
        // The label heads the block on the page too (a contents entry is not printed).
        std::string heading = std::string("\n#SHOWTABLE\n1 0 0\n \316H") + (label + 11);
        heading.insert(heading.size() - 1, "\316r");
        heading += "0 0 -1 -1\n#END_OF_TEXT\n";
        EXPECT_EQ(list.compare(section + std::strlen(label), heading.size(), heading), 0)
            << list.substr(section, 200);
        const size_t afterHeading = section + std::strlen(label) + heading.size();
        EXPECT_EQ(list.find("Lagerlinie", afterHeading), std::string::npos);
        // It follows the area sections.
        EXPECT_LT(list.find("Querschnittsbeschreibung"), section);

        // The bearing block of the wall mode: displacements along e and f and the rotation about g,
        // all three held rigidly by the support.
        const std::string bearing =
            "\n#SHOWTABLE\n1 0 0\n Lagerangaben\n0 0 -1 -1\n"
            "   e-Verschiebung: fest,  f-Verschiebung: fest,  g-Verdrehung: fest\n#END_OF_TEXT\n";
        EXPECT_EQ(list.compare(afterHeading, bearing.size(), bearing), 0) << list.substr(section, 400);

        // The load-case table (rules 5.5, 30.5, 57.5 with the name column) and the check table
        // (rules 9.5, 34.5; edge 60.5 < 106: width flag 1) with the legend of its underlines.
        const size_t cases = list.find(" Lastfallergebnisse\n1 1 -1 -1 3 0 0 0 0 0 0 0 1\n 5.50 30.50 57.50\n", section);
        ASSERT_NE(cases, std::string::npos);
        const std::string head = "\n#SHOWTABLE\n1 2 1\n Nachweis 1:  Tragfaehigkeit\n \n \316b\316_Ergebnisse der "
                                 "Lastkombinationen\316r\n Unterstrichen: der Wert, dessen min/max die Zeile angibt\n"
                                 "1 1 -1 -1 2 0 0 0 0 0 0 0 1\n 9.50 34.50\n";
        const size_t table = list.find(head, cases);
        ASSERT_NE(table, std::string::npos) << list.substr(section);
        // The rows: u_e, u_f, v_g, ap_e, ap_f, am_g of the load case and of the collective.
        auto values = [&](const char *prefix, size_t from) {
            std::vector<double> v(6, 99.0);
            const size_t at = list.find(prefix, from);
            EXPECT_NE(at, std::string::npos) << prefix;
            if (at != std::string::npos)
                std::sscanf(list.c_str() + at + std::strlen(prefix), "%lf %lf %lf %lf %lf %lf", &v[0], &v[1],
                            &v[2], &v[3], &v[4], &v[5]);
            return v;
        };
        const std::vector<double> lf = values("\n    1 ", cases);
        const std::vector<double> lk = values("LK1\316r\n   ----   ", table);
        // By hand: 10 kN/m of the load case, 1.35 x 10 = 13.50 kN/m of the collective.
        const double hand[2] = {10.0, 13.5};
        const std::vector<double> *rows[2] = {&lf, &lk};
        for (int r = 0; r < 2; ++r) {
            const std::vector<double> &v = *rows[r];
            for (int c : {0, 1, 2, 3, 5})
                EXPECT_NEAR(v[size_t(c)], 0.0, 0.005) << r << " " << c;
            // Printed with two decimals: the hand value to the last digit.
            EXPECT_NEAR(std::fabs(v[4]), hand[r], 0.005) << r;
        }
        std::printf("units %s: printed reaction %.2f and %.2f kN/m\n", d.unitsKNm ? "kN-m" : "N-mm",
                    lf[4], lk[4]);
        // The reaction pulls against the tension: "-10.00" and "-13.50".
        EXPECT_NE(list.find("   -10.00", cases), std::string::npos);
        EXPECT_NE(list.find("   -13.50", table), std::string::npos);

        // The point support: "Punkt <node> bei X = 2.50 m, Z = -1.40 m" (a wall stands in the X-Z
        // plane), then its bearing block in the axes r (x), t (y) and s (the normal).
        ASSERT_EQ(d.kolp.pointResultList.size(), 1);
        std::snprintf(label, sizeof label, "#CONTENTS\n Punkt %d bei X = 2.50 m, Z = -1.40 m\n",
                      d.kolp.pointResultList[0].nodeNumber);
        const size_t pointSection = list.find(label);
        ASSERT_NE(pointSection, std::string::npos) << label << "\n" << list;
        const std::string pointBearing =
            "\n#SHOWTABLE\n1 0 0\n Lagerangaben\n0 0 -1 -1\n"
            "   r-Verschiebung: ----,  t-Verschiebung: C\316\\u,t\316r = 5.00 MN/m,  s-Verdrehung: "
            "----\n#END_OF_TEXT\n";
        const size_t pointBlock = list.find("#END_OF_TEXT\n", pointSection) + 13;  // after its heading
        EXPECT_EQ(list.compare(pointBlock, pointBearing.size(), pointBearing), 0) << list.substr(pointSection, 400);
    }
}

// A fixed detail point beside a window of the tension wall: the analysis model gives it a point
// and the net a node on it; its load-case row prints the results of that node, n_xx of the
// node's own record (near the window n_xx differs from node to node).
TEST_F(DesignRunEndToEnd, FixedDetailPointBesideTheWindowReadsItsOwnNode)
{
    tensionWall();
    d.openings = {new KOLP_LOCH(-600.0, -600.0, 1200.0, 1200.0, 1)};
    auto *fixed = new DetailPunkt(nullptr, "D1", 0, 1, 700.0, 0.0, 0.0);
    fixed->isFixPoint = 1;
    d.detailPoints = {fixed};
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    const int index = d.kolp.nearestNetNode(700.0, 0.0);
    ASSERT_GE(index, 0);
    const FeNetNode &node = d.kolp.netNodes[index];
    ASSERT_NEAR(std::hypot(node.x - 700.0, node.y), 0.0, 1e-6);  // the node on the fixed point
    EXPECT_EQ(fixed->linkId, index);
    ASSERT_FALSE(node.inPlaneResults.isEmpty());
    const double nxx = node.inPlaneResults[0][4];
    EXPECT_GT(std::fabs(nxx - 10.0), 0.5);  // beside the window, not the far field

    const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    const size_t cases = list.find(" Lastfallergebnisse\n");
    ASSERT_NE(cases, std::string::npos) << list;
    const size_t row = list.find("\n    1 ", cases);
    ASSERT_NE(row, std::string::npos);
    double v[6] = {};
    ASSERT_EQ(std::sscanf(list.c_str() + row + 6, "%lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2],
                          &v[3], &v[4], &v[5]),
              6)
        << list.substr(row, 200);
    EXPECT_NEAR(v[3], nxx, 0.006) << list.substr(row, 200);
}

// An S235 IPE 300 of the shipped profile table along the middle of the tension wall (upright: web
// in the wall plane, from x = -2000 to 2000 mm), whose free edge also carries 10 kN/m of shear
// (y): the wall and the beam bend as a cantilever in the wall's plane, so the beam is stretched
// and bent about the profile's strong axis (as the analysis does: I 8356 cm4). Checked by 211
// with the collective 1.35 LF1 (EN 1993-1-1: a timber annex is active), in both unit systems of
// the analysis.
//
// Every beam point gets U = max sigma_v / f_y,d by hand from its forces N, V_y, M_z with the
// catalogue's values (A 53.81 cm2, I 8356 cm4, W_el 557.1 cm3, W_pl 628.4 cm3, h 300, b 150,
// t_w 7.1, t_f 10.7 mm) at the places of the check's thin-walled section: the flange face
// (sigma = |N|/A + |M_z|/W_el, tau = |V_y| S_f/(I t_f) with S_f = b/2 t_f z_f of the flange at
// the web, z_f = (h - t_f)/2) and the web at z = 0, z_f/5, 3 z_f/5 and z_f (sigma = |N|/A +
// |M_z| z/I, tau = |V_y| (W_pl/2 - t_w z^2/2)/(I t_w)), f_y,d = 235 / 1.25 N/mm2 (gamma_M0
// without a steel annex). Where the shear governs (near the beam's ends, where its moment fades)
// the web centre rates N/A with the shear: a hand value without N/A there and without the
// fillets in S (306.4 in place of 314.2 cm3) lies up to 18 % below the check. The section
// model's static moments at the web's cuts differ from the closed forms by up to 0.8 % (238.1
// against 239.9 cm3 at the flange), which moves U by up to 0.45 % where the shear takes part
// (0.6 % allowed). At the governing point the flange face governs, where the shear adds
// 1.5 (tau/sigma)^2 < 0.2 % to U and S_f's difference (119.0 against 116.1 cm3) less than
// 0.01 %: there U is held to 0.1 %, so that W_pl in place of W_el (+ 13 % bending), gamma_M0
// 1.0 or a factor 1.35 taken twice fails, as does the weak axis (W 80.5 in place of 557.1 cm3).
class SteelBeamInTheTensionWall : public DesignRunEndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(SteelBeamInTheTensionWall, RatedAboutTheStrongAxis)
{
    // No steel annex, whatever an earlier test left active: gamma_M0 = 1.25.
    struct NoSteelAnnex {
        NadEc3Params *saved = activeEc3Nad;
        NoSteelAnnex() { activeEc3Nad = nullptr; }
        ~NoSteelAnnex() { activeEc3Nad = saved; }
    } noSteelAnnex;
    d.unitsKNm = GetParam();
    for (const char *file : {"PROFIL", "Steelcat.bin"})
        std::filesystem::copy_file(std::string(KOLPS_SOURCE_DIR "/data/") + file,
                                   dir.path() + "/" + file);
    auto *beam = new KOLP_BEAM(-2000, 0, 2000, 0, 1, -99, nullptr);
    beam->materialType = MAT_STAHLBLECH;
    beam->grade = 5;  // S235
    beam->notRotated = 1;
    beam->setProfile(QStringLiteral("IPE300"));
    beam->calcSectionValues();
    ASSERT_FALSE(beam->profileUnknown());
    auto *middle = new DetailPunkt(nullptr, "S1", 2, 2, 0.0, 0.0, 2000.0);
    middle->isFixPoint = 1;
    beam->detailPoints = {middle};
    d.beams = {beam};
    Free_Nachweis(Remove_NachweisGruppe_Nachweis(checks, 0));
    Nachweis *steel = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Stahl", 211,
                                                  Create_NachweisData(211, 10, 10, nullptr));
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(steel, 0, 1, 1, "LK1"), 2, lc, 1.35, 1.0);
    tensionWall();
    d.lineLoads[0]->qmStart = d.lineLoads[0]->qmEnd = 10.0;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    // The steel check alone leaves the panel unchecked, and says so; the c/t limits of the beam
    // are not rated, a part of the steel check not made.
    EXPECT_EQ(designRunUncheckedNotes(),
              (std::vector<std::string>{std::string("Bauteil \"") + d.wall.name + "\": von keinem Nachweis erfasst",
                                        "Stahl, Grenzwerte c/t: nicht gef\201hrt: die Bemessung weist nur die "
                                        "Spannungen elastisch nach, c/t ist gesondert nachzuweisen"}));
    EXPECT_EQ(uncheckedCountText(designRunUnchecked()),
              "Bauteil nicht nachgewiesen, 1 Nachweisteil nicht gef\u00fchrt");

    APP_Result_Buffer *cases = bufferOf(2);
    APP_Result_Buffer *summary = bufferOf(2, 15);
    ASSERT_NE(cases, nullptr);
    ASSERT_NE(summary, nullptr);
    ASSERT_GT(cases->npoint, 2);
    ASSERT_EQ(summary->ncomp, 24 + 9);
    const double fyd = 235.0 / 1.25;
    // N/mm2 from kN and kNm, the section in mm
    const double A = 5381.0, I = 83.56e6, h = 300.0, b = 150.0, tw = 7.1, tf = 10.7;
    const double zf = (h - tf) / 2.0, S0 = 628.4e3 / 2.0, Sf = b / 2.0 * tf * zf;
    struct Hand {
        double U, face, bending;
    };
    auto byHand = [&](const double *f) {
        const double n = 1.35 * std::fabs(f[6]) * 1.0e3 / A, v = 1.35 * std::fabs(f[7]) * 1.0e3;
        const double m = 1.35 * std::fabs(f[11]) * 1.0e6;
        const double face = std::hypot(n + m * h / 2.0 / I, std::sqrt(3.0) * v * Sf / (I * tf));
        double sv = face;
        for (double z : {0.0, zf / 5.0, 3.0 * zf / 5.0, zf})
            sv = std::max(sv, std::hypot(n + m * z / I, std::sqrt(3.0) * v * (S0 - tw * z * z / 2.0) / (I * tw)));
        return Hand{sv / fyd, face / fyd, m * h / 2.0 / I / fyd};
    };
    int governing = 0;
    for (int i = 0; i < cases->npoint; ++i) {
        const double *s = &summary->values[size_t(i * summary->pointStride)];
        const double U = byHand(&cases->values[size_t(i * cases->pointStride)]).U;
        EXPECT_NEAR(s[24 + STEEL_U], U, 0.006 * U) << i;
        // the column the beam views show as "U" (27) holds the same utilisation
        EXPECT_NEAR(s[27], s[24 + STEEL_U], 1e-12) << i;
        if (s[24 + STEEL_U] > summary->values[size_t(governing * summary->pointStride) + 24 + STEEL_U])
            governing = i;
    }
    const double *f = &cases->values[size_t(governing * cases->pointStride)];
    const double U = summary->values[size_t(governing * summary->pointStride) + 24 + STEEL_U];
    const Hand hand = byHand(f);
    // The governing point: the flange face under N and a moment that is most of its sigma.
    EXPECT_NEAR(U, hand.U, 0.001 * hand.U);
    EXPECT_DOUBLE_EQ(hand.U, hand.face);
    EXPECT_GT(hand.bending, 0.6 * hand.U);
    EXPECT_GT(f[6], 0.0);  // stretched
    EXPECT_NEAR(d.checkValue, U, 1e-9);
    // Rated about the weak axis the bending alone would give 557.1 / 80.5 = 6.9 times its share.
    EXPECT_GT(hand.bending * 557.1 / 80.5, 4.0 * U);
    // Its moment against the statics of the cantilever: 1.0 * 28 kN at the arm from the free
    // edge, the beam's share by the bending stiffnesses (steel 210000 N/mm2 x 8356 cm4 against
    // the wall's 11000 N/mm2 x 80 mm x 2800^3 / 12 of the layers along x, 1.08 %). The wall,
    // clamped along its whole height and shorter than twice it, does not bend like a slender
    // beam: the analysis gives the beam up to 17 % more in the middle of the wall and less
    // within a metre of its free ends, where its moment starts from zero.
    int record = -1, position = 0, node = 0;
    memberResultPointLocation(governing, &record, &position, &node);
    const FeNetNode *at = d.kolp.nodeAt(node - 1);
    ASSERT_NE(at, nullptr);
    const double EIb = 210000.0 * I, EIw = 11000.0 * 80.0 * std::pow(2800.0, 3) / 12.0;
    const double share = 28.0 * (2.5 - at->x / 1000.0) * EIb / (EIb + EIw);
    EXPECT_GT(std::fabs(f[11]), 0.9 * share) << at->x;
    EXPECT_LT(std::fabs(f[11]), 1.25 * share) << at->x;

    // The check list holds the steel lines of the detail point (level "maximal").
    const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    // Its block is headed with the point's name and position, and its summary is the point's.
    EXPECT_NE(list.find("\316HDetailpunkt S1: Stab "), std::string::npos) << list.substr(0, 400);
    EXPECT_NE(list.find("   \326\316\\d\316r = |V\316\\y,d\316r|\236S\316\\y\316r/(I\316\\y\316r\236t\316\\w\316r) = "),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("   \314\316\\v,d\316r = sqrt("), std::string::npos) << list;
    EXPECT_NE(list.find("\300\316\\M0\316r = 1.25, f\316\\y,d\316r = 188.0 N/mm\375\n"), std::string::npos) << list;
    // the point names the check and the combination whose U governs
    EXPECT_NE(list.find("Ma\341gebend: Nachweis "), std::string::npos) << list;
    EXPECT_NE(list.find("   U\316\\\314v\316r = "), std::string::npos) << list;
    EXPECT_EQ(list.find("MN/m"), std::string::npos) << list;
    delete middle;
    beam->detailPoints.clear();
}

INSTANTIATE_TEST_SUITE_P(BothUnitModes, SteelBeamInTheTensionWall, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param ? "kNm" : "Nmm");
                         });

// An IPE 300 column of S235 standing in the middle of the wall (x = 0, from the top edge to the
// foot, 2800 mm), web in the wall plane, shares the load on the top edge: compressed, it is
// checked for flexural buckling as its settings ask. The defaults ask out of the plane only
// (about the profile's z axis, buckling length = member length 2800 mm): by hand lambda_1 =
// pi sqrt(210000/235) = 93.91, i_z = sqrt(603.8/53.81) = 3.3498 cm, lambda_z = 280/(3.3498
// 93.91) = 0.8901, curve b (alpha 0.34): Phi = 0.5 (1 + 0.34 0.6901 + 0.7922) = 1.0134, chi_z =
// 1/(Phi + sqrt(Phi^2 - lambda^2)) = 1/(1.0134 + 0.4846) = 0.6676; U_b = |N| / (chi_z A f_y /
// gamma_M1) at every point, and U at least the larger of it and the section's U_sigma_v (the
// moment adds the interaction of compression and bending). Buckling in the plane, switched off, is named
// "nicht gefuehrt" with its reason in the run's notes, the summary's count and the check list.
TEST_F(DesignRunEndToEnd, SteelColumnBucklesOutOfThePlane)
{
    for (const char *file : {"PROFIL", "Steelcat.bin"})
        std::filesystem::copy_file(std::string(KOLPS_SOURCE_DIR "/data/") + file,
                                   dir.path() + "/" + file);
    auto *beam = new KOLP_BEAM(0, -1400, 0, 1400, 1, -99, nullptr);
    beam->materialType = MAT_STAHLBLECH;
    beam->grade = 5;  // S235
    beam->notRotated = 1;
    beam->setProfile(QStringLiteral("IPE300"));
    beam->calcSectionValues();
    ASSERT_FALSE(beam->profileUnknown());
    ASSERT_EQ(beam->checkSettings.bucklingInPlane, 0);
    ASSERT_EQ(beam->checkSettings.bucklingOutOfPlane, 1);
    auto *middle = new DetailPunkt(nullptr, "S1", 2, 2, 0.0, 0.0, 1400.0);
    middle->isFixPoint = 1;
    beam->detailPoints = {middle};
    d.beams = {beam};
    Free_Nachweis(Remove_NachweisGruppe_Nachweis(checks, 0));
    Nachweis *steel = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Stahl", 211,
                                                  Create_NachweisData(211, 10, 10, nullptr));
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(steel, 0, 1, 1, "LK1"), 2, lc, 1.35, 1.0);
    standingWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    const double lambda = 280.0 / (std::sqrt(603.8 / 53.81) * M_PI * std::sqrt(210000.0 / 235.0));
    const double phi = 0.5 * (1.0 + 0.34 * (lambda - 0.2) + lambda * lambda);
    const double chi = 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda));
    EXPECT_NEAR(chi, 0.6676, 5e-5);
    BeamNachweisInput in;
    in.materialType = MAT_STAHLBLECH;
    const double gammaM1 = metalMemberFactors(&in, 0).gammaM1;
    const double Nbrd = chi * 5381.0 * 235.0 / gammaM1 / 1000.0;  // kN
    APP_Result_Buffer *cases = bufferOf(2);
    APP_Result_Buffer *summary = bufferOf(2, 15);
    ASSERT_NE(cases, nullptr);
    ASSERT_NE(summary, nullptr);
    ASSERT_GT(cases->npoint, 2);
    double largestUb = 0.0, governing = 0.0;
    for (int i = 0; i < cases->npoint; ++i) {
        const double *f = &cases->values[size_t(i * cases->pointStride)];
        const double *s = &summary->values[size_t(i * summary->pointStride)];
        const double N = 1.35 * f[6];
        ASSERT_LT(N, 0.0) << i;  // the column is compressed along its whole length
        const double Ub = -N / Nbrd;
        // U is at least U_b; the view's "U" (27) shows the same U
        EXPECT_GE(s[24 + STEEL_U], Ub * 0.997) << i;
        EXPECT_NEAR(s[27], s[24 + STEEL_U], 1e-12) << i;
        if (Ub > largestUb) {
            largestUb = Ub;
            governing = s[24 + STEEL_U];
        }
    }
    // where the column is compressed most, buckling governs: U = U_b (the section's sigma is
    // chi gamma_M0/gamma_M1 of it and M_z is small)
    EXPECT_NEAR(governing, largestUb, 0.003 * largestUb);
    EXPECT_GE(d.checkValue, largestUb * 0.997);
    const std::string notMade = "Stahl, Stab \"" + std::string(beam->name) +
                                "\", Knicken in der Ebene: nicht gef\201hrt: ausgeschaltet (Nachweiseinstellungen Stab)";
    const std::vector<std::string> &notes = designRunUncheckedNotes();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), notMade), 1) << notes.size();
    // The column carries a moment as well: compression with bending is rated, lateral-torsional
    // buckling of the I-section is not, and named.
    const std::string ltb = "Stahl, Stab \"" + std::string(beam->name) +
                            "\", Biegedrillknicken: nicht gef\201hrt: wird f\201r Stahlprofile nicht nachgewiesen, "
                            "in der Interaktion \274\316\\LT\316r = 1 angesetzt";
    EXPECT_EQ(std::count(notes.begin(), notes.end(), ltb), 1) << notes.size();
    EXPECT_NE(uncheckedCountText(designRunUnchecked()).find("3 Nachweisteile nicht gef\u00fchrt"), std::string::npos)
        << uncheckedCountText(designRunUnchecked());
    // The check list: the point's buckling lines, the axis not rated, and the block at the end.
    const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    EXPECT_NE(list.find("   Knicken aus der Ebene heraus (um die z-Achse des Profils): L\316\\cr\316r = "),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("   Knicken in der Ebene (um die y-Achse des Profils): nicht gef\201hrt: "), std::string::npos);
    EXPECT_NE(list.find("   Knicken mit Biegung (EN 1993-1-1 6.3.3, Anhang B, Tab. B.2, Querschnittsklasse 1/2): "),
              std::string::npos);
    EXPECT_NE(list.find("   Biegedrillknicken: nicht gef\201hrt: "), std::string::npos);
    const size_t block = list.find(" Nicht nachgewiesen\n");
    ASSERT_NE(block, std::string::npos);
    EXPECT_NE(list.find(notMade, block), std::string::npos) << list.substr(block);
    delete middle;
    beam->detailPoints.clear();
}

// A panel detail point beside a steel beam checked by a steel check of its own extremization:
// the panel point lists the timber check only. The steel check writes neither a heading nor
// combination rows there (rows without their table's heading are lines outside any block, which
// the list viewer skips), and the list reads without a skipped line.
namespace {

// An IPE 300 of the shipped profile table along the middle of the wall, and beside the timber
// check a steel check 211 with its own extremization 1.35 G.
KOLP_BEAM *steelBeamWithItsCheck(const std::string &folder, NachweisGruppe *checks, Einwirkung *G)
{
    for (const char *file : {"PROFIL", "Steelcat.bin"})
        std::filesystem::copy_file(std::string(KOLPS_SOURCE_DIR "/data/") + file, folder + "/" + file);
    auto *beam = new KOLP_BEAM(-2000, 0, 2000, 0, 1, -99, nullptr);
    beam->materialType = MAT_STAHLBLECH;
    beam->setProfile(QStringLiteral("IPE300"));
    beam->calcSectionValues();
    Nachweis *steel = New_NachweisGruppe_Nachweis(checks, 1, 2, 2, "Stahl", 211,
                                                  Create_NachweisData(211, 10, 10, nullptr));
    Extremierung *rule = New_Nachweis_Extremierung(steel, 0, 1, 1, "Stahlkombination");
    Add_Extremierung_Zeile(rule, 1, G, 1.35, 1.0, 1.0, 1.0);
    return beam;
}

// How often the layout flags are reset ("#SETFLAGS 0": once per check end written).
size_t resetFlagsCount(const std::string &text)
{
    size_t n = 0;
    for (size_t at = text.find("#SETFLAGS\n 0\n"); at != std::string::npos; at = text.find("#SETFLAGS\n 0\n", at + 1))
        ++n;
    return n;
}

}  // namespace

TEST_F(DesignRunEndToEnd, PanelPointWritesNoRowsOfTheSteelCheck)
{
    KOLP_BEAM *beam = steelBeamWithItsCheck(dir.path(), checks, G);
    ASSERT_FALSE(beam->profileUnknown());
    d.beams = {beam};
    d.detailPoints = {new DetailPunkt(nullptr, "P1", 0, 2, 1000.0, 700.0, 0.0)};
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    const char *listPath = KVTComponentFile("NWLB.PVL");
    ASSERT_NE(listPath, nullptr);
    const std::string list = readFile(listPath);
    const size_t panel = list.find("Detailpunkt P1");
    ASSERT_NE(panel, std::string::npos) << list.substr(0, 2000);
    const std::string point = list.substr(panel, list.find("Zusammenfassung aller Nachweise", panel) - panel);
    EXPECT_NE(point.find("Nachweis 1:  Tragfaehigkeit"), std::string::npos) << point;
    // Only the timber check closes its check end there: one "#SETFLAGS 0" and no closing record
    // twice (the steel check's end, which does not apply, wrote both before).
    EXPECT_EQ(resetFlagsCount(point), 1u) << point;
    EXPECT_EQ(point.find("#END_OF_TEXT\n#END_OF_TEXT\n"), std::string::npos) << point;
    for (const char *steelText : {"Stahl", "Extremierung 1"})
        EXPECT_EQ(point.find(steelText), std::string::npos) << steelText << "\n" << point;
    PvlDocument doc;
    ASSERT_TRUE(doc.read(QString::fromLocal8Bit(listPath)));
    EXPECT_TRUE(doc.log().empty()) << doc.log().front();
    delete d.detailPoints.front();
    d.detailPoints.clear();
}

// The same at a steel beam's detail point: the timber check (221), which does not apply there,
// writes neither rows nor its check end (its closing records and layout flags); only the steel
// check closes its end there.
TEST_F(DesignRunEndToEnd, BeamPointWritesNothingOfTheTimberCheck)
{
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(checks), 1);
    KOLP_BEAM *beam = steelBeamWithItsCheck(dir.path(), checks, G);
    ASSERT_FALSE(beam->profileUnknown());
    auto *middle = new DetailPunkt(nullptr, "S1", 2, 2, 0.0, 0.0, 2000.0);
    middle->isFixPoint = 1;
    beam->detailPoints = {middle};
    d.beams = {beam};
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    const char *listPath = KVTComponentFile("NWLB.PVL");
    ASSERT_NE(listPath, nullptr);
    const std::string list = readFile(listPath);
    const size_t at = list.find("\316HDetailpunkt S1: Stab ");
    ASSERT_NE(at, std::string::npos) << list.substr(0, 2000);
    const size_t next = list.find("\316HDetailpunkt", at + 1);
    const std::string point = list.substr(at, next == std::string::npos ? std::string::npos : next - at);
    EXPECT_NE(point.find("Nachweis 2:  Stahl"), std::string::npos) << point;
    EXPECT_EQ(resetFlagsCount(point), 1u) << point;
    EXPECT_EQ(point.find("#END_OF_TEXT\n#END_OF_TEXT\n"), std::string::npos) << point;
    EXPECT_EQ(point.find("Tragfaehigkeit"), std::string::npos) << point;
    PvlDocument doc;
    ASSERT_TRUE(doc.read(QString::fromLocal8Bit(listPath)));
    EXPECT_TRUE(doc.log().empty()) << doc.log().front();
    delete middle;
    beam->detailPoints.clear();
}

// Steel beams under a check 211 whose sections the member check cannot build: one whose profile
// the profile table of the member sections lacks (the data folder holds the catalogue, no
// table), one whose profile the catalogue lacks. Neither gets a row; each is named once in the run's
// message table and in the block "Nicht nachgewiesen" at the end of the check list, with its
// reason. A timber check (221) alone covers no steel beam: each is named as covered by none.
TEST_F(DesignRunEndToEnd, SteelBeamsAreNamedNotChecked)
{
    // the catalogue, without the profile table
    std::filesystem::copy_file(KOLPS_SOURCE_DIR "/data/Steelcat.bin", dir.path() + "/Steelcat.bin");
    auto steel = [](double y, int number, const char *profile) {
        auto *beam = new KOLP_BEAM(-2000, y, 2000, y, number, -99, nullptr);
        beam->materialType = MAT_STAHLBLECH;
        beam->setProfile(QString::fromLatin1(profile));
        beam->calcSectionValues();
        return beam;
    };
    d.beams = {steel(-500.0, 1, "HE100B"), steel(500.0, 2, "IPE300X")};
    ASSERT_FALSE(d.beams[0]->profileUnknown());
    ASSERT_TRUE(d.beams[1]->profileUnknown());
    Nachweis *steelCheck = New_NachweisGruppe_Nachweis(checks, 1, 2, 2, "Stahl", 211,
                                                       Create_NachweisData(211, 10, 10, nullptr));
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(steelCheck, 0, 1, 1, "LK1"), 2, lc, 1.35, 1.0);
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    const std::string first = "Stab \"Stab 1\": nicht nachgewiesen (Querschnitt des Profils "
                              "\"HE100B\" nicht erstellbar)";
    const std::string second = "Stab \"Stab 2\": nicht nachgewiesen (Profil \"IPE300X\" nicht im "
                               "Profilkatalog, bitte ein Profil w\204hlen)";
    ASSERT_EQ(designRunUncheckedNotes(), (std::vector<std::string>{first, second}));
    const std::string table = readFile(KVTComponentFile("ORVONWER.TMP"));
    EXPECT_NE(table.find(" " + first + "\n"), std::string::npos) << table;
    EXPECT_NE(table.find(" " + second + "\n"), std::string::npos) << table;
    const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    const std::string head = "\n#SHOWTABLE\n1 0 0\n Nicht nachgewiesen\n0 0 -1 -1\n";
    const size_t block = list.rfind(head);
    ASSERT_NE(block, std::string::npos) << list;
    EXPECT_EQ(list.substr(block + head.size()),
              "   " + first + "\n   " + second + "\n#END_OF_TEXT\n");
    // no member row for either beam: the summary buffer of the beams holds no utilisation
    if (APP_Result_Buffer *summary = bufferOf(2, 15)) {
        for (int i = 0; i < summary->npoint; ++i)
            EXPECT_EQ(summary->values[size_t(i * summary->pointStride) + 24], 0.0) << i;
    }

    // Without the check 211 no check covers the steel beams: each is named with its profile.
    Free_Nachweis(Remove_NachweisGruppe_Nachweis(checks, 1));
    startDesignRun();
    EXPECT_EQ(designRunUncheckedNotes(),
              (std::vector<std::string>{"Stab 1 (HE100B): von keinem Nachweis erfasst",
                                        "Stab 2 (IPE300X): von keinem Nachweis erfasst"}));
    EXPECT_EQ(uncheckedCountText(designRunUnchecked()), "2 St\u00e4be nicht nachgewiesen");
}

// The plate strip with "Holz: Durchbiegung" whose only plate check point gives no span (l = 0):
// the check has no span and is not made. The run names it once, in its message table and in the block "Nicht
// nachgewiesen" of the check list, and no node gets a utilisation of it; a check point with a
// span takes the note away, and the detail point in the middle sums the check up by its own
// values. A check that asks for no deflection its collective gives is not made either.
TEST_F(DesignRunEndToEnd, DeflectionWithoutSpanIsNamedNotMade)
{
    d.wall.verfNchw = 1;
    Nachweis *deflection = New_NachweisGruppe_Nachweis(checks, 0, 2, 2, "Holz: Durchbiegung", 222,
                                                       Create_NachweisData(222, 10, 10, nullptr));
    // w_inst and w_fin asked: the run checks the collective as w_fin.
    NachweisData *asked = static_cast<NachweisData *>(deflection->data);
    asked->ints[0] = asked->ints[1] = 1;
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(deflection, 0, 1, 1, "LK1"), 2, lc, 1.0,
                            1.0);
    plateStrip();
    auto *middle = new DetailPunkt(nullptr, "D1", 0, 2, 0.0, 0.0, 0.0);
    middle->isFixPoint = 1;
    d.detailPoints = {middle};
    ASSERT_EQ(d.wall.plattePoints.size(), 1);
    d.wall.plattePoints[0].l = 0.0;
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    const std::string note = "Holz: Durchbiegung: nicht gef\201hrt: keine St\201tzweite "
                             "(Nachweiseinstellungen > Verformungsnachweis > Nachweispunkte Platte)";
    ASSERT_EQ(designRunUncheckedNotes(), std::vector<std::string>{note});
    const std::string table = readFile(KVTComponentFile("ORVONWER.TMP"));
    EXPECT_NE(table.find(" " + note + "\n"), std::string::npos) << table;
    const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    const std::string head = "\n#SHOWTABLE\n1 0 0\n Nicht nachgewiesen\n0 0 -1 -1\n";
    const size_t block = list.rfind(head);
    ASSERT_NE(block, std::string::npos) << list;
    EXPECT_EQ(list.substr(block + head.size()), "   " + note + "\n#END_OF_TEXT\n");

    // The check point with the span of the strip: the check is made, nothing named.
    d.wall.plattePoints[0].l = 4000.0;
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    EXPECT_TRUE(designRunUncheckedNotes().empty());
    EXPECT_EQ(uncheckedCountText(designRunUnchecked()), "");
    // The detail point's summary of the check: w_fin against l/200 = 4000/200 = 20 mm and its
    // U, no stress lines and no U of another column.
    std::string made = readFile(KVTComponentFile("NWLB.PVL"));
    made = made.substr(made.find("Nachweis 2:  Holz: Durchbiegung"));
    const size_t w = made.find("   w\316\\z,fin\316r = ");
    ASSERT_NE(w, std::string::npos) << made;
    const double wFin = std::atof(made.c_str() + w + std::strlen("   w\316\\z,fin\316r = "));
    EXPECT_GT(wFin, 1.0);
    char expected[160];
    std::snprintf(expected, sizeof expected,
                  "   w\316\\z,fin\316r = %.2f mm, w\316\\z,fin,req\316r = l/200 = 4000 mm/200 = 20.00 mm "
                  "\210 U\316\\z,fin\316r = %.3f\n",
                  wFin, wFin / 20.0);
    EXPECT_NE(made.find(expected), std::string::npos) << made;
    std::snprintf(expected, sizeof expected, "   U\316\\z\316r = %.3f\n   Max. Ausnutzung:  U = %.3f",
                  wFin / 20.0, wFin / 20.0);
    EXPECT_NE(made.find(expected), std::string::npos) << made;
    EXPECT_EQ(made.find("w\316\\z,inst"), std::string::npos);
    EXPECT_EQ(made.find("N/mm\316/2\316r"), std::string::npos) << made;

    // Asked for w_inst only, the collective (a w_fin combination in the run) selects no kind the
    // check asks for: it is named as not made and counted as one check in the status.
    asked->ints[1] = 0;
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    EXPECT_EQ(designRunUncheckedNotes(),
              std::vector<std::string>{"Holz: Durchbiegung, Lastkollektiv 1 \"LK1\": nicht "
                                       "gef\201hrt: keine Durchbiegungsart (winst, wfin oder "
                                       "wnet,fin) gew\204hlt"});
    EXPECT_EQ(uncheckedCountText(designRunUnchecked()), "1 Nachweis nicht gef\u00fchrt");
    // The detail point says so where its check lines stand, and shows no U.
    std::string notMade = readFile(KVTComponentFile("NWLB.PVL"));
    notMade = notMade.substr(notMade.find("Nachweis 2:  Holz: Durchbiegung"));
    EXPECT_NE(notMade.find("   Verformung Platte: nicht gef\201hrt: keine Durchbiegungsart (winst, wfin "
                           "oder wnet,fin) gew\204hlt\n"),
              std::string::npos)
        << notMade;
    EXPECT_EQ(notMade.find("Max. Ausnutzung:  U = 0.000"), std::string::npos);
}

// The plate strip (span l = 4000 mm, permanent action G only) with a deflection check that asks
// for w_inst, w_fin and w_net,fin through one extremization: the detail point in the middle
// prints each of the three with its combination rule and its limit, so that U_z follows from
// the printed numbers. By hand, with one permanent action at factor 1.0: w_fin = (1 + k_def)
// w_inst, w_net,fin = w_fin (the annex's characteristic form, as the check input writes it),
// k_def = 0.6 for service class 1 (EN 1995-1-1 table 3.2).
// The wall stores its own limits l/150, l/100, l/250 (span; cantilevers l/75, l/50, l/125).
// With "Empfohlene Grenzwerte ... einhalten" on, the check, its print and the check's U take the
// recommended ones the settings dialog shows: l/300 = 13.33 mm, l/200 = 20.00 mm and l/300 =
// 13.33 mm, U_z = w_net,fin / 13.33 mm; with it off the stored ones: l/150 = 26.67 mm, l/100 =
// 40.00 mm, l/250 = 16.00 mm, U_z = w_net,fin / 16.00 mm (the largest of the three quotients,
// as w_net,fin = 1.6 w_inst).
TEST_F(DesignRunEndToEnd, DeflectionSummaryPrintsEachKindWithItsLimitAndRule)
{
    d.wall.verfNchw = 1;
    Nachweis *deflection = New_NachweisGruppe_Nachweis(checks, 0, 2, 2, "Holz: Durchbiegung", 222,
                                                       Create_NachweisData(222, 10, 10, nullptr));
    NachweisData *asked = static_cast<NachweisData *>(deflection->data);
    asked->ints[0] = asked->ints[1] = asked->ints[2] = 1;
    Extremierung *e = New_Nachweis_Extremierung(deflection, 0, 1, 1, "E");
    Add_Extremierung_Zeile(e, 1, G, 1.0, 1.0, 1.0, 1.0);
    plateStrip();
    auto *middle = new DetailPunkt(nullptr, "D1", 0, 2, 0.0, 0.0, 0.0);
    middle->isFixPoint = 1;
    d.detailPoints = {middle};
    d.wall.plattePoints[0].l = 4000.0;
    d.wall.durchbGrenzInstN = 150.0;
    d.wall.durchbGrenzInstK = 75.0;
    d.wall.durchbGrenzFinN = 100.0;
    d.wall.durchbGrenzFinK = 50.0;
    d.wall.durchbGrenzNetfinN = 250.0;
    d.wall.durchbGrenzNetfinK = 125.0;
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);

    const struct {
        int recommended;
        const char *inst, *fin, *netFin;
        double instReq, finReq, netFinReq;
    } cases[] = {{1, "l/300 = 4000 mm/300 = 13.33 mm", "l/200 = 4000 mm/200 = 20.00 mm",
                  "l/300 = 4000 mm/300 = 13.33 mm", 4000.0 / 300.0, 20.0, 4000.0 / 300.0},
                 {0, "l/150 = 4000 mm/150 = 26.67 mm", "l/100 = 4000 mm/100 = 40.00 mm",
                  "l/250 = 4000 mm/250 = 16.00 mm", 4000.0 / 150.0, 40.0, 16.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.recommended);
        d.wall.durchbEc5Standard = c.recommended;
        startDesignRun();
        ASSERT_FALSE(designRunAborted());
        EXPECT_TRUE(designRunUncheckedNotes().empty());

        std::string list = readFile(KVTComponentFile("NWLB.PVL"));
        list = list.substr(list.find("Nachweis 2:  Holz: Durchbiegung"));
        const std::string summary = list.substr(list.rfind("Zusammenfassung:"));
        auto valueAfter = [&summary](const std::string &label) {
            const size_t at = summary.find(label);
            EXPECT_NE(at, std::string::npos) << label << "\n" << summary;
            return at == std::string::npos ? 0.0 : std::atof(summary.c_str() + at + label.size());
        };
        const double wInst = valueAfter("   w\316\\z,inst\316r = ");
        const double wFin = valueAfter("   w\316\\z,fin\316r = ");
        const double wNetFin = valueAfter("   w\316\\z,net,fin\316r = ");
        ASSERT_GT(wInst, 0.1);
        EXPECT_NEAR(wFin, 1.6 * wInst, 0.011);
        EXPECT_NEAR(wNetFin, wFin, 0.005);
        // Each limit as l/n with the span and divisor, and the kind's own U = w / w_req (within
        // the rounding of the printed w).
        const struct {
            const char *kind, *limit;
            double w, wReq;
        } kinds[] = {{"inst", c.inst, wInst, c.instReq},
                     {"fin", c.fin, wFin, c.finReq},
                     {"net,fin", c.netFin, wNetFin, c.netFinReq}};
        for (const auto &k : kinds) {
            char label[200];
            std::snprintf(label, sizeof label, "w\316\\z,%s,req\316r = %s \210 U\316\\z,%s\316r = ",
                          k.kind, k.limit, k.kind);
            EXPECT_NEAR(valueAfter(label), k.w / k.wReq, 0.001) << k.kind;
        }
        // Each kind with the rule of its combination and the k_def it takes.
        EXPECT_NE(summary.find("(w\316\\inst\316r: charakteristische Kombination ohne Kriecheinfluss)"),
                  std::string::npos) << summary;
        const std::string kdef = "k\316\\def\316r = 0.60)";
        const size_t first = summary.find(kdef);
        ASSERT_NE(first, std::string::npos) << summary;
        EXPECT_NE(summary.find(kdef, first + 1), std::string::npos) << summary;
        EXPECT_NE(summary.find("(w\316\\net,fin\316r charakteristisch wie w\316\\fin\316r"), std::string::npos)
            << summary;
        // U_z is the largest quotient, that of w_net,fin.
        EXPECT_NEAR(valueAfter("   U\316\\z\316r = "), wNetFin / c.netFinReq, 0.001);
    }
}

// The plate strip with the load-bearing check "Tragfaehigkeit" (1.35 LF1) and the deflection
// check "Holz: Durchbiegung" (w_fin, 1.0 LF1) at one detail point in the middle: the point's
// summary of all checks and the governing-U column of the summary buffer take each check by its
// own U and name the check and the combination that govern. The check point's span l sets the
// deflection limit l/200: with l = 4000 mm (20 mm) the deflection governs, with l = 40000 mm
// (200 mm) the load-bearing check. U of the load-bearing check by hand as in
// PlateStripPlateCheck: sigma = 1.35 m z / I at the outer face against f_m,d; U_z as the
// deflection block at the point prints it.
TEST_F(DesignRunEndToEnd, DetailPointSumsUpEveryCheckByItsOwnU)
{
    d.wall.verfNchw = 1;
    Nachweis *deflection = New_NachweisGruppe_Nachweis(checks, 0, 2, 2, "Holz: Durchbiegung", 222,
                                                       Create_NachweisData(222, 10, 10, nullptr));
    static_cast<NachweisData *>(deflection->data)->ints[1] = 1;  // w_fin
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(deflection, 0, 1, 1, "Quasi"), 2, lc, 1.0, 1.0);
    plateStripWithMiddlePoint();
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);

    struct Case {
        double l;
        bool deflectionGoverns;
    };
    for (const Case c : {Case{4000.0, true}, Case{40000.0, false}}) {
        SCOPED_TRACE(c.l);
        d.wall.plattePoints[0].l = c.l;
        startDesignRun();
        ASSERT_FALSE(designRunAborted());
        EXPECT_TRUE(designRunUncheckedNotes().empty());

        const int mid = d.kolp.nearestNetNode(0.0, 0.0);
        APP_Result_Buffer *area = bufferOf(1);
        ASSERT_NE(area, nullptr);
        const double m = std::fabs(area->values[size_t(mid * 18 + 9)]);
        const double I = 2.0 * (40.0 * 40.0 * 40.0 / 12.0 + 40.0 * 30.0 * 30.0);
        double kmod = 0.0;
        ASSERT_EQ(materialKmod(0, 5, 1, 0, &kmod, nullptr), 1);
        const double bearing = (1.35 * m * 1000.0 * 50.0 / I) / (kmod * 24.0 / gammaM(MAT_BSH_EC, 0, 0));

        const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
        const size_t block = list.find("Nachweis 2:  Holz: Durchbiegung");
        ASSERT_NE(block, std::string::npos);
        const size_t uz = list.find("   U\316\\z\316r = ", block);
        ASSERT_NE(uz, std::string::npos) << list.substr(block, 800);
        const double Uz = std::atof(list.c_str() + uz + std::strlen("   U\316\\z\316r = "));
        EXPECT_GT(Uz, 0.0);
        EXPECT_EQ(Uz > bearing, c.deflectionGoverns) << Uz << " " << bearing;
        const double governing = std::max(Uz, bearing);

        const size_t summary = list.find(" Zusammenfassung aller Nachweise am Detailpunkt D1\n");
        ASSERT_NE(summary, std::string::npos);
        const std::string text = list.substr(summary, list.find("#END_OF_TEXT", summary) - summary);
        char line[80];
        std::snprintf(line, sizeof line, "Max. Ausnutzung:  U = %.3f", governing);
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        EXPECT_NE(text.find(c.deflectionGoverns ? "Nachweis 2: Holz: Durchbiegung"
                                                : "Nachweis 1: Tragfaehigkeit"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(c.deflectionGoverns ? "Lastkollektiv 1: Quasi" : "Lastkollektiv 1: LK1"),
                  std::string::npos)
            << text;

        // The buffer of the summary of all checks holds the governing U in column 10.
        APP_Result_Buffer *sums = bufferOf(1, 5);
        ASSERT_NE(sums, nullptr);
        ASSERT_GT(sums->ncomp, 10);
        // It belongs to the project's check group, which the print finds it by.
        EXPECT_EQ(sums->rows[0], static_cast<void *>(checks));
        EXPECT_NEAR(sums->values[size_t(mid) * sums->pointStride + 10], governing, 5e-4);
        EXPECT_GE(d.checkValue, governing - 5e-4);
    }
}

// A check without any combination is not made: a fire check beside the load-bearing check, the
// fire check alone, a steel check that is the only one meeting a steel beam. Each is named in the
// run's messages, its block "Nicht nachgewiesen" and the status; what it alone was to cover is
// named as covered by none; the check that was made leaves nothing named.
TEST_F(DesignRunEndToEnd, CheckWithoutCombinationIsNamedNotMade)
{
    const std::string fire = "Brand: nicht gef\201hrt: weder Extremalbildungsvorschriften noch "
                             "Lastkollektive zugeordnet";
    New_NachweisGruppe_Nachweis(checks, 1, 2, 2, "Brand", 224, Create_NachweisData(224, 10, 10, nullptr));
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    ASSERT_EQ(designRunUncheckedNotes(), std::vector<std::string>{fire});
    EXPECT_EQ(uncheckedCountText(designRunUnchecked()), "1 Nachweis nicht gef\u00fchrt");
    EXPECT_NE(readFile(KVTComponentFile("ORVONWER.TMP")).find(" " + fire + "\n"), std::string::npos);
    const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    const std::string head = "\n#SHOWTABLE\n1 0 0\n Nicht nachgewiesen\n0 0 -1 -1\n";
    const size_t block = list.rfind(head);
    ASSERT_NE(block, std::string::npos);
    EXPECT_EQ(list.substr(block + head.size()), "   " + fire + "\n#END_OF_TEXT\n");

    // The fire check alone: nothing covers the panel.
    Free_Nachweis(Remove_NachweisGruppe_Nachweis(checks, 0));
    check = nullptr;
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    const std::string panel = std::string("Bauteil \"") + d.wall.name + "\": von keinem Nachweis erfasst";
    EXPECT_EQ(designRunUncheckedNotes(), (std::vector<std::string>{panel, fire}));
    EXPECT_EQ(uncheckedCountText(designRunUnchecked()),
              "Bauteil nicht nachgewiesen, 1 Nachweis nicht gef\u00fchrt");

    // A steel beam whose only steel check has no combination (the fire check given one): the beam
    // is covered by none, the steel check named; with a collective both notes go.
    Lastkollektiv *fireLk = New_Nachweis_Lastkollektiv(Get_NachweisGruppe_Nachweis(checks, 0), 0, 1, 1, "LKF");
    Add_Lastkollektiv_Zeile(fireLk, 2, lc, 1.0, 1.0);
    std::filesystem::copy_file(KOLPS_SOURCE_DIR "/data/Steelcat.bin", dir.path() + "/Steelcat.bin");
    auto *beam = new KOLP_BEAM(-2000, -500, 2000, -500, 1, -99, nullptr);
    beam->materialType = MAT_STAHLBLECH;
    beam->setProfile(QStringLiteral("HE100B"));
    beam->calcSectionValues();
    d.beams = {beam};
    Nachweis *steel = New_NachweisGruppe_Nachweis(checks, 1, 3, 3, "Stahl", 211,
                                                  Create_NachweisData(211, 10, 10, nullptr));
    // The panel's fire check switched on, so that the fire check is made and covers the panel.
    d.wall.brndNchw = 1;
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    EXPECT_EQ(designRunUncheckedNotes(),
              (std::vector<std::string>{"Stab 1 (HE100B): von keinem Nachweis erfasst",
                                        "Stahl: nicht gef\201hrt: weder Extremalbildungsvorschriften "
                                        "noch Lastkollektive zugeordnet"}));
    EXPECT_EQ(uncheckedCountText(designRunUnchecked()),
              "1 Stab nicht nachgewiesen, 1 Nachweis nicht gef\u00fchrt");
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(steel, 0, 1, 1, "LKS"), 2, lc, 1.35, 1.0);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    for (const std::string &note : designRunUncheckedNotes())
        EXPECT_EQ(note.find("Stab 1 (HE100B)"), std::string::npos) << note;
    for (const std::string &note : designRunUncheckedNotes())
        EXPECT_EQ(note.find("Stahl: nicht gef"), std::string::npos) << note;
}

// A beam side whose charring depth the user entered below the computed one (a component saved
// with the former default: the switch on and 20 mm stored): the fire check takes the entered
// depth and the run says so in its window "Fehlermeldungen und Warnungen", with the computed depth.
// GL24h at beta_n = 0.7 mm/min, 30 min, side +m not boarded: d_ef = 0.7 x 30 + 1.0 x 7 = 28.0 mm
// (k0 = 1 from 20 min). Entered 35 mm, above the computed one: no notice.
TEST_F(DesignRunEndToEnd, EnteredCharDepthBelowTheComputedIsNoticed)
{
    KOLP_BEAM *beam = glulamBeam(-2000, 0, 2000, 0, 1);
    std::snprintf(beam->name, sizeof beam->name, "%s", "Riegel");
    KOLP_NW_SETTINGS &s = beam->checkSettings;
    s.fireCheck = 1;
    s.userCharringRate = 0;
    for (KOLP_FIRE_SIDE &other : s.fireSides)
        other.exposed = 0;
    KOLP_FIRE_SIDE &side = s.fireSides[0];
    side.exposed = 1;
    side.boarded = 0;
    side.depthEditable = 1;
    side.dEf = 20.0;
    d.beams = {beam};
    d.wall.brndNchw = 0;
    d.wall.brndTime = 30;
    Nachweis *fire = New_NachweisGruppe_Nachweis(checks, 1, 2, 2, "Brand", 224,
                                                 Create_NachweisData(224, 10, 10, nullptr));
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(fire, 0, 1, 1, "LKF"), 2, lc, 1.0, 1.0);
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    // The window as the user sees it: its title and rows, a picture of it for a look.
    static std::string shown;
    shown.clear();
    Set_NWER_Table_Viewer([](const char *path, const char *title) {
        kvt::scriptAction([](QWidget *box) {
            shown = box->windowTitle().toStdString() + "\n";
            if (QTableWidget *grid = PVL_Table_Sheet_Widget())
                for (int r = 0; r < grid->rowCount(); ++r)
                    shown += (grid->item(r, 0) ? grid->item(r, 0)->text().toStdString() : "") + "\n";
            const QString picture = QStringLiteral("run_notice_char_depth.png");
            if (keptPicturePath(picture).isEmpty() || shown.find("Abbrandtiefe") == std::string::npos)
                return 0;
            box->resize(1100, 160);
            QElapsedTimer drawn;
            drawn.start();
            while (drawn.elapsed() < 300)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            keepPicture(box->grab(), picture);
            return 0;
        });
        Show_PVL_Table_File(path, title);
    });
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    const std::string notice = "Stab \"Riegel\", Seite +m: Nachweis mit benutzerdefinierter "
                               "Abbrandtiefe d_ef = 20.0 mm, kleiner als berechnet (28.0 mm)";
    EXPECT_EQ(shown.rfind("Fehlermeldungen und Warnungen\n", 0), 0u) << shown;
    EXPECT_NE(shown.find("\n" + notice + "\n"), std::string::npos) << shown;
    // The check took the entered depth: h_fi = 240 - 20 = 220 mm.
    double bFi = 0, hFi = 0;
    fireResidualSection(s, beam->b, beam->h, &bFi, &hFi);
    EXPECT_DOUBLE_EQ(hFi, 220.0);
    // Not a note on something left unchecked: the beam is checked.
    for (const std::string &note : designRunUncheckedNotes())
        EXPECT_EQ(note.find("Riegel"), std::string::npos) << note;

    side.dEf = 35.0;
    shown.clear();
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    // Shown for the panel's fire check switched off (a part left unchecked), with the notes of
    // how the panel's regions were rated after it; no notice of the depth.
    EXPECT_EQ(shown.rfind("Fehlermeldungen und Warnungen\nBrand, Bauteil \"Wand\": nicht gef\u00fchrt", 0), 0u) << shown;
    EXPECT_GT(NWER_Notes_Count(), 0);
    EXPECT_NE(shown.find("bewertet im Abstand r = "), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Abbrandtiefe"), std::string::npos) << shown;
    Set_NWER_Table_Viewer([](const char *, const char *) {});
}

namespace {

size_t occurrences(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

}  // namespace

// A check counts as made only with a combination that has a row, and a fire check only while
// the fire check is switched on in the settings: the tension wall's load-bearing check whose
// collective lost its row, then a fire check with a collective but switched off. Each run makes
// no check: the check is named with its reason, the panel as covered by none, and the status
// says that no check was made. The fire check switched on is made and leaves nothing named.
TEST_F(DesignRunEndToEnd, ChecksWithoutRowsOrSwitchedOffAreNotMade)
{
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    Lastkollektiv *k = Get_Nachweis_Lastkollektiv(check, 0);
    ASSERT_EQ(Delete_Lastkollektiv_Zeile(k, Get_Lastkollektiv_Zeile(k, 0)), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    const std::string panel = std::string("Bauteil \"") + d.wall.name + "\": von keinem Nachweis erfasst";
    EXPECT_EQ(designRunUncheckedNotes(),
              (std::vector<std::string>{panel, "Tragfaehigkeit: nicht gef\201hrt: die zugeordneten "
                                               "Extremalbildungsvorschriften und Lastkollektive "
                                               "enthalten keine Zeile"}));
    EXPECT_EQ(designRunUncheckedText(), "kein Nachweis gef\u00fchrt");

    // The check with its row again but switched off ("aktiviert" cleared): named with that reason.
    Add_Lastkollektiv_Zeile(k, 2, lc, 1.35, 1.0);
    Set_Nachweis_Aktiv(check, 0);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    EXPECT_EQ(designRunUncheckedNotes(),
              (std::vector<std::string>{panel, "Tragfaehigkeit: nicht gef\201hrt: deaktiviert "
                                               "(Nachweisverwaltung > \"aktiviert\")"}));
    EXPECT_EQ(designRunUncheckedText(), "kein Nachweis gef\u00fchrt");

    // The fire check with a collective of one row, switched off for the panel and no beam.
    Free_Nachweis(Remove_NachweisGruppe_Nachweis(checks, 0));
    check = nullptr;
    Nachweis *fire = New_NachweisGruppe_Nachweis(checks, 1, 2, 2, "Brand", 224,
                                                 Create_NachweisData(224, 10, 10, nullptr));
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(fire, 0, 1, 1, "LKF"), 2, lc, 1.0, 1.0);
    d.wall.brndNchw = 0;
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    EXPECT_EQ(designRunUncheckedNotes(),
              (std::vector<std::string>{panel, "Brand: nicht gef\201hrt: Brandschutznachweis ausgeschaltet "
                                               "(Nachweiseinstellungen > Brandschutz)"}));
    EXPECT_EQ(designRunUncheckedText(), "kein Nachweis gef\u00fchrt");
    d.wall.brndNchw = 1;
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    EXPECT_TRUE(designRunUncheckedNotes().empty());
    EXPECT_EQ(designRunUncheckedText(), "");
    EXPECT_GT(d.checkValue, 0.0);
}

// The wall's check settings switch the panel's load-bearing checks off: the parts
// "Scheibenschubspannungen" and "Torsionsschubspannungen im Kreuzungspunkt" are then not made and
// named as parts of the made check (messages, block "Nicht nachgewiesen", status), and the group
// "Tragfähigkeitsnachweise" leaves the load-bearing check of the tension wall nothing to rate: the
// check is named as not made, the panel as covered by none.
TEST_F(DesignRunEndToEnd, PanelChecksSwitchedOffInTheWallSettingsAreNamed)
{
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    EXPECT_TRUE(designRunUncheckedNotes().empty());
    const double all = d.checkValue;
    EXPECT_GT(all, 0.0);

    d.wall.nwSchub = 0;
    d.wall.nwTorsionSchub = 0;
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    const std::string panel = std::string("Tragfaehigkeit, Bauteil \"") + d.wall.name + "\"";
    const std::vector<std::string> parts = {
        panel + ", Scheibenschub: nicht gef\201hrt: deaktiviert (Nachweiseinstellungen > "
                "Scheibenschubspannungen)",
        panel + ", Torsionsschub im Kreuzungspunkt: nicht gef\201hrt: deaktiviert (Nachweiseinstellungen "
                "> Torsionsschubspannungen im Kreuzungspunkt)"};
    EXPECT_EQ(designRunUncheckedNotes(), parts);
    EXPECT_EQ(designRunUncheckedText(), "2 Nachweisteile nicht gef\u00fchrt");
    const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    const std::string head = "\n#SHOWTABLE\n1 0 0\n Nicht nachgewiesen\n0 0 -1 -1\n";
    const size_t block = list.rfind(head);
    ASSERT_NE(block, std::string::npos);
    EXPECT_EQ(list.substr(block + head.size()), "   " + parts[0] + "\n   " + parts[1] + "\n#END_OF_TEXT\n");
    // Only the normal stresses rate the panel now: never more than all three parts.
    EXPECT_GT(d.checkValue, 0.0);
    EXPECT_LE(d.checkValue, all);

    d.wall.nwTragfaehigkeit = 0;
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    EXPECT_EQ(designRunUncheckedNotes(),
              (std::vector<std::string>{std::string("Bauteil \"") + d.wall.name + "\": von keinem Nachweis erfasst",
                                        "Tragfaehigkeit: nicht gef\201hrt: deaktiviert (Nachweiseinstellungen > "
                                        "Tragf\204higkeitsnachweise)"}));
    EXPECT_EQ(designRunUncheckedText(), "kein Nachweis gef\u00fchrt");
    EXPECT_EQ(d.checkValue, 0.0);
}

// The plate strip as a folded plate whose in-plane check points give no span while its plate
// point has one (l = 4000 mm): the deflection check is made for the plate part. The status counts
// the in-plane part once, as a part, not as a check; the detail point names it once where the
// check writes its combinations (not at every component of the extremization) and once in the
// check's summary.
TEST_F(DesignRunEndToEnd, FoldedPlateNamesADeflectionPartNotMadeOnce)
{
    d.wall.verfNchw = 1;
    Nachweis *deflection = New_NachweisGruppe_Nachweis(checks, 0, 2, 2, "Holz: Durchbiegung", 222,
                                                       Create_NachweisData(222, 10, 10, nullptr));
    static_cast<NachweisData *>(deflection->data)->ints[1] = 1;  // w_fin
    Add_Extremierung_Zeile(New_Nachweis_Extremierung(deflection, 0, 1, 1, "E"), 1, G, 1.0, 1.0, 1.0, 1.0);
    plateStripWithMiddlePoint();
    d.wall.plattePoints[0].l = 4000.0;
    d.wall.scheibePoints.clear();
    calc_mode = CALC_FALTWERK;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    EXPECT_EQ(designRunUncheckedNotes(),
              std::vector<std::string>{"Holz: Durchbiegung, Verformung Scheibe: nicht gef\201hrt: keine "
                                       "St\201tzweite (Nachweiseinstellungen > Verformungsnachweis > "
                                       "Nachweispunkte Scheibe)"});
    EXPECT_EQ(designRunUncheckedText(), "1 Nachweisteil nicht gef\u00fchrt");

    std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    const size_t begin = list.find("Nachweis 2:  Holz: Durchbiegung");
    ASSERT_NE(begin, std::string::npos) << list;
    list = list.substr(begin);
    const size_t summary = list.find("Zusammenfassung:");
    ASSERT_NE(summary, std::string::npos) << list;
    const std::string line = "Verformung Scheibe: nicht gef\201hrt";
    EXPECT_EQ(occurrences(list.substr(0, summary), line), 1u) << list.substr(0, summary);
    EXPECT_EQ(occurrences(list.substr(summary, list.find("#END_OF_TEXT", summary) - summary), line), 1u);
    // The plate part is made at the point.
    EXPECT_NE(list.find("U\316\\z\316r = ", summary), std::string::npos) << list.substr(summary);
}
