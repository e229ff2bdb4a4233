// Timber member checks: section and material description, notch and charring, allowable stresses.
#include "orvoextr/stab/stabholz.h"

#include "orvoextr/stab/tests/stabfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The expected texts carry the layout codes of the description file, each begun by byte 0316. An
// octal escape ends after three digits, so the character behind \316 is a byte of its own even
// when it is a digit.
const std::string E = "\316\\";   // subscript on
const std::string R = "\316r";    // back to normal
// Each string raises one digit and returns to normal itself, so text appended after it needs no
// further reset.
const std::string SQ = "\316/2\316r", CU = "\316/3\316r";

using StabSection = StabPointTest;

// Depth 20 less the notch of 2 leaves 18, and the values follow from 10 x 18: A = 180, W = 10 *
// 18^2 / 6 = 540, A_Q = 2/3 * 180 = 120. The eccentricity is half the notch depth, negative for a
// notch at the top.
TEST_F(StabSection, NotchedRectangleShowsNotchEccentricityAndRemainingSection)
{
    const float d[12] = {10, 20};
    // The arguments after the dimensions are the biaxial switch, notch position and depth, then
    // exposure, method and charring time. Exposure -1 with time 0 leaves the notch as the sole
    // reduction.
    Print_Stab_Section(1, d, 0, 1, 2.0, -1, 1, 0);
    EXPECT_EQ(desc(), "   Einkerbung:  e = 2.0 cm (oben),  Exzentrizit\204t der Normalkraft:  e" + E +
                          "\323" + R + " = -1.00 cm\n"
                          "   Rechteck:  b = 10.0 cm,  d = 18.0 cm\n"
                          "   Kennwerte: A = 180.0 cm" + SQ + ",  W" + E + "o" + R + " = 540.0 cm" +
                          CU + ",  W" + E + "u" + R + " = 540.0 cm" + CU + ",  A" + E + "Q" + R +
                          " = 120.0 cm" + SQ + "\n");
}

// Width loses 3.7 on both sides, 10 - 7.4 = 2.6, while the depth loses it once, 20 - 3.7 = 16.3.
// The one-sided loss moves the centre by 3.7 / 2 = 1.85, positive because the material goes at the
// bottom.
TEST_F(StabSection, CharredRectangleWithZeroStrengthLayer)
{
    // t = 3 cm, top protected, reduced cross section: 3.7 cm from three sides.
    const float d[12] = {10, 20};
    Print_Stab_Section(1, d, 0, 0, 0, 1, 2, 3.0);
    const std::string s = desc();
    // The dimension lines are compared as a whole up to the section values; from the values, the
    // area alone is checked below.
    EXPECT_EQ(s.substr(0, s.find("   Kennwerte")),
              "   Brandbeanspruchung:  t = 3.0 cm (oben gesch\201tzt),  Exzentrizit\204t der "
              "Normalkraft:  e" + E + "\323" + R + " = 1.85 cm\n"
              "   Rechteck:  b = 2.6 cm,  d = 16.3 cm\n");
    EXPECT_NE(s.find("A = 42.4 cm"), std::string::npos);  // 2.6 x 16.3
}

TEST(StabNotchFire, ReductionTable)
{
    // Each row lists the inputs in call order, then the expected outputs. A result of 1 means that
    // something was reduced; otherwise the result and all outputs are 0.
    struct Case {
        // Only apply = 1 reduces; 0 and 2 both leave the section alone. Positions 1 to 4 are top,
        // left, bottom and right, and a notch needs both a valid position and a depth.
        int apply, pos;
        double e;
        // Exposure 0 chars four sides, 1 to 4 protect one side, and 1000 takes the depth of each
        // side from top, left, bottom and right instead of t. Method 2 adds 0.7 to charred sides
        // only: 1 at the top and 2 at the bottom become 1.7 + 2.7 = 4.4, and the width stays.
        int exposure, method;
        double t, top, left, bottom, right;
        // db and dd are changes of width and depth, hence negative. ee belongs to the width and ez
        // to the depth; each is half the difference of the losses on opposite sides, such as (2.7
        // - 1.7) / 2 = 0.5. Notch and charring add up: dd = -2 - 6 = -8, with ez = -1 from the
        // notch alone.
        double db, dd, ee, ez;
        // sides is a bit set of the charred sides: 1 top, 2 left, 4 bottom, 8 right, so a
        // protected top gives 14. A notch sets no bit.
        int sides, result;
    } cases[] = {
        {0, 1, 2, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // not applied
        {2, 1, 2, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 1, 2, -1, 1, 0, 0, 0, 0, 0, 0, -2, 0, -1, 0, 1},       // notch top
        {1, 2, 2, -1, 1, 0, 0, 0, 0, 0, -2, 0, 1, 0, 0, 1},        // left
        {1, 3, 2, -1, 1, 0, 0, 0, 0, 0, 0, -2, 0, 1, 0, 1},        // bottom
        {1, 4, 2, -1, 1, 0, 0, 0, 0, 0, -2, 0, -1, 0, 0, 1},       // right
        {1, 5, 2, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},         // no such position
        {1, 1, 0, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},         // no depth
        {1, 0, 0, 0, 1, 3, 0, 0, 0, 0, -6, -6, 0, 0, 15, 1},       // four sides
        {1, 0, 0, 1, 1, 3, 0, 0, 0, 0, -6, -3, 0, 1.5, 14, 1},     // top protected
        {1, 0, 0, 2, 1, 3, 0, 0, 0, 0, -3, -6, -1.5, 0, 13, 1},    // left protected
        {1, 0, 0, 3, 1, 3, 0, 0, 0, 0, -6, -3, 0, -1.5, 11, 1},    // bottom protected
        {1, 0, 0, 4, 1, 3, 0, 0, 0, 0, -3, -6, 1.5, 0, 7, 1},      // right protected
        {1, 0, 0, 0, 2, 3, 0, 0, 0, 0, -7.4, -7.4, 0, 0, 15, 1},   // zero-strength layer
        {1, 0, 0, 1000, 1, 0, 1, 0, 0, 0, 0, -1, 0, -0.5, 1, 1},   // top side
        {1, 0, 0, 1000, 1, 0, 0, 1, 0, 0, -1, 0, 0.5, 0, 2, 1},    // left side
        {1, 0, 0, 1000, 1, 0, 0, 0, 1, 0, 0, -1, 0, 0.5, 4, 1},    // bottom side
        {1, 0, 0, 1000, 1, 0, 0, 0, 0, 1, -1, 0, -0.5, 0, 8, 1},   // right side
        {1, 0, 0, 1000, 2, 0, 1, 0, 2, 0, 0, -4.4, 0, 0.5, 5, 1},  // 1.7 top, 2.7 bottom
        {1, 0, 0, 5, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // unknown exposure
        {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // t <= 0
        {1, 1, 2, 5, 1, 3, 0, 0, 0, 0, 0, -2, 0, -1, 0, 1},        // notch only
        {1, 1, 2, 0, 1, 3, 0, 0, 0, 0, -6, -8, 0, -1, 15, 1},      // notch and charring
    };
    for (const Case &c : cases) {
        // The outputs start at 9, a value no row expects, so a call that returns early without
        // clearing them fails the zero rows.
        double db = 9, dd = 9, ee = 9, ez = 9;
        int sides = 9;
        const int r = Calc_Notch_Fire_Reduction(c.apply, c.pos, c.e, c.exposure, c.method, c.t,
                                                c.top, c.left, c.bottom, c.right, &db, &dd, &ee,
                                                &ez, &sides);
        // The trace names the row in a failure message, since the expectations below are shared by
        // all rows.
        SCOPED_TRACE(testing::Message() << "apply " << c.apply << " pos " << c.pos << " exp "
                                        << c.exposure << " method " << c.method);
        EXPECT_EQ(r, c.result);
        EXPECT_NEAR(db, c.db, 1e-12);
        EXPECT_NEAR(dd, c.dd, 1e-12);
        EXPECT_NEAR(ee, c.ee, 1e-12);
        EXPECT_NEAR(ez, c.ez, 1e-12);
        EXPECT_EQ(sides, c.sides);
    }
    // Absent outputs are skipped.
    EXPECT_EQ(Calc_Notch_Fire_Reduction(1, 1, 2, 0, 1, 3, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                        nullptr, nullptr), 1);
}

// The codes in slots 16 and 52 decide the heading. Equal codes give one plain material line;
// different ones give a line for each, labelled with its standard. Slots keep their values between
// the prints, so the second print still uses the 4005 set in slot 52.
TEST_F(StabSection, MaterialLinesByCodes)
{
    set(6, 1);
    set(16, 4005);
    set(52, 4005);
    Print_Stab_Material_And_Section(1, 1);
    // desc() hands back only what was written since its previous call. Every print therefore has
    // to be read before the next one if the two texts are to be compared separately.
    std::string s = desc();
    EXPECT_EQ(s.substr(0, s.find('\n') + 1), "   Material:  Holz Nadelholz C24 (S10)\n");
    EXPECT_NE(s.find("   Rechteck:  b = 10.0 cm,  d = 20.0 cm\n"), std::string::npos);

    set(16, 1005);
    Print_Stab_Material_And_Section(1, 1);
    s = desc();
    EXPECT_EQ(s.substr(0, s.find("   Rechteck")),
              "   Material (DIN 1052-2008):  Holz Nadelholz C24 (S10)\n"
              "   Material (DIN EN 1995):  Holz Nadelholz C24 (S10)\n");

    set(6, 0);  // allowable stresses: grade and moisture class of the head; no notch
    set(7, 1);
    set(24, 2);
    Print_Stab_Material_And_Section(1, 0);
    s = desc();
    EXPECT_EQ(s.substr(0, s.find("   Rechteck")), "   Material:  Holz NH S10 trocken\n");
}

TEST_F(StabSection, OlderMaterialLineAndPlainSectionIgnoreTheNotch)
{
    set(6, 1);
    set(7, 1);
    set(24, 2);
    // The moisture class changes only the last words of the line, from "trocken" in the test above
    // to "allseitig bewittert"; the grade text stays the same.
    head.moistureClass = 1;
    Print_Stab_Material_Old(1, 0);
    std::string s = desc();
    EXPECT_EQ(s.substr(0, s.find("   Kennwerte")),
              "   Material:  Holz NH S10 allseitig bewittert\n   Rechteck:  b = 10.0 cm,  d = 20.0 cm\n");
    Print_Stab_Section_Plain(&head, &data, 0);
    s = desc();
    EXPECT_EQ(s.substr(0, s.find("   Kennwerte")), "   Rechteck:  b = 10.0 cm,  d = 20.0 cm\n");
    // The same records give a depth of 18 here and 20 in the two prints above: this function
    // applies the notch held in the node's data, the others leave it out.
    Print_Stab_Section_Of_Node(&head, &data, 0);
    EXPECT_NE(desc().find("   Rechteck:  b = 10.0 cm,  d = 18.0 cm\n"), std::string::npos);
}

TEST_F(StabSection, NoRecordsWriteNothing)
{
    // Two ways of having no record are covered, a callback that answers 0 and then no callback at
    // all. The text is read once after all three prints, so output from any of them would fail the
    // test.
    hookAnswer = 0;
    Print_Stab_Material_And_Section(1, 1);
    Print_Stab_Material_Old(1, 1);
    Get_APP_Callbacks().nodeData = nullptr;
    Print_Stab_Material_And_Section(1, 1);
    EXPECT_EQ(desc(), "");
    // Null description file: nothing written, nothing breaks.
    Check_Description_Stream = nullptr;
    // Biaxial values, notch and charring are all requested, so the branches that write text are
    // asked for while there is no stream. The test passes by returning from the call.
    const float d[12] = {10, 20};
    Print_Stab_Section(1, d, 1, 1, 2, 0, 1, 3);
}

TEST_F(StabSection, SectionTypeHeadings)
{
    // One array serves every type, and each type reads it in its own way. The printed d is the
    // overall depth: 20 of web + 10 of flange = 30 for the Plattenbalken, 30 + 10 + 10 = 50 for
    // the Doppel-T.
    const float d[12] = {10, 20, 30, 10, 10, 20};
    struct {
        int type;
        const char *heading;
    } cases[] = {{-1, "   Allgemeiner Querschnitt\n"},
                 {99, "   Benutzerdefinierter Querschnitt aus 7Q-QELM\n"},
                 {3, "   Doppel-T:  b = 10.0 cm,  d = 50.0 cm,  b\316\\o\316r = 20.0 cm,  "
                     "d\316\\o\316r = 10.0 cm,  b\316\\u\316r = 20.0 cm,  d\316\\u\316r = 10.0 cm\n"},
                 {4, "   Kreis:     d = 10.0 cm\n"},
                 {2, "   Plattenbalken:  b = 30.0 cm,  d = 30.0 cm,  b\316\\o\316r = 10.0 cm,  "
                     "d\316\\o\316r = 10.0 cm\n"},
                 {0, "   ?????\n"},
                 {5, "   ?????\n"}};
    for (const auto &c : cases) {
        Print_Stab_Section(c.type, d, 1, 0, 0, -1, 1, 0);
        const std::string s = desc();
        EXPECT_EQ(s.substr(0, s.find("   Kennwerte")), c.heading) << c.type;
        // The values line follows every heading, even the question marks of a type without a name.
        EXPECT_NE(s.find("   Kennwerte: A = "), std::string::npos) << c.type;
    }
}

TEST_F(StabSection, BiaxialValuesLine)
{
    const float rect[12] = {10, 20};
    Print_Stab_Section_Values(1, rect, 1);
    // A_Q = 2/3 A; W_T of the rectangle 10 x 20 (series value about 0.246 b^2 d = 492.6).
    const std::string s = desc();
    // The text stops before the number of W_T, and the next search resumes at its unit. The
    // torsion value itself is thus not pinned by this test.
    const std::string head = "   Kennwerte: A = 200.0 cm" + SQ + ",  A" + E + "Q" + R +
                             " = 133.3 cm" + SQ + ",  W" + E + "T" + R + " = ";
    ASSERT_EQ(s.substr(0, head.size()), head);
    // The first pair is b d^2 / 6 = 10 * 400 / 6 = 666.7, the second d b^2 / 6 = 20 * 100 / 6 =
    // 333.3. The rectangle is symmetric, so both edges of an axis agree.
    EXPECT_NE(s.find(" cm" + CU + "\n              W" + E + "\301-" + R + "/W" + E + "\301+" + R +
                     " = 666.7/666.7 cm" + CU + ",  W" + E + "\323-" + R + "/W" + E + "\323+" + R +
                     " = 333.3/333.3 cm" + CU + "\n"),
              std::string::npos)
        << s;

    // The general section carries no torsion modulus: A_Q alone, then the continuation line.
    const float general[12] = {0.02f, 0, 0.000666667f, 0.000666667f};  // A m2, W m3
    // Metres are converted for printing: 0.02 m2 * 10^4 = 200 cm2 and 0.000666667 m3 * 10^6 =
    // 666.7 cm3. The moduli left at zero still appear, as 0.0/0.0.
    Print_Stab_Section_Values(-1, general, 1);
    EXPECT_EQ(desc(), "   Kennwerte: A = 200.0 cm" + SQ + ",  A" + E + "Q" + R + " = 133.3 cm" + SQ +
                          "\n              W" + E + "\301-" + R + "/W" + E + "\301+" + R +
                          " = 666.7/666.7 cm" + CU + ",  W" + E + "\323-" + R + "/W" + E + "\323+" +
                          R + " = 0.0/0.0 cm" + CU + "\n");
}

TEST(StabSectionValues, TBeamByMeaning)
{
    // b_o 40, web depth 30, web b 10, d_o 10.
    const float t[12] = {40, 30, 10, 10};
    double v[10];
    Calc_Stab_Section_Values(2, t, v);
    EXPECT_NEAR(v[0], 700.0, 1e-9);
    // The second moment about the centroid: 40 * 10^3 / 12 + 10 * 30^3 / 12 for the parts
    // themselves, plus 400 * 8.571^2 + 300 * 11.429^2 for their distances from it.
    EXPECT_NEAR(v[8], 94404.76, 0.01);
    // Centroid 26.43 cm above the bottom: moduli I/13.57 (top) and I/26.43 (bottom).
    EXPECT_NEAR(std::fabs(v[2]) + std::fabs(v[3]), 94404.76 / 13.5714 + 94404.76 / 26.4286, 0.5);
    // Sum and maximum of the absolute values together fix both moduli, about 6956 and 3572,
    // without depending on their signs or on which entry holds the top edge.
    EXPECT_NEAR(std::max(std::fabs(v[2]), std::fabs(v[3])), 94404.76 / 13.5714, 0.5);
}

// ---- Allowable stresses ---------------------------------------------------------------------

TEST(StabZul, GradeTableAndMoistureClasses)
{
    ZulSpannungen z;
    // Moisture class 1 scales the whole row by 5/6, for example 10 * 5/6 = 8.3333 for bending, and
    // class 2 scales it by 2/3. The exponent m is not scaled.
    EXPECT_EQ(Get_Zul_Spannungen(1, 1, &z), 1);
    EXPECT_NEAR(z.sigmaZ, 5.8333, 1e-4);
    EXPECT_NEAR(z.sigmaD, 7.0833, 1e-4);
    EXPECT_NEAR(z.sigmaB, 8.3333, 1e-4);
    EXPECT_NEAR(z.tauQ, 0.75, 1e-12);
    EXPECT_NEAR(z.tauT, 0.8333, 1e-4);
    EXPECT_EQ(z.m, 2);
    Get_Zul_Spannungen(1, 2, &z);
    EXPECT_NEAR(z.sigmaB, 20.0 / 3.0, 1e-12);
    // Row 13 is exempt from the moisture reduction, so all three classes must return identical
    // values.
    for (unsigned c : {0u, 1u, 2u}) {
        Get_Zul_Spannungen(13, c, &z);  // LH Gr. C keeps its row
        EXPECT_EQ(z.sigmaD, 20);
        EXPECT_EQ(z.sigmaB, 25);
        EXPECT_EQ(z.tauT, 2);
    }
    // An index without a row returns 0 but still overwrites z, which held row 13 until now. The
    // stresses become 0.001 and not 0, so a quotient formed with them stays finite.
    EXPECT_EQ(Get_Zul_Spannungen(15, 0, &z), 0);
    EXPECT_EQ(z.sigmaD, 0.001);
    EXPECT_EQ(z.sigmaZ, 0.001);
    EXPECT_EQ(z.tauQ, 0.001);
    EXPECT_EQ(z.m, 1);
}

TEST_F(StabSection, ZulDescriptionOfNHS10)
{
    set(2, 1);
    set(3, 1);
    // The second member is the factor printed as gamma_M. It multiplies the table values, so 1.0
    // shows the row of NH S10 unchanged.
    const StabCheck check{21, 1.0, 1};
    Print_Zul_Check_Description(1, &check, 1, 0);
    EXPECT_EQ(desc(), "   Bemessung f\201r Zug/Druck/Biegung/Querkraft/Torsion (m=2):  \300" + E + "M" +
                          R + " = 1.00\n"
                          "   Zul\204ssige Spannungen:  zul \314" + E + "Z" + R + " = 7.0, zul \314" +
                          E + "D" + R + " = 8.5, zul \314" + E + "B" + R + " = 10.0, zul \326" + E +
                          "Q" + R + " = 0.9, zul \326" + E + "T" + R + " = 1.0 MN/m" + SQ + "\n");
    // With the omega method on the factor line follows; a limit-state point describes nothing.
    set(1, 1.5);
    set(4, 1);
    Print_Zul_Check_Description(1, &check, 0, 0);
    // Slot 1 holds the omega value and slot 4 switches the line on; neither was set for the first
    // print, whose full text has no such line.
    EXPECT_NE(desc().find("nach dem \320-Verfahren:  \320 = 1.50\n"), std::string::npos);
    set(6, 1);
    Print_Zul_Check_Description(1, &check, 1, 0);
    EXPECT_EQ(desc(), "");
}

TEST_F(StabSection, OlderZulDescriptionHasNoOmegaLine)
{
    set(1, 1.5f);
    set(2, 1);
    set(3, 1);
    set(4, 1);
    head.gradeIndex = 13;  // LH Gr. C, m = 1
    const StabCheck check{21, 0.5, 1};
    // Slots 1 and 4 are set as for the omega line of the newer function, and the comparison of the
    // whole text shows that it is absent here. The factor 0.5 halves the row: 20 becomes 10.0 and
    // 25 becomes 12.5.
    Print_Zul_Check_Description_Old(1, &check, 1);
    EXPECT_EQ(desc(), "   Bemessung f\201r Zug/Druck/Biegung/Querkraft/Torsion (m=1):  \300" + E + "M" +
                          R + " = 0.50\n"
                          "   Zul\204ssige Spannungen:  zul \314" + E + "Z" + R + " = 7.5, zul \314" +
                          E + "D" + R + " = 10.0, zul \314" + E + "B" + R + " = 12.5, zul \326" + E +
                          "Q" + R + " = 1.0, zul \326" + E + "T" + R + " = 1.0 MN/m" + SQ + "\n");
}

TEST_F(StabSection, UniaxialBendingGivesBothRatios)
{
    set(2, 1);
    double smax, smin, tq, sd, sz, tt, U;
    const int r = Check_Stab_Zul_Uniaxial(0, 0, 0, 0, 5, 0, &head, &data, 1.0, &smax, &smin, &tq,
                                          &sd, &sz, &tt, &U);
    EXPECT_EQ(r, 0x300000);  // the shear area exists, its check is off
    // M = 5 kNm = 500 kNcm over W = 666.7 cm3 gives 0.75 kN/cm2 = 7.5 MN/m2. A positive moment
    // compresses the top, and compression is negative.
    EXPECT_NEAR(smax, -7.5, 1e-9);  // top fibre
    EXPECT_NEAR(smin, 7.5, 1e-9);   // bottom fibre
    // Bending is converted to the tension and compression limits by 7.0/10.0 and 8.5/10.0. Both
    // ratios therefore equal 7.5/10 = 0.75, and so does U.
    EXPECT_NEAR(sz, 0.7 * 7.5, 1e-9);
    EXPECT_NEAR(sd, 0.85 * 7.5, 1e-9);
    EXPECT_NEAR(U, 0.75, 1e-9);
    const std::string p = point();
    EXPECT_NE(p.find("   Spannungen:  \314" + E + "o" + R + " = -7.50 MN/m" + SQ + ",  \314" + E + "u" +
                     R + " = 7.50 MN/m" + SQ),
              std::string::npos)
        << p;
    EXPECT_NE(p.find("\314" + E + "Z" + R + "/zul \314" + E + "Z" + R + " = 5.25/7.00 = 0.750,  \314" +
                     E + "D" + R + "/zul \314" + E + "D" + R + " = 6.37/8.50 = 0.750\n"),
              std::string::npos)
        << p;
}

TEST(StabZul, ShearTorsionInteraction)
{
    // For m = 2 the condition t/U + (a/U)^2 = 1 is a quadratic in U, and this is its positive
    // root. The first argument is the torsion ratio, the second the shear ratio.
    EXPECT_NEAR(Calc_Shear_Torsion_Interaction(0.3, 0.4, 2), (0.3 + std::sqrt(0.09 + 0.64)) / 2, 1e-12);
    EXPECT_NEAR(Calc_Shear_Torsion_Interaction(0.3, 0.4, 2), 0.5772, 1e-4);
    // With m = 1 the condition is linear and the ratios simply add.
    EXPECT_NEAR(Calc_Shear_Torsion_Interaction(0.3, 0.4, 1), 0.7, 1e-12);
    EXPECT_NEAR(Calc_Shear_Torsion_Interaction(0.3, 0, 2), 0.3, 1e-12);
    // Other exponents by Newton's method: t/U + (a/U)^m = 1 holds.
    const double U = Calc_Shear_Torsion_Interaction(0.3, 0.4, 1.5);
    // The result comes from an iteration, so the condition is tested with a wider tolerance than
    // the closed forms above.
    EXPECT_NEAR(0.3 / U + std::pow(0.4 / U, 1.5), 1.0, 1e-3);
}

TEST_F(StabSection, OmegaOnlyForCompressionAndSwitchesBySection)
{
    set(1, 2);
    set(2, 1);
    set(3, 1);
    set(4, 1);
    // The outputs in order: largest and smallest edge stress, shear stress, compression and
    // tension for the ratios, torsion stress, utilisation.
    double o[7];
    Check_Stab_Zul(10, 0, 0, 0, 0, 0, &head, &data, 1, o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6,
                   1, 0);
    std::string p = point();
    EXPECT_EQ(p.find("N * "), std::string::npos);
    EXPECT_NEAR(o[4], 0.5, 1e-9);  // tension 10 kN / 200 cm2, no omega
    Check_Stab_Zul(-10, 0, 0, 0, 0, 0, &head, &data, 1, o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6,
                   1, 0);
    p = point();
    EXPECT_NE(p.find("N = -10.00 kN,  Q" + E + "\301" + R + " = 0.00 kN,  Q" + E + "\323" + R +
                     " = 0.00 kN,  N * \320 = -20.00 kN\n"),
              std::string::npos)
        << p;
    EXPECT_NEAR(o[3], 1.0, 1e-9);  // compression with omega: 20 kN / 200 cm2
    EXPECT_NEAR(o[0], -0.5, 1e-9); // normal stresses without omega

    // Shear and torsion together: tau_Q = 1.5 Q / A, tau_T = T / W_T.
    int r = Check_Stab_Zul(0, 0, 10, 1, 0, 0, &head, &data, 1, o, o + 1, o + 2, o + 3, o + 4,
                           o + 5, o + 6, 1, 0);
    // Compared with the bending case, which returns 0x300000, the torsion moment adds 0x400000.
    EXPECT_EQ(r, 0x700000);
    EXPECT_NEAR(o[2], 0.75, 1e-9);
    double v[10];
    Calc_Stab_Section_Values(1, dims(), v);
    // T = 1 kNm = 100 kNcm, and 1 kN/cm2 = 10 MN/m2, hence 1000 / W_T. The allowable torsion
    // stress is 1.0, so t is stress and ratio at once, while shear has to be divided by its 0.9.
    const double t = 1000.0 / v[1], a = 0.75 / 0.9;
    EXPECT_NEAR(o[6], (t + std::sqrt(t * t + 4 * a * a)) / 2, 1e-9);

    // Zero area: no shear check; no torsion modulus: no torsion check.
    head.sectionType = -1;
    // Type -1 reads its area from this array, so the rectangle's 10 and 20 must be cleared or the
    // 10 would count as an area. Stresses whose divisor is zero are reported as 0, with their
    // check bits unset.
    std::fill(dims(), dims() + 12, 0.0f);
    r = Check_Stab_Zul(0, 0, 10, 1, 0, 0, &head, &data, 1, o, o + 1, o + 2, o + 3, o + 4, o + 5,
                       o + 6, 1, 0);
    EXPECT_EQ(r & 0x600000, 0);
    EXPECT_EQ(o[2], 0);
    EXPECT_EQ(o[5], 0);
}

TEST_F(StabSection, NormalForceCheckedSeparately)
{
    // N = -10 kN (sigma_N -0.5), M = 5 kNm (+-7.5): sigma_N/zul sigma_D = 0.5/8.5 and the
    // combined stress 8.0 against zul sigma_B 10.
    set(2, 1);
    double o[7];
    // The last two arguments differ from the 1 and 0 of the other calls, and the normal force then
    // gets a ratio of its own. The combined stress 0.5 + 7.5 = 8.0 is set against 10, and its 0.8
    // governs over 0.059.
    Check_Stab_Zul(-10, 0, 0, 0, 5, 0, &head, &data, 1, o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6,
                   0, 0x100008);
    EXPECT_NEAR(o[3], 8.0, 1e-9);
    EXPECT_NEAR(o[6], 0.8, 1e-9);
    const std::string p = point();
    EXPECT_NE(p.find("   Spannung aus Normalkraft:  \314" + E + "N" + R + " = -0.50 MN/m" + SQ + "\n"),
              std::string::npos)
        << p;
    EXPECT_NE(p.find("\314" + E + "N" + R + "/zul \314" + E + "D" + R + " = 0.50/8.50 = 0.059,  \314" +
                     E + "D" + R + "/zul \314" + E + "D" + R + " = 8.00/10.00 = 0.800\n"),
              std::string::npos)
        << p;
}

TEST_F(StabSection, CircleBendsAboutTheResultantMoment)
{
    // d 10 cm: W = pi d^3 / 32 = 98.17 cm3; M = sqrt(0.3^2 + 0.4^2) = 0.5 kNm -> 5.093 MN/m2.
    head.sectionType = 4;
    dims()[0] = 10;
    // The circle uses the first dimension only; the depth left over from the fixture's rectangle
    // is cleared.
    dims()[1] = 0;
    set(2, 1);
    double o[7];
    Check_Stab_Zul(0, 0, 0, 0, 0.3, 0.4, &head, &data, 1, o, o + 1, o + 2, o + 3, o + 4, o + 5,
                   o + 6, 1, 0);
    const double W = M_PI * 1000 / 32;
    // 0.5 kNm = 50 kNcm, times 10 for MN/m2, gives 500 / W. For the circle the positive edge comes
    // first, whereas the rectangle lists its top fibre first whatever the sign.
    EXPECT_NEAR(o[0], 500 / W, 1e-6);
    EXPECT_NEAR(o[1], -500 / W, 1e-6);
    EXPECT_NEAR(o[0], 5.093, 1e-3);
}

TEST(StabZul, EdgeStresses)
{
    StabNodeHead head{};
    StabCheckData data{};
    head.materialFamily = 1;
    head.sectionType = 1;
    Stab_Dimensions(&data)[0] = 10;
    Stab_Dimensions(&data)[1] = 20;
    double s[4];
    // N 20 kN -> 1 MN/m2; M_eta 5 kNm -> 7.5; M_zeta 1 kNm -> 3.
    ASSERT_EQ(Calc_Stab_Edge_Stresses(20, 5, 1, &head, &data, s), 1);
    // The four corners come in pairs: the M_eta part changes sign between the pairs, the M_zeta
    // part within each pair.
    EXPECT_NEAR(s[0], 1 + 7.5 + 3, 1e-9);
    EXPECT_NEAR(s[1], 1 + 7.5 - 3, 1e-9);
    EXPECT_NEAR(s[2], 1 - 7.5 + 3, 1e-9);
    EXPECT_NEAR(s[3], 1 - 7.5 - 3, 1e-9);
    head.materialFamily = 2;
    EXPECT_EQ(Calc_Stab_Edge_Stresses(20, 5, 1, &head, &data, s), 0);
    // s still holds the stresses of the first call, so the zeros show that an unsuitable material
    // family clears the output as well as returning 0.
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(s[3], 0);
}

}  // namespace
