// Structural steel grades: two built-in tables of 44 grades (EN 1993 and DIN 18800) and a
// process-wide list of user-defined grades. Every part of the program reads steel properties
// through these accessors by a 32-bit grade code; they never fail: a code that names no grade
// yields the default record of its standard, named "?????".
//
// Grade code: bit 0x8000 set marks a user grade, identified by its low 15 bits (stored as
// (code & 0x7fff) | 0x8000). Otherwise the low 16 bits are the table row 0..43, and the high word
// (code >> 16) chooses the table: exactly 1 the EN table, any other value the DIN 18800 table.
// Callers form a code as the row index, plus 0x10000 for the EN table. Thicknesses are in mm,
// strengths and moduli in N/mm2.
#pragma once

#include "platform/orvowin/stringlist.h"

#include <cstdint>

struct StGuete {
    int32_t code;      // row index, or the user code with bit 0x8000
    const char *name;  // name in lists and print lists (user grades own a copy)
    double E;          // modulus of elasticity
    double G;          // shear modulus
    double nu;         // Poisson's ratio
    double alpha_T;    // coefficient of thermal expansion, 1/K
    double fy;         // yield strength up to t_limit
    double fy_t;       // yield strength above t_limit
    double t_limit;    // thickness limit, mm
    double t_max;      // second thickness bound, mm
    double fu;         // tensile strength
    double factor;     // grade factor
};

enum { STGUETE_ROWS = 44, STGUETE_USER_BIT = 0x8000 };

// The grade record (never null); valid until the user list changes.
const StGuete *Get_StGuete_Data(int code);
// fy_t when t is greater than the grade's thickness limit, else fy.
double Get_StGuete_fy(int code, double t);
// E; G written when the pointer is given.
double Get_StGuete_E_G(int code, double *G);
const char *Get_StGuete_Name(int code);
// Design strengths f/gamma (out[0], out[1], out[3]) and f/gamma/sqrt(3) (out[2]) for thickness
// t; a gamma of 0 or NaN is written into all four instead of dividing. Returns 1 for a user code
// or a row 0..43, 0 otherwise or without out.
int Get_StGuete_Design_Strength(int code, double t, double gamma, double *out);

// Adds a user grade (or replaces the one with the same code) from a copy of the record with its
// own copy of the name. Returns the stored code (bit 0x8000 set), 0 without a record or when the
// list cannot grow.
int Add_User_StGuete(const StGuete *grade);
int Delete_User_StGuete(int code);
void Clear_User_StGuete(void);
int Count_User_StGuete(void);
// The user grade at list position i; the EN default record outside 0..count-1.
const StGuete *Get_User_StGuete(int i);
// The EN default record for 1, the DIN 18800 default otherwise.
const StGuete *Get_StGuete_Default(int standard);

// Appends the names of n codes to the string list in BLACK_CI; returns the (last) position of
// the selected code, 0 when it is absent, the array is missing or n is not positive.
int Fill_StGuete_Stringlist(PS_STRINGLIST *sheet, const int *codes, int n, int selected);
// The code at position pos, 5 outside 0..n-1.
int Get_StGuete_Code_At(int pos, const int *codes, int n);
