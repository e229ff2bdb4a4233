// The sheet "Allgemeine Nachweiseinstellungen" driven by the scripted input: its sections by the
// flag word, the standard values of the timber factors, cancel and OK, the snow and principle
// radio buttons, the automatic extremization rules and the regeneration on OK.
#include "nchwfixture.h"

#include "nachweise/nchwglobal.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxwindow.h"
#include "testdata/support/keptpictures.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class NchwGlobalTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        pxResetState();
        KVTClearInput();
        Init_Prop_Sheets();
        for (int s = 0; s < NCHW_ABSCHNITTE; ++s)
            Set_Nchw_Abschnitt_Offen(s, 1);
        Set_Nachweis_Flags(25);
    }
    void TearDown() override
    {
        KVTSetIdleScript({});
        KVTClearInput();
        Set_Nachweis_Flags(0x1F);
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_Lastfaelle(0);
        NchwTest::TearDown();
    }
    // Opens the sheet; steps[i] runs at the i-th wait and returns the key that ends it (Enter OK,
    // Esc cancel) or 0 to go on (it then posts its own input).
    int run(const std::vector<std::function<int()>> &steps)
    {
        size_t step = 0;
        KVTSetIdleScript([&] {
            const int key = step < steps.size() ? steps[step++]() : 27;
            if (key)
                KVTPostKey(key);
        });
        const int result = Edit_Nachweis_Global_Settings();
        KVTSetIdleScript({});
        return result;
    }
    static std::vector<View_Area_Item *> items(int type)
    {
        return areaItems(Nchw_Global_Settings_Area(), type);
    }
    static View_Area_Item *withText(int type, const char *text)
    {
        for (View_Area_Item *i : items(type))
            if (i->text && std::strcmp(i->text, text) == 0)
                return i;
        return nullptr;
    }
    // The number fields bound to the five kmod values and kdef, in layout order after "lang".
    static std::vector<View_Area_Item *> kmodFields()
    {
        std::vector<View_Area_Item *> fields = items(VA_FLOAT);
        // gamma_M (3) come first, then kmod (5) and kdef
        return std::vector<View_Area_Item *>(fields.begin() + 3, fields.begin() + 9);
    }
    static void clickEmpty()
    {
        const Scrollable_View_Area *s = View_Area_Slot(Nchw_Global_Settings_Area());
        KVTPostMouse(KVT_LEFT_DOWN, s->x2 - 30, s->y1 + 30);
        KVTPostMouse(KVT_LEFT_UP, s->x2 - 30, s->y1 + 30);
    }
};

TEST_F(NchwGlobalTest, SectionsOfTheFlagWordAndTheSheet)
{
    Set_Nachweis_Flags(0);
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(Count_Prop_Sheets(), 0);

    Set_Nachweis_Flags(25);
    std::vector<std::string> sections;
    std::string title;
    QRect rect;
    run({[&] {
        for (View_Area_Item *i : items(VA_LABEL))
            if (i->color == Nearest_RGB_Color(255, 255, 255))
                sections.push_back(i->text);
        title = Prop_Sheet_Window()->windowTitle().toStdString();
        rect = Prop_Sheet_Window()->screenRect();
        keepPicture(pxScreenImage().copy(rect), "global_settings.png");
        return 27;
    }});
    EXPECT_EQ(sections, (std::vector<std::string>{"H\x94he \x81" "ber NN:", "Holzbau",
                                                  "DIN 1052:2008 (Holzbau)", "DIN 1055-100"}));
    EXPECT_EQ(title, "Allgemeine Nachweiseinstellungen");
    EXPECT_EQ(rect.width(), 360);
    EXPECT_EQ(rect.height(), 500);
}

TEST_F(NchwGlobalTest, StandardModificationFactorsOfServiceClassThree)
{
    Nachweis_Global_Settings().nutzungsklasse = 2;
    Nachweis_Global_Settings().kmodStandard = 1;
    std::vector<double> shown;
    int active = -1;
    EXPECT_EQ(run({[&] {
                       // a value typed into a greyed field ...
                       *kmodFields()[0]->number = 0.77;
                       clickEmpty();
                       return 0;
                   },
                   [&] {
                       // ... is the standard again after the next input
                       for (View_Area_Item *f : kmodFields())
                           shown.push_back(*f->number);
                       active = *kmodFields()[0]->activity;
                       return 13;
                   }}),
              1);
    EXPECT_EQ(shown, (std::vector<double>{0.5, 0.55, 0.65, 0.7, 0.9, 2.0}));
    EXPECT_EQ(active, 0);
    const NchwGlobalSettings &g = Nachweis_Global_Settings();
    EXPECT_DOUBLE_EQ(g.kmod[0], 0.5);
    EXPECT_DOUBLE_EQ(g.kmod[4], 0.9);
    EXPECT_DOUBLE_EQ(g.kdef, 2.0);
    EXPECT_DOUBLE_EQ(Get_Kled_Kmod(2), 0.65);
}

TEST_F(NchwGlobalTest, CancelKeepsEverySettingAndOkStoresTheRadios)
{
    Set_Nachweis_Snow(-1);
    const NchwGlobalSettings before = Nachweis_Global_Settings();
    auto change = [&] {
        *withText(VA_RADIO, "\x81" "ber NN + 1000m")->value = 1;
        *withText(VA_RADIO, "1.10 / 0.90")->value = 2;
        *items(VA_FLOAT)[0]->number = 1.7;  // gamma_M persistent (not greyed)
        return 27;
    };
    Nachweis_Global_Settings().materialStandard = 0;
    EXPECT_EQ(run({change}), 0);
    EXPECT_EQ(Get_Nachweis_Snow(), 0);  // a stored -1 opens as "bis  NN + 1000m"
    EXPECT_EQ(Get_Nachweis_GammaG_Variante(), 1);
    EXPECT_DOUBLE_EQ(Nachweis_Global_Settings().gammaM[0], before.gammaM[0]);

    // OK with the snow radio untouched stores 0; with "über NN + 1000m" 1.
    int radio = 0;
    EXPECT_EQ(run({[&] {
                  radio = *withText(VA_RADIO, "bis  NN + 1000m")->value;
                  return 13;
              }}),
              1);
    EXPECT_EQ(radio, 2);
    EXPECT_EQ(Get_Nachweis_Snow(), 0);
    EXPECT_EQ(run({[&] {
                  change();
                  return 13;
              }}),
              1);
    EXPECT_EQ(Get_Nachweis_Snow(), 1);
    EXPECT_EQ(Get_Nachweis_GammaG_Variante(), 2);
    EXPECT_DOUBLE_EQ(Nachweis_Global_Settings().gammaM[0], 1.7);

    // DIN 18800 principle: 4 "gemäß DIN 18800", else 1.
    Set_Nachweis_Flags(2);
    EXPECT_EQ(run({[&] {
                  *withText(VA_RADIO, "gem\x84\xE1 DIN 1055-100")->value = 1;
                  return 13;
              }}),
              1);
    EXPECT_EQ(Nachweis_Global_Settings().prinzip, 1);
}

TEST_F(NchwGlobalTest, AutomaticRulesOfTheEurocodeSection)
{
    // With the Eurocode section and no check: 11 as soon as the sheet opens, kept on cancel.
    Set_Nachweis_Flags(25 | 32);
    int boxes = -1;
    run({[&] {
        boxes = 0;
        for (int b = 0; b < 4; ++b)  // the first four boxes: the automatic rules
            boxes += *items(VA_CHECKBOX)[b]->value ? 1 << b : 0;
        return 27;
    }});
    EXPECT_EQ(boxes, 11);  // 1, 2 and 8
    EXPECT_EQ(Get_Nachweis_Rest(), 11);
    // OK stores the boxes.
    run({[&] {
        *items(VA_CHECKBOX)[3]->value = 0;
        return 13;
    }});
    EXPECT_EQ(Get_Nachweis_Rest(), 3);
    // Without the section OK keeps the rest setting as loaded.
    Set_Nachweis_Flags(25);
    Set_Nachweis_Rest(5);
    EXPECT_EQ(run({[] { return 13; }}), 1);
    EXPECT_EQ(Get_Nachweis_Rest(), 5);
}

TEST_F(NchwGlobalTest, OkRegeneratesTheStandardExtremizations)
{
    Init_Nchw_Einwirkungen(1);
    Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
    Init_Nchw_LastfallGruppen(0);
    Init_Nchw_Lastfaelle(1);
    Add_Nchw_Lastfall(1, nullptr, "Eigengewicht", 0, 0);
    Link_Nchw_Tabellen();
    NchwTypDef typ = {};
    typ.nachweistyp = 300;
    typ.extrMask = 1;
    typ.regelDefault = 2;
    typ.grenzDefault = 1;
    typ.kombiDefault = 1;
    typ.rechenmodus = 1;
    NchwTreeNachweis *check = New_Nchw_Nachweis();
    check->typ = &typ;
    NchwTreeExtremierung *e = Append_Nchw_Extremierung(check);
    e->typ = 1;  // "Standard" with outdated rows
    e->zeilen = static_cast<NchwFaktorzeile *>(KVTCalloc("t", 0, "null", 1, sizeof(NchwFaktorzeile)));
    e->zeilen[0] = {1, 1, 1, 9.0, 9.0};
    e->zeilenCount = 1;
    EXPECT_EQ(run({[] { return 27; }}), 0);
    EXPECT_DOUBLE_EQ(e->zeilen[0].gammaSup, 9.0);  // cancel: nothing regenerated
    EXPECT_EQ(run({[] { return 13; }}), 1);
    ASSERT_EQ(e->zeilenCount, 1);
    EXPECT_DOUBLE_EQ(e->zeilen[0].gammaSup, 1.35);  // EN 1990 Table A1.2(B)
}

} // namespace
