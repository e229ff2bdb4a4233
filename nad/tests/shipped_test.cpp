// The shipped annexes DATA/NAD/Standard.NAD and Deutschland.NAD are the annex writer's output of
// the sets of nadshipped.cpp; the test checks that the files are up to date. After a change of
// those sets the build target nad_write_shipped writes them anew into data/NAD (tests never write
// into the source tree).
#include "nad/nadfile.h"
#include "nad/nadshipped.h"

#include "nadfixture.h"

namespace {

using ShippedNad = NadFixture;

std::string writtenText(const NadFixture &fx, const NadParameterSet *set)
{
  const fs::path path = fx.root / "written.NAD";
  FILE *fp = std::fopen(path.c_str(), "w");
  EXPECT_EQ(writeNadFile(fp, set), 1);
  std::fclose(fp);
  return NadFixture::readText(path);
}

} // namespace

TEST_F(ShippedNad, FilesAreTheWritersOutputOfTheShippedSets)
{
  const fs::path folder = fs::path(KOLPS_SOURCE_DIR) / "data" / "NAD";
  const struct { int german; const char *file; } annexes[] = {{0, "Standard.NAD"},
                                                              {1, "Deutschland.NAD"}};
  for (const auto &annex : annexes) {
    NadParameterSet set{};
    buildShippedNadSet(annex.german, &set);
    EXPECT_EQ(readText(folder / annex.file), writtenText(*this, &set))
        << annex.file << " is out of date: cmake --build build --target nad_write_shipped";
  }
}

// The German annex as DIN EN 1992-1-1/NA, DIN EN 1993-1-1/NA and DIN EN 1995-1-1/NA give it.
void expectGermanValues(const NadEc2Params &ec2, const NadEc3Params &ec3, const NadEc5Params &ec5)
{
  const double gammaC[4] = {1.5, 1.5, 1.5, 1.3};
  const double gammaS[4] = {1.15, 1.15, 1.15, 1.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(ec2.gammaC[i], gammaC[i]) << i;
    EXPECT_DOUBLE_EQ(ec2.gammaS[i], gammaS[i]) << i;
  }
  EXPECT_DOUBLE_EQ(ec2.alphaCc, 0.85);
  EXPECT_DOUBLE_EQ(ec2.alphaCt, 0.85);
  EXPECT_DOUBLE_EQ(ec2.deltaCDev, 1.5);
  EXPECT_DOUBLE_EQ(ec2.cRdC, 0.15);
  EXPECT_DOUBLE_EQ(ec2.k1Shear, 0.12);
  EXPECT_DOUBLE_EQ(ec2.cotThetaMax, 3.0);
  EXPECT_DOUBLE_EQ(ec2.kHsc, 1.0);
  EXPECT_DOUBLE_EQ(ec2.cMinDur[3], 2.0);  // XC2: 20 mm
  EXPECT_DOUBLE_EQ(ec2.bridgeCotThetaMax, 1.75);

  EXPECT_DOUBLE_EQ(ec3.part1.gammaM0, 1.0);
  EXPECT_DOUBLE_EQ(ec3.part1.gammaM1, 1.1);
  EXPECT_DOUBLE_EQ(ec3.part1.gammaM2, 1.25);
  EXPECT_DOUBLE_EQ(ec3.part8.gammaM3, 1.25);

  EXPECT_DOUBLE_EQ(ec5.gammaMSolid, 1.3);
  EXPECT_DOUBLE_EQ(ec5.gammaMPanels, 1.3);
  EXPECT_DOUBLE_EQ(ec5.gammaMConnections, 1.3);
  EXPECT_EQ(ec5.kcrRule, 2);
  EXPECT_DOUBLE_EQ(ec5.kShapeFactor, 0.05);
  EXPECT_DOUBLE_EQ(ec5.kShapeMax, 1.3);
  EXPECT_EQ(ec5.useTableNA1, 1);
  EXPECT_EQ(ec5.windKmodMean, 1);
}

TEST_F(ShippedNad, GermanAnnexHoldsTheGermanValues)
{
  fs::copy_file(fs::path(KOLPS_SOURCE_DIR) / "data/NAD/Deutschland.NAD", data / "NAD/Deutschland.NAD");
  NadParameterSet loaded{};
  resetNadParameterSet(&loaded);
  ASSERT_EQ(loadNadFile(0, "Deutschland", &loaded), 1);
  EXPECT_EQ(loaded.flagNumber, 18);
  EXPECT_STREQ(loaded.name, "Deutschland");
  EXPECT_EQ(loaded.nationalRules, 1);
  expectGermanValues(loaded.ec2, loaded.ec3, loaded.ec5);

  // initEc2NadGerman hands out the concrete record of that file.
  NadEc2Params ec2;
  initEc2NadGerman(&ec2);
  EXPECT_EQ(ec2.nationalRules, 1);
  expectGermanValues(ec2, loaded.ec3, loaded.ec5);
}
