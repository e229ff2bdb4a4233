// Member sections: the cross section a steel or aluminium member carries (a standard profile by
// name or a parametric shape, optionally tapered), its description at a position along the
// member, the conversion of that description into the current thin-walled section and the
// evaluation of member stresses on the section's stress-point table.
//
// Lengths are in cm throughout (the unit of the profile table). Operations return 1 for success
// and 0 for failure unless said otherwise.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "orvoextr/querschnitt/dwqb.h"

#include "qimport.h"

struct MemberSection {
    int32_t type;      // parametric shape type 0..12, 999 imported
    int32_t grade;
    int32_t setting;
    int32_t mode;      // 0 standard profile by name, else parametric of shape type
    int32_t family;
    int32_t entry;
    int32_t tapered;
    int32_t entry2;
    int32_t profileNumber;
    int32_t word6;
    int32_t turned;
    int32_t word8;
    int32_t word9;
    double aux_values[10];
    double start[10];  // dimensions at x = 0 (cm)
    double end[10];    // dimensions at x = 1 (cm)
    char name[36];
    ImportedSection *imported;
};

// Seven words: family (the caller's), grade, a caller's word, profile number, a caller's word,
// kind (0 standard, 1..13 parametric, 99 imported, negative: given by values), extra.
struct SectionDescription {
    int32_t family, grade, word2, profileNumber, word4, kind, extra;
};

// D0..D7 of a parametric kind, or for a negative kind the values A (m2), I (m4), W1, W2 (m3).
struct ShapeDimensions {
    float d[8];
};

enum { MEMBER_SECTION_TYPE_IMPORTED = 999, MEMBER_SECTION_PADDED_NAME = 40 };

int Init_Member_Section(MemberSection *rec);
int Set_Member_Section(MemberSection *rec, int grade, int setting, const char *name);
int Set_Imported_Member_Section(MemberSection *rec, int grade, int setting, ImportedSection *entry);
int Copy_Member_Section(MemberSection *dst, const MemberSection *src);
ImportedSection *Release_Member_Section(MemberSection *rec);
int Write_Member_Section(FILE *fp, const MemberSection *rec);
int Read_Member_Section(FILE *fp, MemberSection *rec);
// paddedName holds MEMBER_SECTION_PADDED_NAME characters.
int Get_Member_Section_At(const MemberSection *rec, double x, SectionDescription *descr,
                          ShapeDimensions *dims, char *paddedName);
int Cut_Member_Section(MemberSection *rec, double a, double b);
int Copy_Member_Section_At(MemberSection *dst, const MemberSection *src, double x);
// placement: null or {dy, dz, angle}; mode: the stress-evaluation mode. 1 when built or current.
int Make_Member_Section_DWQB(const MemberSection *rec, double x, const double *placement, int mode);
int Make_Section_DWQB(const double *placement, const SectionDescription *descr,
                      const ShapeDimensions *dims, const char *paddedName, int mode);
// The store of imported sections around the member sections: load it from the component's
// conversion file, save it (unreferenced entries dropped), and let 7Q-QELM edit the imported
// section of a record (type 999 only); each rewrites the exchange file QELM.EIN.
int Load_Imported_Sections(void);
int Save_Imported_Sections(void);
int Edit_Imported_Member_Section(MemberSection *rec);

// ---- Common dimensions and round tubes --------------------------------------------------------

// Ten values of an I-like shape (cm): depth, top width, web, top flange, bottom width, a second
// width, two further widths or offsets, two flange thicknesses.
struct UniformDimensions {
    double u[10];
};

// Two sets from the record; the second equals the first unless parametric and tapered.
int Get_Uniform_Dimensions(const MemberSection *rec, UniformDimensions *first,
                           UniformDimensions *second);
int Apply_Uniform_Dimensions(MemberSection *rec, const UniformDimensions *first,
                             const UniformDimensions *second);
int Set_Parametric_Member_Section(MemberSection *rec, int grade, int setting, int type,
                                  int tapered, const UniformDimensions *dimsStart,
                                  const UniformDimensions *dimsEnd);
// Changes the record to shape type 0..12 or 999 (imported): a standard profile takes the profile
// at its entry of the family of the new type (types 0..5) or the round tube of its two list
// indexes (type 6), else becomes parametric; the dimensions are carried over through the
// UniformDimensions. 0 for a null record or another type (the record unchanged).
int Change_Member_Section_Type(int type, MemberSection *rec);
// Member type of a profile's shape (0..12), -1 for none.
int Profile_Member_Type(const char *name);
int Get_Rectangle_Dimensions(const MemberSection *rec, double x, double *depth, double *width);

enum { TUBE_DIAMETERS = 55, TUBE_THICKNESSES = 38 };
// name receives at least 16 characters: the stored name, or " ??? ".
int Find_Tube_Profile_Name(int diameterIndex, int thicknessIndex, char *name);
int Parse_Tube_Profile_Name(const char *name, int *diameterIndex, int *position,
                            int *thicknessIndex);
int Clamp_Tube_Indexes(int *diameterIndex, int *thicknessIndex, int *position);
struct PS_STRINGLIST;
// The diameter texts (mm, right-aligned in six characters), or the thickness texts of one
// diameter's range (right-aligned in four), appended to a property sheet's string list; the
// number of texts added.
int Fill_Tube_Diameter_List(PS_STRINGLIST *list);
int Fill_Tube_Thickness_List(int diameterIndex, PS_STRINGLIST *list);

// ---- Sections of the exchange file QELM.EIN ------------------------------------------------------

// Copies at most 100 characters as the exchange-file name (initially "QELM.EIN"); the buffer, or
// null for a null name.
const char *Set_QELM_File_Name(const char *name);
const char *QELM_File_Name(void);
// Opens the exchange file beside the component's files.
FILE *Open_QELM_File(const char *mode);
// The path of a program file of 7Q-QELM (EXEC/7Q-QELM/file); empty when EXEC is unset or empty.
std::string Qelm_Program_File(const char *file);
// 1 when EXEC/7Q-QELM holds the programs Q and Shapeview, both executable.
int Qelm_Full_Installed(void);
// 0 while the options are off; else Qelm_Full_Installed, decided once.
int Qelm_Full_Available(void);
void Enable_Qelm_Options(void);
// Reads one section block (the file at the line after its keyword line) into the saved arrays of
// the current section; kenns: 100 ints, params: 100 records of nine doubles. 0 success, 1 failure.
int Read_Imported_Section(FILE *fp, FILE *messages, int *kenns, double (*params)[9]);
void Reset_Qelm_State_For_Tests(void);

// ---- Conversion into the current thin-walled section ---------------------------------------

// Options of the conversion: bits 0x2, 0x4, 0x8, 0x10 let table values of a standard profile
// override computed ones; bits 0x2000 ... 0x10000 ask for parametric section values.
extern int32_t Profile_Converter_Options;

// 0 on success (or unchanged key with a valid section), positive on failure.
int Make_Profile_DWQB(const double *placement, const SectionDescription *descr,
                      const char *paddedName, const ShapeDimensions *dims, int mode,
                      FILE *exchange, FILE *messages);
int Make_Profile_DWQB_Plain(const SectionDescription *descr, const char *paddedName,
                            const ShapeDimensions *dims, int mode, FILE *exchange,
                            FILE *messages);
int Clear_Profile_Stress_Table(void);
// The name of the imported section (kind 99) that is the current section; empty when the current
// section is none.
const char *Current_Imported_Section_Name(void);
// The profile values and name of a parametric kind; the number of values set.
int Parametric_Profile_Values(int kind, float *values, const float *dims, char *name);

// Test support: sections built since start (every rebuild counts), and the module reset.
int Profile_Section_Builds(void);
// Forgets the last section built from a profile (the next build makes it anew). Also called by
// every other builder of a section (the section outlines) after it has replaced the section.
void Reset_Profile_Section_Cache(void);
void Reset_Profile_Converter_For_Tests(void);

// ---- Member stresses -------------------------------------------------------------------------

enum { MEMBER_STRESS_POINTS = 3300 };

struct DWQB_Stress_Results {
    double sigma[MEMBER_STRESS_POINTS], tau[MEMBER_STRESS_POINTS], sigma_v[MEMBER_STRESS_POINTS];
    double sigma_min, sigma_max, tau_min, tau_max, sv_min, sv_max;
    double sigma_abs, tau_abs, sv_abs;
    int32_t i_sigma_min, i_sigma_max, i_tau_min, i_tau_max, i_sv_min, i_sv_max;
    int32_t i_sigma_abs, i_tau_abs, i_sv_abs;
};
extern DWQB_Stress_Results DWQB_Current_Stress_Results;

int Evaluate_Member_Stresses(double N, double V1, double V2, double T, double M1, double M2,
                             double Tw, double B);
int Evaluate_Member_Stresses_Plain(double N, double V1, double V2, double T, double M1,
                                   double M2, double B);
int Get_Plate_Row_Stresses(int row, double *ct, double *sigmaStart, double *sigmaEnd);
int Transform_Section_Forces(double *N, double *V1, double *V2, double *T, double *M1,
                             double *M2, double *Tw, double *B, double angle, int mode);
int Shift_Section_Forces(double a, double b, double c, double angle, double d, double e,
                         double f, double g, double *N, double *V1, double *V2, double *W,
                         double *M1, double *M2, double *T, double *B);
int Unshift_Section_Forces(double a, double b, double c, double angle, double d, double e,
                           double f, double g, double *N, double *V1, double *V2, double *W,
                           double *M1, double *M2, double *T, double *B);
void Reset_Member_Stress_Results_For_Tests(void);

// ---- The member check's access -------------------------------------------------------------

struct MEMBER_SECTION_SERVICE;
// Installs these member sections as the member check's section library (build, section values,
// elastic stresses, plate elements, profile family, cache reset); returns the one installed
// before.
const MEMBER_SECTION_SERVICE *Install_Member_Section_Service(void);
