// Geometry of imported sections: the line cache with directions and corners, the polygon cache
// with arcs subdivided, the section model of the NEWLINES walls and the print-list drawing.
#include "orvoextr/stab/qimpgeom.h"
#include "importtextfixture.h"
#include "mutools/tests/pvlbytes.h"
#include "orvoextr/stab/secdraw.h"
#include "orvoextr/stab/secmodel.h"
#include "orvoextr/stab/secoutline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class ImportGeometry : public ::testing::Test {
  protected:
    void SetUp() override { Clear_Imported_Sections(); }
    void TearDown() override
    {
        Clear_Section_Geometry_Caches();
        Clear_Imported_Sections();
        Free_Section_Outlines();
    }
};

// One wall (0, 0)-(10, 0) of thickness 2 about the centroid (no centroid values).
const char *kOneWall = "x\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n7 1 2 2\n";

TEST_F(ImportGeometry, LineCacheHoldsOneEntry)
{
    ImportedSection *e = importedEntry(1, "L", angleExportText());
    EXPECT_EQ(Prepare_Section_Lines(e), 2);
    EXPECT_EQ(Prepare_Section_Lines(e), 2);  // cached
    EXPECT_EQ(Line_Valid_Code(e, 0), 4);
    EXPECT_EQ(Line_Valid_Code(e, 1), 4);
    EXPECT_EQ(Line_Valid_Code(e, 2), 0);
    EXPECT_EQ(Line_Valid_Code(e, -1), 0);
    // The same lines in another entry: not the cached one.
    ImportedSection *copy = Copy_Imported_Section(e);
    EXPECT_EQ(Line_Valid_Code(copy, 0), 0);
    // Coordinates are taken about the centroid (7.5, 2.5): wall 2 runs from (2.5, -2.5) up.
    IMPORTED_VECTOR p{9, 0, 0}, v{};
    int flag = 0;
    ASSERT_EQ(Line_Corner(e, 1, 3, 0, &flag, &p, &v), 1);
    EXPECT_DOUBLE_EQ(p.y, 2.0);  // start (2.5, -2.5) + 0.5 (-1, 0)
    EXPECT_DOUBLE_EQ(p.z, -2.5);
    EXPECT_EQ(p.zero, 0);

    // Another entry replaces the cache; an entry that is no thin-walled section clears it.
    EXPECT_EQ(Prepare_Section_Lines(copy), 2);
    EXPECT_EQ(Line_Valid_Code(e, 0), 0);
    EXPECT_EQ(Line_Valid_Code(copy, 0), 4);
    ImportedSection *solid = importedEntry(2, "S", angleExportText());
    EXPECT_EQ(Prepare_Section_Lines(solid), 0);
    EXPECT_EQ(Line_Valid_Code(copy, 0), 0);
    // A text changed under the same entry is read again.
    EXPECT_EQ(Prepare_Section_Lines(e), 2);
    Set_Imported_Section_Text(e, kOneWall);
    EXPECT_EQ(Line_Valid_Code(e, 1), 0);
    EXPECT_EQ(Prepare_Section_Lines(e), 1);
}

TEST_F(ImportGeometry, DamagedLineBlocksFail)
{
    const char *bad[] = {
        "x\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n7 1 3 2\n",    // node 3 is not in the list
        "x\nNODES 2\n1 0 0\n2 10 x\nLINES 1\n7 1 2 2\n",    // damaged node line
        "x\nNODES 2\n1 0 0\n2 10 0\n",                      // no LINES
        "x\nNODES 99999\n1 0 0\n2 10 0\nLINES 1\n7 1 2 2\n", // count beyond the text
        "x\nNODES 2\n1 0 0\n2 10 0\nLINES 3\n7 1 2 2\n",    // lines missing
        "x\nNODES 2\n1 0 0\n2 inf 0\nLINES 1\n7 1 2 2\n",  // not a number
        "x\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n7 1 2 2\nVALUES\n.EY_nan\n",
    };
    for (const char *text : bad) {
        ImportedSection *e = importedEntry(1, "B", text);
        EXPECT_EQ(Prepare_Section_Lines(e), 0) << text;
        EXPECT_EQ(Line_Valid_Code(e, 0), 0) << text;
    }
    EXPECT_EQ(Prepare_Section_Lines(nullptr), 0);
}

TEST_F(ImportGeometry, DirectionsAndCornersOfTheFiveKinds)
{
    ImportedSection *e = importedEntry(1, "W", kOneWall);
    ASSERT_EQ(Prepare_Section_Lines(e), 1);
    const double c = std::sqrt(0.5);
    struct Case {
        int kind;
        double dir[2], point[2], vector[2];
    } cases[] = {
        // d = (1, 0), half thickness 1
        {0, {0, -1}, {0, -1}, {-c, -c}},
        {1, {1, 0}, {10, -1}, {c, -c}},
        {2, {0, 1}, {10, 1}, {c, c}},
        {3, {-1, 0}, {0, 1}, {-c, c}},
        {4, {0, -1}, {0, -1}, {-c, -c}},
    };
    for (const Case &k : cases) {
        IMPORTED_VECTOR d{7, 0, 0}, p{}, v{};
        int flag = 0;
        ASSERT_EQ(Line_Direction(e, 0, k.kind, 0, &d), 1);
        ASSERT_EQ(Line_Corner(e, 0, k.kind, 0, &flag, &p, &v), 1);
        EXPECT_EQ(d.zero, 0);
        EXPECT_NEAR(d.y, k.dir[0], 1e-15) << k.kind;
        EXPECT_NEAR(d.z, k.dir[1], 1e-15) << k.kind;
        EXPECT_NEAR(p.y, k.point[0], 1e-15) << k.kind;
        EXPECT_NEAR(p.z, k.point[1], 1e-15) << k.kind;
        EXPECT_NEAR(v.y, k.vector[0], 1e-15) << k.kind;
        EXPECT_NEAR(v.z, k.vector[1], 1e-15) << k.kind;
        EXPECT_EQ(flag, 1);
    }
    // Bad arguments leave the outputs as they were.
    IMPORTED_VECTOR d{5, 3, 4}, p{5, 3, 4};
    int flag = 9;
    EXPECT_EQ(Line_Direction(e, 0, 5, 0, &d), 0);
    EXPECT_EQ(Line_Direction(e, 1, 0, 0, &d), 0);
    EXPECT_EQ(Line_Corner(e, 0, -1, 0, &flag, &p, &d), 0);
    EXPECT_EQ(d.y, 3);
    EXPECT_EQ(flag, 9);
    // A line of zero length has no direction.
    ImportedSection *z = importedEntry(1, "Z", "x\nNODES 2\n1 5 5\n2 5 5\nLINES 1\n1 1 2 1\n");
    ASSERT_EQ(Prepare_Section_Lines(z), 1);
    EXPECT_EQ(Line_Direction(z, 0, 1, 0, &d), 0);
    EXPECT_EQ(Line_Corner(z, 0, 1, 0, &flag, &p, &d), 0);
}

std::string polygonText(int announced, int written, const std::string &first)
{
    std::string t = "x\nPOLYS " + std::to_string(announced) + "\n" + first;
    for (int p = 1; p < written; ++p)
        t += "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n";
    return t;
}

TEST_F(ImportGeometry, PolygonCountIsCappedAtOneHundred)
{
    const std::string tri = "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n";
    ImportedSection *e = importedEntry(2, "P", polygonText(150, 151, tri));
    EXPECT_EQ(Prepare_Section_Polygons(e), 100);
    EXPECT_EQ(Polygon_Point_Count(e, 99), 3);
    EXPECT_EQ(Polygon_Point_Count(e, 100), 0);
    ImportedSection *two = importedEntry(2, "P", polygonText(1, 2, tri));
    EXPECT_EQ(Prepare_Section_Polygons(two), 2);
    EXPECT_EQ(Polygon_Point_Count(e, 0), 0);  // no longer cached
    EXPECT_EQ(Prepare_Section_Polygons(importedEntry(2, "N", "x\nPOLYS -1\n")), 0);
    // Damaged or missing data: nothing cached.
    for (const char *text : {"x\nPOLYS 1\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n3\n1 0 0 0\n",
                             "x\nPOLYS 0\n3\n1 0 0 0\n2 1 x 0\n3 0 1 0\n", "x\nNODES 0\n"}) {
        ImportedSection *bad = importedEntry(2, "B", text);
        EXPECT_EQ(Prepare_Section_Polygons(bad), 0) << text;
        EXPECT_EQ(Polygon_Point_Count(bad, 0), 0) << text;
    }
}

TEST_F(ImportGeometry, ArcsAreSubdivided)
{
    IMPORTED_VECTOR p{}, v{};
    int flag = 0;
    // Arc value 0.5 on a chord of 10: a half circle of radius 5 (a = pi/2, 15 points) bulging to
    // the side (-dz, dy) = (0, 1) of the chord (0, 0)-(10, 0), about the centroid (1, 1).
    ImportedSection *half =
        importedEntry(2, "H", "x\nPOLYS 0\n2\n1 1 1 0.5\n2 11 1 0\nVALUES\n.EY_1\n.EZ_1\n");
    ASSERT_EQ(Prepare_Section_Polygons(half), 1);
    ASSERT_EQ(Polygon_Point_Count(half, 0), 17);
    for (int k = 1; k <= 15; ++k) {
        ASSERT_EQ(Polygon_Corner(half, 0, k, 0, &flag, &p, &v), 1);
        EXPECT_NEAR(std::hypot(p.y - 5, p.z), 5.0, 1e-12) << k;
        EXPECT_GT(p.z, 0.0) << k;
    }
    Polygon_Corner(half, 0, 8, 0, &flag, &p, &v);  // the middle of the arc
    EXPECT_NEAR(p.y, 5.0, 1e-12);
    EXPECT_NEAR(p.z, 5.0, 1e-12);
    Polygon_Corner(half, 0, 16, 0, &flag, &p, &v);
    EXPECT_EQ(p.y, 10.0);

    // Flat arcs: f 0.1 on chord 10 is a sagitta of 1, radius 13, a = atan(10/24): max(3, 3)
    // points. A lens of two such arcs (each bulging to the left of its own edge) and an arc of
    // value -0.1, which bulges to the right.
    ImportedSection *flat = importedEntry(2, "F", "x\nPOLYS 1\n2\n1 0 0 0.1\n2 10 0 0.1\n"
                                                  "2\n1 0 0 -0.1\n2 10 0 0\n");
    ASSERT_EQ(Prepare_Section_Polygons(flat), 2);
    ASSERT_EQ(Polygon_Point_Count(flat, 0), 8);
    ASSERT_EQ(Polygon_Point_Count(flat, 1), 5);
    Polygon_Corner(flat, 0, 2, 0, &flag, &p, &v);
    EXPECT_NEAR(p.y, 5.0, 1e-12);
    EXPECT_NEAR(p.z, 1.0, 1e-12);
    Polygon_Corner(flat, 0, 1, 0, &flag, &p, &v);
    EXPECT_NEAR(std::hypot(p.y - 5, p.z + 12), 13.0, 1e-12);
    Polygon_Corner(flat, 0, 6, 0, &flag, &p, &v);  // back from (10, 0) to (0, 0)
    EXPECT_NEAR(p.y, 5.0, 1e-12);
    EXPECT_NEAR(p.z, -1.0, 1e-12);
    Polygon_Corner(flat, 1, 2, 0, &flag, &p, &v);
    EXPECT_NEAR(p.y, 5.0, 1e-12);
    EXPECT_NEAR(p.z, -1.0, 1e-12);
}

TEST_F(ImportGeometry, EdgeNormalsAndCorners)
{
    // An L-shaped polygon with a reflex corner at (5, 5) and a straight point at (5, 0).
    ImportedSection *e = importedEntry(2, "L",
                                       "x\nPOLYS 0\n7\n1 0 0 0\n2 5 0 0\n3 10 0 0\n4 10 5 0\n"
                                       "5 5 5 0\n6 5 10 0\n7 0 10 0\n");
    ASSERT_EQ(Prepare_Section_Polygons(e), 1);
    IMPORTED_VECTOR n{3, 0, 0}, p{}, v{};
    ASSERT_EQ(Polygon_Edge_Normal(e, 0, 0, 0, &n), 1);
    EXPECT_EQ(n.zero, 0);
    EXPECT_DOUBLE_EQ(n.y, 0.0);
    EXPECT_DOUBLE_EQ(n.z, -1.0);
    ASSERT_EQ(Polygon_Edge_Normal(e, 0, 6, 0, &n), 1);  // (0, 10) back to (0, 0)
    EXPECT_DOUBLE_EQ(n.y, -1.0);
    EXPECT_DOUBLE_EQ(n.z, 0.0);
    const double c = std::sqrt(0.5);
    int flag = 9;
    ASSERT_EQ(Polygon_Corner(e, 0, 0, 0, &flag, &p, &v), 1);  // convex corner: out of the polygon
    EXPECT_EQ(flag, 1);
    EXPECT_NEAR(v.y, -c, 1e-15);
    EXPECT_NEAR(v.z, -c, 1e-15);
    ASSERT_EQ(Polygon_Corner(e, 0, 4, 0, &flag, &p, &v), 1);  // reflex corner: flag -1, still out
    EXPECT_EQ(flag, -1);
    EXPECT_NEAR(v.y, c, 1e-15);
    EXPECT_NEAR(v.z, c, 1e-15);
    EXPECT_EQ(p.y, 5.0);
    ASSERT_EQ(Polygon_Corner(e, 0, 1, 0, &flag, &p, &v), 1);  // straight on
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(Polygon_Edge_Normal(e, 0, 7, 0, &n), 0);
    EXPECT_EQ(Polygon_Edge_Normal(e, 1, 0, 0, &n), 0);
    EXPECT_EQ(Polygon_Corner(importedEntry(2, "X", "x\n"), 0, 0, 0, &flag, &p, &v), 0);
    EXPECT_DOUBLE_EQ(n.y, -1.0);
}

TEST_F(ImportGeometry, SectionModelOfTheWallLines)
{
    // Two walls of kind 0 with distinct values in every place, one line of kind 1 between them.
    const std::string text = "x\nNEWLINES\n"
                             "1 1 2 0 0 1.1 1.2 0.3 0 0.41 0.42 0.43 0.44 1 15 16 0\n"
                             "9 1 3 0 0 1 1 0 1 0 0 0 0 1 0 0\n"
                             "2 2 3 0 0 0.8 0.9 0 0 0 0 0 0 1 0 0\n"
                             "-1\n"
                             "NODES 3\n1 0 0\n2 10 0\n3 10 10\nVALUES\n.EY_7.5\n.EZ_2.5\n";
    ImportedSection *e = importedEntry(1, "M", text);
    SECTION_MODEL *m = Imported_Section_To_Shape(e);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->node_count, 3);
    ASSERT_EQ(m->line_count, 2);
    EXPECT_EQ(m->nodes[1]->y, 2.5);
    EXPECT_EQ(m->nodes[1]->z, -2.5);
    const SECTION_LINE *l = m->lines[0];
    EXPECT_EQ(l->start, 0);
    EXPECT_EQ(l->end, 1);
    EXPECT_EQ(l->rise, 0.3);
    EXPECT_EQ(l->t_start, 1.1);
    EXPECT_EQ(l->t_end, 1.2);
    EXPECT_EQ(l->angle_start, 15.0);
    EXPECT_EQ(l->angle_end, 16.0);
    EXPECT_EQ(l->fillet_1_start, 0.41);
    EXPECT_EQ(l->fillet_1_end, 0.43);
    EXPECT_EQ(l->fillet_2_start, 0.42);
    EXPECT_EQ(l->fillet_2_end, 0.44);
    EXPECT_EQ(m->lines[1]->start, 1);
    EXPECT_EQ(m->lines[1]->end, 2);
    EXPECT_EQ(m->lines[1]->t_end, 0.9);
    EXPECT_EQ(m->nodes[1]->line_count, 2);
    Free_Section_Model(m);

    // Without NODES or NEWLINES, with a wall to a node that is not there or without the end line:
    // no model.
    for (const std::string &bad :
         {std::string("x\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0\n-1\n"),
          std::string("x\nNODES 2\n1 0 0\n2 1 0\n"),
          std::string("x\nNEWLINES\n1 1 4 0 0 1 1 0 0 0 0 0 0 1 0 0\n-1\nNODES 2\n1 0 0\n2 1 0\n"),
          std::string("x\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0\nNODES 2\n1 0 0\n2 1 0\n"),
          std::string("x\nNEWLINES\n1 1 2 0 0 1 1 0\n-1\nNODES 2\n1 0 0\n2 1 0\n"),
          std::string("x\nNEWLINES\n1 1 2 0 0 1 1 nan 0 0 0 0 0 1 0 0\n-1\nNODES 2\n1 0 0\n2 1 0\n")})
        EXPECT_EQ(Imported_Section_To_Shape(importedEntry(1, "B", bad)), nullptr) << bad;
    EXPECT_EQ(Imported_Section_To_Shape(nullptr), nullptr);
}

TEST_F(ImportGeometry, DrawingThroughTheModelOrTheOutlineSet)
{
    // Thin-walled: the graphic of its section model.
    ImportedSection *angle = importedEntry(1, "L", angleExportText());
    SECTION_MODEL *m = Imported_Section_To_Shape(angle);
    ASSERT_NE(m, nullptr);
    const std::string model = bytesOf([&](FILE *f) { Grafic_Section_Model(f, m, 0, 0, 6, 6); });
    Free_Section_Model(m);
    int drawn = 0;
    EXPECT_EQ(bytesOf([&](FILE *f) { drawn = Draw_Imported_Section(f, angle, 0, 0, 6, 6, 0); }),
              model);
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(model.empty());

    // Solid: a square 10 x 10 about the centroid (5, 5) with a square hole 6 x 6.
    ImportedSection *box = importedEntry(2, "Q",
                                         "x\nNEWPOLYS\n1 4\n1 0 0 0\n2 10 0 0\n3 10 10 0\n4 0 10 0\n"
                                         "0 4\n1 2 2 0\n2 2 8 0\n3 8 8 0\n4 8 2 0\n-1 0\n"
                                         "VALUES\n.EY_5\n.EZ_5\n");
    const std::string out = bytesOf([&](FILE *f) { drawn = Draw_Imported_Section(f, box, 0, 0, 6, 6, 0); });
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(Get_Outline_Count(), 1);
    EXPECT_EQ(Get_Outline_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Outline_Area(0), 64.0, 1e-9);
    double y0, y1, z0, z1;
    Get_Outlines_Extent(&y0, &y1, &z0, &z1);
    EXPECT_EQ(y0, -5.0);
    EXPECT_EQ(z1, 5.0);
    EXPECT_EQ(countOf(out, " 50 104 156 104\n"), 1u);
    EXPECT_EQ(countOf(out, " 50 255 255 255\n"), 1u);

    // Arc values times the distance to the next point are the rises: two half circles make a
    // circle of radius 5 (area 25 pi, as a fine polyline).
    ImportedSection *round = importedEntry(2, "O", "x\nNEWPOLYS\n1 2\n1 -5 0 0.5\n2 5 0 0.5\n-1\n");
    bytesOf([&](FILE *f) { drawn = Draw_Imported_Section(f, round, 0, 0, 6, 6, 0); });
    EXPECT_EQ(drawn, 1);
    EXPECT_NEAR(Get_Outlines_Total_Area(), 25 * M_PI, 0.01 * 25 * M_PI);
    EXPECT_GT(Get_Outline_Point_Count(0, 0), 30);

    // Nothing to draw: a solid without NEWPOLYS, a damaged group, a thin-walled text without walls.
    for (ImportedSection *bad :
         {importedEntry(2, "N", "x\nPOLYS 0\n"), importedEntry(2, "D", "x\nNEWPOLYS\n1 4\n1 0 0 0\n-1\n"),
          importedEntry(1, "T", "x\nNODES 1\n1 0 0\n")}) {
        EXPECT_EQ(bytesOf([&](FILE *f) { drawn = Draw_Imported_Section(f, bad, 0, 0, 6, 6, 0); }), "");
        EXPECT_EQ(drawn, 0);
    }
}

}  // namespace
