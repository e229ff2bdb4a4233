// The values a user gives for a member of a user-defined material (type 14 "Frei", type -999, or
// the grade -999): the joint and fastener code hands this record to the density and k_mod
// operations, which take the member's values from it instead of from their tables.
#pragma once

enum { FREE_MATERIAL_NAME_SIZE = 100 };

struct FREE_MATERIAL {
    char name[FREE_MATERIAL_NAME_SIZE];  // 8-bit text, terminated
    double density;                      // rho_k (kg/m3)
    double fc90k;                        // f_c,90,k (N/mm2)
    double kmod[3][5];                   // [service class - 1][load-duration class 0..4]
};

// True for the codes whose values come from a FREE_MATERIAL record.
inline bool isFreeMaterial(int type, int grade)
{
    return type == -999 || type == 14 || grade == -999;
}
