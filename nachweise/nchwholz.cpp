// Combination input of the timber check types; see nchwholz.h.
#include "nachweise/nchwholz.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwextr.h"
#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwudef.h"

#include "nad/nadec5.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "nad/nadset.h"

#include <algorithm>
#include <new>

namespace {

// Writes the combination input of timber checks for rules and load collectives, by DIN 1052 and by
// EN 1995. Each writer puts out a header, then modifier lines or numbered cases with adapted
// factors where its check needs them, and last the unmodified rows. For strength checks of a rule,
// Build_Kmod_Stufen sorts the rows into k_mod levels and writeKmodCases writes one case per level;
// accidental or seismic rules get a single case. Deflection checks instead work k_def and psi2
// into the row factors. Service class and DIN factors come from the global settings, EN factors
// from the national annex.
const double KMOD_OHNE_EINWIRKUNG = 0.01;
// Factors that differ by no more than this count as one level.
const double KMOD_TOLERANZ = 0.0001;

int nutzungsklasse()
{
    // Zero-based class, clamped because it is used as an index into the kmod and kdef tables of
    // the annex.
    return std::clamp(Nachweis_Global_Settings().nutzungsklasse, 0, 2);
}

const NadEc5Params &ec5()
{
    return *getEc5Nad();
}

bool ok(FILE *file)
{
    // The error flag of a stream stays set after a failed write, so one test after the last output
    // covers all writes before it.
    return std::ferror(file) == 0;
}

// Rows inside a case carry two decimals, unlike the closing rows, which are written with six.
void writeRow(FILE *file, int nummer, double a, double b, double c, double d)
{
    std::fprintf(file, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", nummer, a, b, c, d);
}

// tail tells what follows the header: "1 " a single modifier line, "2 " a number of cases and then
// the cases, an empty text the rows themselves.
void writeHeader(FILE *file, int nummer, int flags, int rows, const char *name, const char *tail)
{
    std::fprintf(file, "    %d %d %d '%s' %s/\n", nummer, flags, rows, name, tail);
}

const NchwEinwirkung *einwirkungOf(const NchwTreeExtremierung *g, int i)
{
    return Get_Extr_Zeile_Einwirkung(g->basis, g->zeilen[i].nummer);
}

// The largest factor counts because the action of shortest duration governs k_mod: with 0.6 for a
// permanent and 0.9 for a short-term action the result is 0.9. Unknown load cases and those
// without an action are skipped; if none is left the result is 0.0.
double maxKmod(int count, const int *numbers, double (*kmod)(const NchwEinwirkung *))
{
    double m = 0.0;
    for (int i = 0; i < count && numbers; ++i) {
        const NchwLastfall *lf = Find_Nchw_Lastfall(numbers[i]);
        if (lf && lf->einwirkung)
            m = std::max(m, kmod(lf->einwirkung));
    }
    return m;
}

double lkomKmod(const NchwTreeLastkollektiv *k, double (*kmod)(const NchwEinwirkung *))
{
    if (!k || !k->zeilen)
        return 0.0;
    double m = 0.0;
    for (int i = 0; i < k->zeilenCount; ++i)
        m = std::max(m, maxKmod(1, &k->zeilen[i].nummer, kmod));
    return m;
}

// The single combination case of a rule with an accidental or seismic action.
void writeSingleCase(FILE *file, const NchwTreeExtremierung *g, int flags, const char *modifier)
{
    writeHeader(file, g->nummer, flags, g->zeilenCount, g->name, "1 ");
    std::fputs(modifier, file);
    std::fputs(" / #EOF\n", file);
    Write_Extremierung_Zeilen(file, g);
}

// The k_mod cases: one case per level, each with the rows up to its level. modifier formats the
// modifier line of a level from its k_mod.
template <typename Modifier>
int writeKmodCases(FILE *file, const NchwTreeExtremierung *g, int flags, int ec5Kmod,
                   Modifier modifier)
{
    NchwKmodStufen stufen;
    // Built before the first output, so a failure leaves nothing of this rule in the file.
    if (!Build_Kmod_Stufen(g, ec5Kmod, &stufen))
        return 0;
    writeHeader(file, g->nummer, flags, g->zeilenCount, g->name, "2 ");
    std::fprintf(file, "    %d / \n", int(stufen.werte.size()));
    // Levels count from 1, as in stufen.stufe, hence the k - 1 in the access to werte.
    for (size_t k = 1; k <= stufen.werte.size(); ++k) {
        int taken = 0;
        // The header needs the number of rows before they are written. The condition must match
        // the one in the row loop below, or count and rows would disagree.
        for (int s : stufen.stufe)
            taken += s <= int(k);
        char name[64];
        std::fprintf(file, "    %d %d %d '%s' 1 /\n", int(k), flags, taken,
                     Get_Kmod_Gruppe_Name(name, sizeof name, int(k), stufen.werte[k - 1]));
        // The modifier line belongs between the case header and its rows.
        modifier(stufen.werte[k - 1]);
        for (size_t i = 0; i < stufen.stufe.size(); ++i)
            if (stufen.stufe[i] <= int(k)) {
                const NchwFaktorzeile &z = g->zeilen[i];
                writeRow(file, z.nummer, z.psiLead, z.psiAcc, z.gammaSup, z.gammaInf);
            }
    }
    std::fputs(" / #EOF\n", file);
    Write_Extremierung_Zeilen(file, g);
    return ok(file);
}

} // namespace

void Write_Extremierung_Zeilen(FILE *file, const NchwTreeExtremierung *g)
{
    // With a null row array nothing is written, whatever the count says.
    for (int i = 0; i < g->zeilenCount && g->zeilen; ++i) {
        const NchwFaktorzeile &z = g->zeilen[i];
        std::fprintf(file, "        %d %f %f %f %f /\n", z.nummer, z.psiLead, z.psiAcc, z.gammaSup,
                     z.gammaInf);
    }
}

void Write_Lkom_Zeilen(FILE *file, const NchwTreeLastkollektiv *k)
{
    for (int i = 0; i < k->zeilenCount && k->zeilen; ++i)
        std::fprintf(file, "        %d %f %f /\n", k->zeilen[i].nummer, k->zeilen[i].faktor1,
                     k->zeilen[i].faktor2);
}

double Get_Kmod_DIN(const NchwEinwirkung *e)
{
    return e ? Get_Kled_Kmod(e->kled) : 0.0;
}

double Get_Kmod_EC5(const NchwEinwirkung *e)
{
    // A missing action or a class outside 0 to 4 gives 0.0, which never wins in a maximum; the
    // test also guards the table access below.
    if (!e || e->kled < 0 || e->kled > 4)
        return 0.0;
    const NadEc5Params &r = ec5();
    const int nk = nutzungsklasse();
    // Where the annex asks for it, wind with an automatic class takes the mean of short-term and
    // instantaneous: 0.9 and 1.1 give 1.0. A class set by hand keeps its table value.
    if (e->kledAuto && r.windKmodMean && e->kind == 2 && e->kategorie == 7)
        return (r.kmod[NAD_LDC_SHORT][nk] + r.kmod[NAD_LDC_INSTANTANEOUS][nk]) / 2.0;
    return r.kmod[e->kled][nk];
}

double Get_Max_Kmod_DIN(int count, const int *numbers)
{
    return maxKmod(count, numbers, Get_Kmod_DIN);
}

double Get_Max_Kmod_EC5(int count, const int *numbers)
{
    return maxKmod(count, numbers, Get_Kmod_EC5);
}

// Sorts the rows into ascending k_mod levels; werte holds the factor of each level and stufe the
// level of each row, from 1. Rows with 0.6, 0.9, 0.6 and no action give werte 0.01, 0.6, 0.9 and
// stufe 2, 3, 2, 1. A rule without rows succeeds with no levels.
bool Build_Kmod_Stufen(const NchwTreeExtremierung *g, int ec5Kmod, NchwKmodStufen *out)
{
    if (!g || !out)
        return false;
    // The result is built in a local object and moved to out at the end, so out stays unchanged
    // when memory runs out.
    try {
        const int n = g->zeilen ? g->zeilenCount : 0;
        std::vector<double> kmod(std::max(n, 0));
        for (int i = 0; i < n; ++i) {
            const NchwEinwirkung *e = einwirkungOf(g, i);
            // A row without an action gets the small substitute factor, so it falls into a low
            // level and is contained in the cases of the higher ones.
            kmod[i] = !e ? KMOD_OHNE_EINWIRKUNG : ec5Kmod ? Get_Kmod_EC5(e) : Get_Kmod_DIN(e);
        }
        NchwKmodStufen s;
        // 0 marks a row that has no level yet.
        s.stufe.assign(kmod.size(), 0);
        double unten = -1.0e300;  // the next level lies above this value
        for (;;) {
            // Stays at this value when no factor lies above unten, which ends the search.
            double level = 1.0e300;
            for (double k : kmod)
                if (k > unten)
                    level = std::min(level, k);
            if (level == 1.0e300)
                break;
            s.werte.push_back(level);
            for (size_t i = 0; i < kmod.size(); ++i)
                if (s.stufe[i] == 0 && kmod[i] <= level + KMOD_TOLERANZ)
                    s.stufe[i] = int(s.werte.size());
            unten = level + KMOD_TOLERANZ;
        }
        *out = std::move(s);
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

NchwHolzEinstellungen Get_Holz_Einstellungen(void)
{
    // Must be a reference: the result holds pointers into the global settings, so writing through
    // them changes the settings themselves.
    NchwGlobalSettings &s = Nachweis_Global_Settings();
    NchwHolzEinstellungen h;
    h.nutzungsklasse = &s.nutzungsklasse;
    h.schalter[0] = &s.materialStandard;
    h.schalter[1] = &s.kmodStandard;
    h.schalter[2] = &s.holzSchalter;
    for (int i = 0; i < 3; ++i)
        h.gammaM[i] = &s.gammaM[i];
    for (int i = 0; i < 5; ++i)
        h.kmod[i] = &s.kmod[i];
    h.kdef = &s.kdef;
    for (int i = 0; i < 6; ++i)
        h.grenzen[i] = &s.grenzen[i];
    return h;
}

int Write_Kmod_Kombinationen_DIN(FILE *file, const NchwTreeNachweis *,
                                 const NchwTreeExtremierung *g, int flags)
{
    if (!file || !g)
        return 0;
    const double *gammaM = Nachweis_Global_Settings().gammaM;
    const bool erdbeben = Find_Extr_Erdbeben(g);
    const bool sonderlast = Find_Extr_Sonderlast(g);
    if (erdbeben || sonderlast) {
        // An accidental action takes precedence over a seismic one when the rule has both.
        const double gm = sonderlast ? gammaM[2] : gammaM[1];
        // The getters take no rule, so keep them after the Find calls made for g.
        const double kmod = sonderlast ? Get_Extr_Sonderlast_Kmod() : Get_Extr_Erdbeben_Kmod();
        char modifier[96];
        std::snprintf(modifier, sizeof modifier, "    0 2 0 %f %f \n", gm, kmod);
        writeSingleCase(file, g, flags, modifier);
        return ok(file);
    }
    // The 0 selects the DIN factors for the levels; the cases differ in k_mod, while gamma_M stays
    // that of the permanent and transient situation.
    return writeKmodCases(file, g, flags, 0, [&](double kmod) {
        std::fprintf(file, "    0 2 0 %f %f \n", gammaM[0], kmod);
    });
}

int Write_Kmod_Kombinationen_EC5(FILE *file, const NchwTreeNachweis *,
                                 const NchwTreeExtremierung *g, int flags)
{
    if (!file || !g)
        return 0;
    const NadEc5Params &r = ec5();
    const bool erdbeben = Find_Extr_Erdbeben(g);
    const bool sonderlast = Find_Extr_Sonderlast(g);
    if (erdbeben || sonderlast) {
        // The line carries two material factors, solid timber before and glulam after k_mod. Just
        // the accidental action changes them; a seismic rule keeps the normal ones.
        const double g1 = sonderlast ? r.gammaMAccidental : r.gammaMSolid;
        const double g2 = sonderlast ? r.gammaMAccidental : r.gammaMGlulam;
        const NchwEinwirkung *e =
            sonderlast ? Get_Extr_Sonderlast_Einwirkung() : Get_Extr_Erdbeben_Einwirkung();
        char modifier[128];
        std::snprintf(modifier, sizeof modifier, "    0 3 0 %f %f %f\n", g1, Get_Kmod_EC5(e), g2);
        writeSingleCase(file, g, flags, modifier);
        return ok(file);
    }
    // The North German Plain (automatic kind 4) is an accidental situation without an
    // accidental action: only the kind tells it.
    const double g1 = g->autoKind == 4 ? r.gammaMAccidental : r.gammaMSolid;
    const double g2 = g->autoKind == 4 ? r.gammaMAccidental : r.gammaMGlulam;
    return writeKmodCases(file, g, flags, 1, [&](double kmod) {
        std::fprintf(file, "    0 3 0 %f %f %f \n", g1, kmod, g2);
    });
}

// Writes two cases over the same rows: part A with the instantaneous deflection of the variable
// actions, part B with the final deflection less the instantaneous share of the permanent ones.
int Write_Durchbiegung_DIN(FILE *file, const NchwTreeNachweis *, const NchwTreeExtremierung *g,
                           int flags)
{
    if (!file || !g)
        return 0;
    const double kdef = Nachweis_Global_Settings().kdef;
    const int n = g->zeilen ? g->zeilenCount : 0;
    writeHeader(file, g->nummer, flags, g->zeilenCount, g->name, "2 ");
    std::fputs("    2 / \n", file);
    std::fprintf(file, "    1 %d %d 'Teil A: wQ,inst < wA,req' 1 /\n", flags, g->zeilenCount);
    std::fputs("    1 0 0   1 \n", file);
    for (int i = 0; i < n; ++i) {
        const NchwFaktorzeile &z = g->zeilen[i];
        const NchwEinwirkung *e = einwirkungOf(g, i);
        // Kind 1 is the permanent action. Its row is written with zeros instead of being left out,
        // so the row count in the case header stays right.
        if (e && e->kind == 1)
            writeRow(file, z.nummer, 0.0, 0.0, 0.0, 0.0);
        else
            writeRow(file, z.nummer, z.psiLead, z.psiAcc, z.gammaSup, z.gammaInf);
    }
    std::fprintf(file, "    2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n", flags,
                 g->zeilenCount);
    std::fputs("    1 0 0   2 \n", file);
    for (int i = 0; i < n; ++i) {
        const NchwFaktorzeile &z = g->zeilen[i];
        const NchwEinwirkung *e = einwirkungOf(g, i);
        // The creep share. With psi2 0.3 and kdef 0.6 it is 0.18, and a variable row with 1.0 and
        // 0.7 becomes 1.18 and 0.88 below.
        const double c = Get_Einwirkung_Psi2_DIN(e) * kdef;  // psi2 1.0 without action
        // A permanent action contributes its creep share alone, because its instantaneous
        // deflection is not part of this case.
        if (e && e->kind == 1)
            writeRow(file, z.nummer, c, c, z.gammaSup, z.gammaInf);
        else
            writeRow(file, z.nummer, z.psiLead + c, z.psiAcc + c, z.gammaSup, z.gammaInf);
    }
    std::fputs(" / #EOF\n", file);
    Write_Extremierung_Zeilen(file, g);
    return ok(file);
}

int Write_Endverformung_DIN(FILE *file, const NchwTreeNachweis *, const NchwTreeExtremierung *g,
                            int flags)
{
    if (!file || !g)
        return 0;
    // Creep enlarges the partial factors instead of the psi values: with kdef 0.8 a factor of 1.0
    // is written as 1.8. There are no cases, so the changed rows follow the header directly.
    const double f = 1.0 + Nachweis_Global_Settings().kdef;
    writeHeader(file, g->nummer, flags, g->zeilenCount, g->name, "");
    for (int i = 0; i < g->zeilenCount && g->zeilen; ++i) {
        const NchwFaktorzeile &z = g->zeilen[i];
        std::fprintf(file, "        %d %f %f %f %f /\n", z.nummer, z.psiLead, z.psiAcc,
                     z.gammaSup * f, z.gammaInf * f);
    }
    return ok(file);
}

// Rows of the EN 1995 deflection part w_fin (and of w_net,fin in its characteristic form) and of
// w_net,fin in its quasi-permanent form, as the combination input and the print table show them.
// psi2 of a row without action is 1.0.
NchwFaktorzeile Ec5_Wfin_Zeile(const NchwTreeExtremierung *g, int i, double kdef, double *psi2)
{
    const NchwFaktorzeile &z = g->zeilen[i];
    const NchwEinwirkung *e = einwirkungOf(g, i);
    *psi2 = Get_Einwirkung_Psi2_EC(e);
    NchwFaktorzeile r = z;
    if (e && e->kind == 1) {
        // Permanent actions creep with their full value, independent of psi2; the partial factors
        // stay those of the row.
        r.psiLead = r.psiAcc = 1.0 + kdef;
    } else {
        // The leading action enters with 1.0, not with the psiLead of the row. With psi2 0.3,
        // psiAcc 0.7 and kdef 0.6 the row gets 1.18 leading and 0.88 accompanying.
        r.psiLead = 1.0 + *psi2 * kdef;
        r.psiAcc = z.psiAcc + *psi2 * kdef;
    }
    return r;
}

NchwFaktorzeile Ec5_Wnetfin_Zeile(const NchwTreeExtremierung *g, int i, double kdef,
                                  double *psi2)
{
    // 1 selects the characteristic form, whose rows equal those of w_fin.
    if (ec5().wNetFinCombination == 1)
        return Ec5_Wfin_Zeile(g, i, kdef, psi2);
    const NchwFaktorzeile &z = g->zeilen[i];
    *psi2 = Get_Einwirkung_Psi2_EC(einwirkungOf(g, i));
    // In the quasi-permanent form leading and accompanying use the same psi2, and creep goes into
    // the partial factors: psi2 0.3, kdef 0.6 and gamma 1.0 give 0.3 and 1.6, in product 0.48.
    return NchwFaktorzeile{z.nummer, *psi2, *psi2, (1.0 + kdef) * z.gammaSup,
                           (1.0 + kdef) * z.gammaInf};
}

// The same creep rule for one row of a load collective, returning the total factor. For a variable
// row with faktor1 0.7, psi2 0.3, kdef 0.6 and faktor2 1.0, psiFin and the result are 0.88. For a
// permanent action psi2 is set to -1.0, as a mark that it was not used.
double Ec5_Wfin_Lkom_Faktor(const NchwTreeLastkollektivZeile &row, double kdef, double *psiFin,
                            double *psi2)
{
    const NchwLastfall *lf = row.nummer > 0 ? Find_Nchw_Lastfall(row.nummer) : nullptr;
    const NchwEinwirkung *e = lf ? lf->einwirkung : nullptr;
    if (e && e->kind == 1) {
        *psi2 = -1.0;
        *psiFin = 1.0 + kdef;
    } else {
        *psi2 = Get_Einwirkung_Psi2_EC(e);
        *psiFin = row.faktor1 + *psi2 * kdef;
    }
    return *psiFin * row.faktor2;
}

double Ec5_Kdef(void)
{
    return ec5().kdef[nutzungsklasse()];
}

int Write_Durchbiegung_EC5(FILE *file, const NchwTreeNachweis *check,
                           const NchwTreeExtremierung *g, int flags)
{
    // Here the check is needed as well, since its first three values switch the parts on.
    if (!file || !g || !check)
        return 0;
    const bool teil[3] = {check->werte[0] != 0, check->werte[1] != 0, check->werte[2] != 0};
    const int n = g->zeilen ? g->zeilenCount : 0;
    const double kdef = Ec5_Kdef();
    writeHeader(file, g->nummer, flags, g->zeilenCount, g->name, "2 ");
    // Has to equal the number of cases written by the loop, so both rest on teil.
    std::fprintf(file, "    %d / \n", int(teil[0]) + int(teil[1]) + int(teil[2]));
    static const char *const titel[3] = {"Teil A: winst", "Teil B: wfin", "Teil C: wnet,fin"};
    int p = 0;
    for (int t = 0; t < 3; ++t) {
        if (!teil[t])
            continue;
        // p numbers the written cases without gaps, while the modifier line keeps the fixed part
        // number t + 1. With parts A and C on, the cases are 1 and 2 and their modifiers 1 and 3.
        std::fprintf(file, "    %d %d %d '%s' 1 /\n", ++p, flags, g->zeilenCount, titel[t]);
        std::fprintf(file, "    1 0 0   %d \n", t + 1);
        for (int i = 0; i < n; ++i) {
            double psi2 = 0.0;
            // Part A takes the rows as they are. The psi2 reported by the helpers is not needed
            // here.
            const NchwFaktorzeile z = t == 0   ? g->zeilen[i]
                                      : t == 1 ? Ec5_Wfin_Zeile(g, i, kdef, &psi2)
                                               : Ec5_Wnetfin_Zeile(g, i, kdef, &psi2);
            writeRow(file, z.nummer, z.psiLead, z.psiAcc, z.gammaSup, z.gammaInf);
        }
    }
    std::fputs(" / #EOF\n", file);
    Write_Extremierung_Zeilen(file, g);
    return ok(file);
}

double Get_Brand_GammaM(void)
{
    const NadEc5Params *r = getEc5Nad();
    // Without an annex the factor falls back to 1.0, so the fire writers still get a number.
    return r ? r->gammaMFire : 1.0;
}

int Write_Brand_EC5(FILE *file, const NchwTreeNachweis *, const NchwTreeExtremierung *g, int flags)
{
    if (!file || !g)
        return 0;
    const double gf = Get_Brand_GammaM();
    writeHeader(file, g->nummer, flags, g->zeilenCount, g->name, "1 ");
    // In the fire case k_mod is fixed at 1.00, so no levels are needed and one case is enough; the
    // same factor serves solid timber and glulam.
    std::fprintf(file, "    0 3 0 %.2f 1.00 %.2f \n", gf, gf);
    std::fputs(" / #EOF\n", file);
    Write_Extremierung_Zeilen(file, g);
    return ok(file);
}

double Get_Lkom_Kmod_DIN(const NchwTreeLastkollektiv *k)
{
    return lkomKmod(k, Get_Kmod_DIN);
}

double Get_Lkom_Kmod_EC5(const NchwTreeLastkollektiv *k)
{
    return lkomKmod(k, Get_Kmod_EC5);
}

double Get_Lkom_GammaM_DIN(const NchwTreeLastkollektiv *k)
{
    const double *gammaM = Nachweis_Global_Settings().gammaM;
    // The accidental action is tested first and so wins over a seismic one, as in the rule writer.
    return Lkom_Has_Sonderlast(k) ? gammaM[2] : Lkom_Has_Erdbeben(k) ? gammaM[1] : gammaM[0];
}

double Get_Lkom_GammaM_EC5(const NchwTreeLastkollektiv *k)
{
    return Lkom_Has_Sonderlast(k) ? ec5().gammaMAccidental : ec5().gammaMSolid;
}

int Write_Lastkollektive_DIN(FILE *file, const NchwTreeNachweis *, const NchwTreeLastkollektiv *k,
                             int flags)
{
    if (!file || !k)
        return 0;
    writeHeader(file, k->nummer, flags, k->zeilenCount, k->name, "1 ");
    // A collective is one fixed combination, so a single k_mod, the largest of its rows, replaces
    // the levels of a rule.
    std::fprintf(file, "    0 2 0 %f %f \n", Get_Lkom_GammaM_DIN(k), Get_Lkom_Kmod_DIN(k));
    std::fputs(" / #EOF\n", file);
    Write_Lkom_Zeilen(file, k);
    return ok(file);
}

int Write_Lastkollektive_EC5(FILE *file, const NchwTreeNachweis *, const NchwTreeLastkollektiv *k,
                             int flags)
{
    if (!file || !k)
        return 0;
    // Chooses both material factors together, so solid timber and glulam refer to the same design
    // situation.
    const bool a = Lkom_Has_Sonderlast(k);
    writeHeader(file, k->nummer, flags, k->zeilenCount, k->name, "1 ");
    std::fprintf(file, "    0 3 0 %f %f %f \n", a ? ec5().gammaMAccidental : ec5().gammaMSolid,
                 Get_Lkom_Kmod_EC5(k), a ? ec5().gammaMAccidental : ec5().gammaMGlulam);
    std::fputs(" / #EOF\n", file);
    Write_Lkom_Zeilen(file, k);
    return ok(file);
}

int Write_Brand_Lastkollektive_EC5(FILE *file, const NchwTreeNachweis *,
                                   const NchwTreeLastkollektiv *k, int flags)
{
    if (!file || !k)
        return 0;
    const double gf = Get_Brand_GammaM();
    writeHeader(file, k->nummer, flags, k->zeilenCount, k->name, "1 ");
    std::fprintf(file, "    0 3 0 %.2f 1.00 %.2f \n", gf, gf);
    std::fputs(" / #EOF\n", file);
    Write_Lkom_Zeilen(file, k);
    return ok(file);
}
