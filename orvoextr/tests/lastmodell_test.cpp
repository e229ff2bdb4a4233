// Accessors of the load and check model and the layout families of result buffers.
#include "orvoextr/appresult.h"
#include "orvoextr/lastmodell.h"

#include <gtest/gtest.h>

TEST(LastModell, CheckAccessors)
{
    EXPECT_EQ(Get_NachweisGruppe_Nachweis(nullptr, 0), nullptr);
    Nachweis n;
    EXPECT_EQ(Get_Nachweis_Typ(&n), 0);
    EXPECT_EQ(Get_Nachweis_Typ(nullptr), 0);
    NachweisData d;
    d.typeId = 221;
    n.data = &d;
    EXPECT_EQ(Get_Nachweis_Typ(&n), 221);
    Extremierung e;
    n.extremierungen = {&e};
    EXPECT_EQ(Count_Nachweis_Extremierungen(&n), 1);
    EXPECT_EQ(Get_Nachweis_Extremierung(&n, 0), &e);
    EXPECT_EQ(Get_Nachweis_Extremierung(&n, 1), nullptr);
    EXPECT_EQ(Get_Nachweis_Extremierung(&n, -1), nullptr);
}

TEST(AppResult, LayoutFamilies)
{
    for (auto [code, family] : {std::pair{2, 2}, {6, 7}, {109, 7}, {10, 11}, {213, 11}, {14, 15},
                                {17, 15}, {20, 21}, {23, 21}, {5, 5}, {18, 18}, {24, 24}})
        EXPECT_EQ(Get_Result_LType(code), family) << code;
}
