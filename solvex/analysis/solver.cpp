// Equation solver of solvex. See solver.h.
//
// Band storage. Node k has the band extent b(k) (the largest band-number distance to a node it
// shares an element with). Its rows have the lengths L, L - 1, L - 2 with
// L = max(3 (b(k) + 1), R), where the running value R (L - 3 of the node allocated before) keeps
// every row end at or behind the end of the row before it. Hence every entry that the elimination
// of node k touches, K(j, l) for 3k < j <= l < 3k + L, lies inside a stored row.
//
// Elimination. The three equations of a node are eliminated in order with unscaled pivot rows.
// Inside the node block this is done equation by equation; the rows behind the block then receive
// the three updates of the block in one sweep, in the same order of operations as three separate
// sweeps (so the result is bit for bit that of the plain algorithm), which reads each trailing row
// once instead of three times. The sweeps run over contiguous rows and allocate nothing.
//
// Assembly order. Each element is assembled once per pass, at the first of its nodes in band
// order: triangles from the triangle table of the node, then the node's point items (point and
// slanted supports, point loads, hole-bearing forces) and the line elements by kind (line
// supports, beams, chains, line springs, line-load edges). Items and line elements that act on the
// DUPLINE copies of their nodes are assembled at the first of the nodes they act on, and the band
// extent of that node reaches all of them; for a model without such copies this is exactly the
// assembly at the element's own first node.
#include "solvex/analysis/solver.h"

#include "solvex/analysis/femelem.h"
#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/progbar.h"
#include "solvex/analysis/progress.h"
#include "solvex/analysis/sparsefactor.h"
#include "solvex/runtime/kvtmem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>
#include <vector>

const char *const FEM_SWAP_FILE_NAME = "FEM.OOC";

namespace {

// The least share of its assembled diagonal a pivot keeps in a system held against every
// rigid-body motion. Rounding leaves a mechanism's pivot a small share of it, of either sign (so
// p <= 0 alone caught a mechanism in one unit system and not in the other): a few 1e-15 in a
// net of a few hundred nodes, 3e-11 in the example wall's net of 28 000 nodes refined along its
// lines (the rest grows with the elimination's length); the freedoms of supported panels keep
// 1e-3 and more (0.05 in that net), a soft spring or a long slender panel less, but far above
// 1e-8. A share is the same in every unit system.
constexpr double kPivotShare = 1e-8;

enum BlockState { BLOCK_NONE = 0, BLOCK_ASSEMBLING = 1, BLOCK_ELIMINATED = 2, BLOCK_SPILLED = 3 };
enum SwapMode { SWAP_CLOSED = 0, SWAP_WRITING = 1, SWAP_READING = 2 };

struct PivotStatistics {
    bool started = false;
    double smallest = 0.0, largest = 0.0, mean = 0.0;
    int eliminations = 0;
};

struct SwapState {
    FILE *fp = nullptr;
    int mode = SWAP_CLOSED;
    bool allowed = false;
    bool written = false;
    int cursor = 0;  // band numbers below it are all in the swap file
};

// An item assembled at a node: the point items of a node or one line element.
enum ItemKind { ITEM_POINT = 0, ITEM_LINESUPPORT, ITEM_BEAM, ITEM_CHAIN, ITEM_SPRING, ITEM_LINELOAD };
struct AssemblyItem {
    int kind;
    void *element;
};

struct SolverState {
    PivotStatistics pivots;
    SwapState swap;
    int running_row = 0;  // R
    int pass = 0;
    int passes_run = 0;
    SOLVER_STATISTICS stats = {};
    // Set up once per run: band extents and the items of each node (bucket by band number).
    int *extent = nullptr;
    int *bucket_start = nullptr;
    AssemblyItem *items = nullptr;
    int n_items = 0;
    int n_nodes = 0;  // of the set-up above
};

SolverState S;

// The sparse system of the run: the pattern of the upper triangle in band numbers, by node pairs
// (node b's neighbours below it, ascending: lower_start[b] .. lower_start[b + 1] in lower_nodes),
// and its factor. Set up in the first pass and kept through the crack iteration.
struct SparseSystem {
    SparseFactor factor;
    std::vector<int> lower_start, lower_nodes;
    std::vector<long> column_start;
    bool assembling = false;  // the element matrices go into the sparse matrix
    long long booked = 0;     // bytes of the factorization's own memory booked in the account
};

SparseSystem SP;
int solver_method = SOLVER_SPARSE;

FEM_MODEL &M()
{
    return fem_model;
}

int n_loadcases()
{
    return fem_model.n_loadcases > 0 ? fem_model.n_loadcases : 1;
}

FEM_NODE *band_node(int k)
{
    return fem_model.equation_index[k];
}

int band_number(const FEM_NODE *n)
{
    return n->equation - fem_model.base_number;
}

long long row_block_doubles(int L)
{
    return 3LL * L - 3;
}

// ---- fatal ends ----

void remove_swap_file()
{
    if (S.swap.fp) fclose(S.swap.fp);
    S.swap.fp = nullptr;
    S.swap.mode = SWAP_CLOSED;
    if (S.swap.written) remove(FEM_SWAP_FILE_NAME);
    S.swap.written = false;
}

[[noreturn]] void end_process()
{
    remove_swap_file();
    fflush(stdout);
    exit(0);
}

// A failure of the program itself (its swap file, its band store): the swap file goes, and the run
// ends with the message and the failing exit code, never with the code of a run that stopped on
// its input.
[[noreturn]] void fail_run(const char *message)
{
    remove_swap_file();
    solvexrt::Fatal_Exit(message);
}

[[noreturn]] void zero_error(const FEM_NODE *node, double p)
{
    printf("Zero Error: Node %d (%f)\n", node->number, p);
    end_process();
}

// ---- node blocks ----

void free_rows(FEM_NODE *n)
{
    if (n->band_rows && n->band_rows[0]) {
        FEM_Free(n->band_rows[0], row_block_doubles(n->row_length) * static_cast<long long>(sizeof(double)));
        n->band_rows[0] = n->band_rows[1] = n->band_rows[2] = nullptr;
    }
}

void point_rows(FEM_NODE *n, double *block)
{
    const int L = n->row_length;
    n->band_rows[0] = block;
    n->band_rows[1] = block + L;
    n->band_rows[2] = block + 2 * L - 1;
}

void prepare_rhs(FEM_NODE *n);

void allocate_block(FEM_NODE *n, int k)
{
    int L = 3 * (S.extent[k] + 1);
    if (S.running_row > L) L = S.running_row;
    S.running_row = L - 3;
    n->row_length = L;
    if (!n->band_rows) n->band_rows = static_cast<double **>(FEM_Alloc(3 * static_cast<long long>(sizeof(double *))));
    double *block = static_cast<double *>(FEM_Alloc(row_block_doubles(L) * static_cast<long long>(sizeof(double))));
    point_rows(n, block);
    prepare_rhs(n);
    n->block_state = BLOCK_ASSEMBLING;
}

// Right-hand sides: kept from pass to pass (they end as the solution), zeroed for a new pass; the
// assembled diagonal starts again from 0.
void prepare_rhs(FEM_NODE *n)
{
    const int nlc = n_loadcases();
    if (!n->freedoms) {
        auto **table = static_cast<double **>(FEM_Alloc(3 * static_cast<long long>(sizeof(double *)) +
                                                        3LL * nlc * static_cast<long long>(sizeof(double))));
        double *values = reinterpret_cast<double *>(table + 3);
        for (int i = 0; i < 3; ++i) table[i] = values + static_cast<size_t>(i) * nlc;
        n->freedoms = table;
    } else {
        memset(n->freedoms[0], 0, sizeof(double) * 3 * static_cast<size_t>(nlc));
    }
    for (double &diagonal : n->assembled_diagonal) diagonal = 0.0;
}

// ---- swap file ----

[[noreturn]] void swap_failure(bool writing)
{
    fail_run(writing ? "Auslagerungsdatei FEM.OOC kann nicht geschrieben werden!"
                     : "Auslagerungsdatei FEM.OOC kann nicht gelesen werden!");
}

void write_block(FEM_NODE *n)
{
    const long long count = row_block_doubles(n->row_length);
    n->spill_offset = ftello(S.swap.fp);
    if (n->spill_offset < 0 ||
        fwrite(n->band_rows[0], sizeof(double), static_cast<size_t>(count), S.swap.fp) != static_cast<size_t>(count))
        swap_failure(true);
    FEM_Free(n->band_rows[0], count * static_cast<long long>(sizeof(double)));
    n->band_rows[0] = n->band_rows[1] = n->band_rows[2] = nullptr;
    n->block_state = BLOCK_SPILLED;
    ++S.stats.nodes_spilled;
    S.stats.bytes_spilled += count * static_cast<long long>(sizeof(double));
}

void read_block(FEM_NODE *n)
{
    const long long count = row_block_doubles(n->row_length);
    auto *block = static_cast<double *>(FEM_Alloc(count * static_cast<long long>(sizeof(double))));
    if (fseeko(S.swap.fp, static_cast<off_t>(n->spill_offset), SEEK_SET) != 0 ||
        fread(block, sizeof(double), static_cast<size_t>(count), S.swap.fp) != static_cast<size_t>(count))
        swap_failure(false);
    point_rows(n, block);
    n->block_state = BLOCK_ELIMINATED;
    ++S.stats.nodes_read_back;
}

// Back substitution reached a spilled node: reads it and, while the memory budget allows, the
// spilled nodes before it.
void read_back_from(int k)
{
    const double t0 = Clock_Milliseconds();
    if (S.swap.mode != SWAP_READING) {
        S.swap.fp = fopen(FEM_SWAP_FILE_NAME, "rb");
        if (!S.swap.fp) swap_failure(false);
        S.swap.mode = SWAP_READING;
    }
    long long budget = FEM_Memory_Left();
    for (int m = k; m >= 0; --m) {
        FEM_NODE *n = band_node(m);
        if (n->block_state != BLOCK_SPILLED) break;
        const long long bytes = row_block_doubles(n->row_length) * static_cast<long long>(sizeof(double));
        if (m != k && budget < bytes) break;
        read_block(n);
        budget -= bytes;
    }
    S.stats.ms_spill_read += Clock_Milliseconds() - t0;
}

// ---- set-up of extents and items ----

FEM_NODE *dup_target(FEM_NODE *n)
{
    return n->duplicate ? n->duplicate : n;
}

// Nodes that a line element writes to.
int item_nodes(int kind, void *element, FEM_NODE *out[4])
{
    switch (kind) {
    case ITEM_LINESUPPORT: {
        auto *e = static_cast<FEM_LINESUPPORT_ELEMENT *>(element);
        const bool dup = e->a->duplicate && e->b->duplicate;
        out[0] = dup ? e->a->duplicate : e->a;
        out[1] = dup ? e->b->duplicate : e->b;
        return 2;
    }
    case ITEM_BEAM: {
        auto *e = static_cast<FEM_BEAM_ELEMENT *>(element);
        out[0] = e->a;
        out[1] = e->b;
        return 2;
    }
    case ITEM_CHAIN: {
        auto *e = static_cast<FEM_CHAIN_ELEMENT *>(element);
        out[0] = e->a;
        out[1] = e->b;
        return 2;
    }
    case ITEM_SPRING: {
        auto *e = static_cast<FEM_SPRING_ELEMENT *>(element);
        out[0] = e->a;
        out[1] = e->b;
        out[2] = e->a2;
        out[3] = e->b2;
        return 4;
    }
    case ITEM_LINELOAD: {
        auto *e = static_cast<FEM_LINELOAD_EDGE *>(element);
        const bool dup = e->a->duplicate && e->b->duplicate;
        out[0] = dup ? e->a->duplicate : e->a;
        out[1] = dup ? e->b->duplicate : e->b;
        return 2;
    }
    default: {
        auto *n = static_cast<FEM_NODE *>(element);
        out[0] = n;
        out[1] = dup_target(n);
        return 2;
    }
    }
}

bool has_point_items(const FEM_NODE *n)
{
    // Nodes created inside an area carry none. A DUPLINE copy only inherits the point and line
    // numbers of its original for the lookups along the line; the original's items already act
    // on the copy, so the copy must not add them a second time.
    if (n->owner_kind == 3 || n->owner_kind == 5) return false;
    return n->point != 0 || (fem_model.system == 2 && n->line != 0 && fem_model.n_holebearings > 0);
}

// Walks all items in assembly order; visit(kind, element).
template <class Visit>
void for_each_item(Visit visit)
{
    FEM_MODEL &m = M();
    for (int k = 0; k < m.n_nodes; ++k)
        if (has_point_items(band_node(k))) visit(ITEM_POINT, band_node(k));
    for (auto *e = m.linesupport_elements.head; e; e = e->next) visit(ITEM_LINESUPPORT, e);
    for (auto *e = m.beam_elements.head; e; e = e->next) visit(ITEM_BEAM, e);
    for (auto *e = m.chain_elements.head; e; e = e->next) visit(ITEM_CHAIN, e);
    for (auto *e = m.spring_elements.head; e; e = e->next) visit(ITEM_SPRING, e);
    for (auto *e = m.lineload_edges.head; e; e = e->next) visit(ITEM_LINELOAD, e);
}

// Band extents (the profile widths, reaching every node an item acts on) and the items of each
// node, bucketed by the first node they act on.
void set_up_assembly()
{
    FEM_MODEL &m = M();
    const int N = m.n_nodes;
    if (S.extent && S.n_nodes == N) return;
    S.n_nodes = N;
    S.extent = static_cast<int *>(FEM_Alloc(static_cast<long long>(N) * static_cast<long long>(sizeof(int))));
    S.bucket_start = static_cast<int *>(FEM_Alloc(static_cast<long long>(N + 1) * static_cast<long long>(sizeof(int))));
    for (int k = 0; k < N; ++k) S.extent[k] = band_node(k)->profile_width > 0 ? band_node(k)->profile_width : 0;

    auto first_and_last = [](int kind, void *element, int *first, int *last) {
        FEM_NODE *nodes[4];
        const int count = item_nodes(kind, element, nodes);
        *first = -1;
        *last = -1;
        for (int i = 0; i < count; ++i) {
            if (!nodes[i]) continue;
            const int b = band_number(nodes[i]);
            if (*first < 0 || b < *first) *first = b;
            if (b > *last) *last = b;
        }
    };
    int total = 0;
    for_each_item([&](int kind, void *element) {
        int first, last;
        first_and_last(kind, element, &first, &last);
        if (first < 0) return;
        ++S.bucket_start[first + 1];
        if (last - first > S.extent[first]) S.extent[first] = last - first;
        ++total;
    });
    for (int k = 0; k < N; ++k) S.bucket_start[k + 1] += S.bucket_start[k];
    S.n_items = total;
    S.items = static_cast<AssemblyItem *>(
        FEM_Alloc(static_cast<long long>(total > 0 ? total : 1) * static_cast<long long>(sizeof(AssemblyItem))));
    int *fill = static_cast<int *>(FEM_Alloc(static_cast<long long>(N) * static_cast<long long>(sizeof(int))));
    for (int k = 0; k < N; ++k) fill[k] = S.bucket_start[k];
    for_each_item([&](int kind, void *element) {
        int first, last;
        first_and_last(kind, element, &first, &last);
        if (first < 0) return;
        S.items[fill[first]++] = {kind, element};
    });
    FEM_Free(fill, static_cast<long long>(N) * static_cast<long long>(sizeof(int)));
}

// ---- sparse system ----

// The pattern of the upper triangle from the node pairs that share a triangle or an item; then
// CHOLMOD's analysis (ordering and symbolic factor). Column 3b + q holds the rows of node b's
// neighbours below it (three each, ascending), then 3b .. 3b + q.
void build_sparse_pattern()
{
    FEM_MODEL &m = M();
    const int N = m.n_nodes;
    std::vector<unsigned long long> pairs;
    pairs.reserve(3 * static_cast<size_t>(m.n_triangles) + static_cast<size_t>(S.n_items));
    auto add_pairs = [&](FEM_NODE *const *nodes, int count) {
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b) {
                if (!nodes[a] || !nodes[b]) continue;
                const unsigned long long x = static_cast<unsigned>(band_number(nodes[a]));
                const unsigned long long y = static_cast<unsigned>(band_number(nodes[b]));
                if (x != y) pairs.push_back(x > y ? x << 32 | y : y << 32 | x);
            }
    };
    for (FEM_TRIANGLE *t = m.triangles; t; t = t->next) add_pairs(t->node, 3);
    for (int i = 0; i < S.n_items; ++i) {
        FEM_NODE *nodes[4];
        add_pairs(nodes, item_nodes(S.items[i].kind, S.items[i].element, nodes));
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    SP.lower_start.assign(static_cast<size_t>(N) + 1, 0);
    SP.lower_nodes.resize(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        ++SP.lower_start[static_cast<size_t>(pairs[i] >> 32) + 1];
        SP.lower_nodes[i] = static_cast<int>(pairs[i] & 0xffffffffULL);
    }
    std::vector<unsigned long long>().swap(pairs);
    for (int b = 0; b < N; ++b) SP.lower_start[static_cast<size_t>(b) + 1] += SP.lower_start[static_cast<size_t>(b)];

    const long n = 3L * N;
    SP.column_start.assign(static_cast<size_t>(n) + 1, 0);
    std::vector<long> rows;
    rows.reserve(9 * SP.lower_nodes.size() + 6 * static_cast<size_t>(N));
    for (int b = 0; b < N; ++b)
        for (int q = 0; q < 3; ++q) {
            for (int i = SP.lower_start[static_cast<size_t>(b)]; i < SP.lower_start[static_cast<size_t>(b) + 1]; ++i)
                for (int r = 0; r < 3; ++r) rows.push_back(3L * SP.lower_nodes[static_cast<size_t>(i)] + r);
            for (int r = 0; r <= q; ++r) rows.push_back(3L * b + r);
            SP.column_start[static_cast<size_t>(3 * b + q) + 1] = static_cast<long>(rows.size());
        }
    const SparseFactor::Result result = SP.factor.set_pattern(n, SP.column_start, rows);
    if (result == SparseFactor::OUT_OF_MEMORY) fail_run(solvexrt::OUT_OF_MEMORY_TEXT);
    if (result != SparseFactor::FACTORED) fail_run("Gleichungssystem: Analyse der Matrix fehlgeschlagen");
    S.stats.factor_nonzeros = SP.factor.factor_nonzeros();
    S.stats.factor_flops = SP.factor.factor_flops();
}

// The entry K(row, col), row <= col, in the sparse matrix. A pair outside the pattern is a broken
// invariant of the assembly.
double &sparse_entry(int row, int col)
{
    const int b = col / 3, j = row / 3;
    long at = SP.column_start[static_cast<size_t>(col)];
    const int *begin = SP.lower_nodes.data() + SP.lower_start[static_cast<size_t>(b)];
    const int *end = SP.lower_nodes.data() + SP.lower_start[static_cast<size_t>(b) + 1];
    if (j == b) {
        at += 3 * (end - begin) + row % 3;
    } else {
        const int *it = std::lower_bound(begin, end, j);
        if (it == end || *it != j) {
            printf("Gleichungssystem: Knoten %d erreicht Knoten %d nicht\n", band_node(b)->number,
                   band_node(j)->number);
            fail_run(nullptr);
        }
        at += 3 * (it - begin) + row % 3;
    }
    return SP.factor.values()[at];
}

// Books the memory CHOLMOD holds in the account, and its peak.
void book_sparse_memory()
{
    const long long others = fem_model.booked - SP.booked;
    if (others + SP.factor.peak_bytes() > fem_model.peak_booked) fem_model.peak_booked = others + SP.factor.peak_bytes();
    SP.booked = SP.factor.bytes_in_use();
    fem_model.booked = others + SP.booked;
    if (fem_model.booked > fem_model.peak_booked) fem_model.peak_booked = fem_model.booked;
}

void release_sparse_system()
{
    fem_model.booked -= SP.booked;
    SP.booked = 0;
    SP.factor.release();
    std::vector<int>().swap(SP.lower_start);
    std::vector<int>().swap(SP.lower_nodes);
    std::vector<long>().swap(SP.column_start);
    SP.assembling = false;
}

// ---- assembly ----

// Adds v to the entry (i, j), i <= j, of node n's own block.
void add_node_entry(FEM_NODE *n, int i, int j, double v)
{
    if (SP.assembling) {
        const int E = 3 * band_number(n);
        sparse_entry(E + i, E + j) += v;
    } else {
        n->band_rows[i][j - i] += v;
    }
    if (i == j) n->assembled_diagonal[i] += v;
}

void add_rhs(FEM_NODE *n, int lc, const double v[3])
{
    for (int i = 0; i < 3; ++i) n->freedoms[i][lc - 1] += v[i];
}

void assemble_triangle(FEM_TRIANGLE *tri)
{
    const int nlc = n_loadcases();
    if (tri->material < 0) tri->material = Find_Material_Index(tri->area);
    if (!tri->matrix) {
        tri->matrix = static_cast<double *>(FEM_Alloc(45 * static_cast<long long>(sizeof(double))));
        tri->loads = static_cast<double *>(FEM_Alloc(9LL * nlc * static_cast<long long>(sizeof(double))));
    }
    Tri3_Stiffness(tri);
    Scatter_Packed_Matrix(tri->node, 3, tri->matrix);
    for (int lc = 0; lc < nlc; ++lc)
        for (int e = 0; e < 9; ++e) tri->node[e / 3]->freedoms[e % 3][lc] += tri->loads[lc * 9 + e];
    tri->flag = 1;
}

void assemble_point_items(FEM_NODE *n)
{
    const bool wall = fem_model.system == 2;
    const int nlc = n_loadcases();
    FEM_NODE *target = dup_target(n);
    if (n->point != 0) {
        double k[3];
        if (Get_PointSupport_Swapped(n->point, k))
            for (int i = 0; i < 3; ++i) add_node_entry(target, i, i, k[i]);
        double angle;
        if (Get_SlantSupport(n->point, &angle, k)) Add_Slant_Springs(target, angle, k);
        for (int lc = 1; lc <= nlc; ++lc) {
            double v[3];
            if (!Get_PointLoad(lc, n->point, v)) continue;
            add_rhs(target, lc, v);
            if (wall)
                Add_Summary(0, lc, v[0], v[1], 0.0);
            else
                Add_Summary(0, lc, 0.0, 0.0, v[0]);
        }
    }
    if (wall && (n->point != 0 || n->line != 0)) {
        for (int lc = 1; lc <= nlc; ++lc) {
            double v[3];
            if (!Get_HoleBearing_Load(lc, n, v)) continue;
            add_rhs(n, lc, v);
            Add_Summary(0, lc, v[0], v[1], 0.0);
        }
    }
}

// A line element's matrix (`values` packed entries, zeroed and computed anew in every pass) added
// into the band rows of the nodes it acts on; then the element is marked assembled.
template <class T>
void assemble_line_element(T *e, int values, void (*stiffness)(T *), FEM_NODE *const *nodes, int count)
{
    if (!e->matrix) e->matrix = static_cast<double *>(FEM_Alloc(values * static_cast<long long>(sizeof(double))));
    memset(e->matrix, 0, sizeof(double) * static_cast<size_t>(values));
    stiffness(e);
    Scatter_Packed_Matrix(nodes, count, e->matrix);
    e->flag = 1;
}

void assemble_item(const AssemblyItem &item)
{
    FEM_NODE *nodes[4];
    const int count = item_nodes(item.kind, item.element, nodes);
    switch (item.kind) {
    case ITEM_POINT:
        assemble_point_items(static_cast<FEM_NODE *>(item.element));
        break;
    case ITEM_LINESUPPORT:
        assemble_line_element(static_cast<FEM_LINESUPPORT_ELEMENT *>(item.element), 21, Line_Support_Stiffness, nodes,
                              count);
        break;
    case ITEM_BEAM:
        assemble_line_element(static_cast<FEM_BEAM_ELEMENT *>(item.element), 21, Beam_Stiffness, nodes, count);
        break;
    case ITEM_CHAIN:
        assemble_line_element(static_cast<FEM_CHAIN_ELEMENT *>(item.element), 21, Chain_Stiffness, nodes, count);
        break;
    case ITEM_SPRING:
        assemble_line_element(static_cast<FEM_SPRING_ELEMENT *>(item.element), 78, Line_Spring_Stiffness, nodes,
                              count);
        break;
    case ITEM_LINELOAD: {
        auto *e = static_cast<FEM_LINELOAD_EDGE *>(item.element);
        double v[6] = {0, 0, 0, 0, 0, 0};
        Line_Load_Vector(e, v);
        if (e->lc >= 1 && e->lc <= n_loadcases()) {
            add_rhs(nodes[0], e->lc, v);
            add_rhs(nodes[1], e->lc, v + 3);
        }
        e->flag = 1;
        break;
    }
    default:
        break;
    }
}

// ---- elimination (the hot path) ----

// The sweeps are compiled twice on x86-64, for AVX2 and for the baseline, and the variant is
// chosen when the program starts. Neither contracts into fused multiply-adds, so both give the
// same bits.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define BAND_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define BAND_KERNEL inline
#endif

// y[i] -= f a[i] for i < n.
BAND_KERNEL void band_update1(double *__restrict y, const double *__restrict a, double f, int n)
{
    for (int i = 0; i < n; ++i) y[i] -= f * a[i];
}

// y[i] = ((y[i] - fa a[i]) - fb b[i]) - fc c[i]: three consecutive eliminations in one sweep.
BAND_KERNEL void band_update3(double *__restrict y, const double *__restrict a, const double *__restrict b,
                         const double *__restrict c, double fa, double fb, double fc, int n)
{
    for (int i = 0; i < n; ++i) {
        double v = y[i];
        v -= fa * a[i];
        v -= fb * b[i];
        v -= fc * c[i];
        y[i] = v;
    }
}

BAND_KERNEL void band_update2(double *__restrict y, const double *__restrict a, const double *__restrict b, double fa,
                         double fb, int n)
{
    for (int i = 0; i < n; ++i) {
        double v = y[i];
        v -= fa * a[i];
        v -= fb * b[i];
        y[i] = v;
    }
}

void eliminate_node(int k)
{
    FEM_NODE *node = band_node(k);
    const int nlc = n_loadcases();
    const int L = node->row_length;
    const int E0 = 3 * k;
    const int end = E0 + L;  // one behind the last column the elimination touches
    double *r[3] = {node->band_rows[0], node->band_rows[1], node->band_rows[2]};
    double *b[3] = {node->freedoms[0], node->freedoms[1], node->freedoms[2]};
    double p[3];

    // The node block, equation by equation.
    for (int i = 0; i < 3; ++i) {
        p[i] = r[i][0];
        // Not positive, or no more than rounding of what was assembled on the freedom (a
        // mechanism eliminates to a rounding rest of either sign, whatever the unit system);
        // also a pivot that is not a number.
        if (!(p[i] > kPivotShare * node->assembled_diagonal[i])) zero_error(node, p[i]);
        Track_Pivot(p[i]);
        for (int q = i + 1; q < 3; ++q) {
            const double f = r[i][q - i] / p[i];
            if (f == 0.0) continue;
            band_update1(r[q], r[i] + (q - i), f, end - (E0 + q));
            for (int lc = 0; lc < nlc; ++lc) b[q][lc] -= f * b[i][lc];
        }
    }

    // The rows behind the block: the three updates in one sweep per row.
    for (int j = E0 + 3; j < end; ++j) {
        FEM_NODE *target = band_node(j / 3);
        double *row = target->band_rows[j % 3];
        double *rhs = target->freedoms[j % 3];
        const double f0 = r[0][j - E0] / p[0];
        const double f1 = r[1][j - E0 - 1] / p[1];
        const double f2 = r[2][j - E0 - 2] / p[2];
        const int n = end - j;
        const double *a0 = r[0] + (j - E0), *a1 = r[1] + (j - E0 - 1), *a2 = r[2] + (j - E0 - 2);
        // Only the factors that are not 0 take part, as in separate sweeps.
        const double *ap[3];
        double fp[3];
        const double *bp[3];
        int active = 0;
        if (f0 != 0.0) { ap[active] = a0; fp[active] = f0; bp[active++] = b[0]; }
        if (f1 != 0.0) { ap[active] = a1; fp[active] = f1; bp[active++] = b[1]; }
        if (f2 != 0.0) { ap[active] = a2; fp[active] = f2; bp[active++] = b[2]; }
        switch (active) {
        case 3: band_update3(row, ap[0], ap[1], ap[2], fp[0], fp[1], fp[2], n); break;
        case 2: band_update2(row, ap[0], ap[1], fp[0], fp[1], n); break;
        case 1: band_update1(row, ap[0], fp[0], n); break;
        default: continue;
        }
        for (int lc = 0; lc < nlc; ++lc) {
            double v = rhs[lc];
            for (int t = 0; t < active; ++t) v -= fp[t] * bp[t][lc];
            rhs[lc] = v;
        }
    }
}

// ---- back substitution ----

void back_substitution()
{
    FEM_MODEL &m = M();
    const int N = m.n_nodes;
    const int nlc = n_loadcases();
    const int n_eq = 3 * N;
    for (int E = n_eq - 1; E >= 0; --E) {
        const int k = E / 3, q = E % 3;
        FEM_NODE *node = band_node(k);
        if (node->block_state == BLOCK_SPILLED) read_back_from(k);
        const double *row = node->band_rows[q];
        const int len = node->row_length - q;
        double *x = node->freedoms[q];
        const double p = row[0];
        if (p == 0.0 || std::isnan(p)) {
            for (int lc = 0; lc < nlc; ++lc) x[lc] = 0.0;
            if (fem_debug) printf("Knoten %d gelagert [%g]\n", node->number, p);
        } else {
            const int last = (E + len < n_eq ? E + len : n_eq);  // one behind
            for (int j = E + 1; j < last; ++j) {
                const double kej = row[j - E];
                const double *xj = band_node(j / 3)->freedoms[j % 3];
                for (int lc = 0; lc < nlc; ++lc) x[lc] -= kej * xj[lc];
            }
            for (int lc = 0; lc < nlc; ++lc) x[lc] /= p;
        }
        if (q == 0) {
            free_rows(node);
            FEM_Free(node->band_rows, 3 * static_cast<long long>(sizeof(double *)));
            node->band_rows = nullptr;
            node->block_state = BLOCK_NONE;
            node->row_length = 0;
        }
        Set_Stage_Progress((n_eq - E) * 0.4 / n_eq);
    }
}

// ---- stress recovery ----

void alloc_result_arrays()
{
    FEM_MODEL &m = M();
    const long long nlc = n_loadcases();
    for (FEM_NODE *n = m.nodes; n; n = n->next)
        if (!n->results)
            n->results = static_cast<double *>(FEM_Alloc(nlc * m.node_results * static_cast<long long>(sizeof(double))));
    for (auto *e = m.linesupport_elements.head; e; e = e->next)
        if (!e->results)
            e->results = static_cast<double *>(FEM_Alloc(nlc * m.linesupport_values * static_cast<long long>(sizeof(double))));
    for (auto *e = m.beam_elements.head; e; e = e->next)
        if (!e->results) e->results = static_cast<double *>(FEM_Alloc(nlc * 6 * static_cast<long long>(sizeof(double))));
    for (auto *e = m.spring_elements.head; e; e = e->next)
        if (!e->results) e->results = static_cast<double *>(FEM_Alloc(nlc * 6 * static_cast<long long>(sizeof(double))));
    for (auto *e = m.chain_elements.head; e; e = e->next)
        if (!e->force) e->force = static_cast<double *>(FEM_Alloc(nlc * static_cast<long long>(sizeof(double))));
}

void clear_node_results()
{
    FEM_MODEL &m = M();
    const size_t count = static_cast<size_t>(n_loadcases()) * static_cast<size_t>(m.node_results);
    for (FEM_NODE *n = m.nodes; n; n = n->next)
        if (n->results) memset(n->results, 0, sizeof(double) * count);
}

// The first `values` result values of segment e and the values 4 to 6 of the segment before it are
// both replaced by their mean, per load case, where the two meet at an inner node of a line.
void average_with_previous(double *prev, double *cur, int per_loadcase)
{
    const int nlc = n_loadcases();
    for (int lc = 0; lc < nlc; ++lc) {
        double *a = prev + lc * per_loadcase + 3;
        double *b = cur + lc * per_loadcase;
        for (int i = 0; i < 3; ++i) {
            const double mean = (a[i] + b[i]) * 0.5;
            a[i] = mean;
            b[i] = mean;
        }
    }
}

// True when the pass that made `cracks` new and enlarged cracks is the last of the iteration.
bool last_pass(int cracks)
{
    return !(S.pass == 0 || cracks != 0) || S.pass + 1 > M().iteration_limit;
}

void stress_recovery(bool last)
{
    FEM_MODEL &m = M();
    if (S.pass == 0) alloc_result_arrays();
    if (m.calc_mode == 1 && S.pass > 0) clear_node_results();

    if (fem_debug) printf("Calc_Stresses: Elemente\n");
    int i = 0;
    Begin_Element_Samples(last);
    for (FEM_TRIANGLE *t = m.triangles; t; t = t->next) {
        Tri3_Results(t);
        ++i;
        Set_Stage_Progress(0.4 + 0.4 * i / (m.n_triangles > 0 ? m.n_triangles : 1));
    }
    Node_Patch_Recovery();

    if (fem_debug) printf("Calc_Stresses: Linienlager\n");
    FEM_LINESUPPORT_ELEMENT *prev_support = nullptr;
    for (auto *e = m.linesupport_elements.head; e; e = e->next) {
        Line_Support_Results(e);
        if (prev_support && e->a->t > 0.0) average_with_previous(prev_support->results, e->results, m.linesupport_values);
        prev_support = e;
    }
    if (fem_debug) printf("Calc_Stresses: St\xE4" "be\n");
    FEM_BEAM_ELEMENT *prev_beam = nullptr;
    for (auto *e = m.beam_elements.head; e; e = e->next) {
        Beam_Results(e);
        if (prev_beam && e->a->t > 0.0) average_with_previous(prev_beam->results, e->results, 6);
        prev_beam = e;
    }
    if (fem_debug) printf("Calc_Stresses: Chains\n");
    for (auto *e = m.chain_elements.head; e; e = e->next) Chain_Forces(e);
    if (fem_debug) printf("Calc_Stresses: Linienfedern\n");
    for (auto *e = m.spring_elements.head; e; e = e->next) Line_Spring_Results(e);
    if (fem_debug) printf("Calc_Stresses: ready\n");
}

void reset_assembled_flags()
{
    FEM_MODEL &m = M();
    for (FEM_TRIANGLE *t = m.triangles; t; t = t->next) t->flag = 0;
    for (auto *e = m.linesupport_elements.head; e; e = e->next) e->flag = 0;
    for (auto *e = m.beam_elements.head; e; e = e->next) e->flag = 0;
    for (auto *e = m.chain_elements.head; e; e = e->next) e->flag = 0;
    for (auto *e = m.spring_elements.head; e; e = e->next) e->flag = 0;
    for (auto *e = m.lineload_edges.head; e; e = e->next) e->flag = 0;
}

// The end of a pass: the solution by `solve` (the third stage of the progress window), then the
// stress recovery, both timed. `last` marks the last pass of the iteration: only there the wall's
// node forces are recovered from patches, so that the crack update of every further pass reads
// the plain means it was made for.
void solve_and_recover(void (*solve)(), bool last)
{
    Set_Solver_Stage(3);
    double t0 = Clock_Milliseconds();
    fem_model.peak_booked = fem_model.booked;
    solve();
    S.stats.ms_back_substitution += Clock_Milliseconds() - t0;
    if (fem_model.peak_booked > S.stats.peak_booked_back_substitution)
        S.stats.peak_booked_back_substitution = fem_model.peak_booked;
    t0 = Clock_Milliseconds();
    stress_recovery(last);
    S.stats.ms_stress_recovery += Clock_Milliseconds() - t0;
}

// One pass: assembly and elimination node by node, back substitution, stress recovery. Returns the
// crack count of the pass.
int run_pass()
{
    FEM_MODEL &m = M();
    const int N = m.n_nodes;

    S.swap.allowed = true;
    S.swap.cursor = 0;
    if (S.pass > 0) Clear_Summary();
    Reset_Crack_Counts();
    Set_Solver_Stage(2);
    ++S.pivots.eliminations;

    fem_model.peak_booked = fem_model.booked;
    int allocated = 0;  // band numbers below it have rows (or had them)
    double ms_assembly = 0.0, ms_elimination = 0.0;
    for (int k = 0; k < N; ++k) {
        const double t0 = Clock_Milliseconds();
        const double spill_before = S.stats.ms_spill_write;
        const int reach = k + S.extent[k];
        for (; allocated <= reach && allocated < N; ++allocated) allocate_block(band_node(allocated), allocated);
        FEM_NODE *node = band_node(k);
        for (int t = 0; t < node->n_triangles; ++t)
            if (node->triangles[t]->flag == 0) assemble_triangle(node->triangles[t]);
        for (int i = S.bucket_start[k]; i < S.bucket_start[k + 1]; ++i) assemble_item(S.items[i]);
        const double t1 = Clock_Milliseconds();
        eliminate_node(k);
        node->block_state = BLOCK_ELIMINATED;
        ms_assembly += t1 - t0 - (S.stats.ms_spill_write - spill_before);
        ms_elimination += Clock_Milliseconds() - t1;
        Set_Stage_Progress(static_cast<double>(k + 1) / N);
    }
    S.stats.ms_assembly += ms_assembly;
    S.stats.ms_elimination += ms_elimination;
    if (fem_model.peak_booked > S.stats.peak_booked_elimination) S.stats.peak_booked_elimination = fem_model.peak_booked;

    const int cracks = Report_Cracks();

    S.swap.allowed = false;
    if (S.swap.fp) {
        fclose(S.swap.fp);
        S.swap.fp = nullptr;
        S.swap.mode = SWAP_CLOSED;
    }
    Print_FEM_Memory();

    solve_and_recover(back_substitution, last_pass(cracks));

    if (S.swap.written) remove_swap_file();
    reset_assembled_flags();
    return cracks;
}

// The factorization of the sparse method with the band method's pivot test, in its elimination
// order: the first pivot that is not above rounding of its freedom's assembled diagonal (or that
// CHOLMOD could not take) ends the run as a mechanism.
void factor_sparse()
{
    // An entry that is not a number (or not finite: a stiffness beyond the range of a double)
    // makes the pivots of its column not numbers; the band method stopped at such a pivot.
    const double *values = SP.factor.values();
    for (size_t col = 0; col + 1 < SP.column_start.size(); ++col)
        for (long at = SP.column_start[col]; at < SP.column_start[col + 1]; ++at)
            if (!std::isfinite(values[at])) zero_error(band_node(static_cast<int>(col / 3)), std::nan(""));
    long failed = -1;
    const SparseFactor::Result result = SP.factor.factorize(&failed);
    book_sparse_memory();
    if (result == SparseFactor::OUT_OF_MEMORY) fail_run(solvexrt::OUT_OF_MEMORY_TEXT);
    if (result == SparseFactor::FAILED) fail_run("Gleichungssystem: Faktorisierung fehlgeschlagen");
    std::vector<long> equation;
    std::vector<double> pivot;
    SP.factor.pivots(equation, pivot);
    const size_t steps = result == SparseFactor::NOT_POSITIVE ? static_cast<size_t>(failed) : equation.size();
    for (size_t k = 0; k < steps && k < equation.size(); ++k) {
        FEM_NODE *node = band_node(static_cast<int>(equation[k] / 3));
        const double p = pivot[k];
        if (!(p > kPivotShare * node->assembled_diagonal[equation[k] % 3])) zero_error(node, p);
        Track_Pivot(p);
    }
    if (result == SparseFactor::NOT_POSITIVE) {
        const size_t k = static_cast<size_t>(failed) < equation.size() ? static_cast<size_t>(failed) : 0;
        zero_error(band_node(static_cast<int>(equation[k] / 3)), pivot[k]);
    }
}

// All load cases at once: the right-hand sides gathered by equation, solved, and handed back to
// the nodes as their displacements.
void solve_sparse()
{
    const int N = M().n_nodes;
    const int nlc = n_loadcases();
    const size_t n = 3 * static_cast<size_t>(N);
    const long long bytes = static_cast<long long>(n) * nlc * static_cast<long long>(sizeof(double));
    auto *b = static_cast<double *>(FEM_Alloc(bytes));
    for (int k = 0; k < N; ++k)
        for (int q = 0; q < 3; ++q)
            for (int lc = 0; lc < nlc; ++lc) b[static_cast<size_t>(lc) * n + 3 * static_cast<size_t>(k) + q] = band_node(k)->freedoms[q][lc];
    const bool solved = SP.factor.solve(b, nlc);
    book_sparse_memory();
    if (!solved) fail_run(solvexrt::OUT_OF_MEMORY_TEXT);
    for (int k = 0; k < N; ++k)
        for (int q = 0; q < 3; ++q)
            for (int lc = 0; lc < nlc; ++lc) band_node(k)->freedoms[q][lc] = b[static_cast<size_t>(lc) * n + 3 * static_cast<size_t>(k) + q];
    FEM_Free(b, bytes);
    Set_Stage_Progress(0.4);
}

// One pass of the sparse method: assembly in the band method's order, factorization, solution,
// stress recovery. Returns the crack count of the pass.
int run_pass_sparse()
{
    FEM_MODEL &m = M();
    const int N = m.n_nodes;
    if (S.pass > 0) Clear_Summary();
    Reset_Crack_Counts();
    Set_Solver_Stage(2);
    ++S.pivots.eliminations;

    fem_model.peak_booked = fem_model.booked;
    double t0 = Clock_Milliseconds();
    if (!SP.factor.has_pattern()) build_sparse_pattern();
    book_sparse_memory();
    const double ms_analysis = Clock_Milliseconds() - t0;
    t0 = Clock_Milliseconds();
    SP.factor.clear_values();
    for (int k = 0; k < N; ++k) prepare_rhs(band_node(k));
    SP.assembling = true;
    for (int k = 0; k < N; ++k) {
        FEM_NODE *node = band_node(k);
        for (int t = 0; t < node->n_triangles; ++t)
            if (node->triangles[t]->flag == 0) assemble_triangle(node->triangles[t]);
        for (int i = S.bucket_start[k]; i < S.bucket_start[k + 1]; ++i) assemble_item(S.items[i]);
        Set_Stage_Progress(0.5 * (k + 1) / N);
    }
    SP.assembling = false;
    const double t1 = Clock_Milliseconds();
    S.stats.ms_assembly += t1 - t0;
    factor_sparse();
    Set_Stage_Progress(1.0);
    S.stats.ms_elimination += ms_analysis + Clock_Milliseconds() - t1;
    if (fem_model.peak_booked > S.stats.peak_booked_elimination) S.stats.peak_booked_elimination = fem_model.peak_booked;

    const int cracks = Report_Cracks();
    Print_FEM_Memory();

    solve_and_recover(solve_sparse, last_pass(cracks));

    reset_assembled_flags();
    return cracks;
}

}  // namespace

void Set_Solver_Method(int method)
{
    solver_method = method == SOLVER_BAND ? SOLVER_BAND : SOLVER_SPARSE;
}

int Solver_Method()
{
    return solver_method;
}

// ---------------------------------------------------------------------------------------------

void Reset_Solver_State()
{
    if (S.swap.fp) fclose(S.swap.fp);
    S = SolverState();
    release_sparse_system();
}

const SOLVER_STATISTICS *Solver_Statistics()
{
    return &S.stats;
}

int Solver_Pass()
{
    return S.pass;
}

int Solver_Passes_Run()
{
    return S.passes_run;
}

void Track_Pivot(double p)
{
    const int N = fem_model.n_nodes > 0 ? fem_model.n_nodes : 1;
    PivotStatistics &s = S.pivots;
    if (!s.started) {
        s.started = true;
        s.smallest = s.largest = p;
        s.mean = p / (3 * N);
        return;
    }
    if (p < s.smallest) s.smallest = p;
    if (p > s.largest) s.largest = p;
    s.mean += p / (3 * N);
}

void Get_Pivot_Statistics(double *smallest, double *mean, double *largest)
{
    const PivotStatistics &s = S.pivots;
    *smallest = s.smallest;
    *largest = s.largest;
    *mean = s.eliminations > 1 ? s.mean / s.eliminations : s.mean;
}

void Add_Summary(int kind, int lc, double x, double y, double z)
{
    if (!fem_model.summary || kind < 0 || kind > 1 || lc < 1 || lc > n_loadcases()) return;
    double *block = fem_model.summary + (lc - 1) * FEM_SUMMARY_STRIDE;
    double *s = block + kind * 3;
    s[0] += x;
    s[1] += y;
    s[2] += z;
    block[6 + kind] += std::fabs(x) + std::fabs(y) + std::fabs(z);
}

void Clear_Summary()
{
    if (fem_model.summary)
        memset(fem_model.summary, 0, sizeof(double) * FEM_SUMMARY_STRIDE * static_cast<size_t>(n_loadcases()));
}

double Summary_Value(int kind, int lc, int c)
{
    if (!fem_model.summary || kind < 0 || kind > 1 || lc < 1 || lc > n_loadcases() || c < 0 || c > 2) return 0.0;
    return fem_model.summary[(lc - 1) * FEM_SUMMARY_STRIDE + kind * 3 + c];
}

double Summary_Gross(int kind, int lc)
{
    if (!fem_model.summary || kind < 0 || kind > 1 || lc < 1 || lc > n_loadcases()) return 0.0;
    return fem_model.summary[(lc - 1) * FEM_SUMMARY_STRIDE + 6 + kind];
}

void Add_Slant_Springs(FEM_NODE *node, double angle, const double k[3])
{
    if (!node || (!SP.assembling && (!node->band_rows || !node->band_rows[0]))) return;
    // K = t^T diag(k) t, its upper triangle into the node's own block.
    double t[3][3];
    Slant_Transform(angle, t);
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) {
            double value = 0.0;
            for (int m = 0; m < 3; ++m) value += t[m][i] * k[m] * t[m][j];
            if (value != 0.0) add_node_entry(node, i, j, value);
        }
}

void Scatter_Packed_Matrix(FEM_NODE *const *nodes, int count, const double *matrix)
{
    if (!matrix) return;
    if (SP.assembling) {
        for (int j = 0; j < 3 * count; ++j) {
            const int EB = 3 * band_number(nodes[j / 3]) + j % 3;
            for (int i = 0; i <= j; ++i) {
                const double value = matrix[i + j * (j + 1) / 2];
                if (value == 0.0) continue;
                const int EA = 3 * band_number(nodes[i / 3]) + i % 3;
                sparse_entry(EA < EB ? EA : EB, EA < EB ? EB : EA) += value;
                if (i == j) nodes[i / 3]->assembled_diagonal[i % 3] += value;
            }
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!nodes[i] || !nodes[i]->band_rows || !nodes[i]->band_rows[0]) {
            printf("Bandspeicher: Knoten %d hat keine Zeilen\n", nodes[i] ? nodes[i]->number : 0);
            fail_run(nullptr);
        }
    }
    const int size = 3 * count;
    for (int j = 0; j < size; ++j) {
        const FEM_NODE *B = nodes[j / 3];
        const int EB = 3 * band_number(B) + j % 3;
        for (int i = 0; i <= j; ++i) {
            const double value = matrix[i + j * (j + 1) / 2];
            const FEM_NODE *A = nodes[i / 3];
            const int EA = 3 * band_number(A) + i % 3;
            const FEM_NODE *owner = EB >= EA ? A : B;
            const int row = EB >= EA ? i % 3 : j % 3;
            const int offset = EB >= EA ? EB - EA : EA - EB;
            if (offset >= owner->row_length - row || owner->block_state != BLOCK_ASSEMBLING) {
                if (value == 0.0) continue;
                printf("Bandspeicher: Knoten %d erreicht Knoten %d nicht\n", owner->number,
                       (owner == A ? B : A)->number);
                fail_run(nullptr);
            }
            owner->band_rows[row][offset] += value;
            if (i == j) nodes[i / 3]->assembled_diagonal[i % 3] += value;
        }
    }
}

double Node_Displacement(const FEM_NODE *node, int freedom, int lc)
{
    if (!node || !node->freedoms || freedom < 0 || freedom > 2 || lc < 1 || lc > n_loadcases()) return 0.0;
    return node->freedoms[freedom][lc - 1];
}

void Swap_Out_Blocks()
{
    if (!S.swap.allowed) return;
    FEM_MODEL &m = M();
    if (S.swap.mode != SWAP_WRITING) {
        S.swap.fp = fopen(FEM_SWAP_FILE_NAME, "wb");
        if (!S.swap.fp) swap_failure(true);
        S.swap.mode = SWAP_WRITING;
        S.swap.written = true;
        // A process that ends early (a failed allocation ends it from anywhere) leaves no swap file.
        static bool cleanup_registered = false;
        if (!cleanup_registered) {
            cleanup_registered = true;
            atexit([] {
                if (S.swap.written) remove_swap_file();
            });
        }
    }
    // Eliminated nodes are written in band order; the nodes still being assembled stay.
    const double t0 = Clock_Milliseconds();
    int k = S.swap.cursor;
    while (k < m.n_nodes && band_node(k)->block_state == BLOCK_SPILLED) ++k;
    S.swap.cursor = k;
    for (; k < m.n_nodes; ++k) {
        FEM_NODE *n = band_node(k);
        if (n->block_state == BLOCK_NONE) break;
        if (n->block_state == BLOCK_ELIMINATED) write_block(n);
    }
    S.stats.ms_spill_write += Clock_Milliseconds() - t0;
}

void Calc_Stresses()
{
    FEM_MODEL &m = M();
    Show_Solver_Field(9, 3);
    S.pass = 0;
    S.passes_run = 0;
    if (m.iteration_limit < 0 || m.n_nodes <= 0 || !m.equation_index) return;
    Set_FEM_Spill_Hook(Swap_Out_Blocks);
    set_up_assembly();
    for (;;) {
        const int cracks = solver_method == SOLVER_BAND ? run_pass() : run_pass_sparse();
        ++S.passes_run;
        if (last_pass(cracks)) break;
        ++S.pass;
    }
    S.stats.peak_booked = S.stats.peak_booked_elimination > S.stats.peak_booked_back_substitution
                              ? S.stats.peak_booked_elimination
                              : S.stats.peak_booked_back_substitution;
    release_sparse_system();
}
