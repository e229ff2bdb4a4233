// The calculation run end to end with the real meshex and solvex, against closed-form results:
// a plate strip under a uniform load (simply supported beam), a wall under uniform tension, an
// orthotropic plate hinged on all edges (Navier series), a plate on three point supports
// (statics), both unit settings, a folded plate against its two single passes, a partial load,
// a joint across the panel and one net of a wall with a window and a joint in both unit settings.
// Calculation in N and mm unless a case says otherwise, moduli not divided by gamma,
// shear-rigid, plate theory "automatisch".
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/cltsection.h"
#include "Meba76qt/clt/tests/cltfixture.h"
#include "fe/feloaddist.h"
#include "fe/tests/feproject.h"
#include "model/tests/widgetapp.h"
#include "orvoextr/stab/profship.h"
#include "orvoextr/stab/stprofil.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/script.h"
#include "testdata/support/keptpictures.h"
#include "testdata/support/tempdir.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

class EndToEnd : public AnalysisRunTestOf<WidgetTest> {
protected:
    void TearDown() override
    {
        KVTScriptClear();
        AnalysisRunTestOf<WidgetTest>::TearDown();
    }
    void checkPlateStrip();
    void checkTension(double tolerance);
    void threePointPlate();
    void checkThreePointPlate(double tolerance);
    KOLP_LINESUPPORT *hingedEdge(double x1, double y1, double x2, double y2)
    {
        auto *s = new KOLP_LINESUPPORT(x1, y1, x2, y2, int(d.lineSupports.size()) + 1, nullptr);
        s->linkId = 0;
        d.lineSupports.append(s);
        return s;
    }
    KOLP_AREALOAD *uniformLoad(double qz)
    {
        auto *load = new KOLP_AREALOAD(1, 0);
        load->qz = qz;
        load->gamma = 0.0;
        load->weightDirection = 1;
        load->loadCase = 1;
        d.areaLoads.append(load);
        return load;
    }
    // Runs the calculation, which must fail, and returns the one message box it showed; the
    // failed run keeps no result.
    QString failedCalculationMessage()
    {
        QStringList boxes;
        for (int i = 0; i < 3; ++i)
            kvt::scriptAction([&boxes](QWidget *box) {
                boxes << kvt::messageText(box);
                return 1;
            });
        EXPECT_EQ(d.cal_lastfaelle(false), 0);
        KVTScriptClear();
        EXPECT_EQ(boxes.size(), 1);
        EXPECT_TRUE(d.kolp.summaries.isEmpty());
        return boxes.value(0);
    }
    const FeNetNode &nodeNear(double x, double y)
    {
        const int i = d.kolp.nearestNetNode(x, y);
        EXPECT_GE(i, 0);
        return d.kolp.netNodes[std::max(i, 0)];
    }
    const FeNetNode &nodeAt(double x, double y)
    {
        const int i = d.kolp.nearestNetNode(x, y);
        EXPECT_GE(i, 0);
        const FeNetNode &n = d.kolp.netNodes[i];
        EXPECT_NEAR(n.x, x, 1e-6);
        EXPECT_NEAR(n.y, y, 1e-6);
        return n;
    }
};

// The centre deflection of the plate strip: 5 q L^4 / (384 D), within 2 %.
void EndToEnd::checkPlateStrip()
{
    // D = E I of the two outer layers per mm of width: 11000 * 2 * (40^3/12 + 40 * 30^2).
    const double D = 11000.0 * 2.0 * (40.0 * 40.0 * 40.0 / 12.0 + 40.0 * 30.0 * 30.0);
    const double q = 0.001, L = 4000.0;
    const double w = 5.0 * q * L * L * L * L / (384.0 * D);
    EXPECT_NEAR(w, 3.666, 0.001);
    const FeNetNode &mid = nodeAt(0, 0);
    ASSERT_EQ(mid.plateResults.size(), 1);
    EXPECT_NEAR(std::fabs(mid.plateResults[0][0]), w, 0.02 * w);
    // The moment q / 2 (L^2 / 4 - x^2) at mid-span (q L^2 / 8 = 2000 Nmm/mm) and at the nodes
    // nearest to x = 1500 and 1900 mm, within 2 %, at the net the program makes by default (the
    // supports refined along their lines).
    for (double x : {0.0, 1500.0, 1900.0}) {
        const FeNetNode &n = nodeNear(x, 0);
        const double m = q / 2.0 * (L * L / 4.0 - n.x * n.x);
        EXPECT_NEAR(n.plateResults.value(0).value(3), m, 0.02 * m) << n.x;
    }
    // Sums in z: load and reactions 4000 N each (1 kN/m2 on 4 m2), their total 0.
    ASSERT_EQ(d.kolp.summaries.size(), 1);
    const FeSummary &s = d.kolp.summaries[0];
    EXPECT_NEAR(std::fabs(s.values[2]), 4000.0, 4000.0 * 1e-6);
    EXPECT_NEAR(std::fabs(s.values[5]), 4000.0, 4000.0 * 1e-6);
    EXPECT_NEAR(s.values[8], 0.0, 4000.0 * 1e-6);
    // The supports carry results along their lines.
    EXPECT_EQ(d.kolp.lineResultList.size(), 2);
}

TEST_F(EndToEnd, PlateStripUnderUniformLoad)
{
    plateStrip();
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    EXPECT_EQ(d.calc_state, 12);
    checkPlateStrip();

    // "Berechnung in kN und m": the same deflection, in mm, within 0.5 %.
    const double w = nodeAt(0, 0).plateResults[0][0];
    d.unitsKNm = 1;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    EXPECT_NEAR(nodeAt(0, 0).plateResults.value(0).value(0), w, 0.005 * std::fabs(w));
}

TEST_F(EndToEnd, FoldedPlateKeepsThePlateResults)
{
    // Both passes of the strip: the plate pass's numbers and file survive the in-plane pass,
    // and reading the stored files again gives the same deflection.
    plateStrip();
    calc_mode = CALC_FALTWERK;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    EXPECT_EQ(d.calc_state, 12);
    EXPECT_TRUE(QFileInfo::exists(fem_base_name + "1.fem"));
    EXPECT_TRUE(QFileInfo::exists(fem_base_name + ".fem"));
    ASSERT_EQ(d.kolp.summaries.size(), 2);
    d.kolp.summaries.removeLast();  // the in-plane pass's block: no in-plane load
    checkPlateStrip();
    const FeNetNode &mid = nodeAt(0, 0);
    ASSERT_EQ(mid.inPlaneResults.size(), 1);
    EXPECT_EQ(mid.inPlaneResults[0][0], 0.0);
    const double w = mid.plateResults[0][0];

    ASSERT_EQ(d.cal_lastfaelle(true), 1);
    EXPECT_EQ(nodeAt(0, 0).plateResults.value(0).value(0), w);
}

// nxx = 10 N/mm everywhere, and the right edge moves q L / (E1 h) further than the left one,
// which gives way q / k on the support's springs; both to the relative tolerance.
void EndToEnd::checkTension(double tolerance)
{
    const double q = 10.0, L = 5000.0, E1 = 8800.0, h = 100.0, k = 1e6;
    const double stretch = q * L / (E1 * h);
    EXPECT_NEAR(stretch, 0.056818, 1e-6);
    ASSERT_GT(d.kolp.netNodes.size(), 20);
    QMap<double, double> left, right;  // ux by y along the two edges
    for (const FeNetNode &n : d.kolp.netNodes) {
        ASSERT_EQ(n.inPlaneResults.size(), 1);
        const QVector<double> &r = n.inPlaneResults[0];
        EXPECT_NEAR(r[4], q, q * tolerance) << n.number;
        if (std::fabs(n.x + 2500.0) < 1e-9)
            left.insert(n.y, r[0]);
        if (std::fabs(n.x - 2500.0) < 1e-9)
            right.insert(n.y, r[0]);
    }
    // The support gives way q / k (1e-5 mm) on its springs. solvex's spring line is not quite
    // uniform near the ends (0.2 % of 1e-5 mm at the corners), so the give-way is checked to
    // the tolerance of the edge's movement, and the movement against the mean give-way along
    // the edge.
    auto edgeMean = [](const QMap<double, double> &edge) {
        double integral = 0.0;
        for (auto a = edge.cbegin(), b = std::next(a); b != edge.cend(); ++a, ++b)
            integral += (a.value() + b.value()) / 2.0 * (b.key() - a.key());
        return integral / (edge.lastKey() - edge.firstKey());
    };
    ASSERT_GE(left.size(), 3);
    ASSERT_GE(right.size(), 3);
    EXPECT_NEAR(left.firstKey(), -1400.0, 1e-9);
    EXPECT_NEAR(left.lastKey(), 1400.0, 1e-9);
    for (double ux : left)
        EXPECT_NEAR(ux, q / k, stretch * tolerance);
    for (double ux : right)
        EXPECT_NEAR(ux - edgeMean(left), stretch, stretch * tolerance);
}

TEST_F(EndToEnd, WallUnderUniformTension)
{
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    ASSERT_EQ(d.kolp.e1, 8800.0);  // the mended record
    ASSERT_EQ(d.kolp.thickness, 100.0);
    // The rigid support (1e9 kN/m2 = 1e6 N/mm2) is lumped at its nodes as in kN and m: nxx
    // within a few 1e-6 of q next to the support.
    checkTension(1e-5);
    // "Berechnung in kN und m": the same nxx and movements in N/mm and mm, within 0.5 %.
    d.unitsKNm = 1;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    checkTension(0.005);
}

// Two walls that are mechanisms, each analysed by the real solvex in both unit settings: a wall
// on one line support along its foot that is free along its length (nothing holds the wall in x),
// and the wall hung on one point support that holds x alone. solvex stops at the first pivot that
// is not above rounding (the free foot's pivot came out 8.9e-10 N/mm and 1.9e-9 kN/m, 2e-15 and
// 4e-15 of its assembled diagonal 450282: positive, so in kN and m the mechanism was solved);
// the run shows one box with that line and keeps no results.
TEST_F(EndToEnd, MechanismsEndWithTheProgramsReason)
{
    for (int run = 0; run < 4; ++run) {
        const int mechanism = run % 2;
        d.unitsKNm = run / 2;
        SCOPED_TRACE(run);
        if (mechanism == 0) {
            // The foot's support free along its length ("Verschiebung in Längsrichtung: frei").
            standingWall()->modeAlong = 0;
        } else {
            tensionWall();
            qDeleteAll(d.lineSupports);
            d.lineSupports.clear();
            auto *point = new KOLP_POINTSUPPORT(-2500, 0, 1);
            ASSERT_EQ(point->modeX, 1);
            ASSERT_EQ(point->modeY, 0);
            d.pointSupports = {point};
        }
        const QString box = failedCalculationMessage();
        EXPECT_TRUE(box.startsWith(QStringLiteral(
            "Die Scheibenberechnung ist fehlgeschlagen (solvex).\nMeldung von solvex: Zero Error: Node ")))
            << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("Das System ist verschieblich")));
        EXPECT_EQ(d.calc_state, 4);
        for (const FeNetNode &n : d.kolp.netNodes)
            EXPECT_TRUE(n.inPlaneResults.isEmpty());
        qDeleteAll(d.pointSupports);
        d.pointSupports.clear();
        qDeleteAll(d.lineSupports);
        d.lineSupports.clear();
        qDeleteAll(d.lineLoads);
        d.lineLoads.clear();
    }
}

// A plate strip 500 mm wide held by one hinged line along its short edge, 10 N at the far corner:
// free to turn about the line at every length. solvex's pivot test alone let the strip through
// at some lengths (results whose reactions carried a part of the load); the calculation fails
// at every length with solvex's mechanism line, and no results are kept.
TEST_F(EndToEnd, HingedPlateStripIsAMechanismAtEveryLength)
{
    for (double length : {500.0, 1000.0, 2000.0, 3000.0, 4000.0, 6000.0}) {
        SCOPED_TRACE(length);
        qDeleteAll(d.lineSupports);
        d.lineSupports.clear();
        qDeleteAll(d.singleLoads);
        d.singleLoads.clear();
        d.wall.width = length;
        d.wall.height = 500.0;
        hingedEdge(-length / 2.0, -250.0, -length / 2.0, 250.0);
        auto *force = new KOLP_SINGLELOAD(length / 2.0, 250.0, 1);
        force->fz = 0.01;  // kN
        force->loadCase = 1;
        d.singleLoads = {force};
        calc_mode = CALC_PLATTE;
        const QString box = failedCalculationMessage();
        EXPECT_TRUE(box.startsWith(QStringLiteral(
            "Die Plattenberechnung ist fehlgeschlagen (solvex).\nMeldung von solvex: Zero Error: ")))
            << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("Das System ist verschieblich")));
        EXPECT_NE(d.calc_state, 12);
        for (const FeNetNode &n : d.kolp.netNodes)
            EXPECT_TRUE(n.plateResults.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(fem_base_name + ".fem"));
    }
}

// A plate of 4000 x 2000 mm under 1 kN/m2 on three point supports, placed so that statics gives
// three different reactions.
void EndToEnd::threePointPlate()
{
    d.wall.width = 4000.0;
    d.wall.height = 2000.0;
    d.pointSupports = {new KOLP_POINTSUPPORT(-1500, -800, 1), new KOLP_POINTSUPPORT(1500, -800, 2),
                       new KOLP_POINTSUPPORT(500, 800, 3)};
    uniformLoad(1.0);
    calc_mode = CALC_PLATTE;
}

// The load of 8000 N acts at the centre. Moments about the line y = -800: R3 * 1600 = 8000 * 800,
// R3 = 4000; about the y axis: 1500 (R2 - R1) + 500 R3 = 0 with R1 + R2 = 4000, so
// R1 = 8000/3 and R2 = 4000/3.
void EndToEnd::checkThreePointPlate(double tolerance)
{
    const double expected[3] = {8000.0 / 3.0, 4000.0 / 3.0, 4000.0};
    const QList<FePointResult> &points = d.kolp.pointResultList;
    ASSERT_EQ(points.size(), 3);
    QList<int> seen;
    for (const FePointResult &p : points) {
        ASSERT_GE(p.supportIndex, 0);
        ASSERT_LT(p.supportIndex, 3);
        seen << p.supportIndex;
        const KOLP_POINTSUPPORT *s = d.pointSupports[p.supportIndex];
        SCOPED_TRACE(s->name);
        EXPECT_EQ(p.pointNumber, s->opt1);
        // The net node named in the file lies on the support.
        const FeNetNode *node = d.kolp.nodeAt(p.nodeNumber - 1);
        ASSERT_NE(node, nullptr);
        EXPECT_NEAR(node->x, s->x, 1e-6);
        EXPECT_NEAR(node->y, s->y, 1e-6);
        ASSERT_EQ(p.plate1.size(), 1);
        const double R = expected[p.supportIndex];
        EXPECT_NEAR(std::fabs(p.plate1[0]), R, R * tolerance);
        // All three push the same way.
        EXPECT_EQ(p.plate1[0] > 0, points[0].plate1.value(0) > 0);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (QList<int>{0, 1, 2}));
}

TEST_F(EndToEnd, ThreePointSupportsCarryTheReactionsOfStatics)
{
    threePointPlate();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    EXPECT_EQ(d.calc_state, 12);
    checkThreePointPlate(1e-6);
    // "Berechnung in kN und m": the same reactions in N, within 0.5 %.
    d.unitsKNm = 1;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    checkThreePointPlate(0.005);
}

// The minimal object distance of the calculation settings (20 mm) is read by the net run: an
// object lies on an edge of the wall or of an opening (0.0 mm) or at least that far from it.
// A point support 12 or 10 mm inside the wall's right edge (10 mm is the minimal node distance,
// which the net would close by moving it onto the edge) is named and no net is made; on the
// edge, 20 mm inside it, or with the distance set to 10 mm the net is made and the analysis
// runs. A single load beside the opening (x 1000..2000, y -500..500) likewise: 10 or 19.9 mm from
// its right edge named, on it or 20 mm from it taken.
TEST_F(EndToEnd, NetRunKeepsTheMinimalObjectDistanceFromTheWallEdge)
{
    const QString hint = QStringLiteral(
        "\nLegen Sie es auf den Rand oder mindestens 20 mm davon entfernt, oder verkleinern Sie "
        "den minimalen Objektabstand in den Berechnungseinstellungen.");
    struct Case {
        double x, femRand;
        bool beside;  // a single load beside the opening instead of the support at the edge
        const char *message;
    };
    for (const Case &c :
         {Case{2488, 20, false, "\"Lagerpunkt 1\" liegt 12.0 mm vom Wandrand entfernt"},
          Case{2490, 20, false, "\"Lagerpunkt 1\" liegt 10.0 mm vom Wandrand entfernt"},
          Case{2500, 20, false, nullptr}, Case{2480, 20, false, nullptr},
          Case{2488, 10, false, nullptr},
          Case{2010, 20, true, "\"Einzellast 1\" liegt 10.0 mm vom Rand der Öffnung \"Öffnung 1\" "
                               "entfernt"},
          Case{2019.9, 20, true, "\"Einzellast 1\" liegt 19.9 mm vom Rand der Öffnung \"Öffnung 1\" "
                                 "entfernt"},
          Case{2000, 20, true, nullptr}, Case{2020, 20, true, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.femRand));
        standingWall();
        qDeleteAll(d.pointSupports);
        auto *s = new KOLP_POINTSUPPORT(c.beside ? 2500 : c.x, 0, 1);
        s->modeX = 0;  // a spring along x only: the foot holds the wall
        s->modeY = 2;
        s->kY = 1.0;
        d.pointSupports = {s};
        qDeleteAll(d.openings);
        qDeleteAll(d.singleLoads);
        d.openings.clear();
        d.singleLoads.clear();
        if (c.beside) {
            d.openings = {new KOLP_LOCH(1000, -500, 1000, 1000, 1)};
            auto *f = new KOLP_SINGLELOAD(c.x, 0, 1);
            f->fy = 1000.0;
            f->loadCase = 1;
            d.singleLoads = {f};
        }
        d.wall.femRand = c.femRand;
        QStringList boxes;
        kvt::scriptAction([&boxes](QWidget *box) {
            boxes << kvt::messageText(box);
            keepPicture(box->grab(), QStringLiteral("objektabstand.png"));
            return 1;
        });
        const int r = d.cal_lastfaelle(false);
        KVTScriptClear();
        EXPECT_EQ(r, c.message ? 0 : 1);
        if (c.message) {
            EXPECT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes.value(0), QString::fromUtf8(c.message) +
                                    QStringLiteral(", näher als der minimale Objektabstand von "
                                                   "20 mm.") + hint);
            EXPECT_TRUE(d.kolp.netNodes.isEmpty());
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.value(0).toStdString();
            EXPECT_FALSE(d.kolp.netNodes.isEmpty());
        }
    }
}

// The standing wall of 5000 x 2800 mm on two point supports at its foot instead of the line
// support: A at (-2500, 1400) holds x and y, B at (2500, 1400) holds only its own x, turned by
// the toolbox. The 10 N/mm down the top edge give P = 50000 N in +y at x = 0. Statics with B's
// reaction R along its axis e = (cos a, sin a): moments about A, 5000 R sin a + 2500 P = 0, so
// R = -25000 / sin a; A takes the rest, Ax = -R cos a and Ay = -P - R sin a = -25000.
// a = 90: R = -25000, Ax = 0. a = 30: R = -50000, Ax = 50000 cos 30 = 43301.27. The reaction sums
// are -P in y and 0 in x. Held along the panel's x, B would leave the wall free to turn about A.
TEST_F(EndToEnd, TurnedPointSupportHoldsTheDrawnDirection)
{
    for (double a : {90.0, 30.0}) {
        SCOPED_TRACE(a);
        wallOnATurnedSupport(a);
        ASSERT_EQ(d.cal_lastfaelle(false), 1);
        const double P = 50000.0, rad = a * M_PI / 180.0;
        const double R = -25000.0 / std::sin(rad);
        const double expected[2][2] = {{-R * std::cos(rad), -25000.0}, {R, 0.0}};
        const QList<FePointResult> &points = d.kolp.pointResultList;
        ASSERT_EQ(points.size(), 2);
        for (const FePointResult &p : points) {
            ASSERT_GE(p.supportIndex, 0);
            ASSERT_LT(p.supportIndex, 2);
            SCOPED_TRACE(p.supportIndex);
            ASSERT_EQ(p.inPlane1.size(), 1);
            ASSERT_EQ(p.inPlane2.size(), 1);
            const double *e = expected[p.supportIndex];
            EXPECT_NEAR(p.inPlane1[0], e[0], 1e-6 * P);
            // B's own y is free: its reaction there is 0.
            EXPECT_NEAR(p.inPlane2[0], e[1], 1e-6 * P);
        }
        ASSERT_EQ(d.kolp.summaries.size(), 1);
        const FeSummary &sum = d.kolp.summaries[0];
        EXPECT_NEAR(sum.values[4], -P, 1e-6 * P);  // reactions in y
        EXPECT_NEAR(sum.values[3], 0.0, 1e-6 * P);  // reactions in x
        EXPECT_NEAR(sum.values[7], 0.0, 1e-6 * P);  // loads and reactions balance in y
    }
}

TEST_F(EndToEnd, OrthotropicPlateHingedOnAllEdges)
{
    // 4000 x 2000 mm, the strong x direction along the 4000, hinged on all four edges, 1 kN/m2,
    // a fixed check point in the middle; at net density 4.0.
    d.wall.width = 4000.0;
    d.wall.height = 2000.0;
    hingedEdge(-2000, -1000, 2000, -1000);
    hingedEdge(2000, -1000, 2000, 1000);
    hingedEdge(2000, 1000, -2000, 1000);
    hingedEdge(-2000, 1000, -2000, -1000);
    uniformLoad(1.0);
    KOLP_WAND_NW_VERF_PLATTE_POINT centre;
    centre.fixedPoint = 1;
    d.wall.plattePoints = {centre};
    d.kolp.density = 4.0;
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);

    // Navier series of the orthotropic plate: D11 = E I of the two outer layers, D22 that of the
    // middle layer (E0 11000), D12 = 0, D66 = G h^3 / 12 with G = 379.5 N/mm2 and h = 100 mm.
    const double D11 = 11000.0 * 2.0 * (40.0 * 40.0 * 40.0 / 12.0 + 40.0 * 30.0 * 30.0);
    const double D22 = 11000.0 * 20.0 * 20.0 * 20.0 / 12.0;
    const double D12 = 0.0, D66 = 379.5 * 100.0 * 100.0 * 100.0 / 12.0;
    const double q = 0.001, a = 4000.0, b = 2000.0;
    double sum = 0.0;
    for (int m = 1; m < 400; m += 2)
        for (int n = 1; n < 400; n += 2) {
            const double ma = m / a, nb = n / b;
            const double sign = ((m + n) / 2) % 2 == 1 ? 1.0 : -1.0;  // sin(m pi/2) sin(n pi/2)
            sum += sign / (m * n * (D11 * ma * ma * ma * ma + 2.0 * (D12 + 2.0 * D66) * ma * ma * nb * nb +
                                    D22 * nb * nb * nb * nb));
        }
    const double w = 16.0 * q / std::pow(M_PI, 6) * sum;
    EXPECT_NEAR(w, 2.679, 0.001);
    const FeNetNode &mid = nodeAt(0, 0);
    ASSERT_EQ(mid.plateResults.size(), 1);
    EXPECT_NEAR(std::fabs(mid.plateResults[0][0]), w, 0.03 * w);
}

// Node, line and point results of the run, to compare runs exactly.
struct RunResults {
    QList<QList<QVector<double>>> plate, inPlane;
    QList<QList<QList<QVector<double>>>> lines;
    QList<QList<QList<double>>> points;
    explicit RunResults(const MEBA95_KOLP &k)
    {
        for (const FeNetNode &n : k.netNodes) {
            plate << n.plateResults;
            inPlane << n.inPlaneResults;
        }
        for (const FeLineResult &l : k.lineResultList)
            lines << QList<QList<QVector<double>>>{l.inPlane1, l.inPlane2, l.inPlane3,
                                                   l.plate1,   l.plate2,   l.plate3};
        for (const FePointResult &p : k.pointResultList)
            points << QList<QList<double>>{p.inPlane1, p.inPlane2, p.inPlane3,
                                           p.plate1,   p.plate2,   p.plate3};
    }
};

TEST_F(EndToEnd, FoldedPlateEqualsItsTwoPasses)
{
    // The strip loaded both ways: 1 kN/m2 at right angles and 1 kN/m2 in x, and a point support
    // in the middle. The folded plate's plate results are those of a Platte run, its in-plane
    // results those of a Scheibe run, and reading the stored files again gives them back.
    plateStrip();
    d.areaLoads[0]->qx = 1.0;
    d.pointSupports = {new KOLP_POINTSUPPORT(0, 0, 1)};
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    const RunResults plate(d.kolp);
    calc_mode = CALC_SCHEIBE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    const RunResults wall(d.kolp);
    ASSERT_FALSE(plate.plate.isEmpty());
    ASSERT_EQ(plate.lines.size(), 2);
    ASSERT_EQ(plate.points.size(), 1);
    EXPECT_NE(plate.points[0][3].value(0), 0.0);
    EXPECT_NE(wall.points[0][0].value(0), 0.0);

    calc_mode = CALC_FALTWERK;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    EXPECT_EQ(d.calc_state, 12);
    EXPECT_TRUE(QFileInfo::exists(fem_base_name + "1.fem"));
    EXPECT_TRUE(QFileInfo::exists(fem_base_name + ".fem"));
    const RunResults both(d.kolp);
    EXPECT_EQ(both.plate, plate.plate);
    EXPECT_EQ(both.inPlane, wall.inPlane);
    ASSERT_EQ(both.lines.size(), 2);
    ASSERT_EQ(both.points.size(), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(both.lines[i].mid(3), plate.lines[i].mid(3)) << i;
        EXPECT_EQ(both.lines[i].mid(0, 3), wall.lines[i].mid(0, 3)) << i;
    }
    EXPECT_EQ(both.points[0].mid(3), plate.points[0].mid(3));
    EXPECT_EQ(both.points[0].mid(0, 3), wall.points[0].mid(0, 3));

    ASSERT_EQ(d.cal_lastfaelle(true), 1);
    const RunResults again(d.kolp);
    EXPECT_EQ(again.plate, both.plate);
    EXPECT_EQ(again.inPlane, both.inPlane);
    EXPECT_EQ(again.lines, both.lines);
    EXPECT_EQ(again.points, both.points);
}

TEST_F(EndToEnd, PartialRectangleLoad)
{
    // 3 kN/m2 over 1600 x 500 mm of the strip (0.8 m2) in place of the uniform load: 2400 N in
    // the sums, and a resultant of 2.4 kN in both unit settings.
    plateStrip();
    d.areaLoads[0]->qz = 0.0;
    auto *part = new KOLP_PARTLOAD(-1000, -300, 1600, 500, 0, 0, 1);
    part->qz1 = part->qz2 = part->qz3 = 3.0;
    part->loadCase = 1;
    d.partLoads = {part};
    calc_mode = CALC_PLATTE;
    for (int knm : {0, 1}) {
        SCOPED_TRACE(knm);
        d.unitsKNm = knm;
        ASSERT_EQ(d.cal_lastfaelle(false), 1);
        EXPECT_NEAR(part->resultant[2], 2.4, 2.4 * 1e-3);
        if (knm)
            continue;
        ASSERT_EQ(d.kolp.summaries.size(), 1);
        EXPECT_NEAR(std::fabs(d.kolp.summaries[0].values[2]), 2400.0, 2400.0 * 1e-3);
        EXPECT_NEAR(std::fabs(d.kolp.summaries[0].values[5]), 2400.0, 2400.0 * 1e-3);
    }
}

// One wall, one net and one joint result in both unit settings: the shipped example's wall (4000
// x 2800 mm, a window of 1200 x 1200 mm from x = -600 and y = -400 mm, 20 kN/m down its top edge,
// held along and across on its right edge) with a joint at x = 1400 mm over the whole height, its
// spring about the normal 11425.92 kNm/m (nearly rigid, so the moment m_n it takes follows the
// net). The window's corners and the joint lie just on the 0.2 and 0.8 lines of the net
// generator's density cells; meshed in the unit of the file, 1.4 m and 1400 mm fell on different
// sides: the nets had 365 and 360 nodes and the largest m_n read 16.538 and 16.524 kNm/m. Both
// settings now give one net (kolpsapp's and solvex's, so the results are read) and one m_n.
TEST_F(EndToEnd, OneWallGetsOneNetAndOneJointResultInBothUnitSettings)
{
    d.wall.width = 4000.0;
    d.wall.height = 2800.0;
    d.openings = {new KOLP_LOCH(-600, -400, 1200, 1200, 1)};
    auto *edge = new KOLP_LINESUPPORT(2000, -1400, 2000, 1400, 1, nullptr);
    edge->linkId = 0;
    d.lineSupports = {edge};
    auto *top = new KOLP_LINELOAD(-2000, -1400, 2000, -1400, 1, 0, nullptr);
    top->linkId = 0;
    top->qmStart = top->qmEnd = 20.0;
    top->qlStart = top->qlEnd = 0.0;
    top->loadCase = 1;
    d.lineLoads = {top};
    auto *joint = new KOLP_FUGE(1400, -1400, 1400, 1400, 1, nullptr);
    joint->spacing = 100.0;
    joint->modeCpl = joint->modeCpm = FUGE_FEDER_STARR;
    joint->modeCmn = FUGE_FEDER_FREI;
    joint->userCmn = 11425.92;
    d.joints = {joint};
    calc_mode = CALC_SCHEIBE;

    QList<FeNetNode> nets[2];
    double largest[2] = {0.0, 0.0};
    for (int knm : {1, 0}) {
        SCOPED_TRACE(knm);
        d.unitsKNm = knm;
        ASSERT_EQ(d.cal_lastfaelle(false), 1);
        nets[knm] = d.kolp.netNodes;
        ASSERT_FALSE(d.kolp.springResultList.isEmpty());
        for (const FeSpringResult &r : d.kolp.springResultList) {
            ASSERT_EQ(r.inPlane3.size(), 1);
            for (double m : r.inPlane3[0])
                largest[knm] = std::max(largest[knm], std::fabs(m));
        }
    }
    ASSERT_GT(nets[1].size(), 300);
    ASSERT_EQ(nets[0].size(), nets[1].size());
    for (int i = 0; i < nets[1].size(); ++i) {
        EXPECT_EQ(nets[0][i].ownerKind, nets[1][i].ownerKind) << i;
        // In mm in both; the net file in kN and m holds 0.000001 m = 0.001 mm.
        EXPECT_NEAR(nets[0][i].x, nets[1][i].x, 0.0006) << i;
        EXPECT_NEAR(nets[0][i].y, nets[1][i].y, 0.0006) << i;
    }
    // m_n in Nmm/mm from both analyses; the spring takes a moment at all.
    EXPECT_GT(largest[1], 100.0);
    EXPECT_NEAR(largest[0], largest[1], 1e-4 * largest[1]);
}

TEST_F(EndToEnd, JointAcrossThePanel)
{
    // The strip with a stiff joint across its middle (spacing 100 mm over 1000 mm): solvex
    // accepts the split lines, the spring results are read and the ten result points placed;
    // the joint can only make the strip softer than the one without it.
    plateStrip();
    auto *joint = new KOLP_FUGE(0, -500, 0, 500, 1, nullptr);
    joint->spacing = 100.0;
    joint->modeCpl = joint->modeCpm = joint->modeCmn = FUGE_FEDER_STARR;
    joint->modeCpn = joint->modeCml = joint->modeCmm = FUGE_FEDER_STARR;
    d.joints = {joint};
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    EXPECT_NE(readFile(femBase() + ".inp").find("SPLITLINES"), std::string::npos);
    const QList<FeSpringResult> &springs = d.kolp.springResultList;
    ASSERT_FALSE(springs.isEmpty());
    QList<double> positions;
    for (const FeSpringResult &s : springs) {
        EXPECT_EQ(s.jointIndex, 0);
        ASSERT_EQ(s.plate1.size(), 1);
        EXPECT_EQ(s.plate1[0].size(), s.nodeNumbers.size());
        EXPECT_GE(s.nodeNumbers.size(), 2);
        positions << s.positions;
    }
    ASSERT_EQ(positions.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(positions[i], 0.05 + 0.1 * i, 1e-12);
    const double D = 11000.0 * 2.0 * (40.0 * 40.0 * 40.0 / 12.0 + 40.0 * 30.0 * 30.0);
    const double w = 5.0 * 0.001 * std::pow(4000.0, 4) / (384.0 * D);
    EXPECT_GT(std::fabs(nodeAt(0, 0).plateResults.value(0).value(0)), 0.98 * w);
}

// A steel angle fastened along its length to the panel bends about its legs (its geometric
// axes), the panel's hold taking the product moment. The plate strip (1 kN/m2) and the same strip
// as a wall (10 kN/m down its top edge, the short edges held), each with a beam along its middle
// line y = 0: L100X10 upright and turned against a doubly symmetric reference section of I_y = I_z
// = 176.68 cm4 (the angle's own by hand from its outline) with the angle's A and I_t, both S235.
// The beam's moment at mid-span and the panel's deflection there lie within 3 % of the
// reference's, in both unit settings (with the principal I_u = 280.35 and I_v = 73.01 cm4 the
// moment came out 0.50 times the reference's upright and 1.35 turned in the plate, 1.56 and 0.43
// in the wall). By hand in the plate: the beam takes E I / (E I + D b) of q b L^2 / 8 = 2 kNm,
// E I = 210000 x 176.68e4 = 3.710e11 Nmm2, D b = 11000 x 2 x (40^3/12 + 40 x 30^2) x 1000 =
// 9.094e11 Nmm2: 0.290 x 2 = 0.580 kNm; w = 5 q b L^4 / (384 (D b + E I)) = 2.60 mm (the cross
// layers let the strip's free edges take a little of the load sideways).
TEST_F(EndToEnd, AngleBeamBendsAboutItsLegs)
{
    // The run's catalogue (DATA is the test folder): the angle and the reference section.
    SHIPPED_PROFILE angle{"L100X10", "", 'L', 32, {}};
    Angle_Section_Values(100, 100, 10, 12, 6, angle.values);
    SHIPPED_PROFILE reference{"REF176", "", 'R', 26, {}};
    Hollow_Section_Values(100, 100, 10, reference.values);
    reference.values[STEEL_PROFILE_A] = angle.values[STEEL_PROFILE_A];
    reference.values[STEEL_PROFILE_IY] = reference.values[STEEL_PROFILE_IZ] = 176.68f;
    reference.values[STEEL_PROFILE_IT] = angle.values[STEEL_PROFILE_IT];
    std::string error;
    ASSERT_TRUE(Write_Profile_Files({angle, reference}, dir.path(), error)) << error;
    struct CatalogueScope {
        CatalogueScope() { Reset_Steel_Profile_State(); }
        ~CatalogueScope() { Reset_Steel_Profile_State(); }
    } catalogue;
    struct Result {
        double M = 0.0, w = 0.0;
    };
    // One strip for both passes: the plate pass takes the load normal to the panel, the wall pass
    // the one in its plane.
    plateStrip();
    d.lineLoads = {loadAcrossTheLine(-2000, -500, 2000, -500, 10.0)};
    auto *beam = new KOLP_BEAM(-2000, 0, 2000, 0, 1, -99, nullptr);
    beam->materialType = MAT_STAHLBLECH;
    beam->grade = 5;
    beam->checkSettings.fireCheck = 0;
    d.beams = {beam};
    auto run = [&](CALCULATION_MODES mode, const char *profile, int notRotated) {
        beam->notRotated = notRotated;
        beam->setProfile(QString::fromLatin1(profile));
        beam->calcSectionValues();
        calc_mode = mode;
        Result r;
        EXPECT_EQ(d.cal_lastfaelle(false), 1);
        // The beam's node nearest to mid-span: its moment, and the panel's deflection there.
        double nearest = 1e9;
        for (FeBeamResult *b : d.kolp.beamResults(beam->feLines())) {
            if (!b)
                continue;
            for (int i = 0; i < b->nodeNumbers.size(); ++i) {
                const FeNetNode *n = d.kolp.nodeAt(b->nodeNumbers[i] - 1);
                if (!n || std::fabs(n->x) >= nearest)
                    continue;
                nearest = std::fabs(n->x);
                const bool plate = mode == CALC_PLATTE;
                r.M = (plate ? b->plate3 : b->inPlane3).value(0).value(i);
                r.w = plate ? n->plateResults.value(0).value(0) : n->inPlaneResults.value(0).value(1);
            }
        }
        EXPECT_LT(nearest, 100.0);
        return r;
    };
    for (int units : {0, 1}) {
        d.unitsKNm = units;
        for (CALCULATION_MODES mode : {CALC_PLATTE, CALC_SCHEIBE}) {
            SCOPED_TRACE(std::string(mode == CALC_PLATTE ? "plate" : "wall") + (units ? " kN, m" : " N, mm"));
            const Result ref = run(mode, "REF176", 1);
            ASSERT_GT(std::fabs(ref.M), 0.0);
            ASSERT_GT(std::fabs(ref.w), 0.0);
            if (mode == CALC_PLATTE) {
                // the beam's moment in N mm and the deflection in mm, as read in both settings
                const double M = std::fabs(ref.M) / 1e6;
                EXPECT_NEAR(M, 0.580, 0.05 * 0.580);
                EXPECT_NEAR(std::fabs(ref.w), 2.60, 0.05 * 2.60);
            }
            for (int notRotated : {1, 0}) {
                SCOPED_TRACE(notRotated ? "upright" : "turned");
                const Result r = run(mode, "L100X10", notRotated);
                EXPECT_NEAR(r.M, ref.M, 0.03 * std::fabs(ref.M));
                EXPECT_NEAR(r.w, ref.w, 0.03 * std::fabs(ref.w));
            }
        }
    }
}

// A partial load half over an opening and one beyond the wall's edge: the net loads only what
// lies on the panel, and the load and reaction sums agree with each other but not with what was
// entered. partialLoadOnPanel, which the check before the calculation names them by, gives the
// share the net takes. By hand: 3 kN/m2 over 2000 x 500 mm (1 m2, 3 kN entered), the opening
// 1000 x 500 mm over its right half: 0.5 m2 and 1.5 kN on the panel; 3 kN/m2 over 500 x 500 mm
// beyond the edge x = 2000: 0.25 m2 and 0.75 kN entered, nothing on the panel. Load sum 1500 N,
// reactions -1500 N, against the 3750 N entered.
TEST_F(EndToEnd, PartialLoadsOverAnOpeningAndBeyondTheWall)
{
    plateStrip();
    d.areaLoads[0]->qz = 0.0;
    d.openings = {new KOLP_LOCH(0, -250, 1000, 500, 1)};
    auto *half = new KOLP_PARTLOAD(-1000, -250, 2000, 500, 0, 0, 1);
    auto *beyond = new KOLP_PARTLOAD(2500, -250, 500, 500, 0, 0, 2);
    for (KOLP_PARTLOAD *l : {half, beyond}) {
        l->qz1 = l->qz2 = l->qz3 = 3.0;
        l->loadCase = 1;
    }
    d.partLoads = {half, beyond};
    calc_mode = CALC_PLATTE;
    d.unitsKNm = 0;

    const PartialLoadOnPanel h = partialLoadOnPanel(*half, d);
    EXPECT_NEAR(h.area, 1.0e6, 1e-3);
    EXPECT_NEAR(h.areaOnPanel, 0.5e6, 1e-3);
    EXPECT_NEAR(h.resultant, 3.0, 1e-9);
    EXPECT_NEAR(h.resultantOnPanel, 1.5, 1e-9);
    const PartialLoadOnPanel b = partialLoadOnPanel(*beyond, d);
    EXPECT_NEAR(b.area, 0.25e6, 1e-3);
    EXPECT_NEAR(b.areaOnPanel, 0.0, 1e-3);
    EXPECT_NEAR(b.resultant, 0.75, 1e-9);
    EXPECT_NEAR(b.resultantOnPanel, 0.0, 1e-9);

    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    EXPECT_NEAR(half->resultant[2], 1.5, 1.5e-3);
    EXPECT_NEAR(beyond->resultant[2], 0.0, 1e-9);
    ASSERT_EQ(d.kolp.summaries.size(), 1);
    EXPECT_NEAR(d.kolp.summaries[0].values[2], 1500.0, 1.5);
    EXPECT_NEAR(d.kolp.summaries[0].values[5], -1500.0, 1.5);
}

// Concave outlines over the opening of the strip (x 0..1000, y -250..250 mm) are loaded as the
// question before the calculation names them. By hand:
// "L", 3 kN/m2, from (-1000, -400): a bar 1800 x 300 mm and a leg 600 x 500 mm, 0.84 m2 and
// 2.52 kN entered; over the opening the bar's part x 0..800, y -250..-100, 800 x 150 = 0.12 m2,
// so 0.72 m2 and 2.16 kN on the panel.
// "V", 2 kN/m2: the rectangle x -500..1500, y -400..400 (1.6 m2) less the notch up to its reflex
// corner (500, 0), a triangle of base 2000 and height 400 (0.4 m2): 1.2 m2, 2.4 kN entered. Of
// the opening it leaves out the band y >= 0.4 |x - 500|, 250000 - 0.8 * 500^2 / 2 = 150000 mm2,
// so it covers 0.5 - 0.15 = 0.35 m2: 0.85 m2 and 1.7 kN on the panel.
// Applied: load sum 2160 + 1700 = 3860 N (3.86 kN), reactions -3860 N.
TEST_F(EndToEnd, ConcavePartialLoadsOverAnOpeningAreAppliedAsNamed)
{
    plateStrip();
    d.areaLoads[0]->qz = 0.0;
    d.openings = {new KOLP_LOCH(0, -250, 1000, 500, 1)};
    auto *L = new KOLP_PARTLOAD(-1000, -400, 0, 0, 0, 0, 1);
    L->points = QVector<QPointF>{{0, 0}, {1800, 0}, {1800, 300}, {600, 300}, {600, 800}, {0, 800}};
    L->qz1 = L->qz2 = L->qz3 = 3.0;
    auto *V = new KOLP_PARTLOAD(-500, -400, 0, 0, 0, 0, 2);
    V->points = QVector<QPointF>{{0, 0}, {2000, 0}, {2000, 800}, {1000, 400}, {0, 800}};
    V->qz1 = V->qz2 = V->qz3 = 2.0;
    for (KOLP_PARTLOAD *l : {L, V}) {
        l->shape = 1;
        l->loadCase = 1;
    }
    d.partLoads = {L, V};
    calc_mode = CALC_PLATTE;
    d.unitsKNm = 0;
    const struct {
        KOLP_PARTLOAD *load;
        double area, onPanel, resultant, resultantOnPanel;
    } cases[] = {{L, 0.84e6, 0.72e6, 2.52, 2.16}, {V, 1.2e6, 0.85e6, 2.4, 1.7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.load->name);
        EXPECT_FALSE(partLoadOutlineFault(c.load));
        const PartialLoadOnPanel p = partialLoadOnPanel(*c.load, d);
        EXPECT_NEAR(p.area, c.area, 1e-3);
        EXPECT_NEAR(p.areaOnPanel, c.onPanel, 1e-3);
        EXPECT_NEAR(p.resultant, c.resultant, 1e-9);
        EXPECT_NEAR(p.resultantOnPanel, c.resultantOnPanel, 1e-9);
    }
    // In N and mm, then in kN and m: the same sums in the unit of each.
    for (const int kNm : {0, 1}) {
        SCOPED_TRACE(kNm);
        d.unitsKNm = kNm;
        ASSERT_EQ(d.cal_lastfaelle(false), 1);
        for (const auto &c : cases)
            EXPECT_NEAR(c.load->resultant[2], c.resultantOnPanel, c.resultantOnPanel * 1e-6)
                << c.load->name;
        const double sum = kNm ? 3.86 : 3860.0;
        ASSERT_EQ(d.kolp.summaries.size(), 1);
        EXPECT_NEAR(d.kolp.summaries[0].values[2], sum, sum * 1e-3);
        EXPECT_NEAR(d.kolp.summaries[0].values[5], -sum, sum * 1e-3);
    }
}

// The outlines the analysis cannot take as drawn load nothing and throw nothing: a bow tie, a
// corner of 1e19 mm, and an opening with such a corner (the net leaves it out) under a good
// load, which keeps its whole area.
TEST_F(EndToEnd, PartialLoadOutlinesBeyondTheRuleLoadNothing)
{
    plateStrip();
    d.areaLoads[0]->qz = 0.0;
    auto *bow = new KOLP_PARTLOAD(-1000, -250, 0, 0, 0, 0, 1);
    bow->points = QVector<QPointF>{{0, 0}, {1000, 0}, {0, 500}, {1000, 500}};
    auto *far = new KOLP_PARTLOAD(-1000, -250, 0, 0, 0, 0, 2);
    far->points = QVector<QPointF>{{0, 0}, {1e19, 0}, {0, 500}};
    for (KOLP_PARTLOAD *l : {bow, far}) {
        l->shape = 1;
        l->loadCase = 1;
        l->qz1 = l->qz2 = l->qz3 = 3.0;
    }
    EXPECT_EQ(partialLoadOnPanel(*bow, d).fault.kind, OutlineFault::Crossing);
    EXPECT_EQ(partialLoadOnPanel(*far, d).fault.kind, OutlineFault::OutOfRange);
    auto *hole = new KOLP_LOCH(0, -250, 0, 0, 1);
    hole->shape = 3;
    hole->points = QVector<QPointF>{{0, 0}, {1e19, 0}, {0, 500}};
    d.openings = {hole};
    KOLP_PARTLOAD good(-1000, -250, 2000, 500, 0, 0, 3);
    good.qz1 = good.qz2 = good.qz3 = 3.0;
    PartialLoadOnPanel p;
    EXPECT_NO_THROW(p = partialLoadOnPanel(good, d));
    EXPECT_NEAR(p.areaOnPanel, 1.0e6, 1e-3);
    EXPECT_NEAR(p.resultantOnPanel, 3.0, 1e-9);
    d.openings.clear();
    delete hole;

    d.partLoads = {bow, far};
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    EXPECT_EQ(bow->resultant[2], 0.0);
    EXPECT_EQ(far->resultant[2], 0.0);
    ASSERT_EQ(d.kolp.summaries.size(), 1);
    EXPECT_NEAR(d.kolp.summaries[0].values[2], 0.0, 1e-9);
}

// A varying partial load (the plane 0 kN/m2 at x = -1000 to 4 kN/m2 at x = 1000, constant in y)
// over the same opening: entered 2 kN/m2 mean over 1 m2 = 2 kN; the part on the panel
// (x -1000..0) has the mean 1 kN/m2 over 0.5 m2 = 0.5 kN, as the net takes it.
TEST_F(EndToEnd, VaryingPartialLoadOverAnOpeningKeepsItsPlane)
{
    plateStrip();
    d.areaLoads[0]->qz = 0.0;
    d.openings = {new KOLP_LOCH(0, -250, 1000, 500, 1)};
    auto *l = new KOLP_PARTLOAD(-1000, -250, 2000, 500, 0, 0, 1);
    l->constant = 0;
    l->qz1 = 0.0;  // P1 (-1000, -250)
    l->qz2 = 4.0;  // P2 (1000, -250)
    l->qz3 = 4.0;  // P3 (1000, 250)
    l->loadCase = 1;
    d.partLoads = {l};
    calc_mode = CALC_PLATTE;
    d.unitsKNm = 0;
    const PartialLoadOnPanel p = partialLoadOnPanel(*l, d);
    EXPECT_NEAR(p.resultant, 2.0, 1e-9);
    EXPECT_NEAR(p.resultantOnPanel, 0.5, 1e-9);
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    EXPECT_NEAR(l->resultant[2], 0.5, 0.5e-3);
    ASSERT_EQ(d.kolp.summaries.size(), 1);
    EXPECT_NEAR(d.kolp.summaries[0].values[2], 500.0, 0.5);
}

}  // namespace
