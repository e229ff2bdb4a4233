// Thin-walled section model: stress coefficients. Normal-stress coefficients of a point, shear and
// warping coefficients of a wall point with their extremes over all walls, the stress point that
// gathers every coefficient of one point, its stresses, and the walk round the part of a wall's
// outline region up to an along-parameter.
#include "orvoextr/querschnitt/dwqbintern.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Turns a section's geometry and properties into stress per unit of internal force, then
// multiplies these coefficients by the forces. Normal coefficients come from the principal
// coordinates of a point, while shear and warping coefficients are fetched per wall at an
// along-parameter s from -1 to 1. The extremes pass a record through the part-tree walk, and each
// step widens that record wall by wall. Calc_DWQB_Stress_Point gathers one point's coefficients,
// which Calc_DWQB_Stresses needs before it can run. The global dwqb.properties is read at each
// call, so exchanging that pointer changes every later result.
const DWQB_Properties *Props() { return static_cast<const DWQB_Properties *>(dwqb.properties); }
const DWQB_Shear_Centre *Centre() { return Get_DWQB_Shear_Centre(); }

DWQB_Element *El(DWQB_Line *w) { return w ? static_cast<DWQB_Element *>(w->result) : nullptr; }

double Thickness(const DWQB_Line *w, double s)
{
    return ((1.0 - s) * w->t_anf + (1.0 + s) * w->t_end) / 2.0;
}

// x / d, 0 when d is 0.
double Q(double x, double d) { return d != 0.0 ? x / d : 0.0; }

// Principal coordinates of a point relative to the centroid.
void Principal(const DWQB_Properties *p, double dy, double dz, double *eta, double *zeta)
{
    // Rotates the axes by alpha, not the point: at alpha = 90 degrees the offset (1, 0) becomes
    // eta = 0, zeta = -1.
    const double ca = std::cos(p->alpha), sa = std::sin(p->alpha);
    *eta = dy * ca + dz * sa;
    *zeta = -dy * sa + dz * ca;
}

// Running minima and maxima of k values; the first call sets both.
void Take(int k, const double *v, int *init, double *mn, double *mx)
{
    for (int i = 0; i < k; ++i) {
        // The flag is tested before the stored value and set only after the loop, so on the first
        // call all k slots take their value instead of being compared with the initial zeros.
        if (!*init || v[i] < mn[i])
            mn[i] = v[i];
        if (!*init || v[i] > mx[i])
            mx[i] = v[i];
    }
    *init = 1;
}

void Copy_Out(const double *src, double *dst, int k)
{
    // A null target is skipped, so a caller may ask for the minima or the maxima alone.
    if (dst)
        std::copy(src, src + k, dst);
}

// Record handed through the walk as an untyped pointer. Warp_Extremes fills it by position, so the
// member order must match that brace list.
struct Warp_Extreme_Walk {
    int type, m, normalised;
    double y0, z0;
    int initialised;
    double min[5], max[5];
};

// Counterpart for normal stresses, also filled by position; note that initialised comes first here
// but sixth in Warp_Extreme_Walk.
struct Normal_Extreme_Walk {
    int initialised, type, kind;
    double yr, zr, angle;
    double min[3], max[3];
};

int Shear_Extremes(int kind, double angle, int n, int per_t, double *mn, double *mx)
{
    return Get_DWQB_Extreme_Values(kind, n, mn, angle, mx, per_t);
}

// Runs the element step over all walls and hands out the k minima and maxima of its walk record.
template <class Walk>
int Extremes_Walk(int (*step)(DWQB_Line *, int, void *), Walk &w, int k, double *mn, double *mx)
{
    // Value initialisation clears the other table entries, so only the element step is set. The
    // records start at zero too, which means that a walk that visits no wall delivers zeros.
    DWQB_Walk_Table t{};
    t.element = step;
    t.element_user = &w;
    Walk_DWQB_Part_Tree(&t);
    Copy_Out(w.min, mn, k);
    Copy_Out(w.max, mx, k);
    return 1;
}

int Warp_Extremes(int type, double y0, double z0, int n, int normalised, double *mn, double *mx)
{
    // Fewer than two samples become 11, because the sampling step divides by m - 1. Eleven samples
    // lie 0.2 apart in s.
    Warp_Extreme_Walk w{type, n < 2 ? 11 : n, normalised, y0, z0, 0, {}, {}};
    return Extremes_Walk(Get_DWQB_Outline_Extremes, w, 5, mn, mx);
}

// Feeds the outline points of one wall into the record. Straight pieces need only their two ends,
// since the coefficients are linear in y and z and so peak at an end; arcs are sampled.
int Normal_Extreme_Step(DWQB_Line *line, int kind, void *user)
{
    Normal_Extreme_Walk &w = *static_cast<Normal_Extreme_Walk *>(user);
    if (kind == 2 || !line)
        return 1;
    DWQB_Line *l = Find_DWQB_Line(line->nummer);
    if (!l)
        return 1;
    auto point = [&w](double y, double z) {
        double c[3] = {0, 0, 0};
        // Without properties c stays zero, and the point still enters the record as 0.
        if (Props())
            Get_DWQB_Normal_Coeffs_Ref(y, z, w.type, w.yr, w.zr, w.kind, w.angle, c);
        Take(3, c, &w.initialised, w.min, w.max);
    };
    for (const DWQB_Outline_Segment &sg : l->seg) {
        if (!DWQB_Segment_Valid(&sg))
            continue;
        if (!(sg.flags & DWQB_SEG_ARC)) {
            point(sg.y1, sg.z1);
            point(sg.y2, sg.z2);
            continue;
        }
        // At least one step keeps the division valid. With n = 4 the parameters are -1, -0.5, 0,
        // 0.5 and 1, the last set exactly so rounding cannot miss the end.
        const int n = std::max(sg.n, 1);
        for (int i = 0; i <= n; ++i) {
            double y, z;
            Get_DWQB_Line_Point(i == n ? 1.0 : -1.0 + 2.0 * i / n, &sg, &y, &z);
            point(y, z);
        }
    }
    return 1;
}

// State of the region walk.
enum Region_State { kStart, kOpen, kClosed, kClosingOwed, kOpeningOwed };

// Carries the walk from edge to edge. kOpen means the outline was cut at x and joined to axis
// point A, from which the next crossing resumes; kClosed means it has resumed. The two owed states
// remember that the callback refused during a crossing, so that the next inside edge supplies the
// missing link to or from A.
struct Region_Walk {
    DWQB_Line *line;
    double x;
    DWQB_Piece_Fn fn;
    void *user;
    Region_State state;
    double ay, az, as; // axis point A with its parameter
};

// Reports the edge from E (parameter se) to the axis point at se limited to [-1, 1].
int Close_To_Axis(Region_Walk &r, double ey, double ez, double se)
{
    // The callback gets both the raw and the limited parameter: se = 1.2 is passed on as it is,
    // while A lies at sa = 1. A is stored before the callback runs, so it stays usable after a
    // refusal.
    const double sa = std::min(1.0, std::max(-1.0, se));
    Get_DWQB_Arc_Axis_Point(&r.line->arc, &r.ay, &r.az, sa);
    r.as = sa;
    return r.fn(ey, ez, r.ay, r.az, se, sa, r.user);
}

// One edge P (parameter a) -> R (parameter b); returns 0 when the callback refused.
int Region_Edge(Region_Walk &r, double py, double pz, double a, double ry, double rz, double b)
{
    const double x = r.x;
    // An edge wholly beyond x contributes nothing but returns 1, so that the walk goes on to later
    // edges.
    if (a > x && b > x)
        return 1;
    // A parameter equal to x counts as inside. An edge that gets past this test therefore has one
    // end at or below x and one above it, so b - a below cannot be zero.
    if (a <= x && b <= x) {
        if (r.state == kOpeningOwed) {
            if (!r.fn(r.ay, r.az, py, pz, r.as, a, r.user))
                return 0;
            r.state = kClosed;
        }
        if (!r.fn(py, pz, ry, rz, a, b, r.user))
            return 0;
        // After a refused cut, the end of this edge serves as the cut end and is joined to the
        // axis now.
        if (r.state == kClosingOwed) {
            if (!Close_To_Axis(r, ry, rz, b))
                return 0;
            r.state = kOpen;
        }
        return 1;
    }
    // Cuts the edge where its parameter reaches x: a = -1, b = 1, x = 0.2 gives f = 1.2 / 2 = 0.6,
    // so K lies 60 percent of the way from P to R.
    const double f = (x - a) / (b - a);
    const double ky = py + f * (ry - py), kz = pz + f * (rz - pz);
    double y1, z1, s1, y2, z2, s2;
    if (a <= x)
        y1 = py, z1 = pz, s1 = a, y2 = ky, z2 = kz, s2 = x;
    else
        y1 = ky, z1 = kz, s1 = x, y2 = ry, z2 = rz, s2 = b;
    // Not open yet: report the inside part, then the link from its end to the axis. A refusal of
    // either leaves the closing owed.
    if (r.state != kOpen) {
        if (!r.fn(y1, z1, y2, z2, s1, s2, r.user)) {
            r.state = kClosingOwed;
            return 0;
        }
        if (!Close_To_Axis(r, y2, z2, s2)) {
            r.state = kClosingOwed;
            return 0;
        }
        r.state = kOpen;
        return 1;
    }
    // Already open: the link from A to the start of the inside part must come before that part, so
    // the reported edges stay in outline order.
    if (!r.fn(r.ay, r.az, y1, z1, r.as, s1, r.user)) {
        r.state = kOpeningOwed;
        return 0;
    }
    r.state = kClosed;
    return r.fn(y1, z1, y2, z2, s1, s2, r.user);
}
} // namespace

// Makes a reference point absolute: type 0 is absolute already, 1 is relative to the centroid, 2
// to the shear centre. With ys = 5, type 1 and y = 2 give 7. An unknown type returns 0 but still
// writes the unshifted coordinates; missing properties also leave them unshifted, yet return 1.
int Get_DWQB_Ref_Point(int type, double y, double z, double *y0, double *z0)
{
    int ok = 1;
    if (type == 1 && Props())
        y += Props()->ys, z += Props()->zs;
    else if (type == 2 && Centre())
        y += Centre()->yM, z += Centre()->zM;
    else if (type < 0 || type > 2)
        ok = 0;
    if (y0)
        *y0 = y;
    if (z0)
        *z0 = z;
    return ok;
}

// Kind 0 is an absolute angle, kind 1 is measured from the principal axes and gets alpha added.
// Other kinds return 0 with the angle passed through.
int Get_DWQB_Abs_Angle(int kind, double angle, double *out)
{
    int ok = kind == 0 || kind == 1;
    if (kind == 1 && Props())
        angle += Props()->alpha;
    if (out)
        *out = angle;
    return ok;
}

void Get_DWQB_Normal_Coeffs(double y, double z, double out[3])
{
    const DWQB_Properties *p = Props();
    if (!p) {
        out[0] = out[1] = out[2] = 0.0;
        return;
    }
    double eta, zeta;
    Principal(p, y - p->ys, z - p->zs, &eta, &zeta);
    // The stress is N / A + M1 * zeta / I1 - M2 * eta / I2, hence the minus sign on the third
    // coefficient. A zero property gives a zero coefficient through Q.
    out[0] = Q(1.0, p->A);
    out[1] = Q(zeta, p->I1);
    out[2] = -Q(eta, p->I2);
}

void Get_DWQB_Normal_Coeffs_Ref(double y, double z, int type, double yr, double zr, int kind,
                                double angle, double out[3])
{
    const DWQB_Properties *p = Props();
    out[0] = out[1] = out[2] = 0.0;
    if (!p)
        return;
    // The reference point relative to the centroid.
    if (type == 0)
        yr -= p->ys, zr -= p->zs;
    else if (type == 2 && Centre())
        yr += Centre()->yM - p->ys, zr += Centre()->zM - p->zs;
    double eta, zeta, eta_r, zeta_r;
    Principal(p, y - p->ys, z - p->zs, &eta, &zeta);
    Principal(p, yr, zr, &eta_r, &zeta_r);
    const double c1 = Q(zeta, p->I1), c2 = Q(eta, p->I2);
    // An offset reference point changes only the N coefficient. With 1 / A = 0.05, c1 = 0.025,
    // zeta_r = 2 and eta_r = 0 it becomes 0.05 - 0.05 = 0; at the centroid it is plain 1 / A.
    out[0] = Q(1.0, p->A) - c1 * zeta_r - c2 * eta_r;
    out[1] = c1;
    out[2] = -c2;
    double th = 0.0;
    // Both kinds lead to the same rotation: with alpha = 0.3, the absolute angle 0.5 and the
    // relative angle 0.2 each give th = -0.2.
    if (kind == 1 && angle != 0.0)
        th = -angle;
    else if (kind == 0 && angle != p->alpha)
        th = p->alpha - angle;
    if (th != 0.0) {
        // m1 and m2 keep the old pair, because out[1] is overwritten before out[2] is computed.
        const double ct = std::cos(th), st = std::sin(th), m1 = out[1], m2 = out[2];
        out[1] = m1 * ct - m2 * st;
        out[2] = m1 * st + m2 * ct;
    }
}

int Get_DWQB_Shear_Flow_Coeffs(DWQB_Line *line, double s, int kind, double angle, double out[5])
{
    if (!out)
        return 0;
    std::fill(out, out + 5, 0.0);
    return line ? Get_DWQB_Shear_Coeffs(line, kind, s, angle, 0, out) : 0;
}

int Get_DWQB_Shear_Stress_Coeffs(DWQB_Line *line, double s, int kind, double angle, double out[5])
{
    if (!out)
        return 0;
    std::fill(out, out + 5, 0.0);
    return line ? Get_DWQB_Shear_Coeffs(line, kind, s, angle, 1, out) : 0;
}

int Get_DWQB_Shear_Flow_Extremes(int kind, double angle, int n, double mn[5], double mx[5])
{
    return Shear_Extremes(kind, angle, n, 0, mn, mx);
}

int Get_DWQB_Shear_Stress_Extremes(int kind, double angle, int n, double mn[5], double mx[5])
{
    return Shear_Extremes(kind, angle, n, 1, mn, mx);
}

int Get_DWQB_Warping_Coeffs(DWQB_Line *line, double s, int type, double y0, double z0,
                            double out[5])
{
    if (!out)
        return 0;
    std::fill(out, out + 5, 0.0);
    return line ? Get_DWQB_Outline_Stress_Point(line, type, out, s, y0, z0, 0) : 0;
}

int Get_DWQB_Warping_Coeffs_Normalised(DWQB_Line *line, double s, double out[5])
{
    if (!out)
        return 0;
    std::fill(out, out + 5, 0.0);
    return line ? Get_DWQB_Outline_Stress_Point(line, 0, out, s, 0.0, 0.0, 1) : 0;
}

int Get_DWQB_Outline_Extremes(DWQB_Line *line, int, void *user)
{
    Warp_Extreme_Walk &w = *static_cast<Warp_Extreme_Walk *>(user);
    double v[5] = {0, 0, 0, 0, 0};
    if (!line || !El(line) || w.m < 2) {
        // A wall without values only widens the records to include 0.
        Take(5, v, &w.initialised, w.min, w.max);
        return 1;
    }
    for (int i = 0; i < w.m; ++i) {
        double out[5] = {0, 0, 0, 0, 0};
        Get_DWQB_Outline_Stress_Point(line, w.type, out, -1.0 + 2.0 * i / (w.m - 1), w.y0, w.z0,
                                      w.normalised);
        // Only components 0, 3 and 4 are tracked as extremes; 1 and 2 are overwritten by each
        // sample in both records.
        for (int k : {0, 3, 4}) {
            if (!w.initialised || out[k] < w.min[k])
                w.min[k] = out[k];
            if (!w.initialised || out[k] > w.max[k])
                w.max[k] = out[k];
        }
        w.min[1] = w.max[1] = out[1], w.min[2] = w.max[2] = out[2];
        w.initialised = 1;
    }
    return 1;
}

int Get_DWQB_Warping_Flow_Extremes(int type, double y0, double z0, int n, double mn[5],
                                   double mx[5])
{
    return Warp_Extremes(type, y0, z0, n, 0, mn, mx);
}

int Get_DWQB_Warping_Stress_Extremes(int type, double y0, double z0, int n, double mn[5],
                                     double mx[5])
{
    return Warp_Extremes(type, y0, z0, n, 1, mn, mx);
}

int Get_DWQB_Normal_Coeff_Extremes(int type, double yr, double zr, int kind, double angle,
                                   double mn[3], double mx[3])
{
    Normal_Extreme_Walk w{0, type, kind, yr, zr, angle, {}, {}};
    return Extremes_Walk(Normal_Extreme_Step, w, 3, mn, mx);
}

void Get_DWQB_Arc_Axis_Point(const DWQB_Arc *arc, double *y, double *z, double s)
{
    double py = 0.0, pz = 0.0;
    if (arc)
        Get_DWQB_Arc_Point(s, 0.0, arc, &py, &pz);
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

// Reports the outline part with parameter up to x. A refusal on a straight piece ends the walk
// with 0; on an arc it ends just that piece, the state carries over to the next one, and the
// result can still be 1.
int Walk_DWQB_Line_Region(DWQB_Line *line, double x, DWQB_Piece_Fn fn, void *user)
{
    if (!line || !fn)
        return 0;
    Region_Walk r{line, x, fn, user, kStart, 0.0, 0.0, 0.0};
    for (const DWQB_Outline_Segment &sg : line->seg) {
        if (!DWQB_Segment_Valid(&sg))
            continue;
        if (!(sg.flags & DWQB_SEG_ARC)) {
            if (!Region_Edge(r, sg.y1, sg.z1, sg.s1, sg.y2, sg.z2, sg.s2))
                return 0;
            continue;
        }
        // An arc piece: a refused edge ends only this piece.
        const int m = std::max(2 * sg.n, 1);
        double py, pz;
        Get_DWQB_Line_Point(-1.0, &sg, &py, &pz);
        double pa = sg.s1;
        for (int i = 1; i <= m; ++i) {
            const double t = i == m ? 1.0 : -1.0 + 2.0 * i / m;
            double qy, qz;
            Get_DWQB_Line_Point(t, &sg, &qy, &qz);
            // Maps the piece's own t to the wall parameter: a piece from 0.2 to 0.6 has 0.4 at t =
            // 0.
            const double qa = sg.s1 + (sg.s2 - sg.s1) * (t + 1.0) / 2.0;
            if (!Region_Edge(r, py, pz, pa, qy, qz, qa))
                break;
            py = qy, pz = qz, pa = qa;
        }
    }
    return 1;
}

int Calc_DWQB_Stress_Point(int nummer, double y, double z, int flags, int axes_type, double ref_y,
                           double ref_z, int angle_kind, double angle, int warp_type,
                           double warp_y, double warp_z, DWQB_Stress_Point *sp)
{
    if (!sp)
        return 0;
    // Clearing first lets every skipped group of coefficients read as 0.
    std::memset(sp, 0, sizeof *sp);
    sp->sp_flags = flags, sp->sp_line = nummer, sp->sp_y = y, sp->sp_z = z;
    sp->sp_axes_type = axes_type, sp->sp_angle_kind = angle_kind, sp->sp_warp_type = warp_type;
    sp->sp_ref_y = ref_y, sp->sp_ref_z = ref_z, sp->sp_angle = angle;
    sp->sp_warp_y = warp_y, sp->sp_warp_z = warp_z;
    Get_DWQB_Ref_Point(axes_type, ref_y, ref_z, &sp->sp_ref_y0, &sp->sp_ref_z0);
    Get_DWQB_Ref_Point(warp_type, warp_y, warp_z, &sp->sp_warp_y0, &sp->sp_warp_z0);
    const bool no_n = flags & DWQB_SP_NO_NORMAL, no_v = flags & DWQB_SP_NO_SHEAR,
               no_w = flags & DWQB_SP_NO_WARPING;
    if (no_n && no_v && no_w)
        return 1;
    // Every other combination needs the wall: a missing one leaves the inputs only.
    DWQB_Line *w = Find_DWQB_Line(nummer);
    DWQB_Element *el = El(w);
    if (!w)
        return 0;
    if (!no_n && !(el && el->kind == 2)) {
        double c[3];
        // Takes the reference point as given, not the absolute one stored above, because the
        // callee applies the shift for axes_type itself.
        Get_DWQB_Normal_Coeffs_Ref(y, z, axes_type, ref_y, ref_z, angle_kind, angle, c);
        sp->sp_cN = c[0], sp->sp_cM1 = c[1], sp->sp_cM2 = c[2];
    }
    if (no_v && no_w)
        return 1;
    double s = 0.0, q = 0.0;
    Get_DWQB_Line_Param(w, y, z, &s, &q);
    // The position across the thickness is held to the wall's faces, while s stays as returned.
    q = std::min(1.0, std::max(-1.0, q));
    sp->sp_s = s, sp->sp_q = q;
    const double t = Thickness(w, s);
    sp->sp_t = t;
    if (t != 0.0)
        sp->sp_inv_t = 1.0 / t;
    const DWQB_Run_State &run = dwqb_run;
    if (!no_v) {
        double v[5] = {0, 0, 0, 0, 0};
        Get_DWQB_Shear_Coeffs(w, angle_kind, s, angle, 1, v);
        double open = v[3];
        if ((run.flags & DWQB_GIVEN_IT) && run.user[DWQB_VAL_IT] > 0.0)
            open = t / run.user[DWQB_VAL_IT];
        sp->sp_cV1 = v[0], sp->sp_cV2 = v[1];
        // The torsion coefficient varies linearly over the thickness and equals v[2] on the axis:
        // v[2] = 0.01, open = 0.04 and q = 0.5 give -0.01.
        sp->sp_cMt = v[2] - q * open;
    }
    if (!no_w) {
        double a[5] = {0, 0, 0, 0, 0}, b[5] = {0, 0, 0, 0, 0};
        Get_DWQB_Outline_Stress_Point(w, warp_type, a, s, warp_y, warp_z, 0);
        Get_DWQB_Outline_Stress_Point(w, 0, b, s, 0.0, 0.0, 1);
        sp->sp_omega = a[0];
        sp->sp_cMw = b[3];
        if ((run.flags & DWQB_GIVEN_IOMEGA) && run.user[DWQB_VAL_IOMEGA] > 0.0)
            sp->sp_cB = sp->sp_omega / run.user[DWQB_VAL_IOMEGA];
        else
            sp->sp_cB = b[0];
    }
    return 1;
}

// The forces in f are ordered N, M1, M2, V1, V2, Mt, B, Mw. Results are normal stress, shear
// stress and the von Mises equivalent: 100 and 50 give sqrt(10000 + 7500), about 132.3. If out is
// given it is zeroed before the other checks, so a failed call leaves zeros.
int Calc_DWQB_Stresses(const DWQB_Stress_Point *sp, const double f[8], double out[3])
{
    if (out)
        out[0] = out[1] = out[2] = 0.0;
    if (!sp || !f || !out)
        return 0;
    double sigma = 0.0, tau = 0.0;
    if (!(sp->sp_flags & DWQB_SP_NO_NORMAL))
        sigma += sp->sp_cN * f[0] + sp->sp_cM1 * f[1] + sp->sp_cM2 * f[2];
    if (!(sp->sp_flags & DWQB_SP_NO_SHEAR))
        tau += sp->sp_cMt * f[5] + sp->sp_cV1 * f[3] + sp->sp_cV2 * f[4];
    if (!(sp->sp_flags & DWQB_SP_NO_WARPING))
        sigma += sp->sp_cB * f[6], tau += sp->sp_cMw * f[7];
    out[0] = sigma, out[1] = tau, out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}
