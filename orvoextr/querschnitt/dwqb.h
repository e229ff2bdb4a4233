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
    // Centre-line run: walk direction (0 unwalked, +1 from anf, -1 from end) and the values at
    // the eleven points s = 0, 0.1, ..., 1 from anf to end.
    int32_t walk;
    double s_y[11], s_z[11], s_omega[11];
    double f_z[11], f_y[11], f_omega[11];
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
    DWQB_STATUS_NO_MEMORY = 7,
};

// Indices of DWQB_Section::values.
enum {
    DWQB_VAL_A = 0, DWQB_VAL_YS = 1, DWQB_VAL_ZS = 2, DWQB_VAL_SZ = 3, DWQB_VAL_SY = 4,
    DWQB_VAL_IY0 = 5, DWQB_VAL_IZ0 = 6, DWQB_VAL_IYZ0 = 7, DWQB_VAL_IT = 8,
    DWQB_VAL_IY = 9, DWQB_VAL_IZ = 10, DWQB_VAL_IYZ = 11, DWQB_VAL_IP = 12,
    DWQB_VAL_ALPHA = 13, DWQB_VAL_I1 = 14, DWQB_VAL_I2 = 15,
    DWQB_VAL_W1O = 16, DWQB_VAL_W1U = 17, DWQB_VAL_W2O = 18, DWQB_VAL_W2U = 19,
    DWQB_VAL_R_ETA = 20, DWQB_VAL_R_ZETA = 21, DWQB_VAL_YM = 22, DWQB_VAL_ZM = 23,
    DWQB_VAL_IP2 = 24, DWQB_VAL_R_OMEGA = 25, DWQB_VAL_IOMEGA_Z = 26, DWQB_VAL_IOMEGA_Y = 27,
    DWQB_VAL_IOMEGA_S = 28, DWQB_VAL_IOMEGA = 29, DWQB_VAL_Y_PL = 30, DWQB_VAL_Z_PL = 31,
    DWQB_VAL_KYY = 32, DWQB_VAL_KZZ = 33, DWQB_VAL_WPL_Y = 34, DWQB_VAL_WPL_Z = 35,
    DWQB_VAL_OMEGA_MIN = 36, DWQB_VAL_OMEGA_MAX = 37, DWQB_VAL_TAU_CELL_MIN = 38,
    DWQB_VAL_TAU_CELL_MAX = 39, DWQB_VAL_F_MIN = 40, DWQB_VAL_F_MAX = 41, DWQB_VAL_TAU_MIN = 42,
    DWQB_VAL_TAU_MAX = 43, DWQB_VAL_TMAX = 48,
};

// Bits of DWQB_Section::flags that mark values given by the caller.
enum : int32_t {
    DWQB_GIVEN_BASIC = 0x2, DWQB_GIVEN_IT = 0x4, DWQB_GIVEN_IOMEGA = 0x8,
    DWQB_GIVEN_PLASTIC = 0x10, DWQB_GIVEN_SHEAR_CENTRE = 0x20,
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
    // The 28 work values of the outline walks: omega at the start and end with the pole reference
    // point; three flow shapes (start value, end value, and at s = -0.6, -0.2, 0.2, 0.6 the excess
    // over the straight line between them): first and second unit shear flow, warping shear flow;
    // the closed-cell torsion flow and its copy used in omega; integrals of ds/t, q_y/t, q_z/t and
    // q_omega/t over the wall.
    double w_anf, w_end, w_ref_y, w_ref_z;
    double qs1_anf, qs1_end, qs1_mid[4];
    double qs2_anf, qs2_end, qs2_mid[4];
    double qv_anf, qv_end, qv_mid[4];
    double qt_anf, qt_end;
    double f_ds, f_s1, f_s2, f_v;
};
static_assert(sizeof(DWQB_Element) == 4 * 4 + 2 * sizeof(void *) + (50 + 28) * sizeof(double),
              "an element holds its sums and 28 work values");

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

// ---------------------------------------------------------------------------------------------
// Section values

// Properties of a sums record (38 doubles in this order).
struct DWQB_Properties {
    double A, ys, zs, Sz, Sy;
    double Iy0, Iz0, Iyz0, Iy, Iz, Iyz;
    double alpha, I1, I2;
    double r_zeta_int, r_eta_int;
    double dy_min, dy_max, dz_min, dz_max; // extreme coordinates relative to the centroid
    double t_min, t_max;                   // third range of the sums (wall thickness)
    double Wy_min, Wy_max, Wz_min, Wz_max; // Iy/(zmin-zs), Iy/(zmax-zs), Iz/(ymin-ys), Iz/(ymax-ys)
    double Wf1_min, Wf1_max, Wf2_min, Wf2_max; // unsymmetric bending
    double eta_min, eta_max, zeta_min, zeta_max;
    double W1_min, W1_max, W2_min, W2_max;     // I1/zeta min, I1/zeta max, I2/eta min, I2/eta max
};

struct DWQB_Shear_Centre {
    double yM, zM, omega_min, omega_max, I_omega, I_omega_S, I_omega_z, I_omega_y, r_omega;
};

struct DWQB_Axes {
    double A, ys, zs, Sz, Sy, Iy0, Iz0, Iyz0, Iy, Iz, Iyz, alpha, I1, I2;
};

// Values record of a part (the published section values and those handed to other callers).
struct DWQB_Values {
    int32_t n_children, n_cells;
    double ymin, ymax, zmin, zmax;
    double dy_min, dy_max, dz_min, dz_max;
    double eta_min, eta_max, zeta_min, zeta_max;
    double b, h, b_eta, h_zeta;
    double t_min, t_max;
    double u_out, u_cell, u;
    double A, ys, zs, alpha, Iy0, Iz0, Iyz0, Iy, Iz, Iyz;
    double iy, iz, iyz;
    double Wy_max, Wy_min, Wz_max, Wz_min, Wy, Wz;  // absolute values; Wy, Wz the smaller
    double I1, I2, Ip, IM;
    double i1, i2, ip;
    double W1_max, W1_min, W2_max, W2_min, W1, W2;
    double yM, zM, dyM, dzM, etaM, zetaM;
    double I_omega_S, I_omega, iM_omega;
    double I_omega_z, I_omega_y, omega_min, omega_max, W_omega_min, W_omega_max, W_omega;
    double It, It_open, It_cell;
    double kyy, kzz, kyz, Ay, Az, k_eta, k_zeta, A_eta, A_zeta;
    double iM;
    double beta_zeta, beta_eta, r_omega;
};

// Whether the current section can be computed: 0 when it has walls, each of them of some length
// and thickness; else the status (also kept as the module's status).
int Check_DWQB_Walls(void);
// Runs the section-value computation on the current section; 0 on success, else the status.
// A builder other than the profile conversion also forgets the conversion's cached section
// (Reset_Profile_Section_Cache of the member sections) after its run.
int _Init_Result_Buffer(void);

// Rectangle moments of a wall of width t around the chord (y1, z1)-(y2, z2) about the origin:
// 12 times the integrals of z^2, y^2 and yz.
void Calc_DWQB_Rect_Moments(double y1, double z1, double y2, double z2, double t, double *izz12,
                            double *iyy12, double *iyz12);
// Moments of the piece of an axis from its start to the parameter x about the origin: area and the
// integrals of y, z, y^2, z^2, yz (the last three may be null).
void Calc_DWQB_Piece_Moments(const DWQB_Arc *arc, double x, double *area, double *sy,
                             double *sz, double *syy, double *szz, double *syz);
// Principal axes of a sums record {A, int y, int z, int y^2, int yz, int z^2} about the origin.
void Calc_DWQB_Axes(const double sums[6], DWQB_Axes *out);
// Principal angle and moments of a centroidal tensor (alpha within [-pi/4, pi/4], I1 the moment
// about the axis nearer to y).
void DWQB_Principal(double Iy, double Iz, double Iyz, double *alpha, double *I1, double *I2);
// Keeps an inertia tensor invertible: 1 when unchanged, 0 when its smaller principal value was
// raised to 1e-6 of the larger; k = 1/(Imax Imin).
int Regularise_DWQB_Tensor(double *Iy, double *Iz, double *Iyz, double *k);
// Moments, principal axes, moduli and Wagner integrals of the centre lines into the values.
void Calc_DWQB_Moments(void);
void Fill_DWQB_Values(const DWQB_Part *part, const DWQB_Properties *p, const DWQB_Shear_Centre *sc,
                      DWQB_Values *out);
void Publish_DWQB_Values(void);

// Callbacks over the result-buffer tree; any may be null.
struct DWQB_Walk_Table {
    int (*root_enter)(DWQB_Part *root, void *user);
    int (*part_enter)(DWQB_Part *part, void *user);
    int (*element)(DWQB_Line *line, int kind, void *user);
    int (*entry)(DWQB_Shear_Line *entry, void *user);
    int (*part_leave)(DWQB_Part *part, void *user);
    int (*root_leave)(DWQB_Part *root, void *user);
    void *root_user, *part_user, *element_user, *entry_user;
};
int Walk_DWQB_Part(const DWQB_Walk_Table *table, DWQB_Part *part);
int Walk_DWQB_Part_Tree(const DWQB_Walk_Table *table);
void Sum_DWQB_Part(DWQB_Part *part);
void Sum_DWQB_Part_Shear(DWQB_Part *part);
void Calc_DWQB_Properties(DWQB_Part *root, const double *sums, DWQB_Properties *out);
int Get_DWQB_Shear_Line_Position(int nummer, int *direction);
// Extremes of the five shear coefficients over all walls (n points per wall, 11 when n < 2).
int Get_DWQB_Extreme_Values(int mode, int n, double *min_out, double value, double *max_out,
                            int option);
// Element step of the extremes: the walk record is handed through the user datum.
int DWQB_Extreme_Step(DWQB_Line *line, int kind, void *walk);
// Outline walk for the extreme fibres of the properties step (fibre context of that step).
void Calc_DWQB_Extreme_Fibres(DWQB_Part *part, void *fibres);
// Root part of the last outline-mode run, or null.
DWQB_Part *Get_DWQB_Root_Part(void);

// Cell systems.
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line *cell, int side_flags);
// Cell buffer: count; the table copied into cells and side_flags (room for the count each, or
// null), the matrix and the three right-hand sides, the capacity in cells.
int Get_DWQB_Cells_Buffer(DWQB_Line **cells, int *side_flags, double **matrix, double **rhs,
                          int *capacity);
void Set_DWQB_Cells_Count(int ncells);
// Callbacks of the cell collection: per cell start and end (cell = the wall whose outline is the
// cell's boundary, with the side flags), and per wall of the cell.
struct DWQB_Cell_Walk {
    int (*cell_start)(DWQB_Line *cell, int side_flags, void *user);
    int (*wall)(DWQB_Line *wall, DWQB_Line *cell, int side_flags, void *user2);
    int (*cell_end)(DWQB_Line *cell, int side_flags, void *user);
    void *user, *user2;
};
int Collect_DWQB_Cells(DWQB_Part *part, const DWQB_Cell_Walk *walk);
int Visit_DWQB_Cell(DWQB_Part *part, DWQB_Line *cell, int side_flags, const DWQB_Cell_Walk *walk);
// End callback that appends the cell to the cell buffer.
int Collect_DWQB_Cell_End(DWQB_Line *cell, int side_flags, void *user);
// Index of the cell of a wall side in the cell buffer, or -1.
int Find_DWQB_Cell_Index(const DWQB_Line *outline, int side_flags);
// Per-wall steps of the cell systems (element callbacks of Walk_DWQB_Part; each returns 1).
int Assemble_DWQB_Cell_Wall(DWQB_Line *wall, int kind, void *user);
int Distribute_DWQB_Cell_Wall(DWQB_Line *wall, int kind, void *user);
int Assemble_DWQB_Cell_Wall_1(DWQB_Line *wall, int kind, void *user);
int Distribute_DWQB_Cell_Wall_1(DWQB_Line *wall, int kind, void *user);
// user: the factor (double*).
int Scale_DWQB_Torsion_Flow(DWQB_Line *wall, int kind, void *user);
// Makes the warping values of the part's walls continuous over its nodes.
void _Calc_Part_Warping(DWQB_Part *part);
// Walk along a chain of directed cell edges: the next wall and its sign (+1 when its anf is the
// edge's start); with cell >= 0 only walls that also lie in that cell's chain.
DWQB_Line *Next_DWQB_Chain_Wall(DWQB_Cell_Edge **cursor, int cell, int *sign);
// Gaussian elimination without pivoting; rows with a zero diagonal are skipped (solution 0).
// rhs holds ncols columns of n values, overwritten by the solutions.
void Solve_DWQB_System(double *m, int n, double *rhs, int ncols);
void Solve_DWQB_System_1(double *m, int n, double *rhs);
// Centre-line warping ordinates and constants; cell_flow holds one torsion flow per cell.
void Calc_DWQB_Warping(const double *cell_flow, int n_cells, double A, double ys, double zs,
                       double It, int flags);
// The next start of a shear-chain walk: a node with mark 1, else a cell cut (with its wall).
DWQB_Node *Next_DWQB_Walk_Start(DWQB_Line **cut);
// Entries of the last cell search (the breadth-first tree).
DWQB_Cell_Node *Get_DWQB_Cell_Nodes(int *count);

// Plastic section values and plate chains.
void Calc_DWQB_Plastic(double A, double y0, double z0);
int Calc_DWQB_Plate_Chains(int outline, int wide);
DWQB_Line *Find_DWQB_Continuation(DWQB_Line *first, DWQB_Line *added, DWQB_Node *node);

// Steps completed by the outline mode and the member sections (the flow walks answer 0 when a
// cell system found no room).
int Calc_DWQB_Shear_Flows(void);
int Calc_DWQB_Warping_Flows(void);
int Calc_DWQB_Warping_Sums(void);

// Outline-mode flows, warping and shear centre.
// omega of the wall at s about the origin (swept area, start value, closed-cell term).
double Get_DWQB_Omega(DWQB_Line *line, double s);
// out: omega, pole y, pole z, warping shear flow, 1/t at s. normalised: about the shear centre
// divided by I_omega and the flow per thickness; else about (y0, z0) shifted by the centroid
// (mode 1) or the shear centre (mode 2). Returns 1.
int Get_DWQB_Outline_Stress_Point(DWQB_Line *line, int mode, double *out, double s, double y0,
                                  double z0, int normalised);
// Shear-centre record of a sums record.
void Calc_DWQB_Shear_Centre(const double *sums, DWQB_Shear_Centre *out);
// Integrals [28] ... [34] of omega over one wall (dA = t ds, y and z on the axis).
void Calc_DWQB_Wall_Warping_Sums(DWQB_Line *line, double out[7]);
// Shear-centre record of the last outline-mode run, or null.
const DWQB_Shear_Centre *Get_DWQB_Shear_Centre(void);

// Stress coefficients.
// Flow through fa (s = -1), fe (s = 1) and the straight line plus c[k] at s = -0.6, -0.2, 0.2, 0.6.
double Interp_DWQB_Flow(double fa, double fe, const double c[4], double s);
// Shear coefficients at s: V1 and V2 flows (turned by the angle, plus alpha for kind 1), the cell
// torsion term, the open-section torsion term, 1/t; per thickness: stresses instead of flows.
int Get_DWQB_Shear_Coeffs(DWQB_Line *line, int angle_kind, double s, double angle,
                          int per_thickness, double out[5]);

// ---------------------------------------------------------------------------------------------
// Stress coefficients and stress points

// Bits of DWQB_Stress_Point::sp_flags: parts left out.
enum : int32_t { DWQB_SP_NO_NORMAL = 1, DWQB_SP_NO_SHEAR = 2, DWQB_SP_NO_WARPING = 4 };

// All stress coefficients of one point of one wall. Coordinate types: 0 reference coordinates,
// 1 relative to the centroid, 2 relative to the shear centre; angle kinds: 0 from the y axis,
// 1 from the principal axis (alpha is added).
struct DWQB_Stress_Point {
    int32_t sp_flags, sp_line;
    double sp_y, sp_z;
    double sp_s, sp_q;
    int32_t sp_axes_type, sp_angle_kind, sp_warp_type;
    double sp_ref_y, sp_ref_z, sp_angle, sp_warp_y, sp_warp_z;
    double sp_ref_y0, sp_ref_z0, sp_warp_y0, sp_warp_z0;
    double sp_t, sp_inv_t;
    double sp_omega;
    double sp_cN, sp_cM1, sp_cM2;
    double sp_cV1, sp_cV2, sp_cMt;
    double sp_cB, sp_cMw;
};

int Get_DWQB_Ref_Point(int type, double y, double z, double *y0, double *z0);
int Get_DWQB_Abs_Angle(int kind, double angle, double *out);
// 1/A, zeta/I1, -eta/I2 of a point in reference coordinates.
void Get_DWQB_Normal_Coeffs(double y, double z, double out[3]);
// cN, cM1, cM2 with the moment reference point (yr, zr) of the coordinate type and the moment
// axes of the angle kind and angle.
void Get_DWQB_Normal_Coeffs_Ref(double y, double z, int type, double yr, double zr, int kind,
                                double angle, double out[3]);
int Get_DWQB_Shear_Flow_Coeffs(DWQB_Line *line, double s, int kind, double angle, double out[5]);
int Get_DWQB_Shear_Stress_Coeffs(DWQB_Line *line, double s, int kind, double angle, double out[5]);
int Get_DWQB_Shear_Flow_Extremes(int kind, double angle, int n, double min[5], double max[5]);
int Get_DWQB_Shear_Stress_Extremes(int kind, double angle, int n, double min[5], double max[5]);
int Get_DWQB_Warping_Coeffs(DWQB_Line *line, double s, int type, double y0, double z0,
                            double out[5]);
int Get_DWQB_Warping_Coeffs_Normalised(DWQB_Line *line, double s, double out[5]);
int Get_DWQB_Warping_Flow_Extremes(int type, double y0, double z0, int n, double min[5],
                                   double max[5]);
int Get_DWQB_Warping_Stress_Extremes(int type, double y0, double z0, int n, double min[5],
                                     double max[5]);
// Element step of the warping extremes (walk record through the user datum).
int Get_DWQB_Outline_Extremes(DWQB_Line *line, int kind, void *walk);
int Get_DWQB_Normal_Coeff_Extremes(int type, double yr, double zr, int kind, double angle,
                                   double min[3], double max[3]);
void Get_DWQB_Arc_Axis_Point(const DWQB_Arc *arc, double *y, double *z, double s);
// Boundary of the part of the wall's outline region with along-parameter at most x, edge by
// edge, to fn; 0 when fn refused in a straight piece or for a null wall.
int Walk_DWQB_Line_Region(DWQB_Line *line, double x, DWQB_Piece_Fn fn, void *user);
int Calc_DWQB_Stress_Point(int nummer, double y, double z, int sp_flags, int axes_type,
                           double ref_y, double ref_z, int angle_kind, double angle, int warp_type,
                           double warp_y, double warp_z, DWQB_Stress_Point *out);
// forces: N, M1, M2, V1, V2, Mt, B, Mw; out: sigma, tau, sigma_v.
int Calc_DWQB_Stresses(const DWQB_Stress_Point *sp, const double forces[8], double out[3]);

// ---------------------------------------------------------------------------------------------
// Member stress-point table: 11 points along every saved wall (row) and three across it (axis,
// left face, right face) with their coordinates and stress coefficients for unit forces. Point
// index = row * 33 + point * 3 + position; the flow arrays are indexed by row * 11 + point.

enum { DWQB_TABLE_ROWS = DWQB_SAVED_MAX, DWQB_TABLE_POINTS = DWQB_SAVED_MAX * 33 };

struct DWQB_Stress_Table {
    int32_t kind;                       // written by the profile conversion
    int32_t n_rows, n_points, n_values;
    int32_t row_class[DWQB_TABLE_ROWS]; // 0/1 outstand free at start/end, 2 internal, -2 none
    int32_t unused[2];
    int32_t row_points[DWQB_TABLE_ROWS][2];
    double alpha, ys, zs, yM, zM;
    double ct[DWQB_TABLE_ROWS];
    double frac[DWQB_TABLE_ROWS][2];
    double row_tq[DWQB_TABLE_ROWS];
    double row_omega_anf[DWQB_TABLE_ROWS], row_omega_end[DWQB_TABLE_ROWS];
    double py[DWQB_TABLE_POINTS], pz[DWQB_TABLE_POINTS];
    double p_omega[DWQB_TABLE_POINTS], p_t[DWQB_TABLE_POINTS];
    double q_flow[3][DWQB_SAVED_MAX * 11];
    double s_N[DWQB_TABLE_POINTS], s_M1[DWQB_TABLE_POINTS], s_M2[DWQB_TABLE_POINTS];
    double s_B[DWQB_TABLE_POINTS];
    double t_V1[DWQB_TABLE_POINTS], t_V2[DWQB_TABLE_POINTS], t_T[DWQB_TABLE_POINTS];
    double t_W[DWQB_TABLE_POINTS];
    double cos_alpha, sin_alpha;
};

extern DWQB_Stress_Table DWQB_Current_Stress_Table;

// 0 on success or without rows; 10 when a saved line number names no wall.
int Fill_DWQB_Stress_Table(void);
// Plate-chain data of every row; 0 on success or without rows; 11 when a wall is missing.
int Fill_DWQB_Plate_Rows(void);

// ---------------------------------------------------------------------------------------------
// Per-wall values of the outline mode and their sorted list for the plastic analysis

struct DWQB_Line_Values {
    int32_t nummer, kenn;
    double ys_w, zs_w;   // centroid of the wall's outline region (sub-record: of its axis piece)
    double dir;          // direction angle (sub-record: tangent at its middle)
    double shear[6];     // sums [35] ... [40]: q_y dy, q_z dy, q_y dz, q_z dz, two warping-flow
    double it_share;     // the wall's open torsion term / the section's torsion constant
    double qc_y, qc_z;   // closed-cell torsion flow times L cos, L sin of the direction
    double A_w, inv_A1, inv_A2;
    double k_t;
    double omega_w;      // mean omega about the shear centre
    double t_w, L;
    struct DWQB_Line_Value_Subs *sub; // sub-records of an arc wall, or null
};

// Block of sub-records: the header, then count records.
struct DWQB_Line_Value_Subs {
    DWQB_Line_Values *first;
    int32_t count, capacity;
};

// Totals of a value list about its pole.
enum {
    DWQB_TOT_QY_DY, DWQB_TOT_QZ_DY, DWQB_TOT_QY_DZ, DWQB_TOT_QZ_DZ, DWQB_TOT_M_Y, DWQB_TOT_M_Z,
    DWQB_TOT_W_Y, DWQB_TOT_W_Z, DWQB_TOT_M_W, DWQB_TOT_QC_Y, DWQB_TOT_QC_Z, DWQB_TOT_M_T,
    DWQB_N_TOTALS = 16,
};

struct DWQB_Line_Value_List {
    DWQB_Line_Values *items;
    int32_t count, capacity;
    int32_t n_cells;
    double yP, zP;
    double totals[DWQB_N_TOTALS];
};

void Calc_DWQB_Fillet_Torsion(DWQB_Line *line, double *it_fillet);
int Fill_DWQB_Line_Values(DWQB_Line *line, DWQB_Line_Values *rec);
int Init_DWQB_Line_Values(DWQB_Line *line, DWQB_Line_Values *rec);
// Entry callback of Walk_DWQB_Part_Tree; user: DWQB_Line_Value_Fill.
struct DWQB_Line_Value_Fill {
    DWQB_Line_Values *records;
    int next, capacity;
};
int Add_DWQB_Line_Values(DWQB_Shear_Line *entry, void *fill);
void Sum_DWQB_Line_Values(DWQB_Line_Value_List *list, double *weight, const DWQB_Line_Values *rec,
                          double yP, double zP);
void Shift_DWQB_Line_Values(DWQB_Line_Values *rec, double a, double b, double c, double d);
int Build_DWQB_Line_Value_List(DWQB_Line_Value_List **list, int min_capacity);
int Sort_DWQB_Line_Value_List(DWQB_Line_Value_List *list);
void Free_DWQB_Line_Value_List(DWQB_Line_Value_List *list);
void Free_DWQB_Line_Value_Subs(DWQB_Line_Values *rec);

// Test support: empties the module state (lists, free lists, caches, slots, switches of the
// model) as at program start; the records of the free lists are kept.
void Reset_DWQB_Module_For_Tests(void);

// ---------------------------------------------------------------------------------------------
// Cross-section masks of the section (nonlinear analysis)

struct XMasque_Params;
struct XMasque_Group;
struct DWQB_Masque_Build;

// Builds the mask of the current outline-mode section: every wall an area group on its own line
// "DWQB" with a fitted warping plane. Without a law block the mask goes into the section-mask slot
// with the default steel law, with one into the second slot. 1 on success, 0 on failure (the
// slot's failure flag is then set).
int Make_DWQB_Masque(const XMasque_Params *block);
// Part-enter callback of a mask walk: counts the mask and creates the next empty mask of the
// build (numbered by the count); 1 when it exists.
int Start_DWQB_Masque_Walk(DWQB_Part *part, void *context);
// Shear-line entry callback of the build (context: the build record); 0 stops the build.
int Add_DWQB_Wall_To_Masque(DWQB_Shear_Line *entry, void *context);
// Makes the fitted planes of a freshly built mask free of mean and first moments over the root
// part and scales them to the wall warping. Returns 1.
int Adjust_DWQB_Masque_Planes(DWQB_Part *root, DWQB_Masque_Build *context);
// Second mask with the bilinear law of five values (strength, modulus in the caller's unit, limit
// strain, hardening ratio, option value); built on demand and cached for the same values.
XMasque *Get_Bilinear_Masque(const double *params);
// The second mask when masks are offered and its build did not fail, else null (never builds).
XMasque *Get_Current_DWQB_Masque(void);
// The section's own mask (built with the default law on demand), or null.
XMasque *Get_DWQB_Section_Masque(void);
// First group of the mask with the number, or null.
XMasque_Group *Find_Masque_Element(XMasque *mask, int nummer);
// Test support: forgets the default law block and the cached law values.
void Reset_DWQB_Masque_Defaults_For_Tests(void);

// Capacity of the section's own mask for one bending direction and evaluation.
struct DWQB_Capacity {
    double y0, z0, angle;     // reference point (cm) and angle of the bending axis
    double capacity;          // load factor of the load σu ×1e6 (plastic modulus, cm³); -1 unbuilt
    double y_cross, z_cross;  // where the zero-strain line crosses y = y0 or z = z0 (cm)
    double theta;             // angle of the zero-strain line to the bending axis
    double ratio_mz, ratio_b; // Mz ×1e6/σu and B ×1e8/σu of the ultimate state
    double kappa, scale;      // of the ultimate strain state
};
// Eight records: bending angles 0, π/2, α, α + π/2 with a given start (1-4), then without (5-8).
// 1 when computed, 0 when masks are not offered or the section's mask cannot be built.
int Calc_DWQB_Capacities(DWQB_Capacity records[8]);
// Both evaluations of one direction about (y0, z0) cm at the angle; su the law's ultimate stress.
int Calc_DWQB_Capacity_Direction(XMasque *mask, DWQB_Capacity records[2], double su, double y0,
                                 double z0, double angle);
