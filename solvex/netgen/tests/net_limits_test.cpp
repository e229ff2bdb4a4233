// Inputs refused before meshing: coordinates beyond what the generator's floats hold, nets beyond
// the node budget (estimated from the size field, and a front running away from it), outer edges
// and holes that cross or touch themselves. Each refusal is one console line, meshex's exit code
// 0 and no net file, and no further attempt.
#include "solvex/netgen/tests/nettest.h"

// The memory limit of the analysis program; only its constant is used here.
#include "solvex/analysis/femmodel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <unistd.h>

using namespace netgen;
using nettest::TempDir;

static_assert(NET_MEMORY_LIMIT == FEM_MEMORY_LIMIT,
              "the net generator's budget follows the memory limit of the analysis program");

namespace {

const std::string MESHEX = std::string(KOLPS_PROGRAM_DIR) + "/meshex";

// A polygon area over points 1..n (line i from point i to point i + 1, the last back to 1) with the
// given sags, after the leading text.
std::string Polygon(const std::vector<std::pair<double, double>> &points,
                    const std::vector<double> &sags = {}, const std::string &lead = "")
{
    const size_t n = points.size();
    char buf[128];
    std::string s = lead + "POINTS " + std::to_string(n) + "\n";
    for (size_t i = 0; i < n; i++) {
        snprintf(buf, sizeof buf, "%zu %.17g %.17g\n", i + 1, points[i].first, points[i].second);
        s += buf;
    }
    s += "LINES " + std::to_string(n) + "\n";
    for (size_t i = 0; i < n; i++) {
        snprintf(buf, sizeof buf, "%zu %zu %zu %.17g\n", i + 1, i + 1, (i + 1) % n + 1,
                 i < sags.size() ? sags[i] : 0.0);
        s += buf;
    }
    s += "AREAS 1\n1 " + std::to_string(n) + " 0 0 0 0";
    for (size_t i = 0; i < n; i++) s += " " + std::to_string(i + 1);
    return s + "\n";
}

const std::string TOO_LARGE = "Das Netz w\xC3\xA4re zu gro\xC3\x9F: ";
const std::string TOO_SLOW = TOO_LARGE + "mehr als " + std::to_string(NET_NODE_LIMIT) +
                             " Knoten; es lie\xC3\x9F" "e sich nicht in angemessener Zeit erzeugen. "
                             "Gr\xC3\xB6\xC3\x9F" "ere Elemente w\xC3\xA4hlen (MAXELE, CLUSTER).\n";

// The analysis input of the shipped example with each line of the form "<from>" made "<to>".
std::string Example(const std::vector<std::pair<std::string, std::string>> &changes)
{
    std::string text = nettest::Read_File(std::string(KOLPS_SOURCE_DIR) + "/examples/wand/wand95_00_fem.inp");
    for (const auto &c : changes)
        for (size_t at = text.find(c.first); at != std::string::npos; at = text.find(c.first, at + c.second.size()))
            text.replace(at, c.first.size(), c.second);
    return text;
}
const std::string FAR = " liegt zu weit au\xC3\x9F" "en (Koordinate \xC3\xBC" "ber 16777216).\n";
const std::string CROSS = " kreuzen oder ber\xC3\xBChren sich.\n";

}  // namespace

// The generator runs in single precision: 2^24 = 16777216 is the largest magnitude up to which a
// float holds every whole length unit.
TEST(NetLimits, InputsThatNoAttemptCanMeshAreRefusedWithOneLineAndNoNet)
{
    const double ten_m = 10000.0;
    struct Case {
        const char *what;
        std::string input;
        std::string line;  // a regular expression when it begins with '^'
        int failure;
    } cases[] = {
        {"1e15 mm rectangle (nodes at inf)",
         Polygon({{0, 0}, {1e15, 0}, {1e15, 1e15}, {0, 1e15}}), TOO_LARGE + "Punkt 2" + FAR,
         NET_TOO_LARGE},
        {"corner at y = 1e8 on a 10 m panel", Polygon({{0, 0}, {ten_m, 0}, {ten_m, 1e8}, {0, ten_m}}),
         TOO_LARGE + "Punkt 3" + FAR, NET_TOO_LARGE},
        {"corner at x = 2^31", Polygon({{0, 0}, {2147483648.0, 0}, {ten_m, ten_m}, {0, ten_m}}),
         TOO_LARGE + "Punkt 2" + FAR, NET_TOO_LARGE},
        // The arc's chord overflows to inf, its angle is no number.
        {"arc between points near the largest double",
         Polygon({{0, 0}, {1e300, 0}, {1e300, 1e300}, {0, 1e300}}, {0.5}), TOO_LARGE + "Punkt 2" + FAR,
         NET_TOO_LARGE},
        {"just beyond the limit", Polygon({{0, 0}, {ten_m, 0}, {ten_m, ten_m}, {0, -16777216.5}}),
         TOO_LARGE + "Punkt 4" + FAR, NET_TOO_LARGE},
        {"arc reaching 1e8 from points near the origin",
         Polygon({{0, 0}, {1e5, 0}, {1e5, 1e5}, {0, 1e5}}, {-1000.0}),
         TOO_LARGE + "Der Bogen der Linie 1 reicht zu weit hinaus (Koordinate \xC3\xBC" "ber 16777216).\n",
         NET_TOO_LARGE},
        {"MAXELE 0.01 on a 10 m panel",
         Polygon({{0, 0}, {ten_m, 0}, {ten_m, ten_m}, {0, ten_m}}, {}, "MAXELE\n 0.01\n"), TOO_SLOW,
         NET_TOO_LARGE},
        // The example's wall of 4 x 2.8 m with its opening: about 450 000 nodes at MAXELE 10 mm,
        // 820 000 with lines divided at 0.5 mm (its own net has 19 000).
        {"the example at MAXELE 10", Example({{"MAXELE\n 1.000000e+02", "MAXELE\n 10"}}), TOO_SLOW, NET_TOO_LARGE},
        // Without GRADING (an input of the earlier kind) the band along a line stays wide.
        {"the example with lines at 0.5 mm", Example({{" 1.886567e+01\n", " 0.5\n"}, {" 9.432837e+00\n", " 0.5\n"}, {"GRADING\n 6.000000e-01\n", ""}}),
         TOO_SLOW, NET_TOO_LARGE},
        // The size field asks for a few thousand nodes; the front runs away from it along the arc
        // of about 3e7 mm and is ended by the budget derived from that estimate.
        {"sag -1e6 on a 10 mm line", Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {-1e6}),
         "^" + TOO_LARGE + "mehr als [0-9]+ Knoten\\.\n", NET_TOO_LARGE},
        {"bow tie", Polygon({{0, 0}, {ten_m, 0}, {0, ten_m}, {ten_m, ten_m}}),
         "Kein Netz: Die Linien 2 und 4 des Au\xC3\x9F" "enrandes von Fl\xC3\xA4" "che 1" + CROSS,
         NET_CROSSING},
        // Point 4 lies on line 1 (a T), and the figure eight touches itself at (10, 10).
        {"corner on another line", Polygon({{0, 0}, {20, 0}, {20, 10}, {10, 0}, {0, 10}}),
         "Kein Netz: Die Linien 1 und 4 des Au\xC3\x9F" "enrandes von Fl\xC3\xA4" "che 1" + CROSS,
         NET_CROSSING},
        {"figure eight",
         Polygon({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}}),
         "Kein Netz: Die Linien 2 und 7 des Au\xC3\x9F" "enrandes von Fl\xC3\xA4" "che 1" + CROSS,
         NET_CROSSING},
        // The arc of line 3 (sag 0.3 over a chord of 10: height 3, bulging to its left, -y)
        // reaches beyond line 1, 2 away.
        {"arc crossing the opposite line",
         Polygon({{0, 0}, {10, 0}, {10, 2}, {0, 2}}, {0.0, 0.0, 0.3, 0.0}),
         "Kein Netz: Die Linien 1 und 3 des Au\xC3\x9F" "enrandes von Fl\xC3\xA4" "che 1" + CROSS,
         NET_CROSSING},
        {"hole crossing itself",
         "POINTS 8\n1 0 0\n2 100 0\n3 100 100\n4 0 100\n5 20 20\n6 80 20\n7 20 80\n8 80 80\n"
         "LINES 8\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n5 5 6 0\n6 6 7 0\n7 7 8 0\n8 8 5 0\n"
         "AREAS 1\n1 4 1 0 0 0 1 2 3 4 4 5 6 7 8\n",
         "Kein Netz: Die Linien 6 und 8 des Lochs 1 von Fl\xC3\xA4" "che 1" + CROSS, NET_CROSSING},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir run;
        run.write("wall.inp", c.input);
        run.write("wall.net", "old net");
        EXPECT_EQ(nettest::Run_Program(MESHEX, {"wall", "0"}, run.path(), run.file("out.txt")), 0);
        EXPECT_FALSE(std::filesystem::exists(run.file("wall.net")));
        const std::string out = nettest::Read_File(run.file("out.txt"));
        if (c.line[0] == '^') {
            EXPECT_TRUE(std::regex_match(out, std::regex(c.line))) << out;
        } else {
            EXPECT_EQ(out, c.line);
        }

        // In process: one attempt, no RETRY.
        testing::internal::CaptureStdout();
        EXPECT_EQ(nettest::Generate(run.write("in.inp", c.input)), -1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), out);
        EXPECT_EQ(NG.attempt_failure[1], c.failure);
        EXPECT_EQ(NG.attempt_density[2], 0.0);
        EXPECT_EQ(NG.node_count, 0);
        EXPECT_EQ(NG.point_count, 0);
    }
}

// Coordinates up to the limit itself are meshed: a 10 x 4 m panel (in mm) ending at x = 2^24, where
// floats still hold every millimetre.
TEST(NetLimits, PanelUpToTheCoordinateLimitIsMeshed)
{
    const double x1 = 16777216.0, x0 = x1 - 10000.0;
    TempDir dir;
    testing::internal::CaptureStdout();
    EXPECT_EQ(nettest::Generate(dir.write("a.inp", Polygon({{x0, -4000}, {x1, -4000}, {x1, 0}, {x0, 0}}))), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_GT(NG.element_count, 0);
    nettest::Release();
}

// The estimate of a square of 1000 whose sizes MAXELE 20 caps at h = 20 / DENSITY 2 = 10
// everywhere: 4 corners, 4 x 99 nodes on the lines (steps of 10), and 1000^2 / (sqrt(3)/2 x 10^2)
// = 11547.0 nodes of an equilateral net over the area: 11947. The net made has about as many.
TEST(NetLimits, NodeEstimateFollowsTheSizeField)
{
    TempDir dir;
    const std::string inp =
        dir.write("a.inp", Polygon({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {}, "MAXELE\n 20\n"));
    nettest::Prepare(inp);
    EXPECT_NEAR((double)Estimate_Net_Nodes(NET_NODE_BUDGET), 11947.0, 2.0);
    EXPECT_EQ(Estimate_Net_Nodes(5000), 5001);  // counting stops above the limit
    EXPECT_EQ(NG.lines[0].fix_count, 101);
    nettest::Release();

    testing::internal::CaptureStdout();
    ASSERT_EQ(nettest::Generate(inp), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NEAR(NG.node_count, 11947.0, 0.05 * 11947.0);
    nettest::Release();
}

// The limit of the nets made lies between the estimates of a 1000 x 1000 square at h = 3 and at
// h = 2.7 (MAXELE 6 and 5.4 over DENSITY 2): 4 corners, 4 x 332 and 4 x 369 nodes on the lines,
// and 1000^2 / (sqrt(3)/2 h^2) = 128 300 and 158 395 nodes over the area.
TEST(NetLimits, NetsBeyondTheNodeLimitAreRefusedBeforeMeshing)
{
    TempDir dir;
    const struct {
        const char *maxele;
        double estimate;
        bool refused;
    } cases[] = {{"6", 4 + 4 * 332 + 128300, false}, {"5.4", 4 + 4 * 369 + 158395, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.maxele);
        nettest::Prepare(dir.write("a.inp", Polygon({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {},
                                                    std::string("MAXELE\n ") + c.maxele + "\n")));
        EXPECT_NEAR((double)Estimate_Net_Nodes(NET_NODE_BUDGET), c.estimate, 0.002 * c.estimate);
        testing::internal::CaptureStdout();
        Set_Net_Node_Budget();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.refused ? TOO_SLOW : "");
        EXPECT_EQ(NG.failure, c.refused ? NET_TOO_LARGE : NET_OK);
        if (!c.refused) {
            EXPECT_GT(NG.node_budget, (long long)c.estimate);
        }
        nettest::Release();
    }
}

// The front checks the budget of its attempt after every step: with a budget of 50 nodes the
// 10 x 4 rectangle (93 nodes) is refused as soon as the front makes the 51st node.
TEST(NetLimits, FrontStopsAtTheNodeBudgetOfTheAttempt)
{
    nettest::Prepare(nettest::Fixture("rect10x4.inp"));
    NG.node_budget = 50;
    testing::internal::CaptureStdout();
    for (int i = 0; i < NG.area_count && !NG.failure; i++) {
        AREA *area = &NG.areas[i];
        Prepare_Generation(area);
        Create_StartPolygon(area);
        Make_Free_Node_Patches(area);
        Generate_Front();
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), TOO_LARGE + "mehr als 50 Knoten.\n");
    EXPECT_EQ(NG.failure, NET_TOO_LARGE);
    EXPECT_EQ(NG.node_count, 51);
    nettest::Release();
}

// A request the memory cannot give (a block of 2^62 bytes) ends the generator with the message
// and the failing exit code 2 (neither 0, meshex's stop on its input, nor 1, its net written).
TEST(NetLimitsDeathTest, AnAllocationThatFailsEndsWithItsMessageAndAFailingCode)
{
    EXPECT_EXIT(
        {
            dup2(2, 1);  // the console line to stderr, where the matcher reads
            Net_Malloc("test", 1LL << 62);
        },
        ::testing::ExitedWithCode(2), "(^|\n)Speicher nicht ausreichend!\n$");
}
