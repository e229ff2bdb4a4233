// Field operators and element projection (see fe_field.h).
#include "solvex/elements/fe_field.h"

#include "solvex/elements/fe_geometry.h"
#include "solvex/elements/fe_kernels.h"
#include "solvex/elements/fe_memory.h"

namespace {

int nodes_of(const FE_FIELD_TYPE *type)
{
    return type->gdesc.nodes;
}
// The freedoms are spread evenly over the nodes, so the quotient is exact: 12 freedoms on 6 nodes
// give 2 components.
int components_of(const FE_FIELD_TYPE *type)
{
    return type->gdesc.freedoms / type->gdesc.nodes;
}
int dims_of(const FE_FIELD_TYPE *type)
{
    return type->gdesc.topo_dim;
}
// Counts the node pairs (i, j) with i <= j, diagonal included; 6 nodes give 6 * 7 / 2 = 21 blocks.
int pairs_of(const FE_FIELD_TYPE *type)
{
    const int n = nodes_of(type);
    return n * (n + 1) / 2;
}

// Membership is decided by the address of the record, not by its contents. A membrane record
// missing from this list would get the field 1 offset of a plate in field_role.
bool is_membrane(const FE_ELEMENT *record)
{
    return record == FE_FF_MEMBRANE_TRI3 || record == FE_FF_MEMBRANE_TRI3_LINEAR ||
           record == FE_FF_MEMBRANE_QUAD4 || record == FE_FF_MEMBRANE_LINE2;
}

// How the nodes of one field of an instance follow from the element freedoms.
struct Role
{
    const FE_FIELD_TYPE *type;
    // Borrowed from the instance, already moved to the start of this field's blocks; a Role must
    // not outlive its instance.
    const double *blocks;
    int offset; // first element freedom of a corner node that the field takes directly
    // Zero means that every field node is a corner, and then no constraint block is read outside
    // corner mode.
    int inner;  // inner nodes per edge
    int stride; // values per edge block (per corner block in corner mode)
    // When set, a field node depends on its own corner and on both neighbouring corners; otherwise
    // it is a corner copy or depends on the two ends of its edge.
    bool corner_mode;
};

// Collects what build_transformation needs for one field. Every number other than 1 and 2 selects
// field 4, so the caller must know that the instance has that field before its type is used.
Role field_role(const FE_INSTANCE *instance, int field)
{
    const FE_ELEMENT *record = instance->element;
    const bool membrane = is_membrane(record);
    Role role{};
    if (field == 1) {
        role.type = instance->field1;
        role.blocks = instance->blocks + instance->position1;
        // Within a corner's freedoms, field 1 starts at freedom 2 on membranes and at freedom 1 on
        // plates; field 2 starts at 0 in both families.
        role.offset = membrane ? 2 : 1;
        role.inner = record->inner1;
        role.stride = record->block_stride1;
    } else if (field == 2) {
        role.type = instance->field2;
        role.blocks = instance->blocks + instance->position2;
        role.offset = 0;
        role.inner = record->inner2;
        role.stride = record->block_stride2;
    } else {
        role.type = instance->field4;
        role.blocks = instance->blocks + instance->position4;
        role.stride = record->block_stride4;
        // Offset and inner keep the zeros of the initialiser, since corner mode reads neither.
        role.corner_mode = true;
    }
    return role;
}

// T (field freedoms x element freedoms, row-major): row r = field node p, component a.
void build_transformation(const FE_INSTANCE *instance, const Role &role, double *T)
{
    const FE_ELEMENT *record = instance->element;
    const int m = record->freedoms;
    const int n = nodes_of(role.type);
    const int c = components_of(role.type);
    const int corners = record->corners;
    const int cs = record->corner_stride;
    // Only the coupled entries are assigned below, so all others must be zero beforehand.
    FE_Vec_Zero(T, n * c * m);
    for (int p = 0; p < n; ++p)
        for (int a = 0; a < c; ++a) {
            double *row = T + (p * c + a) * m;
            if (role.corner_mode) {
                // Previous, own and next corner, wrapping around the boundary: with 3 corners,
                // node 0 takes corners 2, 0 and 1.
                const int nodes[3] = {(p + corners - 1) % corners, p, (p + 1) % corners};
                // A corner block holds c rows of three coefficients for each of these corners in
                // turn. With c = 2, the second component at the next corner starts at (2 * 2 + 1)
                // * 3 = 15.
                for (int l = 0; l < 3; ++l)
                    for (int f = 0; f < 3; ++f)
                        row[nodes[l] * cs + f] =
                            role.blocks[p * role.stride + (l * c + a) * 3 + f];
                continue;
            }
            // Field nodes run around the boundary as a corner followed by its edge's inner nodes,
            // so corners are the multiples of step. With one inner node, nodes 0, 2, 4 are corners
            // 0, 1, 2 and nodes 1, 3, 5 lie on edges 0, 1, 2.
            const int step = role.inner + 1;
            if (p % step == 0) {
                // A corner node copies the element freedoms directly, hence a unit entry and no
                // block.
                row[(p / step) * cs + role.offset + a] = 1.0;
                continue;
            }
            const int e = p / step;
            const int k = p % step - 1;
            const int i = e;
            // The modulo closes the boundary: on a triangle, edge 2 runs from corner 2 back to
            // corner 0. On a line, edge 0 joins corners 0 and 1.
            const int j = (e + 1) % corners;
            const double *block = role.blocks + e * role.stride;
            // An edge block first lists the rows of all inner nodes for the start corner, then the
            // same rows for the end corner, each row with three coefficients. With inner = 2 and c
            // = 2, the end-corner row of k = 1, a = 0 starts at ((2 + 1) * 2) * 3 = 18.
            for (int f = 0; f < 3; ++f) {
                row[i * cs + f] = block[((0 * role.inner + k) * c + a) * 3 + f];
                row[j * cs + f] = block[((1 * role.inner + k) * c + a) * 3 + f];
            }
        }
}

// Node and local index of each element freedom, from the record's descriptor layout.
struct FreedomMap
{
    // Indexed by element freedom, so a record used here may have at most 16 freedoms.
    int node[16];
    int local[16];
};

// Inverts the layout, which gives the first freedom of each node: entry node_offsets[node] + f
// receives the pair (node, f). The descriptor must already have its layout selected, because its
// tables are null until then.
void freedom_map(const FE_ELEMENT *record, FreedomMap &map)
{
    const FE_GDESC *g = record->gdesc;
    for (int node = 0; node < g->nodes; ++node)
        for (int f = 0; f < g->counts[node]; ++f) {
            map.node[g->node_offsets[node] + f] = node;
            map.local[g->node_offsets[node] + f] = f;
        }
}

// Field-matrix entry (r, s) from node-pair block storage.
double field_entry(const double *K, int c, int r, int s)
{
    // Splits each freedom into node and component. With c = 2, r = 1 and s = 4 become node 0,
    // component 1 and node 2, component 0, at position 1 of the block of pair (0, 2).
    const int p = r / c, q = s / c;
    if (p <= q)
        return K[FE_Packed_Index(p, q) * c * c + r % c + c * (s % c)];
    // Only pairs with p <= q are stored, so the entry is read from the mirrored pair with its
    // components swapped as well. This relies on the field matrix being symmetric.
    return K[FE_Packed_Index(q, p) * c * c + s % c + c * (r % c)];
}

} // namespace

// --- field-type operators ---

void FE_Field_Stiffness(const FE_FIELD_TYPE *type, const double *G, double *out)
{
    // G is indexed (alpha, beta, a, b) with b running fastest, c * c * D * D values in all. It
    // must be symmetric under exchanging (alpha, a) with (beta, b), because only pairs i <= j are
    // computed and readers mirror the rest.
    const int n = nodes_of(type), c = components_of(type), D = dims_of(type);
    const FE_TABLE *table = type->tables->int_ds_ds;
    // Without a table of integrals the result is a zero matrix, so a later projection adds
    // nothing.
    if (table == nullptr) {
        FE_Vec_Zero(out, pairs_of(type) * c * c);
        return;
    }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) {
            const int P = FE_Packed_Index(i, j);
            // Each pair owns D * D integrals; index a belongs to the derivative of node i and b to
            // that of node j, matching the last two indices of G.
            const double *ints = table->values + P * D * D;
            double *block = out + P * c * c;
            for (int beta = 0; beta < c; ++beta)
                for (int alpha = 0; alpha < c; ++alpha) {
                    double sum = 0.0;
                    for (int b = 0; b < D; ++b)
                        for (int a = 0; a < D; ++a)
                            sum += G[((alpha * c + beta) * D + a) * D + b] * ints[a + D * b];
                    // The block is stored by columns, with the component of the lower-numbered
                    // node running fastest, as field_entry expects. Diagonal blocks are written in
                    // full.
                    block[alpha + c * beta] = sum;
                }
        }
}

void FE_Field_Mass(const FE_FIELD_TYPE *type, const double *M, double *out)
{
    // Here the coupling between two nodes is one scalar integral, so each block is the c x c
    // matrix M, read by rows, scaled by that integral.
    const int n = nodes_of(type), c = components_of(type);
    const FE_TABLE *table = type->tables->int_s_s;
    if (table == nullptr) {
        FE_Vec_Zero(out, pairs_of(type) * c * c);
        return;
    }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) {
            const int P = FE_Packed_Index(i, j);
            double *block = out + P * c * c;
            for (int beta = 0; beta < c; ++beta)
                for (int alpha = 0; alpha < c; ++alpha)
                    block[alpha + c * beta] = M[alpha * c + beta] * table->values[P];
        }
}

void FE_Field_Load(const FE_FIELD_TYPE *type, const double *q, int q_stride, double *out,
                   int basis_terms)
{
    // Row k of q holds the coefficients of basis function k, one per component. The integrals are
    // those of the reference element and no length or area factor is applied here.
    const int n = nodes_of(type), c = components_of(type);
    FE_Vec_Zero(out, n * c);
    const FE_TABLE *table = type->tables->int_s_basis;
    if (table == nullptr)
        return;
    for (int i = 0; i < n; ++i)
        for (int alpha = 0; alpha < c; ++alpha) {
            double sum = 0.0;
            // Terms beyond the table's basis are ignored, and fewer terms give a simpler load: on
            // a line, one term is a uniform load and two add the part linear in xi.
            for (int k = 0; k < basis_terms && k < table->rows; ++k)
                sum += q[k * q_stride + alpha] * table->values[k * n + i];
            out[i * c + alpha] = sum;
        }
}

namespace {

// F_i = sum over the mapped nodes x_j of the line or area type `nodes_type` of N_i(x_j) times
// w_j, w_j(alpha) = sum over k of q_k(alpha) times the integral of B_k N_j of `nodes_type`.
void load_through_nodes(const FE_FIELD_TYPE *type, const FE_FIELD_TYPE *nodes_type,
                        const double *vertices, int simplex, const double *q, int q_stride,
                        double *out, int basis_terms)
{
    // The load is first turned into nodal forces on the mapped piece, and these are then carried
    // to the nodes of `type` by its shape functions at the mapped positions. This equals the
    // integral over the piece whenever the functions of `nodes_type` reproduce those of `type` on
    // it.
    const int n = nodes_of(type), c = components_of(type), D = dims_of(type);
    // Cleared before the table check, so that a shape without the needed tables yields zero
    // forces; the final step also adds into this array.
    FE_Vec_Zero(out, n * c);
    const FE_TABLE *ints = nodes_type->tables->int_s_basis;
    const FE_TABLE *points = nodes_type->tables->node_points;
    if (ints == nullptr || points == nullptr || type->tables->polynom == nullptr)
        return;
    const int nj = nodes_of(nodes_type);
    FE_WorkArray mapped(nj * D);
    FE_WorkArray w(nj * c);
    // Places the reference nodes of `nodes_type` in the coordinates of `type`. The vertices are
    // therefore given in reference coordinates of `type`, D values each, simplex + 1 of them.
    FE_Barycentric_Map(simplex, vertices, D, points->values, points->row_length, mapped.data(), D,
                       D, nj);
    // These are the forces FE_Field_Load would give on `nodes_type`, but with the component count
    // of `type`.
    for (int j = 0; j < nj; ++j)
        for (int alpha = 0; alpha < c; ++alpha) {
            double sum = 0.0;
            for (int k = 0; k < basis_terms && k < ints->rows; ++k)
                sum += q[k * q_stride + alpha] * ints->values[k * nj + j];
            w.data()[j * c + alpha] = sum;
        }
    FE_Shape_Values_Times(type->tables->polynom, mapped.data(), D, w.data(), c, c, nj, out, c);
}

} // namespace

void FE_Field_Load_Subarea(const FE_FIELD_TYPE *type, const double *points, int point_stride,
                           const double *q, int q_stride, double *out, int basis_terms)
{
    // Vertices in the order of the barycentric map: the xi end, the eta end, then the origin,
    // which carries the remaining coordinate.
    const double vertices[6] = {points[point_stride],     points[point_stride + 1],
                                points[2 * point_stride], points[2 * point_stride + 1],
                                points[0],                points[1]};
    // The same type serves as target and as integration element. The load coefficients refer to
    // the coordinates of the subarea: the first point is its origin, the second its xi end, the
    // third its eta end.
    load_through_nodes(type, type, vertices, 2, q, q_stride, out, basis_terms);
}

void FE_Field_Load_Subline(const FE_FIELD_TYPE *type, const double *points, int point_stride,
                           const double *q, int q_stride, double *out, int basis_terms)
{
    // The matching line type comes from the family; without one, no integration along a line is
    // possible and the forces are zero.
    const FE_FIELD_TYPE *line = type->family != nullptr ? type->family->types[1] : nullptr;
    if (line == nullptr) {
        FE_Vec_Zero(out, nodes_of(type) * components_of(type));
        return;
    }
    const int D = dims_of(type);
    // Two end points with up to two coordinates each. The far end is stored first, because the
    // barycentric map takes the xi end before the origin. In two dimensions, points (0, 0) and (1,
    // 0) give {1, 0, 0, 0}.
    double vertices[4];
    for (int a = 0; a < D; ++a) {
        vertices[a] = points[point_stride + a];
        vertices[D + a] = points[a];
    }
    load_through_nodes(type, line, vertices, 1, q, q_stride, out, basis_terms);
}

void FE_Field_Load_Point(const FE_FIELD_TYPE *type, const double *point, const double *P,
                         double *out)
{
    const int n = nodes_of(type), c = components_of(type);
    FE_Vec_Zero(out, n * c);
    if (type->tables->polynom == nullptr)
        return;
    // One point with one value vector, so both input strides are unused and passed as zero. The
    // result is N_i(point) * P for every node i.
    FE_Shape_Values_Times(type->tables->polynom, point, 0, P, 0, c, 1, out, c);
}

void FE_Field_Stresses(const FE_FIELD_TYPE *type, const double *G, const double *u, int stride,
                       double *out, int out_stride)
{
    // Builds the displacement gradient at each result point and multiplies it by G, which has R
    // rows and c * D columns stored by columns. The gradient is taken in reference coordinates, so
    // G must already include the change to physical ones.
    const int n = nodes_of(type), c = components_of(type), D = dims_of(type);
    const int R = type->result_components;
    const int points = type->gdesc.result_points;
    const FE_TABLE *table = type->tables->result_derivatives;
    // Unlike the load operators, this returns without writing to out when the table is absent.
    if (table == nullptr)
        return;
    // Ordered by component, then direction; the size limits c * D to 4.
    double grad[4];
    for (int p = 0; p < points; ++p) {
        const double *dN = table->values + p * table->row_length;
        for (int alpha = 0; alpha < c; ++alpha)
            for (int a = 0; a < D; ++a) {
                double sum = 0.0;
                for (int i = 0; i < n; ++i)
                    sum += u[i * stride + alpha] * dN[i * D + a];
                grad[alpha * D + a] = sum;
            }
        for (int r = 0; r < R; ++r) {
            double sum = 0.0;
            for (int g = 0; g < c * D; ++g)
                sum += G[g * R + r] * grad[g];
            out[p * out_stride + r] = sum;
        }
    }
}

void FE_Field_Point_Values(const FE_FIELD_TYPE *type, const double *M, const double *u,
                           int stride, double *out, int out_stride)
{
    // Evaluates -M u at each result point. The sign is that of a restoring force: with one
    // component, M = 5 and u = 2 give -10.
    const int n = nodes_of(type), c = components_of(type);
    const int points = type->gdesc.result_points;
    const FE_TABLE *table = type->tables->result_values;
    for (int p = 0; p < points; ++p) {
        double *o = out + p * out_stride;
        // A missing M means no contribution, but the caller's values must still be defined, so
        // they are set to zero.
        if (M == nullptr || table == nullptr) {
            FE_Vec_Zero(o, c);
            continue;
        }
        double v[2];
        for (int beta = 0; beta < c; ++beta) {
            double sum = 0.0;
            for (int i = 0; i < n; ++i)
                sum += table->values[p * n + i] * u[i * stride + beta];
            v[beta] = sum;
        }
        for (int alpha = 0; alpha < c; ++alpha) {
            double sum = 0.0;
            for (int beta = 0; beta < c; ++beta)
                sum += M[alpha * c + beta] * v[beta];
            o[alpha] = -sum;
        }
    }
}

// --- projections ---

void FE_Project_Matrix(const FE_INSTANCE *instance, int field, const double *K_field, double *out)
{
    // Adds the transpose of T times K times T to out, one element column J at a time. Since it
    // adds, several fields can share one element matrix, and the caller must clear it first.
    const FE_ELEMENT *record = instance->element;
    const Role role = field_role(instance, field);
    const int m = record->freedoms;
    const int nf = nodes_of(role.type) * components_of(role.type);
    const int c = components_of(role.type);
    // Work buffer: T (nf x m), one column K T (nf) and one element column (m). A buffer that
    // cannot be obtained ends the program (fe_memory.h) instead of dropping the contribution.
    FE_WorkArray work(static_cast<size_t>(nf) * (m + 1) + m);
    double *T = work.data();
    double *w = T + nf * m;
    double *column = w + nf;
    build_transformation(instance, role, T);
    FreedomMap map;
    freedom_map(record, map);
    const FE_GDESC *g = record->gdesc;
    for (int J = 0; J < m; ++J) {
        for (int r = 0; r < nf; ++r) {
            double sum = 0.0;
            for (int s = 0; s < nf; ++s) {
                // T is sparse, as a corner node has a single unit entry per row, so skipping zeros
                // avoids most of the lookups.
                const double t = T[s * m + J];
                if (t != 0.0)
                    sum += field_entry(K_field, c, r, s) * t;
            }
            w[r] = sum;
        }
        for (int I = 0; I < m; ++I) {
            double sum = 0.0;
            for (int r = 0; r < nf; ++r)
                sum += T[r * m + I] * w[r];
            column[I] = sum;
        }
        const int nJ = map.node[J], lJ = map.local[J];
        for (int I = 0; I < m; ++I) {
            const int nI = map.node[I], lI = map.local[I];
            // Only node pairs with nI <= nJ have storage. Both triangles of a diagonal block pass
            // this test and are stored.
            if (nI > nJ)
                continue;
            // Blocks are stored by columns with counts[nI] rows, so nodes with different numbers
            // of freedoms are handled too.
            out[g->block_offsets[FE_Packed_Index(nI, nJ)] + lI + g->counts[nI] * lJ] += column[I];
        }
    }
}

void FE_Project_Vector(const FE_INSTANCE *instance, int field, const double *F_field, double *out)
{
    // Adds the transpose of T times the field forces to out. Using the same T as the matrix
    // projection keeps loads and stiffness consistent; out must be initialised by the caller.
    const FE_ELEMENT *record = instance->element;
    const Role role = field_role(instance, field);
    const int m = record->freedoms;
    const int nf = nodes_of(role.type) * components_of(role.type);
    FE_WorkArray work(static_cast<size_t>(nf) * m);
    double *T = work.data();
    build_transformation(instance, role, T);
    for (int I = 0; I < m; ++I) {
        double sum = 0.0;
        for (int r = 0; r < nf; ++r)
            sum += T[r * m + I] * F_field[r];
        out[I] += sum;
    }
}

void FE_Expand_Vector(const FE_INSTANCE *instance, int field, const double *u, int stride,
                      double *u_field)
{
    // The reverse direction of the projections: u_field = T u, overwriting u_field. The input
    // holds one row of `stride` values per element node, so it must be addressed through node and
    // local index, not by the element freedom number.
    const FE_ELEMENT *record = instance->element;
    const Role role = field_role(instance, field);
    const int m = record->freedoms;
    const int nf = nodes_of(role.type) * components_of(role.type);
    FE_WorkArray work(static_cast<size_t>(nf) * m);
    double *T = work.data();
    build_transformation(instance, role, T);
    FreedomMap map;
    freedom_map(record, map);
    for (int r = 0; r < nf; ++r) {
        double sum = 0.0;
        for (int I = 0; I < m; ++I)
            sum += T[r * m + I] * u[map.node[I] * stride + map.local[I]];
        u_field[r] = sum;
    }
}

// --- instance operators ---

namespace {

// The field operator overwrites K completely, so K needs no clearing, whereas the projection adds
// to out.
void project_field_matrix(const FE_INSTANCE *instance, int field, bool mass, const double *C,
                          double *out)
{
    const FE_FIELD_TYPE *type = field_role(instance, field).type;
    const int c = components_of(type);
    FE_WorkArray K(static_cast<size_t>(pairs_of(type)) * c * c);
    if (mass)
        FE_Field_Mass(type, C, K.data());
    else
        FE_Field_Stiffness(type, C, K.data());
    FE_Project_Matrix(instance, field, K.data(), out);
}

// Builds the spring matrix of one field in a cleared work array of the element's result size and
// then accumulates it into out, so existing contributions there are kept.
void instance_spring(const FE_INSTANCE *instance, int field, const double *M, double *out)
{
    const int size = instance->element->result_size;
    FE_WorkArray local(size);
    FE_Vec_Zero(local.data(), size);
    project_field_matrix(instance, field, true, M, local.data());
    FE_Vec_Accumulate(local.data(), out, size);
}

} // namespace

void FE_Plate_Stiffness(const FE_INSTANCE *instance, const double *coefficients, double *out)
{
    // Clearing has to come first, since both projections below add to the matrix.
    FE_Instance_Clear_Result(instance, out);
    project_field_matrix(instance, 1, false, coefficients, out);
    // Only records with a field 4 have a shear part. Its matrix always starts at value 16, after
    // the 2 * 2 * 2 * 2 = 16 values that a two-component area field reads for bending.
    if (FE_Instance_Has_Field_D(instance))
        project_field_matrix(instance, 4, true, coefficients + 16, out);
}

void FE_Instance_Spring_Field1(const FE_INSTANCE *instance, const double *M, double *out)
{
    instance_spring(instance, 1, M, out);
}

void FE_Instance_Spring_Field2(const FE_INSTANCE *instance, const double *M, double *out)
{
    instance_spring(instance, 2, M, out);
}

// Starts from a cleared matrix, unlike the two single-field spring functions, and leaves out a
// field whose matrix is null. With both null the result is zero.
void FE_Instance_Spring_Sum(const FE_INSTANCE *instance, const double *M2, const double *M1,
                            double *out)
{
    FE_Instance_Clear_Result(instance, out);
    if (M2 != nullptr)
        instance_spring(instance, 2, M2, out);
    if (M1 != nullptr)
        instance_spring(instance, 1, M1, out);
}

// Adds to out without clearing it; a null G leaves the matrix as it was.
void FE_Instance_Stiffness_Field1(const FE_INSTANCE *instance, const double *G, double *out)
{
    if (G != nullptr)
        project_field_matrix(instance, 1, false, G, out);
}

void FE_Instance_Stiffness_Field2(const FE_INSTANCE *instance, const double *G, double *out)
{
    if (G != nullptr)
        project_field_matrix(instance, 2, false, G, out);
}

namespace {

enum LoadKind
{
    kLoadLinear,
    kLoadSubarea,
    kLoadSubline,
    kLoadPoint
};

// Shared path of all load functions: compute the forces on the field's own nodes, then project
// them to the element freedoms.
void instance_load(const FE_INSTANCE *instance, int field, LoadKind kind, const double *points,
                   int point_stride, const double *q, int q_stride, double *out, int basis_terms)
{
    const FE_FIELD_TYPE *type = field_role(instance, field).type;
    FE_WorkArray F(static_cast<size_t>(nodes_of(type)) * components_of(type));
    FE_Vec_Zero(F.data(), nodes_of(type) * components_of(type));
    switch (kind) {
    case kLoadLinear:
        FE_Field_Load(type, q, q_stride, F.data(), basis_terms);
        break;
    case kLoadSubarea:
        FE_Field_Load_Subarea(type, points, point_stride, q, q_stride, F.data(), basis_terms);
        break;
    case kLoadSubline:
        FE_Field_Load_Subline(type, points, point_stride, q, q_stride, F.data(), basis_terms);
        break;
    case kLoadPoint:
        FE_Field_Load_Point(type, points, q, F.data());
        break;
    }
    // The projection adds, so clearing here makes each load call overwrite out. A caller combining
    // several loads must sum them itself.
    FE_Vec_Zero(out, instance->element->freedoms);
    FE_Project_Vector(instance, field, F.data(), out);
}

} // namespace

void FE_Instance_Load(const FE_INSTANCE *instance, int field, const double *q, int q_stride,
                      double *out, int basis_terms)
{
    instance_load(instance, field, kLoadLinear, nullptr, 0, q, q_stride, out, basis_terms);
}

void FE_Instance_Load_Subarea(const FE_INSTANCE *instance, int field, const double *points,
                              int point_stride, const double *q, int q_stride, double *out,
                              int basis_terms)
{
    instance_load(instance, field, kLoadSubarea, points, point_stride, q, q_stride, out,
                  basis_terms);
}

void FE_Instance_Load_Subline(const FE_INSTANCE *instance, int field, const double *points,
                              int point_stride, const double *q, int q_stride, double *out,
                              int basis_terms)
{
    instance_load(instance, field, kLoadSubline, points, point_stride, q, q_stride, out,
                  basis_terms);
}

void FE_Instance_Load_Point(const FE_INSTANCE *instance, int field, const double *point,
                            const double *P, double *out)
{
    // A point load has no basis expansion, so the strides and the term count passed here are not
    // used.
    instance_load(instance, field, kLoadPoint, point, 0, P, 0, out, 1);
}

// Expands the element displacements to the field's nodes, packed c per node, and evaluates the
// stresses there. The input stride applies to u only.
void FE_Instance_Field_Stresses(const FE_INSTANCE *instance, int field, const double *G,
                                const double *u, int stride, double *out, int out_stride)
{
    const FE_FIELD_TYPE *type = field_role(instance, field).type;
    const int c = components_of(type);
    FE_WorkArray uf(static_cast<size_t>(nodes_of(type)) * c);
    FE_Expand_Vector(instance, field, u, stride, uf.data());
    FE_Field_Stresses(type, G, uf.data(), c, out, out_stride);
}

void FE_Instance_Moments(const FE_INSTANCE *instance, const double *G, const double *u,
                         int stride, double *out, int out_stride)
{
    FE_Instance_Field_Stresses(instance, 1, G, u, stride, out, out_stride);
}

// Obtains the shear forces of a plate without field 4 from equilibrium, as derivatives of the
// moments at the corners. The moments must therefore be computed first.
void FE_Plate_Shear_Forces_DKT(const FE_INSTANCE *instance, const double *j, const double *m,
                               int m_stride, double *out, int out_stride)
{
    const int topo = instance->field1->gdesc.topo_dim;
    if (topo == 2) {
        const double *m1 = m, *m2 = m + m_stride, *m3 = m + 2 * m_stride;
        double ddx[3], ddy[3];
        // Corner moments are taken as linear, so differences from the first corner are the xi and
        // eta derivatives. The chain rule uses j[0], j[2] for x and j[1], j[3] for y. With j = {1,
        // 0, 0, 1} and first moments 2, 5, 4, ddx[0] = 3 and ddy[0] = 2.
        for (int k = 0; k < 3; ++k) {
            const double dm1 = m2[k] - m1[k];
            const double dm2 = m3[k] - m1[k];
            ddx[k] = dm1 * j[0] + dm2 * j[2];
            ddy[k] = dm1 * j[1] + dm2 * j[3];
        }
        // The moment components are ordered xx, yy, xy, hence index 2 in the mixed terms. Both
        // sums are finished before anything is written, and being derivatives of linear fields
        // they are the same at all three corners.
        const double qx = ddx[0] + ddy[2];
        const double qy = ddx[2] + ddy[1];
        for (int p = 0; p < 3; ++p) {
            out[p * out_stride] = qx;
            out[p * out_stride + 1] = qy;
        }
    } else if (topo == 1) {
        // On a line the change of both components from end to end is combined with j, and the
        // constant result goes to both ends.
        const double q = (m[m_stride] - m[0]) * j[0] + (m[m_stride + 1] - m[1]) * j[1];
        out[0] = q;
        out[out_stride] = q;
    }
}

// Returns 0 and leaves out untouched when the instance has no field 4, and 1 once the shear forces
// are written. The strains come from the expanded field 4, read as two components per node.
int FE_Plate_Shear_Forces_Shear(const FE_INSTANCE *instance, const double *results,
                                const double *u, int stride, double *out, int out_stride)
{
    if (!FE_Instance_Has_Field_D(instance))
        return 0;
    const FE_FIELD_TYPE *type = instance->field4;
    const int n = nodes_of(type);
    FE_WorkArray strains(static_cast<size_t>(n) * 2);
    FE_Expand_Vector(instance, 4, u, stride, strains.data());
    double gx = 0.0, gy = 0.0;
    for (int i = 0; i < n; ++i) {
        gx += strains.data()[2 * i];
        gy += strains.data()[2 * i + 1];
    }
    // Averages the strains of three field nodes: 0.3, 0.6 and 0.9 give 0.6.
    gx *= 1.0 / 3.0;
    gy *= 1.0 / 3.0;
    // The shear matrix follows the moment matrix in the same array. On areas that one takes 3
    // results times 4 gradient values, so it starts at 12; on lines it starts at 4. It is stored
    // by rows.
    const double *S = results + (type->gdesc.topo_dim == 2 ? 12 : 4);
    const double qx = S[0] * gx + S[1] * gy;
    const double qy = S[2] * gx + S[3] * gy;
    for (int p = 0; p < instance->field1->gdesc.result_points; ++p) {
        out[p * out_stride] = qx;
        out[p * out_stride + 1] = qy;
    }
    return 1;
}

void FE_Membrane_Line_Shear_Forces(const FE_INSTANCE *instance, const double *direction,
                                   const double *values, int value_stride, double *forces,
                                   int force_stride)
{
    if (instance->element->gdesc->topo_dim != 1)
        return;
    // The end-to-end difference times the direction turned by a right angle is added to both ends.
    // Values 1 and 4 with direction (1, 0) add (0, -3) to each; existing forces are kept.
    const double dm = values[value_stride] - values[0];
    for (int e = 0; e < 2; ++e) {
        forces[e * force_stride] += dm * direction[1];
        forces[e * force_stride + 1] += -dm * direction[0];
    }
}

void FE_Plate_Results(const FE_INSTANCE *instance, const double *j, const double *results,
                      const double *u, int stride, double *out, int out_stride)
{
    // Moments go first in each output row and the shear forces follow from column R. This call
    // must precede the shear step, which reads the moments back from out in the equilibrium case;
    // out_stride must leave room for both.
    FE_Instance_Moments(instance, results, u, stride, out, out_stride);
    const int R = instance->field1->result_components;
    if (FE_Instance_Has_Field_D(instance))
        FE_Plate_Shear_Forces_Shear(instance, results, u, stride, out + R, out_stride);
    else
        FE_Plate_Shear_Forces_DKT(instance, j, out, out_stride, out + R, out_stride);
}

void FE_Instance_Line_Values(const FE_INSTANCE *instance, const double *M, const double *u,
                             int stride, double *out, int out_stride)
{
    // Field 1 values at the result points, multiplied by -M; a null M gives zeros.
    const FE_FIELD_TYPE *type = instance->field1;
    const int c = components_of(type);
    FE_WorkArray uf(static_cast<size_t>(nodes_of(type)) * c);
    FE_Expand_Vector(instance, 1, u, stride, uf.data());
    FE_Field_Point_Values(type, M, uf.data(), c, out, out_stride);
}

void FE_Instance_Line_Reactions(const FE_INSTANCE *instance, const double *K, const double *u,
                                int stride, double *out, int out_stride)
{
    const FE_FIELD_TYPE *type = instance->field2;
    const int n = nodes_of(type), c = components_of(type);
    FE_WorkArray uf(static_cast<size_t>(n) * c);
    FE_Expand_Vector(instance, 2, u, stride, uf.data());
    // Area fields take the reaction directly at their result points; the integrals below apply to
    // lines only.
    if (type->gdesc.topo_dim != 1) {
        FE_Field_Point_Values(type, K, uf.data(), c, out, out_stride);
        return;
    }
    // A line has two ends, so exactly two output rows are cleared.
    if (K == nullptr) {
        FE_Vec_Zero(out, c);
        FE_Vec_Zero(out + out_stride, c);
        return;
    }
    const double *ints = type->tables->int_s_basis->values; // rows {1, xi}, columns N_i
    double I0[2], I1[2];
    for (int beta = 0; beta < c; ++beta) {
        double s0 = 0.0, s1 = 0.0;
        for (int i = 0; i < n; ++i) {
            s0 += uf.data()[i * c + beta] * ints[i];
            s1 += uf.data()[i * c + beta] * ints[n + i];
        }
        I0[beta] = s0;
        // Shifts the first moment from the start of the line to its midpoint, so a uniform
        // displacement gives zero. For u = xi, s0 = 1/2 and s1 = 1/3, which leaves 1/3 - 1/4 =
        // 1/12.
        I1[beta] = s1 - 0.5 * s0;
    }
    for (int alpha = 0; alpha < c; ++alpha) {
        double r1 = 0.0, r2 = 0.0;
        for (int beta = 0; beta < c; ++beta) {
            r1 += K[alpha * c + beta] * (I0[beta] - I1[beta]);
            r2 += K[alpha * c + beta] * (I0[beta] + I1[beta]);
        }
        out[alpha] = -r1;
        out[out_stride + alpha] = -r2;
    }
}

void FE_Instance_Line_Results(const FE_INSTANCE *instance, const double *K, const double *M,
                              const double *u, int stride, double *out, int out_stride)
{
    // The corner offsets of the fields double as output columns, so each row follows the order of
    // the element freedoms: field 2 from column 0, field 1 from column 2 on membranes and column 1
    // on plates.
    const Role r1 = field_role(instance, 1);
    const Role r2 = field_role(instance, 2);
    FE_Instance_Line_Reactions(instance, K, u, stride, out + r2.offset, out_stride);
    FE_Instance_Line_Values(instance, M, u, stride, out + r1.offset, out_stride);
}
