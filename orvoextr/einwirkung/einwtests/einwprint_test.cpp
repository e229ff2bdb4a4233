// The print of the load structure: print-list texts typed from the layout of the stripes.
#include "einwfixture.h"

#include "orvoextr/einwirkung/einwprint.h"
#include "platform/orvowin/pvlview.h"
#include "platform/pvlview/pvldocument.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Runs the print into memory, so that tests can compare whole texts. open_memstream brings buffer
// and size up to date only on a flush or close and leaves the buffer to the caller, so the copy
// stays between fclose and free.
std::string printed()
{
  char *buffer = nullptr;
  size_t size = 0;
  FILE *f = open_memstream(&buffer, &size);
  Print_Belastungsstruktur(f);
  std::fclose(f);
  std::string s(buffer, size);
  std::free(buffer);
  return s;
}

// Needs s.size() <= n: the difference is unsigned, so a longer text would wrap to a huge count and
// make the std::string constructor throw.
std::string pad(const std::string &s, size_t n) { return s + std::string(n - s.size(), ' '); }
// «text» with the name bytes
std::string br(const std::string &s) { return "\256" + s + "\257"; }

// The bytes follow the DOS code page: \204 is ä, \201 is ü. Octal escapes end after three digits,
// so the b in \201berlagerung stays a letter, where a hex escape would take it in.
const std::string kHead =
    "#STRIPEGRAFIC\n1 0 5\n Beschreibung der Belastungsstruktur\n \n"
    " Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und Lastf\204lle "
    "zueinander in einer\n"
    " Baumstruktur dargestellt. Auf der rechten Seite sind die \201berlagerungsspezifischen Eigenschaften "
    "den links stehenden\n"
    " Objekten zugeordnet angegeben. Ein Lastfallordner entspricht \201berlagerungstechnisch einer "
    "Extremierung der in ihm\n"
    " definierten Objekte und kann seinerseits wiederum additiv oder alternativ \201berlagert werden.\n"
    "0 0 0\n-2\n"
    "0 2200 0 85\n7 4\n 2 0 46 \256verwendete Symbole:\257\n"
    "27 500 89 %FONT%\\EINWIRKUNG.OCM\n 2 590 46 \256Einwirkung\257\n"
    "27 860 87 %FONT%\\LCSEFOLDER.OCM\n 2 950 46 \256Lastfallordner\257\n"
    "27 1285 87 %FONT%\\LOADCASE.OCM\n 2 1360 46 \256Lastfall\257\n"
    "27 1550 89 %FONT%\\IMPRFOLDER.OCM\n 2 1640 46 \256Imperfektionsf\204lle\257\n"
    " 1 0 15 2200 15\n0\n";

// Both texts are written twice, the second time 2 units further right (90 and 92, 900 and 902).
// Only the name is padded, to 24, so a one-digit number gives 27 characters, the width to which
// load case labels are padded as a whole.
std::string actionStripe(int n, const char *name, const char *description)
{
  const std::string label = br(std::to_string(n) + ": " + pad(name, 24));
  return "65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n 2 90 16 " + label + "\n 2 92 16 " + label +
         "\n 2 900 16 " + br(description) + "\n 2 902 16 " + br(description) + "\n0\n";
}

EinwTreeImperfektion *newImperfektion(int nummer, const char *name)
{
  EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
  m->nummer = nummer;
  // Blanks fill the name to 24 characters, so that "1: " and the name together give the 27
  // expected in the imperfection stripes.
  std::snprintf(m->name, sizeof m->name, "%-24s", name);
  m->typ = 1;
  return m;
}

} // namespace

TEST_F(EinwTest, PrintWithoutGroupNamesStartsWithTheGraphic)
{
  EXPECT_EQ(printed(), kHead) << "an empty structure: head and legend only";
  EinwTreeEinwirkung *e = newAction(1, "Eigengewicht");
  e->art = 1;
  EXPECT_EQ(printed(), kHead + actionStripe(1, "Eigengewicht", "st\204ndige Lasten"))
      << "an action without children writes only its stripe";
}

TEST_F(EinwTest, PrintWritesTheNamedGroupsFirst)
{
  // The index counts from 0 and becomes the letter: 0 gives A, 2 gives C. Index 1 has no name, so
  // row B is left out instead of being printed empty.
  Set_Alt_Group_Name(0, "Wind");
  Set_Alt_Group_Name(2, "Schnee");
  EXPECT_EQ(printed(), "#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n"
                       " 1 0 -1 -1 1\n 7\n Gruppe  Bezeichnung\n    A    Wind\n    C    Schnee\n"
                       "#END_OF_TEXT\n\n" + kHead);
}

TEST_F(EinwTest, PrintLaysOutFoldersTheirLoadCasesAndTheLines)
{
  EinwTreeEinwirkung *e = newAction(1, "Nutzlast");
  e->art = 2, e->kategorie = 3;
  EinwTreeLastfallGruppe *top = newFolder("Oben", e, nullptr);
  // A stripe's type text comes from the folder that holds it: Oben is alternative but sits
  // directly under the action and reads "additiv", Unten reads "allgemein alternativ" because of
  // Oben, and L1 reads "allgemein additiv" because of Unten. L3 has no folder, so its own type
  // counts.
  top->typ = EINW_ORDNER_ALTERNATIV;
  EinwTreeLastfallGruppe *sub = newFolder("Unten", e, top);
  sub->typ = EINW_ORDNER_ADDITIV;
  newCase(1, "L1", e, sub);
  newCase(2, "L2", e, top);
  newCase(3, "L3", e, nullptr)->typ = EINW_LF_ADDITIV;
  auto folder = [](int x, const char *name, const char *type, const std::string &lines) {
    const std::string n = br(pad(name, 31));
    return "58 58\n27 " + std::to_string(x) + " 53 %FONT%\\LCSEFOLDER.OCM\n7 4\n 2 " +
           std::to_string(x + 90) + " 16 " + n + "\n 2 " + std::to_string(x + 91) + " 16 " + n +
           "\n 2 900 16 " + br(type) + "\n 2 901 16 " + br(type) + "\n" + lines + "0\n";
  };
  auto loadCase = [](int x, const char *label, const char *type, const std::string &lines) {
    return "58 58\n27 " + std::to_string(x) + " 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 " +
           std::to_string(x + 90) + " 16 " + br(pad(label, 27)) + "\n 2 900 16 " + br(type) + "\n" +
           lines + "0\n";
  };
  // The tree is printed depth first. Each level moves the symbol 45 to the right, and its line
  // stands 20 left of the symbol. A line from 0 to 58 means that a sibling follows, one from 30 to
  // 58 marks the last child. L1 at 135 has full lines at 25 and 70, as L3 and L2 still follow, and
  // a short one at 115.
  const std::string expected =
      kHead + actionStripe(1, "Nutzlast", "ver\204nderliche Nutzlasten in Lagerr\204umen") +
      // the top folder is not the last child: its parent's line twice
      folder(45, "Oben", "additiv", " 1 25 0 25 58\n 1 25  0 25 58\n 1 25 30 45 30\n") +
      folder(90, "Unten", "allgemein alternativ",
             " 1 25 0 25 58\n 1 70 0 70 58\n 1 70  0 70 58\n 1 70 30 90 30\n") +
      loadCase(135, "1: L1", "allgemein additiv",
               " 1 25 0 25 58\n 1 70 0 70 58\n 1 115 30 115 58\n 1 115 30 135 30\n") +
      loadCase(90, "2: L2", "allgemein alternativ", " 1 25 0 25 58\n 1 70 30 70 58\n 1 70 30 90 30\n") +
      "58 58\n27 45 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 135 16 " + br(pad("3: L3", 27)) +
      "\n2 900 16 " + br("additiv") + "\n 1 25 30 25 58\n 1 25 30 45 30\n0\n";
  EXPECT_EQ(printed(), expected);

  // the print list reads as one graphic of stripes
  PvlDocument doc;
  doc.readText(expected);
  int stripes = 0;
  for (const PvlBlock &b : doc.blocks())
    stripes += b.kind == PvlBlock::Stripe;
  EXPECT_EQ(stripes, 7) << "legend, action, two folders, three load cases";
  EXPECT_TRUE(doc.log().empty()) << (doc.log().empty() ? "" : doc.log().front());
}

TEST_F(EinwTest, PrintOfOrphansImperfectionsAndLoadCaseTypes)
{
  EinwTreeEinwirkung *e = newAction(1, "W");
  e->art = 2, e->kategorie = 8;
  EinwTreeLastfall *a = newCase(1, "a", e, nullptr);
  // The group of a load case counts from 1, so 2 prints as B, while the index of
  // Set_Alt_Group_Name counts from 0, where 2 is C.
  a->typ = EINW_LF_ALTERNATIV, a->altGruppe = 2;
  newCase(2, "b", e, nullptr)->typ = EINW_AUFTEILEN;
  // With neither action nor folder, this load case gets its stripe after the actions, at the left
  // edge and without lines.
  newCase(5, "x", nullptr, nullptr);
  newImperfektion(1, "i1");
  newImperfektion(2, "i2");
  const std::string out = printed();
  EXPECT_NE(out.find("2 900 16 \256alternativ in Gruppe B\257\n 1 25  0 25 58\n"), std::string::npos);
  // a stored split load case: the run takes it whole, additively
  EXPECT_NE(out.find("2 900 16 \256additiv (nicht aufgeteilt)\257\n 1 25 30 25 58\n"),
            std::string::npos);
  const std::string orphan = "58 58\n27 0 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 90 16 " + br(pad("5: x", 27)) +
                             "\n2 900 16 \256bleibt bei den Nachweisen unber\201cksichtigt\257\n0\n";
  const std::string imperfections =
      "58 58\n27 0 53 %FONT%\\IMPRFOLDER.OCM\n7 4\n 2 90 16 \256Imperfektionsf\204lle\257\n"
      " 2 92 16 \256Imperfektionsf\204lle\257\n0\n"
      "58 58\n27 45 53 %FONT%\\IMPERFEKTION.OCM\n7 4\n 2 135 16 " + br(pad("1: i1", 27)) +
      "\n 1 25  0 25 58\n 1 25 30 45 30\n0\n"
      "58 58\n27 45 53 %FONT%\\IMPERFEKTION.OCM\n7 4\n 2 135 16 " + br(pad("2: i2", 27)) +
      "\n 1 25 30 25 58\n 1 25 30 45 30\n0\n";
  // Comparing the tail fixes the order: orphans after the actions, imperfections last. If the
  // output were shorter than the tail, the unsigned start would wrap and substr would throw, which
  // also fails the test.
  EXPECT_EQ(out.substr(out.size() - orphan.size() - imperfections.size()), orphan + imperfections);
}

TEST_F(EinwTest, PrintDeeperThanTheStackKeepsTheUpperLines)
{
  EinwTreeEinwirkung *e = newAction(1, "tief");
  EinwTreeLastfallGruppe *parent = nullptr, *top = nullptr;
  for (int i = 0; i < 33; ++i) {
    parent = newFolder(("F" + std::to_string(i)).c_str(), e, parent);
    if (!top)
      top = parent;
  }
  newCase(1, "innen", e, parent);
  newCase(2, "oben", e, top);
  newCase(3, "frei", e, nullptr)->typ = EINW_LF_ADDITIV;
  // The two load cases checked below are printed after the return from the deepest level, so they
  // show whether the outer levels kept their state: for "2: oben" the line at 25 runs through
  // because "3: frei" follows, and the one at 70 is short because it ends its folder.
  const std::string out = printed();
  // the top folder's own load case: the action's line and its connector to the top folder's line
  const std::string row = "\256" + pad("2: oben", 27) + "\257\n 2 900 16 \256allgemein additiv\257\n"
                          " 1 25 0 25 58\n 1 70 30 70 58\n 1 70 30 90 30\n0\n";
  EXPECT_NE(out.find(row), std::string::npos);
  EXPECT_NE(out.find(br(pad("3: frei", 27)) + "\n2 900 16 \256additiv\257\n 1 25 30 25 58\n"),
            std::string::npos);
}

TEST_F(EinwTest, FolderTypeTexts)
{
  EXPECT_STREQ(Get_Ordner_Typ_Text(nullptr), "additiv");
  EinwTreeLastfallGruppe g{};
  struct Case {
    int typ, bruecke;
    const char *text;
  } cases[] = {{0, 0, "allgemein additiv"},
               {1, 0, "allgemein alternativ"},
               {2, 22, "Br\201ckenbau: alternative UIC71-Stellungen"},
               {2, 0, "Br\201ckenbau: Eigengewicht G1"},
               {2, 27, "Br\201ckenbau:  ??? "},
               {999, 0, "additiv (nicht aufgeteilt)"},
               {5, 0, "?????"}};
  for (const Case &c : cases) {
    g.typ = c.typ, g.brueckenTyp = c.bruecke;
    EXPECT_STREQ(Get_Ordner_Typ_Text(&g), c.text);
  }
}

TEST_F(EinwTest, ShowWritesTheComponentsPrintListAndCallsTheViewer)
{
  newAction(1, "E");
  const int calls = Count_PVL_View_Calls();
  ASSERT_EQ(Show_Belastungsstruktur(), 1);
  EXPECT_EQ(Count_PVL_View_Calls(), calls + 1);
  const std::string file = Last_PVL_View_File();
  FILE *f = std::fopen(file.c_str(), "rb");
  ASSERT_NE(f, nullptr) << file;
  // Holds 13 characters and the zero byte left by the initialiser, as fread adds none. The file
  // starts with this keyword only while no alternative group is named; otherwise #SHOWTABLE comes
  // first.
  char head[14] = {};
  EXPECT_EQ(std::fread(head, 1, 13, f), 13u);
  std::fclose(f);
  EXPECT_STREQ(head, "#STRIPEGRAFIC");
  std::remove(file.c_str());
}
