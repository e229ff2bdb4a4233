// Annex pages of the property sheets; see nadpages.h.
#include "nad/nadpages.h"

#include "nad/naddisplay.h"
#include "nad/nadec0labels.h"
#include "nad/nadprint.h"

#include "mutools/viewarea.h"
#include "platform/orvowin/px/pxgraf.h"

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

// Bridge rows 1-11 and 13 ("Bauausführung" is not shown; a blank row stands before row 13).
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

// The shaded title row "Kapitel", "Parameter", "Erläuterung" with its black line below.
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
