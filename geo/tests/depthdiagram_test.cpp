// The depth-diagram records and the earth-pressure problem record: defaults, owned sections and
// texts released again, the callbacks of the problem record.
#include "geo/depthdiagram.h"
#include "geo/erddruck.h"

#include "mutools/mutra.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(DepthDiagram, StyleDefaultsInFieldOrder)
{
    DEPTH_DIAGRAM_STYLE s;
    std::memset(&s, 0x55, sizeof s);
    EXPECT_EQ(initDepthDiagramStyle(&s), &s);
    EXPECT_EQ(s.sideBySide, 1);
    const double reals[] = {s.firstAxisX, s.axisSpacing, s.height, s.width, s.minSideWidth,
                            s.depthScale, s.valueScale, s.headerSpace, s.leftMargin,
                            s.rightMargin, s.footSpace, s.diagramGap, s.axisGap, s.textHeight,
                            s.depthOrigin, s.depthTop, s.depthBottom};
    const double expected[] = {2.5, 5.0, 5.0, 5.0, 2.0, -1.0, -1.0, 0.5, 0.25,
                               0.25, 0.2, 0.5, 1.0, 0.2, 0.0, 0.0, 100.0};
    for (size_t i = 0; i < sizeof reals / sizeof *reals; ++i)
        EXPECT_EQ(reals[i], expected[i]) << i;
    EXPECT_EQ(s.equaliseWidths, 0);
    EXPECT_EQ(s.rowsFirst, 0);
    EXPECT_STREQ(s.depthUnit, "m");
    EXPECT_EQ(s.depthDecimals, 2);
    EXPECT_EQ(s.direction, 2);
}

TEST(DepthDiagram, SectionsAreOwnedAndReleased)
{
    const int live = Get_Alloc_Count();
    DEPTH_DIAGRAM d;
    initDepthDiagram(&d, 0, 0);
    EXPECT_EQ(d.leftCount, 0);
    EXPECT_EQ(d.rightCount, 0);
    EXPECT_EQ(d.leftSections, nullptr);
    EXPECT_EQ(d.rightSections, nullptr);
    EXPECT_EQ(d.active, 1);
    EXPECT_EQ(d.missingValue, -1.0e100);
    EXPECT_EQ(d.patternA, -1);
    EXPECT_EQ(d.colour4, -1);
    EXPECT_EQ(d.rightFactor, 1.0);
    EXPECT_EQ(d.rightDecimals, 1);
    EXPECT_STREQ(d.rightSymbol, "");
    freeDepthDiagram(&d);
    EXPECT_EQ(Get_Alloc_Count(), live);

    initDepthDiagram(&d, 2, 3);
    ASSERT_NE(d.leftSections, nullptr);
    ASSERT_NE(d.rightSections, nullptr);
    EXPECT_EQ(d.leftCount, 2);
    EXPECT_EQ(d.rightCount, 3);
    const DEPTH_SECTION &s = d.rightSections[2];
    EXPECT_EQ(s.number, -1);
    EXPECT_EQ(s.auxDouble1, -1.0);
    EXPECT_EQ(s.kghMin, -1.0);
    EXPECT_EQ(s.auxDouble2, 1.0);
    EXPECT_EQ(s.lgTop, 1.0);
    EXPECT_EQ(s.lcBottom, 1.0);
    EXPECT_EQ(s.ehTop, 0.0);
    EXPECT_EQ(s.descriptions[4], nullptr);
    d.leftSections[1].references[0] = Safe_Strdup("DIN 4085");
    d.rightSections[0].descriptions[2] = Safe_Strdup("K");
    freeDepthDiagram(&d);
    EXPECT_EQ(d.leftCount, 0);
    EXPECT_EQ(d.rightCount, 0);
    EXPECT_EQ(d.leftSections, nullptr);
    EXPECT_EQ(d.rightSections, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), live);

    // Not drawn yet: nothing to answer but 0.
    DEPTH_DIAGRAM_STYLE style;
    initDepthDiagramStyle(&style);
    EXPECT_EQ(depthDiagram(nullptr, style, nullptr, 1, &d), 0);
}

TEST(Erddruck, OneLayerWithoutCallbacks)
{
    const int live = Get_Alloc_Count();
    ERDDRUCK r;
    std::memset(&r, 0x55, sizeof r);
    Init_Erddruck(&r, 0, 0, 1, nullptr);
    EXPECT_EQ(r.loadCount, 0);
    EXPECT_EQ(r.loads, nullptr);
    EXPECT_EQ(r.entryCount, 0);
    EXPECT_EQ(r.entries, nullptr);
    ASSERT_EQ(r.layerCount, 1);
    ASSERT_NE(r.layers, nullptr);
    const ERDDRUCK_SCHICHT &l = r.layers[0];
    EXPECT_EQ(l.thickness, 0.0);
    EXPECT_EQ(l.auxDouble1, 30.0);
    EXPECT_EQ(l.auxDouble2, 20.0);
    EXPECT_EQ(l.auxDouble3, 10.0);
    EXPECT_EQ(l.auxDouble6, 2.0 / 3.0);
    EXPECT_EQ(l.auxDouble8, 99.0);
    EXPECT_EQ(l.auxDouble12, 0.5);
    EXPECT_EQ(l.auxInt2, 1);
    EXPECT_EQ(l.user, 0);
    EXPECT_EQ(r.topLevel, 0.0);
    EXPECT_EQ(r.waterLevel, 100.0);
    EXPECT_EQ(r.activeShare, 1.0);
    EXPECT_EQ(r.auxDouble2, 19.0);
    EXPECT_EQ(r.auxDouble11, 30.0);
    EXPECT_EQ(r.auxInt7, 2);
    EXPECT_EQ(r.user, 0);
    EXPECT_EQ(r.callbacks, nullptr);
    Free_Erddruck(&r);
    EXPECT_EQ(r.layers, nullptr);
    EXPECT_EQ(r.layerCount, 1);  // the counts stay
    EXPECT_EQ(Get_Alloc_Count(), live);
    Free_Erddruck(&r);  // no arrays: nothing to free
    Free_Erddruck(nullptr);
    EXPECT_EQ(Get_Alloc_Count(), live);
}

int initCalls = 0, releaseCalls = 0;
void *countInit(void *object, const void *)
{
    ++initCalls;
    return object;
}
void *countRelease(void *object, const void *)
{
    ++releaseCalls;
    return object;
}
void *ownRecord(void *object, const void *)
{
    static_cast<ERDDRUCK *>(object)->user = 42;
    return object;
}

TEST(Erddruck, CallbacksRunPerEntryAndForTheRecord)
{
    ERDDRUCK_CALLBACKS table;
    std::memset(&table, 0x55, sizeof table);
    Clear_Erddruck_Callbacks(&table);
    table.slot[ERDDRUCK_GROUP_LOAD][ERDDRUCK_SLOT_INIT] = countInit;
    table.slot[ERDDRUCK_GROUP_LOAD][ERDDRUCK_SLOT_RELEASE] = countRelease;
    table.slot[ERDDRUCK_GROUP_RECORD][ERDDRUCK_SLOT_INIT] = ownRecord;
    initCalls = releaseCalls = 0;
    ERDDRUCK r;
    Init_Erddruck(&r, 3, 2, 2, &table);
    EXPECT_EQ(initCalls, 3);  // the layer init slot is empty: no call for the layers
    EXPECT_EQ(r.user, 42);
    EXPECT_EQ(r.callbacks, &table);
    EXPECT_EQ(r.loads[2].auxDouble4, 45.0);
    EXPECT_EQ(r.loads[2].auxInt5, -1);
    EXPECT_EQ(r.entries[1].auxDouble4, 25.0);
    EXPECT_EQ(r.layers[1].user, 0);
    Free_Erddruck(&r);
    EXPECT_EQ(releaseCalls, 3);
    EXPECT_EQ(r.user, 0);  // no record release slot
    EXPECT_EQ(r.loads, nullptr);
    EXPECT_EQ(r.entries, nullptr);
}

}  // namespace
