// Nail penetration and counted shear planes, by hand: L = l sin(angle), p = L - t1, t_min = 4 d
// (d under an annex without the German rules).
#include "Meba76qt/fastener/driverpenetration.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/fastener/fastenercapacity.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> list(int which)
{
    const int *codes = which == 1 ? fastenerMessageList1 : fastenerMessageList2;
    const int count = which == 1 ? fastenerMessageCount1 : fastenerMessageCount2;
    return std::vector<int>(codes, codes + count);
}

struct Penetration {
    int code;
    double penetration;
    int planes;
};

Penetration analyse(int arrangement, double t1, double t2, double l = 100)
{
    clearFastenerMessages();
    Penetration p{};
    p.code = nailPenetrationAnalysis(arrangement, 4, l, 90, t1, t2, &p.penetration, &p.planes);
    return p;
}

} // namespace

TEST(NailPenetration, SingleShear)
{
    RuleSet rules(false);
    Penetration p = analyse(1, 40, 80);   // p = 60 >= 16, point 20 above the far face
    EXPECT_EQ(p.code, 1);
    EXPECT_DOUBLE_EQ(p.penetration, 60);
    EXPECT_EQ(p.planes, 1);
    EXPECT_EQ(list(1), std::vector<int>({91}));
    EXPECT_TRUE(list(2).empty());

    p = analyse(1, 100, 80);   // ends in member 1
    EXPECT_EQ(p.code, 0);
    EXPECT_DOUBLE_EQ(p.penetration, 100);
    EXPECT_EQ(p.planes, 0);
    EXPECT_EQ(list(2), std::vector<int>({89}));

    p = analyse(1, 90, 50);   // p = 10 < 4 d = 16
    EXPECT_EQ(p.code, 1);
    EXPECT_DOUBLE_EQ(p.penetration, 10);
    EXPECT_EQ(p.planes, 0);
    EXPECT_EQ(list(1), std::vector<int>({91, 8}));

    // Inclined nail: L = 100 sin 30 = 50, p = 10; the far face lies 70 >= L beyond the point,
    // so the code is 2 with notice 90 (and no 8 below t_min).
    clearFastenerMessages();
    double pen = 0;
    EXPECT_EQ(nailPenetrationAnalysis(1, 4, 100, 30, 40, 80, &pen, nullptr), 2);
    EXPECT_NEAR(pen, 10, 1e-9);
    EXPECT_EQ(list(1), std::vector<int>({90}));
    // Through member 2 in single shear: the penetration counts as t2.
    p = analyse(1, 40, 30);
    EXPECT_EQ(p.code, 4);
    EXPECT_DOUBLE_EQ(p.penetration, 30);
    EXPECT_EQ(p.planes, 1);
}

TEST(NailPenetration, AnnexNoticesAndMinimumPenetration)
{
    RuleSet rules(true);
    rules.params().nationalRules = 1;
    Penetration p = analyse(1, 90, 50);
    EXPECT_EQ(p.planes, 0);
    EXPECT_EQ(list(1), std::vector<int>({91, 8, 145}));   // 10 < 8 d = 32

    rules.params().nationalRules = 0;   // t_min = d = 4
    p = analyse(1, 90, 50);
    EXPECT_EQ(p.planes, 1);
    EXPECT_EQ(list(1), std::vector<int>({91, 8, 145}));
}

TEST(NailPenetration, DoubleShear)
{
    RuleSet rules(false);
    Penetration p = analyse(2, 30, 30);   // q = 40 > t1: sticks out of the third member
    EXPECT_EQ(p.code, 4);
    EXPECT_DOUBLE_EQ(p.penetration, 30);
    EXPECT_EQ(p.planes, 2);
    EXPECT_EQ(list(2), std::vector<int>({93}));

    p = analyse(2, 30, 69);   // q = 1 < t_min
    EXPECT_EQ(p.code, 3);
    EXPECT_DOUBLE_EQ(p.penetration, 1);
    EXPECT_EQ(p.planes, 1);
    EXPECT_EQ(list(1), std::vector<int>({92, 8}));
    EXPECT_TRUE(list(2).empty());
}

TEST(NailPenetration, MessageListStopsAt500)
{
    RuleSet rules(false);
    clearFastenerMessages();
    for (int i = 0; i < 600; ++i)
        nailPenetrationAnalysis(1, 4, 100, 90, 100, 80, nullptr, nullptr);   // error 89 each
    EXPECT_EQ(fastenerMessageCount2, 500);
    EXPECT_EQ(fastenerMessageList2[499], 89);
    clearFastenerMessages();
}

TEST(NailPenetration, OpposedNails)
{
    RuleSet rules(false);
    clearFastenerMessages();
    double pen1 = 0, pen2 = 0;
    int planes1 = -1, planes2 = -1, code1 = -1, code2 = -1;
    // 80 mm nails from both sides of 30 / 40 / 30: each reaches 10 into the middle member.
    for (int sameLength : {0, 1}) {
        EXPECT_EQ(opposedNailsAnalysis(30, 40, 30, sameLength, 80, 4, 90, &pen1, &planes1, &code1,
                                       80, 4, 90, &pen2, &planes2, &code2),
                  1);
        EXPECT_DOUBLE_EQ(pen1, 10);
        EXPECT_DOUBLE_EQ(pen2, 10);
        EXPECT_EQ(planes1, 1);
        EXPECT_EQ(planes2, 1);
        EXPECT_EQ(code1, 2);
        EXPECT_EQ(code2, 2);
    }
    // 60 mm nails reach 30 each: they overlap by 20 in the middle member of 40.
    EXPECT_EQ(opposedNailsAnalysis(30, 40, 30, 0, 60, 4, 90, &pen1, &planes1, &code1, 60, 4, 90,
                                   &pen2, &planes2, &code2),
              0);
    EXPECT_EQ(code1, 4);
    EXPECT_EQ(code2, 4);
    // Nail 2 too short to reach the middle member.
    EXPECT_EQ(opposedNailsAnalysis(30, 40, 30, 0, 80, 4, 90, nullptr, nullptr, &code1, 25, 4, 90,
                                   nullptr, nullptr, &code2),
              0);
    EXPECT_EQ(code1, 1);
    EXPECT_EQ(code2, 0);

    NailOverlap o = opposedNailsOverlap(30, 40, 30, 0, 80, 4);
    EXPECT_EQ(o.overlap, 1);
    EXPECT_EQ(o.planes, 1);
    o = opposedNailsOverlap(30, 40, 30, 1, 60, 4);   // 30 + 30 > 40 + 1
    EXPECT_EQ(o.overlap, 0);
    EXPECT_EQ(o.planes, 1);
    o = opposedNailsOverlap(30, 40, 30, 0, 20, 4);   // does not reach the middle member
    EXPECT_EQ(o.overlap, 0);
    EXPECT_EQ(o.planes, 0);
    clearFastenerMessages();
}

TEST(NailPenetration, ConnectorMinimumThickness)
{
    EXPECT_DOUBLE_EQ(connectorMinThickness3(4), 24);
    EXPECT_DOUBLE_EQ(connectorMinThickness3(10), 30);
    EXPECT_DOUBLE_EQ(connectorMinThickness5(4), 24);
    EXPECT_DOUBLE_EQ(connectorMinThickness5(10), 50);
}
