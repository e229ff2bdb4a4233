// Building blocks of the catalogue fill: the description of a product line and its types, the
// store of that description into the line's record, and the derivation that completes a
// catalogue type from its layers.
//
// A type's layers are written as in the makers' tables, from the top face: "20x 30y 20x", each
// token a thickness in mm (a decimal number or a fraction "100/3") followed by x or y, with
// optional suffixes for the exceptions: ":m<code>" material, ":g<index>" grade, ":f<value>"
// layer factor. Every layer is softwood (material 0) of grade C24 (5) with factor 1.0 otherwise.
#pragma once

#include "Meba76qt/clt/kolpaufbau.h"

// One type of a product line.
struct CLT_TYPE_DEF {
    const char *name;
    const char *layers;
    double f_v = 0.0;    // in-plane shear strength of the type [N/mm2]; 0: the line's value or rule
    double f_tor = 0.0;  // torsional shear strength [N/mm2]; 0: the line's value
};

// Layer rule of a line: runs on each layer right after its material look-ups.
typedef void (*CLT_LAYER_RULE)(const KOLP_AUFBAU *a, KOLP_SCHICHT *s);
// Layup rule of a line: derived product values.
typedef void (*CLT_LAYUP_RULE)(KOLP_AUFBAU *a);

// One product line: its header, the constants of every type and its rules.
struct CLT_LINE_DEF {
    int index;
    const char *name;     // record name, code page 850
    double faktor;
    double dicke_min, dicke_max;
    int klebstoff_temp;
    double beta_n;        // [mm/min]
    double f_v, f_r, f_tor; // [N/mm2]; f_v also where a type has none of its own
    double board;         // board widths and spacings [mm]
    int outerGrade;       // grade of the first and the last layer of every type; -1: as the rest
    CLT_LAYER_RULE layerRule;   // may be null
    CLT_LAYUP_RULE derived;     // after the thickness sums; may be null
    CLT_LAYUP_RULE final;       // after the shear correction factors; may be null
};

// Writes the line's header and the stored values of its types into the line's record, then
// derives every type in type order. Returns the record.
KOLP_HERSTELLER *cltWriteLine(const CLT_LINE_DEF *def, const CLT_TYPE_DEF *types, int count);

// Reads a layer description into a's layers and layer count (at most 20 layers); returns the
// number of layers read.
int cltParseLayers(KOLP_AUFBAU *a, const char *text);

// Completes a catalogue type in this order: per layer E and G from the material tables and the
// strengths parallel to the grain, then the line's layer rule; the line's fire values and
// G_R = 50000; GA (a quarter of the sum of G t unless the narrow faces are glued); d_x, d_y and
// d_gesamt; the line's derived values; centroids and positions; the static moments of both
// directions; kappa_x and kappa_y (cltDerivedShearCorrection); the line's final rule.
void cltDeriveLayup(KOLP_AUFBAU *a, const CLT_LINE_DEF *def);

// Writes product line 0 ("Leno") and completes its types; the catalogue fill calls it first.
void cltFillLineLeno(void);
