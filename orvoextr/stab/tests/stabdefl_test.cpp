// Timber member deflection checks: limits L_v / ratio, the material factor of the modulus,
// precamber, uniaxial and biaxial point lines.
#include "orvoextr/stab/stabholz.h"

#include "orvoextr/stab/tests/stabfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Fixture with the EN deflection items filled in: item 45 switches the check on, and both
// directions get L_v = 5 m and ratio 300, so the limit is 5000 / 300 = 16.67 mm. The DIN tests use
// other items (from 9 upwards) and fill those in themselves.
class StabDeflection : public StabPointTest {
protected:
    void SetUp() override
    {
        // Must come first: the base fixture zeroes the whole check data record, which would wipe
        // any item set before it.
        StabPointTest::SetUp();
        set(6, 1);
        set(45, 1);
        set(71, 5);    // L_v,m 5 m
        set(72, 300);  // w_inst ratio
        set(75, 5);    // L_v,n
        set(76, 300);
    }
    // The tests read precamber, limit and ratio of the m direction in slots 0, 2 and 3, and
    // deflection, limit and ratio of the n direction in slots 5, 6 and 7. Slot 8 carries the 0.6
    // of the uniaxial run.
    double out[9];
    unsigned flags = 0;
};

TEST_F(StabDeflection, LimitAndMaterialFactorOfTheModulus)
{
    // Simply supported 5 m beam 10 x 20 cm, q = 2 kN/m, E = 11000 N/mm2:
    // w = 5 q L^4 / (384 E I) = 5 * 2 * 5000^4 / (384 * 11000 * 6.6667e7) = 22.19 mm.
    const double wBeam = 5.0 * 2 * std::pow(5000.0, 4) / (384 * 11000 * (10 * 20 * 20 * 20 / 12.0 * 1e4));
    EXPECT_NEAR(wBeam, 22.19, 0.01);
    // A material factor of 1.3 divides the deflection: 10 / 1.3 = 7.69 mm, and 7.69 / 16.67 =
    // 0.4615. A factor of 0 counts as not given and acts like 1. The beam row gives 22.19 / 16.67
    // = 1.33.
    struct {
        double un, gamma, w, U;
    } cases[] = {{10, 1.0, 10, 0.6}, {10, 1.3, 10 / 1.3, 0.4615}, {10, 0, 10, 0.6},
                 {wBeam, 1.0, wBeam, wBeam / (5000.0 / 300)}};
    for (const auto &c : cases) {
        set(70, static_cast<float>(c.gamma));
        const double u[6] = {0, 4, c.un, 0, 0, 0};
        // The return value tells which part was computed, not whether the limit holds: the beam
        // row exceeds 1 and still expects the same code.
        EXPECT_EQ(Check_Stab_Deflection_EN(u, &head, &data, 222, 1, 0x1000, out, &flags, 1),
                  1024 + 0x100000);
        EXPECT_NEAR(out[6], 16.6667, 1e-4);  // w_req = 5000 mm / 300
        // 1.3 as a float is off by about 5e-8, which moves 7.69 by about 3e-7, so 1e-9 would be
        // too tight here.
        EXPECT_NEAR(out[5], c.w, 1e-6);  // gamma stored as a float
        EXPECT_NEAR(out[7], c.U, 1e-4);
        EXPECT_EQ(flags, 0x1000u | 3);
    }
    // point() is first called after the loop, so the text holds the output of the four cases; the
    // search picks the one with factor 1.3, where 4 / 1.3 = 3.08.
    const std::string p = point();
    EXPECT_NE(p.find("   Durchbiegungen in mm:  u\316\\m\316r = 4.00,  u\316\\n\316r = 10.00  \210  "
                     "w\316\\m\316r = 3.08,  w\316\\n\316r = 7.69\n"
                     "   |w\316\\m\316r|/w\316\\m,req\316r = |3.08|/16.67 = 0.18,  "
                     "|w\316\\n\316r|/w\316\\n,req\316r = |7.69|/16.67 = 0.46\n"),
              std::string::npos)
        << p;
}

TEST_F(StabDeflection, PartsAndDefaultRatios)
{
    const double u[6] = {0, 0, 10, 0, 0, 0};
    // Part 2 is not enabled: nothing.
    EXPECT_EQ(Check_Stab_Deflection_EN(u, &head, &data, 222, 2, 0x1000, out, &flags, 1), 0);
    // A refused part must leave the caller's flags and the point file untouched, not just return
    // 0.
    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(point(), "");
    // Ratio 0: 300 for the first part, 200 for the others.
    set(72, 0);
    // 0x7000 also covers part 3, which is computed below; 0x1000 alone was not enough for part 2.
    Check_Stab_Deflection_EN(u, &head, &data, 222, 1, 0x7000, out, &flags, 1);
    EXPECT_NEAR(out[2], 5000.0 / 300, 1e-9);
    set(77, 0);
    EXPECT_EQ(Check_Stab_Deflection_EN(u, &head, &data, 222, 3, 0x7000, out, &flags, 1),
              8192 + 0x100000);
    EXPECT_NEAR(out[6], 5000.0 / 200, 1e-9);
    // Switch off.
    set(45, 0);
    // Item 45 overrides the part bits: 0x7000 is still passed, yet nothing is computed.
    EXPECT_EQ(Check_Stab_Deflection_EN(u, &head, &data, 222, 1, 0x7000, out, &flags, 1), 0);
    // DIN: kind 122 with part 3 computes nothing.
    set(9, 1);
    EXPECT_EQ(Check_Stab_Deflection_DIN(u, &head, &data, 122, 3, out, 1), 0);
    EXPECT_EQ(Check_Stab_Deflection_DIN(u, &head, &data, 122, 2, out, 1), 2048 + 0x100000);
    // The lengths set by the fixture belong to the EN items and do not reach the DIN check, hence
    // 1000 / 200 = 5 mm.
    EXPECT_NEAR(out[6], 1000.0 / 200, 1e-9);  // L_v default 1 m, part B ratio 200
}

TEST_F(StabDeflection, UniaxialWithPrecamber)
{
    set(10, 1);
    set(15, 2);     // precamber against the m direction
    set(38, 1.5f);  // cm
    set(30, 5);
    set(33, 300);
    set(34, 5);
    set(37, 300);
    const double u[6] = {0, 5, 10, 0, 0, 0};
    EXPECT_EQ(Check_Stab_Deflection_DIN(u, &head, &data, 123, 1, out, 1), 8192 + 0x100000);
    // Item 38 is in cm and the result in mm; the value 2 in item 15 makes it negative, so 1.5
    // becomes -15.
    EXPECT_NEAR(out[0], -15.0, 1e-9);
    // The ratio uses the distance from the precambered shape, so an opposite precamber adds to the
    // deflection: |5 - (-15)| = 20 mm, and 20 / 16.67 = 1.2.
    EXPECT_NEAR(out[3], (5 + 15) / (5000.0 / 300), 1e-9);
    std::string p = point();
    EXPECT_NE(p.find("   |w\316\\m\316r-w\316\\0,m\316r|/w\316\\m,req\316r = |5.00-(-15.00)|/16.67 = 1.20,  "
                     "|w\316\\n\316r-w\316\\0,n\316r|/w\316\\n,req\316r = |10.00-0.00|/16.67 = 0.60\n"),
              std::string::npos)
        << p;

    // Uniaxial: the n direction alone, U_m 0.
    EXPECT_EQ(Check_Stab_Deflection_DIN(u, &head, &data, 123, 1, out, 0), 8192 + 0x100000);
    // The biaxial run left 1.2 in this slot, so the uniaxial run has to overwrite it with 0.
    EXPECT_EQ(out[3], 0);
    EXPECT_NEAR(out[8], 0.6, 1e-9);
    p = point();
    // The earlier point() call moved the start position on, so this exact comparison sees the
    // uniaxial output alone.
    EXPECT_EQ(p, "   Durchbiegung:  u\316\\n\316r = 10.00 mm  \210  w\316\\n\316r = 10.00 mm\n"
                 "   |w\316\\n\316r-w\316\\0,n\316r|/w\316\\n,req\316r = |10.00-0.00|/16.67 = 0.60\n");
    // Without a part flag: 0.
    DeflectionResult r;
    const double w[2] = {1, 1};
    DeflectionLimits lim;
    EXPECT_EQ(Calc_Deflection_Ratios(w, &lim, &r), 0);
}

TEST_F(StabDeflection, QuasiPermanentDescription)
{
    set(10, 1);
    set(29, 1);
    set(30, 5);
    set(33, 0);  // not given: 200
    set(34, 4);
    set(37, 250);
    set(15, 2);
    set(38, 1.5f);
    StabCheck check{123, 1, 1};
    Print_Stab_Check_Kind(1, &check, 1);
    // The lengths differ here and are printed one by one. The limits follow from 5000 / 200 = 25
    // mm, with the default ratio, and 4000 / 250 = 16 mm.
    EXPECT_EQ(desc(), "   Nachweis der Verformungen (quasist\204ndige BS):  \300\316\\M,EMod\316r = 1.00\n"
                      "   Vergleichsl\204ngen:  L\316\\v,m\316r = 5.000 m,  L\316\\v,n\316r = 4.000 m\n"
                      "   \232berh\224hungen:  w\316\\0,m\316r = -15.00 mm,  w\316\\0,n\316r = 0.00 mm\n"
                      "   Grenzwert in m-Richtung:  u\316\\m\316r/\300\316\\M,EMod\316r = "
                      "w\316\\fin,m\316r-w\316\\0,m\316r \210 w\316\\m,req\316r = L\316\\v,m\316r/200 = 25.0 mm\n"
                      "   Grenzwert in n-Richtung:  u\316\\n\316r/\300\316\\M,EMod\316r = "
                      "w\316\\fin,n\316r-w\316\\0,n\316r \210 w\316\\n,req\316r = L\316\\v,n\316r/250 = 16.0 mm\n");
    set(10, 0);
    // Item 10 switches kind 123, as item 9 does kind 122 below; desc() started a new file, so only
    // this call's line is compared.
    Print_Stab_Check_Kind(1, &check, 1);
    EXPECT_EQ(desc(), "   Nachweis der Verformungen (quasist\204ndige BS): wird nicht gef\201hrt\n");
}

TEST_F(StabDeflection, RareCombinationDescription)
{
    set(9, 1);
    set(29, 1.3f);
    set(30, 5);
    set(31, 300);
    set(32, 0);  // not given: 200
    set(34, 5);
    set(35, 300);
    set(36, 150);
    StabCheck check{122, 1, 1};
    Print_Stab_Check_Kind(1, &check, 1);
    const std::string s = desc();
    // The three limits checked here are 5000 / 300 = 16.7, 5000 / 200 = 25.0 and 5000 / 150 = 33.3
    // mm. Two searches are needed because the part A line of the n direction stands between them.
    EXPECT_NE(s.find("   Grenzwert Teil A in m-Richtung:  u\316\\m\316r/\300\316\\M,EMod\316r = "
                     "w\316\\Q,inst,m\316r \210 w\316\\A,m,req\316r = L\316\\v,m\316r/300 = 16.7 mm\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("   Grenzwert Teil B in m-Richtung:  u\316\\m\316r/\300\316\\M,EMod\316r = "
                     "w\316\\fin,m\316r-w\316\\G,inst,m\316r \210 w\316\\B,m,req\316r = L\316\\v,m\316r/200 = 25.0 mm\n"
                     "   Grenzwert Teil B in n-Richtung:  u\316\\n\316r/\300\316\\M,EMod\316r = "
                     "w\316\\fin,n\316r-w\316\\G,inst,n\316r \210 w\316\\B,n,req\316r = L\316\\v,n\316r/150 = 33.3 mm\n"),
              std::string::npos)
        << s;
    set(9, 0);
    Print_Stab_Check_Kind(1, &check, 1);
    EXPECT_EQ(desc(), "   Nachweis der Verformungen (seltene BS):  wird nicht gef\201hrt\n");
}

}  // namespace
