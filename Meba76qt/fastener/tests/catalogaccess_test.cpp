// Catalogue access of the fastener design: counts, named values, look-ups, choice lists, the
// approval reference and the connector conversions.
#include "Meba76qt/fastener/catalogaccess.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/fastener/tests/catalogfixture.h"

#include <string>

using AccessTest = CatalogueFixture;

TEST_F(AccessTest, DiameterLookUpTakesTheLastMatchWithinATolerance)
{
    writeCatalogue("ec5_schraube.dat",
                   "1\n4\n4.0 2.8 7 0.6 0\n5.0 3.4 9 0.6 0\n4.0005 2.8 7 0.6 0\n6.0 4.2 10 0.6 0\n");
    ASSERT_EQ(loadSchraubeCatalogue(), 1);
    EXPECT_EQ(catalogueIndexByDiameter(2, 4.0), 2);
    EXPECT_EQ(catalogueIndexByDiameter(10, 6.0), 3);
    EXPECT_EQ(catalogueIndexByDiameter(2, 7.0), 0);
    EXPECT_EQ(catalogueIndexByDiameter(2, 5.001), 0);  // exactly 0.001 away: no match
    EXPECT_EQ(catalogueIndexByDiameter(2, 5.0009), 1);
    setDowelBoltDiameters();
    EXPECT_EQ(catalogueIndexByDiameter(30, 30.0), 7);
    EXPECT_EQ(catalogueIndexByDiameter(29, 24.0), 6);
    EXPECT_EQ(catalogueIndexByDiameter(26, 0.0), 0);  // connectors are not looked up
}

TEST_F(AccessTest, LengthLookUpAndNamedValues)
{
    writeCatalogue("ec5_nagel.dat", "1\n1\n3.1 6.8 40 50 60 50.005\n");
    ASSERT_EQ(loadFastenerCatalogue(), 1);
    EXPECT_EQ(catalogueIndexByLength(0, 0, 50.0), 3);
    EXPECT_EQ(catalogueIndexByLength(0, 0, 60.0), 2);
    EXPECT_EQ(catalogueIndexByLength(0, 0, 45.0), 0);
    EXPECT_EQ(catalogueLengthCount(0, 0), 4);
    EXPECT_DOUBLE_EQ(catalogueLength(0, 0, 2), 60.0);

    EXPECT_DOUBLE_EQ(fastenerValue(0, 0, "d"), 3.1);
    EXPECT_DOUBLE_EQ(fastenerValue(0, 0, "dk"), 6.8);
    EXPECT_DOUBLE_EQ(fastenerValue(0, 0, "n_l"), 4.0);
    for (const char *key : {"D", "d ", "", "dc"})
        EXPECT_EQ(fastenerValue(0, 0, key), 0.0) << key;
    EXPECT_EQ(fastenerValue(0, 0, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(fastenerDiameter(0, 0), 3.1);
    EXPECT_EQ(catalogueCount(0), 1);
}

TEST_F(AccessTest, ScrewValuesAndThreadLengths)
{
    writeCatalogue("ec5_assy_plus_vg_s.dat", "2\n1\n8 5.5 14.5 1 0.9 100 120 60 80\n");
    ASSERT_EQ(loadAssyVgSCatalogue(), 1);
    EXPECT_DOUBLE_EQ(fastenerValue(15, 0, "d1"), 5.5);
    EXPECT_DOUBLE_EQ(fastenerValue(15, 0, "fak_lef"), 0.9);
    EXPECT_DOUBLE_EQ(fastenerValue(15, 0, "k"), 1.0);
    EXPECT_DOUBLE_EQ(catalogueThreadLength(15, 0, 1), 80.0);
    EXPECT_EQ(fastenerValue(14, 0, "d"), 0.0);  // the other ASSY table is empty
}

TEST_F(AccessTest, FamiliesWithoutTableAndIndicesOutsideTheSlots)
{
    writeCatalogue("ec5_simpson_cna.dat", "1\n1\n4 8 50 40\n");
    ASSERT_EQ(loadSimpsonCnaCatalogue(), 1);
    writeCatalogue("ec5_nagel.dat", "1\n1\n3.1 6.8 60\n");
    ASSERT_EQ(loadFastenerCatalogue(), 1);

    for (int type : {43, 44, 45, 46, -1, -2, 61, 1000}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(catalogueCount(type), 0);
        EXPECT_EQ(catalogueLengthCount(type, 0), 0);
        EXPECT_EQ(fastenerDiameter(type, 0), 0.0);
        EXPECT_EQ(fastenerValue(type, 0, "d"), 0.0);
        EXPECT_EQ(catalogueIndexByDiameter(type, 4.0), 0);
        int count = -1;
        catalogueDiameterList(type, 0, &count);
        EXPECT_EQ(count, 0);
    }
    for (int index : {-1, 30, 1000000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(fastenerDiameter(0, index), 0.0);
        EXPECT_EQ(catalogueLengthCount(0, index), 0);
        EXPECT_EQ(catalogueLength(0, 0, index), 0.0);
        EXPECT_EQ(catalogueThreadLength(0, 0, index), 0.0);
        EXPECT_EQ(connectorValue(26, index, "dc"), 0.0);
        EXPECT_EQ(fastenerDiameter(30, index), 0.0);
    }
}

TEST_F(AccessTest, ConnectorValuesByKey)
{
    writeCatalogue("ec5_schduebel_c1.dat", "1\n1\n50 15 6 1.2 12.5 1 2 3.5 10 12 500\n");
    writeCatalogue("ec5_schduebel_B1.dat", "1\n1\n65 7 16 1 2 10 20 10 12 900\n");
    ASSERT_EQ(loadScheibenduebelC1Catalogue(), 1);
    ASSERT_EQ(loadScheibenduebelB1Catalogue(), 1);
    EXPECT_DOUBLE_EQ(connectorValue(26, 0, "he"), 6.0);   // third column of C1
    EXPECT_DOUBLE_EQ(connectorValue(31, 0, "he"), 7.0);   // second column of B1
    EXPECT_DOUBLE_EQ(connectorValue(26, 0, "h2"), 3.5);
    EXPECT_DOUBLE_EQ(connectorValue(26, 0, "F"), 500.0);
    EXPECT_DOUBLE_EQ(connectorValue(31, 0, "db_max"), 12.0);
    EXPECT_EQ(connectorValue(26, 0, "iA"), 0.0);  // the integer columns are no keys
    EXPECT_EQ(connectorValue(26, 0, "DC"), 0.0);
    EXPECT_DOUBLE_EQ(fastenerDiameter(26, 0), 50.0);
    EXPECT_EQ(catalogueCount(26), 1);
    setDowelBoltDiameters();
    for (const char *key : {"dc", "he", "F"})
        EXPECT_EQ(connectorValue(29, 0, key), 0.0) << key;
    EXPECT_EQ(catalogueCount(29), 7);
    EXPECT_EQ(catalogueCount(30), 8);
}

TEST_F(AccessTest, ChoiceListTexts)
{
    setDowelBoltDiameters();
    int count = 0;
    const PS_LIST_ITEM *bolts = catalogueDiameterList(30, 7, &count);
    ASSERT_EQ(count, 8);
    EXPECT_STREQ(bolts[0].text, "  6.00 mm");
    EXPECT_STREQ(bolts[7].text, " 30.00 mm");
    EXPECT_EQ(bolts[7].color, 7);

    // The second list keeps its own texts while the first is rebuilt.
    const PS_LIST_ITEM *dowels = catalogueDiameterList2(29, 0, &count);
    ASSERT_EQ(count, 7);
    writeCatalogue("ec5_nagel.dat", "1\n1\n3.1 6.8 60 100\n");
    ASSERT_EQ(loadFastenerCatalogue(), 1);
    catalogueDiameterList(0, 0, &count);
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(bolts[0].text, "  3.10 mm");
    EXPECT_STREQ(dowels[6].text, " 24.00 mm");

    const PS_LIST_ITEM *lengths = catalogueLengthList(0, 0, 3, &count);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(lengths[0].text, " 60 mm");
    EXPECT_STREQ(lengths[1].text, "100 mm");
    catalogueLengthList(29, 0, 0, &count);
    EXPECT_EQ(count, 0);
}

TEST(CatalogueConversions, ApprovalReferenceByRuleSet)
{
    struct Case {
        int type;
        const char *withoutAnnex;
        const char *withAnnex;
    } cases[] = {
        {11, ", ABZ-9.1-449", ", ABZ-9.1-449"}, {12, ", ABZ-9.1-449", ", ABZ-9.1-449"},
        {13, ", ABZ-9.1-519", ", ETA-12/0114"}, {14, ", Z-9.1-614", ", ETA-11/0190"},
        {15, ", Z-9.1-614", ", ETA-11/0190"},   {45, "", ", ETA-04/0013"},
        {46, "", ", ETA-04/0013"},              {0, "", ""},
        {44, "", ""},                           {-1, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        {
            RuleSet din(false);
            EXPECT_STREQ(approvalReference(c.type), c.withoutAnnex);
        }
        RuleSet ec5(true);
        EXPECT_STREQ(approvalReference(c.type), c.withAnnex);
    }
}

TEST(CatalogueConversions, ConnectorPairsAndBoardThicknesses)
{
    EXPECT_EQ(partnerConnectorType(25), 31);
    EXPECT_EQ(partnerConnectorType(26), 32);
    EXPECT_EQ(partnerConnectorType(28), 33);
    EXPECT_EQ(partnerConnectorType(27), 27);
    EXPECT_EQ(partnerConnectorType(31), 31);
    EXPECT_EQ(primaryConnectorType(31), 25);
    EXPECT_EQ(primaryConnectorType(32), 26);
    EXPECT_EQ(primaryConnectorType(33), 28);
    EXPECT_EQ(primaryConnectorType(25), 25);

    const double fermacell[] = {10.0, 12.5, 15.0, 18.0, 25.0};
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(fermacellThickness(g), fermacell[g]);
    EXPECT_EQ(fermacellThickness(5), 0.0);
    EXPECT_EQ(fermacellThickness(-1), 0.0);
    EXPECT_EQ(baubuchePlateThickness(0), 40.0);
    EXPECT_EQ(baubuchePlateThickness(1), 60.0);
    EXPECT_EQ(baubuchePlateThickness(2), 40.0);
    EXPECT_EQ(baubuchePlateThickness(3), 0.0);
}
