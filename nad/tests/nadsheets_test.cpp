// The annex sheets: the selection sheet with its list, cancel and OK; the warning sheet for an
// annex that was not found; the display options sheet; the flag strip; and the annex pages with
// their fields bound to the records.
#include "nad/nadpages.h"
#include "nad/nadsheets.h"

#include "nad/naddisplay.h"
#include "nad/nadfile.h"
#include "nad/nadhooks.h"
#include "nad/nadset.h"

#include "kvtlib/kvtwin.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxwindow.h"
#include "platform/orvowin/script.h"

#include "nadfixture.h"
#include "testdata/support/sheetsteps.h"
#include "testdata/support/keptpictures.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

namespace {

const fs::path kSourceNad = fs::path(KOLPS_SOURCE_DIR) / "data" / "NAD";

// A located item of a view area of the sheet shown now.
struct Found {
  int area = -1;
  View_Area_Item *item = nullptr;
};

Found findItem(const std::function<bool(const View_Area_Item *)> &match)
{
  for (int a = 0; a < VIEW_AREA_MAX; ++a) {
    Scrollable_View_Area *s = View_Area_Slot(a);
    for (View_Area_Item *i = s ? s->first : nullptr; i; i = i->next)
      if (match(i))
        return {a, i};
  }
  return {};
}

Found labelItem(const char *text)
{
  return findItem([text](const View_Area_Item *i) {
    return i->type == VA_LABEL && i->text && std::strcmp(i->text, text) == 0;
  });
}

// Clicks a few pixels into the item's box.
void clickItem(const Found &f, int dx = 4, int dy = 4)
{
  ASSERT_NE(f.item, nullptr);
  int x = 0, y = 0, sx = 0, sy = 0;
  View_Area_Screen_Position(f.area, &x, &y);
  Inquire_View_Area_Scroll(f.area, &sx, &sy);
  x += f.item->x1 - sx + dx;
  y += f.item->y1 - sy + dy;
  KVTPostMouse(KVT_LEFT_DOWN, x, y);
  KVTPostMouse(KVT_LEFT_UP, x, y);
}

class NadSheets : public NadFixture {
public:
  void SetUp() override
  {
    NadFixture::SetUp();
    for (const char *f : {"Standard.NAD", "Deutschland.NAD", "EuroFlags.bmp", "Buttons.bmp"})
      fs::copy_file(kSourceNad / f, data / "NAD" / f);
    Init_Prop_Sheets();
    pxResetState();
    KVTClearInput();
    KVTScriptClear();
    M_LEFT = M_RIGHT = M_SCROLL = 0;
  }
  void TearDown() override
  {
    KVTSetIdleScript({});
    KVTClearInput();
    Undefine_All_View_Areas();
    while (Count_Prop_Sheets() > 0)
      Undefine_Prop_Sheet();
    NadFixture::TearDown();
  }
  // Runs f while the steps are played one per wait of the sheets.
  template <typename F> auto withSteps(std::vector<std::function<void()>> steps, F f)
  {
    size_t step = 0;
    KVTSetIdleScript([&step, steps] {
      if (step < steps.size())
        steps[step++]();
    });
    auto result = f();
    KVTSetIdleScript({});
    EXPECT_EQ(step, steps.size()) << "not every step was played";
    return result;
  }
};

Found rowHotspot(int entry)
{
  return findItem([entry](const View_Area_Item *i) {
    return i->type == VA_HOTSPOT && i->object2 == entry + 1;
  });
}

} // namespace

TEST_F(NadSheets, NamesAreShortenedToTheirWidth)
{
  char out[64];
  shortenToWidth("Deutschland", 180, 4096, out, sizeof out);
  EXPECT_STREQ(out, "Deutschland");
  const char *wide = "Ein sehr langer Name eines eigenen Anhangs";
  shortenToWidth(wide, 180, 4096, out, sizeof out);
  const std::string s(out);
  ASSERT_GE(s.size(), 4u);
  EXPECT_EQ(s.substr(s.size() - 3), "...");
  EXPECT_EQ(std::string(wide).compare(0, s.size() - 3, s.substr(0, s.size() - 3)), 0);
  EXPECT_LE(Text_Width_Font(out, 4096), 180);
  // One character less would fit too: the name is cut no shorter than needed.
  const std::string longer = std::string(wide).substr(0, s.size() - 2) + "...";
  EXPECT_GT(Text_Width_Font(longer.c_str(), 4096), 180);
}

TEST_F(NadSheets, SelectionSheetCancelRestoresOkLoadsTheChoice)
{
  ASSERT_STREQ(currentNadName(), "Deutschland");
  ASSERT_EQ(getNadNationalRules(), 1);
  std::string rowsShown;
  // Cancel after choosing the standard parameters: the entry annex stays and is loaded.
  const int cancelled = withSteps(
      {[&] {
         for (int e = 0; e < nadCount; ++e)
           if (rowHotspot(e).item)
             rowsShown += std::to_string(e);
         clickItem(rowHotspot(0));
       },
       [] {
         EXPECT_STREQ(currentNadName(), "EC-Standardparameter");  // the click made it current
         KVTPostKey(27);
       }},
      [] { return nadSelectionSheet(); });
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(rowsShown, "01");
  EXPECT_STREQ(currentNadName(), "Deutschland");
  EXPECT_EQ(getNadNationalRules(), 1);
  EXPECT_EQ(Count_Prop_Sheets(), 0);

  // OK: the chosen annex is current and loaded.
  const int chosen = withSteps({[] { clickItem(rowHotspot(0)); },
                                [] {
                                  // The current row is framed in white: the frame moved.
                                  EXPECT_NE(labelItem("EC-Standardparameter").item, nullptr);
                                  keepPicture(pxScreenImage(), "nadselectionsheet.png");
                                  KVTPostKey(13);
                                }},
                               [] { return nadSelectionSheet(); });
  EXPECT_EQ(chosen, 1);
  EXPECT_STREQ(currentNadName(), "EC-Standardparameter");
  EXPECT_EQ(getNadNationalRules(), 0);
  EXPECT_EQ(openNadSelection(), 0);  // nobody answers: ends as cancel, the choice stays
  EXPECT_STREQ(currentNadName(), "EC-Standardparameter");
}

// The picture beside "Auswahl:" is the flag of the framed annex: the German flag (18) while
// "Deutschland" is framed, the EU flag of "EC-Standardparameter" (19) once that row is clicked.
TEST_F(NadSheets, SelectionPictureShowsTheFramedAnnexsFlag)
{
  ASSERT_STREQ(currentNadName(), "Deutschland");
  const QImage strip(QString::fromStdString((kSourceNad / "EuroFlags.bmp").string()));
  ASSERT_EQ(strip.height(), 19 * 20);
  // The screen pixel in the middle of the picture against the strip's pixel of the flag.
  auto middleOfPicture = [] {
    const Found label = labelItem("Auswahl:");
    const Found picture = findItem([](const View_Area_Item *i) { return i->type == VA_DRAWING && i->x1 == 70; });
    EXPECT_NE(label.item, nullptr);
    EXPECT_EQ(picture.area, label.area);
    int x = 0, y = 0;
    View_Area_Screen_Position(picture.area, &x, &y);
    // the flag's pixel (12, 9) in the middle of the 32 x 32 field
    return pxScreenImage().pixel(x + (picture.item->x1 + picture.item->x2 + 1 - 26) / 2 + 12,
                                 y + (picture.item->y1 + picture.item->y2 + 1 - 19) / 2 + 9);
  };
  QRgb german = 0, standard = 0;
  withSteps({[&] {
               german = middleOfPicture();
               clickItem(rowHotspot(0));
             },
             [&] {
               standard = middleOfPicture();
               KVTPostKey(27);
             }},
            [] { return nadSelectionSheet(); });
  EXPECT_EQ(german, strip.pixel(12, 19 * NAD_FLAG_GERMANY + 9));
  EXPECT_EQ(standard, strip.pixel(12, 19 * NAD_FLAG_STANDARD + 9));
  EXPECT_NE(german, standard);
}

TEST_F(NadSheets, SelectionSheetShortensAWideUserAnnexName)
{
  NadParameterSet user{};
  resetNadParameterSet(&user);
  setNadSetName(&user, "Anhang mit sehr breitem Namen");
  user.flagNumber = 3;
  nadList();
  ASSERT_EQ(saveNadFile(1, &user), 1);
  nadList();
  ASSERT_EQ(nadCount, 3);
  std::string shown;
  withSteps({[&] {
               const Found f = findItem([](const View_Area_Item *i) {
                 return i->type == VA_LABEL && i->text && std::strncmp(i->text, "Anhang", 6) == 0;
               });
               ASSERT_NE(f.item, nullptr);
               shown = f.item->text;
               KVTPostKey(27);
             }},
            [] { return nadSelectionSheet(); });
  ASSERT_GT(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  EXPECT_LE(Text_Width_Font(shown.c_str(), 4096), 180);
}

TEST_F(NadSheets, WarningSheetNamesBothAnnexesAndLeadsToTheSelection)
{
  std::vector<std::string> lines;
  const int before = nadWarningSheetCalls();
  withSteps({[&] {
               for (const char *t :
                    {"Das mit dem Programm verkn\201pfte NAD", "Verloren",
                     "kann nicht gefunden werden.", "Deutschland", "bitte ein anderes NAD aus."})
                 if (labelItem(t).item)
                   lines.push_back(t);
               keepPicture(pxScreenImage(), "nadwarningsheet.png");
               KVTPostKey(13);
             }},
            [] {
              setActiveNadByName("Verloren");
              return 0;
            });
  EXPECT_EQ(nadWarningSheetCalls(), before + 1);
  EXPECT_EQ(lines.size(), 5u);
  EXPECT_STREQ(currentNadName(), "Deutschland");

  // The picture button opens the selection sheet.
  bool selectionShown = false;
  withSteps({[] {
               clickItem(findItem([](const View_Area_Item *i) {
                 return i->type == VA_PICTURE_BUTTON;
               }), 20, 20);
             },
             [&] {
               selectionShown = rowHotspot(1).item != nullptr;
               KVTPostKey(27);
             }},
            [] { return nadWarningSheet("Verloren", "Deutschland"); });
  EXPECT_TRUE(selectionShown);
}

TEST_F(NadSheets, DisplayOptionsChooseAnApplicationOrAllRules)
{
  const fs::path exec = root / "EXEC";
  setenv("EXEC", exec.c_str(), 1);
  writeText(exec / "plate" / "APP0100.DEF",
            "#NAME\n\256Platte\257\n#NADS -1\n1 0 110 0 0 11 0 0 0 0\n#SERVICE \256Holzbau\257\n");
  writeText(exec / "beam" / "APP0094.DEF", "#NADS 5\n#SERVICE \256Stab\257\n");
  auto okButton = [] {
    return findItem([](const View_Area_Item *i) {
      return i->type == VA_PICTURE_BUTTON && i->font == 2;
    });
  };
  // Optimised for "PLATTE" (the second definition), then OK.
  const int ok = withSteps(
      {[] { clickItem(labelItem("(Holzbau)")); },  // a click beside the radios changes nothing
       [] {
         clickItem(findItem([](const View_Area_Item *i) {
           return i->type == VA_RADIO && i->text && std::strcmp(i->text, "Darstellung optimieren f\201r") == 0;
         }), -12, -4);
       },
       [] {
         clickItem(findItem([](const View_Area_Item *i) {
           return i->type == VA_RADIO && i->text && std::strcmp(i->text, "PLATTE") == 0;
         }), -12, -4);
       },
       [&] {
         keepPicture(pxScreenImage(), "naddisplayoptions.png");
         clickItem(okButton(), 20, 10);
       }},
      [] { return nadDisplayOptionsSheet(); });
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(nadDisplayFiltered(), 1);
  EXPECT_EQ(selectNadApplication(), 100);
  EXPECT_EQ(isAnnexPartShown(2, 2), 0);

  // Cancel keeps the choice; "alle Regeln darstellen" and OK shows every rule.
  EXPECT_EQ(withSteps({[] { KVTPostKey(27); }}, [] { return nadDisplayOptionsSheet(); }), 0);
  EXPECT_EQ(selectNadApplication(), 100);
  EXPECT_EQ(withSteps({[] {
                         clickItem(findItem([](const View_Area_Item *i) {
                           return i->type == VA_RADIO && i->text &&
                                  std::strcmp(i->text, "alle Regeln darstellen") == 0;
                         }), -12, -4);
                       },
                       [&] { clickItem(okButton(), 20, 10); }},
                      [] { return nadDisplayOptionsSheet(); }),
            1);
  EXPECT_EQ(nadDisplayFiltered(), 0);
  EXPECT_EQ(isAnnexPartShown(2, 2), 1);
  unsetenv("EXEC");
}

// "Anwendungsdokumente bearbeiten" in this program: the EC0 page of the current annex. A shipped
// annex is never written: its edited copy becomes user annex 1 "Deutschland (bearbeitet)"; a user
// annex is saved over its own file; cancel writes nothing.
TEST_F(NadSheets, AnnexDocumentsAreEditedInThisProgram)
{
  const std::string shipped = readText(data / "NAD" / "Deutschland.NAD");
  auto firstField = [] {
    return findItem([](const View_Area_Item *i) { return i->type == VA_FLOAT && i->number; });
  };
  auto okButton = [] {
    return findItem([](const View_Area_Item *i) { return i->type == VA_PICTURE_BUTTON && i->font == 2; });
  };
  const double before = getEc0Nad()->buildingPersistent[0][0];
  std::string title;
  int ok = withSteps({[&] {
                        title = Prop_Sheet_Window()->windowTitle().toStdString();
                        keepPicture(pxScreenImage(), "nadannexdocuments.png");
                        const Found f = firstField();
                        ASSERT_NE(f.item, nullptr);
                        EXPECT_DOUBLE_EQ(*f.item->number, before);
                        EXPECT_EQ(*f.item->activity, 1);
                        *f.item->number = 1.40;  // as typed into the field
                        clickItem(okButton(), 20, 10);
                      }},
                     [] { return annexDocumentsSheet(); });
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(title, "Anwendungsdokumente bearbeiten");
  EXPECT_EQ(readText(data / "NAD" / "Deutschland.NAD"), shipped);
  EXPECT_STREQ(currentNadName(), "Deutschland");
  EXPECT_DOUBLE_EQ(getEc0Nad()->buildingPersistent[0][0], before);
  NadParameterSet copy{};
  resetNadParameterSet(&copy);
  ASSERT_EQ(loadNadFile(1, nullptr, &copy), 1);
  EXPECT_STREQ(copy.name, "Deutschland (bearbeitet)");
  EXPECT_DOUBLE_EQ(copy.ec0.buildingPersistent[0][0], 1.40);

  // The user annex current: OK saves over its file and the new value is in force.
  setCurrentNad("Deutschland (bearbeitet)");
  selectCurrentNad();
  ok = withSteps({[&] {
                   *firstField().item->number = 1.45;
                   clickItem(okButton(), 20, 10);
                 }},
                 [] { return annexDocumentsSheet(); });
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(fs::exists(dram / "NADS" / "2.NAD"));
  EXPECT_DOUBLE_EQ(getEc0Nad()->buildingPersistent[0][0], 1.45);

  // Cancel: nothing written.
  const std::string saved = readText(dram / "NADS" / "1.NAD");
  ok = withSteps({[&] {
                   *firstField().item->number = 9.0;
                   KVTPostKey(27);
                 }},
                 [] { return annexDocumentsSheet(); });
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(readText(dram / "NADS" / "1.NAD"), saved);
  EXPECT_DOUBLE_EQ(getEc0Nad()->buildingPersistent[0][0], 1.45);
}

// The other pages of the annex: a radio button above the page shows the EC9 page over the same
// working copy; a value typed there is kept while the EC0 page is shown again and typed into,
// and OK saves both in the edited copy.
TEST_F(NadSheets, AnnexDocumentsShowEachPageOnTheWorkingCopy)
{
  auto fieldBound = [](const double *value) {
    return findItem([value](const View_Area_Item *i) { return i->type == VA_FLOAT && i->number == value; });
  };
  auto okButton = [] {
    return findItem([](const View_Area_Item *i) { return i->type == VA_PICTURE_BUTTON && i->font == 2; });
  };
  const double ec0Before = getEc0Nad()->buildingPersistent[0][0];
  double *gammaM1 = nullptr;
  const int ok = withSteps(
      {[&] {
         const Found f = findItem([](const View_Area_Item *i) { return i->type == VA_FLOAT && i->number; });
         ASSERT_NE(f.item, nullptr);
         EXPECT_DOUBLE_EQ(*f.item->number, ec0Before);  // the EC0 page first
         clickControl(annexDocumentPageButton(5));  // "EC9"
       },
       [&] {
         keepPicture(Prop_Sheet_Window()->grab(), "nadannexdocuments_ec9.png");
         const Found f = findItem([](const View_Area_Item *i) { return i->type == VA_FLOAT && i->number; });
         ASSERT_NE(f.item, nullptr);
         gammaM1 = f.item->number;  // the first field of the EC9 page lives in the working copy
         EXPECT_EQ(fieldBound(gammaM1).area, f.area);
         *gammaM1 = 1.23;
         clickControl(annexDocumentPageButton(0));
       },
       [&] {
         ASSERT_EQ(fieldBound(gammaM1).item, nullptr);  // the EC0 page again
         const Found f = findItem([](const View_Area_Item *i) { return i->type == VA_FLOAT && i->number; });
         ASSERT_NE(f.item, nullptr);
         EXPECT_DOUBLE_EQ(*f.item->number, ec0Before);
         *f.item->number = 1.40;
         clickControl(annexDocumentPageButton(5));
       },
       [&] {
         const Found f = fieldBound(gammaM1);
         ASSERT_NE(f.item, nullptr);
         EXPECT_DOUBLE_EQ(*f.item->number, 1.23);  // kept while the other page was shown
         clickItem(okButton(), 20, 10);
       }},
      [] { return annexDocumentsSheet(); });
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(annexDocumentPageButton(6), -1);
  NadParameterSet copy{};
  resetNadParameterSet(&copy);
  ASSERT_EQ(loadNadFile(1, nullptr, &copy), 1);
  EXPECT_DOUBLE_EQ(copy.ec0.buildingPersistent[0][0], 1.40);
  EXPECT_DOUBLE_EQ(copy.ec9.gammaM0, 1.23);  // the first field of the EC9 page: gamma_M0
}

TEST_F(NadSheets, FlagStripRowsAndFallback)
{
  pxScreenImage().fill(Qt::black);
  drawFlagByNumber(10, 10, 35, 28, 201, NAD_FLAG_GERMANY);
  drawFlagByNumber(40, 10, 65, 28, 201, 25);  // above 19: the strip's row 323
  const QImage strip(QString::fromStdString((kSourceNad / "EuroFlags.bmp").string()));
  ASSERT_EQ(strip.height(), 19 * 20);
  const QImage screen = pxScreenImage();
  EXPECT_EQ(screen.pixel(10 + 12, 10 + 9), strip.pixel(12, 19 * 18 + 9));
  EXPECT_EQ(screen.pixel(40 + 12, 10 + 9), strip.pixel(12, 323 + 9));
  // Without DATA nothing is drawn.
  unsetenv("DATA");
  pxScreenImage().fill(Qt::black);
  drawNadFlag(10, 10);
  EXPECT_EQ(QColor(pxScreenImage().pixel(20, 20)), QColor(Qt::black));
}

// ---- pages ---------------------------------------------------------------------------------------

namespace {

class NadPages : public NadSheets {
public:
  void SetUp() override
  {
    NadSheets::SetUp();
    ASSERT_GT(Define_Prop_Sheet(100, 100, 600, 700, 1, 0, "Seite", 40, 1), 0);
    area = Define_View_Area(110, 140, 560, 690, 0, 1);
    ASSERT_GE(area, 0);
    Set_View_Area_Back_Color(area, Nearest_RGB_Color(255, 251, 240));
    Set_Picture_Path(KOLPS_SOURCE_DIR "/data");
  }
  std::vector<View_Area_Item *> fields() const
  {
    std::vector<View_Area_Item *> list;
    for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
      if (i->type == VA_FLOAT)
        list.push_back(i);
    return list;
  }
  int labels(const char *text) const
  {
    int n = 0;
    for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
      if (i->type == VA_LABEL && i->text && std::strcmp(i->text, text) == 0)
        ++n;
    return n;
  }
  bool hasLabel(const char *text) const { return labels(text) > 0; }
  int area = -1;
};

} // namespace

TEST_F(NadPages, Ec0PageBindsEveryShownValue)
{
  NadEc0Params rec{};
  initEc0Nad(&rec);
  fillEc0FactorArea(area, &rec, 1);
  // Buildings: 5 + 6 + 6 + 5 gamma rows of two, 12 psi rows of four. Bridges: 4 x 12 rows of
  // two, 14 road and 7 foot rows of three, 31 rail rows of three less the two placeholders, alpha.
  const size_t building = 2 * (5 + 6 + 6 + 5) + 12 * 4;
  const size_t bridge = 4 * 12 * 2 + 14 * 3 + 7 * 3 + 31 * 3 - 2 + 3;
  std::vector<View_Area_Item *> f = fields();
  ASSERT_EQ(f.size(), building + bridge);
  // The first field is F,sup of "st\204ndige Lasten"; the earthquake table skips row 6.
  EXPECT_EQ(f[0]->number, &rec.buildingPersistent[0][0]);
  EXPECT_EQ(f[0]->x1, 262);
  EXPECT_EQ(f[1]->number, &rec.buildingPersistent[0][1]);
  EXPECT_EQ(f[1]->x1, 321);
  EXPECT_EQ(f[2 * 11 + 10]->number, &rec.buildingEarthquake[6][0]);
  EXPECT_EQ(f[2 * 11 + 10]->y1 - f[2 * 11 + 8]->y1, 2 * EC0_ROW_HEIGHT);  // a blank row between
  EXPECT_EQ(f[2 * 22]->number, &rec.buildingPsi[0][0]);
  EXPECT_EQ(f[2 * 22 + 3]->x1, 381);
  for (View_Area_Item *i : f)
    for (const double *bad : {&rec.bridgePersistent[11][0], &rec.railPsi[0][1], &rec.railPsi[1][1]})
      EXPECT_NE(i->number, bad);
  EXPECT_EQ(*f[0]->activity, 1);
  Scrollable_View_Area *s = View_Area_Slot(area);
  View_Area_Paint(s->scrollX, s->scrollY, s->x1, s->y1, s->x2, s->y2, s);
  keepPicture(pxScreenImage(), "nadec0page.png");

  // Closing the building section leaves only the bridge fields; shown only: inactive fields.
  *ec0SectionOpen(0) = 0;
  fillEc0FactorArea(area, &rec, 0);
  f = fields();
  EXPECT_EQ(f.size(), bridge);
  EXPECT_EQ(*f[0]->activity, 0);
  *ec0SectionOpen(0) = 1;
}

TEST_F(NadPages, Ec9AndEc6PagesFollowTheirSwitches)
{
  NadEc9Params ec9{};
  initEc9Nad(&ec9);
  buildEc9NadPage(area, &ec9, 1);
  std::vector<View_Area_Item *> f = fields();
  ASSERT_EQ(f.size(), 10u);  // three of 6.1.3, C, six connection factors
  EXPECT_EQ(f[0]->number, &ec9.gammaM0);
  EXPECT_EQ(f[3]->number, &ec9.constantC);
  EXPECT_EQ(f[9]->number, &ec9.gammaMpSer);
  EXPECT_EQ(f[0]->x1, 136);
  EXPECT_TRUE(hasLabel("Kapitel"));
  EXPECT_TRUE(hasLabel("Bolzenverbindungen"));
  // Every text of the explanation column ends inside the column (its right edge 382): the
  // heading of 6.2, wider than the column, goes on over a second line of its row, and the rows
  // below move down by that line.
  for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
    if (i->type == VA_LABEL && i->x1 >= 200) {
      EXPECT_LE(i->x1 + Text_Width_Font(i->text, i->font), 382 - 4) << i->text;
    }
  EXPECT_TRUE(hasLabel("Beanspruchbarkeit der"));
  EXPECT_TRUE(hasLabel("Querschnitte"));
  EXPECT_FALSE(hasLabel("Beanspruchbarkeit der Querschnitte"));
  EXPECT_EQ(f[3]->y1 - f[2]->y1, 3 * 18);  // gamma_M2, the heading's two lines, C

  NadEc6Params ec6{};
  initEc6Nad(&ec6);
  buildEc6NadPage(area, &ec6, 1);
  f = fields();
  ASSERT_EQ(f.size(), 4u);  // no application chosen: every row
  EXPECT_EQ(f[0]->number, &ec6.gammaMMasonry);
  EXPECT_EQ(f[3]->number, &ec6.gammaMMasonrySls);
  // The group headings beside the rows keep to the column as well: "im Grenzzustand der
  // Gebrauchstaugl." (190 pixels in the bold font) and "... der Tragf\204higkeit" (174) are wider
  // than its 172 and go on over a third line; the rows below move down by it (11 pixels each).
  for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
    if (i->type == VA_LABEL && i->x1 >= 200) {
      EXPECT_LE(i->x1 + Text_Width_Font(i->text, i->font), 382 - 4) << i->text;
    }
  EXPECT_EQ(labels("im Grenzzustand der"), 2);
  EXPECT_TRUE(hasLabel("Gebrauchstaugl."));
  EXPECT_EQ(f[0]->y1, 127 + 11);
  EXPECT_EQ(f[3]->y1 - f[2]->y1, 18 + 7 + 10);
  Scrollable_View_Area *s = View_Area_Slot(area);
  View_Area_Paint(s->scrollX, s->scrollY, s->x1, s->y1, s->x2, s->y2, s);
  keepPicture(pxScreenImage(), "nadec6page.png");

  // An application without rule strings: 100 shows the accidental and earthquake rows, any
  // other only the persistent and serviceability rows.
  const fs::path exec = root / "EXEC";
  setenv("EXEC", exec.c_str(), 1);
  writeText(exec / "plate" / "APP0100.DEF", "#NADS 5\n");
  writeText(exec / "wall" / "APP0095.DEF", "#NADS 5\n");
  for (int application : {100, 95}) {
    writeText(root / "B001.kvt", "APPLICATION " + std::to_string(application) + "\n");
    Set_CurOb_Component((root / "B001").c_str());
    resetNadDisplayOptions();
    scanAppNadDefinitions();
    buildEc6NadPage(area, &ec6, 0);
    f = fields();
    ASSERT_EQ(f.size(), application == 100 ? 4u : 2u) << application;
    EXPECT_EQ(f[1]->number, application == 100 ? &ec6.gammaMMasonryAcc : &ec6.gammaMMasonrySls);
    EXPECT_EQ(*f[0]->activity, 0);
  }
  // The section's check box closes the page.
  *ec6SectionOpen() = 0;
  buildEc6NadPage(area, &ec6, 0);
  EXPECT_TRUE(fields().empty());
  *ec6SectionOpen() = 1;
  writeText(root / "B001.kvt", "APPLICATION 0\n");
  Set_CurOb_Component((root / "B001").c_str());
  unsetenv("EXEC");
}

// ---- EC5, EC3 and EC2 pages in a small host ----------------------------------------------------------

namespace {

struct DibCall {
  std::string file;
  int v[13];
};
std::vector<DibCall> dibCalls;

int recordDib(const char *file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
              int mode, int value, int r, int g, int b)
{
  dibCalls.push_back({file, {sx1, sy1, sx2, sy2, x1, y1, x2, y2, mode, value, r, g, b}});
  return 1;
}

// The host of a page: the fixture's sheet and view area; every pass of input that reports a
// change rebuilds the page, as the sheet of an annex editor does.
class AnnexPageHost : public NadPages {
public:
  void TearDown() override
  {
    setEc5PictureDrawer(nullptr);
    unsetenv("EXEC");
    NadPages::TearDown();
  }
  View_Area_Item *item(int type, const char *text) const
  {
    for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
      if (i->type == type && i->text && std::strcmp(i->text, text) == 0)
        return i;
    return nullptr;
  }
  View_Area_Item *fieldOf(const void *value) const
  {
    for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
      if ((i->type == VA_FLOAT && i->number == value) ||
          ((i->type == VA_CHECKBOX || i->type == VA_RADIO) && i->value == value))
        return i;
    return nullptr;
  }
  std::vector<View_Area_Item *> boxesOf(const void *value) const
  {
    std::vector<View_Area_Item *> list;
    for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
      if ((i->type == VA_CHECKBOX || i->type == VA_RADIO) && i->value == value)
        list.push_back(i);
    return list;
  }
  // One click on the box of a check box or radio button (scrolled into view), one pass of input,
  // and the rebuild when it reports a change.
  int clickBox(View_Area_Item *box, const std::function<void()> &rebuild)
  {
    if (!box)
      return -1;
    Scroll_View_Area_To_Rect(area, box->x1 - 20, box->y1 - 12, box->x1 + 40, box->y1 + 12);
    Update_View_Area(area);
    int x = 0, y = 0, sx = 0, sy = 0;
    View_Area_Screen_Position(area, &x, &y);
    Inquire_View_Area_Scroll(area, &sx, &sy);
    KVTPostMouse(KVT_LEFT_DOWN, x + box->x1 - sx - 14, y + box->y1 - sy - 4);
    KVTPostMouse(KVT_LEFT_UP, x + box->x1 - sx - 14, y + box->y1 - sy - 4);
    const int changed = Edit_View_Area(area);
    if (changed)
      rebuild();
    return changed;
  }
  void typeInto(View_Area_Item *field, const char *text, const std::function<void()> &rebuild)
  {
    ASSERT_NE(field, nullptr);
    Scroll_View_Area_To_Rect(area, field->x1 - 10, field->y1 - 14, field->x1 + 60, field->y1 + 6);
    Update_View_Area(area);
    int x = 0, y = 0, sx = 0, sy = 0;
    View_Area_Screen_Position(area, &x, &y);
    Inquire_View_Area_Scroll(area, &sx, &sy);
    KVTPostMouse(KVT_LEFT_DOWN, x + field->x1 - sx + 4, y + field->y1 - sy - 4);
    KVTPostMouse(KVT_LEFT_UP, x + field->x1 - sx + 4, y + field->y1 - sy - 4);
    std::vector<int> keys;
    for (const char *p = text; *p; ++p)
      keys.push_back(static_cast<unsigned char>(*p));
    keys.push_back(13);
    // Keys waiting at the click are dropped: they are typed again until the field holds the
    // number; Enter then opens the next field of the chain, which Esc leaves unchanged.
    const double typed = std::atof(text);
    const double *target = field->number;
    int step = 0;
    KVTSetIdleScript([&step, keys, typed, target] {
      if (step++ % 10 != 0)
        return;
      if (*target == typed)
        KVTPostKey(27);
      else
        for (int k : keys)
          KVTPostKey(k);
    });
    if (Edit_View_Area(area))
      rebuild();
    KVTSetIdleScript({});
    KVTClearInput();
  }
  void save(const char *file, int scrollY = 0)
  {
    Scrollable_View_Area *s = View_Area_Slot(area);
    int w = 0, h = 0;
    View_Area_Content_Size(area, &w, &h);
    const int viewHeight = s->y2 - s->y1;
    Set_View_Area_Scroll(area, 0, h > viewHeight ? double(scrollY) / (h - viewHeight) : 0);
    Update_View_Area(area);
    View_Area_Paint(s->scrollX, s->scrollY, s->x1, s->y1, s->x2, s->y2, s);
    keepPicture(pxScreenImage(), file);
  }
  // Application definitions in a temporary EXEC, read anew; then the display filtered for n.
  void useApplication(int n, const std::string &nads)
  {
    char name[16];
    std::snprintf(name, sizeof name, "APP%04d.DEF", n);
    writeText(root / "EXEC" / "app" / name, "#NADS " + nads + "\n");
    setenv("EXEC", (root / "EXEC").c_str(), 1);
    resetNadDisplayOptions();
    scanAppNadDefinitions();
    setNadDisplayApplication(n);
  }
};

} // namespace

TEST_F(AnnexPageHost, Ec5PageSectionsFieldsAndKcrSwitch)
{
  NadEc5Params rec{};
  initEc5Nad(&rec);
  setNadDisplayApplication(0);
  const auto rebuild = [&] { buildEc5NadPage(area, &rec, 1); };
  rebuild();
  // Position 0: the line of the frame programs at (6, 20), the first section 25 lower.
  View_Area_Item *note = item(VA_LABEL, "Parameter f\201r alle orvo-Stabwerksprogramme");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->x1, 6);
  EXPECT_EQ(note->y1, 20);
  View_Area_Item *first = item(VA_CHECKBOX, "Materialsicherheitsbeiwerte");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x1, 26);
  EXPECT_EQ(first->y1, 45);
  EXPECT_EQ(fieldOf(&rec.gammaMSolid)->y1, 45 + 49);
  EXPECT_EQ(fieldOf(&rec.kmod[4][2])->x1, 94 + 54 * 2);
  EXPECT_EQ(fieldOf(&rec.kmod[4][2])->y1, 45 + 263 + 86 + 18 * 4);
  save("nadec5page.png");
  save("nadec5page_2.png", 560);
  save("nadec5page_3.png", 1100);

  // Closed sections take 25 pixels: the annex table heading follows the eight closed ones.
  for (int p : {0, 1, 2, 3, 4, 5, 6, 8})
    *ec5SectionOpen(p) = 0;
  rebuild();
  const int Y = 45 + 8 * 25;
  ASSERT_NE(item(VA_CHECKBOX, "EN 1995-1-1 (Eurocode 5, Grundnorm)"), nullptr);
  EXPECT_EQ(item(VA_CHECKBOX, "EN 1995-1-1 (Eurocode 5, Grundnorm)")->y1, Y + 15);
  // Without national rules the table ends with the two k_cr rows.
  EXPECT_EQ(fieldOf(&rec.kcrSolid)->y1, Y + 383);
  EXPECT_EQ(fieldOf(&rec.kcrOther)->y1, Y + 401);
  EXPECT_EQ(fieldOf(&rec.gammaMSteelInConnections), nullptr);
  save("nadec5table.png", 200);

  // National rules: the k_cr check box sets the rule (2 on, 1 off) through its callback.
  setEc5NationalRules(&rec, 1);
  rebuild();
  ASSERT_NE(fieldOf(&rec.gammaMGypsum), nullptr);
  save("nadec5table_de.png", 520);
  View_Area_Item *kcr = item(VA_CHECKBOX, "k");
  ASSERT_NE(kcr, nullptr);
  EXPECT_EQ(*kcr->value, 0);
  EXPECT_EQ(clickBox(kcr, rebuild), 1);
  EXPECT_EQ(rec.kcrRule, 2);
  EXPECT_EQ(*item(VA_CHECKBOX, "k")->value, 1);
  EXPECT_EQ(onEc5KcrRuleChanged(0), 1);
  EXPECT_EQ(rec.kcrRule, 1);
  EXPECT_EQ(onEc5KcrRuleChanged(1), 2);
  // With rule 2 at the build the Rissfaktor fields are inactive, the others not.
  *ec5SectionOpen(5) = 1;
  rebuild();
  EXPECT_EQ(*fieldOf(&rec.kcrSolid)->activity, 0);
  EXPECT_EQ(*fieldOf(&rec.kcrOther)->activity, 0);
  EXPECT_EQ(*fieldOf(&rec.gammaMSolid)->activity, 1);
  rec.kcrRule = 1;
  rebuild();
  EXPECT_EQ(*fieldOf(&rec.kcrSolid)->activity, 1);
  // A typed value is in the record at once; shown only, nothing is active.
  typeInto(fieldOf(&rec.gammaMGypsum), "1.45", rebuild);
  EXPECT_DOUBLE_EQ(rec.gammaMGypsum, 1.45);
  buildEc5NadPage(area, &rec, 0);
  EXPECT_EQ(*fieldOf(&rec.gammaMSolid)->activity, 0);
  EXPECT_EQ(*fieldOf(&rec.useNA20)->activity, 0);
  for (int p = 0; p < 9; ++p)
    *ec5SectionOpen(p) = 1;

  // Application 74: only the annex table, no line of the frame programs.
  useApplication(74, "5");
  rebuild();
  EXPECT_EQ(item(VA_LABEL, "Parameter f\201r alle orvo-Stabwerksprogramme"), nullptr);
  EXPECT_EQ(item(VA_CHECKBOX, "Materialsicherheitsbeiwerte"), nullptr);
  EXPECT_EQ(item(VA_CHECKBOX, "EN 1995-1-1 (Eurocode 5, Grundnorm)")->y1, 20 + 15);
}

TEST_F(AnnexPageHost, Ec5PicturesAreCutOutsOfOneStrip)
{
  setEc5PictureDrawer(recordDib);
  dibCalls.clear();
  for (int datum : {1, 9, 0, 10})
    drawEc5NadPicture(30, 40, 500, 500, reinterpret_cast<void *>(intptr_t(datum)));
  ASSERT_EQ(dibCalls.size(), 2u);
  EXPECT_EQ(dibCalls[0].file, "NAD/EC5ZemraNads.bmp");
  const std::vector<int> first(dibCalls[0].v, dibCalls[0].v + 13);
  EXPECT_EQ(first, (std::vector<int>{0, 0, 368, 130, 30, 40, 30 + 368, 40 + 130, 201, -1, 255, 251, 240}));
  const std::vector<int> last(dibCalls[1].v, dibCalls[1].v + 4);
  EXPECT_EQ(last, (std::vector<int>{0, 940, 376, 1049}));
}

TEST_F(AnnexPageHost, Ec3PagesSectionsAndActivity)
{
  NadEc3Params rec{};
  initEc3Nad(&rec);
  setNadDisplayApplication(0);
  const auto rebuild = [&] { buildEc3NadPages(area, &rec, 1); };
  rebuild();
  // EN 1993-1-1 and -1-8 open, the other four closed (only their check boxes).
  EXPECT_NE(fieldOf(&rec.part1.gammaM0), nullptr);
  EXPECT_NE(fieldOf(&rec.part8.gammaM3), nullptr);
  for (const void *closed : {static_cast<const void *>(&rec.part1.gammaMFire),
                             static_cast<const void *>(&rec.part8.eta),
                             static_cast<const void *>(&rec.part8.gammaMfTolerantLow),
                             static_cast<const void *>(&rec.part8.gammaMSerCrane)})
    EXPECT_EQ(fieldOf(closed), nullptr);
  for (const char *title : {"EN 1993-1-2 (Eurocode 3, Brandfall)",
                            "EN 1993-1-5 (Eurocode 3, Plattenbeulen)",
                            "EN 1993-1-9 (Eurocode 3, Erm\201dung)",
                            "EN 1993-6 (Eurocode 3, Kranbahnen)"})
    EXPECT_NE(item(VA_CHECKBOX, title), nullptr) << title;
  save("nadec3page.png");
  save("nadec3page_2.png", 520);

  // k_c: from the table (radio 1) the field is inactive; given (radio 0) it is active; with a
  // given factor f the radios and the field are inactive and f is active.
  EXPECT_EQ(*fieldOf(&rec.part1.kcValue)->activity, 0);
  EXPECT_EQ(*fieldOf(&rec.part1.fValue)->activity, 0);
  std::vector<View_Area_Item *> radios = boxesOf(&rec.part1.kcFromTable);
  ASSERT_EQ(radios.size(), 2u);
  EXPECT_EQ(clickBox(radios[1], rebuild), 1);
  EXPECT_EQ(rec.part1.kcFromTable, 0);
  EXPECT_EQ(*fieldOf(&rec.part1.kcValue)->activity, 1);
  EXPECT_EQ(clickBox(item(VA_CHECKBOX, "Faktor f vorgeben"), rebuild), 1);
  EXPECT_EQ(rec.part1.fGiven, 1);
  EXPECT_EQ(*fieldOf(&rec.part1.kcValue)->activity, 0);
  for (View_Area_Item *r : boxesOf(&rec.part1.kcFromTable))
    EXPECT_EQ(*r->activity, 0);
  EXPECT_EQ(*fieldOf(&rec.part1.fValue)->activity, 1);

  // Opening a closed section through its check box.
  EXPECT_EQ(clickBox(item(VA_CHECKBOX, "EN 1993-1-2 (Eurocode 3, Brandfall)"), rebuild), 1);
  EXPECT_NE(fieldOf(&rec.part1.gammaMFire), nullptr);
  for (int section : {3, 4, 5})
    *ec3SectionOpen(section) = 1;
  rebuild();
  save("nadec3page_3.png", 700);
  for (int section : {1, 3, 4, 5})
    *ec3SectionOpen(section) = 0;

  // EN 1993-1-8 needs the positions 0, 2 and 3 on the page.
  useApplication(150, "5");  // 0, 1, 2, 3
  rebuild();
  EXPECT_NE(fieldOf(&rec.part8.gammaM3), nullptr);
  useApplication(151, "5");  // 0, 1, 4, 5
  rebuild();
  EXPECT_EQ(fieldOf(&rec.part8.gammaM3), nullptr);
  EXPECT_NE(fieldOf(&rec.part1.gammaM2Acc), nullptr);

  // The rows return y + height, y + 2 for a height of 1 and y for 0.
  for (auto row : {addEc3_1TableRow, addEc3_8TableRow}) {
    EXPECT_EQ(row(area, 100, 18, "", "", "", 4096), 118);
    EXPECT_EQ(row(area, 100, 1, "", "", "", 4096), 102);
    EXPECT_EQ(row(area, 100, 0, "", "", "", 4096), 100);
  }
}

TEST_F(AnnexPageHost, Ec2PageSectionsFormSwitchesAndFields)
{
  NadEc2Params rec{};
  initEc2Nad(&rec);
  setNadDisplayApplication(0);
  const auto rebuild = [&] { buildEc2NadPage(area, &rec, 1); };
  rebuild();
  save("nadec2page.png");
  save("nadec2page_2.png", 1500);
  save("nadec2page_3.png", 2300);
  // The fire section starts closed: its check box without its rows; ticked, its rows show.
  View_Area_Item *fire = item(VA_CHECKBOX, "EN 1992-1-2 (Eurocode 2, Brandfall)");
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fieldOf(&rec.gammaMFi), nullptr);
  EXPECT_EQ(fieldOf(&rec.kHsc), nullptr);
  EXPECT_EQ(clickBox(fire, rebuild), 1);
  ASSERT_NE(fieldOf(&rec.kHsc), nullptr);
  EXPECT_EQ(*fieldOf(&rec.kHsc)->activity, 1);
  EXPECT_EQ(*fieldOf(&rec.gammaMFi)->activity, 0);  // fixed at 1.0 by the record check
  save("nadec2fire.png", fieldOf(&rec.gammaMFi)->y1 - 80);
  *ec2SectionOpen(1) = 0;
  rebuild();

  // The torsion radios show the shear row's switch and are never active.
  std::vector<View_Area_Item *> nu = boxesOf(&rec.nuVForm);
  ASSERT_EQ(nu.size(), 4u);
  EXPECT_EQ(*nu[0]->activity, 1);
  EXPECT_EQ(*nu[2]->activity, 0);
  EXPECT_EQ(*nu[3]->activity, 0);

  // A form switch: the radio on "= Funktion von x" stores 2, the one on the field's line 1; that
  // line reads "mit x =" while the formula form is chosen, "=" with the value itself.
  std::vector<View_Area_Item *> lambda = boxesOf(&rec.lambdaLimForm);
  ASSERT_EQ(lambda.size(), 2u);
  EXPECT_EQ(lambda[0]->aux, 2);
  EXPECT_EQ(lambda[1]->aux, 1);
  EXPECT_STREQ(lambda[1]->text, "mit x =");
  EXPECT_EQ(fieldOf(&rec.lambdaLim)->y1, lambda[1]->y1);
  EXPECT_EQ(clickBox(lambda[1], rebuild), 1);
  EXPECT_EQ(rec.lambdaLimForm, 1);
  EXPECT_STREQ(boxesOf(&rec.lambdaLimForm)[1]->text, "=");
  EXPECT_EQ(clickBox(boxesOf(&rec.lambdaLimForm)[0], rebuild), 1);
  EXPECT_EQ(rec.lambdaLimForm, 2);
  // A typed value is in the record at once; no range is set.
  typeInto(fieldOf(&rec.lambdaLim), "250", rebuild);
  EXPECT_DOUBLE_EQ(rec.lambdaLim, 250);
  EXPECT_DOUBLE_EQ(rec.gammaCE, 1.2);  // the next field of the chain is left as it was

  // Shown only: every field and radio inactive.
  buildEc2NadPage(area, &rec, 0);
  for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
    if (i->type == VA_FLOAT || i->type == VA_RADIO) {
      EXPECT_EQ(*i->activity, 0);
    }

  // The row 6.2.2(1) needs the positions 10 and 30; the fire section position 27.
  const struct {
    int application;
    bool shear, shearWithBuilding, fireSection;
  } cases[] = {{104, true, true, false}, {114, true, false, false}, {94, false, false, false},
               {32, true, true, true}};
  for (const auto &c : cases) {
    useApplication(c.application, "5");
    rebuild();
    EXPECT_EQ(fieldOf(&rec.nuV) != nullptr, c.shear) << c.application;
    EXPECT_EQ(fieldOf(&rec.cRdC) != nullptr, c.shearWithBuilding) << c.application;
    EXPECT_EQ(item(VA_CHECKBOX, "EN 1992-1-2 (Eurocode 2, Brandfall)") != nullptr, c.fireSection)
        << c.application;
  }

  // addEc2TableRow: y + height; shading only with a height.
  auto rects = [this] {
    int n = 0;
    for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
      n += i->type == VA_RECT;
    return n;
  };
  Clear_View_Area(area);
  EXPECT_EQ(addEc2TableRow(area, 50, 0, "6.2.2", "", "Querkraft", 4096), 50);
  EXPECT_EQ(rects(), 0);
  EXPECT_EQ(addEc2TableRow(area, 50, 18, "6.2.2", "", "Querkraft", 4096), 68);
  EXPECT_EQ(rects(), 2);
}
