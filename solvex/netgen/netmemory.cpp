// Counted memory, the node, element and PLYNOD lists, node patches and the release of the whole
// generator state.
//
// Every record of the generator is allocated zero-filled through Net_Malloc, which books the
// bytes on the net-memory counter; Net_Free books the release. An allocation that fails ends the
// process with its message and the failing exit code of the analysis programs (Fatal_Exit).
#include "solvex/netgen/netmodel.h"

#include "solvex/runtime/kvtmem.h"

#include <cstdlib>
#include <cstring>

namespace netgen {

// The one generator state of the program, which the functions below change directly. As an object
// with static storage it starts zero-initialised, so a plain number or pointer in it without an
// initialiser of its own begins as 0 or null.
NET_STATE NG;

// Does two jobs by the sign of size. Zero or more allocates, clears and books the bytes; a
// negative size allocates nothing, only lowers the counter and returns null, which is how Net_Free
// books a release.
void *Net_Malloc(const char *tag, long long size)
{
    if (size < 0) {
        NG.net_memory += size;
        return nullptr;
    }
    // A size of 0 still requests one byte, so the caller gets a real block, while the counter
    // rises by 0.
    void *block = solvexrt::KVTMalloc(__FILE__, __LINE__, tag, size > 0 ? (size_t)size : 1);
    if (!block) solvexrt::Fatal_Exit(solvexrt::OUT_OF_MEMORY_TEXT);
    memset(block, 0, size > 0 ? (size_t)size : 1);
    NG.net_memory += size;
    return block;
}

// The size must be the one given at allocation, since it is not looked up from the block: a record
// booked with 96 bytes has to come back with 96, or net_memory drifts. A null block is skipped
// without booking, so callers may pass arrays that were never made.
void Net_Free(const char *tag, void *block, long long size)
{
    if (!block) return;
    Net_Malloc(tag, -size);
    solvexrt::KVTFree(__FILE__, __LINE__, tag, block);
}

// Appends to the tail, so the list keeps the order of creation. The patch starts with 8 slots and
// a patch_count of 0 from the zero fill.
NODE *New_Node()
{
    NODE *n = (NODE *)Net_Malloc("NODE", sizeof(NODE));
    n->patch_capacity = 8;
    n->patch = (ELEMENT **)Net_Malloc("NODE->patch", 8 * (long long)sizeof(ELEMENT *));
    n->prev = NG.node_tail;
    if (NG.node_tail) NG.node_tail->next = n;
    else NG.node_head = n;
    NG.node_tail = n;
    NG.node_count++;
    return n;
}

// Frees the node as well as unlinking it, so a loop over the list has to read next before the
// call. A missing neighbour means that n was the head or tail, and that end of the list moves
// instead.
void Unlink_Node(NODE *n)
{
    if (n->prev) n->prev->next = n->next;
    else NG.node_head = n->next;
    if (n->next) n->next->prev = n->prev;
    else NG.node_tail = n->prev;
    NG.node_count--;
    Net_Free("NODE->patch", n->patch, n->patch_capacity * (long long)sizeof(ELEMENT *));
    Net_Free("NODE", n, sizeof(NODE));
}

ELEMENT *New_Element()
{
    ELEMENT *e = (ELEMENT *)Net_Malloc("ELEMENT", sizeof(ELEMENT));
    e->prev = NG.elem_tail;
    if (NG.elem_tail) NG.elem_tail->next = e;
    else NG.elem_head = e;
    NG.elem_tail = e;
    NG.element_count++;
    return e;
}

// Node patches are not touched here: an entry for e stays in them as a dangling pointer unless
// Erase_Element_from_NodePatch removes it.
void Unlink_Element(ELEMENT *e)
{
    if (e->prev) e->prev->next = e->next;
    else NG.elem_head = e->next;
    if (e->next) e->next->prev = e->prev;
    else NG.elem_tail = e->prev;
    NG.element_count--;
    Net_Free("ELEMENT", e, sizeof(ELEMENT));
}

// Linked like nodes and elements, but without a counter in NG.
PLYNOD *New_PlyNode()
{
    PLYNOD *p = (PLYNOD *)Net_Malloc("PLYNOD", sizeof(PLYNOD));
    p->prev = NG.ply_tail;
    if (NG.ply_tail) NG.ply_tail->next = p;
    else NG.ply_head = p;
    NG.ply_tail = p;
    return p;
}

void Delete_PlyNode(PLYNOD *p)
{
    if (p->prev) p->prev->next = p->next;
    else NG.ply_head = p->next;
    if (p->next) p->next->prev = p->prev;
    else NG.ply_tail = p->prev;
    Net_Free("PLYNOD", p, sizeof(PLYNOD));
}

// Does not look for duplicates: an element added twice takes two slots, and one erase removes only
// the first.
void Add_Element_to_NodePatch(NODE *n, ELEMENT *e)
{
    if (n->patch_count >= n->patch_capacity) {
        // Grows by four slots at a time, 8 to 12 to 16. The old array is released with the old
        // capacity, so patch_capacity may change only after that.
        const int capacity = n->patch_capacity + 4;
        ELEMENT **grown =
            (ELEMENT **)Net_Malloc("PATCH realloc(1)", capacity * (long long)sizeof(ELEMENT *));
        memcpy(grown, n->patch, n->patch_count * sizeof(ELEMENT *));
        Net_Free("PATCH realloc(2)", n->patch, n->patch_capacity * (long long)sizeof(ELEMENT *));
        n->patch = grown;
        n->patch_capacity = capacity;
    }
    n->patch[n->patch_count++] = e;
}

// Closes the gap and keeps the order of the rest: with 5 entries and the match at index 1, three
// pointers move down. An element that is not found leaves the patch unchanged and prints its
// number with those present.
void Erase_Element_from_NodePatch(NODE *n, ELEMENT *e)
{
    for (int i = 0; i < n->patch_count; i++) {
        if (n->patch[i] == e) {
            memmove(n->patch + i, n->patch + i + 1, (n->patch_count - i - 1) * sizeof(ELEMENT *));
            n->patch_count--;
            return;
        }
    }
    printf("Erase_Element_from_NodePatch: [%d] No Element\n... ", e ? e->number : 0);
    for (int i = 0; i < n->patch_count; i++) printf(" %d", n->patch[i] ? n->patch[i]->number : 0);
    printf("\n");
}

namespace {

// Frees only the arrays, not the EDGE, because holes and extra edges lie together in one block
// that the caller releases. The sizes come from line_count and poly_count, which must still match
// the allocation.
void free_edge_arrays(EDGE *e)
{
    Net_Free("EDGE->line", e->line, e->line_count * (long long)sizeof(LINE *));
    Net_Free("EDGE->swit", e->swit, e->line_count * (long long)sizeof(int));
    Net_Free("EDGE->xpoly", e->xpoly, e->poly_count * (long long)sizeof(double));
    Net_Free("EDGE->ypoly", e->ypoly, e->poly_count * (long long)sizeof(double));
    e->line = nullptr;
    e->swit = nullptr;
    e->xpoly = e->ypoly = nullptr;
}

}  // namespace

// Can run before the full release and be repeated, since each freed pointer is set to null and
// skipped next time.
void Free_DMat_DVectors()
{
    for (int i = 0; i < NG.area_count; i++) {
        DMATRIX *m = NG.areas[i].dmat;
        if (!m) continue;
        // The cast comes first so that nx times ny is multiplied in 64 bits.
        Net_Free("DMATRIX->matrix", m->matrix, (long long)m->nx * m->ny * (long long)sizeof(float));
        Net_Free("DMATRIX", m, sizeof(DMATRIX));
        NG.areas[i].dmat = nullptr;
    }
    for (int i = 0; i < NG.line_count; i++) {
        DVECTOR *v = NG.lines[i].size;
        if (!v) continue;
        Net_Free("DVECTOR->vector", v->vector, v->count * (long long)sizeof(float));
        Net_Free("DVECTOR", v, sizeof(DVECTOR));
        NG.lines[i].size = nullptr;
    }
}

// Works from the inside out: whatever a record points to and owns goes before the array holding
// the record, as pointers and counts are read from it. The size fields go first because they are
// reached through the areas and lines.
void Free_Allocated_Memory()
{
    Free_DMat_DVectors();
    while (NG.node_head) Unlink_Node(NG.node_head);
    while (NG.elem_head) Unlink_Element(NG.elem_head);
    while (NG.ply_head) Delete_PlyNode(NG.ply_head);

    Net_Free("POINT", NG.points, NG.point_count * (long long)sizeof(POINT));
    NG.points = nullptr;
    NG.point_count = 0;

    for (int i = 0; i < NG.line_count; i++) {
        LINE *l = &NG.lines[i];
        // The fixnodes and circle hang on the line, so they must go before the LINE array below.
        Net_Free("LINE->fixnode", l->fixnode, l->fix_count * (long long)sizeof(FIXNODE));
        if (l->circle) {
            Net_Free("CIRCLE->x", l->circle->x, l->circle->point_count * (long long)sizeof(double));
            Net_Free("CIRCLE->y", l->circle->y, l->circle->point_count * (long long)sizeof(double));
            Net_Free("CIRCLE", l->circle, sizeof(CIRCLE));
        }
    }
    Net_Free("LINE", NG.lines, NG.line_count * (long long)sizeof(LINE));
    NG.lines = nullptr;
    NG.line_count = 0;

    for (int i = 0; i < NG.area_count; i++) {
        AREA *a = &NG.areas[i];
        if (a->outer) {
            free_edge_arrays(a->outer);
            Net_Free("EDGE", a->outer, sizeof(EDGE));
        }
        for (int h = 0; h < a->hole_count; h++) free_edge_arrays(&a->holes[h]);
        Net_Free("EDGE", a->holes, a->hole_count * (long long)sizeof(EDGE));
        for (int h = 0; h < a->extra_count; h++) free_edge_arrays(&a->extra[h]);
        Net_Free("EDGE", a->extra, a->extra_count * (long long)sizeof(EDGE));
        // These arrays hold only pointers; the lines and points themselves are already released
        // above and must not be read here.
        Net_Free("IN_LINE", a->in_line, a->inner_line_count * (long long)sizeof(LINE *));
        Net_Free("IN_POINT", a->in_point, a->inner_point_count * (long long)sizeof(POINT *));
    }
    Net_Free("AREA", NG.areas, NG.area_count * (long long)sizeof(AREA));
    NG.areas = nullptr;
    NG.area_count = 0;

    Net_Free("SPLITLINES", NG.splits, NG.split_count * (long long)sizeof(SPLITLINE));
    NG.splits = nullptr;
    NG.split_count = 0;
    Net_Free("DUPLINES", NG.dups, NG.dup_count * (long long)sizeof(LINE *));
    NG.dups = nullptr;
    NG.dup_count = 0;
    Net_Free("SIZEPLACES", NG.places, NG.place_count * (long long)sizeof(SIZEPLACE));
    NG.places = nullptr;
    NG.place_count = 0;

    NG.node_count = 0;
    NG.element_count = 0;
    NG.current_area = nullptr;
}

}  // namespace netgen
