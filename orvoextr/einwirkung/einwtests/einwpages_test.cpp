// The property pages of the actions editor: activity and labels per standard, the handlers of the
// codes, the folder choices, the group-name sheet and pictures of the pages on a bare sheet.
#include "einwfixture.h"

#include "orvoextr/einwirkung/einwpages.h"
#include "orvoextr/einwirkung/einwstate.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxwindow.h"
#include "platform/orvowin/stringlist.h"
#include "testdata/support/keptpictures.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The tests call the page handlers directly on nodes of the shared editor state, then read back
// the node's fields, the activity of the controls and the texts of scripted message boxes. Where
// controls are needed, host() must come first, then Show_Einw_Page() for the node. The standard,
// the offered type lists and the group names are also shared state, so a test sets what it needs
// before it looks. EinwTest resets the editor before and after a test, and its TearDown takes down
// the sheet that host() leaves open.
class PagesTest : public EinwTest
{
protected:
  // A bare sheet with the pages at (110, 110).
  void host()
  {
    // A failed ASSERT here leaves host() but not the calling test. The order matters: the controls
    // are built onto the defined sheet before it is activated.
    ASSERT_GT(Define_Prop_Sheet(100, 100, 405, 570, 0, 0, nullptr, 8, 1), 0);
    Build_Einw_Pages(110, 110);
    Activate_Prop_Sheet();
  }
  // Turns a page code into the control's handle and reads its activity. The tests below tell three
  // values apart: 1 is active, -1 is greyed and 0 is hidden.
  static int act(int code) { return ActivState_of_Button_PS(Einw_Page_Control(code)); }
  static void grab(const char *name)
  {
    keepPicture(Prop_Sheet_Window()->grab(), name);
  }
};

} // namespace

TEST_F(PagesTest, ActionPageActivityOverStandardAndKind)
{
  // kinds: the activity of kinds 1..7 per standard
  const int kinds[6][7] = {{1, 1, 1, 1, 1, 1, 1},     {1, 1, -1, -1, -1, 1, -1},
                           {1, 1, -1, -1, -1, 1, -1}, {1, 1, -1, 1, -1, -1, -1},
                           {1, 1, -1, -1, -1, -1, -1}, {1, 1, 0, 0, 1, 1, 0}};
  // The row of the table is the standard and the column is the kind less one: standard 3 with kind
  // 4 reads kinds[3][3], which is 1.
  for (int norm = 0; norm < 6; ++norm)
    for (int art = 1; art <= 7; ++art)
      EXPECT_EQ(Einw_Art_Activity(norm, art), kinds[norm][art - 1]) << norm << " " << art;
  // categories under standard 0: 1-8 only for kind 2, 9-11 for kinds 2 and 4
  for (int art = 1; art <= 7; ++art)
    for (int k = 1; k <= 11; ++k) {
      // The expectation is a formula, not a table: category 9 with kind 4 is active, category 8
      // with kind 4 is greyed.
      const bool active0 = art == 2 || (k >= 9 && art == 4);
      EXPECT_EQ(Einw_Kategorie_Activity(0, art, k), active0 ? 1 : -1) << art << " " << k;
      const bool labelled = k <= 3 || k == 7 || k == 8 || k == 11;
      // The whole && chain is the condition of the ?:. Category 3 gives 1 with kind 2 but -1 with
      // kind 6, and category 4 gives -1 with every kind, because it has no label under this
      // standard.
      EXPECT_EQ(Einw_Kategorie_Activity(1, art, k), labelled && art != 1 && art != 6 ? 1 : -1);
      for (int norm = 2; norm <= 4; ++norm)
        EXPECT_EQ(Einw_Kategorie_Activity(norm, art, k), -1);
      // Standard 5 hides the categories (0), while standards 2 to 4 leave them greyed (-1). The
      // two values are not interchangeable.
      EXPECT_EQ(Einw_Kategorie_Activity(5, art, k), 0);
    }
  // labels
  EXPECT_STREQ(Einw_Kategorie_Label(0, 1), "Nutzlast: Wohn-, B\201ror\204ume");
  // The labels carry their umlauts as single bytes, \201 for u umlaut and \204 for a umlaut. The
  // message boxes are compared as Unicode instead, so the two spellings must not be mixed.
  EXPECT_STREQ(Einw_Kategorie_Label(1, 1), "- Wohn-, B\201ror\204ume");
  EXPECT_STREQ(Einw_Kategorie_Label(1, 4), "");
  EXPECT_STREQ(Einw_Kategorie_Label(1, 8), "Windlasten");
  for (int norm = 2; norm <= 5; ++norm)
    EXPECT_STREQ(Einw_Kategorie_Label(norm, 7), "");
  // The kind labels agree with the activity table above: kind 3 under standard 1 is greyed and has
  // an empty label, while kind 4 under standard 3 is active and has a text.
  EXPECT_STREQ(Einw_Art_Label(1, 3), "");
  EXPECT_STREQ(Einw_Art_Label(3, 4), "Zwang");
  EXPECT_STREQ(Einw_Art_Label(5, 5), "Vorspannung");
  EXPECT_STREQ(Einw_Art_Label(5, 7), "");
  EXPECT_STREQ(Einw_Art_Label(2, 6), "Sonderlast");
}

TEST_F(PagesTest, KindHandlerWarnsOfAccidentalAndSeismicActions)
{
  EinwTreeEinwirkung *e = newAction(1, "S");
  // The class starts at 3 with auto on, so the 4 expected after the change to kind 6 can come from
  // the handler alone.
  e->art = 2, e->kategorie = 8, e->kledAuto = 1, e->kled = 3;
  for (int norm = 0; norm <= 3; ++norm) {
    SCOPED_TRACE(norm);
    Set_Einw_Norm(norm, 3);
    // The handler does nothing when the kind stays the same, so the kind must go back to 2 before
    // each round or later rounds would show no message.
    e->art = 2;
    Messages m;
    // One answer is queued for every standard, although standard 3 shows no box.
    m.expect(1);
    Einw_Handle_Art(e, 6);
    EXPECT_EQ(e->art, 6);
    EXPECT_EQ(e->kled, 4) << "auto: the class follows the kind";
    if (norm <= 2) {
      ASSERT_EQ(m.texts.size(), 1u);
      EXPECT_TRUE(m.texts[0].startsWith("Sonderlasten sind der Untersuchung\nvon Katastrophenzust\u00e4nden vorbehalten!\n \n"));
      EXPECT_TRUE(m.texts[0].endsWith("au\u00dfergew\u00f6hnliche Bemessungssituation!"));
    } else {
      EXPECT_TRUE(m.texts.empty());
      // Drops the unused answer. It holds a pointer to this round's m, which ends with the round,
      // and it would otherwise answer the next box.
      KVTScriptClear();
    }
  }
  // The loop ends with standard 3 set. Kind 7 is active under standard 0 alone, so that standard
  // is set again.
  Set_Einw_Norm(0, 3);
  Messages m;
  m.expect(1);
  Einw_Handle_Art(e, 7);
  ASSERT_EQ(m.texts.size(), 1u);
  EXPECT_TRUE(m.texts[0].startsWith("Erdbebenlasten sind der Untersuchung\nvon Erdbeben vorbehalten!"));
  Einw_Handle_Art(e, 7); // unchanged: nothing
  // Auto is still on, so the class follows once more, now down to 0 for kind 1.
  Einw_Handle_Art(e, 1);
  EXPECT_EQ(e->kled, 0);
}

TEST_F(PagesTest, KledFollowsCategoryWithAutoAndStaysWithout)
{
  host();
  Set_Einw_KLED_Option(1);
  EinwTreeEinwirkung *e = newAction(1, "Wind");
  e->art = 2, e->kategorie = 8, e->kledAuto = 1;
  // Derives the class from the category for an action with auto on. Category 8 gives "kurz" here,
  // and category 3 gives "lang" below.
  Set_Auto_KLED();
  EXPECT_STREQ(Einw_KLED_Text(e->kled), "kurz");
  Show_Einw_Page(EINW_PAGE_EINWIRKUNG, e);
  EXPECT_EQ(act(37), -1) << "the list is greyed while auto is on";
  Einw_Handle_Kategorie(e, 3);
  EXPECT_STREQ(Einw_KLED_Text(e->kled), "lang");
  EXPECT_EQ(ed().lastKategorie, 3);
  Einw_Handle_KLED_Auto(e, 0);
  EXPECT_EQ(act(37), 1);
  // Category 8 would give "kurz" with auto on. That the class stays "lang" shows that the handler
  // respects the switch.
  Einw_Handle_Kategorie(e, 8);
  EXPECT_STREQ(Einw_KLED_Text(e->kled), "lang") << "auto off keeps the class";
  Einw_Handle_KLED(e, 4);
  EXPECT_EQ(e->kled, 4);
}

TEST_F(PagesTest, NumberAndNameHandlers)
{
  // No sheet is opened in this test: the number and name handlers work on the lists and the tree
  // without a page on the screen.
  EinwTreeEinwirkung *a = newAction(1, "a");
  EinwTreeEinwirkung *b = newAction(2, "b");
  newAction(3, "c");
  newCase(1, "l1", a, nullptr);
  newCase(2, "l2", b, nullptr);
  EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
  m->nummer = 1;
  Build_Einw_Tree(1);
  struct Case {
    double value, after;
    int nummer;
  } cases[] = {{0, 1, 1}, {-3, 1, 1}, {1, 1, 1}};
  for (const Case &c : cases) {
    // v is input and output at once: the handlers raise 0 and -3 to 1 and write the value back. It
    // is therefore loaded anew before each of the three calls.
    double v = c.value;
    Einw_Handle_Einwirkung_Nummer(a, &v);
    EXPECT_EQ(v, c.after);
    EXPECT_EQ(a->nummer, c.nummer);
    v = c.value;
    Einw_Handle_Lastfall_Nummer(ed().lastfaelle.first, &v);
    EXPECT_EQ(v, c.after);
    v = c.value;
    Einw_Handle_Imperfektion_Nummer(m, &v);
    EXPECT_EQ(v, c.after);
    EXPECT_EQ(m->nummer, 1);
  }
  double v = 3;
  Einw_Handle_Einwirkung_Nummer(a, &v);
  std::vector<int> numbers;
  for (EinwTreeEinwirkung *e : actions())
    numbers.push_back(e->nummer);
  // Action a moves from 1 to 3, where c already stands. A duplicate number is accepted and the
  // list is sorted by number, so b with 2 comes first. The order of the two threes is left open.
  EXPECT_EQ(numbers, (std::vector<int>{2, 3, 3}));
  EXPECT_EQ(ed().einwirkungen.first, b);
  const std::vector<TreeViewRow> rows = treeViewTestRows(ed().tree);
  // Row 0 is the root of the tree, so three actions need at least four rows, and row 1 is the
  // first action.
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[1].text, "2: b") << "the tree is rebuilt in the new order";

  v = 7;
  // The first load case is l1. With number 7 it moves behind l2, which has number 2.
  Einw_Handle_Lastfall_Nummer(ed().lastfaelle.first, &v);
  EXPECT_EQ(names(loadCases()), (std::vector<std::string>{"l2", "l1"}));

  char typed[32] = "Peter's";
  Einw_Handle_Name(b, b->name, 24, typed);
  // The apostrophe becomes a backquote and the name is padded to its fixed width: 7 characters and
  // 17 blanks make 24.
  EXPECT_STREQ(b->name, "Peter`s                 ");
  EinwTreeLastfallGruppe *g = newFolder("F", a, nullptr);
  char folder[40] = "Ordner 'x'";
  Einw_Handle_Name(g, g->name, 31, folder);
  EXPECT_EQ(std::strlen(g->name), 31u);
  EXPECT_EQ(trimmed(g->name), "Ordner `x`");
}

TEST_F(PagesTest, FolderChoicesParentAndAction)
{
  EinwTreeEinwirkung *e1 = newAction(1, "eins");
  EinwTreeEinwirkung *e2 = newAction(2, "zwei");
  EinwTreeLastfallGruppe *top = newFolder("A", e1, nullptr);
  EinwTreeLastfallGruppe *mid = newFolder("B", e1, top);
  EinwTreeLastfallGruppe *low = newFolder("C", e1, mid);
  EinwTreeLastfallGruppe *side = newFolder("D", e1, nullptr);
  EinwTreeLastfallGruppe *other = newFolder("E", e2, nullptr);
  EinwTreeLastfall *inLow = newCase(1, "tief", e1, low);
  PS_STRINGLIST *list = Create_Stringlist_of_PS();
  // The result counts the folders without the entry "kein Lastfallordner", hence 2 folders but 3
  // lines. B itself is left out, and so is C below it, since either as parent would close a ring.
  // E belongs to another action.
  EXPECT_EQ(Einw_Ordner_Choices(list, e1, mid), 2);
  EXPECT_EQ(Count_Stringlist_of_PS(list), 3);
  EXPECT_STREQ(Stringlist_Text_of_PS(list, 0), "kein Lastfallordner");
  EXPECT_STREQ(Stringlist_Text_of_PS(list, 1), "A");
  EXPECT_STREQ(Stringlist_Text_of_PS(list, 2), "D");
  // Filling the list also notes each folder's position in its row field. Folders that are not
  // offered get 0, which is the position of "kein Lastfallordner".
  EXPECT_EQ(top->row, 1);
  EXPECT_EQ(side->row, 2);
  EXPECT_EQ(mid->row, 0);
  EXPECT_EQ(low->row, 0);
  EXPECT_EQ(other->row, 0);
  Free_Stringlist_of_PS(list);

  Einw_Handle_Ordner_Parent(mid, 2);
  EXPECT_EQ(mid->parent, side);
  Einw_Handle_Ordner_Parent(mid, 0);
  EXPECT_EQ(mid->parent, nullptr);
  // Set directly, so that the change of action below has a parent to take the folder out of.
  mid->parent = top;
  // another action: out of its parent, the action for everything below
  Einw_Handle_Ordner_Einwirkung(mid, 1);
  // Positions in the list of actions count from 0, so 1 is e2. A folder and what lies in it must
  // share one action: C and its load case move along with B, while the former parent A stays with
  // e1.
  EXPECT_EQ(mid->einwirkung, e2);
  EXPECT_EQ(mid->parent, nullptr);
  EXPECT_EQ(low->einwirkung, e2);
  EXPECT_EQ(inLow->einwirkung, e2);
  EXPECT_EQ(top->einwirkung, e1);

  // folder and bridge types
  Einw_Handle_Ordner_Typ(side, 2);
  EXPECT_EQ(side->typ, EINW_ORDNER_BRUECKE);
  EXPECT_EQ(ed().lastOrdnerTyp, 2);
  Einw_Handle_Ordner_Typ(side, 9);
  EXPECT_EQ(side->typ, 0) << "an invalid position gives the first offered type";
  Einw_Handle_Brueckentyp(side, 26);
  EXPECT_EQ(side->brueckenTyp, 26);
  // The list of bridge types is open for folder type 2 and greyed for type 1. Under standard 5 the
  // folder type itself can't be chosen.
  EXPECT_EQ(Einw_Ordner_Activity(0, 2).brueckenList, 1);
  EXPECT_EQ(Einw_Ordner_Activity(0, 1).brueckenList, -1);
  EXPECT_EQ(Einw_Ordner_Activity(5, 2).typList, -1);
  EXPECT_EQ(Einw_Ordner_Activity(4, 2).typList, 1);
}

TEST_F(PagesTest, FolderPageUnderBridgeStandard)
{
  host();
  // The standard is set before the page is shown, because the activity and the contents of the
  // lists depend on it.
  Set_Einw_Norm(5, 1);
  EinwTreeEinwirkung *e = newAction(1, "Eigengewicht");
  EinwTreeLastfallGruppe *g = newFolder("Stuetzensenkung", e, nullptr);
  g->typ = EINW_ORDNER_BRUECKE, g->brueckenTyp = 7;
  newFolder("unten", e, g);
  Show_Einw_Page(EINW_PAGE_ORDNER, g);
  EXPECT_EQ(Einw_Shown_Page(), EINW_PAGE_ORDNER);
  EXPECT_EQ(act(26), -1);
  EXPECT_EQ(listTexts(Einw_Page_Control(26)), (std::vector<std::string>{"br\201ckenbauspezifisch"}));
  EXPECT_EQ(act(28), 1);
  // The one other folder lies below this one and so can't be its parent, which leaves the entry
  // for none.
  EXPECT_EQ(listTexts(Einw_Page_Control(27)), (std::vector<std::string>{"kein Lastfallordner"}));
  EXPECT_EQ(act(19), 0) << "the action page is hidden";
  // For a folder page the current action is the one the folder belongs to.
  EXPECT_EQ(Get_Current_Einwirkung_Id(), e->id);
  grab("einw_page_ordner.png");
}

TEST_F(PagesTest, LoadCasePageNoneOptionAndGroups)
{
  host();
  EinwTreeEinwirkung *e1 = newAction(1, "eins");
  EinwTreeEinwirkung *e2 = newAction(2, "zwei");
  EinwTreeLastfallGruppe *g = newFolder("F", e2, nullptr);
  EinwTreeLastfall *l = newCase(1, "Last", e2, g);
  // An alternative load case could choose a group, so the greyed group button further down comes
  // from the missing action and not from the type.
  l->typ = EINW_LF_ALTERNATIV, l->altGruppe = 2;
  Show_Einw_Page(EINW_PAGE_LASTFALL, l);
  Messages m;
  m.expect(1);
  Einw_Handle_Keine(l, 1, 1);
  EXPECT_EQ(l->einwirkung, nullptr);
  EXPECT_EQ(l->gruppe, nullptr);
  ASSERT_EQ(m.texts.size(), 1u);
  EXPECT_EQ(m.titles[0], "Warnung");
  EXPECT_EQ(m.texts[0], "Ein Lastfall ohne\nEinwirkungszuordnung\nkann bei den Nachweisen\n"
                        "nicht ber\u00fccksichtigt werden!");
  EXPECT_EQ(act(31), -1);
  EXPECT_EQ(act(36), -1);
  EXPECT_EQ(ActivState_of_Button_PS(Einw_Page_Group_Button(1)), -1);
  // Switching "keine" off does not bring back the former action e2: the load case gets the first
  // action of the list and no message is expected.
  Einw_Handle_Keine(l, 0, 0);
  EXPECT_EQ(l->einwirkung, e1);
  EXPECT_EQ(Get_Current_Einwirkung_Id(), e1->id);

  // "keine" with the option that new load cases need an owner: active only while it is on
  struct Case {
    bool action, folder;
    int typ, norm, flags;
    int keine, gruppen, typList;
  } cases[] = {
      {true, false, 2, 0, 0, 1, 1, 1},      {true, false, 1, 0, 0, 1, -1, 1},
      {true, true, 2, 0, 0, 1, 0, 0},       {true, false, 2, 5, 0, 1, 0, 0},
      {false, false, 2, 0, 0, 1, -1, -1},   {true, false, 2, 4, 0x80, -1, 1, 1},
      {false, false, 2, 4, 0x80, 1, -1, -1}};
  // The node is set directly, while standard and flags go in as arguments, so the editor's own
  // standard stays untouched. A load case in a folder hides type and groups (0), one without
  // action greys them (-1). With flag 0x80 "keine" is greyed while there is an action, but stays
  // active without one so that it can be switched off.
  for (const Case &c : cases) {
    l->einwirkung = c.action ? e2 : nullptr;
    l->gruppe = c.folder ? g : nullptr;
    l->typ = c.typ;
    const EinwLastfallActivity a = Einw_Lastfall_Activity(l, c.norm, c.flags);
    EXPECT_EQ(a.keine, c.keine);
    EXPECT_EQ(a.gruppen, c.gruppen);
    EXPECT_EQ(a.typ, c.typList);
  }
  EXPECT_EQ(Einw_Lastfall_Activity(l, 0, 0x400).ordner, -1);

  // type, group and folder handlers
  l->einwirkung = e2, l->gruppe = nullptr, l->typ = 1;
  // The handler takes a position in the offered types, not a type: position 1 is the second entry,
  // here type 2.
  Einw_Handle_Lastfall_Typ(l, 1);
  EXPECT_EQ(l->typ, 2);
  EXPECT_EQ(ed().lastLastfallTyp, 2);
  {
    // "aufteilen" is offered, but the checks never split a load case: the choice is refused with
    // a message and the load case stays additive, as the run takes it.
    const int offered[3] = {1, EINW_AUFTEILEN, 2};
    // The offered lists in the editor state are overwritten in place. From here position 1 means
    // EINW_AUFTEILEN, where it meant type 2 just before.
    std::copy(offered, offered + 3, ed().lfTypList);
    ed().lfTypCount = 3;
    const int ordner[3] = {0, EINW_AUFTEILEN, 1};
    std::copy(ordner, ordner + 3, ed().ordnerTypList);
    ed().ordnerTypCount = 3;
    // Hides the outer m within this block, so the count of texts starts at zero.
    Messages m;
    // Two boxes follow. The first is scripted by hand so that its picture can be kept, and
    // expect(1) queues the answer for the second, which comes from the folder's handler.
    kvt::scriptAction([&m](QWidget *box) {
      keepPicture(box->grab(), "einw_aufteilen_hinweis.png");
      m.texts.push_back(kvt::messageText(box));
      m.titles.push_back(box->windowTitle());
      return 1;
    });
    m.expect(1);
    Einw_Handle_Lastfall_Typ(l, 1);
    EXPECT_EQ(l->typ, EINW_LF_ADDITIV);
    EXPECT_EQ(ed().lastLastfallTyp, EINW_LF_ADDITIV);
    // The folder starts as alternative, so its fall back to additive is visible.
    g->typ = EINW_ORDNER_ALTERNATIV;
    Einw_Handle_Ordner_Typ(g, 1);
    EXPECT_EQ(g->typ, EINW_ORDNER_ADDITIV);
    ASSERT_EQ(m.texts.size(), 2u);
    EXPECT_EQ(m.titles[0], "Hinweis");
    EXPECT_EQ(m.texts[0], "Die Nachweise teilen Lastf\u00e4lle nicht abschnittsweise auf:\n"
                          "ein Lastfall wird als Ganzes angesetzt.\n \n"
                          "Der Typ wird auf \"additiv\" gesetzt.");
    EXPECT_TRUE(m.texts[1].endsWith("Der Typ wird auf \"allgemein additiv\" gesetzt."));
    Einw_Handle_Lastfall_Typ(l, 2);  // the other choices without a message
    EXPECT_EQ(l->typ, EINW_LF_ALTERNATIV);
    EXPECT_EQ(m.texts.size(), 2u);
    // Puts back a list without EINW_AUFTEILEN for the rest of this test. The third entry lies
    // beyond the count of 2 and overwrites the one put there above.
    const int standard[3] = {1, 2, 0};
    std::copy(standard, standard + 3, ed().lfTypList);
    ed().lfTypCount = 2;
    const int standardOrdner[4] = {0, 1, 2, 0};
    std::copy(standardOrdner, standardOrdner + 4, ed().ordnerTypList);
    ed().ordnerTypCount = 3;
    l->typ = 1;
  }
  Einw_Handle_Gruppe(l, 10);
  EXPECT_EQ(l->altGruppe, 10);
  // Position 1 is the first folder of the load case's own action. It is g because the load case
  // still belongs to e2.
  Einw_Handle_Lastfall_Ordner(l, 1);
  EXPECT_EQ(l->gruppe, g);
  // Position 0 is the first action here, not an entry for none. The folder belongs to e2, so the
  // load case can't stay in it.
  Einw_Handle_Lastfall_Einwirkung(l, 0);
  EXPECT_EQ(l->einwirkung, e1);
  EXPECT_EQ(l->gruppe, nullptr) << "a new action takes the load case out of its folder";
  Set_Alt_Group_Name(1, "Wind von links");
  // With an action, type 2 and no folder the groups can be chosen, as in the first row of the
  // cases above.
  l->einwirkung = e2, l->typ = 2;
  Show_Einw_Page(EINW_PAGE_LASTFALL, l);
  EXPECT_EQ(ActivState_of_Button_PS(Einw_Page_Group_Button(3)), 1);
  // All ten groups stand inside the page (at 110, 110 on the sheet at 100, 100): the last one,
  // "J", with its label 12 pixels below its button's top and 4 pixels for the descenders.
  for (int k = 1; k <= 10; ++k) {
    const QWidget *b = Prop_Sheet_Control_Widget(Einw_Page_Group_Button(k));
    ASSERT_NE(b, nullptr) << k;
    // The 10 is the page's offset within the sheet, 110 less 100. A button's top may thus lie at
    // EINW_PAGE_HEIGHT - 6 at the lowest.
    EXPECT_LE(b->geometry().top() + 12 + 4, 10 + EINW_PAGE_HEIGHT) << k;
    EXPECT_LE(b->geometry().bottom(), 10 + EINW_PAGE_HEIGHT) << k;
  }
  grab("einw_page_lastfall.png");
}

TEST_F(PagesTest, ImperfectionPageTypesHintAndTable)
{
  host();
  EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
  m->nummer = 1, m->typ = 1, m->eigenform = 1, m->kriechzahl = 2.5;
  // The second argument is the program's word, as in Set_Einw_Norm(). Word 1 opens "manuell" and
  // word 2 opens "Eigenwert" for type 2. With word 3 the values depend on the type: greyed for 1,
  // open for 2.
  EXPECT_EQ(Einw_Imperfektion_Activity(1, 1).manuell, 1);
  EXPECT_EQ(Einw_Imperfektion_Activity(1, 1).eigenwert, -1);
  EXPECT_EQ(Einw_Imperfektion_Activity(1, 2).manuell, -1);
  EXPECT_EQ(Einw_Imperfektion_Activity(2, 2).eigenwert, 1);
  EXPECT_EQ(Einw_Imperfektion_Activity(1, 3).werte, -1);
  EXPECT_EQ(Einw_Imperfektion_Activity(2, 3).werte, 1);
  Set_Einw_Norm(0, 1); // the word of this program
  Show_Einw_Page(EINW_PAGE_IMPERFEKTION, m);
  EXPECT_EQ(act(41), 1);
  // the "Eigenwert" button is the control made right after "manuell"
  EXPECT_EQ(ActivState_of_Button_PS(Einw_Page_Control(41) + 1), -1);
  EXPECT_EQ(act(47), -1);
  Set_Einw_Norm(0, 3);
  Messages msg;
  msg.expect(1);
  // The page is not shown again before the next look at the table, so the handler itself must
  // refresh the activity.
  Einw_Handle_Imperfektion_Typ(m, 2);
  ASSERT_EQ(msg.texts.size(), 1u);
  EXPECT_TRUE(msg.texts[0].startsWith(
      "Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:\n \n"));
  EXPECT_EQ(act(47), 1);
  Einw_Handle_Imperfektion_Typ(m, 1);
  Einw_Handle_Imperfektion_Typ(m, 2);
  EXPECT_EQ(msg.texts.size(), 1u) << "the hint only the first time";
  KVTScriptClear();

  // the table: the rows anew from every line
  const int table = Einw_Page_Control(47);
  Set_Table_Cell_of_PS(table, 0, 0, "4");
  Set_Table_Cell_of_PS(table, 0, 1, "0.8");
  Set_Table_Cell_of_PS(table, 2, 0, "7.6");
  Set_Table_Cell_of_PS(table, 2, 1, "1");
  ASSERT_EQ(Edit_Einw_Page(47), 1);
  ASSERT_EQ(m->rowCount, 2);
  EXPECT_EQ(m->rows[0].lastfall, 4);
  EXPECT_DOUBLE_EQ(m->rows[0].faktor, 0.8);
  EXPECT_EQ(m->rows[1].lastfall, 8) << "shown as %4.0f, the cell reads 8";
  Clear_Table_of_PS(table);
  Edit_Einw_Page(47);
  EXPECT_EQ(m->rowCount, 0);
  // An empty table leaves no rows at all: the pointer is null, so code reading the rows must go by
  // rowCount.
  EXPECT_EQ(m->rows, nullptr);

  // typing into the table: a new line gets the factor 1.000
  int x1, y1, x2, y2;
  ASSERT_TRUE(Table_Cell_Rect_of_PS(table, 1, 0, &x1, &y1, &x2, &y2));
  click((x1 + x2) / 2, (y1 + y2) / 2);
  for (const char *k = "12"; *k; ++k)
    KVTPostKey(*k);
  KVTPostKey(13);
  // The click and the keys wait in the input queue until this call handles them. It returns the
  // code of the changed control, which then goes to Edit_Einw_Page() to carry the cells into the
  // node.
  EXPECT_EQ(Edit_Prop_Sheet(), 47);
  Edit_Einw_Page(47);
  ASSERT_EQ(m->rowCount, 1);
  EXPECT_EQ(m->rows[0].lastfall, 12);
  EXPECT_DOUBLE_EQ(m->rows[0].faktor, 1.0);
  Set_Table_Cell_of_PS(table, 3, 0, "5");
  Set_Table_Cell_of_PS(table, 3, 1, "0.5");
  Edit_Einw_Page(47);
  Show_Einw_Page(EINW_PAGE_IMPERFEKTION, m);
  grab("einw_page_imperfektion.png");
}

TEST_F(PagesTest, ActionAndInformationPagePictures)
{
  host();
  Set_Einw_KLED_Option(1);
  Set_Einw_EC2_Option(1);
  EinwTreeEinwirkung *e = newAction(1, "Nutzlast B\201ro");
  e->art = 2, e->kategorie = 1, e->kledAuto = 1, e->kled = 2;
  Show_Einw_Page(EINW_PAGE_EINWIRKUNG, e);
  EXPECT_EQ(act(19), 1);
  EXPECT_EQ(ActivState_of_Button_PS(Einw_Page_Art_Button(3)), 1);
  EXPECT_EQ(ActivState_of_Button_PS(Einw_Page_Kategorie_Button(4)), 1);
  grab("einw_page_einwirkung.png");
  Set_Einw_Norm(1, 3);
  // The texts differ between standards 0 and 1, so the labels are renewed before the page is shown
  // and its picture taken.
  Update_Einw_Labels();
  Show_Einw_Page(EINW_PAGE_EINWIRKUNG, e);
  EXPECT_EQ(ActivState_of_Button_PS(Einw_Page_Art_Button(3)), -1);
  EXPECT_EQ(ActivState_of_Button_PS(Einw_Page_Kategorie_Button(4)), -1);
  grab("einw_page_einwirkung_ec.png");
  Set_Einw_Norm(5, 3);
  Show_Einw_Page(EINW_PAGE_EINWIRKUNG, e);
  // The same button was greyed under standard 1 and is hidden under standard 5.
  EXPECT_EQ(ActivState_of_Button_PS(Einw_Page_Art_Button(3)), 0);
  EXPECT_EQ(ActivState_of_Button_PS(Einw_Page_Kategorie_Button(1)), 0);
  // The start page has no node, so null is passed. Showing it hides the controls of the action
  // page.
  Show_Einw_Page(EINW_PAGE_START, nullptr);
  EXPECT_EQ(act(19), 0);
  EXPECT_EQ(Get_Current_Einwirkung_Id(), -1) << "nothing is current on the start page";
  grab("einw_page_start.png");
}

TEST_F(PagesTest, GroupNamesAreTrimmedPrefixedAndShortenedToTheirWidth)
{
  const std::string longName(41, 'W');
  // Four of the ten entries are given; the language sets the other six to null, so storing must
  // cope with null as well as with an empty name.
  const char *names[10] = {"  Wind  ", "", longName.c_str(), "Schnee"};
  Store_Alt_Group_Names(names);
  EXPECT_STREQ(Get_Alt_Group_Name(0), "A: Wind");
  EXPECT_STREQ(Get_Alt_Group_Name(1), "B: ");
  EXPECT_STREQ(Get_Alt_Group_Name(3), "D: Schnee");
  const std::string c = Get_Alt_Group_Name(2);
  // The prefix "C: " takes 3 characters, so the uncut name would have 44.
  EXPECT_LT(c.size(), 3 + longName.size()) << "41 W are wider than 250 pixels";
  Pop_RFont(4096);
  int ext[4];
  pxQTxX(c.c_str(), -1, 0, 0, ext);
  const int width = ext[1] - ext[0];
  const std::string longer = c + "W";
  pxQTxX(longer.c_str(), -1, 0, 0, ext);
  const int wider = ext[1] - ext[0];
  Push_RFont();
  // The limit applies to the name with its prefix. The text must fit into 250 pixels, and one more
  // W must not.
  EXPECT_LE(width, 250);
  EXPECT_GT(wider, 250) << "shortened no further than needed";

  // the sheet: a name typed into the table, then OK
  std::vector<std::function<void()>> steps = {
      [] {
        keepPicture(Prop_Sheet_Window()->grab(), "einw_altgroups.png");
        const QPoint o = Prop_Sheet_Window()->screenRect().topLeft();
        click(o.x() + 60, o.y() + 50 + 18 * 4 + 9); // group E
        for (const char *k = "Temperatur"; *k; ++k)
          KVTPostKey(*k);
        KVTPostKey(13);
      },
      [] {
        const QPoint o = Prop_Sheet_Window()->screenRect().topLeft();
        click(o.x() + 346, o.y() + 256); // OK
      }};
  // Each wait for input runs one step. Should the click on OK miss, the next wait gets Esc
  // instead, and the expected answer 1 would not come.
  runSheet(steps, [] { EXPECT_EQ(Edit_Alt_Group_Names(), 1); });
  EXPECT_STREQ(Get_Alt_Group_Name(4), "E: Temperatur");
  // A name that was not touched comes back from the sheet with one prefix, not as "A: A: Wind".
  EXPECT_STREQ(Get_Alt_Group_Name(0), "A: Wind");
}
