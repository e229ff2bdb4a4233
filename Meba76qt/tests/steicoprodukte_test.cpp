// Steico product tables: names in grade order, the size search, the mass and flange sums worked
// by hand, and the k_mod tables (class 5 is the mean of classes 3 and 4).
#include "Meba76qt/steicoprodukte.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(SteicoProducts, FamiliesAndNames)
{
    EXPECT_EQ(ensureJoistProductTable(1000), 1000);
    EXPECT_EQ(ensureWallProductTable(1000), 1000);
    EXPECT_STREQ(steicoWallFamily.name, "Steico Wall");
    EXPECT_STREQ(steicoJoistFamily.name, "Steico Joist");
    // The counts are asserted, not just expected, because the lines below index up to product 22
    // and must not run past a shorter table.
    ASSERT_EQ(steicoWallFamily.count, 8);
    ASSERT_EQ(steicoJoistFamily.count, 23);
    EXPECT_STREQ(steicoJoistFamily.products[15].name, "SJ LVL,HB 90/300");
    EXPECT_STREQ(steicoJoistFamily.products[20].name, "SJ LVL,HB 45/160");
    EXPECT_STREQ(steicoJoistFamily.products[22].name, "SJ LVL,HB 60/500");
    EXPECT_STREQ(steicoWallFamily.products[7].name, "SW LVL,HB 60/300");
    // A product's stored index equals its position, so a row leads back to the number that the
    // lookup functions use.
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(steicoJoistFamily.products[i].index, i);

    // Moduli carry the unit factor; h_w = h - 2 h_f in every row.
    EXPECT_DOUBLE_EQ(steicoJoistFamily.values[4], 13.8e6);
    EXPECT_DOUBLE_EQ(steicoWallFamily.values[13], 2.1e6);
    // The modulus 10884 times the unit factor 1000. A later ensure call does not rebuild the
    // table, so this needs the first build in the process to have used 1000.
    EXPECT_DOUBLE_EQ(steicoWallFamily.products[0].values[IJP_E], 10884e3);
    for (const IJoistFamily *f : {&steicoWallFamily, &steicoJoistFamily})
        for (int i = 0; i < f->count; ++i) {
            const double *v = f->products[i].values;
            EXPECT_DOUBLE_EQ(v[IJP_HW], v[IJP_H] - 2 * v[IJP_HF]) << f->products[i].name;
        }
    // Products without the columns 13..24 read 0 there.
    EXPECT_EQ(steicoJoistFamily.products[1].values[13], 0.0);
    EXPECT_EQ(steicoJoistFamily.products[1].values[24], 0.0);
}

TEST(SteicoProducts, SecondEnsureDoesNotRebuild)
{
    ensureJoistProductTable(1000);
    const IJoistProduct *before = steicoJoistFamily.products;
    // The call answers with the factor it was given, not the one in force: it returns 1 while the
    // table keeps 1000. The unchanged address shows that product pointers held from before stay
    // usable.
    EXPECT_EQ(ensureJoistProductTable(1), 1);
    EXPECT_EQ(steicoJoistFamily.products, before);
    EXPECT_EQ(steicoJoistFamily.unitFactor, 1000);
}

TEST(SteicoProducts, FindBySize)
{
    ensureJoistProductTable(1000);
    EXPECT_EQ(findProductBySize(&steicoJoistFamily, 300, 60), 10);
    // Height and width are each off by 0.9, which is still below the tolerance of 1.
    EXPECT_EQ(findProductBySize(&steicoJoistFamily, 300.9, 59.1), 10);
    EXPECT_EQ(findProductBySize(&steicoJoistFamily, 300, 75), 3);  // first of height 300
    EXPECT_EQ(findProductBySize(&steicoJoistFamily, 310, 60), -1);
    EXPECT_EQ(findProductBySize(&steicoJoistFamily, 301, 60), -1);  // differs by exactly 1
}

TEST(SteicoProducts, AreaMassAndFlangeMeasures)
{
    ensureWallProductTable(1000);
    // SW 45/160: h_f 39, b 45, h_w 82; flange 480 kg/m3, web 6 mm at 900 kg/m3.
    EXPECT_DOUBLE_EQ(productFlangeArea(&steicoWallFamily, 0), 2 * 39 * 45.0);
    EXPECT_DOUBLE_EQ(productFlangeArea(&steicoWallFamily, 0), 3510.0);
    // Flanges 3510 * 480 = 1684800 plus web 6 * 82 * 900 = 442800 gives 2127600. Areas stay in mm2
    // while densities are per m3, so the result is 1e6 times the mass in kg per metre.
    EXPECT_DOUBLE_EQ(productMassPerLength(&steicoWallFamily, 0), 2.1276e6);
    // Index 8 is one past the last wall product and -1 lies before the first; both answer 0
    // instead of reading outside the table.
    EXPECT_EQ(productFlangeArea(&steicoWallFamily, 8), 0.0);
    EXPECT_EQ(productMassPerLength(&steicoWallFamily, -1), 0.0);

    // The start value -1 cannot come out of the sums, so an output left unwritten would show.
    double a = -1, b = -1, c = -1;
    productFlangeMeasures(&steicoWallFamily, 0, 10, 50, &a, &b, &c);
    const double web = 3 * 6 * 82.0;  // 1476
    // 78 * 105 + 1476 = 9666. The third measure comes to the same number here, while the second,
    // with 50 in place of 30, gives 11226.
    EXPECT_DOUBLE_EQ(a, 2 * 39 * (45 + 30 + 30.0) + web);  // x below 30 counts as 30
    EXPECT_DOUBLE_EQ(b, 2 * 39 * (45 + 30 + 50.0) + web);
    EXPECT_DOUBLE_EQ(c, 2 * 39 * (45 + 60.0) + web);
    productFlangeMeasures(&steicoWallFamily, 0, 10, 50, nullptr, nullptr, &c);  // nulls skipped
    double untouched = -7;
    // An index outside the family leaves the outputs alone, so a caller has to initialise them
    // itself.
    productFlangeMeasures(&steicoWallFamily, 99, 10, 50, &untouched, nullptr, nullptr);
    EXPECT_EQ(untouched, -7);
}

TEST(SteicoProducts, NameListsCarryTheTag)
{
    int width = 0, count = 0;
    PS_LIST_ITEM *list = joistProductList(&width, &count, 7);
    ASSERT_NE(list, nullptr);
    // This matches the 16 characters of the longer names, such as "SJ LVL,HB 90/300".
    EXPECT_EQ(width, 16);
    EXPECT_EQ(count, 23);
    EXPECT_STREQ(list[13].text, "SJ LVL,HB 90/220");
    EXPECT_EQ(list[0].color, 7);
    // The second call writes its tag into the same array, so a list obtained earlier changes
    // colour too, as row 22 shows next.
    EXPECT_EQ(joistProductList(&width, &count, 3), list);  // one process-wide list
    EXPECT_EQ(list[22].color, 3);

    PS_LIST_ITEM *walls = wallProductList(&width, &count, 1);
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(count, 8);
    EXPECT_STREQ(walls[4].text, "SW LVL,HB 60/160");
}

TEST(SteicoProducts, KmodTables)
{
    struct Case { int sc, ldc; double steico, solid; };
    // Service classes 1 and 2 and duration classes 0 to 7 have values; the last four rows step
    // outside on each side and must give 0.
    const Case cases[] = {
        {1, 0, 0.30, 0.6}, {1, 3, 0.85, 0.9}, {1, 4, 1.10, 1.1}, {1, 5, (0.85 + 1.10) / 2, 1.0},
        {2, 2, 0.45, 0.8}, {2, 5, 0.75, 1.0}, {2, 7, 1.10, 1.1},
        {3, 0, 0.0, 0.0}, {0, 1, 0.0, 0.0}, {1, 8, 0.0, 0.0}, {1, -1, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(kmodSteicoProducts(c.sc, c.ldc), c.steico) << c.sc << "/" << c.ldc;
        EXPECT_DOUBLE_EQ(steicoKmod(c.sc, c.ldc), c.steico);
        EXPECT_DOUBLE_EQ(kmodSolidTimberTable(c.sc, c.ldc), c.solid) << c.sc << "/" << c.ldc;
    }
}
