// Analysis input reader of solvex: the finite-element keywords of <base>.inp read into the tables
// of the analysis model, and the boundary elements built along the lines of the net.
//
// Sections are found with the keyword finder (rewound each time, so in any order); the records
// are whitespace-separated numbers, so line breaks inside a record and CRLF line ends do not
// matter. Counts are binding: a counted section with fewer records than announced fails the read.
// ELEMENTMATERIAL and ELEMENTLOADS instead run until a record with a negative first number.
// Every real number must be finite: a "nan" or "inf" (or a number beyond the range of a double)
// in any section fails the whole read with one console line naming the section, so that no
// analysis runs on it.
//
// Every line is resolved into the chain of net nodes on it; the net must therefore be read first.
//
// UNITS (optional, its value on the keyword line): 0 or no block, the input is in kN and m; 1,
// in N and mm. The rigid thresholds of the line springs are stiffnesses in kN and m; in N and mm
// they are converted, so that a spring counts as rigid at the same stiffness in both.
#include "solvex/analysis/femnet.h"

#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/progress.h"
#include "solvex/elements/fe_membrane.h"
#include "solvex/elements/fe_plate.h"
#include "solvex/runtime/keyword.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr double DEG_TO_RAD = 0.017453292519943295;

template <class T>
T *alloc_table(int count)
{
    return static_cast<T *>(FEM_Alloc(static_cast<long long>(count) * static_cast<long long>(sizeof(T))));
}

// The section being read, and whether a number that is not finite was met in it.
const char *current_section = "";
bool non_finite_seen = false;

// Finds a counted section; its count is 0 unless the keyword line carries one.
bool section(FILE *fp, const char *keyword, int *count)
{
    *count = 0;
    current_section = keyword;
    return solvexrt::Find_Keyword_Value(keyword, fp, count) == 1;
}

// Reads one real number. A value that is not finite fails like a short read and is reported once.
bool read_real(FILE *fp, double *v)
{
    if (fscanf(fp, "%lf", v) != 1) return false;
    if (std::isfinite(*v)) return true;
    if (!non_finite_seen)
        printf("Eingabefehler: ungültige Zahl (nan oder inf) im Abschnitt %s, keine Berechnung\n",
               current_section);
    non_finite_seen = true;
    return false;
}

bool read_doubles(FILE *fp, double *v, int n)
{
    for (int i = 0; i < n; ++i)
        if (!read_real(fp, &v[i])) return false;
    return true;
}

// The rigid thresholds of the line springs for the unit system of the input. The defaults are in
// kN and m: a translational spring per length (kN/m2) is 1e-3 times as large in N/mm2, a
// rotational one per length (kNm/m = kN) 1e3 times as large in Nmm/mm = N.
void set_rigid_thresholds(bool newtonMillimetre)
{
    FE_Set_Rigid_Thresholds(nullptr);
    FE_Set_Plate_Rigid_Thresholds(nullptr);
    if (!newtonMillimetre)
        return;
    const double translation = 1.0e-3, rotation = 1.0e3;
    double membrane[2], plate[3];
    FE_Get_Rigid_Thresholds(membrane);
    FE_Get_Plate_Rigid_Thresholds(plate);
    membrane[0] *= translation;
    membrane[1] *= rotation;
    plate[0] *= translation;
    plate[1] *= rotation;
    plate[2] *= rotation;
    FE_Set_Rigid_Thresholds(membrane);
    FE_Set_Plate_Rigid_Thresholds(plate);
}

double distance(const FEM_NODE *a, const FEM_NODE *b)
{
    return std::hypot(b->x - a->x, b->y - a->y);
}

FEM_NODE *node_at_point(int point)
{
    for (FEM_NODE *n = fem_model.nodes; n; n = n->next)
        if (n->point == point) return n;
    return nullptr;
}

// The node that doubles `node` across a split line, or none.
FEM_NODE *split_partner(const FEM_NODE *node)
{
    for (FEM_NODE *n = fem_model.nodes; n; n = n->next)
        if (n->duplicated_node == node->number) return n;
    return nullptr;
}

bool share_triangle(const FEM_NODE *a, const FEM_NODE *b)
{
    for (int t = 0; t < a->n_triangles; ++t) {
        const FEM_TRIANGLE *tri = a->triangles[t];
        if (tri->node[0] == b || tri->node[1] == b || tri->node[2] == b) return true;
    }
    return false;
}

FEM_LINE *line_by_id(int id)
{
    for (int i = 0; i < fem_model.n_lines; ++i)
        if (fem_model.lines[i].id == id) return &fem_model.lines[i];
    return nullptr;
}

// Node chain of a line: start point node, the interior nodes of the line in net order, end point
// node. Interior nodes stand before the first area node of the net; DUPLINE copies are not part
// of the chain.
bool build_chain(FEM_LINE *line)
{
    FEM_NODE *start = node_at_point(line->start);
    FEM_NODE *end = node_at_point(line->end);
    if (!start || !end) {
        printf("Linie %d: Punkt %d hat keinen Netzknoten\n", line->id, start ? line->end : line->start);
        return false;
    }
    int interior = 0;
    for (FEM_NODE *n = fem_model.nodes; n; n = n->next) {
        if (n->line == line->id && n->owner_kind != 5) ++interior;
        if (n->area != 0) break;
    }
    line->n_chain = interior + 2;
    line->chain = alloc_table<FEM_CHAIN_ENTRY>(line->n_chain);
    int k = 1;
    for (FEM_NODE *n = fem_model.nodes; n && k <= interior; n = n->next) {
        if (n->line == line->id && n->owner_kind != 5) line->chain[k++] = {n, n->t};
        if (n->area != 0) break;
    }
    // A point doubled across a split line: the copy stands in when it shares a triangle with the
    // neighbouring interior node.
    if (interior > 0) {
        FEM_NODE *dup = split_partner(start);
        if (dup && share_triangle(dup, line->chain[1].node)) start = dup;
        dup = split_partner(end);
        if (dup && share_triangle(dup, line->chain[interior].node)) end = dup;
    }
    line->chain[0] = {start, 0.0};
    line->chain[line->n_chain - 1] = {end, 1.0};

    line->radius = 0.0;
    if (line->sag != 0.0) {
        const double c = distance(start, end);
        const double h = std::fabs(line->sag) * c;
        // An arc lower than the point tolerance is a straight line, as the net generator reads
        // it (a denormal sag would give an infinite radius and a factor of inf * 0).
        if (h >= solvexrt::POINT_TOLERANCE) line->radius = (c * c / 4.0 + h * h) / (2.0 * h);
    }
    return true;
}

// Arc length over chord of a segment with chord q on a circle of radius R.
double arc_factor(const FEM_LINE *line, double q)
{
    if (line->sag == 0.0 || line->radius <= 0.0 || q <= 0.0) return 1.0;
    double s = q / (2.0 * line->radius);
    if (s > 1.0) s = 1.0;
    return 2.0 * line->radius * std::asin(s) / q;
}

double *result_block(int per_loadcase)
{
    return static_cast<double *>(FEM_Alloc(static_cast<long long>(fem_model.n_loadcases) *
                                           per_loadcase * static_cast<long long>(sizeof(double))));
}

template <class T>
T *new_element()
{
    T *e = static_cast<T *>(FEM_Alloc(sizeof(T)));
    return e;
}

FEM_NODE *dup_or_self(FEM_NODE *n)
{
    return n->duplicate ? n->duplicate : n;
}

void add_beam_elements(const FEM_LINE *line, int joint, const double *s, const double *e, bool on_duplicates)
{
    for (int k = 0; k + 1 < line->n_chain; ++k) {
        auto *el = new_element<FEM_BEAM_ELEMENT>();
        el->line = line->id;
        el->joint = joint;
        const double m = 0.5 * (line->chain[k].t + line->chain[k + 1].t);
        for (int i = 0; i < 6; ++i) el->v[i] = m * e[i] + (1.0 - m) * s[i];
        el->a = line->chain[k].node;
        el->b = line->chain[k + 1].node;
        if (on_duplicates) {
            el->a = dup_or_self(el->a);
            el->b = dup_or_self(el->b);
        }
        el->results = result_block(6);
        fem_model.beam_elements.append(el);
    }
}

void add_spring_element(const FEM_LINE *line, const double c[6], FEM_NODE *a, FEM_NODE *b, FEM_NODE *a2,
                        FEM_NODE *b2)
{
    auto *el = new_element<FEM_SPRING_ELEMENT>();
    el->line = line->id;
    for (int i = 0; i < 6; ++i) el->c[i] = c[i];
    el->a = a;
    el->b = b;
    el->a2 = a2;
    el->b2 = b2;
    el->results = result_block(6);
    fem_model.spring_elements.append(el);
}

void build_elements()
{
    FEM_MODEL &m = fem_model;
    for (int li = 0; li < m.n_lines; ++li) {
        const FEM_LINE *line = &m.lines[li];
        const int segments = line->n_chain - 1;

        for (int r = 0; r < m.n_linesupports; ++r) {
            if (m.linesupports[r].line != line->id) continue;
            for (int k = 0; k < segments; ++k) {
                auto *el = new_element<FEM_LINESUPPORT_ELEMENT>();
                el->kind = m.linesupports[r].flag;
                el->line = line->id;
                Pick_System_Values(m.linesupports[r].c, el->k);
                el->a = line->chain[k].node;
                el->b = line->chain[k + 1].node;
                el->results = result_block(m.linesupport_values);
                m.linesupport_elements.append(el);
            }
            break;
        }

        for (int r = 0; r < m.n_beams; ++r) {
            if (m.beams[r].line != line->id) continue;
            add_beam_elements(line, m.beams[r].joint, m.beams[r].s, m.beams[r].e, false);
            break;
        }

        for (int r = 0; r < m.n_chains; ++r) {
            if (m.chains[r].line != line->id) continue;
            if (line->n_chain >= 2) {
                for (int k = 0; k < segments; ++k) {
                    auto *el = new_element<FEM_CHAIN_ELEMENT>();
                    el->line = line->id;
                    el->v[0] = m.chains[r].v[0];
                    el->v[1] = m.chains[r].v[1];
                    el->a = line->chain[k].node;
                    el->b = line->chain[k + 1].node;
                    el->length = distance(el->a, el->b);
                    el->force = result_block(1);
                    m.chain_elements.append(el);
                }
            }
            break;
        }

        for (int r = 0; r < m.n_springlines; ++r) {
            if (m.springlines[r].line != line->id) continue;
            for (int k = 0; k < segments; ++k) {
                FEM_NODE *a = line->chain[k].node, *b = line->chain[k + 1].node;
                FEM_NODE *a2 = split_partner(a), *b2 = split_partner(b);
                if (a2 && b2) add_spring_element(line, m.springlines[r].c, a, b, a2, b2);
            }
            break;
        }

        for (int r = 0; r < m.n_springbeams; ++r) {
            const FEM_SPRINGBEAM &sb = m.springbeams[r];
            if (sb.line != line->id) continue;
            add_beam_elements(line, sb.joint, sb.s, sb.e, true);
            for (int k = 0; k < segments; ++k) {
                FEM_NODE *a = line->chain[k].node, *b = line->chain[k + 1].node;
                if (a->duplicate && b->duplicate) add_spring_element(line, sb.c, a, b, a->duplicate, b->duplicate);
            }
            break;
        }

        for (int lc = 1; lc <= m.n_loadcases; ++lc) {
            for (int r = 0; r < m.n_lineloads; ++r) {
                const FEM_LINELOAD &ll = m.lineloads[r];
                if (ll.lc != lc || ll.line != line->id) continue;
                for (int k = 0; k < segments; ++k) {
                    const FEM_CHAIN_ENTRY &p = line->chain[k], &q = line->chain[k + 1];
                    const double f = arc_factor(line, distance(p.node, q.node));
                    auto *el = new_element<FEM_LINELOAD_EDGE>();
                    el->lc = lc;
                    el->direction = ll.flag;
                    for (int i = 0; i < 6; ++i) {
                        el->s[i] = (p.t * ll.e[i] + (1.0 - p.t) * ll.s[i]) * f;
                        el->e[i] = (q.t * ll.e[i] + (1.0 - q.t) * ll.s[i]) * f;
                    }
                    el->a = p.node;
                    el->b = q.node;
                    m.lineload_edges.append(el);
                }
                break;  // later records for the same load case and line are ignored
            }
        }
    }
    if (fem_debug) {
        printf("%d Linienlagerelemente erzeugt.\n", m.linesupport_elements.count);
        printf("%d Stabelemente erzeugt.\n", m.beam_elements.count);
        printf("%d Chainelemente erzeugt.\n", m.chain_elements.count);
        printf("%d Linienlastkanten erzeugt.\n", m.lineload_edges.count);
        printf("%d Linienfedern erzeugt.\n", m.spring_elements.count);
    }
}

bool read_screwholes(FILE *fp)
{
    FEM_MODEL &m = fem_model;
    int count;
    if (!section(fp, "SCREWHOLES", &count) || count < 1) return true;
    m.screwholes = alloc_table<FEM_SCREWHOLE>(count);
    for (int i = 0; i < count; ++i) {
        FEM_SCREWHOLE &h = m.screwholes[i];
        if (fscanf(fp, "%d", &h.id) != 1 || !read_real(fp, &h.xc) || !read_real(fp, &h.yc) ||
            fscanf(fp, "%d", &h.n_lines) != 1 || h.n_lines < 0)
            return false;
        h.line_ids = alloc_table<int>(h.n_lines > 0 ? h.n_lines : 1);
        h.lines = alloc_table<FEM_LINE *>(h.n_lines > 0 ? h.n_lines : 1);
        for (int k = 0; k < h.n_lines; ++k) {
            if (fscanf(fp, "%d", &h.line_ids[k]) != 1) return false;
            h.lines[k] = line_by_id(h.line_ids[k]);
            if (!h.lines[k]) {
                printf("Schraubloch %d: unbekannte Linie %d\n", h.id, h.line_ids[k]);
                return false;
            }
        }
        m.n_screwholes = i + 1;

        // Ring: per line all chain nodes but the last.
        int n_ring = 0;
        for (int k = 0; k < h.n_lines; ++k) n_ring += h.lines[k]->n_chain - 1;
        h.ring = alloc_table<FEM_RING_ENTRY>(n_ring > 0 ? n_ring : 1);
        h.n_ring = 0;
        for (int k = 0; k < h.n_lines; ++k)
            for (int j = 0; j + 1 < h.lines[k]->n_chain; ++j) h.ring[h.n_ring++].node = h.lines[k]->chain[j].node;
        for (int j = 0; j < h.n_ring; ++j) {
            FEM_RING_ENTRY &r = h.ring[j];
            const double dx = r.node->x - h.xc, dy = r.node->y - h.yc;
            const double len = std::hypot(dx, dy);
            r.ex = len > 0.0 ? dx / len : 0.0;
            r.ey = len > 0.0 ? dy / len : 0.0;
            const FEM_NODE *prev = h.ring[(j + h.n_ring - 1) % h.n_ring].node;
            const FEM_NODE *next = h.ring[(j + 1) % h.n_ring].node;
            r.weight = distance(prev, next);
        }
    }

    int n_bearings;
    if (!section(fp, "HOLEBEARING", &n_bearings) || n_bearings < 1) return true;
    m.holebearings = alloc_table<FEM_HOLEBEARING>(n_bearings);
    for (int i = 0; i < n_bearings; ++i) {
        FEM_HOLEBEARING &b = m.holebearings[i];
        if (fscanf(fp, "%d%d", &b.lc, &b.hole_id) != 2 || !read_real(fp, &b.fx) || !read_real(fp, &b.fy))
            return false;
        b.hole = nullptr;
        for (int k = 0; k < m.n_screwholes; ++k)
            if (m.screwholes[k].id == b.hole_id) b.hole = &m.screwholes[k];
        Distribute_HoleBearing(&b);
        m.n_holebearings = i + 1;
    }
    return true;
}

void read_element_materials(FILE *fp)
{
    int ignored;
    if (!section(fp, "ELEMENTMATERIAL", &ignored)) return;
    int n_read = 0;
    for (;;) {
        int triangle;
        if (fscanf(fp, "%d", &triangle) != 1) return;
        if (triangle < 0) {
            printf("%d Element-Materialsätze gelesen\n", n_read);
            return;
        }
        int kind;
        double v[10] = {0};
        if (fscanf(fp, "%d", &kind) != 1 || !read_doubles(fp, v, 7)) return;
        if (kind == 1) {
            if (!read_doubles(fp, &v[7], 3)) return;
            v[9] *= DEG_TO_RAD;
        }
        auto *rec = static_cast<FEM_ELEMENTMATERIAL *>(FEM_Alloc(sizeof(FEM_ELEMENTMATERIAL)));
        rec->triangle = triangle;
        rec->kind = kind;
        memcpy(rec->v, v, sizeof v);
        fem_model.elementmaterials.append(rec);
        ++n_read;
    }
}

void read_element_loads(FILE *fp)
{
    int ignored;
    if (!section(fp, "ELEMENTLOADS", &ignored)) return;
    int n_kept = 0;
    for (;;) {
        int triangle;
        if (fscanf(fp, "%d", &triangle) != 1) return;
        if (triangle < 0) {
            printf("%d Element-Lastsätze gelesen\n", n_kept);
            return;
        }
        int lc, type;
        if (fscanf(fp, "%d%d", &lc, &type) != 2) return;
        if (type < 1 || type > 7) return;
        double v[15] = {0};
        if (!read_doubles(fp, v, FEM_ELEMENTLOAD_VALUES[type])) return;
        if (lc < 1 || lc > fem_model.n_loadcases) continue;  // read and dropped
        auto *rec = static_cast<FEM_ELEMENTLOAD *>(FEM_Alloc(sizeof(FEM_ELEMENTLOAD)));
        rec->triangle = triangle;
        rec->lc = lc;
        rec->type = type;
        memcpy(rec->v, v, sizeof v);
        fem_model.elementloads.append(rec);
        ++n_kept;
    }
}

// Reads a counted section of records with `read`; a short read fails the whole input.
template <class T, class Read>
bool read_counted(FILE *fp, const char *keyword, const char *message, T *&table, int &n, Read read)
{
    int count;
    if (!section(fp, keyword, &count) || count < 1) return true;
    table = alloc_table<T>(count);
    for (int i = 0; i < count; ++i) {
        if (!read(table[i])) return false;
        n = i + 1;
    }
    if (message && fem_debug) printf(message, count);
    return true;
}

int read_input(FILE *fp)
{
    FEM_MODEL &m = fem_model;

    current_section = "";
    non_finite_seen = false;

    int n_lc = 0;
    solvexrt::Find_Keyword_Value("LOADCASES", fp, &n_lc);
    if (n_lc < 1 && (fscanf(fp, "%d", &n_lc) != 1 || n_lc < 1)) return 0;
    m.n_loadcases = n_lc;
    Show_Solver_Field(3, n_lc);
    if (fem_debug) printf("N_RESEI = %d\n", n_lc);

    int system = 0;
    solvexrt::Find_Keyword_Value("SYSTEM", fp, &system);
    m.system = (system >= 0 && system <= 2) ? system : 0;

    int ignored;
    if (section(fp, "CALCPARAM", &ignored)) {
        if (fscanf(fp, "%d%d", &m.plate_theory, &m.equilibrium_stress_mode) != 2)
            m.plate_theory = m.equilibrium_stress_mode = 0;
    }
    if (fem_debug)
        printf("PLATE_THEORY = %d, EQULIBRIUM_STRESS_MODE = %d\n", m.plate_theory, m.equilibrium_stress_mode);

    int units = 0;
    section(fp, "UNITS", &units);
    m.newton_millimetre = units == 1;
    set_rigid_thresholds(m.newton_millimetre);

    Init_Solver_Dimensions();
    Show_Solver_Field(1, m.system);

    m.calc_mode = 0;
    m.iteration_limit = 0;
    int mode = 0;
    if (section(fp, "CALCMODE", &mode)) {
        m.calc_mode = mode;
        if (mode == 1) {
            int limit;
            double p[3];
            if (fscanf(fp, "%d", &limit) == 1 && read_doubles(fp, p, 3)) {
                m.iteration_limit = limit;
                for (int i = 0; i < 3; ++i) m.crack_param[i] = p[i];
            }
            if (non_finite_seen) return 0;
            m.n_loadcases = 1;
        }
    }

    // LINES (required) and their node chains.
    int count;
    if (!section(fp, "LINES", &count) || count < 1) return 0;
    m.lines = alloc_table<FEM_LINE>(count);
    for (int i = 0; i < count; ++i) {
        FEM_LINE &l = m.lines[i];
        if (fscanf(fp, "%d%d%d", &l.id, &l.start, &l.end) != 3 || !read_real(fp, &l.sag)) return 0;
        m.n_lines = i + 1;
    }
    for (int i = 0; i < m.n_lines; ++i)
        if (!build_chain(&m.lines[i])) return 0;
    Show_Solver_Field(4, m.n_lines);

    // MATERIAL (required).
    if (!section(fp, "MATERIAL", &count) || count < 1) {
        printf("Keine Materialdaten (MATERIAL) in der Eingabe\n");
        return 0;
    }
    m.materials = alloc_table<FEM_MATERIAL>(count);
    for (int i = 0; i < count; ++i) {
        FEM_MATERIAL &mat = m.materials[i];
        if (fscanf(fp, "%d%d", &mat.id, &mat.kind) != 2 || !read_doubles(fp, mat.v, 9)) return 0;
        const int extras = mat.kind == 1 ? 3 : mat.kind == 2 ? 1 : mat.kind == 3 ? 5 : 0;
        if (!read_doubles(fp, mat.extra, extras)) return 0;
        if (mat.kind == 1 || mat.kind == 3) mat.extra[2] *= DEG_TO_RAD;
        m.n_materials = i + 1;
    }
    if (fem_debug) printf("MATERIAL: %d Sätze gelesen\n", count);

    if (!read_counted(fp, "LINESUPPORT", "LINESUPPORT: %d Sätze gelesen\n", m.linesupports, m.n_linesupports,
                      [&](FEM_LINESUPPORT &r) {
                          bool ok = fscanf(fp, "%d%d", &r.line, &r.flag) == 2 && read_doubles(fp, r.c, 6);
                          r.flag = 0;
                          return ok;
                      }))
        return 0;
    if (!read_counted(fp, "POINTSUPPORT", "POINTSUPPORT: %d Sätze gelesen\n", m.pointsupports, m.n_pointsupports,
                      [&](FEM_POINTSUPPORT &r) { return fscanf(fp, "%d", &r.point) == 1 && read_doubles(fp, r.c, 6); }))
        return 0;
    if (!read_counted(fp, "SLANTSUPPORT", "SLANTSUPPORT: %d Sätze gelesen\n", m.slantsupports, m.n_slantsupports,
                      [&](FEM_SLANTSUPPORT &r) {
                          return fscanf(fp, "%d", &r.point) == 1 && read_real(fp, &r.angle) &&
                                 read_doubles(fp, r.c, 6);
                      }))
        return 0;
    if (!read_counted(fp, "BEAMJOINTS", nullptr, m.beamjoints, m.n_beamjoints, [&](FEM_BEAMJOINT &r) {
            double a[6], b[6];
            if (fscanf(fp, "%d", &r.id) != 1 || !read_doubles(fp, a, 6) || !read_doubles(fp, b, 6)) return false;
            Pick_System_Values(a, r.start);
            Pick_System_Values(b, r.end);
            return true;
        }))
        return 0;

    auto read_pairs = [&](double s[6], double e[6]) {
        double v[12];
        if (!read_doubles(fp, v, 12)) return false;
        for (int i = 0; i < 6; ++i) {
            s[i] = v[2 * i];
            e[i] = v[2 * i + 1];
        }
        return true;
    };
    if (!read_counted(fp, "BEAMS", "BEAMS: %d Sätze gelesen\n", m.beams, m.n_beams, [&](FEM_BEAM &r) {
            return fscanf(fp, "%d", &r.line) == 1 && read_pairs(r.s, r.e) && fscanf(fp, "%d", &r.joint) == 1;
        }))
        return 0;
    if (m.system == 2 &&
        !read_counted(fp, "CHAINS", "CHAINS: %d Sätze gelesen\n", m.chains, m.n_chains,
                      [&](FEM_CHAIN &r) { return fscanf(fp, "%d", &r.line) == 1 && read_doubles(fp, r.v, 2); }))
        return 0;
    if (!read_counted(fp, "SPRINGLINES", "SPRINGLINES: %d Sätze gelesen\n", m.springlines, m.n_springlines,
                      [&](FEM_SPRINGLINE &r) { return fscanf(fp, "%d", &r.line) == 1 && read_doubles(fp, r.c, 6); }))
        return 0;
    if (!read_counted(fp, "SPRINGBEAMS", "SPRINGBEAMS: %d Sätze gelesen\n", m.springbeams, m.n_springbeams,
                      [&](FEM_SPRINGBEAM &r) {
                          return fscanf(fp, "%d", &r.line) == 1 && read_pairs(r.s, r.e) &&
                                 fscanf(fp, "%d", &r.joint) == 1 && read_doubles(fp, r.c, 6);
                      }))
        return 0;
    if (!read_counted(fp, "AREALOADS", "AREALOADS: %d Sätze gelesen\n", m.arealoads, m.n_arealoads,
                      [&](FEM_AREALOAD &r) { return fscanf(fp, "%d%d", &r.lc, &r.area) == 2 && read_doubles(fp, r.v, 9); }))
        return 0;
    if (!read_counted(fp, "LINELOADS", "LINELOADS: %d Sätze gelesen\n", m.lineloads, m.n_lineloads,
                      [&](FEM_LINELOAD &r) {
                          return fscanf(fp, "%d%d%d", &r.lc, &r.line, &r.flag) == 3 && read_pairs(r.s, r.e);
                      }))
        return 0;
    if (!read_counted(fp, "POINTLOADS", "POINTLOADS: %d Sätze gelesen\n", m.pointloads, m.n_pointloads,
                      [&](FEM_POINTLOAD &r) { return fscanf(fp, "%d%d", &r.lc, &r.point) == 2 && read_doubles(fp, r.v, 6); }))
        return 0;
    if (m.system == 2 && !read_screwholes(fp)) return 0;

    // The two lists end quietly at a malformed record, but never on a number that is not finite.
    read_element_materials(fp);
    if (non_finite_seen) return 0;
    read_element_loads(fp);
    if (non_finite_seen) return 0;

    build_elements();
    return 1;
}

}  // namespace

int Read_FEM_Input()
{
    FILE *fp = fopen(FEM_File_Name(".inp").c_str(), "r");
    if (!fp) return 0;
    const int ok = read_input(fp);
    fclose(fp);
    return ok;
}

void Distribute_HoleBearing(FEM_HOLEBEARING *b)
{
    b->n_entries = 0;
    b->entries = nullptr;
    const FEM_SCREWHOLE *h = b->hole;
    if (!h || h->n_ring <= 0) return;
    const double F = std::hypot(b->fx, b->fy);
    if (F <= 0.0) return;  // no force, no direction: nothing to spread
    const double ux = b->fx / F, uy = b->fy / F;

    // The entries on the side the force presses on, weighted by cos^2 and their ring length. The
    // array is sized from the ring, so a ring of any size fits.
    b->entries = alloc_table<FEM_BEARING_ENTRY>(h->n_ring);
    double sx = 0.0, sy = 0.0;
    for (int j = 0; j < h->n_ring; ++j) {
        const FEM_RING_ENTRY &r = h->ring[j];
        const double c = r.ex * ux + r.ey * uy;
        if (!r.node || c <= 0.0) continue;
        const double w = c * c * r.weight;
        b->entries[b->n_entries++] = {r.node, r.ex * w, r.ey * w, 0.0};
        sx += r.ex * w;
        sy += r.ey * w;
    }
    const int n = b->n_entries;
    const double S = std::hypot(sx, sy);
    if (n == 0 || S <= 0.0) {
        b->n_entries = 0;
        return;
    }
    double tx = 0.0, ty = 0.0;
    for (int j = 0; j < n; ++j) {
        b->entries[j].fx *= F / S;
        b->entries[j].fy *= F / S;
        tx += b->entries[j].fx;
        ty += b->entries[j].fy;
    }
    // Correction so that the forces add up to the given force exactly.
    const double t = (b->fx - tx) / n, o = (b->fy - ty) / n;
    double msum = 0.0;
    for (int j = 0; j < n; ++j) {
        b->entries[j].fx += t;
        b->entries[j].fy += o;
        msum += (b->entries[j].node->y - h->yc) * t - (b->entries[j].node->x - h->xc) * o;
    }
    const double mval = msum / n;
    for (int j = 0; j < n; ++j) b->entries[j].m = mval;
}
