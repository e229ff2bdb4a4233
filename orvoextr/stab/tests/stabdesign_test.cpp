// Timber member check against design strengths (DIN EN 1995 set), fire strengths and the fire
// check with the reduced cross section.
#include "orvoextr/stab/stabholz.h"

#include "orvoextr/stab/tests/stabfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// C24: f_m,k 24, f_t,0,k 14, f_c,0,k 21, f_v,k 4; k_mod 0.8, gamma_M 1.3.
const double fmd = 0.8 * 24 / 1.3, fcd = 0.8 * 21 / 1.3, ftd = 0.8 * 14 / 1.3, fvd = 0.8 * 4 / 1.3;

// Fixture for the strength checks on the 10 x 20 cm section: item 44 switches the EN cold check on
// and items 55 to 59 hold the characteristic strengths of C24. Tests either go through check(),
// which reads these items from the record, or fill a StabDesignInput and call the calculation
// directly, so that both routes can be held against the same hand values.
class StabDesign : public StabPointTest {
protected:
    void SetUp() override
    {
        // Has to run before the items are set, because it clears the record they are stored in.
        StabPointTest::SetUp();
        set(6, 1);
        set(44, 1);
        set(52, 4005);
        set(55, 24);
        set(56, 24);
        set(57, 14);
        set(58, 21);
        set(59, 4);
    }
    // Passes gamma_M 1.3 and k_mod 0.8 and leaves the other shear force and the moment about zeta
    // at 0. N is negative in compression. The force order matches the F arrays used for the direct
    // calls.
    int check(double N, double V, double T, double M, int flags = STAB_EN_SET)
    {
        return Check_Stab_Node_Entry(N, 0, V, T, M, 0, &head, &data, 1.3, 0.8, out, 1, flags);
    }
    // The tests read the edge stresses in slots 0 and 1, the utilisation with compression in 4,
    // with tension or bending alone in 5, from shear in 6 and the governing one in 7.
    double out[8];
};

TEST_F(StabDesign, DesignStrengthsAndBendingWithCompression)
{
    EXPECT_NEAR(fmd, 14.769, 1e-3);
    EXPECT_NEAR(fcd, 12.923, 1e-3);
    EXPECT_NEAR(ftd, 8.615, 1e-3);

    // N = -50 kN: sigma_N = -2.5; M_eta = 10 kNm: sigma_m = 15 MN/m2. Without buckling the
    // axial term is squared.
    ASSERT_EQ(check(-50, 0, 0, 10), 0x100001);
    // Stresses by hand: 50 kN / 200 cm2 = 0.25 kN/cm2 = 2.5 MN/m2, and 1000 kNcm / (10 * 20^2 / 6
    // cm3) = 1.5 kN/cm2 = 15 MN/m2. Then 0.1935^2 + 1.0156 = 1.0530.
    const double u0 = std::pow(2.5 / fcd, 2) + 15 / fmd;
    EXPECT_NEAR(u0, 1.0530, 1e-4);
    EXPECT_NEAR(out[4], u0, 1e-9);
    EXPECT_NEAR(out[7], u0, 1e-9);
    EXPECT_NEAR(out[0], 12.5, 1e-9);   // -2.5 + 15
    EXPECT_NEAR(out[1], -17.5, 1e-9);
    const std::string p = point();
    EXPECT_NE(p.find("   Festigkeitskennwerte (Biegung) in MN/m\316/2\316r:  f\316\\m,\301,d\316r = "
                     "f\316\\m,\323,d\316r = 14.77, f\316\\t,0,d\316r = 8.62, f\316\\c,0,d\316r = 12.92\n"),
              std::string::npos)
        << p;
    EXPECT_NE(p.find(",  0.00 \363 \314\316\\m,\323,d\316r \363 0.00\n"), std::string::npos);
    EXPECT_NE(p.find("   Biegung und Druck (um \301-Achse, oben, links):  U\316\\\314\316r = 1.053\n"),
              std::string::npos)
        << p;

    // The same load case again without the data record, to reach the single stresses and the code
    // bits that check() does not hand out.
    StabDesignInput in;
    in.flags = 0x4000000;
    in.gammaM = 1.3;
    in.kmod = 0.8;
    in.fmEta = in.fmZeta = 24;
    in.ft0 = 14;
    in.fc0 = 21;
    in.fv = 4;
    const double F[6] = {-50, 0, 0, 0, 10, 0};
    StabDesignResult r;
    ASSERT_EQ(Check_Stab_Design_Cold(F, &in, 1, dims(), &r), 1);
    // Comparing the whole low half also proves that bits not listed stay clear, among them 0x4000,
    // which the lateral-torsional buckling test expects.
    EXPECT_EQ(r.code & 0xFFFF, 0x10u | 0x100 | 0x400 | 0x1 | 0x40);
    EXPECT_NEAR(r.sigmaN, -2.5, 1e-9);
    // These are the bending parts alone; the edge stresses in out[0] and out[1] above already
    // include the axial -2.5.
    EXPECT_NEAR(r.sigmaEtaTop, -15, 1e-9);
    EXPECT_NEAR(r.sigmaEtaBottom, 15, 1e-9);

    // Buckling about eta with k_c,eta 0.8: the axial term is not squared.
    set(47, 1);
    set(66, 0.8f);
    check(-50, 0, 0, 10);
    // 2.5 / (0.8 * 12.923) = 0.2418, plus 1.0156 gives 1.2574. The factor is stored as a float,
    // hence the wider tolerance.
    EXPECT_NEAR(out[7], 2.5 / (0.8 * fcd) + 15 / fmd, 1e-6);
    EXPECT_NEAR(out[7], 1.2574, 1e-4);
    EXPECT_NE(point().find("(um \301-Achse, Knicken, oben, links)"), std::string::npos);

    // Tension: N = +50 kN against f_t,0,d.
    check(50, 0, 0, 10);
    // Buckling is still switched on from the step above but must not enter under tension: 2.5 /
    // 8.615 + 15 / 14.769 = 1.3058, with the axial term linear.
    EXPECT_NEAR(out[5], 2.5 / ftd + 15 / fmd, 1e-6);
    EXPECT_NEAR(out[5], 1.3058, 1e-4);
    // The compression slot still held the value of the previous call and has to be reset to 0.
    EXPECT_EQ(out[4], 0);
}

TEST_F(StabDesign, LateralTorsionalBucklingAboutEtaAlone)
{
    set(49, 1);
    set(68, 0.9f);
    set(69, 0.9f);
    StabDesignInput in;
    // Bit 4 does for the direct call what item 49 does for the record: it switches on
    // lateral-torsional buckling.
    in.flags = 0x4000000 | 4;
    in.gammaM = 1.3;
    in.kmod = 0.8;
    in.fmEta = in.fmZeta = 24;
    in.fc0 = 21;
    in.kcritEta = in.kcritZeta = 0.9;
    const double F[6] = {-50, 0, 0, 0, 10, 0};
    StabDesignResult r;
    Check_Stab_Design_Cold(F, &in, 1, dims(), &r);
    // Pass 1 with k_crit 0.9, nothing squared (no bending about zeta).
    EXPECT_TRUE(r.code & 0x4000);
    // 0.1935 + 15 / (0.9 * 14.769) = 1.322. k_crit lowers the bending strength only, and the axial
    // term stays linear although no flexural buckling is set.
    EXPECT_NEAR(r.uCompression, 2.5 / fcd + 15 / (0.9 * fmd), 1e-9);
    check(-50, 0, 0, 10);
    EXPECT_NEAR(out[4], 2.5 / fcd + 15 / (0.9 * fmd), 1e-6);
    EXPECT_NE(point().find(", Kippen, oben, links)"), std::string::npos);
}

TEST_F(StabDesign, ShearAndTorsion)
{
    StabDesignInput in;
    in.flags = 0x4000000;
    // gamma_M and k_mod are left at their defaults, and the expected values divide by the full 4,
    // so f_v enters here without reduction.
    in.fv = 4;
    in.kShape = 0;  // f_tor,d = 0
    const double F[6] = {0, 0, 10, 1, 0, 0};
    StabDesignResult r;
    Check_Stab_Design_Cold(F, &in, 1, dims(), &r);
    double v[10];
    Calc_Stab_Section_Values(1, dims(), v);
    // Both in MN/m2: 1.5 * 10 kN / 200 cm2 = 0.075 kN/cm2 = 0.75, and 1 kNm over the torsion
    // modulus v[1] in cm3 gives 1000 / v[1].
    const double tau = 1.5 * 10 * 10 / 200.0, tor = 1000.0 / v[1];
    EXPECT_NEAR(r.tau, tau, 1e-9);
    EXPECT_NEAR(r.tauTor, tor, 1e-9);
    EXPECT_TRUE(r.code & 0x40);
    // Shear and torsion are combined like a principal stress and compared with f_v. With no
    // torsion strength of its own, torsion is measured against f_v too.
    EXPECT_NEAR(r.uShear, (tor + std::sqrt(tor * tor + 4 * tau * tau)) / (2 * 4), 1e-9);
    // k_cr 0.67 narrows the shear area: tau / 0.67.
    in.kShape = 1;
    in.kcrZeta = 0.67;
    Check_Stab_Design_Cold(F, &in, 1, dims(), &r);
    EXPECT_NEAR(r.tau, tau / 0.67, 1e-6);
    const double a = tor / 4, b = tau / 0.67 / 4;
    // Now each stress is divided by its own strength before combining. With kShape 1 the torsion
    // strength equals f_v, so only the narrowed shear area changes the result.
    EXPECT_NEAR(r.uShear, (a + std::sqrt(a * a + 4 * b * b)) / 2, 1e-6);
}

TEST(StabFire, StrengthsOfReducedProperties)
{
    double m, c, t;
    // b 10, d 20, four sides: r = 60 / 200 = 0.3 per cm.
    EXPECT_EQ(Calc_Fire_Strengths_EN(1, 0, 0, 0, 20, 10, 24, 21, 14, &m, &c, &t), 0);
    EXPECT_NEAR(m, 1.25 * 24 * 0.85, 1e-9);
    EXPECT_NEAR(m, 25.5, 1e-9);
    EXPECT_NEAR(c, 1.25 * 21 * 0.76, 1e-9);
    EXPECT_NEAR(t, 1.25 * 14 * (1 - 30.0 / 330), 1e-9);
    EXPECT_NEAR(t, 15.909, 1e-3);
    // Top protected: p = b + 2d = 50.
    Calc_Fire_Strengths_EN(1, 2, 1, 0, 20, 10, 24, 21, 14, &m, &c, &t);
    // The second argument selects the leading factor: 0 gave 1.25, 2 gives 1.15 and 3 below gives
    // 1. The perimeter of 50 cm gives 25 per m.
    EXPECT_NEAR(m, 1.15 * 24 * (1 - 25.0 / 200), 1e-9);
    // Sides by bits: top and bottom (b each) = 20.
    Calc_Fire_Strengths_EN(1, 3, 1000, 5, 20, 10, 24, 21, 14, &m, &c, &t);
    EXPECT_NEAR(m, 24 * (1 - 10.0 / 200), 1e-9);
    // Older variant.
    EXPECT_EQ(Calc_Fire_Strengths_ENV(1, 2, 0, 0, 20, 10, 24, 21, 14, &m, &c, &t), 0);
    // The older variant differs in the divisors for bending and tension, 225 and 333 instead of
    // 200 and 330, and reaches the leading factor 1 with -1 instead of 3.
    EXPECT_NEAR(m, 1.15 * 24 * (1 - 30.0 / 225), 1e-9);
    EXPECT_NEAR(c, 1.15 * 21 * (1 - 30.0 / 125), 1e-9);
    EXPECT_NEAR(t, 1.15 * 14 * (1 - 30.0 / 333), 1e-9);
    Calc_Fire_Strengths_ENV(1, -1, 0, 0, 20, 10, 24, 21, 14, &m, &c, &t);
    EXPECT_NEAR(m, 24 * (1 - 30.0 / 225), 1e-9);
    // Method 2: factors 1.
    Calc_Fire_Strengths_EN(2, 0, 0, 0, 20, 10, 24, 21, 14, &m, &c, &t);
    // Only the leading 1.25 is left, 1.25 * 24 = 30; the perimeter no longer matters because this
    // method shrinks the section instead.
    EXPECT_NEAR(m, 30, 1e-9);
    EXPECT_NEAR(c, 26.25, 1e-9);
    // Failures: 2 and 0.0001 x the inputs.
    EXPECT_EQ(Calc_Fire_Strengths_EN(1, 0, 0, 0, 20, 0, 24, 21, 14, &m, &c, &t), 2);
    EXPECT_NEAR(m, 0.0024, 1e-12);
    EXPECT_NEAR(t, 0.0014, 1e-12);
    // The perimeter of 8 cm over 4 cm2 is 200 per m, so the bending factor 1 - 200 / 200 drops to
    // 0 and the compression factor turns negative.
    EXPECT_EQ(Calc_Fire_Strengths_EN(1, 0, 0, 0, 2, 2, 24, 21, 14, &m, &c, &t), 2);  // r = 2
}

TEST_F(StabDesign, FireWithReducedCrossSection)
{
    // t = 3 cm on four sides, d_ef = 3 + 0.7: 2.6 x 12.6 cm; strengths k_fi f_k = 1.25 x 24.
    set(46, 1);
    set(53, 0);
    set(80, 3);
    // 0x230000 is what Get_Stab_Check_Kind_Flags returns for kind 224 with method 2. The k_mod and
    // gamma_M passed by check() must not reduce the fire strengths.
    check(0, 0, 0, 1, 0x230000);
    const double W = 2.6 * 12.6 * 12.6 / 6;
    // 10 - 2 * 3.7 = 2.6 and 20 - 2 * 3.7 = 12.6 cm give W = 68.8 cm3; 1000 / 68.8 = 14.54 MN/m2,
    // and 14.54 / 30 = 0.4845.
    EXPECT_NEAR(out[5], 1000.0 / W / 30.0, 1e-4);
    EXPECT_NEAR(out[5], 0.4845, 1e-4);
    // The fire switch off: no result, nothing written.
    point();
    set(46, 0);
    EXPECT_EQ(check(0, 0, 0, 1, 0x230000), 0);
    EXPECT_EQ(point(), "");
    // The slot held 0.4845 from the run before, so a switched-off check must still clear it.
    EXPECT_EQ(out[7], 0);
}

TEST_F(StabDesign, FireWithPrecomputedValuesHasNoShearCheck)
{
    set(46, 1);
    set(53, 0);
    set(80, 3);
    set(85, 0.95f);  // 1 after adding 0.1
    // Method 1 values: d 14, b 4, e 0/0, f_m 20, 20, f_t 12, f_c 18.
    const float fire[8] = {14, 4, 0, 0, 20, 20, 12, 18};
    // Items 86 to 93 take the eight values in the order of the array, depth before width.
    for (int i = 0; i < 8; ++i)
        set(86 + i, fire[i]);
    // Shear and torsion are applied on purpose: the eight values contain no f_v, so the check has
    // to be skipped instead of dividing by a zero strength.
    check(0, 10, 1, 1, 0x210000);
    const double W = 4.0 * 14 * 14 / 6;
    EXPECT_NEAR(out[5], 1000.0 / W / 20.0, 1e-4);
    EXPECT_EQ(out[6], 0);  // f_v,d 0: no shear check
    EXPECT_EQ(point().find("Querkraft und Torsion"), std::string::npos);
}

TEST_F(StabDesign, SwitchedOffAndEmptySections)
{
    set(44, 0);
    EXPECT_EQ(check(-50, 0, 0, 10), 0);
    EXPECT_EQ(point(), "");
    set(44, 1);
    // The hook answer is static, but SetUp puts it back to 1 for the next test.
    hookAnswer = 0;  // records not used here; a null head gives no result
    EXPECT_EQ(Check_Stab_Node_Entry(-50, 0, 0, 0, 10, 0, nullptr, nullptr, 1.3, 0.8, out, 1,
                                    STAB_EN_SET), 0);
    // Zero dimensions: the factor 1e6 in place of every inverse, finite large utilisations.
    dims()[0] = dims()[1] = 0;
    check(-50, 10, 1, 10);
    // Covers the whole result array, since one leftover division by zero would show as infinity or
    // NaN in any slot.
    for (double o : out)
        EXPECT_TRUE(std::isfinite(o));
    EXPECT_GT(out[7], 1e6);
}

TEST(StabCheckKind, DescriptionFlagsPerKind)
{
    // The kinds from 221 add 0x200000 to the flags of their 12x counterpart, fire adds 0x10000 and
    // method 2 another 0x20000: 224 with method 2 gives 0x230000. The flag matters only for 125
    // and 225. 0 is a valid answer, so an unknown kind is reported as -1; 223 is one, although 123
    // is not.
    struct {
        int kind, flag, method, flags;
    } cases[] = {{121, 1, 1, 0},         {122, 1, 1, 0},          {123, 0, 1, 0},
                 {124, 1, 1, 0x10000},   {124, 1, 2, 0x30000},    {125, 1, 1, 0x28},
                 {125, 0, 1, 0x08},      {221, 1, 1, 0x200000},   {222, 0, 1, 0x200000},
                 {224, 1, 1, 0x210000},  {224, 1, 2, 0x230000},   {225, 1, 1, 0x200028},
                 {225, 0, 1, 0x200008},  {223, 1, 1, -1},         {21, 1, 1, -1},
                 {126, 1, 1, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(Get_Stab_Check_Kind_Flags(c.kind, c.flag, c.method), c.flags) << c.kind;
}

TEST_F(StabDesign, DescriptionBlocks)
{
    set(54, 0.7f);
    set(60, 1);
    set(61, 1);
    set(62, 1);
    set(63, 0.67f);
    set(64, 0.67f);
    set(65, 1.5f);
    StabCheck check{221, 1, 1};
    Print_Stab_Check_Kind(1, &check, 1);
    // Equal values for both axes are printed once, as with k_cr from items 63 and 64. The
    // strengths shown are the characteristic ones, before k_mod and gamma_M.
    EXPECT_EQ(desc(), "   Nachweis der Tragf\204higkeit\n"
                      "   Reduktionsfaktoren f\201r Normalspannungsnachweis:  k\316\\m\316r = 0.700,  "
                      "k\316\\h\316r = 1.000,  k\316\\h,t\316r = 1.000\n"
                      "   Reduktionsfaktoren f\201r Schubspannungsnachweis:  k\316\\cr\316r = 0.670,  "
                      "k\316\\shape\316r = 1.500\n"
                      "   Festigkeitskennwerte in MN/m\316/2\316r:  f\316\\m,\301,k\316r = "
                      "f\316\\m,\323,k\316r = 24.00, f\316\\t,0,k\316r = 14.00, f\316\\c,0,k\316r = "
                      "21.00, f\316\\v,k\316r = 4.00\n");

    // Buckling about both axes and lateral-torsional buckling.
    set(47, 1);
    set(48, 1);
    set(49, 1);
    set(66, 0.8f);
    set(67, 0.5f);
    set(68, 0.9f);
    set(69, 1);
    Print_Stab_Check_Kind(1, &check, 1);
    std::string s = desc();
    // Only the part before the reduction factors is compared, because the blocks after it were
    // checked above.
    EXPECT_EQ(s.substr(0, s.find("   Reduktions")),
              "   Nachweis der Tragf\204higkeit:  mit Knicken um \301/\323 und Kippen\n"
              "   Beiwerte f\201r Stabilit\204t:  k\316\\c,\301\316r = 0.800, k\316\\c,\323\316r = "
              "0.500, k\316\\crit,\301\316r = 0.900, k\316\\crit,\323\316r = 1.000\n");
    // Kind 225 without flexural buckling: lateral-torsional buckling alone.
    check.kind = 225;
    // Items 47 and 48 are still on, yet kind 225 must name lateral-torsional buckling alone.
    Print_Stab_Check_Kind(1, &check, 1);
    s = desc();
    EXPECT_EQ(s.substr(0, s.find('\n')), "   Nachweis der Tragf\204higkeit:  mit Kippen");

    // Fire switched off: one line.
    check.kind = 224;
    Print_Stab_Check_Kind(1, &check, 1);
    EXPECT_EQ(desc(), "   Nachweis der Tragf\204higkeit (Brandschutz) wird nicht gef\201hrt\n");
    // Other kinds write nothing.
    check.kind = 223;
    // Matches the -1 which the flag table gives for 223.
    Print_Stab_Check_Kind(1, &check, 1);
    EXPECT_EQ(desc(), "");
}

TEST_F(StabDesign, FireDescriptionWithPrecomputedValuesAndNotch)
{
    set(46, 1);
    set(85, 1);
    set(7, 1);
    set(24, 2);
    const float fire[8] = {14, 4, 0, 1.5f, 20, 20, 12, 18};
    for (int i = 0; i < 8; ++i)
        set(86 + i, fire[i]);
    StabCheck check{224, 1, 1};
    Print_Stab_Check_Kind(1, &check, 1);
    const std::string s = desc();
    // The description takes the residual section from the stored values, A = 4 * 14 = 56 cm2, so
    // the notch set in items 7 and 24 is only mentioned as ignored.
    EXPECT_NE(s.find("   Brandschutznachweis:  Methode mit reduzierten Eigenschaften\n"
                     "   Kerben werden beim Brandnachweis nicht ber\201cksichtigt.\n"
                     "   Rechteck:  b = 4.0 cm,  d = 14.0 cm\n"
                     "   Exzentrizit\204t der Normalkraft:  e\316\\\323\316r = 1.50 cm\n"
                     "   Kennwerte: A = 56.0 cm"),
              std::string::npos)
        << s;
    const std::string tail = "f\316\\t,0,d\316r = 12.00, f\316\\c,0,d\316r = 18.00\n"
                             "   Eine Schubbeanspruchung darf vernachl\204ssigt werden. \n";
    // Without this stop a shorter text would make the unsigned difference below wrap around and
    // substr throw.
    ASSERT_GE(s.size(), tail.size());
    EXPECT_EQ(s.substr(s.size() - tail.size()), tail);

    // Without precomputed values: the section with notch and charring.
    set(85, 0);
    set(53, 0);
    set(80, 3);
    check.fireMethod = 2;
    Print_Stab_Check_Kind(1, &check, 1);
    // With the reduced section the notch is part of the geometry again and is described with its
    // depth.
    EXPECT_NE(desc().find("   Brandschutznachweis:  Methode mit reduziertem Querschnitt\n"
                          "   Einkerbung:  e = 2.0 cm (oben)"),
              std::string::npos);
}

TEST_F(StabDesign, DeflectionDescriptionPrintsTheLimitUsed)
{
    set(45, 1);
    set(70, 1.3f);
    set(71, 5);
    set(75, 5);
    set(72, 300);
    set(76, 0);  // not given: the check uses 300
    StabCheck check{222, 1, 1};
    Print_Stab_Check_Kind(1, &check, 1);
    const std::string s = desc();
    // The missing ratio must appear as the 300 that the deflection check falls back to, 5000 / 300
    // = 16.7 mm, not as 0. Equal lengths are joined in one line.
    EXPECT_NE(s.find("   Nachweis der Verformungen:  \300\316\\M,EMod\316r = 1.30\n"
                     "   Vergleichsl\204ngen:  L\316\\v,m\316r = L\316\\v,n\316r = 5.000 m\n"
                     "   Grenzwert Teil A in m-Richtung:  u\316\\m\316r/\300\316\\M,EMod\316r = "
                     "w\316\\m,inst\316r \210 w\316\\m,inst,req\316r = L\316\\v,m\316r/300 = 16.7 mm\n"
                     "   Grenzwert Teil A in n-Richtung:  u\316\\n\316r/\300\316\\M,EMod\316r = "
                     "w\316\\n,inst\316r \210 w\316\\n,inst,req\316r = L\316\\v,n\316r/300 = 16.7 mm\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("Grenzwert Teil C in n-Richtung:"), std::string::npos);
    // For part C the fallback is 200, hence 5000 / 200 = 25 mm.
    EXPECT_NE(s.find("L\316\\v,n\316r/200 = 25.0 mm\n"), std::string::npos);
    set(45, 0);
    Print_Stab_Check_Kind(1, &check, 1);
    EXPECT_EQ(desc(), "   Nachweis der Verformungen:  wird nicht gef\201hrt\n");
}

TEST(StabFire, RecordOfTheResidualSection)
{
    StabDesignInput in;
    in.flags = 0x4000000;
    in.exposure = 0;
    in.charring = 3;
    in.fmZeta = 24;
    in.fc0 = 21;
    in.ft0 = 14;
    in.kcEta = 0.7;
    const float d[12] = {10, 20};
    StabFireValues f;
    EXPECT_EQ(Build_Fire_Record(&in, 0, d, &f), 0);
    // Stops here on failure, because the fields read below are only meaningful once a record was
    // built.
    ASSERT_EQ(Build_Fire_Record(&in, 1, d, &f), 1);
    // 4 x 14 cm left; r = 2 (4 + 14) / 56 per cm.
    const double r = 36.0 / 56.0;
    // This record loses just the charring depth on each side, 10 - 6 and 20 - 6 cm, without the
    // extra 0.7 cm of the reduced section method.
    EXPECT_NEAR(f.dims[0], 4, 1e-12);
    EXPECT_NEAR(f.dims[1], 14, 1e-12);
    EXPECT_EQ(f.sides, 15);
    EXPECT_EQ(f.sectionType, 1);
    EXPECT_NEAR(f.fmEta, 1.25 * 24 * (1 - 100 * r / 200), 1e-9);
    // Only fmZeta was given, so both bending strengths come from it: 1.25 * 24 * (1 - 64.3 / 200)
    // = 20.36.
    EXPECT_EQ(f.fmZeta, f.fmEta);
    EXPECT_NEAR(f.ft0, 1.25 * 14 * (1 - 100 * r / 330), 1e-9);
    EXPECT_EQ(f.kcEta, 0.7);
    in.charring = 5;  // nothing left of the width: no record
    // 10 - 2 * 5 = 0 cm of width is already refused, not only a negative rest.
    EXPECT_EQ(Build_Fire_Record(&in, 1, d, &f), 0);
}

TEST_F(StabDesign, DinSetColdAndFire)
{
    set(8, 1);
    set(16, 1005);
    set(19, 24);
    set(20, 24);
    set(21, 14);
    set(22, 21);
    set(23, 2.7f);
    // Flags 0 select the DIN items (8 and 16 to 23) instead of the EN ones; with equal strengths
    // the result is the same 1.053.
    ASSERT_EQ(check(-50, 0, 0, 10, 0), 0x100001);
    EXPECT_NEAR(out[7], std::pow(2.5 / fcd, 2) + 15 / fmd, 1e-9);
    // Fire, reduced properties after the older rule: 4 x 14 cm, f_m,fi = 1.25 x 24 (1 - r/2.25).
    set(11, 1);
    set(17, 0);
    set(39, 3);
    check(0, 0, 0, 1, 0x10000);
    // 36 cm over 56 cm2 is 64.3 per m. The divisor 225 gives 30 * 0.7143 = 21.43, where the newer
    // rule with 200 would give 20.36.
    const double r = 36.0 / 56.0, fmFi = 1.25 * 24 * (1 - 100 * r / 225);
    EXPECT_NEAR(fmFi, 21.4286, 1e-4);
    EXPECT_NEAR(out[5], 1000.0 / (4.0 * 14 * 14 / 6) / fmFi, 1e-4);
    EXPECT_NEAR(out[5], 0.3571, 1e-4);
    // Description of kind 121 with k_red.
    set(18, 0.7f);
    StabCheck kind{121, 1, 1};
    Print_Stab_Check_Kind(1, &kind, 1);
    // This set has a single factor k_red from item 18 where the EN description lists k_m, k_h and
    // k_h,t, and it prints no factors for shear.
    EXPECT_EQ(desc(), "   Nachweis der Tragf\204higkeit\n"
                      "   Reduktionsfaktor f\201r Normalspannungsnachweis:  k\316\\red\316r = 0.700\n"
                      "   Festigkeitskennwerte in MN/m\316/2\316r:  f\316\\m,\301,k\316r = "
                      "f\316\\m,\323,k\316r = 24.00, f\316\\t,0,k\316r = 14.00, f\316\\c,0,k\316r = "
                      "21.00, f\316\\v,k\316r = 2.70\n");
}

}  // namespace
