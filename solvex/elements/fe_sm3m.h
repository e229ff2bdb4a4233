// Membrane triangle with drilling freedoms: stiffness, membrane forces and edge loads.
//
// A self-contained numerical module in the calling style of its origin: every argument is passed
// by address, matrices are stored column by column with a leading dimension, element types and
// options are fixed-length texts (only the first two or three characters are compared), and
// errors are reported in a status text of the given length, set to blanks on entry and, on
// failure, to a message stored left-aligned, cut to the length or padded with blanks. A status
// whose first character is not blank stops the drivers.
//
// The stiffness of a triangle with corner freedoms (ux, uy, theta_z) is the sum of a basic part
// (constant strain, the corner rotations entering through a lumping matrix with weight alpha_b)
// and a higher-order part of the free formulation ("FF") that controls the remaining modes. The
// driver SM4M also assembles a quadrilateral 1-2-3-4 from two or four triangles (split option 0:
// one triangle 1-2-3; 1: 1-2-3, 3-4-1; 2: 1-2-4, 2-3-4; 3: all four, basic parts weighted 1/2).
//
// Element types: "CST" (basic part with alpha_b = 0 only) and "FF". The ANDES and extended free
// formulation types of the family are not part of this library; every other type gives
// "SM4M:Illegal TYPE argument". Options: "B" basic part only, "H" higher-order part only, any
// other character both.
//
// Freedom numbers are 1-based positions in the output; entries whose freedom number lies outside
// 1..M are not written, so a wrong number can never write outside the caller's matrix.
#pragma once

// Quadrilateral driver: adds the stiffness of the split's triangles to SM (M x M, column by
// column). x, y: four corners; dm: full 3x3 membrane matrix column by column (upper triangle
// read); ls: 12 freedom numbers, (ux, uy, theta_z) per corner.
void SM4M(const char *type, const char *option, const double *x, const double *y, const double *dm,
          const double *alpha_b, const double *f, const int *split, const int *ls, double *sm,
          const int *m, char *status, int status_length);
// Basic stiffness of one triangle times F; ls: 9 freedom numbers in the order ux1, uy1, ux2, uy2,
// ux3, uy3, theta1, theta2, theta3.
void SM3MB(const double *x, const double *y, const double *dm, const double *alpha_b,
           const double *F, const int *ls, double *sm, const int *m, char *status,
           int status_length);
// Higher-order stiffness of the free formulation times F.
void SM3MHFF(const double *x, const double *y, const double *dm, const double *F, const int *ls,
             double *sm, const int *m, char *status, int status_length);

// Membrane forces (nxx, nyy, nxy) at the corners, added to out (3 values per corner, 3 corners
// for split option 0, else 4): each triangle's constant forces, weighted per corner. u is
// addressed by the 1-based freedom numbers ls (12).
void FE_Quad_Membrane_Stresses(const char *type, const char *option, const double *u,
                               const double *x, const double *y, const double *dm,
                               const double *alpha_b, const double *f, const int *split,
                               const int *ls, double *out, char *status, int status_length);
// Sets the three constant forces of one triangle from its nine freedom values (ux1, uy1, ux2,
// uy2, ux3, uy3, theta1, theta2, theta3), times the weight F.
void FE_Tri_Membrane_Basic_Stresses(const double *u, const double *x, const double *y,
                                    const double *dm, const double *alpha_b, const double *F,
                                    double *out, char *status, int status_length);

// Consistent node loads of an edge load linear between its ends: q holds (qx, qy, m) at end 1 and
// at end 2 (force and moment per length, global components); x, y the two ends; the six loads
// are added to p at the freedom numbers ls (6, 1-based, at most `length`). "FF" couples the normal
// load into the end moments (the drilling rotations), "CST" does not.
void SM3LL(const char *type, const char *option, const double *q, const double *x,
           const double *y, const int *ls, double *p, const int *length, char *status,
           int status_length);
