// The result data sources of the design-check run over a hand-built net: the point files of the
// kinds byte by byte, the value rows (by meaning, per calculation mode, with their divisors), the
// binding of beam detail points, and the joint values across the joint.
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/calc/singularregions.h"
#include "tqvsbnw/calc/jointcheck.h"
#include "tqvsbnw/calc/membercheck.h"
#include "tqvsbnw/designrun.h"

#include "fe/idgroup.h"
#include "fe/kolpnet.h"
#include "kvtlib/kvtfile.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/extrem/extrkern.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/extrem/nwfiles.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Node n's wall value k for load case l and its plate value k: distinct numbers.
double wallOf(int n, int l, int k) { return 100.0 * n + 10.0 * l + k + 1.0; }
double plateOf(int n, int l, int k) { return -(100.0 * n + 10.0 * l + k) - 0.5; }

// Field f (1 wall 1, 2 wall 2, 3 wall 3, 4 plate 1, 5 plate 2, 6 plate 3) of a result record for
// load case l at node position p.
double fieldOf(int f, int l, int p) { return 1000.0 * f + 10.0 * l + p; }

QList<QVector<double>> perLoadCase(int f, int nodes)
{
    QList<QVector<double>> out;
    for (int l = 0; l < 2; ++l) {
        QVector<double> v;
        for (int p = 0; p < nodes; ++p)
            v << fieldOf(f, l, p);
        out << v;
    }
    return out;
}

// The little-endian words of a file: int32 and float32 as the writer put them.
class Words {
public:
    Words &i(int32_t v) { return put(&v); }
    Words &f(float v) { return put(&v); }
    std::string bytes;

private:
    template <class T> Words &put(const T *v)
    {
        bytes.append(reinterpret_cast<const char *>(v), 4);
        return *this;
    }
};

// The net (mm): node 1 (0, 0), 2 (500, 0) halfway along its line, 3 (1000, 0), 4 (0, 800), and
// node 5, the twin of node 2 split along a joint.
class ResultSources : public ::testing::Test {
protected:
    MEBA95_DATA &d = meba95_data;

    void SetUp() override
    {
        KVTSetComponentPath((dir.path() + "/").c_str());
        // The component's files (the joint result files the check writes) in the test's folder.
        setComponentFileNames(QString::fromStdString(dir.path() + "/R"), 0);
        calc_mode = CALC_FALTWERK;
        const double xy[5][2] = {{0, 0}, {500, 0}, {1000, 0}, {0, 800}, {500, 0}};
        for (int n = 1; n <= 5; ++n) {
            FeNetNode node;
            node.number = n;
            node.x = xy[n - 1][0];
            node.y = xy[n - 1][1];
            node.lineParameter = n == 2 ? 0.5 : 0.0;
            if (n == 5) {
                node.ownerKind = 4;
                node.ownerNumber = 2;
            }
            for (int l = 0; l < 2; ++l) {
                QVector<double> w, p;
                for (int k = 0; k < 7; ++k)
                    w << wallOf(n, l, k);
                for (int k = 0; k < 8; ++k)
                    p << plateOf(n, l, k);
                node.inPlaneResults << w;
                node.plateResults << p;
            }
            d.kolp.netNodes << node;
        }
        // One model line from (0, 0) to (1000, 0) for the beam and the joint.
        d.feModel.clear();
        d.feModel.points = {{0, 0}, {1000, 0}, {0, 800}};
        d.feModel.lines << new IdGroup(0, 1, 0, 0.0) << new IdGroup(0, 2, 1, 0.0);
        // The rated regions of this model (none), not those an earlier run left.
        prepareSingularRegions();
    }
    void TearDown() override
    {
        qDeleteAll(d.beams);
        d.beams.clear();
        qDeleteAll(d.joints);
        d.joints.clear();
        qDeleteAll(d.detailPoints);
        d.detailPoints.clear();
        d.kolp.clearResults();
        d.kolp.netNodes.clear();
        d.feModel.clear();
        calc_mode = CALC_SCHEIBE;
        setComponentFileNames(QString(), 0);
        KVTSetComponentPath("");
        // The run's load cases a test set (an array of its own, gone with it) and the row length
        // it told, also when an assertion ended it early.
        designRunContext.loadCases = nullptr;
        designRunContext.loadCaseCount = 0;
        setJointRowLength(-1);
    }
    std::string pointFile(void (*source)(APP_Point_Rows *), int kind)
    {
        APP_Point_Rows rows;
        source(&rows);
        const std::string name = "sys" + std::to_string(kind) + ".xtr";
        EXPECT_EQ(Write_Point_System_File(name.c_str(), rows), 1);
        std::ifstream in(dir.path() + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A result record over the nodes whose six fields hold fieldOf(field, load case, position).
    template <class Record> static Record record(int line, QList<int> nodes)
    {
        Record r;
        r.lineNumber = line;
        r.nodeNumbers = nodes;
        r.inPlane1 = perLoadCase(1, nodes.size());
        r.inPlane2 = perLoadCase(2, nodes.size());
        r.inPlane3 = perLoadCase(3, nodes.size());
        r.plate1 = perLoadCase(4, nodes.size());
        r.plate2 = perLoadCase(5, nodes.size());
        r.plate3 = perLoadCase(6, nodes.size());
        return r;
    }
    static FeBeamResult beamRecord(int line, QList<int> nodes) { return record<FeBeamResult>(line, nodes); }
    static FeSpringResult springRecord(int line, QList<int> nodes, bool valid)
    {
        FeSpringResult r = record<FeSpringResult>(line, nodes);
        r.valid = valid;
        return r;
    }
    // The expected 12-component row of a node with a record's fields at position p: forces in
    // N divided by 1000 (kN), moments in Nmm by 1e6 (kNm); values per length (N/mm = kN/m,
    // Nmm/mm) by 1 and 1000.
    static std::vector<double> row12(int node, int l, int p, bool perLength = false)
    {
        const double F = perLength ? 1.0 : 1e3, M = perLength ? 1e3 : 1e6;
        return {wallOf(node, l, 0), wallOf(node, l, 1), plateOf(node, l, 0), plateOf(node, l, 1),
                plateOf(node, l, 2), wallOf(node, l, 3), fieldOf(1, l, p) / F,
                fieldOf(2, l, p) / F, fieldOf(4, l, p) / F, fieldOf(5, l, p) / M,
                fieldOf(6, l, p) / M, fieldOf(3, l, p) / M};
    }
    static void expectRow(const double *got, const std::vector<double> &want, const char *what)
    {
        for (size_t c = 0; c < want.size(); ++c)
            EXPECT_DOUBLE_EQ(got[c], want[c]) << what << " component " << c;
    }

    // A line support on line 5 over nodes 1, 2, 3, a point support at node 4, an active spring
    // record on line 1 over nodes 1, 2 and an inactive one on line 2 over nodes 3, 4.
    void addSupportRecords()
    {
    FeLineResult line;
    line.lineNumber = 5;
    line.nodeNumbers = {1, 2, 3};
    d.kolp.lineResultList << line;
    FePointResult point;
    point.nodeNumber = 4;
    d.kolp.pointResultList << point;
    d.kolp.springResultList << springRecord(1, {1, 2}, true) << springRecord(2, {3, 4}, false);
    }
    TempDir dir{"kolps-sources"};
};

}  // namespace

TEST_F(ResultSources, AreaPointFile)
{
    d.detailPoints << new DetailPunkt(nullptr, "P1", 1, 1, 500, 10, 0) << new DetailPunkt(nullptr, "P2", 1, 1, 9e9, 0, 0);
    d.detailPoints[0]->linkId = 1;
    d.detailPoints[1]->linkId = -1;
    Words w;
    w.i(1).i(5).i(0).i(0);
    const double xy[5][2] = {{0, 0}, {500, 0}, {1000, 0}, {0, 800}, {500, 0}};
    for (const auto &p : xy)
        w.i(1).f(float(p[0] * 0.001)).f(float(p[1] * 0.001));
    w.i(2).i(1).i(1).i(-1).i(2);
    EXPECT_EQ(pointFile(areaPointSource, 1), w.bytes);
    // Out of the net: key 0 and zeros.
    int key = 7;
    double v[2] = {3, 3};
    netNodeCoordinates(9, &key, v, nullptr);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(v[0], 0.0);
}

TEST_F(ResultSources, SupportAndSpringPointFiles)
{
    addSupportRecords();

    // Kind 3: station in mm (0, L t, L), then 1 ... 6.
    Words w3;
    w3.i(1).i(3).i(0).i(0);
    for (double s : {0.0, 500.0, 1000.0}) {
        w3.i(5).f(float(s));
        for (int c = 1; c <= 6; ++c)
            w3.f(float(c));
    }
    w3.i(0);
    EXPECT_EQ(pointFile(lineSupportPointSource, 3), w3.bytes);
    // Kind 4: the net node as key, nine zeros.
    Words w4;
    w4.i(1).i(1).i(0).i(0).i(4);
    for (int c = 0; c < 9; ++c)
        w4.f(0.0f);
    w4.i(0);
    EXPECT_EQ(pointFile(pointSupportPointSource, 4), w4.bytes);
    // Kind 6: every spring record, the inactive one too (L of line 2 is |node 3 - node 4|).
    Words w6;
    w6.i(2).i(4).i(0).i(0);
    const double l2 = std::hypot(1000.0, 800.0);
    const std::pair<int, double> stations[] = {{1, 0}, {1, 500}, {2, 0}, {2, l2}};
    for (const auto &s : stations) {
        w6.i(s.first).f(float(s.second));
        for (int c = 1; c <= 6; ++c)
            w6.f(float(c));
    }
    w6.i(0);
    EXPECT_EQ(pointFile(springLinePointSource, 6), w6.bytes);

    // A point record of a point support: X, Y, Z in m (a wall stands in the X-Z plane, a plate
    // or folded plate lies in X-Y), then the support's conditions along x, y, the normal and
    // about them: fixed -1, free 0, a spring its constant.
    auto *support = new KOLP_POINTSUPPORT(1000.0, 800.0, 1);
    support->modeX = 1;
    support->modeY = 2;
    support->kY = 3000.0;
    support->modeZ = 0;
    support->modeMx = 2;
    support->kMx = 40.0;
    d.pointSupports = {support};
    d.kolp.pointResultList[0].supportIndex = 0;
    const struct {
        CALCULATION_MODES mode;
        double xyz[3];
    } places[] = {{CALC_SCHEIBE, {1.0, 0.0, 0.8}}, {CALC_PLATTE, {1.0, 0.8, 0.0}},
                  {CALC_FALTWERK, {1.0, 0.8, 0.0}}};
    for (const auto &p : places) {
        calc_mode = p.mode;
        int key = 0;
        double v[9];
        EXPECT_EQ(pointSupportPointKey(0, &key, v, nullptr), 1);
        EXPECT_EQ(key, 4);
        const double want[9] = {p.xyz[0], p.xyz[1], p.xyz[2], -1, 3000, 0, 40, 0, 0};
        for (int c = 0; c < 9; ++c)
            EXPECT_DOUBLE_EQ(v[c], want[c]) << p.mode << " " << c;
    }
    calc_mode = CALC_FALTWERK;
    qDeleteAll(d.pointSupports);
    d.pointSupports.clear();
}

// Panel detail points give output at the supports and joints they lie on: element i binds to
// the check point at the point's nearest net node with output number i + 1; {-1, 0} where the
// node belongs to none of the kind's records. D1 (490, 5) is nearest to node 2 (the line
// support's second node, the first spring record's second node), D2 (10, 790) to node 4 (the
// point support, the second spring record's second node).
TEST_F(ResultSources, PanelDetailPointsBindToSupportCheckPoints)
{
    addSupportRecords();
    d.detailPoints << new DetailPunkt(nullptr, "D1", 0, 1, 490, 5, 0)
                   << new DetailPunkt(nullptr, "D2", 0, 1, 10, 790, 0);

    struct Case {
        void (*source)(APP_Point_Rows *);
        int kind;
        int points;
        int pairs[4];
    };
    const Case cases[] = {{lineSupportPointSource, 3, 3, {1, 1, -1, 0}},
                          {pointSupportPointSource, 4, 1, {-1, 0, 0, 2}},
                          {springLinePointSource, 6, 4, {1, 1, 3, 2}}};
    for (const Case &c : cases) {
        const std::string file = pointFile(c.source, c.kind);
        const int values = c.kind == 4 ? 9 : 7;
        const size_t at = 16 + size_t(c.points) * (4 + 4 * values);
        ASSERT_EQ(file.size(), at + 4 + 16) << c.kind;
        Words w;
        w.i(2);
        for (int v : c.pairs)
            w.i(v);
        EXPECT_EQ(file.substr(at), w.bytes) << c.kind;
    }
    // A node split along a joint binds through its place: the twin 5 of node 2 stands where
    // node 2 stands.
    d.kolp.lineResultList[0].nodeNumbers = {1, 5, 3};
    int a = 0, b = 0;
    lineSupportDetailPoint(0, &a, &b, nullptr);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // Without a net no point binds.
    d.kolp.netNodes.clear();
    lineSupportDetailPoint(0, &a, &b, nullptr);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 0);
}

TEST_F(ResultSources, ValueRowsByMeaningAndMode)
{
    // Kind 1: moments / 1000, the rest as stored; wall values 2 and 7 are not handed on.
    const double *a = areaPointValues(1, 2);  // load case 1, node 3
    const std::vector<double> area = {wallOf(3, 1, 0), wallOf(3, 1, 1), plateOf(3, 1, 0),
                                      plateOf(3, 1, 1), plateOf(3, 1, 2), wallOf(3, 1, 3),
                                      wallOf(3, 1, 4), wallOf(3, 1, 5), wallOf(3, 1, 6),
                                      plateOf(3, 1, 3) / 1e3, plateOf(3, 1, 4) / 1e3,
                                      plateOf(3, 1, 5) / 1e3, plateOf(3, 1, 6), plateOf(3, 1, 7),
                                      0, 0, 0, 0};
    expectRow(a, area, "area");

    // Beam and point records: forces / 1000, moments / 1e6; line support and spring records
    // (values per length): forces as stored, moments / 1000; each field by meaning (a positional
    // read of the six arrays gives other numbers).
    d.kolp.beamResultList << beamRecord(7, {1, 2, 3});
    d.kolp.lineResultList << record<FeLineResult>(5, {4, 1});
    d.kolp.springResultList << springRecord(1, {1, 2}, true);
    FePointResult point;
    point.nodeNumber = 4;
    point.inPlane1 = {fieldOf(1, 0, 0), fieldOf(1, 1, 0)};
    point.inPlane2 = {fieldOf(2, 0, 0), fieldOf(2, 1, 0)};
    point.inPlane3 = {fieldOf(3, 0, 0), fieldOf(3, 1, 0)};
    point.plate1 = {fieldOf(4, 0, 0), fieldOf(4, 1, 0)};
    point.plate2 = {fieldOf(5, 0, 0), fieldOf(5, 1, 0)};
    point.plate3 = {fieldOf(6, 0, 0), fieldOf(6, 1, 0)};
    d.kolp.pointResultList << point;
    expectRow(memberPointValues(1, 1), row12(2, 1, 1), "beam");
    expectRow(lineSupportPointValues(0, 0), row12(4, 0, 0, true), "line");
    // A spring line's node moves as its joint opens: node 2 less its twin 5, as at the joint's
    // result points.
    std::vector<double> spring = row12(2, 1, 1, true);
    const std::vector<double> twin = row12(5, 1, 1, true);
    for (int c = 0; c < 6; ++c)
        spring[size_t(c)] -= twin[size_t(c)];
    expectRow(springLinePointValues(1, 1), spring, "spring");
    expectRow(pointSupportPointValues(1, 0), row12(4, 1, 0), "point");
    // A point beyond the records: zeros.
    expectRow(memberPointValues(0, 3), std::vector<double>(12, 0.0), "beyond");

    // Scheibe keeps only the wall components, Platte only the plate components.
    const int wall12[6] = {0, 1, 5, 6, 7, 11}, plate12[6] = {2, 3, 4, 8, 9, 10};
    const int wall18[6] = {0, 1, 5, 6, 7, 8}, plate18[8] = {2, 3, 4, 9, 10, 11, 12, 13};
    calc_mode = CALC_SCHEIBE;
    const double *m = memberPointValues(1, 1);
    for (int c : plate12)
        EXPECT_EQ(m[c], 0.0) << c;
    for (int c : wall12)
        EXPECT_NE(m[c], 0.0) << c;
    a = areaPointValues(0, 0);
    for (int c : plate18)
        EXPECT_EQ(a[c], 0.0) << c;
    for (int c : wall18)
        EXPECT_NE(a[c], 0.0) << c;
    calc_mode = CALC_PLATTE;
    m = springLinePointValues(0, 0);
    for (int c : wall12)
        EXPECT_EQ(m[c], 0.0) << c;
    for (int c : plate12)
        EXPECT_NE(m[c], 0.0) << c;
    a = areaPointValues(0, 0);
    for (int c : wall18)
        EXPECT_EQ(a[c], 0.0) << c;
}

TEST_F(ResultSources, BeamPointsAndTheBindingOfTheirDetailPoints)
{
    // A foreign record of two nodes first, then the beam's record over nodes 1, 2, 3 (0, 500,
    // 1000 mm): its points are 2, 3 and 4.
    d.kolp.beamResultList << beamRecord(9, {4, 1}) << beamRecord(1, {1, 2, 3});
    auto *beam = new KOLP_BEAM(0, 0, 1000, 0, 1, -99, d.feModel.lines[0]);
    beam->materialType = 12;  // steel
    d.beams << beam;
    beam->detailPoints << new DetailPunkt(nullptr, "D1", 2, 1, 250, 0, 250)   // mid-segment
                       << new DetailPunkt(nullptr, "D2", 2, 1, 0, 0, 0)       // beam start
                       << new DetailPunkt(nullptr, "D3", 2, 1, 0, 0, 1200);   // beyond the beam
    beam->detailPoints[2]->linkId = 77;

    Words w;
    w.i(2).i(5).i(0).i(0);
    const std::pair<int, double> points[] = {{9, 0}, {9, std::hypot(0.0, 800.0) * 0.001},
                                             {1, 0}, {1, 0.5}, {1, 1.0}};
    for (const auto &p : points)
        w.i(p.first).f(float(p.second));
    w.i(3).i(3).i(1).i(2).i(2).i(-1).i(0);
    EXPECT_EQ(pointFile(memberPointSource, 2), w.bytes);
    EXPECT_EQ(beam->detailPoints[0]->linkId, 3);
    EXPECT_EQ(beam->detailPoints[1]->linkId, 2);
    EXPECT_EQ(beam->detailPoints[2]->linkId, -1);  // no node: a binding of an earlier net goes
    for (DetailPunkt *p : beam->detailPoints)
        delete p;
    beam->detailPoints.clear();

    // The record, the position and the beam's material class behind a point.
    int record = -1, pos = -1, cls = -1, node = 0;
    memberResultPointLocation(3, &record, &pos, &node);
    EXPECT_EQ(record, 1);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(node, 2);
    EXPECT_EQ(beamPointLocation(3, &record, &pos, &cls), 1);
    EXPECT_EQ(cls, 2);
    EXPECT_EQ(beamPointLocation(0, nullptr, nullptr, &cls), 1);
    EXPECT_EQ(cls, 0);  // line 9 belongs to no beam
    EXPECT_EQ(beamPointLocation(5, &record, &pos, &cls), 0);
    memberResultPointLocation(5, &record, &pos, nullptr);
    EXPECT_EQ(record, -1);
    EXPECT_EQ(pos, 0);
}

TEST_F(ResultSources, JointPointsInterpolateAcrossTheJoint)
{
    // The joint along (0, 0) - (1000, 0) on model line 0; its spring record over nodes 1, 2, 3
    // carries result points at 0.25 and 0.75. Node 2 has its twin 5; nodes 1 and 3 have none.
    auto *joint = new KOLP_FUGE(0, 0, 1000, 0, 1, d.feModel.lines[0]);
    d.joints << joint;
    FeSpringResult r = springRecord(1, {1, 2, 3}, true);
    r.jointIndex = 0;
    r.positions = {0.25, 0.75};
    r.ownIndex = 0;
    d.kolp.springResultList << r << springRecord(2, {3, 4}, false);
    EXPECT_EQ(splitTwinNode(2), 5);
    EXPECT_EQ(splitTwinNode(1), -1);

    APP_Point_Rows rows;
    jointPointSource(&rows);
    EXPECT_EQ(rows.points, 2);
    EXPECT_EQ(rows.memberTableSize, 2);
    int key = 0;
    double v[7];
    jointPointPosition(1, &key, v, nullptr);
    EXPECT_EQ(key, 1);
    EXPECT_DOUBLE_EQ(v[0], 750.0);
    // The conditions of a new joint: rigid but about its own axis, where it is hinged.
    const double fresh[6] = {-1, -1, -1, 0, -1, -1};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(v[c + 1], fresh[c]) << c;

    // Point 0 at t = 0.25 between node 1 (d 0) and node 2 (d 0.5): the mean of both ends, node
    // 2's motion taken relative to its twin (whose values differ by 300 from node 2's).
    const JointPointLocation p = jointResultPointLocation(0);
    EXPECT_TRUE(p.found);
    EXPECT_EQ(p.k, 1);
    EXPECT_DOUBLE_EQ(p.d1, 0.0);
    EXPECT_DOUBLE_EQ(p.d2, 0.5);
    const double *row = jointPointValues(1, 0);
    EXPECT_DOUBLE_EQ(row[0], (wallOf(1, 1, 0) + (wallOf(2, 1, 0) - wallOf(5, 1, 0))) / 2);
    EXPECT_DOUBLE_EQ(row[1], (wallOf(1, 1, 1) - 300.0) / 2);
    EXPECT_DOUBLE_EQ(row[2], (plateOf(1, 1, 0) + 300.0) / 2);
    EXPECT_DOUBLE_EQ(row[5], (wallOf(1, 1, 3) - 300.0) / 2);
    EXPECT_DOUBLE_EQ(row[6], (fieldOf(1, 1, 0) + fieldOf(1, 1, 1)) / 2);
    EXPECT_DOUBLE_EQ(row[9], (fieldOf(5, 1, 0) + fieldOf(5, 1, 1)) / 2 / 1e3);
    EXPECT_DOUBLE_EQ(row[10], (fieldOf(6, 1, 0) + fieldOf(6, 1, 1)) / 2 / 1e3);
    // Point 1 at t = 0.75 between node 2 (0.5) and node 3 (1.0): 1/2 of each.
    row = jointPointValues(0, 1);
    EXPECT_DOUBLE_EQ(row[6], (fieldOf(1, 0, 1) + fieldOf(1, 0, 2)) / 2);
    int rec = -1, j = -1;
    EXPECT_EQ(jointPointLocation(1, &rec, &j), 1);
    EXPECT_EQ(rec, 0);
    EXPECT_EQ(j, 0);

    // Panel detail points on the joint bind to its nearest result point: D1 (490, 5) at node 2
    // to the point at x = 250 (240 mm away, the one at 750 is 260 mm away), D2 (800, 0) at node
    // 3 to the point at 750; D3 (0, 790) at node 4, which only the inactive record holds, to none.
    d.detailPoints << new DetailPunkt(nullptr, "D1", 0, 1, 490, 5, 0)
                   << new DetailPunkt(nullptr, "D2", 0, 1, 800, 0, 0)
                   << new DetailPunkt(nullptr, "D3", 0, 1, 0, 790, 0);
    jointPointSource(&rows);
    EXPECT_EQ(rows.assignments, 3);
    const int want[3][2] = {{0, 1}, {1, 2}, {-1, 0}};
    for (int i = 0; i < 3; ++i) {
        int a = 9, b = 9;
        EXPECT_EQ(jointDetailPoint(i, &a, &b, nullptr), 1);
        EXPECT_EQ(a, want[i][0]) << i;
        EXPECT_EQ(b, want[i][1]) << i;
    }

    // A segment of zero length takes its start node: nodes 2 and 5 both lie at 0.5.
    d.kolp.springResultList[0].nodeNumbers = {2, 5};
    d.kolp.springResultList[0].positions = {0.5, 0.5};
    row = jointPointValues(0, 0);
    EXPECT_DOUBLE_EQ(row[0], wallOf(2, 0, 0) - wallOf(5, 0, 0));
    EXPECT_DOUBLE_EQ(row[6], fieldOf(1, 0, 0));
}

// The point rows of a joint's spring line (kind 6, node by node) and of its result points
// (kind 7) carry the joint's springs in the order along, across, normal, then the rotations:
// rigid -1, hinged 0, a spring per unit length in kN/m2 and kNm/m as typed in the joint dialog
// (an automatic value converted: the X-fix at s = 400, 50 N/mm2 = 50000 kN/m2). The springs are
// the joint's, whatever the units of the analysis.
TEST_F(ResultSources, JointPointRowsCarryTheJointsSprings)
{
    auto *joint = new KOLP_FUGE(0, 0, 1000, 0, 1, d.feModel.lines[0]);
    joint->connectionType = FUGE_XFIX_C90;
    joint->spacing = 400;
    joint->modeCpl = FUGE_FEDER_AUTO;
    joint->modeCpm = FUGE_FEDER_STARR;
    joint->modeCpn = FUGE_FEDER_GELENKIG;
    joint->modeCml = FUGE_FEDER_FREI;
    joint->userCml = 250.0;    // kNm/m
    joint->modeCmm = FUGE_FEDER_FREI;
    joint->userCmm = 3.0;
    joint->modeCmn = FUGE_FEDER_FREI;
    joint->userCmn = 1200.0;
    d.joints << joint;
    FeSpringResult r = springRecord(1, {1, 2, 3}, true);
    r.jointIndex = 0;
    r.positions = {0.25, 0.75};
    d.kolp.springResultList << r << springRecord(2, {3, 4}, false);

    const double springs[6] = {50000.0, -1.0, 0.0, 250.0, 3.0, 1200.0};
    for (int knm : {1, 0}) {
        d.unitsKNm = knm;
        int key = 0;
        double v[7] = {};
        // Kind 6: node 2 of the joint's record, at s = 500 mm.
        ASSERT_EQ(springLinePointPosition(1, &key, v, nullptr), 1);
        EXPECT_EQ(key, 1);
        EXPECT_DOUBLE_EQ(v[0], 500.0);
        for (int c = 0; c < 6; ++c)
            EXPECT_DOUBLE_EQ(v[c + 1], springs[c]) << "kind 6, knm " << knm << ", condition " << c;
        // Kind 7: the result point at t = 0.75.
        ASSERT_EQ(jointPointPosition(1, &key, v, nullptr), 1);
        EXPECT_DOUBLE_EQ(v[0], 750.0);
        for (int c = 0; c < 6; ++c)
            EXPECT_DOUBLE_EQ(v[c + 1], springs[c]) << "kind 7, knm " << knm << ", condition " << c;
        // The record of line 2 belongs to no joint: it keeps its place holders.
        ASSERT_EQ(springLinePointPosition(3, &key, v, nullptr), 1);
        EXPECT_EQ(key, 2);
        EXPECT_EQ(v[6], 6.0);
    }
    d.unitsKNm = 1;
}

// A joint point's row carries the forces at the fastener's place (components 6-11) and the
// per-length forces integrated over the fastener's share of the joint (half the way to its
// neighbours, the end fasteners to the joint's ends) over the spacing e (12-17), then the factor
// of each load case (1 for its own): the joint (0, 0) - (1000, 0) over nodes 1 (s 0), 6 (400),
// 2 (500), 7 (600) and 3 (1000), load case 0 of two.
TEST_F(ResultSources, FastenerForcesAreTheirSharesOfTheJoint)
{
    for (const double x : {400.0, 600.0}) {
        FeNetNode node;
        node.number = d.kolp.netNodes.size() + 1;
        node.x = x;
        d.kolp.netNodes << node;
    }
    auto *joint = new KOLP_FUGE(0, 0, 1000, 0, 1, d.feModel.lines[0]);
    d.joints << joint;
    FeSpringResult r = springRecord(1, {1, 6, 2, 7, 3}, true);
    r.jointIndex = 0;
    d.kolp.springResultList << r;
    auto perLength = [&](QList<QVector<double>> FeSpringResult::*field, QVector<double> values) {
        (d.kolp.springResultList[0].*field)[0] = values;
    };

    struct Case {
        double spacing;
        QList<double> positions;
        QVector<double> pl, pm;       // N/mm at the five nodes
        std::vector<double> placePl, sharePl, placePm, sharePm;  // kN/m per fastener
    };
    const Case cases[] = {
        // e = 500: fasteners at 250 and 750, shares [0, 500] and [500, 1000]. p_m 1 with a peak
        // of 9 at s = 500 between them: integral 1 x 400 + (1 + 9) / 2 x 100 = 900 N per share,
        // 900 / 500 = 1.8 kN/m where the place has 1. p_l 3 with a dip to -20: 3 x 400 + (3 - 20)
        // / 2 x 100 = 350 N, 0.7 kN/m, where the place has 3.
        {500.0, {0.25, 0.75}, {3, 3, -20, 3, 3}, {1, 1, 9, 1, 1}, {3.0, 3.0}, {0.7, 0.7}, {1.0, 1.0}, {1.8, 1.8}},
        // e = 300: 3 fasteners at 200, 500, 800, shares [0, 350], [350, 650], [650, 1000]; p_m =
        // s / 100 linear: integrals 350^2 / 200 = 612.5, (650^2 - 350^2) / 200 = 1500 and (1000^2
        // - 650^2) / 200 = 2887.5 N over 300 mm: 2.0417, 5 and 9.625 kN/m at the places 2, 5, 8.
        {300.0, {0.2, 0.5, 0.8}, {0, 0, 0, 0, 0}, {0, 4, 5, 6, 10}, {0, 0, 0}, {0, 0, 0}, {2.0, 5.0, 8.0},
         {612.5 / 300, 5.0, 9.625}},
    };
    designRunContext.loadCaseCount = 2;
    ASSERT_EQ(jointRowComponents(), 20);
    for (const Case &c : cases) {
        joint->spacing = c.spacing;
        d.kolp.springResultList[0].positions = c.positions;
        perLength(&FeSpringResult::inPlane1, c.pl);
        perLength(&FeSpringResult::inPlane2, c.pm);
        for (int i = 0; i < c.positions.size(); ++i) {
            const size_t k = size_t(i);
            const double *row = jointPointValues(0, i);
            EXPECT_NEAR(row[6], c.placePl[k], 1e-9) << c.spacing << " fastener " << i;
            EXPECT_NEAR(row[JOINT_ROW_SHARES], c.sharePl[k], 1e-9) << c.spacing << " fastener " << i;
            EXPECT_NEAR(row[7], c.placePm[k], 1e-9) << c.spacing << " fastener " << i;
            EXPECT_NEAR(row[JOINT_ROW_SHARES + 1], c.sharePm[k], 1e-9) << c.spacing << " fastener " << i;
        }
    }
    designRunContext.loadCaseCount = 0;
}

// The stored joint rows hold the forces and share means only; the rows the check combines get
// the load cases' factors behind them: 1 at the row's own load case (by its place in the run),
// 0 elsewhere, none for a stored row of no known load case. Rows of another length stay as they
// are.
TEST_F(ResultSources, StoredJointRowsAreWidenedByTheLoadCasesFactors)
{
    Lastfall cases[3] = {};
    cases[0].head.number = 4;
    cases[1].head.number = 7;
    cases[2].head.number = 9;
    Lastfall *list[3] = {&cases[0], &cases[1], &cases[2]};
    designRunContext.loadCases = list;
    designRunContext.loadCaseCount = 3;
    EXPECT_EQ(jointStoredRowComponents(), 18);
    EXPECT_EQ(jointRowComponents(), 21);
    EXPECT_EQ(jointLoadCaseIndex(7), 1);
    EXPECT_EQ(jointLoadCaseIndex(5), -1);

    // Two stored rows with a gap of two doubles between them.
    std::vector<double> stored(2 * 20, -1.0);
    for (int k = 0; k < 18; ++k) {
        stored[size_t(k)] = k + 1.0;
        stored[size_t(20 + k)] = -(k + 1.0);
    }
    JointRowStorage storage;
    for (const int lc : {jointLoadCaseIndex(9), -1}) {
        SCOPED_TRACE(lc);
        Result_Values v{stored.data(), 2, 18, 20};
        ASSERT_EQ(widenJointRows(lc, &v, &storage), 1);
        EXPECT_EQ(v.values, storage.values.data());
        EXPECT_EQ(v.components, 21);
        EXPECT_EQ(v.stride, 21);
        for (int i = 0; i < 2; ++i) {
            const double *row = Get_Single_Row(&v, i);
            EXPECT_EQ(row[0], i ? -1.0 : 1.0);
            EXPECT_EQ(row[17], i ? -18.0 : 18.0);
            EXPECT_EQ(row[18], 0.0);
            EXPECT_EQ(row[19], 0.0);
            EXPECT_EQ(row[20], lc == 2 ? 1.0 : 0.0);
        }
    }
    // Rows widened into another storage leave the first view as it was.
    Result_Values first{stored.data(), 2, 18, 20}, second{stored.data(), 2, 18, 20};
    JointRowStorage other;
    ASSERT_EQ(widenJointRows(0, &first, &storage), 1);
    ASSERT_EQ(widenJointRows(2, &second, &other), 1);
    EXPECT_EQ(Get_Single_Row(&first, 0)[18], 1.0);
    EXPECT_EQ(Get_Single_Row(&first, 0)[20], 0.0);
    EXPECT_EQ(Get_Single_Row(&second, 0)[20], 1.0);
    Result_Values twelve{stored.data(), 2, 12, 20};
    EXPECT_EQ(widenJointRows(0, &twelve, &storage), 0);
    EXPECT_EQ(twelve.values, stored.data());
    setJointRowLength(12);  // a run whose stored rows do not fit
    Result_Values eighteen{stored.data(), 2, 18, 20};
    EXPECT_EQ(widenJointRows(0, &eighteen, &storage), 0);
    EXPECT_EQ(eighteen.components, 18);
}

// Two load cases whose forces run differently along the joint and combine with opposite signs
// (the joint of FastenerForcesAreTheirSharesOfTheJoint, e = 500, the fastener at s = 250 with the
// share [0, 500]). p_l of LC1: 3 with a dip to -20 at s = 500, share mean 0.7, place 3; of LC2:
// -0.5 with a dip to -20.5, share mean (-0.5 x 400 + (-0.5 - 20.5) / 2 x 100) / 500 = -2.5, place
// -0.5. The fastener takes the share means combined with the combination's factors, the
// resultants over its share / e: 1.0 LC1 + 1.0 LC2: -1.8 (the place's 2.5 is not taken); 0.5 LC1
// + 1.0 LC2: -2.15. p_m of LC1 1 with a peak of 9 at s = 500: share mean (1 x 400 + (1 + 9) / 2 x
// 100) / 500 = 1.8, LC2 none: 1.8 and 0.9. (Taking the larger of place and share per load case
// first gave 3 - 2.5 = 0.5 and 1.5 - 2.5 = -1.0.)
TEST_F(ResultSources, CombinedFastenerForcesAreTheCombinedShareMeans)
{
    for (const double x : {400.0, 600.0}) {
        FeNetNode node;
        node.number = d.kolp.netNodes.size() + 1;
        node.x = x;
        d.kolp.netNodes << node;
    }
    auto *joint = new KOLP_FUGE(0, 0, 1000, 0, 1, d.feModel.lines[0]);
    joint->connectionType = FUGE_SLOT;
    joint->slot.fxRk = 20000.0;
    joint->bemessen = 1;
    joint->spacing = 500.0;
    d.joints << joint;
    FeSpringResult r = springRecord(1, {1, 6, 2, 7, 3}, true);
    r.jointIndex = 0;
    r.positions = {0.25, 0.75};
    r.inPlane1 = {{3, 3, -20, 3, 3}, {-0.5, -0.5, -20.5, -0.5, -0.5}};
    r.inPlane2 = {{1, 1, 9, 1, 1}, {0, 0, 0, 0, 0}};  // p_m: the slot's force, U above 0
    d.kolp.springResultList << r;
    designRunContext.loadCaseCount = 2;
    const int n = jointRowComponents();

    const struct {
        double f1, f2, pl, pm;
    } cases[] = {{1.0, 1.0, -1.8, 1.8}, {0.5, 1.0, -2.15, 0.9}};
    // Load case lc's row as the check library combines it: the stored row widened by the
    // factors.
    const auto combinedRow = [](int lc) {
        Result_Values v{const_cast<double *>(jointPointValues(lc, 0)), 1, JOINT_ROW_FACTORS, JOINT_ROW_FACTORS};
        JointRowStorage storage;
        EXPECT_EQ(widenJointRows(lc, &v, &storage), 1);
        return std::vector<double>(v.values, v.values + v.components);
    };
    const std::vector<double> a = combinedRow(0), b = combinedRow(1);
    ASSERT_EQ(int(a.size()), n);
    for (const auto &c : cases) {
        std::vector<double> row(size_t(n), 0.0);
        for (int k = 0; k < n; ++k)
            row[size_t(k)] += c.f1 * a[size_t(k)] + c.f2 * b[size_t(k)];
        joint->resetResults();
        double out[JOINT_ROW_SIZE];
        ASSERT_EQ(checkJointPoint(221, 0, row.data(), out, 2), JOINT_RESULT_FLAGS);
        EXPECT_NEAR(joint->governingForces.pl, c.pl, 1e-9) << c.f1 << " LC1 + " << c.f2 << " LC2";
        EXPECT_NEAR(joint->governingForces.pm, c.pm, 1e-9) << c.f1 << " LC1 + " << c.f2 << " LC2";
    }
    designRunContext.loadCaseCount = 0;
}

// What governs the overall utilisation goes behind the result buffers and comes back whole; a
// file without it (stored before it was kept), one cut short and one whose text length is out of
// bounds give nothing, never a text read from beyond the field.
TEST(OverallGoverningFile, StoredPlaceComesBackWholeAndDamageGivesNothing)
{
    OverallGoverning g;
    g.U = 99.9;
    g.check = "Tragf\204higkeit";
    g.checkType = 221;
    g.kind = 7;
    g.element = "Fuge 1";
    g.place = "Verbindungsmittel bei s = 50 mm";
    setOverallGoverning(g);
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(writeOverallGoverning(f), 1);
    const long size = std::ftell(f);
    // marker 8, U 8, two int32 8, three texts with their int32 lengths
    EXPECT_EQ(size, 8 + 8 + 8 + 4 + 13 + 4 + 6 + 4 + 31);
    std::rewind(f);
    OverallGoverning back;
    ASSERT_TRUE(readOverallGoverning(f, &back));
    EXPECT_EQ(back.U, 99.9);
    EXPECT_EQ(back.check, g.check);
    EXPECT_EQ(back.checkType, 221);
    EXPECT_EQ(back.kind, 7);
    EXPECT_EQ(back.element, "Fuge 1");
    EXPECT_EQ(back.place, "Verbindungsmittel bei s = 50 mm");
    std::rewind(f);
    std::vector<char> bytes(static_cast<size_t>(size));
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);

    auto readsFrom = [](const std::vector<char> &b) {
        FILE *t = std::tmpfile();
        if (!b.empty())
            std::fwrite(b.data(), 1, b.size(), t);
        std::rewind(t);
        OverallGoverning r;
        r.place = "unchanged";
        const bool ok = readOverallGoverning(t, &r);
        std::fclose(t);
        return ok ? r.place : std::string(r.place == "unchanged" ? "" : "changed");
    };
    std::vector<char> cut(bytes.begin(), bytes.end() - 1), huge = bytes, noMarker = bytes;
    const int32_t tooLong = 1001;
    std::memcpy(&huge[8 + 8 + 8], &tooLong, sizeof tooLong);
    noMarker[0] = 'X';
    EXPECT_EQ(readsFrom(bytes), "Verbindungsmittel bei s = 50 mm");
    for (const std::vector<char> &damaged : {std::vector<char>(), cut, huge, noMarker})
        EXPECT_EQ(readsFrom(damaged), "");

    // nothing governs: nothing is written
    setOverallGoverning(OverallGoverning());
    FILE *e = std::tmpfile();
    EXPECT_EQ(writeOverallGoverning(e), 1);
    EXPECT_EQ(std::ftell(e), 0);
    std::fclose(e);
}

// The member check parts a run could not make go behind what governs and come back in their
// order; a file cut short, one with a count out of bounds or without its marker gives none, and
// a run that left none out writes nothing.
TEST(MemberPartsNotMadeFile, StoredPartsComeBackWholeAndDamageGivesNone)
{
    MemberPartNotMade a;
    a.check = "Stahl";
    a.checkType = 211;
    a.beam = "Stab 1";
    a.part = "Knicken in der Ebene";
    a.reason = "ausgeschaltet (Nachweiseinstellungen Stab)";
    MemberPartNotMade b = a;
    b.check = "Tragf\204higkeit";
    b.checkType = 221;
    b.beam = "Stab 2";
    b.part = "Knicken um die m-Achse";
    setMemberPartsNotMade({a, b});
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(writeMemberPartsNotMade(f), 1);
    const long size = std::ftell(f);
    // marker 8, count 4, per part the type 4 and four texts with their int32 lengths
    EXPECT_EQ(size, 8 + 4 + (4 + 4 + 5 + 4 + 6 + 4 + 20 + 4 + 42) + (4 + 4 + 13 + 4 + 6 + 4 + 22 + 4 + 42));
    std::rewind(f);
    std::vector<char> bytes(static_cast<size_t>(size));
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
    setMemberPartsNotMade({});

    auto readsFrom = [](const std::vector<char> &bytes) {
        FILE *t = std::tmpfile();
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), t);
        std::rewind(t);
        std::vector<MemberPartNotMade> parts(1);
        const bool ok = readMemberPartsNotMade(t, &parts);
        std::fclose(t);
        return ok ? parts : std::vector<MemberPartNotMade>();
    };
    const std::vector<MemberPartNotMade> back = readsFrom(bytes);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].check, "Stahl");
    EXPECT_EQ(back[0].checkType, 211);
    EXPECT_EQ(back[0].beam, "Stab 1");
    EXPECT_EQ(back[0].part, "Knicken in der Ebene");
    EXPECT_EQ(back[0].reason, "ausgeschaltet (Nachweiseinstellungen Stab)");
    EXPECT_EQ(back[1].check, "Tragf\204higkeit");
    EXPECT_EQ(back[1].checkType, 221);
    EXPECT_EQ(back[1].part, "Knicken um die m-Achse");
    std::vector<char> cut(bytes.begin(), bytes.end() - 1), huge = bytes, none = bytes, noMarker = bytes;
    const int32_t tooMany = 10001, zero = 0;
    std::memcpy(&huge[8], &tooMany, sizeof tooMany);
    std::memcpy(&none[8], &zero, sizeof zero);
    noMarker[0] = 'X';
    for (const std::vector<char> &damaged : {std::vector<char>(), cut, huge, none, noMarker})
        EXPECT_TRUE(readsFrom(damaged).empty());

    // none left out: nothing is written
    FILE *e = std::tmpfile();
    EXPECT_EQ(writeMemberPartsNotMade(e), 1);
    EXPECT_EQ(std::ftell(e), 0);
    std::fclose(e);
}
