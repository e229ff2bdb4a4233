// Print-list tables of the annex records; see nadprint.h.
#include "nad/nadprint.h"

#include "nad/naddisplay.h"
#include "nad/nadec0labels.h"
#include "nad/nadset.h"
#include "platform/orvogrft/pvllayout.h"

#include <string>

namespace {

// gamma with a lowered subscript.
std::string gammaSub(const char *sub)
{
  return std::string("\300\316\\") + sub + "\316r";
}

// Switch pos of Eurocode ec: by the rule string when the display has rule strings, else fallback.
int ruleSwitch(int ec, int pos, int fallback)
{
  return hasAnnexRuleStrings() ? isAnnexPartShown(ec, pos) : fallback;
}

void tableHead(FILE *fp)
{
  std::fprintf(fp, "#SHOWTABLE\n0 0 0\n");
  std::fprintf(fp, "1 0 -1 -1 2\n 12 42\n");
  std::fprintf(fp, " Kapitel      Wert                          Bedeutung\n");
}

// A one-line heading table followed by a step back of half a centimetre.
void headingTable(FILE *fp, const char *flags, const char *line)
{
  std::fprintf(fp, "#SHOWTABLE\n%s\n", flags);
  std::fprintf(fp, " %s\n", line);
  std::fprintf(fp, "0 0 -1 -1\n");
  std::fprintf(fp, "#END_OF_TEXT\n");
  PVL_setYPositionCM(fp, 1, -0.5);
}

} // namespace

void selectEc9Sections(int (&shown)[3])
{
  selectNadApplication();
  for (int i = 0; i < 3; ++i)
    shown[i] = ruleSwitch(9, i, 1);
}

void selectEc6Sections(int (&shown)[2])
{
  const int application = selectNadApplication();
  shown[0] = ruleSwitch(6, 0, 1);
  shown[1] = ruleSwitch(6, 1, application == 100 || application == 94 ? 1 : 0);
}

void printEc5Nad(FILE *)
{
}

void printEc9Nad(FILE *fp)
{
  if (!fp)
    return;
  const NadEc9Params *r = getEc9Nad();
  int shown[3];
  selectEc9Sections(shown);
  PVL_setFlags(fp, 896);
  PVL_reserveSpaceCM(fp, 6);
  headingTable(fp, "0 0 1", standardDesignation(29, 0, 0));
  tableHead(fp);
  auto row = [fp](const char *sub, double value, const char *meaning) {
    std::fprintf(fp, "              %-11.11s = %-5.2lf               %-40s\n",
                 gammaSub(sub).c_str(), value, meaning);
  };
  if (shown[0]) {
    std::fprintf(fp, " 6.1.3(1)     Teilsicherheitsbeiwerte f\201r   Querschnitte / Bauteile \n");
    row("M0", r->gammaM0, "Querschnittsversagen");
    row("M1", r->gammaM1, "Stabilit\204tsversagen");
    if (shown[1])
      row("M2", r->gammaM2, "Bruchversagen infolge Zug");
  }
  std::fprintf(fp, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
  std::fprintf(fp, "              %-7.7s = %-5.2lf               %-40s\n", "C", r->constantC,
               "Konstante, ANMERKUNG 2");
  if (shown[0] && shown[2]) {
    std::fprintf(fp, " 8.1.1(2)     Teilsicherheitsbeiwerte f\201r   Anschl\201sse\n");
    row("Mp", r->gammaMp, "Bolzenverbindungen");
    row("Mw", r->gammaMw, "Schwei\341verbindungen");
    row("Ms,ser", r->gammaMsSer, "Gleitwiderstand im GZ d. Gebrauchst.");
    row("Ms,ult", r->gammaMsUlt, "Gleitwiderstand im GZ d. Tragf.");
    row("Ma", r->gammaMa, "Geklebte Verbindungen");
    row("Mp,ser", r->gammaMpSer, "Bolzen im GZ d. Gebrauchst.");
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "#END_OF_TEXT\n");
}

void printEc6Nad(FILE *fp)
{
  if (!fp)
    return;
  const NadEc6Params *r = getEc6Nad();
  int shown[2];
  selectEc6Sections(shown);
  PVL_setFlags(fp, 896);
  PVL_reserveSpaceCM(fp, 6);
  std::fprintf(fp, "#SHOWTABLE\n1 1 0\n");
  std::fprintf(fp, " Ausgew\204hlte Bemessungsparameter des nationalen Anhangs\n");
  std::fprintf(fp, " %s\n", currentNadName());
  std::fprintf(fp, "0 0 -1 -1\n");
  std::fprintf(fp, "#END_OF_TEXT\n");
  PVL_setYPositionCM(fp, 1, -0.5);
  headingTable(fp, "0 0 1", standardDesignation(22, 1, 1));
  PVL_setMarginsCM(fp, 1, 0, 0);
  tableHead(fp);
  const std::string gammaM = gammaSub("M");
  if (shown[0]) {
    std::fprintf(fp, " 2.4.3                                      Teilsicherheitsbeiwerte f\201r "
                     "Mauerwerk\n");
    std::fprintf(fp, "                                            im Grenzzustand der "
                     "Tragf\204higkeit f\201r die\n");
    std::fprintf(fp, "              %s = %-5.2lf                    - st\204ndige und "
                     "vor\201bergehende Bemessungssituation\n",
                 gammaM.c_str(), r->gammaMMasonry);
    if (shown[1]) {
      std::fprintf(fp, "              %s = %-5.2lf                    - au\341ergew\224hnliche "
                       "Bemessungssituation\n",
                   gammaM.c_str(), r->gammaMMasonryAcc);
      std::fprintf(fp, "              %s = %-5.2lf                    - Erdbeben-"
                       "Bemessungssituation\n",
                   gammaM.c_str(), r->gammaMMasonryQuake);
    }
    std::fprintf(fp, " 2.4.4        %s = %-5.2lf                    im Grenzzustand der "
                     "Gebrauchstauglichkeit\n",
                 gammaM.c_str(), r->gammaMMasonrySls);
  }
  std::fprintf(fp, "#END_OF_TEXT\n");
}

// ---- EC0 load and combination factors ---------------------------------------------------------

namespace {

// text padded to the printed width w (the markup bytes do not count).
std::string padded(const char *text, int w)
{
  std::string s(text);
  const int shown = MT_String_Length(text);
  if (shown < w)
    s.append(static_cast<size_t>(w - shown), ' ');
  return s;
}

const std::string gammaSup = "\300\316\\F,sup\316r";
const std::string gammaInf = "\300\316\\F,inf\316r";

std::string psi(const char *sub)
{
  return std::string("\270\316\\") + sub + "\316r";
}

// One table of partial factors: the rows given (0-based) with their labels, the label column
// printed width wide.
void factorTable(FILE *fp, int situation, const double (*rows)[2], const char *const *labels,
                 std::initializer_list<int> shownRows, int width, const char *columns)
{
  std::fprintf(fp, "#SHOWTABLE\n0 1 1\n");
  std::fprintf(fp, " \316HTeilsicherheitsfaktoren f\201r Einwirkungen\n");
  std::fprintf(fp, " %s\316r\n", kSituations[situation]);
  std::fprintf(fp, "%s", columns);
  std::fprintf(fp, " %s %s %s\n", padded("Einwirkungsart", width).c_str(), gammaSup.c_str(),
               gammaInf.c_str());
  for (int i : shownRows)
    std::fprintf(fp, " %s %5.2lf %5.2lf\n", padded(labels[i], width).c_str(), rows[i][0],
                 rows[i][1]);
  std::fprintf(fp, "#END_OF_TEXT\n");
}

// Title table with the annex name.
void titleTable(FILE *fp, const char *title)
{
  std::fprintf(fp, "#SHOWTABLE\n1 1 0\n");
  std::fprintf(fp, " %s\n", title);
  std::fprintf(fp, " %s\n", currentNadName());
  std::fprintf(fp, "0 0 -1 -1\n");
  std::fprintf(fp, "#END_OF_TEXT\n");
}

// Starts the right table of a side-by-side pair at the left margin right (cm).
void rightOfPair(FILE *fp, double right)
{
  PVL_restoreYPosition(fp, 4);
  PVL_setMarginsCM(fp, 65537, right, 0);
}

// Goes below the tables side by side, back at the normal margins, keeping cm together.
void belowPair(FILE *fp, double keep)
{
  PVL_setYPositionCM(fp, 4, 0);
  PVL_setMarginsCM(fp, 1, 0, 0);
  PVL_reserveSpaceCM(fp, keep);
  PVL_storeYPosition(fp, 4);
}

void endSideBySide(FILE *fp)
{
  PVL_setMarginsCM(fp, 1, 0, 0);
  PVL_resetMaxMargin(fp);
}

void printBuildingFactors(FILE *fp, const NadEc0Params *r)
{
  PVL_setFlags(fp, 896);
  PVL_reserveSpaceCM(fp, 6);
  titleTable(fp, "Lastfaktoren (Hochbau) des nationalen Anhangs");
  const char columns[] = "1 0 -1 -1 2\n 34 40\n";
  PVL_storeYPosition(fp, 4);
  factorTable(fp, 0, r->buildingPersistent, kBuildingActions, {0, 1, 2, 3, 4}, 33, columns);
  rightOfPair(fp, 9.5);
  factorTable(fp, 1, r->buildingAccidental, kBuildingActions, {0, 1, 2, 3, 4, 5}, 33, columns);
  belowPair(fp, 5);
  factorTable(fp, 2, r->buildingEarthquake, kBuildingActions, {0, 1, 2, 3, 4, 6}, 33, columns);
  rightOfPair(fp, 9.5);
  factorTable(fp, 3, r->buildingServiceability, kBuildingActions, {0, 1, 2, 3, 4}, 33, columns);
  belowPair(fp, 8);

  std::fprintf(fp, "#SHOWTABLE\n0 1 1\n");
  std::fprintf(fp, " \316HKombinationsbeiwerte\316r\n");
  std::fprintf(fp, " Die Werte in der \270\316\\2E\316r-Spalte sind die \270\316\\2\316r-Werte f\201r "
                   "die Erdbebenbemessungssituation\n");
  std::fprintf(fp, "1 0 -1 -1 4\n 30 41 47 53\n");
  std::fprintf(fp, " %-30s   %-5s   %s  %s  %s  %s\n", "Einwirkung", "Kategorie",
               psi("0").c_str(), psi("1").c_str(), psi("2").c_str(), psi("2E").c_str());
  for (int i = 0; i < 12; ++i)
    std::fprintf(fp, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", kBuildingCombinations[i][0],
                 kBuildingCombinations[i][1], r->buildingPsi[i][0], r->buildingPsi[i][1],
                 r->buildingPsi[i][2], r->buildingPsi[i][3]);
  std::fprintf(fp, "#END_OF_TEXT\n");
  std::fprintf(fp, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  std::fprintf(fp, " \316HAnmerkung:\316r Fl\201ssigkeitsdruck/Maschinenlasten, Zwang sowie "
                   "Baugrundsetzungen, sonstige Einwirkungen\n");
  std::fprintf(fp, "            sind nicht Teil der EN 1990 (Eurocode).\n");
  std::fprintf(fp, "#END_OF_TEXT\n");
  endSideBySide(fp);
}

void psiTable(FILE *fp, const char *title, const char *columns, const double (*rows)[3],
              const char *const *labels, int count, int width)
{
  std::fprintf(fp, "#SHOWTABLE\n0 1 0\n");
  std::fprintf(fp, " \316H%s\316r\n", title);
  std::fprintf(fp, "%s", columns);
  std::fprintf(fp, " %s %s  %s  %s\n", padded("Einwirkung", width).c_str(), psi("0").c_str(),
               psi("1").c_str(), psi("2").c_str());
  for (int i = 0; i < count; ++i) {
    const std::string label = padded(labels[i], width);
    // LM 71, SW/0 and the earth pressure row: psi1 is the note "a".
    if (labels == kRailRows && (i == 0 || i == 1 || i == 8))
      std::fprintf(fp, " %s %5.2lf   a   %5.2lf\n", label.c_str(), rows[i][0], rows[i][2]);
    else
      std::fprintf(fp, " %s %5.2lf %5.2lf %5.2lf\n", label.c_str(), rows[i][0], rows[i][1],
                   rows[i][2]);
    if (labels == kRailRows && i == 8)
      std::fprintf(fp, " %-34s\n", "\232berschreitung der Verkehrslasten");
    if (labels == kRailRows && i == 25)
      std::fprintf(fp, " %-34s\n", "Instandhaltung f\201r Dienstgehwege");
  }
  std::fprintf(fp, "#END_OF_TEXT\n");
}

void printBridgeFactors(FILE *fp, const NadEc0Params *r)
{
  PVL_setFlags(fp, 896);
  PVL_reserveSpaceCM(fp, 6);
  if (nadDisplayFiltered()) {
    std::fprintf(fp, "#SHOWTABLE\n1 0 0\n");
    std::fprintf(fp, " Nationale Anh\204nge zu den Eurocodes\n");
    std::fprintf(fp, "0 0 -1 -1\n");
    std::fprintf(fp, "#END_OF_TEXT\n");
  }
  titleTable(fp, "Lastfaktoren (Br\201ckenbau) des nationalen Anhangs");
  const char columns[] = "1 0 -1 -1 2\n 38 44\n";
  const std::initializer_list<int> rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
  PVL_storeYPosition(fp, 4);
  factorTable(fp, 0, r->bridgePersistent, kBridgeActions, rows, 37, columns);
  rightOfPair(fp, 9);
  factorTable(fp, 1, r->bridgeAccidental, kBridgeActions, rows, 37, columns);
  belowPair(fp, 5);
  factorTable(fp, 2, r->bridgeEarthquake, kBridgeActions, rows, 37, columns);
  rightOfPair(fp, 9);
  factorTable(fp, 3, r->bridgeServiceability, kBridgeActions, rows, 37, columns);
  belowPair(fp, 11);

  psiTable(fp, "Kombinationsbeiwerte Stra\341enbr\201cken", "1 0 -1 -1 3\n 34 40 46\n",
           r->roadPsi, kRoadRows, 14, 33);
  psiTable(fp, "Kombinationsbeiwerte Fu\341g\204ngerbr\201cken", "1 0 -1 -1 3\n 34 40 46\n",
           r->footPsi, kFootRows, 7, 33);
  rightOfPair(fp, 9);
  PVL_reserveSpaceCM(fp, 12);
  psiTable(fp, "Kombinationsbeiwerte Eisenbahnbr\201cken", "1 0 -1 -1 3\n 35 41 47\n",
           r->railPsi, kRailRows, 31, 34);
  std::fprintf(fp, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  std::fprintf(fp, " \316Ha\316r %4.2lf wenn nur 1 Gleis belastet wird\n", r->railAlpha[0]);
  std::fprintf(fp, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", r->railAlpha[1]);
  std::fprintf(fp, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", r->railAlpha[2]);
  std::fprintf(fp, "    belastet werden\n");
  std::fprintf(fp, "#END_OF_TEXT\n");
  endSideBySide(fp);
}

} // namespace

void printEc0Factors(FILE *fp)
{
  if (!fp)
    return;
  const NadEc0Params *r = getEc0Nad();
  if (isAnnexPartShown(0, 0))
    printBuildingFactors(fp, r);
  if (isAnnexPartShown(0, 1))
    printBridgeFactors(fp, r);
}

void printNadLoadFactors(FILE *fp)
{
  if (countEc2Checks() || countEc3Checks() || countEc5Checks() || countEc6Checks() ||
      countEc9Checks())
    printEc0Factors(fp);
}
