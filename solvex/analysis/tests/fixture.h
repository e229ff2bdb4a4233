// Shared fixture of the analysis tests: a temporary folder of its own for each test, a fresh
// analysis model, and writers for small .net and .inp files.
#pragma once

#include "solvex/analysis/femmodel.h"

#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class FemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        temp = std::make_unique<TempDir>("solvex_analysis");
        dir = temp->path();
        base = dir + "/bauteil95_01_fem";
        fem_net_file_name = base + ".net";
        Reset_FEM_Model();
    }
    void TearDown() override { temp.reset(); }

    void write(const std::string &ending, const std::string &text, bool crlf = false)
    {
        std::string out;
        for (char c : text) {
            if (c == '\n' && crlf) out += '\r';
            out += c;
        }
        FILE *fp = fopen((base + ending).c_str(), "wb");
        ASSERT_NE(fp, nullptr);
        fwrite(out.data(), 1, out.size(), fp);
        fclose(fp);
    }

    bool exists(const std::string &ending) const { return std::filesystem::exists(base + ending); }

    std::string read_text(const std::string &ending) const
    {
        std::string text;
        if (FILE *fp = fopen((base + ending).c_str(), "rb")) {
            char buf[4096];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, fp)) > 0) text.append(buf, n);
            fclose(fp);
        }
        return text;
    }

    FEM_NODE *node(int number) const { return &fem_model.nodes[number - 1]; }

    std::unique_ptr<TempDir> temp;
    std::string dir, base;
};

// A net in the file format: nodes {x, y, owner kind, owner value, line parameter}, triangles of
// node numbers (from 1) with area 1.
struct NetNode {
    double x, y;
    int kind, value;
    double t;
};

inline std::string net_text(const std::vector<NetNode> &nodes, const std::vector<std::vector<int>> &tris)
{
    std::string s = "NODES " + std::to_string(nodes.size()) + "\n";
    char buf[160];
    for (size_t i = 0; i < nodes.size(); ++i) {
        const NetNode &n = nodes[i];
        if (n.kind == 2)
            snprintf(buf, sizeof buf, "%zu %f %f  2 %d %f\n", i + 1, n.x, n.y, n.value, n.t);
        else
            snprintf(buf, sizeof buf, "%zu %f %f  %d %d\n", i + 1, n.x, n.y, n.kind, n.value);
        s += buf;
    }
    s += "\nELEMENTS " + std::to_string(tris.size()) + "\n";
    for (size_t i = 0; i < tris.size(); ++i) {
        snprintf(buf, sizeof buf, "%zu   %d %d %d   1\n", i + 1, tris[i][0], tris[i][1], tris[i][2]);
        s += buf;
    }
    return s;
}
