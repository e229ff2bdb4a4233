// Results stored with the project, window settings, style sheets, fonts and the wood texture.
#include "app/orvosplitter.h"
#include "windowfixture.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTransform>

#include <cstdint>
#include <vector>

#include <unistd.h>

namespace {

// A result buffer file with one buffer of the given number of rows.
QByteArray bufferFile(int rows)
{
    // One load-case buffer (object type 1, result type 2) of rows layers without points: its
    // seven counts, then the layer ids, the layer numbers and the load-case index of every layer
    // (each the project's first load case).
    std::vector<int32_t> values = {1, 1, 2, 0, 0, 0, rows, 0};
    for (int k = 0; k < 3 * rows; ++k)
        values.push_back(k < rows ? k + 1 : 0);
    QByteArray bytes;
    bytes.append(reinterpret_cast<const char *>(values.data()), int(values.size() * sizeof(int32_t)));
    return bytes;
}

} // namespace

TEST_F(WindowTest, StoredResultsAreReadBack)
{
    // The layers name the project's load case, so the result combos list both.
    writeProject([] {
        meba95_data.calc_state = 0x1e;
        setSelfWeightAction();
    });
    writeFile(appbuf_file_name, bufferFile(2));
    int calls = 0;
    setCalLastfaelle([&calls](bool onlyLoad) {
        EXPECT_TRUE(onlyLoad);
        ++calls;
        return 1;
    });
    auto w = open();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0x10);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Ergebnisse eingelesen"));
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(resultItemCount, 2);
    EXPECT_TRUE(QFile::exists(appbuf_file_name));
}

TEST_F(WindowTest, MissingResultBufferDropsTheCheckResults)
{
    writeProject([] { meba95_data.calc_state = 0x1e; });
    setCalLastfaelle([](bool) { return 1; });
    auto w = open();
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0);
    EXPECT_EQ(meba95_data.calc_state & 0x08, 0x08);  // the load-case results stay
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Es liegen keine Ergebnisse vor"));
}

TEST_F(WindowTest, MissingAnalysisFilesDiscardAllResults)
{
    writeProject([] { meba95_data.calc_state = 0x1e; });
    writeFile(appbuf_file_name, bufferFile(2));
    auto w = open();  // the seam's default reads nothing
    EXPECT_EQ(meba95_data.calc_state & 0x1c, 0);
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Es liegen keine Ergebnisse vor"));
    EXPECT_FALSE(QFile::exists(appbuf_file_name));
}

TEST_F(WindowTest, WithoutCheckResultsPrintScreensStayAndViewsAreDropped)
{
    writeProject([] {
        meba95_data.calc_state = 0x1e;
        meba95_data.printScreens << new DRUCKSCREEN_DATA(false) << new DRUCKSCREEN_DATA(false);
        meba95_data.viewList << new ANSICHT_DATA(QStringLiteral("Konturplot"), false);
    });
    writeFile(appbuf_file_name, bufferFile(0));
    setCalLastfaelle([](bool) { return 1; });
    auto w = open();
    EXPECT_EQ(resultItemCount, 0);
    // The screens are the user's input: they stay, without results, counted in the status line.
    ASSERT_EQ(meba95_data.printScreens.size(), 2);
    EXPECT_EQ(meba95_data.printScreens[0]->sourceState, ScreenNoResults);
    EXPECT_TRUE(meba95_data.viewList.isEmpty());
    EXPECT_TRUE(w->statusLabel->text().endsWith(
        QStringLiteral(" \u2013 2 Druckgrafiken ohne Bild bis zur n\u00e4chsten Berechnung")))
        << w->statusLabel->text().toStdString();
}

TEST_F(WindowTest, NewComponentWithoutSettingsOpensCentred)
{
    meba95_data.inputOriginX = 12.5;
    KVTScriptAnswer(1);
    auto w = open();
    const QPoint screenCentre = QGuiApplication::screens().first()->geometry().center();
    EXPECT_LE((w->frameGeometry().center() - screenCentre).manhattanLength(), 2);
    EXPECT_EQ(displaySettings.raster_dx, DARSTELLUNG_DATA().raster_dx);
    EXPECT_DOUBLE_EQ(toolBoxSettings.angle, 90.0);
    EXPECT_DOUBLE_EQ(displaySettings.kos_x0, meba95_data.inputOriginX);
}

TEST_F(WindowTest, SettingsRestoreAndStreamsByComponentAge)
{
    // Settings and both streams of a customised window.
    writeProject();
    {
        auto w = open();
        w->resize(700, 500);
        w->move(40, 30);
        displaySettings.raster_dx = 250;
        toolBoxSettings.angle = 45.0;
        ASSERT_TRUE(w->fileSave());  // the settings are kept with the saved component
    }
    QSettings ini(ini_file_name, QSettings::IniFormat);
    QStringList keys = ini.allKeys();
    keys.sort();
    QStringList want = {"mainwindowGeometry", "mainwindowState", "Hsplitter", "editToolBar",
                        "ergToolBar", "calcToolBar", "editMenu", "ergMenu", "calcMenu", "Font"};
    want.sort();
    EXPECT_EQ(keys, want);

    // An existing component reads both streams; the origin comes from the project.
    displaySettings = DARSTELLUNG_DATA();
    toolBoxSettings = ToolBoxDATA();
    writeProject([] {
        meba95_data.inputOriginX = -300.0;
        meba95_data.inputOriginY = 150.0;
    });
    {
        auto w = open();
        EXPECT_EQ(w->size(), QSize(700, 500));
        EXPECT_EQ(displaySettings.raster_dx, 250);
        EXPECT_DOUBLE_EQ(toolBoxSettings.angle, 45.0);
        EXPECT_DOUBLE_EQ(displaySettings.kos_x0, -300.0);
        EXPECT_DOUBLE_EQ(displaySettings.kos_y0, 150.0);
    }
    // A new component restores the window but keeps the default display and toolbox settings.
    QFile::remove(data_file_name);
    displaySettings = DARSTELLUNG_DATA();
    toolBoxSettings = ToolBoxDATA();
    KVTScriptAnswer(1);
    auto w = open();
    EXPECT_EQ(w->size(), QSize(700, 500));
    EXPECT_EQ(displaySettings.raster_dx, DARSTELLUNG_DATA().raster_dx);
    EXPECT_DOUBLE_EQ(toolBoxSettings.angle, 90.0);
}

TEST_F(WindowTest, SaveOfUnfinishedCalculationDeletesThePrintList)
{
    writeProject();
    auto w = open();
    writeFile(pvl_file_name, "list");
    writeFile(kvt_pvl_file_name, "copy");
    meba95_data.calc_state = 0x02;
    w->saveWindowSettings();
    EXPECT_TRUE(QFile::exists(pvl_file_name));
    meba95_data.calc_state = 0x01;
    w->saveWindowSettings();
    EXPECT_FALSE(QFile::exists(pvl_file_name));
    EXPECT_FALSE(QFile::exists(kvt_pvl_file_name));
}

TEST_F(WindowTest, FailedStreamWriteKeepsThePreviousFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not stop root";
    writeProject();
    auto w = open();
    w->saveWindowSettings();
    QFile bin(bin_file_name);
    ASSERT_TRUE(bin.open(QIODevice::ReadOnly));
    const QByteArray before = bin.readAll();
    bin.close();
    ASSERT_FALSE(before.isEmpty());
    // The folder refuses new files: the save file cannot be made, the old file stays whole.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    displaySettings.raster_dx = 777;
    w->saveWindowSettings();
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(bin.open(QIODevice::ReadOnly));
    EXPECT_EQ(bin.readAll(), before);
}

TEST_F(WindowTest, StyleSheetsAndFonts)
{
    writeFile(dir.path() + QStringLiteral("/meba95.css"), QByteArray("QLabel{color:red;}\0QLabel{color:blue;}", 38));
    EXPECT_EQ(readProgramStyleSheets(dir.path()), QStringLiteral("QLabel{color:red;}"));
    writeFile(dir.path() + QStringLiteral("/orvo.css"), "QWidget{}");
    EXPECT_EQ(readProgramStyleSheets(dir.path() + QStringLiteral("/")),
              QStringLiteral("QWidget{}QLabel{color:red;}"));
    EXPECT_EQ(readProgramStyleSheets(dir.path() + QStringLiteral("/missing")), QString());

    writeProject();
    auto w = open();
    EXPECT_EQ(w->extraStyleSheet, QStringLiteral("QWidget{}QLabel{color:red;}"));
    w->setMyStyleSheet(QStringLiteral("QMenu{}"));
    EXPECT_EQ(w->styleSheet(), QStringLiteral("QMenu{}QWidget{}QLabel{color:red;}"));

    QPushButton keep(w.get());
    keep.setObjectName(QStringLiteral("pb_font_default"));
    QFont own(QStringLiteral("Courier"), 17);
    keep.setFont(own);
    QLabel other(w.get());
    applyFontToWidgets(QFont(QStringLiteral("Arial"), 14));
    EXPECT_EQ(keep.font().pointSize(), 17);
    EXPECT_EQ(other.font().pointSize(), 14);
}

TEST_F(WindowTest, WoodTextureFollowsLayerDirectionAndAngle)
{
    writeProject();
    auto w = open();
    const QImage wood90(QStringLiteral(":/images/wood90.png"));
    const QImage wood(QStringLiteral(":/images/wood.png"));
    ASSERT_FALSE(wood90.isNull());
    meba95_data.wall.outerLayerAxis = 1;
    meba95_data.wall.fibreAngle = 0.0;
    const QImage cut = w->woodPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(cut.size(), QSize(32, 32));
    EXPECT_EQ(cut, wood90.copy((wood90.width() - 32) / 2, (wood90.height() - 32) / 2, 32, 32)
                       .convertToFormat(QImage::Format_ARGB32));
    meba95_data.wall.outerLayerAxis = 0;
    EXPECT_EQ(w->woodPixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              wood.copy((wood.width() - 32) / 2, (wood.height() - 32) / 2, 32, 32)
                  .convertToFormat(QImage::Format_ARGB32));
    // Turned by 90 degrees: the middle of the turned texture.
    meba95_data.wall.fibreAngle = 90.0;
    QTransform t;
    t.rotate(90.0);
    const QImage turned = QPixmap::fromImage(wood).transformed(t, Qt::FastTransformation).toImage();
    EXPECT_EQ(w->woodPixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              turned.copy((turned.width() - 32) / 2, (turned.height() - 32) / 2, 32, 32)
                  .convertToFormat(QImage::Format_ARGB32));
}

TEST_F(WindowTest, DamagedFilesNeverStopTheStart)
{
    writeProject();
    writeFile(ini_file_name, "\x01\x02garbage[[[\n=\n");
    writeFile(bin_file_name, "\x7f");
    writeFile(trs_file_name, "");
    writeFile(dir.path() + QStringLiteral("/orvo.css"), "QWidget{color:");
    auto w = open();
    EXPECT_FALSE(w->startCancelled);
    EXPECT_NE(w->wallItem, nullptr);

    // A damaged project file: its message, then the window with what was read and a backup.
    w.reset();
    writeFile(data_file_name, " 50\n Wand\n 1 x\n");
    int boxes = 0;
    kvt::scriptAction([&boxes](QWidget *) {
        ++boxes;
        return 0;
    });
    KVTScriptAnswer(1);  // the wall settings of the component that delivered no wall
    w = open();
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(w->startCancelled);
    EXPECT_TRUE(QFile::exists(data_file_name + QStringLiteral(".bak")));
}
