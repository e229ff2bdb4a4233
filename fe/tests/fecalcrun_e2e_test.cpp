// The calculation run end to end with the real meshex and solvex, against closed-form results:
// a plate strip under a uniform load (simply supported beam) and a wall under uniform tension.
// Calculation in N and mm, moduli not divided by gamma, shear-rigid, plate theory "automatisch".
#include "Meba76qt/clt/cltsection.h"
#include "Meba76qt/clt/tests/cltfixture.h"
#include "fe/tests/feproject.h"
#include "model/tests/widgetapp.h"
#include "platform/orvowin/script.h"
#include "testdata/support/tempdir.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <cmath>

namespace {

class EndToEnd : public ProjectTestOf<WidgetTest> {
protected:
    TempDir dir{"fe-e2e"};
    AnnexScope annex{true};
    QList<QPair<const char *, QByteArray>> savedEnvironment;

    void SetUp() override
    {
        ProjectTestOf<WidgetTest>::SetUp();
        // solvex runs only with its four folders set; EXEC holds 7q-kolps with the programs.
        const QByteArray exec = QDir(QString(KOLPS_PROGRAM_DIR) + "/..").absolutePath().toLocal8Bit();
        const QByteArray temp = QByteArray::fromStdString(dir.path());
        for (const char *name : {"EXEC", "DRAM", "TEMP", "DATA"}) {
            savedEnvironment.append({name, qgetenv(name)});
            qputenv(name, std::string(name) == "EXEC" ? exec : temp);
        }
        useFolder(dir.path());
        // Free layup 40/20/40 mm C24, outer layers along x.
        d.wall.userLayup = 1;
        d.wall.layup = makeLayup({{40, 0}, {20, 1}, {40, 0}});
        cltSectionValues(&d.wall.layup);
        d.wall.outerLayerAxis = 0;
    }
    void TearDown() override
    {
        for (const auto &e : savedEnvironment)
            qputenv(e.first, e.second);
        KVTScriptClear();
        ProjectTestOf<WidgetTest>::TearDown();
    }
    void plateStrip();
    void checkPlateStrip();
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

// The plate strip: 4000 x 1000 mm, hinged on the short edges, 1 kN/m2 normal to the panel,
// a fixed check point in the middle.
void EndToEnd::plateStrip()
{
    d.wall.width = 4000.0;
    d.wall.height = 1000.0;
    auto *left = new KOLP_LINESUPPORT(-2000, -500, -2000, 500, 1, nullptr);
    auto *right = new KOLP_LINESUPPORT(2000, -500, 2000, 500, 2, nullptr);
    left->linkId = right->linkId = 0;
    d.lineSupports = {left, right};
    auto *load = new KOLP_AREALOAD(1, 0);
    load->qz = 1.0;
    load->gamma = 0.0;
    load->weightDirection = 1;
    load->loadCase = 1;
    d.areaLoads = {load};
    KOLP_WAND_NW_VERF_PLATTE_POINT centre;
    centre.fixedPoint = 1;  // gives the net a node in the middle
    d.wall.plattePoints = {centre};
}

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

TEST_F(EndToEnd, WallUnderUniformTension)
{
    // 5000 x 2800 mm, the left edge held in x, y and the rotation, 10 kN/m in x on the right
    // edge: nxx = 10 N/mm everywhere, and the right edge moves q L / (E1 h) further than the
    // left one, which gives way q / k on the support's springs.
    auto *support = new KOLP_LINESUPPORT(-2500, -1400, -2500, 1400, 1, nullptr);
    support->linkId = 0;
    support->modeRotZ = 1;
    d.lineSupports = {support};
    auto *load = new KOLP_LINELOAD(2500, -1400, 2500, 1400, 1, 0, nullptr);
    load->linkId = 0;
    load->qlStart = load->qlEnd = 10.0;
    load->qmStart = load->qmEnd = 0.0;
    load->loadCase = 1;
    d.lineLoads = {load};
    calc_mode = CALC_SCHEIBE;

    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    ASSERT_EQ(d.kolp.e1, 8800.0);
    ASSERT_EQ(d.kolp.thickness, 100.0);
    const double q = 10.0, L = 5000.0, E1 = 8800.0, h = 100.0, k = 1e6;
    const double stretch = q * L / (E1 * h);
    EXPECT_NEAR(stretch, 0.056818, 1e-6);
    ASSERT_GT(d.kolp.netNodes.size(), 20);
    QMap<double, double> left, right;  // ux by y along the two edges
    for (const FeNetNode &n : d.kolp.netNodes) {
        ASSERT_EQ(n.inPlaneResults.size(), 1);
        const QVector<double> &r = n.inPlaneResults[0];
        EXPECT_NEAR(r[4], q, q * 1e-6) << n.number;
        if (std::fabs(n.x + 2500.0) < 1e-9)
            left.insert(n.y, r[0]);
        if (std::fabs(n.x - 2500.0) < 1e-9)
            right.insert(n.y, r[0]);
    }
    // The support gives way q / k (1e-5 mm) on its springs. solvex's spring line is not quite
    // uniform near the ends (0.2 % of 1e-5 mm at the corners), so the give-way is checked to
    // 1e-6 of the edge's movement, and the movement against the mean give-way along the edge.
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
        EXPECT_NEAR(ux, q / k, stretch * 1e-6);
    for (double ux : right)
        EXPECT_NEAR(ux - edgeMean(left), stretch, stretch * 1e-6);
}

}  // namespace
