// Closed-form design formulas of the timber library beside the fastener formulas: bearing of
// sills under posts with the effective contact length, support reactions of continuous beams,
// natural frequencies of beams and plates, interaction and reduction factors, tension
// perpendicular to grain at connections and notches, and small guarded ratios. Plain numbers in,
// one number out; a returned -1 marks an argument outside the admitted range. Output pointers
// may be null.
#pragma once

double threeModeCapacity35(double a, double b, double c, double d, double e, double f, double g,
                           double h, double l, double m, int *code, double *w, double *t,
                           double *v);
double threeModeCapacity20(double a, double b, double c, double d, double e, double f,
                           int *code, double *m, double *g, double *l);
double percentRatio(double a, double b, double c, double *p);
double sillBearingCapacity(int material, double a, double l1, double h, double o1, double o2,
                           double l, double b, int n);
double sillBearingStiffnessShare(int material, double l1, double h, double o1, double o2,
                                 double l, double b, int n, double x, double y, double z,
                                 double q, double *s);
double sillBearingRatio(int material, double l1, double h, double o1, double o2, double l,
                        double b, int n, double x, double y, double q);
void effectiveContactLengths(double o1, double o2, double l, double o3, double b, double *e1,
                             double *e2, double *e3);
double shortPanelFactor(double a, double b, int flag);
double continuousBeamEndReaction(double a, double L, double l, double q, double x, double f,
                                 double g, double s1, double s2);
double continuousBeamInnerReaction(double a, double L, double l, double q, double x, double f,
                                   double g, double s1, double s2);
double weightedPerimeterRatio(double a, double b, double c, double d, double e, double f,
                              double g);
double chainedRatio(double a, double b, double c, double d, double e);
double cubicCorrectedRatio(double a, double b, double c, double d, double e);
double doubledChainedRatio(double a, double b, double c, double d, double e, double f,
                           double g);
double piecewiseSlendernessValue(double x);
double ratioPolynomial(double a, double b);
double piecewiseRatioFactor(double x);
double plateNaturalFrequency(double l, double b, double eiL, double eiB, double m);
double beamNaturalFrequency(double l, double ei, double m);
double fourthRootRatio(double a, double b, double c, double d);
double sqrtOnePlusInverseFourth(double x);
double cappedInteractionFactor(double a, double b, double c, double d, double e);
double reductionAboveLimit(double a, double b, double c);
double interactionFactor075(double a, double b, double c, double d);
double interactionFactor15(double a, double b, double c, double d);
double notchTensionFactor(double a, double b, double c, double *e, double *k);
double connectionCrossTension(double h, double a, double force, double *alpha);
double notchReinforcementForce(double h, double a, double v, double *alpha);
double lengthStepFactor(double x);
double meanOrWeighted(int kind, double a, double b);
double minPlusOffset(int kind, double b, double c, double d);
double sqrt450Factor(double x);
double parabolicTerm(double a, double b, double c);
double smallRatioTerm(double a, double b);
double halfProduct(double a, double b, double c, double d);
double sizeAdjustedFactor(double a, double b, double c);
double angleStrengthReduction(double alpha, double f, double g, double h);
// The same family as isNailScrewOrStaple (fastenertype.h): 0..24 and 34..60.
int isNailScrewOrStapleB(int type);
int fourWidthRule(double a, double b, double c, double d);
double boltHoleDiameter(double d);
double angleInteractionFactor(double x, double y, double z, double alpha);
