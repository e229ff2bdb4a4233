// Net driver and net file: the invariants of the nets of all fixtures, the net file's layout and
// node order, split lines and DUPLINES, density and retries, faulty input, determinism, and the
// programs meshex and solvex writing the same net.
#include "solvex/netgen/tests/nettest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

using namespace netgen;
using nettest::TempDir;

namespace {

const std::string MESHEX = std::string(KOLPS_PROGRAM_DIR) + "/meshex";
const std::string SOLVEX = std::string(KOLPS_PROGRAM_DIR) + "/solvex";

// Make_Analyse on a copy of a fixture as <dir>/<base>.inp; returns the net file's bytes.
std::string Net_Of(const TempDir &dir, const std::string &text, const std::string &base = "wall")
{
    const std::string inp = dir.write(base + ".inp", text);
    Make_Analyse(inp.c_str(), 0);
    return nettest::Read_File(dir.file(base + ".net"));
}

struct NET_FILE_NODE {
    int number, owner, owner_number;
    double x, y, param;
};
struct NET_FILE_ELEMENT {
    int number, n[3], area;
};

// Parses the net file strictly by its layout; fails the test on any line that does not fit.
void Parse_Net(const std::string &text, std::vector<NET_FILE_NODE> &nodes,
               std::vector<NET_FILE_ELEMENT> &elements)
{
    std::istringstream in(text);
    std::string line;
    std::smatch m;
    ASSERT_TRUE(std::getline(in, line));
    ASSERT_TRUE(std::regex_match(line, m, std::regex("NODES (\\d+)"))) << line;
    const int node_count = std::stoi(m[1]);
    const std::regex node_line(
        "(\\d+) (-?\\d+\\.\\d{6}) (-?\\d+\\.\\d{6})  ([0-5]) (\\d+)(?: (\\d\\.\\d{6}))?");
    for (int i = 0; i < node_count; i++) {
        ASSERT_TRUE(std::getline(in, line));
        ASSERT_TRUE(std::regex_match(line, m, node_line)) << line;
        NET_FILE_NODE n{std::stoi(m[1]), std::stoi(m[4]), std::stoi(m[5]), std::stod(m[2]),
                        std::stod(m[3]), m[6].matched ? std::stod(m[6]) : 0.0};
        EXPECT_EQ(m[6].matched, n.owner == 2) << line;
        nodes.push_back(n);
    }
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(std::getline(in, line));
    ASSERT_TRUE(std::regex_match(line, m, std::regex("ELEMENTS (\\d+)"))) << line;
    const int element_count = std::stoi(m[1]);
    const std::regex element_line("(\\d+)   (\\d+) (\\d+) (\\d+)   (\\d+)");
    for (int i = 0; i < element_count; i++) {
        ASSERT_TRUE(std::getline(in, line));
        ASSERT_TRUE(std::regex_match(line, m, element_line)) << line;
        elements.push_back({std::stoi(m[1]), {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])},
                            std::stoi(m[5])});
    }
    EXPECT_FALSE(std::getline(in, line));
}

double Centroid_X(const ELEMENT *e)
{
    return (e->node[0]->x + e->node[1]->x + e->node[2]->x) / 3.0;
}

double Centroid_Y(const ELEMENT *e)
{
    return (e->node[0]->y + e->node[1]->y + e->node[2]->y) / 3.0;
}

NODE *Split_Copy_Of(const NODE *source)
{
    for (NODE *n = NG.node_head; n; n = n->next)
        if (n->split_source == source) return n;
    return nullptr;
}

}  // namespace

TEST(NetDriver, EveryFixtureGivesAValidNet)
{
    const struct {
        const char *file;
        bool split;
    } fixtures[] = {
        {"rect10x4.inp", false}, {"rect4000x2800.inp", false}, {"hole.inp", false},
        {"innerline.inp", false}, {"innerpoint.inp", false}, {"arcs.inp", false},
        {"split.inp", true}, {"duplines.inp", false}, {"cluster.inp", false},
        {"triangleloop.inp", false},
    };
    for (const auto &f : fixtures) {
        testing::internal::CaptureStdout();
        ASSERT_EQ(nettest::Generate(nettest::Fixture(f.file)), 1) << f.file;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << f.file;
        nettest::Expect_Net_Invariants(f.file, f.split);
        nettest::Release();
    }
}

TEST(NetDriver, StraightEdgedAreasAreCoveredExactly)
{
    // Triangle areas sum to the net area of the input (outer area plus the negative holes).
    const struct {
        const char *file;
        double area;
    } cases[] = {{"rect10x4.inp", 40.0}, {"rect4000x2800.inp", 4000.0 * 2800.0}, {"hole.inp", 54.0}};
    for (const auto &c : cases) {
        ASSERT_EQ(nettest::Generate(nettest::Fixture(c.file)), 1);
        double sum = 0.0;
        for (ELEMENT *e = NG.elem_head; e; e = e->next) sum += nettest::Signed_Area(e);
        EXPECT_NEAR(sum, c.area, 1e-9 * c.area) << c.file;
        nettest::Release();
    }
}

TEST(NetDriver, NodesOfArcsLieOnTheirCircles)
{
    ASSERT_EQ(nettest::Generate(nettest::Fixture("arcs.inp")), 1);
    // Line 1 (0,0)-(4,0) with sag -0.5: half circle about (2,0) below; line 3 (0,4)-(4,4) with
    // sag 0.5: half circle about (2,4) above. Radius 2 both.
    int on_arcs = 0;
    for (NODE *n = NG.node_head; n; n = n->next) {
        if (!n->line || !n->line->circle) continue;
        const double cy = n->line->id == 1 ? 0.0 : 4.0;
        EXPECT_NEAR(std::hypot(n->x - 2.0, n->y - cy), 2.0, 1e-9);
        EXPECT_TRUE(n->line->id == 1 ? n->y < 0.0 : n->y > 4.0);
        on_arcs++;
    }
    EXPECT_GT(on_arcs, 10);
    double sum = 0.0;
    for (ELEMENT *e = NG.elem_head; e; e = e->next) sum += nettest::Signed_Area(e);
    EXPECT_LT(sum, 16.0 + 4.0 * 3.14159265358979);  // the polygon through the nodes is inscribed
    EXPECT_GT(sum, 0.97 * (16.0 + 4.0 * 3.14159265358979));
    nettest::Release();
}

TEST(NetDriver, NetFileListsPointsThenLineNodesThenAreaNodesWithCounterClockwiseElements)
{
    TempDir dir;
    const std::string text = Net_Of(dir, nettest::Read_File(nettest::Fixture("rect10x4.inp")));
    std::vector<NET_FILE_NODE> nodes;
    std::vector<NET_FILE_ELEMENT> elements;
    Parse_Net(text, nodes, elements);
    ASSERT_GT(nodes.size(), 4u);
    ASSERT_EQ(text.rfind("NODES " + std::to_string(nodes.size()) + "\n", 0), 0u);
    EXPECT_EQ(text.substr(text.find('\n') + 1, 32), "1 0.000000 0.000000  1 1\n2 10.00");
    const double corners[4][2] = {{0, 0}, {10, 0}, {10, 4}, {0, 4}};
    int stage = 1;
    for (size_t i = 0; i < nodes.size(); i++) {
        EXPECT_EQ(nodes[i].number, (int)i + 1);
        if (i < 4) {
            EXPECT_EQ(nodes[i].owner, 1);
            EXPECT_EQ(nodes[i].owner_number, (int)i + 1);
            EXPECT_EQ(nodes[i].x, corners[i][0]);
            EXPECT_EQ(nodes[i].y, corners[i][1]);
        }
        EXPECT_GE(nodes[i].owner, stage);
        stage = nodes[i].owner;
        if (nodes[i].owner == 2) {
            EXPECT_GT(nodes[i].param, 0.0);
            EXPECT_LT(nodes[i].param, 1.0);
        }
        if (nodes[i].owner == 3) {
            EXPECT_EQ(nodes[i].owner_number, 1);
        }
    }
    EXPECT_EQ(stage, 3);
    double sum = 0.0;
    for (size_t k = 0; k < elements.size(); k++) {
        const NET_FILE_ELEMENT &e = elements[k];
        EXPECT_EQ(e.number, (int)k + 1);
        EXPECT_EQ(e.area, 1);
        const NET_FILE_NODE &a = nodes[e.n[0] - 1], &b = nodes[e.n[1] - 1], &c = nodes[e.n[2] - 1];
        const double area = ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
        EXPECT_GT(area, 0.0) << k;
        sum += area;
    }
    EXPECT_NEAR(sum, 40.0, 1e-4);  // six decimals in the file
}

TEST(NetDriver, UnusedPointsAndLinesGetNoNodesAndDuplinesCopiesComeLast)
{
    ASSERT_EQ(nettest::Generate(nettest::Fixture("duplines.inp")), 1);
    // Point 5 and line 5 (2 -> 5) belong to no area.
    EXPECT_EQ(Find_Point(5)->node, nullptr);
    EXPECT_EQ(Find_Line(5)->fixnode, nullptr);
    std::vector<const NODE *> sources;
    for (NODE *n = NG.node_head; n; n = n->next) {
        EXPECT_NE(n->point, Find_Point(5));
        EXPECT_NE(n->line, Find_Line(5));
        if (n->dup_source) sources.push_back(n->dup_source);
    }
    // DUPLINES 1, 5, 4: line 1's start and end and its nodes; line 5: point 2 has its copy,
    // point 5 no node; line 4: point 4 (point 1 has its copy) and its nodes. One copy per node.
    std::vector<const NODE *> expected = {Find_Point(1)->node, Find_Point(2)->node};
    const LINE *l1 = Find_Line(1), *l4 = Find_Line(4);
    for (int k = 1; k < l1->fix_count - 1; k++) expected.push_back(l1->fixnode[k].node);
    expected.push_back(Find_Point(4)->node);
    for (int k = 1; k < l4->fix_count - 1; k++) expected.push_back(l4->fixnode[k].node);
    EXPECT_EQ(sources, expected);
    nettest::Expect_Net_Invariants("duplines", false);
    nettest::Release();
}

// Line 7 from (5,0) to (5,6) with side 0: the copies carry the triangles right of the line
// (x > 5). Line 8 from the inner point (7.5,3) to the corner (10,0) with side 1: the copies carry
// the triangles left of it. Boundary points are doubled, the inner point is not.
TEST(NetDriver, SplitLineCopiesTakeTheTrianglesOnTheSideOfTheSideValue)
{
    TempDir dir;
    const std::string fixture = nettest::Read_File(nettest::Fixture("split.inp"));
    for (int side7 : {0, 1}) {
        SCOPED_TRACE(side7);
        std::string text = fixture;
        if (side7 == 1) text.replace(text.find("7 0\n8 1"), 3, "7 1");
        ASSERT_EQ(nettest::Generate(dir.write("split.inp", text)), 1);

        const LINE *l7 = Find_Line(7), *l8 = Find_Line(8);
        const POINT *p5 = Find_Point(5), *p6 = Find_Point(6), *p7 = Find_Point(7), *p2 = Find_Point(2);
        EXPECT_NE(Split_Copy_Of(p5->node), nullptr);
        EXPECT_NE(Split_Copy_Of(p6->node), nullptr);
        EXPECT_NE(Split_Copy_Of(p2->node), nullptr);
        EXPECT_EQ(Split_Copy_Of(p7->node), nullptr);

        // Side of every triangle at a node of line 7 (ends included) and of line 8 (interior).
        auto at_line7 = [&](const NODE *n) {
            const NODE *s = n->split_source ? n->split_source : n;
            return s->line == l7 || s == p5->node || s == p6->node;
        };
        int checked7 = 0, checked8 = 0;
        for (ELEMENT *e = NG.elem_head; e; e = e->next) {
            for (const NODE *n : e->node) {
                if (at_line7(n)) {
                    const bool copy = n->split_source != nullptr;
                    const bool right = Centroid_X(e) > 5.0;
                    EXPECT_EQ(copy, side7 == 0 ? right : !right);
                    checked7++;
                }
                const NODE *s = n->split_source ? n->split_source : n;
                if (s->line == l8) {
                    const double left = (Centroid_X(e) - 7.5) * 3.0 + (Centroid_Y(e) - 3.0) * 2.5;
                    EXPECT_EQ(n->split_source != nullptr, left > 0.0);
                    checked8++;
                }
            }
        }
        EXPECT_GT(checked7, 20);
        EXPECT_GT(checked8, 20);
        nettest::Expect_Net_Invariants("split", true);

        // The net file names the doubled node of each copy.
        TempDir out;
        Write_Net_File(out.file("split.net").c_str());
        std::vector<NET_FILE_NODE> nodes;
        std::vector<NET_FILE_ELEMENT> elements;
        Parse_Net(nettest::Read_File(out.file("split.net")), nodes, elements);
        int copies = 0;
        for (NODE *n = NG.node_head; n; n = n->next) {
            if (!n->split_source) continue;
            EXPECT_EQ(nodes[n->number - 1].owner, 4);
            EXPECT_EQ(nodes[n->number - 1].owner_number, n->split_source->number);
            copies++;
        }
        EXPECT_EQ(copies, (l7->fix_count - 2) + 2 + (l8->fix_count - 2) + 1);
        nettest::Release();
    }
}

TEST(NetDriver, DensityIsClampedTo12Through8)
{
    TempDir dir;
    const std::string body = nettest::Read_File(nettest::Fixture("rect4000x2800.inp"));
    const std::string geometry = body.substr(body.find("POINTS"));
    const struct {
        const char *keyword;
        double density;
    } cases[] = {{"", 2.0}, {"DENSITY\n 0.5\n\n", 1.2}, {"DENSITY\n 12\n\n", 8.0},
                 {"DENSITY\n 3.0\n\n", 3.0}};
    int previous_elements = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keyword);
        ASSERT_EQ(nettest::Generate(dir.write("d.inp", c.keyword + geometry)), 1);
        EXPECT_EQ(NG.attempt_density[1], c.density);
        if (c.density == 8.0) {
            EXPECT_GT(NG.element_count, previous_elements);
        }
        previous_elements = NG.element_count;
        nettest::Release();
    }
}

namespace {
int failing_attempts = 0;
int Fail_First_Attempts(int attempt, double)
{
    return attempt <= failing_attempts;
}
}  // namespace

TEST(NetDriver, FailedAttemptsAreRetriedWithHigherDensity)
{
    TempDir dir;
    const std::string body = nettest::Read_File(nettest::Fixture("rect10x4.inp"));
    const std::string geometry = body.substr(body.find("POINTS"));
    Set_Attempt_Hook(Fail_First_Attempts);
    struct Case {
        std::string keyword;
        int failing;
        double densities[3];
    } cases[] = {
        {"", 2, {2.0, 2.1, 4.41}},             // 2.0, 1.05 x 2.0, then 1.05 x 2.1 x 2
        {"DENSITY\n 3.0\n\n", 2, {3.0, 3.15, 6.3}},  // re-read every attempt: 3 x 1.05 x 2
        {"", 3, {2.0, 2.1, 4.41}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.keyword << c.failing);
        failing_attempts = c.failing;
        std::remove(dir.file("r.net").c_str());
        testing::internal::CaptureStdout();
        const std::string net = Net_Of(dir, c.keyword + geometry, "r");
        // Three failed attempts end with the German line of what failed.
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  std::string("RETRY ??? try=1\nRETRY ??? try=2\n") +
                      (c.failing < 3 ? ""
                                     : "Kein Netz nach 3 Versuchen mit feinerer Netzdichte: der "
                                       "Versuch wurde abgebrochen. Meist ber\u00fchren sich dort "
                                       "Kanten oder liegen sehr nah beieinander (z. B. eine "
                                       "\u00d6ffnung am Wandrand oder eine Linie l\u00e4ngs einer "
                                       "\u00d6ffnungskante).\n"));
        for (int t = 1; t <= 3; t++) EXPECT_DOUBLE_EQ(NG.attempt_density[t], c.densities[t - 1]);
        EXPECT_EQ(NG.attempt_failure[3], c.failing == 3 ? NET_FORCED : NET_OK);
        EXPECT_EQ(std::filesystem::exists(dir.file("r.net")), c.failing < 3);
        if (c.failing < 3) {
            EXPECT_EQ(net.rfind("NODES ", 0), 0u);
        }
    }
    Set_Attempt_Hook(nullptr);
}

TEST(NetDriver, UnreadableInputGivesTheMessageAndAnEmptyNet)
{
    TempDir dir;
    const std::string inp = dir.file("missing.inp");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Make_Analyse(inp.c_str(), 0), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Dateier\xC3\xB6" "ffnungsfehler: " + inp + "\n");
    EXPECT_EQ(nettest::Read_File(dir.file("missing.net")), "NODES 0\n\nELEMENTS 0\n");
}

TEST(NetDriver, FaultyLinesEndAsTheReadersSay)
{
    TempDir dir;
    const std::string rect = nettest::Read_File(nettest::Fixture("rect10x4.inp"));
    const std::string plain = Net_Of(dir, rect, "plain");

    // Unknown split and dup lines are skipped: the same net as without them.
    testing::internal::CaptureStdout();
    const std::string skipped = Net_Of(dir, rect + "SPLITLINES 1\n99 0\nDUPLINES 1\n98\n", "skip");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "SplitLine 99: unbekannte Linie!\nDUPLine 98: unbekannte Linie!\n");
    EXPECT_EQ(skipped, plain);

    // An unknown point in LINES leaves no lines: no area, an empty net.
    std::string bad = rect;
    bad.replace(bad.find("3 3 4 0"), 7, "3 3 9 0");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Net_Of(dir, bad, "bad"), "NODES 0\n\nELEMENTS 0\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Linie 3 bezieht sich auf unbekannte(n) Knoten! [3,9]\n");
}

TEST(NetDriver, InputWithCrLfLineEndsGivesTheSameNet)
{
    TempDir dir;
    for (const char *fixture : {"cluster.inp", "split.inp"}) {
        const std::string lf = nettest::Read_File(nettest::Fixture(fixture));
        std::string crlf;
        for (char c : lf) {
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        EXPECT_EQ(Net_Of(dir, crlf, "crlf"), Net_Of(dir, lf, "lf")) << fixture;
    }
}

namespace {

// The net input of the shipped example wall with a joint, as kolpsapp writes it in kN and m
// (UNITS 0, lengths in m) or in N and mm (UNITS 1, lengths in mm): the wall 4000 x 2800 mm, the
// window 1200 x 1200 mm, the joint a split line at x = 1400 mm over the whole height. With
// `sizes`, a CLUSTER size of 50 mm at a window corner, a line factor and a MAXELE of 300 mm.
std::string Wall_Input(bool millimetres, bool sizes)
{
    const double s = millimetres ? 1.0 : 0.001;
    const double xy[10][2] = {{-2000, -1400}, {2000, -1400}, {2000, 1400}, {-2000, 1400}, {-600, -400},
                              {600, -400},    {600, 800},    {-600, 800},  {1400, -1400}, {1400, 1400}};
    std::string text = "DENSITY\n 2.000000\n\n";
    char line[120];
    std::snprintf(line, sizeof line, "UNITS %d\n\n", millimetres ? 1 : 0);
    text += line;
    if (sizes) {
        std::snprintf(line, sizeof line, "MAXELE\n %le\n\n", 300.0 * s);
        text += line;
    }
    text += "POINTS 10\n";
    for (int i = 0; i < 10; ++i) {
        std::snprintf(line, sizeof line, "%d %le %le\n", i + 1, xy[i][0] * s, xy[i][1] * s);
        text += line;
    }
    text += "\nLINES 11\n1 1 9 0\n2 2 3 0\n3 3 10 0\n4 4 1 0\n5 5 6 0\n6 6 7 0\n7 7 8 0\n8 8 5 0\n"
            "9 9 2 0\n10 10 4 0\n11 9 10 0\n\nSPLITLINES 1\n 11 0 \n\n"
            "AREAS 1\n 1 6 1 0 1 0\n1 9 2 3 10 4 \n 4  5  6  7  8 \n11 \n\n";
    if (sizes) {
        std::snprintf(line, sizeof line, "CLUSTER\n1 6 %le\n2 11 -2.0\n4\n", 50.0 * s);
        text += line;
    }
    return text;
}

}  // namespace

// One wall gets one net in both unit systems: the same nodes with the same owners and line
// positions, the coordinates of the N-and-mm net 1000 times those of the kN-and-m net, the same
// triangles. The example wall puts the window's corners x = -600 and 600 mm and the joint x = 1400
// mm just on the 0.8 and 0.2 lines of the density cells (the matrix has 49 columns 4000 / 48 =
// 83.33 mm apart: (1400 + 2000) / 83.33 = 40.8), where a size is set in one cell or in two by
// the last bit of the coordinate: meshed in the file's unit, 1.4 m and 1400 mm fell on different
// sides, and the nets had 365 and 360 nodes.
TEST(NetDriver, OneWallGetsOneNetInBothUnitSystems)
{
    TempDir dir;
    for (bool sizes : {false, true}) {
        SCOPED_TRACE(sizes);
        std::vector<NET_FILE_NODE> m, mm;
        std::vector<NET_FILE_ELEMENT> m_elements, mm_elements;
        Parse_Net(Net_Of(dir, Wall_Input(false, sizes), "metres"), m, m_elements);
        Parse_Net(Net_Of(dir, Wall_Input(true, sizes), "millimetres"), mm, mm_elements);
        ASSERT_GT(m.size(), 300u);
        ASSERT_EQ(mm.size(), m.size());
        for (size_t i = 0; i < m.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(mm[i].owner, m[i].owner);
            EXPECT_EQ(mm[i].owner_number, m[i].owner_number);
            EXPECT_EQ(mm[i].param, m[i].param);
            // The kN-and-m file rounds to 0.000001 m = 0.001 mm, the other to 0.000001 mm.
            EXPECT_NEAR(mm[i].x, 1000.0 * m[i].x, 0.0006);
            EXPECT_NEAR(mm[i].y, 1000.0 * m[i].y, 0.0006);
        }
        ASSERT_EQ(mm_elements.size(), m_elements.size());
        for (size_t i = 0; i < m_elements.size(); ++i)
            EXPECT_TRUE(std::equal(mm_elements[i].n, mm_elements[i].n + 3, m_elements[i].n)) << i;
    }
}

// A length of an input in N and mm is taken as the double that the same length written in kN and
// m gives (the writer's "%le" of mm and of mm x 0.001), also where mm / 1000 rounds to the next
// double (2222.222, 1039.2 and -236.468 mm: about one length in four).
TEST(NetDriver, MillimetreLengthsAreTheDoublesOfTheMetreFile)
{
    NG.millimetres = 1;
    for (double length :
         {1400.0, -600.0, 1333.333, 2222.222, 1039.2, -236.468, 0.001, 2.5e-4, 16777216.0, 0.0}) {
        char mm[40], metres[40];
        std::snprintf(mm, sizeof mm, "%le", length);
        std::snprintf(metres, sizeof metres, "%le", length * 0.001);
        const double read = std::strtod(mm, nullptr);
        EXPECT_EQ(Input_Length(read), std::strtod(metres, nullptr)) << mm;
        EXPECT_NEAR(Output_Length(Input_Length(read)), read, 1e-12 * std::fabs(read));
    }
    NG.millimetres = 0;
    EXPECT_EQ(Input_Length(1234.567), 1234.567);
    EXPECT_EQ(Output_Length(1234.567), 1234.567);
}

TEST(NetDriver, NetFileNameReplacesTheLastFourCharacters)
{
    EXPECT_EQ(Net_File_Name("/a/b/wall95_01_fem.inp"), "/a/b/wall95_01_fem.net");
    EXPECT_EQ(Net_File_Name("base.xyz"), "base.net");
    EXPECT_EQ(Net_File_Name("ab"), "ab.net");
}

TEST(NetDriver, ProgressGoesToTheInstalledSink)
{
    static std::vector<std::pair<int, int>> fields;
    static std::vector<int> stages;
    static std::vector<double> fractions;
    fields.clear();
    stages.clear();
    fractions.clear();
    const NET_PROGRESS sink = {[](int f, int v) { fields.push_back({f, v}); },
                               [](int s) { stages.push_back(s); },
                               [](double f) { fractions.push_back(f); }};
    Set_Net_Progress(&sink);
    TempDir dir;
    Net_Of(dir, nettest::Read_File(nettest::Fixture("hole.inp")));
    Set_Net_Progress(nullptr);
    EXPECT_EQ(fields, (std::vector<std::pair<int, int>>{{5, 8}, {4, 8}, {2, 1}}));
    EXPECT_EQ(stages, std::vector<int>{1});
    ASSERT_FALSE(fractions.empty());
    for (size_t i = 1; i < fractions.size(); i++) EXPECT_GT(fractions[i], fractions[i - 1]);
    EXPECT_NEAR(fractions.back(), 1.0, 1e-9);

    // Without a sink nothing is reported.
    Net_Of(dir, nettest::Read_File(nettest::Fixture("hole.inp")));
    EXPECT_EQ(fields.size(), 3u);
}

TEST(NetDriver, TwoRunsAndMeshexWriteTheSameBytes)
{
    TempDir dir;
    for (const char *fixture : {"cluster.inp", "split.inp", "arcs.inp"}) {
        SCOPED_TRACE(fixture);
        const std::string text = nettest::Read_File(nettest::Fixture(fixture));
        const std::string first = Net_Of(dir, text, "one");
        const std::string second = Net_Of(dir, text, "two");
        EXPECT_EQ(first, second);

        TempDir run;
        run.write("wall.inp", text);
        EXPECT_EQ(nettest::Run_Program(MESHEX, {"wall", "0"}, run.path(), run.file("out.txt")), 1);
        EXPECT_EQ(nettest::Read_File(run.file("wall.net")), first);
        EXPECT_EQ(nettest::Read_File(run.file("out.txt")), "");
    }
}

TEST(NetDriver, MeshexRewritesTheNetAndLeavesTheResultFileAlone)
{
    TempDir run;
    EXPECT_EQ(nettest::Run_Program(MESHEX, {}, run.path(), run.file("out.txt")), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.path()),
                            std::filesystem::directory_iterator()),
              1);  // only the captured output

    run.write("wall.inp", nettest::Read_File(nettest::Fixture("rect10x4.inp")));
    run.write("wall.net", "old net");
    run.write("wall.fem", "results");
    EXPECT_EQ(nettest::Run_Program(MESHEX, {"wall", "0"}, run.path(), run.file("out.txt")), 1);
    EXPECT_EQ(nettest::Read_File(run.file("wall.net")).compare(0, 6, "NODES "), 0);
    EXPECT_EQ(nettest::Read_File(run.file("wall.fem")), "results");

    // A net that cannot be made leaves no net, not the old one.
    run.write("wall.inp", "POINTS 3\n1 0 0\n2 1 0\n3 0 1\nLINES 2\n1 1 2 0\n2 2 3 0\n"
                          "AREAS 1\n1 2 0 0 0 0 1 2\n");
    run.write("wall.net", "old net");
    EXPECT_EQ(nettest::Run_Program(MESHEX, {"wall", "0"}, run.path(), run.file("out.txt")), 1);
    EXPECT_FALSE(std::filesystem::exists(run.file("wall.net")));
    // Its last line, which kolpsapp shows, says in German what failed.
    EXPECT_EQ(nettest::Read_File(run.file("out.txt")),
              "RETRY ??? try=1\nRETRY ??? try=2\n"
              "Kein Netz nach 3 Versuchen mit feinerer Netzdichte: ein Rand einer Fl\u00e4che ist "
              "nicht geschlossen. Meist ber\u00fchren sich dort Kanten oder liegen sehr nah "
              "beieinander (z. B. eine \u00d6ffnung am Wandrand oder eine Linie l\u00e4ngs einer "
              "\u00d6ffnungskante).\n");
}

// solvex numbers its results by its own net, kolpsapp reads the net of meshex: both must be the
// same bytes. The tests are built after solvex, so a missing solvex is a failure.
TEST(NetDriver, MeshexAndSolvexWriteTheSameNet)
{
    ASSERT_TRUE(std::filesystem::exists(SOLVEX)) << "solvex not built in " << KOLPS_PROGRAM_DIR;
    for (const char *fixture : {"cluster.inp", "split.inp"}) {
        SCOPED_TRACE(fixture);
        const std::string text = nettest::Read_File(nettest::Fixture(fixture));
        TempDir a, b;
        a.write("wall.inp", text);
        b.write("wall.inp", text);
        EXPECT_EQ(nettest::Run_Program(MESHEX, {"wall", "0"}, a.path(), a.file("out.txt")), 1);
        nettest::Run_Program(SOLVEX, {"wall", "0"}, b.path(), b.file("out.txt"),
                             {"EXEC=" + b.path(), "DRAM=" + b.path(), "TEMP=" + b.path(),
                              "DATA=" + b.path(), "QT_QPA_PLATFORM=offscreen"});
        ASSERT_TRUE(std::filesystem::exists(b.file("wall.net")));
        EXPECT_EQ(nettest::Read_File(b.file("wall.net")), nettest::Read_File(a.file("wall.net")));
    }
}
