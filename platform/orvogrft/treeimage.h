// Tree-view symbols of liborvogrft, drawn into the pixel screen (platform/orvowin/px).
//
// A symbol is 11 x 11 pixels centred on the given point: a white box with a frame in the given
// colour (0 and unknown values: black) and its sign. Unknown symbol numbers draw nothing.
#pragma once

enum TREEVIEW_IMAGE {
  TREEVIEW_IMAGE_BOX = 0,       // empty box (an unticked entry)
  TREEVIEW_IMAGE_TICKED = 1,    // box with a tick (a ticked entry)
  TREEVIEW_IMAGE_PLUS = 2,      // box with "+" (a closed node)
  TREEVIEW_IMAGE_MINUS = 3,     // box with "-" (an open node)
  TREEVIEW_IMAGE_LEAF = 4       // box with a dot (an end node)
};

void Draw_TreeViewImage(int image, int x, int y, int colour);
