// Helpers of the net generator tests. See nettest.h.
#include "solvex/netgen/tests/nettest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace netgen;

namespace nettest {

std::string Fixture(const std::string &name)
{
    return std::string(KOLPS_SOURCE_DIR) + "/testdata/netgen/" + name;
}

std::string Read_File(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int Run_Program(const std::string &program, const std::vector<std::string> &args,
                const std::string &dir, const std::string &out_file,
                const std::vector<std::string> &set)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string &s : set)
            replaced |= entry.compare(0, s.find('=') + 1, s, 0, s.find('=') + 1) == 0;
        if (!replaced) env.push_back(entry);
    }
    for (const std::string &s : set) env.push_back(s);
    std::vector<char *> envp, argv;
    for (std::string &e : env) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    std::string prog = program;
    argv.push_back(&prog[0]);
    std::vector<std::string> a = args;
    for (std::string &s : a) argv.push_back(&s[0]);
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    const int rc = posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

int Generate(const std::string &input_file)
{
    NG.density = 2.0;
    NG.maxele = -1.0;
    return Generate_Net(input_file.c_str());
}

void Release()
{
    Free_Allocated_Memory();
}

void Prepare(const std::string &input_file)
{
    NG.density = 2.0;
    NG.maxele = -1.0;
    Begin_Attempt();
    Read_Input(input_file.c_str());
    Prepare_Size_Field();
    Make_Boundary_Nodes();
}

// ---- hand-built nets ----

static AREA *test_area = nullptr;

AREA *Test_Area(double h)
{
    NG.density = 2.0;
    test_area = (AREA *)Net_Malloc("AREA", sizeof(AREA));
    test_area->id = 1;
    test_area->outer = (EDGE *)Net_Malloc("EDGE", sizeof(EDGE));
    test_area->outer->xmin = -100.0;
    test_area->outer->ymin = -100.0;
    test_area->outer->xmax = 100.0;
    test_area->outer->ymax = 100.0;
    DMATRIX *m = (DMATRIX *)Net_Malloc("DMATRIX", sizeof(DMATRIX));
    m->nx = m->ny = 3;
    m->x0 = m->y0 = -100.0;
    m->dx = m->dy = 100.0;
    m->matrix = (float *)Net_Malloc("DMATRIX->matrix", 9 * sizeof(float));
    for (int i = 0; i < 9; i++) m->matrix[i] = (float)(h * NG.density);
    test_area->dmat = m;
    NG.current_area = test_area;
    NG.grid_x0 = NG.grid_y0 = -100.0;
    NG.grid_dx = NG.grid_dy = 200.0f;
    NG.grid_nx = NG.grid_ny = 1;
    NG.next_node_number = 1;
    NG.next_element_number = 1;
    NG.total_area = 1e9;
    NG.generated_area = 0.0;
    NG.failure = NET_OK;
    return test_area;
}

NODE *Free_Node(AREA *area, double x, double y)
{
    NODE *n = New_Node();
    n->number = NG.next_node_number++;
    n->x = x;
    n->y = y;
    n->area = area;
    if (!area->first_node) area->first_node = n;
    return n;
}

NODE *Owned_Node(double x, double y)
{
    static POINT owner;
    NODE *n = New_Node();
    n->number = NG.next_node_number++;
    n->x = x;
    n->y = y;
    n->point = &owner;
    return n;
}

ELEMENT *Triangle(NODE *a, NODE *b, NODE *c, AREA *area)
{
    ELEMENT *e = New_Element();
    e->number = NG.next_element_number++;
    e->node[0] = a;
    e->node[1] = b;
    e->node[2] = c;
    e->area = area;
    Add_Element_to_NodePatch(a, e);
    Add_Element_to_NodePatch(b, e);
    Add_Element_to_NodePatch(c, e);
    if (!area->first_element) area->first_element = e;
    return e;
}

void Release_Test_Area()
{
    while (NG.node_head) Unlink_Node(NG.node_head);
    while (NG.elem_head) Unlink_Element(NG.elem_head);
    while (NG.ply_head) Delete_PlyNode(NG.ply_head);
    if (!test_area) return;
    Net_Free("DMATRIX->matrix", test_area->dmat->matrix, 9 * sizeof(float));
    Net_Free("DMATRIX", test_area->dmat, sizeof(DMATRIX));
    Net_Free("EDGE", test_area->outer, sizeof(EDGE));
    Net_Free("AREA", test_area, sizeof(AREA));
    test_area = nullptr;
    NG.current_area = nullptr;
    NG.node_count = 0;
    NG.element_count = 0;
}

// ---- invariants ----

double Signed_Area(const ELEMENT *e)
{
    const NODE *a = e->node[0], *b = e->node[1], *c = e->node[2];
    return ((b->x - a->x) * (c->y - a->y) - (c->x - a->x) * (b->y - a->y)) / 2.0;
}

// Signed area of the polygon through the fix nodes of an edge's lines in chain order.
static double edge_node_polygon_area(const EDGE *edge)
{
    std::vector<const NODE *> poly;
    for (int i = 0; i < edge->line_count; i++) {
        const LINE *l = edge->line[i];
        const int n = l->fix_count;
        if (!edge->swit[i])
            for (int k = 0; k <= n - 2; k++) poly.push_back(l->fixnode[k].node);
        else
            for (int k = n - 1; k >= 1; k--) poly.push_back(l->fixnode[k].node);
    }
    double s = 0.0;
    for (size_t i = 0; i < poly.size(); i++) {
        const NODE *p = poly[i], *q = poly[(i + 1) % poly.size()];
        s += p->x * q->y - p->y * q->x;
    }
    return s / 2.0;
}

double Boundary_Polygon_Area()
{
    double total = 0.0;
    for (int i = 0; i < NG.area_count; i++) {
        total += edge_node_polygon_area(NG.areas[i].outer);
        for (int h = 0; h < NG.areas[i].hole_count; h++)
            total += edge_node_polygon_area(&NG.areas[i].holes[h]);
    }
    return total;
}

int Hole_Count()
{
    int holes = 0;
    for (int i = 0; i < NG.area_count; i++) holes += NG.areas[i].hole_count;
    return holes;
}

void Expect_Net_Invariants(const std::string &what, bool split_lines)
{
    SCOPED_TRACE(what);
    ASSERT_GT(NG.element_count, 0);

    // Triangles counter-clockwise with positive area, none of them flat (area below 1e-6 of the
    // square of its longest edge), summing to the boundary polygons.
    double sum = 0.0;
    int folded = 0, flat = 0;
    for (ELEMENT *e = NG.elem_head; e; e = e->next) {
        const double a = Signed_Area(e);
        double longest = 0.0;
        for (int k = 0; k < 3; k++) {
            const NODE *p = e->node[k], *q = e->node[(k + 1) % 3];
            longest = std::max(longest, std::hypot(q->x - p->x, q->y - p->y));
        }
        if (!(a > 0.0)) folded++;
        else if (a < 1e-6 * longest * longest) flat++;
        sum += a;
    }
    EXPECT_EQ(folded, 0);
    EXPECT_EQ(flat, 0);
    const double polygon = Boundary_Polygon_Area();
    EXPECT_NEAR(sum, polygon, 1e-9 * std::fabs(polygon));

    // Closed fans around every free node.
    int open = 0;
    for (NODE *n = NG.node_head; n; n = n->next)
        if (n->area && (n->patch_count == 0 || !Closed_Fan(n))) open++;
    EXPECT_EQ(open, 0);

    // Euler characteristic of the triangulated areas.
    if (!split_lines) {
        std::set<const NODE *> used;
        std::set<std::pair<const NODE *, const NODE *>> edges;
        for (ELEMENT *e = NG.elem_head; e; e = e->next) {
            for (int k = 0; k < 3; k++) {
                const NODE *p = e->node[k], *q = e->node[(k + 1) % 3];
                used.insert(p);
                edges.insert(p < q ? std::make_pair(p, q) : std::make_pair(q, p));
            }
        }
        EXPECT_EQ((long)used.size() - (long)edges.size() + NG.element_count, 1L - Hole_Count());
    }

    // Node order: used points in POINTS order, line nodes by line and parameter, area nodes by
    // area, split copies, DUPLINES copies (in no element); numbers 1, 2, ... in list order.
    int expected_number = 1;
    int stage = 0;  // 1 points, 2 line nodes, 3 area nodes, 4 split copies, 5 dup copies
    const POINT *last_point = nullptr;
    const LINE *last_line = nullptr;
    double last_param = -1.0;
    const AREA *last_area = nullptr;
    for (NODE *n = NG.node_head; n; n = n->next) {
        EXPECT_EQ(n->number, expected_number++);
        const int kind = n->point ? 1 : n->line ? 2 : n->area ? 3 : n->split_source ? 4
                       : n->dup_source ? 5 : 0;
        ASSERT_NE(kind, 0);
        ASSERT_GE(kind, stage) << "node " << n->number;
        stage = kind;
        if (kind == 1) {
            EXPECT_TRUE(!last_point || n->point > last_point);
            last_point = n->point;
        } else if (kind == 2) {
            if (n->line == last_line) EXPECT_GT(n->line_param, last_param);
            else EXPECT_TRUE(!last_line || n->line > last_line);
            EXPECT_GT(n->line_param, 0.0);
            EXPECT_LT(n->line_param, 1.0);
            last_line = n->line;
            last_param = n->line_param;
        } else if (kind == 3) {
            EXPECT_TRUE(!last_area || n->area >= last_area);
            last_area = n->area;
        } else if (kind == 4) {
            EXPECT_LT(n->split_source->number, n->number);
        } else if (kind == 5) {
            EXPECT_EQ(n->patch_count, 0);
            EXPECT_EQ(n->dup_source->dup_copy, n);
        }
    }
    EXPECT_EQ(expected_number - 1, NG.node_count);
}

}  // namespace nettest
