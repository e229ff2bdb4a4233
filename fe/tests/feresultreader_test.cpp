// The result file reader on hand-written net and result files: units and gamma of the node
// records, the section factors, record building across load cases, summaries, point supports
// found through their net node, the linking of points and joints, smoothing, the display scale,
// and damaged files, which leave the container as it was.
#include "fe/fecalc.h"
#include "fe/fenetreader.h"
#include "fe/tests/feproject.h"
#include "model/kolpchecks.h"
#include "testdata/support/tempdir.h"

#include <QFile>

#include <cmath>
#include <string>

namespace {

class ResultReader : public ProjectTest {
protected:
    TempDir dir{"fe-result"};

    void SetUp() override
    {
        ProjectTest::SetUp();
        useFolder(dir.path());
        d.unitsKNm = 1;
    }
    // Writes the net file with the nodes (number, x, y, owner code, owner number) and reads it.
    void net(const std::string &nodes, int count, const std::string &elements = "")
    {
        dir.write("B195_00_fem.net",
                  "NODES " + std::to_string(count) + "\n" + nodes + "\n" + elements);
        ASSERT_EQ(readNetFile(d.kolp, true, true), 0);
    }
    void threeNodes()
    {
        net("1 0 0 1 1\n2 1 0 1 2\n3 0 2 1 4\n", 3);
    }
    int read(const std::string &text, CALCULATION_MODES pass, const char *name = "B195_00_fem.fem")
    {
        dir.write(name, text);
        return d.read_FEM_kolp(d.kolp, pass);
    }
};

// A node section of load case lc with one row per node (the node number is added).
std::string nodeSection(int lc, const std::vector<std::string> &rows)
{
    std::string s = "\nAREARESULTS_" + std::to_string(lc) + "\n";
    for (size_t i = 0; i < rows.size(); ++i)
        s += std::to_string(i + 1) + " " + rows[i] + "\n";
    return s;
}

const std::string PLATE_ROW = "0.002 0.1 0.2 3 4 5 6 7";
const std::string WALL_ROW = "0.003 0.004 0.5 7 8 9";

TEST_F(ResultReader, NodeRecordsInTheUnitsOfTheDataModel)
{
    threeNodes();
    calc_mode = CALC_PLATTE;
    for (int gamma : {0, 1}) {
        SCOPED_TRACE(gamma);
        d.emodByGamma = gamma;
        d.kolp.clearResults();
        ASSERT_EQ(read(nodeSection(1, {PLATE_ROW, PLATE_ROW, PLATE_ROW}), CALC_PLATTE), 0);
        const double g = gamma ? 1.3 : 1.0;
        const std::vector<double> expected = {0.002 / g * 1000, 0.1 / g, 0.2 / g, 3000, 4000,
                                              5000, 6, 7};
        for (const FeNetNode &n : d.kolp.netNodes) {
            ASSERT_EQ(n.plateResults.size(), 1);
            ASSERT_EQ(n.plateResults[0].size(), 8);
            for (int i = 0; i < 8; ++i)
                EXPECT_DOUBLE_EQ(n.plateResults[0][i], expected[i]) << i;
            EXPECT_TRUE(n.inPlaneResults.isEmpty());
        }
    }
    // In-plane rows: ux, uy, their resultant, then the four further numbers.
    calc_mode = CALC_SCHEIBE;
    d.emodByGamma = 0;
    ASSERT_EQ(read(nodeSection(1, {WALL_ROW, WALL_ROW, WALL_ROW}), CALC_SCHEIBE), 0);
    const QVector<double> row = d.kolp.netNodes[2].inPlaneResults.value(0);
    const QVector<double> expected = {3, 4, 5, 0.5, 7, 8, 9};
    ASSERT_EQ(row.size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(row[i], expected[i]) << i;
    // A record with a number too many is no in-plane record.
    EXPECT_EQ(read(nodeSection(1, {WALL_ROW, WALL_ROW, WALL_ROW + " 1"}), CALC_SCHEIBE), 1);
}

TEST_F(ResultReader, SectionFactorsOfBothPassesAndUnitSettings)
{
    threeNodes();
    d.pointSupports = {new KOLP_POINTSUPPORT(0, 0, 1)};
    d.pointSupports[0]->opt1 = 1;
    const std::string sections = "\nLINERESULTS_1\n    4     1 2 3 5\n0\n"
                                 "\nSPRINGRESULTS_1\n    5     2 2 3 5\n0\n"
                                 "\nBEAMRESULTS_1\n    6     3 2 3 5\n0\n"
                                 "\nPOINTRESULTS_1\n    1 2 3 5\n0\n";
    struct Case {
        int knm;
        CALCULATION_MODES pass;
        double line[3], other[3];
    } cases[] = {
        {1, CALC_PLATTE, {2, 3000, 5000}, {2000, 3e6, 5e6}},
        {1, CALC_SCHEIBE, {2, 3, 5000}, {2000, 3000, 5e6}},
        {0, CALC_PLATTE, {2, 3, 5}, {2, 3, 5}},
        {0, CALC_SCHEIBE, {2, 3, 5}, {2, 3, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.knm * 10 + c.pass);
        d.unitsKNm = c.knm;
        calc_mode = c.pass;
        d.kolp.clearResults();
        const std::string row = c.pass == CALC_PLATTE ? PLATE_ROW : WALL_ROW;
        ASSERT_EQ(read(nodeSection(1, {row, row, row}) + sections, c.pass), 0);
        MEBA95_KOLP &k = d.kolp;
        ASSERT_EQ(k.lineResultList.size(), 1);
        ASSERT_EQ(k.springResultList.size(), 1);
        ASSERT_EQ(k.beamResultList.size(), 1);
        ASSERT_EQ(k.pointResultList.size(), 1);
        const bool plate = c.pass == CALC_PLATTE;
        const FeLineResult &l = k.lineResultList[0];
        const FeSpringResult &s = k.springResultList[0];
        const FeBeamResult &b = k.beamResultList[0];
        const FePointResult &p = k.pointResultList[0];
        EXPECT_EQ(l.lineNumber, 4);
        EXPECT_EQ(l.nodeNumbers, QList<int>{1});
        const QList<QVector<double>> *lists[4][3] = {
            {plate ? &l.plate1 : &l.inPlane1, plate ? &l.plate2 : &l.inPlane2,
             plate ? &l.plate3 : &l.inPlane3},
            {plate ? &s.plate1 : &s.inPlane1, plate ? &s.plate2 : &s.inPlane2,
             plate ? &s.plate3 : &s.inPlane3},
            {plate ? &b.plate1 : &b.inPlane1, plate ? &b.plate2 : &b.inPlane2,
             plate ? &b.plate3 : &b.inPlane3},
            {nullptr, nullptr, nullptr}};
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 3; ++i) {
                ASSERT_EQ(lists[r][i]->size(), 1);
                // Line supports and spring lines give values per length: kN/m is N/mm.
                EXPECT_DOUBLE_EQ(lists[r][i]->at(0).value(0), r <= 1 ? c.line[i] : c.other[i])
                    << r << i;
            }
        const QList<double> *point[3] = {plate ? &p.plate1 : &p.inPlane1,
                                         plate ? &p.plate2 : &p.inPlane2,
                                         plate ? &p.plate3 : &p.inPlane3};
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(point[i]->value(0), c.other[i]) << i;
        // The other pass's lists stay empty.
        EXPECT_TRUE(plate ? l.inPlane1.isEmpty() : l.plate1.isEmpty());
        EXPECT_TRUE(plate ? p.inPlane1.isEmpty() : p.plate1.isEmpty());
    }
}

TEST_F(ResultReader, RecordsAcrossLoadCasesSummariesAndNumbering)
{
    threeNodes();
    d.unitsKNm = 0;
    d.kolp.loadCaseNumbers = {4, 8};
    auto lc = [&](int n, const std::string &third, const std::string &summary) {
        return nodeSection(n, {WALL_ROW, WALL_ROW, WALL_ROW}) + "\nLINERESULTS_" +
               std::to_string(n) + "\n    2     1 1 1 1\n    2     2 1 1 " + third +
               "\n    bad line\n    7     3 1 1\n    7     3 1 1 1\n    7     1 1 1 1\n0\n"
               "    9     1 1 1 1\n" + "\nSUMMARY_" + std::to_string(n) + "\n" + summary;
    };
    const std::string full = "1 2 3\n4 5 6\n7 8 9\n1e-3 2e-3 3e-3\n";
    ASSERT_EQ(read(lc(1, "10", full) + lc(2, "20", "1 2 3\n4 5 6\n7 8 9\n"), CALC_SCHEIBE), 0);
    MEBA95_KOLP &k = d.kolp;
    ASSERT_EQ(k.lineResultList.size(), 2);  // line 9 comes after the ending 0
    const FeLineResult &a = k.lineResultList[0];
    const FeLineResult &b = k.lineResultList[1];
    EXPECT_EQ(a.nodeNumbers, (QList<int>{1, 2}));
    EXPECT_EQ(b.nodeNumbers, (QList<int>{3, 1}));
    ASSERT_EQ(a.inPlane3.size(), 2);
    EXPECT_EQ(a.inPlane3[0], (QVector<double>{1, 10}));
    EXPECT_EQ(a.inPlane3[1], (QVector<double>{1, 20}));
    EXPECT_EQ(b.inPlane3[1].size(), 2);  // the short row is skipped
    EXPECT_EQ(a.firstResultIndex, 0);
    EXPECT_EQ(b.firstResultIndex, 2);
    // The second sum block has three lines only.
    ASSERT_EQ(k.summaries.size(), 1);
    const double expected[12] = {1, 4, 7, 2, 5, 8, 3, 6, 9, 1e-3, 2e-3, 3e-3};
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(k.summaries[0].values[i], expected[i]) << i;
    EXPECT_EQ(k.displacementScales.size(), 2);
    EXPECT_TRUE(k.pointResultList.isEmpty());  // no POINTRESULTS section at all
}

TEST_F(ResultReader, PointSupportsAreFoundThroughTheirNetNode)
{
    // Points 1, 2, 4 have nodes 1, 2, 3; point 3 is used by no area and has none.
    net("1 0 0 1 1\n2 1 0 1 2\n3 0 2 1 4\n4 1 2 3 1\n", 4);
    auto *first = new KOLP_POINTSUPPORT(0, 0, 1);
    auto *fourth = new KOLP_POINTSUPPORT(0, 2, 2);
    first->opt1 = 1;
    fourth->opt1 = 4;
    d.pointSupports = {first, fourth};
    d.unitsKNm = 0;
    calc_mode = CALC_PLATTE;
    const std::string row = PLATE_ROW;
    ASSERT_EQ(read(nodeSection(1, {row, row, row, row}) +
                       "\nPOINTRESULTS_1\n    3 1 2 3\n    4 9 9 9\n    8 9 9 9\n    1 4 5 6\n0\n",
                   CALC_PLATTE),
              0);
    const QList<FePointResult> &p = d.kolp.pointResultList;
    ASSERT_EQ(p.size(), 2);  // node 4 has no point, node 8 does not exist
    EXPECT_EQ(p[0].pointNumber, 4);
    EXPECT_EQ(p[0].nodeNumber, 3);
    EXPECT_EQ(p[0].supportIndex, 1);
    EXPECT_EQ(p[0].plate1, QList<double>{1});
    EXPECT_EQ(p[1].pointNumber, 1);
    EXPECT_EQ(p[1].supportIndex, 0);
}

TEST_F(ResultReader, DetailAndCheckPointsFindTheirNodesFixedOnesThroughTheirModelPoint)
{
    d.unitsKNm = 0;
    threeNodes();
    // Model points 2 and 4 (indices 1 and 3) carry the nodes 2 and 3; the fixed points stand on
    // those model points, each nearer to another node, and must get the node on their point.
    d.feModel.tolerance = 0.01;
    d.feModel.points = {QPointF(5, 5), QPointF(0.1, 0.1), QPointF(7, 7), QPointF(0.9, 0.2)};
    auto *loose = new DetailPunkt(nullptr, "A", 0, 1, 0.9, 0.2, 0);
    auto *fixed = new DetailPunkt(nullptr, "B", 0, 1, 0.9, 0.2, 0);
    fixed->isFixPoint = 1;
    fixed->linkId = 3;  // the geometry writer's model point index
    auto *stray = new DetailPunkt(nullptr, "C", 0, 1, 0.1, 1.9, 0);
    stray->isFixPoint = 1;  // on no model point: the nearest node
    d.detailPoints = {loose, fixed, stray};
    KOLP_WAND_NW_VERF_SCHEIBE_POINT s;
    s.x = 0.1;
    s.y = 1.8;
    KOLP_WAND_NW_VERF_PLATTE_POINT p;
    p.x = 0.1;
    p.y = 0.1;
    KOLP_WAND_NW_VERF_PLATTE_POINT pf = p;
    pf.fixedPoint = 1;
    pf.nodeIndex = 1;
    d.wall.scheibePoints = {s};
    d.wall.plattePoints = {p, pf};
    const std::string wall = nodeSection(1, {WALL_ROW, WALL_ROW, WALL_ROW});
    ASSERT_EQ(read(wall, CALC_SCHEIBE), 0);
    EXPECT_EQ(loose->linkId, 1);
    EXPECT_EQ(fixed->linkId, 2);
    EXPECT_EQ(stray->linkId, 2);
    EXPECT_EQ(d.wall.scheibePoints[0].nodeIndex, 2);
    EXPECT_EQ(d.wall.plattePoints[0].nodeIndex, 0);
    EXPECT_EQ(d.wall.plattePoints[1].nodeIndex, 1);
    // a second reading binds the same nodes
    d.kolp.clearResults();
    ASSERT_EQ(read(wall, CALC_SCHEIBE), 0);
    EXPECT_EQ(fixed->linkId, 2);
    EXPECT_EQ(d.wall.plattePoints[1].nodeIndex, 1);
}

TEST_F(ResultReader, JointResultPointsSpreadOverTheSpringRecords)
{
    // A joint of 1000 mm split at its middle by a point support, and one of 150 mm split 25 mm
    // after its start, both at a fastener spacing of 100 mm.
    d.unitsKNm = 0;
    d.pointSupports = {new KOLP_POINTSUPPORT(0, 0, 1), new KOLP_POINTSUPPORT(1000, -50, 2)};
    auto *longJoint = new KOLP_FUGE(0, -500, 0, 500, 1, nullptr);
    auto *shortJoint = new KOLP_FUGE(1000, -75, 1000, 75, 2, nullptr);
    longJoint->spacing = shortJoint->spacing = 100.0;
    d.joints = {longJoint, shortJoint};
    QList<int> singles;
    captured([&](FILE *f) { d.feModel.writeFeGeometry(f, singles, FeModel::MODE_SCHEIBE); });
    const QList<int> a = jointFeLines(longJoint), b = jointFeLines(shortJoint);
    ASSERT_EQ(a.size(), 2);
    ASSERT_EQ(b.size(), 2);
    net("1 0 -500 0 0\n2 0 0 0 0\n3 0 500 0 0\n4 1000 -75 0 0\n5 1000 -50 0 0\n6 1000 75 0 0\n", 6);
    auto rows = [](int line, int n1, int n2) {
        return "    " + std::to_string(line + 1) + "     " + std::to_string(n1) + " 1 1 1\n    " +
               std::to_string(line + 1) + "     " + std::to_string(n2) + " 1 1 1\n";
    };
    const std::string w = WALL_ROW;
    ASSERT_EQ(read(nodeSection(1, {w, w, w, w, w, w}) + "\nSPRINGRESULTS_1\n" + rows(a[0], 1, 2) +
                       rows(a[1], 2, 3) + rows(b[0], 4, 5) + rows(b[1], 5, 6) + "0\n",
                   CALC_SCHEIBE),
              0);
    const QList<FeSpringResult> &s = d.kolp.springResultList;
    ASSERT_EQ(s.size(), 4);
    const QList<double> firstHalf = {0.05, 0.15, 0.25, 0.35, 0.45};
    const QList<double> secondHalf = {0.55, 0.65, 0.75, 0.85, 0.95};
    ASSERT_EQ(s[0].positions.size(), 5);
    ASSERT_EQ(s[1].positions.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(s[0].positions[i], firstHalf[i], 1e-12);
        EXPECT_NEAR(s[1].positions[i], secondHalf[i], 1e-12);
    }
    EXPECT_EQ(s[0].pointOffset, 0);
    EXPECT_EQ(s[1].pointOffset, 5);
    EXPECT_TRUE(s[2].positions.isEmpty());  // 25 mm: the middle lies on the next line
    EXPECT_EQ(s[3].positions, QList<double>{0.5});
    EXPECT_EQ(s[2].pointOffset, 10);
    EXPECT_EQ(s[3].pointOffset, 10);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s[i].ownIndex, i);
        EXPECT_EQ(s[i].jointIndex, i < 2 ? 0 : 1);
    }
    EXPECT_EQ(s[0].firstResultPoint, 0);
    EXPECT_EQ(s[1].firstResultPoint, 5);
    EXPECT_EQ(s[2].firstResultPoint, 10);
    EXPECT_EQ(s[3].firstResultPoint, 10);
    EXPECT_EQ(jointResultPointCount(longJoint), 10);
    EXPECT_EQ(jointResultPointCount(shortJoint), 1);
}

TEST_F(ResultReader, SmoothingTakesTheThreeInPlaneForcesAlike)
{
    // Two triangles of equal area, (1, 2, 3) and (1, 3, 4), on a square of 2000 mm. With a
    // radius far beyond the net every sample weighs the same, and the three samples of a
    // triangle average its corner values, so that every node receives the mean of the two
    // triangle means:
    //   n_x:  ((10 + 11 + 12) / 3 + (10 + 12 + 19) / 3) / 2 = (11 + 13.667) / 2 = 12.333 N/mm
    //   n_y:  every value 10 more: 22.333 N/mm;  n_xy: 20 more: 32.333 N/mm.
    // Displacements and the drilling rotation stay as the analysis gave them.
    d.unitsKNm = 0;
    d.emodByGamma = 0;
    net("1 0 0 3 1\n2 2000 0 3 1\n3 2000 2000 3 1\n4 0 2000 3 1\n", 4,
        "ELEMENTS 2\n1 1 2 3 1\n2 1 3 4 1\n");
    const std::vector<std::string> rows = {"1 1 0.001 10 20 30", "1 1 0.002 11 21 31",
                                           "1 1 0.003 12 22 32", "1 1 0.009 19 29 39"};
    ASSERT_EQ(read(nodeSection(1, rows), CALC_SCHEIBE), 0);
    EXPECT_EQ(d.kolp.netNodes[3].inPlaneResults[0][4], 19.0);  // without a radius: as read
    EXPECT_EQ(d.kolp.netNodes[3].inPlaneResults[0][6], 39.0);
    d.kolp.clearResults();
    d.kolp.gaussRadius = 1e6;
    ASSERT_EQ(read(nodeSection(1, rows), CALC_SCHEIBE), 0);
    const double rotation[4] = {0.001, 0.002, 0.003, 0.009};
    for (int i = 0; i < 4; ++i) {
        const QVector<double> &r = d.kolp.netNodes[i].inPlaneResults[0];
        ASSERT_EQ(r.size(), 7);
        EXPECT_NEAR(r[4], 37.0 / 3.0, 1e-3) << i;  // n_x
        EXPECT_NEAR(r[5], 67.0 / 3.0, 1e-3) << i;  // n_y
        EXPECT_NEAR(r[6], 97.0 / 3.0, 1e-3) << i;  // n_xy
        EXPECT_EQ(r[0], 1.0);                       // displacements stay
        EXPECT_DOUBLE_EQ(r[3], rotation[i]) << i;  // the drilling rotation stays
    }
}

TEST_F(ResultReader, DisplayScaleOfBothPasses)
{
    d.unitsKNm = 0;
    net("1 0 0 3 1\n2 3000 0 3 1\n3 3000 4000 3 1\n", 3);  // diagonal 5000
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(read(nodeSection(1, {"-2 0 0 0 0 0 0 0", "-4 0 0 0 0 0 0 0", "1 0 0 0 0 0 0 0"}),
                   CALC_PLATTE),
              0);
    ASSERT_EQ(d.kolp.displacementScales.size(), 1);
    EXPECT_DOUBLE_EQ(d.kolp.displacementScales[0], 0.08 * 5000 / 4);
    d.kolp.clearResults();
    const std::string still = "0 0 0 0 0 0 0 0";
    ASSERT_EQ(read(nodeSection(1, {still, still, still}), CALC_PLATTE), 0);
    EXPECT_EQ(d.kolp.displacementScales.value(0), 1.0);  // nothing moves: no infinite factor
    // Folded plate, in-plane pass: the plate deflection joins the in-plane displacement.
    d.kolp.clearResults();
    calc_mode = CALC_FALTWERK;
    ASSERT_EQ(read(nodeSection(1, {"3 0 0 0 0 0 0 0", still, still}), CALC_PLATTE, "B195_00_fem1.fem"),
              0);
    ASSERT_EQ(read(nodeSection(1, {"0 4 0 0 0 0", "1 0 0 0 0 0", "1 0 0 0 0 0"}),
                   CALC_SCHEIBE),
              0);
    ASSERT_EQ(d.kolp.displacementScales.size(), 2);
    EXPECT_DOUBLE_EQ(d.kolp.displacementScales[0], 0.08 * 5000 / 3);
    EXPECT_DOUBLE_EQ(d.kolp.displacementScales[1], 0.08 * 5000 / 5);
}

TEST_F(ResultReader, WithoutNetOnlyTheOtherSectionsAreRead)
{
    d.unitsKNm = 0;
    ASSERT_EQ(read("\nAREARESULTS_1\n1 1 1 1\n\nLINERESULTS_1\n 3 1 1 1 1\n0\n", CALC_SCHEIBE), 0);
    EXPECT_EQ(d.kolp.lineResultList.size(), 1);
    EXPECT_EQ(d.read_FEM_kolp(d.kolp, CALC_SCHEIBE), 0);
    EXPECT_EQ(d.kolp.lineResultList[0].inPlane1.size(), 2);  // a second read appends
    QFile::remove(resultFileName(CALC_SCHEIBE));
    EXPECT_EQ(d.read_FEM_kolp(d.kolp, CALC_SCHEIBE), 1);
}

TEST_F(ResultReader, FoldedPlateKeepsTheRecordsOfBothPasses)
{
    d.unitsKNm = 0;
    threeNodes();
    calc_mode = CALC_FALTWERK;
    const std::string p = PLATE_ROW, w = WALL_ROW;
    ASSERT_EQ(read(nodeSection(1, {p, p, p}) + "\nLINERESULTS_1\n 1 1 1 1 1\n 2 2 2 2 2\n0\n",
                   CALC_PLATTE, "B195_00_fem1.fem"),
              0);
    // The in-plane file names line 1 only: line 2 keeps its plate entries and gets no others.
    ASSERT_EQ(read(nodeSection(1, {w, w, w}) + "\nLINERESULTS_1\n 1 1 3 3 3\n0\n", CALC_SCHEIBE), 0);
    const QList<FeLineResult> &l = d.kolp.lineResultList;
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].plate1.size(), 1);
    EXPECT_EQ(l[0].inPlane1.value(0), QVector<double>{3});
    EXPECT_EQ(l[1].plate1.value(0), QVector<double>{2});
    EXPECT_TRUE(l[1].inPlane1.isEmpty());
    EXPECT_EQ(d.kolp.netNodes[0].plateResults.size(), 1);
    EXPECT_EQ(d.kolp.netNodes[0].inPlaneResults.size(), 1);
}

TEST_F(ResultReader, DamagedFilesCountAsMissingAndChangeNothing)
{
    threeNodes();
    d.kolp.loadCaseNumbers = {1, 2};
    const std::string w = WALL_ROW;
    const std::string nodes1 = nodeSection(1, {w, w, w}), nodes2 = nodeSection(2, {w, w, w});
    auto lines = [](int lc, const std::string &rows) {
        return "\nLINERESULTS_" + std::to_string(lc) + "\n" + rows + "0\n";
    };
    const std::string l1 = " 1 1 1 1 1\n 1 2 1 1 1\n 2 2 1 1 1\n 2 3 1 1 1\n";
    const std::string sound = nodes1 + lines(1, l1) + nodes2 + lines(2, l1);
    ASSERT_EQ(read(sound, CALC_SCHEIBE), 0);  // the sound file first: it reads
    d.kolp.clearResults();
    struct Case {
        const char *what;
        std::string text;
    } cases[] = {
        {"node section cut short", nodeSection(1, {w, w}) + lines(1, l1) + nodes2 + lines(2, l1)},
        {"node section missing in one load case", nodes1 + lines(1, l1) + lines(2, l1)},
        {"wrong node number", nodeSection(1, {w, w, w}).replace(nodes1.find("\n3 "), 3, "\n4 ") +
                                  lines(1, l1) + nodes2 + lines(2, l1)},
        {"too few values", nodeSection(1, {w, w, "1 2 3"}) + lines(1, l1) + nodes2 + lines(2, l1)},
        {"an (n+1)-th node record",
         nodeSection(1, {w, w, w, w}) + lines(1, l1) + nodes2 + lines(2, l1)},
        {"a line missing in load case 2", nodes1 + lines(1, l1) + nodes2 + lines(2, " 1 1 1 1 1\n")},
        {"rows of two lines alternating",
         nodes1 + lines(1, " 1 1 1 1 1\n 2 2 1 1 1\n 1 2 1 1 1\n 2 3 1 1 1\n") + nodes2 +
             lines(2, l1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.text, CALC_SCHEIBE), 1);
        EXPECT_TRUE(d.kolp.lineResultList.isEmpty());
        EXPECT_TRUE(d.kolp.displacementScales.isEmpty());
        for (const FeNetNode &n : d.kolp.netNodes)
            EXPECT_TRUE(n.inPlaneResults.isEmpty());
    }
}

// A finite 1e308 passes no reader: as a node value it would become inf after the unit factor or
// in the resultant. The file is refused with its line and nothing non-finite reaches the nodes.
TEST_F(ResultReader, ValuesBeyondAnyRealOneRefuseTheFile)
{
    threeNodes();
    calc_mode = CALC_SCHEIBE;
    d.emodByGamma = 0;
    for (const char *row : {"1e308 1e308 0.5 7 8 9", "0.003 0.004 1e21 7 8 9",
                            "0.003 -1e300 0.5 7 8 9"}) {
        SCOPED_TRACE(row);
        testing::internal::CaptureStdout();
        EXPECT_EQ(read(nodeSection(1, {WALL_ROW, row, WALL_ROW}), CALC_SCHEIBE), 1);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("/B195_00_fem.fem, Zeile 4, Ergebnisse: Datei besch\u00e4digt oder "
                           "unvollst\u00e4ndig, die Ergebnisse werden nicht \u00fcbernommen"),
                  std::string::npos)
            << out;
        for (const FeNetNode &n : d.kolp.netNodes)
            EXPECT_TRUE(n.inPlaneResults.isEmpty());
    }
    // the largest value taken still gives finite resultants in N and mm
    ASSERT_EQ(read(nodeSection(1, {WALL_ROW, "1e20 1e20 0.5 7 8 9", WALL_ROW}), CALC_SCHEIBE), 0);
    for (double v : d.kolp.netNodes[1].inPlaneResults.value(0))
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_DOUBLE_EQ(d.kolp.netNodes[1].inPlaneResults.value(0).value(2), std::sqrt(2.0) * 1e23);
}

}  // namespace
