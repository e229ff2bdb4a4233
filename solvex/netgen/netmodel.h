// Records and state of the net generator, and the operations its modules share.
//
// One generator state (NG) holds the input read from <base>.inp (points, lines, areas, split and
// dup lines), the net being built (double-linked lists of nodes and triangles) and the advancing
// front (PLYNOD list). Everything but DENSITY and MAXELE is rebuilt on every attempt. Every record
// is allocated through Net_Malloc, zero-filled, under the memory tag named at its type.
//
// Modules: netmemory.cpp (allocation, lists, patches, release), netinput.cpp (section readers,
// arcs, edge chains and polygons), netsize.cpp (density matrix and boundary nodes), netstart.cpp
// (Planquadrate grid and start polygon), netfront.cpp (advancing front), netsmooth.cpp (net check
// and smoothing), netlimits.cpp (inputs refused before meshing), netdriver.cpp (attempts, split
// and dup lines, net file).
//
// Every order, constant and tie-break in these modules is part of the net file's identity.
#pragma once

#include "solvex/runtime/limits.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace netgen {

// Two points closer than this (in the generator's length unit, m) are one point of the net: the
// net file of an input in kN and m writes coordinates with six decimals.
constexpr double NET_POINT_TOLERANCE = solvexrt::POINT_TOLERANCE;

struct NODE;
struct ELEMENT;
struct LINE;
struct AREA;

// Input point (tag "POINT").
struct POINT {
    int id;           // point number of the input
    int node_number;  // number of the point's node, 0 until made
    int use_count;    // area lines and inner points that refer to it
    double x, y;
    double cluster;   // CLUSTER value, 0 when none
    NODE *node;       // the point's node, null until made
};

// Arc of a line with a sag (tag "CIRCLE").
struct CIRCLE {
    int point_count;  // arc polygon points including both ends
    double sag;       // height over the chord as a fraction of the chord
    double mid_x, mid_y;
    double normal_x, normal_y;  // unit left normal of the chord direction start to end
    double chord;
    double height;    // signed arc height h = sag x chord
    double bulge;     // 1.0 when h > 0, else 0.0
    double radius;    // absolute radius
    double centre_x, centre_y;
    double angle;     // opening angle in radians
    double degrees;   // opening angle in degrees
    double *x, *y;    // arc polygon (tags "CIRCLE->x", "CIRCLE->y")
};

// Target sizes along a line (tag "DVECTOR"): evaluated sizes at 0, 1, ..., 19 spacings.
struct DVECTOR {
    int count;        // 20
    double spacing;   // length / 19
    float *vector;    // tag "DVECTOR->vector"
};

struct FIXNODE {
    int node_number;
    double position;  // arc length from the line's start
    NODE *node;
};

// Input line (tag "LINE").
struct LINE {
    int id;
    int fix_count;    // entries of fixnode
    int use_count;    // area edges and inner-line lists that refer to it
    double length;    // chord length of a straight line, arc length of an arc
    double cluster;
    POINT *start, *end;
    CIRCLE *circle;   // null for a straight line
    DVECTOR *size;    // target sizes along the line
    FIXNODE *fixnode; // nodes from start to end (tag "LINE->fixnode")
};

// Area boundary (tag "EDGE").
struct EDGE {
    int line_count;
    int poly_count;
    int closed;       // 1 when the lines form one closed chain (set by Sort_Edge_Lines)
    double area;      // signed shoelace area of the polygon
    double xmin, xmax, ymin, ymax;
    LINE **line;      // lines in chain order (tag "EDGE->line")
    int *swit;        // 1 when the line is walked from its end (tag "EDGE->swit")
    double *xpoly, *ypoly;  // closed polygon, first point not repeated
};

// Size field of an area (tag "DMATRIX"): raw sizes (sizes x DENSITY) on a regular grid.
struct DMATRIX {
    int nx, ny;
    double x0, dx, y0, dy;
    float *matrix;    // column i, row j at i + nx j (tag "DMATRIX->matrix")
};

// Input area (tag "AREA").
struct AREA {
    int id;
    int hole_count;
    int extra_count;  // third kind of edge list: read and released only
    int inner_line_count;
    int inner_point_count;
    double net_area;  // outer area plus the (negative) hole areas
    double cluster;
    EDGE *outer;      // counter-clockwise
    EDGE *holes;      // clockwise, hole_count entries
    EDGE *extra;      // not oriented
    LINE **in_line;   // lines inside the area, both sides meshed
    POINT **in_point; // isolated points inside the area
    DMATRIX *dmat;
    NODE *first_node;
    ELEMENT *first_element;
};

// Net node (tag "NODE").
struct NODE {
    int number;
    int patch_count, patch_capacity;  // capacity starts at 8 and grows by 4
    double x, y;
    double move_x, move_y;  // accumulators of the equilateral smoothing
    double line_param;      // relative arc-length position 0..1 on its line
    ELEMENT **patch;        // triangles around the node (tag "NODE->patch")
    POINT *point;           // owner: an input point
    LINE *line;             // owner: interior node of a line
    AREA *area;             // owner: node created inside an area
    NODE *split_source;     // duplicates that node along a split line
    NODE *dup_source;       // duplicates that node along a DUPLINES line
    NODE *dup_copy;         // back-link from a source node to its DUPLINES copy
    NODE *next, *prev;
};

// Triangle (tag "ELEMENT"); corners counter-clockwise in the order of creation.
struct ELEMENT {
    int number;
    NODE *node[3];
    AREA *area;
    ELEMENT *next, *prev;
};

// Node of the advancing front (tag "PLYNOD").
struct PLYNOD {
    int node_number;  // two PLYNODs may carry the same number
    int column, row;  // Planquadrate cell, counted from 1
    int stamp;        // scratch mark of ring walks
    double x, y;
    PLYNOD *next, *prev;          // PLYNOD list
    PLYNOD *ply_next, *ply_prev;  // front ring; null once off the front
    NODE *node;
    AREA *area;
    LINE *line;       // line the node was made from, or null
    POINT *point;     // input point at a ring corner, or null
};

struct SPLITLINE {
    int side;   // 0: copies take the triangles right of the line, 1: left
    LINE *line; // null when the input named no line
};

// Why an attempt failed (the failure flag holds one of these).
enum NET_FAILURE {
    NET_OK = 0,
    NET_OPEN_EDGE = 1,   // an edge whose lines do not form one closed chain
    NET_OVERFLOW = 2,    // the front made more than 1.05 times the area: it has overlapped itself
    NET_STANDSTILL = 3,  // a whole sweep of the front made no triangle
    NET_OPEN_FAN = 4,    // Check_Net found free nodes without a closed fan of triangles
    NET_FORCED = 5,      // the attempt hook of the tests failed the attempt
    NET_FOLDED = 6,      // the front made a triangle without positive area: it has folded over
    // Refusals: the input cannot give a net at any density; no further attempt is made.
    NET_TOO_LARGE = 7,   // coordinates beyond what floats hold, or more nodes than the budget
    NET_CROSSING = 8     // an outer edge or hole crosses or touches itself
};

// True for the failures that end the generation without a further attempt.
inline bool Net_Refused(int failure)
{
    return failure == NET_TOO_LARGE || failure == NET_CROSSING;
}

// A place whose net size the input asks (SIZEPLACES): the size within the radius around it.
struct SIZEPLACE {
    double x, y;      // metres, as every length of the generator
    double size;      // evaluated size
    double radius;
};

// The one generator state.
struct NET_STATE {
    POINT *points;      int point_count;
    LINE *lines;        int line_count;
    AREA *areas;        int area_count;
    SPLITLINE *splits;  int split_count;
    LINE **dups;        int dup_count;
    SIZEPLACE *places;  int place_count;

    NODE *node_head, *node_tail;        int node_count;
    ELEMENT *elem_head, *elem_tail;     int element_count;
    PLYNOD *ply_head, *ply_tail;

    int next_node_number;
    int next_element_number;

    double density;     // DENSITY, 2.0 at the start of Make_Analyse
    double maxele;      // MAXELE, off when not positive
    double grading;     // GRADING: raw sizes' gradient per length on a line-fine matrix; off when not positive
    int millimetres;    // UNITS 1: the input's lengths are in mm (see Input_Length)
    int refinement;     // a CLUSTER value below -1 was read
    int failure;        // NET_FAILURE, set by Generate_Front or Check_Net; ends the attempt
    int open_edge;      // an edge whose lines do not close: the attempt fails

    double total_area;
    double generated_area;
    AREA *current_area;

    long long net_memory;  // bytes booked through Net_Malloc
    long long node_budget; // nodes the net of the attempt may have (Set_Net_Node_Budget)

    // Outcome of the attempts of the last Make_Analyse (index 1..3): density and NET_FAILURE.
    double attempt_density[4];
    int attempt_failure[4];

    // Planquadrate grid of the current area.
    double grid_x0, grid_y0;
    float grid_dx, grid_dy;
    int grid_nx, grid_ny;
};

extern NET_STATE NG;

// ---- memory and lists (netmemory.cpp) ----
// Zero-filled block of size bytes booked under tag; a negative size books a release of that many
// bytes and returns null. Exhausted memory ends the process with "Speicher nicht ausreichend!"
// and solvexrt::EXIT_RUN_FAILED.
void *Net_Malloc(const char *tag, long long size);
// Releases a block of size bytes allocated by Net_Malloc (null is ignored).
void Net_Free(const char *tag, void *block, long long size);
NODE *New_Node();
ELEMENT *New_Element();
PLYNOD *New_PlyNode();
void Delete_PlyNode(PLYNOD *p);
void Unlink_Node(NODE *n);        // unlinks and frees the node with its patch
void Unlink_Element(ELEMENT *e);  // unlinks and frees the element
void Add_Element_to_NodePatch(NODE *n, ELEMENT *e);
void Erase_Element_from_NodePatch(NODE *n, ELEMENT *e);
void Free_Allocated_Memory();
void Free_DMat_DVectors();

// ---- input (netinput.cpp) ----
// The generator meshes in metres whatever the unit system of the input, so that one panel gets
// one net, node for node, in kN and m and in N and mm: every size, tolerance and grid decision
// (such as a point just on the 0.2 / 0.8 line of a density cell, where the last bit of 1.4 m or
// of 1400 mm decides) is then taken on the same doubles. A length of an input in N and mm
// (NG.millimetres) is read with its decimal point moved three places, the very double the same
// length written in kN and m gives; Output_Length gives a length of the net back in the input's
// unit.
double Input_Length(double length);
double Output_Length(double length);
// The unit system of the input (UNITS, its value on the keyword line: 1 N and mm, else kN and m).
void Read_Units(FILE *fp);
POINT *Find_Point(int id);
LINE *Find_Line(int id);
AREA *Find_Area(int id);
void Read_Points(FILE *fp);
void Read_Lines(FILE *fp);
void Read_Areas(FILE *fp);
void Read_Cluster(FILE *fp);
void Read_SplitLines(FILE *fp);
// SIZEPLACES n, then n lines "x y size radius" (lengths in the input's unit).
void Read_SizePlaces(FILE *fp);
void Read_DupLines(FILE *fp);
// Computes the arc of a line whose circle has its sag set; returns 0 for a zero chord.
int Make_Circle(LINE *line);
void Sort_Edge_Lines(EDGE *edge, int orientation);
void Make_Edge_Polygon(EDGE *edge);

// ---- size field and boundary nodes (netsize.cpp) ----
// Every line of the outer edge, of every hole and every inner line of an area, with the direction
// in which its edge walks it (0 forward, 1 backward; -1 for inner lines, walked both ways).
struct AREA_LINE {
    LINE *line;
    int swit;
};
std::vector<AREA_LINE> Area_Lines(const AREA *area);
// Fix nodes of a used line (both end points included) as Make_Line_FixNodes would make them;
// counting stops at limit + 1. *end receives where the walk ends (for the scale of the
// positions).
long long Count_Line_FixNodes(const LINE *line, long long limit, double *end);
void Line_Point(const LINE *line, double s, double *x, double *y);
void Circle_Point(const LINE *line, double s, double *x, double *y);
void Create_DMat(AREA *area);
void Create_DVector(LINE *line);
double DMat_Value(const DMATRIX *m, double x, double y);
void Set_DMat_Value(DMATRIX *m, double x, double y, double v);
void Scale_DMat_Value(DMATRIX *m, double x, double y, double f);
void Check_DMat_of_Area(AREA *area);
void Check_AreaLines_Normals(AREA *area);
void Check_AreaPoints_Lots(AREA *area);
void Check_AreaPoints_Distance(AREA *area);
void Check_UserDefined_PointCluster(AREA *area);
void Limit_DMat_Gradient(AREA *area);
// Lowers the matrix to each SIZEPLACES size within its radius (raw size x DENSITY).
void Apply_Size_Places(AREA *area);
void Update_Area_DVectors(AREA *area);
void Apply_Cluster_Factors(AREA *area);
void Exchange_Area_DVectors(AREA *area);
void Make_Line_FixNodes(LINE *line);
float DMat_Max(const DMATRIX *m);

// ---- start polygon (netstart.cpp) ----
void Prepare_Generation(AREA *area);
void Make_Planquadrate(AREA *area);
void Grid_Cell(double x, double y, int *column, int *row);
bool Inside_PlyAngle(const PLYNOD *p, const PLYNOD *q);
void Create_StartPolygon(AREA *area);

// ---- advancing front (netfront.cpp) ----
ELEMENT *Make_Element(PLYNOD *a, PLYNOD *b, PLYNOD *k, AREA *area);
void Make_Free_Node_Patches(AREA *area);
// One front step at A (Generate_Front runs it for every front PLYNOD of a sweep): returns 1 when
// it made a triangle or closed a ring, 0 when the edge is left for a later sweep.
int Front_Step(PLYNOD *A);
void Generate_Front();

// ---- check and smoothing (netsmooth.cpp) ----
int Closed_Fan(const NODE *n);
void Corners_Seen_From(const ELEMENT *e, const NODE *x, NODE **a, NODE **b);
void Check_Net(AREA *area);
void Smooth_Net(AREA *area);
int Smooth_Net_by_Node_Connectivity(AREA *area);
int Smooth_Net_by_Improve_3Patches(AREA *area);
int Smooth_Net_by_Improve_8Patches(AREA *area);
void Relax_Nodes(AREA *area);
void Equilateral_Smoothing(AREA *area);

// ---- inputs refused before meshing (netlimits.cpp) ----
// Largest coordinate magnitude of the meshed geometry, 2^24 in the input's length unit (metres,
// or millimetres under UNITS 1), as the console line that refuses a point names it: the limit of
// every reader of the program's own files. The generator meshes in metres whatever the input's
// unit, so this bounds its single-precision sizes and front coordinates at 2^24 m (metre input)
// or 16 777.216 m (millimetre input): far from overflow of their squares, and without a corner
// far away asking for boundary nodes or blocks without limit. The resolution the net needs is
// the net size's, not this limit's.
constexpr double NET_COORDINATE_LIMIT = 16777216.0;
// Memory the net may take: the memory limit of the analysis program (the limit of solvex's
// memory account, 640 MiB), which meshex applies as well.
constexpr long long NET_MEMORY_LIMIT = solvexrt::MEMORY_LIMIT;
// Bytes one net node costs the generator: the NODE with its first patch, two triangles and a
// PLYNOD while it is on the front, each a block with the allocator's 16 bytes of bookkeeping.
constexpr long long NET_BYTES_PER_NODE =
    (long long)(sizeof(NODE) + 16 + 8 * sizeof(ELEMENT *) + 16 + 2 * (sizeof(ELEMENT) + 16) +
                sizeof(PLYNOD) + 16);
// Node budget of one net: NET_MEMORY_LIMIT / NET_BYTES_PER_NODE.
constexpr long long NET_NODE_BUDGET = NET_MEMORY_LIMIT / NET_BYTES_PER_NODE;
// Nodes of the largest net the generator is asked to make (as Estimate_Net_Nodes counts them):
// its time grows faster than its nodes, measured on the example's wall at about 1 s of CPU for
// 20 000 nodes, 13 s for 100 000 and 31 s for 150 000 when fine lines govern the net, 95 s for
// 450 000 at MAXELE 10 mm. A larger net would keep meshex and solvex busy for minutes. The nets
// kolpsapp asks for stay below a node budget of its own (100 000 nodes as it estimates them).
constexpr long long NET_NODE_LIMIT = 150000;
static_assert(NET_NODE_LIMIT < NET_NODE_BUDGET, "the net's node limit lies within its memory");

// Each check prints one console line and sets the failure flag when it refuses the input.
// Coordinates of the points, arcs and inner points of every area beyond NET_COORDINATE_LIMIT in
// the input's unit
// (NET_TOO_LARGE); run after reading.
void Check_Net_Coordinates();
// An outer edge or hole whose polygon crosses or touches itself (NET_CROSSING), naming the two
// lines; run after reading, builds the edge polygons.
void Check_Net_Outlines();
// Nodes of the net that the prepared size field asks for (used points, fix nodes of the used lines,
// area over the node area of equilateral triangles of the local size), counted up to limit + 1.
long long Estimate_Net_Nodes(long long limit);
// Run after the size field is prepared: refuses a net whose estimate exceeds NET_NODE_LIMIT
// (NET_TOO_LARGE), else sets the node budget of the attempt: four times the estimate and 1000
// nodes more, room for the front's own choices, at most NET_NODE_BUDGET. A front that runs away
// from its size field (an arc far beyond its chord) so ends within its first seconds.
void Set_Net_Node_Budget();
// Refuses the attempt (NET_TOO_LARGE) once the net has more nodes than the node budget of the
// attempt (NET_NODE_BUDGET when none is set); the front checks it after every step.
void Check_Net_Size();

// ---- driver (netdriver.cpp) ----
void Report_Progress(double fraction);
// The steps of one attempt: clear the per-attempt state; read the input file (DENSITY, MAXELE and
// the sections; "Dateieröffnungsfehler" when it cannot be opened); edge polygons, density
// matrices, use counts and size vectors of all areas and lines; nodes of the used points and fix
// nodes of the used lines.
void Begin_Attempt();
void Read_Input(const char *input_file_name);
void Prepare_Size_Field();
void Make_Boundary_Nodes();
// Runs the attempts on the input file. Returns 1 with the finished net in NG (numbered, split and
// dup copies made), which the caller writes and releases; 0 after three failed attempts; -1 when
// an attempt refused the input (Net_Refused: its console line printed, no further attempt). Memory
// is released in both failure cases.
int Generate_Net(const char *input_file_name);
void Split_Nodes_along_SplitLines();
void Dup_Nodes_along_DupLines();
// Writes the net of NG into the named file; returns 0 when it cannot be created.
int Write_Net_File(const char *net_file_name);
// What an attempt's failure (NET_FAILURE) means, in German (UTF-8), for the line Make_Analyse
// prints after three failed attempts.
const char *Net_Failure_Text(int failure);
// The net file's name: the input file's name with its last four characters replaced by ".net".
std::string Net_File_Name(const std::string &input_file_name);
// The key of what the generator reads of an input file: the sections DENSITY, MAXELE, GRADING,
// UNITS, POINTS, LINES, AREAS, CLUSTER, SPLITLINES, DUPLINES and SIZEPLACES (numbers by their
// values, not their spelling); empty when the file cannot be read. Make_Analyse writes it beside
// a net file it wrote whole (Net_Key_File_Name: the net file's name and "key").
std::string Net_Input_Key(const char *input_file_name);

// Test hook: called after every attempt with the attempt number (1..3) and its density; a nonzero
// return makes a successful attempt count as failed. Null (the default) changes nothing.
typedef int (*ATTEMPT_HOOK)(int attempt, double density);
void Set_Attempt_Hook(ATTEMPT_HOOK hook);

}  // namespace netgen
