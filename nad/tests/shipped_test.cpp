// The shipped annexes DATA/NAD/Standard.NAD and Deutschland.NAD are the annex writer's output of
// the sets of nadshipped.cpp. Run with KOLPS_WRITE_SHIPPED_NAD=1 to write them into data/NAD after
// a change of those sets; otherwise the test checks that the files are up to date.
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
  const bool write = std::getenv("KOLPS_WRITE_SHIPPED_NAD") != nullptr;
  const struct { int german; const char *file; } annexes[] = {{0, "Standard.NAD"},
                                                              {1, "Deutschland.NAD"}};
  for (const auto &annex : annexes) {
    NadParameterSet set{};
    buildShippedNadSet(annex.german, &set);
    const std::string text = writtenText(*this, &set);
    if (write)
      writeText(folder / annex.file, text);
    EXPECT_EQ(readText(folder / annex.file), text) << annex.file << " is out of date";
  }
}

TEST_F(ShippedNad, GermanSetReadsBackAsBuilt)
{
  NadParameterSet german{};
  buildShippedNadSet(1, &german);
  fs::copy_file(fs::path(KOLPS_SOURCE_DIR) / "data/NAD/Deutschland.NAD", data / "NAD/Deutschland.NAD");
  NadParameterSet loaded{};
  resetNadParameterSet(&loaded);
  ASSERT_EQ(loadNadFile(0, "Deutschland", &loaded), 1);
  EXPECT_EQ(loaded.flagNumber, 18);
  EXPECT_STREQ(loaded.name, "Deutschland");
  EXPECT_EQ(compareEc2Nad(&loaded.ec2, &german.ec2), 0);
  EXPECT_EQ(compareEc3Nad(&loaded.ec3, &german.ec3), 0);
  EXPECT_EQ(compareEc5Nad(&loaded.ec5, &german.ec5), 0);

  // The German concrete values as the annex gives them: gamma_C 1.3 in the accidental
  // situation, alpha_cc 0.85, delta c_dev 15 mm, cot theta up to 3.0.
  EXPECT_DOUBLE_EQ(loaded.ec2.gammaC[3], 1.3);
  EXPECT_DOUBLE_EQ(loaded.ec2.alphaCc, 0.85);
  EXPECT_DOUBLE_EQ(loaded.ec2.deltaCDev, 1.5);
  EXPECT_DOUBLE_EQ(loaded.ec2.cotThetaMax, 3.0);
  EXPECT_DOUBLE_EQ(loaded.ec2.kHsc, 1.0);

  // initEc2NadGerman hands out the same record.
  NadEc2Params ec2;
  initEc2NadGerman(&ec2);
  EXPECT_EQ(compareEc2Nad(&ec2, &german.ec2), 0);
  EXPECT_EQ(ec2.nationalRules, 1);
}
