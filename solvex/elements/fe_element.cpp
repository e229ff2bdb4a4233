// Element records, geometry descriptors, field element types and their initialisation (see
// fe_element.h).
#include "solvex/elements/fe_element.h"

#include "solvex/elements/fe_kernels.h"
#include "solvex/elements/fe_tables.h"

#include <array>
#include <cstdio>

namespace {

// --- the three freedom layouts ---

constexpr short kCounts1[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr short kCounts2[10] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
constexpr short kCounts3[4] = {3, 3, 3, 3};
constexpr short kNodeOffsets1[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr short kNodeOffsets2[12] = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22};
constexpr short kNodeOffsets3[5] = {0, 3, 6, 9, 12};
template <int N, int F>
constexpr std::array<short, N> block_offsets()
{
    std::array<short, N> offsets{};
    for (int k = 0; k < N; ++k)
        offsets[k] = static_cast<short>(k * F * F);
    return offsets;
}
constexpr std::array<short, 56> kBlockOffsets1 = block_offsets<56, 1>();
constexpr std::array<short, 56> kBlockOffsets2 = block_offsets<56, 2>();
constexpr std::array<short, 11> kBlockOffsets3 = block_offsets<11, 3>();

// The block offsets count values: block k of the f = 1, 2, 3 rules starts at k f^2.
const FE_DOF_LAYOUT g_layouts[3] = {
    {kCounts1, kNodeOffsets1, kBlockOffsets1.data(), 10, 12, 56},
    {kCounts2, kNodeOffsets2, kBlockOffsets2.data(), 10, 12, 56},
    {kCounts3, kNodeOffsets3, kBlockOffsets3.data(), 4, 5, 11},
};

// The mixed layout of FE_PLATE_TRI3E1_GDESC: corners with 3 freedoms, mid-side nodes with 1;
// the blocks of the node pairs follow each other in packed pair order.
constexpr short kTri3e1Counts[6] = {3, 1, 3, 1, 3, 1};
constexpr short kTri3e1NodeOffsets[7] = {0, 3, 4, 7, 8, 11, 12};
constexpr std::array<short, 21> tri3e1_block_offsets()
{
    std::array<short, 21> offsets{};
    int offset = 0;
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i <= j; ++i) {
            offsets[i + j * (j + 1) / 2] = static_cast<short>(offset);
            offset += kTri3e1Counts[i] * kTri3e1Counts[j];
        }
    return offsets;
}
constexpr std::array<short, 21> kTri3e1BlockOffsets = tri3e1_block_offsets();

// --- element descriptors ---

FE_GDESC g_element_gdesc[8] = {
    {"FE_PLATE_TRI3_GDESC", nullptr, nullptr, nullptr, 2, 2, 3, 3, 5, 2, 9, 54, FE_MATRIX_PACKED},
    {"FE_PLATE_TRI3E1_GDESC", kTri3e1Counts, kTri3e1NodeOffsets, kTri3e1BlockOffsets.data(), 2, 2, 6,
     3, 5, 2, 12, 87, FE_MATRIX_PACKED},
    {"FE_PLATE_QUAD4_GDESC", nullptr, nullptr, nullptr, 2, 2, 4, 4, 5, 2, 12, 90,
     FE_MATRIX_PACKED},
    {"FE_PLATE_LINE2_GDESC", nullptr, nullptr, nullptr, 2, 1, 2, 2, 5, 2, 6, 27, FE_MATRIX_PACKED},
    {"FE_MEMBRANE_TRI3_GDESC", nullptr, nullptr, nullptr, 2, 2, 3, 3, 3, 2, 9, 54,
     FE_MATRIX_PACKED},
    {"FE_MEMBRANE_TRI3_LINEAR_GDESC", nullptr, nullptr, nullptr, 2, 2, 3, 3, 3, 2, 9, 54,
     FE_MATRIX_PACKED},
    {"FE_MEMBRANE_QUAD4_GDESC", nullptr, nullptr, nullptr, 2, 2, 4, 4, 3, 2, 12, 90,
     FE_MATRIX_PACKED},
    {"FE_MEMBRANE_LINE2_GDESC", nullptr, nullptr, nullptr, 2, 1, 2, 2, 3, 2, 6, 27,
     FE_MATRIX_PACKED},
};

// --- field element types ---

// Shape meta data in the order of FE_ALL_SHAPES.
struct ShapeMeta
{
    const char *name;
    short topo_dim;
    short nodes;
    short result_points;
    int edge_line; // areas: shape index of the edge line; lines: -1
    int triangle;  // lines: shape index of the triangle whose edge it is
};

const ShapeMeta kShapes[FE_SHAPE_COUNT] = {
    {"LINE2", 1, 2, 2, -1, 5},     {"LINE3", 1, 3, 3, -1, 6},     {"LINE4", 1, 4, 4, -1, 7},
    {"LINE3R2", 1, 3, 2, -1, 8},   {"LINE4R2", 1, 4, 2, -1, 9},   {"TRI3", 2, 3, 3, 0, -1},
    {"TRI6", 2, 6, 6, 1, -1},      {"TRI9", 2, 9, 9, 2, -1},      {"TRI6R3", 2, 6, 3, 3, -1},
    {"TRI9R3", 2, 9, 3, 4, -1},    {"QUAD4", 2, 4, 4, 0, -1},     {"QUAD8", 2, 8, 8, 1, -1},
    {"QUAD12", 2, 12, 12, 2, -1},  {"QUAD8R4", 2, 8, 4, 3, -1},   {"QUAD12R4", 2, 12, 4, 4, -1},
};

// Type index: DISPL2D1 shapes 0..14, DISPL2D2 15..29, DISPL2D1S2 lines 30..34, DISPL2D2S2 35..39.
constexpr int kTypeCount = 40;
FE_FIELD_TYPE g_types[kTypeCount];
FE_FAMILY_LINK g_links[kTypeCount];
char g_type_names[kTypeCount][32];
FE_TABLE_SET g_sets[FE_SHAPE_COUNT];
FE_QUADRATURE g_quadratures[2];

constexpr int type_index(int kind, int shape)
{
    return kind < 2 ? kind * FE_SHAPE_COUNT + shape : 30 + (kind - 2) * 5 + shape;
}

int g_field_types_done = 0;
int g_plate_descriptors_done = 0;
int g_plate_once_done = 0;
int g_membrane_once_done = 0;

} // namespace

#define FE_DEFINE_FIELD_TYPE_1(S) FE_FIELD_TYPE *const FE_DISPL2D1_##S = &g_types[type_index(0, FE_SHAPE_##S)];
#define FE_DEFINE_FIELD_TYPE_2(S) FE_FIELD_TYPE *const FE_DISPL2D2_##S = &g_types[type_index(1, FE_SHAPE_##S)];
#define FE_DEFINE_FIELD_TYPE_1S2(S) FE_FIELD_TYPE *const FE_DISPL2D1S2_##S = &g_types[type_index(2, FE_SHAPE_##S)];
#define FE_DEFINE_FIELD_TYPE_2S2(S) FE_FIELD_TYPE *const FE_DISPL2D2S2_##S = &g_types[type_index(3, FE_SHAPE_##S)];
namespace {
enum ShapeIndex
{
#define FE_SHAPE_ENUM(S) FE_SHAPE_##S,
    FE_ALL_SHAPES(FE_SHAPE_ENUM)
#undef FE_SHAPE_ENUM
};
} // namespace
FE_ALL_SHAPES(FE_DEFINE_FIELD_TYPE_1)
FE_ALL_SHAPES(FE_DEFINE_FIELD_TYPE_2)
FE_LINE_SHAPES(FE_DEFINE_FIELD_TYPE_1S2)
FE_LINE_SHAPES(FE_DEFINE_FIELD_TYPE_2S2)

FE_GDESC *const FE_PLATE_TRI3_GDESC = &g_element_gdesc[0];
FE_GDESC *const FE_PLATE_TRI3E1_GDESC = &g_element_gdesc[1];
FE_GDESC *const FE_PLATE_QUAD4_GDESC = &g_element_gdesc[2];
FE_GDESC *const FE_PLATE_LINE2_GDESC = &g_element_gdesc[3];
FE_GDESC *const FE_MEMBRANE_TRI3_GDESC = &g_element_gdesc[4];
FE_GDESC *const FE_MEMBRANE_TRI3_LINEAR_GDESC = &g_element_gdesc[5];
FE_GDESC *const FE_MEMBRANE_QUAD4_GDESC = &g_element_gdesc[6];
FE_GDESC *const FE_MEMBRANE_LINE2_GDESC = &g_element_gdesc[7];

// --- element records ---

namespace {
// Fields: descriptor, name, freedoms, result size, field 1/2 freedoms, corners, edges, inner
// nodes per edge of field 1/2, extra freedoms per edge, block strides of field 1/2, corner
// stride, closed, field types 1-3 (bound at initialisation), field 4 freedoms and block stride,
// field type 4, related record.
FE_ELEMENT g_records[9] = {
    {&g_element_gdesc[0], "FE_DKT_PLATE_TRI3", 9, 54, 12, 9, 3, 3, 1, 2, 0, 12, 12, 3, 1, nullptr,
     nullptr, nullptr, 0, 0, nullptr, nullptr},
    {&g_element_gdesc[0], "FE_SHEAR_PLATE_TRI3", 9, 54, 6, 6, 3, 3, 0, 1, 0, 12, 12, 3, 1,
     nullptr, nullptr, nullptr, 6, 18, nullptr, &g_records[0]},
    {&g_element_gdesc[1], "FE_DKT_PLATE_TRI3E1", 12, 87, 12, 9, 3, 3, 1, 2, 1, 12, 12, 4, 1,
     nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {&g_element_gdesc[2], "FE_DKT_PLATE_QUAD4", 12, 90, 16, 12, 4, 4, 1, 2, 0, 12, 12, 3, 1,
     nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {&g_element_gdesc[3], "FE_DKT_PLATE_LINE2", 6, 27, 6, 4, 2, 1, 1, 2, 0, 12, 12, 3, 0, nullptr,
     nullptr, nullptr, 0, 0, nullptr, nullptr},
    {&g_element_gdesc[4], "FE_FF_MEMBRANE_TRI3", 9, 54, 6, 18, 3, 3, 1, 2, 0, 6, 24, 3, 1,
     nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {&g_element_gdesc[5], "FE_FF_MEMBRANE_TRI3_LINEAR", 9, 54, 3, 6, 3, 3, 0, 0, 0, 6, 24, 3, 1,
     nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {&g_element_gdesc[6], "FE_FF_MEMBRANE_QUAD4", 12, 90, 8, 24, 4, 4, 1, 2, 0, 6, 24, 3, 1,
     nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr},
    {&g_element_gdesc[7], "FE_FF_MEMBRANE_LINE2", 6, 27, 3, 8, 2, 1, 1, 2, 0, 6, 24, 3, 0,
     nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr},
};
} // namespace

FE_ELEMENT *const FE_DKT_PLATE_TRI3 = &g_records[0];
FE_ELEMENT *const FE_SHEAR_PLATE_TRI3 = &g_records[1];
FE_ELEMENT *const FE_DKT_PLATE_TRI3E1 = &g_records[2];
FE_ELEMENT *const FE_DKT_PLATE_QUAD4 = &g_records[3];
FE_ELEMENT *const FE_DKT_PLATE_LINE2 = &g_records[4];
FE_ELEMENT *const FE_FF_MEMBRANE_TRI3 = &g_records[5];
FE_ELEMENT *const FE_FF_MEMBRANE_TRI3_LINEAR = &g_records[6];
FE_ELEMENT *const FE_FF_MEMBRANE_QUAD4 = &g_records[7];
FE_ELEMENT *const FE_FF_MEMBRANE_LINE2 = &g_records[8];

// --- initialisation ---

int FE_Select_Dof_Layout(FE_GDESC *gdesc, int f)
{
    const int n = gdesc->nodes;
    int blocks;
    if (gdesc->storage == 1)
        blocks = n * (n + 1) / 2;
    else if (gdesc->storage == 2 || gdesc->storage == 3)
        blocks = n;
    else
        blocks = n * n;
    if (f > 3 || f < 1)
        return 1;
    const FE_DOF_LAYOUT &rule = g_layouts[f - 1];
    if (n > rule.max_nodes || n >= rule.node_bound || blocks >= rule.block_bound)
        return 1;
    gdesc->counts = rule.counts;
    gdesc->node_offsets = rule.node_offsets;
    gdesc->block_offsets = rule.block_offsets;
    return 0;
}

void FE_Init_Field_Types()
{
    if (g_field_types_done)
        return;
    g_field_types_done = 1;
    FE_Build_Tables(g_sets, g_quadratures);
    for (int t = 0; t < kTypeCount; ++t) {
        const int kind = t < 30 ? t / FE_SHAPE_COUNT : 2 + (t - 30) / 5;
        const int shape = t < 30 ? t % FE_SHAPE_COUNT : (t - 30) % 5;
        const ShapeMeta &meta = kShapes[shape];
        const int f = (kind == 0 || kind == 2) ? 1 : 2;
        const bool line = meta.topo_dim == 1;
        const bool free_line = kind >= 2;
        std::snprintf(g_type_names[t], sizeof g_type_names[t], "FE_DISPL2D%d%s_%s", f,
                      free_line ? "S2" : "", meta.name);
        FE_FIELD_TYPE &type = g_types[t];
        int components;
        if (free_line)
            components = 2;
        else if (line)
            components = 1;
        else
            components = f == 2 ? 3 : 2;
        FE_GDESC &g = type.gdesc;
        std::snprintf(g.name, sizeof g.name, "FE_DISPL2D%d%s_%s_GDESC", f, free_line ? "S2" : "",
                      meta.name);
        g.counts = g.node_offsets = g.block_offsets = nullptr;
        g.space_dim = 2;
        g.topo_dim = meta.topo_dim;
        g.nodes = meta.nodes;
        g.result_points = meta.result_points;
        g.result_components = static_cast<short>(components);
        g.two = 2;
        g.freedoms = static_cast<short>(meta.nodes * f);
        g.work_size = static_cast<short>(g.freedoms * (g.freedoms + f));
        g.storage = FE_MATRIX_PACKED;
        type.tables = &g_sets[shape];
        type.name = g_type_names[t];
        type.result_components = components;
        // Family links: an area type links its edge line type and itself; an edge line type
        // shares the link of the triangle type whose edge it is; a free-standing line links
        // itself and no area.
        if (free_line) {
            g_links[t] = FE_FAMILY_LINK{{nullptr, &type, nullptr}};
            type.family = &g_links[t];
        } else if (!line) {
            g_links[t] =
                FE_FAMILY_LINK{{nullptr, &g_types[type_index(kind, meta.edge_line)], &type}};
            type.family = &g_links[t];
        } else {
            type.family = &g_links[type_index(kind, meta.triangle)];
        }
        FE_Select_Dof_Layout(&g, f);
    }
}

namespace {
void bind_fields(FE_ELEMENT *record, const FE_FIELD_TYPE *f1, const FE_FIELD_TYPE *f2,
                 const FE_FIELD_TYPE *f3, const FE_FIELD_TYPE *f4)
{
    record->field1 = f1;
    record->field2 = f2;
    record->field3 = f3;
    record->field4 = f4;
}
} // namespace

void FE_Init_Plate_Descriptors()
{
    if (g_plate_descriptors_done)
        return;
    FE_Init_Field_Types();
    FE_Select_Dof_Layout(FE_PLATE_TRI3_GDESC, 3);
    FE_Select_Dof_Layout(FE_PLATE_LINE2_GDESC, 3);
    FE_Select_Dof_Layout(FE_PLATE_QUAD4_GDESC, 3);
    g_plate_descriptors_done = 1;
    bind_fields(FE_DKT_PLATE_TRI3, FE_DISPL2D2_TRI6R3, FE_DISPL2D1_TRI9R3, FE_DISPL2D1_TRI3,
                nullptr);
    bind_fields(FE_SHEAR_PLATE_TRI3, FE_DISPL2D2_TRI3, FE_DISPL2D1_TRI6R3, FE_DISPL2D1_TRI3,
                FE_DISPL2D2_TRI3);
    bind_fields(FE_DKT_PLATE_TRI3E1, FE_DISPL2D2_TRI6R3, FE_DISPL2D1_TRI9R3, FE_DISPL2D1_TRI3,
                nullptr);
    bind_fields(FE_DKT_PLATE_QUAD4, FE_DISPL2D2_QUAD8R4, FE_DISPL2D1_QUAD12R4, FE_DISPL2D1_QUAD4,
                nullptr);
    bind_fields(FE_DKT_PLATE_LINE2, FE_DISPL2D2S2_LINE3R2, FE_DISPL2D1_LINE4R2, FE_DISPL2D1_LINE2,
                nullptr);
}

void FE_Init_Membrane_Descriptors_Once()
{
    if (g_membrane_once_done)
        return;
    FE_Init_Field_Types();
    FE_Select_Dof_Layout(FE_MEMBRANE_TRI3_GDESC, 3);
    FE_Select_Dof_Layout(FE_MEMBRANE_LINE2_GDESC, 3);
    FE_Select_Dof_Layout(FE_MEMBRANE_TRI3_LINEAR_GDESC, 3);
    FE_Select_Dof_Layout(FE_MEMBRANE_QUAD4_GDESC, 3);
    g_membrane_once_done = 1;
    bind_fields(FE_FF_MEMBRANE_TRI3, FE_DISPL2D1_TRI6R3, FE_DISPL2D2_TRI9R3, FE_DISPL2D1_TRI3,
                nullptr);
    bind_fields(FE_FF_MEMBRANE_TRI3_LINEAR, FE_DISPL2D1_TRI3, FE_DISPL2D2_TRI3, FE_DISPL2D1_TRI3,
                nullptr);
    bind_fields(FE_FF_MEMBRANE_QUAD4, FE_DISPL2D1_QUAD8R4, FE_DISPL2D2_QUAD12R4, FE_DISPL2D1_QUAD4,
                nullptr);
    bind_fields(FE_FF_MEMBRANE_LINE2, FE_DISPL2D1_LINE3R2, FE_DISPL2D2S2_LINE4R2,
                FE_DISPL2D1_LINE2, nullptr);
}

void FE_Init_Plate_Descriptors_Once()
{
    if (g_plate_once_done)
        return;
    FE_Init_Plate_Descriptors();
    g_plate_once_done = 1;
}

// --- accessors ---

const FE_GDESC *FE_Instance_Gdesc(const FE_INSTANCE *instance)
{
    return instance->element->gdesc;
}

void FE_Instance_Clear_Result(const FE_INSTANCE *instance, double *values)
{
    FE_Vec_Zero(values, instance->element->result_size);
}

void FE_Instance_Pack_Result(const FE_INSTANCE *instance, const double *blocks, double *out)
{
    const FE_GDESC *g = instance->element->gdesc;
    FE_Pack_Blocks(blocks, g->counts, g->block_offsets, out, g->nodes);
}

bool FE_Element_Has_Field_D(const FE_ELEMENT *element)
{
    return element != nullptr && element->field4 != nullptr;
}

bool FE_Instance_Has_Field_D(const FE_INSTANCE *instance)
{
    return instance != nullptr && FE_Element_Has_Field_D(instance->element);
}

void FE_Store_Pointer(const FE_FIELD_TYPE **slot, const FE_FIELD_TYPE *pointer)
{
    *slot = pointer;
}

void FE_Store_Pointer(const FE_ELEMENT **slot, const FE_ELEMENT *pointer)
{
    *slot = pointer;
}

const FE_TABLE *FE_Find_Table(const char *name)
{
    return FE_Lookup_Table(name);
}

// --- shape-function evaluation ---

double FE_Eval_Tensor_Polynomial(const double *coefficients, int dims, int degree,
                                 const double *point)
{
    const int m = degree + 1;
    if (dims == 1) {
        double v = coefficients[degree];
        for (int i = degree - 1; i >= 0; --i)
            v = v * point[0] + coefficients[i];
        return v;
    }
    double v = 0.0;
    for (int j = degree; j >= 0; --j) {
        const double *row = coefficients + j * m;
        double r = row[degree];
        for (int i = degree - 1; i >= 0; --i)
            r = r * point[0] + row[i];
        v = v * point[1] + r;
    }
    return v;
}

double FE_Eval_Shape_Function(const FE_TABLE *polynom, int function, const double *point)
{
    if (function < 0 || function >= polynom->rows)
        return 0.0;
    return FE_Eval_Tensor_Polynomial(polynom->values + function * polynom->row_length,
                                     polynom->shape[2], polynom->shape[3], point);
}

void FE_Shape_Values_Times(const FE_TABLE *polynom, const double *points, int point_stride,
                           const double *values, int value_stride, int components, int count,
                           double *out, int out_stride)
{
    for (int p = 0; p < count; ++p) {
        const double *x = points + p * point_stride;
        const double *v = values + p * value_stride;
        for (int i = 0; i < polynom->rows; ++i) {
            const double n = FE_Eval_Shape_Function(polynom, i, x);
            for (int a = 0; a < components; ++a)
                out[i * out_stride + a] += n * v[a];
        }
    }
}

void FE_Interpolate_At_Point(const FE_TABLE *polynom, const double *point, const double *values,
                             int stride, int components, double *out)
{
    FE_Vec_Zero(out, components);
    for (int i = 0; i < polynom->rows; ++i) {
        const double n = FE_Eval_Shape_Function(polynom, i, point);
        for (int a = 0; a < components; ++a)
            out[a] += n * values[i * stride + a];
    }
}
