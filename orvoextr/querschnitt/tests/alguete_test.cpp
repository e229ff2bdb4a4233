// Aluminium grades: rows of the table, the default record for unknown codes, the buckling class
// and the user grade list.
#include "orvoextr/querschnitt/alguete.h"

#include <gtest/gtest.h>

namespace {

// User grades outlive a single test, so each test ends by emptying the list.
// UnknownCodesGiveTheDefault depends on this: a leftover grade 0x8005 would answer there instead
// of the default record.
class AlGueteTest : public ::testing::Test {
protected:
    void TearDown() override { Clear_User_AlGuetes(); }
};

}  // namespace

TEST_F(AlGueteTest, BuiltInRows)
{
    struct Case { int code; const char *name; double f0, fu, tFrom, tTo; int classB; };
    // Names are compared byte by byte, so the hex escapes must match the table's encoding. Rows 30
    // and 31 split one alloy by thickness: 0 to 50, then from 50.001, so the two ranges do not
    // share the value 50.
    const Case cases[] = {
        {0, "3004 H14", 180, 220, 0, 6, 1},
        {30, "5083 O/H111 \xF3 50", 125, 275, 0, 50, 1},
        {31, "5083 O/H111 > 50", 115, 270, 50.001, 80, 1},
        {34, "5083 H14", 280, 340, 0, 25, 0},
        {43, "6082 T6/T651 > 6", 255, 300, 6.001, 12.5, 0},
        {50, "8011A H26", 120, 145, 0, 4, 1},
        {51, "5083 O/H111/F/H112", 110, 270, 0, 200, 1},
        {86, "6082 T6 > 20", 260, 310, 20.001, 150, 0},
        {96, "6082 T6 (T)", 250, 290, 0, 100, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_STREQ(Get_AlGuete_Name(c.code), c.name);
        EXPECT_EQ(Get_AlGuete_f0(c.code), c.f0);
        EXPECT_EQ(Get_AlGuete_fu(c.code), c.fu);
        EXPECT_EQ(Get_AlGuete_t_from(c.code), c.tFrom);
        EXPECT_EQ(Get_AlGuete_t_to(c.code), c.tTo);
        EXPECT_EQ(Is_AlGuete_Class_B(c.code), c.classB);
        EXPECT_EQ(Get_AlGuete_Data(c.code)->code, c.code);
        double G = 0;
        EXPECT_EQ(Get_AlGuete_E_G(c.code, &G), 70000.0);
        EXPECT_EQ(G, 27000.0);
    }
    EXPECT_STREQ(Get_AlGuete_Temper(92), "H112, l\x84ngs");
    EXPECT_STREQ(Get_AlGuete_Alloy(13), "5005/5005A");
    const AlGuete *row37 = Get_AlGuete_Data(37);
    EXPECT_EQ(row37->f0_haz, 115.0);
    // The stored value is the two-digit one: 115/240 is 0.4791..., and an exact comparison with
    // that quotient would fail.
    EXPECT_EQ(row37->rho0_haz, 0.48);  // 115/240 rounded
    EXPECT_EQ(row37->np, 23.0);
    EXPECT_EQ(row37->alpha_T, 2.3e-5);
}

TEST_F(AlGueteTest, UnknownCodesGiveTheDefault)
{
    // 97 is the first code past the last row, 96. 0x8005 is a user code while the list is empty,
    // and -1 also has bit 0x8000 set, so both miss in the user list rather than in the table.
    for (int code : {97, 200, 0x7fff, 0x8005, -1}) {
        SCOPED_TRACE(code);
        const AlGuete *a = Get_AlGuete_Data(code);
        EXPECT_EQ(a, Default_AlGuete());
        EXPECT_EQ(a->code, 97);
        EXPECT_STREQ(Get_AlGuete_Name(code), "?????");
        EXPECT_STREQ(Get_AlGuete_Alloy(code), "?????");
        EXPECT_EQ(Get_AlGuete_fu(code), 220.0);
        EXPECT_EQ(Get_AlGuete_f0(code), 180.0);
        EXPECT_EQ(Get_AlGuete_t_from(code), 0.0);
        EXPECT_EQ(Get_AlGuete_t_to(code), 10.0);
        EXPECT_EQ(Is_AlGuete_Class_B(code), 0);
    }
    // Only the low 16 bits count: 0x10000 + 3 is row 3.
    EXPECT_STREQ(Get_AlGuete_Name(0x10003), "3004 H26/H36");
}

TEST_F(AlGueteTest, UserGrades)
{
    EXPECT_EQ(Set_User_AlGuete(nullptr), 0);

    // The struct copy still shares its string pointers with row 40; fields not overwritten below,
    // such as temper, keep that row's values.
    AlGuete a = *Get_AlGuete_Data(40);
    a.code = 5;
    a.name = "Eigene";
    a.alloy = nullptr;
    a.buckling_class = "b";
    a.f0 = 222;
    EXPECT_EQ(Set_User_AlGuete(&a), 0x8005);
    EXPECT_EQ(Count_User_AlGuetes(), 1);
    const AlGuete *u = Get_AlGuete_Data(0x8005);
    EXPECT_STREQ(u->name, "Eigene");
    // Different pointers with equal text show that the list holds its own copy of the name.
    EXPECT_NE(u->name, a.name);
    EXPECT_STREQ(u->alloy, "?????");
    EXPECT_STREQ(u->temper, "T61/T6151");
    EXPECT_STREQ(u->buckling_class, "B");
    EXPECT_EQ(Is_AlGuete_Class_B(0x8005), 1);
    EXPECT_EQ(Get_AlGuete_f0(0x8005), 222.0);
    EXPECT_STREQ(Get_AlGuete_Name(5), "3005 H24");  // the built-in row stays

    // Setting it again replaces it; a class other than "B" is stored as "A".
    a.name = "Eigene 2";
    a.buckling_class = "C";
    EXPECT_EQ(Set_User_AlGuete(&a), 0x8005);
    EXPECT_EQ(Count_User_AlGuetes(), 1);
    EXPECT_STREQ(Get_AlGuete_Name(0x8005), "Eigene 2");
    EXPECT_EQ(Is_AlGuete_Class_B(0x8005), 0);
    a.buckling_class = nullptr;
    a.code = 6;
    Set_User_AlGuete(&a);
    EXPECT_STREQ(Get_AlGuete_Data(0x8006)->buckling_class, "A");

    // A record of the list itself can be set again.
    EXPECT_EQ(Set_User_AlGuete(Get_User_AlGuete(0)), 0x8005);
    EXPECT_STREQ(Get_AlGuete_Name(0x8005), "Eigene 2");

    a.code = 7;
    Set_User_AlGuete(&a);
    // Removing the middle one of 5, 6, 7 closes the gap and keeps the order; a second removal
    // finds nothing and returns 0.
    EXPECT_EQ(Remove_User_AlGuete(0x8006), 1);
    EXPECT_EQ(Remove_User_AlGuete(0x8006), 0);
    ASSERT_EQ(Count_User_AlGuetes(), 2);
    EXPECT_EQ(Get_User_AlGuete(0)->code, 0x8005);
    EXPECT_EQ(Get_User_AlGuete(1)->code, 0x8007);
    EXPECT_EQ(Get_User_AlGuete(2), Default_AlGuete());

    // Codes 20 to 44 add 25 grades to the two left, giving 27; the first entry must survive the
    // growth of the list.
    for (int i = 20; i < 45; ++i) {
        a.code = i;
        EXPECT_EQ(Set_User_AlGuete(&a), 0x8000 | i);
    }
    EXPECT_EQ(Count_User_AlGuetes(), 27);
    EXPECT_STREQ(Get_AlGuete_Name(0x8005), "Eigene 2");

    Clear_User_AlGuetes();
    EXPECT_EQ(Count_User_AlGuetes(), 0);
    EXPECT_EQ(Get_AlGuete_Data(0x8005), Default_AlGuete());
}
