// Thin-walled section model: elastic section values. Moments of walls and wall pieces, principal
// axes, the regularisation of an inertia tensor, the moment step of the centre-line run (moments,
// principal axes, moduli, Wagner integrals) and the values record of a part.
#include "orvoextr/querschnitt/dwqbintern.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstring>

// Integrates area moments over walls and wall pieces and derives principal axes, section moduli
// and Wagner integrals from them. Calc_DWQB_Moments works on shared state: it reads the centroid,
// flags and user values from dwqb_run, which must be set before, and fills the values of
// DWQB_Current_Section and the u, v of the nodes. The other functions for moments and axes work on
// their arguments, and both Calc_DWQB_Axes and the moment step end in DWQB_Principal.
DWQB_Run_State dwqb_run;

// Folding the angle to within 45 degrees swaps the moments as well, so I1 need not be the larger.
// Iy = 200, Iz = 500, Iyz = 200 first gives 600 and 100 at -63.4 degrees, then I1 = 100 and I2 =
// 600 at 26.6 degrees.
void DWQB_Principal(double Iy, double Iz, double Iyz, double *alpha, double *I1, double *I2)
{
    double a = 0.0, i1 = Iy, i2 = Iz;
    // Below this relative limit the axes stay unrotated, so rounding noise cannot turn them when
    // Iy and Iz are nearly equal.
    if (std::fabs(Iyz) > (std::fabs(Iy) + std::fabs(Iz)) * 1e-6) {
        a = std::atan2(-2.0 * Iyz, Iy - Iz) / 2.0;
        const double R = std::sqrt(4.0 * Iyz * Iyz + (Iy - Iz) * (Iy - Iz));
        i1 = (Iy + Iz + R) / 2.0;
        i2 = (Iy + Iz - R) / 2.0;
        // The axis nearer to y is the first one.
        if (a > M_PI / 4.0 || a < -M_PI / 4.0) {
            a += a > 0.0 ? -M_PI / 2.0 : M_PI / 2.0;
            std::swap(i1, i2);
        }
    }
    *alpha = a;
    *I1 = i1;
    *I2 = i2;
}

// Lifts a principal moment below a millionth of the other to that limit and returns 0; otherwise
// the tensor stays untouched and the return is 1. k is the reciprocal of the product of both
// moments, or the product itself if not positive. Iy = 1000 with Iz = Iyz = 0 becomes 1000 and
// 0.001, so k = 1.
int Regularise_DWQB_Tensor(double *Iy, double *Iz, double *Iyz, double *k)
{
    const double R = std::sqrt(4.0 * *Iyz * *Iyz + (*Iy - *Iz) * (*Iy - *Iz));
    double imax = (*Iy + *Iz + R) / 2.0, imin = (*Iy + *Iz - R) / 2.0;
    auto factor = [](double a, double b) { return a * b > 0.0 ? 1.0 / (a * b) : a * b; };
    if (std::fabs(imin) >= 1e-6 * std::fabs(imax) && std::fabs(imax) >= 1e-6 * std::fabs(imin)) {
        *k = factor(imax, imin);
        return 1;
    }
    // Not folded as in DWQB_Principal, because the angle must stay with imax.
    const double ang = std::atan2(-2.0 * *Iyz, *Iy - *Iz) / 2.0;
    if (std::fabs(imin) < std::fabs(imax))
        imin = std::copysign(1e-6 * std::fabs(imax), imin);
    else
        imax = std::copysign(1e-6 * std::fabs(imin), imax);
    *k = factor(imax, imin);
    const double c = std::cos(ang), s = std::sin(ang);
    *Iy = c * c * imax + s * s * imin;
    *Iz = c * c * imin + s * s * imax;
    *Iyz = s * c * (imin - imax);
    return 0;
}

// Sums over the edges of the wall's rectangle and returns 12 times the integrals. izz12 holds z^2
// and iyy12 holds y^2, unlike Thin_Sums, where iyy is z^2. A wall from (0, 0) to (2, 0) with t = 1
// gives izz12 = 2 and iyy12 = 32.
void Calc_DWQB_Rect_Moments(double y1, double z1, double y2, double z2, double t, double *izz12,
                            double *iyy12, double *iyz12)
{
    *izz12 = *iyy12 = *iyz12 = 0.0;
    const double dy = y2 - y1, dz = z2 - z1, L = std::hypot(dy, dz);
    if (L == 0.0)
        return;
    const double ny = -dz / L * t / 2.0, nz = dy / L * t / 2.0;
    // Counter-clockwise: right face forward, left face back.
    const double py[4] = {y1 - ny, y2 - ny, y2 + ny, y1 + ny};
    const double pz[4] = {z1 - nz, z2 - nz, z2 + nz, z1 + nz};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const double c = py[i] * pz[j] - py[j] * pz[i];
        *izz12 += c * (pz[i] * pz[i] + pz[i] * pz[j] + pz[j] * pz[j]);
        *iyy12 += c * (py[i] * py[i] + py[i] * py[j] + py[j] * py[j]);
        *iyz12 += c * (2 * py[i] * pz[i] + py[i] * pz[j] + py[j] * pz[i] + 2 * py[j] * pz[j]) / 2.0;
    }
}

// Integrates over the piece from the wall's start (x = -1) up to x; x = 1 takes the whole wall.
// Null is accepted for the three second moments only.
void Calc_DWQB_Piece_Moments(const DWQB_Arc *arc, double x, double *area, double *sy,
                             double *sz, double *syy, double *szz, double *syz)
{
    const double f = (x + 1.0) / 2.0, l = f * arc->length;
    // Mean thickness of the piece; tau is the relative gain from its middle to its end. t_half =
    // 5, t_slope = 1 and x = 0 give tm = 9 and tau = 1/9.
    const double tm = 2.0 * arc->t_half + arc->t_slope * (x - 1.0);
    const double a = l * tm;
    const double tau = tm != 0.0 ? 2.0 * arc->t_slope * f / tm : tm;
    double py, pz, ca, sa, B, I, L = 0.0, V = 0.0, W = 0.0;
    if (arc->phi == 0.0) {
        py = arc->yc + (f - 1.0) * arc->cos_dir * arc->half_chord;
        pz = arc->zc + (f - 1.0) * arc->sin_dir * arc->half_chord;
        ca = arc->cos_dir;
        sa = arc->sin_dir;
        B = a * l * l / 12.0;
        I = a * l * tau / 6.0;
    } else {
        const double th = f * arc->phi, r = arc->radius;
        ca = std::cos(arc->dir + arc->phi - th);
        sa = std::sin(arc->dir + arc->phi - th);
        // The closed forms divide by th, which is 0 at x = -1, so small angles use series.
        const bool small = std::fabs(th) < 1e-6;
        const double t2 = th * th;
        const double U = a * r * r;
        L = a * r * (small ? 1.0 - t2 / 6.0 : std::sin(th) / th);
        V = U / 2.0 * (small ? 2.0 - 2.0 * t2 / 3.0 : 1.0 + std::sin(2 * th) / (2 * th));
        B = U - V;
        W = tau * U / 2.0 *
            (small ? (1.0 - 0.4 * t2) * (2.0 * th / 3.0)
                   : (std::sin(2 * th) / (2 * th) - std::cos(2 * th)) / (2 * th));
        I = tau * a * r * (small ? (1.0 - 0.1 * t2) * (th / 3.0) : (std::sin(th) / th - std::cos(th)) / th);
        py = arc->yc;
        pz = arc->zc;
    }
    // Turns the local first moments into y and z by the direction at the middle of the piece.
    const double iy = ca * I - sa * L, iz = sa * I + ca * L;
    *area = a;
    *sy = a * py + iy;
    *sz = a * pz + iz;
    if (syy)
        *syy = py * (a * py + 2.0 * iy) + ca * ca * B + sa * sa * V - 2.0 * ca * sa * W;
    if (szz)
        *szz = pz * (a * pz + 2.0 * iz) + sa * sa * B + ca * ca * V + 2.0 * ca * sa * W;
    if (syz)
        *syz = iy * pz + py * (a * pz + iz) + (B - V) * ca * sa + W * (ca * ca - sa * sa);
}

// s holds the area, then the integrals of y, z, y^2, yz and z^2, so Sz comes from y and Sy from z.
// Without a positive area the centroid stays at 0 and the shift terms vanish.
void Calc_DWQB_Axes(const double s[6], DWQB_Axes *o)
{
    std::memset(o, 0, sizeof *o);
    o->A = s[0];
    o->Sz = s[1];
    o->Sy = s[2];
    if (s[0] > 0.0) {
        o->ys = s[1] / s[0];
        o->zs = s[2] / s[0];
    }
    o->Iz0 = s[3];
    o->Iyz0 = s[4];
    o->Iy0 = s[5];
    o->Iy = o->Iy0 - o->A * o->zs * o->zs;
    o->Iz = o->Iz0 - o->A * o->ys * o->ys;
    o->Iyz = o->Iyz0 - o->A * o->ys * o->zs;
    DWQB_Principal(o->Iy, o->Iz, o->Iyz, &o->alpha, &o->I1, &o->I2);
}

namespace {
// Thin-walled sums of the walls with coordinates shifted by (y0, z0): int z^2, y^2, yz.
void Thin_Sums(double y0, double z0, double *iyy, double *izz, double *iyz)
{
    *iyy = *izz = *iyz = 0.0;
    // Each wall counts as a line weighted with tl: za = 0, ze = 3 and tl = 2 add 2 * 9 / 3 = 6 to
    // the z^2 sum.
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        const double ya = l->anf->y - y0, za = l->anf->z - z0;
        const double ye = l->end->y - y0, ze = l->end->z - z0, w = l->tl;
        *iyy += w * (za * za + za * ze + ze * ze) / 3.0;
        *izz += w * (ya * ya + ya * ye + ye * ye) / 3.0;
        *iyz += w * (2.0 * (ya * za + ye * ze) + ya * ze + ye * za) / 6.0;
    }
}
} // namespace

void Calc_DWQB_Moments(void)
{
    double *v = DWQB_Current_Section.values;
    DWQB_Run_State &r = dwqb_run;
    const double ys = r.ys, zs = r.zs;
    // The run state gets the thin-wall moments in every mode, even if the section values come from
    // rectangles or user input.
    Thin_Sums(ys, zs, &r.Iy, &r.Iz, &r.Iyz);
    const bool given = r.flags & DWQB_GIVEN_BASIC;
    if (!given) {
        if (r.thick) {
            double s0[3] = {}, s1[3] = {};
            for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
                double a, b, c;
                Calc_DWQB_Rect_Moments(l->anf->y, l->anf->z, l->end->y, l->end->z, l->t_mittel,
                                       &a, &b, &c);
                s0[0] += a, s0[1] += b, s0[2] += c;
                Calc_DWQB_Rect_Moments(l->anf->y - ys, l->anf->z - zs, l->end->y - ys,
                                       l->end->z - zs, l->t_mittel, &a, &b, &c);
                s1[0] += a, s1[1] += b, s1[2] += c;
            }
            v[DWQB_VAL_IY0] = s0[0] / 12.0, v[DWQB_VAL_IZ0] = s0[1] / 12.0;
            v[DWQB_VAL_IYZ0] = s0[2] / 12.0;
            v[DWQB_VAL_IY] = s1[0] / 12.0, v[DWQB_VAL_IZ] = s1[1] / 12.0;
            v[DWQB_VAL_IYZ] = s1[2] / 12.0;
        } else {
            Thin_Sums(0.0, 0.0, &v[DWQB_VAL_IY0], &v[DWQB_VAL_IZ0], &v[DWQB_VAL_IYZ0]);
            v[DWQB_VAL_IY] = r.Iy, v[DWQB_VAL_IZ] = r.Iz, v[DWQB_VAL_IYZ] = r.Iyz;
        }
        DWQB_Principal(v[DWQB_VAL_IY], v[DWQB_VAL_IZ], v[DWQB_VAL_IYZ], &v[DWQB_VAL_ALPHA],
                       &v[DWQB_VAL_I1], &v[DWQB_VAL_I2]);
    } else {
        // The user's principal moments are turned back to y and z, then shifted with the area
        // already in v. i1 = 400 and i2 = 100 at 30 degrees give Iy = 325, Iz = 175 and Iyz of
        // about -129.9.
        const double a = r.user[DWQB_VAL_ALPHA], uy = r.user[DWQB_VAL_YS];
        const double uz = r.user[DWQB_VAL_ZS], i1 = r.user[DWQB_VAL_I1], i2 = r.user[DWQB_VAL_I2];
        const double A = v[DWQB_VAL_A];
        v[DWQB_VAL_ALPHA] = a, v[DWQB_VAL_I1] = i1, v[DWQB_VAL_I2] = i2;
        if (a != 0.0 || uy != 0.0 || uz != 0.0) {
            const double s = std::sin(a), c = std::cos(a);
            v[DWQB_VAL_IY] = i2 * s * s + i1 * c * c;
            v[DWQB_VAL_IZ] = i2 * c * c + i1 * s * s;
            v[DWQB_VAL_IYZ] = (i2 - i1) * s * c;
            v[DWQB_VAL_IY0] = v[DWQB_VAL_IY] + A * uz * uz;
            v[DWQB_VAL_IZ0] = v[DWQB_VAL_IZ] + A * uy * uy;
            v[DWQB_VAL_IYZ0] = v[DWQB_VAL_IYZ] + A * uy * uz;
        } else {
            v[DWQB_VAL_IY] = v[DWQB_VAL_IY0] = i1;
            v[DWQB_VAL_IZ] = v[DWQB_VAL_IZ0] = i2;
            v[DWQB_VAL_IYZ] = v[DWQB_VAL_IYZ0] = 0.0;
        }
    }
    const double I1 = v[DWQB_VAL_I1], I2 = v[DWQB_VAL_I2], al = v[DWQB_VAL_ALPHA];
    v[DWQB_VAL_IP] = I1 + I2;

    // Principal coordinates of the nodes and their extremes (wall corners in thick-wall mode).
    const double ca = std::cos(al), sa = std::sin(al);
    DWQB_Range ur, vr;
    auto add = [&](double y, double z, DWQB_Node *n) {
        const double u = ca * (y - ys) + sa * (z - zs), w = -sa * (y - ys) + ca * (z - zs);
        if (n)
            n->u = u, n->v = w;
        ur.Add(u);
        vr.Add(w);
    };
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next)
        add(n->y, n->z, n);
    // Wall corners widen the extremes but pass no node, so the u and v stored above stay those of
    // the centre line.
    if (r.thick)
        for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
            const double dy = l->end->y - l->anf->y, dz = l->end->z - l->anf->z;
            const double L = std::hypot(dy, dz), h = l->t_mittel / 2.0;
            if (L == 0.0)
                continue;
            for (int sgn = -1; sgn <= 1; sgn += 2)
                for (DWQB_Node *n : {l->anf, l->end})
                    add(n->y - sgn * dz / L * h, n->z + sgn * dy / L * h, nullptr);
        }
    // I1 goes with distances in v and I2 with distances in u. With given basic values the moduli
    // are not set here.
    if (!given) {
        v[DWQB_VAL_W1O] = DWQB_Div(I1, vr.hi);
        v[DWQB_VAL_W1U] = DWQB_Div(I1, vr.lo);
        v[DWQB_VAL_W2O] = DWQB_Div(I2, ur.hi);
        v[DWQB_VAL_W2U] = DWQB_Div(I2, ur.lo);
    }
    // An absolute limit; it sets the status, but the calculation goes on.
    if (std::fabs(I1) < 0.0001 || std::fabs(I2) < 0.0001)
        dwqb.status = DWQB_STATUS_MOMENT;

    // Wagner integrals (12 times) over the walls.
    double su = 0.0, sv = 0.0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        const double ua = l->anf->u, va = l->anf->v, ue = l->end->u, ve = l->end->v, w = l->tl;
        // Twelve times the integral of u (u^2 + v^2), from the node coordinates set above. ua = 0,
        // ue = 2, va = ve = 0 and w = 1 give 24, which is 2 after the division.
        su += w * ((ua + ue) * (3.0 * (ua * ua + ue * ue) + (va + ve) * (va + ve)) +
                   2.0 * (va * va * ua + ve * ve * ue));
        sv += w * ((va + ve) * (3.0 * (va * va + ve * ve) + (ua + ue) * (ua + ue)) +
                   2.0 * (ua * ua * va + ue * ue * ve));
    }
    v[DWQB_VAL_R_ETA] = DWQB_Div(sv / 12.0, I1);
    v[DWQB_VAL_R_ZETA] = DWQB_Div(su / 12.0, I2);
}
