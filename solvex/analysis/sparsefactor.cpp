// Sparse Cholesky factorization by CHOLMOD. See sparsefactor.h.
#include "solvex/analysis/sparsefactor.h"

#include <omp.h>
#include <suitesparse/cholmod.h>

#include <cmath>
#include <cstring>

namespace {

// A failed CHOLMOD call never prints: the caller turns its status into the program's own message.
// CHOLMOD's supernodal factorization spreads some loops over OpenMP threads, which wait for work
// by spinning; solvex runs beside the user's other programs (and the results must not depend on
// a thread count), so every parallel region runs on the calling thread alone.
void quiet(cholmod_common *c)
{
    omp_set_max_active_levels(0);
    c->print = 0;
    c->error_handler = nullptr;
}

}  // namespace

SparseFactor::~SparseFactor()
{
    release();
}

void SparseFactor::release()
{
    if (!common_) return;
    if (factor_) cholmod_l_free_factor(&factor_, common_);
    if (matrix_) cholmod_l_free_sparse(&matrix_, common_);
    cholmod_l_finish(common_);
    delete common_;
    common_ = nullptr;
}

SparseFactor::Result SparseFactor::set_pattern(long n, const std::vector<long> &column_start,
                                               const std::vector<long> &rows)
{
    release();
    common_ = new cholmod_common;
    cholmod_l_start(common_);
    quiet(common_);
    const long nnz = column_start[static_cast<size_t>(n)];
    matrix_ = cholmod_l_allocate_sparse(static_cast<size_t>(n), static_cast<size_t>(n), static_cast<size_t>(nnz),
                                        1 /* sorted */, 1 /* packed */, 1 /* upper */, CHOLMOD_REAL, common_);
    if (!matrix_) return common_->status == CHOLMOD_OUT_OF_MEMORY ? OUT_OF_MEMORY : FAILED;
    auto *p = static_cast<SuiteSparse_long *>(matrix_->p);
    auto *i = static_cast<SuiteSparse_long *>(matrix_->i);
    for (long k = 0; k <= n; ++k) p[k] = column_start[static_cast<size_t>(k)];
    for (long k = 0; k < nnz; ++k) i[k] = rows[static_cast<size_t>(k)];
    clear_values();
    factor_ = cholmod_l_analyze(matrix_, common_);
    if (!factor_) return common_->status == CHOLMOD_OUT_OF_MEMORY ? OUT_OF_MEMORY : FAILED;
    return FACTORED;
}

double *SparseFactor::values()
{
    return matrix_ ? static_cast<double *>(matrix_->x) : nullptr;
}

void SparseFactor::clear_values()
{
    if (matrix_) memset(matrix_->x, 0, sizeof(double) * matrix_->nzmax);
}

SparseFactor::Result SparseFactor::factorize(long *failed_step)
{
    if (!factor_) return FAILED;
    const int ok = cholmod_l_factorize(matrix_, factor_, common_);
    if (common_->status == CHOLMOD_NOT_POSDEF) {
        *failed_step = static_cast<long>(factor_->minor);
        return NOT_POSITIVE;
    }
    if (common_->status == CHOLMOD_OUT_OF_MEMORY) return OUT_OF_MEMORY;
    if (!ok || common_->status < CHOLMOD_OK) return FAILED;
    return FACTORED;
}

void SparseFactor::pivots(std::vector<long> &equation, std::vector<double> &pivot) const
{
    equation.clear();
    pivot.clear();
    if (!factor_) return;
    const long n = static_cast<long>(factor_->n);
    const auto *perm = static_cast<const SuiteSparse_long *>(factor_->Perm);
    const auto *x = static_cast<const double *>(factor_->x);
    equation.resize(static_cast<size_t>(n));
    pivot.assign(static_cast<size_t>(n), 0.0);
    for (long k = 0; k < n; ++k) equation[static_cast<size_t>(k)] = perm ? static_cast<long>(perm[k]) : k;
    if (!x) return;
    if (factor_->is_super) {
        // Supernode s holds the columns super[s] .. super[s + 1] - 1 as a dense block of nsrow
        // rows, stored by columns from px[s]; a column's diagonal is the block's own diagonal.
        const auto *super = static_cast<const SuiteSparse_long *>(factor_->super);
        const auto *pi = static_cast<const SuiteSparse_long *>(factor_->pi);
        const auto *px = static_cast<const SuiteSparse_long *>(factor_->px);
        for (size_t s = 0; s < factor_->nsuper; ++s) {
            const long nsrow = static_cast<long>(pi[s + 1] - pi[s]);
            for (long j = super[s]; j < super[s + 1]; ++j) {
                const long jj = j - static_cast<long>(super[s]);
                const double l = x[px[s] + jj + jj * nsrow];
                pivot[static_cast<size_t>(j)] = l * l;
            }
        }
    } else {
        // Simplicial: a column starts with its diagonal, L's in LL' and D's in LDL'.
        const auto *p = static_cast<const SuiteSparse_long *>(factor_->p);
        for (long j = 0; j < n; ++j) {
            const double d = x[p[j]];
            pivot[static_cast<size_t>(j)] = factor_->is_ll ? d * d : d;
        }
    }
}

bool SparseFactor::solve(double *b, int nrhs)
{
    if (!factor_ || nrhs <= 0) return false;
    cholmod_dense rhs;
    memset(&rhs, 0, sizeof rhs);
    rhs.nrow = factor_->n;
    rhs.ncol = static_cast<size_t>(nrhs);
    rhs.nzmax = rhs.nrow * rhs.ncol;
    rhs.d = rhs.nrow;
    rhs.x = b;
    rhs.xtype = CHOLMOD_REAL;
    rhs.dtype = CHOLMOD_DOUBLE;
    cholmod_dense *solution = cholmod_l_solve(CHOLMOD_A, factor_, &rhs, common_);
    if (!solution) return false;
    memcpy(b, solution->x, sizeof(double) * rhs.nzmax);
    cholmod_l_free_dense(&solution, common_);
    return true;
}

long long SparseFactor::bytes_in_use() const
{
    return common_ ? static_cast<long long>(common_->memory_inuse) : 0;
}

long long SparseFactor::peak_bytes() const
{
    return common_ ? static_cast<long long>(common_->memory_usage) : 0;
}

double SparseFactor::factor_nonzeros() const
{
    return common_ ? common_->lnz : 0.0;
}

double SparseFactor::factor_flops() const
{
    return common_ ? common_->fl : 0.0;
}

bool SparseFactor::supernodal() const
{
    return factor_ && factor_->is_super;
}
