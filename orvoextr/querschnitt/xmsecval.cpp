// Weighted section values of a mask, integrated with the unit laws, and the mean pre-strain.
#include "orvoextr/querschnitt/xmsecval.h"

#include <cmath>
#include <cstring>

#include "orvoextr/querschnitt/xmeval.h"
#include "orvoextr/querschnitt/xmlaw.h"
#include "orvoextr/querschnitt/xmstrain.h"

bool Masque_Group_Selected(const XMasque_Group *group, int flags) {
    // A group without a line is refused before the typ is read, so callers may dereference the
    // line of a selected group without testing it again.
    if (!group || !group->line) return false;
    int typ = (int)(group->line->flags & XMASQUE_LINE_TYP_MASK);
    if (typ == 1) return (flags & 0x1) != 0;
    if (typ == 2) {
        // For typ 2, a marked group passes on 0x2 alone while an unmarked one needs 0x4, with or
        // without 0x2. A marked group under 0x4 alone is refused.
        bool marked = group->options.flags != 0;
        if (flags & 0x2) return marked || (flags & 0x4);
        return (flags & 0x4) && !marked;
    }
    return (flags & 0x10000) != 0;
}

// Integrates a group under a law with its work strain into a cleared record.
static int integrate(const XMasque_Plane *plane, const XMasque_Law *law, const XMasque_Group *g,
                     double w, XMasque_Result *r) {
    // Clearing here lets a caller reuse one record for successive integrals; each call wipes the
    // previous one, so values needed later must be copied out first.
    memset(r, 0, sizeof *r);
    return Integrate_Masque_Group(plane, law, g, w, r, 0);
}

// Adds raw integrals: ys and zs receive first moments, and the division by A is left to
// Calc_Masque_Section_Values. The mask must already be prepared for its current axis, which is
// turned for some integrals and put back before returning.
int Add_Group_Section_Values(XMasque *mask, const XMasque_Group *g, int depth,
                             XMasque_Section_Values *v) {
    if (!mask || !g || !v) return 0;
    if (g->gtype < XMASQUE_POINTS || g->gtype > XMASQUE_LINES) return 0;
    double w = g->options.value;
    if (w == 0.0) return 1;
    XMasque_Result r;
    int ok = integrate(nullptr, &Unit_Law_Area, g, w, &r);
    v->A += r.N;
    // With unit stress, Mz is minus the integral of y and My the integral of z, hence the
    // different signs.
    v->ys += -r.Mz;
    v->zs += r.My;
    if (depth == 1) return ok;

    // A strain of unit gradient along y makes the stress equal to y, so -Mz yields the integral of
    // y² and My that of y·z.
    Unit_Law_Moment.work_strain = {0.0, 0.0, 1.0, 0.0};
    ok &= integrate(nullptr, &Unit_Law_Moment, g, w, &r);
    v->Jyy += -r.Mz;
    v->Jyz += r.My;
    XMasque_Axis saved = mask->axis;
    // After a quarter turn the former z direction is the y direction, so the same law yields the
    // integral of z². Each axis change is followed by Prepare_Masque, the restoring one included,
    // since the following groups must be integrated in the original axis.
    Set_Masque_Axis(mask, saved.y0, saved.z0, saved.angle + 1.5707963267948966, 0);
    Prepare_Masque(mask, 0);
    ok &= integrate(nullptr, &Unit_Law_Moment, g, w, &r);
    v->Jzz += -r.Mz;
    Set_Masque_Axis_Record(mask, &saved, 0);
    Prepare_Masque(mask, 0);

    if (depth != 2 && Is_Masque_Plane_Active(&g->plane)) {
        XMasque_Plane p;
        Transform_Masque_Plane(&g->plane, saved.y0, saved.z0, saved.angle, &p);
        XMasque_Strain ws;
        ws.eps0 = p.e0;
        ws.phi = Masque_Direction(p.ky, p.kz, &ws.kappa);
        ws.scale = 0.0;
        // The axis is turned into the direction of the plane, and the plane with it, so that the
        // work strain can be used with phi = 0.
        bool turned = fabs(ws.phi) > 1e-10;
        if (turned) {
            Set_Masque_Axis(mask, saved.y0, saved.z0, saved.angle + ws.phi, 0);
            Prepare_Masque(mask, 0);
            Transform_Masque_Plane(&p, 0.0, 0.0, ws.phi, &p);
            ws.phi = 0.0;
        }
        Unit_Law_Plane.work_strain = ws;
        ok &= integrate(&p, &Unit_Law_Plane, g, w, &r);
        v->Jww += r.B;
        if (turned) {
            Set_Masque_Axis_Record(mask, &saved, 0);
            Prepare_Masque(mask, 0);
        }
    }
    return ok;
}

int Calc_Masque_Section_Values(XMasque *mask, int flags, int depth, XMasque_Section_Values *out) {
    if (!out) return 0;
    // The record is cleared before the mask is tested, so a null mask leaves zeros and not old
    // values. A failing group turns the answer to 0 but does not end the loop.
    memset(out, 0, sizeof *out);
    if (!mask) return 0;
    if (depth <= 0) depth = 1000;
    Prepare_Masque(mask, 0);
    int ok = 1;
    for (int i = 0; i < Get_Masque_Group_Count(mask); i++) {
        const XMasque_Group *g = Get_Masque_Group(mask, i);
        if (Masque_Group_Selected(g, flags) && !Add_Group_Section_Values(mask, g, depth, out))
            ok = 0;
    }
    XMasque_Section_Values &v = *out;
    if (v.A != 0.0) {
        v.ys /= v.A;
        v.zs /= v.A;
    }
    if (depth == 1) return ok;
    // Shifts the moments from the axis origin to the centroid. With A = 2, zs = 3 and Jzz = 20, Iy
    // is 20 - 18 = 2.
    double Iy = v.Jzz - v.A * v.zs * v.zs, Iz = v.Jyy - v.A * v.ys * v.ys;
    double Iyz = v.Jyz - v.A * v.ys * v.zs;
    // A negligible mixed moment counts as already principal; alpha keeps the 0 from the clearing.
    if (fabs(Iyz) <= 1e-10 * (fabs(Iz) + fabs(Iy))) {
        v.I1 = Iy;
        v.I2 = Iz;
        return ok;
    }
    const double quarter = 0.7853981633974483, half = 1.5707963267948966;
    double theta = atan2(-2.0 * Iyz, Iy - Iz) / 2.0;
    double R = sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
    double Imax = (Iy + Iz + R) / 2.0, Imin = (Iy + Iz - R) / 2.0;
    // The angle is kept within 45 degrees, so I1 stays with the axis nearer to y even if it is the
    // smaller value. For Iy = 1, Iz = 3, Iyz = 1, theta is -67.5 degrees, becomes 22.5, and I1 is
    // Imin = 0.586.
    if (theta > quarter || theta < -quarter) {
        theta += theta > quarter ? -half : half;
        v.I1 = Imin;
        v.I2 = Imax;
    } else {
        v.I1 = Imax;
        v.I2 = Imin;
    }
    v.alpha = theta;
    return ok;
}

int Calc_Mean_Prestrain(XMasque *mask, int flags, double *out) {
    if (!out) return 0;
    for (int i = 0; i < 4; i++) out[i] = 0.0;
    if (!mask) return 0;
    Prepare_Masque(mask, 0);
    int ok = 1;
    double A = 0.0, Np = 0.0, M1 = 0.0, M2 = 0.0;
    for (int i = 0; i < Get_Masque_Group_Count(mask); i++) {
        const XMasque_Group *g = Get_Masque_Group(mask, i);
        if (!Masque_Group_Selected(g, flags) || g->options.value == 0.0) continue;
        XMasque_Result r;
        if (!integrate(nullptr, &Unit_Law_Area, g, g->options.value, &r)) {
            ok = 0;
            continue;
        }
        // The area is kept back until the second integral succeeds, so a failing group enters
        // neither the sums nor the area they are divided by.
        double a = r.N;
        Unit_Law_Linear.work_strain = g->line->law.prestrain;
        if (!integrate(nullptr, &Unit_Law_Linear, g, g->options.value, &r)) {
            ok = 0;
            continue;
        }
        A += a;
        Np += r.N;
        M1 += r.My;
        M2 += r.Mz;
    }
    double w = A > 0.0 ? 1.0 / A : A;
    out[1] = w * Np;
    double X = w * M2, Y = w * M1;
    out[2] = sqrt(X * X + Y * Y);
    if (X * X + Y * Y > 0.0) {
        // Mz carries minus the y moment, so -X restores its sign; the direction is then brought
        // into 0 to 2π.
        double phi = atan2(Y, -X);
        out[0] = phi < 0.0 ? phi + 6.283185307179586 : phi;
    }
    return ok;
}
