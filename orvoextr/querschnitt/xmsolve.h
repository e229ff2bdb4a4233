// Solvers of the nonlinear section analysis on a cross-section mask: the records they exchange
// with their callers, the solve context that a driver hands to its residual functions through the
// equation solver's user pointer, the target basis of the direction residual, the capacity norms,
// the evaluation counters, and the strain state for given resultants (N, My, Mz, B).
//
// All drivers run on Hybrj1_Ex (Powell hybrid method). A strain state (phi, eps0, kappa, scale)
// enters the solver as x = (−eps0, kappa·cos phi, kappa·sin phi[, scale]); the fourth variable
// exists only while the mask's initial planes are in effect.
#pragma once

#include <cstdint>

#include <cminpack.h>

#include "orvoextr/querschnitt/xmasque.h"

struct XMasque_Solve_Control {
    double tol;       // tolerance on the Euclidean norm of the residual vector
    int32_t max_iter; // iteration limit of the solver; below 1 means 200
};

struct XMasque_Strain_Solution {
    XMasque_Strain strain; // on entry the start when the caller asks for a given start
    double residual;
    int32_t iterations;
    int32_t status; // 0 success, otherwise the solver's info + 1; callers preset 1
};

struct XMasque_Capacity {
    XMasque_Strain strain;
    double N, My, Mz, B;
    double residual;
    int32_t iterations;
    double load_factor; // -1.0 until one is known
    double utilisation;
    int32_t status;
};

// Everything a residual function needs besides the variables; one per driver call.
struct XMasque_Solve_Context {
    XMasque *mask;
    double target[4];
    double element_factor;
    double tol2;
    double yr, zr;      // reference point of the moments
    double sN, sM, sB;  // component scales
    double u[4], b1[4], b2[4], b3[4];
    int basis_valid;
    double w1, w2;         // angle weights of the angle residual
    double target_moment;  // |(My, Mz)| of the target about the reference point
    // The point and residual at which a residual function stopped the solver: the solver itself
    // keeps its last accepted point, not the one being tried.
    int stopped;
    double x_stop[4];
    double f_stop[4];
};

// Evaluation counters of the residual functions, counted only while counting is on (off at start).
void Reset_Solve_Counters(void);
void Get_Solve_Counters(long *residuals, long *jacobians);
int Set_Solve_Counting(int on);
// For the residual functions: counts an evaluation (iflag 1 residual, 2 Jacobian) while counting
// is on; keeps the point where the tolerance was met and returns -1 to stop the solver.
void Count_Solve_Call(int iflag);
int Stop_Masque_Solver(XMasque_Solve_Context *ctx, int n, const double *x, const double *f);

// Normalised target u and an orthonormal basis b1, b2, b3 of its complement; returns the pivot
// axis 1 to 4. target NULL: the context's target.
int Build_Target_Basis(XMasque_Solve_Context *ctx, const double *target);

// Magnitudes of the ultimate resultants per component for a load and the plastic centroid
// (y_r, z_r), the point through which the uniform limit strain's normal force acts.
int Calc_Capacity_Norms(XMasque *mask, const double *load, double *out, double element_factor,
                        double *yr, double *zr);

// Strain state <-> solver variables.
void Strain_To_Solve_Variables(const XMasque_Strain *strain, int n, double *x);
void Strain_From_Solve_Variables(const double *x, int n, XMasque_Strain *out);

// Runs Hybrj1_Ex from the strain state with the control's tol and max_iter (defaults 1e-4, 100)
// and stores the final state, residual norm and iteration count; returns the solver's info.
int Run_Masque_Solver(XMasque_Solve_Context *ctx, cminpack_funcder_nn fcn, int n,
                      const XMasque_Solve_Control *control, XMasque_Strain *strain,
                      double *residual, int32_t *iterations);

// Strain state for given resultants.
int Calc_Solve_Scales(XMasque_Solve_Context *ctx, const double *target);
int Estimate_Masque_Strain(XMasque *mask, const double *target, XMasque_Strain_Solution *out);
int Strain_Residual_4(void *p, int n, const double *x, double *fvec, double *fjac, int ldfjac,
                      int iflag);
int Strain_Residual_3(void *p, int n, const double *x, double *fvec, double *fjac, int ldfjac,
                      int iflag);
// mode bit 0: the solution's strain state is the start.
int Solve_Masque_Strain(XMasque *mask, const double *target, const XMasque_Solve_Control *control,
                        double element_factor, XMasque_Strain_Solution *solution, int mode);
int Get_Masque_Strain(XMasque *mask, const double *target, XMasque_Strain *out);

// ---- ultimate load factor along a load ----

struct XMasque_Limit_Solution {
    double phi, t;
    double N, My, Mz, B;
    double residual;
    int32_t iterations;
    double load_factor;
    int32_t status;
};

// The strain utilisation that the capacity solves drive to (process-wide, initially 1.0).
double Get_Masque_Utilisation_Target(void);
void Set_Masque_Utilisation_Target(double target);

// (L·R)/(L·L) over n components, 1e10 when (L·L)·1e10 does not exceed |L·R|.
double Masque_Load_Factor(const double *load, const double *res, int n);

// Mode bits of the capacity solve: 1 the result's strain state is the start of the direct
// solve; 2 give up after the direct solve; 4 skip the limit-strain solve.
int Calc_Masque_Capacity(XMasque *mask, const double *load, double element_factor,
                         const XMasque_Solve_Control *control, XMasque_Capacity *result, int mode,
                         double utilisation_target);
int Get_Masque_Capacity(XMasque *mask, const double *load, double element_factor,
                        const XMasque_Solve_Control *control, XMasque_Capacity *result, int mode);
int Solve_Masque_Capacity(XMasque *mask, const double *load, const XMasque_Solve_Control *control,
                          double element_factor, double yr, double zr, XMasque_Capacity *result,
                          int mode, double utilisation_target);
int Capacity_Residual_4(void *p, int n, const double *x, double *fvec, double *fjac, int ldfjac,
                        int iflag);
int Capacity_Residual_3(void *p, int n, const double *x, double *fvec, double *fjac, int ldfjac,
                        int iflag);

// With fallback through the ultimate load factor unless mode bit 1 is set.
int Find_Masque_Strain(XMasque *mask, const double *target, double element_factor,
                       const XMasque_Solve_Control *control, XMasque_Strain_Solution *solution,
                       int mode);

// ---- ultimate state in limit-strain coordinates (t, phi) ----

int Solve_Masque_Limit_State(XMasque *mask, const double *load,
                             const XMasque_Solve_Control *control, double element_factor,
                             double yr, double zr, XMasque_Limit_Solution *solution, int mode);
int Calc_Limit_Capacity(XMasque *mask, const double *load, double element_factor,
                        const XMasque_Solve_Control *control, XMasque_Limit_Solution *solution,
                        int mode);
// out: phi, t.
int Estimate_Limit_State(XMasque *mask, const double *load, double *out, double element_factor,
                         double yr, double zr);
// Residual of the two variables x = (t, phi); at iflag 3 it limits the proposed step.
int Limit_Residual(void *p, int n, const double *x, double *fvec, double *fjac, int ldfjac,
                   int iflag);
// R = (N, My, Mz) is moved to the reference point and normalised in place.
int Direction_Residual_2(XMasque_Solve_Context *ctx, double *res, double *out, double t);

// Angle form of the limit-state residual: the angle between (N, |M|) of the resultants and of
// the target, and the angle between the moment vectors (weights w1, w2 of the context).
// res = (N, My, Mz, B) is scaled and moved to the reference point in place; out may be NULL.
int Angle_Residual_2(XMasque_Solve_Context *ctx, double *res, double *out);
int Limit_Residual_Angles(void *p, int n, const double *x, double *fvec, double *fjac, int ldfjac,
                          int iflag);

// Test seam: entries into Solve_Masque_Limit_State since the process started.
long Get_Limit_Solve_Entries(void);

// ---- reinforcement design for a safety factor ----

struct XMasque_Design_Result {
    XMasque_Capacity capacity;
    double rebar_factor;
    int32_t design_state; // 0 found, 1 lower bound governs, 2 upper bound too small, 4096 no state
};

// γ: the given factor when positive, else 1.75 above a steel strain of 3 mm/m rising linearly to
// 2.1 at 0. extremes may be NULL.
int Get_Safety_Factor(XMasque *mask, const XMasque_Strain *strain, double given, double *factor,
                      XMasque_Extremes *extremes);
// design: lower bound of ρ, upper bound, a value for the result requests, fixed safety factor.
int Design_Masque_Reinforcement(XMasque *mask, const double *load, const double *design,
                                const XMasque_Solve_Control *control,
                                XMasque_Design_Result *result);
// Variables (−eps0, ky, kz, ln ρ).
int Design_Residual(void *p, int n, const double *x, double *fvec, double *fjac, int ldfjac,
                    int iflag);
