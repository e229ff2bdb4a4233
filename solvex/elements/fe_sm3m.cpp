// Membrane triangle with drilling freedoms (see fe_sm3m.h).
//
// All intermediate arrays are local: the routines are re-entrant.
#include "solvex/elements/fe_sm3m.h"

#include <cmath>
#include <cstring>

namespace {

// Assembles the stiffness of triangular and quadrilateral membrane elements, recovers their
// membrane forces and turns edge loads into node loads. SM4M splits the quadrilateral into
// triangles, collects each one's data with gather_triangle, and calls SM3MB for the basic part and
// SM3MHFF for the higher-order part; both add into the caller's matrix through add_symmetric.
// FE_Quad_Membrane_Stresses walks the same splits but multiplies the lumping matrix by
// displacements. The public routines blank the status text on entry, so a driver must test it
// after one triangle call and before the next.
void set_status(char *status, int length, const char *message)
{
    const int n = static_cast<int>(std::strlen(message));
    for (int k = 0; k < length; ++k)
        status[k] = k < n ? message[k] : ' ';
}

bool status_set(const char *status, int length)
{
    // Needs a length of at least 1 to see an error: with length 0 nothing can be stored, and the
    // result is false.
    return length > 0 && status[0] != ' ';
}

bool starts_with(const char *text, const char *prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Upper triangle of the full 3x3 membrane matrix stored column by column.
struct Dm
{
    double d11, d12, d13, d22, d23, d33;
};

Dm read_dm(const double *dm)
{
    // Column-by-column storage puts (row, column) at row + 3 * column, counted from 0, so d12 is
    // entry 3 and d23 is entry 7. Entries 1, 2 and 5 are not read.
    return Dm{dm[0], dm[3], dm[6], dm[4], dm[7], dm[8]};
}

// Adds value at (row, column) and keeps the symmetric position equal, when both freedom
// numbers address the M x M output.
void add_symmetric(double *sm, int m, int fi, int fj, double value)
{
    if (fi < 1 || fj < 1 || fi > m || fj > m)
        return;
    // The mirrored entry is assigned, not added to. A diagonal term, where both positions
    // coincide, therefore counts once, and sm must already be symmetric on entry or its other half
    // is overwritten. With m = 12, fi = 5 and fj = 2 the two positions are 49 and 16.
    double &upper = sm[(fj - 1) + (fi - 1) * m];
    upper += value;
    sm[(fi - 1) + (fj - 1) * m] = upper;
}

// Twice the signed area, computed as (x1 - x3)(y2 - y1) - (x2 - x1)(y1 - y3); writes the
// routine's message and returns false for a non-positive area.
bool area_check(const double *x, const double *y, double &area2, const char *routine,
                char *status, int length)
{
    // Positive for counter-clockwise corners: (0,0), (2,0), (0,1) give 0 * 0 - 2 * (0 - 1) = 2,
    // twice the area 1. A NaN fails both comparisons and is reported as a zero area.
    area2 = (x[0] - x[2]) * (y[1] - y[0]) - (x[1] - x[0]) * (y[0] - y[2]);
    if (area2 > 0.0)
        return true;
    // Has to hold the routine name, the longer suffix of 14 characters and the terminator, so a
    // name may have at most 25 characters.
    char message[40];
    std::strcpy(message, routine);
    std::strcat(message, area2 < 0.0 ? ":Negative area" : ":Zero area");
    set_status(status, length, message);
    return false;
}

// Lumping matrix of the basic stiffness (rows ux1, uy1, ux2, uy2, ux3, uy3, theta1..3).
void lumping_matrix(const double *x, const double *y, double alpha_b, double L[9][3])
{
    const double x21 = x[1] - x[0], x32 = x[2] - x[1], x13 = x[0] - x[2];
    const double x12 = -x21, x23 = -x32, x31 = -x13;
    const double y21 = y[1] - y[0], y32 = y[2] - y[1], y13 = y[0] - y[2];
    const double y12 = -y21, y23 = -y32, y31 = -y13;
    // The factor 1/2 of the usual lumping matrix is left out here; the callers make up for it in
    // their scale factors. Each column sums to zero over the x rows and over the y rows, so a
    // rigid translation gives no strain.
    const double rows[6][3] = {{y23, 0.0, x32}, {0.0, x32, y23}, {y31, 0.0, x13},
                               {0.0, x13, y31}, {y12, 0.0, x21}, {0.0, x21, y12}};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 3; ++j)
            L[i][j] = rows[i][j];
    // The rotation rows are linear in alpha_b and vanish for alpha_b = 0, which lets the callers
    // stop after six rows. In each column the three rows add up to zero, so equal rotations at all
    // corners contribute no strain.
    const double a6 = alpha_b / 6.0, a3 = alpha_b / 3.0;
    L[6][0] = a6 * y23 * (y12 + y13);
    L[6][1] = a6 * x32 * (x21 + x31);
    L[6][2] = a3 * (x31 * y13 - x12 * y21);
    L[7][0] = a6 * y31 * (y23 + y21);
    L[7][1] = a6 * x13 * (x32 + x12);
    L[7][2] = a3 * (x12 * y21 - x23 * y32);
    L[8][0] = a6 * y12 * (y32 + y31);
    L[8][1] = a6 * x21 * (x13 + x23);
    L[8][2] = a3 * (x23 * y32 - x31 * y13);
}

// Triangles of the stiffness split: corners (1-based) per split option.
const int kStiffnessSplit[4][4][3] = {
    {{1, 2, 3}},
    {{1, 2, 3}, {3, 4, 1}},
    {{1, 2, 4}, {2, 3, 4}},
    {{1, 2, 3}, {3, 4, 1}, {1, 2, 4}, {2, 3, 4}},
};
// Number of rows in use per split option. Unused rows of kStiffnessSplit are zero-filled, and a
// corner number 0 would index before the coordinate arrays, so loops must stop at this count.
const int kTriangles[4] = {1, 2, 2, 4};

int clamp_split(int split)
{
    // Out-of-range options fall back to the nearest end, for example -2 to 0 and 7 to 3, so the
    // result can index the split tables directly.
    return split < 0 ? 0 : (split > 3 ? 3 : split);
}

// Coordinates and freedom numbers of the triangle (p, q, r) of a quadrilateral.
void gather_triangle(const int *corners, const double *x, const double *y, const int *ls,
                     double *tx, double *ty, int *tls)
{
    for (int k = 0; k < 3; ++k) {
        // Reorders from (ux, uy, theta) per corner to all translations first and the three
        // rotations last, the order of the lumping matrix rows. With ls = 1..12, triangle (3, 4,
        // 1) yields 7, 8, 10, 11, 1, 2, 9, 12, 3.
        const int c = corners[k] - 1;
        tx[k] = x[c];
        ty[k] = y[c];
        tls[2 * k] = ls[3 * c];
        tls[2 * k + 1] = ls[3 * c + 1];
        tls[6 + k] = ls[3 * c + 2];
    }
}

} // namespace

// Forms F / (4A) * L D L^T, where A is the area, and adds it entry by entry. A zero F returns
// before the area check, so a degenerate triangle is then not reported here. With alpha_b = 0 only
// the first six freedom numbers are read.
void SM3MB(const double *x, const double *y, const double *dm, const double *alpha_b,
           const double *F, const int *ls, double *sm, const int *m, char *status,
           int status_length)
{
    set_status(status, status_length, "");
    if (*F == 0.0)
        return;
    double area2;
    if (!area_check(x, y, area2, "SM3MB", status, status_length))
        return;
    double L[9][3];
    lumping_matrix(x, y, *alpha_b, L);
    const int rows = *alpha_b != 0.0 ? 9 : 6;
    // A negative size becomes 0, and add_symmetric then rejects every freedom number.
    const int M = *m < 0 ? 0 : *m;
    const Dm d = read_dm(dm);
    // area2 is 2A, so this is F / (4A): 1/A from the formula times the two factors 1/2 left out of
    // L.
    const double P = *F * 0.5 / area2;
    for (int j = 0; j < rows; ++j) {
        // D L_j^T
        const double t0 = d.d11 * L[j][0] + d.d12 * L[j][1] + d.d13 * L[j][2];
        const double t1 = d.d12 * L[j][0] + d.d22 * L[j][1] + d.d23 * L[j][2];
        const double t2 = d.d13 * L[j][0] + d.d23 * L[j][1] + d.d33 * L[j][2];
        // Only the lower half is computed, because add_symmetric fills the mirrored entry; running
        // i from 0 would count the off-diagonal terms twice.
        for (int i = j; i < rows; ++i) {
            const double k = P * (L[i][0] * t0 + L[i][1] * t1 + L[i][2] * t2);
            add_symmetric(sm, M, ls[i], ls[j], k);
        }
    }
}

// Builds a 3x3 stiffness Kt for three higher-order modes and maps it to the nine freedoms as H Kt
// H^T. H comes from the inverse of T, which links the modes to the corner rotations. The area is
// checked before the F == 0 exit, so SM4M still detects a bad FF triangle when the basic part is
// switched off.
void SM3MHFF(const double *x, const double *y, const double *dm, const double *F, const int *ls,
             double *sm, const int *m, char *status, int status_length)
{
    set_status(status, status_length, "");
    double area2;
    if (!area_check(x, y, area2, "SM3MHFF", status, status_length))
        return;
    if (*F == 0.0)
        return;
    const double a = area2 / 2.0;
    // Scaling by 1 / sqrt(area) gives the triangle unit area, so the mode quantities below do not
    // depend on the length unit.
    const double e = 1.0 / std::sqrt(a);
    const double x0 = (x[0] + x[1] + x[2]) / 3.0;
    const double y0 = (y[0] + y[1] + y[2]) / 3.0;
    double X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        X[i] = e * (x[i] - x0);
        Y[i] = e * (y[i] - y0);
    }
    // Differences across the edge opposite each corner: (X32, Y32), (X13, Y13), (X21, Y21).
    const double Xe[3] = {X[2] - X[1], X[0] - X[2], X[1] - X[0]};
    const double Ye[3] = {Y[2] - Y[1], Y[0] - Y[2], Y[1] - Y[0]};
    // The centred coordinates sum to zero, so X0 X1 + X1 X2 + X2 X0 equals minus half the sum of
    // squares. Jxx and Jyy are therefore -4 times the integrals of X^2 and Y^2, while Jxy is +4
    // times that of XY; Kt relies on these signs.
    const double Jxx = (2.0 / 3.0) * (X[0] * X[1] + X[1] * X[2] + X[2] * X[0]);
    const double Jyy = (2.0 / 3.0) * (Y[0] * Y[1] + Y[1] * Y[2] + Y[2] * Y[0]);
    const double Jxy = (1.0 / 3.0) * (X[0] * Y[0] + X[1] * Y[1] + X[2] * Y[2]);
    double c[3], s[3], g[3];
    for (int i = 0; i < 3; ++i) {
        // rho is the median length, 1.5 times the distance from centroid to corner, and (c, s) is
        // the unit vector along it. The divisions need a corner away from the centroid, which a
        // positive area ensures.
        const double rho = 1.5 * std::sqrt(X[i] * X[i] + Y[i] * Y[i]);
        c[i] = 1.5 * X[i] / rho;
        s[i] = 1.5 * Y[i] / rho;
        g[i] = (rho * rho - 0.75 * (Xe[i] * Xe[i] + Ye[i] * Ye[i] - 4.0 / (rho * rho))) *
               (2.0 / rho) * (e / 24.0);
    }
    double T[3][3];
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i)
            T[k][i] = g[i] + e * (s[i] * Y[k] + c[i] * X[k]);
    // Inverse of T by cofactors.
    double Ti[3][3];
    {
        const double c00 = T[1][1] * T[2][2] - T[1][2] * T[2][1];
        const double c01 = T[1][2] * T[2][0] - T[1][0] * T[2][2];
        const double c02 = T[1][0] * T[2][1] - T[1][1] * T[2][0];
        const double det = T[0][0] * c00 + T[0][1] * c01 + T[0][2] * c02;
        // A zero determinant gives r = 0, so Ti and H become zero and the routine adds nothing
        // instead of dividing by zero.
        const double r = det != 0.0 ? 1.0 / det : 0.0;
        Ti[0][0] = c00 * r;
        Ti[1][0] = c01 * r;
        Ti[2][0] = c02 * r;
        Ti[0][1] = (T[0][2] * T[2][1] - T[0][1] * T[2][2]) * r;
        Ti[1][1] = (T[0][0] * T[2][2] - T[0][2] * T[2][0]) * r;
        Ti[2][1] = (T[0][1] * T[2][0] - T[0][0] * T[2][1]) * r;
        Ti[0][2] = (T[0][1] * T[1][2] - T[0][2] * T[1][1]) * r;
        Ti[1][2] = (T[0][2] * T[1][0] - T[0][0] * T[1][2]) * r;
        Ti[2][2] = (T[0][0] * T[1][1] - T[0][1] * T[1][0]) * r;
    }
    // Corner coefficients a1..a6.
    double A[3][6];
    // The first three coefficients of a corner form the strain part (xx, yy, xy) that varies with
    // Y, the last three the part that varies with X. This can be read from the J factor each group
    // meets in Kt.
    for (int i = 0; i < 3; ++i) {
        const double ci = c[i], si = s[i];
        A[i][0] = -ci * ci * ci / 2.0;
        A[i][1] = -si * si * ci / 2.0;
        A[i][2] = -ci * ci * si;
        A[i][3] = ci * ci * si / 2.0;
        A[i][4] = si * si * si / 2.0;
        A[i][5] = si * si * ci;
    }
    const Dm dmv = read_dm(dm);
    const double D11 = *F * dmv.d11, D12 = *F * dmv.d12, D13 = *F * dmv.d13;
    const double D22 = *F * dmv.d22, D23 = *F * dmv.d23, D33 = *F * dmv.d33;
    double Kt[3][3];
    for (int k = 0; k < 3; ++k) {
        const double *ak = A[k];
        // w, v and p are the yy, xx and xy components of D times the X part of mode k; u, t and q
        // are the same for its Y part. Jyy and Jxx are negative, so subtracting their terms gives
        // positive integrals.
        const double w = ak[4] * D22 + ak[3] * D12 + ak[5] * D23;
        const double v = ak[4] * D12 + ak[3] * D11 + ak[5] * D13;
        const double u = ak[1] * D22 + ak[0] * D12 + ak[2] * D23;
        const double t = ak[1] * D12 + ak[0] * D11 + ak[2] * D13;
        const double p = ak[4] * D23 + ak[3] * D13 + ak[5] * D33;
        const double q = ak[1] * D23 + ak[0] * D13 + ak[2] * D33;
        for (int i = 0; i <= k; ++i) {
            const double *ai = A[i];
            Kt[i][k] = Jxy * (w * ai[1] + v * ai[0] + u * ai[4] + t * ai[3] + p * ai[2] +
                              q * ai[5]) -
                       Jyy * (u * ai[1] + t * ai[0] + q * ai[2]) -
                       Jxx * (w * ai[4] + v * ai[3] + p * ai[5]);
            Kt[k][i] = Kt[i][k];
        }
    }
    double r[3];
    // The factor -e/4 makes a rigid rotation strain-free: with u = -y, v = x, theta = 1 the
    // translation rows sum to -4 A e r, which equals the row sum of Ti because e^2 A = 1, and the
    // rotation rows subtract that same sum.
    for (int mm = 0; mm < 3; ++mm)
        r[mm] = -(e / 4.0) * (Ti[mm][0] + Ti[mm][1] + Ti[mm][2]);
    double H[9][3];
    for (int mm = 0; mm < 3; ++mm) {
        H[0][mm] = Xe[0] * r[mm];
        H[1][mm] = Ye[0] * r[mm];
        H[2][mm] = Xe[1] * r[mm];
        H[3][mm] = Ye[1] * r[mm];
        H[4][mm] = Xe[2] * r[mm];
        H[5][mm] = Ye[2] * r[mm];
        for (int n = 0; n < 3; ++n)
            H[6 + n][mm] = -Ti[mm][n];
    }
    const int M = *m < 0 ? 0 : *m;
    for (int j = 0; j < 9; ++j) {
        double kh[3]; // Kt H_j^T
        for (int a2 = 0; a2 < 3; ++a2)
            kh[a2] = Kt[a2][0] * H[j][0] + Kt[a2][1] * H[j][1] + Kt[a2][2] * H[j][2];
        for (int i = j; i < 9; ++i) {
            const double k = H[i][0] * kh[0] + H[i][1] * kh[1] + H[i][2] * kh[2];
            add_symmetric(sm, M, ls[i], ls[j], k);
        }
    }
}

// Stops at the first triangle that sets the status; contributions of the triangles before it stay
// in sm. Split option 0 reads only the first three corners.
void SM4M(const char *type, const char *option, const double *x, const double *y, const double *dm,
          const double *alpha_b, const double *f, const int *split, const int *ls, double *sm,
          const int *m, char *status, int status_length)
{
    set_status(status, status_length, "");
    const int option_split = clamp_split(*split);
    // Integer division: options 0, 1 and 2 give 0 + 1 and weight 1, option 3 gives 1 + 1 and
    // weight 1/2, since its four triangles cover the quadrilateral twice.
    double wb = 1.0 / (option_split / 3 + 1);
    double wh = wb * (1.0 - *f);
    if (*option == 'B')
        wh = 0.0;
    // Has to follow the computation of wh, which is derived from wb; clearing wb earlier would
    // remove the higher-order part as well.
    if (*option == 'H')
        wb = 0.0;
    for (int t = 0; t < kTriangles[option_split]; ++t) {
        double tx[3], ty[3];
        int tls[9];
        gather_triangle(kStiffnessSplit[option_split][t], x, y, ls, tx, ty, tls);
        if (starts_with(type, "CST")) {
            const double zero = 0.0;
            SM3MB(tx, ty, dm, &zero, &wb, tls, sm, m, status, status_length);
        } else if (starts_with(type, "FF")) {
            SM3MB(tx, ty, dm, alpha_b, &wb, tls, sm, m, status, status_length);
            // SM3MHFF blanks the status on entry, so calling it after a failure would lose the
            // message of SM3MB.
            if (!status_set(status, status_length))
                SM3MHFF(tx, ty, dm, &wh, tls, sm, m, status, status_length);
        } else {
            set_status(status, status_length, "SM4M:Illegal TYPE argument");
        }
        if (status_set(status, status_length))
            return;
    }
}

// Computes strain = L^T u / (2A) and multiplies it by D. The result is cleared first, so out is
// zero after an area error or with F = 0. For corners (0,0), (1,0), (0,1) and ux2 = 0.001 as the
// only displacement, the xx strain is 1 * 0.001 / 1 = 0.001.
void FE_Tri_Membrane_Basic_Stresses(const double *u, const double *x, const double *y,
                                    const double *dm, const double *alpha_b, const double *F,
                                    double *out, char *status, int status_length)
{
    out[0] = out[1] = out[2] = 0.0;
    set_status(status, status_length, "");
    if (*F == 0.0)
        return;
    double area2;
    if (!area_check(x, y, area2, "SM3MB", status, status_length))
        return;
    double L[9][3];
    lumping_matrix(x, y, *alpha_b, L);
    const int rows = *alpha_b != 0.0 ? 9 : 6;
    const double scale = *F / area2;
    double eps[3];
    for (int j = 0; j < 3; ++j) {
        double sum = 0.0;
        for (int i = 0; i < rows; ++i)
            sum += L[i][j] * u[i];
        eps[j] = scale * sum;
    }
    const Dm d = read_dm(dm);
    out[0] = d.d11 * eps[0] + d.d12 * eps[1] + d.d13 * eps[2];
    out[1] = d.d12 * eps[0] + d.d22 * eps[1] + d.d23 * eps[2];
    out[2] = d.d13 * eps[0] + d.d23 * eps[1] + d.d33 * eps[2];
}

// Adds to out, so the caller must clear it first. After an error, the contributions of earlier
// triangles remain.
void FE_Quad_Membrane_Stresses(const char *type, const char *option, const double *u,
                               const double *x, const double *y, const double *dm,
                               const double *alpha_b, const double *f, const int *split,
                               const int *ls, double *out, char *status, int status_length)
{
    (void)f; // the higher-order part carries no forces
    set_status(status, status_length, "");
    const int option_split = clamp_split(*split);
    const int corners_out = option_split == 0 ? 3 : 4;
    // The split weighting is left to the corner weights, so F only switches the basic forces on or
    // off; option H adds zeros.
    const double F = *option == 'H' ? 0.0 : 1.0;
    struct Row
    {
        int corners[3];
        double weights[4];
    };
    const double a = 5.0 / 12.0, b = 0.25, c = 1.0 / 12.0;
    // Weights are indexed by quadrilateral corner, not by position in the triangle. For each
    // corner written they sum to 1 over the triangles, for example 5/12 + 1/4 + 1/12 + 1/4 with
    // option 3, so a uniform force state is reproduced exactly up to rounding.
    static const Row kRows0[] = {{{1, 2, 3}, {1, 1, 1, 0}}};
    static const Row kRows1[] = {{{1, 2, 3}, {0.5, 1, 0.5, 0}}, {{3, 4, 1}, {0.5, 0, 0.5, 1}}};
    static const Row kRows2[] = {{{4, 1, 2}, {1, 0.5, 0, 0.5}}, {{2, 3, 4}, {0, 0.5, 1, 0.5}}};
    const Row rows3[] = {{{4, 1, 2}, {a, b, c, b}},
                         {{1, 2, 3}, {b, a, b, c}},
                         {{2, 3, 4}, {c, b, a, b}},
                         {{3, 4, 1}, {b, c, b, a}}};
    const Row *rows = option_split == 0 ? kRows0
                      : option_split == 1 ? kRows1
                      : option_split == 2 ? kRows2
                                          : rows3;
    for (int t = 0; t < kTriangles[option_split]; ++t) {
        const Row &row = rows[t];
        double tx[3], ty[3], tu[9];
        int tls[9];
        gather_triangle(row.corners, x, y, ls, tx, ty, tls);
        // Reads u without a range test, so the numbers of every corner used must be valid 1-based
        // positions, including the rotations when the type is CST.
        for (int k = 0; k < 9; ++k)
            tu[k] = u[tls[k] - 1];
        double alpha;
        if (starts_with(type, "CST")) {
            alpha = 0.0;
        } else if (starts_with(type, "FF")) {
            alpha = *alpha_b;
        } else {
            set_status(status, status_length, "SM4M:Illegal TYPE argument");
            return;
        }
        double forces[3];
        FE_Tri_Membrane_Basic_Stresses(tu, tx, ty, dm, &alpha, &F, forces, status, status_length);
        if (status_set(status, status_length))
            return;
        for (int corner = 0; corner < corners_out; ++corner)
            for (int k = 0; k < 3; ++k)
                out[3 * corner + k] += row.weights[corner] * forces[k];
    }
}

// Resolves the end loads into normal and tangential parts, weights them, rotates the results back
// to global components and scales by half the length. A zero-length edge sets the status and
// leaves p untouched.
void SM3LL(const char *type, const char *option, const double *q, const double *x,
           const double *y, const int *ls, double *p, const int *length, char *status,
           int status_length)
{
    (void)option;
    set_status(status, status_length, "");
    const double dx = x[1] - x[0], dy = y[1] - y[0];
    const double l2 = dx * dx + dy * dy;
    if (l2 <= 0.0) {
        set_status(status, status_length, "SM3LL:Zero line");
        return;
    }
    const double L = std::sqrt(l2);
    const double c = dx / L, s = dy / L;
    // The tangent is (c, s), from end 1 to end 2; the normal is (-s, c), to the left of that
    // direction.
    const double qn1 = -s * q[0] + c * q[1], qt1 = c * q[0] + s * q[1];
    const double qn2 = -s * q[3] + c * q[4], qt2 = c * q[3] + s * q[4];
    const double two_thirds = 2.0 / 3.0;
    // The subtraction is exact in floating point, so each weight pair sums to exactly 1.
    const double third = 1.0 - two_thirds; // 0.33333333333333337
    double w1 = 0.75, w2 = 0.25, coupling = 0.25;
    if (starts_with(type, "CST")) {
        w1 = two_thirds;
        w2 = third;
        coupling = 0.0;
    }
    // Weights of a linear load on linear shape functions. A normal load of 3 falling to 0 over a
    // length of 2 gives A1 = 2 and A2 = 1; times L / 2 = 1 the forces are 2 and 1, together the
    // total load 3.
    const double A1 = two_thirds * qn1 + third * qn2;
    const double A2 = two_thirds * qn2 + third * qn1;
    const double T1 = w1 * qt1 + w2 * qt2;
    const double T2 = w1 * qt2 + w2 * qt1;
    const double M1 = two_thirds * q[2] + third * q[5] + coupling * L * A1;
    const double M2 = two_thirds * q[5] + third * q[2] - coupling * L * A2;
    const double loads[6] = {c * T1 - s * A1, s * T1 + c * A1, M1,
                             c * T2 - s * A2, s * T2 + c * A2, M2};
    const double half = L / 2.0;
    for (int k = 0; k < 6; ++k)
        if (ls[k] >= 1 && ls[k] <= *length)
            p[ls[k] - 1] += loads[k] * half;
}
