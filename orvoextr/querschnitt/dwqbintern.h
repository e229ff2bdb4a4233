// Module state of the thin-walled section model, shared by its source files (dwqb*.cpp).
#pragma once

#include "orvoextr/querschnitt/dwqb.h"

struct DWQB_Module {
    DWQB_Node *node_head = nullptr, *node_tail = nullptr, *node_free = nullptr;
    DWQB_Line *line_head = nullptr, *line_tail = nullptr, *line_free = nullptr;
    int cache_nummer = 0;
    DWQB_Line *cache_line = nullptr;
    int status = 0;
    // Mask slots.
    int mask_failed = 0, mask2_failed = 0;
    XMasque *mask = nullptr, *mask2 = nullptr;
    // Provider slot.
    DWQB_Provider_Table *provider = nullptr;
    double provider_key = 0.0;
    void *provider_object = nullptr;
    int provider_failed = 0;
    // Records of the section-value run (built by the run; absent until then).
    void *root_part = nullptr, *properties = nullptr, *shear_centre = nullptr;
};

extern DWQB_Module dwqb;

// Outline mode: the section's flag or the mask switch.
inline bool DWQB_Outline_Mode() {
    return (DWQB_Current_Section.flags & DWQB_FLAG_OUTLINE) || profileManagerSwitch != 0;
}

// Parameter of a line's arc at node n (-1 at its start, +1 at its end).
inline double DWQB_Node_Param(const DWQB_Line *line, const DWQB_Node *n) {
    return line->anf == n ? -1.0 : 1.0;
}

// Walks count straight pieces from (y0, z0, s0): sample(i, &y, &z, &s) gives the end of piece i
// (1 ... count); fn gets each piece, a result 0 stops the walk with 0, otherwise the result of the
// last call is returned.
template <class Sample>
int DWQB_Walk_Pieces(int count, double y0, double z0, double s0, Sample sample, DWQB_Piece_Fn fn,
                     void *user)
{
    int r = 0;
    for (int i = 1; i <= count; ++i) {
        double y, z, s;
        sample(i, &y, &z, &s);
        r = fn(y0, z0, y, z, s0, s, user);
        if (r == 0)
            return 0;
        y0 = y;
        z0 = z;
        s0 = s;
    }
    return r;
}

// Number of sampling pieces of an arc with chord h and rise rho (fillets and rounded tips).
int DWQB_Fillet_Pieces(double h, double rho);

// Working state of one section-value run: the caller's values and flags taken at entry, the
// switches, and the computed values kept apart from the published ones (which may be given).
struct DWQB_Run_State {
    double user[DWQB_N_VALUES] = {};
    int32_t flags = 0;
    bool thick = false;
    double A = 0.0, ys = 0.0, zs = 0.0;
    double Iy = 0.0, Iz = 0.0, Iyz = 0.0; // thin-walled centroidal moments
    double I_omega = 0.0;
};
extern DWQB_Run_State dwqb_run;

// Smallest and largest of the values seen so far.
struct DWQB_Range {
    double lo = 0.0, hi = 0.0;
    bool any = false;
    void Add(double v)
    {
        if (!any || v < lo)
            lo = v;
        if (!any || v > hi)
            hi = v;
        any = true;
    }
};

// x / d, 0 when |d| is at most 0.001.
inline double DWQB_Div(double x, double d) { return (d > 0.001 || d < -0.001) ? x / d : 0.0; }

// Simpson mean of eleven equally spaced values over [0, 1].
inline double DWQB_Simpson(const double f[11])
{
    const double odd = f[1] + f[3] + f[5] + f[7] + f[9];
    const double even = f[2] + f[4] + f[6] + f[8];
    return 0.13333333333333333 * (odd + (even + (f[0] + f[10]) / 2.0) / 2.0);
}

// Prints the out-of-memory message of the run, sets status 7 and returns it: a section whose
// values could not all be computed is refused instead of handing out another section's values.
int DWQB_Out_Of_Memory(const char *what);
// Outline mode of the run up to the publishing step; 0 or the status.
int Outline_Run();
// Test support: gives the growable blocks of the run back (matrix, result buffer, shear lines).
void Release_DWQB_Run_Blocks(void);
void Release_DWQB_Cells_Buffer(void);
void Release_DWQB_Result_Blocks(void);

// Spreads from the nodes with mark 1 over the walls: every wall at such a node whose visited flag
// (flag(wall)) is still 0 is handed to visit(wall, node, other node), which sets the flag and
// marks the other node; the node's mark then becomes 2. Ends with the first pass that finds no
// node with mark 1.
template <class Flag, class Visit> void DWQB_Spread(Flag flag, Visit visit)
{
    for (bool again = true; again;) {
        again = false;
        for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next) {
            if (n->mark != 1)
                continue;
            again = true;
            for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
                if (flag(l) == 0 && (l->anf == n || l->end == n))
                    visit(l, n, l->anf == n ? l->end : l->anf);
            n->mark = 2;
        }
    }
}

// Orientation of a wall in the chain of cell i of the last cell search: +1 along the chain,
// -1 against it, 0 when the wall is not in it.
int DWQB_Cell_Sign(int cell, const DWQB_Line *line);

// List of all walls of the last outline-mode run (a part record whose children are the
// elements), or null.
DWQB_Part *Get_DWQB_All_Walls(void);

// Walk record of the extremes of the shear coefficients over the walls.
struct DWQB_Extreme_Walk {
    int angle_kind, n, per_thickness;
    double angle;
    int initialised;
    double min[5], max[5];
};

// The section properties of the last outline-mode run with the caller's given basic values.
DWQB_Properties Get_DWQB_Given_Properties(void);
