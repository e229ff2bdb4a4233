// Thin-walled section model: shear flows, warping and shear centre of the outline mode. The unit
// shear flows and the sectorial coordinate run along the shear chains of the result-buffer tree;
// every integral over a wall uses the five-point Gauss rule on up to four intervals (straight
// walls of constant thickness integrate omega exactly). Also the shear coefficients of a wall
// point and their extremes.
#include "orvoextr/querschnitt/dwqbintern.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Five-point Gauss-Legendre nodes on [-1, 1]. The weights belong to them index by index, so the
// order of both arrays must stay matched.
const double kXi[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                       0.906179845938664};
// Halved weights: they sum to 1.
const double kW[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                      0.239314335249683, 0.1184634425280945};
// Interior stations at which the flow shapes are stored. Together with the wall ends at -1 and 1
// they are six equidistant points with step 0.4, and the constants in Interp_DWQB_Flow hold for
// exactly these positions.
const double kMid[4] = {-0.6, -0.2, 0.2, 0.6};

DWQB_Element *El(DWQB_Line *w) { return w ? static_cast<DWQB_Element *>(w->result) : nullptr; }
// Treats the members from w_anf on as one flat array of doubles. Flow_Entry clears 28 of them this
// way, so moving or inserting members in that stretch of DWQB_Element changes what is cleared.
double *Work(DWQB_Element *e) { return &e->w_anf; }

int Intervals(const DWQB_Arc &a)
{
    // A straight wall needs one interval; on an arc n_pieces is clamped to 1 to 4, so a piece
    // count of 0 still gives one interval and 9 gives four.
    return a.phi == 0.0 ? 1 : std::min(std::max(static_cast<int>(a.n_pieces), 1), 4);
}

// Calls f(s, weight) at the Gauss points of the wall on [-1, 1]; the weights sum to 1.
template <class F> void Gauss(const DWQB_Arc &a, F f)
{
    const int n = Intervals(a);
    // Interval k has its centre at (2k - 1)/n - 1 and half width 1/n. For n = 2 the centres are
    // -0.5 and 0.5 and each weight is halved, so the sum stays 1.
    for (int k = 1; k <= n; ++k)
        for (int g = 0; g < 5; ++g)
            f((2.0 * k - 1.0) / n - 1.0 + kXi[g] / n, kW[g] / n);
}

double Thickness(const DWQB_Line *w, double s)
{
    return ((1.0 - s) * w->t_anf + (1.0 + s) * w->t_end) / 2.0;
}

// Unit tangent of the axis at s times the wall's length.
void Tangent_L(const DWQB_Arc &a, double s, double *dy, double *dz)
{
    double ty, tz;
    Get_DWQB_Arc_Tangent(s, 0.0, &a, &ty, &tz);
    const double n = std::hypot(ty, tz);
    *dy = n > 0.0 ? ty / n * a.length : 0.0;
    *dz = n > 0.0 ? tz / n * a.length : 0.0;
}

const DWQB_Properties *Props() { return static_cast<const DWQB_Properties *>(dwqb.properties); }
DWQB_Shear_Centre *Centre() { return static_cast<DWQB_Shear_Centre *>(dwqb.shear_centre); }

// Start and end values of a flow shape by the chain rule: the accumulator of the node where the
// walk enters the wall, the wall's total; the far node's accumulator grows.
void Chain_Values(const DWQB_Shear_Line *e, double total, int acc, double *v_anf, double *v_end)
{
    DWQB_Line *w = e->line;
    const bool back = e->flags & DWQB_SL_BACKWARD;
    DWQB_Node *in = back ? w->end : w->anf, *out = back ? w->anf : w->end;
    // An entry marked as open starts from zero, whatever its node has accumulated so far.
    const double a = (e->flags & DWQB_SL_OPEN_NODE) ? 0.0 : in->outline[acc];
    if (back)
        *v_end = -a, *v_anf = -(a + total);
    else
        *v_anf = a, *v_end = a + total;
    out->outline[acc] += a + total;
    w->anf->flags |= 0x1000;
    w->end->flags |= 0x1000;
}

// Has to run before each chain walk: Chain_Values only adds to the accumulators, so values left
// from an earlier walk would enter the new flows.
void Reset_Nodes()
{
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next) {
        n->mark = n->n_lines;
        n->flags = 0;
        n->omega_part = 0.0;
        n->outline[0] = n->outline[1] = n->outline[2] = 0.0;
    }
}

// Counts the closed cells of a part into the cell buffer; returns their number, -1 when the
// buffer could not grow.
int Count_Cells(DWQB_Part *part)
{
    Set_DWQB_Cells_Count(0);
    DWQB_Cell_Walk collect{nullptr, nullptr, Collect_DWQB_Cell_End, nullptr, nullptr};
    // A failed collection counts as an error only if the part has children; an empty part goes on
    // and reports the count in the buffer.
    if (!Collect_DWQB_Cells(part, &collect) && part->n_children > 0)
        return -1;
    return Get_DWQB_Cells_Buffer(nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Clears matrix and columns of the cell buffer (ncols right-hand sides).
void Clear_Cell_System(int n, int ncols, double **m, double **rhs)
{
    // The pointers are fetched after Count_Cells has set the size of the system; n must be that
    // count, since n * n matrix entries and ncols * n right-hand side entries are overwritten.
    Get_DWQB_Cells_Buffer(nullptr, nullptr, m, rhs, nullptr);
    std::fill(*m, *m + n * n, 0.0);
    std::fill(*rhs, *rhs + ncols * n, 0.0);
}

// Calls f for every element of the part that has a wall.
template <class F> void For_Walls(DWQB_Part *p, F f)
{
    for (int i = 0; i < p->n_children; ++i) {
        DWQB_Element *el = static_cast<DWQB_Element *>(p->children[i]);
        if (el && el->line)
            f(el);
    }
}

// Walks the part tree with one context for the root, part and entry callbacks.
void Walk_With(int (*root)(DWQB_Part *, void *), int (*part_enter)(DWQB_Part *, void *),
               int (*entry)(DWQB_Shear_Line *, void *), int (*part_leave)(DWQB_Part *, void *),
               void *context)
{
    // Value initialisation leaves the callbacks that are not set here null.
    DWQB_Walk_Table t{};
    t.root_enter = root;
    t.part_enter = part_enter;
    t.entry = entry;
    t.part_leave = part_leave;
    t.root_user = t.part_user = t.entry_user = context;
    Walk_DWQB_Part_Tree(&t);
}

int Element_Walk(DWQB_Part *part, int (*fn)(DWQB_Line *, int, void *))
{
    DWQB_Walk_Table t{};
    t.element = fn;
    return Walk_DWQB_Part(&t, part);
}

// Shear-flow walk ---------------------------------------------------------------------------

struct Flow_Context {
    DWQB_Axes sec;                  // section (wall axes)
    DWQB_Axes part;                 // current part (wall axes)
    double Py, Pz, Pyz;             // part's moments about the section centroid
    double tot[11], tot_start[11];  // running totals of the eleven integrands
    int cells;
    bool failed;                    // the cell buffer could not grow
};

// Integrates the wall's current flow shapes, so the results are outdated as soon as the flows are
// scaled or redistributed. Entries 0 to 2 are integrals over ds/t, 3 to 6 the force components of
// the two flows, 7 the moment of the cell flow about the origin, and 8 to 10 the quadratic terms.
// Zero thickness drops the 1/t terms.
void Flow_Integrals(DWQB_Element *el, double out[11])
{
    DWQB_Line *w = el->line;
    const DWQB_Arc &a = w->arc;
    std::fill(out, out + 11, 0.0);
    Gauss(a, [&](double s, double wt) {
        const double qy = Interp_DWQB_Flow(el->qs1_anf, el->qs1_end, el->qs1_mid, s);
        const double qz = Interp_DWQB_Flow(el->qs2_anf, el->qs2_end, el->qs2_mid, s);
        const double t = Thickness(w, s), it = t != 0.0 ? 1.0 / t : 0.0;
        double y, z, dy, dz;
        Get_DWQB_Arc_Point(s, 0.0, &a, &y, &z);
        Tangent_L(a, s, &dy, &dz);
        const double L = a.length;
        out[0] += wt * qy * L * it;
        out[1] += wt * qz * L * it;
        out[2] += wt * L * it;
        out[3] += wt * qy * dy;
        out[4] += wt * qz * dy;
        out[5] += wt * qy * dz;
        out[6] += wt * qz * dz;
        out[7] += wt * (y * dz - z * dy) * el->qt_anf;
        out[8] += wt * qy * qy * L * it;
        out[9] += wt * qz * qz * L * it;
        out[10] += wt * qy * qz * L * it;
    });
}

// Stores the eleven integrals (or their differences) into a sums record with area A.
void Store_Flow_Sums(double *s, const double v[11], double A)
{
    // The quadratic terms change places: v[10], the mixed product, goes between the two squares
    // v[8] and v[9].
    s[35] = v[3], s[36] = v[4], s[37] = v[5], s[38] = v[6];
    s[46] = v[7];
    s[41] = A * v[8], s[42] = A * v[10], s[43] = A * v[9];
}

// Shifts the part's second moments from the origin to the section centroid. With A = 2, Sz = 6,
// sums[21] = 20 and ys = 1, Pz is 2 + 20 - 12 = 10, as for two unit areas at y = 2 and y = 4.
void Part_Moments(Flow_Context &c, const double *sums)
{
    Calc_DWQB_Axes(sums + DWQB_SUM_LINE, &c.part);
    const double A = sums[18], Sz = sums[19], Sy = sums[20];
    const double ys = c.sec.ys, zs = c.sec.zs;
    c.Pz = A * ys * ys + sums[21] - 2.0 * ys * Sz;
    c.Pyz = A * ys * zs + sums[22] - (ys * Sy + zs * Sz);
    c.Py = A * zs * zs + sums[23] - 2.0 * zs * Sy;
}

int Flow_Root(DWQB_Part *r, void *u)
{
    Flow_Context &c = *static_cast<Flow_Context *>(u);
    Calc_DWQB_Axes(r->sums + DWQB_SUM_LINE, &c.sec);
    Reset_Nodes();
    return 1;
}

int Flow_Part_Enter(DWQB_Part *p, void *u)
{
    Flow_Context &c = *static_cast<Flow_Context *>(u);
    Part_Moments(c, p->sums);
    std::copy(c.tot, c.tot + 11, c.tot_start);
    return 1;
}

// Stores the static moments along the chain in the part's principal axes. They become shear flows
// only when Flow_Part_Leave scales them, because that step mixes both shapes.
int Flow_Entry(DWQB_Shear_Line *e, void *u)
{
    Flow_Context &c = *static_cast<Flow_Context *>(u);
    DWQB_Line *w = e->line;
    DWQB_Element *el = El(w);
    if (!w || !el)
        return 1;
    // Must come before the call of Get_DWQB_Omega below, which adds w_anf and subtracts the qt_end
    // term; leftovers of an earlier run would falsify the increment.
    std::fill(Work(el), Work(el) + 28, 0.0);
    const DWQB_Arc &a = w->arc;
    el->w_end = Get_DWQB_Omega(w, 1.0); // the swept increment: the work values are still 0
    const double yp = c.part.ys, zp = c.part.zs;
    const double ca = std::cos(c.part.alpha), sa = std::sin(c.part.alpha);
    const double *S = el->sums;
    // Static moments of the whole wall about the part's centroid, not the section's.
    const double aw = S[18], Syw = S[19] - yp * aw, Szw = S[20] - zp * aw;
    for (int k = 0; k < 4; ++k) {
        // f is the fraction of the wall up to s: 0.2, 0.4, 0.6 and 0.8 at the four stations.
        const double s = kMid[k], f = (s + 1.0) / 2.0;
        double ar, iy, iz;
        Calc_DWQB_Piece_Moments(&a, s, &ar, &iy, &iz, nullptr, nullptr, nullptr);
        // Only the deviation from the straight line between the end values is kept, which is why f
        // times the wall total is taken off. Interp_DWQB_Flow adds the line back.
        const double dy = iy - yp * ar - f * Syw, dz = iz - zp * ar - f * Szw;
        el->qs1_mid[k] = dy * ca + dz * sa;
        el->qs2_mid[k] = -dy * sa + dz * ca;
    }
    const double Geta = ca * Syw + sa * Szw, Gzeta = -sa * Syw + ca * Szw;
    Chain_Values(e, Geta, 0, &el->qs1_anf, &el->qs1_end);
    Chain_Values(e, Gzeta, 1, &el->qs2_anf, &el->qs2_end);
    return 1;
}

// Supplies the ds/t integrals of the flows before the cell equations are set up; Flow_Part_Leave
// computes them again once the cell flows are in.
void Set_Wall_Flow_Integrals(DWQB_Part *p)
{
    For_Walls(p, [&](DWQB_Element *el) {
        double v[11];
        Flow_Integrals(el, v);
        el->f_s1 = v[0], el->f_s2 = v[1], el->f_ds = v[2];
    });
}

// Turns the static moments of a finished part into unit shear flows, closes the cells and books
// the integrals. The four T values express how the part shares in the section's bending. For a
// section of one part, with k the reciprocal determinant, T1 and T4 are 1 and T2 and T3 are 0, so
// the factors reduce to the usual -S/I in principal axes.
int Flow_Part_Leave(DWQB_Part *p, void *u)
{
    Flow_Context &c = *static_cast<Flow_Context *>(u);
    double Sy = c.sec.Iy, Sz = c.sec.Iz, Syz = c.sec.Iyz, k = 0.0;
    Regularise_DWQB_Tensor(&Sy, &Sz, &Syz, &k);
    const double T1 = k * (Sy * c.Pz - Syz * c.Pyz), T2 = k * (Sz * c.Pyz - c.Pz * Syz);
    const double T3 = k * (Sy * c.Pyz - Syz * c.Py), T4 = k * (Sz * c.Py - Syz * c.Pyz);
    const double ca = std::cos(c.part.alpha), sa = std::sin(c.part.alpha);
    const double I1 = c.part.I1, I2 = c.part.I2, eps = (std::fabs(I1) + std::fabs(I2)) * 1e-7;
    double c11 = 0.0, c21 = 0.0, c12 = 0.0, c22 = 0.0;
    // A principal moment that is negligible against the sum of both contributes nothing. For a
    // single thin straight wall this avoids dividing by a value near zero.
    if (std::fabs(I2) > eps)
        c11 = -(T3 * sa + T1 * ca) / I2, c21 = -(T4 * sa + T2 * ca) / I2;
    if (std::fabs(I1) > eps)
        c12 = -(T3 * ca - T1 * sa) / I1, c22 = -(T4 * ca - T2 * sa) / I1;
    For_Walls(p, [&](DWQB_Element *el) {
        // The loop runs over six consecutive doubles: start, end and the four interior values must
        // lie next to each other in the element. Both old values are read before either is
        // overwritten, since each new flow depends on both. Scaling the deviations like the end
        // values is valid because the interpolation is linear in them.
        double *q1 = &el->qs1_anf, *q2 = &el->qs2_anf;
        for (int j = 0; j < 6; ++j) {
            const double s1 = q1[j], s2 = q2[j];
            q1[j] = c11 * s1 + c12 * s2;
            q2[j] = c21 * s1 + c22 * s2;
        }
    });
    Set_Wall_Flow_Integrals(p);
    _Calc_Part_Warping(p);
    int n = Count_Cells(p);
    // Without a cell buffer the part keeps its flows without cell correction; the walk continues,
    // and the flag makes Calc_DWQB_Shear_Flows return 0.
    if (n < 0)
        c.failed = true, n = 0;
    if (n > 0) {
        double *m, *rhs;
        // The system must be cleared before the walls are assembled into it, and solved before the
        // second walk distributes the result over the same walls.
        Clear_Cell_System(n, 3, &m, &rhs);
        Element_Walk(p, Assemble_DWQB_Cell_Wall);
        Solve_DWQB_System(m, n, rhs, 3);
        Element_Walk(p, Distribute_DWQB_Cell_Wall);
        _Calc_Part_Warping(p);
    }
    p->n_cells = n;
    c.cells += n;
    For_Walls(p, [&](DWQB_Element *el) {
        double v[11];
        Flow_Integrals(el, v);
        // Replaces the values stored before the cell step; the totals are also built only from
        // these final flows, so no wall enters twice.
        el->f_s1 = v[0], el->f_s2 = v[1], el->f_ds = v[2];
        Store_Flow_Sums(el->sums, v, el->sums[18]);
        for (int k = 0; k < 11; ++k)
            c.tot[k] += v[k];
    });
    double d[11];
    for (int k = 0; k < 11; ++k)
        d[k] = c.tot[k] - c.tot_start[k];
    Store_Flow_Sums(p->sums, d, p->sums[18]);
    return 1;
}

// Warping sums --------------------------------------------------------------------------------

struct Norm_Context {
    DWQB_Part *root;
    double g, y_ref, z_ref;
    double ax[7], ol[7]; // moment sums of the parts: wall axes and outlines
    double yM, zM;       // common pole
    int pass, n_parts;
};

// Corrects the warping sums of s for omega - g with the values v taken before the correction.
void Shift_Warping(double *s, const double *v, double g)
{
    const double A = v[18];
    s[31] += g * (g * A - 2.0 * v[28]);
    s[28] -= g * A;
    s[29] -= g * v[19];
    s[30] -= g * v[20];
    s[32] -= g * v[21];
    s[33] -= g * v[22];
    s[34] -= g * v[23];
}

void Add_Moments(double *acc, double Iy, double Iz, double Iyz, double yM, double zM)
{
    const double v[7] = {Iz, Iy, Iyz, Iy * yM, Iyz * yM, Iyz * zM, Iz * zM};
    for (int i = 0; i < 7; ++i)
        acc[i] += v[i];
}

// Chooses the constant g for the part's walls, which Norm_Entry then subtracts, so the part has to
// be entered before its entries. The first pass makes the mean of omega zero in each part, with
// the part's centroid as reference.
int Norm_Part_Enter(DWQB_Part *p, void *u)
{
    Norm_Context &c = *static_cast<Norm_Context *>(u);
    double S[DWQB_N_SUMS];
    std::copy(p->sums, p->sums + DWQB_N_SUMS, S);
    const double A = S[18], a = A != 0.0 ? 1.0 / A : 0.0;
    const double mean = a * S[28], yp = a * S[19], zp = a * S[20];
    if (c.pass == 1) {
        c.g = mean, c.y_ref = yp, c.z_ref = zp;
    } else {
        const double *R = c.root->sums;
        const double ys = R[18] != 0.0 ? R[19] / R[18] : 0.0, zs = R[18] != 0.0 ? R[20] / R[18] : 0.0;
        // The second pass measures from the section centroid. The extra terms offset the mean that
        // the common pole adds at the part's centroid, so that omega about that pole has zero mean
        // in every part.
        c.g = mean + (zs - zp) * c.yM + (yp - ys) * c.zM;
        c.y_ref = ys, c.z_ref = zs;
    }
    // The root holds the sum over the parts, so it is corrected with this part's values and this
    // part's g, not with its own.
    Shift_Warping(c.root->sums, S, c.g);
    Shift_Warping(p->sums, S, c.g);
    // Runs after the shift, so that the part's shear centre comes from the normalised sums. A
    // single part needs no common pole.
    if (c.pass == 1 && c.n_parts > 1) {
        DWQB_Axes ax;
        Calc_DWQB_Axes(p->sums + DWQB_SUM_LINE, &ax);
        DWQB_Properties pr;
        Calc_DWQB_Properties(p, p->sums, &pr);
        DWQB_Shear_Centre sc;
        Calc_DWQB_Shear_Centre(p->sums, &sc);
        Add_Moments(c.ax, ax.Iy, ax.Iz, ax.Iyz, sc.yM, sc.zM);
        Add_Moments(c.ol, pr.Iy, pr.Iz, pr.Iyz, sc.yM, sc.zM);
    }
    return 1;
}

int Norm_Entry(DWQB_Shear_Line *e, void *u)
{
    Norm_Context &c = *static_cast<Norm_Context *>(u);
    DWQB_Element *el = El(e->line);
    if (!el)
        return 1;
    // Get_DWQB_Omega adds w_anf at every point, so changing it shifts the whole wall; the wall's
    // sums must follow by the same g.
    el->w_anf -= c.g, el->w_end -= c.g;
    el->w_ref_y = c.y_ref, el->w_ref_z = c.z_ref;
    double S[DWQB_N_SUMS];
    std::copy(el->sums, el->sums + DWQB_N_SUMS, S);
    Shift_Warping(el->sums, S, c.g);
    return 1;
}

// Common pole of the parts from the seven moment sums; false when the tensor is degenerate.
bool Common_Pole(const double *m, double *yM, double *zM)
{
    double Iz = m[0], Iy = m[1], Iyz = m[2], k = 0.0;
    const int ok = Regularise_DWQB_Tensor(&Iy, &Iz, &Iyz, &k);
    const double X = m[3] - m[5], Y = m[6] - m[4];
    *yM = k * (Iz * X + Iyz * Y);
    *zM = k * (Iy * Y + Iyz * X);
    return ok == 1;
}

// Warping flows ---------------------------------------------------------------------------------

struct Warp_Context {
    DWQB_Shear_Centre sc, part_sc;
    double I_omega;
    DWQB_Range omega;
    DWQB_Range part_omega;
    double tot[4], tot_start[4]; // q L/t, q dy, q dz, q^2 L/t
    bool failed;                 // the cell buffer could not grow
};

// omega about the pole (yM, zM) at s.
double Omega_About(DWQB_Line *w, double s, double yM, double zM)
{
    DWQB_Element *el = El(w);
    double y, z;
    Get_DWQB_Arc_Point(s, 0.0, &w->arc, &y, &z);
    // Moving the pole adds a term linear in y and z; the reference point is the one Norm_Entry
    // stored with the wall, so the normalisation must have run before.
    return Get_DWQB_Omega(w, s) + zM * (y - el->w_ref_y) - yM * (z - el->w_ref_z);
}

// Integral of omega about the pole times t ds from the start to x.
double Omega_Integral(DWQB_Line *w, double x, double yM, double zM)
{
    const double half = (x + 1.0) / 2.0; // the interval [-1, x] is half * 2 long
    double sum = 0.0;
    const int n = Intervals(w->arc);
    for (int k = 1; k <= n; ++k)
        for (int g = 0; g < 5; ++g) {
            const double u = (2.0 * k - 1.0) / n - 1.0 + kXi[g] / n;
            // Maps u from [-1, 1] to [-1, x]. For x = -0.6, half is 0.2 and s stays within [-1,
            // -0.6]; for x = -1 the integral is 0.
            const double s = -1.0 + half * (u + 1.0);
            sum += kW[g] / n * Omega_About(w, s, yM, zM) * Thickness(w, s);
        }
    return sum * w->arc.length * half;
}

void Warp_Integrals(DWQB_Element *el, double out[4])
{
    DWQB_Line *w = el->line;
    std::fill(out, out + 4, 0.0);
    Gauss(w->arc, [&](double s, double wt) {
        const double q = Interp_DWQB_Flow(el->qv_anf, el->qv_end, el->qv_mid, s);
        const double t = Thickness(w, s), it = t != 0.0 ? 1.0 / t : 0.0;
        double dy, dz;
        Tangent_L(w->arc, s, &dy, &dz);
        out[0] += wt * q * w->arc.length * it;
        out[1] += wt * q * dy;
        out[2] += wt * q * dz;
        out[3] += wt * q * q * w->arc.length * it;
    });
}

int Warp_Root(DWQB_Part *r, void *u)
{
    Warp_Context &c = *static_cast<Warp_Context *>(u);
    Calc_DWQB_Shear_Centre(r->sums, &c.sc);
    const double A = r->sums[18];
    // I_omega has the dimension of A cubed, which makes the comparison independent of the unit of
    // length. For A = 10 anything below 0.001 counts as no warping stiffness, and all warping
    // flows become zero through the factor in Warp_Part_Leave.
    c.I_omega = std::fabs(A * A * A) * 1e-6 > std::fabs(c.sc.I_omega) ? 0.0 : c.sc.I_omega;
    Reset_Nodes();
    return 1;
}

int Warp_Part_Enter(DWQB_Part *p, void *u)
{
    Warp_Context &c = *static_cast<Warp_Context *>(u);
    Calc_DWQB_Shear_Centre(p->sums, &c.part_sc);
    c.part_omega = DWQB_Range();
    std::copy(c.tot, c.tot + 4, c.tot_start);
    return 1;
}

// Builds the sectorial static moments of the wall about the section's shear centre, in the same
// form as Flow_Entry: deviations at the interior stations, end values through the chain.
int Warp_Entry(DWQB_Shear_Line *e, void *u)
{
    Warp_Context &c = *static_cast<Warp_Context *>(u);
    DWQB_Line *w = e->line;
    DWQB_Element *el = El(w);
    if (!w || !el)
        return 1;
    const double yM = c.sc.yM, zM = c.sc.zM;
    const double total = Omega_Integral(w, 1.0, yM, zM);
    for (int k = 0; k < 4; ++k)
        el->qv_mid[k] = Omega_Integral(w, kMid[k], yM, zM) - (kMid[k] + 1.0) / 2.0 * total;
    Chain_Values(e, total, 2, &el->qv_anf, &el->qv_end);
    DWQB_Range r;
    // Samples omega at twelve equidistant points, from -1 and 1 inward to -1/11 and 1/11, so both
    // wall ends are included.
    for (int i = 1; i <= 11; i += 2)
        for (double s : {-i / 11.0, i / 11.0})
            r.Add(Omega_About(w, s, yM, zM));
    el->sums[16] = r.lo, el->sums[17] = r.hi;
    c.omega.Add(r.lo), c.omega.Add(r.hi);
    c.part_omega.Add(r.lo), c.part_omega.Add(r.hi);
    return 1;
}

int Warp_Part_Leave(DWQB_Part *p, void *u)
{
    Warp_Context &c = *static_cast<Warp_Context *>(u);
    DWQB_Part *r = Get_DWQB_Root_Part();
    const double It = r->sums[45] + r->sums[46];
    const double f = c.I_omega != 0.0 ? -1.0 / c.I_omega : 0.0;
    For_Walls(p, [&](DWQB_Element *el) {
        // Runs over start, end and the four interior values, which must be consecutive. The
        // scaling by -1/I_omega comes before the cell system, so the cell step works on final
        // units.
        for (double *q = &el->qv_anf; q < &el->qv_anf + 6; ++q)
            *q *= f;
        double v[4];
        Warp_Integrals(el, v);
        el->f_v = v[0];
    });
    const int n = Count_Cells(p);
    if (n < 0)
        c.failed = true;
    if (n > 0) {
        double *m, *rhs;
        Clear_Cell_System(n, 1, &m, &rhs);
        Element_Walk(p, Assemble_DWQB_Cell_Wall_1);
        Solve_DWQB_System_1(m, n, rhs);
        Element_Walk(p, Distribute_DWQB_Cell_Wall_1);
    }
    // The integrals are taken again because the cell step may have changed the flows.
    For_Walls(p, [&](DWQB_Element *el) {
        double v[4];
        Warp_Integrals(el, v);
        el->f_v = v[0];
        el->sums[39] = v[1], el->sums[40] = v[2], el->sums[44] = It * v[3];
        for (int k = 0; k < 4; ++k)
            c.tot[k] += v[k];
    });
    p->sums[39] = c.tot[1] - c.tot_start[1];
    p->sums[40] = c.tot[2] - c.tot_start[2];
    p->sums[44] = It * (c.tot[3] - c.tot_start[3]);
    p->sums[16] = c.part_omega.lo, p->sums[17] = c.part_omega.hi;
    return 1;
}
} // namespace

// ---------------------------------------------------------------------------------------------

double Interp_DWQB_Flow(double fa, double fe, const double c[4], double s)
{
    const double bubble = ((0.2 - s) * c[1] + (s + 0.2) * c[2]) * (0.36 - s * s) * 8.138020833333336 +
                          ((0.6 - s) * c[0] + (s + 0.6) * c[3]) * (0.04 - s * s) *
                              (-4.069010416666667);
    return ((1.0 - s) * fa + (1.0 + s) * fe) / 2.0 + (1.0 - s * s) * bubble;
}

double Get_DWQB_Omega(DWQB_Line *w, double s)
{
    if (!w)
        return 0.0;
    const DWQB_Arc &a = w->arc;
    const double b = (s + 1.0) / 2.0;
    double swept;
    if (a.phi == 0.0) {
        // Twice the area swept from the origin, linear along a straight wall. From (2, 0) to (2,
        // 3) it reaches 6 at the end.
        swept = (a.y1 * a.z2 - a.z1 * a.y2) * b;
    } else {
        double y, z;
        Get_DWQB_Arc_Point(s, 0.0, &a, &y, &z);
        swept = a.yc * (z - a.z1) + a.zc * (a.y1 - y) - (s + 1.0) * a.phi * a.radius * a.radius;
    }
    DWQB_Element *el = El(w);
    // Without a result record there is no start value and no cell flow; only the sweep from the
    // wall's start is returned.
    if (!el)
        return swept;
    double omega = swept + el->w_anf;
    if (el->qt_end != 0.0) {
        // Half the values of kW, because h is half the thickness. With h = 1, length 10 and s = 1
        // the factor of qt_end is 10 * 0.5 = 5, the same as 10 / 2 for ds/t.
        static const double c[5] = {0.05923172126404725, 0.1196571676248415, 0.14222222222222225,
                                    0.1196571676248415, 0.05923172126404725};
        double sum = 0.0;
        for (int i = 0; i < 5; ++i) {
            const double sig = b * (1.0 + kXi[i]) - 1.0, h = a.t_half + sig * a.t_slope;
            if (h != 0.0)
                sum += c[i] / h;
        }
        omega -= el->qt_end * a.length * b * sum;
    }
    return omega;
}

int Get_DWQB_Outline_Stress_Point(DWQB_Line *w, int mode, double *out, double s, double y0,
                                  double z0, int normalised)
{
    DWQB_Element *el = El(w);
    if (!w || !el || !out)
        return 0;
    out[3] = Interp_DWQB_Flow(el->qv_anf, el->qv_end, el->qv_mid, s);
    const double t = Thickness(w, s);
    out[4] = t != 0.0 ? 1.0 / t : 0.0;
    const double omega = Get_DWQB_Omega(w, s);
    double y, z;
    Get_DWQB_Arc_Point(s, 0.0, &w->arc, &y, &z);
    // In the normalised form mode, y0 and z0 are ignored and the pole is the stored shear centre.
    // If that is absent or its I_omega is not positive, out[0] to out[2] keep what the caller put
    // there.
    if (normalised) {
        out[3] *= out[4];
        const DWQB_Shear_Centre *sc = Centre();
        if (sc && sc->I_omega > 0.0) {
            out[1] = sc->yM, out[2] = sc->zM;
            out[0] = (omega + sc->zM * (y - el->w_ref_y) + sc->yM * (el->w_ref_z - z)) / sc->I_omega;
        }
        return 1;
    }
    // In mode 1 the pole offsets count from the centroid, in mode 2 from the shear centre;
    // otherwise they are absolute coordinates.
    if (mode == 1 && Props())
        y0 += Props()->ys, z0 += Props()->zs;
    else if (mode == 2 && Centre())
        y0 += Centre()->yM, z0 += Centre()->zM;
    out[1] = y0, out[2] = z0;
    out[0] = omega + z0 * (y - el->w_ref_y) + y0 * (el->w_ref_z - z);
    return 1;
}

// The shear centre is the pole for which omega is orthogonal to y and z over the area. That gives
// two linear equations, Iy * yM - Iyz * zM = Fy and Iz * zM - Iyz * yM = Fz, with v standing for
// -Iyz. With zero area the record stays all zero.
void Calc_DWQB_Shear_Centre(const double *S, DWQB_Shear_Centre *o)
{
    if (!o)
        return;
    std::memset(o, 0, sizeof *o);
    const double A = S[18];
    if (A == 0.0)
        return;
    const double ys = S[19] / A, zs = S[20] / A;
    const double Iy = S[23] - A * zs * zs, Iz = S[21] - A * ys * ys, v = ys * S[20] - S[22];
    const double R = std::sqrt(4.0 * v * v + (Iy - Iz) * (Iy - Iz));
    const double I2 = (Iy + Iz - R) / 2.0, I1 = (Iy + Iz + R) / 2.0;
    const double Fy = S[30] - zs * S[28], Fz = ys * S[28] - S[29], J = S[28] / A;
    const double K = S[30] + S[22] * zs - (S[20] * J + ys * S[23]) - zs * S[28];
    const double G = S[21] * zs + S[29] - (S[19] * J + ys * S[22]) - ys * S[28];
    double yM, zM, O;
    // If one principal moment is below a millionth of the other, the equations are close to
    // singular and the centroid is taken as the pole.
    if (std::fabs(I2) * 1e-6 > std::fabs(I1) || std::fabs(I2) < std::fabs(I1) * 1e-6) {
        yM = ys, zM = zs, O = 0.0;
    } else {
        double d = I1 * I2;
        if (d > 0.0)
            d = 1.0 / d;
        yM = d * (Iz * Fy - v * Fz);
        zM = d * (Iy * Fz - Fy * v);
        O = (yM - ys) * K + G * (zs - zM);
    }
    o->yM = yM, o->zM = zM, o->I_omega_z = K, o->I_omega_y = G;
    o->omega_min = S[16], o->omega_max = S[17];
    // The integral of omega squared, less the share of its mean and the share removed by moving
    // the pole to (yM, zM).
    const double L = S[31] - A * J * J - (Fy * yM + Fz * zM);
    // A warping constant that is tiny against torsion constant times area is set to zero. With
    // S[45] + S[46] = 5 and A = 20 the limit is 0.0001.
    if ((S[45] + S[46]) * A * 1e-6 > L) {
        o->I_omega = 0.0, o->I_omega_S = O;
    } else {
        o->I_omega = L, o->I_omega_S = O + L;
        if (L > 0.0)
            o->r_omega = (S[32] + S[34] - yM * (S[25] + S[27]) -
                          (J + ys * zM - zs * yM) * (S[23] + S[21]) + zM * (S[24] + S[26])) /
                         L;
    }
}

void Calc_DWQB_Wall_Warping_Sums(DWQB_Line *w, double out[7])
{
    std::fill(out, out + 7, 0.0);
    if (!w)
        return;
    const DWQB_Arc &a = w->arc;
    auto add = [&](double s, double wt) {
        double y, z;
        Get_DWQB_Arc_Point(s, 0.0, &a, &y, &z);
        const double om = Get_DWQB_Omega(w, s), dA = wt * a.length * Thickness(w, s);
        // This order has to match the one in which Shift_Warping corrects s[28] to s[34].
        const double v[7] = {om, om * y, om * z, om * om, om * y * y, om * y * z, om * z * z};
        for (int i = 0; i < 7; ++i)
            out[i] += v[i] * dA;
    };
    if (a.phi == 0.0 && std::fabs(a.t_slope) <= 0.0001 * std::fabs(a.t_half)) {
        // omega, y, z and t are linear along the wall: the three-point Gauss rule integrates
        // these polynomials (degree 4 at most) exactly.
        static const double x3[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
        // Halved like kW so that they sum to 1 and add can treat both rules alike.
        static const double w3[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
        for (int i = 0; i < 3; ++i)
            add(x3[i], w3[i]);
        return;
    }
    Gauss(a, add);
}

int Calc_DWQB_Warping_Sums(void)
{
    DWQB_Part *r = Get_DWQB_Root_Part(), *all = Get_DWQB_All_Walls();
    if (!r || !all)
        return 1;
    // The walls come first: their sums depend on the current omega, and the parts and the root are
    // then rebuilt from cleared sums.
    for (int i = 0; i < all->n_children; ++i) {
        DWQB_Element *el = static_cast<DWQB_Element *>(all->children[i]);
        if (el && (el->kind == 1 || el->kind == 2) && el->line)
            Calc_DWQB_Wall_Warping_Sums(el->line, el->sums + DWQB_SUM_WARP);
    }
    std::fill(r->sums + DWQB_SUM_WARP, r->sums + DWQB_SUM_WARP + 7, 0.0);
    for (int i = 0; i < r->n_children; ++i)
        std::fill(static_cast<DWQB_Part *>(r->children[i])->sums + DWQB_SUM_WARP,
                  static_cast<DWQB_Part *>(r->children[i])->sums + DWQB_SUM_WARP + 7, 0.0);
    Sum_DWQB_Part_Shear(r);

    Norm_Context c{};
    c.root = r;
    c.n_parts = r->n_children;
    c.pass = 1;
    Walk_With(nullptr, Norm_Part_Enter, Norm_Entry, nullptr, &c);
    if (c.n_parts > 1) {
        // The wall axes are tried first; if their tensor is degenerate, the moments of the
        // outlines take their place.
        if (!Common_Pole(c.ax, &c.yM, &c.zM))
            Common_Pole(c.ol, &c.yM, &c.zM);
        c.pass = 2;
        Walk_With(nullptr, Norm_Part_Enter, Norm_Entry, nullptr, &c);
    }
    if (Centre())
        Calc_DWQB_Shear_Centre(r->sums, Centre());
    return 1;
}

// Has to run before Calc_DWQB_Warping_Flows, which needs the normalised omega and the warping sums
// formed at the end of this function.
int Calc_DWQB_Shear_Flows(void)
{
    DWQB_Part *r = Get_DWQB_Root_Part();
    if (!r)
        return 1;
    Flow_Context c{};
    Walk_With(Flow_Root, Flow_Part_Enter, Flow_Entry, Flow_Part_Leave, &c);
    Store_Flow_Sums(r->sums, c.tot, r->sums[18]);
    r->n_cells = c.cells;
    // Sum of the moments of the cell flows. It is formed with the unscaled qt_anf, so the division
    // must follow the walk; a flow of 4 with a sum of 200 becomes 0.02 per unit moment. Only
    // qt_anf is scaled, as Get_DWQB_Omega reads qt_end.
    const double It_cell = r->sums[46];
    if (It_cell != 0.0) {
        DWQB_Part *all = Get_DWQB_All_Walls();
        for (int i = 0; all && i < all->n_children; ++i) {
            DWQB_Element *el = static_cast<DWQB_Element *>(all->children[i]);
            if (el)
                el->qt_anf /= It_cell;
        }
    }
    Calc_DWQB_Warping_Sums();
    return c.failed ? 0 : 1;
}

int Calc_DWQB_Warping_Flows(void)
{
    DWQB_Part *r = Get_DWQB_Root_Part();
    if (!r)
        return 1;
    Warp_Context c{};
    Walk_With(Warp_Root, Warp_Part_Enter, Warp_Entry, Warp_Part_Leave, &c);
    // The root keeps the totals of the warping-flow integrals and the overall omega range.
    r->sums[39] = c.tot[1], r->sums[40] = c.tot[2];
    r->sums[44] = (r->sums[45] + r->sums[46]) * c.tot[3];
    r->sums[16] = c.omega.lo, r->sums[17] = c.omega.hi;
    // Evaluated again after the range is stored, because omega_min and omega_max are taken from
    // the root's sums.
    if (Centre())
        Calc_DWQB_Shear_Centre(r->sums, Centre());
    return c.failed ? 0 : 1;
}

const DWQB_Shear_Centre *Get_DWQB_Shear_Centre(void)
{
    return Get_DWQB_Root_Part() ? Centre() : nullptr;
}

// Shear coefficients -------------------------------------------------------------------------

int Get_DWQB_Shear_Coeffs(DWQB_Line *w, int angle_kind, double s, double angle,
                          int per_thickness, double out[5])
{
    DWQB_Element *el = El(w);
    if (!w || !el || !out)
        return 0;
    double f1 = Interp_DWQB_Flow(el->qs1_anf, el->qs1_end, el->qs1_mid, s);
    double f2 = Interp_DWQB_Flow(el->qs2_anf, el->qs2_end, el->qs2_mid, s);
    double c = el->qt_anf;
    const double t = Thickness(w, s), it = t != 0.0 ? 1.0 / t : 0.0;
    out[4] = it;
    // With kind 1 the angle counts from the section's principal axis, otherwise it is used as
    // given.
    if (angle_kind == 1 && Props())
        angle += Props()->alpha;
    if (angle != 0.0) {
        const double ca = std::cos(angle), sa = std::sin(angle);
        const double g1 = f1 * ca + f2 * sa, g2 = -f1 * sa + f2 * ca;
        f1 = g1, f2 = g2;
    }
    if (per_thickness)
        f1 *= it, f2 *= it, c *= it;
    out[0] = f1, out[1] = f2, out[2] = c, out[3] = 0.0;
    DWQB_Part *r = Get_DWQB_Root_Part();
    const double It = r ? r->sums[45] + r->sums[46] : 0.0;
    // The torsion term depends on the output kind: t / It at this point for stresses, for example
    // 10 / 400 = 0.025, or the wall's share of It per unit length for flows. It stays 0 without
    // torsional stiffness.
    if (It > 0.0) {
        if (per_thickness)
            out[3] = t / It;
        else if (w->length != 0.0)
            out[3] = el->sums[DWQB_SUM_IT_AXIS] / (It * w->length);
    }
    return 1;
}

int DWQB_Extreme_Step(DWQB_Line *w, int, void *user)
{
    DWQB_Extreme_Walk *x = static_cast<DWQB_Extreme_Walk *>(user);
    auto take = [x](const double v[5]) {
        for (int i = 0; i < 5; ++i) {
            if (!x->initialised || v[i] < x->min[i])
                x->min[i] = v[i];
            if (!x->initialised || v[i] > x->max[i])
                x->max[i] = v[i];
        }
        // Set only after all five components are stored; set inside the loop, the other components
        // of the first sample would be compared with unset limits. The flag must be 0 before the
        // first wall.
        x->initialised = 1;
    };
    double v[5] = {0, 0, 0, 0, 0};
    // A wall without results takes part with zeros, so the extremes then include 0.
    if (!w || !El(w)) {
        take(v);
        return 1;
    }
    // At least two samples, since the step divides by n - 1. With n = 5 the points are -1, -0.5,
    // 0, 0.5 and 1.
    const int n = x->n < 2 ? 2 : x->n;
    for (int i = 0; i < n; ++i) {
        Get_DWQB_Shear_Coeffs(w, x->angle_kind, -1.0 + 2.0 * i / (n - 1), x->angle,
                              x->per_thickness, v);
        take(v);
    }
    return 1;
}
