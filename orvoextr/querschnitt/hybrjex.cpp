// Driver loop of the Powell hybrid solver (see hybrjex.h). The outer and inner loop follow
// MINPACK's hybrj as distributed with cminpack 1.3.6; the building blocks (dogleg, qrfac, qform,
// r1updt, r1mpyq, enorm, dpmpar) are called from the installed cminpack library.
//
// Minpack Copyright Notice (1999) University of Chicago.  All rights reserved
//
// Redistribution and use in source and binary forms, with or without modification, are permitted
// provided that the following conditions are met:
//
// 1. Redistributions of source code must retain the above copyright notice, this list of
//    conditions and the following disclaimer.
//
// 2. Redistributions in binary form must reproduce the above copyright notice, this list of
//    conditions and the following disclaimer in the documentation and/or other materials provided
//    with the distribution.
//
// 3. The end-user documentation included with the redistribution, if any, must include the
//    following acknowledgment:
//
//       "This product includes software developed by the University of Chicago, as Operator of
//       Argonne National Laboratory.
//
//    Alternately, this acknowledgment may appear in the software itself, if and wherever such
//    third-party acknowledgments normally appear.
//
// 4. WARRANTY DISCLAIMER. THE SOFTWARE IS SUPPLIED "AS IS" WITHOUT WARRANTY OF ANY KIND. THE
//    COPYRIGHT HOLDER, THE UNITED STATES, THE UNITED STATES DEPARTMENT OF ENERGY, AND THEIR
//    EMPLOYEES: (1) DISCLAIM ANY WARRANTIES, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO ANY
//    IMPLIED WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE, TITLE OR
//    NON-INFRINGEMENT, (2) DO NOT ASSUME ANY LEGAL LIABILITY OR RESPONSIBILITY FOR THE ACCURACY,
//    COMPLETENESS, OR USEFULNESS OF THE SOFTWARE, (3) DO NOT REPRESENT THAT USE OF THE SOFTWARE
//    WOULD NOT INFRINGE PRIVATELY OWNED RIGHTS, (4) DO NOT WARRANT THAT THE SOFTWARE WILL FUNCTION
//    UNINTERRUPTED, THAT IT IS ERROR-FREE OR THAT ANY ERRORS WILL BE CORRECTED.
//
// 5. LIMITATION OF LIABILITY. IN NO EVENT WILL THE COPYRIGHT HOLDER, THE UNITED STATES, THE UNITED
//    STATES DEPARTMENT OF ENERGY, OR THEIR EMPLOYEES: BE LIABLE FOR ANY INDIRECT, INCIDENTAL,
//    CONSEQUENTIAL, SPECIAL OR PUNITIVE DAMAGES OF ANY KIND OR NATURE, INCLUDING BUT NOT LIMITED TO
//    LOSS OF PROFITS OR LOSS OF DATA, FOR ANY REASON WHATSOEVER, WHETHER SUCH LIABILITY IS ASSERTED
//    ON THE BASIS OF CONTRACT, TORT (INCLUDING NEGLIGENCE OR STRICT LIABILITY), OR OTHERWISE, EVEN
//    IF ANY OF SAID PARTIES HAS BEEN WARNED OF THE POSSIBILITY OF SUCH LOSS OR DAMAGES.
#include "orvoextr/querschnitt/hybrjex.h"

#include <algorithm>
#include <cmath>

int Hybrj1_Ex(cminpack_funcder_nn fcn, void *p, int n, double *x, double *fvec, double *fjac,
              int ldfjac, double tol, int max_iter, int *iterations, double *wa, int lwa)
{
    if (iterations)
        *iterations = 0;
    if (!fcn || !x || !fvec || !fjac || !wa || n <= 0 || ldfjac < n || tol < 0.0 ||
        lwa < n * (n + 13) / 2)
        return 0;
    if (max_iter < 1)
        max_iter = 200;

    // hybrj1's settings and its partition of the work array.
    const double factor = 100.0;
    const int lr = n * (n + 1) / 2;
    double *diag = wa;
    double *qtf = wa + n;
    double *wa1 = wa + 2 * n;
    double *wa2 = wa + 3 * n;
    double *wa3 = wa + 4 * n;
    double *wa4 = wa + 5 * n;
    double *r = wa + 6 * n;
    for (int j = 0; j < n; ++j)
        diag[j] = 1.0;

    const double epsmch = dpmpar(1);
    int info = 0;
    int iflag = 0;
    int iter = 1;
    int ipvt_unused[1];
    double delta = 0.0, xnorm = 0.0;
    auto J = [fjac, ldfjac](int i, int j) -> double & { return fjac[i + j * ldfjac]; };

    if (iterations)
        *iterations = iter;
    iflag = fcn(p, n, x, fvec, fjac, ldfjac, 1);
    if (iflag < 0)
        goto done;
    {
        double fnorm = enorm(n, fvec);
        int ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;

        for (;;) { // outer loop: a fresh Jacobian
            bool jeval = true;
            iflag = fcn(p, n, x, fvec, fjac, ldfjac, 2);
            if (iflag < 0)
                goto done;

            qrfac(n, n, fjac, ldfjac, 0, ipvt_unused, 1, wa1, wa2, wa3);

            if (iter == 1) {
                for (int j = 0; j < n; ++j)
                    wa3[j] = diag[j] * x[j];
                xnorm = enorm(n, wa3);
                delta = factor * xnorm;
                if (delta == 0.0)
                    delta = factor;
            }

            // qtf = (Q transpose) * fvec.
            for (int i = 0; i < n; ++i)
                qtf[i] = fvec[i];
            for (int j = 0; j < n; ++j) {
                if (J(j, j) != 0.0) {
                    double sum = 0.0;
                    for (int i = j; i < n; ++i)
                        sum += J(i, j) * qtf[i];
                    double temp = -sum / J(j, j);
                    for (int i = j; i < n; ++i)
                        qtf[i] += J(i, j) * temp;
                }
            }

            // The triangular factor into r (packed by rows).
            int sing = 0;
            for (int j = 0; j < n; ++j) {
                int l = j;
                for (int i = 0; i < j; ++i) {
                    r[l] = J(i, j);
                    l = l + n - i - 1;
                }
                r[l] = wa1[j];
                if (wa1[j] == 0.0)
                    sing = 1;
            }
            (void)sing;

            qform(n, n, fjac, ldfjac, wa1);

            for (;;) { // inner loop: rank-one updates of the Jacobian
                dogleg(n, r, lr, diag, qtf, delta, wa1, wa2, wa3);

                // The caller may shorten the proposed step.
                iflag = fcn(p, n, x, wa1, fjac, ldfjac, 3);
                if (iflag < 0)
                    goto done;

                for (int j = 0; j < n; ++j) {
                    wa1[j] = -wa1[j];
                    wa2[j] = x[j] + wa1[j];
                    wa3[j] = diag[j] * wa1[j];
                }
                double pnorm = enorm(n, wa3);
                if (iter == 1)
                    delta = std::min(delta, pnorm);

                iflag = fcn(p, n, wa2, wa4, fjac, ldfjac, 1);
                if (iflag < 0)
                    goto done;
                double fnorm1 = enorm(n, wa4);

                double actred = -1.0;
                if (fnorm1 < fnorm) {
                    double d1 = fnorm1 / fnorm;
                    actred = 1.0 - d1 * d1;
                }

                int l = 0;
                for (int i = 0; i < n; ++i) {
                    double sum = 0.0;
                    for (int j = i; j < n; ++j) {
                        sum += r[l] * wa1[j];
                        ++l;
                    }
                    wa3[i] = qtf[i] + sum;
                }
                double temp = enorm(n, wa3);
                double prered = 0.0;
                if (temp < fnorm) {
                    double d1 = temp / fnorm;
                    prered = 1.0 - d1 * d1;
                }

                double ratio = 0.0;
                if (prered > 0.0)
                    ratio = actred / prered;

                if (ratio < 0.1) {
                    ncsuc = 0;
                    ++ncfail;
                    delta = 0.5 * delta;
                } else {
                    ncfail = 0;
                    ++ncsuc;
                    if (ratio >= 0.5 || ncsuc > 1)
                        delta = std::max(delta, pnorm / 0.5);
                    if (std::fabs(ratio - 1.0) <= 0.1)
                        delta = pnorm / 0.5;
                }

                if (ratio >= 1e-4) { // accepted step
                    for (int j = 0; j < n; ++j) {
                        x[j] = wa2[j];
                        wa2[j] = diag[j] * x[j];
                        fvec[j] = wa4[j];
                    }
                    xnorm = enorm(n, wa2);
                    fnorm = fnorm1;
                    ++iter;
                    if (iterations)
                        *iterations = iter;
                }

                ++nslow1;
                if (actred >= 0.001)
                    nslow1 = 0;
                if (jeval)
                    ++nslow2;
                if (actred >= 0.1)
                    nslow2 = 0;

                if (delta <= tol * xnorm || fnorm == 0.0)
                    info = 1;
                if (info != 0)
                    goto done;

                if (iter >= max_iter)
                    info = 2;
                if (0.1 * std::max(0.1 * delta, pnorm) <= epsmch * xnorm)
                    info = 3;
                if (nslow2 == 5)
                    info = 4;
                if (nslow1 == 10)
                    info = 5;
                if (info != 0)
                    goto done;

                if (ncfail == 2)
                    break; // recompute the Jacobian

                for (int j = 0; j < n; ++j) {
                    double sum = 0.0;
                    for (int i = 0; i < n; ++i)
                        sum += J(i, j) * wa4[i];
                    wa2[j] = (sum - wa3[j]) / pnorm;
                    wa1[j] = diag[j] * (diag[j] * wa1[j] / pnorm);
                    if (ratio >= 1e-4)
                        qtf[j] = sum;
                }

                r1updt(n, n, r, lr, wa1, wa2, wa3, &sing);
                r1mpyq(n, n, fjac, ldfjac, wa2, wa3);
                r1mpyq(1, n, qtf, 1, wa2, wa3);
                jeval = false;
            }
        }
    }
done:
    if (iflag < 0)
        info = iflag;
    if (info == 5)
        info = 4;
    return info;
}
