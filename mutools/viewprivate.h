// Shared pieces of the view-area toolkit: the slot table, item helpers, the built-in masks and
// the field drawing used by the painter, the input and the popups.
#pragma once

#include "mutools/viewarea.h"

namespace viewarea {

enum { WORK_BUFFER = 512 };

// The slot with an area (defined, not free or reserved), else null.
Scrollable_View_Area *definedSlot(int index);
// Short-key settings (read on the first Define_View_Area).
int breakShortKey();
int okShortKey();
int helpShortKey();
int jumpShortKey();
bool anyShortKey();

// Copies text into a 512-byte work buffer, cut at 511 characters (and at limit when >= 0).
void workCopy(char *work, const char *text, int limit = -1);
// The formatted value of a number field, cut to its stored length.
void formatFloat(const View_Area_Item *item, char *work);
// Text width in the font (Pop_RFont / Push_RFont around Text_Width).
int fontTextWidth(const char *text, int font);
// Sets the area's sliders active or not for the content size (as Update_View_Area does).
void applySliders(Scrollable_View_Area *slot);
// Screen rectangle of the area (stored rectangle plus the sheet displacement).
void screenRect(const Scrollable_View_Area *slot, int *x1, int *y1, int *x2, int *y2);
// Index of the slot record in the table.
int slotIndex(const Scrollable_View_Area *slot);

// Built-in 12-row masks.
extern const unsigned short MASK_CHECK_ON[12], MASK_CHECK_OFF[12], MASK_RADIO_ON[12],
    MASK_RADIO_OFF[12], MASK_ARROW_DOWN[12], MASK_ARROW_UP[12], MASK_DISC[12];
// Draws a 12-row mask in the current colour.
void drawMask(int x1, int y1, int x2, int y2, const unsigned short *rows);
// A dotted frame (pattern 0xaaaaaaaa) in the colour.
void dottedFrame(int x1, int y1, int x2, int y2, int colour);
// Frame of a picture button strip (column frame 0 inactive, 1 normal, 2 hover, 3 pressed),
// clipped to the area's screen rectangle.
void drawButtonFrame(const View_Area_Item *item, int frame, int sx1, int sy1, int ax1, int ay1,
                     int ax2, int ay2);

} // namespace viewarea

namespace viewarea {

// Geometry and state of an open choice popup.
struct PopupState {
    int left, top, right, bottom;  // popup rectangle (bottom = top + m)
    int rowHeight;
    int count;
    int t;            // visible rows
    int selected;
    int first;
    bool scrollBar;
    int track, thumb, thumbPos;
    double scale;
};
// Geometry of the string-list popup of the item at the field point (sx, sy), and of the
// picture-list popup (area top and bottom: screen y of the view area's edges).
PopupState stringListGeometry(int sx, int sy, const View_Area_Item *item);
PopupState pictureListGeometry(int areaTop, int areaBottom, int sx, int sy,
                               const View_Area_Item *item);

} // namespace viewarea
