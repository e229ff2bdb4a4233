// Thin-walled section model: one module-wide cross section of numbered nodes and walls (straight
// or circular, linearly tapered), the geometry of the wall axes, the area integrals of outlines,
// the topology (cells, winged-edge links, parts, side marks), the closed outline of every wall
// with cut end faces and fillets, outline sampling and the bounding box, and the provider slot.
//
// The model is unit-free; every builder of this system passes cm. Exactly one section exists at a
// time; every build replaces it. Nothing is locked: everything runs on the caller's thread.
// Operations return 1 for success and 0 for failure and accept null arguments. Diagnostics are
// German texts on standard output (Print_DWQB_Message); they never stop the computation.
#pragma once

#include <cstddef>
#include <cstdint>

// Process-wide switches of the member-section modules.
//
// profileManagerSwitch tells the member-section modules that the user picked a steel profile in
// the outside profile manager: the beam dialog sets it to 1 every time it starts the manager;
// it starts at 0 and nothing resets it during the process. The section model reads it as its
// mask switch: when non-zero, masks and the outline services are offered for every section.
extern int profileManagerSwitch;
// Run mode of the section model: the design-check run sets it to 1 before it builds member
// sections (thick-wall sums whatever the section's flags say). Starts at 0.
extern int DWQB_Run_Mode;

struct DWQB_Line;
struct DWQB_Values;
struct XMasque;

// ---------------------------------------------------------------------------------------------
// Records

// Geometry of a wall axis or of an outline arc piece. A point is addressed by the along-parameter
// s in [-1, 1] (start to end) and the across-parameter q in units of the local half thickness
// (q = +1 the left face seen from start to end, -1 the right face, 0 the axis).
struct DWQB_Arc {
    double y1, z1;     // start point
    double y2, z2;     // end point
    double stich;      // signed rise at the chord middle, positive to the left; 0 straight
    double t_half;     // (t1 + t2) / 4
    double t_slope;    // (t2 - t1) / 4: half thickness at s is t_half + s * t_slope
    double length;     // chord length (straight) or arc length
    double half_chord; // half the chord length for a straight axis, 0 for an arc
    double yc, zc;     // chord middle (straight) or circle centre (arc)
    double radius;     // signed like stich; 0 straight
    double dir;        // direction angle of the chord
    double phi;        // half opening angle, signed like stich; 0 straight
    double cos_dir, sin_dir;
    double tol;        // always 0.001
    int32_t n_pieces;  // 0 straight; for an arc the number of chords used to sample it
};

// Bits of DWQB_Outline_Segment::flags.
enum : uint32_t {
    DWQB_SEG_UNSET = 0x80000000u, // no geometry
    DWQB_SEG_LINKED = 0x40000000u, // corner piece at a node where the wall has winged-edge links
    DWQB_SEG_ARC = 0x20000000u,
    DWQB_SEG_SET = 0x10000000u,
    DWQB_SEG_SLOT = 0x0000000Fu,
};

// One of the ten pieces of a wall's outline (slots: 0 start node -> right face, 1-3 right face,
// 4 right face -> end node, 5 end node -> left face, 6-8 left face, 9 left face -> start node).
struct DWQB_Outline_Segment {
    uint32_t flags;
    int32_t n;          // sampling pieces of an arc piece
    double y1, z1, y2, z2;
    double stich;       // rise of an arc piece without owner
    double s1, s2;      // along-parameter range on the owner line's arc
    double q1, q2;      // across-parameter range
    DWQB_Line *owner;   // the line whose arc carries the piece, or null
};

// A piece is consumed as geometry when it is set and not marked without geometry.
inline bool DWQB_Segment_Valid(const DWQB_Outline_Segment *seg)
{
    return seg && (seg->flags & DWQB_SEG_SET) && !(seg->flags & DWQB_SEG_UNSET);
}

struct DWQB_Node {
    int32_t nummer;
    int32_t n_lines;    // line ends attached to the node
    int32_t mark;       // index in the saved arrays; visited mark of the graph walks
    double y, z;
    double u, v;        // coordinates in the principal axes
    double work;
    double omega;
    double spare;
    DWQB_Node *prev, *next;
    int32_t flags;      // 0x2000: omega_part is set; other bits: marks of the outline walks
    double omega_part;
    double outline[3];
};

// Bits of DWQB_Line::flags_l / flags_r.
enum : int32_t {
    DWQB_SIDE_LEFT = 0x1,
    DWQB_SIDE_BACKWARD = 0x2,
    DWQB_SIDE_PREV_ANF = 0x4,
    DWQB_SIDE_PREV_END = 0x8,
    DWQB_SIDE_START_RIGHT = 0x10,
    DWQB_SIDE_START_LEFT = 0x20,
    DWQB_SIDE_CELL = 0x10000,
    DWQB_SIDE_OUTSIDE = 0x20000,
};

struct DWQB_Line {
    int32_t nummer;
    DWQB_Node *anf, *end;
    int32_t kenn;        // 1: takes part in line and shear sums but not in area sums
    double t_anf, t_end;
    double rot_anf, rot_end; // end-face rotations (radians)
    double rad[4];       // corner radii: start/left, start/right, end/left, end/right
    int32_t chain, chain_rev_anf, chain_rev_end, chain_first, chain_last, chain_code;
    double t_mittel;
    double t_chain, c_chain;
    double length;
    double tl;
    double omega_anf, omega_end;
    double q_cell;
    double work[8];      // per-line sums of the section-value run
    DWQB_Line *prev, *next;
    int32_t flags_l, flags_r;
    DWQB_Line *next_anf, *prev_anf, *prev_end, *next_end;
    DWQB_Line *outline_l, *outline_r;
    DWQB_Line *part;
    DWQB_Arc arc;
    DWQB_Outline_Segment seg[10];
    void *result;        // the line's element record in the result buffer
    double frac_anf, frac_end;
};

// Key of the last section built by a caller. The key data and len are compared bytewise as one
// block: callers zero the whole record before they fill it.
enum { DWQB_KEY_DATA_SIZE = 128 };
struct DWQB_Key {
    unsigned char data[DWQB_KEY_DATA_SIZE];
    int32_t len;         // length of the extra block
    int32_t capacity;    // allocated length of the extra block
    void *block;         // extra block, owned by the key
};

enum { DWQB_SAVED_MAX = 100, DWQB_N_VALUES = 49 };

// The published record of the current section.
struct DWQB_Section {
    char name[28];
    int32_t id1, id2, id3;
    int32_t flags;       // 1 thick-wall sums, 2/4/8/0x10/0x20 values given, 0x1000 outline mode
    int32_t n_lines_saved, n_nodes_saved;
    int32_t node_nr[DWQB_SAVED_MAX];
    int32_t line_nr[DWQB_SAVED_MAX];
    int32_t line_anf[DWQB_SAVED_MAX];
    int32_t line_end[DWQB_SAVED_MAX];
    float node_y[DWQB_SAVED_MAX];
    float node_z[DWQB_SAVED_MAX];
    float line_t[DWQB_SAVED_MAX];
    int32_t n_cells;
    double values[DWQB_N_VALUES];
};

enum : int32_t { DWQB_FLAG_THICK = 0x1, DWQB_FLAG_OUTLINE = 0x1000 };
// Indices of the bounding box in DWQB_Section::values.
enum { DWQB_VAL_YMIN = 44, DWQB_VAL_YMAX = 45, DWQB_VAL_ZMIN = 46, DWQB_VAL_ZMAX = 47 };

extern DWQB_Section DWQB_Current_Section;

// Status codes of the section model.
enum {
    DWQB_STATUS_OK = 0,
    DWQB_STATUS_EMPTY = 1,
    DWQB_STATUS_ZERO_LENGTH = 2,
    DWQB_STATUS_THICKNESS = 3,
    DWQB_STATUS_DISCONNECTED = 4,
    DWQB_STATUS_MOMENT = 5,
    DWQB_STATUS_MISSING_NODE = 6,
};

// ---------------------------------------------------------------------------------------------
// Result buffer records (filled by the section-value run)

enum {
    DWQB_SUM_AREA = 0,     // [0..9] area sums over the outline pieces
    DWQB_SUM_YMIN = 10, DWQB_SUM_YMAX = 11, DWQB_SUM_ZMIN = 12, DWQB_SUM_ZMAX = 13,
    DWQB_SUM_TMIN = 14, DWQB_SUM_TMAX = 15,
    DWQB_SUM_OMEGA_MIN = 16, DWQB_SUM_OMEGA_MAX = 17,
    DWQB_SUM_LINE = 18,    // [18..27] line sums of the wall axis
    DWQB_SUM_WARP = 28,    // [28..34] warping sums
    DWQB_SUM_SHEAR = 35,   // [35..44] shear values
    DWQB_SUM_IT_AXIS = 45, DWQB_SUM_IT_CELL = 46, DWQB_SUM_IT_FILLET = 47,
    DWQB_SUM_U_OUT = 48, DWQB_SUM_U_CELL = 49,
    DWQB_N_SUMS = 50,
};

// Bits of DWQB_Shear_Line::flags.
enum : uint32_t {
    DWQB_SL_FORWARD = 0x1, DWQB_SL_BACKWARD = 0x2,
    DWQB_SL_OPEN_NODE = 0x10000, DWQB_SL_FIRST = 0x20000, DWQB_SL_LAST = 0x40000,
};

struct DWQB_Shear_Line {
    uint32_t flags;
    DWQB_Line *line;
};

struct DWQB_Part {
    int32_t kind;        // 3
    int32_t n_children;
    int32_t n_entries;
    int32_t n_cells;
    void **children;     // parts of the root, elements of a part
    DWQB_Shear_Line *entries;
    double sums[DWQB_N_SUMS];
};

struct DWQB_Element {
    int32_t kind;        // 1 wall, 2 wall without area sums (kenn 1)
    int32_t n_children;  // 1
    int32_t unused1, unused2;
    DWQB_Line *line;
    DWQB_Shear_Line *entry;
    double sums[DWQB_N_SUMS];
    double w_anf, w_end, w_spare1, w_spare2;
    double qs1_anf, qs1_end, qs1_mid, qs2_anf, qs2_end, qs2_mid;
    double qv_anf, qv_end, qv_mid, qt_anf, qt_end;
    double f_ds, f_s1, f_s2, f_v;
    double w_more[9];
};

// Size of the result buffer for a section with the given numbers of parts and walls: the root,
// the list of all walls, one record per part, one element per wall, then the pointer arrays.
size_t DWQB_Result_Buffer_Size(int n_parts, int n_walls);

// ---------------------------------------------------------------------------------------------
// Building and reading the section

void Clear_DWQB(void);
void Reset_DWQB(void);
void Add_DWQB_Node(int nummer, double y, double z);
// par: t_anf, t_end, stich, rot_anf, rot_end, rad[0..3]; null means all nine 0.
void Add_DWQB_Line(int nummer, int kenn, int anf, int end, const double *par);
void Add_DWQB_Straight_Line(int nummer, int anf, int end, double t);
int Save_DWQB_Arrays(void);
// Section values of the last run; 0 while the run's records do not exist.
int Calc_DWQB_Values_Into(DWQB_Values *values);
int Get_DWQB_Status(void);

int Compare_DWQB_Key(const DWQB_Key *a, const DWQB_Key *b);
int Copy_DWQB_Key(DWQB_Key *dst, const DWQB_Key *src);
void Free_DWQB_Key(DWQB_Key *key);

int Get_DWQB_Line_Omega(int nummer, double *omega_anf, double *omega_end);
DWQB_Line *Find_DWQB_Line(int nummer);
DWQB_Outline_Segment *Get_DWQB_Line_Segments(int nummer);
void Get_DWQB_Line_Point(double t, const DWQB_Outline_Segment *seg, double *y, double *z);

// List heads of the current section (list order).
DWQB_Node *Get_DWQB_First_Node(void);
DWQB_Line *Get_DWQB_First_Line(void);

// ---------------------------------------------------------------------------------------------
// Wall axis geometry

// Callback of the walks in straight pieces: previous point and parameter, new point and
// parameter, the caller's datum; 0 stops the walk.
typedef int (*DWQB_Piece_Fn)(double y_prev, double z_prev, double y, double z, double s_prev,
                             double s, void *user);

int Calc_DWQB_Arc(double y1, double z1, double y2, double z2, double stich, double t1, double t2,
                  double tol, DWQB_Arc *out);
void Get_DWQB_Arc_Point(double s, double q, const DWQB_Arc *arc, double *y, double *z);
void Get_DWQB_Arc_Param(double y, double z, const DWQB_Arc *arc, double *s, double *q);
void Get_DWQB_Arc_Tangent(double s, double q, const DWQB_Arc *arc, double *dy, double *dz);
DWQB_Line *Get_DWQB_Axis_Point(DWQB_Line *line, double s, double *y, double *z);
DWQB_Line *Get_DWQB_Line_Param(DWQB_Line *line, double y, double z, double *s, double *q);
int Walk_DWQB_Arc_Pieces(const DWQB_Arc *arc, int n, DWQB_Piece_Fn fn, void *user);
// p = {dy, dz, angle}: shift every node, then turn it about the origin; rebuild the axes.
int Move_DWQB_Section(const double *p);

// Context of the two-curve intersection (set before each solve): curve 1 at across-parameter q1
// meets curve 2 at q2; tau bounds the squared distance of an accepted point.
void Set_DWQB_Intersection(const DWQB_Arc *curve1, double q1, const DWQB_Arc *curve2, double q2);
// The bound tau that every caller uses: the double just above 1e-10.
double DWQB_Intersection_Tau(void);
int DWQB_Intersection_Fcn(void *p, int n, const double *x, double *fvec, double *fjac,
                          int ldfjac, int iflag);

// ---------------------------------------------------------------------------------------------
// Polygon integrals and helpers

// Area sums record: A, Iy, Iz, Iyy, Iyz, Izz, Iyyy, Iyyz, Iyzz, Izzz, then ymin, ymax, zmin, zmax.
enum { DWQB_N_AREA_SUMS = 10, DWQB_AREA_RECORD = 14 };

// Contributions of the edge (y1, z1) -> (y2, z2) to the integrals over the region left of it, in
// the order of the area sums: z^n (n = 0..3) are out[0], out[2], out[5], out[9].
void DWQB_Edge_Integrals(double y1, double z1, double y2, double z2, double out[10]);
void Add_DWQB_Edge(double sums[DWQB_AREA_RECORD], int *started, double y1, double z1, double y2,
                   double z2);

// Line-check record of a chain of outline pieces.
struct DWQB_Line_Check {
    const int *nummer;   // number of the wall being traced
    int started;
    double param;        // printed with the message
    double y_prev, z_prev;
    double area, sy, sz; // area, integral y dA, integral z dA
};
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, void *check);

void Trim_DWQB_Joint(DWQB_Outline_Segment *first, DWQB_Outline_Segment *second, double a,
                     double b);

// Angular order of walls at a node (qsort comparison on DWQB_Line* elements); the node is set
// with Set_DWQB_Compare_Node before sorting.
void Set_DWQB_Compare_Node(const DWQB_Node *node);
int Compare_DWQB_Wall_Angles(const void *a, const void *b);

int Solve_DWQB_Intersection(double *s1, double *s2, double s1_start, double s2_start);

// Position code of a wall in a part's shear lines: called per entry in order; returns 1 to go on,
// 0 when the entry of the wall was reached (counter and direction then hold the code).
int DWQB_Shear_Line_Position_Step(const DWQB_Shear_Line *entry, const DWQB_Line *wall,
                                  int *counter, int *direction);

void Print_DWQB_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));

// ---------------------------------------------------------------------------------------------
// Topology

struct DWQB_Cell_Node {
    DWQB_Node *node;
    DWQB_Cell_Node **parents;
    DWQB_Cell_Node **children;
    int32_t n_parents, n_children;
    int32_t cap_parents, cap_children;
    int32_t spare;
};

struct DWQB_Cell_Edge {
    DWQB_Node *anf, *end;
    DWQB_Line *line;
    DWQB_Cell_Edge *prev, *next;
};

int Find_DWQB_Cells(void);
// Chain of cell i (0 ... count - 1) of the last cell search, or null.
DWQB_Cell_Edge *Get_DWQB_Cell(int i);
int Get_DWQB_Cell_Count(void);
// Hands every chain back to the free list; the cell counter becomes -1.
void Release_DWQB_Cells(void);

int _Winged_Edge_Structure(void);
void _Winged_Edge_Outline(DWQB_Line *line, int flags);

// ---------------------------------------------------------------------------------------------
// Outlines

int _Set_Line_Outlines(int unused);
void _Line_Outline(DWQB_Node *node, DWQB_Line *a, int flags_a, DWQB_Outline_Segment *face_a,
                   DWQB_Outline_Segment *corner_a, DWQB_Line *b, int flags_b,
                   DWQB_Outline_Segment *corner_b, DWQB_Outline_Segment *face_b);
int _Calc_Line_Node_Rot_Outline(DWQB_Node *node, DWQB_Line *wall, double *s, double theta,
                                double q);

int Walk_DWQB_Segment_Pieces(const DWQB_Outline_Segment *seg, int n, DWQB_Piece_Fn fn,
                             void *user);
void Get_DWQB_Outline_Point(DWQB_Line *line, double a, double b, double *y, double *z);
int Get_DWQB_Outline_Box(double *ymin, double *zmin, double *ymax, double *zmax);
int Get_DWQB_Line_Chain(int nummer, int *chain_code, int *chain_first, int *chain_rev_anf,
                        double *frac_anf, int *chain_last, int *chain_rev_end, double *frac_end,
                        double *c_chain, double *t_chain);
int Get_DWQB_Line_Kenn(const DWQB_Line *line);

// ---------------------------------------------------------------------------------------------
// Provider slot: an object created on request for a key through a caller-installed table, held
// until the key changes (outline mode only).

struct DWQB_Provider_Table {
    void *(*create)(double *key, void *user);
    int (*evaluate)(void *object, void *a, void *b, void *c, void *d, void *e, void *user);
    void (*release)(void *object, void *user);
    void *user;
};

DWQB_Provider_Table *Set_DWQB_Provider(DWQB_Provider_Table *table);
DWQB_Provider_Table *Get_DWQB_Provider(void);
void *Get_DWQB_Provider_Object(double *key);
void *Peek_DWQB_Provider_Object(void);
int Call_DWQB_Provider(void *object, void *a, void *b, void *c, void *d, void *e);

// Test support: empties the module state (lists, free lists, caches, slots, switches of the
// model) as at program start; the records of the free lists are kept.
void Reset_DWQB_Module_For_Tests(void);
