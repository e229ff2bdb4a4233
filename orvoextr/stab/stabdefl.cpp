// Timber member deflection checks: deflections of a member point against limits L_v / ratio in the
// directions m and n, with precamber in the quasi-permanent (net final) part.
#include "orvoextr/stab/stabholz.h"

#include "orvoextr/stab/stabintern.h"

#include <algorithm>
#include <cmath>

// The amount goes to one axis only; a direction outside 1 to 4 gives no precamber on either axis.
// Both results are written in each case.
void Stab_Precamber(const StabCheckData *data, bool en, double *w0m, double *w0n)
{
    // Direction 1: against n, 2: against m, 3: along n, 4: along m.
    const double w0 = Stab_Item(data, en ? 79 : 38);
    const int dir = Stab_Switch(data, en ? 50 : 15);
    *w0m = dir == 2 ? -w0 : dir == 4 ? w0 : 0.0;
    *w0n = dir == 1 ? -w0 : dir == 3 ? w0 : 0.0;
}

// Evaluates one part per call: the lowest of the three part bits that is set. The result is that
// part's code, or 0 with a reset record when input or part bit is missing.
int Calc_Deflection_Ratios(const double w[2], const DeflectionLimits *lim, DeflectionResult *out)
{
    if (!out)
        return 0;
    *out = DeflectionResult();
    if (!w || !lim)
        return 0;
    int part = -1;
    for (int i = 0; i < 3; ++i)
        if (lim->flags & (0x1000u << i)) {
            part = i;
            break;
        }
    if (part < 0)
        return 0;
    // A ratio that is not positive falls back to L/300 in the first part and L/200 in the other
    // two.
    const double fallback = part == 0 ? 300.0 : 200.0;
    const double rm = lim->ratioM[part] > 0 ? lim->ratioM[part] : fallback;
    const double rn = lim->ratioN[part] > 0 ? lim->ratioN[part] : fallback;
    const bool uniaxial = (lim->flags & DEFL_UNIAXIAL) != 0;
    DeflectionResult &r = *out;
    // Precamber counts in the third part only; elsewhere w0 keeps its reset value.
    if (part == 2) {
        r.w0M = 10.0 * lim->w0M;
        r.w0N = 10.0 * lim->w0N;
    }
    r.wM = w[0];
    r.wN = w[1];
    // L_v = 5 with ratio 300 gives a limit of 1000·5/300 = 16.67 mm, so a deflection of 10 mm
    // without precamber is used to 0.60.
    r.wReqM = 1000.0 * lim->lvM / rm;
    r.wReqN = 1000.0 * lim->lvN / rn;
    r.uM = uniaxial ? 0.0 : std::fabs((r.wM - r.w0M) / r.wReqM);
    r.uN = std::fabs((r.wN - r.w0N) / r.wReqN);
    r.u = std::max(r.uM, r.uN);
    const unsigned bit = 0x1000u << part;
    // Bit 1 is set only for a check in both directions; Check_Stab_Deflection reads it to decide
    // whether the m terms are printed.
    r.flags = 2 | bit | (uniaxial ? 0 : 1);
    r.code = static_cast<int>(0x1000000 | bit | (uniaxial ? DEFL_UNIAXIAL : 0));
    static const int partCodes[3] = {1024, 2048, 8192};
    return partCodes[part];
}

int Check_Stab_Deflection(const StabNodeHead *head, const StabCheckData *data, unsigned flags,
                          const double u[6], double out[9], unsigned *resultFlags)
{
    // Outputs are cleared before any test, so each early return leaves zeros behind.
    if (out)
        std::fill(out, out + 9, 0.0);
    if (resultFlags)
        *resultFlags = 0;
    if (!(flags & (DEFL_PART_1 | DEFL_PART_2 | DEFL_PART_3)) || !head || !data || !u)
        return 0;
    DeflectionLimits lim;
    lim.flags = flags;
    Set_Stab_Axis_Names();
    const StabAxisNames &ax = Get_Stab_Axis_Names();
    const bool en = (flags & DEFL_EN_SET) != 0;
    // The deflections are divided by this factor before the check, 14 mm with 1.4 becoming 10 mm;
    // a value of 0 means no division. The first printed line shows both states.
    const double gamma = Stab_Item(data, en ? 70 : 29);
    double wm = u[1], wn = u[2];
    if (gamma != 0) {
        wm /= gamma;
        wn /= gamma;
    }
    // The items lie in one run: L_v for m, its three ratios, L_v for n, its three ratios, that is
    // 71 to 78 or 30 to 37. A value that is not positive leaves the default in place.
    const int base = en ? 71 : 30;
    auto take = [&](int item, double &place) {
        const double v = Stab_Item(data, item);
        if (v > 0)
            place = v;
    };
    take(base, lim.lvM);
    for (int i = 0; i < 3; ++i)
        take(base + 1 + i, lim.ratioM[i]);
    take(base + 4, lim.lvN);
    for (int i = 0; i < 3; ++i)
        take(base + 5 + i, lim.ratioN[i]);
    Stab_Precamber(data, en, &lim.w0M, &lim.w0N);

    const char *R = Stab_Result_Prefix();
    const bool uniaxial = (flags & DEFL_UNIAXIAL) != 0;
    if (uniaxial)
        Stab_Point("%sDurchbiegung:  u\316\\%s\316r = %.2f mm  %s  w\316\\%s\316r = %.2f mm\n", R,
                   ax.n, u[2], "\210", ax.n, wn);
    else
        Stab_Point("%sDurchbiegungen in mm:  u\316\\%s\316r = %.2f,  u\316\\%s\316r = %.2f  %s  "
                   "w\316\\%s\316r = %.2f,  w\316\\%s\316r = %.2f\n",
                   R, ax.m, u[1], ax.n, u[2], "\210", ax.m, wm, ax.n, wn);

    const double w[2] = {wm, wn};
    DeflectionResult r;
    const int part = Calc_Deflection_Ratios(w, &lim, &r);
    if (!part)
        return 0;
    if (out) {
        // Four values for m, the same four for n, then the larger utilisation in the last place.
        const double o[9] = {r.w0M, r.wM, r.wReqM, r.uM, r.w0N, r.wN, r.wReqN, r.uN, r.u};
        std::copy(o, o + 9, out);
    }
    if (resultFlags)
        *resultFlags = r.flags;
    Stab_Point("%s", R);
    if (r.flags & DEFL_PART_3) {
        if (r.flags & 1) {
            Stab_Point("|w\316\\%s\316r-w\316\\0,%s\316r|/w\316\\%s,req\316r = ", ax.m, ax.m, ax.m);
            // A negative precamber is set in brackets so that the minus signs do not run together,
            // as in |12.00-(-5.00)|.
            Stab_Point(r.w0M < 0 ? "|%.2f-(%.2f)|/%.2f = %.2f,  " : "|%.2f-%.2f|/%.2f = %.2f,  ", r.wM,
                       r.w0M, r.wReqM, r.uM);
        }
        Stab_Point("|w\316\\%s\316r-w\316\\0,%s\316r|/w\316\\%s,req\316r = ", ax.n, ax.n, ax.n);
        Stab_Point(r.w0N < 0 ? "|%.2f-(%.2f)|/%.2f = %.2f" : "|%.2f-%.2f|/%.2f = %.2f", r.wN, r.w0N,
                   r.wReqN, r.uN);
    } else {
        if (r.flags & 1)
            Stab_Point("|w\316\\%s\316r|/w\316\\%s,req\316r = |%.2f|/%.2f = %.2f,  ", ax.m, ax.m, r.wM,
                       r.wReqM, r.uM);
        Stab_Point("|w\316\\%s\316r|/w\316\\%s,req\316r = |%.2f|/%.2f = %.2f", ax.n, ax.n, r.wN,
                   r.wReqN, r.uN);
    }
    Stab_Point("\n");
    Set_Stab_Axis_Names();
    // The added bit marks a check that was carried out: the first part returns 1024 + 0x100000,
    // while 0 means that none was made.
    return part + 0x100000;
}

// Kind 122 needs switch 9 and takes part 1 or 2; kind 123 needs switch 10 and stands for the third
// part whatever part says. Other combinations clear out and return 0.
int Check_Stab_Deflection_DIN(const double u[6], const StabNodeHead *head,
                              const StabCheckData *data, int kind, int part, double out[9],
                              int biaxial)
{
    unsigned flags = 0;
    if (kind == 122 && Stab_Switch(data, 9))
        flags = part == 1 ? DEFL_PART_1 : part == 2 ? DEFL_PART_2 : 0;
    else if (kind == 123 && Stab_Switch(data, 10))
        flags = DEFL_PART_3;
    if (!flags) {
        if (out)
            std::fill(out, out + 9, 0.0);
        return 0;
    }
    return Check_Stab_Deflection(head, data, flags | (biaxial ? 0 : DEFL_UNIAXIAL), u, out, nullptr);
}

int Check_Stab_Deflection_EN(const double u[6], const StabNodeHead *head,
                             const StabCheckData *data, int kind, int part, unsigned enabled,
                             double out[9], unsigned *resultFlags, int biaxial)
{
    unsigned flags = 0;
    // The range test on part comes before the shift. Part 3 gives 0x4000, and the caller's mask
    // must contain that bit too, otherwise the outputs are cleared and no check runs.
    if (kind == 222 && Stab_Switch(data, 45) && part >= 1 && part <= 3) {
        const unsigned bit = 0x1000u << (part - 1);
        if (enabled & bit)
            flags = bit;
    }
    if (!flags) {
        if (out)
            std::fill(out, out + 9, 0.0);
        if (resultFlags)
            *resultFlags = 0;
        return 0;
    }
    return Check_Stab_Deflection(head, data, flags | DEFL_EN_SET | (biaxial ? 0 : DEFL_UNIAXIAL), u,
                                 out, resultFlags);
}
