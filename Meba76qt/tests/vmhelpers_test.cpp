// Torsion shape factor: the formula at hand-computed ratios, the cap and the circular section,
// with the recommended rule (0.15, 2.0), the German annex's (0.05, 1.3) and an edited one.
#include "Meba76qt/vmhelpers.h"

#include <gtest/gtest.h>

TEST(TorsionShapeFactor, RatiosCapAndCircle)
{
    struct Case { int circular; double b, h, factor, cap, k; };
    const Case cases[] = {
        {0, 100.0, 200.0, 0.15, 2.0, 1.3},    // 1 + 0.15 * 2
        {0, 200.0, 100.0, 0.15, 2.0, 1.3},    // the larger side counts, whichever it is
        {0, 100.0, 100.0, 0.15, 2.0, 1.15},
        {0, 100.0, 1000.0, 0.15, 2.0, 2.0},   // 1 + 0.15 * 10 = 2.5, capped
        {0, 100.0, 600.0, 0.15, 2.0, 1.9},
        {1, 100.0, 200.0, 0.15, 2.0, 1.2},
        {0, 0.0, 200.0, 0.15, 2.0, 2.0},      // degenerate side: the cap, never a division by zero
        {0, 100.0, 300.0, 0.05, 1.3, 1.15},   // German annex: 1 + 0.05 * 3
        {0, 100.0, 800.0, 0.05, 1.3, 1.3},    // 1 + 0.05 * 8 = 1.4, capped
        {0, 0.0, 300.0, 0.05, 1.3, 1.3},      // degenerate: that annex's cap
        {1, 100.0, 300.0, 0.05, 1.3, 1.2},
        {0, 100.0, 300.0, 0.1, 1.5, 1.3},     // an edited annex: 1 + 0.1 * 3
        {0, 100.0, 600.0, 0.1, 1.5, 1.5},     // 1 + 0.1 * 6 = 1.6, capped
    };
    for (const Case &c : cases)
        EXPECT_NEAR(torsionShapeFactor(c.circular, c.b, c.h, c.factor, c.cap), c.k, 1e-12)
            << c.circular << " " << c.b << " x " << c.h << " " << c.factor << " " << c.cap;
}
