// Element records, geometry descriptors, field element types and numeric tables.
//
// The element library is driven by tables rather than by one routine per element. Every element
// family (free-formulation membranes FE_FF_MEMBRANE_*, discrete-Kirchhoff plates FE_DKT_PLATE_*,
// the shear-deformable plate FE_SHEAR_PLATE_TRI3) is a static element record (FE_ELEMENT) that
// names a geometry descriptor (FE_GDESC) and up to four generic field element types
// (FE_FIELD_TYPE, the family FE_DISPL2D*). A field type is an isoparametric displacement element
// on a reference line, triangle or quadrilateral; it has no code of its own but a set of numeric
// tables (FE_TABLE): shape-function coefficients, node coordinates, values and derivatives of the
// shape functions at nodes, and exact integrals of products of shape functions over the
// reference element. An element is computed by the generic field operators (fe_field.h) on its
// fields, projected into the element's own freedoms through constraint blocks that the family's
// initialiser stores in the element instance (FE_INSTANCE, fe_instance.h).
//
// Reference elements: xi in [0, 1] on lines; the unit triangle (0, 0), (1, 0), (0, 1); the unit
// square. Shape functions are polynomials in the tensor-product monomials xi^i eta^j,
// 0 <= i, j <= p, stored at index i + (p + 1) j. Node orders: lines from xi = 0 to xi = 1 at equal
// spacing; triangles and quadrilaterals counter-clockwise around the boundary from (0, 0), corner
// first, then the edge nodes of the edge that starts there. TRI9 is the cubic ten-node Lagrange
// triangle with its centroid function folded into the boundary functions (c = -1/6 at corners,
// 1/4 at edge nodes). The R variants (LINE3R2, LINE4R2, TRI6R3, TRI9R3, QUAD8R4, QUAD12R4) carry
// their results at the corners only.
//
// The tables are computed once, by exact rational arithmetic, in FE_Init_Field_Types; all records
// are static and never freed. Single-threaded: the once-flags are plain variables.
#pragma once

// --- numeric tables ---

enum
{
    FE_STORAGE_FULL = 0,  // full array, rows x row length
    FE_STORAGE_PACKED = 2 // symmetric, packed by columns of its upper triangle
};

struct FE_TABLE
{
    const char *name;     // for example "FE_POLYNOM_TRI3"
    const double *values; // the values
    const short *shape;   // block structure: for shape functions monomial count, 1 (or the number
                          // of derivative directions), space dimension, degree
    int storage;          // FE_STORAGE_FULL or FE_STORAGE_PACKED
    short rows;
    short row_length;
};

// Gauss-Legendre rule on the unit square (xi running fastest) with the bilinear geometry
// functions and their derivatives at its points.
struct FE_QUADRATURE
{
    const FE_TABLE *points;      // FE_INT_POINT_QUADnxn
    const FE_TABLE *weights;     // FE_INT_FACTOR_QUADnxn
    const FE_TABLE *functions;   // FE_INT_FUNCT_QUAD4[_3X3]
    const FE_TABLE *derivatives; // FE_INT_FUNCT_dQUAD4[_3X3]
};

// Tables of one shape variant. Lines and triangles fill every slot but the quadrature and the
// Gauss-point products; quadrilaterals only the two polynomial and the two coordinate slots, the
// Gauss-point products and the quadrature.
struct FE_TABLE_SET
{
    const FE_TABLE *polynom;            // FE_POLYNOM_S: field shape functions
    const FE_TABLE *basis;              // FE_POLYNOM_BASIS2 / _BASIS3 (none on quadrilaterals)
    const FE_TABLE *result_polynom;     // shape functions of the result points
    const FE_TABLE *node_points;        // FE_NODE_POINT_S
    const FE_TABLE *result_points;      // coordinates of the result points
    const FE_TABLE *int_s_s;            // FE_INT_S_S, packed by node pairs
    const FE_TABLE *int_ds_ds;          // FE_INT_dS_dS: per node pair (packed) a DxD block of
                                        // integrals of dN_i/da dN_j/db, a running fastest
    const FE_TABLE *int_s_basis;        // FE_INT_S_BASISn: rows basis functions, columns N_i
    const FE_TABLE *int_ds_basis;       // FE_INT_dS_BASISn: columns function-major (i, a)
    const FE_TABLE *int_result;         // integrals of the result-point functions with themselves
    const FE_TABLE *result_values;      // FE_NODE_S or FE_NODEk_S: rows points, columns N_i
    const FE_TABLE *result_derivatives; // FE_NODE_dS or FE_NODEk_dS: columns (i, a)
    const FE_TABLE *result_basis;       // FE_NODEk_BASISn
    const FE_QUADRATURE *quadrature;    // quadrilaterals: 3x3 for QUAD12 and QUAD12R4, else 2x2
    const FE_TABLE *gauss_ds_ds;        // quadrilaterals: FE_INT_FUNCT_dS_dS_nxn
};

// --- freedom layouts and geometry descriptors ---

// One of the three fixed layouts for f = 1, 2, 3 freedoms per node.
struct FE_DOF_LAYOUT
{
    const short *counts;        // freedoms per node
    const short *node_offsets;  // first freedom of each node
    const short *block_offsets; // value offset of the block of each packed node pair
    short max_nodes;            // nodes allowed: at most max_nodes and fewer than node_bound
    short node_bound;
    short block_bound; // blocks allowed: fewer than block_bound
};

enum
{
    FE_MATRIX_PACKED = 1 // storage kind of a descriptor: packed symmetric (2, 3 diagonal, else full)
};

struct FE_GDESC
{
    char name[40];              // ends in "_GDESC"
    const short *counts;        // layout (null until a layout is selected)
    const short *node_offsets;
    const short *block_offsets;
    short space_dim;            // always 2
    short topo_dim;             // 1 line, 2 area
    short nodes;
    short result_points;        // the nodes, or the corners for the R variants
    short result_components;
    short two;                  // always 2
    short freedoms;             // element freedoms
    short work_size;            // work size in values
    int storage;                // FE_MATRIX_PACKED for every descriptor of the library
};

// --- field element types ---

struct FE_FIELD_TYPE;

// Types of one family by topological dimension (point, line, area).
struct FE_FAMILY_LINK
{
    const FE_FIELD_TYPE *types[3];
};

struct FE_FIELD_TYPE
{
    FE_GDESC gdesc;
    const FE_FAMILY_LINK *family;
    const FE_TABLE_SET *tables;
    const char *name; // for example "FE_DISPL2D2_TRI6R3"
    int result_components;
};

// The forty field types: one freedom per node (FE_DISPL2D1_*), two freedoms per node
// (FE_DISPL2D2_*), and the free-standing lines (FE_DISPL2D1S2_*, FE_DISPL2D2S2_*).
#define FE_ALL_SHAPES(X)                                                                           \
    X(LINE2) X(LINE3) X(LINE4) X(LINE3R2) X(LINE4R2) X(TRI3) X(TRI6) X(TRI9) X(TRI6R3) X(TRI9R3)   \
    X(QUAD4) X(QUAD8) X(QUAD12) X(QUAD8R4) X(QUAD12R4)
#define FE_LINE_SHAPES(X) X(LINE2) X(LINE3) X(LINE4) X(LINE3R2) X(LINE4R2)

#define FE_DECLARE_FIELD_TYPE_1(S) extern FE_FIELD_TYPE *const FE_DISPL2D1_##S;
#define FE_DECLARE_FIELD_TYPE_2(S) extern FE_FIELD_TYPE *const FE_DISPL2D2_##S;
#define FE_DECLARE_FIELD_TYPE_1S2(S) extern FE_FIELD_TYPE *const FE_DISPL2D1S2_##S;
#define FE_DECLARE_FIELD_TYPE_2S2(S) extern FE_FIELD_TYPE *const FE_DISPL2D2S2_##S;
FE_ALL_SHAPES(FE_DECLARE_FIELD_TYPE_1)
FE_ALL_SHAPES(FE_DECLARE_FIELD_TYPE_2)
FE_LINE_SHAPES(FE_DECLARE_FIELD_TYPE_1S2)
FE_LINE_SHAPES(FE_DECLARE_FIELD_TYPE_2S2)

// --- element records ---

struct FE_ELEMENT
{
    FE_GDESC *gdesc;
    const char *name;
    short freedoms;
    short result_size;      // values of the element matrix in node-pair block storage
    short field1_freedoms;  // freedoms of field 1 and of field 2 (all nodes)
    short field2_freedoms;
    short corners;
    short edges;            // 3 triangle, 4 quadrilateral, 1 line
    short inner1;           // inner nodes per edge in field 1
    short inner2;           // in field 2
    short extra_per_edge;   // extra freedoms per edge (TRI3E1: 1)
    short block_stride1;    // values of the per-edge constraint block of field 1
    short block_stride2;    // of field 2
    short corner_stride;    // stride between consecutive corner nodes in the element freedoms
    int closed;             // 1 for areas, 0 for lines
    const FE_FIELD_TYPE *field1;
    const FE_FIELD_TYPE *field2;
    const FE_FIELD_TYPE *field3;
    short field4_freedoms;
    short block_stride4;    // values of the per-corner block of field 4
    const FE_FIELD_TYPE *field4;
    const FE_ELEMENT *related;
};

extern FE_ELEMENT *const FE_DKT_PLATE_TRI3;
extern FE_ELEMENT *const FE_SHEAR_PLATE_TRI3;
extern FE_ELEMENT *const FE_DKT_PLATE_TRI3E1;
extern FE_ELEMENT *const FE_DKT_PLATE_QUAD4;
extern FE_ELEMENT *const FE_DKT_PLATE_LINE2;
extern FE_ELEMENT *const FE_FF_MEMBRANE_TRI3;
extern FE_ELEMENT *const FE_FF_MEMBRANE_TRI3_LINEAR;
extern FE_ELEMENT *const FE_FF_MEMBRANE_QUAD4;
extern FE_ELEMENT *const FE_FF_MEMBRANE_LINE2;

extern FE_GDESC *const FE_PLATE_TRI3_GDESC;
extern FE_GDESC *const FE_PLATE_TRI3E1_GDESC;
extern FE_GDESC *const FE_PLATE_QUAD4_GDESC;
extern FE_GDESC *const FE_PLATE_LINE2_GDESC;
extern FE_GDESC *const FE_MEMBRANE_TRI3_GDESC;
extern FE_GDESC *const FE_MEMBRANE_TRI3_LINEAR_GDESC;
extern FE_GDESC *const FE_MEMBRANE_QUAD4_GDESC;
extern FE_GDESC *const FE_MEMBRANE_LINE2_GDESC;

// --- element instance ---

enum
{
    FE_INSTANCE_BLOCK_VALUES = 128 // room for the constraint blocks of every family
};

// Element instance, embedded in the analysis program's element work record after the geometry.
struct FE_INSTANCE
{
    const FE_ELEMENT *element;
    const FE_FIELD_TYPE *field1;
    const FE_FIELD_TYPE *field2;
    const FE_FIELD_TYPE *field3;
    short position1; // start of the constraint blocks of field 1 within `blocks`
    short position2; // of field 2
    const FE_FIELD_TYPE *field4;
    short position4; // of field 4
    double blocks[FE_INSTANCE_BLOCK_VALUES];
};

// --- initialisation ---

// Membrane family, first call only: field types, the f = 3 layout for the four membrane
// descriptors, then the membrane records' fields.
void FE_Init_Membrane_Descriptors_Once();
// Plate family: runs FE_Init_Plate_Descriptors on the first call only.
void FE_Init_Plate_Descriptors_Once();
// Field types, then the f = 3 layout for the plate descriptors, then the plate records' fields.
void FE_Init_Plate_Descriptors();
// Fills the forty field types, their descriptors, layouts and family links, the fifteen table
// sets and the two quadrature sets (first call only).
void FE_Init_Field_Types();
// Selects the layout for f freedoms per node: 0 when set, 1 when refused (f > 3, no rule, too many
// nodes or blocks); a refused descriptor is left unchanged.
int FE_Select_Dof_Layout(FE_GDESC *gdesc, int f);

// --- accessors ---

const FE_GDESC *FE_Instance_Gdesc(const FE_INSTANCE *instance);
// Zeroes the element matrix of the instance's record (result-size values).
void FE_Instance_Clear_Result(const FE_INSTANCE *instance, double *values);
// Packs an element matrix of the instance's record from node-pair block storage into the packed
// upper triangle over the element freedoms (FE_Pack_Blocks with the descriptor's layout).
void FE_Instance_Pack_Result(const FE_INSTANCE *instance, const double *blocks, double *out);
// True when the record names a field type 4 (false for null).
bool FE_Element_Has_Field_D(const FE_ELEMENT *element);
bool FE_Instance_Has_Field_D(const FE_INSTANCE *instance);
void FE_Store_Pointer(const FE_FIELD_TYPE **slot, const FE_FIELD_TYPE *pointer);
void FE_Store_Pointer(const FE_ELEMENT **slot, const FE_ELEMENT *pointer);

// A table by name ("FE_INT_TRI3_TRI3"), after FE_Init_Field_Types; null when unknown.
const FE_TABLE *FE_Find_Table(const char *name);

// --- shape-function evaluation ---

// Horner scheme over the tensor-product monomials of degree p in each of `dims` coordinates.
double FE_Eval_Tensor_Polynomial(const double *coefficients, int dims, int degree,
                                 const double *point);
// Row `function` of an FE_POLYNOM table at a point; 0 for a function beyond the table.
double FE_Eval_Shape_Function(const FE_TABLE *polynom, int function, const double *point);
// For each of `points` points (point p at points + p point_stride) and each function i of the
// table: adds N_i(point) times the point's value vector (`components` values at
// values + p value_stride) to row i of out (out + i out_stride).
void FE_Shape_Values_Times(const FE_TABLE *polynom, const double *points, int point_stride,
                           const double *values, int value_stride, int components, int count,
                           double *out, int out_stride);
// out = sum of N_i(point) times the nodal vectors (node i at values + i stride).
void FE_Interpolate_At_Point(const FE_TABLE *polynom, const double *point, const double *values,
                             int stride, int components, double *out);
