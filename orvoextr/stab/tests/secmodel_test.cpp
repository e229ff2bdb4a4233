// Section models: the setters' index checks, the catalogue builders by type letter (parallel and
// sloped flanges, the channel's reference distance, angle fillets, tee stems, tubes, flat bars,
// letters without a model) and the four-arc ellipse.
#include "kvtlib/kvtmem.h"
#include "orvoextr/stab/secmodel.h"
#include "orvoextr/stab/stprofil.h"
#include "orvoextr/stab/tests/sectionmodelfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Checks the models of cross sections, which consist of nodes joined by lines that carry
// thickness, inclination, fillets and the rise of an arc. Models are made by hand through the
// index-checked setters or from catalogue records whose type letter selects the builder. Expected
// positions are mostly recomputed from the profile's dimensions, so the tests also spell out the
// geometry behind each builder. Each node counts the lines that meet in it, and these counts serve
// to check how a model is connected. Lengths are in centimetres and angles in degrees.
TEST(SectionModel, SettersCheckTheirIndices)
{
    ModelPtr m(New_Section_Model(2, 1), Free_Section_Model);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->nodes[1]->line_count, 0);
    EXPECT_EQ(Set_Section_Model_Node(m.get(), 2, 1, 1), 0);
    EXPECT_EQ(Set_Section_Model_Node(m.get(), -1, 1, 1), 0);
    EXPECT_EQ(Set_Section_Model_Node(nullptr, 0, 1, 1), 0);
    EXPECT_EQ(Set_Section_Model_Node(m.get(), 1, 3, 4), 1);
    EXPECT_EQ(m->nodes[1]->y, 3.0);
    // An end node equal to node_count: nothing changes.
    EXPECT_EQ(Set_Section_Model_Line(m.get(), 0, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Set_Section_Model_Line(m.get(), 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Set_Section_Model_Line(m.get(), 0, -1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(m->nodes[0]->line_count, 0);
    EXPECT_EQ(m->nodes[1]->line_count, 0);
    EXPECT_EQ(Set_Section_Model_Line(m.get(), 0, 0, 1, -2, 1, 0.5, 10, 20, 1, 2, 3, 4), 1);
    EXPECT_EQ(m->nodes[0]->line_count, 1);
    EXPECT_EQ(m->nodes[1]->line_count, 1);
    EXPECT_EQ(m->lines[0]->rise, -2.0);
    EXPECT_EQ(m->lines[0]->t_end, 0.5);
    EXPECT_EQ(m->lines[0]->fillet_2_end, 4.0);
    Free_Section_Model(nullptr);
}

TEST(SectionModel, FailedAllocationLeavesNothing)
{
    // Each round lets a different one of the allocations fail. The number of live blocks must be
    // the same as before, so whatever was already allocated has to be given back at every stage.
    for (int failAt = 1; failAt <= 5; ++failAt) {
        const long before = KVTMemLiveBlocks();
        KVTMemFailAt(failAt);
        SECTION_MODEL *m = New_Section_Model(3, 2);  // five blocks, each may fail
        // Switches the forced failure off again before anything else runs; left on, it could
        // strike an unrelated allocation.
        KVTMemFailAt(0);
        EXPECT_EQ(m, nullptr) << failAt;
        EXPECT_EQ(KVTMemLiveBlocks(), before) << failAt;
        Free_Section_Model(m);
    }
    STEEL_PROFILE p{};
    p.type = 'D';
    p.values[0] = 10;
    // Here the failure happens inside the catalogue builder, which has to pass the null on and not
    // fill in a model it did not get.
    KVTMemFailAt(3);
    EXPECT_EQ(Make_Profile_Section_Model(&p), nullptr);
    KVTMemFailAt(0);
}

TEST(SectionModel, DoubleTWithParallelAndSlopedFlanges)
{
    // IPE-like: h 30, b 15, tw 0.71, tf 1.07, r1 1.5.
    ModelPtr m = profileModel('D', 1, {{0, 30}, {1, 15}, {2, 0.71f}, {3, 1.07f}, {26, 1.5f}});
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->node_count, 6);
    ASSERT_EQ(m->line_count, 5);
    // Nodes 1 and 4 join two flange halves and the web, the other four are flange tips. The sum is
    // 10, two ends for each of the five lines.
    const int counts[] = {1, 3, 1, 1, 3, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m->nodes[i]->line_count, counts[i]) << i;
    for (int j : {0, 1, 3, 4}) {
        EXPECT_NEAR(m->lines[j]->t_start, 1.07, 1e-6) << j;
        EXPECT_NEAR(m->lines[j]->t_end, 1.07, 1e-6) << j;
        EXPECT_EQ(m->lines[j]->angle_start, 0.0) << j;
    }
    const SECTION_LINE *web = m->lines[2];
    EXPECT_NEAR(m->nodes[web->start]->y, 7.5, 1e-6);
    // The web runs between the centre lines of the flanges, half a flange thickness inside each
    // face: 1.07 / 2 = 0.535.
    EXPECT_NEAR(m->nodes[web->start]->z, 0.535, 1e-6);
    EXPECT_NEAR(m->nodes[web->end]->z, 30 - 0.535, 1e-6);
    EXPECT_NEAR(web->fillet_1_start, 1.5, 1e-6);
    EXPECT_NEAR(m->lines[0]->fillet_2_end, 1.5, 1e-6);

    // 14 % flange slope: α = atan(0.14)/2, the thickness tf at a quarter of the width.
    m = profileModel('D', 5, {{0, 20}, {1, 9}, {2, 0.75f}, {3, 1.13f}, {37, 14}});
    // The outer face is level and the inner one slopes by 14 %, so the centre line between them is
    // inclined by half the angle.
    const double alpha = std::atan(0.14) / 2, t = std::tan(alpha);
    // At a quarter of the width the centre line lies at 1.13 / 2 = 0.565. Over the 2.25 to either
    // side it moves by 2.25 * 0.06966 = 0.157, to about 0.408 at the tip and 0.722 at the web.
    const double zTip = 1.13 / 2 - 9.0 / 4 * t, zWeb = 1.13 / 2 + 9.0 / 4 * t;
    EXPECT_NEAR(m->nodes[0]->z, zTip, 1e-6);
    EXPECT_NEAR(m->nodes[1]->z, zWeb, 1e-6);
    EXPECT_NEAR(m->nodes[4]->z, 20 - zWeb, 1e-6);
    EXPECT_NEAR(m->lines[0]->t_start, 2 * zTip / std::cos(alpha), 1e-6);
    EXPECT_NEAR(m->lines[0]->t_end, 2 * zWeb / std::cos(alpha), 1e-6);
    EXPECT_NEAR(m->lines[0]->angle_start, alpha * 57.29577951308232, 1e-9);
    EXPECT_NEAR(m->lines[1]->angle_start, -alpha * 57.29577951308232, 1e-9);
    EXPECT_NEAR(m->lines[3]->angle_start, -alpha * 57.29577951308232, 1e-9);
    EXPECT_NEAR(m->lines[4]->angle_start, alpha * 57.29577951308232, 1e-9);
}

TEST(SectionModel, ChannelReferenceDistanceBySeriesAndHeight)
{
    // e = b/2 up to a height of 300 mm (h 30 cm), (b − tw/2)/2 above it.
    const double b = 10, tw = 1, tf = 1.6, slope = 5;
    const double t = std::tan(std::atan2(slope, 100.0) / 2), q = b - tw / 2;
    for (float h : {30.0f, 32.0f}) {
        ModelPtr m = profileModel('U', 15, {{0, h}, {1, float(b)}, {2, float(tw)}, {3, float(tf)}, {37, float(slope)}});
        ASSERT_NE(m, nullptr);
        // The limit itself belongs to the lower range: h = 30 gives e = 5, h = 32 gives e = 9.5 /
        // 2 = 4.75. With t = 0.02498 the tip node lies at about 0.6751 and 0.6813, far enough
        // apart for the tolerance to tell the two rules.
        const double e = h > 30 ? q / 2 : b / 2;
        EXPECT_NEAR(m->nodes[0]->z, tf / 2 - e * t, 1e-6) << h;
        EXPECT_NEAR(m->nodes[1]->z, tf / 2 + (q - e) * t, 1e-6) << h;
        EXPECT_NEAR(m->nodes[1]->y, q, 1e-6);
        EXPECT_EQ(m->nodes[1]->line_count, 2);
    }
    // The height is 30 again, where series 15 takes b/2, so only the series number can cause the
    // different result.
    ModelPtr m = profileModel('U', 16, {{0, 30}, {1, float(b)}, {2, float(tw)}, {3, float(tf)}, {37, float(slope)}});
    EXPECT_NEAR(m->nodes[0]->z, tf / 2 - q / 2 * t, 1e-6);  // series 16 always from Q/2
}

TEST(SectionModel, AngleTeeTubeFlatAndLettersWithoutModel)
{
    // Series 60 with r3 = 0: side-2 fillets at the tips only; other series: none on side 2.
    ModelPtr m = profileModel('L', 60, {{0, 10}, {1, 10}, {2, 1}, {26, 1.2f}, {27, 0.6f}});
    EXPECT_NEAR(m->lines[0]->fillet_2_start, 0.6, 1e-6);
    EXPECT_EQ(m->lines[0]->fillet_2_end, 0.0);
    EXPECT_EQ(m->lines[1]->fillet_2_start, 0.0);
    EXPECT_NEAR(m->lines[1]->fillet_2_end, 0.6, 1e-6);
    m = profileModel('L', 60, {{0, 10}, {1, 10}, {2, 1}, {26, 1.2f}, {27, 0.6f}, {28, 0.3f}});
    EXPECT_NEAR(m->lines[0]->fillet_2_end, 0.3, 1e-6);
    m = profileModel('L', 32, {{0, 10}, {1, 10}, {2, 1}, {26, 1.2f}, {27, 0.6f}, {28, 0.3f}});
    for (int j : {0, 1}) {
        EXPECT_EQ(m->lines[j]->fillet_2_start, 0.0);
        EXPECT_EQ(m->lines[j]->fillet_2_end, 0.0);
    }
    EXPECT_NEAR(m->nodes[2]->z, 9.5, 1e-6);

    // Tee with 2 % stem slope: Δ = 2·0.01·(h − z_web).
    m = profileModel('T', 19, {{0, 10}, {1, 10}, {2, 1.1f}, {3, 1.1f}, {38, 2}});
    // The stem is 9.45 long, so the difference is 0.189: the thickness falls from 1.289 at the
    // flange to 0.911 at the free end, with the nominal 1.1 in the middle.
    const double delta = 0.02 * (10 - 0.55);
    EXPECT_NEAR(m->lines[2]->t_start, 1.1 + delta, 1e-6);
    EXPECT_NEAR(m->lines[2]->t_end, 1.1 - delta, 1e-6);
    EXPECT_NEAR(m->nodes[3]->z, 10.0, 0.0);

    // Round tube D 11.43, t 0.5: two half circles on the centre-line diameter.
    m = profileModel('K', 24, {{0, 11.43f}, {2, 0.5f}});
    ASSERT_EQ(m->line_count, 2);
    // For a half circle the rise equals the radius, here (11.43 - 0.5) / 2 = 5.465. The minus sign
    // states the side of the chord to which the arc bulges.
    for (int j : {0, 1})
        EXPECT_NEAR(m->lines[j]->rise, -(11.43 - 0.5) / 2, 1e-6);
    EXPECT_EQ(m->lines[1]->start, 1);

    m = profileModel('F', 30, {{0, 1}, {1, 10}});
    ASSERT_EQ(m->line_count, 1);
    EXPECT_NEAR(m->lines[0]->t_start, 1.0, 0.0);
    EXPECT_NEAR(m->nodes[1]->y, 10.0, 0.0);

    m = profileModel('R', 26, {{0, 20}, {1, 10}, {2, 0.5f}, {26, 1}, {27, 0.5f}});
    ASSERT_EQ(m->line_count, 4);
    // Two lines at each of the four corners: the walls form a closed ring without a free end.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m->nodes[i]->line_count, 2);

    m = profileModel('Z', 50, {{0, 30}, {1, 19}, {2, 1}, {3, 1}});
    EXPECT_NEAR(m->nodes[0]->y, 19.0, 0.0);
    EXPECT_NEAR(m->nodes[1]->y, 9.5, 0.0);

    EXPECT_EQ(profileModel('O', 30, {{0, 5}}), nullptr);
    EXPECT_EQ(profileModel('X', 1, {{0, 5}}), nullptr);
    EXPECT_EQ(profileModel(0, 1, {{0, 5}}), nullptr);
    EXPECT_EQ(Make_Profile_Section_Model(nullptr), nullptr);
}

TEST(SectionModel, FourArcEllipse)
{
    for (auto axes : {std::make_pair(10.0, 6.0), std::make_pair(6.0, 10.0)}) {
        const double ay = axes.first, az = axes.second;
        double c = 0, o = 0, ry = 0, rz = 0;
        Solve_Ellipse_Arcs(az, ay, &c, &o, &ry, &rz);
        // The point (c, o) where two arcs meet must lie on the true ellipse with the half axes ay
        // and az. Note that the solver takes az before ay.
        EXPECT_NEAR(c * c / (ay * ay) + o * o / (az * az), 1.0, 1e-12);
        // Radius of the circle that passes through the vertex (ay, 0) and the point (c, o) and has
        // its centre on the y axis; r2 is its counterpart for the vertex (0, az).
        const double r1 = ((ay - c) * (ay - c) + o * o) / (2 * (ay - c));
        const double r2 = (c * c + (az - o) * (az - o)) / (2 * (az - o));
        // This cross product vanishes when both arc centres and the meeting point lie on one line,
        // which is the condition for a common tangent there. It has the size of an area, so the
        // bound below grows with ay * ay.
        const double f = (c - (ay - r1)) * (o - (az - r2)) - c * o;
        EXPECT_LT(std::fabs(f), 1e-9 * ay * ay) << ay;
        // The rises returned are the distances from the chord to the vertex, not the radii.
        EXPECT_DOUBLE_EQ(ry, ay - c);
        EXPECT_DOUBLE_EQ(rz, az - o);
        EXPECT_GT(c, 0.0);
        EXPECT_LT(c, ay);
    }

    // E record (h 12, b 20, wall 1): the arcs pass through the vertices of the centre-line
    // ellipse and meet tangentially at the four nodes (the two arc centres and the node on one
    // line).
    ModelPtr m = profileModel('E', 44, {{0, 12}, {1, 20}, {3, 1}});
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->line_count, 4);
    double centre[4][2], middle[4][2];
    for (int j = 0; j < 4; ++j) {
        const SECTION_LINE *l = m->lines[j];
        const SECTION_NODE *a = m->nodes[l->start], *b = m->nodes[l->end];
        const double chord = std::hypot(b->y - a->y, b->z - a->z);
        // Unit normal of the chord, pointing to the side on which a positive rise lies.
        const double ny = (a->z - b->z) / chord, nz = (b->y - a->y) / chord;
        // Radius from the rise u and the chord s: (u^2 + s^2/4) / (2 |u|). A straight line with
        // rise 0 would divide by zero, so this holds for arcs only.
        const double u = l->rise, radius = (u * u + chord * chord / 4) / (2 * std::fabs(u));
        middle[j][0] = (a->y + b->y) / 2 + u * ny;
        middle[j][1] = (a->z + b->z) / 2 + u * nz;
        // The arc centre lies one radius back from the arc's middle, against the direction of the
        // rise; the sign covers both bulging directions.
        const double sign = u < 0 ? -1.0 : 1.0;
        centre[j][0] = middle[j][0] - sign * radius * ny;
        centre[j][1] = middle[j][1] - sign * radius * nz;
        EXPECT_EQ(l->t_start, 1.0);
    }
    // The outer ellipse is 20 x 12 about (10, 6). Half a wall inside it the half axes are 9.5 and
    // 5.5, so the middles of the arcs fall on z = 11.5, y = 0.5, z = 0.5 and y = 19.5.
    EXPECT_NEAR(middle[0][0], 10.0, 1e-9);
    EXPECT_NEAR(middle[0][1], 6.0 + 5.5, 1e-9);
    EXPECT_NEAR(middle[1][0], 10.0 - 9.5, 1e-9);
    EXPECT_NEAR(middle[1][1], 6.0, 1e-9);
    EXPECT_NEAR(middle[2][1], 6.0 - 5.5, 1e-9);
    EXPECT_NEAR(middle[3][0], 10.0 + 9.5, 1e-9);
    for (int j = 0; j < 4; ++j) {
        const int k = (j + 1) % 4;  // line k starts where line j ends
        const SECTION_NODE *n = m->nodes[m->lines[j]->end];
        const double cross = (centre[j][0] - n->y) * (centre[k][1] - n->z) -
                             (centre[j][1] - n->z) * (centre[k][0] - n->y);
        // Zero means that the centres of two neighbouring arcs and their shared node are in line,
        // so the outline has no kink there. The index wraps round, which includes the joint
        // between the last arc and the first.
        EXPECT_NEAR(cross, 0.0, 1e-8) << j;
        EXPECT_EQ(n->line_count, 2);
    }
}

}  // namespace
