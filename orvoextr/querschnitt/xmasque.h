// Cross-section masks of the nonlinear section analysis.
//
// A mask describes a cross section by numbered nodes, straight or arc edges, stress-strain lines
// of its materials and groups that carry material (points with areas, areas bounded by edges,
// circles, strips of thin walls). Strains are in mm/m, stresses in kN/m2, angles in radians;
// coordinates are in the unit the builder chose (thin-walled sections enter with the factor 0.01).
//
// Every record starts with an XMasque_Header. Records are created zeroed with KVTCalloc, carry a
// reference count (how many pointers of other records point at them; list membership does not
// count) and are freed with their mask. All operations return 1 for success and 0 (or NULL) for
// failure and accept NULL arguments.
//
// This header also holds the text format and the readable German dumps, the preparation of a mask
// (axis, strain limits, piecewise laws, initial-plane scan, strain extremes) and the builder of
// the piecewise stress-strain laws. The law evaluation is in xmlaw.h.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kvtlib/ptrarr.h"

// "No limit": the largest single-precision value, as a double.
#define XMASQUE_NO_LIMIT 3.4028234663852886e38

// Maximum number of pieces of a piecewise law.
#define XMASQUE_MAX_SEGMENTS 10

// Mask state flags.
enum {
    XMASQUE_NODES_VALID = 0x1,
    XMASQUE_LIMITS_VALID = 0x2,
    XMASQUE_LAWS_VALID = 0x4,
    XMASQUE_HULL_VALID = 0x800,
    XMASQUE_KEEP = 0x1000,
    XMASQUE_HAS_PRESTRAIN = 0x2000,
    XMASQUE_HULL_PRESTRAIN = 0x4000,
    XMASQUE_LIMIT_SWITCH = 0x8000,
    XMASQUE_PLANES_SCANNED = 0x10000,
    XMASQUE_HAS_PLANES = 0x20000,
    XMASQUE_CLEARABLE = 0x10007
};

// Line flags: typ in bits 0-13, extern, law code in bits 24-31; the two file-only bits.
enum {
    XMASQUE_LINE_TYP_MASK = 0x3FFF,
    XMASQUE_LINE_EXTERN = 0x8000,
    XMASQUE_LINE_FILE_COUNT = 0x400000,
    XMASQUE_LINE_FILE_REF = 0x800000
};
#define XMASQUE_LINE_FKT(flags) ((int)(((uint32_t)(flags) >> 24) & 0xFF))

// Switch of the process-wide switches word: initial strain planes are in effect.
#define XMASQUE_SWITCH_PLANES 0x10000u
// Active bit of a plane's pflags.
#define XMASQUE_PLANE_ACTIVE 0x10000u

// Constant kind descriptor: display name, file keyword, kind code.
struct XMasque_Kind {
    const char *name;
    const char *keyword;
    int code;
};
extern const XMasque_Kind XMasque_Kind_Line;  // "Spannungsdehnungslinie", "M", 0
extern const XMasque_Kind XMasque_Kind_Node;  // "Querschnittsknoten", "N", 1
extern const XMasque_Kind XMasque_Kind_Edge;  // "Querschnittskante", "E", 2
extern const XMasque_Kind XMasque_Kind_Group; // "Querschnittsgruppe", "G", 3
extern const XMasque_Kind XMasque_Kind_Mask;  // "Querschnitt", "Q", 4

struct XMasque_Header {
    const XMasque_Kind *kind;
    int32_t nummer;  // external number given by the creator
    int32_t element; // internal number, unique within one mask; 0 until inserted
    int32_t refs;    // pointers of other records to this one
};

struct XMasque_Axis {
    double y0, z0, angle;
};

// Strain limits: least and greatest strain of the compression-kind lines, of the symmetric-kind
// lines, and five work reals that the preparation resets.
struct XMasque_Limits {
    double comp_lo, comp_hi, sym_lo, sym_hi;
    double work[5];
};

struct XMasque_Options {
    int32_t flags;
    double value;
};

// Mask option flags read by the law builder and the integration.
enum {
    XMASQUE_OPT_STIFFNESS = 0x1,      // added linear stiffness beyond the strain limits
    XMASQUE_OPT_NO_STIFF_COMP = 0x2,  // ... not for compression-kind lines
    XMASQUE_OPT_NO_STIFF_SYM = 0x4,   // ... not for symmetric-kind lines
    XMASQUE_OPT_NO_PRESTRAIN = 0x1000,
    XMASQUE_OPT_PLANES = 0x2000
};

// Strain state of a section: eps0 + kappa·(y·cos phi + z·sin phi), scale on the initial planes.
struct XMasque_Strain {
    double phi, eps0, kappa, scale;
};

// Cartesian strain plane e0 + ky·y + kz·z.
struct XMasque_Plane {
    double e0, ky, kz;
    uint32_t pflags;
    uint32_t spare;
};

// One piece of a piecewise law: stress sigma0 + amplitude·f((eps - eps_ref)·inv_width, shape)
// for the strains above the previous piece's eps_hi up to its own.
struct XMasque_Segment {
    double eps_ref, eps_hi, jump, kink, sigma0, amplitude, inv_width, shape;
    int32_t kind; // -1 none, 0 constant, 1 linear, 2 parabola, 3 power, 4 rational,
                  // 5 cubic-rational, 6 circular
};

struct XMasque_Law {
    XMasque_Strain work_strain;
    XMasque_Strain prestrain;
    int32_t n_segments;
    int32_t spare;
    XMasque_Segment segments[XMASQUE_MAX_SEGMENTS];
};

// The 14 parameters of a stress-strain line (kN/m2 and mm/m).
struct XMasque_Params {
    double betaD, betaZ, epsD, epsZ, epsu, epsV, exponent, steigung, gradV, phiV, p10, p11, p12,
        p13;
};
#define XMASQUE_PARAM_COUNT 14

struct XMasque_Node {
    XMasque_Header hdr;
    double y, z;   // input coordinates
    double yr, zr; // coordinates in the applied axis system
};

struct XMasque_Edge {
    XMasque_Header hdr;
    int32_t type; // 1 when stich is non-zero
    XMasque_Node *anf, *end;
    double stich; // rise of the arc over the chord
};

struct XMasque_Line {
    XMasque_Header hdr;
    uint32_t flags;
    char *name;
    XMasque_Params params;
    XMasque_Line *ref;
    double ref_factor;
    int32_t ref_element;
    int32_t spare[2];
    XMasque_Law law;
};

struct XMasque_Point {
    XMasque_Node *node;
    double area;
};

struct XMasque_Strip {
    XMasque_Edge *edge;
    double thickness;
};

enum { XMASQUE_POINTS = 0, XMASQUE_AREA = 1, XMASQUE_CIRCLE = 2, XMASQUE_LINES = 3 };

struct XMasque_Group {
    XMasque_Header hdr;
    int32_t gtype;
    XMasque_Line *line;
    PTRARR *items;         // points, edges or strips (empty for a circle)
    XMasque_Node *centre;  // circle
    double radius;         // circle
    XMasque_Options options;
    XMasque_Plane plane;   // initial strain plane
};

struct XMasque {
    XMasque_Header hdr;
    int32_t max_element;
    PTRARR *nodes, *edges, *lines, *groups;
    XMasque_Axis axis;
    XMasque_Axis applied_axis;
    XMasque_Limits limits;
    XMasque_Options options;
    uint32_t flags;
    int32_t user_size;
    void *hull; // strain-limit hull buffer (owned)
    // the caller's block of user_size bytes follows the record
};

// A pair of reals kept for callers (1.0 and 0.1 by default).
struct XMasque_Aux {
    double a, b;
};

// Extreme strains of a strain state, by material kind, with the yr where they occur.
struct XMasque_Extremes {
    double phi;
    double min1, max1; // compression kind
    double min2, max2; // symmetric kind
    double at_min1, at_max1, at_min2, at_max2;
};

// ---- header operations ----
int Init_Masque_Header(void *record, const XMasque_Kind *kind, int nummer, int refs);
int Copy_Masque_Header(void *record, const XMasque_Header *saved);
int Set_Masque_Element_Number(void *record, int element);
int Get_Masque_Element_Number(const void *record);
int Get_Masque_Nummer(const void *record);
int Get_Masque_Refs(const void *record);
const XMasque_Kind *Get_Masque_Kind(const void *record);
int Add_Masque_Ref(void *record);
int Release_Masque_Ref(void *record);

// ---- masks ----
XMasque *Create_Masque(int nummer, int user_size);
void Free_Masque(XMasque *mask);
// Free_Masque unless the mask has the keep flag 0x1000.
void Release_Masque(XMasque *mask);
void *Get_Masque_User_Data(XMasque *mask);
int Set_Masque_Switch(XMasque *mask, int on);
int Clear_Masque_Flags(XMasque *mask, uint32_t bits);
int Set_Masque_Options(XMasque *mask, const XMasque_Options *options);
int Get_Masque_Options(const XMasque *mask, XMasque_Options *out);

// ---- nodes, edges, lines ----
XMasque_Node *Create_Masque_Node(int nummer, double y, double z);
int Set_Masque_Node(XMasque_Node *node, double y, double z);
void Free_Masque_Node(XMasque_Node *node);
XMasque_Edge *Create_Masque_Edge(int nummer, XMasque_Node *anf, XMasque_Node *end, double stich);
int Set_Masque_Edge_Stich(XMasque_Edge *edge, double stich);
void Free_Masque_Edge(XMasque_Edge *edge);
XMasque_Line *Create_Masque_Line(int nummer, uint32_t flags, const char *name,
                                 const XMasque_Params *params);
void Free_Masque_Line(XMasque_Line *line);
int Set_Masque_Line_Params(XMasque *mask, XMasque_Line *line, const XMasque_Params *params);
int Copy_Masque_Line(XMasque_Line *dest, const XMasque_Line *src);
int Set_Masque_Line_Ref(XMasque_Line *line, XMasque_Line *ref, double factor);
XMasque_Line *Clone_Masque_Line(const XMasque_Line *line);
const XMasque_Line *Find_Predefined_Line(const char *name);
int Make_Bilinear_Line_Params(double modulus, double strength, double limit_strain,
                              double hardening, XMasque_Params *out);

// ---- groups ----
XMasque_Group *Create_Masque_Point_Group(int nummer, XMasque_Line *line);
XMasque_Group *Create_Masque_Area(int nummer, XMasque_Line *line);
XMasque_Group *Create_Masque_Line_Group(int nummer, XMasque_Line *line);
XMasque_Group *Create_Masque_Circle(int nummer, XMasque_Line *line, XMasque_Node *centre,
                                    double radius);
void Free_Masque_Group(XMasque_Group *group);
int Set_Masque_Group_Line(XMasque_Group *group, XMasque_Line *line);
XMasque_Point *Add_Masque_Group_Point(XMasque_Group *group, XMasque_Node *node, double area);
int Get_Masque_Group_Point_Count(const XMasque_Group *group);
XMasque_Point *Get_Masque_Group_Point(const XMasque_Group *group, int index);
int Set_Masque_Item_Value(void *point_or_strip, double value);
int Add_Masque_Area_Edge(XMasque_Group *group, XMasque_Edge *edge);
int Get_Masque_Area_Edge_Count(const XMasque_Group *group);
XMasque_Edge *Get_Masque_Area_Edge(const XMasque_Group *group, int index);
int Set_Masque_Circle_Radius(XMasque_Group *group, double radius);
XMasque_Strip *Add_Masque_Strip(XMasque_Group *group, XMasque_Edge *edge, double thickness);
int Get_Masque_Strip_Count(const XMasque_Group *group);
XMasque_Strip *Get_Masque_Strip(const XMasque_Group *group, int index);
XMasque_Options Set_Masque_Group_Options(XMasque_Group *group, const XMasque_Options *options);
XMasque_Options Get_Masque_Group_Options(const XMasque_Group *group);
int Get_Masque_Group_Params(XMasque_Params *out, XMasque_Group *group,
                            const XMasque_Params *replacement);
int Copy_Masque_Group_Params(XMasque_Params *out, const XMasque_Group *group);
int Set_Masque_Group_Plane(XMasque_Group *group, const XMasque_Plane *plane);

// ---- mask lists ----
int Add_Masque_Node(XMasque *mask, XMasque_Node *node);
int Add_Masque_Edge(XMasque *mask, XMasque_Edge *edge);
int Add_Masque_Line(XMasque *mask, XMasque_Line *line);
int Add_Masque_Group(XMasque *mask, XMasque_Group *group);
XMasque_Node *Remove_Masque_Node(XMasque *mask, int index);
XMasque_Edge *Remove_Masque_Edge(XMasque *mask, int index);
XMasque_Line *Remove_Masque_Line(XMasque *mask, int index);
XMasque_Group *Remove_Masque_Group(XMasque *mask, int index);
int Get_Masque_Node_Count(const XMasque *mask);
int Get_Masque_Edge_Count(const XMasque *mask);
int Get_Masque_Line_Count(const XMasque *mask);
int Get_Masque_Group_Count(const XMasque *mask);
int Find_Masque_Node_Index(const XMasque *mask, const XMasque_Node *node);
int Find_Masque_Edge_Index(const XMasque *mask, const XMasque_Edge *edge);
int Find_Masque_Line_Index(const XMasque *mask, const XMasque_Line *line);
int Find_Masque_Group_Index(const XMasque *mask, const XMasque_Group *group);
XMasque_Node *Get_Masque_Node(const XMasque *mask, int index);
XMasque_Edge *Get_Masque_Edge(const XMasque *mask, int index);
XMasque_Line *Get_Masque_Line(const XMasque *mask, int index);
XMasque_Group *Get_Masque_Group(const XMasque *mask, int index);
XMasque_Node *Find_Masque_Node_By_Nummer(const XMasque *mask, int nummer);
XMasque_Edge *Find_Masque_Edge_By_Nummer(const XMasque *mask, int nummer);
XMasque_Line *Find_Masque_Line_By_Nummer(const XMasque *mask, int nummer);
XMasque_Group *Find_Masque_Group_By_Nummer(const XMasque *mask, int nummer);
XMasque_Node *Find_Masque_Node_By_Element(const XMasque *mask, int element);
XMasque_Edge *Find_Masque_Edge_By_Element(const XMasque *mask, int element);
XMasque_Line *Find_Masque_Line_By_Element(const XMasque *mask, int element);
XMasque_Group *Find_Masque_Group_By_Element(const XMasque *mask, int element);

// ---- process-wide switches and planes ----
uint32_t Get_Masque_Switches(void);
void Set_Masque_Switches(uint32_t switches);
int Masque_Has_Initial_Planes(const XMasque *mask);
int Is_Masque_Plane_Active(const XMasque_Plane *plane);
double Eval_Masque_Plane(const XMasque_Plane *plane, double y, double z);

// A pair of reals: a = 1.0 and b = 0.1 when no record is given.
int Get_Masque_Aux_Values(const XMasque_Aux *record, double *a, double *b);
int Set_Masque_Aux_Values(XMasque_Aux *record, double a, double b);

// Test support: puts every process-wide value of the mask library back to its start value.
void Reset_Masque_Module_For_Tests(void);

// ---- text format and dumps (stream opened by the caller; "C" numeric locale) ----
int Write_Masque_Header(FILE *fp, const void *record);
int Read_Masque_Header(FILE *fp, const XMasque_Kind *kind, XMasque_Header *out);
int Dump_Masque_Header(FILE *fp, const void *record);
int Write_Masque(FILE *fp, const XMasque *mask);
XMasque *Read_Masque(FILE *fp);
int Write_Masque_Node(FILE *fp, const XMasque_Node *node);
int Write_Masque_Edge(FILE *fp, const XMasque_Edge *edge);
int Write_Masque_Line(FILE *fp, const XMasque_Line *line);
int Write_Masque_Group(FILE *fp, const XMasque_Group *group);
XMasque_Node *Read_Masque_Node(FILE *fp, XMasque *mask);
XMasque_Line *Read_Masque_Line(FILE *fp, XMasque *mask);
XMasque_Edge *Read_Masque_Edge(FILE *fp, XMasque *mask);
XMasque_Group *Read_Masque_Group(FILE *fp, XMasque *mask);
int Dump_Masque(FILE *fp, const XMasque *mask);
int Dump_Masque_Node(FILE *fp, const XMasque_Node *node);
int Dump_Masque_Edge(FILE *fp, const XMasque_Edge *edge);
int Dump_Masque_Line(FILE *fp, const XMasque_Line *line);
int Dump_Masque_Group(FILE *fp, const XMasque_Group *group);

// ---- axis, strain limits and preparation ----
int Prepare_Masque(XMasque *mask, uint32_t bits);
int Transform_Masque_Nodes(XMasque *mask);
int Set_Masque_Axis(XMasque *mask, double y0, double z0, double angle, int mode);
int Set_Masque_Axis_Record(XMasque *mask, const XMasque_Axis *axis, int mode);
int Invert_Masque_Axis_Record(const XMasque_Axis *src, XMasque_Axis *dst, int mode);
int Transform_Masque_Plane(const XMasque_Plane *plane, double y, double z, double angle,
                           XMasque_Plane *out);
// 1 compression kind, 2 symmetric kind, 0 without line.
int Get_Masque_Line_Limits(const XMasque_Line *line, double *lowest, double *highest);
int Calc_Masque_Strain_Limits(XMasque *mask);
int Build_Masque_Segments(XMasque *mask);
int Trim_Masque_Segments(XMasque *mask, int mode);
int Scan_Masque_Initial_Planes(XMasque *mask);
int Get_Masque_Group_Strain_Range(const XMasque_Group *group, double *least, double *greatest);
int Sum_Masque_Strains(const XMasque_Strain *a, const XMasque_Strain *b, XMasque_Strain *out);
// The strain state that acts on a group: the state itself, or with the group line's pre-strain
// (mask flag 0x4000 decides how) and the group's initial plane (options 0x2000, switch, plane).
int Get_Masque_Group_Strain(const XMasque *mask, const XMasque_Strain *strain,
                            const XMasque_Group *group, XMasque_Strain *out);
// Least and greatest strain of a state (direction relative to the present axis) over a group's
// nodes, with the yr where they occur in the state's own direction; 0 for a group without nodes.
int Get_Masque_Group_Strain_Bounds(XMasque *mask, const XMasque_Strain *strain,
                                   const XMasque_Group *group, double *lo, double *hi,
                                   double *at_lo, double *at_hi);
int Calc_Masque_Group_Strain_Extremes(XMasque *mask, const XMasque_Strain *strain,
                                      const XMasque_Group *group, XMasque_Extremes *extremes);
int Calc_Masque_Strain_Extremes(XMasque *mask, const XMasque_Strain *strain,
                                XMasque_Extremes *out);

// Current mask for result requests and the centroid flag (1: loads about the centroid).
int Set_Current_Masque(XMasque *mask, int mode, int reset);
int Clear_Current_Masque(void);
XMasque *Get_Current_Masque(void);
struct XMasque_Analysis_Result;
// Answers a result request (types 1 to 5) on the current mask from the input reals x[0..5].
int Get_Masque_Result(int type, const double *x, XMasque_Analysis_Result *result);

// ---- piecewise laws ----
// Builds the pieces and the pre-strain of one line; without options the mask default is used.
int Build_Masque_Line_Segments(XMasque_Line *line, const XMasque_Options *options);
