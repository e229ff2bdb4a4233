// Timber record of the annex: defaults against EN 1995-1-1, the "#EC5" block and its readers.
#include "nad/nadec5.h"

#include "nadfixture.h"

#include <cstring>

namespace {

using Ec5 = NadFixture;

// Reads a block from text with readEc5Nad; returns the reader's result.
int readBlock(Ec5 &fx, const std::string &text, NadEc5Params *rec, int inAnnexFile,
              std::string *rest = nullptr)
{
  // Several tests pass an uninitialised record through here, so whatever they check afterwards
  // must have been set by readEc5Nad itself.
  FILE *fp = fx.streamOf(text);
  const int result = readEc5Nad(fp, rec, inAnnexFile);
  // What the reader left in the stream is collected here, so a test can tell exactly where reading
  // stopped.
  if (rest) {
    rest->clear();
    // An int is needed because fgetc returns EOF outside the byte range; in a char, the byte 0xFF
    // could pass for the end of the stream.
    int c;
    while ((c = std::fgetc(fp)) != EOF)
      rest->push_back(static_cast<char>(c));
  }
  std::fclose(fp);
  return result;
}

// Each call overwrites the same ec5.txt under the fixture root. The stream is closed before the
// file is read back, because buffered output may not be on disk until then.
std::string writeBlock(Ec5 &fx, const NadEc5Params *rec)
{
  const fs::path path = fx.root / "ec5.txt";
  FILE *fp = std::fopen(path.c_str(), "w");
  writeEc5Nad(fp, rec);
  std::fclose(fp);
  return Ec5::readText(path);
}

} // namespace

TEST(Ec5Defaults, MatchEn1995Tables)
{
  // The record is left uninitialised on purpose: each value checked below has to come from
  // initEc5Nad.
  NadEc5Params r;
  initEc5Nad(&r);
  EXPECT_EQ(r.version, 17);
  EXPECT_EQ(r.nationalRules, 0);

  // EN 1995-1-1 Table 3.1, solid timber, glulam, LVL; columns service class 1, 2, 3.
  const double kmod[5][3] = {
      {0.60, 0.60, 0.50},   // permanent
      {0.70, 0.70, 0.55},   // long-term
      {0.80, 0.80, 0.65},   // medium-term
      {0.90, 0.90, 0.70},   // short-term
      {1.10, 1.10, 0.90}};  // instantaneous
  // The record is indexed by load duration first and service class second, both from 0, so the
  // failure message adds 1 to show the usual class number.
  for (int ldc = 0; ldc < 5; ++ldc)
    for (int sc = 0; sc < 3; ++sc)
      EXPECT_DOUBLE_EQ(r.kmod[ldc][sc], kmod[ldc][sc]) << "ldc " << ldc << " sc " << sc + 1;

  // EN 1995-1-1 Table 3.2, solid timber and glulam.
  EXPECT_DOUBLE_EQ(r.kdef[0], 0.6);
  EXPECT_DOUBLE_EQ(r.kdef[1], 0.8);
  EXPECT_DOUBLE_EQ(r.kdef[2], 2.0);

  // EN 1995-1-1 Table 2.3 with the German choice of 1.3 for glulam (EN: 1.25).
  EXPECT_DOUBLE_EQ(r.gammaMSolid, 1.3);
  EXPECT_DOUBLE_EQ(r.gammaMGlulam, 1.3);
  EXPECT_DOUBLE_EQ(r.gammaMClt, 1.3);
  EXPECT_DOUBLE_EQ(r.gammaMConnections, 1.3);
  EXPECT_DOUBLE_EQ(r.gammaMPanels, 1.2);           // LVL, plywood, OSB
  EXPECT_DOUBLE_EQ(r.gammaMParticleBoard, 1.3);
  EXPECT_DOUBLE_EQ(r.gammaMHardFibreboard, 1.3);
  EXPECT_DOUBLE_EQ(r.gammaMMediumFibreboard, 1.3);
  EXPECT_DOUBLE_EQ(r.gammaMMdf, 1.3);
  EXPECT_DOUBLE_EQ(r.gammaMSoftFibreboard, 1.3);
  EXPECT_DOUBLE_EQ(r.gammaMNailPlates, 1.25);      // punched metal plate fasteners
  EXPECT_DOUBLE_EQ(r.gammaMAccidental, 1.0);
  EXPECT_DOUBLE_EQ(r.gammaMFire, 1.0);             // EN 1995-1-2 2.3(1)

  // Deflection limits l/n: w_inst 300 (cantilever 150), w_fin 200 (100), w_net,fin 300 (150).
  EXPECT_DOUBLE_EQ(r.deflectionLimits[NAD_W_INST][NAD_SPAN_NORMAL], 300);
  EXPECT_DOUBLE_EQ(r.deflectionLimits[NAD_W_INST][NAD_SPAN_CANTILEVER], 150);
  EXPECT_DOUBLE_EQ(r.deflectionLimits[NAD_W_FIN][NAD_SPAN_NORMAL], 200);
  EXPECT_DOUBLE_EQ(r.deflectionLimits[NAD_W_FIN][NAD_SPAN_CANTILEVER], 100);
  EXPECT_DOUBLE_EQ(r.deflectionLimits[NAD_W_NET_FIN][NAD_SPAN_NORMAL], 300);
  EXPECT_DOUBLE_EQ(r.deflectionLimits[NAD_W_NET_FIN][NAD_SPAN_CANTILEVER], 150);

  // EN 1995-1-1 6.1.7(2): k_cr 0.67 for solid timber and glulam; 6.1.8: k_shape 1 + 0.15 h/b <= 2.
  EXPECT_EQ(r.kcrRule, 1);
  EXPECT_DOUBLE_EQ(r.kcrSolid, 0.67);
  EXPECT_DOUBLE_EQ(r.kcrOther, 1.0);
  EXPECT_DOUBLE_EQ(r.kShapeFactor, 0.15);
  EXPECT_DOUBLE_EQ(r.kShapeMax, 2.0);
  EXPECT_EQ(r.fireFlag, 1);
  EXPECT_EQ(r.wNetFinCombination, 1);
  // One sum covers five switches; a result of 0 means that each is 0 as long as none is negative.
  EXPECT_EQ(r.useNA20 + r.useNA21 + r.useNA816 + r.useNA7 + r.windKmodMean, 0);
}

// A changed record goes through writeEc5Nad and readEc5Nad and is compared with a copy in which
// just the fields that lose digits are replaced. A field missing from that list therefore has to
// come back exactly.
TEST_F(Ec5, WrittenBlockReadsBackRoundedWhereWrittenWithTwoDecimals)
{
  NadEc5Params w;
  initEc5Nad(&w);
  w.nationalRules = 1;
  w.useTableNA1 = 1;
  w.gammaMSolid = 1.337;          // written "%.2f" (line 13): 1.34
  w.gammaMGlulam = 1.2449;        // 1.24
  w.gammaMAccidental = 1.0051;    // 1.01
  w.gammaMPanels = 1.234567;      // "%lf": kept
  w.gammaMGypsum = 1.4;
  w.kmod[NAD_LDC_SHORT][2] = 0.7149;   // 0.71
  w.kdef[2] = 2.126;                   // 2.13
  w.deflectionLimits[NAD_W_FIN][NAD_SPAN_CANTILEVER] = 123.6;  // "%.0f": 124
  w.kcrRule = 2;
  w.kcrSolid = 0.6666;            // 0.67
  w.gammaMFire = 1.118;           // 1.12
  w.fireFlag = 3;
  w.useNA21 = 1;
  w.useNA7 = 1;
  w.kShapeFactor = 0.05123449;    // "%f": 0.051234
  w.nci633Factor = 1.25;
  w.gammaMClt = 1.25123449;       // "%lf": 1.251234

  NadEc5Params r;
  std::string rest;
  ASSERT_EQ(readBlock(*this, writeBlock(*this, &w), &r, 1, &rest), 0);

  // gammaMFire and fireFlag are not adjusted here because compareEc5Nad ignores them; they are
  // checked one by one below.
  NadEc5Params expected = w;
  expected.gammaMSolid = 1.34;
  expected.gammaMGlulam = 1.24;
  expected.gammaMAccidental = 1.01;
  expected.kmod[NAD_LDC_SHORT][2] = 0.71;
  expected.kdef[2] = 2.13;
  expected.deflectionLimits[NAD_W_FIN][NAD_SPAN_CANTILEVER] = 124;
  expected.kcrSolid = 0.67;
  expected.kShapeFactor = 0.051234;
  expected.gammaMClt = 1.251234;
  EXPECT_EQ(compareEc5Nad(&r, &expected), 0);
  EXPECT_DOUBLE_EQ(r.gammaMPanels, 1.234567);
  EXPECT_DOUBLE_EQ(r.gammaMFire, 1.12);
  EXPECT_EQ(r.fireFlag, 3);
  EXPECT_EQ(r.useNA21, 1);
  // The national-rules flag is 1, yet this switch stays 0: a version 17 block carries its own
  // switches, while versions 0 and 7 derive them from the flag.
  EXPECT_EQ(r.useNA20, 0);
  EXPECT_EQ(r.version, 17);
  // Blanks and newlines may remain, but a leftover number would mean that writer and reader
  // disagree about the layout.
  EXPECT_EQ(rest.find_first_not_of(" \n"), std::string::npos) << "unread: " << rest;
}

TEST_F(Ec5, Version0CarriesOneExtraNumberAndNothingElse)
{
  NadEc5Params r;
  std::string rest;
  // The reader takes the version 0, the flag 1 and the extra number 0.5, then stops directly
  // behind it. The newline and 7 8 9 stay for whoever reads next.
  EXPECT_EQ(readBlock(*this, " 0\n 1\n 0.5\n 7 8 9\n", &r, 1, &rest), 0);
  EXPECT_EQ(r.version, 0);
  EXPECT_EQ(r.nationalRules, 1);
  EXPECT_EQ(rest, "\n 7 8 9\n");
  // Derived from the national-rules flag of the block.
  EXPECT_EQ(r.useNA20 + r.useNA21 + r.useNA816 + r.useNA7, 4);
  // With factor 0.05 and limit 1.3, h/b = 4 gives 1 + 0.2 = 1.2, while h/b = 8 would give 1.4 and
  // is capped at 1.3.
  EXPECT_DOUBLE_EQ(r.kShapeFactor, 0.05);
  EXPECT_DOUBLE_EQ(r.kShapeMax, 1.3);
  // The table switch does not follow the national-rules flag, which is 1 here; the block has no
  // value for it, so it is 0.
  EXPECT_EQ(r.useTableNA1, 0);
}

TEST_F(Ec5, Version7WithNationalRulesDerivesTheLaterSwitches)
{
  // Version 7: everything up to the deflection limits; no k_cr line, no fire factor, no NA.20 ...
  const std::string block =
      " 7\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n"
      " 1.3 1.3 1.15 1.35 1.36 1.37\n"
      " 1.38 1.39 1.31 1.26 1.0\n"
      " 1.32 1.33\n 1\n 1\n 1\n 1 0\n"
      " 1 1.29 1.28 1.02\n"
      " 0.61 0.71 0.81 0.91 1.11\n 0.62 0.72 0.82 0.92 1.12\n 0.51 0.56 0.66 0.71 0.91\n"
      " 0.61 0.81 2.01\n"
      " 301 201 302 151 101 152\n";
  NadEc5Params r;
  ASSERT_EQ(readBlock(*this, block, &r, 1), 0);
  EXPECT_EQ(r.version, 7);
  EXPECT_EQ(r.useTableNA1, 1);
  EXPECT_EQ(r.useNA11, 1);
  EXPECT_DOUBLE_EQ(r.gammaMPanels, 1.15);
  EXPECT_DOUBLE_EQ(r.gammaMMediumFibreboard, 1.37);
  EXPECT_DOUBLE_EQ(r.gammaMMdf, 1.38);
  EXPECT_DOUBLE_EQ(r.gammaMNailPlates, 1.26);
  EXPECT_DOUBLE_EQ(r.gammaMSteelInConnections, 1.32);
  EXPECT_DOUBLE_EQ(r.gammaMGypsum, 1.33);
  EXPECT_EQ(r.useTableNA4, 1);
  EXPECT_EQ(r.ltbNA, 1);
  EXPECT_EQ(r.simplifiedFastenerNA, 0);
  EXPECT_EQ(r.windKmodMean, 1);
  EXPECT_DOUBLE_EQ(r.gammaMSolid, 1.29);   // from line 13, not from line 6
  EXPECT_DOUBLE_EQ(r.gammaMGlulam, 1.28);
  EXPECT_DOUBLE_EQ(r.gammaMAccidental, 1.02);
  // The file holds the table transposed: one row per service class with five load durations. The
  // last number of the second row, 1.12, therefore lands in [instantaneous][1], and the second
  // number of the third row, 0.56, in [long][2].
  EXPECT_DOUBLE_EQ(r.kmod[NAD_LDC_PERMANENT][0], 0.61);
  EXPECT_DOUBLE_EQ(r.kmod[NAD_LDC_INSTANTANEOUS][1], 1.12);
  EXPECT_DOUBLE_EQ(r.kmod[NAD_LDC_LONG][2], 0.56);
  EXPECT_DOUBLE_EQ(r.kdef[2], 2.01);
  // The six limits come as three normal spans followed by three cantilevers, each in the order
  // inst, fin, net fin. The fifth number, 101, is thus the cantilever limit for w_fin.
  EXPECT_DOUBLE_EQ(r.deflectionLimits[NAD_W_INST][NAD_SPAN_NORMAL], 301);
  EXPECT_DOUBLE_EQ(r.deflectionLimits[NAD_W_NET_FIN][NAD_SPAN_NORMAL], 302);
  EXPECT_DOUBLE_EQ(r.deflectionLimits[NAD_W_FIN][NAD_SPAN_CANTILEVER], 101);
  // Not in a version-7 block: defaults, and the NA-DE switches by the national-rules flag.
  EXPECT_EQ(r.kcrRule, 1);
  EXPECT_EQ(r.fireFlag, 1);
  EXPECT_DOUBLE_EQ(r.gammaMFire, 1.0);
  EXPECT_EQ(r.useNA20, 1);
  EXPECT_EQ(r.useNA21, 1);
  EXPECT_EQ(r.useNA816, 1);
  EXPECT_EQ(r.useNA7, 1);
  EXPECT_DOUBLE_EQ(r.kShapeFactor, 0.05);  // k_shape = 1 + 0.05 h/b <= 1.3
  EXPECT_DOUBLE_EQ(r.kShapeMax, 1.3);
  EXPECT_DOUBLE_EQ(r.gammaMClt, 1.3);

  // The same block without national rules keeps the EN values.
  std::string plain = block;
  // The first " 1\n" in the block is its second line, the national-rules flag. The equal line
  // after it, for Table NA.1, stays untouched.
  plain.replace(plain.find(" 1\n"), 3, " 0\n");
  // The record still holds 0.05, 1.3 and the four switches from the first read, so the values
  // below also prove that a new read replaces them.
  ASSERT_EQ(readBlock(*this, plain, &r, 1), 0);
  EXPECT_EQ(r.useNA20 + r.useNA21 + r.useNA816 + r.useNA7, 0);
  EXPECT_DOUBLE_EQ(r.kShapeFactor, 0.15);
  EXPECT_DOUBLE_EQ(r.kShapeMax, 2.0);
}

TEST_F(Ec5, LegacyTitleSearchStopsAtTheNextNadBlock)
{
  NadEc5Params w;
  initEc5Nad(&w);
  // 1.5 differs from the default 1.3, which makes it visible whether this body was read.
  w.gammaMSolid = 1.5;
  const std::string body = writeBlock(*this, &w);

  // The first block has no EC5 section: the reader must not take the next block's.
  const std::string text = " EC3 Parameter\n 0\n#NAD\n 18 \256B\257\n EC5 Parameter\n" + body;
  NadEc5Params r;
  std::string rest;
  // A missing section is no error: the result is 0 and the record holds the defaults with version
  // 17.
  EXPECT_EQ(readBlock(*this, text, &r, 0, &rest), 0);
  EXPECT_DOUBLE_EQ(r.gammaMSolid, 1.3);
  EXPECT_EQ(r.version, 17);
  EXPECT_EQ(rest, text) << "the stream is set back to where the search began";

  // With the title in its own block the block is read.
  EXPECT_EQ(readBlock(*this, " EC3 Parameter\n 0\n EC5 Parameter\n" + body, &r, 0), 0);
  EXPECT_DOUBLE_EQ(r.gammaMSolid, 1.5);
}

TEST_F(Ec5, FailedScanKeepsWhatWasReadAndDerivesNothing)
{
  NadEc5Params r;
  // The scan fails at the x, after the flags and the first partial factor have been taken.
  EXPECT_NE(readBlock(*this, " 12\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n 1.3 x\n", &r, 1), 0);
  EXPECT_EQ(r.version, 12);
  EXPECT_EQ(r.nationalRules, 1);
  EXPECT_EQ(r.useTableNA1, 1);
  EXPECT_EQ(r.useNA11, 1);
  // The national-rules flag was read as 1, but the switches and the k_shape values are derived
  // after a complete read, so they keep their defaults here.
  EXPECT_EQ(r.useNA20 + r.useNA21, 0);
  EXPECT_DOUBLE_EQ(r.kShapeFactor, 0.15);

  // A null stream reads nothing and marks the record unread.
  EXPECT_NE(readEc5Nad(nullptr, &r, 1), 0);
  // Version 0 replaces the 12 of the failed read, so a stale version cannot pass for a record that
  // was read.
  EXPECT_EQ(r.version, 0);
}

// compareEc5Nad returns 0 for equal and 1 for different, the reverse of the EC6 and EC9
// comparisons.
TEST(Ec5Compare, OldVersionsCountAsEqualAndFireIsNotCompared)
{
  NadEc5Params a, b;
  initEc5Nad(&a);
  initEc5Nad(&b);
  b.kmod[NAD_LDC_MEDIUM][0] = 0.75;
  EXPECT_EQ(compareEc5Nad(&a, &b), 1);
  // The k_mod difference of 0.75 against 0.80 is still there; with both versions at 9 it no longer
  // counts.
  a.version = b.version = 9;
  EXPECT_EQ(compareEc5Nad(&a, &b), 0);

  // This removes the k_mod difference and brings b back to version 17; a needs just its version
  // restored.
  initEc5Nad(&b);
  a.version = 17;
  b.gammaMFire = 1.2;
  b.fireFlag = 0;
  EXPECT_EQ(compareEc5Nad(&a, &b), 0);
  b.useTableNA1 = 1;
  EXPECT_EQ(compareEc5Nad(&a, &b), 1);
  // The switch is put back first, so that the next result of 1 can come from nationalRules alone.
  b.useTableNA1 = 0;
  b.nationalRules = 1;
  EXPECT_EQ(compareEc5Nad(&a, &b), 1);
  EXPECT_EQ(compareEc5Nad(&a, nullptr), 1);
}

TEST(Ec5Copy, CopiesEverythingButTheVersion)
{
  NadEc5Params a, b;
  initEc5Nad(&a);
  initEc5Nad(&b);
  a.gammaMSolid = 1.45;
  a.nationalRules = 1;
  // 9 differs from the 17 in a, otherwise a copied version would go unnoticed.
  b.version = 9;
  copyEc5Nad(&b, &a);
  EXPECT_EQ(b.version, 9);
  EXPECT_DOUBLE_EQ(b.gammaMSolid, 1.45);
  EXPECT_EQ(b.nationalRules, 1);
  // The destination comes first, and a null destination has to be accepted without a crash.
  copyEc5Nad(nullptr, &a);
  // The setter returns the record it was given.
  EXPECT_EQ(setEc5NationalRules(&b, 0), &b);
  EXPECT_EQ(b.nationalRules, 0);
}
