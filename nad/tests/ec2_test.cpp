// Concrete record of the annex: the "#EC2" block in every layout version, check and comparison.
#include "nad/nadec2.h"

#include "nad/naddisplay.h"

#include "nadfixture.h"

#include <cstring>

#include <cmath>
#include <vector>

namespace {

using Ec2 = NadFixture;

// getline drops the line break, and a break at the very end adds no empty entry, so "a\nb\n" gives
// two lines. The count of 30 in blockOfVersion rests on this.
std::vector<std::string> splitLines(const std::string &text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Splits at any run of blanks, so a text of two words counts as two tokens in the indexes that
// replaceToken takes.
std::vector<std::string> tokensOf(const std::string &line)
{
  std::vector<std::string> tokens;
  std::istringstream in(line);
  for (std::string t; in >> t;)
    tokens.push_back(t);
  return tokens;
}

// Puts one blank before each token, the first included: {"1", "2"} becomes " 1 2". The column
// spacing of the written line is lost.
std::string joinTokens(const std::vector<std::string> &tokens)
{
  std::string line;
  for (const std::string &t : tokens)
    line += " " + t;
  return line;
}

// The block of rec in the layout of version V: the lines of the current layout that version V
// carried (line 8 is the version; lines 9 to 30 came with the versions below), with gamma_M,fi
// after line 11 in version 19 and only theta_0 in line 30 before version 20.
std::string blockOfVersion(Ec2 &fx, const NadEc2Params &rec, int V)
{
  // The current writer produces the block, and older layouts are cut out of its text. A change to
  // the line order in writeEc2Nad therefore needs the table and the line numbers below adapted.
  const fs::path path = fx.root / "ec2.txt";
  FILE *fp = std::fopen(path.c_str(), "w");
  writeEc2Nad(fp, &rec);
  std::fclose(fp);
  std::vector<std::string> lines = splitLines(Ec2::readText(path));
  EXPECT_EQ(lines.size(), 30u);
  lines[7] = " " + std::to_string(V);
  // Last line (1-based) of the versions 0 ... 20.
  static const int lastLine[21] = {8, 9, 10, 11, 12, 13, 14, 19, 20, 21, 22, 23,
                                   24, 24, 24, 26, 27, 29, 30, 30, 30};
  const size_t last = V >= 20 ? 30 : static_cast<size_t>(lastLine[V]);
  lines.resize(last);
  if (V == 18 || V == 19)
    lines[29] = joinTokens({tokensOf(lines[29])[0]});
  if (V == 19) {
    char extra[32];
    std::snprintf(extra, sizeof extra, " %lf", 1.7);
    lines[10] += extra;
  }
  std::string text;
  for (const std::string &line : lines)
    text += line + "\n";
  return text;
}

// Replaces token i (0-based) of line n (1-based) of the text.
std::string replaceToken(const std::string &text, int n, int i, const std::string &token)
{
  std::vector<std::string> lines = splitLines(text);
  std::vector<std::string> tokens = tokensOf(lines[n - 1]);
  // Neither n nor i is checked; the caller must name a line and a token that the block has.
  tokens[i] = token;
  lines[n - 1] = joinTokens(tokens);
  std::string out;
  for (const std::string &line : lines)
    out += line + "\n";
  return out;
}

// Returns the result of readEc2Nad, 0 for a complete read. With next given, the number following
// the place where the reader stopped is fetched from the same stream, which shows how far it read;
// -1 means that no number followed.
int readBlock(Ec2 &fx, const std::string &text, NadEc2Params *rec, double *next = nullptr)
{
  FILE *fp = fx.streamOf(text);
  const int result = readEc2Nad(fp, rec);
  if (next && std::fscanf(fp, "%lf", next) != 1)
    *next = -1;
  std::fclose(fp);
  return result;
}

} // namespace

// Gives fields all over the block values of their own, so that a value lost or read into the wrong
// place shows up in the comparison with the written record.
TEST_F(Ec2, WrittenRecordReadsBackWithSixDecimals)
{
  NadEc2Params w;
  initEc2Nad(&w);
  w.nationalRules = 1;
  w.gammaC[3] = 1.3;
  w.alphaCc = 0.85123449;   // written "%lf": 0.851234
  w.cMinDur[5] = 3.25;
  w.redistK[5] = 0.85;
  w.bridgeStressK[4] = 0.7;
  w.prestressRInf[1] = 0.91;
  w.theta0Denominator = 150;
  w.kSystem[4] = 0.45;
  w.hscClass = 2;
  w.lambdaCForm = 2;
  w.reservedChoice = 2;
  w.reservedReal1 = 0.5;
  w.reservedReal2 = 0.25;
  w.spareFactor = 0.77;
  w.gammaMFi = 1.4;         // forced to 1.0 by the reader's check
  w.kHsc = 1.05;            // forced to 1.0 under national rules

  NadEc2Params r;
  ASSERT_EQ(readBlock(*this, blockOfVersion(*this, w, 20), &r), 0);
  EXPECT_EQ(r.version, 20);
  EXPECT_DOUBLE_EQ(r.alphaCc, 0.851234);
  EXPECT_DOUBLE_EQ(r.gammaMFi, 1.0);
  EXPECT_DOUBLE_EQ(r.kHsc, 1.0);
  EXPECT_DOUBLE_EQ(r.kmHsc, 1.0);
  EXPECT_DOUBLE_EQ(r.reservedReal1, 0.5);
  EXPECT_DOUBLE_EQ(r.reservedReal2, 0.25);
  // The expected record is the written one with the three changes the reader makes: rounding to
  // six decimals, gamma_M,fi set to 1.0, and both hsc factors set to 1.0 under national rules.
  NadEc2Params expected = w;
  expected.alphaCc = 0.851234;
  expected.gammaMFi = 1.0;
  expected.kHsc = expected.kmHsc = 1.0;
  EXPECT_EQ(compareEc2Nad(&r, &expected), 0);
  // The byte comparison also covers what compareEc2Nad passes over, such as reservedReal1 and the
  // roughness names.
  EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0) << "every field, names included";
}

TEST_F(Ec2, Version6ScalesVMinAndTakesTorsionFromShear)
{
  NadEc2Params w;
  initEc2Nad(&w);
  w.vMin = 0.035;   // the first layouts stored v_min = 0.035 k^3/2 f_ck^1/2 (EN 6.2.2(1))
  w.nuV = 0.55;
  // nuT and nuLT are written with values unlike nuV and nuL, so 0.55 and 0.45 in the result can
  // come from the shear values alone.
  w.nuT = 0.1;
  w.nuL = 0.45;
  w.nuLT = 0.2;
  w.kP = 1.7;       // line 14, the last of version 6
  w.beta1 = 0.3;    // line 15: not in version 6

  NadEc2Params r;
  ASSERT_EQ(readBlock(*this, blockOfVersion(*this, w, 6), &r), 0);
  EXPECT_EQ(r.version, 6);
  EXPECT_NEAR(r.vMin, 0.0525, 1e-12);   // 0.035 * 1.5 = 0.0525 (= 0.035 gamma_c)
  EXPECT_DOUBLE_EQ(r.nuT, 0.55);
  EXPECT_DOUBLE_EQ(r.nuLT, 0.45);
  EXPECT_DOUBLE_EQ(r.kP, 1.7);
  EXPECT_DOUBLE_EQ(r.beta1, 0.15);
  // Bridge values of a file without national rules.
  EXPECT_DOUBLE_EQ(r.bridgeGammaC[3], 1.2);
  EXPECT_DOUBLE_EQ(r.prestressRSup[0], 1.0);
  EXPECT_DOUBLE_EQ(r.prestressRSup[1], 1.0);
  EXPECT_DOUBLE_EQ(r.prestressRInf[0], 1.0);
  EXPECT_DOUBLE_EQ(r.prestressRInf[1], 0.90);
}

TEST_F(Ec2, Version12MayHoldWordsInTheReservedPlaces)
{
  NadEc2Params w;
  initEc2Nad(&w);
  w.spareFactor = 0.77;   // line 24, the last of version 12
  w.gammaCSls = 1.7;
  std::string text = blockOfVersion(*this, w, 12);
  text = replaceToken(text, 4, 3, "abc");   // reservedReal2
  text = replaceToken(text, 9, 2, "x");     // reservedReal1
  text = replaceToken(text, 15, 4, "n/a");  // gammaCSls
  text = replaceToken(text, 15, 5, "--");   // gammaSSls
  NadEc2Params r;
  ASSERT_EQ(readBlock(*this, text, &r), 0);
  EXPECT_EQ(r.version, 12);
  EXPECT_DOUBLE_EQ(r.spareFactor, 0.77);
  EXPECT_DOUBLE_EQ(r.reservedReal2, 0.0);
  EXPECT_DOUBLE_EQ(r.gammaCSls, 1.0);
  EXPECT_DOUBLE_EQ(r.gammaSSls, 1.0);

  // In any other version a word there is a damaged block: the read ends, version stays 20.
  text = replaceToken(blockOfVersion(*this, w, 20), 4, 3, "abc");
  EXPECT_EQ(readBlock(*this, text, &r), 1);
  EXPECT_EQ(r.version, 20);
  // 0.7 is neither the 0.77 of the block nor the 0.77 left in r by the read before: a failed read
  // leaves preset values, not old ones, in the fields it did not reach.
  EXPECT_DOUBLE_EQ(r.spareFactor, 0.7);
}

TEST_F(Ec2, Version16WithNationalRulesGetsTheGermanBridgeFactors)
{
  NadEc2Params w;
  initEc2Nad(&w);
  w.nationalRules = 1;
  // The values lie slightly off the German presets, for example 0.61 against 0.6, so a value from
  // the file can be told from a preset one.
  const double stress[5] = {0.61, 0.46, 0.81, 0.99, 0.66};
  std::memcpy(w.bridgeStressK, stress, sizeof stress);
  w.bridgeCotThetaMax = 2.2;
  NadEc2Params r;
  ASSERT_EQ(readBlock(*this, blockOfVersion(*this, w, 16), &r), 0);
  for (int i = 0; i < 5; ++i)
    EXPECT_DOUBLE_EQ(r.bridgeStressK[i], stress[i]) << "k" << i + 1 << " is read from the file";
  EXPECT_DOUBLE_EQ(r.bridgeCotThetaMax, 2.2);
  // The national flag in the block selects these values; without it the version 6 test gets 1.2
  // for the last gamma_c and 1.0 for the first prestress pair.
  const double gammaC[4] = {1.5, 1.5, 1.5, 1.3};
  const double gammaS[4] = {1.15, 1.15, 1.15, 1.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(r.bridgeGammaC[i], gammaC[i]);
    EXPECT_DOUBLE_EQ(r.bridgeGammaS[i], gammaS[i]);
  }
  EXPECT_DOUBLE_EQ(r.prestressRSup[0], 1.05);
  EXPECT_DOUBLE_EQ(r.prestressRInf[0], 0.95);
  EXPECT_DOUBLE_EQ(r.prestressRSup[1], 1.10);
  EXPECT_DOUBLE_EQ(r.prestressRInf[1], 0.90);

  // Version 14 had no bridge lines at all: the German values of every bridge group.
  ASSERT_EQ(readBlock(*this, blockOfVersion(*this, w, 14), &r), 0);
  EXPECT_DOUBLE_EQ(r.bridgeCotThetaMax, 1.75);
  EXPECT_DOUBLE_EQ(r.bridgeK1Shear, 0.12);
  EXPECT_DOUBLE_EQ(r.bridgeAsMinColumnLowerBound, 0.003);
  EXPECT_EQ(r.bridgeNu1Form, 1);
  EXPECT_DOUBLE_EQ(r.bridgeStressK[0], 0.6);
}

TEST_F(Ec2, Version19CarriesGammaMFiAfterLine11)
{
  NadEc2Params w;
  initEc2Nad(&w);
  w.kSystem[0] = 0.9;            // line 12: must not be shifted by the extra value
  w.theta0Denominator = 150;
  NadEc2Params r;
  ASSERT_EQ(readBlock(*this, blockOfVersion(*this, w, 19), &r), 0);
  EXPECT_EQ(r.version, 19);
  EXPECT_DOUBLE_EQ(r.kSystem[0], 0.9);
  EXPECT_DOUBLE_EQ(r.theta0Denominator, 150);
  EXPECT_DOUBLE_EQ(r.gammaMFi, 1.0);   // read as 1.7, then set by the check
}

TEST_F(Ec2, VersionAbove20IsReadAsVersion20)
{
  NadEc2Params w;
  initEc2Nad(&w);
  w.theta0Denominator = 180;
  // The version 23 block has the 30 lines of version 20; 99.5 stands for a line that a later
  // layout might add.
  const std::string text = blockOfVersion(*this, w, 23) + " 99.5\n";
  NadEc2Params r;
  double next = 0;
  ASSERT_EQ(readBlock(*this, text, &r, &next), 0);
  // The number from the file is kept as it is and not lowered to 20.
  EXPECT_EQ(r.version, 23);
  EXPECT_DOUBLE_EQ(r.theta0Denominator, 180);
  EXPECT_DOUBLE_EQ(next, 99.5) << "the further lines stay unread";
}

TEST(Ec2Compare, UnreadRecordsCompareEqualAndTheToleranceIsOneTenThousandth)
{
  NadEc2Params a, b;
  initEc2Nad(&a);
  initEc2Nad(&b);
  EXPECT_EQ(compareEc2Nad(&a, &b), 0);
  // 0.00005 away from 1.5 is within the tolerance of 0.0001; the 1.501 below is 0.001 away and
  // counts as different.
  b.gammaC[0] = 1.50005;
  EXPECT_EQ(compareEc2Nad(&a, &b), 0);
  b.gammaC[0] = 1.501;
  EXPECT_EQ(compareEc2Nad(&a, &b), 1);
  // Version 0 on one side is enough for equality, although gammaC still differs by 0.001.
  b.version = 0;
  EXPECT_EQ(compareEc2Nad(&a, &b), 0);

  // Restores the version as well; with version 0 the differences set below would go unnoticed.
  initEc2Nad(&b);
  b.reservedReal1 = 5;          // not compared
  std::strcpy(b.roughnessNames[0], "x");
  EXPECT_EQ(compareEc2Nad(&a, &b), 0);
  b.reservedChoice = 1;
  EXPECT_EQ(compareEc2Nad(&a, &b), 1);
  b.reservedChoice = 0;
  b.bridgeNu1Form = 1;
  EXPECT_EQ(compareEc2Nad(&a, &b), 1);
  EXPECT_EQ(compareEc2Nad(&a, nullptr), 1);
}

// The result is the number of bad switches found, whether or not they are repaired; the second
// argument 1 turns the repair on.
TEST(Ec2Check, CountsAndRepairsSwitchesOutOfRange)
{
  NadEc2Params r;
  initEc2Nad(&r);
  EXPECT_EQ(checkEc2Nad(&r, 1), 0);
  r.hscClass = 4;
  EXPECT_EQ(checkEc2Nad(&r, 0), 1);
  EXPECT_EQ(r.hscClass, 4);
  EXPECT_EQ(checkEc2Nad(&r, 1), 1);
  // The repair does not take the nearest permitted value: 4 becomes 1, although class 2 passes the
  // check in the write test.
  EXPECT_EQ(r.hscClass, 1);

  r.nu1Form = 3;
  r.steelClassFire = 2;
  r.reservedChoice = 7;
  r.lambdaCForm = 9;            // not tested
  // Three, because hscClass was already repaired above and lambdaCForm is not looked at.
  EXPECT_EQ(checkEc2Nad(&r, 1), 3);
  EXPECT_EQ(r.nu1Form, 2);
  EXPECT_EQ(r.steelClassFire, 0);
  EXPECT_EQ(r.reservedChoice, 1);
  EXPECT_EQ(r.lambdaCForm, 9);
  EXPECT_EQ(checkEc2Nad(nullptr, 1), 0);
}

// The target comes first. Its version 11 and its reserved reals 0 and 4 must survive, although the
// source holds other values there.
TEST(Ec2Copy, KeepsVersionAndReservedReals)
{
  NadEc2Params a, b;
  initEc2Nad(&a);
  initEc2Nad(&b);
  a.gammaC[0] = 1.6;
  a.reservedReal1 = 3;
  a.reservedChoice = 2;
  b.version = 11;
  b.reservedReal2 = 4;
  copyEc2NadChecked(&b, &a);
  EXPECT_DOUBLE_EQ(b.gammaC[0], 1.6);
  EXPECT_EQ(b.reservedChoice, 2);
  EXPECT_EQ(b.version, 11);
  EXPECT_DOUBLE_EQ(b.reservedReal1, 0);
  EXPECT_DOUBLE_EQ(b.reservedReal2, 4);
  copyEc2NadChecked(&b, nullptr);
  EXPECT_DOUBLE_EQ(b.gammaC[0], 1.6);
}

TEST_F(Ec2, PresetByStandard)
{
  NadEc2Params defaults;
  initEc2Nad(&defaults);
  for (int code : {4, 21}) {
    NadEc2Params r;
    initEc2Nad(&r);
    r.nationalRules = 1;
    r.gammaC[0] = 9;
    presetEc2NadForStandard(code, &r);
    // Equality in every byte shows that these two codes reset the whole record, the national flag
    // and the 9 in gammaC included.
    EXPECT_EQ(std::memcmp(&r, &defaults, sizeof r), 0) << code;
  }

  // DIN 1045-1: its values; the prestress factors and bridge stress limits stay.
  NadEc2Params din;
  // The preset for code 1 leaves some fields alone, so the record needs valid contents beforehand.
  initEc2Nad(&din);
  din.prestressRSup[0] = 1.1;
  din.prestressRSup[1] = 1.2;
  din.bridgeStressK[2] = 0.33;
  presetEc2NadForStandard(1, &din);
  EXPECT_DOUBLE_EQ(din.prestressRSup[0], 1.1);
  EXPECT_DOUBLE_EQ(din.prestressRSup[1], 1.2);
  EXPECT_DOUBLE_EQ(din.bridgeStressK[2], 0.33);
  EXPECT_DOUBLE_EQ(din.gammaC[3], 1.3);
  EXPECT_DOUBLE_EQ(din.k4Crack, 1.0 / 3.6);
  EXPECT_DOUBLE_EQ(din.lambdaLim, 16.0);
  EXPECT_DOUBLE_EQ(din.roughnessC[0], 2.4);
  EXPECT_EQ(din.k2Form, 1);
  EXPECT_EQ(din.nationalRules, 0);
  EXPECT_STREQ(din.roughnessNames[3], "sehr glatt");

  // The edition switch changes the roughness rows only.
  setDin1045Edition(0);
  NadEc2Params older;
  // Copies the padding bytes too, so that the memcmp at the end sees real differences only.
  std::memcpy(&older, &din, sizeof din);
  presetEc2NadForStandard(1, &older);
  // The edition is not part of a record and outlasts the call, so it is set to 1 at once for
  // whatever runs later in the same process.
  setDin1045Edition(1);
  EXPECT_DOUBLE_EQ(older.roughnessC[0], 0.5);
  EXPECT_DOUBLE_EQ(older.roughnessMu[0], 0.9);
  EXPECT_DOUBLE_EQ(older.roughnessNu[1], 0.5);
  // With the three roughness arrays taken from din, any byte still different would be a field that
  // the edition switch must not touch.
  std::memcpy(older.roughnessC, din.roughnessC, sizeof din.roughnessC);
  std::memcpy(older.roughnessMu, din.roughnessMu, sizeof din.roughnessMu);
  std::memcpy(older.roughnessNu, din.roughnessNu, sizeof din.roughnessNu);
  EXPECT_EQ(std::memcmp(&older, &din, sizeof din), 0);
}
