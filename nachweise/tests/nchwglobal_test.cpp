// The sheet "Allgemeine Nachweiseinstellungen" driven by the scripted input: its sections by the
// flag word, the standard values of the timber factors, cancel and OK, the snow and principle
// radio buttons, the automatic extremization rules and the regeneration on OK.
#include "nchwdruckfixture.h"

#include "nachweise/nchwblock.h"
#include "nachweise/nchwedit.h"
#include "nachweise/nchwglobal.h"
#include "nachweise/nchwholz.h"
#include "nachweise/nchwtabellen.h"
#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lkomliste.h"
#include "kvtlib/kvtfile.h"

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

namespace {

// The shipped catalogue in the test's data folder; with replaced, its first type number 221
// becomes that number.
std::string shippedCatalogue(const char *replaced = nullptr)
{
    QFile def(KOLPS_SOURCE_DIR "/data/nachweis.def");
    EXPECT_TRUE(def.open(QIODevice::ReadOnly));
    std::string text = def.readAll().toStdString();
    if (replaced)
        text.replace(text.find("221 4 "), 3, replaced);
    return text;
}

} // namespace

// Snow above NN + 1000 m: the national annex puts snow in "mittel" there and in "kurz" below;
// EN 1995-1-1 Table 3.1 (solid timber and CLT, service class 1) gives k_mod 0.80 for "mittel"
// and 0.90 for "kurz". The automatic class of a snow action follows the switch the model holds
// when the model passes to the editors, follows the switch the sheet sets at once (tables, k_mod
// groups, regeneration), and reaches the model's action when the model reads the editor's block,
// which the check run takes.
TEST_F(NchwGlobalTest, SnowClassFollowsTheAltitudeSwitchInEditorAndModel)
{
    write("nachweis.def", shippedCatalogue());
    const NadEc5Params savedAnnex = *getEc5Nad();
    initEc5Nad(getEc5Nad());  // the recommended values of EN 1995-1-1
    const EinwNchwServices savedServices = Einw_Nchw_Services;
    Install_Einw_Nchw_Services();
    KVTSetComponentPath((dir.path() + "/B001").c_str());
    EinwirkungsGruppe *actions = Create_EinwirkungsGruppe();
    New_Einwirkung(actions, 0, 1, 0, 1, 1, "G", 0, nullptr);
    Einwirkung *snow = New_Einwirkung(actions, 1, 2, 7, 2, 2, "Schnee", 0, nullptr);
    snow->duration = 3 | KLED_AUTO;  // kurz, automatic
    New_Lastfall(snow, 1, 2, 2, "s", 0, nullptr, nullptr);
    Global_EinwirkungsGruppe = actions;
    Global_NachweisGruppe = Create_NachweisGruppe_Empty();
    auto modelSnow = [] {
        return static_cast<NachweisGruppeData *>(Global_NachweisGruppe->data)->snow;
    };
    ASSERT_EQ(modelSnow(), 0);

    // A switch the check editor kept from another position does not reach this one's actions.
    Set_Nachweis_Snow(1);
    ASSERT_EQ(Sync_Einwirkungen_Nachweise_To_Trees(), 1);
    const NchwEinwirkung *s = Find_Nchw_Einwirkung(2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kled, 3);
    EXPECT_EQ(Get_Nachweis_Snow(), 0);

    // "über NN + 1000m" and OK: the tables take "mittel" at once.
    EXPECT_EQ(run({[&] {
                  *withText(VA_RADIO, "\x81" "ber NN + 1000m")->value = 1;
                  return 13;
              }}),
              1);
    EXPECT_EQ(s->kled, 2);
    EXPECT_DOUBLE_EQ(Get_Kmod_EC5(s), 0.80);

    // The editor's block read by the model: the model's action is "mittel", as the run takes it.
    const std::string block = captured(writeChecksBlock);
    FILE *f = streamOf(block);
    ASSERT_EQ(Read_Nachweise_Block(f), 1);
    std::fclose(f);
    EXPECT_EQ(modelSnow(), 1);
    EXPECT_EQ(snow->duration & KLED_MASK, 2);
    EXPECT_TRUE(snow->duration & KLED_AUTO);

    Free_Einw_Tree();
    Init_Nchw_Einwirkungen(0);
    Free_NachweisGruppe(Global_NachweisGruppe);
    Global_NachweisGruppe = nullptr;
    Free_EinwirkungsGruppe(actions);
    Global_EinwirkungsGruppe = nullptr;
    KVTSetComponentPath("");
    Einw_Nchw_Services = savedServices;
    *getEc5Nad() = savedAnnex;
}

// No offered check type reads the section's gamma_M, k_mod and k_def (the EN 1995 types take
// them from the annex): the section says so; with a DIN 1052 type in the catalogue it does not.
TEST_F(NchwGlobalTest, Din1052FactorsSayWhetherACheckReadsThem)
{
    auto note = [&] {
        bool found = false;
        run({[&] {
            for (View_Area_Item *i : items(VA_LABEL))
                found = found || (i->text && std::strstr(i->text, "Kein angebotener Nachweis"));
            return 27;
        }});
        return found;
    };
    write("nachweis.def", shippedCatalogue());
    ASSERT_EQ(Load_Nachweis_Def(), 1);
    EXPECT_TRUE(note());
    Free_Nchw_Tree();
    write("nachweis.def", shippedCatalogue("121"));
    ASSERT_EQ(Load_Nachweis_Def(), 1);
    EXPECT_FALSE(note());
}
