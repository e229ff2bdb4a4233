// Small helpers shared by the element-library tests: element matrices in node-pair block
// storage and packed form, read back as dense matrices.
#pragma once

#include "solvex/elements/fe_element.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fe_test {

// Dense n x n matrix (row-major) of an element matrix in node-pair block storage with three
// freedoms per node.
inline std::vector<double> dense_from_blocks(const double *blocks, int nodes)
{
    const int n = 3 * nodes;
    std::vector<double> K(n * n, 0.0);
    for (int I = 0; I < n; ++I)
        for (int J = 0; J < n; ++J) {
            int a = I / 3, b = J / 3, la = I % 3, lb = J % 3;
            if (a > b) {
                std::swap(a, b);
                std::swap(la, lb);
            }
            const int pair = a + b * (b + 1) / 2;
            K[I * n + J] = blocks[9 * pair + la + 3 * lb];
        }
    return K;
}

// Dense n x n matrix (row-major) of a packed upper triangle.
inline std::vector<double> dense_from_packed(const double *packed, int n)
{
    std::vector<double> K(n * n, 0.0);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i)
            K[i * n + j] = K[j * n + i] = packed[i + j * (j + 1) / 2];
    return K;
}

// A small dense assembler: global matrix of n freedoms (row-major), elements added from their
// packed upper triangles with their node numbers (three freedoms per node).
struct Assembly
{
    int n;
    std::vector<double> K;
    std::vector<double> F;
    explicit Assembly(int nodes) : n(3 * nodes), K(n * n, 0.0), F(n, 0.0) {}
    void add_packed(const double *packed, const std::vector<int> &nodes)
    {
        const int m = 3 * static_cast<int>(nodes.size());
        const std::vector<double> k = dense_from_packed(packed, m);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j)
                K[(3 * nodes[i / 3] + i % 3) * n + 3 * nodes[j / 3] + j % 3] += k[i * m + j];
    }
    void add_load(const double *f, const std::vector<int> &nodes)
    {
        for (size_t i = 0; i < 3 * nodes.size(); ++i)
            F[3 * nodes[i / 3] + i % 3] += f[i];
    }
    // Solves K u = F with the freedoms in `fixed` prescribed to the values of u (which holds the
    // prescribed values on entry and the solution on return).
    void solve(const std::vector<bool> &fixed, std::vector<double> &u) const
    {
        std::vector<int> free;
        for (int i = 0; i < n; ++i)
            if (!fixed[i])
                free.push_back(i);
        const int m = static_cast<int>(free.size());
        std::vector<double> A(m * m), b(m);
        for (int a = 0; a < m; ++a) {
            b[a] = F[free[a]];
            for (int j = 0; j < n; ++j)
                if (fixed[j])
                    b[a] -= K[free[a] * n + j] * u[j];
            for (int c = 0; c < m; ++c)
                A[a * m + c] = K[free[a] * n + free[c]];
        }
        // Gaussian elimination with partial pivoting.
        for (int c = 0; c < m; ++c) {
            int p = c;
            for (int r = c + 1; r < m; ++r)
                if (std::fabs(A[r * m + c]) > std::fabs(A[p * m + c]))
                    p = r;
            for (int k = 0; k < m; ++k)
                std::swap(A[c * m + k], A[p * m + k]);
            std::swap(b[c], b[p]);
            for (int r = c + 1; r < m; ++r) {
                const double f = A[r * m + c] / A[c * m + c];
                for (int k = c; k < m; ++k)
                    A[r * m + k] -= f * A[c * m + k];
                b[r] -= f * b[c];
            }
        }
        for (int c = m - 1; c >= 0; --c) {
            double s = b[c];
            for (int k = c + 1; k < m; ++k)
                s -= A[c * m + k] * b[k];
            b[c] = s / A[c * m + c];
        }
        for (int a = 0; a < m; ++a)
            u[free[a]] = b[a];
    }
};

// Eigenvalues of a symmetric matrix (row-major) by cyclic Jacobi rotations, ascending.
inline std::vector<double> eigenvalues(std::vector<double> A, int n)
{
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0.0;
        for (int p = 0; p < n; ++p)
            for (int q = p + 1; q < n; ++q)
                off += A[p * n + q] * A[p * n + q];
        if (off < 1e-300)
            break;
        for (int p = 0; p < n; ++p)
            for (int q = p + 1; q < n; ++q) {
                const double apq = A[p * n + q];
                if (apq == 0.0)
                    continue;
                const double theta = (A[q * n + q] - A[p * n + p]) / (2.0 * apq);
                const double t = (theta >= 0 ? 1.0 : -1.0) /
                                 (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
                for (int k = 0; k < n; ++k) {
                    const double akp = A[k * n + p], akq = A[k * n + q];
                    A[k * n + p] = c * akp - s * akq;
                    A[k * n + q] = s * akp + c * akq;
                }
                for (int k = 0; k < n; ++k) {
                    const double apk = A[p * n + k], aqk = A[q * n + k];
                    A[p * n + k] = c * apk - s * aqk;
                    A[q * n + k] = s * apk + c * aqk;
                }
            }
    }
    std::vector<double> ev(n);
    for (int k = 0; k < n; ++k)
        ev[k] = A[k * n + k];
    std::sort(ev.begin(), ev.end());
    return ev;
}

// Number of eigenvalues whose size is below tolerance times the largest one.
inline int zero_eigenvalues(const std::vector<double> &ev, double tolerance = 1e-10)
{
    double largest = 0.0;
    for (double v : ev)
        largest = std::max(largest, std::fabs(v));
    int zeros = 0;
    for (double v : ev)
        if (std::fabs(v) <= tolerance * largest)
            ++zeros;
    return zeros;
}

inline std::vector<double> times(const std::vector<double> &K, const std::vector<double> &v)
{
    const int n = static_cast<int>(v.size());
    std::vector<double> r(n, 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            r[i] += K[i * n + j] * v[j];
    return r;
}

// The irregular patch of the patch tests: five triangles around the inner node 5.
constexpr double kPatchX[6] = {0.0, 4.0, 4.5, 1.8, -0.4, 1.9};
constexpr double kPatchY[6] = {0.0, 0.3, 3.1, 4.2, 2.6, 1.6};
constexpr int kPatchTriangles[5][3] = {{0, 1, 5}, {1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 0, 5}};

} // namespace fe_test
