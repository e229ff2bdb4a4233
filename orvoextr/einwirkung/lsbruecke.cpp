// Bridge templates of the load-structuring assistant: road and foot bridges (EC1/FB101 and
// DIN 1072) and railway bridges (EC1/FB101 and DIN 1072). They share one page layout and one build
// plan; their structure is carried by bridge-specific load-case folders.
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastschema.h"

#include "mutools/viewarea.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdio>

using namespace lastschema;

namespace {

// Serves six bridge templates with one page routine and one create routine, both steered by a
// table row chosen by the template kind. Each kind has its own inputs and its own record of what
// was drawn last, so the templates do not disturb each other. The page writes limits back into the
// inputs and hands their addresses to its controls; the create routine reads them and builds
// actions with nested bridge folders. A switch counts only if the template's page shows it, which
// both routines decide through the same function.
enum { LANES_MAX = 9 };

// Indexed by the BR_ switch constants, as are the defaults below, so a new switch needs an entry
// at the same place in both. The umlauts are octal escapes because these end after three digits; a
// hex escape would swallow a following letter such as the c in "fl\204chen".
const char *const kSwitchLabels[BR_SWITCHES] = {
    "Eigengewicht G1",
    "Eigengewicht G2",
    "Eigengewicht G3",
    "hor. Erddruck aus Bodeneigengewicht",
    "Vorspannung mit sofortigem Verbund",
    "Vorspannung mit nachtr\204gl. Verbund",
    "Vorspannung ohne Verbund",
    "externe Vorspannung",
    "wahrscheinliche St\201tzensenkung",
    "m\224gliche St\201tzensenkung",
    "Lagerwechsel",
    "Temperatur",
    "Windlasten",
    "Gehwegfl\204chenlasten",
};
const int kSwitchDefaults[BR_SWITCHES] = {1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1};

// What a template shows and how it builds.
struct Plan {
  // Besides the page, this flag decides in createBridge() whether seismic cases are built and how
  // the dead load of the main girders is split.
  bool ec;                 // EC pages: seismic count, earth pressure, all four prestressings
  bool footway;            // shows the footway switch
  bool lanes;              // has lanes or tracks
  bool rail;
  // Must not exceed the filled entries of rowLabels, and for road bridges must equal the length of
  // the folder table in createBridge(), which is indexed by the same block number.
  int rowBlocks;           // blocks of per-lane rows
  const char *laneLabel;
  const char *rowLabels[3];
};

// Indexed by template kind, so the row order has to follow the BR_ template constants.
const Plan kPlans[BR_TEMPLATES] = {
    {true, true, true, false, 2, "Anzahl Spuren",
     {"Anzahl Tandem-Stellungen in Spur %d", "Anzahl LM3-Stellungen in Spur %d", nullptr}},
    {false, false, true, false, 1, "Anzahl Spuren",
     {"Anzahl SLW-Stellungen in Spur %d", nullptr, nullptr}},
    {false, true, false, false, 0, nullptr, {nullptr, nullptr, nullptr}},
    {true, true, false, false, 0, nullptr, {nullptr, nullptr, nullptr}},
    {true, true, true, true, 3, "Anzahl Gleise",
     {"Anzahl UIC71-Stellungen in Spur %d", "Anzahl SW/0-Stellungen in Spur %d",
      "Anzahl SW/2-Stellungen in Spur %d"}},
    {false, false, true, true, 3, "Anzahl Gleise",
     {"Anzahl UIC71-Stellungen in Spur %d", "Anzahl SW/0-Stellungen in Spur %d",
      "Anzahl SW/2-Stellungen in Spur %d"}},
};

// Whether the template's page shows the switch.
bool shows(int kind, int sw)
{
  const Plan &p = kPlans[kind];
  switch (sw) {
  case BR_ERDDRUCK:
  case BR_VORSP_OHNE:
  case BR_VORSP_EXTERN: return p.ec;
  case BR_GEHWEG: return p.footway;
  default: return true;
  }
}

// The position rows are filled for all lanes, not just the two default ones, so a lane added later
// comes up with 20 positions. A railway template left at its defaults thus builds 2 tracks x 3
// load models x 20 = 120 position cases.
LastschemaBrueckeInputs defaults()
{
  LastschemaBrueckeInputs in{};
  in.girders = 1;
  in.axes = 3;
  in.spans = 2;
  in.lanes = 2;
  for (auto &block : in.rows)
    for (double &v : block)
      v = 20;
  in.prestressing = 1;
  for (int i = 0; i < BR_SWITCHES; ++i)
    in.switches[i] = kSwitchDefaults[i];
  return in;
}

// Holds one defaults() call per template. An added template needs its own call here, otherwise its
// inputs start without these defaults.
LastschemaBrueckeInputs g_inputs[BR_TEMPLATES] = {defaults(), defaults(), defaults(),
                                                  defaults(), defaults(), defaults()};
// What each page drew last: the lane count and whether the prestressing row was shown.
int g_drawnLanes[BR_TEMPLATES] = {};
bool g_drawnPrestress[BR_TEMPLATES] = {};

// Asks for visibility as well as the stored value, because hidden switches keep their defaults.
// The footway switch starts at 1 for all templates, yet the DIN road bridge does not show it and
// so builds no footway folder.
bool on(int kind, int sw) { return shows(kind, sw) && g_inputs[kind].switches[sw] != 0; }

// Redraws after the first build only if the lane count or the presence of the prestressing row has
// changed, since only these move other rows. The limit on the lanes is written back to the inputs
// before anything is compared or drawn.
void buildPage(int kind, int area, int firstBuild)
{
  const Plan &p = kPlans[kind];
  LastschemaBrueckeInputs &in = g_inputs[kind];
  if (in.lanes > LANES_MAX)
    in.lanes = LANES_MAX;
  // Both switches are shown by each template, so they are read directly without going through
  // on().
  const bool prestressRow = in.switches[BR_VORSP_SOFORT] || in.switches[BR_VORSP_NACHTR];
  // Templates without lanes use 0 here, so a stored lane count cannot trigger a redraw of their
  // page.
  const int lanes = p.lanes ? truncated(in.lanes) : 0;
  if (!firstBuild) {
    if (lanes == g_drawnLanes[kind] && prestressRow == g_drawnPrestress[kind])
      return;
    Clear_View_Area(area);
  }
  g_drawnLanes[kind] = lanes;
  g_drawnPrestress[kind] = prestressRow;

  const int black = BLACK_CI;
  auto label = [&](int y, const char *text, int font = 4096) {
    Add_Label_to_View_Area(area, 10, y, text, font, black, 0);
  };
  // a count of two digits up to 99, of three up to 999; the lanes up to what the rows hold
  auto field = [&](int x, int y, double *v, const char *format, const char *name, int maximum) {
    countField(area, x, y, v, format, maximum, name);
  };
  label(25, "Basiskennwerte der Br\201cke", 0x11000);
  label(46, "Anzahl Haupttr\204ger");
  field(140, 46, &in.girders, "%2.0f", "Anzahl Haupttr\204ger", 99);
  label(64, "Anzahl Lagerachsen");
  field(140, 64, &in.axes, "%2.0f", "Anzahl Lagerachsen", 99);
  label(82, "Anzahl Felder");
  field(140, 82, &in.spans, "%2.0f", "Anzahl Felder", 99);
  // Holds the y of the lowest row drawn so far, and the next section starts 28 below it. For the
  // EC road bridge with two lanes the blocks lie at 122, 140 and 168, 186, which puts the heading
  // at 214 and the first checkbox at 235. Without lanes the heading is at 110.
  int last = 82;
  if (p.lanes) {
    label(100, p.laneLabel);
    field(140, 100, &in.lanes, "%2.0f", p.laneLabel, LANES_MAX);
    last = 100;
    const int rows = p.lanes ? countOf(in.lanes) : 0;
    int y = 122;
    for (int block = 0; block < p.rowBlocks && rows > 0; ++block) {
      for (int k = 1; k <= rows; ++k, y += 18) {
        char text[48];
        std::snprintf(text, sizeof text, p.rowLabels[block], k);
        label(y, text);
        field(235, y, &in.rows[block][k - 1], "%3.0f", text, 999);
        last = y;
      }
      y = last + 28;
    }
  }
  const int heading = last + 28;
  label(heading, "Folgende Lastarten werden ber\201cksichtigt", 0x11000);
  int y = heading + 21;
  for (int sw = 0; sw < BR_SWITCHES; ++sw) {
    if (!shows(kind, sw))
      continue;
    Add_Checkbox_to_View_Area(area, 30, y, kSwitchLabels[sw], 4096, black, &in.switches[sw],
                              &alwaysOn);
    y += 18;
  }
  // The loop has already moved y 18 past the last checkbox; adding 10 makes the gap 28 as between
  // the other sections.
  y += 28 - 18;
  auto count = [&](const char *text, double *v) {
    label(y, text);
    field(199, y, v, "%2.0f", text, 99);
    y += 18;
  };
  if (prestressRow)
    count("Anzahl Vorspannungslastf\204lle", &in.prestressing);
  if (p.ec)
    count("Anzahl Erdbebenlastf\204lle", &in.seismic);
  count("Anzahl Sonderlastf\204lle", &in.accidental);
  if (!firstBuild)
    Update_View_Area(area);
}

// Builds the structure of a bridge template.
void createBridge(int kind)
{
  const Plan &p = kPlans[kind];
  const LastschemaBrueckeInputs &in = g_inputs[kind];
  const bool din = !p.ec;
  const bool road = kind == BR_STRASSE_EC || kind == BR_STRASSE_DIN;
  const bool foot = kind == BR_GEHWEG_DIN || kind == BR_GEHWEG_EC;
  Run run;
  startRun(run);
  // Shared by the lambdas and loops below and overwritten for each text, so a folder or load case
  // must not hold on to the pointer it was given.
  char name[64];
  // The number bt tells bridge folders of the same type apart. Repeated folders share one, such as
  // 15 for each main lane, and the tandem and SLW folders both use 17. Without a parent the folder
  // is created with a null one.
  auto bridgeFolder = [&](EinwTreeEinwirkung *e, const char *text, int bt,
                          EinwTreeLastfallGruppe *parent = nullptr) {
    return folder(run, e, text, EINW_ORDNER_BRUECKE, bt, parent);
  };
  auto lc = [&](EinwTreeEinwirkung *e, EinwTreeLastfallGruppe *g, const char *text,
                int typ = EINW_LF_ADDITIV) { loadCase(run, e, g, text, typ, 1); };
  // load cases format(1) .. format(count) with one number
  auto numbered = [&](EinwTreeEinwirkung *e, EinwTreeLastfallGruppe *g, const char *format,
                      int count) {
    // A count of zero adds nothing, so a folder that was already created for the call stays empty.
    for (int j = 1; j <= count; ++j) {
      std::snprintf(name, sizeof name, format, j);
      lc(e, g, name);
    }
  };
  const int girders = countOf(in.girders), spans = countOf(in.spans), axes = countOf(in.axes);

  // 1. permanent loads
  if (on(kind, BR_G1) || on(kind, BR_G2) || on(kind, BR_G3) || on(kind, BR_ERDDRUCK)) {
    EinwTreeEinwirkung *e = action(run, "st\204ndige Lasten         ", 1, 1, true);
    if (on(kind, BR_G1)) {
      EinwTreeLastfallGruppe *g = bridgeFolder(e, "G1", 0);
      // The DIN railway bridge gets a single case for the main girders, the other DIN templates
      // one per girder, and the EC templates a single case again. Three girders on a DIN road
      // bridge give "Eg (HT 1)" to "Eg (HT 3)".
      if (kind == BR_BAHN_DIN)
        lc(e, g, "Eg (HT)");
      else if (din)
        numbered(e, g, "Eg (HT %d)", girders);
      else
        lc(e, g, "Eg Haupttr\204ger");
    }
    if (on(kind, BR_G2)) {
      EinwTreeLastfallGruppe *g = bridgeFolder(e, "G2", 1);
      lc(e, g, "Eg Kappen");
      lc(e, g, "Eg Belag");
    }
    if (on(kind, BR_G3))
      lc(e, bridgeFolder(e, "G3", 2), "Eg L\204rmschutzwand");
    if (on(kind, BR_ERDDRUCK))
      lc(e, bridgeFolder(e, "horizontaler Erddruck", 3), "aus EG Boden + Auflast");
  }
  // 2. prestressing
  static const struct {
    int sw;
    const char *folder;
    int bt;
    const char *format;
  } prestress[] = {
      {BR_VORSP_SOFORT, "mit sofortigem Verbund", 4, "Vorsp.m.sof.Verbund %d"},
      {BR_VORSP_NACHTR, "mit nachtr\204glichem Verbund", 5, "Vorsp.m.ntr.Verbund %d"},
      {BR_VORSP_OHNE, "ohne Verbund", 25, "Vorsp. ohne Verbund %d"},
      {BR_VORSP_EXTERN, "Extern", 26, "Vorspannung extern %d"},
  };
  // Checked ahead so that no prestressing action is created when none of the four kinds is on.
  bool anyPrestress = false;
  for (const auto &v : prestress)
    anyPrestress = anyPrestress || on(kind, v.sw);
  if (anyPrestress) {
    EinwTreeEinwirkung *e = action(run, "Vorspannung", 5, 10);
    // The one count from the page applies to each kind switched on: a count of 2 with two kinds
    // gives four load cases in two folders.
    for (const auto &v : prestress)
      if (on(kind, v.sw))
        numbered(e, bridgeFolder(e, v.folder, v.bt), v.format, countOf(in.prestressing));
  }
  // 3. settlements
  static const struct {
    int sw;
    const char *folder;
    int bt;
    const char *format;
  } settle[] = {
      {BR_SENKUNG_WAHRSCH, "wahrsch. St\201tzensenkung", 6, "wahrsch. \243s (Achse %d)"},
      {BR_SENKUNG_MOEGL, "m\224gliche St\201tzensenkung", 7, "m\224gliche \243s (Achse %d)"},
      {BR_LAGERWECHSEL, "Lagerwechsel", 8, "Lagerwechsel (Achse %d)"},
  };
  if (on(kind, BR_SENKUNG_WAHRSCH) || on(kind, BR_SENKUNG_MOEGL) || on(kind, BR_LAGERWECHSEL)) {
    EinwTreeEinwirkung *e = action(run, "St\201tzensenkung", 2, 10);
    // Each folder gets one case per bearing axis, so the default of 3 axes gives three cases for
    // each switch that is on.
    for (const auto &v : settle)
      if (on(kind, v.sw))
        numbered(e, bridgeFolder(e, v.folder, v.bt), v.format, axes);
  }
  // 4. temperature, 5. wind: alternative load cases
  if (on(kind, BR_TEMPERATUR)) {
    // The choice between T+ and T- lies in the load-case type, as the folders are ordinary bridge
    // folders. Uniform and non-uniform temperature have separate folders, each with its own pair.
    EinwTreeEinwirkung *e = action(run, "Temperaturlasten", 2, 9);
    EinwTreeLastfallGruppe *g = bridgeFolder(e, "gleichm\204\341ige Temperatur", 9);
    lc(e, g, "Temperatur T+", EINW_LF_ALTERNATIV);
    lc(e, g, "Temperatur T-", EINW_LF_ALTERNATIV);
    g = bridgeFolder(e, "ungleichm\204\341ige Temperatur", 10);
    lc(e, g, "Temperatur \243T+", EINW_LF_ALTERNATIV);
    lc(e, g, "Temperatur \243T-", EINW_LF_ALTERNATIV);
  }
  if (on(kind, BR_WIND)) {
    EinwTreeEinwirkung *e = action(run, "Windlasten", 2, 8);
    EinwTreeLastfallGruppe *g = bridgeFolder(e, "alternative Windlasten", 11);
    lc(e, g, "Wind von links", EINW_LF_ALTERNATIV);
    lc(e, g, "Wind von rechts", EINW_LF_ALTERNATIV);
  }
  // 6. traffic
  EinwTreeEinwirkung *traffic = action(run, "Verkehrslasten", 2, 5);
  // Adds a left and a right case for each span of each girder, so 1 girder and 2 spans give 4
  // cases. Both formats must take the girder number first and the span second.
  auto perGirderAndSpan = [&](EinwTreeLastfallGruppe *g, const char *left, const char *right) {
    for (int k = 1; k <= girders; ++k)
      for (int f = 1; f <= spans; ++f) {
        std::snprintf(name, sizeof name, left, k, f);
        lc(traffic, g, name);
        std::snprintf(name, sizeof name, right, k, f);
        lc(traffic, g, name);
      }
  };
  auto perSpan = [&](EinwTreeLastfallGruppe *g, const char *left, const char *right) {
    for (int f = 1; f <= spans; ++f) {
      std::snprintf(name, sizeof name, left, f);
      lc(traffic, g, name);
      std::snprintf(name, sizeof name, right, f);
      lc(traffic, g, name);
    }
  };
  // The limit is repeated here because the inputs can change after the page was drawn, and the
  // lane number indexes the position rows. The cast gives std::min two arguments of the same type.
  const int lanes = p.lanes ? std::min(countOf(in.lanes), int(LANES_MAX)) : 0;
  // A footbridge gets footway loads only. The other templates get the folder for the remaining
  // areas regardless of any switch, and the footway folder in addition when it is on.
  if (foot) {
    if (on(kind, BR_GEHWEG))
      perGirderAndSpan(bridgeFolder(traffic, "Gehwegfl\204chenlasten (5.0 kN/m2)", 13),
                       "Gehweg HT%d Feld%d links", "Gehweg HT%d Feld%d rechts");
  } else {
    EinwTreeLastfallGruppe *rest =
        bridgeFolder(traffic,
                     kind == BR_STRASSE_EC ? "Restfl\204chenlasten (2.5 kN/m2)"
                                           : "Restfl\204chenlasten (3.0 kN/m2)",
                     12);
    // Only the DIN railway bridge ignores the girders here and counts by span alone.
    if (kind == BR_BAHN_DIN)
      perSpan(rest, "p=3.0 (Feld %d, links)", "p=3.0 (Feld %d, rechts)");
    else if (kind == BR_STRASSE_DIN)
      perGirderAndSpan(rest, "p=3.0 HT%d, Feld%d, links", "p=3.0 HT%d, Feld%d, rechts");
    else
      perGirderAndSpan(rest, "p=2.5 HT%d, Feld%d, links", "p=2.5 HT%d, Feld%d, rechts");
    if (on(kind, BR_GEHWEG))
      perSpan(bridgeFolder(traffic, "Gehwegfl\204chenlasten (5.0 kN/m2)", 13),
              "Gehweg (Feld %d, links)", "Gehweg (Feld %d, rechts)");
  }
  if (road) {
    // The nesting is alternative folder, main lane, then the area loads and one folder per
    // position block. The lanes are therefore children of one common parent, unlike the railway
    // tracks below, which sit directly under the traffic action.
    EinwTreeLastfallGruppe *alt = bridgeFolder(traffic, "alternative Spuren", 14);
    for (int k = 1; k <= lanes; ++k) {
      std::snprintf(name, sizeof name, "Hauptspur %d", k);
      EinwTreeLastfallGruppe *lane = bridgeFolder(traffic, name, 15, alt);
      std::snprintf(name, sizeof name, "Fl\204chen\201berlasten HS%d", k);
      EinwTreeLastfallGruppe *g = bridgeFolder(traffic, name, 16, lane);
      for (int f = 1; f <= spans; ++f) {
        std::snprintf(name, sizeof name, "\232berlast HS%d (Feld %d)", k, f);
        lc(traffic, g, name);
      }
      // Both tables are declared in one statement so that they share the unnamed struct type; this
      // lets the conditional below pick either one as a pointer. Their order must match the blocks
      // of position rows on the page.
      static const struct {
        const char *folder;
        int bt;
        const char *format;
      } ec[2] = {{"Tandem-Laststellungen HS%d", 17, "HS%d (Tandem %d)"},
                 {"LM3-Laststellungen HS%d", 20, "HS%d (LM3 %d)"}},
        dinRows[1] = {{"SLW-Laststellungen HS%d", 17, "HS%d (SLW %d)"}};
      const auto *blocks = kind == BR_STRASSE_EC ? ec : dinRows;
      for (int b = 0; b < p.rowBlocks; ++b) {
        std::snprintf(name, sizeof name, blocks[b].folder, k);
        g = bridgeFolder(traffic, name, blocks[b].bt, lane);
        // With 2 tandem positions in lane 1 this adds "HS1 (Tandem 1)" and "HS1 (Tandem 2)". A
        // count of 0 leaves the folder in place but empty.
        for (int j = 1; j <= countOf(in.rows[b][k - 1]); ++j) {
          std::snprintf(name, sizeof name, blocks[b].format, k, j);
          lc(traffic, g, name);
        }
      }
    }
  }
  if (p.rail) {
    // The order must follow rowLabels of the railway plans, as the model index also selects the
    // block of position rows.
    static const struct {
      const char *folder;
      int bt;
      const char *format;
    } models[3] = {{"UIC71-Laststellungen Gleis %d", 22, "Gleis %d: UIC71 (%d)"},
                   {"SW/0-Laststellungen Gleis %d", 23, "Gleis %d: SW/0 (%d)"},
                   {"SW/2-Laststellungen Gleis %d", 24, "Gleis %d: SW/2 (%d)"}};
    for (int k = 1; k <= lanes; ++k) {
      std::snprintf(name, sizeof name, "Gleis %d", k);
      EinwTreeLastfallGruppe *track = bridgeFolder(traffic, name, 21);
      for (int m = 0; m < 3; ++m) {
        // A load model without positions gets no folder, in contrast to the road blocks, but the
        // track folder itself remains.
        if (in.rows[m][k - 1] == 0)
          continue;
        std::snprintf(name, sizeof name, models[m].folder, k);
        EinwTreeLastfallGruppe *g = bridgeFolder(traffic, name, models[m].bt, track);
        for (int j = 1; j <= countOf(in.rows[m][k - 1]); ++j) {
          std::snprintf(name, sizeof name, models[m].format, k, j);
          lc(traffic, g, name);
        }
      }
    }
  }
  // 7. accidental and seismic loads
  const int seismic = p.ec ? countOf(in.seismic) : 0, accidental = countOf(in.accidental);
  // Both kinds share one action, created when either has cases. DIN templates count as having no
  // seismic cases whatever is stored, since their page offers no field for them.
  if (seismic > 0 || accidental > 0) {
    EinwTreeEinwirkung *e = action(run, "au\341ergew\224hnliche Lasten ", 6, 11, true);
    if (seismic > 0)
      numbered(e, bridgeFolder(e, "Lasten aus Erdbeben", 18), "Erdbeben (%d)", seismic);
    if (accidental > 0)
      numbered(e, bridgeFolder(e, "Sonderlasten", 19), "Sonderlast (%d)", accidental);
  }
  Einw_Editor().norm = 5;
}

} // namespace

// A kind outside the range is moved to the nearest valid one, so -1 yields the inputs of template
// 0. The reference points at the live inputs, not at a copy.
LastschemaBrueckeInputs &Lastschema_Bruecke_Inputs(int kind)
{
  return g_inputs[std::clamp(kind, 0, BR_TEMPLATES - 1)];
}

// The drawn state is cleared along with the inputs. The defaults differ from it, by two lanes or
// at least by the visible prestressing row, so even a call with firstBuild 0 draws the page again.
void lastschema::resetBridges()
{
  for (int k = 0; k < BR_TEMPLATES; ++k) {
    g_inputs[k] = defaults();
    g_drawnLanes[k] = 0;
    g_drawnPrestress[k] = false;
  }
}

// These entry points only bind a template kind to the shared routines; page and create function of
// one template must name the same kind, or the page would edit inputs that the other does not
// read.
void Build_Lastschema_Page_Strassenbruecke_EC(int a, int f) { buildPage(BR_STRASSE_EC, a, f); }
void Build_Lastschema_Page_Strassenbruecke_DIN1072(int a, int f) { buildPage(BR_STRASSE_DIN, a, f); }
void Build_Lastschema_Page_Gehwegbruecke_DIN1072(int a, int f) { buildPage(BR_GEHWEG_DIN, a, f); }
void Build_Lastschema_Page_Gehwegbruecke_EC(int a, int f) { buildPage(BR_GEHWEG_EC, a, f); }
void Build_Lastschema_Page_Eisenbahnbruecke_EC(int a, int f) { buildPage(BR_BAHN_EC, a, f); }
void Build_Lastschema_Page_Eisenbahnbruecke_DIN1072(int a, int f) { buildPage(BR_BAHN_DIN, a, f); }
void Create_Lastschema_Strassenbruecke_EC(void) { createBridge(BR_STRASSE_EC); }
void Create_Lastschema_Strassenbruecke_DIN1072(void) { createBridge(BR_STRASSE_DIN); }
void Create_Lastschema_Gehwegbruecke_DIN1072(void) { createBridge(BR_GEHWEG_DIN); }
void Create_Lastschema_Gehwegbruecke_EC(void) { createBridge(BR_GEHWEG_EC); }
void Create_Lastschema_Eisenbahnbruecke_EC(void) { createBridge(BR_BAHN_EC); }
void Create_Lastschema_Eisenbahnbruecke_DIN1072(void) { createBridge(BR_BAHN_DIN); }
