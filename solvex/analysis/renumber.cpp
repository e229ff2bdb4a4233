// Node renumbering for a small band profile, and the scatter of line-element matrices into the
// band rows (through the solver's scatter, which guards the row bounds).
//
// The renumbering is a level structure over the triangles and the line springs (which join the
// two sides of a split line): from one start node every node gets the level of its distance, and
// the nodes of each level are numbered in the order of the numbers of the previous level. Up to
// nine start nodes are tried, each the last node reached from the previous start; the numbering
// with the smallest profile (sum of the node widths) is kept. The sparse method (solver.h), which
// orders the equations itself, takes the first numbering.
#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/progress.h"
#include "solvex/analysis/solver.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int MAX_ATTEMPTS = 9;

void ensure_level_lists()
{
    if (fem_model.level_current) return;
    const long long bytes = static_cast<long long>(fem_model.n_nodes > 0 ? fem_model.n_nodes : 1) *
                            static_cast<long long>(sizeof(FEM_NODE *));
    fem_model.level_current = static_cast<FEM_NODE **>(FEM_Alloc(bytes));
    fem_model.level_next = static_cast<FEM_NODE **>(FEM_Alloc(bytes));
}

void release_level_lists()
{
    if (!fem_model.level_current) return;
    const long long bytes = static_cast<long long>(fem_model.n_nodes > 0 ? fem_model.n_nodes : 1) *
                            static_cast<long long>(sizeof(FEM_NODE *));
    FEM_Free(fem_model.level_current, bytes);
    FEM_Free(fem_model.level_next, bytes);
    fem_model.level_current = fem_model.level_next = nullptr;
}

// Gives level `level` to each of the element's nodes that has none and appends it to the next
// level list.
void discover(FEM_NODE *const *nodes, int count, int level, int &n_next)
{
    for (int i = 0; i < count; ++i) {
        FEM_NODE *n = nodes[i];
        if (n && n->level == 0) {
            n->level = level;
            fem_model.level_next[n_next++] = n;
            fem_model.last_reached = n;
        }
    }
}

// Numbers the entries of the next level list that belong to the element and have no number yet,
// in the order of the list.
void number_in_list_order(FEM_NODE *const *nodes, int count, int n_next)
{
    for (int k = 0; k < n_next; ++k) {
        FEM_NODE *cand = fem_model.level_next[k];
        if (cand->equation >= 0) continue;
        for (int i = 0; i < count; ++i) {
            if (nodes[i] == cand) {
                cand->equation = fem_model.next_free_number++;
                break;
            }
        }
    }
}

int element_width(FEM_NODE *const *nodes, int count, int own)
{
    int width = 0;
    for (int i = 0; i < count; ++i)
        if (nodes[i] && nodes[i]->equation - own > width) width = nodes[i]->equation - own;
    return width;
}

}  // namespace

int Number_From_Start_Node(FEM_NODE *start)
{
    ensure_level_lists();
    for (FEM_NODE *n = fem_model.nodes; n; n = n->next) {
        n->level = 0;
        n->equation = -1;
    }
    fem_model.largest_level_width = 0;
    fem_model.last_reached = start;
    if (!start) {
        fem_model.next_free_number = fem_model.base_number;
        return 0;
    }
    start->level = 1;
    start->equation = fem_model.base_number;
    fem_model.next_free_number = fem_model.base_number + 1;
    fem_model.level_current[0] = start;
    int n_current = 1;
    int level = 1;

    FEM_NODE *spring[4];
    for (;;) {
        // Discover the next level: nodes of the current level in net order, their triangles in
        // table order, then the line springs at the node.
        int n_next = 0;
        for (FEM_NODE *n = fem_model.nodes; n; n = n->next) {
            if (n->level != level) continue;
            for (int t = 0; t < n->n_triangles; ++t) discover(n->triangles[t]->node, 3, level + 1, n_next);
            for (int more = Next_Spring_Element_At_Node(1, n, spring); more;
                 more = Next_Spring_Element_At_Node(0, n, spring))
                discover(spring, 4, level + 1, n_next);
        }
        if (n_next > fem_model.largest_level_width) fem_model.largest_level_width = n_next;
        if (n_next == 0) break;

        // Number the next level in the order of the current level's numbers.
        for (int i = 0; i + 1 < n_current; ++i)
            for (int j = i + 1; j < n_current; ++j)
                if (fem_model.level_current[j]->equation < fem_model.level_current[i]->equation) {
                    FEM_NODE *tmp = fem_model.level_current[i];
                    fem_model.level_current[i] = fem_model.level_current[j];
                    fem_model.level_current[j] = tmp;
                }
        for (int i = 0; i < n_current; ++i) {
            FEM_NODE *n = fem_model.level_current[i];
            for (int t = 0; t < n->n_triangles; ++t) number_in_list_order(n->triangles[t]->node, 3, n_next);
            for (int more = Next_Spring_Element_At_Node(1, n, spring); more;
                 more = Next_Spring_Element_At_Node(0, n, spring))
                number_in_list_order(spring, 4, n_next);
        }

        FEM_NODE **swap = fem_model.level_current;
        fem_model.level_current = fem_model.level_next;
        fem_model.level_next = swap;
        n_current = n_next;
        ++level;
    }

    // Profile widths.
    int profile = 0;
    for (FEM_NODE *n = fem_model.nodes; n; n = n->next) {
        int width = 0;
        if (n->equation >= 0) {
            for (int t = 0; t < n->n_triangles; ++t) {
                int w = element_width(n->triangles[t]->node, 3, n->equation);
                if (w > width) width = w;
            }
            for (int more = Next_Spring_Element_At_Node(1, n, spring); more;
                 more = Next_Spring_Element_At_Node(0, n, spring)) {
                int w = element_width(spring, 4, n->equation);
                if (w > width) width = w;
            }
        }
        n->profile_width = width;
        profile += width;
    }
    return profile;
}

int Optimize_Bandwidth()
{
    ensure_level_lists();

    std::vector<FEM_NODE *> starts;
    std::vector<int> profiles;
    FEM_NODE *start = fem_model.nodes;
    // The sparse factorization orders the equations itself: one numbering from the first node
    // gives its matrix indices and proves the net connected.
    const int attempts = Solver_Method() == SOLVER_SPARSE ? 1 : MAX_ATTEMPTS;
    while (start && static_cast<int>(starts.size()) < attempts) {
        bool used = false;
        for (FEM_NODE *s : starts) used = used || s == start;
        if (used) break;
        starts.push_back(start);
        profiles.push_back(Number_From_Start_Node(start));
        start = fem_model.last_reached;
    }
    fem_model.renumber_attempts = static_cast<int>(starts.size());

    size_t best = 0;
    for (size_t i = 1; i < profiles.size(); ++i)
        if (profiles[i] < profiles[best]) best = i;
    if (!starts.empty() && best + 1 != starts.size()) Number_From_Start_Node(starts[best]);

    release_level_lists();

    // Every node must have been reached: the index has no place for a node without number.
    int unnumbered = 0;
    for (FEM_NODE *n = fem_model.nodes; n; n = n->next)
        if (n->equation < 0) ++unnumbered;
    if (unnumbered > 0 || fem_model.n_nodes <= 0) {
        printf("Netz nicht zusammenhängend: %d von %d Knoten ohne Verbindung\n", unnumbered,
               fem_model.n_nodes);
        return 0;
    }

    fem_model.equation_index = static_cast<FEM_NODE **>(
        FEM_Alloc(static_cast<long long>(fem_model.n_nodes) * static_cast<long long>(sizeof(FEM_NODE *))));
    for (FEM_NODE *n = fem_model.nodes; n; n = n->next) {
        const int e = n->equation - fem_model.base_number;
        if (e >= 0 && e < fem_model.n_nodes) fem_model.equation_index[e] = n;
    }
    Show_Solver_Field(8, fem_model.largest_level_width);
    return 1;
}

void Add_Line_Element_Matrix(int kind, void *element)
{
    if (!element) return;
    FEM_NODE *nodes[4] = {nullptr, nullptr, nullptr, nullptr};
    const double *matrix = nullptr;
    int n_nodes = 2;
    switch (kind) {
    case 1: {
        auto *e = static_cast<FEM_LINESUPPORT_ELEMENT *>(element);
        nodes[0] = e->a;
        nodes[1] = e->b;
        if (e->a && e->b && e->a->duplicate && e->b->duplicate) {
            nodes[0] = e->a->duplicate;
            nodes[1] = e->b->duplicate;
        }
        matrix = e->matrix;
        break;
    }
    case 2: {
        auto *e = static_cast<FEM_BEAM_ELEMENT *>(element);
        nodes[0] = e->a;
        nodes[1] = e->b;
        matrix = e->matrix;
        break;
    }
    case 3: {
        auto *e = static_cast<FEM_SPRING_ELEMENT *>(element);
        nodes[0] = e->a;
        nodes[1] = e->b;
        nodes[2] = e->a2;
        nodes[3] = e->b2;
        n_nodes = 4;
        matrix = e->matrix;
        break;
    }
    default: {
        auto *e = static_cast<FEM_CHAIN_ELEMENT *>(element);
        nodes[0] = e->a;
        nodes[1] = e->b;
        matrix = e->matrix;
        break;
    }
    }
    Scatter_Packed_Matrix(nodes, n_nodes, matrix);
}
