// The load-structuring assistant "Assistent zur Laststrukturierung" of the actions editor: a
// choice of load-structure templates (page 1), the few counts the chosen template asks (page 2)
// and the template's create routine, which builds actions, load-case folders, load cases,
// imperfections and names of alternative groups directly in the editor's node lists
// (einwtree.h). Also the two ordering routines of the editor's lists.
//
// The template table, the offered flags, the selected line, the sheet centre and every
// template's inputs live as long as the program.
#pragma once

struct EinwTreeEinwirkung;
struct EinwTreeLastfallGruppe;
struct EinwTreeLastfall;

// One template of the table.
struct Lastschema {
  int offered;
  char name[52];
  void (*page)(int area, int firstBuild);
  void (*create)(void);
};

enum { LASTSCHEMA_SLOTS = 10 };

// The table (slots 0..7 are filled on the first call of the assistant, or by this call).
Lastschema *Lastschema_Table(void);

// Runs the two pages; 1 when a template created its structure, else 0.
int Run_Lastschema_Assistent(void);
// Offered flags of the slots below n (and below 10); preselect selects the line of that slot.
int Set_Lastschema_Flags(const int *flags, int preselect, int n);
// Offered flags of the slots below min(n, 10), the slot of the selected line, the table size.
int Get_Lastschema_Flags(int *flags, int *preselect, int *size, int n);
// The selected line of page 1 (-1: none) and the sheet centre.
int Lastschema_Selected_Line(void);
void Lastschema_Centre(int *x, int *y);
// The view area of page 2 (the template's inputs), relative to the sheet's top-left corner.
void Lastschema_Page_Two_Area(int *x1, int *y1, int *x2, int *y2);

// Ascending by number; head and tail follow.
void Sort_Einwirkungen_By_Nummer(void);
void Sort_Lastfaelle_By_Nummer(void);
void Sort_Imperfektionen_By_Nummer(void);

// ---- templates ---------------------------------------------------------------------------------
// Building: "DIN 1055-100 / Eurocode".
struct LastschemaDIN1055Inputs {
  double count[20];        // counts 0..19 (4 and 5 unused); 1..3 double as categories
  double lanes30;
  double positions30[9];
  int alternativ30[16];
  double lanes160;
  double positions160[12];
  int alternativ160[16];
  int alternativRoof, alternativSnow, alternativWind;
};
LastschemaDIN1055Inputs &Lastschema_DIN1055_Inputs(void);
void Build_Lastschema_Page_DIN1055(int area, int firstBuild);
void Create_Lastschema_DIN1055(void);

// Steel construction: "Stahlbau nach DIN 18800".
struct LastschemaStahlbauInputs {
  double permanent, traffic, runways;
  double positions[12];
  double roof;
  int alternativRoof;
  double snow;
  int alternativSnow;
  double wind;
  int alternativWind;
  double temperature, settlements, accidental, imperfections;
};
LastschemaStahlbauInputs &Lastschema_Stahlbau_Inputs(void);
void Build_Lastschema_Page_Stahlbau(int area, int firstBuild);
void Create_Lastschema_Stahlbau(void);

// Bridges: the switches of "Folgende Lastarten werden berücksichtigt".
enum {
  BR_G1, BR_G2, BR_G3, BR_ERDDRUCK, BR_VORSP_SOFORT, BR_VORSP_NACHTR, BR_VORSP_OHNE,
  BR_VORSP_EXTERN, BR_SENKUNG_WAHRSCH, BR_SENKUNG_MOEGL, BR_LAGERWECHSEL, BR_TEMPERATUR,
  BR_WIND, BR_GEHWEG, BR_SWITCHES
};
struct LastschemaBrueckeInputs {
  double girders, axes, spans, lanes;   // lanes: lanes or tracks
  double rows[3][9];                    // per lane: tandem, LM3 / SLW / UIC71, SW/0, SW/2
  double prestressing, seismic, accidental;
  int switches[BR_SWITCHES];
};
// Kinds of bridge template.
enum {
  BR_STRASSE_EC, BR_STRASSE_DIN, BR_GEHWEG_DIN, BR_GEHWEG_EC, BR_BAHN_EC, BR_BAHN_DIN,
  BR_TEMPLATES
};
LastschemaBrueckeInputs &Lastschema_Bruecke_Inputs(int kind);
void Build_Lastschema_Page_Strassenbruecke_EC(int area, int firstBuild);
void Build_Lastschema_Page_Strassenbruecke_DIN1072(int area, int firstBuild);
void Build_Lastschema_Page_Gehwegbruecke_DIN1072(int area, int firstBuild);
void Build_Lastschema_Page_Gehwegbruecke_EC(int area, int firstBuild);
void Build_Lastschema_Page_Eisenbahnbruecke_EC(int area, int firstBuild);
void Build_Lastschema_Page_Eisenbahnbruecke_DIN1072(int area, int firstBuild);
void Create_Lastschema_Strassenbruecke_EC(void);
void Create_Lastschema_Strassenbruecke_DIN1072(void);
void Create_Lastschema_Gehwegbruecke_DIN1072(void);
void Create_Lastschema_Gehwegbruecke_EC(void);
void Create_Lastschema_Eisenbahnbruecke_EC(void);
void Create_Lastschema_Eisenbahnbruecke_DIN1072(void);

// Test support: table, flags, line, centre and all inputs back at their start.
void Reset_Lastschema_For_Tests(void);

// ---- shared by the create routines -------------------------------------------------------------
namespace lastschema {
// Objects a count creates: 0 when not above 0, else the smallest whole number not below it.
int countOf(double v);
// A count field of a page at (x, y): whole numbers from 0 to maximum, shown with format (wide
// enough for maximum, so that the field shows the count it creates), named by name (the
// program's 8-bit text) in the message that refuses any other text.
void countField(int area, int x, int y, double *v, const char *format, int maximum,
                const char *name);
// A new action (name padded to 24 unless fixed), number = its place in this run.
struct Run {
  int einwNummer = 0;
  int lfNummer = 0;
  int groups = 0;
  bool stopped = false;    // a constructor failed: nothing more is created
};
EinwTreeEinwirkung *action(Run &run, const char *name, int art, int kategorie,
                                  bool fixedName = false);
EinwTreeLastfallGruppe *folder(Run &run, EinwTreeEinwirkung *e, const char *name,
                                      int typ, int brueckenTyp,
                                      EinwTreeLastfallGruppe *parent = nullptr);
EinwTreeLastfall *loadCase(Run &run, EinwTreeEinwirkung *e,
                                  EinwTreeLastfallGruppe *g, const char *name, int typ,
                                  int gruppe);
// Load cases "format" with 1, 2, ... for the count, without folder: alternative in the group
// when group is not 0, else additive with group value 1.
void plainCases(Run &run, EinwTreeEinwirkung *e, const char *format, double count,
                int group);
// Opens a new alternative group with the name; its number.
int openGroup(Run &run, const char *name);
void imperfections(Run &run, double count);
// Resets the identifier counters for a run (load cases only while none exist).
void startRun(Run &run);
// The value truncated to an int (the row counts a page remembers).
int truncated(double v);
// Every template's inputs and remembered page rows back at their defaults.
void resetBuilding();
void resetSteel();
void resetBridges();
// An int that stays 1: the activity of the page items.
extern int alwaysOn;
} // namespace lastschema
