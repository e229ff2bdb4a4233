// Dense kernels of the element library.
//
// The element operators work on small dense arrays of doubles: vectors of a few dozen values,
// matrices given by their first value and two steps (the step between consecutive values of a
// row or column and the step between rows or columns, both counted in values), symmetric matrices
// packed by columns of their upper triangle ((i, j), i <= j, at i + j(j+1)/2, zero-based), and
// element matrices in node-pair block storage: the block of the node pair i <= j (f_i rows, f_j
// columns) stored column by column at the block offset of the pair's packed index.
//
// The kernels are plain loops and allocate nothing, except FE_Mat_Triple for a temporary longer
// than its local array.
#pragma once

// --- vectors ---
void FE_Vec_Zero(double *x, int n);                                  // x = 0
void FE_Vec_Fill(double s, double *x, int n);                        // x = s
void FE_Vec_Negate(double *x, int n);                                // x = -x
void FE_Vec_Add(const double *a, const double *b, double *c, int n); // c = a + b
void FE_Vec_Sub(const double *a, const double *b, double *c, int n); // c = a - b
void FE_Vec_Accumulate(const double *x, double *y, int n);           // y = y + x
void FE_Vec_Scale_Copy(const double *x, double s, double *y, int n); // y = s x
void FE_Vec_Scale(double s, double *x, int n);                       // x = s x
void FE_Vec_Axpy(const double *x, double s, double *y, int n);       // y = y + s x

// Sum of x_k y_k, eight products per step while more than seven remain; 0 for n <= 0.
double FE_Dot(const double *x, const double *y, int n);
double FE_Dot_Unrolled(const double *x, const double *y, int n);
// *target += sum of x_k y_k.
void FE_Dot_Add(const double *x, const double *y, int n, double *target);

// out_i = sum over k < length of A[i + k stride] x_k, for i < count (length 0 sets out to 0).
void FE_Mat_Vec_Strided(const double *A, int stride, const double *x, double *out, int count,
                        int length);
void FE_Mat_Vec_Strided_Add(const double *A, int stride, const double *x, double *out, int count,
                            int length);
// out_i = sum over k < length of A[i row_step + k] x_k, for i < count (length 0 sets out to 0).
void FE_Mat_Vec_Rows(const double *A, int row_step, const double *x, double *out, int count,
                     int length);
void FE_Mat_Vec_Rows_Add(const double *A, int row_step, const double *x, double *out, int count,
                         int length);

// P[i p_step + j] = sum over k < inner of A(j, k) B(i, k) for j < width, i < height, where
// A(j, k) = A[j a_outer + k a_inner] and B(i, k) = B[i b_outer + k b_inner]. inner 0 fills P
// with 0.
void FE_Mat_Mat_Strided(const double *A, int a_inner, int a_outer, const double *B, int b_inner,
                        int b_outer, double *P, int p_step, int width, int height, int inner);

// y = S x for S of order n packed by columns.
void FE_Sym_Packed_Mat_Vec(const double *S, const double *x, double *y, int n);
// The same for `columns` vectors: column c of X at X + c x_step, of Y at Y + c y_step.
void FE_Sym_Packed_Mat_Mat(const double *S, const double *X, int x_step, double *Y, int y_step,
                           int n, int columns);

// Triple product, column by column (all matrices column by column with leading dimensions):
// for each column c < columns: t = B (tlen x inner) times column c of E (inner values), then
// column c of out (rows values) += A (rows x tlen) t. t lives in a local array of 20 values, or
// on the heap when tlen exceeds 20. Returns 1; 0 without touching out when columns, tlen or
// inner is 0 or the heap temporary cannot be obtained.
int FE_Mat_Triple(const double *A, int lda, const double *B, int ldb, const double *E, int lde,
                  double *out, int ldo, int rows, int columns, int tlen, int inner);

// Packed index of the pair (i, j), zero-based: j + i(i+1)/2 when j < i, else i + j(j+1)/2.
int FE_Packed_Index(int i, int j);

// Copies n rows of count values (row r of src at src + r src_step, of dst at dst + r dst_step).
void FE_Copy_Rows(const double *src, int src_step, double *dst, int dst_step, int count, int n);
// Fills n rows of count values with s (0 clears them).
void FE_Fill_Rows(double s, double *x, int step, int count, int n);

// Expands a packed symmetric 6x6 matrix K (21 values) into the packed 12x12 matrix
// [K, -K; -K, K] (78 values): the stiffness of a spring line between two node lines.
void FE_Spring_Line_Expand(const double *K6, double *out);

// Converts node-pair block storage into the packed upper triangle over all freedoms, column by
// column. counts: freedoms per node; block_offsets: value offset of each packed pair index.
void FE_Pack_Blocks(const double *blocks, const short *counts, const short *block_offsets,
                    double *out, int nodes);
