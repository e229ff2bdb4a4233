// The table sheet window, the user settings and the special-character chooser.
#include "platform/orvogrft/pvltable.h"
#include "platform/orvowin/pvltablesheet.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/usersettings.h"
#include "testdata/support/keptpictures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScreen>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Reads a stored table, queues an action that inspects the sheet, then opens the sheet. The order
// matters: the action has to be queued before PVLTablePropSheet, because it runs while the window
// is open, the only time PVL_Table_Sheet_Widget returns a grid here. The flag set inside the
// action proves that the checks ran at all.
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
        // EXPECT with an early return, since ASSERT macros return void and would not compile in a
        // lambda that returns int.
        EXPECT_NE(grid, nullptr);
        if (!grid)
            return 0;
        EXPECT_EQ(grid->columnCount(), 3);
        EXPECT_EQ(grid->rowCount(), 3);
        // A column's name and unit share one header item, separated by a line break.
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
    // Once the call has returned, the grid is no longer reachable.
    EXPECT_EQ(PVL_Table_Sheet_Widget(), nullptr);
    // A null table gives 0, and no action is queued for this call.
    EXPECT_EQ(PVLTablePropSheet("leer", 0, nullptr, layout), 0);
    // The table still belongs to the caller after the sheet has closed, so each test frees it.
    deletePVLTable(t);
}

// A table of one or two lines (the messages of a check run) opens small, in the middle of its
// room (here the whole screen), not over the whole of it; a long table takes the whole room.
TEST(TableSheet, OpensAsLargeAsItsLinesWithinItsRoom)
{
    // Entries 1 to 4 are the room's left, top, right and bottom edges, the last two inclusive: 20
    // + 1240 - 1 = 1259 and 20 + 984 - 1 = 1003.
    const int layout[13] = {768, 20, 20, 1259, 1003, 639, 511, 0, 0, 1, 0, 0, 0};
    const QRect room(20, 20, 1240, 984);
    for (const int lines : {2, 300}) {
        SCOPED_TRACE(lines);
        std::string text = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
        // The literal is split after \xe1 because a hex escape takes every hex digit that follows,
        // and the "e" of "erhalb" would become part of it.
        for (int i = 0; i < lines; ++i)
            text += " Nachweis " + std::to_string(i + 1) + ": Warnung, Wert au\xe1" "erhalb\n";
        text += "#END_OF_TEXT\n";
        // The stream reads from the string's own buffer, so text must stay alive and unchanged
        // until fclose.
        FILE *fp = fmemopen(&text[0], text.size(), "r");
        ASSERT_NE(fp, nullptr);
        PVL_TABLE *t = readPVLTableFromFILE(fp);
        std::fclose(fp);
        ASSERT_NE(t, nullptr);
        QRect shown;
        int rows = 0;
        kvt::scriptAction([&](QWidget *box) {
            shown = box->geometry();
            rows = PVL_Table_Sheet_Widget()->rowCount();
            if (lines == 2 && !qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
                QElapsedTimer drawn;  // the frame of the window manager drawn first
                drawn.start();
                while (drawn.elapsed() < 300)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                // Window 0 grabs the whole screen, so the picture also shows where the sheet sits.
                box->screen()->grabWindow(0).save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") +
                                                  "/table_two_lines.png");
            }
            return 0;
        });
        EXPECT_EQ(PVLTablePropSheet("Fehlermeldungen und Warnungen", 0, t, layout), 1);
        deletePVLTable(t);
        EXPECT_EQ(rows, lines);
        EXPECT_TRUE(room.contains(shown));
        if (lines == 2) {
            EXPECT_LT(shown.height(), 300);
            EXPECT_LT(shown.width(), room.width());
            // One pixel of tolerance, because QRect::center rounds to whole pixels: the room's
            // middle (20 + 1259) / 2 = 639.5 becomes 639.
            EXPECT_LE(std::abs(shown.center().x() - room.center().x()), 1);
            EXPECT_LE(std::abs(shown.center().y() - room.center().y()), 1);
        } else {
            EXPECT_EQ(shown.height(), room.height());
        }
    }
}

// A message longer than the window is wide (and longer than 255 characters) is shown whole: the
// column fits the room and the line wraps onto more lines of its row, nothing cut at the edge.
TEST(TableSheet, LongLinesWrapWithinTheRoom)
{
    const int layout[13] = {768, 20, 20, 619, 499, 319, 259, 0, 0, 1, 0, 0, 0};
    std::string line = " Nachweis 3, Punkt 12: Querkraft au\xe1" "erhalb des Bereichs";
    // Starts at 55 bytes and adds 34 each time, so it stops at 327, well past 255 even before the
    // end marker.
    while (line.size() < 300)
        line += ", Wert (4.32 kN/m) \x81" "ber der Grenze";
    // The marker stands at the very end, so finding it in the cell shows that the tail was not cut
    // off.
    line += " ENDE";
    std::string text = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n" + line + "\n Kurz\n#END_OF_TEXT\n";
    FILE *fp = fmemopen(&text[0], text.size(), "r");
    ASSERT_NE(fp, nullptr);
    PVL_TABLE *t = readPVLTableFromFILE(fp);
    std::fclose(fp);
    ASSERT_NE(t, nullptr);
    bool looked = false;
    kvt::scriptAction([&](QWidget *box) {
        looked = true;
        QTableWidget *grid = PVL_Table_Sheet_Widget();
        EXPECT_TRUE(grid->item(0, 0)->text().endsWith(QStringLiteral("ENDE")));
        EXPECT_TRUE(grid->item(0, 0)->text().contains(QStringLiteral("(4.32 kN/m) über")));
        EXPECT_TRUE(grid->wordWrap());
        EXPECT_LE(grid->columnWidth(0), 600);  // within the room of 600
        // The short second line gives the height of a single-line row to measure against.
        EXPECT_GE(grid->rowHeight(0), 3 * grid->rowHeight(1));  // wrapped onto several lines
        EXPECT_LE(box->width(), 600);
        EXPECT_TRUE(keepPicture(box->grab(), QStringLiteral("table_long_line.png")));
        return 0;
    });
    EXPECT_EQ(PVLTablePropSheet("Fehlermeldungen und Warnungen", 0, t, layout), 1);
    EXPECT_TRUE(looked);
    deletePVLTable(t);
}

TEST(UserSettings, EnvironmentOverridesAndCuts)
{
    // Room for 20 characters and the terminating null: the 24-character value below is cut to 20
    // and still counts as found.
    char buffer[21];
    unsetenv("KolpsTestSetting");
    // A setting that is not found returns 0 and leaves an empty string in the buffer.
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
    // Answers count from 1, so 2 picks codes[1].
    KVTScriptAnswer(2);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0xBE);
    EXPECT_EQ(codes[1], 0xBE);
    KVTScriptAnswer(0);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
    // One past the 8 codes: an answer out of range gives -1, just as the cancelling 0 does.
    KVTScriptAnswer(9);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
}

} // namespace
