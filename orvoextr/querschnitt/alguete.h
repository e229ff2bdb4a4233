// Aluminium grades after EN 1999-1-1: 97 built-in grades (codes 0..96) and a process-wide list of
// user grades. Every lookup answers with a record: a code that names no grade gives the default
// record (code 97, "?????").
//
// Codes are taken as 16-bit values: bit 0x8000 marks a user grade (stored as
// (code & 0x7fff) | 0x8000), otherwise the code is the row of the built-in table. Texts are 8-bit
// in the program's code page (≤ as 0xF3, ä as 0x84). Thicknesses in mm, strengths in N/mm2.
#pragma once

#include <cstdint>

struct AlGuete {
    int32_t code;
    const char *name;    // "3004 H14"
    const char *alloy;   // "3004"
    const char *temper;  // "H14"
    double t_from, t_to;  // thickness range of the row, mm
    double E, G, nu, alpha_T;
    double f0;       // 0.2 % proof strength
    double fu;       // tensile strength
    double A50;      // elongation, %
    double f0_haz, fu_haz;      // strengths in the heat-affected zone
    double rho0_haz, rhou_haz;  // reduction factors of the heat-affected zone
    const char *buckling_class;  // "A" or "B"
    double np;       // exponent of the stress-strain curve
};

enum { ALGUETE_ROWS = 97, ALGUETE_USER_BIT = 0x8000 };

// The grade record, or the default record; valid until the user list changes.
const AlGuete *Get_AlGuete_Data(int code);
double Get_AlGuete_t_from(int code);
double Get_AlGuete_t_to(int code);
double Get_AlGuete_f0(int code);
double Get_AlGuete_fu(int code);
// E; G written when the pointer is given.
double Get_AlGuete_E_G(int code, double *G);
const char *Get_AlGuete_Name(int code);
const char *Get_AlGuete_Alloy(int code);
const char *Get_AlGuete_Temper(int code);
// 1 when the buckling class is B (either case), else 0.
int Is_AlGuete_Class_B(int code);

// Adds a user grade, or replaces the one with the same code, from a copy of the record with its
// own text copies (a missing text becomes "?????", the class "B" or "A"). Returns the stored code
// with bit 0x8000, 0 without a record or when the list cannot grow.
int Set_User_AlGuete(const AlGuete *grade);
int Remove_User_AlGuete(int code);
void Clear_User_AlGuetes(void);
int Count_User_AlGuetes(void);
// The user grade at position i (from 0); the default record outside the list.
const AlGuete *Get_User_AlGuete(int i);
const AlGuete *Default_AlGuete(void);
