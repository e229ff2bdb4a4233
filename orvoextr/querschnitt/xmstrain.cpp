// Strain states in direction and Cartesian form, axis moves and the zero-strain line.
#include "orvoextr/querschnitt/xmstrain.h"

#include <cmath>
#include <initializer_list>

// Converts strain states between the curvature-and-direction form and Cartesian components, and
// carries them and the stress resultants from one axis system to another. The axis moves work on
// the direction form directly; each first passes its axis through axis_of, which applies the mode,
// and the record variants only unpack an axis for them. The moves build their results in locals
// before storing them, so input and output may be the same record.
static const double two_pi = 6.283185307179586;

// atan2 answers in −π to π, so a negative angle gets a full turn: (0, −2) gives −π/2 and returns
// 3π/2. The length is stored before the zero test, so a zero vector still delivers kappa 0.
double Masque_Direction(double ky, double kz, double *kappa) {
    double k = sqrt(ky * ky + kz * kz);
    if (kappa) *kappa = k;
    if (ky == 0.0 && kz == 0.0) return 0.0;
    double phi = atan2(kz, ky);
    return phi < 0.0 ? phi + two_pi : phi;
}

// kappa comes out non-negative, so a state with negative curvature returns from a Cartesian round
// trip with its direction turned by π.
int Strain_To_Polar(const XMasque_Strain_Vector *v, XMasque_Strain *out) {
    if (!v || !out) return 0;
    XMasque_Strain s;
    s.eps0 = v->eps0;
    s.phi = Masque_Direction(v->ky, v->kz, &s.kappa);
    s.scale = v->scale;
    *out = s;
    return 1;
}

int Strain_To_Cartesian(const XMasque_Strain *s, XMasque_Strain_Vector *out) {
    if (!s || !out) return 0;
    XMasque_Strain_Vector v = {s->eps0, s->kappa * cos(s->phi), s->kappa * sin(s->phi), s->scale};
    *out = v;
    return 1;
}

// For (1, 2, 0) and a = 0.5 the components are (−0.5, −1, 0), which gives kappa 1 in direction π.
int Strain_From_Vector(double x, double y, double z, double a, XMasque_Strain *out) {
    if (!out) return 0;
    double b = -a;
    XMasque_Strain_Vector v = {b * x, b * y, b * z, 0.0};
    return Strain_To_Polar(&v, out);
}

int Add_Strains(const XMasque_Strain *a, const XMasque_Strain *b, XMasque_Strain *out) {
    if (!out) return 0;
    return Sum_Masque_Strains(a, b, out);
}

int Add_Strain_Vectors(const XMasque_Strain_Vector *a, const XMasque_Strain_Vector *b,
                       XMasque_Strain_Vector *out) {
    if (!out) return 0;
    XMasque_Strain_Vector r = {0, 0, 0, 0};
    for (const XMasque_Strain_Vector *s : {a, b}) {
        // A missing summand counts as zero; two missing ones give the zero state.
        if (!s) continue;
        r.eps0 += s->eps0;
        r.ky += s->ky;
        r.kz += s->kz;
        r.scale += s->scale;
    }
    *out = r;
    return 1;
}

static XMasque_Axis axis_of(double y0, double z0, double angle, int mode) {
    XMasque_Axis a = {y0, z0, angle};
    Invert_Masque_Axis_Record(&a, &a, mode);
    return a;
}

int Move_Strain_To_Axis(const XMasque_Strain *strain, double y0, double z0, double angle,
                        XMasque_Strain *out, int mode) {
    if (!strain || !out) return 0;
    XMasque_Axis a = axis_of(y0, z0, angle, mode);
    XMasque_Strain s = *strain;
    // The new eps0 is the strain at the new origin. It needs the old phi, so it must come before
    // the rotation: eps0 0.001, kappa 0.002, phi 0 and y0 0.5 give 0.002.
    s.eps0 += s.kappa * (a.y0 * cos(s.phi) + a.z0 * sin(s.phi));
    // The direction is not brought back into 0 to 2π and may turn negative.
    s.phi -= a.angle;
    *out = s;
    return 1;
}

int Move_Strain_To_Axis_Record(const XMasque_Strain *strain, const XMasque_Axis *axis,
                               XMasque_Strain *out, int mode) {
    if (!axis) return 0;
    return Move_Strain_To_Axis(strain, axis->y0, axis->z0, axis->angle, out, mode);
}

int Move_Resultants_To_Axis(const double *res, double y0, double z0, double angle, double *out,
                            int mode) {
    if (!res || !out) return 0;
    XMasque_Axis a = axis_of(y0, z0, angle, mode);
    double N = res[0], B = res[3];
    // A force N at (y, z) contributes N·z to My and −N·y to Mz, hence the opposite signs. The
    // shift uses unrotated offsets and so precedes the rotation.
    double m1 = res[1] - N * a.z0, m2 = res[2] + N * a.y0;
    if (a.angle != 0.0) {
        double c = cos(a.angle), s = sin(a.angle);
        double t1 = m1 * c + m2 * s, t2 = m2 * c - m1 * s;
        m1 = t1;
        m2 = t2;
    }
    out[0] = N;
    out[1] = m1;
    out[2] = m2;
    out[3] = B;
    return 1;
}

int Move_Resultants_To_Axis_Record(const double *res, const XMasque_Axis *axis, double *out,
                                   int mode) {
    if (!axis) return 0;
    return Move_Resultants_To_Axis(res, axis->y0, axis->z0, axis->angle, out, mode);
}

int Move_Resultants_From_Axis(const double *res, double y0, double z0, double angle, double *out,
                              int mode) {
    if (!res || !out) return 0;
    XMasque_Axis a = axis_of(y0, z0, angle, mode);
    double N = res[0], B = res[3], m1 = res[1], m2 = res[2];
    if (a.angle != 0.0) {
        double c = cos(a.angle), s = sin(a.angle);
        // Undoes the move to the axis in reverse order: rotate back first, then shift.
        double t1 = m1 * c - m2 * s, t2 = m2 * c + m1 * s;
        m1 = t1;
        m2 = t2;
    }
    out[0] = N;
    out[1] = m1 + N * a.z0;
    out[2] = m2 - N * a.y0;
    out[3] = B;
    return 1;
}

int Move_Resultants_From_Axis_Record(const double *res, const XMasque_Axis *axis, double *out,
                                     int mode) {
    if (!axis) return 0;
    return Move_Resultants_From_Axis(res, axis->y0, axis->z0, axis->angle, out, mode);
}

int Get_Neutral_Axis(const void *context, const XMasque_Strain *s, XMasque_Neutral_Axis *out) {
    if (!context || !s || !out) return 0;
    const double half_pi = 1.5707963267948966;
    // The second constant is 5π/2, a quarter turn plus a full one, which keeps the direction from
    // turning negative for phi just below −π/2.
    out->direction = s->phi < -half_pi ? s->phi + 7.853981633974483 : s->phi + half_pi;
    double d;
    // d is the signed distance along phi where the strain vanishes: eps0 0.001 and kappa 0.002
    // give −0.5. The test limits it to 1e10 and keeps a zero curvature out of the division.
    if (fabs(s->kappa) * 1e10 >= fabs(s->eps0) && s->kappa != 0.0)
        d = -s->eps0 / s->kappa;
    else // the line lies practically at infinity
        d = s->kappa * s->eps0 > 0.0 ? -1e10 : 1e10;
    out->y = d * cos(s->phi);
    out->z = d * sin(s->phi);
    return 1;
}

int Eval_Strain_At(const void *context, const XMasque_Strain *s, double y, double z, double *out) {
    (void)context;
    if (!s || !out) return 0;
    *out = s->eps0 + s->kappa * (y * cos(s->phi) + z * sin(s->phi));
    return 1;
}

int Get_Masque_Node_Bounds(const XMasque *mask, double *out, int mode) {
    if (!mask || !out) return 0;
    bool any = false;
    double b[4] = {0, 0, 0, 0};
    for (int i = 0; i < Get_Masque_Node_Count(mask); i++) {
        const XMasque_Node *n = Get_Masque_Node(mask, i);
        if (!n) continue;
        double y = mode ? n->yr : n->y, z = mode ? n->zr : n->z;
        // The first node found seeds all four bounds, so the zeros in b never count as a
        // coordinate.
        if (!any || y < b[0]) b[0] = y;
        if (!any || y > b[1]) b[1] = y;
        if (!any || z < b[2]) b[2] = z;
        if (!any || z > b[3]) b[3] = z;
        any = true;
    }
    // Without nodes the call still returns 1 but leaves out as it was.
    if (any)
        for (int i = 0; i < 4; i++) out[i] = b[i];
    return 1;
}
