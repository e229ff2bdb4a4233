// Soil profiles: a top level and a sequence of horizontal soil layers downwards, each with its
// soil type and up to 33 soil parameters. The consumer switches on the parameter columns it needs
// (field columns). Records, the versioned data block "BODEN_PROFIL", the parameter columns with
// their texts and layout, the soil colours and fill patterns and the depth helpers.
//
// Units: levels, depths and thicknesses in m (levels count downwards), unit weights in kN/m³,
// angles in degrees, cohesion, shear strength and pile resistances in kN/m², cone resistance,
// compressive strength and moduli in kN/m², moduli of subgrade reaction in kN/m³.
#pragma once

#include <cstdio>

enum { BODEN_SPALTEN = 33 };
// Layer counts read from a file above this are taken as damage.
enum { BODEN_MAX_FILE_COUNT = 100000 };
#define BODEN_PROFIL_VERSION 1.12
#define BODEN_SCHICHTEN_VERSION 1.17

// Soil types.
enum { BODEN_NICHT_BINDIG = 0, BODEN_BINDIG = 1, BODEN_FELSIG = 2 };

// One soil layer; the comment gives the parameter column of a field.
struct BODEN_SCHICHT {
    int number;         // -1 after initialisation, 1, 2, ... after reading
    int soilType;       // 0 nicht bindig, 1 bindig, 2 felsig
    char name[20];      // 1
    char shortName[12]; // 2
    double thickness;   // 3 d [m]
    double topLevel;    // 4 z_o [m], derived
    double bottomLevel; // 5 z_u [m], derived
    double gamma;       // 6 [kN/m³]
    double gammaBuoyant;// 7 [kN/m³]
    double phi;         // 8 [°]
    double cohesion;    // 9 [kN/m²]
    double cu;          // 10 [kN/m²]
    double qc;          // 11 [kN/m²]
    double qu;          // 12 [kN/m²]
    double qbk1, qbk2, qbk3;  // 13-15 [kN/m²]
    double qskFailure;  // 16 [kN/m²]
    double qskLimit;    // 17 [kN/m²]
    int modulusInput;
    double esTop, esBottom;   // 18, 19 [kN/m²]
    double kappa;             // 20 E_m = E_s / kappa
    double emTop, emBottom;   // 21, 22 [kN/m²]
    double ksTop, ksBottom;   // 23, 24 [kN/m³]
    int deltaAGiven;          // 25: 1 given, 0 automatic (fA · phi)
    double deltaA;            // 25 [°]
    double fA;                // 26
    int deltaPGiven;          // 27
    double deltaP;            // 27 [°]
    double fP;                // 28
    int kaghGiven, kachGiven; // 29, 30
    double kagh, kach;
    int kpghGiven, kpchGiven; // 31, 32
    double kpgh, kpch;
};

struct BODEN_PROFIL {
    double topLevel;        // level of the first layer's top [m]
    int count;              // number of layers
    BODEN_SCHICHT *layers;  // count layers, owned
    int columns[BODEN_SPALTEN];  // parameter-column switches (not stored, not copied)
    int auxInt1;
    double auxDouble1, auxDouble2;
    int auxInt2;
    double auxDouble3, auxDouble4;
    int auxInt3;
};

// ---- records -----------------------------------------------------------------------------------
BODEN_SCHICHT *Init_Boden_Schicht(BODEN_SCHICHT *layer);
BODEN_SCHICHT *Set_Beispielschicht_1(BODEN_SCHICHT *layer);
BODEN_SCHICHT *Set_Beispielschicht_2(BODEN_SCHICHT *layer);
BODEN_SCHICHT *Set_Beispielschicht_3(BODEN_SCHICHT *layer);
BODEN_SCHICHT *Set_Beispielschicht_4(BODEN_SCHICHT *layer);
BODEN_SCHICHT *Set_Beispielschicht_5(BODEN_SCHICHT *layer);
BODEN_SCHICHT *Set_Beispielschicht_6(BODEN_SCHICHT *layer);
BODEN_SCHICHT *Set_Beispielschicht_7(BODEN_SCHICHT *layer);
// n layers with the defaults, named "Schicht %d" by position; n <= 0: *array none.
void New_Boden_Schichten(int n, BODEN_SCHICHT **array);
// All fields except number, topLevel and bottomLevel.
void Copy_Boden_Schicht(BODEN_SCHICHT *target, const BODEN_SCHICHT *source);
// Defaults with one default layer; sets the column widths and texts, then all switches off.
int Init_Boden_Profil(BODEN_PROFIL *profile);
// topLevel, count, aux values and the layers (as Copy_Boden_Schicht); target's switches stay.
void Copy_Boden_Profil(BODEN_PROFIL *target, const BODEN_PROFIL *source);
// Frees the layer array; count stays.
void Free_Boden_Schichten(BODEN_PROFIL *profile);

// ---- data block (into / from the data file being written / read) -----------------------------
// 0 written, 1 when a value cannot be written.
int Write_Boden_Profil(int n, const BODEN_PROFIL *profiles);
int Write_Boden_Schichten(int count, const BODEN_SCHICHT *layers);
// 0 read; 1 on a newer structure (after the data file's message), a value that cannot be read or
// a layer count below 0 or above BODEN_MAX_FILE_COUNT. Each profile gets a new layer array (a
// previous one is not freed); the values read before an error stay.
int Read_Boden_Profil(int n, BODEN_PROFIL *profiles);
int Read_Boden_Schichten(int count, BODEN_SCHICHT *layers);

// ---- parameter columns -------------------------------------------------------------------------
struct BODEN_SPALTE {
    char symbol[30];
    char index[15];
    char unit[15];
    char label[100];
};

void Init_Boden_Spaltenbreiten(void);
void Init_Boden_Spalten(const int *switches);
// Column numbers outside 0..32 are ignored; texts are cut to their fields.
void Set_Boden_Spalte_Symbol(int column, const char *text);
void Set_Boden_Spalte_Index(int column, const char *text);
void Set_Boden_Spalte_Einheit(int column, const char *text);
void Set_Boden_Spalte_Text(int column, const char *text);
// The descriptor and field width (characters) of a column; none / 0 outside 0..32.
const BODEN_SPALTE *Get_Boden_Spalte(int column);
int Get_Boden_Spaltenbreite(int column);
// The soil-type list ("nicht bindig", "bindig", "felsig", 13 characters each); its pixel width.
int Init_Bodentyp_Liste(void);
const char *Get_Bodentyp_Liste(void);
// x positions and pixel widths of the switched-on columns (off: -1000, 0); the total width.
int Layout_Boden_Spalten(const int *switches);
int Get_Boden_Spalte_X(int column);
int Get_Boden_Spalte_Pixel(int column);
int Boden_Tabellenbreite(const int *switches);
// The current column set: the profile's switches, each masked by the caller's array when given
// (with a mask, the mask's entry itself is used where the profile's switch is on).
void Set_Boden_Spaltensatz(const BODEN_PROFIL *profile, const int *mask);
const int *Get_Boden_Spaltensatz(void);
// Heading above the table rows and the legend, in the selected view area.
void Draw_Boden_Tabellenkopf(int x, int y);
void Draw_Boden_Legende(int x, int y);

// ---- layer table -------------------------------------------------------------------------------
// One row of the layer table sheet; qc, qu, the moduli and the moduli of subgrade reaction in
// MN/m² and MN/m³ (the layer value / 1000).
struct BODEN_ZEILE {
    int rowNumber;        // position from 0
    char name[20];        // padded with blanks to 19 characters
    char shortName[8];    // padded with blanks to 4 characters
    int soilType;
    double thickness, topLevel, bottomLevel, gamma, gammaBuoyant, phi, cohesion, cu, qc, qu;
    double qbk1, qbk2, qbk3, qskFailure, qskLimit;
    int modulusInput;     // 1 E_s entered, 2 E_m entered
    double esTop, esBottom, kappa, emTop, emBottom, ksTop, ksBottom;
    int deltaAGiven;
    double deltaA, fA;
    int deltaPGiven;
    double deltaP, fP;
    int kaghGiven, kachGiven;
    double kagh, kach;
    int kpghGiven, kpchGiven;
    double kpgh, kpch;
    int isBindig, isNichtBindig, isFelsig;  // set from soilType by Edit_Boden_Zeile
};

// The template row of "neue Zeile anfügen".
void Init_Boden_Zeile_Vorlage(BODEN_ZEILE *row);
// Rows of the table from the profile's layers (with the row tools when withButtons is not 0).
void Load_Boden_Tabelle(int table, int withButtons, const BODEN_PROFIL *profile);
// Current column set and layout, the area as the layout target, row numbers and levels.
void Update_Boden_Tabelle(int area, int table, const BODEN_PROFIL *profile, const int *mask);
// The switched-on columns of the rows into the layers: 0 stored; 1 no rows (after the error
// message; the profile unchanged). With newLayers 0 the layer array grows to the row count.
int Store_Boden_Tabelle(int table, int newLayers, BODEN_PROFIL *profile, const int *mask);
// Columns c with select[c] > 0 from the rows of tableB into the rows of tableA with the same
// row number; 0.
int Merge_Boden_Tabellen(int tableA, int tableB, const int *select);

// ---- row editor --------------------------------------------------------------------------------
// Draws the input items of one row at (x, y) in the area with the current column set and layout
// (Update_Boden_Tabelle): keeps the moduli coupled through kappa and the pile resistances in
// order of settlement, with a hint when it lowered a value; 1.
int Edit_Boden_Zeile(int area, int x, int y, BODEN_ZEILE *row);

// ---- print -------------------------------------------------------------------------------------
// The layers as one table with the legend into the print list; mask (optional, int[33]) further
// restricts the profile's column switches. A profile without layers prints nothing.
void Print_Boden_Profil(FILE *fp, const BODEN_PROFIL *profile, const int *mask);

// ---- colours and fill patterns -----------------------------------------------------------------
int Boden_Farbe(double phi, double cohesion, double cu, int print);
int Boden_Bildschirmfarbe(double phi, double cohesion, double cu);
int Boden_Druckfarbe(double phi, double cohesion, double cu);
int Boden_Fuellmuster(double phi, double cohesion, double cu);
void Set_Boden_Muster_Wechsel(int on);

// ---- depth helpers -----------------------------------------------------------------------------
// The layer at the level z1 + z2 (boundary: the upper layer; below: the last; above: the first);
// none for a profile without layers.
const BODEN_SCHICHT *Find_Schicht_At_Depth(const BODEN_PROFIL *profile, double z1, double z2);
double Get_Schicht_Oberkante(const BODEN_PROFIL *profile, const BODEN_SCHICHT *layer);
double Get_Schicht_Unterkante(const BODEN_PROFIL *profile, const BODEN_SCHICHT *layer);
int Get_Profil_Bodentyp(const BODEN_PROFIL *profile);
double Calc_Schicht_Mittelwert(double length, double z, int n, const double *thicknesses,
                               const double *values);
double Calc_Mittlere_Wichte(const BODEN_PROFIL *profile, double z1, double z2, double zw);
double Calc_Rechteck_Restflaeche(double N, double mB, double mA, double a, double b, double *aEff,
                                 double *bEff);
double Calc_Kreis_Restflaeche(double N, double m1, double m2, double r, double *rEff);
