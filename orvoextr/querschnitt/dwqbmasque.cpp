// Cross-section masks of the thin-walled section: every wall of the outline-mode run becomes an
// area group bounded by its outline, on its own stress-strain line, with an initial strain plane
// fitted to the wall's warping ordinate. Section coordinates are cm; the mask takes m (×0.01),
// warping ordinates cm² (×0.0001).
#include "orvoextr/querschnitt/dwqbintern.h"
#include "orvoextr/querschnitt/stguete.h"
#include "orvoextr/querschnitt/xmasque.h"
#include "orvoextr/querschnitt/xmeval.h"
#include "orvoextr/querschnitt/xmlaw.h"
#include "orvoextr/querschnitt/xmsolve.h"
#include "orvoextr/querschnitt/xmstrain.h"

#include <cmath>
#include <cstring>

// The build takes the outline pieces of each wall and turns them into nodes, edges, a line and an
// area group in a mask. The walk callback does this wall by wall and leaves its warping integrals
// in the shared build record, so the joint correction of all planes can run only after the last
// wall. Two masks live in dwqb: the section's own one, built on first request with the default
// law, and a second one rebuilt when its five law values change. The capacity functions then solve
// the first mask in four bending directions and put its settings back afterwards.
struct DWQB_Masque_Build {
    XMasque *mask;
    XMasque_Group *group;
    // Ends of the open loop of the current wall; both are null until its first valid piece has
    // produced a node.
    XMasque_Node *first, *last;
    const XMasque_Params *law;
    // Running counts; nodes, edges and masks take their numbers from them, starting at 1.
    int n_masks, n_walls, n_nodes, n_edges;
    // Shear centre in cm; it stays (0, 0) when the section has none.
    double yM, zM;
    double a, b, m, l, h; // ∫ω'², ∫ω_fit², ∫ω_fit, ∫ω_fit·y, ∫ω_fit·z (dA)
};

namespace {
// Default law block of the section's own mask: made once per process.
bool default_made = false;
XMasque_Params default_law;
// Last law values of the second mask.
const double initial_cache[5] = {0.0, 0.0, 150.0, 0.0001, 0.0};
// Updated before the build is tried, so a failure is remembered for exactly these values.
double cached[5] = {0.0, 0.0, 150.0, 0.0001, 0.0};

// Grade code of the default law: S235.
constexpr int DEFAULT_GRADE = 5;

bool Masks_Offered() { return DWQB_Outline_Mode(); }

int Make_Default_Law()
{
    // The flag is set only after success, so a failed attempt is repeated at the next call.
    if (default_made)
        return 1;
    const DWQB_Properties *p = static_cast<const DWQB_Properties *>(dwqb.properties);
    // The wall thickness is in cm, the grade's thickness limit in mm.
    const double t_mm = p ? p->t_max * 10.0 : 0.0;
    const double f = Get_StGuete_fy(DEFAULT_GRADE, t_mm) / 1.1;
    const double E = Get_StGuete_E_G(DEFAULT_GRADE, nullptr);
    // The line runs to a strain of 150 with slope f / 150; the second mask falls back to the same
    // 150 when its own value is not positive.
    if (!Make_Bilinear_Line_Params(E, f, 150.0, f / 150.0, &default_law))
        return 0;
    default_made = true;
    return 1;
}

// Appends a node at the section point (y, z) cm; null on failure.
XMasque_Node *New_Node(DWQB_Masque_Build *c, double y, double z)
{
    // The number is the count plus one and the count moves only after the mask has accepted the
    // node, so a refusal leaves no gap.
    XMasque_Node *n = Create_Masque_Node(c->n_nodes + 1, 0.01 * y, 0.01 * z);
    if (!n)
        return nullptr;
    // The mask takes ownership only on success; a refused node still belongs to this function and
    // must be freed here.
    if (!Add_Masque_Node(c->mask, n)) {
        Free_Masque_Node(n);
        return nullptr;
    }
    ++c->n_nodes;
    return n;
}

// Appends an edge from a to b to the mask and to the current group.
int New_Edge(DWQB_Masque_Build *c, XMasque_Node *a, XMasque_Node *b)
{
    XMasque_Edge *e = Create_Masque_Edge(c->n_edges + 1, a, b, 0.0);
    if (!e)
        return 0;
    if (!Add_Masque_Edge(c->mask, e)) {
        Free_Masque_Edge(e);
        return 0;
    }
    ++c->n_edges;
    // The edge is already in the mask at this point, so a failure here must not free it.
    return Add_Masque_Area_Edge(c->group, e);
}

// End point of sub-piece i of k of an outline piece.
void Piece_Point(const DWQB_Outline_Segment *seg, int i, int k, double *y, double *z)
{
    // Sub-piece ends are spread evenly over -1 to 1: k = 4 gives -0.5, 0, 0.5 and 1. The last one
    // is set to exactly 1, so the piece ends on its end point without rounding error.
    const double u = i == k ? 1.0 : i * (2.0 / k) - 1.0;
    if (seg->flags & DWQB_SEG_ARC) {
        // A piece with an owner follows the wall's own arc, so u is mapped to the wall's
        // parameters s and q. Without an owner it is an arc of its own, rebuilt from its end
        // points and rise.
        if (seg->owner) {
            const double s = ((seg->s2 - seg->s1) * u + (seg->s2 + seg->s1)) / 2.0;
            const double q = ((seg->q2 - seg->q1) * u + (seg->q2 + seg->q1)) / 2.0;
            Get_DWQB_Arc_Point(s, q, &seg->owner->arc, y, z);
        } else {
            DWQB_Arc arc;
            Calc_DWQB_Arc(seg->y1, seg->z1, seg->y2, seg->z2, seg->stich, 0.0, 0.0, 0.001, &arc);
            Get_DWQB_Arc_Point(u, 0.0, &arc, y, z);
        }
        return;
    }
    const double w = (u + 1.0) / 2.0;
    *y = seg->y1 + (seg->y2 - seg->y1) * w;
    *z = seg->z1 + (seg->z2 - seg->z1) * w;
}

// Outline loop of a wall: its ten pieces, each in 2·n sub-pieces (one when straight).
void Add_Outline_Loop(DWQB_Masque_Build *c, const DWQB_Line *wall)
{
    // Cleared for each wall, otherwise the loop would go on from the previous wall's last node.
    c->first = c->last = nullptr;
    for (int p = 0; p < 10; ++p) {
        const DWQB_Outline_Segment *seg = &wall->seg[p];
        if (!DWQB_Segment_Valid(seg))
            continue;
        double y_prev, z_prev;
        Get_DWQB_Line_Point(-1.0, seg, &y_prev, &z_prev);
        // n = 3 gives 6 sub-pieces, n = 0 gives 1.
        const int k = seg->n * 2 > 1 ? seg->n * 2 : 1;
        for (int i = 1; i <= k; ++i) {
            double y, z;
            Piece_Point(seg, i, k, &y, &z);
            // Only the first valid piece contributes its start point. Later pieces continue from
            // the last node, so an invalid piece in between is bridged by a single edge.
            if (!c->first) {
                c->first = c->last = New_Node(c, y_prev, z_prev);
                if (!c->first)
                    break;
            }
            XMasque_Node *n = New_Node(c, y, z);
            if (!n || !New_Edge(c, c->last, n))
                break;
            c->last = n;
            y_prev = y, z_prev = z;
        }
    }
}

// Least-squares warping plane of a wall over its outline area, and its share of the build sums.
void Fit_Wall_Plane(DWQB_Masque_Build *c, const DWQB_Element *E, XMasque_Plane *plane)
{
    const double *S = E->sums;
    const double yM = c->yM, zM = c->zM;
    // With this constant the ordinate becomes ω' = ω + zM·(y - w_ref_y) - yM·(z - w_ref_z): the
    // pole moves to the shear centre and the value at the wall's reference point is unchanged.
    const double K = yM * E->w_ref_z - zM * E->w_ref_y;
    // Integrals of ω', ω'·y and ω'·z over the wall, expanded so that the stored sums suffice and
    // nothing is integrated again.
    const double Om = S[28] + zM * S[19] - yM * S[20] + K * S[18];
    const double Omy = S[29] + zM * S[21] - yM * S[22] + K * S[19];
    const double Omz = S[30] + zM * S[22] - yM * S[23] + K * S[20];
    const double A = S[0], Sy = S[1], Sz = S[2], Syy = S[3], Syz = S[4], Szz = S[5];
    const double o = A * Syy - Sy * Sy, v = A * Szz - Sz * Sz, cc = A * Syz - Sy * Sz;
    // The constant term is eliminated first, which leaves two equations for the slopes. With A =
    // 2, Syy = 8, Szz = 2, the other area sums 0, Om = 4, Omy = 16 and Omz = 0: P = 32, N = 0, D =
    // 64, so Q = 2, B = 0 and S0 = 2, the plane 2 + 2y.
    const double P = A * Omy - Sy * Om, N = A * Omz - Sz * Om, D = o * v - cc * cc;
    // Without a unique plane the wall adds nothing to the build sums, and its plane stays zero and
    // inactive.
    if (D == 0.0)
        return;
    const double Q = (v * P - cc * N) / D, B = (o * N - cc * P) / D;
    const double R = Sy * Q + Sz * B, S0 = A != 0.0 ? (Om - R) / A : 0.0;
    plane->pflags = XMASQUE_PLANE_ACTIVE;
    // The constant is an area (cm² to m²), the slopes are lengths (cm to m), hence the different
    // factors.
    plane->e0 = 0.0001 * S0;
    plane->ky = 0.01 * Q;
    plane->kz = 0.01 * B;
    // The square of ω' multiplied out term by term; it must match the definition of K and the
    // signs used in Om.
    c->a += S[31] + 2 * K * S[28] + 2 * zM * S[29] - 2 * yM * S[30] + K * K * S[18] +
            2 * zM * K * S[19] - 2 * yM * K * S[20] + zM * zM * S[21] - 2 * yM * zM * S[22] +
            yM * yM * S[23];
    c->b += S0 * S0 * A + Q * Q * Syy + B * B * Szz + 2 * (Q * B * Syz + S0 * R);
    c->m += S0 * A + R;
    c->l += S0 * Sy + Q * Syy + B * Syz;
    c->h += S0 * Sz + Q * Syz + B * Szz;
}
} // namespace

int Start_DWQB_Masque_Walk(DWQB_Part *, void *context)
{
    DWQB_Masque_Build *c = static_cast<DWQB_Masque_Build *>(context);
    if (!c)
        return 0;
    c->mask = Create_Masque(++c->n_masks, 0);
    return c->mask != nullptr;
}

// Returning 0 stops the walk and fails the build; an entry without a line is passed over with 1.
int Add_DWQB_Wall_To_Masque(DWQB_Shear_Line *entry, void *context)
{
    DWQB_Masque_Build *c = static_cast<DWQB_Masque_Build *>(context);
    if (!entry || !entry->line || !c)
        return 1;
    const DWQB_Line *wall = entry->line;
    const DWQB_Element *E = static_cast<const DWQB_Element *>(wall->result);
    ++c->n_walls;
    XMasque_Line *line = Create_Masque_Line(wall->nummer, 2, "DWQB", c->law);
    if (!line)
        return 0;
    if (!Add_Masque_Line(c->mask, line)) {
        Free_Masque_Line(line);
        return 0;
    }
    XMasque_Group *g = Create_Masque_Area(wall->nummer, line);
    // The line is not freed here because the mask already owns it.
    if (!g)
        return 0;
    if (!Add_Masque_Group(c->mask, g)) {
        Free_Masque_Group(g);
        return 0;
    }
    c->group = g;
    // The group stays in the mask without edges, which is how the plane correction recognises and
    // skips it.
    if (!E || E->kind == 2)
        return 1;
    Add_Outline_Loop(c, wall);
    if (c->first && c->last && !New_Edge(c, c->last, c->first))
        return 0;
    XMasque_Plane plane;
    std::memset(&plane, 0, sizeof plane);
    Fit_Wall_Plane(c, E, &plane);
    Set_Masque_Group_Plane(g, &plane);
    return 1;
}

// Fitting wall by wall can leave a net resultant. One common plane is added to all walls with a
// loop so that the integrals of ω_fit, ω_fit·y and ω_fit·z over the section vanish, then
// everything is scaled to the true ∫ω'².
int Adjust_DWQB_Masque_Planes(DWQB_Part *root, DWQB_Masque_Build *c)
{
    if (!root || !c)
        return 1;
    const double *s = root->sums;
    const double A = s[0], Sy = s[1], Sz = s[2], Iyy = s[3], Iyz = s[4], Izz = s[5];
    // Cofactors of the symmetric matrix [[A, Sy, Sz], [Sy, Iyy, Iyz], [Sz, Iyz, Izz]].
    const double c00 = Iyy * Izz - Iyz * Iyz, c01 = -(Sy * Izz - Iyz * Sz),
                 c02 = Sy * Iyz - Iyy * Sz, c11 = A * Izz - Sz * Sz, c12 = -(A * Iyz - Sy * Sz),
                 c22 = A * Iyy - Sy * Sy;
    const double det = A * c00 + Sy * c01 + Sz * c02;
    const int n = c->mask ? Get_Masque_Group_Count(c->mask) : 0;
    if (det != 0.0 && c->mask) {
        // The right-hand side is the negative of the collected resultants, since the added plane
        // has to cancel them.
        const double r0 = -c->m, r1 = -c->l, r2 = -c->h;
        const double e0 = (c00 * r0 + c01 * r1 + c02 * r2) / det;
        const double ky = (c01 * r0 + c11 * r1 + c12 * r2) / det;
        const double kz = (c02 * r0 + c12 * r1 + c22 * r2) / det;
        for (int i = 0; i < n; ++i) {
            XMasque_Group *g = Get_Masque_Group(c->mask, i);
            // A wall without area (kenn 1) has no loop: its group stays without a plane.
            if (Get_Masque_Area_Edge_Count(g) == 0)
                continue;
            XMasque_Plane p = g->plane;
            p.pflags |= XMASQUE_PLANE_ACTIVE;
            p.e0 += e0 * 0.0001;
            p.ky += ky * 0.01;
            p.kz += kz * 0.01;
            Set_Masque_Group_Plane(g, &p);
        }
        // Updates ∫ω_fit² without a new integration: the cross term counts twice and the square of
        // the added plane takes one of them back, because that plane solves the system above.
        c->b += c->m * e0 + c->l * ky + c->h * kz;
    }
    const double a = c->a, b = c->b;
    // No scaling when both integrals already agree, nor when b is negligible against a, where the
    // quotient would blow up.
    if (std::fabs(b - a) > (std::fabs(a) + std::fabs(b)) * 1e-8 && std::fabs(b) > std::fabs(a) * 1e-8) {
        // The integral grows with the square of the factor: a = 8 and b = 2 give f = 2, and the
        // doubled planes have 2·4 = 8.
        const double f = std::sqrt(std::fabs(a / b));
        for (int i = 0; i < n; ++i) {
            XMasque_Group *g = Get_Masque_Group(c->mask, i);
            XMasque_Plane p = g->plane;
            p.e0 *= f, p.ky *= f, p.kz *= f;
            Set_Masque_Group_Plane(g, &p);
        }
    }
    return 1;
}

int Make_DWQB_Masque(const XMasque_Params *block)
{
    const uint32_t saved = Get_Masque_Switches();
    // Planes are switched on for the duration of the build; the caller's switches come back at the
    // end on success and failure alike.
    Set_Masque_Switches(saved | XMASQUE_SWITCH_PLANES);
    XMasque **slot = block ? &dwqb.mask2 : &dwqb.mask;
    int *failed = block ? &dwqb.mask2_failed : &dwqb.mask_failed;
    // The old mask goes first and the slot is emptied, so a failed build leaves null and not a
    // stale mask.
    Release_Masque(*slot);
    *slot = nullptr;
    *failed = 0;
    DWQB_Masque_Build c;
    std::memset(&c, 0, sizeof c);
    int ok = block || Make_Default_Law();
    c.law = block ? block : &default_law;
    if (const DWQB_Shear_Centre *sc = Get_DWQB_Shear_Centre())
        c.yM = sc->yM, c.zM = sc->zM;
    DWQB_Part *root = Get_DWQB_Root_Part();
    if (ok && root && root->kind == 3 && Start_DWQB_Masque_Walk(root, &c)) {
        DWQB_Walk_Table t;
        std::memset(&t, 0, sizeof t);
        t.entry = Add_DWQB_Wall_To_Masque;
        t.entry_user = &c;
        // The root itself was handled by the direct start call, so only its children are walked,
        // until one reports failure.
        for (int i = 0; c.mask && ok && i < root->n_children; ++i)
            ok = Walk_DWQB_Part(&t, static_cast<DWQB_Part *>(root->children[i]));
        ok = ok && c.mask && Adjust_DWQB_Masque_Planes(root, &c) && Prepare_Masque(c.mask, 0);
    } else {
        ok = 0;
    }
    if (ok) {
        *slot = c.mask;
    } else {
        Release_Masque(c.mask);
        *failed = 1;
    }
    Set_Masque_Switches(saved);
    return ok ? 1 : 0;
}

// Returns the second mask for the law values p, reusing it while all five stay within 1e-8 of the
// last request. The result belongs to dwqb and is released when other values arrive, so callers
// must not keep it across such a call.
XMasque *Get_Bilinear_Masque(const double *p)
{
    if (!p || !Masks_Offered())
        return nullptr;
    bool same = true;
    for (int i = 0; i < 5; ++i)
        same = same && std::fabs(p[i] - cached[i]) <= 1e-8;
    if (!same) {
        Release_Masque(dwqb.mask2);
        dwqb.mask2 = nullptr;
        dwqb.mask2_failed = 0;
        std::memcpy(cached, p, sizeof cached);
    } else if (dwqb.mask2_failed) {
        // The same values failed before; no new attempt is made until they change.
        return nullptr;
    } else if (dwqb.mask2) {
        return dwqb.mask2;
    }
    const double eu = p[2] > 0.0 ? p[2] : 150.0;
    XMasque_Params law;
    // With p = {24, 21000, 150, 0.0001, 0} the law gets 210000, 240, 150 and the slope
    // 0.0001·(240·1000 / 150) = 0.16.
    if (!Make_Bilinear_Line_Params(10.0 * p[1], 10.0 * p[0], eu, p[3] * (10.0 * p[0] * 1000.0 / eu),
                                   &law) ||
        !Make_DWQB_Masque(&law) || !dwqb.mask2 || dwqb.mask2_failed) {
        dwqb.mask2_failed = 1;
        return nullptr;
    }
    XMasque_Options o;
    if (Get_Masque_Options(dwqb.mask2, &o)) {
        o.value = p[4];
        if (p[4] > 0.0)
            o.flags |= 1;
        else
            o.flags &= ~1;
        Set_Masque_Options(dwqb.mask2, &o);
    }
    return dwqb.mask2;
}

// Unlike Get_Bilinear_Masque this never builds; it returns null until a second mask exists.
XMasque *Get_Current_DWQB_Masque(void)
{
    return Masks_Offered() && !dwqb.mask2_failed ? dwqb.mask2 : nullptr;
}

XMasque *Get_DWQB_Section_Masque(void)
{
    // A failed build is not repeated on every request; the flag is cleared when Make_DWQB_Masque
    // runs again.
    if (!Masks_Offered() || dwqb.mask_failed)
        return nullptr;
    if (!dwqb.mask)
        Make_DWQB_Masque(nullptr);
    return dwqb.mask;
}

XMasque_Group *Find_Masque_Element(XMasque *mask, int nummer)
{
    return mask ? Find_Masque_Group_By_Nummer(mask, nummer) : nullptr;
}

void Reset_DWQB_Masque_Defaults_For_Tests(void)
{
    default_made = false;
    std::memcpy(cached, initial_cache, sizeof cached);
}

namespace {
void Clear_Capacity(DWQB_Capacity *r)
{
    std::memset(r, 0, sizeof *r);
    // Negative means no result, which sets a failed evaluation apart from a capacity of zero.
    r->capacity = -1.0;
}

// One evaluation: kind 0 starts from a given bending state (mode 1), kind 1 from the solver's
// own estimate. The switches, options and result scales are restored on every exit.
void Calc_Capacity_Record(XMasque *mask, DWQB_Capacity *rec, const XMasque_Options *options,
                          double su, double y0, double z0, double angle, const double *scales,
                          int kind)
{
    rec->y0 = y0, rec->z0 = z0, rec->angle = angle;
    XMasque_Options o = *options;
    // The solve runs without warping planes, in the options as well as in the switches; they come
    // back only for the second evaluation below.
    o.flags &= ~XMASQUE_OPT_PLANES;
    Set_Masque_Options(mask, &o);
    const double s0[4] = {1, 1, kind == 1 ? 1.0 : 0.0, 0};
    Set_Result_Scales(s0);
    const uint32_t sw = Get_Masque_Switches();
    Set_Masque_Switches(sw & ~XMASQUE_SWITCH_PLANES);
    auto restore = [&]() {
        Set_Masque_Switches(sw);
        Set_Masque_Options(mask, options);
        Set_Result_Scales(scales);
    };
    const double load[4] = {0.0, su, 0.0, 0.0};
    const XMasque_Solve_Control control = {1e-6, 100};
    XMasque_Capacity res;
    std::memset(&res, 0, sizeof res);
    res.load_factor = -1.0;
    res.status = 1;
    if (kind == 0)
        res.strain = {M_PI / 2, 0.0, 0.01, 0.0};
    if (!Get_Masque_Capacity(mask, load, 1.0, &control, &res, kind == 0 ? 1 : 0) ||
        res.status != 0) {
        restore();
        return;
    }
    // The load is su itself, so the factor is a moment per stress in m³, and 1e6 turns it into
    // cm³: 0.0005 becomes 500.
    rec->capacity = res.load_factor * 1e6;
    XMasque_Neutral_Axis na;
    if (Get_Neutral_Axis(mask, &res.strain, &na)) {
        const double b = na.y, c = na.z, cp = std::cos(angle), sp = std::sin(angle);
        // The axis point is given in metres in the rotated system; it is turned back by the angle,
        // converted to cm and shifted to (y0, z0).
        const double fy = y0 + 100 * (b * cp - c * sp), fz = z0 + 100 * (b * sp + c * cp);
        const double d = angle + na.direction, cd = std::cos(d), sd = std::sin(d);
        // Intersects the neutral axis with the line y = y0 or z = z0, whichever avoids dividing by
        // the smaller of cosine and sine. A horizontal axis through (2, 3) with y0 = 0 gives the
        // crossing (0, 3).
        if (std::fabs(cd) > std::fabs(sd))
            rec->y_cross = y0, rec->z_cross = fz + (y0 - fy) * sd / cd;
        else
            rec->z_cross = z0, rec->y_cross = fy + (z0 - fz) * cd / sd;
        rec->theta = na.direction;
    }
    rec->kappa = res.strain.kappa;
    rec->scale = res.strain.scale;
    // The strain state found is evaluated once more with planes and all four result scales on, to
    // read the resultants that accompany the bending.
    o.flags |= XMASQUE_OPT_PLANES;
    Set_Masque_Options(mask, &o);
    const double s1[4] = {1, 1, 1, 1};
    Set_Result_Scales(s1);
    Set_Masque_Switches(sw | XMASQUE_SWITCH_PLANES);
    double r[4] = {0, 0, 0, 0};
    if (Eval_Masque_Resultants(mask, &res.strain, 1.0, r) && su != 0.0) {
        rec->ratio_mz = r[2] * 1e6 / su;
        // This resultant carries one more length than a moment, so m⁴ to cm⁴ needs 1e8.
        rec->ratio_b = r[3] * 1e8 / su;
    }
    restore();
}
} // namespace

// Returns 1 even when an evaluation finds no solution; callers must check for a negative capacity
// in each record. The mask's axis is changed during the call and restored before the return.
int Calc_DWQB_Capacity_Direction(XMasque *mask, DWQB_Capacity records[2], double su, double y0,
                                 double z0, double angle)
{
    if (!records)
        return 0;
    Clear_Capacity(&records[0]);
    Clear_Capacity(&records[1]);
    if (!mask)
        return 0;
    const XMasque_Axis saved = mask->axis;
    Set_Masque_Axis(mask, y0 * 0.01, z0 * 0.01, angle, 0);
    XMasque_Options o;
    Get_Masque_Options(mask, &o);
    double buf[4];
    const double *scales = Get_Result_Scales(buf);
    for (int kind = 0; kind < 2; ++kind)
        Calc_Capacity_Record(mask, &records[kind], &o, su, y0, z0, angle, scales, kind);
    Set_Masque_Axis_Record(mask, &saved, 0);
    return 1;
}

int Calc_DWQB_Capacities(DWQB_Capacity records[8])
{
    if (!records)
        return 0;
    // Cleared before the mask is requested, so the records are valid to read even when 0 is
    // returned.
    for (int i = 0; i < 8; ++i)
        Clear_Capacity(&records[i]);
    XMasque *mask = Get_DWQB_Section_Masque();
    if (!mask)
        return 0;
    const XMasque_Params &law = default_law;
    // Stress at the end of the hardening branch: betaZ plus the rise from epsZ to epsu. The
    // default law is filled by then, because building the mask requires it.
    const double su = law.betaZ + (law.epsu - law.epsZ) * law.steigung;
    double ys = 0, zs = 0, alpha = 0;
    if (const DWQB_Properties *p = static_cast<const DWQB_Properties *>(dwqb.properties))
        ys = p->ys, zs = p->zs, alpha = p->alpha;
    const double angles[4] = {0.0, M_PI / 2, alpha, alpha + M_PI / 2};
    for (int i = 0; i < 4; ++i) {
        DWQB_Capacity pair[2];
        Calc_DWQB_Capacity_Direction(mask, pair, su, ys, zs, angles[i]);
        // Entries 0 to 3 start from the given state, 4 to 7 from the solver's estimate; the
        // direction alpha (i = 2) lands in 2 and 6.
        records[i] = pair[0];
        records[4 + i] = pair[1];
    }
    return 1;
}
