// Numeric tables of the field element types (see fe_tables.h).
//
// Shape functions are built as polynomials with rational coefficients from their closed forms
// (Lagrange products on lines, barycentric products on triangles, serendipity forms on
// quadrilaterals). Every tabulated value is then an exact rational (values and derivatives at
// nodes, integrals of products over the reference element), converted to the nearest double at
// the end. Only the Gauss-point tables of the quadrilaterals, whose points are irrational, are
// evaluated in floating point.
#include "solvex/elements/fe_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

// --- exact rationals ---

struct Rat
{
    // Values come from make_rat in lowest terms with d > 0, and tests such as is_zero and the
    // corner test in quad_shape depend on that form. The default 0/1 is zero, so a fresh Poly is
    // the zero polynomial.
    long long n = 0;
    long long d = 1;
};

__int128 gcd128(__int128 a, __int128 b)
{
    // Works on absolute values, so the result is not negative. gcd(0, d) is d, which makes
    // make_rat reduce every zero to 0/1.
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Single place where rationals are normalised: the sign moves to the numerator, then both are
// divided by their common divisor. For example 6 / -4 becomes -6 / 4 and then -3 / 2. d must not
// be zero.
Rat make_rat(__int128 n, __int128 d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const __int128 g = gcd128(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    // With both parts below 2^62, the cross products in the operators stay below 2^124 and their
    // sum below 2^125, which fits __int128. Raising the limit would break that margin.
    const __int128 limit = static_cast<__int128>(1) << 62;
    if (n >= limit || n <= -limit || d >= limit) {
        // The shape functions of the library never come near this; a change that does must not
        // produce silently wrong tables.
        std::fputs("fe_tables: rational overflow\n", stderr);
        std::abort();
    }
    return Rat{static_cast<long long>(n), static_cast<long long>(d)};
}

Rat R(long long n, long long d = 1)
{
    return make_rat(n, d);
}
Rat operator+(Rat a, Rat b)
{
    // The cast must come before the multiplication; a plain 64-bit product could overflow before
    // make_rat gets to reduce it.
    return make_rat(static_cast<__int128>(a.n) * b.d + static_cast<__int128>(b.n) * a.d,
                    static_cast<__int128>(a.d) * b.d);
}
Rat operator-(Rat a, Rat b)
{
    return make_rat(static_cast<__int128>(a.n) * b.d - static_cast<__int128>(b.n) * a.d,
                    static_cast<__int128>(a.d) * b.d);
}
Rat operator*(Rat a, Rat b)
{
    return make_rat(static_cast<__int128>(a.n) * b.n, static_cast<__int128>(a.d) * b.d);
}
bool is_zero(Rat a)
{
    return a.n == 0;
}
double to_double(Rat a)
{
    // While numerator and denominator each fit in 53 bits, the conversions are exact and the
    // division is the only rounding, so the result is the nearest double.
    return static_cast<double>(a.n) / static_cast<double>(a.d);
}

// --- polynomials in (xi, eta) with rational coefficients ---

constexpr int kMaxDegree = 8; // per variable; products of two cubics stay below

struct Poly
{
    // Exponents run from 0 to 7 in each variable.
    Rat c[kMaxDegree][kMaxDegree]; // c[i][j]: coefficient of xi^i eta^j
};

Poly constant(Rat value)
{
    Poly p;
    p.c[0][0] = value;
    return p;
}
Poly monomial(int i, int j)
{
    Poly p;
    p.c[i][j] = R(1);
    return p;
}
Poly operator+(const Poly &a, const Poly &b)
{
    Poly p;
    for (int i = 0; i < kMaxDegree; ++i)
        for (int j = 0; j < kMaxDegree; ++j)
            p.c[i][j] = a.c[i][j] + b.c[i][j];
    return p;
}
Poly operator-(const Poly &a, const Poly &b)
{
    Poly p;
    for (int i = 0; i < kMaxDegree; ++i)
        for (int j = 0; j < kMaxDegree; ++j)
            p.c[i][j] = a.c[i][j] - b.c[i][j];
    return p;
}
Poly operator*(Rat s, const Poly &a)
{
    Poly p;
    for (int i = 0; i < kMaxDegree; ++i)
        for (int j = 0; j < kMaxDegree; ++j)
            p.c[i][j] = s * a.c[i][j];
    return p;
}
Poly operator*(const Poly &a, const Poly &b)
{
    Poly p;
    for (int i = 0; i < kMaxDegree; ++i)
        for (int j = 0; j < kMaxDegree; ++j) {
            // Skipping zero coefficients is necessary as well as faster: the degree test below
            // would otherwise abort on every product, because the loops also visit i = k = 7.
            if (is_zero(a.c[i][j]))
                continue;
            for (int k = 0; k < kMaxDegree; ++k)
                for (int l = 0; l < kMaxDegree; ++l) {
                    if (is_zero(b.c[k][l]))
                        continue;
                    // Aborts because dropping the term would leave a wrong polynomial without
                    // notice.
                    if (i + k >= kMaxDegree || j + l >= kMaxDegree) {
                        std::fputs("fe_tables: polynomial degree overflow\n", stderr);
                        std::abort();
                    }
                    p.c[i + k][j + l] = p.c[i + k][j + l] + a.c[i][j] * b.c[k][l];
                }
        }
    return p;
}
// Direction 0 differentiates by xi, 1 by eta. Each target coefficient has exactly one source, so
// plain assignment is enough; 3 xi^2 eta gives 6 xi eta for direction 0.
Poly derivative(const Poly &a, int direction)
{
    Poly p;
    for (int i = 0; i < kMaxDegree; ++i)
        for (int j = 0; j < kMaxDegree; ++j) {
            if (direction == 0 && i > 0)
                p.c[i - 1][j] = R(i) * a.c[i][j];
            if (direction == 1 && j > 0)
                p.c[i][j - 1] = R(j) * a.c[i][j];
        }
    return p;
}
Rat power(Rat x, int k)
{
    // Returns 1 for k = 0 even when x is 0, so the constant term survives when a polynomial is
    // evaluated at the origin.
    Rat r = R(1);
    for (int m = 0; m < k; ++m)
        r = r * x;
    return r;
}
Rat evaluate(const Poly &a, Rat x, Rat y)
{
    Rat sum;
    for (int i = 0; i < kMaxDegree; ++i)
        for (int j = 0; j < kMaxDegree; ++j)
            if (!is_zero(a.c[i][j]))
                sum = sum + a.c[i][j] * power(x, i) * power(y, j);
    return sum;
}
long long factorial(int n)
{
    // Exact in 64 bits up to 20!. integrate needs at most 16!, since i and j stop at 7.
    long long f = 1;
    for (int k = 2; k <= n; ++k)
        f *= k;
    return f;
}

enum Region
{
    kLine,
    kTriangle,
    kSquare
};

// Exact integral over the reference element.
Rat integrate(const Poly &a, Region region)
{
    Rat sum;
    for (int i = 0; i < kMaxDegree; ++i)
        for (int j = 0; j < kMaxDegree; ++j) {
            if (is_zero(a.c[i][j]))
                continue;
            // Integral of xi^i eta^j over the region. On the triangle it is i! j! / (i + j + 2)!,
            // so the constant 1 gives 1/2, the area, and xi eta gives 1/24.
            Rat m;
            switch (region) {
            case kLine:
                if (j != 0) {
                    std::fputs("fe_tables: eta in a line polynomial\n", stderr);
                    std::abort();
                }
                m = R(1, i + 1);
                break;
            case kTriangle:
                m = R(factorial(i) * factorial(j), factorial(i + j + 2));
                break;
            case kSquare:
                m = R(1, static_cast<long long>(i + 1) * (j + 1));
                break;
            }
            sum = sum + a.c[i][j] * m;
        }
    return sum;
}

// --- base shapes ---

enum Base
{
    // The order must match the rows of kBase, which is indexed by these values. B_COUNT has to
    // stay last, as it sizes the arrays and ends the build loop.
    B_LINE2,
    B_LINE3,
    B_LINE4,
    B_TRI3,
    B_TRI6,
    B_TRI9,
    B_QUAD4,
    B_QUAD8,
    B_QUAD12,
    B_COUNT
};

struct BaseInfo
{
    // The name becomes part of the table names, so changing it changes what FE_Lookup_Table finds.
    // The degree is the highest exponent per variable and fixes the monomial count in
    // polynom_table.
    const char *name;
    Region region;
    int nodes;
    int degree;
};

const BaseInfo kBase[B_COUNT] = {
    {"LINE2", kLine, 2, 1},     {"LINE3", kLine, 3, 2},     {"LINE4", kLine, 4, 3},
    {"TRI3", kTriangle, 3, 1},  {"TRI6", kTriangle, 6, 2},  {"TRI9", kTriangle, 9, 3},
    {"QUAD4", kSquare, 4, 1},   {"QUAD8", kSquare, 8, 2},   {"QUAD12", kSquare, 12, 3},
};

struct Node
{
    Rat x, y;
};

struct ShapeFunctions
{
    // Entry k of functions is 1 at entry k of nodes and 0 at the other nodes, so both lists must
    // keep the same order.
    std::vector<Node> nodes;
    std::vector<Poly> functions;
};

Poly xi()
{
    return monomial(1, 0);
}
Poly eta()
{
    return monomial(0, 1);
}

// Nodes are equally spaced and numbered along the line, ends included, so n must be at least 2.
// Each function is the product over the other nodes; for n = 3 and k = 1 the factors are 2 xi and
// -2 (xi - 1), together 4 xi (1 - xi).
ShapeFunctions line_shape(int n)
{
    ShapeFunctions s;
    for (int k = 0; k < n; ++k)
        s.nodes.push_back({R(k, n - 1), R(0)});
    for (int k = 0; k < n; ++k) {
        Poly f = constant(R(1));
        for (int m = 0; m < n; ++m) {
            if (m == k)
                continue;
            // (xi - xi_m) / (xi_k - xi_m)
            const Rat denominator = s.nodes[k].x - s.nodes[m].x;
            // The reciprocal is formed by swapping numerator and denominator. A negative
            // difference is fine, since make_rat moves the sign; skipping m == k keeps the
            // difference from being zero.
            const Rat scale = R(denominator.d, denominator.n);
            f = f * (scale * (xi() - constant(s.nodes[m].x)));
        }
        s.functions.push_back(f);
    }
    return s;
}

// Works in barycentric coordinates L and goes round the edges c to d = c + 1, so a corner is
// followed directly by the nodes of the edge starting there. Any n other than 3 or 6 takes the
// nine-node path.
ShapeFunctions triangle_shape(int n)
{
    const Poly L[3] = {constant(R(1)) - xi() - eta(), xi(), eta()};
    const Node corner[3] = {{R(0), R(0)}, {R(1), R(0)}, {R(0), R(1)}};
    ShapeFunctions s;
    const Poly one = constant(R(1));
    if (n == 3) {
        for (int c = 0; c < 3; ++c) {
            s.nodes.push_back(corner[c]);
            s.functions.push_back(L[c]);
        }
        return s;
    }
    if (n == 6) {
        for (int c = 0; c < 3; ++c) {
            const int d = (c + 1) % 3;
            s.nodes.push_back(corner[c]);
            // Equals 1 at its corner, where L[c] = 1, and 0 at the adjacent midpoints, where L[c]
            // = 1/2. The midpoint function below reaches 4 * 1/2 * 1/2 = 1.
            s.functions.push_back(L[c] * (R(2) * L[c] - one));
            s.nodes.push_back({R(1, 2) * (corner[c].x + corner[d].x),
                               R(1, 2) * (corner[c].y + corner[d].y)});
            s.functions.push_back(R(4) * (L[c] * L[d]));
        }
        return s;
    }
    // Nine nodes: the cubic ten-node Lagrange functions of the boundary nodes plus c times the
    // function of the centroid node (c = -1/6 at corners, 1/4 at edge nodes).
    const Poly bubble = R(27) * (L[0] * L[1] * L[2]);
    // The bubble vanishes on all edges, so its multiples do not change the values at the nine
    // nodes. The added shares are 3 * (-1/6) + 6 * 1/4 = 1, which replaces the dropped centroid
    // function, so the nine functions still sum to 1.
    for (int c = 0; c < 3; ++c) {
        const int d = (c + 1) % 3;
        s.nodes.push_back(corner[c]);
        const Poly lc = R(1, 2) * (L[c] * (R(3) * L[c] - one) * (R(3) * L[c] - R(2) * one));
        s.functions.push_back(lc + R(-1, 6) * bubble);
        // First third point, nearer corner c; second third point, nearer corner d.
        s.nodes.push_back({R(2, 3) * corner[c].x + R(1, 3) * corner[d].x,
                           R(2, 3) * corner[c].y + R(1, 3) * corner[d].y});
        const Poly e1 = R(9, 2) * (L[c] * L[d] * (R(3) * L[c] - one));
        s.functions.push_back(e1 + R(1, 4) * bubble);
        s.nodes.push_back({R(1, 3) * corner[c].x + R(2, 3) * corner[d].x,
                           R(1, 3) * corner[c].y + R(2, 3) * corner[d].y});
        const Poly e2 = R(9, 2) * (L[c] * L[d] * (R(3) * L[d] - one));
        s.functions.push_back(e2 + R(1, 4) * bubble);
    }
    return s;
}

ShapeFunctions quad_shape(int n)
{
    // Nodes counter-clockwise from (0, 0) in the square's centred coordinates s = 2 xi - 1,
    // t = 2 eta - 1; corners, then the edge nodes of the edge that starts there.
    const int corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // Number of nodes inside each edge: 0, 1 or 2.
    const int inner = n == 4 ? 0 : (n == 8 ? 1 : 2);
    std::vector<Rat> ns, nt;
    for (int c = 0; c < 4; ++c) {
        const int d = (c + 1) % 4;
        ns.push_back(R(corners[c][0]));
        nt.push_back(R(corners[c][1]));
        for (int k = 1; k <= inner; ++k) {
            const Rat w = R(k, inner + 1);
            // Steps along the edge in equal parts. For n = 12 the first edge has s = -1 + 1/3 * 2
            // = -1/3 and then 1/3, which are xi = 1/3 and 2/3 in the unit square.
            ns.push_back(R(corners[c][0]) + w * (R(corners[d][0]) - R(corners[c][0])));
            nt.push_back(R(corners[c][1]) + w * (R(corners[d][1]) - R(corners[c][1])));
        }
    }
    const Poly one = constant(R(1));
    const Poly s = R(2) * xi() - one;
    const Poly t = R(2) * eta() - one;
    ShapeFunctions shape;
    for (int k = 0; k < n; ++k) {
        const Rat si = ns[k], ti = nt[k];
        shape.nodes.push_back({R(1, 2) * (si + R(1)), R(1, 2) * (ti + R(1))});
        const Poly ps = one + si * s; // 1 + s si
        const Poly pt = one + ti * t; // 1 + t ti
        // The denominators must be tested too: the edge node coordinates -1/3 and 1/3 of the
        // 12-node element also have numerators -1 and 1.
        const bool corner = (si.n == 1 || si.n == -1) && si.d == 1 && (ti.n == 1 || ti.n == -1) &&
                            ti.d == 1;
        Poly f;
        if (n == 4) {
            f = R(1, 4) * (ps * pt);
        } else if (n == 8) {
            // An edge midpoint has one zero coordinate. If it is si, the node lies on an edge t =
            // -1 or 1 and the function is quadratic in s; otherwise the roles are swapped.
            if (corner)
                f = R(1, 4) * (ps * pt * (si * s + ti * t - one));
            else if (is_zero(si))
                f = R(1, 2) * ((one - s * s) * pt);
            else
                f = R(1, 2) * (ps * (one - t * t));
        } else {
            // At an edge node one coordinate is -1 or 1 and the other is a third, so the
            // denominator shows the direction. For si = 1/3 the value at the node is 9/32 * 2 *
            // 8/9 * 2 = 1.
            if (corner)
                f = R(1, 32) * (ps * pt * (R(9) * (s * s + t * t) - R(10) * one));
            else if (ti.d == 1) // edge along s (t = -1 or 1)
                f = R(9, 32) * (pt * (one - s * s) * (one + R(9) * si * s));
            else
                f = R(9, 32) * (ps * (one - t * t) * (one + R(9) * ti * t));
        }
        shape.functions.push_back(f);
    }
    return shape;
}

// The default branch covers B_QUAD12, so a new base needs its own case or it would get the 12-node
// functions.
ShapeFunctions build_shape(Base base)
{
    switch (base) {
    case B_LINE2:
        return line_shape(2);
    case B_LINE3:
        return line_shape(3);
    case B_LINE4:
        return line_shape(4);
    case B_TRI3:
        return triangle_shape(3);
    case B_TRI6:
        return triangle_shape(6);
    case B_TRI9:
        return triangle_shape(9);
    case B_QUAD4:
        return quad_shape(4);
    case B_QUAD8:
        return quad_shape(8);
    default:
        return quad_shape(12);
    }
}

int dims_of(Region region)
{
    return region == kLine ? 1 : 2;
}

// --- table registry ---

struct StoredTable
{
    // Owns the name, values and shape that the raw pointers in table refer to. An entry must not
    // be moved, copied or have its vectors resized once add_table has set these pointers.
    std::string name;
    std::vector<double> values;
    std::vector<short> shape;
    FE_TABLE table;
};

// A deque, because adding at the end keeps references to existing elements valid. A vector would
// move its entries when it grows and leave the table pointers handed out earlier dangling.
std::deque<StoredTable> g_tables;

// Moves the data into the registry entry first and only then takes the pointers, so that they
// refer to the stored copies. Row counts and lengths are narrowed to short; the longest row built
// here has 312 values.
const FE_TABLE *add_table(const std::string &name, std::vector<double> values, int rows,
                          int row_length, int storage, std::vector<short> shape)
{
    g_tables.emplace_back();
    StoredTable &t = g_tables.back();
    t.name = name;
    t.values = std::move(values);
    t.shape = std::move(shape);
    t.table.name = t.name.c_str();
    t.table.values = t.values.data();
    t.table.shape = t.shape.data();
    t.table.storage = storage;
    t.table.rows = static_cast<short>(rows);
    t.table.row_length = static_cast<short>(row_length);
    return &t.table;
}

// Coefficients of the functions in the tensor-product monomials of degree p per variable.
const FE_TABLE *polynom_table(const std::string &name, const std::vector<Poly> &functions,
                              int dims, int degree)
{
    // Coefficient k belongs to xi^i eta^j with i = k % (degree + 1) and j = k / (degree + 1), so
    // xi runs fastest. For degree 2 in two variables k = 5 is xi^2 eta.
    const int m = dims == 1 ? degree + 1 : (degree + 1) * (degree + 1);
    std::vector<double> values;
    for (const Poly &f : functions) {
        // A nonzero coefficient beyond the monomials stored would be lost, so the build aborts. In
        // one dimension this also rejects any eta term.
        for (int i = 0; i < kMaxDegree; ++i)
            for (int j = 0; j < kMaxDegree; ++j)
                if (!is_zero(f.c[i][j]) && (i > degree || j > (dims == 1 ? 0 : degree))) {
                    std::fputs("fe_tables: function outside its monomial basis\n", stderr);
                    std::abort();
                }
        for (int k = 0; k < m; ++k) {
            const int i = k % (degree + 1);
            const int j = k / (degree + 1);
            values.push_back(to_double(f.c[i][j]));
        }
    }
    const int n = static_cast<int>(functions.size());
    return add_table(name, values, n, m, FE_STORAGE_FULL,
                     {static_cast<short>(m), 1, static_cast<short>(dims),
                      static_cast<short>(degree)});
}

struct BaseTables
{
    // Square bases fill only shape, polynom, node_points and gauss_ds_ds; lines and triangles fill
    // everything except gauss_ds_ds. The rest stays null. The tables belong to g_tables, not to
    // this struct.
    ShapeFunctions shape;
    std::vector<Poly> basis;
    const FE_TABLE *polynom = nullptr;
    const FE_TABLE *node_points = nullptr;
    const FE_TABLE *int_s_s = nullptr;
    const FE_TABLE *int_ds_ds = nullptr;
    const FE_TABLE *int_s_basis = nullptr;
    const FE_TABLE *int_ds_basis = nullptr;
    const FE_TABLE *node_values = nullptr;
    const FE_TABLE *node_derivatives = nullptr;
    const FE_TABLE *node_basis = nullptr;
    const FE_TABLE *gauss_ds_ds[2] = {nullptr, nullptr};
};

// Values (derivatives) of the functions at the points: rows points, columns functions
// (function-major pairs (i, a) for derivatives).
std::vector<double> values_at(const std::vector<Poly> &functions, const std::vector<Node> &points,
                              int derivative_dims)
{
    // The points are rational nodes, so each value is exact until to_double. The vector is laid
    // out point after point, ready to be stored as rows.
    std::vector<double> values;
    for (const Node &p : points)
        for (const Poly &f : functions) {
            if (derivative_dims == 0) {
                values.push_back(to_double(evaluate(f, p.x, p.y)));
            } else {
                for (int a = 0; a < derivative_dims; ++a)
                    values.push_back(to_double(evaluate(derivative(f, a), p.x, p.y)));
            }
        }
    return values;
}

// Index 0 is the line basis and 1 the triangle basis, so FE_Build_Tables selects with the
// dimension minus 1.
const FE_TABLE *g_basis_polynom[2]; // BASIS2, BASIS3
// Index 0 is the 2x2 rule and 1 the 3x3 rule. build_base reads the points for square elements, so
// build_quadratures must have run before it.
const FE_TABLE *g_quad_points[2];
const FE_TABLE *g_quad_weights[2];
const FE_TABLE *g_quad_functions[2];
const FE_TABLE *g_quad_derivatives[2];

// Creates the coefficient and node tables for every base, then splits: squares get derivative
// products at Gauss points and return, while lines and triangles get exact integrals. It appends
// to t.basis and expects that vector to be empty on entry.
void build_base(Base b, BaseTables &t)
{
    const BaseInfo &info = kBase[b];
    const int D = dims_of(info.region);
    const std::string S = info.name;
    t.shape = build_shape(b);
    const std::vector<Poly> &N = t.shape.functions;
    const int n = info.nodes;
    t.polynom = polynom_table("FE_POLYNOM_" + S, N, D, info.degree);
    std::vector<double> points;
    for (const Node &p : t.shape.nodes) {
        points.push_back(to_double(p.x));
        if (D == 2)
            points.push_back(to_double(p.y));
    }
    t.node_points = add_table("FE_NODE_POINT_" + S, points, n, D, FE_STORAGE_FULL,
                              {static_cast<short>(n), static_cast<short>(D)});
    if (info.region == kSquare) {
        // Derivative products at the Gauss points of both rules, per point packed by node pairs.
        for (int rule = 0; rule < 2; ++rule) {
            const int g1 = rule == 0 ? 2 : 3;
            const FE_TABLE *gp = g_quad_points[rule];
            std::vector<Poly> dN[2];
            // The Gauss points are irrational, so the derivatives are turned into coefficient
            // tables and evaluated in double. They keep the degree of the element, which leaves
            // some coefficients zero but uses the same monomial order.
            for (const Poly &f : N) {
                dN[0].push_back(derivative(f, 0));
                dN[1].push_back(derivative(f, 1));
            }
            const FE_TABLE *dpol0 = polynom_table("", dN[0], 2, info.degree);
            const FE_TABLE *dpol1 = polynom_table("", dN[1], 2, info.degree);
            std::vector<double> values;
            for (int g = 0; g < g1 * g1; ++g) {
                const double *x = gp->values + 2 * g;
                std::vector<double> d(2 * n);
                for (int i = 0; i < n; ++i) {
                    d[2 * i] = FE_Eval_Shape_Function(dpol0, i, x);
                    d[2 * i + 1] = FE_Eval_Shape_Function(dpol1, i, x);
                }
                // Node pairs with i <= j are packed column by column, pair (i, j) at j (j + 1) / 2
                // + i, with four products each and a running fastest. Pair (1, 2) has index 4 and
                // starts at value 16. The Gauss weights are not included.
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i <= j; ++i)
                        for (int bb = 0; bb < 2; ++bb)
                            for (int a = 0; a < 2; ++a)
                                values.push_back(d[2 * i + a] * d[2 * j + bb]);
            }
            const int pairs = n * (n + 1) / 2;
            const std::string rule_name = rule == 0 ? "_2x2" : "_3x3";
            t.gauss_ds_ds[rule] =
                add_table("FE_INT_FUNCT_d" + S + "_d" + S + rule_name, values, g1 * g1, pairs * 4,
                          FE_STORAGE_PACKED, {static_cast<short>(pairs), 2, 2});
        }
        return;
    }
    const Region region = info.region;
    // Basis {1, xi} on lines, {1, xi, eta} on triangles.
    t.basis.push_back(constant(R(1)));
    t.basis.push_back(xi());
    if (D == 2)
        t.basis.push_back(eta());
    const int nb = static_cast<int>(t.basis.size());
    const std::string B = D == 1 ? "BASIS2" : "BASIS3";

    std::vector<double> ss, dd, sb, db;
    // Same pair order as in the Gauss tables, with D * D derivative products per pair. For LINE2
    // the function products integrate to 1/3, 1/6, 1/3 and the derivative products to 1, -1, 1.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) {
            ss.push_back(to_double(integrate(N[i] * N[j], region)));
            for (int bb = 0; bb < D; ++bb)
                for (int a = 0; a < D; ++a)
                    dd.push_back(to_double(
                        integrate(derivative(N[i], a) * derivative(N[j], bb), region)));
        }
    // One row per basis function, with the element functions along it. For LINE2 the rows of sb
    // are 1/2, 1/2 and 1/6, 1/3; db holds D derivatives per function instead.
    for (int k = 0; k < nb; ++k)
        for (int i = 0; i < n; ++i) {
            sb.push_back(to_double(integrate(t.basis[k] * N[i], region)));
            for (int a = 0; a < D; ++a)
                db.push_back(to_double(integrate(t.basis[k] * derivative(N[i], a), region)));
        }
    const int pairs = n * (n + 1) / 2;
    // The function products form a single row over all pairs, while the derivative products below
    // use one row of D * D values per pair.
    t.int_s_s = add_table("FE_INT_" + S + "_" + S, ss, 1, pairs, FE_STORAGE_PACKED,
                          {static_cast<short>(n)});
    t.int_ds_ds = add_table("FE_INT_d" + S + "_d" + S, dd, pairs, D * D, FE_STORAGE_PACKED,
                            {static_cast<short>(n), static_cast<short>(D)});
    t.int_s_basis = add_table("FE_INT_" + S + "_" + B, sb, nb, n, FE_STORAGE_FULL,
                              {static_cast<short>(nb), static_cast<short>(n)});
    t.int_ds_basis = add_table("FE_INT_d" + S + "_" + B, db, nb, n * D, FE_STORAGE_FULL,
                               {static_cast<short>(nb), static_cast<short>(n * D)});
    // The element's functions at its own nodes give the identity matrix, so a result taken there
    // is the nodal value itself.
    t.node_values = add_table("FE_NODE_" + S, values_at(N, t.shape.nodes, 0), n, n,
                              FE_STORAGE_FULL, {static_cast<short>(n), static_cast<short>(n)});
    t.node_derivatives =
        add_table("FE_NODE_d" + S, values_at(N, t.shape.nodes, D), n, n * D, FE_STORAGE_FULL,
                  {static_cast<short>(n), static_cast<short>(D), static_cast<short>(n)});
    // The name holds only the node count, and the basis part keeps lines and triangles apart:
    // three nodes give FE_NODE3_BASIS2 for LINE3 and FE_NODE3_BASIS3 for TRI3.
    t.node_basis = add_table("FE_NODE" + std::to_string(n) + "_" + B,
                             values_at(t.basis, t.shape.nodes, 0), n, nb, FE_STORAGE_FULL,
                             {static_cast<short>(n), static_cast<short>(nb)});
}

// Builds the 2x2 and 3x3 rules on the unit square, together with the values and derivatives of the
// four-node functions at their points. Both the caller's array and the g_quad pointers refer to
// the same stored tables.
void build_quadratures(FE_QUADRATURE quadratures[2])
{
    const ShapeFunctions q4 = quad_shape(4);
    for (int rule = 0; rule < 2; ++rule) {
        const int n = rule == 0 ? 2 : 3;
        // One-dimensional Gauss-Legendre points and weights on [0, 1].
        double x1[3];
        Rat w1[3];
        if (n == 2) {
            // The two points are 0.5 - 0.2887 = 0.2113 and 0.7887. The weights are halved from the
            // interval of length 2 to length 1, so they sum to 1.
            const double h = 0.5 / std::sqrt(3.0);
            x1[0] = 0.5 - h;
            x1[1] = 0.5 + h;
            w1[0] = w1[1] = R(1, 2);
        } else {
            // Gives the points 0.1127, 0.5 and 0.8873. The weights 5/18, 8/18 and 5/18 again sum
            // to 1.
            const double h = 0.5 * std::sqrt(0.6);
            x1[0] = 0.5 - h;
            x1[1] = 0.5;
            x1[2] = 0.5 + h;
            w1[0] = w1[2] = R(5, 18);
            w1[1] = R(8, 18);
        }
        std::vector<double> points, weights;
        // xi runs fastest, and points and weights are filled in the same loop so that their
        // numbering agrees. The weight product is formed as a rational and rounded once: 1/4 per
        // point for 2x2, 16/81 at the centre for 3x3.
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                points.push_back(x1[i]);
                points.push_back(x1[j]);
                weights.push_back(to_double(w1[i] * w1[j]));
            }
        const std::string rn = n == 2 ? "2x2" : "3x3";
        const std::string suffix = n == 2 ? "" : "_3X3";
        g_quad_points[rule] = add_table("FE_INT_POINT_QUAD" + rn, points, n * n, 2,
                                        FE_STORAGE_FULL, {static_cast<short>(n * n), 2});
        g_quad_weights[rule] = add_table("FE_INT_FACTOR_QUAD" + rn, weights, 1, n * n,
                                         FE_STORAGE_FULL, {static_cast<short>(n * n)});
        const FE_TABLE *pol = polynom_table("", q4.functions, 2, 1);
        std::vector<Poly> d0, d1;
        for (const Poly &f : q4.functions) {
            d0.push_back(derivative(f, 0));
            d1.push_back(derivative(f, 1));
        }
        const FE_TABLE *dp0 = polynom_table("", d0, 2, 1);
        const FE_TABLE *dp1 = polynom_table("", d1, 2, 1);
        std::vector<double> f, d;
        for (int g = 0; g < n * n; ++g) {
            // The local vector is still intact here, because add_table received a copy of it.
            const double *x = &points[2 * g];
            for (int i = 0; i < 4; ++i) {
                f.push_back(FE_Eval_Shape_Function(pol, i, x));
                // Both derivatives of a function are stored next to each other, so a row holds 4 *
                // 2 = 8 values for one Gauss point.
                d.push_back(FE_Eval_Shape_Function(dp0, i, x));
                d.push_back(FE_Eval_Shape_Function(dp1, i, x));
            }
        }
        g_quad_functions[rule] = add_table("FE_INT_FUNCT_QUAD4" + suffix, f, n * n, 4,
                                           FE_STORAGE_FULL, {static_cast<short>(n * n), 4});
        g_quad_derivatives[rule] = add_table("FE_INT_FUNCT_dQUAD4" + suffix, d, n * n, 8,
                                             FE_STORAGE_FULL, {static_cast<short>(n * n), 2, 4});
        quadratures[rule].points = g_quad_points[rule];
        quadratures[rule].weights = g_quad_weights[rule];
        quadratures[rule].functions = g_quad_functions[rule];
        quadratures[rule].derivatives = g_quad_derivatives[rule];
    }
}

} // namespace

// Builds the shared basis and quadrature tables first, then the tables of each base, and finally
// fills one set per shape variant with pointers to them. Variants with the same field base share
// its tables. The order matters because build_base needs the Gauss points.
void FE_Build_Tables(FE_TABLE_SET sets[FE_SHAPE_COUNT], FE_QUADRATURE quadratures[2])
{
    // The linear basis on lines has the monomials 1 and xi. BASIS3 is stored in four monomials, 1,
    // xi, eta and xi eta, with the last coefficient zero in each row.
    g_basis_polynom[0] =
        polynom_table("FE_POLYNOM_BASIS2", {constant(R(1)), xi()}, 1, 1);
    g_basis_polynom[1] =
        polynom_table("FE_POLYNOM_BASIS3", {constant(R(1)), xi(), eta()}, 2, 1);
    build_quadratures(quadratures);

    static BaseTables base[B_COUNT];
    for (int b = 0; b < B_COUNT; ++b)
        build_base(static_cast<Base>(b), base[b]);

    // Shape variants in the order of FE_ALL_SHAPES: (field base, result base).
    const Base variants[FE_SHAPE_COUNT][2] = {
        {B_LINE2, B_LINE2},   {B_LINE3, B_LINE3},   {B_LINE4, B_LINE4},  {B_LINE3, B_LINE2},
        {B_LINE4, B_LINE2},   {B_TRI3, B_TRI3},     {B_TRI6, B_TRI6},    {B_TRI9, B_TRI9},
        {B_TRI6, B_TRI3},     {B_TRI9, B_TRI3},     {B_QUAD4, B_QUAD4},  {B_QUAD8, B_QUAD8},
        {B_QUAD12, B_QUAD12}, {B_QUAD8, B_QUAD4},   {B_QUAD12, B_QUAD4}};
    // variants needs one row for each shape. If FE_SHAPE_COUNT grew without a new row, the missing
    // one would be zero-filled and read as LINE2 with LINE2 results.
    for (int s = 0; s < FE_SHAPE_COUNT; ++s) {
        const Base fb = variants[s][0];
        const Base rb = variants[s][1];
        const BaseTables &f = base[fb];
        const BaseTables &r = base[rb];
        FE_TABLE_SET &set = sets[s];
        // Resets the set, so fields that the square branch below leaves alone do not keep old
        // pointers.
        set = FE_TABLE_SET{};
        set.polynom = f.polynom;
        set.result_polynom = r.polynom;
        set.node_points = f.node_points;
        set.result_points = r.node_points;
        if (kBase[fb].region == kSquare) {
            // The 12-node element uses the 3x3 rule, the other squares 2x2. Quadrature and
            // derivative products must come from the same rule, as their rows are numbered by the
            // same points.
            const int rule = fb == B_QUAD12 ? 1 : 0;
            set.quadrature = &quadratures[rule];
            set.gauss_ds_ds = f.gauss_ds_ds[rule];
            continue;
        }
        const int D = dims_of(kBase[fb].region);
        set.basis = g_basis_polynom[D - 1];
        set.int_s_s = f.int_s_s;
        set.int_ds_ds = f.int_ds_ds;
        set.int_s_basis = f.int_s_basis;
        set.int_ds_basis = f.int_ds_basis;
        // Uses the result base, not the field base: with LINE3 fields and LINE2 results this is
        // the LINE2 product table with three packed values.
        set.int_result = r.int_s_s;
        set.result_basis = r.node_basis;
        if (fb == rb) {
            set.result_values = f.node_values;
            set.result_derivatives = f.node_derivatives;
        } else {
            // Field functions are evaluated at the fewer result nodes. LINE3 with LINE2 results
            // gives FE_NODE2_LINE3 with the rows 1, 0, 0 and 0, 0, 1, since its middle node is not
            // a result node.
            const int n = kBase[fb].nodes;
            const int k = kBase[rb].nodes;
            const std::string S = kBase[fb].name;
            const std::string K = std::to_string(k);
            set.result_values =
                add_table("FE_NODE" + K + "_" + S, values_at(f.shape.functions, r.shape.nodes, 0),
                          k, n, FE_STORAGE_FULL, {static_cast<short>(k), static_cast<short>(n)});
            set.result_derivatives = add_table(
                "FE_NODE" + K + "_d" + S, values_at(f.shape.functions, r.shape.nodes, D), k,
                n * D, FE_STORAGE_FULL,
                {static_cast<short>(k), static_cast<short>(D), static_cast<short>(n)});
        }
    }
}

// Scans the registry in the order of creation and returns the first exact match, or null for a
// null, empty or unknown name. It finds tables only after FE_Build_Tables has run. The returned
// pointer refers to the registry entry and must not be freed.
const FE_TABLE *FE_Lookup_Table(const char *name)
{
    if (name == nullptr || name[0] == '\0')
        return nullptr;
    for (const StoredTable &t : g_tables)
        if (t.name == name)
            return &t.table;
    return nullptr;
}
