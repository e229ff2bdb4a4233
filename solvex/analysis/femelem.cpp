// Element operations of solvex: plate triangles, triangle element loads, line supports, beams with
// end releases, chains, line springs and line-load edges, and the node results. See femelem.h.
//
// The element set-up (geometry, material, element type) is rebuilt for every use and never
// stored; only the packed matrices, the load vectors and the results are kept in the model.
// Triangle element loads are given in global coordinates and turned into the triangle's area
// coordinates before the library call. The wall triangle's matrix and loads, with the crack
// iteration, are in wallcrack.cpp.
#include "solvex/analysis/femelem.h"

#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/solver.h"
#include "solvex/elements/fe_membrane.h"
#include "solvex/elements/fe_plate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool is_wall()
{
    return fem_model.system == 2;
}

int n_loadcases()
{
    return fem_model.n_loadcases > 0 ? fem_model.n_loadcases : 1;
}

// The triangles' own values for the node results' patch recovery (booked on the memory account
// while the recovery runs), per triangle a head and then per load case the sample values:
// - plate: the head is the Kirchhoff mark (1 for a DKT triangle, whose own shear forces are the
//   slope of its moments); the samples m_x, m_y, m_xy at the centroid and the element's own Q_x,
//   Q_y;
// - wall: the head is the triangle's material (kind, E, E2, G, nu, angle and, for an element
//   material, its thickness; the region key of the recovery); the samples the triangle's constant
//   n_xx, n_yy, n_xy.
double *element_samples = nullptr;
long long element_sample_bytes = 0;

int sample_head()
{
    return is_wall() ? 7 : 1;
}

int sample_width()
{
    return is_wall() ? 3 : 5;
}

size_t sample_stride()
{
    return static_cast<size_t>(sample_head()) + static_cast<size_t>(sample_width()) * static_cast<size_t>(n_loadcases());
}

double *triangle_samples(const FEM_TRIANGLE *tri)
{
    return element_samples ? element_samples + static_cast<size_t>(tri - fem_model.triangles) * sample_stride() : nullptr;
}

double *element_sample(const FEM_TRIANGLE *tri, int lc)
{
    double *own = triangle_samples(tri);
    return own ? own + sample_head() + static_cast<size_t>(lc - 1) * static_cast<size_t>(sample_width()) : nullptr;
}

// Displacements of `count` nodes in load case lc (from 1), three per node.
void gather_displacements(FEM_NODE *const *nodes, int count, int lc, double *out)
{
    for (int i = 0; i < count; ++i)
        for (int f = 0; f < 3; ++f) out[3 * i + f] = Node_Displacement(nodes[i], f, lc);
}

void line_coordinates(const FEM_NODE *a, const FEM_NODE *b, double xy[4])
{
    xy[0] = a->x;
    xy[1] = a->y;
    xy[2] = b->x;
    xy[3] = b->y;
}

void triangle_coordinates(const FEM_TRIANGLE *tri, double xy[6])
{
    for (int i = 0; i < 3; ++i) {
        xy[2 * i] = tri->node[i]->x;
        xy[2 * i + 1] = tri->node[i]->y;
    }
}

double node_distance(const FEM_NODE *a, const FEM_NODE *b)
{
    return std::hypot(b->x - a->x, b->y - a->y);
}

// Signed area of three points (x, y at p, p + stride, p + 2 stride).
double signed_area(const double *p, int stride)
{
    const double x1 = p[0], y1 = p[1], x2 = p[stride], y2 = p[stride + 1];
    const double x3 = p[2 * stride], y3 = p[2 * stride + 1];
    return ((x2 - x1) * (y3 - y1) + (x3 - x1) * (y1 - y2)) / 2.0;
}

// ---- element loads of a triangle ----

// The library calls of one element family.
struct LoadOps {
    const FE_TRI_GEOMETRY *geometry;
    int (*area)(const void *element, const double *values, int stride, double *out);
    int (*subarea)(const void *element, const double *points, int ps, const double *values, int vs, double *out);
    int (*segment)(const void *element, const double *points, int ps, const double *values, int vs, double *out);
    int (*point)(const void *element, const double *point, const double *load, double *out);
    const void *element;
};

// Load components of one point: the wall takes (px, py), the plate pz, each padded to three.
void pick_components(const double *p, double *q)
{
    if (is_wall()) {
        q[0] = p[0];
        q[1] = p[1];
    } else {
        q[0] = p[2];
        q[1] = 0.0;
    }
    q[2] = 0.0;
}

void to_local(const FE_TRI_GEOMETRY *g, double x, double y, double *local)
{
    const double point[2] = {x, y};
    FE_Local_Point(g, point, local);
}

// The element loads of a triangle of area A, added to its load vectors.
void add_element_loads(FEM_TRIANGLE *tri, const LoadOps &ops, double A)
{
    if (!fem_model.elementloads.head) return;
    const bool wall = is_wall();
    const int nlc = n_loadcases();
    Rewind_ElementLoads();
    int lc = 0;
    double v[15];
    for (int type; (type = Next_ElementLoad(tri->number, &lc, v)) != 0;) {
        if (type < 1 || type > 7) break;
        double out[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        double sum[3] = {0, 0, 0};  // px, py, pz
        double q[9], local[6];
        switch (type) {
        case 1:
        case 2: {
            for (int i = 0; i < 3; ++i) pick_components(type == 1 ? v : v + 3 * i, q + 3 * i);
            ops.area(ops.element, q, 3, out);
            for (int c = 0; c < 3; ++c)
                sum[c] = type == 1 ? A * v[c] : A * (v[c] + v[3 + c] + v[6 + c]) / 3.0;
            break;
        }
        case 3:
        case 4: {
            // Points and loads: type 3 three points then one load, type 4 (x, y, load) per point.
            const int ps = type == 3 ? 2 : 5;
            double pts[6];
            for (int i = 0; i < 3; ++i) {
                pts[2 * i] = v[ps * i];
                pts[2 * i + 1] = v[ps * i + 1];
            }
            const double sub = signed_area(pts, 2);
            const double sign = sub > 0.0 ? 1.0 : -1.0;  // clockwise points: the values negated
            double load[3][3];
            for (int i = 0; i < 3; ++i) {
                const double *p = type == 3 ? v + 6 : v + 5 * i + 2;
                for (int c = 0; c < 3; ++c) load[i][c] = sign * p[c];
                pick_components(load[i], q + 3 * i);
                to_local(ops.geometry, pts[2 * i], pts[2 * i + 1], local + 2 * i);
            }
            ops.subarea(ops.element, local, 2, q, 3, out);
            for (int c = 0; c < 3; ++c)
                sum[c] = type == 3 ? sub * load[0][c] : sub * (load[0][c] + load[1][c] + load[2][c]) / 3.0;
            break;
        }
        case 5:
        case 6: {
            const int ps = type == 5 ? 2 : 5;
            const double x1 = v[0], y1 = v[1], x2 = v[ps], y2 = v[ps + 1];
            const double L = std::hypot(x2 - x1, y2 - y1);
            const double *l1 = type == 5 ? v + 4 : v + 2, *l2 = type == 5 ? v + 4 : v + 7;
            pick_components(l1, q);
            pick_components(l2, q + 3);
            to_local(ops.geometry, x1, y1, local);
            to_local(ops.geometry, x2, y2, local + 2);
            ops.segment(ops.element, local, 2, q, 3, out);
            for (int c = 0; c < 3; ++c) sum[c] = type == 5 ? L * l1[c] : L * (l1[c] + l2[c]) / 2.0;
            break;
        }
        case 7: {
            to_local(ops.geometry, v[0], v[1], local);
            double load[3];
            if (wall) {
                load[0] = v[2];
                load[1] = v[3];
                load[2] = v[7];
            } else {
                load[0] = v[4];
                load[1] = v[5];
                load[2] = v[6];
            }
            ops.point(ops.element, local, load, out);
            for (int c = 0; c < 3; ++c) sum[c] = v[2 + c];
            break;
        }
        default:
            break;
        }
        if (lc < 1 || lc > nlc) continue;
        double *loads = tri->loads + (lc - 1) * 9;
        for (int e = 0; e < 9; ++e) loads[e] += out[e];
        if (wall)
            Add_Summary(0, lc, sum[0], sum[1], 0.0);
        else
            Add_Summary(0, lc, 0.0, 0.0, sum[2]);
    }
}

// Load vectors of all load cases: the area load of the triangle's area (evaluated at the centroid;
// at the three nodes when it varies over the area), then the triangle's element loads. Their sums
// go to the summary.
void triangle_loads(FEM_TRIANGLE *tri, const LoadOps &ops)
{
    double xs, ys, A;
    Triangle_Centroid_Area(tri, &xs, &ys, &A);
    const int nlc = n_loadcases();
    for (int lc = 1; lc <= nlc; ++lc) {
        double *loads = tri->loads + (lc - 1) * 9;
        for (int e = 0; e < 9; ++e) loads[e] = 0.0;
        double p[2];  // wall: x and y load; plate: z load and 0
        const int found = Get_AreaLoad(lc, tri->area, xs, ys, p);
        if (!found) continue;
        if (is_wall())
            Add_Summary(0, lc, A * p[0], A * p[1], 0.0);
        else
            Add_Summary(0, lc, 0.0, 0.0, A * p[0]);
        double values[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            double pi[2] = {p[0], p[1]};
            if (found == 2) Get_AreaLoad(lc, tri->area, tri->node[i]->x, tri->node[i]->y, pi);
            values[3 * i] = pi[0];
            values[3 * i + 1] = pi[1];
        }
        ops.area(ops.element, values, 3, loads);
    }
    add_element_loads(tri, ops, A);
}

// ---- plate triangle set-up ----

struct PlateSetup {
    FE_PLATE_TRI_ELEMENT element;
    FE_PLATE_MATERIAL material;
    double xs, ys, A;
};

void plate_tri3_setup(const FEM_TRIANGLE *tri, PlateSetup &s)
{
    double xy[6];
    triangle_coordinates(tri, xy);
    Triangle_Centroid_Area(tri, &s.xs, &s.ys, &s.A);
    FEM_TRIANGLE_MATERIAL m;
    Get_Triangle_Material(tri, s.xs, s.ys, &m);

    double plate[9];
    int kind = 0;
    switch (m.kind) {
    case 1: kind = FE_Plate_Matrix_Orthotropic(plate, m.E, m.E2, m.nu, m.G, m.angle, m.t); break;
    case 2: kind = FE_Plate_Matrix_Isotropic_Shear(plate, m.E, m.nu, m.t, m.shear1); break;
    case 3:
        kind = FE_Plate_Matrix_Orthotropic_Shear(plate, m.E, m.E2, m.nu, m.G, m.angle, m.t, m.shear1, m.shear2);
        break;
    default: kind = FE_Plate_Matrix_Isotropic(plate, m.E, m.nu, m.t); break;
    }
    const int theory = fem_model.plate_theory;
    const bool shear = theory == 2 || (theory != 1 && (m.kind == 2 || m.kind == 3));
    if (shear)
        FE_Init_Shear_Plate_Tri3(&s.element, xy, 2);
    else
        FE_Init_DKT_Plate_Tri3(&s.element, xy, 2);
    FE_Set_Plate_Material(&s.element, &s.material, plate, kind);
}

int plate_area(const void *e, const double *values, int stride, double *out)
{
    return FE_Plate_Tri3_Area_Load(static_cast<const FE_PLATE_TRI_ELEMENT *>(e), values, stride, out);
}
int plate_subarea(const void *e, const double *p, int ps, const double *v, int vs, double *out)
{
    return FE_Plate_Tri3_Subarea_Load(static_cast<const FE_PLATE_TRI_ELEMENT *>(e), p, ps, v, vs, out);
}
int plate_segment(const void *e, const double *p, int ps, const double *v, int vs, double *out)
{
    return FE_Plate_Tri3_Subline_Load(static_cast<const FE_PLATE_TRI_ELEMENT *>(e), p, ps, v, vs, out);
}
int plate_point(const void *e, const double *p, const double *load, double *out)
{
    return FE_Plate_Tri3_Point_Load(static_cast<const FE_PLATE_TRI_ELEMENT *>(e), p, load, out);
}
int membrane_area(const void *e, const double *values, int stride, double *out)
{
    return FE_Membrane_Tri3_Area_Load(static_cast<const FE_MEMBRANE_TRI_ELEMENT *>(e), values, stride, out);
}
int membrane_subarea(const void *e, const double *p, int ps, const double *v, int vs, double *out)
{
    return FE_Membrane_Tri3_Subtriangle_Load(static_cast<const FE_MEMBRANE_TRI_ELEMENT *>(e), p, ps, v, vs, out);
}
int membrane_segment(const void *e, const double *p, int ps, const double *v, int vs, double *out)
{
    return FE_Membrane_Tri3_Segment_Load(static_cast<const FE_MEMBRANE_TRI_ELEMENT *>(e), p, ps, v, vs, out);
}
int membrane_point(const void *e, const double *p, const double *load, double *out)
{
    return FE_Membrane_Tri3_Point_Load(static_cast<const FE_MEMBRANE_TRI_ELEMENT *>(e), p, load, out);
}

// ---- line elements ----

// Local transformation of one node's three freedoms for the beam releases: wall (u, v) turned
// into (along, across); plate w kept and the slopes turned into the line's axes in the order of
// the joint values (about the line, about the across axis).
void node_rotation(const FEM_NODE *a, const FEM_NODE *b, double T[3][3])
{
    const double L = node_distance(a, b);
    const double c = L > 0.0 ? (b->x - a->x) / L : 1.0;
    const double s = L > 0.0 ? (b->y - a->y) / L : 0.0;
    memset(T, 0, sizeof(double) * 9);
    if (is_wall()) {
        T[0][0] = c;
        T[0][1] = s;
        T[1][0] = -s;
        T[1][1] = c;
        T[2][2] = 1.0;
    } else {
        T[0][0] = 1.0;
        T[1][1] = -s;
        T[1][2] = c;
        T[2][1] = -c;
        T[2][2] = -s;
    }
}

void unpack6(const double *packed, double K[6][6])
{
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i <= j; ++i) K[i][j] = K[j][i] = packed[i + j * (j + 1) / 2];
}

void pack6(const double K[6][6], double *packed)
{
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i <= j; ++i) packed[i + j * (j + 1) / 2] = K[i][j];
}

// K_local = T K T^T with T block diagonal of the node rotation (forward) or T^T K T (back).
void transform6(double K[6][6], const double T[3][3], bool forward)
{
    double R[6][6] = {};
    for (int n = 0; n < 2; ++n)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) R[3 * n + i][3 * n + j] = forward ? T[i][j] : T[j][i];
    double tmp[6][6] = {};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double s = 0.0;
            for (int k = 0; k < 6; ++k) s += R[i][k] * K[k][j];
            tmp[i][j] = s;
        }
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double s = 0.0;
            for (int k = 0; k < 6; ++k) s += tmp[i][k] * R[j][k];
            K[i][j] = s;
        }
}

bool end_released(const FEM_BEAM_ELEMENT *e, int end, double f[3])
{
    const FEM_NODE *n = end == 0 ? e->a : e->b;
    if (e->joint == 0 || n->point == 0) return false;
    return Get_BeamJoint(e->joint, end, f) == 1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Triangles

void Triangle_Centroid_Area(const FEM_TRIANGLE *tri, double *xs, double *ys, double *area)
{
    const FEM_NODE *n1 = tri->node[0], *n2 = tri->node[1], *n3 = tri->node[2];
    *xs = (n1->x + n2->x + n3->x) / 3.0;
    *ys = (n1->y + n2->y + n3->y) / 3.0;
    *area = ((n2->x - n1->x) * (n3->y - n1->y) + (n3->x - n1->x) * (n1->y - n2->y)) / 2.0;
}

void Get_Triangle_Material(const FEM_TRIANGLE *tri, double xs, double ys, FEM_TRIANGLE_MATERIAL *m)
{
    *m = FEM_TRIANGLE_MATERIAL();
    double v[10];
    int kind = 0;
    if (Get_ElementMaterial(tri->number, &kind, v)) {
        m->element_material = true;
        m->kind = kind;
        m->E = v[0];
        m->nu = v[1];
        m->t = v[2];
        m->E2 = v[7];
        m->G = v[8];
        m->angle = v[9];
        return;
    }
    const int index = tri->material >= 0 ? tri->material : Find_Material_Index(tri->area);
    double values[7] = {0, 0, 0, 0, 0, 0, 0};
    if (!Get_Material_Values(index, xs, ys, &kind, values)) return;
    m->kind = kind;
    m->E = values[0];
    m->nu = values[1];
    m->t = values[2];
    double extra[5] = {0, 0, 0, 0, 0};
    switch (kind) {
    case 1: Get_Material_Extra3(index, extra); break;
    case 2:
        Get_Material_Extra1(index, &extra[0]);
        m->shear1 = extra[0];
        return;
    case 3:
        Get_Material_Extra5(index, extra);
        m->shear1 = extra[3];
        m->shear2 = extra[4];
        break;
    default: return;
    }
    m->E2 = extra[0];
    m->G = extra[1];
    m->angle = extra[2];
}

void Membrane_Triangle_Loads(FEM_TRIANGLE *tri, const FE_MEMBRANE_TRI_ELEMENT *element)
{
    const LoadOps ops = {&element->geometry, membrane_area, membrane_subarea, membrane_segment, membrane_point, element};
    triangle_loads(tri, ops);
}

void Plate_Triangle_Loads(FEM_TRIANGLE *tri, const FE_PLATE_TRI_ELEMENT *element)
{
    const LoadOps ops = {&element->geometry, plate_area, plate_subarea, plate_segment, plate_point, element};
    triangle_loads(tri, ops);
}

void Tri3_Stiffness(FEM_TRIANGLE *tri)
{
    if (is_wall())
        Wall_Tri3_Stiffness(tri);
    else
        Plate_Tri3_Stiffness(tri);
}

void Tri3_Results(FEM_TRIANGLE *tri)
{
    if (is_wall())
        Wall_Tri3_Results(tri);
    else
        Plate_Tri3_Results(tri);
}

void Plate_Tri3_Stiffness(FEM_TRIANGLE *tri)
{
    PlateSetup s;
    plate_tri3_setup(tri, s);
    FE_Plate_Tri3_Stiffness(&s.element, &s.material, tri->matrix);
    Plate_Triangle_Loads(tri, &s.element);
}

void Plate_Tri3_Results(FEM_TRIANGLE *tri)
{
    PlateSetup s;
    plate_tri3_setup(tri, s);
    const int nlc = n_loadcases();
    for (int lc = 1; lc <= nlc; ++lc) {
        double u[9], out[15] = {0};
        gather_displacements(tri->node, 3, lc, u);
        FE_Plate_Tri3_Results(&s.element, &s.material, u, 3, out, 5);
        for (int i = 0; i < 3; ++i) Add_Node_Results(tri->node[i], lc, out + 5 * i, 0, 5);
        double *sample = element_sample(tri, lc);
        if (!sample) continue;
        triangle_samples(tri)[0] = FE_Instance_Has_Field_D(&s.element.instance) ? 0.0 : 1.0;
        for (int c = 0; c < 3; ++c) sample[c] = (out[c] + out[5 + c] + out[10 + c]) / 3.0;
        sample[3] = out[3];
        sample[4] = out[4];
    }
}

// ---------------------------------------------------------------------------------------------
// Plate node shears by patch recovery
//
// A triangle's own shear forces are constant over it (the shear plate's mean shear strain times
// its shear matrix; the DKT triangle's slope of its own moments), and so are the shear triangle's
// moments. A node's plain mean of its triangles' values follows how the net around it happens to
// be cut: on a strip under uniform load it missed the linear shear by a quarter to a half of its
// largest value (DKT, and the moments' slopes by triangle), without getting better on finer nets.
// The node shears are instead read from a least-squares polynomial through the triangles' values
// at their centroids over the node's patch (where a constant-per-element field is closest to the
// true one): with the material law on shear triangles the shear forces' linear fit at the node;
// with equilibrium, and at a node of a Kirchhoff triangle (which has no shear strain of its own),
// the moments' quadratic fit, whose slopes at the node give Q_x = dm_x/dx + dm_xy/dy and
// Q_y = dm_xy/dx + dm_y/dy. The patch is the node's triangles, widened by the triangles of its
// neighbours where those are too few for the fit; at an edge (where the quadratic's slope would
// be an extrapolation), and for a patch whose centroids cannot carry the quadratic, the moments'
// fit is linear; where no fit can be made, the node keeps the plain mean.

namespace {

// The node's triangles; widened by the triangles of its neighbours (only of those for which
// `through` holds, where given).
void patch_of(const FEM_NODE *node, bool wide, std::vector<const FEM_TRIANGLE *> &patch,
              bool (*through)(const FEM_NODE *) = nullptr)
{
    patch.assign(node->triangles, node->triangles + node->n_triangles);
    if (wide)
        for (int t = 0; t < node->n_triangles; ++t)
            for (const FEM_NODE *corner : node->triangles[t]->node)
                if (!through || corner == node || through(corner))
                    patch.insert(patch.end(), corner->triangles, corner->triangles + corner->n_triangles);
    std::sort(patch.begin(), patch.end());
    patch.erase(std::unique(patch.begin(), patch.end()), patch.end());
}

// Least-squares coefficients of (1, u, v[, u^2, u v, v^2]) with u, v the offsets of the
// triangles' centroids from the node over h, for `count` sample values from `first`, per load
// case; false when the normal matrix is singular for the centroids of the patch.
bool patch_fit(const FEM_NODE *node, const std::vector<const FEM_TRIANGLE *> &patch, int terms,
               int first, int count, double h, std::vector<double> &coefficients)
{
    if (static_cast<int>(patch.size()) < terms) return false;
    double N[6][6] = {};
    std::vector<std::array<double, 6>> basis(patch.size());
    for (size_t k = 0; k < patch.size(); ++k) {
        const FEM_NODE *const *corner = patch[k]->node;
        const double x = (corner[0]->x + corner[1]->x + corner[2]->x) / 3.0;
        const double y = (corner[0]->y + corner[1]->y + corner[2]->y) / 3.0;
        const double u = (x - node->x) / h, v = (y - node->y) / h;
        basis[k] = {1.0, u, v, u * u, u * v, v * v};
        for (int a = 0; a < terms; ++a)
            for (int b = 0; b < terms; ++b) N[a][b] += basis[k][a] * basis[k][b];
    }
    // Cholesky factor of the normal matrix; a pivot below 1e-10 of its diagonal is singular.
    double L[6][6] = {};
    for (int a = 0; a < terms; ++a) {
        for (int b = 0; b <= a; ++b) {
            double sum = N[a][b];
            for (int c = 0; c < b; ++c) sum -= L[a][c] * L[b][c];
            if (a == b) {
                if (sum <= 1e-10 * N[a][a]) return false;
                L[a][a] = std::sqrt(sum);
            } else {
                L[a][b] = sum / L[b][b];
            }
        }
    }
    const int nlc = n_loadcases();
    coefficients.assign(static_cast<size_t>(nlc * count * terms), 0.0);
    for (int lc = 1; lc <= nlc; ++lc)
        for (int c = 0; c < count; ++c) {
            double r[6] = {};
            for (size_t k = 0; k < patch.size(); ++k) {
                const double value = element_sample(patch[k], lc)[first + c];
                for (int a = 0; a < terms; ++a) r[a] += basis[k][a] * value;
            }
            for (int a = 0; a < terms; ++a) {
                for (int b = 0; b < a; ++b) r[a] -= L[a][b] * r[b];
                r[a] /= L[a][a];
            }
            for (int a = terms - 1; a >= 0; --a) {
                for (int b = a + 1; b < terms; ++b) r[a] -= L[b][a] * r[b];
                r[a] /= L[a][a];
            }
            std::copy(r, r + terms, coefficients.begin() + ((lc - 1) * count + c) * terms);
        }
    return true;
}

// The fitted polynomial (1, u, v[, u^2, u v, v^2]) with coefficients c at (u, v).
double fit_value(const double *c, int terms, double u, double v)
{
    const double basis[6] = {1.0, u, v, u * u, u * v, v * v};
    double value = 0.0;
    for (int a = 0; a < terms; ++a) value += c[a] * basis[a];
    return value;
}

double patch_size(const FEM_NODE *node, const std::vector<const FEM_TRIANGLE *> &patch)
{
    double h = 0.0;
    for (const FEM_TRIANGLE *t : patch)
        for (const FEM_NODE *corner : t->node) h = std::max(h, std::hypot(corner->x - node->x, corner->y - node->y));
    return h > 0.0 ? h : 1.0;
}

// True when the angles of the node's triangles at it make up the full turn (an inner node).
bool surrounded(const FEM_NODE *node)
{
    double turn = 0.0;
    for (int t = 0; t < node->n_triangles; ++t) {
        const FEM_TRIANGLE *tri = node->triangles[t];
        const int k = tri->node[0] == node ? 0 : tri->node[1] == node ? 1 : 2;
        const FEM_NODE *a = tri->node[(k + 1) % 3], *b = tri->node[(k + 2) % 3];
        const double ax = a->x - node->x, ay = a->y - node->y, bx = b->x - node->x, by = b->y - node->y;
        turn += std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
    }
    return std::fabs(turn - 2.0 * M_PI) < 1e-6;
}

struct RecoveryWork {
    std::vector<const FEM_TRIANGLE *> patch;
    std::vector<double> coefficients;
};

// Equilibrium shears at node `at` (per load case Q_x, Q_y into q) from the moments' fit with
// `terms` over the patch of node `centre` (its triangles, widened where too few); false when the
// patch cannot carry the polynomial.
bool moment_slopes(const FEM_NODE *centre, const FEM_NODE *at, int terms, RecoveryWork &w, double *q)
{
    patch_of(centre, false, w.patch);
    if (static_cast<int>(w.patch.size()) < 2 * terms) patch_of(centre, true, w.patch);
    const double h = patch_size(centre, w.patch);
    if (!patch_fit(centre, w.patch, terms, 0, 3, h, w.coefficients)) return false;
    const double u = (at->x - centre->x) / h, v = (at->y - centre->y) / h;
    const int nlc = n_loadcases();
    for (int lc = 0; lc < nlc; ++lc) {
        const double *mx = w.coefficients.data() + lc * 3 * terms;
        const double *my = mx + terms, *mxy = my + terms;
        // d/du and d/dv of c0 + c1 u + c2 v [+ c3 u^2 + c4 u v + c5 v^2]
        auto ddu = [&](const double *c) { return c[1] + (terms == 6 ? 2.0 * c[3] * u + c[4] * v : 0.0); };
        auto ddv = [&](const double *c) { return c[2] + (terms == 6 ? c[4] * u + 2.0 * c[5] * v : 0.0); };
        q[2 * lc] = (ddu(mx) + ddv(mxy)) / h;
        q[2 * lc + 1] = (ddu(mxy) + ddv(my)) / h;
    }
    return true;
}

// The node's shears from equilibrium: from the quadratic fit where the node's triangles close
// around it, else (at an edge, where the quadratic's slope would be an extrapolation) from the
// linear fit of its widened patch.
bool equilibrium_shears(const FEM_NODE *node, RecoveryWork &w, double *q)
{
    return (surrounded(node) && moment_slopes(node, node, 6, w, q)) || moment_slopes(node, node, 3, w, q);
}

void recover_node_shears(FEM_NODE *node, bool equilibrium, RecoveryWork &w)
{
    const int nlc = n_loadcases();
    auto slot = [&](int lc) { return node->results + (lc - 1) * fem_model.node_results + 3; };
    std::vector<double> q(static_cast<size_t>(2 * nlc));
    bool done = false;
    if (equilibrium) {
        done = equilibrium_shears(node, w, q.data());
    } else {
        // Material law: the linear fit of the triangles' own shear forces at their centroids.
        patch_of(node, false, w.patch);
        if (w.patch.size() < 6) patch_of(node, true, w.patch);
        done = patch_fit(node, w.patch, 3, 3, 2, patch_size(node, w.patch), w.coefficients);
        for (int k = 0; done && k < 2 * nlc; ++k) q[static_cast<size_t>(k)] = w.coefficients[static_cast<size_t>(3 * k)];
    }
    if (!done) {
        // No fit: the mean of the node's own triangles' shear forces.
        patch_of(node, false, w.patch);
        for (int lc = 1; lc <= nlc; ++lc)
            for (int c = 0; c < 2; ++c) {
                double &value = q[static_cast<size_t>(2 * (lc - 1) + c)];
                value = 0.0;
                for (const FEM_TRIANGLE *t : w.patch) value += element_sample(t, lc)[3 + c] / static_cast<double>(w.patch.size());
            }
    }
    for (int lc = 1; lc <= nlc; ++lc) {
        slot(lc)[0] = q[static_cast<size_t>(2 * (lc - 1))];
        slot(lc)[1] = q[static_cast<size_t>(2 * (lc - 1) + 1)];
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Wall node forces by patch recovery
//
// The wall triangle's forces n_xx, n_yy, n_xy are constant over it. A node's plain mean of its
// triangles' values is the field somewhere inside its patch, not at the node: at an edge, where
// all of a node's triangles lie on one side, it falls short of a field that grows towards the
// edge by about the field's slope times a third of the triangles' size (several per cent at a
// loaded edge and beside an opening at the program's default net). The node forces are instead
// read from the superconvergent patch recovery: a least-squares linear polynomial through the
// triangles' values at their centroids (where a constant-strain triangle's forces are closest to
// the true field) over the patch of an inner node, evaluated at the node. A patch centre is a node
// inside a single material region (the triangles around it close the full turn, all of one area
// and of one material) and on no input line or point, so that no patch reaches across an edge, a
// joint, a line load or support, or a change of material or thickness, where the field jumps or
// kinks. Every other node takes the mean of the fits of its neighbouring patch centres' patches,
// evaluated at it (the standard treatment of edge nodes); a node without such a neighbour takes,
// per material region around it, the linear fit over its own triangles widened by those of its
// neighbours in that region, and where even that cannot be fitted, the constant fit (its plain
// mean). The element forces themselves stay as they are; the support reactions and the joint
// forces come from the line elements and are not touched.

namespace {

const std::vector<char> *wall_centres = nullptr;

bool wall_centre(const FEM_NODE *node)
{
    return (*wall_centres)[static_cast<size_t>(node - fem_model.nodes)] != 0;
}

// True when the two triangles belong to the same area and material (the head of their samples).
bool same_region(const FEM_TRIANGLE *a, const FEM_TRIANGLE *b)
{
    const double *ha = triangle_samples(a), *hb = triangle_samples(b);
    return a->area == b->area && std::equal(ha, ha + sample_head(), hb);
}

bool is_wall_centre(const FEM_NODE *node)
{
    if (node->line || node->point || node->n_triangles < 3 || !surrounded(node)) return false;
    for (int t = 1; t < node->n_triangles; ++t)
        if (!same_region(node->triangles[t], node->triangles[0])) return false;
    return true;
}

// The linear fit of the wall forces over the patch of centre `centre`, evaluated at node `at`: per
// load case n_xx, n_yy, n_xy added to sum. The patch is the centre's triangles, widened by those of
// its neighbouring centres where fewer than six (a plane through four or five values follows the
// scatter of the triangles' forces: on a strip in bending it doubled the error at inner nodes).
// False when the patch cannot carry the plane.
bool add_centre_fit(const FEM_NODE *centre, const FEM_NODE *at, RecoveryWork &w, double *sum)
{
    patch_of(centre, false, w.patch);
    if (w.patch.size() < 6) patch_of(centre, true, w.patch, wall_centre);
    const double h = patch_size(centre, w.patch);
    if (!patch_fit(centre, w.patch, 3, 0, 3, h, w.coefficients)) return false;
    const double u = (at->x - centre->x) / h, v = (at->y - centre->y) / h;
    for (size_t k = 0; k < w.coefficients.size() / 3; ++k) sum[k] += fit_value(w.coefficients.data() + 3 * k, 3, u, v);
    return true;
}

// A node that is no patch centre, without a neighbouring centre: per material region around it,
// the fit of its triangles of that region widened by its neighbours' triangles of that region,
// linear where the patch carries it, else constant, at the node; added to sum. Returns the count
// of fits added.
int add_own_fits(const FEM_NODE *node, RecoveryWork &w, double *sum)
{
    int fits = 0;
    for (int r = 0; r < node->n_triangles; ++r) {
        const FEM_TRIANGLE *first = node->triangles[r];
        bool seen = false;
        for (int q = 0; q < r && !seen; ++q) seen = same_region(node->triangles[q], first);
        if (seen) continue;
        patch_of(node, true, w.patch);
        w.patch.erase(std::remove_if(w.patch.begin(), w.patch.end(),
                                     [&](const FEM_TRIANGLE *t) { return !same_region(t, first); }),
                      w.patch.end());
        const double h = patch_size(node, w.patch);
        for (int terms : {3, 1})
            if (patch_fit(node, w.patch, terms, 0, 3, h, w.coefficients)) {
                for (size_t k = 0; k < w.coefficients.size() / static_cast<size_t>(terms); ++k)
                    sum[k] += w.coefficients[k * static_cast<size_t>(terms)];
                ++fits;
                break;
            }
    }
    return fits;
}

void recover_wall_forces(FEM_NODE *node, RecoveryWork &w, std::vector<double> &sum, std::vector<const FEM_NODE *> &centres)
{
    std::fill(sum.begin(), sum.end(), 0.0);
    int fits = 0;
    if (wall_centre(node)) {
        fits = add_centre_fit(node, node, w, sum.data()) ? 1 : 0;
    } else {
        centres.clear();
        for (int t = 0; t < node->n_triangles; ++t)
            for (const FEM_NODE *corner : node->triangles[t]->node)
                if (corner != node && wall_centre(corner)) centres.push_back(corner);
        std::sort(centres.begin(), centres.end());
        centres.erase(std::unique(centres.begin(), centres.end()), centres.end());
        for (const FEM_NODE *centre : centres) fits += add_centre_fit(centre, node, w, sum.data()) ? 1 : 0;
    }
    if (fits == 0) fits = add_own_fits(node, w, sum.data());
    if (fits == 0) return;  // the plain mean stays
    const int nlc = n_loadcases();
    for (int lc = 1; lc <= nlc; ++lc)
        for (int c = 0; c < 3; ++c)
            node->results[(lc - 1) * fem_model.node_results + c] = sum[static_cast<size_t>(3 * (lc - 1) + c)] / fits;
}

void wall_node_recovery()
{
    std::vector<char> centres(static_cast<size_t>(fem_model.n_nodes), 0);
    for (FEM_NODE *n = fem_model.nodes; n; n = n->next)
        centres[static_cast<size_t>(n - fem_model.nodes)] = n->results && is_wall_centre(n) ? 1 : 0;
    wall_centres = &centres;
    RecoveryWork work;
    std::vector<double> sum(static_cast<size_t>(3 * n_loadcases()));
    std::vector<const FEM_NODE *> neighbours;
    for (FEM_NODE *n = fem_model.nodes; n; n = n->next)
        if (n->results && n->n_triangles > 0) recover_wall_forces(n, work, sum, neighbours);
    wall_centres = nullptr;
}

void plate_node_recovery()
{
    RecoveryWork work;
    for (FEM_NODE *n = fem_model.nodes; n; n = n->next) {
        if (!n->results || n->n_triangles <= 0) continue;
        bool equilibrium = fem_model.equilibrium_stress_mode == 1;
        for (int t = 0; t < n->n_triangles; ++t)
            equilibrium = equilibrium || triangle_samples(n->triangles[t])[0] != 0.0;
        recover_node_shears(n, equilibrium, work);
    }
}

}  // namespace

void Begin_Element_Samples(bool last_pass)
{
    // The block of an earlier recovery was returned at its end (or with the model's reset).
    element_samples = nullptr;
    element_sample_bytes = 0;
    if (fem_model.n_triangles <= 0 || (is_wall() && !last_pass)) return;
    element_sample_bytes = static_cast<long long>(sample_stride() * static_cast<size_t>(fem_model.n_triangles) * sizeof(double));
    element_samples = static_cast<double *>(FEM_Alloc(element_sample_bytes));
}

void Keep_Wall_Sample(const FEM_TRIANGLE *tri, const FEM_TRIANGLE_MATERIAL &m, int lc, const double *forces)
{
    double *head = triangle_samples(tri);
    if (!head) return;
    const double region[7] = {double(m.kind), m.E, m.E2, m.G, m.nu, m.angle, m.element_material ? m.t : 0.0};
    std::copy(region, region + 7, head);
    std::copy(forces, forces + 3, element_sample(tri, lc));
}

void Node_Patch_Recovery()
{
    if (!element_samples) return;
    if (is_wall())
        wall_node_recovery();
    else
        plate_node_recovery();
    FEM_Free(element_samples, element_sample_bytes);
    element_samples = nullptr;
    element_sample_bytes = 0;
}

// ---------------------------------------------------------------------------------------------
// Node results

void Add_Node_Results(FEM_NODE *node, int lc, const double *values, int first, int count)
{
    if (!node->results || node->n_triangles <= 0) return;
    double *r = node->results + (lc - 1) * fem_model.node_results + first;
    for (int i = 0; i < count; ++i) r[i] += values[i] / node->n_triangles;
}

// ---------------------------------------------------------------------------------------------
// Set-ups of the line elements, shared by their matrices and their results

namespace {

struct MembraneSupportSetup {
    FE_MEMBRANE_LINE_ELEMENT element;
    FE_SUPPORT support;
};

struct PlateSupportSetup {
    FE_PLATE_LINE_ELEMENT element;
    FE_PLATE_SUPPORT support;
};

// Line support of a wall: the springs k1, k2 on the two translations, k3 on the rotation.
void line_support_setup(const FEM_LINESUPPORT_ELEMENT *e, MembraneSupportSetup &s)
{
    double xy[4];
    line_coordinates(e->a, e->b, xy);
    FE_Init_Membrane_Line2(&s.element, xy, 2);
    FE_SPRING_TENSOR tensor;
    const int flags = FE_Spring_Tensor_Membrane(&tensor, &e->k[0], &e->k[2], 0.0);
    FE_Init_Membrane_Support(&s.element, &s.support, &tensor, flags);
}

// Line support of a plate: k1 across the plane, k2 and k3 on the two rotations.
void line_support_setup(const FEM_LINESUPPORT_ELEMENT *e, PlateSupportSetup &s)
{
    double xy[4];
    line_coordinates(e->a, e->b, xy);
    FE_Init_Plate_Line2(&s.element, xy, 2);
    FE_PLATE_SPRING_TENSOR tensor;
    const int flags = FE_Spring_Tensor_Plate(&tensor, &e->k[0], &e->k[1], 0.0);
    FE_Init_Plate_Support(&s.element, &s.support, &tensor, flags);
}

// Line spring of a wall, set up from node a and the partner of node b: spring values 1, 2 on the
// translations, 6 on the rotation.
void line_spring_setup(const FEM_SPRING_ELEMENT *e, MembraneSupportSetup &s)
{
    double xy[4];
    line_coordinates(e->a, e->b2, xy);
    FE_Init_Membrane_SpringLine2(&s.element, xy, 2);
    FE_SPRING_TENSOR tensor;
    const double pair[2] = {e->c[0], e->c[1]};
    const int flags = FE_Spring_Tensor_Membrane(&tensor, pair, &e->c[5], 0.0);
    FE_Init_Membrane_Support(&s.element, &s.support, &tensor, flags);
}

// Line spring of a plate, set up from nodes a and b: spring value 3 across the plane, 4 and 5 on
// the rotations.
void line_spring_setup(const FEM_SPRING_ELEMENT *e, PlateSupportSetup &s)
{
    double xy[4];
    line_coordinates(e->a, e->b, xy);
    FE_Init_Plate_SpringLine2(&s.element, xy, 2);
    FE_PLATE_SPRING_TENSOR tensor;
    const double pair[2] = {e->c[3], e->c[4]};
    const int flags = FE_Spring_Tensor_Plate(&tensor, &e->c[2], pair, 0.0);
    FE_Init_Plate_Support(&s.element, &s.support, &tensor, flags);
}

struct MembraneBeamSetup {
    FE_MEMBRANE_LINE_ELEMENT element;
    FE_MEMBRANE_BEAM beam;
};

struct PlateBeamSetup {
    FE_PLATE_LINE_ELEMENT element;
    FE_PLATE_BEAM_SECTION section;
};

// Wall beam: E I and E A from the section values 1, 3 and 5.
void beam_setup(const FEM_BEAM_ELEMENT *e, MembraneBeamSetup &s)
{
    double xy[4];
    line_coordinates(e->a, e->b, xy);
    FE_Init_Membrane_Line2(&s.element, xy, 2);
    double rigidities[2];
    const int flags = FE_Beam_Rigidities(rigidities, e->v[0], e->v[2], e->v[4]);
    FE_Init_Membrane_Beam(&s.element, &s.beam, rigidities, flags);
}

// Plate beam: the rigidities from the section values 1, 2, 4 and 6.
void beam_setup(const FEM_BEAM_ELEMENT *e, PlateBeamSetup &s)
{
    double xy[4];
    line_coordinates(e->a, e->b, xy);
    FE_Init_Plate_Line2(&s.element, xy, 2);
    double tensor[4];
    const int kind = FE_Plate_Beam_Rigidities(tensor, e->v[0], e->v[1], e->v[3], e->v[5]);
    FE_Init_Plate_Beam(&s.element, &s.section, tensor, kind);
}

// For every load case: the displacements of the element's nodes (three per node) go to
// `forces`, which writes six end forces; they are turned into the line's local system by
// `rotate` and stored as the six results of that load case.
template <class Forces, class Rotate>
void store_local_results(double *results, FEM_NODE *const *nodes, int count, Forces forces, Rotate rotate)
{
    const int nlc = n_loadcases();
    for (int lc = 1; lc <= nlc; ++lc) {
        double u[12], f[6] = {0, 0, 0, 0, 0, 0};
        gather_displacements(nodes, count, lc, u);
        forces(u, f);
        rotate(f);
        double *r = results + (lc - 1) * 6;
        for (int i = 0; i < 6; ++i) r[i] = f[i];
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Line supports

void Line_Support_Stiffness(FEM_LINESUPPORT_ELEMENT *e)
{
    if (is_wall()) {
        MembraneSupportSetup s;
        line_support_setup(e, s);
        FE_Membrane_Line_Support_Stiffness(&s.element, &s.support, e->matrix);
    } else {
        PlateSupportSetup s;
        line_support_setup(e, s);
        FE_Plate_Line_Support_Stiffness_Guarded(&s.element, &s.support, e->matrix);
    }
}

void Line_Support_Results(FEM_LINESUPPORT_ELEMENT *e)
{
    const double L = node_distance(e->a, e->b);
    const int nlc = n_loadcases();
    const int per = fem_model.linesupport_values;
    FEM_NODE *nodes[2] = {e->a, e->b};
    if (is_wall()) {
        MembraneSupportSetup s;
        line_support_setup(e, s);
        for (int lc = 1; lc <= nlc; ++lc) {
            double u[6], f[6] = {0, 0, 0, 0, 0, 0};
            gather_displacements(nodes, 2, lc, u);
            FE_Membrane_Support_Forces(&s.element, &s.support, u, 3, f, 3);
            double *r = e->results + (lc - 1) * per;
            for (int i = 0; i < 6; ++i) r[6 + i] = f[i];
            Add_Summary(1, lc, L * (f[0] + f[3]) / 2.0, L * (f[1] + f[4]) / 2.0, 0.0);
            FE_Rotate_Membrane_Line_Vectors(&s.element, f, 3, 2);
            for (int i = 0; i < 6; ++i) r[i] = f[i];
        }
    } else {
        PlateSupportSetup s;
        line_support_setup(e, s);
        for (int lc = 1; lc <= nlc; ++lc) {
            double u[6], f[6] = {0, 0, 0, 0, 0, 0};
            gather_displacements(nodes, 2, lc, u);
            FE_Plate_Support_Reactions(&s.element, &s.support, u, 3, f, 3);
            Add_Summary(1, lc, 0.0, 0.0, L * (f[0] + f[3]) / 2.0);
            FE_Rotate_Plate_Line_Vectors(&s.element, f, 3, 2);
            double *r = e->results + (lc - 1) * per;
            for (int i = 0; i < 6; ++i) r[i] = f[i];
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Beams

void Beam_Stiffness(FEM_BEAM_ELEMENT *e)
{
    if (is_wall()) {
        MembraneBeamSetup s;
        beam_setup(e, s);
        FE_Membrane_Beam_Stiffness(&s.element, &s.beam, e->matrix);
    } else {
        PlateBeamSetup s;
        beam_setup(e, s);
        FE_Plate_Beam_Stiffness(&s.element, &s.section, e->matrix);
    }
    Release_Beam_End(e);
}

bool Beam_Has_Release(const FEM_BEAM_ELEMENT *e)
{
    double f[3];
    return end_released(e, 0, f) || end_released(e, 1, f);
}

void Release_Beam_End(FEM_BEAM_ELEMENT *e)
{
    if (e->joint == 0) return;
    for (int end = 0; end < 2; ++end) {
        double f[3];
        if (!end_released(e, end, f)) continue;
        double K[6][6], T[3][3];
        unpack6(e->matrix, K);
        node_rotation(e->a, e->b, T);
        transform6(K, T, true);
        for (int j = 0; j < 3; ++j) {
            const int i = 3 * end + j;
            const double d = K[i][i];
            if (!(f[j] < 1.0) || !(d > 0.0)) continue;
            const double w = (1.0 - f[j]) / d;
            double col[6];
            for (int p = 0; p < 6; ++p) col[p] = K[p][i];
            for (int p = 0; p < 6; ++p)
                for (int q = 0; q < 6; ++q) K[p][q] -= w * col[p] * col[q];
        }
        transform6(K, T, false);
        pack6(K, e->matrix);
    }
}

void Beam_Results(FEM_BEAM_ELEMENT *e)
{
    FEM_NODE *nodes[2] = {e->a, e->b};
    if (Beam_Has_Release(e)) {
        // Released_Beam_Forces: the stored (released) matrix in the local system times the local
        // end displacements; node a's values negated.
        double K[6][6], T[3][3];
        unpack6(e->matrix, K);
        node_rotation(e->a, e->b, T);
        transform6(K, T, true);
        const int nlc = n_loadcases();
        for (int lc = 1; lc <= nlc; ++lc) {
            double u[6], ul[6], f[6];
            gather_displacements(nodes, 2, lc, u);
            for (int n = 0; n < 2; ++n)
                for (int i = 0; i < 3; ++i) {
                    double s = 0.0;
                    for (int k = 0; k < 3; ++k) s += T[i][k] * u[3 * n + k];
                    ul[3 * n + i] = s;
                }
            for (int i = 0; i < 6; ++i) {
                double s = 0.0;
                for (int k = 0; k < 6; ++k) s += K[i][k] * ul[k];
                f[i] = s;
            }
            if (is_wall()) {
                for (int i = 0; i < 3; ++i) f[i] = -f[i];
            } else {
                f[1] = -f[1];
                f[2] = -f[2];
            }
            double *r = e->results + (lc - 1) * 6;
            for (int i = 0; i < 6; ++i) r[i] = f[i];
        }
        return;
    }
    if (is_wall()) {
        MembraneBeamSetup s;
        beam_setup(e, s);
        store_local_results(
            e->results, nodes, 2, [&](const double *u, double *f) { FE_Membrane_Beam_Forces(&s.element, &s.beam, u, 3, f, 3); },
            [&](double *f) { FE_Rotate_Membrane_Line_Vectors(&s.element, f, 3, 2); });
    } else {
        PlateBeamSetup s;
        beam_setup(e, s);
        store_local_results(
            e->results, nodes, 2, [&](const double *u, double *f) { FE_Plate_Beam_Results(&s.element, &s.section, u, 3, f, 3); },
            [&](double *f) { FE_Rotate_Plate_Line_Vectors(&s.element, f, 3, 2); });
    }
}

// ---------------------------------------------------------------------------------------------
// Chains: axial springs of rigidity value 1 x value 2 over the segment length, on u and v.

namespace {
bool chain_constants(const FEM_CHAIN_ELEMENT *e, double *k, double *c, double *s)
{
    const double L = node_distance(e->a, e->b);
    if (!(L > 0.0)) return false;
    *k = e->v[0] * e->v[1] / L;
    *c = (e->b->x - e->a->x) / L;
    *s = (e->b->y - e->a->y) / L;
    return true;
}
}  // namespace

void Chain_Stiffness(FEM_CHAIN_ELEMENT *e)
{
    double *K = e->matrix;
    for (int i = 0; i < 21; ++i) K[i] = 0.0;
    double k, c, s;
    if (!chain_constants(e, &k, &c, &s)) return;
    // Packed (i, j) at i + j (j + 1) / 2 with the freedoms u_a = 0, v_a = 1, u_b = 3, v_b = 4.
    K[0] = k * c * c;    // (0, 0)
    K[1] = k * c * s;    // (0, 1)
    K[2] = k * s * s;    // (1, 1)
    K[6] = -k * c * c;   // (0, 3)
    K[7] = -k * c * s;   // (1, 3)
    K[9] = k * c * c;    // (3, 3)
    K[10] = -k * c * s;  // (0, 4)
    K[11] = -k * s * s;  // (1, 4)
    K[13] = k * c * s;   // (3, 4)
    K[14] = k * s * s;   // (4, 4)
}

void Chain_Forces(FEM_CHAIN_ELEMENT *e)
{
    const int nlc = n_loadcases();
    double k = 0.0, c = 0.0, s = 0.0;
    const bool ok = chain_constants(e, &k, &c, &s);
    for (int lc = 1; lc <= nlc; ++lc) {
        double N = 0.0;
        if (ok) {
            const double du = Node_Displacement(e->b, 0, lc) - Node_Displacement(e->a, 0, lc);
            const double dv = Node_Displacement(e->b, 1, lc) - Node_Displacement(e->a, 1, lc);
            N = k * (c * du + s * dv);
        }
        e->force[lc - 1] = N;
    }
}

// ---------------------------------------------------------------------------------------------
// Line springs: nodes a, b on the first side, a', b' their partners.

void Line_Spring_Stiffness(FEM_SPRING_ELEMENT *e)
{
    if (is_wall()) {
        MembraneSupportSetup s;
        line_spring_setup(e, s);
        FE_Membrane_Spring_Stiffness(&s.element, &s.support, e->matrix);
    } else {
        PlateSupportSetup s;
        line_spring_setup(e, s);
        FE_Plate_Spring_Line_Stiffness(&s.element, &s.support, e->matrix);
    }
}

void Line_Spring_Results(FEM_SPRING_ELEMENT *e)
{
    FEM_NODE *order[4] = {e->a2, e->b2, e->a, e->b};
    if (is_wall()) {
        MembraneSupportSetup s;
        line_spring_setup(e, s);
        store_local_results(
            e->results, order, 4,
            [&](const double *u, double *f) { FE_Membrane_Spring_Forces(&s.element, &s.support, u, 3, f, 3); },
            [&](double *f) { FE_Rotate_Membrane_Line_Vectors(&s.element, f, 3, 2); });
    } else {
        PlateSupportSetup s;
        line_spring_setup(e, s);
        store_local_results(
            e->results, order, 4,
            [&](const double *u, double *f) { FE_Plate_Spring_Line_Results(&s.element, &s.support, u, 3, f, 3); },
            [&](double *f) { FE_Rotate_Plate_Line_Vectors(&s.element, f, 3, 2); });
    }
}

// ---------------------------------------------------------------------------------------------
// Line-load edges

void Line_To_Global(const FEM_NODE *a, const FEM_NODE *b, double *pa, double *pb)
{
    const double L = node_distance(a, b);
    if (!(L > 0.0)) return;
    const double c = (b->x - a->x) / L, s = (b->y - a->y) / L;
    const double along = *pa, across = *pb;
    *pa = along * c - across * s;
    *pb = along * s + across * c;
}

void Global_To_Line(const FEM_NODE *a, const FEM_NODE *b, double *pa, double *pb)
{
    const double L = node_distance(a, b);
    if (!(L > 0.0)) return;
    const double c = (b->x - a->x) / L, s = (b->y - a->y) / L;
    const double x = *pa, y = *pb;
    *pa = x * c + y * s;
    *pb = y * c - x * s;
}

void Line_Load_Vector(FEM_LINELOAD_EDGE *e, double out[6])
{
    const double L = node_distance(e->a, e->b);
    double xy[4];
    line_coordinates(e->a, e->b, xy);
    double q[6];
    for (int i = 0; i < 6; ++i) out[i] = 0.0;
    if (is_wall()) {
        q[0] = e->s[0];
        q[1] = e->s[1];
        q[2] = e->s[5];
        q[3] = e->e[0];
        q[4] = e->e[1];
        q[5] = e->e[5];
        if (e->direction == 1) {
            Line_To_Global(e->a, e->b, &q[0], &q[1]);
            Line_To_Global(e->a, e->b, &q[3], &q[4]);
        }
        Add_Summary(0, e->lc, L * (q[0] + q[3]) / 2.0, L * (q[1] + q[4]) / 2.0, 0.0);
        FE_MEMBRANE_LINE_ELEMENT element;
        FE_Init_Membrane_Line2(&element, xy, 2);
        FE_Membrane_Line_Load(&element, q, 3, out);
    } else {
        q[0] = e->s[2];
        q[1] = e->s[4];
        q[2] = e->s[3];
        q[3] = e->e[2];
        q[4] = e->e[4];
        q[5] = e->e[3];
        if (e->direction != 0) {
            Line_To_Global(e->a, e->b, &q[1], &q[2]);
            Line_To_Global(e->a, e->b, &q[4], &q[5]);
        }
        Add_Summary(0, e->lc, 0.0, 0.0, L * (q[0] + q[3]) / 2.0);
        FE_PLATE_LINE_ELEMENT element;
        FE_Init_Plate_Line2(&element, xy, 2);
        FE_Plate_Line2_Load(&element, q, 3, out);
    }
}

// ---------------------------------------------------------------------------------------------
// Model check before the solver

int Check_Element_Model()
{
    FEM_MODEL &m = fem_model;
    if (m.n_materials < 1) {
        printf("Keine Materialdaten (MATERIAL) in der Eingabe\n");
        return 0;
    }
    for (int i = 0; i < m.n_materials; ++i) {
        if (m.materials[i].kind < 0 || m.materials[i].kind > 3) {
            printf("MATERIAL %d: unbekannte Materialart %d\n", m.materials[i].id, m.materials[i].kind);
            return 0;
        }
    }
    // An element material carries E, nu, t, four further values and the three orthotropic values
    // of kind 1; the shear values that kinds 2 and 3 need are not part of the record.
    for (const FEM_ELEMENTMATERIAL *em = m.elementmaterials.head; em; em = em->next) {
        if (em->kind != 0 && em->kind != 1) {
            printf("ELEMENTMATERIAL: Element %d hat Materialart %d; erlaubt sind nur 0 und 1\n", em->triangle,
                   em->kind);
            return 0;
        }
    }
    for (const FEM_TRIANGLE *t = m.triangles; t; t = t->next) {
        double xs, ys, A;
        Triangle_Centroid_Area(t, &xs, &ys, &A);
        if (!(A > 0.0)) {
            printf("Element %d: Dreieck %d-%d-%d hat keine positive Flaeche (%g)\n", t->number,
                   t->node[0]->number, t->node[1]->number, t->node[2]->number, A);
            return 0;
        }
    }
    return 1;
}
