// The catalogue files shipped in data/catalogues and the start-up loading sequences. DATA points at
// the repository's data folder; the private data folder is empty, so every file comes from
// DATA/catalogues.
#include "Meba76qt/fastener/tests/catalogfixture.h"

namespace {

class ShippedTest : public CatalogueFixture {
public:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        setenv("DATA", (fs::path(KOLPS_SOURCE_DIR) / "data").c_str(), 1);
    }
};

// Sanity of a loaded table: counts within the capacity, lengths ascending, 0 < lef <= l where
// the family gives lef, and for screws d1 < d < dk.
void expectSaneTable(const FastenerCatalogue &table, bool hasLef, bool screw)
{
    ASSERT_GE(table.count, 1);
    ASSERT_LE(table.count, FASTENER_CATALOGUE_ENTRIES);
    for (int i = 0; i < table.count; ++i) {
        SCOPED_TRACE(i);
        const FastenerCatalogueEntry &e = table.entries[i];
        EXPECT_GT(e.d, 0.0);
        if (i > 0) {
            EXPECT_GT(e.d, table.entries[i - 1].d);
        }
        ASSERT_GE(e.n_l, 1);
        ASSERT_LE(e.n_l, FASTENER_CATALOGUE_LENGTHS);
        for (int j = 0; j < e.n_l; ++j) {
            if (j > 0) {
                EXPECT_GT(e.l[j], e.l[j - 1]);
            }
            if (hasLef) {
                EXPECT_GT(e.lef[j], 0.0);
                EXPECT_LE(e.lef[j], e.l[j]);
            }
        }
        if (screw) {
            EXPECT_LT(e.d1, e.d);
            EXPECT_LT(e.d, e.dk);
        }
    }
}

const FastenerCatalogueEntry *entryOfDiameter(const FastenerCatalogue &table, double d)
{
    for (int i = 0; i < table.count; ++i)
        if (table.entries[i].d == d)
            return &table.entries[i];
    return nullptr;
}

std::vector<double> lengthsOf(const FastenerCatalogueEntry &e)
{
    return std::vector<double>(e.l, e.l + e.n_l);
}

} // namespace

TEST_F(ShippedTest, NailsOfDin1151)
{
    ASSERT_EQ(loadFastenerCatalogue(), 1);
    expectSaneTable(nagelCatalogue, false, false);
    EXPECT_EQ(nagelCatalogue.count, 15);
    // Rows of the size table of DIN 1151, copied by hand (d x l): 31x65, 31x70, 31x80;
    // 42x100, 42x110, 42x120; 76x230, 76x260; 88x260.
    struct Row {
        double d;
        std::vector<double> lengths;
    } rows[] = {{3.1, {65, 70, 80}}, {4.2, {100, 110, 120}}, {7.6, {230, 260}}, {8.8, {260}},
                {2.5, {55, 60}}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.d);
        const FastenerCatalogueEntry *e = entryOfDiameter(nagelCatalogue, row.d);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(lengthsOf(*e), row.lengths);
        EXPECT_EQ(e->dk, 0.0);  // no head diameter shipped
    }
}

TEST_F(ShippedTest, HexagonHeadWoodScrewsOfDin571)
{
    ASSERT_EQ(loadSchraubeCatalogue(), 1);
    expectSaneTable(schraubeCatalogue, true, true);
    // Rows of DIN 571 (d, core diameter of the DIN 7998 thread, width across flats s, the
    // lengths with a weight in the table from 30 mm), copied by hand.
    struct Row {
        double d, d1, s;
        std::vector<double> lengths;
    } rows[] = {
        {4, 2.8, 7, {30, 35, 40}},
        {5, 3.5, 8, {30, 35, 40, 45, 50}},
        {6, 4.2, 10, {30, 35, 40, 45, 50, 55, 60}},
        {8, 5.6, 13, {30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 100}},
        {10, 7.0, 17, {30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 100}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.d);
        const FastenerCatalogueEntry *e = entryOfDiameter(schraubeCatalogue, row.d);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->d1, row.d1);
        EXPECT_EQ(e->dk, row.s);
        EXPECT_EQ(lengthsOf(*e), row.lengths);
        // Thread length b about 0.6 l: 60 mm of a 100 mm screw, 18 mm of a 30 mm screw.
        EXPECT_DOUBLE_EQ(e->lef[0], 18.0);
    }
    EXPECT_DOUBLE_EQ(entryOfDiameter(schraubeCatalogue, 8)->lef[12], 60.0);
}

TEST_F(ShippedTest, MainWindowStartUpLoadsTheShippedFiles)
{
    loadMainWindowCatalogues();
    EXPECT_EQ(nagelCatalogue.loaded, 1);
    EXPECT_EQ(schraubeCatalogue.loaded, 1);
    EXPECT_EQ(boltDiameters.count, 8);
    EXPECT_EQ(dowelDiameters.count, 7);
    // Families without a shipped file and the connectors stay empty, silently.
    for (const FastenerCatalogue *table :
         {&klammerCatalogue, &spaxSTgCatalogue, &spaxTTgCatalogue, &spaxSVgCatalogue,
          &assyVgZCatalogue, &assyVgSCatalogue, &sondernagelCatalogue, &simpsonCnaCatalogue,
          &simpsonCsaCatalogue})
        EXPECT_EQ(table->loaded, 0);
    for (int type : {25, 26, 27, 28, 31, 32, 33})
        EXPECT_EQ(connectorCatalogueOfType(type)->loaded, 0) << type;
    EXPECT_TRUE(log.empty());

    // The shipped folder holds exactly the files checked above.
    for (const auto &entry : fs::directory_iterator(fs::path(KOLPS_SOURCE_DIR) / "data/catalogues")) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        EXPECT_TRUE(name == "ec5_nagel.dat" || name == "ec5_schraube.dat");
    }
}

TEST_F(ShippedTest, JointDialogRetriesWhatStartUpMissed)
{
    loadMainWindowCatalogues();
    EXPECT_EQ(loadSondernagelCatalogue(), 0);
    // A catalogue that appears later is read by the joint dialog's sequence.
    writeCatalogue("ec5_sondernagel.dat", "1\n1\n4 8 50 40\n");
    boltDiameters.count = 0;
    loadJointDialogCatalogues();
    EXPECT_EQ(sondernagelCatalogue.loaded, 1);
    EXPECT_EQ(boltDiameters.count, 8);
    EXPECT_EQ(ringduebelA1Catalogue.loaded, 0);
    // The nail table from start-up stays as read.
    EXPECT_EQ(nagelCatalogue.count, 15);
}
