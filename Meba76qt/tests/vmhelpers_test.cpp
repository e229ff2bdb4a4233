// Torsion shape factor: the formula at hand-computed ratios, the cap and the circular section.
#include "Meba76qt/vmhelpers.h"

#include <gtest/gtest.h>

TEST(TorsionShapeFactor, RatiosCapAndCircle)
{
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
}
