// Print of the result of the partial internal forces method into the check report (print-list
// text, moments in kNm).
#include "orvoextr/stab/printmarks.h"
#include "orvoextr/stab/tsv.h"

namespace {

// Turns one finished TSV_RESULT into report lines and changes nothing in it; the only arithmetic
// is the scaling of moments. Print_TSV_Result is the entry: the flags word selects the tube,
// flat-bar or plate layout. Within the tube and plate layouts further flags decide how far the
// lines go, because each stage of values is shown only when its own flag is set. A closing line
// with the load-factor utilisation depends on a separate flag and is left out for flat bars.
const double KNM = 0.01;  // kNcm -> kNm

// The shear line of the tube and the flat bar.
void shearLine(FILE *fp, const char *p, const TSV_RESULT &r)
{
    // Both shapes are stored in the web entries of the model, so the force and moment are the web
    // values V_s and Mxp_s, while the utilisation is the overall U_tau.
    std::fprintf(fp,
                 "%sAusnutzung aus Schub:  V = %.2f kN,  M" SUB "xp" NORMAL " = %.2f kNm  %s  U" SUB
                 "%s" NORMAL " = %.3f\n",
                 p, r.V_s, r.Mxp_s * KNM, ARROW, TAU, r.U_tau);
}

// false when the print ends before the closing line.
bool tube(FILE *fp, const char *p, const TSV_RESULT &r)
{
    shearLine(fp, p, r);
    // Each later line needs its own flag, and the first one missing ends the list. Returning true
    // here still lets the caller reach its closing line.
    if (!(r.flags & TSV_SHEAR_OK))
        return true;
    std::fprintf(fp, "%sReduktionsfaktor der Streckgrenze:  %s" SUB "y,%s" NORMAL " = %.3f\n", p, ETA,
                 TAU, r.rho_s);
    if (!(r.flags & TSV_N_RANGE))
        return true;
    std::fprintf(fp,
                 "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U" SUB "N" NORMAL
                 " = %.3f\n",
                 p, r.N_min, LESS_EQUAL, LESS_EQUAL, r.N_max, r.N, ARROW, r.U_N);
    if (!(r.flags & TSV_M_RANGE))
        return true;
    // M_min and M_max hold about the reference point, so they are paired with M_c; plates() pairs
    // the centroid limits with M_ys instead. Mixing the two sets would compare a moment with
    // limits about another point.
    std::fprintf(fp,
                 "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U" SUB "My" NORMAL
                 " = %.3f\n",
                 p, r.M_min * KNM, LESS_EQUAL, LESS_EQUAL, r.M_max * KNM, r.M_c * KNM, ARROW, r.U_My);
    if (!(r.flags & TSV_U_FOUND))
        return true;
    // A utilisation that was found but not marked valid is the one case that returns false.
    if (!(r.flags & TSV_U_VALID))
        return false;
    // An octal escape ends after three digits, so the "e" after \341 stays a letter. A hex escape
    // would take it in as a further digit.
    std::fprintf(fp, "%sAusnutzung aus Teilschnittgr\224\341enverfahren:  U" SUB "%s" NORMAL " = %.3f\n", p,
                 SIGMA, r.U);
    return true;
}

// The flat bar reuses plate fields with another meaning: M_u is printed as Mz and U_MS as the
// utilisation from both bending moments. No stage flags are tested, so all four lines appear.
void flatBar(FILE *fp, const char *p, const TSV_RESULT &r)
{
    shearLine(fp, p, r);
    std::fprintf(fp,
                 "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M" SUB "y" NORMAL " = %.2f kNm  %s  U" SUB
                 "My" NORMAL " = %.3f\n",
                 p, r.N, r.M_c * KNM, ARROW, r.U_My);
    std::fprintf(fp,
                 "%sAusnutzung aus y/z-Biegung:  M" SUB "z" NORMAL " = %.2f kNm,  U" SUB "My" NORMAL
                 " = %.3f  %s  U" SUB "Myz" NORMAL " = %.3f\n",
                 p, r.M_u * KNM, r.U_My, ARROW, r.U_MS);
    std::fprintf(fp, "%sAusnutzung aus Schub und Biegung:  U" SUB "%s" NORMAL " = %.3f\n", p, SIGMA, r.U);
}

void plates(FILE *fp, const char *p, const TSV_RESULT &r)
{
    // A two-plate model has only one flange, so each item of a single plate below depends on its
    // flag.
    const bool up = r.flags & TSV_UPPER, lo = r.flags & TSV_LOWER, web = r.flags & TSV_WEB;
    if (up)
        std::fprintf(fp,
                     "%sTeilschnittgr\224\341en Gurt oben:  V" SUB "o" NORMAL " = %.2f kN,  M" SUB "xp,o" NORMAL
                     " = %.2f kNm,  M" SUB "Sa,o" NORMAL " = %.2f kNm\n",
                     p, r.V_o, r.Mxp_o * KNM, r.M_o * KNM);
    if (lo)
        std::fprintf(fp,
                     "%sTeilschnittgr\224\341en Gurt unten:  V" SUB "u" NORMAL " = %.2f kN,  M" SUB "xp,u" NORMAL
                     " = %.2f kNm,  M" SUB "Sa,u" NORMAL " = %.2f kNm\n",
                     p, r.V_u, r.Mxp_u * KNM, r.M_u * KNM);
    if (web)
        std::fprintf(fp,
                     "%sTeilschnittgr\224\341en Steg:  V" SUB "s" NORMAL " = %.2f kN,  M" SUB "xp,s" NORMAL
                     " = %.2f kNm\n",
                     p, r.V_s, r.Mxp_s * KNM);
    std::fprintf(fp,
                 "%sTeilschnittgr\224\341en Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M" SUB "y,s" NORMAL
                 " = %.2f kNm\n",
                 p, r.N, r.M_ys * KNM);

    // Items of one line: upper flange, lower flange, web, each for a present plate; the first with
    // an empty separator, the others with ",".
    const char *sep = "";
    // Captures sep by reference, so each call changes what the next one returns. Call it once per
    // printed item: with no upper flange, the lower flange gets "" and the web gets ",".
    auto next = [&sep] {
        const char *s = sep;
        sep = ",";
        return s;
    };
    // The line is put together by several calls and gets its line feed only with the total U_tau.
    std::fprintf(fp, "%sAusnutzung aus Schub:", p);
    if (up) std::fprintf(fp, "%s  U" SUB "%s,o" NORMAL " = %.3f", next(), TAU, r.U_tau_o);
    if (lo) std::fprintf(fp, "%s  U" SUB "%s,u" NORMAL " = %.3f", next(), TAU, r.U_tau_u);
    if (web) std::fprintf(fp, "%s  U" SUB "%s,s" NORMAL " = %.3f", next(), TAU, r.U_tau_s);
    std::fprintf(fp, "  %s  U" SUB "%s" NORMAL " = %.3f\n", ARROW, TAU, r.U_tau);
    // The reduction factors and everything after them are shown only once the shear check has
    // passed.
    if (!(r.flags & TSV_SHEAR_OK))
        return;

    // Reset before each new list, otherwise its first item would start with a comma.
    sep = "";
    std::fprintf(fp, "%sReduktionsfaktoren der Streckgrenzen: ", p);
    if (up) std::fprintf(fp, "%s  %s" SUB "y,%s,o" NORMAL " = %.3f", next(), ETA, TAU, r.rho_o);
    if (lo) std::fprintf(fp, "%s  %s" SUB "y,%s,u" NORMAL " = %.3f", next(), ETA, TAU, r.rho_u);
    if (web) std::fprintf(fp, "%s  %s" SUB "y,%s,s" NORMAL " = %.3f", next(), ETA, TAU, r.rho_s);
    std::fputs("\n", fp);

    sep = "";
    // Only the flanges have an entry here; the web has no M_Sa value of its own.
    std::fprintf(fp, "%sAusnutzung aus Gurtbiegung M" SUB "Sa" NORMAL ": ", p);
    if (up) std::fprintf(fp, "%s  U" SUB "MS,o" NORMAL " = %.3f", next(), r.U_MS_o);
    if (lo) std::fprintf(fp, "%s  U" SUB "MS,u" NORMAL " = %.3f", next(), r.U_MS_u);
    std::fprintf(fp, "  %s  U" SUB "MS" NORMAL " = %.3f\n", ARROW, r.U_MS);

    // The moment limits are nested in this block, so they never appear without the normal force
    // range, even if their own flag is set.
    if (r.flags & TSV_N_RANGE) {
        if (up)
            std::fprintf(fp, "%sGrenznormalkr\204fte Gurt oben:  %.2f kN %s N" SUB "o" NORMAL " %s %.2f kN\n", p,
                         r.N_o_min, LESS_EQUAL, LESS_EQUAL, r.N_o_max);
        if (lo)
            std::fprintf(fp, "%sGrenznormalkr\204fte Gurt unten:  %.2f kN %s N" SUB "u" NORMAL " %s %.2f kN\n", p,
                         r.N_u_min, LESS_EQUAL, LESS_EQUAL, r.N_u_max);
        if (web)
            std::fprintf(fp, "%sGrenznormalkr\204fte Steg:  %.2f kN %s N" SUB "s" NORMAL " %s %.2f kN\n", p,
                         r.N_s_min, LESS_EQUAL, LESS_EQUAL, r.N_s_max);
        std::fprintf(fp,
                     "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U" SUB "N" NORMAL " = %.3f\n", p,
                     r.N_min, LESS_EQUAL, LESS_EQUAL, r.N_max, ARROW, r.U_N);
        if (r.flags & TSV_M_RANGE)
            std::fprintf(fp,
                         "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M" SUB "y,s" NORMAL
                         " %s %.2f kNm  %s  U" SUB "My" NORMAL " = %.3f\n",
                         p, r.M_min_s * KNM, LESS_EQUAL, LESS_EQUAL, r.M_max_s * KNM, ARROW, r.U_My);
    }
}

} // namespace

int Print_TSV_Result(FILE *fp, int, const char *prefix, const TSV_RESULT *result)
{
    if (!fp || !result)
        return 0;
    // Replaces null before the first print, because passing a null pointer to %s is undefined.
    const char *p = prefix ? prefix : "";
    const TSV_RESULT &r = *result;
    // Without this flag no partial forces are printed, but the closing line below can still appear
    // alone.
    if (r.flags & TSV_APPLIED) {
        if (r.flags & TSV_TUBE) {
            if (!tube(fp, p, r))
                return 1;
        } else if (r.flags & TSV_FLAT_BAR) {
            flatBar(fp, p, r);
        } else {
            plates(fp, p, r);
        }
    }
    // The flat-bar layout already ends with U, so it is excluded here. A tube can show U twice,
    // once as its own last line and once here.
    if ((r.flags & TSV_U_VALID) && !(r.flags & TSV_FLAT_BAR))
        std::fprintf(fp,
                     "%sAusnutzung aus Laststeigerung der Teilschnittgr\224\341en:  U" SUB "%s,pl" NORMAL
                     " = %.3f\n",
                     p, SIGMA, r.U);
    // Also returned when no flag led to a line; 1 means only that the arguments were usable.
    return 1;
}
