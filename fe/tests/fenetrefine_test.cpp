// The element sizes the analysis input asks of the net generator: the refined lines, their size
// from the layup and the shortest span, the interior cap, and the same block in the net run's
// file and in both passes' files.
#include "fe/femodel.h"
#include "fe/idgroup.h"
#include "fe/kolpnet.h"
#include "model/kolpdata.h"
#include "model/kolploads.h"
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
// membrane modulus and lambda its shortest span, here the window's 1200 mm (the wall's sides are
// 4000 and 2800 mm); three and a half elements over it. With the moduli of the MATERIAL record
// the writer writes for the in-plane pass: h = sqrt(G / E_max) x 1200 / (2 pi) / 3.5. The interior
// takes 1200 / 30 = 40 mm, which MAXELE caps as the generator's raw size 40 x 2 (the density) =
// 80 mm. Refined: the loaded top edge, the held foot and the window's four edges; not the free
// side edges. Both unit systems give the same sizes in their own unit, and the net run's file
// the same block as the passes' files (else kolpsapp's and solvex's nets would differ).
TEST_F(NetSizes, FollowTheLayupAndTheShortestSpan)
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
        const double h = std::sqrt(g / e) * 1200.0 / (2.0 * M_PI) / 3.5;
        // The example's layup: sqrt(1.3269e5 / 6.044e6) x 1200 / (2 pi) / 3.5 = 8.08 mm.
        EXPECT_GT(h, 5.0);
        EXPECT_LT(h, 12.0);
        EXPECT_NEAR(valueAfter(wall, "MAXELE"), 80.0 * mm, 1e-9);

        const auto written = clusters(wall);
        std::vector<int> expected = {lineNumber({-2000, -1400}, {2000, -1400}),
                                     lineNumber({-2000, 1400}, {2000, 1400}),
                                     lineNumber({-600, -400}, {600, -400}),
                                     lineNumber({600, -400}, {600, 800}),
                                     lineNumber({600, 800}, {-600, 800}),
                                     lineNumber({-600, 800}, {-600, -400})};
        ASSERT_EQ(written.size(), expected.size());
        for (const auto &[line, size] : written) {
            EXPECT_NE(std::find(expected.begin(), expected.end(), line), expected.end()) << line;
            EXPECT_NEAR(size, h * mm, 1e-6 * h * mm) << line;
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
// size times the density the generator reads (clamped to 1.2 .. 8).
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
        EXPECT_NEAR(valueAfter(text, "MAXELE"), 40.0 * clamped, 1e-9);
        EXPECT_FALSE(d.feModel.refinement.coarsened);
    }
}

// A panel whose refined lines would need more nodes than the budget gets larger sizes and says
// so: a 40 m long wall with ten windows, every one 300 mm wide.
TEST_F(NetSizes, TooManyNodesRaiseTheSizesAndSaySo)
{
    d.wall.width = 40000.0;
    qDeleteAll(d.openings);
    d.openings.clear();
    for (int i = 0; i < 10; ++i)
        d.openings.append(new KOLP_LOCH(-19000 + 3800 * i, -400, 300, 1200, i + 1));
    written(FeModel::MODE_NET);
    const FeNetRefinement &r = d.feModel.refinement;
    EXPECT_TRUE(r.coarsened);
    EXPECT_GT(r.lineSize, r.requiredLineSize);
    EXPECT_GE(r.interiorSize, r.requiredInteriorSize);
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

} // namespace

// The element size at a place is the mean edge length of the triangles at its nearest node; the
// default net asks the line size on a refined line and grades at 0.2 / 2 = 0.1 per length up to
// the interior size: on the line (line size 8 mm) a node with 10 mm triangles has converged
// (within 1.5 x 8 = 12 mm), 1000 mm away (8 + 100 mm, capped by the interior's 40 mm) one with 70
// mm triangles has not, and the note says so.
TEST(NetSizeAt, NamesTheSizeAndWhetherTheValueConverged)
{
    MEBA95_KOLP kolp;
    kolp.netNodes.reserve(20);
    addFan(kolp, 0.0, 0.0, 10.0);
    addFan(kolp, 0.0, 1000.0, 70.0);
    FeModel model;
    model.points = {{-100.0, 0.0}, {100.0, 0.0}};
    model.lines = {new IdGroup(0, 1, 0, 0.0)};
    model.refinement.lines = {0};
    model.refinement.requiredLineSize = 8.0;
    model.refinement.requiredInteriorSize = 40.0;
    model.refinement.lineSize = 8.0;
    model.refinement.interiorSize = 40.0;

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
