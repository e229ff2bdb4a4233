// Element operations through the whole finite-element stage: plates against Timoshenko's
// coefficients, element loads, beam releases, chains, the crack iteration, and the layout rules of
// the result file.
#include "solve_fixture.h"

#include "solvex/analysis/femelem.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

namespace {

// ---- plate ------------------------------------------------------------------------------------

using PlateTest = SolveTest;

TEST_F(PlateTest, SimplySupportedSquareMatchesTimoshenko)
{
    // Square a = 1000 under q = 1e-3, E = 1e4, nu = 0.3, t = 10, deflection held on all four
    // edges: w_centre = 0.00406 q a^4 / D and m_centre = 0.0479 q a^2 (Timoshenko, nu = 0.3).
    const double a = 1000.0, q = 1e-3, E = 1e4, nu = 0.3, t = 10.0;
    const double D = E * t * t * t / 12.0 / (1.0 - nu * nu);
    const GridNet g = grid_net(a, a, 16, 16);
    write(".net", net_text(g.nodes, g.triangles));
    char material[128];
    snprintf(material, sizeof material, "MATERIAL 1\n 1 0  %g %g %g 0.0 0.0 0 0 0.0 6e-06\n\n", E, nu, t);
    write(".inp", "LOADCASES 1\nSYSTEM 1\nCALCPARAM 0\n 1 0\n" + rectangle_lines() + material +
                      "LINESUPPORT 4\n 1 0 0 0 1e6 0 0 0\n 2 0 0 0 1e6 0 0 0\n 3 0 0 0 1e6 0 0 0\n"
                      " 4 0 0 0 1e6 0 0 0\n\nAREALOADS 1\n 1 1 0 0 0 0 0 0 1e-3 0 0\n");
    ASSERT_EQ(run_fem(), 1) << out;
    const auto centre = area_results(1).at(g.node(8, 8));
    EXPECT_NEAR(centre[0], 0.00406 * q * a * a * a * a / D, 0.02 * 0.00406 * q * a * a * a * a / D);
    EXPECT_NEAR(centre[3], 0.0479 * q * a * a, 0.03 * 0.0479 * q * a * a);  // m_x
    EXPECT_NEAR(centre[4], 0.0479 * q * a * a, 0.03 * 0.0479 * q * a * a);  // m_y
    // The load q a^2 goes fully into the line supports.
    const auto summary = rows("SUMMARY_1");
    EXPECT_NEAR(summary[2][0], q * a * a, 1e-9 * q * a * a);
    EXPECT_NEAR(summary[2][2], 0.0, 1e-6 * q * a * a);
}

TEST_F(PlateTest, EquilibriumShearsChangeOnlyTheShearForces)
{
    // The shear triangle's shears of equilibrium differ from those of its material law; the
    // Kirchhoff triangle has no shear strain, its shears are those of equilibrium either way.
    const GridNet g = grid_net(600.0, 400.0, 6, 4, 0.2);
    write(".net", net_text(g.nodes, g.triangles));
    for (const char *material : {" 1 0  1e4 0.3 10 0.0 0.0 0 0 0.0 6e-06",
                                 " 1 3  1e4 0.3 10 0.0 0.0 0 0 0.0 6e-06 1e4 3800 0 300 300"}) {
        SCOPED_TRACE(material);
        const std::string rest = rectangle_lines() + "MATERIAL 1\n" + material + "\n\n" +
                                 "LINESUPPORT 2\n 1 0 0 0 1e6 0 0 0\n 3 0 0 0 1e6 0 0 0\n\n"
                                 "AREALOADS 1\n 1 1 0 0 0 0 0 0 1e-3 2e-6 0\n";
        write(".inp", "LOADCASES 1\nSYSTEM 1\nCALCPARAM 0\n 0 0\n" + rest);
        ASSERT_EQ(run_fem(), 1) << out;
        const auto material_law = area_results(1);
        write(".inp", "LOADCASES 1\nSYSTEM 1\nCALCPARAM 0\n 0 1\n" + rest);
        ASSERT_EQ(run_fem(), 1) << out;
        const auto equilibrium = area_results(1);
        int differing = 0;
        for (const auto &[n, v] : material_law) {
            for (int i = 0; i < 6; ++i) EXPECT_EQ(equilibrium.at(n)[i], v[i]) << n;
            differing += equilibrium.at(n)[6] != v[6] || equilibrium.at(n)[7] != v[7];
        }
        if (material[3] == '0')
            EXPECT_EQ(differing, 0);
        else
            EXPECT_GT(differing, 0);
    }
}

// ---- element loads ----------------------------------------------------------------------------

using ElementLoadTest = SolveTest;

TEST_F(ElementLoadTest, EquivalentElementLoadsGiveTheSameResults)
{
    // Pairs of element loads that describe the same load: a uniform load and a nodal load with
    // three equal values; a sub-triangle given anticlockwise and clockwise; a linear line load
    // with equal ends and a uniform one.
    const GridNet g = grid_net(400.0, 300.0, 4, 3);
    write(".net", net_text(g.nodes, g.triangles));
    struct Pair { int system; const char *a, *b; };
    const Pair pairs[] = {
        {1, " 5 1 1  0 0 2e-3", " 5 1 2  0 0 2e-3  0 0 2e-3  0 0 2e-3"},
        {2, " 5 1 1  1e-3 -2e-3 0", " 5 1 2  1e-3 -2e-3 0  1e-3 -2e-3 0  1e-3 -2e-3 0"},
        {1, " 5 1 3  110 10 180 20 150 90  0 0 3e-3", " 5 1 3  110 10 150 90 180 20  0 0 3e-3"},
        {2, " 5 1 4  110 10 1 2 0  180 20 3 1 0  150 90 2 2 0", " 5 1 4  110 10 1 2 0  150 90 2 2 0  180 20 3 1 0"},
        {1, " 5 1 6  120 20 0 0 4  170 60 0 0 4", " 5 1 5  120 20 170 60  0 0 4"},
    };
    for (const Pair &p : pairs) {
        SCOPED_TRACE(p.a);
        const std::string head = "LOADCASES 1\nSYSTEM " + std::to_string(p.system) + "\n" + rectangle_lines() +
                                 "MATERIAL 1\n 1 0  1e4 0.3 10 0.0 0.0 0 0 0.0 6e-06\n\n"
                                 "LINESUPPORT 1\n 4 0 1e6 1e6 1e6 1e9 1e9 1e6\n\nELEMENTLOADS 1\n";
        write(".inp", head + p.a + "\n -1\n");
        ASSERT_EQ(run_fem(), 1) << out;
        const auto first = area_results(1);
        const auto first_sum = rows("SUMMARY_1");
        write(".inp", head + p.b + "\n -1\n");
        ASSERT_EQ(run_fem(), 1) << out;
        const auto second = area_results(1);
        double scale = 0.0;
        for (const auto &[n, v] : first) scale = std::max(scale, std::fabs(v[0]) + std::fabs(v[1]));
        ASSERT_GT(scale, 0.0);
        for (const auto &[n, v] : first)
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(second.at(n)[i], v[i], 1e-12 * scale) << n;
        const auto second_sum = rows("SUMMARY_1");
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(second_sum[c][0], first_sum[c][0], 1e-6) << c;
            EXPECT_NEAR(second_sum[c][2], 0.0, 1e-6) << c;
        }
    }
}

TEST_F(ElementLoadTest, LineLoadAcrossTheLineActsPerpendicularToIt)
{
    // Line 4 runs from point 4 (0, H) down to point 1 (0, 0). A load of 2 across it (direction
    // mode 1) points along the line's left normal, +x here; in mode 0 the same values act in x, y.
    const GridNet g = grid_net(400.0, 300.0, 4, 3);
    write(".net", net_text(g.nodes, g.triangles));
    const std::string head = "LOADCASES 1\nSYSTEM 2\n" + rectangle_lines() +
                             "MATERIAL 1\n 1 0  1e4 0.3 10 0.0 0.0 0 0 0.0 6e-06\n\n"
                             "LINESUPPORT 1\n 2 0 1e6 1e6 0 0 0 1e6\n\nLINELOADS 1\n";
    write(".inp", head + " 1 4 1  0 0 2 2 0 0 0 0 0 0 0 0\n");
    ASSERT_EQ(run_fem(), 1) << out;
    auto summary = rows("SUMMARY_1");
    EXPECT_NEAR(summary[0][0], 2.0 * 300.0, 1e-9);
    EXPECT_NEAR(summary[1][0], 0.0, 1e-9);
    write(".inp", head + " 1 4 0  0 0 2 2 0 0 0 0 0 0 0 0\n");
    ASSERT_EQ(run_fem(), 1) << out;
    summary = rows("SUMMARY_1");
    EXPECT_NEAR(summary[0][0], 0.0, 1e-9);
    EXPECT_NEAR(summary[1][0], 2.0 * 300.0, 1e-9);
}

// ---- line elements and the result file -----------------------------------------------------------

// A wall 400 x 300 (4 x 3 cells) on a line support along the bottom (line 1, four segments), a
// beam along the top (line 3, from point 3 to point 4) and a chain along the right edge (line 2),
// two load cases.
std::string wall_with_line_elements(const std::string &beam_joint, const std::string &chain)
{
    return "LOADCASES 2\nSYSTEM 2\n" + rectangle_lines() +
           "MATERIAL 1\n 1 0  1e4 0.3 10 0.0 0.0 0 0 0.0 6e-06\n\n"
           "LINESUPPORT 1\n 1 0 1e6 1e6 0 0 0 1e5\n\n" + beam_joint +
           "BEAMS 1\n 3 2e4 2e4 0 0 500 500 0 0 4e5 4e5 0 0 " + (beam_joint.empty() ? "0" : "5") + "\n\n" +
           chain +
           "POINTLOADS 2\n 1 4 50 -20 0 0 0 0\n 2 3 -30 -60 0 0 0 1000\n\n"
           "AREALOADS 1\n 2 1 1e-3 0 0 -2e-3 0 0 0 0 0\n";
}

using LineElementTest = SolveTest;

TEST_F(LineElementTest, ResultSectionsFollowTheirLayoutRules)
{
    const GridNet g = grid_net(400.0, 300.0, 4, 3, 0.1);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", wall_with_line_elements("", "CHAINS 1\n 2 1e4 3\n\n"));
    ASSERT_EQ(run_fem(), 1) << out;

    for (int lc = 1; lc <= 2; ++lc) {
        SCOPED_TRACE(lc);
        // Four support segments: one line per segment and one for the end node.
        const auto lines = rows("LINERESULTS_" + std::to_string(lc));
        ASSERT_EQ(lines.size(), 5u);
        const int bottom[5] = {g.node(0, 0), g.node(1, 0), g.node(2, 0), g.node(3, 0), g.node(4, 0)};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(lines[i][0], 1);
            EXPECT_EQ(lines[i][1], bottom[i]);
        }
        const auto edges = rows("ELEEDGERESULTSXY_" + std::to_string(lc));
        ASSERT_EQ(edges.size(), 4u);
        for (const auto &e : edges) EXPECT_EQ(e.size(), 9u);

        // Beam: the third value with its sign reversed; averaged at inner nodes.
        const auto beams = rows("BEAMRESULTS_" + std::to_string(lc));
        ASSERT_EQ(beams.size(), 5u);
        int i = 0;
        for (const FEM_BEAM_ELEMENT *b = fem_model.beam_elements.head; b; b = b->next, ++i) {
            const double *r = b->results + (lc - 1) * 6;
            EXPECT_EQ(beams[i][1], b->a->number);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(beams[i][2 + k], k == 2 ? -r[k] : r[k], 1e-8 * (1.0 + std::fabs(r[k])));
            if (!b->next) {
                EXPECT_NEAR(beams[i + 1][4], -r[5], 1e-8 * (1.0 + std::fabs(r[5])));
            }
        }

        // Chain: the mean of the two segments at an inner node, the own force at both ends.
        const auto chains = rows("CHAINRESULTS_" + std::to_string(lc));
        ASSERT_EQ(chains.size(), 4u);
        std::vector<double> f;
        for (const FEM_CHAIN_ELEMENT *c = fem_model.chain_elements.head; c; c = c->next) f.push_back(c->force[lc - 1]);
        ASSERT_EQ(f.size(), 3u);
        const double expect[4] = {f[0], (f[0] + f[1]) / 2, (f[1] + f[2]) / 2, f[2]};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(chains[k][2], expect[k], 1e-8 * (1.0 + std::fabs(expect[k])));
            EXPECT_EQ(chains[k][3], 0.0);
        }
        EXPECT_NE(f[0], 0.0);
        // Each segment's force is its axial rigidity 1e4 x 3 over its length times its
        // elongation: line 2 runs straight up the right edge, so N = 3e4 / 100 (v_b - v_a), with
        // the displacements of the node lines.
        const auto area = area_results(lc);
        const int right[4] = {g.node(4, 0), g.node(4, 1), g.node(4, 2), g.node(4, 3)};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(chains[k][1], right[k]);
            const double N = 3e4 / 100.0 * (area.at(right[k + 1])[1] - area.at(right[k])[1]);
            EXPECT_NEAR(f[k], N, 1e-6 * std::fabs(f[0]) + 1e-9) << k;
        }
    }

    // Node lines: number, three displacements, three membrane forces; "%5d " and " %17.9e".
    const std::string area = section("AREARESULTS_1");
    const std::string first = area.substr(0, area.find('\n'));
    EXPECT_EQ(first.size(), 6u + 6u * 18u) << first;
    EXPECT_EQ(first.substr(0, 6), "    1 ");
}

TEST_F(LineElementTest, InnerNodesOfALineCarryTheMeanOfTheirTwoSegments)
{
    // Line support (line 1) and beam (line 3) of four segments each: the rows of the inner nodes
    // hold the mean of the end values of the two segments that meet there, the rows of the two
    // end nodes a segment's own values; the wall's edge values 7-12 are never averaged. The
    // segments' own values are computed again from the solution after the file is written.
    const GridNet g = grid_net(400.0, 300.0, 4, 3, 0.1);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", wall_with_line_elements("", ""));
    ASSERT_EQ(run_fem(), 1) << out;
    std::vector<const double *> support, beam;
    for (FEM_LINESUPPORT_ELEMENT *e = fem_model.linesupport_elements.head; e; e = e->next) {
        Line_Support_Results(e);
        support.push_back(e->results);
    }
    for (FEM_BEAM_ELEMENT *e = fem_model.beam_elements.head; e; e = e->next) {
        Beam_Results(e);
        beam.push_back(e->results);
    }
    ASSERT_EQ(support.size(), 4u);
    ASSERT_EQ(beam.size(), 4u);
    for (int lc = 1; lc <= 2; ++lc) {
        SCOPED_TRACE(lc);
        struct Section { const char *head; const std::vector<const double *> &segments; int per; double third; };
        for (const Section &sec : {Section{"LINERESULTS_", support, 12, 1.0}, Section{"BEAMRESULTS_", beam, 6, -1.0}}) {
            SCOPED_TRACE(sec.head);
            const auto file = rows(sec.head + std::to_string(lc));
            ASSERT_EQ(file.size(), 5u);
            double scale = 0.0;
            for (const auto &r : file) scale = std::max({scale, std::fabs(r[2]), std::fabs(r[3]), std::fabs(r[4])});
            for (int row = 0; row < 5; ++row)
                for (int i = 0; i < 3; ++i) {
                    const double *before = row > 0 ? sec.segments[row - 1] + (lc - 1) * sec.per + 3 : nullptr;
                    const double *after = row < 4 ? sec.segments[row] + (lc - 1) * sec.per : nullptr;
                    const double mean = before && after ? (before[i] + after[i]) / 2 : before ? before[i] : after[i];
                    EXPECT_NEAR(file[row][2 + i], i == 2 ? sec.third * mean : mean, 1e-8 * scale) << row << " " << i;
                }
        }
        const auto edges = rows("ELEEDGERESULTSXY_" + std::to_string(lc));
        ASSERT_EQ(edges.size(), 4u);
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 6; ++i) {
                const double v = support[k][(lc - 1) * 12 + 6 + i];
                EXPECT_NEAR(edges[k][3 + i], v, 1e-8 * (std::fabs(v) + 1e-6)) << k << " " << i;
            }
    }
}

TEST_F(LineElementTest, RecordsHaveTheWidthsOfTheirFormats)
{
    // kolpsapp reads the file section by section: per load case the heads in this order, each
    // after an empty line, line-element and point sections ended by "0". Record widths from
    // their formats: "%5d %5d " and three " %17.9e" (66), "%5d %5d %5d  " and six (127),
    // "%5d %5d ", one value and " 0.0 0.0" (38), "%5d" and three values (59).
    const GridNet g = grid_net(400.0, 300.0, 4, 3, 0.1);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", wall_with_line_elements("", "CHAINS 1\n 2 1e4 3\n\n") + "POINTSUPPORT 1\n 2 0 1e5 0 0 0 0\n\n");
    ASSERT_EQ(run_fem(), 1) << out;
    const std::string text = read_file(".fem");
    struct Section { const char *head; size_t width; };
    const Section layout[] = {{"SUMMARY", 0},          {"AREARESULTS", 6 + 6 * 18}, {"LINERESULTS", 66},
                              {"ELEEDGERESULTSXY", 127}, {"BEAMRESULTS", 66},        {"CHAINRESULTS", 38},
                              {"SPRINGRESULTS", 0},      {"POINTRESULTS", 59},       {"SLANTRESULTS", 0}};
    size_t at = 0;
    for (int lc = 1; lc <= 2; ++lc)
        for (const Section &sec : layout) {
            const std::string head = "\n" + std::string(sec.head) + "_" + std::to_string(lc) + "\n";
            SCOPED_TRACE(head);
            const size_t found = text.find(head, at);
            ASSERT_NE(found, std::string::npos);
            if (found > 0) {
                EXPECT_EQ(text[found - 1], '\n');  // an empty line before the head
            }
            at = found + head.size();
            std::istringstream in(section(head.substr(1, head.size() - 2)));
            std::string line;
            int records = 0;
            while (std::getline(in, line) && line != "0") {
                ++records;
                if (sec.width) {
                    EXPECT_EQ(line.size(), sec.width) << line;
                }
            }
            if (std::string(sec.head) == "SUMMARY") {
                EXPECT_EQ(records, 4);
            } else if (std::string(sec.head) != "AREARESULTS") {
                EXPECT_EQ(line, "0");  // the end mark
                EXPECT_EQ(records > 0, sec.width > 0) << records;
            }
        }
    EXPECT_EQ(text.find("SUMMARY_3"), std::string::npos);
}

TEST_F(LineElementTest, TinyValuesAreWrittenAsZero)
{
    const GridNet g = grid_net(400.0, 300.0, 4, 3);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", wall_with_line_elements("", ""));
    ASSERT_EQ(run_fem(), 1) << out;
    FEM_NODE *n = &fem_model.nodes[0];
    n->freedoms[0][0] = 1e-21;
    n->freedoms[1][0] = -1e-21;
    n->freedoms[2][0] = 2e-20;
    FILE *fp = fopen((dir + "/rewritten.fem").c_str(), "w");
    ASSERT_NE(fp, nullptr);
    Write_FEM_Results(fp);
    fclose(fp);
    std::string text;
    {
        std::ifstream in(dir + "/rewritten.fem");
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    EXPECT_NE(text.find("\nAREARESULTS_1\n    1    0.000000000e+00   0.000000000e+00   2.000000000e-20 "),
              std::string::npos);
}

TEST_F(LineElementTest, NodeLinesHoldThreeFiveOrNoResultValuesBySystem)
{
    const GridNet g = grid_net(300.0, 200.0, 3, 2);
    write(".net", net_text(g.nodes, g.triangles));
    for (int system : {0, 1, 2}) {
        SCOPED_TRACE(system);
        write(".inp", "LOADCASES 1\nSYSTEM " + std::to_string(system) + "\n" + rectangle_lines() +
                          "MATERIAL 1\n 1 0  1e4 0.3 10 0.0 0.0 0 0 0.0 6e-06\n\n"
                          "LINESUPPORT 1\n 4 0 1e6 1e6 1e6 1e9 1e9 1e6\n\n"
                          "POINTLOADS 1\n 1 3 5 5 -5 0 0 0\n");
        ASSERT_EQ(run_fem(), 1) << out;
        const size_t values = system == 0 ? 3 : system == 1 ? 8 : 6;
        const auto area = area_results(1);
        ASSERT_EQ(area.size(), g.nodes.size());
        for (const auto &[n, v] : area) EXPECT_EQ(v.size(), values) << n;
        EXPECT_EQ(section("ELEEDGERESULTSXY_1").empty(), system != 2);
    }
}

TEST_F(LineElementTest, ReleasedRotationGivesZeroEndMomentInEveryLoadCase)
{
    // Beam joint 5: rotation about z released at the start of the beam (point 3), rigid at its end.
    const GridNet g = grid_net(400.0, 300.0, 4, 3, 0.1);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", wall_with_line_elements("", ""));
    ASSERT_EQ(run_fem(), 1) << out;
    const FEM_BEAM_ELEMENT *first = fem_model.beam_elements.head;
    const double rigid_moment = first->results[2];
    EXPECT_GT(std::fabs(rigid_moment), 1.0);

    write(".inp", wall_with_line_elements("BEAMJOINTS 1\n 5  1 1 1 1 1 0  1 1 1 1 1 1\n\n", ""));
    ASSERT_EQ(run_fem(), 1) << out;
    first = fem_model.beam_elements.head;
    ASSERT_EQ(first->a->point, 3);
    for (int lc = 1; lc <= 2; ++lc) {
        EXPECT_NEAR(first->results[(lc - 1) * 6 + 2], 0.0, 1e-9 * std::fabs(rigid_moment)) << lc;
        EXPECT_GT(std::fabs(first->results[(lc - 1) * 6 + 5]), 1e-3) << lc;  // the other end carries
    }
}

TEST_F(LineElementTest, ChainWithoutRigidityAddsNothing)
{
    const GridNet g = grid_net(400.0, 300.0, 4, 3, 0.1);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", wall_with_line_elements("", ""));
    ASSERT_EQ(run_fem(), 1) << out;
    const std::string without = section("AREARESULTS_1") + section("AREARESULTS_2");
    write(".inp", wall_with_line_elements("", "CHAINS 1\n 2 1e4 0\n\n"));
    ASSERT_EQ(run_fem(), 1) << out;
    EXPECT_EQ(section("AREARESULTS_1") + section("AREARESULTS_2"), without);
    for (const auto &r : rows("CHAINRESULTS_2")) EXPECT_EQ(r[2], 0.0);
}

// ---- crack iteration ----------------------------------------------------------------------------

// A strip 1000 x 100 (10 x 2 cells, 40 triangles) in uniform tension n_xx = 1000 > 650, held
// statically determinately: every pass keeps the same forces, so the cracked modulus E1 falls by
// the factor 0.2 per pass until it reaches 1e-4 E, and E2 stays E.
using CrackTest = SolveTest;

constexpr double CRACK_E = 1.0e4;

TEST_F(CrackTest, TensionStripCracksAndSoftensPassByPass)
{
    const GridNet g = grid_net(1000.0, 100.0, 10, 2);
    write(".net", net_text(g.nodes, g.triangles));
    auto input = [&](const std::string &calcmode) {
        char material[128];
        snprintf(material, sizeof material, "MATERIAL 1\n 1 0  %g 0.0 1 0.0 0.0 0 0 0.0 6e-06\n\n", CRACK_E);
        return "LOADCASES 3\nSYSTEM 2\n" + calcmode + rectangle_lines() + material +
               "POINTSUPPORT 2\n 1 1e15 1e15 0 0 0 0\n 4 1e15 0 0 0 0 0\n\n"
               "LINELOADS 2\n 1 2 0 1000 1000 0 0 0 0 0 0 0 0 0 0\n 1 4 0 -1000 -1000 0 0 0 0 0 0 0 0 0 0\n";
    };
    struct Case { int limit; int passes; double e1; };
    const double e = CRACK_E;
    const Case cases[] = {
        {0, 1, e},                              // one pass: the linear solution
        {3, 4, e * 0.2 * 0.2 * 0.2},            // cracked in pass 1, enlarged in passes 2 and 3
        {10, 8, 0.0001 * e},                    // down to the minimum in pass 6; pass 7 changes nothing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        write(".inp", input("CALCMODE 1\n " + std::to_string(c.limit) + " 0.2 650 0.0001\n"));
        ASSERT_EQ(run_fem(), 1) << out;
        EXPECT_EQ(Solver_Passes_Run(), c.passes);
        for (const FEM_TRIANGLE *t = fem_model.triangles; t; t = t->next) {
            EXPECT_EQ(t->e1, c.e1) << t->number;
            EXPECT_EQ(t->e2, e) << t->number;
            EXPECT_NEAR(t->crack_angle, 0.0, 1e-9);
        }
        if (c.limit == 0) {
            EXPECT_EQ(out.find("Risse"), std::string::npos);
        } else {
            EXPECT_NE(out.find("  ->   40 (neue) Risse erzeugt\n  ->    0 vorhandene Risse vergr\x94\xE1" "ert\n"),
                      std::string::npos)
                << out;
            EXPECT_NE(out.find("  ->    0 (neue) Risse erzeugt\n  ->   40 vorhandene Risse vergr\x94\xE1" "ert\n"),
                      std::string::npos)
                << out;
        }
        // One load case in crack mode, with the crack state of every triangle.
        EXPECT_FALSE(section("AREARESULTS_1").empty());
        EXPECT_TRUE(section("AREARESULTS_2").empty());
        const auto cracks = rows("CRACKRESULTS_1");
        ASSERT_EQ(cracks.size(), 40u);
        EXPECT_EQ(cracks[0][0], 1);
        EXPECT_NEAR(cracks[0][3], c.e1, 0.0005);  // E1, E2, angle
        EXPECT_NEAR(cracks[0][4], e, 0.0005);
        EXPECT_NEAR(cracks[0][5], 0.0, 1e-8);
        // The membrane force stays n_xx = 1000: the strip is statically determinate.
        for (const auto &[n, v] : area_results(1)) EXPECT_NEAR(v[3], 1000.0, 1e-6) << n;
    }
}

TEST_F(CrackTest, NegativeIterationLimitComputesNothing)
{
    const GridNet g = grid_net(400.0, 100.0, 4, 1);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", "LOADCASES 1\nSYSTEM 2\nCALCMODE 1\n -1 0.2 650 0.0001\n" + rectangle_lines() +
                      "MATERIAL 1\n 1 0  1e4 0.0 1 0.0 0.0 0 0 0.0 6e-06\n\n"
                      "POINTSUPPORT 2\n 1 1e15 1e15 0 0 0 0\n 4 1e15 0 0 0 0 0\n\n"
                      "LINELOADS 1\n 1 2 0 900 900 0 0 0 0 0 0 0 0 0 0\n");
    ASSERT_EQ(run_fem(), 1) << out;
    EXPECT_EQ(Solver_Passes_Run(), 0);
    for (const auto &[n, v] : area_results(1))
        for (double x : v) EXPECT_EQ(x, 0.0) << n;
}

TEST_F(CrackTest, BiaxialTensionCracksBothDirectionsAtOnce)
{
    const GridNet g = grid_net(400.0, 400.0, 4, 4);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", "LOADCASES 1\nSYSTEM 2\nCALCMODE 1\n 1 0.2 650 0.0001\n" + rectangle_lines() +
                      "MATERIAL 1\n 1 0  1e4 0.0 1 0.0 0.0 0 0 0.0 6e-06\n\n"
                      "POINTSUPPORT 2\n 1 1e15 1e15 0 0 0 0\n 4 1e15 0 0 0 0 0\n\n"
                      "LINELOADS 4\n 1 1 0 0 0 -900 -900 0 0 0 0 0 0 0 0\n 1 2 0 900 900 0 0 0 0 0 0 0 0 0 0\n"
                      " 1 3 0 0 0 900 900 0 0 0 0 0 0 0 0\n 1 4 0 -900 -900 0 0 0 0 0 0 0 0 0 0\n");
    ASSERT_EQ(run_fem(), 1) << out;
    EXPECT_EQ(Solver_Passes_Run(), 2);
    EXPECT_NE(out.find("  ->   64 (neue) Risse erzeugt\n"), std::string::npos) << out;
    for (const FEM_TRIANGLE *t = fem_model.triangles; t; t = t->next) {
        EXPECT_EQ(t->e1, 0.2 * 1e4);
        EXPECT_EQ(t->e2, 0.2 * 1e4);
    }
}

TEST_F(CrackTest, PureShearCracksAtFortyFiveDegrees)
{
    // Uniform shear n_xy = 900 > 650 (tractions along all four edges, held statically
    // determinately): the principal values are +900 and -900 in the directions pi/4 and 3 pi/4,
    // so every triangle cracks once, in its first direction, at the angle atan2(2 tau, 0) / 2.
    const GridNet g = grid_net(400.0, 400.0, 4, 4, 0.2);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", "LOADCASES 1\nSYSTEM 2\nCALCMODE 1\n 1 0.2 650 0.0001\n" + rectangle_lines() +
                      "MATERIAL 1\n 1 0  1e4 0.2 1 0.0 0.0 0 0 0.0 6e-06\n\n"
                      "POINTSUPPORT 2\n 1 1e15 1e15 0 0 0 0\n 4 1e15 0 0 0 0 0\n\n"
                      "LINELOADS 4\n 1 1 0 -900 -900 0 0 0 0 0 0 0 0 0 0\n 1 2 0 0 0 900 900 0 0 0 0 0 0 0 0\n"
                      " 1 3 0 900 900 0 0 0 0 0 0 0 0 0 0\n 1 4 0 0 0 -900 -900 0 0 0 0 0 0 0 0\n");
    ASSERT_EQ(run_fem(), 1) << out;
    EXPECT_EQ(Solver_Passes_Run(), 2);
    EXPECT_NE(out.find("  ->   32 (neue) Risse erzeugt\n"), std::string::npos) << out;
    for (const FEM_TRIANGLE *t = fem_model.triangles; t; t = t->next) {
        EXPECT_EQ(t->e1, 0.2 * 1e4) << t->number;
        EXPECT_EQ(t->e2, 1e4) << t->number;
        EXPECT_NEAR(t->crack_angle, M_PI / 4, 1e-9) << t->number;
    }
    for (const auto &r : rows("CRACKRESULTS_1")) EXPECT_NEAR(r[5], 0.78539816, 1e-8);
}

}  // namespace

namespace {

// Node shears against closed forms, per net: the largest error at inner nodes and at all nodes,
// shares of the reference shear, and the largest |Q_y| where it should vanish.
struct ShearErrors {
    double inner = 0.0, all = 0.0, across = 0.0;
};

TEST_F(PlateTest, NodeShearsOfAStripFollowTheLinearShear)
{
    // Strip 4000 x 1000 under q = 1e-3, held in w along its short edges (lines 2 and 4), free along
    // the long ones, nu = 0: Q_x = q (L/2 - x) exactly, Q_y = 0, for the Kirchhoff (DKT) and the
    // shear triangle (kind 3, S t = 7500 per unit length), with the shears of the material law
    // (0) and of equilibrium (1), on a jittered net of 16 x 4 cells and of 32 x 8. Measured worst
    // errors at the finer net: DKT 3.5 % at inner nodes and 10.5 % at the edges (the edge nodes'
    // slope is the linear fit's over a one-sided patch), shear triangle 0.7 % / 1.0 % (material
    // law) and 1.8 % / 9 % (equilibrium); a node's plain mean of its triangles' values misses by
    // 14 .. 57 % (DKT and equilibrium) and 3.5 .. 12 % (material law).
    struct Case {
        const char *material;
        int mode;
        double inner, all;  // bounds at the finer net
    };
    const Case cases[] = {
        {" 1 0  1e4 0 150 0.0 0.0 0 0 0.0 6e-06", 0, 0.05, 0.15},
        {" 1 0  1e4 0 150 0.0 0.0 0 0 0.0 6e-06", 1, 0.05, 0.15},
        {" 1 3  1e4 0 150 0.0 0.0 0 0 0.0 6e-06 1e4 500 0 50 50", 0, 0.01, 0.02},
        {" 1 3  1e4 0 150 0.0 0.0 0 0 0.0 6e-06 1e4 500 0 50 50", 1, 0.03, 0.15},
    };
    const double W = 4000.0, H = 1000.0, q = 1e-3, reference = q * W / 2.0;
    for (const Case &c : cases) {
        ShearErrors errors[2];
        for (int n : {2, 4}) {
            SCOPED_TRACE(std::string(c.material) + " mode " + std::to_string(c.mode) + " net " + std::to_string(n));
            const GridNet g = grid_net(W, H, 8 * n, 2 * n, 0.2);
            write(".net", net_text(g.nodes, g.triangles));
            write(".inp", "LOADCASES 1\nSYSTEM 1\nCALCPARAM 0\n 0 " + std::to_string(c.mode) + "\n" + rectangle_lines() +
                              "MATERIAL 1\n" + c.material + "\n\n" +
                              "LINESUPPORT 2\n 2 0 0 0 1e6 0 0 0\n 4 0 0 0 1e6 0 0 0\n\n"
                              "AREALOADS 1\n 1 1 0 0 0 0 0 0 1e-3 0 0\n");
            ASSERT_EQ(run_fem(), 1) << out;
            ShearErrors &e = errors[n / 4];
            for (const auto &[node, v] : area_results(1)) {
                const NetNode &at = g.nodes[size_t(node - 1)];
                const double error = std::fabs(v[6] - q * (W / 2.0 - at.x)) / reference;
                e.all = std::max(e.all, error);
                if (at.kind == 3) e.inner = std::max(e.inner, error);
                e.across = std::max(e.across, std::fabs(v[7]) / reference);
            }
            EXPECT_LT(e.across, 0.04);
        }
        EXPECT_LT(errors[1].inner, c.inner) << c.material << " mode " << c.mode;
        EXPECT_LT(errors[1].all, c.all) << c.material << " mode " << c.mode;
        // The finer net is no worse (beyond 1 %) at the edges.
        EXPECT_LT(errors[1].all, errors[0].all + 0.01) << c.material << " mode " << c.mode;
    }
}

TEST_F(PlateTest, NodeShearsOfASimplySupportedSquareFollowNavier)
{
    // Square a = 1000 under q = 1e-3 held in w on all edges, Kirchhoff (DKT), nu = 0.3. Navier:
    // Q_x = 16 q / (pi^3 a) sum over odd m, n of cos(m pi x / a) sin(n pi y / a) / (n (m^2 + n^2)
    // / a^2), 0.338 q a at the middle of an edge (Timoshenko). Nets of 8 x 8 and 16 x 16 cells,
    // jittered; errors as shares of 0.338 q a at the inner nodes.
    const double a = 1000.0, q = 1e-3, peak = 0.338 * q * a;
    auto navier = [&](double x, double y) {
        double sum = 0.0;
        for (int m = 1; m < 400; m += 2)
            for (int n = 1; n < 400; n += 2)
                sum += std::cos(m * M_PI * x / a) * std::sin(n * M_PI * y / a) / (n * (m * m + n * n) / (a * a));
        return 16.0 * q / (M_PI * M_PI * M_PI * a) * sum;
    };
    EXPECT_NEAR(navier(0.0, a / 2.0), peak, 0.005 * peak);
    double worst[2] = {0.0, 0.0};
    for (int n : {1, 2}) {
        const GridNet g = grid_net(a, a, 8 * n, 8 * n, 0.2);
        write(".net", net_text(g.nodes, g.triangles));
        write(".inp", "LOADCASES 1\nSYSTEM 1\nCALCPARAM 0\n 0 1\n" + rectangle_lines() +
                          "MATERIAL 1\n 1 0  1e4 0.3 10 0.0 0.0 0 0 0.0 6e-06\n\n"
                          "LINESUPPORT 4\n 1 0 0 0 1e6 0 0 0\n 2 0 0 0 1e6 0 0 0\n 3 0 0 0 1e6 0 0 0\n"
                          " 4 0 0 0 1e6 0 0 0\n\nAREALOADS 1\n 1 1 0 0 0 0 0 0 1e-3 0 0\n");
        ASSERT_EQ(run_fem(), 1) << out;
        for (const auto &[node, v] : area_results(1)) {
            const NetNode &at = g.nodes[size_t(node - 1)];
            if (at.kind != 3) continue;
            worst[n - 1] = std::max(worst[n - 1], std::fabs(v[6] - navier(at.x, at.y)) / peak);
            worst[n - 1] = std::max(worst[n - 1], std::fabs(v[7] - navier(at.y, at.x)) / peak);
        }
    }
    // Measured: 4.5 % and 2.8 %.
    EXPECT_LT(worst[1], 0.04);
    EXPECT_LT(worst[1], worst[0]);
}

}  // namespace

namespace {

// ---- wall node forces -------------------------------------------------------------------------

// A wall strip on a jittered grid net loaded on its four edges by the tractions of an exact field
// of in-plane forces (n_xx, n_yy, n_xy; no area load), held statically determinately at points 1
// and 4. Every edge segment of the net is an input line of its own carrying the linear load with
// the traction's resultant and first moment over it (so the nodal forces of a quadratic traction
// are the consistent ones). The node forces are compared with the field at the nodes.
class WallRecoveryTest : public SolveTest
{
protected:
    using Field = std::array<double, 3> (*)(double x, double y);

    // Largest node errors of the three forces at the inner and at the edge nodes, as shares of the
    // largest exact value at the nodes.
    struct NodeErrors {
        double inner = 0.0, edge = 0.0;
    };

    NodeErrors run(GridNet g, Field field, const std::string &material)
    {
        // Edge nodes in counter-clockwise order from (0, 0), each made a point.
        std::vector<int> ring;
        for (int i = 0; i < g.nx; ++i) ring.push_back(g.node(i, 0));
        for (int j = 0; j < g.ny; ++j) ring.push_back(g.node(g.nx, j));
        for (int i = g.nx; i > 0; --i) ring.push_back(g.node(i, g.ny));
        for (int j = g.ny; j > 0; --j) ring.push_back(g.node(0, j));
        for (int n : ring) {
            NetNode &node = g.nodes[size_t(n - 1)];
            if (node.kind != 1) node = {node.x, node.y, 1, 10 + n, 0.0};
        }
        const size_t count = ring.size();
        std::string lines = "LINES " + std::to_string(count) + "\n", loads = "LINELOADS " + std::to_string(count) + "\n";
        char buf[200];
        for (size_t k = 0; k < count; ++k) {
            const NetNode &A = g.nodes[size_t(ring[k] - 1)], &B = g.nodes[size_t(ring[(k + 1) % count] - 1)];
            snprintf(buf, sizeof buf, "%zu %d %d 0\n", k + 1, A.value, B.value);
            lines += buf;
            const double L = std::hypot(B.x - A.x, B.y - A.y), nx = (B.y - A.y) / L, ny = -(B.x - A.x) / L;
            auto traction = [&](double s) {
                const auto n = field(A.x + s * (B.x - A.x), A.y + s * (B.y - A.y));
                return std::array<double, 2>{n[0] * nx + n[2] * ny, n[2] * nx + n[1] * ny};
            };
            const auto t0 = traction(0.0), th = traction(0.5), t1 = traction(1.0);
            double start[2], end[2];
            for (int c = 0; c < 2; ++c) {
                const double m0 = (t0[c] + 4.0 * th[c] + t1[c]) / 6.0, m1 = (2.0 * th[c] + t1[c]) / 6.0;
                start[c] = 4.0 * m0 - 6.0 * m1;
                end[c] = 6.0 * m1 - 2.0 * m0;
            }
            snprintf(buf, sizeof buf, " 1 %zu 0 %.12g %.12g %.12g %.12g 0 0 0 0 0 0 0 0\n", k + 1, start[0], end[0], start[1],
                     end[1]);
            loads += buf;
        }
        write(".net", net_text(g.nodes, g.triangles));
        write(".inp", "LOADCASES 1\nSYSTEM 2\n" + lines + "\nMATERIAL 1\n" + material + "\n\n" +
                          "POINTSUPPORT 2\n 1 1e15 1e15 0 0 0 0\n 4 1e15 0 0 0 0 0\n\n" + loads);
        NodeErrors e;
        if (run_fem() != 1) {
            ADD_FAILURE() << out;
            return e;
        }
        double largest = 0.0;
        for (const NetNode &n : g.nodes)
            for (double v : field(n.x, n.y)) largest = std::max(largest, std::fabs(v));
        for (const auto &[number, v] : area_results(1)) {
            const NetNode &at = g.nodes[size_t(number - 1)];
            const auto exact = field(at.x, at.y);
            double &worst = at.kind == 3 ? e.inner : e.edge;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::fabs(v[3 + size_t(c)] - exact[size_t(c)]) / largest);
        }
        return e;
    }
};

// Cross-laminated timber as a wall: E_x, E_y and G of the example's layup (kN/m2, t = 0.14 m),
// and the same isotropic.
const char *const CLT = " 1 1  2.4176e6 0 0.14 0.0 0.0 0 0 0.0 6e-06 6.0440e6 1.3269e5 0";
const char *const ISOTROPIC = " 1 0  2.4176e6 0.2 0.14 0.0 0.0 0 0 0.0 6e-06";

constexpr double STRIP_W = 4000.0, STRIP_H = 1000.0;

std::array<double, 3> uniform_field(double, double)
{
    return {300.0, -200.0, 150.0};
}

// Cantilever held at x = 0 under the end shear V = 10 at x = W: n_xx = -V (W - x) e / I,
// n_xy = V (c^2 - e^2) / (2 I), n_yy = 0 (e from mid-height, c = H / 2, I = H^3 / 12). The field
// holds for any orthotropic material whose axes are x and y: its stress function has no
// fourth derivative.
std::array<double, 3> end_shear_field(double x, double y)
{
    const double V = 10.0, c = STRIP_H / 2.0, e = y - c, I = STRIP_H * STRIP_H * STRIP_H / 12.0;
    return {-V * (STRIP_W - x) * e / I, 0.0, V * (c * c - e * e) / (2.0 * I)};
}

TEST_F(WallRecoveryTest, NodeForcesFollowClosedForms)
{
    // Measured worst errors as shares of the largest exact value (nets of 16 x 4 and 32 x 8
    // cells, jittered), inner / edge nodes, against the nodes' plain means of their triangles'
    // forces (the node values before the patch recovery) in brackets:
    // - uniform forces: exact at every node (both);
    // - end shear, orthotropic: 2.1 % and 1.8 % / 4.4 % and 2.3 % (9.1 % and 5.1 % / 25 % and 15 %);
    // - end shear, isotropic: 2.2 % and 0.7 % / 3.7 % and 1.2 % (9.6 % and 5.2 % / 25 % and 15 %).
    // The plain mean at an edge node is the field a third of a triangle inside: n_xx of the
    // bending falls short there by its slope times that distance.
    struct Case {
        const char *name;
        Field field;
        const char *material;
        double inner, edge;  // bounds at the finer net
    };
    const Case cases[] = {
        {"uniform, orthotropic", uniform_field, CLT, 1e-6, 1e-6},
        {"uniform, isotropic", uniform_field, ISOTROPIC, 1e-6, 1e-6},
        {"end shear, orthotropic", end_shear_field, CLT, 0.025, 0.03},
        {"end shear, isotropic", end_shear_field, ISOTROPIC, 0.01, 0.02},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NodeErrors e[2];
        for (int n : {2, 4}) e[n / 4] = run(grid_net(STRIP_W, STRIP_H, 8 * n, 2 * n, 0.2), c.field, c.material);
        EXPECT_LT(e[1].inner, c.inner);
        EXPECT_LT(e[1].edge, c.edge);
        // The finer net is no worse at the edges.
        EXPECT_LE(e[1].edge, e[0].edge + 1e-9);
    }
}

}  // namespace
