// Thin-walled section model: closed cells. The cell buffer with its matrix and right-hand sides,
// the equation solver of the cell systems, the start of the next shear-chain walk of the centre
// lines, and the centre-line warping step (sectorial coordinates, warping constants, r_omega).
#include "orvoextr/dwqbintern.h"

#include "kvtlib/kvtmem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Keeps a growing scratch block for the closed cells, solves small linear systems in place, picks
// where the next wall walk begins, and derives the warping values of the current section. The
// block is shared module state: cells are appended first and the matrix is filled afterwards,
// because its position depends on the cell count. The warping step works directly on the node and
// wall lists and on DWQB_Current_Section.values. It reuses the nodes' mark and the walls' chain as
// visited marks, and expects centroid, shear centre, principal axes and cell flows to be known
// already.
static const char *const kTag = "dwqb";

namespace {
// Cell buffer: the table of (cell, side flags), then the matrix and three columns.
struct Cell_Entry {
    DWQB_Line *cell;
    int32_t flags;
};
static_assert(sizeof(Cell_Entry) <= 2 * sizeof(double), "a table entry takes two doubles");

// One allocation holds everything for n cells: 2n doubles of table, n * n of matrix, then the
// columns of n each. Matrix and rhs point into the block and are never freed on their own.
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
    cb.matrix = cb.block ? cb.block + 2 * n : nullptr;
    cb.rhs = cb.matrix ? cb.matrix + n * n : nullptr;
}
} // namespace

// Appends one cell. The matrix start moves from 2(n-1) to 2n doubles, so earlier matrix contents
// and pointers are void after each call. On failure the old block and count stay and 0 is
// returned.
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line *cell, int side_flags)
{
    const int n = cb.ncells + 1;
    if (n > cb.capacity) {
        // Grows by more than one cell to save reallocations: the first cell gives cap = 11 and 286
        // doubles, the twelfth gives cap = 22.
        const size_t cap = static_cast<size_t>(cb.ncells) + 11;
        const size_t doubles = cap * (cap + 14) + cap;
        void *p = KVTRealloc(kTag, __LINE__, "null", cb.block, doubles * sizeof(double));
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

// Cells and side_flags must have room for the returned count; null arguments are skipped. The
// matrix and rhs pointers stay owned by the buffer and hold only until the count changes.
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

// Only moves the layout: the block is neither grown nor cleared, so the count must stay within the
// capacity.
void Set_DWQB_Cells_Count(int ncells)
{
    cb.ncells = ncells < 0 ? 0 : ncells;
    Layout(cb.ncells);
}

void Solve_DWQB_System(double *m, int n, double *rhs, int ncols)
{
    auto M = [m, n](int i, int j) -> double & { return m[i * n + j]; };
    for (int i = 0; i < n; ++i) {
        // A zero diagonal takes the unknown out of the system: its row and column are skipped here
        // and its solution becomes 0 below.
        if (M(i, i) == 0.0)
            continue;
        for (int j = i + 1; j < n; ++j) {
            if (M(j, j) == 0.0)
                continue;
            const double f = M(j, i) / M(i, i);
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

// Nodes with mark 1 come first, with no cut wall. After that each call uses up entries of the cell
// nodes' parents, so repeated calls advance until null.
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
        // Parent 0 is never handed out: spare = 3 tries parents[2], then parents[1], and stops at
        // 1.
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

// 1 when the cell's chain runs through the wall from anf to end, -1 when against it, 0 when the
// wall is not in the cell.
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
    // The start value 0 is arbitrary; the mean subtracted later removes its effect.
    if (DWQB_Node *first = Get_DWQB_First_Node())
        first->mark = 1;

    // Propagate the sectorial coordinate (pole at the centroid) with the cell terms.
    DWQB_Spread([](DWQB_Line *l) { return l->chain; },
                [&](DWQB_Line *l, DWQB_Node *n, DWQB_Node *o) {
                    // Twice the signed area of the triangle n, o, centroid. For n = (0, 0), o =
                    // (2, 0) and centroid (1, 3), d = 6.
                    const double d = (o->y - n->y) * (zs - n->z) - (o->z - n->z) * (ys - n->y);
                    double cell = 0.0;
                    for (int c = 0; c < n_cells; ++c) {
                        const int s = DWQB_Cell_Sign(c, l);
                        if (s == 0)
                            continue;
                        const double g = s * cell_flow[c];
                        cell += g * l->length / l->t_mittel;
                        // A wall between two cells collects both contributions; equal flows with
                        // opposite signs cancel.
                        l->q_cell += It != 0.0 ? g / It : 0.0;
                    }
                    // The cell term is signed along anf to end, so it changes sign when the walk
                    // crosses the wall from end to anf; d already follows the walk.
                    if (l->anf == n) {
                        l->omega_anf = n->omega;
                        l->omega_end = l->omega_anf + d - cell;
                        o->omega = l->omega_end;
                    } else {
                        l->omega_end = n->omega;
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
        // Exact integrals of products of linearly varying values. With a = 0, e = 3 and w = 2 the
        // square gives 6.
        ww += w * (a * a + a * e + e * e) / 3.0;
        wz += w * (2.0 * (a * za + e * ze) + a * ze + e * za) / 6.0;
        wy += w * (2.0 * (a * ya + e * ye) + a * ye + e * ya) / 6.0;
    }
    v[DWQB_VAL_IOMEGA_Z] = wz, v[DWQB_VAL_IOMEGA_Y] = wy;
    const double yM = v[DWQB_VAL_YM], zM = v[DWQB_VAL_ZM];
    // Moves the pole from the centroid to the shear centre. The terms enter once, not doubled,
    // because omega about the shear centre has no moments with y and z.
    double Iw = ww + (ys - yM) * wz + (zM - zs) * wy;
    if (std::fabs(Iw) < 1e-6)
        Iw = 0.0;
    // Must be read before the next line overwrites the slot with the computed value.
    const double given = v[DWQB_VAL_IOMEGA];
    v[DWQB_VAL_IOMEGA] = Iw;
    dwqb_run.I_omega = Iw;
    // Captures by reference, so a later call sees the moments as scaled by then. If the stored YS,
    // ZS equal ys, zs, this reverses the pole shift above.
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
        // Omega is linear and u, v are linear along the wall. Check: tl = 1, all omega and u equal
        // to 1, v = 0 gives 12, hence an integral of 1.
        wr += l->tl * (2.0 * (e * (ue * ue + ve * ve) + a * (ua * ua + va * va)) +
                       ((ua + ue) * (ua + ue) + (va + ve) * (va + ve)) * (a + e));
    }
    const bool user = (flags & DWQB_GIVEN_IOMEGA) && given > 0.0;
    if (!user) {
        v[DWQB_VAL_R_OMEGA] = DWQB_Div(wr / 12.0, Iw);
    } else if (std::fabs(Iw) > 0.001) {
        // The warping constant is quadratic in omega, so omega and its moments scale with the
        // root: given = 400 and Iw = 100 make k = 2. dwqb_run.I_omega keeps the computed value.
        const double k = std::sqrt(std::fabs(given / Iw));
        v[DWQB_VAL_IOMEGA] = given;
        for (int i : {DWQB_VAL_OMEGA_MIN, DWQB_VAL_OMEGA_MAX, DWQB_VAL_IOMEGA_Z, DWQB_VAL_IOMEGA_Y})
            v[i] *= k;
        for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
            l->omega_anf *= k, l->omega_end *= k;
        v[DWQB_VAL_IOMEGA_S] = omega_s(given);
        v[DWQB_VAL_R_OMEGA] = DWQB_Div(k * wr / 12.0, given);
    } else {
        // With almost no computed warping there is no usable scale, so the given constant is not
        // adopted and IOMEGA stays as computed.
        v[DWQB_VAL_R_OMEGA] = 0.0;
    }
    v[DWQB_VAL_IP2] = DWQB_Div(v[DWQB_VAL_I1] + v[DWQB_VAL_I2], v[DWQB_VAL_A]);
}
