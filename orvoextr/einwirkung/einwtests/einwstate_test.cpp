// The actions editor's state block, the automatic load-duration class, the small services and
// the lookups kept for other programs.
#include "einwfixture.h"

#include "orvoextr/einwirkung/einwstate.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int g_snow = 0;
// The service entry takes a plain function without arguments, so the switch it returns has to be a
// global; SetUp resets it for each test.
int snowFlag(void) { return g_snow; }

std::string written(const Einw_State &st)
{
  char *buffer = nullptr;
  size_t size = 0;
  FILE *f = open_memstream(&buffer, &size);
  EXPECT_EQ(Write_Einwirkungen_State(f, &st), 1);
  std::fclose(f);
  std::string s(buffer, size);
  std::free(buffer);
  return s;
}

// A stream over the text (fmemopen keeps it readable for the reader's rewinds).
struct TextFile {
  // fmemopen reads directly from the string's own characters, so text must stay unchanged while f
  // is open. The destructor body closes f before the member text is destroyed.
  explicit TextFile(const std::string &t) : text(t) { f = fmemopen(&text[0], text.size(), "r"); }
  ~TextFile() { std::fclose(f); }
  std::string text;
  FILE *f;
};

class EinwStateTest : public EinwTest
{
protected:
  void SetUp() override
  {
    EinwTest::SetUp();
    // The service table is global. It is copied before the snow entry is replaced, and TearDown
    // puts it back, which matters after a test has set that entry to nullptr.
    saved_ = Einw_Nchw_Services;
    Einw_Nchw_Services.Get_Nachweis_Snow = snowFlag;
    g_snow = 0;
  }
  void TearDown() override
  {
    Einw_Nchw_Services = saved_;
    EinwTest::TearDown();
  }
  EinwNchwServices saved_;
};

} // namespace

TEST_F(EinwStateTest, AutoKledClassFollowsKindCategoryAndSnow)
{
  // The classes are 0 ständig, 1 lang, 2 mittel, 3 kurz and 4 sehr kurz. The snow switch is tried
  // in both positions for kind 2, category 7, where it moves the result from 3 to 2.
  struct Case {
    int art, kategorie, snow, expected;
  } cases[] = {
      {1, 11, 0, 0}, {3, 11, 0, 0}, {5, 2, 0, 0},               // ständig
      {2, 3, 0, 1},                                             // storage: lang
      {2, 6, 0, 3}, {2, 8, 0, 3},                               // roof, wind: kurz
      {2, 7, 1, 2}, {2, 7, 0, 3},                               // snow above / below NN + 1000 m
      {2, 10, 0, 0}, {2, 1, 0, 2}, {2, 11, 0, 2},               // settlement ständig, others mittel
      {4, 10, 0, 0}, {4, 9, 0, 2},                              // restraint
      {6, 11, 0, 4}, {7, 11, 0, 4},                             // sehr kurz
      {9, 1, 0, 2}};                                            // unknown kind
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.art << " category " << c.kategorie);
    g_snow = c.snow;
    EXPECT_EQ(Auto_KLED_Class(c.art, c.kategorie), c.expected);
  }
  // without the check module the snow switch reads 0
  Einw_Nchw_Services.Get_Nachweis_Snow = nullptr;
  EXPECT_EQ(Auto_KLED_Class(2, 7), 3);
}

TEST_F(EinwStateTest, SetAutoKledChangesOnlyActionsWithAutoOn)
{
  // Both actions have kind 2 and category 8, which give class 3, and both start with another
  // class: a goes from 0 to 3, b keeps its 1.
  EinwTreeEinwirkung *a = newAction(1, "Wind");
  a->art = 2, a->kategorie = 8, a->kledAuto = 1, a->kled = 0;
  EinwTreeEinwirkung *b = newAction(2, "fest");
  b->art = 2, b->kategorie = 8, b->kledAuto = 0, b->kled = 1;
  Set_Auto_KLED();
  EXPECT_EQ(a->kled, 3);
  EXPECT_EQ(b->kled, 1);
}

TEST_F(EinwStateTest, StripQuotesAndCountsByFolderType)
{
  // The quotes are replaced in place, so the text must be a writable array; its length stays the
  // same. A nullptr is accepted.
  char name[] = "a'b'c";
  Strip_Quotes(name);
  EXPECT_STREQ(name, "a`b`c");
  Strip_Quotes(nullptr);

  EinwTreeEinwirkung *e = newAction(1, "E");
  EinwTreeLastfallGruppe *senkung = newFolder("Senkung", e, nullptr);
  // Bridge folders are counted under 101 + brueckenTyp: 7 is asked for as 108, 6 as 107. Additive
  // and alternative folders are asked for by 0 and 1.
  senkung->typ = EINW_ORDNER_BRUECKE, senkung->brueckenTyp = 7;
  EinwTreeLastfallGruppe *unter = newFolder("darunter", e, senkung);
  unter->typ = EINW_ORDNER_BRUECKE, unter->brueckenTyp = 6;
  EinwTreeLastfallGruppe *alt = newFolder("alt", e, nullptr);
  alt->typ = EINW_ORDNER_ALTERNATIV;
  newCase(1, "s1", e, senkung);
  newCase(2, "s2", e, senkung);
  newCase(3, "u1", e, unter);
  newCase(4, "a1", e, alt);
  EXPECT_EQ(Count_Nchw_Lastfaelle_Of_Typ(108), 2) << "only those directly in the folder";
  EXPECT_EQ(Count_Nchw_Lastfaelle_Of_Typ(107), 1);
  EXPECT_EQ(Count_Nchw_LastfallGruppen_Of_Typ(1), 1);
  EXPECT_EQ(Count_Nchw_LastfallGruppen_Of_Typ(0), 0);
  EXPECT_EQ(Count_Nchw_LastfallGruppen_Of_Typ(108), 1);
}

TEST_F(EinwStateTest, LookupsImportFolderRowAndLoadCaseInfo)
{
  EinwTreeEinwirkung *e0 = newAction(1, "erste");
  EinwTreeEinwirkung *e1 = newAction(2, "zweite");
  newCase(7, "vorhanden", e0, nullptr);
  // The first argument is the position of the action counted from 0, so 1 finds e1, while 5 finds
  // none and leaves the pointer null. The new number follows the existing 7.
  const int id = Import_Lastfall(1, "Import 'x'", 3);
  EinwTreeLastfall *l = ed().lastfaelle.last;
  EXPECT_EQ(id, l->id);
  EXPECT_EQ(l->nummer, 8);
  EXPECT_EQ(l->marker, 1);
  EXPECT_EQ(l->bilder, 3);
  EXPECT_EQ(l->einwirkung, e1);
  EXPECT_EQ(l->typ, 1);
  EXPECT_EQ(l->altGruppe, 1);
  EXPECT_EQ(std::strlen(l->name), 24u);
  const int beyond = Import_Lastfall(5, "ohne", 0);
  EXPECT_EQ(ed().lastfaelle.last->einwirkung, nullptr);
  // With 1 the load case stays and only loses its marker; with 0 it is deleted, which leaves the
  // two others.
  Remove_Imported_Lastfall(beyond, 1);
  EXPECT_EQ(ed().lastfaelle.last->marker, 0);
  Remove_Imported_Lastfall(beyond, 0);
  EXPECT_EQ(ed().lastfaelle.count, 2);

  EinwTreeLastfallGruppe *g1 = newFolder("eins", e0, nullptr);
  EinwTreeLastfallGruppe *g2 = newFolder("zwei", e0, nullptr);
  g1->row = 1, g2->row = 2;
  EXPECT_EQ(Find_Ordner_By_Row(2), g2);
  EXPECT_EQ(Find_Ordner_By_Row(0), nullptr);
  EXPECT_EQ(Find_Ordner_By_Row(3), nullptr);
  EXPECT_EQ(Get_Ordner_Row(g2), 2);

  // load case info: without folder its type and group, in a bridge folder the bridge type
  const char *label = "unverändert";
  int nummer = -5, typ = -5, gruppe = -5;
  EXPECT_EQ(Get_Lastfall_Info_ById(999, &label, &nummer, &typ, &gruppe), 0);
  EXPECT_STREQ(label, "unverändert");
  EXPECT_EQ(nummer, -5);
  l->typ = 2, l->altGruppe = 4;
  ASSERT_EQ(Get_Lastfall_Info_ById(id, &label, &nummer, &typ, &gruppe), 1);
  EXPECT_STREQ(label, "8: Import 'x'") << "the import keeps the name as given";
  // This compares pointers: the label is no copy but lies inside the load case's work buffer, so
  // it is valid only as long as that load case and its buffer content are.
  EXPECT_EQ(label, l->work + 5);
  EXPECT_EQ(nummer, 8);
  EXPECT_EQ(typ, 2);
  EXPECT_EQ(gruppe, 4);
  // A folder overrides the load case's own type 2 and group 4. The bridge folder reports type 2
  // with its brueckenTyp 13 as the group, the alternative folder reports type 1 and group 0.
  g2->typ = EINW_ORDNER_BRUECKE, g2->brueckenTyp = 13;
  l->gruppe = g2;
  Get_Lastfall_Info_ById(id, &label, &nummer, &typ, &gruppe);
  EXPECT_EQ(typ, 2);
  EXPECT_EQ(gruppe, 13);
  g2->typ = EINW_ORDNER_ALTERNATIV;
  Get_Lastfall_Info_ById(id, &label, &nummer, &typ, &gruppe);
  EXPECT_EQ(typ, 1);
  EXPECT_EQ(gruppe, 0);
  EXPECT_EQ(Get_Lastfall_Einwirkung_Id(id), e1->id);
  EXPECT_EQ(Get_Lastfall_Einwirkung_Id(999), 0);
  int art = 0, kat = 0;
  EXPECT_EQ(Get_Einwirkung_Info(e1->id, &nummer, &art, &kat), 1);
  EXPECT_EQ(nummer, 2);
  EXPECT_EQ(Get_Einwirkung_Info(77, &nummer, &art, &kat), 0);
  EXPECT_EQ(Count_Einw_Objects(1), 2);
  EXPECT_EQ(Count_Einw_Objects(3), 0);
  const char *mlabel = nullptr;
  EXPECT_EQ(Get_Imperfektion_Info_ById(1, &mlabel, &nummer, &typ), 0);
  EXPECT_STREQ(mlabel, " ??? ");
  EXPECT_EQ(nummer, 0);
}

TEST_F(EinwStateTest, StateBlockWritesTenSlotsAndReadsBack)
{
  Einw_State st{};
  st.norm = 1;
  st.imperfektionFlags = 3;
  st.slotCount = 10;
  st.selected = 2;
  for (int i = 0; i < 10; ++i)
    st.flags[i] = i % 2;
  st.comments[0] = 1, st.comments[3] = 1;
  st.ec2 = 1;
  st.kled = 1;
  std::strcpy(st.helpKey, "XEINW_GLOBAL");
  st.limit = 40;
  std::strcpy(st.program, "Test");
  // The selected slot comes before the slot count ("2 10"), then one flag per line and the four
  // comment switches on a single line.
  const std::string expected = "\nEINWIRK-STATE 0\n1 3\n2 10\n0\n1\n0\n1\n0\n1\n0\n1\n0\n1\n"
                               "1 0 0 1\n1\n1\n\256XEINW_GLOBAL\257\n40\n\256Test\257\n";
  EXPECT_EQ(written(st), expected);
  EXPECT_EQ(Write_Einwirkungen_State(nullptr, &st), 0);

  TextFile in(expected);
  Einw_State back{};
  ASSERT_EQ(Read_Einwirkungen_State(in.f, &back), 1);
  EXPECT_EQ(written(back), expected);
}

TEST_F(EinwStateTest, StateReaderKeepsTwentyFlagsCutsTextsAndFailsOnMissingValues)
{
  // The last five flags are 7s: the reader must drop them yet still read past them, or they would
  // turn up as comment values. slotCount still reports 25, so it does not tell how many flags were
  // kept.
  std::string block = "vorher\nEINWIRK-STATE 0\n0 1\n4 25\n";
  for (int i = 0; i < 25; ++i)
    block += i < 20 ? "1\n" : "7\n";
  const std::string longKey(80, 'K'), longName(70, 'P');
  block += "0 1 0 1\n0\n1\n\256" + longKey + "\257\n-1\n\256" + longName + "\257\n";
  TextFile in(block);
  Einw_State st{};
  ASSERT_EQ(Read_Einwirkungen_State(in.f, &st), 1);
  EXPECT_EQ(st.slotCount, 25);
  EXPECT_EQ(st.selected, 4);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(st.flags[i], 1);
  EXPECT_EQ(st.comments[1], 1);
  EXPECT_EQ(st.comments[3], 1);
  EXPECT_EQ(st.kled, 1);
  // Texts of 80 and 70 characters are cut to 49, and the rest is skipped up to the closing byte,
  // as the correct limit after the key shows.
  EXPECT_EQ(std::string(st.helpKey), std::string(49, 'K'));
  EXPECT_EQ(st.limit, -1);
  EXPECT_EQ(std::string(st.program), std::string(49, 'P'));

  // the editor takes 43 characters of the program name
  ASSERT_EQ(Set_Einwirkungen_State(&st), 1);
  EXPECT_EQ(std::string(ed().limitProgram), std::string(43, 'P'));
  EXPECT_EQ(std::string(ed().helpKey), std::string(49, 'K'));
  EXPECT_EQ(ed().imperfektionFlags, 1);

  // a block cut anywhere gives 0 and leaves the record
  for (const char *cut : {"EINWIRK-STATE 0\n0 1\n", "EINWIRK-STATE 0\n0 1\n0 10\n1\n1\n",
                          "EINWIRK-STATE 0\n0 1\n0 0\n0 0 0 0\n0\n0\nXEINW\n", "kein Block\n"}) {
    SCOPED_TRACE(cut);
    TextFile bad(cut);
    Einw_State keep{};
    keep.norm = 42;
    EXPECT_EQ(Read_Einwirkungen_State(bad.f, &keep), 0);
    EXPECT_EQ(keep.norm, 42);
  }
}

TEST_F(EinwStateTest, StateOfTheStartUpHoldsPreselectionNineAndSelectsLineZero)
{
  // the main window's start-up: templates 1, 0, 0, 0, 0 with preselection 0
  const int switches[5] = {1, 0, 0, 0, 0};
  Set_Lastschema_Flags(switches, 0, 5);
  Set_Einw_Norm(0, 1);
  Set_Einw_KLED_Option(1);
  Einw_State st{};
  ASSERT_EQ(Get_Einwirkungen_State(&st), 1);
  EXPECT_EQ(st.slotCount, 10);
  EXPECT_EQ(st.selected, 9);
  EXPECT_EQ(st.flags[0], 1);
  EXPECT_EQ(st.imperfektionFlags, 1);
  EXPECT_EQ(st.kled, 1);
  EXPECT_STREQ(st.helpKey, "XEINW_GLOBAL");
  EXPECT_EQ(st.limit, -1);
  EXPECT_EQ(Get_Einwirkungen_State(nullptr), 0);
  Set_Lastschema_Flags(switches, 0, 0); // nothing changes with n 0
  ASSERT_EQ(Set_Einwirkungen_State(&st), 1);
  EXPECT_EQ(Lastschema_Selected_Line(), 0);
}
