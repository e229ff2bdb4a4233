// Small window helpers: text widths, the abort question, the text box, the rubber rectangle and
// the table display of texts, text files and print-list tables.
#include "kvtlib/kvtwin.h"

#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/pvltablesheet.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/tests/lazyapp.h"
#include "platform/orvowin/px/pxgraf.h"

#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class WindowHelpers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureTestApplication();
        Init_Prop_Sheets();
        pxResetState();
        KVTClearInput();
        KVTScriptClear();
        ASSERT_TRUE(temp.isValid());
        qputenv("TEMP", temp.path().toLocal8Bit());
    }
    void TearDown() override
    {
        KVTClearInput();
        KVTScriptClear();
        kvt::setPrintMessageSink({});
    }
    QTemporaryDir temp;
};

TEST_F(WindowHelpers, TextWidths)
{
    EXPECT_EQ(Text_Width(nullptr), 0);
    Set_RFont(0x1002);
    EXPECT_EQ(Text_Width_Font(nullptr, 0x1007), 0);
    EXPECT_EQ(Query_RFont(), 0x1002);
    const int wide = Text_Width_Font("WWW", 0x1009);
    EXPECT_EQ(Query_RFont(), 0x1002);
    EXPECT_GT(wide, Text_Width("WWW"));
}

TEST_F(WindowHelpers, KeyAbortAsk)
{
    EXPECT_EQ(Key_Abort_Ask("Abbrechen?", 27), -1);
    KVTPostKey('a');
    EXPECT_EQ(Key_Abort_Ask("Abbrechen?", 27), -1);
    EXPECT_EQ(hitkey(), -1) << "every waiting key is read";
    KVTPostKey(27);
    KVTScriptAnswer(1);
    EXPECT_EQ(Key_Abort_Ask("Abbrechen?", 27), 1);
    KVTPostKey(27);
    KVTScriptAnswer(0);
    EXPECT_EQ(Key_Abort_Ask("Abbrechen?", 27), 0);
}

TEST_F(WindowHelpers, TextBoxFramesAndRestores)
{
    pxFgc(3);
    pxView(10, 10, 500, 500);
    const QImage before = pxScreenImage().copy();
    Draw_Text_Box(100, 100, 200, 140, nullptr, 0, 0, -1, -10000, -10000);
    EXPECT_EQ(pxScreenImage(), before);
    EXPECT_EQ(pxQFgc(), 3);
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(v[0], 10);
    EXPECT_EQ(v[3], 500);
    // the fill starts inside the frame: 1 pixel for style 1, 2 pixels for style 3
    const int red = Nearest_RGB_Color(255, 0, 0);
    struct Case { int style, border; } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}};
    for (const Case &c : cases) {
        pxResetState();
        Draw_Text_Box(100, 100, 200, 140, "Text", 201, c.style, 0x1000, 0, red);
        const QImage &img = pxScreenImage();
        EXPECT_EQ(img.pixel(100 + c.border, 120) & 0xffffff, 0xff0000u) << c.style;
        EXPECT_NE(img.pixel(100 + c.border - 1, 120) & 0xffffff, 0xff0000u) << c.style;
        EXPECT_EQ(img.pixel(200 - c.border, 120) & 0xffffff, 0xff0000u) << c.style;
        EXPECT_NE(img.pixel(200 - c.border + 1, 120) & 0xffffff, 0xff0000u) << c.style;
    }
}

TEST_F(WindowHelpers, RubberRectLeavesTheScreen)
{
    pxResetView();
    const QImage before = pxScreenImage().copy();
    KVTPostMouse(KVT_LEFT_DOWN, 110, 120);
    KVTPostMouse(KVT_MOVE, 150, 160);
    KVTPostMouse(KVT_MOVE, 210, 230);
    KVTPostMouse(KVT_LEFT_UP, 210, 230);
    int x = 0, y = 0;
    Drag_Rubber_Rect(100, 100, &x, &y);
    EXPECT_EQ(x, 210);
    EXPECT_EQ(y, 230);
    EXPECT_EQ(pxScreenImage(), before);
    EXPECT_EQ(pxSBop(0), 0);
}

TEST_F(WindowHelpers, TablesOfTextsAndFiles)
{
    int rows = -1;
    kvt::scriptAction([&rows](QWidget *box) {
        EXPECT_EQ(box->windowTitle(), QString("Titel"));
        if (QTableWidget *grid = PVL_Table_Sheet_Widget()) {
            rows = grid->rowCount();
            if (rows == 2) {
                EXPECT_EQ(grid->item(1, 0)->text(), QString("b"));
            }
        }
        return 0;
    });
    Show_Text_As_Table("a\nb", "Titel");
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files).isEmpty()) << "temporary file removed";

    // a text file: the table head, each line with one blank, the end line
    const std::string source = temp.path().toStdString() + "/quelle.txt";
    {
        std::ofstream out(source, std::ios::binary);
        out << "erste Zeile\nzweite";
    }
    std::string written;
    const QString tempPath = temp.path();
    kvt::scriptAction([&written, tempPath](QWidget *) {
        for (const QString &f : QDir(tempPath).entryList(QDir::Files)) {
            if (f == "quelle.txt")
                continue;
            std::ifstream in((tempPath + "/" + f).toStdString(), std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            written = s.str();
        }
        return 0;
    });
    Show_Text_File_As_Table(source.c_str(), "Datei");
    EXPECT_EQ(written, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n erste Zeile\n zweite\n#END_OF_TEXT\n");
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList{"quelle.txt"});

    // missing files: the message names the title (table) or the path (text file); no window
    QString message;
    kvt::setPrintMessageSink([&message](const QString &text) { message = text; });
    Show_PVL_Table_File("/gibt/es/nicht.pvl", "Titel");
    EXPECT_EQ(message, QString("Fehler beim Anzeigen der Tabelle \"Titel\""));
    Show_Text_File_As_Table("/gibt/es/nicht.txt", "Titel");
    EXPECT_EQ(message, QString("Fehler beim Anzeigen der Datei /gibt/es/nicht.txt"));
    EXPECT_EQ(KVTScriptPending(), 0);
}

TEST_F(WindowHelpers, TableLayoutRecord)
{
    const int *l = PVL_Table_Layout();
    const int expected[13] = {768, 20, 20, NPIXEL_X - 21, NPIXEL_Y - 21, (NPIXEL_X - 1) / 2,
                              (NPIXEL_Y - 1) / 2, 0, 0, 1, 0, 0, 0};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(l[i], expected[i]) << i;
}

} // namespace
