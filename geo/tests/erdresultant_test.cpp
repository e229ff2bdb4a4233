// Resultant earth-pressure and water-pressure forces against the trapezoids by hand.
#include "geo/depthdiagram.h"
#include "geo/erdresultant.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Ordinates {
    double zTop, zBottom, top, bottom;
};

std::vector<DEPTH_SECTION> sections(const std::vector<Ordinates> &o, double inclination = 0.0)
{
    std::vector<DEPTH_SECTION> s(o.size());
    initDepthSections(static_cast<int>(s.size()), s.data());
    for (size_t i = 0; i < o.size(); ++i) {
        s[i].zTop = o[i].zTop;
        s[i].zBottom = o[i].zBottom;
        s[i].ehTop = s[i].evTop = s[i].ewTop = o[i].top;
        s[i].ehBottom = s[i].evBottom = s[i].ewBottom = o[i].bottom;
        s[i].wallInclination = inclination;
    }
    return s;
}

// H in kN/m of ordinates in kN/m2 over depths in m, and its depth zH in m.
TEST(ErdResultant, HorizontalForceAndItsDepth)
{
    struct Case {
        const char *name;
        std::vector<Ordinates> o;
        double H, zH;
    } cases[] = {
        // triangle 0 -> 20 over 4 m: 4 * 20 / 2 = 40 kN/m at two thirds of the depth
        {"triangle", {{0, 4, 0, 20}}, 40.0, 8.0 / 3.0},
        // rectangle 10 over 4 m: 40 kN/m at mid-depth
        {"rectangle", {{0, 4, 10, 10}}, 40.0, 2.0},
        // trapezoid 10 -> 20 over 0-2 m and 20 -> 20 over 2-4 m: 30 at 0 + 2 (10 + 40) / 90 =
        // 1.1111 m, 40 at 3 m: H = 70, zH = (30 * 1.1111 + 40 * 3) / 70 = 2.1905 m
        {"two", {{0, 2, 10, 20}, {2, 4, 20, 20}}, 70.0, (30.0 * 10.0 / 9.0 + 120.0) / 70.0},
        // ordinates that cancel in a middle section add nothing
        {"cancel", {{0, 2, 10, 20}, {2, 3, 5, -5}, {3, 5, 20, 20}},
         70.0, (30.0 * 10.0 / 9.0 + 40.0 * 4.0) / 70.0},
        // a section of zero thickness adds nothing
        {"flat", {{0, 4, 0, 20}, {4, 4, 20, 50}}, 40.0, 8.0 / 3.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DEPTH_SECTION> s = sections(c.o);
        double H = -1, V = -1, xV = -1, zH = -1;
        Calc_Erddruck_Resultants(&H, &V, &xV, &zH, static_cast<int>(s.size()), s.data());
        EXPECT_NEAR(H, c.H, 1e-9);
        EXPECT_NEAR(zH, c.zH, 1e-9);
        EXPECT_NEAR(V, c.H, 1e-9);  // the same ordinates vertically
        EXPECT_EQ(xV, 0.0);         // a vertical wall back: no lever
        EXPECT_NEAR(Get_Erddruck_Horizontal(static_cast<int>(s.size()), s.data()), c.H, 1e-9);
        EXPECT_NEAR(Get_Erddruck_Vertical(static_cast<int>(s.size()), s.data()), c.H, 1e-9);
    }
}

// A wall back inclined by 45 degrees over 0-2 m moves 2 m; ev 10/10 gives V = 20 kN/m acting
// at its middle, 1.0 m from the wall foot. Ordinates 0 -> 10 (zero at the top): V = 10 kN/m, its
// lever (10 + 0) / (3 * 10) * 2 = 0.6667 m from the foot (the larger ordinate lies at the foot).
TEST(ErdResultant, VerticalForceOnAnInclinedWallBack)
{
    std::vector<DEPTH_SECTION> s = sections({{0, 2, 10, 10}}, 45.0);
    double V = 0, xV = 0;
    Calc_Erddruck_Resultants(nullptr, &V, &xV, nullptr, 1, s.data());
    EXPECT_NEAR(V, 20.0, 1e-9);
    EXPECT_NEAR(xV, 1.0, 1e-9);
    s = sections({{0, 2, 0, 10}}, 45.0);
    Calc_Erddruck_Resultants(nullptr, &V, &xV, nullptr, 1, s.data());
    EXPECT_NEAR(V, 10.0, 1e-9);
    EXPECT_NEAR(xV, 2.0 / 3.0, 1e-9);
}

// Water 0 -> 10 kN/m2 over 0-2 m: W = 10 kN/m at 1.3333 m.
TEST(ErdResultant, WaterForceAndEmptyInput)
{
    const std::vector<DEPTH_SECTION> s = sections({{0, 2, 0, 10}});
    double W = -1, zW = -1;
    Calc_Wasserdruck_Resultant(&W, &zW, 1, s.data());
    EXPECT_NEAR(W, 10.0, 1e-9);
    EXPECT_NEAR(zW, 4.0 / 3.0, 1e-9);

    // Count 0: the Get_ forms leave the outputs, the Calc_ forms write zeros.
    double H = 7, V = 7, xV = 7, zH = 7;
    Get_Erddruck_Resultants(&H, &V, &xV, &zH, 0, s.data());
    Get_Wasserdruck_Resultant(&W, &zW, 0, s.data());
    Get_Erddruck_Resultants(&H, &V, &xV, &zH, 1, nullptr);
    EXPECT_EQ(H + V + xV + zH, 28.0);
    EXPECT_NEAR(W, 10.0, 1e-9);
    Calc_Erddruck_Resultants(&H, &V, &xV, &zH, 0, s.data());
    Calc_Wasserdruck_Resultant(&W, &zW, -1, s.data());
    EXPECT_EQ(H + V + xV + zH + W + zW, 0.0);
    EXPECT_EQ(Get_Erddruck_Horizontal(1, nullptr), 0.0);
    Get_Wasserdruck_Resultant(&W, &zW, 1, s.data());
    EXPECT_NEAR(zW, 4.0 / 3.0, 1e-9);
}

}  // namespace
