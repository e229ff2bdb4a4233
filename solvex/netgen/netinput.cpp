// Readers of the net keywords of <base>.inp, arcs of lines with a sag, edge chains and polygons.
//
// Each reader finds its section with Find_Keyword_Value (rewind, first line beginning with the
// keyword as a whole word, optional count on that line) and reads whitespace-separated records
// after it. A record that cannot be converted ends its section; what was read before it stays.
//
// Faulty geometry is skipped the same way in every attempt, so that all attempts see the same
// input: a line with a sag whose end points coincide is not stored (its id then names no line),
// ids in an AREAS record that name no line or point are left out of their list, a hole without
// lines is dropped, and an area whose outer edge has no lines is not stored. An edge whose lines
// do not form one closed chain is kept but marked open; the driver fails the attempt on it.
#include "solvex/netgen/netmodel.h"
#include "solvex/runtime/keyword.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace netgen {

void Show_Field(int field, int value);  // netdriver.cpp

POINT *Find_Point(int id)
{
    for (int i = 0; i < NG.point_count; i++)
        if (NG.points[i].id == id) return &NG.points[i];
    return nullptr;
}

LINE *Find_Line(int id)
{
    for (int i = 0; i < NG.line_count; i++)
        if (NG.lines[i].id == id) return &NG.lines[i];
    return nullptr;
}

AREA *Find_Area(int id)
{
    for (int i = 0; i < NG.area_count; i++)
        if (NG.areas[i].id == id) return &NG.areas[i];
    return nullptr;
}

// Count on the keyword line; 0 when the section is missing or the line has no count.
static int section_count(const char *keyword, FILE *fp)
{
    int count = 0;
    if (!solvexrt::Find_Keyword_Value(keyword, fp, &count)) return 0;
    return count > 0 ? count : 0;
}

template <class T>
static T *store_array(const char *tag, const std::vector<T> &v)
{
    if (v.empty()) return nullptr;
    T *a = (T *)Net_Malloc(tag, (long long)(v.size() * sizeof(T)));
    memcpy((void *)a, (const void *)v.data(), v.size() * sizeof(T));
    return a;
}

double Input_Length(double length)
{
    if (!NG.millimetres || !std::isfinite(length)) return length;
    // The number with 15 significant digits (every number of the file has fewer) and its decimal
    // exponent lowered by 3, read back: 1.234567e+03 mm gives the double of 1.234567 m.
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", length);
    const char *e = std::strchr(text, 'e');
    if (e == nullptr) return length / 1000.0;
    char shifted[80];
    std::snprintf(shifted, sizeof shifted, "%.*se%d", (int)(e - text), text, std::atoi(e + 1) - 3);
    return std::strtod(shifted, nullptr);
}

double Output_Length(double length)
{
    return NG.millimetres ? length * 1000.0 : length;
}

void Read_Units(FILE *fp)
{
    int units = 0;
    NG.millimetres = solvexrt::Find_Keyword_Value("UNITS", fp, &units) == 1 && units == 1;
}

void Read_Points(FILE *fp)
{
    const int n = section_count("POINTS", fp);
    std::vector<POINT> pts;
    for (int i = 0; i < n; i++) {
        POINT p;
        memset(&p, 0, sizeof p);
        if (fscanf(fp, "%d%lf%lf", &p.id, &p.x, &p.y) != 3) break;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) break;  // "nan", "inf": no coordinate
        p.x = Input_Length(p.x);
        p.y = Input_Length(p.y);
        pts.push_back(p);
    }
    NG.points = store_array("POINT", pts);
    NG.point_count = (int)pts.size();
    Show_Field(5, NG.point_count);
}

static void free_circle(CIRCLE *c)
{
    if (!c) return;
    Net_Free("CIRCLE->x", c->x, c->point_count * (long long)sizeof(double));
    Net_Free("CIRCLE->y", c->y, c->point_count * (long long)sizeof(double));
    Net_Free("CIRCLE", c, sizeof(CIRCLE));
}

void Read_Lines(FILE *fp)
{
    const int n = section_count("LINES", fp);
    std::vector<LINE> lines;
    for (int i = 0; i < n; i++) {
        int id, sid, eid;
        double sag;
        if (fscanf(fp, "%d%d%d%lf", &id, &sid, &eid, &sag) != 4 || !std::isfinite(sag)) break;
        POINT *ps = Find_Point(sid);
        POINT *pe = Find_Point(eid);
        if (!ps || !pe) {
            printf("Linie %d bezieht sich auf unbekannte(n) Knoten! [%d,%d]\n", id, sid, eid);
            fflush(stdout);
            // The section ends and no line of it is kept.
            for (LINE &l : lines) free_circle(l.circle);
            lines.clear();
            break;
        }
        LINE l;
        memset(&l, 0, sizeof l);
        l.id = id;
        l.start = ps;
        l.end = pe;
        const double dx = pe->x - ps->x, dy = pe->y - ps->y;
        const double chord = std::sqrt(dx * dx + dy * dy);
        // An arc whose height over its chord is below the point tolerance cannot be told from
        // its chord (a denormal sag would give an infinite radius): it is a straight line.
        if (sag == 0.0 || (chord > 0.0 && std::fabs(sag) * chord < NET_POINT_TOLERANCE)) {
            l.length = chord;
            if (l.length == 0.0) l.length = 0.01;
        } else {
            l.circle = (CIRCLE *)Net_Malloc("CIRCLE", sizeof(CIRCLE));
            l.circle->sag = sag;
            if (!Make_Circle(&l)) {
                free_circle(l.circle);
                continue;  // a zero chord with a sag has no arc: the line is not stored
            }
        }
        lines.push_back(l);
    }
    NG.lines = store_array("LINE", lines);
    NG.line_count = (int)lines.size();
    Show_Field(4, NG.line_count);
}

int Make_Circle(LINE *line)
{
    CIRCLE *c = line->circle;
    if (!c || c->sag == 0.0) return 1;
    const double x1 = line->start->x, y1 = line->start->y;
    const double x2 = line->end->x, y2 = line->end->y;
    c->mid_x = (x1 + x2) / 2.0;
    c->mid_y = (y1 + y2) / 2.0;
    c->chord = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (c->chord == 0.0) {
        printf("Linie %d: Sehnenl\xC3\xA4nge = 0", line->id);
        fflush(stdout);
        return 0;
    }
    c->normal_x = (y1 - y2) / c->chord;
    c->normal_y = (x2 - x1) / c->chord;
    const double h = c->sag * c->chord;
    c->height = h;
    const double R = (c->chord * c->chord + 4.0 * h * h) * 0.125 / h;
    c->radius = std::fabs(R);
    c->centre_x = c->mid_x + (h - R) * c->normal_x;
    c->centre_y = c->mid_y + (h - R) * c->normal_y;
    c->bulge = h > 0.0 ? 1.0 : 0.0;

    double phi = 2.0 * std::atan2(c->chord / 2.0, R - h);
    if (h < 0.0) phi = 6.283185307 - phi;
    c->angle = phi;
    c->degrees = 57.295779516178975 * phi;

    // An opening angle is at most 360 degrees; one that is no number (a chord beyond the range of
    // doubles, refused later) gives the one intermediate point of the smallest arc.
    const double points = 0.2 * c->degrees + 1.0;
    int k = points < 1000.0 ? (int)points : 1;
    if (k < 1) k = 1;
    c->point_count = k + 2;
    double step = phi / (k + 1);
    if (h > 0.0) step = -step;
    c->x = (double *)Net_Malloc("CIRCLE->x", c->point_count * (long long)sizeof(double));
    c->y = (double *)Net_Malloc("CIRCLE->y", c->point_count * (long long)sizeof(double));
    c->x[0] = x1;
    c->y[0] = y1;
    const double cs = std::cos(step), sn = std::sin(step);
    for (int i = 1; i <= k; i++) {
        const double dx = c->x[i - 1] - c->centre_x, dy = c->y[i - 1] - c->centre_y;
        c->x[i] = c->centre_x + dx * cs - dy * sn;
        c->y[i] = c->centre_y + dy * cs + dx * sn;
    }
    c->x[k + 1] = x2;
    c->y[k + 1] = y2;
    line->length = c->radius * 0.017453292519444445 * c->degrees;
    return 1;
}

// Polygon points contributed by a line walked forward (swit 0) or backward (swit 1): all its
// points but the first in walking order.
static void line_polygon(const LINE *l, int swit, std::vector<double> &xs, std::vector<double> &ys)
{
    if (!l->circle) {
        const POINT *p = swit ? l->start : l->end;
        xs.push_back(p->x);
        ys.push_back(p->y);
        return;
    }
    const CIRCLE *c = l->circle;
    const int last = c->point_count - 1;
    if (!swit) {
        for (int i = 1; i <= last; i++) {
            xs.push_back(c->x[i]);
            ys.push_back(c->y[i]);
        }
    } else {
        for (int i = last - 1; i >= 0; i--) {
            xs.push_back(c->x[i]);
            ys.push_back(c->y[i]);
        }
    }
}

static double shoelace(const std::vector<double> &xs, const std::vector<double> &ys)
{
    double s = 0.0;
    const size_t n = xs.size();
    for (size_t i = 0; i < n; i++) {
        const size_t j = (i + 1) % n;
        s += xs[i] * ys[j] - ys[i] * xs[j];
    }
    return s;
}

void Sort_Edge_Lines(EDGE *edge, int orientation)
{
    const int n = edge->line_count;
    if (n <= 0) return;
    std::vector<LINE *> chain;
    std::vector<int> swit;
    chain.push_back(edge->line[0]);
    swit.push_back(0);
    const POINT *chain_start = edge->line[0]->start;
    const POINT *open_end = edge->line[0]->end;
    while (open_end != chain_start && (int)chain.size() < n) {
        const LINE *previous = chain.back();
        int found = -1, found_swit = 0;
        for (int i = 0; i < n; i++) {
            const LINE *l = edge->line[i];
            if (l == previous) continue;
            if (l->start == open_end) {
                found = i;
                found_swit = 0;
                break;
            }
            if (l->end == open_end) {
                found = i;
                found_swit = 1;
                break;
            }
        }
        if (found < 0) break;
        LINE *l = edge->line[found];
        chain.push_back(l);
        swit.push_back(found_swit);
        open_end = found_swit ? l->start : l->end;
    }
    edge->closed = open_end == chain_start;

    std::vector<double> xs, ys;
    for (size_t i = 0; i < chain.size(); i++) line_polygon(chain[i], swit[i], xs, ys);
    const double S = shoelace(xs, ys);
    const bool keep = (S > 0.0 && orientation > 0) || (S < 0.0 && orientation < 0);

    const int m = (int)chain.size();
    for (int i = 0; i < m; i++) {
        if (keep) {
            edge->line[i] = chain[i];
            edge->swit[i] = swit[i];
        } else {
            edge->line[i] = chain[m - 1 - i];
            edge->swit[i] = 1 - swit[m - 1 - i];
        }
    }
    // Lines of the list that the chain did not take are left out of the edge.
    for (int i = m; i < n; i++) {
        edge->line[i] = nullptr;
        edge->swit[i] = 0;
    }
    if (m < n) {
        LINE **l = (LINE **)Net_Malloc("EDGE->line", m * (long long)sizeof(LINE *));
        int *s = (int *)Net_Malloc("EDGE->swit", m * (long long)sizeof(int));
        memcpy(l, edge->line, m * sizeof(LINE *));
        memcpy(s, edge->swit, m * sizeof(int));
        Net_Free("EDGE->line", edge->line, n * (long long)sizeof(LINE *));
        Net_Free("EDGE->swit", edge->swit, n * (long long)sizeof(int));
        edge->line = l;
        edge->swit = s;
        edge->line_count = m;
    }
}

void Make_Edge_Polygon(EDGE *edge)
{
    Net_Free("EDGE->xpoly", edge->xpoly, edge->poly_count * (long long)sizeof(double));
    Net_Free("EDGE->ypoly", edge->ypoly, edge->poly_count * (long long)sizeof(double));
    edge->xpoly = edge->ypoly = nullptr;
    edge->poly_count = 0;
    edge->area = 0.0;
    edge->xmin = edge->xmax = edge->ymin = edge->ymax = 0.0;
    if (edge->line_count <= 0) return;

    std::vector<double> xs, ys;
    for (int i = 0; i < edge->line_count; i++) line_polygon(edge->line[i], edge->swit[i], xs, ys);
    edge->poly_count = (int)xs.size();
    edge->xpoly = store_array("EDGE->xpoly", xs);
    edge->ypoly = store_array("EDGE->ypoly", ys);
    edge->area = 0.5 * shoelace(xs, ys);
    edge->xmin = edge->xmax = xs[0];
    edge->ymin = edge->ymax = ys[0];
    for (size_t i = 1; i < xs.size(); i++) {
        if (xs[i] < edge->xmin) edge->xmin = xs[i];
        if (xs[i] > edge->xmax) edge->xmax = xs[i];
        if (ys[i] < edge->ymin) edge->ymin = ys[i];
        if (ys[i] > edge->ymax) edge->ymax = ys[i];
    }
}

// Reads count line ids and keeps those that name a line. Returns 0 when a conversion fails.
static int read_line_ids(FILE *fp, int count, std::vector<LINE *> &out)
{
    for (int i = 0; i < count; i++) {
        int id;
        if (fscanf(fp, "%d", &id) != 1) return 0;
        if (LINE *l = Find_Line(id)) out.push_back(l);
    }
    return 1;
}

static void make_edge(EDGE *edge, const std::vector<LINE *> &lines)
{
    memset(edge, 0, sizeof *edge);
    if (lines.empty()) return;
    edge->line_count = (int)lines.size();
    edge->line = store_array("EDGE->line", lines);
    edge->swit = (int *)Net_Malloc("EDGE->swit", edge->line_count * (long long)sizeof(int));
}

namespace {

struct AREA_RECORD {
    int id;
    std::vector<LINE *> outer;
    std::vector<std::vector<LINE *>> holes, extra;
    std::vector<LINE *> in_line;
    std::vector<POINT *> in_point;
};

int read_area_record(FILE *fp, AREA_RECORD &r)
{
    int a, b, c, d, e;
    if (fscanf(fp, "%d%d%d%d%d%d", &r.id, &a, &b, &c, &d, &e) != 6) return 0;
    if (!read_line_ids(fp, a, r.outer)) return 0;
    for (int h = 0; h < b; h++) {
        int count;
        if (fscanf(fp, "%d", &count) != 1) return 0;
        std::vector<LINE *> lines;
        if (!read_line_ids(fp, count, lines)) return 0;
        if (!lines.empty()) r.holes.push_back(lines);
    }
    for (int x = 0; x < c; x++) {
        int count;
        if (fscanf(fp, "%d", &count) != 1) return 0;
        std::vector<LINE *> lines;
        if (!read_line_ids(fp, count, lines)) return 0;
        r.extra.push_back(lines);
    }
    if (!read_line_ids(fp, d, r.in_line)) return 0;
    for (int i = 0; i < e; i++) {
        int id;
        if (fscanf(fp, "%d", &id) != 1) return 0;
        if (POINT *p = Find_Point(id)) r.in_point.push_back(p);
    }
    return 1;
}

}  // namespace

void Read_Areas(FILE *fp)
{
    const int n = section_count("AREAS", fp);
    std::vector<AREA_RECORD> records;
    for (int i = 0; i < n; i++) {
        AREA_RECORD r;
        if (!read_area_record(fp, r)) break;
        if (r.outer.empty()) continue;  // an area without outer lines is not stored
        records.push_back(std::move(r));
    }
    NG.area_count = (int)records.size();
    NG.areas = NG.area_count
                   ? (AREA *)Net_Malloc("AREA", NG.area_count * (long long)sizeof(AREA))
                   : nullptr;
    for (int i = 0; i < NG.area_count; i++) {
        const AREA_RECORD &r = records[i];
        AREA *area = &NG.areas[i];
        area->id = r.id;
        area->outer = (EDGE *)Net_Malloc("EDGE", sizeof(EDGE));
        make_edge(area->outer, r.outer);
        Sort_Edge_Lines(area->outer, +1);
        area->hole_count = (int)r.holes.size();
        if (area->hole_count)
            area->holes = (EDGE *)Net_Malloc("EDGE", area->hole_count * (long long)sizeof(EDGE));
        for (int h = 0; h < area->hole_count; h++) {
            make_edge(&area->holes[h], r.holes[h]);
            Sort_Edge_Lines(&area->holes[h], -1);
        }
        area->extra_count = (int)r.extra.size();
        if (area->extra_count)
            area->extra = (EDGE *)Net_Malloc("EDGE", area->extra_count * (long long)sizeof(EDGE));
        for (int x = 0; x < area->extra_count; x++) make_edge(&area->extra[x], r.extra[x]);
        area->inner_line_count = (int)r.in_line.size();
        area->in_line = store_array("IN_LINE", r.in_line);
        area->inner_point_count = (int)r.in_point.size();
        area->in_point = store_array("IN_POINT", r.in_point);
        if (!area->outer->closed) NG.open_edge = 1;
        for (int h = 0; h < area->hole_count; h++)
            if (!area->holes[h].closed) NG.open_edge = 1;
    }
    Show_Field(2, NG.area_count);
}

void Read_Cluster(FILE *fp)
{
    if (!solvexrt::Find_Keyword_Value("CLUSTER", fp, nullptr)) return;
    for (;;) {
        int kind, id;
        double value;
        if (fscanf(fp, "%d", &kind) != 1) break;
        if (kind < 1 || kind > 3) break;
        if (fscanf(fp, "%d%lf", &id, &value) != 2 || !std::isfinite(value)) break;
        // A positive value is a size (a length); values up to 0 are factors or nothing.
        if (value > 0.0) value = Input_Length(value);
        if (kind == 1) {
            if (POINT *p = Find_Point(id)) p->cluster = value;
        } else if (kind == 2) {
            if (LINE *l = Find_Line(id)) l->cluster = value;
        } else {
            if (AREA *a = Find_Area(id)) a->cluster = value;
        }
        if (value < -1.0) NG.refinement = 1;
    }
}

void Read_SplitLines(FILE *fp)
{
    const int n = section_count("SPLITLINES", fp);
    std::vector<SPLITLINE> entries;
    for (int i = 0; i < n; i++) {
        int id, side;
        if (fscanf(fp, "%d%d", &id, &side) != 2) break;
        SPLITLINE s;
        s.side = side;
        s.line = Find_Line(id);
        if (!s.line) printf("SplitLine %d: unbekannte Linie!\n", id);
        entries.push_back(s);
    }
    fflush(stdout);
    NG.splits = store_array("SPLITLINES", entries);
    NG.split_count = (int)entries.size();
}

void Read_DupLines(FILE *fp)
{
    const int n = section_count("DUPLINES", fp);
    std::vector<LINE *> entries;
    for (int i = 0; i < n; i++) {
        int id;
        if (fscanf(fp, "%d", &id) != 1) break;
        LINE *l = Find_Line(id);
        if (!l) printf("DUPLine %d: unbekannte Linie!\n", id);
        entries.push_back(l);
    }
    fflush(stdout);
    NG.dups = store_array("DUPLINES", entries);
    NG.dup_count = (int)entries.size();
}

}  // namespace netgen

namespace netgen {

void Read_SizePlaces(FILE *fp)
{
    const int n = section_count("SIZEPLACES", fp);
    std::vector<SIZEPLACE> entries;
    for (int i = 0; i < n; i++) {
        double x, y, size, radius;
        if (fscanf(fp, "%lf%lf%lf%lf", &x, &y, &size, &radius) != 4) break;
        if (!std::isfinite(x) || !std::isfinite(y) || !(size > 0.0) || !std::isfinite(size) ||
            !(radius >= 0.0) || !std::isfinite(radius))
            continue;
        entries.push_back({Input_Length(x), Input_Length(y), Input_Length(size), Input_Length(radius)});
    }
    NG.places = store_array("SIZEPLACES", entries);
    NG.place_count = (int)entries.size();
}

}  // namespace netgen
