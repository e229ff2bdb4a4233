// The create routines of the assistant's templates, called without the sheets.
#include "einwfixture.h"

#include <cstdio>

namespace {

// Fixture for calling the templates' create routines directly. A test sets fields of the inputs,
// which it gets by reference, runs one create routine and then reads the action, load-case and
// folder lists through the helpers of the base fixture. Inputs outlive the tree: Free_Einw_Tree
// empties only what was created, so a second run on the same inputs needs
// Reset_Lastschema_For_Tests first.
class TemplateTest : public EinwTest
{
protected:
  // The stored name is padded with blanks to a fixed width, so it is trimmed for comparison. The
  // index is not checked here; callers assert the number of actions first or derive the index from
  // it.
  static std::string actionName(int i) { return trimmed(actions()[size_t(i)]->name); }
  // Walks the whole load-case list and compares the owning action by pointer, so cases that lie
  // inside folders count as well.
  static int casesOf(const EinwTreeEinwirkung *e)
  {
    int n = 0;
    for (EinwTreeLastfall *l : loadCases())
      n += l->einwirkung == e;
    return n;
  }
  // Every load case numbered 1..n in list order with identifiers equal to numbers.
  static void expectNumbered()
  {
    // Holds only for a tree that was empty before the template ran. With older entries the numbers
    // restart at 1 while the identifiers do not, and the two no longer agree.
    int n = 0;
    for (EinwTreeLastfall *l : loadCases()) {
      ++n;
      EXPECT_EQ(l->nummer, n);
      EXPECT_EQ(l->id, n);
    }
    // Actions have a number series of their own, independent of the load cases.
    n = 0;
    for (EinwTreeEinwirkung *e : actions()) {
      ++n;
      EXPECT_EQ(e->nummer, n);
      EXPECT_EQ(e->id, n);
      EXPECT_EQ(e->open, 2);
    }
  }
};

} // namespace

// Three counts of 2, 1 and 3 must give three actions and 2 + 1 + 3 = 6 load cases, listed action
// by action in the order of the template.
TEST_F(TemplateTest, BuildingPermanentImposedAndWind)
{
  LastschemaDIN1055Inputs &in = Lastschema_DIN1055_Inputs();
  in.count[0] = 2;
  in.count[1] = 1;
  in.count[8] = 3;
  // Starts from a standard other than 0, so that the 0 expected at the end shows that the template
  // set it.
  Set_Einw_Norm(4, 3);
  Create_Lastschema_DIN1055();
  const auto a = actions();
  // Stops the test here on a wrong count, because the lines below index the vector without a
  // check.
  ASSERT_EQ(a.size(), 3u);
  // Names are compared with their padding: 15 characters and 9 blanks make the width of 24. The
  // umlaut is the single byte \204, so it counts as one character.
  EXPECT_EQ(std::string(a[0]->name), "st\204ndige Lasten         ");
  EXPECT_EQ(std::string(a[0]->name).size(), 24u);
  EXPECT_EQ(a[0]->art, 1);
  EXPECT_EQ(a[0]->kategorie, 1);
  EXPECT_EQ(std::string(a[1]->name), "Nutzlasten (1)          ");
  EXPECT_EQ(a[1]->art, 2);
  EXPECT_EQ(a[1]->kategorie, 1);
  EXPECT_EQ(std::string(a[2]->name), "Windlasten              ");
  EXPECT_EQ(a[2]->kategorie, 8);
  const auto l = loadCases();
  EXPECT_EQ(names(l), (std::vector<std::string>{"Eigengewicht (1)", "Eigengewicht (2)",
                                                "Nutzlasten (1/1)", "Windlast (1)",
                                                "Windlast (2)", "Windlast (3)"}));
  expectNumbered();
  EXPECT_EQ(l[0]->typ, EINW_LF_ADDITIV);
  // An additive case carries group 1 as well, so altGruppe alone does not tell that a case is
  // alternative; typ decides that.
  EXPECT_EQ(l[0]->altGruppe, 1);
  for (int i = 3; i < 6; ++i) {
    EXPECT_EQ(l[size_t(i)]->typ, EINW_LF_ALTERNATIV);
    EXPECT_EQ(l[size_t(i)]->altGruppe, 1);
    EXPECT_EQ(l[size_t(i)]->einwirkung, a[2]);
    // Wind cases hang directly on their action. Their being alternatives is expressed by typ and
    // altGruppe, without a folder.
    EXPECT_EQ(l[size_t(i)]->gruppe, nullptr);
  }
  // The name table counts from 0 and altGruppe from 1: the cases of group 1 belong to the name at
  // index 0.
  EXPECT_EQ(std::string(Get_Alt_Group_Name(0)),
            "A: unterschiedliche Windrichtungen          ");
  // The letter, colon and blank take 3 characters, and the text is padded from 31 to 41.
  EXPECT_EQ(std::string(Get_Alt_Group_Name(0)).size(), 3u + 41u);
  EXPECT_EQ(ed().norm, 0);
}

// Each lane becomes a folder with one case per position, named (lane/position). The switch of the
// lane decides whether the folder is alternative or additive; lane 1 keeps its default, lane 2 is
// switched to additive.
TEST_F(TemplateTest, BuildingLanesCountsAndGroups)
{
  LastschemaDIN1055Inputs &in = Lastschema_DIN1055_Inputs();
  in.lanes30 = 2;
  in.positions30[0] = 2;
  in.positions30[1] = 1;
  in.alternativ30[1] = 0;
  Create_Lastschema_DIN1055();
  ASSERT_EQ(actions().size(), 1u);
  EXPECT_EQ(std::string(actions()[0]->name), "Verkehr 30 kN Fahrzeuge ");
  EXPECT_EQ(actions()[0]->kategorie, 4);
  EinwTreeLastfallGruppe *s1 = folderNamed("Spur 1"), *s2 = folderNamed("Spur 2");
  // Both folders are dereferenced below, so a missing one must end the test here.
  ASSERT_TRUE(s1 && s2);
  EXPECT_EQ(std::string(s1->name).size(), 31u);
  EXPECT_EQ(s1->typ, EINW_ORDNER_ALTERNATIV);
  EXPECT_EQ(s2->typ, EINW_ORDNER_ADDITIV);
  EXPECT_EQ(s1->einwirkung, actions()[0]);
  // Lane folders of this template stand at the top level of their action. The bridge templates for
  // roads nest them one level deeper.
  EXPECT_EQ(s1->parent, nullptr);
  EXPECT_EQ(names(casesIn(s1)),
            (std::vector<std::string>{"30 kN Fahrzeug (1/1)", "30 kN Fahrzeug (1/2)"}));
  EXPECT_EQ(names(casesIn(s2)), (std::vector<std::string>{"30 kN Fahrzeug (2/1)"}));
  EXPECT_EQ(casesIn(s2)[0]->typ, EINW_LF_ADDITIV);

  // counts round up; accidental and seismic open groups A and B
  Free_Einw_Tree();
  // Without the reset the two lanes set above would be created again in front of the temperature
  // action. The inputs are then fetched anew.
  Reset_Lastschema_For_Tests();
  LastschemaDIN1055Inputs &in2 = Lastschema_DIN1055_Inputs();
  // A fractional count is rounded up: 2.5 gives three temperature cases and 0.4 still gives one
  // settlement.
  in2.count[9] = 2.5;
  in2.count[10] = 0.4;
  in2.count[17] = 1;
  in2.count[18] = 1;
  Create_Lastschema_DIN1055();
  EXPECT_EQ(names(loadCases()),
            (std::vector<std::string>{"Temperatur (1)", "Temperatur (2)", "Temperatur (3)",
                                      "Setzung (1)", "Sonderlast (1)", "Erdbebenlast (1)"}));
  EXPECT_EQ(actionName(0), "Temperaturlasten") << "without permanent loads still number 1";
  EXPECT_EQ(actions()[0]->nummer, 1);
  // Group letters are given out in the order in which groups are needed, not fixed per kind of
  // load. Without wind, the accidental loads get A and the seismic loads B; in the test above,
  // wind took A.
  EXPECT_EQ(trimmed(Get_Alt_Group_Name(0)), "A: unterschiedliche Sonderlasten");
  EXPECT_EQ(trimmed(Get_Alt_Group_Name(1)), "B: unterschiedliche Erdbebenlasten");
  EXPECT_EQ(loadCases()[4]->altGruppe, 1);
  EXPECT_EQ(loadCases()[5]->altGruppe, 2);
  EXPECT_EQ(loadCases()[5]->typ, EINW_LF_ALTERNATIV);
  EXPECT_EQ(actions()[2]->art, 6);
  EXPECT_EQ(actions()[3]->art, 7);
  expectNumbered();
}

// Two imperfections exist beforehand. The two created ones continue the identifiers with 3 and 4
// but are numbered 1 and 2, so the last has id 4, nummer 2 and the name with (2).
TEST_F(TemplateTest, BuildingImperfectionsContinueTheirIdentifiers)
{
  New_EinwTree_Imperfektion();
  New_EinwTree_Imperfektion();
  Lastschema_DIN1055_Inputs().count[19] = 2;
  Create_Lastschema_DIN1055();
  ASSERT_EQ(ed().imperfektionen.count, 4);
  EinwTreeImperfektion *m = ed().imperfektionen.last;
  EXPECT_EQ(m->id, 4);
  EXPECT_EQ(m->nummer, 2);
  EXPECT_EQ(trimmed(m->name), "Imperfektion (2)");
  EXPECT_EQ(m->typ, 1);
  EXPECT_EQ(m->eigenform, 1);
  EXPECT_EQ(m->exzentrizitaet, 0.0);
  EXPECT_EQ(m->kriechzahl, 2.5);
  EXPECT_EQ(m->exchangeInt, 1);
  EXPECT_EQ(m->rows, nullptr);
}

// An older load case stays first in the list and the new one is appended. Only the identifier has
// to be unique across both; expectNumbered would not hold here.
TEST_F(TemplateTest, ExistingLoadCasesKeepTheirIdentifiersUnique)
{
  EinwTreeLastfall *old = New_EinwTree_Lastfall();
  Lastschema_DIN1055_Inputs().count[0] = 1;
  Create_Lastschema_DIN1055();
  const auto l = loadCases();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_NE(l[1]->id, old->id);
  EXPECT_EQ(l[1]->nummer, 1) << "numbers still start at 1";
}

TEST_F(TemplateTest, FailingConstructorStopsTheRun)
{
  Lastschema_DIN1055_Inputs().count[0] = 3;
  Lastschema_DIN1055_Inputs().count[8] = 2;
  KVTScriptAnswer(1);
  // The failure is counted in allocations, so this number depends on the order in which the
  // template creates its objects and must change with it.
  KVTMemFailAt(3); // action, load case 1, load case 2 fails
  Set_Einw_Norm(3, 3);
  Create_Lastschema_DIN1055();
  // What was created before the failure stays. The run ends as a whole: neither the third
  // permanent case nor the wind action follows.
  EXPECT_EQ(actions().size(), 1u);
  EXPECT_EQ(loadCases().size(), 1u);
  EXPECT_EQ(ed().norm, 0) << "the standard is still set";
}

TEST_F(TemplateTest, SteelRunwaysRoofAndAccidental)
{
  LastschemaStahlbauInputs &in = Lastschema_Stahlbau_Inputs();
  in.runways = 2;
  in.positions[0] = 3;
  // A runway without positions yields no action at all, so two runways give only "Kranbahn 1".
  in.positions[1] = 0;
  Create_Lastschema_Stahlbau();
  ASSERT_EQ(actions().size(), 1u);
  EXPECT_EQ(actionName(0), "Kranbahn 1");
  EXPECT_EQ(actions()[0]->art, 2);
  EXPECT_EQ(actions()[0]->kategorie, 11);
  EinwTreeLastfallGruppe *g = folderNamed("alt. Stellungen Kranbahn 1");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->typ, EINW_ORDNER_ALTERNATIV);
  EXPECT_EQ(names(casesIn(g)), (std::vector<std::string>{"Kranbahn (1/1)", "Kranbahn (1/2)",
                                                         "Kranbahn (1/3)"}));
  EXPECT_EQ(ed().norm, 2);

  Free_Einw_Tree();
  // Brings back the default number of positions, which the next block relies on; the 3 set above
  // would otherwise remain.
  Reset_Lastschema_For_Tests();
  Lastschema_Stahlbau_Inputs().runways = 1;
  Create_Lastschema_Stahlbau();
  EXPECT_EQ(loadCases().size(), 10u) << "ten positions by default";
  EXPECT_EQ(trimmed(loadCases()[9]->name), "Kranbahn (1/10)");

  Free_Einw_Tree();
  Reset_Lastschema_For_Tests();
  LastschemaStahlbauInputs &in3 = Lastschema_Stahlbau_Inputs();
  in3.accidental = 2;
  in3.roof = 1;
  // An additive roof load opens no alternative group, which leaves letter A to the accidental
  // loads. The list order is permanent, traffic, roof, then the two accidental cases at index 3
  // and 4.
  in3.alternativRoof = 0;
  in3.permanent = 1;
  in3.traffic = 1;
  Create_Lastschema_Stahlbau();
  EXPECT_EQ(std::string(actions()[1]->name), "allg. Verkehrslasten    ");
  EXPECT_EQ(actions()[1]->kategorie, 3);
  const auto l = loadCases();
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(trimmed(l[2]->name), "Dachlast (1)");
  EXPECT_EQ(l[2]->typ, EINW_LF_ADDITIV);
  EXPECT_EQ(trimmed(Get_Alt_Group_Name(0)), "A: unterschiedliche Sonderlasten");
  for (int i = 3; i < 5; ++i) {
    EXPECT_EQ(l[size_t(i)]->typ, EINW_LF_ALTERNATIV);
    EXPECT_EQ(l[size_t(i)]->altGruppe, 1);
  }
  EXPECT_EQ(actions()[3]->art, 6);
  // Category 11 also appears on the runway action above, there with art 2. A category has meaning
  // only together with art.
  EXPECT_EQ(actions()[3]->kategorie, 11);
  expectNumbered();
}

// No input is set, so this test pins the defaults of the template: a change of a default count or
// switch shows up here, above all in the total of load cases.
TEST_F(TemplateTest, RoadBridgeEcDefaults)
{
  Create_Lastschema_Strassenbruecke_EC();
  const auto a = actions();
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(std::string(a[0]->name), "st\204ndige Lasten         ");
  EXPECT_EQ(actionName(1), "Vorspannung");
  EXPECT_EQ(a[1]->art, 5);
  EXPECT_EQ(actionName(2), "St\201tzensenkung");
  EXPECT_EQ(actionName(3), "Temperaturlasten");
  EXPECT_EQ(actionName(4), "Verkehrslasten");
  EXPECT_EQ(std::string(a[4]->name).size(), 24u);
  EXPECT_EQ(names(casesIn(folderNamed("G1"))), (std::vector<std::string>{"Eg Haupttr\204ger"}));
  EXPECT_EQ(names(casesIn(folderNamed("G2"))),
            (std::vector<std::string>{"Eg Kappen", "Eg Belag"}));
  EXPECT_EQ(casesIn(folderNamed("mit nachtr\204glichem Verbund")).size(), 1u);
  EXPECT_EQ(names(casesIn(folderNamed("wahrsch. St\201tzensenkung"))),
            (std::vector<std::string>{"wahrsch. \243s (Achse 1)", "wahrsch. \243s (Achse 2)",
                                      "wahrsch. \243s (Achse 3)"}));
  EXPECT_EQ(casesOf(a[3]), 4);
  EXPECT_EQ(casesIn(folderNamed("ungleichm\204\341ige Temperatur"))[1]->typ, EINW_LF_ALTERNATIV);
  // One case per girder, field and side: 1 x 2 x 2 = 4.
  EXPECT_EQ(names(casesIn(folderNamed("Restfl\204chenlasten (2.5 kN/m2)"))),
            (std::vector<std::string>{"p=2.5 HT1, Feld1, links", "p=2.5 HT1, Feld1, rechts",
                                      "p=2.5 HT1, Feld2, links", "p=2.5 HT1, Feld2, rechts"}));
  EXPECT_EQ(casesIn(folderNamed("Gehwegfl\204chenlasten (5.0 kN/m2)")).size(), 4u);
  // Checks three levels: the folder of alternative lanes, one folder per lane in it, and in each
  // lane one folder per load model that holds the cases.
  EinwTreeLastfallGruppe *alt = folderNamed("alternative Spuren");
  ASSERT_NE(alt, nullptr);
  for (int k = 1; k <= 2; ++k) {
    char name[40];
    std::snprintf(name, sizeof name, "Hauptspur %d", k);
    EinwTreeLastfallGruppe *lane = folderNamed(name);
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(lane->parent, alt);
    EXPECT_EQ(lane->brueckenTyp, 15);
    std::snprintf(name, sizeof name, "Fl\204chen\201berlasten HS%d", k);
    EXPECT_EQ(casesIn(folderNamed(name)).size(), 2u);
    EXPECT_EQ(folderNamed(name)->parent, lane);
    std::snprintf(name, sizeof name, "Tandem-Laststellungen HS%d", k);
    EXPECT_EQ(casesIn(folderNamed(name)).size(), 20u);
    std::snprintf(name, sizeof name, "LM3-Laststellungen HS%d", k);
    EXPECT_EQ(casesIn(folderNamed(name)).size(), 20u);
    EXPECT_EQ(folderNamed(name)->brueckenTyp, 20);
  }
  EXPECT_EQ(trimmed(casesIn(folderNamed("LM3-Laststellungen HS2"))[19]->name), "HS2 (LM3 20)");
  // 3 permanent + 1 prestressing + 3 settlements + 4 temperature + 4 + 4 + 2 x (2 + 20 + 20)
  EXPECT_EQ(loadCases().size(), 103u);
  expectNumbered();
  for (EinwTreeLastfallGruppe *g : folders()) {
    EXPECT_EQ(g->typ, EINW_ORDNER_BRUECKE);
    EXPECT_EQ(g->open, 2);
  }
  EXPECT_EQ(folderNamed("G2")->brueckenTyp, 1);
  EXPECT_EQ(folderNamed("Restfl\204chenlasten (2.5 kN/m2)")->brueckenTyp, 12);
  EXPECT_EQ(folderNamed("alternative Spuren")->brueckenTyp, 14);
  EXPECT_EQ(ed().norm, 5);
}

// With all switches for permanent loads off, their action is left out and prestressing moves up to
// number 1, without a gap in the numbering.
TEST_F(TemplateTest, RoadBridgeEcVariants)
{
  LastschemaBrueckeInputs &in = Lastschema_Bruecke_Inputs(BR_STRASSE_EC);
  in.switches[BR_G1] = in.switches[BR_G2] = in.switches[BR_G3] = in.switches[BR_ERDDRUCK] = 0;
  in.switches[BR_VORSP_NACHTR] = 0;
  in.switches[BR_VORSP_OHNE] = 1;
  in.lanes = 0;
  Create_Lastschema_Strassenbruecke_EC();
  EXPECT_EQ(actionName(0), "Vorspannung");
  EXPECT_EQ(actions()[0]->nummer, 1);
  EXPECT_EQ(names(casesIn(folderNamed("ohne Verbund"))),
            (std::vector<std::string>{"Vorsp. ohne Verbund 1"}));
  EXPECT_EQ(folderNamed("ohne Verbund")->brueckenTyp, 25);
  EinwTreeLastfallGruppe *alt = folderNamed("alternative Spuren");
  ASSERT_NE(alt, nullptr) << "created empty without lanes";
  for (EinwTreeLastfallGruppe *g : folders())
    EXPECT_NE(g->parent, alt);
  expectNumbered();
}

TEST_F(TemplateTest, OtherRoadAndFootTemplates)
{
  // The second girder doubles what is created per girder: two cases in G1 and 2 x 2 x 2 = 8
  // surface loads. The side changes fastest, then the field, then the girder, so index 7 is girder
  // 2, field 2, right.
  Lastschema_Bruecke_Inputs(BR_STRASSE_DIN).girders = 2;
  // The switch is set on purpose although this template does not offer it; the create routine has
  // to ignore it, so no folder for it may appear.
  Lastschema_Bruecke_Inputs(BR_STRASSE_DIN).switches[BR_ERDDRUCK] = 1; // not on this page
  Create_Lastschema_Strassenbruecke_DIN1072();
  EXPECT_EQ(names(casesIn(folderNamed("G1"))),
            (std::vector<std::string>{"Eg (HT 1)", "Eg (HT 2)"}));
  EXPECT_EQ(folderNamed("horizontaler Erddruck"), nullptr);
  EXPECT_EQ(folderNamed("Gehwegfl\204chenlasten (5.0 kN/m2)"), nullptr);
  EXPECT_EQ(casesIn(folderNamed("Restfl\204chenlasten (3.0 kN/m2)")).size(), 8u);
  EXPECT_EQ(trimmed(casesIn(folderNamed("Restfl\204chenlasten (3.0 kN/m2)"))[7]->name),
            "p=3.0 HT2, Feld2, rechts");
  EXPECT_EQ(casesIn(folderNamed("SLW-Laststellungen HS2")).size(), 20u);
  EXPECT_EQ(trimmed(casesIn(folderNamed("SLW-Laststellungen HS1"))[0]->name), "HS1 (SLW 1)");
  EXPECT_EQ(folderNamed("Tandem-Laststellungen HS1"), nullptr);
  EXPECT_EQ(ed().norm, 5);

  // Emptying the tree is enough here, as the next template reads the inputs of another bridge
  // kind.
  Free_Einw_Tree();
  LastschemaBrueckeInputs &foot = Lastschema_Bruecke_Inputs(BR_GEHWEG_DIN);
  foot.switches[BR_GEHWEG] = 0;
  Create_Lastschema_Gehwegbruecke_DIN1072();
  const auto a = actions();
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(actionName(int(a.size()) - 1), "Verkehrslasten") << "created even when empty";
  EXPECT_EQ(casesOf(a.back()), 0);
  EXPECT_EQ(folderNamed("alternative Spuren"), nullptr);

  Free_Einw_Tree();
  Lastschema_Bruecke_Inputs(BR_GEHWEG_EC).seismic = 1;
  Create_Lastschema_Gehwegbruecke_EC();
  EXPECT_EQ(names(casesIn(folderNamed("Gehwegfl\204chenlasten (5.0 kN/m2)"))),
            (std::vector<std::string>{"Gehweg HT1 Feld1 links", "Gehweg HT1 Feld1 rechts",
                                      "Gehweg HT1 Feld2 links", "Gehweg HT1 Feld2 rechts"}));
  EXPECT_EQ(std::string(actions().back()->name), "au\341ergew\224hnliche Lasten ");
  EXPECT_EQ(names(casesIn(folderNamed("Lasten aus Erdbeben"))),
            (std::vector<std::string>{"Erdbeben (1)"}));
}

// Tracks take the place of lanes, but their folders lie directly under the action, without a
// common folder of alternatives above them.
TEST_F(TemplateTest, RailwayTemplates)
{
  Create_Lastschema_Eisenbahnbruecke_EC();
  const auto a = actions();
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(actionName(4), "Verkehrslasten");
  EXPECT_EQ(names(casesIn(folderNamed("Restfl\204chenlasten (3.0 kN/m2)"))),
            (std::vector<std::string>{"p=2.5 HT1, Feld1, links", "p=2.5 HT1, Feld1, rechts",
                                      "p=2.5 HT1, Feld2, links", "p=2.5 HT1, Feld2, rechts"}));
  EXPECT_EQ(casesIn(folderNamed("Gehwegfl\204chenlasten (5.0 kN/m2)")).size(), 4u);
  for (int k = 1; k <= 2; ++k) {
    char name[48];
    std::snprintf(name, sizeof name, "Gleis %d", k);
    EinwTreeLastfallGruppe *track = folderNamed(name);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->parent, nullptr);
    EXPECT_EQ(track->brueckenTyp, 21);
    // The order of the formats matters: the index m also gives the expected folder type, 22 for
    // UIC71, 23 for SW/0 and 24 for SW/2.
    const char *models[3] = {"UIC71-Laststellungen Gleis %d", "SW/0-Laststellungen Gleis %d",
                             "SW/2-Laststellungen Gleis %d"};
    for (int m = 0; m < 3; ++m) {
      // Overwrites the track's name in the shared buffer, which is fine because the track folder
      // has already been looked up.
      std::snprintf(name, sizeof name, models[m], k);
      EinwTreeLastfallGruppe *g = folderNamed(name);
      ASSERT_NE(g, nullptr) << name;
      EXPECT_EQ(g->parent, track);
      EXPECT_EQ(g->brueckenTyp, 22 + m);
      EXPECT_EQ(casesIn(g).size(), 20u);
    }
  }
  EXPECT_EQ(trimmed(casesIn(folderNamed("SW/2-Laststellungen Gleis 2"))[0]->name),
            "Gleis 2: SW/2 (1)");
  EXPECT_EQ(ed().norm, 5);
  expectNumbered();

  // a track without UIC71 positions; DIN without tracks
  Free_Einw_Tree();
  // Only the folder of the one load model disappears; the track folder and its other models must
  // stay.
  Lastschema_Bruecke_Inputs(BR_BAHN_EC).rows[0][0] = 0;
  Create_Lastschema_Eisenbahnbruecke_EC();
  EXPECT_EQ(folderNamed("UIC71-Laststellungen Gleis 1"), nullptr);
  EXPECT_EQ(folderNamed("SW/0-Laststellungen Gleis 1")->parent, folderNamed("Gleis 1"));
  Free_Einw_Tree();
  LastschemaBrueckeInputs &din = Lastschema_Bruecke_Inputs(BR_BAHN_DIN);
  din.lanes = 0;
  din.accidental = 1;
  Create_Lastschema_Eisenbahnbruecke_DIN1072();
  EXPECT_EQ(names(casesIn(folderNamed("G1"))), (std::vector<std::string>{"Eg (HT)"}));
  EXPECT_EQ(names(casesIn(folderNamed("Restfl\204chenlasten (3.0 kN/m2)"))),
            (std::vector<std::string>{"p=3.0 (Feld 1, links)", "p=3.0 (Feld 1, rechts)",
                                      "p=3.0 (Feld 2, links)", "p=3.0 (Feld 2, rechts)"}));
  // Looked up by name instead of by position, since the accidental loads requested above add a
  // further action to the list.
  EinwTreeEinwirkung *traffic = nullptr;
  for (EinwTreeEinwirkung *e : actions())
    if (trimmed(e->name) == "Verkehrslasten")
      traffic = e;
  ASSERT_NE(traffic, nullptr);
  for (EinwTreeLastfallGruppe *g : folders()) {
    if (g->einwirkung == traffic) {
      EXPECT_EQ(g->brueckenTyp, 12) << "only the surface-load folder";
    }
  }
  EXPECT_NE(folderNamed("Sonderlasten"), nullptr);
  EXPECT_EQ(folderNamed("Lasten aus Erdbeben"), nullptr);
}
