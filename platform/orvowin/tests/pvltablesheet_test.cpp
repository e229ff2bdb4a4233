// The table sheet window, the user settings and the special-character chooser.
#include "platform/orvogrft/pvltable.h"
#include "platform/orvowin/pvltablesheet.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/usersettings.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

TEST(TableSheet, ShowsTheGoldenTableAndClosesOnSchliessen)
{
    FILE *fp = std::fopen(KOLPS_SOURCE_DIR "/platform/orvogrft/tests/data/PvlTabelle.pvl", "rb");
    ASSERT_NE(fp, nullptr);
    PVL_TABLE *t = readPVLTableFromFILE(fp);
    std::fclose(fp);
    ASSERT_NE(t, nullptr);
    const int layout[13] = {768, 20, 20, 600, 400, 300, 200, 0, 0, 1, 0, 0, 0};
    bool looked = false;
    kvt::scriptAction([&looked](QWidget *box) {
        looked = true;
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Holzwerte"));
        QTableWidget *grid = PVL_Table_Sheet_Widget();
        EXPECT_NE(grid, nullptr);
        if (!grid)
            return 0;
        EXPECT_EQ(grid->columnCount(), 3);
        EXPECT_EQ(grid->rowCount(), 3);
        EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QString("Dicke\nmm"));
        EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QString("Festigkeit\nN/mm2"));
        EXPECT_EQ(grid->item(1, 1)->text(), QString("20.0"));
        EXPECT_EQ(grid->item(2, 0)->text(), QString("3"));
        // the "Schließen" button closes the window
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text() == QString::fromUtf8("Schließen"))
                b->click();
        return 0;
    });
    EXPECT_EQ(PVLTablePropSheet("Holzwerte", 0, t, layout), 1);
    EXPECT_TRUE(looked);
    EXPECT_EQ(PVL_Table_Sheet_Widget(), nullptr);
    EXPECT_EQ(PVLTablePropSheet("leer", 0, nullptr, layout), 0);
    deletePVLTable(t);
}

TEST(UserSettings, EnvironmentOverridesAndCuts)
{
    char buffer[21];
    unsetenv("KolpsTestSetting");
    EXPECT_EQ(KVTGetUserString("KolpsTestSetting", buffer, 21), 0);
    EXPECT_STREQ(buffer, "");
    setenv("KolpsTestSetting", "123456789012345678901234", 1);
    EXPECT_EQ(KVTGetUserString("KolpsTestSetting", buffer, 21), 1);
    EXPECT_STREQ(buffer, "12345678901234567890");
    unsetenv("KolpsTestSetting");
    EXPECT_EQ(KVTGetUserString(nullptr, buffer, 21), 0);
}

TEST(SpecialCharacters, ScriptedChoiceAndCancel)
{
    int n = 0;
    const unsigned char *codes = Special_Character_Codes(&n);
    ASSERT_EQ(n, 8);
    KVTScriptAnswer(2);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0xBE);
    EXPECT_EQ(codes[1], 0xBE);
    KVTScriptAnswer(0);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
    KVTScriptAnswer(9);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
}

} // namespace
