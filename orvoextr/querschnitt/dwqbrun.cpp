// Thin-walled section model: the section-value run. It checks the section, then computes the
// values either on the wall axes (centre-line mode: open-section shear flows along shear chains,
// closed-cell systems, torsion, shear centre, warping) or over the wall outlines (outline mode),
// and finally the plate chains.
#include "orvoextr/querschnitt/dwqbintern.h"

#include "kvtlib/kvtmem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstring>
#include <vector>

static const char *const kTag = "dwqb";

namespace {
// Matrix block of the centre-line cell systems (module lifetime, only grows).
double *cell_matrix = nullptr;
size_t cell_matrix_cap = 0;

// Makes the matrix block hold n doubles, zeroed; null when it cannot grow.
double *Cell_Matrix(size_t n)
{
    if (n > cell_matrix_cap) {
        void *p = KVTRealloc(kTag, __LINE__, "null", cell_matrix, n * sizeof(double));
        if (!p)
            return nullptr;
        cell_matrix = static_cast<double *>(p);
        cell_matrix_cap = n;
    }
    std::memset(cell_matrix, 0, n * sizeof(double));
    return cell_matrix;
}

// Every node's mark 2 when the section is connected (walked from the first node).
bool Connected()
{
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next)
        n->mark = 0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        l->walk = 0;
    Get_DWQB_First_Node()->mark = 1;
    DWQB_Spread([](DWQB_Line *l) { return l->walk; }, [](DWQB_Line *l, DWQB_Node *, DWQB_Node *o) {
        if (o->mark == 0)
            o->mark = 1;
        l->walk = 1;
    });
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next)
        if (n->mark == 0)
            return false;
    return true;
}

// Area, centroid, bounding box and largest thickness of the centre lines.
void Area_Values()
{
    double *v = DWQB_Current_Section.values;
    DWQB_Run_State &r = dwqb_run;
    double A = 0.0, Sz = 0.0, Sy = 0.0, tmax = 0.0;
    DWQB_Line *first = Get_DWQB_First_Line();
    double ymin = first->anf->y, ymax = ymin, zmin = first->anf->z, zmax = zmin;
    for (DWQB_Line *l = first; l; l = l->next) {
        const double dy = l->end->y - l->anf->y, dz = l->end->z - l->anf->z;
        const double t = l->t_mittel, L = l->length, h = t / 2.0;
        l->tl = t * L;
        A += l->tl;
        Sz += l->tl * (l->anf->y + l->end->y) / 2.0;
        Sy += l->tl * (l->anf->z + l->end->z) / 2.0;
        if (l == first || t > tmax)
            tmax = t;
        const double ez = L * L != 0.0 ? std::fabs(dy * h / L) : std::fabs(h);
        const double ey = L * L != 0.0 ? std::fabs(h * dz / L) : std::fabs(h);
        for (const DWQB_Node *n : {l->anf, l->end}) {
            ymax = std::max(ymax, n->y + ey);
            ymin = std::min(ymin, n->y - ey);
            zmax = std::max(zmax, n->z + ez);
            zmin = std::min(zmin, n->z - ez);
        }
    }
    r.A = A;
    r.ys = A != 0.0 ? Sz / A : 0.0;
    r.zs = A != 0.0 ? Sy / A : 0.0;
    if (!(r.flags & DWQB_GIVEN_BASIC)) {
        v[DWQB_VAL_A] = A;
        v[DWQB_VAL_YS] = r.ys, v[DWQB_VAL_SZ] = Sz;
        v[DWQB_VAL_ZS] = r.zs, v[DWQB_VAL_SY] = Sy;
        if (std::fabs(r.ys) < 1e-10)
            v[DWQB_VAL_YS] = v[DWQB_VAL_SZ] = 0.0;
        if (std::fabs(r.zs) < 1e-10)
            v[DWQB_VAL_ZS] = v[DWQB_VAL_SY] = 0.0;
    } else {
        v[DWQB_VAL_SZ] = v[DWQB_VAL_YS] * v[DWQB_VAL_A];
        v[DWQB_VAL_SY] = v[DWQB_VAL_A] * v[DWQB_VAL_ZS];
    }
    v[DWQB_VAL_YMIN] = ymin, v[DWQB_VAL_YMAX] = ymax;
    v[DWQB_VAL_ZMIN] = zmin, v[DWQB_VAL_ZMAX] = zmax;
    v[DWQB_VAL_TMAX] = tmax;
}

// Prepares a shear-chain walk: marks = walls at the node, walls unwalked, cut counters full.
void Prepare_Walk()
{
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next)
        n->mark = n->n_lines;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        l->walk = 0;
    int count = 0;
    DWQB_Cell_Node *e = Get_DWQB_Cell_Nodes(&count);
    for (int i = 0; i < count; ++i)
        e[i].spare = e[i].n_parents;
}

// Walks the shear chains of the centre lines: step(wall, start node, far node, direction,
// carry) stores the wall's values and advances the far node's running sums; carry tells whether
// the start node's running sums flow into the wall (a free end or all other walls done).
template <class Step>
void Walk_Chains(Step step)
{
    Prepare_Walk();
    for (;;) {
        DWQB_Line *cut = nullptr;
        DWQB_Node *start = Next_DWQB_Walk_Start(&cut);
        if (!start)
            break;
        // The cut wall, or the first unwalked wall at the start node from there on.
        DWQB_Line *w = nullptr;
        for (DWQB_Line *x = cut ? cut : Get_DWQB_First_Line(); x && !w; x = x->next)
            if (x->walk == 0 && (x->anf == start || x->end == start))
                w = x;
        if (!w) {
            if (start->mark == 1)
                start->mark = 0; // nothing left to walk at this node
            continue;
        }
        const int dir = w->anf == start ? 1 : -1;
        DWQB_Node *far = dir > 0 ? w->end : w->anf;
        const bool carry = start->mark == 1;
        --w->anf->mark;
        --w->end->mark;
        w->walk = dir;
        step(w, start, far, dir, carry);
    }
}

// Stores S(xi) for xi = k/10 in the wall's direction (reversed and negated when walked back).
template <class F> void Store(double out[11], int dir, F S)
{
    for (int k = 0; k <= 10; ++k) {
        if (dir > 0)
            out[k] = S(k / 10.0);
        else
            out[10 - k] = -S(k / 10.0);
    }
}

// Makes the matrix block hold the given number of doubles, zeroed, and fills the flexibility
// matrix of the n cells (sum of L/t on the diagonal, coupled by the shared walls); false when the
// block cannot grow.
bool Cell_Matrix_Ok(int n, size_t doubles, double **F)
{
    *F = Cell_Matrix(doubles);
    if (!*F)
        return false;
    for (int i = 0; i < n; ++i)
        for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
            const int si = DWQB_Cell_Sign(i, l);
            if (si == 0)
                continue;
            const double ds = l->length / l->t_mittel;
            (*F)[i * n + i] += ds;
            for (int j = i + 1; j < n; ++j)
                if (const int sj = DWQB_Cell_Sign(j, l)) {
                    (*F)[i * n + j] += si * sj * ds;
                    (*F)[j * n + i] += si * sj * ds;
                }
        }
    return true;
}

int Centre_Line_Run()
{
    DWQB_Section &S = DWQB_Current_Section;
    double *v = S.values;
    DWQB_Run_State &r = dwqb_run;
    if (!Connected()) {
        dwqb.status = DWQB_STATUS_DISCONNECTED;
        return DWQB_STATUS_DISCONNECTED;
    }
    Find_DWQB_Cells();
    if (S.n_cells == -2)
        return DWQB_Out_Of_Memory("Zellsuche");
    const int ncell = Get_DWQB_Cell_Count();
    Area_Values();
    Calc_DWQB_Moments();

    // First walk: first moments of area along the shear chains.
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next) {
        n->u = n->y - r.ys, n->v = n->z - r.zs;
        n->work = n->omega = 0.0;
    }
    Walk_Chains([](DWQB_Line *w, DWQB_Node *st, DWQB_Node *far, int dir, bool carry) {
        const double a = w->tl, s0y = carry ? st->work : 0.0, s0z = carry ? st->omega : 0.0;
        const double dv = (far->v - st->v) / 2.0, du = (far->u - st->u) / 2.0;
        auto Sy = [&](double x) { return s0y + a * x * (st->v + x * dv); };
        auto Sz = [&](double x) { return s0z + a * x * (st->u + x * du); };
        Store(w->s_y, dir, Sy);
        Store(w->s_z, dir, Sz);
        far->work += Sy(1.0);
        far->omega += Sz(1.0);
    });

    // Shear-flow coefficients for unit shear forces.
    double Iy = r.Iy, Iz = r.Iz, Iyz = r.Iyz, k = 0.0;
    Regularise_DWQB_Tensor(&Iy, &Iz, &Iyz, &k);
    double It = 0.0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        for (int i = 0; i <= 10; ++i) {
            l->f_z[i] = k * (Iz * l->s_y[i] - Iyz * l->s_z[i]);
            l->f_y[i] = k * (Iy * l->s_z[i] - Iyz * l->s_y[i]);
        }
        It += l->t_mittel * l->t_mittel * l->t_mittel * l->length / 3.0;
    }

    // Closed cells: shear and torsion.
    std::vector<double> flow(ncell > 0 ? ncell : 0, 0.0);
    if (ncell >= 1) {
        const int n = ncell;
        double *F = nullptr;
        if (!Cell_Matrix_Ok(n, static_cast<size_t>(n) * (n + 4), &F))
            return DWQB_Out_Of_Memory("Zellmatrix");
        double *bz = F + n * n, *by = bz + n, *bT = by + n, *bc = bT + n;
        for (int i = 0; i < n; ++i)
            for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
                const int s = DWQB_Cell_Sign(i, l);
                if (s == 0)
                    continue;
                const double ds = l->length / l->t_mittel;
                bz[i] += s * ds * DWQB_Simpson(l->f_z);
                by[i] += s * ds * DWQB_Simpson(l->f_y);
                bT[i] += s * (l->anf->y * l->end->z - l->end->y * l->anf->z);
            }
        for (int i = 0; i < n; ++i)
            bc[i] = bT[i];
        Solve_DWQB_System(F, n, bz, 3);
        for (int i = 0; i < n; ++i) {
            flow[i] = bT[i];
            for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
                const int s = DWQB_Cell_Sign(i, l);
                for (int p = 0; s != 0 && p <= 10; ++p) {
                    l->f_z[p] -= s * bz[i];
                    l->f_y[p] -= s * by[i];
                }
            }
            It += bc[i] * bT[i];
        }
    }
    if (!((r.flags & DWQB_GIVEN_IT) && r.user[DWQB_VAL_IT] > 0.0))
        v[DWQB_VAL_IT] = It;

    // Shear-deformation sums, shear centre and extreme coefficients.
    double kyy = 0.0, kzz = 0.0, Mz = 0.0, My = 0.0;
    DWQB_Range fr, tr;
    fr.Add(0.0);
    tr.Add(0.0);
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        const double L = l->length, t = l->t_mittel;
        double sq_y[11], sq_z[11];
        for (int i = 0; i <= 10; ++i) {
            sq_y[i] = l->f_y[i] * l->f_y[i];
            sq_z[i] = l->f_z[i] * l->f_z[i];
            const double tt = t <= 0.0 ? 1.0 : t;
            for (double f : {l->f_z[i], l->f_y[i]}) {
                fr.Add(f);
                tr.Add(f / tt);
            }
        }
        kyy += L * DWQB_Simpson(sq_y) / t;
        kzz += L * DWQB_Simpson(sq_z) / t;
        const double rr = ((r.zs - l->anf->z) * (l->end->y - l->anf->y) -
                           (r.ys - l->anf->y) * (l->end->z - l->anf->z)) / L;
        Mz += L * rr * DWQB_Simpson(l->f_z);
        My += L * rr * DWQB_Simpson(l->f_y);
    }
    if (r.A != 0.0) {
        v[DWQB_VAL_KYY] = r.A * kyy;
        v[DWQB_VAL_KZZ] = r.A * kzz;
    }
    double yM = r.ys - Mz, zM = r.zs + My;
    v[DWQB_VAL_YM] = std::fabs(yM) < 1e-10 ? 0.0 : yM;
    v[DWQB_VAL_ZM] = std::fabs(zM) < 1e-10 ? 0.0 : zM;
    v[DWQB_VAL_F_MIN] = fr.lo, v[DWQB_VAL_F_MAX] = fr.hi;
    v[DWQB_VAL_TAU_MIN] = tr.lo, v[DWQB_VAL_TAU_MAX] = tr.hi;

    Calc_DWQB_Warping(flow.data(), ncell, r.A, r.ys, r.zs, It, r.flags);

    // Second walk: sectorial first moments, then the warping shear-flow coefficients.
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next)
        n->spare = 0.0;
    Walk_Chains([](DWQB_Line *w, DWQB_Node *st, DWQB_Node *, int dir, bool carry) {
        const double a = w->tl, s0 = carry ? st->spare : 0.0;
        const double wS = dir > 0 ? w->omega_anf : w->omega_end;
        const double wF = dir > 0 ? w->omega_end : w->omega_anf;
        auto Sw = [&](double x) { return s0 + a * x * (wS + x * (wF - wS) / 2.0); };
        Store(w->s_omega, dir, Sw);
        (dir > 0 ? w->end : w->anf)->spare += Sw(1.0);
    });
    const double fw = r.I_omega != 0.0 ? 1.0 / r.I_omega : 0.0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        for (int i = 0; i <= 10; ++i)
            l->f_omega[i] = l->s_omega[i] * fw;
    if (ncell >= 1) {
        const int n = ncell;
        double *F = nullptr;
        if (!Cell_Matrix_Ok(n, static_cast<size_t>(n) * (n + 1), &F))
            return DWQB_Out_Of_Memory("Zellmatrix");
        double *b = F + n * n;
        for (int i = 0; i < n; ++i)
            for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
                if (const int s = DWQB_Cell_Sign(i, l))
                    b[i] += s * l->length / l->t_mittel * DWQB_Simpson(l->f_omega);
        Solve_DWQB_System_1(F, n, b);
        for (int i = 0; i < n; ++i)
            for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
                if (const int s = DWQB_Cell_Sign(i, l))
                    for (int p = 0; p <= 10; ++p)
                        l->f_omega[p] -= s * b[i];
    }
    Release_DWQB_Cells();
    if (!((r.flags & DWQB_GIVEN_PLASTIC) && r.user[DWQB_VAL_WPL_Y] != 0.0 &&
          r.user[DWQB_VAL_WPL_Z] != 0.0))
        Calc_DWQB_Plastic(r.A, r.ys, r.zs);
    return 0;
}
} // namespace

void Release_DWQB_Run_Blocks(void)
{
    KVTFree(kTag, __LINE__, "null", cell_matrix);
    cell_matrix = nullptr;
    cell_matrix_cap = 0;
    Release_DWQB_Result_Blocks();
    Release_DWQB_Cells_Buffer();
}

int DWQB_Out_Of_Memory(const char *what)
{
    Print_DWQB_Message("_Init_Result_Buffer: %s, Speicherfehler !!!\n", what);
    dwqb.status = DWQB_STATUS_NO_MEMORY;
    return DWQB_STATUS_NO_MEMORY;
}

int Check_DWQB_Walls(void)
{
    if (dwqb.status != 0)
        return dwqb.status;
    if (!Get_DWQB_First_Node() || !Get_DWQB_First_Line()) {
        dwqb.status = DWQB_STATUS_EMPTY;
        return DWQB_STATUS_EMPTY;
    }
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        const double dy = l->end->y - l->anf->y, dz = l->end->z - l->anf->z;
        if (dy * dy + dz * dz == 0.0) {
            dwqb.status = DWQB_STATUS_ZERO_LENGTH;
            return DWQB_STATUS_ZERO_LENGTH;
        }
        if (!(l->t_mittel > 0.0)) {
            dwqb.status = DWQB_STATUS_THICKNESS;
            return DWQB_STATUS_THICKNESS;
        }
    }
    return 0;
}

int _Init_Result_Buffer(void)
{
    DWQB_Section &S = DWQB_Current_Section;
    DWQB_Run_State &r = dwqb_run;
    std::memcpy(r.user, S.values, sizeof r.user);
    r.flags = S.flags;
    const bool outline = DWQB_Outline_Mode();
    r.thick = DWQB_Run_Mode != 0 || (S.flags & DWQB_FLAG_THICK);
    if (const int status = Check_DWQB_Walls())
        return status;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        l->length = std::hypot(l->end->y - l->anf->y, l->end->z - l->anf->z);
    if (outline) {
        const int res = Outline_Run();
        if (res != 0)
            return res;
        Publish_DWQB_Values();
        if (Calc_DWQB_Plate_Chains(1, 0) == 2) {
            DWQB_Part *root = Get_DWQB_Root_Part();
            if (root && root->n_children == 1)
                Calc_DWQB_Plate_Chains(1, 1);
        }
        return 0;
    }
    const int res = Centre_Line_Run();
    if (res != 0)
        return res;
    Calc_DWQB_Plate_Chains(0, 0);
    return 0;
}

