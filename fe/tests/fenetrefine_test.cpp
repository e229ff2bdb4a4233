// The element sizes the analysis input asks of the net generator: the refined lines, their size
// from the layup and each line's wavelength, the check points, the interior cap and the grading,
// and the same block in the net run's file and in both passes' files.
#include "fe/femodel.h"
#include "fe/idgroup.h"
#include "fe/kolpnet.h"
#include "model/kolpdata.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "fe/tests/feproject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The wall of the shipped example: 4000 x 2800 mm, a window 1200 x 1200 mm, held along its foot,
// loaded along its top edge; its right edge is free.
class NetSizes : public ProjectTest {
protected:
    KOLP_LINESUPPORT *foot = nullptr;
    KOLP_LINELOAD *top = nullptr;

    void SetUp() override
    {
        ProjectTest::SetUp();
        d.wall.width = 4000.0;
        d.wall.height = 2800.0;
        d.openings = {new KOLP_LOCH(-600, -400, 1200, 1200, 1)};
        foot = new KOLP_LINESUPPORT(-2000, 1400, 2000, 1400, 1, nullptr);
        foot->linkId = 0;
        d.lineSupports = {foot};
        top = new KOLP_LINELOAD(-2000, -1400, 2000, -1400, 1, 0, nullptr);
        top->linkId = 0;
        top->qmStart = top->qmEnd = 20.0;
        top->loadCase = 1;
        d.lineLoads = {top};
    }

    std::string written(int mode)
    {
        QList<int> singles;
        return captured([&](FILE *f) {
            EXPECT_EQ(d.feModel.writeFeGeometry(f, singles, mode), 0);
            if (mode != FeModel::MODE_NET) {
                EXPECT_EQ(d.feModel.writeFeSystem(f, mode), 0);
            }
        });
    }

    // The value on the line after the keyword line.
    static double valueAfter(const std::string &text, const std::string &keyword)
    {
        const size_t at = text.find("\n" + keyword + "\n");
        return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + keyword.size() + 2);
    }

    // E1, E2 and G of the MATERIAL record.
    static std::vector<double> material(const std::string &text)
    {
        const size_t at = text.find("MATERIAL 1\n");
        std::istringstream in(text.substr(at + 11));
        std::vector<double> v(14);
        for (double &x : v)
            in >> x;
        return {v[2], v[11], v[12]};
    }

    // The CLUSTER records: line number and size.
    static std::vector<std::pair<int, double>> clusters(const std::string &text)
    {
        std::vector<std::pair<int, double>> out;
        const size_t at = text.find("CLUSTER\n");
        if (at == std::string::npos)
            return out;
        std::istringstream in(text.substr(at + 8));
        int kind = 0;
        // The singular points' records (kind 1) come first in the block.
        while (in >> kind && (kind == 1 || kind == 2)) {
            int line;
            double size;
            in >> line >> size;
            if (kind == 2)
                out.push_back({line, size});
        }
        return out;
    }

    // The model line from a to b (either direction) as the input numbers it; 0 if none.
    int lineNumber(QPointF a, QPointF b) const
    {
        const FeModel &m = d.feModel;
        for (int i = 0; i < m.lines.size(); ++i) {
            const QPointF s = m.points[m.lines[i]->start], e = m.points[m.lines[i]->end];
            if ((s == a && e == b) || (s == b && e == a))
                return i + 1;
        }
        return 0;
    }
};

} // namespace

// By hand: the layer along a line is sqrt(G / E) lambda / (2 pi) deep, with E the panel's larger
// membrane modulus and lambda the line's own wavelength: its item's length, shortened by the
// panel's smaller side (2800 mm) and by the window's smaller side (1200 mm) where the window is
// nearer than its larger side (1200 mm). The loaded top edge (4000 mm long, the window 1000 mm
// below it) and the held foot (600 mm below the window) so take 1200 mm, the window's edges their
// window's 1200 mm. Nine elements over the layer along the loaded edge, three along the window's
// edges, one and a half along the support. With the moduli of the MATERIAL record the writer
// writes for the in-plane pass: h = sqrt(G / E_max) x 1200 / (2 pi) / n. The interior takes 1200
// / 24 = 50 mm, which MAXELE caps as the generator's raw size 50 x 2 (the density) = 100 mm;
// GRADING is the generator's raw gradient 0.6. Not refined: the free side edges. Both unit systems
// give the same sizes in their own unit, and the net run's file the same block as the passes'
// files (else kolpsapp's and solvex's nets would differ).
TEST_F(NetSizes, FollowTheLayupAndEachLinesWavelength)
{
    for (int knm : {0, 1}) {
        SCOPED_TRACE(knm);
        d.unitsKNm = knm;
        const double mm = knm ? 0.001 : 1.0;
        const std::string net = written(FeModel::MODE_NET);
        const std::string wall = written(FeModel::MODE_SCHEIBE);
        const std::string plate = written(FeModel::MODE_PLATTE);
        const std::vector<double> m = material(wall);
        const double e = std::max(m[0], m[1]), g = m[2];
        ASSERT_GT(e, 0.0);
        ASSERT_GT(g, 0.0);
        const double layer = std::sqrt(g / e) * 1200.0 / (2.0 * M_PI);
        // The example's layup: sqrt(1.3269e5 / 6.044e6) x 1200 / (2 pi) = 28.3 mm.
        EXPECT_NEAR(layer, 28.3, 0.1);
        EXPECT_NEAR(valueAfter(wall, "MAXELE"), 100.0 * mm, 1e-9);
        EXPECT_NEAR(valueAfter(wall, "GRADING"), 0.6, 1e-12);

        const auto written = clusters(wall);
        const std::vector<std::pair<int, double>> expected = {
            {lineNumber({-2000, -1400}, {2000, -1400}), layer / 9.0},
            {lineNumber({-2000, 1400}, {2000, 1400}), layer / 1.5},
            {lineNumber({-600, -400}, {600, -400}), layer / 3.0},
            {lineNumber({600, -400}, {600, 800}), layer / 3.0},
            {lineNumber({600, 800}, {-600, 800}), layer / 3.0},
            {lineNumber({-600, 800}, {-600, -400}), layer / 3.0}};
        ASSERT_EQ(written.size(), expected.size());
        for (const auto &[line, size] : expected) {
            SCOPED_TRACE(line);
            const auto at = std::find_if(written.begin(), written.end(),
                                         [line = line](const auto &w) { return w.first == line; });
            ASSERT_NE(at, written.end());
            EXPECT_NEAR(at->second, size * mm, 1e-6 * size * mm);
        }
        EXPECT_EQ(lineNumber({2000, -1400}, {2000, 1400}) > 0, true);
        for (const std::string &other : {net, plate}) {
            EXPECT_EQ(clusters(other), written);
            EXPECT_EQ(valueAfter(other, "MAXELE"), valueAfter(wall, "MAXELE"));
        }
    }
}

// The line sizes shrink below the default density with it (the generator grades faster there),
// stay at and above it; the interior cap is the same size at every density, its raw value the
// size times the density the generator reads (clamped to 1.2 .. 8). The example's net keeps within
// the node budget at every density: the grading is the generator's 0.6 over the density and
// nothing is coarsened.
TEST_F(NetSizes, DensityKeepsTheSizesAtTheLines)
{
    d.kolp.density = 2.0;
    const double h = clusters(written(FeModel::MODE_NET)).at(0).second;
    for (double density : {1.0, 1.5, 4.0, 8.0, 12.0}) {
        SCOPED_TRACE(density);
        d.kolp.density = density;
        const std::string text = written(FeModel::MODE_NET);
        const double clamped = std::clamp(density, 1.2, 8.0);
        EXPECT_NEAR(clusters(text).at(0).second, h * std::min(1.0, clamped / 2.0), 1e-6 * h);
        EXPECT_NEAR(valueAfter(text, "MAXELE"), 50.0 * clamped, 1e-9);
        EXPECT_NEAR(valueAfter(text, "GRADING"), 0.6, 1e-12);
        EXPECT_LE(d.feModel.refinement.estimatedNodes, FeNetRefinement::nodeBudget);
        EXPECT_FALSE(d.feModel.refinement.coarsened);
    }
}

// Each line is sized by its own wavelength: a 200 mm bearing load gets the smallest line size
// (200 x 0.0236 / 9 = 0.5 mm, raised to 3 mm) and leaves the top edge as it was; a 100 x 100 mm
// duct 1350 mm below the top edge shortens its own edges' wavelength (100 mm: 3 mm) but not the
// top edge's (the duct is farther from it than its larger side). The interior's span is then a
// third of the panel's 2800 mm side, 933.3 mm: 38.89 mm; a check point asks 0.4 of that,
// 15.56 mm, within a third of the span, 311.1 mm.
TEST_F(NetSizes, ShortLinesAndSmallOpeningsAskOnlyTheirOwnSizes)
{
    d.unitsKNm = 0;
    const auto before = clusters(written(FeModel::MODE_SCHEIBE));
    const int topLine = lineNumber({-2000, -1400}, {2000, -1400});
    auto sizeOf = [](const std::vector<std::pair<int, double>> &records, int line) {
        for (const auto &[l, size] : records)
            if (l == line)
                return size;
        return -1.0;
    };
    const double top = sizeOf(before, topLine);
    ASSERT_GT(top, 3.0);

    auto *bearing = new KOLP_LINELOAD(1000, 1400, 1200, 1400, 2, 0, nullptr);
    bearing->linkId = 1;
    bearing->qmStart = bearing->qmEnd = 50.0;
    bearing->loadCase = 1;
    d.lineLoads.append(bearing);
    d.openings.append(new KOLP_LOCH(1450, -50, 100, 100, 2));
    d.detailPoints.append(new DetailPunkt(nullptr, "P", 0, 1, -500, -1000, 0));
    const std::string text = written(FeModel::MODE_SCHEIBE);
    const auto after = clusters(text);
    EXPECT_NEAR(sizeOf(after, topLine), top, 1e-9);
    EXPECT_NEAR(sizeOf(after, lineNumber({1000, 1400}, {1200, 1400})), 3.0, 1e-9);
    EXPECT_NEAR(sizeOf(after, lineNumber({1450, -50}, {1550, -50})), 3.0, 1e-9);
    EXPECT_NE(text.find("SIZEPLACES 1\n -5.000000e+02 -1.000000e+03 1.555556e+01 3.111111e+02\n"), std::string::npos)
        << text;
}

// A panel whose refined lines would need more nodes than the budget gets larger sizes and says
// so: a 40 m long wall with ten windows, every one 300 mm wide. Above the default density the
// grading goes back towards the default's first (GRADING 0.6 x 8 / 2 = 2.4 at density 8), then
// the sizes are raised.
TEST_F(NetSizes, TooManyNodesRaiseTheSizesAndSaySo)
{
    d.wall.width = 40000.0;
    qDeleteAll(d.openings);
    d.openings.clear();
    for (int i = 0; i < 10; ++i)
        d.openings.append(new KOLP_LOCH(-19000 + 3800 * i, -400, 300, 1200, i + 1));
    for (double density : {2.0, 8.0}) {
        SCOPED_TRACE(density);
        d.kolp.density = density;
        const std::string text = written(FeModel::MODE_NET);
        const FeNetRefinement &r = d.feModel.refinement;
        EXPECT_TRUE(r.coarsened);
        EXPECT_GT(r.lineSize, r.requiredLineSize);
        EXPECT_GE(r.interiorSize, r.requiredInteriorSize);
        EXPECT_LE(r.estimatedNodes, FeNetRefinement::nodeBudget);
        EXPECT_NEAR(valueAfter(text, "GRADING"), 0.6 * density / 2.0, 1e-12);
    }
}

namespace {

// A fan of six equilateral triangles of side a around a node at (x, y) [mm].
void addFan(MEBA95_KOLP &kolp, double x, double y, double a)
{
    const int centre = int(kolp.netNodes.size());
    FeNetNode c;
    c.x = x;
    c.y = y;
    kolp.netNodes.append(c);
    for (int k = 0; k < 6; ++k) {
        FeNetNode n;
        n.x = x + a * std::cos(k * M_PI / 3.0);
        n.y = y + a * std::sin(k * M_PI / 3.0);
        kolp.netNodes.append(n);
    }
    for (int k = 0; k < 6; ++k) {
        FeNetElement e;
        e.nodes[0] = &kolp.netNodes[centre];
        e.nodes[1] = &kolp.netNodes[centre + 1 + k];
        e.nodes[2] = &kolp.netNodes[centre + 1 + (k + 1) % 6];
        kolp.netElements.append(e);
    }
}

// One refined line from (-100, 0) to (100, 0) mm asking the line size, in an interior of the size.
void refinedLine(FeModel &model, double lineSize, double interior)
{
    model.points = {{-100.0, 0.0}, {100.0, 0.0}};
    model.lines = {new IdGroup(0, 1, 0, 0.0)};
    model.refinement.lines = {0};
    model.refinement.requiredLineSize = lineSize;
    model.refinement.requiredInteriorSize = interior;
    model.refinement.interiorSize = interior;
}

} // namespace

// The element size at a place is the mean edge length of the triangles at its nearest node; the
// default net asks the line size on a refined line and grades at 0.6 / 2 = 0.3 per length up to
// the interior size: on the line (line size 8 mm) a node with 10 mm triangles has converged
// (within 1.5 x 8 = 12 mm), 1000 mm away (8 + 300 mm, capped by the interior's 40 mm) one with 70
// mm triangles has not, and the note says so.
TEST(NetSizeAt, NamesTheSizeAndWhetherTheValueConverged)
{
    MEBA95_KOLP kolp;
    kolp.netNodes.reserve(20);
    addFan(kolp, 0.0, 0.0, 10.0);
    addFan(kolp, 0.0, 1000.0, 70.0);
    FeModel model;
    refinedLine(model, 8.0, 40.0);
    model.refinement.lineSize = 8.0;

    const FeNetSizeAt on = netSizeAt(kolp, model, 1.0, 1.0);
    EXPECT_NEAR(on.size, 10.0, 1e-9);
    EXPECT_NEAR(on.required, 8.0, 1e-9);
    EXPECT_TRUE(on.converged);
    EXPECT_EQ(netSizeNote(on), ", Elementgr\224\341e 10 mm");

    const FeNetSizeAt far = netSizeAt(kolp, model, 0.0, 990.0);
    EXPECT_NEAR(far.size, 70.0, 1e-9);
    EXPECT_NEAR(far.required, 40.0, 1e-9);
    EXPECT_FALSE(far.converged);
    EXPECT_EQ(netSizeNote(far),
              ", Elementgr\224\341e 70 mm (Netz dort gr\224ber als 40 mm: Wert nicht konvergiert)");

    // Without a net nothing is named.
    EXPECT_EQ(netSizeNote(netSizeAt(MEBA95_KOLP(), model, 0.0, 0.0)), "");
}

// The error estimate at a node (Zienkiewicz-Zhu with the node averages as the recovered field):
// a constant field (the patch test) has none; the linear field n_xx = 10 + 0.1 x kN/m over a fan
// of 10 mm triangles spreads by 0.1 x 10 = 1 kN/m over an element, which gives the node average
// 1 / 3 over the largest force 10: 3.3 %. A net coarsened for the budget names it and the
// estimate where the place is coarser than it asks.
TEST(NetSizeAt, EstimatesTheErrorOfTheNodeForces)
{
    MEBA95_KOLP kolp;
    kolp.netNodes.reserve(10);
    addFan(kolp, 0.0, 0.0, 10.0);
    auto setField = [&](double gradient) {
        for (FeNetNode &n : kolp.netNodes)
            n.inPlaneResults = {QVector<double>{0, 0, 0, 0, 10.0 + gradient * n.x, -5.0, 2.0}};
    };
    setField(0.0);
    EXPECT_NEAR(netForceError(kolp, 0), 0.0, 1e-12);
    setField(0.1);
    EXPECT_NEAR(netForceError(kolp, 0), 1.0 / 3.0 / 10.0, 1e-9);

    FeModel model;
    refinedLine(model, 4.0, 40.0);
    model.refinement.coarsened = true;
    const FeNetSizeAt at = netSizeAt(kolp, model, 0.0, 0.0);
    EXPECT_FALSE(at.converged);
    EXPECT_TRUE(at.coarsened);
    EXPECT_EQ(netSizeNote(at), ", Elementgr\224\341e 10 mm (Netz dort gr\224ber als 4 mm, f\201r die Knotenzahl "
                               "vergr\224bert: Wert nicht konvergiert, gesch\204tzter Fehler 3.3 %)");
}
