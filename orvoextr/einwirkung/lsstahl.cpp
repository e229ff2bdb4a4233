// Steel-construction template "Stahlbau nach DIN 18800" of the load-structuring assistant:
// permanent and general traffic loads and independent crane runways with alternative positions.
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastschema.h"

#include "mutools/viewarea.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdio>

using namespace lastschema;

namespace {

// Collects load-case counts for a steel structure and builds the matching actions, with a separate
// action for each crane runway. Page and create routine share the static inputs, whose addresses
// the page hands to its controls. The number of runways sets the length of the page, so the number
// drawn last is remembered and a change leads to a full redraw. Creating starts a run, adds the
// actions in page order and sets the norm at the end.
enum { RUNWAYS_MAX = 12 };

// Runways 10 to 12 start with no positions, and the create routine skips them until a count is
// entered. The number of runways itself starts at 0.
LastschemaStahlbauInputs defaults()
{
  LastschemaStahlbauInputs in{};
  for (int k = 0; k < RUNWAYS_MAX; ++k)
    in.positions[k] = k < 9 ? 10 : 0;
  in.alternativRoof = in.alternativSnow = in.alternativWind = 1;
  return in;
}

int g_drawnRunways = 0;

} // namespace

LastschemaStahlbauInputs &Lastschema_Stahlbau_Inputs(void)
{
  static LastschemaStahlbauInputs in = defaults();
  return in;
}

// Inputs and drawn count both return to 0 runways, so a call with firstBuild 0 finds nothing to
// redraw; the next first build shows the defaults.
void lastschema::resetSteel()
{
  Lastschema_Stahlbau_Inputs() = defaults();
  g_drawnRunways = 0;
}

void Build_Lastschema_Page_Stahlbau(int area, int firstBuild)
{
  LastschemaStahlbauInputs &in = Lastschema_Stahlbau_Inputs();
  // more runways than the positions hold are cut to what they hold
  in.runways = std::min<double>(in.runways, RUNWAYS_MAX);
  // Only a changed truncated runway count leads past this point on later calls, because it is the
  // only input that moves other rows.
  if (!firstBuild) {
    if (truncated(in.runways) == g_drawnRunways)
      return;
    Clear_View_Area(area);
  }
  g_drawnRunways = truncated(in.runways);

  const int blue = Nearest_Color_Index(0, 0, 220);
  const int red = Nearest_Color_Index(220, 0, 0);
  const int black = BLACK_CI;
  auto heading = [&](int y, const char *text, double *v, int colour) {
    Add_Label_to_View_Area(area, 60, y, text, 0x11000, colour, 0);
    countField(area, 16, y, v, "%3.0f", 999, text);
  };
  auto check = [&](int x, int y, int *v) {
    Add_Checkbox_to_View_Area(area, x, y, "alternativ", 4096, black, v, &alwaysOn);
  };
  Add_Label_to_View_Area(area, 7, 25, "Bitte geben Sie die Anzahl der Lastf\204lle f\201r die", 4096,
                         black, 0);
  Add_Label_to_View_Area(area, 7, 41, "unterschiedlichen Einwirkungstypen ein.", 4096, black, 0);
  heading(66, "st\204ndige Lasten", &in.permanent, black);
  heading(89, "allgemeine additive Verkehrslasten", &in.traffic, blue);
  static const char kRunways[] = "Anzahl unabh\204ngiger Krahnbahnen";
  Add_Label_to_View_Area(area, 16, 112, kRunways, 4096, blue, 0);
  // as many runways as the positions hold; 12 need two digits
  countField(area, 230, 112, &in.runways, "%2.0f", RUNWAYS_MAX, kRunways);
  const int rows = countOf(in.runways);
  for (int k = 1; k <= rows; ++k) {
    char text[48];
    std::snprintf(text, sizeof text, "alternative Stellungen Kranbahn %d", k);
    heading(133 + 18 * (k - 1), text, &in.positions[k - 1], blue);
  }
  // First y after the runway rows, and the base for all rows below. Two runways are drawn at 133
  // and 151, so b is 169 and the roof row lands at 172.
  const int b = 133 + 18 * rows;
  heading(b + 3, "Dachlasten", &in.roof, blue);
  check(155, b + 3, &in.alternativRoof);
  heading(b + 21, "Schneelasten", &in.snow, blue);
  check(170, b + 21, &in.alternativSnow);
  heading(b + 39, "Windlasten", &in.wind, blue);
  check(155, b + 39, &in.alternativWind);
  heading(b + 57, "Temperaturlasten", &in.temperature, blue);
  heading(b + 75, "Baugrundsetzungen", &in.settlements, blue);
  heading(b + 93, "Sonderlasten", &in.accidental, red);
  const EinwEditorState &s = Einw_Editor();
  // The imperfection row needs a nonzero flag word and the bit of value 8 clear in the dialog
  // options.
  if (s.imperfektionFlags != 0 && !(s.dialogOptions & 8)) {
    Add_Line_to_View_Area(area, 10, b + 105, 270, b + 105, black);
    heading(b + 123, "Imperfektionen", &in.imperfections, black);
  }
  if (!firstBuild)
    Update_View_Area(area);
}

void Create_Lastschema_Stahlbau(void)
{
  const LastschemaStahlbauInputs &in = Lastschema_Stahlbau_Inputs();
  Run run;
  startRun(run);
  char name[48];
  // The action is created inside the argument list, so a zero count creates none.
  if (countOf(in.permanent) > 0)
    plainCases(run, action(run, "st\204ndige Lasten         ", 1, 1, true), "Eigengewicht (%d)",
          in.permanent, 0);
  if (countOf(in.traffic) > 0)
    plainCases(run, action(run, "allg. Verkehrslasten    ", 2, 3, true), "Verkehr (%d)", in.traffic, 0);
  // Bounds the index into positions even if the inputs were changed after the page was drawn.
  const int runways = std::min(countOf(in.runways), int(RUNWAYS_MAX));
  for (int k = 1; k <= runways; ++k) {
    // Written as a negated comparison, so zero, negative and NaN values all skip the runway.
    if (!(in.positions[k - 1] > 0))
      continue;
    std::snprintf(name, sizeof name, "Kranbahn %d", k);
    // The runways are independent, so each gets its own action, and only the positions within one
    // exclude each other through the alternative folder. Two positions on runway 3 become
    // "Kranbahn (3/1)" and "Kranbahn (3/2)".
    EinwTreeEinwirkung *e = action(run, name, 2, 11);
    std::snprintf(name, sizeof name, "alt. Stellungen Kranbahn %d", k);
    EinwTreeLastfallGruppe *g = folder(run, e, name, EINW_ORDNER_ALTERNATIV, 0);
    for (int j = 1; j <= countOf(in.positions[k - 1]); ++j) {
      std::snprintf(name, sizeof name, "Kranbahn (%d/%d)", k, j);
      loadCase(run, e, g, name, EINW_LF_ADDITIV, 1);
    }
  }
  // Must not become static: the rows copy counts and switches from the inputs, and a static table
  // would keep the values of the first call.
  const struct {
    double count;
    const char *action;
    int art, kategorie;
    const char *group;
    bool opens;
    const char *lastfall;
  } rows[] = {
      {in.roof, "Dachlasten", 2, 6, "unterschiedliche Dachlast-Stellungen",
       in.alternativRoof != 0, "Dachlast (%d)"},
      {in.snow, "Schneelasten", 2, 7, "unterschiedliche Schneefelder", in.alternativSnow != 0,
       "Schneelast (%d)"},
      {in.wind, "Windlasten", 2, 8, "unterschiedliche Windrichtungen", in.alternativWind != 0,
       "Windlast (%d)"},
      {in.temperature, "Temperatur", 2, 9, nullptr, false, "Temperatur (%d)"},
      {in.settlements, "Baugrundsetzungen", 2, 10, nullptr, false, "Baugrundsetzung (%d)"},
      {in.accidental, "Sonderlasten", 6, 11, "unterschiedliche Sonderlasten", true,
       "Sonderlast (%d)"},
  };
  for (const auto &r : rows) {
    if (countOf(r.count) == 0)
      continue;
    EinwTreeEinwirkung *e = action(run, r.action, r.art, r.kategorie);
    // The group is opened after the action exists and only when wanted; special loads open one in
    // any case, the roof, snow and wind rows follow their checkboxes.
    plainCases(run, e, r.lastfall, r.count, r.opens ? openGroup(run, r.group) : 0);
  }
  imperfections(run, in.imperfections);
  Einw_Editor().norm = 2;
}
