// Accessors of the load and check model and the layout families of result buffers.
#include "orvoextr/appresult.h"
#include "orvoextr/lastmodell.h"

#include <gtest/gtest.h>

TEST(LastModell, AccessorsAndKinds)
{
    Einwirkung a;
    Lastfall lf;
    a.lastfaelle = {&lf};
    EXPECT_EQ(Count_Einwirkung_Lastfaelle(&a), 1);
    EXPECT_EQ(Get_Einwirkung_Lastfall(&a, 0), &lf);
    EXPECT_EQ(Get_Einwirkung_Lastfall(&a, 1), nullptr);
    EXPECT_EQ(Get_Einwirkung_Lastfall(&a, -1), nullptr);
    EXPECT_EQ(Count_EinwirkungsGruppe_Einwirkungen(nullptr), 0);
    EXPECT_EQ(Get_NachweisGruppe_Nachweis(nullptr, 0), nullptr);

    Nachweis n;
    EXPECT_EQ(Get_Nachweis_Typ(&n), 0);
    EXPECT_EQ(Get_Nachweis_Typ(nullptr), 0);
    NachweisData d;
    d.typeId = 221;
    n.data = &d;
    EXPECT_EQ(Get_Nachweis_Typ(&n), 221);

    LastfallGruppe outer, inner;
    inner.enclosing = &outer;
    EXPECT_EQ(Get_Lastfall_Gruppe_Kind(nullptr), 1);
    EXPECT_EQ(Get_Lastfall_Gruppe_Kind(&outer), 1);
    outer.head.type = 30;
    EXPECT_EQ(Get_Lastfall_Gruppe_Kind(&inner), 56);
    outer.head.type = 0;
    EXPECT_EQ(Get_Lastfall_Gruppe_Kind(&inner), 1);
    for (int answer : {0, 30, 7}) {
        static int given;
        given = answer;
        setLastfallGruppeKindHook([](const LastfallGruppe *) { return given; });
        EXPECT_EQ(Get_Lastfall_Gruppe_Kind(&inner), answer == 0 ? 0 : answer == 30 ? 56 : 1);
    }
    setLastfallGruppeKindHook(nullptr);

    EXPECT_EQ(Get_LastfallGruppe_Own_Kind(nullptr), 1);
    inner.head.type = 33;
    EXPECT_EQ(Get_LastfallGruppe_Own_Kind(&inner), 33);
    RecordHead ref;
    inner.reference = &ref;
    for (auto [type, kind] : {std::pair{0, 0}, {30, 56}, {5, 1}}) {
        ref.type = type;
        EXPECT_EQ(Get_LastfallGruppe_Own_Kind(&inner), kind);
    }
}

TEST(AppResult, LayoutFamilies)
{
    for (auto [code, family] : {std::pair{2, 2}, {6, 7}, {109, 7}, {10, 11}, {213, 11}, {14, 15},
                                {17, 15}, {20, 21}, {23, 21}, {5, 5}, {18, 18}, {24, 24}})
        EXPECT_EQ(Get_Result_LType(code), family) << code;
}
