// Fastener names in both code pages, the shared name buffers, the screw vocabulary and its
// choice lists, the small ASSY head diameters, the sketches and the value list field.
#include "Meba76qt/HolzGueten/vmnamen.h"

#include "platform/orvowin/px/pxgraf.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

TEST(FastenerNames, IndividualAndFamilyNames)
{
    struct Case { int type; const char *name, *family; };
    const Case cases[] = {
        {-2, "ohne Verbund", "ohne Verbund"},
        {-1, "Klebeverbindung", "Klebeverbindung"},
        {0, "Nagel", "Nagel"},
        {1, "Klammer", "Klammer"},
        {2, "Schraube 1A", "Holzschraube"},
        {10, "Schraube 3C", "Holzschraube"},
        {15, "ASSY-plus VG Senkfr\x84st.kopf", "ASSY-plus VG Senkfr\x84st.kopf"},
        {20, "Sondernagel 2B", "Sondernagel"},
        {25, "Ringd\x81" "bel A1", "Ringd\x81" "bel A1/B1"},
        {26, "Scheibend\x81" "bel C1", "Scheibend\x81" "bel C1/C2"},
        {27, "Scheibend\x81" "bel C5", "Scheibend\x81" "bel C5"},
        {28, "Scheibend\x81" "bel C10", "Scheibend\x81" "bel C10/C11"},
        {29, "Stabd\x81" "bel", "Stabd\x81" "bel"},
        {30, "Bolzen", "Bolzen"},
        {31, "Scheibend\x81" "bel B1", "Scheibend\x81" "bel B1/A1"},
        {32, "Scheibend\x81" "bel C2", "Scheibend\x81" "bel C2/C1"},
        {33, "Scheibend\x81" "bel C11", "Scheibend\x81" "bel C11/C10"},
        {34, "Sondernagel 1D", "Sondernagel"},
        {42, "Sondernagel 3F", "Sondernagel"},
        {43, "ASSY benutzerdefiniert", "ASSY benutzerdefiniert"},
        {44, "SPAX benutzerdefiniert", "SPAX benutzerdefiniert"},
        {46, "Simpson CSA", "Simpson CSA"},
        {47, "Kombisechskantkopf Vollgewinde", "Kombisechskantkopf Vollgewinde"},
        {50, "Senkkopf Vollgewinde", "Senkkopf Vollgewinde"},
        {53, "Senkkopf Fr\x84st. Var. Vollgew.", "Senkkopf Fr\x84st. Var. Vollgew."},
        {60, "Zylindersenkkopf Vollgewinde", "Zylindersenkkopf Vollgewinde"},
        {61, "nicht definiert", "nicht definiert"},
        {-3, "nicht definiert", "nicht definiert"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_STREQ(fastenerTypeName(c.type, 0), c.name);
        EXPECT_STREQ(fastenerTypeName(c.type, 1), c.family);
        EXPECT_STREQ(fastenerTypeName(c.type, -5), c.family);  // any non-zero flag
    }
    // Byte check of the code page 850 letter.
    const std::string c5 = fastenerTypeName(27, 0);
    EXPECT_EQ(static_cast<unsigned char>(c5[9]), 0x81u);
    for (int t = -2; t <= 60; ++t)
        EXPECT_STRNE(fastenerTypeName(t, 0), "nicht definiert") << t;
}

TEST(FastenerNames, Latin1Variant)
{
    EXPECT_STREQ(fastenerTypeNameBase(27, 0), "Scheibend\xFC" "bel C5");
    EXPECT_STREQ(fastenerTypeNameBase(15, 0), "ASSY-plus VG Senkfr\xE4st.kopf");
    EXPECT_STREQ(fastenerTypeNameBase(25, 1), "Ringd\xFC" "bel A1/B1");
    EXPECT_STREQ(fastenerTypeNameBase(2, 1), "Holzschraube");
    EXPECT_STREQ(fastenerTypeNameBase(46, 0), "Simpson CSA");
    EXPECT_STREQ(fastenerTypeNameBase(50, 0), "nicht definiert");
    EXPECT_STREQ(fastenerTypeNameBase(47, 1), "nicht definiert");
    // The code page 850 texts are untouched by the Latin-1 variant.
    EXPECT_STREQ(fastenerTypeName(27, 0), "Scheibend\x81" "bel C5");
}

TEST(FastenerNames, SharedBuffers)
{
    const char *n19 = fastenerTypeName(19, 0);
    EXPECT_STREQ(n19, "Sondernagel 2A");
    fastenerTypeName(34, 0);
    EXPECT_STREQ(n19, "Sondernagel 1D");
    const char *n14 = fastenerTypeName(14, 0);
    fastenerTypeName(44, 0);
    EXPECT_STREQ(n14, "SPAX benutzerdefiniert");
    // Codes outside a group keep their own buffer.
    const char *n2 = fastenerTypeName(2, 0);
    fastenerTypeName(3, 0);
    EXPECT_STREQ(n2, "Schraube 1A");
}

TEST(FastenerNames, VocabularyAndLists)
{
    EXPECT_STREQ(assyHeadName(1), "Senkfr\x84staschenkopf");
    EXPECT_STREQ(assyHeadName(10), "Top Head Kopf");
    EXPECT_STREQ(spaxHeadName(5), "R\x81" "ckwandkopf");
    EXPECT_STREQ(assyThreadName(3), "Doppelgewinde");
    EXPECT_STREQ(spaxThreadName(1), "Doppelgewinde");
    EXPECT_STREQ(assyTipName(1), "Ring- / Gegengewinde");
    EXPECT_STREQ(spaxTipName(2), "4CUT-Spitze");
    EXPECT_EQ(assyThreadName(4), nullptr);
    EXPECT_EQ(spaxTipName(-1), nullptr);
    EXPECT_EQ(assyHeadName(11), nullptr);
    EXPECT_EQ(spaxHeadName(7), nullptr);

    int n = 0;
    PS_LIST_ITEM *heads = assyHeadList(&n);
    EXPECT_EQ(assyChoiceListsBuilt(), 1);
    EXPECT_EQ(n, 11);
    EXPECT_STREQ(heads[8].text, "Kombi-/Sechskantkopf");
    EXPECT_EQ(heads[8].color, 0);
    PS_LIST_ITEM *dia = assyDiameterList(&n);
    EXPECT_EQ(n, 10);
    EXPECT_STREQ(dia[9].text, "12.0");
    EXPECT_EQ(dia[0].color, BLACK_CI);
    EXPECT_EQ(assyHeadList(nullptr), heads);  // built once, handed out by pointer

    PS_LIST_ITEM *sdia = spaxDiameterList(&n);
    EXPECT_EQ(n, 12);
    EXPECT_STREQ(sdia[0].text, "2.0");
    spaxThreadList(&n);
    EXPECT_EQ(n, 3);
    EXPECT_STREQ(spaxTipList(&n)[1].text, "CUT-Spitze");
    EXPECT_STREQ(assyTipList(&n)[3].text, "Plus Bohrspitze Spitzenform");
    EXPECT_STREQ(assyThreadList(&n)[1].text, "Unterkopfgewinde");
    EXPECT_STREQ(spaxHeadList(&n)[6].text, "Zierkopf");
}

TEST(FastenerNames, SmallAssyHeadDiameter)
{
    struct Case { int kind; double d, expected; };
    const Case cases[] = {
        {4, 3.45, 7.8}, {0, 3.0, 5.9}, {3, 2.9, 4.9}, {10, 3.5, 5.25}, {5, 3.0, -1.0},
        {11, 3.0, -10.0}, {-1, 3.5, -10.0}, {11, 4.0, -20.0}, {0, 3.25, -20.0}, {0, 3.61, -20.0}, {0, 3.1, 5.9}, {0, 2.89, -20.0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(assySmallHeadDiameter(c.kind, c.d), c.expected) << c.kind << " " << c.d;
}

TEST(FastenerNames, BitmapsIntoViewArea)
{
    const int area = Define_View_Area(10, 10, 300, 300, 0, 0);
    ASSERT_GE(area, 0);
    fastenerBitmap(1, area, 10, 20, 7);  // staple: no sketch
    EXPECT_EQ(View_Area_Slot(area)->first, nullptr);
    fastenerBitmap(14, area, 10, 20, 7);
    const View_Area_Item *f = View_Area_Slot(area)->first;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->next, nullptr);
    EXPECT_EQ(f->type, VA_PICTURE);
    EXPECT_STREQ(f->text, "SPAX_Voll.bmp");
    EXPECT_EQ(f->x1, 10);
    EXPECT_EQ(f->y1, 20);
    EXPECT_EQ(f->x2, 163);
    EXPECT_EQ(f->y2, 120);
    EXPECT_EQ(f->color, 7);  // the flags are the picture's transparent colour
    Undefine_View_Area(area);
    fastenerBitmap(0, area, 0, 0, 0);  // a free slot takes nothing
    EXPECT_EQ(View_Area_Slot(area), nullptr);
    fastenerBitmap(0, 20, 0, 0, 0);  // nor an index of 20

    struct Case { int type; const char *file; };
    const Case files[] = {
        {0, "Nagel.bmp"}, {5, "Schraube.bmp"}, {11, "SPAX_Teil_Senk.bmp"},
        {12, "SPAX_Teil_Teller.bmp"}, {13, "SPAX_Voll.bmp"}, {40, "SonderNagel.bmp"},
        {45, "SonderNagel.bmp"}, {25, "Ringduebel_A1.bmp"}, {29, "Stabduebel_G10.bmp"},
        {33, "Scheibenduebel_C11.bmp"}, {43, nullptr}, {44, nullptr}, {50, nullptr}, {-1, nullptr},
    };
    for (const Case &c : files) {
        if (c.file)
            EXPECT_STREQ(fastenerBitmapFile(c.type), c.file) << c.type;
        else
            EXPECT_EQ(fastenerBitmapFile(c.type), nullptr) << c.type;
    }
}

// Every sketch the table names is shipped: the toolkit finds it in the data folder and draws it,
// and it has the size of the sketch box (154 x 101 pixels), so that it is drawn unscaled.
TEST(FastenerNames, EverySketchOfTheTableOpens)
{
    std::set<std::string> files;
    for (int type = -2; type <= 60; ++type)
        if (const char *file = fastenerBitmapFile(type))
            files.insert(file);
    EXPECT_EQ(files.size(), 15u);
    for (const std::string &file : files) {
        EXPECT_EQ(pxDrawTransparentDIB(file.c_str(), 0, 0, 153, 100, 201, -1, 255, 255, 255), 1)
            << file;
        const QImage image(QString::fromStdString(KOLPS_SOURCE_DIR "/data/" + file));
        EXPECT_EQ(image.size(), QSize(154, 101)) << file;
    }
}

int g_changed = -1;

// Posts the keys once the popup waits (keys waiting at the click are dropped); the test removes
// the script afterwards.
void keysOnceOpen(std::vector<int> keys)
{
    auto posted = std::make_shared<bool>(false);
    KVTSetIdleScript([keys, posted] {
        if (*posted)
            return;
        *posted = true;
        for (int k : keys)
            KVTPostKey(k);
    });
}

TEST(FastenerNames, ValueListField)
{
    const VALUE_LIST_RECORD records[3] = {{"M12", 0, 12}, {"M16", 0, 16}, {"M20", 0, 20}};
    PS_LIST_ITEM buffer[100] = {};
    const int area = Define_View_Area(10, 10, 300, 300, 0, 0);
    ASSERT_GE(area, 0);
    int selected = 1;
    EXPECT_EQ(addValueListField(area, 1, 2, records, buffer, 0, 4, 3, &selected, nullptr), 16);
    EXPECT_STREQ(buffer[2].text, "M20");
    const View_Area_Item *f = View_Area_Slot(area)->last;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->type, VA_STRINGLIST);
    EXPECT_EQ(reinterpret_cast<const PS_LIST_ITEM *>(f->object3), buffer);
    EXPECT_EQ(f->aux2, 3);
    EXPECT_EQ(f->value, &selected);
    EXPECT_EQ(f->action, nullptr);

    // Refused: 100 entries, no index variable, an index outside the list.
    VALUE_LIST_RECORD many[100] = {};
    selected = 0;
    EXPECT_EQ(addValueListField(area, 1, 2, many, buffer, 0, 4, 100, &selected, nullptr), -1);
    EXPECT_EQ(addValueListField(area, 1, 2, records, buffer, 0, 4, 3, nullptr, nullptr), -1);
    selected = 3;
    EXPECT_EQ(addValueListField(area, 1, 2, records, buffer, 0, 4, 3, &selected, nullptr), -1);
    selected = -1;
    EXPECT_EQ(addValueListField(area, 1, 2, records, buffer, 0, 4, 3, &selected, nullptr), -1);
    EXPECT_EQ(View_Area_Slot(area)->last, f);
    // 99 entries are taken.
    selected = 98;
    EXPECT_EQ(addValueListField(area, 1, 2, many, buffer, 0, 4, 99, &selected, nullptr), 0);
    EXPECT_NE(View_Area_Slot(area)->last, f);
    Undefine_View_Area(area);
    EXPECT_EQ(addValueListField(20, 1, 2, records, buffer, 0, 4, 3, &selected, nullptr), -1);
}

TEST(FastenerNames, ValueListFieldReportsTheChoice)
{
    const VALUE_LIST_RECORD records[3] = {{"M12", 0, 12}, {"M16", 0, 16}, {"M20", 0, 20}};
    PS_LIST_ITEM buffer[3] = {};
    const int area = Define_View_Area(100, 100, 400, 400, 0, 0);
    ASSERT_GE(area, 0);
    int selected = 0;
    addValueListField(area, 20, 30, records, buffer, 0x1000, 6, 3, &selected,
                      [](int index) { g_changed = index; });
    // a click into the field opens the popup; two rows down and Enter choose M20
    KVTClearInput();
    KVTPostMouse(KVT_LEFT_DOWN, 100 + 25, 100 + 26);
    KVTPostMouse(KVT_LEFT_UP, 100 + 25, 100 + 26);
    keysOnceOpen({336, 336, 13});
    g_changed = -1;
    EXPECT_EQ(Edit_View_Area(area), 1);
    KVTSetIdleScript({});
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(g_changed, 2);
    // without a callback nothing is called
    Clear_View_Area(area);
    addValueListField(area, 20, 30, records, buffer, 0x1000, 6, 3, &selected, nullptr);
    KVTPostMouse(KVT_LEFT_DOWN, 100 + 25, 100 + 26);
    KVTPostMouse(KVT_LEFT_UP, 100 + 25, 100 + 26);
    keysOnceOpen({328, 13});
    g_changed = -1;
    EXPECT_EQ(Edit_View_Area(area), 1);
    KVTSetIdleScript({});
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(g_changed, -1);
    Undefine_View_Area(area);
    KVTClearInput();
}
