// The "#EC6" and "#EC9" blocks: write and read back, the older EC9 layouts, the EC6 block of
// version 0, and the comparisons (1 = equal for these two records).
#include "nad/nadec6.h"
#include "nad/nadec9.h"

#include "nadfixture.h"

namespace {

using Ec69Block = NadFixture;

} // namespace

TEST_F(Ec69Block, Ec9WrittenBlockReadsBackEqual)
{
  NadEc9Params w;
  initEc9NadNational(&w);
  w.gammaM0 = 1.05;
  w.gammaM1 = 1.15;
  w.constantC = 1.3;
  w.gammaMpSer = 1.01;
  const std::string text = writtenBy(writeEc9Nad, w);
  EXPECT_EQ(text, " 5\n 1\n 1.050000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000"
                  " 1.010000 1.300000 1.150000\n");
  NadEc9Params r{};
  FILE *fp = streamOf(text);
  EXPECT_EQ(readEc9Nad(fp, &r), 1);
  std::fclose(fp);
  EXPECT_EQ(compareEc9Nad(&r, &w), 1);
  EXPECT_EQ(r.version, 5);
  EXPECT_DOUBLE_EQ(r.gammaM1, 1.15);

  r.version = 3;                      // the version is not compared
  EXPECT_EQ(compareEc9Nad(&r, &w), 1);
  r.gammaMa += 0.0002;
  EXPECT_EQ(compareEc9Nad(&r, &w), 0);
  r.gammaMa = w.gammaMa;
  r.nationalRules = 0;
  EXPECT_EQ(compareEc9Nad(&r, &w), 0);
  EXPECT_EQ(compareEc9Nad(nullptr, &w), 0);
  NadEc9Params c;
  initEc9Nad(&c);
  c.version = 2;
  copyEc9Nad(&c, &w);
  EXPECT_EQ(c.version, 2);
  EXPECT_EQ(compareEc9Nad(&c, &w), 1);
}

TEST_F(Ec69Block, Ec9OlderLayouts)
{
  NadEc9Params d;
  initEc9Nad(&d);
  const struct {
    const char *text;
    int version;
    double m0, m1, m2, mp, mw, ma, c;
  } cases[] = {
      // version 4: gammaM1 right after gammaM0, no last value
      {" 4 0 1.01 1.02 1.03 1.04 1.05 1.06 1.07 1.08 1.09 1.5", 4, 1.01, 1.02, 1.03, 1.04, 1.05,
       1.08, 1.5},
      // version 3: gammaM1 = gammaM0, C read
      {" 3 0 1.01 1.03 1.04 1.05 1.06 1.07 1.08 1.09 1.4", 3, 1.01, 1.01, 1.03, 1.04, 1.05,
       1.08, 1.4},
      // version 2: C stays 1.2
      {" 2 0 1.01 1.03 1.04 1.05 1.06 1.07 1.08 1.09", 2, 1.01, 1.01, 1.03, 1.04, 1.05, 1.08,
       1.2},
      // version 1: the connection factors from gammaMw on stay
      {" 1 0 1.01 1.03 1.04 9 9 9", 1, 1.01, 1.01, 1.03, 1.04, d.gammaMw, d.gammaMa, 1.2},
      // version 0: nothing after nationalRules
      {" 0 0 9 9 9", 0, d.gammaM0, d.gammaM1, d.gammaM2, d.gammaMp, d.gammaMw, d.gammaMa, 1.2},
  };
  for (const auto &c : cases) {
    NadEc9Params r{};
    FILE *fp = streamOf(c.text);
    readEc9Nad(fp, &r);
    std::fclose(fp);
    EXPECT_EQ(r.version, c.version) << c.text;
    EXPECT_DOUBLE_EQ(r.gammaM0, c.m0) << c.text;
    EXPECT_DOUBLE_EQ(r.gammaM1, c.m1) << c.text;
    EXPECT_DOUBLE_EQ(r.gammaM2, c.m2) << c.text;
    EXPECT_DOUBLE_EQ(r.gammaMp, c.mp) << c.text;
    EXPECT_DOUBLE_EQ(r.gammaMw, c.mw) << c.text;
    EXPECT_DOUBLE_EQ(r.gammaMa, c.ma) << c.text;
    EXPECT_DOUBLE_EQ(r.constantC, c.c) << c.text;
  }
  // A value that cannot be read ends the read; what was read stays.
  NadEc9Params r{};
  FILE *fp = streamOf(" 5 1 1.02 x");
  EXPECT_EQ(readEc9Nad(fp, &r), 0);
  std::fclose(fp);
  EXPECT_DOUBLE_EQ(r.gammaM0, 1.02);
  EXPECT_DOUBLE_EQ(r.gammaM2, d.gammaM2);
}

TEST_F(Ec69Block, Ec6Block)
{
  NadEc6Params w;
  initEc6NadNational(&w);
  w.gammaMMasonrySls = 1.05;
  const std::string text = writtenBy(writeEc6Nad, w);
  EXPECT_EQ(text, " 1\n 1\n 1.500000 1.300000 1.200000 1.050000\n");
  NadEc6Params r{};
  FILE *fp = streamOf(text);
  readEc6Nad(fp, &r);
  std::fclose(fp);
  EXPECT_EQ(compareEc6Nad(&r, &w), 1);
  r.gammaMMasonryQuake += 0.0002;
  EXPECT_EQ(compareEc6Nad(&r, &w), 0);
  EXPECT_EQ(compareEc6Nad(&r, nullptr), 0);
  NadEc6Params c{};
  copyEc6Nad(&c, &w);
  EXPECT_EQ(compareEc6Nad(&c, &w), 1);

  // Version 0 leaves every factor at 0, not at its default; so does an empty block.
  for (const char *zero : {" 0\n 1\n 1.5 1.5 1.5 1.0\n", ""}) {
    NadEc6Params z;
    initEc6Nad(&z);
    fp = streamOf(zero);
    readEc6Nad(fp, &z);
    std::fclose(fp);
    EXPECT_EQ(z.gammaMMasonry, 0.0) << zero;
    EXPECT_EQ(z.gammaMMasonrySls, 0.0) << zero;
  }
}
