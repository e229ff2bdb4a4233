// Annex pages of the property sheets; see nadpages.h.
#include "nad/nadpages.h"

#include "nad/naddisplay.h"
#include "nad/nadec0labels.h"
#include "nad/nadprint.h"

#include "mutools/viewarea.h"
#include "platform/orvowin/px/pxgraf.h"

#include "kvtlib/kvtwin.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Builds the annex pages for EC0, EC9, EC6, EC5, EC3 and EC2 in a view area: a build clears the
// area, adds its items from top to bottom and updates the area. A running y is handed from row to
// row, and fields are given the addresses of the record's members. Where a page has section check
// boxes, the build also stores area, record pointer and editable flag in a PageState, and a click
// runs the whole build again with them, so the record must outlive its page. Activity flags are
// static because their addresses go to the items.
struct PageColours {
  int black, grey, lightRow, heading, bar;
};

// Colours of the pages, fetched on the first build.
const PageColours &colours()
{
  // Both statics keep their values between calls, so Nearest_RGB_Color() is asked once per colour
  // and the returned reference stays valid for the whole run. A later change in what that function
  // would answer does not reach the pages.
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

// What a page was last built with: the rebuild after a click on a section's check box uses it.
template <typename Record> struct PageState {
  // -1 and the null record mean that no page has been built yet. The builders return at once on a
  // null record, so a rebuild from this state draws nothing.
  int area = -1;
  Record *rec = nullptr;
  int editable = 0;
};

// Activity of every field of the page being built (1 editable, 0 shown only).
int fieldsActive = 1;

// Each value pointer is the cell of one column, in the order of the table's columns;
// placePicture() skips a null one, so a row may have a label and no fields. A null label or
// category becomes an empty text here, so callers may pass one.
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

// Has no label and four null values, so it adds no field but still takes one row height. That
// keeps the fields after a gap in the picture at the right height.
Ec0PageRow blank()
{
  return row("", nullptr);
}

// Titles of the four partial-factor tables.
const char *const kSituationTitles[4] = {
    "St\204ndige und vor\201bergehende Bemessungssituation",
    "Au\341ergew\224hnliche Bemessungssituation", "Erdbebenbemessungssituation",
    "Gebrauchstauglichkeits- und Erm\201dungsnachweise"};

// situation picks the title and must be 0 to 3. shown lists the rows in display order by their
// index into rows and labels; a negative entry gives a blank row. For {0, 1, 2, 3, 4, -1, 6} the
// table gets seven rows: five actions, a gap, then action 6, while action 5 has no field. Cells
// hold addresses in the record, so an index must lie inside both arrays.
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

// placePicture() uses this sum as the height of the bitmap on the page and for the distance to the
// next picture, so the table heights must add up to what the bitmap shows.
int Ec0PagePicture::height() const
{
  int h = 0;
  for (const Ec0PageTable &t : tables)
    h += t.height();
  return h;
}

// Gives one picture with five tables. Their order has to be the order from top to bottom in the
// bitmap, since placePicture() only stacks them by height; a table moved here alone would put its
// fields on the places of another one.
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
    // The gaps after the third and sixth combination turn 12 entries into 14 rows. Counted from 0,
    // entry 3 stands in row 4 and entry 6 in row 8, so the index into buildingPsi is not the row
    // index in the table.
    if (i == 2 || i == 5)
      psi.rows.push_back(blank());
  }
  p.tables.push_back(psi);
  return {p};
}

// Returns seven pictures: four with partial factors, then the combination factors for road, foot
// and railway bridges. The railway picture carries two tables, the second with the values for note
// a.
std::vector<Ec0PagePicture> ec0BridgePictures(NadEc0Params *r)
{
  std::vector<Ec0PagePicture> list;
  const char *const files[4] = {"NAD/NAD_bridge_str_b.bmp", "NAD/NAD_bridge_ausser.bmp",
                                "NAD/NAD_bridge_erdbeben.bmp", "NAD/NAD_bridge_gebrauch.bmp"};
  // The index g picks the file, the value group and, inside gammaTable(), the title, so the three
  // arrays must keep the same order: persistent, accidental, earthquake, serviceability.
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
  // Both insertions count in the numbering before any insertion, so the one further down has to
  // come first. Done the other way round, the row at 9 would push this heading in front of
  // original row 25 instead of 26. The result has 33 rows, with the two headings at index 9 and
  // 27.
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

// Returns the address of the switch, which is bound to the check box in sectionBar() and read by
// fillEc0FactorArea(). The array is static so that the address stays good between builds. Any
// section other than 0 means the bridge switch, and both sections start open.
int *ec0SectionOpen(int section)
{
  static int open[2] = {1, 1};
  return &open[section == 0 ? 0 : 1];
}

namespace {

PageState<NadEc0Params> ec0Page;

// The argument is not needed: the new state is read through ec0SectionOpen() during the build.
void rebuildEc0Page(int)
{
  fillEc0FactorArea(ec0Page.area, ec0Page.rec, ec0Page.editable);
}

// One section bar with its check box; returns the y below it.
int sectionBar(int area, int y, const char *title, int section)
{
  // The bar is 20 high and the next item starts 26 below its top, which leaves 6 pixels between
  // them. A bar at y 5 ends at 25, and the first picture begins at 31.
  Add_Rect_to_View_Area(area, 10, y, 350, y + 20, colours().bar);
  static int always = 1;
  Add_Checkbox_to_View_Area(area, 36, y + 15, title, FONT_BOLD, colours().black,
                            ec0SectionOpen(section), &always);
  // The call gets the area and the function but no item, so keep it directly behind its check box,
  // before another item is added.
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
    // The y of the table's first row, 15 pixels below its title band. The fields are added after
    // the bitmap so that they lie on it.
    int base = top + EC0_TITLE_HEIGHT + 15;
    for (const Ec0PageRow &r : t.rows) {
      // The second bound guards values, which has four cells, should a table name more columns. A
      // null cell leaves the bitmap uncovered at that place, as for the two psi1 entries of the
      // railway table that refer to note a.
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

// Two tests rule each section: isAnnexPartShown() decides whether the bar appears at all, the open
// switch whether pictures follow it. A closed section still uses the 26 pixels of its bar. A null
// record or an area without a slot leaves everything as it was, including the stored page.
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

// The explanation column of the EC9 and EC6 tables: its text starts at 206, the column ends at 382
// (the right edge of every annex page).
enum { EXPLANATION_X = 206, EXPLANATION_RIGHT = 382, EXPLANATION_WIDTH = 382 - 206 - 4 };

// One row of the table: chapter, parameter and explanation at y; an explanation wider than its
// column goes on over further lines of the row's height. Returns the y below the row.
int annexTableRow(int area, int y, int height, const char *chapter, const char *parameter,
                  const char *explanation, int font)
{
  const PageColours &c = colours();
  // Only a row with a positive height is broken into lines; with height 0 the text stays in one
  // piece and y does not move. The row grows by whole heights: an explanation of two lines at
  // height 18 ends 36 below y, so the caller must continue from the returned value.
  const std::vector<std::string> lines =
      height > 0 ? View_Area_Text_Lines(explanation, font, EXPLANATION_WIDTH)
          : std::vector<std::string>{explanation ? explanation : ""};
  const int bottom = y + height * int(lines.size());
  // Height 0 gives a row without shading. Otherwise the bands start 5 above y and cover x 4 to 56
  // and 200 to 382; the parameter column between them is left alone, which is why callers can add
  // symbols and fields there before the row itself.
  if (height != 0) {
    Add_Rect_to_View_Area(area, 4, y - 5, 56, bottom, c.lightRow);
    Add_Rect_to_View_Area(area, 200, y - 5, EXPLANATION_RIGHT, bottom, c.lightRow);
  }
  if (chapter && *chapter)
    Add_Label_to_View_Area(area, 10, y, chapter, font, c.black, 0);
  if (parameter && *parameter)
    Add_Label_to_View_Area(area, 67, y, parameter, font, c.black, 0);
  for (size_t k = 0; k < lines.size(); ++k)
    if (!lines[k].empty())
      Add_Label_to_View_Area(area, EXPLANATION_X, y + height * int(k), lines[k].c_str(), font,
                             c.black, 0);
  return bottom;
}

// A heading of the explanation column beside its row (a group's title, placed by the page, not
// through the row): each text broken to the column's width as the rows' explanations are.
std::vector<std::string> explanationHeading(std::initializer_list<const char *> texts, int font)
{
  std::vector<std::string> lines;
  // Each text is broken on its own, so a new text starts a new line even if the one before had
  // room left. The caller needs the number of lines returned to size the row behind the heading.
  for (const char *text : texts)
    for (std::string &line : View_Area_Text_Lines(text, font, EXPLANATION_WIDTH))
      lines.push_back(std::move(line));
  return lines;
}

// The lines in the explanation column from y, step pixels apart.
void placeExplanationLines(int area, int y, int step, const std::vector<std::string> &lines, int font)
{
  for (size_t k = 0; k < lines.size(); ++k)
    Add_Label_to_View_Area(area, EXPLANATION_X, y + step * int(k), lines[k].c_str(), font,
                           colours().black, 0);
}

// The shaded title row "Kapitel", "Parameter", "Erl\204uterung" with its black line below.
void columnTitles(int area, int y, int height)
{
  // y is the line of the texts, not the top: the boxes reach from y - height + 4 to y + 4, and the
  // black line lies at y + 6. With y 30 and height 20, as on the EC9 page, that is 14 to 34 and
  // 36, and the first row follows at 54.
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

// Draws one sequence of rows without check boxes, so no PageState is stored. Three flags from
// selectEc9Sections() steer it: the first shows the partial factors, the second adds gamma M2 to
// them, and the connection factors need the first and third together. Constant C of 6.2 appears in
// any case.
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
  // Symbol and field go in first because y still names this row; only then does the row call move
  // y on, by 18 for each line of the explanation. Their x values 67 and 136 lie between the two
  // shaded bands, so the later shading does not reach them.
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

PageState<NadEc6Params> ec6Page;

void rebuildEc6Page(int)
{
  buildEc6NadPage(ec6Page.area, ec6Page.rec, ec6Page.editable);
}

} // namespace

// Positions are partly fixed numbers and partly a running y. The titles stand at a fixed place,
// the first heading may push what follows down by steps of 11, and from the situations on each row
// takes the y returned by the one before. With the section closed only the bar and its check box
// are drawn.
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
    // The empty row only lays shading behind the titles, so its return value is dropped. It must
    // come before columnTitles(), whose boxes lie over it.
    addEc6TableRow(area, 39, 11, "", "", "", FONT_NORMAL);
    columnTitles(area, 50, 30);
    if (shown[0]) {
      // the headings of the two groups take two lines each (11 pixels apart) in a row of 23;
      // a line more makes the row and everything below it 11 pixels lower
      enum { HEADING_STEP = 11 };
      const std::vector<std::string> uls = explanationHeading(
          {"Materialsicherheitsbeiwerte", "im Grenzzustand der Tragf\204higkeit"}, FONT_BOLD);
      // Height of the lines beyond the two planned ones. Two lines give 0 and the fixed positions
      // hold; three give 11, so the row "(1)" moves from 103 to 114 and the first situation from
      // 127 to 138. The lower bound 0 keeps a shorter heading from pulling the rows up.
      const int below = HEADING_STEP * std::max(0, int(uls.size()) - 2);
      addEc6TableRow(area, 80, 23 + below, "2.4.3", "", "", FONT_NORMAL);
      placeExplanationLines(area, 75, HEADING_STEP, uls, FONT_BOLD);
      addEc6TableRow(area, 103 + below, 24, "(1)", "", "", FONT_NORMAL);
      gammaLabel(area, 127, 103 + below, "M");
      Add_Label_to_View_Area(area, 206, 109 + below, "Bemessungssituation:", FONT_BOLD, c.black, 0);
      Add_Line_to_View_Area(area, 67, 110 + below, 186, 110 + below, c.grey);
      int y = 127 + below;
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
      // The row's own y is kept because y moves on with the row, while heading, symbol and field
      // still have to go on it. Two heading lines sit at sls - 5 and sls + 6, inside the row of
      // 23.
      const int sls = y;
      const std::vector<std::string> slsHeading = explanationHeading(
          {"Materialsicherheitsbeiwert", "im Grenzzustand der Gebrauchstaugl."}, FONT_BOLD);
      y = addEc6TableRow(area, sls, 23 + HEADING_STEP * std::max(0, int(slsHeading.size()) - 2),
                         "2.4.4", "", "", FONT_NORMAL);
      placeExplanationLines(area, sls - 5, HEADING_STEP, slsHeading, FONT_BOLD);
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

// For text that stands beside an inactive item as a label of its own and so has to be greyed by
// the page itself, such as the subscript at the k_c radio of the EC3 page. Looked up on the first
// call and kept.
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
  // The bar is added before the check box so that it lies behind it. The callback is set right
  // after the check box for the same reason as in sectionBar(): the call names no item.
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
  // Unlike annexTableRow(), this row does not break its texts, so an explanation has to fit the
  // column. The shading begins above y and reaches up into the row before: without shadeDown, a
  // row at y 100 with height 18 covers 90 to 118, the next one 108 to 136. Whatever is set on the
  // shaded columns must come after its row.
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
  // The row function is a parameter so that the titles use the layout of the section they open.
  // For a heading at y 20 the callers pass 34: titles at 45, line at 51, return value 75, and with
  // the 8 they add, the first row is at 83.
  row(area, y, 11, "", "", "", FONT_NORMAL);
  row(area, y + 11, 30, "Kapitel", "Parameter", "Erl\204uterung", FONT_TITLE);
  Add_Line_to_View_Area(area, 4, y + 17, 382, y + 17, colours().black);
  return y + 41;
}

// ---- EC5 ---

PageState<NadEc5Params> ec5Page;
// The k_cr check box of the annex table: on while kcrRule is 2.
int ec5KcrBox = 0;

// Indexed by the positions of selectEc5Sections(), not by the order on the page: position 0 is
// drawn near the end, and 8 comes before 6. The sections all start open.
int ec5Open[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

NadPictureDrawer ec5PictureDrawer = pxDrawPartialTransparentDIB;

struct PictureCut {
  int width, height, top;
};
// Pieces of one bitmap, each starting at its left edge; entry i belongs to picture number i + 1.
// Number 5, for example, is 368 wide and 123 high and starts 418 below the top.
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

// The three pointers are written without a test, so the caller must give valid ones. A number
// outside 1 to 9 gives three zeros.
void ec5PictureCut(int number, int *width, int *height, int *top)
{
  const bool known = number >= 1 && number <= 9;
  *width = known ? kEc5Cuts[number - 1].width : 0;
  *height = known ? kEc5Cuts[number - 1].height : 0;
  *top = known ? kEc5Cuts[number - 1].top : 0;
}

// The picture number travels inside the data pointer itself: nothing is allocated, and the pointer
// must not be followed. The lower right corner handed in is ignored; the piece is drawn from (x1,
// y1) in the size of its cut, so the box given to the view area does not scale it. Numbers outside
// 1 to 9 draw nothing.
void drawEc5NadPicture(int x1, int y1, int, int, void *data)
{
  const int number = static_cast<int>(reinterpret_cast<intptr_t>(data));
  if (number < 1 || number > 9)
    return;
  const PictureCut &c = kEc5Cuts[number - 1];
  ec5PictureDrawer(kEc5PictureFile, 0, c.top, c.width, c.top + c.height, x1, y1, x1 + c.width,
                   y1 + c.height, 201, -1, 255, 251, 240);
}

// Turns the check box state into the record's coding: 0 becomes rule 1, anything else rule 2. The
// record is the one of the last built page; before any build the rule is only returned.
int onEc5KcrRuleChanged(int value)
{
  const int rule = value ? 2 : 1;
  if (ec5Page.rec)
    ec5Page.rec->kcrRule = rule;
  return rule;
}

// Returns y + height whatever the height, while shadedTableRow() would answer y + 2 for a height
// of 1. The page builder places its rows by fixed distances and does not use the result.
int addEc5TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                   const char *explanation, int font)
{
  shadedTableRow(area, y, height, chapter, parameter, explanation, font, 0);
  return y + height;
}

// A position outside 0 to 8 falls back to the switch of position 0, so the returned pointer is
// never null.
int *ec5SectionOpen(int position)
{
  return &ec5Open[position >= 0 && position < 9 ? position : 0];
}

// The page has two halves. The first consists mainly of fields laid over pieces of a bitmap;
// position 7 is a table of rows. Both work with fixed distances from the section's own Y, so a
// section can be moved, hidden or closed as a whole. Some values, such as gammaMSolid, are shown
// in both halves from the same member of the record.
void buildEc5NadPage(int area, NadEc5Params *rec, int editable)
{
  if (!rec || !View_Area_Slot(area))
    return;
  ec5Page.area = area;
  ec5Page.rec = rec;
  ec5Page.editable = editable;
  ec5KcrBox = rec->kcrRule == 2 ? 1 : 0;
  static int active = 1, crackActive = 1;
  active = editable ? 1 : 0;
  // The two crack factors of the picture section can be edited only under rule 1. The flag is
  // worked out from the record when the page is built.
  crackActive = editable && rec->kcrRule == 1 ? 1 : 0;
  int s[9];
  selectEc5Sections(s);
  const PageColours &c = colours();
  Clear_View_Area(area);

  // The number is cast to a pointer because the drawing item carries a void pointer to its
  // function; drawEc5NadPicture() casts it back.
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
    // Y stays fixed for the section while y moves on. openHeight is a hand-set distance that must
    // cover what content() places below Y, since content() does not report a height. Starting at y
    // 45, section 2 leaves y at 355 when open and at 70 when closed.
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
    // Five rows 18 apart and three columns 54 apart: kmod[0][0] stands at (94, Y + 86), kmod[4][2]
    // at (202, Y + 158). The steps must fit the grid of the bitmap.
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
      // The chapter text picks the font: a number like "2.4.1" makes a normal row, a paragraph
      // like "(2)P" or an empty text a bold one. The first character is read without a test, so
      // chapter must not be null.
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
      // Twelve rows of 18 from 144 fill the table down to 360, where both branches below begin. A
      // material added to groups needs this count and the distances in both branches changed with
      // it.
      for (int k = 0; k < 12; ++k)
        gammaRow(144 + 18 * k, k == 0 ? "Tab. 2.3" : "", groups[k].name, groups[k].value);
      // National rules bring two more factors and the NA switches; otherwise just the two crack
      // factors follow. Each branch ends with its own hand-set height: 810 leaves 30 pixels from
      // the last row at 780, and 430 leaves 29 from the one at 401. New rows must raise these
      // numbers, or whatever follows would run into them.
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
        // kcrRule holds 1 or 2 and cannot serve as a check box state, so the box works on
        // ec5KcrBox, which the build derives from the rule; kcrBoxChanged() carries a click back
        // into the record. The text is put together from the box's "k", the lowered "cr" and a
        // label for the rest, placed by the measured width of "k".
        Add_Checkbox_to_View_Area(area, 62, Y + 547, "k", FONT_NORMAL, c.black, &ec5KcrBox,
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

PageState<NadEc3Params> ec3Page;

// Open switches: EN 1993-1-1, -1-2, -1-8, -1-5, -1-9, 1993-6.
int ec3Open[6] = {1, 0, 1, 0, 0, 0};
// Shared by fields of both part builders, and each of them sets it. A caller that puts both parts
// on one page has to pass the same editable flag twice, as buildEc3NadPages() does.
int ec3Active = 1;

void rebuildEc3Pages(int)
{
  buildEc3NadPages(ec3Page.area, ec3Page.rec, ec3Page.editable);
}

// A section of the EC3 pages: heading and, open, the titles row; returns whether it is open.
bool ec3Section(int area, int &y, const char *title, int section, int (*row)(int, int, int,
                const char *, const char *, const char *, int))
{
  // y comes in as the heading's line and goes out as the line of the next item: 25 further for a
  // closed section, 63 further for an open one, where the rows can start.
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
  // Symbol and field may precede the row here: at x 67 and 136 they lie outside its shaded
  // columns. The row gets an empty chapter, so a paragraph number has to be added by the caller.
  gammaLabel(area, 67, y, subscript);
  Add_Float_to_View_Area(area, 136, y, value, "%5.2f", FONT_NORMAL, colours().black, &ec3Active);
  return row(area, y, 18, "", "", explanation, FONT_BOLD);
}

} // namespace

int *ec3SectionOpen(int section)
{
  return &ec3Open[section >= 0 && section < 6 ? section : 0];
}

// In bold rows the shading starts 2 pixels lower, 8 above y instead of 10.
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

// Adds to an area that the caller has cleared and will update; y is read as the start and left
// below the last row, so that the next part can go on from there. Nothing is stored for a rebuild
// here: buildEc3NadPages() does that, and the section check boxes come back to it.
void buildEc3_1NadPage(int area, int &y, NadEc3_1Params *part, int editable)
{
  if (!part || !View_Area_Slot(area))
    return;
  ec3Active = editable ? 1 : 0;
  static int fActive = 1, kcRadioActive = 1, kcActive = 1;
  // Three flags mirror the choice in the record. A given f makes its field active and the k_c
  // choice inactive; otherwise the two radios are active, and the k_c value only while kcFromTable
  // is 0. So the fields for f and k_c are not active together.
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
      // y already names the next row, so y - 18 is the row just drawn. This rests on the row
      // height of 18 passed just before.
      Add_Label_to_View_Area(area, 76, y - 18, "e0/L", FONT_BOLD, c.black, 0);
      Add_Label_to_View_Area(area, 62, y, " elastisch   plastisch", FONT_BOLD, c.black, 0);
      y = row(area, y, 18, "", "", "Bauteilen", FONT_BOLD);
      const char *const curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                     "Knicklinie c", "Knicklinie d"};
      for (int i = 0; i < 5; ++i) {
        // The record holds the denominators: a value of 200 is shown as 1/200, left-aligned by the
        // minus sign in the format.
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
        // Called once per design situation with the matching three members, so that both lists
        // have the same rows. gamma M2 appears only with s[1], and the two text lines about bolts
        // and welds need s[2] as well.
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
      // The lowered letter fills the blanks in "k   vorgeben". Being a label of its own, it has no
      // activity flag, so its colour is chosen here: grey while f is given, when the radio is
      // inactive.
      Add_Label_to_View_Area(area, 82 + Text_Width_Font("k", FONT_NORMAL) + 1, at + 2, "c",
                             FONT_BOLD, part->fGiven ? inactiveGrey() : c.black, 0);
      at = y;
      y = row(area, y, 18, "", "", "", FONT_BOLD);
      symbolLabel(area, 67, at, "k", "c", c.black);
      field(136, at, &part->kcValue, "%5.3f", &kcActive);
      y += 6;
    }
  }
  // The order of the test matters: ec3Section() draws the heading and moves y, so a section that
  // is not selected must stop at s[9].
  if (s[9] && ec3Section(area, y, "EN 1993-1-2 (Eurocode 3, Brandfall)", 1, row)) {
    y = row(area, y, 18, "2.3", "", "Mechanisches Verhalten", FONT_NORMAL);
    y = ec3GammaRow(area, y, "M,fi", &part->gammaMFire, "Materialsicherheit (Brandfall)", row);
    // ec3GammaRow() leaves the chapter empty, so the paragraph number is added on the finished
    // row, 18 above the new y and on top of its shading.
    Add_Label_to_View_Area(area, 10, y - 18, "(1)", FONT_BOLD, c.black, 0);
    y += 6;
  }
}

// Carries on at the y left by the first part and draws up to four sections with the open switches
// 2 to 5. The section for joints needs three selections at once, s[0], s[2] and s[3]; the others
// depend on one each.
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
      // The row has to come first here: the symbol stands at x 10, inside the shaded chapter
      // column, and would otherwise be covered. at keeps the row's y for the symbol and the two
      // fields, the low consequence class at 67 and the high one at 136.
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
  // Stored before the parts are built, because their section check boxes call rebuildEc3Pages(),
  // which reads it. Clearing and updating are done here, once around both parts, since the part
  // builders do neither.
  ec3Page = {area, rec, editable};
  Clear_View_Area(area);
  int y = 20;
  buildEc3_1NadPage(area, y, &rec->part1, editable);
  buildEc3_8NadPage(area, y, &rec->part8, editable);
  Update_View_Area(area);
}

// ---- EC2 ---

namespace {

PageState<NadEc2Params> ec2Page;

// Open switches: EN 1992-1-1, EN 1992-1-2, EN 1992-2.
int ec2Open[3] = {1, 0, 1};
int ec2Active = 1;
// Always 0: the torsion radios show the shear row's switch, gamma_M,fi is fixed at 1.0.
int ec2Never = 0;

void rebuildEc2Page(int)
{
  buildEc2NadPage(ec2Page.area, ec2Page.rec, ec2Page.editable);
}

// The rows of the EC2 page, written downwards from y.
class Ec2Rows {
public:
  // area and y are open members because the page builder reads them and sets y itself between
  // sections. Methods that draw rows write at y and move it down; those that place a symbol, label
  // or field take the y of an earlier row as at and leave the cursor alone.
  Ec2Rows(int area, int y) : area(area), y(y) {}
  int area;
  int y;

  void row(int height, const char *chapter, const char *explanation, int font)
  {
    y = addEc2TableRow(area, y, height, chapter, "", explanation, font);
  }
  // A chapter heading and the further lines of its heading.
  void chapter(const char *number, std::initializer_list<const char *> lines)
  {
    bool first = true;
    for (const char *line : lines) {
      row(18, first ? number : "", line, first ? FONT_NORMAL : FONT_BOLD);
      first = false;
    }
  }
  // Explanation lines of a paragraph; the paragraph number on the first. Returns the first y.
  int lines(const char *paragraph, std::initializer_list<const char *> explanation, int count = 1)
  {
    // Draws at least one row per explanation line and fills up with empty rows until count is
    // reached, so an empty list still gives a row to put fields on. lines("(1)", {}, 4) draws four
    // rows with the number on the first and returns the y of that row, while y then stands below
    // the last.
    const int at = y;
    int n = 0;
    for (const char *line : explanation)
      row(18, n++ == 0 ? paragraph : "", line, FONT_BOLD);
    for (; n < count; ++n)
      row(18, n == 0 ? paragraph : "", "", FONT_BOLD);
    return at;
  }
  void field(int x, int at, double *value, const char *format, int *activity = &ec2Active)
  {
    Add_Float_to_View_Area(area, x, at, value, format, FONT_NORMAL, colours().black, activity);
  }
  void symbol(int x, int at, const char *text, const char *subscript)
  {
    symbolLabel(area, x, at, text, subscript, colours().black);
  }
  void label(int x, int at, const char *text, int font = FONT_NORMAL)
  {
    Add_Label_to_View_Area(area, x, at, text, font, colours().black, 0);
  }
  // A value row: symbol at x 67, field at x 136, the explanation lines.
  void value(const char *paragraph, const char *text, const char *subscript, double *v,
             const char *format, std::initializer_list<const char *> explanation,
             int *activity = &ec2Active)
  {
    const int at = lines(paragraph, explanation);
    symbol(67, at, text, subscript);
    field(136, at, v, format, activity);
  }
  // A form switch pair: the radio of the formula form (2) on the symbol's line with
  // "= Funktion von x", below it the radio of the value form (1) with the field; the line reads
  // "mit x =" while the formula form is chosen. The formula picture stands in the explanation
  // column. after: a label behind the field (such as "/\300c").
  void formPair(const char *paragraph, const char *text, const char *subscript, int *form,
                double *v, const char *format, bool minimum, const char *picture,
                int pictureHeight, std::initializer_list<const char *> explanation = {},
                int *radioActivity = &ec2Active, const char *afterSymbol = nullptr,
                const char *afterSubscript = nullptr)
  {
    // The explanation stands above the pair: the formula picture takes its column.
    if (explanation.size() != 0) {
      // The explanation uses up the paragraph number, so it is emptied to keep it from appearing
      // again on the pair below.
      lines(paragraph, explanation);
      paragraph = "";
    }
    // Rows needed to hold the picture, rounded up to whole rows of 18, and at least two for the
    // two radios. A height of 50 gives (50 + 17) / 18 = 3 rows, 32 gives 2, and the 0 used without
    // a picture is raised to 2.
    const int lineCount = std::max(2, (pictureHeight + 17) / 18);
    const int at = lines(paragraph, {}, lineCount);
    const int black = colours().black;
    Add_Radio_to_View_Area(area, 55, at, text, FONT_NORMAL, black, 2, form, radioActivity);
    if (subscript && *subscript)
      Add_Label_to_View_Area(area, 55 + Text_Width_Font(text, FONT_NORMAL) + 1, at + 2, subscript,
                             FONT_BOLD, black, 0);
    label(minimum ? 99 : 87, at, minimum ? "= Funkt. von x" : "= Funktion von x");
    // Both radios work on *form, 2 for the formula and 1 for the value. The one field beside this
    // radio serves both: it is x in the formula or the value itself, so its activity does not
    // depend on the form. Only the text before it does, and that is chosen when the page is built.
    Add_Radio_to_View_Area(area, 55, at + 18, *form == 2 ? "mit x =" : "=", FONT_NORMAL, black, 1,
                           form, radioActivity);
    field(136, at + 18, v, format);
    if (afterSymbol)
      symbol(136 + Text_Width_Font("0.00000", FONT_NORMAL) + 10, at + 18, afterSymbol,
             afterSubscript);
    // Starts 12 above the first row of the pair and is added after the rows, so it lies on the
    // shading of the explanation column. That column is empty here because the explanation was
    // placed above.
    if (picture)
      Add_Picture_to_View_Area(area, picture, 206, at - 12, 382, at - 12 + pictureHeight,
                               Nearest_RGB_Color(255, 251, 240));
  }
  // The gamma_c / gamma_s block of 2.4.2.4(1).
  void gammaBlock(double *gc, double *gs, bool allSituations, const char *paragraph)
  {
    const int heads = lines(paragraph, {"im Grenzzustand der Tragf\204higkeit", "Bemessungssituation:"});
    symbol(97, heads, "\300", "c");
    symbol(156, heads, "\300", "s");
    Add_Line_to_View_Area(area, 67, heads + 5, 194, heads + 5, colours().grey);
    static const char *const situations[4] = {"st\204ndig und vor\201bergehend", "Erm\201dung", "Erdbeben",
                                              "au\341ergew\224hnlich"};
    // Index i means the same in gc, gs and situations. With allSituations both arrays need four
    // entries; otherwise only entry 0, persistent and transient, is read.
    for (int i = 0; i < (allSituations ? 4 : 1); ++i) {
      const int at = lines("", {situations[i]});
      field(76, at, &gc[i], "%5.2f");
      field(136, at, &gs[i], "%5.2f");
    }
  }
  void columnPair(const char *paragraph, std::initializer_list<const char *> explanation,
                  double *left, double *right)
  {
    const int at = lines(paragraph, explanation);
    field(76, at, left, "%5.2f");
    field(136, at, right, "%5.2f");
  }
  // 3.1.6: the reduction factors of the compressive and tensile strength (null: row not shown).
  void strengthFactors(const char *compressive, const char *tensile, double *cc, double *ct)
  {
    // Null stands for a row that is not shown. With both null the chapter heading is left out as
    // well, so no title stands without a row.
    if (!cc && !ct)
      return;
    chapter("3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    if (cc)
      value(compressive, "\272", "cc", cc, "%5.2f", {"Abminderungsbeiwert f\201r die", "Betondruckfestigkeit"});
    if (ct)
      value(tensile, "\272", "ct", ct, "%5.2f", {"Abminderungsbeiwert f\201r die", "Betonzugfestigkeit"});
    space();
  }
  // 6.2.2: C_Rd,c / gamma_c, the pair of nu_min and k_1.
  void shearResistance(const char *paragraph, double *cRdC, int *vMinForm, double *vMin, double *k1)
  {
    chapter("6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    // The rows come first; C_Rd,c and its field go on the first of them, and the label behind the
    // field marks the division by gamma c. The pair for nu_min gets the same label through the
    // last two arguments of formPair().
    const int at = lines(paragraph, {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
    symbol(67, at, "C", "Rd,c");
    field(136, at, cRdC, "%5.2f");
    symbol(186, at, "/\300", "c");
    formPair("", "\307", "min", vMinForm, vMin, "%6.4f", true, "NAD/NAD_Func2a.bmp", 20, {},
             &ec2Active, "/\300", "c");
    value("", "k", "1", k1, "%5.2f", {});
  }
  // 6.2.3(2): the limits of the strut inclination.
  void strutLimits(double *cotMin, double *cotMax)
  {
    chapter("6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    lines("(2)", {"Grenzen f\201r die Druckstrebenneigung"});
    int at = lines("", {"untere Grenze"});
    label(67, at, "min cot \260");
    field(136, at, cotMin, "%5.2f");
    at = lines("", {"obere Grenze"});
    label(67, at, "max cot \260");
    field(136, at, cotMax, "%5.2f");
  }
  void space(int pixels = 6) { y += pixels; }
};

} // namespace

int *ec2SectionOpen(int section)
{
  return &ec2Open[section >= 0 && section < 3 ? section : 0];
}

int addEc2TableRow(int area, int y, int height, const char *chapter, const char *parameter,
                   const char *explanation, int font)
{
  return annexTableRow(area, y, height, chapter, parameter, explanation, font);
}

// Walks through the parts EN 1992-1-1, 1992-1-2 and 1992-2 with one Ec2Rows that carries y.
// selectEc2Sections() fills the 33 flags that decide which blocks appear; the building and bridge
// parts share several of them, such as s[2] and s[10]. A block that is not selected leaves y
// unchanged, so the next one closes up.
void buildEc2NadPage(int area, NadEc2Params *rec, int editable)
{
  if (!rec || !View_Area_Slot(area))
    return;
  ec2Page = {area, rec, editable};
  ec2Active = editable ? 1 : 0;
  int s[33];
  selectEc2Sections(s);
  auto on = [&s](std::initializer_list<int> positions) {
    for (int p : positions)
      if (!s[p])
        return false;
    return true;
  };
  Clear_View_Area(area);
  Ec2Rows r(area, 20);
  // Draws the heading and tells whether rows may follow. The caller must skip the rows on false,
  // since y then already stands at the next section.
  auto section = [&](int index, const char *title) {
    sectionHeading(area, r.y - 13, r.y + 6, r.y, title, &ec2Open[index], rebuildEc2Page);
    if (!ec2Open[index]) {
      r.y += 25;
      return false;
    }
    r.y = openSectionTitles(area, r.y + 14, addEc2TableRow) + 8;
    return true;
  };

  // The minimum reinforcement of columns (buildings and bridges).
  auto columnMinimum = [&](int *form, double *factor, double *lowerBound) {
    // Two inputs belong together: the pair for A_s,min with its factor, then on a row of its own
    // the lower bound, which reads "min A_s,min", field, A_c. The members are passed in so that
    // buildings and bridges use the same drawing with their own values.
    r.formPair("(2)", "A", "s,min", form, factor, "%5.3f", true, "NAD/NAD_Func3a.bmp", 50);
    const int at = r.lines("", {});
    r.label(55, at, "min");
    r.symbol(78, at, "A", "s,min");
    r.field(136, at, lowerBound, "%5.3f");
    r.symbol(176, at, "A", "c");
  };

  if (section(0, "EN 1992-1-1 (Eurocode 2, Hochbau)")) {
    if (on({0})) {
      r.chapter("2.4.2.4", {"Teilsicherheitsbeiwerte f\201r", "Beton und Betonstahl"});
      r.gammaBlock(rec->gammaC, rec->gammaS, s[1] != 0, "(1)");
      r.columnPair("(2)", {"im Grenzzustand der", "Gebrauchstauglichkeit"}, &rec->gammaCSls,
                   &rec->gammaSSls);
      r.space();
    }
    // Position 30 gates the whole block, 2 and 3 the single factors; an unselected factor goes in
    // as null, and strengthFactors() leaves its row out.
    if (on({30}))
      r.strengthFactors("(1)P", "(2)P", s[2] ? &rec->alphaCc : nullptr,
                        s[3] ? &rec->alphaCt : nullptr);
    if (s[4]) {
      r.chapter("11.3.5", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
      r.value("(1)", "\272", "lcc", &rec->alphaLcc, "%5.2f",
              {"Abminderungsbeiwert f\201r die", "Betondruckfestigkeit bei", "Leichtbeton"});
      r.value("(2)", "\272", "lct", &rec->alphaLct, "%5.2f",
              {"Abminderungsbeiwert f\201r die", "Betonzugfestigkeit bei", "Leichtbeton"});
      r.space();
    }
    if (s[5]) {
      r.chapter("12.3.1", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
      r.value("(1)", "\272", "cc,pl", &rec->alphaCcPl, "%5.2f",
              {"Abminderungsbeiwert f\201r die", "Betondruckfestigkeit bei", "unbewehrtem Beton"});
      r.value("", "\272", "ct,pl", &rec->alphaCtPl, "%5.2f",
              {"Abminderungsbeiwert f\201r die", "Betonzugfestigkeit bei", "unbewehrtem Beton"});
      r.space();
    }
    if (s[6]) {
      r.chapter("4.4.1.2", {"Mindestbetondeckung"});
      const int heads = r.lines("(5)", {"Mindestbetondeckung in Abh\204ngig-",
                                        "keit von der Expositionsklasse [cm]"});
      r.label(59, heads, "Exp.", FONT_BOLD);
      r.symbol(94, heads, "C", "min,dur");
      r.symbol(150, heads, "\243c", "dur,\300");
      Add_Line_to_View_Area(area, 57, heads + 23, 194, heads + 23, colours().grey);
      r.space(2);
      for (int i = 0; i < 12; ++i) {
        // The explanation of "(6)" runs beside the first two of the twelve class rows; the other
        // ten have an empty one. Name and fields go on the first line of their row through at, so
        // a wrapped explanation would only push the next class further down.
        const int at = i == 0 ? r.lines("(6)", {"Mindestbetondeckung: additives"})
                       : i == 1 ? r.lines("", {"Sicherheitselement [cm]"})
                                : r.lines("", {});
        char name[6];
        // The precision 4 reads at most four characters, so a name without a closing zero in its
        // field is not overrun, and the result with its zero fits the 6 bytes.
        std::snprintf(name, sizeof name, "%.4s", rec->exposureClassNames[i]);
        r.label(59, at, name);
        r.field(94, at, &rec->cMinDur[i], "%5.2f");
        r.field(150, at, &rec->deltaCDurGamma[i], "%5.2f");
      }
      r.value("(7)", "\243c", "dur,st", &rec->deltaCDurSt, "%5.2f",
              {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
      r.value("(8)", "\243c", "dur,add", &rec->deltaCDurAdd, "%5.2f",
              {"Mindestbetondeckung: Beton mit", "zus\204tzlichem Schutz [cm]"});
      r.chapter("4.4.1.3", {"Vorhaltema\341"});
      r.value("(1)P", "\243c", "dev", &rec->deltaCDev, "%5.2f",
              {"Vorhaltema\341 f\201r die", "Betondeckung [cm]"});
      r.space();
    }
    if (s[32]) {
      r.chapter("5.2", {"Imperfektionen"});
      const int at = r.lines("(5)", {"Grundwert der Schiefstellung"});
      r.symbol(67, at, "\260", "0");
      r.label(121, at, "1/");
      r.field(136, at, &rec->theta0Denominator, "%5.0f");
      r.space();
    }
    if (s[7]) {
      r.chapter("5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
      // Kept because the picture and four text lines are placed beside the whole group, measured
      // from its first row. The rows below have empty explanations for that reason and must reach
      // past the picture's end at top + 130; they take 18 + 36 + 18 + 36 + 18 + 18 = 144.
      const int top = r.y;
      r.value("(4)", "k", "1", &rec->redistK[0], "%5.2f", {});
      r.formPair("", "k", "2", &rec->k2Form, &rec->redistK[1], "%5.2f", false, nullptr, 0);
      r.value("", "k", "3", &rec->redistK[2], "%5.2f", {});
      r.formPair("", "k", "4", &rec->k4Form, &rec->redistK[3], "%5.2f", false, nullptr, 0);
      r.value("", "k", "5", &rec->redistK[4], "%5.2f", {});
      r.value("", "k", "6", &rec->redistK[5], "%5.2f", {});
      Add_Picture_to_View_Area(area, "NAD/NAD_Func1.bmp", 206, top + 60, 382, top + 130,
                               Nearest_RGB_Color(255, 251, 240));
      for (int i = 0; i < 4; ++i)
        r.label(206, top + 4 + 14 * i,
                i == 0   ? "Linear-elastische Berechnung mit"
                : i == 1 ? "begrenzter Umlagerung: Beiwerte"
                : i == 2 ? "zur Ermittlung des erlaubten"
                         : "Umlagerungsverh\204ltnisses",
                FONT_BOLD);
      r.space();
    }
    if (s[8]) {
      r.chapter("5.8.3.1", {"Grenzwerte der Schlankheit f\201r", "Einzeldruckglieder"});
      r.formPair("(1)", "\305", "lim", &rec->lambdaLimForm, &rec->lambdaLim, "%5.2f", false,
                 "NAD/NAD_Func8.bmp", 15);
      r.space();
    }
    if (s[9]) {
      r.chapter("5.8.6", {"Allgemeines Verfahren zur Ermittlung",
                          "der Knicksicherheit (Th.II.O. im Zust.2)"});
      r.value("(3)", "\300", "cE", &rec->gammaCE, "%5.2f",
              {"Sicherheitsbeiwert f\201r den E-Modul", "zur Berechnung von Form\204nderungen"});
      r.space();
    }
    // s[10] covers the whole shear group down to the joints, torsion and lightweight concrete
    // included. Without s[30] just the heading of 6.2.2 is drawn, so that paragraph (6) still has
    // its chapter.
    if (s[10]) {
      if (s[30])
        r.shearResistance("(1)", &rec->cRdC, &rec->vMinForm, &rec->vMin, &rec->k1Shear);
      else
        r.chapter("6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
      r.formPair("(6)", "\307", "", &rec->nuVForm, &rec->nuV, "%5.3f", false, "NAD/NAD_Func2b.bmp", 32,
                 {"Festigkeitsabminderungsbeiwert", "f\201r Querkraft"});
      r.space();
      if (s[11]) {
        r.chapter("6.3.2(4)", {"Festigkeitsabminderungsbeiwert", "f\201r Torsion"});
        // The form radios use nuVForm, the same switch as the shear row, and are bound to
        // ec2Never, so torsion shows the form chosen for shear and only its own value nuT can be
        // edited. The lightweight torsion row does the same with nuLForm.
        r.formPair("", "\307", "", &rec->nuVForm, &rec->nuT, "%5.3f", false, "NAD/NAD_Func2b.bmp", 32,
                   {}, &ec2Never);
        r.space();
      }
      if (s[14]) {
        r.chapter("11.6.1", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        const int at = r.lines("(1)", {"Beiwerte zur Ermittlung des Quer-",
                                       "kraftwiderstandes bei Leichtbeton"});
        r.symbol(67, at, "C", "lRd,c");
        r.field(136, at, &rec->cLRdC, "%5.2f");
        r.symbol(186, at, "/\300", "c");
        r.formPair("", "\307", "l,min", &rec->vLMinForm, &rec->vLMin, "%6.4f", true,
                   "NAD/NAD_Func2c.bmp", 20, {}, &ec2Active, "/\300", "c");
        r.value("", "k", "l1", &rec->k1Light, "%5.2f", {});
        r.formPair("(2)", "\307", "l", &rec->nuLForm, &rec->nuL, "%5.3f", false, "NAD/NAD_Func2d.bmp",
                   32, {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton f\201r Querkraft"});
        if (s[12])
          r.formPair("", "\307", "l", &rec->nuLForm, &rec->nuLT, "%5.3f", false, "NAD/NAD_Func2d.bmp",
                     32, {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton f\201r Torsion"},
                     &ec2Never);
        r.space();
      }
      if (s[13]) {
        r.chapter("12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"});
        r.value("(2)", "k", "p", &rec->kP, "%5.2f", {"Beiwert f\201r die Bemessungs-", "spannung"});
        r.space();
      }
      if (s[30]) {
        r.strutLimits(&rec->cotThetaMin, &rec->cotThetaMax);
        r.lines("(3)", {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragf\204higkeit"});
        r.value("", "\272", "cw", &rec->alphaCw, "%5.2f",
                {"Beiwert zur Ber\201cksichtigung des", "Spannungszustands im Druckgurt"});
        r.lines("", {"Festigkeitsabminderungsbeiwert f\201r", "unter Querkraft gerissenem Beton"});
        r.formPair("", "\307", "1", &rec->nu1Form, &rec->nu1, "%5.3f", false, "NAD/NAD_Func7a.bmp", 30);
        r.space();
      }
      if (s[14]) {
        r.chapter("11.6.2", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
        r.lines("(1)", {"Festigkeitsabminderungsbeiwert f\201r", "unter Querkraft geriss. Leichtbeton"});
        r.formPair("", "\307", "1l", &rec->nu1LForm, &rec->nu1L, "%5.3f", false, "NAD/NAD_Func7b.bmp",
                   30);
        r.space();
      }
      if (s[15]) {
        r.chapter("6.2.4", {"Schubkr\204fte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)"});
        int at = r.lines("(4)", {"Druckstrebenneigung f\201r Zuggurte"});
        r.symbol(67, at, "cot \260", "fz");
        r.field(136, at, &rec->cotThetaTensionFlange, "%5.2f");
        at = r.lines("", {"Druckstrebenneigung f\201r Druckgurte"});
        r.symbol(67, at, "cot \260", "fd");
        r.field(136, at, &rec->cotThetaCompressionFlange, "%5.2f");
        r.value("(6)", "k", "", &rec->kFlange, "%5.2f",
                {"Beiwert f\201r die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung"});
        r.space();
      }
      if (s[16]) {
        r.chapter("6.2.5", {"Schubkraft\201bertragung in Fugen"});
        const int heads = r.lines("(1)", {"Rauhigkeitsbeiwerte c, \306 und \307", "in Abh\204ngigkeit von der",
                                          "Oberfl\204chenkategorie"});
        // The three column heads go on the second explanation row, hence 18 below heads. The
        // category rows use the same x values 67, 115 and 163 for their three coefficients.
        r.label(67, heads + 18, "c");
        r.label(115, heads + 18, "\306");
        r.label(163, heads + 18, "\307");
        for (int i = 0; i < 4; ++i) {
          char name[12];
          std::snprintf(name, sizeof name, "%.10s", rec->roughnessNames[i]);
          const int at = r.lines("", {name});
          r.field(67, at, &rec->roughnessC[i], "%4.2f");
          r.field(115, at, &rec->roughnessMu[i], "%4.2f");
          r.field(163, at, &rec->roughnessNu[i], "%4.2f");
        }
        r.space();
      }
    }
    if (s[17]) {
      r.chapter("6.8.4", {"Nachweis gegen Erm\201dung f\201r", "Beton- und Spannstahl"});
      r.value("(1)", "\300", "F,fat", &rec->gammaFFat, "%5.2f",
              {"Sicherheitsbeiwert f\201r die", "Einwirkungen"});
      if (s[30]) {
        r.chapter("6.8.7", {"Nachweis gegen Erm\201dung des", "Betons unter Druck- oder",
                            "Querkraftbeanspruchung"});
        r.value("(1)", "k", "1", &rec->k1Fatigue, "%5.2f",
                {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
      }
      r.space();
    }
    if (s[18]) {
      r.chapter("7.3.4", {"Berechnung der Rissbreite"});
      const int at = r.lines("(3)", {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem",
                                     "Rissbild"});
      r.symbol(67, at, "k", "3");
      r.field(136, at, &rec->k3Crack, "%5.2f");
      // k4 goes on the second row of the same block, 18 below k3, which holds as long as the first
      // explanation line needs just one row.
      r.symbol(67, at + 18, "k", "4");
      r.field(136, at + 18, &rec->k4Crack, "%5.3f");
      r.space();
    }
    if (s[19]) {
      r.chapter("7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
      const char *const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragtr\204ger"};
      const char *const explanation[5] = {"Biegeschlankheit:", "Beiwert zur Ber\201cksichtigung des",
                                          "statischen Systems", "", ""};
      for (int i = 0; i < 5; ++i) {
        // Five systems need five rows, but there are only three explanation texts; empty ones fill
        // the array up, so that one index serves the explanation, the symbol's subscript and the
        // factor.
        const int at = r.lines(i == 0 ? "(2)" : "", {explanation[i]});
        r.symbol(67, at, "K", systems[i]);
        r.field(136, at, &rec->kSystem[i], "%5.2f");
      }
      r.space();
    }
    if (s[20]) {
      r.chapter("8.2", {"Stababst\204nde von Betonst\204hlen"});
      r.value("(2)", "k", "1", &rec->k1BarSpacing, "%5.2f",
              {"Beiwert f\201r den lichten Abstand zw.", "parellelen Einzelst\204hlen od. Stahllagen"});
      r.space();
    }
    if (s[21]) {
      r.chapter("9.2.1.1", {"Mindestbewehrung f\201r Balken [cm\375]"});
      r.formPair("(1)", "A", "s,min", &rec->asMinBeamForm, &rec->asMinBeamFactor, "%5.2f", true,
                 "NAD/NAD_Func5.bmp", 48);
      r.space();
    }
    if (s[22]) {
      r.chapter("9.2.1.2", {"Mindestst\201tzmomente", "an gelenkigen Endauflagern"});
      r.value("(1)", "\273", "1", &rec->beta1, "%5.3f",
              {"Anteil des gr\224\341ten Feldmoments", "am St\201tzmoment"});
      r.space();
    }
    if (s[23]) {
      r.chapter("9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
      r.value("(1)", "\273", "2", &rec->beta2, "%5.3f",
              {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"});
      r.space();
    }
    if (s[24]) {
      r.chapter("9.2.2", {"Querkraftbewehrung"});
      r.formPair("(5)", "\313", "w,min", &rec->rhoWMinForm, &rec->rhoWMin, "%5.3f", true,
                 "NAD/NAD_Func6.bmp", 40, {"Mindestbewehrungsgrad der", "Querkraftbewehrung"});
      r.space();
    }
    if (on({25, 30})) {
      r.chapter("9.5.2", {"Mindestbewehrung f\201r St\201tzen [cm\375]"});
      columnMinimum(&rec->asMinColumnForm, &rec->asMinColumnFactor, &rec->asMinColumnLowerBound);
      r.space();
    }
    if (s[26]) {
      r.chapter("9.6.2", {"Vertikale Mindestbewehrung", "f\201r W\204nde [cm\375]"});
      r.formPair("(1)", "A", "s,vmin", &rec->asVminWallForm, &rec->asVminWallFactor, "%5.3f", true,
                 "NAD/NAD_Func3b.bmp", 20);
      r.space();
    }
  }

  // s[27] has to be tested first, as section() draws the heading as soon as it is called.
  if (s[27] && section(1, "EN 1992-1-2 (Eurocode 2, Brandfall)")) {
    r.chapter("2.3", {"Bemessungswerte der", "Materialeigenschaften"});
    // Bound to ec2Never, so the value is displayed but cannot be edited, whatever editable says.
    r.value("(2)", "\300", "M,fi", &rec->gammaMFi, "%5.2f", {"Materialsicherheitsbeiwert"}, &ec2Never);
    r.chapter("3.2.3", {"Betonstahl"});
    int at = r.lines("(5)", {"Betonstahl-Klasse"});
    r.label(67, at, "Klasse");
    Add_Radio_to_View_Area(area, 132, at, "N", FONT_NORMAL, colours().black, 0, &rec->steelClassFire,
                           &ec2Active);
    Add_Radio_to_View_Area(area, 182, at, "X", FONT_NORMAL, colours().black, 1, &rec->steelClassFire,
                           &ec2Active);
    r.chapter("3.3.3", {"thermische Leitf\204higkeit des Betons"});
    // Four empty rows, 72 pixels, make room for the choice on the left and the picture on the
    // right, which reaches from at - 12 to at + 43. The radios store 1 for the limit value and 2
    // for the function in lambdaCForm.
    at = r.lines("(1)", {}, 4);
    Add_Radio_to_View_Area(area, 55, at, "\305", FONT_NORMAL, colours().black, 1, &rec->lambdaCForm,
                           &ec2Active);
    Add_Label_to_View_Area(area, 55 + Text_Width_Font("\305", FONT_NORMAL) + 1, at + 2, "c", FONT_BOLD,
                           colours().black, 0);
    r.label(87, at, "=  Grenzwert");
    Add_Radio_to_View_Area(area, 55, at + 18, "x", FONT_NORMAL, colours().black, 2,
                           &rec->lambdaCForm, &ec2Active);
    r.label(75, at + 36, "(Funktion wird ignoriert)", FONT_BOLD);
    Add_Picture_to_View_Area(area, "NAD/NAD_Func4.bmp", 206, at - 12, 382, at + 43,
                             Nearest_RGB_Color(255, 251, 240));
    r.chapter("6.1", {"Hochfester Beton"});
    at = r.lines("(5)", {"Beton-Klasse f\201r hochfesten Beton"});
    r.label(67, at, "Klasse");
    // The radios for class 1, 2 and 3 stand at x 127, 157 and 187 and store k itself.
    for (int k = 1; k <= 3; ++k)
      Add_Radio_to_View_Area(area, 97 + 30 * k, at, k == 1 ? "1" : k == 2 ? "2" : "3", FONT_NORMAL,
                             colours().black, k, &rec->hscClass, &ec2Active);
    if (s[28]) {
      r.chapter("6.4.2.1", {"St\201tzen und W\204nde"});
      r.value("(3)", "k", "", &rec->kHsc, "%5.3f",
              {"Beiwert f\201r die Querschnittsreduktion", "bei hochfestem Beton"});
    }
    if (s[29]) {
      r.chapter("6.4.2.2", {"Balken und Platten"});
      r.value("(2)", "k", "m", &rec->kmHsc, "%5.3f",
              {"Beiwert f\201r die Momententragf\204higkeit", "bei hochfestem Beton"});
    }
    r.space();
  }

  // s[31] is the gate for the whole bridge part. It fills members of its own but reads positions
  // that the building part also uses: s[17], for example, shows a fatigue block in both.
  if (s[31] && section(2, "EN 1992-2 (Eurocode 2, Betonbr\201cken)")) {
    if (s[0]) {
      r.chapter("2.4.2.4", {"Teilsicherheitsbeiwerte f\201r", "Beton und Betonstahl nach Tab. 2.1DE"});
      r.gammaBlock(rec->bridgeGammaC, rec->bridgeGammaS, s[1] != 0, "(1)");
      r.chapter("5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit"});
      const int heads = r.lines("(1)P", {"und der Erm\201dung"});
      r.symbol(97, heads, "r", "sup");
      r.symbol(156, heads, "r", "inf");
      r.columnPair("", {"sofortiger oder ohne Verbund"}, &rec->prestressRSup[0],
                   &rec->prestressRInf[0]);
      if (s[1])
        r.columnPair("", {"Nachtr\204glicher Verbund"}, &rec->prestressRSup[1], &rec->prestressRInf[1]);
      r.space();
    }
    r.strengthFactors("(101)P", "(102)P", s[2] ? &rec->bridgeAlphaCc : nullptr,
                      s[3] ? &rec->bridgeAlphaCt : nullptr);
    if (s[10]) {
      r.shearResistance("(101)", &rec->bridgeCRdC, &rec->bridgeVMinForm, &rec->bridgeVMin,
                        &rec->bridgeK1Shear);
      r.strutLimits(&rec->bridgeCotThetaMin, &rec->bridgeCotThetaMax);
      r.value("(103)", "\272", "cw", &rec->bridgeAlphaCw, "%5.2f",
              {"Beiwert zur Ber\201cksichtigung des", "Spannungszustands im Druckgurt"});
      r.formPair("", "\307", "1", &rec->bridgeNu1Form, &rec->bridgeNu1, "%5.3f", false,
                 "NAD/NAD_Func7a.bmp", 30);
      r.space();
    }
    if (s[17]) {
      r.chapter("6.8.7", {"Nachweis gegen Erm\201dung des", "Betons unter Druck- oder",
                          "Querkraftbeanspruchung"});
      r.value("(101)", "k", "1", &rec->bridgeK1Fatigue, "%5.2f",
              {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
      r.space();
    }
    if (s[2]) {
      r.chapter("7.2", {"Begrenzung der Spannungen"});
      r.value("(102)", "k", "1", &rec->bridgeStressK[0], "%5.2f",
              {"Faktor f\201r zul\204ssige", "Betondruckspannung"});
      r.value("(3)", "k", "2", &rec->bridgeStressK[1], "%5.2f",
              {"Faktor f\201r Betondruckspannung", "(lineares Kriechen)"});
      r.value("(5)", "k", "3", &rec->bridgeStressK[2], "%5.2f", {"Faktor f\201r Stahlspannung"});
      r.value("(5)", "k", "4", &rec->bridgeStressK[3], "%5.2f",
              {"Faktor f\201r Stahlspannung", "(infolge indirekter Einwirkung)"});
      r.value("(5)", "k", "5", &rec->bridgeStressK[4], "%5.2f", {"Faktor f\201r Spannstahlspannung"});
      r.space();
    }
    if (s[25]) {
      r.chapter("9.5.2", {"Mindestbewehrung f\201r St\201tzen [cm\375]"});
      columnMinimum(&rec->bridgeAsMinColumnForm, &rec->bridgeAsMinColumnFactor,
                    &rec->bridgeAsMinColumnLowerBound);
      r.space();
    }
  }
  Update_View_Area(area);
}
