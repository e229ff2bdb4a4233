// Copies and releases of the earth-pressure problem record and of its spatial record, with a
// callback table that records its calls.
#include "geo/erddruck.h"

#include "mutools/mutra.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;

const char *const GROUP[5] = {"load", "entry", "layer", "record", "raum"};
const char *const SLOT[5] = {"init", "copy", "read", "write", "release"};

template <int G, int S, class T>
void *record(void *object, const void *)
{
    calls.push_back(std::string(GROUP[G]) + " " + SLOT[S]);
    if (S == ERDDRUCK_SLOT_INIT || S == ERDDRUCK_SLOT_COPY)
        static_cast<T *>(object)->user = 100 * G + S + 1;
    return object;
}

struct Recording {
    ERDDRUCK_CALLBACKS table;
    Recording()
    {
        Clear_Erddruck_Callbacks(&table);
        table.slot[0][ERDDRUCK_SLOT_INIT] = record<0, ERDDRUCK_SLOT_INIT, ERDDRUCK_LAST>;
        table.slot[0][ERDDRUCK_SLOT_COPY] = record<0, ERDDRUCK_SLOT_COPY, ERDDRUCK_LAST>;
        table.slot[0][ERDDRUCK_SLOT_RELEASE] = record<0, ERDDRUCK_SLOT_RELEASE, ERDDRUCK_LAST>;
        table.slot[2][ERDDRUCK_SLOT_INIT] = record<2, ERDDRUCK_SLOT_INIT, ERDDRUCK_SCHICHT>;
        table.slot[2][ERDDRUCK_SLOT_COPY] = record<2, ERDDRUCK_SLOT_COPY, ERDDRUCK_SCHICHT>;
        table.slot[2][ERDDRUCK_SLOT_RELEASE] = record<2, ERDDRUCK_SLOT_RELEASE, ERDDRUCK_SCHICHT>;
        table.slot[3][ERDDRUCK_SLOT_INIT] = record<3, ERDDRUCK_SLOT_INIT, ERDDRUCK>;
        table.slot[3][ERDDRUCK_SLOT_COPY] = record<3, ERDDRUCK_SLOT_COPY, ERDDRUCK>;
        table.slot[3][ERDDRUCK_SLOT_RELEASE] = record<3, ERDDRUCK_SLOT_RELEASE, ERDDRUCK>;
        table.slot[4][ERDDRUCK_SLOT_INIT] = record<4, ERDDRUCK_SLOT_INIT, ERDDRUCK_RAUM>;
        table.slot[4][ERDDRUCK_SLOT_COPY] = record<4, ERDDRUCK_SLOT_COPY, ERDDRUCK_RAUM>;
        table.slot[4][ERDDRUCK_SLOT_RELEASE] = record<4, ERDDRUCK_SLOT_RELEASE, ERDDRUCK_RAUM>;
        calls.clear();
    }
};

TEST(Erddruck, CopyReleasesReinitialisesAndCopiesWithTheSourceTable)
{
    const int live = Get_Alloc_Count();
    Recording r;
    ERDDRUCK source, target;
    Init_Erddruck(&source, 2, 1, 3, &r.table);
    source.loads[1].auxDouble7 = 7.5;
    source.entries[0].auxDouble4 = 31.0;
    source.layers[2].thickness = 2.5;
    source.layers[2].auxDouble8 = 12.0;
    source.auxInt1 = 11;
    source.auxDouble2 = 18.5;
    source.topLevel = 0.75;
    source.waterLevel = 3.0;
    source.auxDouble8 = 8.25;  // kept in memory only, copied all the same
    source.auxInt8 = 4;
    Init_Erddruck(&target, 1, 0, 1, nullptr);
    target.user = 55;
    calls.clear();

    Copy_Erddruck(&target, &source);
    // Released without a table (the target's own), initialised with the source's table: the
    // init slots for both loads, both layers... then the record, then the copy slots.
    EXPECT_EQ(calls, (std::vector<std::string>{
        "load init", "load init", "layer init", "layer init", "layer init", "record init",
        "load copy", "load copy", "layer copy", "layer copy", "layer copy", "record copy"}));
    EXPECT_EQ(target.callbacks, &r.table);
    ASSERT_EQ(target.loadCount, 2);
    ASSERT_EQ(target.entryCount, 1);
    ASSERT_EQ(target.layerCount, 3);
    EXPECT_NE(target.layers, source.layers);
    EXPECT_EQ(target.loads[1].auxDouble7, 7.5);
    EXPECT_EQ(target.entries[0].auxDouble4, 31.0);
    EXPECT_EQ(target.entries[0].user, 0);  // no five-value copy slot
    EXPECT_EQ(target.layers[2].thickness, 2.5);
    EXPECT_EQ(target.layers[2].auxDouble8, 12.0);
    EXPECT_EQ(target.layers[2].user, 202);  // set by the copy slot, not taken from the source
    EXPECT_EQ(target.auxInt1, 11);
    EXPECT_EQ(target.auxDouble2, 18.5);
    EXPECT_EQ(target.topLevel, 0.75);
    EXPECT_EQ(target.waterLevel, 3.0);
    EXPECT_EQ(target.auxDouble8, 8.25);
    EXPECT_EQ(target.auxInt8, 4);
    EXPECT_EQ(target.user, 302);

    // Copies that leave nothing behind: onto a released record, from a released source.
    calls.clear();
    Free_Erddruck(&target);
    EXPECT_EQ(calls, (std::vector<std::string>{"load release", "load release", "layer release",
                                               "layer release", "layer release",
                                               "record release"}));
    Free_Erddruck(&target);  // a second release frees nothing
    Copy_Erddruck(&target, &source);
    EXPECT_EQ(target.layers[2].thickness, 2.5);
    Free_Erddruck(&source);
    Copy_Erddruck(&target, &source);  // counts without arrays: empty arrays
    EXPECT_EQ(target.layerCount, 0);
    EXPECT_EQ(target.layers, nullptr);
    Copy_Erddruck(&target, &target);
    Free_Erddruck(&target);
    EXPECT_EQ(Get_Alloc_Count(), live);
}

// A count above the record's layers is bounded by them (run under ASan: no write past them).
TEST(Erddruck, FreeCountBoundedByTheLayers)
{
    const int live = Get_Alloc_Count();
    Recording r;
    ERDDRUCK e;
    Init_Erddruck(&e, 0, 0, 2, &r.table);
    calls.clear();
    Free_Erddruck_Count(&e, e.layerCount + 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"layer release", "layer release",
                                               "record release"}));
    EXPECT_EQ(e.layerCount, 2);
    EXPECT_EQ(Get_Alloc_Count(), live);
}

TEST(Erddruck, LayerAndSpatialRecordCallbacks)
{
    Recording r;
    ERDDRUCK_SCHICHT a, b;
    Init_Erddruck_Layer(&a, nullptr);
    Init_Erddruck_Layer(&b, nullptr);
    a.thickness = 1.25;
    a.user = 9;
    b.user = 7;
    // Without a table the target's user int becomes 0.
    EXPECT_EQ(Copy_Erddruck_Layer(&b, &a, nullptr), &b);
    EXPECT_EQ(b.thickness, 1.25);
    EXPECT_EQ(b.user, 0);
    EXPECT_EQ(Copy_Erddruck_Layer(&b, &a, &r.table), &b);
    EXPECT_EQ(b.user, 202);
    EXPECT_EQ(Free_Erddruck_Layer(&b, &r.table), 0);
    EXPECT_EQ(b.user, 0);

    ERDDRUCK_RAUM s, t;
    std::memset(&s, 0x55, sizeof s);
    EXPECT_EQ(Init_Erddruck_Raum(&s, nullptr), &s);
    EXPECT_EQ(s.auxDouble2, 10.0);
    EXPECT_EQ(s.auxDouble4, -1.0);
    EXPECT_EQ(s.perElementSwitch, -1.0);
    EXPECT_EQ(s.spacingPart1, -1.0);
    EXPECT_EQ(s.spacingPart2, -1.0);
    EXPECT_EQ(s.user, 0);
    Init_Erddruck_Raum(&t, &r.table);
    EXPECT_EQ(t.user, 401);
    s.spacingPart1 = 0.4;
    Copy_Erddruck_Raum(&t, &s, nullptr);
    EXPECT_EQ(t.spacingPart1, 0.4);
    EXPECT_EQ(t.user, 0);
    Copy_Erddruck_Raum(&t, &s, &r.table);
    EXPECT_EQ(t.user, 402);
    calls.clear();
    EXPECT_EQ(Free_Erddruck_Raum(&t, &r.table), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"raum release"}));
    EXPECT_EQ(t.user, 402);  // the release leaves the user int to its owner
}

}  // namespace
