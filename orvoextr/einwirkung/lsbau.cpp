// Building template "DIN 1055-100 / Eurocode" of the load-structuring assistant: its page and its
// create routine.
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastschema.h"

#include "mutools/viewarea.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdio>

using namespace lastschema;

namespace {

// Turns load-case counts entered on one page into a tree of actions, folders and load cases. The
// page and the create routine meet only in the static inputs: the page hands addresses inside them
// to its controls, and the create routine reads the same values later. Because the lane counts
// decide how many rows the page has, the counts drawn last are kept to tell when it must be
// redrawn. Creating needs startRun() first, then adds the actions in page order and sets the norm
// last.
LastschemaDIN1055Inputs defaults()
{
  LastschemaDIN1055Inputs in{};
  for (int k = 0; k < 16; ++k)
    in.alternativ30[k] = in.alternativ160[k] = k < 9 ? 1 : 0;
  in.alternativRoof = in.alternativSnow = in.alternativWind = 1;
  return in;
}

// The lane counts the page drew last.
int g_drawn30 = 0, g_drawn160 = 0;

// The limits bound the page fields as well as the create loop. defaults() switches "alternativ" on
// for the first nine lanes only, so lanes 10 to 12 of the 160 kN vehicles start as additive.
enum { LANES30_MAX = 9, LANES160_MAX = 12 };

} // namespace

// Filled by defaults() on the first call and kept until the program ends, so addresses given to
// the page controls stay valid. The reference is writable, so values can change without passing
// the page's limits.
LastschemaDIN1055Inputs &Lastschema_DIN1055_Inputs(void)
{
  static LastschemaDIN1055Inputs in = defaults();
  return in;
}

// Assigns into the existing object, which keeps the controls' addresses valid. The default lane
// counts and the drawn counts are then both 0, so a page call with firstBuild 0 returns early and
// the reset page appears with the next first build.
void lastschema::resetBuilding()
{
  Lastschema_DIN1055_Inputs() = defaults();
  g_drawn30 = g_drawn160 = 0;
}

// After the first build the page is redrawn only when a truncated lane count differs from the one
// drawn. A third lane moves all rows below it, hence the full clear; a changed load-case count or
// checkbox needs no redraw.
void Build_Lastschema_Page_DIN1055(int area, int firstBuild)
{
  LastschemaDIN1055Inputs &in = Lastschema_DIN1055_Inputs();
  // more lanes than the inputs hold are cut to what they hold
  in.lanes30 = std::min<double>(in.lanes30, LANES30_MAX);
  in.lanes160 = std::min<double>(in.lanes160, LANES160_MAX);
  if (!firstBuild) {
    if (truncated(in.lanes30) == g_drawn30 && truncated(in.lanes160) == g_drawn160)
      return;
    Clear_View_Area(area);
  }
  g_drawn30 = truncated(in.lanes30);
  g_drawn160 = truncated(in.lanes160);

  const int blue = Nearest_Color_Index(0, 0, 220);
  const int green = Nearest_Color_Index(0, 170, 0);
  const int red = Nearest_Color_Index(220, 0, 0);
  const int black = BLACK_CI;
  auto label = [&](int x, int y, const char *text, int colour, bool heading = false) {
    Add_Label_to_View_Area(area, x, y, text, heading ? 0x11000 : 4096, colour, 0);
  };
  // a count of load cases: up to 999, as many as its field shows
  auto field = [&](int x, int y, double *v, const char *name) {
    countField(area, x, y, v, "%3.0f", 999, name);
  };
  auto row = [&](int y, const char *text, double *v, int colour, bool heading) {
    label(60, y, text, colour, heading);
    field(16, y, v, text);
  };
  auto check = [&](int x, int y, int *v) {
    Add_Checkbox_to_View_Area(area, x, y, "alternativ", 4096, black, v, &alwaysOn);
  };
  // Returns the y below the last lane, where the caller goes on. Two lanes from 202 are drawn at
  // 202 and 220 and return 238; no lanes return 202 unchanged.
  auto laneRows = [&](int y, const char *vehicles, double lanes, double *positions,
                      int *alternativ) {
    for (int k = 1; k <= countOf(lanes); ++k, y += 18) {
      char text[24], name[48];
      std::snprintf(text, sizeof text, "- Spur %d", k);
      std::snprintf(name, sizeof name, "%s, Spur %d", vehicles, k);
      field(16, y, &positions[k - 1], name);
      label(60, y, text, blue);
      check(140, y, &alternativ[k - 1]);
    }
    return y;
  };

  label(7, 25, "Bitte geben Sie die Anzahl der Lastf\204lle f\201r die", black);
  label(7, 41, "unterschiedlichen Einwirkungstypen ein.", black);
  row(66, "st\204ndige Lasten", &in.count[0], black, true);
  label(60, 89, "ver\204nderliche Nutzlasten", blue, true);
  row(107, "Wohn-, B\201ror\204ume", &in.count[1], blue, false);
  row(125, "Versammlungs-, Verkaufsr\204ume", &in.count[2], blue, false);
  row(143, "Lagerr\204ume", &in.count[3], blue, false);
  label(60, 166, "ver\204nderliche Verkehrslasten", blue, true);
  // the lanes: as many as the inputs hold; 12 lanes of 160 kN vehicles need two digits
  static const char kLanes30[] = "Fahrzeuge bis 30 kN", kLanes160[] = "Fahrzeuge bis 160 kN";
  label(60, 184, kLanes30, blue);
  countField(area, 200, 184, &in.lanes30, "%1.0f", LANES30_MAX, kLanes30);
  label(223, 184, "Spuren", blue);
  int b = laneRows(202, kLanes30, in.lanes30, in.positions30, in.alternativ30);
  label(60, b, kLanes160, blue);
  countField(area, 200, b, &in.lanes160, "%2.0f", LANES160_MAX, kLanes160);
  label(223, b, "Spuren", blue);
  // The 160 kN caption occupies b itself, so its lanes start 18 lower. With two 30 kN lanes and
  // one 160 kN lane, b goes from 238 to 274 and the roof row lands at 277.
  b = laneRows(b + 18, kLanes160, in.lanes160, in.positions160, in.alternativ160);

  // Slots 4 and 5 of count have no row: the vehicle lanes use their own arrays and are created
  // with categories 4 and 5.
  row(b + 3, "Dachlasten", &in.count[6], blue, false);
  check(155, b + 3, &in.alternativRoof);
  row(b + 26, "Schneelasten", &in.count[7], blue, true);
  check(170, b + 26, &in.alternativSnow);
  row(b + 44, "Windlasten", &in.count[8], blue, true);
  check(155, b + 44, &in.alternativWind);
  row(b + 62, "Temperaturlasten", &in.count[9], blue, true);
  row(b + 80, "Baugrundsetzungen", &in.count[10], blue, true);
  row(b + 98, "sonstige ver\204nderliche Lasten", &in.count[11], blue, true);
  row(b + 121, "Fl\201ssigkeitsdruck / Maschinenlasten", &in.count[12], black, true);
  label(60, b + 144, "Zwangslasten", green, true);
  row(b + 162, "Temperaturlasten", &in.count[13], green, false);
  row(b + 180, "Baugrundsetzungen", &in.count[14], green, false);
  row(b + 198, "sonstige Zwangslasten", &in.count[15], green, false);
  row(b + 221, "Vorspannungslastf\204lle", &in.count[16], black, true);
  row(b + 244, "Sonderlasten", &in.count[17], red, true);
  row(b + 267, "Erdbeben", &in.count[18], red, true);
  const EinwEditorState &s = Einw_Editor();
  if (s.imperfektionFlags != 0 && !(s.dialogOptions & 8)) {
    Add_Line_to_View_Area(area, 10, b + 279, 270, b + 279, black);
    row(b + 297, "Imperfektionen", &in.count[19], black, true);
  }
  if (!firstBuild)
    Update_View_Area(area);
}

// One name buffer serves actions, folders and load cases in turn, so the helpers must be done with
// a text when they return.
void Create_Lastschema_DIN1055(void)
{
  const LastschemaDIN1055Inputs &in = Lastschema_DIN1055_Inputs();
  Run run;
  startRun(run);
  char name[48];


  if (countOf(in.count[0]) > 0) {
    EinwTreeEinwirkung *e = action(run, "st\204ndige Lasten         ", 1, 1, true);
    plainCases(run, e, "Eigengewicht (%d)", in.count[0], 0);
  }
  // The index is both count slot and category. A count of 2 in slot 1 gives the action "Nutzlasten
  // (1) " with the cases (1/1) and (1/2); a zero count gives no action.
  for (int i = 1; i <= 3; ++i) {
    if (countOf(in.count[i]) == 0)
      continue;
    std::snprintf(name, sizeof name, "Nutzlasten (%d) ", i);
    EinwTreeEinwirkung *e = action(run, name, 2, i);
    for (int k = 1; k <= countOf(in.count[i]); ++k) {
      std::snprintf(name, sizeof name, "Nutzlasten (%d/%d)", i, k);
      loadCase(run, e, nullptr, name, EINW_LF_ADDITIV, 1);
    }
  }
  struct Lanes {
    double lanes;
    const double *positions;
    const int *alternativ;
    const char *action;
    int kategorie;
    const char *format;
    int max;
  } vehicles[2] = {
      {in.lanes30, in.positions30, in.alternativ30, "Verkehr 30 kN Fahrzeuge ", 4,
       "30 kN Fahrzeug (%d/%d)", LANES30_MAX},
      {in.lanes160, in.positions160, in.alternativ160, "Verkehr 160 kN Fahrzeuge ", 5,
       "160 kN Fahrzeug (%d/%d)", LANES160_MAX},
  };
  for (const Lanes &v : vehicles) {
    // Limited again because the inputs can be written without the page being rebuilt, and a larger
    // count would index past the lane arrays.
    const int lanes = std::min(countOf(v.lanes), v.max);
    if (lanes == 0)
      continue;
    EinwTreeEinwirkung *e = action(run, v.action, 2, v.kategorie, true);
    for (int k = 1; k <= lanes; ++k) {
      std::snprintf(name, sizeof name, "Spur %d", k);
      // The lane's checkbox sets the folder type, while its load cases stay additive. A lane with
      // zero positions still gets its folder, without cases.
      EinwTreeLastfallGruppe *g = folder(run, e, name,
                                         v.alternativ[k - 1] ? EINW_ORDNER_ALTERNATIV
                                                             : EINW_ORDNER_ADDITIV,
                                         0);
      for (int j = 1; j <= countOf(v.positions[k - 1]); ++j) {
        std::snprintf(name, sizeof name, v.format, k, j);
        loadCase(run, e, g, name, EINW_LF_ADDITIV, 1);
      }
    }
  }
  if (countOf(in.count[6]) > 0) {
    EinwTreeEinwirkung *e = action(run, "Dachlasten", 2, 6);
    const int group = in.alternativRoof ? openGroup(run, "Dachlast-Stellungen") : 0;
    plainCases(run, e, "Dachlast (%d)", in.count[6], group);
  }
  // Rows are created in table order. The member count is a slot in in.count, not a number of
  // cases. Slots 9 to 11 and 13 to 15 hold like-named loads under art 2 and art 4; the asterisk
  // keeps their load cases apart.
  static const struct {
    int count;
    const char *action;
    int art, kategorie;
    const char *group;     // alternative group opened with the action
    int groupSwitch;       // 0 always, 1 snow, 2 wind, -1 never
    const char *lastfall;
  } rows[] = {
      {7, "Schneelasten", 2, 7, "unterschiedliche Schneefelder", 1, "Schneelast (%d)"},
      {8, "Windlasten", 2, 8, "unterschiedliche Windrichtungen", 2, "Windlast (%d)"},
      {9, "Temperaturlasten", 2, 9, nullptr, -1, "Temperatur (%d)"},
      {10, "Baugrundsetzungen", 2, 10, nullptr, -1, "Setzung (%d)"},
      {11, "Sonst. ver\204nderl. Lasten", 2, 11, nullptr, -1, "Sonstige (%d)"},
      {12, "Fl\201ssigkeit, Maschinen", 3, 1, nullptr, -1, "Fl\201ssigkeit (%d)"},
      {13, "Temperatur (Zwang)", 4, 9, nullptr, -1, "Temperatur* (%d)"},
      {14, "Setzungen (Zwang)", 4, 10, nullptr, -1, "Setzung* (%d)"},
      {15, "Sonstige Zwangslasten", 4, 11, nullptr, -1, "Sonstige* (%d)"},
      {16, "Vorspannung", 5, 1, nullptr, -1, "Vorspannung (%d)"},
      {17, "Sonderlasten", 6, 1, "unterschiedliche Sonderlasten", 0, "Sonderlast (%d)"},
      {18, "Erdbeben", 7, 1, "unterschiedliche Erdbebenlasten", 0, "Erdbebenlast (%d)"},
  };
  for (const auto &r : rows) {
    if (countOf(in.count[r.count]) == 0)
      continue;
    EinwTreeEinwirkung *e = action(run, r.action, r.art, r.kategorie);
    // openGroup() runs only for a row that has cases and whose switch asks for it, so a skipped
    // row opens no group.
    const bool opens = r.groupSwitch == 0 || (r.groupSwitch == 1 && in.alternativSnow) ||
                       (r.groupSwitch == 2 && in.alternativWind);
    plainCases(run, e, r.lastfall, in.count[r.count], opens ? openGroup(run, r.group) : 0);
  }
  imperfections(run, in.count[19]);
  Einw_Editor().norm = 0;
}
