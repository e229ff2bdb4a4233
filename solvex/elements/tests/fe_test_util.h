// Small helpers shared by the element-library tests: element matrices in node-pair block
// storage and packed form, read back as dense matrices.
#pragma once

#include "solvex/elements/fe_element.h"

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

} // namespace fe_test
