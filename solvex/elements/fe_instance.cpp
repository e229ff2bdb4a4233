// Element instances and their constraint blocks (see fe_instance.h).
#include "solvex/elements/fe_instance.h"

#include "solvex/elements/fe_kernels.h"

#include <cmath>

namespace {

struct Edge
{
    double dx, dy; // edge vector
    double r;      // 1/L, 0 for L = 0
    double L, c, s;
};

Edge make_edge(double dx, double dy)
{
    Edge e;
    e.dx = dx;
    e.dy = dy;
    e.L = std::sqrt(dx * dx + dy * dy);
    if (e.L != 0.0) {
        e.r = 1.0 / e.L;
        e.c = dx / e.L;
        e.s = dy / e.L;
    } else {
        e.r = e.c = e.s = 0.0;
    }
    return e;
}

// Slopes at the mid-side node: tangential slope from the cubic Hermite deflection along the
// edge, normal slope linear.
void dkt_slope_block(const Edge &e, double *b)
{
    const double c = e.c, s = e.s;
    const double cc = 0.5 - 0.75 * c * c, cs = -0.75 * c * s, ss = 0.5 - 0.75 * s * s;
    const double bx = 1.5 * c * e.r, by = 1.5 * s * e.r;
    const double block[12] = {-bx, cc, cs, -by, cs, ss, bx, cc, cs, by, cs, ss};
    for (int k = 0; k < 12; ++k)
        b[k] = block[k];
}

// Deflection at the two third points: cubic Hermite interpolation with the end slopes entering
// through the edge vector.
void dkt_deflection_block(const Edge &e, double *b)
{
    const double a20 = 20.0 / 27.0, a7 = 7.0 / 27.0, a4 = 4.0 / 27.0, a2 = 2.0 / 27.0;
    const double block[12] = {a20, a4 * e.dx, a4 * e.dy,  a7,  a2 * e.dx,  a2 * e.dy,
                              a7,  -a2 * e.dx, -a2 * e.dy, a20, -a4 * e.dx, -a4 * e.dy};
    for (int k = 0; k < 12; ++k)
        b[k] = block[k];
}

// Linked interpolation of the shear plate's mid-side deflection (6 of the edge's 12 values).
void linked_deflection_block(const Edge &e, double *b)
{
    b[0] = 0.5;
    b[1] = e.dx / 8.0;
    b[2] = e.dy / 8.0;
    b[3] = 0.5;
    b[4] = -e.dx / 8.0;
    b[5] = -e.dy / 8.0;
}

// Coefficients of the tangential shear strain of an edge in the freedoms of its two nodes:
// gamma_s = (w_j - w_i)/L - (c (bx_i + bx_j) + s (by_i + by_j))/2.
void edge_shear(const Edge &e, double gi[3], double gj[3])
{
    gi[0] = -e.r;
    gi[1] = -0.5 * e.c;
    gi[2] = -0.5 * e.s;
    gj[0] = e.r;
    gj[1] = -0.5 * e.c;
    gj[2] = -0.5 * e.s;
}

// Shear strain (gamma_x, gamma_y) at a corner from the tangential strains of its incoming edge
// (previous node p to the corner k) and outgoing edge (k to the next node n); coefficients for
// p, k, n, each gamma_x then gamma_y, each (w, beta_x, beta_y). Parallel edges give zeros.
void shear_corner_block(const Edge &in, const Edge &out, double *b)
{
    FE_Vec_Zero(b, 18);
    const double det = in.c * out.s - in.s * out.c;
    if (det == 0.0)
        return;
    double in_p[3], in_k[3], out_k[3], out_n[3];
    edge_shear(in, in_p, in_k);
    edge_shear(out, out_k, out_n);
    // gamma_x = (s_n g_in - s_p g_out)/det, gamma_y = (c_p g_out - c_n g_in)/det.
    const double xin = out.s / det, xout = -in.s / det;
    const double yin = -out.c / det, yout = in.c / det;
    for (int f = 0; f < 3; ++f) {
        b[0 + f] = xin * in_p[f];
        b[3 + f] = yin * in_p[f];
        b[6 + f] = xin * in_k[f] + xout * out_k[f];
        b[9 + f] = yin * in_k[f] + yout * out_k[f];
        b[12 + f] = xout * out_n[f];
        b[15 + f] = yout * out_n[f];
    }
}

// Drilling rotation at the mid-side node: the slope of the cubic normal displacement,
// omega_mid = 1.5/L (un_j - un_i) - (omega_i + omega_j)/4 with un = -s u + c v.
void drilling_block(const Edge &e, double *b)
{
    const double ps = 1.5 * e.s * e.r, pc = 1.5 * e.c * e.r;
    const double block[6] = {ps, -pc, -0.25, -ps, pc, -0.25};
    for (int k = 0; k < 6; ++k)
        b[k] = block[k];
}

// Displacements at the two third points: tangential displacement linear, normal displacement
// cubic Hermite with the drilling rotations as end slopes.
void membrane_displacement_block(const Edge &e, double *b)
{
    const double c = e.c, s = e.s, L = e.L;
    const double k2 = 2.0 / 27.0, k4 = 4.0 / 27.0;
    const double a20 = 20.0 / 27.0, a7 = 7.0 / 27.0;
    const double block[24] = {
        // node i, first third point (u, v), second third point (u, v)
        a20 - k2 * c * c, -k2 * c * s, -k4 * L * s,
        -k2 * c * s, a20 - k2 * s * s, k4 * L * c,
        a7 + k2 * c * c, k2 * c * s, -k2 * L * s,
        k2 * c * s, a7 + k2 * s * s, k2 * L * c,
        // node j, first third point (u, v), second third point (u, v)
        a7 + k2 * c * c, k2 * c * s, k2 * L * s,
        k2 * c * s, a7 + k2 * s * s, -k2 * L * c,
        a20 - k2 * c * c, -k2 * c * s, k4 * L * s,
        -k2 * c * s, a20 - k2 * s * s, -k4 * L * c,
    };
    for (int k = 0; k < 24; ++k)
        b[k] = block[k];
}

void store_header(FE_INSTANCE *instance, const FE_ELEMENT *record, int size1, int size2)
{
    FE_Store_Pointer(&instance->element, record);
    FE_Store_Pointer(&instance->field1, record->field1);
    FE_Store_Pointer(&instance->field2, record->field2);
    FE_Store_Pointer(&instance->field3, record->field3);
    FE_Store_Pointer(&instance->field4, record->field4);
    instance->position1 = 0;
    instance->position2 = static_cast<short>(size1);
    instance->position4 = static_cast<short>(size1 + size2);
}

void triangle_edges(const FE_TRI_GEOMETRY *tri, Edge edges[3])
{
    edges[0] = make_edge(tri->x21, tri->y21);
    edges[1] = make_edge(tri->x31 - tri->x21, tri->y31 - tri->y21);
    edges[2] = make_edge(-tri->x31, -tri->y31);
}

void quad_edges(const double *corners, Edge edges[4])
{
    for (int k = 0; k < 4; ++k) {
        const int m = (k + 1) % 4;
        edges[k] = make_edge(corners[2 * m] - corners[2 * k], corners[2 * m + 1] - corners[2 * k + 1]);
    }
}

void plate_edge_blocks(FE_INSTANCE *instance, const Edge *edges, int count)
{
    double *b1 = instance->blocks + instance->position1;
    double *b2 = instance->blocks + instance->position2;
    for (int k = 0; k < count; ++k) {
        dkt_slope_block(edges[k], b1 + 12 * k);
        dkt_deflection_block(edges[k], b2 + 12 * k);
    }
}

void membrane_edge_blocks(FE_INSTANCE *instance, const Edge *edges, int count)
{
    double *b1 = instance->blocks + instance->position1;
    double *b2 = instance->blocks + instance->position2;
    for (int k = 0; k < count; ++k) {
        drilling_block(edges[k], b1 + 6 * k);
        membrane_displacement_block(edges[k], b2 + 24 * k);
    }
}

} // namespace

void FE_Init_Plate_Tri3_Instance(FE_INSTANCE *instance, const FE_ELEMENT *record,
                                 const FE_TRI_GEOMETRY *tri)
{
    FE_Vec_Zero(instance->blocks, FE_INSTANCE_BLOCK_VALUES);
    store_header(instance, record, 36, 36);
    Edge edges[3];
    triangle_edges(tri, edges);
    if (record == FE_SHEAR_PLATE_TRI3) {
        double *b1 = instance->blocks + instance->position1;
        double *b2 = instance->blocks + instance->position2;
        for (int k = 0; k < 3; ++k) {
            dkt_slope_block(edges[k], b1 + 12 * k);
            linked_deflection_block(edges[k], b2 + 12 * k);
        }
    } else {
        plate_edge_blocks(instance, edges, 3);
    }
    double *b4 = instance->blocks + instance->position4;
    for (int k = 0; k < 3; ++k)
        shear_corner_block(edges[(k + 2) % 3], edges[k], b4 + 18 * k);
}

void FE_Init_Plate_Quad4_Instance(FE_INSTANCE *instance, const FE_ELEMENT *record,
                                  const double *corners)
{
    FE_Vec_Zero(instance->blocks, FE_INSTANCE_BLOCK_VALUES);
    store_header(instance, record, 48, 48);
    Edge edges[4];
    quad_edges(corners, edges);
    plate_edge_blocks(instance, edges, 4);
}

void FE_Init_Plate_Line2_Instance(FE_INSTANCE *instance, const FE_ELEMENT *record,
                                  const FE_LINE_GEOMETRY *line)
{
    FE_Vec_Zero(instance->blocks, FE_INSTANCE_BLOCK_VALUES);
    store_header(instance, record, 12, 12);
    const Edge edge = make_edge(line->dx, line->dy);
    plate_edge_blocks(instance, &edge, 1);
}

void FE_Init_Membrane_Tri3_Instance(FE_INSTANCE *instance, const FE_ELEMENT *record,
                                    const FE_TRI_GEOMETRY *tri)
{
    FE_Vec_Zero(instance->blocks, FE_INSTANCE_BLOCK_VALUES);
    store_header(instance, record, 18, 72);
    Edge edges[3];
    triangle_edges(tri, edges);
    membrane_edge_blocks(instance, edges, 3);
}

void FE_Init_Membrane_Quad4_Instance(FE_INSTANCE *instance, const FE_ELEMENT *record,
                                     const double *corners)
{
    FE_Vec_Zero(instance->blocks, FE_INSTANCE_BLOCK_VALUES);
    store_header(instance, record, 24, 96);
    Edge edges[4];
    quad_edges(corners, edges);
    membrane_edge_blocks(instance, edges, 4);
}

void FE_Init_Membrane_Line2_Instance(FE_INSTANCE *instance, const FE_ELEMENT *record,
                                     const FE_LINE_GEOMETRY *line)
{
    FE_Vec_Zero(instance->blocks, FE_INSTANCE_BLOCK_VALUES);
    store_header(instance, record, 6, 24);
    const Edge edge = make_edge(line->dx, line->dy);
    membrane_edge_blocks(instance, &edge, 1);
}
