// Embedment strength f_h,k, checked against EN 1995-1-1 (8.15), (8.16), (8.20), (8.31)-(8.33) and
// the beech LVL assessment by hand.
#include "Meba76qt/fastener/embedment.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRight = 3.14159265359 / 2;

struct Result {
    double fh;
    int code;
};

Result embed(double d, int type, int predrilled, double alpha, double rho, int material,
             int grade = 0, double t = 20, const UserEmbedment *user = nullptr)
{
    Result r{-1, -1};
    r.code = fastenerEmbedmentStrength(&r.fh, d, type, predrilled, alpha, t, rho, material,
                                       grade, user);
    return r;
}

} // namespace

TEST(Embedment, TimberMembersByHand)
{
    struct Case {
        bool annex;
        double d;
        int type, predrilled;
        double alpha, rho;
        int material;
        double fh;
        int code;
    };
    const Case cases[] = {
        // (8.15) 0.082 rho d^-0.3 = 0.082 * 350 * 5^-0.3
        {true, 5, 0, 0, kRight, 350, 0, 17.708872, 0},
        {false, 5, 0, 0, kRight, 350, 0, 17.708872, 0},
        // (8.16) 0.082 (1 - 0.01 d) rho = 0.082 * 0.95 * 350
        {true, 5, 0, 1, 0, 350, 0, 27.265, 0},
        // (8.31)/(8.32) bolt d 12 at 90 degrees: 25.256 / (1.35 + 0.18)
        {true, 12, 30, 0, kRight, 350, 0, 16.507190, 0},
        {false, 12, 30, 0, kRight, 350, 0, 16.507190, 0},
        // hardwood: 25.256 / (0.90 + 0.18)
        {true, 12, 30, 0, kRight, 350, 1, 23.385185, 0},
        // DIN 1052 12.3(4): k90 = 1 up to 8 mm: 0.082 * 0.92 * 350 = 26.404
        {false, 8, 30, 0, kRight, 350, 0, 26.404, 1008},
        {false, 8.0001, 30, 0, kRight, 350, 0, 0.082 * (1 - 0.080001) * 350 / (1.35 + 0.1200015), 0},
        // wood screw: d 6.01 stays nail-like (no angle), 6.0100001 becomes dowel-like
        {true, 6.01, 2, 0, kRight, 350, 0, 0.082 * 350 * std::pow(6.01, -0.3), 0},
        {true, 6.0100001, 2, 0, kRight, 350, 0,
         0.082 * (1 - 0.060100001) * 350 / (1.35 + 0.015 * 6.0100001), 0},
        // the same screw without annex stays nail-like up to 8.01, predrilled from 8
        {false, 8.0, 2, 0, kRight, 350, 0, 0.082 * 0.92 * 350, 0},
        // TOPIX: rho 650 capped at 590
        {true, 6, 47, 0, 0, 650, 0, 0.082 * 590 * std::pow(6, -0.3), 0},
        // product screw over 8.01 predrilled: dowel-like
        {true, 10, 13, 1, kRight, 350, 0, 0.082 * 0.9 * 350 / (1.35 + 0.15), 0},
        // Kerto dowel-like: 37 (1 - 0.01 d) / (cos^2 + k90 sin^2)
        {true, 12, 30, 0, kRight, 480, 10, 37 * 0.88 / (1.15 + 0.18), 0},
        // gypsum board and fibreboard do not carry dowels
        {true, 12, 30, 0, 0, 350, 5, 0, 169},
        {true, 12, 30, 0, 0, 350, 8, 0, 169},
        // plates: 0 without notice; CLT panel and unknown codes: 169
        {true, 12, 30, 0, 0, 350, 12, 0, 0},
        {true, 12, 30, 0, 0, 350, 16, 0, 0},
        {true, 12, 30, 0, 0, 350, -10, 0, 169},
        {true, 4, 0, 0, 0, 350, 77, 0, 169},
    };
    for (const Case &c : cases) {
        RuleSet rules(c.annex);
        Result r = embed(c.d, c.type, c.predrilled, c.alpha, c.rho, c.material);
        EXPECT_NEAR(r.fh, c.fh, 1e-6 * std::max(1.0, c.fh))
            << "d " << c.d << " type " << c.type << " material " << c.material;
        EXPECT_EQ(r.code, c.code) << "d " << c.d << " type " << c.type;
    }
}

TEST(Embedment, BoardsByHand)
{
    RuleSet rules(true);
    // (8.22)/(8.23) OSB, not predrilled nail: 65 d^-0.7 t^0.1
    EXPECT_NEAR(embed(4, 0, 0, 0, 550, 4, 0, 15).fh, 65 * std::pow(4, -0.7) * std::pow(15, 0.1),
                1e-9);
    // (8.20) plywood: 0.11 rho d^-0.3
    EXPECT_NEAR(embed(4, 0, 0, 0, 400, 6).fh, 0.11 * 400 * std::pow(4, -0.3), 1e-9);
    // gypsum board under a nail: 3.9 d^-0.6 t^0.7
    EXPECT_NEAR(embed(2.5, 0, 0, 0, 680, 5, 0, 12.5).fh,
                3.9 * std::pow(2.5, -0.6) * std::pow(12.5, 0.7), 1e-9);
}

TEST(Embedment, BeechLvl)
{
    RuleSet rules(true);
    // bolt d 12, rho 400, alpha 0: k = 12/10 = 1.2; 0.082 * 0.88 * 400 / (0.5 + 0.5 * 1.2)
    Result r = embed(12, 30, 0, 0, 400, 18);
    EXPECT_NEAR(r.fh, 26.24, 1e-6);
    EXPECT_EQ(r.code, 0);
    // d 16: 16/14 < 1.15, so k = 1.15: 27.552 / 1.075
    EXPECT_NEAR(embed(16, 30, 0, 0, 400, 18).fh, 27.552 / 1.075, 1e-9);   // 25.630
    // d 2 makes d/(d - 2) infinite: no embedment strength
    r = embed(2, 30, 0, 0, 400, 18);
    EXPECT_EQ(r.fh, 0);
    EXPECT_EQ(r.code, 169);
    // connectors in the board: 169
    EXPECT_EQ(embed(65, 25, 0, 0, 400, 18).code, 169);

    double k = 0, k90 = 0;
    beechLvlEmbedmentStrength(30, 18, 0, 400, 12, 1, 0, 0.785398163, 0.785398163, &k, &k90);
    EXPECT_DOUBLE_EQ(k, 1.2);
    EXPECT_DOUBLE_EQ(k90, 1.15 + 0.18);
    // below 2 mm the factor is negative and the lower bound applies
    beechLvlEmbedmentStrength(30, 18, 0, 400, 1.5, 1, 0, 0, 0, &k, nullptr);
    EXPECT_DOUBLE_EQ(k, 1.15);
    // grade-2 wood screws at least 3.0
    beechLvlEmbedmentStrength(2, 18, 2, 400, 8, 1, 0, 0, 0, &k, nullptr);
    EXPECT_DOUBLE_EQ(k, 3.0);
    // outside the beech materials the density is capped at 550
    EXPECT_NEAR(beechLvlEmbedmentStrength(47, 0, 0, 700, 6, 1, 0, 0, 0, nullptr, nullptr),
                0.082 * 0.94 * 550, 1e-9);
}

TEST(Embedment, UserLawOnlyForUndefinedMaterial)
{
    RuleSet rules(true);
    UserEmbedment law{2.0, 1.0, 0.5, 0.0, 1};
    EXPECT_NEAR(embed(4, 0, 0, 0, 350, -999, 0, 16, &law).fh, 2.0 * 4 * 4, 1e-12);
    EXPECT_NEAR(embed(4, 0, 0, 0, 350, 0, 0, 16, &law).fh, 0.082 * 350 * std::pow(4, -0.3), 1e-9);
    law.given = 0;
    Result r = embed(4, 0, 0, 0, 350, -999, 0, 16, &law);
    EXPECT_EQ(r.fh, 0);
    EXPECT_EQ(r.code, 169);
    EXPECT_EQ(embed(4, 0, 0, 0, 350, -999).code, 169);
    EXPECT_EQ(fastenerEmbedmentStrength(nullptr, 4, 0, 0, 0, 16, 350, 0, 0, nullptr), 0);
}

TEST(Embedment, K90AndBuildingBlocks)
{
    {
        RuleSet rules(false);
        EXPECT_DOUBLE_EQ(embedmentK90(8, 0), 1.0);
        EXPECT_DOUBLE_EQ(embedmentK90(8, 77), 1.0);
        EXPECT_DOUBLE_EQ(embedmentK90(12, 0), 1.53);
    }
    RuleSet rules(true);
    EXPECT_DOUBLE_EQ(embedmentK90(8, 0), 1.35 + 0.12);
    EXPECT_DOUBLE_EQ(embedmentK90(8, 1), 0.90 + 0.12);
    EXPECT_DOUBLE_EQ(embedmentK90(8, 20), 1.15 + 0.12);
    EXPECT_DOUBLE_EQ(embedmentK90(8, -12), 1.30 + 0.12);
    EXPECT_DOUBLE_EQ(embedmentK90(8, 4), 0);
    EXPECT_NEAR(embedmentStrengthKertoBolt(12), 32.56, 1e-12);
    EXPECT_NEAR(beechLvlScrewEmbedment(700, 8, 0, 0, 0), 48.38 * std::pow(8, -0.15) / 2.5, 1e-12);
    EXPECT_NEAR(screwEmbedmentThreeAngles(8, 400, 0, 0, 0),
                0.082 * 400 * std::pow(8, -0.15) / (1.2 * 2.5), 1e-12);
}
