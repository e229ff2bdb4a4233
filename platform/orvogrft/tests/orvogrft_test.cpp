// Print-list layout records, the printed width of texts and the tree-view symbols.
#include "platform/orvogrft/pvllayout.h"
#include "platform/orvogrft/treeimage.h"
#include "platform/orvogrft/tests/writtentext.h"
#include "platform/orvowin/px/pxgraf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>


// Checks the layout writers by the exact text they put into a temporary file, MT_String_Length by
// a table of strings with markup, and the tree-view symbols by single pixels read back from the
// pixel screen. The writer tests pass a lambda to recordsOf, which hands it the stream and returns
// what was written, so one comparison covers both the form and the order of the records. The
// drawing test resets the pixel state first and sets its symbols 50 pixels apart, so that the
// boxes, 11 pixels wide, do not touch.
TEST(PvlLayout, TwoTablesSideBySide)
{
  const std::string text = recordsOf([](FILE *fp) {
    PVL_setFlags(fp, 896);
    PVL_reserveSpaceCM(fp, 6);
    PVL_storeYPosition(fp, 4);
    std::fprintf(fp, "#SHOWTABLE\n0 1 1\n#END_OF_TEXT\n");
    PVL_restoreYPosition(fp, 4);
    PVL_setMarginsCM(fp, 65537, 9.5, 0);
    std::fprintf(fp, "#SHOWTABLE\n0 1 1\n#END_OF_TEXT\n");
    PVL_setYPositionCM(fp, 4, 0);
    PVL_setMarginsCM(fp, 1, 0, 0);
    PVL_resetMaxMargin(fp);
    PVL_setYPositionCM(fp, 1, -0.5);
  });
  EXPECT_EQ(text, "#SETFLAGS\n 896\n\n"
                  "#RESERVESPACE\n 6\n"
                  "#STOREYPOS\n 4\n"
                  "#SHOWTABLE\n0 1 1\n#END_OF_TEXT\n"
                  "#RESTOREYPOS\n 4\n"
                  "#SETMARGINSCM\n 65537 9.5 0\n"
                  "#SHOWTABLE\n0 1 1\n#END_OF_TEXT\n"
                  "#SETYPOSCM\n 4 0\n"
                  "#SETMARGINSCM\n 1 0 0\n"
                  "#RESETMAXMARGIN\n"
                  "#SETYPOSCM\n 1 -0.5\n");
  // Nothing happens without a file.
  PVL_setFlags(nullptr, 1);
  PVL_setMarginsCM(nullptr, 1, 0, 0);
}

TEST(PvlLayout, MarginStackLayoutConversionAndBookmarks)
{
  const std::string text = recordsOf([](FILE *fp) {
    PVL_pushMargins(fp);
    PVL_popMargins(fp, 1);
    PVL_setLayout(fp, 3);
    PVL_setConvertionFlags(fp, 2);
    PVL_setBookmark(fp, 16, "\316@1. Eingabe");
    // A null text still gives the record its third line, a lone blank, so both forms have the same
    // number of lines.
    PVL_setBookmark(fp, 17, nullptr);
  });
  EXPECT_EQ(text, "#PUSHMARGINS\n"
                  "#POPMARGINS\n 1\n"
                  "#SETLAYOUT\n 3\n"
                  "#CONVFLAGS\n 2\n"
                  "#BOOKMARK\n 16\n \316@1. Eingabe\n"
                  "#BOOKMARK\n 17\n \n");
  // No expectation follows these calls: the test passes when they return without using the null
  // stream.
  PVL_pushMargins(nullptr);
  PVL_popMargins(nullptr, 1);
  PVL_setLayout(nullptr, 1);
  PVL_setConvertionFlags(nullptr, 1);
  PVL_setBookmark(nullptr, 0, "x");
}

TEST(PvlLayout, PrintedLengthLeavesOutTheMarkup)
{
  // A markup byte 0316 and the character after it do not count: the third string has seven bytes,
  // less two such pairs leaves 3. In the last one the unclosed group swallows the rest, so only
  // the x counts.
  const struct { const char *text; int length; } cases[] = {
      {"", 0},
      {"Kapitel", 7},
      {"\300\316\\M0\316r", 3},                  // gamma with the lowered "M0": 3 shown
      {"\316HTeilsicherheit\316r", 14},
      {"a\316{\316L 0 -1 -1 0.5 0.5 }b", 2},      // an embedded rule shows nothing
      {"\316b!!", 2},
      {"ab\316", 2},                             // a markup byte at the very end
      {"x\316{unclosed", 1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(MT_String_Length(c.text), c.length) << c.text;
  EXPECT_EQ(MT_String_Length(nullptr), 0);
}

TEST(TreeViewImage, BoxesAreCentredAndCarryTheirSign)
{
  pxResetState();
  QImage &screen = pxScreenImage();
  const QRgb black = qRgb(0, 0, 0);
  const QRgb white = qRgb(255, 255, 255);
  // Empty box at (50, 50): frame from 45 to 55, white inside.
  pxFgc(RED_CI);
  // Colour 0 has to give a black frame although the current colour is red.
  Draw_TreeViewImage(TREEVIEW_IMAGE_BOX, 50, 50, 0);
  EXPECT_EQ(screen.pixel(45, 45), black);
  EXPECT_EQ(screen.pixel(55, 55), black);
  EXPECT_EQ(screen.pixel(50, 45), black);
  EXPECT_EQ(screen.pixel(50, 50), white);
  EXPECT_EQ(screen.pixel(56, 50), white) << "nothing outside the box";
  EXPECT_EQ(pxQFgc(), RED_CI) << "the caller's colour is kept";

  // Plus and minus differ in the vertical stroke.
  Draw_TreeViewImage(TREEVIEW_IMAGE_PLUS, 100, 50, 0);
  Draw_TreeViewImage(TREEVIEW_IMAGE_MINUS, 150, 50, 0);
  EXPECT_EQ(screen.pixel(100, 50), black);
  // (100, 47) is the top end of the vertical stroke; the same place in the minus box stays white.
  EXPECT_EQ(screen.pixel(100, 47), black);
  EXPECT_EQ(screen.pixel(150, 50), black);
  EXPECT_EQ(screen.pixel(150, 47), white);

  // The ticked box differs from the empty one inside; a colour draws the frame.
  Draw_TreeViewImage(TREEVIEW_IMAGE_TICKED, 200, 50, RED_CI);
  EXPECT_EQ(screen.pixel(195, 45), qRgb(255, 0, 0));
  // (x - 1, y + 2) is the corner where the two strokes of the tick meet.
  EXPECT_EQ(screen.pixel(199, 52), qRgb(255, 0, 0));

  // Unknown symbols draw nothing.
  Draw_TreeViewImage(17, 250, 50, 0);
  // The upper left corner of a frame would lie here.
  EXPECT_EQ(screen.pixel(245, 45), white);
}
