// Result file <base>.fem of solvex. See femnet.h.
//
// Per load case d (1 .. N; one case in crack mode) the sections SUMMARY_d, AREARESULTS_d,
// CRACKRESULTS_d (crack mode), LINERESULTS_d, ELEEDGERESULTSXY_d (wall), BEAMRESULTS_d,
// CHAINRESULTS_d, SPRINGRESULTS_d, POINTRESULTS_d and SLANTRESULTS_d. Every real written with
// " %17.9e" is written as 0 when its absolute value is below 1e-20, so that noise never reaches
// the file as a tiny number (and no negative zero appears). kolpsapp reads the file back.
//
// Before the file is written the sums of every load case are checked: a system that is not held
// against every rigid-body motion may pass the elimination's pivot test (rounding leaves its
// pivot a rest of either size), but its reactions then miss part of the load.
#include "solvex/analysis/femnet.h"

#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/progress.h"
#include "solvex/analysis/solver.h"

#include <cmath>
#include <cstdio>

namespace {

void put_value(FILE *fp, double v)
{
    if (std::fabs(v) < 1e-20) v = 0.0;
    fprintf(fp, " %17.9e", v);
}

bool is_wall()
{
    return fem_model.system == 2;
}

// Nodes of the input points: the net lists them first, so the walk stops at the first node
// without a point number.
template <class Visit>
void for_each_point_node(Visit visit)
{
    for (FEM_NODE *n = fem_model.nodes; n && n->point != 0; n = n->next) visit(n);
}

// The reactions of a slanted support along its own axes (S0, S1, S2 of SLANTRESULTS), -k t u
// with the turn the analysis took; false when the point has none. t is handed back so that the
// sums can turn the reactions into x and y.
bool slant_reaction(const FEM_NODE *n, int lc, double r[3], double t[3][3])
{
    double angle, k[3];
    if (!Get_SlantSupport(n->point, &angle, k)) return false;
    Slant_Transform(angle, t);
    for (int i = 0; i < 3; ++i) {
        double q = 0.0;
        for (int j = 0; j < 3; ++j) q += t[i][j] * Node_Displacement(n, j, lc);
        r[i] = -q * k[i];
    }
    return true;
}

// The reaction sums take the point supports and the slanted ones; a slanted support's forces
// along its axes are turned back into x and y, so that the sums balance the loads.
void add_point_reactions(int lc)
{
    for_each_point_node([&](FEM_NODE *n) {
        double k[3];
        if (Get_PointSupport(n->point, k)) {
            const double u0 = Node_Displacement(n, 0, lc), u1 = Node_Displacement(n, 1, lc);
            if (is_wall())
                Add_Summary(1, lc, -u0 * k[0], -u1 * k[1], 0.0);
            else
                Add_Summary(1, lc, 0.0, 0.0, -u0 * k[0]);
        }
        double r[3], t[3][3];
        if (slant_reaction(n, lc, r, t)) {
            // The wall's forces along the support's axes turned back into x and y: t^T r.
            if (is_wall())
                Add_Summary(1, lc, t[0][0] * r[0] + t[1][0] * r[1], t[0][1] * r[0] + t[1][1] * r[1], 0.0);
            else
                Add_Summary(1, lc, 0.0, 0.0, r[0]);
        }
    });
}

void write_summary(FILE *fp, int lc)
{
    fprintf(fp, "\nSUMMARY_%d\n", lc);
    for (int c = 0; c < 3; ++c) {
        const double load = Summary_Value(0, lc, c), reaction = Summary_Value(1, lc, c);
        fprintf(fp, "%f %f %f\n", load, reaction, load + reaction);
    }
    double smallest, mean, largest;
    Get_Pivot_Statistics(&smallest, &mean, &largest);
    fprintf(fp, "%e %e %e\n", smallest, mean, largest);
}

void write_area_results(FILE *fp, int lc)
{
    const FEM_MODEL &m = fem_model;
    fprintf(fp, "\nAREARESULTS_%d\n", lc);
    const int results = (m.system == 1 || m.system == 2) ? m.node_results : 0;
    for (FEM_NODE *n = m.nodes; n; n = n->next) {
        fprintf(fp, "%5d ", n->number);
        for (int f = 0; f < 3; ++f) put_value(fp, Node_Displacement(n, f, lc));
        for (int r = 0; r < results; ++r) put_value(fp, n->results ? n->results[(lc - 1) * m.node_results + r] : 0.0);
        fprintf(fp, "\n");
    }
}

void write_crack_results(FILE *fp, int lc)
{
    fprintf(fp, "\nCRACKRESULTS_%d\n", lc);
    for (const FEM_TRIANGLE *t = fem_model.triangles; t; t = t->next) {
        const double xs = (t->node[0]->x + t->node[1]->x + t->node[2]->x) / 3.0;
        const double ys = (t->node[0]->y + t->node[1]->y + t->node[2]->y) / 3.0;
        fprintf(fp, " %d %.3f %.3f %.3f %.3f %.8f\n", t->number, xs, ys, t->e1, t->e2, t->crack_angle);
    }
    fprintf(fp, "\n");
}

// One line of a line-element section: line number, node number, three values; `flip_third`
// reverses the sign of the third value (beams).
void put_line_record(FILE *fp, int line, int node, const double *v, bool flip_third)
{
    fprintf(fp, "%5d %5d ", line, node);
    put_value(fp, v[0]);
    put_value(fp, v[1]);
    put_value(fp, flip_third ? -v[2] : v[2]);
    fprintf(fp, "\n");
}

// Sections over a list of line elements: one line per element with its first node's values, and
// at the end of each line one more with its second node's values.
template <class T>
void write_line_section(FILE *fp, const char *keyword, int lc, T *first, int per_loadcase, bool flip_third)
{
    fprintf(fp, "\n%s_%d\n", keyword, lc);
    for (T *e = first; e; e = e->next) {
        const double *v = e->results + (lc - 1) * per_loadcase;
        put_line_record(fp, e->line, e->a->number, v, flip_third);
        if (!e->next || e->next->line != e->line) put_line_record(fp, e->line, e->b->number, v + 3, flip_third);
    }
    fprintf(fp, "0\n");
}

void write_edge_results(FILE *fp, int lc)
{
    fprintf(fp, "\nELEEDGERESULTSXY_%d\n", lc);
    const int per = fem_model.linesupport_values;
    for (const FEM_LINESUPPORT_ELEMENT *e = fem_model.linesupport_elements.head; e; e = e->next) {
        fprintf(fp, "%5d %5d %5d  ", e->line, e->a->number, e->b->number);
        for (int i = 6; i < 12; ++i) put_value(fp, e->results[(lc - 1) * per + i]);
        fprintf(fp, "\n");
    }
    fprintf(fp, "0\n");
}

void put_chain_record(FILE *fp, int line, int node, double force)
{
    fprintf(fp, "%5d %5d ", line, node);
    put_value(fp, force);
    fprintf(fp, " 0.0 0.0\n");
}

void write_chain_results(FILE *fp, int lc)
{
    fprintf(fp, "\nCHAINRESULTS_%d\n", lc);
    const FEM_CHAIN_ELEMENT *prev = nullptr;
    for (const FEM_CHAIN_ELEMENT *e = fem_model.chain_elements.head; e; e = e->next) {
        const double own = e->force[lc - 1];
        // At an inner node of a chain the force is the mean of the two segments meeting there.
        const double force = (prev && prev->line == e->line) ? (prev->force[lc - 1] + own) / 2.0 : own;
        put_chain_record(fp, e->line, e->a->number, force);
        if (!e->next || e->next->line != e->line) put_chain_record(fp, e->line, e->b->number, own);
        prev = e;
    }
    fprintf(fp, "0\n");
}

void put_reaction(FILE *fp, int node, const double r[3])
{
    fprintf(fp, "%5d", node);
    for (int i = 0; i < 3; ++i) put_value(fp, r[i]);
    fprintf(fp, "\n");
}

void write_point_results(FILE *fp, int lc)
{
    fprintf(fp, "\nPOINTRESULTS_%d\n", lc);
    for_each_point_node([&](FEM_NODE *n) {
        double k[3];
        if (!Get_PointSupport(n->point, k)) return;
        const double u0 = Node_Displacement(n, 0, lc), u1 = Node_Displacement(n, 1, lc),
                     u2 = Node_Displacement(n, 2, lc);
        double r[3];
        r[0] = -u0 * k[0];
        if (is_wall()) {
            r[1] = -u1 * k[1];
            r[2] = -u2 * k[2];
        } else {
            r[1] = -u2 * k[1];
            r[2] = u1 * k[2];
        }
        put_reaction(fp, n->number, r);
    });
    fprintf(fp, "0\n");
}

void write_slant_results(FILE *fp, int lc)
{
    fprintf(fp, "\nSLANTRESULTS_%d\n", lc);
    for_each_point_node([&](FEM_NODE *n) {
        double r[3], t[3][3];
        if (slant_reaction(n, lc, r, t)) put_reaction(fp, n->number, r);
    });
    fprintf(fp, "0\n");
}

}  // namespace

void Add_Point_Reactions()
{
    const int N = fem_model.n_loadcases > 0 ? fem_model.n_loadcases : 1;
    for (int lc = 1; lc <= N; ++lc) add_point_reactions(lc);
}

int Loads_Balanced()
{
    const FEM_MODEL &m = fem_model;
    const int N = m.n_loadcases > 0 ? m.n_loadcases : 1;
    const char *unit = m.newton_millimetre ? "N" : "kN";
    for (int lc = 1; lc <= N; ++lc) {
        // The scale is the gross load; a load case without forces (none at all, or moments alone)
        // is measured against its gross reactions, which rounding alone leaves unbalanced.
        double scale = Summary_Gross(0, lc);
        if (!(scale > 0.0)) scale = Summary_Gross(1, lc);
        for (int c = 0; c < 3; ++c) {
            const double load = Summary_Value(0, lc, c), reaction = Summary_Value(1, lc, c);
            if (std::fabs(load + reaction) <= FEM_BALANCE_TOLERANCE * scale) continue;
            printf("Zero Error: Lastfall %d nicht im Gleichgewicht, Richtung %c: Lasten %.6g %s, Auflagerkräfte %.6g %s\n",
                   lc, "xyz"[c], load, unit, reaction, unit);
            return 0;
        }
    }
    return 1;
}

void Write_FEM_Results(FILE *fp)
{
    const FEM_MODEL &m = fem_model;
    const int N = m.n_loadcases > 0 ? m.n_loadcases : 1;
    const double step = 0.2 / N;
    for (int d = 0; d < N; ++d) {
        const int lc = d + 1;
        Set_Stage_Progress(0.8 + d * step);
        write_summary(fp, lc);
        write_area_results(fp, lc);
        if (m.calc_mode == 1) write_crack_results(fp, lc);
        Set_Stage_Progress(0.8 + d * step + 0.5 * step);
        write_line_section(fp, "LINERESULTS", lc, m.linesupport_elements.head, m.linesupport_values, false);
        if (is_wall()) write_edge_results(fp, lc);
        Set_Stage_Progress(0.8 + d * step + 0.7 * step);
        write_line_section(fp, "BEAMRESULTS", lc, m.beam_elements.head, 6, true);
        write_chain_results(fp, lc);
        write_line_section(fp, "SPRINGRESULTS", lc, m.spring_elements.head, 6, false);
        write_point_results(fp, lc);
        write_slant_results(fp, lc);
        Set_Stage_Progress(0.8 + d * step + 0.9 * step);
    }
}
