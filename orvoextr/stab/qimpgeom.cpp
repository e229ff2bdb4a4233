// Geometry of imported cross sections: wall lines, polygons and the section model.
#include "qimpgeom.h"

#include "qimport.h"
#include "secdraw.h"
#include "secmodel.h"
#include "secoutline.h"

#include "platform/os/numlocale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Turns the text blocks of an entry into geometry, on two paths. The Prepare functions parse a
// block, shift it to the centroid and fill one of two global caches, which the line and polygon
// queries then read; a query for an entry that is not the cached one returns 0, so the matching
// Prepare call has to come first. Imported_Section_To_Shape and Draw_Imported_Section bypass the
// caches and parse the text anew on each call. Parsing moves through the text by a keyword search
// followed by line reads.
constexpr double COS_45 = 0.7071067811865475;
constexpr int MAX_POLYGONS = 100;

// The entry a cache was filled from: the same entry with the same text.
struct Cache_Key {
    // Compared by address and not owned. The copy of the text catches an entry whose text was
    // changed, or another entry now living at the same address.
    const ImportedSection *entry = nullptr;
    std::string text;

    void set(const ImportedSection *e)
    {
        entry = e;
        text = e && e->text ? e->text : "";
    }
    void clear()
    {
        entry = nullptr;
        text.clear();
    }
    bool holds(const ImportedSection *e) const
    {
        return e && e == entry && e->text && text == e->text;
    }
};

struct Line_Cache {
    Cache_Key key;
    std::vector<IMPORTED_NODE> nodes;  // relative to the centroid
    std::vector<IMPORTED_WALL> walls;
} g_lines;

struct Polygon_Point {
    double y, z, arc;
};

struct Polygon_Cache {
    Cache_Key key;
    std::vector<std::vector<Polygon_Point>> polygons;
} g_polygons;

// The unit vector of (y, z); false for a length of zero (or not a number).
bool Unit(double y, double z, double *uy, double *uz)
{
    const double len = std::hypot(y, z);
    if (!(len > 0.0))
        return false;
    *uy = y / len;
    *uz = z / len;
    return true;
}

// The next n lines of the text, each handed to parse; false at the first missing line or the first
// one parse rejects.
template <typename Parse>
bool Read_Lines(long n, Parse parse)
{
    // Next_Imported_Line takes no argument: the reading position is shared and comes from the last
    // keyword search, so parse must not start a search of its own. A count of 0 succeeds without
    // reading.
    for (long i = 0; i < n; ++i) {
        const char *line = Next_Imported_Line();
        if (!line || !parse(line))
            return false;
    }
    return true;
}

int Node_Index(const std::vector<IMPORTED_NODE> &nodes, int number)
{
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].number == number)
            return static_cast<int>(i);
    return -1;
}

// Unit vector of line i of the line cache; false for a bad argument or a line of zero length.
bool Cached_Line(const ImportedSection *entry, int i, int kind, const IMPORTED_WALL **wall,
                 double *dy, double *dz)
{
    if (!Line_Valid_Code(entry, i) || kind < 0 || kind > 4)
        return false;
    // Line_Valid_Code has checked that the cache belongs to entry and that i is in range. The
    // pointer handed out in wall points into g_lines and ends with the next refill or clearing.
    const IMPORTED_WALL &w = g_lines.walls[size_t(i)];
    const IMPORTED_NODE &a = g_lines.nodes[size_t(w.a)], &b = g_lines.nodes[size_t(w.b)];
    if (!Unit(b.y - a.y, b.z - a.z, dy, dz))
        return false;
    *wall = &w;
    return true;
}

void Put_Vector(IMPORTED_VECTOR *out, double y, double z)
{
    out->zero = 0;
    out->y = y;
    out->z = z;
}

// Inserts the points of the arc that starts at p[i] (sagitta f times the chord) before p[i + 1].
void Insert_Arc_Points(const Polygon_Point &p1, const Polygon_Point &p2,
                       std::vector<Polygon_Point> &out)
{
    const double c = std::hypot(p2.y - p1.y, p2.z - p1.z);
    if (!(c > 0.0))
        return;  // no chord, no arc
    double s = p1.arc * c;
    // L divides by s, so a nearly flat arc gets a minimum sagitta.
    if (std::fabs(s) < 1e-5 * c)
        s = 1e-5 * c;
    // L is the signed distance from the chord's middle to the centre. For (0,0)-(2,0) with arc
    // 0.5: c = 2, s = 1, L = 0.5 - 4/8 = 0, so the centre is (1,0) and the radius 1. The eighth of
    // the 15 points then lies at (1,1), one sagitta off the chord.
    const double L = s / 2.0 - c * c / (8.0 * s);
    const double dy = (p2.y - p1.y) / c, dz = (p2.z - p1.z) / c;
    // The centre lies on the chord's normal (-dz, dy), the side of the arc's middle for s > 0.
    const double cy = (p1.y + p2.y) / 2.0 - L * dz, cz = (p1.z + p2.z) / 2.0 + L * dy;
    const double a = s > 0.0 ? std::atan2(c, -2.0 * L) : std::atan2(c, 2.0 * L);
    // a is half the opening angle. G points make G + 1 equal steps over 2a, each below 0.2 rad;
    // the semicircle has a = 1.57, hence G = 15 and steps of 11.25 degrees. Polygon_Corner's
    // threshold for straight corners lies just above this.
    const int G = std::max(3, static_cast<int>(10.0 * a));
    const double step = (s > 0.0 ? -2.0 : 2.0) * a / (G + 1);
    const double R = std::hypot(p1.y - cy, p1.z - cz);
    const double phi = std::atan2(p1.z - cz, p1.y - cy);
    for (int k = 1; k <= G; ++k)
        out.push_back({cy + R * std::cos(phi + k * step), cz + R * std::sin(phi + k * step), 0.0});
}

const std::vector<Polygon_Point> *Cached_Polygon(const ImportedSection *entry, int p)
{
    if (!g_polygons.key.holds(entry) || p < 0 || p >= int(g_polygons.polygons.size()))
        return nullptr;
    return &g_polygons.polygons[size_t(p)];
}

// A NEWLINES line: its sixteen values, or the end line (first value negative).
struct New_Line {
    // The digits give the position in the line: v6 is the sixth value, v16 the last, and kind
    // stands ninth.
    int number, a, b, i4, i5, kind, i14;
    double v6, v7, v8, v10, v11, v12, v13, v15, v16;
};

// Reads the NEWLINES block up to its end line; false without the block or for a damaged line.
bool Read_New_Lines(const ImportedSection *entry, std::vector<New_Line> &lines)
{
    if (!Find_Imported_Keyword(entry, "NEWLINES", nullptr))
        return false;
    for (const char *line; (line = Next_Imported_Line());) {
        // Only the first number is parsed at this point because the end line need not carry
        // sixteen values.
        int first = 0;
        if (std::sscanf(line, "%d", &first) != 1)
            return false;
        if (first < 0)
            return true;
        New_Line l{};
        if (std::sscanf(line, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf", &l.number, &l.a, &l.b,
                        &l.i4, &l.i5, &l.v6, &l.v7, &l.v8, &l.kind, &l.v10, &l.v11, &l.v12, &l.v13,
                        &l.i14, &l.v15, &l.v16) != 16 ||
            !All_Finite({l.v6, l.v7, l.v8, l.v10, l.v11, l.v12, l.v13, l.v15, l.v16}))
            return false;
        lines.push_back(l);
    }
    return false;  // no end line
}

// The NODES block; false without it or for a damaged line.
bool Read_Nodes(const ImportedSection *entry, std::vector<IMPORTED_NODE> &nodes)
{
    int n = 0;
    if (!Find_Imported_Keyword(entry, "NODES", &n) || n < 0)
        return false;
    return Read_Lines(n, [&](const char *line) {
        IMPORTED_NODE node{};
        if (std::sscanf(line, "%d%lf%lf", &node.number, &node.y, &node.z) != 3 ||
            !All_Finite({node.y, node.z}))
            return false;
        nodes.push_back(node);
        return true;
    });
}

// The next count lines as polygon points (number, y, z, arc value); false for a damaged line.
bool Read_Polygon_Points(long count, std::vector<Polygon_Point> &points)
{
    return Read_Lines(count, [&](const char *line) {
        int number = 0;
        Polygon_Point p{};
        if (std::sscanf(line, "%d%lf%lf%lf", &number, &p.y, &p.z, &p.arc) != 4 ||
            !All_Finite({p.y, p.z, p.arc}))
            return false;
        points.push_back(p);
        return true;
    });
}

struct Contour {
    // Negative only on the end line, so it is never negative in a stored contour. Zero or nonzero
    // decides the argument of Close_Outline.
    int flag;
    std::vector<Polygon_Point> points;
};

// The NEWPOLYS groups up to the end line; false without the block or for a damaged line.
bool Read_New_Polygons(const ImportedSection *entry, std::vector<Contour> &contours)
{
    if (!Find_Imported_Keyword(entry, "NEWPOLYS", nullptr))
        return false;
    for (const char *line; (line = Next_Imported_Line());) {
        Contour c{};
        int count = 0;
        const int got = std::sscanf(line, "%d%d", &c.flag, &count);
        // Tested before the count is required, as the end line may consist of the negative flag
        // alone.
        if (got >= 1 && c.flag < 0)
            return true;
        if (got != 2 || count < 0)
            return false;
        if (!Read_Polygon_Points(count, c.points))
            return false;
        contours.push_back(std::move(c));
    }
    return false;
}

}  // namespace

bool Imported_Centroid(const ImportedSection *entry, double *ey, double *ez)
{
    CNumericLocale c;
    *ey = *ez = 0.0;
    Get_Imported_Value(entry, ".EY_", ey);
    Get_Imported_Value(entry, ".EZ_", ez);
    return All_Finite({*ey, *ez});
}

int Read_Imported_Walls(const ImportedSection *entry, std::vector<IMPORTED_NODE> &nodes,
                        std::vector<IMPORTED_WALL> &walls)
{
    CNumericLocale c;
    nodes.clear();
    walls.clear();
    int m = 0;
    // The nodes must be complete before the walls, whose end numbers are looked up in them. On
    // failure both vectors may hold a partial result, so they are usable only after a return of 1.
    if (!Read_Nodes(entry, nodes) || !Find_Imported_Keyword(entry, "LINES", &m) || m < 0)
        return 0;
    return Read_Lines(m, [&](const char *line) {
        IMPORTED_WALL w{};
        int a = 0, b = 0;
        if (std::sscanf(line, "%d%d%d%lf", &w.number, &a, &b, &w.t) != 4 || !All_Finite({w.t}))
            return false;
        w.a = Node_Index(nodes, a);
        w.b = Node_Index(nodes, b);
        if (w.a < 0 || w.b < 0)
            return false;
        walls.push_back(w);
        return true;
    }) ? 1 : 0;
}

int Wall_Strip_Corners(double ya, double za, double yb, double zb, double t, double y[4],
                       double z[4])
{
    double dy, dz;
    if (!Unit(yb - ya, zb - za, &dy, &dz))
        return 0;
    // For the axis (0,0)-(10,0) and t = 2 this is (0,-1), which gives the corners (0,-1), (10,-1),
    // (10,1), (0,1).
    const double my = dz * t / 2.0, mz = -dy * t / 2.0;
    const double py[4] = {ya + my, yb + my, yb - my, ya - my};
    const double pz[4] = {za + mz, zb + mz, zb - mz, za - mz};
    std::copy(py, py + 4, y);
    std::copy(pz, pz + 4, z);
    return 1;
}

int Prepare_Section_Lines(const ImportedSection *entry)
{
    if (g_lines.key.holds(entry))
        return static_cast<int>(g_lines.walls.size());
    g_lines = Line_Cache{};
    if (Imported_Section_Type(entry) != 1)
        return 0;
    std::vector<IMPORTED_NODE> nodes;
    std::vector<IMPORTED_WALL> walls;
    double ey, ez;
    if (!Read_Imported_Walls(entry, nodes, walls) || !Imported_Centroid(entry, &ey, &ez))
        return 0;
    for (IMPORTED_NODE &n : nodes) {
        n.y -= ey;
        n.z -= ez;
    }
    // The key is set only after everything has been read, so a damaged entry never counts as
    // cached and is parsed again on the next call.
    g_lines.key.set(entry);
    g_lines.nodes = std::move(nodes);
    g_lines.walls = std::move(walls);
    return static_cast<int>(g_lines.walls.size());
}

int Line_Valid_Code(const ImportedSection *entry, int i)
{
    return g_lines.key.holds(entry) && i >= 0 && i < int(g_lines.walls.size()) ? 4 : 0;
}

int Line_Direction(const ImportedSection *entry, int i, int kind, int, IMPORTED_VECTOR *out)
{
    const IMPORTED_WALL *w;
    double dy, dz;
    if (!out || !Cached_Line(entry, i, kind, &w, &dy, &dz))
        return 0;
    // Quarter turns of the line's direction: for a line along +y, kinds 0 to 3 give (0,-1), (1,0),
    // (0,1), (-1,0).
    switch (kind) {
    case 1: Put_Vector(out, dy, dz); break;
    case 2: Put_Vector(out, -dz, dy); break;
    case 3: Put_Vector(out, -dy, -dz); break;
    default: Put_Vector(out, dz, -dy); break;
    }
    return 1;
}

int Line_Corner(const ImportedSection *entry, int i, int kind, int, int *flag,
                IMPORTED_VECTOR *point, IMPORTED_VECTOR *vector)
{
    const IMPORTED_WALL *w;
    double dy, dz;
    if (!flag || !point || !vector || !Cached_Line(entry, i, kind, &w, &dy, &dz))
        return 0;
    const IMPORTED_NODE &a = g_lines.nodes[size_t(w->a)], &b = g_lines.nodes[size_t(w->b)];
    const double h = w->t / 2.0;
    // Each vector is the sum of the outward line direction and the side normal, scaled by COS_45
    // to length 1. For (0,0)-(10,0) with t = 2, kind 2 gives the point (10,1) and the vector
    // (0.707,0.707), kind 0 the point (0,-1) and (-0.707,-0.707).
    switch (kind) {
    case 2:
        Put_Vector(point, b.y - h * dz, b.z + h * dy);
        Put_Vector(vector, COS_45 * (dy - dz), COS_45 * (dy + dz));
        break;
    case 3:
        Put_Vector(point, a.y - h * dz, a.z + h * dy);
        Put_Vector(vector, -COS_45 * (dy + dz), COS_45 * (dy - dz));
        break;
    case 1:
        Put_Vector(point, b.y + h * dz, b.z - h * dy);
        Put_Vector(vector, COS_45 * (dy + dz), COS_45 * (dz - dy));
        break;
    default:
        Put_Vector(point, a.y + h * dz, a.z - h * dy);
        Put_Vector(vector, COS_45 * (dz - dy), -COS_45 * (dy + dz));
        break;
    }
    *flag = 1;
    return 1;
}

int Prepare_Section_Polygons(const ImportedSection *entry)
{
    // Unlike the line cache this one is rebuilt on every call, even for the entry it already
    // holds.
    g_polygons = Polygon_Cache{};
    CNumericLocale c;
    double ey, ez;
    int n = 0;
    if (!Imported_Centroid(entry, &ey, &ez) || !Find_Imported_Keyword(entry, "POLYS", &n))
        return 0;
    // The loop below includes n: a count of 0 reads one polygon, and the cap of 99 allows 100.
    n = std::min(n, MAX_POLYGONS - 1);
    std::vector<std::vector<Polygon_Point>> polygons;
    for (int p = 0; p <= n; ++p) {
        const char *line = Next_Imported_Line();
        int k = 0;
        if (!line || std::sscanf(line, "%d", &k) != 1 || k < 0)
            return 0;
        std::vector<Polygon_Point> read;
        if (!Read_Polygon_Points(k, read))
            return 0;
        // Shifted before the arcs are subdivided, so that the inserted points are relative to the
        // centroid as well.
        for (Polygon_Point &q : read) {
            q.y -= ey;
            q.z -= ez;
        }
        std::vector<Polygon_Point> points;
        for (size_t i = 0; i < read.size(); ++i) {
            points.push_back(read[i]);
            // The arc belongs to the edge leaving point i; the modulo lets the last point's arc
            // run back to the first.
            if (read[i].arc != 0.0)
                Insert_Arc_Points(read[i], read[(i + 1) % read.size()], points);
        }
        polygons.push_back(std::move(points));
    }
    g_polygons.key.set(entry);
    g_polygons.polygons = std::move(polygons);
    return static_cast<int>(g_polygons.polygons.size());
}

int Polygon_Point_Count(const ImportedSection *entry, int p)
{
    const std::vector<Polygon_Point> *poly = Cached_Polygon(entry, p);
    return poly ? static_cast<int>(poly->size()) : 0;
}

int Polygon_Edge_Normal(const ImportedSection *entry, int p, int k, int, IMPORTED_VECTOR *out)
{
    const std::vector<Polygon_Point> *poly = Cached_Polygon(entry, p);
    if (!out || !poly || k < 0 || k >= int(poly->size()))
        return 0;
    const Polygon_Point &a = (*poly)[size_t(k)], &b = (*poly)[size_t(k + 1) % poly->size()];
    double dy, dz;
    if (!Unit(b.y - a.y, b.z - a.z, &dy, &dz))
        return 0;
    // The side depends on the order of the points: for (0,0), (1,0), (1,1), (0,1) the normal
    // points out of the square, for the reverse order into it.
    Put_Vector(out, dz, -dy);
    return 1;
}

int Polygon_Corner(const ImportedSection *entry, int p, int k, int, int *flag,
                   IMPORTED_VECTOR *point, IMPORTED_VECTOR *vector)
{
    const std::vector<Polygon_Point> *poly = Cached_Polygon(entry, p);
    if (!flag || !point || !vector || !poly || k < 0 || k >= int(poly->size()))
        return 0;
    const size_t n = poly->size();
    const Polygon_Point &q = (*poly)[size_t(k)];
    const Polygon_Point &prev = (*poly)[(size_t(k) + n - 1) % n], &next = (*poly)[(size_t(k) + 1) % n];
    double u1y, u1z, u2y, u2z;
    if (!Unit(q.y - prev.y, q.z - prev.z, &u1y, &u1z) || !Unit(q.y - next.y, q.z - next.z, &u2y, &u2z))
        return 0;
    // The sum of the unit vectors from both neighbours to q. At (1,0) of the square (0,0), (1,0),
    // (1,1), (0,1) they are (1,0) and (0,-1), so b = (1,-1) and cross = 2: flag 1 and a vector out
    // of the square. At a re-entrant corner b points into the material, and the flag -1 turns it
    // outward again.
    const double by = u1y + u2y, bz = u1z + u2z;
    const double cross = by * (u1z - u2z) - bz * (u1y - u2y);
    int f = cross < 0.0 ? -1 : 1;
    const double b2 = by * by + bz * bz;
    // The length of b is 2 sin(turn / 2), so corners turning by less than about 11.5 degrees count
    // as straight. This covers the points Insert_Arc_Points adds: steps of 11.25 degrees give b2 =
    // 0.038.
    if (b2 > 0.04) {
        const double len = std::sqrt(b2);
        Put_Vector(vector, f * by / len, f * bz / len);
    } else {
        f = 0;
        Put_Vector(vector, 0.0, 0.0);
    }
    Put_Vector(point, q.y, q.z);
    *flag = f;
    return 1;
}

void Clear_Section_Geometry_Caches(void)
{
    g_lines = Line_Cache{};
    g_polygons = Polygon_Cache{};
}

SECTION_MODEL *Imported_Section_To_Shape(const ImportedSection *entry)
{
    CNumericLocale c;
    std::vector<New_Line> lines;
    std::vector<IMPORTED_NODE> nodes;
    if (!entry || !Read_New_Lines(entry, lines) || !Read_Nodes(entry, nodes) || nodes.empty())
        return nullptr;
    // Done before the model is created, since its size is fixed from lines.size() and the index j
    // must run without gaps.
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const New_Line &l) { return l.kind != 0; }),
                lines.end());
    double ey, ez;
    if (!Imported_Centroid(entry, &ey, &ez))
        return nullptr;
    SECTION_MODEL *model = New_Section_Model(int(nodes.size()), int(lines.size()));
    if (!model)
        return nullptr;
    for (size_t i = 0; i < nodes.size(); ++i)
        Set_Section_Model_Node(model, int(i), nodes[i].y - ey, nodes[i].z - ez);
    for (size_t j = 0; j < lines.size(); ++j) {
        const New_Line &l = lines[j];
        const int a = Node_Index(nodes, l.a), b = Node_Index(nodes, l.b);
        if (a < 0 || b < 0) {  // a wall to a node that is not there: the text is damaged
            Free_Section_Model(model);
            return nullptr;
        }
        // The values are not passed in file order: positions 8, 6, 7, 15, 16, then 10, 12, 11, 13.
        Set_Section_Model_Line(model, int(j), a, b, l.v8, l.v6, l.v7, l.v15, l.v16, l.v10, l.v12,
                               l.v11, l.v13);
    }
    return model;
}

int Draw_Imported_Section(FILE *file, const ImportedSection *entry, double x1, double y1,
                          double x2, double y2, int)
{
    if (!file || !entry)
        return 0;
    if (Imported_Section_Type(entry) == 1) {
        SECTION_MODEL *model = Imported_Section_To_Shape(entry);
        if (!model)
            return 0;
        Grafic_Section_Model(file, model, x1, y1, x2, y2);
        Free_Section_Model(model);
        return 1;
    }
    std::vector<Contour> contours;
    {
        // Lives only while the contours are parsed and is gone before anything is drawn;
        // Imported_Centroid makes its own.
        CNumericLocale c;
        if (!Read_New_Polygons(entry, contours) || contours.empty())
            return 0;
    }
    double ey, ez;
    if (!Imported_Centroid(entry, &ey, &ez))
        return 0;
    Begin_Outlines(int(contours.size()), 1);
    for (const Contour &c : contours) {
        Next_Outline();
        const size_t n = c.points.size();
        for (size_t k = 0; k < n; ++k) {
            const Polygon_Point &p = c.points[k], &q = c.points[(k + 1) % n];
            // The text gives the arc as a fraction of the chord, the outline gets the sagitta as a
            // length: 0.5 on a chord of 2 becomes 1. The arcs are not subdivided on this path.
            Add_Outline_Point(p.y - ey, p.z - ez, p.arc * std::hypot(q.y - p.y, q.z - p.z));
        }
        Close_Outline(c.flag != 0 ? 1 : -1);
    }
    // A result of zero or less ends the call before any graphic code is written to file.
    if (Finish_Outlines() <= 0)
        return 0;
    Grafic_Section_Outlines(file, x1, y1, x2, y2);
    return 1;
}
