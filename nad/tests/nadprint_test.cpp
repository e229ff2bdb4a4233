// Print-list tables of the EC0, EC6 and EC9 records of the active annex.
#include "nad/naddisplay.h"
#include "nad/nadprint.h"

#include "nadfixture.h"

#include <algorithm>
#include <vector>

namespace {

using NadPrint = NadFixture;

// Captures what a table printer writes to its stream. The printers take their data from the annex
// module, so a test first sets the records, the annex name and the display application, and then
// passes just the function. The printer's return value is dropped, so a test that needs it calls
// the printer itself, as the EC5 test does with nullptr.
template <typename F>
std::string printed(F print)
{
  char *text = nullptr;
  size_t size = 0;
  FILE *fp = open_memstream(&text, &size);
  print(fp);
  // Closing comes before text and size are used: a memory stream guarantees both only after a
  // flush or close. The buffer stays allocated after the close and belongs to the caller.
  std::fclose(fp);
  // Built from pointer and size, so a zero byte in the output would stay in the result and show up
  // in the comparison. The copy has to be made before the buffer is freed.
  std::string s(text, size);
  std::free(text);
  return s;
}

} // namespace

// Compares the whole output, so a change of column width, row order or a control line shows up as
// well as a changed factor. The umlauts and symbols are 8-bit codes written as octal escapes. Such
// an escape ends after three digits, while a hexadecimal one would swallow a following letter such
// as the c in "Br\201cken".
TEST_F(NadPrint, Ec9TableOfTheDefaults)
{
  initEc9Nad(getEc9Nad());
  const std::string expected =
      "#SETFLAGS\n 896\n\n#RESERVESPACE\n 6\n"
      "#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSCM\n 1 -0.4\n"
      "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
      " Kapitel      Wert                          Bedeutung\n"
      " 6.1.3(1)     Teilsicherheitsbeiwerte f\201r   Querschnitte / Bauteile \n"
      "              \300\316\\M0\316r     = 1.10                Querschnittsversagen                    \n"
      "              \300\316\\M1\316r     = 1.10                Stabilit\204tsversagen                     \n"
      "              \300\316\\M2\316r     = 1.25                Bruchversagen infolge Zug               \n"
      " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
      "              C       = 1.20                Konstante, ANMERKUNG 2                  \n"
      " 8.1.1(2)     Teilsicherheitsbeiwerte f\201r   Anschl\201sse\n"
      "              \300\316\\Mp\316r     = 1.25                Bolzenverbindungen                      \n"
      "              \300\316\\Mw\316r     = 1.25                Schwei\341verbindungen                     \n"
      "              \300\316\\Ms,ser\316r = 1.10                Gleitwiderstand im GZ d. Gebrauchst.    \n"
      "              \300\316\\Ms,ult\316r = 1.25                Gleitwiderstand im GZ d. Tragf.         \n"
      "              \300\316\\Ma\316r     = 3.00                Geklebte Verbindungen                   \n"
      "              \300\316\\Mp,ser\316r = 1.00                Bolzen im GZ d. Gebrauchst.             \n"
      "\n#END_OF_TEXT\n";
  EXPECT_EQ(printed(printEc9Nad), expected);
}

// Switches the application between three prints of the same record. The rows for accidental and
// earthquake situations (1.30 and 1.20) come and go, while the rows with 1.50 and 1.00 stay in all
// three.
TEST_F(NadPrint, Ec6TableBySwitches)
{
  // The digits in the file name are the application number chosen below: APP0100.DEF belongs to
  // 100 and APP0095.DEF to 95. The two files lie in different subfolders of EXEC, so the scan has
  // to look into both.
  writeText(root / "EXEC" / "p" / "APP0100.DEF", "#NADS 5\n");
  writeText(root / "EXEC" / "q" / "APP0095.DEF", "#NADS 5\n");
  setenv("EXEC", (root / "EXEC").c_str(), 1);
  // The files must exist and EXEC must point to their folder before this scan, because the
  // application numbers set further down rely on what it finds.
  scanAppNadDefinitions();
  setCurrentNad("Deutschland");
  initEc6NadNational(getEc6Nad());
  const std::string head =
      "#SETFLAGS\n 896\n\n#RESERVESPACE\n 6\n"
      "#SHOWTABLE\n1 1 0\n Ausgew\204hlte Bemessungsparameter des nationalen Anhangs\n"
      " Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSCM\n 1 -0.4\n"
      "#SHOWTABLE\n0 0 1\n EC 6 (2.13)\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSCM\n 1 -0.4\n"
      "#SETMARGINSCM\n 1 0 0\n"
      "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
      " Kapitel      Wert                          Bedeutung\n"
      " 2.4.3                                      Teilsicherheitsbeiwerte f\201r Mauerwerk\n"
      "                                            im Grenzzustand der Tragf\204higkeit f\201r die\n"
      "              \300\316\\M\316r = 1.50                     - st\204ndige und vor\201bergehende "
      "Bemessungssituation\n";
  // Kept apart from head and tail because these are the rows that depend on the application. The
  // full table is head + accidental + tail, the short one head + tail, so both expectations share
  // the same fixed text.
  const std::string accidental =
      "              \300\316\\M\316r = 1.30                     - au\341ergew\224hnliche "
      "Bemessungssituation\n"
      "              \300\316\\M\316r = 1.20                     - Erdbeben-Bemessungssituation\n";
  const std::string tail =
      " 2.4.4        \300\316\\M\316r = 1.00                     im Grenzzustand der "
      "Gebrauchstauglichkeit\n#END_OF_TEXT\n";
  // No application chosen: all four factors.
  setNadDisplayApplication(0);
  EXPECT_EQ(printed(printEc6Nad), head + accidental + tail);
  // Applications without rule strings: all four for 100 and 94, else 2.4.3 and 2.4.4 only.
  setNadDisplayApplication(100);
  EXPECT_EQ(printed(printEc6Nad), head + accidental + tail);
  setNadDisplayApplication(95);
  EXPECT_EQ(printed(printEc6Nad), head + tail);
  // NadFixture sets DATA and DRAM but knows nothing of EXEC, so the test removes the variable
  // itself. Left in place, it would name a folder that is deleted with the temporary directory.
  unsetenv("EXEC");
}

// Checks selected passages in their order instead of the whole text. The test sets no annex, so
// the name "Deutschland" in the first passage comes from the start state that the fixture gives
// the module.
TEST_F(NadPrint, Ec0TablesOfTheDefaults)
{
  const std::string text = printed(printEc0Factors);
  const std::string parts[] = {
      "#SHOWTABLE\n1 1 0\n Lastfaktoren (Hochbau) des nationalen Anhangs\n Deutschland\n",
      " st\204ndige Lasten                    1.35  1.00\n",
      "#SETMARGINSCM\n 65537 9.5 0\n",
      " au\341ergew\224hnliche Einwirkungen      1.00  1.00\n",
      " Erdbeben                           1.00  1.00\n",
      " Schnee/Eis bis 1000 m \201.NN" + std::string(15, ' ') + " 0.50  0.20  0.00  0.50\n",
      " Lastfaktoren (Br\201ckenbau) des nationalen Anhangs\n",
      " Temperatur                             1.50  0.00\n",
      "#SETMARGINSCM\n 65537 9 0\n",
      " LM 71                               0.80   a    0.00\n",
      " \232berschreitung der Verkehrslasten \n",
      " \316Ha\316r 0.80 wenn nur 1 Gleis belastet wird\n",
      "    0.60 wenn 3 oder mehrere Gleise gleichzeitig\n",
  };
  size_t at = 0;
  // Looks for each passage from the start of the one found before, which checks the order along
  // with the presence. A missing passage leaves the start position as it was, so the remaining
  // ones are still searched for and reported on their own.
  for (const std::string &part : parts) {
    const size_t found = text.find(part, at);
    EXPECT_NE(found, std::string::npos) << NadFixture::readable(part);
    if (found != std::string::npos)
      at = found;
  }
  // Bridge row 12 "Bauausf\201hrung" is not printed.
  EXPECT_EQ(text.find("\n Bauausf\201hrung "), std::string::npos);
  // The closing control lines are 37 characters long: 14 for "#SETMARGINSCM" with its line end, 7
  // for " 1 0 0" and 16 for "#RESETMAXMARGIN". Changing the expected text means changing this
  // number too.
  EXPECT_EQ(text.substr(text.size() - 37), "#SETMARGINSCM\n 1 0 0\n#RESETMAXMARGIN\n");

  // The load factors belong to a print list only with annex checks.
  EXPECT_EQ(printed(printNadLoadFactors), "");
  // Reports one check of type 261 and none of any other type. That is enough for
  // printNadLoadFactors to give the same text as printEc0Factors, where without a counter it wrote
  // nothing.
  setNadCheckCounter([](int type) { return type == 261 ? 1 : 0; });
  EXPECT_EQ(printed(printNadLoadFactors), text);
  setNadCheckCounter(nullptr);
}

// ---- EC2, EC3 and EC5 tables -------------------------------------------------------------------

namespace {

// Application definitions in a temporary EXEC folder, read anew by the display options.
class NadTables : public NadFixture {
public:
  // Runs even when an ASSERT has ended the test body early, so the counter and EXEC do not leak
  // into the next test. GoogleTest calls just this override, so the base version has to be called
  // here to reset the module and remove the temporary folder.
  void TearDown() override
  {
    setNadCheckCounter(nullptr);
    unsetenv("EXEC");
    NadFixture::TearDown();
  }
  // "#NADS" with the given rest; rules gives the rule string of one Eurocode (others "0").
  void define(int number, const std::string &nads)
  {
    // The usual name needs 12 bytes with its terminating zero. The number is padded to four
    // digits, so 94 gives APP0094.DEF.
    char name[16];
    std::snprintf(name, sizeof name, "APP%04d.DEF", number);
    // The folder name carries the number without padding, for example app94/APP0094.DEF. Defining
    // the same number again overwrites its file, which the EC2 section test uses to give
    // application 114 a rule string later on.
    writeText(root / "EXEC" / ("app" + std::to_string(number)) / name, "#NADS " + nads + "\n");
  }
  // Writes "-1" and then a line of ten strings, where the index of a string is the number of its
  // Eurocode. Rule "101" for Eurocode 5 gives "0 0 0 0 0 101 0 0 0 0", so the number must lie
  // between 0 and 9 for the rule to be written at all.
  void defineRules(int number, int eurocode, const std::string &rule)
  {
    std::string strings;
    for (int i = 0; i < 10; ++i)
      strings += (i == eurocode ? rule : "0") + " ";
    define(number, "-1\n" + strings);
  }
  // Call this after the definition files are written and before an application is chosen. The
  // display options are reset before the scan, so a test can change a file and call this again to
  // work with the new content.
  void readDefinitions()
  {
    setenv("EXEC", (root / "EXEC").c_str(), 1);
    resetNadDisplayOptions();
    scanAppNadDefinitions();
  }
  // Turns the flags a selector sets into the list of positions that are on, in ascending order, so
  // the expected lists must be ascending too. N is part of the selector's parameter type: a call
  // with the wrong number of sections does not compile.
  template <size_t N>
  static std::vector<int> onPositions(void (*select)(int (&)[N]))
  {
    // Not initialised, so the selector has to write all N elements. One it left out would be read
    // below with an undefined value.
    int shown[N];
    select(shown);
    std::vector<int> on;
    for (size_t i = 0; i < N; ++i)
      if (shown[i])
        on.push_back(static_cast<int>(i));
    return on;
  }
  // Lists 0 to n-1 without the given positions: allBut(9, {7, 8}) is 0 to 6, and an empty list
  // gives all n. The result is ascending, like that of onPositions, so the two can be compared
  // directly.
  static std::vector<int> allBut(int n, std::initializer_list<int> off)
  {
    std::vector<int> on;
    for (int i = 0; i < n; ++i)
      if (std::find(off.begin(), off.end(), i) == off.end())
        on.push_back(i);
    return on;
  }
};

// The annex table of the EC5 defaults up to the material group "Nagelplatten".
const std::string kEc5AnnexTableDefaults =
      "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
      " 2.3.1.2(2)P  Tabelle NA.1 nicht anwenden   Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n"
      "\n"
      " 2.4.1                                      Teilsicherheitsbeiwerte\n"
      " Tab. 2.3     \300\316\\M\316r = 1.30                     Vollholz\n"
      "              \300\316\\M\316r = 1.30                     Brettschichtholz\n"
      "              \300\316\\M\316r = 1.30                     Brettsperrholz\n"
      "              \300\316\\M\316r = 1.20                     LVL, Sperrholz, OSB\n"
      "              \300\316\\M\316r = 1.30                     Spanplatten\n"
      "              \300\316\\M\316r = 1.30                     Harte Faserplatten\n"
      "              \300\316\\M\316r = 1.30                     Mittelharte Faserplatten\n"
      "              \300\316\\M\316r = 1.30                     MDF-Faserplatten\n"
      "              \300\316\\M\316r = 1.30                     Weiche Faserplatten\n"
      "              \300\316\\M\316r = 1.30                     Verbindungen\n"
      "              \300\316\\M\316r = 1.25                     Nagelplatten\n";

bool contains(const std::string &text, const std::string &part)
{
  return text.find(part) != std::string::npos;
}

} // namespace

// Covers three ways to a selection: application 0 shows all 33 sections, applications defined with
// "5" get a selection that depends on their number, and a rule string switches positions one by
// one. Number 999 shows what an application without a selection of its own gets: 0, 2 and 30.
TEST_F(NadTables, Ec2SectionsFollowTheApplication)
{
  define(94, "5");
  define(114, "5");
  define(999, "5");
  // Thirty ones followed by "001" make 33 characters, one for each section: 0 to 29 on, 30 and 31
  // off, 32 on. With both 30 and 31 off, the selection puts one of them back, and which one
  // depends on the application.
  defineRules(214, 2, std::string(30, '1') + "001");
  defineRules(500, 2, std::string(30, '1') + "001");
  // Ten characters cover positions 0 to 9. The string says nothing about 10 to 32, and the
  // expected list shows those off except for 30.
  defineRules(501, 2, "1111111111");
  readDefinitions();
  // 214 stands for 114 with rule strings: the definition file names the number.
  const struct {
    int application;
    std::vector<int> on;
  } cases[] = {
      {0, allBut(33, {})},
      {94, {0, 1, 2, 3, 4, 8, 18, 25, 26, 30}},
      {114, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}},
      {999, {0, 2, 30}},
      {500, allBut(33, {31})},              // 30 and 31 off: 30 comes back
      {501, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 30}},  // beyond the string: off, then 30 on
  };
  for (const auto &c : cases) {
    setNadDisplayApplication(c.application);
    EXPECT_EQ(onPositions<33>(selectEc2Sections), c.on) << c.application;
  }
  // A rule string switching off 30 and 31 gives 31 to the bridge application 114.
  resetNadModule();
  // Replaces the "5" written for 114 above with the rule string of application 500. The outcome
  // differs in one place: 500 gets position 30 back and leaves 31 off, while 114 gets 31 and
  // leaves 30 off.
  defineRules(114, 2, std::string(30, '1') + "001");
  readDefinitions();
  setNadDisplayApplication(114);
  EXPECT_EQ(onPositions<33>(selectEc2Sections), allBut(33, {30}));
}

// Checks the EC5 and EC3 selections side by side because the same definition drives both.
// Application 999 shows that they fall back differently when the number has no selection of its
// own: EC5 shows all 9 sections, EC3 none.
TEST_F(NadTables, Ec5AndEc3SectionsFollowTheApplication)
{
  for (int application : {74, 220, 242, 100, 151, 150, 34, 154, 999})
    define(application, "5");
  // Application 300 has a rule for EC5 alone and 301 one for EC3 alone; the other Eurocode keeps
  // the string "0". That string counts as no rule and shows all sections. It is not read as
  // position 0 switched off.
  defineRules(300, 5, "101");
  defineRules(301, 3, "1001");
  defineRules(302, 5, "111111111");  // rule strings, none for EC3
  readDefinitions();
  // In the rows with a rule, the characters map straight to positions: "101" gives 0 and 2 for
  // EC5, and "1001" gives 0 and 3 for EC3.
  const struct {
    int application;
    std::vector<int> ec5, ec3;
  } cases[] = {
      {0, allBut(9, {}), allBut(11, {})},
      {74, {7}, {}},
      {220, allBut(9, {7, 8}), {}},
      {242, allBut(9, {7}), {0, 4}},
      {100, allBut(9, {}), {}},
      {151, allBut(9, {}), {0, 1, 4, 5}},
      {150, allBut(9, {}), {0, 1, 2, 3}},
      {34, allBut(9, {}), {0, 4}},
      {154, allBut(9, {}), {0, 1, 2, 6}},
      {999, allBut(9, {}), {}},
      {300, {0, 2}, allBut(11, {})},
      {301, allBut(9, {}), {0, 3}},
      {302, allBut(9, {}), allBut(11, {})},
  };
  for (const auto &c : cases) {
    setNadDisplayApplication(c.application);
    EXPECT_EQ(onPositions<9>(selectEc5Sections), c.ec5) << c.application;
    EXPECT_EQ(onPositions<11>(selectEc3Sections), c.ec3) << c.application;
  }
}

// Pins the full text for an application with few sections. Just the building table appears,
// without the fire and bridge tables that the next test prints through their own functions.
TEST_F(NadTables, Ec2TablesOfApplication94)
{
  define(94, "5");
  readDefinitions();
  initEc2Nad(getEc2Nad());
  setCurrentNad("EC-Standardparameter");
  setNadDisplayApplication(94);
  const std::string expected =
      "#SETFLAGS\n 896\n\n#RESERVESPACE\n 6\n"
      "#SHOWTABLE\n1 1 0\n Ausgew\204hlte Bemessungsparameter des nationalen Anhangs\n EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSCM\n 1 -0.4\n"
      "#SHOWTABLE\n0 0 1\n EN 1992-1-1 (EC 2, Hochbau), NA EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSCM\n 1 -0.4\n"
      "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
      " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\201r Beton und Betonstahl\n"
      "              \300\316\\c\316r = 1.50   \300\316\\s\316r = 1.15         st\204ndige und vor\201bergehende Bemessungssituation\n"
      "              \300\316\\c\316r = 1.50   \300\316\\s\316r = 1.15         Bemessungssituation f\201r Erm\201dung\n"
      "              \300\316\\c\316r = 1.50   \300\316\\s\316r = 1.15         Bemessungssituation f\201r Erdbeben\n"
      "              \300\316\\c\316r = 1.20   \300\316\\s\316r = 1.00         au\341ergew\224hnliche Bemessungssituation\n"
      " 2.4.2.4(2)   \300\316\\c\316r = 1.00   \300\316\\s\316r = 1.00         Grenzzustand der Gebrauchstauglichkeit\n"
      " 3.1.6(1)P    \340\316\\cc\316r = 1.00                    Abminderungsbeiwert f\201r die Betondruckfestigkeit\n"
      " 3.1.6(2)P    \340\316\\ct\316r = 1.00                    Abminderungsbeiwert f\201r die Betonzugfestigkeit\n"
      " 5.8.3.1(1)   \305\316\\lim\316r = 10.78 / n\316/1/2\316r           Grenzwert der Schlankheit f\201r Einzeldruckglieder\n"
      " 7.3.4(3)     k\316\\3\316r = 3.40                     Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"
      "                                                   abgeschlossenem Rissbild\n"
      "              k\316\\4\316r = 0.425                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"
      "                                                   abgeschlossenem Rissbild\n"
      " 9.5.2(2)     A\316\\s,min\316r = 0.100 N\316\\Ed\316r/f\316\\yd\316r\n                     \362 0.002 A\316\\c\316r             Mindestbewehrung f\201r St\201tzen [cm\375]\n"
      " 9.6.2(1)     A\316\\s,vmin\316r = 0.002 A\316\\c\316r            Vertikale Mindestbewehrung f\201r W\204nde [cm\375]\n"
      " 11.3.5(1)    \340\316\\lcc\316r = 0.85                   Leichtbeton: Abminderungsbeiwert f\201r die Betondruckfestigkeit\n"
      " 11.3.5(2)    \340\316\\lct\316r = 0.85                   Leichtbeton: Abminderungsbeiwert f\201r die Betonzugfestigkeit\n"
      "#END_OF_TEXT\n";
  // The text after the << is evaluated only when the comparison fails, so the second print costs
  // nothing in a passing run. It repeats the output with octal escapes, which can be compared with
  // the literals above.
  EXPECT_EQ(printed(printEc2Nad), expected) << readable(printed(printEc2Nad));
}

// Works on one record from start to end: r points to the record the printers read, so an
// assignment shows in the next print. The steps build on each other, and a value set early still
// holds further down unless it is set again.
TEST_F(NadTables, Ec2LinesFollowFormSwitchesAndNationalRules)
{
  NadEc2Params *r = getEc2Nad();
  initEc2Nad(r);
  setNadDisplayApplication(0);
  // Written outside the test's temporary folder, so it is still there after TearDown. Each run
  // replaces it.
  writeText("/tmp/nadec2print.pvl", printed(printEc2Nad));  // for a look in the print-list viewer
  // National rules with every formula form: the national annex gives these rules.
  setEc2NationalRules(r, 1);
  std::string text = printed(printEc2NadBuilding);
  for (const char *line :
       {" 5.8.3.1(1)   \305\316\\lim\316r s. NA-DE                 Grenzwert",
        " 9.2.1.1(1)   A\316\\s,min\316r s. NA-DE               Mindestbewehrung f\201r Balken",
        " 9.2.2(5)     \313\316\\w,min\316r s. NA-DE               Mindestbewehrungsgrad",
        " 9.6.2(1)     A\316\\s,vmin\316r s. NA-DE              Vertikale",
        " 12.6.3(2)    k\316\\p\316r s. NA-DE                   unbew.Beton"})
    EXPECT_TRUE(contains(text, line)) << readable(line);
  // The value forms; k_p keeps "s. NA-DE" under national rules whatever the switches.
  r->lambdaLimForm = r->asMinBeamForm = r->rhoWMinForm = r->asVminWallForm = 1;
  r->asMinColumnForm = r->vMinForm = 1;
  r->lambdaLim = 25;
  r->asMinBeamFactor = 0.26;
  // Has one digit more than the line shows: printed with three decimals, 0.0016 appears as 0.002
  // in the expected text.
  r->rhoWMin = 0.0016;
  r->asVminWallFactor = 0.15;
  r->vMin = 0.035;
  text = printed(printEc2NadBuilding);
  for (const char *line :
       {" 5.8.3.1(1)   \305\316\\lim\316r = 25.00                  Grenzwert",
        " 9.2.1.1(1)   A\316\\s,min\316r = 0.26  cm\375            Mindestbewehrung",
        " 9.2.2(5)     \313\316\\w,min\316r = 0.002                Mindestbewehrungsgrad",
        " 9.6.2(1)     A\316\\s,vmin\316r = 0.15                Vertikale",
        " 9.5.2(2)     A\316\\s,min\316r = 0.10         \n                     \362 0.002",
        "              \307\316\\min\316r = 0.035                  \n",
        " 12.6.3(2)    k\316\\p\316r s. NA-DE"})
    EXPECT_TRUE(contains(text, line)) << readable(line);
  // Without national rules the formulas with their coefficients.
  setEc2NationalRules(r, 0);
  // The stored numbers stay as they were; form 2 prints them as coefficients of a formula. The 25
  // that stood alone under form 1 becomes 25.00 / n to the power 1/2, and 0.26 now multiplies
  // f_ctm/f_yk b_t d.
  r->lambdaLimForm = r->asMinBeamForm = r->vMinForm = 2;
  text = printed(printEc2NadBuilding);
  EXPECT_TRUE(contains(text, " 5.8.3.1(1)   \305\316\\lim\316r = 25.00 / n\316/1/2\316r"));
  EXPECT_TRUE(contains(text, " 9.2.1.1(1)   A\316\\s,min\316r =  0.26 f\316\\ctm\316r/f\316\\yk\316r b\316\\t\316r d\n"
                             "                     \362 0.0013 b\316\\t\316r d          Mindestbewehrung"));
  EXPECT_TRUE(contains(text, " 12.6.3(2)    k\316\\p\316r = 1.50 "));
  // No lower bound line at 0.0001 or below.
  for (double bound : {0.0, 0.0001}) {
    // The column form is still 1 from above, so the line shows 0.10 without a formula. With the
    // bound line gone, the description moves up into the line of the value.
    r->asMinColumnLowerBound = bound;
    text = printed(printEc2NadBuilding);
    EXPECT_TRUE(contains(text, " 9.5.2(2)     A\316\\s,min\316r = 0.10                 Mindestbewehrung f\201r St\201tzen"))
        << bound;
    // Both bounds would print as 0.000 with three decimals, so this one search covers them. It
    // does not hit the beam row, whose bound of 0.0013 is still in the text.
    EXPECT_FALSE(contains(text, "\362 0.000")) << bound;
  }

  // Fire table: steel class X and the two forms of the thermal conductivity.
  r->steelClassFire = 1;
  // Form 1 refers to the design options instead of giving a formula. Form 2, set further down,
  // prints the interpolation between lower and upper limit with the factor, 0.25 as 0.250, and the
  // reference must then be gone.
  r->lambdaCForm = 1;
  text = printed(printEc2NadFire);
  EXPECT_TRUE(contains(text, " EN 1992-1-2 (EC 2, Brandfall)\n"));
  EXPECT_TRUE(contains(text, " 3.2.3(5)     Klasse X (Tabelle 3.2b)       Betonstahl-Klasse"));
  EXPECT_TRUE(contains(text, "              s. Bemessungsoptionen         \305\316\\co\316r oberer Grenzwert"));
  r->steelClassFire = 0;
  r->lambdaCForm = 2;
  r->lambdaCFactor = 0.25;
  text = printed(printEc2NadFire);
  EXPECT_TRUE(contains(text, " Klasse N (Tabelle 3.2a) "));
  EXPECT_TRUE(contains(text, " 3.3.3(1)     \305\316\\c\316r = \305\316\\cu\316r + 0.250 (\305\316\\co\316r-\305\316\\cu\316r)    thermische"));
  EXPECT_FALSE(contains(text, "s. Bemessungsoptionen"));

  // Bridge table: the bridge fields in the building rows' lines.
  r->bridgeVMinForm = 1;
  // Differs on purpose from the building value 0.035 set earlier, so finding 0.045 proves that the
  // bridge table reads its own field.
  r->bridgeVMin = 0.045;
  r->bridgeK1Shear = 0.12;
  r->bridgeAsMinColumnForm = 2;
  r->bridgeAsMinColumnFactor = 0.15;
  // The building bound still has the 0.0001 of the loop above, at which no bound line is printed.
  // The line with 0.003 can therefore come from the bridge field alone.
  r->bridgeAsMinColumnLowerBound = 0.003;
  text = printed(printEc2NadBridges);
  EXPECT_TRUE(contains(text, " EN 1992-2 (EC 2, Betonbr\201cken)\n"));
  EXPECT_TRUE(contains(text, " 6.2.2(101)   C\316\\Rd,c\316r ="));
  EXPECT_TRUE(contains(text, "              \307\316\\min\316r = 0.045                  \n"
                             "              k\316\\1\316r = 0.12                     \n"));
  EXPECT_TRUE(contains(text, " 9.5.2(2)     A\316\\s,min\316r = 0.150 N\316\\Ed\316r/f\316\\yd\316r\n"
                             "                     \362 0.003 A\316\\c\316r             Mindestbewehrung"));
}

// Shows the EC5 output of an application with a narrow selection: the annex table and the crack
// factor table, without the title and the tables for the German rules. The rows after
// "Nagelplatten" are missing too; they appear in the next test, with national rules.
TEST_F(NadTables, Ec5TablesOfApplication74)
{
  define(74, "5");
  readDefinitions();
  initEc5Nad(getEc5Nad());
  setNadDisplayApplication(74);
  const std::string expected =
      "#SETFLAGS\n 896\n\n#SETMARGINSCM\n 1 0 0\n#RESERVESPACE\n 6\n"
      + kEc5AnnexTableDefaults +
      "\n"
      "\n"
      "#END_OF_TEXT\n"
      "#SHOWTABLE\n0 1 2\n Rissfaktor\n Rissfaktor k\316\\cr\316r zur Festlegung der effektiven Querschnittsbreite\n bei der Ermittlung der Schubspannungen aus Querkraft\n0 0 -1 -1 0\n"
      " k\316\\cr\316r = 0.67   f\201r Voll- und Brettschichtholz\n"
      " k\316\\cr\316r = 1.00   sonst                         \n"
      "\n"
      "#END_OF_TEXT\n";
  EXPECT_EQ(printed(printEc5Nad), expected) << readable(printed(printEc5Nad));
  EXPECT_EQ(printEc5Nad(nullptr), 0);  // no print-list file: nothing written
}

TEST_F(NadTables, Ec5TablesOfTheGermanRules)
{
  NadEc5Params *r = getEc5Nad();
  initEc5Nad(r);
  setCurrentNad("Deutschland");
  // Follows initEc5Nad, which fills the record with the defaults, and precedes the three single
  // settings below. Keep this order, so that neither call can overwrite a setting the expected
  // text depends on.
  setEc5NationalRules(r, 1);
  r->kcrRule = 2;
  // With this and the next switch on, the rows marked (NA.20) and (NA.7) state a reduction and a
  // larger drill hole. The rows (NA.21) and (NA.8.1.6), whose switches the test leaves alone, say
  // "Keine" and "keine".
  r->useNA20 = 1;
  r->useNA7 = 1;
  setNadDisplayApplication(0);
  const std::string expected =
      "#SETFLAGS\n 896\n\n#SETMARGINSCM\n 1 0 0\n#RESERVESPACE\n 6\n"
      "#SHOWTABLE\n1 3 0\n Ausgew\204hlte Nachweisparameter des nationalen Anhangs\n Deutschland\n \n DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n#SETYPOSCM\n 1 -0.4\n#STOREYPOS\n 4\n"
      "#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n Bemessungssituation         Holzart            Wert\n"
      " st\204ndig und vor\201bergehend   Vollholz           1.30\n"
      "                             Brettschichtholz   1.30\n"
      " au\341ergew\224hnlich             alle Arten         1.00\n"
      " Brandschutz                 alle Arten         1.00\n"
      "#END_OF_TEXT\n#RESTOREYPOS\n 4\n#SETMARGINSCM\n 1 11 0\n"
      "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n KLED        1     2     3\n"
      " st\204ndig    0.60  0.60  0.50\n"
      " lange      0.70  0.70  0.55\n"
      " mittel     0.80  0.80  0.65\n"
      " kurz       0.90  0.90  0.70\n"
      " sehr kurz  1.10  1.10  0.90\n"
      "#END_OF_TEXT\n"
      "#SHOWTABLE\n0 1 0\n Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n KLED        1     2     3\n"
      " k\316\\def\316r =     0.60  0.80  2.00\n#END_OF_TEXT\n"
      "#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n gem\204\341 DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n1 0 -1 -1 1\n 10\n Nachweis     normal    Kragarm\n"
      " w\316\\inst\316r         l/300    l/150\n"
      " w\316\\fin\316r          l/200    l/100\n"
      " w\316\\net,fin\316r      l/300    l/150\n"
      "#END_OF_TEXT\n#SETMARGINSCM\n 1 0 0\n#SETYPOSCM\n 4 0.4\n"
      "#SHOWTABLE\n0 1 2\n Rissfaktor\n Rissfaktor k\316\\cr\316r zur Festlegung der effektiven Querschnittsbreite\n bei der Ermittlung der Schubspannungen aus Querkraft\n0 0 -1 -1 0\n k\316\\cr\316r = 2.0/fv,k   f\201r Nadelholz\n k\316\\cr\316r = 0.67       f\201r Laubholz\n k\316\\cr\316r = 2.5/fv,k   f\201r Brettschichtholz\n k\316\\cr\316r = 1.00       sonst\n#END_OF_TEXT\n"
      "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n k\316\\shape\316r = 1 + 0.15 h/b, jedoch maximal 2.00\n0 0 0 0 0\n"
      "#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n w\316\\net,fin\316r = w\316\\inst\316r + w\316\\creep\316r - w\316\\c\316r   mit w\316\\inst\316r aus\n charakteristischer Kombination\n gem\204\341 EC5 (7.2) (2.2)...(2.5)\n0 0 0 0 0\n"
      "#SHOWTABLE\n0 2 0\n Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur f\201r Brettschichtholz):\n Faktor gem\204\341 NCI Zu 6.3.3(2) = 1.00\n0 0 0 0 0\n"
      + kEc5AnnexTableDefaults +
      "              \300\316\\M\316r = 1.30                     Stahl in Verbindungen\n"
      "              \300\316\\M\316r = 1.30                     Gipskarton, etc.\n"
      "\n"
      " 3.1.3        Tabelle NA.4 nicht anwenden   Modifikationsbeiwerte\n\n"
      " 8.3.2        Tabelle NA.15 nicht anwenden  f\316\\ax\316r, f\316\\head\316r f\201r profilierte N\204gel\n\n"
      " 8.3.1.2      NA.11 nicht anwenden          Einschlagtiefen > 4 d\n\n"
      " 8.5.3 (2)    keine Gewindestangen          Gewindestangen zulassen\n\n"
      " 6.3.3 (7)    Biegedrillknicken nach EC 5   Biegedrillknicknachweis\n\n"
      " 8.2.4 (1)    Verfahren nach EC 5           Verbindungsmittel\n\n"
      " 9.2.4.2      Abminderung der Tragf.        bei hor. Sto\341 und kurzen Tafeln\n (NA.20)  \n"
      " 9.2.4.2      Keine Erh\224hung der char. Tragf.\n (NA.21)  \n"
      " 6.1          keine Abm. der Zugfestigkeit      bei sym. ausgef\201hrten Zugverbindungen.\n (NA.8.1.6)  \n"
      " 8.6          Bohrlochdurchmesser bei       Stahlteilen um 1mm erh\224hen\n (NA.7)  \n"
      "\n#END_OF_TEXT\n";
  const std::string text = printed(printEc5Nad);
  EXPECT_EQ(text, expected) << readable(text);
  writeText("/tmp/nadec5print.pvl", text);
  // The Rissfaktor table shows once.
  EXPECT_EQ(text.find(" Rissfaktor\n"), text.rfind(" Rissfaktor\n"));
}

// The k_cr lines print the values the shear check takes (crackFactorKcr): edited ones under
// either rule, and the rule of EN 1995-1-1 whenever the German one is not chosen, also in the
// trailing table of an annex with the German rules.
TEST_F(NadTables, Ec5CrackFactorsAsTheCheckTakesThem)
{
  NadEc5Params *r = getEc5Nad();
  initEc5Nad(r);
  setCurrentNad("Deutschland");
  setEc5NationalRules(r, 1);
  // Rule 1 together with the German national rules: the table must show the two plain values and
  // no quotient with fv,k. Both factors are changed from the defaults 0.67 and 1.00, so a printer
  // with fixed numbers would fail.
  r->kcrRule = 1;
  r->kcrSolid = 0.8;
  r->kcrOther = 0.9;
  setNadDisplayApplication(0);
  std::string text = printed(printEc5Nad);
  EXPECT_TRUE(contains(text, "k\316\\cr\316r = 0.80   f\201r Voll- und Brettschichtholz\n"))
      << readable(text);
  EXPECT_TRUE(contains(text, "k\316\\cr\316r = 0.90   sonst"));
  EXPECT_FALSE(contains(text, "2.0/fv,k"));
  // Under rule 2 the stored values serve hardwood and the remaining timber, while softwood and
  // glulam get the quotients 2.0/fv,k and 2.5/fv,k. Only the first value is changed again; 0.90
  // carries over from the step above.
  r->kcrRule = 2;
  r->kcrSolid = 0.7;
  text = printed(printEc5Nad);
  EXPECT_TRUE(contains(text, " k\316\\cr\316r = 0.70       f\201r Laubholz\n")) << readable(text);
  EXPECT_TRUE(contains(text, " k\316\\cr\316r = 0.90       sonst\n"));
  EXPECT_FALSE(contains(text, "0.67"));
}

// Prints the building table for application 151 and the connection table for application 160,
// whose rule string "1001" switches on positions 0 and 3. The record stays the same, so the choice
// of table comes from the application alone.
TEST_F(NadTables, Ec3TablesOfApplication151)
{
  define(151, "5");
  defineRules(160, 3, "1001");
  readDefinitions();
  NadEc3Params *r = getEc3Nad();
  initEc3Nad(r);
  setCurrentNad("EC-Standardparameter");
  setNadDisplayApplication(151);
  const std::string expected =
      "#SETFLAGS\n 896\n\n#SETMARGINSCM\n 1 0 0\n#RESERVESPACE\n 6\n"
      "#SHOWTABLE\n1 1 0\n Ausgew\204hlte Bemessungsparameter des nationalen Anhangs\n EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSCM\n 1 -0.4\n"
      "#SHOWTABLE\n0 0 1\n EN 1993-1-1 (EC 3, Hochbau), NA EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSCM\n 1 -0.4\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n"
      " 6.1(1)       st\204ndige/vor\201berg. Situation  Teilsicherheitsbeiwerte f\201r Baustahl\n"
      "              \300\316\\M0\316r     = 1.00                Querschnittsversagen                    \n"
      "              \300\316\\M1\316r     = 1.00                Stabilit\204tsversagen                     \n"
      "              \300\316\\M2\316r     = 1.25                Bruchversagen infolge Zug               \n"
      "              au\341ergew\224hnliche Situation    Teilsicherheitsbeiwerte f\201r Baustahl\n"
      "              \300\316\\M0\316r     = 1.00                Querschnittsversagen                    \n"
      "              \300\316\\M1\316r     = 1.00                Stabilit\204tsversagen                     \n"
      "              \300\316\\M2\316r     = 1.25                Bruchversagen infolge Zug               \n"
      " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
      "              von \274\316\\LT\316r nicht ansetzen        Allgemeiner Fall\n"
      " 6.3.2.3(1)   \305\316\\LT,0\316r = 0.40                  Schlankheitsgrad Gl. (6.57)\n"
      "              \273 = 0.75                      Korrekturfaktor Gl. (6.57)\n"
      " 6.3.2.3(2)   Beiwert k\316\\c\316r aus Tabelle 6.6    Berechnung des Abminderungsfaktors \274\316\\LT\316r\n"
      "#END_OF_TEXT\n";
  std::string text = printed(printEc3Nad);
  EXPECT_EQ(text, expected) << readable(text);
  // A given factor f replaces the k_c line.
  r->part1.fGiven = 1;
  r->part1.fValue = 0.9;
  text = printed(printEc3Nad);
  EXPECT_TRUE(contains(text, " 6.3.2.3(2)   Faktor f = 0.90               Berechnung des Abminderungsfaktors \274\316\\LT\316r\n"));
  EXPECT_FALSE(contains(text, "Beiwert k\316\\c\316r"));
  // Positions 0 and 3: the connection table, in the order of the page; no gamma_M2 in EN 1993-1-1.
  setNadDisplayApplication(160);
  text = printed(printEc3Nad);
  // Puts both tables into one file for the viewer. The expected text can stand for the first print
  // because the two were compared above, and text itself has been overwritten since.
  writeText("/tmp/nadec3print.pvl", expected + text);
  EXPECT_TRUE(contains(text, " EN 1993-1-8 (EC 3, Anschl\201sse), NA EC-Standardparameter\n"));
  size_t at = 0;
  // The closing \316r belongs to the search text: it keeps "M3" from matching "M3,ser". M5 comes
  // last because the page lists it after M7, so this list must not be sorted.
  for (const char *sub : {"M3\316r", "M3,ser\316r", "M4\316r", "M6,ser\316r", "M7\316r", "M5\316r"}) {
    const size_t found = text.find(std::string("\300\316\\") + sub, at);
    // An ASSERT, because the next search starts at this position and would mean nothing after a
    // miss.
    ASSERT_NE(found, std::string::npos) << sub;
    at = found;
  }
  EXPECT_TRUE(contains(text, "\300\316\\M1\316r     = 1.00"));
  EXPECT_FALSE(contains(text, "\300\316\\M2\316r"));
}

// Checks how many reference lines a code gives for an annex and two switches, then the wording of
// some lines, and last how long the returned pointers keep their text.
TEST_F(NadTables, ReferenceLinesOfTheStandards)
{
  StandardReferenceLines lines{};
  // Neighbouring rows differ in one input to show its effect. Code 19 gives 6 lines for
  // "Deutschland" but 3 for "Deutschland 2", so a name that merely begins the same does not count.
  // Code 1 gives 4 lines with the DIN 1045 switch at 1 and 3 with it at 0.
  const struct {
    const char *annex;
    int code, din1045, env, count;
  } cases[] = {
      {"Deutschland", 19, 1, 0, 6},  {"EC-Standardparameter", 19, 1, 0, 3},
      {"Deutschland 2", 19, 1, 0, 3}, {"Deutschland", 1, 1, 0, 4},
      {"Deutschland", 1, 0, 0, 3},   {"Deutschland", 34, 1, 0, 1},
      {"Deutschland", -2, 1, 0, 1},  {"Deutschland", 6, 1, 0, 0},
      {"Deutschland", 7, 1, 0, 0},   {"Deutschland", 10, 1, 1, 4},
      {"Deutschland", 12, 1, 0, 5},  {"EC-Standardparameter", 12, 1, 0, 4},
  };
  // Sets the annex and both switches for each row, so no row depends on the one before and rows
  // can be added or moved freely.
  for (const auto &c : cases) {
    setCurrentNad(c.annex);
    setDin1045Edition(c.din1045);
    setEnv1992Switch(c.env);
    EXPECT_EQ(standardReferenceLines(c.code, &lines), c.count) << c.annex << " " << c.code;
  }
  setDin1045Edition(0);
  setEnv1992Switch(0);
  setCurrentNad("EC-Standardparameter");
  ASSERT_EQ(standardReferenceLines(12, &lines), 4);
  EXPECT_STREQ(lines.line[3], "  EN 1993-1-1/A1, Erg\204nzungen zur EN 1993-1-1, Ausgabe Juli 2014");
  ASSERT_EQ(standardReferenceLines(1, &lines), 3);
  EXPECT_STREQ(lines.line[1], "  Ausgabe August 2008");
  // A count of 1 does not promise any text: code 34 gives a single line, and it is empty.
  EXPECT_EQ(standardReferenceLines(34, &lines), 1);
  EXPECT_STREQ(lines.line[0], "");
  setEnv1992Switch(1);
  setCurrentNad("Deutschland");
  // A second structure, filled once and then left alone, so that the checks after the next call
  // show what happens to pointers obtained earlier.
  StandardReferenceLines first{};
  ASSERT_EQ(standardReferenceLines(10, &first), 4);
  EXPECT_STREQ(first.line[0], "ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und "
                              "Spannbetontragwerken -");
  EXPECT_STREQ(first.line[3], "ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, "
                              "DIN-Fachbericht 92, 2000");
  // A second call overwrites the lines the first call's pointers show.
  ASSERT_EQ(standardReferenceLines(2, &lines), 1);
  // The structure holds pointers into storage that the calls share. The call for code 2 reported
  // one line, yet the second line of the earlier result is now empty as well. Whoever needs the
  // lines longer must copy the text before the next call.
  EXPECT_STREQ(first.line[0], "DIN-Fachbericht 102: Betonbr\201cken, M\204rz 2009");
  EXPECT_STREQ(first.line[1], "");
  setEnv1992Switch(0);
  setDin1045Edition(1);
}

// Lets the counter report one check type at a time and compares the combined print with that of a
// single Eurocode. Equality proves two things: the right table is there, and no other table is
// added.
TEST_F(NadTables, AnnexPrintFollowsTheCheckTypes)
{
  NadEc9Params *ec9 = getEc9Nad();
  initEc9Nad(ec9);
  setNadDisplayApplication(0);
  EXPECT_EQ(printed(printAllNadTables), "");  // no counter
  // Static, so that the lambda can read it without a capture and still convert to a plain function
  // pointer. The test can then change the type between prints without setting the counter again.
  static int countedType = 0;
  setNadCheckCounter([](int type) { return type == countedType ? 1 : 0; });
  countedType = 221;
  EXPECT_EQ(printed(printAllNadTables), printed(printEc5Nad));
  countedType = 211;
  EXPECT_EQ(printed(printAllNadTables), printed(printEc3Nad));
  // The same type lets printNadLoadFactors write the load factors, but they are not part of this
  // print: the text equals the EC9 table alone.
  countedType = 261;
  EXPECT_EQ(printed(printAllNadTables), printed(printEc9Nad));
  countedType = 41;
  EXPECT_EQ(printed(printAllNadTables), printed(printEc2Nad));
  // The counter is still set but now answers 0 for the four types used above. Nothing is printed,
  // just as without a counter.
  countedType = 0;
  EXPECT_EQ(printed(printAllNadTables), "");
}
