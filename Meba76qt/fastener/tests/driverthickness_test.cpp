// Yield moments, required thicknesses (two plastic hinges times 1.15) and the reduction factor
// of the simplified lateral capacity, by hand. Nail d 4, f_u 600: M_y = 0.3 x 600 x 4^2.6 =
// 6616.5 N mm; DIN 1052 embedment of a nail in C24 (350): 0.082 x 350 x 4^-0.3 = 18.935 N/mm2.
#include "Meba76qt/fastener/driverthickness.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/fastener/embedment.h"
#include "Meba76qt/fastener/yieldmoment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRight = 1.570796326795;
const double kMy = 0.3 * 600 * std::pow(4.0, 2.6);              // 6616.5
const double kFh = 0.082 * 350 * std::pow(4.0, -0.3);           // 18.935
const double kRoot = std::sqrt(kMy / (kFh * 4));                 // sqrt(M / (f_h d))

// Member 1 and member 2 of C24 (material 0, grade 5).
double sideNail(int kind, double d, double fu, int stainless = 0, int material1 = 0,
                int grade1 = 5)
{
    return requiredSideThickness(kind, 0, stainless, d, 0, 0, 0, 0, 5, fu, 40, 80, 350, 350,
                                 material1, 0, grade1, 5, nullptr, nullptr);
}

struct Reduction {
    int code = -7;
    double penetration = -7;
    int planes = -7;
    double k = -7;
    double t1req = -7;
    double t2req = -7;
};

Reduction reduce(int kind, int arrangement, double d, double l, double t1, double t2,
                 int material1, int grade1 = 0, double rho1 = 350, double fu = 600)
{
    Reduction r;
    r.code = thicknessReductionFactor(kind, fu, arrangement, d, l, 90, 0, 0, 0, 0, t1, t2, rho1,
                                      350, material1, 0, grade1, 5, nullptr, nullptr,
                                      &r.penetration, &r.planes, &r.k, &r.t1req, &r.t2req);
    return r;
}

} // namespace

TEST(RequiredThickness, NailInEqualMembers)
{
    RuleSet rules(false);
    EXPECT_NEAR(fastenerYieldMoment(0, 4, 600, 0, 0, WOOD_SCREW_YIELD_FULL), 6616.5, 0.05);
    const double side = sideNail(0, 4, 600);
    EXPECT_NEAR(side, 36.698, 5e-4);
    EXPECT_NEAR(side, 3.926345596729059 * kRoot, 1e-9);
    EXPECT_NEAR(requiredSideThicknessEqualMembers(4, 0, 0, 0, 0, 0, 0, 0, 600, 40, 350, 0, 5, 0,
                                                  nullptr),
                side, 1e-9);
    EXPECT_NEAR(requiredMiddleThicknessEqualMembers(4, 0, 0, 0, 0, 0, 0, 0, 600, 40, 350, 0, 5,
                                                    0, nullptr),
                3.2526911934581184 * kRoot, 1e-9);
    EXPECT_NEAR(requiredSecondThicknessSingleShear(4, 0, 0, 0, 0, 0, 0, 0, 0, 600, 40, 80, 350,
                                                   350, 0, 0, 5, 5, nullptr, nullptr),
                side, 1e-9);

    // requiredMiddleThickness of a nail follows its point: single shear (code 1) takes the
    // single-shear form, a nail through the joint (code 4) the double-shear form.
    clearFastenerMessages();
    EXPECT_NEAR(requiredMiddleThickness(1, 4, 100, 90, 0, 0, 0, 0, 0, 0, 0, 0, 600, 40, 80, 350,
                                        350, 0, 0, 5, 5, nullptr, nullptr),
                side, 1e-9);
    EXPECT_NEAR(requiredMiddleThickness(2, 4, 100, 90, 0, 0, 0, 0, 0, 0, 0, 0, 600, 30, 30, 350,
                                        350, 0, 0, 5, 5, nullptr, nullptr),
                1.15 * 4 / std::sqrt(2.0) * kRoot, 1e-9);
    clearFastenerMessages();

    double out1 = 0, out2 = 0;
    scaledEmbedmentStrengths(2, 4, 1, 1, &out1, &out2, 4, 0, 0, 0, 0, 40, 80, 350, 350, 0, 0, 5,
                             5, nullptr, nullptr);
    EXPECT_NEAR(out1, kFh / 2, 1e-9);
    EXPECT_NEAR(out2, kFh / 4, 1e-9);
}

TEST(RequiredThickness, YieldMomentRules)
{
    {
        RuleSet rules(false);
        EXPECT_DOUBLE_EQ(fastenerYieldMoment(11, 6, 0, 0, 0, WOOD_SCREW_YIELD_FULL), 7900);
        // Stainless SPAX has no yield moment without annex: no required thickness, except the
        // 1.2 d of a product screw in a board member.
        EXPECT_EQ(fastenerYieldMoment(11, 6, 0, 1, 0, WOOD_SCREW_YIELD_FULL), 0);
        EXPECT_EQ(sideNail(11, 6, 0, 1), 0);
        EXPECT_DOUBLE_EQ(sideNail(11, 6, 0, 1, 4, 0), 7.2);
        // Wood screws: 60 d^2.6 for the side member, 0.3 / 0.15 f_u d^2.6 elsewhere.
        EXPECT_NEAR(fastenerYieldMoment(5, 6, 400, 0, 0, WOOD_SCREW_YIELD_60),
                    60 * std::pow(6.0, 2.6), 1e-9);
        EXPECT_NEAR(fastenerYieldMoment(5, 6, 400, 0, 0, WOOD_SCREW_YIELD_FULL),
                    120 * std::pow(6.0, 2.6), 1e-9);
        EXPECT_NEAR(fastenerYieldMoment(5, 6, 400, 0, 0, WOOD_SCREW_YIELD_HALF),
                    60 * std::pow(6.0, 2.6), 1e-9);
        // TOPIX: stainless 1 its own table, any other value the carbon-steel table.
        EXPECT_DOUBLE_EQ(fastenerYieldMoment(47, 8, 0, 2, 0, WOOD_SCREW_YIELD_FULL),
                         topixCarbonYieldMoment(8));
        EXPECT_DOUBLE_EQ(fastenerYieldMoment(47, 8, 0, 1, 0, WOOD_SCREW_YIELD_FULL),
                         topixYieldMoment(47, 8));
        // Threaded rod d 20: effective diameter 18.5.
        EXPECT_NEAR(fastenerYieldMoment(30, 20, 400, 0, 1, WOOD_SCREW_YIELD_FULL), 236498, 1);
        EXPECT_DOUBLE_EQ(fastenerYieldMoment(46, 4, 0, 0, 0, WOOD_SCREW_YIELD_FULL), 3500);
        EXPECT_DOUBLE_EQ(fastenerYieldMoment(46, 5, 0, 0, 0, WOOD_SCREW_YIELD_FULL), 5000);
    }
    RuleSet rules(true);
    EXPECT_NEAR(fastenerYieldMoment(11, 6, 0, 0, 0, WOOD_SCREW_YIELD_FULL), 9493.7, 0.05);
}

TEST(RequiredThickness, BoltsConnectorsAndPlates)
{
    RuleSet rules(false);
    // Bolt d 16 not fitted: embedment for 17 mm, yield moment and root with 16 mm.
    double fh17 = 0;
    fastenerEmbedmentStrength(&fh17, 17, 30, 0, 0, 40, 350, 0, 5, nullptr);
    const double my16 = 0.3 * 400 * std::pow(16.0, 2.6);
    const double expected = 1.15 * (2 * std::sqrt(0.5) + 2) * std::sqrt(my16 / (fh17 * 16));
    EXPECT_NEAR(requiredSideThickness(30, 0, 0, 16, 0, 0, 0, 0, 0, 400, 40, 80, 350, 350, 0, 0, 5,
                                      5, nullptr, nullptr),
                expected, 1e-9);
    double fh16 = 0;
    fastenerEmbedmentStrength(&fh16, 16, 30, 0, 0, 40, 350, 0, 5, nullptr);
    EXPECT_NEAR(requiredSideThickness(30, 0, 0, 16, 1, 0, 0, 0, 0, 400, 40, 80, 350, 350, 0, 0, 5,
                                      5, nullptr, nullptr),
                expected * std::sqrt(fh17 / fh16), 1e-9);

    // Ring connector h_e 5: 24 for the side member, 25 (5 h_e) for the middle and for equal
    // members.
    EXPECT_DOUBLE_EQ(sideNail(25, 65, 0), 24);
    EXPECT_DOUBLE_EQ(requiredMiddleThickness(2, 65, 0, 90, 25, 0, 0, 0, 0, 0, 0, 5, 0, 40, 80,
                                             350, 350, 0, 0, 5, 5, nullptr, nullptr),
                     25);
    EXPECT_DOUBLE_EQ(requiredSideThicknessEqualMembers(65, 25, 0, 0, 0, 0, 0, 5, 0, 40, 350, 0, 5,
                                                       0, nullptr),
                     25);
    // An aluminium plate member 1 needs no thickness here.
    EXPECT_DOUBLE_EQ(requiredSideThicknessOrPlate(4, 0, 0, 0, 0, 0, 0, 0, 0, 600, 3, 80, 350, 350,
                                                  16, 0, 0, 5, nullptr, nullptr),
                     0.1);
}

TEST(ReductionFactor, BoardMembersOne)
{
    RuleSet rules(false);
    clearFastenerMessages();
    // OSB member 1 (t1 15), nail d 3 into 100 mm: the point side is deep enough (k2 = 1).
    const double computed = requiredSideThickness(0, 0, 0, 3, 0, 0, kRight, kRight, 0, 600, 15,
                                                  100, 550, 350, 4, 0, 0, 5, nullptr, nullptr);
    ASSERT_LT(computed, 21);
    Reduction r = reduce(0, 1, 3, 100, 15, 100, 4, 0, 550);
    EXPECT_EQ(r.code, 1);
    EXPECT_DOUBLE_EQ(r.t1req, 21);
    EXPECT_DOUBLE_EQ(r.k, 15.0 / 21);

    // Plywood: 7 d for the grades 0, 1, 2, 14, -999, else 6 d; gypsum fibre board 7 d always.
    struct Case {
        int material;
        int grade;
        double rho;
        double factor;
    };
    for (Case c : {Case{6, 5, 600, 6}, Case{6, 2, 600, 7}, Case{9, 0, 1500, 7}}) {
        const double own = requiredSideThickness(0, 0, 0, 3, 0, 0, kRight, kRight, 0, 600, 15,
                                                 100, c.rho, 350, c.material, 0, c.grade, 5,
                                                 nullptr, nullptr);
        r = reduce(0, 1, 3, 100, 15, 100, c.material, c.grade, c.rho);
        EXPECT_LT(own, c.factor * 3) << c.material << " " << c.grade;
        EXPECT_DOUBLE_EQ(r.t1req, c.factor * 3) << c.material << " " << c.grade;
    }
    // Gypsum fibre board with a thick nail: 7 d replaces a larger computed value.
    const double large = requiredSideThickness(0, 0, 0, 8, 0, 0, kRight, kRight, 0, 600, 15, 100,
                                               1500, 350, 9, 0, 0, 5, nullptr, nullptr);
    r = reduce(0, 1, 8, 200, 15, 150, 9, 0, 1500);
    EXPECT_GT(large, 56);
    EXPECT_DOUBLE_EQ(r.t1req, 56);
    clearFastenerMessages();
}

TEST(ReductionFactor, PlatesAndPenetrationCodes)
{
    RuleSet rules(false);
    clearFastenerMessages();
    // Steel plate and nail d 4: thin (t1 <= d / 2) 9 d, thick (t1 >= d) 10 d, between linear.
    EXPECT_DOUBLE_EQ(reduce(0, 1, 4, 100, 2, 80, 12).t2req, 36);
    EXPECT_DOUBLE_EQ(reduce(0, 1, 4, 100, 4, 80, 12).t2req, 40);
    EXPECT_DOUBLE_EQ(reduce(0, 1, 4, 100, 3, 80, 12).t2req, 38);
    // Aluminium plate 2.5 (below 2.8844991406148166) with a special nail 3B d 3: a d = 4.3267,
    // s = 2 x 2.5 / 4.3267 - 1 = 0.155602, t2req = 27 + 3 s.
    const double s = 2 * 2.5 / (1.4422495703074083 * 3) - 1;
    EXPECT_NEAR(reduce(23, 1, 3, 100, 2.5, 80, 16).t2req, 27 + 3 * s, 1e-9);
    EXPECT_DOUBLE_EQ(reduce(23, 1, 3, 100, 3, 80, 16).t2req, 30);   // 3B on 2.88 mm or more
    EXPECT_DOUBLE_EQ(reduce(0, 1, 4, 100, 4, 80, 12).t1req, 0.1);

    // Code 1 behind a 4 mm steel plate (t2req 40): pen 3.9 d gives 0, pen 5 d gives 20 / 40.
    Reduction r = reduce(0, 1, 4, 19.6, 4, 20, 12);
    EXPECT_EQ(r.code, 1);
    EXPECT_DOUBLE_EQ(r.k, 0);
    r = reduce(0, 1, 4, 24, 4, 30, 12);
    EXPECT_EQ(r.code, 1);
    EXPECT_DOUBLE_EQ(r.k, 0.5);

    // Code 3 with the point 1 mm into the third member: the penetration output becomes t2.
    r = reduce(0, 2, 4, 100, 30, 69, 0, 5);
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.planes, 1);
    EXPECT_DOUBLE_EQ(r.penetration, 69);
    // Code 0 (ends in member 1): k 0; code 4 (through): k 1.
    EXPECT_DOUBLE_EQ(reduce(0, 1, 4, 100, 100, 80, 0, 5).k, 0);
    EXPECT_DOUBLE_EQ(reduce(0, 1, 4, 100, 40, 30, 0, 5).k, 1);

    // A bolt is not treated: 0 and every output as it was.
    r = reduce(30, 1, 12, 200, 40, 80, 0, 5);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.penetration, -7);
    EXPECT_EQ(r.planes, -7);
    EXPECT_EQ(r.k, -7);
    EXPECT_EQ(r.t1req, -7);
    EXPECT_EQ(r.t2req, -7);
    clearFastenerMessages();
}

TEST(ReductionFactor, NailShearPlaneCapacity)
{
    RuleSet rules(false);
    clearFastenerMessages();
    FastenerDriverResult result{};
    // sqrt(2 x 6616.5 x 18.935 x 4) = 1001.13 N, both members thick enough.
    double r = nailShearPlaneCapacity(1, 4, 600, 100, 0, 0, 40, 80, 350, 350, 0, 0, 0, 0, 5, 5,
                                      nullptr, nullptr, &result);
    EXPECT_NEAR(r, 1001.13, 0.005);
    EXPECT_DOUBLE_EQ(result.k, 1);
    EXPECT_DOUBLE_EQ(result.rk, r);
    EXPECT_NEAR(result.myRk, kMy, 1e-9);
    EXPECT_NEAR(result.fh1, kFh, 1e-9);
    EXPECT_DOUBLE_EQ(result.fuUsed, 600);

    r = nailShearPlaneCapacity(1, 4, 600, 100, 0, 0, 40, 30, 350, 350, 0, 0, 0, 0, 5, 5, nullptr,
                               nullptr, &result);   // through member 2
    EXPECT_EQ(result.status, FASTENER_TOO_LONG);
    EXPECT_DOUBLE_EQ(result.k, 1);
    r = nailShearPlaneCapacity(1, 4, 600, 100, 0, 0, 100, 80, 350, 350, 0, 0, 0, 0, 5, 5,
                               nullptr, nullptr, &result);   // ends in member 1
    EXPECT_EQ(result.status, FASTENER_TOO_SHORT);
    EXPECT_EQ(r, 0);
    clearFastenerMessages();
}

TEST(ReductionFactor, SimplifiedShearCapacity)
{
    FastenerDriverResult result{};
    {
        RuleSet rules(false);
        // f_h,0,k = 0.082 (1 - 0.04) 350 = 27.552; R = sqrt(2 x 6616.5 x 27.552 x 4) = 1207.6.
        double r = simplifiedShearCapacity(0, 1, 0, 4, 40, 0, 0, 0, kRight, 600, 0, 5, 350,
                                           &result);
        EXPECT_NEAR(r, 1207.6, 0.05);
        EXPECT_DOUBLE_EQ(result.k90, 1);
        EXPECT_NEAR(result.fh0, 27.552, 1e-9);
        EXPECT_DOUBLE_EQ(result.k, 1);
        EXPECT_NEAR(result.t1Req, 36.698, 5e-4);   // the equal-member side thickness
        // A thin member: k = t / t_req.
        r = simplifiedShearCapacity(0, 1, 0, 4, 20, 0, 0, 0, kRight, 600, 0, 5, 350, &result);
        EXPECT_NEAR(result.k, 20 / 36.698, 1e-5);
        EXPECT_NEAR(result.t1Req, 36.698, 5e-4);   // the largest so far stays
    }
    RuleSet rules(true);
    // With an annex the nail keeps k90 = 1.35 + 0.015 x 4 = 1.41: 27.552 / 1.41 = 19.540.
    simplifiedShearCapacity(0, 1, 0, 4, 40, 0, 0, 0, kRight, 600, 0, 5, 350, &result);
    EXPECT_NEAR(result.k90, 1.41, 1e-12);
    EXPECT_NEAR(result.fh2, 19.540, 5e-4);
    // The dowel takes k90 = 1 up to 8 mm.
    simplifiedShearCapacity(29, 1, 0, 8, 80, 0, 0, 0, kRight, 400, 0, 5, 350, &result);
    EXPECT_DOUBLE_EQ(result.k90, 1);
    // OSB with d > 8: k90 0, f_h = f_h,0 / cos^2 alpha.
    simplifiedShearCapacity(30, 1, 0, 10, 22, 0, 1, 0, 0.5, 400, 4, 0, 550, &result);
    EXPECT_EQ(result.k90, 0);
    EXPECT_NEAR(result.fh2, 0.082 * 0.9 * 550 / std::pow(std::cos(0.5), 2), 1e-9);
}

TEST(ReductionFactor, NailEffectiveExponent)
{
    struct Case {
        double a1;
        int predrilled;
        double kef;
    };
    for (Case c : {Case{40, 0, 0.85}, Case{28, 0, 0.7}, Case{16, 1, 0.5}, Case{16, 0, 0.4},
                   Case{8, 1, 0.25}, Case{60, 0, 1}, Case{48, 0, 0.925}, Case{22, 1, 0.6}})
        EXPECT_NEAR(nailEffectiveExponent(4, c.a1, c.predrilled), c.kef, 1e-12) << c.a1;
}
