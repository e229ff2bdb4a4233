// Standard profiles by name ("IPE300", "HE100B", "L20X3", "R114.3X5.0"): their ProfileValues and
// profile code from the steel-profile catalogue (while profile manager 2 is installed, see
// stprofil.h) or from the sorted profile table PROFIL in the folder named by DATA; the shape
// code of a name; and a list of profiles in use, addressed by key.
//
// ProfileValues: 35 floats P0..P34 in cm units: P0 h, P1 b, P2 web or wall thickness, P3 flange
// thickness, P4 A [cm2], P6/P7 centroid from the reference edges in z and y, P8 tan of the
// principal angle, P13 I1 [cm4], P14/P15 W1 to the two faces [cm3], P17 W_pl,y, P18 I2, P19/P20
// W2, P22 W_pl,z, P23 I_t, P24 I_w [cm6], P25 root radius; the others are passed through.
//
// PROFIL: 160-byte records sorted by upper-case name, record n at byte (n - 1)·160: bytes 0..15
// the name (ended by a blank or NUL, at most 15 characters), 16..155 the 35 values (little
// endian), 156..159 the profile code (never starting with "E").
#pragma once

#include <cstdio>
#include <string>

enum {
    PROFILE_VALUE_COUNT = 35,
    PROFILE_RECORD_SIZE = 160,
    PROFILE_CATALOGUE_RESULT = 65536,  // Lookup_Profile: found in the steel-profile catalogue
    PROFILE_ENTRY_KEY_BASE = 131072,
    PROFILE_TABLE_IY = 13,  // P13 I1, P18 I2, P24 I_w: the places Profile_Value_Fault checks
    PROFILE_TABLE_IZ = 18,
    PROFILE_TABLE_IW = 24
};

// Shape codes of Profile_Family (one numbering with the parametric kinds of member sections).
enum {
    SHAPE_UNKNOWN = 0,
    SHAPE_I = 1,
    SHAPE_T = 2,
    SHAPE_CHANNEL = 3,
    SHAPE_RECT_HOLLOW = 4,
    SHAPE_ANGLE = 5,
    SHAPE_Z = 6,
    SHAPE_ROUND_TUBE = 7,
    SHAPE_FLAT = 11,
    SHAPE_ROUND_BAR = 12
};

// The profile named name (trimmed of blanks): its record number in PROFIL (1..), 65536 from the
// catalogue, 0 when unknown (values 0, code "ERR", the one-entry cache emptied). Without DATA or
// PROFIL: 0 with values and code left as they were. code holds 5 characters.
int Lookup_Profile(const char *name, float *values, char *code);
// Bisection over the count records of an open PROFIL (at most 11 rounds, three names probed a
// round); the name is cut at its first blank and compared without regard to its case. The
// record number, or 0 with values 0 and code "ERR" (also for a record whose values break
// Profile_Value_Fault, reported once with its record number).
int Search_Profile_File(const char *name, FILE *fp, int count, float *values, char *code);
// The name of a PROFIL record (its first 16 bytes cut at a blank or NUL and at 15 characters).
std::string Profile_Table_Record_Name(const unsigned char *record);
// 1 when Search_Profile_File finds nothing.
int Profile_Missing(const char *name, FILE *fp, int count, float *values, char *code);
// The shape code of a name: by the catalogue's type letter while the catalogue is installed and
// holds it, else by its first letters.
int Profile_Family(const char *name);
// The records of the round tubes ("R" followed by a digit) in PROFIL: first and last record
// number; 0 when DATA, the file or tubes are missing.
int Round_Tube_Record_Range(int *first, int *last);

// The list of profiles in use. Add_Profile_Entry: the key of the entry of that name (trimmed, at
// most 35 characters), adding it when the profile is known; 0 for an unknown name (nothing
// added) or when memory is short. The getters copy min(n, 35) values and zero the places 35..n-1;
// 0 when not found.
int Add_Profile_Entry(const char *name);
int Get_Profile_Entry(const char *name, float *values, int n, int *shape);
int Get_Profile_Entry_By_Key(int key, char *name, int nameSize, float *values, int n, int *shape);

// The same with every argument by address and fixed-length blank-padded names (their length last);
// a name counts with its first min(nameLength, 35) characters. Lookup_Profile_Ref writes -1 and
// looks nothing up while the catalogue is not installed; else the result, and the values when it
// is above 0.
void Lookup_Profile_Ref(int *result, float *values, const char *name, int nameLength);
void Add_Profile_Entry_Ref(int *result, const char *name, int nameLength);
void Get_Profile_Entry_Ref(int *result, float *values, const int *n, int *shape, const char *name,
                           int nameLength);
void Get_Profile_Entry_By_Key_Ref(int *result, const int *key, float *values, const int *n,
                                  int *shape, char *name, int nameLength);

// The family lists of standard-profile names: families 1..13 (halved I, C channels, DIL, wide
// flange, I, angles, M, rectangular hollow, S, T, U channels, W, Z), each in the order of the
// table, from the list file beside PROFIL. Loaded on first use and again when DATA names another
// folder; a missing or damaged file leaves every family empty.
#define PROFILE_FAMILY_LIST_FILE "PROFLIST"
enum { PROFILE_FAMILIES = 13 };
// The family (1..13) of a table name by its first letters, rectangular hollow sections also by
// the type letter 'R' of their profile code; 0 for a name of no family (round tubes, flats).
int Profile_List_Family(const char *name, char typeLetter);
// Names in a family; 0 for an empty or unknown family.
int Profile_Family_Size(int family);
// The name at entry (0..) of a family, null outside; valid until the lists are loaded again.
const char *Profile_Family_Entry(int family, int entry);
void Reset_Profile_Family_Lists(void);

// Test support: empty the lookup cache and the list and forget the family lists; how often PROFIL
// was opened; the rounds of the last search.
void Reset_Profile_Table_State(void);
long Profile_Table_Opens(void);
int Profile_Search_Rounds(void);
