// Cross-laminated timber (CLT) layups: the layer record KOLP_SCHICHT, the layup record
// KOLP_AUFBAU and the product-line record KOLP_HERSTELLER, and the catalogue storage that
// leads from a product-line index to its record.
//
// A panel's build-up is one KOLP_AUFBAU: up to 20 board layers from the top face (layer 0) to
// the bottom face, the panel's product values (shear, rolling shear and torsional shear
// strength, rolling shear modulus, charring rate, board widths) and the section values derived
// from the layers (thickness sums, centroids, layer positions, static moments, shear correction
// factors). The layup is either a type of an outside maker's product line, taken from the
// catalogue (cltcatalog.h), or the wall's own free layup, prepared by cltSectionValues
// (cltsection.h). Both have the same form.
//
// Units: thicknesses, widths and positions in mm; a layer's strengths and moduli in kN/m2 (the
// material tables' N/mm2 times 1000); the panel strengths f_v, f_r and f_tor in N/mm2. Texts are
// 8-bit (code page 850), zero-terminated.
#pragma once

#include <cstdint>

enum {
    KOLP_MAX_SCHICHTEN = 20,   // layers of one layup
    KOLP_MAX_TYPEN = 50,       // layups of one product line
    KOLP_HERSTELLER_ANZAHL = 24, // product lines of the catalogue
    KOLP_NAME_LEN = 256
};

// Orientation of a layer's grain: x is the panel's main direction.
enum { KOLP_RICHTUNG_X = 0, KOLP_RICHTUNG_Y = 1 };

// One layer of boards.
struct KOLP_SCHICHT {
    int32_t material;   // MaterialType of the boards
    int32_t guete;      // grade index within the material type (softwood: 5 = C24, 9 = C40)
    int32_t richtung;   // 0 = x, 1 = y
    double d;           // thickness [mm]
    double z;           // distance of the layer centre from the x centroid, + towards layer 0 [mm]
    double faktor;      // factor of the layer (1.0 in the catalogue unless a line says otherwise)
    double f_m;         // bending strength [kN/m2]
    double f_t0;        // tensile strength parallel to the grain [kN/m2]
    double f_c0;        // compressive strength parallel to the grain [kN/m2]
    double f_c90;       // compressive strength perpendicular to the grain [kN/m2]
    double f_v;         // shear strength of the boards [kN/m2]
    double S_x_unten;   // static moments for bending in x at the lower face, centre and upper
    double S_x_mitte;   // face of the layer, accumulated from the top face (modulus in MN/m2,
    double S_x_oben;    // lengths in m)
    double S_y_unten;   // the same for bending in y
    double S_y_mitte;
    double S_y_oben;
    double E;           // E_0,mean [kN/m2]
    double G;           // G_mean [kN/m2]
};

// One layup: a catalogue type or a free layup.
struct KOLP_AUFBAU {
    char name[KOLP_NAME_LEN];   // the maker's type designation ("X-60/3s")
    int32_t hersteller;         // product-line index 0..23; selects the product rules
    int32_t typ;                // index within the product line
    int32_t anz_schichten;      // number of layers, 0..20
    int32_t schmal_verleimt;    // 1 when the narrow faces of the boards are glued
    int32_t reserve;            // 0 in the catalogue; not read
    int32_t klebstoff_temp;     // 1 when the adhesive keeps its strength in fire
    double d_gesamt;            // total thickness [mm]
    double b_x;                 // board width of the x layers [mm]
    double b_y;                 // board width of the y layers [mm]
    double e_x;                 // axis spacing of the boards of the x layers [mm]
    double e_y;                 // axis spacing of the boards of the y layers [mm]
    double f_v;                 // in-plane shear strength of the panel [N/mm2]
    double f_r;                 // rolling shear strength [N/mm2]
    double f_tor;               // torsional shear strength of the glued crossings [N/mm2]
    double G_R;                 // rolling shear modulus [kN/m2]; <= 0.01: a tenth of the layer G
    double GA;                  // in-plane shear stiffness per metre of width [kN/m]
    double reserve2;            // not set by the catalogue; not read
    double d_x;                 // summed thickness of the x layers [mm]
    double d_y;                 // summed thickness of the y layers [mm]
    double beta_n;              // notional charring rate [mm/min]
    double kappa_x;             // shear correction factor for bending in x
    double kappa_y;             // shear correction factor for bending in y
    double z_s_x;               // depth of the stiffness centroid of the x layers [mm]
    double z_s_y;               // depth of the stiffness centroid of the y layers [mm]
    KOLP_SCHICHT schicht[KOLP_MAX_SCHICHTEN];
};

// One product line of the catalogue.
struct KOLP_HERSTELLER {
    char name[KOLP_NAME_LEN];   // record name ("Hasslacher CL26 Gro\xe1" "f")
    int32_t index;              // its own slot index 0..23
    int32_t anz_typen;          // number of layups, 0..50
    double faktor;              // factor of the product line (stored only)
    double dicke_min;           // lower thickness bound of the line [mm]
    double dicke_max;           // upper thickness bound of the line [mm]
    KOLP_AUFBAU typen[KOLP_MAX_TYPEN];
};

// The catalogue storage: entry i is the static record of product line i; every entry is set.
// The records are all zero until the catalogue is filled (cltcatalog.h) and read-only after.
extern KOLP_HERSTELLER *const cltProductTable[KOLP_HERSTELLER_ANZAHL];
