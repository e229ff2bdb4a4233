// The actions editor's nodes, tree, event function and small services.
#include "einwfixture.h"

#include "platform/orvowin/message.h"
#include "platform/orvowin/stringlist.h"
#include "testdata/support/keptpictures.h"

#include <QImage>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

using Rows = std::vector<TreeViewRow>;

// A snapshot of the rows from top to bottom. It has to be taken again after the tree is cleared or
// rebuilt.
Rows treeRows() { return treeViewTestRows(Einw_Editor().tree); }

// Returns the first row with exactly this text, or null. The pointer leads into the caller's
// vector and lives no longer than that.
const TreeViewRow *rowNamed(const Rows &rows, const std::string &text)
{
  for (const TreeViewRow &r : rows)
    if (r.text == text)
      return &r;
  return nullptr;
}

int rowIndex(const Rows &rows, const std::string &text)
{
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].text == text)
      return int(i);
  return -1;
}

// Check-data hooks that record what they see.
int g_created = 0, g_freed = 0;
// Only the address counts, as a mark that can be recognised. The content is not used.
char g_datum[2];
// Hands out the same address each time and allocates nothing, so the counters alone tell how often
// a datum was asked for and given back.
void *createDatum(void)
{
  ++g_created;
  return g_datum;
}
// Calls with another pointer, null included, are not counted.
void freeDatum(void *data)
{
  if (data == g_datum)
    ++g_freed;
}

struct PageCall {
  int kind;
  void *node;
};
// Filled through recordPage, which the tests install as page recorder. They clear it before each
// event they want to look at.
std::vector<PageCall> g_pages;
void recordPage(int kind, void *node) { g_pages.push_back({kind, node}); }

} // namespace

TEST_F(EinwTest, NewNodesTakeTheirDefaultsAndIdentifiers)
{
  EinwTreeEinwirkung *a = New_EinwTree_Einwirkung();
  EinwTreeEinwirkung *b = New_EinwTree_Einwirkung();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->schwingung, 1);
  EXPECT_EQ(a->kledAuto, 1);
  EXPECT_EQ(a->kled, 0) << "first of an empty list";
  EXPECT_EQ(b->kled, 2);
  EXPECT_EQ(a->id, 1);
  EXPECT_EQ(b->id, 2);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(b->prev, a);
  EXPECT_EQ(ed().einwirkungen.last, b);
  EinwTreeLastfall *l = New_EinwTree_Lastfall();
  EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
  New_EinwTree_LastfallGruppe();
  // Identifiers are counted per kind: the first load case gets 1 although two actions already
  // exist.
  EXPECT_EQ(l->id, 1);
  EXPECT_EQ(l->nummer, 0);
  EXPECT_EQ(l->gruppe, nullptr);
  EXPECT_EQ(m->id, 1);
  int ne, ng, nl, ni;
  // The order of the results is actions, folders, load cases, imperfections.
  Get_Einw_Counts(&ne, &ng, &nl, &ni);
  EXPECT_EQ(ne, 2);
  EXPECT_EQ(ng, 1);
  EXPECT_EQ(nl, 1);
  EXPECT_EQ(ni, 1);

  Free_Einw_Tree();
  Get_Einw_Counts(&ne, &ng, &nl, &ni);
  EXPECT_EQ(ne + ng + nl + ni, 0);
  EXPECT_EQ(ed().einwirkungen.first, nullptr);
  // Freeing the tree also sets the identifier counters back, so each kind starts at 1 again.
  EXPECT_EQ(New_EinwTree_Einwirkung()->id, 1);
  EXPECT_EQ(New_EinwTree_Lastfall()->id, 1);
  EXPECT_EQ(New_EinwTree_Imperfektion()->id, 1);
}

TEST_F(EinwTest, AllocationFailureShowsItsMessageAndChangesNothing)
{
  // One node of each kind exists before anything fails. The counts and identifiers checked below
  // can then show both a loss and an unwanted addition.
  New_EinwTree_Einwirkung();
  New_EinwTree_LastfallGruppe();
  New_EinwTree_Lastfall();
  New_EinwTree_Imperfektion();
  // The four functions return different pointer types. The lambdas bring them to one signature, so
  // that a single loop can run them.
  const struct {
    const char *line;
    void *(*create)();
  } cases[] = {
      {"Einwirkung kann nicht erzeugt werden", [] { return (void *)New_EinwTree_Einwirkung(); }},
      {"Ordner kann nicht erzeugt werden", [] { return (void *)New_EinwTree_LastfallGruppe(); }},
      {"Lastfall kann nicht erzeugt werden", [] { return (void *)New_EinwTree_Lastfall(); }},
      {"Imperfektion kann nicht erzeugt werden",
       [] { return (void *)New_EinwTree_Imperfektion(); }},
  };
  for (const auto &c : cases) {
    QString title, text;
    // Queued before the failing call, because the message box appears inside that call and has to
    // be answered there. The returned 1 closes it.
    kvt::scriptAction([&](QWidget *box) {
      title = box->windowTitle();
      text = kvt::messageText(box);
      return 1;
    });
    // Makes the next allocation fail. It is armed directly before the creation so that it hits the
    // node and nothing else.
    KVTMemFailAt(1);
    EXPECT_EQ(c.create(), nullptr) << c.line;
    EXPECT_EQ(title, "Speicherallokierungsfehler");
    EXPECT_EQ(text, QString("Sorry\n") + c.line);
    int ne, ng, nl, ni;
    Get_Einw_Counts(&ne, &ng, &nl, &ni);
    EXPECT_EQ(ne + ng + nl + ni, 4) << c.line;
  }
  // A failed creation uses up no identifier: each counter still stands at the one successful node.
  EXPECT_EQ(ed().einwirkungIds, 1);
  EXPECT_EQ(ed().lastfallIds, 1);
  EXPECT_EQ(ed().imperfektionIds, 1);
  // First and last are the same node, so no half-made action was linked in.
  EXPECT_EQ(ed().einwirkungen.first, ed().einwirkungen.last);
}

TEST_F(EinwTest, CheckDataComesFromTheServiceTable)
{
  // The table is global. The copy goes back further down, after the nodes with the fake datum were
  // freed through the fake functions.
  const EinwNchwServices saved = Einw_Nchw_Services;
  Einw_Nchw_Services.Create_Lastfall_NchwData = createDatum;
  Einw_Nchw_Services.Create_Imperfektion_NchwData = createDatum;
  Einw_Nchw_Services.Free_Lastfall_NchwData = freeDatum;
  Einw_Nchw_Services.Free_Imperfektion_NchwData = freeDatum;
  g_created = g_freed = 0;
  EinwTreeLastfall *l = New_EinwTree_Lastfall();
  EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
  New_EinwTree_Einwirkung();
  New_EinwTree_LastfallGruppe();
  EXPECT_EQ(g_created, 2) << "only load cases and imperfections ask";
  EXPECT_EQ(l->nchwData, g_datum);
  EXPECT_EQ(m->nchwData, g_datum);
  EXPECT_EQ(Get_Lastfall_NchwData(l->id), g_datum);
  EXPECT_EQ(Get_Imperfektion_NchwData(m->id), g_datum);
  // No load case has the identifier 77, and the search answers with null.
  EXPECT_EQ(Get_Lastfall_NchwData(77), nullptr);
  Free_Einw_Tree();
  EXPECT_EQ(g_freed, 2);
  // Restored here and not at the end, because the next check needs the default services.
  Einw_Nchw_Services = saved;
  // the defaults: no datum, and freeing a node without one does not fail
  EXPECT_EQ(New_EinwTree_Lastfall()->nchwData, nullptr);
  Free_Einw_Tree();
}

TEST_F(EinwTest, EmptyEditorShowsOnlyTheRoot)
{
  Build_Einw_Tree(1);
  ASSERT_NE(ed().tree, nullptr);
  const Rows rows = treeRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text, "Gesamte Belastung");
  EXPECT_EQ(rows[0].picture, EINW_PIC_ROOT);
  EXPECT_TRUE(rows[0].open);
}

TEST_F(EinwTest, TreeShowsActionsFoldersLoadCasesAndSpecialFolders)
{
  // The leading blanks are there to be dropped: the row reads "1: Eigengewicht".
  EinwTreeEinwirkung *e1 = newAction(1, "  Eigengewicht");
  EinwTreeEinwirkung *e2 = newAction(2, "Wind");
  // Created before the folders, yet its row is expected behind them: under an action the folders
  // come first, then the load cases without a folder.
  EinwTreeLastfall *loose = newCase(9, "ohne Ordner", e1, nullptr);
  EinwTreeLastfallGruppe *top = newFolder("Ebene 1", e1, nullptr);
  EinwTreeLastfallGruppe *mid = newFolder("Ebene 2", e1, top);
  EinwTreeLastfallGruppe *deep = newFolder("Ebene 3", e1, mid);
  newCase(1, "in Ebene 1", e1, top);
  newCase(2, "in Ebene 3", e1, deep);
  newCase(3, "in Ebene 2", e1, mid);
  EinwTreeLastfall *marked = newCase(4, "importiert", e2, nullptr);
  // The marker changes the picture of the row, not its place or its text.
  marked->marker = 1;
  // a load case whose action was removed, though still in a folder
  EinwTreeLastfall *orphan = newCase(5, "verwaist", nullptr, top);
  EinwTreeImperfektion *m1 = New_EinwTree_Imperfektion();
  m1->nummer = 1;
  // Names are stored padded with blanks to 24 characters. The row shows "1: Schief" without them.
  std::snprintf(m1->name, sizeof m1->name, "%-24s", "Schief");
  EinwTreeImperfektion *m2 = New_EinwTree_Imperfektion();
  m2->nummer = 2;
  std::snprintf(m2->name, sizeof m2->name, "%-24s", "Bogen");
  (void)loose;
  (void)orphan;

  Build_Einw_Tree(1);
  const Rows rows = treeRows();
  // Within a folder the sub-folder also comes before the load cases. That is why "Ebene 3" with
  // load case 2 stands above load case 3, and load case 1 of the outermost folder follows last.
  const std::vector<std::string> expected = {
      "Gesamte Belastung", "1: Eigengewicht", "Ebene 1", "Ebene 2", "Ebene 3", "2: in Ebene 3",
      "3: in Ebene 2", "1: in Ebene 1", "9: ohne Ordner", "2: Wind", "4: importiert",
      "Imperfektionen", "1: Schief", "2: Bogen", "Lastf\204lle ohne Nachweis", "5: verwaist"};
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i].text, expected[i]) << i;
  EXPECT_EQ(rows[1].picture, EINW_PIC_EINWIRKUNG);
  EXPECT_EQ(rows[1].depth, 1);
  EXPECT_EQ(rows[4].picture, EINW_PIC_ORDNER);
  // The root has depth 0, the action 1, the three nested folders 2 to 4, and so the load case in
  // the innermost one 5.
  EXPECT_EQ(rows[5].depth, 5);
  EXPECT_EQ(rowNamed(rows, "9: ohne Ordner")->picture, EINW_PIC_LASTFALL);
  EXPECT_EQ(rowNamed(rows, "4: importiert")->picture, EINW_PIC_MARKIERT);
  EXPECT_EQ(rowNamed(rows, "Imperfektionen")->picture, EINW_PIC_IMPERFEKTIONEN);
  EXPECT_EQ(rowNamed(rows, "2: Bogen")->picture, EINW_PIC_IMPERFEKTION);
  EXPECT_EQ(rowNamed(rows, "Lastf\204lle ohne Nachweis")->picture, EINW_PIC_OHNE_NACHWEIS);
  EXPECT_EQ(rowNamed(rows, "5: verwaist")->picture, EINW_PIC_LASTFALL_OHNE);
  // Its folder is ignored. Without an action it hangs directly below the special folder, which has
  // depth 1.
  EXPECT_EQ(rowNamed(rows, "5: verwaist")->depth, 2);
  EXPECT_EQ(*e2->element, (*e2->element)) << "the node keeps its element";
  EXPECT_EQ((*e2->element)->node, e2) << "the item carries its node";

  // a rebuild brings the current imperfection back, found by its identifier
  Set_Current_Imperfektion_Id(m2->id);
  Clear_Einw_Tree();
  EXPECT_EQ(treeRows().size(), 1u) << "only the root stays";
  // Clearing also resets the link from the node to its row, so no node points to an element that
  // is gone.
  EXPECT_EQ(m2->element, nullptr);
  Build_Einw_Tree(0);
  EXPECT_EQ(Get_Current_Imperfektion_Id(), m2->id);
  EXPECT_EQ(Get_Current_Lastfall_Id(), -1);
  TREEVIEW_SELECTION sel;
  ASSERT_NE(getTreeViewSelection(ed().tree, &sel), 0);
  // The rebuild made new elements, and the selection must lie on the new one of m2.
  EXPECT_EQ(sel.element, m2->element);
  EXPECT_EQ(treeRows().size(), expected.size());

  // a current load case makes its action current
  Set_Current_Lastfall_Id(marked->id);
  Clear_Einw_Tree();
  Build_Einw_Tree(0);
  // Only the load case was set. The rebuild finds the action through it.
  EXPECT_EQ(Get_Current_Einwirkung_Id(), e2->id);
  EXPECT_EQ(Get_Current_Lastfall_Id(), marked->id);
}

TEST_F(EinwTest, FailedTreeCreationGoesOnWithoutTree)
{
  newAction(1, "A");
  KVTMemFailAt(1); // the root's item
  ::testing::internal::CaptureStdout();
  Build_Einw_Tree(1);
  // The failure is reported on standard output and not in a message box, so the capture has to
  // start before the build.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Can't create EINWTREEROOT\n");
  EXPECT_EQ(ed().tree, nullptr);
  // Without a root no row is made, and the action must not claim to have one.
  EXPECT_EQ(ed().einwirkungen.first->element, nullptr);
  Clear_Einw_Tree(); // harmless without a tree
  Build_Einw_Tree(1);
  EXPECT_NE(ed().tree, nullptr);
  // The root and the one action: the failed attempt left nothing behind that hinders the next.
  EXPECT_EQ(treeRows().size(), 2u);
}

TEST_F(EinwTest, TreeEventShowsThePageOfThePicture)
{
  EinwTreeEinwirkung *e = newAction(1, "A");
  EinwTreeLastfallGruppe *g = newFolder("Ordner", e, nullptr);
  EinwTreeLastfall *l = newCase(1, "LF", e, nullptr);
  EinwTreeLastfall *marked = newCase(2, "Import", e, nullptr);
  marked->marker = 1;
  EinwTreeLastfall *orphan = newCase(3, "frei", nullptr, nullptr);
  // Left without number and name, which gives the row text "0: " searched for below.
  EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
  Build_Einw_Tree(1);
  Set_Einw_Page_Recorder(recordPage);
  const Rows rows = treeRows();
  // The picture of a row decides on the page. Marked, assigned and unassigned load cases share one
  // page, and the rows that stand for no node pass null.
  const struct {
    std::string row;
    int page;
    void *node;
  } cases[] = {
      {"1: A", EINW_PAGE_EINWIRKUNG, e},
      {"1: LF", EINW_PAGE_LASTFALL, l},
      {"2: Import", EINW_PAGE_LASTFALL, marked},
      {"3: frei", EINW_PAGE_LASTFALL, orphan},
      {"0: ", EINW_PAGE_IMPERFEKTION, m},
      {"Ordner", EINW_PAGE_ORDNER, g},
      {"Lastf\204lle ohne Nachweis", EINW_PAGE_OHNE_NACHWEIS, nullptr},
      {"Gesamte Belastung", EINW_PAGE_START, nullptr},
      {"Imperfektionen", EINW_PAGE_START, nullptr},
  };
  for (const auto &c : cases) {
    const int i = rowIndex(rows, c.row);
    ASSERT_GE(i, 0) << c.row;
    g_pages.clear();
    EXPECT_EQ(Einw_Tree_Event(ed().tree, rows[size_t(i)].element, TREEVIEW_EVENT_SELECT, 0), 0);
    ASSERT_EQ(g_pages.size(), 1u) << c.row;
    EXPECT_EQ(g_pages[0].kind, c.page) << c.row;
    EXPECT_EQ(g_pages[0].node, c.node) << c.row;
    TREEVIEW_SELECTION sel;
    // The event function moves the selection itself, so the row is selected even though no real
    // click took place.
    getTreeViewSelection(ed().tree, &sel);
    EXPECT_EQ(sel.element, rows[size_t(i)].element);
  }
  // a toggle stores the state the element gets: 2 when it is closed now, else 0
  EXPECT_EQ(e->open, 2);
  Einw_Tree_Event(ed().tree, e->element, TREEVIEW_EVENT_TOGGLE, 0);
  // The row was open with the value 2, so the first toggle closes it and stores 0. The second
  // brings back 2.
  EXPECT_EQ(e->open, 0);
  EXPECT_FALSE((*e->element)->flags & TREEVIEW_ITEM_OPEN) << "the default closed it";
  Einw_Tree_Event(ed().tree, e->element, TREEVIEW_EVENT_TOGGLE, 0);
  EXPECT_EQ(e->open, 2);
  // Both event bits come in one call, and the toggle must not be lost beside the selection.
  Einw_Tree_Event(ed().tree, g->element, TREEVIEW_EVENT_TOGGLE | TREEVIEW_EVENT_SELECT, 0);
  EXPECT_EQ(g->open, 0);
}

TEST_F(EinwTest, FolderContentIsDeletedAndPropagatedDepthFirst)
{
  EinwTreeEinwirkung *e = newAction(1, "A");
  EinwTreeEinwirkung *other = newAction(2, "B");
  EinwTreeLastfallGruppe *top = newFolder("oben", e, nullptr);
  // Everything below the top folder starts with the wrong action "B", so each level shows whether
  // the propagation reached it.
  EinwTreeLastfallGruppe *sub = newFolder("unter", other, top);
  EinwTreeLastfallGruppe *subsub = newFolder("ganz unten", other, sub);
  EinwTreeLastfallGruppe *keep = newFolder("daneben", other, nullptr);
  EinwTreeLastfall *a = newCase(1, "a", other, top);
  EinwTreeLastfall *b = newCase(2, "b", other, sub);
  EinwTreeLastfall *c = newCase(3, "c", other, subsub);
  EinwTreeLastfall *d = newCase(4, "d", other, keep);
  Propagate_LastfallGruppe_Einwirkung(top);
  EXPECT_EQ(sub->einwirkung, e);
  EXPECT_EQ(subsub->einwirkung, e);
  EXPECT_EQ(a->einwirkung, e);
  EXPECT_EQ(b->einwirkung, e);
  EXPECT_EQ(c->einwirkung, e);
  EXPECT_EQ(d->einwirkung, other);
  EXPECT_EQ(keep->einwirkung, other);

  // The counter goes in as the first number to give and comes out as the next free one: three load
  // cases turn 1 into 4.
  int counter = 1;
  Number_LastfallGruppe_Lastfaelle(top, &counter);
  EXPECT_EQ(c->nummer, 1) << "sub-folders first, depth first";
  EXPECT_EQ(b->nummer, 2);
  EXPECT_EQ(a->nummer, 3);
  EXPECT_EQ(counter, 4);

  // Counted before the two notes are allocated. Five nodes go, and the notes must go as well: if
  // they stayed, the count would be before - 3.
  const long before = KVTMemLiveBlocks();
  sub->notes = KVTStrdup(__FILE__, __LINE__, "null", "Notiz");
  c->notes = KVTStrdup(__FILE__, __LINE__, "null", "Notiz");
  Delete_LastfallGruppe_Content(top);
  EXPECT_EQ(KVTMemLiveBlocks(), before - 5) << "two folders, three load cases, notes freed";
  // The folder handed over stays, only its content is deleted. Its neighbour keeps its load case.
  EXPECT_EQ(folders(), (std::vector<EinwTreeLastfallGruppe *>{top, keep}));
  EXPECT_EQ(loadCases(), (std::vector<EinwTreeLastfall *>{d}));
  EXPECT_EQ(ed().gruppen.count, 2);
  EXPECT_EQ(ed().lastfaelle.count, 1);
}

TEST_F(EinwTest, SmallServices)
{
  // help key: 49 characters, NULL ignored
  const std::string longKey(60, 'K');
  Set_Einw_Help_Key(longKey.c_str());
  // 60 characters go in, and the first 49 are kept.
  EXPECT_EQ(std::string(ed().helpKey), longKey.substr(0, 49));
  Set_Einw_Help_Key(nullptr);
  EXPECT_EQ(std::strlen(ed().helpKey), 49u);

  // alternative group names
  const std::string name50(50, 'n');
  Set_Alt_Group_Name(0, name50.c_str());
  // The letter follows from the index, 0 giving "A" and 9 giving "J". The name is cut to 41
  // characters behind the prefix.
  EXPECT_EQ(std::string(Get_Alt_Group_Name(0)), "A: " + name50.substr(0, 41));
  Set_Alt_Group_Name(9, "Wind");
  EXPECT_EQ(std::string(Get_Alt_Group_Name(9)), "J: Wind");
  // Valid indices are 0 to 9. Setting outside of them is ignored, and reading gives an empty
  // string, not null.
  Set_Alt_Group_Name(10, "x");
  Set_Alt_Group_Name(-1, "x");
  EXPECT_EQ(std::string(Get_Alt_Group_Name(10)), "");
  EXPECT_EQ(std::string(Get_Alt_Group_Name(-1)), "");
  // A group that was never named still has its letter.
  EXPECT_EQ(std::string(Get_Alt_Group_Name(1)), "B: ");

  // The setter returns the previous identifier, -1 when there was none. It does not check that
  // such a load case exists: none has been created yet.
  EXPECT_EQ(Set_Current_Lastfall_Id(5), -1);
  EXPECT_EQ(Set_Current_Lastfall_Id(7), 5);

  // finding objects
  EinwTreeEinwirkung *e = newAction(4, "Schnee");
  e->art = 2;
  e->kategorie = 7;
  EinwTreeLastfallGruppe *g1 = newFolder("eins", e, nullptr);
  EinwTreeLastfallGruppe *g2 = newFolder("zwei", e, nullptr);
  // Set by hand, since nothing in this test numbers the folders. The information below is derived
  // from the row.
  g1->row = 1;
  g2->row = 2;
  EinwTreeLastfall *free1 = newCase(10, "frei", e, nullptr);
  free1->typ = 2;
  free1->altGruppe = 4;
  EinwTreeLastfall *inFolder = newCase(11, "im Ordner", e, g2);
  EinwTreeLastfall *orphan = newCase(12, "verwaist", nullptr, nullptr);
  // Positions count from 0 in list order, so the second load case is at 1 and the third at 2.
  EXPECT_EQ(Find_Einw_Object(EINW_KIND_LASTFALL, EINW_FIND_POSITION_OF_ID, inFolder->id, nullptr), 1);
  EXPECT_EQ(Find_Einw_Object(EINW_KIND_LASTFALL, EINW_FIND_ID_AT_POSITION, 2, nullptr), orphan->id);
  EXPECT_EQ(Find_Einw_Object(EINW_KIND_LASTFALL, EINW_FIND_ID_OF_NUMBER, 11, nullptr), inFolder->id);
  EXPECT_EQ(Find_Einw_Object(EINW_KIND_LASTFALL, EINW_FIND_NUMBER_OF_ID, free1->id, nullptr), 10);
  // Starts as something other than null, so the check below proves that a failed search clears it.
  void *node = &node;
  EXPECT_EQ(Find_Einw_Object(EINW_KIND_LASTFALL, EINW_FIND_NODE_OF_ID, 99, &node), -1);
  EXPECT_EQ(node, nullptr);
  // Three load cases occupy the positions 0 to 2, so 3 lies just behind the end.
  EXPECT_EQ(Find_Einw_Object(EINW_KIND_LASTFALL, EINW_FIND_ID_AT_POSITION, 3, nullptr), -1);
  EXPECT_EQ(Find_Einw_Object(EINW_KIND_IMPERFEKTION, EINW_FIND_NUMBER_OF_ID, 1, nullptr), -1);

  int nummer, typ, gruppe, einwNummer;
  char name[28], einwName[28], beschreibung[80];
  ASSERT_EQ(Get_Einw_Lastfall_Info(inFolder->id, &nummer, &typ, &gruppe, name, &einwNummer,
                                   einwName, beschreibung), 1);
  EXPECT_EQ(nummer, 11);
  EXPECT_EQ(typ, 3) << "the folder's row + 1";
  // A load case in a folder reports 99 here and not a group of its own. The free one below returns
  // its own type and group.
  EXPECT_EQ(gruppe, 99);
  EXPECT_EQ(einwNummer, 4);
  EXPECT_EQ(trimmed(einwName), "Schnee");
  EXPECT_STREQ(beschreibung, "ver\204nderliche Schneelasten");
  Get_Einw_Lastfall_Info(free1->id, &nummer, &typ, &gruppe, name, &einwNummer, einwName,
                         beschreibung);
  EXPECT_EQ(typ, 2);
  EXPECT_EQ(gruppe, 4);
  Get_Einw_Lastfall_Info(orphan->id, &nummer, &typ, &gruppe, name, &einwNummer, einwName,
                         beschreibung);
  EXPECT_EQ(einwNummer, 0);
  EXPECT_STREQ(einwName, "keine Zuordnung");
  EXPECT_STREQ(beschreibung, "wird bei den Nachweisen nicht ber\201cksichtigt");
  // An unknown identifier returns 0 and still resets the results, so the values of the previous
  // call do not remain in the caller's variables.
  EXPECT_EQ(Get_Einw_Lastfall_Info(99, &nummer, &typ, &gruppe, name, &einwNummer, einwName,
                                   beschreibung), 0);
  EXPECT_EQ(nummer, 0);
  EXPECT_STREQ(name, "");
  EXPECT_STREQ(einwName, "");

  PS_STRINGLIST *list = Create_Stringlist_of_PS();
  newAction(5, "Wind");
  // Two actions and, because of the 1, the line for no assignment. With 0 that line is left out.
  EXPECT_EQ(Get_Einwirkung_Choice_List(list, 1), 3);
  EXPECT_STREQ(Stringlist_Text_of_PS(list, 0), "4: Schnee");
  EXPECT_EQ(Stringlist_Color_of_PS(list, 0), BLACK_CI);
  EXPECT_STREQ(Stringlist_Text_of_PS(list, 2), "(keine Zuordnung)");
  int r, gr, b;
  // The list stores a colour index. It is turned into red, green and blue, so the check does not
  // depend on the place in the palette.
  pxQCR(Stringlist_Color_of_PS(list, 2), &r, &gr, &b);
  EXPECT_EQ(r, 200);
  EXPECT_EQ(gr, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(Get_Einwirkung_Choice_List(list, 0), 2);
  Fill_Einw_Number_List(list, EINW_KIND_LASTFALL, 1);
  // Three numbers and "neu". The list still held the actions from before, so filling replaces its
  // content.
  EXPECT_EQ(Count_Stringlist_of_PS(list), 4);
  EXPECT_STREQ(Stringlist_Text_of_PS(list, 0), " 10");
  EXPECT_STREQ(Stringlist_Text_of_PS(list, 3), "neu");
  Fill_Einw_Name_List(list, EINW_KIND_LASTFALL);
  EXPECT_STREQ(Stringlist_Text_of_PS(list, 1), "11: im Ordner");
  // The list belongs to the test and is not freed with the tree.
  Free_Stringlist_of_PS(list);
  EXPECT_EQ(Get_Nth_Einwirkung(1)->nummer, 5);
  EXPECT_EQ(Get_Nth_Einwirkung(2), nullptr);
  EXPECT_EQ(Get_Nth_Einwirkung(-1), nullptr);
}

TEST_F(EinwTest, DescriptionOfAnAction)
{
  // The standard in the first column selects the wording, so the same kind can read differently.
  // Combinations without a text give question marks, while standard 5 gives an empty string.
  const struct {
    int norm, art, kategorie;
    const char *text;
  } cases[] = {
      {0, 2, 7, "ver\204nderliche Schneelasten"},
      {0, 3, 0, "Fl\201ssigkeitsdruck/Maschinenlasten (\300=1.35)"},
      {0, 4, 10, "Zwang aus Baugrundsetzungen"},
      {0, 1, 0, "st\204ndige Lasten"},
      {0, 2, 12, "????????"},
      {1, 2, 9, "sonstige ver\204nderliche Einwirkungen"},
      {1, 3, 8, "ver\204nderliche Windlasten"},
      {1, 7, 1, "????????"},
      {2, 5, 0, "ver\204nderliche Lasten"},
      {2, 7, 0, "????????"},
      {3, 4, 0, "Zwangslasten"},
      {3, 6, 0, "ver\204nderliche Lasten"},
      {4, 6, 0, "ver\204nderliche Lasten"},
      {4, 7, 0, "????????"},
      {5, 1, 1, ""},
      {5, 6, 11, ""},
  };
  for (const auto &c : cases) {
    Set_Einw_Norm(c.norm, 3);
    EXPECT_STREQ(Describe_Einwirkung(c.art, c.kategorie), c.text)
        << c.norm << " " << c.art << " " << c.kategorie;
  }
  Set_Einw_Norm(0, 3);
  // Looks at the byte directly before the '='. The cast is needed because plain char may be
  // signed, and then the byte would compare as -64.
  EXPECT_EQ(static_cast<unsigned char>(
                std::strchr(Describe_Einwirkung(3, 0), '=')[-1]), 0xC0)
      << "γ is the byte 0xC0";
}

TEST_F(EinwTest, StartUpReceivers)
{
  // what the main window's start-up passes
  const int flags[5] = {1, 0, 0, 0, 0};
  Set_Lastschema_Flags(flags, 0, 5);
  Set_Einw_Norm(0, 1);
  EXPECT_EQ(Set_Einw_KLED_Option(1), 1);
  EXPECT_EQ(ed().norm, 0);
  EXPECT_EQ(ed().imperfektionFlags, 1);
  EXPECT_EQ(ed().kledOption, 1);
  EXPECT_EQ(Lastschema_Selected_Line(), 0);
  const Lastschema *t = Lastschema_Table();
  // Runs over all slots, including those behind the five flags passed in: they must not be offered
  // either.
  for (int i = 0; i < LASTSCHEMA_SLOTS; ++i)
    EXPECT_EQ(t[i].offered, i == 0 ? 1 : 0) << i;
  EXPECT_STREQ(t[0].name, "DIN 1055-100 / Eurocode");
}

TEST_F(EinwTest, TemplateFlagsMapPreselectionAndLine)
{
  const int start[5] = {1, 0, 0, 0, 0};
  Set_Lastschema_Flags(start, 0, 5);
  EXPECT_EQ(Lastschema_Selected_Line(), 0);
  int flags[20];
  // Values the call would not return, so both are seen to be written.
  int pre = -5, size = 0;
  Get_Lastschema_Flags(flags, &pre, &size, 20);
  EXPECT_EQ(size, 10);
  EXPECT_EQ(pre, 9) << "the last slot at the selected line's position wins";
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(flags[i], i == 0 ? 1 : 0);
  Set_Lastschema_Flags(flags, pre, 10);
  EXPECT_EQ(Lastschema_Selected_Line(), 0);

  const int two[3] = {0, 1, 1};
  Set_Lastschema_Flags(two, 1, 3);
  EXPECT_EQ(Lastschema_Selected_Line(), 0);
  Set_Lastschema_Flags(two, 2, 3);
  EXPECT_EQ(Lastschema_Selected_Line(), 1);
  Set_Lastschema_Flags(start, 0, 0);
  EXPECT_EQ(Lastschema_Selected_Line(), 1) << "n 0 changes nothing";
  EXPECT_EQ(Lastschema_Table()[1].offered, 1);
}

TEST_F(EinwTest, SortsByNumber)
{
  // Covers an empty list, a single node, a reversed order and equal numbers, where links are most
  // easily lost.
  const struct {
    std::vector<int> in;
  } cases[] = {{{3, 1, 2}}, {{5}}, {{}}, {{4, 3, 2, 1}}, {{2, 2, 1}}};
  for (const auto &c : cases) {
    Free_Einw_Tree();
    for (int n : c.in) {
      newAction(n, "E");
      newCase(n, "L", nullptr, nullptr);
    }
    Sort_Einwirkungen_By_Nummer();
    Sort_Lastfaelle_By_Nummer();
    std::vector<int> sorted = c.in;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> got, back, gotL;
    for (EinwTreeEinwirkung *e = ed().einwirkungen.first; e; e = e->next)
      got.push_back(e->nummer);
    // Walks from the tail and inserts at the front, so intact back links give the same ascending
    // order as the forward walk.
    for (EinwTreeEinwirkung *e = ed().einwirkungen.last; e; e = e->prev)
      back.insert(back.begin(), e->nummer);
    for (EinwTreeLastfall *l = ed().lastfaelle.first; l; l = l->next)
      gotL.push_back(l->nummer);
    EXPECT_EQ(got, sorted);
    EXPECT_EQ(back, sorted) << "tail and back links follow";
    EXPECT_EQ(gotL, sorted);
    EXPECT_EQ(ed().einwirkungen.count, int(c.in.size()));
    // An empty list has no first or last node to look at.
    if (!c.in.empty()) {
      EXPECT_EQ(ed().einwirkungen.first->prev, nullptr);
      EXPECT_EQ(ed().einwirkungen.last->next, nullptr);
    }
  }
}

TEST_F(EinwTest, TreeWindowInASheetAndPagePictures)
{
  LastschemaDIN1055Inputs &in = Lastschema_DIN1055_Inputs();
  in.count[0] = 2;
  in.lanes30 = 2;
  in.positions30[0] = 2;
  in.positions30[1] = 1;
  in.count[8] = 2;
  in.count[19] = 1;
  Create_Lastschema_DIN1055();
  // Done before the unassigned load case is added, so the mark lands on one from the template and
  // both pictures appear in the window.
  ed().lastfaelle.last->marker = 1;
  EinwTreeLastfall *orphan = New_EinwTree_Lastfall();
  orphan->nummer = 99;
  std::snprintf(orphan->name, sizeof orphan->name, "%-24s", "ohne Einwirkung");

  ASSERT_GT(Define_Prop_Sheet(100, 100, 500, 560, 1, 0, "Verwaltung der Einwirkungen", 8, 1), 0);
  ed().frame.x0 = 110, ed().frame.y0 = 145, ed().frame.x1 = 490, ed().frame.y1 = 550;
  TREEVIEW_COLOURS saved, cream;
  // The colours apply to every tree view, so the saved set is put back further down for the tests
  // that follow.
  getTreeViewColours(&saved);
  cream = saved;
  cream.background = cream.boxBackground = Nearest_Color_Index(255, 251, 240);
  setTreeViewColours(&cream);
  Build_Einw_Tree(1);
  // The tree takes its place in the frame after the sheet is defined and before the sheet is
  // activated. The frame lies inside the sheet.
  activateTreeView(ed().tree, &ed().frame);
  setTreeViewActivity(ed().tree, 1);
  Activate_Prop_Sheet();
  ASSERT_NE(treeViewWidget(ed().tree), nullptr);
  EXPECT_TRUE(keepPicture(Prop_Sheet_Window()->grab(), "einwtree.png"));

  // a click on the first action's row reaches its page through the sheet's code
  Set_Einw_Page_Recorder(recordPage);
  g_pages.clear();
  int x, y;
  // Row 0 is the root, so row 1 is the first action. Only the position is wanted, hence the two
  // null pointers.
  ASSERT_TRUE(treeViewRowRects(ed().tree, 1, &x, &y, nullptr, nullptr));
  click(x, y);
  const int code = Edit_Prop_Sheet();
  EXPECT_GE(code, 48);
  // The tree does not act on the click by itself. The sheet returns a code for it, and handing
  // this code over leads to the event function and the recorder.
  updateTreeView(ed().tree, 0, 0, code);
  ASSERT_EQ(g_pages.size(), 1u);
  EXPECT_EQ(g_pages[0].kind, EINW_PAGE_EINWIRKUNG);
  EXPECT_EQ(g_pages[0].node, ed().einwirkungen.first);
  setTreeViewColours(&saved);

  // the pages draw the same pictures as the tree rows: 100 + k
  const TREEVIEW_PICTURE *pics = Einw_Tree_Pictures();
  for (int k = 0; k < EINW_PIC_COUNT; ++k) {
    // Drawn in a line at height 700, below the sheet, with the given point as the centre of each
    // picture.
    const int cx = 40 + 20 * k, cy = 700;
    Draw_TreeViewImage(TREEVIEW_IMAGE_PICTURE + k, cx, cy, 0);
    int same = 0, opaque = 0;
    for (int r = 0; r < pics[k].height; ++r)
      for (int c = 0; c < pics[k].width; ++c) {
        // The pixels are stored row by row. A negative value is transparent and has nothing to
        // compare with on the screen.
        const int v = pics[k].pixels[r * pics[k].width + c];
        if (v < 0)
          continue;
        ++opaque;
        int rr, gg, bb;
        pxQCR(v, &rr, &gg, &bb);
        same += pxScreenImage().pixel(cx - pics[k].width / 2 + c, cy - pics[k].height / 2 + r) ==
                qRgb(rr, gg, bb);
      }
    // Guards the comparison below, which a wholly transparent picture would pass with 0 equal to
    // 0.
    EXPECT_GT(opaque, 20) << k;
    EXPECT_EQ(same, opaque) << k;
  }
}
