// Net keyword readers: section keywords, straight lines and arcs, edge chains and their
// orientation, CLUSTER, and faulty input (unknown points and lines, zero chords, sags below the
// point tolerance, open edges, values that are no numbers).
#include "solvex/netgen/tests/nettest.h"
#include "solvex/runtime/keyword.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace netgen;
using nettest::TempDir;

namespace {

const double PI = 3.14159265358979323846;

// Reads a file as the first attempt does; the records stay in NG until Release().
void Read(const std::string &path)
{
    NG.density = 2.0;
    NG.maxele = -1.0;
    Begin_Attempt();
    Read_Input(path.c_str());
}

const char *SQUARE_POINTS = "POINTS 4\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n";

}  // namespace

TEST(NetInput, StraightLineLengthIsTheChordOrAHundredthForCoincidentPoints)
{
    TempDir dir;
    Read(dir.write("a.inp", "POINTS 3\n1 0 0\n2 4 0\n3 0 0\nLINES 2\n7 1 2 0\n8 1 3 0\n"));
    ASSERT_EQ(NG.line_count, 2);
    EXPECT_DOUBLE_EQ(Find_Line(7)->length, 4.0);
    EXPECT_EQ(Find_Line(7)->circle, nullptr);
    EXPECT_DOUBLE_EQ(Find_Line(8)->length, 0.01);
    nettest::Release();
}

TEST(NetInput, SagOfOneHalfGivesAHalfCircleOnTheLeftAndMinusOneHalfItsMirror)
{
    TempDir dir;
    Read(dir.write("a.inp", "POINTS 2\n1 0 0\n2 4 0\nLINES 2\n1 1 2 0.5\n2 1 2 -0.5\n"));
    for (int sign : {+1, -1}) {
        SCOPED_TRACE(sign);
        const LINE *l = Find_Line(sign > 0 ? 1 : 2);
        const CIRCLE *c = l->circle;
        ASSERT_NE(c, nullptr);
        // h = 0.5 x 4 = 2, R = (16 + 16) / 8 / 2 = 2: the centre is the chord's middle.
        EXPECT_DOUBLE_EQ(c->height, 2.0 * sign);
        EXPECT_DOUBLE_EQ(c->radius, 2.0);
        EXPECT_NEAR(c->centre_x, 2.0, 1e-15);
        EXPECT_NEAR(c->centre_y, 0.0, 1e-15);
        EXPECT_EQ(c->bulge, sign > 0 ? 1.0 : 0.0);
        // phi = 2 atan2(2, 0) = pi; for h < 0 phi = 6.283185307 - pi, a little less than pi,
        // so that 0.2 x degrees + 1 truncates to 36 there instead of 37.
        const double phi = sign > 0 ? PI : 6.283185307 - PI;
        const int k = sign > 0 ? 37 : 36;
        EXPECT_NEAR(c->angle, phi, 1e-15);
        EXPECT_NEAR(c->degrees, 57.295779516178975 * phi, 1e-12);
        ASSERT_EQ(c->point_count, k + 2);
        EXPECT_EQ(c->x[0], 0.0);
        EXPECT_EQ(c->x[k + 1], 4.0);
        for (int i = 1; i <= k; i++) {
            EXPECT_NEAR(std::hypot(c->x[i] - 2.0, c->y[i]), 2.0, 1e-12);
            EXPECT_GT(c->y[i] * sign, 0.0) << i;  // +0.5 bulges to +y (left of 1 -> 2)
        }
        // Point 1 is the start rotated about the centre by -phi/(k+1) (sag > 0) or +phi/(k+1).
        const double step = phi / (k + 1);
        EXPECT_NEAR(c->x[1], 2.0 - 2.0 * std::cos(step), 1e-12);
        EXPECT_NEAR(c->y[1], sign * 2.0 * std::sin(step), 1e-12);
        EXPECT_DOUBLE_EQ(l->length, 2.0 * 0.017453292519444445 * c->degrees);
        // The arc point at half the arc length is the top (bottom) of the half circle.
        double x, y;
        Circle_Point(l, l->length / 2, &x, &y);
        EXPECT_NEAR(x, 2.0, 1e-9);
        EXPECT_NEAR(y, 2.0 * sign, 1e-9);
    }
    EXPECT_EQ(Find_Line(1)->circle->point_count, 39);
    EXPECT_NEAR(Find_Line(1)->circle->y[19], 2.0, 1e-12);  // the middle one of 39 is the top
    nettest::Release();
}

// An arc whose height over its chord (sag x chord) is below the point tolerance 1e-6 cannot be
// told from its chord: it is a straight line. A denormal sag made every attempt fail before.
TEST(NetInput, ArcLowerThanThePointToleranceIsAStraightLine)
{
    TempDir dir;
    struct Case {
        const char *sag;
        bool arc;
    } cases[] = {
        {"1e-320", false},  // denormal: the radius would be infinite
        {"-1e-320", false},
        {"1e-12", false},   // h = 1e-11
        {"-9e-8", false},   // h = 9e-7
        {"1.1e-7", true},   // h = 1.1e-6: an arc (of 3 points)
        {"0.25", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sag);
        Read(dir.write("a.inp", std::string("POINTS 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 ") + c.sag + "\n"));
        ASSERT_EQ(NG.line_count, 1);
        const LINE *l = Find_Line(1);
        EXPECT_EQ(l->circle != nullptr, c.arc);
        if (!c.arc) {
            EXPECT_EQ(l->length, 10.0);
        }
        nettest::Release();
    }

    // The square with a denormal sag on its first line gives the net of the straight square.
    const std::string lines = "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\nAREAS 1\n1 4 0 0 0 0 1 2 3 4\n";
    std::string denormal = lines;
    denormal.replace(denormal.find("1 1 2 0"), 7, "1 1 2 1e-320");
    std::string nets[2];
    for (int i = 0; i < 2; i++) {
        const std::string inp = dir.write("s" + std::to_string(i) + ".inp",
                                          SQUARE_POINTS + (i ? denormal : lines));
        testing::internal::CaptureStdout();
        EXPECT_EQ(Make_Analyse(inp.c_str(), 0), 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no RETRY
        nets[i] = nettest::Read_File(dir.file("s" + std::to_string(i) + ".net"));
    }
    EXPECT_EQ(nets[1].compare(0, 6, "NODES "), 0);
    EXPECT_EQ(nets[1], nets[0]);
}

// A section keyword is a whole word: followed by a blank, a digit or the line's end. POINTSUPPORT
// and LINESUPPORT sections of the analysis standing before POINTS and LINES are not taken for them.
TEST(NetInput, SectionKeywordMatchesOnlyAsAWholeWord)
{
    TempDir dir;
    struct Case {
        std::string text;
        int found, count;  // count -1: the count keeps its value
    } cases[] = {
        {"POINTS 4\nnext\n", 1, 4},
        {"POINTS\nnext\n", 1, -1},
        {"POINTS\r\nnext\n", 1, -1},
        {"POINTS\t7\nnext\n", 1, 7},
        {"POINTS12\nnext\n", 1, 12},
        {"POINTSUPPORT 3\nPOINTS_X 2\nPOINTS 5\nnext\n", 1, 5},
        {"POINTSUPPORT 3\n POINTS 2\n", 0, -1},  // a keyword must begin its line
        {"LINES 2\nnext\nPOINTS 6", 1, 6},       // the last line without a line feed
        // A keyword at column 511 of a longer line is part of that line.
        {std::string(511, 'x') + "POINTS 9\nnext\n", 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        FILE *fp = fopen(dir.write("k.inp", c.text).c_str(), "r");
        ASSERT_NE(fp, nullptr);
        int count = -1;
        EXPECT_EQ(solvexrt::Find_Keyword_Value("POINTS", fp, &count), c.found);
        EXPECT_EQ(count, c.count);
        char rest[16] = "";
        if (c.found && fgets(rest, sizeof rest, fp)) {
            EXPECT_STREQ(rest, "next\n");
        }
        fclose(fp);
    }

    // The sections of the analysis standing first change nothing in the net.
    const std::string rect = nettest::Read_File(nettest::Fixture("rect10x4.inp"));
    const std::string supports = "POINTSUPPORT 1\n1 0 0 1e10 0 0 0\nLINESUPPORT 1\n1 0 0 0 1e10 0 0 0\n"
                                 "AREASX 1\nDENSITYFACTOR\n 5\n";
    std::string nets[2];
    for (int i = 0; i < 2; i++) {
        const std::string inp = dir.write("r" + std::to_string(i) + ".inp", (i ? supports : "") + rect);
        Make_Analyse(inp.c_str(), 0);
        nets[i] = nettest::Read_File(dir.file("r" + std::to_string(i) + ".net"));
    }
    EXPECT_EQ(nets[0].compare(0, 9, "NODES 93\n"), 0);
    EXPECT_EQ(nets[1], nets[0]);
}

TEST(NetInput, ArcWithZeroChordIsReportedAndLeftOut)
{
    TempDir dir;
    testing::internal::CaptureStdout();
    Read(dir.write("a.inp", "POINTS 2\n1 0 0\n2 4 0\nLINES 3\n1 1 2 0\n9 1 1 0.3\n2 2 1 0\n"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Linie 9: Sehnenl\xC3\xA4nge = 0");
    EXPECT_EQ(NG.line_count, 2);
    EXPECT_EQ(Find_Line(9), nullptr);
    EXPECT_NE(Find_Line(2), nullptr);
    nettest::Release();
}

TEST(NetInput, EdgeChainsAreOrientedOuterCounterClockwiseHolesClockwise)
{
    TempDir dir;
    // Outer lines given clockwise; the hole's lines counter-clockwise; a third area whose lines
    // are walked in mixed directions.
    Read(dir.write("a.inp", std::string("POINTS 8\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n"
                                         "5 2 2\n6 4 2\n7 4 4\n8 2 4\n") +
                                "LINES 12\n1 1 4 0\n2 4 3 0\n3 3 2 0\n4 2 1 0\n"
                                "5 5 6 0\n6 6 7 0\n7 7 8 0\n8 8 5 0\n"
                                "9 1 2 0\n10 3 2 0\n11 3 4 0\n12 1 4 0\n"
                                "AREAS 2\n1 4 1 0 0 0 1 2 3 4 4 5 6 7 8\n2 4 0 0 0 0 9 10 11 12\n"));
    ASSERT_EQ(NG.area_count, 2);
    const EDGE *outer = NG.areas[0].outer;
    ASSERT_EQ(outer->line_count, 4);
    const int outer_ids[] = {4, 3, 2, 1};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(outer->line[i]->id, outer_ids[i]);
        EXPECT_EQ(outer->swit[i], 1);
    }
    const EDGE *hole = &NG.areas[0].holes[0];
    const int hole_ids[] = {8, 7, 6, 5};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(hole->line[i]->id, hole_ids[i]);
        EXPECT_EQ(hole->swit[i], 1);
    }
    const EDGE *mixed = NG.areas[1].outer;
    const int mixed_swit[] = {0, 1, 0, 1};
    for (int i = 0; i < 4; i++) EXPECT_EQ(mixed->swit[i], mixed_swit[i]) << i;

    Make_Edge_Polygon(NG.areas[0].outer);
    Make_Edge_Polygon(&NG.areas[0].holes[0]);
    EXPECT_DOUBLE_EQ(NG.areas[0].outer->area, 100.0);
    EXPECT_DOUBLE_EQ(NG.areas[0].holes[0].area, -4.0);
    EXPECT_EQ(NG.areas[0].outer->poly_count, 4);
    EXPECT_FALSE(NG.open_edge);
    nettest::Release();
}

TEST(NetInput, EdgeOfAnArcAndItsChordHasTheArcPointsInItsPolygon)
{
    TempDir dir;
    Read(dir.write("a.inp", "POINTS 2\n1 0 0\n2 4 0\nLINES 2\n1 1 2 -0.5\n2 1 2 0\n"
                            "AREAS 1\n1 2 0 0 0 0 1 2\n"));
    EDGE *e = NG.areas[0].outer;
    Make_Edge_Polygon(e);
    // The half circle below the chord (36 intermediate points, 37 steps of phi / 37 with
    // phi = 6.283185307 - pi), walked counter-clockwise: 37 arc points + 1 chord end.
    EXPECT_EQ(e->poly_count, 38);
    const double step = (6.283185307 - PI) / 37;
    const double sector = 37 * 0.5 * 4.0 * std::sin(step);  // 37 triangles with the centre
    EXPECT_NEAR(e->area, sector, 1e-9);
    // The lowest polygon points lie half a step beside the bottom of the circle.
    EXPECT_NEAR(e->ymin, -2.0 * std::cos(step / 2), 1e-8);
    nettest::Release();
}

TEST(NetInput, ClusterSetsPointLineAndAreaValuesUntilAKindOutsideOneToThree)
{
    TempDir dir;
    Read(dir.write("a.inp", "POINTS 5\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 5 5\n"
                            "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n"
                            "AREAS 1\n1 4 0 0 0 0 1 2 3 4\n"
                            "CLUSTER\n1 5 0.25\n2 3 -0.5\n3 1 -2.0\n4\n1 2 0.75\n"));
    EXPECT_EQ(Find_Point(5)->cluster, 0.25);
    EXPECT_EQ(Find_Line(3)->cluster, -0.5);
    EXPECT_EQ(Find_Area(1)->cluster, -2.0);
    EXPECT_TRUE(NG.refinement);
    EXPECT_EQ(Find_Point(2)->cluster, 0.0);  // after kind 4 nothing is read
    nettest::Release();

    Read(dir.write("b.inp", "POINTS 5\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 5 5\n"
                            "CLUSTER\n1 5 -1.0\n1 77 0.5\n"));
    EXPECT_EQ(Find_Point(5)->cluster, -1.0);
    EXPECT_FALSE(NG.refinement);  // -1.0 is not below -1; an unknown id changes nothing
    nettest::Release();
}

TEST(NetInput, SectionsWithoutCountOrWithValuesThatAreNoNumbersEndEarly)
{
    TempDir dir;
    Read(dir.write("a.inp", "POINTS\n1 0 0\n2 4 0\n"));
    EXPECT_EQ(NG.point_count, 0);
    nettest::Release();

    Read(dir.write("b.inp", "POINTS 3\n1 0 0\n2 nan 0\n3 4 0\n"));
    EXPECT_EQ(NG.point_count, 1);
    nettest::Release();

    Read(dir.write("c.inp", "POINTS 3\n1 0 0\n2 inf 0\n3 4 0\nDENSITY\n nan\nMAXELE\n inf\n"));
    EXPECT_EQ(NG.point_count, 1);
    EXPECT_EQ(NG.density, 2.0);
    EXPECT_EQ(NG.maxele, -1.0);
    nettest::Release();
}

TEST(NetInput, UnknownPointInLinesEndsTheSectionWithoutLines)
{
    TempDir dir;
    testing::internal::CaptureStdout();
    Read(dir.write("a.inp", std::string(SQUARE_POINTS) +
                                "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 9 0\n4 4 1 0\n"
                                "AREAS 1\n1 4 0 0 0 0 1 2 3 4\n"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Linie 3 bezieht sich auf unbekannte(n) Knoten! [3,9]\n");
    EXPECT_EQ(NG.line_count, 0);
    EXPECT_EQ(NG.area_count, 0);  // its lines name no line now: the area has no outer edge
    nettest::Release();
}

TEST(NetInput, UnknownSplitAndDupLinesAreReportedAndKeptWithoutLine)
{
    TempDir dir;
    testing::internal::CaptureStdout();
    Read(dir.write("a.inp", std::string(SQUARE_POINTS) +
                                "LINES 1\n1 1 2 0\nSPLITLINES 2\n1 1\n42 0\nDUPLINES 2\n43\n1\n"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "SplitLine 42: unbekannte Linie!\nDUPLine 43: unbekannte Linie!\n");
    ASSERT_EQ(NG.split_count, 2);
    EXPECT_EQ(NG.splits[0].line, Find_Line(1));
    EXPECT_EQ(NG.splits[0].side, 1);
    EXPECT_EQ(NG.splits[1].line, nullptr);
    ASSERT_EQ(NG.dup_count, 2);
    EXPECT_EQ(NG.dups[0], nullptr);
    EXPECT_EQ(NG.dups[1], Find_Line(1));
    nettest::Release();
}

TEST(NetInput, AreaEntriesNamingNoLineOrPointAreLeftOut)
{
    TempDir dir;
    Read(dir.write("a.inp", std::string(SQUARE_POINTS) + "5 5 5\n" +
                                "LINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n"
                                // area 1: a hole of unknown lines, inner line 77, inner point 99
                                // area 2: no known outer line: not stored
                                "AREAS 2\n1 4 1 0 1 1 1 2 3 4 2 70 71 77 99\n2 2 0 0 0 0 80 81\n"));
    ASSERT_EQ(NG.area_count, 1);
    const AREA &a = NG.areas[0];
    EXPECT_EQ(a.outer->line_count, 4);
    EXPECT_EQ(a.hole_count, 0);
    EXPECT_EQ(a.inner_line_count, 0);
    EXPECT_EQ(a.inner_point_count, 0);
    nettest::Release();
}

// An edge whose lines do not close fails every attempt instead of looping; the same holds for an
// edge that loses a line with a zero chord, the same way in every attempt.
TEST(NetInput, OpenEdgeChainFailsEveryAttemptAndLeavesNoNet)
{
    TempDir dir;
    const std::string inputs[] = {
        std::string(SQUARE_POINTS) + "LINES 3\n1 1 2 0\n2 2 3 0\n3 3 4 0\nAREAS 1\n1 3 0 0 0 0 1 2 3\n",
        std::string(SQUARE_POINTS) +
            "LINES 5\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n5 4 4 0.2\n"
            "AREAS 1\n1 5 0 0 0 0 1 2 3 5 4\n",  // line 5 has no chord: still a closed chain
        // point 5 coincides with point 4: line 5 from 4 to 5 has a sag but no chord
        "POINTS 5\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 0 10\n"
        "LINES 5\n1 1 2 0\n2 2 3 0\n3 3 4 0\n5 4 5 0.2\n4 5 1 0\n"
        "AREAS 1\n1 5 0 0 0 0 1 2 3 5 4\n",
    };
    const bool closes[] = {false, true, false};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        const std::string inp = dir.write("e" + std::to_string(i) + ".inp", inputs[i]);
        testing::internal::CaptureStdout();
        const int ok = nettest::Generate(inp);
        const std::string out = testing::internal::GetCapturedStdout();
        if (closes[i]) {
            EXPECT_EQ(ok, 1);
            EXPECT_EQ(NG.element_count > 0, true);
            nettest::Release();
            continue;
        }
        EXPECT_EQ(ok, 0);
        for (int t = 1; t <= 3; t++) EXPECT_EQ(NG.attempt_failure[t], NET_OPEN_EDGE);
        EXPECT_NE(out.find("RETRY ??? try=1\n"), std::string::npos);
        EXPECT_NE(out.find("RETRY ??? try=2\n"), std::string::npos);
        EXPECT_EQ(out.find("RETRY ??? try=3"), std::string::npos);
        if (i == 2) {  // the zero chord is reported and skipped in each of the three attempts
            size_t count = 0;
            for (size_t p = out.find("Linie 5: Sehnen"); p != std::string::npos;
                 p = out.find("Linie 5: Sehnen", p + 1))
                count++;
            EXPECT_EQ(count, 3u);
        }
        EXPECT_EQ(NG.node_count, 0);
    }
}
