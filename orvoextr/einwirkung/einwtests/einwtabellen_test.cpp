// The check editor's tables built from the actions editor's lists (Build_Nchw_Tabellen): entry by
// entry through a recording fake of the table services, and once through the check editor itself.
#include "einwfixture.h"

#include "nachweise/nchwdienste.h"
#include "nachweise/nchwtabellen.h"
#include "orvoextr/einwirkung/chkexchange.h"

#include <string>
#include <vector>

namespace {

// One line per call in the order of the calls, so a single comparison covers the values as well as
// the sequence.
std::vector<std::string> g_calls;
// What the fake link returns. SetUp does not reset it, so a test that changes it must put 1 back.
int g_link = 1;

// Joins the numbers with single blanks: {11, 0, 1} becomes "11 0 1".
std::string join(std::initializer_list<long long> v)
{
  std::string s;
  for (long long x : v)
    s += (s.empty() ? "" : " ") + std::to_string(x);
  return s;
}

// Maps node addresses to fixed slots, so that the expected lines need no pointers. The test uses 0
// to 6 for actions, from 10 for folders, from 20 for load cases and 30 for the imperfection.
void *g_nodes[32];
// Returns the first matching slot and -1 for a node the test did not register. A null node would
// match the first free slot instead.
int nodeIndex(void *node)
{
  for (int i = 0; i < 32; ++i)
    if (g_nodes[i] == node)
      return i;
  return -1;
}

void initE(int n) { g_calls.push_back("InitE " + std::to_string(n)); }
// The name is left out of the record. The test with the real check editor looks at the label.
void addE(int nummer, void *node, const char *, int kind, int kat, int schw, int kled, int kledAuto)
{
  g_calls.push_back("E " + join({nummer, nodeIndex(node), kind, kat, schw, kled, kledAuto}));
}
void initG(int n) { g_calls.push_back("InitG " + std::to_string(n)); }
void addG(void *node, const char *, int einw, int parent, int typ, int own)
{
  g_calls.push_back("G " + join({nodeIndex(node), einw, parent, typ, own}));
}
void initL(int n) { g_calls.push_back("InitL " + std::to_string(n)); }
void addL(int nummer, void *node, const char *, int einw, int set)
{
  g_calls.push_back("L " + join({nummer, nodeIndex(node), einw, set}));
}
void initI(int n) { g_calls.push_back("InitI " + std::to_string(n)); }
void addI(int nummer, void *node, const char *) { g_calls.push_back("I " + join({nummer, nodeIndex(node)})); }
int link(void)
{
  g_calls.push_back("Link");
  return g_link;
}

// The service table is global, so each test works on it and hands back the copy taken in SetUp.
// Without that the fakes would stay installed for later tests.
class TabellenTest : public EinwTest
{
protected:
  void SetUp() override
  {
    EinwTest::SetUp();
    saved_ = Einw_Nchw_Services;
    g_calls.clear();
  }
  void TearDown() override
  {
    Einw_Nchw_Services = saved_;
    EinwTest::TearDown();
  }
  // Called by the test and not by SetUp, because one test needs the table as it is without a check
  // editor. Entries not named here keep their functions.
  static void installFake()
  {
    EinwNchwServices &s = Einw_Nchw_Services;
    s.Init_Nchw_Einwirkungen = initE;
    s.Add_Nchw_Einwirkung = addE;
    s.Init_Nchw_LastfallGruppen = initG;
    s.Add_Nchw_LastfallGruppe = addG;
    s.Init_Nchw_Lastfaelle = initL;
    s.Add_Nchw_Lastfall = addL;
    s.Init_Nchw_Imperfektionen = initI;
    s.Add_Nchw_Imperfektion = addI;
    s.Link_Nchw_Tabellen = link;
  }
  EinwNchwServices saved_;
};

} // namespace

TEST_F(TabellenTest, WithoutCheckEditorTheTablesAreNotBuilt)
{
  newAction(1, "E");
  EXPECT_EQ(Build_Nchw_Tabellen(0), 0);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(TabellenTest, EntriesOfActionsFoldersLoadCasesAndImperfections)
{
  installFake();
  // nodes 0..6: the actions of kinds 1..7 (category 1..7)
  for (int art = 1; art <= 7; ++art) {
    EinwTreeEinwirkung *e = newAction(10 + art, "E");
    // The remainders spread the values: for kind 4 the switch is 0 and the class 4, for kind 5
    // they are 1 and 0. A mixed-up field therefore shows in the lines below.
    e->art = art, e->kategorie = art, e->schwingung = art % 2, e->kled = art % 5, e->kledAuto = 1;
    g_nodes[art - 1] = e;
  }
  // Positions count from 0, so this is the second action, with number 12.
  EinwTreeEinwirkung *e2 = Get_Nth_Einwirkung(1);
  // folders: node 10 at the top of action 2, node 11 a bridge folder (type 7) below it, node 12
  // of action 5
  EinwTreeLastfallGruppe *top = newFolder("oben", e2, nullptr);
  top->typ = EINW_ORDNER_ALTERNATIV;
  EinwTreeLastfallGruppe *bridge = newFolder("Senkung", e2, top);
  bridge->typ = EINW_ORDNER_BRUECKE, bridge->brueckenTyp = 7;
  EinwTreeLastfallGruppe *other = newFolder("andere", Get_Nth_Einwirkung(4), nullptr);
  top->row = bridge->row = other->row = 99;  // numbered anew
  g_nodes[10] = top, g_nodes[11] = bridge, g_nodes[12] = other;
  // load cases: additive, alternative in group 2, in the folder of row 2, and one without action
  EinwTreeLastfall *add = newCase(1, "add", e2, nullptr);
  // The group 5 is a decoy: an additive load case is expected with set 0.
  add->typ = EINW_LF_ADDITIV, add->altGruppe = 5;
  EinwTreeLastfall *alt = newCase(2, "alt", e2, nullptr);
  alt->typ = EINW_LF_ALTERNATIV, alt->altGruppe = 2;
  EinwTreeLastfall *in = newCase(3, "im Ordner", e2, bridge);
  // Group 4 must lose against the folder. The folder stands in row 2, so the expected set is -2.
  in->typ = EINW_LF_ALTERNATIV, in->altGruppe = 4;
  // Without an action it gets no "L" line, though InitL still announces all 5 load cases: the
  // announced size is an upper limit, not the number of entries that follow.
  EinwTreeLastfall *orphan = newCase(4, "frei", nullptr, nullptr);
  EinwTreeLastfall *third = newCase(5, "drei", Get_Nth_Einwirkung(4), other);
  g_nodes[20] = add, g_nodes[21] = alt, g_nodes[22] = in, g_nodes[23] = orphan, g_nodes[24] = third;
  EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
  m->nummer = 3;
  g_nodes[30] = m;

  EXPECT_EQ(Build_Nchw_Tabellen(0), 1);
  // The order matters too: actions, folders, load cases, imperfections and the link at the end.
  // Each table is announced with its size before its entries.
  const std::vector<std::string> expected = {
      "InitE 7",
      // number, node, kind code (6 -> 99, 7 -> 100), category - 1, switch, class, auto
      "E 11 0 1 0 1 1 1", "E 12 1 2 1 0 2 1", "E 13 2 3 2 1 3 1", "E 14 3 4 3 0 4 1",
      "E 15 4 5 4 1 0 1", "E 16 5 99 5 0 1 1", "E 17 6 100 6 1 2 1",
      "InitG 3",
      // node, action position, parent row - 1, type code, row - 1
      "G 10 1 -1 1 0", "G 11 1 0 108 1", "G 12 4 -1 0 2",
      "InitL 5",
      // number, node, action position, set: additive 0, alternative its group, in a folder -row
      "L 1 20 1 0", "L 2 21 1 2", "L 3 22 1 -2", "L 5 24 4 -3",
      "InitI 1", "I 3 30", "Link"};
  EXPECT_EQ(g_calls, expected);
  // The 99 set above is gone: the build numbers the folders 1, 2, 3 in list order.
  EXPECT_EQ(top->row, 1);
  EXPECT_EQ(other->row, 3);

  // the result is the link's; with skip 1 load cases without pictures stay out
  g_link = 0;
  g_calls.clear();
  // The only load case with pictures, so with skip 1 a single "L" line is left of the four.
  third->bilder = 2;
  EXPECT_EQ(Build_Nchw_Tabellen(1), 0);
  int cases = 0;
  // The blank in "L " matters, since "Link" also begins with an L.
  for (const std::string &c : g_calls)
    cases += c.rfind("L ", 0) == 0;
  EXPECT_EQ(cases, 1);
  g_link = 1;
}

TEST_F(TabellenTest, TheCheckEditorReceivesTheTables)
{
  // Puts the check editor's own functions into the table. TearDown takes them out again.
  Install_Einw_Nchw_Services();
  EinwTreeEinwirkung *e = newAction(1, "Wind");
  e->art = EINW_ART_SONDERLAST, e->kategorie = 8;
  EinwTreeLastfallGruppe *g = newFolder("Ordner", e, nullptr);
  g->typ = EINW_ORDNER_ALTERNATIV;
  newCase(4, "links", e, g);
  newCase(5, "rechts", e, nullptr)->typ = EINW_LF_ADDITIV;
  newCase(6, "ohne", nullptr, nullptr);
  // The checks below read the check editor's tables directly, so they make sense only after a
  // successful build.
  ASSERT_EQ(Build_Nchw_Tabellen(0), 1);
  ASSERT_EQ(Count_Nchw_Einwirkungen(), 1);
  EXPECT_EQ(Get_Nchw_Einwirkung(0)->kind, NCHW_SONDERLAST);
  // Categories count from 1 in the actions editor and from 0 in the check editor, so 8 arrives as
  // 7.
  EXPECT_EQ(Get_Nchw_Einwirkung(0)->kategorie, 7);
  EXPECT_STREQ(Get_Nchw_Einwirkung(0)->label, "1: Wind");
  ASSERT_EQ(Count_Nchw_LastfallGruppen(), 1);
  EXPECT_EQ(Get_Nchw_LastfallGruppe(0)->typ, 1);
  ASSERT_EQ(Count_Nchw_Lastfaelle(), 2);
  // The negative folder row passed with the load case has become a pointer to the group. Load case
  // 5 lies in no folder and has none.
  EXPECT_EQ(Find_Nchw_Lastfall(4)->gruppe, Get_Nchw_LastfallGruppe(0));
  EXPECT_EQ(Find_Nchw_Lastfall(5)->gruppe, nullptr);
  EXPECT_EQ(Find_Nchw_Lastfall(6), nullptr);
  // Size 0 empties the tables, which would otherwise outlive the nodes they were built from.
  Init_Nchw_Einwirkungen(0);
  Init_Nchw_LastfallGruppen(0);
  Init_Nchw_Lastfaelle(0);
  Init_Nchw_Imperfektionen(0);
}
