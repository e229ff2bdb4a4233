// Standard factor selection; see nchwfaktoren.h.
#include "nachweise/nchwfaktoren.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchwwerte.h"
#include "nachweise/nchwzustand.h"

#include "nad/nadset.h"

#include <vector>

// Chooses the psi and gamma tables for a check and has them turned into factor rows.
// Calc_Faktorzeilen works from the user's settings and selection: it counts accidental and seismic
// actions, finds the matching case, shows the collected warnings and builds the rows.
// Calc_Standard_Extremierung works from the defaults of the check type, sets the selection itself
// and shows no warnings. Both correct the finished rows afterwards, for fatigue or for the
// national annex. The snow setting, the gamma_G variant and the selection flags are shared state
// read or written on the way.
double Eurocode_gamma_sup_gebrauch[6] = {1, 1, 1, 1, 1, 0};
double Eurocode_gamma_inf_gebrauch[6] = {1, 0, 1, 0, 1, 0};
// Serves as leading and accompanying table alike, so in the seismic situation the leading action
// gets no higher psi than the others.
double Eurocode_psi_erdbeben[11] = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1, 0.5};
// The seismic gamma tables differ from the serviceability ones only in the last entry, which is 1
// here and 0 there.
double Eurocode_gamma_sup_erdbeben[6] = {1, 1, 1, 1, 1, 1};
double Eurocode_gamma_inf_erdbeben[6] = {1, 0, 1, 0, 1, 1};

namespace {

// The four tables of a situation.
struct Tabellen {
    // The pointers refer to global tables and own nothing.
    const double *psiLead = nullptr;
    const double *psiAcc = nullptr;
    const double *gammaSup = nullptr;
    const double *gammaInf = nullptr;
};

Tabellen tables(const double *pl, const double *pa, const double *gs, const double *gi)
{
    Tabellen t;
    t.psiLead = pl;
    t.psiAcc = pa;
    t.gammaSup = gs;
    t.gammaInf = gi;
    return t;
}

// The DIN 1055-100 psi tables after the snow setting.
const double *psi0() { return Get_Nachweis_Snow() ? DIN1045_psi_0snow : DIN1045_psi_0; }
// The snow setting is asked on each call, so a change takes effect with the next calculation. The
// Eurocode tables are used below without such a switch.
const double *psi1() { return Get_Nachweis_Snow() ? DIN1045_psi_1snow : DIN1045_psi_1; }
const double *psi2() { return Get_Nachweis_Snow() ? DIN1045_psi_2snow : DIN1045_psi_2; }

// The DIN 1055-100 gamma pair G; false for a pair index outside 0..2.
bool normalPair(int g, const double **sup, const double **inf)
{
    // Both arrays must keep the same order, because one index picks the upper and the lower table
    // of a pair.
    static const double *sups[] = {DIN1045_gamma_sup1_linear_norm, DIN1045_gamma_sup1_linear_nor1,
                                   DIN1045_gamma_sup1_linear_nor2};
    static const double *infs[] = {DIN1045_gamma_inf1_linear_norm, DIN1045_gamma_inf1_linear_nor1,
                                   DIN1045_gamma_inf1_linear_nor2};
    if (g < 0 || g > 2)
        return false;
    *sup = sups[g];
    *inf = infs[g];
    return true;
}

// Same index rule as normalPair, for the accidental situation. On false the outputs are not set,
// so callers must test the result before using them.
bool accidentalPair(int g, const double **sup, const double **inf)
{
    static const double *sups[] = {DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_sup1_linear_spe1,
                                   DIN1045_gamma_sup1_linear_spe2};
    static const double *infs[] = {DIN1045_gamma_inf1_linear_spec, DIN1045_gamma_inf1_linear_spe1,
                                   DIN1045_gamma_inf1_linear_spe2};
    if (g < 0 || g > 2)
        return false;
    *sup = sups[g];
    *inf = infs[g];
    return true;
}

// ---- warnings ---------------------------------------------------------------------------------

// Lines of one message box and its title.
struct Warnung {
    // Stays null for the notices about the design situation; the serviceability and fatigue
    // warnings set it.
    const char *title = nullptr;
    // Holds only pointers, which is enough because the lines are string literals.
    std::vector<const char *> lines;
    void add(std::initializer_list<const char *> more) { lines.insert(lines.end(), more); }
    void show() const
    {
        if (!lines.empty())
            Nchw_Warnung(title, lines.data(), static_cast<int>(lines.size()));
    }
};

void w1(Warnung &w)
{
    // The literal is split after the escape because a hex escape swallows all hex digits that
    // follow, and the "e" of the next piece would be one.
    w.add({"Einwirkungen vom Typ \"Sonderlast\" bewirken",
           "eine \"au\xE1" "ergew\x94" "hnliche Bemessungssituation\"!"});
}

// W2 and its variants: the block after W1, W4 or W8 when several are selected.
void countBlock(Warnung &w, const char *third, const char *fourth)
{
    // The lines are appended to those already collected, so the user gets one box with the notice
    // and the count below it.
    w.add({" ", "------- WARNUNG: -------", third, fourth, "ausgew\x84" "hlt !?!",
           "-----------------------------"});
}
void w2(Warnung &w) { countBlock(w, "Es sind mehrere", "Sonderlastf\x84" "lle"); }
void w3(Warnung &w) { countBlock(w, "Es sind mehr als eine", "Sonderlasteinwirkung"); }
void wSeismicCount(Warnung &w) { countBlock(w, "Es sind mehrere", "Erdbebenlastf\x84" "lle"); }

void w4(Warnung &w)
{
    w.add({"Einwirkungen vom Typ \"Erdbeben\" bewirken",
           "eine \"Erdbeben-Bemessungssituation\"!"});
}

void w5(Warnung &w)
{
    w.title = "Warnung";
    w.add({"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis",
           "i.d.R. nicht angesetzt!"});
}

void w6(Warnung &w)
{
    w.title = "Warnung";
    w.add({"Sonder- und Erdbebenlasten werden", "beim Gebrauchstauglichkeitsnachweis",
           "i.d.R. nicht angesetzt!"});
}

void w7(Warnung &w)
{
    w.title = "Warnung";
    w.add({"Sonder- und Erdbebenlasten werden", "beim Erm\x81" "dungsnachweis",
           "i.d.R. nicht angesetzt!"});
}

void w8(Warnung &w)
{
    w.add({"Einwirkungen vom Typ \"Sonderlast\" bewirken",
           "eine \"au\xE1" "ergew\x94" "hnliche Kombination\"!"});
}

// ---- tables of the rules ------------------------------------------------------------------------

// DIN 1055-100 and Eurocode Gebrauchstauglichkeit by the type bit; false for another type.
bool gebrauchDin(int k, Tabellen *t)
{
    // k must be exactly one of the bits: 1 combines with psi0, 2 is psi1 leading with psi2
    // accompanying, 4 uses psi2 for both. A mixture such as 3 gives false.
    const double *gs = gamma_sup_gebrauch_allways, *gi = gamma_inf_gebrauch_allways;
    switch (k) {
    case 1: *t = tables(DIN1045_psi_X, psi0(), gs, gi); return true;
    case 2: *t = tables(psi1(), psi2(), gs, gi); return true;
    case 4: *t = tables(psi2(), psi2(), gs, gi); return true;
    default: return false;
    }
}

bool gebrauchEc(int k, Tabellen *t)
{
    const double *gs = Eurocode_gamma_sup_gebrauch, *gi = Eurocode_gamma_inf_gebrauch;
    switch (k) {
    case 1: *t = tables(Eurocode_psi_X, Eurocode_psi_0, gs, gi); return true;
    case 2: *t = tables(Eurocode_psi_1, Eurocode_psi_2, gs, gi); return true;
    case 4: *t = tables(Eurocode_psi_2, Eurocode_psi_2, gs, gi); return true;
    default: return false;
    }
}

Tabellen charakteristisch(int t)
{
    // Types 1 and 2 have their own upper gamma table; the lower table and the psi values are
    // common to all types.
    const double *sup = t == 1   ? gamma_altenorm_NCHW001_sup
                        : t == 2 ? gamma_altenorm_NCHW002_sup
                                 : gamma_altenorm_allways_sup;
    return tables(DIN1045_psi_X, DIN1045_psi_X, sup, gamma_altenorm_allways_inf);
}

Tabellen fatigue()
{
    // Frequent combination with the serviceability gammas. applyFatigue later raises the psi
    // values of the actions marked for it.
    return tables(Eurocode_psi_1, Eurocode_psi_2, Eurocode_gamma_sup_gebrauch,
                  Eurocode_gamma_inf_gebrauch);
}

// The accidental DIN 1055-100 row (psi1*, psi2*, accidental pair G).
bool accidentalDin(int g, Tabellen *t)
{
    const double *sup, *inf;
    if (!accidentalPair(g, &sup, &inf))
        return false;
    *t = tables(psi1(), psi2(), sup, inf);
    return true;
}

// Situation of Calc_Faktorzeilen: the tables, the warning and whether it is the fatigue row.
struct Wahl {
    Tabellen t;
    Warnung warnung;
    // Makes Calc_Faktorzeilen run applyFatigue and skip the annex adjustment.
    bool fatigue = false;
};

// The "Norddeutsche Tiefebene" rule: the accidental situation whatever the selection holds.
bool chooseTiefebene(int r, int l, int k, int g, int typ, Wahl *w)
{
    // r is the rule family: 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8 characteristic. l is the
    // limit state, 1 Tragfähigkeit and 2 Gebrauchstauglichkeit.
    if (r == 1 && l == 1) {
        w1(w->warnung);
        return accidentalDin(g, &w->t);
    }
    if (r == 1 && l == 2) {
        w5(w->warnung);
        return gebrauchDin(k, &w->t);
    }
    if (r == 2 && l == 1) {
        // Type 43 has to be tested first, since the fatigue check keeps its own tables even under
        // this rule.
        if (typ == 43) {
            w->t = fatigue();
            w->fatigue = true;
            return true;
        }
        w1(w->warnung);
        w->t = tables(Eurocode_psi_1, Eurocode_psi_2, Eurocode_gamma_sup1_spec,
                      Eurocode_gamma_inf1_spec);
        return true;
    }
    if (r == 2 && l == 2) {
        w6(w->warnung);
        return gebrauchEc(k, &w->t);
    }
    if (r == 4) {
        w8(w->warnung);
        w->t = tables(DIN18800_psi_H, DIN18800_psi_H, DIN18800_gamma_sup1_spec,
                      DIN18800_gamma_inf1_spec);
        return true;
    }
    if (r == 8) {
        w->t = charakteristisch(typ);
        return true;
    }
    return false;
}

// The decision table (first matching row); i accidental, j seismic selected actions.
bool choose(const NchwTypDef *typ, int r, int l, int k, int g, int i, int j, Wahl *w)
{
    const int t = typ->nachweistyp;
    const double *sup, *inf;
    if (r == 1 && l == 1) {
        // Accidental actions are tested before seismic ones. With i = 2 and j = 1 the box holds
        // the accidental notice and the count block, the accidental tables apply, and the seismic
        // action causes no text of its own.
        if (i > 0) {
            w1(w->warnung);
            if (i >= 2)
                w2(w->warnung);
            return accidentalDin(g, &w->t);
        }
        if (j > 0) {
            w4(w->warnung);
            if (j >= 2)
                wSeismicCount(w->warnung);
            if (!accidentalPair(g, &sup, &inf))
                return false;
            // The seismic situation shares the accidental gamma pair but takes psi2 for the
            // leading action too.
            w->t = tables(psi2(), psi2(), sup, inf);
            return true;
        }
        if (typ->kombiDefault == 1) {
            w->t = tables(DIN1045_psi_mued, DIN1045_psi_mued, DIN1045_gamma_sup1_linear_mued,
                          DIN1045_gamma_inf1_linear_mued);
            return true;
        }
        // These types use the accidental factors by their nature, without an accidental action
        // being selected, hence no warning.
        if (Nchw_Typ_In(t, {71, 72, 124})) {
            w->t = tables(psi1(), psi2(), DIN1045_gamma_sup1_linear_spec,
                          DIN1045_gamma_inf1_linear_spec);
            return true;
        }
        if (Nchw_Typ_In(t, {81, 82})) {
            w->t = tables(psi2(), psi2(), DIN1045_gamma_sup1_linear_spec,
                          DIN1045_gamma_inf1_linear_spec);
            return true;
        }
        if (!normalPair(g, &sup, &inf))
            return false;
        // Fundamental combination: the accompanying actions are reduced by psi0, and the pair g
        // supplies the gammas.
        w->t = tables(DIN1045_psi_X, psi0(), sup, inf);
        return true;
    }
    if (r == 1 && l == 2) {
        if (i > 0)
            w5(w->warnung);
        return gebrauchDin(k, &w->t);
    }
    if (r == 2 && l == 1) {
        // Comes before the accidental and seismic cases because such actions only cause a warning
        // here and do not change the tables.
        if (t == 43) {
            if (i + j > 0)
                w7(w->warnung);
            w->t = fatigue();
            w->fatigue = true;
            return true;
        }
        if (i > 0) {
            w1(w->warnung);
            if (i >= 2)
                w3(w->warnung);
            w->t = tables(Eurocode_psi_1, Eurocode_psi_2, Eurocode_gamma_sup1_spec,
                          Eurocode_gamma_inf1_spec);
            return true;
        }
        if (j > 0) {
            w4(w->warnung);
            if (j >= 2)
                wSeismicCount(w->warnung);
            w->t = tables(Eurocode_psi_erdbeben, Eurocode_psi_erdbeben,
                          Eurocode_gamma_sup_erdbeben, Eurocode_gamma_inf_erdbeben);
            return true;
        }
        // Types 81 and 82 get psi1 for the leading action here, while the DIN 1055-100 branch
        // gives them psi2. Adjust_Faktorzeilen_Nad can lower it to psi2 afterwards.
        if (Nchw_Typ_In(t, {71, 72, 124, 214, 224, 81, 82})) {
            w->t = tables(Eurocode_psi_1, Eurocode_psi_2, Eurocode_gamma_sup1_spec,
                          Eurocode_gamma_inf1_spec);
            return true;
        }
        w->t = tables(Eurocode_psi_X, Eurocode_psi_0, Eurocode_gamma_sup1_norm,
                      Eurocode_gamma_inf1_norm);
        return true;
    }
    if (r == 2 && l == 2) {
        if (i + j > 0 && (k == 1 || k == 2 || k == 4))
            w6(w->warnung);
        return gebrauchEc(k, &w->t);
    }
    if (r == 4) {
        // Only accidental actions change the tables under DIN 18800; j is not looked at.
        if (i > 0) {
            w8(w->warnung);
            if (i >= 2)
                w2(w->warnung);
            w->t = tables(DIN18800_psi_H, DIN18800_psi_H, DIN18800_gamma_sup1_spec,
                          DIN18800_gamma_inf1_spec);
            return true;
        }
        w->t = tables(DIN18800_psi_N, DIN18800_psi_H, DIN18800_gamma_sup1_norm,
                      DIN18800_gamma_inf1_norm);
        return true;
    }
    if (r == 8) {
        w->t = charakteristisch(t);
        return true;
    }
    return false;
}

// The Einwirkung of a row's number.
const NchwEinwirkung *einwirkungOf(int perLastfall, int nummer)
{
    if (!perLastfall)
        return Find_Nchw_Einwirkung(nummer);
    // The result is null for an unknown load case as well as for one without an action, so callers
    // have to test it.
    const NchwLastfall *lf = Find_Nchw_Lastfall(nummer);
    return lf ? lf->einwirkung : nullptr;
}

// psi_lead = psi_acc = 1.0 for the actions with the fatigue switch.
void applyFatigue(int perLastfall, NchwFaktorzeile *rows, int count)
{
    for (int n = 0; n < count; ++n) {
        const NchwEinwirkung *e = einwirkungOf(perLastfall, rows[n].nummer);
        // Overwrites both psi values, so such an action enters with its full value whether it
        // leads or accompanies.
        if (e && e->schwingung)
            rows[n].psiLead = rows[n].psiAcc = 1.0;
    }
}

NchwFaktorzeile *build(const Tabellen &t, int perLastfall, int *count, int all)
{
    int n = 0;
    // The callee takes the lower gamma before the upper one and gamma before psi, the reverse of
    // the order in tables(). Swapped arguments would still compile, as all four have the same
    // type.
    NchwFaktorzeile *rows = Calc_Standard_Extremierung_Faktoren(
        perLastfall, t.gammaInf, t.gammaSup, t.psiLead, t.psiAcc, &n, all);
    *count = rows ? n : 0;
    // The rows pass to the caller, who has to free them. Without rows the count is 0, so the loops
    // that follow do not run.
    return rows;
}

bool needsNad(int t)
{
    return Nchw_Typ_In(t, {224, 214, 81, 82});
}

// Selects every Einwirkung (all) or every one of kind below 99.
void selectEinwirkungen(bool all)
{
    for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i) {
        NchwEinwirkung *e = Get_Nchw_Einwirkung(i);
        // Overwrites the user's selection. Without all, kinds 99 and 100 are deselected, so no
        // accidental or seismic action is left in a standard rule.
        e->selected = all || e->kind < NCHW_SONDERLAST;
    }
}

double psiOf(const NchwEinwirkung *e, const double *table)
{
    // Only kind 2 with kategorie 0 to 10 and kind 4 with kategorie 8 to 10 have a table value; the
    // rest gets 1.0, that is no reduction. Kind 4 with kategorie 7 gives 1.0, with kategorie 8 it
    // gives table[8]. The upper bound also keeps the index inside the eleven entries.
    if (!e || (e->kind != 2 && e->kind != 4) || (e->kind == 4 && e->kategorie + 1 <= 8) ||
        e->kategorie + 1 > 11 || e->kategorie < 0)
        return 1.0;
    return table[e->kategorie];
}

} // namespace

// Returns null with count 0 when the check has no type or no case matches the settings.
NchwFaktorzeile *Calc_Faktorzeilen(NchwTreeNachweis *check, int *count, int regel,
                                   int perLastfall, int grenz, int kombi, int paar)
{
    *count = 0;
    if (!check || !check->typ)
        return nullptr;
    const NchwTypDef *typ = check->typ;
    // For these types the rows come straight from the selected load cases; the regel, grenz, kombi
    // and paar arguments have no effect.
    if (typ->regelDefault == 16 || typ->regelDefault == 32)
        return Get_Nchw_Lastfall_Auswahl(check, count, 1);

    // With perLastfall the load cases are counted, not the actions: one accidental action with two
    // selected load cases gives i = 2 and so the count warning.
    int i = 0, j = 0;
    const int n = perLastfall ? Count_Nchw_Lastfaelle() : Count_Nchw_Einwirkungen();
    for (int k = 0; k < n; ++k) {
        const NchwLastfall *lf = perLastfall ? Get_Nchw_Lastfall(k) : nullptr;
        const NchwEinwirkung *e = perLastfall ? lf->einwirkung : Get_Nchw_Einwirkung(k);
        if (!e || !(perLastfall ? lf->selected : e->selected))
            continue;
        i += e->kind == NCHW_SONDERLAST;
        j += e->kind == NCHW_ERDBEBEN;
    }

    Wahl w;
    // The Tiefebene rule applies only to rows per action; rows per load case go through the normal
    // decision table even when the mode is on.
    const bool found = Get_Nchw_Tiefebene_Modus() && !perLastfall
                           ? chooseTiefebene(regel, grenz, kombi, paar, typ->nachweistyp, &w)
                           : choose(typ, regel, grenz, kombi, paar, i, j, &w);
    // Leaving here also drops warnings already collected, so a combination without tables shows no
    // box.
    if (!found)
        return nullptr;
    w.warnung.show();
    NchwFaktorzeile *rows = build(w.t, perLastfall, count, 1);
    if (w.fatigue) {
        applyFatigue(perLastfall, rows, *count);
        return rows;
    }
    // Runs on the finished rows because it copies one psi value of a row over the other.
    if (needsNad(typ->nachweistyp))
        Adjust_Faktorzeilen_Nad(perLastfall, rows, *count);
    return rows;
}

// Fills regel, basis, grenz and kombi only once a rule has been found. The early null returns
// leave them as they are, so the caller must initialize them.
NchwFaktorzeile *Calc_Standard_Extremierung(NchwTreeNachweis *check, int *count, int *regel,
                                            int *basis, int *grenz, int *kombi)
{
    *count = 0;
    if (!check || !check->typ)
        return nullptr;
    const NchwTypDef *typ = check->typ;
    // Bit 1 << mode must be set: a type with mask 1 has a standard rule in mode 0 but none in mode
    // 1.
    if (!(typ->extrMask & (1 << Get_Nchw_Rechenmodus())))
        return nullptr;
    const int r = typ->regelDefault, l = typ->grenzDefault, k = typ->kombiDefault;
    const int t = typ->nachweistyp;
    auto settings = [&](int b) {
        *regel = r;
        *basis = b;
        *grenz = l;
        *kombi = k;
    };

    if (r == 16 || r == 32) {
        // The standard covers every load case, so all are selected before the rows are taken from
        // the selection. Basis 1 records that the row numbers name load cases.
        for (int n = 0; n < Count_Nchw_Lastfaelle(); ++n)
            Get_Nchw_Lastfall(n)->selected = 1;
        settings(1);
        return Get_Nchw_Lastfall_Auswahl(check, count, 1);
    }
    if (r == 2 && t == 43) {
        // Accidental and seismic actions are left out of the fatigue rows.
        selectEinwirkungen(false);
        NchwFaktorzeile *rows = build(fatigue(), 0, count, 1);
        applyFatigue(0, rows, *count);
        settings(0);
        return rows;
    }

    Tabellen tab;
    const double *sup, *inf;
    if (r == 1 && l == 1) {
        if (t == 33)
            tab = tables(DIN1045_psi_mued, DIN1045_psi_mued, DIN1045_gamma_sup1_linear_mued,
                         DIN1045_gamma_inf1_linear_mued);
        else if (Nchw_Typ_In(t, {71, 72, 124}))
            tab = tables(psi1(), psi2(), DIN1045_gamma_sup1_linear_spec,
                         DIN1045_gamma_inf1_linear_spec);
        else if (Nchw_Typ_In(t, {81, 82}))
            tab = tables(psi2(), psi2(), DIN1045_gamma_sup1_linear_spec,
                         DIN1045_gamma_inf1_linear_spec);
        else {
            const int v = Get_Nachweis_GammaG_Variante();
            // Variant 2 gives pair 1, variant 3 gives pair 2 and any other value pair 0. The index
            // is therefore in range and the result needs no test.
            normalPair(v == 2 ? 1 : v == 3 ? 2 : 0, &sup, &inf);
            tab = tables(DIN1045_psi_X, psi0(), sup, inf);
        }
    } else if (r == 1 && l == 2) {
        if (!gebrauchDin(k, &tab))
            return nullptr;
    } else if (r == 2 && l == 1) {
        // No accidental or seismic case is needed here, because the selection made below excludes
        // those actions.
        tab = Nchw_Typ_In(t, {214, 224, 81, 82})
                  ? tables(Eurocode_psi_1, Eurocode_psi_2, Eurocode_gamma_sup1_spec,
                           Eurocode_gamma_inf1_spec)
                  : tables(Eurocode_psi_X, Eurocode_psi_0, Eurocode_gamma_sup1_norm,
                           Eurocode_gamma_inf1_norm);
    } else if (r == 2 && l == 2) {
        if (!gebrauchEc(k, &tab))
            return nullptr;
    } else if (r == 4) {
        tab = tables(DIN18800_psi_N, DIN18800_psi_H, DIN18800_gamma_sup1_norm,
                     DIN18800_gamma_inf1_norm);
    } else if (r == 8) {
        tab = charakteristisch(t);
    } else {
        return nullptr;
    }
    // Done only after the tables are found, so a null return for an unknown rule leaves the user's
    // selection alone. The characteristic rule (8) is the one that also takes accidental and
    // seismic actions.
    selectEinwirkungen(r == 8);
    NchwFaktorzeile *rows = build(tab, 0, count, 0);
    if (needsNad(t))
        Adjust_Faktorzeilen_Nad(0, rows, *count);
    settings(0);
    return rows;
}

void Adjust_Faktorzeilen_Nad(int perLastfall, NchwFaktorzeile *rows, int count)
{
    const NadEc1Params *nad = getEc1Nad();
    // Without annex parameters the rows keep the psi values of the tables.
    if (!nad || !rows)
        return;
    for (int n = 0; n < count; ++n) {
        const NchwEinwirkung *e = einwirkungOf(perLastfall, rows[n].nummer);
        if (!e || (e->kind != 2 && e->kind != 4))
            continue;
        // kategorie 7 has a switch of its own; the other categories of kinds 2 and 4 share
        // switch1.
        const int schalter = e->kategorie == 7 ? nad->switch2 : nad->switch1;
        // Value 2 makes the leading action use the accompanying psi: a row with 0.5 and 0.3
        // becomes 0.3 and 0.3. Where both are already equal nothing changes.
        if (schalter == 2)
            rows[n].psiLead = rows[n].psiAcc;
    }
}

// Follows the snow setting, unlike the two Eurocode functions below. Actions without a table value
// give 1.0, so a caller can multiply without a test.
double Get_Einwirkung_Psi2_DIN(const NchwEinwirkung *e)
{
    return psiOf(e, psi2());
}

double Get_Einwirkung_Psi2_EC(const NchwEinwirkung *e)
{
    return psiOf(e, Eurocode_psi_2);
}

double Get_Einwirkung_Psi1_EC(const NchwEinwirkung *e)
{
    return psiOf(e, Eurocode_psi_1);
}
