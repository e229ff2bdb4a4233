// Tree-view symbols; see treeimage.h.
#include "platform/orvogrft/treeimage.h"

#include "platform/orvowin/px/pxgraf.h"

namespace {
// Draws the box symbols and the pictures of the tree view centred on a point of the pixel screen.
// Register_TreeViewPictures fills one static list, and Draw_TreeViewImage takes numbers from
// TREEVIEW_IMAGE_PICTURE upward as places in that list and lower ones as built-in symbols.
// Draw_TreeViewPicture draws a caller's picture without the list. Drawing changes the current
// colour and puts the caller's back at the end.
std::vector<TreeViewPictureCopy> &pictures()
{
  static std::vector<TreeViewPictureCopy> p;
  return p;
}

void drawPixels(int width, int height, const int *pixels, int x, int y)
{
  const int previousColour = pxQFgc();
  // The halves are cut to integers: a width of 3 at x = 50 covers 49 to 51, a width of 4 covers 48
  // to 51.
  const int x0 = x - width / 2, y0 = y - height / 2;
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) {
      const int v = pixels[size_t(r * width + c)];
      if (v < 0)
        continue;
      pxFgc(v);
      pxDot(x0 + c, y0 + r);
    }
  pxFgc(previousColour);
}

void drawPicture(const TreeViewPictureCopy &p, int x, int y)
{
  drawPixels(p.width, p.height, p.pixels.data(), x, y);
}
} // namespace

void Register_TreeViewPictures(int n, const TREEVIEW_PICTURE *list)
{
  std::vector<TreeViewPictureCopy> copy;
  for (int i = 0; list && i < n; ++i) {
    TreeViewPictureCopy p;
    if (list[i].pixels && list[i].width > 0 && list[i].height > 0) {
      p.width = list[i].width;
      p.height = list[i].height;
      // The pixels are copied, so the caller may free its arrays after the call.
      p.pixels.assign(list[i].pixels, list[i].pixels + p.width * p.height);
    }
    // An entry without usable pixels is added as well, so that the pictures after it keep their
    // numbers.
    copy.push_back(std::move(p));
  }
  pictures() = std::move(copy);
}

const std::vector<TreeViewPictureCopy> &Registered_TreeViewPictures() { return pictures(); }

void Draw_TreeViewImage(int image, int x, int y, int colour)
{
  if (image >= TREEVIEW_IMAGE_PICTURE) {
    const size_t k = size_t(image - TREEVIEW_IMAGE_PICTURE);
    if (k < pictures().size())
      drawPicture(pictures()[k], x, y);
    return;
  }
  if (image < TREEVIEW_IMAGE_BOX || image > TREEVIEW_IMAGE_LEAF)
    return;
  const int previousColour = pxQFgc();
  const int frame = colour != 0 ? colour : BLACK_CI;
  const int x1 = x - 5, y1 = y - 5, x2 = x + 5, y2 = y + 5;
  // The white area includes the edge pixels, so it has to be filled before the frame is drawn over
  // it.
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

void Draw_TreeViewPicture(const TREEVIEW_PICTURE *picture, int x, int y)
{
  if (picture && picture->pixels && picture->width > 0 && picture->height > 0)
    drawPixels(picture->width, picture->height, picture->pixels, x, y);
}
