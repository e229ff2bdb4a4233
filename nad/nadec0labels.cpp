// Row labels of the EN 1990 factors; see nadec0labels.h.
#include "nad/nadec0labels.h"

// Holds the German row labels of the EN 1990 factors and turns a label with print markup into
// plain text. The labels carry no key: each array is matched to its factor table by index alone,
// so an entry may only move together with its row. Umlauts and sharp s are single bytes written as
// octal escapes.
const char *const kBuildingActions[7] = {
    "st\204ndige Lasten", "ver\204nderliche Lasten", "Fl\201ssigkeitsdruck/Maschinenlasten",
    "Zwang", "Vorspannung", "au\341ergew\224hnliche Einwirkungen", "Erdbeben"};

// Parallel to the twelve rows of buildingPsi. The second text is empty where a row has no category
// letter.
const char *const kBuildingCombinations[12][2] = {
    {"Wohn-, B\201ror\204ume", "A, B"}, {"Versammlungs-, Verkaufsr\204ume", "C, D"},
    {"Lagerr\204ume", "  E "}, {"Fahrzeuge bis 30 kN", "  F "}, {"Fahrzeuge bis 160 kN", "  G "},
    {"D\204cher", "  H "}, {"Schnee/Eis bis 1000 m \201.NN", ""},
    {"Schnee/Eis \201ber 1000 m \201.NN", ""}, {"Wind", ""}, {"Temperatur", ""},
    {"Baugrundsetzungen", ""}, {"sonstige Einwirkungen", ""}};

// The bridge tables have 15 rows but only 13 labels; the two rows without a label, 13 and 14,
// default to zero.
const char *const kBridgeActions[13] = {
    "st\204ndige Lasten", "Vorspannung linear", "Vorspannung nichtlinear", "Vorspannung lokal",
    "Setzung linear", "Setzung nichtlinear", "Stra\341enverkehr", "Fu\341g\204ngerverkehr",
    "Schienenverkehr Lastgruppe 11 bis 31", "Schienenverkehr Lastgr. 16, 17, SW/2",
    "ver\204nderliche Lasten", "Bauausf\201hrung", "Temperatur"};

const char *const kRoadRows[14] = {
    "gr1a Doppelachse", "gr1a Gleichm\204\341ig verteilte Last", "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)", "gr2 (Horizontalkr\204fte", "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedr\204nge)", "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind st\204ndige Bemessungssituation", "Temperatur", "Baugrundsetzungen", "Temperaturlasten",
    "Schneelasten (Bauzeit)", "Lasten aus Bauausf\201hrung"};

// The byte \316 followed by a backslash starts lowered text, and \316 followed by r ends it.
const char *const kFootRows[7] = {"gr1",           "Q\316\\fwk\316r", "gr2", "F\316\\wk\316r",
                                  "T\316\\k\316r", "Q\316\\Sn,k\316r", "Q\316\\c\316r"};

// Parallel to railPsi; the entries at 0, 1 and 8 are those whose default psi1 is negative.
const char *const kRailRows[31] = {
    "LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM", "Seitensto\341",
    "Lasten auf Dienstwege", "Betriebslastenzug", "Horizontaler Erddruck infolge",
    "Aerodynamische Einwirkungen", "gr11 (LM 71 + SW/0)", "gr12 (LM 71 + SW/0)",
    "gr13 (Bremsen/Anfahren)", "gr14 (Zentrifugalkraft/Seitensto\341)", "gr15 (unbeladener Zug)",
    "gr16 (SW/2)", "gr17 (SW/2)", "gr21 (LM 71 +SW/0)", "gr22 (LM 71 +SW/0)",
    "gr23 (Bremsen/Anfahren)", "gr24 (Zentrifugalkraft/Seitensto\341)", "gr26 (SW/2)",
    "gr27 (SW/2)", "gr31 (LM 71 +SW/0)", "Aerodynamische Einwirkungen", "Allgemeine Lasten aus",
    "F\316\\wk\316r", "F\316\\W\316r**", "T\316\\k\316r", "Q\316\\Sn,k\316r (Bauausf\201hrung)",
    "Q\316\\c\316r"};

// Same order as the building and bridge group lists: persistent, accidental, earthquake,
// serviceability.
const char *const kSituations[4] = {
    "der st\204ndigen und vor\201bergehenden Bemessungssituation",
    "der au\341ergew\224hnlichen Bemessungssituation", "der Erdbebenbemessungssituation",
    "der Gebrauchstauglichkeits- und Erm\201dungsnachweise"};

std::string ec0PlainLabel(const char *label)
{
  std::string out;
  // A null label gives an empty string.
  for (const char *p = label; p && *p; ++p) {
    // The test of p[1] stops a lone \316 at the end from leading past the terminator; such a byte
    // is copied like any other.
    if (*p == '\316' && p[1]) {
      if (p[1] == '\\')
        out += ' ';
      // Skips the second byte of the pair, and the loop step then moves on to the next text.
      // "F\316\\W\316r**" thus becomes "F W**".
      ++p;
      continue;
    }
    out += *p;
  }
  return out;
}
