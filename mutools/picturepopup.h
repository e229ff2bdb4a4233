// Picture choice popups: small property sheets without a title band of their own, with a bold
// title line drawn inside and a row or a column of picture buttons cut from one picture strip.
// A popup grows out of the place that opened it with a short zoom animation, closes on a click
// outside, and puts the mouse where it was left the last time (each kind keeps its own offset).
// Beside them, the "optische Kontrolle" button of a property sheet.
#pragma once

struct PICTURE_POPUP {
    int fromX, fromY;         // screen point from which the popup zooms open
    int x, y;                 // top-left corner (moved onto the screen)
    const char *title;        // drawn bold at the top
    int buttonWidth, buttonHeight;
    int count;
    const char *const *texts; // tooltips; in the column popup also the labels beside the buttons
    const char *strip;        // faces of buttonWidth x buttonHeight side by side (row popup) or one
                              // below the other (column popup); (192, 192, 192) is transparent
};

enum { PICTURE_POPUP_OUTSIDE = 99 };

// The number 1..count of the chosen button, -1 when the sheet ends with count + 1, otherwise the
// sheet's result (99 for a click outside).
int Choose_Picture_Row(PICTURE_POPUP popup);
int Choose_Picture_Column(PICTURE_POPUP popup);
// The opening animation: seven rectangles from A to B drawn and erased in exclusive-or.
void Zoom_Open_Rectangle(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2);
// A button with the built-in 35 x 20 picture and a flat frame at (x, y) reporting the event,
// commented "optische Kontrolle" (on the current sheet).
int Add_View_Check_Button(int x, int y, int event);

// ---- for tests ---------------------------------------------------------------------------------
// Layout of the last popup: the sheet (screen corners), the first button's offset and the title's
// x offset from the sheet's corner.
struct PICTURE_POPUP_LAYOUT {
    int x1, y1, x2, y2;
    int buttonX, buttonY;
    int titleX;
};
const PICTURE_POPUP_LAYOUT *Last_Picture_Popup(void);
