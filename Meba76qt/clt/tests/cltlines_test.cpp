// The product tables of the lines 1 to 17: counts, build-ups, constants, layer rules and the
// derived product values. The expected derived values are the makers' values rounded to four
// places; the rules behind them are worked out by hand for a few types below.
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/cltsection.h"

#include "cltfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

void fillLines1To17()
{
    fillCltLineDerixXLam();
    fillCltLineMerkleXLam();
    fillCltLineDeckerBsp();
    fillCltLineBinderholzBbs125();
    fillCltLineBinderholzBbsXl();
    fillCltLineKlhDl();
    fillCltLineKlhDq();
    fillCltLineBestWood();
    fillCltLineLeno2();
    fillCltLineStoraEnsoTypC();
    fillCltLineStoraEnsoTypL();
    fillCltLineMmCrosslam();
    fillCltLineHasslacherCl26Gross();
    fillCltLineHasslacherCl26Std();
    fillCltLineHasslacherCl36Gross();
    fillCltLineHasslacherCl36Std();
    fillCltLinePfeifer();
}

const KOLP_AUFBAU &type(int line, int index)
{
    return cltProductTable[line]->typen[index];
}

// Type index by name (first match).
const KOLP_AUFBAU &named(int line, const char *name)
{
    const KOLP_HERSTELLER *h = cltProductTable[line];
    for (int j = 0; j < h->anz_typen; ++j)
        if (std::strcmp(h->typen[j].name, name) == 0)
            return h->typen[j];
    ADD_FAILURE() << "no type " << name << " in line " << line;
    return h->typen[0];
}

}  // namespace

TEST(CltLines, CountsHeadersAndBuildUps)
{
    AnnexScope annex(true);
    fillLines1To17();
    const int counts[18] = {0, 18, 17, 27, 15, 15, 31, 14, 13, 29, 9, 21, 20, 27, 16, 17, 9, 27};
    struct Header {
        const char *name;
        double faktor, dmin, dmax;
    } headers[18] = {
        {},
        {"Derix X-Lam", 1.0, 80, 260},
        {"Merkle X-Lam", 1.0, 80, 240},
        {"Decker ED BSP", 1.0, 80, 240},
        {"Binderholz BBS 125", 1.1, 80, 260},
        {"Binderholz BBS XL", 1.1, 80, 260},
        {"KLH DL", 1.0, 80, 260},
        {"KLH DQ", 1.0, 80, 260},
        {"best wood", 1.05, 40, 300},
        {"Leno 2", 1.0, 80, 220},
        {"Storaenso Typ C", 1 / 1.025, 80, 260},
        {"Storaenso Typ L", 1 / 1.025, 80, 260},
        {"MMcrosslam", 1 / 1.025, 80, 260},
        {"Hasslacher CL26 Gro\xe1" "f", 1 / 1.025, 80, 260},
        {"Hasslacher CL26 Std", 1 / 1.025, 80, 260},
        {"Hasslacher CL36 Gro\xe1" "f", 1 / 1.025, 80, 260},
        {"Hasslacher CL36 Std", 1 / 1.025, 80, 260},
        {"Pfeifer", 1.0, 40, 300},
    };
    int total = 0;
    for (int i = 1; i <= 17; ++i) {
        SCOPED_TRACE(i);
        const KOLP_HERSTELLER *h = cltProductTable[i];
        EXPECT_EQ(h->anz_typen, counts[i]);
        EXPECT_STREQ(h->name, headers[i].name);
        EXPECT_EQ(h->index, i);
        EXPECT_DOUBLE_EQ(h->faktor, headers[i].faktor);
        EXPECT_EQ(h->dicke_min, headers[i].dmin);
        EXPECT_EQ(h->dicke_max, headers[i].dmax);
        total += h->anz_typen;
        for (int j = 0; j < h->anz_typen; ++j) {
            const KOLP_AUFBAU &a = h->typen[j];
            SCOPED_TRACE(a.name);
            EXPECT_EQ(a.hersteller, i);
            EXPECT_EQ(a.typ, j);
            EXPECT_GE(a.anz_schichten, 3);
            EXPECT_LE(a.anz_schichten, 9);
            EXPECT_EQ(a.schicht[0].richtung, 0);
            EXPECT_EQ(a.schicht[a.anz_schichten - 1].richtung, 0);
            double sum = 0;
            for (int l = 0; l < a.anz_schichten; ++l)
                sum += a.schicht[l].d;
            EXPECT_DOUBLE_EQ(a.d_gesamt, sum);
            EXPECT_DOUBLE_EQ(a.d_x + a.d_y, a.d_gesamt);
            EXPECT_EQ(a.schmal_verleimt, 0);
            EXPECT_EQ(a.reserve, 0);
            EXPECT_EQ(a.G_R, 50000.0);
            EXPECT_EQ(a.kappa_x, cltDerivedShearCorrection(&a, 0));
            EXPECT_EQ(a.kappa_y, cltDerivedShearCorrection(&a, 1));
        }
        // Types beyond the count stay zero.
        EXPECT_EQ(h->typen[h->anz_typen].anz_schichten, 0);
        EXPECT_EQ(h->typen[h->anz_typen].name[0], 0);
    }
    EXPECT_EQ(total, 325);
}

TEST(CltLines, NamesAndLayersKeptAsListed)
{
    AnnexScope annex(true);
    fillLines1To17();
    EXPECT_STREQ(type(3, 11).name, "115L/5s");
    EXPECT_STREQ(type(3, 12).name, "115L/5s");
    EXPECT_STREQ(type(11, 19).name, "L300 8s-2");
    EXPECT_STREQ(type(11, 20).name, "L300 8s-2");
    EXPECT_DOUBLE_EQ(type(11, 19).d_gesamt, 300.0);
    EXPECT_DOUBLE_EQ(type(11, 20).d_gesamt, 320.0);
    EXPECT_STREQ(type(17, 25).name, "CLT 280/7ss");
    EXPECT_STREQ(type(17, 26).name, "CLT 280/7ss");
    EXPECT_EQ(type(17, 25).anz_schichten, 7);
    EXPECT_EQ(type(17, 26).anz_schichten, 8);
    // "300 9ss" keeps its empty ninth layer: 0 mm, grade 0, factor 0; d = 280 mm.
    const KOLP_AUFBAU &ss = type(12, 18);
    EXPECT_STREQ(ss.name, "300 9ss");
    EXPECT_EQ(ss.anz_schichten, 9);
    EXPECT_EQ(ss.schicht[8].d, 0.0);
    EXPECT_EQ(ss.schicht[8].guete, 0);
    EXPECT_EQ(ss.schicht[8].richtung, 0);
    EXPECT_EQ(ss.schicht[8].faktor, 0.0);
    EXPECT_EQ(ss.schicht[8].E, 12.0e6);  // the layer rule fills it like any other
    EXPECT_DOUBLE_EQ(ss.d_gesamt, 280.0);
    EXPECT_FALSE(std::isnan(ss.kappa_x));
    // Layer factors: 0 in the last layer of Leno 2 "300 9s" and "320 9s", else 1.
    EXPECT_EQ(named(9, "300 9s").schicht[8].faktor, 0.0);
    EXPECT_EQ(named(9, "320 9s").schicht[8].faktor, 0.0);
    EXPECT_EQ(named(9, "290 9s").schicht[8].faktor, 1.0);
    // CL36: C40 outside, C24 inside.
    const KOLP_AUFBAU &cl36 = named(16, "100 3s");
    EXPECT_EQ(cl36.schicht[0].guete, 9);
    EXPECT_EQ(cl36.schicht[1].guete, 5);
    EXPECT_EQ(cl36.schicht[2].guete, 9);
    EXPECT_DOUBLE_EQ(cl36.schicht[0].f_c90, 2800.0);  // C40 f_c,90 from the table
    EXPECT_DOUBLE_EQ(cl36.schicht[1].f_c90, 2500.0);
}

// The makers' derived values: f_v of lines 3, 8 and 9, f_r of lines 2 and 9, board widths of
// lines 8 and 17 (-1: not listed for that line).
TEST(CltLines, DerivedProductValues)
{
    AnnexScope annex(true);
    fillLines1To17();
    struct Row {
        int line, index;
        double fv, fr, b;
    } rows[] = {
    {2, 0, -1, 1.05, -1},
    {2, 1, -1, 1, -1},
    {2, 2, -1, 1, -1},
    {2, 3, -1, 1, -1},
    {2, 4, -1, 1.05, -1},
    {2, 5, -1, 1.05, -1},
    {2, 6, -1, 1, -1},
    {2, 7, -1, 1, -1},
    {2, 8, -1, 1, -1},
    {2, 9, -1, 1, -1},
    {2, 10, -1, 1, -1},
    {2, 11, -1, 1, -1},
    {2, 12, -1, 1, -1},
    {2, 13, -1, 1, -1},
    {2, 14, -1, 1, -1},
    {2, 15, -1, 1, -1},
    {2, 16, -1, 1, -1},
    {3, 0, 2.4242, -1, -1},
    {3, 1, 2.6667, -1, -1},
    {3, 2, 2.0513, -1, -1},
    {3, 3, 2.2716, -1, -1},
    {3, 4, 2.6667, -1, -1},
    {3, 5, 3.1463, -1, -1},
    {3, 6, 1.6, -1, -1},
    {3, 7, 1.7864, -1, -1},
    {3, 8, 2.1284, -1, -1},
    {3, 9, 2.5694, -1, -1},
    {3, 10, 2.9358, -1, -1},
    {3, 11, 3.2, -1, -1},
    {3, 12, 3.2, -1, -1},
    {3, 13, 2.7669, -1, -1},
    {3, 14, 3.2, -1, -1},
    {3, 15, 2, -1, -1},
    {3, 16, 2.2169, -1, -1},
    {3, 17, 2.6067, -1, -1},
    {3, 18, 3.0833, -1, -1},
    {3, 19, 2.9838, -1, -1},
    {3, 20, 3.4286, -1, -1},
    {3, 21, 2.1818, -1, -1},
    {3, 22, 2.4105, -1, -1},
    {3, 23, 2.8178, -1, -1},
    {3, 24, 3.3036, -1, -1},
    {3, 25, 3.5, -1, -1},
    {3, 26, 2.5205, -1, -1},
    {8, 0, 2.5694, -1, 80},
    {8, 1, 1.9271, -1, 80},
    {8, 2, 1.713, -1, 120},
    {8, 3, 1.5417, -1, 80},
    {8, 4, 1.2847, -1, 160},
    {8, 5, 2.2857, -1, 80},
    {8, 6, 2, -1, 80},
    {8, 7, 2.5694, -1, 120},
    {8, 8, 2.3125, -1, 160},
    {8, 9, 3.5038, -1, 80},
    {8, 10, 3.2118, -1, 80},
    {8, 11, 2.9647, -1, 120},
    {8, 12, 2.753, -1, 160},
    {9, 0, 2.6667, 0.85, -1},
    {9, 1, 3.4286, 0.85, -1},
    {9, 2, 3.5, 0.85, -1},
    {9, 3, 3.5, 0.85, -1},
    {9, 4, 2.6667, 0.85, -1},
    {9, 5, 3.0833, 0.85, -1},
    {9, 6, 3.2, 0.85, -1},
    {9, 7, 3.2, 0.85, -1},
    {9, 8, 2.5694, 0.7, -1},
    {9, 9, 2.6667, 0.7, -1},
    {9, 10, 2.4615, 0.7, -1},
    {9, 11, 2.2857, 0.7, -1},
    {9, 12, 2.1333, 0.7, -1},
    {9, 13, 2, 0.7, -1},
    {9, 14, 2.8235, 0.7, -1},
    {9, 15, 2.6667, 0.7, -1},
    {9, 16, 3.2456, 0.7, -1},
    {9, 17, 3.0833, 0.7, -1},
    {9, 18, 2.2857, 0.7, -1},
    {9, 19, 1.4545, 0.7, -1},
    {9, 20, 2.087, 0.7, -1},
    {9, 21, 1.3333, 0.7, -1},
    {9, 22, 1.92, 0.7, -1},
    {9, 23, 2.4615, 0.7, -1},
    {9, 24, 2.3704, 0.7, -1},
    {9, 25, 2.2857, 0.7, -1},
    {9, 26, 2.4828, 0.7, -1},
    {9, 27, 1.6, 0.7, -1},
    {9, 28, 2, 0.7, -1},
    {17, 0, -1, -1, 80},
    {17, 1, -1, -1, 80},
    {17, 2, -1, -1, 120},
    {17, 3, -1, -1, 80},
    {17, 4, -1, -1, 120},
    {17, 5, -1, -1, 160},
    {17, 6, -1, -1, 80},
    {17, 7, -1, -1, 80},
    {17, 8, -1, -1, 80},
    {17, 9, -1, -1, 80},
    {17, 10, -1, -1, 80},
    {17, 11, -1, -1, 120},
    {17, 12, -1, -1, 120},
    {17, 13, -1, -1, 160},
    {17, 14, -1, -1, 80},
    {17, 15, -1, -1, 120},
    {17, 16, -1, -1, 120},
    {17, 17, -1, -1, 120},
    {17, 18, -1, -1, 160},
    {17, 19, -1, -1, 80},
    {17, 20, -1, -1, 80},
    {17, 21, -1, -1, 80},
    {17, 22, -1, -1, 120},
    {17, 23, -1, -1, 80},
    {17, 24, -1, -1, 120},
    {17, 25, -1, -1, 160},
    {17, 26, -1, -1, 120},
    };
    for (const Row &r : rows) {
        const KOLP_AUFBAU &a = type(r.line, r.index);
        SCOPED_TRACE(a.name);
        if (r.fv >= 0) {
            EXPECT_NEAR(a.f_v, r.fv, 5e-5);
        }
        if (r.fr >= 0) {
            EXPECT_NEAR(a.f_r, r.fr, 5e-5);
        }
        if (r.b >= 0) {
            EXPECT_EQ(a.b_x, r.b);
            EXPECT_EQ(a.b_y, r.b);
            EXPECT_EQ(a.e_x, r.b);
            EXPECT_EQ(a.e_y, r.b);
        }
    }
    // By hand: "66L/3s" 23x 20y 23x: crossing term (185^2 + 185^2) 2 2.5 / 6 / 66 / 185 = 4.67,
    // layer term 8 * 20 / 66 = 2.4242.
    EXPECT_DOUBLE_EQ(named(3, "66L/3s").f_v, 8.0 * 20 / 66);
    // best wood "CLT 60/3s": one group over the first layer, 370 (2.5/6) / 60 = 2.5694 below
    // 8 * 20 / 60; "CLT 140/5s": three groups give 3.30, the layer term 8 * 40 / 140 = 2.2857.
    EXPECT_NEAR(named(8, "CLT 60/3s").f_v, 370.0 * 2.5 / 6 / 60, 1e-12);
    EXPECT_NEAR(named(8, "CLT 140/5s").f_v, 8.0 * 40 / 140, 1e-12);
    EXPECT_DOUBLE_EQ(named(8, "CLT 60/3s").f_r, 1.1);
    // Leno 2 "80 4s": crossing term (185^2 + 185^2) 3 2.5 / 6 / 80 / 185 = 5.78, layer term 4.0,
    // cap 3.5; "120 3s" is above 115.01 mm, so f_r = 0.7; "100 3s" gets 0.85.
    EXPECT_DOUBLE_EQ(named(9, "80 4s").f_v, 3.5);
    EXPECT_DOUBLE_EQ(named(9, "120 3s").f_r, 0.7);
    EXPECT_DOUBLE_EQ(named(9, "100 3s").f_r, 0.85);
    // Merkle "80/3s": 30 mm layers give 1.1 - 10 * 0.1 / 20 = 1.05; "100/3s": 40 mm layers 1.0.
    EXPECT_DOUBLE_EQ(named(2, "80/3s").f_r, 1.05);
    EXPECT_DOUBLE_EQ(named(2, "100/3s").f_r, 1.0);
    // Stored per type: Derix and Merkle f_v, Pfeifer f_tor.
    EXPECT_DOUBLE_EQ(named(1, "X-60/3s").f_v, 2.7);
    EXPECT_DOUBLE_EQ(named(2, "240/7ss").f_v, 1.3);
    EXPECT_DOUBLE_EQ(named(17, "CLT 180/5s").f_tor, 3.7);
    EXPECT_DOUBLE_EQ(named(17, "CLT 200/5s").f_tor, 2.5);
    EXPECT_DOUBLE_EQ(named(17, "CLT 100b/3s").b_x, 120.0);
}

TEST(CltLines, LayerRulesAndConstants)
{
    AnnexScope annex(true);
    fillLines1To17();
    // Bending strength rules on C24 (f_m 24 N/mm2 under the annex).
    EXPECT_DOUBLE_EQ(named(1, "X-60/3s").schicht[1].f_m, 24000.0 * 1.075);
    EXPECT_DOUBLE_EQ(named(1, "X-100/5s").schicht[0].f_m, 24000.0 * 1.125);
    EXPECT_DOUBLE_EQ(named(3, "66L/3s").schicht[0].f_m, 24000.0 * 1.075);
    EXPECT_DOUBLE_EQ(named(3, "109L/5s").schicht[0].f_m, 24000.0 * 1.1);  // capped
    EXPECT_DOUBLE_EQ(named(2, "80/3s").schicht[0].f_m, 24000.0);
    EXPECT_DOUBLE_EQ(named(8, "CLT 60/3s").schicht[0].f_m, 25200.0);
    EXPECT_DOUBLE_EQ(named(8, "CLT 220/7s").schicht[0].f_m, 26400.0);
    for (int line = 10; line <= 14; ++line) {
        SCOPED_TRACE(line);
        const KOLP_HERSTELLER *h = cltProductTable[line];
        for (int j = 0; j < h->anz_typen; ++j) {
            const KOLP_AUFBAU &a = h->typen[j];
            const double F = a.anz_schichten == 3 ? 26400.0 / 1.025 : 26400.0;
            for (int l = 0; l < a.anz_schichten; ++l)
                EXPECT_DOUBLE_EQ(a.schicht[l].f_m, F);
        }
    }
    const KOLP_AUFBAU &cl36 = named(16, "100 3s");
    for (int l = 0; l < 3; ++l)
        EXPECT_DOUBLE_EQ(cl36.schicht[l].f_m, 36000.0 / 1.025);
    EXPECT_DOUBLE_EQ(named(15, "140 5s").schicht[2].f_m, 36000.0);

    // Fixed layer values per line: E, G (0: table, 690000 for C24), f_t0, f_c0; then the panel
    // constants adhesive, beta_n, f_v (-1: derived or per type), f_r (-1: derived), f_tor.
    struct Line {
        int line;
        double E, G, ft0, fc0;
        int adhesive;
        double beta, fv, fr, ftor;
    } lines[] = {
        {1, 11.0e6, 690000, 14500, 21000, 1, 0.7, -1, 1.0, 2.5},
        {2, 11.0e6, 690000, 14500, 21000, 1, 0.7, -1, -1, 2.5},
        {3, 11.0e6, 690000, 14500, 21000, 0, 0.8, -1, 1.0, 2.5},
        {4, 12.0e6, 690000, 10150, 21000, 0, 0.9, 2.0, 1.0, 2.0},
        {5, 12.0e6, 690000, 14150, 24000, 0, 0.9, 2.0, 1.0, 2.0},
        {6, 12.0e6, 690000, 16500, 24000, 0, 0.9, 2.7, 1.2, 2.0},
        {7, 12.0e6, 690000, 16500, 24000, 0, 0.9, 2.7, 1.2, 2.0},
        {8, 12.0e6, 690000, 14150, 21000, 0, 0.7, -1, -1, 2.5},
        {9, 11.0e6, 690000, 14500, 21000, 1, 0.7, -1, -1, 2.5},
        {10, 12.0e6, 690000, 14000, 21000, 0, 0.9, 2.7, 1.25, 2.5},
        {11, 12.0e6, 690000, 14000, 21000, 0, 0.9, 2.7, 1.25, 2.5},
        {12, 12.0e6, 650000, 12000, 21000, 0, 0.9, 4.0, 1.1, 2.5},
        {13, 11.8e6, 690000, 14000, 21000, 0, 0.8, 4.0, 1.5, 2.5},
        {14, 11.8e6, 690000, 14000, 21000, 0, 0.8, 4.0, 1.5, 2.5},
        {15, 14.7e6, 690000, 19500, 24500, 0, 0.8, 4.0, 1.5, 2.5},
        {16, 14.7e6, 690000, 19500, 24500, 0, 0.8, 4.0, 1.5, 2.5},
        {17, 11.0e6, 690000, 14500, 21000, 0, 0.7, 3.5, 1.3, -1},
    };
    for (const Line &l : lines) {
        SCOPED_TRACE(l.line);
        const KOLP_HERSTELLER *h = cltProductTable[l.line];
        for (int j = 0; j < h->anz_typen; ++j) {
            const KOLP_AUFBAU &a = h->typen[j];
            EXPECT_EQ(a.klebstoff_temp, l.adhesive);
            EXPECT_DOUBLE_EQ(a.beta_n, l.beta);
            if (l.fv >= 0) {
                EXPECT_DOUBLE_EQ(a.f_v, l.fv);
            }
            if (l.fr >= 0) {
                EXPECT_DOUBLE_EQ(a.f_r, l.fr);
            }
            if (l.ftor >= 0) {
                EXPECT_DOUBLE_EQ(a.f_tor, l.ftor);
            }
            if (l.line != 8 && l.line != 17) {
                EXPECT_EQ(a.b_x, 185.0);
            }
            for (int k = 0; k < a.anz_schichten; ++k) {
                const KOLP_SCHICHT &s = a.schicht[k];
                if (s.d == 0.0)
                    continue;  // the empty layer of "300 9ss" has grade C14
                EXPECT_DOUBLE_EQ(s.E, l.E);
                EXPECT_DOUBLE_EQ(s.G, l.G);
                EXPECT_DOUBLE_EQ(s.f_t0, l.ft0);
                EXPECT_DOUBLE_EQ(s.f_c0, l.fc0);
                EXPECT_DOUBLE_EQ(s.f_v, 4000.0);  // table value of C24 and C40
            }
        }
    }
    // In-plane shear stiffness: a quarter of sum G t / 1000 (KLH "3s 60": 0.25 * 690 * 60).
    EXPECT_DOUBLE_EQ(named(6, "KLH 3s 60 DL").GA, 0.25 * 690.0 * 60);
}

TEST(CltLines, FixedValuesWhateverTheAnnex)
{
    {
        AnnexScope din(false);
        fillCltLineBinderholzBbs125();
        fillCltLineDerixXLam();
        // Line 4 sets f_m; the DIN table gives f_v 2.0 for C24.
        EXPECT_DOUBLE_EQ(type(4, 0).schicht[0].f_m, 18000.0);
        EXPECT_DOUBLE_EQ(type(4, 0).schicht[0].f_v, 2000.0);
        EXPECT_DOUBLE_EQ(type(1, 0).schicht[0].f_t0, 14000.0);  // DIN C24 f_t,0 14
    }
    AnnexScope annex(true);
    fillCltLineBinderholzBbs125();
    fillCltLineDerixXLam();
    EXPECT_DOUBLE_EQ(type(4, 0).schicht[0].f_m, 18000.0);
    EXPECT_DOUBLE_EQ(type(4, 0).schicht[0].f_v, 4000.0);
    EXPECT_DOUBLE_EQ(type(1, 0).schicht[0].f_t0, 14500.0);
}

// The stored shear correction factors of two three-layer types (G 690, G_R 50 N/mm2), by hand
// as kappa = EI^2 / (GA J) with each layer's own modulus (E cancels out):
//   "120 3s" of Hasslacher CL36 (40x 40y 40x): x 0.154618, y 0.727848;
//   "KLH 3s 100 DQ" (30x 40y 30x): x 0.152144, y 0.751634.
TEST(CltLines, StoredShearCorrectionFactors)
{
    AnnexScope annex(true);
    fillLines1To17();
    const KOLP_AUFBAU &cl36 = named(15, "120 3s");
    EXPECT_NEAR(cl36.kappa_x, 0.154618, 1e-6);
    EXPECT_NEAR(cl36.kappa_y, 0.727848, 1e-6);
    const KOLP_AUFBAU &klh = named(7, "KLH 3s 100 DQ");
    EXPECT_NEAR(klh.kappa_x, 0.152144, 1e-6);
    EXPECT_NEAR(klh.kappa_y, 0.751634, 1e-6);
}

// The mean strengths take the lines' declared layer strengths, not those of the material table
// (C24 under the annex: f_t,0 14.5, f_c,0 21 N/mm2), in kN/m2.
TEST(CltLines, MeanStrengthsTakeTheDeclaredValues)
{
    AnnexScope annex(true);
    fillLines1To17();
    // Hasslacher CL36 "120 3s": 19.5 / 24.5 in both directions.
    const KOLP_AUFBAU &cl36 = named(15, "120 3s");
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(cltMeanTensionStrength(&cl36, k, 1), 19500.0);
        EXPECT_DOUBLE_EQ(cltMeanCompressionStrength(&cl36, k, 1), 24500.0);
    }
    // MMcrosslam: f_t,0 12 (table 14.5).
    EXPECT_DOUBLE_EQ(cltMeanTensionStrength(&type(12, 0), 0, 1), 12000.0);
    // Binderholz BBS 125: f_t,0 10.15 (table 14.5, 43 % more).
    EXPECT_DOUBLE_EQ(cltMeanTensionStrength(&type(4, 0), 0, 1), 10150.0);
}

// Rolling shear of the cross layers in the layer design strengths by the product line.
TEST(CltLines, RollingShearRulesInTheLayerDesignValues)
{
    AnnexScope annex(true);
    fillLines1To17();
    KOLP_LAYER_CHECK c[KOLP_MAX_SCHICHTEN] = {};
    // Merkle "80/3s" (30x 20y 30x), kmod 1, gamma_M 1: a 20 mm cross layer 1.1, 30 mm 1.05.
    const KOLP_AUFBAU &merkle = named(2, "80/3s");
    cltLayerDesignValues(&merkle, c, 0, 1, 8, 1.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(c[1].fvd, 1.1);
    EXPECT_DOUBLE_EQ(c[0].fvd, 4.0);
    cltLayerDesignValues(&merkle, c, 1, 1, 8, 1.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(c[0].fvd, 1.05);
    // Merkle "140/3s" (50x 40y 50x): 40 mm gives 1.0, 50 mm 1.0.
    const KOLP_AUFBAU &thick = named(2, "140/3s");
    cltLayerDesignValues(&thick, c, 0, 1, 8, 1.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(c[1].fvd, 1.0);
    // Stora Enso "C120 5s" (30x 20y 20x 20y 30x): across x the thickest cross layer is 20 mm,
    // min(1.45 - 0.2, 1.25) = 1.25; across y 30 mm: 1.15.
    const KOLP_AUFBAU &stora = named(10, "C120 5s");
    cltLayerDesignValues(&stora, c, 0, 1, 8, 1.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(c[1].fvd, 1.25);
    cltLayerDesignValues(&stora, c, 1, 1, 8, 1.0, 1.0, 1.0);
    EXPECT_NEAR(c[0].fvd, 1.15, 1e-12);
    // A copy keeps the rule (the residual layup of the fire check); a renamed layup of the same
    // line and type index is the wall's own and takes its f_r.
    KOLP_AUFBAU copy = stora;
    cltLayerDesignValues(&copy, c, 1, 1, 8, 1.0, 1.0, 1.0);
    EXPECT_NEAR(c[0].fvd, 1.15, 1e-12);
    std::strcpy(copy.name, "eigener Aufbau");
    cltLayerDesignValues(&copy, c, 1, 1, 8, 1.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(c[0].fvd, 1.25);
    // Any other line: the stored f_r (KLH 1.2).
    cltLayerDesignValues(&named(6, "KLH 3s 60 DL"), c, 0, 1, 8, 1.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(c[1].fvd, 1.2);
}
