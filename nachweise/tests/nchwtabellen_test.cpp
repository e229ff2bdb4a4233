// The check editor's tables of the load structure.
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtwin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fixture for the tables of actions, load case folders, load cases and imperfections. They are
// reached through free functions and outlive a test, so they are emptied after each one.
class NchwTabellenTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(0);
        Init_Nchw_Imperfektionen(0);
    }
};

TEST_F(NchwTabellenTest, EntriesCarryTrimmedLabelsKindsAndLookups)
{
    Init_Nchw_Einwirkungen(3);
    // The label is built from the number and the text without its outer blanks. The kind is the
    // argument after the text.
    Add_Nchw_Einwirkung(1, nullptr, "  Eigengewicht     ", 1, 0, 0, 0, 1);
    Add_Nchw_Einwirkung(4, nullptr, "Nutzlast Kat. A", 2, 0, 1, 2, 0);
    Add_Nchw_Einwirkung(9, nullptr, "Anprall", 99, 0, 0, 4, 0);
    // The table was set up for three entries, so the fourth is dropped and its number can't be
    // found later.
    Add_Nchw_Einwirkung(12, nullptr, "zu viel", 2, 0, 0, 0, 0);  // table full
    ASSERT_EQ(Count_Nchw_Einwirkungen(), 3);
    EXPECT_STREQ(Get_Nchw_Einwirkung(0)->label, "1: Eigengewicht");
    EXPECT_EQ(Get_Nchw_Einwirkung(2)->index, 2);
    EXPECT_EQ(Count_Nchw_Veraenderliche(), 2);
    EXPECT_EQ(Find_Nchw_Einwirkung(4), Get_Nchw_Einwirkung(1));
    EXPECT_EQ(Find_Nchw_Einwirkung(12), nullptr);
    EXPECT_EQ(Nchw_Einwirkung_Label_Width(), Text_Width_Font("4: Nutzlast Kat. A", 4096));

    Init_Nchw_Lastfaelle(2);
    // The argument after the text is the zero-based position in the Einwirkung table, not its
    // number: 1 means the second entry, which has number 4.
    Add_Nchw_Lastfall(11, nullptr, "LF 11", 1, 0);
    Add_Nchw_Lastfall(12, nullptr, "LF 12", 7, 0);  // no such Einwirkung: no entry
    ASSERT_EQ(Count_Nchw_Lastfaelle(), 1);
    const NchwLastfall *lf = Find_Nchw_Lastfall(11);
    ASSERT_NE(lf, nullptr);
    EXPECT_EQ(lf->einwirkung->nummer, 4);
    EXPECT_EQ(lf->unguenstig, 1);
    EXPECT_EQ(lf->selected, 0);

    Init_Nchw_Imperfektionen(1);
    Add_Nchw_Imperfektion(3, nullptr, " Schiefstellung ");
    const NchwImperfektion *imp = Find_Nchw_Imperfektion(3);
    ASSERT_NE(imp, nullptr);
    // Imperfections are labelled with the negated number, yet are looked up by the positive one.
    EXPECT_STREQ(imp->label, "-3: Schiefstellung");
    // The column must also hold the heading "Imperfektionen", so its width is a lower bound
    // however short the load case labels are.
    EXPECT_GE(Nchw_Lastfall_Label_Width(), Text_Width_Font("Imperfektionen", 4096));
}

TEST_F(NchwTabellenTest, LabelsAreCutToThirtyCharacters)
{
    Init_Nchw_Einwirkungen(1);
    Add_Nchw_Einwirkung(123, nullptr, std::string(40, 'x').c_str(), 2, 0, 0, 0, 0);
    // The limit covers the whole label including its prefix: "123: " takes 5 characters, which
    // leaves 25 of the 40 x.
    EXPECT_EQ(std::string(Get_Nchw_Einwirkung(0)->label), "123: " + std::string(25, 'x'));
}

TEST_F(NchwTabellenTest, NestedAlternativeFoldersGetTheirSets)
{
    Init_Nchw_Einwirkungen(1);
    Add_Nchw_Einwirkung(2, nullptr, "Wind", 2, 7, 0, 3, 0);
    // Folder rows 1 (outer, alternative), 2 (inner, alternative, in row 1), 3 (additive);
    // the folder of row 4 has no Einwirkung and gets no entry.
    Init_Nchw_LastfallGruppen(4);
    // After the text come the position of the Einwirkung, the position of the parent folder or -1
    // for none, the kind (1 alternative, 0 additive) and the zero-based folder row.
    Add_Nchw_LastfallGruppe(nullptr, "aussen", 0, -1, 1, 0);
    Add_Nchw_LastfallGruppe(nullptr, " innen ", 0, 0, 1, 1);
    Add_Nchw_LastfallGruppe(nullptr, "additiv", 0, -1, 0, 2);
    Add_Nchw_LastfallGruppe(nullptr, "ohne", -1, -1, 1, 3);
    ASSERT_EQ(Count_Nchw_LastfallGruppen(), 3);
    Init_Nchw_Lastfaelle(5);
    // The last argument places the load case. A negative value -n means folder row n counted from
    // 1, so -2 is the inner folder. A positive value is an alternative set given directly, and 0
    // means neither.
    Add_Nchw_Lastfall(1, nullptr, "innen 1", 0, -2);
    Add_Nchw_Lastfall(2, nullptr, "aussen 1", 0, -1);
    Add_Nchw_Lastfall(3, nullptr, "additiv 1", 0, -3);
    Add_Nchw_Lastfall(4, nullptr, "direkt", 0, 2);
    Add_Nchw_Lastfall(5, nullptr, "im Ordner ohne", 0, -4);
    // Linking comes after the folders and load cases have been added, and the parents and set
    // numbers are checked on its result.
    Link_Nchw_Tabellen();

    const NchwLastfallGruppe *outer = Get_Nchw_LastfallGruppe(0);
    const NchwLastfallGruppe *inner = Get_Nchw_LastfallGruppe(1);
    EXPECT_STREQ(inner->label, "innen");
    EXPECT_EQ(inner->parent, outer);
    EXPECT_EQ(outer->parent, nullptr);
    // Sets made for folders are numbered above 10: the outer folder gives 11 and the inner one 12.
    // A load case carries the set of the folder it is directly in, and one in an additive folder
    // carries 0.
    EXPECT_EQ(Find_Nchw_Lastfall(1)->altSet, 12);
    EXPECT_EQ(Find_Nchw_Lastfall(2)->altSet, 11);
    EXPECT_EQ(Find_Nchw_Lastfall(3)->altSet, 0);
    EXPECT_EQ(Find_Nchw_Lastfall(4)->altSet, 2);
    // Row 4 got no folder entry, so the load case stays in the table but without a folder or a
    // set.
    EXPECT_EQ(Find_Nchw_Lastfall(5)->gruppe, nullptr);
    EXPECT_EQ(Find_Nchw_Lastfall(5)->altSet, 0);
    // The altSet of a folder is the set it belongs to as a member, not the one it gives to its
    // load cases. The inner folder is one choice within the outer set 11, while the outer folder
    // is in none.
    EXPECT_EQ(inner->altSet, 11);
    EXPECT_EQ(inner->parentIndex, 11);
    EXPECT_EQ(outer->altSet, 0);
    EXPECT_EQ(Nchw_Max_Alternativ_Set(), 12);
}

TEST_F(NchwTabellenTest, RebuildingATableEmptiesTheTablesThatPointIntoIt)
{
    // Load cases point into the Einwirkung and folder tables, folders into the Einwirkung table:
    // after a rebuild none of them may still be listed with a pointer into the freed array.
    auto build = [] {
        Init_Nchw_Einwirkungen(2);
        Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(2, nullptr, "Q", 2, 0, 0, 0, 0);
        Init_Nchw_LastfallGruppen(1);
        Add_Nchw_LastfallGruppe(nullptr, "Ordner", 1, -1, 1, 0);
        Init_Nchw_Lastfaelle(2);
        Add_Nchw_Lastfall(11, nullptr, "LF 11", 0, 0);
        Add_Nchw_Lastfall(12, nullptr, "LF 12", 1, -1);
        Link_Nchw_Tabellen();
        ASSERT_EQ(Count_Nchw_Lastfaelle(), 2);
        ASSERT_EQ(Find_Nchw_Lastfall(12)->gruppe, Get_Nchw_LastfallGruppe(0));
    };
    // the load cases and folders of every table still listed are read through
    auto readAll = [] {
        int sum = 0;
        for (int i = 0; i < Count_Nchw_LastfallGruppen(); ++i)
            sum += Get_Nchw_LastfallGruppe(i)->einwirkung->kind;
        for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
            const NchwLastfall *lf = Get_Nchw_Lastfall(i);
            // LF 11 is in no folder, so its gruppe is null and only the kind of its Einwirkung
            // counts.
            sum += lf->einwirkung->kind + (lf->gruppe ? lf->gruppe->typ : 0);
        }
        return sum;
    };

    build();
    Init_Nchw_Einwirkungen(1);
    Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
    EXPECT_EQ(Count_Nchw_LastfallGruppen(), 0);
    EXPECT_EQ(Count_Nchw_Lastfaelle(), 0);
    EXPECT_EQ(Find_Nchw_Lastfall(11), nullptr);
    EXPECT_EQ(Nchw_Lastfall_Label_Width(), 0);
    EXPECT_EQ(readAll(), 0);

    // The tables have to be filled again, as the first rebuild left just one Einwirkung.
    build();
    Init_Nchw_LastfallGruppen(0);
    EXPECT_EQ(Count_Nchw_Einwirkungen(), 2);  // the tables it points into stay
    EXPECT_EQ(Count_Nchw_Lastfaelle(), 0);
    EXPECT_EQ(readAll(), 0);

    // the order of a full build keeps every table
    build();
    EXPECT_EQ(readAll(), 2 + 1 + (2 + 1));  // folder of Q; LF 11 of G; LF 12 of Q in the folder of kind 1
}

TEST_F(NchwTabellenTest, BridgeFoldersOfAlternativeKindsGetSetsWithoutFoldersTheHighestIsTen)
{
    Init_Nchw_Einwirkungen(1);
    Add_Nchw_Einwirkung(1, nullptr, "Verkehr", 2, 0, 0, 3, 0);
    Init_Nchw_LastfallGruppen(0);
    Link_Nchw_Tabellen();
    // With no folders the highest set is still 10, the number after which folder sets begin.
    EXPECT_EQ(Nchw_Max_Alternativ_Set(), 10);

    Init_Nchw_LastfallGruppen(2);
    Add_Nchw_LastfallGruppe(nullptr, "Bruecke alternativ", 0, -1, 110, 0);
    Add_Nchw_LastfallGruppe(nullptr, "Bruecke additiv", 0, -1, 105, 1);
    Link_Nchw_Tabellen();
    // Kind 110 gets set 11, and the additive kind 105 gets none, so the maximum doesn't rise to
    // 12.
    EXPECT_EQ(Nchw_Max_Alternativ_Set(), 11);
    for (int t : {110, 111, 115, 118, 119, 120, 121})
        EXPECT_EQ(Is_Alternative_Folder_Type(t), 1) << t;
    // Kind 1 gives 0 here, although plain folders of kind 1 do get sets in the nested folder test.
    // This function alone therefore doesn't decide whether a folder is alternative.
    for (int t : {0, 1, 101, 109, 112, 122})
        EXPECT_EQ(Is_Alternative_Folder_Type(t), 0) << t;
    EXPECT_EQ(Get_Bemessungssituation_Of_Typ(119), 2);
    EXPECT_EQ(Get_Bemessungssituation_Of_Typ(120), 1);
    // The neighbours 118 and 121 are included to show that 119 and 120 are single values and not
    // part of a range.
    for (int typ : {0, 1, 101, 118, 121, 127})
        EXPECT_EQ(Get_Bemessungssituation_Of_Typ(typ), 0) << typ;
}

TEST_F(NchwTabellenTest, ATableWithoutArrayIgnoresAddsAndFinds)
{
    // The Einwirkung at position 0 exists, so the load case below is refused because its table has
    // no room, not because its reference is invalid.
    Init_Nchw_Einwirkungen(1);
    Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
    Init_Nchw_Lastfaelle(0);
    Add_Nchw_Lastfall(1, nullptr, "LF", 0, 0);
    EXPECT_EQ(Count_Nchw_Lastfaelle(), 0);
    EXPECT_EQ(Find_Nchw_Lastfall(1), nullptr);
    EXPECT_EQ(Get_Nchw_Lastfall(0), nullptr);
    // A negative size is accepted and acts like 0: the add is ignored and the lookup gives null.
    Init_Nchw_Imperfektionen(-1);
    Add_Nchw_Imperfektion(1, nullptr, "I");
    EXPECT_EQ(Find_Nchw_Imperfektion(1), nullptr);
}

} // namespace
