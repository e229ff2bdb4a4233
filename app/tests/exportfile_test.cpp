// The export file ".EX2" a check run leaves for the other programs of the family: with the
// services the program installs at start-up, its actions-and-checks section carries the
// project's actions and checks, and the file reads back with them.
#include "app/tests/windowfixture.h"

#include "app/editorsseam.h"
#include "app/startup.h"
#include "tqvsbnw/designrun.h"
#include "kvtlib/kvtexport.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/extrem/nwchannel.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/tests/pktsysfixture.h"

namespace {

class ExportFileOfTheProgram : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A fresh process: nothing installed before the start-up function runs.
        Install_Export_Ext17_Services(nullptr);
        Reset_Channel_State();
        Reset_NWEP_State();
    }
    void TearDown() override
    {
        Reset_Channel_State();
        Reset_NWEP_State();
        Free_Point_System();
        setActionsEditor({});
        setChecksEditor({});
        setDesignRun({});
        Free_NachweisGruppe(Global_NachweisGruppe);
        Global_NachweisGruppe = nullptr;
        WindowTest::TearDown();
    }
};

TEST_F(ExportFileOfTheProgram, CarriesTheActionsAndChecks)
{
    installEditorsAndCalculation();

    // The project: the permanent action "Eigengewicht" with "LF1", one check of type 221 whose
    // standard combination takes the action with 1.35.
    setSelfWeightAction();
    Einwirkung *G = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0);
    Global_NachweisGruppe = Create_NachweisGruppe_Empty();
    Nachweis *n = New_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0, 1, 1, "Wand", 221, nullptr);
    ASSERT_NE(n, nullptr);
    Extremierung *e = New_Nachweis_Extremierung(n, 1, 1, 1, "Standardkombination");
    Add_Extremierung_Zeile(e, 1, G, 1.0, 1.35, 1.0, 1.0);

    // The check run's point system with exported points; the run's export channel writes the
    // component's ".EX2" when it closes.
    Free_Point_System();
    ASSERT_EQ(readFixturePointSystem(), 1);
    ASSERT_GT(Count_Exported_Points(), 0);
    ASSERT_EQ(Open_Export_Channel(), 1);
    Close_Export_Channel();

    const char *path = KVTComponentFile(".EX2");
    ASSERT_NE(path, nullptr);
    const std::string exportPath = path;
    ASSERT_TRUE(QFile::exists(QFile::decodeName(exportPath.c_str())));
    KVTExportFile file;  // the read sets the record up itself
    ASSERT_EQ(Read_KVTExportFile(exportPath.c_str(), nullptr, &file, nullptr, nullptr), 1);
    auto *actions = static_cast<EinwirkungsGruppe *>(file.actions);
    auto *checks = static_cast<NachweisGruppe *>(file.checks);
    ASSERT_NE(actions, nullptr);
    ASSERT_NE(checks, nullptr);
    ASSERT_EQ(Count_EinwirkungsGruppe_Einwirkungen(actions), 1);
    const Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(actions, 0);
    EXPECT_STREQ(a->head.name, "Eigengewicht");
    EXPECT_EQ(a->actionType, 1);
    ASSERT_EQ(Count_Einwirkung_Lastfaelle(a), 1);
    EXPECT_STREQ(Get_Einwirkung_Lastfall(a, 0)->head.name, "LF1");
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(checks), 1);
    const Nachweis *c = Get_NachweisGruppe_Nachweis(checks, 0);
    EXPECT_EQ(c->typ, 221);
    EXPECT_STREQ(c->head.name, "Wand");
    ASSERT_EQ(Count_Nachweis_Extremierungen(c), 1);
    const Extremierung *x = Get_Nachweis_Extremierung(c, 0);
    ASSERT_EQ(Count_Extremierung_Zeilen(x), 1);
    // the row names the action read from the same file, with its factor
    EXPECT_EQ(Get_Extremierung_Zeile(x, 0)->target, a);
    EXPECT_NEAR(Get_Extremierung_Zeile(x, 0)->f2, 1.35, 1e-6);  // single precision in the file
    Free_KVTExportFile(&file);
}

} // namespace
