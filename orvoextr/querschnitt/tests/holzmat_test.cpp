// Timber material codes: family ranges and their edges, codes outside every range, names, the
// grade record, the choice list and the code at a position.
#include "orvoextr/querschnitt/holzmat.h"
#include "platform/orvowin/stringlist.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The thousands of a code pick the family, but not one to one: codes below 1000 belong to family
// 3, the 1000s, 2000s and 3000s to families 0, 1 and 2, and from 4000 on the digit is the family
// itself. The remainder is the grade's index, so 4005 is index 5 of family 4.
TEST(TimberMaterial, FamiliesAndCodesAtTheRangeEdges)
{
    struct Case {
        // Several entries pair a last valid code with the first one past it, such as 14 and 15 or
        // 1011 and 1012. A code outside the ranges has family -1 but still yields a grade name,
        // C14.
        int code, family;
        const char *grade;
    } cases[] = {{0, 3, "S7"},      {14, 3, "Kerto"},       {15, -1, "C14"},
                 {999, -1, "C14"},  {1000, 0, "C14"},       {1011, 0, "C50"},
                 {1012, -1, "C14"}, {2007, 1, "D24"},       {3000, 2, "GL24h (BS11)"},
                 {4005, 4, "C24 (S10)"}, {5008, -1, "C14"}, {6007, 6, "GL36c (BS18)"},
                 {7013, 7, "GL32c"}, {7014, -1, "C14"},     {8006, 8, "Pl. S 30-80 (s)"},
                 {9005, 9, "Q 27-75 (s)"}, {9006, -1, "C14"}, {-1, -1, "C14"}};
    for (const Case &c : cases) {
        EXPECT_EQ(Get_Material_Family(c.code), c.family) << c.code;
        EXPECT_STREQ(Get_Material_Grade_Name(c.code), c.grade) << c.code;
    }
    // Compares pointers: an unknown code gets the very record of code 1000, so callers can't tell
    // from the record alone that the code was bad.
    EXPECT_EQ(Get_Material_Data(15), Get_Material_Data(1000));
    EXPECT_EQ(Get_Material_Data(1012), Get_Material_Data(1000));
    EXPECT_STREQ(Get_Material_Grade_Name(8000), "Tr\x84ger GL70");
    EXPECT_EQ(Get_Material_Data(7)->e0, 0.0);  // older names carry no values

    // The reverse mapping has to keep the same shift: family 3 adds no thousands, so index 7 stays
    // 7.
    EXPECT_EQ(Make_Material_Code(3, 7), 7);
    EXPECT_EQ(Make_Material_Code(4, 5), 4005);
    EXPECT_EQ(Make_Material_Code(10, 0), -1);
    EXPECT_EQ(Make_Material_Code(-1, 0), -1);

    EXPECT_STREQ(Get_Material_Family_Name(0), "Nadelholz");
    EXPECT_STREQ(Get_Material_Family_Name(3), "");
    EXPECT_STREQ(Get_Material_Family_Name(7), "Brettschichtholz");
    EXPECT_STREQ(Get_Material_Family_Name(9), "Kerto");
    EXPECT_STREQ(Get_Material_Family_Name(10), "nicht definiertes Material");
    EXPECT_STREQ(Get_Material_Family_Name(-1), "nicht definiertes Material");
}

TEST(TimberMaterial, GradeRecordOfC24)
{
    const TIMBER_GRADE *g = Get_Material_Data(4005);
    EXPECT_EQ(g->code, 4005);
    // The order must match the members listed in actual, since the loop compares by index.
    const double expected[] = {11000, 370, 690, 350, 24, 14, 0.4, 21, 2.5, 4};
    const double actual[] = {g->e0, g->e90, g->g, g->rhoK, g->fm, g->ft0, g->ft90, g->fc0, g->fc90, g->fv};
    for (int i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(actual[i], expected[i]) << i;
    EXPECT_DOUBLE_EQ(Get_Material_Data(1005)->fv, 2.0);  // the older set's shear strength
}

TEST(TimberMaterial, ChoiceListAndCodeAtPosition)
{
    PS_STRINGLIST *list = Create_Stringlist_of_PS();
    const int codes[] = {4005, 6002, 4005, 9001};
    // 4005 stands at positions 0 and 2, and the later duplicate wins.
    EXPECT_EQ(Fill_Material_Stringlist(list, codes, 4, 4005), 2);  // the last position
    EXPECT_EQ(Count_Stringlist_of_PS(list), 4);
    EXPECT_STREQ(Stringlist_Text_of_PS(list, 1), "GL28h (BS14)");
    // A code that isn't in the array also returns 0, the same as a hit at the first position.
    EXPECT_EQ(Fill_Material_Stringlist(list, codes, 4, 1000), 0);
    EXPECT_EQ(Fill_Material_Stringlist(list, nullptr, 4, 4005), 0);
    EXPECT_EQ(Fill_Material_Stringlist(list, codes, 0, 4005), 0);
    // Filling appends: the two calls with valid arrays add four entries each, the null array and
    // the zero count add none.
    EXPECT_EQ(Count_Stringlist_of_PS(list), 8);
    Free_Stringlist_of_PS(list);

    EXPECT_EQ(Get_Material_Code_At(3, codes, 4), 9001);
    // Positions run from 0 to 3 here; outside them, or without an array, the answer is 1001, not
    // the 1000 that stands in for unknown codes.
    EXPECT_EQ(Get_Material_Code_At(4, codes, 4), 1001);
    EXPECT_EQ(Get_Material_Code_At(-1, codes, 4), 1001);
    EXPECT_EQ(Get_Material_Code_At(0, nullptr, 4), 1001);
}

}  // namespace
