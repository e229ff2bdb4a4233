/*
 * Extrudes the current outline set between two end points and prints the result as polygon faces.
 * Write_Member_Solid fills or reuses the set, copies end points, axes and colour into a
 * Solid_Writer, and then walks the outer contours three times: side faces, faces at P, faces at Q.
 * The points are fetched anew from the process-wide set for every face group, so the set has to
 * stay filled until the last face is written and is released only then.
 */
#include "secsolid.h"

#include "cfixed.h"
#include "secoutline.h"

#include <cmath>
#include <vector>

namespace {

struct Vec {
    double x, y, z;
};

// Carries what the face functions share. The file stays the caller's and is not closed here.
struct Solid_Writer {
    FILE *f;
    int colour;
    Vec P, Q, ex, ey, ez;

    // E + 0.01·(y·e_y + z·e_z)
    Vec place(const Vec &E, double y, double z) const
    {
        return {E.x + 0.01 * (y * ey.x + z * ez.x), E.y + 0.01 * (y * ey.y + z * ez.y),
                E.z + 0.01 * (y * ey.z + z * ez.z)};
    }
    void triple(const char *first, const Vec &v) const
    {
        Put_C_Fixed(f, first, v.x, 5);
        Put_C_Fixed(f, " ", v.y, 5);
        Put_C_Fixed(f, " ", v.z, 5);
    }
    void corner(int mark, const Vec &pos, const Vec &normal) const
    {
        std::fprintf(f, " %d", mark);
        triple(" ", pos);
        triple(" ", normal);
        std::fputc('\n', f);
    }
};

struct Pt {
    double y, z;
};

std::vector<Pt> contour(int a, int n)
{
    std::vector<Pt> pts;
    for (int k = 0; k < Get_Outline_Point_Count(a, n); ++k) {
        Pt p{};
        double u;
        // The rise is dropped, so an arc that the set keeps as a rise (arc mode 2) is drawn as its
        // straight chord.
        Get_Outline_Point(a, n, k, &p.y, &p.z, &u);
        pts.push_back(p);
    }
    return pts;
}

// Unit normal of the edge from point k to the next (pointing away from the material of an outer
// contour); unchanged when the edge has no length.
Pt edge_normal(const std::vector<Pt> &c, size_t k)
{
    const Pt &a = c[k], &b = c[(k + 1) % c.size()];
    // The edge (0,0) to (10,0) of a contour with positive area gives (0,-10) and then (0,-1),
    // while the material lies on the side z > 0. Holes run the other way round, so their normals
    // point into the opening.
    Pt n{b.z - a.z, a.y - b.y};
    const double len = std::hypot(n.y, n.z);
    if (len > 0.0) {
        n.y /= len;
        n.z /= len;
    }
    return n;
}

void side_faces(const Solid_Writer &w, const std::vector<Pt> &c)
{
    for (size_t k = 0; k < c.size(); ++k) {
        const Pt n = edge_normal(c, k);
        const Pt &a = c[k], &b = c[(k + 1) % c.size()];
        std::fprintf(w.f, "4 %d 1\n", w.colour);
        w.triple("", {0.01 * (n.y * w.ey.x + n.z * w.ez.x), 0.01 * (n.y * w.ey.y + n.z * w.ez.y),
                      0.01 * (n.y * w.ey.z + n.z * w.ez.z)});
        std::fputc('\n', w.f);
        const Vec zero{0, 0, 0};
        w.corner(0, w.place(w.P, a.y, a.z), zero);
        w.corner(0, w.place(w.P, b.y, b.z), zero);
        w.corner(0, w.place(w.Q, b.y, b.z), zero);
        w.corner(0, w.place(w.Q, a.y, a.z), zero);
    }
}

void end_face(const Solid_Writer &w, int a, bool at_end)
{
    const Vec &E = at_end ? w.Q : w.P;
    const double s = at_end ? 1.0 : -1.0;
    const int holes = Get_Outline_Hole_Count(a);
    std::vector<std::vector<Pt>> cs;
    int corners = 0;
    for (int n = 0; n <= holes; ++n) {
        cs.push_back(contour(a, n));
        corners += static_cast<int>(cs.back().size());
    }
    // With holes the outer contour and each hole are closed by repeating their first point, and
    // after each hole the path returns to the first outer point. An outer contour and one hole of
    // 4 points each give 8 + 2·1 + 1 = 11 corner lines; the count is printed before them and has
    // to match.
    if (holes > 0)
        corners += 2 * holes + 1;
    std::fprintf(w.f, "%d %d 0\n", corners, w.colour);
    w.triple("", {s * 0.01 * w.ex.x, s * 0.01 * w.ex.y, s * 0.01 * w.ex.z});
    std::fputc('\n', w.f);
    // Face axis and edge normal are perpendicular unit vectors, so their sum has length √2; this
    // factor brings the corner normal to the length 0.01 of the face normal.
    const double r = 0.01 / std::sqrt(2.0);
    auto normal = [&](const std::vector<Pt> &c, size_t k) {
        const Pt n = edge_normal(c, k);
        return Vec{r * (s * w.ex.x + n.y * w.ey.x + n.z * w.ez.x), r * (s * w.ex.y + n.y * w.ey.y + n.z * w.ez.y),
                   r * (s * w.ex.z + n.y * w.ey.z + n.z * w.ez.z)};
    };
    const Vec zero{0, 0, 0};
    const std::vector<Pt> &outer = cs[0];
    for (size_t k = 0; k < outer.size(); ++k)
        w.corner(1, w.place(E, outer[k].y, outer[k].z), normal(outer, k));
    if (holes == 0 || outer.empty())
        return;
    const Vec outer_first = w.place(E, outer[0].y, outer[0].z);
    w.corner(0, outer_first, zero);
    for (int n = 1; n <= holes; ++n) {
        const std::vector<Pt> &h = cs[n];
        for (size_t k = 0; k < h.size(); ++k)
            w.corner(k == 0 ? 999 : 1, w.place(E, h[k].y, h[k].z), normal(h, k));
        if (!h.empty())
            w.corner(0, w.place(E, h[0].y, h[0].z), zero);
        w.corner(999, outer_first, zero);
    }
}

}  // namespace

void Write_Member_Solid(SECTION_MODEL *model, FILE *file, int colour, int arc_mode, const double p[3],
                        const double q[3], const double ex[3], const double ey[3], const double ez[3])
{
    if (model) {
        Free_Section_Outlines();
        // Without wall pieces nothing is written to the file.
        if (!Collect_Section_Outline_Pieces(model, arc_mode)) {
            Free_Section_Outlines();
            return;
        }
        Join_Section_Outlines(model, arc_mode);
    }
    if (file && p && q && ex && ey && ez) {
        const Solid_Writer w{file, colour, {p[0], p[1], p[2]}, {q[0], q[1], q[2]}, {ex[0], ex[1], ex[2]},
                             {ey[0], ey[1], ey[2]}, {ez[0], ez[1], ez[2]}};
        const int outer = Get_Outline_Count();
        for (int a = 0; a < outer; ++a)
            for (int n = 0; n <= Get_Outline_Hole_Count(a); ++n)
                side_faces(w, contour(a, n));
        for (int a = 0; a < outer; ++a)
            end_face(w, a, false);
        for (int a = 0; a < outer; ++a)
            end_face(w, a, true);
    }
    // Also reached when the file or an axis is missing, so the outlines made above do not outlive
    // the call.
    Free_Section_Outlines();
}
