// Picture choice popups; see picturepopup.h.

#include "mutools/picturepopup.h"

#include "mutools/mutra.h"

#include "platform/orvowin/process.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Where the mouse was inside each kind of popup when it closed (0, 0: nowhere yet).
struct MouseOffset {
    int dx = 0, dy = 0;
};
MouseOffset rowOffset, columnOffset;
PICTURE_POPUP_LAYOUT lastLayout;

struct Metrics {
    int titleWidth;
    int fontHeight;
};

int textWidth(const char *text)
{
    if (!text || !*text)
        return 0;
    int extent[4];
    pxQTxX(text, -1, 0, 0, extent);
    return extent[1] - extent[0];
}

// Title width and font height in the standard font (font flags 0).
Metrics metrics(const char *title, int *widest, int count, const char *const *texts)
{
    Pop_RFont(0);
    Metrics m = {textWidth(title), RFONT_HEIGHT};
    if (widest) {
        *widest = 0;
        for (int i = 0; texts && i < count; ++i)
            *widest = std::max(*widest, textWidth(texts[i]));
    }
    Push_RFont();
    return m;
}

// Text in black in the standard font at the screen point.
void drawText(int x, int y, const char *text)
{
    if (!text || !*text)
        return;
    Pop_RFont(0);
    pxFgc(BLACK_CI);
    pxText(x, y, text, -1);
    Push_RFont();
}

// Sizes the sheet at the popup's corner, zooms it open and defines it in the caller's guard.
bool openSheet(const PICTURE_POPUP &p, int width, int height, int *x1, int *y1,
               std::optional<ScopedPropSheet> &sheet)
{
    int x2 = p.x + width - 1, y2 = p.y + height - 1;
    *x1 = p.x;
    *y1 = p.y;
    Check_Prop_Sheet_Frames(x1, y1, &x2, &y2);
    Zoom_Open_Rectangle(p.fromX, p.fromY, p.fromX + width / 2, p.fromY + height / 2, *x1, *y1, x2,
                        y2);
    sheet.emplace(*x1, *y1, x2, y2, 0, 0, "", std::max(p.count, 1), 1);
    if (!sheet->sheetNumber())
        return false;
    lastLayout.x1 = *x1;
    lastLayout.y1 = *y1;
    lastLayout.x2 = x2;
    lastLayout.y2 = y2;
    return true;
}

// The title bold (twice, one pixel apart) at the offset.
void drawTitle(int x1, int y1, int titleX, int fontHeight, const char *title)
{
    lastLayout.titleX = titleX;
    drawText(x1 + titleX, y1 + fontHeight + 6, title);
    drawText(x1 + titleX - 1, y1 + fontHeight + 6, title);
}

// An empty button of w x h that takes the pixels under it as its face.
int pictureButton(int x, int y, int w, int h, int event, const char *tooltip)
{
    const PS_RASTER raster = {std::max(1, w - 6), std::max(1, h - 6), PS_SYMBOL_NONE};
    const int b = Add_Single_Button_to_PS(x, y, 1, event, nullptr, &raster, 0);
    Change_Action_State_PS(b, 0);
    Reset_Button_Frame(b);
    if (tooltip)
        Set_Comment_to_Button_PS(b, tooltip);
    return b;
}

// Runs the popup: escape area, mouse placement, one edit, clean-up. Returns the sheet's result.
int runPopup(const PICTURE_POPUP &p, int x1, int y1, int *buttons, MouseOffset &offset, int firstX,
             int firstY)
{
    for (int i = 0; i < p.count; ++i)
        Snap_Colored_Layout_of_Single_Button(buttons[i]);
    Add_Escape_Area_to_PS(lastLayout.x1, lastLayout.y1, lastLayout.x2, lastLayout.y2, 1,
                          PICTURE_POPUP_OUTSIDE);
    Set_ClickOutsideEvent_to_PS(PICTURE_POPUP_OUTSIDE);
    if (offset.dx || offset.dy)
        msStCu(x1 + offset.dx, y1 + offset.dy);
    else
        msStCu(x1 + firstX, y1 + firstY);
    Activate_Prop_Sheet();
    const int result = Edit_Prop_Sheet();
    GetKVTMessage(KVT_LEFT_UP, nullptr);
    int mx = 0, my = 0;
    msStat(&mx, &my);
    offset.dx = mx - x1;
    offset.dy = my - y1;
    Safe_Free(&buttons);
    if (result >= 1 && result <= p.count)
        return result;
    return result == p.count + 1 ? -1 : result;
}

int *newButtons(int count)
{
    return static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * std::max(count, 1), 1));
}

const char *tooltipOf(const PICTURE_POPUP &p, int i)
{
    return p.texts ? p.texts[i] : nullptr;
}

} // namespace

void Zoom_Open_Rectangle(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2)
{
    const int colour = pxQFgc();
    pxFgc(1);
    pxSBop(3);
    for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0;
        const int x1 = static_cast<int>(ax1 + (bx1 - ax1) * t);
        const int y1 = static_cast<int>(ay1 + (by1 - ay1) * t);
        const int x2 = static_cast<int>(ax2 + (bx2 - ax2) * t);
        const int y2 = static_cast<int>(ay2 + (by2 - ay2) * t);
        for (int pass = 0; pass < 2; ++pass) {
            pxLine(x1, y1, x2, y1);
            pxLine(x2, y1, x2, y2);
            pxLine(x2, y2, x1, y2);
            pxLine(x1, y2, x1, y1);
            if (pass == 0) {
                pxFlsh();
                KVTSleep(10);
            }
        }
    }
    pxFlsh();
    pxFgc(colour);
    pxSBop(0);
}

int Choose_Picture_Row(PICTURE_POPUP p)
{
    const int n = std::max(p.count, 0), w = p.buttonWidth, h = p.buttonHeight;
    p.count = n;
    const Metrics m = metrics(p.title, nullptr, 0, nullptr);
    const int row = n * (w + 5) + 11;
    int width, start, titleX;
    if (row < m.titleWidth) {
        width = m.titleWidth + 16;
        titleX = 8;
        start = (m.titleWidth - n * (w + 5) + 21) / 2 - 1;
    } else {
        width = row;
        start = 7;
        titleX = (row - m.titleWidth) / 2;
    }
    const int height = m.fontHeight + h + 20;
    int x1, y1;
    std::optional<ScopedPropSheet> sheet;
    if (!openSheet(p, width, height, &x1, &y1, sheet))
        return 0;
    lastLayout.buttonX = start;
    lastLayout.buttonY = m.fontHeight + 12;
    drawTitle(x1, y1, titleX, m.fontHeight, p.title);
    int *buttons = newButtons(n);
    const int by = y1 + m.fontHeight + 12;
    for (int i = 0; i < n; ++i) {
        const int bx = x1 + start + i * (w + 5);
        buttons[i] = pictureButton(bx, by, w, h, i + 1, tooltipOf(p, i));
        if (p.strip)
            pxDrawPartialTransparentDIB(p.strip, i * w, 0, i * w + w - 1, h - 1, bx + 1, by + 1,
                                        bx + w - 1, by + h - 1, 201, 0, 192, 192, 192);
    }
    return runPopup(p, x1, y1, buttons, rowOffset, start + 1 + w / 2, m.fontHeight + 12 + h / 2);
}

int Choose_Picture_Column(PICTURE_POPUP p)
{
    const int n = std::max(p.count, 0), w = p.buttonWidth, h = p.buttonHeight;
    p.count = n;
    int widest = 0;
    const Metrics m = metrics(p.title, &widest, n, p.texts);
    const int width = std::max({w + 16, m.titleWidth + 16, n > 0 && p.texts ? w + widest + 21 : 0});
    const int height = m.fontHeight + n * (h + 5) + 15;
    int x1, y1;
    std::optional<ScopedPropSheet> sheet;
    if (!openSheet(p, width, height, &x1, &y1, sheet))
        return 0;
    lastLayout.buttonX = width - w - 8;
    lastLayout.buttonY = m.fontHeight + 12;
    drawTitle(x1, y1, 8, m.fontHeight, p.title);
    int *buttons = newButtons(n);
    for (int i = 0; i < n; ++i) {
        const int bx = x1 + width - w - 8, by = y1 + m.fontHeight + 12 + i * (h + 5);
        buttons[i] = pictureButton(bx, by, w, h, i + 1, tooltipOf(p, i));
        drawText(x1 + 8, by + 1 + (h + m.fontHeight) / 2, tooltipOf(p, i));
        if (p.strip)
            pxDrawPartialTransparentDIB(p.strip, 0, i * h, w - 1, i * h + h - 1, bx + 1, by + 1,
                                        bx + w - 1, by + h - 1, 201, 0, 192, 192, 192);
    }
    return runPopup(p, x1, y1, buttons, columnOffset, w / 2 + 8, m.fontHeight + 12 + h / 2);
}

int Add_View_Check_Button(int x, int y, int event)
{
    // the built-in picture: an eye over a grey ground, drawn where the button will stand
    const int colour = pxQFgc();
    pxFgc(GetKVTColor(-5));
    pxRect(x, y, x + 34, y + 19);
    int ex[24], ey[24];
    for (int k = 0; k < 24; ++k) {
        const double a = k * 2 * 3.14159265358979323846 / 24;
        ex[k] = x + 17 + static_cast<int>(14 * std::cos(a));
        ey[k] = y + 10 + static_cast<int>(7 * std::sin(a) * (1 - 0.25 * std::fabs(std::cos(a))));
    }
    pxFgc(WHITE_CI);
    pxFill(24, ex, ey);
    pxFgc(BLACK_CI);
    for (int k = 0; k < 24; ++k)
        pxLine(ex[k], ey[k], ex[(k + 1) % 24], ey[(k + 1) % 24]);
    pxFgc(Nearest_RGB_Color(40, 110, 200));
    pxRect(x + 13, y + 6, x + 21, y + 14);
    pxFgc(BLACK_CI);
    pxRect(x + 15, y + 8, x + 19, y + 12);
    pxFgc(WHITE_CI);
    pxDot(x + 16, y + 8);
    pxFgc(colour);
    const PS_RASTER raster = {35 - 6, 20 - 6, PS_SYMBOL_NONE};
    const int b = Add_Single_Button_to_PS(x, y, 1, event, nullptr, &raster, 0);
    Reset_Button_Frame(b);
    Snap_Colored_Layout_of_Single_Button(b);
    Set_Comment_to_Button_PS(b, "optische Kontrolle");
    return b;
}

const PICTURE_POPUP_LAYOUT *Last_Picture_Popup(void)
{
    return &lastLayout;
}
