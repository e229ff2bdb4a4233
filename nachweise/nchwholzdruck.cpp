// Print tables of the timber combination rules; see nchwholz.h. They repeat what the combination
// input of the same rule holds, in the print-list table format (0xCE markup, 0xB8 psi, 0xC0
// gamma, 0xF3 less-or-equal; German letters in code page 850).
#include "nachweise/nchwholz.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwextr.h"
#include "nachweise/nchwfaktoren.h"

#include "nad/nadec5.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "nad/nadset.h"

namespace {

// Heading of the four factor columns in the order psiLead, psiAcc, gammaSup, gammaInf, the order
// in which row() prints them. The special characters are three-digit octal escapes: such an escape
// ends after its third digit, while a hexadecimal one would also swallow a following letter like
// the c in "ber\201cksichtigt".
const char KOPF4[] =
    "  \270\316Tdom\316r  \270\316Tsub\316r   \300\316Tsup\316r  \300\316Tinf\316r";
// Closes a table. printKmod writes it even when the k_mod levels could not be built, so a table
// opened before that call still gets its end.
const char ENDE[] = "#END_OF_TEXT\n\n";

// Answers 0 when the row array is missing, whatever the stored count says, so the loops that use
// it do not index a null array.
int rowsOf(const NchwTreeExtremierung *g)
{
    return g->zeilen ? g->zeilenCount : 0;
}

// The field widths fit the heading KOPF4. The formats with a psi2 column further down repeat them,
// so a change of width has to be made in both places or the columns no longer stand under their
// heading.
void row(FILE *file, int nummer, double a, double b, double c, double d)
{
    std::fprintf(file, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", nummer, a, b, c, d);
}

// Column lines, row title ("  LF  " for Lastfall rows, " Einw." for Einwirkung rows) and header.
void columns(FILE *file, const NchwTreeExtremierung *g, const char *spalten, const char *breiten,
             const char *kopfEnde)
{
    std::fputs(spalten, file);
    std::fputs(breiten, file);
    // With basis 1 the row numbers are Lastfall numbers, otherwise Einwirkung numbers; the title
    // has to tell the reader which, because the rows print the bare number.
    std::fputs(g->basis == 1 ? "  LF  " : " Einw.", file);
    std::fputs(KOPF4, file);
    std::fputs(kopfEnde, file);
}

// Unlike the other printers here it writes neither "#SHOWTABLE" nor column lines, so the caller
// must have opened the table. Example: rows with k_mod 0.6, 0.9 and 0.6 give the levels 0.6 and
// 0.9; the first block lists rows 1 and 3, the second all three.
int printKmod(FILE *file, const NchwTreeExtremierung *g, int ec5)
{
    if (!file || !g)
        return 0;
    NchwKmodStufen stufen;
    if (Build_Kmod_Stufen(g, ec5, &stufen)) {
        for (size_t k = 1; k <= stufen.werte.size(); ++k) {
            char name[64];
            std::fprintf(file, " \316{\316R0xf00} \316b%s\316r\n",
                         Get_Kmod_Gruppe_Name(name, sizeof name, int(k), stufen.werte[k - 1]));
            // A block takes the rows of its own level and of the levels below it: the shortest
            // action decides k_mod, so actions with a smaller k_mod may act together with it.
            for (size_t i = 0; i < stufen.stufe.size(); ++i)
                if (stufen.stufe[i] <= int(k)) {
                    const NchwFaktorzeile &z = g->zeilen[i];
                    row(file, z.nummer, z.psiLead, z.psiAcc, z.gammaSup, z.gammaInf);
                }
        }
    }
    std::fputs(ENDE, file);
    // The error indicator of a stream stays set once a write has failed, so this one test covers
    // the writes above it.
    return std::ferror(file) == 0;
}

void heading(FILE *file, const NchwTreeExtremierung *g, const char *flags)
{
    std::fputs("#SHOWTABLE\n", file);
    std::fputs(flags, file);
    std::fprintf(file, " \316H%d: %s\316r\n", g->nummer, g->name);
    std::fputs(" \n", file);
}

} // namespace

int Print_Kmod_Gruppen_DIN(FILE *file, const NchwTreeExtremierung *g)
{
    return printKmod(file, g, 0);
}

int Print_Kmod_Gruppen_EC5(FILE *file, const NchwTreeExtremierung *g)
{
    return printKmod(file, g, 1);
}

// Writes two tables. Part A shows the stored factors with the permanent actions set to zero, part
// B the same rows with psi raised by the creep share psi2 * k_def.
int Print_Durchbiegung_DIN(FILE *file, const NchwTreeExtremierung *g, int checkNummer)
{
    if (!file || !g)
        return 0;
    const double kdef = Nachweis_Global_Settings().kdef;
    heading(file, g, "0 1 3\n");
    std::fprintf(file,
                 " \316HA:\316r Extremalbildungsvorschrift zum Nachweis %d, \316HTeilnachweis "
                 "A:\316r  w\316TQ,inst\316r \363 w\316TA,zul\316r\n",
                 checkNummer);
    std::fputs(" mit w\316TQ,inst\316r = Durchbiegungen aus \316_ver\204nderlichen\316r "
               "Einwirkungen \316_ohne\316r Kriecheinfluss\n",
               file);
    columns(file, g, "1 0 -1 -1 2\n", "6.0 18.5\n", "\n");
    for (int i = 0; i < rowsOf(g); ++i) {
        const NchwFaktorzeile &z = g->zeilen[i];
        const NchwEinwirkung *e = Get_Extr_Zeile_Einwirkung(g->basis, z.nummer);
        // Part A covers the deflection from variable actions, so a permanent action stays in the
        // table as a row of zeros. A row whose action is not found keeps its stored factors.
        if (e && e->kind == 1)
            row(file, z.nummer, 0.0, 0.0, 0.0, 0.0);
        else
            row(file, z.nummer, z.psiLead, z.psiAcc, z.gammaSup, z.gammaInf);
    }
    std::fputs(ENDE, file);

    std::fputs("#SHOWTABLE\n", file);
    std::fputs("0 0 4\n", file);
    std::fprintf(file,
                 " \316HB:\316r Extremalbildungsvorschrift zum Nachweis %d, \316HTeilnachweis "
                 "B:\316r  w\316Tfin\316r - w\316TG,inst\316r \363 w\316TB,zul\316r\n",
                 checkNummer);
    std::fprintf(file,
                 " Erl\204uterung: Die zeitabh\204ngigen Verformungen (Kriecheinfluss) in "
                 "w\316Tfin\316r werden mit dem Verformungsbeiwert k\316Tdef\316r = %.2f "
                 "ber\201cksichtigt.\n",
                 kdef);
    std::fputs(" Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) "
               "ergeben sich hierdurch modifizierte Kombinationsbeiwerte:\n",
               file);
    std::fputs(" f\201r st\204ndige Einwirkungen: \270\316Tdom\316r = \270\316Tsub\316r = "
               "k\316Tdef\316r;   f\201r ver\204nderlich Einwirkungen: \270\316Tdom\316r = 1 + "
               "\270\316T2\316r k\316Tdef\316r  und  \270\316Tsub\316r = \270\316T0\316r + "
               "\270\316T2\316r k\316Tdef\316r\n",
               file);
    columns(file, g, "1 0 -1 -1 3\n", "6.0 18.5 31.5\n", "    \270\316T2\316r\n");
    for (int i = 0; i < rowsOf(g); ++i) {
        const NchwFaktorzeile &z = g->zeilen[i];
        const NchwEinwirkung *e = Get_Extr_Zeile_Einwirkung(g->basis, z.nummer);
        const double psi2 = Get_Einwirkung_Psi2_DIN(e);  // 1.0 without action
        const double c = psi2 * kdef;
        // For a permanent action the creep share c replaces psi, since w_G,inst is subtracted in
        // this part; otherwise c is added. Example with k_def 0.8, psi2 0.3, psiLead 1.0 and
        // psiAcc 0.7: c is 0.24 and the row shows 1.24 and 0.94.
        if (e && e->kind == 1)
            std::fprintf(file, "%4d   %5.2f %5.2f  %5.2f %5.2f    -\n", z.nummer, c, c,
                         z.gammaSup, z.gammaInf);
        else
            std::fprintf(file, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", z.nummer,
                         z.psiLead + c, z.psiAcc + c, z.gammaSup, z.gammaInf, psi2);
    }
    std::fputs(ENDE, file);
    return std::ferror(file) == 0;
}

// Creep enters through the gamma factors here and psi stays as stored: with k_def 0.6 a gamma of
// 1.0 is printed as 1.60.
int Print_Endverformung_DIN(FILE *file, const NchwTreeExtremierung *g, int checkNummer)
{
    if (!file || !g)
        return 0;
    const double kdef = Nachweis_Global_Settings().kdef;
    heading(file, g, "0 1 4\n");
    std::fprintf(file,
                 " Extremalbildungsvorschrift zum Nachweis %d: w\316Tfin\316r \363 w\316Tzul\316r "
                 "mit w\316Tfin\316r = Durchbiegung unter Ber\201cksichtigung des "
                 "Kriecheinflusses.\n",
                 checkNummer);
    std::fputs(" Die zeitabh\204ngigen Verformungen (Kriecheinfluss) werden durch Multiplikation "
               "der Teilsicherheitsfaktoren mit (1 + k\316Tdef\316r)\n",
               file);
    std::fprintf(file, " ber\201cksichtigt. (k\316Tdef\316r = %.2f)\n", kdef);
    columns(file, g, "1 0 -1 -1 2\n", "6.0 18.5\n", "\n");
    for (int i = 0; i < rowsOf(g); ++i) {
        const NchwFaktorzeile &z = g->zeilen[i];
        row(file, z.nummer, z.psiLead, z.psiAcc, z.gammaSup * (1.0 + kdef),
            z.gammaInf * (1.0 + kdef));
    }
    std::fputs(ENDE, file);
    return std::ferror(file) == 0;
}

// Prints up to three tables, one for each of the first three option values of the check that is
// not zero. With none of them set nothing is written and the answer is still 1.
int Print_Durchbiegung_EC5(FILE *file, const NchwTreeExtremierung *g, int checkNummer,
                           const NchwTreeNachweis *check)
{
    if (!file || !g || !check)
        return 0;
    static const char *const folge[3] = {"(erste Teilkombination)", "(zweite Teilkombination)",
                                         "(dritte Teilkombination)"};
    const double kdef = Ec5_Kdef();
    // Counts the tables printed, not the parts: when w_inst is switched off, w_fin comes first and
    // is called "(erste Teilkombination)". Three parts at most keep the index inside folge.
    int p = 0;
    auto partHeading = [&] {
        std::fputs("#SHOWTABLE\n", file);
        std::fputs("0 1 2\n", file);
        std::fprintf(file, " \316H%d: %s\316r %s\n", g->nummer, g->name, folge[p++]);
        std::fputs(" \n", file);
    };
    // Rows with the psi2 column (w_fin, and w_net,fin in its characteristic form).
    auto psi2Rows = [&](bool netto) {
        // The third column position makes room for psi2, which is already contained in the printed
        // psi values and is shown so that they can be followed.
        columns(file, g, "1 0 -1 -1 3\n", "6.0 18.5 31.0\n", "   (\270\316T2\316r)\n");
        for (int i = 0; i < rowsOf(g); ++i) {
            double psi2 = 0.0;
            const NchwFaktorzeile z = netto ? Ec5_Wnetfin_Zeile(g, i, kdef, &psi2)
                                            : Ec5_Wfin_Zeile(g, i, kdef, &psi2);
            std::fprintf(file, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", z.nummer, z.psiLead,
                         z.psiAcc, z.gammaSup, z.gammaInf, psi2);
        }
    };
    if (check->werte[0]) {
        partHeading();
        std::fprintf(file,
                     " Extremalbildungsvorschrift zum Nachweis %d, \316HTeilnachweis: "
                     "w\316Tinst\316r",
                     checkNummer);
        std::fputs(" (Durchbiegungen auf charakteristischem Niveau ohne Kriecheinfluss)\n", file);
        columns(file, g, "1 0 -1 -1 2\n", "6.0 18.5\n", "\n");
        // w_inst has no creep share, so the stored factors are printed unchanged.
        for (int i = 0; i < rowsOf(g); ++i) {
            const NchwFaktorzeile &z = g->zeilen[i];
            row(file, z.nummer, z.psiLead, z.psiAcc, z.gammaSup, z.gammaInf);
        }
        std::fputs(ENDE, file);
    }
    if (check->werte[1]) {
        partHeading();
        std::fprintf(file,
                     " Extremalbildungsvorschrift zum Nachweis %d, \316HTeilnachweis: "
                     "w\316Tfin\316r (= w\316Tinst\316r + w\316Tcreep\316r = w\316Tinst\316r mit "
                     "Kriecheinfluss); k\316Tdef\316r = %.2f\n",
                     checkNummer, kdef);
        psi2Rows(false);
        std::fputs(ENDE, file);
    }
    if (check->werte[2]) {
        partHeading();
        // The annex decides the form of w_net,fin: 1 gives the characteristic combination with its
        // psi2 column, another value the quasi-permanent one with four factors. Ec5_Wnetfin_Zeile
        // supplies the rows in both cases, so only heading and layout differ.
        if (getEc5Nad()->wNetFinCombination == 1) {
            std::fprintf(file,
                         " Extremalbildungsvorschrift zum Nachweis %d, \316HTeilnachweis: "
                         "w\316Tnet,fin\316r (charakteristische Netto-Enddurchbiegung); "
                         "k\316Tdef\316r = %.2f\n",
                         checkNummer, kdef);
            psi2Rows(true);
        } else {
            std::fprintf(file,
                         " Extremalbildungsvorschrift zum Nachweis %d, \316HTeilnachweis: "
                         "w\316Tnet,fin\316r (quasist\204ndige Netto-Enddurchbiegung); "
                         "k\316Tdef\316r = %.2f\n",
                         checkNummer, kdef);
            columns(file, g, "1 0 -1 -1 2\n", "6.0 18.5\n", "\n");
            for (int i = 0; i < rowsOf(g); ++i) {
                double psi2 = 0.0;
                const NchwFaktorzeile z = Ec5_Wnetfin_Zeile(g, i, kdef, &psi2);
                row(file, z.nummer, z.psiLead, z.psiAcc, z.gammaSup, z.gammaInf);
            }
        }
        std::fputs(ENDE, file);
    }
    return std::ferror(file) == 0;
}
