// Thin-walled section model: closed cells. The cell buffer with its matrix and right-hand sides,
// the equation solver of the cell systems, the start of the next shear-chain walk of the centre
// lines, and the centre-line warping step (sectorial coordinates, warping constants, r_omega).
#include "orvoextr/querschnitt/dwqbintern.h"

#include "kvtlib/kvtmem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Computes the constant flows that circulate in the closed cells of a section, and the warping
// coordinate of its walls. The outline mode shares the buffer cb: walking the children of a part
// appends cells, the table position of a cell serves as its matrix row, and each wall adds terms
// to the rows of the cells on its two sides. All cells are collected first, then the walls are
// assembled into a zeroed matrix, the system is solved in place and the solution is distributed to
// the elements. The centre-line step works on the global node and line lists instead and receives
// finished cell flows.
static const char *const kTag = "dwqb";

namespace {
// Cell buffer: the table of (cell, side flags), then the matrix and three columns.
struct Cell_Entry {
    DWQB_Line *cell;
    int32_t flags;
};
static_assert(sizeof(Cell_Entry) <= 2 * sizeof(double), "a table entry takes two doubles");

// For n cells the table takes 2n doubles, the matrix n * n and the three columns 3n, all in one
// allocation that starts at block. matrix and rhs point into it and must not be freed on their
// own.
struct Cells_Buffer {
    double *block = nullptr;
    int capacity = 0;
    int ncells = 0;
    double *matrix = nullptr, *rhs = nullptr;
} cb;

Cell_Entry *Table() { return reinterpret_cast<Cell_Entry *>(cb.block); }

// Lays out matrix and columns for n cells behind the table.
void Layout(int n)
{
    // The offsets depend on the count, not on the capacity, so matrix and columns move whenever
    // the count changes. With n = 3 the matrix starts at double 6 and the columns at double 15.
    cb.matrix = cb.block ? cb.block + 2 * n : nullptr;
    cb.rhs = cb.matrix ? cb.matrix + n * n : nullptr;
}
} // namespace

// Appends one cell and returns 1, or 0 when no memory is available. The new entry can lie on
// doubles that belonged to the matrix before, so the cells must be complete before the first
// matrix term is written. Matrix pointers fetched earlier are stale after this call.
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line *cell, int side_flags)
{
    const int n = cb.ncells + 1;
    if (n > cb.capacity) {
        const size_t cap = static_cast<size_t>(cb.ncells) + 11;
        // The first append gives cap = 11 and 11 * 25 + 11 = 286 doubles, which covers the 22 +
        // 121 + 33 = 176 that Layout uses for eleven cells.
        const size_t doubles = cap * (cap + 14) + cap;
        void *p = KVTRealloc(kTag, __LINE__, "null", cb.block, doubles * sizeof(double));
        // Block, count and capacity are left as they were; the pointer is replaced only after a
        // successful call.
        if (!p) {
            Print_DWQB_Message("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
            Layout(cb.capacity);
            return 0;
        }
        cb.block = static_cast<double *>(p);
        cb.capacity = static_cast<int>(cap);
    }
    cb.ncells = n;
    Layout(n);
    Table()[n - 1] = Cell_Entry{cell, side_flags};
    return 1;
}

// Null output pointers are skipped, so a call with nulls alone yields the count needed to size
// cells and side_flags. The matrix and column pointers lead into the buffer itself, not to copies.
int Get_DWQB_Cells_Buffer(DWQB_Line **cells, int *side_flags, double **matrix, double **rhs,
                          int *capacity)
{
    for (int i = 0; i < cb.ncells; ++i) {
        if (cells)
            cells[i] = Table()[i].cell;
        if (side_flags)
            side_flags[i] = Table()[i].flags;
    }
    if (matrix)
        *matrix = cb.matrix;
    if (rhs)
        *rhs = cb.rhs;
    if (capacity)
        *capacity = cb.capacity;
    return cb.ncells;
}

void Release_DWQB_Cells_Buffer(void)
{
    KVTFree(kTag, __LINE__, "null", cb.block);
    // Resetting the pointers and the capacity together makes the next append allocate again
    // instead of using the freed block.
    cb = Cells_Buffer{};
}

void Set_DWQB_Cells_Count(int ncells)
{
    // A count of 0 starts a new collection while block and capacity are kept for reuse.
    cb.ncells = ncells < 0 ? 0 : ncells;
    Layout(cb.ncells);
}

// Gaussian elimination without pivoting, for ncols right-hand sides stored one after the other, n
// values each. The solution replaces rhs and the matrix is overwritten, so another solve needs a
// new assembly. Example: rows (2, 1) and (1, 2) with rhs (3, 3) give f = 0.5, a second pivot of
// 1.5 and the solution (1, 1).
void Solve_DWQB_System(double *m, int n, double *rhs, int ncols)
{
    auto M = [m, n](int i, int j) -> double & { return m[i * n + j]; };
    for (int i = 0; i < n; ++i) {
        // An exactly zero diagonal marks an unknown as inactive: its row and column are passed
        // over here and in the back substitution, and its result is set to 0. This avoids a
        // division by zero.
        if (M(i, i) == 0.0)
            continue;
        for (int j = i + 1; j < n; ++j) {
            if (M(j, j) == 0.0)
                continue;
            const double f = M(j, i) / M(i, i);
            // Column i below the pivot is not cleared; it keeps its old values, which the back
            // substitution does not read.
            for (int k = i + 1; k < n; ++k)
                if (M(k, k) != 0.0)
                    M(j, k) -= f * M(i, k);
            for (int c = 0; c < ncols; ++c)
                rhs[c * n + j] -= f * rhs[c * n + i];
        }
    }
    for (int j = n - 1; j >= 0; --j)
        for (int c = 0; c < ncols; ++c) {
            double *x = rhs + c * n;
            if (M(j, j) == 0.0) {
                x[j] = 0.0;
                continue;
            }
            double r = x[j];
            for (int k = j + 1; k < n; ++k)
                if (M(k, k) != 0.0)
                    r -= M(j, k) * x[k];
            x[j] = r / M(j, j);
        }
}

void Solve_DWQB_System_1(double *m, int n, double *rhs)
{
    Solve_DWQB_System(m, n, rhs, 1);
}

// Nodes with mark 1 take precedence and leave cut null. Once there are none, the spare parents of
// the cell nodes are used up, and cut receives the line between the node and that parent. A null
// return means that both sources are exhausted.
DWQB_Node *Next_DWQB_Walk_Start(DWQB_Line **cut)
{
    if (cut)
        *cut = nullptr;
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next)
        if (n->mark == 1)
            return n;
    int count = 0;
    DWQB_Cell_Node *e = Get_DWQB_Cell_Nodes(&count);
    for (int i = 0; i < count; ++i) {
        DWQB_Cell_Node &c = e[i];
        // Parents are taken from the back and entry 0 is left alone: spare = 3 yields parents[2],
        // then parents[1]. The count is lowered before the line search, so a parent without a
        // connecting line is dropped and the next one tried.
        while (c.node && c.spare > 1) {
            DWQB_Node *p = c.parents[c.spare - 1]->node;
            --c.spare;
            for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
                if ((l->anf == c.node && l->end == p) || (l->anf == p && l->end == c.node)) {
                    if (cut)
                        *cut = l;
                    return c.node;
                }
        }
    }
    return nullptr;
}

namespace {
// Mean of the end values of all walls over the area; subtracted from every wall.
void Normalise_Omega(double A, DWQB_Range *range)
{
    double m = 0.0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        m += (l->omega_anf + l->omega_end) / 2.0 * l->length * l->t_mittel;
    // With zero area nothing is shifted, but the range is still gathered. Two walls of area 2 with
    // mean values 1 and 3 give m = 8 / 4 = 2, hence new means of -1 and 1.
    m = A != 0.0 ? m / A : 0.0;
    *range = DWQB_Range();
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        l->omega_anf -= m;
        l->omega_end -= m;
        range->Add(l->omega_anf);
        range->Add(l->omega_end);
    }
}

} // namespace

// Returns 1 when the cell runs through the wall from anf to end, -1 when it runs the other way,
// and 0 when the wall is not part of the cell.
int DWQB_Cell_Sign(int cell, const DWQB_Line *l)
{
    for (DWQB_Cell_Edge *e = Get_DWQB_Cell(cell); e; e = e->next)
        if (e->line == l)
            return e->anf == l->anf ? 1 : -1;
    return 0;
}

void Calc_DWQB_Warping(const double *cell_flow, int n_cells, double A, double ys, double zs,
                       double It, int flags)
{
    double *v = DWQB_Current_Section.values;
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next)
        n->mark = 0, n->omega = 0.0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        l->chain = 0, l->q_cell = 0.0;
    // The start node keeps omega = 0. The choice is arbitrary, because Normalise_Omega later
    // removes the constant part.
    if (DWQB_Node *first = Get_DWQB_First_Node())
        first->mark = 1;

    // Propagate the sectorial coordinate (pole at the centroid) with the cell terms.
    DWQB_Spread([](DWQB_Line *l) { return l->chain; },
                [&](DWQB_Line *l, DWQB_Node *n, DWQB_Node *o) {
                    // Signed double area of the triangle formed by n, o and the pole. For n = (0,
                    // 0), o = (2, 0) and the pole at (1, 3) it is 2 * 3 = 6.
                    const double d = (o->y - n->y) * (zs - n->z) - (o->z - n->z) * (ys - n->y);
                    double cell = 0.0;
                    for (int c = 0; c < n_cells; ++c) {
                        const int s = DWQB_Cell_Sign(c, l);
                        if (s == 0)
                            continue;
                        const double g = s * cell_flow[c];
                        // Only walls of a cell get here, and their t_mittel must not be zero. A
                        // wall between two cells collects the signed terms of both.
                        cell += g * l->length / l->t_mittel;
                        l->q_cell += It != 0.0 ? g / It : 0.0;
                    }
                    if (l->anf == n) {
                        l->omega_anf = n->omega;
                        l->omega_end = l->omega_anf + d - cell;
                        o->omega = l->omega_end;
                    } else {
                        l->omega_end = n->omega;
                        // d was formed in walking direction and has already changed its sign,
                        // whereas the cell term is counted from anf to end. That is why it is
                        // added here and subtracted in the other branch.
                        l->omega_anf = l->omega_end + d + cell;
                        o->omega = l->omega_anf;
                    }
                    o->mark = 1;
                    l->chain = l->anf == l->end ? 2 : 1;
                });
    DWQB_Range om, qc;
    Normalise_Omega(A, &om);
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        qc.Add(l->q_cell);
    v[DWQB_VAL_OMEGA_MIN] = om.lo, v[DWQB_VAL_OMEGA_MAX] = om.hi;
    v[DWQB_VAL_TAU_CELL_MIN] = qc.lo, v[DWQB_VAL_TAU_CELL_MAX] = qc.hi;

    double ww = 0.0, wz = 0.0, wy = 0.0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        const double a = l->omega_anf, e = l->omega_end, w = l->tl;
        const double ya = l->anf->y - ys, za = l->anf->z - zs, ye = l->end->y - ys,
                     ze = l->end->z - zs;
        // Exact integrals of products of two linear functions over a wall, weighted with tl. For a
        // = 0, e = 3 and w = 2 the first one gives 2 * 9 / 3 = 6.
        ww += w * (a * a + a * e + e * e) / 3.0;
        wz += w * (2.0 * (a * za + e * ze) + a * ze + e * za) / 6.0;
        wy += w * (2.0 * (a * ya + e * ye) + a * ye + e * ya) / 6.0;
    }
    v[DWQB_VAL_IOMEGA_Z] = wz, v[DWQB_VAL_IOMEGA_Y] = wy;
    const double yM = v[DWQB_VAL_YM], zM = v[DWQB_VAL_ZM];
    // Transfers the constant from the centroid to the shear centre. Single factors suffice because
    // the coordinate about the shear centre is orthogonal to y and z.
    double Iw = ww + (ys - yM) * wz + (zM - zs) * wy;
    if (std::fabs(Iw) < 1e-6)
        Iw = 0.0;
    // The prescribed constant must be read before the next line overwrites the same slot with the
    // calculated one.
    const double given = v[DWQB_VAL_IOMEGA];
    v[DWQB_VAL_IOMEGA] = Iw;
    // Keeps the calculated constant even when a prescribed one later replaces the value in the
    // section table.
    dwqb_run.I_omega = Iw;
    // Reads the two mixed integrals from the table at the time of the call, so the second use
    // below sees them scaled.
    auto omega_s = [&](double I) {
        return I + (yM - v[DWQB_VAL_YS]) * v[DWQB_VAL_IOMEGA_Z] +
               (v[DWQB_VAL_ZS] - zM) * v[DWQB_VAL_IOMEGA_Y];
    };
    v[DWQB_VAL_IOMEGA_S] = omega_s(Iw);

    // Pole at the shear centre.
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        l->omega_anf += (zM - zs) * (l->anf->y - ys) - (yM - ys) * (l->anf->z - zs);
        l->omega_end += (zM - zs) * (l->end->y - ys) - (yM - ys) * (l->end->z - zs);
    }
    // The change of pole alters the end values, so the extremes have to be gathered again.
    Normalise_Omega(A, &om);
    v[DWQB_VAL_OMEGA_MIN] = om.lo, v[DWQB_VAL_OMEGA_MAX] = om.hi;

    // 12 times the integral of omega (u^2 + v^2) in the principal axes.
    const double ca = std::cos(v[DWQB_VAL_ALPHA]), sa = std::sin(v[DWQB_VAL_ALPHA]);
    double wr = 0.0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        auto uv = [&](const DWQB_Node *n, double *u, double *w) {
            *u = ca * (n->y - ys) + sa * (n->z - zs);
            *w = -sa * (n->y - ys) + ca * (n->z - zs);
        };
        double ua, va, ue, ve;
        uv(l->anf, &ua, &va);
        uv(l->end, &ue, &ve);
        const double a = l->omega_anf, e = l->omega_end;
        // Exact for linear omega, u and v. With a = e = 1, u from 0 to 1 and v = 0 the bracket is
        // 2 + 2 = 4, and 4 / 12 is the expected 1/3.
        wr += l->tl * (2.0 * (e * (ue * ue + ve * ve) + a * (ua * ua + va * va)) +
                       ((ua + ue) * (ua + ue) + (va + ve) * (va + ve)) * (a + e));
    }
    const bool user = (flags & DWQB_GIVEN_IOMEGA) && given > 0.0;
    if (!user) {
        v[DWQB_VAL_R_OMEGA] = DWQB_Div(wr / 12.0, Iw);
    } else if (std::fabs(Iw) > 0.001) {
        // The constant grows with the square of omega, so omega and everything linear in it are
        // scaled by the root. A prescribed 400 against a calculated 100 gives k = 2.
        const double k = std::sqrt(std::fabs(given / Iw));
        v[DWQB_VAL_IOMEGA] = given;
        for (int i : {DWQB_VAL_OMEGA_MIN, DWQB_VAL_OMEGA_MAX, DWQB_VAL_IOMEGA_Z, DWQB_VAL_IOMEGA_Y})
            v[i] *= k;
        for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
            l->omega_anf *= k, l->omega_end *= k;
        v[DWQB_VAL_IOMEGA_S] = omega_s(given);
        v[DWQB_VAL_R_OMEGA] = DWQB_Div(k * wr / 12.0, given);
    } else {
        // The calculated constant is too small to derive a scale from, so the prescribed one is
        // not applied and the calculated value stays in the table.
        v[DWQB_VAL_R_OMEGA] = 0.0;
    }
    v[DWQB_VAL_IP2] = DWQB_Div(v[DWQB_VAL_I1] + v[DWQB_VAL_I2], v[DWQB_VAL_A]);
}

// Cell systems of the outline mode ----------------------------------------------------------

namespace {
bool Faces_Cell_Side(const DWQB_Line *w, bool left)
{
    return ((left ? w->flags_l : w->flags_r) & DWQB_SIDE_CELL) != 0;
}

DWQB_Element *Element_Of(DWQB_Line *w)
{
    return w ? static_cast<DWQB_Element *>(w->result) : nullptr;
}
} // namespace

// Calls cell_start, then wall for each side that faces the cell, then cell_end; null callbacks are
// skipped. The first callback that returns 0 ends the visit with 0, and cell_end is then not
// reached. A wall with the cell on both sides is reported twice, left side first.
int Visit_DWQB_Cell(DWQB_Part *part, DWQB_Line *cell, int side_flags, const DWQB_Cell_Walk *walk)
{
    if (walk->cell_start && !walk->cell_start(cell, side_flags, walk->user))
        return 0;
    for (int i = 0; i < part->n_children; ++i) {
        DWQB_Element *el = static_cast<DWQB_Element *>(part->children[i]);
        DWQB_Line *w = el && el->kind != 3 ? el->line : nullptr;
        if (!w || !walk->wall)
            continue;
        if (w->outline_l == cell && Faces_Cell_Side(w, true) &&
            !walk->wall(w, cell, w->flags_l, walk->user2))
            return 0;
        if (w->outline_r == cell && Faces_Cell_Side(w, false) &&
            !walk->wall(w, cell, w->flags_r, walk->user2))
            return 0;
    }
    if (walk->cell_end && !walk->cell_end(cell, side_flags, walk->user))
        return 0;
    return 1;
}

// A cell is recognised at the wall whose outline pointer refers to itself, so the other walls
// around it do not start a visit. The result 0 stands for unsuitable input, a part without
// children and a stop by a callback alike.
int Collect_DWQB_Cells(DWQB_Part *part, const DWQB_Cell_Walk *walk)
{
    if (!part || !walk || part->kind != 3 || part->n_children == 0)
        return 0;
    for (int i = 0; i < part->n_children; ++i) {
        DWQB_Element *el = static_cast<DWQB_Element *>(part->children[i]);
        DWQB_Line *w = el && el->kind != 3 ? el->line : nullptr;
        if (!w)
            continue;
        if (w->outline_l == w) {
            if (Faces_Cell_Side(w, true) && !Visit_DWQB_Cell(part, w, w->flags_l, walk))
                return 0;
            // The right side is a cell of its own when its circuit differs from the left one.
            if (w->outline_r == w && Faces_Cell_Side(w, false) &&
                ((w->flags_r ^ w->flags_l) & 0x30) && !Visit_DWQB_Cell(part, w, w->flags_r, walk))
                return 0;
        } else if (w->outline_r == w && Faces_Cell_Side(w, false) &&
                   !Visit_DWQB_Cell(part, w, w->flags_r, walk)) {
            return 0;
        }
    }
    return 1;
}

// Passes a failed append on as 0, which ends the collection when this serves as a cell callback.
int Collect_DWQB_Cell_End(DWQB_Line *cell, int side_flags, void *)
{
    return REALLOC_DWQB_CELLS_BUFFER(cell, side_flags);
}

// Compares outline and circuit bits, the same bits by which Collect_DWQB_Cells separates the two
// sides of a wall. The result is the row of the cell, or -1 when the side faces no cell or the
// cell is not in the table.
int Find_DWQB_Cell_Index(const DWQB_Line *outline, int side_flags)
{
    if (!(side_flags & DWQB_SIDE_CELL))
        return -1;
    for (int k = 0; k < cb.ncells; ++k)
        if (Table()[k].cell == outline && ((Table()[k].flags ^ side_flags) & 0x30) == 0)
            return k;
    return -1;
}

namespace {
// The cells of the wall's right and left side (-1 when a side faces none).
void Wall_Cells(const DWQB_Line *w, int *h, int *g)
{
    *h = Find_DWQB_Cell_Index(w->outline_r, w->flags_r);
    *g = Find_DWQB_Cell_Index(w->outline_l, w->flags_l);
}

// Adds the wall's diagonal and coupling terms of the flexibility matrix.
void Add_Flexibility(const DWQB_Line *w, const DWQB_Element *el, int h, int g)
{
    const int n = cb.ncells;
    for (int c : {h, g})
        if (c >= 0)
            cb.matrix[c * n + c] += el->f_ds;
    // Two different cells get symmetric off-diagonal terms, negative when the sides run in
    // opposite directions. If both sides belong to one cell, h equals g and the terms fall on the
    // diagonal: with f_ds = 5 and opposite directions 5 + 5 - 5 - 5 = 0, so the wall drops out.
    if (h >= 0 && g >= 0) {
        const double c = ((w->flags_l ^ w->flags_r) & DWQB_SIDE_BACKWARD) ? -1.0 : 1.0;
        cb.matrix[h * n + g] += c * el->f_ds;
        cb.matrix[g * n + h] += c * el->f_ds;
    }
}

inline double Side_Sign(int flags) { return (flags & DWQB_SIDE_BACKWARD) ? 1.0 : -1.0; }
} // namespace

namespace {
// Hands the wall's element with each cell of its sides (right first) and that side's flags to f;
// with flexibility the wall's matrix terms are added as well. Walls without element are skipped.
template <class F> int For_Cell_Sides(DWQB_Line *w, bool flexibility, F f)
{
    DWQB_Element *el = Element_Of(w);
    if (!el)
        return 1;
    int h, g;
    Wall_Cells(w, &h, &g);
    if (h >= 0)
        f(el, h, w->flags_r);
    if (g >= 0)
        f(el, g, w->flags_l);
    if (flexibility)
        Add_Flexibility(w, el, h, g);
    return 1;
}
} // namespace

// Terms are added, so matrix and columns must start at zero. The signs put the negative circuit
// integral on the right-hand side: a single forward wall with f_s1 = 6 and f_ds = 3 leads to the
// flow -2, and 6 + 3 * (-2) = 0 closes the cell.
int Assemble_DWQB_Cell_Wall(DWQB_Line *w, int, void *)
{
    const int n = cb.ncells;
    return For_Cell_Sides(w, true, [n](DWQB_Element *el, int c, int flags) {
        const double b = Side_Sign(flags);
        cb.rhs[c] += b * el->f_s1;
        cb.rhs[n + c] += b * el->f_s2;
        cb.rhs[2 * n + c] += b * (el->w_anf - el->w_end);
    });
}

// Expects the solved columns in rhs. It changes w_end, which the assembly reads, so all walls must
// be assembled before the first one is distributed.
int Distribute_DWQB_Cell_Wall(DWQB_Line *w, int, void *)
{
    const int n = cb.ncells;
    return For_Cell_Sides(w, false, [n](DWQB_Element *el, int c, int flags) {
        const double a = -Side_Sign(flags);
        const double x1 = cb.rhs[c], x2 = cb.rhs[n + c], x3 = cb.rhs[2 * n + c];
        el->qs1_anf += a * x1, el->qs1_end += a * x1;
        el->qs2_anf += a * x2, el->qs2_end += a * x2;
        el->qt_anf += a * x3, el->qt_end += a * x3;
        // Removes the gap in the warping: a single forward wall with w_anf = 1, w_end = 7 and f_ds
        // = 3 has x3 = 2, and w_end becomes 7 - 3 * 2 = 1.
        el->w_end -= a * el->f_ds * x3;
    });
}

// Single-column counterpart for f_v; it fills only the first column, as Solve_DWQB_System_1
// expects.
int Assemble_DWQB_Cell_Wall_1(DWQB_Line *w, int, void *)
{
    return For_Cell_Sides(w, true, [](DWQB_Element *el, int c, int flags) {
        cb.rhs[c] += Side_Sign(flags) * el->f_v;
    });
}

int Distribute_DWQB_Cell_Wall_1(DWQB_Line *w, int, void *)
{
    return For_Cell_Sides(w, false, [](DWQB_Element *el, int c, int flags) {
        el->qv_anf -= Side_Sign(flags) * cb.rhs[c];
        el->qv_end -= Side_Sign(flags) * cb.rhs[c];
    });
}

int Scale_DWQB_Torsion_Flow(DWQB_Line *w, int, void *user)
{
    DWQB_Element *el = Element_Of(w);
    if (el && user)
        el->qt_anf *= *static_cast<double *>(user);
    return 1;
}

// Moves the warping values of the elements by constants until they agree at shared nodes. One
// start node fixes the level, and repeated passes attach walls to nodes already set, so the order
// of the entries need not follow the connections.
void _Calc_Part_Warping(DWQB_Part *part)
{
    enum : uint32_t { kDone = 0x100000 };
    enum : int32_t { kSet = 0x2000 };
    // Results of an earlier run must go first, otherwise old node values would count as set. Only
    // the working bit is cleared; the other flags are kept.
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next)
        n->flags &= ~kSet, n->omega_part = 0.0;
    for (int i = 0; i < part->n_entries; ++i)
        part->entries[i].flags &= ~kDone;
    auto el_of = [](DWQB_Shear_Line &e) { return Element_Of(e.line); };
    // Start at the first entry with a node.
    for (int i = 0; i < part->n_entries; ++i) {
        DWQB_Shear_Line &e = part->entries[i];
        DWQB_Line *w = e.line;
        DWQB_Element *el = el_of(e);
        if (!w || !el || (!w->anf && !w->end))
            continue;
        DWQB_Node *start;
        double value;
        if (e.flags & DWQB_SL_OPEN_NODE) {
            if (e.flags & DWQB_SL_BACKWARD)
                start = w->anf, value = el->w_anf;
            else
                start = w->end, value = w->anf == w->end ? el->w_anf : el->w_end;
        } else if (w->anf) {
            start = w->anf, value = el->w_anf;
        } else {
            start = w->end, value = el->w_end;
        }
        start->flags |= kSet;
        start->omega_part = value;
        break;
    }
    int placed = 0;
    for (;;) {
        int done_now = 0;
        for (int i = 0; i < part->n_entries; ++i) {
            DWQB_Shear_Line &e = part->entries[i];
            DWQB_Line *w = e.line;
            DWQB_Element *el = el_of(e);
            if ((e.flags & kDone) || !w || !el || !w->anf || !w->end)
                continue;
            const bool ma = w->anf->flags & kSet, me = w->end->flags & kSet;
            // Both ends move by the same amount, so the difference along the wall is preserved. A
            // node value of 5 and an element from 2 to 6 give a shift of 3 and new ends 5 and 9.
            auto shift = [el](double d) { el->w_anf += d, el->w_end += d; };
            // An entry with an open node only follows its reference node: anf when backward, end
            // otherwise. It does not set the other node, since its value there does not hold for
            // the walls that join it.
            if (e.flags & DWQB_SL_OPEN_NODE) {
                if ((e.flags & DWQB_SL_BACKWARD) && ma)
                    shift(w->anf->omega_part - el->w_anf);
                else if (!(e.flags & DWQB_SL_BACKWARD) && me)
                    shift(w->end->omega_part - el->w_end);
                else
                    continue;
            } else if (ma && !me) {
                shift(w->anf->omega_part - el->w_anf);
                w->end->omega_part = el->w_end;
                w->end->flags |= kSet;
            } else if (me && !ma) {
                shift(w->end->omega_part - el->w_end);
                w->anf->omega_part = el->w_anf;
                w->anf->flags |= kSet;
            } else {
                // Waits for a later pass if neither end is set. With both ends set the wall stays
                // unplaced, which shows up in the count below.
                continue;
            }
            e.flags |= kDone;
            ++done_now;
        }
        // Each placed entry is marked done, so the passes end at the latest when no entry is left.
        if (done_now == 0)
            break;
        placed += done_now;
    }
    if (placed != part->n_children)
        Print_DWQB_Message("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", placed,
                           part->n_children);
}

// Returns the next wall of the chain and moves the cursor behind it. With cell >= 0 walls outside
// that cell are skipped, and the sign follows the direction of the cell, not that of the chain.
// Without a match the cursor stays where it was.
DWQB_Line *Next_DWQB_Chain_Wall(DWQB_Cell_Edge **cursor, int cell, int *sign)
{
    if (!cursor)
        return nullptr;
    for (DWQB_Cell_Edge *e = *cursor; e; e = e->next) {
        if (cell < 0) {
            *cursor = e->next;
            if (sign)
                *sign = e->line && e->line->anf == e->anf ? 1 : -1;
            return e->line;
        }
        for (DWQB_Cell_Edge *c = Get_DWQB_Cell(cell); c; c = c->next)
            if (c->line == e->line) {
                *cursor = e->next;
                if (sign)
                    *sign = c->line && c->line->anf == c->anf ? 1 : -1;
                return e->line;
            }
    }
    return nullptr;
}
