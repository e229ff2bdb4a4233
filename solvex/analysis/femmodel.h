// The analysis model of solvex.
//
// One process-wide FEM_MODEL holds everything the analysis works on: the net read from <base>.net
// (nodes and triangles), the input tables read from <base>.inp, the boundary elements generated
// along the input lines (line supports, beams, chains, line springs, line-load edges), the
// analysis dimensions and the memory account. Every allocation of the analysis goes through
// FEM_Alloc, which books it; a block is returned early only with FEM_Free, and Reset_FEM_Model
// returns all blocks of the previous model. A run of the program keeps its model to the end.
//
// Lists are singly linked in creation order. Load cases are numbered from 1 as in the input file;
// node equation numbers (the renumbering's result) run from 0.
#pragma once

#include "solvex/runtime/limits.h"

#include <cstddef>
#include <string>

struct FEM_TRIANGLE;

// One net node, in net order.
struct FEM_NODE {
    int number = 0;            // node number of the net
    int level = 0;             // renumbering level (0 = none yet)
    int equation = -1;         // new node number from 0; -1 before numbering
    int profile_width = 0;     // largest (neighbour's new number - own new number), at least 0
    int n_triangles = 0;       // triangles in the triangle table
    int triangle_capacity = 0; // size of the triangle table (8 at start, grows by 4)
    int block_state = 0;       // solver: 0 no rows, 1 assembling, 2 eliminated, 3 spilled
    int row_length = 0;        // solver: length of the first freedom's band row
    int area_of_last_triangle = 0;
    int point = 0;             // input point the node lies on (0 = none)
    int line = 0;              // input line the node lies on (0 = none)
    int area = 0;              // area the node lies in (0 = none)
    int duplicated_node = 0;   // split-line copy: number of the node it doubles (0 = none)
    int owner_kind = 0;        // owner record of the net file (0..5)
    long long spill_offset = 0;  // solver: offset of the rows in the spill file
    double x = 0.0, y = 0.0;
    double t = 0.0;            // parameter along its line, 0..1
    double **band_rows = nullptr;  // solver: per freedom the node's band row
    // solver: per freedom the sum of the diagonal stiffnesses assembled on it in this pass, the
    // scale its pivot is judged against
    double assembled_diagonal[3] = {0.0, 0.0, 0.0};
    double **freedoms = nullptr;   // solver: per freedom the values of all load cases
    double *results = nullptr;     // per load case the node's result values
    FEM_TRIANGLE **triangles = nullptr;
    FEM_NODE *duplicate = nullptr;  // the node that doubles this one along a DUPLINE
    FEM_NODE *next = nullptr;
};

struct FEM_TRIANGLE {
    int number = 0;
    int flag = 0;               // element passes: assembled mark
    int area = 0;
    int material = -1;          // work fields of the solver: material index (-1 unresolved),
    double *matrix = nullptr;   // packed matrix,
    double *loads = nullptr;    // load vectors of all load cases
    double e1 = 0.0, e2 = 0.0, crack_angle = 0.0;  // crack state
    FEM_NODE *node[3] = {nullptr, nullptr, nullptr};
    FEM_TRIANGLE *next = nullptr;
};

// ---- input tables (file order) ----

struct FEM_CHAIN_ENTRY {
    FEM_NODE *node;
    double t;  // parameter along the line
};

struct FEM_LINE {
    int id, start, end;
    double sag;                   // arc height over chord, 0 = straight
    int n_chain;                  // interior nodes + 2
    FEM_CHAIN_ENTRY *chain;       // net nodes along the line, start to end
    double radius;                // arc radius, 0 for a straight line
};

struct FEM_MATERIAL {
    int id, kind;
    double v[9];      // E, nu, t0, t gradient in x and y, four further values
    double extra[5];  // kind 1: E2, G, angle (rad); kind 2: shear value; kind 3: E2, G, angle, s1, s2
};

struct FEM_LINESUPPORT { int line, flag; double c[6]; };
struct FEM_POINTSUPPORT { int point; double c[6]; };
struct FEM_SLANTSUPPORT { int point; double angle; double c[6]; };  // angle in degrees
struct FEM_BEAMJOINT { int id; double start[3], end[3]; };
struct FEM_BEAM { int line; double s[6], e[6]; int joint; };
struct FEM_CHAIN { int line; double v[2]; };
struct FEM_SPRINGLINE { int line; double c[6]; };
struct FEM_SPRINGBEAM { int line; double s[6], e[6]; int joint; double c[6]; };
struct FEM_AREALOAD { int lc, area; double v[9]; };  // (c0, cx, cy) for x, y and z
struct FEM_LINELOAD { int lc, line, flag; double s[6], e[6]; };
struct FEM_POINTLOAD { int lc, point; double v[6]; };

struct FEM_RING_ENTRY {
    FEM_NODE *node;
    double ex, ey;   // unit vector from the hole centre
    double weight;   // distance of the previous and the next ring node
};

struct FEM_SCREWHOLE {
    int id;
    double xc, yc;
    int n_lines;
    int *line_ids;
    FEM_LINE **lines;
    int n_ring;
    FEM_RING_ENTRY *ring;
};

struct FEM_BEARING_ENTRY {
    FEM_NODE *node;
    double fx, fy, m;
};

struct FEM_HOLEBEARING {
    int lc, hole_id;
    double fx, fy;
    FEM_SCREWHOLE *hole;
    int n_entries;
    FEM_BEARING_ENTRY *entries;
};

struct FEM_ELEMENTMATERIAL {
    int triangle, kind;
    double v[10];  // E, nu, t, four further values, then the three kind-1 extras (angle in rad)
    FEM_ELEMENTMATERIAL *next;
};

struct FEM_ELEMENTLOAD {
    int triangle, lc, type;
    double v[15];
    FEM_ELEMENTLOAD *next;
};

// Values of each element-load type, indexed by type (0 unused).
extern const int FEM_ELEMENTLOAD_VALUES[8];

// ---- generated elements ----

struct FEM_LINESUPPORT_ELEMENT {
    int flag;
    int kind;  // the LINESUPPORT record's integer (0)
    int line;
    double k[3];
    double *matrix;
    double *results;
    FEM_NODE *a, *b;
    FEM_LINESUPPORT_ELEMENT *next;
};

struct FEM_BEAM_ELEMENT {
    int flag, line, joint;
    double v[6];
    double *matrix;
    double *results;
    FEM_NODE *a, *b;
    FEM_BEAM_ELEMENT *next;
};

struct FEM_CHAIN_ELEMENT {
    int flag, line;
    double v[2];
    double length;
    double *matrix;
    double *force;
    FEM_NODE *a, *b;
    FEM_CHAIN_ELEMENT *next;
};

struct FEM_SPRING_ELEMENT {
    int flag, line;
    double c[6];
    double *matrix;
    double *results;
    FEM_NODE *a, *b, *a2, *b2;  // first side a, b; partners a2 of a, b2 of b
    FEM_SPRING_ELEMENT *next;
};

struct FEM_LINELOAD_EDGE {
    int lc, flag;
    int direction;  // the record's integer: 1 = x, y values along and across the line
    double s[6], e[6];
    FEM_NODE *a, *b;
    FEM_LINELOAD_EDGE *next;
};

template <class T>
struct FEM_LIST {
    T *head = nullptr;
    T *tail = nullptr;
    int count = 0;
    void append(T *item)
    {
        item->next = nullptr;
        if (tail) tail->next = item; else head = item;
        tail = item;
        ++count;
    }
};

struct FEM_MODEL {
    // settings (input reader)
    int n_loadcases = 0;          // load cases solved (1 in crack mode)
    int system = 0;               // 0, 1 plate; 2 wall
    int plate_theory = 0;
    int equilibrium_stress_mode = 0;
    int calc_mode = 0;            // 1 = crack mode
    bool newton_millimetre = false;  // UNITS 1: forces in N, lengths in mm (else kN and m)
    int iteration_limit = 0;
    double crack_param[3] = {0.2, 650.0, 0.0001};  // reduction factor, tensile limit, minimum ratio

    // analysis dimensions
    int freedoms = 3;             // freedoms per node
    int packed_triangle = 45, packed_line = 21, packed_spring = 78;
    int node_results = 5;         // result values per node and load case
    int linesupport_values = 6;   // values per line-support element and load case
    double *summary = nullptr;    // per load case: applied x, y, z, reactions x, y, z, gross amounts

    // net
    int n_nodes = 0;
    FEM_NODE *nodes = nullptr;    // head of the node list (the block of n_nodes records)
    int n_triangles = 0;
    FEM_TRIANGLE *triangles = nullptr;

    // input tables
    int n_lines = 0;            FEM_LINE *lines = nullptr;
    int n_materials = 0;        FEM_MATERIAL *materials = nullptr;
    int n_linesupports = 0;     FEM_LINESUPPORT *linesupports = nullptr;
    int n_pointsupports = 0;    FEM_POINTSUPPORT *pointsupports = nullptr;
    int n_slantsupports = 0;    FEM_SLANTSUPPORT *slantsupports = nullptr;
    int n_beamjoints = 0;       FEM_BEAMJOINT *beamjoints = nullptr;
    int n_beams = 0;            FEM_BEAM *beams = nullptr;
    int n_chains = 0;           FEM_CHAIN *chains = nullptr;
    int n_springlines = 0;      FEM_SPRINGLINE *springlines = nullptr;
    int n_springbeams = 0;      FEM_SPRINGBEAM *springbeams = nullptr;
    int n_arealoads = 0;        FEM_AREALOAD *arealoads = nullptr;
    int n_lineloads = 0;        FEM_LINELOAD *lineloads = nullptr;
    int n_pointloads = 0;       FEM_POINTLOAD *pointloads = nullptr;
    int n_screwholes = 0;       FEM_SCREWHOLE *screwholes = nullptr;
    int n_holebearings = 0;     FEM_HOLEBEARING *holebearings = nullptr;
    FEM_LIST<FEM_ELEMENTMATERIAL> elementmaterials;
    FEM_LIST<FEM_ELEMENTLOAD> elementloads;

    // generated elements
    FEM_LIST<FEM_LINESUPPORT_ELEMENT> linesupport_elements;
    FEM_LIST<FEM_BEAM_ELEMENT> beam_elements;
    FEM_LIST<FEM_CHAIN_ELEMENT> chain_elements;
    FEM_LIST<FEM_SPRING_ELEMENT> spring_elements;
    FEM_LIST<FEM_LINELOAD_EDGE> lineload_edges;

    // cursors of the element passes
    FEM_ELEMENTLOAD *elementload_cursor = nullptr;
    FEM_SPRING_ELEMENT *spring_cursor = nullptr;

    // renumbering
    FEM_NODE **level_current = nullptr, **level_next = nullptr;
    FEM_NODE **equation_index = nullptr;  // entry n: the node with equation number n
    int largest_level_width = 0;
    int next_free_number = 0;
    FEM_NODE *last_reached = nullptr;
    int base_number = 0;
    int renumber_attempts = 0;            // attempts made by the last Optimize_Bandwidth

    // memory account
    long long booked = 0;
    long long peak_booked = 0;
    long long memory_limit = solvexrt::MEMORY_LIMIT;  // FEM_MEMORY_LIMIT; lowered only by tests
};

extern FEM_MODEL fem_model;

// Console diagnostics of the analysis stages; 0, set by nothing.
extern int fem_debug;

// <base>.net, formed by main; <base>.inp and <base>.fem are derived from it.
extern std::string fem_net_file_name;
// fem_net_file_name with its last four characters replaced by ending (".inp", ".fem").
std::string FEM_File_Name(const char *ending);

// Empties the model (a fresh start for the next run inside one process, as the tests do) and
// returns every block of the memory account; no pointer into the previous model stays valid.
void Reset_FEM_Model();

// ---- memory account ----

constexpr long long FEM_MEMORY_LIMIT = solvexrt::MEMORY_LIMIT;  // 640 MiB

// size > 0: allocates size zeroed bytes and books them (a failed allocation ends the process
// with "Speicher nicht ausreichend!" and solvexrt::EXIT_RUN_FAILED); when the booked total would pass the limit the spill hook runs first.
// size <= 0: books size (a negative size books a release) and returns null.
void *FEM_Alloc(long long size);
// Returns a block of FEM_Alloc (null is ignored) and books the release of its size in bytes. A
// block of FEM_Alloc must never be given to free().
void FEM_Free(void *block, long long size);
long long FEM_Memory_Left();
// Lowers (or restores) the limit of the memory account. Only tests use it: the program always
// runs with FEM_MEMORY_LIMIT.
void Set_FEM_Memory_Limit(long long bytes);
void Print_FEM_Memory();
// The out-of-core store that frees memory when the limit would be passed.
void Set_FEM_Spill_Hook(void (*hook)());

// ---- lookups (load cases from 1) ----

// The three of six values (x, y, z, about x, about y, about z) that the system uses: the plate
// components 3, 4, 5, the wall components 1, 2, 6.
void Pick_System_Values(const double c[6], double out[3]);

int Find_Material_Index(int id);
// kind, E, nu, thickness at (x, y), values 6 to 9 -> out[0..6]
int Get_Material_Values(int index, double x, double y, int *kind, double out[7]);
int Get_Material_Extra3(int index, double out[3]);
int Get_Material_Extra1(int index, double *out);
int Get_Material_Extra5(int index, double out[5]);
int Get_PointSupport(int point, double k[3]);
int Get_PointSupport_Swapped(int point, double k[3]);
int Get_SlantSupport(int point, double *angle, double k[3]);
// The quantities a slanted support holds, along its own axes, from a node's three freedoms:
// q = t u. The support's x axis is the panel's x turned by `angle` degrees towards its y, as the
// drawing turns the support's symbol. Wall: q = (displacement along the support's x, along its
// y, rotation), held by the springs 1, 2, 6. Plate (freedoms w, dw/dx, dw/dy): q = (w, rotation
// about the support's x, rotation about its y), held by the springs 3, 4, 5. The analysis adds
// the springs as t^T diag(k) t and reads the reactions back as -k q, so both use this one turn.
void Slant_Transform(double angle, double t[3][3]);
int Get_BeamJoint(int id, int end, double f[3]);
// plate: load[0] = z load at (x, y); wall: load[0], load[1] = x and y load.
int Get_AreaLoad(int lc, int area, double x, double y, double load[2]);
int Get_PointLoad(int lc, int point, double v[3]);
int Get_HoleBearing_Load(int lc, const FEM_NODE *node, double v[3]);
int Get_ElementMaterial(int triangle, int *kind, double v[10]);
void Rewind_ElementLoads();
int Next_ElementLoad(int triangle, int *lc, double v[15]);

FEM_LINESUPPORT_ELEMENT *Find_LineSupport_Element_At_Node(const FEM_NODE *node);
FEM_BEAM_ELEMENT *Find_Beam_Element_At_Node(const FEM_NODE *node);
FEM_CHAIN_ELEMENT *Find_Chain_Element_At_Node(const FEM_NODE *node);
FEM_LINELOAD_EDGE *Find_LineLoad_Edge_At_Node(const FEM_NODE *node);
FEM_SPRING_ELEMENT *Find_Spring_Element_At_Node(const FEM_NODE *node);
// From the list head (restart 1) or the cursor: the next spring element with node among its four
// nodes; 1 and its nodes, or 0 with the cursor cleared.
int Next_Spring_Element_At_Node(int restart, const FEM_NODE *node, FEM_NODE *out[4]);

// ---- renumbering ----

// Numbers every node reachable from start level by level; returns the profile (sum of widths).
int Number_From_Start_Node(FEM_NODE *start);
// Chooses the start node with the smallest profile and builds the equation-number index.
// Returns 0 (after one console line) when the net does not reach every node.
int Optimize_Bandwidth();
// Adds a packed line-element matrix into the band rows. kind: 1 line support, 2 beam, 3 spring,
// other values chain.
void Add_Line_Element_Matrix(int kind, void *element);

// Analysis dimensions for the system kind (freedoms, results, summary array, element descriptors).
void Init_Solver_Dimensions();
