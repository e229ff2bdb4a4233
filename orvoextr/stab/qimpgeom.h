// Geometry of imported cross sections, read from the export text of a store entry (qimport.h):
// the wall lines of a thin-walled section with their directions and corners, the polygons of a
// solid section with their arcs subdivided, the section model (secmodel.h) of a thin-walled
// section and its drawing as print-list graphic codes.
//
// Lengths in cm. The queries and the section model take their coordinates relative to the
// centroid (".EY_", ".EZ_" of the values; 0 when absent). The export text comes from outside:
// counts in it only bound the reading, a line that does not parse ends it as a failure.
#pragma once

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <vector>

struct ImportedSection;
struct SECTION_MODEL;

// Output record of the direction, corner and normal queries: a zero word and (y, z).
struct IMPORTED_VECTOR {
    int zero;
    double y, z;
};

// A node and a wall line of a thin-walled section as its NODES and LINES blocks give them.
struct IMPORTED_NODE {
    int number;
    double y, z;
};
struct IMPORTED_WALL {
    int number;
    int a, b;  // indices of the end nodes in the node list
    double t;  // thickness
};

// True when every value is a finite number: the export text may spell "inf" or "nan", which the
// readers take as damage.
inline bool All_Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Reads the NODES and LINES blocks (coordinates as written); 1 when both exist, every announced
// line parses and both ends of every wall are nodes of the list (found by number), else 0.
int Read_Imported_Walls(const ImportedSection *entry, std::vector<IMPORTED_NODE> &nodes,
                        std::vector<IMPORTED_WALL> &walls);

// The four corners of the strip of width t about the axis (ya, za)-(yb, zb): start and end offset
// by t/2 to the side (dz, -dy), then end and start offset to the other side. 0 for an axis of
// zero length (corners unchanged).
int Wall_Strip_Corners(double ya, double za, double yb, double zb, double t, double y[4],
                       double z[4]);

// The centroid (".EY_", ".EZ_"; 0 when absent); false when a value is not a finite number.
bool Imported_Centroid(const ImportedSection *entry, double *ey, double *ez);

// Line cache (one entry at a time): the number of wall lines of a type-1 entry, 0 on failure
// (cache cleared). A repeated call for the cached entry answers at once.
int Prepare_Section_Lines(const ImportedSection *entry);
// 4 when the entry is the cached one and 0 <= i < line count, else 0.
int Line_Valid_Code(const ImportedSection *entry, int i);
// Direction of line i (from node a to node b, unit d = (dy, dz)) by kind: 0 and 4 (dz, -dy),
// 1 (dy, dz), 2 (-dz, dy), 3 (-dy, -dz). 1, or 0 (output unchanged) for a bad argument or a line
// of zero length. The fourth argument is not used.
int Line_Direction(const ImportedSection *entry, int i, int kind, int unused, IMPORTED_VECTOR *out);
// Corner of the wall strip of line i by kind (0 and 4 start, side (dz, -dy); 1 end, that side;
// 2 end, side (-dz, dy); 3 start, that side) and the unit vector pointing out of the corner
// diagonally; flag 1. Return as Line_Direction.
int Line_Corner(const ImportedSection *entry, int i, int kind, int unused, int *flag,
                IMPORTED_VECTOR *point, IMPORTED_VECTOR *vector);

// Polygon cache (one entry at a time, at most 100 polygons): the number of polygons of the POLYS
// block with the points inserted on their arcs; 0 on failure (cache cleared).
int Prepare_Section_Polygons(const ImportedSection *entry);
// Points of polygon p of the cached entry (arc points included); 0 for a bad argument.
int Polygon_Point_Count(const ImportedSection *entry, int p);
// Unit normal (dz, -dy) of the edge from point k to the next one (the last to the first).
int Polygon_Edge_Normal(const ImportedSection *entry, int p, int k, int unused, IMPORTED_VECTOR *out);
// Point k with the bisector of its two edges: flag +1 or -1 by the turn of the corner and the
// unit bisector times the flag, or flag 0 and a zero vector where the edges run almost straight.
int Polygon_Corner(const ImportedSection *entry, int p, int k, int unused, int *flag,
                   IMPORTED_VECTOR *point, IMPORTED_VECTOR *vector);
// Releases both caches.
void Clear_Section_Geometry_Caches(void);

// The section model of the NODES and the NEWLINES lines of kind 0 (freed by the caller with
// Free_Section_Model), or null without NODES or NEWLINES or for a damaged text.
SECTION_MODEL *Imported_Section_To_Shape(const ImportedSection *entry);

// Graphic codes of the entry into the rectangle (x1, y1)-(x2, y2) of an open print-list graphic:
// a type-1 entry through its section model, any other through the outline set filled from its
// NEWPOLYS contours. 1 when drawn, 0 otherwise. The fifth drawing argument is not used.
int Draw_Imported_Section(FILE *file, const ImportedSection *entry, double x1, double y1,
                          double x2, double y2, int unused);
