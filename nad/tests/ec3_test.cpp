// Steel record of the annex: defaults, the "#EC3" block and the legacy sections.
#include "nad/nadec3.h"

#include "nadfixture.h"

namespace {

using Ec3 = NadFixture;

std::string written(Ec3 &fx, const NadEc3Params &rec)
{
  const fs::path path = fx.root / "ec3.txt";
  FILE *fp = std::fopen(path.c_str(), "w");
  writeEc3Nad(fp, &rec);
  std::fclose(fp);
  return Ec3::readText(path);
}

int readBlock(Ec3 &fx, const std::string &text, NadEc3Params *rec, int inAnnexFile)
{
  FILE *fp = fx.streamOf(text);
  const int result = readEc3Nad(fp, rec, inAnnexFile);
  std::fclose(fp);
  return result;
}

} // namespace

TEST(Ec3Defaults, MatchEn1993)
{
  NadEc3Params r;
  EXPECT_EQ(initEc3Nad(&r), &r.part8);
  EXPECT_EQ(r.nationalRules, 0);
  // EN 1993-1-1 6.1(1): gamma_M0 1.00, gamma_M1 1.00, gamma_M2 1.25.
  EXPECT_DOUBLE_EQ(r.part1.gammaM0, 1.0);
  EXPECT_DOUBLE_EQ(r.part1.gammaM1, 1.0);
  EXPECT_DOUBLE_EQ(r.part1.gammaM2, 1.25);
  // EN 1993-1-1 Table 5.1: e0/L of curve b 1/250 elastic, 1/200 plastic.
  EXPECT_DOUBLE_EQ(r.part1.e0Elastic[2], 250);
  EXPECT_DOUBLE_EQ(r.part1.e0Plastic[2], 200);
  // EN 1993-1-8 Table 2.1: gamma_M3 1.25, gamma_M3,ser 1.1, gamma_M7 1.1.
  EXPECT_DOUBLE_EQ(r.part8.gammaM3, 1.25);
  EXPECT_DOUBLE_EQ(r.part8.gammaM3Ser, 1.1);
  EXPECT_DOUBLE_EQ(r.part8.gammaM7, 1.1);

  initEc3NadNational(&r);
  EXPECT_EQ(r.nationalRules, 1);
  EXPECT_DOUBLE_EQ(r.part1.gammaM1, 1.1);      // DIN EN 1993-1-1/NA
  EXPECT_DOUBLE_EQ(r.part1.gammaM2Acc, 1.15);
  EXPECT_EQ(r.part1.modifyChiLtGeneral, 1);
  EXPECT_DOUBLE_EQ(r.part1.e0Plastic[0], 600);
}

TEST_F(Ec3, AnnexBlockReadsBackExactly)
{
  NadEc3Params w;
  initEc3NadNational(&w);
  w.part1.gammaM0 = 1.05;
  w.part1.lambdaLt0 = 0.2;
  w.part1.fGiven = 1;
  w.part1.kcValue = 0.94;
  w.part1.e0Plastic[4] = 123.5;
  w.part8.gammaM5 = 1.1;
  w.part8.shearLagNote = 2;
  w.part8.gammaMfSafeLifeHigh = 1.4;
  w.part8.gammaMSerCrane = 1.05;

  NadEc3Params r;
  ASSERT_EQ(readBlock(*this, written(*this, w), &r, 1), 0);
  EXPECT_EQ(r.nationalRules, 0) << "the block does not carry the flag; the loader sets it";
  r.nationalRules = w.nationalRules;
  EXPECT_EQ(compareEc3Nad(&r, &w), 0);
  EXPECT_EQ(std::memcmp(&r.part1, &w.part1, sizeof r.part1), 0);
  EXPECT_EQ(std::memcmp(&r.part8, &w.part8, sizeof r.part8), 0);
}

TEST_F(Ec3, OlderBodiesKeepTheDefaultsTheyLack)
{
  // An EC3-1 body of version 2: the three factors, the accidental factors, the chi_LT switch.
  NadEc3Params r;
  ASSERT_EQ(readBlock(*this, " EC3-1 Parameter\n 2 1.1 1.2 1.3 1.01 1.02 1.03 1\n"
                             " EC3-8 Parameter\n 1 1.3 1.1 1.1 1.1 1.2 1.2\n", &r, 1), 0);
  EXPECT_EQ(r.part1.version, 2);
  EXPECT_DOUBLE_EQ(r.part1.gammaM2, 1.3);
  EXPECT_DOUBLE_EQ(r.part1.gammaM2Acc, 1.03);
  EXPECT_EQ(r.part1.modifyChiLtGeneral, 1);
  EXPECT_DOUBLE_EQ(r.part1.gammaMFire, 1.0);
  EXPECT_DOUBLE_EQ(r.part1.lambdaLt0, 0.4);
  EXPECT_DOUBLE_EQ(r.part1.e0Elastic[0], 350);
  EXPECT_EQ(r.part8.version, 1);
  EXPECT_DOUBLE_EQ(r.part8.gammaM3Ser, 1.2);
  EXPECT_DOUBLE_EQ(r.part8.eta, 1.2);

  // A failed scan in the EC3-8 body leaves its version at 0.
  EXPECT_EQ(readBlock(*this, " EC3-1 Parameter\n 5 1 1 1.25\n", &r, 1), 1);
  EXPECT_EQ(r.part1.version, 5);
  EXPECT_EQ(readBlock(*this, " EC3-1 Parameter\n 0 1 1 1.25\n EC3-8 Parameter\n 4 1.3\n", &r, 1),
            1);
  EXPECT_EQ(r.part8.version, 0);
  // A missing title gives the search result: 0 at the end of the file.
  EXPECT_EQ(readBlock(*this, " 5 1 1 1\n", &r, 1), 0);
  EXPECT_EQ(readEc3Nad(nullptr, &r, 1), 1);
}

TEST_F(Ec3, LegacyBlockWithOnlyTheEc38Title)
{
  // Oldest layout: flag, EC3-1 body, six connection factors; the EC3-8 part stays unversioned.
  const std::string text =
      " EC3-8 Parameter\n 1\n 1 1.05 1.1 1.25 1.0 1.0 1.2\n 1.3 1.01 1.02 1.03 1.04 1.15\n#NAD\n";
  NadEc3Params r;
  ASSERT_EQ(readBlock(*this, text, &r, 0), 0);
  EXPECT_EQ(r.nationalRules, 1);
  EXPECT_EQ(r.part1.version, 1);
  EXPECT_DOUBLE_EQ(r.part1.gammaM0, 1.05);
  EXPECT_DOUBLE_EQ(r.part1.gammaM2Acc, 1.2);
  EXPECT_DOUBLE_EQ(r.part8.gammaM3, 1.3);
  EXPECT_DOUBLE_EQ(r.part8.gammaM7, 1.04);
  EXPECT_DOUBLE_EQ(r.part8.gammaM3Ser, 1.15);
  EXPECT_EQ(r.part8.version, 0);
  NadEc3_8Params other;
  initEc3_8Nad(&other);
  other.gammaM3 = 2.0;
  EXPECT_EQ(compareEc3_8Nad(&r.part8, &other), 0);

  // The legacy title search does not run into the next "#NAD" block.
  EXPECT_EQ(readBlock(*this, " 1 2 3\n#NAD\n EC3-8 Parameter\n 1\n", &r, 0), 2);
  EXPECT_DOUBLE_EQ(r.part8.gammaM3, 1.25);
}

TEST_F(Ec3, LegacyBlockWithTheNationalFlagBeforeBothParts)
{
  NadEc3Params w;
  initEc3Nad(&w);
  w.part1.gammaM1 = 1.1;
  w.part8.eta = 1.0;
  NadEc3Params r;
  ASSERT_EQ(readBlock(*this, " EC3 Parameter\n 1\n" + written(*this, w) + "#NAD\n", &r, 0), 0);
  EXPECT_EQ(r.nationalRules, 1);
  EXPECT_DOUBLE_EQ(r.part1.gammaM1, 1.1);
  EXPECT_DOUBLE_EQ(r.part8.eta, 1.0);
  EXPECT_EQ(r.part8.version, 4);
}

TEST(Ec3Compare, ToleranceAndUnversionedParts)
{
  NadEc3Params a, b;
  initEc3Nad(&a);
  initEc3Nad(&b);
  b.part1.gammaM1 = 1.00005;
  EXPECT_EQ(compareEc3_1Nad(&a.part1, &b.part1), 0);
  b.part1.gammaM1 = 1.001;
  EXPECT_EQ(compareEc3_1Nad(&a.part1, &b.part1), 1);
  EXPECT_EQ(compareEc3Nad(&a, &b), 1);
  b.part1.version = 1;   // before the accidental factors were compared
  EXPECT_EQ(compareEc3_1Nad(&a.part1, &b.part1), 0);
  b.nationalRules = 1;
  EXPECT_EQ(compareEc3Nad(&a, &b), 1);
  EXPECT_EQ(compareEc3_8Nad(&a.part8, nullptr), 1);

  // The copy takes everything but the versions and the national flag.
  initEc3Nad(&b);
  b.nationalRules = 1;
  a.part8.gammaM4 = 1.3;
  a.part1.version = 3;
  copyEc3Nad(&b, &a);
  EXPECT_DOUBLE_EQ(b.part8.gammaM4, 1.3);
  EXPECT_EQ(b.part1.version, 5);
  EXPECT_EQ(b.nationalRules, 1);
}
