// Rows of user-defined load collectives; see nchwudef.h.
#include "nachweise/nchwudef.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwwerte.h"
#include "nachweise/nchwzustand.h"

#include "kvtlib/kvtmem.h"
#include "nad/nadset.h"

namespace {

// Works out the factor rows (psi, gamma and their product) of a load collective from the load
// cases currently selected. Calc_Udef_Lkom_Zeilen looks at the selection, picks four factor tables
// by rule, limit state, combination type and variant, shows warnings, lets Build_Lkom_Zeilen fill
// the rows and then corrects some of them. Rules 16 and 32 take another path, which asks for the
// factors of each load case group with the option values of the check stored by
// Set_Udef_Lkom_Check, so that check has to be set beforehand. Results are newly allocated arrays
// handed to the caller, with the number of filled rows in count.
const char SRC[] = "nachweise/nchwudef";

NchwTreeNachweis *udefCheck = nullptr;
// Set only around the call of Build_Lkom_Zeilen and NULL otherwise, so the row builder can tell
// the calculation mode without a parameter for it.
const NchwTypDef *laufenderTyp = nullptr;  // the type of the running Calc_Udef_Lkom_Zeilen

typedef NchwTreeLastkollektivZeile Zeile;

// A count of 0 gives NULL just like a failed allocation, so callers cannot tell the two apart and
// treat both as no rows.
Zeile *allocRows(int n)
{
    return n > 0 ? static_cast<Zeile *>(KVTCalloc(SRC, __LINE__, "null", n, sizeof(Zeile)))
                 : nullptr;
}

// Counts selected load cases regardless of whether they have an action, so for Build_Lkom_Zeilen
// it is an upper bound and not the final row count.
int selectedLastfaelle()
{
    int n = 0;
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i)
        n += Get_Nchw_Lastfall(i)->selected != 0;
    return n;
}

// Tests bit 2 of rechenmodus: 1 gives false, 2 and 3 give true. With no running type it is true,
// so a direct call of Build_Lkom_Zeilen includes the selected imperfections.
bool nonlinear() { return !laufenderTyp || (laufenderTyp->rechenmodus & 2); }

// The four tables of a combination; all NULL when the combination has none.
struct Tafeln {
    const double *gammaUnf = nullptr, *gammaFav = nullptr, *psiLead = nullptr, *psiAcc = nullptr;
    // One pointer stands for all four, because tafeln() sets them together.
    bool valid() const { return gammaUnf != nullptr; }
};

// The order here is unfavourable before favourable, the reverse of the gamma parameters of
// Build_Lkom_Zeilen; all are plain double pointers, so the compiler does not catch a swap.
Tafeln tafeln(const double *gu, const double *gf, const double *pl, const double *pa)
{
    Tafeln t;
    t.gammaUnf = gu;
    t.gammaFav = gf;
    t.psiLead = pl;
    t.psiAcc = pa;
    return t;
}

// psi0*, psi1*, psi2* of DIN 1055-100 by the altitude setting.
const double *psiDin(int n)
{
    const bool snow = Get_Nachweis_Snow() == 1;
    if (n == 0)
        return snow ? DIN1045_psi_0snow : DIN1045_psi_0;
    if (n == 1)
        return snow ? DIN1045_psi_1snow : DIN1045_psi_1;
    return snow ? DIN1045_psi_2snow : DIN1045_psi_2;
}

// Picks the rule 1 tables. The tests run from special to general and the first match wins, so an
// accidental or seismic selection overrides the type. A limit state, variant or combination type
// without tables gives an empty result, which makes Calc_Udef_Lkom_Zeilen return NULL.
Tafeln din1055(const NchwTypDef *typ, int grenz, int kombi, int variante, bool accidental,
               bool seismic)
{
    const int t = typ->nachweistyp;
    if (grenz == 1) {
        const double *spezSup[3] = {DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_sup1_linear_spe1,
                                    DIN1045_gamma_sup1_linear_spe2};
        const double *spezInf[3] = {DIN1045_gamma_inf1_linear_spec, DIN1045_gamma_inf1_linear_spe1,
                                    DIN1045_gamma_inf1_linear_spe2};
        if (accidental || seismic) {
            // variante indexes the three-element arrays above, so anything outside 0..2 has to be
            // turned away first.
            if (variante < 0 || variante > 2)
                return {};
            // With both situations present the accidental one decides: the leading action gets
            // psi1, whereas a purely seismic selection gives it psi2. Accompanying actions get
            // psi2 in both cases.
            return tafeln(spezSup[variante], spezInf[variante], psiDin(accidental ? 1 : 2),
                          psiDin(2));
        }
        if (typ->kombiDefault == 1)
            return tafeln(DIN1045_gamma_sup1_linear_mued, DIN1045_gamma_inf1_linear_mued,
                          DIN1045_psi_mued, DIN1045_psi_mued);
        if (Nchw_Typ_In(t, {71, 72, 124}))
            return tafeln(DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec,
                          psiDin(1), psiDin(2));
        if (Nchw_Typ_In(t, {81, 82}))
            return tafeln(DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec,
                          psiDin(2), psiDin(2));
        // The nonlinear mode changes only the unfavourable gamma; the favourable one comes from
        // the linear table in both modes.
        const bool nl = typ->rechenmodus & 2;
        switch (variante) {
        case 0:
            return tafeln(nl ? DIN1045_gamma_sup1_nonlin_norm : DIN1045_gamma_sup1_linear_norm,
                          DIN1045_gamma_inf1_linear_norm, DIN1045_psi_X, psiDin(0));
        case 1:
            return tafeln(nl ? DIN1045_gamma_sup1_nonlin_nor1 : DIN1045_gamma_sup1_linear_nor1,
                          DIN1045_gamma_inf1_linear_nor1, DIN1045_psi_X, psiDin(0));
        case 2:
            return tafeln(nl ? DIN1045_gamma_sup1_nonlin_nor2 : DIN1045_gamma_sup1_linear_nor2,
                          DIN1045_gamma_inf1_linear_nor2, DIN1045_psi_X, psiDin(0));
        default:
            return {};
        }
    }
    if (grenz != 2)
        return {};
    const double *gu = gamma_sup_gebrauch_allways, *gf = gamma_inf_gebrauch_allways;
    // In limit state 2 neither the variant nor accidental and seismic load cases matter.
    // Combination 2, for example, pairs psi1 for the leading action with psi2 for the others; a
    // mask such as 7 matches no case and gives no tables.
    switch (kombi) {
    case 1: return tafeln(gu, gf, DIN1045_psi_X, psiDin(0));
    case 2: return tafeln(gu, gf, psiDin(1), psiDin(2));
    case 4: return tafeln(gu, gf, psiDin(2), psiDin(2));
    default: return {};
    }
}

// Picks the rule 2 tables. The order of the tests matters: type 43 keeps its own tables even with
// accidental or seismic loads, and an accidental selection is tested before a seismic one.
Tafeln eurocode(int t, int grenz, int kombi, bool accidental, bool seismic)
{
    if (grenz == 1) {
        if (t == 43)
            return tafeln(Eurocode_gamma_sup_gebrauch, Eurocode_gamma_inf_gebrauch,
                          Eurocode_psi_1, Eurocode_psi_2);
        if (Nchw_Typ_In(t, {214, 224, 81, 82}) || accidental)
            return tafeln(Eurocode_gamma_sup1_spec, Eurocode_gamma_inf1_spec, Eurocode_psi_1,
                          Eurocode_psi_2);
        if (seismic)
            return tafeln(Eurocode_gamma_sup_erdbeben, Eurocode_gamma_inf_erdbeben,
                          Eurocode_psi_erdbeben, Eurocode_psi_erdbeben);
        return tafeln(Eurocode_gamma_sup1_norm, Eurocode_gamma_inf1_norm, Eurocode_psi_X,
                      Eurocode_psi_0);
    }
    if (grenz != 2)
        return {};
    const double *gu = Eurocode_gamma_sup_gebrauch, *gf = Eurocode_gamma_inf_gebrauch;
    switch (kombi) {
    case 1: return tafeln(gu, gf, Eurocode_psi_X, Eurocode_psi_0);
    case 2: return tafeln(gu, gf, Eurocode_psi_1, Eurocode_psi_2);
    case 4: return tafeln(gu, gf, Eurocode_psi_2, Eurocode_psi_2);
    default: return {};
    }
}

// The second line names the consequence. The remaining six lines, the warning about several such
// actions, are sent only when more is set.
void warnSonderlast(const char *secondLine, bool more)
{
    const char *lines[8] = {"Einwirkungen vom Typ \"Sonderlast\" bewirken",
                            secondLine,
                            " ",
                            "------- WARNUNG: -------",
                            "Es sind mehr als eine",
                            "Sonderlasteinwirkung",
                            "ausgew\x84hlt !?!",
                            "-----------------------------"};
    Nchw_Warnung(nullptr, lines, more ? 8 : 2);
}

// The action of the load case with the number (NULL when none).
const NchwEinwirkung *einwirkungOfLastfall(int nummer)
{
    const NchwLastfall *lf = Find_Nchw_Lastfall(nummer);
    return lf ? lf->einwirkung : nullptr;
}

// Load case numbers are positive and imperfections are stored negative, so the sign test keeps
// imperfection rows from counting.
int hasKind(const NchwTreeLastkollektiv *lkom, int kind)
{
    if (!lkom || !lkom->zeilen)
        return 0;
    for (int i = 0; i < lkom->zeilenCount; ++i) {
        const NchwEinwirkung *e = einwirkungOfLastfall(lkom->zeilen[i].nummer);
        if (lkom->zeilen[i].nummer > 0 && e && e->kind == kind)
            return 1;
    }
    return 0;
}

// One message when a row has the product 0; the rows stay.
void warnZeroProducts(const Zeile *rows, int count)
{
    // Stops at the first hit, so the message appears once however many rows are affected. rows may
    // be NULL as long as count is 0.
    for (int i = 0; i < count; ++i)
        if (rows[i].produkt == 0.0) {
            const char *lines[] = {"Gem\x84\xE1 Anwendung der aktuellen Norm",
                                   "ergeben sich einige Faktoren zu 0!", " ",
                                   "Bitte \x81" "berpr\x81" "fen Sie die entsprechenden Zeilen."};
            Nchw_Warnung(nullptr, lines, 4);
            return;
        }
}

} // namespace

// Keeps only the pointer; the option values are read from it at each calculation, so the check
// must still exist then.
void Set_Udef_Lkom_Check(NchwTreeNachweis *check) { udefCheck = check; }
NchwTreeNachweis *Get_Udef_Lkom_Check(void) { return udefCheck; }

// Builds one row per usable selected load case, then one per selected imperfection when the mode
// is nonlinear. NULL with count 0 means nothing was selected or no memory; a non-NULL array can
// still have count 0 when every selected load case was skipped.
NchwTreeLastkollektivZeile *Build_Lkom_Zeilen(int regel, int leading, const double *gammaFav,
                                              const double *gammaUnf, const double *psiLead,
                                              const double *psiAcc, int *count, double scale)
{
    *count = 0;
    // Evaluated once and used both for counting and for filling, so the imperfection rows fit the
    // array.
    const bool imp = nonlinear();
    int selected = selectedLastfaelle();
    if (imp)
        for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i)
            selected += Get_Nchw_Imperfektion(i)->selected != 0;
    if (selected == 0)
        return nullptr;
    // Sized by the selection, while the fill loop may skip load cases; only the first count
    // entries are filled.
    Zeile *rows = allocRows(selected);
    if (!rows)
        return nullptr;

    int n = 0;
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        const NchwLastfall *lf = Get_Nchw_Lastfall(i);
        const NchwEinwirkung *e = lf->einwirkung;
        if (!lf->selected || !e)
            continue;
        const int k = e->kind, c = e->kategorie;
        // The category indexes the psi tables, so values outside 0..10 drop the load case, even
        // for kinds that would need no psi.
        if (c < 0 || c > 10)
            continue;
        int flag = 1;
        double psi = 1.0, gamma;
        if (k >= 99) {
            // Kinds from 99 upwards share gamma entry 5 with kind 6 and keep psi 1, except kind
            // 100 under rule 4.
            gamma = gammaUnf[5];
            if (regel == 4 && k == 100)
                psi = leading == 1 ? psiLead[c] : psiAcc[c];
        } else if (k == 1) {
            // Kind 1 is the only one with a favourable variant: the load case's own flag chooses
            // between the two gammas, and psi stays 1.
            flag = lf->unguenstig ? 1 : 0;
            gamma = lf->unguenstig ? gammaUnf[0] : gammaFav[0];
        } else if (k >= 2 && k <= 6) {
            // Kinds 2 to 6 map to gamma entries 1 to 5; entry 0 belongs to kind 1.
            gamma = gammaUnf[k - 1];
            // Under rules 1 and 2 leading is the index of an action, and only kinds 2 and 4 take
            // psi from the tables. Under rule 4 it is a switch instead: 1 gives all these actions
            // the leading psi, anything else the accompanying one. Other rules leave psi at 1.
            if (regel == 1 || regel == 2)
                psi = (k == 3 || k == 5 || k == 6) ? 1.0
                      : e->index == leading        ? psiLead[c]
                                                   : psiAcc[c];
            else if (regel == 4)
                psi = leading == 1 ? psiLead[c] : psiAcc[c];
        } else {
            continue;
        }
        // The scale goes into gamma and not into psi, so the product stays faktor1 times faktor2:
        // psi 0.7, gamma 1.5 and scale 2 give 0.7, 3.0 and 2.1.
        rows[n++] = {lf->nummer, flag, psi, gamma * scale, psi * gamma * scale};
    }
    if (imp)
        for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i) {
            // Imperfections are stored with the negated number to tell them from load cases, and
            // with factors of 1 that the scale does not touch.
            const NchwImperfektion *m = Get_Nchw_Imperfektion(i);
            if (m->selected)
                rows[n++] = {-m->nummer, 1, 1.0, 1.0, 1.0};
        }
    *count = n;
    return rows;
}

// Unlike Build_Lkom_Zeilen, this gives each selected load case a row, so the count equals the
// allocated size. An empty selection returns NULL.
NchwTreeLastkollektivZeile *Build_Lkom_Zeilen_Kombifaktoren(const NchwTypDef *typ, int *count,
                                                            int leading, const int *options)
{
    *count = 0;
    Zeile *rows = allocRows(selectedLastfaelle());
    if (!rows)
        return nullptr;
    int n = 0;
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        const NchwLastfall *lf = Get_Nchw_Lastfall(i);
        if (!lf->selected)
            continue;
        // Remains all zero when the load case has no group or its group type is 100 or less; such
        // a row then sets off the zero-product warning in Calc_Udef_Lkom_Zeilen.
        Zeile row = {lf->nummer, 0, 0.0, 0.0, 0.0};
        if (lf->gruppe && lf->gruppe->typ > 100) {
            // The factor rule may leave outputs it does not use unwritten.
            double psiLead = 0, psiAcc = 0, gammaUnf = 0, gammaFav = 0;
            Get_Kombinationsfaktoren(typ ? typ->nachweistyp : 0, lf->gruppe->typ, options,
                                     &psiLead, &psiAcc, &gammaUnf, &gammaFav);
            const NchwEinwirkung *e = lf->einwirkung;
            // Favourable needs an action of kind 1 that is not marked unfavourable. A load case
            // without an action therefore counts as unfavourable and, below, as accompanying.
            const bool favourable = e && e->kind == 1 && !lf->unguenstig;
            row.unguenstig = favourable ? 0 : 1;
            row.faktor2 = favourable ? gammaFav : gammaUnf;
            row.faktor1 = e && e->index == leading ? psiLead : psiAcc;
            row.produkt = row.faktor1 * row.faktor2;
        }
        rows[n++] = row;
    }
    *count = n;
    return rows;
}

// Takes the options from the check set by Set_Udef_Lkom_Check; without one the result is NULL and
// count 0.
NchwTreeLastkollektivZeile *Calc_Lkom_Zeilen_Kombifaktoren(const NchwTypDef *typ, int *count,
                                                           int leading)
{
    *count = 0;
    return udefCheck ? Build_Lkom_Zeilen_Kombifaktoren(typ, count, leading, udefCheck->werte)
                     : nullptr;
}

// Returns NULL with count 0 when the type does not allow load collectives in the current mode,
// when no tables fit, or when there is nothing to build. The warnings are advisory and leave the
// rows as computed.
NchwTreeLastkollektivZeile *Calc_Udef_Lkom_Zeilen(const NchwTypDef *typ, int *count, int regel,
                                                  int leading, int grenz, int kombi,
                                                  int variante)
{
    *count = 0;
    // Bit m of the mask stands for calculation mode m: in mode 1 the tested value is 1 << 1 = 2,
    // so a mask of 2 or 3 passes and a mask of 1 does not.
    if (!typ || !(typ->lkomMask & (1 << Get_Nchw_Rechenmodus())))
        return nullptr;
    const int t = typ->nachweistyp;

    // 1. accidental and seismic load cases of the selection
    bool accidental = false, moreAccidental = false, seismic = false, moreSeismic = false;
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        const NchwLastfall *lf = Get_Nchw_Lastfall(i);
        if (!lf->selected || !lf->einwirkung)
            continue;
        if (lf->einwirkung->kind == NCHW_SONDERLAST) {
            if (accidental) {
                // A second accidental load case changes only the warning text, and the table
                // choice already puts accidental before seismic, so the scan can stop.
                moreAccidental = true;
                break;
            }
            accidental = true;
        } else if (lf->einwirkung->kind == NCHW_ERDBEBEN) {
            if (seismic) {
                moreSeismic = true;
                break;
            }
            seismic = true;
        }
    }
    (void)moreSeismic;

    // 2. the tables; DIN 1072 and Brückenbau take the bridge folders' factors
    Zeile *rows = nullptr;
    // These rules return before the table choice, so the limit state, combination type and variant
    // passed in have no effect on them.
    if (regel == 16 || regel == 32) {
        rows = Calc_Lkom_Zeilen_Kombifaktoren(typ, count, leading);
        warnZeroProducts(rows, *count);
        return rows;
    }
    Tafeln tab;
    double scale = 1.0;
    // Neutral psi values for rule 8. The row builder does not read them under that rule, but step
    // 5 may read psiAcc, where 1 leaves the product unchanged.
    static const double psiEins[NCHW_PSI_WERTE] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    switch (regel) {
    case 1: tab = din1055(typ, grenz, kombi, variante, accidental, seismic); break;
    case 2: tab = eurocode(t, grenz, kombi, accidental, seismic); break;
    case 4:
        // With an accidental load case both psi pointers are the same table, so the leading switch
        // makes no difference; otherwise it chooses between the N and the H table.
        tab = accidental ? tafeln(DIN18800_gamma_sup1_spec, DIN18800_gamma_inf1_spec,
                                  DIN18800_psi_H, DIN18800_psi_H)
                         : tafeln(DIN18800_gamma_sup1_norm, DIN18800_gamma_inf1_norm,
                                  DIN18800_psi_N, DIN18800_psi_H);
        break;
    case 8:
        tab = tafeln(t == 2               ? gamma_altenorm_NCHW002_sup
                     : t == 1 || t == 9 ? gamma_altenorm_NCHW001_sup
                                        : gamma_altenorm_allways_sup,
                     gamma_altenorm_allways_inf, psiEins, psiEins);
        // The only rule with a scale other than 1; Build_Lkom_Zeilen multiplies it into gamma.
        scale = typ->charScale;
        break;
    default: break;
    }
    // Checked ahead of the warnings, so an unsupported combination ends without a message.
    if (!tab.valid())
        return nullptr;

    // 3. warnings
    const bool dinOderEc = regel == 1 || regel == 2;
    // The excluded rule 2 types get the same tables with or without an accidental load case, so
    // for them the message would announce a change that does not happen.
    if (accidental && dinOderEc && grenz == 1 &&
        !(regel == 2 && Nchw_Typ_In(t, {43, 214, 224, 81, 82})))
        warnSonderlast("eine \"au\xE1" "ergew\x94" "hnliche Bemessungssituation\"!",
                       moreAccidental);
    if (accidental && regel == 4)
        warnSonderlast("eine \"au\xE1" "ergew\x94" "hnliche Kombination\"!", moreAccidental);
    // The fatigue check has its own warning below and no seismic situation.
    if (seismic && !accidental && dinOderEc && grenz == 1 && !(regel == 2 && t == 43)) {
        const char *lines[] = {"Einwirkungen vom Typ \"Erdbeben\" bewirken",
                               "eine \"Erdbeben-Bemessungssituation\"!"};
        Nchw_Warnung(nullptr, lines, 2);
    }
    if (accidental && dinOderEc && grenz == 2) {
        const char *lines[] = {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis",
                               "i.d.R. nicht angesetzt!"};
        Nchw_Warnung("Warnung", lines, 3);
    }
    // Type 43 is treated as the fatigue check under rule 2 only; under the other rules it takes
    // the ordinary path.
    const bool fatigue = regel == 2 && t == 43;
    if (fatigue && (accidental || seismic)) {
        const char *lines[] = {"Sonder- und Erdbebenlasten werden", "beim Erm\x81" "dungsnachweis",
                               "i.d.R. nicht angesetzt!"};
        Nchw_Warnung("Warnung", lines, 3);
    }

    // 4. the rows
    laufenderTyp = typ;
    // The favourable gamma goes first here. laufenderTyp has to be set before this call and is
    // cleared right after it, so that later direct calls do not see this type.
    rows = Build_Lkom_Zeilen(regel, leading, tab.gammaFav, tab.gammaUnf, tab.psiLead,
                                    tab.psiAcc, count, scale);
    laufenderTyp = nullptr;
    if (fatigue) {
        // Actions marked schwingung count in full: a row with psi 0.5 and gamma 1.0 changes from
        // product 0.5 to 1.0. With no rows count is 0 and the NULL array is not touched.
        for (int i = 0; i < *count; ++i) {
            const NchwEinwirkung *e = einwirkungOfLastfall(rows[i].nummer);
            if (rows[i].nummer > 0 && e && e->schwingung) {
                rows[i].faktor1 = 1.0;
                rows[i].produkt = rows[i].faktor2;
            }
        }
        // Leaves before step 5 and before the zero-product warning, so this check can return rows
        // with product 0 without a message.
        return rows;
    }

    // 5. the national annex's accompanying psi for the leading action of some types
    const NadEc1Params *nad = getEc1Nad();
    // Skipped when getEc1Nad gives NULL. The rule is not tested, so the step applies to these four
    // types under any rule that reaches it.
    if (rows && nad && Nchw_Typ_In(t, {81, 82, 214, 224})) {
        for (int i = 0; i < *count; ++i) {
            const NchwEinwirkung *e = einwirkungOfLastfall(rows[i].nummer);
            // Only the leading action's load cases of kind 2 or 4 go on; the category is checked
            // again because it indexes psiAcc below.
            if (rows[i].nummer <= 0 || !e || e->index != leading ||
                (e->kind != 2 && e->kind != 4) || e->kategorie < 0 || e->kategorie > 10)
                continue;
            // Category 7 has its own switch. With the value 2, a leading psi of 0.5 gives way to
            // an accompanying one of 0.2, and with gamma 1.0 the product drops from 0.5 to 0.2.
            const int schalter = e->kategorie == 7 ? nad->switch2 : nad->switch1;
            if (schalter == 2) {
                rows[i].faktor1 = tab.psiAcc[e->kategorie];
                rows[i].produkt = rows[i].faktor1 * rows[i].faktor2;
            }
        }
    }

    // Comes after the psi replacement so that it judges the final products.
    warnZeroProducts(rows, *count);
    return rows;
}

// The rows store only numbers, so the answer depends on the load cases as they are defined at the
// time of the call.
int Lkom_Has_Sonderlast(const NchwTreeLastkollektiv *lkom) { return hasKind(lkom, NCHW_SONDERLAST); }
int Lkom_Has_Erdbeben(const NchwTreeLastkollektiv *lkom) { return hasKind(lkom, NCHW_ERDBEBEN); }
