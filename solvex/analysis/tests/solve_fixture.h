// Fixture of the solver tests: a temporary working folder (the swap file lands there), a fresh
// model and solver, the progress window without its pacing; a structured rectangular net in the
// file format of the net generator; and readers of result-file sections.
#pragma once

#include "fixture.h"
#include "solvex/analysis/femnet.h"
#include "solvex/analysis/progress.h"
#include "solvex/analysis/solver.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

class SolveTest : public FemTest
{
protected:
    void SetUp() override
    {
        FemTest::SetUp();
        char buf[4096];
        ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
        old_cwd = buf;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        Set_Solver_Window_Pacing(0);
    }
    void TearDown() override
    {
        Set_Solver_Window_Pacing(1);
        Set_Solver_Method(SOLVER_SPARSE);
        if (!old_cwd.empty()) (void)chdir(old_cwd.c_str());
        FemTest::TearDown();
    }

    // Runs the finite-element stage on the files written so far; the stdout of the run is kept.
    int run_fem()
    {
        Reset_FEM_Model();
        testing::internal::CaptureStdout();
        const int rc = Make_FEM();
        out = testing::internal::GetCapturedStdout();
        return rc;
    }

    std::string read_file(const std::string &ending) const { return read_text(ending); }

    // The text of a section of the result file from its head line to the next empty line.
    std::string section(const std::string &head) const
    {
        const std::string text = read_file(".fem");
        const size_t at = text.find("\n" + head + "\n");
        if (at == std::string::npos) return "";
        const size_t start = at + head.size() + 2;
        const size_t end = text.find("\n\n", start);
        return text.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
    }

    // The lines of a section as rows of numbers.
    std::vector<std::vector<double>> rows(const std::string &head) const
    {
        std::vector<std::vector<double>> r;
        std::istringstream in(section(head));
        std::string line;
        while (std::getline(in, line)) {
            if (line == "0") break;  // end of a line-element or point section
            std::istringstream ls(line);
            std::vector<double> v;
            double x;
            while (ls >> x) v.push_back(x);
            if (!v.empty()) r.push_back(v);
        }
        return r;
    }

    // Node number -> the values of its AREARESULTS line (displacements first).
    std::map<int, std::vector<double>> area_results(int lc) const
    {
        std::map<int, std::vector<double>> m;
        for (const auto &r : rows("AREARESULTS_" + std::to_string(lc)))
            m[static_cast<int>(r[0])] = std::vector<double>(r.begin() + 1, r.end());
        return m;
    }

    std::string old_cwd;
    std::string out;
};

// A structured net of a W x H rectangle with nx x ny cells, numbered like the net generator's:
// the four corner points (1 at (0, 0), 2 at (W, 0), 3 at (W, H), 4 at (0, H)), then the inner
// nodes of lines 1 (bottom, 1 -> 2), 2 (right, 2 -> 3), 3 (top, 3 -> 4) and 4 (left, 4 -> 1) in
// line order, then the area nodes. Cells are split into two counter-clockwise triangles along
// alternating diagonals; `jitter` moves the area nodes (deterministically) so that no two
// triangles are alike.
struct GridNet {
    std::vector<NetNode> nodes;
    std::vector<std::vector<int>> triangles;
    std::map<std::pair<int, int>, int> at;  // grid position -> node number
    int nx = 0, ny = 0;
    double W = 0, H = 0;

    int node(int i, int j) const { return at.at({i, j}); }
};

inline GridNet grid_net(double W, double H, int nx, int ny, double jitter = 0.0)
{
    GridNet g;
    g.nx = nx;
    g.ny = ny;
    g.W = W;
    g.H = H;
    auto add = [&](int i, int j, int kind, int value, double t) {
        double x = W * i / nx, y = H * j / ny;
        if (kind == 3 && jitter != 0.0) {
            x += jitter * W / nx * std::sin(1.7 * i + 2.3 * j);
            y += jitter * H / ny * std::cos(2.9 * i + 1.1 * j);
        }
        g.nodes.push_back({x, y, kind, value, t});
        g.at[{i, j}] = static_cast<int>(g.nodes.size());
    };
    add(0, 0, 1, 1, 0);
    add(nx, 0, 1, 2, 0);
    add(nx, ny, 1, 3, 0);
    add(0, ny, 1, 4, 0);
    for (int i = 1; i < nx; ++i) add(i, 0, 2, 1, double(i) / nx);
    for (int j = 1; j < ny; ++j) add(nx, j, 2, 2, double(j) / ny);
    for (int i = nx - 1; i >= 1; --i) add(i, ny, 2, 3, double(nx - i) / nx);
    for (int j = ny - 1; j >= 1; --j) add(0, j, 2, 4, double(ny - j) / ny);
    for (int j = 1; j < ny; ++j)
        for (int i = 1; i < nx; ++i) add(i, j, 3, 1, 0);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int a = g.node(i, j), b = g.node(i + 1, j), c = g.node(i + 1, j + 1), d = g.node(i, j + 1);
            if ((i + j) % 2 == 0) {
                g.triangles.push_back({a, b, c});
                g.triangles.push_back({a, c, d});
            } else {
                g.triangles.push_back({a, b, d});
                g.triangles.push_back({b, c, d});
            }
        }
    return g;
}

// The geometry part of an input file for the grid's rectangle.
inline std::string rectangle_lines()
{
    return "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n\n";
}
