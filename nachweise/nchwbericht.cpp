// The print-list report of the check settings; see nchwbericht.h. Texts are code page 850 with
// the print list's letters (0xB8 psi, 0xC0 gamma) and its markup byte 0xCE.
#include "nachweise/nchwbericht.h"

#include "nachweise/nchwcalc.h"
#include "nachweise/nchweinst.h"
#include "nachweise/nchwextr.h"
#include "nachweise/nchwholz.h"
#include "nachweise/nchwhooks.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwlkomdruck.h"
#include "nachweise/nchwtree.h"
#include "nachweise/nchwudef.h"

#include "kvtlib/kvttext.h"
#include "mutools/usercomment.h"
#include "nad/nadec0.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "platform/orvogrft/pvllayout.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Writes the settings of all switched-on checks as text blocks for the print list, each opened by
// a keyword line such as #SHOWTABLE. Print_Nachweise_Settings prints the legend and the notes on
// the rules once, then nachweis handles one check after another: title, remarks, options,
// extremizations, load collectives, generation rules and objects. The static switches choose these
// parts and stay as set until the next call of their setters, so callers set them before printing.
// Write errors are not tested line by line but once at the end through the file's error state.
int schalterOptionen = 1, schalterRegeln = 1, schalterObjekte = 1, schalterTabellen = 1;
int schalterBookmarks = 0;
// Holds 43 characters and the terminator; Set_Nachweis_Print_Bookmarks cuts longer prefixes.
char bookmarkPrefix[44] = "";

const char ENDE[] = "#END_OF_TEXT\n\n";
// Column heads for the rows of four factors in extremierung. The special characters are octal
// escapes, which end after three digits; a hex escape would also swallow following letters such as
// the "be" in "\232berlagerungsregel".
const char KOPF4[] =
    "  \270\316Tdom\316r  \270\316Tsub\316r   \300\316Tsup\316r  \300\316Tinf\316r";

// All bookmarks except the title bookmark of a check pass through here, so callers need not test
// the switch.
void bookmark(FILE *file, int kind, const char *text)
{
    if (schalterBookmarks)
        PVL_setBookmark(file, kind, text);
}

std::string trimmed(const char *text)
{
    char buffer[NCHW_NAME_LEN + 1];
    Copy_String_Trim_Pad(text, buffer, sizeof buffer, TRIM_LEADING | TRIM_TRAILING);
    return buffer;
}

// Works for any node type with a next pointer; an empty list gives 0.
template <typename T> int countList(const T *first)
{
    int n = 0;
    for (const T *p = first; p; p = p->next)
        ++n;
    return n;
}

// Legend for the factor columns of the later tables, written once per report. The runs of blanks
// inside the texts keep its columns aligned.
void erlaeuterung(FILE *file)
{
    std::fputs("\n#SHOWTABLE\n", file);
    std::fputs(" 0 1 0\n", file);
    std::fputs(" Bei Anwendung der \232berlagerungsregeln nach Eurocode bedeuten:\n", file);
    std::fputs(" 0 0 -1 -1 0\n", file);
    std::fputs("  \270\316H\316Tdom\316r   Kombinationsbeiwert f\201r eine  f\201hrende       "
               "Verkehrslasteinwirkung    (Leiteinwirkung)\n",
               file);
    std::fputs("  \270\316H\316Tsub\316r   Kombinationsbeiwert f\201r eine  nichtf\201hrende  "
               "Verkehrslasteinwirkung    (Begleiteinwirkung)\n",
               file);
    std::fputs("  \300\316H\316Tsup\316r   Teilsicherheitsbeiwert f\201r    ung\201nstig      "
               "wirkende Laststellungen\n",
               file);
    std::fputs("  \300\316H\316Tinf\316r   Teilsicherheitsbeiwert f\201r    g\201nstig        "
               "wirkende Laststellungen\n",
               file);
    std::fputs(ENDE, file);
}

void anhang(FILE *file)
{
    const char *name = currentNadName();
    std::fputs("\n#SHOWTABLE\n", file);
    const bool mitName = name && *name;
    // The number must match the lines written below: two fixed lines, plus a blank line, the
    // introduction and one of two closing sentences when an annex name is known, which makes five.
    std::fprintf(file, " 0 %d 0\n", mitName ? 5 : 2);
    std::fputs("  \232berlagerungsregeln Br\201ckenbau und DIN 1055-100 verhalten sich wie "
               "Eurocode.\n",
               file);
    std::fputs("  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften "
               "unber\201cksichtigt\n",
               file);
    if (mitName) {
        std::fputs("  \n", file);
        std::fputs("  Werden nachfolgend Nachweise nach Eurocode aufgef\201hrt, so gilt:\n", file);
        // The label names a user annex "<name> (benutzerdefiniert)".
        if (std::strcmp(name, "EC-Standardparameter") == 0)
            std::fputs("  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug "
                       "ber\201cksichtigt.\n",
                       file);
        else
            std::fprintf(file, "  Der nationale Anhang \"%s\" wird ber\201cksichtigt.\n",
                         currentNadLabel());
    }
    std::fputs(" 0 0 0 0 0\n", file);
}

// The superposition rule by its bit (extremizations, load collectives).
const char *regelText(int bit)
{
    // Expects exactly one bit. Zero or a mix such as 3 gives the question marks.
    switch (bit) {
    case 1: return "DIN1055-100";
    case 2: return "Eurocode";
    case 4: return "DIN 18800";
    case 8: return "charakteristisch";
    case 16: return "DIN 1072";
    case 32: return "Br\201ckenbau";
    default: return "?????????";
    }
}

// Design situation: 1 accidental, 2 earthquake, 0 persistent and transient.
const char *SITUATION_TEXT[3] = {"", " (au\341ergew\224hnliche Bemessungssituation)",
                                 " (Erdbeben-Bemessungssituation)"};

// gamma_C and gamma_S of a design situation (check type 31, and 33 with situation 3).
void betonStahl(FILE *file, int s)
{
    const double *p = Nachweis_Para_Doubles();
    // Para doubles: persistent, accidental, type 33, earthquake.
    const int paar = s == 1 ? 1 : s == 2 ? 3 : 0;
    std::fprintf(file,
                 " Materialsicherheitsbeiwerte: \300\316\\C\316r = %.2f, \300\316\\S\316r = "
                 "%.2f%s\n",
                 p[2 * paar], p[2 * paar + 1], SITUATION_TEXT[s]);
}

// Draws the options as a graphic with one row per option. The height stands in the head of the
// graphic, so a first pass adds it up before a second pass draws.
void optionen(FILE *file, const NchwTreeNachweis *c)
{
    const NchwTypDef *t = c->typ;
    const int n = std::min(t->optionCount, int(NCHW_MAX_OPTIONEN));
    std::fputs("#SETFLAGS\n", file);
    std::fputs("0\n", file);
    double h = 0.25;
    // A row takes 0.45, and a yStep of 19 adds one more row of space. Three options with yStep 0,
    // 19 and 0 give 0.25 + 3 * 0.45 + 0.45 = 2.05.
    for (int i = 0; i < n; ++i)
        h += 0.45 + t->options[i].yStep * 0.45 / 19.0;
    bookmark(file, 0, "Nachweisoptionen");
    std::fputs("#SHOWGRAFIC\n", file);
    std::fputs(" 0 1 0\n", file);
    std::fprintf(file, " \316H\316_Nachweisoptionen zum Nachweis %d:\316r\n", c->nummer);
    std::fputs(" 0 0 0\n", file);
    std::fputs(" -1\n", file);
    std::fprintf(file, " 0 16.3 %f 0\n", h);
    std::fputs(" 7 4\n", file);
    double y = 0.5;
    for (int i = 0; i < n; ++i) {
        const NchwOption &o = t->options[i];
        Print_Nachweis_Option_Extra(file, t->nachweistyp, c->werte[i], t->options, i, 0);
        const double x0 = o.xIndent / 30.0;
        // Must advance by the same amounts as the sum for h. In the example with 0, 19 and 0 the
        // rows lie at 0.50, 1.40 and 1.85, so the last one ends up 0.2 above the height.
        y += o.yStep * 0.45 / 19.0;
        bool box = false, an = false;
        if (o.kind == NCHW_OPTION_CHECKBOX) {
            box = true;
            // Any value other than 0 counts as ticked.
            an = c->werte[i] != 0;
        } else if (o.kind == NCHW_OPTION_RADIO) {
            int j = 0;  // the first option of the radio group holds the value
            while (j < i && !(t->options[j].kind == NCHW_OPTION_RADIO
                              && t->options[j].group == o.group))
                ++j;
            box = true;
            // With options 4, 5 and 6 in one group, values 0, 1 and 2, and werte[4] = 1, the
            // search stops at j = 4 for all three and only option 5 gets the filled box.
            an = c->werte[j] == o.value;
        }
        if (box) {
            std::fprintf(file, "34 %f %f %s\n", x0 + 0.1, y, an ? "Okay_Box" : "Empty_Box");
            std::fprintf(file, "2 %f %f \256%s\257\n", x0 + 0.7, y - 0.1, o.text);
        } else if (o.kind == NCHW_OPTION_TEXT) {
            std::fprintf(file, "2 %f %f \256%s\257\n", x0 + 0.1, y - 0.1, o.text);
        }
        // Options of other kinds get no box or text here but still take up their row, as the
        // height assumes.
        y += 0.45;
    }
    std::fputs("0\n", file);
}

// Prints one extremization rule: title, rule, material factors where the check type has them, and
// the factor rows. Types 122, 123 and 222 leave at the top before anything is written, so their
// own functions print the whole block.
void extremierung(FILE *file, NchwTreeNachweis *c, const NchwTreeExtremierung *e)
{
    const int typ = c->typ->nachweistyp;
    if (typ == 122) {
        Print_Durchbiegung_DIN(file, e, c->nummer);
        return;
    }
    if (typ == 123) {
        Print_Endverformung_DIN(file, e, c->nummer);
        return;
    }
    if (typ == 222) {
        Print_Durchbiegung_EC5(file, e, c->nummer, c);
        return;
    }
    std::fputs("#SHOWTABLE\n", file);
    // The three numbers add up to the caption lines that follow. Title, blank line and rule line
    // make three, and types 31 and 121 add one material line. A further caption line needs a
    // higher count here.
    std::fprintf(file, "0 1 %d\n", typ == 31 || typ == 121 ? 3 : 2);
    std::fprintf(file, " \316H%d: %s\316r\n", e->nummer, e->name);
    std::fputs(" \n", file);
    std::fprintf(file, " Extremalbildungsvorschrift zum Nachweis %d\316r, ", c->nummer);
    std::fputs(e->typ == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ", file);
    std::fprintf(file, "\232berlagerungsregel: %s\n", regelText(e->regel));
    // If a rule contains both, the accidental situation wins over the earthquake.
    const int s = Find_Extr_Sonderlast(e) ? 1 : Find_Extr_Erdbeben(e) ? 2 : 0;
    if (typ == 31)
        betonStahl(file, s);
    if (typ == 121) {
        const double *gammaM = Nachweis_Global_Settings().gammaM;
        if (s == 0)
            std::fprintf(file,
                         " Materialsicherheitsbeiwert: \300\316\\M\316r = %.2f - Die "
                         "aufgef\201hrten Gruppen werden einzeln extremiert und mit dem "
                         "zugeordneten k\316\\mod\316r-Wert nachgewiesen.\n",
                         gammaM[0]);
        else
            std::fprintf(file,
                         " Materialsicherheitsbeiwert: \300\316\\M\316r = %.2f, kmod = %.2f%s\n",
                         s == 1 ? gammaM[2] : gammaM[1],
                         s == 1 ? Get_Extr_Sonderlast_Kmod() : Get_Extr_Erdbeben_Kmod(),
                         SITUATION_TEXT[s]);
    }
    std::fputs("1 0 -1 -1 2\n", file);
    std::fputs("6.0 18.5\n", file);
    // With basis 1 the rows carry load case numbers, otherwise the numbers of Einwirkungen.
    std::fputs(e->basis == 1 ? "  LF  " : " Einw.", file);
    // Rule 8 has no psi columns. The head and the row format in the loop below must make the same
    // choice, or the numbers stand under the wrong titles.
    std::fputs(e->regel == 8 ? "   \300\316Tsup\316r  \300\316Tinf\316r" : KOPF4, file);
    std::fputs("\n", file);
    // In the ordinary situation these two types print their rows in kmod groups. The return skips
    // the closing ENDE, so ending the table is left to the called function.
    if (s == 0 && typ == 121) {
        Print_Kmod_Gruppen_DIN(file, e);
        return;
    }
    if (s == 0 && typ == 221) {
        Print_Kmod_Gruppen_EC5(file, e);
        return;
    }
    // zeilen may be null, in which case the table keeps its head and has no rows.
    for (int i = 0; e->zeilen && i < e->zeilenCount; ++i) {
        const NchwFaktorzeile &z = e->zeilen[i];
        if (e->regel == 8)
            std::fprintf(file, "%4d   %5.2f %5.2f\n", z.nummer, z.gammaSup, z.gammaInf);
        else
            std::fprintf(file, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", z.nummer, z.psiLead, z.psiAcc,
                         z.gammaSup, z.gammaInf);
    }
    std::fputs(ENDE, file);
}

// A load collective of the EN 1995 deflection check: the run takes it as the part w_fin, with
// the factors it takes shown beside the psi and gamma entered.
void wfinLastkollektiv(FILE *file, const NchwTreeLastkollektiv *k)
{
    // Read once, so the note and all rows use the same value.
    const double kdef = Ec5_Kdef();
    Print_Wfin_Lkom_Hinweis(file, kdef);
    std::fputs("1 0 -1 -1 1\n", file);
    std::fputs("6.0\n", file);
    std::fputs("  LF     \270     \300    \270\316T2\316r   \270\316Tfin\316r  "
               "\270\316Tfin\316r * \300 = Faktor\n",
               file);
    for (int i = 0; k->zeilen && i < k->zeilenCount; ++i) {
        const NchwTreeLastkollektivZeile &z = k->zeilen[i];
        double psiFin = 0.0, psi2 = 0.0;
        const double faktor = Ec5_Wfin_Lkom_Faktor(z, kdef, &psiFin, &psi2);
        // The dash text is five characters wide like the number format, which keeps the columns
        // aligned. It stays when the call reports a negative psi2, meaning there is none to show.
        char psi2Text[16] = "  -  ";
        if (psi2 >= 0.0)
            std::snprintf(psi2Text, sizeof psi2Text, "%5.2f", psi2);
        std::fprintf(file, "%4d   %5.2f %5.2f %s %5.2f  %5.2f\n", z.nummer, z.faktor1, z.faktor2,
                     psi2Text, psiFin, faktor);
    }
    std::fputs(ENDE, file);
}

// Prints one load collective with its rows. The last return matters for type 222, whose table has
// more columns and is written by wfinLastkollektiv after the common title lines.
void lastkollektiv(FILE *file, const NchwTreeNachweis *c, const NchwTreeLastkollektiv *k)
{
    const int typ = c->typ->nachweistyp;
    // caption lines below the title: the collective's line, the material line of 31, 121, 125
    // and 221, the two lines of the part w_fin of 222
    const int zeilen = Nchw_Typ_In(typ, {31, 121, 125, 221}) ? 2 : typ == 222 ? 3 : 1;
    std::fputs("#SHOWTABLE\n", file);
    std::fprintf(file, "0 1 %d\n", zeilen);
    std::fprintf(file, " \316H%d: %s\316r \n", k->nummer, k->name);
    std::fprintf(file,
                 " Lastkollektiv zum Nachweis %d   -  negative Lastfallnummern beziehen sich auf "
                 "Imperfektionen\n",
                 c->nummer);
    // As with extremizations, the accidental situation is tested first and wins.
    const int s = Lkom_Has_Sonderlast(k) ? 1 : Lkom_Has_Erdbeben(k) ? 2 : 0;
    if (typ == 31)
        betonStahl(file, s);
    if (typ == 121 || typ == 221) {
        // Both values depend on the collective itself, so they are fetched anew for each one, by
        // the DIN functions for type 121 and by the EC5 functions for type 221.
        const double gm = typ == 121 ? Get_Lkom_GammaM_DIN(k) : Get_Lkom_GammaM_EC5(k);
        const double kmod = typ == 121 ? Get_Lkom_Kmod_DIN(k) : Get_Lkom_Kmod_EC5(k);
        // The + 1 skips the leading blank of the situation text. Situation 0 has an empty text,
        // where that step would leave the string, so it gets its own wording.
        std::fprintf(file,
                     " Materialsicherheitsbeiwert: \300\316\\M\316r = %.2f %s;  kmod = %.2f\n", gm,
                     s == 0 ? "(st\204ndige und vor\201bergehende Bemessungssituation)"
                            : SITUATION_TEXT[s] + 1,
                     kmod);
    }
    if (typ == 222) {
        wfinLastkollektiv(file, k);
        return;
    }
    std::fputs("1 0 -1 -1 1\n", file);
    std::fputs("6.0\n", file);
    std::fputs("  LF  ", file);
    std::fputs(k->regel == 8 ? "    \300\n" : "   \270  *  \300 = Faktor\n", file);
    for (int i = 0; k->zeilen && i < k->zeilenCount; ++i) {
        const NchwTreeLastkollektivZeile &z = k->zeilen[i];
        // Rule 8 prints the stored product alone. The other rules show both factors and multiply
        // them here, so 0.70 and 1.50 give 1.05.
        if (k->regel == 8)
            std::fprintf(file, "%4d   %5.2f\n", z.nummer, z.produkt);
        else
            std::fprintf(file, "%4d   %5.2f %5.2f %5.2f\n", z.nummer, z.faktor1, z.faktor2,
                         z.faktor1 * z.faktor2);
    }
    std::fputs(ENDE, file);
}

// Prints a generation rule together with the load collectives it yields, which are generated just
// for this output.
void regel(FILE *file, NchwTreeNachweis *c, NchwTreeLkomRegel *r)
{
    // A generation rule stores an index from 0 to 5, while extremizations and collectives store a
    // bit. Index 1 becomes bit 2, "Eurocode"; an index outside the range becomes 0 and prints the
    // question marks.
    static const int BITS[6] = {1, 2, 4, 8, 16, 32};
    const int typ = c->typ->nachweistyp;
    std::fputs("#SHOWTABLE\n", file);
    std::fprintf(file, "0 1 %d\n", typ == 31 ? 3 : 2);
    std::fprintf(file, " \316H%d: %s\316r\n", r->nummer, r->name);
    std::fputs(" \n", file);
    std::fprintf(file, " Generierungsvorschrift zum Nachweis %d\316r, ", c->nummer);
    std::fputs(r->faktorQuelle == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ", file);
    std::fprintf(file, "\232berlagerungsregel: %s\n",
                 regelText(r->regel >= 0 && r->regel < 6 ? BITS[r->regel] : 0));
    if (typ == 31)
        betonStahl(file, 0);
    std::fputs("0 0 0 0 0\n\n", file);
    // The generated collectives go straight into the table, so the generation may only be reset
    // after the table has been printed.
    Print_Lkom_Tabelle(Generate_Regel_Lkoms(c, r), r, file);
    Init_Lkom_Generation();
}

// Passes each object of the check's selections to Print_Nchw_Objekt. typ is a parameter of its own
// because nachweis makes a second pass with the negated type for some checks.
void objekte(FILE *file, const NchwTreeNachweis *c, int typ)
{
    const NchwTypDef *t = c->typ;
    for (int k = 0; k < std::min(t->auswahlCount, 3); ++k) {
        const int klasse = t->auswahlKind[k];
        const int *numbers = nullptr;
        int n = 0;
        // Selection 0 means all objects of the class, 2 the check's own list. That list starts
        // with its count, so 3, 5, 7, 9 stands for the three objects 5, 7 and 9. Any other value
        // leaves n at 0.
        if (c->auswahl[k] == 0) {
            n = Get_Nchw_Objekte(klasse, &numbers);
        } else if (c->auswahl[k] == 2 && c->objekte[k]) {
            n = c->objekte[k][0];
            numbers = c->objekte[k] + 1;
        }
        for (int i = 0; i < n; ++i)
            Print_Nchw_Objekt(file, typ, c->nummer, c->werte, klasse, numbers[i]);
        // The number -1 marks the end of a class and is passed even when no object came before it.
        Print_Nchw_Objekt(file, typ, c->nummer, c->werte, klasse, -1);
    }
}

// Prints one check. The caller guarantees c->typ, which is used here and in the helpers without a
// test. laufend counts the printed checks across calls, but only while bookmarks are on.
void nachweis(FILE *file, NchwTreeNachweis *c, int *laufend)
{
    const NchwTypDef *t = c->typ;
    const int typ = t->nachweistyp;
    if (schalterBookmarks) {
        char titel[200];
        // With the prefix "A", check 5 as the second one printed gets "A2 Nachweis 5: " and its
        // name. The same text serves as bookmark and as title line.
        std::snprintf(titel, sizeof titel, "%s%d Nachweis %d: %s", bookmarkPrefix, ++*laufend,
                      c->nummer, c->name);
        PVL_reserveSpaceCM(file, 5.0);
        PVL_setBookmark(file, 16, titel);
        std::fputs("#SHOWTABLE\n", file);
        std::fputs(" 1 2 0\n", file);
        std::fprintf(file, " %s\n", titel);
    } else {
        std::fputs("#SHOWTABLE\n", file);
        std::fputs(" 1 2 0\n", file);
        std::fprintf(file, " Nachweis %d: %s\n", c->nummer, c->name);
    }
    std::fputs(" \n", file);
    std::fprintf(file, " \316H\316_%s:\316r %s\n", trimmed(t->name).c_str(), t->text);
    std::fputs(" 0 0 0 0 0\n", file);
    if (Nchw_Typ_In(typ, {121, 122, 123, 124, 125, 221, 222, 224, 225})) {
        std::fputs("#SHOWTABLE\n", file);
        std::fputs(" 0 1 0\n", file);
        // The stored class starts at 0, so a stored 0 prints as class 1.
        std::fprintf(file, " Das gesamte Bauwerk ist der Nutzungsklasse %d zugeordnet\n",
                     Nachweis_Global_Settings().nutzungsklasse + 1);
        std::fputs(" 0 0 0 0 0\n", file);
    }
    if (c->notes)
        Print_User_Comment(file, c->notes);
    const int mode = Get_Nachweis_Extremierung_Mode();
    // With mode 0 extremizations count as absent: they are not printed, and a check that has
    // nothing else gets the remark that it is not carried out.
    const int x = mode ? countList(c->firstExtr) : 0;
    const int nLkom = countList(c->firstLkom), nRegel = countList(c->firstRegel);
    if (x > 0 || nLkom > 0 || nRegel > 0) {
        if (typ == 33) {
            const double *p = Nachweis_Para_Doubles();
            std::fputs("#SHOWTABLE\n", file);
            std::fputs(" 0 1 0\n", file);
            std::fprintf(file,
                         " Materialsicherheitsbeiwerte: \300\316\\C\316r = %.2f, \300\316\\S\316r "
                         "= %.2f\n",
                         p[4], p[5]);
            std::fputs(" 0 0 0 0 0\n", file);
        }
    } else {
        std::fputs("#SHOWTEXT\n", file);
        std::fputs(" Bemerkung:\n", file);
        if (mode) {
            std::fputs(" der Nachweis wird nicht gef\201hrt, da ihm weder "
                       "Extremalbildungsvorschriften\n",
                       file);
            std::fputs(" noch Lastkollektive zugeordnet sind.\n", file);
        } else {
            std::fputs(" der Nachweis wird nicht gef\201hrt, da ihm keine Lastkollektive "
                       "zugeordnet sind.\n",
                       file);
        }
        std::fputs(ENDE, file);
    }
    if (schalterOptionen && t->optionCount > 0)
        optionen(file, c);
    if (schalterRegeln) {
        if (x > 0) {
            bookmark(file, 0, "Extremalbildungsvorschriften");
            int i = 0;
            for (NchwTreeExtremierung *e = c->firstExtr; e && i < x; e = e->next, ++i)
                extremierung(file, c, e);
        }
        // The table is tried only if it is switched on and there are collectives. If
        // Print_Lkom_Tabelle returns 0, the collectives are listed one by one instead.
        const bool tabelle =
            schalterTabellen && nLkom > 0 && Print_Lkom_Tabelle(c, nullptr, file) != 0;
        if (!tabelle && nLkom > 0) {
            bookmark(file, 0, "Lastkollektive");
            int i = 0;
            // Stops at the end of the list or at lkomCount, whichever comes first.
            for (NchwTreeLastkollektiv *k = c->firstLkom; k && i < c->lkomCount; k = k->next, ++i)
                lastkollektiv(file, c, k);
        }
        if (nRegel > 0) {
            bookmark(file, 0, "Generierungsvorschriften");
            int i = 0;
            for (NchwTreeLkomRegel *r = c->firstRegel; r && i < c->regelCount; r = r->next, ++i)
                regel(file, c, r);
        }
    }
    if (schalterObjekte && t->auswahlCount > 0) {
        bookmark(file, 0, "nachzuweisende Objekte");
        objekte(file, c, typ);
        if (Nchw_Typ_In(typ, {124, 224, 214}))
            objekte(file, c, -typ);
    }
    bookmark(file, 17, "");
}

} // namespace

// The table switch works only inside the rules part, so it has no effect when regeln is 0.
void Set_Nachweis_Print_Switches(int optionen, int regeln, int objekte, int tabellen)
{
    schalterOptionen = optionen;
    schalterRegeln = regeln;
    schalterObjekte = objekte;
    schalterTabellen = tabellen;
}

// Each pointer may be null if the caller doesn't need that value.
void Get_Nachweis_Print_Switches(int *optionen, int *regeln, int *objekte, int *tabellen)
{
    if (optionen)
        *optionen = schalterOptionen;
    if (regeln)
        *regeln = schalterRegeln;
    if (objekte)
        *objekte = schalterObjekte;
    if (tabellen)
        *tabellen = schalterTabellen;
}

// A null prefix is stored as an empty one.
void Set_Nachweis_Print_Bookmarks(int on, const char *prefix)
{
    schalterBookmarks = on;
    std::snprintf(bookmarkPrefix, sizeof bookmarkPrefix, "%s", prefix ? prefix : "");
}

void Print_Nchw_Objekt(FILE *, int, int, const int *, int, int)
{
}

// Returns 0 for a null file or a write error, otherwise 1, also when there is nothing to print and
// the file stays untouched.
int Print_Nachweise_Settings(FILE *file)
{
    if (!file)
        return 0;
    if (!First_Nchw_Nachweis())
        return 1;
    // The table switch is left out because it prints nothing without the rules.
    if (!schalterOptionen && !schalterRegeln && !schalterObjekte)
        return 1;
    // Must come before the output, so that factors read later are those set by the annex.
    Apply_NAD_Factors();
    bookmark(file, 0, "Erl\204uterungen");
    std::fputs("#SETFLAGS\n", file);
    std::fputs("80\n\n", file);
    erlaeuterung(file);
    anhang(file);
    int laufend = 0;
    // Only checks with flag bit 1 and a type are printed. If none qualifies, the report still
    // contains the legend and the notes.
    for (NchwTreeNachweis *c = First_Nchw_Nachweis(); c; c = c->next)
        if ((c->flags & 1) && c->typ)
            nachweis(file, c, &laufend);
    // The error state of a stream stays set, so this one test covers every earlier write,
    // including any made before this call.
    return std::ferror(file) == 0;
}
