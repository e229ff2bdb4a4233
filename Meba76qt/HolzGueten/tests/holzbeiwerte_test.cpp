// k_mod, k_def and gamma_M. The k_mod and k_def values are those of EN 1995-1-1, Tables 3.1 and
// 3.2; the "kurz/sehr kurz" class is worked out by hand as the mean of its two neighbours.
#include "Meba76qt/HolzGueten/holzbeiwerte.h"

#include "annexfixture.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "nad/nadec9.h"

#include <gtest/gtest.h>

namespace {

// k_mod or the marker -1 when the call gives no value (the output keeps the marker).
double kmodOf(int type, int grade, int sc, int ldc, int *result = nullptr,
              const FREE_MATERIAL *user = nullptr)
{
    double k = -1;
    const int r = materialKmod(type, grade, sc, ldc, &k, user);
    if (result)
        *result = r;
    return k;
}

}  // namespace

TEST(MaterialKmod, TimberTablesAndTheWindClass)
{
    // Solid timber, glulam, plywood, Kerto (EN 1995-1-1, Table 3.1), classes 0..4.
    const double sc12[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    const double sc3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
    RuleSet rules(false);
    for (int type : {0, 1, 2, 3, 6, 10, 11}) {
        for (int ldc = 0; ldc < 5; ++ldc) {
            EXPECT_DOUBLE_EQ(kmodOf(type, 0, 1, ldc), sc12[ldc]) << type << " " << ldc;
            EXPECT_DOUBLE_EQ(kmodOf(type, 0, 2, ldc), sc12[ldc]) << type << " " << ldc;
            EXPECT_DOUBLE_EQ(kmodOf(type, 0, 3, ldc), sc3[ldc]) << type << " " << ldc;
        }
        // Accidental and earthquake take the instantaneous value.
        EXPECT_DOUBLE_EQ(kmodOf(type, 0, 1, 6), 1.1);
        EXPECT_DOUBLE_EQ(kmodOf(type, 0, 3, 7), 0.9);
    }
    // Glulam, service class 1, "kurz/sehr kurz": (0.9 + 1.1) / 2 = 1.0 without an annex ...
    EXPECT_DOUBLE_EQ(kmodOf(2, 0, 1, 5), 1.0);
    EXPECT_DOUBLE_EQ(kmodOf(2, 0, 3, 5), 0.8);  // (0.7 + 0.9) / 2
    {
        // ... the "kurz" value 0.9 under an annex without the mean ...
        RuleSet annex(true);
        annex.params().windKmodMean = 0;
        EXPECT_DOUBLE_EQ(kmodOf(2, 0, 1, 5), 0.9);
        // ... and the mean again when the annex asks for it.
        annex.params().windKmodMean = 1;
        EXPECT_DOUBLE_EQ(kmodOf(2, 0, 1, 5), 1.0);
    }
    // No service class: 1.0; "frei" and unknown classes: no value.
    int r = -1;
    EXPECT_DOUBLE_EQ(kmodOf(0, 5, 0, 3, &r), 1.0);
    EXPECT_EQ(r, 1);
    EXPECT_DOUBLE_EQ(kmodOf(0, 5, 1, 8, &r), -1);
    EXPECT_EQ(r, 0);
    EXPECT_DOUBLE_EQ(kmodOf(0, 5, 4, 0, &r), -1);
    EXPECT_EQ(r, 0);
}

// Under an annex its k_mod table (solid timber, glulam, CLT, LVL) is the one the checks take, as
// the combination groups do: edited values reach glulam, softwood and Kerto; plywood keeps EN
// 1995-1-1 Table 3.1. Service class 1 edited to mittel 0.75, kurz 0.85, sehr kurz 1.05: the wind
// class takes (0.85 + 1.05) / 2 = 0.95 with the mean, the accidental classes 1.05.
TEST(MaterialKmod, TimberTakesTheAnnexTable)
{
    RuleSet annex(true);
    NadEc5Params &p = annex.params();
    p.kmod[LDC_MITTEL][0] = 0.75;
    p.kmod[LDC_KURZ][0] = 0.85;
    p.kmod[LDC_SEHR_KURZ][0] = 1.05;
    p.kmod[LDC_STAENDIG][2] = 0.45;
    p.windKmodMean = 1;
    for (int type : {MAT_NADELHOLZ, MAT_BSH_EC, MAT_BSH_DIN, MAT_KERTO_S}) {
        EXPECT_DOUBLE_EQ(kmodOf(type, 0, 1, LDC_MITTEL), 0.75) << type;
        EXPECT_DOUBLE_EQ(kmodOf(type, 0, 1, LDC_KURZ_SEHR_KURZ), 0.95) << type;
        EXPECT_DOUBLE_EQ(kmodOf(type, 0, 1, LDC_AUSSERGEWOEHNLICH), 1.05) << type;
        EXPECT_DOUBLE_EQ(kmodOf(type, 0, 3, LDC_STAENDIG), 0.45) << type;
        EXPECT_DOUBLE_EQ(kmodOf(type, 0, 2, LDC_MITTEL), 0.8) << type;  // not edited
    }
    EXPECT_DOUBLE_EQ(kmodOf(MAT_SPERRHOLZ, 0, 1, LDC_MITTEL), 0.8);
    // The beech LVL still has none in service class 3.
    EXPECT_DOUBLE_EQ(kmodOf(MAT_BAUBUCHE_GL75, 0, 3, LDC_STAENDIG), 0);
    p.windKmodMean = 0;
    EXPECT_DOUBLE_EQ(kmodOf(MAT_BSH_EC, 0, 1, LDC_KURZ_SEHR_KURZ), 0.85);
}

TEST(MaterialKmod, BoardsAndLvl)
{
    int r = -1;
    {
        RuleSet rules(false);
        // OSB/2 has no value in service class 2: result 0, output unchanged.
        EXPECT_DOUBLE_EQ(kmodOf(4, 0, 2, 0, &r), -1);
        EXPECT_EQ(r, 0);
        EXPECT_DOUBLE_EQ(kmodOf(4, 0, 1, 1), 0.45);
        EXPECT_DOUBLE_EQ(kmodOf(4, 1, 2, 2), 0.55);  // OSB/3
        EXPECT_DOUBLE_EQ(kmodOf(4, 2, 1, 5), 1.0);
        EXPECT_DOUBLE_EQ(kmodOf(4, 1, 3, 0, &r), -1);
        EXPECT_DOUBLE_EQ(kmodOf(4, 3, 1, 0, &r), -1);
        // Particleboard without an annex: P4..P7 alike, no accidental value in service class 2.
        EXPECT_DOUBLE_EQ(kmodOf(7, 0, 2, 6, &r), -1);
        EXPECT_EQ(r, 0);
        EXPECT_DOUBLE_EQ(kmodOf(7, 3, 1, 0), 0.3);
        EXPECT_DOUBLE_EQ(kmodOf(7, 0, 2, 3), 0.6);
        EXPECT_DOUBLE_EQ(kmodOf(8, 0, 2, 7, &r), -1);  // hard fibreboard shares the gap
        EXPECT_DOUBLE_EQ(kmodOf(8, 1, 2, 0), 0.15);    // medium fibreboard: gypsum rows
        EXPECT_DOUBLE_EQ(kmodOf(5, 2, 1, 5), 0.95);    // (0.8 + 1.1) / 2
        EXPECT_DOUBLE_EQ(kmodOf(9, 0, 2, 4), 0.8);
        EXPECT_DOUBLE_EQ(kmodOf(9, 0, 3, 4, &r), -1);
        // Kerto-S in service class 3; the beech and Steico LVL store 0 there.
        EXPECT_DOUBLE_EQ(kmodOf(10, 0, 3, 0), 0.5);
        EXPECT_DOUBLE_EQ(kmodOf(17, 0, 3, 0, &r), 0);
        EXPECT_EQ(r, 0);
        EXPECT_DOUBLE_EQ(kmodOf(-11, 0, 3, 2, &r), 0);
        EXPECT_EQ(r, 0);
        EXPECT_DOUBLE_EQ(kmodOf(21, 0, 2, 2), 0.8);
        // Steico products: their own table, service class 0 gives 0 with the result 1.
        EXPECT_DOUBLE_EQ(kmodOf(-13, 0, 0, 2, &r), 0);
        EXPECT_EQ(r, 1);
        EXPECT_DOUBLE_EQ(kmodOf(-12, 3, 2, 4), 0.9);
        EXPECT_DOUBLE_EQ(kmodOf(-13, 0, 1, 5), 0.975);
        // Materials without k_mod.
        for (int type : {12, 13, 15, 16, -10, 22}) {
            EXPECT_DOUBLE_EQ(kmodOf(type, 0, 1, 0, &r), -1) << type;
            EXPECT_EQ(r, 0);
        }
    }
    RuleSet rules(true);
    EXPECT_DOUBLE_EQ(kmodOf(7, 0, 2, 6), 0.8);
    EXPECT_DOUBLE_EQ(kmodOf(7, 2, 1, 0), 0.4);  // P6 under an annex: the OSB/3 rows
    EXPECT_DOUBLE_EQ(kmodOf(7, 3, 2, 2), 0.55);
    EXPECT_DOUBLE_EQ(kmodOf(7, 1, 1, 0), 0.3);
    // Under an annex without the mean the wind class is "kurz" for every group.
    EXPECT_DOUBLE_EQ(kmodOf(4, 0, 1, 5), 0.85);
    EXPECT_DOUBLE_EQ(kmodOf(-13, 0, 1, 5), 0.85);
}

TEST(MaterialKmod, UserMaterials)
{
    FREE_MATERIAL user{};
    for (int sc = 0; sc < 3; ++sc)
        for (int ldc = 0; ldc < 5; ++ldc)
            user.kmod[sc][ldc] = 0.1 * (sc + 1) + 0.01 * ldc;  // 0.11 .. 0.34
    int r = -1;
    {
        RuleSet rules(false);
        // Without a record: 0.2 for every class.
        for (int ldc = 0; ldc <= 8; ++ldc) {
            EXPECT_DOUBLE_EQ(kmodOf(14, 0, 2, ldc, &r), 0.2) << ldc;
            EXPECT_EQ(r, 1);
        }
        EXPECT_DOUBLE_EQ(kmodOf(-999, 0, 2, 2, nullptr, &user), 0.22);
        EXPECT_DOUBLE_EQ(kmodOf(0, -999, 3, 0, nullptr, &user), 0.30);
        EXPECT_NEAR(kmodOf(14, 0, 1, 5, nullptr, &user), (0.13 + 0.14) / 2, 1e-12);
        // The record has no accidental columns: "sehr kurz" stands for them.
        EXPECT_DOUBLE_EQ(kmodOf(14, 0, 2, 6, nullptr, &user), 0.24);
        // Outside the record's rows and columns: no value, never a read past the table.
        EXPECT_DOUBLE_EQ(kmodOf(14, 0, 0, 2, &r, &user), -1);
        EXPECT_EQ(r, 0);
        EXPECT_DOUBLE_EQ(kmodOf(14, 0, 4, 2, &r, &user), -1);
        EXPECT_DOUBLE_EQ(kmodOf(14, 0, 2, 8, &r, &user), -1);
        EXPECT_DOUBLE_EQ(kmodOf(14, 0, 2, -1, &r, &user), -1);
    }
    RuleSet rules(true);
    EXPECT_DOUBLE_EQ(kmodOf(14, 0, 1, 5, nullptr, &user), 0.13);
}

TEST(GammaM, WithoutAnnex)
{
    RuleSet rules(false);
    for (int type : {0, 2, 4, 7, 8, 12, 13, 14, 15, 16, 21, -10, -999, 99}) {
        EXPECT_DOUBLE_EQ(gammaM(type, 0, 0), 1.3) << type;
        EXPECT_DOUBLE_EQ(gammaM(type, 0, 1), 1.0) << type;
    }
}

TEST(GammaM, AnnexFieldsByMaterial)
{
    RuleSet rules(true);
    NadEc5Params &p = rules.params();
    // The EN 1995-1-1 defaults: fibreboard 1.3.
    EXPECT_DOUBLE_EQ(gammaM(8, 1, 0), 1.3);
    EXPECT_DOUBLE_EQ(gammaM(6, 0, 0), 1.2);  // "LVL, Sperrholz, OSB"
    // Distinct values show which field each code reads.
    p.gammaMSolid = 1.31;
    p.gammaMGlulam = 1.32;
    p.gammaMPanels = 1.33;
    p.gammaMGypsum = 1.34;
    p.gammaMParticleBoard = 1.35;
    p.gammaMHardFibreboard = 1.36;
    p.gammaMMediumFibreboard = 1.37;
    p.gammaMSoftFibreboard = 1.38;
    p.gammaMSteelInConnections = 1.39;
    p.gammaMAccidental = 1.05;
    p.gammaMClt = 1.25;
    const struct {
        int type, grade;
        double gamma;
    } rows[] = {
        {0, 5, 1.31},  {1, 0, 1.31},  {2, 0, 1.32},  {3, 0, 1.32},  {10, 0, 1.32}, {11, 0, 1.32},
        {17, 0, 1.32}, {18, 0, 1.32}, {19, 0, 1.32}, {20, 0, 1.32}, {-13, 0, 1.32},
        {-12, 0, 1.32}, {-11, 0, 1.32}, {4, 1, 1.33}, {6, 0, 1.33}, {5, 0, 1.34}, {9, 0, 1.34},
        {7, 0, 1.35},  {8, 0, 1.36},  {8, 1, 1.37},  {8, 2, 1.38},  {12, 0, 1.39}, {22, 0, 1.3},
    };
    for (const auto &r : rows)
        EXPECT_DOUBLE_EQ(gammaM(r.type, r.grade, 0), r.gamma) << r.type << "/" << r.grade;
    EXPECT_DOUBLE_EQ(gammaM(0, 5, 1), 1.05);
    EXPECT_DOUBLE_EQ(gammaM(-10, 0, 1), 1.05);

    // Aluminium plates: gamma_M1 of EN 1999-1-1 for cross-sections, 1.1 by default.
    NadEc9Params ec9{};
    initEc9Nad(&ec9);
    NadEc9Params *savedEc9 = activeEc9Nad;
    activeEc9Nad = &ec9;
    EXPECT_DOUBLE_EQ(gammaM(16, 0, 0), 1.1);
    ec9.gammaM0 = 1.15;
    EXPECT_DOUBLE_EQ(gammaM(16, 0, 0), 1.15);
    activeEc9Nad = nullptr;
    EXPECT_DOUBLE_EQ(gammaM(16, 0, 0), 1.1);
    activeEc9Nad = savedEc9;
}

TEST(GammaM, CodesWithoutAnEntryNeverGiveZero)
{
    // Under an annex the CLT panel (-10), "Frei", "Ohne", undefined members and unknown codes
    // take the CLT factor; Furnierschichtholz that of solid timber, Pollmeier GLVL that of
    // glulam. A caller dividing by gamma_M must never see 0.
    RuleSet rules(true);
    NadEc5Params &p = rules.params();
    p.gammaMClt = 1.25;
    p.gammaMSolid = 1.31;
    p.gammaMGlulam = 1.32;
    EXPECT_DOUBLE_EQ(gammaM(-10, 0, 0), 1.25);
    EXPECT_DOUBLE_EQ(gammaM(14, 0, 0), 1.25);
    EXPECT_DOUBLE_EQ(gammaM(15, 0, 0), 1.25);
    EXPECT_DOUBLE_EQ(gammaM(-999, 0, 0), 1.25);
    EXPECT_DOUBLE_EQ(gammaM(23, 0, 0), 1.25);
    EXPECT_DOUBLE_EQ(gammaM(13, 0, 0), 1.31);
    EXPECT_DOUBLE_EQ(gammaM(21, 0, 0), 1.32);
    // A damaged annex with zero or negative factors falls back to 1.3.
    p.gammaMClt = 0;
    p.gammaMSolid = -1;
    p.gammaMAccidental = 0;
    EXPECT_DOUBLE_EQ(gammaM(-10, 0, 0), 1.3);
    EXPECT_DOUBLE_EQ(gammaM(0, 0, 0), 1.3);
    EXPECT_DOUBLE_EQ(gammaM(0, 0, 1), 1.3);
    for (int type = -1000; type <= 100; ++type)
        ASSERT_GT(gammaM(type, 0, 0), 0) << type;
}

TEST(MaterialKdef, Table)
{
    struct Case {
        int type, grade;
        double k[3];
    };
    auto check = [](const Case &c) {
        for (int sc = 1; sc <= 3; ++sc) {
            double k = -1;
            EXPECT_EQ(materialKdef(c.type, c.grade, sc, &k), 1);
            EXPECT_DOUBLE_EQ(k, c.k[sc - 1]) << c.type << "/" << c.grade << " sc " << sc;
        }
    };
    {
        RuleSet rules(false);
        const Case cases[] = {
            {0, 5, {0.6, 0.8, 2.0}},  {2, 0, {0.6, 0.8, 2.0}},  {19, 0, {0.6, 0.8, 2.0}},
            {-12, 0, {0.6, 0.8, 2.0}}, {6, 0, {0.8, 1.0, 2.5}}, {4, 0, {1.5, 2.25, 0}},
            {7, 2, {2.25, 3.0, 0}},   {8, 0, {2.25, 3.0, 0}},   {8, 1, {3.0, 4.0, 0}},
            {5, 0, {3.0, 4.0, 0}},    {9, 0, {0, 0, 0}},        {12, 0, {0, 0, 0}},
            {-10, 0, {0, 0, 0}},
        };
        for (const Case &c : cases)
            check(c);
    }
    RuleSet rules(true);
    check({7, 2, {1.5, 2.25, 0}});
    check({7, 1, {2.25, 3.0, 0}});
    double k = -1;
    EXPECT_EQ(materialKdef(0, 5, 0, &k), 1);
    EXPECT_DOUBLE_EQ(k, 0);
    EXPECT_EQ(materialKdef(0, 5, 4, &k), 1);
    EXPECT_DOUBLE_EQ(k, 0);
    EXPECT_EQ(materialKdef(0, 5, 1, nullptr), 1);
}
