// The soil layer table: loading, levels, storing and merging rows.
#include "geo/bodenprofil.h"

#include "platform/orvowin/message.h"
#include "mutools/mumessage.h"
#include "mutools/sheettable.h"
#include "mutools/tests/sheettestsupport.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace sheettest;

namespace {

// Follows soil layers from a profile into a sheet table and back. Loading makes one row per layer,
// updating works out the levels, storing writes the rows into the layers, and merging copies
// chosen columns from a second table. The fixture prepares three layers with all columns on and a
// table whose rows are BODEN_ZEILE records; the tests change these rows directly, in place of
// input on the screen. Drawing does not matter here, so the table gets an empty draw function.
void drawNothing(int, int, int, int, void *) {}

class BodenTabelle : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // Collects the message texts so that a test can check an error report.
        kvt::setPrintMessageSink([this](const QString &text) { messages.push_back(text.toStdString()); });
        Set_Message_Mode(MESSAGE_STDOUT);
        Init_Boden_Profil(&profile);
        // The default list is released before the pointer is set to the three new layers.
        Free_Boden_Schichten(&profile);
        profile.count = 3;
        New_Boden_Schichten(3, &profile.layers);
        std::strcpy(profile.layers[0].name, "Sand");
        profile.layers[1].qc = 12500.0;
        profile.layers[2].thickness = 4.0;
        profile.topLevel = 1.5;
        for (int &c : profile.columns)
            c = 1;
        table = Define_Sheet_Table(area, 10, 0, 300, 25, sizeof(BODEN_ZEILE), drawNothing);
        ASSERT_GE(table, 0);
    }
    void TearDown() override
    {
        Undefine_Sheet_Table(table);
        Free_Boden_Schichten(&profile);
        // The sink holds a pointer to this fixture and must be removed before the fixture is
        // destroyed.
        kvt::setPrintMessageSink(nullptr);
        SheetTest::TearDown();
    }
    // Returns pointers to the table's own rows in order; what a test changes through them is what
    // storing reads.
    std::vector<BODEN_ZEILE *> rows(int t)
    {
        std::vector<BODEN_ZEILE *> list;
        for (void *r = First_Table_Row(t); r; r = Next_Table_Row(t))
            list.push_back(static_cast<BODEN_ZEILE *>(r));
        return list;
    }
    BODEN_PROFIL profile;
    int table = -1;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(BodenTabelle, LoadUpdateAndStore)
{
    profile.layers[0].thickness = 2.0;
    profile.layers[1].thickness = 3.0;
    profile.layers[1].deltaAGiven = 1;
    profile.layers[1].deltaA = 21.0;
    Load_Boden_Tabelle(table, 1, &profile);
    Update_Boden_Tabelle(area, table, &profile, nullptr);
    auto r = rows(table);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2]->rowNumber, 2);
    // Names are filled up with blanks to 19 characters and short names to 4. Storing does not trim
    // them, so the layer name below keeps its blanks.
    EXPECT_EQ(std::string(r[0]->name), "Sand" + std::string(15, ' '));
    EXPECT_EQ(std::string(r[0]->shortName), "ST* ");
    EXPECT_EQ(r[0]->qc, 10.0);  // 10000 kN/m² as 10 MN/m²
    EXPECT_EQ(r[1]->qc, 12.5);
    EXPECT_EQ(r[1]->esTop, 10.0);
    EXPECT_EQ(r[1]->modulusInput, 1);
    EXPECT_EQ(r[1]->deltaA, 21.0);
    // Levels from topLevel 1.5 and the thicknesses 2, 3, 4.
    EXPECT_EQ(r[1]->topLevel, 3.5);
    EXPECT_EQ(r[1]->bottomLevel, 6.5);
    EXPECT_EQ(r[2]->bottomLevel, 10.5);

    // Rows hold this value in MN/m², so 7.0 has to reach the layer as 7000 kN/m². The δ of 19 is
    // stored as well, although its flag is cleared.
    r[1]->qc = 7.0;
    r[1]->deltaAGiven = 0;
    r[1]->deltaA = 19.0;
    ASSERT_EQ(Store_Boden_Tabelle(table, 0, &profile, nullptr), 0);
    EXPECT_STREQ(profile.layers[0].name, "Sand               ");
    EXPECT_EQ(profile.layers[0].qc, 10000.0);
    EXPECT_EQ(profile.layers[1].qc, 7000.0);
    EXPECT_EQ(profile.layers[1].deltaAGiven, 0);
    EXPECT_EQ(profile.layers[1].deltaA, 19.0);
    EXPECT_EQ(profile.layers[1].topLevel, 3.5);

    // A column that is off keeps the layer's value; a mask switches columns off too.
    int mask[BODEN_SPALTEN];
    for (int &c : mask)
        c = 1;
    // Column 11 is q_c: the 99 typed into the row must be dropped and the layer keeps 7000, while
    // φ in column 8 is still stored.
    mask[11] = 0;
    r[1]->qc = 99.0;
    r[1]->phi = 35.0;
    ASSERT_EQ(Store_Boden_Tabelle(table, 0, &profile, mask), 0);
    EXPECT_EQ(profile.layers[1].qc, 7000.0);
    EXPECT_EQ(profile.layers[1].phi, 35.0);

    // Column 1 off with new layers: the names by position.
    profile.columns[1] = 0;
    ASSERT_EQ(Store_Boden_Tabelle(table, 1, &profile, nullptr), 0);
    EXPECT_STREQ(profile.layers[0].name, "Schicht 1");
    EXPECT_STREQ(profile.layers[2].name, "Schicht 3");
    // The thickness column is still on, so the new layer takes 4.0 from its row and not the
    // default of 99.
    EXPECT_EQ(profile.layers[2].thickness, 4.0);
}

TEST_F(BodenTabelle, MoreRowsThanLayersAndNoRows)
{
    Load_Boden_Tabelle(table, 1, &profile);
    BODEN_ZEILE t;
    Init_Boden_Zeile_Vorlage(&t);
    t.phi = 30.0;
    Append_Table_Row(table, &t);  // as "neue Zeile anfügen" does
    // The table has one row more than the profile has layers, so storing must enlarge the list to
    // four. The fourth layer takes its values from the template row, such as the 9.0 for the
    // buoyant weight.
    ASSERT_EQ(Store_Boden_Tabelle(table, 0, &profile, nullptr), 0);
    ASSERT_EQ(profile.count, 4);
    EXPECT_EQ(profile.layers[3].phi, 30.0);
    EXPECT_EQ(profile.layers[3].gammaBuoyant, 9.0);
    EXPECT_EQ(profile.layers[3].soilType, BODEN_BINDIG);
    EXPECT_EQ(std::string(profile.layers[3].name), "neue Schicht       ");

    Clear_Table_Rows(table);
    BODEN_SCHICHT *before = profile.layers;
    // Storing an empty table is refused before the profile is touched: the same list and count
    // remain, even though the second argument asks for new layers.
    EXPECT_EQ(Store_Boden_Tabelle(table, 1, &profile, nullptr), 1);
    EXPECT_EQ(profile.layers, before);
    EXPECT_EQ(profile.count, 4);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("FEHLER: Es muß mindestens eine Schicht beschrieben werden!"),
              std::string::npos)
        << messages[0];
}

TEST_F(BodenTabelle, MergeChosenColumnsByRowNumber)
{
    Load_Boden_Tabelle(table, 0, &profile);
    const int other = Define_Sheet_Table(area, 10, 0, 300, 25, sizeof(BODEN_ZEILE), drawNothing);
    ASSERT_GE(other, 0);
    BODEN_ZEILE t;
    Init_Boden_Zeile_Vorlage(&t);
    // Rows are matched by this number, not by position. It counts from 0, so both rows of the
    // second table aim at the second row of the first, although they are the first and second rows
    // of their own table.
    t.rowNumber = 1;
    t.deltaAGiven = 1;
    t.deltaA = 12.0;
    t.phi = 41.0;
    Append_Table_Row(other, &t);
    t.deltaA = 13.0;  // the last row of the same number wins
    Append_Table_Row(other, &t);
    int select[BODEN_SPALTEN] = {};
    // Column 25 carries the δ value together with its "given" flag, so both must arrive.
    select[25] = 1;
    EXPECT_EQ(Merge_Boden_Tabellen(table, other, select), 0);
    auto r = rows(table);
    EXPECT_EQ(r[1]->deltaAGiven, 1);
    EXPECT_EQ(r[1]->deltaA, 13.0);
    EXPECT_EQ(r[1]->phi, 32.5);  // column 8 not chosen
    EXPECT_EQ(r[0]->deltaAGiven, 0);
    // TearDown knows only the fixture's own table, so this one is removed here.
    Undefine_Sheet_Table(other);
}
