// Tree-view symbols; see treeimage.h.
#include "platform/orvogrft/treeimage.h"

#include "platform/orvowin/px/pxgraf.h"

void Draw_TreeViewImage(int image, int x, int y, int colour)
{
  if (image < TREEVIEW_IMAGE_BOX || image > TREEVIEW_IMAGE_LEAF)
    return;
  const int previousColour = pxQFgc();
  const int frame = colour != 0 ? colour : BLACK_CI;
  const int x1 = x - 5, y1 = y - 5, x2 = x + 5, y2 = y + 5;
  pxFgc(WHITE_CI);
  pxRect(x1, y1, x2, y2);
  pxFgc(frame);
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
  switch (image) {
  case TREEVIEW_IMAGE_TICKED:
    // A tick from the lower left up to the upper right, two pixels wide.
    pxLine(x - 3, y, x - 1, y + 2);
    pxLine(x - 3, y - 1, x - 1, y + 1);
    pxLine(x - 1, y + 2, x + 3, y - 2);
    pxLine(x - 1, y + 1, x + 3, y - 3);
    break;
  case TREEVIEW_IMAGE_PLUS:
    pxLine(x - 3, y, x + 3, y);
    pxLine(x, y - 3, x, y + 3);
    break;
  case TREEVIEW_IMAGE_MINUS:
    pxLine(x - 3, y, x + 3, y);
    break;
  case TREEVIEW_IMAGE_LEAF:
    pxRect(x - 1, y - 1, x + 1, y + 1);
    break;
  default:
    break;
  }
  pxFgc(previousColour);
}
