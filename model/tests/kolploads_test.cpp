// Load records: constructor defaults, the self-weight direction per calculation mode and names.
#include "model/kolpdata.h"
#include "model/kolploads.h"

#include <gtest/gtest.h>

TEST(KolpAreaLoad, WeightDirectionFollowsTheCalculationMode)
{
    const CALCULATION_MODES saved = calc_mode;
    struct Case { CALCULATION_MODES mode; int direction; };
    for (const Case c : {Case{CALC_SCHEIBE, 0}, Case{CALC_PLATTE, 1}, Case{CALC_FALTWERK, 1}}) {
        calc_mode = c.mode;
        KOLP_AREALOAD a(-1, 0);
        EXPECT_EQ(a.weightDirection, c.direction) << c.mode;
        EXPECT_DOUBLE_EQ(a.gamma, 5.0);
    }
    calc_mode = saved;

    KOLP_AREALOAD a(2, 0);
    EXPECT_STREQ(a.name, "Fl\x84" "chenlast/Eigengewicht 2");
    EXPECT_EQ(a.wall, &meba95_data.wall);
    EXPECT_EQ(a.loadCase, -1);
    EXPECT_EQ(a.linkId, -99);
    EXPECT_EQ(a.ref2, -1);
    EXPECT_EQ(a.reserved, 0);
    EXPECT_DOUBLE_EQ(a.qz, 0.0);
}

TEST(KolpPartLoad, Defaults)
{
    KOLP_PARTLOAD p(0, 0, 900, 700, 0, 0, 2);
    EXPECT_STREQ(p.name, "Last 2");
    EXPECT_DOUBLE_EQ(p.b, 900.0);
    EXPECT_DOUBLE_EQ(p.h, 700.0);
    EXPECT_EQ(p.shape, 0);
    EXPECT_EQ(p.constant, 1);
    EXPECT_DOUBLE_EQ(p.qz1, 0.0);
    EXPECT_DOUBLE_EQ(p.qz2, 0.0);
    EXPECT_DOUBLE_EQ(p.qz3, 0.0);
    EXPECT_DOUBLE_EQ(p.qx1, 0.0);
    EXPECT_EQ(p.p1, 1);
    EXPECT_EQ(p.p2, 2);
    EXPECT_EQ(p.p3, 3);
    EXPECT_EQ(p.opt2, 1);
    EXPECT_EQ(p.loadCase, -1);
    for (double r : p.resultant)
        EXPECT_DOUBLE_EQ(r, 0.0);
    EXPECT_TRUE(p.points.isEmpty());
}

TEST(KolpLineLoad, Defaults)
{
    KOLP_LINELOAD l(0, 0, 1000, 0, -1, 0, nullptr);
    EXPECT_STREQ(l.name, "Linienlast");
    // The first pair acts across the line (m, y), the second along it (l, x); a new load
    // carries nothing until values are typed.
    EXPECT_DOUBLE_EQ(l.qmStart, 0.0);
    EXPECT_DOUBLE_EQ(l.qmEnd, 0.0);
    EXPECT_DOUBLE_EQ(l.qlStart, 0.0);
    EXPECT_DOUBLE_EQ(l.qlEnd, 0.0);
    EXPECT_DOUBLE_EQ(l.qzStart, 0.0);
    EXPECT_DOUBLE_EQ(l.qzEnd, 0.0);
    EXPECT_EQ(l.loadType, 0);
    EXPECT_EQ(l.feLine, nullptr);
    EXPECT_EQ(l.qmConstant, 1);
    EXPECT_EQ(l.qlConstant, 1);
    EXPECT_EQ(l.loadCase, -1);
}

TEST(KolpSingleLoad, Defaults)
{
    const int before = meba95_data.lastId;
    KOLP_SINGLELOAD s(10, 20, -1);
    EXPECT_STREQ(s.name, "Einzellast");
    EXPECT_EQ(s.id, before + 1);
    EXPECT_DOUBLE_EQ(s.x, 10.0);
    EXPECT_DOUBLE_EQ(s.y, 20.0);
    EXPECT_DOUBLE_EQ(s.fx, 0.0);
    EXPECT_DOUBLE_EQ(s.fy, 0.0);
    EXPECT_DOUBLE_EQ(s.fz, 0.0);
    EXPECT_DOUBLE_EQ(s.mx, 0.0);
    EXPECT_DOUBLE_EQ(s.my, 0.0);
    EXPECT_DOUBLE_EQ(s.mz, 0.0);
    EXPECT_EQ(s.inputMode, 0);
    EXPECT_EQ(s.bearingForce, 0);
    EXPECT_EQ(s.loadCase, -1);
}
