// Section outlines: contours with holes joined from section models (areas against closed forms),
// arcs kept as rises, the arc-segment area and the point test, the outline builder's reversal,
// arc subdivision, circles and holes, and the read operations' index checks.
#include "orvoextr/stab/secmodel.h"
#include "orvoextr/stab/secoutline.h"
#include "orvoextr/stab/stprofil.h"
#include "orvoextr/stab/tests/sectionmodelfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

const double PI = 3.14159265358979323846;

// Closed box by its centre lines: outer h × b, wall thickness t.
ModelPtr boxModel(double b, double h, double t)
{
    ModelPtr m(New_Section_Model(4, 4), Free_Section_Model);
    const double y0 = t / 2, y1 = b - t / 2, z0 = t / 2, z1 = h - t / 2;
    Set_Section_Model_Node(m.get(), 0, y0, z0);
    Set_Section_Model_Node(m.get(), 1, y1, z0);
    Set_Section_Model_Node(m.get(), 2, y1, z1);
    Set_Section_Model_Node(m.get(), 3, y0, z1);
    for (int j = 0; j < 4; ++j)
        Set_Section_Model_Line(m.get(), j, j, (j + 1) % 4, 0, t, t, 0, 0, 0, 0, 0, 0);
    return m;
}

// Round tube of outer diameter d and wall t as two half-circle walls.
ModelPtr tubeModel(double d, double t)
{
    ModelPtr m(New_Section_Model(2, 2), Free_Section_Model);
    const double r = (d - t) / 2;
    Set_Section_Model_Node(m.get(), 0, d / 2 - r, d / 2);
    Set_Section_Model_Node(m.get(), 1, d / 2 + r, d / 2);
    Set_Section_Model_Line(m.get(), 0, 0, 1, -r, t, t, 0, 0, 0, 0, 0, 0);
    Set_Section_Model_Line(m.get(), 1, 1, 0, -r, t, t, 0, 0, 0, 0, 0, 0);
    return m;
}

class SectionOutlines : public ::testing::Test {
  protected:
    void TearDown() override { Free_Section_Outlines(); }
};

TEST_F(SectionOutlines, ArcSegmentArea)
{
    EXPECT_NEAR(Arc_Segment_Area(-1, 0, 1, 0, -1), 1.570796327, 1e-9);
    EXPECT_NEAR(Arc_Segment_Area(-1, 0, 1, 0, 1), -1.570796327, 1e-9);
    EXPECT_EQ(Arc_Segment_Area(0, 0, 0.00005, 0, 1), 0.0);
    // Minor arc, chord 2, rise 0.5: R = 1.25, θ = 2·asin(0.8), chord distance 0.75.
    const double theta = 2 * std::asin(0.8);
    const double minor = (1.5625 * theta - 2 * 0.75) / 2;
    EXPECT_NEAR(Arc_Segment_Area(0, 0, 2, 0, 0.5), -minor, 1e-9);
    // Major arc, chord 2, rise −2: R = 1.25 as well, so the circle less the minor segment.
    EXPECT_NEAR(Arc_Segment_Area(0, 0, 2, 0, -2), PI * 1.5625 - minor, 1e-8);
}

TEST_F(SectionOutlines, BuilderReversesCountsAndTestsPoints)
{
    // Unit square clockwise (area −1) with a rise on its first edge, closed with sign +1.
    ASSERT_EQ(Begin_Outlines(1, 2), 1);
    Add_Outline_Point(9, 9, 0);  // before Next_Outline: ignored
    Next_Outline();
    Add_Outline_Point(0, 0, 0.1);
    Add_Outline_Point(0, 1, 0);
    Add_Outline_Point(1, 1, 0);
    Add_Outline_Point(1, 0, 0);
    Close_Outline(1);
    Add_Outline_Point(5, 5, 0);  // after closing: ignored
    ASSERT_EQ(Finish_Outlines(), 1);
    ASSERT_EQ(Get_Outline_Point_Count(0, 0), 4);
    // Reversed: (0,0) (1,0) (1,1) (0,1); the rise of the edge (0,0)-(0,1) now belongs to (0,1)
    // (the edge (0,1)→(0,0)) with its sign changed.
    const double ys[] = {0, 1, 1, 0}, zs[] = {0, 0, 1, 1}, rises[] = {0, 0, 0, -0.1};
    for (int k = 0; k < 4; ++k) {
        double y = -1, z = -1, u = -1;
        ASSERT_EQ(Get_Outline_Point(0, 0, k, &y, &z, &u), 1);
        EXPECT_EQ(y, ys[k]) << k;
        EXPECT_EQ(z, zs[k]) << k;
        EXPECT_DOUBLE_EQ(u, rises[k]) << k;
    }
    const double seg = Arc_Segment_Area(0, 1, 0, 0, -0.1);
    EXPECT_GT(seg, 0.0);
    EXPECT_NEAR(Get_Outline_Contour_Area(0, 0), 1 + seg, 1e-12);

    const OUTLINE_POINT *c = Get_Outline_Contour(0, 0);
    EXPECT_EQ(Point_In_Outline(c, 0.5, 0.5), 1);
    EXPECT_EQ(Point_In_Outline(c, 1, 1), 0);  // on a vertex
    EXPECT_EQ(Point_In_Outline(c, 1.5, 0.5), 0);
    EXPECT_EQ(Point_In_Outline(c, -0.5, 0.5), 0);
}

TEST_F(SectionOutlines, HalfCircleEdgeSubdivision)
{
    const struct {
        int mode, points;
    } cases[] = {{1, 2 + 31}, {0, 2 + 13}, {2, 2}};
    for (const auto &t : cases) {
        Begin_Outlines(1, t.mode);
        Next_Outline();
        Add_Outline_Point(-1, 0, -1);  // half circle on the −z side, then the chord back
        Add_Outline_Point(1, 0, 0);
        Close_Outline(0);
        ASSERT_EQ(Finish_Outlines(), 1) << t.mode;  // the area stays that of the exact arc
        EXPECT_NEAR(Get_Outline_Area(0), PI / 2, 1e-8) << t.mode;
        ASSERT_EQ(Get_Outline_Point_Count(0, 0), t.points) << t.mode;
        double y, z, u;
        Get_Outline_Point(0, 0, 0, &y, &z, &u);
        EXPECT_EQ(u, t.mode == 2 ? -1.0 : 0.0);
        if (t.mode == 2)
            continue;
        // The polyline stays on the −z side, reaches the arc's middle and its area is near π/2.
        double poly = 0, zmin = 0;
        for (int k = 0; k < t.points; ++k) {
            double y1, z1, y2, z2;
            Get_Outline_Point(0, 0, k, &y1, &z1, &u);
            Get_Outline_Point(0, 0, (k + 1) % t.points, &y2, &z2, &u);
            poly += (y1 * z2 - z1 * y2) / 2;
            zmin = std::min(zmin, z1);
        }
        EXPECT_NEAR(poly, PI / 2, 0.01) << t.mode;
        EXPECT_NEAR(zmin, -1.0, 0.01) << t.mode;
    }
}

TEST_F(SectionOutlines, CircleOutline)
{
    const struct {
        int mode, points;
        double rise;
    } cases[] = {{2, 2, -1}, {1, 60, 0}, {0, 24, 0}};
    for (const auto &t : cases) {
        ASSERT_EQ(Make_Circle_Outline(2, t.mode), 1);
        EXPECT_EQ(Get_Outline_Point_Count(0, 0), t.points);
        EXPECT_DOUBLE_EQ(Get_Outline_Area(0), 3.141592);
        EXPECT_DOUBLE_EQ(Get_Outlines_Total_Area(), 3.141592);
        double y, z, u;
        ASSERT_EQ(Get_Outline_First_Point(0, 0, &y, &z, &u), 1);
        EXPECT_EQ(y, 1.0);
        EXPECT_EQ(u, t.rise);
        double e[4];
        ASSERT_EQ(Get_Outlines_Extent(&e[0], &e[1], &e[2], &e[3]), 1);
        EXPECT_EQ(e[0], -1.0);
        EXPECT_EQ(e[3], 1.0);
    }
    EXPECT_EQ(Make_Circle_Outline(0, 1), 0);
    EXPECT_EQ(Get_Outline_Count(), 0);
}

TEST_F(SectionOutlines, HolesOnlyInsideTheirOuterContourAndUnclosedContours)
{
    Begin_Outlines(4, 2);
    auto square = [](double y0, double z0, double s, int sign) {
        Next_Outline();
        Add_Outline_Point(y0, z0, 0);
        Add_Outline_Point(y0 + s, z0, 0);
        Add_Outline_Point(y0 + s, z0 + s, 0);
        Add_Outline_Point(y0, z0 + s, 0);
        if (sign)
            Close_Outline(sign);
    };
    square(0, 0, 10, 1);
    square(2, 2, 4, -1);    // hole inside
    square(20, 20, 2, -1);  // hole outside every outer contour
    square(30, 0, 5, 0);    // never closed
    ASSERT_EQ(Finish_Outlines(), 1);
    EXPECT_EQ(Get_Outline_Hole_Count(0), 1);
    EXPECT_DOUBLE_EQ(Get_Outline_Area(0), 100 - 16);
    EXPECT_DOUBLE_EQ(Get_Outlines_Total_Area(), 84);
    EXPECT_DOUBLE_EQ(Get_Outline_Contour_Area(0, 1), -16);
    double e[4];
    Get_Outlines_Extent(&e[0], &e[1], &e[2], &e[3]);
    EXPECT_EQ(e[1], 22.0);  // the unattached hole is still a contour; the unclosed one is not

    // Index out of range: 0 and outputs unchanged.
    double y = 7, z = 7, u = 7;
    EXPECT_EQ(Get_Outline_Point(0, 2, 0, &y, &z, &u), 0);
    EXPECT_EQ(Get_Outline_Point(1, 0, 0, &y, &z, &u), 0);
    EXPECT_EQ(Get_Outline_Point(0, 0, 4, &y, &z, &u), 0);
    EXPECT_EQ(Get_Outline_First_Point(-1, 0, &y, &z, &u), 0);
    EXPECT_EQ(y + z + u, 21.0);
    EXPECT_EQ(Get_Outline_Hole_Count(3), 0);
    EXPECT_EQ(Get_Outline_Point_Count(0, -1), 0);

    Free_Section_Outlines();
    EXPECT_EQ(Get_Outline_Count(), 0);
    EXPECT_EQ(Get_Outlines_Extent(&e[0], &e[1], &e[2], &e[3]), 0);
    EXPECT_EQ(Get_Outlines_Total_Area(), 0.0);
}

TEST_F(SectionOutlines, ModelAreasAgainstClosedForms)
{
    // I section with root fillets: A = 2·b·tf + (h − 2·tf)·tw + (4 − π)·r² (IPE 300: 53.81 cm²).
    const STEEL_PROFILE *ipe = Find_Steel_Profile("IPE300");
    ASSERT_NE(ipe, nullptr);
    ModelPtr i(Make_Profile_Section_Model(ipe), Free_Section_Model);
    ASSERT_EQ(Make_Section_Outlines(i.get(), 1), 1);
    EXPECT_EQ(Get_Outline_Hole_Count(0), 0);
    const double aI = 2 * 15 * 1.07 + (30 - 2 * 1.07) * 0.71 + (4 - PI) * 1.5 * 1.5;
    EXPECT_NEAR(aI, 53.81, 0.005);
    EXPECT_NEAR(Get_Outline_Area(0), aI, 0.01);  // fillets as polylines

    // Box 20 × 10, walls 1: outer 200, hole −144, entry 56 (the wall area).
    ModelPtr box = boxModel(20, 10, 1);
    ASSERT_EQ(Make_Section_Outlines(box.get(), 0), 1);
    ASSERT_EQ(Get_Outline_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Outline_Contour_Area(0, 0), 200, 1e-9);
    EXPECT_NEAR(Get_Outline_Contour_Area(0, 1), -144, 1e-9);
    EXPECT_NEAR(Get_Outline_Area(0), 56, 1e-9);
    EXPECT_EQ(Get_Outline_Point_Count(0, 0), 4);
    EXPECT_EQ(Get_Outline_Point_Count(0, 1), 4);
    // Points relative to the centroid (10, 5).
    double e[4];
    ASSERT_EQ(Get_Outlines_Extent(&e[0], &e[1], &e[2], &e[3]), 1);
    EXPECT_NEAR(e[0], -10, 1e-9);
    EXPECT_NEAR(e[3], 5, 1e-9);

    // Tube 10 × 1 with arcs kept as rises: outer 25π, hole −16π, entry 9π; no arc-middle mark.
    ModelPtr tube = tubeModel(10, 1);
    ASSERT_EQ(Make_Section_Outlines(tube.get(), 2), 1);
    ASSERT_EQ(Get_Outline_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Outline_Contour_Area(0, 0), 25 * PI, 1e-6);
    EXPECT_NEAR(Get_Outline_Contour_Area(0, 1), -16 * PI, 1e-6);
    EXPECT_NEAR(Get_Outline_Area(0), 28.274333882, 1e-6);
    for (int n = 0; n < 2; ++n)
        for (const OUTLINE_POINT *p = Get_Outline_Contour(0, n); p; p = p->next)
            EXPECT_EQ(p->arc_middle, 0);

    // Angle L 100 × 10 (other series than 60): root fillet r1 and toe roundings r2 on the inner
    // face: 19 + (r1² − 2·r2²)·(1 − π/4) = 19.154 cm².
    ModelPtr l = profileModel('L', 32, {{0, 10}, {1, 10}, {2, 1}, {26, 1.2f}, {27, 0.6f}});
    ASSERT_EQ(Make_Section_Outlines(l.get(), 1), 1);
    EXPECT_NEAR(Get_Outline_Area(0), 19 + (1.44 - 0.72) * (1 - PI / 4), 0.005);

    // No model, a model without walls: 0 and the set emptied.
    ModelPtr none(New_Section_Model(1, 0), Free_Section_Model);
    EXPECT_EQ(Make_Section_Outlines(none.get(), 1), 0);
    EXPECT_EQ(Get_Outline_Count(), 0);
    EXPECT_EQ(Make_Section_Outlines(nullptr, 1), 0);
}

TEST_F(SectionOutlines, WallPolygonsAndExtentOfTheModel)
{
    ModelPtr box = boxModel(20, 10, 1);
    ASSERT_EQ(Section_Model_To_DWQB(box.get()), 1);
    EXPECT_NEAR(box->y_min, 0, 1e-9);
    EXPECT_NEAR(box->y_max, 20, 1e-9);
    EXPECT_NEAR(box->z_min, 0, 1e-9);
    EXPECT_NEAR(box->z_max, 10, 1e-9);
    for (int j = 0; j < 4; ++j) {
        const SECTION_LINE *w = box->lines[j];
        ASSERT_GE(w->outline_count, 4) << j;
        // Every wall polygon encloses the wall's thickness times its length in the corner cut.
        double a = 0;
        for (int k = 0; k < w->outline_count; ++k) {
            const int n = (k + 1) % w->outline_count;
            a += (w->outline_y[k] * w->outline_z[n] - w->outline_z[k] * w->outline_y[n]) / 2;
        }
        EXPECT_NEAR(std::fabs(a), j % 2 == 0 ? 19.0 : 9.0, 1e-9) << j;
    }
    // A second run replaces the polygons (no leak: the model frees them).
    ASSERT_EQ(Section_Model_To_DWQB(box.get()), 1);
    EXPECT_EQ(Section_Model_To_DWQB(nullptr), 0);
}

TEST_F(SectionOutlines, DumpOfTheCollectedPieces)
{
    ModelPtr m(New_Section_Model(2, 1), Free_Section_Model);
    Set_Section_Model_Node(m.get(), 0, 0, 0);
    Set_Section_Model_Node(m.get(), 1, 10, 0);
    Set_Section_Model_Line(m.get(), 0, 0, 1, 0, 2, 2, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(Collect_Section_Outline_Pieces(m.get(), 1), 0);
    testing::internal::CaptureStdout();
    Dump_Outline_Pieces();
    const std::string out = testing::internal::GetCapturedStdout();
    // Flat wall 10 × 2 about its centroid (5, 0): one face forward, the other back.
    EXPECT_EQ(out, std::string(57, '-') + "\n" +
                       "TMP POLY 0:\n"
                       "    ( 0) ->  -5.000  -1.000 s=0.000000\n"
                       "    ( 1) ->   5.000  -1.000 s=0.000000\n"
                       "TMP POLY 1:\n"
                       "    ( 0) ->   5.000   1.000 s=0.000000\n"
                       "    ( 1) ->  -5.000   1.000 s=0.000000\n");
    EXPECT_EQ(Join_Section_Outlines(m.get(), 1), 1);
    EXPECT_NEAR(Get_Outline_Area(0), 20, 1e-9);
}

}  // namespace
