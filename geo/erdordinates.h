// The result table of an earth-pressure ordinate distribution in a print list: one row per depth
// at which the ordinates are given, the columns of the kind of earth pressure, the coefficients
// with their sources (legend and literature list), footnotes for the governing minimum earth
// pressure and the plane case, and below the table the resultant forces with their point of
// application. The ordinates come as depth sections (depthdiagram.h) filled by the caller; the
// print computes only the resulting ordinate and the forces.
#pragma once

#include <cstdio>

struct ERDDRUCK;
struct ERDDRUCK_RAUM;
struct DEPTH_SECTION;
struct PvlTabellenSpalte;

// Column switches of the low word (on bit, off bit); neither bit: the kind's default.
enum : unsigned {
    ERDORD_NUMBER = 0x1,
    ERDORD_Z_ON = 0x4, ERDORD_Z_OFF = 0x8,
    ERDORD_SOIL_ON = 0x10, ERDORD_SOIL_OFF = 0x20,
    ERDORD_CCAL_ON = 0x40, ERDORD_CCAL_OFF = 0x80,
    ERDORD_SOILK_ON = 0x100, ERDORD_SOILK_OFF = 0x200,
    ERDORD_KCH_ON = 0x400, ERDORD_KCH_OFF = 0x800,
    ERDORD_SURCHARGEK_ON = 0x1000, ERDORD_SURCHARGEK_OFF = 0x2000,
    ERDORD_LG_ON = 0x4000, ERDORD_LG_OFF = 0x8000,
    ERDORD_LC_ON = 0x10000, ERDORD_LC_OFF = 0x20000,
    ERDORD_LP_ON = 0x40000, ERDORD_LP_OFF = 0x80000,
    ERDORD_EH_ON = 0x100000, ERDORD_EH_OFF = 0x200000,
    ERDORD_EV_ON = 0x400000, ERDORD_EV_OFF = 0x800000,
    ERDORD_ERES_ON = 0x1000000, ERDORD_ERES_OFF = 0x2000000,
    ERDORD_EW_ON = 0x4000000, ERDORD_EW_OFF = 0x8000000,
    ERDORD_FORCES_ON = 0x10000000, ERDORD_FORCES_OFF = 0x20000000,
    ERDORD_FULL_LEGEND = 0x40000000,  // also prints the legend
    ERDORD_LEGEND = 0x80000000,
};
// Switches of the high word.
enum : unsigned {
    ERDORD_LEGEND_BELOW = 0x1,
    ERDORD_DELTA = 0x2,
    ERDORD_DELTA0_ON = 0x8, ERDORD_DELTA0_OFF = 0x10,
    ERDORD_SLIP_ANGLE = 0x20,
};

// side: '0' at rest, 'a'/'A' active, 'p'/'P' passive (the δ column shows -|delta|), other: no
// index. Of the problem only activeShare is read; the spatial record (or none) gives the unit
// (perElementSwitch or spacingPart2 above 0: ordinates in kN/m, forces in kN) and the spacing
// a = spacingPart1 + spacingPart2 of the plane-case footnotes. referenceDepth is subtracted in
// the z column only. extraColumns: the caller's columns, numeric ones with two values per
// section (top, bottom) appended, others left out. kind: 0 and other soil weight with cohesion,
// 1 at rest, 2 and 6 surcharge, 3 water, 4, 7 (Δ ordinates), 8 ordinates only, 5 spatial case.
// Nothing is printed for a sectionCount below 1 or without sections.
void Print_Erddruck_Ordinates_Ex(FILE *fp, char side, const ERDDRUCK *problem,
                                 const ERDDRUCK_RAUM *spatial, int sectionCount,
                                 const DEPTH_SECTION *sections, double referenceDepth,
                                 int extraCount, const PvlTabellenSpalte *extraColumns, int kind,
                                 unsigned switchesLow, unsigned switchesHigh);
// The same with the δ column (deltaColumn not 0) and the slip-surface angle column
// (slipAngleColumn not 0) switched on in the high word.
void Print_Erddruck_Ordinates(FILE *fp, char side, const ERDDRUCK *problem,
                              const ERDDRUCK_RAUM *spatial, int sectionCount,
                              const DEPTH_SECTION *sections, double referenceDepth,
                              int extraCount, const PvlTabellenSpalte *extraColumns, int kind,
                              unsigned switchesLow, unsigned switchesHigh, int deltaColumn,
                              int slipAngleColumn);
