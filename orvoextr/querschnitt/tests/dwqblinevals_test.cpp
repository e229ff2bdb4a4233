// Per-wall value records of the outline mode and the sorted value list with its unit totals.
#include "orvoextr/querschnitt/tests/dwqbfixture.h"

#include "kvtlib/kvtmem.h"

#include <cmath>
#include <string>

namespace {
class LineValuesTest : public DwqbTest {
protected:
    static void Run() { ASSERT_EQ(Run_Outline(), 0); }
    // One arc wall over the chord (0, 0)-(10, 0) with half opening angle phi.
    static void Arc(double phi)
    {
        const double R = 5.0 / std::sin(phi);
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 10, 0);
        Wall(1, 1, 2, 0.5, R * (1 - std::cos(phi)));
        Run();
    }
};
} // namespace

TEST_F(LineValuesTest, ArcWallsGetSubRecordsByTheirAngle)
{
    Arc(M_PI / 2);
    DWQB_Line *l = Line(1);
    ASSERT_NEAR(l->arc.phi, M_PI / 2, 1e-9);
    const long live = KVTMemLiveBlocks();
    DWQB_Line_Values rec;
    ASSERT_EQ(Init_DWQB_Line_Values(l, &rec), 1);
    ASSERT_NE(rec.sub, nullptr);
    EXPECT_EQ(rec.sub->count, 8);
    EXPECT_EQ(rec.sub->first, reinterpret_cast<DWQB_Line_Values *>(rec.sub + 1));
    double L = 0, A = 0;
    for (int i = 0; i < 8; ++i)
        L += rec.sub->first[i].L, A += rec.sub->first[i].A_w;
    EXPECT_NEAR(L, l->arc.length, 1e-12);
    EXPECT_NEAR(A, rec.A_w, 1e-12);
    EXPECT_NEAR(rec.L, 5 * M_PI, 1e-9);
    // The first piece's axis centroid lies on the circle's inner side of the chord of its piece.
    EXPECT_NEAR(rec.sub->first[0].dir, l->arc.dir - (-1 + 1.0 / 8) * l->arc.phi, 1e-12);
    Free_DWQB_Line_Value_Subs(&rec);
    EXPECT_EQ(rec.sub, nullptr);
    EXPECT_EQ(KVTMemLiveBlocks(), live);
    EXPECT_EQ(Init_DWQB_Line_Values(nullptr, &rec), 0);

    // phi = pi/32: count trunc(0.5 + 0.5) = 1, no block.
    Reset_DWQB();
    Arc(M_PI / 32);
    ASSERT_EQ(Init_DWQB_Line_Values(Line(1), &rec), 1);
    EXPECT_EQ(rec.sub, nullptr);
}

TEST_F(LineValuesTest, ListTotalsAreTheUnitShearCases)
{
    Build_I(0.0);
    Run();
    DWQB_Line_Value_List *list = nullptr;
    const long live = KVTMemLiveBlocks();
    ASSERT_EQ(Build_DWQB_Line_Value_List(&list, 0), 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, 5);
    EXPECT_EQ(list->capacity, 5);
    EXPECT_NEAR(list->yP, -7.5, 1e-9);
    const double expect[4] = {1, 0, 0, 1};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(list->totals[k], expect[k], 1e-5) << k;
    // The section's own integrals already sum to the unit cases: the records are not corrected.
    for (int i = 0; i < list->count; ++i) {
        const DWQB_Element *el = static_cast<DWQB_Element *>(Line(list->items[i].nummer)->result);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(list->items[i].shear[k], el->sums[DWQB_SUM_SHEAR + k]);
    }
    // Disturbed integrals are corrected in proportion to the areas: totals exactly 1, 0, 0, 1.
    DWQB_Element *web = static_cast<DWQB_Element *>(Line(3)->result);
    web->sums[DWQB_SUM_SHEAR + 0] += 0.2;
    web->sums[DWQB_SUM_SHEAR + 1] += 0.1;
    DWQB_Line_Value_List *first = list;
    ASSERT_EQ(Build_DWQB_Line_Value_List(&list, 3), 1);
    EXPECT_EQ(list, first); // reused with its capacity
    EXPECT_EQ(list->capacity, 5);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(list->totals[k], expect[k], 1e-12) << k;
    double W = 0;
    for (int i = 0; i < list->count; ++i)
        W += list->items[i].A_w;
    const DWQB_Line_Values *rw = nullptr;
    for (int i = 0; i < list->count; ++i)
        if (list->items[i].nummer == 3)
            rw = &list->items[i];
    ASSERT_NE(rw, nullptr);
    EXPECT_NEAR(rw->shear[0], web->sums[DWQB_SUM_SHEAR] - 0.2 * rw->A_w / W, 1e-12);
    // Sorting orders by wall number.
    EXPECT_EQ(Sort_DWQB_Line_Value_List(list), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list->items[i].nummer, i + 1);
    list->count = 1;
    EXPECT_EQ(Sort_DWQB_Line_Value_List(list), 1);
    EXPECT_EQ(Sort_DWQB_Line_Value_List(nullptr), 0);
    Free_DWQB_Line_Value_List(list);
    EXPECT_EQ(KVTMemLiveBlocks(), live);
    EXPECT_EQ(Build_DWQB_Line_Value_List(nullptr, 0), 0);
}

TEST_F(LineValuesTest, ListOfArcWallsFreesItsSubRecordsAndFailedAllocation)
{
    Arc(M_PI / 2);
    const long live = KVTMemLiveBlocks();
    DWQB_Line_Value_List *list = nullptr;
    ASSERT_EQ(Build_DWQB_Line_Value_List(&list, 4), 1);
    EXPECT_EQ(list->capacity, 4);
    ASSERT_NE(list->items[0].sub, nullptr);
    // Refilling a reused list gives the old sub-records back first.
    ASSERT_EQ(Build_DWQB_Line_Value_List(&list, 0), 1);
    EXPECT_EQ(KVTMemLiveBlocks(), live + 2);
    Free_DWQB_Line_Value_List(list);
    EXPECT_EQ(KVTMemLiveBlocks(), live);
    // A list that cannot be allocated: NULL and 0.
    list = nullptr;
    KVTMemFailAt(1);
    EXPECT_EQ(Build_DWQB_Line_Value_List(&list, 0), 0);
    KVTMemFailAt(0);
    EXPECT_EQ(list, nullptr);
}

TEST_F(LineValuesTest, FilletTermOfOneCornerByHand)
{
    // An L of two walls (t 1) with radius 1 in the inner corner at (10, 0): the fillet's centre
    // is (8.5, 1.5); wall 1's left-face piece runs from the tangent point (8.5, 0.5) to the
    // fillet's middle (9.2071, 0.7929): 45 degrees of the circle, a = pi/4 as sampled chords.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 10, 10);
    const double r1[4] = {0, 0, 1, 0}, r2[4] = {1, 0, 0, 0};
    Wall(1, 1, 2, 1.0, 0, r1);
    Wall(2, 2, 3, 1.0, 0, r2);
    Run();
    double T;
    Calc_DWQB_Fillet_Torsion(Line(1), &T);
    // Slot 6: g = 0.7, f = 10 * 0.3 / 2 = 1.5; H = 2 * 0.5 = 1; I = the smaller of twice the
    // distance (9.2071, 0.7929)-(10, 0) = 2.2426 and the distance to the outer corner
    // (10.5, -0.5) = 1.8284; K = (H + I)/2; minus (f/6) K'(K'^2 + 0) with K' = (1 + 1)/2 = 1.
    const double a = M_PI / 4, f = 1.5, H = 1.0, I = 2 * std::sqrt(2.0) - 1, K = (H + I) / 2;
    const double hand = 10.0 / 3.0 + (a + f) / 12 * (K * K * K + K * (H - I) * (H - I) / 4) -
                        f / 6 * 1.0 * (1.0 + 0.0);
    EXPECT_NEAR(T, hand, 1e-4);
    // Wall 2 takes the other half of the fillet at its start (slot 8).
    Calc_DWQB_Fillet_Torsion(Line(2), &T);
    EXPECT_GT(T, 10.0 / 3.0);
}
