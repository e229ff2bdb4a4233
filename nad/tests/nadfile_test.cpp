// Annex files: the whole file, header names, the migration of the old defaults file, the
// ACTIV_NADNAME block and the copy for the concrete checks.
#include "nad/nadfile.h"

#include "nadfixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using NadFile = NadFixture;

// False means that the file could not be opened or that writeNadFile did not report 1. No folder
// is created, so the parent must exist.
bool writeSet(const fs::path &path, const NadParameterSet &set)
{
  FILE *fp = std::fopen(path.c_str(), "w");
  if (!fp)
    return false;
  const int ok = writeNadFile(fp, &set);
  std::fclose(fp);
  return ok == 1;
}

// Returns -1 if the file cannot be opened, which keeps that case apart from the reader's own 0.
// Callers reset the set first, because blocks missing from the file leave their records as they
// were.
int readSet(const fs::path &path, NadParameterSet *set)
{
  FILE *fp = std::fopen(path.c_str(), "r");
  if (!fp)
    return -1;
  const int ok = readNadFile(fp, set);
  std::fclose(fp);
  return ok;
}

// One block of the old defaults file: flag and name, EC2 body, EC3 and EC5 sections.
std::string oldBlock(NadFile &fx, int flag, const std::string &name, double gammaC, double gammaMSolid,
                     bool withEc5, double ec0PermanentSup = 0)
{
  // Starting from the defaults means that a block differs from them just in the values passed in,
  // so a migrated value can be traced to its argument.
  NadParameterSet set{};
  resetNadParameterSet(&set);
  set.ec2.gammaC[0] = gammaC;
  set.ec5.gammaMSolid = gammaMSolid;
  const fs::path path = fx.root / "block.txt";
  FILE *fp = std::fopen(path.c_str(), "w");
  // The bytes 256 and 257 (octal) are the quotation marks that enclose names in these data files.
  std::fprintf(fp, "#NAD\n %d \256%s\257\n", flag, name.c_str());
  writeEc2Nad(fp, &set.ec2);
  // The old layout marks its sections by title lines instead of "#EC3" or "#EC5"; this is the form
  // that the title search of the EC5 reader looks for.
  std::fprintf(fp, " EC3 Parameter\n 0\n");
  writeEc3Nad(fp, &set.ec3);
  // Without the section, the gammaMSolid argument never reaches the file, and the migrated annex
  // must fall back to the default.
  if (withEc5) {
    std::fprintf(fp, " EC5 Parameter\n");
    writeEc5Nad(fp, &set.ec5);
  }
  std::fprintf(fp, " Lastfaktoren 1\n");
  // The default argument 0 stands for a block without EC0 factors, as opposed to one that holds
  // the default factors.
  if (ec0PermanentSup > 0) {
    set.ec0.buildingPersistent[0][0] = ec0PermanentSup;
    writeEc0Factors(fp, &set.ec0);
    std::fprintf(fp, "\n");
  }
  std::fclose(fp);
  return NadFile::readText(path);
}

} // namespace

// Takes one set through writeNadFile and readNadFile, then repeats the read with CR LF line ends,
// and finally loads the file by number as a user annex.
TEST_F(NadFile, WholeFileReadsBackEqual)
{
  NadParameterSet w{};
  resetNadParameterSet(&w);
  w.flagNumber = 7;
  w.nationalRules = 1;
  setNadSetName(&w, "\231sterreich");   // code page 850: Ö
  w.ec2.nationalRules = 1;
  w.ec2.gammaC[3] = 1.2512344;          // six decimals: 1.251234
  w.ec3.part1.gammaM1 = 1.0512344;      // six decimals: 1.051234
  w.ec5.nationalRules = 1;
  w.ec5.gammaMSolid = 1.337;            // two decimals: 1.34
  w.ec5.kmod[NAD_LDC_LONG][1] = 0.7349; // 0.73
  w.ec5.deflectionLimits[NAD_W_INST][NAD_SPAN_NORMAL] = 333.3;  // 333
  ASSERT_TRUE(writeSet(root / "a.NAD", w));

  // The second set starts from the defaults and never sees w, so a changed value in it can only
  // come from the file.
  NadParameterSet r{};
  resetNadParameterSet(&r);
  ASSERT_EQ(readSet(root / "a.NAD", &r), 1);
  EXPECT_EQ(r.flagNumber, 7);
  EXPECT_EQ(r.nationalRules, 1);
  EXPECT_STREQ(r.name, "\231sterreich");
  EXPECT_DOUBLE_EQ(r.ec2.gammaC[3], 1.251234);
  EXPECT_DOUBLE_EQ(r.ec3.part1.gammaM1, 1.051234);
  EXPECT_DOUBLE_EQ(r.ec5.gammaMSolid, 1.34);
  EXPECT_DOUBLE_EQ(r.ec5.kmod[NAD_LDC_LONG][1], 0.73);
  EXPECT_DOUBLE_EQ(r.ec5.deflectionLimits[NAD_W_INST][NAD_SPAN_NORMAL], 333);

  // Just the fields that lose digits or are fixed by the national rules are replaced; the rest has
  // to match w.
  NadParameterSet expected = w;
  expected.ec2.gammaC[3] = 1.251234;
  expected.ec3.part1.gammaM1 = 1.051234;
  expected.ec5.gammaMSolid = 1.34;
  expected.ec5.kmod[NAD_LDC_LONG][1] = 0.73;
  expected.ec5.deflectionLimits[NAD_W_INST][NAD_SPAN_NORMAL] = 333;
  expected.ec2.kHsc = expected.ec2.kmHsc = 1.0;   // national rules
  EXPECT_EQ(compareEc2Nad(&r.ec2, &expected.ec2), 0);
  // The EC3 flag is made equal so that the comparison is about the factors. That the header's flag
  // reaches the records is checked on loadNadFile below.
  r.ec3.nationalRules = expected.ec3.nationalRules;
  EXPECT_EQ(compareEc3Nad(&r.ec3, &expected.ec3), 0);
  EXPECT_EQ(compareEc5Nad(&r.ec5, &expected.ec5), 0);

  // The same file with CR LF line ends.
  std::string crlf;
  // Every newline gets a carriage return in front; names and numbers must come out the same as
  // from the first file.
  for (char c : readText(root / "a.NAD")) {
    if (c == '\n')
      crlf += '\r';
    crlf += c;
  }
  writeText(root / "crlf.NAD", crlf);
  NadParameterSet fromCrlf{};
  resetNadParameterSet(&fromCrlf);
  ASSERT_EQ(readSet(root / "crlf.NAD", &fromCrlf), 1);
  EXPECT_STREQ(fromCrlf.name, r.name);
  EXPECT_EQ(compareEc2Nad(&fromCrlf.ec2, &r.ec2), 0);
  EXPECT_EQ(compareEc3Nad(&fromCrlf.ec3, &r.ec3), 0);
  EXPECT_EQ(compareEc5Nad(&fromCrlf.ec5, &r.ec5), 0);
  EXPECT_EQ(fromCrlf.ec3.part8.version, 4);

  // Loading as user annex 3 adds the user flag and hands the header's flag to every record.
  fs::create_directories(dram / "NADS");
  // User annex n is the file n.NAD in the folder NADS below DRAM, so the copy becomes annex 3.
  fs::copy_file(root / "a.NAD", dram / "NADS" / "3.NAD");
  NadParameterSet loaded{};
  resetNadParameterSet(&loaded);
  ASSERT_EQ(loadNadFile(3, nullptr, &loaded), 1);
  EXPECT_EQ(loaded.userAnnex, 1);
  // The test never set the flag in the EC3, EC6 and EC9 records of w, so these ones come from the
  // header.
  EXPECT_EQ(loaded.ec3.nationalRules, 1);
  EXPECT_EQ(loaded.ec6.nationalRules, 1);
  EXPECT_EQ(loaded.ec9.nationalRules, 1);
}

TEST_F(NadFile, LongHeaderNameIsCutTo27Characters)
{
  // Longer than the 99 characters a name in a data file may have: the rest is dropped and the
  // national-rules flag after it is still read.
  const std::string name(150, 'N');
  // After the version line and a blank line, the header holds the flag number, the quoted name and
  // the national-rules flag; no "#EC" block follows.
  writeText(root / "long.NAD", "NAD/Version 1\n\n 4 \256" + name + "\257 1\n");
  NadParameterSet r{};
  resetNadParameterSet(&r);
  ASSERT_EQ(readSet(root / "long.NAD", &r), 1);
  // The record's name is shorter than what the reader accepts: of the 150 characters, 27 are kept.
  EXPECT_EQ(std::string(r.name), std::string(27, 'N'));
  EXPECT_EQ(r.flagNumber, 4);
  EXPECT_EQ(r.nationalRules, 1);
  EXPECT_EQ(r.ec5.version, 17) << "missing blocks keep their records";
}

TEST_F(NadFile, FileWithoutTheVersionLineIsTreatedAsMissing)
{
  // The first line lacks "NAD/" in front of "Version 1", so the header behind it must not be used.
  writeText(dram / "NADS" / "1.NAD", "Version 1\n 4 \256X\257 1\n");
  NadParameterSet r{};
  resetNadParameterSet(&r);
  EXPECT_EQ(loadNadFile(1, nullptr, &r), 0);
  EXPECT_EQ(loadNadFile(2, nullptr, &r), 0);
  EXPECT_EQ(loadNadFile(0, "Standard", &r), 0);
  // The set keeps its defaults after the failed loads: the rejected file's flag 4 and name X have
  // not been taken over.
  EXPECT_EQ(r.flagNumber, 19);
  EXPECT_STREQ(r.name, "EC-Standard");
  // Number 0 selects an annex by its name; with DATA unset the load must fail quietly as well.
  unsetenv("DATA");
  EXPECT_EQ(loadNadFile(0, "Standard", &r), 0);
}

TEST_F(NadFile, SaveWritesAndDeletesUserAnnexes)
{
  fs::create_directories(dram / "NADS");
  NadParameterSet set{};
  resetNadParameterSet(&set);
  setNadSetName(&set, "Meins");
  set.ec5.kdef[0] = 0.65;
  EXPECT_EQ(saveNadFile(1, &set), 1);
  NadParameterSet r{};
  resetNadParameterSet(&r);
  ASSERT_EQ(loadNadFile(1, nullptr, &r), 1);
  EXPECT_STREQ(r.name, "Meins");
  EXPECT_DOUBLE_EQ(r.ec5.kdef[0], 0.65);
  // A null set means delete: the call reports success and the annex file is gone.
  EXPECT_EQ(saveNadFile(1, nullptr), 1);
  EXPECT_FALSE(fs::exists(dram / "NADS" / "1.NAD"));
}

// Saving has to be all or nothing: until the new content is complete, the old file must stay as it
// is, byte for byte.
TEST_F(NadFile, FailedSaveKeepsTheOldFile)
{
  fs::create_directories(dram / "NADS");
  NadParameterSet set{};
  resetNadParameterSet(&set);
  setNadSetName(&set, "Alt");
  ASSERT_EQ(saveNadFile(1, &set), 1);
  const fs::path file = dram / "NADS" / "1.NAD";
  const std::string before = readText(file);
  // The file must be clearly larger than the 512 bytes allowed below, otherwise the second save
  // would fit and nothing would fail.
  ASSERT_GT(before.size(), 1000u);

  // Writes beyond 512 bytes fail.
  setNadSetName(&set, "Neu");
  // Neither 0 nor 1, so a callback that never ran cannot be taken for a failed save.
  int saved = -1;
  std::string said;
  withFileSizeLimit(512, [&] {
    testing::internal::CaptureStdout();
    saved = saveNadFile(1, &set);
    said = testing::internal::GetCapturedStdout();
  });
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(readText(file), before);
  EXPECT_NE(said.find("Nationaler Anhang 1:"), std::string::npos) << said;
  EXPECT_NE(said.find("die bisherige Datei bleibt unverändert"), std::string::npos) << said;
  // No temporary is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dram / "NADS"), fs::directory_iterator()), 1);

  // A target that cannot be replaced (a folder in its place) fails the same way.
  fs::create_directories(dram / "NADS" / "2.NAD");
  // The capture keeps the expected error message out of the test output.
  testing::internal::CaptureStdout();
  EXPECT_EQ(saveNadFile(2, &set), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(fs::is_directory(dram / "NADS" / "2.NAD"));

  // Without the limit the save goes through.
  ASSERT_EQ(saveNadFile(1, &set), 1);
  NadParameterSet r{};
  resetNadParameterSet(&r);
  ASSERT_EQ(loadNadFile(1, nullptr, &r), 1);
  // The failed attempts leave nothing behind that blocks a later save to the same number.
  EXPECT_STREQ(r.name, "Neu");
}

TEST_F(NadFile, NonFiniteValuesAndAbsurdPartialFactorsAreRefused)
{
  NadParameterSet w{};
  resetNadParameterSet(&w);
  setNadSetName(&w, "Kaputt");
  // The six-decimal values that follow are distinctive, so searching for one in the text finds the
  // field it was written to and not a default.
  w.ec2.gammaC[0] = 1.414141;
  w.ec2.gammaC[3] = 1.25;
  w.ec2.gammaS[1] = 1.161616;
  w.ec2.alphaCc = 0.868686;
  w.ec3.part1.gammaM0 = 1.050505;
  w.ec5.gammaMNailPlates = 1.272727;
  const fs::path path = dram / "NADS" / "1.NAD";
  // This creates the path first: writeSet opens the file with fopen, which would fail if the
  // folder NADS did not exist.
  writeText(path, "");
  ASSERT_TRUE(writeSet(path, w));
  std::string text = readText(path);
  const struct { const char *written, *damaged; } damages[] = {
      {" 1.414141", " inf"}, {" 1.161616", " nan"}, {" 0.868686", " -nan"},
      {" 1.050505", " 0"}, {" 1.272727", " -1e308"}};
  // The replacements have different lengths and shift the text behind them, so each position is
  // searched anew.
  for (const auto &d : damages) {
    const size_t at = text.find(d.written);
    ASSERT_NE(at, std::string::npos) << d.written;
    text.replace(at, std::strlen(d.written), d.damaged);
  }
  writeText(path, text);

  NadParameterSet r{};
  resetNadParameterSet(&r);
  testing::internal::CaptureStdout();
  ASSERT_EQ(loadNadFile(1, nullptr, &r), 1);
  const std::string said = testing::internal::GetCapturedStdout();
  // Each refused value keeps its default, with one line.
  EXPECT_DOUBLE_EQ(r.ec2.gammaC[0], 1.5);
  // Refusal works value by value: the load succeeds, nan leaves 1.15 in place, and the fields
  // around it are read normally.
  EXPECT_DOUBLE_EQ(r.ec2.gammaS[1], 1.15);
  EXPECT_DOUBLE_EQ(r.ec2.alphaCc, 1.0);
  EXPECT_DOUBLE_EQ(r.ec3.part1.gammaM0, 1.0);
  EXPECT_DOUBLE_EQ(r.ec5.gammaMNailPlates, 1.25);
  // The values around them are read as written.
  EXPECT_DOUBLE_EQ(r.ec2.gammaC[3], 1.25);
  EXPECT_STREQ(r.name, "Kaputt");
  // Five damaged values give five lines, so no refusal is reported twice or passed over.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 5) << said;
  EXPECT_NE(said.find("Nationaler Anhang: Wert inf ungültig, der Vorgabewert 1.5 bleibt"),
            std::string::npos) << said;
  // Values that are not finite get the general message; a finite but impossible partial factor,
  // such as 0 or -1e308, is reported with its name.
  EXPECT_NE(said.find("Teilsicherheitsbeiwert gammaM0 0 ungültig, der Vorgabewert 1 bleibt"),
            std::string::npos) << said;
  EXPECT_NE(said.find("Teilsicherheitsbeiwert gammaMNailPlates -1e+308 ungültig"),
            std::string::npos) << said;

  // Never written: a set holding such a value is not saved, the file on disk stays.
  ASSERT_EQ(saveNadFile(1, &r), 1);
  // The reference for the failed saves below, each of which has to leave the file exactly like
  // this.
  const std::string good = readText(path);
  // The entry with 0.001 must stay last: its save succeeds and rewrites the file, after which the
  // content no longer equals the reference.
  const struct { double *field; double value; } bad[] = {
      {&r.ec2.gammaC[0], std::numeric_limits<double>::infinity()},
      {&r.ec2.alphaCc, std::nan("")},
      {&r.ec3.part8.gammaM3, 0.0},
      {&r.ec5.gammaMSolid, -1e308},
      {&r.ec5.gammaMClt, 0.001}};  // written with six decimals as 0.001000: kept
  for (const auto &b : bad) {
    // Each bad value is tried alone and then taken back; otherwise one left in the set would make
    // the later saves fail for the wrong reason.
    const double kept = *b.field;
    *b.field = b.value;
    testing::internal::CaptureStdout();
    const int saved = saveNadFile(1, &r);
    const std::string out = testing::internal::GetCapturedStdout();
    // Small but valid: with six decimals it stays above zero. A value like 0.0000001 would be
    // written as 0.000000, which the reader refuses for a partial factor.
    if (b.value == 0.001) {
      EXPECT_EQ(saved, 1);
    } else {
      EXPECT_EQ(saved, 0) << b.value;
      EXPECT_EQ(readText(path), good);
      EXPECT_NE(out.find("ungültige Werte"), std::string::npos) << out;
    }
    *b.field = kept;
  }
}

TEST_F(NadFile, MigrationWritesEachOldBlockOnce)
{
  // The text before the first "#NAD" belongs to no block and has to be skipped. The second block
  // has an overlong name and no EC5 section.
  writeText(dram / "NADs-EC2.DEF",
            "alte Voreinstellungen\n" + oldBlock(*this, 5, "Alpha", 1.4, 1.35, true, 1.25) +
                oldBlock(*this, 6, std::string(40, 'B'), 1.45, 1.4, false) +
                oldBlock(*this, 7, "Gamma", 1.55, 1.45, true));
  nadList();
  // Two annexes are listed even without a user folder; the three migrated blocks follow them, so
  // block 1 is at index 2 and block 3, with file number 3, at index 4.
  ASSERT_EQ(nadCount, 5);
  EXPECT_STREQ(nadNames[2], "Alpha");
  EXPECT_EQ(nadFlagNumbers[2], 5);
  EXPECT_EQ(nadNames[3], std::string(27, 'B'));
  EXPECT_STREQ(nadNames[4], "Gamma");
  EXPECT_EQ(nadFileNumbers[4], 3);

  NadParameterSet r{};
  resetNadParameterSet(&r);
  ASSERT_EQ(loadNadFile(1, nullptr, &r), 1);
  EXPECT_DOUBLE_EQ(r.ec2.gammaC[0], 1.4);
  EXPECT_DOUBLE_EQ(r.ec5.gammaMSolid, 1.35);
  EXPECT_DOUBLE_EQ(r.ec0.buildingPersistent[0][0], 1.25);
  EXPECT_EQ(r.nationalRules, 0);
  // The second block has no EC5 section: its annex starts from the defaults.
  ASSERT_EQ(loadNadFile(2, nullptr, &r), 1);
  EXPECT_DOUBLE_EQ(r.ec2.gammaC[0], 1.45);
  // Three wrong values are possible here: 1.35 left in r by annex 1, the 1.4 that was never
  // written, and 1.45 if the title search ran on into the third block.
  EXPECT_DOUBLE_EQ(r.ec5.gammaMSolid, 1.3);
  EXPECT_DOUBLE_EQ(r.ec0.buildingPersistent[0][0], 1.35);   // no EC0 factors: the defaults
  ASSERT_EQ(loadNadFile(3, nullptr, &r), 1);
  EXPECT_DOUBLE_EQ(r.ec5.gammaMSolid, 1.45);

  // A later run finds NADS and leaves everything alone, even with a block added.
  const std::string before = readText(dram / "NADS" / "1.NAD");
  writeText(dram / "NADs-EC2.DEF", readText(dram / "NADs-EC2.DEF") +
                                       oldBlock(*this, 8, "Delta", 1.5, 1.3, true));
  // Forgets the module's state, so that nadList goes through its start-up steps again as in a new
  // run.
  resetNadModule();
  nadList();
  // The existing NADS folder is the mark that the migration is done, so the block Delta does not
  // become a fourth annex.
  EXPECT_EQ(nadCount, 5);
  EXPECT_FALSE(fs::exists(dram / "NADS" / "4.NAD"));
  EXPECT_EQ(readText(dram / "NADS" / "1.NAD"), before);
}

TEST_F(NadFile, MigrationReportsAMissingOrUnusableUserFolder)
{
  unsetenv("DRAM");
  testing::internal::CaptureStdout();
  nadList();
  // Listing goes on after the message, and the two annexes that do not depend on the user folder
  // remain.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");
  EXPECT_EQ(nadCount, 2);

  // A folder that is named but does not exist is told apart from a missing variable by its own
  // error number.
  setenv("DRAM", (root / "no" / "such" / "folder").c_str(), 1);
  testing::internal::CaptureStdout();
  Safeguard_Proper_Version();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 2\n");
}

TEST_F(NadFile, ActiveNameBlockSelectsTheAnnex)
{
  writeUserAnnexHeader(1, 3, "Projektwerte");
  setActiveNadByName("Projektwerte");
  const fs::path path = root / "choice.txt";
  FILE *fp = std::fopen(path.c_str(), "w");
  writeActiveNad(fp);
  // Stands for the data that follow the block in a real file; the comparison below shows where the
  // block ends.
  std::fprintf(fp, "0\n");
  std::fclose(fp);
  EXPECT_EQ(readText(path), "\n\nACTIV_NADNAME\n\256Projektwerte\257\n0\n");

  // Selects another annex first, so that the name can only come back through the block.
  setActiveNadByName("EC-Standardparameter");
  fp = std::fopen(path.c_str(), "r");
  readActiveNad(fp);
  std::fclose(fp);
  EXPECT_STREQ(currentNadName(), "Projektwerte");
  EXPECT_EQ(activeNadSet.userAnnex, 1);

  // Without the block, or with an empty name: "Deutschland".
  for (const char *text : {"nichts\n", "ACTIV_NADNAME\n\256\257\n"}) {
    // The selection starts away from "Deutschland", so that the fallback shows as a change.
    setActiveNadByName("Projektwerte");
    fp = streamOf(text);
    readActiveNad(fp);
    std::fclose(fp);
    EXPECT_STREQ(currentNadName(), "Deutschland") << text;
  }
}

TEST_F(NadFile, Ec2CopyForTheCheckRunHoldsTheActiveSet)
{
  NadParameterSet set{};
  resetNadParameterSet(&set);
  setNadSetName(&set, "Beton");
  set.ec2.gammaC[0] = 1.6;
  fs::create_directories(dram / "NADS");
  saveNadFile(1, &set);
  setActiveNadByName("Beton");

  const std::string base = (root / "Bauteil95_01").string();
  // The base name is extended by _EC2.NAD, and the result is a complete annex file that
  // readNadFile can read.
  ASSERT_EQ(writeNadEc2File(base.c_str()), 1);
  NadParameterSet r{};
  resetNadParameterSet(&r);
  ASSERT_EQ(readSet(base + "_EC2.NAD", &r), 1);
  EXPECT_STREQ(r.name, "Beton");
  EXPECT_DOUBLE_EQ(r.ec2.gammaC[0], 1.6);
  // A folder that does not exist makes the call return 0.
  EXPECT_EQ(writeNadEc2File((root / "no" / "x").c_str()), 0);
}

TEST_F(NadFile, AllSixBlocksReadBackAndMissingOnesKeepTheDefaults)
{
  NadParameterSet w{};
  resetNadParameterSet(&w);
  w.ec0.buildingPsi[6][3] = 0.45;
  w.ec0.railAlpha[1] = 0.65;
  w.ec6.gammaMMasonryAcc = 1.25;
  w.ec9.gammaM1 = 1.2;
  w.ec9.constantC = 1.1;
  ASSERT_TRUE(writeSet(root / "all.NAD", w));
  const std::string text = readText(root / "all.NAD");
  // The two newlines in front tie each search to the start of a block; the order of the positions
  // is the order in which the blocks must be written.
  const size_t at[] = {text.find("\n\n#EC0\n"), text.find("\n\n#EC2\n"), text.find("\n\n#EC3\n"),
                       text.find("\n\n#EC5\n"), text.find("\n\n#EC6\n"), text.find("\n\n#EC9\n")};
  for (size_t i = 0; i < std::size(at); ++i) {
    ASSERT_NE(at[i], std::string::npos) << i;
    if (i > 0) {
      EXPECT_LT(at[i - 1], at[i]) << i;
    }
  }

  NadParameterSet r{};
  resetNadParameterSet(&r);
  // Neither the default nor the written value, so the comparison below fails unless the block
  // replaces it.
  r.ec6.gammaMMasonry = 9;
  ASSERT_EQ(readSet(root / "all.NAD", &r), 1);
  // The return values differ by record: 0 means equal for EC0, EC2, EC3 and EC5, but 1 means equal
  // for EC6 and EC9.
  EXPECT_EQ(compareEc0Nad(&r.ec0, &w.ec0), 0);
  EXPECT_EQ(compareEc2Nad(&r.ec2, &w.ec2), 0);
  EXPECT_EQ(compareEc3Nad(&r.ec3, &w.ec3), 0);
  EXPECT_EQ(compareEc5Nad(&r.ec5, &w.ec5), 0);
  EXPECT_EQ(compareEc6Nad(&r.ec6, &w.ec6), 1);
  EXPECT_EQ(compareEc9Nad(&r.ec9, &w.ec9), 1);
  EXPECT_EQ(r.ec0.version, 5);

  // A file of the earlier form (only "#EC2", "#EC3", "#EC5"): EC0, EC6 and EC9 keep the defaults.
  std::string older = text.substr(0, at[0]) + text.substr(at[1], at[4] - at[1]);
  // The text now consists of the header up to "#EC0" and the stretch from "#EC2" to just before
  // "#EC6".
  writeText(root / "older.NAD", older);
  NadParameterSet o{};
  resetNadParameterSet(&o);
  ASSERT_EQ(readSet(root / "older.NAD", &o), 1);
  NadParameterSet d{};
  resetNadParameterSet(&d);
  // The changed EC0, EC6 and EC9 values of w are compared against fresh defaults, so any value
  // still taken from those blocks would show.
  EXPECT_EQ(compareEc0Nad(&o.ec0, &d.ec0), 0);
  EXPECT_EQ(compareEc6Nad(&o.ec6, &d.ec6), 1);
  EXPECT_EQ(compareEc9Nad(&o.ec9, &d.ec9), 1);
  EXPECT_EQ(compareEc5Nad(&o.ec5, &w.ec5), 0);
}
