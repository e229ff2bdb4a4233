// Print-list tables of the annex records; see nadprint.h.
#include "nad/nadprint.h"

#include "nad/naddisplay.h"
#include "nad/nadec0labels.h"
#include "nad/nadset.h"
#include "platform/orvogrft/pvllayout.h"

#include <string>

namespace {

// The step back after a heading table: the space the viewer leaves after a table, so that the
// heading stands right on the table below it (a longer step would put that table's frame through
// the heading's text).
const double kHeadingStep = -0.4;

// gamma with a lowered subscript.
std::string gammaSub(const char *sub)
{
  // The markup adds four bytes that take no printed width (two to lower the text, two to end the
  // lowering), so printf widths count more than the reader sees. gammaSub("M0") has 7 bytes but
  // prints as three characters.
  return std::string("\300\316\\") + sub + "\316r";
}

// Switch pos of Eurocode ec: by the rule string when the display has rule strings, else fallback.
int ruleSwitch(int ec, int pos, int fallback)
{
  // The fallback is what the caller wants when the display carries no rule strings. EC9 passes 1
  // for each of its positions, while EC6 derives the fallback of its second position from the
  // application number.
  return hasAnnexRuleStrings() ? isAnnexPartShown(ec, pos) : fallback;
}

// Opens the three-column table and leaves it open: the caller prints the rows and must end with
// "#END_OF_TEXT". Rows of all standards share its grid by counting characters, with the value
// starting after 14 characters and the meaning after 44, so changing a heading here means changing
// the padding of the row formats too.
void tableHead(FILE *fp)
{
  std::fprintf(fp, "#SHOWTABLE\n0 0 0\n");
  std::fprintf(fp, "1 0 -1 -1 2\n 12 42\n");
  std::fprintf(fp, " Kapitel      Wert                          Bedeutung\n");
}

// A one-line heading table followed by a step back of half a centimetre.
void headingTable(FILE *fp, const char *flags, const char *line)
{
  // The flags are the parameter line that follows "#SHOWTABLE", passed as text without a line end.
  // The table is closed here, before the step back, so the caller can open its own table at once.
  std::fprintf(fp, "#SHOWTABLE\n%s\n", flags);
  std::fprintf(fp, " %s\n", line);
  std::fprintf(fp, "0 0 -1 -1\n");
  std::fprintf(fp, "#END_OF_TEXT\n");
  PVL_setYPositionCM(fp, 1, kHeadingStep);
}

// The heading table of the design parameters of the annex, with the current annex name.
void annexDesignHeading(FILE *fp)
{
  // Unlike headingTable this leaves the position below the heading. Callers that want the next
  // table close to it follow with PVL_setYPositionCM and kHeadingStep themselves, as printEc2Nad,
  // printEc3Nad and printEc6Nad do.
  std::fprintf(fp, "#SHOWTABLE\n1 1 0\n");
  std::fprintf(fp, " Ausgew\204hlte Bemessungsparameter des nationalen Anhangs\n");
  std::fprintf(fp, " %s\n", currentNadName());
  std::fprintf(fp, "0 0 -1 -1\n");
  std::fprintf(fp, "#END_OF_TEXT\n");
}

// The title of a standard's table: its designation, with ", NA <annex>" when asked.
std::string standardTitle(int code, bool withAnnex)
{
  // The designation is copied into a string of its own before the annex name is added, so the
  // result does not depend on what later calls do with the returned pointer.
  std::string title = standardDesignation(code, 0, 0);
  if (withAnnex)
    title += std::string(", NA ") + currentNadName();
  return title;
}

// A factor line of the steel tables: the label as "%-11.11s" (gamma with its subscript).
void factorLine(FILE *fp, const char *sub, double value, const char *meaning)
{
  // The width 11 counts bytes, four of which are markup, so the label fills 7 printed places: 14 +
  // 7 + 3 + 5 + 15 spaces put the meaning at 44. The precision cuts as well: a subscript may have
  // at most six characters. "Ms,ser" gives exactly 11 bytes; a longer one would lose the mark that
  // ends the lowering.
  std::fprintf(fp, "              %-11.11s = %-5.2lf               %-40s\n", gammaSub(sub).c_str(),
               value, meaning);
}

} // namespace

// Fills the three EC9 switches: 0 for the partial factors as a whole, 1 for the gamma_M2 row and 2
// for the connection factors. Without rule strings all three are on whatever the application,
// which is why the result of selectNadApplication is not used here.
void selectEc9Sections(int (&shown)[3])
{
  selectNadApplication();
  for (int i = 0; i < 3; ++i)
    shown[i] = ruleSwitch(9, i, 1);
}

// Position 0 switches the masonry factors as a whole and position 1 the accidental and earthquake
// rows among them. Without rule strings the latter appear for the applications 100 and 94 only.
void selectEc6Sections(int (&shown)[2])
{
  const int application = selectNadApplication();
  shown[0] = ruleSwitch(6, 0, 1);
  shown[1] = ruleSwitch(6, 1, application == 100 || application == 94 ? 1 : 0);
}

// Prints the EC9 table from the current record; a null file prints nothing. The switches nest:
// gamma_M2 needs positions 0 and 1, the connection factors need 0 and 2, and the constant C is
// printed whatever the switches say, so the table is never without a row.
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
    factorLine(fp, sub, value, meaning);
  };
  if (shown[0]) {
    std::fprintf(fp, " 6.1.3(1)     Teilsicherheitsbeiwerte f\201r   Querschnitte / Bauteile \n");
    row("M0", r->gammaM0, "Querschnittsversagen");
    row("M1", r->gammaM1, "Stabilit\204tsversagen");
    if (shown[1])
      row("M2", r->gammaM2, "Bruchversagen infolge Zug");
  }
  std::fprintf(fp, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
  // "C" carries no markup, hence the width 7 instead of the 11 bytes of factorLine: both give 7
  // printed places and keep the equals signs in one column.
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

// Prints the annex heading, the title of the standard and one table. Position 1 counts only while
// position 0 is on; the serviceability row depends on position 0 alone. With position 0 off just
// the headings and the column head remain.
void printEc6Nad(FILE *fp)
{
  if (!fp)
    return;
  const NadEc6Params *r = getEc6Nad();
  int shown[2];
  selectEc6Sections(shown);
  PVL_setFlags(fp, 896);
  PVL_reserveSpaceCM(fp, 6);
  annexDesignHeading(fp);
  // annexDesignHeading does not step back by itself, so it is done here; headingTable below then
  // makes its own step before the column head.
  PVL_setYPositionCM(fp, 1, kHeadingStep);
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
    // These two rows sit between the persistent situation and the 2.4.4 row and repeat the same
    // symbol. Only the text on the right tells the three values apart, so value and text must stay
    // paired.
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
  // MT_String_Length gives the printed width, which a printf width cannot do because it counts the
  // markup bytes too. A text already w wide or wider is returned unchanged and not cut, so it
  // would push the numbers behind it to the right.
  const int shown = MT_String_Length(text);
  if (shown < w)
    s.append(static_cast<size_t>(w - shown), ' ');
  return s;
}

// Built once at program start and shared by the column heads of factorTable.
const std::string gammaSup = "\300\316\\F,sup\316r";
const std::string gammaInf = "\300\316\\F,inf\316r";

// Same markup as gammaSub with the psi character in front; used for the column heads of the
// combination factors, where "2E" marks the values for the earthquake situation.
std::string psi(const char *sub)
{
  return std::string("\270\316\\") + sub + "\316r";
}

// One table of partial factors: the rows given (0-based) with their labels, the label column
// printed width wide.
void factorTable(FILE *fp, int situation, const double (*rows)[2], const char *const *labels,
                 std::initializer_list<int> shownRows, int width, const char *columns)
{
  // The width must fit the first stop in columns: a leading space plus 33 characters ends at the
  // stop 34, and a space plus a number of 5 places ends at the second stop 40. The bridge tables
  // use 37 with 38 and 44 in the same way.
  std::fprintf(fp, "#SHOWTABLE\n0 1 1\n");
  std::fprintf(fp, " \316HTeilsicherheitsfaktoren f\201r Einwirkungen\n");
  std::fprintf(fp, " %s\316r\n", kSituations[situation]);
  std::fprintf(fp, "%s", columns);
  std::fprintf(fp, " %s %s %s\n", padded("Einwirkungsart", width).c_str(), gammaSup.c_str(),
               gammaInf.c_str());
  // The same index picks the label and the value pair, so a row can be left out without shifting
  // the others. In each pair the first number is the upper factor and the second the lower one.
  // Indices are not checked against the arrays.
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
  // Returns to the height kept in slot 4, so the position must have been stored before the left
  // table was printed; only then is the left margin moved to the right half.
  PVL_restoreYPosition(fp, 4);
  PVL_setMarginsCM(fp, 65537, right, 0);
}

// Goes below the tables side by side, back at the normal margins, keeping cm together.
void belowPair(FILE *fp, double keep)
{
  // Ends a pair and prepares the next one: the move below both tables comes first, then the normal
  // margins and the space to keep together. The store must stay last, because the next rightOfPair
  // returns to exactly this height and has to find the place where the new left table starts.
  PVL_setYPositionCM(fp, 4, 0);
  PVL_setMarginsCM(fp, 1, 0, 0);
  PVL_reserveSpaceCM(fp, keep);
  PVL_storeYPosition(fp, 4);
}

// Closes a run of paired tables without storing a new position. Whatever is printed afterwards
// starts with the normal margins again and does not inherit the right-hand column.
void endSideBySide(FILE *fp)
{
  PVL_setMarginsCM(fp, 1, 0, 0);
  PVL_resetMaxMargin(fp);
}

// Prints the building factors as two pairs of tables, persistent beside accidental and earthquake
// beside serviceability, followed by the combination factors over the full width and a closing
// note. The order of the calls is the layout: store, left table, rightOfPair, right table,
// belowPair.
void printBuildingFactors(FILE *fp, const NadEc0Params *r)
{
  PVL_setFlags(fp, 896);
  PVL_reserveSpaceCM(fp, 6);
  titleTable(fp, "Lastfaktoren (Hochbau) des nationalen Anhangs");
  const char columns[] = "1 0 -1 -1 2\n 34 40\n";
  PVL_storeYPosition(fp, 4);
  factorTable(fp, 0, r->buildingPersistent, kBuildingActions, {0, 1, 2, 3, 4}, 33, columns);
  rightOfPair(fp, 9.5);
  // The label array is shared by the four situations, and two of its rows belong to one situation
  // each: row 5 is printed for the accidental one only and row 6 for the earthquake one only. That
  // is why the earthquake list jumps from 4 to 6.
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
  // Twelve rows with a name, a category and four factors. Label table and record are read with the
  // same index, so both must keep the same order and length.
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

// Prints one table of psi0, psi1 and psi2 for a bridge type. The number of rows comes from the
// caller because the arrays arrive as pointers; width again has to be one less than the first stop
// in columns, 33 with 34 or 34 with 35.
void psiTable(FILE *fp, const char *title, const char *columns, const double (*rows)[3],
              const char *const *labels, int count, int width)
{
  std::fprintf(fp, "#SHOWTABLE\n0 1 0\n");
  std::fprintf(fp, " \316H%s\316r\n", title);
  std::fprintf(fp, "%s", columns);
  std::fprintf(fp, " %s %s  %s  %s\n", padded("Einwirkung", width).c_str(), psi("0").c_str(),
               psi("1").c_str(), psi("2").c_str());
  for (int i = 0; i < count; ++i) {
    // The railway table is recognised by comparing the address of the label array, so the special
    // rows work only when kRailRows itself is passed. In them the letter with three spaces on
    // either side takes the 7 places of a space, a 5-place number and a space, which keeps psi2 in
    // its column.
    const std::string label = padded(labels[i], width);
    // LM 71, SW/0 and the earth pressure row: psi1 is the note "a".
    if (labels == kRailRows && (i == 0 || i == 1 || i == 8))
      std::fprintf(fp, " %s %5.2lf   a   %5.2lf\n", label.c_str(), rows[i][0], rows[i][2]);
    else
      std::fprintf(fp, " %s %5.2lf %5.2lf %5.2lf\n", label.c_str(), rows[i][0], rows[i][1],
                   rows[i][2]);
    // The label of this row is too long for one line. Its second half follows as a line without
    // numbers, padded to the 34 places of the railway label column; row 25 below does the same.
    if (labels == kRailRows && i == 8)
      std::fprintf(fp, " %-34s\n", "\232berschreitung der Verkehrslasten");
    if (labels == kRailRows && i == 25)
      std::fprintf(fp, " %-34s\n", "Instandhaltung f\201r Dienstgehwege");
  }
  std::fprintf(fp, "#END_OF_TEXT\n");
}

// Prints four tables of partial factors in two pairs, then the combination factors: road and
// footbridge one below the other on the left, railway with its note on the right. A filtered
// display gets an additional title line first.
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
  // Row 11 of the bridge actions is left out in all four situations. The list is a named local so
  // that the array behind it lives until the end of the function and can serve the four calls.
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
  // The last stored height is that of the belowPair before the road table. No store follows the
  // road or the footbridge table, so the railway table starts level with the first of them and
  // runs down beside both.
  rightOfPair(fp, 9);
  PVL_reserveSpaceCM(fp, 12);
  psiTable(fp, "Kombinationsbeiwerte Eisenbahnbr\201cken", "1 0 -1 -1 3\n 35 41 47\n",
           r->railPsi, kRailRows, 31, 34);
  std::fprintf(fp, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  // Explains the letter "a" printed in place of psi1 in the railway table: its value depends on
  // the number of loaded tracks, with one, two, and three or more tracks in the entries 0, 1 and
  // 2. The margin is still that of the right column, so the note stands below that table.
  std::fprintf(fp, " \316Ha\316r %4.2lf wenn nur 1 Gleis belastet wird\n", r->railAlpha[0]);
  std::fprintf(fp, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", r->railAlpha[1]);
  std::fprintf(fp, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", r->railAlpha[2]);
  std::fprintf(fp, "    belastet werden\n");
  std::fprintf(fp, "#END_OF_TEXT\n");
  endSideBySide(fp);
}

} // namespace

// Position 0 shows the building factors and position 1 the bridge factors; both, one or none may
// be printed. The display is asked directly here, without selecting an application or falling back
// to a default as the other standards do.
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

// The load factors matter to every material standard, so a single check counted for any of the
// five is enough to print them. Without a check nothing is written.
void printNadLoadFactors(FILE *fp)
{
  if (countEc2Checks() || countEc3Checks() || countEc5Checks() || countEc6Checks() ||
      countEc9Checks())
    printEc0Factors(fp);
}

// ---- EC2, EC3 and EC5 tables ----------------------------------------------------------------------

namespace {

// Used for rows that need several switches at once, such as {30, 0} for a building row of the
// partial factors. An empty list gives true. The array comes as a pointer, so the positions are
// not checked against its size.
bool allOf(const int *shown, std::initializer_list<int> positions)
{
  for (int p : positions)
    if (!shown[p])
      return false;
  return true;
}

// The gamma_c / gamma_s lines of 2.4.2.4(1); the last three with position 1.
void ec2GammaLines(FILE *fp, const double *gc, const double *gs, bool allSituations)
{
  static const char *const situations[4] = {
      "st\204ndige und vor\201bergehende Bemessungssituation", "Bemessungssituation f\201r Erm\201dung",
      "Bemessungssituation f\201r Erdbeben", "au\341ergew\224hnliche Bemessungssituation"};
  // The entries of both arrays follow the order of the texts: persistent, fatigue, earthquake,
  // accidental. With allSituations false only entry 0 is read and printed.
  for (int i = 0; i < (allSituations ? 4 : 1); ++i)
    std::fprintf(fp, "              \300\316\\c\316r = %-5.2lf  \300\316\\s\316r = %-5.2lf        %s\n", gc[i],
                 gs[i], situations[i]);
}

// form tells what vMin is. With 2 it is the coefficient in front of k^(3/2) and the root of f_ck,
// printed with four decimals because such a coefficient is small (0.0525 keeps all its digits);
// otherwise it is the value itself. k1 is printed in either case.
void ec2VMinLines(FILE *fp, double vMin, int form, double k1)
{
  if (form == 2)
    std::fprintf(fp, "              \307\316\\min\316r = %6.4lf/\300\316\\c\316r k\316/3/2\316r f\316\\ck\316r\316/1/2\316r  \n",
                 vMin);
  else
    std::fprintf(fp, "              \307\316\\min\316r = %-5.3lf                  \n", vMin);
  std::fprintf(fp, "              k\316\\1\316r = %-5.2lf                    \n", k1);
}

// Shared by the building and the bridge table, which pass their own limits; both therefore show
// the same chapter number.
void ec2CotThetaLines(FILE *fp, double cotMin, double cotMax)
{
  std::fprintf(fp, " 6.2.3(2)     min cot \260 = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
               cotMin);
  std::fprintf(fp, "              max cot \260 = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
               cotMax);
}

// With form 2 the number is a coefficient: 0.6 at f_ck = 30 stands for 0.6 (1 - 30/250) = 0.528.
// Both branches leave the line open for the common text, so their printed widths must stay equal.
void ec2Nu1Lines(FILE *fp, double nu1, int form)
{
  if (form == 2)
    std::fprintf(fp, "              \307\316\\1\316r = %-5.3lf(1 - f\316\\ck\316r/250)       ", nu1);
  else
    std::fprintf(fp, "              \307\316\\1\316r = %-5.3lf                    ", nu1);
  std::fprintf(fp, "Beiwert zur Ermittlung der maximalen Querkrafttragf\204higkeit\n");
}

// With form 2 the steel area is factor times N_Ed / f_yd, otherwise the factor is the area itself.
// The explanation is printed last and lands on whichever line was written last.
void ec2ColumnLines(FILE *fp, double factor, int form, double lowerBound)
{
  if (form == 2)
    std::fprintf(fp, " 9.5.2(2)     A\316\\s,min\316r = %5.3lf N\316\\Ed\316r/f\316\\yd\316r", factor);
  else
    std::fprintf(fp, " 9.5.2(2)     A\316\\s,min\316r = %-5.2lf        ", factor);
  // A bound of zero means there is none, and the small threshold keeps such a record from printing
  // a "0.000 A_c" line. With 0.002 the extra line appears and takes over the explanation.
  if (lowerBound > 0.0001)
    std::fprintf(fp, "\n                     \362 %-5.3lf A\316\\c\316r     ", lowerBound);
  std::fprintf(fp, "        Mindestbewehrung f\201r St\201tzen [cm\375]\n");
}

// The chapter is a parameter because the bridge standard numbers the clause 6.8.7(101) and the
// building standard 6.8.7(1). The field of 12 places between two spaces fills the 14 characters of
// the chapter column.
void ec2FatigueK1(FILE *fp, const char *chapter, double k1)
{
  std::fprintf(fp, " %-12s k\316\\1\316r = %-5.2lf                    Erm\201dung: Beiwert zur Ermittlung der "
                   "Bemessungsfestigkeit des\n",
               chapter, k1);
  std::fprintf(fp, "                                                      Betons\n");
}

// Head of one EC2 table: its title table and the column head.
void ec2TableHead(FILE *fp, const std::string &title, bool indentReset)
{
  // Leaves the table open like tableHead. The building table does not reset the margins, since it
  // follows the annex heading directly; the fire and the bridge table do.
  headingTable(fp, "0 0 1", title.c_str());
  if (indentReset)
    PVL_setMarginsCM(fp, 1, 0, 0);
  tableHead(fp);
}

} // namespace

// Fills the 33 switches of the EC2 tables. Rule strings of the display win when there are any;
// otherwise a fixed list for the application number is used, and a display without a filter shows
// everything. The array reference lets the compiler reject an array of another size.
void selectEc2Sections(int (&shown)[33])
{
  const int application = selectNadApplication();
  for (int &s : shown)
    s = 0;
  if (hasAnnexRuleStrings()) {
    // Each of the 33 values comes from the rules. If these hide both the building rows (30) and
    // the bridge rows (31), one of them is switched on again by application: 31 for 114 and 115,
    // else 30. The return below keeps the fixed lists from adding to this choice.
    for (int i = 0; i < 33; ++i)
      shown[i] = isAnnexPartShown(2, i);
    // The building or the bridge rows always stay available.
    if (!shown[30] && !shown[31])
      shown[application == 114 || application == 115 ? 31 : 30] = 1;
    return;
  }
  // Both helpers only switch on and never clear, so lists and ranges may overlap in any order. The
  // range includes its last position: range(0, 5) sets six switches.
  auto on = [&shown](std::initializer_list<int> positions) {
    for (int p : positions)
      shown[p] = 1;
  };
  auto range = [&shown](int from, int to) {
    for (int p = from; p <= to; ++p)
      shown[p] = 1;
  };
  switch (application) {
  case 32:
    // Fire design (27) is among the rows here, together with 29 but without 28. The fire table
    // therefore shows k_m but not the row for k.
    on({0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30});
    break;
  case 50:
  case 54:
    // The widest of the fixed lists: 24 to 31 takes in fire design with both of its optional rows
    // as well as the building and the bridge switch, so all three EC2 tables are printed.
    range(0, 5);
    range(10, 18);
    on({21});
    range(24, 31);
    break;
  case 56:
    on({0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30});
    break;
  case 58:
    on({0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30});
    break;
  case 94:
    on({0, 1, 2, 3, 4, 8, 18, 25, 26, 30});
    break;
  case 103:
    on({0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30});
    break;
  case 104:
    on({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30});
    break;
  case 105:
    on({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30});
    break;
  case 114:
    // Bridge applications set 31 and leave 30 off. Rows of the building table that ask for 30
    // disappear there, and the bridge table shows its own values for those clauses.
    on({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31});
    break;
  case 115:
    on({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31});
    break;
  case 121:
    on({0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30});
    break;
  case 220:
    on({0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30});
    break;
  case 242:
    on({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30});
    break;
  default:
    // An application without a list of its own still gets the partial factors and the strength
    // reduction factor for buildings.
    on({0, 2, 30});
    break;
  }
  // Without a filter the choice by application does not count, and all positions including 32 are
  // switched on on top of the list.
  if (!nadDisplayFiltered())
    range(0, 32);
}

// Prints the EN 1992-1-1 table and returns the record, or null when the file or the record is
// missing and nothing was printed. The table is not tied to switch 30 as a whole: rows without it
// in their condition also serve bridge applications, for example nu_V, gamma_F,fat and the crack
// width factors.
const NadEc2Params *printEc2NadBuilding(FILE *fp)
{
  const NadEc2Params *r = getEc2Nad();
  if (!fp || !r)
    return nullptr;
  int s[33];
  selectEc2Sections(s);
  ec2TableHead(fp, standardTitle(4, true), false);
  // Decides between formula and reference: where the German annex has a rule of its own that one
  // coefficient cannot express, the row says "s. NA-DE" instead of printing a number.
  const bool national = r->nationalRules != 0;
  if (allOf(s, {30, 0})) {
    std::fprintf(fp, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\201r Beton und Betonstahl\n");
    ec2GammaLines(fp, r->gammaC, r->gammaS, s[1] != 0);
    std::fprintf(fp, " 2.4.2.4(2)   \300\316\\c\316r = %-5.2lf  \300\316\\s\316r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n",
                 r->gammaCSls, r->gammaSSls);
  }
  if (allOf(s, {30, 2}))
    std::fprintf(fp, " 3.1.6(1)P    \340\316\\cc\316r = %-5.2lf                   Abminderungsbeiwert f\201r die Betondruckfestigkeit\n",
                 r->alphaCc);
  if (allOf(s, {30, 3}))
    std::fprintf(fp, " 3.1.6(2)P    \340\316\\ct\316r = %-5.2lf                   Abminderungsbeiwert f\201r die Betonzugfestigkeit\n",
                 r->alphaCt);
  if (s[6]) {
    std::fprintf(fp, " 4.4.1.2(5)   Exp.Kl.  C\316\\min,dur\316r  \243c\316\\dur,\300\316r    Mindestbetondeckung in Abh\204ngigkeit von der\n");
    // Twelve exposure classes, one per line. The first two lines also carry the texts of the
    // table, the second with the chapter of the additive safety element. All three formats must
    // take the same arguments, one string and two numbers, because they go through one common
    // call.
    for (int i = 0; i < 12; ++i) {
      const char *format =
          i == 0 ? "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C\316\\min,dur\316r [cm]\n"
          : i == 1
              ? " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement \243c\316\\dur,\300\316r [cm]\n"
              : "              %5s      %-5.2lf     %-5.2lf    \n";
      // Cuts the name to four characters, which with the terminator fits the buffer. The formats
      // then right-align it in five places, so the columns stay in line for shorter names as well.
      char name[6];
      std::snprintf(name, sizeof name, "%.4s", r->exposureClassNames[i]);
      std::fprintf(fp, format, name, r->cMinDur[i], r->deltaCDurGamma[i]);
    }
    std::fprintf(fp, " 4.4.1.2(7)   \243c\316\\dur,st\316r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n",
                 r->deltaCDurSt);
    std::fprintf(fp, " 4.4.1.2(8)   \243c\316\\dur,add\316r = %-5.2lf             Mindestbetondeckung: Beton mit zus\204tzlichem Schutz [cm]\n",
                 r->deltaCDurAdd);
    std::fprintf(fp, " 4.4.1.3(1)P  \243c\316\\dev\316r     = %-5.2lf             Vorhaltema\341 f\201r die Betondeckung [cm]\n",
                 r->deltaCDev);
  }
  // The record holds the denominator, not the angle: a stored 200 is printed as 1/200.
  if (s[32])
    std::fprintf(fp, " 5.2(6)       \260\316\\0\316r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n",
                 r->theta0Denominator);
  if (s[7]) {
    std::fprintf(fp, " 5.5(4)       k\316\\1\316r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n",
                 r->redistK[0]);
    // With form 2 the number is multiplied by (0.6 + 0.0014/eps_cu2). At eps_cu2 = 0.0035 the
    // bracket is 0.6 + 0.4 = 1, so the coefficient then equals the value. k2 and k4 each have a
    // form switch; the other four factors are plain values.
    if (r->k2Form == 2)
      std::fprintf(fp, "              k\316\\2\316r = %-5.2lf(0.6+0.0014/\276\316\\cu2\316r)   ", r->redistK[1]);
    else
      std::fprintf(fp, "              k\316\\2\316r = %-5.2lf                    ", r->redistK[1]);
    std::fprintf(fp, "            Umlagerungsverh\204ltnisses\n");
    std::fprintf(fp, "              k\316\\3\316r = %-5.2lf                                \n", r->redistK[2]);
    if (r->k4Form == 2)
      std::fprintf(fp, "              k\316\\4\316r = %-5.2lf(0.6+0.0014/\276\316\\cu2\316r)   ", r->redistK[3]);
    else
      std::fprintf(fp, "              k\316\\4\316r = %-5.2lf                    ", r->redistK[3]);
    std::fprintf(fp, "            \n");
    std::fprintf(fp, "              k\316\\5\316r = %-5.2lf                                \n", r->redistK[4]);
    std::fprintf(fp, "              k\316\\6\316r = %-5.2lf                                \n", r->redistK[5]);
  }
  if (s[8]) {
    // Three cases in this order: a plain value is printed as it is, even with national rules; a
    // coefficient gets the formula of the Eurocode, where 20 at n = 0.25 means 20 / 0.5 = 40; with
    // national rules the formula gives way to a reference. The rows for beams, shear reinforcement
    // and walls below are chosen in the same way.
    if (r->lambdaLimForm != 2)
      std::fprintf(fp, " 5.8.3.1(1)   \305\316\\lim\316r = %-5.2lf                  ", r->lambdaLim);
    else if (!national)
      std::fprintf(fp, " 5.8.3.1(1)   \305\316\\lim\316r = %-5.2lf / n\316/1/2\316r           ", r->lambdaLim);
    else
      std::fprintf(fp, " 5.8.3.1(1)   \305\316\\lim\316r s. NA-DE                 ");
    std::fprintf(fp, "Grenzwert der Schlankheit f\201r Einzeldruckglieder\n");
  }
  if (s[9]) {
    std::fprintf(fp, " 5.8.6(3)     \300\316\\cE\316r = %-5.2lf                   Teilsicherheitsbeiwert f\201r den E-Modul beim Nachweis\n",
                 r->gammaCE);
    std::fprintf(fp, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
  }
  if (allOf(s, {10, 30})) {
    std::fprintf(fp, " 6.2.2(1)     C\316\\Rd,c\316r = %5.2lf / \300\316\\c\316r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                 r->cRdC);
    ec2VMinLines(fp, r->vMin, r->vMinForm, r->k1Shear);
  }
  // Prints chapter, symbol and value, but no line end: each call must be followed by the
  // explanation that completes the line. The two formats are padded to the same printed width.
  auto nuLine = [fp](const char *chapter, const char *sub, double nu, int form) {
    if (form == 2)
      std::fprintf(fp, " %-12s \307\316\\%s\316r = %-5.3lf(1 - f\316\\ck\316r/250)       ", chapter, sub, nu);
    else
      std::fprintf(fp, " %-12s \307\316\\%s\316r = %-5.3lf                    ", chapter, sub, nu);
  };
  if (s[10]) {
    nuLine("6.2.2(6)", "V", r->nuV, r->nuVForm);
    std::fprintf(fp, "Festigkeitsabminderungsbeiwert f\201r Querkraft\n");
  }
  if (allOf(s, {10, 11})) {
    // Torsion has its own value but no form of its own. It follows the form of the shear row, so
    // switching that one changes how both numbers are to be read.
    nuLine("6.3.2(4)", "T", r->nuT, r->nuVForm);
    std::fprintf(fp, "Festigkeitsabminderungsbeiwert f\201r Torsion\n");
  }
  if (allOf(s, {10, 30})) {
    ec2CotThetaLines(fp, r->cotThetaMin, r->cotThetaMax);
    std::fprintf(fp, " 6.2.3(3)     \340\316\\cw\316r = %-5.2lf                   Beiwert zur Ber\201cksichtigung des Spannungszustands im Druckgurt\n",
                 r->alphaCw);
    ec2Nu1Lines(fp, r->nu1, r->nu1Form);
  }
  // Position 15 adds the flange connections and 16 the joints. Both belong to the shear rows, so
  // they vanish when position 10 is off.
  if (allOf(s, {10, 15})) {
    std::fprintf(fp, " 6.2.4(4)     cot \260\316\\fz\316r = %-5.2lf               Anschl\201sse: Druckstrebenneigung f\201r Zuggurte\n",
                 r->cotThetaTensionFlange);
    std::fprintf(fp, "              cot \260\316\\fd\316r = %-5.2lf               Anschl\201sse: Druckstrebenneigung f\201r Druckgurte\n",
                 r->cotThetaCompressionFlange);
    std::fprintf(fp, " 6.2.4(6)     k = %-5.2lf                     Anschl\201sse: Beiwert f\201r die aufnehmbare Zugspannung ohne\n",
                 r->kFlange);
    std::fprintf(fp, "                                                        Anschlussbewehrung\n");
  }
  if (allOf(s, {10, 16})) {
    for (int i = 0; i < 4; ++i) {
      char name[12];
      // The name is limited to ten characters to fit the buffer. The formats append an "e" for the
      // German ending, so a stored "glatt" reads "glatte Fugen"; names must be kept in the
      // uninflected form.
      std::snprintf(name, sizeof name, "%.10s", r->roughnessNames[i]);
      if (i == 0)
        std::fprintf(fp, " 6.2.5(1)     c = %-4.2lf, \306 = %-4.2lf, \307 = %-4.2lf  Fugen: Rauhigkeitsbeiwerte f\201r %se Fugen\n",
                     r->roughnessC[i], r->roughnessMu[i], r->roughnessNu[i], name);
      else
        std::fprintf(fp, "              c = %-4.2lf, \306 = %-4.2lf, \307 = %-4.2lf         %se Fugen\n",
                     r->roughnessC[i], r->roughnessMu[i], r->roughnessNu[i], name);
    }
  }
  if (s[17])
    std::fprintf(fp, " 6.8.4(1)     \300\316\\F,fat\316r = %-5.2lf                Erm\201dung: Sicherheitsbeiwert f\201r die Einwirkungen\n",
                 r->gammaFFat);
  if (allOf(s, {17, 30}))
    ec2FatigueK1(fp, "6.8.7(1)", r->k1Fatigue);
  if (s[18]) {
    std::fprintf(fp, " 7.3.4(3)     k\316\\3\316r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n",
                 r->k3Crack);
    std::fprintf(fp, "                                                   abgeschlossenem Rissbild\n");
    std::fprintf(fp, "              k\316\\4\316r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n",
                 r->k4Crack);
    std::fprintf(fp, "                                                   abgeschlossenem Rissbild\n");
  }
  if (s[19]) {
    // The padding stands inside the lowered part, so each system name takes 11 places and the
    // equals signs line up. The first two systems are written out because explanations stand
    // beside them; the loop prints entries 2 to 4 without text.
    std::fprintf(fp, " 7.4.2(2)     K\316\\%-11.11s\316r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n",
                 "Einfeld", r->kSystem[0]);
    std::fprintf(fp, "              K\316\\%-11.11s\316r = %-5.2lf          Beiwert zur Ber\201cksichtigung des statischen Systems\n",
                 "Endfeld", r->kSystem[1]);
    const char *const systems[3] = {"Mittelfeld", "Flachdecke", "Kragtr\204ger"};
    for (int i = 0; i < 3; ++i)
      std::fprintf(fp, "              K\316\\%-11.11s\316r = %-5.2lf\n", systems[i], r->kSystem[2 + i]);
  }
  if (s[20]) {
    std::fprintf(fp, " 8.2(2)       k\316\\1\316r = %-5.2lf                    Stababst\204nde: Beiwert f\201r den lichten Abstand zwischen\n",
                 r->k1BarSpacing);
    std::fprintf(fp, "                                                          parallelen Betonst\204hlen oder Stahllagen\n");
  }
  if (s[21]) {
    // The plain value is an area in cm². As a coefficient it is printed with the fixed lower bound
    // beside it: 0.26 with f_ctm = 2.9 and f_yk = 500 gives 0.00151, which is above 0.0013, so the
    // formula governs in that case.
    if (r->asMinBeamForm != 2)
      std::fprintf(fp, " 9.2.1.1(1)   A\316\\s,min\316r = %-5.2lf cm\375            ", r->asMinBeamFactor);
    else if (!national)
      std::fprintf(fp, " 9.2.1.1(1)   A\316\\s,min\316r = %5.2lf f\316\\ctm\316r/f\316\\yk\316r b\316\\t\316r d\n"
                       "                     \362 0.0013 b\316\\t\316r d          ",
                   r->asMinBeamFactor);
    else
      std::fprintf(fp, " 9.2.1.1(1)   A\316\\s,min\316r s. NA-DE               ");
    std::fprintf(fp, "Mindestbewehrung f\201r Balken und Platten [cm\375]\n");
  }
  if (s[22]) {
    std::fprintf(fp, " 9.2.1.2(1)   \273\316\\1\316r = %-5.2lf                    Mindestst\201tzmomente an gelenkigen Endauflagern:\n",
                 r->beta1);
    std::fprintf(fp, "                                            Anteil des gr\224\341ten Feldmoments am St\201tzmoment\n");
  }
  if (s[23]) {
    std::fprintf(fp, " 9.2.1.4(1)   \273\316\\2\316r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n",
                 r->beta2);
    std::fprintf(fp, "                                            Mindestanteil der gr\224\341ten Feldbewehrung an der unteren Bew.\n");
  }
  if (s[24]) {
    // The coefficient multiplies the root of f_ck over f_yk: 0.08 with 25 and 500 means 0.08 * 5 /
    // 500 = 0.0008. The ratio has no unit, in contrast to the areas in the rows around it.
    if (r->rhoWMinForm != 2)
      std::fprintf(fp, " 9.2.2(5)     \313\316\\w,min\316r = %-5.3lf                ", r->rhoWMin);
    else if (!national)
      std::fprintf(fp, " 9.2.2(5)     \313\316\\w,min\316r = %5.3lf f\316\\ck\316r\316/1/2\316r / f\316\\yk\316r   ", r->rhoWMin);
    else
      std::fprintf(fp, " 9.2.2(5)     \313\316\\w,min\316r s. NA-DE               ");
    std::fprintf(fp, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
  }
  if (allOf(s, {25, 30}))
    ec2ColumnLines(fp, r->asMinColumnFactor, r->asMinColumnForm, r->asMinColumnLowerBound);
  if (s[26]) {
    if (r->asVminWallForm != 2)
      std::fprintf(fp, " 9.6.2(1)     A\316\\s,vmin\316r = %-5.2lf               ", r->asVminWallFactor);
    else if (!national)
      std::fprintf(fp, " 9.6.2(1)     A\316\\s,vmin\316r = %5.3lf A\316\\c\316r            ", r->asVminWallFactor);
    else
      std::fprintf(fp, " 9.6.2(1)     A\316\\s,vmin\316r s. NA-DE              ");
    std::fprintf(fp, "Vertikale Mindestbewehrung f\201r W\204nde [cm\375]\n");
  }
  if (s[4]) {
    std::fprintf(fp, " 11.3.5(1)    \340\316\\lcc\316r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert f\201r die Betondruckfestigkeit\n",
                 r->alphaLcc);
    std::fprintf(fp, " 11.3.5(2)    \340\316\\lct\316r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert f\201r die Betonzugfestigkeit\n",
                 r->alphaLct);
  }
  // Lightweight concrete mirrors the shear rows of normal concrete with values of its own and
  // needs neither position 10 nor 30. The factors nu are multiplied by eta_1 in both forms; the
  // form only decides whether (1 - f_lck/250) is added.
  if (s[14]) {
    std::fprintf(fp, " 11.6.1(1)    C\316\\lRd,c\316r = %4.2lf / \300\316\\c\316r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                 r->cLRdC);
    if (r->vLMinForm == 2)
      std::fprintf(fp, "              \307\316\\l,min\316r = %6.4lf k\316/3/2\316r f\316\\lck\316r\316/1/2\316r  ", r->vLMin);
    else
      std::fprintf(fp, "              \307\316\\l,min\316r = %-5.3lf                ", r->vLMin);
    std::fprintf(fp, "             \n");
    std::fprintf(fp, "              k\316\\l1\316r = %4.2lf                                 \n", r->k1Light);
    if (r->nuLForm == 2)
      std::fprintf(fp, " 11.6.1(2)    \307\316\\l\316r = %5.3lf \301\316\\1\316r (1 - f\316\\lck\316r/250)  ", r->nuL);
    else
      std::fprintf(fp, " 11.6.1(2)    \307\316\\l\316r = %-5.3lf \301\316\\1\316r                 ", r->nuL);
    std::fprintf(fp, "Leichtbeton: Festigkeitsabminderungsbeiwert f\201r Querkraft\n");
    // The torsion row uses the form switch of the shear row, as for normal concrete. Both rows
    // carry the same symbol and differ in value and text.
    if (s[12]) {
      if (r->nuLForm == 2)
        std::fprintf(fp, "              \307\316\\l\316r = %5.3lf \301\316\\1\316r (1 - f\316\\lck\316r/250)  ", r->nuLT);
      else
        std::fprintf(fp, "              \307\316\\l\316r = %-5.3lf \301\316\\1\316r                 ", r->nuLT);
      std::fprintf(fp, "Leichtbeton: Festigkeitsabminderungsbeiwert f\201r Torsion\n");
    }
    if (r->nu1LForm == 2)
      std::fprintf(fp, " 11.6.2(1)    \307\316\\1l\316r = %5.3lf \301\316\\1\316r (1 - f\316\\lck\316r/250) ", r->nu1L);
    else
      std::fprintf(fp, " 11.6.2(1)    \307\316\\1l\316r = %-5.3lf \301\316\\1\316r                ", r->nu1L);
    std::fprintf(fp, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
    std::fprintf(fp, "                                                         Querkrafttragf\204higkeit\n");
  }
  if (s[5]) {
    std::fprintf(fp, " 12.3.1(1)    \340\316\\cc,pl\316r = %-5.2lf                unbew.Beton: Abminderungsbeiwert f\201r die Betondruckfestigkeit\n",
                 r->alphaCcPl);
    std::fprintf(fp, "              \340\316\\ct,pl\316r = %-5.2lf                unbew.Beton: Abminderungsbeiwert f\201r die Betonzugfestigkeit\n",
                 r->alphaCtPl);
  }
  if (s[13]) {
    // There is no form switch for k_p: the national rules alone decide whether the number or the
    // reference to the annex is printed.
    if (!national)
      std::fprintf(fp, " 12.6.3(2)    k\316\\p\316r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n",
                   r->kP);
    else
      std::fprintf(fp, " 12.6.3(2)    k\316\\p\316r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n");
    std::fprintf(fp, "                                                         bei der Querkraftbemessung\n");
  }
  std::fprintf(fp, "#END_OF_TEXT\n");
  return r;
}

// Prints the fire table and returns the record. Null means that nothing was written, either for
// want of a file or record or because position 27 is off.
const NadEc2Params *printEc2NadFire(FILE *fp)
{
  const NadEc2Params *r = getEc2Nad();
  if (!fp || !r)
    return nullptr;
  int s[33];
  selectEc2Sections(s);
  if (!s[27])
    return nullptr;
  PVL_reserveSpaceCM(fp, 4);
  ec2TableHead(fp, standardDesignation(10, 0, 0), true);
  std::fprintf(fp, " 2.3(2)       \300\316\\M,fi\316r = %-5.2lf                 Materialsicherheitsbeiwert\n", r->gammaMFi);
  std::fprintf(fp, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
               r->steelClassFire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
  std::fprintf(fp, "                                            beziehung bei erh\224hten Temperaturen\n");
  // Form 1 leaves the choice between the upper and the lower limit curve to the design options.
  // Otherwise the factor places the conductivity between them: 0 gives the lower curve, 1 the
  // upper one and 0.5 the mean.
  if (r->lambdaCForm == 1) {
    std::fprintf(fp, " 3.3.3(1)     \305\316\\c\316r = \305\316\\co\316r oder \305\316\\cu\316r             ");
    std::fprintf(fp, "thermische Leitf\204higkeit des Betons\n");
    std::fprintf(fp, "              s. Bemessungsoptionen         \305\316\\co\316r oberer Grenzwert, \305\316\\cu\316r unterer Grenzwert n. 3.3.3(2)\n");
  } else {
    std::fprintf(fp, " 3.3.3(1)     \305\316\\c\316r = \305\316\\cu\316r + %5.3lf (\305\316\\co\316r-\305\316\\cu\316r)    ", r->lambdaCFactor);
    std::fprintf(fp, "thermische Leitf\204higkeit des Betons\n");
    std::fprintf(fp, "                                            \305\316\\co\316r oberer Grenzwert, \305\316\\cu\316r unterer Grenzwert n. 3.3.3(2)\n");
  }
  std::fprintf(fp, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
               r->hscClass);
  std::fprintf(fp, "                                                              Festigkeitsreduktion\n");
  if (s[28])
    std::fprintf(fp, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert f\201r die Querschnittsreduktion\n",
                 r->kHsc);
  if (s[29]) {
    std::fprintf(fp, " 6.4.2.2(2)   k\316\\m\316r = %-5.3lf                    hochfester Beton: Beiwert f\201r die Momententragf\204higkeit\n",
                 r->kmHsc);
    std::fprintf(fp, "                                                              bei Brandbeanspruchung in der Zugzone\n");
  }
  std::fprintf(fp, "#END_OF_TEXT\n");
  return r;
}

// Prints the bridge table when position 31 is on, else returns null. Most switches are those of
// the matching building rows, but the values come from the separate bridge fields of the record,
// so both tables can show different numbers for the same symbol.
const NadEc2Params *printEc2NadBridges(FILE *fp)
{
  const NadEc2Params *r = getEc2Nad();
  if (!fp || !r)
    return nullptr;
  int s[33];
  selectEc2Sections(s);
  if (!s[31])
    return nullptr;
  PVL_reserveSpaceCM(fp, 4);
  ec2TableHead(fp, standardDesignation(21, 0, 0), true);
  if (s[0]) {
    std::fprintf(fp, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\201r Beton und Betonstahl\n");
    // Position 0 covers the partial factors and the scatter of the prestressing force together, as
    // the latter has no switch of its own. Entry 0 of the two arrays holds for pre-tensioned or
    // unbonded tendons and entry 1 for tendons bonded later.
    ec2GammaLines(fp, r->bridgeGammaC, r->bridgeGammaS, s[1] != 0);
    std::fprintf(fp, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
    std::fprintf(fp, "              P\316\\sup\316r = %-5.2lf  P\316\\inf\316r = %-5.2lf    Sofortiger oder ohne Verbund\n",
                 r->prestressRSup[0], r->prestressRInf[0]);
    std::fprintf(fp, "              P\316\\sup\316r = %-5.2lf  P\316\\inf\316r = %-5.2lf    Nachtr\204glicher Verbund\n",
                 r->prestressRSup[1], r->prestressRInf[1]);
  }
  if (s[2])
    std::fprintf(fp, " 3.1.6(101)P  \340\316\\cc\316r = %-5.2lf                   Abminderungsbeiwert f\201r die Betondruckfestigkeit\n",
                 r->bridgeAlphaCc);
  if (s[3])
    std::fprintf(fp, " 3.1.6(102)P  \340\316\\ct\316r = %-5.2lf                   Abminderungsbeiwert f\201r die Betonzugfestigkeit\n",
                 r->bridgeAlphaCt);
  if (s[10]) {
    std::fprintf(fp, " 6.2.2(101)   C\316\\Rd,c\316r = %5.2lf / \300\316\\c\316r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                 r->bridgeCRdC);
    ec2VMinLines(fp, r->bridgeVMin, r->bridgeVMinForm, r->bridgeK1Shear);
    ec2CotThetaLines(fp, r->bridgeCotThetaMin, r->bridgeCotThetaMax);
    std::fprintf(fp, " 6.2.3(103)   \340\316\\cw\316r = %-5.2lf                   Beiwert zur Ber\201cksichtigung des Spannungszustands im Druckgurt\n",
                 r->bridgeAlphaCw);
    ec2Nu1Lines(fp, r->bridgeNu1, r->bridgeNu1Form);
  }
  if (s[17])
    ec2FatigueK1(fp, "6.8.7(101)", r->bridgeK1Fatigue);
  // The stress limits share position 2 with alpha_cc above, so both appear or vanish together. The
  // entries 0 to 4 are k1 to k5.
  if (s[2]) {
    const double *k = r->bridgeStressK;
    std::fprintf(fp, " 7.2(102)     k\316\\1\316r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n", k[0]);
    std::fprintf(fp, " 7.2(3)       k\316\\2\316r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung f\201r\n", k[1]);
    std::fprintf(fp, "                                                        lineares Kriechen\n");
    std::fprintf(fp, " 7.2(3)       k\316\\3\316r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n", k[2]);
    std::fprintf(fp, " 7.2(3)       k\316\\4\316r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung f\201r\n", k[3]);
    std::fprintf(fp, "                                                        indirekte Einwirkungen\n");
    std::fprintf(fp, " 7.2(3)       k\316\\5\316r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n", k[4]);
  }
  if (s[25])
    ec2ColumnLines(fp, r->bridgeAsMinColumnFactor, r->bridgeAsMinColumnForm,
                   r->bridgeAsMinColumnLowerBound);
  std::fprintf(fp, "#END_OF_TEXT\n");
  return r;
}

// Prints the common heading and then the three tables one below the other. Each part fetches the
// record and works out the switches itself, so it can also be called alone; the page flags and the
// annex heading are set only here.
void printEc2Nad(FILE *fp)
{
  if (!fp || !getEc2Nad())
    return;
  PVL_setFlags(fp, 896);
  PVL_reserveSpaceCM(fp, 6);
  annexDesignHeading(fp);
  PVL_setYPositionCM(fp, 1, kHeadingStep);
  printEc2NadBuilding(fp);
  printEc2NadFire(fp);
  printEc2NadBridges(fp);
}

// Fills the 11 switches of the EC3 tables, with the same precedence as for EC2: rule strings, then
// the list of the application, then everything for a display without a filter. Here nothing is
// switched on again when the rules hide all positions.
void selectEc3Sections(int (&shown)[11])
{
  const int application = selectNadApplication();
  for (int &s : shown)
    s = 0;
  if (hasAnnexRuleStrings()) {
    for (int i = 0; i < 11; ++i)
      shown[i] = isAnnexPartShown(3, i);
    return;
  }
  auto on = [&shown](std::initializer_list<int> positions) {
    for (int p : positions)
      shown[p] = 1;
  };
  // None of the lists names a position from 7 to 10. Fatigue, cranes, fire and the initial bow
  // imperfections therefore appear only through rule strings or in a display without a filter.
  switch (application) {
  case 34:
  case 242:
    on({0, 4});
    break;
  case 150:
    on({0, 1, 2, 3});
    break;
  case 151:
    on({0, 1, 4, 5});
    break;
  case 152:
  case 153:
    on({0, 1, 2});
    break;
  case 154:
    on({0, 1, 2, 6});
    break;
  default:
    break;
  }
  if (!nadDisplayFiltered())
    on({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

namespace {

// The standard heading of one EC3 table and its column head.
void ec3TableHead(FILE *fp, int code)
{
  headingTable(fp, "0 0 1", standardTitle(code, true).c_str());
  tableHead(fp);
}

} // namespace

// Prints the EN 1993-1-1 table and, with position 9, a separate one for fire design. The heading
// and the column head are written even if no row is switched on.
void printEc3_1Nad(FILE *fp)
{
  const NadEc3Params *rec = getEc3Nad();
  if (!fp || !rec)
    return;
  const NadEc3_1Params &r = rec->part1;
  int s[11];
  selectEc3Sections(s);
  ec3TableHead(fp, 12);
  if (s[10]) {
    std::fprintf(fp, " 5.3.2(3)b)   elastisch     plastisch       eingepr\204gte Vorkr\201mmung von Bauteilen\n");
    const char *const curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                   "Knicklinie d"};
    // Both columns hold denominators for the ratio of bow to length: a stored 300 is printed as
    // e0/L = 1/300. The entries follow the buckling curves from a0 to d.
    for (int i = 0; i < 5; ++i)
      std::fprintf(fp, "              e\316\\0\316r/L = 1/%-3.0lf  e\316\\0\316r/L = 1/%-3.0lf    %-40s\n",
                   r.e0Elastic[i], r.e0Plastic[i], curves[i]);
  }
  // Prints one set of three factors and is used for the persistent and the accidental situation,
  // so both obey the same switches. Position 1 adds gamma_M2, and position 2 extends its text to
  // bolts, welds and bearing. Application 34, with 0 and 4, gets M0 and M1 twice and no M2.
  auto factors = [&](double m0, double m1, double m2) {
    factorLine(fp, "M0", m0, "Querschnittsversagen");
    factorLine(fp, "M1", m1, "Stabilit\204tsversagen");
    if (s[1]) {
      factorLine(fp, "M2", m2, "Bruchversagen infolge Zug");
      if (s[2]) {
        std::fprintf(fp, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
        std::fprintf(fp, "                                            Schwei\341n\204hten, Blechen auf Lochleibung\n");
      }
    }
  };
  if (s[0]) {
    if (s[2])
      std::fprintf(fp, " 6.1(1)                                     Teilsicherheitsbeiwerte f\201r Baustahl\n");
    else
      std::fprintf(fp, " 6.1(1)       st\204ndige/vor\201berg. Situation  Teilsicherheitsbeiwerte f\201r Baustahl\n");
    factors(r.gammaM0, r.gammaM1, r.gammaM2);
    if (s[4]) {
      std::fprintf(fp, "              au\341ergew\224hnliche Situation    Teilsicherheitsbeiwerte f\201r Baustahl\n");
      factors(r.gammaM0Acc, r.gammaM1Acc, r.gammaM2Acc);
    }
  }
  if (s[5]) {
    std::fprintf(fp, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
    if (r.modifyChiLtGeneral)
      std::fprintf(fp, "              von \274\316\\LT\316r ansetzen              Allgemeiner Fall\n");
    else
      std::fprintf(fp, "              von \274\316\\LT\316r nicht ansetzen        Allgemeiner Fall\n");
    std::fprintf(fp, " 6.3.2.3(1)   \305\316\\LT,0\316r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n", r.lambdaLt0);
    std::fprintf(fp, "              \273 = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", r.betaLt);
    // A given factor f comes first and hides the choice of k_c. Only without it does the table say
    // whether k_c is taken from table 6.6 or is the stored number.
    if (r.fGiven)
      std::fprintf(fp, " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors \274\316\\LT\316r\n",
                   r.fValue);
    else if (r.kcFromTable)
      std::fprintf(fp, " 6.3.2.3(2)   Beiwert k\316\\c\316r aus Tabelle 6.6    Berechnung des Abminderungsfaktors \274\316\\LT\316r\n");
    else
      std::fprintf(fp, " 6.3.2.3(2)   Beiwert k\316\\c\316r = %-5.3lf            Berechnung des Abminderungsfaktor \274\316\\LT\316r\n",
                   r.kcValue);
  }
  // The main table has to be ended before the fire table brings its own heading and column head.
  std::fprintf(fp, "#END_OF_TEXT\n");
  if (s[9]) {
    ec3TableHead(fp, 31);
    std::fprintf(fp, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert f\201r\n");
    factorLine(fp, "M,fi", r.gammaMFire, "mechanisches Versagen");
    std::fprintf(fp, "#END_OF_TEXT\n");
  }
}

// The switches are filled before the test because it reads them. The connection factors need
// position 3 and also position 0, the steel factors as a whole; among the fixed lists only
// application 150 sets both.
void printEc3ConnectionsNad(FILE *fp)
{
  const NadEc3Params *rec = getEc3Nad();
  int s[11];
  selectEc3Sections(s);
  if (!fp || !rec || !s[0] || !s[3])
    return;
  const NadEc3_8Params &r = rec->part8;
  ec3TableHead(fp, 13);
  std::fprintf(fp, " 2.2(2)                                     Teilsicherheitsbeiwerte f\201r Anschl\201sse\n");
  factorLine(fp, "M3", r.gammaM3, "Gleitfestigkeit (Kat.C, GZT)");
  factorLine(fp, "M3,ser", r.gammaM3Ser, "Gleitfestigkeit (Kat.B, GZG)");
  factorLine(fp, "M4", r.gammaM4, "Injektionsschrauben");
  factorLine(fp, "M6,ser", r.gammaM6Ser, "Bolzen (GZG)");
  factorLine(fp, "M7", r.gammaM7, "Vorspannung hochfester Schrauben");
  factorLine(fp, "M5", r.gammaM5, "Hohlprofile in Fachwerken");
  std::fprintf(fp, "#END_OF_TEXT\n");
}

// Prints the EN 1993-1-5 values when position 6 is on. They live in the same part of the record as
// the connection factors, although they get a table of their own. The first is the number of the
// note chosen for shear lag, not a factor.
void printEc3PlateBucklingNad(FILE *fp)
{
  const NadEc3Params *rec = getEc3Nad();
  int s[11];
  selectEc3Sections(s);
  if (!fp || !rec || !s[6])
    return;
  ec3TableHead(fp, 24);
  std::fprintf(fp, " 3.1(1)       Anmerkung %d                   zur Ber\201cksichtigung der Schubverzerrungen\n",
               rec->part8.shearLagNote);
  std::fprintf(fp, " 5.1(2)       \301 = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
               rec->part8.eta);
  std::fprintf(fp, "#END_OF_TEXT\n");
}

// The four factors form a grid: the lines separate damage tolerance from failure without warning,
// the columns low from high consequences. The additional heading line names the two columns inside
// the value field.
void printEc3FatigueNad(FILE *fp)
{
  const NadEc3Params *rec = getEc3Nad();
  int s[11];
  selectEc3Sections(s);
  if (!fp || !rec || !s[7])
    return;
  const NadEc3_8Params &r = rec->part8;
  ec3TableHead(fp, 26);
  std::fprintf(fp, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert f\201r Erm\201dung\n");
  std::fprintf(fp, "              niedrig        hoch           \n");
  std::fprintf(fp, "              \300\316\\Mf\316r = %-5.2lf    \300\316\\Mf\316r = %-5.2lf    Schadenstoleranz\n",
               r.gammaMfTolerantLow, r.gammaMfTolerantHigh);
  std::fprintf(fp, "              \300\316\\Mf\316r = %-5.2lf    \300\316\\Mf\316r = %-5.2lf    Versagen ohne Vorank\201ndigung\n",
               r.gammaMfSafeLifeLow, r.gammaMfSafeLifeHigh);
  std::fprintf(fp, "#END_OF_TEXT\n");
}

// A table of a single row for crane girders, tied to position 8 alone; with the switch off no
// heading is left behind.
void printEc3CraneNad(FILE *fp)
{
  const NadEc3Params *rec = getEc3Nad();
  int s[11];
  selectEc3Sections(s);
  if (!fp || !rec || !s[8])
    return;
  ec3TableHead(fp, 27);
  std::fprintf(fp, " 7.5(1)       \300\316\\M,ser\316r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
               rec->part8.gammaMSerCrane);
  std::fprintf(fp, "#END_OF_TEXT\n");
}

// Prints the five EC3 tables below one common heading. Each of them checks its own switches and
// opens and closes its own tables, so any of them can drop out without affecting the next.
void printEc3Nad(FILE *fp)
{
  if (!fp || !getEc3Nad())
    return;
  PVL_setFlags(fp, 896);
  PVL_setMarginsCM(fp, 1, 0, 0);
  PVL_reserveSpaceCM(fp, 6);
  annexDesignHeading(fp);
  PVL_setYPositionCM(fp, 1, kHeadingStep);
  printEc3_1Nad(fp);
  printEc3ConnectionsNad(fp);
  printEc3PlateBucklingNad(fp);
  printEc3FatigueNad(fp);
  printEc3CraneNad(fp);
}

// ---- EC5 ---------------------------------------------------------------------------------------------

void selectEc5Sections(int (&shown)[9])
{
  // Works the other way round than EC2 and EC3: all nine sections start switched on and the
  // application takes some away. Rule strings replace the whole set, and a display without a
  // filter keeps all of them.
  const int application = selectNadApplication();
  for (int &s : shown)
    s = 1;
  if (hasAnnexRuleStrings()) {
    for (int i = 0; i < 9; ++i)
      shown[i] = isAnnexPartShown(5, i);
    return;
  }
  if (!nadDisplayFiltered())
    return;
  // The applications 73 to 76 show the annex table (7) alone. Application 220 drops it together
  // with the torsion section (8), and 242 drops only the annex table; the others keep everything.
  if (application >= 73 && application <= 76) {
    for (int i = 0; i < 9; ++i)
      shown[i] = i == 7;
  } else if (application == 220) {
    shown[7] = shown[8] = 0;
  } else if (application == 242) {
    shown[7] = 0;
  }
}

namespace {

// The Rissfaktor table up to its lines; the caller closes it.
void ec5CrackTableHead(FILE *fp)
{
  std::fprintf(fp, "#SHOWTABLE\n0 1 2\n");
  std::fprintf(fp, " Rissfaktor\n");
  std::fprintf(fp, " Rissfaktor k\316\\cr\316r zur Festlegung der effektiven Querschnittsbreite\n");
  std::fprintf(fp, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
  std::fprintf(fp, "0 0 -1 -1 0\n");
}

// The k_cr lines of the annex's rule with the values the shear check takes (kcrSolid, kcrOther).
void ec5GermanCrackLines(FILE *fp, const NadEc5Params *r)
{
  // For softwood and glued laminated timber the factor depends on the shear strength, so the
  // formula is printed: 2.0 / 4.0 gives 0.5. The stored numbers are shown for the two remaining
  // groups only.
  std::fprintf(fp, " k\316\\cr\316r = 2.0/fv,k   f\201r Nadelholz\n");
  std::fprintf(fp, " k\316\\cr\316r = %.2f       f\201r Laubholz\n", r->kcrSolid);
  std::fprintf(fp, " k\316\\cr\316r = 2.5/fv,k   f\201r Brettschichtholz\n");
  std::fprintf(fp, " k\316\\cr\316r = %.2f       sonst\n", r->kcrOther);
}

// Reads the same two fields as the German lines but assigns them to other groups: kcrSolid stands
// here for solid and glued laminated timber together, there for hardwood.
void ec5EuropeanCrackLines(FILE *fp, const NadEc5Params *r, const char *indent)
{
  std::fprintf(fp, "%sk\316\\cr\316r = %.2f   f\201r Voll- und Brettschichtholz\n", indent, r->kcrSolid);
  std::fprintf(fp, "%sk\316\\cr\316r = %.2f   sonst                         \n", indent, r->kcrOther);
}

// The lines of the rule the shear check takes (crackFactorKcr: the German rule for rule 2 only);
// indent goes before each line of the rule of EN 1995-1-1.
void ec5CrackLines(FILE *fp, const NadEc5Params *r, const char *indent)
{
  // Any rule other than 2 prints the European lines, so a record with an unset rule falls under
  // them too.
  if (r->kcrRule == 2)
    ec5GermanCrackLines(fp, r);
  else
    ec5EuropeanCrackLines(fp, r, indent);
}

// The service-class table of k_mod or k_def.
void ec5ServiceClassHead(FILE *fp, const char *title)
{
  // Opens the table for three service classes and leaves it open. Callers print lines with three
  // numbers below the classes 1, 2 and 3 and end the table themselves.
  std::fprintf(fp, "#SHOWTABLE\n0 1 0\n");
  std::fprintf(fp, " %s\n", title);
  std::fprintf(fp, "2 0 -1 -1 1\n 10\n");
  std::fprintf(fp, "            Nutzungsklasse\n");
  std::fprintf(fp, " KLED        1     2     3\n");
}

} // namespace

// Prints the EC5 tables and returns the result of the last closing print when the annex table was
// written, normally the 13 characters of "#END_OF_TEXT" with its line end. It returns 0 for a
// missing file or record, and also when section 7 is off although other tables may have been
// printed.
int printEc5Nad(FILE *fp)
{
  const NadEc5Params *r = getEc5Nad();
  if (!fp || !r)
    return 0;
  int s[9];
  selectEc5Sections(s);
  PVL_setFlags(fp, 896);
  PVL_setMarginsCM(fp, 1, 0, 0);
  PVL_reserveSpaceCM(fp, 6);
  // The heading table belongs to the sections 0 to 6; the annex table and the torsion section
  // stand without it.
  if (s[0] || s[1] || s[2] || s[3] || s[4] || s[5] || s[6]) {
    std::fprintf(fp, "#SHOWTABLE\n1 3 0\n");
    std::fprintf(fp, " Ausgew\204hlte Nachweisparameter des nationalen Anhangs\n");
    std::fprintf(fp, " %s\n", currentNadName());
    std::fprintf(fp, " \n");
    std::fprintf(fp, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
    std::fprintf(fp, "0 0 0 0 0\n");
    PVL_setYPositionCM(fp, 1, kHeadingStep);
    // Remembers the height below the heading for the right column. Section 0 being on also makes
    // the surrounding condition true, so the position is stored whenever it is needed further
    // down.
    if (s[0])
      PVL_storeYPosition(fp, 4);
  }
  if (s[1]) {
    std::fprintf(fp, "#SHOWTABLE\n0 1 0\n");
    std::fprintf(fp, " Materialsicherheitsbeiwerte\n");
    std::fprintf(fp, "1 0 -1 -1 2\n 27 45\n");
    std::fprintf(fp, " Bemessungssituation         Holzart            Wert\n");
    std::fprintf(fp, " st\204ndig und vor\201bergehend   Vollholz           %.2f\n", r->gammaMSolid);
    std::fprintf(fp, "                             Brettschichtholz   %.2f\n", r->gammaMGlulam);
    std::fprintf(fp, " au\341ergew\224hnlich             alle Arten         %.2f\n", r->gammaMAccidental);
    std::fprintf(fp, " Brandschutz                 alle Arten         %.2f\n", r->gammaMFire);
    std::fprintf(fp, "#END_OF_TEXT\n");
    // With section 0 the following tables go beside the material factors, at a left margin of 11
    // cm. Without it they simply continue below. Without section 1 there is no left table, and the
    // margin stays as it is.
    if (s[0]) {
      PVL_restoreYPosition(fp, 4);
      PVL_setMarginsCM(fp, 1, 11, 0);
    }
  }
  if (s[2]) {
    ec5ServiceClassHead(fp, "Modifikationsbeiwerte");
    const char *const classes[5] = {"st\204ndig  ", "lange    ", "mittel   ", "kurz     ", "sehr kurz"};
    for (int i = 0; i < 5; ++i)
      std::fprintf(fp, " %s  %.2f  %.2f  %.2f\n", classes[i], r->kmod[i][0], r->kmod[i][1],
                   r->kmod[i][2]);
    std::fprintf(fp, "#END_OF_TEXT\n");
  }
  if (s[3]) {
    ec5ServiceClassHead(fp, "Verformungsbeiwerte");
    std::fprintf(fp, " k\316\\def\316r =     %.2f  %.2f  %.2f\n", r->kdef[0], r->kdef[1], r->kdef[2]);
    std::fprintf(fp, "#END_OF_TEXT\n");
  }
  if (s[4]) {
    std::fprintf(fp, "#SHOWTABLE\n0 1 1\n");
    std::fprintf(fp, " Verformungsgrenzwerte\n");
    std::fprintf(fp, " gem\204\341 DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n");
    std::fprintf(fp, "1 0 -1 -1 1\n 10\n");
    std::fprintf(fp, " Nachweis     normal    Kragarm\n");
    // The names are padded by hand because their markup has different byte counts. The limits are
    // stored as denominators of the span: a 300 is printed as l/300, first for the normal case and
    // then for the cantilever.
    const char *const rows[3] = {"w\316\\inst\316r        ", "w\316\\fin\316r         ",
                                 "w\316\\net,fin\316r     "};
    for (int i = 0; i < 3; ++i)
      std::fprintf(fp, " %s l/%3.0f    l/%3.0f\n", rows[i], r->deflectionLimits[i][0],
                   r->deflectionLimits[i][1]);
    std::fprintf(fp, "#END_OF_TEXT\n");
  }
  // Back below the lower of the two columns: the material factors on the left and the tables
  // beside them (whatever their heights), with the usual space after a table.
  if (s[0] && s[1]) {
    // Runs under exactly the condition that moved the tables to the right, so the margin is reset
    // whenever it was changed and the position is not touched otherwise.
    PVL_setMarginsCM(fp, 1, 0, 0);
    PVL_setYPositionCM(fp, 4, 0.4);
  }
  // The crack factor table appears once at most: here with section 5, or after the annex table
  // when section 5 is off and section 7 is on.
  if (s[5]) {
    ec5CrackTableHead(fp);
    ec5CrackLines(fp, r, "");
    std::fprintf(fp, "#END_OF_TEXT\n");
  }
  if (s[8]) {
    std::fprintf(fp, "#SHOWTABLE\n0 2 0\n");
    std::fprintf(fp, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
    std::fprintf(fp, " k\316\\shape\316r = 1 + %.2f h/b, jedoch maximal %.2f\n", r->kShapeFactor,
                 r->kShapeMax);
    std::fprintf(fp, "0 0 0 0 0\n");
  }
  if (s[6]) {
    std::fprintf(fp, "#SHOWTABLE\n0 3 1\n");
    std::fprintf(fp, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
    std::fprintf(fp, " w\316\\net,fin\316r = w\316\\inst\316r + w\316\\creep\316r - w\316\\c\316r   mit w\316\\inst\316r aus\n");
    // Value 1 takes the instantaneous deflection from the characteristic combination; any other
    // value stands for the quasi-permanent one of the German annex.
    if (r->wNetFinCombination == 1) {
      std::fprintf(fp, " charakteristischer Kombination\n");
      std::fprintf(fp, " gem\204\341 EC5 (7.2) (2.2)...(2.5)\n");
    } else {
      std::fprintf(fp, " quasist\204ndiger Kombination\n");
      std::fprintf(fp, " gem\204\341 NAD Deutschland \216nderung A1, (NA.A1)\n");
    }
    std::fprintf(fp, "0 0 0 0 0\n");
  }
  // Section 0 thus has two effects: it sets the earlier tables side by side and it shows this
  // factor for lateral buckling.
  if (s[0]) {
    std::fprintf(fp, "#SHOWTABLE\n0 2 0\n");
    std::fprintf(fp, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur f\201r Brettschichtholz):\n");
    std::fprintf(fp, " Faktor gem\204\341 NCI Zu 6.3.3(2) = %.2f\n", r->nci633Factor);
    std::fprintf(fp, "0 0 0 0 0\n");
  }
  if (!s[7])
    return 0;
  tableHead(fp);
  // The two texts are padded to 29 characters each, so the explanation starts in the same column
  // whichever is printed. The texts of the rules further down follow the same pattern.
  std::fprintf(fp, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
               r->useTableNA1 ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ");
  std::fprintf(fp, "\n");
  std::fprintf(fp, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
  const std::string gammaM = gammaSub("M");
  const struct {
    const char *name;
    double value;
  } groups[] = {{"Vollholz", r->gammaMSolid},
                {"Brettschichtholz", r->gammaMGlulam},
                {"Brettsperrholz", r->gammaMClt},
                {"LVL, Sperrholz, OSB", r->gammaMPanels},
                {"Spanplatten", r->gammaMParticleBoard},
                {"Harte Faserplatten", r->gammaMHardFibreboard},
                {"Mittelharte Faserplatten", r->gammaMMediumFibreboard},
                {"MDF-Faserplatten", r->gammaMMdf},
                {"Weiche Faserplatten", r->gammaMSoftFibreboard},
                {"Verbindungen", r->gammaMConnections},
                {"Nagelplatten", r->gammaMNailPlates},
                {"Stahl in Verbindungen", r->gammaMSteelInConnections},
                {"Gipskarton, etc.", r->gammaMGypsum}};
  const bool national = r->nationalRules != 0;
  // The last two entries, steel in connections and gypsum, belong to the national annex. Without
  // national rules the loop stops after 11 of the 13, so entries for both cases must be inserted
  // before these two.
  const int groupCount = national ? 13 : 11;
  for (int i = 0; i < groupCount; ++i)
    std::fprintf(fp, " %-12s %s = %.2lf                     %s\n", i == 0 ? "Tab. 2.3" : "",
                 gammaM.c_str(), groups[i].value, groups[i].name);
  int last = 0;
  bool crackTableOpen = false;
  if (national) {
    std::fprintf(fp, "\n");
    // Fills the one "%s" of the format with the text for on or off and adds a blank line. Each
    // format passed in must contain exactly that one placeholder, since it is used as a printf
    // format.
    auto rule = [fp](const char *format, int on, const char *yes, const char *no) {
      std::fprintf(fp, format, on ? yes : no);
      std::fprintf(fp, "\n");
    };
    rule(" 3.1.3        %s Modifikationsbeiwerte\n", r->useTableNA4, "Tabelle NA.4 anwenden        ",
         "Tabelle NA.4 nicht anwenden  ");
    rule(" 8.3.2        %s f\316\\ax\316r, f\316\\head\316r f\201r profilierte N\204gel\n", r->useTableNA15,
         "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ");
    rule(" 8.3.1.2      %s Einschlagtiefen > 4 d\n", r->useNA11, "NA.11 anwenden               ",
         "NA.11 nicht anwenden         ");
    rule(" 8.5.3 (2)    %s Gewindestangen zulassen\n", r->threadedRodsNA,
         "Gewindestangen nach NAD      ", "keine Gewindestangen         ");
    rule(" 6.3.3 (7)    %s Biegedrillknicknachweis\n", r->ltbNA, "Biegedrillknicken nach NAD   ",
         "Biegedrillknicken nach EC 5  ");
    rule(" 8.2.4 (1)    %s Verbindungsmittel\n", r->simplifiedFastenerNA,
         "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          ");
    // Prints a rule on two lines, the decision with its chapter and below it the clause of the
    // annex it refers to. Both lines are printed whether the rule is on or off.
    auto naLine = [fp](const char *chapter, int on, const char *yes, const char *no,
                       const char *reference) {
      std::fprintf(fp, " %-12s %s\n", chapter, on ? yes : no);
      std::fprintf(fp, " %s  \n", reference);
    };
    naLine("9.2.4.2", r->useNA20, "Abminderung der Tragf.        bei hor. Sto\341 und kurzen Tafeln",
           "Keine Abminderung der Tragf.", "(NA.20)");
    naLine("9.2.4.2", r->useNA21, "Erh\224hung der char. Tragf.     bei Schwellenpressung um 20%",
           "Keine Erh\224hung der char. Tragf.", "(NA.21)");
    naLine("6.1", r->useNA816, "Abm. der Zugfestigkeit        bei sym. ausgef\201hrten Zugverbindungen.",
           "keine Abm. der Zugfestigkeit      bei sym. ausgef\201hrten Zugverbindungen.", "(NA.8.1.6)");
    naLine("8.6", r->useNA7, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erh\224hen",
           "keine Erh\224hung des Bohrlochdurchmessers bei Stahlteilen", "(NA.7)");
    std::fprintf(fp, "\n");
    // The annex table is closed before the crack factor table is opened, so the two do not run
    // into each other. The result is kept in case no further table follows.
    last = std::fprintf(fp, "#END_OF_TEXT\n");
    if (!s[5]) {
      ec5CrackTableHead(fp);
      ec5CrackLines(fp, r, " ");
      std::fprintf(fp, "\n");
      crackTableOpen = true;
    }
  } else {
    std::fprintf(fp, "\n");
    std::fprintf(fp, "\n");
    last = std::fprintf(fp, "#END_OF_TEXT\n");
    if (!s[5]) {
      ec5CrackTableHead(fp);
      ec5CrackLines(fp, r, " ");
      crackTableOpen = true;
    }
  }
  // The closing of the trailing Rissfaktor table; a table already closed gets no second end.
  if (crackTableOpen) {
    // Reached only when the crack factor table was opened after the annex table. Its closing print
    // then supplies the return value.
    std::fprintf(fp, "\n");
    last = std::fprintf(fp, "#END_OF_TEXT\n");
  }
  return last;
}

// ---- Annex print of a component ---------------------------------------------------------------------

void printAllNadTables(FILE *fp)
{
  // Prints the material tables in the order EC2, EC3, EC5, EC6 and EC9, each only if the component
  // has checks by that standard. The load factors of EN 1990 are not among them;
  // printNadLoadFactors prints those on the same counts.
  if (!fp)
    return;
  if (countEc2Checks() != 0)
    printEc2Nad(fp);
  if (countEc3Checks() != 0)
    printEc3Nad(fp);
  if (countEc5Checks() != 0)
    printEc5Nad(fp);
  if (countEc6Checks() != 0)
    printEc6Nad(fp);
  if (countEc9Checks() != 0)
    printEc9Nad(fp);
}
