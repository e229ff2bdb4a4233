// The equation solver and the element assembly on small nets: the wall patch test, load cases
// against single runs, the out-of-core store, slanted supports, the pivot and summary lines, the
// sparse factorization against the band elimination.
#include "solve_fixture.h"

#include "solvex/analysis/femelem.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace {

// Wall (SYSTEM 2) in uniform tension sigma along x: tractions -sigma t on the left edge and
// +sigma t on the right edge, held statically determinately at point 1 (u, v) and point 4 (u).
// The exact solution is u = sigma x / E, v = -nu sigma y / E, no rotation, n_xx = sigma t.
constexpr double E = 1.0e4, NU = 0.25, T = 2.0, SIGMA = 3.0;

std::string wall_tension_input(const std::string &extra = "")
{
    char buf[512];
    snprintf(buf, sizeof buf,
             "LOADCASES 1\nSYSTEM 2\nCALCPARAM 0\n 0 0\n%s"
             "MATERIAL 1\n 1 0  %g %g %g 0.0 0.0 0 0 0.0 6e-06\n\n"
             "POINTSUPPORT 2\n 1 1e15 1e15 0 0 0 0\n 4 1e15 0 0 0 0 0\n\n"
             "LINELOADS 2\n 1 2 0 %g %g 0 0 0 0 0 0 0 0 0 0\n 1 4 0 %g %g 0 0 0 0 0 0 0 0 0 0\n",
             rectangle_lines().c_str(), E, NU, T, SIGMA * T, SIGMA * T, -SIGMA * T, -SIGMA * T);
    return std::string(buf) + extra;
}

using WallPatchTest = SolveTest;

TEST_F(WallPatchTest, UniformTensionIsExactOnAnIrregularNet)
{
    const GridNet g = grid_net(600.0, 400.0, 6, 4, 0.3);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", wall_tension_input());
    ASSERT_EQ(run_fem(), 1) << out;

    const double umax = SIGMA * 600.0 / E;
    for (const auto &[number, v] : area_results(1)) {
        const NetNode &n = g.nodes[number - 1];
        SCOPED_TRACE(number);
        EXPECT_NEAR(v[0], SIGMA * n.x / E, 1e-9 * umax);
        EXPECT_NEAR(v[1], -NU * SIGMA * n.y / E, 1e-9 * umax);
        EXPECT_NEAR(v[2], 0.0, 1e-9 * umax / 600.0);
        EXPECT_NEAR(v[3], SIGMA * T, 1e-9 * SIGMA * T);  // n_xx
        EXPECT_NEAR(v[4], 0.0, 1e-9 * SIGMA * T);
        EXPECT_NEAR(v[5], 0.0, 1e-9 * SIGMA * T);
    }
    // Self-balanced load, no reactions; the pivot line follows the three component lines.
    const auto summary = rows("SUMMARY_1");
    ASSERT_EQ(summary.size(), 4u);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(summary[c][0], 0.0, 1e-6);
        EXPECT_NEAR(summary[c][2], 0.0, 1e-6);
    }
    EXPECT_GT(summary[3][0], 0.0);
    EXPECT_LE(summary[3][0], summary[3][1]);
    EXPECT_LE(summary[3][1], summary[3][2]);
    EXPECT_FALSE(std::filesystem::exists(dir + "/FEM.OOC"));
}

TEST_F(WallPatchTest, LoadCasesTogetherGiveExactlyTheSingleRuns)
{
    // Load case 1: the tension; load case 2: a point load at point 3 with a line support on the
    // left edge. Solved together and one at a time, the node lines are identical.
    const GridNet g = grid_net(500.0, 300.0, 5, 3, 0.2);
    write(".net", net_text(g.nodes, g.triangles));
    const std::string common = "SYSTEM 2\n" + rectangle_lines() +
                               "MATERIAL 1\n 1 0  1e4 0.2 2 0.0 0.0 0 0 0.0 6e-06\n\n"
                               "LINESUPPORT 1\n 4 0 1e6 1e6 0 0 0 0\n\n";
    const std::string lc1 = " 1 2 0 5 5 0 0 0 0 0 0 0 0 0 0\n";
    const std::string lc2 = " 2 3 0.0 -40.0 0 0 0 0\n";

    write(".inp", "LOADCASES 2\n" + common + "LINELOADS 1\n" + lc1 + "POINTLOADS 1\n" + lc2);
    ASSERT_EQ(run_fem(), 1) << out;
    const std::string both1 = section("AREARESULTS_1"), both2 = section("AREARESULTS_2");
    const std::string lines2 = section("LINERESULTS_2");
    ASSERT_FALSE(both1.empty());

    write(".inp", "LOADCASES 1\n" + common + "LINELOADS 1\n" + lc1);
    ASSERT_EQ(run_fem(), 1) << out;
    EXPECT_EQ(section("AREARESULTS_1"), both1);

    write(".inp", "LOADCASES 1\n" + common + "POINTLOADS 1\n 1 3 0.0 -40.0 0 0 0 0\n");
    ASSERT_EQ(run_fem(), 1) << out;
    EXPECT_EQ(section("AREARESULTS_1"), both2);
    EXPECT_EQ(section("LINERESULTS_1"), lines2);
    // The point load is carried by the line support alone.
    const auto summary = rows("SUMMARY_1");
    EXPECT_DOUBLE_EQ(summary[1][0], -40.0);
    EXPECT_NEAR(summary[1][1], 40.0, 40.0 * 1e-6);
}

using OutOfCoreTest = SolveTest;

TEST_F(OutOfCoreTest, SpilledRowsGiveTheSameResultFileAndTheSwapFileIsGone)
{
    Set_Solver_Method(SOLVER_BAND);
    const GridNet g = grid_net(1200.0, 900.0, 24, 18, 0.25);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", wall_tension_input("POINTLOADS 1\n 1 3 10 -20 0 0 0 5\n"));
    ASSERT_EQ(run_fem(), 1) << out;
    const std::string in_memory = read_file(".fem");
    EXPECT_EQ(Solver_Statistics()->nodes_spilled, 0);

    // A limit just above what the model needs before the solver runs: the band no longer fits.
    Reset_FEM_Model();
    ASSERT_EQ(Read_FEM_Net(), 1);
    ASSERT_EQ(Read_FEM_Input(), 1);
    ASSERT_EQ(Optimize_Bandwidth(), 1);
    const long long model_bytes = fem_model.booked;

    // The rows go to the swap file during the elimination and come back in back substitution.
    Reset_FEM_Model();
    testing::internal::CaptureStdout();
    ASSERT_EQ(Read_FEM_Net(), 1);
    ASSERT_EQ(Read_FEM_Input(), 1);
    ASSERT_EQ(Optimize_Bandwidth(), 1);
    Set_FEM_Memory_Limit(model_bytes + 200000);
    Calc_Stresses();
    testing::internal::GetCapturedStdout();
    const SOLVER_STATISTICS stats = *Solver_Statistics();
    EXPECT_GT(stats.nodes_spilled, 0);
    EXPECT_EQ(stats.nodes_read_back, stats.nodes_spilled);
    EXPECT_FALSE(std::filesystem::exists(dir + "/FEM.OOC"));

    // The whole stage with the lowered limit writes the same bytes.
    Reset_FEM_Model();
    Set_FEM_Memory_Limit(model_bytes + 200000);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Make_FEM(), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_GT(Solver_Statistics()->nodes_spilled, 0);
    EXPECT_EQ(read_file(".fem"), in_memory);
    EXPECT_FALSE(std::filesystem::exists(dir + "/FEM.OOC"));
}

// The program's own failures in the solver end with their message and the failing code 2, and
// leave no swap file: a swap file that cannot be created (a folder of its name is in the way), and
// a node without band rows handed to the assembly (a broken band invariant).
using SolverDeathTest = SolveTest;

TEST_F(SolverDeathTest, ASwapFileThatCannotBeWrittenEndsTheRunWithItsMessage)
{
    Set_Solver_Method(SOLVER_BAND);
    const GridNet g = grid_net(1200.0, 900.0, 24, 18, 0.25);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", wall_tension_input("POINTLOADS 1\n 1 3 10 -20 0 0 0 5\n"));
    Reset_FEM_Model();
    ASSERT_EQ(Read_FEM_Net(), 1);
    ASSERT_EQ(Read_FEM_Input(), 1);
    ASSERT_EQ(Optimize_Bandwidth(), 1);
    const long long model_bytes = fem_model.booked;
    std::filesystem::create_directory(dir + "/FEM.OOC");
    // The same limit that makes the out-of-core test spill its rows.
    Set_FEM_Memory_Limit(model_bytes + 200000);
    EXPECT_EXIT(
        {
            dup2(2, 1);
            Calc_Stresses();
        },
        ::testing::ExitedWithCode(2), "Auslagerungsdatei FEM.OOC kann nicht geschrieben werden!\n$");
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/FEM.OOC"));
}

TEST_F(SolverDeathTest, ANodeWithoutBandRowsEndsTheRunWithItsMessage)
{
    FEM_NODE node;
    node.number = 7;
    FEM_NODE *nodes[1] = {&node};
    const double matrix[6] = {1.0, 0.0, 1.0, 0.0, 0.0, 1.0};
    EXPECT_EXIT(
        {
            dup2(2, 1);
            Scatter_Packed_Matrix(nodes, 1, matrix);
        },
        ::testing::ExitedWithCode(2), "^Bandspeicher: Knoten 7 hat keine Zeilen\n$");
}

using SlantTest = SolveTest;

TEST_F(SlantTest, ZeroDegreesIsAPointSupportAndNinetyDegreesSwapsTheFreedoms)
{
    // A wall held by a line support on its left edge and a spring support at point 3; and a plate
    // held the same way. The spring triple (k1, k2, k3) under a slant of 0 degrees equals the
    // point support (k1, k2, k3); under 90 degrees it equals the point support (k2, k1, k3) for
    // the wall (translations) and (k1, k3, k2) for the plate (rotations).
    const GridNet g = grid_net(400.0, 300.0, 4, 3, 0.2);
    write(".net", net_text(g.nodes, g.triangles));
    struct Case { int system; const char *support; const char *same_as; };
    const Case cases[] = {
        {2, "SLANTSUPPORT 1\n 3 0 500 2000 0 0 0 7e5\n", "POINTSUPPORT 1\n 3 500 2000 0 0 0 7e5\n"},
        {2, "SLANTSUPPORT 1\n 3 90 500 2000 0 0 0 7e5\n", "POINTSUPPORT 1\n 3 2000 500 0 0 0 7e5\n"},
        {1, "SLANTSUPPORT 1\n 3 0 0 0 300 4e5 9e6 0\n", "POINTSUPPORT 1\n 3 0 0 300 4e5 9e6 0\n"},
        {1, "SLANTSUPPORT 1\n 3 90 0 0 300 4e5 9e6 0\n", "POINTSUPPORT 1\n 3 0 0 300 9e6 4e5 0\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.support);
        const std::string common = "LOADCASES 1\nSYSTEM " + std::to_string(c.system) + "\n" + rectangle_lines() +
                                   "MATERIAL 1\n 1 0  1e4 0.3 20 0.0 0.0 0 0 0.0 6e-06\n\n"
                                   "LINESUPPORT 1\n 4 0 1e5 1e5 1e5 0 0 1e5\n\n"
                                   "POINTLOADS 1\n 1 3 30 -50 -5 700 -900 400\n";
        write(".inp", common + c.support);
        ASSERT_EQ(run_fem(), 1) << out;
        const auto slanted = area_results(1);
        const auto slant_rows = rows("SLANTRESULTS_1");
        write(".inp", common + c.same_as);
        ASSERT_EQ(run_fem(), 1) << out;
        const auto point = area_results(1);
        const auto point_rows = rows("POINTRESULTS_1");
        ASSERT_EQ(slanted.size(), point.size());
        for (const auto &[n, v] : point)
            for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(slanted.at(n)[i], v[i], 1e-9 * (1.0 + std::fabs(v[i])));
        // The support reaction: the same values, in the support's own axes.
        ASSERT_EQ(slant_rows.size(), 1u);
        ASSERT_EQ(point_rows.size(), 1u);
        const double scale = std::fabs(point_rows[0][1]) + std::fabs(point_rows[0][2]) + std::fabs(point_rows[0][3]);
        const bool turned = std::string(c.support).find(" 90 ") != std::string::npos;
        const int swap_a = c.system == 2 ? 1 : 2, swap_b = c.system == 2 ? 2 : 3;
        for (int i = 1; i <= 3; ++i) {
            int j = i;
            if (turned && i == swap_a) j = swap_b;
            if (turned && i == swap_b) j = swap_a;
            EXPECT_NEAR(std::fabs(slant_rows[0][i]), std::fabs(point_rows[0][j]), 1e-9 * scale) << i;
        }
    }
}

TEST_F(SlantTest, ReactionsFollowTheSignRulesOfTheResultFile)
{
    // The support rows of the result file against the displacements of the node lines, with the
    // spring values of the input (plate: components 3, 4, 5; wall: 1, 2, 6) and a slant of 30
    // degrees (c, s): point supports R0 = -u0 k0 and plate R1 = -u2 k1, R2 = u1 k2, wall
    // R1 = -u1 k1, R2 = -u2 k2; slanted supports plate S0 = -u0 k0, S1 = -(c u2 - s u1) k1,
    // S2 = (c u1 + s u2) k2, wall S0 = -(c u0 + s u1) k0, S1 = -(c u1 - s u0) k1, S2 = -u2 k2.
    const GridNet g = grid_net(400.0, 400.0, 4, 4, 0.2);
    write(".net", net_text(g.nodes, g.triangles));
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    struct Case {
        int system;
        std::string supports, loads;
        std::map<int, std::array<double, 3>> point_k;  // point -> springs of the system
        std::array<double, 3> slant_k;                  // at point 3
    };
    const Case cases[] = {
        {1,
         "POINTSUPPORT 3\n 1 0 0 1e3 2e6 3e6 0\n 2 0 0 1e3 0 0 0\n 4 0 0 1e3 0 0 0\n\n"
         "SLANTSUPPORT 1\n 3 30 0 0 0 4e6 5e6 0\n\n",
         "AREALOADS 1\n 1 1 0 0 0 0 0 0 1e-3 0 0\n",
         {{1, {1e3, 2e6, 3e6}}, {2, {1e3, 0, 0}}, {4, {1e3, 0, 0}}},
         {0, 4e6, 5e6}},
        {2,
         "POINTSUPPORT 2\n 1 1e6 2e6 0 0 0 3e5\n 4 5e5 0 0 0 0 0\n\n"
         "SLANTSUPPORT 1\n 3 30 4e5 7e5 0 0 0 2e5\n\n",
         "POINTLOADS 1\n 1 2 30 -50 0 0 0 400\n",
         {{1, {1e6, 2e6, 3e5}}, {4, {5e5, 0, 0}}},
         {4e5, 7e5, 2e5}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.system);
        write(".inp", "LOADCASES 1\nSYSTEM " + std::to_string(k.system) + "\n" + rectangle_lines() +
                          "MATERIAL 1\n 1 0  1e4 0.3 10 0.0 0.0 0 0 0.0 6e-06\n\n" + k.supports + k.loads);
        ASSERT_EQ(run_fem(), 1) << out;
        const auto area = area_results(1);
        auto near = [](double got, double want) { EXPECT_NEAR(got, want, 1e-8 * (std::fabs(want) + 1e-12)); };

        const auto points = rows("POINTRESULTS_1");
        ASSERT_EQ(points.size(), k.point_k.size());
        for (const auto &r : points) {
            const int n = static_cast<int>(r[0]);
            SCOPED_TRACE(n);
            const std::array<double, 3> &kp = k.point_k.at(n);  // grid nodes 1-4 stand at points 1-4
            const std::vector<double> &u = area.at(n);
            near(r[1], -u[0] * kp[0]);
            near(r[2], k.system == 2 ? -u[1] * kp[1] : -u[2] * kp[1]);
            near(r[3], k.system == 2 ? -u[2] * kp[2] : u[1] * kp[2]);
        }
        const auto slant = rows("SLANTRESULTS_1");
        ASSERT_EQ(slant.size(), 1u);
        ASSERT_EQ(slant[0][0], 3);
        const std::vector<double> &u = area.at(3);
        const std::array<double, 3> &ks = k.slant_k;
        if (k.system == 2) {
            near(slant[0][1], -(c * u[0] + s * u[1]) * ks[0]);
            near(slant[0][2], -(c * u[1] - s * u[0]) * ks[1]);
            near(slant[0][3], -u[2] * ks[2]);
        } else {
            EXPECT_EQ(slant[0][1], 0.0);
            near(slant[0][2], -(c * u[2] - s * u[1]) * ks[1]);
            near(slant[0][3], (c * u[1] + s * u[2]) * ks[2]);
            EXPECT_NE(slant[0][2], 0.0);
        }
        // In the plate the point supports carry the whole load (the slanted one has no spring
        // across the plane), so the sums balance; slanted reactions are not part of the summary.
        if (k.system == 1) {
            const auto summary = rows("SUMMARY_1");
            const double load = 1e-3 * 400.0 * 400.0;
            EXPECT_NEAR(summary[2][0], load, 1e-9 * load);
            for (int comp = 0; comp < 3; ++comp) EXPECT_NEAR(summary[comp][2], 0.0, 1e-6 * load) << comp;
        }
    }
}

TEST_F(SlantTest, APlateHeldAtOnePointGivesTheStaticReactionsAlongTheTurnedAxes)
{
    // A 700 x 300 plate held only at point 1 (0, 0): w rigid, the rotations about the support's
    // own x and y on the unequal springs 1e5 and 3e5; P = -10 in z at point 3 (700, 300). With
    // w along z and the rotations right-handed about x and y, the support balances the load's
    // moment r x P e_z: Mx = -y P = 3000, My = x P = -7000, Fz = -P = 10. Along the support's
    // axes, its x turned by a towards y (x' = (c, s), y' = (-s, c)): Mx' = c Mx + s My and
    // My' = -s Mx + c My. 30 degrees: Mx' = -902.0, My' = -7562.2; 60 degrees: Mx' = -4562.2,
    // My' = -6098.1; 0 degrees (a plain point support): 3000, -7000.
    const GridNet g = grid_net(700.0, 300.0, 7, 3, 0.2);
    write(".net", net_text(g.nodes, g.triangles));
    const double P = -10.0, Mx = 3000.0, My = -7000.0;
    for (double a : {0.0, 30.0, 60.0}) {
        SCOPED_TRACE(a);
        char support[160];
        snprintf(support, sizeof support, "%s 1\n 1 %s 0 0 1e12 1e5 3e5 0\n\n",
                 a == 0.0 ? "POINTSUPPORT" : "SLANTSUPPORT", a == 0.0 ? "" : std::to_string(a).c_str());
        write(".inp", "LOADCASES 1\nSYSTEM 1\n" + rectangle_lines() +
                          "MATERIAL 1\n 1 0  1e4 0.3 20 0.0 0.0 0 0 0.0 6e-06\n\n" + support +
                          "POINTLOADS 1\n 1 3 0 0 -10 0 0 0\n");
        ASSERT_EQ(run_fem(), 1) << out;
        const auto r = rows(a == 0.0 ? "POINTRESULTS_1" : "SLANTRESULTS_1");
        ASSERT_EQ(r.size(), 1u);
        ASSERT_EQ(r[0].size(), 4u);
        const double c = std::cos(a * M_PI / 180.0), s = std::sin(a * M_PI / 180.0);
        EXPECT_NEAR(r[0][1], -P, 1e-6);
        EXPECT_NEAR(r[0][2], c * Mx + s * My, 1e-6 * std::fabs(My));
        EXPECT_NEAR(r[0][3], -s * Mx + c * My, 1e-6 * std::fabs(My));
    }
}

// The sparse factorization against the band elimination it replaced, on small models of both
// systems with the parts that reach the matrix (triangles, line, point and slanted supports, a
// beam, a chain) and the crack iteration, which factors its changed matrix again on the same
// pattern: every number of the result file agrees to rounding, 1e-9 of the largest value of its
// column in its section, at least 1e-10 of the file's largest number (a column or section of
// rounding noise around 0: the reactions of a self-balanced load) and the six decimals of the sums. Only the pivot line differs: it
// holds the pivots of another elimination order.
using MethodTest = SolveTest;

// The rows of numbers of a result file by section, the pivot line of each SUMMARY left out.
std::map<std::string, std::vector<std::vector<double>>> result_rows(const std::string &text)
{
    std::map<std::string, std::vector<std::vector<double>>> sections;
    std::istringstream in(text);
    std::string line, name;
    int row = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && std::isalpha(static_cast<unsigned char>(line[0]))) {
            name = line;
            row = 0;
            continue;
        }
        if (line.empty() || (name.rfind("SUMMARY", 0) == 0 && ++row == 4)) continue;
        std::istringstream ls(line);
        std::vector<double> values;
        double x;
        while (ls >> x) values.push_back(x);
        sections[name].push_back(values);
    }
    return sections;
}

TEST_F(MethodTest, SparseFactorizationGivesTheBandResultsToRounding)
{
    struct Case {
        const char *name;
        GridNet net;
        std::string input;
        int passes;
    };
    const Case cases[] = {
        {"wall in tension and a point load", grid_net(1200.0, 900.0, 24, 18, 0.25),
         wall_tension_input("POINTLOADS 1\n 1 3 10 -20 0 0 0 5\n"), 1},
        {"wall on a line support with a beam and a chain", grid_net(400.0, 300.0, 4, 3, 0.1),
         "LOADCASES 2\nSYSTEM 2\n" + rectangle_lines() +
             "MATERIAL 1\n 1 0  1e4 0.3 10 0.0 0.0 0 0 0.0 6e-06\n\n"
             "LINESUPPORT 1\n 1 0 1e6 1e6 0 0 0 1e5\n\n"
             "BEAMS 1\n 3 2e4 2e4 0 0 500 500 0 0 4e5 4e5 0 0 0\n\nCHAINS 1\n 2 1e4 3\n\n"
             "POINTLOADS 2\n 1 4 50 -20 0 0 0 0\n 2 3 -30 -60 0 0 0 1000\n\n"
             "AREALOADS 1\n 2 1 1e-3 0 0 -2e-3 0 0 0 0 0\n",
         1},
        {"plate on a slanted support and a line support", grid_net(700.0, 300.0, 14, 6, 0.2),
         "LOADCASES 1\nSYSTEM 1\n" + rectangle_lines() +
             "MATERIAL 1\n 1 0  1e4 0.3 20 0.0 0.0 0 0 0.0 6e-06\n\n"
             "SLANTSUPPORT 1\n 1 30 0 0 1e12 1e5 3e5 0\n\nLINESUPPORT 1\n 2 0 0 0 1e6 0 0 0\n\n"
             "POINTLOADS 1\n 1 3 0 0 -10 0 0 0\n\nAREALOADS 1\n 1 1 0 0 0 0 0 0 1.0e-3 0.0 0.0\n",
         1},
        {"wall strip cracking in three passes", grid_net(1000.0, 100.0, 10, 2),
         "LOADCASES 1\nSYSTEM 2\nCALCMODE 1\n 3 0.2 650 0.0001\n" + rectangle_lines() +
             "MATERIAL 1\n 1 0  1e4 0.0 1 0.0 0.0 0 0 0.0 6e-06\n\n"
             "POINTSUPPORT 2\n 1 1e15 1e15 0 0 0 0\n 4 1e15 0 0 0 0 0\n\n"
             "LINELOADS 2\n 1 2 0 1000 1000 0 0 0 0 0 0 0 0 0 0\n 1 4 0 -1000 -1000 0 0 0 0 0 0 0 0 0 0\n",
         4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        write(".net", net_text(c.net.nodes, c.net.triangles));
        write(".inp", c.input);
        Set_Solver_Method(SOLVER_BAND);
        ASSERT_EQ(run_fem(), 1) << out;
        EXPECT_EQ(Solver_Passes_Run(), c.passes);
        const auto band = result_rows(read_file(".fem"));
        Set_Solver_Method(SOLVER_SPARSE);
        ASSERT_EQ(run_fem(), 1) << out;
        EXPECT_EQ(Solver_Passes_Run(), c.passes);
        EXPECT_GT(Solver_Statistics()->factor_nonzeros, 0.0);
        const auto sparse = result_rows(read_file(".fem"));
        ASSERT_EQ(sparse.size(), band.size());
        ASSERT_GT(band.count("AREARESULTS_1"), 0u);
        double file_largest = 0.0;
        for (const auto &[name, rows] : band)
            for (const auto &row : rows)
                for (size_t k = 1; k < row.size(); ++k) file_largest = std::max(file_largest, std::fabs(row[k]));
        for (const auto &[name, rows] : band) {
            SCOPED_TRACE(name);
            const auto &other = sparse.at(name);
            ASSERT_EQ(other.size(), rows.size());
            std::vector<double> largest;
            const double floor = std::max(name.rfind("SUMMARY", 0) == 0 ? 1e-6 : 0.0, 1e-10 * file_largest);
            for (const auto &row : rows) {
                largest.resize(std::max(largest.size(), row.size()), 0.0);
                for (size_t k = 1; k < row.size(); ++k) largest[k] = std::max(largest[k], std::fabs(row[k]));
            }
            for (size_t r = 0; r < rows.size(); ++r) {
                ASSERT_EQ(other[r].size(), rows[r].size()) << r;
                for (size_t k = 0; k < rows[r].size(); ++k)
                    EXPECT_NEAR(other[r][k], rows[r][k], std::max(1e-9 * largest[k], floor))
                        << "row " << r << " column " << k;
            }
        }
    }
}

using FaultTest = SolveTest;

TEST_F(FaultTest, ModelsThatCannotBeSolvedStopWithOneLineAndNoResultFile)
{
    const GridNet g = grid_net(300.0, 200.0, 3, 2);
    struct Case { const char *name; std::string net; std::string inp; const char *message; };
    std::vector<std::vector<int>> flipped = g.triangles;
    std::swap(flipped[3][1], flipped[3][2]);  // triangle 4 clockwise
    // A triangle of its own beside the panel: the renumbering cannot reach its three nodes.
    std::vector<NetNode> apart = g.nodes;
    std::vector<std::vector<int>> apart_triangles = g.triangles;
    const int first_apart = static_cast<int>(apart.size()) + 1;
    for (const NetNode &n : {NetNode{1000, 0, 3, 1, 0}, NetNode{1100, 0, 3, 1, 0}, NetNode{1000, 100, 3, 1, 0}})
        apart.push_back(n);
    apart_triangles.push_back({first_apart, first_apart + 1, first_apart + 2});
    const std::string base_inp = "LOADCASES 1\nSYSTEM 1\n" + rectangle_lines() +
                                 "LINESUPPORT 1\n 1 0 0 0 1e6 0 0 0\n\n";
    const std::string material = "MATERIAL 1\n 1 0  1e4 0.3 20 0.0 0.0 0 0 0.0 6e-06\n\n";
    const Case cases[] = {
        {"clockwise triangle", net_text(g.nodes, flipped), base_inp + material, "Element 4: Dreieck"},
        {"no material", net_text(g.nodes, g.triangles), base_inp, "Keine Materialdaten (MATERIAL)"},
        {"element material of kind 2", net_text(g.nodes, g.triangles),
         base_inp + material + "ELEMENTMATERIAL\n 2 2 1e4 0.3 20 0 0 0 0\n -1\n",
         "ELEMENTMATERIAL: Element 2 hat Materialart 2"},
        {"material of kind 7", net_text(g.nodes, g.triangles),
         base_inp + "MATERIAL 1\n 1 7  1e4 0.3 20 0.0 0.0 0 0 0.0 6e-06\n\n", "MATERIAL 1: unbekannte Materialart 7"},
        {"net not connected", net_text(apart, apart_triangles), base_inp + material,
         ": 3 von 15 Knoten ohne Verbindung"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        write(".net", c.net);
        write(".inp", c.inp);
        write(".fem", "old results\n");
        EXPECT_EQ(run_fem(), 0);
        // One line says why, and it is the last one.
        const size_t at = out.find(c.message);
        EXPECT_NE(at, std::string::npos) << out;
        EXPECT_EQ(out.find('\n', at), out.size() - 1) << out;
        EXPECT_FALSE(exists(".fem"));
    }
}

TEST_F(FaultTest, ResultFileThatCannotBeCreatedStillEndsTheAnalysisWithOne)
{
    const GridNet g = grid_net(300.0, 200.0, 3, 2);
    write(".net", net_text(g.nodes, g.triangles));
    write(".inp", wall_tension_input());
    std::filesystem::create_directory(base + ".fem/");
    std::filesystem::create_directory(base + ".fem/keep");
    EXPECT_EQ(run_fem(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(base + ".fem"));
}

}  // namespace
