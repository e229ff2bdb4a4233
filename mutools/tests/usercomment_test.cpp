// Word wrapping, comment print and the comment dialog.
#include "mutools/usercomment.h"

#include "mutools/tests/pvlbytes.h"
#include "mutools/tests/sheettestsupport.h"

#include "kvtlib/kvtpvl.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxinput.h"
#include "testdata/support/keptpictures.h"

#include <cstdlib>
#include <functional>
#include <cstring>
#include <string>

using namespace sheettest;

namespace {

// The fixed font (8 pixels a character): a wrap width of 80 pixels holds 10 characters.
std::string wrapped(const char *text, int width = 80)
{
    Pop_RFont(0);
    const int old = Wrap_Width();
    Set_Wrap_Width(width);
    std::string out = bytesOf([text](FILE *fp) {
        PVL_beginPara();
        Print_Wrapped_Text(fp, text);
        PVL_endText(fp);
    });
    Set_Wrap_Width(old);
    Push_RFont();
    // the text lines of the paragraph block (" text\n" each) between "-1\n" and "#END_OF_TEXT"
    const size_t begin = out.find("-1\n") + 3;
    const size_t end = out.find("#END_OF_TEXT");
    return out.substr(begin, end - begin);
}

} // namespace

class WrapTest : public SheetTest {};

TEST_F(WrapTest, LinesAreCutAfterTheLastBlankOrAtTheLimit)
{
    struct Case {
        const char *text;
        const char *lines;
    } cases[] = {
        // the blank stays at the end of the cut line
        {"aaaa bbbb cccc", " aaaa bbbb \n cccc\n"},
        // a word longer than the width: the characters counted up to the limit, then the rest
        {"abcdefghijklmno", " abcdefghij\n klmno\n"},
        // two paragraphs with an empty line between them
        {"eins\n\nzwei", " eins\n  \n zwei\n"},
        {"genau zehn", " genau zehn\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wrapped(c.text), c.lines) << c.text;
}

TEST_F(WrapTest, DrawAdvancesByTheLineStepForEveryLine)
{
    int y = 10;
    Clear_View_Area(area);
    Draw_Wrapped_Text(area, 5, 80, &y, "aaaa bbbb cccc\n\nende", 0, 4, 14);
    EXPECT_EQ(y, 10 + 4 * 14);
    const auto labels = items(area, VA_LABEL);
    ASSERT_EQ(labels.size(), 3u);  // the empty line adds no label
    EXPECT_STREQ(labels[0]->text, "aaaa bbbb ");
    EXPECT_EQ(labels[0]->y1, 10);
    EXPECT_STREQ(labels[1]->text, "cccc");
    EXPECT_STREQ(labels[2]->text, "ende");
    EXPECT_EQ(labels[2]->y1, 10 + 3 * 14);
    EXPECT_EQ(labels[2]->x1, 5);
    EXPECT_EQ(labels[2]->font, 0);
}

TEST_F(WrapTest, CommentPrint)
{
    for (const char *nothing : {(const char *)nullptr, "", " ", "\n"}) {
        EXPECT_EQ(bytesOf([nothing](FILE *fp) { Print_User_Comment(fp, nothing); }), "");
        EXPECT_EQ(bytesOf([nothing](FILE *fp) { Print_User_Comment_Plain(fp, nothing); }), "");
    }
    const std::string out = bytesOf([](FILE *fp) { Print_User_Comment(fp, "Notiz"); });
    const char *order[] = {
        "#SETFLAGS\n 16777216\n", "#SETFLAGS\n 134217728\n", "#SETFLAGS\n 512\n",
        "#STOREYPOS\n 1\n",
        "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n",
        "#PUSHMARGINS\n", "#SETMARGINSCM\n 1 1.4 0\n", "#RESTOREYPOS\n 1\n", " Notiz\n",
        "#END_OF_TEXT\n", "#POPMARGINS\n 1048576\n", "#SETYPOSCM\n 4 0\n",
        "#SETFLAGS\n 33554432\n"};
    size_t at = 0;
    for (const char *part : order) {
        const size_t found = out.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << " in\n" << out;
        at = found + std::strlen(part);
    }
    EXPECT_EQ(Wrap_Width(), 600);

    const std::string plain = bytesOf([](FILE *fp) { Print_User_Comment_Plain(fp, "Notiz"); });
    EXPECT_EQ(plain.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(plain.find("#STOREYPOS"), std::string::npos);
    EXPECT_NE(plain.find(" Notiz\n"), std::string::npos);
    EXPECT_NE(plain.find("#SETFLAGS\n 33554432\n"), std::string::npos);
    EXPECT_EQ(Wrap_Width(), 675);
}

class CommentDialogTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        removeSheet();  // the dialog opens as a sheet of its own
    }
    // Screen point of the picture button k (0 cancel, 1 help, 2 confirm) of the dialog: the sheet
    // is 600 x 400 around the screen centre, its view area from (x1 + 5, y1 + 34) to x2 - 5.
    void buttonPoint(int k, int *x, int *y) const
    {
        const int x1 = NPIXEL_X / 2 - 300, y1 = NPIXEL_Y / 2 - 200;
        const int w = (x1 + 599 - 5) - (x1 + 5) + 1;
        *x = x1 + 5 + w - 120 + 40 * k + 18;
        *y = y1 + 34 + 15 + 18;
    }
    char *run(char *comment, const std::function<void()> &script)
    {
        int step = 0;
        KVTSetIdleScript([&step, script] {
            if (step++ == 0)
                script();
        });
        char *result = Edit_User_Comment(comment, "Anmerkung");
        KVTSetIdleScript({});
        return result;
    }
};

TEST_F(CommentDialogTest, CancelKeepsThePointerConfirmGivesANewCopy)
{
    char *comment = static_cast<char *>(std::malloc(8));
    std::strcpy(comment, "alt");
    int x, y;
    buttonPoint(0, &x, &y);
    EXPECT_EQ(run(comment, [x, y] { click(x, y); }), comment);
    EXPECT_EQ(Count_Prop_Sheets(), 0);
    EXPECT_EQ(run(nullptr, [x, y] { click(x, y); }), nullptr);

    buttonPoint(2, &x, &y);
    char *confirmed = run(comment, [x, y] { click(x, y); });
    ASSERT_NE(confirmed, nullptr);
    EXPECT_NE(confirmed, comment);  // the old one was freed
    EXPECT_STREQ(confirmed, "alt");
    std::free(confirmed);
}

// The user's gestures: typing in the text with Return between two lines, then "bestätigen" (one
// click, which also ends the typing) gives the text with its line break; Esc while typing, Esc
// on the sheet and "abbrechen" after typing give back the very comment passed in, unchanged.
TEST_F(CommentDialogTest, TypingReturnConfirmAndTheWaysToCancel)
{
    const int x1 = NPIXEL_X / 2 - 300, y1 = NPIXEL_Y / 2 - 200;
    const int tx = x1 + 5 + 100, ty = y1 + 34 + 100;  // inside the text editor
    auto typeInto = [tx, ty](const char *text) {
        click(tx, ty);
        for (const char *p = text; *p; ++p)
            KVTPostKey(*p == '\n' ? 13 : static_cast<unsigned char>(*p));
    };
    int ox, oy, cx, cy;
    buttonPoint(2, &ox, &oy);
    buttonPoint(0, &cx, &cy);
    char *typed = run(nullptr, [&] {
        typeInto("Zeile 1\nZeile 2");
        click(ox, oy);
    });
    ASSERT_NE(typed, nullptr);
    EXPECT_STREQ(typed, "Zeile 1\nZeile 2");
    EXPECT_EQ(Count_Prop_Sheets(), 0);

    struct Cancel {
        const char *name;
        std::function<void()> script;
    };
    const Cancel cancels[] = {
        {"Esc beim Tippen", [&] { typeInto("xyz"); KVTPostKey(27); }},
        {"Esc", [&] { KVTPostKey(27); }},
        {"abbrechen nach dem Tippen", [&] { typeInto("xyz"); click(cx, cy); }},
    };
    for (const Cancel &c : cancels) {
        char *result = run(typed, c.script);
        EXPECT_EQ(result, typed) << c.name;
        EXPECT_STREQ(typed, "Zeile 1\nZeile 2") << c.name;
        EXPECT_EQ(Count_Prop_Sheets(), 0) << c.name;
    }
    std::free(typed);
}

TEST_F(CommentDialogTest, PictureOfTheDialogAndHelp)
{
    int hx, hy, cx, cy;
    buttonPoint(1, &hx, &hy);
    buttonPoint(0, &cx, &cy);
    char *same = run(nullptr, [=] {
        keepPicture(pxScreenImage().copy(NPIXEL_X / 2 - 300, NPIXEL_Y / 2 - 200, 600, 400), "usercomment.png");
        click(hx, hy);
        click(cx, cy);
    });
    EXPECT_EQ(same, nullptr);
    EXPECT_NE(kvt::helpWindow(), nullptr);
}
