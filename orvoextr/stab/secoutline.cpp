/*
 * Turns a centre-line section model into closed outline contours with areas, holes and an extent,
 * and writes each wall's own outline back into the model. The model is first loaded into the DWQB
 * library, whose segment records supply both sides of every wall as pieces; these are then joined
 * from node to node into contours. Contours can also be entered point by point or generated for a
 * circle. All three routes end in Finish_Set, which separates outer contours (positive area) from
 * holes (negative area). The results stay in one shared set that the getters read and the next
 * build replaces.
 */
#include "secoutline.h"

#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/membersection.h"
#include "kvtlib/kvtmem.h"
#include "secmodel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double DEG_TO_RAD = 0.017453292519943295;

// The sign of area tells the kind of contour: positive for an outer boundary, negative for a hole.
// count leaves out the closing copy, so a square has five pts and a count of 4.
struct Contour {
    std::vector<OUTLINE_POINT> pts;  // closed contours end with a copy of the first point
    double area = 0.0;
    int count = 0;
    bool closed = false;
};

struct Outer_Entry {
    double area = 0.0;
    int contour = 0;
    std::vector<int> holes;  // contour indices
};

// Slots 2j and 2j + 1 hold the two sides of wall j until they are joined. Outer entries refer to
// contours by index, so contours must not be removed or reordered once outer is filled.
struct Outline_Set {
    std::vector<std::vector<OUTLINE_POINT>> slots;  // wall pieces while collecting
    std::vector<Contour> contours;
    std::vector<Outer_Entry> outer;
    double total_area = 0.0;
    double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0;
    // Mode 2 keeps arcs as rises; modes 0 and 1 replace them by chords, for a circle 24 against
    // 60.
    int arc_mode = 0;
    // 1-based number of the contour being entered, 0 before the first; it is negated once that
    // contour is closed.
    int current = 0;
};

Outline_Set g_set;

OUTLINE_POINT Make_Point(double y, double z, double rise, int mid = 0)
{
    OUTLINE_POINT p{};
    p.y = y;
    p.z = z;
    p.rise = rise;
    p.arc_middle = mid;
    return p;
}

// The links point into the vector's own storage, so they must be set again after any insertion,
// copy or reallocation; a swap or move of the vector keeps them valid.
void Link(std::vector<OUTLINE_POINT> &pts)
{
    for (size_t k = 0; k < pts.size(); ++k) {
        pts[k].prev = k > 0 ? &pts[k - 1] : nullptr;
        pts[k].next = k + 1 < pts.size() ? &pts[k + 1] : nullptr;
    }
}

double Dist2(const OUTLINE_POINT &a, const OUTLINE_POINT &b)
{
    return (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

// Shoelace area of a closed point list plus the arc segments of its edges.
double Contour_Area(const std::vector<OUTLINE_POINT> &pts)
{
    double sum = 0.0;
    for (size_t k = 0; k + 1 < pts.size(); ++k) {
        const OUTLINE_POINT &a = pts[k], &b = pts[k + 1];
        sum += a.y * b.z - a.z * b.y;
        // Doubled because the whole sum is halved at the end. The segment area is negative for a
        // positive rise, which bulges into a contour of positive area.
        if (a.rise != 0.0)
            sum += 2.0 * Arc_Segment_Area(a.y, a.z, b.y, b.z, a.rise);
    }
    return sum / 2.0;
}

// Number 0 means the outer contour and 1 to the hole count its holes, so n equal to the number of
// holes is still valid. The null for any other index is what makes the getters answer 0.
const Contour *Find_Contour(int a, int n)
{
    if (a < 0 || a >= static_cast<int>(g_set.outer.size()))
        return nullptr;
    const Outer_Entry &e = g_set.outer[a];
    if (n < 0 || n > static_cast<int>(e.holes.size()))
        return nullptr;
    return &g_set.contours[n == 0 ? e.contour : e.holes[n - 1]];
}

// Extent, outer contour entries with their holes and the point counts of all closed contours;
// the piece slots are released. The number of outer contours.
int Finish_Set()
{
    Outline_Set &s = g_set;
    s.slots.clear();
    s.outer.clear();
    s.total_area = 0.0;
    bool first = true;
    for (Contour &c : s.contours) {
        // An unclosed contour is emptied but kept in its place, so that the indices of the others
        // stay as they are.
        if (!c.closed || c.pts.empty()) {
            c.pts.clear();
            c.count = 0;
            c.area = 0.0;
            continue;
        }
        for (const OUTLINE_POINT &p : c.pts) {
            if (first) {
                s.y_min = s.y_max = p.y;
                s.z_min = s.z_max = p.z;
                first = false;
            }
            s.y_min = std::min(s.y_min, p.y);
            s.y_max = std::max(s.y_max, p.y);
            s.z_min = std::min(s.z_min, p.z);
            s.z_max = std::max(s.z_max, p.z);
        }
        c.count = static_cast<int>(c.pts.size()) - 1;
        // The hole test below walks the next pointers, so every contour has to be linked before
        // that loop starts.
        Link(c.pts);
    }
    if (first)
        s.y_min = s.y_max = s.z_min = s.z_max = 0.0;
    for (size_t i = 0; i < s.contours.size(); ++i) {
        if (s.contours[i].count > 0 && s.contours[i].area > 0.0) {
            Outer_Entry e;
            e.area = s.contours[i].area;
            e.contour = static_cast<int>(i);
            s.outer.push_back(e);
        }
    }
    for (Outer_Entry &e : s.outer) {
        const OUTLINE_POINT *outline = s.contours[e.contour].pts.data();
        for (size_t h = 0; h < s.contours.size(); ++h) {
            const Contour &hole = s.contours[h];
            if (hole.count <= 0 || !(hole.area < 0.0))
                continue;
            // One point decides for the whole hole. Its area is negative, so adding it to the
            // entry leaves the net area.
            if (Point_In_Outline(outline, hole.pts[0].y, hole.pts[0].z)) {
                e.holes.push_back(static_cast<int>(h));
                e.area += hole.area;
            }
        }
        s.total_area += e.area;
    }
    return static_cast<int>(s.outer.size());
}

// The library section of the model: its used nodes and all its walls; 1 when the section run
// succeeded.
int Build_Library_Section(const SECTION_MODEL *model)
{
    Clear_DWQB();
    for (int i = 0; i < model->node_count; ++i) {
        const SECTION_NODE *n = model->nodes[i];
        // Nodes keep their model index as library number, because the walls refer to them by it;
        // unused nodes are left out.
        if (n->line_count != 0)
            Add_DWQB_Node(i, n->y, n->z);
    }
    for (int j = 0; j < model->line_count; ++j) {
        const SECTION_LINE *l = model->lines[j];
        // The order differs from SECTION_LINE: both fillets of the start come before both of the
        // end, and the angles change from degrees to radians.
        const double par[9] = {l->t_start, l->t_end, l->rise,
                               l->angle_start * DEG_TO_RAD, l->angle_end * DEG_TO_RAD,
                               l->fillet_1_start, l->fillet_2_start, l->fillet_1_end,
                               l->fillet_2_end};
        Add_DWQB_Line(j, 0, l->start, l->end, par);
    }
    // The wall outlines (end cuts, fillets, arcs) exist only in the library's outline mode.
    const int32_t flags = DWQB_Current_Section.flags;
    // The flag is set only for this run and the saved flags are put back whether or not it
    // succeeds.
    DWQB_Current_Section.flags |= DWQB_FLAG_OUTLINE;
    const int ok = _Init_Result_Buffer() == 0;
    DWQB_Current_Section.flags = flags;
    // The section model now holds this section, not the profile the conversion built last.
    Reset_Profile_Section_Cache();
    return ok;
}

// Direction of wall l away from node (a wall starting there points to its end, a wall ending
// there to its start); a curved wall's direction is its arc's tangent at the node.
void Wall_Direction(const SECTION_MODEL *model, const SECTION_LINE *l, bool at_start, double *dy,
                    double *dz)
{
    const SECTION_NODE *a = model->nodes[l->start], *b = model->nodes[l->end];
    const double cy = b->y - a->y, cz = b->z - a->z;
    const double c = std::sqrt(cy * cy + cz * cz);
    double ey = cy, ez = cz, delta = 0.0;
    if (c > 0.0) {
        ey /= c;
        ez /= c;
        // The tangent leans from the chord toward the arc's middle by half the central angle.
        if (l->rise != 0.0)
            delta = 2.0 * std::atan2(2.0 * l->rise, c);
    }
    const double ny = -ez, nz = ey;  // (z1 − z2, y2 − y1)/c
    // Seen from the end node the chord direction reverses but the normal does not, since the arc's
    // middle lies on the same side from both ends. For a half circle with c = 2 and rise 1, delta
    // is 2·atan(1) = 90°, so the wall leaves square to its chord.
    const double s = at_start ? 1.0 : -1.0;
    *dy = s * ey * std::cos(delta) + ny * std::sin(delta);
    *dz = s * ez * std::cos(delta) + nz * std::sin(delta);
}

// The slot that follows slot d at the node its piece ends in; -1 when the node's walls cannot be
// listed (the walk then goes on at slot 0).
int Next_Slot(const SECTION_MODEL *model, int d)
{
    const int w = d / 2;
    const SECTION_LINE *cur = model->lines[w];
    // An even slot runs along its wall from start to end, an odd one back from end to start; this
    // parity fixes the node at which the piece arrives.
    const int node = (d % 2 == 0) ? cur->end : cur->start;
    struct Entry {
        double angle;
        int wall;
        bool starts;
    };
    std::vector<Entry> list;
    for (int k = 0; k < model->line_count; ++k) {
        const SECTION_LINE *l = model->lines[k];
        if (l->start == node || l->end == node) {
            const bool starts = l->start == node;
            double dy, dz;
            Wall_Direction(model, l, starts, &dy, &dz);
            list.push_back({std::atan2(dz, dy), k, starts});
        }
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry &x, const Entry &y) { return x.angle < y.angle; });
    // The wall is looked up as seen from the node reached: an odd slot arrives at the wall's
    // start, an even one at its end.
    const bool cur_starts = (d % 2 != 0);
    int pos = -1;
    for (size_t k = 0; k < list.size(); ++k)
        if (list[k].wall == w && list[k].starts == cur_starts)
            pos = static_cast<int>(k);
    if (pos < 0)
        return -1;
    // The neighbour at the next larger angle continues the contour, wrapping round after the last.
    // At a free end the wall is its own neighbour: slot 8 of wall 4 arrives at the end node, finds
    // only itself, and goes on with slot 9, the wall's other side.
    const Entry &nx = list[(pos + 1) % list.size()];
    return nx.starts ? 2 * nx.wall : 2 * nx.wall + 1;
}

void Add_Record_Points(std::vector<OUTLINE_POINT> &out, const DWQB_Outline_Segment *seg, int r,
                       int arc_mode, double ys, double zs)
{
    auto put = [&](double t, int mid) {
        double y, z;
        Get_DWQB_Line_Point(t, seg, &y, &z);
        out.push_back(Make_Point(y - ys, z - zs, 0.0, mid));
    };
    // The parameter t runs from -1 to 1 along a record. The point at t = 1 is never put, because
    // the first point of whatever follows ends the segment. Records 2 and 7 are divided more
    // finely: in mode 2 their six points form three arcs, each a start and a middle, where other
    // arcs get one such pair.
    const bool arc = (seg->flags & DWQB_SEG_ARC) && seg->n >= 2;
    const int n = seg->n;
    if (!arc) {
        put(-1.0, 0);
    } else if (r == 2 || r == 7) {
        if (arc_mode == 1)
            for (int i = 0; i < 2 * n; ++i) put(-1.0 + static_cast<double>(i) / n, 0);
        else if (arc_mode == 2)
            for (int i = 0; i < 6; ++i) put(-1.0 + i / 3.0, i % 2);
        else
            for (int i = 0; i < n; ++i) put(-1.0 + 2.0 * i / n, 0);
    } else if (arc_mode == 0) {
        put(-1.0, 0);
        put(0.0, 0);
    } else if (arc_mode == 2) {
        put(-1.0, 0);
        put(0.0, 1);
    } else {
        for (int i = 0; i < n; ++i) put(-1.0 + 2.0 * i / n, 0);
    }
}

// Drops points that repeat their predecessor; in arc mode 2 turns the arc-middle points into
// the rises of the points before them.
void Tidy_Contour(std::vector<OUTLINE_POINT> &pts, int arc_mode)
{
    std::vector<OUTLINE_POINT> out;
    // The limit applies to the squared distance, so points closer than 0.00001 count as one.
    for (const OUTLINE_POINT &p : pts)
        if (out.empty() || Dist2(out.back(), p) >= 1e-10)
            out.push_back(p);
    if (arc_mode == 2) {
        std::vector<OUTLINE_POINT> kept;
        for (size_t k = 0; k < out.size(); ++k) {
            OUTLINE_POINT p = out[k];
            // A middle needs a kept point before it and a point after it to span a chord;
            // otherwise it stays as an ordinary corner.
            if (p.arc_middle && !kept.empty() && k + 1 < out.size()) {
                OUTLINE_POINT &prev = kept.back();
                const OUTLINE_POINT &nx = out[k + 1];
                const double c = std::sqrt(Dist2(prev, nx));
                // The rise is the middle's signed distance from the chord, positive on the side of
                // the normal used for SECTION_LINE. From (0, 0) to (4, 0) with the middle at (2,
                // 1) it is 4 · 1 / 4 = 1.
                if (c > 0.0)
                    prev.rise = ((nx.y - prev.y) * (p.z - prev.z) - (nx.z - prev.z) * (p.y - prev.y)) / c;
                continue;
            }
            p.arc_middle = 0;
            kept.push_back(p);
        }
        out.swap(kept);
    }
    pts.swap(out);
}

// Replaces every edge with a rise by a polyline (arc modes 0 and 1).
void Polyline_Arcs(std::vector<OUTLINE_POINT> &pts, int arc_mode)
{
    std::vector<OUTLINE_POINT> out;
    for (size_t k = 0; k < pts.size(); ++k) {
        OUTLINE_POINT a = pts[k];
        const double u = a.rise;
        if (u == 0.0 || k + 1 >= pts.size()) {
            out.push_back(a);
            continue;
        }
        a.rise = 0.0;
        out.push_back(a);
        const OUTLINE_POINT &b = pts[k + 1];
        const double c = std::sqrt(Dist2(a, b));
        if (c <= 0.0)
            continue;  // an edge without chord stays straight
        // R takes the sign of the rise. For a chord of 8 and a rise of 2 it is (64 + 16) / 16 = 5,
        // and theta becomes 2·atan2(4, 3), about 106.3°.
        const double R = (c * c + 4.0 * u * u) / (8.0 * u);
        double theta = 2.0 * std::atan2(c / 2.0, R - u);
        // With a negative rise, atan2 yields the rest of the full circle, so the arc's own angle
        // is the complement.
        if (u < 0.0)
            theta = 6.283185307178 - theta;
        const double deg = theta * 57.295779516178975;
        // The number of points between the two ends: the 106.3° arc gets 18 in mode 1 and 8 in
        // mode 0. Hence there is one step more than inserted points.
        int inserted = static_cast<int>(arc_mode == 1 ? deg / 6.0 + 1.0 : deg / 15.0 + 1.0);
        inserted = std::max(inserted, 1);
        double step = theta / (inserted + 1);
        // A positive rise is run through with falling angle. From (0, 0) to (8, 0) with rise 2 the
        // centre is (4, -3), and the angle falls from about 143° to 37°.
        if (u > 0.0)
            step = -step;
        const double ny = (a.z - b.z) / c, nz = (b.y - a.y) / c;
        const double cy = (a.y + b.y) / 2.0 + (u - R) * ny;
        const double cz = (a.z + b.z) / 2.0 + (u - R) * nz;
        const double r0 = std::sqrt((a.y - cy) * (a.y - cy) + (a.z - cz) * (a.z - cz));
        // Chords on the true radius would enclose too little, so the inserted points move outward
        // by about the root of step / sin(step). At a step of 15° the factor is 1.0058.
        const double r = r0 * (1.0 + (step / std::sin(step) - 1.0) / 2.0);
        const double phi0 = std::atan2(a.z - cz, a.y - cy);
        for (int i = 1; i <= inserted; ++i) {
            const double phi = phi0 + i * step;
            out.push_back(Make_Point(cy + r * std::cos(phi), cz + r * std::sin(phi), 0.0));
        }
    }
    pts.swap(out);
}

void Free_Wall_Outline(SECTION_LINE *l)
{
    if (l->outline_y)
        KVTFree(__FILE__, __LINE__, "outline_y", l->outline_y);
    if (l->outline_z)
        KVTFree(__FILE__, __LINE__, "outline_z", l->outline_z);
    l->outline_y = l->outline_z = nullptr;
    l->outline_count = 0;
}

}  // namespace

// The sign is opposite to that of the rise, to suit Contour_Area. A chord shorter than 0.0001 or a
// zero rise gives 0.
double Arc_Segment_Area(double y1, double z1, double y2, double z2, double rise)
{
    const double c2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
    if (c2 < 1e-8 || rise == 0.0)
        return 0.0;
    const double c = std::sqrt(c2);
    const double u = rise, au = std::fabs(u);
    const double sign = u < 0.0 ? 1.0 : -1.0;
    // Near a half circle the area is taken directly as u²·π/2, with no need to decide between the
    // smaller and the larger segment.
    if (std::fabs(c - 2.0 * au) / c < 0.0001)
        return sign * u * u * 1.570796327;
    const double R = (u * u + c2 / 4.0) / (2.0 * au);
    const double theta = 2.0 * std::asin(std::min(1.0, c / (2.0 * R)));
    const double d = std::sqrt(std::max(0.0, R * R - c2 / 4.0));
    const double minor = (R * R * theta - c * d) / 2.0;
    // A chord longer than twice the rise means less than a half circle. With c = 8, rises of 2 and
    // 8 both give R = 5: the first takes the minor segment of about 11.18, the second the
    // remaining 67.36 of the circle.
    const double area = c > 2.0 * au ? minor : 3.141592654 * R * R - minor;
    return sign * area;
}

// Counts the edges crossed to the left of the point; an odd count means inside. Edges are taken as
// straight, whatever their rise, and the list must already be linked.
int Point_In_Outline(const OUTLINE_POINT *first, double y, double z)
{
    if (!first)
        return 0;
    const long py = static_cast<long>(y * 1000.0), pz = static_cast<long>(z * 1000.0);
    // Coordinates are whole thousandths here, so a line half a unit off can never pass through a
    // corner. An edge that crosses it therefore has az different from bz, and the division below
    // is defined.
    const double line = pz + 0.5;
    int crossings = 0;
    for (const OUTLINE_POINT *a = first; a; a = a->next) {
        const OUTLINE_POINT *b = a->next ? a->next : first;
        const long ay = static_cast<long>(a->y * 1000.0), az = static_cast<long>(a->z * 1000.0);
        const long by = static_cast<long>(b->y * 1000.0), bz = static_cast<long>(b->z * 1000.0);
        // A point within one thousandth of a corner in both directions counts as outside.
        if (std::labs(ay - py) <= 1 && std::labs(az - pz) <= 1)
            return 0;
        if ((az < line) != (bz < line)) {
            const double cy = ay + (line - az) * static_cast<double>(by - ay) / static_cast<double>(bz - az);
            if (cy < py)
                ++crossings;
        }
    }
    return crossings % 2;
}

void Free_Section_Outlines(void)
{
    g_set = Outline_Set();
}

// The old wall outlines are freed before new ones are stored, so after a failed run the walls have
// none and the extent is zero. A wall without records or memory is skipped and does not change the
// result. Coordinates stay in the model's own axes.
int Section_Model_To_DWQB(SECTION_MODEL *model)
{
    if (!model)
        return 0;
    const int ok = Build_Library_Section(model);
    bool first = true;
    model->y_min = model->y_max = model->z_min = model->z_max = 0.0;
    for (int j = 0; j < model->line_count; ++j) {
        SECTION_LINE *l = model->lines[j];
        Free_Wall_Outline(l);
        const DWQB_Outline_Segment *segs = ok ? Get_DWQB_Line_Segments(j) : nullptr;
        if (!segs)
            continue;
        std::vector<double> ys, zs;
        auto put = [&](const DWQB_Outline_Segment *s, double t) {
            double y, z;
            Get_DWQB_Line_Point(t, s, &y, &z);
            ys.push_back(y);
            zs.push_back(z);
        };
        for (int r = 0; r < 10; ++r) {
            const DWQB_Outline_Segment *s = &segs[r];
            if (!DWQB_Segment_Valid(s))
                continue;
            const int n = s->n;
            if (!(s->flags & DWQB_SEG_ARC) || n <= 1)
                put(s, -1.0);
            else if (r == 2 || r == 7)
                for (int i = 0; i < 2 * n; ++i) put(s, -1.0 + static_cast<double>(i) / n);
            else
                for (int i = 0; i < n; ++i) put(s, -1.0 + 2.0 * i / n);
        }
        if (ys.empty())
            continue;
        const size_t bytes = ys.size() * sizeof(double);
        l->outline_y = static_cast<double *>(KVTMalloc(__FILE__, __LINE__, "outline_y", bytes));
        l->outline_z = static_cast<double *>(KVTMalloc(__FILE__, __LINE__, "outline_z", bytes));
        // Either array may have failed alone; freeing both keeps the pair and its count
        // consistent.
        if (!l->outline_y || !l->outline_z) {
            Free_Wall_Outline(l);
            continue;
        }
        for (size_t k = 0; k < ys.size(); ++k) {
            l->outline_y[k] = ys[k];
            l->outline_z[k] = zs[k];
            if (first) {
                model->y_min = model->y_max = ys[k];
                model->z_min = model->z_max = zs[k];
                first = false;
            }
            model->y_min = std::min(model->y_min, ys[k]);
            model->y_max = std::max(model->y_max, ys[k]);
            model->z_min = std::min(model->z_min, zs[k]);
            model->z_max = std::max(model->z_max, zs[k]);
        }
        l->outline_count = static_cast<int>(ys.size());
    }
    return ok;
}

// Needs the library section in place, both for the wall records and for ys and zs, which become
// the origin of the collected points. Only the pieces are produced here; Join_Section_Outlines
// must follow.
int Collect_Section_Outline_Pieces(SECTION_MODEL *model, int arc_mode)
{
    if (!model || !Build_Library_Section(model))
        return 0;
    DWQB_Values v;
    if (!Calc_DWQB_Values_Into(&v))
        return 0;
    g_set.slots.clear();
    if (model->line_count <= 0)
        return 0;
    g_set.arc_mode = arc_mode;
    g_set.slots.assign(2 * model->line_count, {});
    for (int j = 0; j < model->line_count; ++j) {
        const DWQB_Outline_Segment *segs = Get_DWQB_Line_Segments(j);
        if (!segs)
            continue;
        // Records 1 to 4 form one side and 6 to 9 the other, while 0 and 5 are left out. For wall
        // 3, record 2 goes to slot 6 and record 7 to slot 7.
        for (int r = 1; r < 10; ++r) {
            if (r == 5 || !DWQB_Segment_Valid(&segs[r]))
                continue;
            Add_Record_Points(g_set.slots[2 * j + (r > 5 ? 1 : 0)], &segs[r], r, arc_mode, v.ys, v.zs);
        }
    }
    return 1;
}

// Starts a contour at each slot still filled and follows Next_Slot until it returns there,
// emptying the pieces it takes so that no later walk uses them again.
int Join_Section_Outlines(SECTION_MODEL *model, int arc_mode)
{
    Outline_Set &s = g_set;
    s.contours.clear();
    s.outer.clear();
    if (!model || s.slots.empty())
        return Finish_Set();
    const int nslots = static_cast<int>(s.slots.size());
    for (int i = 0; i + 1 < nslots; ++i) {
        if (s.slots[i].empty())
            continue;
        Contour c;
        c.pts.swap(s.slots[i]);
        int d = i;
        // Each slot is taken at most once, so a walk ends after as many steps as there are slots.
        for (int steps = 0;; ++steps) {
            // Once the step limit is reached the start slot is forced, which closes a walk that
            // would otherwise circle without coming back.
            int next = steps < nslots ? Next_Slot(model, d) : i;
            if (next < 0)
                next = 0;
            if (next == i) {
                // The closing copy is added only when the ends lie more than 0.001 apart (the
                // distance is squared); otherwise the last point already serves as that copy.
                if (Dist2(c.pts.back(), c.pts.front()) > 1e-6)
                    c.pts.push_back(c.pts.front());
                break;
            }
            d = next;
            std::vector<OUTLINE_POINT> &piece = s.slots[next];
            if (piece.empty())
                continue;  // used already: on from the end of that piece
            size_t from = Dist2(piece.front(), c.pts.back()) <= 1e-6 ? 1 : 0;
            c.pts.insert(c.pts.end(), piece.begin() + from, piece.end());
            piece.clear();
        }
        // Must come before the area, since in mode 2 the rises do not exist until the middles are
        // converted.
        Tidy_Contour(c.pts, arc_mode);
        c.area = Contour_Area(c.pts);
        c.closed = true;
        s.contours.push_back(std::move(c));
    }
    return Finish_Set();
}

int Make_Section_Outlines(SECTION_MODEL *model, int arc_mode)
{
    Free_Section_Outlines();
    if (!Collect_Section_Outline_Pieces(model, arc_mode)) {
        Free_Section_Outlines();
        return 0;
    }
    return Join_Section_Outlines(model, arc_mode);
}

int Get_Outline_Count(void)
{
    return static_cast<int>(g_set.outer.size());
}

double Get_Outlines_Total_Area(void)
{
    return g_set.total_area;
}

// Net area: the outer contour less its holes. Get_Outline_Contour_Area gives the single contour's
// signed area instead.
double Get_Outline_Area(int a)
{
    if (a < 0 || a >= Get_Outline_Count())
        return 0.0;
    return g_set.outer[a].area;
}

int Get_Outlines_Extent(double *y_min, double *y_max, double *z_min, double *z_max)
{
    if (g_set.outer.empty())
        return 0;
    if (y_min) *y_min = g_set.y_min;
    if (y_max) *y_max = g_set.y_max;
    if (z_min) *z_min = g_set.z_min;
    if (z_max) *z_max = g_set.z_max;
    return 1;
}

int Get_Outline_Hole_Count(int a)
{
    if (a < 0 || a >= Get_Outline_Count())
        return 0;
    return static_cast<int>(g_set.outer[a].holes.size());
}

int Get_Outline_Point_Count(int a, int n)
{
    const Contour *c = Find_Contour(a, n);
    return c ? c->count : 0;
}

double Get_Outline_Contour_Area(int a, int n)
{
    const Contour *c = Find_Contour(a, n);
    return c ? c->area : 0.0;
}

// The rise belongs to the edge from point k to the next one; for the last k that edge leads back
// to point 0.
int Get_Outline_Point(int a, int n, int k, double *y, double *z, double *rise)
{
    const Contour *c = Find_Contour(a, n);
    if (!c || k < 0 || k >= c->count)
        return 0;
    if (y) *y = c->pts[k].y;
    if (z) *z = c->pts[k].z;
    if (rise) *rise = c->pts[k].rise;
    return 1;
}

int Get_Outline_First_Point(int a, int n, double *y, double *z, double *rise)
{
    const Contour *c = Find_Contour(a, n);
    if (!c || c->count <= 1)
        return 0;
    return Get_Outline_Point(a, n, 0, y, z, rise);
}

// The pointer leads into the shared set and holds only until the outlines are rebuilt or freed.
// Following next also reaches the closing copy, which the point count leaves out.
const OUTLINE_POINT *Get_Outline_Contour(int a, int n)
{
    const Contour *c = Find_Contour(a, n);
    return c && c->count > 0 ? c->pts.data() : nullptr;
}

// Prints something only between collecting and joining, because Finish_Set releases the pieces.
void Dump_Outline_Pieces(void)
{
    std::printf("---------------------------------------------------------\n");
    for (size_t i = 0; i < g_set.slots.size(); ++i) {
        const std::vector<OUTLINE_POINT> &piece = g_set.slots[i];
        if (piece.empty())
            continue;
        std::printf("TMP POLY %d:\n", static_cast<int>(i));
        for (size_t k = 0; k < piece.size(); ++k)
            std::printf("    (%2d) -> %7.3f %7.3f s=%f\n", static_cast<int>(k), piece[k].y, piece[k].z,
                        piece[k].rise);
    }
}

// Fixes the number of contours for manual entry. Each one then takes Next_Outline, its points and
// Close_Outline, with Finish_Outlines once at the end; points added before the first Next_Outline
// are ignored.
int Begin_Outlines(int contour_count, int arc_mode)
{
    Free_Section_Outlines();
    if (contour_count < 0)
        return 0;
    g_set.contours.assign(contour_count, Contour());
    g_set.arc_mode = arc_mode;
    g_set.current = 0;
    return 1;
}

void Next_Outline(void)
{
    // Works from an open or a closed contour alike: after closing the second, current is -2 and
    // becomes 3.
    g_set.current = std::abs(g_set.current) + 1;
}

void Add_Outline_Point(double y, double z, double rise)
{
    const int cur = g_set.current;
    if (cur < 1 || cur > static_cast<int>(g_set.contours.size()))
        return;
    g_set.contours[cur - 1].pts.push_back(Make_Point(y, z, rise));
}

// A positive sign forces an outer contour, a negative one a hole, and 0 keeps the direction in
// which the points were entered.
void Close_Outline(int sign)
{
    const int cur = g_set.current;
    if (cur < 1 || cur > static_cast<int>(g_set.contours.size()))
        return;
    // A negative number makes Add_Outline_Point ignore further points until Next_Outline is
    // called.
    g_set.current = -cur;
    Contour &c = g_set.contours[cur - 1];
    if (c.pts.empty())
        return;
    c.pts.push_back(c.pts.front());
    double area = Contour_Area(c.pts);
    if ((sign > 0 && area < 0.0) || (sign < 0 && area > 0.0)) {
        const size_t last = c.pts.size() - 1;
        std::vector<OUTLINE_POINT> rev(c.pts.size());
        for (size_t k = 0; k <= last; ++k) {
            rev[k] = c.pts[last - k];
            // A rise is stored at the start of its edge, so after reversal it moves to the edge's
            // other end and changes sign with the normal. With last = 3, rev[0] is pts[3] and
            // takes the negated rise of pts[2].
            rev[k].rise = k < last ? -c.pts[last - k - 1].rise : 0.0;
        }
        rev[last].rise = rev[0].rise;
        c.pts.swap(rev);
        area = -area;
    }
    // The area was taken before this step, so it remains that of the true arcs and not of the
    // polyline.
    if (g_set.arc_mode != 2)
        Polyline_Arcs(c.pts, g_set.arc_mode);
    c.area = area;
    c.count = static_cast<int>(c.pts.size()) - 1;
    c.closed = true;
    Link(c.pts);
}

int Finish_Outlines(void)
{
    return Finish_Set();
}

int Make_Circle_Outline(double diameter, int arc_mode)
{
    Free_Section_Outlines();
    if (!(diameter > 0.0))
        return 0;
    g_set.arc_mode = arc_mode;
    const double r = diameter / 2.0;
    const int count = arc_mode == 1 ? 60 : arc_mode == 2 ? 2 : 24;
    // The points run in the direction of positive area, where a bulge outward needs a negative
    // rise; two half circles of rise -r make up the circle.
    const double rise = arc_mode == 2 ? -r : 0.0;
    Contour c;
    for (int i = 0; i < count; ++i) {
        const double phi = 6.283185307 * i / count;
        c.pts.push_back(Make_Point(r * std::cos(phi), r * std::sin(phi), rise));
    }
    c.pts.push_back(Make_Point(r, 0.0, rise));
    // The area is that of the true circle in every mode, π/4 · d²: a diameter of 10 gives 78.54
    // even for the 24-sided polygon.
    c.area = diameter * diameter * 0.785398;
    c.closed = true;
    g_set.contours.push_back(std::move(c));
    const int n = Finish_Set();
    // Finish_Set measures the points alone. In mode 2 these are just (r, 0) and (-r, 0), which
    // would give no height, so the extent is set from the radius afterwards.
    g_set.y_min = g_set.z_min = -r;
    g_set.y_max = g_set.z_max = r;
    return n;
}
