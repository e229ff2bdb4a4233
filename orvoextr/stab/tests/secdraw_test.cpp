// Print-list graphic codes of profiles, section models and the outline set: the codes of a flat
// bar byte for byte, the style of the model graphic, the joints of an I section left out, the top
// face at the top, outer contours and holes in their colours, and nothing for missing input.
#include "orvoextr/stab/secdraw.h"
#include "mutools/tests/pvlbytes.h"
#include "orvoextr/stab/tests/sectionmodelfixture.h"
#include "orvoextr/stab/secmodel.h"
#include "orvoextr/stab/secoutline.h"
#include "orvoextr/stab/stprofil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {



struct Edge {
    double xa, ya, xb, yb;
};
std::vector<Edge> edges(const std::string &s)
{
    std::vector<Edge> out;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);) {
        Edge e;
        if (line.rfind("1 ", 0) == 0 && std::sscanf(line.c_str(), "1 %lf %lf %lf %lf", &e.xa, &e.ya, &e.xb, &e.yb) == 4)
            out.push_back(e);
    }
    return out;
}

class ProfileGrafic : public ::testing::Test {
  protected:
    void TearDown() override
    {
        Set_Profile_Grafic_Style(79, 133, 162, 0, 0, 0, 2, 0);
        Free_Section_Outlines();
    }
};

TEST_F(ProfileGrafic, FlatBarCodes)
{
    STEEL_PROFILE f{};
    f.type = 'F';
    f.values[STEEL_PROFILE_H] = 2;
    f.values[STEEL_PROFILE_B] = 10;
    const std::string s = bytesOf([&](FILE *file) { Grafic_Bar_Profile(file, &f, 0, 0, 10, 10); });
    EXPECT_EQ(s, " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 4\n"
                 " 10.000000 2.000000\n 10.000000 0.000000\n 0.000000 0.000000\n 0.000000 2.000000\n"
                 " 61\n 50 0 0 0\n 60\n"
                 "1 10.000000 2.000000 10.000000 0.000000\n"
                 "1 10.000000 0.000000 0.000000 0.000000\n"
                 "1 0.000000 0.000000 0.000000 2.000000\n"
                 "1 0.000000 2.000000 10.000000 2.000000\n");
    // Other types, no record, no file: nothing.
    f.type = 'D';
    EXPECT_EQ(bytesOf([&](FILE *file) { Grafic_Bar_Profile(file, &f, 0, 0, 10, 10); }), "");
    EXPECT_EQ(bytesOf([&](FILE *file) { Grafic_Bar_Profile(file, nullptr, 0, 0, 10, 10); }), "");
    Grafic_Bar_Profile(nullptr, &f, 0, 0, 10, 10);
}

TEST_F(ProfileGrafic, ModelInItsStyleWithoutInnerJointsTopFaceUp)
{
    const STEEL_PROFILE *ipe = Find_Steel_Profile("IPE300");
    ASSERT_NE(ipe, nullptr);
    ModelPtr m(Make_Profile_Section_Model(ipe), Free_Section_Model);
    Set_Profile_Grafic_Style(1, 2, 3, 4, 5, 6, 3, 7);
    const std::string s = bytesOf([&](FILE *file) { Grafic_Section_Model(file, m.get(), 0, 0, 30, 30); });
    EXPECT_EQ(s.rfind("  4 3\n 20 7\n 61\n 50 1 2 3\n 59\n 20 33\n 60\n 18 ", 0), 0u) << s.substr(0, 80);
    EXPECT_NE(s.find(" 61\n 50 4 5 6\n 60\n"), std::string::npos);
    // s = min(30/15, 30/30) = 1; a point (y, z) goes to (15 − y, 30 − z): the top face z = 0 is
    // at the top of the rectangle (graphic y = 30).
    const std::vector<Edge> e = edges(s);
    ASSERT_FALSE(e.empty());
    double top = -1, bottom = 99;
    for (const Edge &k : e) {
        top = std::max({top, k.ya, k.yb});
        bottom = std::min({bottom, k.ya, k.yb});
    }
    EXPECT_NEAR(top, 30, 1e-6);
    EXPECT_NEAR(bottom, 0, 1e-6);
    // No edge ends on a node where the web meets a flange: the joint edges are left out.
    int all = 0;
    for (int j = 0; j < m->line_count; ++j)
        all += m->lines[j]->outline_count;
    EXPECT_LT(static_cast<int>(e.size()), all);
    for (int i = 0; i < m->node_count; ++i) {
        const SECTION_NODE *n = m->nodes[i];
        if (n->line_count < 2)
            continue;
        const double x = 15 - n->y, y = 30 - n->z;
        for (const Edge &k : e) {
            EXPECT_FALSE(std::hypot(k.xa - x, k.ya - y) < 1e-6 || std::hypot(k.xb - x, k.yb - y) < 1e-6)
                << "edge at node " << i;
        }
    }
    // The web-to-flange joint at (7.5, tf/2) would show as a horizontal edge crossing the web.
    for (const Edge &k : e)
        EXPECT_FALSE(std::fabs(k.ya - k.yb) < 1e-9 && std::min(k.xa, k.xb) < 7.5 && std::max(k.xa, k.xb) > 7.5 &&
                     k.ya < 29.9 && k.ya > 0.1)
            << k.xa << " " << k.ya << " " << k.xb << " " << k.yb;
    // The named profile through the catalogue writes the same.
    EXPECT_EQ(bytesOf([&](FILE *file) { Grafic_Steel_Profile(file, "IPE300", 0, 0, 30, 30); }), s);
    EXPECT_EQ(bytesOf([&](FILE *file) { Grafic_Steel_Profile(file, "NOSUCH1", 0, 0, 30, 30); }), "");
    EXPECT_EQ(bytesOf([&](FILE *file) { Grafic_Section_Model(file, nullptr, 0, 0, 30, 30); }), "");
}

TEST_F(ProfileGrafic, OutlineSetOuterContourAndHole)
{
    Begin_Outlines(2, 1);
    Next_Outline();
    const double outer[4][2] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
    for (const auto &p : outer) Add_Outline_Point(p[0], p[1], 0);
    Close_Outline(1);
    Next_Outline();
    for (const auto &p : outer) Add_Outline_Point(1 + p[0] * 0.9, 1 + p[1] * 0.8, 0);
    Close_Outline(-1);
    ASSERT_EQ(Finish_Outlines(), 1);
    const std::string s = bytesOf([&](FILE *file) { Grafic_Section_Outlines(file, 0, 0, 40, 40); });
    EXPECT_EQ(s.rfind(" 4 2\n 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 4\n", 0), 0u) << s.substr(0, 60);
    EXPECT_NE(s.find(" 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 4\n"), std::string::npos);
    EXPECT_EQ(edges(s).size(), 8u);
    // s = 2: the outer contour's corner (0, 0) is at (40, 20), (20, 10) at (0, 0).
    EXPECT_NE(s.find("\n 40.000000 20.000000\n"), std::string::npos);
    EXPECT_NE(s.find("\n 0.000000 0.000000\n"), std::string::npos);
    Free_Section_Outlines();
    EXPECT_EQ(bytesOf([&](FILE *file) { Grafic_Section_Outlines(file, 0, 0, 40, 40); }), "");
}

}  // namespace
