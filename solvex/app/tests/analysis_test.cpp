// Complete analyses: solvex generates its own net from the input, solves and writes the result
// file. Numbers are checked against closed-form solutions (patch test, Timoshenko's plate
// coefficients), each run in its own temporary folder.
#include "solvex_run.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Node number -> values of its AREARESULTS line of load case lc; the node coordinates from the net.
struct Results {
    std::map<int, std::vector<double>> area;
    std::map<int, std::pair<double, double>> xy;
    std::vector<std::vector<double>> summary;
};

std::vector<std::vector<double>> section_rows(const std::string &text, const std::string &head)
{
    std::vector<std::vector<double>> rows;
    const size_t at = text.find("\n" + head + "\n");
    if (at == std::string::npos) return rows;
    std::istringstream in(text.substr(at + head.size() + 2));
    std::string line;
    while (std::getline(in, line) && !line.empty() && line != "0") {
        std::istringstream ls(line);
        std::vector<double> v;
        double x;
        while (ls >> x) v.push_back(x);
        rows.push_back(v);
    }
    return rows;
}

Results read_results(const std::string &base, int lc)
{
    Results r;
    const std::string fem = SolvexRun::read(base + ".fem");
    for (const auto &row : section_rows(fem, "AREARESULTS_" + std::to_string(lc)))
        r.area[static_cast<int>(row[0])] = std::vector<double>(row.begin() + 1, row.end());
    r.summary = section_rows(fem, "SUMMARY_" + std::to_string(lc));
    std::istringstream net(SolvexRun::read(base + ".net"));
    std::string word;
    int count = 0;
    net >> word >> count;
    for (int i = 0; i < count; ++i) {
        std::string line;
        std::getline(net >> std::ws, line);
        std::istringstream ls(line);
        int number;
        double x, y;
        ls >> number >> x >> y;
        r.xy[number] = {x, y};
    }
    return r;
}

// Square plate a = 1000 with an inner point at its centre (point 5), net density 4.
std::string square_plate(const std::string &supports, const std::string &extra = "")
{
    return "POINTS 5\n1 0 0\n2 1000 0\n3 1000 1000\n4 0 1000\n5 500 500\n\n"
           "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n\n"
           "AREAS 1\n 1 4 0 0 0 1\n1 2 3 4 \n5 \n\n" +
           supports +
           "CALCPARAM 0\n 1 0\n\nSYSTEM 1\n\nDENSITY\n 4.0\n\n"
           "MATERIAL 1\n 1 0  1.0e4 0.3 10 0.0 0.0 0 0 0.0 6e-06\n\n"
           "LOADCASES 1\n\nAREALOADS 1\n 1 1 0 0 0 0 0 0 1.0e-3 0.0 0.0\n" + extra;
}

using PlateRun = SolvexRun;

TEST_F(PlateRun, ANumberThatIsNotFiniteEndsTheRunBeforeTheAnalysis)
{
    // A nan in a section that only the analysis reads: the net is made, then the input reader
    // refuses the number; no result file, exit code 0.
    const std::string base = dir + "/platte95_00_fem";
    std::ofstream(base + ".fem") << "old results\n";
    std::ofstream(base + ".inp") << square_plate("LINESUPPORT 1\n 1 0 0 0 1e6 0 0 0\n\n",
                                                 "\nPOINTLOADS 1\n 1 5 0.0 0.0 nan 0.0 0.0 0.0\n");
    EXPECT_EQ(run({base, "0"}), 0);
    EXPECT_TRUE(std::filesystem::exists(base + ".net"));
    EXPECT_FALSE(std::filesystem::exists(base + ".fem"));
    EXPECT_EQ(output, "Eingabefehler: ungültige Zahl (nan oder inf) im Abschnitt POINTLOADS, keine Berechnung\n");
}

TEST_F(PlateRun, SquareUnderUniformLoadMatchesTimoshenko)
{
    // w_centre = c q a^4 / D with c = 0.00406 simply supported and 0.00126 clamped (nu = 0.3).
    const double q = 1e-3, a = 1000.0, D = 1.0e4 * 1000.0 / 12.0 / (1.0 - 0.09);
    struct Case { const char *name; const char *support; double c; };
    const Case cases[] = {
        {"simply supported", " 0 0 1e6 0 0 0\n", 0.00406},
        {"clamped", " 0 0 1e6 1e12 1e12 0\n", 0.00126},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string supports = "LINESUPPORT 4\n";
        for (int line = 1; line <= 4; ++line) supports += " " + std::to_string(line) + " 0 " + c.support;
        const std::string base = dir + "/platte95_00_fem";
        std::ofstream(base + ".inp") << square_plate(supports + "\n");
        ASSERT_EQ(run({base, "0"}), 1) << output;
        const Results r = read_results(base, 1);
        ASSERT_EQ(r.xy.at(5), std::make_pair(500.0, 500.0));
        const double expected = c.c * q * a * a * a * a / D;
        EXPECT_NEAR(r.area.at(5)[0], expected, 0.02 * expected);
        // Load and reactions balance: q a^2 down, the same up.
        ASSERT_EQ(r.summary.size(), 4u);
        EXPECT_NEAR(r.summary[2][0], q * a * a, 1e-9);
        EXPECT_NEAR(r.summary[2][2], 0.0, 1e-6 * q * a * a);
        EXPECT_GT(r.summary[3][0], 0.0);  // pivot line: smallest, mean, largest
        EXPECT_LE(r.summary[3][0], r.summary[3][2]);
    }
}

TEST_F(PlateRun, UnsupportedPanelStopsAtTheFirstZeroPivot)
{
    const std::string base = dir + "/platte95_00_fem";
    struct Case { const char *name; std::string input; const char *message; };
    // A modulus of 1e308 is a finite number, but the stiffness products overflow and the pivot
    // becomes nan.
    std::string huge_material = square_plate("LINESUPPORT 1\n 1 0 0 0 1e6 0 0 0\n\n");
    huge_material.replace(huge_material.find("1.0e4 0.3"), 9, "1.0e308 0.3");
    const Case cases[] = {
        {"no support", square_plate(""), "Zero Error: Node "},
        {"stiffness beyond the range of a double", huge_material, "nan)\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(base + ".fem") << "old results\n";
        std::ofstream(base + ".inp") << c.input;
        EXPECT_EQ(run({base, "0"}), 0);
        EXPECT_TRUE(std::filesystem::exists(base + ".net"));
        EXPECT_FALSE(std::filesystem::exists(base + ".fem"));
        EXPECT_FALSE(std::filesystem::exists(dir + "/FEM.OOC"));
        // One line, the last one, names the node.
        const size_t at = output.find("Zero Error: Node ");
        ASSERT_NE(at, std::string::npos) << output;
        EXPECT_NE(output.find(c.message, at), std::string::npos) << output;
        EXPECT_EQ(output.find('\n', at), output.size() - 1) << output;
    }
}

TEST_F(PlateRun, LoadCasesWithoutForcesPassTheEquilibriumCheck)
{
    // Load case 1 the area load; load case 2 no load at all; load case 3 a moment alone at the
    // centre (its reactions cancel, so its sums are measured against its gross reactions). The
    // held plate runs to its end and its sums balance in every load case.
    std::string input = square_plate("LINESUPPORT 4\n 1 0 0 0 1e6 0 0 0\n 2 0 0 0 1e6 0 0 0\n"
                                     " 3 0 0 0 1e6 0 0 0\n 4 0 0 0 1e6 0 0 0\n\n",
                                     "\nPOINTLOADS 1\n 3 5 0.0 0.0 0.0 2.0e5 0.0 0.0\n");
    input.replace(input.find("LOADCASES 1"), 11, "LOADCASES 3");
    const std::string base = dir + "/platte95_00_fem";
    std::ofstream(base + ".inp") << input;
    ASSERT_EQ(run({base, "0"}), 1) << output;
    for (int lc = 1; lc <= 3; ++lc) {
        const Results r = read_results(base, lc);
        ASSERT_EQ(r.summary.size(), 4u) << lc;
        EXPECT_NEAR(r.summary[2][0], lc == 1 ? 1e-3 * 1000.0 * 1000.0 : 0.0, 1e-9) << lc;
        EXPECT_NEAR(r.summary[2][2], 0.0, 1e-6 * 1000.0) << lc;
    }
    // The moment turns the plate about x: the centre stays, nodes off the x axis through it move.
    const Results r3 = read_results(base, 3);
    double largest = 0.0;
    for (const auto &[n, v] : r3.area) largest = std::max(largest, std::fabs(v[0]));
    EXPECT_GT(largest, 0.0);
}

// The plate strip 500 mm wide held by one hinged line along its short edge x = 0 (w held, free to
// turn about it), 10 N down at the far corner, net sizes of 7 mm along its lines: a mechanism at
// every length. The elimination's pivot test alone let it through at some lengths (at 2, 3 and
// 6 m the run ended with results, reaction sums of 1.06, -1.98 and -6.62 N against the load of
// -10 N); the equilibrium check stops every one with the mechanism's line and no result file.
std::string hinged_strip(int length)
{
    const std::string L = std::to_string(length);
    return "POINTS 4\n1 0 0\n2 " + L + " 0\n3 " + L + " 500\n4 0 500\n\n"
           "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n\nAREAS 1\n 1 4 0 0 0 0\n1 2 3 4 \n\n"
           "CLUSTER\n 2 1 7\n 2 2 7\n 2 3 7\n 2 4 7\n 0\n\n"
           "LINESUPPORT 1\n 4 0 0 0 1e6 0 0 0\n\nCALCPARAM 0\n 1 0\n\nSYSTEM 1\n\nUNITS 1\n\n"
           "DENSITY\n 2.0\n\nMATERIAL 1\n 1 0  1.0e4 0.3 100 0.0 0.0 0 0 0.0 6e-06\n\n"
           "LOADCASES 1\n\nPOINTLOADS 1\n 1 3 0.0 0.0 -10.0 0.0 0.0 0.0\n";
}

TEST_F(PlateRun, HingedStripIsAMechanismAtEveryLength)
{
    const std::string base = dir + "/platte95_00_fem";
    for (int length : {500, 1000, 2000, 3000, 4000, 6000}) {
        SCOPED_TRACE(length);
        std::ofstream(base + ".fem") << "old results\n";
        std::ofstream(base + ".inp") << hinged_strip(length);
        EXPECT_EQ(run({base, "0"}), 0);
        EXPECT_FALSE(std::filesystem::exists(base + ".fem"));
        // The last line is the mechanism's: kolpsapp shows it with its own explanation.
        const size_t at = output.rfind("Zero Error: ");
        ASSERT_NE(at, std::string::npos) << output;
        EXPECT_TRUE(at == 0 || output[at - 1] == '\n') << output;
        EXPECT_EQ(output.find('\n', at), output.size() - 1) << output;
    }
}

// A wall 1200 x 800 in uniform tension sigma = 3 (thickness 2, E = 1e4, nu = 0.25), the tractions
// on its two vertical edges, held at point 1 (u, v) and point 4 (u); an inner point keeps the net
// irregular. Exact: u = sigma x / E, v = -nu sigma y / E, n_xx = sigma t.
std::string tension_wall(const std::string &extra = "")
{
    return "POINTS 5\n1 0 0\n2 1200 0\n3 1200 800\n4 0 800\n5 430 290\n\n"
           "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n\n"
           "AREAS 1\n 1 4 0 0 0 1\n1 2 3 4 \n5 \n\n"
           "POINTSUPPORT 2\n 1 1e15 1e15 0.0 0.0 0.0 0\n 4 1e15 0 0.0 0.0 0.0 0\n\n"
           "CALCPARAM 0\n 0 0\n\nSYSTEM 2\n\nDENSITY\n 3.0\n\n"
           "MATERIAL 1\n 1 0  1.0e4 0.25 2 0.0 0.0 0 0 0.0 6e-06\n\n"
           "LOADCASES 2\n\nPOINTLOADS 1\n 2 3 10.0 -25.0 0.0 0.0 0.0 0.0\n\n"
           "LINELOADS 2\n 1 2 0 6 6 0 0 0 0 0 0 0 0 0 0\n 1 4 0 -6 -6 0 0 0 0 0 0 0 0 0 0\n" + extra;
}

using WallRun = SolvexRun;

TEST_F(WallRun, PatchTestIsExactOnTheGeneratedNet)
{
    const std::string base = dir + "/wand95_00_fem";
    std::ofstream(base + ".inp") << tension_wall();
    ASSERT_EQ(run({base, "0"}), 1) << output;
    const Results r = read_results(base, 1);
    ASSERT_GT(r.area.size(), 50u);
    const double E = 1.0e4, nu = 0.25, sigma = 3.0, umax = sigma * 1200.0 / E;
    for (const auto &[n, v] : r.area) {
        const auto [x, y] = r.xy.at(n);
        EXPECT_NEAR(v[0], sigma * x / E, 1e-9 * umax) << n;
        EXPECT_NEAR(v[1], -nu * sigma * y / E, 1e-9 * umax) << n;
        EXPECT_NEAR(v[3], sigma * 2.0, 1e-9 * sigma * 2.0) << n;
    }
    // Load case 2: the point load at point 3 goes to the two point supports.
    const Results r2 = read_results(base, 2);
    for (int c = 0; c < 2; ++c) {
        EXPECT_NEAR(r2.summary[c][0], c == 0 ? 10.0 : -25.0, 1e-9);
        EXPECT_NEAR(r2.summary[c][2], 0.0, 1e-6 * 25.0);
    }
}

TEST_F(WallRun, OutOfCoreRunWritesTheSameResultFile)
{
    const std::string base = dir + "/wand95_00_fem";
    std::ofstream(base + ".inp") << tension_wall();
    ASSERT_EQ(run({base, "0"}), 1) << output;
    const std::string in_memory = read(base + ".fem");
    EXPECT_EQ(output.find("KOLPS_TEST_MEMORY_LIMIT"), std::string::npos) << output;
    ASSERT_EQ(run({base, "0"}, {{"KOLPS_TEST_MEMORY_LIMIT", "300000"}}), 1) << output;
    EXPECT_EQ(read(base + ".fem"), in_memory);
    // A lowered limit never goes unnoticed: the run says so on the console.
    EXPECT_NE(output.find("KOLPS_TEST_MEMORY_LIMIT ist gesetzt: Speichergrenze 300000 Bytes (nur für Tests)\n"),
              std::string::npos)
        << output;
    EXPECT_FALSE(std::filesystem::exists(dir + "/FEM.OOC"));
}

TEST_F(WallRun, JointSpringCarriesTheTensionAcrossASplitLine)
{
    // The tension wall cut at x = 600 by a joint (split line 7) whose springs per length are 50
    // along and 20 across it: the joint carries sigma t = 6 per length across, and the right half
    // moves by 6 / 20 more than the left one.
    const std::string base = dir + "/wand95_00_fem";
    std::ofstream(base + ".inp")
        << "POINTS 6\n1 0 0\n2 1200 0\n3 1200 800\n4 0 800\n5 600 0\n6 600 800\n\n"
           "LINES 7\n1 1 5 0\n2 5 2 0\n3 2 3 0\n4 3 6 0\n5 6 4 0\n6 4 1 0\n7 5 6 0\n\n"
           "SPLITLINES 1\n 7 0 \n\nAREAS 1\n 1 6 0 0 1 0\n1 2 3 4 5 6 \n7 \n\n"
           "POINTSUPPORT 2\n 1 1e15 1e15 0.0 0.0 0.0 0\n 4 1e15 0 0.0 0.0 0.0 0\n\n"
           "SPRINGLINES 1\n 7 50 20 0 0 0 1000\n\n"
           "CALCPARAM 0\n 0 0\n\nSYSTEM 2\n\nDENSITY\n 3.0\n\n"
           "MATERIAL 1\n 1 0  1.0e4 0.25 2 0.0 0.0 0 0 0.0 6e-06\n\n"
           "LOADCASES 1\n\nLINELOADS 2\n 1 3 0 6 6 0 0 0 0 0 0 0 0 0 0\n 1 6 0 -6 -6 0 0 0 0 0 0 0 0 0 0\n";
    ASSERT_EQ(run({base, "0"}), 1) << output;
    const auto springs = section_rows(read(base + ".fem"), "SPRINGRESULTS_1");
    ASSERT_GT(springs.size(), 4u);
    // Away from the two ends of the joint the spring force is the traction.
    for (size_t i = 2; i + 2 < springs.size(); ++i) {
        EXPECT_EQ(springs[i][0], 7);
        EXPECT_NEAR(std::fabs(springs[i][3]), 6.0, 0.02 * 6.0) << i;  // across the line
        EXPECT_NEAR(springs[i][2], 0.0, 0.01) << i;                   // nothing along it
    }
    const Results r = read_results(base, 1);
    double left = 0.0, right = 0.0;
    int n_left = 0, n_right = 0;
    for (const auto &[n, v] : r.area) {
        const auto [x, y] = r.xy.at(n);
        if (std::fabs(y - 400.0) > 150.0 || std::fabs(x - 600.0) > 1e-6) continue;
        // Nodes on the joint: the left side's and the right side's copy at the same place.
        (v[0] < 3.0 * 600.0 / 1.0e4 + 0.15 ? left : right) += v[0];
        ++(v[0] < 3.0 * 600.0 / 1.0e4 + 0.15 ? n_left : n_right);
    }
    ASSERT_GT(n_left, 0);
    ASSERT_EQ(n_left, n_right);
    EXPECT_NEAR(right / n_right - left / n_left, 6.0 / 20.0, 0.01 * 6.0 / 20.0);
}

TEST_F(WallRun, JointSpringForcesActOnThePanelLeftOfTheJoint)
{
    // The same wall and joint (split line 7 from point 5 at the foot to point 6 at the top, left
    // of it the half at x < 600), the right edge pushed up by 2 per length over 800 (F = 1600):
    // the left half takes F along the joint, so the force on it points to the joint's end; and
    // the right half's couple F x 600 about the joint's middle pulls the joint apart at its foot.
    const std::string base = dir + "/wand95_00_fem";
    std::ofstream(base + ".inp")
        << "POINTS 6\n1 0 0\n2 1200 0\n3 1200 800\n4 0 800\n5 600 0\n6 600 800\n\n"
           "LINES 7\n1 1 5 0\n2 5 2 0\n3 2 3 0\n4 3 6 0\n5 6 4 0\n6 4 1 0\n7 5 6 0\n\n"
           "SPLITLINES 1\n 7 0 \n\nAREAS 1\n 1 6 0 0 1 0\n1 2 3 4 5 6 \n7 \n\n"
           "POINTSUPPORT 2\n 1 1e15 1e15 0.0 0.0 0.0 0\n 4 1e15 0 0.0 0.0 0.0 0\n\n"
           "SPRINGLINES 1\n 7 50 20 0 0 0 1000\n\n"
           "CALCPARAM 0\n 0 0\n\nSYSTEM 2\n\nDENSITY\n 3.0\n\n"
           "MATERIAL 1\n 1 0  1.0e4 0.25 2 0.0 0.0 0 0 0.0 6e-06\n\n"
           "LOADCASES 1\n\nLINELOADS 1\n 1 3 0 0 0 2 2 0 0 0 0 0 0 0 0\n";
    ASSERT_EQ(run({base, "0"}), 1) << output;
    const auto springs = section_rows(read(base + ".fem"), "SPRINGRESULTS_1");
    ASSERT_GT(springs.size(), 4u);
    const Results r = read_results(base, 1);
    // Rows by height along the joint: (y, pl, pm).
    std::vector<std::array<double, 3>> rows;
    for (const auto &row : springs)
        rows.push_back({r.xy.at(static_cast<int>(row[1])).second, row[2], row[3]});
    std::sort(rows.begin(), rows.end());
    double along = 0.0, moment = 0.0;
    for (size_t i = 1; i < rows.size(); ++i) {
        const double dy = rows[i][0] - rows[i - 1][0];
        along += dy * (rows[i][1] + rows[i - 1][1]) / 2.0;
        moment += dy * (rows[i][2] * (rows[i][0] - 400.0) + rows[i - 1][2] * (rows[i - 1][0] - 400.0)) / 2.0;
    }
    for (const auto &row : rows)
        EXPECT_GT(row[1], 0.0) << row[0];  // pl > 0: to the joint's end, on the left half
    EXPECT_NEAR(along, 1600.0, 0.02 * 1600.0);
    // Across: pm < 0 (tension) at the foot, pm > 0 (compression) at the top; their couple is
    // the right half's F x 600 less what the along forces carry (none: they act on the joint line).
    EXPECT_LT(rows.front()[2], 0.0);
    EXPECT_GT(rows.back()[2], 0.0);
    EXPECT_NEAR(std::fabs(moment), 1600.0 * 600.0, 0.05 * 1600.0 * 600.0);
}

TEST_F(WallRun, ShippedExampleRunsToItsEnd)
{
    // The example component's wall (an opening, a support along its foot, self weight and a line
    // load in load case 1, a horizontal point load in load case 2) as kolpsapp writes it.
    const std::string base = dir + "/wand95_00_fem";
    std::filesystem::copy_file(KOLPS_SOURCE_DIR "/examples/wand/wand95_00_fem.inp", base + ".inp");
    ASSERT_EQ(run({base, "0"}), 1) << output;
    EXPECT_TRUE(std::filesystem::exists(base + ".net"));
    // Self weight 5e-4 over 4000 x 2800 less the 1200 x 1200 opening, and 10 per length over 4000.
    const double weight = 5e-4 * (4000.0 * 2800.0 - 1200.0 * 1200.0) + 10.0 * 4000.0;
    const double expected[2][2] = {{0.0, weight}, {20000.0, 0.0}};
    for (int lc = 1; lc <= 2; ++lc) {
        const Results r = read_results(base, lc);
        ASSERT_EQ(r.summary.size(), 4u) << lc;
        for (int c = 0; c < 2; ++c) {
            EXPECT_NEAR(r.summary[c][0], expected[lc - 1][c], 1e-6 * weight) << lc;
            EXPECT_NEAR(r.summary[c][2], 0.0, 1e-6 * weight) << lc;  // the support carries it all
        }
        EXPECT_EQ(r.area.size(), r.xy.size());
    }
}

}  // namespace
