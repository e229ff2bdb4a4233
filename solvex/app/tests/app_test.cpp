// The solvex program run as a process, each run in a temporary folder of its own; and the pieces
// of its run sequence (stage timers, stdio hand-over).
#include "solvex/app/solvex_main.h"

#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/femnet.h"

#include "solvex_run.h"

#include "platform/orvowin/environment.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char **environ;

namespace fs = std::filesystem;

namespace {

TEST_F(SolvexRun, WithoutArgumentsWritesNothing)
{
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(files().empty());
}

TEST_F(SolvexRun, MissingEnvironmentVariableDeletesTheOldNetOnly)
{
    const std::string base = dir + "/wand95_01_fem";
    for (const char *var : {"EXEC", "DRAM", "TEMP", "DATA"}) {
        SCOPED_TRACE(var);
        write(base + ".net", "NODES 0\n");
        write(base + ".inp", "LOADCASES 1\n");
        EXPECT_EQ(run({base, "0"}, {}, {var}), 0);
        EXPECT_EQ(files(), std::vector<std::string>{"wand95_01_fem.inp"});
    }
}

TEST_F(SolvexRun, BasePathLongerThan255Characters)
{
    std::string folder = dir;
    for (int i = 0; i < 4; ++i) folder += "/" + std::string(80, char('a' + i));
    fs::create_directories(folder);
    const std::string base = folder + "/wand95_01_fem";
    ASSERT_GT(base.size(), 300u);
    write(base + ".net", "NODES 0\n");
    EXPECT_EQ(run({base, "0"}, {}, {"TEMP"}), 0);
    EXPECT_FALSE(fs::exists(base + ".net"));
    // A whole analysis at that path: every file name is formed from it in full.
    write(base + ".inp",
          "POINTS 4\n1 0 0\n2 1000 0\n3 1000 500\n4 0 500\n\n"
          "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n\n"
          "AREAS 1\n 1 4 0 0 0 0\n1 2 3 4\n\n"
          "LINESUPPORT 1\n 1 0  1e6 1e6 0 0 0 0\n\n"
          "SYSTEM 2\n\nDENSITY\n 1.0\n\n"
          "MATERIAL 1\n 1 0  1.0e4 0.2 100 0.0 0.0 0 0 0.0 6e-06\n\n"
          "LOADCASES 1\n\nPOINTLOADS 1\n 1 3 5.0 0.0 0.0 0.0 0.0 0.0\n");
    EXPECT_EQ(run({base, "0"}), 1) << output;
    EXPECT_TRUE(fs::exists(base + ".net"));
    EXPECT_NE(read(base + ".fem").find("\nAREARESULTS_1\n"), std::string::npos);
}

TEST_F(SolvexRun, UnreadableInputEndsWithZeroAndNoResult)
{
    const std::string base = dir + "/wand95_01_fem";
    EXPECT_EQ(run({base}), 0);
    EXPECT_FALSE(fs::exists(base + ".fem"));
}

// A small wall panel: a 1000 x 500 rectangle on a line support, one point load.
std::string small_wall(const std::string &before = "")
{
    return before +
           "POINTS 4\n1 0 0\n2 1000 0\n3 1000 500\n4 0 500\n\n"
           "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n\n"
           "AREAS 1\n 1 4 0 0 0 0\n1 2 3 4\n\n" +
           (before.empty() ? "LINESUPPORT 1\n 1 0  1e6 1e6 0 0 0 0\n\n" : "") +
           "SYSTEM 2\n\nDENSITY\n 1.0\n\n"
           "MATERIAL 1\n 1 0  1.0e4 0.2 100 0.0 0.0 0 0 0.0 6e-06\n\n"
           "LOADCASES 1\n\nPOINTLOADS 1\n 1 3 5.0 0.0 0.0 0.0 0.0 0.0\n";
}

TEST_F(SolvexRun, WithoutADisplayTheAnalysisRunsOffscreen)
{
    // A build server or a remote shell: no display and no platform chosen. The progress window is
    // drawn offscreen and the analysis runs to its end.
    const std::string base = dir + "/wand95_01_fem";
    write(base + ".inp", small_wall());
    EXPECT_EQ(run({base, "0"}, {}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}), 1) << output;
    EXPECT_TRUE(fs::exists(base + ".net"));
    EXPECT_NE(read(base + ".fem").find("\nAREARESULTS_1\n"), std::string::npos);
}

TEST_F(SolvexRun, SupportSectionsBeforePointsAndLinesAreNotTakenForThem)
{
    // POINTSUPPORT and LINESUPPORT stand before POINTS and LINES: both readers, the net
    // generator's and the analysis input's, find each section by its whole keyword.
    const std::string base = dir + "/wand95_01_fem";
    write(base + ".inp", small_wall("POINTSUPPORT 1\n 1 1e6 1e6 0 0 0 0\n\nLINESUPPORT 1\n 1 0  1e6 1e6 0 0 0 0\n\n"));
    EXPECT_EQ(run({base, "0"}), 1) << output;
    const std::string net = read(base + ".net");
    EXPECT_EQ(net.rfind("NODES ", 0), 0u) << net.substr(0, 40);
    EXPECT_GT(atoi(net.c_str() + 6), 4);
    // The line support of line 1 was read: its results are written.
    EXPECT_NE(read(base + ".fem").find("\nLINERESULTS_1\n    1 "), std::string::npos);
}

// The net of an earlier run is taken over only when its key names the net sections of this
// input: the same sections written with other number spellings and blank lines keep the net
// file as it is (kolpsapp's meshex run writes "2.000000" where the analysis input has
// "2.000000e+00"); other loads keep it too; a moved corner, a net file without its key or a
// damaged key make the net again.
TEST_F(SolvexRun, TheNetOfTheSameNetSectionsIsTakenOver)
{
    const std::string base = dir + "/wand95_01_fem";
    auto stamp = [&] { return fs::last_write_time(base + ".net"); };
    auto nodes = [&] { return atoi(read(base + ".net").c_str() + 6); };
    write(base + ".inp", small_wall());
    ASSERT_EQ(run({base, "0"}), 1) << output;
    ASSERT_TRUE(fs::exists(base + ".netkey"));
    const int first = nodes();
    ASSERT_GT(first, 4);

    // Mark the net file: a net made again loses the mark.
    const auto marked = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(base + ".net", marked);
    std::string respelled = small_wall();
    respelled.replace(respelled.find("DENSITY\n 1.0"), 13, "DENSITY\n 1.000000e+00\n\n");
    respelled.replace(respelled.find("POINTLOADS 1\n 1 3 5.0"), 22, "POINTLOADS 1\n 1 3 7.5");
    write(base + ".inp", respelled);
    EXPECT_EQ(run({base, "0"}), 1) << output;
    EXPECT_EQ(stamp(), marked);
    EXPECT_NE(read(base + ".fem").find("\nAREARESULTS_1\n"), std::string::npos);

    const struct {
        const char *what;
        std::function<void()> change;
    } again[] = {
        {"a moved corner", [&] {
             std::string moved = small_wall();
             moved.replace(moved.find("3 1000 500"), 10, "3 1000 600");
             write(base + ".inp", moved);
         }},
        {"no key", [&] {
             write(base + ".inp", small_wall());
             fs::remove(base + ".netkey");
         }},
        {"a damaged key", [&] {
             write(base + ".inp", small_wall());
             write(base + ".netkey", "netgen-1 0000000000000000\n");
         }},
    };
    for (const auto &c : again) {
        SCOPED_TRACE(c.what);
        fs::last_write_time(base + ".net", marked);
        c.change();
        EXPECT_EQ(run({base, "0"}), 1) << output;
        EXPECT_NE(stamp(), marked);
        EXPECT_TRUE(fs::exists(base + ".netkey"));
    }
}

TEST(StageTimers, AccumulateAndPrint)
{
    Start_Stage_Timer(2);
    auto t0 = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - t0 < std::chrono::milliseconds(30)) {
    }
    Stop_Stage_Timer(2);
    EXPECT_GE(Stage_Timer_Milliseconds(2), 30.0);
    EXPECT_EQ(Stage_Timer_Milliseconds(0), 0.0);
    Start_Stage_Timer(9);  // out of range: nothing
    testing::internal::CaptureStdout();
    Print_Stage_Times();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("\nIO und Atribute          =  0.0000 sec. [0]\nBandbreitenoptimierung   =  0.0000 sec. [0]\n"
                        "Elementmatrizen aufbauen =  0.0",
                        0),
              0u)
        << out;
    EXPECT_NE(out.find("Gl.-System loesen        =  0.0000 sec. [0]\nSumme                    =  0.0"), std::string::npos)
        << out;
}

TEST(StdioHandOver, TheLibraryWritesThroughTheProgramsFunctions)
{
    KVT_STDIO_TABLE other = *osStdioTable();
    KVTSetStdioFctPtr(&other);
    Set_Stdio_Functions();
    ASSERT_EQ(KVT_STDIO_FCT, osStdioTable());
    EXPECT_EQ(KVT_STDIO_FCT->count, 18);
    FILE *fp = tmpfile();
    KVT_STDIO_FCT->fprintf(fp, "%d %s", 42, "x");
    rewind(fp);
    int n = 0;
    char word[8] = {0};
    EXPECT_EQ(KVT_STDIO_FCT->fscanf(fp, "%d %7s", &n, word), 2);
    EXPECT_EQ(n, 42);
    EXPECT_STREQ(word, "x");
    fclose(fp);
    EXPECT_EQ(Exit_Solver_Window(), 32768);
}

}  // namespace

namespace {

TEST_F(SolvexRun, RectangleIsMeshedReadAndNumbered)
{
    // A 2000 x 300 plate strip on one line support under an area load: the net generator writes
    // the net, the finite-element stage reads it with the analysis keywords and renumbers it.
    const std::string base = dir + "/wand95_01_fem";
    write(base + ".inp",
          "POINTS 4\n1 0 0\n2 2000 0\n3 2000 300\n4 0 300\n\n"
          "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n\n"
          "AREAS 1\n 1 4 0 0 0 0\n1 2 3 4\n\n"
          "LINESUPPORT 1\n 1 0  0.0 0.0 1e6 1e12 0 0.0\n\n"
          "CALCPARAM 0\n 0 0\n\nSYSTEM 1\n\nDENSITY\n 0.5\n\n"
          "MATERIAL 1\n 1 0  1.1e4 0.3 100 0.0 0.0 0 0 0.0 6e-06\n\n"
          "LOADCASES 1\n\nAREALOADS 1\n 1 1 0 0 0 0 0 0 1.0e-3 0.0 0.0\n");
    ASSERT_EQ(run({base, "0"}), 1) << output;
    ASSERT_TRUE(fs::exists(base + ".fem"));

    // The stages of the run once more in this process, on the net that solvex wrote. Their
    // progress window draws text, which needs a GUI application; offscreen here.
    char name[] = "solvex_app_tests", option[] = "-platform", platform[] = "offscreen";
    char *args[] = {name, option, platform, nullptr};
    int n_args = 3;
    QGuiApplication app(n_args, args);
    setlocale(LC_NUMERIC, "C");
    Reset_FEM_Model();
    fem_net_file_name = base + ".net";
    ASSERT_EQ(Read_FEM_Net(), 1);
    ASSERT_EQ(Read_FEM_Input(), 1);
    ASSERT_EQ(Optimize_Bandwidth(), 1);

    // The net: the long sides divided into 16 segments, the short ones into 2, so 36 boundary
    // nodes; two rows of 15 and 14 area nodes between them: 65 nodes. A triangulated disk with
    // N nodes, B of them on its boundary, has 2 N - B - 2 triangles: 92.
    int boundary = 0;
    for (const FEM_NODE *n = fem_model.nodes; n; n = n->next) boundary += n->owner_kind == 1 || n->owner_kind == 2;
    EXPECT_EQ(boundary, 36);
    EXPECT_EQ(fem_model.n_nodes, 65);
    EXPECT_EQ(fem_model.n_triangles, 2 * 65 - 36 - 2);
    // The band width is the widest level of the numbering. Numbered from a corner at one end of
    // the strip, each level runs across it and takes one node of each of its four rows (bottom
    // edge, the two area rows, top edge); next to the start corner one level also takes the node
    // on the short side: 5. A start inside the strip would make levels on both sides of it, about
    // twice as wide (8 to 11 on this net), so a numbering that failed to find an end shows here.
    EXPECT_EQ(fem_model.largest_level_width, 5);
    for (int e = 0; e < fem_model.n_nodes; ++e) EXPECT_EQ(fem_model.equation_index[e]->equation, e);
    Reset_FEM_Model();
}

}  // namespace
