// The shipped profile data: reads the profile sources (data/profiles/*.csv, one file per series,
// dimensions of the published standards), computes the section values the sources do not
// tabulate, and writes the two lookup files Steelcat.bin (the catalogue, see stprofil.h) and
// PROFIL (the standard-profile table, see profil.h) with the same numbers at the places the two
// lookups map onto each other, and beside them the family lists of profile names PROFLIST (see
// profil.h).
//
// Source files: lines starting with '#' are comments, except "# series,<n>" which gives the
// series number of the following rows. Rows by file:
//   rolled I and H sections   name,alt,h,b,tw,tf,r                     [mm]
//   hollow sections           name,alt,h,b,t                           [mm] (hollow.csv 'R')
//   angles                    name,alt,h,b,t,r1,r2                     [mm] (angles.csv 'L')
//   I sections, 14 % slope    name,alt,h,b,tw,tf,r1,r2                 [mm] (din-i.csv 'D')
//   tabulated sections        name,alt,h,b,tw,tf,r1,r2,A,Iy,Iz,zs,ys   [mm, cm2, cm4, cm]
//                             (tee.csv 'T'; the file name decides the type)
//   channels                  name,alt,h,b,tw,tf,r1,r2,slope,reference [mm, %] (upn.csv 'U')
//   round tubes               "T,<thickness 0>,<thickness 1>,..." then "D,<diameter>,<first>,<last>"
// The files are read in name order; the sources of rolled sections are all others.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct SHIPPED_PROFILE {
    std::string name;     // primary name, upper case, no blank
    std::string altName;  // alternative name or empty
    char type;            // catalogue type letter
    int series;
    float values[39];     // catalogue value places, cm units
};

// Section values [cm units] of a rolled I or H section with parallel flanges and four root
// fillets, from its dimensions in mm: A, I_y, I_z, elastic and plastic moduli, I_t (flange,
// web and fillet junction terms), I_w = t_f·b³·(h − t_f)²/24; into the catalogue places of v.
void Rolled_I_Section_Values(double h, double b, double tw, double tf, double r, float v[39]);
// Section values of a cold-formed rectangular or square hollow section of depth h, width b and
// wall t [mm] with the corner radii of EN 10219-2 (outer 2t, 2.5t, 3t and inner t, 1.5t, 2t for t
// up to 6, up to 10, above): A, I, elastic and plastic moduli of the rounded outlines, I_t of the
// closed cell (t³·p/3 + 2·K·A_m).
void Hollow_Section_Values(double h, double b, double t, float v[39]);
// Section values of an angle with legs h (vertical) and b, thickness t, root radius r1 and toe
// radius r2 [mm], from its outline (arcs as 64 chords each): A, centroid, principal moments
// (I1 the larger) with the tangent of its axis' angle, moduli to the extreme outline points; I_t
// by the plate formula with its junction term. Placed as the catalogue's L: the corner at the
// bottom right.
void Angle_Section_Values(double h, double b, double t, double r1, double r2, float v[39]);
// Section values of an I section with flange slope (per cent) [mm]: tf the flange thickness a
// quarter of the width from the tip, root radius r1 and toe radius r2; A, I, elastic and plastic
// moduli from the outline. No torsion or warping constant (0: not given).
void Sloped_I_Section_Values(double h, double b, double tw, double tf, double r1, double r2,
                             double slope, float v[39]);
// Section values of a channel with flange slope (per cent) [mm]: tf the flange thickness at the
// distance reference from the tip, root radius r1, toe radius r2; A, centroid from the back, I,
// elastic moduli to both faces, plastic moduli (about the weak axis at the equal-area line) from
// the outline. No torsion or warping constant (0: not given).
void Channel_Section_Values(double h, double b, double tw, double tf, double r1, double r2,
                            double slope, double reference, float v[39]);
// Section values of a round tube of outer diameter D and wall t [mm] (exact ring formulas).
void Round_Tube_Values(double d, double t, float v[39]);

// Reads every source of folder; false with a German message in error when a file cannot be read
// or holds a bad row (the file and line are named).
bool Read_Profile_Sources(const std::string &folder, std::vector<SHIPPED_PROFILE> &profiles,
                          std::string &error);
// Writes folder/Steelcat.bin, folder/PROFIL and the family lists folder/PROFLIST (each through a
// temporary file and a rename; all three or none); false with a German message in error.
bool Write_Profile_Files(const std::vector<SHIPPED_PROFILE> &profiles, const std::string &folder,
                         std::string &error);

// Text of the family-list file (see profil.h) from the table's names in table order, each with the
// type letter of its profile code: a comment line, then for each family 1..13 the line
// "FAMILIE <family> <count>" followed by its names, one a line.
std::string Profile_Family_List_Text(const std::vector<std::pair<std::string, char>> &table);
