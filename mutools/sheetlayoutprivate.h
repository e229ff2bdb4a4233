// Shared state of the sheet layout kit (sheetlayout.cpp, sheetfields.cpp, sheetbuttons.cpp).
#pragma once

#include "mutools/sheetlayout.h"

namespace sheetlayout {

struct State {
    int area = -1;
    int font = 0x1000;
    int textColor = 0;
    int backColor = 15;
    int lineMode = 1;
    double x0 = 0, y0 = 0, angle = 0, scale = 1.0;
    int originX = -1000, originY = -1000;
    int owner = -1;
    int *dispX = nullptr, *dispY = nullptr;
    double rasterOffset = 10.0, rasterStep = 20.0;
    int levelA[3] = {-1, -1, -1};
    int levelB[3] = {-1, -1, -1};
    // box and mode of the last field, switch, list or button
    int lastX1 = 0, lastX2 = 0, lastY1 = 0, lastY2 = 0, lastMode = 0;
};
State &state();

enum { EMPHASIS = 0x70000 };

// Colour of inactive texts: Nearest_RGB_Color(198, 195, 198).
int inactiveColor();
bool isActive(const int *activity);
// Rounds half away from zero.
int roundInt(double v);
// Text colour of a label: the text colour while active, else the inactive grey.
int labelColor(const int *activity);
// The label item at (x, y) in the flags; the label width in those flags.
int addLabel(int x, int y, const char *text, int flags, int colour);
// Transformed, rounded area pixel of a world point.
void toPixel(double x, double y, int *px, int *py);
void setLastItem(int x1, int x2, int y1, int y2, int mode);
// Empties both hover lists (Layout_Select_Area).
void clearHoverLists();
// The last area-registry entry of the key: 1 and its rectangle, or 0.
int areaEntry(int key, int *owner, int *left, int *top, int *right, int *bottom, int **dx,
              int **dy);

} // namespace sheetlayout
