// Powell hybrid solver with a user Jacobian for small nonlinear systems (two to four unknowns):
// the outline intersections of the thin-walled section model and the strain-plane solvers of the
// nonlinear section analysis call it.
//
// It behaves as MINPACK's hybrj1 (diagonal scaling mode 2 with the diagonal preset to 1, step bound
// factor 100, xtol = tol, no progress printing, info 5 reported as 4) with two additions:
//  - after the dogleg step has been computed and before it is tried, fcn is called with iflag 3
//    and the proposed step in its fvec argument (as the solver keeps it, before its sign change,
//    so that the trial point is x - step); fcn may shorten the step in place;
//  - the limit counts successful iterations instead of function evaluations: the count starts at 1
//    and grows by one with each accepted step; reaching max_iter (below 1: 200) ends with info 2.
// Bad sizes (n <= 0, ldfjac < n, tol < 0, lwa < n(n+13)/2) give info 0 and a count of 0 without
// any call of fcn. A negative return of fcn stops the solver with info = that value; x then holds
// the last accepted point (as in hybrj), not the point fcn was evaluating: a function that stops
// the solver because it met its tolerance keeps that point itself.
#pragma once

#include <cminpack.h>

int Hybrj1_Ex(cminpack_funcder_nn fcn, void *p, int n, double *x, double *fvec, double *fjac,
              int ldfjac, double tol, int max_iter, int *iterations, double *wa, int lwa);
