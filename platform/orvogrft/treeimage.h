// Tree-view symbols of liborvogrft, drawn into the pixel screen (platform/orvowin/px).
//
// A symbol is 11 x 11 pixels centred on the given point: a white box with a frame in the given
// colour (0 and unknown values: black) and its sign. Unknown symbol numbers draw nothing.
//
// From TREEVIEW_IMAGE_PICTURE on the numbers name the tree pictures: TREEVIEW_IMAGE_PICTURE + k
// draws picture k of the set registered last (setTreeViewImages of treeview.h, or
// Register_TreeViewPictures), centred on the point; the colour is not used. Numbers 5-99, a k
// beyond the set and any k before a registration draw nothing.
#pragma once

#include <vector>

enum TREEVIEW_IMAGE {
  TREEVIEW_IMAGE_BOX = 0,       // empty box (an unticked entry)
  TREEVIEW_IMAGE_TICKED = 1,    // box with a tick (a ticked entry)
  TREEVIEW_IMAGE_PLUS = 2,      // box with "+" (a closed node)
  TREEVIEW_IMAGE_MINUS = 3,     // box with "-" (an open node)
  TREEVIEW_IMAGE_LEAF = 4,      // box with a dot (an end node)
  TREEVIEW_IMAGE_PICTURE = 100  // + k: tree picture k
};

// A picture of the tree windows: width x height colour values of the pixel layer, row by row;
// -1 is transparent.
struct TREEVIEW_PICTURE {
  int width;
  int height;
  const int *pixels;
};

// Replaces the registered pictures by copies of these (n 0: none).
void Register_TreeViewPictures(int n, const TREEVIEW_PICTURE *pictures);
// The registered pictures: their sizes and pixels (copies owned by the library).
struct TreeViewPictureCopy {
  int width = 0;
  int height = 0;
  std::vector<int> pixels;
};
const std::vector<TreeViewPictureCopy> &Registered_TreeViewPictures();

void Draw_TreeViewImage(int image, int x, int y, int colour);
// Draws one picture (registered or not) centred on the point; nothing for NULL.
void Draw_TreeViewPicture(const TREEVIEW_PICTURE *picture, int x, int y);
