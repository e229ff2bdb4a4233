// Print-list tables of the EC0, EC6 and EC9 records of the active annex.
#include "nad/naddisplay.h"
#include "nad/nadprint.h"

#include "nadfixture.h"

namespace {

using NadPrint = NadFixture;

template <typename F>
std::string printed(F print)
{
  char *text = nullptr;
  size_t size = 0;
  FILE *fp = open_memstream(&text, &size);
  print(fp);
  std::fclose(fp);
  std::string s(text, size);
  std::free(text);
  return s;
}

} // namespace

TEST_F(NadPrint, Ec9TableOfTheDefaults)
{
  initEc9Nad(getEc9Nad());
  const std::string expected =
      "#SETFLAGS\n 896\n\n#RESERVESPACE\n 6\n"
      "#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSCM\n 1 -0.5\n"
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

TEST_F(NadPrint, Ec6TableBySwitches)
{
  writeText(root / "EXEC" / "p" / "APP0100.DEF", "#NADS 5\n");
  writeText(root / "EXEC" / "q" / "APP0095.DEF", "#NADS 5\n");
  setenv("EXEC", (root / "EXEC").c_str(), 1);
  scanAppNadDefinitions();
  setCurrentNad("Deutschland");
  initEc6NadNational(getEc6Nad());
  const std::string head =
      "#SETFLAGS\n 896\n\n#RESERVESPACE\n 6\n"
      "#SHOWTABLE\n1 1 0\n Ausgew\204hlte Bemessungsparameter des nationalen Anhangs\n"
      " Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSCM\n 1 -0.5\n"
      "#SHOWTABLE\n0 0 1\n EC 6 (2.13)\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSCM\n 1 -0.5\n"
      "#SETMARGINSCM\n 1 0 0\n"
      "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
      " Kapitel      Wert                          Bedeutung\n"
      " 2.4.3                                      Teilsicherheitsbeiwerte f\201r Mauerwerk\n"
      "                                            im Grenzzustand der Tragf\204higkeit f\201r die\n"
      "              \300\316\\M\316r = 1.50                     - st\204ndige und vor\201bergehende "
      "Bemessungssituation\n";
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
  unsetenv("EXEC");
}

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
  for (const std::string &part : parts) {
    const size_t found = text.find(part, at);
    EXPECT_NE(found, std::string::npos) << NadFixture::readable(part);
    if (found != std::string::npos)
      at = found;
  }
  // Bridge row 12 "Bauausführung" is not printed.
  EXPECT_EQ(text.find("\n Bauausf\201hrung "), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 37), "#SETMARGINSCM\n 1 0 0\n#RESETMAXMARGIN\n");

  // The load factors belong to a print list only with annex checks.
  EXPECT_EQ(printed(printNadLoadFactors), "");
  setNadCheckCounter([](int type) { return type == 261 ? 1 : 0; });
  EXPECT_EQ(printed(printNadLoadFactors), text);
  setNadCheckCounter(nullptr);
}
