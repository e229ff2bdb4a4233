// The store of imported cross sections: positions, merging, references, keyword lookups and the
// renaming inside the export text; member sections referring to entries.
#include "orvoextr/stab/membersection.h"
#include "orvoextr/stab/qimport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Exercises the store of imported sections and the member sections that hold references to its
// entries. The store is one shared list behind free functions, so the fixture empties it before
// and after each test; positions in it count from 1. A small helper builds named entries with an
// export text, and the tests take them through deletion, merging, keyword lookup, renaming and
// release. A keyword lookup leaves a reading place behind from which the next lines are fetched,
// so the order of those calls matters.
const char *kText = "OBJECT first line is never searched\n"
                    "OBJECT\n"
                    "1 0 0 \xAE" "Kasten 200              \xAF\n"
                    ".A__ 5.0\n"
                    "NODES 2\n"
                    "1 0 0\n"
                    "2 0 10\n"
                    "VALUES\n"
                    ".A__ 12.5\n"
                    ".IT_ x\n";

class ImportStore : public ::testing::Test {
protected:
    void SetUp() override { Clear_Imported_Sections(); }
    void TearDown() override { Clear_Imported_Sections(); }
    // The name goes in before the text, so this rename runs while the new entry has been given no
    // export text to edit; its result is not looked at.
    static ImportedSection *entry(const char *name, const char *text = kText)
    {
        ImportedSection *e = New_Imported_Section();
        e->type = 1;
        Rename_Imported_Section(e, name);
        Set_Imported_Section_Text(e, text);
        return e;
    }
};

TEST_F(ImportStore, PositionsMergeAndNames)
{
    ImportedSection *a = entry("A"), *b = entry("B"), *c = entry("C");
    EXPECT_EQ(Imported_Section_Position(c), 3);
    EXPECT_EQ(Imported_Section_At(2), b);
    EXPECT_EQ(Imported_Section_At(4), nullptr);
    EXPECT_EQ(Imported_Section_At(0), nullptr);
    Delete_Imported_Section(b);  // the entries behind move up
    EXPECT_EQ(Imported_Section_Position(c), 2);
    EXPECT_EQ(Count_Imported_Sections(), 2);

    // Two imports of the same section: one entry with the summed references.
    a->references = 2;
    ImportedSection *again = Copy_Imported_Section(a);
    again->references = 3;
    // The reference counts 2 and 3 differ, yet the entries compare equal: the count is no part of
    // a section's identity.
    EXPECT_EQ(Compare_Imported_Sections(a, again), 0);
    // The stored entry a is returned and takes over the count, 2 + 3 = 5. After this call only a
    // is used.
    EXPECT_EQ(Merge_Imported_Section(again), a);
    EXPECT_EQ(a->references, 5);
    EXPECT_EQ(Count_Imported_Sections(), 2);
    a->references = 0;

    // The name has 30 characters and is cut to the 24 the name field holds.
    ImportedSection *d = entry("123456789012345678901234567890");
    EXPECT_EQ(std::string(Imported_Section_Name(d)), "123456789012345678901234");
    EXPECT_EQ(Imported_Section_Name(nullptr), nullptr);
    EXPECT_EQ(Imported_Section_Type(nullptr), 0);
}

TEST_F(ImportStore, KeywordsValuesAndRenaming)
{
    ImportedSection *e = entry("Kasten 200");
    int n = 0;
    ASSERT_EQ(Find_Imported_Keyword(e, "NODES", &n), 1);
    EXPECT_EQ(n, 2);
    EXPECT_STREQ(Next_Imported_Line(), "1 0 0");
    EXPECT_STREQ(Next_Imported_Line(), "2 0 10");
    EXPECT_EQ(Find_Imported_Keyword(e, "OBJECT first", nullptr), 0);  // the first line is skipped
    EXPECT_EQ(Find_Imported_Keyword(e, "LINES", nullptr), 0);
    double v = 0;
    ASSERT_EQ(Get_Imported_Value(e, ".A__", &v), 1);
    EXPECT_EQ(v, 12.5);  // after VALUES only
    // The line .IT_ is there but carries no number, and .CM_ is not there at all; both end in 0.
    EXPECT_EQ(Get_Imported_Value(e, ".IT_", &v), 0);
    EXPECT_EQ(Get_Imported_Value(e, ".CM_", &v), 0);

    ASSERT_EQ(Rename_Imported_Section(e, "Neu"), 1);
    // The name field between the two marks keeps its width of 24 characters: a short name is
    // padded with blanks, a longer one is cut.
    EXPECT_NE(std::string(e->text).find("\xAE" "Neu                     \xAF"), std::string::npos);
    ASSERT_EQ(Rename_Imported_Section(e, "Ein sehr langer Name von 30 Z"), 1);
    EXPECT_NE(std::string(e->text).find("\xAE" "Ein sehr langer Name von\xAF"), std::string::npos);
    EXPECT_EQ(std::string(e->name), "Ein sehr langer Name von");
    // The line after OBJECT has no name marks, so there is no field to write into and the rename
    // reports 0.
    ImportedSection *bare = entry("x", "head\nOBJECT\n1 0 0 no name here\n");
    EXPECT_EQ(Rename_Imported_Section(bare, "y"), 0);
}

TEST_F(ImportStore, MemberSectionsCountTheirReferences)
{
    ImportedSection *a = entry("A"), *b = entry("B"), *c = entry("C");
    (void)a, (void)b;
    MemberSection rec{}, copy{}, at{};
    ASSERT_EQ(Set_Imported_Member_Section(&rec, 5, 100, c), 1);
    EXPECT_EQ(c->references, 1);
    Copy_Member_Section(&copy, &rec);
    Copy_Member_Section_At(&at, &rec, 0.5);
    // Copying a record onto itself must leave the count alone: rec, copy and at make 3.
    Copy_Member_Section(&rec, &rec);
    EXPECT_EQ(c->references, 3);
    SectionDescription d{};
    ShapeDimensions dims{};
    char name[44];
    ASSERT_EQ(Get_Member_Section_At(&rec, 0.0, &d, &dims, name), 1);
    EXPECT_STREQ(name, "    #Q000003");
    EXPECT_EQ(d.kind, 99);
    Release_Member_Section(&at);
    Set_Member_Section(&copy, 5, 100, "IPE300");  // drops the old reference
    EXPECT_EQ(c->references, 1);
    Drop_Unreferenced_Sections();  // a and b go, c stays at position 1
    EXPECT_EQ(Count_Imported_Sections(), 1);
    ASSERT_EQ(Get_Member_Section_At(&rec, 0.0, &d, &dims, name), 1);
    // The same record gave #Q000003 before, so the name is formed from the entry's present
    // position and must not be kept across deletions.
    EXPECT_STREQ(name, "    #Q000001");

    // Deleted while referenced: out of the store, alive until released; not describable.
    Delete_Imported_Section(c);
    EXPECT_EQ(Count_Imported_Sections(), 0);
    EXPECT_EQ(rec.imported->references, 1);
    EXPECT_EQ(Get_Member_Section_At(&rec, 0.0, &d, &dims, name), 0);
    EXPECT_EQ(Release_Member_Section(&rec), nullptr);  // freed with its last reference
}

} // namespace
