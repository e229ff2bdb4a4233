// Thin-walled section model: geometry of a wall axis (point, parameters, tangent, walk in pieces,
// moving the section), the two-curve intersection, the area integrals of outline edges and the
// small helpers of the topology and outline steps.
#include "orvoextr/querschnitt/dwqbintern.h"

#include "orvoextr/querschnitt/hybrjex.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Wall axis geometry ---------------------------------------------------------------------------

int Calc_DWQB_Arc(double y1, double z1, double y2, double z2, double stich, double t1, double t2,
                  double tol, DWQB_Arc *out)
{
    if (!out)
        return 0;
    // Fields not set below stay zero, and the other functions rely on it: n_pieces 0 marks a
    // straight wall and radius 0 leaves the bare offset there. cos_dir starts at 1 so that
    // coincident ends still have a unit direction.
    std::memset(out, 0, sizeof *out);
    out->tol = 0.001;
    out->cos_dir = 1.0;
    out->y1 = y1;
    out->z1 = z1;
    out->y2 = y2;
    out->z2 = z2;
    out->stich = stich;
    out->yc = (y1 + y2) / 2.0;
    out->zc = (z1 + z2) / 2.0;
    // Half the thickness at parameter s (-1 at the start, +1 at the end) is t_half + s * t_slope.
    // For t1 = 10 and t2 = 14 that is 6 + s, so 5 at the start and 7 at the end.
    out->t_half = (t1 + t2) / 4.0;
    out->t_slope = (t2 - t1) / 4.0;
    const double dy = y2 - y1, dz = z2 - z1;
    const double l2 = dy * dy + dz * dz;
    const double l = std::sqrt(l2);
    out->length = l;
    if (l2 <= 0.0)
        return 0;
    out->dir = std::atan2(dz, dy);
    out->cos_dir = dy / l;
    out->sin_dir = dz / l;
    if (std::fabs(stich) <= tol * l) {
        out->half_chord = l / 2.0;
        return 0;
    }
    // phi is half the opening angle, c its cosine. With l = 2 and stich = 1, s2 = 4, c = 0, phi =
    // pi/2 and radius = 1: a semicircle. phi and radius both take the sign of stich, so their
    // product is positive.
    const double s2 = 4.0 * stich * stich;
    const double c = (l2 - s2) / (l2 + s2);
    const double phi = std::atan2(std::sqrt(1.0 - c * c), c);
    out->phi = stich > 0.0 ? phi : -phi;
    out->radius = (l2 + s2) / (8.0 * stich);
    // The centre lies on the chord's normal (-dz, dy) / l, stich - radius away from the midpoint;
    // adding the radius along that normal then reaches the crown. The sign of stich thus picks the
    // side of the bulge.
    const double k = (stich - out->radius) / l;
    out->yc = (y1 + y2) / 2.0 - dz * k;
    out->zc = (z1 + z2) / 2.0 + dy * k;
    // The count is even or 1, so an arc never gets the 0 that marks a straight wall. A semicircle
    // with tol 0.001 gives 1.5708 / 0.1549 = 10.1, m = 10 and 20 pieces.
    const int m = static_cast<int>(phi / (2.0 * std::sqrt(6.0 * tol)));
    out->n_pieces = m > 0 ? 2 * m : 1;
    out->length = std::fabs(2.0 * out->radius * out->phi);
    return out->n_pieces;
}

void Get_DWQB_Arc_Point(double s, double q, const DWQB_Arc *arc, double *y, double *z)
{
    double py = 0.0, pz = 0.0;
    if (arc) {
        // q counts in local half thicknesses: 0 is the axis, +1 and -1 are the faces. For a
        // straight wall d is the offset from the chord, for an arc the distance from the centre,
        // signed like the radius.
        double d = arc->radius;
        if (q != 0.0)
            d += q * (s * arc->t_slope + arc->t_half);
        double a, n;
        if (arc->n_pieces <= 0) {
            a = s * arc->half_chord;
            n = d;
        } else {
            a = d * std::sin(s * arc->phi);
            n = d * std::cos(s * arc->phi);
        }
        py = arc->yc + a * arc->cos_dir - n * arc->sin_dir;
        pz = arc->zc + a * arc->sin_dir + n * arc->cos_dir;
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

void Get_DWQB_Arc_Param(double y, double z, const DWQB_Arc *arc, double *s, double *q)
{
    double ps = 0.0, pq = 0.0;
    if (arc) {
        // Inverse of Get_DWQB_Arc_Point: the offset from the centre is turned into the wall's own
        // axes and then scaled. s is not clamped, so a point beyond an end gives a value outside
        // -1 ... +1.
        const double dy = y - arc->yc, dz = z - arc->zc;
        if (arc->n_pieces <= 0) {
            if (arc->half_chord > 0.0) {
                ps = (dy * arc->cos_dir + dz * arc->sin_dir) / arc->half_chord;
                const double h = ps * arc->t_slope + arc->t_half;
                pq = h != 0.0 ? (-dy * arc->sin_dir + dz * arc->cos_dir) / h : 0.0;
            }
        } else {
            double x = -dy * arc->sin_dir + dz * arc->cos_dir;
            double a = dy * arc->cos_dir + dz * arc->sin_dir;
            double m = std::sqrt(dy * dy + dz * dz);
            // With a negative radius the points of the arc lie opposite to the normal. Turning all
            // three signs makes atan2 return s * phi near zero instead of near pi, and lets m
            // compare with the signed radius.
            if (arc->radius < 0.0) {
                x = -x;
                a = -a;
                m = -m;
            }
            const double theta = (a != 0.0 || x != 0.0) ? std::atan2(a, x) : 0.0;
            ps = arc->phi != 0.0 ? theta / arc->phi : 0.0;
            const double h = arc->t_half + ps * arc->t_slope;
            pq = h != 0.0 ? (m - arc->radius) / h : 0.0;
        }
    }
    if (s)
        *s = ps;
    if (q)
        *q = pq;
}

void Get_DWQB_Arc_Tangent(double s, double q, const DWQB_Arc *arc, double *dy, double *dz)
{
    double ty = 0.0, tz = 0.0;
    if (arc) {
        double da, dn;
        if (arc->n_pieces <= 0) {
            da = arc->half_chord;
            // Derivative of the point by s, not a unit vector. On a straight wall the normal part
            // comes from the changing thickness alone and vanishes on the axis.
            dn = q * arc->t_slope;
        } else {
            double g = arc->radius;
            if (q != 0.0) {
                g += q * (s * arc->t_slope + arc->t_half);
                // Product rule for d * sin and d * cos: this is the part from the change of d with
                // s, and the part from the turning angle is added below.
                da = std::sin(s * arc->phi) * q * arc->t_slope;
                dn = std::cos(s * arc->phi) * q * arc->t_slope;
            } else {
                da = dn = 0.0;
            }
            da += std::cos(s * arc->phi) * g * arc->phi;
            dn -= std::sin(s * arc->phi) * g * arc->phi;
        }
        ty = da * arc->cos_dir - dn * arc->sin_dir;
        tz = da * arc->sin_dir + dn * arc->cos_dir;
    }
    if (dy)
        *dy = ty;
    if (dz)
        *dz = tz;
}

DWQB_Line *Get_DWQB_Axis_Point(DWQB_Line *line, double s, double *y, double *z)
{
    Get_DWQB_Arc_Point(s, 0.0, line ? &line->arc : nullptr, y, z);
    return line;
}

DWQB_Line *Get_DWQB_Line_Param(DWQB_Line *line, double y, double z, double *s, double *q)
{
    Get_DWQB_Arc_Param(y, z, line ? &line->arc : nullptr, s, q);
    return line;
}

int Walk_DWQB_Arc_Pieces(const DWQB_Arc *arc, int n, DWQB_Piece_Fn fn, void *user)
{
    if (!arc || !fn)
        return 0;
    // A negative n asks for the arc's own division. A straight wall has 0 there and is walked as
    // one piece.
    if (n < 0)
        n = arc->n_pieces;
    if (n < 1)
        n = 1;
    return DWQB_Walk_Pieces(
        n, arc->y1, arc->z1, -1.0,
        [arc, n](int i, double *y, double *z, double *s) {
            if (i < n) {
                *s = i * (2.0 / n) - 1.0;
                // Inner ends are points on the axis, for n = 4 at s = -0.5, 0 and 0.5. The last
                // piece takes the stored end point instead, so that rounding leaves no gap at the
                // node.
                Get_DWQB_Arc_Point(*s, 0.0, arc, y, z);
            } else {
                *s = 1.0;
                *y = arc->y2;
                *z = arc->z2;
            }
        },
        fn, user);
}

int Move_DWQB_Section(const double *p)
{
    const double dy = p ? p[0] : 0.0, dz = p ? p[1] : 0.0, a = p ? p[2] : 0.0;
    const double c = std::cos(a), s = std::sin(a);
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next) {
        // The shift comes first, then the turn about the origin by a in radians. With shift (1, 0)
        // and a = pi/2 the point (0, 0) goes to (1, 0) and ends at (0, 1). A null p leaves the
        // nodes in place.
        const double y = n->y + dy, z = n->z + dz;
        n->y = c * y - s * z;
        n->z = s * y + c * z;
    }
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        if (!l->anf || !l->end)
            continue;
        const DWQB_Arc old = l->arc;
        // The rise does not change under a rigid motion, so the arc is rebuilt from the moved
        // nodes. 2 * (t_half - t_slope) gives back t1, and the sum gives t2.
        Calc_DWQB_Arc(l->anf->y, l->anf->z, l->end->y, l->end->z, old.stich,
                      2.0 * (old.t_half - old.t_slope), 2.0 * (old.t_half + old.t_slope), 0.001,
                      &l->arc);
    }
    return 1;
}

// Two-curve intersection -----------------------------------------------------------------------

namespace {
// State shared by the set, function and solve steps. Set_DWQB_Intersection has to run before each
// solve with new curves; it keeps the pointers, so the arcs must outlive the solve.
struct Intersection_Context {
    const DWQB_Arc *c1 = nullptr, *c2 = nullptr;
    double q1 = 0.0, q2 = 0.0;
    double tau = 0.0;
    // The point at which the function stopped the solver: the solver keeps its last accepted
    // point in x, not the trial point that met the bound.
    bool met = false;
    double x_met[2] = {0.0, 0.0};
} isx;
} // namespace

double DWQB_Intersection_Tau(void)
{
    // The smallest double above 1e-10. It bounds the squared distance of the two points, so the
    // curves count as met at a distance of about 1e-5.
    return std::nextafter(1e-10, 1.0);
}

void Set_DWQB_Intersection(const DWQB_Arc *curve1, double q1, const DWQB_Arc *curve2, double q2)
{
    isx.c1 = curve1;
    isx.q1 = q1;
    isx.c2 = curve2;
    isx.q2 = q2;
    isx.tau = DWQB_Intersection_Tau();
}

int DWQB_Intersection_Fcn(void *, int n, const double *x, double *fvec, double *fjac, int ldfjac,
                          int iflag)
{
    if (n != 2)
        return -2;
    if (iflag == 1) {
        double y1, z1, y2, z2;
        Get_DWQB_Arc_Point(x[0], isx.q1, isx.c1, &y1, &z1);
        Get_DWQB_Arc_Point(x[1], isx.q2, isx.c2, &y2, &z2);
        fvec[0] = y1 - y2;
        fvec[1] = z1 - z2;
        if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= isx.tau) {
            isx.met = true;
            isx.x_met[0] = x[0];
            isx.x_met[1] = x[1];
            return -1;
        }
    } else if (iflag == 2) {
        double ty1, tz1, ty2, tz2;
        Get_DWQB_Arc_Tangent(x[0], isx.q1, isx.c1, &ty1, &tz1);
        Get_DWQB_Arc_Tangent(x[1], isx.q2, isx.c2, &ty2, &tz2);
        // Column-major Jacobian: the first column belongs to x[0], the one from ldfjac on to x[1].
        // The second is negative because the second curve's point is subtracted in fvec.
        fjac[0] = ty1;
        fjac[1] = tz1;
        fjac[ldfjac] = -ty2;
        fjac[ldfjac + 1] = -tz2;
    }
    return 0;
}

int Solve_DWQB_Intersection(double *s1, double *s2, double s1_start, double s2_start)
{
    double x[2] = {s1_start, s2_start};
    double fvec[2], fjac[4], wa[15];
    int iterations = 0;
    // Cleared so that a point stored by an earlier solve cannot be taken for this one.
    isx.met = false;
    const int info = Hybrj1_Ex(
        DWQB_Intersection_Fcn,
        nullptr, 2, x, fvec, fjac, 2, std::sqrt(isx.tau) * 0.001, 50, &iterations, wa, 15);
    if (info == -1 && isx.met) {
        x[0] = isx.x_met[0];
        x[1] = isx.x_met[1];
    }
    // Written on failure too, then with the solver's last x, so the return value must be checked.
    // The parameters are not limited to -1 ... +1: the curves may meet on their extensions.
    if (s1)
        *s1 = x[0];
    if (s2)
        *s2 = x[1];
    return (info == 1 || info == -1) ? 1 : 0;
}

// Area integrals of outline edges ---------------------------------------------------------------

void DWQB_Edge_Integrals(double y1, double z1, double y2, double z2, double out[10])
{
    // Green's theorem: integral of y^a z^b dA = integral of y^(a+1) z^b / (a+1) dz along the
    // boundary. With y = y1 + t*dy, z = z1 + t*dz (t in [0, 1]) the integrand is a polynomial in
    // t whose integral is taken term by term from the binomial expansions.
    static const double binom[6][6] = {{1, 0, 0, 0, 0, 0},  {1, 1, 0, 0, 0, 0},
                                       {1, 2, 1, 0, 0, 0},  {1, 3, 3, 1, 0, 0},
                                       {1, 4, 6, 4, 1, 0},  {1, 5, 10, 10, 5, 1}};
    // Powers of y and z for each output: area, first, second and third moments. Green's theorem
    // raises the y power by one, hence powers up to 4 for y but 3 for z in the tables below.
    static const int powers[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1},
                                      {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
    const double dy = y2 - y1, dz = z2 - z1;
    double py1[5], pdy[5], pz1[4], pdz[4];
    py1[0] = pdy[0] = pz1[0] = pdz[0] = 1.0;
    for (int i = 1; i < 5; ++i) {
        py1[i] = py1[i - 1] * y1;
        pdy[i] = pdy[i - 1] * dy;
    }
    for (int i = 1; i < 4; ++i) {
        pz1[i] = pz1[i - 1] * z1;
        pdz[i] = pdz[i - 1] * dz;
    }
    for (int k = 0; k < 10; ++k) {
        const int a = powers[k][0] + 1, b = powers[k][1];
        // integral over t of (y1 + t dy)^a (z1 + t dz)^b dt, times dz / a
        double sum = 0.0;
        for (int i = 0; i <= a; ++i)
            for (int j = 0; j <= b; ++j)
                sum += binom[a][i] * binom[b][j] * py1[a - i] * pdy[i] * pz1[b - j] * pdz[j] /
                       (i + j + 1);
        // An edge with dz = 0 adds nothing here, so a single edge's values have no meaning of
        // their own; they count when summed over a closed outline. For the unit square run
        // counterclockwise, the edge (1,0)-(1,1) alone gives the first moment 0.5.
        out[k] = sum * dz / a;
    }
    // Area in its symmetric form, exact for the closed polygon as well.
    out[0] = (y1 * z2 - y2 * z1) / 2.0;
}

void Add_DWQB_Edge(double sums[DWQB_AREA_RECORD], int *started, double y1, double z1, double y2,
                   double z2)
{
    double e[10];
    DWQB_Edge_Integrals(y1, z1, y2, z2, e);
    for (int k = 0; k < DWQB_N_AREA_SUMS; ++k)
        sums[k] += e[k];
    double &ymin = sums[10], &ymax = sums[11], &zmin = sums[12], &zmax = sums[13];
    // The first edge is stored unsorted: running from 5 to 2 it leaves lo = 5, hi = 2. The next
    // edge starts at 2 and sets lo = 2; the 5 comes back as hi when the closing edge ends there.
    // The range is therefore complete once the outline is closed.
    if (!*started) {
        ymin = y1;
        ymax = y2;
        zmin = z1;
        zmax = z2;
        *started = 1;
        return;
    }
    // Widen one range by the two end points of an edge (the first range may start reversed).
    auto widen = [](double &lo, double &hi, double v1, double v2) {
        if (v1 < lo) {
            lo = v1;
            if (v2 < lo)
                lo = v2;
            else if (v2 > hi)
                hi = v2;
        } else {
            if (v1 > hi)
                hi = v1;
            if (v2 < lo)
                lo = v2;
            else if (v2 > hi)
                hi = v2;
        }
    };
    widen(ymin, ymax, y1, y2);
    widen(zmin, zmax, z1, z2);
}

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, void *check)
{
    DWQB_Line_Check *rec = static_cast<DWQB_Line_Check *>(check);
    if (!rec)
        return 1;
    double e[10];
    DWQB_Edge_Integrals(y1, z1, y2, z2, e);
    rec->area += e[0];
    rec->sy += e[1];
    rec->sz += e[2];
    if (rec->started) {
        // The edges are expected to form a chain, each starting where the last ended. A gap is
        // reported, but the edge has been added and the walk goes on.
        const double jump = std::fabs(y1 - rec->y_prev) + std::fabs(z1 - rec->z_prev);
        if (jump > 1e-6)
            Print_DWQB_Message("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n"
                               "    vor (%.2f: %.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                               rec->nummer ? *rec->nummer : 0, rec->param, jump, s1, y1, z1, s2,
                               y2, z2);
    }
    rec->started = 1;
    rec->y_prev = y2;
    rec->z_prev = z2;
    return 1;
}

void Trim_DWQB_Joint(DWQB_Outline_Segment *first, DWQB_Outline_Segment *second, double a, double b)
{
    if (!first || !second)
        return;
    // The joint is read from the start of the second segment. u points to it from (a, b), and the
    // cross products below tell whether each segment runs counterclockwise around that point.
    const double p2y = second->y1, p2z = second->z1;
    double uy = p2y - a, uz = p2z - b;
    const double d = std::sqrt(uy * uy + uz * uz);
    if (d > 0.0) {
        uy /= d;
        uz /= d;
    } else {
        uy = 1.0;
        uz = 0.0;
    }
    double ny, nz;
    // A segment running the wrong way is shrunk to a point and its neighbour takes over its far
    // end. With (a, b) = (0, 0), joint (1, 0) and a first segment starting at (1, 1), the product
    // is -1 and the joint moves to (1, 1).
    if (uy * (p2z - first->z1) - uz * (p2y - first->y1) < -1e-7) {
        ny = first->y1;
        nz = first->z1;
    } else if (uy * (second->z2 - p2z) - uz * (second->y2 - p2y) < -1e-7) {
        ny = second->y2;
        nz = second->z2;
    } else {
        return;
    }
    first->y2 = ny;
    first->z2 = nz;
    second->y1 = ny;
    second->z1 = nz;
}

namespace {
const DWQB_Node *compare_node = nullptr;

double Wall_Angle(const DWQB_Line *l)
{
    const double two_pi = 2.0 * M_PI;
    // Direction in which the wall leaves the node, along its tangent there: dir + phi at the
    // start, and at the end the tangent dir - phi turned by pi. A wall that does not start at
    // compare_node is taken to end there.
    double a = l->anf == compare_node ? l->arc.dir + l->arc.phi : l->arc.dir + M_PI - l->arc.phi;
    a = std::fmod(a, two_pi);
    if (a < 0.0)
        a += two_pi;
    // A tiny negative angle plus 2 pi can round to exactly 2 pi; it must sort as 0.
    if (a >= two_pi)
        a = 0.0;
    return a;
}
} // namespace

void Set_DWQB_Compare_Node(const DWQB_Node *node)
{
    // qsort passes no context, so the node has to be set here before walls are sorted with
    // Compare_DWQB_Wall_Angles.
    compare_node = node;
}

int Compare_DWQB_Wall_Angles(const void *a, const void *b)
{
    const double wa = Wall_Angle(*static_cast<DWQB_Line *const *>(a));
    const double wb = Wall_Angle(*static_cast<DWQB_Line *const *>(b));
    return wa < wb ? -1 : (wa > wb ? 1 : 0);
}

int DWQB_Shear_Line_Position_Step(const DWQB_Shear_Line *entry, const DWQB_Line *wall,
                                  int *counter, int *direction)
{
    if (!entry || !counter || !direction)
        return 0;
    // Entries before the wall are counted and 1 asks for the next one; 0 ends the search at the
    // wall.
    if (entry->line != wall) {
        ++*counter;
        return 1;
    }
    // Position and flags are packed into one number. With two entries counted before, a two-bit
    // field of 2, an open node and backward, it becomes 3 + 2000 + 10000 = 12003 and then -12003.
    const uint32_t f = entry->flags;
    *direction = (f & DWQB_SL_BACKWARD) ? -1 : 1;
    *counter += 1 + 1000 * static_cast<int>((f >> 17) & 3u);
    if (f & DWQB_SL_OPEN_NODE)
        *counter += 10000;
    if (f & DWQB_SL_BACKWARD)
        *counter = -*counter;
    return 0;
}

int DWQB_Fillet_Pieces(double h, double rho)
{
    // Written as a negated comparison so that a NaN also gives 0, as does a rise too small against
    // the chord.
    if (!(std::fabs(rho) > 0.001 * h))
        return 0;
    const double c = (h * h - 4.0 * rho * rho) / (h * h + 4.0 * rho * rho);
    // Same angle and division as in Calc_DWQB_Arc; the factor equals 1 / (2 * sqrt(6 * 0.001)).
    // For rho = h, c = -0.6 and the angle 2.214 give m = 14, so 28 pieces; flatter arcs get at
    // least 20.
    const int m = static_cast<int>(6.454972243679028 * std::atan2(std::sqrt(1.0 - c * c), c));
    if (m <= 0)
        return 20;
    return 2 * m > 20 ? 2 * m : 20;
}
