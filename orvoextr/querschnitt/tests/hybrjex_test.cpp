// Powell hybrid solver: the same iterates as cminpack's hybrj on MINPACK's test problems, the step
// callback, the iteration limit and the early stops.
#include "orvoextr/querschnitt/hybrjex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// One start point and callback for the comparison loop. The length of start must equal n, because
// the solvers work on the copied vector's data with n alone.
struct Problem {
    const char *name;
    int n;
    std::vector<double> start;
    cminpack_funcder_nn fcn;
};

// Call counts and the step handling of a test function.
struct Calls {
    // Counters start at 0 and are raised before they are compared, so a fail value of 0 never
    // triggers.
    int evals = 0, jacs = 0, steps = 0;
    double step_factor = 1.0;          // applied at iflag 3
    int fail_at_eval = 0;              // answer -1 at this evaluation (1 = first)
    int fail_at_step = 0;              // answer -7 at this step call
    std::vector<std::vector<double>> x_seen, step_seen, x_at_step;
};

// Shared front of the test functions. It does the bookkeeping for evaluations (1), Jacobians (2)
// and steps (3), and a negative answer is passed on to stop the solver. With a null p it returns
// 0, so a function can also run uncounted.
int Count(void *p, int n, const double *x, double *fvec, int iflag)
{
    Calls *c = static_cast<Calls *>(p);
    if (!c)
        return 0;
    if (iflag == 1) {
        ++c->evals;
        // Recorded before the failure check, so a refused evaluation still shows up in evals and
        // x_seen.
        c->x_seen.emplace_back(x, x + n);
        if (c->evals == c->fail_at_eval)
            return -1;
    } else if (iflag == 2) {
        ++c->jacs;
    } else if (iflag == 3) {
        ++c->steps;
        // Leaves before the scaling and recording: a refused step counts in steps but has no entry
        // in step_seen.
        if (c->steps == c->fail_at_step)
            return -7;
        // At iflag 3 fvec carries the step instead of residuals, and changing it in place is how
        // the callback alters the step the solver takes.
        for (int i = 0; i < n; ++i)
            fvec[i] *= c->step_factor;
        c->step_seen.emplace_back(fvec, fvec + n);
        c->x_at_step.emplace_back(x, x + n);
    }
    return 0;
}

int Rosenbrock(void *p, int n, const double *x, double *fvec, double *fjac, int ld, int iflag)
{
    int r = Count(p, n, x, fvec, iflag);
    // Must return at iflag 3, otherwise the Jacobian branch below would run during a step call.
    if (r < 0 || iflag == 3)
        return r;
    if (iflag == 1) {
        fvec[0] = 1.0 - x[0];
        fvec[1] = 10.0 * (x[1] - x[0] * x[0]);
    } else {
        // The Jacobian is stored by columns: row i, column j is at i + j * ld. So fjac[1] is the
        // derivative of the second residual by x[0], and fjac[ld] that of the first by x[1].
        fjac[0] = -1.0;
        fjac[1] = -20.0 * x[0];
        fjac[ld] = 0.0;
        fjac[ld + 1] = 10.0;
    }
    return 0;
}

int Helical(void *p, int n, const double *x, double *fvec, double *fjac, int ld, int iflag)
{
    int r = Count(p, n, x, fvec, iflag);
    if (r < 0 || iflag == 3)
        return r;
    const double tpi = 8.0 * std::atan(1.0);
    if (iflag == 1) {
        // t1 is the angle of (x[0], x[1]) as a fraction of a full turn. The quarter turn set here
        // only survives for x[0] == 0, where the quotient can't be formed. The start (-1, 0, 0)
        // gives t1 = 0.5 and residuals -50, 0, 0.
        double t1 = x[1] < 0.0 ? -0.25 : 0.25;
        if (x[0] > 0.0)
            t1 = std::atan(x[1] / x[0]) / tpi;
        if (x[0] < 0.0)
            t1 = std::atan(x[1] / x[0]) / tpi + 0.5;
        const double t2 = std::sqrt(x[0] * x[0] + x[1] * x[1]);
        fvec[0] = 10.0 * (x[2] - 10.0 * t1);
        fvec[1] = 10.0 * (t2 - 1.0);
        fvec[2] = x[2];
    } else {
        const double temp = x[0] * x[0] + x[1] * x[1];
        const double t1 = tpi * temp, t2 = std::sqrt(temp);
        fjac[0] = 100.0 * x[1] / t1;
        fjac[ld] = -100.0 * x[0] / t1;
        fjac[2 * ld] = 10.0;
        fjac[1] = 10.0 * x[0] / t2;
        fjac[1 + ld] = 10.0 * x[1] / t2;
        fjac[1 + 2 * ld] = 0.0;
        fjac[2] = 0.0;
        fjac[2 + ld] = 0.0;
        fjac[2 + 2 * ld] = 1.0;
    }
    return 0;
}

// At the root, the origin, the last two rows of the Jacobian vanish because their residuals are
// squares, so the matrix is singular there. The start (3, -1, 0, 1) gives -7, -sqrt(5), 1 and 4
// sqrt(10).
int PowellSingular(void *p, int n, const double *x, double *fvec, double *fjac, int ld, int iflag)
{
    int r = Count(p, n, x, fvec, iflag);
    if (r < 0 || iflag == 3)
        return r;
    const double s5 = std::sqrt(5.0), s10 = std::sqrt(10.0);
    if (iflag == 1) {
        fvec[0] = x[0] + 10.0 * x[1];
        fvec[1] = s5 * (x[2] - x[3]);
        fvec[2] = (x[1] - 2.0 * x[2]) * (x[1] - 2.0 * x[2]);
        fvec[3] = s10 * (x[0] - x[3]) * (x[0] - x[3]);
    } else {
        // Only eight of the sixteen entries are set below; the others have to be cleared first.
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                fjac[i + j * ld] = 0.0;
        fjac[0] = 1.0;
        fjac[ld] = 10.0;
        fjac[1 + 2 * ld] = s5;
        fjac[1 + 3 * ld] = -s5;
        fjac[2 + ld] = 2.0 * (x[1] - 2.0 * x[2]);
        fjac[2 + 2 * ld] = -2.0 * fjac[2 + ld];
        fjac[3] = 2.0 * s10 * (x[0] - x[3]);
        fjac[3 + 3 * ld] = -fjac[3];
    }
    return 0;
}

int BrownAlmostLinear(void *p, int n, const double *x, double *fvec, double *fjac, int ld,
                      int iflag)
{
    int r = Count(p, n, x, fvec, iflag);
    if (r < 0 || iflag == 3)
        return r;
    if (iflag == 1) {
        // Starting at -(n + 1) puts the constant into the sum. For n = 5 and all x = 0.5 the sum
        // is -3.5, the first four residuals are -3 and the last is 1/32 - 1.
        double sum = -(n + 1), prod = 1.0;
        for (int j = 0; j < n; ++j) {
            sum += x[j];
            prod *= x[j];
        }
        for (int k = 0; k < n - 1; ++k)
            fvec[k] = x[k] + sum;
        fvec[n - 1] = prod - 1.0;
    } else {
        // The diagonal is 2 because x[k] enters its row twice, once alone and once in the sum.
        for (int k = 0; k < n - 1; ++k)
            for (int j = 0; j < n; ++j)
                fjac[k + j * ld] = j == k ? 2.0 : 1.0;
        // The product of the other factors is multiplied out rather than divided by x[j], so a
        // zero component does no harm.
        for (int j = 0; j < n; ++j) {
            double prod = 1.0;
            for (int i = 0; i < n; ++i)
                if (i != j)
                    prod *= x[i];
            fjac[n - 1 + j * ld] = prod;
        }
    }
    return 0;
}

const Problem kProblems[] = {
    {"Rosenbrock", 2, {-1.2, 1.0}, Rosenbrock},
    {"helical valley", 3, {-1.0, 0.0, 0.0}, Helical},
    {"Powell singular", 4, {3.0, -1.0, 0.0, 1.0}, PowellSingular},
    {"Brown almost-linear", 5, {0.5, 0.5, 0.5, 0.5, 0.5}, BrownAlmostLinear},
};

int Lwa(int n)
{
    // Room for the packed triangle of n (n + 1) / 2 values and six vectors of length n: 3 + 12 =
    // 15 for n = 2. n and n + 13 differ in parity, so the division leaves no remainder.
    return n * (n + 13) / 2;
}

} // namespace

TEST(Hybrj1ExTest, FollowsCminpackHybrjIterateForIterate)
{
    const double tol = std::sqrt(dpmpar(1));
    for (const Problem &pr : kProblems) {
        SCOPED_TRACE(pr.name);
        const int n = pr.n;
        // Reference: the library's hybrj with hybrj1's settings and a large evaluation limit.
        std::vector<double> xr = pr.start, fr(n), jr(n * n), diag(n, 1.0), r(n * (n + 1) / 2),
            qtf(n), w1(n), w2(n), w3(n), w4(n);
        Calls cr;
        int nfev = 0, njev = 0;
        // Mode 2 with diag filled with ones keeps the variables unscaled, 100.0 is the step bound
        // factor and nprint 0 suppresses extra callback calls.
        const int info_ref = hybrj(pr.fcn, &cr, n, xr.data(), fr.data(), jr.data(), n, tol, 100000,
                                   diag.data(), 2, 100.0, 0, &nfev, &njev, r.data(),
                                   static_cast<int>(r.size()), qtf.data(), w1.data(), w2.data(),
                                   w3.data(), w4.data());

        std::vector<double> x = pr.start, f(n), j(n * n), wa(Lwa(n));
        Calls c;
        int iters = 0;
        int info = Hybrj1_Ex(pr.fcn, &c, n, x.data(), f.data(), j.data(), n, tol, 1000, &iters,
                             wa.data(), Lwa(n));
        // hybrj reports two kinds of slow progress, 4 and 5; the tested solver is expected to fold
        // them into 4.
        EXPECT_EQ(info, info_ref == 5 ? 4 : info_ref);
        // Compares bytes, not values within a tolerance, so even a reordered floating-point
        // operation may fail here. The step factor 1.0 leaves the steps unchanged.
        EXPECT_EQ(0, std::memcmp(x.data(), xr.data(), sizeof(double) * n));
        EXPECT_EQ(0, std::memcmp(f.data(), fr.data(), sizeof(double) * n));
        EXPECT_EQ(c.evals, cr.evals);
        EXPECT_EQ(c.jacs, cr.jacs);
        EXPECT_EQ(c.evals, nfev);
        EXPECT_EQ(c.jacs, njev);
        EXPECT_GE(iters, 2);
        EXPECT_LE(iters, c.evals);
    }
    // Rosenbrock's root (1, 1) is reached.
    std::vector<double> x = {-1.2, 1.0}, f(2), j(4), wa(Lwa(2));
    int iters = 0;
    EXPECT_EQ(1, Hybrj1_Ex(Rosenbrock, nullptr, 2, x.data(), f.data(), j.data(), 2, 1e-10, 0,
                           &iters, wa.data(), Lwa(2)));
    EXPECT_NEAR(x[0], 1.0, 1e-10);
    EXPECT_NEAR(x[1], 1.0, 1e-10);
}

TEST(Hybrj1ExTest, StepCallbackMayShortenTheStep)
{
    std::vector<double> x = {-1.2, 1.0}, f(2), j(4), wa(Lwa(2));
    Calls c;
    c.step_factor = 0.5;
    int iters = 0;
    const int info = Hybrj1_Ex(Rosenbrock, &c, 2, x.data(), f.data(), j.data(), 2, 1e-10, 1000,
                               &iters, wa.data(), Lwa(2));
    EXPECT_EQ(info, 1);
    EXPECT_NEAR(x[0], 1.0, 1e-8);
    EXPECT_NEAR(x[1], 1.0, 1e-8);
    // Every trial point is the current point minus the (halved) step the callback handed back.
    ASSERT_EQ(c.step_seen.size() + 1, c.x_seen.size());
    // x_seen[0] is the start point, evaluated before any step, so step k leads to x_seen[k + 1].
    for (size_t k = 0; k < c.step_seen.size(); ++k)
        for (int i = 0; i < 2; ++i)
            EXPECT_DOUBLE_EQ(c.x_seen[k + 1][i], c.x_at_step[k][i] - c.step_seen[k][i]);
}

TEST(Hybrj1ExTest, IterationLimitAndEarlyStops)
{
    std::vector<double> x(2), f(2), j(4), wa(Lwa(2));
    int iters = -5;
    auto run = [&](Calls *c, int max_iter) {
        // The solver overwrites x, so each run has to set the start point again.
        x = {-1.2, 1.0};
        return Hybrj1_Ex(Rosenbrock, c, 2, x.data(), f.data(), j.data(), 2, 1e-12, max_iter,
                         &iters, wa.data(), Lwa(2));
    };
    Calls one;
    // Result 2 reports that the iteration limit was reached.
    EXPECT_EQ(run(&one, 1), 2);
    EXPECT_EQ(one.steps, 1); // one pass of the inner loop
    EXPECT_EQ(one.jacs, 1);

    // A limit below 1 allows 200 iterations: Rosenbrock needs far fewer.
    Calls dflt;
    EXPECT_EQ(run(&dflt, 0), 1);
    EXPECT_LT(iters, 200);

    Calls first;
    first.fail_at_eval = 1;
    // The callback's own negative value comes back as the result, here before any Jacobian was
    // asked for.
    EXPECT_EQ(run(&first, 50), -1);
    EXPECT_EQ(iters, 1);
    EXPECT_EQ(first.jacs, 0);

    Calls step;
    step.fail_at_step = 2;
    // The second step is refused before its trial point is formed, so no third evaluation follows.
    EXPECT_EQ(run(&step, 50), -7);
    EXPECT_EQ(step.steps, 2);
    EXPECT_EQ(step.evals, 2); // the start and the first trial point only

    struct Bad {
        int n, ld;
        double tol;
        int lwa;
    };
    // Each entry breaks one condition: n = 0, ld below n, a negative tolerance, and a work array
    // one short of the 15 that n = 2 needs.
    for (const Bad &b : {Bad{0, 2, 1e-8, 15}, Bad{2, 1, 1e-8, 15}, Bad{2, 2, -1.0, 15},
                         Bad{2, 2, 1e-8, 14}}) {
        Calls none;
        // A nonzero preset shows that a refused call still writes iters.
        iters = 9;
        x = {-1.2, 1.0};
        EXPECT_EQ(0, Hybrj1_Ex(Rosenbrock, &none, b.n, x.data(), f.data(), j.data(), b.ld, b.tol,
                               50, &iters, wa.data(), b.lwa));
        EXPECT_EQ(iters, 0);
        // No counter can go negative, so a zero sum means the callback wasn't called at all.
        EXPECT_EQ(none.evals + none.jacs + none.steps, 0);
    }
}
