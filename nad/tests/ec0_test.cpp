// The "#EC0" block of the load and combination factors: write and read back, the older block
// layouts, the search in the old defaults file, compare and copy.
#include "nad/nadec0.h"
#include "nad/nadsection.h"

#include "nadfixture.h"

#include <cmath>
#include <set>

namespace {

using Ec0Block = NadFixture;

// Every value of the record set to a distinct number with more than two decimals.
NadEc0Params distinctValues()
{
  NadEc0Params r;
  initEc0Nad(&r);
  double *v = &r.buildingPersistent[0][0];
  const double *end = &r.railAlpha[2] + 1;
  for (int i = 0; v + i < end; ++i)
    v[i] = 0.013 * (i + 1) + 0.0012;
  return r;
}

} // namespace

TEST_F(Ec0Block, WrittenBlockReadsBackToTwoDecimals)
{
  const NadEc0Params w = distinctValues();
  const std::string text = writtenBy(writeEc0Factors, w);
  // 28 + 12 + 1 + 60 + 14 + 7 + 31 + 1 lines, then psi2E on a line without a break.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 154);
  EXPECT_EQ(text.substr(0, 12), " 0.01 0.03\n ");   // 0.0142, 0.0272

  NadEc0Params r{};
  FILE *fp = streamOf(text);
  ASSERT_EQ(readEc0Factors(fp, &r, 1), 1);
  std::fclose(fp);
  EXPECT_EQ(r.version, 5);
  const double *a = &w.buildingPersistent[0][0];
  const double *b = &r.buildingPersistent[0][0];
  for (int i = 0; i < 383; ++i)
    EXPECT_NEAR(b[i], std::round(a[i] * 100) / 100, 1e-12) << "value " << i + 1;
  EXPECT_EQ(compareEc0Nad(&r, &w), 1);   // more than 0.0001 apart
  NadEc0Params copy;
  initEc0Nad(&copy);
  copyEc0Nad(&copy, &r);
  EXPECT_EQ(copy.version, 0);            // the version is not copied
  EXPECT_EQ(compareEc0Nad(&copy, &r), 0);
  copy.railAlpha[2] += 0.00009;
  EXPECT_EQ(compareEc0Nad(&copy, &r), 0);
  copy.buildingPsi[11][3] += 0.0002;     // psi2E counts
  EXPECT_EQ(compareEc0Nad(&copy, &r), 1);
  EXPECT_EQ(compareEc0Nad(nullptr, &r), 1);
  copyEc0Nad(nullptr, &r);               // no effect, no crash
}

TEST_F(Ec0Block, OlderLayouts)
{
  NadEc0Params defaults;
  initEc0Nad(&defaults);

  // Version 3: 14 rows per bridge group (rows 1-7 and 9-15); foot traffic takes road traffic.
  {
    std::string text;
    for (int i = 0; i < 28; ++i)
      text += " 1.10 0.90\n";
    for (int i = 0; i < 12; ++i)
      text += " 0.40 0.30 0.20\n";
    text += " 3\n";
    for (int g = 0; g < 4; ++g)
      for (int row = 0; row < 14; ++row)
        text += " " + std::to_string(g + 1) + "." + std::to_string(10 + row) + " 0.5\n";
    for (int i = 0; i < 14 + 7 + 31 + 1; ++i)
      text += " 0.11 0.22 0.33\n";
    NadEc0Params r = defaults;
    FILE *fp = streamOf(text);
    ASSERT_EQ(readEc0Factors(fp, &r, 1), 1);
    std::fclose(fp);
    EXPECT_EQ(r.version, 3);
    EXPECT_DOUBLE_EQ(r.bridgeAccidental[6][0], 2.16);   // road traffic, 7th row of group 2
    EXPECT_DOUBLE_EQ(r.bridgeAccidental[7][0], 2.16);   // foot traffic = road traffic
    EXPECT_DOUBLE_EQ(r.bridgeAccidental[8][0], 2.17);   // 8th row in the file is row 9
    EXPECT_DOUBLE_EQ(r.bridgeServiceability[14][0], 4.23);
    EXPECT_DOUBLE_EQ(r.railAlpha[2], 0.33);
    EXPECT_DOUBLE_EQ(r.buildingPsi[0][3], defaults.buildingPsi[0][3]);  // no psi2E before 5
    EXPECT_DOUBLE_EQ(r.buildingPsi[0][0], 0.40);
  }
  // A block ending after the building psi triples: the version is 2, the bridges stay.
  {
    std::string text;
    for (int i = 0; i < 28; ++i)
      text += " 1.20 0.80\n";
    for (int i = 0; i < 12; ++i)
      text += " 0.40 0.30 0.20\n";
    NadEc0Params r = defaults;
    FILE *fp = streamOf(text);
    EXPECT_EQ(readEc0Factors(fp, &r, 1), 0);
    std::fclose(fp);
    EXPECT_EQ(r.version, 2);
    EXPECT_DOUBLE_EQ(r.buildingServiceability[6][1], 0.80);
    EXPECT_DOUBLE_EQ(r.buildingPsi[11][2], 0.20);
    for (int i = 0; i < 15; ++i)
      EXPECT_DOUBLE_EQ(r.bridgePersistent[i][0], defaults.bridgePersistent[i][0]);
  }
}

TEST_F(Ec0Block, OldDefaultsFileSearchesItsSectionWithinTheBlock)
{
  NadEc0Params w = distinctValues();
  // " Lastfaktoren 0": only the persistent building group is in the file.
  std::string text = "#NAD 19 \256A\257\n EC3 Parameter\n 1 2 3\n Lastfaktoren 0\n";
  for (int i = 0; i < 7; ++i)
    text += " 1.40 0.95\n";
  for (int i = 0; i < 12; ++i)
    text += " 0.60 0.50 0.40\n";
  text += "#NAD 18 \256B\257\n Lastfaktoren\n" + writtenBy(writeEc0Factors, w);

  NadEc0Params defaults;
  initEc0Nad(&defaults);
  FILE *fp = streamOf(text);
  NadEc0Params r = defaults;
  ASSERT_EQ(nadFindBlockTitle(fp, "#NAD"), NAD_SECTION_FOUND);
  readEc0Factors(fp, &r, 0);
  EXPECT_DOUBLE_EQ(r.buildingPersistent[6][1], 0.95);
  EXPECT_DOUBLE_EQ(r.buildingAccidental[0][0], defaults.buildingAccidental[0][0]);
  EXPECT_DOUBLE_EQ(r.buildingPsi[11][2], 0.40);
  EXPECT_EQ(r.version, 2);

  // A block without the section stops at the next "#NAD" and keeps the position.
  std::fclose(fp);
  fp = streamOf("#NAD 19 \256A\257\n 1 2 3\n" + text.substr(text.find("#NAD 18")));
  char line[64];
  ASSERT_TRUE(std::fgets(line, sizeof line, fp));
  const long before = std::ftell(fp);
  NadEc0Params unchanged = defaults;
  EXPECT_EQ(readEc0Factors(fp, &unchanged, 0), 0);
  EXPECT_EQ(std::ftell(fp), before);
  EXPECT_EQ(compareEc0Nad(&unchanged, &defaults), 0);
  EXPECT_EQ(unchanged.version, 0);
  std::fclose(fp);
}

TEST_F(Ec0Block, ValueNumbersReachEveryFieldInRecordOrder)
{
  NadEc0Params r;
  initEc0Nad(&r);
  struct Case {
    int i;
    const double *field;
  } cases[] = {{1, &r.buildingPersistent[0][0]},   {14, &r.buildingPersistent[6][1]},
               {15, &r.buildingAccidental[0][0]},   {56, &r.buildingServiceability[6][1]},
               {57, &r.buildingPsi[0][0]},          {104, &r.buildingPsi[11][3]},
               {105, &r.bridgePersistent[0][0]},    {129, &r.bridgePersistent[12][0]},
               {135, &r.bridgeAccidental[0][0]},    {193, &r.bridgeEarthquake[14][0]},
               {224, &r.bridgeServiceability[14][1]}, {225, &r.roadPsi[0][0]},
               {266, &r.roadPsi[13][2]},            {267, &r.footPsi[0][0]},
               {287, &r.footPsi[6][2]},             {288, &r.railPsi[0][0]},
               {372, &r.railPsi[28][0]},            {380, &r.railPsi[30][2]},
               {381, &r.railAlpha[0]},              {383, &r.railAlpha[2]}};
  for (const Case &c : cases)
    EXPECT_EQ(ec0Value(&r, c.i), c.field) << "v[" << c.i << "]";
  // 383 distinct places, each a double of the record
  std::set<const double *> seen;
  for (int i = 1; i <= 383; ++i) {
    const double *p = ec0Value(&r, i);
    ASSERT_NE(p, nullptr) << i;
    EXPECT_GE(reinterpret_cast<const char *>(p), reinterpret_cast<const char *>(&r));
    EXPECT_LT(reinterpret_cast<const char *>(p), reinterpret_cast<const char *>(&r + 1));
    seen.insert(p);
  }
  EXPECT_EQ(seen.size(), 383u);
  EXPECT_EQ(ec0Value(&r, 0), nullptr);
  EXPECT_EQ(ec0Value(&r, 384), nullptr);
  EXPECT_EQ(ec0Value(static_cast<NadEc0Params *>(nullptr), 5), nullptr);
  // the defaults as EN 1990 A2 tables them: road gr1a TS psi0 0.75, UDL 0.40 (A2.1); G 1.35,
  // gamma_Q of road and of pedestrian traffic 1.35, rail traffic 1.45, other variable 1.50
  // (A2.4(B))
  EXPECT_DOUBLE_EQ(*ec0Value(&r, 225), 0.75);
  EXPECT_DOUBLE_EQ(*ec0Value(&r, 228), 0.40);
  EXPECT_DOUBLE_EQ(*ec0Value(&r, 105), 1.35);
  EXPECT_DOUBLE_EQ(*ec0Value(&r, 117), 1.35);
  EXPECT_DOUBLE_EQ(*ec0Value(&r, 119), 1.35);
  EXPECT_DOUBLE_EQ(*ec0Value(&r, 121), 1.45);
  EXPECT_DOUBLE_EQ(*ec0Value(&r, 125), 1.50);
}
