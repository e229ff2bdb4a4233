// The load writer: unit factors, load-case numbers, self weight, line-load ordinates on split and
// reversed FE lines, the three line-load kinds, and partial loads on a small net.
#include "Meba76qt/clt/cltsection.h"
#include "Meba76qt/clt/tests/cltfixture.h"
#include "fe/femodel.h"
#include "fe/tests/feproject.h"

#include <cmath>

namespace {

class LoadWriter : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        d.wall.width = 8000.0;   // x from -4000 to 4000
        d.wall.height = 4000.0;  // y from -2000 to 2000
    }
    // Geometry, then the loads of the pass; the load text.
    std::string write(int pass)
    {
        QList<int> singles;
        captured([&](FILE *f) { EXPECT_EQ(d.feModel.writeFeGeometry(f, singles, pass), 0); });
        return captured([&](FILE *f) { EXPECT_EQ(d.feModel.writeFeLoads(f, singles, pass), 0); });
    }
    std::vector<std::vector<double>> records(const std::string &text, const char *keyword,
                                             std::string *head = nullptr)
    {
        std::vector<std::vector<double>> out;
        for (const std::string &l : blockLines(text, keyword, head))
            out.push_back(numbersOf(l));
        return out;
    }
    KOLP_LINELOAD *lineLoad(double x1, double y1, double x2, double y2, int kind)
    {
        auto *l = new KOLP_LINELOAD(x1, y1, x2, y2, 1, kind, nullptr);
        l->loadCase = 1;
        l->qmStart = l->qmEnd = l->qlStart = l->qlEnd = l->qzStart = l->qzEnd = 0.0;
        d.lineLoads.append(l);
        return l;
    }
};

TEST_F(LoadWriter, NullFileWritesNothing)
{
    EXPECT_EQ(d.feModel.writeFeLoads(nullptr, {}, 0), 1);
}

TEST_F(LoadWriter, PointLoadsInBothUnitSettingsAndLoadCaseNumbers)
{
    d.pointSupports = {new KOLP_POINTSUPPORT(-3000, 0, 1)};
    auto *a = new KOLP_SINGLELOAD(1000, 500, 1);
    a->fx = 5.0;
    a->fy = -1.5;
    a->mz = 2.0;
    a->fz = 3.0;
    a->mx = 0.5;
    a->my = -0.25;
    a->loadCase = 9;
    auto *b = new KOLP_SINGLELOAD(-1000, 500, 2);
    b->loadCase = 5;  // not in the run
    d.singleLoads = {a, b};
    d.kolp.loadCaseNumbers = {7, 9};
    struct Case {
        int knm, pass;
        std::vector<double> first;  // lc, point, six components
    } cases[] = {
        {0, 0, {2, 0, 5000, -1500, 0, 0, 0, 2000000}},
        {1, 0, {2, 0, 5, -1.5, 0, 0, 0, 2}},
        {0, 1, {2, 0, 0, 0, 3000, 500000, -250000, 0}},
        {1, 1, {2, 0, 0, 0, 3, 0.5, -0.25, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.knm * 10 + c.pass);
        d.unitsKNm = c.knm;
        QList<int> singles;
        captured([&](FILE *f) { d.feModel.writeFeGeometry(f, singles, c.pass); });
        const std::string text =
            captured([&](FILE *f) { d.feModel.writeFeLoads(f, singles, c.pass); });
        EXPECT_EQ(text.substr(0, 12), "LOADCASES 2\n");
        std::string head;
        const auto r = records(text, "POINTLOADS", &head);
        EXPECT_EQ(head, "POINTLOADS 2");
        ASSERT_EQ(r.size(), 2u);
        std::vector<double> expected = c.first;
        expected[1] = singles[0] + 1;
        ASSERT_EQ(r[0].size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_DOUBLE_EQ(r[0][i], expected[i]) << i;
        EXPECT_EQ(r[1][0], 0);  // load case 5 is not in the run
        EXPECT_EQ(r[1][1], singles[1] + 1);
    }
}

TEST_F(LoadWriter, AreaLoadWithSelfWeightInThePlane)
{
    AnnexScope annex(true);
    d.lineSupports = {new KOLP_LINESUPPORT(-4000, 2000, 4000, 2000, 1, nullptr)};
    d.wall.userLayup = 1;
    d.wall.layup = makeLayup({{40, 0}, {20, 1}, {40, 0}});  // 100 mm
    cltSectionValues(&d.wall.layup);
    ASSERT_DOUBLE_EQ(d.wall.layup.d_gesamt, 100.0);
    auto *load = new KOLP_AREALOAD(1, 0);
    load->qx = 0.5;
    load->qy = 1.0;
    load->qz = 2.0;
    load->gamma = 5.0;
    load->loadCase = 1;
    d.areaLoads = {load};
    struct Case {
        int knm, direction, pass;
        double x, y, z;
    } cases[] = {
        // kN/m2 -> N/mm2: 1 * 0.001 + 5 kN/m3 * 100 mm * 1e-6 = 0.0015
        {0, 0, 0, 0.0005, 0.0015, 0.0},
        {1, 0, 0, 0.5, 1.5, 0.0},       // 5 * 100 * 0.001 = 0.5 kN/m2
        {0, 1, 0, 0.0005, 0.001, 0.0},  // self weight normal to the panel: not in the plane
        {0, 1, 1, 0.0, 0.0, 0.0025},
        {1, 0, 1, 0.0, 0.0, 2.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.knm * 100 + c.direction * 10 + c.pass);
        d.unitsKNm = c.knm;
        load->weightDirection = c.direction;
        const auto r = records(write(c.pass), "AREALOADS");
        ASSERT_EQ(r.size(), 1u);
        ASSERT_EQ(r[0].size(), 11u);
        EXPECT_EQ(r[0][0], 1);
        EXPECT_EQ(r[0][1], 1);  // area 1, the panel
        EXPECT_NEAR(r[0][2], c.pass == 0 ? c.x : 0.0, 1e-15);
        EXPECT_NEAR(r[0][5], c.pass == 0 ? c.y : 0.0, 1e-15);
        EXPECT_NEAR(r[0][8], c.pass == 1 ? c.z : 0.0, 1e-15);
    }
}

TEST_F(LoadWriter, LineLoadOrdinatesOnSplitAndReversedLines)
{
    // A support line from (0, 0) to (3000, 0) gives the reversed load its group, which starts at
    // (0, 0); a point support at x = 1000 splits the first load into two FE lines.
    d.lineSupports = {new KOLP_LINESUPPORT(0, -1000, 3000, -1000, 1, nullptr)};
    d.pointSupports = {new KOLP_POINTSUPPORT(1000, 0, 1)};
    KOLP_LINELOAD *split = lineLoad(0, 0, 3000, 0, 0);
    split->qmStart = 1.0;
    split->qmEnd = 4.0;
    split->qzStart = 1.0;
    split->qzEnd = 4.0;
    KOLP_LINELOAD *reversed = lineLoad(3000, -1000, 0, -1000, 0);
    reversed->qmStart = 1.0;
    reversed->qmEnd = 4.0;
    std::string head;
    const auto r = records(write(0), "LINELOADS", &head);
    EXPECT_EQ(head, "LINELOADS 3");  // FE lines of all line loads
    ASSERT_EQ(r.size(), 3u);
    const FeModel &m = d.feModel;
    auto lineStart = [&](const std::vector<double> &rec) {
        return m.points[m.lines[int(rec[1]) - 1]->start];
    };
    // Record: lc, line, 0, px start, px end, py start, py end, zeros.
    EXPECT_EQ(lineStart(r[0]), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(r[0][5], 1.0);
    EXPECT_DOUBLE_EQ(r[0][6], 2.0);
    EXPECT_EQ(lineStart(r[1]), QPointF(1000, 0));
    EXPECT_DOUBLE_EQ(r[1][5], 2.0);
    EXPECT_DOUBLE_EQ(r[1][6], 4.0);
    EXPECT_EQ(lineStart(r[2]), QPointF(0, -1000));
    EXPECT_DOUBLE_EQ(r[2][5], 4.0);
    EXPECT_DOUBLE_EQ(r[2][6], 1.0);
    for (const auto &rec : r) {
        EXPECT_EQ(rec[3], 0.0);
        EXPECT_EQ(rec[4], 0.0);
    }
    // The plate pass writes the z ordinates, interpolated the same way.
    const auto z = records(write(1), "LINELOADS");
    ASSERT_EQ(z.size(), 3u);
    EXPECT_DOUBLE_EQ(z[0][7], 1.0);
    EXPECT_DOUBLE_EQ(z[0][8], 2.0);
    EXPECT_DOUBLE_EQ(z[1][7], 2.0);
    EXPECT_DOUBLE_EQ(z[1][8], 4.0);
    EXPECT_EQ(z[0][5], 0.0);
}

TEST_F(LoadWriter, LineLoadKinds)
{
    d.pointSupports = {new KOLP_POINTSUPPORT(-3000, 0, 1)};
    // Kind 1 on a line at sin 0.8, cos 0.6; kind 2 along a vertical line; kind 0 unchanged.
    KOLP_LINELOAD *snow = lineLoad(0, 0, 600, 800, 1);
    snow->qlStart = snow->qlEnd = 2.0;
    snow->qmStart = snow->qmEnd = 3.0;
    KOLP_LINELOAD *wind = lineLoad(2000, -1000, 2000, 1000, 2);
    wind->qlStart = wind->qlEnd = 2.0;
    KOLP_LINELOAD *weight = lineLoad(-2000, -1000, -1000, -1000, 0);
    weight->qlStart = 1.5;
    weight->qlEnd = 2.5;
    const auto r = records(write(0), "LINELOADS");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(r[0][3], 1.6, 1e-12);
    EXPECT_NEAR(r[0][4], 1.6, 1e-12);
    EXPECT_NEAR(r[0][5], 1.8, 1e-12);
    EXPECT_NEAR(r[0][6], 1.8, 1e-12);
    EXPECT_NEAR(r[1][3], 0.0, 1e-12);
    EXPECT_NEAR(r[1][4], 0.0, 1e-12);
    EXPECT_NEAR(r[1][5], 2.0, 1e-12);
    EXPECT_NEAR(r[1][6], 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(r[2][3], 1.5);
    EXPECT_DOUBLE_EQ(r[2][4], 2.5);
    EXPECT_EQ(r[2][5], 0.0);
}

TEST_F(LoadWriter, PartialLoadsOnTheNetInThePlatePassOnly)
{
    d.pointSupports = {new KOLP_POINTSUPPORT(-3000, 0, 1)};
    // A net of two triangles over the square (0, 0) - (2000, 2000).
    MEBA95_KOLP &k = d.kolp;
    const double xy[4][2] = {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
    for (int i = 0; i < 4; ++i) {
        FeNetNode n;
        n.number = i + 1;
        n.x = xy[i][0];
        n.y = xy[i][1];
        k.netNodes.append(n);
    }
    const int corners[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (int e = 0; e < 2; ++e) {
        FeNetElement el;
        el.number = e + 1;
        el.areaNumber = 1;
        for (int c = 0; c < 3; ++c)
            el.nodes[c] = &k.netNodes[corners[e][c]];
        k.netElements.append(el);
    }
    auto *load = new KOLP_PARTLOAD(100, 1200, 1000, 500, 0, 0, 1);  // 0.5 m2 inside triangle 2
    load->qz1 = 2.0;
    load->loadCase = 1;
    load->resultant[2] = 99.0;
    d.partLoads = {load};

    std::string head;
    EXPECT_TRUE(records(write(0), "ELEMENTLOADS", &head).empty());
    EXPECT_EQ(head, "ELEMENTLOADS 0");
    EXPECT_EQ(load->resultant[2], 99.0);  // untouched by the in-plane pass

    for (int knm : {0, 1}) {
        SCOPED_TRACE(knm);
        d.unitsKNm = knm;
        const auto r = records(write(1), "ELEMENTLOADS", &head);
        EXPECT_EQ(head, "ELEMENTLOADS " + std::to_string(r.size()));
        ASSERT_FALSE(r.empty());
        // Pieces of triangle 2, constant load: type 3, corners in mm or m, value in N/mm2 or
        // kN/m2; the pieces' areas add up to the load's area.
        const double kc = knm ? 0.001 : 1.0, kq = knm ? 1.0 : 0.001;
        double area = 0.0;
        for (const auto &rec : r) {
            ASSERT_EQ(rec.size(), 12u);
            EXPECT_EQ(rec[0], 2);
            EXPECT_EQ(rec[1], 1);
            EXPECT_EQ(rec[2], 3);
            EXPECT_DOUBLE_EQ(rec[11], 2.0 * kq);  // corner 1: x, y, normal
            area += std::fabs((rec[5] - rec[3]) * (rec[8] - rec[4]) -
                              (rec[7] - rec[3]) * (rec[6] - rec[4])) / 2.0;
        }
        EXPECT_NEAR(area, 500000.0 * kc * kc, 1e-6 * kc * kc);
        // 2 kN/m2 * 0.5 m2 = 1 kN in both unit settings.
        EXPECT_NEAR(load->resultant[2], 1.0, 1e-9);
    }

    // A varying load whose reference points give no plane (P3 on P1, or a circle) acts as the
    // constant first ordinate, says so in the message log and writes no nan or inf.
    d.unitsKNm = 0;
    load->constant = 0;
    load->qz2 = 7.0;
    load->qz3 = 9.0;
    load->p3 = 1;
    for (int shape : {0, 2}) {
        SCOPED_TRACE(shape);
        load->shape = shape;
        std::string text;
        const std::string log = loggedBy([&] { text = write(1); });
        EXPECT_NE(log.find("keine Ebene"), std::string::npos) << log;
        EXPECT_EQ(text.find("nan"), std::string::npos);
        EXPECT_EQ(text.find("inf"), std::string::npos);
        const auto r = records(text, "ELEMENTLOADS");
        ASSERT_FALSE(r.empty());
        for (const auto &rec : r) {
            ASSERT_EQ(rec.size(), 18u);  // varying piece: type 4
            for (int k : {7, 12, 17})
                EXPECT_DOUBLE_EQ(rec[k], 0.002);
        }
        if (shape == 0) {
            EXPECT_NEAR(load->resultant[2], 1.0, 1e-9);
        }
    }
    // With a plane there is no such line.
    load->shape = 0;
    load->p3 = 3;
    const std::string log = loggedBy([&] { write(1); });
    EXPECT_EQ(log.find("keine Ebene"), std::string::npos) << log;
}

}  // namespace
