// Timber material codes of member sections: the family of a code, its grade record with the
// characteristic values of the strength class, the family and grade names printed in the timber
// member reports, and the choice list of grades.
//
// Codes by family: 0 softwood 1000-1011, 1 hardwood 2000-2007, 2 glulam 3000-3007 (older
// standard set); 3 older grade names without values 0-14; 4 softwood 4000-4011, 5 hardwood
// 5000-5007, 6 glulam 6000-6007 and 7 7000-7013, 8 veneer 8000-8006, 9 Kerto 9000-9005 (EN set).
#pragma once

struct PS_STRINGLIST;

// One grade: code, name (8-bit DOS text), E0,mean, E90,mean, G_mean [N/mm2], rho_k [kg/m3],
// f_m,k, f_t,0,k, f_t,90,k, f_c,0,k, f_c,90,k, f_v,k [N/mm2].
struct TIMBER_GRADE {
    int code;
    const char *name;
    double e0, e90, g, rhoK, fm, ft0, ft90, fc0, fc90, fv;
};

// Family index 0..9 of a code, -1 outside every range.
int Get_Material_Family(int code);
// The family's first code plus row (family 3: the row itself); -1 for a family outside 0..9.
int Make_Material_Code(int family, int row);
// The grade record of a code; the record of code 1000 ("C14") for a code outside every range.
const TIMBER_GRADE *Get_Material_Data(int code);
const char *Get_Material_Grade_Name(int code);
// "Nadelholz", "Laubholz", "Brettschichtholz", "" (family 3), "Furnier", "Kerto";
// "nicht definiertes Material" outside 0..9.
const char *Get_Material_Family_Name(int family);
// Appends the grade name of each of the count codes to list (colour BLACK_CI); the last position
// holding the selected code, 0 when none holds it or without codes.
int Fill_Material_Stringlist(PS_STRINGLIST *list, const int *codes, int count, int selected);
// The code at position, 1001 outside 0..count-1.
int Get_Material_Code_At(int position, const int *codes, int count);
