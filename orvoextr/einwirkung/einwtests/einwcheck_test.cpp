// The tools of the actions dialog: consistency check (small faulty structures), overview,
// renumbering, standard of the display, limit warning and the "EINWIRK-ARGS" block.
#include "einwfixture.h"

#include "mutools/viewarea.h"
#include "orvoextr/einwirkung/einwcheck.h"
#include "orvoextr/einwirkung/einwpages.h"
#include "orvoextr/einwirkung/einwstate.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxwindow.h"
#include "testdata/support/keptpictures.h"

#include <QImage>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The texts of the lines that are not status lines.
std::vector<std::string> findings(const EinwCheckLines &lines, int style = -1)
{
  // Hints are left out along with the status lines. Style -1 accepts the remaining styles, while a
  // value from 0 up keeps lines of that one style.
  std::vector<std::string> v;
  for (const EinwCheckLine &l : lines)
    if (l.style != EINW_LINE_STATUS && l.style != EINW_LINE_HINT && (style < 0 || l.style == style))
      v.push_back(l.text);
  return v;
}

// Looks at the style alone, so it can count the status lines that findings() leaves out.
int count(const EinwCheckLines &lines, int style)
{
  int n = 0;
  for (const EinwCheckLine &l : lines)
    n += l.style == style;
  return n;
}

// The name is padded to 24 characters like a name read from a block. No rows are set, so an
// imperfection of type 2 counts as incomplete until setRows() is called.
EinwTreeImperfektion *newImperfektion(int nummer, int typ)
{
  EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
  m->nummer = nummer;
  m->typ = typ;
  std::snprintf(m->name, sizeof m->name, "%-24s", "Imp");
  return m;
}

// The editor's function takes two parallel arrays of doubles, so the load case numbers are
// converted and each gets the factor 1. Rows name load cases by number, which lets a test refer to
// one that does not exist.
void setRows(EinwTreeImperfektion *m, std::initializer_list<int> cases)
{
  std::vector<double> lf(cases.begin(), cases.end()), f(lf.size(), 1.0);
  Einw_Handle_Lastkollektiv(m, int(lf.size()), lf.data(), f.data());
}

// Texts of the labels of a view area in order.
std::vector<std::string> labels(int area)
{
  std::vector<std::string> v;
  for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
    if (i->type == VA_LABEL)
      v.push_back(i->text);
  return v;
}

// Returns the first label with exactly this text, or NULL; the caller uses the result without
// asking, so it must know that the label exists.
const View_Area_Item *labelNamed(int area, const std::string &text)
{
  for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
    if (i->type == VA_LABEL && text == i->text)
      return i;
  return nullptr;
}

// Clicks are given relative to the sheet's corner, which keeps them independent of where the sheet
// opens. It needs an open sheet.
QPoint corner() { return Prop_Sheet_Window()->screenRect().topLeft(); }

} // namespace

// Each case builds a structure with one kind of fault and compares the complete list of findings,
// so a check that reports too much fails as well as one that reports too little.
TEST_F(EinwTest, ConsistencyCheckFindsTheFaultsOfSmallStructures)
{
  struct Case {
    const char *name;
    // A function, so that the nodes are created after the reset in the loop and not when the table
    // is built.
    std::function<void()> build;
    std::vector<std::string> found;
    int bold;
  };
  const std::vector<Case> cases = {
      {"action numbers 1, 2, 4",
       [] {
         // The three load cases all get number 1, which is why the second message is expected next
         // to the gap in the action numbers.
         for (int n : {1, 2, 4})
           newCase(1, "l", newAction(n, "E"), nullptr);
       },
       {"Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.",
        "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert."},
       0},
      {"action numbers 1, 1, 2",
       [] {
         // The load cases count 1, 2, 3 here, so the doubled action number is the one fault left.
         int lf = 1;
         for (int n : {1, 1, 2})
           newCase(lf++, "l", newAction(n, "E"), nullptr);
       },
       {"Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert."},
       0},
      {"action without load cases",
       [] {
         newCase(1, "l", newAction(1, "Eigen"), nullptr);
         newAction(2, "Wind");
       },
       {"Der Einwirkung 2: \"Wind\" sind keine Lastf\204lle zugeordnet."},
       0},
      {"orphan load case",
       [] {
         // Numbers 1 to 5 without a gap and an action that has load cases: nothing but the missing
         // assignment can be reported.
         newCase(1, "l", newAction(1, "E"), nullptr);
         for (int n = 2; n <= 4; ++n)
           newCase(n, "l", Get_Nth_Einwirkung(0), nullptr);
         newCase(5, "x", nullptr, nullptr);
       },
       {"Der Lastfall 5: \"x\" ist keiner Einwirkung zugeordnet."},
       0},
      {"group B under two actions",
       [] {
         // Group numbers count from 1, so 2 is the letter B. The two members belong to different
         // actions, which is the fault.
         EinwTreeEinwirkung *a = newAction(1, "A"), *b = newAction(2, "B");
         for (EinwTreeLastfall *l : {newCase(1, "a", a, nullptr), newCase(2, "b", b, nullptr)})
           l->typ = EINW_LF_ALTERNATIV, l->altGruppe = 2;
       },
       {"Lastf\204lle der alternativen Lastgruppe B geh\224ren zu unterschiedlichen Einwirkungen."},
       1},
      {"single member of group C, and a group-2 load case in a folder is ignored",
       [] {
         // The load case in the folder also carries group 3. If it counted, C would have two
         // members and the message would not appear.
         EinwTreeEinwirkung *a = newAction(1, "A");
         EinwTreeLastfall *l = newCase(1, "a", a, nullptr);
         l->typ = EINW_LF_ALTERNATIV, l->altGruppe = 3;
         EinwTreeLastfall *f = newCase(2, "f", a, newFolder("O", a, nullptr));
         f->typ = EINW_LF_ALTERNATIV, f->altGruppe = 3;
       },
       {"die alternative Lastgruppe C enth\204lt nur einen Lastfall."},
       0},
      {"undefined group",
       [] {
         // There are ten groups, A to J, so 11 lies outside.
         EinwTreeLastfall *l = newCase(1, "a", newAction(1, "A"), nullptr);
         l->typ = EINW_LF_ALTERNATIV, l->altGruppe = 11;
       },
       {"Lastfall 1: die alternative Lastgruppe ist nicht definiert."},
       1},
      {"imperfections of type 2",
       [] {
         // The first imperfection has no rows; the second names load case 1, which exists, and 99,
         // which does not.
         newCase(1, "a", newAction(1, "A"), nullptr);
         newImperfektion(1, 2);
         setRows(newImperfektion(2, 2), {1, 99});
         newImperfektion(3, 1); // type 1: nothing to check
       },
       {"Imperfektion 1: Angaben zum Lastkollektiv fehlen.",
        "Imperfektion 2: Der im Lastkollektiv angegebene Lastfall 99 existiert nicht."},
       2},
      {"imperfection checks off with flag word 0",
       [] {
         // The same incomplete imperfection as in the case above, but with flag word 0 the check
         // is skipped and nothing is found.
         Set_Einw_Norm(0, 0);
         newCase(1, "a", newAction(1, "A"), nullptr);
         newImperfektion(1, 2);
       },
       {"keine auf Fehler hinweisende Datenzust\204nde entdeckt."},
       0},
      {"empty structure", [] {}, {"keine auf Fehler hinweisende Datenzust\204nde entdeckt."}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Einw_Editor_For_Tests();
    c.build();
    EinwCheckLines lines;
    const int n = Check_Einw_Lines(lines);
    EXPECT_EQ(findings(lines), c.found);
    EXPECT_EQ(count(lines, EINW_LINE_BOLD), c.bold);
    // A clean structure still yields one line, the message that nothing was found. The returned
    // count leaves it out, so 0 is expected although the list of findings has one element.
    const bool clean = c.found.empty() || c.found[0].rfind("keine auf", 0) == 0;
    EXPECT_EQ(n, clean ? 0 : int(c.found.size()));
    // One status line per check; without imperfection flags the fifth check and its line drop out.
    EXPECT_EQ(count(lines, EINW_LINE_STATUS), ed().imperfektionFlags ? 5 : 4);
  }
  // the hints of the imperfection check follow only a missing load case: two of them
  Reset_Einw_Editor_For_Tests();
  newCase(1, "a", newAction(1, "A"), nullptr);
  // Load case 7 does not exist, which gives one finding besides the status line, followed by the
  // two hints.
  setRows(newImperfektion(1, 2), {7});
  EinwCheckLines lines;
  Check_Einw_Imperfektionen(lines);
  // An assertion, because the lines below index up to element 3.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "Imperfektionen  \006");
  EXPECT_EQ(lines[2].style, EINW_LINE_HINT);
  EXPECT_EQ(lines[2].text, "Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert");
  EXPECT_EQ(lines[2].gap + lines[3].gap, 30);
}

TEST_F(EinwTest, CheckAllIntoAViewAreaAndTheSheetPicture)
{
  EinwTreeEinwirkung *a = newAction(1, "Eigengewicht");
  newAction(3, "Wind");
  newCase(1, "Decke", a, nullptr);
  newCase(2, "frei", nullptr, nullptr);
  // Two load cases stay below the limit of 5, so it adds nothing to the count of 3.
  Set_Lastfall_Limit(5, "Test");
  ASSERT_GT(Define_Prop_Sheet(10, 10, 600, 400, 1, 0, "t", 8, 1), 0);
  const int area = Define_View_Area(20, 50, 580, 380, 0, 1);
  // Passed by address: the check advances it while it adds lines to the area.
  int y = 0;
  EXPECT_EQ(Check_Einw_All(area, &y), 3) << "numbering, the empty action, the orphan";
  EXPECT_GT(y, 0);
  const std::vector<std::string> l = labels(area);
  EXPECT_EQ(l.front(), "Numerierung der Lastobjekte  \006");
  // Taken down in the reverse order of creation, the area before the sheet it lies on.
  Undefine_View_Area(area);
  Undefine_Prop_Sheet();

  qputenv("DATA", KOLPS_SOURCE_DIR "/data");
  // The steps run while the sheet opened by the last argument is on screen, so the window can be
  // measured and grabbed there.
  runSheet(
      {[] {
        EXPECT_EQ(Prop_Sheet_Window()->screenRect().width(), 550);
        EXPECT_EQ(Prop_Sheet_Window()->screenRect().height(), 350);
        keepPicture(Prop_Sheet_Window()->grab(), "einw_zustand.png");
      }},
      Check_Einw_Zustand);
  // A sheet left open would disturb the next test.
  EXPECT_EQ(Count_Prop_Sheets(), 0);
}

TEST_F(EinwTest, LimitWarningNamesProgramLimitAndCount)
{
  // Load cases without an action count towards the limit too.
  for (int n = 1; n <= 3; ++n)
    newCase(n, "l", nullptr, nullptr);
  EXPECT_EQ(Warn_Lastfall_Limit(), 0) << "no limit";
  Set_Lastfall_Limit(2, "Test");
  QString text, title;
  // Set up before the call that opens the box; it reads text and title from the box and answers
  // with 1.
  kvt::scriptAction([&](QWidget *box) {
    text = kvt::messageText(box);
    title = box->windowTitle();
    return 1;
  });
  EXPECT_EQ(Warn_Lastfall_Limit(), 1);
  EXPECT_EQ(title, "Warnung");
  EXPECT_EQ(text, "Das Programm Test beschr\u00e4nkt die m\u00f6gliche Anzahl der\n"
                  "Lastf\u00e4lle auf maximal 2. Es sind aktuell 3 Lastf\u00e4lle definiert.\n"
                  "Bitte reduzieren Sie die Anzahl der Lastf\u00e4lle, um einen\n"
                  "konfliktfreien nachfolgenden Rechenlauf zu gew\u00e4hrleisten.");
  // Three load cases at a limit of 3 are still allowed; the warning starts above it.
  Set_Lastfall_Limit(3, "Test");
  EXPECT_EQ(Warn_Lastfall_Limit(), 0);
}

TEST_F(EinwTest, OverviewColumnsHeadingAndOrphan)
{
  // 17 pixels per load case plus 105 give 156 for three. A thousand would need 17105, so the
  // height is held at the screen height less 15.
  EXPECT_EQ(Einw_Overview_Height(3), 17 * 3 + 105);
  EXPECT_EQ(Einw_Overview_Height(1000), NPIXEL_Y - 15);
  struct Heading {
    int norm;
    const char *text;
  } headings[] = {{0, "Einwirkungszuordnung (DIN 1055-100)"}, {1, "Einwirkungszuordnung (Eurocode)"},
                  {2, "Einwirkungszuordnung (DIN 18800)"}, {3, "Einwirkungszuordnung (DIN 1045 '88)"},
                  {4, "Einwirkungszuordnung (DIN 1052 '88)"}, {5, "Einwirkungszuordnung"}};
  // Standards 0 to 4 add their name to the heading, while 5 gets the bare heading.
  for (const Heading &h : headings) {
    Set_Einw_Norm(h.norm, 3);
    EXPECT_EQ(Einw_Overview_Heading(), h.text);
  }
  // Back to 0 after the loop, since the labels expected below depend on the standard.
  Set_Einw_Norm(0, 3);
  EinwTreeEinwirkung *e = newAction(1, "Schnee");
  e->art = 2, e->kategorie = 7;
  newCase(1, "Voll", e, nullptr)->typ = EINW_LF_ADDITIV;
  EinwTreeLastfall *alt = newCase(2, "halb links", e, nullptr);
  // Group 3 shows up as the letter C; the additive load case and the one without action get a
  // dash.
  alt->typ = EINW_LF_ALTERNATIV, alt->altGruppe = 3;
  newCase(3, "verwaist", nullptr, nullptr);
  runSheet(
      {[] {
        int area = -1;
        // Finds the area the sheet has created, whose number the test does not know; a slot is in
        // use when its area is above 0.
        for (int i = 0; i < VIEW_AREA_MAX; ++i)
          if (View_Area_Slot(i) && View_Area_Slot(i)->area > 0)
            area = i;
        ASSERT_GE(area, 0);
        const std::vector<std::string> l = labels(area);
        // Three headings, then four labels per load case: number in width 3, name, group and
        // assignment.
        const std::vector<std::string> expected = {
            "Lastfall", "Gruppe", "Einwirkungszuordnung (DIN 1055-100)",
            "  1", "Voll", "-", "1: Schnee (ver\204nderliche Schneelasten)",
            "  2", "halb links", "C", "1: Schnee (ver\204nderliche Schneelasten)",
            "  3", "verwaist", "-", "keine Zuordnung (wird bei den Nachweisen nicht ber\201cksichtigt)"};
        EXPECT_EQ(l, expected);
        // The last expected text is the missing assignment, which has to stand out in red.
        EXPECT_EQ(labelNamed(area, expected.back())->color, RED_CI);
        EXPECT_EQ(Prop_Sheet_Window()->screenRect().width(), 700);
        EXPECT_EQ(Prop_Sheet_Window()->screenRect().height(), 17 * 3 + 105);
        keepPicture(Prop_Sheet_Window()->grab(), "einw_overview.png");
      }},
      Show_Lastfall_Overview);
  EXPECT_EQ(Count_Prop_Sheets(), 0);
}

TEST_F(EinwTest, RenumberingOrderAndBoxes)
{
  int on[3], act[3];
  // With just one action the first box is on and usable. There are no load cases or imperfections,
  // so the other two are off and marked -1.
  newAction(7, "E");
  Einw_Renumber_Boxes(on, act);
  EXPECT_EQ(on[0], 1);
  EXPECT_EQ(act[0], 1);
  EXPECT_EQ(on[1], 0);
  EXPECT_EQ(act[1], -1);
  EXPECT_EQ(on[2], 0);
  EXPECT_EQ(act[2], -1);

  Reset_Einw_Editor_For_Tests();
  EinwTreeEinwirkung *e1 = newAction(5, "eins");
  EinwTreeEinwirkung *e2 = newAction(9, "zwei");
  EinwTreeLastfallGruppe *f = newFolder("F", e1, nullptr);
  EinwTreeLastfallGruppe *sub = newFolder("S", e1, f);
  // The load cases are created in the reverse of the expected order, with falling numbers, so
  // neither creation order nor old number can produce the right result by chance.
  EinwTreeLastfall *orphan = newCase(50, "orphan", nullptr, nullptr);
  EinwTreeLastfall *e2own = newCase(40, "e2", e2, nullptr);
  EinwTreeLastfall *e1own = newCase(30, "e1", e1, nullptr);
  EinwTreeLastfall *fown = newCase(20, "f", e1, f);
  EinwTreeLastfall *sown = newCase(10, "s", e1, sub);
  newImperfektion(4, 1);
  // The innermost folder comes first, then its parent, the load cases directly under the action,
  // the next action, and at the end the load case without action: 10, 20, 30, 40, 50 become 1 to
  // 5.
  Renumber_Einw(0, 1, 0);
  EXPECT_EQ(sown->nummer, 1);
  EXPECT_EQ(fown->nummer, 2);
  EXPECT_EQ(e1own->nummer, 3);
  EXPECT_EQ(e2own->nummer, 4);
  EXPECT_EQ(orphan->nummer, 5);
  // The list itself is sorted as well, not just the numbers.
  EXPECT_EQ(names(loadCases()), (std::vector<std::string>{"s", "f", "e1", "e2", "orphan"}));
  EXPECT_EQ(e1->nummer, 5) << "only the load cases";
  EXPECT_EQ(ed().imperfektionen.first->nummer, 4);
  // The reverse choice: actions and imperfections without load cases. The action 9 is second in
  // the list and becomes 2.
  Renumber_Einw(1, 0, 1);
  EXPECT_EQ(e2->nummer, 2);
  EXPECT_EQ(ed().imperfektionen.first->nummer, 1);

  // the sheet: the load cases only, confirmed
  Reset_Einw_Editor_For_Tests();
  newCase(8, "a", newAction(3, "A"), nullptr);
  runSheet(
      {[] {
         keepPicture(Prop_Sheet_Window()->grab(), "einw_renumber.png");
         // Switching the actions off leaves the load cases, so 8 becomes 1 while the action keeps
         // its 3.
         click(corner().x() + 36, corner().y() + 124); // "Einwirkungen" off
       },
       [] { click(corner().x() + 276, corner().y() + 206); }}, // OK
      [] { EXPECT_EQ(Renumber_Einw_Objects(), 1); });
  EXPECT_EQ(ed().lastfaelle.first->nummer, 1);
  EXPECT_EQ(ed().einwirkungen.first->nummer, 3);
}

TEST_F(EinwTest, ViewStandardSheetSetsTheStandardAndTheLabels)
{
  // The list holds the standards offered in the order shown; positions in it and standard numbers
  // are different things.
  ed().normList[0] = 3, ed().normList[1] = 1;
  ed().normCount = 2;
  // Position 1 holds standard 1. Position 7 below lies behind the two entries and falls back to
  // standard 0, and the labels change along with it.
  Apply_Einw_View_Norm(1);
  EXPECT_EQ(ed().norm, 1);
  EXPECT_STREQ(Einw_Shown_Kategorie_Label(1), "- Wohn-, B\201ror\204ume");
  Apply_Einw_View_Norm(7);
  EXPECT_EQ(ed().norm, 0) << "an invalid position";
  EXPECT_STREQ(Einw_Shown_Kategorie_Label(1), "Nutzlast: Wohn-, B\201ror\204ume");
  EXPECT_STREQ(Einw_Shown_Art_Label(4), "Zwang");
  runSheet(
      {[] {
         keepPicture(Prop_Sheet_Window()->grab(), "einw_viewnorm.png");
         // The first line is position 0, which holds standard 3.
         click(corner().x() + 40, corner().y() + 84); // the first line: DIN 1045
       },
       [] { click(corner().x() + 246, corner().y() + 216); }}, // OK
      [] { EXPECT_EQ(Set_Einw_View_Norm(), 1); });
  EXPECT_EQ(ed().norm, 3);
  EXPECT_STREQ(Einw_Shown_Art_Label(4), "Zwang");
  EXPECT_STREQ(Einw_Shown_Art_Label(3), "");
}

TEST_F(EinwTest, ArgsBlockDefaultsRoundTripAndCutBlock)
{
  // The stream grows the buffer itself; buffer and size are final only after fclose, hence the
  // copy afterwards. The buffer is released with free, not with the library's KVTFree.
  auto write = [](const Einw_Dialog_Options *o) {
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    EXPECT_EQ(Write_Einwirkungen_Args(f, o), 1);
    std::fclose(f);
    std::string s(buffer, size);
    std::free(buffer);
    return s;
  };
  // Without options the defaults are written. The counts 6, 2 and 3 belong to the lists at the
  // end: standards 0 to 5, load case types 1 and 2, folder types 0 to 2.
  EXPECT_EQ(write(nullptr), "\nEINWIRK-ARGS 7\n6 2 3\n0\n-1 -1 -1\n-1 -1 -1\n0\n1\n2\n3\n4\n5\n1\n2\n0\n1\n2\n");
  EXPECT_EQ(Write_Einwirkungen_Args(nullptr, nullptr), 0);

  int normen[1] = {0}, lf[3] = {1, 999, 2}, ordner[3] = {0, 999, 1};
  // The options only point to the three arrays, each preceded by its length 1, 3 and 3. The flags
  // 0x8e0 stand in the block in decimal as 2272.
  const Einw_Dialog_Options o = {0x8e0, 4, 7, -1, 2, -1, -1, 1, normen, 3, lf, 3, ordner};
  std::string text = write(&o);
  // The stream reads directly from the string's memory, so the string must stay unchanged until
  // fclose.
  FILE *in = fmemopen(&text[0], text.size(), "r");
  Einw_Dialog_Options *back = Read_Einwirkungen_Args(in);
  std::fclose(in);
  ASSERT_NE(back, nullptr);
  // Writing the result again compares every value at once, including the lists.
  EXPECT_EQ(write(back), text);
  EXPECT_EQ(back->flags, 0x8e0);
  EXPECT_EQ(back->lfTypen[1], 999);
  Free_Einwirkungen_Args(back);

  // The counts announce 1, 3 and 3 list values, but the text ends after the flags, so no partly
  // filled options may come back.
  std::string cut = "\nEINWIRK-ARGS 7\n1 3 3\n2272\n";
  in = fmemopen(&cut[0], cut.size(), "r");
  EXPECT_EQ(Read_Einwirkungen_Args(in), nullptr);
  std::fclose(in);
  // A negative count is refused as well, with NULL as the result.
  std::string negative = "\nEINWIRK-ARGS 7\n-1 3 3\n0\n";
  in = fmemopen(&negative[0], negative.size(), "r");
  EXPECT_EQ(Read_Einwirkungen_Args(in), nullptr);
  std::fclose(in);
}
