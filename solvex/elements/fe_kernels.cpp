// Dense kernels of the element library (see fe_kernels.h).
#include "solvex/elements/fe_kernels.h"

#include <cstdlib>

// Supplies the small dense loops behind the element operators: vector updates, strided and packed
// symmetric products, and conversions between element matrix layouts. The overwriting
// matrix-vector products clear their output and then call the accumulating _Add form, and sums
// over contiguous values go through FE_Dot_Unrolled. No state is kept between calls, so the caller
// must pass arrays that match the given sizes and steps. Outputs that are cleared first must not
// overlap the inputs.
void FE_Vec_Zero(double *x, int n)
{
    int k = 0;
    // Whole groups of 16 go first and the loop after them clears the rest: n = 35 takes two groups
    // and 3 single values.
    for (; k + 16 <= n; k += 16) {
        x[k] = 0.0;
        x[k + 1] = 0.0;
        x[k + 2] = 0.0;
        x[k + 3] = 0.0;
        x[k + 4] = 0.0;
        x[k + 5] = 0.0;
        x[k + 6] = 0.0;
        x[k + 7] = 0.0;
        x[k + 8] = 0.0;
        x[k + 9] = 0.0;
        x[k + 10] = 0.0;
        x[k + 11] = 0.0;
        x[k + 12] = 0.0;
        x[k + 13] = 0.0;
        x[k + 14] = 0.0;
        x[k + 15] = 0.0;
    }
    for (; k < n; ++k)
        x[k] = 0.0;
}

void FE_Vec_Fill(double s, double *x, int n)
{
    // Negative zero also compares equal to 0.0, so a fill with -0.0 stores +0.0.
    if (s == 0.0) {
        FE_Vec_Zero(x, n);
        return;
    }
    for (int k = 0; k < n; ++k)
        x[k] = s;
}

void FE_Vec_Negate(double *x, int n)
{
    for (int k = 0; k < n; ++k)
        x[k] = -x[k];
}

// Each index is read before it is written, so c may be the same array as a or b.
void FE_Vec_Add(const double *a, const double *b, double *c, int n)
{
    for (int k = 0; k < n; ++k)
        c[k] = a[k] + b[k];
}

void FE_Vec_Sub(const double *a, const double *b, double *c, int n)
{
    for (int k = 0; k < n; ++k)
        c[k] = a[k] - b[k];
}

void FE_Vec_Accumulate(const double *x, double *y, int n)
{
    for (int k = 0; k < n; ++k)
        y[k] = y[k] + x[k];
}

void FE_Vec_Scale_Copy(const double *x, double s, double *y, int n)
{
    for (int k = 0; k < n; ++k)
        y[k] = s * x[k];
}

void FE_Vec_Scale(double s, double *x, int n)
{
    for (int k = 0; k < n; ++k)
        x[k] = s * x[k];
}

void FE_Vec_Axpy(const double *x, double s, double *y, int n)
{
    for (int k = 0; k < n; ++k)
        y[k] = y[k] + s * x[k];
}

// Each group of eight products is summed before it joins the running total, so the last bits can
// differ from a one-by-one loop. For n = 19 two groups cover 16 products and the tail loop takes
// 3.
double FE_Dot_Unrolled(const double *x, const double *y, int n)
{
    double sum = 0.0;
    int k = 0;
    if (n > 7) {
        for (; k + 8 <= n; k += 8)
            sum += x[k] * y[k] + x[k + 1] * y[k + 1] + x[k + 2] * y[k + 2] + x[k + 3] * y[k + 3] +
                   x[k + 4] * y[k + 4] + x[k + 5] * y[k + 5] + x[k + 6] * y[k + 6] +
                   x[k + 7] * y[k + 7];
    }
    for (; k < n; ++k)
        sum += x[k] * y[k];
    return sum;
}

double FE_Dot(const double *x, const double *y, int n)
{
    return FE_Dot_Unrolled(x, y, n);
}

void FE_Dot_Add(const double *x, const double *y, int n, double *target)
{
    *target += FE_Dot_Unrolled(x, y, n);
}

void FE_Mat_Vec_Strided(const double *A, int stride, const double *x, double *out, int count,
                        int length)
{
    FE_Vec_Zero(out, count);
    FE_Mat_Vec_Strided_Add(A, stride, x, out, count, length);
}

void FE_Mat_Vec_Strided_Add(const double *A, int stride, const double *x, double *out, int count,
                            int length)
{
    for (int i = 0; i < count; ++i) {
        // The row is summed apart and added to out once, so earlier contents of out enter with a
        // single rounding.
        double sum = 0.0;
        for (int k = 0; k < length; ++k)
            sum += A[i + k * stride] * x[k];
        out[i] += sum;
    }
}

void FE_Mat_Vec_Rows(const double *A, int row_step, const double *x, double *out, int count,
                     int length)
{
    FE_Vec_Zero(out, count);
    FE_Mat_Vec_Rows_Add(A, row_step, x, out, count, length);
}

void FE_Mat_Vec_Rows_Add(const double *A, int row_step, const double *x, double *out, int count,
                         int length)
{
    for (int i = 0; i < count; ++i)
        out[i] += FE_Dot_Unrolled(A + i * row_step, x, length);
}

void FE_Mat_Mat_Strided(const double *A, int a_inner, int a_outer, const double *B, int b_inner,
                        int b_outer, double *P, int p_step, int width, int height, int inner)
{
    for (int i = 0; i < height; ++i) {
        const double *b = B + i * b_outer;
        double *p = P + i * p_step;
        for (int j = 0; j < width; ++j) {
            const double *a = A + j * a_outer;
            // Only unit steps on both operands give the contiguous values that the unrolled dot
            // product needs.
            if (a_inner == 1 && b_inner == 1) {
                p[j] = FE_Dot_Unrolled(a, b, inner);
            } else {
                double sum = 0.0;
                for (int k = 0; k < inner; ++k)
                    sum += a[k * a_inner] * b[k * b_inner];
                p[j] = sum;
            }
        }
    }
}

void FE_Sym_Packed_Mat_Vec(const double *S, const double *x, double *y, int n)
{
    FE_Vec_Zero(y, n);
    for (int j = 0; j < n; ++j) {
        // Column j follows the j(j+1)/2 values of the earlier columns. With S = (2, 1, 3) and x =
        // (1, 2), column 0 gives y = (2, 0) and column 1 raises it to (4, 7).
        const double *column = S + j * (j + 1) / 2;
        // Column j above the diagonal contributes to row i and, by symmetry, to row j.
        for (int i = 0; i < j; ++i) {
            y[i] += column[i] * x[j];
            y[j] += column[i] * x[i];
        }
        y[j] += column[j] * x[j];
    }
}

void FE_Sym_Packed_Mat_Mat(const double *S, const double *X, int x_step, double *Y, int y_step,
                           int n, int columns)
{
    for (int c = 0; c < columns; ++c)
        FE_Sym_Packed_Mat_Vec(S, X + c * x_step, Y + c * y_step, n);
}

// Going through t avoids forming the product of A and B. The result is added to out, so the caller
// must set out beforehand, to zeros if only the product is wanted.
int FE_Mat_Triple(const double *A, int lda, const double *B, int ldb, const double *E, int lde,
                  double *out, int ldo, int rows, int columns, int tlen, int inner)
{
    if (columns <= 0 || tlen <= 0 || inner <= 0)
        return 0;
    double local[20];
    double *t = local;
    if (tlen > 20) {
        t = static_cast<double *>(std::malloc(sizeof(double) * static_cast<size_t>(tlen)));
        // Leaving before the column loop keeps out unchanged when the allocation fails.
        if (t == nullptr)
            return 0;
    }
    for (int c = 0; c < columns; ++c) {
        FE_Mat_Vec_Strided(B, ldb, E + c * lde, t, tlen, inner);
        FE_Mat_Vec_Strided_Add(A, lda, t, out + c * ldo, rows, tlen);
    }
    if (t != local)
        std::free(t);
    return 1;
}

// Both orders of a pair reach the same entry: (2, 1) and (1, 2) both give 1 + 3 = 4.
int FE_Packed_Index(int i, int j)
{
    if (j < i)
        return j + i * (i + 1) / 2;
    return i + j * (j + 1) / 2;
}

void FE_Copy_Rows(const double *src, int src_step, double *dst, int dst_step, int count, int n)
{
    for (int r = 0; r < n; ++r)
        for (int k = 0; k < count; ++k)
            dst[r * dst_step + k] = src[r * src_step + k];
}

void FE_Fill_Rows(double s, double *x, int step, int count, int n)
{
    for (int r = 0; r < n; ++r)
        FE_Vec_Fill(s, x + r * step, count);
}

// Each freedom of node i yields one output column: the rows of all earlier nodes, then its own
// rows down to the diagonal. Counts 3 and 2 give 6 values for the first node and 4 + 5 for the
// second, 15 in all.
void FE_Pack_Blocks(const double *blocks, const short *counts, const short *block_offsets,
                    double *out, int nodes)
{
    int pos = 0;
    for (int i = 0; i < nodes; ++i) {
        const int fi = counts[i];
        for (int c = 0; c < fi; ++c) {
            for (int k = 0; k < i; ++k) {
                const int fk = counts[k];
                // A node without freedoms adds no rows, and its block offset is not read.
                if (fk <= 0)
                    continue;
                const double *block = blocks + block_offsets[FE_Packed_Index(k, i)];
                for (int r = 0; r < fk; ++r)
                    out[pos++] = block[c * fk + r];
            }
            const double *diagonal = blocks + block_offsets[FE_Packed_Index(i, i)];
            // The diagonal block is stored in full, but only its part with r <= c belongs to the
            // packed triangle.
            for (int r = 0; r <= c; ++r)
                out[pos++] = diagonal[c * fi + r];
        }
    }
}

void FE_Spring_Line_Expand(const double *K6, double *out)
{
    int pos = 0;
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i <= j; ++i) {
            // The remainders fold both indices onto K, and the pair lookup covers i % 6 > j % 6 by
            // symmetry. Entry (2, 7) reads K at (2, 1), index 4, and is stored negated at position
            // 30 because its indices lie in different halves.
            const double v = K6[FE_Packed_Index(i % 6, j % 6)];
            out[pos++] = (i < 6) == (j < 6) ? v : -v;
        }
}
