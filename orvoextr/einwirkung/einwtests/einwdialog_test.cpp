// The dialog "Verwaltung der Einwirkungen" (offscreen, scripted): its sheet, the assistant on an
// empty structure, its endings and record, the activity of its buttons, new objects, deletion,
// keys and the hint of existing checks.
#include "einwfixture.h"

#include "orvoextr/einwirkung/einwdialog.h"
#include "orvoextr/einwirkung/einwpages.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/px/pxwindow.h"
#include "testdata/support/keptpictures.h"

#include <QImage>

namespace {

void press(int code) { pressControl(Einw_Dialog_Button(code)); }
int activity(int code) { return ActivState_of_Button_PS(Einw_Dialog_Button(code)); }

void grab(const char *name)
{
  keepPicture(Prop_Sheet_Window()->grab(), name);
}

// Clicks the tree row (0 is "Gesamte Belastung").
void clickRow(int row)
{
  int x = 0, y = 0;
  ASSERT_TRUE(treeViewRowRects(Einw_Editor().tree, row, &x, &y, nullptr, nullptr));
  KVTPostMouse(KVT_LEFT_DOWN, x, y);
  KVTPostMouse(KVT_LEFT_UP, x, y);
}

int g_checks = 0;
int countChecks() { return g_checks; }

class DialogTest : public EinwTest
{
protected:
  void SetUp() override
  {
    EinwTest::SetUp();
    Set_Picture_Path(KOLPS_SOURCE_DIR "/data");
  }
  void TearDown() override
  {
    Einw_Nchw_Services.Count_Nchw_Nachweise = nullptr;
    EinwTest::TearDown();
  }
  // Runs the dialog with one step per wait; the steps' last one should end it.
  int run(std::vector<std::function<void()>> steps, Einw_Dialog_Options *options)
  {
    int result = -1;
    runSheet(std::move(steps), [&] { result = actionsDialog(options); });
    return result;
  }
  // Two actions, a folder of the second with a load case, and a load case of the first.
  void structure()
  {
    EinwTreeEinwirkung *g = newAction(1, "G");
    g->art = 1;
    EinwTreeEinwirkung *q = newAction(2, "Q");
    q->art = 2, q->kategorie = 1;
    EinwTreeLastfallGruppe *f = newFolder("Ordner", q, nullptr);
    newCase(1, "Eigengewicht", g, nullptr);
    newCase(2, "Nutzlast", q, f);
  }
  static Einw_Dialog_Options record(int flags)
  {
    Einw_Dialog_Options o{};
    o.flags = flags;
    o.einwirkungId = o.lastfallId = o.imperfektionId = -1;
    o.protEinwirkungId = o.protLastfallId = o.protImperfektionId = -1;
    return o;
  }
};

} // namespace

TEST_F(DialogTest, EmptyStructureRunsTheAssistantAndTheEndingsAnswer)
{
  const int flags[5] = {1, 0, 0, 0, 0};
  Set_Lastschema_Flags(flags, 0, 5);
  bool checked = false;
  const int result = run(
      {[] {
         // the assistant over the dialog: "abbrechen"
         click(sheetCorner().x() + 54, sheetCorner().y() + 381);
       },
       [&] {
         const QRect r = Prop_Sheet_Window()->screenRect();
         EXPECT_EQ(r.size(), QSize(EINW_DIALOG_WIDTH, EINW_DIALOG_HEIGHT));
         EXPECT_EQ(r.left() + r.width() / 2, NPIXEL_X / 2);
         EXPECT_EQ(Einw_Shown_Page(), EINW_PAGE_START);
         EXPECT_EQ(activity(EINW_BTN_OVERVIEW), -1);
         EXPECT_EQ(activity(EINW_BTN_CHECK), -1);
         EXPECT_EQ(activity(EINW_BTN_VIEW), 1) << "six standards without record";
         grab("einwdialog_leer.png");
         checked = true;
         press(EINW_BTN_FINISH);
       }},
      nullptr);
  EXPECT_TRUE(checked);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(ed().einwirkungen.count, 0);

  // with a record: "Bearbeitung beenden" writes the selection, "Bearbeitung abbrechen" and the
  // close box answer 0 and write nothing
  structure();
  Einw_Dialog_Options o = record(0);
  EXPECT_EQ(run({[] { clickRow(3); }, [] { press(EINW_BTN_FINISH); }}, &o), 1);
  EXPECT_EQ(o.einwirkungId, actions()[1]->id);
  EXPECT_EQ(o.lastfallId, -1);
  o = record(0);
  EXPECT_EQ(run({[] { clickRow(1); }, [] { press(EINW_BTN_CANCEL); }}, &o), 0);
  EXPECT_EQ(o.einwirkungId, -1);
  EXPECT_EQ(run({}, &o), 0) << "the close box (no user: the break code)";
}

TEST_F(DialogTest, ButtonActivityFollowsTheFlags)
{
  structure();
  const int protectedId = actions()[1]->id;
  struct Case {
    int flags;
    std::vector<int> rows;                  // rows clicked before each look
    std::vector<std::vector<int>> expect;   // per row: activity of 2, 3, 5, 4, 17
  };
  // rows: 1 action G, 2 load case 1, 3 action Q, 4 folder, 5 load case 2
  const Case cases[] = {
      {0x2, {1, 3}, {{-1, 1, -1, 1, 1}, {-1, 1, -1, 1, 1}}},
      {0x200, {1, 3}, {{1, 1, 1, 1, 1}, {1, 1, -1, 1, 1}}},
      {0x0BE8, {0, 4}, {{1, -1, -1, -1, -1}, {1, 1, 1, -1, -1}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.flags);
    Einw_Dialog_Options o = record(c.flags);
    int normen[1] = {0}, lf[3] = {1, 999, 2}, ordner[3] = {0, 999, 1};
    o.normCount = 1, o.normen = normen, o.lfTypCount = 3, o.lfTypen = lf, o.ordnerTypCount = 3,
    o.ordnerTypen = ordner;
    o.protEinwirkungId = protectedId;
    std::vector<std::function<void()>> steps;
    for (size_t i = 0; i < c.rows.size(); ++i) {
      steps.push_back([row = c.rows[i]] { clickRow(row); });
      steps.push_back([&c, i] {
        const int codes[5] = {EINW_BTN_EINWIRKUNG, EINW_BTN_LASTFALL, EINW_BTN_DELETE,
                              EINW_BTN_IMPERFEKTION, EINW_BTN_VIEW};
        for (int k = 0; k < 5; ++k)
          EXPECT_EQ(activity(codes[k]), c.expect[i][size_t(k)]) << "row " << c.rows[i] << " code " << codes[k];
        EXPECT_EQ(activity(EINW_BTN_OVERVIEW), 1);
        EXPECT_EQ(activity(EINW_BTN_CHECK), 1);
        KVTPostKey(0x100); // any key ends the wait and the buttons are looked at anew
      });
    }
    steps.push_back([] { press(EINW_BTN_CANCEL); });
    EXPECT_EQ(run(steps, &o), 0);
  }
}

TEST_F(DialogTest, NewObjectsTakeTheirDefaultsAndTheSelection)
{
  Einw_Dialog_Options o = record(0);
  Messages m;
  const int flags[5] = {0, 0, 0, 0, 0};
  Set_Lastschema_Flags(flags, 0, 5);
  EXPECT_EQ(run({[] { click(sheetCorner().x() + 54, sheetCorner().y() + 381); },
                 [&m] {
                   m.expect(1);
                   press(EINW_BTN_ORDNER); // no action yet
                 },
                 [] { press(EINW_BTN_EINWIRKUNG); },
                 [] { press(EINW_BTN_EINWIRKUNG); },
                 [] { press(EINW_BTN_LASTFALL); },
                 [] { press(EINW_BTN_ORDNER); },
                 [] { grab("einwdialog_neu.png"); press(EINW_BTN_FINISH); }},
                &o),
            1);
  ASSERT_EQ(m.texts.size(), 1u);
  EXPECT_EQ(m.texts[0], QString::fromUtf8("Erzeugen Sie bitte zun\u00e4chst eine Einwirkung"));
  ASSERT_EQ(actions().size(), 2u);
  EinwTreeEinwirkung *first = actions()[0], *second = actions()[1];
  EXPECT_EQ(std::string(first->name), "neue Einwirkung" + std::string(9, ' '));
  EXPECT_EQ(first->art, 1);
  EXPECT_EQ(first->kled, 0);
  EXPECT_EQ(second->art, 2);
  EXPECT_EQ(second->kategorie, 11);
  EXPECT_EQ(second->kled, 2);
  EXPECT_EQ(second->nummer, 2);
  ASSERT_EQ(loadCases().size(), 1u);
  EXPECT_EQ(trimmed(loadCases()[0]->name), "neuer Lastfall");
  EXPECT_EQ(loadCases()[0]->einwirkung, second);
  EXPECT_EQ(loadCases()[0]->typ, 1);
  ASSERT_EQ(folders().size(), 1u);
  EXPECT_EQ(std::string(folders()[0]->name), "Ordner f\201r Lastf\204lle" + std::string(11, ' '));
  EXPECT_EQ(folders()[0]->einwirkung, second) << "the new load case's action";
  EXPECT_EQ(folders()[0]->parent, nullptr);
  EXPECT_EQ(o.einwirkungId, second->id) << "a new folder selects its action";
}

// The names of the alternative groups are not offered: the project data file has no place for
// them (a name typed in would be gone when the editor opens again). The strip holds the fourteen
// other buttons, the last one "Bearbeitung beenden" in the fourteenth cell of 34 pixels.
TEST_F(DialogTest, NoFieldForTheNamesOfTheAlternativeGroups)
{
  structure();
  Einw_Dialog_Options o = record(0);
  int first = 0, last = 0;
  EXPECT_EQ(run({[&] {
                   EXPECT_EQ(Einw_Dialog_Button(EINW_BTN_GROUPS), 0);
                   QWidget *store = Prop_Sheet_Control_Widget(Einw_Dialog_Button(EINW_BTN_STORE));
                   QWidget *finish = Prop_Sheet_Control_Widget(Einw_Dialog_Button(EINW_BTN_FINISH));
                   ASSERT_TRUE(store && finish);
                   first = store->mapTo(store->window(), QPoint()).x();
                   last = finish->mapTo(finish->window(), QPoint()).x();
                   grab("einwdialog_ohne_gruppennamen.png");
                   press(EINW_BTN_FINISH);
                 }},
                &o),
            1);
  EXPECT_EQ(last - first, 13 * 34);
}

TEST_F(DialogTest, DeletionAndKeys)
{
  structure();
  EinwTreeEinwirkung *q = actions()[1];
  EinwTreeLastfallGruppe *sub = newFolder("Unterordner", q, folders()[0]);
  newCase(3, "im Unterordner", q, sub);
  Messages m;
  EXPECT_EQ(run({// the folder "Ordner" (row 4): three-line question, sub-folder and load cases go
                 [] { clickRow(4); },
                 [&m] {
                   m.expect(1);
                   press(EINW_BTN_DELETE);
                 },
                 // load case 1 (row 2), Delete key: Ask_Delete_Lastfall, then its action's page
                 [] { clickRow(2); },
                 [&m] {
                   m.expect(1);
                   KVTPostKey(339);
                 },
                 [] {
                   EXPECT_EQ(Einw_Shown_Page(), EINW_PAGE_EINWIRKUNG);
                   EXPECT_EQ(ed().pageEinwirkung, actions()[0]);
                   KVTPostKey(336); // down: action Q
                 },
                 [&m] {
                   EXPECT_EQ(ed().pageEinwirkung, actions()[1]);
                   m.expect(1);
                   press(EINW_BTN_DELETE);
                 },
                 [] { press(EINW_BTN_FINISH); }},
                nullptr),
            1);
  ASSERT_EQ(m.texts.size(), 3u);
  EXPECT_EQ(m.texts[0], QString::fromUtf8("aktuellen Lastfallordner inklusive\naller hierzu geh\u00f6renden "
                                          "Unterordner\nund Lastf\u00e4lle l\u00f6schen?"));
  EXPECT_EQ(m.titles[1], "Warnung");
  EXPECT_EQ(m.texts[1], QString::fromUtf8("aktuellen Lastfall l\u00f6schen?\n \nWenn diesem Lastfall "
                                          "bereits\nLastbilder zugeordnet sind,\nwerden diese "
                                          "automatisch\nmitgel\u00f6scht!"));
  EXPECT_EQ(m.texts[2], QString::fromUtf8("aktuelle Einwirkung l\u00f6schen?"));
  EXPECT_EQ(folders().size(), 0u);
  ASSERT_EQ(actions().size(), 1u);
  EXPECT_EQ(loadCases().size(), 0u) << "both load cases of Q lay in the deleted folder";

  // an action's load cases stay without action; the page "Lastfälle ohne Nachweis" deletes
  // them all without question
  Free_Einw_Tree();
  structure();
  EXPECT_EQ(run({[] { clickRow(3); },
                 [&m] {
                   m.expect(1);
                   press(EINW_BTN_DELETE);
                 },
                 [] {
                   EXPECT_EQ(loadCases()[1]->einwirkung, nullptr);
                   EXPECT_EQ(loadCases()[1]->gruppe, nullptr);
                   EXPECT_EQ(folders().size(), 0u);
                   clickRow(3); // "Lastfälle ohne Nachweis" below G and its load case
                 },
                 [] {
                   EXPECT_EQ(Einw_Shown_Page(), EINW_PAGE_OHNE_NACHWEIS);
                   press(EINW_BTN_DELETE);
                 },
                 [] {
                   EXPECT_EQ(Einw_Shown_Page(), EINW_PAGE_START);
                   press(EINW_BTN_FINISH);
                 }},
                nullptr),
            1);
  EXPECT_EQ(loadCases().size(), 1u);
  EXPECT_EQ(m.texts.size(), 4u) << "no question for the orphans";
}

TEST_F(DialogTest, ExistingChecksShowTheHintAndColoursComeBack)
{
  structure();
  TREEVIEW_COLOURS before;
  getTreeViewColours(&before);
  QImage without, with;
  run({[&] {
         without = Prop_Sheet_Window()->grab().toImage();
         press(EINW_BTN_CANCEL);
       }},
      nullptr);
  g_checks = 1;
  Einw_Nchw_Services.Count_Nchw_Nachweise = countChecks;
  run({[&] {
         with = Prop_Sheet_Window()->grab().toImage();
         grab("einwdialog_nachweise.png");
         press(EINW_BTN_CANCEL);
       }},
      nullptr);
  // the hint's area below the tree differs
  int differing = 0;
  for (int y = EINW_DIALOG_HEIGHT - 100; y < EINW_DIALOG_HEIGHT - 10; ++y)
    for (int x = 10; x < 300; ++x)
      differing += without.pixel(x, y) != with.pixel(x, y);
  EXPECT_GT(differing, 500);
  TREEVIEW_COLOURS after;
  getTreeViewColours(&after);
  EXPECT_EQ(after.background, before.background);
}

// A new action's name field has the focus: what is typed goes into it, and Return takes the name
// and leaves the dialog open (it never ends the dialog with the name lost). The same for a new
// load case; F1 opens the dialog's help topic; "Bearbeitung beenden" then keeps both names.
TEST_F(DialogTest, ReturnInANewNameKeepsTheDialogAndTheName)
{
  structure();
  auto type = [](const char *text) {
    for (const char *k = text; *k; ++k)
      KVTPostKey(static_cast<unsigned char>(*k));
    KVTPostKey(13);
  };
  bool stayed = false;
  QString help;
  Set_Einw_Help_Key("XEINW_GLOBAL");
  const int result = run({[] { press(EINW_BTN_EINWIRKUNG); },
                          [&] { type("Nutzlasten"); },
                          [&] {
                            stayed = Einw_Shown_Page() == EINW_PAGE_EINWIRKUNG;
                            grab("einwdialog_neuer_name.png");
                            press(EINW_BTN_LASTFALL);
                          },
                          [&] { type("B\201ro"); },
                          // F1: the dialog's help topic
                          [] { KVTPostKey(315); },
                          [&] {
                            help = kvt::helpWindow() && kvt::helpWindow()->isVisible()
                                       ? kvt::helpTopicShown()
                                       : QString();
                            press(EINW_BTN_FINISH);
                          }},
                         nullptr);
  EXPECT_EQ(help, QStringLiteral("XEINW_GLOBAL"));
  if (kvt::helpWindow())
    kvt::helpWindow()->hide();
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(stayed);
  ASSERT_EQ(actions().size(), 3u);
  EXPECT_EQ(trimmed(actions()[2]->name), "Nutzlasten");
  ASSERT_EQ(loadCases().size(), 3u);
  EXPECT_EQ(trimmed(loadCases()[2]->name), "B\201ro");
  EXPECT_EQ(loadCases()[2]->einwirkung, actions()[2]);
}
