// The analysis input file: every keyword and every record form that kolpsapp writes or reads.
//
// The file is plain 8-bit text of keyword blocks. A keyword stands at the start of its line,
// optionally followed by one blank and an integer (a record count, or the value of SYSTEM);
// records are numbers separated by blanks and never begin with a keyword, blocks are separated by
// empty lines. Readers look a keyword up from the start of the file and compare over the
// keyword's length only, so a keyword that begins another one ("POINTS" and "POINTSUPPORT",
// "LINES" and "LINESUPPORT") is always written before the longer one. Integers are "%d", reals
// "%le" except where a place is always zero. ELEMENTLOADS is the last block: the end of the file
// ends it.
//
// Files: <base>0.inp, written by a calculation pass (geometry, system, loads) and kept on disk,
// and <base>.inp, the file that solvex reads: made from <base>0.inp by FeModel::mergeFeLoads, or
// written directly by the net run (DENSITY and the geometry blocks). Numbering: point k is the
// model point k - 1, a line's number is its model index + 1 (suppressed lines leave gaps),
// kolpsapp writes one area, number 1.
//
// Six-component convention: (1) x, (2) y, (3) z, (4) about x, (5) about y, (6) about z; along a
// line the line's own axes. A plate pass uses components 3, 4, 5, an in-plane pass 1, 2, 6.
//
// The forms are macros so that the compiler checks every fprintf against its arguments.
#pragma once

// ---- Keywords (first characters of a block's keyword line) --------------------------------------

#define FEINP_KEY_DENSITY "DENSITY"
#define FEINP_KEY_MAXELE "MAXELE"
#define FEINP_KEY_POINTS "POINTS"
#define FEINP_KEY_LINES "LINES"
#define FEINP_KEY_SPLITLINES "SPLITLINES"
#define FEINP_KEY_DUPLINES "DUPLINES"
#define FEINP_KEY_AREAS "AREAS"
#define FEINP_KEY_CLUSTER "CLUSTER"
#define FEINP_KEY_POINTSUPPORT "POINTSUPPORT"
#define FEINP_KEY_LINESUPPORT "LINESUPPORT"
#define FEINP_KEY_SLANTSUPPORT "SLANTSUPPORT"
#define FEINP_KEY_SPRINGLINES "SPRINGLINES"
#define FEINP_KEY_BEAMJOINTS "BEAMJOINTS"
#define FEINP_KEY_BEAMS "BEAMS"
#define FEINP_KEY_SPRINGBEAMS "SPRINGBEAMS"
#define FEINP_KEY_CHAINS "CHAINS"
#define FEINP_KEY_CALCPARAM "CALCPARAM"
#define FEINP_KEY_SYSTEM "SYSTEM"
#define FEINP_KEY_CALCMODE "CALCMODE"
#define FEINP_KEY_UNITS "UNITS"
#define FEINP_KEY_MATERIAL "MATERIAL"
#define FEINP_KEY_ELEMENTMATERIAL "ELEMENTMATERIAL"
#define FEINP_KEY_LOADCASES "LOADCASES"
#define FEINP_KEY_POINTLOADS "POINTLOADS"
#define FEINP_KEY_AREALOADS "AREALOADS"
#define FEINP_KEY_LINELOADS "LINELOADS"
#define FEINP_KEY_ELEMENTLOADS "ELEMENTLOADS"
#define FEINP_KEY_SCREWHOLES "SCREWHOLES"
#define FEINP_KEY_HOLEBEARING "HOLEBEARING"

// ---- Geometry blocks ----------------------------------------------------------------------------

// Net run: the panel's net density; calculation pass (system block): the same value as "%le".
#define FEINP_DENSITY_NET "DENSITY\n %lf\n\n"
#define FEINP_DENSITY_CALC "DENSITY\n %le\n\n"
#define FEINP_MAXELE "MAXELE\n %le\n\n"           // cap of the generator's raw sizes
#define FEINP_GRADING "GRADING\n %le\n\n"         // raw sizes' gradient away from the lines
#define FEINP_SIZEPLACES_HEAD "SIZEPLACES %d\n"
#define FEINP_SIZEPLACE " %le %le %le %le\n"          // x, y, element size within the radius
#define FEINP_SIZEPLACES_END "\n"
#define FEINP_CLUSTER_HEAD "CLUSTER\n"
#define FEINP_CLUSTER_LINE " 2 %d %le\n"              // kind 2 (line), line, element size
#define FEINP_CLUSTER_END " 0\n\n"                  // kind 0 ends the block

#define FEINP_POINTS_HEAD "POINTS %d\n"
#define FEINP_POINT "%d %le %le\n"                 // number, x, y
#define FEINP_LINES_HEAD "\nLINES %d\n"
#define FEINP_LINE "%d %d %d %le\n"                // number, start, end, relative sag
#define FEINP_SPLITLINES_HEAD "SPLITLINES %d\n"
#define FEINP_SPLITLINE " %d 0 \n"                 // line, side selector 0
#define FEINP_AREAS_HEAD "\nAREAS %d\n"
// Area 1: outline lines, holes, open inner chains (always 0), inner lines, inner points.
#define FEINP_AREA " 1 %d %d 0 %d %d\n"
#define FEINP_AREA_OUTLINE_LINE "%d "
#define FEINP_AREA_HOLE_COUNT " %d "
#define FEINP_AREA_HOLE_LINE " %d "
#define FEINP_AREA_INNER_LINE "%d "
#define FEINP_AREA_INNER_POINT "%d "

// ---- Support, spring and beam blocks (calculation passes) ---------------------------------------

#define FEINP_POINTSUPPORT_HEAD "POINTSUPPORT %d\n"
#define FEINP_POINTSUPPORT_PLATE " %d 0.0 0.0 %le %le %le 0.0\n"    // z, about x, about y
#define FEINP_POINTSUPPORT_SCHEIBE " %d %le %le 0.0 0.0 0.0 %le\n"  // x, y, about z
// A point support with turned axes: point, angle of its x axis from the panel's x axis in
// degrees (counter-clockwise in the panel's coordinates), then the stiffnesses along its axes.
#define FEINP_SLANTSUPPORT_HEAD "SLANTSUPPORT %d\n"
#define FEINP_SLANTSUPPORT_PLATE " %d %le 0.0 0.0 %le %le %le 0.0\n"
#define FEINP_SLANTSUPPORT_SCHEIBE " %d %le %le %le 0.0 0.0 0.0 %le\n"
#define FEINP_LINESUPPORT_HEAD "LINESUPPORT %d\n"
#define FEINP_LINESUPPORT_PLATE " %d 0  0.0 0.0 %le %le %le 0.0\n"
#define FEINP_LINESUPPORT_SCHEIBE " %d 0 %le %le 0.0 0.0 0.0 %le\n"
#define FEINP_SPRINGLINES_HEAD "SPRINGLINES %d\n"
#define FEINP_SPRINGLINE_PLATE " %d 0 0 %le %le %le 0\n"
#define FEINP_SPRINGLINE_SCHEIBE " %d %le %le 0 0 0 %le\n"
#define FEINP_BEAMS_HEAD "BEAMS %d\n"
// E, G, plate bending I, torsion constant (each at start and end).
#define FEINP_BEAM_PLATE " %d %le %le %le %le 0 0 %le %le 0 0  %le %le 0\n"
// E, area, in-plane bending I (each at start and end).
#define FEINP_BEAM_SCHEIBE " %d %le %le 0 0 %le %le 0 0 %le %le 0 0 0\n"

// ---- System and material blocks -----------------------------------------------------------------

#define FEINP_CALCPARAM "CALCPARAM 0\n %d %d\n\n"  // plate theory, stress mode
#define FEINP_SYSTEM "SYSTEM %d\n\n"               // 1 plate pass, 2 in-plane pass
// The unit system of the file: 0 kN and m, 1 N and mm (solvex takes its rigid thresholds, which
// are stiffnesses in kN and m, into these units; the net generator reads it in the net run's input
// too and meshes in metres in both, so that one panel gets one net).
#define FEINP_UNITS "UNITS %d\n\n"
#define FEINP_MATERIAL_HEAD "MATERIAL 1\n"
#define FEINP_MATERIAL_KIND0 " 1 %d  %le %le %le 0.0 0.0 0 0 0.0 %le\n\n"
#define FEINP_MATERIAL_KIND1 " 1 %d  %le %le %le 0.0 0.0 0 0 0.0 %le %le %le %le\n\n"
#define FEINP_MATERIAL_KIND2 " 1 %d  %le %le %le 0.0 0.0 0 0 0.0 %le %le\n\n"
#define FEINP_MATERIAL_KIND3 " 1 %d  %le %le %le 0.0 0.0 0 0 0.0 %le %le %le %le %le %le\n\n"

// ---- Load blocks --------------------------------------------------------------------------------

#define FEINP_LOADCASES "LOADCASES %d\n"
// As the load writer writes them (an empty line before the keyword) ...
#define FEINP_POINTLOADS_HEAD "\nPOINTLOADS %d\n"
#define FEINP_AREALOADS_HEAD "\nAREALOADS %d\n"
#define FEINP_LINELOADS_HEAD "\nLINELOADS %d\n"
// ... and after the merge.
#define FEINP_POINTLOADS_MERGED_HEAD "POINTLOADS %d\n"
#define FEINP_AREALOADS_MERGED_HEAD "AREALOADS %d\n"
#define FEINP_LINELOADS_MERGED_HEAD "LINELOADS %d\n"

#define FEINP_POINTLOAD_SCHEIBE " %d %d %le %le 0.0 0.0 0.0 %le\n"  // Fx, Fy, Mz
#define FEINP_POINTLOAD_PLATE " %d %d 0.0 0.0 %le %le %le 0.0\n"    // Fz, Mx, My
#define FEINP_AREALOAD_SCHEIBE \
    " %d %d %le 0.000000e+00 0.000000e+00 %le 0.000000e+00 0.000000e+00 0 0 0\n"
#define FEINP_AREALOAD_PLATE " %d %d 0 0 0 0 0 0 %le 0.0 0.0\n"
#define FEINP_AREALOAD_MERGED_SCHEIBE " %d %d %le %le %le %le %le %le 0 0 0\n"
#define FEINP_AREALOAD_MERGED_PLATE " %d %d 0 0 0 0 0 0 %le %le %le\n"
#define FEINP_LINELOAD_SCHEIBE " %d %d 0 %le %le %le %le 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n"
#define FEINP_LINELOAD_PLATE " %d %d 0 0.0 0.0 0.0 0.0 %le %le 0.0 0.0 0.0 0.0 0.0 0.0\n"
#define FEINP_LINELOAD_MERGED_SCHEIBE \
    " %d %d %d %le %le %le %le  %le %le 0.0 0.0 0.0 0.0 0.0 0.0\n"
#define FEINP_LINELOAD_MERGED_PLATE \
    " %d %d %d 0.0 0.0 0.0 0.0 %le %le 0.0 0.0 0.0 0.0 0.0 0.0\n"

#define FEINP_ELEMENTLOADS_HEAD "\nELEMENTLOADS %d\n"
// element, load case, type, values by type (the load writer writes types 1 to 4)
#define FEINP_ELEMENTLOAD_TYPE1 " %d  %d %d  %le %le %le\n"
#define FEINP_ELEMENTLOAD_TYPE2 " %d  %d %d  %le %le %le   %le %le %le   %le %le %le\n"
#define FEINP_ELEMENTLOAD_TYPE3 " %d  %d %d  %le %le   %le %le   %le %le  %le %le %le\n"
#define FEINP_ELEMENTLOAD_TYPE4 \
    " %d  %d %d  %le %le %le %le %le   %le %le %le %le %le   %le %le %le %le %le\n"

// ---- Reading the load blocks (mergeFeLoads) -----------------------------------------------------

#define FEINP_READ_BLOCK_HEAD "%s%d"
#define FEINP_READ_POINTLOAD "%d %d %le %le %le %le %le %le"
#define FEINP_READ_AREALOAD "%d %d %le %le %le %le %le %le %le %le %le"
#define FEINP_READ_LINELOAD "%d %d %d %le %le %le %le %le %le %le %le %le %le %le %le"

// The rigid stiffness of a fixed support direction, in the record's units before conversion.
#define FE_RIGID_STIFFNESS 1e9
