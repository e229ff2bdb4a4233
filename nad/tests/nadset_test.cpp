// The active annex: first use, the current name and label, the choice by name and the list.
#include "nad/nadfile.h"
#include "nad/nadhooks.h"
#include "nad/nadset.h"

#include "nadfixture.h"

#include <cstring>

namespace {

using ActiveNad = NadFixture;

// A user annex file n with the given name, flag and EC5 gamma_M of solid timber.
void writeUserAnnex(const NadFixture &fx, int n, const char *name, int flag, double gammaMSolid)
{
  NadParameterSet set{};
  resetNadParameterSet(&set);
  set.flagNumber = flag;
  setNadSetName(&set, name);
  set.ec5.gammaMSolid = gammaMSolid;
  fs::create_directories(fx.dram / "NADS");
  FILE *fp = std::fopen((fx.dram / "NADS" / (std::to_string(n) + ".NAD")).c_str(), "w");
  ASSERT_NE(fp, nullptr);
  writeNadFile(fp, &set);
  std::fclose(fp);
}

} // namespace

TEST_F(ActiveNad, FirstUseWithoutAnyFileGivesTheDefaults)
{
  NadEc5Params *ec5 = getEc5Nad();
  NadEc5Params defaults;
  initEc5Nad(&defaults);
  EXPECT_EQ(compareEc5Nad(ec5, &defaults), 0);
  EXPECT_EQ(ec5, &activeNadSet.ec5);
  EXPECT_EQ(activeNadSet.flagNumber, 19);
  EXPECT_EQ(activeNadSet.userAnnex, 0);
  EXPECT_EQ(activeNadSet.nationalRules, 0);
  EXPECT_STREQ(activeNadSet.name, "EC-Standard");
  EXPECT_STREQ(currentNadName(), "Deutschland");
  EXPECT_STREQ(currentNadLabel(), "Deutschland");
  EXPECT_EQ(currentNadFlag(), 18);
  EXPECT_EQ(getNadNationalRules(), 0);
  // The list holds the two shipped annexes.
  ASSERT_EQ(nadCount, 2);
  EXPECT_STREQ(nadNames[0], "EC-Standardparameter");
  EXPECT_EQ(nadFlagNumbers[0], 19);
  EXPECT_STREQ(nadNames[1], "Deutschland");
  EXPECT_EQ(nadFlagNumbers[1], 18);
  // Every getter returns its record of the one set.
  EXPECT_EQ(getEc0Nad(), &activeNadSet.ec0);
  EXPECT_EQ(getEc1Nad(), &activeNadSet.ec1);
  EXPECT_EQ(getEc2Nad(), &activeNadSet.ec2);
  EXPECT_EQ(getEc3Nad(), &activeNadSet.ec3);
  EXPECT_EQ(getEc6Nad(), &activeNadSet.ec6);
  EXPECT_EQ(getEc9Nad(), &activeNadSet.ec9);
  EXPECT_EQ(getEc1Nad()->switch1, 2);
  EXPECT_DOUBLE_EQ(getEc9Nad()->gammaM1, 1.1);
  EXPECT_DOUBLE_EQ(getEc6Nad()->gammaMMasonry, 1.5);
  EXPECT_DOUBLE_EQ(getEc0Nad()->buildingPersistent[NAD_EC0_PERMANENT][0], 1.35);
}

TEST_F(ActiveNad, PointersStayValidAndShowTheNextAnnex)
{
  writeUserAnnex(*this, 1, "Meine Werte", 5, 1.45);
  NadEc5Params *ec5 = getEc5Nad();
  activeEc5Nad = ec5;
  EXPECT_DOUBLE_EQ(ec5->gammaMSolid, 1.3);

  setActiveNadByName("Meine Werte");
  EXPECT_STREQ(currentNadName(), "Meine Werte");
  EXPECT_STREQ(currentNadLabel(), "Meine Werte (benutzerdefiniert)");
  EXPECT_EQ(currentNadFlag(), 5);
  EXPECT_EQ(getEc5Nad(), ec5);
  EXPECT_DOUBLE_EQ(activeEc5Nad->gammaMSolid, 1.45);
  EXPECT_EQ(activeNadSet.userAnnex, 1);
  EXPECT_STREQ(activeNadSet.name, "Meine Werte");

  setActiveNadByName("EC-Standardparameter");
  EXPECT_STREQ(currentNadLabel(), "EC-Standardparameter");
  EXPECT_DOUBLE_EQ(activeEc5Nad->gammaMSolid, 1.3);

  // The current name itself as the argument (the module copies it before releasing it).
  setActiveNadByName(currentNadName());
  EXPECT_STREQ(currentNadName(), "EC-Standardparameter");
}

TEST_F(ActiveNad, UnknownNameFallsBackToGermanyWithOneWarning)
{
  writeUserAnnex(*this, 1, "Meine Werte", 5, 1.45);
  const int before = nadWarningSheetCalls();

  setActiveNadByName("Gibt es nicht");
  EXPECT_STREQ(currentNadName(), "Deutschland");
  EXPECT_EQ(nadWarningSheetCalls(), before + 1);

  // "lokale Definitionen" and a missing name stand for "Deutschland" without a warning.
  setActiveNadByName("Meine Werte");
  setActiveNadByName("lokale Definitionen");
  EXPECT_STREQ(currentNadName(), "Deutschland");
  setActiveNadByName(nullptr);
  EXPECT_STREQ(currentNadName(), "Deutschland");
  EXPECT_EQ(nadWarningSheetCalls(), before + 1);
}

TEST_F(ActiveNad, ListStopsAtTheFirstMissingNumber)
{
  writeUserAnnexHeader(1, 3, "Eins");
  writeUserAnnexHeader(2, 4, "Zwei");
  writeUserAnnexHeader(4, 6, "Vier");
  nadList();
  ASSERT_EQ(nadCount, 4);
  EXPECT_STREQ(nadNames[2], "Eins");
  EXPECT_EQ(nadFlagNumbers[2], 3);
  EXPECT_EQ(nadFileNumbers[2], 1);
  EXPECT_STREQ(nadNames[3], "Zwei");
  EXPECT_EQ(nadFileNumbers[3], 2);
  EXPECT_EQ(nadFileNumbers[0] + nadFileNumbers[1], 0);

  // A rebuild after a user annex was removed drops its entry.
  fs::remove(dram / "NADS" / "2.NAD");
  nadList();
  EXPECT_EQ(nadCount, 3);
}

TEST_F(ActiveNad, ListHoldsAtMost300Entries)
{
  for (int n = 1; n <= 305; ++n)
    writeUserAnnexHeader(n, 1, "A" + std::to_string(n));
  nadList();
  EXPECT_EQ(nadCount, NAD_LIST_MAX);
  EXPECT_STREQ(nadNames[NAD_LIST_MAX - 1], "A298");
  EXPECT_EQ(nadFileNumbers[NAD_LIST_MAX - 1], 298);
}

TEST_F(ActiveNad, ListBuiltBeforeAnyGetterStillGivesLoadedDefaults)
{
  // As the selection dialog does: list and current name without loading the set.
  nadList();
  ASSERT_NE(currentNad, nullptr);
  EXPECT_EQ(activeNadSet.flagNumber, -1);
  EXPECT_DOUBLE_EQ(getEc5Nad()->kdef[2], 2.0);
  EXPECT_EQ(activeNadSet.flagNumber, 19);
}

TEST_F(ActiveNad, ShippedAnnexesAreLoadedFromData)
{
  fs::copy_file(fs::path(KOLPS_SOURCE_DIR) / "data/NAD/Deutschland.NAD", data / "NAD/Deutschland.NAD");
  fs::copy_file(fs::path(KOLPS_SOURCE_DIR) / "data/NAD/Standard.NAD", data / "NAD/Standard.NAD");

  const NadEc5Params *ec5 = getEc5Nad();
  EXPECT_EQ(activeNadSet.flagNumber, 18);
  EXPECT_STREQ(activeNadSet.name, "Deutschland");
  EXPECT_EQ(activeNadSet.userAnnex, 0);
  EXPECT_EQ(getNadNationalRules(), 1);
  // The national-rules flag of the header reaches every record.
  EXPECT_EQ(ec5->nationalRules, 1);
  EXPECT_EQ(getEc2Nad()->nationalRules, 1);
  EXPECT_EQ(getEc3Nad()->nationalRules, 1);
  EXPECT_EQ(getEc6Nad()->nationalRules, 1);
  EXPECT_EQ(getEc9Nad()->nationalRules, 1);
  EXPECT_EQ(getEc1Nad()->kind, 2);
  // German timber rules: k_cr by NA-DE, k_shape 1 + 0.05 h/b <= 1.3, gamma_M 1.3 for panels.
  EXPECT_EQ(ec5->kcrRule, 2);
  EXPECT_DOUBLE_EQ(ec5->kShapeFactor, 0.05);
  EXPECT_DOUBLE_EQ(ec5->kShapeMax, 1.3);
  EXPECT_DOUBLE_EQ(ec5->gammaMPanels, 1.3);
  EXPECT_EQ(ec5->windKmodMean, 1);
  // DIN EN 1993-1-1/NA: gamma_M1 = 1.1.
  EXPECT_DOUBLE_EQ(getEc3Nad()->part1.gammaM1, 1.1);

  setActiveNadByName("EC-Standardparameter");
  EXPECT_EQ(activeNadSet.flagNumber, 19);
  EXPECT_STREQ(activeNadSet.name, "EC-Standardparameter");
  EXPECT_EQ(ec5->nationalRules, 0);
  EXPECT_EQ(ec5->kcrRule, 1);
  EXPECT_DOUBLE_EQ(getEc3Nad()->part1.gammaM1, 1.0);
}
