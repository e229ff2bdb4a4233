// Analysis results of the current cross-section mask.
#include "orvoextr/querschnitt/xmresult.h"

#include <cmath>
#include <cstring>
#include <functional>

#include "orvoextr/querschnitt/xmeval.h"
#include "orvoextr/querschnitt/xmlaw.h"
#include "orvoextr/querschnitt/xmlimit.h"
#include "orvoextr/querschnitt/xmsecval.h"
#include "orvoextr/querschnitt/xmsolve.h"
#include "orvoextr/querschnitt/xmstrain.h"

namespace {

const double rad_to_deg = 57.29577951308232;
// Start value for the coordinates sought in Result_Lever_Arm; one still there after the search
// marks a point that was not found.
const double far_away = 1e10;

const XMasque_Solve_Control result_control = {1e-6, 100};

// Calls visit(group, y, z) for every outline point in order; 0 for a point group or area
// without items, a missing item or an unknown group type.
int walk_outline(XMasque *mask, const std::function<void(const XMasque_Group *, double, double)> &visit) {
    // Widens the radius by about 1.0032 so that the polygon of 32 points has the same area as the
    // circle it stands for.
    const double circle_factor = sqrt((M_PI / 16) / sin(M_PI / 16));
    for (int i = 0; i < Get_PtrArr_Count(mask->groups); i++) {
        const XMasque_Group *g = (const XMasque_Group *)Get_PtrArr_Item(mask->groups, i);
        if (!g) return 0;
        int count = Get_PtrArr_Count(g->items);
        switch (g->gtype) {
        case XMASQUE_POINTS:
        case XMASQUE_AREA:
            if (count <= 0) return 0;
            for (int k = 0; k < count; k++) {
                void *item = Get_PtrArr_Item(g->items, k);
                if (!item) return 0;
                const XMasque_Node *n = g->gtype == XMASQUE_POINTS ? ((XMasque_Point *)item)->node
                                                                  : ((XMasque_Edge *)item)->anf;
                if (!n) return 0;
                visit(g, n->y, n->z);
            }
            break;
        case XMASQUE_CIRCLE: {
            if (!g->centre) return 0;
            // A negative radius walks the circle the other way round, with the same size.
            double R = fabs(g->radius) * circle_factor, step = g->radius < 0 ? -M_PI / 16 : M_PI / 16;
            for (int k = 0; k < 32; k++)
                visit(g, g->centre->y + R * cos(k * step), g->centre->z + R * sin(k * step));
            break;
        }
        case XMASQUE_LINES:
            for (int k = 0; k < count; k++) {
                const XMasque_Strip *s = (const XMasque_Strip *)Get_PtrArr_Item(g->items, k);
                if (!s || !s->edge || !s->edge->anf || !s->edge->end) return 0;
                visit(g, s->edge->anf->y, s->edge->anf->z);
                visit(g, s->edge->end->y, s->edge->end->z);
            }
            break;
        default:
            return 0;
        }
    }
    return 1;
}

// Centroid (and area) of the compression-kind groups.
XMasque_Section_Values centroid(XMasque *mask) {
    XMasque_Section_Values v;
    memset(&v, 0, sizeof v);
    Calc_Masque_Section_Values(mask, 1, 1, &v);
    return v;
}

// Moves moments about the centroid to the origin, in place: N = -100, My = 50 and zs = 0.3 give
// 20. It must run once per load, as a second call would shift again.
void to_origin(double *load, const XMasque_Section_Values &c) {
    load[1] += c.zs * load[0];
    load[2] -= c.ys * load[0];
}

// Takes resultants about the origin, the reverse of to_origin, and scales them by f. R = (-200,
// -60, 0) with zs = 0.3 and f = 0.5 gives N = -100 and My = 0.
void about_centroid(XMasque_Analysis_Result *r, const double *R, double f,
                    const XMasque_Section_Values &c) {
    r->N = f * R[0];
    r->My = f * (R[1] - c.zs * R[0]);
    r->Mz = f * (R[2] + c.ys * R[0]);
    r->y_s = c.ys;
    r->z_s = c.zs;
}

int report_extremes(XMasque *mask, const XMasque_Strain *S, XMasque_Analysis_Result *r) {
    XMasque_Extremes e;
    if (!Get_Masque_Strain_Extremes(mask, S, &e)) return 0;
    r->eps_s_min = e.min2;
    r->eps_c_min = e.min1;
    r->eps_c_max = e.max1;
    r->eps_s_max = e.max2;
    return 1;
}

// Common tail of requests 1 to 3.
int report(XMasque *mask, const XMasque_Strain *S, XMasque_Analysis_Result *r) {
    r->phi_deg = S->phi * rad_to_deg;
    r->eps0 = S->eps0;
    if (!report_extremes(mask, S, r)) return 0;
    XMasque_Neutral_Axis na;
    if (!Get_Neutral_Axis(mask, S, &na)) return 0;
    r->na_angle = na.direction * rad_to_deg;
    r->na_y = na.y;
    r->na_z = na.z;
    return Fill_Outline_Values(mask, S, r);
}

int edge_state(XMasque *mask, const double *request, int flags, XMasque_Strain *S) {
    return mask && request && Strain_From_Fibre_Strains(mask, request, flags, S);
}

// Capacity with the linear shortcut of the design: ρ = lower bound / g when the lower bound
// carries g > 1 times γ·L.
int linear_design(XMasque *mask, const double *load, const double *P, double area,
                  XMasque_Capacity *Q, double *rho) {
    // Without a lower bound, steel area or section area there is nothing to scale, and the caller
    // has to go another way.
    if (P[0] < 1e-4 || P[2] <= 0.0 || area < 1e-4) return 0;
    memset(Q, 0, sizeof *Q);
    Q->status = 1;
    if (!Calc_Masque_Capacity(mask, load, P[0], &result_control, Q, 0, 1.0)) return 0;
    double g0 = P[3], gamma = g0;
    // A P[3] near zero asks for a factor that depends on the greatest strain of kind 2: 2.1 below
    // 0, 1.75 from 3 on and a straight line between, so 1.5 gives 1.925.
    if (g0 < 1e-4) {
        XMasque_Extremes e;
        if (!Get_Masque_Strain_Extremes(mask, &Q->strain, &e)) return 0;
        double es = e.max2;
        gamma = es >= 3.000000000000001 ? 1.75 : es < 0.0 ? 2.1 : 2.1 - es * 0.11666666666666665;
    }
    // With P[0] = 0.5, a load factor of 3.5 and gamma 1.75, g is 2 and rho becomes 0.25. The
    // capacity is then worked out again for that rho, so Q belongs to the reduced reinforcement.
    // The negated test also turns away a NaN.
    double g = Q->load_factor / gamma;
    if (!(g > 1.0)) return 0;
    *rho = P[0] / g;
    return Calc_Masque_Capacity(mask, load, *rho, &result_control, Q, 0, 1.0);
}

// Tail of the design requests.
int report_design(XMasque *mask, double *load, const XMasque_Capacity &Q, double rho,
                  const XMasque_Section_Values &c, XMasque_Analysis_Result *r) {
    r->load_factor = Q.load_factor;
    r->phi_deg = Q.strain.phi * rad_to_deg;
    r->eps0 = Q.strain.eps0;
    r->rebar_factor = rho;
    if (!Eval_Masque_Resultants(mask, &Q.strain, rho, load)) return 0;
    // Brings the forces of the ultimate state back to the level of the load; a load factor of 0
    // gives zero forces instead of a division by zero.
    double f = Q.load_factor != 0.0 ? 1.0 / Q.load_factor : Q.load_factor;
    about_centroid(r, load, f, c);
    if (!report_extremes(mask, &Q.strain, r)) return 0;
    return Fill_Outline_Values(mask, &Q.strain, r);
}

} // namespace

int Fill_Outline_Values(XMasque *mask, const XMasque_Strain *S, XMasque_Analysis_Result *r) {
    if (!mask || !S || !r) return 0;
    int k = 0, ok = 1;
    int walked = walk_outline(mask, [&](const XMasque_Group *g, double y, double z) {
        // k runs on across the groups, so an area of four edges fills 0 to 3 and two bars after it
        // 4 and 5. Points beyond the arrays are not written and make the result 0.
        if (k >= XMASQUE_OUTLINE_POINTS) {
            ok = 0;
            return;
        }
        double eps = 0.0, sigma = 0.0;
        Eval_Strain_At(mask, S, y, z, &eps);
        if (g->line) Eval_Masque_Line_Stress(g->line, eps, &sigma);
        r->strains[k] = eps;
        r->stresses[k] = sigma;
        k++;
    });
    return walked && ok;
}

int Find_Extreme_Points(XMasque *mask, const XMasque_Strain *S, XMasque_Analysis_Result *r) {
    if (!mask || !S || !r) return 0;
    // Four fields of the record serve as coordinates here, not as strains: work and eps_s_min are
    // y and z of the least strained point of areas and circles, eps_c_min and eps_c_max those of
    // the most strained point of bars and strips.
    double emin = HUGE_VAL, emax = -HUGE_VAL, pc[2] = {r->work, r->eps_s_min},
           pt[2] = {r->eps_c_min, r->eps_c_max};
    int walked = walk_outline(mask, [&](const XMasque_Group *g, double y, double z) {
        double eps = 0.0;
        Eval_Strain_At(mask, S, y, z, &eps);
        bool compression_side = g->gtype == XMASQUE_AREA || g->gtype == XMASQUE_CIRCLE;
        if (compression_side && eps < emin) {
            emin = eps;
            pc[0] = y;
            pc[1] = z;
        } else if (!compression_side && eps > emax) {
            emax = eps;
            pt[0] = y;
            pt[1] = z;
        }
    });
    if (!walked) return 0;
    // If the least or greatest strain is exactly 0, no case may apply; the fields then keep what
    // the caller put there, which Result_Lever_Arm uses to detect a missing point.
    if (emin < 0.0 && emax > 0.0) {
        r->work = pc[0], r->eps_s_min = pc[1];
        r->eps_c_min = pt[0], r->eps_c_max = pt[1];
    } else if (emax < 0.0) {
        r->work = pc[0], r->eps_s_min = pc[1];
        r->eps_c_min = r->eps_c_max = 0.0;
    } else if (emin > 0.0) {
        r->work = r->eps_s_min = 0.0;
        r->eps_c_min = pt[0], r->eps_c_max = pt[1];
    }
    return 1;
}

int Result_Strain_From_Edges(XMasque *mask, const double *request, int flags,
                             XMasque_Analysis_Result *r) {
    XMasque_Strain S;
    if (!r || !edge_state(mask, request, flags, &S)) return 0;
    double R[4];
    if (!Eval_Masque_Resultants(mask, &S, 1.0, R)) return 0;
    about_centroid(r, R, 1.0, centroid(mask));
    return report(mask, &S, r);
}

int Result_Strain_From_Resultants(XMasque *mask, double *load, XMasque_Analysis_Result *r) {
    if (!mask || !load || !r) return 0;
    XMasque_Section_Values c = centroid(mask);
    to_origin(load, c);
    XMasque_Strain_Solution sol;
    memset(&sol, 0, sizeof sol);
    if (!Find_Masque_Strain(mask, load, 1.0, &result_control, &sol, 0)) return 0;
    XMasque_Strain S = sol.strain;
    double u[3];
    if (!Get_Strain_Utilisation(mask, &S, u)) return 0;
    if (u[1] > 1.0) {
        // up to half a percent beyond the resistance is reported at the ultimate state
        if (u[1] >= 1.2) return 0;
        XMasque_Capacity Q;
        memset(&Q, 0, sizeof Q);
        if (!Get_Masque_Capacity(mask, load, 1.0, &result_control, &Q, 0) || !(Q.load_factor > 0.995))
            return 0;
        S = Q.strain;
    }
    // The forces come from the strain state finally chosen, so at the ultimate state they can
    // differ slightly from the requested ones.
    double R[4];
    if (!Eval_Masque_Resultants(mask, &S, 1.0, R)) return 0;
    about_centroid(r, R, 1.0, c);
    return report(mask, &S, r);
}

int Result_Capacity(XMasque *mask, double *load, XMasque_Analysis_Result *r) {
    if (!mask || !load || !r) return 0;
    XMasque_Section_Values c = centroid(mask);
    to_origin(load, c);
    XMasque_Capacity Q;
    memset(&Q, 0, sizeof Q);
    Q.status = 1;
    if (!Get_Masque_Capacity(mask, load, 1.0, &result_control, &Q, 0)) return 0;
    // Forces are reported at load level, strains at the ultimate state: lambda = 1.6 with Q.N =
    // -160 gives N = -100.
    double lambda = Q.load_factor, f = lambda != 0.0 ? 1.0 / lambda : lambda;
    double R[4] = {Q.N, Q.My, Q.Mz, Q.B};
    about_centroid(r, R, f, c);
    r->load_factor = lambda;
    return report(mask, &Q.strain, r);
}

int Result_Design(XMasque *mask, double *load, const double *P, XMasque_Analysis_Result *r) {
    if (!mask || !load || !P || !r) return 0;
    XMasque_Section_Values c = centroid(mask);
    to_origin(load, c);
    XMasque_Capacity Q;
    double rho = 0.0;
    if (linear_design(mask, load, P, c.A, &Q, &rho)) {
        // A report that fails halfway has already filled some fields, so the record is put back
        // before the general design writes to it.
        XMasque_Analysis_Result keep = *r;
        if (report_design(mask, load, Q, rho, c, r)) return 1;
        *r = keep;
    }
    XMasque_Design_Result D;
    memset(&D, 0, sizeof D);
    if (!Design_Masque_Reinforcement(mask, load, P, &result_control, &D) || D.design_state == 4096)
        return 0;
    return report_design(mask, load, D.capacity, D.rebar_factor, c, r);
}

// Uses the section given as area, ys and zs instead of computing it. The load is not moved here,
// so its moments must already be about the origin, and there is no general design to fall back on.
int Result_Design_Linear(XMasque *mask, double *load, const double *P, const double *section,
                         XMasque_Analysis_Result *r) {
    if (!mask || !load || !P || !section || !r) return 0;
    XMasque_Section_Values c;
    memset(&c, 0, sizeof c);
    c.A = section[0];
    c.ys = section[1];
    c.zs = section[2];
    XMasque_Capacity Q;
    double rho = 0.0;
    if (!linear_design(mask, load, P, c.A, &Q, &rho)) return 0;
    return report_design(mask, load, Q, rho, c, r);
}

int Result_Lever_Arm(XMasque *mask, const double *request, int flags, XMasque_Analysis_Result *r) {
    XMasque_Strain S;
    if (!r || !edge_state(mask, request, flags, &S)) return 0;
    double fc[6];
    if (!Get_Masque_Force_Centres(mask, &S, 1.0, fc)) return 0;
    // The record's fields are borrowed: N and load_factor take the two forces, My and Mz the first
    // force's point, spare1 and phi_deg the second's.
    r->N = fc[0];
    r->My = fc[1];
    r->Mz = fc[2];
    r->load_factor = fc[3];
    r->spare1 = fc[4];
    r->phi_deg = fc[5];
    // Distance between the two force centres, so (0, -0.2) and (0, 0.25) give 0.45; it is 0 if
    // either force is missing.
    r->na_angle = fc[0] != 0.0 && fc[3] != 0.0 ? hypot(fc[4] - fc[1], fc[5] - fc[2]) : 0.0;
    if (fc[0] == 0.0 && fc[3] == 0.0) return 1;
    XMasque_Neutral_Axis na;
    if (!Get_Neutral_Axis(mask, &S, &na)) return 0;
    r->work = r->eps_s_min = r->eps_c_min = r->eps_c_max = far_away;
    int ok = Find_Extreme_Points(mask, &S, r);
    double pc[2] = {r->work, r->eps_s_min}, pt[2] = {r->eps_c_min, r->eps_c_max};
    // The four fields were only borrowed for the search and must not reach the caller as strains.
    r->work = r->eps_s_min = r->eps_c_min = r->eps_c_max = 0.0;
    if (!ok || pc[0] == far_away || pc[1] == far_away || pt[0] == far_away || pt[1] == far_away)
        return 0;
    // Both distances are measured from the least strained point, square to the neutral axis. With
    // direction 0, z values of 0.3 for that point, 0.1 for the axis and -0.25 for the most
    // strained point give na_y = 0.2 and na_z = 0.55.
    double n[2] = {sin(na.direction), -cos(na.direction)};
    r->na_y = n[0] * (na.y - pc[0]) + n[1] * (na.z - pc[1]);
    r->na_z = n[0] * (pt[0] - pc[0]) + n[1] * (pt[1] - pc[1]);
    return 1;
}
