// Characteristic embedment strength f_h,k (N/mm2) of a member for a dowel-type fastener after
// EN 1995-1-1 chapter 8 with the active national annex, after DIN 1052 without one
// (activeEc5Nad null), and after the product assessments for beech LVL and the product screws.
// d and t in mm, rho in kg/m3, angles in radians.
#pragma once

#include "Meba76qt/fastener/fastenercapacity.h"

// Notice codes of fastenerEmbedmentStrength.
enum {
    EMBEDMENT_NOT_DETERMINABLE = 169,   // f_h,k <= 0.001
    EMBEDMENT_DIN_K90_ONE = 1008        // DIN 1052 12.3(4): k90 = 1 for d <= 8 mm
};

// f_h,k of member (material, grade, thickness t, density rho) for fastener type at the angle
// alpha between force and grain, written through fh; returns the notice code (0, 169, 1008). A
// null fh returns 0 at once. user is read only for the material -999.
int fastenerEmbedmentStrength(double *fh, double d, int type, int predrilled, double alpha,
                              double t, double rho, int material, int grade,
                              const UserEmbedment *user);

// The same as a value: f_h,k (0 when it cannot be determined); the notice code goes to status
// when given.
double fastenerEmbedmentValue(double d, int type, int predrilled, double alpha, double t,
                              double rho, int material, int grade, const UserEmbedment *user,
                              int *status = nullptr);

// Beech LVL (Baubuche) after its assessment: beta is the angle between fastener and the board
// plane, epsilon the angle between fastener axis and grain. k and k90 may be null.
double beechLvlEmbedmentStrength(int type, int material, int grade, double rho, double d,
                                 int predrilled, double alpha, double beta, double epsilon,
                                 double *k, double *k90);

// k90 = base + 0.015 d by material (1.35 softwood, glulam, CLT; 0.90 hardwood, beech GL75; 1.15
// Kerto, Pollmeier LVL S; 1.30 other LVL, beech LVL board, Steico), 0 for other materials;
// without annex and d <= 8 always 1.0.
double embedmentK90(double d, int material);

double embedmentStrengthTimber(double d, double rho, int predrilled);
double embedmentStrengthPlywood(double d, double rho, int predrilled);
double embedmentStrengthParticleBoard(double d, double t, int predrilled);
double embedmentStrengthHardboard(double d, double t);
double embedmentStrengthGypsumBoard(double d, double t);
double embedmentStrengthKertoBolt(double d);
double embedmentStrengthBolt(double d, double rho);
// The two middle arguments are not read.
double beechLvlScrewEmbedment(double rho, double d, double unused1, double unused2,
                              double epsilon);
double screwEmbedmentThreeAngles(double d, double rho, double a, double b, double c);
