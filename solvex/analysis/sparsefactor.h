// Sparse Cholesky factorization of the stiffness matrix for solvex, by CHOLMOD (SuiteSparse).
//
// The pattern of the upper triangle is set once (columns in ascending order, each column's rows
// ascending and ending with its diagonal); CHOLMOD then chooses a fill-reducing ordering (AMD or
// METIS nested dissection, whichever gives the smaller factor) and the symbolic factor. Each
// factorization takes the values in the pattern's order, so the crack iteration refactors
// without a new analysis. The factor is LL' (supernodal) or LDL' (simplicial), as CHOLMOD finds
// faster; the pivots are given as the D of A = L D L' in both cases.
#pragma once

#include <vector>

struct cholmod_common_struct;
struct cholmod_sparse_struct;
struct cholmod_factor_struct;

class SparseFactor
{
public:
    enum Result { FACTORED = 0, NOT_POSITIVE = 1, OUT_OF_MEMORY = 2, FAILED = 3 };

    SparseFactor() = default;
    ~SparseFactor();
    SparseFactor(const SparseFactor &) = delete;
    SparseFactor &operator=(const SparseFactor &) = delete;

    // Takes the pattern (n columns; column_start has n + 1 entries) and analyses it. Returns
    // FACTORED when the analysis succeeded.
    Result set_pattern(long n, const std::vector<long> &column_start, const std::vector<long> &rows);
    bool has_pattern() const { return matrix_ != nullptr; }

    // The values of the pattern's entries, in its order (zeroed by clear_values).
    double *values();
    void clear_values();

    // Factors the matrix. On NOT_POSITIVE, *failed_step is the elimination step whose pivot was
    // not positive (or not a number); pivots() then gives its equation and the pivot as far as
    // the factorization got, and the steps before it.
    Result factorize(long *failed_step);

    // The pivots of the last factorization in elimination order: equation[k] is the equation
    // eliminated k-th, pivot[k] its pivot.
    void pivots(std::vector<long> &equation, std::vector<double> &pivot) const;

    // Solves A X = B in place; b holds nrhs columns of n values each. False on a failure.
    bool solve(double *b, int nrhs);

    // Bytes held by CHOLMOD now, and the largest total it held since the pattern was set.
    long long bytes_in_use() const;
    long long peak_bytes() const;
    // Nonzeros of the factor, and the floating-point operations of one factorization.
    double factor_nonzeros() const;
    double factor_flops() const;
    bool supernodal() const;

    void release();

private:
    cholmod_common_struct *common_ = nullptr;
    cholmod_sparse_struct *matrix_ = nullptr;  // the upper triangle
    cholmod_factor_struct *factor_ = nullptr;
};
