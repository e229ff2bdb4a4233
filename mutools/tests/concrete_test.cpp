// Concrete and reinforcing-steel materials: grade values against DIN 1045-1 Tab. 9 and
// EN 1992-1-1 Tab. 3.1, derived values by hand, records in data files, the annex factors.

#include "mutools/concrete.h"
#include "mutools/datafile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// DIN 1045-1 Tab. 9 (fck, Ecm in N/mm², fctm in N/mm², εc1, εc1u, n, εc2, εc2u in ‰); fctm is the
// same in EN 1992-1-1 Tab. 3.1.
struct Tab9Row {
    const char *name;
    // The strains carry the minus sign of compression and are in permille, while the records hold
    // plain ratios; the checks multiply by 1000.
    double fck, Ecm, fctm, epsC1, epsC1u, n, epsC2, epsC2u;
};
// The position is the grade number passed to Init_Concrete_Grade, so the order matters: 0 is
// C12/15, 3 is C25/30 and 14 is C100/115. The loop below reads CONCRETE_GRADES rows.
const Tab9Row TAB9[] = {
    {"C12/15", 12, 21800, 1.6, -1.8, -3.5, 2.0, -2.0, -3.5},
    {"C16/20", 16, 23400, 1.9, -1.9, -3.5, 2.0, -2.0, -3.5},
    {"C20/25", 20, 24900, 2.2, -2.1, -3.5, 2.0, -2.0, -3.5},
    {"C25/30", 25, 26700, 2.6, -2.2, -3.5, 2.0, -2.0, -3.5},
    {"C30/37", 30, 28300, 2.9, -2.3, -3.5, 2.0, -2.0, -3.5},
    {"C35/45", 35, 29900, 3.2, -2.4, -3.5, 2.0, -2.0, -3.5},
    {"C40/50", 40, 31400, 3.5, -2.5, -3.5, 2.0, -2.0, -3.5},
    {"C45/55", 45, 32800, 3.8, -2.55, -3.5, 2.0, -2.0, -3.5},
    {"C50/60", 50, 34300, 4.1, -2.6, -3.5, 2.0, -2.0, -3.5},
    {"C55/67", 55, 35700, 4.2, -2.65, -3.4, 2.0, -2.03, -3.1},
    {"C60/75", 60, 37000, 4.4, -2.7, -3.3, 1.9, -2.06, -2.7},
    {"C70/85", 70, 39700, 4.6, -2.8, -3.2, 1.8, -2.1, -2.5},
    {"C80/95", 80, 42300, 4.8, -2.9, -3.1, 1.7, -2.14, -2.4},
    {"C90/105", 90, 43800, 5.0, -2.95, -3.0, 1.6, -2.17, -2.3},
    {"C100/115", 100, 45200, 5.2, -3.0, -3.0, 1.55, -2.2, -2.2},
};

TEST(Concrete, GradesAgainstDin1045Table9)
{
    for (int i = 0; i < CONCRETE_GRADES; ++i) {
        const Tab9Row &t = TAB9[i];
        CONCRETE_DATA c;
        // Zeroed, so that a field the initialiser leaves out shows up as 0 and not as a chance
        // value.
        std::memset(&c, 0, sizeof c);
        Init_Concrete_Grade(&c, i, 0, 1500);
        SCOPED_TRACE(t.name);
        EXPECT_STREQ(c.name, t.name);
        // The records hold kN/m², hence the factor 1000 on the table's N/mm².
        EXPECT_DOUBLE_EQ(c.fck, t.fck * 1000);
        EXPECT_DOUBLE_EQ(c.alphaCc, 0.85);
        // The modulus is computed by formula, not looked up: C25/30 gives about 26660 against
        // 26700 in the table, inside the tolerance of 50.
        EXPECT_NEAR(c.Ecm / 1000, t.Ecm, 50);  // the table rounds to 100 N/mm²
        EXPECT_NEAR(c.epsC1 * 1000, t.epsC1, 1e-9);
        EXPECT_NEAR(c.epsC1u * 1000, t.epsC1u, 1e-9);
        EXPECT_NEAR(c.epsC2 * 1000, t.epsC2, 1e-9);
        EXPECT_NEAR(c.epsC2u * 1000, t.epsC2u, 1e-9);
        EXPECT_DOUBLE_EQ(c.n, t.n);
        EXPECT_DOUBLE_EQ(c.density, 2200);  // normal weight whatever was passed
        EXPECT_EQ(c.automaticE, 1);
        EXPECT_NEAR(Concrete_Fctm(c.fck, 2200), t.fctm * 1000, 1e-6);
        // EN 1992-1-1 Tab. 3.1 gives fctk;0.05 = 0.7 fctm rounded to 0.1
        EXPECT_NEAR(Concrete_Fctk005(c.fck, 2200), 0.7 * t.fctm * 1000, 1e-6);
        EXPECT_NEAR(Concrete_Fctk005(c.fck, 2200) / 1000, 0.7 * t.fctm, 0.05);
        // The modulus from the strength alone must agree with the one stored in the record.
        EXPECT_NEAR(Concrete_Ecm(c.fck), c.Ecm, 1e-3);
    }
}

TEST(Concrete, C25_30ByHand)
{
    CONCRETE_DATA c;
    Init_Concrete_Grade(&c, 3, 0, 2200);
    EXPECT_STREQ(c.name, "C25/30");
    EXPECT_DOUBLE_EQ(c.fck, 25000);
    EXPECT_DOUBLE_EQ(c.epsC1, -0.0022);
    // 33 is the mean strength, 25 + 8. The factor is 0.8 + 33/440 = 0.875 and the cube root of 33
    // is about 3.2075, together about 26.66 million kN/m².
    EXPECT_NEAR(c.Ecm, 9500000 * (0.8 + 33.0 / 440) * std::cbrt(33.0), 1e-3);
    EXPECT_NEAR(c.Ecm, 26660000, 5000);
    // The same product without the factor 0.875, so it is larger than Ecm.
    EXPECT_NEAR(Concrete_Eci(25000), 9500000 * 3.2075343, 1);
}

TEST(Concrete, LightweightGrades)
{
    CONCRETE_DATA c;
    Init_Concrete_Grade(&c, 3, 1, 1800);
    EXPECT_STREQ(c.name, "LC25/28");
    EXPECT_DOUBLE_EQ(c.alphaCc, 0.8);
    EXPECT_DOUBLE_EQ(c.density, 1800);
    EXPECT_EQ(c.lightweight, 1);
    // Lightweight concrete scales the modulus with the square of the density ratio: 0.818² is
    // about 0.669, which brings 26.66 million down to about 17.85 million.
    const double ratio = 1800.0 / 2200;
    EXPECT_NEAR(c.Ecm, 9500000 * (0.8 + 33.0 / 440) * std::cbrt(33.0) * ratio * ratio, 1e-3);
    // -1.2 f_lcm / E with f_lcm = 25 + 8 = 33 MN/m2 and E = 9500 * 33^(1/3) MN/m2: -1.2996 permille
    EXPECT_NEAR(c.epsC1, -1.2 * 33000 / (9500000 * std::cbrt(33.0)), 1e-12);
    EXPECT_NEAR(c.epsC1, -0.0012996, 5e-7);
    // For lightweight grades the ultimate strain equals the strain at the peak; normal grades keep
    // separate values.
    EXPECT_DOUBLE_EQ(c.epsC1u, c.epsC1);
    EXPECT_NEAR(Lightweight_Eta1(1800), 0.4 + 0.6 * 1800 / 2200, 1e-12);
    EXPECT_NEAR(Lightweight_Eta1(1800), 0.8909, 5e-5);
    // The tensile strength is reduced by the same factor as in Lightweight_Eta1: 2600 × 0.8909 is
    // about 2316.
    EXPECT_NEAR(Concrete_Fctm(25000, 1800), 2600 * 0.4 + 2600 * 0.6 * 1800 / 2200, 1e-6);

    // Number 10 is the last lightweight grade, so 11 below is the first one outside.
    Init_Concrete_Grade(&c, 10, 1, 1600);
    EXPECT_STREQ(c.name, "LC60/66");
    // outside the tables: only the flag and the density
    CONCRETE_DATA before = c;
    Init_Concrete_Grade(&c, 11, 1, 1700);
    EXPECT_STREQ(c.name, "LC60/66");
    EXPECT_DOUBLE_EQ(c.fck, before.fck);
    EXPECT_DOUBLE_EQ(c.density, 1700);
    // Number 15 is one past the normal grades. The flag goes back to 0 and the density to 2200
    // despite the 1700 passed, while the strength stays from the earlier call.
    Init_Concrete_Grade(&c, 15, 0, 1700);
    EXPECT_EQ(c.lightweight, 0);
    EXPECT_DOUBLE_EQ(c.density, 2200);
    EXPECT_DOUBLE_EQ(c.fck, before.fck);
}

TEST(Concrete, EpsC1Interpolation)
{
    // Values between grades are interpolated: 27500 lies midway between 25000 and 30000, so
    // -0.0022 and -0.0023 give -0.00225. Below 12000 and above 100000 the end values hold, which
    // 5000 and 100001 check.
    struct Case {
        double fck, e1, e1u;
    } cases[] = {
        {27500, -0.00225, -0.0035}, {12000, -0.0018, -0.0035}, {5000, -0.0018, -0.0035},
        {100000, -0.003, -0.003},   {100001, -0.003, -0.003},  {57500, -0.002675, -0.00335},
        {95000, -0.002975, -0.003},
    };
    for (const Case &c : cases) {
        double e1 = 0, e1u = 0;
        Concrete_Eps_C1(&e1, &e1u, c.fck);
        EXPECT_NEAR(e1, c.e1, 1e-12) << c.fck;
        EXPECT_NEAR(e1u, c.e1u, 1e-12) << c.fck;
    }
}

TEST(Concrete, DerivedValues)
{
    // The partial factor grows for high strengths, reaching 1.5 / 0.9 at 100000; at 50000 it is
    // still the plain 1.5.
    EXPECT_NEAR(Concrete_Gamma_C(100000, 0), 1.5 / 0.9, 1e-12);
    EXPECT_NEAR(Concrete_Gamma_C(100000, 0), 1.6667, 5e-5);
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C(50000, 0), 1.5);
    // The second argument is the design situation; 1 and 4 lower the factor to 1.3 and 1.0.
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C(30000, 1), 1.3);
    EXPECT_DOUBLE_EQ(Concrete_Gamma_C(30000, 4), 1.0);
    EXPECT_DOUBLE_EQ(Concrete_Fctm(25000, 2200), 2600);
    EXPECT_DOUBLE_EQ(Concrete_Fctm(60000, 2200), 4400);
    // The 5 % value is 0.7 times the mean: 0.7 × 2600 = 1820.
    EXPECT_DOUBLE_EQ(Concrete_Fctk005(25000, 2200), 1820);
    EXPECT_DOUBLE_EQ(Concrete_Fctk005(60000, 2200), 0.7 * 4400);
    // At 7 days the root of 28/7 is 2, so the exponent is the cement coefficient times -1. Class 9
    // has no coefficient of its own here and is expected to use 0.21.
    EXPECT_NEAR(Concrete_Beta_Cc(7, 1), std::exp(0.38 * (1 - 2)), 1e-12);
    EXPECT_NEAR(Concrete_Beta_Cc(7, 2), std::exp(0.25 * (1 - 2)), 1e-12);
    EXPECT_NEAR(Concrete_Beta_Cc(7, 3), std::exp(0.2 * (1 - 2)), 1e-12);
    EXPECT_NEAR(Concrete_Beta_Cc(7, 9), std::exp(0.21 * (1 - 2)), 1e-12);
    EXPECT_DOUBLE_EQ(Concrete_Beta_Cc(28, 1), 1);
    EXPECT_DOUBLE_EQ(Concrete_Beta_Cc(1, 1), 1);
    // The result matches -(2 × 3) / 4. A divisor as small as 0.000001 counts as zero and gives 0
    // in place of a huge number.
    EXPECT_DOUBLE_EQ(Ratio_Or_Zero(2, 3, 4), -1.5);
    EXPECT_DOUBLE_EQ(Ratio_Or_Zero(2, 3, 0.000001), 0);
    EXPECT_DOUBLE_EQ(Steel_Gamma_S(1), 1.0);
    EXPECT_DOUBLE_EQ(Steel_Gamma_S(0), 1.15);
}

TEST(Concrete, WithdrawnGrades)
{
    CONCRETE_DATA c;
    Init_Withdrawn_Concrete(&c, 1);
    EXPECT_STREQ(c.name, "B25 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(c.fck, 19531.25);
    EXPECT_DOUBLE_EQ(c.Ecm, 30000000);
    double e1, e1u;
    Concrete_Eps_C1(&e1, &e1u, 19531.25);
    EXPECT_DOUBLE_EQ(c.epsC1, e1);
    // The strength lies 3531.25 above 16000 in a step of 4000, so the strain goes that share of
    // the way from -0.0019 to -0.0021.
    EXPECT_NEAR(c.epsC1, -0.0019 - 0.0002 * 3531.25 / 4000, 1e-12);
    EXPECT_DOUBLE_EQ(c.epsC2u, -0.0035);

    STEEL_DATA s;
    Init_Withdrawn_Steel(&s, 0);
    EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(s.fyk, 220000);
    EXPECT_DOUBLE_EQ(s.ftk, 340000);
    EXPECT_DOUBLE_EQ(s.epsSu, 0.005);
    EXPECT_DOUBLE_EQ(s.Es, 210000000);

    OLD_CONCRETE_DATA old;
    EXPECT_EQ(Init_Old_Concrete(&old, 7), 9);
    EXPECT_STREQ(old.name, "B55");
    EXPECT_DOUBLE_EQ(old.betaR, 30000);
    EXPECT_DOUBLE_EQ(old.Eb, 39000000);
    OLD_STEEL_DATA oldSteel;
    Init_Old_Steel(&oldSteel, 5);
    EXPECT_STREQ(oldSteel.name, "BSt 500 S");
    EXPECT_DOUBLE_EQ(oldSteel.gradeFactor, 1.4);

    // The two free-definition calls report on standard output, so it is captured to compare their
    // messages byte for byte. They return 1 and fall back to a standard grade, which replaces the
    // B55 in the record.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Init_Old_Concrete_Free(&old), 1);
    EXPECT_EQ(Init_Old_Steel_Free(&oldSteel), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Freie Betondef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit B25.\n"
                   "Freie Stahldef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit BSt 500 S.\n");
    EXPECT_STREQ(old.name, "B25");
    EXPECT_STREQ(oldSteel.name, "BSt 500 S");
    // Editing a free definition answers with 1 as well and leaves the record at B25.
    EXPECT_EQ(Edit_Old_Concrete_Free(&old), 1);
    EXPECT_STREQ(old.name, "B25");
}

TEST(Concrete, SteelGrades)
{
    STEEL_DATA s;
    Init_Steel_Grade(&s, 0);
    EXPECT_STREQ(s.name, "BSt 500 (A)");
    EXPECT_DOUBLE_EQ(s.fyk, 500000);
    // 1.05 times the yield strength of 500000.
    EXPECT_DOUBLE_EQ(s.ftk, 525000);
    EXPECT_DOUBLE_EQ(s.epsSu, 0.025);
    EXPECT_DOUBLE_EQ(s.Es, 200000000);
    Init_Steel_Grade_EN(&s, 1);
    EXPECT_STREQ(s.name, "B500B");
    Init_Steel_Grade(&s, 2);  // outside: nothing changes
    EXPECT_STREQ(s.name, "B500B");
}

// Gives each test its own temporary file, since the framework builds a new fixture object per
// test. Closing the file also deletes it.
class MaterialFileTest : public ::testing::Test
{
protected:
    void TearDown() override { std::fclose(f); }
    FILE *f = std::tmpfile();
};

TEST_F(MaterialFileTest, ConcreteRoundTrip)
{
    CONCRETE_DATA normal, light;
    Init_Concrete_Grade(&normal, 5, 0, 2200);
    normal.density = 1900;  // stored, but a normal-weight concrete reads 2200
    // The flag is switched off and the modulus set by hand, so a reader that recomputed the
    // modulus would be noticed. The 0.7 and the name with a blank serve the same purpose for their
    // fields.
    normal.automaticE = 0;
    normal.Ecm = 12345678;
    normal.alphaCc = 0.7;
    std::strcpy(normal.name, "mein Beton");
    Init_Concrete_Grade(&light, 2, 1, 1800);
    ASSERT_EQ(Begin_Data_Write(f, 1.0), 0);
    ASSERT_EQ(Write_Concrete(&normal), 0);
    ASSERT_EQ(Write_Concrete(&light), 0);
    // A stream opened for both directions needs repositioning between writing and reading, and the
    // reader has to begin at the file header.
    std::rewind(f);

    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    CONCRETE_DATA a, b;
    // Zeroed so that a field missing from the file stays 0, which the check on epsC1 relies on.
    std::memset(&a, 0, sizeof a);
    std::memset(&b, 0, sizeof b);
    ASSERT_EQ(Read_Concrete(&a), 0);
    ASSERT_EQ(Read_Concrete(&b), 0);
    // Back at level 0, the two reads have closed the records they opened.
    EXPECT_EQ(Data_Read_Level(), 0);
    EXPECT_STREQ(a.name, "mein Beton");
    EXPECT_DOUBLE_EQ(a.fck, normal.fck);
    EXPECT_DOUBLE_EQ(a.alphaCc, 0.7);
    EXPECT_DOUBLE_EQ(a.epsC2, normal.epsC2);
    EXPECT_DOUBLE_EQ(a.epsC2u, normal.epsC2u);
    EXPECT_DOUBLE_EQ(a.n, normal.n);
    EXPECT_EQ(a.lightweight, 0);
    EXPECT_DOUBLE_EQ(a.density, 2200);
    EXPECT_EQ(a.automaticE, 0);
    EXPECT_DOUBLE_EQ(a.Ecm, 12345680);  // " %e " keeps 7 digits
    EXPECT_DOUBLE_EQ(a.epsC1, 0);  // not stored
    EXPECT_STREQ(b.name, "LC20/22");
    // A lightweight record keeps its stored density, in contrast to the normal one above.
    EXPECT_DOUBLE_EQ(b.density, 1800);
    EXPECT_EQ(b.lightweight, 1);
    EXPECT_NEAR(b.Ecm, light.Ecm, light.Ecm * 1e-6);  // " %e " keeps 7 digits
}

TEST_F(MaterialFileTest, UnversionedConcreteReadsAtVersionZero)
{
    // name first: Ecm and the automatic flag are newer than such a record and take defaults
    const char *text = " 1.0\n C30/37 30000 0.85 -0.002 -0.0035 2.0 1 1600 0.0\n 5";
    std::fputs(text, f);
    std::rewind(f);
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    CONCRETE_DATA c;
    ASSERT_EQ(Read_Concrete(&c), 0);
    EXPECT_STREQ(c.name, "C30/37");
    EXPECT_EQ(c.automaticE, 1);
    const double ratio = 1600.0 / 2200;
    // With mean strength 30 + 8 = 38 the factor is about 0.886, and the density ratio squared is
    // about 0.529, which gives about 14.97 million.
    EXPECT_NEAR(c.Ecm, 9500000 * (0.8 + 38.0 / 440) * std::cbrt(38.0) * ratio * ratio, 1e-3);
    EXPECT_EQ(Data_Read_Level(), 0);
    EXPECT_EQ(Read_Data_Int(), 5);
}

TEST_F(MaterialFileTest, SteelRoundTripAndDamage)
{
    STEEL_DATA s, r;
    Init_Steel_Grade_EN(&s, 1);
    s.fyk = 550000;
    ASSERT_EQ(Begin_Data_Write(f, 1.0), 0);
    ASSERT_EQ(Write_Steel(&s), 0);
    // The byte \x8c stands for a blank within a name, since blanks separate the fields. The
    // literal is split because the digits of 500 would otherwise be read as part of the escape.
    std::fputs(" BSt\x8c" "500\x8c(A) 500000 525000 0.025 200000000 0\n", f);  // unversioned
    std::fputs(" 1.000000 # Strukturversionsnummer\n Rest 1 2", f);              // truncated
    std::rewind(f);
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    ASSERT_EQ(Read_Steel(&r), 0);
    EXPECT_STREQ(r.name, "B500B");
    EXPECT_DOUBLE_EQ(r.fyk, 550000);
    EXPECT_DOUBLE_EQ(r.ftk, s.ftk);
    EXPECT_DOUBLE_EQ(r.epsSu, 0.025);
    EXPECT_DOUBLE_EQ(r.Es, 200000000);
    ASSERT_EQ(Read_Steel(&r), 0);
    EXPECT_STREQ(r.name, "BSt 500 (A)");
    // The third record ends after two numbers: the read reports 1 and still returns to level 0.
    // Name and strengths already read remain in the record, so a caller must look at the return
    // value before using it.
    EXPECT_EQ(Read_Steel(&r), 1);
    EXPECT_EQ(Data_Read_Level(), 0);
    EXPECT_STREQ(r.name, "Rest");
    EXPECT_DOUBLE_EQ(r.ftk, 2);  // read as far as the file went
}

TEST_F(MaterialFileTest, NewerConcreteRecordIsRefused)
{
    // The file version 1.0 is accepted; the record's own version 1.5 is what makes the read fail,
    // and the level must still return to 0.
    std::fputs(" 1.0\n 1.500000 # Strukturversionsnummer\n C25/30 25000", f);
    std::rewind(f);
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    CONCRETE_DATA c;
    EXPECT_EQ(Read_Concrete(&c), 1);
    EXPECT_EQ(Data_Read_Level(), 0);
}

// A test annex with distinct values at every place.
void testAnnex(EC2_ANNEX_SOURCE_VALUES *v)
{
    v->id = 7;
    // This order differs from that of the factor tables, and the distinct numbers make any mix-up
    // visible.
    const double gc[4] = {1.51, 1.52, 1.53, 1.54};  // persistent, fatigue, earthquake, accidental
    const double gs[4] = {1.16, 1.17, 1.18, 1.19};
    std::memcpy(v->gammaC, gc, sizeof gc);
    std::memcpy(v->gammaS, gs, sizeof gs);
    v->gammaCSls = 1.01;
    v->gammaSSls = 1.02;
    v->alphaCc = 0.9;
    v->alphaLct = 0.8;
}

TEST(EC2Annex, TablesByDesignSituation)
{
    // The source is shared by the whole process, so the previous one is kept for the end. Null
    // selects the built-in defaults.
    const EC2_ANNEX_SOURCE previous = Set_EC2_Annex_Source(nullptr);
    const EC2_ANNEX_FACTORS *d = EC2_Annex_Factors();
    EXPECT_EQ(EC2_Annex_Id(), 0);
    const double defaultGammaC[5] = {1.5, 1.2, 1.5, 1.5, 1.2};
    // Places 0 to 4 are the steel factors by design situation, 5 and 6 the serviceability factors
    // of concrete and steel, 7 and 8 alphaCc and alphaLct.
    const double defaultSteel[9] = {1.15, 1.0, 1.15, 1.15, 1.0, 1, 1, 1, 0.85};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(d->gammaC[i], defaultGammaC[i]);
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(d->steel[i], defaultSteel[i]);

    Set_EC2_Annex_Source(testAnnex);
    EXPECT_DOUBLE_EQ(EC2_Annex_Gamma_C(0), 1.5);  // no reload yet
    EXPECT_EQ(EC2_Annex_Id(), 7);                 // loads
    // The tables reorder the source: places 0 to 3 take its entries 0, 3, 2 and 1, and place 4
    // repeats the accidental value 1.54. The steel factors follow the same pattern.
    const double gammaC[5] = {1.51, 1.54, 1.53, 1.52, 1.54};
    const double steel[9] = {1.16, 1.19, 1.18, 1.17, 1.19, 1.01, 1.02, 0.9, 0.8};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(EC2_Annex_Gamma_C(i), gammaC[i]) << i;
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(EC2_Annex_Steel_Value(i), steel[i]) << i;
    // An index outside the table gives 0, on either side.
    EXPECT_DOUBLE_EQ(EC2_Annex_Gamma_C(5), 0);
    EXPECT_DOUBLE_EQ(EC2_Annex_Steel_Value(-1), 0);
    // Strength times alphaCc over the factor of the situation: 30000 × 0.9 / 1.51 is about 17881,
    // and with 1.54 about 17532.
    EXPECT_DOUBLE_EQ(EC2_Annex_Scaled(30000, 0), 30000 * 0.9 / 1.51);
    EXPECT_DOUBLE_EQ(EC2_Annex_Scaled(30000, 1), 30000 * 0.9 / 1.54);
    Set_EC2_Annex_Source(previous);
    // Setting a source does not reload the factors, so without this call later tests would still
    // see the values of the test annex.
    Load_EC2_Annex_Factors();
}

} // namespace
