// Annex pages of the property sheets; see nadpages.h.
#include "nad/nadpages.h"

#include "nad/naddisplay.h"
#include "nad/nadec0labels.h"
#include "nad/nadprint.h"

#include "mutools/viewarea.h"
#include "platform/orvowin/px/pxgraf.h"

#include "kvtlib/kvtwin.h"

#include <cstdint>
#include <cstdio>

namespace {

struct PageColours {
  int black, grey, lightRow, heading, bar;
};

// Colours of the pages, fetched on the first build.
const PageColours &colours()
{
  static PageColours c;
  static bool fetched = false;
  if (!fetched) {
    c.black = Nearest_RGB_Color(0, 0, 0);
    c.grey = Nearest_RGB_Color(130, 130, 130);
    c.lightRow = Nearest_RGB_Color(234, 255, 251);
    c.heading = Nearest_RGB_Color(205, 254, 244);
    c.bar = Nearest_RGB_Color(83, 217, 190);
    fetched = true;
  }
  return c;
}

enum { FONT_NORMAL = 4096, FONT_BOLD = 4098, FONT_TITLE = 0x11000 };

// Activity of every field of the page being built (1 editable, 0 shown only).
int fieldsActive = 1;

Ec0PageRow row(const char *label, double *v0, double *v1 = nullptr, double *v2 = nullptr,
               double *v3 = nullptr, const char *category = "")
{
  Ec0PageRow r;
  r.label = label ? label : "";
  r.category = category ? category : "";
  r.values[0] = v0;
  r.values[1] = v1;
  r.values[2] = v2;
  r.values[3] = v3;
  return r;
}

Ec0PageRow blank()
{
  return row("", nullptr);
}

// Titles of the four partial-factor tables.
const char *const kSituationTitles[4] = {
    "St\204ndige und vor\201bergehende Bemessungssituation",
    "Au\341ergew\224hnliche Bemessungssituation", "Erdbebenbemessungssituation",
    "Gebrauchstauglichkeits- und Erm\201dungsnachweise"};

Ec0PageTable gammaTable(int situation, double (*rows)[2], const char *const *labels,
                        const std::vector<int> &shown)
{
  Ec0PageTable t;
  t.title = kSituationTitles[situation];
  t.leftHeading = "Teilsicherheitsbeiwerte f\201r Einwirkungen";
  t.columns = {262, 321};
  t.headings = {"\u03b3F,sup", "\u03b3F,inf"};
  t.format = "%5.2f";
  for (int i : shown)
    t.rows.push_back(i < 0 ? blank() : row(labels[i], &rows[i][0], &rows[i][1]));
  return t;
}

Ec0PageTable psiTable(const char *title, double (*rows)[3], const char *const *labels, int count)
{
  Ec0PageTable t;
  t.title = title;
  t.leftHeading = "Einwirkung";
  t.columns = {231, 281, 331};
  t.headings = {"\u03c80", "\u03c81", "\u03c82"};
  t.format = "%4.2f";
  for (int i = 0; i < count; ++i)
    t.rows.push_back(row(ec0PlainLabel(labels[i]).c_str(), &rows[i][0], &rows[i][1], &rows[i][2]));
  return t;
}

// Bridge rows 1-11 and 13 ("Bauausf\201hrung" is not shown; a blank row stands before row 13).
const std::vector<int> kBridgeShown = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, 12};

} // namespace

int Ec0PagePicture::height() const
{
  int h = 0;
  for (const Ec0PageTable &t : tables)
    h += t.height();
  return h;
}

std::vector<Ec0PagePicture> ec0BuildingPictures(NadEc0Params *r)
{
  Ec0PagePicture p;
  p.file = "NAD/NAD-Kbws.bmp";
  p.tables.push_back(gammaTable(0, r->buildingPersistent, kBuildingActions,
                                {0, 1, 2, 3, 4}));
  p.tables.push_back(gammaTable(1, r->buildingAccidental, kBuildingActions,
                                {0, 1, 2, 3, 4, 5}));
  p.tables.push_back(gammaTable(2, r->buildingEarthquake, kBuildingActions,
                                {0, 1, 2, 3, 4, -1, 6}));
  p.tables.push_back(gammaTable(3, r->buildingServiceability, kBuildingActions,
                                {0, 1, 2, 3, 4}));
  Ec0PageTable psi;
  psi.title = "Kombinationsbeiwerte";
  psi.leftHeading = "Einwirkung";
  psi.columns = {231, 281, 331, 381};
  psi.headings = {"\u03c80", "\u03c81", "\u03c82", "\u03c82E"};
  psi.format = "%4.2f";
  for (int i = 0; i < 12; ++i) {
    double *v = r->buildingPsi[i];
    psi.rows.push_back(row(kBuildingCombinations[i][0], &v[0], &v[1], &v[2], &v[3],
                           kBuildingCombinations[i][1]));
    if (i == 2 || i == 5)
      psi.rows.push_back(blank());
  }
  p.tables.push_back(psi);
  return {p};
}

std::vector<Ec0PagePicture> ec0BridgePictures(NadEc0Params *r)
{
  std::vector<Ec0PagePicture> list;
  const char *const files[4] = {"NAD/NAD_bridge_str_b.bmp", "NAD/NAD_bridge_ausser.bmp",
                                "NAD/NAD_bridge_erdbeben.bmp", "NAD/NAD_bridge_gebrauch.bmp"};
  double (*groups[4])[2] = {r->bridgePersistent, r->bridgeAccidental, r->bridgeEarthquake,
                            r->bridgeServiceability};
  for (int g = 0; g < 4; ++g) {
    Ec0PagePicture p;
    p.file = files[g];
    p.tables.push_back(gammaTable(g, groups[g], kBridgeActions, kBridgeShown));
    list.push_back(p);
  }
  Ec0PagePicture road;
  road.file = "NAD/NAD_bridge_str_psi.bmp";
  road.tables.push_back(psiTable("Kombinationsbeiwerte Stra\341enbr\201cken", r->roadPsi,
                                 kRoadRows, 14));
  list.push_back(road);
  Ec0PagePicture foot;
  foot.file = "NAD/NAD_bridge_fuss_psi.bmp";
  foot.tables.push_back(psiTable("Kombinationsbeiwerte Fu\341g\204ngerbr\201cken", r->footPsi,
                                 kFootRows, 7));
  list.push_back(foot);
  Ec0PagePicture rail;
  rail.file = "NAD/NAD_bridge_bahn_psi.bmp";
  Ec0PageTable t = psiTable("Kombinationsbeiwerte Eisenbahnbr\201cken", r->railPsi, kRailRows, 31);
  // psi1 of rows 1 and 2 is the placeholder "a" of the note: no field there.
  t.rows[0].values[1] = nullptr;
  t.rows[1].values[1] = nullptr;
  t.rows.insert(t.rows.begin() + 26, row("Instandhaltung f\201r Dienstgehwege", nullptr));
  t.rows.insert(t.rows.begin() + 9, row("\232berschreitung der Verkehrslasten", nullptr));
  rail.tables.push_back(t);
  Ec0PageTable alpha;
  alpha.title = "Anmerkung a: Wert von \270" "1 f\201r LM 71, SW/0 und Erddruck";
  alpha.leftHeading = "Belastung";
  alpha.columns = {281};
  alpha.headings = {"a"};
  alpha.format = "%4.2f";
  alpha.rows = {row("wenn nur 1 Gleis belastet wird", &r->railAlpha[0]),
                row("wenn 2 Gleise gleichzeitig belastet werden", &r->railAlpha[1]),
                row("wenn 3 oder mehrere Gleise belastet werden", &r->railAlpha[2])};
  rail.tables.push_back(alpha);
  list.push_back(rail);
  return list;
}

int *ec0SectionOpen(int section)
{
  static int open[2] = {1, 1};
  return &open[section == 0 ? 0 : 1];
}

namespace {

struct Ec0PageState {
  int area = -1;
  NadEc0Params *rec = nullptr;
  int editable = 0;
};
Ec0PageState ec0Page;

void rebuildEc0Page(int)
{
  fillEc0FactorArea(ec0Page.area, ec0Page.rec, ec0Page.editable);
}

// One section bar with its check box; returns the y below it.
int sectionBar(int area, int y, const char *title, int section)
{
  Add_Rect_to_View_Area(area, 10, y, 350, y + 20, colours().bar);
  static int always = 1;
  Add_Checkbox_to_View_Area(area, 36, y + 15, title, FONT_BOLD, colours().black,
                            ec0SectionOpen(section), &always);
  Set_View_Area_Item_Callback(area, rebuildEc0Page);
  return y + 26;
}

// A picture with the fields of its tables laid over it; returns the y below it.
int placePicture(int area, int y, const Ec0PagePicture &p)
{
  // The pictures have the page colour as background: it is their transparent colour.
  Add_Picture_to_View_Area(area, p.file, 0, y, EC0_PICTURE_WIDTH - 1, y + p.height() - 1,
                           Nearest_RGB_Color(255, 251, 240));
  int top = y;
  for (const Ec0PageTable &t : p.tables) {
    int base = top + EC0_TITLE_HEIGHT + 15;
    for (const Ec0PageRow &r : t.rows) {
      for (size_t c = 0; c < t.columns.size() && c < 4; ++c)
        if (r.values[c])
          Add_Float_to_View_Area(area, t.columns[c], base, r.values[c], t.format, FONT_NORMAL,
                                 colours().black, &fieldsActive);
      base += EC0_ROW_HEIGHT;
    }
    top += t.height();
  }
  return y + p.height() + 6;
}

} // namespace

void fillEc0FactorArea(int area, NadEc0Params *rec, int editable)
{
  if (!rec || !View_Area_Slot(area))
    return;
  ec0Page.area = area;
  ec0Page.rec = rec;
  ec0Page.editable = editable;
  fieldsActive = editable ? 1 : 0;
  Clear_View_Area(area);
  int y = 5;
  if (isAnnexPartShown(0, 0)) {
    y = sectionBar(area, y, "Faktoren f\201r den Hochbau", 0);
    if (*ec0SectionOpen(0))
      for (const Ec0PagePicture &p : ec0BuildingPictures(rec))
        y = placePicture(area, y, p);
  }
  if (isAnnexPartShown(0, 1)) {
    y = sectionBar(area, y, "Faktoren f\201r den Br\201ckenbau", 1);
    if (*ec0SectionOpen(1))
      for (const Ec0PagePicture &p : ec0BridgePictures(rec))
        y = placePicture(area, y, p);
  }
  Update_View_Area(area);
}

// ---- EC9 and EC6 ---------------------------------------------------------------------------------

namespace {

int annexTableRow(int area, int y, int height, const char *chapter, const char *parameter,
                  const char *explanation, int font)
{
  const PageColours &c = colours();
  if (height != 0) {
    Add_Rect_to_View_Area(area, 4, y - 5, 56, y + height, c.lightRow);
    Add_Rect_to_View_Area(area, 200, y - 5, 382, y + height, c.lightRow);
  }
  if (chapter && *chapter)
    Add_Label_to_View_Area(area, 10, y, chapter, font, c.black, 0);
  if (parameter && *parameter)
    Add_Label_to_View_Area(area, 67, y, parameter, font, c.black, 0);
  if (explanation && *explanation)
    Add_Label_to_View_Area(area, 206, y, explanation, font, c.black, 0);
  return y + height;
}

// The shaded title row "Kapitel", "Parameter", "Erl\204uterung" with its black line below.
void columnTitles(int area, int y, int height)
{
  const PageColours &c = colours();
  Add_Rect_to_View_Area(area, 4, y - height + 4, 56, y + 4, c.heading);
  Add_Rect_to_View_Area(area, 62, y - height + 4, 194, y + 4, c.heading);
  Add_Rect_to_View_Area(area, 200, y - height + 4, 382, y + 4, c.heading);
  Add_Label_to_View_Area(area, 10, y, "Kapitel", FONT_TITLE, c.black, 0);
  Add_Label_to_View_Area(area, 67, y, "Parameter", FONT_TITLE, c.black, 0);
  Add_Label_to_View_Area(area, 206, y, "Erl\204uterung", FONT_TITLE, c.black, 0);
  Add_Line_to_View_Area(area, 4, y + 6, 382, y + 6, c.black);
}

// gamma with its subscript at (x, y), the subscript 8 pixels right and 2 pixels lower.
void gammaLabel(int area, int x, int y, const char *subscript)
{
  Add_Label_to_View_Area(area, x, y, "\300", FONT_NORMAL, colours().black, 0);
  Add_Label_to_View_Area(area, x + 8, y + 2, subscript, FONT_BOLD, colours().black, 0);
}

} // namespace

int addEc9TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                   const char *explanation, int font)
{
  return annexTableRow(area, y, height, chapter, parameter, explanation, font);
}

int addEc6TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                   const char *explanation, int font)
{
  return annexTableRow(area, y, height, chapter, parameter, explanation, font);
}

void buildEc9NadPage(int area, NadEc9Params *rec, int editable)
{
  if (!rec || !View_Area_Slot(area))
    return;
  static int active = 1;
  active = editable ? 1 : 0;
  int shown[3];
  selectEc9Sections(shown);
  Clear_View_Area(area);
  columnTitles(area, 30, 20);
  const int black = colours().black;
  int y = 54;
  auto value = [&](const char *explanation, const char *subscript, double *v) {
    gammaLabel(area, 67, y, subscript);
    Add_Float_to_View_Area(area, 136, y, v, "%5.2f", FONT_NORMAL, black, &active);
    y = addEc9TableRow(area, y, 18, "", "", explanation, FONT_BOLD);
  };
  y = addEc9TableRow(area, y, 18, "6.1.3", "", "Teilsicherheitsbeiwerte", FONT_NORMAL);
  if (shown[0]) {
    y = addEc9TableRow(area, y, 18, "(1)", "", "Teilsicherheitsbeiwerte f\201r", FONT_BOLD);
    y = addEc9TableRow(area, y, 18, "", "", "Querschnitte / Bauteile", FONT_BOLD);
    char sub[8];
    std::snprintf(sub, sizeof sub, "M%d", 0);
    value("Querschnittsversagen", sub, &rec->gammaM0);
    std::snprintf(sub, sizeof sub, "M%d", 1);
    value("Stabilit\204tsversagen", sub, &rec->gammaM1);
    if (shown[1]) {
      std::snprintf(sub, sizeof sub, "M%d", 2);
      value("Bruchversagen infolge Zug", sub, &rec->gammaM2);
    }
  }
  y = addEc9TableRow(area, y, 18, "6.2", "", "Beanspruchbarkeit der Querschnitte", FONT_NORMAL);
  Add_Label_to_View_Area(area, 67, y, "C", FONT_NORMAL, black, 0);
  Add_Float_to_View_Area(area, 136, y, &rec->constantC, "%5.2f", FONT_NORMAL, black, &active);
  y = addEc9TableRow(area, y, 18, "(5)", "", "Konstante C, Gleichnung 6.15", FONT_BOLD);
  if (shown[0] && shown[2]) {
    y = addEc9TableRow(area, y, 18, "8", "", "Bemessung von Anschl\201ssen", FONT_NORMAL);
    y = addEc9TableRow(area, y, 18, "8.1.1", "", "Einf\201hrung", FONT_NORMAL);
    y = addEc9TableRow(area, y, 18, "(2)", "", "Teilsicherheitsbeiwerte f\201r", FONT_BOLD);
    y = addEc9TableRow(area, y, 18, "", "", "Anschl\201sse", FONT_BOLD);
    value("Bolzenverbindungen", "Mp", &rec->gammaMp);
    value("Schwei\341verbindungen", "Mw", &rec->gammaMw);
    value("Gleitwiderstand im GZ d. Gebrauchst.", "Ms,ser", &rec->gammaMsSer);
    value("Gleitwiderstand im GZ d. Tragf.", "Ms,ult", &rec->gammaMsUlt);
    value("Geklebte Verbindungen", "Ma", &rec->gammaMa);
    value("Bolzen im GZ d. Gebrauchst.", "Mp,ser", &rec->gammaMpSer);
  }
  Update_View_Area(area);
}

int *ec6SectionOpen(void)
{
  static int open = 1;
  return &open;
}

namespace {

struct Ec6PageState {
  int area = -1;
  NadEc6Params *rec = nullptr;
  int editable = 0;
};
Ec6PageState ec6Page;

void rebuildEc6Page(int)
{
  buildEc6NadPage(ec6Page.area, ec6Page.rec, ec6Page.editable);
}

} // namespace

void buildEc6NadPage(int area, NadEc6Params *rec, int editable)
{
  if (!rec || !View_Area_Slot(area))
    return;
  ec6Page = {area, rec, editable};
  static int active = 1;
  active = editable ? 1 : 0;
  int shown[2];
  selectEc6Sections(shown);
  const PageColours &c = colours();
  Clear_View_Area(area);
  Add_Rect_to_View_Area(area, 4, 7, 382, 26, c.bar);
  static int always = 1;
  Add_Checkbox_to_View_Area(area, 26, 20, "EN 1996-1-1 (Eurocode 6)", FONT_BOLD, c.black,
                            ec6SectionOpen(), &always);
  Set_View_Area_Item_Callback(area, rebuildEc6Page);
  if (*ec6SectionOpen()) {
    addEc6TableRow(area, 39, 11, "", "", "", FONT_NORMAL);
    columnTitles(area, 50, 30);
    if (shown[0]) {
      addEc6TableRow(area, 80, 23, "2.4.3", "", "", FONT_NORMAL);
      Add_Label_to_View_Area(area, 206, 75, "Materialsicherheitsbeiwerte", FONT_BOLD, c.black, 0);
      Add_Label_to_View_Area(area, 206, 86, "im Grenzzustand der Tragf\204higkeit", FONT_BOLD,
                             c.black, 0);
      addEc6TableRow(area, 103, 24, "(1)", "", "", FONT_NORMAL);
      gammaLabel(area, 127, 103, "M");
      Add_Label_to_View_Area(area, 206, 109, "Bemessungssituation:", FONT_BOLD, c.black, 0);
      Add_Line_to_View_Area(area, 67, 110, 186, 110, c.grey);
      int y = 127;
      auto situation = [&](const char *text, double *v) {
        Add_Float_to_View_Area(area, 106, y, v, "%5.2f", FONT_NORMAL, c.black, &active);
        y = addEc6TableRow(area, y, 18, "", "", text, FONT_BOLD);
      };
      situation("st\204ndig und vor\201bergehend", &rec->gammaMMasonry);
      if (shown[1]) {
        situation("au\341ergew\224hnlich", &rec->gammaMMasonryAcc);
        situation("Erdbeben", &rec->gammaMMasonryQuake);
      }
      y = addEc6TableRow(area, y, 7, "", "", "", FONT_NORMAL) + 10;
      const int sls = y;
      y = addEc6TableRow(area, sls, 23, "2.4.4", "", "", FONT_NORMAL);
      Add_Label_to_View_Area(area, 206, sls - 5, "Materialsicherheitsbeiwert", FONT_BOLD, c.black,
                             0);
      Add_Label_to_View_Area(area, 206, sls + 6, "im Grenzzustand der Gebrauchstaugl.", FONT_BOLD,
                             c.black, 0);
      gammaLabel(area, 67, sls, "M");
      Add_Float_to_View_Area(area, 106, sls, &rec->gammaMMasonrySls, "%5.2f", FONT_NORMAL,
                             c.black, &active);
      addEc6TableRow(area, y, 7, "", "", "", FONT_NORMAL);
    }
  }
  Update_View_Area(area);
}

// ---- EC5, EC3 and EC2 pages -----------------------------------------------------------------------

namespace {

enum { FONT_PICTURE_LINE = 0x41006, FONT_PAGE_NOTE = 0x21004 };

// Section check boxes are always active.
int alwaysActive = 1;

int inactiveGrey()
{
  static const int grey = Nearest_RGB_Color(192, 192, 192);
  return grey;
}

// A section heading: the bar in the heading colour from barTop to barBottom and the section's
// check box at (26, boxY), bound to its open switch; a click on it rebuilds the page.
void sectionHeading(int area, int barTop, int barBottom, int boxY, const char *title, int *open,
                    VIEW_AREA_ITEM_CALLBACK rebuild)
{
  Add_Rect_to_View_Area(area, 4, barTop, 382, barBottom, colours().heading);
  Add_Checkbox_to_View_Area(area, 26, boxY, title, FONT_TITLE, colours().black, open, &alwaysActive);
  if (rebuild)
    Set_View_Area_Item_Callback(area, rebuild);
}

// A symbol with its lowered subscript right after it (the subscript 2 pixels lower).
void symbolLabel(int area, int x, int y, const char *symbol, const char *subscript, int colour)
{
  Add_Label_to_View_Area(area, x, y, symbol, FONT_NORMAL, colour, 0);
  if (subscript && *subscript)
    Add_Label_to_View_Area(area, x + Text_Width_Font(symbol, FONT_NORMAL) + 1, y + 2, subscript,
                           FONT_BOLD, colour, 0);
}

// The row of the EC5 and EC3 annex tables: the chapter and explanation columns shaded from
// y - 10 (shadeDown lower) to y + height (y + 2 for a height of 1); returns the y below the row.
int shadedTableRow(int area, int y, int height, const char *chapter, const char *parameter,
                   const char *explanation, int font, int shadeDown)
{
  const PageColours &c = colours();
  if (height > 0) {
    const int bottom = height == 1 ? y + 2 : y + height;
    Add_Rect_to_View_Area(area, 4, y - 10 + shadeDown, 56, bottom, c.lightRow);
    Add_Rect_to_View_Area(area, 200, y - 10 + shadeDown, 382, bottom, c.lightRow);
  }
  if (chapter && *chapter)
    Add_Label_to_View_Area(area, 10, y, chapter, font, c.black, 0);
  if (parameter && *parameter)
    Add_Label_to_View_Area(area, 67, y, parameter, font, c.black, 0);
  if (explanation && *explanation)
    Add_Label_to_View_Area(area, 206, y, explanation, font, c.black, 0);
  return height == 1 ? y + 2 : y + (height > 0 ? height : 0);
}

// The titles row of an open section: a shaded row of height 11, the titles "Kapitel",
// "Parameter", "Erl\204uterung" (height 30) and a black line; returns the y of the first row.
int openSectionTitles(int area, int y, int (*row)(int, int, int, const char *, const char *,
                                                   const char *, int))
{
  row(area, y, 11, "", "", "", FONT_NORMAL);
  row(area, y + 11, 30, "Kapitel", "Parameter", "Erl\204uterung", FONT_TITLE);
  Add_Line_to_View_Area(area, 4, y + 17, 382, y + 17, colours().black);
  return y + 41;
}

// ---- EC5 ---

struct Ec5PageState {
  int area = -1;
  NadEc5Params *rec = nullptr;
  int editable = 0;
  int kcrBox = 0;
};
Ec5PageState ec5Page;

int ec5Open[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

NadPictureDrawer ec5PictureDrawer = pxDrawPartialTransparentDIB;

struct PictureCut {
  int width, height, top;
};
const PictureCut kEc5Cuts[9] = {{368, 130, 0},   {368, 95, 142},  {368, 60, 244},
                                {368, 105, 310}, {368, 123, 418}, {376, 157, 540},
                                {376, 129, 700}, {376, 112, 832}, {376, 109, 940}};

void rebuildEc5Page(int)
{
  buildEc5NadPage(ec5Page.area, ec5Page.rec, ec5Page.editable);
}

void kcrBoxChanged(int value)
{
  onEc5KcrRuleChanged(value);
}

} // namespace

const char *const kEc5PictureFile = "NAD/EC5ZemraNads.bmp";

void setEc5PictureDrawer(NadPictureDrawer drawer)
{
  ec5PictureDrawer = drawer ? drawer : pxDrawPartialTransparentDIB;
}

void ec5PictureCut(int number, int *width, int *height, int *top)
{
  const bool known = number >= 1 && number <= 9;
  *width = known ? kEc5Cuts[number - 1].width : 0;
  *height = known ? kEc5Cuts[number - 1].height : 0;
  *top = known ? kEc5Cuts[number - 1].top : 0;
}

void drawEc5NadPicture(int x1, int y1, int, int, void *data)
{
  const int number = static_cast<int>(reinterpret_cast<intptr_t>(data));
  if (number < 1 || number > 9)
    return;
  const PictureCut &c = kEc5Cuts[number - 1];
  ec5PictureDrawer(kEc5PictureFile, 0, c.top, c.width, c.top + c.height, x1, y1, x1 + c.width,
                   y1 + c.height, 201, -1, 255, 251, 240);
}

int onEc5KcrRuleChanged(int value)
{
  const int rule = value ? 2 : 1;
  if (ec5Page.rec)
    ec5Page.rec->kcrRule = rule;
  return rule;
}

int addEc5TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                   const char *explanation, int font)
{
  shadedTableRow(area, y, height, chapter, parameter, explanation, font, 0);
  return y + height;
}

int *ec5SectionOpen(int position)
{
  return &ec5Open[position >= 0 && position < 9 ? position : 0];
}

void buildEc5NadPage(int area, NadEc5Params *rec, int editable)
{
  if (!rec || !View_Area_Slot(area))
    return;
  ec5Page.area = area;
  ec5Page.rec = rec;
  ec5Page.editable = editable;
  ec5Page.kcrBox = rec->kcrRule == 2 ? 1 : 0;
  static int active = 1, crackActive = 1;
  active = editable ? 1 : 0;
  crackActive = editable && rec->kcrRule == 1 ? 1 : 0;
  int s[9];
  selectEc5Sections(s);
  const PageColours &c = colours();
  Clear_View_Area(area);

  auto picture = [area](int x1, int y1, int x2, int y2, int number) {
    Add_Drawing_to_View_Area(area, x1, y1, x2, y2, reinterpret_cast<void *>(intptr_t(number)),
                             drawEc5NadPicture);
  };
  auto field = [area, &c](int x, int y, double *v, const char *format, int *activity) {
    Add_Float_to_View_Area(area, x, y, v, format, FONT_NORMAL, c.black, activity);
  };
  auto note = [area, &c](int y, const char *text) {
    Add_Label_to_View_Area(area, 16, y, text, FONT_PICTURE_LINE, c.black, 0);
  };
  auto checkbox = [area, &c](int x, int y, const char *text, int *value) {
    Add_Checkbox_to_View_Area(area, x, y, text, FONT_NORMAL, c.black, value, &active);
  };
  auto radio = [area, &c](int x, int y, const char *text, int own, int *value) {
    Add_Radio_to_View_Area(area, x, y, text, FONT_NORMAL, c.black, own, value, &active);
  };

  int y = 20;
  if (s[0]) {
    Add_Label_to_View_Area(area, 6, 20, "Parameter f\201r alle orvo-Stabwerksprogramme",
                           FONT_PAGE_NOTE, c.black, 0);
    y += 25;
  }
  // A section: its heading at Y; open, its content and height, closed 25 pixels.
  auto section = [&](int position, const char *title, int openHeight, auto content) {
    if (!s[position])
      return;
    const int Y = y;
    sectionHeading(area, Y - 13, Y + 6, Y, title, &ec5Open[position], rebuildEc5Page);
    if (ec5Open[position]) {
      content(Y);
      y += openHeight;
    } else {
      y += 25;
    }
  };
  section(1, "Materialsicherheitsbeiwerte", 263, [&](int Y) {
    picture(16, Y + 13, 410, Y + 153, 5);
    field(201, Y + 49, &rec->gammaMSolid, "%4.2f", &active);
    field(201, Y + 71, &rec->gammaMGlulam, "%4.2f", &active);
    field(201, Y + 125, &rec->gammaMAccidental, "%4.2f", &active);
    picture(17, Y + 148, 410, Y + 288, 8);
    field(201, Y + 183, &rec->gammaMFire, "%4.2f", &active);
  });
  section(2, "Modifikationsbeiwerte", 310, [&](int Y) {
    note(Y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
    picture(16, Y + 35, 410, Y + 175, 1);
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 3; ++j)
        field(94 + 54 * j, Y + 86 + 18 * i, &rec->kmod[i][j], "%4.2f", &active);
    note(Y + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
    picture(16, Y + 195, 410, Y + 285, 2);
    checkbox(38, Y + 208, "                                   ", &rec->windKmodMean);
  });
  section(3, "Verformungsbeiwerte", 120, [&](int Y) {
    note(Y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
    picture(16, Y + 35, 410, Y + 175, 3);
    for (int j = 0; j < 3; ++j)
      field(92 + 54 * j, Y + 87, &rec->kdef[j], "%4.2f", &active);
  });
  section(4, "Verformungsgrenzwerte", 165, [&](int Y) {
    note(Y + 25, "gem\204\341 DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:");
    picture(16, Y + 35, 410, Y + 140, 4);
    for (int i = 0; i < 3; ++i) {
      field(106, Y + 90 + 21 * i, &rec->deflectionLimits[i][0], "%3.0f", &active);
      field(170, Y + 90 + 21 * i, &rec->deflectionLimits[i][1], "%3.0f", &active);
    }
  });
  section(5, "Tragf\204higkeit: Rissfaktor", 185, [&](int Y) {
    picture(16, Y + 10, 410, Y + 170, 6);
    radio(114, Y + 73, "        ", 1, &rec->kcrRule);
    radio(114, Y + 116, "        ", 2, &rec->kcrRule);
    field(187, Y + 72, &rec->kcrSolid, "%4.2f", &crackActive);
    field(187, Y + 90, &rec->kcrOther, "%4.2f", &crackActive);
  });
  section(8, "Tragf\204higkeit: Nachweis der Torsionsspannungen", 140, [&](int Y) {
    picture(16, Y + 10, 410, Y + 170, 9);
    field(290, Y + 90, &rec->kShapeFactor, "%4.2f", &active);
    field(290, Y + 108, &rec->kShapeMax, "%4.2f", &active);
  });
  section(6, "Gebrauchstauglichkeit: 3. Teilnachweis", 160, [&](int Y) {
    picture(16, Y + 10, 410, Y + 140, 7);
    radio(160, Y + 94, "                  ", 1, &rec->wNetFinCombination);
    radio(160, Y + 115, "                  ", 2, &rec->wNetFinCombination);
  });
  section(0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", 65, [&](int Y) {
    note(Y + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gem\204\341 NCI Zu 6.3.3(2)");
    Add_Label_to_View_Area(area, 16, Y + 45, "Faktor                   (nur f\201r Brettschichtholz)",
                           FONT_NORMAL, c.black, 0);
    field(76, Y + 45, &rec->nci633Factor, "%4.2f", &active);
  });
  if (s[7]) {
    const int Y = y;
    sectionHeading(area, Y + 2, Y + 21, Y + 15, "EN 1995-1-1 (Eurocode 5, Grundnorm)", &ec5Open[7],
                   rebuildEc5Page);
    if (ec5Open[7]) {
      addEc5TableRow(area, Y + 34, 11, "", "", "", FONT_NORMAL);
      addEc5TableRow(area, Y + 45, 30, "Kapitel", "Parameter", "Erl\204uterung", FONT_TITLE);
      Add_Line_to_View_Area(area, 4, Y + 51, 382, Y + 51, c.black);
      auto row = [&](int dy, int height, const char *chapter, const char *explanation) {
        addEc5TableRow(area, Y + dy, height, chapter, "", explanation,
                       *chapter == '(' || !*chapter ? FONT_BOLD : FONT_NORMAL);
      };
      auto switchRow = [&](int dy, const char *chapter, const char *text, const char *explanation,
                           int *value) {
        row(dy, 23, chapter, explanation);
        checkbox(62, Y + dy, text, value);
      };
      auto gammaRow = [&](int dy, const char *chapter, const char *name, double *value) {
        addEc5TableRow(area, Y + dy, 18, chapter, "", name, chapter[0] ? FONT_NORMAL : FONT_BOLD);
        gammaLabel(area, 67, Y + dy, "M");
        field(136, Y + dy, value, "%5.2f", &active);
      };
      row(75, 23, "2.3.1.2", "Zuordnung von Einwirkungen zu");
      switchRow(98, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer",
                &rec->useTableNA1);
      row(121, 23, "2.4.1", "Teilsicherheitsbeiwerte");
      const struct {
        const char *name;
        double *value;
      } groups[] = {{"Vollholz", &rec->gammaMSolid},
                    {"Brettschichtholz", &rec->gammaMGlulam},
                    {"Brettsperrholz", &rec->gammaMClt},
                    {"LVL, Sperrholz, OSB", &rec->gammaMPanels},
                    {"Spanplatten", &rec->gammaMParticleBoard},
                    {"Harte Faserplatten", &rec->gammaMHardFibreboard},
                    {"Mittelharte Faserplatten", &rec->gammaMMediumFibreboard},
                    {"MDF-Faserplatten", &rec->gammaMMdf},
                    {"Weiche Faserplatten", &rec->gammaMSoftFibreboard},
                    {"Verbindungen", &rec->gammaMConnections},
                    {"Nagelplatten", &rec->gammaMNailPlates},
                    {"Au\341ergew\224hnliche Kombinationen", &rec->gammaMAccidental}};
      for (int k = 0; k < 12; ++k)
        gammaRow(144 + 18 * k, k == 0 ? "Tab. 2.3" : "", groups[k].name, groups[k].value);
      if (rec->nationalRules) {
        gammaRow(360, "", "Stahl in Verbindungen", &rec->gammaMSteelInConnections);
        gammaRow(378, "", "Gipskarton, etc.", &rec->gammaMGypsum);
        row(396, 23, "3.1.3", "Modifikationsbeiwerte");
        switchRow(419, "", "Tabelle NA.4 anwenden", "", &rec->useTableNA4);
        row(437, 23, "8.3.2", "fax, fhead f\201r profilierte N\204gel");
        switchRow(460, "", "Tabelle NA.15 anwenden", "", &rec->useTableNA15);
        row(478, 23, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
        switchRow(501, "(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d", &rec->useNA11);
        row(524, 23, "6.1.7", "GZT: Schub");
        row(547, 23, "(2)", "");
        Add_Checkbox_to_View_Area(area, 62, Y + 547, "k", FONT_NORMAL, c.black, &ec5Page.kcrBox,
                                  &active);
        Set_View_Area_Item_Callback(area, kcrBoxChanged);
        Add_Label_to_View_Area(area, 62 + Text_Width_Font("k", FONT_NORMAL) + 1, Y + 549, "cr",
                               FONT_BOLD, c.black, 0);
        Add_Label_to_View_Area(area, 62 + Text_Width_Font("k", FONT_NORMAL) + 14, Y + 547,
                               "nach NA-DE anwenden", FONT_NORMAL, c.black, 0);
        row(565, 23, "8.5.3", "Gewindestangen zulassen");
        switchRow(588, "(2)", "Gewindestangen nach NA-DE", "", &rec->threadedRodsNA);
        row(606, 23, "6.3.3", "Biegedrillknicknachweis");
        switchRow(629, "(7)", "Biegedrillknicken nach NA-DE", "", &rec->ltbNA);
        row(647, 23, "8.2.4", "Verbindungsmittel");
        switchRow(670, "(1)", "Vereinfachtes Verfahren nach NA-DE", "", &rec->simplifiedFastenerNA);
        row(688, 23, "9.2.4.2", "Wandscheiben Verfahren A");
        switchRow(711, "", "NA.20 anwenden", "Abminderung d. Tragf\204higkeit", &rec->useNA20);
        switchRow(734, "", "NA.21 anwenden", "Erh\224hung d. Tragf\204higkeit", &rec->useNA21);
        switchRow(757, "", "NA.8.1.6 anwenden", "Zugverbindungen", &rec->useNA816);
        switchRow(780, "", "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &rec->useNA7);
        y += 810;
      } else {
        row(360, 23, "6.1.7", "GZT: Schub");
        const struct {
          int dy;
          const char *chapter, *explanation;
          double *value;
        } crack[] = {{383, "(2)", "Voll- und Brettschichtholz", &rec->kcrSolid},
                     {401, "", "Andere", &rec->kcrOther}};
        for (const auto &k : crack) {
          row(k.dy, 18, k.chapter, k.explanation);
          symbolLabel(area, 67, Y + k.dy, "k", "cr", c.black);
          field(136, Y + k.dy, k.value, "%5.2f", &active);
        }
        y += 430;
      }
    } else {
      y += 25;
    }
  }
  Update_View_Area(area);
}

// ---- EC3 ---

namespace {

struct Ec3PageState {
  int area = -1;
  NadEc3Params *rec = nullptr;
  int editable = 0;
};
Ec3PageState ec3Page;

// Open switches: EN 1993-1-1, -1-2, -1-8, -1-5, -1-9, 1993-6.
int ec3Open[6] = {1, 0, 1, 0, 0, 0};
int ec3Active = 1;

void rebuildEc3Pages(int)
{
  buildEc3NadPages(ec3Page.area, ec3Page.rec, ec3Page.editable);
}

// A section of the EC3 pages: heading and, open, the titles row; returns whether it is open.
bool ec3Section(int area, int &y, const char *title, int section, int (*row)(int, int, int,
                const char *, const char *, const char *, int))
{
  sectionHeading(area, y - 13, y + 6, y, title, &ec3Open[section], rebuildEc3Pages);
  if (!ec3Open[section]) {
    y += 25;
    return false;
  }
  y = openSectionTitles(area, y + 14, row) + 8;
  return true;
}

// A gamma row: gamma with its subscript at x 67, the field at x 136 and the explanation.
int ec3GammaRow(int area, int y, const char *subscript, double *value, const char *explanation,
                int (*row)(int, int, int, const char *, const char *, const char *, int))
{
  gammaLabel(area, 67, y, subscript);
  Add_Float_to_View_Area(area, 136, y, value, "%5.2f", FONT_NORMAL, colours().black, &ec3Active);
  return row(area, y, 18, "", "", explanation, FONT_BOLD);
}

} // namespace

int *ec3SectionOpen(int section)
{
  return &ec3Open[section >= 0 && section < 6 ? section : 0];
}

int addEc3_1TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                     const char *explanation, int font)
{
  return shadedTableRow(area, y, height, chapter, parameter, explanation, font,
                        font == FONT_BOLD ? 2 : 0);
}

int addEc3_8TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                     const char *explanation, int font)
{
  return shadedTableRow(area, y, height, chapter, parameter, explanation, font, 0);
}

void buildEc3_1NadPage(int area, int &y, NadEc3_1Params *part, int editable)
{
  if (!part || !View_Area_Slot(area))
    return;
  ec3Active = editable ? 1 : 0;
  static int fActive = 1, kcRadioActive = 1, kcActive = 1;
  fActive = editable && part->fGiven ? 1 : 0;
  kcRadioActive = editable && !part->fGiven ? 1 : 0;
  kcActive = editable && !part->fGiven && !part->kcFromTable ? 1 : 0;
  int s[11];
  selectEc3Sections(s);
  const PageColours &c = colours();
  auto row = addEc3_1TableRow;
  auto field = [area, &c](int x, int fy, double *v, const char *format, int *activity) {
    Add_Float_to_View_Area(area, x, fy, v, format, FONT_NORMAL, c.black, activity);
  };
  if (ec3Section(area, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", 0, row)) {
    if (s[10]) {
      y = row(area, y, 18, "5.3.2", "", "Imperfektionen f\201r die", FONT_NORMAL);
      y = row(area, y, 18, "", "", "Tragwerksberechnung", FONT_BOLD);
      y = row(area, y, 18, "(3)b)", "", "eingepr\204gte Vorkr\201mmung von", FONT_BOLD);
      Add_Label_to_View_Area(area, 76, y - 18, "e0/L", FONT_BOLD, c.black, 0);
      Add_Label_to_View_Area(area, 62, y, " elastisch   plastisch", FONT_BOLD, c.black, 0);
      y = row(area, y, 18, "", "", "Bauteilen", FONT_BOLD);
      const char *const curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                     "Knicklinie c", "Knicklinie d"};
      for (int i = 0; i < 5; ++i) {
        field(76, y, &part->e0Elastic[i], "1/%-3.0f", &ec3Active);
        field(136, y, &part->e0Plastic[i], "1/%-3.0f", &ec3Active);
        y = row(area, y, 18, "", "", curves[i], FONT_BOLD);
      }
      y += 6;
    }
    if (s[0] || s[5]) {
      y = row(area, y, 18, "6.1", "", "Allgemeines", FONT_NORMAL);
      if (s[0]) {
        y = row(area, y, 18, "(1)", "", "Teilsicherheitsbeiwerte f\201r", FONT_BOLD);
        y = row(area, y, 18, "", "", "Baustahl", FONT_BOLD);
        auto factors = [&](double *m0, double *m1, double *m2) {
          y = ec3GammaRow(area, y, "M0", m0, "Querschnittsversagen", row);
          y = ec3GammaRow(area, y, "M1", m1, "Stabilit\204tsversagen", row);
          if (s[1]) {
            y = ec3GammaRow(area, y, "M2", m2, "Bruchversagen infolge Zug", row);
            if (s[2]) {
              y = row(area, y, 18, "", "", "Beanspruchbarkeit von Schraube,", FONT_BOLD);
              y = row(area, y, 18, "", "", "Schwei\341naht, Blech auf Lochleibung", FONT_BOLD);
            }
          }
        };
        if (!s[2]) {
          y = row(area, y, 18, "", "st\204ndige und vor\201ber-", "", FONT_BOLD);
          y = row(area, y, 18, "", "gehende Situation", "", FONT_BOLD);
        }
        factors(&part->gammaM0, &part->gammaM1, &part->gammaM2);
        if (s[4]) {
          y = row(area, y, 18, "", "au\341ergew\224hnliche", "", FONT_BOLD);
          y = row(area, y, 18, "", "Situation", "", FONT_BOLD);
          factors(&part->gammaM0Acc, &part->gammaM1Acc, &part->gammaM2Acc);
        }
      }
      y += 6;
    }
    if (s[5]) {
      y = row(area, y, 18, "6.3.2.2", "", "Biegedrillknicken", FONT_NORMAL);
      y = row(area, y, 18, "(2)", "Faktor f zur Modifizierung", "", FONT_BOLD);
      Add_Checkbox_to_View_Area(area, 82, y, "von \274      ansetzen", FONT_NORMAL, c.black,
                                &part->modifyChiLtGeneral, &ec3Active);
      Add_Label_to_View_Area(area, 82 + Text_Width_Font("von \274", FONT_NORMAL) + 1, y + 2, "LT",
                             FONT_BOLD, c.black, 0);
      y = row(area, y, 18, "", "", "Allgemeiner Fall", FONT_BOLD);
      y = row(area, y, 18, "6.3.2.3", "", "Biegedrillknicken gewalzter oder", FONT_NORMAL);
      y = row(area, y, 18, "", "", "gleichartig geschwei\341ter Querschnitte", FONT_BOLD);
      symbolLabel(area, 67, y, "\305", "LT,0", c.black);
      field(136, y, &part->lambdaLt0, "%5.2f", &ec3Active);
      y = row(area, y, 18, "(1)", "", "Schlankheitsgrad Gl. (6.57)", FONT_BOLD);
      Add_Label_to_View_Area(area, 67, y, "\273", FONT_NORMAL, c.black, 0);
      field(136, y, &part->betaLt, "%5.2f", &ec3Active);
      y = row(area, y, 18, "", "", "Korrekturfaktor Gl. (6.57)", FONT_BOLD);
      // Rows first: their shading lies under the labels set on them.
      int at = y;
      y = row(area, y, 18, "(2)", "", "", FONT_BOLD);
      Add_Checkbox_to_View_Area(area, 82, at, "Faktor f vorgeben", FONT_NORMAL, c.black,
                                &part->fGiven, &ec3Active);
      symbolLabel(area, 206, at, "Abminderungsfaktor \274", "LT", c.black);
      at = y;
      y = row(area, y, 18, "", "", "", FONT_BOLD);
      Add_Label_to_View_Area(area, 67, at, "f", FONT_NORMAL, c.black, 0);
      field(136, at, &part->fValue, "%5.3f", &fActive);
      at = y;
      y = row(area, y, 18, "(2)", "", "", FONT_BOLD);
      symbolLabel(area, 206, at, "Abminderungsfaktor \274", "LT", c.black);
      Add_Radio_to_View_Area(area, 82, at, "aus Tabelle 6.6", FONT_NORMAL, c.black, 1,
                             &part->kcFromTable, &kcRadioActive);
      at = y;
      y = row(area, y, 18, "", "", "", FONT_BOLD);
      symbolLabel(area, 206, at, "Korrekturbeiwert k", "c", c.black);
      Add_Radio_to_View_Area(area, 82, at, "k   vorgeben", FONT_NORMAL, c.black, 0,
                             &part->kcFromTable, &kcRadioActive);
      Add_Label_to_View_Area(area, 82 + Text_Width_Font("k", FONT_NORMAL) + 1, at + 2, "c",
                             FONT_BOLD, part->fGiven ? inactiveGrey() : c.black, 0);
      at = y;
      y = row(area, y, 18, "", "", "", FONT_BOLD);
      symbolLabel(area, 67, at, "k", "c", c.black);
      field(136, at, &part->kcValue, "%5.3f", &kcActive);
      y += 6;
    }
  }
  if (s[9] && ec3Section(area, y, "EN 1993-1-2 (Eurocode 3, Brandfall)", 1, row)) {
    y = row(area, y, 18, "2.3", "", "Mechanisches Verhalten", FONT_NORMAL);
    y = ec3GammaRow(area, y, "M,fi", &part->gammaMFire, "Materialsicherheit (Brandfall)", row);
    Add_Label_to_View_Area(area, 10, y - 18, "(1)", FONT_BOLD, c.black, 0);
    y += 6;
  }
}

void buildEc3_8NadPage(int area, int &y, NadEc3_8Params *part, int editable)
{
  if (!part || !View_Area_Slot(area))
    return;
  ec3Active = editable ? 1 : 0;
  int s[11];
  selectEc3Sections(s);
  const PageColours &c = colours();
  auto row = addEc3_8TableRow;
  if (s[0] && s[2] && s[3] &&
      ec3Section(area, y, "EN 1993-1-8 (Eurocode 3, Anschl\201sse)", 2, row)) {
    y = row(area, y, 18, "2.2", "", "Allgemeine Anforderungen", FONT_NORMAL);
    y = row(area, y, 18, "(2)", "", "Teilsicherheitsbeiwerte f\201r", FONT_BOLD);
    y = row(area, y, 18, "", "", "Anschl\201sse", FONT_BOLD);
    y = ec3GammaRow(area, y, "M3", &part->gammaM3, "Gleitfestigkeit (Kat.C, GZT)", row);
    y = ec3GammaRow(area, y, "M3,ser", &part->gammaM3Ser, "Gleitfestigkeit (Kat.B, GZG)", row);
    y = ec3GammaRow(area, y, "M4", &part->gammaM4, "Injektionsschrauben", row);
    y = ec3GammaRow(area, y, "M6,ser", &part->gammaM6Ser, "Bolzen (GZG)", row);
    y = ec3GammaRow(area, y, "M7", &part->gammaM7, "Vorspannung hochfester Schrauben", row);
    y = ec3GammaRow(area, y, "M5", &part->gammaM5, "Hohlprofile in Fachwerken", row);
    y += 6;
  }
  if (s[6] && ec3Section(area, y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", 3, row)) {
    y = row(area, y, 18, "3.3", "", "Schubverzerrungen", FONT_NORMAL);
    Add_Label_to_View_Area(area, 67, y, "Anmerk.", FONT_NORMAL, c.black, 0);
    Add_Radio_to_View_Area(area, 146, y, "2", FONT_NORMAL, c.black, 2, &part->shearLagNote,
                           &ec3Active);
    Add_Radio_to_View_Area(area, 186, y, "3", FONT_NORMAL, c.black, 3, &part->shearLagNote,
                           &ec3Active);
    y = row(area, y, 18, "(1)", "", "Anmerkungen", FONT_BOLD);
    y = row(area, y, 18, "5.1", "", "Schubbeulen", FONT_NORMAL);
    Add_Label_to_View_Area(area, 67, y, "\301", FONT_NORMAL, c.black, 0);
    Add_Float_to_View_Area(area, 136, y, &part->eta, "%5.2f", FONT_NORMAL, c.black, &ec3Active);
    y = row(area, y, 18, "(2)", "", "Beiwert", FONT_BOLD);
    y += 6;
  }
  if (s[7] && ec3Section(area, y, "EN 1993-1-9 (Eurocode 3, Erm\201dung)", 4, row)) {
    y = row(area, y, 18, "3", "", "Bemessungskonzepte", FONT_NORMAL);
    y = row(area, y, 18, "(7)", "     Schadensfolgen       ", "Teilsicherheitsbeiwerte f\201r",
            FONT_BOLD);
    y = row(area, y, 18, "", "  niedrig             hoch", "die Erm\201dungsfestigkeit", FONT_BOLD);
    const struct {
      const char *text;
      double *low, *high;
    } rows[] = {{"Schadenstoleranz", &part->gammaMfTolerantLow, &part->gammaMfTolerantHigh},
                {"Versagen ohne Vorank\201ndigung", &part->gammaMfSafeLifeLow,
                 &part->gammaMfSafeLifeHigh}};
    for (const auto &r : rows) {
      const int at = y;
      y = row(area, y, 18, "", "", r.text, FONT_BOLD);
      gammaLabel(area, 10, at, "Mf");
      Add_Float_to_View_Area(area, 67, at, r.low, "%5.2f", FONT_NORMAL, c.black, &ec3Active);
      Add_Float_to_View_Area(area, 136, at, r.high, "%5.2f", FONT_NORMAL, c.black, &ec3Active);
    }
    y += 6;
  }
  if (s[8] && ec3Section(area, y, "EN 1993-6 (Eurocode 3, Kranbahnen)", 5, row)) {
    y = row(area, y, 18, "7.5", "", "Elastisches Verhalten", FONT_NORMAL);
    y = ec3GammaRow(area, y, "M,ser", &part->gammaMSerCrane, "Materialsicherheit (GZG)", row);
    Add_Label_to_View_Area(area, 10, y - 18, "(1)", FONT_BOLD, c.black, 0);
    y += 6;
  }
}

void buildEc3NadPages(int area, NadEc3Params *rec, int editable)
{
  if (!rec || !View_Area_Slot(area))
    return;
  ec3Page = {area, rec, editable};
  Clear_View_Area(area);
  int y = 20;
  buildEc3_1NadPage(area, y, &rec->part1, editable);
  buildEc3_8NadPage(area, y, &rec->part8, editable);
  Update_View_Area(area);
}
