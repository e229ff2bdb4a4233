// Sections given by their dimensions: node and wall counts and the walls at each node for every
// builder, circular and elliptical tubes, the closed forms that the twin-web and girder builders
// fall back to, the eight cases of the twin-web girder with bottom plates, and the outlines of
// the box, tube and welded I with their areas.
#include "orvoextr/stab/secmodel.h"
#include "orvoextr/stab/secoutline.h"
#include "orvoextr/stab/tests/sectionmodelfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;
ModelPtr own(SECTION_MODEL *m) { return ModelPtr(m, Free_Section_Model); }

std::vector<int> lineCounts(const SECTION_MODEL *m)
{
    std::vector<int> c;
    for (int i = 0; i < m->node_count; ++i)
        c.push_back(m->nodes[i]->line_count);
    return c;
}

TEST(ParametricModels, CountsOfEveryBuilder)
{
    const struct {
        const char *name;
        std::function<SECTION_MODEL *()> make;
        int nodes, walls;
        std::vector<int> counts;
    } cases[] = {
        {"I", [] { return Make_Unequal_I_Model(30, 20, 10, 2, 1.5, 1); }, 6, 5, {1, 3, 1, 1, 3, 1}},
        {"box", [] { return Make_Box_Model(20, 10, 1, 1); }, 4, 4, {2, 2, 2, 2}},
        {"channel", [] { return Make_Channel_Model(20, 8, 1, 0.8); }, 4, 3, {2, 1, 2, 1}},
        {"tee", [] { return Make_Tee_Model(10, 10, 1, 1); }, 4, 3, {1, 3, 1, 1}},
        {"angle", [] { return Make_Angle_Model(10, 8, 1, 1); }, 3, 2, {1, 2, 1}},
        {"Z", [] { return Make_Z_Model(20, 12, 1, 1); }, 4, 3, {1, 2, 2, 1}},
        {"flat", [] { return Make_Flat_Model(10, 1); }, 2, 1, {1, 1}},
        {"tube", [] { return Make_Tube_Model(10, 10, 1); }, 2, 2, {2, 2}},
        {"ellipse", [] { return Make_Tube_Model(10, 6, 1); }, 4, 4, {2, 2, 2, 2}},
        {"twin webs", [] { return Make_Twin_Web_Model(20, 30, 1, 1, 5); }, 8, 8, {1, 3, 3, 1, 1, 3, 3, 1}},
        {"twin webs e = tw/2", [] { return Make_Twin_Web_Model(20, 30, 1, 1, 0.5); }, 4, 4, {2, 2, 2, 2}},
        {"girder both", [] { return Make_Box_Girder_Model(40, 30, 1, 1, 1, 5, 4); }, 8, 8, {1, 3, 3, 1, 3, 3, 1, 1}},
        {"girder overhangs", [] { return Make_Box_Girder_Model(40, 30, 1, 1, 1, 5, 0.5); }, 6, 6, {1, 3, 3, 1, 2, 2}},
        {"girder raised", [] { return Make_Box_Girder_Model(40, 30, 1, 1, 1, 0.5, 4); }, 6, 6, {2, 2, 3, 3, 1, 1}},
    };
    for (const auto &c : cases) {
        ModelPtr m = own(c.make());
        ASSERT_NE(m, nullptr) << c.name;
        EXPECT_EQ(m->node_count, c.nodes) << c.name;
        EXPECT_EQ(m->line_count, c.walls) << c.name;
        EXPECT_EQ(lineCounts(m.get()), c.counts) << c.name;
    }
}

TEST(ParametricModels, TubesAndFallbackBoxes)
{
    ModelPtr tube = own(Make_Tube_Model(10, 10, 1));
    for (int j = 0; j < 2; ++j)
        EXPECT_DOUBLE_EQ(tube->lines[j]->rise, -4.5);
    EXPECT_EQ(tube->nodes[0]->y, 9.5);
    EXPECT_EQ(tube->nodes[1]->y, 0.5);
    ModelPtr ellipse = own(Make_Tube_Model(10, 6, 1));
    for (int j = 0; j < 4; ++j)
        EXPECT_NE(ellipse->lines[j]->rise, 0.0) << j;

    // Girder without overhangs and raised plate = the box of the same plates.
    ModelPtr box = own(Make_Box_Model(20, 10, 1, 0.8));
    ModelPtr girder = own(Make_Box_Girder_Model(20, 10, 1, 1, 0.8, 0.4, 0.5));
    ASSERT_EQ(girder->node_count, 4);
    ASSERT_EQ(girder->line_count, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(girder->nodes[i]->y, box->nodes[i]->y) << i;
        EXPECT_DOUBLE_EQ(girder->nodes[i]->z, box->nodes[i]->z) << i;
        EXPECT_EQ(girder->lines[i]->start, box->lines[i]->start) << i;
        EXPECT_EQ(girder->lines[i]->end, box->lines[i]->end) << i;
        EXPECT_EQ(girder->lines[i]->t_start, box->lines[i]->t_start) << i;
    }
    ModelPtr twin = own(Make_Twin_Web_Model(20, 10, 1, 1, 0.5));
    EXPECT_EQ(twin->nodes[0]->y, 10.0);
    EXPECT_EQ(twin->nodes[3]->z, 19.5);
}

TEST(ParametricModels, TwinWebGirderWithBottomPlates)
{
    // h 40, b 30, t1 1, t2 1, tw 1; f 5 overhangs, 0.5 none; g 3 outer part, 0.5 none;
    // p: 8 > g + tw/2 (inner part with outer), 2 ≤ g + tw/2; without outer 4 > tw, 1 ≤ tw.
    const struct {
        double f, g, p;
        int nodes, walls;
    } rows[] = {
        {5, 3, 8, 10, 9}, {5, 3, 2, 8, 7}, {5, 0.5, 4, 8, 7}, {5, 0.5, 1, 6, 5},
        {0.5, 3, 8, 8, 7}, {0.5, 3, 2, 6, 5}, {0.5, 0.5, 4, 6, 5}, {0.5, 0.5, 1, 4, 3},
    };
    for (const auto &r : rows) {
        const std::string tag = std::to_string(r.f) + "/" + std::to_string(r.g) + "/" + std::to_string(r.p);
        ModelPtr m = own(Make_Twin_Web_Plate_Model(40, 30, 1, 1, 1, r.f, r.g, r.p));
        ASSERT_NE(m, nullptr) << tag;
        EXPECT_EQ(m->node_count, r.nodes) << tag;
        EXPECT_EQ(m->line_count, r.walls) << tag;
        for (int i = 0; i < m->node_count; ++i)
            EXPECT_GT(m->nodes[i]->line_count, 0) << tag << " node " << i;
        // Bottom nodes right to left.
        const int top = r.f > 0.5 ? 4 : 2;
        for (int i = top + 1; i < m->node_count; ++i)
            EXPECT_LT(m->nodes[i]->y, m->nodes[i - 1]->y) << tag << " node " << i;
    }
    // No overhang, inner part only: the plate runs from the web to p from the top plate's edge.
    ModelPtr m = own(Make_Twin_Web_Plate_Model(40, 30, 1, 1, 1, 0.5, 0.5, 4));
    EXPECT_DOUBLE_EQ(m->nodes[2]->y, 29.5);  // right web foot
    EXPECT_DOUBLE_EQ(m->nodes[3]->y, 26);    // b − p
    EXPECT_DOUBLE_EQ(m->nodes[4]->y, 4);     // p
    EXPECT_DOUBLE_EQ(m->nodes[5]->y, 0.5);
    EXPECT_DOUBLE_EQ(m->nodes[3]->z, 39.5);
}

TEST(ParametricModels, OutlinesOfBoxTubeAndWeldedI)
{
    ModelPtr box = own(Make_Box_Model(20, 10, 1, 1));
    ASSERT_EQ(Make_Section_Outlines(box.get(), 1), 1);
    ASSERT_EQ(Get_Outline_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Outline_Contour_Area(0, 0), 200, 1e-9);
    EXPECT_NEAR(Get_Outline_Contour_Area(0, 1), -144, 1e-9);
    EXPECT_NEAR(Get_Outline_Area(0), 56, 1e-9);

    ModelPtr tube = own(Make_Tube_Model(10, 10, 1));
    ASSERT_EQ(Make_Section_Outlines(tube.get(), 2), 1);
    EXPECT_NEAR(Get_Outline_Contour_Area(0, 0), 25 * PI, 1e-6);
    EXPECT_NEAR(Get_Outline_Contour_Area(0, 1), -16 * PI, 1e-6);
    EXPECT_NEAR(Get_Outline_Area(0), 9 * PI, 1e-6);

    // Welded I: 20·2 + 10·1.5 + (30 − 3.5)·1 = 81.5 (no fillets); one contour, no hole.
    ModelPtr i = own(Make_Unequal_I_Model(30, 20, 10, 2, 1.5, 1));
    ASSERT_EQ(Make_Section_Outlines(i.get(), 1), 1);
    EXPECT_EQ(Get_Outline_Hole_Count(0), 0);
    EXPECT_NEAR(Get_Outline_Area(0), 81.5, 1e-9);
    Free_Section_Outlines();
}

}  // namespace
