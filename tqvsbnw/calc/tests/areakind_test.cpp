// The area kind (detail kind 1): its point settings, the shear resultant after the
// extremization and the run's kind-operations filler.
#include "tqvsbnw/calc/areakind.h"
#include "tqvsbnw/areatables.h"
#include "tqvsbnw/calc/areaoutput.h"
#include "tqvsbnw/kindframe.h"

#include "orvoextr/nwdetail.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>

namespace {

// Makes rec the area points' default record (the record of every point without a detail
// point): a points file without the kind's section leaves the lists empty.
void useDefaultRecord(const APP_DetailPoint &rec)
{
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_DetailPoints(f, "1DETAILPOINTS", &rec, nullptr), 1);
    std::fclose(f);
}

APP_DetailPoint withSettings(std::initializer_list<std::pair<int, int>> settings)
{
    APP_DetailPoint p;
    for (const auto &s : settings)
        p.values[s.first - 1] = s.second;
    return p;
}

class AreaKind : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_DetailPoints();
        resetAreaSettingCaches();
        resetKindFrame();
    }
    void TearDown() override
    {
        Reset_DetailPoints();
        resetAreaSettingCaches();
        resetKindFrame();
    }
};

}  // namespace

TEST_F(AreaKind, OutputMaskOfSettings11To13)
{
    // (setting 11, 12, 13) -> mask; without setting 11 nothing is written.
    const std::tuple<int, int, int, int> cases[] = {
        {1, 0, 0, 1}, {1, 1, 0, 3}, {1, 0, 1, 5}, {1, 1, 1, 7}, {0, 1, 1, 0}};
    for (const auto &c : cases) {
        resetAreaSettingCaches();
        useDefaultRecord(withSettings({{11, std::get<0>(c)}, {12, std::get<1>(c)},
                                       {13, std::get<2>(c)}, {18, 1}}));
        EXPECT_EQ(areaPointOutputMask(4), std::get<3>(c));
        EXPECT_EQ(areaOutputMask(4).sourceLabels, 0x10000);
    }
    // The answer is kept for the last point index until the caches are reset, as every kind run
    // does first: a changed record is then read anew.
    useDefaultRecord(withSettings({}));
    EXPECT_EQ(areaPointOutputMask(4), 0);
    useDefaultRecord(withSettings({{11, 1}}));
    EXPECT_EQ(areaPointOutputMask(4), 0);
    resetAreaSettingCaches();
    EXPECT_EQ(areaPointOutputMask(4), 1);
}

TEST_F(AreaKind, SwitchReadersAndCheckTableRecord)
{
    useDefaultRecord(withSettings({{1, 1}, {15, 1}, {6, 1}, {7, 1}, {8, 1}, {10, 2}}));
    AreaSwitchCache section{-1, 0}, summary{-1, 0};
    EXPECT_EQ(areaSectionSwitch(2, &section), 1);
    EXPECT_EQ(section.value, 1);
    EXPECT_EQ(areaSummarySwitch(2, &summary), 1);
    EXPECT_EQ(summary.value, 1);
    EXPECT_EQ(areaSectionSwitch(2, nullptr), 0);
    // The check-table record is the area tables' format of the point's settings 6 to 10.
    AreaTableFormat t;
    EXPECT_EQ(areaCheckTableFormat(2, &t), 1);
    EXPECT_EQ(t.flags, AREA_TABLE_DISPLACEMENTS | AREA_TABLE_FORCES);
    EXPECT_EQ(t.tableMode, 2);
    // A second run reads the settings anew for the same point.
    useDefaultRecord(withSettings({{6, 1}, {8, 1}}));
    areaCheckTableFormat(2, &t);
    EXPECT_EQ(t.flags, AREA_TABLE_DISPLACEMENTS | AREA_TABLE_FORCES);
    resetAreaSettingCaches();
    areaCheckTableFormat(2, &t);
    EXPECT_EQ(t.flags, AREA_TABLE_FORCES);
    EXPECT_EQ(t.tableMode, 0);
}

TEST_F(AreaKind, ShearResultantKeepsTheFirstOfEqualRows)
{
    // One extremization: two result rows with q_1 = 5 (3, 4 and 4, 3) and the two targets of
    // q_1 (max and min side); then a load collective, which ends the group.
    double rows[5][18] = {};
    int marks[5] = {11, 22, 0, 0, 33};
    const double q[5][2] = {{3, 4}, {4, 3}, {0, 5}, {5, 0}, {6, 8}};
    for (int k = 0; k < 5; ++k) {
        rows[k][6] = marks[k];
        rows[k][12] = q[k][0];
        rows[k][13] = q[k][1];
    }
    int extremization = 0, collective = 0;
    Nachweis_Node_Slot slots[5] = {};
    const int components[5] = {12, 13, 15, 15, -1};
    const int sides[5] = {1, 1, 1, 0, -1};
    for (int k = 0; k < 5; ++k) {
        slots[k].component = components[k];
        slots[k].side = sides[k];
        slots[k].values = rows[k];
        slots[k].object = k < 4 ? static_cast<void *>(&extremization) : &collective;
    }
    Nachweis_Node_Data node{};
    node.slots = 5;
    node.slot = slots;
    areaShearResultant(&node);
    // Every row of the group got q_1; both targets hold the first row.
    EXPECT_DOUBLE_EQ(rows[1][15], 5.0);
    for (int k : {2, 3}) {
        EXPECT_EQ(rows[k][6], 11.0) << k;
        EXPECT_EQ(rows[k][12], 3.0) << k;
        EXPECT_DOUBLE_EQ(rows[k][15], 5.0) << k;
    }
    EXPECT_EQ(rows[1][6], 22.0);
    // The load collective is not part of a group and keeps its values.
    EXPECT_EQ(rows[4][15], 0.0);
    EXPECT_EQ(rows[4][6], 33.0);
}

TEST_F(AreaKind, ShearResultantTargetsTakeTheLargestAndSmallest)
{
    double rows[4][18] = {};
    const double q[4][2] = {{3, 4}, {6, 8}, {0, 1}, {0, 0}};
    Nachweis_Node_Slot slots[4] = {};
    int extremization = 0;
    const int components[4] = {12, 13, 15, 15};
    const int sides[4] = {1, 0, 1, 0};
    for (int k = 0; k < 4; ++k) {
        rows[k][12] = q[k][0];
        rows[k][13] = q[k][1];
        rows[k][0] = k + 1;
        slots[k].component = components[k];
        slots[k].side = sides[k];
        slots[k].values = rows[k];
        slots[k].object = &extremization;
    }
    Nachweis_Node_Data node{};
    node.slots = 4;
    node.slot = slots;
    areaShearResultant(&node);
    // Maximum q_1 = 10 (row 2) into the max target, minimum 0 (the min target itself) stays.
    EXPECT_EQ(rows[2][0], 2.0);
    EXPECT_DOUBLE_EQ(rows[2][15], 10.0);
    EXPECT_EQ(rows[3][0], 4.0);
    EXPECT_DOUBLE_EQ(rows[3][15], 0.0);
}

TEST_F(AreaKind, FillerReplacesFiveSlotsOfAreaAndMemberKinds)
{
    installAreaKindOps();
    DetailKindOps ops{};
    kindOpsFiller(&ops, 1);
    EXPECT_EQ(ops.pointOutputMask, areaPointOutputMask);
    EXPECT_EQ(ops.writePointHeader, areaSectionDescription);
    EXPECT_EQ(ops.beginCheckOutput, areaCheckHeading);
    EXPECT_EQ(ops.writeExtremizationReport, areaExtremizationReport);
    EXPECT_EQ(ops.writeExtremeValues, areaCheckSummary);
    EXPECT_EQ(ops.writePointSummary, areaSummaryOfChecks);
    EXPECT_NE(ops.componentName, nullptr);
    EXPECT_STREQ(ops.componentName(8, 1, nullptr), "n\316\\xy\316r");
    EXPECT_STREQ(ops.componentName(15, 0, nullptr), "q\316\\1\316r");
    EXPECT_EQ(ops.componentName(16, 0, nullptr), nullptr);
    kindOpsFiller(&ops, 2);
    EXPECT_EQ(ops.writePointHeader, memberSectionHeader);
    EXPECT_EQ(ops.writePointSummary, memberSummaryOfChecks);
    // Other kinds keep their static tables.
    DetailKindOps statics{};
    fillKindOps(&statics, 3);
    kindOpsFiller(&ops, 3);
    EXPECT_EQ(ops.writePointHeader, statics.writePointHeader);
    EXPECT_EQ(ops.writePointSummary, nullptr);
}
