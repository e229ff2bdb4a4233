// Check-type descriptors of the area, member and joint kinds and their extremum trackers.
#include "tqvsbnw/calc/areakind.h"
#include "tqvsbnw/calc/checkdescriptors.h"
#include "tqvsbnw/kindframe.h"

#include "orvoextr/extrem/extrinfo.h"
#include "orvoextr/einwirkung/lastmodell.h"

#include <gtest/gtest.h>

namespace {

class Descriptors : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetKindFrame();
        resetCheckTypeDescriptors();
        for (int kind : {1, 2, 7})
            makeCheckTypeDescriptors(kind);
    }
    void TearDown() override
    {
        resetKindFrame();
        resetCheckTypeDescriptors();
    }
};

NachweisData typeRecord(int type)
{
    NachweisData d{};
    d.typ = type;
    return d;
}

}  // namespace

TEST_F(Descriptors, SelectionByKindTypeAndVariant)
{
    // Kind 1: own items for 211, 221, 222, 224 with their result counts; 225 and 121 the
    // post-extremization default item, which runs point by point.
    const NachweisTypDescriptor *d221 = selectCheckTypeDescriptor(1, 221, 1);
    ASSERT_NE(d221, nullptr);
    EXPECT_EQ(d221->callbacks->checkValues, 20);
    EXPECT_EQ(selectCheckTypeDescriptor(1, 224, 1)->callbacks->checkValues, 20);
    EXPECT_EQ(selectCheckTypeDescriptor(1, 222, 1)->callbacks->checkValues, 17);
    EXPECT_EQ(selectCheckTypeDescriptor(1, 211, 1)->callbacks->checkValues, 0);
    EXPECT_EQ(d221->callbacks->extremierung, areaExtremizationPoint);
    EXPECT_EQ(d221->callbacks->lastkollektiv, areaLoadCollectivePoint);
    EXPECT_EQ(d221->callbacks->total, areaExtremumTracker);
    const NachweisTypDescriptor *fallback = selectCheckTypeDescriptor(1, 225, 1);
    EXPECT_EQ(selectCheckTypeDescriptor(1, 121, 1), fallback);
    EXPECT_NE(fallback, d221);
    EXPECT_EQ(fallback->callbacks, areaDefaultItem());
    EXPECT_EQ(fallback->callbacks->node, areaAfterExtremization);
    // Variant A reads load cases only, variant B also load collectives; 18 components.
    const NachweisTypDescriptor *b221 = selectCheckTypeDescriptor(1, 221, 0);
    EXPECT_NE(b221, d221);
    EXPECT_EQ(b221->callbacks, d221->callbacks);
    EXPECT_EQ(d221->getResult->components, 18);
    EXPECT_NE(d221->getResult->lastfall, nullptr);
    EXPECT_EQ(d221->getResult->lastkollektiv, nullptr);
    EXPECT_NE(b221->getResult->lastkollektiv, nullptr);
    EXPECT_EQ(d221->hooks, &checkKindResultHooks);
    // Kind 2: 222 with 11 values, 211/221/224 with 9; 12 components.
    EXPECT_EQ(selectCheckTypeDescriptor(2, 222, 1)->callbacks->checkValues, 11);
    EXPECT_EQ(selectCheckTypeDescriptor(2, 211, 1)->callbacks->checkValues, 9);
    EXPECT_EQ(selectCheckTypeDescriptor(2, 224, 0)->getResult->components, 12);
    // Kind 7: only 221 has an item; 222 takes the default.
    EXPECT_EQ(selectCheckTypeDescriptor(7, 221, 1)->callbacks->checkValues, 32);
    EXPECT_NE(selectCheckTypeDescriptor(7, 222, 1), selectCheckTypeDescriptor(7, 221, 1));
    EXPECT_EQ(selectCheckTypeDescriptor(7, 222, 1), selectCheckTypeDescriptor(7, 225, 1));
    // Other kinds have no descriptors.
    EXPECT_EQ(selectCheckTypeDescriptor(3, 221, 1), nullptr);
    EXPECT_EQ(selectCheckTypeDescriptor(0, 221, 0), nullptr);
}

TEST_F(Descriptors, AreaCallbackMakesTheSetAndTakesVariantAInTheRun)
{
    resetCheckTypeDescriptors();
    EXPECT_FALSE(checkTypeDescriptorsMade(1));
    checkRunOptions = 0;  // the design-check run
    const NachweisTypDescriptor *d = areaCheckTypeDescriptor(221);
    EXPECT_TRUE(checkTypeDescriptorsMade(1));
    EXPECT_EQ(d, selectCheckTypeDescriptor(1, 221, 1));
    checkRunOptions = 1;
    EXPECT_EQ(areaCheckTypeDescriptor(221), selectCheckTypeDescriptor(1, 221, 0));
    // The reader's lookup hands the same record on, without object selection.
    checkRunOptions = 0;
    int objects = -1;
    EXPECT_EQ(reinterpret_cast<const NachweisTypDescriptor *>(areaCheckTypeLookup(222, &objects)),
              selectCheckTypeDescriptor(1, 222, 1));
    EXPECT_EQ(objects, 0);
}

TEST_F(Descriptors, BlockWordsOfEverySet)
{
    setDescriptorBlock(1, 37, nullptr);
    for (int type : {211, 221, 222, 224, 225})
        for (int variant : {0, 1}) {
            EXPECT_EQ(selectCheckTypeDescriptor(1, type, variant)->points, 37) << type;
            EXPECT_EQ(selectCheckTypeDescriptor(1, type, variant)->pointObjects, nullptr);
        }
    // The other kinds' sets are untouched; a kind without a set is ignored.
    EXPECT_EQ(selectCheckTypeDescriptor(2, 221, 1)->points, 0);
    setDescriptorBlock(3, 5, nullptr);
    setDescriptorBlock(1, 0, nullptr);
    EXPECT_EQ(selectCheckTypeDescriptor(1, 225, 0)->points, 0);
}

TEST_F(Descriptors, InstalledHooks)
{
    installCheckTypeDescriptorHooks();
    EXPECT_EQ(checkDescriptorMaker, makeCheckTypeDescriptors);
    EXPECT_EQ(checkDescriptorSelector, selectCheckTypeDescriptor);
    EXPECT_EQ(checkDescriptorBlock, setDescriptorBlock);
}

// ---- Trackers ---------------------------------------------------------------------------------------

namespace {

int beamClass = 1;

class Trackers : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetKindFrame();
        checkMaterialClassHook = [](int kind, int) { return kind == 2 ? beamClass : 1; };
        table = Create_ExtrInfo(3, 1, 12);
        for (int k = 0; k < 2; ++k) {
            a[k] = Get_ExtrInfo_Entry(scratch(), k, 0, 1);
            ExtrInfo_Source s{EXTR_SRC_LASTFALL, 1.0f, 1.0f, &lc[k]};
            Append_ExtrInfo_Source(&s, a[k]);
        }
    }
    void TearDown() override
    {
        Free_ExtrInfo(table);
        Free_ExtrInfo(sourceTable);
        resetKindFrame();
        beamClass = 1;
    }
    ExtrInfo *scratch()
    {
        if (!sourceTable)
            sourceTable = Create_ExtrInfo(2, 1, 0);
        return sourceTable;
    }
    // The source reference of column c of point 1.
    void *sourceOf(int column)
    {
        ExtrInfo_Entry *e = Get_ExtrInfo_Extra_Entry(table, 1, column);
        return e && e->count > 0 ? table->items[e->first].reference : nullptr;
    }
    ExtrInfo *table = nullptr;
    ExtrInfo *sourceTable = nullptr;
    ExtrInfo_Entry *a[2] = {nullptr, nullptr};
    int lc[2] = {0, 0};
};

}  // namespace

TEST_F(Trackers, AreaKeepsTheLargestUtilisationInColumn10)
{
    NachweisData t221 = typeRecord(221);
    double row[21] = {};
    double v1[20] = {0.4}, v2[20] = {0.4}, v3[20] = {0.7}, v4[20] = {0.2};
    // The first result always sets the column, also below the row's old value.
    row[10] = 5.0;
    EXPECT_EQ(areaExtremumTracker(0, &t221, 1, v1, row, a[0], table), 0x100000);
    EXPECT_DOUBLE_EQ(row[10], 0.4);
    EXPECT_EQ(sourceOf(10), &lc[0]);
    // An equal utilisation keeps the first source; a larger one replaces it, a smaller not.
    EXPECT_EQ(areaExtremumTracker(1, &t221, 1, v2, row, a[1], table), 0x100000);
    EXPECT_EQ(sourceOf(10), &lc[0]);
    areaExtremumTracker(1, &t221, 1, v4, row, a[1], table);
    EXPECT_DOUBLE_EQ(row[10], 0.4);
    areaExtremumTracker(1, &t221, 1, v3, row, a[1], table);
    EXPECT_DOUBLE_EQ(row[10], 0.7);
    EXPECT_EQ(sourceOf(10), &lc[1]);
    // Without a source table only the value is kept; a type that does not apply gives 0.
    EXPECT_EQ(areaExtremumTracker(0, &t221, 1, v4, row, nullptr, nullptr), 0x100000);
    EXPECT_DOUBLE_EQ(row[10], 0.2);
    NachweisData t211 = typeRecord(211);
    EXPECT_EQ(areaExtremumTracker(0, &t211, 1, v3, row, nullptr, nullptr), 0);
    EXPECT_DOUBLE_EQ(row[10], 0.2);
}

// The deflection check (222) holds its U per part in columns 15 (in-plane) and 16 (plate), its
// column 0 is no utilisation: at a point with the load-bearing check (U 0.600) and the deflection
// check (w_inst 29.02 mm against 20.00 mm: U_z = 1.451) the deflection governs, and its source
// goes with it; the deflection check alone gives its own U, not 0.
TEST_F(Trackers, AreaTakesTheDeflectionCheckByItsOwnU)
{
    NachweisData t221 = typeRecord(221), t222 = typeRecord(222);
    double row[21] = {};
    double bearing[20] = {0.6};
    double plate[20] = {};
    plate[15] = 0.0;
    plate[16] = 29.02 / 20.0;
    EXPECT_EQ(areaExtremumTracker(0, &t221, 1, bearing, row, a[0], table), 0x100000);
    EXPECT_EQ(areaExtremumTracker(1, &t222, 1, plate, row, a[1], table), 0x100000);
    EXPECT_NEAR(row[10], 1.451, 1e-12);
    EXPECT_EQ(sourceOf(10), &lc[1]);
    // In-plane part alone (a wall): U_xy = 0.3 in column 15.
    double inPlane[20] = {};
    inPlane[15] = 0.3;
    EXPECT_EQ(areaExtremumTracker(0, &t222, 1, inPlane, row, nullptr, nullptr), 0x100000);
    EXPECT_DOUBLE_EQ(row[10], 0.3);
}

TEST_F(Trackers, MemberByTypeAndMaterial)
{
    double row[21] = {};
    double values[11] = {0.3, 0, 0, 0, 0, 0, 0, 0, 0.9};
    row[8] = 0.5;
    // Steel check at a timber point: not applicable, the row stays.
    NachweisData t211 = typeRecord(211);
    EXPECT_EQ(memberExtremumTracker(0, &t211, 1, values, row, nullptr, nullptr), 0);
    EXPECT_DOUBLE_EQ(row[8], 0.5);
    // Timber types track value 0 with flag bit 20, the steel type value 8 with bit 8.
    NachweisData t222 = typeRecord(222);
    EXPECT_EQ(memberExtremumTracker(0, &t222, 1, values, row, a[0], table), 0x100000);
    EXPECT_DOUBLE_EQ(row[8], 0.3);
    EXPECT_EQ(sourceOf(8), &lc[0]);
    beamClass = 2;
    EXPECT_EQ(memberExtremumTracker(1, &t211, 1, values, row, a[1], table), 0x100);
    EXPECT_DOUBLE_EQ(row[8], 0.9);
    EXPECT_EQ(memberExtremumTracker(1, &t222, 1, values, row, nullptr, nullptr), 0);
}

TEST_F(Trackers, JointOnlyForTheLoadBearingCheck)
{
    double row[21] = {};
    double values[32] = {1.2};
    NachweisData t222 = typeRecord(222), t221 = typeRecord(221);
    EXPECT_EQ(jointExtremumTracker(0, &t222, 1, values, row, nullptr, nullptr), 0);
    EXPECT_DOUBLE_EQ(row[4], 0.0);
    EXPECT_EQ(jointExtremumTracker(0, &t221, 1, values, row, a[0], table), 0x100000);
    EXPECT_DOUBLE_EQ(row[4], 1.2);
    EXPECT_EQ(sourceOf(4), &lc[0]);
}
