// The assistant's two sheets (offscreen, scripted clicks) and the template pages in a view area.
#include "einwfixture.h"

#include "mutools/viewarea.h"
#include "mutools/viewprivate.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/px/pxwindow.h"
#include "testdata/support/keptpictures.h"

#include <QImage>
#include <QListWidget>
#include <QMessageBox>

#include <cstring>
#include <functional>

namespace {

// Runs the assistant with one script step per idle wait.
class AssistantTest : public EinwTest
{
protected:
  void SetUp() override
  {
    EinwTest::SetUp();
    const int flags[5] = {1, 0, 0, 0, 0};
    Set_Lastschema_Flags(flags, 0, 5);
    Build_Einw_Tree(1);
  }
  int run(std::vector<std::function<void()>> steps)
  {
    size_t next = 0;
    steps_ = 0;
    KVTSetIdleScript([&] {
      if (next < steps.size()) {
        steps[next++]();
        ++steps_;
      }
    });
    const int result = Run_Lastschema_Assistent();
    KVTSetIdleScript({});
    return result;
  }
  // The sheet's top-left corner now.
  static QPoint corner() { return Prop_Sheet_Window()->screenRect().topLeft(); }
  static void press(int dx, int dy) { click(corner().x() + dx, corner().y() + dy); }
  static void cancel1() { press(54, 381); }
  static void next1() { press(206, 381); }
  static void cancel2() { press(33, 388); }
  static void back2() { press(130, 388); }
  static void finish2() { press(227, 388); }
  // The view area of page 2.
  static Scrollable_View_Area *area(int *index = nullptr)
  {
    for (int i = 0; i < VIEW_AREA_MAX; ++i)
      if (Scrollable_View_Area *s = View_Area_Slot(i); s && s->area > 0 && s->area != VIEW_AREA_RESERVED) {
        if (index)
          *index = i;
        return s;
      }
    return nullptr;
  }
  static View_Area_Item *fieldOf(Scrollable_View_Area *s, const double *value)
  {
    for (View_Area_Item *item = s ? s->first : nullptr; item; item = item->next)
      if (item->type == VA_FLOAT && item->number == value)
        return item;
    return nullptr;
  }
  // Clicks the field of the value on page 2 (its editor opens).
  static void clickField(const double *value)
  {
    Scrollable_View_Area *s = area();
    View_Area_Item *f = fieldOf(s, value);
    ASSERT_NE(f, nullptr);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    click(s->x1 + dx + f->x1 + 5, s->y1 + dy + f->y1 - 4);
  }
  // Answers the next message boxes and keeps their texts.
  static void answerMessages(QStringList *shown, int count)
  {
    for (int i = 0; i < count; ++i)
      kvt::scriptAction([shown](QWidget *w) {
        if (auto *m = qobject_cast<QMessageBox *>(w))
          *shown << m->text();
        return int(QMessageBox::Ok);
      });
  }
  int steps_ = 0;
};

int countLabels(int index, const char *text)
{
  int n = 0;
  for (View_Area_Item *item = View_Area_Slot(index)->first; item; item = item->next)
    if (item->type == VA_LABEL && item->text && std::strcmp(item->text, text) == 0)
      ++n;
  return n;
}

int countItems(int index, int type)
{
  int n = 0;
  for (View_Area_Item *item = View_Area_Slot(index)->first; item; item = item->next)
    n += item->type == type;
  return n;
}

} // namespace

TEST_F(AssistantTest, PageOneShowsTheOfferedTemplateAndCancels)
{
  QRect rect;
  QStringList lines;
  int selected = -2, dark = 0;
  const int r = run({[&] {
    rect = Prop_Sheet_Window()->screenRect();
    for (QListWidget *w : Prop_Sheet_Window()->findChildren<QListWidget *>()) {
      for (int i = 0; i < w->count(); ++i)
        lines << w->item(i)->text();
      selected = w->currentRow();
    }
    // the description panel holds text
    const QImage &img = pxScreenImage();
    for (int y = rect.top() + 276; y < rect.top() + 362; ++y)
      for (int x = rect.left() + 10; x < rect.left() + 320; ++x)
        dark += qGray(img.pixel(x, y)) < 100;
    keepPicture(Prop_Sheet_Window()->grab(), "lastschema_page1.png");
    cancel1();
  }});
  EXPECT_EQ(r, 0);
  EXPECT_EQ(rect.right() - rect.left(), 331);
  EXPECT_EQ(rect.bottom() - rect.top(), 420);
  EXPECT_EQ(rect.left(), NPIXEL_X / 2 - 166);
  EXPECT_EQ(rect.top(), NPIXEL_Y / 2 - 210);
  EXPECT_EQ(lines, QStringList{"DIN 1055-100 / Eurocode"});
  EXPECT_EQ(selected, 0);
  EXPECT_GT(dark, 200) << "five description lines";
  EXPECT_EQ(Count_Prop_Sheets(), 0);
  EXPECT_EQ(ed().einwirkungen.count, 0);
}

TEST_F(AssistantTest, NothingOfferedShowsNoSheet)
{
  const int none[10] = {};
  Set_Lastschema_Flags(none, 0, 10);
  EXPECT_EQ(run({[] { cancel1(); }}), 0);
  EXPECT_EQ(steps_, 0) << "no sheet waited";
}

TEST_F(AssistantTest, BackAndForthKeepsTheLineAndTypedValues)
{
  LastschemaDIN1055Inputs &in = Lastschema_DIN1055_Inputs();
  int linesOnReturn = -1;
  int first = run({
      [] { next1(); },
      [] { back2(); },
      [&] {
        linesOnReturn = Lastschema_Selected_Line();
        next1();
      },
      [&] { clickField(&in.count[0]); },  // type 5 into the field of the permanent loads
      [] {
        KVTPostKey('5');
        KVTPostKey(13);
        KVTPostKey(27); // ends the editor of the next field
      },
      [] { cancel2(); },
  });
  EXPECT_EQ(first, 0);
  EXPECT_EQ(linesOnReturn, 0);
  EXPECT_DOUBLE_EQ(in.count[0], 5.0);
  EXPECT_EQ(ed().einwirkungen.count, 0) << "abbrechen creates nothing";

  // the next call shows the value again
  double shown = -1;
  run({[] { next1(); },
       [&] {
         View_Area_Item *f = fieldOf(area(), &in.count[0]);
         shown = f ? *f->number : -2;
         keepPicture(Prop_Sheet_Window()->grab(), "lastschema_page2.png");
         cancel2();
       }});
  EXPECT_DOUBLE_EQ(shown, 5.0);
}

TEST_F(AssistantTest, FinishWithoutCountsCreatesNothingButSetsTheStandard)
{
  Set_Einw_Norm(3, 1);
  Clear_Einw_Tree();
  EXPECT_EQ(run({[] { next1(); }, [] { finish2(); }}), 1);
  EXPECT_EQ(ed().einwirkungen.count + ed().lastfaelle.count + ed().imperfektionen.count, 0);
  EXPECT_EQ(ed().norm, 0);
  ASSERT_NE(ed().tree, nullptr);
  EXPECT_EQ(treeViewTestRows(ed().tree).size(), 1u);

  // with counts the tree shows what was created
  Lastschema_DIN1055_Inputs().count[8] = 2;
  EXPECT_EQ(run({[] { next1(); }, [] { finish2(); }}), 1);
  const auto rows = treeViewTestRows(ed().tree);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].text, "1: Windlasten");
  EXPECT_EQ(rows[3].text, "2: Windlast (2)");
}

// A count typed into its field and ended by Return, by Tab or by the click on "fertig" itself is
// taken before the template creates its actions; Escape keeps the old count.
TEST_F(AssistantTest, ACountTypedIsTakenHoweverTheFieldIsLeft)
{
  const struct {
    std::vector<int> keys;  // after the typed "2"
    double count;
  } cases[] = {{{}, 2}, {{13}, 2}, {{9}, 2}, {{27}, 0}};
  for (const auto &c : cases) {
    Clear_Einw_Tree();
    LastschemaDIN1055Inputs &in = Lastschema_DIN1055_Inputs();
    in.count[8] = 0;
    const int r = run({[] { next1(); },
                       [&] { clickField(&in.count[8]); },
                       [&] {
                         KVTPostKey('2');
                         for (int k : c.keys)
                           KVTPostKey(k);
                       },
                       [] { finish2(); },
                       [] { cancel2(); }});  // reached only when "fertig" did not end it
    EXPECT_EQ(r, 1) << c.keys.size();
    EXPECT_DOUBLE_EQ(in.count[8], c.count) << (c.keys.empty() ? 0 : c.keys[0]);
  }
}

// The report's case: 1 typed for "ständige Lasten", then 1 for "Wohn-, Büroräume", each way of
// reaching the second field (Return or Tab from the first, a click on it straight from the first
// editor, a click on it after the first editor was left) and each way of leaving it (Return,
// Tab, the click on "fertig", "zurück" and "weiter" before "fertig"). Every way makes the action
// "Nutzlasten (1)" with its load case next to "ständige Lasten".
TEST_F(AssistantTest, ASecondCountTypedIsTakenHoweverItsFieldIsReached)
{
  enum Reach { ByReturn, ByTab, ClickFromEditor, ClickAfterReturn };
  enum Leave { LeaveReturn, LeaveTab, LeaveFertig, LeaveBackAndNext };
  for (Reach reach : {ByReturn, ByTab, ClickFromEditor, ClickAfterReturn})
    for (Leave leave : {LeaveReturn, LeaveTab, LeaveFertig, LeaveBackAndNext}) {
      SCOPED_TRACE(std::to_string(reach) + " " + std::to_string(leave));
      // A fresh editor for each way: no action left from the one before.
      TearDown();
      SetUp();
      ASSERT_EQ(ed().einwirkungen.count, 0);
      LastschemaDIN1055Inputs &in = Lastschema_DIN1055_Inputs();
      in.count[0] = in.count[1] = 0;
      std::vector<std::function<void()>> steps = {[] { next1(); },
                                                  [&] { clickField(&in.count[0]); }};
      steps.push_back([reach] {
        KVTPostKey('1');
        if (reach == ByReturn || reach == ClickAfterReturn)
          KVTPostKey(13);
        else if (reach == ByTab)
          KVTPostKey(9);
        if (reach == ClickAfterReturn)
          KVTPostKey(27);  // leaves the chained editor of the next field as it was
      });
      if (reach == ClickFromEditor || reach == ClickAfterReturn)
        steps.push_back([&] { clickField(&in.count[1]); });
      steps.push_back([leave] {
        KVTPostKey('1');
        if (leave == LeaveReturn)
          KVTPostKey(13);
        else if (leave == LeaveTab)
          KVTPostKey(9);
        if (leave == LeaveReturn || leave == LeaveTab)
          KVTPostKey(27);  // the chained editor of the next field
      });
      if (leave == LeaveBackAndNext) {
        steps.push_back([] { back2(); });
        steps.push_back([] { next1(); });
      }
      steps.push_back([] { finish2(); });
      steps.push_back([] { cancel2(); });  // reached only when "fertig" did not end it
      EXPECT_EQ(run(steps), 1);
      EXPECT_DOUBLE_EQ(in.count[0], 1.0);
      EXPECT_DOUBLE_EQ(in.count[1], 1.0);
      ASSERT_EQ(ed().einwirkungen.count, 2);
      EXPECT_STREQ(actions()[1]->name, "Nutzlasten (1)          ");
      EXPECT_EQ(ed().lastfaelle.count, 2);
    }
}

// A count field takes a whole number from 0 to 999 as typed or refuses the text with a message
// that names the field and its range, whichever way the field is left (Return, Enter, Tab, the
// cursor keys, the click on "fertig"); the editor then stays open and Escape keeps the count shown, so that "fertig" builds
// exactly the counts the page shows: 2 permanent load cases for the 2 shown, and no imposed-load
// action for a refused text.
TEST_F(AssistantTest, ACountFieldRefusesWhatIsNoCountAndFertigBuildsTheCountsShown)
{
  const struct {
    const char *typed;
    const char *message;
  } texts[] = {
      {"1e308", "„Wohn-, Büroräume“: 1e308 liegt außerhalb "
                "des zulässigen Bereichs 0 bis 999 (ohne Einheit)."},
      {"abc", "„abc“ ist keine Zahl.\nZulässig ist 0 bis 999 (ohne Einheit)."},
      {"2,5", "2,5 ist keine ganze Zahl."},
      {"-1", "-1 liegt außerhalb"},
      {"1000", "1000 liegt außerhalb"},
  };
  // the keys that end an editor: Return, Enter, Tab, cursor up and down; and a click
  enum { Return = 13, Enter = 271, Tab = 9, Up = 328, Down = 336, Fertig = 0 };
  for (const auto &t : texts)
    for (int gesture : {Return, Enter, Tab, Up, Down, Fertig}) {
      SCOPED_TRACE(std::string(t.typed) + " " + std::to_string(gesture));
      Clear_Einw_Tree();
      LastschemaDIN1055Inputs &in = Lastschema_DIN1055_Inputs();
      in.count[0] = 2;
      in.count[1] = 0;
      const int actionsBefore = ed().einwirkungen.count, casesBefore = ed().lastfaelle.count;
      QStringList shown;
      for (int i = 0; i < 3; ++i)
        kvt::scriptAction([&shown](QWidget *w) {
          if (auto *m = qobject_cast<QMessageBox *>(w)) {
            shown << m->text();
            // the refusal over the sheet, the editor open with the text typed
            if (shown.size() == 1 && !qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
              m->grab().save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/lastschema_refusal_box.png");
              Prop_Sheet_Window()->grab().save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/lastschema_refusal_sheet.png");
            }
          }
          return int(QMessageBox::Ok);
        });
      const int r = run({[] { next1(); },
                         [&] { clickField(&in.count[1]); },
                         [&] {
                           for (const char *c = t.typed; *c; ++c)
                             KVTPostKey(static_cast<unsigned char>(*c));
                           if (gesture != Fertig)
                             KVTPostKey(gesture);
                           else
                             finish2();
                         },
                         [] { KVTPostKey(27); },  // the refused editor: the old count
                         [] { finish2(); },
                         [] { cancel2(); }});  // reached only when "fertig" did not end it
      KVTScriptClear();
      EXPECT_EQ(r, 1);
      ASSERT_EQ(shown.size(), 1);
      EXPECT_TRUE(shown[0].contains(QString::fromUtf8(t.message))) << shown[0].toStdString();
      EXPECT_DOUBLE_EQ(in.count[1], 0.0);
      // "ständige Lasten" with its two load cases, nothing else
      EXPECT_EQ(ed().einwirkungen.count - actionsBefore, 1);
      EXPECT_EQ(ed().lastfaelle.count - casesBefore, 2);
    }
}

// The widest count of each field is shown whole: 12 lanes of 160 kN vehicles read "12".
TEST_F(AssistantTest, TheLaneCountsTakeWhatTheRowsHold)
{
  LastschemaDIN1055Inputs &in = Lastschema_DIN1055_Inputs();
  for (const auto &c : {std::make_pair("12", 12.0), std::make_pair("13", 0.0)}) {
    SCOPED_TRACE(c.first);
    in.lanes160 = 0;
    QStringList shown;
    answerMessages(&shown, 1);
    std::string drawn;
    run({[] { next1(); },
         [&] { clickField(&in.lanes160); },
         [&] {
           for (const char *k = c.first; *k; ++k)
             KVTPostKey(*k);
           KVTPostKey(13);
         },
         [] { KVTPostKey(27); },
         [&] {
           char work[64];
           viewarea::formatFloat(fieldOf(area(), &in.lanes160), work);
           drawn = work;
           cancel2();
         },
         [] { cancel2(); }});
    KVTScriptClear();
    EXPECT_DOUBLE_EQ(in.lanes160, c.second);
    EXPECT_EQ(drawn, c.second == 12 ? "12" : " 0");
    EXPECT_EQ(shown.size(), c.second == 12 ? 0u : 1u);
  }
}

TEST_F(AssistantTest, TheCentreFollowsTheDraggedSheet)
{
  int cx0 = 0, cy0 = 0;
  run({[&] {
    Lastschema_Centre(&cx0, &cy0);
    const QPoint c = corner();
    KVTPostMouse(KVT_LEFT_DOWN, c.x() + 100, c.y() + 10);
    KVTPostMouse(KVT_MOVE, c.x() + 130, c.y() + 50);
    KVTPostMouse(KVT_LEFT_UP, c.x() + 130, c.y() + 50);
  },
       [] { cancel1(); }});
  int cx, cy;
  Lastschema_Centre(&cx, &cy);
  EXPECT_EQ(cx, cx0 + 30);
  EXPECT_EQ(cy, cy0 + 40);
  // the next call opens there
  QPoint at;
  run({[&] {
    at = corner();
    cancel1();
  }});
  EXPECT_EQ(at, QPoint(cx - 166, cy - 210));
}

class PageTest : public EinwTest
{
protected:
  void SetUp() override
  {
    EinwTest::SetUp();
    Define_Prop_Sheet(100, 100, 430, 520, 1, 0, "Seite", 8, 1);
    index = Define_View_Area(124, 153, 420, 463, 0, 1);
  }
  void TearDown() override
  {
    Undefine_View_Area(index);
    EinwTest::TearDown();
  }
  int index = -1;
};

TEST_F(PageTest, BuildingPageRebuildsOnlyForLaneCounts)
{
  LastschemaDIN1055Inputs &in = Lastschema_DIN1055_Inputs();
  Set_Einw_Norm(0, 1);
  Build_Lastschema_Page_DIN1055(index, 1);
  EXPECT_EQ(countLabels(index, "- Spur 1"), 0);
  EXPECT_EQ(countLabels(index, "Imperfektionen"), 1);
  View_Area_Item *firstItem = View_Area_Slot(index)->first;

  in.count[0] = 4;
  Build_Lastschema_Page_DIN1055(index, 0);
  EXPECT_EQ(View_Area_Slot(index)->first, firstItem) << "other fields leave the page";

  in.lanes30 = 2;
  in.lanes160 = 1;
  Build_Lastschema_Page_DIN1055(index, 0);
  EXPECT_EQ(countLabels(index, "- Spur 2"), 1);
  EXPECT_EQ(countLabels(index, "- Spur 1"), 2) << "one row of each vehicle class";
  EXPECT_EQ(countItems(index, VA_CHECKBOX), 3 + 3);
  in.lanes30 = 1;
  Build_Lastschema_Page_DIN1055(index, 0);
  EXPECT_EQ(countLabels(index, "- Spur 2"), 0);

  // more lanes than the inputs hold
  in.lanes30 = 12;
  Build_Lastschema_Page_DIN1055(index, 0);
  EXPECT_EQ(in.lanes30, 9);
  EXPECT_EQ(countLabels(index, "- Spur 9"), 1);

  // the imperfection row
  Set_Einw_Norm(0, 0);
  Build_Lastschema_Page_DIN1055(index, 1 - 0);
  Clear_View_Area(index);
  Build_Lastschema_Page_DIN1055(index, 1);
  EXPECT_EQ(countLabels(index, "Imperfektionen"), 0) << "imperfections not offered";
  Set_Einw_Norm(0, 1);
  ed().dialogOptions = 8;
  Clear_View_Area(index);
  Build_Lastschema_Page_DIN1055(index, 1);
  EXPECT_EQ(countLabels(index, "Imperfektionen"), 0) << "bit 3 of the dialog's options";
}

// Every text of every template page fits the width the assistant's page 2 shows (its area
// less the slider); the area has no horizontal slider, so a wider text is cut ("für di").
TEST_F(PageTest, EveryTextFitsThePageTwoArea)
{
  static const struct {
    const char *name;
    void (*page)(int, int);
  } pages[] = {
      {"Hochbau", Build_Lastschema_Page_DIN1055},
      {"Stahlbau", Build_Lastschema_Page_Stahlbau},
      {"Strassenbr\201cke EC", Build_Lastschema_Page_Strassenbruecke_EC},
      {"Strassenbr\201cke DIN 1072", Build_Lastschema_Page_Strassenbruecke_DIN1072},
      {"Gehwegbr\201cke DIN 1072", Build_Lastschema_Page_Gehwegbruecke_DIN1072},
      {"Gehwegbr\201cke EC", Build_Lastschema_Page_Gehwegbruecke_EC},
      {"Eisenbahnbr\201cke EC", Build_Lastschema_Page_Eisenbahnbruecke_EC},
      {"Eisenbahnbr\201cke DIN 1072", Build_Lastschema_Page_Eisenbahnbruecke_DIN1072},
  };
  int x1, y1, x2, y2;
  Lastschema_Page_Two_Area(&x1, &y1, &x2, &y2);
  for (const auto &p : pages) {
    Undefine_View_Area(index);
    index = Define_View_Area(100 + x1, 100 + y1, 100 + x2, 100 + y2, 0, 1);
    p.page(index, 1);
    const Scrollable_View_Area *s = View_Area_Slot(index);
    const int shown = s->x2 - s->x1;
    for (const View_Area_Item *item = s->first; item; item = item->next) {
      if (item->type == VA_LABEL && item->text) {
        EXPECT_LE(item->x1 + viewarea::fontTextWidth(item->text, item->font), shown)
            << p.name << ": \"" << item->text << "\"";
      }
    }
  }
}

TEST_F(PageTest, SteelAndBridgePages)
{
  LastschemaStahlbauInputs &steel = Lastschema_Stahlbau_Inputs();
  Build_Lastschema_Page_Stahlbau(index, 1);
  EXPECT_EQ(countLabels(index, "alternative Stellungen Kranbahn 1"), 0);
  steel.runways = 2;
  Build_Lastschema_Page_Stahlbau(index, 0);
  EXPECT_EQ(countLabels(index, "alternative Stellungen Kranbahn 2"), 1);

  Clear_View_Area(index);
  LastschemaBrueckeInputs &road = Lastschema_Bruecke_Inputs(BR_STRASSE_EC);
  Build_Lastschema_Page_Strassenbruecke_EC(index, 1);
  EXPECT_EQ(countLabels(index, "Anzahl LM3-Stellungen in Spur 2"), 1);
  EXPECT_EQ(countItems(index, VA_CHECKBOX), 14);
  EXPECT_EQ(countLabels(index, "Anzahl Vorspannungslastf\204lle"), 1);
  road.lanes = 12;
  Build_Lastschema_Page_Strassenbruecke_EC(index, 0);
  EXPECT_EQ(road.lanes, 9);
  EXPECT_EQ(countLabels(index, "Anzahl Tandem-Stellungen in Spur 9"), 1);
  EXPECT_EQ(countLabels(index, "Anzahl LM3-Stellungen in Spur 9"), 1);
  EXPECT_EQ(countLabels(index, "Anzahl Tandem-Stellungen in Spur 10"), 0);
  // only prestressing without bond: the row is hidden
  road.switches[BR_VORSP_NACHTR] = 0;
  road.switches[BR_VORSP_OHNE] = 1;
  Build_Lastschema_Page_Strassenbruecke_EC(index, 0);
  EXPECT_EQ(countLabels(index, "Anzahl Vorspannungslastf\204lle"), 0);

  Clear_View_Area(index);
  Build_Lastschema_Page_Strassenbruecke_DIN1072(index, 1);
  EXPECT_EQ(countItems(index, VA_CHECKBOX), 10);
  EXPECT_EQ(countLabels(index, "Anzahl Erdbebenlastf\204lle"), 0);
  Clear_View_Area(index);
  Build_Lastschema_Page_Gehwegbruecke_DIN1072(index, 1);
  EXPECT_EQ(countItems(index, VA_CHECKBOX), 11);
  EXPECT_EQ(countLabels(index, "Anzahl Spuren"), 0);
  Clear_View_Area(index);
  Lastschema_Bruecke_Inputs(BR_BAHN_EC).lanes = 15;
  Build_Lastschema_Page_Eisenbahnbruecke_EC(index, 1);
  EXPECT_EQ(Lastschema_Bruecke_Inputs(BR_BAHN_EC).lanes, 9);
  EXPECT_EQ(countLabels(index, "Anzahl SW/2-Stellungen in Spur 9"), 1);
  EXPECT_EQ(countLabels(index, "Anzahl Gleise"), 1);
}
