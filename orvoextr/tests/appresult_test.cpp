// The application result buffers: layout of the block, the list, the layout families and the
// row and value accessors.
#include "orvoextr/appresult.h"
#include "orvoextr/extrkern.h"

#include <gtest/gtest.h>

namespace {

struct ResultBuffers : ::testing::Test {
    // Buffers hang in a process-wide list, so one left behind would show up in the next test's
    // checks of appResultFirst and of the count.
    void TearDown() override { Free_All_APP_Result_Buffers(); }
};

// A view with recognisable contents, to see that a failed accessor clears it.
Result_Values filledView()
{
    // Static, so the pointer in the returned view stays valid after the function has ended.
    static double d = 1.0;
    return Result_Values{&d, 7, 7, 7};
}

// Proves something only when the view was filled beforehand: an accessor that leaves a zeroed view
// untouched would pass as well.
void expectCleared(const Result_Values &v)
{
    EXPECT_EQ(v.values, nullptr);
    EXPECT_EQ(v.rows, 0);
    EXPECT_EQ(v.components, 0);
    EXPECT_EQ(v.stride, 0);
}

} // namespace

TEST(ResultLayout, FamiliesOfTypeCodes)
{
    // Pairs of type code and expected family. Several codes share one family (6, 9 and 108 give
    // 7), while others come back unchanged, such as 18 and 19 between the groups of 15 and 21, or
    // the negative -3.
    const int cases[][2] = {{108, 7}, {112, 11}, {18, 18}, {19, 19}, {24, 24}, {-3, -3},
                            {2, 2},   {6, 7},    {9, 7},   {10, 11}, {13, 11}, {14, 15},
                            {17, 15}, {20, 21},  {23, 21}, {5, 5},   {60, 60}, {115, 15}};
    for (const auto &c : cases)
        EXPECT_EQ(Get_Result_LType(c[0]), c[1]) << c[0];
}

TEST_F(ResultBuffers, CreatedZeroedNumberedAndLinkedInOrder)
{
    // From the third argument on: 3 points, 1 flag, 2 position values per point, 4 components, 2
    // layers. That gives a point stride of 4 and a layer stride of 3 * 4 = 12.
    APP_Result_Buffer *a = Create_APP_Result_Buffer(1, 2, 3, 1, 2, 4, 2);
    APP_Result_Buffer *b = Create_APP_Result_Buffer(3, 2, 5, -1, 7, 12, 1);
    ASSERT_TRUE(a && b);
    // Compared relative to a, since ids keep counting across the tests of a process.
    EXPECT_EQ(b->id, a->id + 1);
    EXPECT_EQ(appResultFirst, a);
    EXPECT_EQ(appResultLast, b);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->prev, a);
    EXPECT_EQ(b->nflag, 0);  // clamped
    EXPECT_EQ(a->pointStride, 4);
    EXPECT_EQ(a->layerStride, 12);
    EXPECT_EQ(a->layerIds[0], 1);
    EXPECT_EQ(a->layerIds[1], 2);
    EXPECT_EQ(a->layerNumbers[1], 0);
    EXPECT_EQ(a->layerOwners[0], nullptr);
    EXPECT_EQ(a->layerOwners[1], nullptr);
    for (int i = 0; i < 3 * 2; ++i)
        EXPECT_EQ(a->positions[i], 0.0);
    for (int i = 0; i < 2 * 3 * 4; ++i)
        EXPECT_EQ(a->values[i], 0.0);
    for (int i = 0; i < 2 * 3; ++i)
        EXPECT_EQ(a->pointFlags[i], 0);
    // The arrays do not overlap: writing the last value of one leaves the next untouched.
    a->values[2 * 3 * 4 - 1] = 9.0;
    a->positions[5] = 8.0;
    EXPECT_EQ(a->values[0], 0.0);
    EXPECT_EQ(a->pointFlags[0], 0);
    // Both creation keys must match: key 3 exists, but not together with 7.
    EXPECT_EQ(Find_APP_Result_Buffer(3, 2), b);
    EXPECT_EQ(Find_APP_Result_Buffer(3, 7), nullptr);
    EXPECT_EQ(Count_APP_Result_Buffers(), 2);
}

TEST_F(ResultBuffers, AllCountsZeroGiveNoBlockButALinkedBuffer)
{
    APP_Result_Buffer *b = Create_APP_Result_Buffer(1, 2, 0, 0, 0, 0, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->block, nullptr);
    EXPECT_EQ(appResultFirst, b);
    Result_Values v = filledView();
    // With zero layers even index 0 is out of range.
    EXPECT_EQ(Get_APP_Result_Row(b, 0, &v), 0);
    expectCleared(v);
}

TEST_F(ResultBuffers, FreeUnlinksFromAnyPlace)
{
    APP_Result_Buffer *a = Create_APP_Result_Buffer(1, 2, 1, 1, 1, 1, 1);
    APP_Result_Buffer *b = Create_APP_Result_Buffer(2, 2, 1, 1, 1, 1, 1);
    APP_Result_Buffer *c = Create_APP_Result_Buffer(3, 2, 1, 1, 1, 1, 1);
    // Takes the middle buffer first, then the last one, so both the joining of neighbours and the
    // moving of the list's end are exercised.
    EXPECT_EQ(Free_APP_Result_Buffer(b), 1);
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(c->prev, a);
    EXPECT_EQ(Free_APP_Result_Buffer(c), 1);
    EXPECT_EQ(appResultLast, a);
    EXPECT_EQ(Free_APP_Result_Buffer(nullptr), 0);
    // Read before the list is freed, because a is dangling afterwards.
    const int lastId = a->id;
    Free_All_APP_Result_Buffers();
    EXPECT_EQ(appResultFirst, nullptr);
    EXPECT_EQ(appResultLast, nullptr);
    // The counter never goes back.
    APP_Result_Buffer *d = Create_APP_Result_Buffer(1, 2, 1, 1, 1, 1, 1);
    EXPECT_GT(d->id, lastId + 1);
}

TEST_F(ResultBuffers, RowAndValueViewsAndTheirLimits)
{
    // 3 points, 4 components, 2 layers: component c of point p of layer l at l*12 + p*4 + c.
    APP_Result_Buffer *b = Create_APP_Result_Buffer(1, 2, 3, 1, 2, 4, 2);
    // Each value equals its own index, so a value read through a view tells its offset in the
    // array.
    for (int i = 0; i < 24; ++i)
        b->values[i] = i;
    Result_Values v{};
    ASSERT_EQ(Get_APP_Result_Row(b, 1, &v), 1);
    EXPECT_EQ(v.values[0], 12.0);
    EXPECT_EQ(v.rows, 3);
    EXPECT_EQ(v.components, 4);
    EXPECT_EQ(v.stride, 4);
    // Layer 1 starts at 12, so the last component of the last point is 12 + 2 * 4 + 3 = 23.
    EXPECT_EQ(v.values[2 * v.stride + 3], 23.0);
    ASSERT_EQ(Get_APP_Result_Value(b, 1, 2, &v), 1);
    EXPECT_EQ(v.values[0], 20.0);
    EXPECT_EQ(v.rows, 1);
    EXPECT_EQ(v.components, 4);
    EXPECT_EQ(v.stride, 4);

    // Null buffer, then layer and point each one below and one past their range.
    const struct {
        const APP_Result_Buffer *buffer;
        int layer, point;
    } outside[] = {{nullptr, 0, 0}, {b, -1, 0}, {b, 2, 0}, {b, 0, -1}, {b, 0, 3}};
    for (const auto &o : outside) {
        v = filledView();
        EXPECT_EQ(Get_APP_Result_Value(o.buffer, o.layer, o.point, &v), 0);
        expectCleared(v);
        // The row accessor takes no point, so the entries with a bad point would be valid rows for
        // it.
        if (o.point == 0) {
            v = filledView();
            EXPECT_EQ(Get_APP_Result_Row(o.buffer, o.layer, &v), 0);
            expectCleared(v);
        }
    }
    EXPECT_EQ(Get_APP_Result_Row(b, 0, nullptr), 0);
}

TEST_F(ResultBuffers, SizesBeyondTheLimitAreRefusedAndNothingIsLinked)
{
    // The value count would be 8e27, beyond even a 64-bit integer, so a size product computed
    // without a check would wrap.
    EXPECT_EQ(Create_APP_Result_Buffer(1, 2, 2000000000, 1, 2, 2000000000, 2000000000), nullptr);
    EXPECT_EQ(appResultFirst, nullptr);
}
