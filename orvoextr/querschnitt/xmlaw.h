// Evaluation of the piecewise stress-strain laws of the cross-section masks: shape functions and
// their slopes, the process-wide law factors, the pre-strain factor, strain and stress at a
// point, the stress of a line at a strain, the result scale vector and the four unit laws.
// Strains in mm/m, stresses in kN/m2.
#pragma once

#include "orvoextr/querschnitt/xmasque.h"

// Factors on strain, stress and tangent at or below (lo) and above (hi) the threshold strain;
// side_flags 0x1 lets the lower-side factors act, 0x2 the upper-side ones.
struct XMasque_Law_Factors {
    double threshold;
    double strain_lo, stress_lo, tangent_lo;
    double strain_hi, stress_hi, tangent_hi;
    int32_t side_flags;
    int32_t spare;
};

double Law_Shape_Value(int kind, double eta, double p);
double Law_Shape_Slope(int kind, double eta, double p);
XMasque_Law_Factors *Get_Law_Factors(XMasque_Law_Factors *out);
void Set_Law_Factors(const XMasque_Law_Factors *factors);
// The strain factor for a strain; the stress and tangent factors go to the outputs given.
double Get_Strain_Factors(double strain, double *stress_factor, double *tangent_factor);
double Get_Masque_Prestrain_Factor(void);
void Set_Masque_Prestrain_Factor(double factor);

int Eval_Masque_Point(const XMasque *mask, const XMasque_Group *group,
                      const XMasque_Strain *strain, double y, double z, double *eps_out,
                      double *sigma_out);
int Eval_Masque_Line_Stress(const XMasque_Line *line, double strain, double *sigma_out);

int Set_Result_Scales(const double *scales);
double *Get_Result_Scales(double *out);
int Multiply_Resultants(double *a, const double *b);
int Apply_Result_Scales(double *values);

int Eval_Law_Segment(const XMasque_Segment *segment, double weight, double strain,
                     double *stress, double *slope);
int Eval_Masque_Law(const XMasque_Law *law, double weight, double strain, double *stress,
                    double *slope);

// The first piece whose eps_hi is not below the factored strain, or NULL.
const XMasque_Segment *Find_Law_Segment(const XMasque_Law *law, double factored);

// A fresh piece: every real 0 except inv_width 1.0, kind -1.
void Reset_Law_Segment(XMasque_Segment *segment);

// The four unit laws with which section values are integrated; callers overwrite work_strain.
extern XMasque_Law &Unit_Law_Linear;
extern XMasque_Law &Unit_Law_Plane;
extern XMasque_Law &Unit_Law_Moment;
extern XMasque_Law &Unit_Law_Area;
