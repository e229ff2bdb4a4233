// Evaluation of the piecewise stress-strain laws: shape functions, law factors, strain and
// stress at a point, the stress of a line, the result scale vector.
#include "orvoextr/querschnitt/xmlaw.h"

#include <cmath>
#include <cstring>

#include "orvoextr/querschnitt/xmmodule.h"

// Turns a strain into stress and tangent through a law made of consecutive pieces. The raw strain
// times its side's strain factor selects the piece in Find_Law_Segment; Eval_Law_Segment then
// takes the raw strain again, applies the factor itself and maps the result to a normalised eta
// for the shape functions. The law factors, pre-strain factor, mask defaults and result scales sit
// in the process-wide record behind Masque_Module, so setting them alters later evaluations. A
// fresh piece has kind -1, which yields zero stress and slope.
void Reset_Law_Segment(XMasque_Segment *segment) {
    if (!segment) return;
    memset(segment, 0, sizeof *segment);
    segment->inv_width = 1.0;
    segment->kind = -1;
}

// ---------------------------------------------------------------- shape functions

double Law_Shape_Value(int kind, double eta, double p) {
    switch (kind) {
    case -1:
    case 0:
        return 0.0;
    case 1:
        return eta;
    case 2:
        // Not capped at eta 1: the parabola peaks there at 1 and falls back to 0 at eta 2, so only
        // the piece's own bounds keep it on the rising branch.
        return eta * (2.0 - eta);
    default:
        break;
    }
    // The remaining kinds hold 1 from here on. This also keeps the base 1 - eta of the power curve
    // positive, so a fractional p still gives a real value.
    if (eta >= 1.0) return 1.0;
    switch (kind) {
    case 4:
        return eta * (p - eta) / (1.0 + (p - 2.0) * eta);
    case 5:
        return 3.0 * eta / (eta * eta * eta + 2.0);
    case 6: {
        // below -1 the circle has no real value: it is taken at its rim
        double r = 1.0 - eta * eta;
        return 1.0 - (r > 0.0 ? sqrt(r) : 0.0);
    }
    default:
        return 1.0 - pow(1.0 - eta, p);
    }
}

// Derivative of Law_Shape_Value by eta, kind by kind; a curve changed in one function must be
// changed in the other, or tangent and stress no longer fit. For kind 6 at eta 0.6 the value is 1
// - 0.8 = 0.2 and the slope 0.6 / 0.8 = 0.75.
double Law_Shape_Slope(int kind, double eta, double p) {
    switch (kind) {
    case -1:
    case 0:
        return 0.0;
    case 1:
        return 1.0;
    case 2:
        return 2.0 * (1.0 - eta);
    default:
        break;
    }
    if (eta >= 1.0) return 0.0;
    switch (kind) {
    case 4: {
        double d = 1.0 + (p - 2.0) * eta;
        return (p - eta * (2.0 + (p - 2.0) * eta)) / (d * d);
    }
    case 5: {
        double e3 = eta * eta * eta, d = e3 + 2.0;
        return 6.0 * (1.0 - e3) / (d * d);
    }
    case 6: {
        double r = 1.0 - eta * eta;
        return r > 0.0 ? eta / sqrt(r) : 0.0;
    }
    default:
        return p * pow(1.0 - eta, p - 1.0);
    }
}

// ---------------------------------------------------------------- law factors

XMasque_Law_Factors *Get_Law_Factors(XMasque_Law_Factors *out) {
    if (out) *out = Masque_Module().factors;
    return out;
}

void Set_Law_Factors(const XMasque_Law_Factors *factors) {
    if (factors) Masque_Module().factors = *factors;
}

double Get_Strain_Factors(double strain, double *stress_factor, double *tangent_factor) {
    const XMasque_Law_Factors &f = Masque_Module().factors;
    double fe = 1.0, fs = 1.0, ft = 1.0;
    // The raw strain is compared, before any factor, and a strain equal to the threshold counts as
    // the lower side. A side whose flag is off keeps 1.0 for its three factors.
    if (strain <= f.threshold) {
        if (f.side_flags & 0x1) fe = f.strain_lo, fs = f.stress_lo, ft = f.tangent_lo;
    } else {
        if (f.side_flags & 0x2) fe = f.strain_hi, fs = f.stress_hi, ft = f.tangent_hi;
    }
    if (stress_factor) *stress_factor = fs;
    if (tangent_factor) *tangent_factor = ft;
    return fe;
}

double Get_Masque_Prestrain_Factor(void) { return Masque_Module().prestrain_factor; }
void Set_Masque_Prestrain_Factor(double factor) { Masque_Module().prestrain_factor = factor; }

// ---------------------------------------------------------------- segments and laws

int Eval_Law_Segment(const XMasque_Segment *g, double weight, double strain, double *stress,
                     double *slope) {
    if (!g || g->kind < 0) {
        if (stress) *stress = 0.0;
        if (slope) *slope = 0.0;
        return 1;
    }
    double fs, ft;
    double fe = Get_Strain_Factors(strain, &fs, &ft);
    // With eps_ref 0, inv_width 0.5, amplitude 200, sigma0 0, all factors 1 and strain 1, a kind 2
    // piece has eta 0.5, shape value 0.75 and stress 150; its slope is 1.0 · 0.5 · 200 = 100.
    double eta = (fe * strain - g->eps_ref) * g->inv_width;
    if (stress) *stress = (Law_Shape_Value(g->kind, eta, g->shape) * g->amplitude + g->sigma0) *
                          (weight * fs);
    // inv_width enters as the derivative of eta by the factored strain. The tangent takes ft
    // alone, so it is the exact derivative of the stress only where ft equals fe·fs.
    if (slope)
        *slope = Law_Shape_Slope(g->kind, eta, g->shape) * (g->inv_width * g->amplitude * (ft * weight));
    return 1;
}

const XMasque_Segment *Find_Law_Segment(const XMasque_Law *law, double factored) {
    if (!law) return nullptr;
    int n = law->n_segments < XMASQUE_MAX_SEGMENTS ? law->n_segments : XMASQUE_MAX_SEGMENTS;
    // The first match wins, so the pieces must be ordered by growing eps_hi. A strain exactly on a
    // bound belongs to the piece that ends there; beyond the last bound the result is null.
    for (int i = 0; i < n; i++)
        if (factored <= law->segments[i].eps_hi) return &law->segments[i];
    return nullptr;
}

int Eval_Masque_Law(const XMasque_Law *law, double weight, double strain, double *stress,
                    double *slope) {
    if (!law) return 1;
    const XMasque_Segment *g = Find_Law_Segment(law, strain * Get_Strain_Factors(strain, nullptr, nullptr));
    // Where no piece applies the outputs stay untouched and 1 is still returned, so callers must
    // preset them.
    if (g) Eval_Law_Segment(g, weight, strain, stress, slope);
    return 1;
}

// Stress of a law at a total strain; 0 where no piece applies.
static double law_stress(const XMasque_Law *law, double strain) {
    double sigma = 0.0;
    const XMasque_Segment *g = Find_Law_Segment(law, strain * Get_Strain_Factors(strain, nullptr, nullptr));
    if (g) Eval_Law_Segment(g, 1.0, strain, &sigma, nullptr);
    return sigma;
}

// ---------------------------------------------------------------- points and lines

int Eval_Masque_Point(const XMasque *mask, const XMasque_Group *group,
                      const XMasque_Strain *strain, double y, double z, double *eps_out,
                      double *sigma_out) {
    (void)mask;
    if (!eps_out && !sigma_out) return 1;
    // No strain given means the zero state; the line's pre-strain and the group's plane still act
    // on it.
    XMasque_Strain s = strain ? *strain : XMasque_Strain{0, 0, 0, 0};
    double eps = s.eps0 + s.kappa * (y * cos(s.phi) + z * sin(s.phi));
    const XMasque_Line *line = group ? group->line : nullptr;
    if (group) {
        if (line) {
            const XMasque_Strain &pre = line->law.prestrain;
            // The pre-strain has its own direction phi, so its plane is evaluated separately
            // instead of adding its curvature to that of the state.
            if (pre.eps0 != 0.0 || pre.kappa != 0.0)
                eps += Get_Masque_Prestrain_Factor() *
                       (pre.eps0 + pre.kappa * (y * cos(pre.phi) + z * sin(pre.phi)));
        }
        const XMasque_Plane &pl = group->plane;
        // With e0 2, ky and kz 0 and scale 0.5, the strain drops by 1.
        eps -= s.scale * (pl.e0 + pl.ky * y + pl.kz * z);
    }
    if (eps_out) *eps_out = eps;
    if (!sigma_out) return 1;
    *sigma_out = line ? law_stress(&line->law, eps) : 0.0;
    return 1;
}

int Eval_Masque_Line_Stress(const XMasque_Line *line, double strain, double *sigma_out) {
    if (sigma_out) *sigma_out = 0.0;
    if (!line) return 0;
    XMasque_Line copy = *line; // the name stays the line's own; the copy is never freed
    XMasque_Options defaults = Masque_Module().mask_default;
    // The pieces are built in the copy's law; if that fails, the output keeps the 0 set at the
    // start.
    if (!Build_Masque_Line_Segments(&copy, &defaults)) return 0;
    if (sigma_out) *sigma_out = law_stress(&copy.law, strain);
    return 1;
}

// ---------------------------------------------------------------- result scales

int Set_Result_Scales(const double *scales) {
    XMasque_Module &st = Masque_Module();
    // Null sets the four scales back to 1.0 and switches scaling off.
    for (int i = 0; i < 4; i++) st.result_scales[i] = scales ? scales[i] : 1.0;
    st.scales_active = scales ? 1 : 0;
    return 1;
}

double *Get_Result_Scales(double *out) {
    XMasque_Module &st = Masque_Module();
    // Without a buffer the caller gets the module's live array, and writing through it changes the
    // scales. With a buffer the values are copied even while scaling is off, and only the null
    // return tells the caller so.
    if (!out) return st.scales_active ? st.result_scales : nullptr;
    memcpy(out, st.result_scales, sizeof st.result_scales);
    return st.scales_active ? out : nullptr;
}

int Multiply_Resultants(double *a, const double *b) {
    if (!a || !b) return 0;
    for (int i = 0; i < 4; i++) a[i] *= b[i];
    return 1;
}

int Apply_Result_Scales(double *values) {
    if (!values) return 0;
    XMasque_Module &st = Masque_Module();
    if (st.scales_active) Multiply_Resultants(values, st.result_scales);
    return 1;
}
