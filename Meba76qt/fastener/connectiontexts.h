// Connection-design texts and small factors that the fastener capacity computations and their
// print lists share: partial factors, method names, the label of the governing equation, the area
// a fastener takes from a member, size factors k_h, the sums of a composite section, the core
// diameters of screws and the transfer of a user-defined screw into the capacity input.
//
// Texts are 8-bit and live in a buffer of their operation until its next call.
#pragma once

#include "Meba76qt/fastener/fastenercapacity.h"

// gamma_M of connections of the active annex; 1.3 without annex.
double connectionGammaM();
// The DIN 1052 gamma_M of a Johansen failure mode (1.3, 1.2 or 1.1); -1.0 for 0, negative codes
// and 30 and above.
double dinModeGammaM(int mode);

// "Vereinfachter Nachweis", "Genauer Nachweis", "Bemessungswerte-Verfahren" (method 0, 1, 2) in
// the short or long form; an empty text for other methods.
const char *connectionMethodName(int method, int longForm);
// "Gl.(%d)" without annex, "Gl.(%c)" with the equation letter under an annex;
// "Alu-Lochleibungsspannung" for mode 30.
const char *equationLabel(int mode);

// Area (mm2) a fastener takes from a member of thickness t: by fastener type and diameter d,
// connector size index and bolt index (the built-in bolt list).
double fastenerAreaDeduction(int type, double d, int sizeIndex, int boltIndex, int predrilled,
                             int fittedBolt, double t);
// The same with the diameter from the catalogue entry; holeDiameter (may be null) receives the
// diameter used.
double fastenerAreaDeductionByIndex(int type, int catalogueIndex, int boltIndex, int predrilled,
                                    int fittedBolt, double t, double *holeDiameter);

double sizeFactorGlulamDin(double h);          // min((600/h)^0.14, 1.1) for 1 < h <= 600, else 1
double sizeFactorPower(double h, double s);    // min((300/h)^s, 1.2) for h > 1, else 1
// k_h of a member of depth or width h (mm) by material.
double materialSizeFactor(int material, int grade, double h);

// Adds a strip between a and b of the given area, counted with (n - 1), to the running sums of
// a transformed section (I, z, S, A; a null pointer counts as 0 and receives nothing).
void addStripToSection(double *I, double *z, double *S, double *A, double a, double b,
                       double area, double n);

// Core diameter of a screw of nominal diameter d (kind 1 or the other kinds); -1 for a size
// outside the table.
double diameterByScrewSize(int kind, double d);

// The user-defined ASSY (43) or SPAX (44) screw into the working fields of the record; another
// type leaves the record unchanged. Returns the record.
FastenerCapacityInput &applyUserAssyData(FastenerCapacityInput &input);
FastenerCapacityInput &applyUserSpaxData(FastenerCapacityInput &input);
