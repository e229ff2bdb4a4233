// The finite-element stage of solvex: the net file read into the node and triangle lists, then
// the analysis input, the renumbering, the solution and the result file. See femnet.h.
//
// Net file: "NODES n", then per node "number x y owner value" (owner 2 adds the line parameter),
// then "ELEMENTS m" and per triangle "number n1 n2 n3 area". Node numbers in triangles are
// positions in the node list counted from 1. A short node or triangle record, or a coordinate that
// is not a finite number, fails the read with a console line: a damaged net is never analysed.
#include "solvex/analysis/femnet.h"

#include "solvex/analysis/femelem.h"
#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/progress.h"
#include "solvex/analysis/solver.h"
#include "solvex/runtime/keyword.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <vector>

namespace {

constexpr int TRIANGLE_TABLE_START = 8;
constexpr int TRIANGLE_TABLE_GROWTH = 4;

FEM_TRIANGLE **new_triangle_table(int capacity)
{
    return static_cast<FEM_TRIANGLE **>(
        FEM_Alloc(static_cast<long long>(capacity) * static_cast<long long>(sizeof(FEM_TRIANGLE *))));
}

void attach_triangle(FEM_NODE *node, FEM_TRIANGLE *tri)
{
    if (node->n_triangles >= node->triangle_capacity) {
        const int capacity = node->triangle_capacity + TRIANGLE_TABLE_GROWTH;
        FEM_TRIANGLE **table = new_triangle_table(capacity);
        if (node->triangles) {
            memcpy(table, node->triangles, sizeof(FEM_TRIANGLE *) * node->n_triangles);
            FEM_Free(node->triangles, static_cast<long long>(node->triangle_capacity) *
                                          static_cast<long long>(sizeof(FEM_TRIANGLE *)));
        }
        node->triangles = table;
        node->triangle_capacity = capacity;
    }
    node->triangles[node->n_triangles++] = tri;
    node->area_of_last_triangle = tri->area;
}

// The node with the given net number: node n stands at position n when the net numbers its
// nodes in file order, else it is searched.
FEM_NODE *node_by_number(int number)
{
    FEM_MODEL &m = fem_model;
    if (number >= 1 && number <= m.n_nodes && m.nodes[number - 1].number == number) return &m.nodes[number - 1];
    for (FEM_NODE *n = m.nodes; n; n = n->next)
        if (n->number == number) return n;
    return nullptr;
}

int read_net(FILE *fp)
{
    FEM_MODEL &m = fem_model;
    int count = 0;
    if (!solvexrt::Find_Keyword_Value("NODES", fp, &count) || count < 3) return 0;

    m.nodes = static_cast<FEM_NODE *>(
        FEM_Alloc(static_cast<long long>(count) * static_cast<long long>(sizeof(FEM_NODE))));
    m.n_nodes = count;
    std::vector<int> dupline_owner(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        FEM_NODE *n = new (&m.nodes[i]) FEM_NODE();
        int kind = 0, value = 0;
        bool complete = fscanf(fp, "%d%lf%lf%d%d", &n->number, &n->x, &n->y, &kind, &value) == 5;
        if (complete) {
            n->owner_kind = kind;
            switch (kind) {
            case 1: n->point = value; break;
            case 2:
                n->line = value;
                complete = fscanf(fp, "%lf", &n->t) == 1;
                break;
            case 3: n->area = value; break;
            case 4: n->duplicated_node = value; break;
            case 5: dupline_owner[static_cast<size_t>(i)] = value; break;
            default: n->owner_kind = 0; break;
            }
        }
        if (!complete) {
            printf("Netzdatei: Knoten %d von %d unvollständig\n", i + 1, count);
            return 0;
        }
        if (!std::isfinite(n->x) || !std::isfinite(n->y) || !std::isfinite(n->t)) {
            printf("Netzdatei: Knoten %d hat eine ungültige Koordinate\n", n->number);
            return 0;
        }
        n->triangles = new_triangle_table(TRIANGLE_TABLE_START);
        n->triangle_capacity = TRIANGLE_TABLE_START;
        if (i > 0) m.nodes[i - 1].next = n;
    }
    // DUPLINE copies: the original points to its copy, the copy takes the original's point and
    // line. Resolved after all nodes are read, so the order of the two in the file does not matter.
    for (int i = 0; i < count; ++i) {
        if (!dupline_owner[static_cast<size_t>(i)]) continue;
        FEM_NODE *copy = &m.nodes[i];
        FEM_NODE *original = node_by_number(dupline_owner[static_cast<size_t>(i)]);
        if (!original || original == copy) continue;
        original->duplicate = copy;
        copy->point = original->point;
        copy->line = original->line;
    }
    if (fem_debug) printf("FEM: %d Knoten gelesen\n", count);
    Show_Solver_Field(6, count);

    int n_elements = 0;
    if (!solvexrt::Find_Keyword_Value("ELEMENTS", fp, &n_elements) || n_elements < 1) return 0;
    m.triangles = static_cast<FEM_TRIANGLE *>(
        FEM_Alloc(static_cast<long long>(n_elements) * static_cast<long long>(sizeof(FEM_TRIANGLE))));
    m.n_triangles = n_elements;
    for (int i = 0; i < n_elements; ++i) {
        FEM_TRIANGLE *t = new (&m.triangles[i]) FEM_TRIANGLE();
        int corner[3] = {0, 0, 0};
        if (fscanf(fp, "%d%d%d%d%d", &t->number, &corner[0], &corner[1], &corner[2], &t->area) != 5) {
            printf("Netzdatei: Element %d von %d unvollständig\n", i + 1, n_elements);
            return 0;
        }
        for (int k = 0; k < 3; ++k) {
            if (corner[k] < 1 || corner[k] > count) {
                printf("Netzdatei: Element %d verweist auf unbekannten Knoten %d\n", t->number, corner[k]);
                return 0;
            }
            t->node[k] = &m.nodes[corner[k] - 1];
        }
        for (int k = 0; k < 3; ++k) attach_triangle(t->node[k], t);
        if (i > 0) m.triangles[i - 1].next = t;
    }
    if (fem_debug) printf("FEM: %d Elemente gelesen\n", n_elements);
    Show_Solver_Field(7, n_elements);
    return 1;
}

}  // namespace

int Read_FEM_Net()
{
    FILE *fp = fopen(fem_net_file_name.c_str(), "r");
    if (!fp) return 0;
    const int ok = read_net(fp);
    fclose(fp);
    return ok;
}

int Make_FEM()
{
    if (fem_debug) {
        time_t now = time(nullptr);
        printf("\nFEM Start: %s", ctime(&now));
    }
    // An early return must never leave the results of an earlier run behind.
    remove(FEM_File_Name(".fem").c_str());

    if (!Read_FEM_Net()) return 0;
    if (!Read_FEM_Input()) return 0;

    Print_FEM_Memory();
    if (!Optimize_Bandwidth()) return 0;
    Print_FEM_Memory();
    if (!Check_Element_Model()) return 0;
    Calc_Stresses();
    Print_FEM_Memory();
    Add_Point_Reactions();
    // Results that do not balance their loads are never written: the system is not held.
    if (!Loads_Balanced()) return 0;

    // The exit code says that the analysis ran to its end; whether <base>.fem exists says whether
    // its results could be written.
    FILE *fp = fopen(FEM_File_Name(".fem").c_str(), "w");
    if (fp) {
        Write_FEM_Results(fp);
        Set_Stage_Progress(1.0);
        fclose(fp);
    }
    if (fem_debug) {
        time_t now = time(nullptr);
        printf("\nFEM ready: %s", ctime(&now));
    }
    Set_Solver_Stage(4);
    return 1;
}
