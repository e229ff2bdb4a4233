// Reinforcing bars against hand calculations.

#include "mutools/rebars.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double PI = 3.14159265358979323846;

TEST(Rebars, DiameterBelow)
{
    struct Case {
        double d, below;
    } cases[] = {{0.025, 0.020}, {0.04, 0.032}, {0.006, -1}, {0.005, -1}, {0.0061, 0.006},
                 {0.032, 0.028}, {0.0201, 0.020}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Bar_Diameter_Below(c.d), c.below) << c.d;
    EXPECT_DOUBLE_EQ(Standard_Bar_Diameter(9), 0.032);
    EXPECT_DOUBLE_EQ(Standard_Bar_Diameter(10), -1);
}

TEST(Rebars, CountsAndAreas)
{
    EXPECT_EQ(Bar_Count(0.000314159, 0.02), 1);  // π 0.02²/4 = 0.000314159265
    EXPECT_EQ(Bar_Count(0.000315, 0.02), 2);
    EXPECT_EQ(Bar_Group_Count(0.0010, 0.02, 2, 0.0002), 2);   // 0.0008 / 0.000628 = 1.27
    EXPECT_EQ(Bar_Group_Count(0.0010, 0.02, -2, 0.0002), 2);
    EXPECT_DOUBLE_EQ(Bar_Area(4, 0.010), 0.000314);            // 4 π 0.01² / 4 = 0.000314159
    EXPECT_NEAR(Bar_Area(4, 0.010), 4 * PI * 0.0001 / 4, 1e-6);
    EXPECT_NEAR(Bundle_Area(3, 2, 0.016), 3 * 2 * PI * 0.016 * 0.016 / 4, 1e-15);
    EXPECT_DOUBLE_EQ(Bundle_Area(3, -2, 0.016), 0);
    EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.008, 1, 0.02), 0.048);
    EXPECT_DOUBLE_EQ(Bar_Axis_Distance(0.03, 0.008, 2, 0.02), 0.058);
}

TEST(Rebars, AreaPerLengthHalfSteps)
{
    // c = π d²/4 / s × 100; whole hundredths, or a half more when c's fraction exceeds 0.4999
    struct Case {
        double s, d, expected;
    } cases[] = {
        {0.10, 0.10, 0.075},  // c = 7.854
        {0.10, 0.08, 0.05},   // c = 5.027
        {1.0, 0.16, 0.02},    // c = 2.011
        {1e-9, 0.1, 0},       // no spacing
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Bar_Area_Per_Length(c.s, c.d), c.expected) << c.s << " " << c.d;
    // the half step starts just below one half: c = 3.49995 → 3.5, c = 3.4998 → 3
    EXPECT_DOUBLE_EQ(Bar_Area_Per_Length(1.0, std::sqrt(3.49995 / 100 / (PI / 4))), 0.035);
    EXPECT_DOUBLE_EQ(Bar_Area_Per_Length(1.0, std::sqrt(3.4998 / 100 / (PI / 4))), 0.03);
}

TEST(Rebars, Selection)
{
    int n = 0, i = 0;
    EXPECT_EQ(Select_Bars(0.0005, 2, 5, 8, 1, &n, &i), 2);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(i, 6);  // 2 × 0.020 m = 0.000628 m²; 2 × 0.016 = 0.000402 is too little
    // a larger area needs more bars before a bigger diameter than the range allows
    EXPECT_EQ(Select_Bars(0.0020, 2, 5, 8, 1, &n, &i), 4);  // 3 Ø28 = 0.001847 too little
    EXPECT_EQ(i, 8);  // 4 Ø25 = 0.001963 < 0.002, 4 Ø28 = 0.002463
    EXPECT_EQ(Select_Bars(0.0005, 2, 5, 8, 2, &n, &i), 2);  // k 2: 2 Ø16 × 2 = 0.000804
    EXPECT_EQ(i, 5);
    EXPECT_EQ(Select_Bars(0.0005, 2, 8, 5, 1, &n, &i), -1);
    EXPECT_EQ(Smallest_Bar_Diameter(0.000628, 2, 1), 6);
    EXPECT_EQ(Smallest_Bar_Diameter(1.0, 2, 1), -1);
}

TEST(Rebars, LengthsWidthsAndCircles)
{
    EXPECT_EQ(Bars_In_Length(0.5, 0.4), 2);
    EXPECT_EQ(Bars_In_Length(1.0, 0.15), 7);
    EXPECT_EQ(Bars_In_Length(0.1, 0.4), 2);
    // 0.3 m wide, cover 0.03, clear 0.025, Ø20: room 0.22, one bar and gap 0.045 → 4 gaps
    EXPECT_EQ(Bar_Gaps_In_Width(0.3, 0.03, 0.025, 0.02), 4);
    EXPECT_EQ(Bar_Gaps_In_Width(0.1, 0.03, 0.025, 0.02), 0);
    EXPECT_EQ(Bars_On_Circle(0.1, 0.2), static_cast<int>(std::floor(PI / std::asin(0.25))));
    EXPECT_EQ(Bars_On_Circle(0.1, 0.2), 12);
    EXPECT_EQ(Bars_On_Circle(0.5, 0.2), 2);
    EXPECT_NEAR(Bar_Chord_On_Circle(12, 0.2), 0.4 * std::sin(PI / 12), 1e-15);
    EXPECT_NEAR(Bar_Chord_On_Circle(12, 0.2), 0.10353, 5e-6);
    EXPECT_DOUBLE_EQ(Bar_Chord_On_Circle(0, 0.2), 1e100);
    EXPECT_DOUBLE_EQ(Bar_Spacing_In_Length(5, 1.0), 0.25);
    EXPECT_DOUBLE_EQ(Bar_Spacing_In_Length(1, 1.0), 1e100);
    EXPECT_DOUBLE_EQ(Bar_Spacing(0.000785398, 0.010), 0.1);  // Ø10 over 7.85 cm²/m
    EXPECT_DOUBLE_EQ(Bar_Spacing(0, 0.010), 0);
}

} // namespace
