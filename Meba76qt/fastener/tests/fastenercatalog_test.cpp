// Fastener and connector catalogue readers, their failure paths and the type-to-table look-up.
#include "Meba76qt/fastener/tests/catalogfixture.h"

#include <clocale>
#include <cstring>

using ReaderTest = CatalogueFixture;

TEST_F(ReaderTest, NailEntryGivesDiameterHeadAndLengths)
{
    writeCatalogue("ec5_nagel.dat", "# Naegel\n1\n2\n3.1 6.8 60 70 80\n4.2 9.0\n");
    ASSERT_EQ(loadFastenerCatalogue(), 1);
    ASSERT_EQ(nagelCatalogue.count, 2);
    const FastenerCatalogueEntry &e = nagelCatalogue.entries[0];
    EXPECT_DOUBLE_EQ(e.d, 3.1);
    EXPECT_DOUBLE_EQ(e.dk, 6.8);
    ASSERT_EQ(e.n_l, 3);
    EXPECT_DOUBLE_EQ(e.l[0], 60.0);
    EXPECT_DOUBLE_EQ(e.l[1], 70.0);
    EXPECT_DOUBLE_EQ(e.l[2], 80.0);
    EXPECT_EQ(nagelCatalogue.entries[1].n_l, 0);  // the header values alone
    EXPECT_DOUBLE_EQ(nagelCatalogue.entries[1].dk, 9.0);
    EXPECT_TRUE(log.empty());
}

TEST_F(ReaderTest, AssyLengthLayoutFollowsTheFormat)
{
    const char *line = "8 5.5 14.5 1 0.9 100 120 140 60 80 90\n";
    struct Case {
        int format;
        int n_l;
        double l[6];
        double lef[6];
    } cases[] = {
        {2, 3, {100, 120, 140}, {60, 80, 90}},
        {1, 6, {100, 120, 140, 60, 80, 90}, {90, 108, 126, 54, 72, 81}},
        {3, 0, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        resetFastenerCatalogues();
        writeCatalogue("ec5_assy_plus_vg_z.dat", std::to_string(c.format) + "\n1\n" + line);
        ASSERT_EQ(loadAssyVgZCatalogue(), 1);
        const FastenerCatalogueEntry &e = assyVgZCatalogue.entries[0];
        EXPECT_DOUBLE_EQ(e.d, 8.0);
        EXPECT_DOUBLE_EQ(e.d1, 5.5);
        EXPECT_DOUBLE_EQ(e.dk, 14.5);
        EXPECT_DOUBLE_EQ(e.k, 1.0);
        EXPECT_DOUBLE_EQ(e.fak_lef, 0.9);
        ASSERT_EQ(e.n_l, c.n_l);
        for (int j = 0; j < c.n_l; ++j) {
            EXPECT_DOUBLE_EQ(e.l[j], c.l[j]);
            EXPECT_NEAR(e.lef[j], c.lef[j], 1e-12);
        }
    }
}

TEST_F(ReaderTest, SpaxFullThreadEffectiveLengthByRange)
{
    writeCatalogue("ec5_spax_s_vg.dat", "1\n1\n6 4 12 0 10 20 30 80 100 200\n");
    ASSERT_EQ(loadSpaxSVgCatalogue(), 1);
    const FastenerCatalogueEntry &e = spaxSVgCatalogue.entries[0];
    ASSERT_EQ(e.n_l, 3);
    EXPECT_DOUBLE_EQ(e.lef[0], 70.0);   // 80 - xLE100
    EXPECT_DOUBLE_EQ(e.lef[1], 80.0);   // exactly 100 takes xLE200
    EXPECT_DOUBLE_EQ(e.lef[2], 170.0);  // exactly 200 takes xGT200
}

TEST_F(ReaderTest, PairLayoutsAndScrewFactor)
{
    // Special nails: an odd word after the pairs is ignored.
    writeCatalogue("ec5_sondernagel.dat", "1\n1\n4 8 50 40 60 50 99\n");
    // SPAX partly threaded: d d1 ds dk k, then pairs.
    writeCatalogue("ec5_spax_s_tg.dat", "1\n1\n6 3.9 4.3 12 0 100 60 120 70\n");
    // Simpson CSA: d d1 ds dk, then pairs.
    writeCatalogue("ec5_simpson_csa.dat", "1\n1\n5 3.4 3.6 8 35 30\n");
    // Wood screws: d d1 dk fak_lef k, then lengths with lef = fak_lef * l.
    writeCatalogue("ec5_schraube.dat", "1\n1\n8 5.6 13 0.6 0 60 80\n");
    ASSERT_EQ(loadSondernagelCatalogue(), 1);
    ASSERT_EQ(loadSpaxSTgCatalogue(), 1);
    ASSERT_EQ(loadSimpsonCsaCatalogue(), 1);
    ASSERT_EQ(loadSchraubeCatalogue(), 1);

    const FastenerCatalogueEntry &n = sondernagelCatalogue.entries[0];
    ASSERT_EQ(n.n_l, 2);
    EXPECT_DOUBLE_EQ(n.l[1], 60.0);
    EXPECT_DOUBLE_EQ(n.lef[1], 50.0);
    EXPECT_DOUBLE_EQ(n.l[2], 0.0);

    const FastenerCatalogueEntry &s = spaxSTgCatalogue.entries[0];
    EXPECT_DOUBLE_EQ(s.ds, 4.3);
    EXPECT_DOUBLE_EQ(s.dk, 12.0);
    ASSERT_EQ(s.n_l, 2);
    EXPECT_DOUBLE_EQ(s.lef[0], 60.0);

    const FastenerCatalogueEntry &c = simpsonCsaCatalogue.entries[0];
    EXPECT_DOUBLE_EQ(c.d1, 3.4);
    EXPECT_DOUBLE_EQ(c.ds, 3.6);
    EXPECT_DOUBLE_EQ(c.dk, 8.0);
    ASSERT_EQ(c.n_l, 1);
    EXPECT_DOUBLE_EQ(c.lef[0], 30.0);

    const FastenerCatalogueEntry &w = schraubeCatalogue.entries[0];
    ASSERT_EQ(w.n_l, 2);
    EXPECT_DOUBLE_EQ(w.lef[1], 48.0);
}

TEST_F(ReaderTest, CommentLinesSkippedBetweenEntriesAndStapleLines)
{
    writeCatalogue("ec5_klammer.dat",
                   "# Klammern\n1\n# zwei Eintraege\n2\n"
                   "1.53 11.2 50 60\n# wirksame Laengen\n25 35 99\n"
                   "# naechster Eintrag\n1.8 12 70\n45\n");
    ASSERT_EQ(loadKlammerCatalogue(), 1);
    ASSERT_EQ(klammerCatalogue.count, 2);
    const FastenerCatalogueEntry &a = klammerCatalogue.entries[0];
    ASSERT_EQ(a.n_l, 2);
    EXPECT_DOUBLE_EQ(a.l[1], 60.0);
    EXPECT_DOUBLE_EQ(a.lef[0], 25.0);
    EXPECT_DOUBLE_EQ(a.lef[1], 35.0);
    EXPECT_DOUBLE_EQ(a.lef[2], 0.0);  // the word beyond the lengths is ignored
    EXPECT_DOUBLE_EQ(klammerCatalogue.entries[1].lef[0], 45.0);
}

TEST_F(ReaderTest, CountsAndEmptyFiles)
{
    struct Case {
        const char *text;
        int result;
        int loaded;
    } cases[] = {
        {"\n1\n1\n3.1 6.8 60\n", 0, 0},  // a blank line where the format is expected
        {"1\n0\n3.1 6.8 60\n", 1, 1},    // no entries
        {"1\n-3\n", 1, 1},
        {"# nur Kommentar\n# zweite Zeile\n", 1, 1},
        {"", 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        resetFastenerCatalogues();
        writeCatalogue("ec5_nagel.dat", c.text);
        EXPECT_EQ(loadFastenerCatalogue(), c.result);
        EXPECT_EQ(nagelCatalogue.loaded, c.loaded);
        EXPECT_EQ(nagelCatalogue.count, 0);
        EXPECT_EQ(nagelCatalogue.entries[0].d, 0.0);
    }
}

TEST_F(ReaderTest, LoadsOnceAndRetriesAMissingFile)
{
    EXPECT_EQ(loadFastenerCatalogue(), 0);  // no file anywhere: silent
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(nagelCatalogue.loaded, 0);

    writeCatalogue("ec5_nagel.dat", "1\n1\n3.1 6.8 60\n");
    ASSERT_EQ(loadFastenerCatalogue(), 1);
    fs::remove(privateFolder / "ec5_nagel.dat");
    EXPECT_EQ(loadFastenerCatalogue(), 1);
    EXPECT_DOUBLE_EQ(nagelCatalogue.entries[0].d, 3.1);
}

TEST_F(ReaderTest, CrLfLinesAndGermanNumericLocale)
{
    writeCatalogue("ec5_nagel.dat", "# CR LF\r\n1\r\n1\r\n3.1 6.8 60 70\r\n");
    writeCatalogue("ec5_schduebel_c1.dat", "1\r\n1\r\n50.5 15 6 1.2 12.5 1 2 3.5 10 12 500.5\r\n");

    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char *savedLocpath = std::getenv("LOCPATH");
    bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    if (!german && *KOLPS_TEST_LOCPATH) {
        setenv("LOCPATH", KOLPS_TEST_LOCPATH, 1);
        german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    if (german) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }

    const int nails = loadFastenerCatalogue();
    const int connectors = loadScheibenduebelC1Catalogue();

    std::setlocale(LC_NUMERIC, saved.c_str());
    if (savedLocpath)
        setenv("LOCPATH", savedLocpath, 1);
    else
        unsetenv("LOCPATH");

    ASSERT_EQ(nails, 1);
    EXPECT_DOUBLE_EQ(nagelCatalogue.entries[0].d, 3.1);
    EXPECT_DOUBLE_EQ(nagelCatalogue.entries[0].l[1], 70.0);
    EXPECT_EQ(nagelCatalogue.entries[0].n_l, 2);  // the CR is no word of its own
    ASSERT_EQ(connectors, 1);
    EXPECT_DOUBLE_EQ(scheibenduebelC1Catalogue.entries[0].dc, 50.5);
    EXPECT_DOUBLE_EQ(scheibenduebelC1Catalogue.entries[0].F, 500.5);
    if (!german)
        GTEST_SKIP() << "no German locale on this machine; read in the C locale only";
}

TEST_F(ReaderTest, PrivateFolderWinsOverShippedFolder)
{
    writeText(data / "catalogues" / "ec5_nagel.dat", "1\n1\n2.5 5.5 50\n");
    writeText(data / "catalogues" / "ec5_klammer.dat", "1\n1\n1.5 10 40\n30\n");
    writeCatalogue("ec5_nagel.dat", "1\n1\n3.1 6.8 60\n");
    ASSERT_EQ(loadFastenerCatalogue(), 1);
    EXPECT_DOUBLE_EQ(nagelCatalogue.entries[0].d, 3.1);
    ASSERT_EQ(loadKlammerCatalogue(), 1);  // not in the private folder: the shipped one
    EXPECT_DOUBLE_EQ(klammerCatalogue.entries[0].d, 1.5);
}

TEST_F(ReaderTest, DamagedFileLeavesTheTableEmptyWithOneLogLine)
{
    const std::string many = [] {
        std::string s = "1\n31\n";
        for (int i = 0; i < 31; ++i)
            s += "3.1 6.8 60\n";
        return s;
    }();
    const std::string longLine = [] {
        std::string s = "1\n1\n3.1 6.8";
        for (int i = 0; i < 31; ++i)
            s += " " + std::to_string(100 + i);
        return s + "\n";
    }();
    struct Case {
        const char *file;
        std::string text;
        int (*reader)(void);
        const char *expected;
    } cases[] = {
        {"ec5_nagel.dat", "1\n2\n3.1 6.8 60\n4.2 9.0 x80\n", loadFastenerCatalogue,
         "Katalogdatei ec5_nagel.dat, Zeile 4: Zahl erwartet"},
        {"ec5_nagel.dat", "1\n2\n3.1 6.8 60\n", loadFastenerCatalogue,
         "Katalogdatei ec5_nagel.dat, Zeile 4: Dateiende statt Eintrag 2"},
        {"ec5_nagel.dat", "1\nzwei\n", loadFastenerCatalogue,
         "Katalogdatei ec5_nagel.dat, Zeile 2: ganze Zahl erwartet"},
        {"ec5_nagel.dat", many, loadFastenerCatalogue,
         "Katalogdatei ec5_nagel.dat, Zeile 2: mehr als 30 Einträge"},
        {"ec5_nagel.dat", longLine, loadFastenerCatalogue,
         "Katalogdatei ec5_nagel.dat, Zeile 3: mehr als 30 Längen"},
        {"ec5_sondernagel.dat", "1\n1\n4 8 50 40 o6 50\n", loadSondernagelCatalogue,
         "Katalogdatei ec5_sondernagel.dat, Zeile 3: Zahl erwartet"},
        {"ec5_klammer.dat", "1\n1\n1.5 10 40 50\n30\n", loadKlammerCatalogue,
         "Katalogdatei ec5_klammer.dat, Zeile 4: weniger wirksame Längen als Längen"},
        {"ec5_klammer.dat", "1\n1\n1.5 10 40 50\n", loadKlammerCatalogue,
         "Katalogdatei ec5_klammer.dat, Zeile 4: Dateiende statt der Zeile der wirksamen "
         "Längen"},
        {"ec5_schduebel_c10.dat", "1\n1\n50 15 6 1 10 20 30 40 x 10 12 500\n",
         loadScheibenduebelC10Catalogue,
         "Katalogdatei ec5_schduebel_c10.dat, Zeile 3: ganze Zahl erwartet in Spalte 9 von 12"},
        {"ec5_schduebel_B1.dat", "2\n1\n50 6 15 1 2 10 20 10 12 500\n",
         loadScheibenduebelB1Catalogue,
         "Katalogdatei ec5_schduebel_B1.dat, Zeile 3: Zahl erwartet in Spalte 11 von 16"},
        // numbers no catalogue value can be: not finite, negative, beyond any real size
        {"ec5_nagel.dat", "1\n2\n3.1 6.8 60\n-2.0 9.0 80\n", loadFastenerCatalogue,
         "Katalogdatei ec5_nagel.dat, Zeile 4: endliche, nicht negative Zahl bis 16777216 erwartet"},
        {"ec5_nagel.dat", "1\n1\n3.1 6.8 nan 70\n", loadFastenerCatalogue,
         "Katalogdatei ec5_nagel.dat, Zeile 3: endliche, nicht negative Zahl bis 16777216 erwartet"},
        {"ec5_nagel.dat", "1\n1\ninf 6.8 60\n", loadFastenerCatalogue,
         "Katalogdatei ec5_nagel.dat, Zeile 3: endliche, nicht negative Zahl bis 16777216 erwartet"},
        {"ec5_nagel.dat", "1\n1\n6.0 0 2147483647\n", loadFastenerCatalogue,
         "Katalogdatei ec5_nagel.dat, Zeile 3: endliche, nicht negative Zahl bis 16777216 erwartet"},
        {"ec5_nagel.dat", "1\n1\n3.1 1e300 60\n", loadFastenerCatalogue,
         "Katalogdatei ec5_nagel.dat, Zeile 3: endliche, nicht negative Zahl bis 16777216 erwartet"},
        {"ec5_schduebel_B1.dat", "2\n1\n50 6 15 1 2 10 20 10 12 500 -1 1 1 1 1 1\n",
         loadScheibenduebelB1Catalogue,
         "Katalogdatei ec5_schduebel_B1.dat, Zeile 3: endliche, nicht negative Zahl bis 16777216 erwartet in "
         "Spalte 11 von 16"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        resetFastenerCatalogues();
        log.clear();
        writeCatalogue(c.file, c.text);
        EXPECT_EQ(c.reader(), 0);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], QString::fromUtf8(c.expected));
        fs::remove(privateFolder / c.file);
    }
    // Nothing of the failed reads stays in the tables.
    EXPECT_EQ(nagelCatalogue.count, 0);
    EXPECT_EQ(nagelCatalogue.entries[0].d, 0.0);
    EXPECT_EQ(klammerCatalogue.loaded, 0);
    EXPECT_EQ(klammerCatalogue.entries[0].n_l, 0);
    EXPECT_EQ(scheibenduebelB1Catalogue.count, 0);
}

TEST_F(ReaderTest, LongLinesAreReadWhole)
{
    // 30 lengths written with many decimals: one line of more than 499 characters.
    std::string line = "3.10000000000000000000 6.80000000000000000000";
    for (int i = 0; i < 30; ++i)
        line += " " + std::to_string(40 + 10 * i) + ".000000000000";
    ASSERT_GT(line.size(), 499u);
    writeCatalogue("ec5_nagel.dat", "1\n2\n" + line + "\n4.2 9 100\n");
    ASSERT_EQ(loadFastenerCatalogue(), 1);
    ASSERT_EQ(nagelCatalogue.entries[0].n_l, 30);
    EXPECT_DOUBLE_EQ(nagelCatalogue.entries[0].l[29], 330.0);
    EXPECT_DOUBLE_EQ(nagelCatalogue.entries[1].d, 4.2);
}

TEST_F(ReaderTest, ConnectorColumnLayouts)
{
    // B1: format 2 reads 16 columns, he before hc; format 0 reads 10.
    writeCatalogue("ec5_schduebel_B1.dat",
                   "2\n1\n50 6 15 1 2 10 20 30 40 5 7 8 9 10 12 500\n");
    ASSERT_EQ(loadScheibenduebelB1Catalogue(), 1);
    const ConnectorCatalogueEntry &b = scheibenduebelB1Catalogue.entries[0];
    EXPECT_DOUBLE_EQ(b.he, 6.0);
    EXPECT_DOUBLE_EQ(b.hc, 15.0);
    EXPECT_DOUBLE_EQ(b.d3, 30.0);
    EXPECT_DOUBLE_EQ(b.a2, 9.0);
    EXPECT_DOUBLE_EQ(b.F, 500.0);

    resetConnectorCatalogues();
    writeCatalogue("ec5_schduebel_B1.dat", "0\n1\n50 6 15 1 2 10 20 10 12 500\n");
    ASSERT_EQ(loadScheibenduebelB1Catalogue(), 1);
    EXPECT_DOUBLE_EQ(scheibenduebelB1Catalogue.entries[0].db_max, 12.0);
    EXPECT_DOUBLE_EQ(scheibenduebelB1Catalogue.entries[0].F, 500.0);

    // C10 with extra words; a file that ends before its count keeps the rest zero.
    writeCatalogue("ec5_schduebel_c10.dat",
                   "1\n3\n50 15 6 1 10 20 30 40 7 10 12 500 extra words\n");
    ASSERT_EQ(loadScheibenduebelC10Catalogue(), 1);
    EXPECT_EQ(scheibenduebelC10Catalogue.count, 3);
    EXPECT_EQ(scheibenduebelC10Catalogue.entries[0].iA, 7);
    EXPECT_DOUBLE_EQ(scheibenduebelC10Catalogue.entries[0].F, 500.0);
    EXPECT_DOUBLE_EQ(scheibenduebelC10Catalogue.entries[1].dc, 0.0);

    // C2 and C11 integer columns, A1.
    writeCatalogue("ec5_schduebel_c2.dat", "1\n1\n50 15 6 1 20 3 4 5 10 12 500\n");
    writeCatalogue("ec5_schduebel_c11.dat", "1\n1\n50 15 6 1 10 20 30 40 45 5 7 3 10 12 500\n");
    writeCatalogue("ec5_ringduebel_a1.dat", "1\n1\n65 30 15 5 4 12 16 1200\n");
    ASSERT_EQ(loadScheibenduebelC2Catalogue(), 1);
    ASSERT_EQ(loadScheibenduebelC11Catalogue(), 1);
    ASSERT_EQ(loadRingduebelA1Catalogue(), 1);
    EXPECT_EQ(scheibenduebelC2Catalogue.entries[0].iA, 4);
    EXPECT_EQ(scheibenduebelC2Catalogue.entries[0].iB, 5);
    EXPECT_DOUBLE_EQ(scheibenduebelC2Catalogue.entries[0].h3, 3.0);
    EXPECT_EQ(scheibenduebelC11Catalogue.entries[0].iA, 3);
    EXPECT_DOUBLE_EQ(scheibenduebelC11Catalogue.entries[0].d5, 45.0);
    EXPECT_DOUBLE_EQ(ringduebelA1Catalogue.entries[0].r, 4.0);
    EXPECT_DOUBLE_EQ(ringduebelA1Catalogue.entries[0].F, 1200.0);
}

TEST_F(ReaderTest, DowelAndBoltDiameters)
{
    EXPECT_EQ(setDowelBoltDiameters(), 1);
    ASSERT_EQ(dowelDiameters.count, 7);
    ASSERT_EQ(boltDiameters.count, 8);
    const double expected[8] = {6, 8, 10, 12, 16, 20, 24, 30};
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(boltDiameters.diameters[i], expected[i]);
        if (i < 7) {
            EXPECT_DOUBLE_EQ(dowelDiameters.diameters[i], expected[i]);
        }
    }
}

TEST(FastenerCatalogueLookup, TypeCodesShareTables)
{
    EXPECT_EQ(catalogueOfFastenerType(0), &nagelCatalogue);
    EXPECT_EQ(catalogueOfFastenerType(2), &schraubeCatalogue);
    EXPECT_EQ(catalogueOfFastenerType(10), &schraubeCatalogue);
    EXPECT_EQ(catalogueOfFastenerType(16), &sondernagelCatalogue);
    EXPECT_EQ(catalogueOfFastenerType(34), &sondernagelCatalogue);
    EXPECT_EQ(catalogueOfFastenerType(42), &sondernagelCatalogue);
    EXPECT_EQ(catalogueOfFastenerType(45), &simpsonCnaCatalogue);
    EXPECT_EQ(catalogueOfFastenerType(46), &simpsonCsaCatalogue);
    EXPECT_EQ(catalogueOfFastenerType(47), &topixK6kVgCatalogue);
    EXPECT_EQ(catalogueOfFastenerType(48), &topixK6kTgCatalogue);
    EXPECT_EQ(catalogueOfFastenerType(60), &topixZylsenkVgCatalogue);
    for (int type : {25, 29, 30, 33, 43, 44, 61, -1, -2})
        EXPECT_EQ(catalogueOfFastenerType(type), nullptr) << type;
    for (int type = -1; type <= 61; ++type)
        EXPECT_EQ(fastenerCatalogueEntry(type), catalogueOfFastenerType(type)) << type;
}

TEST_F(ReaderTest, TopixReaderReadsItsOwnFile)
{
    writeCatalogue("ec5_topix_k6k_vg.dat", "1\n1\n8 5.4 5.8 13 0 100 90\n");
    EXPECT_EQ(loadTopixK6kTgCatalogue(), 0);
    ASSERT_EQ(loadTopixK6kVgCatalogue(), 1);
    EXPECT_DOUBLE_EQ(catalogueOfFastenerType(47)->entries[0].lef[0], 90.0);
    EXPECT_EQ(topixK6kTgCatalogue.loaded, 0);
}

