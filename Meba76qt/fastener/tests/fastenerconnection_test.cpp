// The fastener connection record: its defaults and the copy of the user-defined screws.
#include "Meba76qt/fastener/fastenerconnection.h"
#include "Meba76qt/HolzGueten/holzguete.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(FastenerConnection, FreshRecordDescribesTheDefaultNail)
{
    FastenerConnection c;
    std::memset(&c, 0x5a, sizeof c);
    ASSERT_EQ(initFastenerConnection(&c), &c);
    EXPECT_EQ(c.fastenerType, 0);
    EXPECT_EQ(c.d, 6.0);
    EXPECT_EQ(c.length, 200.0);
    EXPECT_EQ(c.threadLength, 180.0);
    EXPECT_EQ(c.material1, MAT_NADELHOLZ);
    EXPECT_EQ(c.grade1, 5);
    EXPECT_EQ(c.material2, MAT_NADELHOLZ);
    EXPECT_EQ(c.grade2, 5);
    EXPECT_EQ(c.t1, 60.0);
    EXPECT_EQ(c.t2, 200.0);
    EXPECT_EQ(c.alpha1, 0.0);
    EXPECT_EQ(c.alpha2, 0.0);
    EXPECT_EQ(c.axisGrainAngle, 90.0);
    EXPECT_EQ(c.fuk, 600.0);
    EXPECT_EQ(c.steelGrade, 23);
    EXPECT_EQ(c.spareSetting, 2);
    for (double a : {c.boardAngleA1, c.boardAngleA2, c.boardAngleB1, c.boardAngleB2})
        EXPECT_NEAR(a, 0.785398163397, 1e-11);
    // the fields without a default are 0
    EXPECT_EQ(c.layup1, nullptr);
    EXPECT_EQ(c.freeMaterial2, nullptr);
    for (double v : {c.innerDiameter, c.crownAngle, c.depthFrom1, c.depthTo2, c.rho1, c.rho2,
                     c.washerDiameter, c.headDiameter, c.screwDimension, c.thickness1,
                     c.thickness2, c.ropeAxialCapacity})
        EXPECT_EQ(v, 0.0);
    for (int v : {c.speciesPermitted, c.serviceClass, c.splitSensitive, c.predrilled,
                  c.stainless, c.narrowFace, c.resinCoatedStaple})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(initFastenerConnection(static_cast<FastenerConnection *>(nullptr)), nullptr);
}

TEST(FastenerConnection, UserScrewData)
{
    FastenerConnectionExtended e;
    initFastenerConnection(&e);
    e.assy = ConnectionUserScrew{1, 0, 8, 14, 5.4, 160, 90, 30, 7};
    e.spax = ConnectionUserScrew{0, 1, 10, 18, 6.2, 200, 100, 40, 9};

    FastenerConnectionExtended before = e;
    applyConnectionAssyData(&e);   // type 0: unchanged
    EXPECT_EQ(std::memcmp(&before, &e, sizeof e), 0);

    e.connection.fastenerType = 43;
    ASSERT_EQ(applyConnectionAssyData(&e), &e);
    EXPECT_EQ(e.connection.washerDiameter, -1);   // no washer
    EXPECT_EQ(e.connection.stainless, 1);
    EXPECT_EQ(e.connection.d, 8);
    EXPECT_EQ(e.connection.headDiameter, 14);
    EXPECT_EQ(e.connection.innerDiameter, 5.4);
    EXPECT_EQ(e.connection.length, 160);
    EXPECT_EQ(e.connection.threadLength, 90);
    EXPECT_EQ(e.connection.screwDimension, 7);
    applyConnectionSpaxData(&e);   // type 43: the SPAX block is not read
    EXPECT_EQ(e.connection.d, 8);

    e.connection.fastenerType = 44;
    applyConnectionSpaxData(&e);
    EXPECT_EQ(e.connection.washerDiameter, 40);
    EXPECT_EQ(e.connection.d, 10);
    EXPECT_EQ(e.connection.length, 200);
    EXPECT_EQ(applyConnectionSpaxData(nullptr), nullptr);
}
