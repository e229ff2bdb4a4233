// Thin-walled section model: the outline mode of the section-value run. The result buffer (a tree
// of the section, its connected parts and their walls, each with the same sums), the shear chains
// of every part, the sums over the wall outlines and axes, the part-tree walks and the section
// properties of a sums record with the extreme fibres.
#include "orvoextr/querschnitt/dwqbintern.h"

#include "kvtlib/kvtmem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstring>
#include <vector>

// Builds a tree of section, parts and wall elements from the wall list, integrates the outline and
// axis of the walls, adds the sums up the tree and derives section properties from them.
// Outline_Run drives this in a fixed order: outlines, node counters, buffers, shear chains, wall
// sums, part sums, properties, axes, then shear and warping flows, with later steps reading what
// earlier ones stored. The walks, getters and Publish_DWQB_Values work on the finished tree
// afterwards. Everything lives in module-level state for one section at a time, so tree pointers
// hold only until the next Outline_Run or Release_DWQB_Result_Blocks.
static const char *const kTag = "dwqb";

namespace {
// Result buffer and shear-line array (module lifetime; they only grow).
void *result_block = nullptr;
// Capacity of result_block in bytes, while shear_lines_cap counts entries. Both must change
// together with their pointer, since Outline_Run decides from them whether the old block is big
// enough.
size_t result_size = 0;
DWQB_Shear_Line *shear_lines = nullptr;
size_t shear_lines_cap = 0;

// Both point into result_block and own nothing. root holds the parts; all_walls is a flat view of
// the same elements and is not a child of root, so summing or walking root meets a wall once.
DWQB_Part *root = nullptr, *all_walls = nullptr;
DWQB_Properties properties;
DWQB_Shear_Centre shear_centre;
DWQB_Axes axes;

// Chain building of one part: the part's entries are taken from the shear-line array.
struct Chain_State {
    DWQB_Part *part;
    // Also the index of the next free entry in shear_lines, so it carries on from part to part and
    // is not reset for a new part.
    int placed_total; // entries placed in the whole section
    int n_walls;
    bool failed;
};

bool Faces_Cell(const DWQB_Line *w, bool left)
{
    const int f = left ? w->flags_l : w->flags_r;
    // The cell flag alone is not enough: without an outline line there is nothing to identify the
    // cell by, and the side counts as open.
    return (f & DWQB_SIDE_CELL) && (left ? w->outline_l : w->outline_r);
}

// Identity of a closed cell. The two flag bits under 0x30 keep apart cells recorded under the same
// outline line, so both members must match.
struct Cell_Id {
    const DWQB_Line *outline;
    int bits;
    bool operator==(const Cell_Id &o) const { return outline == o.outline && bits == o.bits; }
};

// Fills out from the front and returns 0, 1 or 2. With one cell side the result is in out[0],
// whether it lies left or right, and out[1] stays unset.
int Cell_Sides(const DWQB_Line *w, Cell_Id out[2])
{
    int n = 0;
    if (Faces_Cell(w, true))
        out[n++] = Cell_Id{w->outline_l, w->flags_l & 0x30};
    if (Faces_Cell(w, false))
        out[n++] = Cell_Id{w->outline_r, w->flags_r & 0x30};
    return n;
}

// Weight of a wall as a chain start: walls beside closed cells come after free walls, and among
// them those touching fewer cells first; cells already entered count heavily.
double Start_Weight(const DWQB_Line *w, const std::vector<const DWQB_Line *> &placed)
{
    Cell_Id own[2];
    const int n_own = Cell_Sides(w, own);
    // Build_Shear_Chains takes the smallest weight, so this large value puts a wall that faces no
    // cell behind the walls beside cells.
    if (n_own == 0)
        return 10000001.0;
    // Collects the distinct neighbour cells: those reached through another wall that has one of
    // this wall's cells on one side and a foreign cell on the other. The search covers the whole
    // section, not just the part.
    std::vector<Cell_Id> others;
    for (DWQB_Line *x = Get_DWQB_First_Line(); x; x = x->next) {
        Cell_Id xs[2];
        if (x == w || Cell_Sides(x, xs) != 2)
            continue;
        for (int i = 0; i < 2; ++i) {
            const Cell_Id &other = xs[1 - i];
            bool next_to_own = false, is_own = false, seen = false;
            for (int k = 0; k < n_own; ++k) {
                next_to_own |= xs[i] == own[k];
                is_own |= other == own[k];
            }
            for (const Cell_Id &c : others)
                seen |= c == other;
            if (next_to_own && !is_own && !seen)
                others.push_back(other);
        }
    }
    // A wall beside one cell that has one neighbour cell weighs 10 * (1 + 1) + 1 = 21. If a placed
    // wall already borders that cell's outline, it weighs 1000021 and falls behind walls at
    // untouched cells.
    double weight = 10.0 * (n_own + static_cast<int>(others.size())) + 1.0;
    for (int k = 0; k < n_own; ++k) {
        bool earlier = false;
        // Compares the outline only, not the flag bits, so entering one cell of an outline also
        // marks its other cells as entered.
        for (const DWQB_Line *p : placed) {
            Cell_Id ps[2];
            const int np = Cell_Sides(p, ps);
            for (int j = 0; j < np; ++j)
                earlier |= ps[j].outline == own[k].outline;
        }
        if (earlier)
            weight += 1000000.0;
    }
    return weight;
}

// Places the walls of a part into shear chains; false when a wall could not be placed.
bool Build_Shear_Chains(Chain_State &cs)
{
    // Relies on node->mark holding the number of walls at the node that are not yet placed.
    // Outline_Run sets it to n_lines, and each placement lowers it at both ends.
    DWQB_Part *part = cs.part;
    std::vector<DWQB_Line *> walls;
    for (int i = 0; i < part->n_children; ++i)
        walls.push_back(static_cast<DWQB_Element *>(part->children[i])->line);
    std::vector<bool> done(walls.size(), false);
    std::vector<const DWQB_Line *> placed;

    // Appends wall i to the part's entries, entered at start, and returns the node at its other
    // end, where the chain may go on. Entering at w->end marks the entry as backward.
    auto place = [&](size_t i, DWQB_Node *start, uint32_t flags) -> DWQB_Node * {
        DWQB_Line *w = walls[i];
        // Checked before anything is changed, so a refused wall leaves the node counters and the
        // entry array as they were. The limit on placed_total also keeps writes inside
        // shear_lines.
        if (cs.placed_total >= cs.n_walls || w->anf->mark < 1 || w->end->mark < 1) {
            Print_DWQB_Message(
                "_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                w->nummer);
            cs.failed = true;
            return nullptr;
        }
        --w->anf->mark;
        --w->end->mark;
        DWQB_Shear_Line *e = &part->entries[part->n_entries++];
        ++cs.placed_total;
        e->line = w;
        // Requires w->result to be set already, which is why Outline_Run creates the elements of a
        // part before building its chains.
        static_cast<DWQB_Element *>(w->result)->entry = e;
        done[i] = true;
        placed.push_back(w);
        if (start == w->end) {
            e->flags = flags | DWQB_SL_BACKWARD;
            return w->anf;
        }
        e->flags = flags | DWQB_SL_FORWARD;
        return w->end;
    };

    for (;;) {
        size_t pick = walls.size();
        DWQB_Node *start = nullptr;
        uint32_t flags = DWQB_SL_FIRST;
        // A chain preferably starts where a single unplaced wall is left at a node, as at a free
        // end: nothing else still has to flow in there.
        for (size_t i = 0; i < walls.size() && pick == walls.size(); ++i)
            if (!done[i] && (walls[i]->anf->mark == 1 || walls[i]->end->mark == 1)) {
                pick = i;
                start = walls[i]->anf->mark == 1 ? walls[i]->anf : walls[i]->end;
            }
        // No such node is left, so the remaining walls form loops, or everything is placed. The
        // lightest wall is then cut open at one of its nodes; on equal weight the node with fewer
        // unplaced walls wins.
        if (pick == walls.size()) {
            double held = 0.0;
            for (size_t i = 0; i < walls.size(); ++i) {
                if (done[i])
                    continue;
                const double wgt = Start_Weight(walls[i], placed);
                for (DWQB_Node *n : {walls[i]->anf, walls[i]->end}) {
                    if (n->mark <= 0)
                        continue;
                    if (!start || wgt < held || (wgt == held && n->mark < start->mark)) {
                        pick = i;
                        start = n;
                        held = wgt;
                    }
                }
            }
            if (pick == walls.size())
                return true;
            // Other walls still wait at the start node, so the chain begins at a cut and not at a
            // free end. In a plain rectangular cell every node counts 2, so its one chain carries
            // this flag and runs round all four walls.
            if (start->mark > 1)
                flags |= DWQB_SL_OPEN_NODE;
        }
        for (;;) {
            DWQB_Node *far = place(pick, start, flags);
            if (!far)
                return false;
            flags = 0;
            size_t next = walls.size();
            // Goes on only if exactly one wall is left at the far node. Where three walls meet,
            // the first arrives and leaves 2, so its chain ends; the second leaves 1 and runs on
            // into the third. That gives two chains, and the third wall comes after both that feed
            // it.
            if (far->mark == 1)
                for (size_t i = 0; i < walls.size() && next == walls.size(); ++i)
                    if (!done[i] && (walls[i]->anf == far || walls[i]->end == far))
                        next = i;
            if (next == walls.size()) {
                part->entries[part->n_entries - 1].flags |= DWQB_SL_LAST;
                break;
            }
            pick = next;
            start = far;
        }
    }
}

// Sums of one wall element over its outline and its axis.
void Element_Sums(DWQB_Element *el)
{
    DWQB_Line *w = el->line;
    double *s = el->sums;
    // Clears the whole record, shear and warping slots included, so flow results for this wall
    // must be added after this call.
    std::memset(s, 0, sizeof el->sums);
    struct Acc {
        double *sums;
        int started;
        double length;
    } acc{s, 0, 0.0};
    const bool area = el->kind != 2;
    // acc.started is carried across the segments, so Add_DWQB_Edge sees the outline as one
    // continuous run of edges, while acc.length restarts to give the length of the single segment.
    for (const DWQB_Outline_Segment &sg : w->seg) {
        if (!DWQB_Segment_Valid(&sg))
            continue;
        acc.length = 0.0;
        // An arc is walked as 2 * sg.n chords, at least one, so its length and area sums are those
        // of the polygon.
        const int n = (sg.flags & DWQB_SEG_ARC) ? std::max(2 * sg.n, 1) : 1;
        Walk_DWQB_Segment_Pieces(
            &sg, n,
            [](double y1, double z1, double y2, double z2, double, double, void *u) {
                Acc *a = static_cast<Acc *>(u);
                Add_DWQB_Edge(a->sums, &a->started, y1, z1, y2, z2);
                a->length += std::hypot(y2 - y1, z2 - z1);
                return 1;
            },
            &acc);
        if (!area)
            continue;
        // Book the piece's length on the side it belongs to.
        const int slot = static_cast<int>(sg.flags & 0xFFFF);
        // An end face counts towards the perimeter only where no other wall joins. At a connected
        // end it lies inside the material, and booking it would make the perimeter too long.
        const bool free_anf = !w->next_anf && !w->prev_anf, free_end = !w->prev_end && !w->next_end;
        int side = 0; // 1 right, 2 left, 0 outside, -1 not booked
        if (slot == 0 || slot == 9)
            side = free_anf ? 1 : -1;
        else if (slot >= 1 && slot <= 3)
            side = 1;
        else if (slot == 4 || slot == 5)
            side = free_end ? 2 : -1;
        else if (slot >= 6 && slot <= 8)
            side = 2;
        if (side < 0)
            continue;
        // A length goes to the cell perimeter if the wall faces a closed cell on that side,
        // otherwise to the outer perimeter. Fill_DWQB_Values later adds the two to the total.
        const bool cell = side != 0 && Faces_Cell(w, side == 2);
        s[cell ? DWQB_SUM_U_CELL : DWQB_SUM_U_OUT] += acc.length;
    }
    if (!area) {
        // Walls without area sums keep no area and no ranges.
        for (int i = 0; i < DWQB_SUM_TMIN; ++i)
            s[i] = 0.0;
    }
    // Set after the clearing loop above, so walls without area sums still keep their thickness
    // range.
    s[DWQB_SUM_TMIN] = std::min(w->t_anf, w->t_end);
    s[DWQB_SUM_TMAX] = std::max(w->t_anf, w->t_end);
    double *ls = s + DWQB_SUM_LINE;
    Calc_DWQB_Piece_Moments(&w->arc, 1.0, &ls[0], &ls[1], &ls[2], &ls[3], &ls[5], &ls[4]);

    // Third moments along the axis: five-point Gauss rule on up to four intervals.
    static const double xi[5] = {0.0, 0.538469310105683, -0.538469310105683,
                                 0.906179845938664, -0.906179845938664};
    // These are the usual Gauss weights halved, so they add up to 1. Divided by n and taken over n
    // intervals, they distribute exactly the wall's length times its thickness.
    static const double wg[5] = {0.2844444444444445, 0.239314335249683, 0.239314335249683,
                                 0.1184634425280945, 0.1184634425280945};
    const DWQB_Arc &a = w->arc;
    // One interval is enough for a straight wall: with linear thickness the integrand has degree
    // 4, which five Gauss points integrate exactly. Arcs use n_pieces, kept between 1 and 4.
    const int n = a.phi == 0.0 ? 1 : std::min(std::max(static_cast<int>(a.n_pieces), 1), 4);
    for (int k = 1; k <= n; ++k)
        for (int g = 0; g < 5; ++g) {
            // Maps the Gauss point to the wall parameter from -1 to 1. For n = 2 the intervals are
            // centred at -0.5 and 0.5, each with half width 0.5.
            const double sp = (2.0 * k - 1.0) / n - 1.0 + xi[g] / n;
            double y, z;
            if (a.phi == 0.0) {
                y = a.yc + a.cos_dir * sp * a.half_chord;
                z = a.zc + a.sin_dir * sp * a.half_chord;
            } else {
                const double th = sp * a.phi;
                y = a.yc + a.cos_dir * a.radius * std::sin(th) - a.sin_dir * a.radius * std::cos(th);
                z = a.zc + a.sin_dir * a.radius * std::sin(th) + a.cos_dir * a.radius * std::cos(th);
            }
            // Area belonging to this point: the thickness 2 * (t_half + sp * t_slope) varies
            // linearly along the wall, and the weight takes its share of the length.
            const double wt = a.length * 2.0 * (a.t_half + sp * a.t_slope) * wg[g] / n;
            ls[6] += wt * y * y * y;
            ls[7] += wt * y * y * z;
            ls[8] += wt * y * z * z;
            ls[9] += wt * z * z * z;
        }
    const double tm = (w->t_anf + w->t_end) / 2.0, dt = w->t_end - w->t_anf;
    // Exact integral of t^3 / 3 for a linear taper. With length 100 and thickness 8 to 12, tm = 10
    // and dt = 4 give 100 / 3 * 10 * (100 + 4) = 34667, against 33333 for a constant 10.
    s[DWQB_SUM_IT_AXIS] = a.length / 3.0 * tm * (tm * tm + dt * dt / 4.0);
    Calc_DWQB_Fillet_Torsion(w, &s[DWQB_SUM_IT_FILLET]);
}

// Extreme-fibre search of the properties step.
struct Fibres {
    double ys, zs, ca, sa;
    bool rotate;
    double f1y, f1z, f2y, f2z; // bending factors
    DWQB_Range f1, f2, eta, zeta;
};

// Widens the four ranges by one outline point. Coordinates are taken from the centroid first,
// because the bending factors and the principal axes both refer to it.
void Fibre_Point(Fibres &fb, double y, double z)
{
    const double dy = y - fb.ys, dz = z - fb.zs;
    fb.f1.Add(fb.f1y * dy + fb.f1z * dz);
    fb.f2.Add(fb.f2y * dy + fb.f2z * dz);
    fb.eta.Add(fb.rotate ? dy * fb.ca + dz * fb.sa : dy);
    fb.zeta.Add(fb.rotate ? -dy * fb.sa + dz * fb.ca : dz);
}
} // namespace

// The second argument must be a Fibres record with centroid, angle and factors set; the ranges are
// widened in place. Recurses into parts and looks only at elements of kind 1, so walls without
// area sums never set an extreme fibre.
void Calc_DWQB_Extreme_Fibres(DWQB_Part *part, void *fibres)
{
    Fibres &fb = *static_cast<Fibres *>(fibres);
    for (int i = 0; part && i < part->n_children; ++i) {
        void *c = part->children[i];
        if (!c)
            continue;
        // Parts and elements share the child list and are told apart by their leading 32-bit kind,
        // so that member must stay first in both structures. Child_Sums depends on it too.
        if (*static_cast<int32_t *>(c) == 3) {
            Calc_DWQB_Extreme_Fibres(static_cast<DWQB_Part *>(c), fibres);
            continue;
        }
        DWQB_Element *el = static_cast<DWQB_Element *>(c);
        if (el->kind != 1 || !el->line)
            continue;
        for (const DWQB_Outline_Segment &sg : el->line->seg) {
            if (!DWQB_Segment_Valid(&sg))
                continue;
            const int n = (sg.flags & DWQB_SEG_ARC) ? std::max(2 * sg.n, 1) : 1;
            Walk_DWQB_Segment_Pieces(
                &sg, n,
                [](double y1, double z1, double y2, double z2, double s1, double, void *u) {
                    Fibres &f = *static_cast<Fibres *>(u);
                    (void)s1;
                    Fibre_Point(f, y1, z1);
                    Fibre_Point(f, y2, z2);
                    return 1;
                },
                &fb);
        }
    }
}

// Reads s by fixed position: area, first, second and third moments in 0 to 9, then the y, z and
// thickness ranges in 10 to 15. Without rootp the fields that need the outline points stay zero.
void Calc_DWQB_Properties(DWQB_Part *rootp, const double *s, DWQB_Properties *o)
{
    if (!o)
        return;
    std::memset(o, 0, sizeof *o);
    const double A = s[0];
    o->A = A, o->Sz = s[1], o->Sy = s[2];
    o->Iz0 = s[3], o->Iyz0 = s[4], o->Iy0 = s[5];
    double H = 0.0, Z = 0.0;
    // Without area there is no centroid. It stays at the origin, and the centroidal moments stay
    // zero instead of being divided by zero.
    if (A > 0.0) {
        const double ys = s[1] / A, zs = s[2] / A;
        o->ys = ys, o->zs = zs;
        o->Iy = o->Iy0 - A * zs * zs;
        o->Iz = o->Iz0 - A * ys * ys;
        o->Iyz = o->Iyz0 - A * ys * zs;
        // Moves the third moments to the centroid: H becomes the area integral of y * (y^2 + z^2)
        // and Z that of z * (y^2 + z^2), with y and z measured from the centroid. They are then
        // turned into the principal axes below.
        H = s[6] + s[8] - 3.0 * ys * o->Iz0 - ys * o->Iy0 - 2.0 * zs * o->Iyz0 +
            2.0 * A * ys * ys * ys + 2.0 * A * ys * zs * zs;
        Z = s[7] + s[9] - 3.0 * zs * o->Iy0 - zs * o->Iz0 - 2.0 * ys * o->Iyz0 +
            2.0 * A * zs * zs * zs + 2.0 * A * zs * ys * ys;
    }
    DWQB_Principal(o->Iy, o->Iz, o->Iyz, &o->alpha, &o->I1, &o->I2);
    const double ca = std::cos(o->alpha), sa = std::sin(o->alpha);
    const double Hp = H * ca + Z * sa, Zp = -H * sa + Z * ca;
    o->r_zeta_int = o->I2 > 0.0 ? Hp / o->I2 : 0.0;
    o->r_eta_int = o->I1 > 0.0 ? Zp / o->I1 : 0.0;
    o->dy_min = s[10] - o->ys, o->dy_max = s[11] - o->ys;
    o->dz_min = s[12] - o->zs, o->dz_max = s[13] - o->zs;
    o->t_min = s[14], o->t_max = s[15];
    auto div = [](double x, double d) { return d != 0.0 ? x / d : 0.0; };
    // The moduli keep the sign of the fibre distance. With Iy = 1000 and dz from -5 to 10, Wy_min
    // is -200 and Wy_max is 100; Fill_DWQB_Values takes absolute values and the smaller one, 100.
    o->Wy_min = div(o->Iy, o->dz_min), o->Wy_max = div(o->Iy, o->dz_max);
    o->Wz_min = div(o->Iz, o->dy_min), o->Wz_max = div(o->Iz, o->dy_max);
    if (!rootp)
        return;
    Fibres fb{};
    fb.ys = o->ys, fb.zs = o->zs, fb.ca = ca, fb.sa = sa;
    fb.rotate = std::fabs(o->alpha) > 1e-6;
    const double det = o->Iy * o->Iz - o->Iyz * o->Iyz;
    // Factors for bending about axes that need not be principal. With Iyz = 0 they reduce to dz /
    // Iy and -dy / Iz. For a zero determinant they stay zero, and inv then returns 0 for the
    // moduli.
    if (det != 0.0) {
        fb.f1y = -o->Iyz / det, fb.f1z = o->Iz / det;
        fb.f2y = -o->Iy / det, fb.f2z = o->Iyz / det;
    }
    Calc_DWQB_Extreme_Fibres(rootp, &fb);
    // The factors already contain division by the moments of inertia, so the modulus is the plain
    // reciprocal of the extreme value.
    auto inv = [](double x) { return x != 0.0 ? 1.0 / x : 0.0; };
    o->Wf1_min = inv(fb.f1.lo), o->Wf1_max = inv(fb.f1.hi);
    o->Wf2_min = inv(fb.f2.lo), o->Wf2_max = inv(fb.f2.hi);
    o->eta_min = fb.eta.lo, o->eta_max = fb.eta.hi;
    o->zeta_min = fb.zeta.lo, o->zeta_max = fb.zeta.hi;
    o->W1_min = div(o->I1, o->zeta_min), o->W1_max = div(o->I1, o->zeta_max);
    o->W2_min = div(o->I2, o->eta_min), o->W2_max = div(o->I2, o->eta_max);
}

// Order is enter, elements, entries, leave. A callback that returns 0 stops the walk at once, and
// the 0 is passed up without part_leave being called, so a visitor must not count on it for
// cleanup.
int Walk_DWQB_Part(const DWQB_Walk_Table *t, DWQB_Part *part)
{
    if (!t || !part || part->kind != 3)
        return 0;
    if (t->part_enter && !t->part_enter(part, t->part_user))
        return 0;
    for (int i = 0; i < part->n_children; ++i) {
        // Children are taken as elements without checking their kind, so this fits parts that hold
        // walls directly, as Outline_Run builds them, but not root.
        DWQB_Element *el = static_cast<DWQB_Element *>(part->children[i]);
        if (el && t->element && !t->element(el->line, el->kind, t->element_user))
            return 0;
    }
    for (int i = 0; i < part->n_entries; ++i)
        if (t->entry && !t->entry(&part->entries[i], t->entry_user))
            return 0;
    return t->part_leave ? t->part_leave(part, t->part_user) : 1;
}

// Returns 0 if there is no tree or a callback stopped the walk, so the caller cannot tell these
// apart from the result alone.
int Walk_DWQB_Part_Tree(const DWQB_Walk_Table *t)
{
    if (!t || !root || root->kind != 3)
        return 0;
    if (t->root_enter && !t->root_enter(root, t->root_user))
        return 0;
    // Skips the parts when only root callbacks are set.
    if (t->part_enter || t->element || t->entry || t->part_leave)
        for (int i = 0; i < root->n_children; ++i) {
            DWQB_Part *p = static_cast<DWQB_Part *>(root->children[i]);
            if (!p || p->kind != 3 || !Walk_DWQB_Part(t, p))
                return 0;
        }
    return t->root_leave ? t->root_leave(root, t->root_user) : 1;
}

namespace {
// Kind and sums of a child of a part (a part or an element).
const double *Child_Sums(void *c, int *kind)
{
    *kind = *static_cast<int32_t *>(c);
    return *kind == 3 ? static_cast<DWQB_Part *>(c)->sums : static_cast<DWQB_Element *>(c)->sums;
}
} // namespace

// Recomputes the part from its children, so it can be repeated. It also clears the shear and
// warping slots of the parts, which must be added again afterwards.
void Sum_DWQB_Part(DWQB_Part *part)
{
    double *s = part->sums;
    std::memset(s, 0, sizeof part->sums);
    bool ranged = false;
    for (int i = 0; i < part->n_children; ++i) {
        void *c = part->children[i];
        if (!c)
            continue;
        int kind;
        // cs points into the child's own record. The recursion below fills that record before it
        // is read, so the order of the two matters only for the reading.
        const double *cs = Child_Sums(c, &kind);
        if (kind == 3)
            Sum_DWQB_Part(static_cast<DWQB_Part *>(c));
        // Axis sums are taken from every child, but area sums not from elements of kind 2, whose
        // walls carry no area.
        for (int k = 0; k < DWQB_SUM_LINE + 10; ++k)
            if (k >= DWQB_SUM_LINE || (kind != 2 && k < DWQB_N_AREA_SUMS))
                s[k] += cs[k];
        for (int k : {DWQB_SUM_IT_AXIS, DWQB_SUM_IT_FILLET, DWQB_SUM_U_OUT, DWQB_SUM_U_CELL})
            s[k] += cs[k];
        if (kind == 2)
            continue;
        for (int k = DWQB_SUM_YMIN; k <= DWQB_SUM_TMAX; k += 2) {
            // The first child with ranges is copied, not compared with the cleared record.
            // Otherwise a section lying from y = 100 to 200 would report a minimum of 0.
            s[k] = ranged ? std::min(s[k], cs[k]) : cs[k];
            s[k + 1] = ranged ? std::max(s[k + 1], cs[k + 1]) : cs[k + 1];
        }
        ranged = true;
    }
}

// Adds the seven warping slots on top of what the part already holds. Nothing is cleared here, so
// a second call without Sum_DWQB_Part in between would count them twice.
void Sum_DWQB_Part_Shear(DWQB_Part *part)
{
    for (int i = 0; i < part->n_children; ++i) {
        void *c = part->children[i];
        if (!c)
            continue;
        int kind;
        const double *cs = Child_Sums(c, &kind);
        if (kind == 3)
            Sum_DWQB_Part_Shear(static_cast<DWQB_Part *>(c));
        for (int k = DWQB_SUM_WARP; k < DWQB_SUM_WARP + 7; ++k)
            part->sums[k] += cs[k];
    }
}

// Capacities are reset with the pointers so the next run allocates afresh, and the shared pointers
// are cleared so that Calc_DWQB_Values_Into refuses to work on freed data.
void Release_DWQB_Result_Blocks(void)
{
    KVTFree(kTag, __LINE__, "null", result_block);
    KVTFree(kTag, __LINE__, "null", shear_lines);
    result_block = nullptr;
    shear_lines = nullptr;
    result_size = shear_lines_cap = 0;
    root = all_walls = nullptr;
    dwqb.root_part = dwqb.properties = dwqb.shear_centre = nullptr;
}

DWQB_Part *Get_DWQB_Root_Part(void)
{
    return root;
}

DWQB_Part *Get_DWQB_All_Walls(void)
{
    return root ? all_walls : nullptr;
}

// Walks the entries in chain order and lets the step function count until it stops the walk at the
// wall. An unknown number gives 0 with direction 0; direction may be null.
int Get_DWQB_Shear_Line_Position(int nummer, int *direction)
{
    DWQB_Line *w = Find_DWQB_Line(nummer);
    if (direction)
        *direction = 0;
    if (!w)
        return 0;
    struct Pos {
        DWQB_Line *wall;
        int counter, direction;
    } pos{w, 0, 1};
    DWQB_Walk_Table t{};
    t.entry = [](DWQB_Shear_Line *e, void *u) {
        Pos *p = static_cast<Pos *>(u);
        return DWQB_Shear_Line_Position_Step(e, p->wall, &p->counter, &p->direction);
    };
    t.entry_user = &pos;
    if (Walk_DWQB_Part_Tree(&t) != 0)
        pos.direction = 1; // the walk ended without finding the wall
    if (direction)
        *direction = pos.direction;
    return pos.counter;
}

// Returns 0 on success, otherwise the result of DWQB_Out_Of_Memory. Winged edges and outlines come
// first, because the wall sums and chain weights read the outline segments, neighbours and cell
// flags.
int Outline_Run()
{
    _Set_Line_Outlines(_Winged_Edge_Structure());
    std::memset(&properties, 0, sizeof properties);
    std::memset(&shear_centre, 0, sizeof shear_centre);
    std::memset(&axes, 0, sizeof axes);
    dwqb.properties = &properties;
    dwqb.shear_centre = &shear_centre;
    // Cleared before the buffers grow. If an allocation fails, the getters then report no tree
    // instead of pointing into a block that may have moved.
    root = all_walls = nullptr;
    dwqb.root_part = nullptr;
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next) {
        n->mark = n->n_lines;
        n->flags = 0;
        n->omega_part = 0.0;
        n->outline[0] = n->outline[1] = n->outline[2] = 0.0;
    }
    int n_walls = 0, n_parts = 0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        ++n_walls;
        // A part is represented by the one wall that names itself as its part; the other walls of
        // the part point to it.
        if (l->part == l)
            ++n_parts;
    }
    const size_t size = DWQB_Result_Buffer_Size(n_parts, n_walls);
    if (size > result_size) {
        void *p = KVTRealloc(kTag, __LINE__, "null", result_block, size);
        if (!p)
            return DWQB_Out_Of_Memory("Ergebnispuffer");
        result_block = p;
        result_size = size;
    }
    if (static_cast<size_t>(n_walls) > shear_lines_cap) {
        void *p = KVTRealloc(kTag, __LINE__, "null", shear_lines, n_walls * sizeof(DWQB_Shear_Line));
        if (!p)
            return DWQB_Out_Of_Memory("Schub-Linien");
        shear_lines = static_cast<DWQB_Shear_Line *>(p);
        shear_lines_cap = n_walls;
    }
    // Old contents are wiped on every run, since the counters n_children and n_entries are built
    // up from zero below.
    std::memset(result_block, 0, size);
    std::memset(shear_lines, 0, n_walls * sizeof(DWQB_Shear_Line));
    DWQB_Part *parts = static_cast<DWQB_Part *>(result_block);
    // The block holds root, all_walls and the parts, then one element per wall, then the child
    // pointers: n_parts for root followed by n_walls for the parts. DWQB_Result_Buffer_Size has to
    // match this layout.
    DWQB_Element *elements = reinterpret_cast<DWQB_Element *>(parts + n_parts + 2);
    void **ptrs = reinterpret_cast<void **>(elements + n_walls);
    root = &parts[0];
    all_walls = &parts[1];
    root->kind = all_walls->kind = 3;
    root->children = ptrs;
    // Parts fill their child pointers one after another, so this run lists every element without a
    // second table. With 2 parts of 3 and 2 walls, slots 2 to 4 and 5 to 6 belong to the parts,
    // and all_walls covers 2 to 6.
    all_walls->children = ptrs + n_parts;

    int pi = 0, ei = 0;
    Chain_State cs{nullptr, 0, n_walls, false};
    for (DWQB_Line *W = Get_DWQB_First_Line(); W; W = W->next) {
        if (W->part != W)
            continue;
        DWQB_Part *p = &parts[2 + pi++];
        root->children[root->n_children++] = p;
        p->kind = 3;
        p->children = ptrs + n_parts + ei;
        for (DWQB_Line *X = Get_DWQB_First_Line(); X; X = X->next) {
            if (X->part != W)
                continue;
            DWQB_Element *el = &elements[ei++];
            el->kind = X->kenn == 1 ? 2 : 1;
            el->n_children = 1;
            el->line = X;
            X->result = el;
            p->children[p->n_children++] = el;
        }
        // The part's slice begins where the previous part ended: after a first part with 3 walls,
        // the second starts at entry 3. This keeps the slices adjacent, so all_walls can span
        // them.
        p->entries = shear_lines + cs.placed_total;
        if (!cs.failed) {
            cs.part = p;
            Build_Shear_Chains(cs);
        }
    }
    // all_walls gets its counts only if every chain could be built. After a failure it stays
    // empty, and the wall sums below are skipped.
    if (!cs.failed) {
        all_walls->n_children = ei;
        all_walls->n_entries = cs.placed_total;
        all_walls->entries = shear_lines;
        // The counts differ, for instance, if a wall names a part whose representative does not
        // name itself. This is only reported; the run continues.
        if (pi != n_parts || ei != n_walls || cs.placed_total != n_walls)
            Print_DWQB_Message("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != "
                               "(%d Teile, %d Linien, %d Schub-Linien)\n",
                               pi, ei, cs.placed_total, n_parts, n_walls, n_walls);
    }
    for (int i = 0; i < all_walls->n_children; ++i) {
        DWQB_Element *el = static_cast<DWQB_Element *>(all_walls->children[i]);
        if ((el->kind == 1 || el->kind == 2) && el->line)
            Element_Sums(el);
    }
    // The order below is fixed: part sums need the wall sums, properties need the root sums, and
    // the flow calculations take no arguments and so depend on the state stored here.
    dwqb.root_part = root;
    Sum_DWQB_Part(root);
    Calc_DWQB_Properties(root, root->sums, &properties);
    Calc_DWQB_Axes(root->sums + DWQB_SUM_LINE, &axes);
    // A cell system without room refuses the section instead of handing out open-section flows.
    if (!Calc_DWQB_Shear_Flows() || !Calc_DWQB_Warping_Flows())
        return DWQB_Out_Of_Memory("Zellpuffer");
    return 0;
}

// Takes the properties separately from the part, so that Publish_DWQB_Values can combine
// user-given properties with the sums of the computed tree.
void Fill_DWQB_Values(const DWQB_Part *part, const DWQB_Properties *p, const DWQB_Shear_Centre *sc,
                      DWQB_Values *o)
{
    const double *s = part->sums;
    // For an area of 0.001 or less in magnitude the factor is 0, so all radii of gyration become 0
    // instead of growing without limit.
    const double A = p->A, rA = std::fabs(A) > 0.001 ? 1.0 / A : 0.0;
    auto root_of = [rA](double x) { return std::sqrt(std::fabs(x * rA)); };
    o->n_children = part->n_children;
    o->n_cells = part->n_cells;
    o->ymin = s[DWQB_SUM_YMIN], o->ymax = s[DWQB_SUM_YMAX];
    o->zmin = s[DWQB_SUM_ZMIN], o->zmax = s[DWQB_SUM_ZMAX];
    o->dy_min = p->dy_min, o->dy_max = p->dy_max, o->dz_min = p->dz_min, o->dz_max = p->dz_max;
    o->eta_min = p->eta_min, o->eta_max = p->eta_max;
    o->zeta_min = p->zeta_min, o->zeta_max = p->zeta_max;
    o->b = o->ymax - o->ymin, o->h = o->zmax - o->zmin;
    o->b_eta = o->eta_max - o->eta_min, o->h_zeta = o->zeta_max - o->zeta_min;
    o->t_min = s[DWQB_SUM_TMIN], o->t_max = s[DWQB_SUM_TMAX];
    o->u_out = s[DWQB_SUM_U_OUT], o->u_cell = s[DWQB_SUM_U_CELL], o->u = o->u_out + o->u_cell;
    o->A = A, o->ys = p->ys, o->zs = p->zs, o->alpha = p->alpha;
    o->Iy0 = p->Iy0, o->Iz0 = p->Iz0, o->Iyz0 = p->Iyz0, o->Iy = p->Iy, o->Iz = p->Iz, o->Iyz = p->Iyz;
    o->iy = root_of(p->Iy), o->iz = root_of(p->Iz), o->iyz = root_of(p->Iyz);
    o->Wy_max = std::fabs(p->Wy_max), o->Wy_min = std::fabs(p->Wy_min);
    o->Wz_max = std::fabs(p->Wz_max), o->Wz_min = std::fabs(p->Wz_min);
    o->Wy = std::min(o->Wy_max, o->Wy_min), o->Wz = std::min(o->Wz_max, o->Wz_min);
    o->yM = sc->yM, o->zM = sc->zM, o->dyM = sc->yM - p->ys, o->dzM = sc->zM - p->zs;
    const double ca = std::cos(p->alpha), sa = std::sin(p->alpha);
    o->etaM = ca * o->dyM + sa * o->dzM;
    o->zetaM = -sa * o->dyM + ca * o->dzM;
    o->I1 = p->I1, o->I2 = p->I2, o->Ip = p->I1 + p->I2;
    // Polar moment about the shear centre: the centroidal value plus area times squared distance.
    // Ip must be set before this line.
    o->IM = A * (o->etaM * o->etaM + o->zetaM * o->zetaM) + o->Ip;
    o->i1 = root_of(p->I1), o->i2 = root_of(p->I2), o->ip = root_of(o->Ip);
    o->W1_max = std::fabs(p->W1_max), o->W1_min = std::fabs(p->W1_min);
    o->W2_max = std::fabs(p->W2_max), o->W2_min = std::fabs(p->W2_min);
    o->W1 = std::min(o->W1_max, o->W1_min), o->W2 = std::min(o->W2_max, o->W2_min);
    o->I_omega_S = sc->I_omega_S, o->I_omega = sc->I_omega;
    o->iM_omega = o->IM != 0.0 ? std::sqrt(std::fabs(sc->I_omega / o->IM)) : o->IM;
    o->I_omega_z = sc->I_omega_z, o->I_omega_y = sc->I_omega_y;
    o->omega_min = sc->omega_min, o->omega_max = sc->omega_max;
    o->W_omega_min = sc->omega_min != 0.0 ? std::fabs(sc->I_omega / sc->omega_min) : 0.0;
    o->W_omega_max = sc->omega_max != 0.0 ? std::fabs(sc->I_omega / sc->omega_max) : 0.0;
    o->W_omega = std::min(o->W_omega_min, o->W_omega_max);
    o->It_open = s[DWQB_SUM_IT_AXIS], o->It_cell = s[DWQB_SUM_IT_CELL];
    o->It = o->It_open + o->It_cell;
    o->kyy = s[DWQB_SUM_SHEAR + 6], o->kyz = s[DWQB_SUM_SHEAR + 7], o->kzz = s[DWQB_SUM_SHEAR + 8];
    // A shear coefficient of zero means no reduction and returns the full area; with A = 50 and k
    // = 2 the shear area is 25.
    auto share = [A](double k) { return k != 0.0 ? A / k : A; };
    o->Ay = share(o->kyy), o->Az = share(o->kzz);
    // Turns the symmetric coefficient matrix into the principal axes. k_eta + k_zeta stays equal
    // to kyy + kzz.
    o->k_eta = o->kyy * ca * ca + o->kzz * sa * sa + 2.0 * o->kyz * sa * ca;
    o->k_zeta = o->kyy * sa * sa + o->kzz * ca * ca - 2.0 * o->kyz * sa * ca;
    o->A_eta = share(o->k_eta), o->A_zeta = share(o->k_zeta);
    o->iM = root_of(o->IM);
    o->beta_zeta = p->r_zeta_int - 2.0 * o->etaM;
    o->beta_eta = p->r_eta_int - 2.0 * o->zetaM;
    o->r_omega = sc->r_omega;
}

// Returns 0 and leaves values untouched when there is no finished tree. Uses the computed
// properties; user-given ones enter only through Publish_DWQB_Values.
int Calc_DWQB_Values_Into(DWQB_Values *values)
{
    if (!values || !root || !dwqb.properties || !dwqb.shear_centre)
        return 0;
    std::memset(values, 0, sizeof *values);
    Fill_DWQB_Values(root, &properties, &shear_centre, values);
    return 1;
}

int Get_DWQB_Extreme_Values(int mode, int n, double *min_out, double value, double *max_out,
                            int option)
{
    // Fewer than two points per wall cannot cover both ends, so 11 is used instead.
    DWQB_Extreme_Walk w{mode, n < 2 ? 11 : n, option, value, 0, {}, {}};
    DWQB_Walk_Table t{};
    t.element = DWQB_Extreme_Step;
    t.element_user = &w;
    Walk_DWQB_Part_Tree(&t);
    for (int i = 0; i < 5; ++i) {
        if (min_out)
            min_out[i] = w.min[i];
        if (max_out)
            max_out[i] = w.max[i];
    }
    return 1;
}

// Works on a copy, so the computed properties stay intact. Fields that are not overwritten here
// keep their computed values.
DWQB_Properties Get_DWQB_Given_Properties(void)
{
    const DWQB_Run_State &r = dwqb_run;
    DWQB_Properties p = properties;
    if (r.flags & DWQB_GIVEN_BASIC) {
        const double *u = r.user;
        p.A = u[DWQB_VAL_A], p.ys = u[DWQB_VAL_YS], p.zs = u[DWQB_VAL_ZS];
        p.alpha = u[DWQB_VAL_ALPHA], p.I1 = u[DWQB_VAL_I1], p.I2 = u[DWQB_VAL_I2];
        p.W1_max = u[DWQB_VAL_W1O], p.W1_min = u[DWQB_VAL_W1U];
        p.W2_max = u[DWQB_VAL_W2O], p.W2_min = u[DWQB_VAL_W2U];
        p.Sz = p.A * p.ys, p.Sy = p.A * p.zs;
        // Turns the given principal moments back into the y and z axes and shifts them to the
        // origin. With I1 = 100, I2 = 20 and 30 degrees, Iy = 80, Iz = 40 and Iyz = -34.6; the sum
        // stays 120.
        if (p.alpha != 0.0 || p.ys != 0.0 || p.zs != 0.0) {
            const double sn = std::sin(p.alpha), cs = std::cos(p.alpha);
            p.Iy = p.I2 * sn * sn + p.I1 * cs * cs;
            p.Iz = p.I2 * cs * cs + p.I1 * sn * sn;
            p.Iyz = (p.I2 - p.I1) * sn * cs;
            p.Iy0 = p.Iy + p.A * p.zs * p.zs;
            p.Iz0 = p.Iz + p.A * p.ys * p.ys;
            p.Iyz0 = p.Iyz + p.A * p.ys * p.zs;
        } else {
            p.Iy = p.Iy0 = p.I1, p.Iz = p.Iz0 = p.I2, p.Iyz = p.Iyz0 = 0.0;
        }
    }
    return p;
}

void Publish_DWQB_Values(void)
{
    DWQB_Section &S = DWQB_Current_Section;
    double *v = S.values;
    const DWQB_Run_State &r = dwqb_run;
    Save_DWQB_Arrays();
    // Set before the early return, so a section without results reports no cells instead of an old
    // count.
    S.n_cells = 0;
    DWQB_Properties p = Get_DWQB_Given_Properties();
    if (!root || !dwqb.shear_centre)
        return;
    DWQB_Values vals;
    std::memset(&vals, 0, sizeof vals);
    Fill_DWQB_Values(root, &p, &shear_centre, &vals);
    const double *u = r.user;
    if ((r.flags & DWQB_GIVEN_IT) && u[DWQB_VAL_IT] > 0.0)
        vals.It = u[DWQB_VAL_IT];
    if ((r.flags & DWQB_GIVEN_IOMEGA) && u[DWQB_VAL_IOMEGA] > 0.0) {
        const double Iw = u[DWQB_VAL_IOMEGA];
        vals.I_omega = Iw;
        // Recomputes the second warping value for the given I_omega, but never lets it drop below
        // that: with Iw = 500, added terms of 30 give 530, and terms of -30 give 500.
        vals.I_omega_S = std::max(Iw, Iw + (vals.yM - vals.ys) * vals.I_omega_z +
                                          (vals.zs - vals.zM) * vals.I_omega_y);
    }
    // Has to follow the I_omega block, because a given shear centre brings its own I_omega_S,
    // which replaces the one derived there.
    if (r.flags & DWQB_GIVEN_SHEAR_CENTRE) {
        vals.I_omega_S = u[DWQB_VAL_IOMEGA_S], vals.yM = u[DWQB_VAL_YM], vals.zM = u[DWQB_VAL_ZM];
        vals.r_omega = u[DWQB_VAL_R_OMEGA];
        vals.I_omega_z = u[DWQB_VAL_IOMEGA_Z], vals.I_omega_y = u[DWQB_VAL_IOMEGA_Y];
    }
    S.n_cells = vals.n_cells;
    v[DWQB_VAL_YMIN] = vals.ymin, v[DWQB_VAL_YMAX] = vals.ymax;
    v[DWQB_VAL_ZMIN] = vals.zmin, v[DWQB_VAL_ZMAX] = vals.zmax;
    v[DWQB_VAL_TMAX] = vals.t_max;
    v[DWQB_VAL_IT] = vals.It;
    v[DWQB_VAL_KYY] = vals.kyy, v[DWQB_VAL_KZZ] = vals.kzz;
    v[DWQB_VAL_A] = p.A, v[DWQB_VAL_YS] = p.ys, v[DWQB_VAL_ZS] = p.zs;
    v[DWQB_VAL_IY0] = p.Iy0, v[DWQB_VAL_IZ0] = p.Iz0, v[DWQB_VAL_IYZ0] = p.Iyz0;
    v[DWQB_VAL_IY] = p.Iy, v[DWQB_VAL_IZ] = p.Iz, v[DWQB_VAL_IYZ] = p.Iyz;
    v[DWQB_VAL_ALPHA] = p.alpha, v[DWQB_VAL_I1] = p.I1, v[DWQB_VAL_I2] = p.I2;
    v[DWQB_VAL_W1O] = p.W1_max, v[DWQB_VAL_W1U] = p.W1_min;
    v[DWQB_VAL_W2O] = p.W2_max, v[DWQB_VAL_W2U] = p.W2_min;
    v[DWQB_VAL_SZ] = p.A * p.ys, v[DWQB_VAL_SY] = p.A * p.zs;
    v[DWQB_VAL_IP] = p.I1 + p.I2;
    v[DWQB_VAL_YM] = vals.yM, v[DWQB_VAL_ZM] = vals.zM;
    v[DWQB_VAL_IOMEGA_Z] = vals.I_omega_z, v[DWQB_VAL_IOMEGA_Y] = vals.I_omega_y;
    v[DWQB_VAL_IOMEGA_S] = vals.I_omega_S, v[DWQB_VAL_IOMEGA] = vals.I_omega;
    v[DWQB_VAL_R_ETA] = p.r_eta_int, v[DWQB_VAL_R_ZETA] = p.r_zeta_int;
    v[DWQB_VAL_IP2] = DWQB_Div(p.I1 + p.I2, p.A);
    v[DWQB_VAL_R_OMEGA] = vals.r_omega;
    v[DWQB_VAL_OMEGA_MIN] = vals.omega_min, v[DWQB_VAL_OMEGA_MAX] = vals.omega_max;

    double lo[5], hi[5];
    Get_DWQB_Extreme_Values(2, 11, lo, 0.0, hi, 1);
    v[DWQB_VAL_TAU_CELL_MIN] = lo[2], v[DWQB_VAL_TAU_CELL_MAX] = hi[2];
    // The published sign is opposite to that of the walk, so minimum and maximum change places:
    // values from -3 to 5 are stored as -5 to 3.
    v[DWQB_VAL_TAU_MIN] = -std::max(hi[0], hi[1]), v[DWQB_VAL_TAU_MAX] = -std::min(lo[0], lo[1]);
    // Reuses lo and hi, so the results of the first call must be stored before this one.
    Get_DWQB_Extreme_Values(2, 11, lo, 0.0, hi, 0);
    v[DWQB_VAL_F_MIN] = -std::max(hi[0], hi[1]), v[DWQB_VAL_F_MAX] = -std::min(lo[0], lo[1]);
    // Given plastic moduli are used only as a pair. If either is zero, both are calculated, with
    // the area and centroid from p, which may themselves be given.
    if ((r.flags & DWQB_GIVEN_PLASTIC) && u[DWQB_VAL_WPL_Y] != 0.0 && u[DWQB_VAL_WPL_Z] != 0.0) {
        v[DWQB_VAL_WPL_Y] = u[DWQB_VAL_WPL_Y], v[DWQB_VAL_WPL_Z] = u[DWQB_VAL_WPL_Z];
    } else {
        Calc_DWQB_Plastic(p.A, p.ys, p.zs);
    }
}
