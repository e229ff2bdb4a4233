// Display options from the application definitions, the annex check counts and the
// designations of the standards.
#include "nad/naddisplay.h"
#include "nad/nadhooks.h"

#include "platform/orvowin/curob.h"

#include "nadfixture.h"

namespace {

// Adds an application definition tree under the fixture root and points EXEC at it. Tests write
// their definition files there, choose the running application with runAs and then call
// scanAppNadDefinitions.
class NadDisplay : public NadFixture {
public:
  void SetUp() override
  {
    NadFixture::SetUp();
    exec = root / "EXEC";
    setenv("EXEC", exec.c_str(), 1);
  }
  void TearDown() override
  {
    // This still writes below root, so it has to run before the base class tears down.
    runAs(0);
    unsetenv("EXEC");
    NadFixture::TearDown();
  }
  // Makes the running application number n (through the component description file).
  void runAs(int n)
  {
    // The component path has no extension; the description file is written beside it as B001.kvt.
    const fs::path component = root / "B001";
    writeText(root / "B001.kvt", "APPLICATION " + std::to_string(n) + "\n");
    Set_CurOb_Component(component.c_str());
  }
  fs::path exec;
};

} // namespace

TEST_F(NadDisplay, RuleStringsOfTheRunningApplication)
{
  writeText(exec / "plate" / "APP0100.DEF",
            "#NAME\n\256Platte\257\n#NADS -1\n1 0 110 0 0 11 0 0 0 0\n#GROUP x\n\256Holzbau\257\n");
  writeText(exec / "beam" / "APP0094.DEF", "#NADS 5\n#SERVICE \256Stab\257\n");
  writeText(exec / "none" / "APP0095.DEF", "#NADS 0\n");
  writeText(exec / "beam" / "APPX.DEF", "#NADS 5\n");          // no number: not read
  writeText(exec / "beam" / "APP0000.DEF", "#NADS 5\n");       // number 0: not read
  runAs(100);
  scanAppNadDefinitions();
  // Two of the five files count. "#NADS 0" in the folder none gives no entry either.
  ASSERT_EQ(nadAppDefinitionCount(), 2);
  const NadAppDefinition *beam = nadAppDefinition(0);   // folders in name order
  const NadAppDefinition *plate = nadAppDefinition(1);
  // Without "#NAME" the folder name serves, in capitals; a given name is put in capitals too, as
  // PLATTE shows. The service comes from "#SERVICE" or from the line after "#GROUP".
  EXPECT_STREQ(beam->name, "BEAM");
  EXPECT_STREQ(beam->service, "Stab");
  EXPECT_EQ(beam->annexMask, 5);
  EXPECT_STREQ(plate->name, "PLATTE");
  EXPECT_STREQ(plate->service, "Holzbau");
  // Each non-zero entry of the rule line sets the bit of its position: 1, 110 and 11 stand at 0, 2
  // and 5, giving 1 + 4 + 32 = 37.
  EXPECT_EQ(plate->annexMask, 37);
  EXPECT_EQ(plate->detailed, 1);
  EXPECT_STREQ(plate->ruleStrings[0], "1");
  EXPECT_STREQ(plate->ruleStrings[2], "110");
  EXPECT_STREQ(plate->ruleStrings[5], "11");
  EXPECT_EQ(plate->ruleStrings[1], nullptr);

  EXPECT_EQ(selectNadApplication(), 100);
  EXPECT_EQ(hasAnnexRuleStrings(), 1);
  // A position is shown if its digit is 1. For "110", position 1 is shown and 2 is not; a position
  // past the end of a string, as 2 in "11", is hidden. A Eurocode without a string, or beyond the
  // ten entries, is shown.
  const struct { int ec, pos, shown; } cases[] = {
      {0, 0, 1}, {0, 1, 0}, {2, 1, 1}, {2, 2, 0}, {3, 0, 1}, {5, 2, 0}, {10, 0, 1}};
  for (const auto &c : cases)
    EXPECT_EQ(isAnnexPartShown(c.ec, c.pos), c.shown) << c.ec << " " << c.pos;

  // "#NADS 5": no rule strings, every part shown.
  setNadDisplayApplication(94);
  EXPECT_EQ(nadDisplayFiltered(), 1);
  EXPECT_EQ(hasAnnexRuleStrings(), 0);
  EXPECT_EQ(isAnnexPartShown(2, 2), 1);
  // An application without a definition: every rule.
  setNadDisplayApplication(7);
  EXPECT_EQ(nadDisplayFiltered(), 0);
  EXPECT_EQ(hasAnnexRuleStrings(), 1);
  EXPECT_EQ(isAnnexPartShown(0, 1), 1);
}

TEST_F(NadDisplay, WithoutExecEveryRuleIsShown)
{
  unsetenv("EXEC");
  runAs(100);
  scanAppNadDefinitions();
  EXPECT_EQ(nadAppDefinitionCount(), 0);
  // Application 100 is running, but without definitions the selection gives 0.
  EXPECT_EQ(selectNadApplication(), 0);
  EXPECT_EQ(isAnnexPartShown(0, 1), 1);
}

TEST_F(NadDisplay, CheckCountsByEurocode)
{
  EXPECT_EQ(countEc2Checks(), 0);   // no counter set
  setNadCheckCounter([](int type) { return type == 41 || type == 99 || type == 262 ? 2 : 0; });
  // The counter answers 2 for each of three types; the 4 here is made up of two of them, and the
  // third appears under EC9.
  EXPECT_EQ(countEc2Checks(), 4);
  EXPECT_EQ(countEc3Checks(), 0);
  EXPECT_EQ(countEc9Checks(), 2);
  EXPECT_EQ(countEc6Checks(), 0);
  setNadCheckCounter([](int type) { return type == 225 || type == 998 ? 1 : 0; });
  EXPECT_EQ(countEc5Checks(), 1);
  EXPECT_EQ(countOtherAnnexChecks(), 1);
  // The counter outlives the test, and the first check above relies on none being set.
  setNadCheckCounter(nullptr);
}

TEST_F(NadDisplay, StandardDesignations)
{
  const struct { int code, edition, shortForm; const char *text; } cases[] = {
      {4, 1, 0, "EN 1992-1-1 (EC 2, Hochbau, 1.11)"},
      {4, 1, 1, "EC 2 (1.11)"},
      {4, 0, 0, "EN 1992-1-1 (EC 2, Hochbau)"},
      {12, 1, 1, "EC 3-1-1 (12.10)"},
      {29, 0, 0, "EN 1999-1-1 (EC 9)"},
      {22, 1, 1, "EC 6 (2.13)"},
      {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
      {1, 1, 1, "DIN 1045-1 (7.01)"},
      {2, 1, 1, "DIN-Fb 102 (3.03)"},
      {3, 1, 0, "\231NORM B 4700 (6.01)"},
      {25, 1, 0, "DIN 18800 (11.08)"},
      {14, 1, 1, ""},
      {-1, 0, 0, ""},
  };
  // Codes without a designation give an empty string, not a null pointer.
  for (const auto &c : cases)
    EXPECT_STREQ(standardDesignation(c.code, c.edition, c.shortForm), c.text) << c.code;
  // This changes module state that the table above depends on: code 1 gave edition 7.01 there and
  // gives 8.08 from here on.
  setDin1045Edition(0);
  EXPECT_EQ(getDin1045Edition(), 0);
  EXPECT_STREQ(standardDesignation(1, 1, 0), "DIN 1045-1 (8.08)");
  EXPECT_STREQ(standardDesignation(7, 1, 1), "DIN-Fb 104 (3.09)");
  setEnv1992Switch(1);
  EXPECT_EQ(getEnv1992Switch(), 1);
}
