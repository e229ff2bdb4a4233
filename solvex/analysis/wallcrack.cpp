// Wall triangle of solvex (SYSTEM 2) with the crack iteration of calculation mode 1.
//
// Without crack mode the triangle is an isotropic (material kind 0) or orthotropic membrane with
// drilling rotations. In crack mode the first pass computes the linear solution and sets every
// triangle's crack state to E1 = E2 = E, angle 0. Every later pass compares the smoothed membrane
// forces of the previous pass (mean of the triangle's three nodes, load case 1) with the tensile
// limit: an uncracked triangle whose principal value exceeds it cracks in that direction (its
// modulus lowered by the reduction factor, the principal angle frozen as crack angle); a cracked
// direction that stays in tension is lowered further, never below minimum ratio x E. The cracked
// triangle is orthotropic with G = (E1 + E2) / 4 / (1 + nu). A crack never closes in a run. The node
// forces it reads are the plain means of the triangles' forces: the patch recovery of the node
// forces runs only in the last pass (solver.cpp, femelem.cpp).
#include "solvex/analysis/femelem.h"

#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/solver.h"
#include "solvex/elements/fe_membrane.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double PI = 3.141592653589793;

int new_cracks = 0;
int enlarged_cracks = 0;

bool crack_mode()
{
    return fem_model.calc_mode == 1;
}

int n_loadcases()
{
    return fem_model.n_loadcases > 0 ? fem_model.n_loadcases : 1;
}

// One principal direction: modulus E_i against its principal value s.
void update_direction(double &Ei, double s, double E, double factor, double limit, double Emin)
{
    if (Ei == E) {
        if (s > limit) {
            Ei *= factor;
            ++new_cracks;
        }
    } else if (s > 0.0 && Ei > Emin) {
        Ei *= factor;
        if (Ei < Emin) Ei = Emin;
        ++enlarged_cracks;
    }
}

void crack_update(FEM_TRIANGLE *tri, double E)
{
    const double factor = fem_model.crack_param[0], limit = fem_model.crack_param[1];
    const double ratio = fem_model.crack_param[2];
    double sx = 0.0, sy = 0.0, txy = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double *r = tri->node[i]->results;  // load case 1
        if (!r) continue;
        sx += r[0];
        sy += r[1];
        txy += r[2];
    }
    sx /= 3.0;
    sy /= 3.0;
    txy /= 3.0;
    const double sm = (sx + sy) / 2.0;
    const double d = sx - sy;
    if (tri->e1 == E && tri->e2 == E) {
        const double R = std::sqrt(d * d / 4.0 + txy * txy);
        const double theta = std::atan2(2.0 * txy, d) / 2.0;
        if (sm + R > limit) {
            tri->e1 *= factor;
            ++new_cracks;
        }
        if (sm - R > limit) {
            tri->e2 *= factor;
            ++new_cracks;
        }
        tri->crack_angle = theta;
        return;
    }
    const double Emin = ratio * E;
    const double th = tri->crack_angle;
    const double s1 = sm + (d / 2.0) * std::cos(2.0 * th) + txy * std::sin(2.0 * th);
    const double s2 = sm + (d / 2.0) * std::cos(2.0 * th + PI) + txy * std::sin(2.0 * th + PI);
    update_direction(tri->e1, s1, E, factor, limit, Emin);
    update_direction(tri->e2, s2, E, factor, limit, Emin);
}

// Membrane matrix of the triangle for this pass; returns the material type code.
int wall_material_matrix(FEM_TRIANGLE *tri, const FEM_TRIANGLE_MATERIAL &m, bool update, double D[6])
{
    if (crack_mode() && Solver_Pass() > 0) {
        if (update) crack_update(tri, m.E);
        const double G = (tri->e1 + tri->e2) * 0.25 / (1.0 + m.nu);
        return FE_Orthotropic_Membrane_Matrix(D, tri->e1, tri->e2, m.nu, G, tri->crack_angle, m.t);
    }
    if (update && crack_mode()) {
        tri->e1 = tri->e2 = m.E;
        tri->crack_angle = 0.0;
    }
    if (m.kind == 0) return FE_Plane_Stress_Matrix(D, m.E, m.nu, m.t);
    return FE_Orthotropic_Membrane_Matrix(D, m.E, m.E2, m.nu, m.G, m.angle, m.t);
}

struct WallSetup {
    FE_MEMBRANE_TRI_ELEMENT element;
    FE_MEMBRANE_MATERIAL material;
    FEM_TRIANGLE_MATERIAL m;
    double xs, ys, A;
};

void wall_setup(FEM_TRIANGLE *tri, bool update, WallSetup &s)
{
    Triangle_Centroid_Area(tri, &s.xs, &s.ys, &s.A);
    Get_Triangle_Material(tri, s.xs, s.ys, &s.m);
    double D[6];
    const int code = wall_material_matrix(tri, s.m, update, D);
    double xy[6];
    for (int i = 0; i < 3; ++i) {
        xy[2 * i] = tri->node[i]->x;
        xy[2 * i + 1] = tri->node[i]->y;
    }
    FE_Init_Membrane_Tri3(&s.element, xy, 2);
    FE_Init_Membrane_Material(&s.element, &s.material, D, code);
}

}  // namespace

void Reset_Crack_Counts()
{
    new_cracks = 0;
    enlarged_cracks = 0;
}

int Crack_Count_New()
{
    return new_cracks;
}

int Crack_Count_Enlarged()
{
    return enlarged_cracks;
}

int Report_Cracks()
{
    if (crack_mode() && Solver_Pass() > 0) {
        printf("  -> %4d (neue) Risse erzeugt\n", new_cracks);
        printf("  -> %4d vorhandene Risse vergr\x94\xE1" "ert\n", enlarged_cracks);
    }
    return new_cracks + enlarged_cracks;
}

void Wall_Tri3_Stiffness(FEM_TRIANGLE *tri)
{
    WallSetup s;
    wall_setup(tri, true, s);
    FE_Membrane_Tri3_Stiffness_FF(&s.element, &s.material, tri->matrix);
    Membrane_Triangle_Loads(tri, &s.element);
}

void Wall_Tri3_Results(FEM_TRIANGLE *tri)
{
    WallSetup s;
    wall_setup(tri, false, s);
    const int nlc = n_loadcases();
    for (int lc = 1; lc <= nlc; ++lc) {
        double u[9], out[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 3; ++i)
            for (int f = 0; f < 3; ++f) u[3 * i + f] = Node_Displacement(tri->node[i], f, lc);
        FE_Membrane_Tri3_Stresses(&s.element, &s.material, u, 3, out, 3);
        for (int i = 0; i < 3; ++i) Add_Node_Results(tri->node[i], lc, out + 3 * i, 0, 3);
        Keep_Wall_Sample(tri, s.m, lc, out);
    }
}
