// Steel profiles by name: the catalogue Steelcat.bin of rolled and cold-formed profiles, its
// process-wide cache of the profiles found, the older profile table PROFIL, the switch between
// the two, the presence tests of the outside profile manager and section viewer, the settings
// handed to the profile manager, and the shear areas of a catalogue profile.
//
// Steelcat.bin (in the folder named by DATA) is a flat sequence of 200-byte records sorted by
// primary name without regard to case:
//   byte 0    high nibble: type code 0..9 (D U T L R K Z E F O), low nibble: rotation count n
//   byte 1    length c of the primary name, byte 2 length d of the alternative name (0: none)
//   byte 3    series number (shear-area rule, section-model details)
//   byte 4    bit 7 flag A, bit 6 flag B, bits 5..3 code 1, bits 2..0 code 2
//   bytes 5..43   the two names one behind the other, each byte rotated left by n bits
//   bytes 44..199 39 little-endian floats; values 12 and 13 are stored times 10, and value 1 of
//                 a Z section is the width of one flange over the web (read as the overall width)
// One length unit throughout, cm (areas cm2, moduli cm3, moments cm4, warping constant cm6).
// The value places (STEEL_PROFILE_* below) are those the member sections read as ProfileValues.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

enum {
    STEEL_PROFILE_VALUES = 39,
    STEEL_PROFILE_RECORD_SIZE = 200,
    STEEL_PROFILE_H = 0,           // height; thickness of a flat bar, diameter of K and O
    STEEL_PROFILE_B = 1,           // width
    STEEL_PROFILE_TW = 2,          // web thickness; wall of R, K, L
    STEEL_PROFILE_TF = 3,          // flange thickness; wall of E
    STEEL_PROFILE_A = 4,           // area [cm2]
    STEEL_PROFILE_ZS = 6,          // centroid below the top face [cm]
    STEEL_PROFILE_YS = 7,          // centroid from the back (y = 0 side) [cm]
    STEEL_PROFILE_TAN_ALPHA = 8,   // tangent of the principal-axis angle
    STEEL_PROFILE_IY = 14,         // principal moment I1 (strong axis) [cm4]
    STEEL_PROFILE_WY = 15,         // W1 to the first face [cm3]
    STEEL_PROFILE_WY2 = 16,        // W1 to the second face [cm3]
    STEEL_PROFILE_WPLY = 18,       // plastic modulus about the strong axis [cm3]
    STEEL_PROFILE_IZ = 19,         // principal moment I2 (weak axis) [cm4]
    STEEL_PROFILE_WZ = 20,         // W2 to the first face [cm3]
    STEEL_PROFILE_WZ2 = 21,        // W2 to the second face [cm3]
    STEEL_PROFILE_WPLZ = 23,       // plastic modulus about the weak axis [cm3]
    STEEL_PROFILE_IT = 24,         // torsion constant [cm4]
    STEEL_PROFILE_IW = 25,         // warping constant [cm6]
    STEEL_PROFILE_R1 = 26,         // root radius; outer corner radius of R
    STEEL_PROFILE_R2 = 27,         // toe radius; inner corner radius of R
    STEEL_PROFILE_R3 = 28,         // stem-tip radius of T; outer corner radius of L (series 60)
    STEEL_PROFILE_SLOPE = 37,      // flange slope [%]
    STEEL_PROFILE_STEM_SLOPE = 38  // slope of each stem face of T [%]
};

// One catalogue profile. The names belong to the cache; a copy of the record shares them.
struct STEEL_PROFILE {
    const char *name;      // primary name ("HE100B")
    const char *alt_name;  // alternative name ("HEB100") or null
    int32_t type;          // type letter as a character code ('D' double-T, 'U', 'T', ...); 0 none
    int32_t series;
    int32_t flag_a;
    int32_t flag_b;
    int32_t code_1;
    int32_t code_2;
    float values[STEEL_PROFILE_VALUES];
    const STEEL_PROFILE *next;  // next record of the cache
};

// The profile value record of the older lookup: type letter, name, 27 values.
struct PROFILE_VALUE_RECORD {
    char type;
    char name[20];
    float values[27];
};

// The profile whose primary or alternative name equals name without regard to case: from the
// cache, else from Steelcat.bin (then appended to the cache). Null when no profile has that name,
// for a null name, without DATA or without a readable catalogue; names not found are searched
// again at every call. The record stays valid for the whole process (until a test resets the
// cache) and must not be changed.
const STEEL_PROFILE *Find_Steel_Profile(const char *name);
// The file search alone: a newly allocated record (free it with Free_Steel_Profile) or null.
STEEL_PROFILE *Load_Steel_Profile(const char *name);
void Free_Steel_Profile(STEEL_PROFILE *profile);
// Reads the next record of an open catalogue into profile (its former names released first).
// 1 when a record was read, 0 at the end of the file or on a short read.
int Read_Steel_Profile_Record(FILE *fp, STEEL_PROFILE *profile);

// The older value record from the catalogue profile: values 0..8 = catalogue 0..8, 9..25 =
// catalogue 10..26, 26 = catalogue 27; name = the alternative name or "neues Profil   ". 1 when
// found, 0 (record untouched) when not.
int Get_Steel_Profile_Values(const char *name, PROFILE_VALUE_RECORD *record);
// The process-wide value record for name: from the catalogue while profile manager 2 is on and
// installed, else from the first PROFIL record whose name begins with the trimmed, upper-cased
// name (at most 15 characters). Null when not found or without a name.
PROFILE_VALUE_RECORD *Find_Profile_Value_Record(const char *name);

// Web area and shear areas [cm2] of a catalogue profile by its series number; 1 when the series
// has a rule, else 0. The three results are 0 first in every case.
int Calc_Profile_Shear_Areas(const STEEL_PROFILE *profile, double *webArea, double *shearY,
                             double *shearZ);

// Profile manager 2 (EXEC/Tarvex, which keeps Steelcat.bin): the switch (off at start; switching
// on also sets profileManagerSwitch of the member sections) and the presence test: 0 while
// switched off, else whether EXEC/Tarvex exists and is executable, decided once per process.
void Enable_Profile_Manager2(void);
int Profile_Manager2_Installed(void);
// Whether the section viewer EXEC/7Q-QELM/Shapeview exists, decided once per process.
int Shapeview_Installed(void);

// The default profile and the filter handed to the profile manager ("DEFAULT=...",
// "FILTER=..."); null clears. Blanks of the default are stored as '~'. The getters give null
// when nothing is stored.
void Set_Profile_Manager_Default(const char *name);
void Set_Profile_Manager_Filter(const char *filter);
const char *Get_Profile_Manager_Default(void);
const char *Get_Profile_Manager_Filter(void);

// A German message (8-bit DOS text) when the catalogue cannot serve: DATA not set, Steelcat.bin
// missing or unreadable, or damaged (empty, or its size no multiple of 200 bytes); null when it
// is readable.
const char *Steel_Catalogue_Problem(void);
// The message for one profile name: the catalogue's own problem when it has one, else "Das
// Profil <name> ist im Profilkatalog beschädigt." (8-bit DOS text) when the catalogue holds the
// name in a damaged record (looked up here), else null (the profile is found, or simply not
// there). The text stays valid until the next call.
const char *Steel_Profile_Problem(const char *name);
// Whether a lookup of name refused its catalogue record as damaged (Profile_Value_Fault).
int Steel_Profile_Damaged(const char *name);

// The rule for the values of a profile record, of the catalogue and of PROFIL alike: every value
// finite; height, width and web thickness (places 0 to 2) above 0 and the flange thickness (3)
// not below 0, all four at most 1000 cm (10 m); the area (4) above 0 and at most 1e6 cm2; the
// two principal moments (places iy and iz) above 0 and the warping constant (place iw) not
// below 0; the warping constant at most 1e13 cm6 and every other value within +-1e9 (cm4, cm3,
// cm). A record that breaks it cannot belong to a real profile: a lookup refuses it, since a
// section built from it would carry non-finite or absurd values. The place of the first value
// that breaks the rule, -1 when the values are sound (or none are given).
int Profile_Value_Fault(const float *values, int count, int iy, int iz, int iw);
// Applies Profile_Value_Fault to a record that a lookup found; when the record breaks the rule
// it reports it through the readers' rule, once per file and name (one line "Datei <path>,
// Satz <record>, <name>, <place>: <value> ungültig, der Satz wird übergangen", records counted
// from 1), remembers the name as damaged and returns 1: the caller takes nothing of it. 0 for a
// sound record. fileKey is the file's own name ("Steelcat.bin", "PROFIL").
int Refuse_Damaged_Profile(const char *fileKey, const std::string &path, long record,
                           const char *name, const float *values, int count, int iy, int iz,
                           int iw);

// The elastic section modulus [cm3] of a profile about its strong axis (strongAxis) or weak
// axis: the smaller tabulated modulus of the two faces where the row holds one, else I over the
// largest distance of an outer fibre from the centroid; 0 for a row without depth.
double Steel_Profile_Elastic_Modulus(const float *values, bool strongAxis);

// The principal axes of a catalogue profile against its own axes y (across, z down) through the
// centroid: alpha (rad) from the tangent of the row, I_u and I_v (cm4) the row's principal
// moments (I_u the larger), and the second moments about the profile's axes turned back from
// them, I_y = I_u cos2 + I_v sin2, I_z = I_u sin2 + I_v cos2, I_yz = (I_v - I_u) sin cos; for an
// angle e_y, e_z (cm), the centroid's distances from the backs of its legs, else 0. turned is 1
// when the principal axes are turned against the profile's own (angles, Z sections), else 0
// (then I_y = I_u, I_z = I_v, I_yz = 0). All 0 for a null profile.
struct STEEL_PROFILE_AXES {
    int turned;
    double alpha, Iu, Iv, Iy, Iz, Iyz, ey, ez;
};
STEEL_PROFILE_AXES Steel_Profile_Axes(const STEEL_PROFILE *profile);
// The second moments about axes turned by -alpha from the principal axes (I1 the moment about
// the axis at alpha, I2 about the one across it): I_y, I_z and the product I_yz as above.
void Principal_To_Profile_Axes(double I1, double I2, double alpha, double *Iy, double *Iz,
                               double *Iyz);

// The profiles of the catalogue in file order, for lists that offer them: their number (file
// size / 200, 0 without a catalogue), and the cached profile of record index (null outside
// 0 .. count - 1).
int Steel_Profile_Count(void);
const STEEL_PROFILE *Steel_Profile_At(int index);

// A little-endian IEEE single of the profile files (catalogue and PROFIL).
float Profile_File_Float(const unsigned char *bytes);

// Test support: forget the cache, the switch and the presence answers; counters of catalogue
// opens and record reads. The cached records are freed with their names: pointers to them and
// copies of them (which share the names) taken before the reset are no longer valid.
void Reset_Steel_Profile_State(void);
long Steel_Catalogue_Opens(void);
long Steel_Catalogue_Record_Reads(void);
