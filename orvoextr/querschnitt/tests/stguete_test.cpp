// Steel grades: table selection by the code's high word, the thickness limit of fy, the default
// records, design strengths and the user grade list (replace in place, delete, grow).
#include "orvoextr/querschnitt/stguete.h"

#include "platform/orvowin/px/pxgraf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class StGueteTest : public ::testing::Test {
protected:
    void TearDown() override { Clear_User_StGuete(); }
};

StGuete userGrade(int code, const char *name, double fy)
{
    StGuete g = *Get_StGuete_Data(0x10000);
    g.code = code;
    g.name = name;
    g.fy = fy;
    g.fy_t = fy - 20;
    return g;
}

}  // namespace

TEST_F(StGueteTest, TableChosenByHighWord)
{
    struct Case { int code; const char *name; double fy40, fy401, fu; };
    const Case cases[] = {
        {0x10005, "S235", 235, 215, 360},          // EN table
        {5, "S235 (St37)", 240, 215, 360},         // DIN 18800 table
        {0x20007, "S355 (St52)", 360, 335, 490},   // high word 2: DIN
        {-0x10000 + 7, "S355 (St52)", 360, 335, 490},  // negative high word: DIN
        {0x10007, "S355", 355, 335, 490},
        {0x10006, "S275", 275, 255, 410},
        {6, "S275 (St44)", 275, 255, 410},
        {0x1000c, "S460 N/NL", 460, 430, 550},
        {22, "FK 3.6", 180, 180, 300},             // t_limit 80: 40.1 still below it
        {0x1002b, "S550GD", 550, 550, 560},
        // No grade: the default of the standard.
        {44, "?????", 240, 215, 360},
        {0x10000 + 44, "?????", 235, 215, 360},
        {0x7fff, "?????", 240, 215, 360},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_STREQ(Get_StGuete_Name(c.code), c.name);
        EXPECT_EQ(Get_StGuete_fy(c.code, 40.0), c.fy40);
        EXPECT_EQ(Get_StGuete_fy(c.code, 40.1), c.fy401);
        EXPECT_EQ(Get_StGuete_Data(c.code)->fu, c.fu);
        double G = 0;
        EXPECT_EQ(Get_StGuete_E_G(c.code, &G), 210000.0);
        EXPECT_EQ(G, 81000.0);
    }
    EXPECT_EQ(Get_StGuete_Data(44)->code, 44);
    EXPECT_EQ(Get_StGuete_Data(0x10005)->code, 5);
    EXPECT_EQ(Get_StGuete_Data(0x10005)->t_max, 100.0);
    EXPECT_EQ(Get_StGuete_Data(0x10007)->factor, 0.8);
    EXPECT_EQ(Get_StGuete_fy(22, 80.1), 180.0);
}

TEST_F(StGueteTest, DesignStrength)
{
    double out[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Get_StGuete_Design_Strength(0x10005, 10.0, 1.1, out), 1);
    EXPECT_DOUBLE_EQ(out[0], 235 / 1.1);
    EXPECT_DOUBLE_EQ(out[1], 235 / 1.1);
    EXPECT_DOUBLE_EQ(out[2], 235 / 1.1 / std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(out[3], 235 / 1.1);

    // Above the thickness limit fy_t counts.
    EXPECT_EQ(Get_StGuete_Design_Strength(5, 50.0, 1.0, out), 1);
    EXPECT_EQ(out[0], 215.0);

    // A partial factor of 0 is written through instead of dividing.
    EXPECT_EQ(Get_StGuete_Design_Strength(5, 10.0, 0.0, out), 1);
    for (double v : out)
        EXPECT_EQ(v, 0.0);

    // Values from the default record: result 0; a missing user grade still answers 1.
    EXPECT_EQ(Get_StGuete_Design_Strength(44, 10.0, 1.0, out), 0);
    EXPECT_EQ(out[0], 240.0);
    EXPECT_EQ(Get_StGuete_Design_Strength(0x10000 | 0x8001, 10.0, 1.0, out), 1);
    EXPECT_EQ(out[0], 235.0);
    EXPECT_EQ(Get_StGuete_Design_Strength(5, 10.0, 1.0, nullptr), 0);
}

TEST_F(StGueteTest, UserGradesAddReplaceDelete)
{
    EXPECT_EQ(Add_User_StGuete(nullptr), 0);

    // A user code not in the list gives the default of its standard.
    EXPECT_EQ(Get_StGuete_fy(0x8003, 10), 240.0);
    EXPECT_EQ(Get_StGuete_fy(0x18003, 10), 235.0);
    EXPECT_STREQ(Get_StGuete_Name(0x8003), "?????");

    StGuete a = userGrade(3, "Eigene A", 300);
    EXPECT_EQ(Add_User_StGuete(&a), 0x8003);
    EXPECT_EQ(Count_User_StGuete(), 1);
    EXPECT_STREQ(Get_StGuete_Name(0x8003), "Eigene A");
    EXPECT_NE(Get_StGuete_Name(0x8003), a.name);  // the list holds its own copy
    EXPECT_EQ(Get_StGuete_fy(0x18003, 10), 300.0);  // high word plays no part
    EXPECT_EQ(Get_StGuete_fy(5, 10), 240.0);        // the built-in row is untouched

    // Adding the same code again replaces it in place.
    StGuete a2 = userGrade(0x8003, "Eigene A2", 310);
    EXPECT_EQ(Add_User_StGuete(&a2), 0x8003);
    EXPECT_EQ(Count_User_StGuete(), 1);
    EXPECT_STREQ(Get_StGuete_Name(0x8003), "Eigene A2");
    EXPECT_EQ(Get_StGuete_fy(0x8003, 41), 290.0);

    // Re-adding a record handed out by the list itself keeps its name.
    EXPECT_EQ(Add_User_StGuete(Get_User_StGuete(0)), 0x8003);
    EXPECT_STREQ(Get_StGuete_Name(0x8003), "Eigene A2");

    StGuete b = userGrade(4, "Eigene B", 320);
    StGuete c = userGrade(5, nullptr, 330);
    Add_User_StGuete(&b);
    Add_User_StGuete(&c);
    EXPECT_STREQ(Get_StGuete_Name(0x8005), "?????");  // a missing name is stored as "?????"

    // Deleting the middle one keeps the order of the others.
    EXPECT_EQ(Delete_User_StGuete(0x8004), 1);
    EXPECT_EQ(Delete_User_StGuete(0x8004), 0);
    ASSERT_EQ(Count_User_StGuete(), 2);
    EXPECT_EQ(Get_User_StGuete(0)->code, 0x8003);
    EXPECT_EQ(Get_User_StGuete(1)->code, 0x8005);
    EXPECT_EQ(Get_User_StGuete(2), Get_StGuete_Default(1));
    EXPECT_EQ(Get_User_StGuete(-1)->fy, 235.0);
    EXPECT_EQ(Get_StGuete_Default(0)->fy, 240.0);

    // Growing past the first ten records keeps every grade findable.
    for (int i = 10; i < 35; ++i) {
        StGuete g = userGrade(i, "Serie", 200 + i);
        EXPECT_EQ(Add_User_StGuete(&g), 0x8000 | i);
    }
    EXPECT_EQ(Count_User_StGuete(), 27);
    EXPECT_EQ(Get_StGuete_fy(0x8000 | 17, 1), 217.0);
    EXPECT_STREQ(Get_StGuete_Name(0x8003), "Eigene A2");

    Clear_User_StGuete();
    EXPECT_EQ(Count_User_StGuete(), 0);
    EXPECT_EQ(Delete_User_StGuete(0x8003), 0);
    EXPECT_STREQ(Get_StGuete_Name(0x8003), "?????");
}

TEST_F(StGueteTest, StringListAndCodeAt)
{
    PS_STRINGLIST *list = Create_Stringlist_of_PS();
    const int codes[] = {0x10005, 0x10007, 0x10005, 44};
    EXPECT_EQ(Fill_StGuete_Stringlist(list, codes, 4, 0x10005), 2);  // the later position wins
    ASSERT_EQ(Count_Stringlist_of_PS(list), 4);
    EXPECT_STREQ(Stringlist_Text_of_PS(list, 1), "S355");
    EXPECT_STREQ(Stringlist_Text_of_PS(list, 3), "?????");
    EXPECT_EQ(Stringlist_Color_of_PS(list, 0), BLACK_CI);
    EXPECT_EQ(Fill_StGuete_Stringlist(list, codes, 4, 99), 0);
    EXPECT_EQ(Fill_StGuete_Stringlist(list, nullptr, 4, 5), 0);
    EXPECT_EQ(Fill_StGuete_Stringlist(list, codes, 0, 5), 0);
    EXPECT_EQ(Count_Stringlist_of_PS(list), 8);  // missing array and count 0 appended nothing
    Free_Stringlist_of_PS(list);

    EXPECT_EQ(Get_StGuete_Code_At(1, codes, 4), 0x10007);
    EXPECT_EQ(Get_StGuete_Code_At(-1, codes, 4), 5);
    EXPECT_EQ(Get_StGuete_Code_At(4, codes, 4), 5);
}
