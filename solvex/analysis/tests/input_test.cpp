// Net reading and the analysis input reader on hand-written .net and .inp files.
#include "fixture.h"

#include "solvex/analysis/femnet.h"
#include "solvex/analysis/progress.h"
#include "solvex/elements/fe_membrane.h"
#include "solvex/elements/fe_plate.h"

#include <cmath>

namespace {

// A 2 x 1 rectangle: corners 1-4 (points 1-4), node 5 on line 1 (bottom) and node 6 on line 3
// (top), both at mid length; four triangles.
std::vector<NetNode> rectangle_nodes()
{
    return {{0, 0, 1, 1, 0}, {2, 0, 1, 2, 0}, {2, 1, 1, 3, 0}, {0, 1, 1, 4, 0}, {1, 0, 2, 1, 0.5}, {1, 1, 2, 3, 0.5}};
}
const std::vector<std::vector<int>> RECTANGLE_TRIANGLES = {{1, 5, 4}, {5, 6, 4}, {5, 2, 6}, {2, 3, 6}};

struct Inp {
    std::string loadcases = "LOADCASES 2\n\n";
    std::string system = "SYSTEM 1\n\n";
    std::string calcmode;
    std::string lines = "LINES 4\n1 1 2 0.0\n2 2 3 0.0\n3 3 4 0.0\n4 4 1 0.0\n\n";
    std::string material = "MATERIAL 1\n 1 0  1.0e7 0.3 0.1 0.0 0.0 0 0 0.0 6e-06\n\n";
    std::string rest =
        "LINESUPPORT 1\n 2 7  1 2 3 4 5 6\n\n"
        "BEAMS 1\n 1 100 200 1 2 3 4 5 6 7 8 9 10 0\n\n"
        "LINELOADS 2\n"
        " 1 1 0  1 2 3 4 5 6 7 8 9 10 11 12\n"
        " 1 1 0  100 100 100 100 100 100 100 100 100 100 100 100\n\n"
        "ELEMENTLOADS 3\n 2 0 1  1.0 2.0 3.0\n 3 2 5  0 0 1 1 4 5 6\n -1\n";
    std::string text() const { return loadcases + system + "CALCPARAM 0\n 0 0\n\n" + calcmode + lines + material + rest; }
};

class InputTest : public FemTest
{
protected:
    int read(const Inp &inp, bool crlf = false, const std::vector<NetNode> &nodes = rectangle_nodes())
    {
        write(".net", net_text(nodes, RECTANGLE_TRIANGLES), crlf);
        write(".inp", inp.text(), crlf);
        if (!Read_FEM_Net()) return -1;
        return Read_FEM_Input();
    }
};

TEST_F(InputTest, ReadsTheSectionsAndBuildsTheElements)
{
    testing::internal::CaptureStdout();
    ASSERT_EQ(read(Inp()), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "1 Element-Lastsätze gelesen\n");  // printed whatever the debug switch says

    FEM_MODEL &m = fem_model;
    EXPECT_EQ(m.n_loadcases, 2);
    EXPECT_EQ(m.system, 1);
    EXPECT_EQ(m.node_results, 5);
    EXPECT_EQ(m.linesupport_values, 6);

    // Line 1 runs 1 -> 5 -> 2; line 2 has no interior node: one segment 2 -> 3.
    ASSERT_EQ(m.lines[0].n_chain, 3);
    EXPECT_EQ(m.lines[0].chain[1].node, node(5));
    EXPECT_EQ(m.lines[1].n_chain, 2);

    ASSERT_EQ(m.linesupport_elements.count, 1);
    const FEM_LINESUPPORT_ELEMENT *ls = m.linesupport_elements.head;
    EXPECT_EQ(ls->a, node(2));
    EXPECT_EQ(ls->b, node(3));
    EXPECT_EQ(ls->kind, 0);  // the record's integer is set to 0
    EXPECT_EQ(ls->k[0], 3.0);  // plate: springs 3, 4, 5
    EXPECT_EQ(ls->k[2], 5.0);

    // Beam values at the segment mid parameter: m = 0.25 and 0.75 between 100 and 200.
    ASSERT_EQ(m.beam_elements.count, 2);
    EXPECT_DOUBLE_EQ(m.beam_elements.head->v[0], 125.0);
    EXPECT_DOUBLE_EQ(m.beam_elements.head->v[1], 1.25);
    EXPECT_DOUBLE_EQ(m.beam_elements.tail->v[0], 175.0);

    // Two LINELOADS for (1, line 1): only the first gives edges, linear along the parameter.
    ASSERT_EQ(m.lineload_edges.count, 2);
    const FEM_LINELOAD_EDGE *e = m.lineload_edges.head;
    EXPECT_EQ(e->lc, 1);
    EXPECT_EQ(e->a, node(1));
    EXPECT_EQ(e->b, node(5));
    EXPECT_DOUBLE_EQ(e->s[0], 1.0);
    EXPECT_DOUBLE_EQ(e->e[0], 1.5);
    EXPECT_DOUBLE_EQ(e->next->s[5], 11.5);
    EXPECT_DOUBLE_EQ(e->next->e[5], 12.0);

    // ELEMENTLOADS: the load case 0 record is dropped, the next one read with its 7 values.
    ASSERT_EQ(m.elementloads.count, 1);
    EXPECT_EQ(m.elementloads.head->triangle, 3);
    EXPECT_EQ(m.elementloads.head->type, 5);
    EXPECT_EQ(m.elementloads.head->v[6], 6.0);
    EXPECT_EQ(m.elementloads.head->v[7], 0.0);
}

TEST_F(InputTest, SettingsFromSystemAndCalcmode)
{
    Inp inp;
    inp.system = "SYSTEM 5\n\n";
    ASSERT_EQ(read(inp), 1);
    EXPECT_EQ(fem_model.system, 0);

    Reset_FEM_Model();
    inp.system = "SYSTEM 2\n\n";
    inp.calcmode = "CALCMODE 1\n 10 0.1 0.2 0.3\n\n";
    ASSERT_EQ(read(inp), 1);
    EXPECT_EQ(fem_model.system, 2);
    EXPECT_EQ(fem_model.node_results, 3);
    EXPECT_EQ(fem_model.linesupport_values, 12);
    EXPECT_EQ(fem_model.n_loadcases, 1);  // crack mode solves one load case
    EXPECT_EQ(fem_model.iteration_limit, 10);
    EXPECT_EQ(fem_model.elementloads.count, 0);  // its load case 2 is out of range now
    EXPECT_EQ(fem_model.linesupport_elements.head->k[2], 6.0);  // wall: springs 1, 2, 6
}

// The rigid thresholds are stiffnesses in kN and m: an input in N and mm (UNITS 1) takes them
// into its units (a line spring of 1e8 kN/m2 is 1e5 N/mm2, a rotational one of 1e7 kNm/m is
// 1e10 Nmm/mm), so that the joint's rigid spring of 1.3e9 kN/m2 = 1.3e6 N/mm2 is rigid in both;
// an input without the block, or with UNITS 0, keeps the thresholds in kN and m.
TEST_F(InputTest, RigidThresholdsFollowTheUnitsOfTheInput)
{
    const struct {
        const char *block;
        double membrane[2];
        double plate[3];
    } cases[] = {
        {"", {1.0e8, 1.0e7}, {1.0e8, 1.0e7, 1.0e8}},
        {"UNITS 1\n\n", {1.0e5, 1.0e10}, {1.0e5, 1.0e10, 1.0e11}},
        {"UNITS 0\n\n", {1.0e8, 1.0e7}, {1.0e8, 1.0e7, 1.0e8}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.block);
        Reset_FEM_Model();
        Inp inp;
        inp.calcmode = c.block;
        ASSERT_EQ(read(inp), 1);
        double membrane[2], plate[3];
        FE_Get_Rigid_Thresholds(membrane);
        FE_Get_Plate_Rigid_Thresholds(plate);
        for (int k = 0; k < 2; ++k)
            EXPECT_DOUBLE_EQ(membrane[k], c.membrane[k]) << k;
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(plate[k], c.plate[k]) << k;
        // The joint's rigid spring, 1.3e9 kN/m2 written in the units of the input.
        const double rigid = c.membrane[0] < 1.0e8 ? 1.3e6 : 1.3e9;
        const double pair[2] = {rigid, rigid};
        FE_SPRING_TENSOR tensor;
        EXPECT_TRUE(FE_Spring_Tensor_Membrane(&tensor, pair, nullptr, 0.0) & FE_RIGID_TRANSLATION);
    }
    FE_Set_Rigid_Thresholds(nullptr);
    FE_Set_Plate_Rigid_Thresholds(nullptr);
}

TEST_F(InputTest, FailuresOfTheRead)
{
    // `message`: the one console line of the failure, where the read names its cause.
    struct Case { const char *what; std::string Inp::*field; std::string text; const char *message; };
    const Case cases[] = {
        {"LINES announces 3 records, 2 present", &Inp::lines, "LINES 3\n1 1 2 0.0\n2 2 3 0.0\n\n", nullptr},
        {"no load case", &Inp::loadcases, "LOADCASES\n\n", nullptr},
        {"MATERIAL missing", &Inp::material, "", nullptr},
        {"MATERIAL record short", &Inp::material, "MATERIAL 1\n 1 1  1.0e7 0.3 0.1 0.0 0.0 0 0 0.0 6e-06 1 2\n\n",
         nullptr},
        {"line on a point without net node", &Inp::lines, "LINES 1\n1 1 9 0.0\n\n",
         "Linie 1: Punkt 9 hat keinen Netzknoten\n"},
        {"short LINESUPPORT record", &Inp::rest, "LINESUPPORT 2\n 2 0  1 2 3 4 5 6\n 3 0 1 2\n\n", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_FEM_Model();
        Inp inp;
        inp.*c.field = c.text;
        testing::internal::CaptureStdout();
        EXPECT_EQ(read(inp), 0);
        const std::string out = testing::internal::GetCapturedStdout();
        if (c.message) { EXPECT_EQ(out, c.message); }
    }
}

TEST_F(InputTest, NumbersThatAreNotFiniteAreRefusedInEverySection)
{
    // One console line names the section; nothing of the input is used.
    struct Case { const char *section; std::string Inp::*field; std::string text; const char *system; };
    const Case cases[] = {
        {"LINES", &Inp::lines, "LINES 4\n1 1 2 nan\n2 2 3 0.0\n3 3 4 0.0\n4 4 1 0.0\n\n", nullptr},
        {"MATERIAL", &Inp::material, "MATERIAL 1\n 1 0  inf 0.3 0.1 0.0 0.0 0 0 0.0 6e-06\n\n", nullptr},
        {"MATERIAL", &Inp::material, "MATERIAL 1\n 1 3  1e7 0.3 0.1 0 0 0 0 0 0  5e6 4e6 -nan 7 8\n\n", nullptr},
        {"CALCMODE", &Inp::calcmode, "CALCMODE 1\n 10 0.1 nan 0.3\n\n", nullptr},
        {"LINESUPPORT", &Inp::rest, "LINESUPPORT 1\n 2 0  1 2 NAN 4 5 6\n\n", nullptr},
        {"POINTSUPPORT", &Inp::rest, "POINTSUPPORT 1\n 3  0 0 1e999 0 0 0\n\n", nullptr},
        {"SLANTSUPPORT", &Inp::rest, "SLANTSUPPORT 1\n 3 inf  0 0 1 0 0 0\n\n", nullptr},
        {"BEAMJOINTS", &Inp::rest, "BEAMJOINTS 1\n 1  1 1 1 1 1 1  1 1 1 1 1 infinity\n\n", nullptr},
        {"BEAMS", &Inp::rest, "BEAMS 1\n 1 100 200 1 2 3 4 5 nan 7 8 9 10 0\n\n", nullptr},
        {"CHAINS", &Inp::rest, "CHAINS 1\n 1 nan 2\n\n", "SYSTEM 2\n\n"},
        {"SPRINGLINES", &Inp::rest, "SPRINGLINES 1\n 1 1 2 3 4 5 -inf\n\n", nullptr},
        {"SPRINGBEAMS", &Inp::rest, "SPRINGBEAMS 1\n 1 1 1 1 1 1 1 1 1 1 1 1 1 0  1 2 3 nan 5 6\n\n", nullptr},
        {"AREALOADS", &Inp::rest, "AREALOADS 1\n 1 1  0 0 0 0 0 0 inf 0 0\n\n", nullptr},
        {"LINELOADS", &Inp::rest, "LINELOADS 1\n 1 1 0  1 2 3 4 5 6 7 8 9 10 11 nan\n\n", nullptr},
        {"POINTLOADS", &Inp::rest, "POINTLOADS 1\n 1 3  0 0 nan 0 0 0\n\n", nullptr},
        {"ELEMENTMATERIAL", &Inp::rest, "ELEMENTMATERIAL\n 2 0  1e7 0.3 inf 0 0 0 0\n -1\n", nullptr},
        {"ELEMENTMATERIAL", &Inp::rest, "ELEMENTMATERIAL\n 2 1  1e7 0.3 0.1 0 0 0 0  5e6 4e6 nan\n -1\n", nullptr},
        {"ELEMENTLOADS", &Inp::rest, "ELEMENTLOADS\n 2 1 1  1.0 nan 3.0\n -1\n", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Reset_FEM_Model();
        Inp inp;
        inp.*c.field = c.text;
        if (c.system) inp.system = c.system;
        testing::internal::CaptureStdout();
        EXPECT_EQ(read(inp), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  std::string("Eingabefehler: ungültige Zahl (nan oder inf) im Abschnitt ") + c.section +
                      ", keine Berechnung\n");
    }
}

TEST_F(InputTest, SectionKeywordsMatchOnlyAsWholeWords)
{
    // The support sections stand before LINES: LINES must not find LINESUPPORT.
    Inp inp;
    inp.calcmode = "LINESUPPORT 1\n 2 7  1 2 3 4 5 6\n\nPOINTSUPPORT 1\n 3  0 0 1 0 0 0\n\n";
    inp.rest = "LINELOADS 1\n 1 1 0  1 2 3 4 5 6 7 8 9 10 11 12\n\n";
    ASSERT_EQ(read(inp), 1);
    EXPECT_EQ(fem_model.n_lines, 4);
    EXPECT_EQ(fem_model.lines[3].end, 1);
    EXPECT_EQ(fem_model.linesupport_elements.count, 1);
    EXPECT_EQ(fem_model.n_pointsupports, 1);
    EXPECT_EQ(fem_model.lineload_edges.count, 2);
}

TEST_F(InputTest, LoadcasesCountOnTheNextLine)
{
    Inp inp;
    inp.loadcases = "LOADCASES\n3\n\n";
    ASSERT_EQ(read(inp), 1);
    EXPECT_EQ(fem_model.n_loadcases, 3);
}

TEST_F(InputTest, ElementListsEndQuietlyAtAnUnknownType)
{
    Inp inp;
    inp.rest = "ELEMENTLOADS 9\n 1 1 1  1 2 3\n 2 1 8  1 2 3\n 3 1 1  1 2 3\n -1\n"
               "ELEMENTMATERIAL\n 2 1  1e7 0.3 0.1 0 0 0 0  5e6 4e6 90\n -1\n";
    testing::internal::CaptureStdout();
    ASSERT_EQ(read(inp), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1 Element-Materialsätze gelesen\n");
    EXPECT_EQ(fem_model.elementloads.count, 1);
    int kind;
    double v[10];
    ASSERT_EQ(Get_ElementMaterial(2, &kind, v), 1);
    EXPECT_EQ(kind, 1);
    EXPECT_DOUBLE_EQ(v[9], M_PI / 2);
}

TEST_F(InputTest, LfAndCrlfReadAlike)
{
    Inp inp;
    ASSERT_EQ(read(inp, true), 1);
    EXPECT_EQ(fem_model.n_loadcases, 2);
    EXPECT_EQ(fem_model.n_materials, 1);
    EXPECT_DOUBLE_EQ(fem_model.materials[0].v[8], 6e-06);
    EXPECT_EQ(fem_model.beam_elements.count, 2);
    EXPECT_EQ(fem_model.lineload_edges.count, 2);
    EXPECT_EQ(fem_model.elementloads.count, 1);
    EXPECT_DOUBLE_EQ(node(5)->t, 0.5);
}

TEST_F(InputTest, ArcFactorOfLineLoads)
{
    // Line 1 from (0,0) to (2,0) with sag 0.5: h = 1, R = (4/4 + 1) / 2 = 1. Its segments have the
    // chord 1, which spans 60 degrees of that circle: arc / chord = pi / 3.
    Inp inp;
    inp.lines = "LINES 4\n1 1 2 0.5\n2 2 3 0.0\n3 3 4 0.0\n4 4 1 0.0\n\n";
    ASSERT_EQ(read(inp), 1);
    EXPECT_DOUBLE_EQ(fem_model.lines[0].radius, 1.0);
    const FEM_LINELOAD_EDGE *e = fem_model.lineload_edges.head;
    EXPECT_NEAR(e->s[0], 1.0 * M_PI / 3, 1e-12);
    EXPECT_NEAR(e->e[0], 1.5 * M_PI / 3, 1e-12);
}

TEST_F(InputTest, ArcsLowerThanThePointToleranceAreStraight)
{
    // Sags whose height over the chord of 2 stays below 1e-6 (a denormal 1e-320 included) give a
    // straight line: no radius, line-load segments of their plain length (0.5 and 1.0 along x).
    for (const char *sag : {"1e-320", "4e-7"}) {
        SCOPED_TRACE(sag);
        Inp inp;
        inp.lines = std::string("LINES 4\n1 1 2 ") + sag + "\n2 2 3 0.0\n3 3 4 0.0\n4 4 1 0.0\n\n";
        ASSERT_EQ(read(inp), 1);
        EXPECT_EQ(fem_model.lines[0].radius, 0.0);
        const FEM_LINELOAD_EDGE *e = fem_model.lineload_edges.head;
        EXPECT_TRUE(std::isfinite(e->s[0]) && std::isfinite(e->e[0]));
        EXPECT_NEAR(e->s[0], 1.0, 1e-12);
        EXPECT_NEAR(e->e[0], 1.5, 1e-12);
    }
}

TEST_F(InputTest, MaterialAnglesInRadians)
{
    Inp inp;
    inp.material = "MATERIAL 2\n 1 1  1e7 0.3 0.1 0.001 0.002 0 0 0 6e-06  5e6 4e6 90\n"
                   " 4 3  2e7 0.2 0.2 0 0 0 0 0 0  5e6 4e6 45 7 8\n\n";
    ASSERT_EQ(read(inp), 1);
    EXPECT_DOUBLE_EQ(fem_model.materials[0].extra[2], M_PI / 2);
    EXPECT_DOUBLE_EQ(fem_model.materials[1].extra[2], M_PI / 4);
    EXPECT_EQ(fem_model.materials[1].extra[4], 8.0);
    EXPECT_EQ(Find_Material_Index(4), 1);
    EXPECT_EQ(Find_Material_Index(99), 0);
    int kind;
    double v[7];
    ASSERT_EQ(Get_Material_Values(0, 10.0, 20.0, &kind, v), 1);
    EXPECT_DOUBLE_EQ(v[2], 0.1 + 0.001 * 10.0 + 0.002 * 20.0);  // thickness at (x, y)
}

TEST_F(InputTest, SpringLinesNeedBothPartners)
{
    // Nodes 7 and 8 double nodes 5 and 2 across line 1: only the segment 5 -> 2 gets a spring.
    std::vector<NetNode> nodes = rectangle_nodes();
    nodes.push_back({1, 0, 4, 5, 0});
    nodes.push_back({2, 0, 4, 2, 0});
    Inp inp;
    inp.rest = "SPRINGLINES 1\n 1 1 2 3 4 5 6\n\n";
    ASSERT_EQ(read(inp, false, nodes), 1);
    ASSERT_EQ(fem_model.spring_elements.count, 1);
    const FEM_SPRING_ELEMENT *s = fem_model.spring_elements.head;
    EXPECT_EQ(s->a, node(5));
    EXPECT_EQ(s->b, node(2));
    EXPECT_EQ(s->a2, node(7));
    EXPECT_EQ(s->b2, node(8));
}

TEST_F(InputTest, NetOwnerRecords)
{
    std::vector<NetNode> nodes = rectangle_nodes();
    nodes.push_back({1, 1, 5, 6, 0});  // node 7 doubles node 6 along a DUPLINE
    nodes.push_back({0.5, 0.5, 7, 3, 0});  // unknown owner kind: no owner
    write(".net", net_text(nodes, RECTANGLE_TRIANGLES));
    ASSERT_EQ(Read_FEM_Net(), 1);
    EXPECT_EQ(node(6)->duplicate, node(7));
    EXPECT_EQ(node(7)->line, 3);
    EXPECT_EQ(node(7)->point, 0);
    EXPECT_EQ(node(8)->point + node(8)->line + node(8)->area + node(8)->duplicated_node, 0);
    EXPECT_EQ(node(5)->n_triangles, 3);
    EXPECT_EQ(node(5)->area_of_last_triangle, 1);
    // DUPLINE copies are not part of a line's chain.
    write(".inp", Inp().text());
    ASSERT_EQ(Read_FEM_Input(), 1);
    EXPECT_EQ(fem_model.lines[2].n_chain, 3);
}

TEST_F(InputTest, NetFailures)
{
    // `message`: the console line of the failure, where the read names its cause.
    struct Case { const char *what; std::string text; const char *message; };
    const Case cases[] = {
        {"two nodes", "NODES 2\n1 0 0 0 0\n2 1 0 0 0\nELEMENTS 1\n1 1 2 1 1\n", ""},
        {"no elements", "NODES 3\n1 0 0 0 0\n2 1 0 0 0\n3 0 1 0 0\nELEMENTS 0\n", ""},
        {"unknown node", "NODES 3\n1 0 0 0 0\n2 1 0 0 0\n3 0 1 0 0\nELEMENTS 1\n1 1 2 4 1\n", nullptr},
        {"short element", "NODES 3\n1 0 0 0 0\n2 1 0 0 0\n3 0 1 0 0\nELEMENTS 2\n1 1 2 3 1\n2 1 2\n",
         "Netzdatei: Element 2 von 2 unvollständig\n"},
        // A short node record fails the read as a short element record does.
        {"short node", "NODES 3\n1 0 0 0 0\n2 1 0 0 0\n3 0 1 0\nELEMENTS 1\n1 1 2 3 1\n",
         "Netzdatei: Knoten 3 von 3 unvollständig\n"},
        {"line node without parameter", "NODES 3\n1 0 0 0 0\n2 1 0 0 0\n3 0 1 2 1\nELEMENTS 1\n1 1 2 3 1\n",
         "Netzdatei: Knoten 3 von 3 unvollständig\n"},
        {"node at nan", "NODES 3\n1 0 0 0 0\n2 1 0 0 0\n3 nan 1 0 0\nELEMENTS 1\n1 1 2 3 1\n",
         "Netzdatei: Knoten 3 hat eine ungültige Koordinate\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_FEM_Model();
        write(".net", c.text);
        testing::internal::CaptureStdout();
        EXPECT_EQ(Read_FEM_Net(), 0);
        const std::string out = testing::internal::GetCapturedStdout();
        if (c.message) { EXPECT_EQ(out, c.message); }
    }
    Reset_FEM_Model();
    write(".net", "NODES 3\n1 0 0 0 0\n2 1 0 0 0\n3 0 1 0 0\nELEMENTS 1\n1 1 2 3 1\n");
    EXPECT_EQ(Read_FEM_Net(), 1);
}

TEST_F(InputTest, MakeFemNumbersTheModelAndAFailedReadLeavesNoResultFile)
{
    Set_Solver_Window_Pacing(0);
    write(".net", net_text(rectangle_nodes(), RECTANGLE_TRIANGLES));
    write(".inp", Inp().text());
    write(".fem", "old results\n");
    ASSERT_EQ(Make_FEM(), 1);
    EXPECT_NE(read_text(".fem").find("AREARESULTS_1"), std::string::npos);  // rewritten
    ASSERT_NE(fem_model.equation_index, nullptr);
    for (int e = 0; e < 6; ++e) EXPECT_EQ(fem_model.equation_index[e]->equation, e);

    Reset_FEM_Model();
    Inp broken;
    broken.material = "";
    write(".inp", broken.text());
    write(".fem", "old results\n");
    EXPECT_EQ(Make_FEM(), 0);
    EXPECT_FALSE(exists(".fem"));
    Set_Solver_Window_Pacing(1);
}

// ---- screw holes (wall) ------------------------------------------------------------------------

class HoleTest : public FemTest
{
protected:
    // A square hole of half-width 1 around (0, 0): corners 1-4, mid-side nodes 5-8 on lines 1-4,
    // an area node at the centre.
    void read_square(const std::string &bearing, const std::string &holes = "SCREWHOLES 1\n 1 0.0 0.0 4  1 2 3 4\n\n")
    {
        std::vector<NetNode> nodes = {{1, -1, 1, 1, 0},  {1, 1, 1, 2, 0},  {-1, 1, 1, 3, 0},
                                      {-1, -1, 1, 4, 0}, {1, 0, 2, 1, 0.5}, {0, 1, 2, 2, 0.5},
                                      {-1, 0, 2, 3, 0.5}, {0, -1, 2, 4, 0.5}, {0, 0, 3, 1, 0}};
        write(".net", net_text(nodes, {{1, 5, 9}, {5, 2, 9}}));
        write(".inp", "LOADCASES 1\nSYSTEM 2\nLINES 4\n1 1 2 0\n2 2 3 0\n3 3 4 0\n4 4 1 0\n"
                      "MATERIAL 1\n 1 0 1e7 0.3 0.1 0 0 0 0 0 0\n" + holes + bearing);
        ASSERT_EQ(Read_FEM_Net(), 1);
    }
};

TEST_F(HoleTest, BearingLoadsOnlyTheRingNodesOnTheLoadedSide)
{
    // Force (10, 0): ring nodes with x > 0 are (1,-1), (1,0), (1,1), weights sqrt2, 2, sqrt2 and
    // cos 1/sqrt2, 1, 1/sqrt2. Weighted vectors (0.5,-0.5), (2,0), (0.5,0.5) sum to (3, 0), so the
    // forces are 10/3 of them: (5/3,-5/3), (20/3,0), (5/3,5/3); they already add up to the force,
    // so the correction and the moment value are 0.
    read_square("HOLEBEARING 1\n 1 1 10.0 0.0\n");
    ASSERT_EQ(Read_FEM_Input(), 1);
    ASSERT_EQ(fem_model.n_holebearings, 1);
    const FEM_HOLEBEARING &b = fem_model.holebearings[0];
    ASSERT_EQ(b.n_entries, 3);
    EXPECT_EQ(b.entries[0].node, node(1));
    EXPECT_EQ(b.entries[1].node, node(5));
    EXPECT_EQ(b.entries[2].node, node(2));
    EXPECT_NEAR(b.entries[0].fx, 5.0 / 3, 1e-12);
    EXPECT_NEAR(b.entries[0].fy, -5.0 / 3, 1e-12);
    EXPECT_NEAR(b.entries[1].fx, 20.0 / 3, 1e-12);
    EXPECT_NEAR(b.entries[1].fy, 0.0, 1e-12);
    EXPECT_NEAR(b.entries[2].fy, 5.0 / 3, 1e-12);
    EXPECT_NEAR(b.entries[0].m, 0.0, 1e-12);

    double v[3];
    EXPECT_EQ(Get_HoleBearing_Load(1, node(5), v), 1);
    EXPECT_NEAR(v[0], 20.0 / 3, 1e-12);
    EXPECT_EQ(Get_HoleBearing_Load(1, node(7), v), 0);
}

TEST_F(HoleTest, ScrewHoleNamingAnUnknownLineFailsTheRead)
{
    read_square("", "SCREWHOLES 1\n 1 0.0 0.0 2  1 9\n\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Read_FEM_Input(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Schraubloch 1: unbekannte Linie 9\n");
}

TEST_F(HoleTest, NumbersThatAreNotFiniteAreRefused)
{
    struct Case { std::string holes, bearing; const char *section; };
    const Case cases[] = {
        {"SCREWHOLES 1\n 1 nan 0.0 4  1 2 3 4\n\n", "", "SCREWHOLES"},
        {"SCREWHOLES 1\n 1 0.0 0.0 4  1 2 3 4\n\n", "HOLEBEARING 1\n 1 1 10.0 inf\n", "HOLEBEARING"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.section);
        Reset_FEM_Model();
        read_square(c.bearing, c.holes);
        testing::internal::CaptureStdout();
        EXPECT_EQ(Read_FEM_Input(), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("Eingabefehler: ungültige Zahl (nan oder inf) im Abschnitt ") +
                                                             c.section + ", keine Berechnung\n");
    }
}

TEST_F(HoleTest, RingsOfMoreThan300LoadedNodes)
{
    // A circle of radius 10 from two half circles with 400 interior nodes each; a force (0, 5)
    // loads the 400 nodes of the upper half.
    const int k = 400;
    std::vector<NetNode> nodes = {{10, 0, 1, 1, 0}, {-10, 0, 1, 2, 0}};
    for (int half = 0; half < 2; ++half)
        for (int i = 1; i <= k; ++i) {
            const double a = M_PI * (half + double(i) / (k + 1));
            nodes.push_back({10 * std::cos(a), 10 * std::sin(a), 2, half + 1, double(i) / (k + 1)});
        }
    nodes.push_back({0, 0, 3, 1, 0});
    write(".net", net_text(nodes, {{1, 3, int(nodes.size())}}));
    write(".inp", "LOADCASES 1\nSYSTEM 2\nLINES 2\n1 1 2 0\n2 2 1 0\n"
                  "MATERIAL 1\n 1 0 1e7 0.3 0.1 0 0 0 0 0 0\nSCREWHOLES 1\n 1 0 0 2 1 2\nHOLEBEARING 1\n 1 1 0 5\n");
    ASSERT_EQ(Read_FEM_Net(), 1);
    ASSERT_EQ(Read_FEM_Input(), 1);
    const FEM_HOLEBEARING &b = fem_model.holebearings[0];
    ASSERT_EQ(b.n_entries, k);
    double sx = 0, sy = 0;
    for (int i = 0; i < b.n_entries; ++i) {
        EXPECT_GT(b.entries[i].node->y, 0.0);
        sx += b.entries[i].fx;
        sy += b.entries[i].fy;
    }
    EXPECT_NEAR(sx, 0.0, 1e-9);
    EXPECT_NEAR(sy, 5.0, 1e-9);
}

}  // namespace
