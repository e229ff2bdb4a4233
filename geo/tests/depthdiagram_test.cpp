// The depth-diagram records and the earth-pressure problem record: defaults, owned sections and
// texts released again, the callbacks of the problem record.
#include "geo/depthdiagram.h"
#include "geo/erddruck.h"

#include "mutools/mupvlwrt.h"
#include "mutools/mutra.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(DepthDiagram, StyleDefaultsInFieldOrder)
{
    DEPTH_DIAGRAM_STYLE s;
    // The fill pattern makes a field that the initialiser forgets differ from its expected
    // default, even where that default is 0.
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
    // The allocation count before the test is the baseline: it has to come back to this value
    // after each release.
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
    // The last of the three sections is looked at, so the defaults must have reached the end of
    // the array.
    const DEPTH_SECTION &s = d.rightSections[2];
    EXPECT_EQ(s.number, -1);
    EXPECT_EQ(s.auxDouble1, -1.0);
    EXPECT_EQ(s.kghMin, -1.0);
    EXPECT_EQ(s.auxDouble2, 1.0);
    EXPECT_EQ(s.lgTop, 1.0);
    EXPECT_EQ(s.lcBottom, 1.0);
    EXPECT_EQ(s.ehTop, 0.0);
    EXPECT_EQ(s.descriptions[4], nullptr);
    // Texts put into a section belong to it from then on and need a heap copy from Safe_Strdup;
    // freeDepthDiagram releases them with the sections, which the count below checks.
    d.leftSections[1].references[0] = Safe_Strdup("DIN 4085");
    d.rightSections[0].descriptions[2] = Safe_Strdup("K");
    freeDepthDiagram(&d);
    EXPECT_EQ(d.leftCount, 0);
    EXPECT_EQ(d.rightCount, 0);
    EXPECT_EQ(d.leftSections, nullptr);
    EXPECT_EQ(d.rightSections, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), live);
}

// The pair each kind plots, and whether the extra pair (ev) is drawn with it.
TEST(DepthDiagram, KindRule)
{
    DEPTH_SECTION s;
    initDepthSections(1, &s);
    s.ehTop = 1.0;
    s.ehBottom = 2.0;
    s.evTop = 3.0;
    s.evBottom = 4.0;
    s.ewTop = 5.0;
    s.ewBottom = 6.0;
    s.referenceTop = 0.25;
    s.referenceBottom = 0.5;
    // Kinds 2, 4 and 6 plot the ev, ew and reference pairs. Kind 7 plots eh minus reference: 1 -
    // 0.25 = 0.75 at the top and 2 - 0.5 = 1.5 at the bottom. The other kinds listed, among them
    // 9, give the eh pair, and of the listed kinds only 5 adds ev without being asked.
    struct Case {
        int kind;
        double top, bottom;
        int extra;
    } cases[] = {{0, 1, 2, 0}, {1, 1, 2, 0}, {2, 3, 4, 0}, {3, 1, 2, 0},  {4, 5, 6, 0},
                 {5, 1, 2, 1}, {6, 0.25, 0.5, 0}, {7, 0.75, 1.5, 0}, {9, 1, 2, 0}};
    for (const Case &c : cases) {
        double top = 0, bottom = 0;
        depthDiagramValues(&s, c.kind, &top, &bottom);
        EXPECT_EQ(top, c.top) << c.kind;
        EXPECT_EQ(bottom, c.bottom) << c.kind;
        EXPECT_EQ(depthDiagramShowsExtra(c.kind, 0), c.extra) << c.kind;
        EXPECT_EQ(depthDiagramShowsExtra(c.kind, 1), 1) << c.kind;
    }
}

TEST(DepthDiagram, CopiesOwnTheirTexts)
{
    const int live = Get_Alloc_Count();
    DEPTH_SECTION a, b;
    initDepthSections(1, &a);
    initDepthSections(1, &b);
    a.ehTop = 12.5;
    a.descriptions[1] = Safe_Strdup("K_agh");
    a.references[4] = Safe_Strdup("DIN 4085");
    b.descriptions[1] = Safe_Strdup("old");  // freed before it is replaced
    b.references[0] = Safe_Strdup("gone");   // the source has none here
    // The copy replaces the target's texts one by one: "old" is freed and gets a new string,
    // "gone" is freed and becomes null because the source has none. The count at the end would
    // show a text left behind.
    copyDepthSection(&b, &a);
    EXPECT_EQ(b.ehTop, 12.5);
    EXPECT_EQ(b.references[0], nullptr);
    // The source goes first: the target must hold strings of its own to be read and freed
    // afterwards.
    freeDepthSection(&a);
    ASSERT_NE(b.descriptions[1], nullptr);
    EXPECT_STREQ(b.descriptions[1], "K_agh");
    EXPECT_STREQ(b.references[4], "DIN 4085");
    // Copying a section onto itself must leave its texts in place, although a copy normally frees
    // the target's texts first.
    copyDepthSection(&b, &b);
    EXPECT_STREQ(b.descriptions[1], "K_agh");
    freeDepthSection(&b);
    EXPECT_EQ(Get_Alloc_Count(), live);

    // A diagram: a side without sections in the source empties the target's side.
    DEPTH_DIAGRAM source, target;
    initDepthDiagram(&source, 0, 2);
    // The counts differ on both sides, so the target's arrays cannot be kept as they are: left
    // goes from 3 to 0, right from 1 to 2.
    initDepthDiagram(&target, 3, 1);
    std::strcpy(source.rightSymbol, "e");
    source.rightSections[1].zBottom = 4.0;
    source.rightSections[1].descriptions[0] = Safe_Strdup("K");
    target.leftSections[2].references[2] = Safe_Strdup("lost");
    copyDepthDiagram(&target, &source);
    EXPECT_EQ(target.leftCount, 0);
    EXPECT_EQ(target.leftSections, nullptr);
    ASSERT_EQ(target.rightCount, 2);
    EXPECT_NE(target.rightSections, source.rightSections);
    EXPECT_EQ(target.rightSections[1].zBottom, 4.0);
    EXPECT_STREQ(target.rightSymbol, "e");
    freeDepthDiagram(&source);
    EXPECT_STREQ(target.rightSections[1].descriptions[0], "K");
    freeDepthDiagram(&target);
    EXPECT_EQ(Get_Alloc_Count(), live);
}

TEST(DepthDiagram, LegendOfTheActiveDiagrams)
{
    DEPTH_DIAGRAM d[3];
    for (DEPTH_DIAGRAM &one : d)
        initDepthDiagram(&one, 0, 0);
    std::strcpy(d[0].rightSymbol, "e");
    std::strcpy(d[0].rightSubscript, "ah");
    std::strcpy(d[0].rightLegend, "aktiver Erddruck 100%");
    std::strcpy(d[1].rightSymbol, "x");
    // An inactive diagram takes no entry, so d[2] follows d[0] directly as entry 1.
    d[1].active = 0;
    std::strcpy(d[2].leftSymbol, "w");
    std::strcpy(d[2].rightSymbol, "e");
    std::strcpy(d[2].rightSubscript, "0h");
    // The second argument picks the side: 1 lists the right symbols, 0 the left ones.
    printDepthDiagramLegend(nullptr, 1, 3, d);
    ASSERT_EQ(Count_Pvl_Symbols(), 2);
    EXPECT_STREQ(Get_Pvl_Symbol(0), "e\316\\ah\316r");
    EXPECT_STREQ(Get_Pvl_Symbol(1), "e\316\\0h\316r");
    // The legend text is printed as it is, never read as a format.
    EXPECT_NE(std::string(Get_Pvl_Symbol_Line(0)).find("aktiver Erddruck 100%"), std::string::npos);
    printDepthDiagramLegend(nullptr, 0, 3, d);
    // d[0] has been given no left symbol but still counts, so w is entry 1 and not entry 0.
    ASSERT_EQ(Count_Pvl_Symbols(), 2);
    EXPECT_STREQ(Get_Pvl_Symbol(1), "w\316\\\316r");
    for (DEPTH_DIAGRAM &one : d)
        one.active = 0;
    // The count drops from 2 to 0, so each call starts a new list and does not add to the one
    // before.
    printDepthDiagramLegend(nullptr, 1, 3, d);
    EXPECT_EQ(Count_Pvl_Symbols(), 0);
}

TEST(Erddruck, OneLayerWithoutCallbacks)
{
    const int live = Get_Alloc_Count();
    ERDDRUCK r;
    std::memset(&r, 0x55, sizeof r);
    // The counts are given in the order loads, entries, layers; a count of 0 leaves its pointer
    // null.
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
    // After the release the pointer, not the count, tells whether layers exist, since layerCount
    // still says 1.
    EXPECT_EQ(r.layers, nullptr);
    EXPECT_EQ(r.layerCount, 1);  // the counts stay
    EXPECT_EQ(Get_Alloc_Count(), live);
    Free_Erddruck(&r);  // no arrays: nothing to free
    Free_Erddruck(nullptr);
    EXPECT_EQ(Get_Alloc_Count(), live);
}

// Counters at file level, because the slots take plain functions without any state of their own.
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
    // Filled with a pattern first: the slots not set below are empty only because
    // Clear_Erddruck_Callbacks emptied them.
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
    // The record keeps the address of the table, so the table has to live until Free_Erddruck has
    // called the release slots.
    EXPECT_EQ(r.callbacks, &table);
    EXPECT_EQ(r.loads[2].auxDouble4, 45.0);
    EXPECT_EQ(r.loads[2].auxInt5, -1);
    EXPECT_EQ(r.entries[1].auxDouble4, 25.0);
    EXPECT_EQ(r.layers[1].user, 0);
    Free_Erddruck(&r);
    // The release slot runs once for each of the 3 loads, matching the init calls above.
    EXPECT_EQ(releaseCalls, 3);
    // Without a release slot for the record, Free_Erddruck itself sets user from 42 back to 0.
    EXPECT_EQ(r.user, 0);  // no record release slot
    EXPECT_EQ(r.loads, nullptr);
    EXPECT_EQ(r.entries, nullptr);
}

}  // namespace
