// Shape-function tables, exact integrals, Gauss rules, freedom layouts and the one-time
// initialisation of the element records.
#include "solvex/elements/fe_element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

class FeTables : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        FE_Init_Plate_Descriptors_Once();
        FE_Init_Membrane_Descriptors_Once();
    }
};

const FE_TABLE *table(const char *name)
{
    const FE_TABLE *t = FE_Find_Table(name);
    EXPECT_NE(t, nullptr) << name;
    return t;
}

void expect_values(const char *name, const std::vector<double> &expected)
{
    const FE_TABLE *t = table(name);
    if (t == nullptr)
        return;
    EXPECT_EQ(t->rows * t->row_length, static_cast<int>(expected.size())) << name;
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_DOUBLE_EQ(t->values[k], expected[k]) << name << " value " << k;
}

struct ShapeCase
{
    const FE_FIELD_TYPE *type;
    int dims;
    int complete_degree; // polynomials of this total degree are reproduced exactly
};

std::vector<ShapeCase> all_shapes()
{
    return {
        {FE_DISPL2D1_LINE2, 1, 1},  {FE_DISPL2D1_LINE3, 1, 2},  {FE_DISPL2D1_LINE4, 1, 3},
        {FE_DISPL2D1_LINE3R2, 1, 2}, {FE_DISPL2D1_LINE4R2, 1, 3}, {FE_DISPL2D1_TRI3, 2, 1},
        {FE_DISPL2D1_TRI6, 2, 2},   {FE_DISPL2D1_TRI9, 2, 2},   {FE_DISPL2D1_TRI6R3, 2, 2},
        {FE_DISPL2D1_TRI9R3, 2, 2}, {FE_DISPL2D1_QUAD4, 2, 1},  {FE_DISPL2D1_QUAD8, 2, 2},
        {FE_DISPL2D1_QUAD12, 2, 3}, {FE_DISPL2D1_QUAD8R4, 2, 2}, {FE_DISPL2D1_QUAD12R4, 2, 3},
    };
}

double test_polynomial(int degree, const double *x, int dims)
{
    const double xi = x[0], eta = dims == 2 ? x[1] : 0.0;
    double v = 0.7 - 1.3 * xi + 0.4 * eta;
    if (degree >= 2)
        v += 2.1 * xi * xi - 0.9 * xi * eta + 1.7 * eta * eta;
    if (degree >= 3)
        v += -1.1 * xi * xi * xi + 0.6 * xi * xi * eta - 0.8 * xi * eta * eta + 0.5 * eta * eta * eta;
    return v;
}

} // namespace

TEST_F(FeTables, ExactIntegralsOfLinearFunctions)
{
    // Packed order (0,0), (0,1), (1,1), (0,2), (1,2), (2,2).
    const double d = 1.0 / 12.0, o = 1.0 / 24.0;
    expect_values("FE_INT_TRI3_TRI3", {d, o, d, o, o, d});
    expect_values("FE_INT_LINE2_LINE2", {1.0 / 3.0, 1.0 / 6.0, 1.0 / 3.0});
    expect_values("FE_INT_dLINE2_dLINE2", {1.0, -1.0, 1.0});
    // Integrals of B_k N_i on the triangle: rows 1, xi, eta.
    expect_values("FE_INT_TRI3_BASIS3", {1.0 / 6.0, 1.0 / 6.0, 1.0 / 6.0, 1.0 / 24.0, 1.0 / 12.0,
                                         1.0 / 24.0, 1.0 / 24.0, 1.0 / 24.0, 1.0 / 12.0});
    // Gradients of TRI3: dN1 = (-1, -1), dN2 = (1, 0), dN3 = (0, 1), times area 1/2.
    // Blocks (a + 2b) = (xi xi, eta xi, xi eta, eta eta) per pair.
    expect_values("FE_INT_dTRI3_dTRI3", {0.5, 0.5, 0.5, 0.5, -0.5, -0.5, 0, 0, 0.5, 0, 0, 0,
                                         0, 0, -0.5, -0.5, 0, 0, 0.5, 0, 0, 0, 0, 0.5});
}

TEST_F(FeTables, QuadraticTriangleMassMatrix)
{
    // The classic six-node triangle mass matrix A/180 [6 corner, -1 corner-corner, 0 corner-
    // adjacent mid, -4 corner-opposite mid, 32 mid, 16 mid-mid] with A = 1/2. Node order: corner,
    // mid, corner, mid, corner, mid (mid-side node 3 lies opposite corner 0).
    const FE_TABLE *t = table("FE_INT_TRI6_TRI6");
    ASSERT_NE(t, nullptr);
    auto at = [&](int i, int j) { return t->values[i <= j ? i + j * (j + 1) / 2 : j + i * (i + 1) / 2]; };
    const double a = 0.5 / 180.0;
    EXPECT_DOUBLE_EQ(at(0, 0), 6 * a);
    EXPECT_DOUBLE_EQ(at(0, 2), -1 * a);
    EXPECT_DOUBLE_EQ(at(0, 1), 0.0);
    EXPECT_DOUBLE_EQ(at(0, 5), 0.0);
    EXPECT_DOUBLE_EQ(at(0, 3), -4 * a);
    EXPECT_DOUBLE_EQ(at(1, 1), 32 * a);
    EXPECT_DOUBLE_EQ(at(1, 3), 16 * a);
}

TEST_F(FeTables, IntegralSumsFollowFromPartitionOfUnity)
{
    // For every line and triangle shape: the sum over all N_i N_j is the area, the integrals of
    // the basis times all N_i are the basis moments, and every row of the derivative products
    // sums to zero (the derivatives of sum N_j = 1 vanish).
    const ShapeCase cases[] = {{FE_DISPL2D1_LINE2, 1, 1}, {FE_DISPL2D1_LINE3, 1, 2},
                               {FE_DISPL2D1_LINE4, 1, 3}, {FE_DISPL2D1_TRI3, 2, 1},
                               {FE_DISPL2D1_TRI6, 2, 2},  {FE_DISPL2D1_TRI9, 2, 2}};
    for (const ShapeCase &c : cases) {
        const FE_TABLE_SET *ts = c.type->tables;
        const int n = c.type->gdesc.nodes, D = c.dims;
        const double area = D == 1 ? 1.0 : 0.5;
        const double moments[3] = {area, D == 1 ? 0.5 : 1.0 / 6.0, 1.0 / 6.0};
        double mass = 0.0;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                mass += ts->int_s_s->values[i <= j ? i + j * (j + 1) / 2 : j + i * (i + 1) / 2];
        EXPECT_NEAR(mass, area, 1e-14) << c.type->name;
        for (int k = 0; k <= D; ++k) {
            double s = 0.0;
            for (int i = 0; i < n; ++i)
                s += ts->int_s_basis->values[k * n + i];
            EXPECT_NEAR(s, moments[k], 1e-14) << c.type->name << " basis " << k;
        }
        for (int i = 0; i < n; ++i)
            for (int a = 0; a < D; ++a)
                for (int b = 0; b < D; ++b) {
                    double s = 0.0;
                    for (int j = 0; j < n; ++j) {
                        const int P = i <= j ? i + j * (j + 1) / 2 : j + i * (i + 1) / 2;
                        // Block entry a + D b belongs to dN_lo/da dN_hi/db; swap for i > j.
                        const double *blk = ts->int_ds_ds->values + P * D * D;
                        s += i <= j ? blk[a + D * b] : blk[b + D * a];
                    }
                    EXPECT_NEAR(s, 0.0, 1e-13) << c.type->name;
                }
    }
}

TEST_F(FeTables, ShapeFunctionsAreNodalAndReproducePolynomials)
{
    const double probes[4][2] = {{0.2, 0.3}, {0.61, 0.17}, {0.05, 0.9}, {0.33, 0.33}};
    for (const ShapeCase &c : all_shapes()) {
        const FE_TABLE *pol = c.type->tables->polynom;
        const FE_TABLE *pts = c.type->tables->node_points;
        const int n = c.type->gdesc.nodes;
        ASSERT_EQ(pol->rows, n) << c.type->name;
        for (int i = 0; i < n; ++i)
            for (int p = 0; p < n; ++p)
                EXPECT_NEAR(FE_Eval_Shape_Function(pol, i, pts->values + p * c.dims),
                            i == p ? 1.0 : 0.0, 1e-13)
                    << c.type->name << " function " << i << " at node " << p;
        EXPECT_EQ(FE_Eval_Shape_Function(pol, n, probes[0]), 0.0);
        for (const auto &x : probes) {
            double sum = 0.0, interpolated = 0.0;
            for (int i = 0; i < n; ++i) {
                const double Ni = FE_Eval_Shape_Function(pol, i, x);
                sum += Ni;
                interpolated +=
                    Ni * test_polynomial(c.complete_degree, pts->values + i * c.dims, c.dims);
            }
            EXPECT_NEAR(sum, 1.0, 1e-13) << c.type->name;
            EXPECT_NEAR(interpolated, test_polynomial(c.complete_degree, x, c.dims), 1e-12)
                << c.type->name;
        }
    }
}

TEST_F(FeTables, ResultPointsAreTheCorners)
{
    // TRI9R3: values of the nine functions at the three corners form the identity on the corner
    // functions; LINE4R2 at the two ends.
    const FE_TABLE *v = FE_DISPL2D1_TRI9R3->tables->result_values;
    ASSERT_EQ(v->rows, 3);
    const int corners[3] = {0, 3, 6};
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(v->values[p * 9 + i], i == corners[p] ? 1.0 : 0.0, 1e-14);
    const FE_TABLE *l = FE_DISPL2D1_LINE4R2->tables->result_values;
    ASSERT_EQ(l->rows, 2);
    EXPECT_NEAR(l->values[0], 1.0, 1e-14);
    EXPECT_NEAR(l->values[4 + 3], 1.0, 1e-14);
    // Derivative of LINE2 at both ends: (-1, 1).
    const FE_TABLE *d = FE_DISPL2D1_LINE2->tables->result_derivatives;
    EXPECT_DOUBLE_EQ(d->values[0], -1.0);
    EXPECT_DOUBLE_EQ(d->values[3], 1.0);
    EXPECT_EQ(FE_DISPL2D1_TRI9R3->gdesc.result_points, 3);
    EXPECT_EQ(FE_DISPL2D2_QUAD12R4->gdesc.result_points, 4);
}

TEST_F(FeTables, GaussRulesOnTheUnitSquare)
{
    expect_values("FE_INT_FACTOR_QUAD2x2", {0.25, 0.25, 0.25, 0.25});
    const double c = 25.0 / 324.0, e = 10.0 / 81.0, m = 16.0 / 81.0;
    expect_values("FE_INT_FACTOR_QUAD3x3", {c, e, c, e, m, e, c, e, c});
    const FE_TABLE *p = table("FE_INT_POINT_QUAD2x2");
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->values[0], 0.5 - 0.5 / std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(p->values[2], 0.5 + 0.5 / std::sqrt(3.0), 1e-15); // xi runs fastest
    EXPECT_NEAR(p->values[3], 0.5 - 0.5 / std::sqrt(3.0), 1e-15);
    // The 3x3 rule integrates xi^4 eta^2 exactly: 1/5 * 1/3.
    const FE_TABLE *p3 = table("FE_INT_POINT_QUAD3x3");
    const FE_TABLE *w3 = table("FE_INT_FACTOR_QUAD3x3");
    double s = 0.0;
    for (int g = 0; g < 9; ++g)
        s += w3->values[g] * std::pow(p3->values[2 * g], 4) * std::pow(p3->values[2 * g + 1], 2);
    EXPECT_NEAR(s, 1.0 / 15.0, 1e-15);
    // Bilinear functions at the Gauss points sum to 1; QUAD12 takes the 3x3 rule.
    const FE_TABLE *f = table("FE_INT_FUNCT_QUAD4");
    for (int g = 0; g < 4; ++g)
        EXPECT_NEAR(f->values[4 * g] + f->values[4 * g + 1] + f->values[4 * g + 2] +
                        f->values[4 * g + 3],
                    1.0, 1e-15);
    EXPECT_EQ(FE_DISPL2D1_QUAD12->tables->quadrature->weights, w3);
    EXPECT_EQ(FE_DISPL2D1_QUAD8->tables->quadrature->weights, table("FE_INT_FACTOR_QUAD2x2"));
    EXPECT_NE(FE_DISPL2D1_QUAD8->tables->gauss_ds_ds, nullptr);
    EXPECT_EQ(FE_DISPL2D1_QUAD8->tables->int_s_s, nullptr);
}

TEST_F(FeTables, FreedomLayouts)
{
    const FE_GDESC *tri = FE_PLATE_TRI3_GDESC;
    ASSERT_NE(tri->node_offsets, nullptr);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(tri->node_offsets[k], 3 * k);
    EXPECT_EQ(FE_MEMBRANE_LINE2_GDESC->block_offsets[2], 18);
    // The 12-node quadrilaterals exceed the node limit and keep no layout.
    EXPECT_EQ(FE_DISPL2D1_QUAD12->gdesc.counts, nullptr);
    EXPECT_EQ(FE_DISPL2D2_QUAD12R4->gdesc.node_offsets, nullptr);
    const FE_GDESC &q8 = FE_DISPL2D2_QUAD8->gdesc;
    ASSERT_NE(q8.counts, nullptr);
    EXPECT_EQ(q8.counts[7], 2);
    EXPECT_EQ(q8.node_offsets[7], 14);
    EXPECT_EQ(q8.block_offsets[35], 140); // 36 blocks of 4 values
    EXPECT_EQ(FE_DISPL2D1_TRI9->gdesc.node_offsets[8], 8);

    FE_GDESC d{};
    d.storage = FE_MATRIX_PACKED;
    d.nodes = 10;
    EXPECT_EQ(FE_Select_Dof_Layout(&d, 1), 0); // 55 blocks
    EXPECT_NE(d.counts, nullptr);
    FE_GDESC e{};
    e.storage = FE_MATRIX_PACKED;
    e.nodes = 11;
    EXPECT_EQ(FE_Select_Dof_Layout(&e, 1), 1);
    EXPECT_EQ(e.counts, nullptr);
    FE_GDESC f{};
    f.storage = FE_MATRIX_PACKED;
    f.nodes = 4;
    EXPECT_EQ(FE_Select_Dof_Layout(&f, 0), 1);
    EXPECT_EQ(FE_Select_Dof_Layout(&f, 4), 1);
    EXPECT_EQ(FE_Select_Dof_Layout(&f, 3), 0);
    f.nodes = 5;
    f.counts = nullptr;
    EXPECT_EQ(FE_Select_Dof_Layout(&f, 3), 1);
    // The mixed layout of the TRI3E1 plate: 87 values in all.
    const FE_GDESC *e1 = FE_PLATE_TRI3E1_GDESC;
    EXPECT_EQ(e1->node_offsets[6], 12);
    EXPECT_EQ(e1->block_offsets[20] + e1->counts[5] * e1->counts[5], 87);
}

TEST_F(FeTables, RecordsAndLinksAfterInitialisation)
{
    EXPECT_EQ(FE_DKT_PLATE_TRI3->field1, FE_DISPL2D2_TRI6R3);
    EXPECT_EQ(FE_DKT_PLATE_TRI3->field2, FE_DISPL2D1_TRI9R3);
    EXPECT_EQ(FE_SHEAR_PLATE_TRI3->field4, FE_DISPL2D2_TRI3);
    EXPECT_TRUE(FE_Element_Has_Field_D(FE_SHEAR_PLATE_TRI3));
    EXPECT_FALSE(FE_Element_Has_Field_D(FE_DKT_PLATE_TRI3));
    EXPECT_FALSE(FE_Element_Has_Field_D(nullptr));
    EXPECT_FALSE(FE_Instance_Has_Field_D(nullptr));
    EXPECT_EQ(FE_FF_MEMBRANE_LINE2->field2, FE_DISPL2D2S2_LINE4R2);
    EXPECT_STREQ(FE_DISPL2D2_TRI6R3->name, "FE_DISPL2D2_TRI6R3");
    EXPECT_STREQ(FE_DISPL2D2_TRI6R3->gdesc.name, "FE_DISPL2D2_TRI6R3_GDESC");
    EXPECT_STREQ(FE_DISPL2D1S2_LINE3->gdesc.name, "FE_DISPL2D1S2_LINE3_GDESC");
    // Areas link their edge line and themselves; edge lines share the triangle's link;
    // free-standing lines link themselves only.
    EXPECT_EQ(FE_DISPL2D1_TRI9R3->family->types[1], FE_DISPL2D1_LINE4R2);
    EXPECT_EQ(FE_DISPL2D1_TRI9R3->family->types[2], FE_DISPL2D1_TRI9R3);
    EXPECT_EQ(FE_DISPL2D2_QUAD8->family->types[1], FE_DISPL2D2_LINE3);
    EXPECT_EQ(FE_DISPL2D2_LINE3->family, FE_DISPL2D2_TRI6->family);
    EXPECT_EQ(FE_DISPL2D2S2_LINE4R2->family->types[1], FE_DISPL2D2S2_LINE4R2);
    EXPECT_EQ(FE_DISPL2D2S2_LINE4R2->family->types[2], nullptr);
    // Descriptor numbers of the field types.
    EXPECT_EQ(FE_DISPL2D2_TRI9->gdesc.freedoms, 18);
    EXPECT_EQ(FE_DISPL2D2_TRI9->gdesc.work_size, 18 * 20);
    EXPECT_EQ(FE_DISPL2D2_TRI6->result_components, 3);
    EXPECT_EQ(FE_DISPL2D1_TRI6->result_components, 2);
    EXPECT_EQ(FE_DISPL2D1S2_LINE2->result_components, 2);
    EXPECT_EQ(FE_DISPL2D2_LINE2->result_components, 1);
}

TEST_F(FeTables, ElementRecordSizes)
{
    // Element freedoms and result size: the values of one element matrix in node-pair block
    // storage, the sum of f_i f_j over the node pairs i <= j (TRI3: 6 pairs of 9; QUAD4: 10
    // pairs; LINE2: 3 pairs; TRI3E1: corners of 3 and mid-sides of 1 freedom, 6 corner pairs of
    // 9, 9 mixed pairs of 3 and 6 mid-side pairs of 1). The line and triangle entries size their
    // work arrays by these numbers.
    struct Case
    {
        const FE_ELEMENT *record;
        const FE_GDESC *gdesc;
        int freedoms, result_size, nodes;
    };
    const Case cases[] = {
        {FE_DKT_PLATE_TRI3, FE_PLATE_TRI3_GDESC, 9, 54, 3},
        {FE_SHEAR_PLATE_TRI3, FE_PLATE_TRI3_GDESC, 9, 54, 3},
        {FE_DKT_PLATE_TRI3E1, FE_PLATE_TRI3E1_GDESC, 12, 87, 6},
        {FE_DKT_PLATE_QUAD4, FE_PLATE_QUAD4_GDESC, 12, 90, 4},
        {FE_DKT_PLATE_LINE2, FE_PLATE_LINE2_GDESC, 6, 27, 2},
        {FE_FF_MEMBRANE_TRI3, FE_MEMBRANE_TRI3_GDESC, 9, 54, 3},
        {FE_FF_MEMBRANE_TRI3_LINEAR, FE_MEMBRANE_TRI3_LINEAR_GDESC, 9, 54, 3},
        {FE_FF_MEMBRANE_QUAD4, FE_MEMBRANE_QUAD4_GDESC, 12, 90, 4},
        {FE_FF_MEMBRANE_LINE2, FE_MEMBRANE_LINE2_GDESC, 6, 27, 2},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.record->gdesc, c.gdesc) << c.record->name;
        EXPECT_EQ(c.record->freedoms, c.freedoms) << c.record->name;
        EXPECT_EQ(c.record->result_size, c.result_size) << c.record->name;
        ASSERT_EQ(c.gdesc->nodes, c.nodes) << c.record->name;
        ASSERT_NE(c.gdesc->counts, nullptr) << c.record->name;
        int freedoms = 0, values = 0;
        for (int j = 0; j < c.nodes; ++j) {
            freedoms += c.gdesc->counts[j];
            for (int i = 0; i <= j; ++i)
                values += c.gdesc->counts[i] * c.gdesc->counts[j];
        }
        EXPECT_EQ(freedoms, c.freedoms) << c.record->name;
        EXPECT_EQ(values, c.result_size) << c.record->name;
    }
}

TEST_F(FeTables, InitialisationRunsTwiceWithTheSameResult)
{
    const FE_TABLE *before = FE_Find_Table("FE_INT_TRI9_TRI9");
    const FE_TABLE_SET *set = FE_DISPL2D1_TRI9->tables;
    const short *offsets = FE_PLATE_TRI3_GDESC->node_offsets;
    const double first = before->values[0];
    FE_Init_Plate_Descriptors_Once();
    FE_Init_Plate_Descriptors();
    FE_Init_Field_Types();
    FE_Init_Membrane_Descriptors_Once();
    EXPECT_EQ(FE_Find_Table("FE_INT_TRI9_TRI9"), before);
    EXPECT_EQ(FE_DISPL2D1_TRI9->tables, set);
    EXPECT_EQ(FE_PLATE_TRI3_GDESC->node_offsets, offsets);
    EXPECT_EQ(before->values[0], first);
    EXPECT_EQ(FE_DKT_PLATE_LINE2->field1, FE_DISPL2D2S2_LINE3R2);
}
