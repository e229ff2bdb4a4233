// The product catalogue as a whole: the one-time fill, the lines 0 and 18 to 23, the lookups
// with their fallbacks, the layup texts and the choice lists.
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/cltcheck.h"
#include "Meba76qt/clt/cltsection.h"

#include "cltfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

const KOLP_AUFBAU &type(int line, int index)
{
    return cltProductTable[line]->typen[index];
}

double quarterOfGt(const KOLP_AUFBAU &a)
{
    double sum = 0;
    for (int i = 0; i < a.anz_schichten; ++i)
        sum += a.schicht[i].G / 1000 * a.schicht[i].d;
    return 0.25 * sum;
}

}  // namespace

// The flag is clear before the first lookup when this test runs first or alone (each test runs
// in a process of its own under ctest); other suites fill single lines but never look up.
TEST(CltCatalogue, FillsOnceOnFirstLookup)
{
    AnnexScope annex(true);
    const bool firstUse = cltCatalogueFilled == 0;
    EXPECT_EQ(cltProductTable[23]->anz_typen, firstUse ? 0 : 16);
    EXPECT_STREQ(cltProductName(24), "nicht definierter Hersteller");
    EXPECT_EQ(cltCatalogueFilled, 1);
    EXPECT_EQ(cltProductTable[23]->anz_typen, 16);
    // A marker in a record survives further lookups: nothing is filled again.
    cltProductTable[5]->typen[3].reserve2 = 42.0;
    EXPECT_NE(cltTypeRecord(5, 3), nullptr);
    ensureCltProductCatalogue();
    EXPECT_EQ(cltTypeRecord(5, 3)->reserve2, 42.0);
    cltProductTable[5]->typen[3].reserve2 = 0.0;

    int total = 0;
    for (int i = 0; i < KOLP_HERSTELLER_ANZAHL; ++i) {
        const KOLP_HERSTELLER *h = cltProductLineRecord(i);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h, cltProductTable[i]);
        EXPECT_EQ(h->index, i);
        total += cltProductLineTypeCount(i);
        for (int j = 0; j < h->anz_typen; ++j) {
            const KOLP_AUFBAU *a = cltTypeRecord(i, j);
            ASSERT_EQ(a, &h->typen[j]);
            EXPECT_EQ(a->hersteller, i);
            EXPECT_EQ(a->typ, j);
            EXPECT_EQ(a->G_R, 50000.0);
            EXPECT_EQ(a->schmal_verleimt, 0);
            EXPECT_DOUBLE_EQ(a->GA, quarterOfGt(*a));
            EXPECT_DOUBLE_EQ(a->d_x + a->d_y, a->d_gesamt);
            EXPECT_TRUE(cltIsCatalogueLayup(a));
        }
    }
    EXPECT_EQ(total, 507);
    const int counts[] = {27, 50, 11, 28, 34, 16, 16};
    const int lines[] = {0, 18, 19, 20, 21, 22, 23};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(cltProductLineTypeCount(lines[k]), counts[k]);
}

TEST(CltCatalogue, LineZeroLeno)
{
    AnnexScope annex(true);
    ensureCltProductCatalogue();
    // f_v = min(3.5, 8 min(d_x, d_y) / d, crossing term), the makers' values to four places.
    const double fv[27] = {2.6667, 3.3342, 3.12,   2.0734, 3.5,    2.6667, 3.5,    2.496,  3.2,
                           2.9538, 2.7429, 2.56,   3.4,    3.2,    2.1588, 2.0452, 1.943,  1.8505,
                           1.7665, 2.385,  2.2857, 2.2543, 2.4682, 2.0926, 2.2972, 2.4881, 2.6667};
    for (int j = 0; j < 27; ++j) {
        const KOLP_AUFBAU &a = type(0, j);
        SCOPED_TRACE(a.name);
        EXPECT_NEAR(a.f_v, fv[j], 5e-5);
        EXPECT_DOUBLE_EQ(a.f_r, j <= 7 ? 0.85 : 0.7);
        EXPECT_EQ(a.b_x, 185.0);
        EXPECT_EQ(a.f_tor, 2.5);
        EXPECT_EQ(a.klebstoff_temp, 1);
        EXPECT_DOUBLE_EQ(a.beta_n, 0.7);
    }
    // "70": 8 * 23.3 / 69.9 = 2.6667 below the crossing term 4.41.
    EXPECT_STREQ(type(0, 0).name, "70");
    EXPECT_DOUBLE_EQ(type(0, 0).d_gesamt, 69.9);
    EXPECT_DOUBLE_EQ(type(0, 0).f_v, 8 * 23.3 / (23.3 + 23.3 + 23.3));
    // "100": three layers of 100/3 mm.
    EXPECT_EQ(type(0, 5).schicht[1].d, 100.0 / 3.0);
    // "80 plus": the middle layer is Furnierschichtholz with the values of C24.
    const KOLP_AUFBAU &plus = type(0, 2);
    EXPECT_STREQ(plus.name, "80 plus");
    EXPECT_EQ(plus.schicht[1].material, 13);
    EXPECT_EQ(plus.schicht[1].guete, 5);
    EXPECT_DOUBLE_EQ(plus.schicht[1].E, 11.0e6);
    EXPECT_EQ(type(0, 7).schicht[1].material, 13);
    // Layer factor 0 in the last layer of "150", "300", "310".
    for (int j : {11, 25, 26}) {
        const KOLP_AUFBAU &a = type(0, j);
        EXPECT_EQ(a.schicht[a.anz_schichten - 1].faktor, 0.0) << a.name;
        EXPECT_EQ(a.schicht[0].faktor, 1.0);
    }
    EXPECT_EQ(type(0, 10).schicht[4].faktor, 1.0);
    EXPECT_EQ(cltProductLineRangeLower(0), 80.0);
    EXPECT_EQ(cltProductLineRangeUpper(0), 220.0);
    // The rolling shear of the checks is stepped by the layer thickness (all below 115 mm).
    KOLP_LAYER_CHECK c[KOLP_MAX_SCHICHTEN] = {};
    cltLayerDesignValues(&type(0, 20), c, 0, 1, 8, 1.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(c[2].fvd, 0.85);
    // "80 plus": the Furnierschichtholz layer takes the kmod of softwood (0.8, "mittel").
    KOLP_DIRECTION_VALUES r;
    ASSERT_EQ(cltDirectionSectionValues(&plus, 185, 1000, 0, 1, 2, 1.0, 1.0, 1.3, 10, 0, 20, 0, &r),
              1);
    EXPECT_DOUBLE_EQ(r.layerChecks[1].kmod, 0.8);
    EXPECT_DOUBLE_EQ(r.layerChecks[1].fvd, 0.85 * 0.8 / 1.3);
    EXPECT_LT(r.etaTau, 1.0);
}

TEST(CltCatalogue, LinesZieglerAndTheurl)
{
    AnnexScope annex(true);
    ensureCltProductCatalogue();
    for (int line = 18; line <= 20; ++line) {
        const KOLP_HERSTELLER *h = cltProductTable[line];
        for (int j = 0; j < h->anz_typen; ++j) {
            const KOLP_AUFBAU &a = h->typen[j];
            SCOPED_TRACE(a.name);
            double thinnest = 1e9;
            for (int k = 0; k < a.anz_schichten; ++k) {
                thinnest = std::fmin(thinnest, a.schicht[k].d);
                EXPECT_EQ(a.schicht[k].E, 11.6e6);
                EXPECT_EQ(a.schicht[k].G, 6.9e5);
                EXPECT_EQ(a.schicht[k].f_m, 24000.0);
                EXPECT_EQ(a.schicht[k].f_t0, 14500.0);
                EXPECT_EQ(a.schicht[k].f_c0, 21000.0);
                EXPECT_EQ(a.schicht[k].f_v, 4000.0);  // from the table
            }
            for (double b : {a.b_x, a.b_y, a.e_x, a.e_y})
                EXPECT_EQ(b, 4 * thinnest);
            EXPECT_EQ(a.f_v, 4.0);
            EXPECT_EQ(a.f_r, 0.9);
            EXPECT_EQ(a.f_tor, 2.5);
            EXPECT_EQ(a.beta_n, 1.0);
            EXPECT_EQ(a.klebstoff_temp, 0);
        }
        EXPECT_EQ(cltProductLineRangeLower(line), 40.0);
        EXPECT_EQ(cltProductLineRangeUpper(line), 300.0);
    }
    EXPECT_STREQ(type(18, 2).name, "CLT 90/3s");
    EXPECT_EQ(type(18, 2).b_x, 120.0);
    EXPECT_STREQ(type(18, 17).name, "CLT 140d/5s");
    EXPECT_EQ(type(18, 17).b_x, 112.0);
    EXPECT_STREQ(type(18, 5).name, "CLT 100c/3s");
    EXPECT_EQ(type(18, 5).b_x, 132.0);
    EXPECT_DOUBLE_EQ(type(18, 5).d_gesamt, 99.0);
    // Types 1 and 13 keep the names of types 0 and 11 with their own layers.
    EXPECT_STREQ(type(18, 1).name, "CLT 80a/3s");
    EXPECT_EQ(type(18, 1).schicht[1].d, 40.0);
    EXPECT_STREQ(type(18, 13).name, "CLT 120b/5s");
    EXPECT_DOUBLE_EQ(type(18, 13).d_gesamt, 130.0);
    // Line 20 "300/8s-2": eight layers, 300 mm, board widths 120; layer 7 of the types 24 to 27
    // has the factor 2.
    const KOLP_AUFBAU &eight = type(20, 22);
    EXPECT_STREQ(eight.name, "300/8s-2");
    EXPECT_EQ(eight.anz_schichten, 8);
    EXPECT_DOUBLE_EQ(eight.d_gesamt, 300.0);
    EXPECT_EQ(eight.b_x, 120.0);
    for (int j = 24; j <= 27; ++j)
        EXPECT_EQ(type(20, j).schicht[7].faktor, 2.0);
    EXPECT_EQ(type(20, 23).schicht[7].faktor, 1.0);
    EXPECT_EQ(type(20, 24).schicht[6].faktor, 1.0);
}

TEST(CltCatalogue, LinesDerixLAndBinderholzBbs2)
{
    AnnexScope annex(true);
    ensureCltProductCatalogue();
    // Derix X-Lam L: f_m of C24 times 1.075 (three layers) or 1.125 (five or more).
    const KOLP_AUFBAU &l60 = type(21, 0);
    EXPECT_STREQ(l60.name, "L-60/3s");
    EXPECT_DOUBLE_EQ(l60.schicht[0].f_m, 24000.0 * 1.075);
    EXPECT_EQ(l60.f_v, 2.7);
    EXPECT_EQ(l60.f_r, 1.0);
    EXPECT_EQ(l60.klebstoff_temp, 1);
    EXPECT_DOUBLE_EQ(l60.beta_n, 0.7);
    const KOLP_AUFBAU &l400 = type(21, 33);
    EXPECT_STREQ(l400.name, "LL-400/11s");
    EXPECT_EQ(l400.anz_schichten, 11);
    EXPECT_DOUBLE_EQ(l400.d_gesamt, 400.0);
    EXPECT_DOUBLE_EQ(l400.schicht[5].f_m, 24000.0 * 1.125);
    EXPECT_DOUBLE_EQ(type(21, 6).schicht[0].f_m, 24000.0 * 1.125);
    EXPECT_EQ(type(21, 10).f_v, 2.3);
    EXPECT_EQ(type(21, 0).b_x, 185.0);
    // Binderholz BBS 2: the two lines differ only in f_c0, f_t0 and the names.
    for (int j = 0; j < 16; ++j) {
        const KOLP_AUFBAU &a = type(22, j), &b = type(23, j);
        SCOPED_TRACE(a.name);
        std::string expected = a.name;
        expected.replace(expected.find("BBS 2 125"), 9, "BBS 2 XL");
        EXPECT_EQ(b.name, expected);
        EXPECT_EQ(a.anz_schichten, b.anz_schichten);
        EXPECT_EQ(a.d_gesamt, b.d_gesamt);
        EXPECT_EQ(a.GA, b.GA);
        EXPECT_EQ(a.kappa_x, b.kappa_x);
        EXPECT_EQ(a.kappa_y, b.kappa_y);
        EXPECT_EQ(a.z_s_x, b.z_s_x);
        EXPECT_EQ(a.f_v, 2.0);
        EXPECT_EQ(a.f_r, 1.0);
        EXPECT_EQ(a.f_tor, 2.0);
        EXPECT_EQ(b.beta_n, 0.9);
        for (int k = 0; k < a.anz_schichten; ++k) {
            EXPECT_EQ(a.schicht[k].E, 12.0e6);
            EXPECT_EQ(a.schicht[k].E, b.schicht[k].E);
            EXPECT_EQ(a.schicht[k].f_m, 18000.0);
            EXPECT_EQ(a.schicht[k].f_m, b.schicht[k].f_m);
            EXPECT_EQ(a.schicht[k].S_x_mitte, b.schicht[k].S_x_mitte);
            EXPECT_EQ(a.schicht[k].f_c0, 21000.0);
            EXPECT_EQ(b.schicht[k].f_c0, 24000.0);
            EXPECT_EQ(a.schicht[k].f_t0, 10150.0);
            EXPECT_EQ(b.schicht[k].f_t0, 14150.0);
        }
        // The declared strengths reach the mean strengths of the checks.
        EXPECT_DOUBLE_EQ(cltMeanCompressionStrength(&a, 0, 1), 21000.0);
        EXPECT_DOUBLE_EQ(cltMeanTensionStrength(&a, 0, 1), 10150.0);
        EXPECT_DOUBLE_EQ(cltMeanCompressionStrength(&b, 0, 1), 24000.0);
        EXPECT_DOUBLE_EQ(cltMeanTensionStrength(&b, 0, 1), 14150.0);
    }
    EXPECT_STREQ(type(22, 0).name, "BBS 2 125 60/3s");
    EXPECT_STREQ(type(23, 0).name, "BBS 2 XL 60/3s");
    // Type 8 ("140/5s") carries the layers of type 9 (160 mm), as listed.
    EXPECT_STREQ(type(22, 8).name, "BBS 2 125 140/5s");
    EXPECT_DOUBLE_EQ(type(22, 8).d_gesamt, 160.0);
    EXPECT_EQ(type(22, 8).anz_schichten, type(22, 9).anz_schichten);
}

TEST(CltCatalogue, LookupFallbacks)
{
    AnnexScope annex(true);
    EXPECT_STREQ(cltProductName(0), "Leno");
    EXPECT_STREQ(cltProductName(13), "Hasslacher CL26 Gro\xe1" "f");
    EXPECT_STREQ(cltProductName(23), "Binderholz BBS 2 XL");
    EXPECT_STREQ(cltTypeName(1, 0), "X-60/3s");
    for (int bad : {24, -1, 1000})
        EXPECT_STREQ(cltProductName(bad), "nicht definierter Hersteller") << bad;
    EXPECT_STREQ(cltTypeName(0, 27), "nicht definierter Typ");
    EXPECT_STREQ(cltTypeName(24, 0), "nicht definierter Typ");
    EXPECT_STREQ(cltTypeName(-1, 0), "nicht definierter Typ");
    EXPECT_STREQ(cltTypeName(0, -1), "nicht definierter Typ");
    EXPECT_EQ(cltTypeRecord(0, 27), nullptr);
    EXPECT_EQ(cltTypeRecord(24, 0), nullptr);
    EXPECT_EQ(cltTypeRecord(-3, 0), nullptr);
    EXPECT_EQ(cltTypeRecord(0, -1), nullptr);  // a negative type index is refused
    EXPECT_NE(cltTypeRecord(0, 26), nullptr);
    EXPECT_EQ(cltProductLineRecord(24), nullptr);
    EXPECT_EQ(cltProductLineRecord(-1), nullptr);
    EXPECT_EQ(cltProductLineTypeCount(24), 0);
    EXPECT_EQ(cltProductLineTypeCount(-1), 0);
    EXPECT_EQ(cltProductLineRangeLower(24), -1.0);
    EXPECT_EQ(cltProductLineRangeUpper(-1), -1.0);
    EXPECT_EQ(cltProductLineRangeUpper(8), 300.0);
    // "Hasslacher CL26 Gro\xe1f": 21 bytes, the longest record name.
    EXPECT_EQ(cltLongestProductNameLength(), 21);
}

TEST(CltCatalogue, LayupTexts)
{
    AnnexScope annex(true);
    const KOLP_AUFBAU a = makeLayup({{30, 0}, {20, 1}, {30, 0}});
    EXPECT_STREQ(cltLayupTextPlain(&a, 0, 1), "30.0-20.0-30.0 Nadelvollholz C24");
    EXPECT_STREQ(cltLayupText(&a, 0, 1),
                 "\xce" "b30.0\xce" "r-20.0-\xce" "b30.0\xce" "r Nadelvollholz C24");
    EXPECT_STREQ(cltLayupText(&a, 1, 0), "30.0-\xce" "b20.0\xce" "r-30.0");
    EXPECT_STREQ(cltLayupText(&a, 7, 1), "30.0-20.0-30.0 Nadelvollholz C24");  // no such key
    // One material, two grades: a line break, the text of layer 0, the others' grade names.
    const KOLP_AUFBAU grades = makeLayup({{30, 0}, {20, 1, 0, 7}, {30, 0}});
    EXPECT_STREQ(cltLayupTextPlain(&grades, 0, 1), "30.0-20.0-30.0\nNadelvollholz C24-C30-C24");
    // Mixed materials: the full text of every layer.
    const KOLP_AUFBAU mixed = makeLayup({{30, 0}, {20, 1, 2, 2}});
    EXPECT_STREQ(cltLayupTextPlain(&mixed, 0, 1),
                 "30.0-20.0\nNadelvollholz C24-Brettschichtholz EC GL24h");
    const KOLP_AUFBAU one = makeLayup({{27.25, 0}});
    EXPECT_STREQ(cltLayupText(&one, 1, 1), "27.2 Nadelvollholz C24");
    EXPECT_STREQ(cltLayupText(nullptr, 0, 1), "nicht definierter Typ");
    EXPECT_STREQ(cltLayupTextPlain(nullptr, 0, 1), "nicht definierter Typ");
    // Layer texts: the key orientation in bold as x, the others as y.
    EXPECT_STREQ(cltLayerText(&a, 0, 0),
                 "\xce" "bNadelvollholz C24, 30.0 mm, x-Richtung\xce" "r");
    EXPECT_STREQ(cltLayerText(&a, 0, 1), "Nadelvollholz C24, 20.0 mm, y-Richtung");
    EXPECT_STREQ(cltLayerText(&a, 0, 3), "nicht definierter Typ");
    EXPECT_STREQ(cltLayerText(&a, 0, -1), "nicht definierter Typ");
    EXPECT_STREQ(cltLayerText(nullptr, 0, 0), "nicht definierter Typ");
    // A 20-layer layup of extreme thicknesses stays within the text buffer.
    KOLP_AUFBAU big = makeLayup({});
    big.anz_schichten = 20;
    for (int i = 0; i < 20; ++i) {
        big.schicht[i].d = 1e300;
        big.schicht[i].guete = i % 12;
    }
    const std::string text = cltLayupText(&big, 0, 1);
    EXPECT_GT(text.size(), 1000u);
    EXPECT_LT(text.size(), 8192u);
    // Uniformity tests.
    EXPECT_EQ(cltLayersUniformGrade(&a), 1);
    EXPECT_EQ(cltLayersUniformGrade(&grades), 0);
    EXPECT_EQ(cltLayersUniformMaterial(&grades), 1);
    EXPECT_EQ(cltLayersUniformMaterial(&mixed), 0);
    EXPECT_EQ(cltLayersUniformGrade(&one), 1);
    EXPECT_EQ(cltLayersUniformMaterial(&one), 1);
}

TEST(CltCatalogue, ChoiceLists)
{
    AnnexScope annex(true);
    int width = 0, count = 0;
    PS_LIST_ITEM *names = cltProductLineNameList(&width, &count, 7);
    EXPECT_EQ(cltNameListsBuilt, 1);
    EXPECT_EQ(width, 18);
    EXPECT_EQ(count, 24);
    EXPECT_STREQ(names[1].text, "Derix X-LAM");
    EXPECT_STREQ(names[13].text, "Hasslacher CL26 Gro\xe1" "f.");
    EXPECT_STREQ(names[21].text, "Derix L-LAM");
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(names[i].color, 7);
    CLT_LINE_CHOICE *choices = cltProductLineChoiceList(&width, &count, 3);
    EXPECT_EQ(width, 18);
    EXPECT_EQ(count, 24);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(choices[i].index, i);
        EXPECT_EQ(choices[i].color, 3);
        EXPECT_STREQ(choices[i].text, names[i].text);
    }
    PS_LIST_ITEM *types = cltTypeChoiceList(18, &width, &count, 5);
    EXPECT_EQ(width, 13);
    ASSERT_EQ(count, 50);
    for (int j = 0; j < 50; ++j) {
        EXPECT_STREQ(types[j].text, cltTypeName(18, j));
        EXPECT_EQ(types[j].color, 5);
    }
    EXPECT_EQ(cltTypeChoiceList(24, &width, &count, 5), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(cltTypeChoiceList(-1, &width, &count, 5), nullptr);
    // A second build replaces the copies.
    cltProductLineNames();
    EXPECT_STREQ(cltLineNameList[0].text, "Leno");
}
