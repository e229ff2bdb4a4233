// Picture choice popups: layout, results, the remembered mouse position, the opening animation
// and the view-check button.

#include "mutools/picturepopup.h"

#include "sheettestsupport.h"
#include "testdata/support/keptpictures.h"

#include <QDir>

#include <string>

namespace {

using namespace sheettest;

// A strip of n faces of w x h (each a coloured square on the transparent grey).
std::string makeStrip(int n, int w, int h, bool vertical)
{
    QImage img(vertical ? w : n * w, vertical ? n * h : h, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    const QColor colours[3] = {QColor(200, 40, 40), QColor(40, 160, 40), QColor(40, 40, 200)};
    for (int i = 0; i < n; ++i) {
        const int ox = vertical ? 0 : i * w, oy = vertical ? i * h : 0;
        for (int y = 4; y < h - 4; ++y)
            for (int x = 4; x < w - 4; ++x)
                img.setPixelColor(ox + x, oy + y, colours[i % 3]);
    }
    const std::string path = QDir::tempPath().toStdString() + (vertical ? "/popup_col.bmp" : "/popup_row.bmp");
    img.save(QString::fromStdString(path));
    return path;
}

class PicturePopupTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        removeSheet();
        strip = makeStrip(3, 32, 24, false);
        column = makeStrip(3, 32, 24, true);
        popup.fromX = 300;
        popup.fromY = 300;
        popup.x = 200;
        popup.y = 200;
        popup.title = "Auflager";
        popup.buttonWidth = 32;
        popup.buttonHeight = 24;
        popup.count = 3;
        popup.texts = texts;
        popup.strip = strip.c_str();
    }
    // Runs the popup; script(step, layout) posts the input at every wait.
    int run(bool row, const std::function<void(int, const PICTURE_POPUP_LAYOUT &)> &script)
    {
        int step = 0;
        KVTSetIdleScript([&] { script(step++, *Last_Picture_Popup()); });
        const int r = row ? Choose_Picture_Row(popup) : Choose_Picture_Column(popup);
        KVTSetIdleScript({});
        return r;
    }
    // The middle of button i (1-based) of a row popup.
    static QPoint rowButton(const PICTURE_POPUP_LAYOUT &l, int i, int w, int h)
    {
        return QPoint(l.x1 + l.buttonX + (i - 1) * (w + 5) + w / 2, l.y1 + l.buttonY + h / 2);
    }
    const char *texts[3] = {"gelenkig", "eingespannt", "frei"};
    std::string strip, column;
    PICTURE_POPUP popup;
};

TEST_F(PicturePopupTest, RowChoiceAndWideTitle)
{
    const int r = run(true, [&](int step, const PICTURE_POPUP_LAYOUT &l) {
        if (step == 0) {
            keepPicture(pxScreenImage().copy(l.x1, l.y1, l.x2 - l.x1 + 1, l.y2 - l.y1 + 1), "picturepopup_row.png");
            const QPoint p = rowButton(l, 2, 32, 24);
            click(p.x(), p.y());
        }
    });
    EXPECT_EQ(r, 2);
    const PICTURE_POPUP_LAYOUT row = *Last_Picture_Popup();
    EXPECT_EQ(row.x2 - row.x1 + 1, 3 * 37 + 11);  // as wide as the row
    EXPECT_EQ(row.buttonX, 7);
    EXPECT_EQ(Count_Prop_Sheets(), 0);

    // a title wider than the row: the sheet widens and the buttons move to its middle
    popup.title = "Bitte w\x84hlen Sie die Art des Auflagers";
    popup.count = 2;
    EXPECT_EQ(run(true, [&](int, const PICTURE_POPUP_LAYOUT &l) {
                  const QPoint p = rowButton(l, 1, 32, 24);
                  click(p.x(), p.y());
              }),
              1);
    const PICTURE_POPUP_LAYOUT wide = *Last_Picture_Popup();
    const int width = wide.x2 - wide.x1 + 1;
    EXPECT_GT(width, 2 * 37 + 11);
    EXPECT_EQ(wide.titleX, 8);
    const int rowMiddle = wide.buttonX + (2 * 37 - 5) / 2;
    EXPECT_NEAR(rowMiddle, width / 2, 3);
}

TEST_F(PicturePopupTest, OutsideClicksAndTheCountPlusOne)
{
    EXPECT_EQ(run(true, [](int, const PICTURE_POPUP_LAYOUT &l) { click(l.x2 + 40, l.y2 + 40); }),
              PICTURE_POPUP_OUTSIDE);
    // the sheet's result count + 1 comes back as -1 (98 choices: the outside code is 99)
    popup.count = 98;
    popup.buttonWidth = 4;
    popup.texts = nullptr;
    popup.strip = nullptr;
    EXPECT_EQ(run(true, [](int, const PICTURE_POPUP_LAYOUT &l) { click(l.x2 + 40, l.y2 + 40); }),
              -1);
    // no choices: the title alone
    popup.count = 0;
    popup.buttonWidth = 32;
    EXPECT_EQ(run(true, [](int step, const PICTURE_POPUP_LAYOUT &l) {
                  if (step == 0)
                      keepPicture(pxScreenImage().copy(l.x1, l.y1, l.x2 - l.x1 + 1, l.y2 - l.y1 + 1), "picturepopup_empty.png");
                  click(l.x1 - 20, l.y1 - 20);
              }),
              PICTURE_POPUP_OUTSIDE);
}

TEST_F(PicturePopupTest, SecondOpeningPutsTheMouseWhereTheFirstClosed)
{
    // each kind remembers where its last popup closed (the column popup, opened here for the
    // first time, starts beside its first button)
    QPoint second, columnStart;
    QPoint clicked;
    run(true, [&](int, const PICTURE_POPUP_LAYOUT &l) {
        const QPoint p = rowButton(l, 3, 32, 24) + QPoint(3, 2);
        clicked = p - QPoint(l.x1, l.y1);
        click(p.x(), p.y());
    });
    run(true, [&](int, const PICTURE_POPUP_LAYOUT &l) {
        second = QPoint(M_XPOS - l.x1, M_YPOS - l.y1);
        click(l.x2 + 50, l.y1);
    });
    EXPECT_EQ(second, clicked);

    popup.strip = column.c_str();
    const int r = run(false, [&](int step, const PICTURE_POPUP_LAYOUT &l) {
        if (step == 0) {
            columnStart = QPoint(M_XPOS - l.x1, M_YPOS - l.y1);
            keepPicture(pxScreenImage().copy(l.x1, l.y1, l.x2 - l.x1 + 1, l.y2 - l.y1 + 1), "picturepopup_column.png");
            // the second button, right-aligned in its row
            click(l.x1 + l.buttonX + 16, l.y1 + l.buttonY + 29 + 12);
        }
    });
    EXPECT_EQ(r, 2);
    EXPECT_EQ(columnStart, QPoint(16 + 8, Last_Picture_Popup()->buttonY + 12));
}

TEST_F(PicturePopupTest, ZoomDrawsAndErases)
{
    pxFgc(Nearest_RGB_Color(10, 200, 30));
    const QImage before = pxScreenImage().copy();
    Zoom_Open_Rectangle(100, 100, 150, 130, 300, 300, 500, 420);
    EXPECT_EQ(pxScreenImage(), before);
    EXPECT_EQ(pxQFgc(), Nearest_RGB_Color(10, 200, 30));
    EXPECT_EQ(pxSBop(0), 0);
}

TEST_F(PicturePopupTest, ViewCheckButton)
{
    ASSERT_GT(Define_Prop_Sheet(100, 100, 300, 200, 1, 0, "Ansicht", 4, 1), 0);
    const int b = Add_View_Check_Button(120, 150, 77);
    EXPECT_GT(b, 0);
    EXPECT_EQ(ActivState_of_Button_PS(b), 1);
    Activate_Prop_Sheet();
    keepPicture(pxScreenImage().copy(100, 100, 201, 101), "viewcheckbutton.png");
    KVTSetIdleScript([] { click(120 + 17, 150 + 10); });
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    KVTSetIdleScript({});
    Undefine_Prop_Sheet();
}

} // namespace
