// Thin-walled section model: the topology of the current section. The cell search builds a
// breadth-first spanning tree over the nodes and returns one closed chain of walls for every wall
// that closes a cycle; the winged-edge structure links every wall to its neighbours around both
// nodes, finds the connected parts, walks every face boundary, marks each side of each wall as
// facing a closed cell or the outside, and checks Euler's relation.
#include "orvoextr/querschnitt/dwqbintern.h"

#include "kvtlib/kvtmem.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

// Analyses how the walls of the current section connect, in two separate ways. Find_DWQB_Cells
// grows a tree from the first node and turns each wall that closes a cycle into a chain of edges,
// kept in module buffers that later searches reuse. _Winged_Edge_Structure sorts the walls around
// each node, then follows neighbour links along every face and stores the result in the walls
// themselves. Chains and search entries hold only until the next search, which releases the old
// cells first.
static const char *const kTag = "dwqb";

namespace {
// Entry buffer of the cell search, chain free list and cell table (module lifetime).
DWQB_Cell_Node *cell_nodes = nullptr;
// Entries below this capacity have been zeroed once, so their parent and child arrays are either
// null or reusable.
int cell_nodes_cap = 0;
int cell_nodes_count = 0;
// Released edges are linked through next and handed out again before new memory is requested.
DWQB_Cell_Edge *edge_free = nullptr;
DWQB_Cell_Edge **cells = nullptr;
int cells_cap = 0;
// -1 means no cells; the count is one more than this.
int cell_last = -1; // last used cell number

// Appends item to a growable pointer array; false when it cannot grow.
bool Append(DWQB_Cell_Node ***arr, int32_t *count, int32_t *cap, DWQB_Cell_Node *item)
{
    // Capacity goes 8, 16, 32 and so on. The new block is held in p first, so a failed request
    // leaves the old array intact.
    if (*count >= *cap) {
        const int32_t ncap = *cap > 0 ? 2 * *cap : 8;
        void *p = KVTRealloc(kTag, __LINE__, "null", *arr, sizeof(DWQB_Cell_Node *) * ncap);
        if (!p)
            return false;
        *arr = static_cast<DWQB_Cell_Node **>(p);
        *cap = ncap;
    }
    (*arr)[(*count)++] = item;
    return true;
}

// A recycled edge still carries its old wall and links, so all fields are set anew. Returns null
// when memory runs out.
DWQB_Cell_Edge *New_Edge(DWQB_Node *anf, DWQB_Node *end)
{
    DWQB_Cell_Edge *e = edge_free;
    if (e)
        edge_free = e->next;
    else
        e = static_cast<DWQB_Cell_Edge *>(KVTMalloc(kTag, __LINE__, "null", sizeof *e));
    if (!e)
        return nullptr;
    e->anf = anf;
    e->end = end;
    e->line = nullptr;
    e->prev = e->next = nullptr;
    return e;
}

// Puts an edge in front of the chain of cell c when its end is the anf of the first edge,
// otherwise at the chain's end.
void Add_Edge(int c, DWQB_Cell_Edge *e, bool front)
{
    DWQB_Cell_Edge *head = cells[c];
    if (!head) {
        cells[c] = e;
        return;
    }
    // The caller decides on the front; this routine does not compare nodes. Appending walks to the
    // tail, as no tail pointer is kept.
    if (front) {
        e->next = head;
        head->prev = e;
        cells[c] = e;
        return;
    }
    DWQB_Cell_Edge *t = head;
    while (t->next)
        t = t->next;
    t->next = e;
    e->prev = t;
}

// Climbs through parents[0], the tree parent; later entries come from closed cycles and are
// ignored. The climb ends at the root, which has no parents because all its walls are handled
// first. A node counts as its own ancestor.
bool Is_Ancestor_Or_Self(DWQB_Cell_Node *x, DWQB_Cell_Node *p)
{
    for (DWQB_Cell_Node *a = p; a; a = a->n_parents > 0 ? a->parents[0] : nullptr) {
        if (a == x)
            return true;
        if (a->n_parents == 0)
            break;
    }
    return false;
}
} // namespace

void Release_DWQB_Cells(void)
{
    // Edges go to the free list and not back to the allocator, so a chain obtained earlier must
    // not be used after this.
    for (int c = 0; c <= cell_last; ++c) {
        DWQB_Cell_Edge *e = cells[c];
        while (e) {
            DWQB_Cell_Edge *n = e->next;
            e->next = edge_free;
            edge_free = e;
            e = n;
        }
        cells[c] = nullptr;
    }
    cell_last = -1;
}

DWQB_Cell_Edge *Get_DWQB_Cell(int i)
{
    return (i >= 0 && i <= cell_last) ? cells[i] : nullptr;
}

int Get_DWQB_Cell_Count(void)
{
    return cell_last + 1;
}

// Returns the number of nodes and puts the cell count in n_cells: -1 when a node cannot be reached
// from the first, -2 when memory runs out. A triangle gives one cell.
int Find_DWQB_Cells(void)
{
    Release_DWQB_Cells();
    DWQB_Section &sect = DWQB_Current_Section;
    int n = 0;
    for (DWQB_Node *nd = Get_DWQB_First_Node(); nd; nd = nd->next) {
        nd->mark = 0;
        ++n;
    }
    // Each wall is taken once, from whichever end is reached first; otherwise the tree wall back
    // to the parent would look like a cycle.
    std::unordered_set<const DWQB_Line *> visited;
    cell_nodes_count = 0;

    // The array grows only here, before the search, so the entry pointers used below stay valid
    // throughout.
    if (n > cell_nodes_cap) {
        void *p = KVTRealloc(kTag, __LINE__, "null", cell_nodes, sizeof(DWQB_Cell_Node) * n);
        if (!p) {
            sect.n_cells = -2;
            return 0;
        }
        cell_nodes = static_cast<DWQB_Cell_Node *>(p);
        // New entries start without parent and child arrays.
        for (int i = cell_nodes_cap; i < n; ++i)
            std::memset(&cell_nodes[i], 0, sizeof(DWQB_Cell_Node));
        cell_nodes_cap = n;
    }
    if (n == 0) {
        if (cell_nodes_cap > 0) {
            cell_nodes[0].node = nullptr;
            cell_nodes[0].n_parents = 0;
        }
        sect.n_cells = 0;
        return 0;
    }
    // Only the counts are reset; the pointer arrays and their capacities are kept for reuse.
    for (int i = 0; i < n; ++i) {
        cell_nodes[i].node = nullptr;
        cell_nodes[i].n_parents = 0;
        cell_nodes[i].n_children = 0;
        cell_nodes[i].spare = 0;
    }
    cell_nodes[0].node = Get_DWQB_First_Node();
    cell_nodes_count = n;
    int used = 1;
    int n_found = 0;
    auto fail = [&sect]() {
        sect.n_cells = -2;
        return 0;
    };

    // The entry array doubles as the breadth-first queue: new nodes are appended at used while idx
    // moves through them. An empty entry before n means that the queue ran dry.
    for (int idx = 0; idx < n; ++idx) {
        DWQB_Cell_Node *P = &cell_nodes[idx];
        if (!P->node) {
            // A node cannot be reached from the first node.
            cell_nodes_count = 0;
            sect.n_cells = -1;
            return n;
        }
        for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
            if (visited.count(l) || !l->anf || !l->end || l->anf == l->end)
                continue;
            if (l->anf != P->node && l->end != P->node)
                continue;
            visited.insert(l);
            DWQB_Node *X = l->anf == P->node ? l->end : l->anf;
            DWQB_Cell_Node *Q = nullptr;
            for (int j = 0; j < used; ++j)
                if (cell_nodes[j].node == X) {
                    Q = &cell_nodes[j];
                    break;
                }
            if (!Q) {
                DWQB_Cell_Node *E = &cell_nodes[used++];
                E->node = X;
                E->n_parents = 0;
                if (!Append(&E->parents, &E->n_parents, &E->cap_parents, P) ||
                    !Append(&P->children, &P->n_children, &P->cap_children, E))
                    return fail();
                continue;
            }
            // The line closes a cycle: M -> ... -> K -> Q -> P -> ... -> M.
            if (!Append(&Q->parents, &Q->n_parents, &Q->cap_parents, P))
                return fail();
            // P has just been appended, so the last but one is the parent Q had before: its tree
            // parent at the first closing, the previous closing node later.
            DWQB_Cell_Node *K = Q->n_parents >= 2 ? Q->parents[Q->n_parents - 2] : P;
            if (cell_last + 1 >= cells_cap) {
                const int ncap = cells_cap > 0 ? 2 * cells_cap : 100;
                void *p = KVTRealloc(kTag, __LINE__, "null", cells, sizeof(DWQB_Cell_Edge *) * ncap);
                if (!p)
                    return fail();
                cells = static_cast<DWQB_Cell_Edge **>(p);
                for (int i = cells_cap; i < ncap; ++i)
                    cells[i] = nullptr;
                cells_cap = ncap;
            }
            // The cell is counted before its edges exist, so a chain left half built by a failed
            // allocation is still released by the next search.
            const int c = ++cell_last;
            cells[c] = nullptr;
            DWQB_Cell_Edge *e = New_Edge(K->node, Q->node);
            if (!e)
                return fail();
            Add_Edge(c, e, false);
            DWQB_Cell_Node *M = K;
            // Climbs from K until M also lies on P's path to the root. Each new edge ends where
            // the chain begins and so goes in front.
            while (!Is_Ancestor_Or_Self(M, P) && M->n_parents > 0) {
                DWQB_Cell_Node *up = M->parents[0];
                e = New_Edge(up->node, M->node);
                if (!e)
                    return fail();
                Add_Edge(c, e, M->node == cells[c]->anf);
                M = up;
            }
            e = New_Edge(Q->node, P->node);
            if (!e)
                return fail();
            Add_Edge(c, e, P->node == cells[c]->anf);
            // Comes down the other side, from P to M. For a triangle 1, 2, 3 with P = 2 and Q = 3
            // the edges 1-3 and 3-2 exist already; 2-1 ends at the head's start and goes in front,
            // giving 2-1, 1-3, 3-2.
            for (DWQB_Cell_Node *x = P; x != M && x->n_parents > 0; x = x->parents[0]) {
                DWQB_Cell_Node *up = x->parents[0];
                e = New_Edge(x->node, up->node);
                if (!e)
                    return fail();
                Add_Edge(c, e, up->node == cells[c]->anf);
            }
            // The edges were built from nodes alone, so the wall is looked up by its end nodes in
            // either direction.
            for (DWQB_Cell_Edge *ce = cells[c]; ce; ce = ce->next) {
                for (DWQB_Line *cl = Get_DWQB_First_Line(); cl; cl = cl->next) {
                    if ((cl->anf == ce->anf && cl->end == ce->end) ||
                        (cl->anf == ce->end && cl->end == ce->anf)) {
                        ce->line = cl;
                        break;
                    }
                }
                if (!ce->line)
                    Print_DWQB_Message("Chaos: keine (Zell)-Linie gefunden!\n");
            }
            if (!Append(&P->children, &P->n_children, &P->cap_children, Q))
                return fail();
            ++n_found;
        }
    }
    sect.n_cells = n_found;
    return n;
}

// Winged-edge structure -------------------------------------------------------------------------

namespace {
// Size of the fixed array for sorting walls around a node; the collecting loop stops there.
enum { kMaxNodeWalls = 100 };

// Signed area term of a wall's axis: sum of (ya*zb - yb*za)/2 over its straight pieces.
double Axis_Area_Term(const DWQB_Line *l)
{
    // A wall from (1, 0) to (1, 2) yields (1 * 2 - 1 * 0) / 2 = 1. The last point is the stored
    // end and not a computed one, so rounding on arcs does not open the sum.
    const DWQB_Arc &a = l->arc;
    const int n = a.n_pieces > 0 ? a.n_pieces : 1;
    double e = 0.0, yp = a.y1, zp = a.z1;
    for (int i = 1; i <= n; ++i) {
        double y, z;
        if (i < n)
            Get_DWQB_Arc_Point(-1.0 + 2.0 * i / n, 0.0, &a, &y, &z);
        else {
            y = a.y2;
            z = a.z2;
        }
        e += (yp * z - y * zp) / 2.0;
        yp = y;
        zp = z;
    }
    return e;
}

bool Shares_Node(const DWQB_Line *a, const DWQB_Line *b)
{
    auto on = [](const DWQB_Node *n, const DWQB_Line *l) { return n && (l->anf == n || l->end == n); };
    return on(a->anf, b) || on(a->end, b);
}
} // namespace

// Follows one face from wall W, starting in state F, until the same wall and state come round
// again. The left side runs from anf to end, the other one back. Only the start side of W receives
// the cell or outside mark; _Winged_Edge_Structure spreads it to the rest.
void _Winged_Edge_Outline(DWQB_Line *W, int F)
{
    if (!W)
        return;
    double sum = 0.0;
    int k = 0;
    DWQB_Line *L = W;
    int f = F;
    for (;;) {
        if (f & DWQB_SIDE_LEFT) {
            // A side belongs to one outline only. Meeting a taken side means broken links, and
            // stopping here also prevents an endless walk.
            if (L->outline_l) {
                Print_DWQB_Message("Fehler in _Winged_Edge_Outline: line %d\n", W->nummer);
                return;
            }
            L->flags_l = f;
            L->outline_l = W;
            // A wall passed on both sides by this same outline cancels out. The start bits must
            // match too, because W can start two outlines, one from each side.
            if (L->outline_r == W && (L->flags_r & 0x30) == (f & 0x30))
                --k;
            else
                ++k;
        } else {
            if (!(f & DWQB_SIDE_BACKWARD) || L->outline_r) {
                Print_DWQB_Message("Fehler in _Winged_Edge_Outline: line %d\n", W->nummer);
                return;
            }
            L->flags_r = f;
            L->outline_r = W;
            if (L->outline_l == W && (L->flags_l & 0x30) == (f & 0x30))
                --k;
            else
                ++k;
        }
        const double e = Axis_Area_Term(L);
        const bool left = (f & DWQB_SIDE_LEFT) != 0;
        sum += left ? e : -e;

        DWQB_Node *X = left ? L->end : L->anf;
        DWQB_Line *N = left ? L->prev_end : L->prev_anf;
        const int start_bits = f & 0x30;
        DWQB_Line *next;
        int nf;
        // A free end has no neighbour, so the walk turns round onto the other side of the same
        // wall.
        if (!N) {
            next = L;
            nf = start_bits | (left ? (DWQB_SIDE_PREV_ANF | DWQB_SIDE_BACKWARD)
                                    : (DWQB_SIDE_PREV_END | DWQB_SIDE_LEFT));
        } else if (N->end == X) {
            next = N;
            nf = start_bits | DWQB_SIDE_PREV_ANF | DWQB_SIDE_BACKWARD;
        } else if (N->anf == X) {
            next = N;
            nf = start_bits | DWQB_SIDE_PREV_END | DWQB_SIDE_LEFT;
        } else {
            Print_DWQB_Message("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n",
                               N->nummer, static_cast<unsigned>(f));
            Print_DWQB_Message("Fehler in _Winged_Edge_Outline: line %d\n", W->nummer);
            return;
        }
        // Wall and state must both match, since a walk round a free end passes W on its other side
        // before it is complete.
        if (next == W && nf == F) {
            // k = 0 means that every wall was passed on both sides, as with a single open wall, so
            // nothing is enclosed. Otherwise the signed area decides: a unit square gives 1 walked
            // from inside and -1 from outside.
            const int mark = (k == 0 || sum < 0.0) ? DWQB_SIDE_OUTSIDE : DWQB_SIDE_CELL;
            if (F & DWQB_SIDE_LEFT)
                W->flags_l |= mark;
            else
                W->flags_r |= mark;
            return;
        }
        L = next;
        f = nf;
    }
}

int _Winged_Edge_Structure(void)
{
    int n_lines = 0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        l->next_anf = l->prev_anf = l->prev_end = l->next_end = nullptr;
        l->outline_l = l->outline_r = nullptr;
        l->part = nullptr;
        l->flags_l = l->flags_r = 0;
        ++n_lines;
    }
    int n_nodes = 0;
    DWQB_Line *walls[kMaxNodeWalls];
    for (DWQB_Node *nd = Get_DWQB_First_Node(); nd; nd = nd->next) {
        ++n_nodes;
        // A node with one wall leaves its links null, which the outline walk reads as a free end.
        if (nd->n_lines <= 1)
            continue;
        int k = 0;
        for (DWQB_Line *l = Get_DWQB_First_Line(); l && k < kMaxNodeWalls; l = l->next)
            if (l->anf == nd || l->end == nd)
                walls[k++] = l;
        if (k <= 1)
            continue;
        // The comparison function gets its node through shared state, so this must come before the
        // sort.
        Set_DWQB_Compare_Node(nd);
        std::qsort(walls, static_cast<size_t>(k), sizeof walls[0], Compare_DWQB_Wall_Angles);
        for (int i = 0; i < k; ++i) {
            DWQB_Line *w = walls[i];
            // Neighbours wrap round: with three walls, the first has the third before it and the
            // second after it.
            DWQB_Line *S = walls[(i + k - 1) % k], *N = walls[(i + 1) % k];
            if (w->anf == nd) {
                w->prev_anf = S;
                w->next_anf = N;
            } else if (w->end == nd) {
                w->prev_end = S;
                w->next_end = N;
            } else {
                Print_DWQB_Message("Fehler in _Winged_Edge_Structure: node %d, line %d\n",
                                   nd->nummer, w->nummer);
            }
        }
    }

    int n_parts = 0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        if (l->part)
            continue;
        ++n_parts;
        l->part = l;
        // Repeats until a pass adds nothing, because a wall may connect only through one that
        // comes later in the list. Earlier walls already have a part, so the search begins behind
        // l.
        for (bool added = true; added;) {
            added = false;
            for (DWQB_Line *w = l->next; w; w = w->next) {
                if (w->part)
                    continue;
                for (DWQB_Line *x = l; x; x = x->next)
                    if (x->part == l && Shares_Node(w, x)) {
                        w->part = l;
                        added = true;
                        break;
                    }
            }
        }
    }

    int n_cells = 0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        // A side already reached from another wall is skipped, so each face is walked and counted
        // once.
        if (!l->outline_l) {
            _Winged_Edge_Outline(l, 0x29);
            if (l->flags_l & DWQB_SIDE_CELL)
                ++n_cells;
        }
        if (!l->outline_r) {
            _Winged_Edge_Outline(l, 0x16);
            if (l->flags_r & DWQB_SIDE_CELL)
                ++n_cells;
        }
    }

    const int marks = DWQB_SIDE_CELL | DWQB_SIDE_OUTSIDE;
    auto start_flags = [](const DWQB_Line *w, int side_flags) {
        if (side_flags & DWQB_SIDE_START_LEFT)
            return w->flags_l;
        if (side_flags & DWQB_SIDE_START_RIGHT)
            return w->flags_r;
        return 0;
    };
    // Copies the mark from the side where the outline began. The start side copies its own mark,
    // so the order of the walls does not matter.
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        if (l->outline_l)
            l->flags_l = (l->flags_l & ~marks) | (start_flags(l->outline_l, l->flags_l) & marks);
        else
            Print_DWQB_Message("_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n",
                               l->nummer);
        if (l->outline_r)
            l->flags_r = (l->flags_r & ~marks) | (start_flags(l->outline_r, l->flags_r) & marks);
        else
            Print_DWQB_Message("_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n",
                               l->nummer);
    }

    // For a triangle 3 + 1 - 3 - 1 = 0, for a single open wall 2 + 0 - 1 - 1 = 0. A mismatch is
    // only reported; the part count is returned all the same.
    const int euler = n_nodes + n_cells - n_lines - n_parts;
    if (euler != 0)
        Print_DWQB_Message("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + "
                           "%d - %d - %d = %d != 0\n",
                           n_nodes, n_cells, n_lines, n_parts, euler);
    return n_parts;
}

// Hands out the module's own array, which the next search refills and may move.
DWQB_Cell_Node *Get_DWQB_Cell_Nodes(int *count)
{
    if (count)
        *count = cell_nodes_count;
    return cell_nodes;
}
