/*
 * Turns a computed limit state into strains and stresses at the section's triangulation nodes and
 * into a German text report. A node is mapped through its wall to a group of the current mask,
 * which evaluates the strain plane for the normal stress; the shear stress comes from the wall
 * list scaled by lambda. minMax reduces the node values to extremes for the section or one wall,
 * and the report prints both. The mask must still carry the wall laws of the same limit state, so
 * these functions belong before any further computation that changes them.
 */
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/querschnitt/dwqbtri.h"
#include "orvoextr/stab/plo.h"
#include "orvoextr/stab/printmarks.h"
#include "orvoextr/querschnitt/xmasque.h"
#include "orvoextr/querschnitt/xmlaw.h"

#include <cmath>

namespace {
// Which nodes a min/max query walks.
enum { ALL_NODES, BY_ROW, BY_LINE };

// Both outputs are optional; stress, if given, must have room for three values.
void zero(double *eps, double *stress)
{
    if (eps)
        *eps = 0.0;
    if (stress)
        stress[0] = stress[1] = stress[2] = 0.0;
}

// Shared walk behind the three public queries. Each quantity keeps its own extremes, so the least
// normal stress and the greatest shear stress may come from different nodes. A null triangulation
// or a key without nodes returns 1 with zeros.
int minMax(const DWQB_OUTLINE_TRIANGULATION *tri, int which, int key, const PLO_Result *result,
           const PLO_Line_List *lines, double *epsMin, double *epsMax, double *lo, double *hi)
{
    double e0 = 0, e1 = 0, a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    int ok = 1;
    bool first = true;
    for (int i = 0; tri && i < tri->n_nodes; ++i) {
        const DWQB_OUTLINE_TRIANGULATION_NODE &n = tri->nodes[i];
        if ((which == BY_ROW && n.row != key) || (which == BY_LINE && n.line != key))
            continue;
        double e, s[3];
        // A failing node is reported and left out, and the walk goes on: the extremes then cover
        // the remaining nodes, while the return value drops to 0.
        if (!Calc_DWQB_PLO_Node_Result(&n, result, lines, &e, s)) {
            std::fputs("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n", stdout);
            ok = 0;
            continue;
        }
        // The first evaluated node sets both ends. Starting from 0 would be wrong for a section
        // under pure compression, where even the greatest strain is negative.
        if (first) {
            e0 = e1 = e;
            for (int k = 0; k < 3; ++k)
                a[k] = b[k] = s[k];
            first = false;
            continue;
        }
        // The else is enough because e0 never exceeds e1: strains -2, 3, 1 leave -2 and 3.
        if (e < e0)
            e0 = e;
        else if (e > e1)
            e1 = e;
        for (int k = 0; k < 3; ++k) {
            if (s[k] < a[k])
                a[k] = s[k];
            else if (s[k] > b[k])
                b[k] = s[k];
        }
    }
    if (epsMin)
        *epsMin = e0;
    if (epsMax)
        *epsMax = e1;
    for (int k = 0; k < 3; ++k) {
        if (lo)
            lo[k] = a[k];
        if (hi)
            hi[k] = b[k];
    }
    return ok;
}

// The wall's shear stress at load factor 1 (0 when the wall is not in the list).
double lineTau(const PLO_Line_List *lines, int nummer)
{
    // The cast is needed only for the signature of the search, as the item is just read. A null
    // list finds nothing and gives 0.
    const PLO_Line_Item *it = Find_PLO_Line_Result(const_cast<PLO_Line_List *>(lines), nummer);
    return it ? it->row[TSG_ROW_TAU] : 0.0;
}
} // namespace

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_OUTLINE_TRIANGULATION_NODE *node, const XMasque *mask,
                                                    const XMasque_Group *group, const PLO_Result *result,
                                                    const PLO_Line_List *lines, double *eps, double *stress)
{
    // Zeroing first means that each failing return below leaves defined outputs.
    zero(eps, stress);
    if (!node || !mask || !group || !result)
        return 0;
    // The values are passed on in the order in which Calc_DWQB_PLO_Result stored them. A state
    // found without warping equilibrium drops the twist term, so the node stresses match the
    // solve.
    XMasque_Strain s{result->strain[0], result->strain[1], result->strain[2],
                     (result->flags & PLO_NO_WARPING) ? 0.0 : result->strain[3]};
    double e = 0.0, sigma = 0.0;
    // Node coordinates are in cm and the mask expects m.
    if (!Eval_Masque_Point(mask, group, &s, node->y * 0.01, node->z * 0.01, &e, &sigma))
        return 0;
    // From kN/m2 to kN/cm2: 235000 becomes 23.5, the unit of the shear stress it is combined with.
    const double sg = sigma * 0.0001;
    const double tau = result->lambda * lineTau(lines, node->line);
    if (eps)
        *eps = e;
    if (stress) {
        stress[0] = sg;
        stress[1] = tau;
        // Equivalent stress after von Mises; 20 and 5 kN/cm2 give sqrt(400 + 75) = 21.8.
        stress[2] = std::sqrt(sg * sg + 3.0 * tau * tau);
    }
    return 1;
}

int Calc_DWQB_PLO_Node_Result(const DWQB_OUTLINE_TRIANGULATION_NODE *node, const PLO_Result *result,
                              const PLO_Line_List *lines, double *eps, double *stress)
{
    // The section's mask as the last limit state left it (its laws reduced for that state).
    XMasque *mask = Get_Current_DWQB_Masque();
    // The wall number of the node selects the group and thereby the reduced law. Without a mask or
    // a matching group the outputs are zeroed here, since the evaluation that would do so isn't
    // reached.
    const XMasque_Group *group = node && mask ? Find_Masque_Element(mask, node->line) : nullptr;
    if (!group) {
        zero(eps, stress);
        return 0;
    }
    return Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(node, mask, group, result, lines, eps, stress);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_OUTLINE_TRIANGULATION *tri,
                                                           const PLO_Result *result, const PLO_Line_List *lines,
                                                           double *epsMin, double *epsMax, double *lo, double *hi)
{
    // The key 0 is a filler that ALL_NODES doesn't look at.
    return minMax(tri, ALL_NODES, 0, result, lines, epsMin, epsMax, lo, hi);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_POS_PLO_Result_MinMax(const DWQB_OUTLINE_TRIANGULATION *tri, int row,
                                                               const PLO_Result *result,
                                                               const PLO_Line_List *lines, double *epsMin,
                                                               double *epsMax, double *lo, double *hi)
{
    // The position is compared with the node's row, not with its wall number.
    return minMax(tri, BY_ROW, row, result, lines, epsMin, epsMax, lo, hi);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_OUTLINE_TRIANGULATION *tri, int nummer,
                                                              const PLO_Result *result,
                                                              const PLO_Line_List *lines, double *epsMin,
                                                              double *epsMax, double *lo, double *hi)
{
    return minMax(tri, BY_LINE, nummer, result, lines, epsMin, epsMax, lo, hi);
}

// Writes in three stages: the limit state with its stresses, the load factors, then the
// utilisation. Which parts appear depends on the result flags, and missing normal or shear load is
// stated in words instead of a factor.
int Print_DWQB_PLO_Result(FILE *fp, int, const char *prefix, const double *forces, const PLO_Result *r,
                          const PLO_Line_List *lines)
{
    if (!fp || !r)
        return 0;
    const char *p = prefix ? prefix : "";
    const bool normal = !(r->flags & PLO_NO_NORMAL_LOAD), shear = !(r->flags & PLO_NO_SHEAR_LOAD);
    const bool warping = !(r->flags & PLO_NO_WARPING);
    const char *const MN = " MN/m" SUP "2" NORMAL;
    if (r->flags & PLO_STARTED) {
        if (normal)
            std::fprintf(fp,
                         "%sNulllinie der Grenzdehnungen (plast.):  y" SUB "0" NORMAL " = %.2f cm, z" SUB "0" NORMAL
                         " = %.2f cm, %s = %.3f " DEGREE "\n",
                         p, r->y0, r->z0, ALPHA, r->axis_angle * 57.29577951308232);
        // The twist term is per mille per m2; the factor 0.0001 brings it to cm2.
        if (warping)
            std::fprintf(fp, "%sVerdrillungsableitung des Grenzzustands (plast.):  %s = %.3f %s/cm" SUP "2" NORMAL "\n",
                         p, THETA, r->strain[3] * 0.0001, PER_MILLE);
        // The triangulation is built only when a wall list is given. If it can't be built, the
        // stress block is left out and the report goes on with the load factors.
        DWQB_OUTLINE_TRIANGULATION *tri =
            lines ? Get_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, nullptr) : nullptr;
        if (tri) {
            double e0, e1, lo[3], hi[3];
            // One failing node replaces the section extremes by an error line, but the walls below
            // are still tried one by one.
            if (Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, r, lines, &e0, &e1, lo, hi)) {
                if (normal) {
                    std::fprintf(fp,
                                 "%sGrenzdehnungen des Querschnitts (plast.):  %s" SUB "min" NORMAL
                                 " = %.2f %s, %s" SUB "max" NORMAL " = %.2f %s\n",
                                 p, EPSILON, e0, PER_MILLE, EPSILON, e1, PER_MILLE);
                    // Stresses are held in kN/cm2 and printed in MN/m2, hence the factor 10: 23.5
                    // appears as 235.
                    std::fprintf(fp,
                                 "%sGrenznormalspannungen des Querschnitts (plast.):  %s" SUB "min" NORMAL
                                 " = %.2f%s, %s" SUB "max" NORMAL " = %.2f%s\n",
                                 p, SIGMA, lo[0] * 10, MN, SIGMA, hi[0] * 10, MN);
                }
                if (shear)
                    std::fprintf(fp,
                                 "%sGrenzschubspannungen des Querschnitts (plast.):  %s" SUB "min" NORMAL
                                 " = %.2f%s, %s" SUB "max" NORMAL " = %.2f%s\n",
                                 p, TAU, lo[1] * 10, MN, TAU, hi[1] * 10, MN);
                std::fprintf(fp,
                             "%sGrenzvergleichsspannungen des Querschnitts (plast.):  %s" SUB "V,min" NORMAL
                             " = %.2f%s, %s" SUB "V,max" NORMAL " = %.2f%s\n",
                             p, SIGMA, lo[2] * 10, MN, SIGMA, hi[2] * 10, MN);
            } else {
                std::fprintf(fp, "%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n", p);
            }
            std::fprintf(fp, "%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m" SUP "2" NORMAL ":\n", p);
            // lines can be used without a check because tri exists only if lines was given.
            for (int i = 0; i < lines->count; ++i) {
                const PLO_Line_Item &it = lines->items[i];
                // A weld seam gets its shear stress straight from the table row, with no node
                // query.
                if (it.kenn == 1) {
                    std::fprintf(fp, "%s%3d:  Schweissnaht:  %s = %.2f\n", p, it.nummer, TAU,
                                 r->lambda * it.row[TSG_ROW_TAU] * 10);
                    continue;
                }
                if (!Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(tri, it.nummer, r, lines, &e0, &e1,
                                                                                 lo, hi)) {
                    std::fprintf(fp, "%s%3d: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n",
                                 p, it.nummer);
                    continue;
                }
                // One shear value is enough: all nodes of a wall take it from the same table row,
                // so lo[1] and hi[1] are equal.
                std::fprintf(fp,
                             "%s%3d:  %s" SUB "min" NORMAL " = %.2f,  %s" SUB "max" NORMAL " = %.2f,  %s = %.2f,  %s" SUB
                             "V,min" NORMAL " = %.2f,  %s" SUB "V,max" NORMAL " = %.2f\n",
                             p, it.nummer, SIGMA, lo[0] * 10, SIGMA, hi[0] * 10, TAU, hi[1] * 10, SIGMA, lo[2] * 10,
                             SIGMA, hi[2] * 10);
            }
            // Reached on every path through the block, as the loop above leaves failing walls with
            // continue and not with return.
            Free_DWQB_OUTLINE_TRIANGULATION(tri);
        }
    }
    // PLO_SOLVED consists of two bits, so the comparison asks for both; a plain non-zero test
    // would accept either one.
    if ((r->flags & PLO_SOLVED) != PLO_SOLVED)
        return 1;
    // Shared by all factor lines; takes the stress symbol first and then the factor.
    const char *const Ff = "f" SUB "%s,pl" NORMAL " = %.3f\n";
    // Each case prints just the factors that mean something: without shear the capacity factor,
    // without normal stress the shear limit, otherwise both.
    if (!shear) {
        std::fprintf(fp, "%sKeine Schubspannungen vorhanden.\n", p);
        if (!normal)
            std::fprintf(fp, "%sKeine Normalspannungen vorhanden.\n", p);
        else {
            std::fprintf(fp, "%smax. Lastfaktor der Normalspannungen (plast.): ", p);
            std::fprintf(fp, Ff, SIGMA, r->lambda_sigma);
        }
    } else if (normal) {
        std::fprintf(fp, "%sLastfaktor der Schubspannungen (plast.): ", p);
        std::fprintf(fp, Ff, TAU, r->lambda);
        std::fprintf(fp, "%smax. Lastfaktor der Normalspannungen (plast.): ", p);
        std::fprintf(fp, Ff, SIGMA, r->lambda_sigma);
    } else {
        std::fprintf(fp, "%smax. Lastfaktor der Schubspannungen (plast.): ", p);
        std::fprintf(fp, Ff, TAU, r->lambda);
        std::fprintf(fp, "%sKeine Normalspannungen vorhanden.\n", p);
    }
    const char *const quick = "ohne Iteration der Schubausnutzung";
    if (!warping) {
        // The imbalance is the bimoment the load would reach at the limit minus the one the strain
        // plane produces. With B = 50000, factor 1.5 and B_pl = 60000 kNcm2 it is 15000, printed
        // as 1.500 kNm2. Without forces B counts as 0.
        const double B = forces ? forces[7] : 0.0;
        std::fprintf(fp, "%sVerw\224lbungsungleichgewicht:  %sB = %.3f kNm" SUP "2" NORMAL "\n", p, DELTA_CAPITAL,
                     (B * r->lambda_sigma - r->B_pl) * 0.0001);
        // Starts a line that is left open in both branches; the print after them adds the
        // utilisation and the line end.
        std::fprintf(fp, "%sAusnutzung (ohne Verw\224lbungsgleichgewicht", p);
        // The note tells the reader that the utilisation is the quick estimate.
        if (r->flags & PLO_QUICK)
            std::fprintf(fp, ", %s", quick);
        std::fputs(")", fp);
    } else {
        std::fprintf(fp, "%sAusnutzung", p);
        if (r->flags & PLO_QUICK)
            std::fprintf(fp, " (%s)", quick);
    }
    std::fprintf(fp, ":  U" SUB "%s,pl" NORMAL " = %.3f\n", SIGMA, r->U);
    return 1;
}
