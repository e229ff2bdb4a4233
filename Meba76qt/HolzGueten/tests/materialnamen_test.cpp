// Material names and texts under both rule sets, the bounded grade indexes, the user text, the
// choice lists, the composite connection list and the compact connection codes.
#include "Meba76qt/HolzGueten/materialnamen.h"

#include "annexfixture.h"
#include "orvoextr/querschnitt/stguete.h"
#include "platform/orvowin/px/pxgraf.h"

#include <gtest/gtest.h>

#include <string>

TEST(MaterialNames, GradeTexts)
{
    struct Case { int type, grade; const char *text; };
    const Case common[] = {
        {0, 5, "Nadelvollholz C24"},
        {0, 12, "Nadelvollholz"},
        {0, -1, "Nadelvollholz"},
        {2, 13, "Brettschichtholz EC GL32c"},
        {3, 0, "Brettschichtholz DIN GL24h (BS11)"},
        {3, 8, "Brettschichtholz DIN"},
        {4, 1, "OSB 3"},
        {4, -1, "OSB"},
        {5, 2, "Gipskarton GKBi"},
        {5, -1, "Gipskarton "},
        {6, 5, "Sperrholz F60/10"},
        {7, 0, "Spanplatte Typ P4"},
        {8, 1, "Faserplatte Mittelhart"},
        {9, 1, "Fermacell 12,5 mm"},
        {10, 0, "Kerto-S 21-75 mm"},
        {11, 1, "Kerto-Q 27-69 mm"},
        {12, 0, "Stahlblech S235 (St37)"},
        {12, 2, "Stahlblech S355 (St52)"},
        {12, 3, "Stahlblech S355 (St52)"},
        {12, 4, "Stahlblech S355J0 (St52-3)"},
        {12, -1, "Stahlblech "},
        {13, 0, "nicht definiertes Material"},
        {14, 0, "frei "},
        {15, 0, "ohne"},
        {16, 96, "Aluminiumblech 6082 T6 (T)"},
        {16, -1, "Aluminiumblech "},
        {17, 0, "Baubuche GL75 GL75 flachkant"},
        {17, 2, "Baubuche GL75"},
        {18, 2, "Baubuche Q 40 mm"},
        {19, 1, "Steico LVL X t\xF3" "24"},
        {20, 0, "Pollm. Fichte LVL S 21-81 mm"},
        {-13, 15, "Steico Joist SJ LVL,HB 90/300"},
        {-12, 7, "Steico Wall SW LVL,HB 60/300"},
        {-11, 1, "Steico GLVL X t\xF3" "24"},
        {-11, 2, "Steico GLVL X t\xF2" "27"},
        {21, 0, "nicht definiertes Material"},
        {-10, 0, "nicht definiertes Material"},
        {-999, 0, "nicht definiertes Material"},
        {99, 0, "nicht definiertes Material"},
        // Board grades outside their lists give the family part alone (no read past a table).
        {6, 6, "Sperrholz "},
        {11, 2, "Kerto-Q "},
        {18, 3, "Baubuche "},
        {-13, 23, "Steico Joist "},
        {-12, 8, "Steico Wall "},
        {-11, 3, "Steico GLVL "},
        {4, 3, "OSB"},
    };
    for (bool annex : {true, false}) {
        RuleSet rules(annex);
        for (const Case &c : common)
            EXPECT_STREQ(materialGradeText(c.type, c.grade), c.text)
                << annex << " " << c.type << "/" << c.grade;
    }
    {
        RuleSet rules(true);
        EXPECT_STREQ(materialGradeText(1, 0), "Laubholz D18");
        EXPECT_STREQ(materialGradeText(1, 7), "Laubholz D70");
    }
    {
        RuleSet rules(false);
        EXPECT_STREQ(materialGradeText(1, 0), "Laubholz D30");
        EXPECT_STREQ(materialGradeText(1, 6), "Laubholz");
    }
}

TEST(MaterialNames, GradeNames)
{
    RuleSet rules(true);
    struct Case { int type, grade; const char *name; };
    const Case cases[] = {
        {0, 5, "C24"}, {1, 0, "D18"}, {2, 3, "GL26h"}, {3, 7, "GL36c (BS18)"},
        {4, 2, "OSB 4"}, {9, 4, "25 mm"}, {18, 0, "S 40 mm"}, {19, 2, "X t\xF2" "27"},
        {-11, 0, "R"}, {-11, 2, "X t\xF2" "27"}, {20, 0, "21-81 mm"}, {17, 1, "GL75 hochkant"},
        {-13, 15, "SJ LVL,HB 90/300"}, {-13, 20, "SJ LVL,HB 45/160"}, {-12, 7, "SW LVL,HB 60/300"},
        {14, 0, "frei "}, {15, 3, "--- "},
        {13, 0, "nicht definiertes Material"}, {16, 5, "nicht definiertes Material"},
        {21, 0, "nicht definiertes Material"}, {-10, 0, "nicht definiertes Material"},
        {42, 0, "nicht definiertes Material"},
        // Outside the list: the family name, never the previous call's text.
        {0, 12, "Nadelholz"}, {1, 8, "Laubholz"}, {2, 14, "Brettschicht EC"},
        {3, -1, "Brettschicht DIN"}, {17, 2, "Baubuche GL75"}, {11, -1, "Kerto-Q"},
        {7, 4, "Spanplatte"}, {18, 3, "Baubuche Platte"}, {-13, 23, "nicht definiertes Material"},
        {-12, -1, "nicht definiertes Material"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(materialGradeName(c.type, c.grade), c.name) << c.type << "/" << c.grade;

    // The steel plate names the steel grade table's own row.
    EXPECT_STREQ(materialGradeName(12, 2), Get_StGuete_Name(2));
    EXPECT_STREQ(materialGradeName(12, 2), "S235JRG2 (RSt37-2)");

    // A grade out of range right after a valid one does not repeat the valid name.
    EXPECT_STREQ(materialGradeName(0, 5), "C24");
    EXPECT_STREQ(materialGradeName(2, 14), "Brettschicht EC");
}

TEST(MaterialNames, UserText)
{
    EXPECT_STREQ(materialUserText(14, 0, "Eiche alt   "), "Eiche alt (benutzerdefiniert)");
    EXPECT_STREQ(materialUserText(-999, 3, "X"), "X (benutzerdefiniert)");
    EXPECT_STREQ(materialUserText(0, -999, "Y "), "Y (benutzerdefiniert)");
    EXPECT_EQ(materialUserText(14, 0, nullptr), nullptr);
    EXPECT_STREQ(materialUserText(0, 5, "ignored"), "Nadelvollholz C24");

    // A very long name is cut; the suffix stays whole and nothing overflows.
    const std::string longName(5000, 'A');
    const std::string text = materialUserText(14, 0, longName.c_str());
    EXPECT_LT(text.size(), 256u);
    EXPECT_EQ(text.substr(text.size() - 20), " (benutzerdefiniert)");
    // A name with printf directives is copied, not used as a format.
    EXPECT_STREQ(materialUserText(14, 0, "%s%n%d"), "%s%n%d (benutzerdefiniert)");
}

TEST(MaterialNames, GradeLists)
{
    struct Case { int selector; int width, count; int entry; const char *text; };
    const Case common[] = {
        {0, 7, 12, 11, "C50"}, {2, 10, 14, 7, "GL20c"}, {3, 10, 8, 1, "GL24c (BS11)"},
        {4, 6, 3, 0, "OSB 2"}, {5, 6, 3, 1, "GKF"}, {6, 6, 6, 2, "F25/10"},
        {7, 7, 4, 3, "Typ P7"}, {8, 7, 2, 0, "Hart"}, {9, 5, 5, 2, "15 mm"},
        {10, 7, 1, 0, "21-75 mm"}, {11, 7, 2, 0, "21-24 mm"}, {12, 9, 2, 1, "S355 (St52)"},
        {14, 4, 1, 0, "-----"}, {15, 4, 1, 0, "-----"}, {16, 15, 97, 96, "6082 T6 (T)"},
        {17, 8, 2, 0, "GL75 flachkant"}, {18, 11, 3, 2, "Q 40 mm"},
        {19, 7, 3, 0, "R"}, {20, 7, 1, 0, "21-81 mm"}, {21, 8, 2, 0, nullptr},
        {-13, 17, 23, 22, "SJ LVL,HB 60/500"}, {-12, 16, 8, 0, "SW LVL,HB 45/160"},
        {-11, 7, 1, 0, "R"}, {-1, 14, 4, 2, "Brettschicht EC"}, {-2, 2, 3, 2, " 3"},
        {-3, 14, 9, 8, "Faserplatte"}, {-4, 14, 4, 3, "Scheibe senkrecht"},
    };
    for (bool annex : {true, false}) {
        RuleSet rules(annex);
        for (const Case &c : common) {
            SCOPED_TRACE(testing::Message() << annex << " selector " << c.selector);
            int width = 0, count = 0;
            PS_LIST_ITEM *list = materialGradeList(c.selector, &width, &count, 5);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(count, c.count);
            if (c.text) {
                EXPECT_STREQ(list[c.entry].text, c.text);
            }
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(list[i].color, 5);
        }
        int width = 0, count = 0;
        PS_LIST_ITEM *hard = materialGradeList(1, &width, &count, 0);
        EXPECT_EQ(width, 3);
        EXPECT_EQ(count, annex ? 8 : 6);
        EXPECT_STREQ(hard[0].text, annex ? "D18" : "D30");
    }
    // -5: the glulam EC entry is greyed.
    int width = 0, count = 0;
    PS_LIST_ITEM *families = materialGradeList(-5, &width, &count, 9);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(families[0].color, 9);
    EXPECT_EQ(families[2].color, Nearest_RGB_Color(190, 190, 190));
    EXPECT_EQ(materialGradeList(-1, nullptr, nullptr, 9)[2].color, 9);  // reset on the next call

    // No list: -999 sets width 4 and count 1, the others leave them untouched.
    width = count = -1;
    EXPECT_EQ(materialGradeList(-999, &width, &count, 0), nullptr);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(count, 1);
    width = count = -1;
    EXPECT_EQ(materialGradeList(13, &width, &count, 0), nullptr);
    EXPECT_EQ(materialGradeList(-10, &width, &count, 0), nullptr);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(count, -1);
    EXPECT_STREQ(materialNameTable[20].text, "Pollm. Fichte LVL S");
}

TEST(MaterialNames, FamilyRecordLists)
{
    int width = 0, count = 0;
    MATERIAL_LIST_RECORD *boards = boardFamilyList(&width, &count, 3);
    EXPECT_EQ(width, 11);
    ASSERT_EQ(count, 7);
    EXPECT_STREQ(boards[6].name, "Pollm. Fichte GLVL");
    EXPECT_EQ(boards[6].code, 21);
    EXPECT_EQ(boards[0].code, 4);
    EXPECT_EQ(boards[3].color, 3);

    MATERIAL_LIST_RECORD *plates = plateMaterialList(&width, &count, 2);
    ASSERT_EQ(count, 10);
    EXPECT_STREQ(plates[0].name, "OSB");
    EXPECT_STREQ(plates[7].name, "Kerto-Q");
    EXPECT_STREQ(plates[8].name, "Aluminiumblech");
    EXPECT_EQ(plates[8].code, 16);
    EXPECT_EQ(plates[9].code, 17);
    const char *before = plates[9].name;
    plates = plateMaterialList(&width, &count, 4);  // fresh copies; the old ones are freed
    EXPECT_STREQ(plates[9].name, "Baubuche GL75");
    EXPECT_EQ(plates[9].color, 4);
    (void)before;
}

TEST(MaterialNames, CompositeConnectionList)
{
    int count = 0;
    int codes[20] = {};
    PS_LIST_ITEM *list = compositeConnectionList(0x3f, 6, &count, codes);
    ASSERT_EQ(count, 20);
    const int order[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 11, 12, 13, 14, 17, 18, 19};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(codes[i], order[i]) << i;
    const char *texts[20] = {
        "ohne Verbund", "Klebeverbindung", "Nagel", "Klammer", "Holzschraube",
        "SPAX Senkkopf Teilgewinde", "SPAX Tellerkopf Teilgewinde", "SPAX Senkkopf Vollgewinde",
        "ASSY-plus VG Zylinderkopf", "ASSY-plus VG Senkfr\x84st.kopf", "Sondernagel",
        "Stabd\x81" "bel", "Bolzen", "Ringd\x81" "bel A1/B1", "Scheibend\x81" "bel C1/C2",
        "Scheibend\x81" "bel C5", "Scheibend\x81" "bel C10/C11", "Scheibend\x81" "bel B1/A1",
        "Scheibend\x81" "bel C2/C1", "Scheibend\x81" "bel C11/C10",
    };
    for (int i = 0; i < 20; ++i) {
        EXPECT_STREQ(list[i].text, texts[i]) << i;
        EXPECT_EQ(list[i].color, 6);
    }

    list = compositeConnectionList(0x02 | 0x20, 1, &count, codes);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(codes[1], 15);
    EXPECT_EQ(codes[2], 16);
    EXPECT_STREQ(list[2].text, "Bolzen");
    compositeConnectionList(0, 1, &count, nullptr);
    EXPECT_EQ(count, 0);
}

TEST(MaterialNames, ConnectionCodesRoundTrip)
{
    int identity[20];
    for (int i = 0; i < 20; ++i)
        identity[i] = i;
    for (int code = -2; code <= 42; ++code) {
        int a = 0, b = 0;
        const int kind = decodeConnectionCode(code, &a, &b);
        ASSERT_GE(kind, 0) << code;
        EXPECT_EQ(encodeConnectionCode(kind, a, b, identity), code) << code;
    }
    struct Case { int kind, a, b, code; };
    const Case cases[] = {
        {4, 2, 2, 10}, {4, 1, 0, 5}, {4, 3, 0, -1}, {10, 0, 0, 16}, {10, 2, 2, 24},
        {10, 1, 3, 34}, {10, 3, 5, 42}, {10, 0, 3, -1}, {10, 1, 6, -1}, {5, 0, 0, 11},
        {9, 0, 0, 15}, {11, 0, 0, 25}, {19, 0, 0, 33}, {15, 0, 0, 29},
    };
    for (const Case &c : cases)
        EXPECT_EQ(encodeConnectionCode(c.kind, c.a, c.b, identity), c.code) << c.kind;
    EXPECT_EQ(encodeConnectionCode(20, 0, 0, identity), -1);
    EXPECT_EQ(encodeConnectionCode(-1, 0, 0, identity), -1);
    EXPECT_EQ(encodeConnectionCode(0, 0, 0, nullptr), -1);
    const int odd[1] = {25};
    EXPECT_EQ(encodeConnectionCode(0, 0, 0, odd), -1);

    int a = -5, b = -5;
    EXPECT_EQ(decodeConnectionCode(37, &a, &b), 10);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    a = b = -5;
    EXPECT_EQ(decodeConnectionCode(12, &a, &b), 6);
    EXPECT_EQ(a, -5);  // no sub-choices stored
    EXPECT_EQ(decodeConnectionCode(43, &a, &b), -1);
    EXPECT_EQ(decodeConnectionCode(-3, nullptr, nullptr), -1);
}

TEST(MaterialNames, CatalogueBuffers)
{
    ASSERT_NE(materialCatalogueTextBuffer(2, 49), nullptr);
    EXPECT_EQ(materialCatalogueTextBuffer(3, 0), nullptr);
    EXPECT_EQ(materialCatalogueTextBuffer(0, 50), nullptr);
}
