// Display options, annex check counts and designations of the standards; see naddisplay.h.
#include "nad/naddisplay.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "nad/nadhooks.h"
#include "nad/nadset.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/environment.h"
#include "platform/os/find.h"
#include "platform/os/readrule.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Entries 0 to definitionCount - 1 are valid and own their strings, which copyText allocates and
// resetNadDisplayOptions frees.
NadAppDefinition definitions[NAD_APP_MAX];
int definitionCount = 0;
// Stays set even when a scan found nothing, so the folders are walked again only after a reset.
bool scanned = false;
// Index into definitions, to be relied on only while filterOn is 1. The 0 set without a filter is
// just a resting value and does not mean that entry 0 was chosen.
int chosen = 0;
int filterOn = 0;
// Three states: -1 means undecided, 0 means decided with every rule shown, and a positive value is
// the application number whose definition is in use.
int currentApplication = -1;
// Used as a flag: 0 selects the 2008 texts of DIN 1045-1, any other value the 2001 texts.
int din1045Edition = 1;
int env1992Switch = 0;
// Callback supplied from outside. It is not part of the display options, so resetNadDisplayOptions
// leaves it in place.
int (*checkCounter)(int) = nullptr;

// Turns null into an empty string before duplicating. The copy comes from the KVT allocator and
// therefore has to be released with KVTFree, not with free or delete.
char *copyText(const char *text)
{
  return KVTStrdup(__FILE__, __LINE__, "null", text ? text : "");
}

// The next bracketed text of the file (0xAE ... 0xAF), at most 99 bytes kept.
bool readBracketed(FILE *fp, char (&text)[100])
{
  // A result of 0 or less counts as no text, and the callers then keep the default they had set
  // before. The array reference in the signature makes sizeof give the full 100 bytes, not the
  // size of a pointer.
  return Read_Delimited_String(fp, text, sizeof text, 0xAE, 0xAF) > 0;
}

// Finds the first line that begins with keyword and leaves the stream right behind the keyword,
// so that what follows it (on the same line or the next) is read next. False when not found.
bool findKeyword(FILE *fp, const char *keyword)
{
  // Each search starts at the top of the file, so the keywords may stand in any order in a
  // definition file.
  std::rewind(fp);
  const size_t length = std::strlen(keyword);
  char line[300];
  // fgets delivers a line longer than 299 bytes in several pieces. Only a piece that follows a
  // newline, or the very first one, may match; otherwise a keyword in the middle of a long line
  // could be taken for a line start.
  bool atLineStart = true;
  for (;;) {
    // The position is noted before the line is read, because fgets moves past the whole line. The
    // stream is later set back to this start plus the keyword length, which leaves the rest of the
    // line unread for the caller.
    const long start = std::ftell(fp);
    if (!std::fgets(line, sizeof line, fp))
      return false;
    const size_t len = std::strlen(line);
    if (atLineStart && std::strncmp(line, keyword, length) == 0) {
      std::fseek(fp, start + static_cast<long>(length), SEEK_SET);
      return true;
    }
    atLineStart = len > 0 && line[len - 1] == '\n';
  }
}

// Appends one definition to the table or leaves the count unchanged. The number comes from the
// file name, not from the file's contents, and the folder name serves as the default for the name.
void readDefinition(const std::string &path, const char *folder, int number)
{
  FILE *fp = std::fopen(path.c_str(), "r");
  if (!fp)
    return;
  int nads = 0;
  // A file without "#NADS", without a readable number behind it or with the number 0 adds no
  // definition, so its application later gets the unfiltered display. The test for a full table
  // has to come before the next entry is touched, since that entry would lie outside the array.
  if (!findKeyword(fp, "#NADS") || std::fscanf(fp, "%d", &nads) != 1 || nads == 0 ||
      definitionCount >= NAD_APP_MAX) {
    readClose(fp);
    return;
  }
  // The entry is filled in place behind the last valid one and becomes visible only when
  // definitionCount is raised at the end. Clearing it first makes every rule string null and the
  // mask 0.
  NadAppDefinition &d = definitions[definitionCount];
  d = NadAppDefinition{};
  if (nads < 0) {
    // The ten rule strings follow the number.
    char word[64];
    // The width 63 leaves room for the terminating zero in word[64]. The position of a word is its
    // Eurocode number, so skipped words still count.
    for (int i = 0; i < 10 && std::fscanf(fp, "%63s", word) == 1; ++i) {
      // A single character other than "1" stores nothing and leaves the mask bit clear; any longer
      // word is stored and sets its bit. For example, the words "0", "1" and "101" leave entry 0
      // null, store entries 1 and 2 and give the mask 2 + 4 = 6.
      if (std::strlen(word) > 1 || std::strcmp(word, "1") == 0) {
        d.ruleStrings[i] = copyText(word);
        d.annexMask |= 1 << i;
      }
    }
    d.detailed = 1;
  } else {
    // A positive number is used directly as the mask. The rule strings stay null and detailed
    // stays 0, so isAnnexPartShown hides nothing for such an application while hasAnnexRuleStrings
    // answers 0.
    d.annexMask = nads;
  }
  char text[100];
  std::string name = folder;
  if (findKeyword(fp, "#NAME") && readBracketed(fp, text))
    name = text;
  // The cast to unsigned char is required: toupper is undefined for negative values, which bytes
  // above 127 become where char is signed.
  for (char &c : name)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The default holds unless a bracketed text is found. "#GROUP" is looked up after "#SERVICE" and
  // therefore wins when both are present.
  std::string service = "Bauteil";
  if (findKeyword(fp, "#SERVICE") && readBracketed(fp, text))
    service = text;
  // "#GROUP": the rest of its line is passed over.
  if (Find_Keyword_Value("#GROUP", fp, nullptr) && readBracketed(fp, text))
    service = text;
  d.name = copyText(name.c_str());
  d.service = copyText(service.c_str());
  d.applicationNumber = number;
  // Raised only after all fields are set, so that the lookups and the reset never meet a
  // half-filled entry.
  ++definitionCount;
  readClose(fp);
}

// The definition of an application number; -1 when none has it.
int definitionOf(int applicationNumber)
{
  // The first match wins: if two folders hold a file with the same number, the one read first is
  // used, although both stay in the table.
  for (int i = 0; i < definitionCount; ++i)
    if (definitions[i].applicationNumber == applicationNumber)
      return i;
  return -1;
}

// Adds the counter's results for the listed types. With a counter that gives 2 for type 211, 1 for
// type 214 and 0 otherwise, countEc3Checks returns 3. A type listed twice would be counted twice.
int countTypes(std::initializer_list<int> types)
{
  if (!checkCounter)
    return 0;
  int n = 0;
  for (int t : types)
    n += checkCounter(t);
  return n;
}

} // namespace

// Looks exactly one folder level below EXEC for APP*.DEF files and then settles which application
// is displayed. Without EXEC the table stays empty, but an application is still selected, which
// ends in the unfiltered display.
void scanAppNadDefinitions(void)
{
  if (scanned)
    return;
  scanned = true;
  const char *exec = KVTGetEnv("EXEC");
  if (exec) {
    DOS_FIND_DATA folder{};
    for (int rc = DOSFindFirstDirectory((std::string(exec) + "/*.*").c_str(), &folder); rc == 0;
         rc = DOSFindNext(&folder)) {
      const std::string dir = std::string(exec) + "/" + folder.name;
      DOS_FIND_DATA file{};
      for (int fc = DOSFindFirstFile((dir + "/APP*.DEF").c_str(), &file); fc == 0;
           fc = DOSFindNext(&file)) {
        int number = 0;
        // The digits start behind the three letters "APP", and the length test keeps the offset
        // inside the name. At most four digits are read, so "APP0012.DEF" gives 12. Numbers below
        // 1 are refused because 0 stands for no application.
        if (std::strlen(file.name) > 3 && std::sscanf(file.name + 3, "%4d", &number) == 1 &&
            number > 0)
          readDefinition(dir + "/" + file.name, folder.name, number);
      }
      DOSFindClose(&file);
    }
    DOSFindClose(&folder);
  }
  // A selection made before the scan found an empty table and settled on 0. Going back to -1 makes
  // the next call decide again, now with the definitions at hand.
  currentApplication = -1;
  selectNadApplication();
}

int nadAppDefinitionCount(void)
{
  return definitionCount;
}

// The pointer leads into the static table. After resetNadDisplayOptions it shows a cleared entry,
// and strings taken from it before are freed.
const NadAppDefinition *nadAppDefinition(int i)
{
  return i >= 0 && i < definitionCount ? &definitions[i] : nullptr;
}

int selectNadApplication(void)
{
  // The value 0 counts as decided too, so an application without a definition is not looked up
  // again on every call.
  if (currentApplication >= 0)
    return currentApplication;
  setNadDisplayApplication(CurOb_Application_Number());
  return currentApplication;
}

// Sets chosen, filterOn and currentApplication together; they must agree, because the queries
// below read them without checking one against another.
void setNadDisplayApplication(int applicationNumber)
{
  const int i = applicationNumber != 0 ? definitionOf(applicationNumber) : -1;
  if (i >= 0) {
    chosen = i;
    filterOn = 1;
    currentApplication = applicationNumber;
  } else {
    // currentApplication becomes 0 and not -1, so that selectNadApplication keeps this choice and
    // does not replace it with the running application's. The number asked for is not kept when it
    // has no definition.
    chosen = 0;
    filterOn = 0;
    currentApplication = 0;
  }
}

int nadDisplayFiltered(void)
{
  return filterOn;
}

int isAnnexPartShown(int ec, int pos)
{
  // The filter is tested first because chosen has no meaning without it. A Eurocode outside 0 to 9
  // or without a rule string is shown in full.
  if (!filterOn || ec < 0 || ec > 9 || !definitions[chosen].ruleStrings[ec])
    return 1;
  const char *rule = definitions[chosen].ruleStrings[ec];
  // Once a rule string exists, a position beyond its end is hidden. With "1101", position 2 gives
  // 0, position 3 gives 1 and position 4 gives 0.
  if (pos < 0 || pos >= static_cast<int>(std::strlen(rule)))
    return 0;
  // Only the character '0' hides a position; any other character shows it.
  return rule[pos] == '0' ? 0 : 1;
}

int hasAnnexRuleStrings(void)
{
  // Without a filter the answer is 1, in line with isAnnexPartShown, which then shows everything.
  return filterOn ? definitions[chosen].detailed : 1;
}

void setNadCheckCounter(int (*countOfType)(int))
{
  // Replaces the previous counter. Passing null is allowed and brings all counts back to 0.
  checkCounter = countOfType;
}

int countEc2Checks(void)
{
  return countTypes({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99});
}

int countEc3Checks(void)
{
  return countTypes({211, 212, 213, 214});
}

int countEc5Checks(void)
{
  return countTypes({221, 222, 224, 225});
}

int countEc6Checks(void)
{
  return 0;
}

int countEc9Checks(void)
{
  return countTypes({261, 262});
}

int countOtherAnnexChecks(void)
{
  return countTypes({988, 989, 998, 999});
}


// ---- Literature lines -------------------------------------------------------------------------

namespace {

// The lines of the first list are given under every annex, those of germanLines only after them
// and only when the current annex is "Deutschland".
struct ReferenceText {
  int code;
  std::initializer_list<const char *> lines;
  std::initializer_list<const char *> germanLines;
};

const char kEc0Title[] = "EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;";

// The umlauts are single bytes of the DOS code page, for instance \201 for the u umlaut. Octal
// escapes end after three digits at the latest; a hexadecimal one would swallow following letters
// such as the "c" in "Br\201cken". Codes 1 and 10 are missing here because their texts depend on
// switches and are built in standardReferenceLines.
const ReferenceText kReferences[] = {
    {0,
     {"DIN 1045 Beton und Stahlbeton: Bemessung und Ausf\201hrung, Ausgabe Juli 1988",
      "K.Velmark, T.Osgund: Erl\204uterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,",
      "  Heft 400, Deutscher Ausschuss f\201r Stahlbeton, Beuth Verlag GmbH, 1989"},
     {}},
    {2, {"DIN-Fachbericht 102: Betonbr\201cken, M\204rz 2009"}, {}},
    {3,
     {"\231NORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung.",
      "  \231sterreichisches Normungsinstitut, Ausgabe: 2001-06-01"},
     {}},
    {4,
     {"EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -",
      "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln f\201r den Hochbau;",
      "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"},
     {"EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013"}},
    {5, {"DIN-Fachbericht 101: Einwirkungen auf Br\201cken, M\204rz 2009"}, {}},
    {8,
     {"DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:",
      "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe M\204rz 2001"},
     {}},
    {9,
     {"DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,",
      "  Ausgabe September 2007"},
     {}},
    {11,
     {kEc0Title, "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"},
     {"EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"}},
    {12,
     {"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln f\201r den Hochbau;",
      "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
      "  EN 1993-1-1/A1, Erg\204nzungen zur EN 1993-1-1, Ausgabe Juli 2014"},
     {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022"}},
    {13,
     {"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-8: Bemessung von Anschl\201ssen;",
      "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020"}},
    {14, {"DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"}, {}},
    {15, {"DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"}, {}},
    {16,
     {"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
      "DIN 18800-2: Stahlbauten - Teil 2: Stabilit\204tsf\204lle - Knicken von St\204ben und Stabwerken,",
      "  Ausgabe November 2008",
      "DIN 18800-3: Stahlbauten - Teil 3: Stabilit\204tsf\204lle - Plattenbeulen, Ausgabe November 2008"},
     {}},
    {17,
     {"DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausf\201hrung, Ausgabe April 1988",
      "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausf\201hrung - \216nderung 1, Ausgabe Oktober 1996"},
     {}},
    {18,
     {"DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln",
      "  und Bemessungsregeln f\201r den Hochbau, Ausgabe Dezember 2008"},
     {}},
    {19,
     {"EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
      "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln f\201r den Hochbau;",
      "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"},
     {"EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010",
      "DIN 1052-10: Herstellung und Ausf\201hrung von Holzbauwerken -",
      "  Teil 10: Erg\204nzende Bestimmungen, Ausgabe Mai 2012"}},
    {20,
     {"EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
      "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung f\201r den Brandfall;",
      "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010"}},
    {21,
     {"EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
      "  Teil 2: Betonbr\201cken - Bemessungs- und Konstruktionsregeln;",
      "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"},
     {"EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013"}},
    {22,
     {"EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
      "  Teil 1-1: Allgemeine Regeln f\201r bewehrtes und unbewehrtes Mauerwerk;",
      "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"},
     {"EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019"}},
    {23,
     {"EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;",
      "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010"},
     {"EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010"}},
    {24,
     {"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenf\224rmige Bauteile;",
      "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019"},
     {"EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010"}},
    {25, {"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"}, {}},
    {26,
     {"EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Erm\201dung;",
      "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010"}},
    {27,
     {"EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;",
      "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010"}},
    {28,
     {"EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -",
      "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;",
      "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"},
     {"EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010"}},
    {29,
     {"EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -",
      "  Teil 1-1: Allgemeine Bemessungsregeln;",
      "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe M\204rz 2014"},
     {"EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013",
      "EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, \216nderungen"}},
    {30,
     {"DAfStb-Richtlinie: Betonbau beim Umgang mit wassergef\204hrdenden Stoffen (WU-Richtlinie)",
      "  Ausgabe Dezember 2017"},
     {}},
    {31,
     {"EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -",
      "  Tragwerksbemessung f\201r den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010"},
     {"EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010"}},
    {32,
     {"EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -",
      "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010"},
     {"EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015"}},
    {33,
     {"prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-14: Bemessung mithilfe von Finite-Element-Berechnung;",
      "  Deutsche und englische Fassung prEN 1993-1-14:2023, Ausgabe September 2023"},
     {}},
};

// The line size includes the terminating zero, so 109 bytes of a text fit and snprintf cuts off
// the rest.
enum { REFERENCE_BUFFERS = 10, REFERENCE_LINE_SIZE = 110 };
char referenceBuffers[REFERENCE_BUFFERS][REFERENCE_LINE_SIZE];

} // namespace

// Writes the lines into the shared buffers first and hands out pointers to them at the end.
// Whoever needs the lines of two standards at once has to copy the first set before calling again.
int standardReferenceLines(int code, StandardReferenceLines *lines)
{
  const bool german = std::strcmp(currentNadName(), "Deutschland") == 0;
  std::memset(referenceBuffers, 0, sizeof referenceBuffers);
  int n = 0;
  // The limit of 6 matches the size of StandardReferenceLines::line. A seventh line would be
  // dropped silently, so a longer entry in kReferences needs a larger array and a higher limit
  // here.
  auto add = [&n](const char *text) {
    if (n < 6)
      std::snprintf(referenceBuffers[n++], REFERENCE_LINE_SIZE, "%s", text);
  };
  // A code outside the range yields one empty line and n = 1, whereas codes 6 and 7 run through
  // the table below without a match and yield n = 0.
  if (code < 0 || code > 33) {
    add("");
  } else if (code == 1) {
    add("DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,");
    // The 2001 edition comes to four lines in all, the 2008 edition to three.
    if (getDin1045Edition()) {
      add("  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005");
      add("Erl\204uterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss f\201r Stahlbeton, Beuth Verlag GmbH, 2003");
      add("Berichtigung 1 zum DAfStb-Heft 525, Mai 2005");
    } else {
      add("  Ausgabe August 2008");
      add("Erl\204uterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss f\201r Stahlbeton, Beuth Verlag GmbH, 2010");
    }
  } else if (code == 10) {
    // The switch changes the title, the edition and the annex line together, so that the
    // prestandard and the final standard are never mixed in one result.
    const bool env = getEnv1992Switch() != 0;
    add(env ? "ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -"
            : "EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -");
    add("  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung f\201r den Brandfall;");
    add(env ? "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997"
            : "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010");
    if (german)
      add(env ? "ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000"
              : "EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010");
  } else {
    // Each code occurs once in the table. Code 19 gives three lines, and five under "Deutschland".
    for (const ReferenceText &t : kReferences) {
      if (t.code != code)
        continue;
      for (const char *line : t.lines)
        add(line);
      if (german)
        for (const char *line : t.germanLines)
          add(line);
    }
  }
  // A null argument is accepted: the buffers are filled and the count returned all the same.
  // Pointers from index n on are left as the caller had them.
  if (lines)
    for (int i = 0; i < n; ++i)
      lines->line[i] = referenceBuffers[i];
  return n;
}
// ---- Designations -----------------------------------------------------------------------------

namespace {

// The first character of edition decides how it is added. An edition without parentheses requires
// a longForm that ends in ")", because standardDesignation inserts it before the last character.
struct Designation {
  int code;
  const char *longForm;
  const char *shortForm;
  const char *edition;   // "(..)": appended; without parentheses: inside the Eurocode's own
};

// A marker recognised by its address, not by its text. Table entries have to name this array; a
// literal with the same letters would be printed as an edition.
const char kFachbericht[] = "fachbericht";   // edition by the DIN 1045 switch

const Designation kDesignations[] = {
    {0, "DIN 1045", "DIN 1045", "(7.88)"},
    {1, "DIN 1045-1", "DIN 1045-1", nullptr},
    {2, "DIN-Fachbericht 102", "DIN-Fb 102", kFachbericht},
    {3, "\231NORM B 4700", "\231N B 4700", "(6.01)"},
    {4, "EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11"},
    {5, "DIN-Fachbericht 101", "DIN-Fb 101", kFachbericht},
    {6, "DIN-Fachbericht 103", "DIN-Fb 103", kFachbericht},
    {7, "DIN-Fachbericht 104", "DIN-Fb 104", kFachbericht},
    {8, "DIN 1055-100", "DIN 1055-100", "(3.01)"},
    {9, "DIN 1053-100", "DIN 1053-100", "(9.07)"},
    {10, "EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10"},
    {11, "EN 1990 (EC 0)", "EC 0", "12.10"},
    {12, "EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "12.10"},
    {13, "EN 1993-1-8 (EC 3, Anschl\201sse)", "EC 3-1-8", "12.10"},
    {16, "DIN 18800", "DIN 18800", "(11.08)"},
    {21, "EN 1992-2 (EC 2, Betonbr\201cken)", "EC 2-2", "12.10"},
    {22, "EN 1996-1-1 (EC 6)", "EC 6", "2.13"},
    {23, "EN 1991 (EC 1)", "EC 1", "12.10"},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "10.19"},
    {25, "DIN 18800", "DIN 18800", "(11.08)"},
    {26, "EN 1993-1-9 (EC 3, Erm\201dung)", "EC 3-1-9", "12.10"},
    {27, "EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10"},
    {29, "EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14"},
    {31, "EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "12.10"},
    {32, "EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "12.10"},
    {33, "prEN 1993-1-14 (EC 3, FE-Methoden)", "prEC 3-1-14", "9.23"},
};

} // namespace

const char *standardDesignation(int code, int withEdition, int shortForm)
{
  // Static so that the returned pointer outlives the call. Two calls within one print statement
  // would share this buffer, so one result must be copied first.
  static std::string text;
  text.clear();
  for (const Designation &d : kDesignations) {
    if (d.code != code)
      continue;
    text = shortForm ? d.shortForm : d.longForm;
    if (!withEdition)
      break;
    // Code 1 has to be handled before the general branch, since its table entry holds a null
    // edition, which must not be assigned to a std::string. For code 2 in short form, edition
    // switch 0 gives "DIN-Fb 102 (3.09)".
    std::string edition;
    if (code == 1)
      edition = din1045Edition ? (shortForm ? "(7.01)" : "(7.01) mit Ber.2 (6.05)") : "(8.08)";
    else if (d.edition == kFachbericht)
      edition = din1045Edition ? "(3.03)" : "(3.09)";
    else
      edition = d.edition;
    // Three layouts: code 8 becomes "DIN 1055-100 (3.01)"; code 12 in short form becomes "EC 3-1-1
    // (12.10)"; code 12 in long form takes the edition inside its closing parenthesis, giving "EN
    // 1993-1-1 (EC 3, Hochbau, 12.10)".
    if (edition[0] == '(')
      text += " " + edition;
    else if (shortForm)
      text += " (" + edition + ")";
    else
      text.insert(text.size() - 1, ", " + edition);
    break;
  }
  return text.c_str();
}

// Takes effect on the next call of standardDesignation or standardReferenceLines; texts already
// handed out keep their edition.
void setDin1045Edition(int edition)
{
  din1045Edition = edition;
}

int getDin1045Edition(void)
{
  return din1045Edition;
}

// Any value other than 0 selects the ENV texts that standardReferenceLines gives for code 10.
void setEnv1992Switch(int value)
{
  env1992Switch = value;
}

int getEnv1992Switch(void)
{
  return env1992Switch;
}

void resetNadDisplayOptions(void)
{
  // The strings must be released before the count is set to 0, because afterwards nothing tells
  // which entries are in use.
  for (int i = 0; i < definitionCount; ++i) {
    NadAppDefinition &d = definitions[i];
    KVTFree(__FILE__, __LINE__, "null", d.name);
    KVTFree(__FILE__, __LINE__, "null", d.service);
    for (char *&r : d.ruleStrings)
      KVTFree(__FILE__, __LINE__, "null", r);
    // Clearing the entry removes the freed pointers, so that neither a later scan nor a kept entry
    // pointer can reach them.
    d = NadAppDefinition{};
  }
  definitionCount = 0;
  scanned = false;
  chosen = 0;
  filterOn = 0;
  // Undecided again, so the next selectNadApplication asks for the running application anew.
  currentApplication = -1;
  din1045Edition = 1;
  env1992Switch = 0;
}
