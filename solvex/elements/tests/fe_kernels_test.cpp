// Dense kernels: packed storage, node-pair blocks, dot products and matrix products checked
// against hand-written expectations.
#include "solvex/elements/fe_kernels.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FeKernels, PackedIndexIsSymmetric)
{
    EXPECT_EQ(FE_Packed_Index(2, 1), 4);
    EXPECT_EQ(FE_Packed_Index(1, 2), 4);
    EXPECT_EQ(FE_Packed_Index(0, 0), 0);
    EXPECT_EQ(FE_Packed_Index(0, 1), 1);
    EXPECT_EQ(FE_Packed_Index(1, 1), 2);
    EXPECT_EQ(FE_Packed_Index(3, 3), 9);
}

TEST(FeKernels, ZeroClearsExactlyNValues)
{
    for (int n : {0, 1, 15, 16, 17, 33}) {
        std::vector<double> x(n + 2, 7.0);
        FE_Vec_Zero(x.data(), n);
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(x[k], 0.0) << "n=" << n;
        EXPECT_EQ(x[n], 7.0) << "n=" << n;
        EXPECT_EQ(x[n + 1], 7.0) << "n=" << n;
    }
    std::vector<double> y(5, 1.0);
    FE_Vec_Fill(2.5, y.data(), 4);
    EXPECT_EQ(y[3], 2.5);
    EXPECT_EQ(y[4], 1.0);
}

TEST(FeKernels, DotProductsOfAnyLength)
{
    // Integer values: every order of summation is exact, so the unrolled sum must equal the
    // plain sum 1*1 + 2*2 + ... .
    for (int n : {0, 1, 7, 8, 9, 16, 23}) {
        std::vector<double> x(n), y(n);
        double expected = 0.0;
        for (int k = 0; k < n; ++k) {
            x[k] = k + 1;
            y[k] = 2 * k - 3;
            expected += x[k] * y[k];
        }
        EXPECT_EQ(FE_Dot(x.data(), y.data(), n), expected) << n;
        EXPECT_EQ(FE_Dot_Unrolled(x.data(), y.data(), n), expected) << n;
        double target = 10.0;
        FE_Dot_Add(x.data(), y.data(), n, &target);
        EXPECT_EQ(target, 10.0 + expected) << n;
    }
}

TEST(FeKernels, VectorOperations)
{
    const double a[3] = {1, 2, 3}, b[3] = {4, 5, 6};
    double c[3];
    FE_Vec_Add(a, b, c, 3);
    EXPECT_EQ(c[2], 9.0);
    FE_Vec_Sub(a, b, c, 3);
    EXPECT_EQ(c[0], -3.0);
    FE_Vec_Negate(c, 3);
    EXPECT_EQ(c[1], 3.0);
    FE_Vec_Scale_Copy(a, 2.0, c, 3);
    EXPECT_EQ(c[2], 6.0);
    FE_Vec_Scale(0.5, c, 3);
    EXPECT_EQ(c[2], 3.0);
    FE_Vec_Axpy(b, 2.0, c, 3);
    EXPECT_EQ(c[0], 9.0);
    FE_Vec_Accumulate(a, c, 3);
    EXPECT_EQ(c[0], 10.0);
}

TEST(FeKernels, MatrixVectorProducts)
{
    // A = [1 2 3; 4 5 6] column by column (stride 2 between columns) and row by row.
    const double cols[6] = {1, 4, 2, 5, 3, 6};
    const double rows[6] = {1, 2, 3, 4, 5, 6};
    const double x[3] = {1, -1, 2};
    double out[2] = {9, 9};
    FE_Mat_Vec_Strided(cols, 2, x, out, 2, 3);
    EXPECT_EQ(out[0], 5.0);
    EXPECT_EQ(out[1], 11.0);
    FE_Mat_Vec_Strided_Add(cols, 2, x, out, 2, 3);
    EXPECT_EQ(out[1], 22.0);
    FE_Mat_Vec_Rows(rows, 3, x, out, 2, 3);
    EXPECT_EQ(out[0], 5.0);
    EXPECT_EQ(out[1], 11.0);
    FE_Mat_Vec_Rows(rows, 3, x, out, 2, 0);
    EXPECT_EQ(out[0], 0.0);
}

TEST(FeKernels, MatrixProductBothLoops)
{
    // A(j, k) and B(i, k) of 2x2 matrices; P(i, j) = sum_k A(j, k) B(i, k).
    const double A[4] = {1, 2, 3, 4}; // A(0,.) = (1, 2), A(1,.) = (3, 4) with a_inner 1
    const double B[4] = {5, 6, 7, 8};
    double P[4];
    FE_Mat_Mat_Strided(A, 1, 2, B, 1, 2, P, 2, 2, 2, 2);
    EXPECT_EQ(P[0], 1 * 5 + 2 * 6.0);
    EXPECT_EQ(P[1], 3 * 5 + 4 * 6.0);
    EXPECT_EQ(P[2], 1 * 7 + 2 * 8.0);
    EXPECT_EQ(P[3], 3 * 7 + 4 * 8.0);
    // The same product with A stored transposed (strided inner loop).
    const double At[4] = {1, 3, 2, 4};
    double Q[4];
    FE_Mat_Mat_Strided(At, 2, 1, B, 1, 2, Q, 2, 2, 2, 2);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Q[k], P[k]);
    FE_Mat_Mat_Strided(A, 1, 2, B, 1, 2, Q, 2, 2, 2, 0);
    EXPECT_EQ(Q[3], 0.0);
}

TEST(FeKernels, SymmetricPackedProduct)
{
    // S = [2 1 4; 1 3 5; 4 5 6] packed by columns: 2, 1, 3, 4, 5, 6.
    const double S[6] = {2, 1, 3, 4, 5, 6};
    const double x[3] = {1, 2, 3};
    double y[3];
    FE_Sym_Packed_Mat_Vec(S, x, y, 3);
    EXPECT_EQ(y[0], 2 + 2 + 12.0);
    EXPECT_EQ(y[1], 1 + 6 + 15.0);
    EXPECT_EQ(y[2], 4 + 10 + 18.0);
    const double X[6] = {1, 2, 3, 0, 0, 1};
    double Y[6];
    FE_Sym_Packed_Mat_Mat(S, X, 3, Y, 3, 3, 2);
    EXPECT_EQ(Y[0], 16.0);
    EXPECT_EQ(Y[3], 4.0);
    EXPECT_EQ(Y[5], 6.0);
}

TEST(FeKernels, TripleProductAddsAndRefusesEmptyOrders)
{
    // out += A (B E) with A = [1 2], B = [[1 0], [0 2]], E = [[1], [1]]: B E = (1, 2),
    // A (B E) = 5.
    const double A[2] = {1, 2}; // 1 x 2, lda 1
    const double B[4] = {1, 0, 0, 2};
    const double E[2] = {1, 1};
    double out[1] = {1};
    EXPECT_EQ(FE_Mat_Triple(A, 1, B, 2, E, 2, out, 1, 1, 1, 2, 2), 1);
    EXPECT_EQ(out[0], 6.0);
    EXPECT_EQ(FE_Mat_Triple(A, 1, B, 2, E, 2, out, 1, 1, 0, 2, 2), 0);
    EXPECT_EQ(FE_Mat_Triple(A, 1, B, 2, E, 2, out, 1, 1, 1, 0, 2), 0);
    EXPECT_EQ(FE_Mat_Triple(A, 1, B, 2, E, 2, out, 1, 1, 1, 2, 0), 0);
    EXPECT_EQ(out[0], 6.0);

    // A temporary of 25 values goes to the heap: identity B, A and E all ones: 25 per entry.
    const int t = 25;
    std::vector<double> ones(t, 1.0), identity(t * t, 0.0);
    for (int k = 0; k < t; ++k)
        identity[k * t + k] = 1.0;
    double o2[1] = {0};
    EXPECT_EQ(FE_Mat_Triple(ones.data(), 1, identity.data(), t, ones.data(), t, o2, 1, 1, 1, t, t),
              1);
    EXPECT_EQ(o2[0], 25.0);
}

TEST(FeKernels, CopyAndFillRows)
{
    const double src[6] = {1, 2, 3, 4, 5, 6};
    double dst[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    FE_Copy_Rows(src, 3, dst, 4, 2, 2);
    EXPECT_EQ(dst[0], 1.0);
    EXPECT_EQ(dst[1], 2.0);
    EXPECT_EQ(dst[2], 0.0);
    EXPECT_EQ(dst[4], 4.0);
    EXPECT_EQ(dst[5], 5.0);
    FE_Fill_Rows(9.0, dst, 4, 1, 2);
    EXPECT_EQ(dst[0], 9.0);
    EXPECT_EQ(dst[4], 9.0);
    EXPECT_EQ(dst[1], 2.0);
}

TEST(FeKernels, PackBlocksGivesThePackedUpperTriangle)
{
    // Two nodes with 3 freedoms: blocks (0,0), (0,1), (1,1) of 9 values, column by column.
    // Fill with the global entry code 10 * row + column (1-based) to read the order back.
    const short counts[2] = {3, 3};
    const short offsets[3] = {0, 9, 18};
    double blocks[27];
    for (int b = 0; b < 3; ++b) {
        const int rowNode = b == 2 ? 1 : 0;
        const int colNode = b == 0 ? 0 : 1;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                blocks[9 * b + 3 * c + r] = 10 * (3 * rowNode + r + 1) + (3 * colNode + c + 1);
    }
    double out[21];
    FE_Pack_Blocks(blocks, counts, offsets, out, 2);
    int k = 0;
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= j; ++i)
            EXPECT_EQ(out[k++], 10 * i + j) << "entry (" << i << "," << j << ")";
    EXPECT_EQ(out[5], 33.0); // sixth value: (3, 3) of the first diagonal block
    EXPECT_EQ(out[6], 14.0); // seventh: row 1 of column 4
}

#include "solvex/elements/fe_memory.h"

#include <unistd.h>

TEST(FeMemory, WorkArraysBeyondTheLocalBufferUseTheHeap)
{
    // Whether the values lie inside the work array object (its local buffer of 512) or in a heap
    // block outside it.
    auto inside = [](FE_WorkArray &w, size_t count) {
        const char *begin = reinterpret_cast<const char *>(&w);
        const char *first = reinterpret_cast<const char *>(w.data());
        const char *end = reinterpret_cast<const char *>(w.data() + count);
        return first >= begin && end <= begin + sizeof(FE_WorkArray);
    };
    auto outside = [](FE_WorkArray &w, size_t count) {
        const char *begin = reinterpret_cast<const char *>(&w);
        const char *first = reinterpret_cast<const char *>(w.data());
        const char *end = reinterpret_cast<const char *>(w.data() + count);
        return end <= begin || first >= begin + sizeof(FE_WorkArray);
    };
    FE_WorkArray small(10), full(512), beyond(513), large(5000);
    EXPECT_TRUE(inside(small, 10));
    EXPECT_TRUE(inside(full, 512));
    EXPECT_TRUE(outside(beyond, 513));
    EXPECT_TRUE(outside(large, 5000));
    large.data()[4999] = 1.5;  // the whole heap block is usable
    EXPECT_EQ(large.data()[4999], 1.5);
}

TEST(FeMemoryDeathTest, FailedAllocationEndsTheProgramWithItsMessage)
{
    // The allocation-failure path: the message on the console and the failing exit code (2), which
    // is neither solvex's "analysis reached its end" (1) nor its early stop on the input (0).
    // The message goes to the console (stdout); the child sends it to stderr for the matcher.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            FE_Alloc(static_cast<size_t>(-1) / 2);
        },
        ::testing::ExitedWithCode(2), "(^|\n)Speicher nicht ausreichend!\n$");
}
