// Element records of openings, supports and beams: constructor defaults, names, numbering and
// the beam's section values against hand calculations and the standards' tables.
#include "model/kolpdata.h"
#include "model/kolprecords.h"

#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/querschnitt/stguete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

TEST(KolpLoch, RectangleDefaults)
{
    const int before = meba95_data.lastId;
    KOLP_LOCH l(100, 200, 800, 600, -1);
    EXPECT_STREQ(l.name, "\x99" "ffnung");  // "Öffnung" in the 8-bit text
    EXPECT_EQ(l.shape, 0);
    EXPECT_DOUBLE_EQ(l.x, 100.0);
    EXPECT_DOUBLE_EQ(l.y, 200.0);
    EXPECT_DOUBLE_EQ(l.b, 800.0);
    EXPECT_DOUBLE_EQ(l.h, 600.0);
    EXPECT_DOUBLE_EQ(l.x2, 900.0);
    EXPECT_DOUBLE_EQ(l.y2, 800.0);
    EXPECT_DOUBLE_EQ(l.sag1, 200.0);
    EXPECT_DOUBLE_EQ(l.sag2, 0.0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l.edgeBeam[i], -99);
        EXPECT_EQ(l.edgeBeamFlag[i], 0);
    }
    EXPECT_EQ(l.linkId, -99);
    EXPECT_EQ(l.option1, 1);
    EXPECT_EQ(l.option2, 0);
    EXPECT_DOUBLE_EQ(l.factor1, 1.0);
    EXPECT_DOUBLE_EQ(l.factor2, 1.0);
    EXPECT_EQ(l.onEdge, 0);
    EXPECT_EQ(l.pending, 0);
    EXPECT_TRUE(l.points.isEmpty());
    EXPECT_EQ(l.id, before + 1);

    KOLP_LOCH n(0, 0, 1, 1, 4);
    EXPECT_STREQ(n.name, "\x99" "ffnung 4");
}

TEST(KolpSupports, Defaults)
{
    KOLP_POINTSUPPORT p(0, 0, 3);
    EXPECT_STREQ(p.name, "Lagerpunkt 3");
    EXPECT_EQ(p.modeX, 1);
    EXPECT_EQ(p.modeY, 0);
    EXPECT_EQ(p.modeZ, 1);
    EXPECT_EQ(p.modeMx, 0);
    EXPECT_EQ(p.modeMy, 0);
    EXPECT_EQ(p.modeMz, 0);
    EXPECT_DOUBLE_EQ(p.kX, 1e5);
    EXPECT_DOUBLE_EQ(p.kZ, 1e5);
    EXPECT_DOUBLE_EQ(p.kMx, 1e4);
    EXPECT_DOUBLE_EQ(p.kMz, 1e4);
    EXPECT_EQ(p.opt1, -1);
    EXPECT_EQ(p.linkId, -99);
    EXPECT_EQ(p.reserved, 0);

    int group = 0;
    IdGroup *g = reinterpret_cast<IdGroup *>(&group);
    KOLP_LINESUPPORT s(0, 0, 1000, 0, -1, g);
    EXPECT_STREQ(s.name, "Lagerlinie");
    EXPECT_EQ(s.modeAlong + s.modeAcross + s.modeZ, 3);
    EXPECT_EQ(s.modeRotAlong + s.modeRotAcross + s.modeRotZ, 0);
    EXPECT_DOUBLE_EQ(s.kAcross, 1e5);
    EXPECT_DOUBLE_EQ(s.kRotZ, 1e4);
    EXPECT_EQ(s.cutWithOpenings, 0);
    EXPECT_EQ(s.feGroup, g);
    EXPECT_DOUBLE_EQ(s.x2, 1000.0);
}

TEST(KolpNames, LongNamesAreCutTo99Characters)
{
    KOLP_POINTSUPPORT p(0, 0, -1);
    const QString longName(120, QLatin1Char('x'));
    setDosName(p.name, sizeof p.name, longName);
    EXPECT_EQ(std::strlen(p.name), 99u);
    EXPECT_EQ(QString::fromLatin1(p.name), longName.left(99));

    setDosName(p.name, sizeof p.name, QStringLiteral("Öffnung"));
    EXPECT_STREQ(p.name, "\x99" "ffnung");

    // Default names with a number that would overflow stay bounded as well.
    char small[8];
    writeElementName(small, sizeof small, "Lagerpunkt", 12345);
    EXPECT_STREQ(small, "Lagerpu");
}

TEST(TorsionConstant, RectangleAgainstTimoshenko)
{
    double it = 0.0;
    double wt = 0.0;
    // n = 2: k1 = (1 - 0.315 + 0.052/32)/3; Timoshenko's table: beta 0.229, alpha 0.246.
    torsionConstant(100.0, 200.0, it, wt);
    const double k1 = (1.0 - 0.315 + 0.052 / 32.0) / 3.0;
    EXPECT_NEAR(it, k1 * 200.0 * 1e6, 1e-6);
    EXPECT_NEAR(it / (200.0 * 1e6), 0.229, 0.001);
    EXPECT_NEAR(wt / (200.0 * 1e4), 0.246, 0.001);
    // Either order of the sides gives the same.
    double it2 = 0.0;
    double wt2 = 0.0;
    torsionConstant(200.0, 100.0, it2, wt2);
    EXPECT_DOUBLE_EQ(it, it2);
    EXPECT_DOUBLE_EQ(wt, wt2);
    // n = 10 > 4: k1 = k2 = (1 - 0.063)/3; Timoshenko beta = alpha = 0.312.
    torsionConstant(10.0, 100.0, it, wt);
    EXPECT_NEAR(it, (1.0 - 0.063) / 3.0 * 100.0 * 1000.0, 1e-9);
    EXPECT_NEAR(wt, (1.0 - 0.063) / 3.0 * 100.0 * 100.0, 1e-9);
    EXPECT_NEAR(it / (100.0 * 1000.0), 0.312, 0.001);
    // Square, n = 1: Timoshenko beta 0.141, alpha 0.208.
    torsionConstant(100.0, 100.0, it, wt);
    EXPECT_NEAR(it / 1e8, 0.141, 0.001);
    EXPECT_NEAR(wt / 1e6, 0.208, 0.001);
    // A degenerate side: zero, never a division by zero.
    torsionConstant(0.0, 100.0, it, wt);
    EXPECT_DOUBLE_EQ(it, 0.0);
    EXPECT_DOUBLE_EQ(wt, 0.0);
}

TEST(KolpBeam, TimberSectionValues)
{
    RuleSet noAnnex(false);  // k_shape by EN 1995-1-1 6.1.8, whatever annex a test before left
    const int before = meba95_data.lastId;
    KOLP_BEAM beam(0, 0, 3000, 0, -1, -99, nullptr);
    EXPECT_STREQ(beam.name, "Stab");
    EXPECT_EQ(beam.id, before + 1);
    EXPECT_EQ(beam.materialType, 0);
    EXPECT_EQ(beam.grade, 5);
    EXPECT_DOUBLE_EQ(beam.b, 100.0);
    EXPECT_DOUBLE_EQ(beam.h, 200.0);
    EXPECT_DOUBLE_EQ(beam.A, 20000.0);
    EXPECT_DOUBLE_EQ(beam.Iy, 100.0 * 200.0 * 200.0 * 200.0 / 12.0);
    EXPECT_DOUBLE_EQ(beam.Iz, 200.0 * 100.0 * 100.0 * 100.0 / 12.0);
    EXPECT_NEAR(beam.kShape, 1.3, 1e-12);
    const double k1 = (1.0 - 0.315 + 0.052 / 32.0) / 3.0;
    EXPECT_NEAR(beam.It, k1 * 200.0 * 1e6, 1e-6);
    // Softwood grade 5 is C24: E0,mean 11000, G_mean 690 N/mm2 (EN 338).
    EXPECT_DOUBLE_EQ(beam.E, 11000.0);
    EXPECT_DOUBLE_EQ(beam.G, 690.0);
    // Fields the constructor leaves to us start defined.
    EXPECT_EQ(beam.notRotated, 1);
    EXPECT_EQ(beam.glueLinesInPlane, 0);
    EXPECT_EQ(beam.raiseByKh, 0);
    EXPECT_EQ(beam.matOpt3, 0);
    EXPECT_EQ(beam.ownerOpening, -99);
    EXPECT_STREQ(beam.profileName, "HE100B");
    ASSERT_NE(beam.profile.name, nullptr);
    EXPECT_STREQ(beam.profile.name, "HE100B");
    EXPECT_TRUE(beam.detailPoints.isEmpty());
    EXPECT_EQ(beam.feGroup, nullptr);
    EXPECT_EQ(beam.connection.fastenerType, 0);
    EXPECT_EQ(beam.checkSettings.fireDuration, 30);

    // A slender section: the shape factor is capped.
    beam.b = 100.0;
    beam.h = 1000.0;
    beam.calcSectionValues();
    EXPECT_DOUBLE_EQ(beam.kShape, 2.0);
}

TEST(KolpBeam, MetalSectionsFromTheProfileRow)
{
    KOLP_BEAM beam(0, 0, 3000, 0, 2, -99, nullptr);
    EXPECT_STREQ(beam.name, "Stab 2");
    beam.setProfile(QStringLiteral("IPE200"));
    beam.materialType = 12;
    beam.grade = 5;
    // IPE 200 (EN 10365): h 200, b 100 mm, A 28.5 cm2, I_y 1943 cm4, I_z 142.4 cm4; the shipped
    // catalogue holds the values with the root fillets: A 2848.4 mm2, I_y 1943.17e4, I_z 142.37e4.
    // Upright (not turned) the web lies in the wall plane, as the beam dialog shows it: b the
    // flange width, h the height, Iy (in plane) the strong-axis moment.
    beam.notRotated = 1;
    beam.calcSectionValues();
    EXPECT_NEAR(beam.A, 2848.41, 0.01);
    EXPECT_NEAR(beam.b, 100.0, 1e-4);
    EXPECT_NEAR(beam.h, 200.0, 1e-4);
    EXPECT_NEAR(beam.Iy, 1943.17e4, 100.0);
    EXPECT_NEAR(beam.Iz, 142.368e4, 100.0);
    EXPECT_DOUBLE_EQ(beam.E, 210000.0);
    EXPECT_EQ(beam.E, Get_StGuete_Data(5 | 0x10000)->E);
    // Torsion from the profile and the grade, not from the 100 x 200 C24 rectangle the beam was
    // made with (I_t 4.58e7 mm4, G 690 N/mm2): EN 10365 gives I_t = 6.98 cm4 for IPE 200; steel
    // G = E / (2 (1 + 0.3)) = 80769 N/mm2, 81000 N/mm2 in EN 1993-1-1.
    EXPECT_NEAR(beam.It, 6.98e4, 0.01e4);
    EXPECT_NEAR(beam.G, 81000.0, 300.0);
    EXPECT_EQ(beam.Wt, 0.0);

    // "Querschnitt um 90° drehen": b and h and the two moments exchange.
    beam.notRotated = 0;
    beam.calcSectionValues();
    EXPECT_NEAR(beam.b, 200.0, 1e-4);
    EXPECT_NEAR(beam.h, 100.0, 1e-4);
    EXPECT_NEAR(beam.Iy, 142.368e4, 100.0);
    EXPECT_NEAR(beam.Iz, 1943.17e4, 100.0);

    EXPECT_NEAR(beam.It, 6.98e4, 0.01e4);  // turning the profile leaves I_t as it is

    // Aluminium: G = E / (2 (1 + 0.3)) = 26923 N/mm2, 27000 N/mm2 in EN 1999-1-1.
    beam.materialType = 16;
    beam.calcSectionValues();
    EXPECT_DOUBLE_EQ(beam.E, 70000.0);
    EXPECT_EQ(beam.E, Get_AlGuete_Data(5)->E);
    EXPECT_NEAR(beam.G, 27000.0, 100.0);
    EXPECT_NEAR(beam.It, 6.98e4, 0.01e4);
}

// An angle fastened along its length to the panel bends about its own (geometric) axes, not
// about its principal ones: L100X10 (EN 10056-1: I_y = I_z = 177 cm4, I_u = 280, I_v = 73.0; by
// hand from the outline with its fillets I_y = I_z = 176.68 cm4, I_u = 280.35, I_v = 73.01) is
// analysed with 176.68 cm4 in the plane and out of it, upright and turned. An I section's axes
// are its principal ones: IPE200 keeps I_y 1943.17 and I_z 142.37 cm4 (above).
TEST(KolpBeam, AngleTakesTheSecondMomentsAboutItsLegs)
{
    KOLP_BEAM beam(0, 0, 3000, 0, 2, -99, nullptr);
    beam.setProfile(QStringLiteral("L100X10"));
    ASSERT_STREQ(beam.profile.name, "L100X10");
    beam.materialType = 12;
    beam.grade = 5;
    for (int notRotated : {1, 0}) {
        SCOPED_TRACE(notRotated ? "upright" : "turned");
        beam.notRotated = notRotated;
        beam.calcSectionValues();
        EXPECT_NEAR(beam.Iy, 176.68e4, 0.002 * 176.68e4);
        EXPECT_NEAR(beam.Iz, 176.68e4, 0.002 * 176.68e4);
        EXPECT_NEAR(beam.A, 1915.0, 2.0);
        EXPECT_NEAR(beam.b, 100.0, 1e-4);
        EXPECT_NEAR(beam.h, 100.0, 1e-4);
    }
    // the row's principal moments, which the analysis no longer takes
    EXPECT_NEAR(beam.profile.values[STEEL_PROFILE_IY], 280.35, 0.6);
    EXPECT_NEAR(beam.profile.values[STEEL_PROFILE_IZ], 73.01, 0.15);
}

TEST(KolpBeam, UnknownProfileKeepsTheDefaultRow)
{
    KOLP_BEAM beam(0, 0, 1, 0, -1, -99, nullptr);
    beam.setProfile(QStringLiteral("NOPROFILE"));
    EXPECT_STREQ(beam.profileName, "NOPROFILE");
    EXPECT_STREQ(beam.profile.name, "HE100B");

    const QString longName(60, QLatin1Char('P'));
    beam.setProfile(longName);
    EXPECT_EQ(std::strlen(beam.profileName), 39u);

    beam.setProfile(QStringLiteral("heb100"));
    EXPECT_STREQ(beam.profile.name, "HE100B");
}
