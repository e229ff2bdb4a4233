// Shear-stress tables of the parts of a thin-walled section.
#include "orvoextr/stab/tsg.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/querschnitt/tests/dwqbfixture.h"

#include <cmath>

namespace {
// A hand-made list: wall 1 without pieces, wall 2 an arc of three pieces whose second is split in
// two and whose third has a single piece (leaves 1 + 2 + 1).
struct HandList {
    DWQB_Line_Values items[2]{}, pieces[3]{}, split[2]{}, single[1]{};
    DWQB_Line_Value_Subs arc{pieces, 3, 3}, arc1{split, 2, 2}, arc2{single, 1, 1};
    DWQB_Line_Value_List list{};

    HandList()
    {
        list.items = items, list.count = list.capacity = 2, list.n_cells = 1;
        list.yP = 1.0, list.zP = 0.0;
        DWQB_Line_Values &a = items[0], &b = items[1];
        a.nummer = 1, a.ys_w = -2, a.zs_w = -10;
        a.shear[0] = 0.25, a.shear[3] = 0.5, a.it_share = 0.5, a.inv_A1 = 1.0;
        b.nummer = 2, b.ys_w = 5, b.zs_w = 10;
        b.shear[0] = 0.75, b.shear[3] = 0.5, b.it_share = 0.5, b.inv_A1 = 0.2;
        b.sub = &arc;
        pieces[1].sub = &arc1;
        pieces[2].sub = &arc2;
        for (int i = 0; i < 3; ++i)
            pieces[i].nummer = 20 + i;
        split[0].nummer = 30, split[1].nummer = 31, single[0].nummer = 40;
    }
};
} // namespace

TEST(TsgTable, RowsResidualsAndUtilisationOfAHandList)
{
    HandList h;
    // Vy 10, Vz 6, Mxp 4: wall 1 carries 2.5 and 3, wall 2 7.5 and 3; the torsion is shared half
    // and half. Moments about the pole (1, 0): 3·(−2 − 1) − 2.5·(−10) + 2 + 3·(5 − 1) − 7.5·10 + 2
    // = −43, residual −4 − 43 = −47.
    const double F[8] = {0, 10, 6, 4, 0, 0, 0, 0};
    TSG_Table *t = nullptr;
    ASSERT_EQ(Make_TSG_Table(F, &h.list, 23.5, &t, 0, 0), 1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->count, 2);
    EXPECT_EQ(t->list_value, 1);
    EXPECT_DOUBLE_EQ(TSG_Row(t, 0)[TSG_ROW_LINE], 1);
    EXPECT_DOUBLE_EQ(TSG_Row(t, 1)[TSG_ROW_VY], 7.5);
    EXPECT_DOUBLE_EQ(TSG_Row(t, 1)[TSG_ROW_TORSION], 2.0);
    EXPECT_NEAR(t->vy_residual, 0, 1e-12);
    EXPECT_NEAR(t->vz_residual, 0, 1e-12);
    EXPECT_NEAR(t->mx_residual, -47, 1e-12);
    EXPECT_EQ(t->reserved, 0.0);
    // τ of wall 1 = 2.5, of wall 2 = 1.5: umax = √3·2.5/23.5.
    EXPECT_NEAR(t->umax, std::sqrt(3.0) * 2.5 / 23.5, 1e-12);

    // One row per leaf: wall 1, then the pieces 20, 30, 31 and 22 (a piece with a single
    // sub-piece is its own leaf); the pieces carry nothing here.
    ASSERT_EQ(Make_TSG_Table(F, &h.list, 23.5, &t, 0, 1), 1);
    EXPECT_EQ(t->count, 5);
    const int lines[5] = {1, 20, 30, 31, 22};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(TSG_Row(t, i)[TSG_ROW_LINE], lines[i]) << i;
    EXPECT_NEAR(t->vy_residual, -7.5, 1e-12);
    Free_TSG_Table(t);
}

TEST(TsgTable, PartsByPositionInBothModes)
{
    HandList h;
    EXPECT_EQ(Count_TSG_Leaves(nullptr), 1);
    EXPECT_EQ(Count_TSG_Leaves(&h.arc2), 1);
    EXPECT_EQ(Count_TSG_Leaves(&h.arc), 4);
    EXPECT_EQ(Count_TSG_Parts(&h.list, 0), 2);
    EXPECT_EQ(Count_TSG_Parts(&h.list, 1), 5);
    // position → part, item index, leaf offset
    struct Case {
        int position, mode;
        const DWQB_Line_Values *part;
        int item, offset;
    } cases[] = {
        {0, 0, &h.items[0], 0, -1}, {1, 0, &h.items[1], 1, -1}, {2, 0, nullptr, 2, -1},
        {-1, 0, nullptr, -1, -1},   {0, 1, &h.items[0], 0, -1}, {1, 1, &h.pieces[0], 1, 0},
        {2, 1, &h.split[0], 1, 1},  {3, 1, &h.split[1], 1, 2},  {4, 1, &h.pieces[2], 1, 3},
        {5, 1, nullptr, 5, -1},
    };
    for (const Case &c : cases) {
        int item = 99, offset = 99;
        EXPECT_EQ(Get_TSG_Part(&h.list, c.position, c.mode, &item, &offset), c.part) << c.position << c.mode;
        EXPECT_EQ(item, c.item) << c.position << c.mode;
        EXPECT_EQ(offset, c.offset) << c.position << c.mode;
    }
    int before = -5;
    EXPECT_EQ(Find_TSG_Leaf(&h.items[1], 7, &before), &h.items[1]);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(Find_TSG_Leaf(&h.items[1], 2, &before), &h.split[1]);
    EXPECT_EQ(before, 2);
}

TEST(TsgTable, EmptyListMissingInputsAndCapacity)
{
    DWQB_Line_Value_List empty{};
    const double F[8] = {5, 10, 6, 4, 0, 0, 3, 0};
    TSG_Table *t = nullptr;
    EXPECT_EQ(Make_TSG_Table(F, &empty, 23.5, nullptr, 0, 0), 0);
    EXPECT_EQ(Make_TSG_Table(nullptr, &empty, 23.5, &t, 0, 0), 0);
    EXPECT_EQ(Make_TSG_Table(F, nullptr, 23.5, &t, 0, 0), 0);
    EXPECT_EQ(t, nullptr);
    ASSERT_EQ(Make_TSG_Table(F, &empty, 23.5, &t, 0, 1), 1);
    EXPECT_EQ(t->count, 0);
    EXPECT_EQ(t->umax, 0.0);
    EXPECT_EQ(t->vy_residual, -10.0);
    EXPECT_EQ(t->vz_residual, -6.0);
    EXPECT_EQ(t->mx_residual, -7.0);
    Free_TSG_Table(t);

    // A minimum capacity above the row count keeps spare rows; the block is reused while it is
    // large enough and replaced when not; a block that cannot be allocated leaves the slot empty.
    HandList h;
    t = nullptr;
    const long live = KVTMemLiveBlocks();
    ASSERT_EQ(Make_TSG_Table(F, &h.list, 23.5, &t, 8, 0), 1);
    EXPECT_EQ(t->count, 2);
    EXPECT_EQ(t->capacity, 8);
    TSG_Table *first = t;
    ASSERT_EQ(Make_TSG_Table(F, &h.list, 23.5, &t, 0, 1), 1);
    EXPECT_EQ(t, first);
    EXPECT_EQ(t->capacity, 8);
    ASSERT_EQ(Make_TSG_Table(F, &h.list, 23.5, &t, 12, 1), 1);
    EXPECT_EQ(t->capacity, 12);
    EXPECT_EQ(KVTMemLiveBlocks(), live + 1);
    KVTMemFailAt(1);
    EXPECT_EQ(Make_TSG_Table(F, &h.list, 23.5, &t, 20, 0), 0);
    KVTMemFailAt(0);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(KVTMemLiveBlocks(), live);
}

class TsgSectionTest : public DwqbTest {};

TEST_F(TsgSectionTest, DoublySymmetricIIsInEquilibrium)
{
    Build_I(0.0);
    ASSERT_EQ(Run_Outline(), 0);
    DWQB_Line_Value_List *list = nullptr;
    ASSERT_EQ(Build_DWQB_Line_Value_List(&list, 0), 1);
    ASSERT_EQ(Sort_DWQB_Line_Value_List(list), 5);
    const double F[8] = {0, 40, 100, 0, 0, 0, 0, 0};
    TSG_Table *t = nullptr;
    ASSERT_EQ(Make_TSG_Table(F, list, 23.5, &t, 0, 0), 1);
    EXPECT_EQ(t->count, 5);
    EXPECT_NEAR(t->vy_residual, 0, 1e-9);
    EXPECT_NEAR(t->vz_residual, 0, 1e-9);
    // Both forces act through the shear centre: no torsion is left over.
    EXPECT_NEAR(t->mx_residual, 0, 1e-6);
    // The web (wall 3) takes nearly all of V_z; each flange (walls 1 + 2 and 4 + 5) half of V_y.
    EXPECT_GT(TSG_Row(t, 2)[TSG_ROW_VZ], 90.0);
    EXPECT_NEAR(TSG_Row(t, 0)[TSG_ROW_VY] + TSG_Row(t, 1)[TSG_ROW_VY], 20.0, 1e-6);
    EXPECT_NEAR(TSG_Row(t, 3)[TSG_ROW_VY] + TSG_Row(t, 4)[TSG_ROW_VY], 20.0, 1e-6);
    Free_TSG_Table(t);
    Free_DWQB_Line_Value_List(list);
}
