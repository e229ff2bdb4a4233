// Torsion shape factor: the formula at hand-computed ratios, the cap and the circular section,
// without an annex and under the annex in force.
#include "Meba76qt/vmhelpers.h"

#include "nad/nadset.h"
#include "nad/nadshipped.h"

#include <gtest/gtest.h>

TEST(TorsionShapeFactor, RatiosCapAndCircle)
{
    NadEc5Params *const saved = activeEc5Nad;
    activeEc5Nad = nullptr;  // the recommended rule
    struct Case { int circular; double b, h, k; };
    const Case cases[] = {
        {0, 100.0, 200.0, 1.3},    // 1 + 0.15 * 2
        {0, 200.0, 100.0, 1.3},    // the larger side counts, whichever it is
        {0, 100.0, 100.0, 1.15},
        {0, 100.0, 1000.0, 2.0},   // 1 + 0.15 * 10 = 2.5, capped
        {0, 100.0, 600.0, 1.9},
        {1, 100.0, 200.0, 1.2},
        {0, 0.0, 200.0, 2.0},      // degenerate side: the cap, never a division by zero
    };
    for (const Case &c : cases)
        EXPECT_NEAR(torsionShapeFactor(c.circular, c.b, c.h), c.k, 1e-12)
            << c.circular << " " << c.b << " x " << c.h;
    activeEc5Nad = saved;
}

// The annex in force gives the rule: the German annex's k_shape = 1 + 0.05 h/b <= 1.3, an edited
// annex its own values; the circular section keeps 1.2.
TEST(TorsionShapeFactor, TakesTheAnnexInForce)
{
    NadEc5Params *const saved = activeEc5Nad;
    NadParameterSet german;
    buildShippedNadSet(1, &german);
    activeEc5Nad = &german.ec5;
    EXPECT_NEAR(torsionShapeFactor(0, 100.0, 300.0), 1.15, 1e-12);  // 1 + 0.05 * 3
    EXPECT_NEAR(torsionShapeFactor(0, 100.0, 800.0), 1.3, 1e-12);   // 1 + 0.05 * 8 = 1.4, capped
    EXPECT_NEAR(torsionShapeFactor(0, 0.0, 300.0), 1.3, 1e-12);     // degenerate: the cap
    EXPECT_NEAR(torsionShapeFactor(1, 100.0, 300.0), 1.2, 1e-12);
    german.ec5.kShapeFactor = 0.1;
    german.ec5.kShapeMax = 1.5;
    EXPECT_NEAR(torsionShapeFactor(0, 100.0, 300.0), 1.3, 1e-12);   // 1 + 0.1 * 3
    EXPECT_NEAR(torsionShapeFactor(0, 100.0, 600.0), 1.5, 1e-12);   // 1 + 0.1 * 6 = 1.6, capped
    NadParameterSet recommended;
    buildShippedNadSet(0, &recommended);
    activeEc5Nad = &recommended.ec5;
    EXPECT_NEAR(torsionShapeFactor(0, 100.0, 300.0), 1.45, 1e-12);  // 1 + 0.15 * 3
    activeEc5Nad = saved;
}
