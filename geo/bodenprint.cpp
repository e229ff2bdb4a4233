// Print of a soil profile: the layers as one table of the switched-on columns and the legend of
// the symbols; see bodenprofil.h.
#include "geo/bodenprofil.h"

#include "mutools/mupvlwrt.h"
#include "mutools/ttool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Print-list texts: γ \300, φ \277, κ \325, δ \275, ° \370, ä \204, ü \201; ╬ \316.
#define IDX "\316\\"
#define END "\316r"
#define SUP "\316/"

struct Row {
    char name[22];
    char shortName[6];
    char type[14];
    double v[BODEN_SPALTEN];
};

bool same4(double a, double b)
{
    return Round_Decimals(a - b, 4) == 0.0;
}

}  // namespace

void Print_Boden_Profil(FILE *fp, const BODEN_PROFIL *p, const int *mask)
{
    Set_Boden_Spaltensatz(p, mask);
    const int *on = Get_Boden_Spaltensatz();
    Init_Boden_Spaltenbreiten();
    if (p == nullptr || p->count < 1 || p->layers == nullptr)
        return;
    Clear_Pvl_Symbols();
    Pvl_Reserve_Lines(fp, 5);
    PvlTabellenSpalte *columns = nullptr;
    Alloc_Pvl_Columns(BODEN_SPALTEN, &columns);

    const int n = p->count;
    std::vector<Row> rows(static_cast<size_t>(n));
    size_t longest = 0;
    for (int i = 0; i < n; ++i) {
        std::string name = p->layers[i].name;
        name.erase(name.find_last_not_of(' ') + 1);
        longest = std::max(longest, name.size());
    }
    const int s = static_cast<int>(std::min<size_t>(longest + 1, 21));
    bool anyBindig = false, anyNichtBindig = false, anyFelsig = false;
    double top = p->topLevel;
    static const char *const TYPES[3] = {"nicht bindig", "bindig", "felsig"};
    for (int i = 0; i < n; ++i) {
        const BODEN_SCHICHT &l = p->layers[i];
        Row &r = rows[static_cast<size_t>(i)];
        std::memset(&r, 0, sizeof r);
        std::snprintf(r.name, static_cast<size_t>(s) + 1, "%s", l.name);
        std::snprintf(r.shortName, sizeof r.shortName, "%.5s", l.shortName);
        const int type = l.soilType >= 0 && l.soilType <= 2 ? l.soilType : 0;
        std::snprintf(r.type, sizeof r.type, "%s", TYPES[type]);
        anyBindig = anyBindig || type == 1;
        anyNichtBindig = anyNichtBindig || type == 0;
        anyFelsig = anyFelsig || type == 2;
        const bool bindig = type == 1;
        r.v[3] = i == n - 1 && same4(l.emTop, l.emBottom) ? PVL_DASHES : l.thickness;
        r.v[4] = top;
        r.v[5] = top + l.thickness;
        top += l.thickness;
        r.v[6] = l.gamma;
        r.v[7] = l.gammaBuoyant;
        r.v[8] = l.phi;
        r.v[9] = bindig && Round_Decimals(l.cohesion, 4) > 0.0 ? l.cohesion : PVL_DASHES;
        r.v[10] = bindig ? l.cu : PVL_DASHES;
        r.v[11] = type == 0 ? l.qc : PVL_DASHES;
        r.v[12] = type == 2 ? l.qu : PVL_DASHES;
        r.v[13] = l.qbk1;
        r.v[14] = l.qbk2;
        r.v[15] = l.qbk3;
        r.v[16] = l.qskFailure;
        r.v[17] = l.qskLimit;
        r.v[18] = l.esTop;
        r.v[19] = l.esBottom;
        r.v[20] = l.kappa;
        r.v[21] = l.emTop;
        r.v[22] = l.emBottom;
        r.v[23] = l.ksTop;
        r.v[24] = l.ksBottom;
        r.v[25] = l.deltaAGiven ? l.deltaA : PVL_AUTO;
        r.v[26] = l.fA;
        r.v[27] = l.deltaPGiven ? l.deltaP : PVL_AUTO;
        r.v[28] = l.fP;
        r.v[29] = l.kaghGiven ? l.kagh : PVL_AUTO;
        r.v[30] = l.kachGiven ? l.kach : PVL_AUTO;
        r.v[31] = l.kpghGiven ? l.kpgh : PVL_AUTO;
        r.v[32] = l.kpchGiven ? l.kpch : PVL_AUTO;
    }
    const bool dColumn = n > 1 || !same4(p->layers[0].emTop, p->layers[0].emBottom);

    int built = 0;
    auto text = [&](const char *heading, int width, int cell, const char *data) {
        PvlTabellenSpalte &c = columns[built++];
        std::snprintf(c.heading, sizeof c.heading, "%s", heading);
        std::strcpy(c.unit, "TXT");
        c.width = width;
        c.decimals = cell;
        c.data = data;
        c.stride = static_cast<int>(sizeof(Row));
    };
    // A numeric column and its legend line (symbol, text; no symbol: none).
    auto number = [&](int col, const std::string &heading, const char *unit, int width,
                      int decimals, double factor, const std::string &symbol, const std::string &label) {
        PvlTabellenSpalte &c = columns[built++];
        std::snprintf(c.heading, sizeof c.heading, "%s", heading.c_str());
        std::snprintf(c.unit, sizeof c.unit, "%s", unit);
        c.width = width;
        c.decimals = decimals;
        c.factor = factor;
        c.data = &rows[0].v[col];
        c.stride = static_cast<int>(sizeof(Row));
        if (!label.empty())
            Add_Pvl_Symbol(symbol.c_str(), "%s", label.c_str());
    };
    const char *KN3 = "kN/m" SUP "3";
    const char *KN2 = "kN/m" SUP "2";
    const char *MN2 = "MN/m" SUP "2";
    const char *MN3 = "MN/m" SUP "3";
    if (on[1])
        text("-Schicht", s, s, rows[0].name);
    if (on[2])
        text("Kurzb.", 5, 5, rows[0].shortName);
    if (on[0])
        text("Typ", 13, 13, rows[0].type);
    if (on[3] && dColumn)
        number(3, "d", "m", 6, 2, 1.0, "", "");
    if (on[4]) {
        const std::string h = on[5] ? "z" IDX "o" END : "z";
        number(4, h, "m", 6, 2, 1.0, h, "Kote an Oberkante der Schicht");
    }
    if (on[5])
        number(5, "z" IDX "u" END, "m", 6, 2, 1.0, "z" IDX "u" END, "Kote an Unterkante der Schicht");
    if (on[6])
        number(6, "\300", KN3, 5, 2, 1.0, "\300", "Wichte");
    if (on[7])
        number(7, "\300'", KN3, 5, 2, 1.0, "\300'", "Wichte unter Auftrieb");
    if (on[8])
        number(8, "\277", "\370", 5, 1, 1.0, "\277", "Reibungswinkel");
    if (on[9] && anyBindig)
        number(9, "c" IDX "k" END, KN2, 4, 1, 1.0, "c" IDX "k" END,
               "char. Koh\204sion des dr\204nierten Bodens");
    if (on[10] && anyBindig)
        number(10, "c" IDX "u,k" END, KN2, 4, 1, 1.0, "c" IDX "u,k" END,
               "char. Koh\204sion bzw. Scherfestigkeit des undr\204nierten Bodens");
    if (on[11] && anyNichtBindig)
        number(11, "q" IDX "c" END, MN2, 5, 2, 0.001, "q" IDX "c" END,
               "mittl. Spitzenwiederstand der Drucksonde (nichtbindig)");
    if (on[12] && anyFelsig)
        number(12, "q" IDX "u,k" END, MN2, 5, 2, 0.001, "q" IDX "u,k" END,
               "Einaxiale Druckfestigkeit (Fels)");
    for (int c = 13; c <= 17; ++c) {
        if (!on[c])
            continue;
        const BODEN_SPALTE *d = Get_Boden_Spalte(c);
        const std::string h = std::string(d->symbol) + IDX + d->index + END;
        number(c, h, d->unit, Get_Boden_Spaltenbreite(c), 1, 1.0, h, d->label);
    }
    if (on[18]) {
        const std::string h = on[19] ? "E" IDX "s,o" END : "E" IDX "s" END;
        number(18, h, MN2, 5, 2, 0.001, h, on[19] ? "Steifemodul (oben)" : "Steifemodul");
    }
    if (on[19])
        number(19, "E" IDX "s,u" END, MN2, 5, 2, 0.001, "E" IDX "s,u" END, "Steifemodul (unten)");
    if (on[20])
        number(20, "\325", "-", 5, 2, 1.0, "\325",
               "Quotient aus Steifemodul und Zusammendr\201ckungsmodul");
    if (on[21]) {
        const std::string h = on[22] ? "E" IDX "m,o" END : "E" IDX "m" END;
        number(21, h, MN2, 5, 2, 0.001, h,
               on[22] ? "mittl. Zusammendr\201ckungsmodul (oben)" : "mittl. Zusammendr\201ckungsmodul");
    }
    if (on[22])
        number(22, "E" IDX "m,u" END, MN2, 5, 2, 0.001, "E" IDX "m,u" END,
               "mittl. Zusammendr\201ckungsmodul (unten)");
    if (on[23])
        number(23, "k" IDX "s,o" END, MN3, 5, 2, 0.001, "k" IDX "s,o" END,
               "Bettungsmodul an Schichtoberkante");
    if (on[24])
        number(24, "k" IDX "s,u" END, MN3, 5, 2, 0.001, "k" IDX "s,u" END,
               "Bettungsmodul an Schichtunterkante");
    if (on[25]) {
        const std::string h = on[27] ? "\275" IDX "a" END : "\275";
        number(25, h, "\370", 5, 1, 1.0, on[27] ? "\275" IDX "a" : "\275",
               on[27] ? "Wandreibungswinkel auf der aktiven Seite" : "Wandreibungswinkel");
    }
    if (on[26]) {
        const std::string h = on[28] ? "f" IDX "\275,a" END : "f" IDX "\275" END;
        number(26, h, "-", 6, 3, 1.0, h,
               on[28] ? "Faktor zur Berechnung des Wandreibungswinkels auf der aktiven Seite(\275" IDX
                        "a" END " = f" SUP "." END "\277)"
                      : "Faktor zur Berechnung des Wandreibungswinkels (\275 = f" SUP "." END "\277)");
    }
    if (on[27])
        number(27, "\275" IDX "p" END, "\370", 5, 1, 1.0, "\275" IDX "p",
               "Wandreibungswinkel auf der passiven Seite");
    if (on[28])
        number(28, "f" IDX "\275,p" END, "-", 6, 3, 1.0, "f" IDX "\275,p" END,
               "Faktor zur Berechnung des Wandreibungswinkels auf der passiven Seite(\275" IDX "p" END
               " = f" SUP "." END "\277)");
    static const char *const K_SYMBOLS[4] = {"K" IDX "agh" END, "K" IDX "ach" END, "K" IDX "pgh" END,
                                             "K" IDX "pch" END};
    static const char *const K_TEXTS[4] = {"horiz. aktiver Erddruckbeiwert", "horiz. aktiver Koh\204sionsbeiwert",
                                           "horiz. passiver Erddruckbeiwert", "horiz. passiver Koh\204sionsbeiwert"};
    for (int k = 0; k < 4; ++k)
        if (on[29 + k])
            number(29 + k, K_SYMBOLS[k], "-", 6, 3, 1.0, K_SYMBOLS[k], K_TEXTS[k]);

    PvlTabelle(fp, built, n, columns, nullptr, nullptr, 0, PVL_TABLE_WIDTH_OF_VALUES, nullptr,
               nullptr, 0, nullptr);
    // The legend follows the table directly: the table writer already ends its table 0.4 cm up,
    // and a further half line up would print the legend over the last layer row.
    Print_Pvl_Symbols_Flow(fp);
    Alloc_Pvl_Columns(0, &columns);
}
