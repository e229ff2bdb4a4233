// Material outlines of sections.
//
// A section model gives centre lines with thicknesses; drawings and the member solid need the
// outline of the material. Section_Model_To_DWQB stores in every wall of a model its own outline
// polygon (from the thin-walled section library, which cuts the end faces and adds the fillets
// and arcs); Make_Section_Outlines joins the wall outlines into the closed contours of the whole
// section: outer contours (positive area) and the holes inside them (negative area).
//
// The contours live in one process-wide outline set. Besides a model, the set is filled contour by
// contour from points with arc rises (Begin_Outlines ... Finish_Outlines) or as one circle
// (Make_Circle_Outline). Every filling operation releases the previous set first.
//
// Coordinates: y across, z down. A rise belongs to the edge from a point to the next one; a
// positive rise puts the arc's middle on the side of n = (z1 − z2, y2 − y1)/c. Arc modes: 0 arcs
// as coarse polylines, 1 as fine polylines, 2 arcs kept as rises.
#pragma once

struct SECTION_MODEL;

struct OUTLINE_POINT {
    double y, z;
    double rise;      // arc rise of the edge to the next point; 0 = straight
    int arc_middle;   // only while pieces are collected in arc mode 2
    OUTLINE_POINT *prev, *next;
};

// Builds the library section of the model, stores every wall's outline polygon and point count
// and the model's extent; 1 on success, 0 for a missing model or a failed section run.
int Section_Model_To_DWQB(SECTION_MODEL *model);

// Replaces the outline set by the joined contours of the model; the number of outer contours
// (0 for no model, no walls or a failed section run; the set is then empty).
int Make_Section_Outlines(SECTION_MODEL *model, int arc_mode);
// The two steps of Make_Section_Outlines: nonzero when wall pieces were collected; the number of
// outer contours after joining them.
int Collect_Section_Outline_Pieces(SECTION_MODEL *model, int arc_mode);
int Join_Section_Outlines(SECTION_MODEL *model, int arc_mode);

int Get_Outline_Count(void);
double Get_Outlines_Total_Area(void);
double Get_Outline_Area(int a);  // outer contour entry: its area plus its holes'; 0 out of range
int Get_Outlines_Extent(double *y_min, double *y_max, double *z_min, double *z_max);
int Get_Outline_Hole_Count(int a);
// Contour n of outer contour a: 0 the outer contour, 1 … hole count its holes.
int Get_Outline_Point_Count(int a, int n);
double Get_Outline_Contour_Area(int a, int n);
int Get_Outline_Point(int a, int n, int k, double *y, double *z, double *rise);
int Get_Outline_First_Point(int a, int n, double *y, double *z, double *rise);
// The first point of a contour (its points linked up to the closing copy of the first), or null.
const OUTLINE_POINT *Get_Outline_Contour(int a, int n);
// Releases the whole set: no contours, counts and total area 0, arc mode and contour number 0.
void Free_Section_Outlines(void);

// Signed area between the chord (y1, z1)-(y2, z2) and its arc of the given rise: positive for a
// negative rise.
double Arc_Segment_Area(double y1, double z1, double y2, double z2, double rise);
// 1 when (y, z) lies inside the contour starting at first, 0 outside or on a vertex (to 0.001).
int Point_In_Outline(const OUTLINE_POINT *first, double y, double z);
// Lists the collected wall pieces on standard output.
void Dump_Outline_Pieces(void);

// Filling the set contour by contour: Begin_Outlines, then per contour Next_Outline,
// Add_Outline_Point for every point and Close_Outline; finally Finish_Outlines.
int Begin_Outlines(int contour_count, int arc_mode);
void Next_Outline(void);
void Add_Outline_Point(double y, double z, double rise);
// Closes the current contour; sign > 0 makes its area positive, sign < 0 negative, 0 keeps it.
void Close_Outline(int sign);
int Finish_Outlines(void);
// A set of one circle about the origin; 1, or 0 (empty set) for a diameter that is not positive.
int Make_Circle_Outline(double diameter, int arc_mode);
