// Load collectives in the print list and the calculation input; see nchwlkomdruck.h.
#include "nachweise/nchwlkomdruck.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwholz.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwudef.h"

#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Extra columns of a check type in the load-collective table.
enum Spalten { KEINE, BS, BS_KMOD_DIN, BS_KMOD_EC5 };

// The result steers four things at once: the BS caption line, the column count at which the table
// turns into blocks, the heading and the tail of each line. A type that matches no test here gets
// KEINE and is printed with factors alone.
Spalten spaltenOf(int typ)
{
    if (Nchw_Typ_In(typ, {31, 39}))
        return BS;
    if (Nchw_Typ_In(typ, {121, 125}))
        return BS_KMOD_DIN;
    if (Nchw_Typ_In(typ, {221, 225}))
        return BS_KMOD_EC5;
    return KEINE;
}

// The factor of a cell as the check run takes it: psi * gamma, in the deflection check of
// EN 1995 (type 222) that of the part w_fin.
double faktorOf(int typ, const NchwTreeLastkollektivZeile &z, double kdef)
{
    // The two psi values are mere output parameters of the call and are dropped here. kdef matters
    // for type 222 alone; for other types the stored product is returned and kdef may be 0.
    double psiFin = 0.0, psi2 = 0.0;
    return typ == 222 ? Ec5_Wfin_Lkom_Faktor(z, kdef, &psiFin, &psi2) : z.produkt;
}

// Imperfections are looked up under their negated number, so load case 3 and imperfection 3 stay
// apart. The first match wins. The pointer leads into the collective's own rows and ends with
// them; nullptr means that the load case does not take part.
const NchwTreeLastkollektivZeile *rowOf(const NchwTreeLastkollektiv *k, int nummer)
{
    for (int i = 0; k->zeilen && i < k->zeilenCount; ++i)
        if (k->zeilen[i].nummer == nummer)
            return &k->zeilen[i];
    return nullptr;
}

// A five-character cell: the factor "%5.2f" cut to five characters, or "  -  ".
std::string cell(const NchwTreeLastkollektiv *k, int nummer, int typ, double kdef)
{
    const NchwTreeLastkollektivZeile *z = rowOf(k, nummer);
    if (!z)
        return "  -  ";
    char text[64];
    // The width 5 in the format is a minimum, so larger numbers come out longer: 1.35 gives "
    // 1.35", but -10.25 gives six characters and is cut to "-10.2". Without the cut the columns to
    // the right would shift.
    std::snprintf(text, sizeof text, "%5.2f", faktorOf(typ, *z, kdef));
    return std::string(text, std::min<size_t>(5, std::strlen(text)));
}

// Anything but BS_KMOD_DIN is answered with the EN 1995 value, so callers must test for one of the
// two kmod variants first. The same holds for kmodOf.
double gammaMOf(Spalten s, const NchwTreeLastkollektiv *k)
{
    return s == BS_KMOD_DIN ? Get_Lkom_GammaM_DIN(k) : Get_Lkom_GammaM_EC5(k);
}

double kmodOf(Spalten s, const NchwTreeLastkollektiv *k)
{
    return s == BS_KMOD_DIN ? Get_Lkom_Kmod_DIN(k) : Get_Lkom_Kmod_EC5(k);
}

void captions(FILE *file, int checkNummer, const NchwTreeLkomRegel *rule, Spalten s, int typ,
              double kdef)
{
    std::fputs("#SHOWTABLE\n", file);
    // The third number is the count of caption lines that follow the title: one for the factor
    // line, one more for the BS legend, two more for type 222. A line added here or in
    // Print_Wfin_Lkom_Hinweis must be counted here too.
    std::fprintf(file, "0 1 %d\n", (s == KEINE ? 1 : 2) + (typ == 222 ? 2 : 0));
    if (rule)
        std::fprintf(file,
                     " \316HLastkollektive der Generierungsvorschrift %d zum Nachweis %d\316r\n",
                     rule->nummer, checkNummer);
    else
        std::fprintf(file, " \316HLastkollektive zum Nachweis %d\316r\n", checkNummer);
    std::fputs(" Faktorisierung der Lastf\204lle. Negative Lastfallnummern beziehen sich auf "
               "Imperfektionen\n",
               file);
    if (s != KEINE)
        std::fputs(" BS=Bemessungssituation, SV=st\204ndig und vor\201bergehend, "
                   "A=au\341ergew\224hnlich, E=Erdbeben\n",
                   file);
    if (typ == 222)
        Print_Wfin_Lkom_Hinweis(file, kdef);
}

} // namespace

void Print_Wfin_Lkom_Hinweis(FILE *file, double kdef)
{
    std::fprintf(file,
                 " Teilnachweis: w\316Tfin\316r (= w\316Tinst\316r + w\316Tcreep\316r); "
                 "k\316Tdef\316r = %.2f - so rechnet der Nachweis die Lastkollektive\n",
                 kdef);
    // Example with k_def = 0.60 and gamma = 1.00: a permanent load case gets 1.60; another one
    // with psi = 0.70 and psi2 = 0.30 gets 0.70 + 0.30 * 0.60 = 0.88.
    std::fputs(" Faktor = (1 + k\316Tdef\316r) * \300 f\201r st\204ndige, "
               "(\270 + \270\316T2\316r * k\316Tdef\316r) * \300 f\201r alle anderen "
               "Lastf\204lle\n",
               file);
}

int Get_Lkom_Flags(const NchwTreeLastkollektiv *k)
{
    // Both parts can be set together, giving 768, whereas Get_Lkom_Situation_Text names just the
    // accidental situation for such a collective.
    return (Lkom_Has_Sonderlast(k) ? 256 : 0) + (Lkom_Has_Erdbeben(k) ? 512 : 0);
}

const char *Get_Lkom_Situation_Text(const NchwTreeLastkollektiv *k)
{
    // The blank behind A and E keeps the text two characters wide like "SV", so that the kmod and
    // gamma columns after it stay in line.
    return Lkom_Has_Sonderlast(k) ? "A " : Lkom_Has_Erdbeben(k) ? "E " : "SV";
}

int Print_Lkom_Tabelle(NchwTreeNachweis *check, const NchwTreeLkomRegel *rule, FILE *file)
{
    if (!check || !file)
        return 0;
    const int typ = check->typ ? check->typ->nachweistyp : 0;
    // Bit 2 of rechenmodus decides whether imperfections take part in the check type; without it
    // they get no columns even if some are defined.
    const bool nonlinear = check->typ && (check->typ->rechenmodus & 2);
    const int nL = Count_Nchw_Lastfaelle(), nI = Count_Nchw_Imperfektionen();
    const bool imp = nonlinear && nI > 0;
    const int n = nL + (imp ? nI : 0);
    const Spalten s = spaltenOf(typ);
    // The extra columns use up line width, so the switch to blocks comes earlier with them. With
    // 25 factor columns a type without extras still gets the table, a BS type already gets blocks;
    // the kmod types change over at 23.
    const bool bloecke = s == BS ? n >= 25 : s == KEINE ? n > 25 : n > 22;
    const double kdef = typ == 222 ? Ec5_Kdef() : 0.0;
    captions(file, check->nummer, rule, s, typ, kdef);
    if (bloecke) {
        std::fputs("1 0 -1 -1 3\n", file);
        std::fputs("0.0 4.0 10.0\n", file);
        std::fputs("  LF  Fakt.\n", file);
        for (const NchwTreeLastkollektiv *k = check->firstLkom; k; k = k->next) {
            std::fputs(" \316{\316R0xf00} \316b", file);
            std::fprintf(file, "LK %d:", k->nummer);
            if (s != KEINE)
                std::fprintf(file, " (%s)", Get_Lkom_Situation_Text(k));
            std::fputs("\316r\n", file);
            if (s == BS_KMOD_DIN || s == BS_KMOD_EC5)
                std::fprintf(file, " \316{\316R0xf00} kmod=%.2f\316r\n", kmodOf(s, k));
            // A block lists just the rows the collective holds, so there is no "  -  " here and
            // the factors are not cut to five characters.
            for (int i = 0; k->zeilen && i < k->zeilenCount; ++i)
                std::fprintf(file, " %3d %5.2f\n", k->zeilen[i].nummer,
                             faktorOf(typ, k->zeilen[i], kdef));
        }
    } else {
        // The last number tells how many column positions the next line holds: two, or three when
        // imperfections get their own section.
        std::fprintf(file, "1 0 -1 -1 %d", imp ? 3 : 2);
        if (n > 17)
            std::fputs(" 0 0 0 0 0 0 0 2", file);
        std::fputs("\n", file);
        // The positions follow from the text widths: 7 characters for the number, 5 per cell, 1
        // blank before the imperfections. Four load cases and two imperfections give 5 * 4 + 6.7 =
        // 26.7 and 5 * 6 + 8 = 38.0. A changed cell width must be carried over to these formulas.
        std::fprintf(file, "6.0 %.1f", 5.0 * nL + 6.7);
        if (imp)
            std::fprintf(file, " %.1f", 5.0 * n + 8.0);
        std::fputs("\n", file);
        std::fputs("  LK  ", file);
        // The "%4d " is five characters wide like a cell, so heading and factors keep the same
        // pitch.
        for (int i = 0; i < nL; ++i)
            std::fprintf(file, "%4d ", Get_Nchw_Lastfall(i)->nummer);
        if (imp) {
            std::fputs(" ", file);
            for (int i = 0; i < nI; ++i)
                std::fprintf(file, "%4d ", -Get_Nchw_Imperfektion(i)->nummer);
        }
        if (s == BS)
            std::fputs("   BS", file);
        else if (s != KEINE)
            std::fputs("   BS  k\316\\mod\316r  \300\316\\M\316r", file);
        std::fputs("\n", file);
        for (const NchwTreeLastkollektiv *k = check->firstLkom; k; k = k->next) {
            std::string line;
            char text[64];
            std::snprintf(text, sizeof text, "%5d  ", k->nummer);
            line += text;
            for (int i = 0; i < nL; ++i)
                line += cell(k, Get_Nchw_Lastfall(i)->nummer, typ, kdef);
            if (imp) {
                line += " ";
                for (int i = 0; i < nI; ++i)
                    line += cell(k, -Get_Nchw_Imperfektion(i)->nummer, typ, kdef);
            }
            if (s != KEINE) {
                line += "  ";
                line += Get_Lkom_Situation_Text(k);
            }
            if (s == BS_KMOD_DIN || s == BS_KMOD_EC5) {
                std::snprintf(text, sizeof text, "  %.2f %.2f", kmodOf(s, k), gammaMOf(s, k));
                line += text;
            }
            line += "\n";
            std::fputs(line.c_str(), file);
        }
    }
    std::fputs("#END_OF_TEXT\n\n", file);
    return 1;
}

NchwTreeNachweis *Generate_Regel_Lkoms(NchwTreeNachweis *check, NchwTreeLkomRegel *rule)
{
    // The order counts: the rule's settings come first, then the factor tables are set up, then
    // the rule's own factors are put into them, and the generation is initialised right before the
    // run. Restoring earlier would leave the factors to the table setup.
    Apply_Lkom_Regel(rule);
    Init_Lkom_Faktor_Tabellen();
    Restore_Lkom_Regel_Faktoren(rule);
    Init_Lkom_Generation();
    Do_Generate_Lkoms();
    // The container is shared by all generations, so its collectives must be used before the next
    // Init_Lkom_Generation. Write_Regel_Lkoms resets it once it is done.
    NchwTreeNachweis *container = Get_Lkom_Generation_Container();
    container->nummer = check ? check->nummer : 0;
    return container;
}

int Write_Lkom_Eintrag(FILE *file, NchwTreeNachweis *check, NchwTreeLastkollektiv *k, int flags)
{
    if (!file || !k)
        return 0;
    const int typ = check && check->typ ? check->typ->nachweistyp : 0;
    if (Nchw_Typ_In(typ, {121, 125}))
        return Write_Lastkollektive_DIN(file, check, k, flags);
    if (Nchw_Typ_In(typ, {221, 225}))
        return Write_Lastkollektive_EC5(file, check, k, flags);
    if (typ == 224)
        return Write_Brand_Lastkollektive_EC5(file, check, k, flags);
    // The format pads the name to 30 characters but does not shorten a longer one. The row count
    // must agree with the lines Write_Lkom_Zeilen adds below.
    std::fprintf(file, "    %d %d %d '%-30s' /\n", k->nummer, flags, k->zeilenCount, k->name);
    Write_Lkom_Zeilen(file, k);
    // The error mark of a stream stays set, so an earlier failed write on the same file also makes
    // this 0.
    return std::ferror(file) == 0;
}

int Write_Regel_Lkoms(NchwTreeNachweis *check, NchwTreeLkomRegel *rule, FILE *file)
{
    if (!check || !rule || !file || rule->generiert <= 0)
        return 0;
    NchwTreeNachweis *container = Generate_Regel_Lkoms(check, rule);
    int n = 0;
    // The collectives are counted beforehand because their number stands in front of the entries.
    for (const NchwTreeLastkollektiv *k = container->firstLkom; k; k = k->next)
        ++n;
    int maximum = 0;
    Get_Lkom_Generation_Limits(nullptr, &maximum, nullptr, nullptr);
    // After this branch the negative count makes later calls return at the first test, without
    // another run. With a limit of 500 and 501 generated collectives the rule stores -501.
    if (N_GENERATED_LKOMS_EXIST > maximum) {
        // The generation stopped at its limit: the rule is marked, nothing is announced.
        rule->generiert = -N_GENERATED_LKOMS_EXIST;
        Init_Lkom_Generation();
        return 0;
    }
    rule->generiert = n;
    std::fprintf(file, " %d /\n", n);
    bool ok = true;
    for (NchwTreeLastkollektiv *k = container->firstLkom; k && ok; k = k->next)
        ok = Write_Lkom_Eintrag(file, check, k, Get_Lkom_Flags(k)) != 0;
    // The reset has to wait until the last entry is written, since k points into the container; it
    // also happens after a failed entry.
    Init_Lkom_Generation();
    if (!ok || std::ferror(file))
        return -1;
    return n;
}

int Write_Regel_Kopf(FILE *file, NchwTreeNachweis *check, NchwTreeLkomRegel *rule, int value)
{
    if (!file || !rule)
        return 0;
    // The constant 0 stands where Write_Extremierung_Eintrag puts its row count. The head line is
    // written even if no collectives follow; the result is that of Write_Regel_Lkoms, so -1
    // reports a file error.
    std::fprintf(file, "    %d %d %d '%s' /\n", rule->nummer, value, 0, rule->name);
    return Write_Regel_Lkoms(check, rule, file);
}

int Write_Extremierung_Eintrag(FILE *file, NchwTreeNachweis *check, NchwTreeExtremierung *e,
                               int value)
{
    if (!file || !e)
        return 0;
    // A missing check or type counts as 0 and takes the general form below. The split differs from
    // Write_Lkom_Eintrag: 122, 123 and 222 have writers of their own here.
    switch (check && check->typ ? check->typ->nachweistyp : 0) {
    case 121:
        return Write_Kmod_Kombinationen_DIN(file, check, e, value);
    case 122:
        return Write_Durchbiegung_DIN(file, check, e, value);
    case 123:
        return Write_Endverformung_DIN(file, check, e, value);
    case 221:
        return Write_Kmod_Kombinationen_EC5(file, check, e, value);
    case 222:
        return Write_Durchbiegung_EC5(file, check, e, value);
    case 224:
        return Write_Brand_EC5(file, check, e, value);
    default:
        break;
    }
    std::fprintf(file, "    %d %d %d '%s' /\n", e->nummer, value, e->zeilenCount, e->name);
    Write_Extremierung_Zeilen(file, e);
    return std::ferror(file) == 0;
}

int Print_Generated_Lkoms_Zeilenweise(FILE *file)
{
    const NchwTreeLastkollektiv *shown = Nchw_Page_State().lkom;
    if (!file || !shown || !shown->owner)
        return 0;
    const int nL = Count_Nchw_Lastfaelle(), nI = Count_Nchw_Imperfektionen();
    // With fewer than five load cases the blanks fill their section up to 24 characters, so that
    // the caption above it has room: two load cases take 10 characters and get 14 blanks. From
    // five on, one blank separates the sections.
    const std::string fill(nL < 5 ? std::max(1, 24 - 5 * nL) : 1, ' ');
    std::fputs("#SHOWTABLE\n", file);
    std::fputs("0 1 0\n", file);
    std::fputs(" generierte Lastkollektive (zeilenweise)\n", file);
    std::fputs("2 0 -1 -1 2\n", file);
    std::fprintf(file, "6.0 %f\n", nL < 5 ? 30.0 : 5.0 * nL + 7.0);
    std::fputs(" Last-  Faktoren der Lastf\204lle  ", file);
    if (nI > 0) {
        if (nL >= 5)
            std::fputs(std::string(std::max(0, 5 * nL - 23), ' ').c_str(), file);
        std::fputs("Imperfekt.\n", file);
    } else {
        std::fputs("\n", file);
    }
    std::fputs(" koll.", file);
    for (int i = 0; i < nL; ++i)
        std::fprintf(file, "%5d", Get_Nchw_Lastfall(i)->nummer);
    std::fputs(fill.c_str(), file);
    for (int i = 0; i < nI; ++i)
        std::fprintf(file, "%5d", Get_Nchw_Imperfektion(i)->nummer);
    std::fputs("\n", file);
    int lauf = 0;
    for (const NchwTreeLastkollektiv *k = shown->owner->firstLkom; k; k = k->next) {
        // The lines carry a running number from 1, not the collective's own number.
        std::fprintf(file, "%5d  ", ++lauf);
        auto cellOf = [&](int nummer) {
            const NchwTreeLastkollektivZeile *z = rowOf(k, nummer);
            // The plain product is printed here, also for type 222, where Print_Lkom_Tabelle shows
            // the w_fin factor.
            if (z)
                std::fprintf(file, " %.2f", z->produkt);
            else
                std::fputs("  -  ", file);
        };
        for (int i = 0; i < nL; ++i)
            cellOf(Get_Nchw_Lastfall(i)->nummer);
        std::fputs(fill.c_str(), file);
        for (int i = 0; i < nI; ++i)
            cellOf(-Get_Nchw_Imperfektion(i)->nummer);
        std::fputs("\n", file);
    }
    std::fputs("#END_OF_TEXT\n\n", file);
    return std::ferror(file) == 0;
}
