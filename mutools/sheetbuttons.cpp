// Sheet buttons, hotspots and hover texts: the area registry that tells where each view area of
// the open pages lies on the sheet, the hover painter (the sheets' call-always function) that pops
// up hover texts and highlights hover buttons under the mouse, clickable pictures, framed and
// pictured text buttons, and the import and explorer buttons of the design dialogs.
#include "mutools/sheetlayout.h"
#include "mutools/sheetlayoutprivate.h"

#include "kvtlib/kvtwin.h"
#include "mutools/mulaunch.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace sheetlayout;

namespace {

struct AreaEntry {
    int owner, key, left, top, right, bottom;
    int *dx, *dy;
};
AreaEntry areas[LAYOUT_AREAS];
int areaCount = 0;

struct HoverButton {
    int owner;
    std::string normal, hover; // empty: none
    int x1, x2, y1, y2;
    int transparent;
    std::string text;
    int textFlags, textX, textY, textColour;
};
struct HoverText {
    int owner;
    int x1, x2, y1, y2;
    int lines;
    char line[HOVER_TEXT_LINES][HOVER_LINE_LENGTH + 1];
    int width, height;
    int below, code;
};
std::vector<HoverButton> hoverButtons;
std::vector<HoverText> hoverTexts;

// Painter state: the shown text box and the highlighted button with the screens saved under them.
struct Painter {
    bool installed = false;
    bool textShown = false;
    int tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0;
    std::vector<char> textSaved;
    int button = -1;
    int bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
    std::vector<char> buttonSaved;
} painter;

// Effective activities of the two import buttons (bound to their items).
int importComponentActive = 0;
int importFileActive = 0;

int dispX()
{
    return state().dispX ? *state().dispX : 0;
}
int dispY()
{
    return state().dispY ? *state().dispY : 0;
}

void areaToScreen(int x, int y, int *sx, int *sy)
{
    int scrollX = 0, scrollY = 0;
    Inquire_View_Area_Scroll(state().area, &scrollX, &scrollY);
    *sx = x + dispX() + state().originX - scrollX;
    *sy = y + dispY() + state().originY - scrollY;
}

void mouseInArea(int *x, int *y)
{
    int scrollX = 0, scrollY = 0;
    Inquire_View_Area_Scroll(state().area, &scrollX, &scrollY);
    *x = M_XPOS - dispX() - state().originX + scrollX;
    *y = M_YPOS - dispY() - state().originY + scrollY;
}

bool ownerActive(int owner)
{
    return ActivState_of_Button_PS(owner) == 1;
}

bool strictlyInside(int x, int y, int x1, int x2, int y1, int y2)
{
    return x > x1 && x < x2 && y > y1 && y < y2;
}

void saveScreen(std::vector<char> &buffer, int x1, int y1, int x2, int y2)
{
    const long n = pxQSvR(x1, y1, x2, y2);
    buffer.resize(static_cast<size_t>(std::max(0L, n)));
    if (n > 0)
        pxSvRc(x1, y1, x2, y2, buffer.data());
}

void restoreScreen(const std::vector<char> &buffer, int x1, int y1, int x2, int y2)
{
    if (!buffer.empty())
        pxStRc(x1, y1, x2, y2, buffer.data());
}

void drawPicture(const std::string &picture, int colour, int x1, int y1, int x2, int y2)
{
    int r = 255, g = 255, b = 255;
    pxQCR(colour, &r, &g, &b);
    pxDrawTransparentDIB(picture.c_str(), x1, y1, x2, y2, 201, 0, r, g, b);
}

void showTextBox(const HoverText &t)
{
    int cx, top, unused, bottom;
    areaToScreen((t.x1 + t.x2) / 2, t.y1, &cx, &top);
    areaToScreen(0, t.y2, &unused, &bottom);
    const int left = t.code == 3 ? cx - t.width : cx;
    const int boxTop = t.below ? bottom + 5 : top - t.height - 5;
    painter.tx1 = left;
    painter.ty1 = boxTop;
    painter.tx2 = left + t.width;
    painter.ty2 = boxTop + t.height;
    saveScreen(painter.textSaved, painter.tx1, painter.ty1, painter.tx2, painter.ty2);
    const int frame = Nearest_Color_Index(64, 64, 64);
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(painter.tx1, painter.ty1, painter.tx2, painter.ty2);
    pxFgc(frame);
    pxLine(painter.tx1, painter.ty1, painter.tx2, painter.ty1);
    pxLine(painter.tx2, painter.ty1, painter.tx2, painter.ty2);
    pxLine(painter.tx2, painter.ty2, painter.tx1, painter.ty2);
    pxLine(painter.tx1, painter.ty2, painter.tx1, painter.ty1);
    pxSFnt(0x1000);
    for (int k = 1; k <= t.lines; ++k)
        pxText(painter.tx1 + 3, painter.ty1 + 12 * k, t.line[k - 1], -1);
    painter.textShown = true;
}

void highlightButton(const HoverButton &b)
{
    areaToScreen(b.x1, b.y1, &painter.bx1, &painter.by1);
    areaToScreen(b.x2, b.y2, &painter.bx2, &painter.by2);
    saveScreen(painter.buttonSaved, painter.bx1, painter.by1, painter.bx2, painter.by2);
    if (!b.hover.empty())
        drawPicture(b.hover, b.transparent, painter.bx1, painter.by1, painter.bx2, painter.by2);
    if (!b.text.empty()) {
        int tx, ty;
        areaToScreen(b.textX, b.textY, &tx, &ty);
        pxSFnt(b.textFlags & ~0x10000);
        pxFgc(b.textColour);
        pxText(tx, ty, b.text.c_str(), -1);
        if (b.textFlags & 0x10000)
            pxText(tx + 1, ty, b.text.c_str(), -1);
    }
}

void unhighlightButton(const HoverButton *b)
{
    if (b && !b->normal.empty())
        drawPicture(b->normal, b->transparent, painter.bx1, painter.by1, painter.bx2,
                    painter.by2);
    else
        restoreScreen(painter.buttonSaved, painter.bx1, painter.by1, painter.bx2, painter.by2);
}

int frameBox(double x, double y, double width, int vertical, int horizontal, int *x1, int *y1,
             int *x2, int *y2)
{
    const int w = roundInt(width);
    int top = roundInt(y);
    if (vertical == 2)
        top -= 18;
    else if (vertical == 4)
        top -= 9;
    int left = roundInt(x);
    if (horizontal == 1)
        left = left + 1 - w;
    else if (horizontal == 4)
        left = left - (w - 1) / 2;
    *x1 = left;
    *y1 = top;
    *x2 = left + w - 1;
    *y2 = top + 18;
    return w;
}

int addHoverButton(const char *normal, const char *hover, int x1, int x2, int y1, int y2,
                   int transparent, const char *text, int textFlags, int textX, int textY,
                   int textColour)
{
    if (static_cast<int>(hoverButtons.size()) >= LAYOUT_HOVER_ENTRIES)
        return 0;
    HoverButton b;
    b.owner = state().owner;
    b.normal = normal ? normal : "";
    b.hover = hover ? hover : "";
    b.x1 = x1;
    b.x2 = x2;
    b.y1 = y1;
    b.y2 = y2;
    b.transparent = transparent;
    b.text = text ? text : "";
    b.textFlags = textFlags;
    b.textX = textX;
    b.textY = textY;
    b.textColour = textColour;
    hoverButtons.push_back(b);
    return static_cast<int>(hoverButtons.size());
}

// The framed button of both button operations; the text colour and frame colour as given, the
// background picture (or none) drawn first.
int frameButton(int area, double x, double y, double width, int vertical, int horizontal,
                int textColour, int frameColour, const char *background, const char *text,
                intptr_t key, intptr_t *target, int active, const char *normal,
                const char *hover)
{
    if (!painter.installed)
        return 0;
    int x1, y1, x2, y2;
    const int w = frameBox(x, y, width, vertical, horizontal, &x1, &y1, &x2, &y2);
    if (background)
        Add_Picture_to_View_Area(area, background, x1, y1, x2, y2,
                                 Nearest_RGB_Color(255, 255, 255));
    if (active) {
        Add_Hotspot_to_View_Area(area, x1, y1, x2, y2, key, target);
        Set_Hotspot_Cursor(area, 18);
    }
    Add_Line_to_View_Area(area, x1, y1, x2, y1, frameColour);
    Add_Line_to_View_Area(area, x2, y1, x2, y2, frameColour);
    Add_Line_to_View_Area(area, x2, y2, x1, y2, frameColour);
    Add_Line_to_View_Area(area, x1, y2, x1, y1, frameColour);
    const int raw = Text_Width_Font(text, 0);
    const int tx = raw > 0 ? x1 + ((w - 1) - (raw + 3)) / 2 : x1 + (w - 1) / 2;
    Add_Label_to_View_Area(area, tx, y1 + 14, text ? text : "", 0, textColour, 0);
    setLastItem(x1, x2, y1, y2, active ? 1 : 0);
    if (!(text && *text) && !(normal && *normal))
        return 0;
    return addHoverButton(normal, hover, x1, x2, y1, y2, Nearest_RGB_Color(255, 255, 255), text,
                          active ? 0x10000 : 0, tx, y1 + 14, textColour);
}

} // namespace

namespace sheetlayout {

void clearHoverLists()
{
    hoverButtons.clear();
    hoverTexts.clear();
    painter.button = -1;
}

int areaEntry(int key, int *owner, int *left, int *top, int *right, int *bottom, int **dx,
              int **dy)
{
    for (int i = areaCount - 1; i >= 0; --i)
        if (areas[i].key == key) {
            *owner = areas[i].owner;
            *left = areas[i].left;
            *top = areas[i].top;
            *right = areas[i].right;
            *bottom = areas[i].bottom;
            *dx = areas[i].dx;
            *dy = areas[i].dy;
            return 1;
        }
    return 0;
}

} // namespace sheetlayout

// ---- area registry and painter -------------------------------------------------------------

void Register_Layout_Area(int owner, int key, int left, int top, int right, int bottom, int *dx,
                          int *dy)
{
    if (areaCount >= LAYOUT_AREAS)
        return;
    areas[areaCount++] = {owner, key, left, top, right, bottom, dx, dy};
    if (areaCount == 1) {
        Define_Call_Allways_Function(Hover_Painter);
        Activate_Call_Allways_Function(1);
        painter.installed = true;
    }
}

void Unregister_Layout_Area(void)
{
    if (areaCount > 0)
        --areaCount;
    if (areaCount == 0) {
        Activate_Call_Allways_Function(0);
        painter.installed = false;
    }
}

int Count_Layout_Areas(void)
{
    return areaCount;
}

void Activate_Hover_Painter(int on)
{
    Activate_Call_Allways_Function(on && painter.installed ? 1 : 0);
}

int Hover_Painter_Installed(void)
{
    return painter.installed ? 1 : 0;
}

int Count_Hover_Texts(void)
{
    return static_cast<int>(hoverTexts.size());
}

int Count_Hover_Buttons(void)
{
    return static_cast<int>(hoverButtons.size());
}

int Hover_Text_Lines(int entry, const char **lines)
{
    if (entry < 0 || entry >= static_cast<int>(hoverTexts.size()))
        return 0;
    const HoverText &t = hoverTexts[static_cast<size_t>(entry)];
    if (lines)
        for (int i = 0; i < t.lines; ++i)
            lines[i] = t.line[i];
    return t.lines;
}

void Hover_Painter(void)
{
    if (state().area < 0)
        return;
    // keep the caller's drawing state
    const int fg = pxQFgc(), font = Query_RFont(), op = pxSBop(0);
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxResetView();
    int mx, my;
    mouseInArea(&mx, &my);
    bool changed = false;

    bool overText = false;
    for (const HoverText &t : hoverTexts) {
        if (!ownerActive(t.owner) || !strictlyInside(mx, my, t.x1, t.x2, t.y1, t.y2))
            continue;
        overText = true;
        if (!painter.textShown) {
            showTextBox(t);
            changed = true;
        }
        break;
    }
    if (!overText && painter.textShown) {
        restoreScreen(painter.textSaved, painter.tx1, painter.ty1, painter.tx2, painter.ty2);
        painter.textShown = false;
        changed = true;
    }

    int over = -1;
    for (size_t i = 0; i < hoverButtons.size(); ++i) {
        const HoverButton &b = hoverButtons[i];
        if (!ownerActive(b.owner) || !strictlyInside(mx, my, b.x1, b.x2, b.y1, b.y2))
            continue;
        if (painter.button < 0) {
            highlightButton(b);
            changed = true;
        }
        over = static_cast<int>(i);
        painter.button = over;
        break;
    }
    if (over < 0 && painter.button >= 0) {
        const HoverButton *b = painter.button < static_cast<int>(hoverButtons.size())
                                   ? &hoverButtons[static_cast<size_t>(painter.button)]
                                   : nullptr;
        unhighlightButton(b);
        painter.button = -1;
        changed = true;
    }

    pxView(v[0], v[1], v[2], v[3]);
    pxSBop(op);
    pxSFnt(font);
    pxFgc(fg);
    if (changed)
        pxFlsh();
}

// ---- pictures and buttons ------------------------------------------------------------------

namespace {

void pictureBox(double x, double y, double width, double height, int vertical, int horizontal,
                int *x1, int *y1, int *x2, int *y2)
{
    double top = y, left = x;
    if (vertical == 2)
        top = y - height;
    else if (vertical == 4)
        top = y - height / 2;
    if (horizontal == 1)
        left = x - width;
    else if (horizontal == 4)
        left = x - width / 2;
    *x1 = roundInt(left);
    *y1 = roundInt(top);
    *x2 = roundInt(left + width);
    *y2 = roundInt(top + height);
}

void pictureHotspot(int area, int x1, int y1, int x2, int y2, const char *picture,
                    const char *inactivePicture, int colour, intptr_t key, intptr_t *target,
                    int active)
{
    if (active) {
        if (picture)
            Add_Picture_to_View_Area(area, picture, x1, y1, x2, y2, colour);
        Add_Hotspot_to_View_Area(area, x1, y1, x2, y2, key, target);
        Set_Hotspot_Cursor(area, 18);
    } else if (inactivePicture) {
        Add_Picture_to_View_Area(area, inactivePicture, x1, y1, x2, y2, colour);
    }
    setLastItem(x1, x2, y1, y2, active ? 1 : 0);
}

} // namespace

int Layout_Picture_Hotspot(int area, double x, double y, double width, double height,
                           int vertical, int horizontal, const char *picture,
                           const char *inactivePicture, int colour, intptr_t key,
                           intptr_t *target, int active)
{
    if (area < 0)
        return 0;
    int x1, y1, x2, y2;
    pictureBox(x, y, width, height, vertical, horizontal, &x1, &y1, &x2, &y2);
    pictureHotspot(area, x1, y1, x2, y2, picture, inactivePicture, colour, key, target, active);
    return x2 - x1;
}

const char *Layout_Hover_Picture(int area, double x, double y, double width, double height,
                                 int vertical, int horizontal, const char *picture,
                                 const char *inactivePicture, const char *hoverPicture,
                                 const char *inactiveHoverPicture, int colour, intptr_t key,
                                 intptr_t *target, int active)
{
    if (!painter.installed || area < 0)
        return nullptr;
    int x1, y1, x2, y2;
    pictureBox(x, y, width, height, vertical, horizontal, &x1, &y1, &x2, &y2);
    pictureHotspot(area, x1, y1, x2, y2, picture, inactivePicture, colour, key, target, active);
    const char *hover = active ? hoverPicture : inactiveHoverPicture;
    if (!hover || !*hover)
        return nullptr;
    addHoverButton(active ? picture : inactivePicture, hover, x1, x2, y1, y2, colour, nullptr, 0,
                   0, 0, BLACK_CI);
    return hover;
}

int Layout_Frame_Button(int area, double x, double y, double width, int vertical, int horizontal,
                        int textColour, int frameColour, int ignored, const char *text,
                        intptr_t key, intptr_t *target, int active)
{
    (void)ignored;
    if (!active) {
        frameColour = Nearest_RGB_Color(196, 196, 196);
        textColour = inactiveColor();
    }
    return frameButton(area, x, y, width, vertical, horizontal, textColour, frameColour, nullptr,
                       text, key, target, active, nullptr, nullptr);
}

int Layout_Text_Button(int area, double x, double y, double width, int vertical, int horizontal,
                       const char *text, intptr_t key, intptr_t *target, int active)
{
    if (active)
        return frameButton(area, x, y, width, vertical, horizontal, BLACK_CI,
                           Nearest_RGB_Color(144, 144, 144), "textbuttonbg.bmp", text, key,
                           target, 1, "TextButtonBg.bmp", "TextButtonBg_ro.bmp");
    return frameButton(area, x, y, width, vertical, horizontal, inactiveColor(),
                       Nearest_RGB_Color(196, 196, 196), "TextButtonBgInaktive.bmp", text, key,
                       target, 0, "TextButtonBgInaktive.bmp", "TextButtonBgInaktive_ro.bmp");
}

void Layout_Hover_Text(const char *text, int below, int code)
{
    if (!painter.installed || state().lastMode == 0 || !text)
        return;
    if (static_cast<int>(hoverTexts.size()) >= LAYOUT_HOVER_ENTRIES)
        return;
    HoverText t{};
    t.owner = state().owner;
    t.x1 = state().lastX1;
    t.x2 = state().lastX2;
    t.y1 = state().lastY1;
    t.y2 = state().lastY2;
    t.below = below;
    t.code = code;
    const char *p = text;
    while (*p && t.lines < HOVER_TEXT_LINES) {
        size_t n = 0;
        while (p[n] && p[n] != '\n' && n < HOVER_LINE_LENGTH)
            ++n;
        std::memcpy(t.line[t.lines], p, n);
        t.line[t.lines][n] = 0;
        ++t.lines;
        p += n;
        if (*p == '\n')
            ++p;
    }
    int widest = 0;
    for (int i = 0; i < t.lines; ++i)
        widest = std::max(widest, Text_Width_Font(t.line[i], 0x1000));
    t.width = widest + 3 + 6;
    t.height = t.lines * 12 + 6;
    hoverTexts.push_back(t);
}

// ---- import and tool buttons ---------------------------------------------------------------------

int Layout_Delete_Collectives_Button(int x, int y, const char *hint, int clickValue,
                                     int *variable, int *activity)
{
    if (state().area < 0)
        return 0;
    Add_Picture_Button_to_View_Area(state().area, x, y, 51, 36, "FyxGrImportButton.bmp", 36,
                                    Nearest_RGB_Color(198, 222, 228), 18, hint, clickValue,
                                    variable, activity);
    setLastItem(x, x + 51, y, y + 36, isActive(activity) ? 1 : 0);
    return Layout_Text(x + 51, y + 12, ".... alle Lastkollektive l\x94schen",
                       isActive(activity) ? 1 : 0);
}

int Layout_Import_Component_Button(int x, int y, const char *text, int clickValue,
                                   int *variable, int *activity)
{
    if (state().area < 0)
        return 0;
    const int callerActive = isActive(activity) ? 1 : 0;
    importComponentActive = (Forcepik_Installed() && callerActive) ? 1 : 0;
    const int xs = x + Layout_Text(x, y, text ? text : "Lagergr\x94\xe1" "en importieren aus ",
                                   callerActive);
    if (callerActive)
        Add_Picture_to_View_Area(state().area, "Fyx7Q.bmp", xs, y - 12, xs + 55, y + 2,
                                 Nearest_RGB_Color(255, 255, 255));
    else
        Layout_Text(xs, y, "7Q-", callerActive);
    const int end = xs + 21 + Layout_Text(xs + 21, y, "Programmen ...", callerActive);
    Add_Picture_Button_to_View_Area(state().area, end + 3, y - 23, 51, 33,
                                    "FyxGrImportButton.bmp", 0, Nearest_RGB_Color(255, 255, 255),
                                    18, "Werte aus KVT-Bauteil\nimportieren", clickValue,
                                    variable, &importComponentActive);
    setLastItem(end + 3, end + 54, y - 23, y + 10, importComponentActive);
    return end - x + 54;
}

int Layout_Import_File_Button(int x, int y, const char *text, int clickValue, int *variable,
                              int *activity)
{
    if (state().area < 0)
        return 0;
    importFileActive = isActive(activity) ? 1 : 0;
    std::string label = text ? text : "Lastkollektive importieren aus";
    label += " Datei ...";
    const int end = x + Layout_Text(x, y, label.c_str(), importFileActive);
    Add_Picture_Button_to_View_Area(state().area, end + 3, y - 16, 51, 36,
                                    "FyxGrImportButton.bmp", 76, Nearest_RGB_Color(255, 255, 255),
                                    18, "Werte aus ASCII-Datei\nimportieren", clickValue,
                                    variable, &importFileActive);
    setLastItem(end + 3, end + 54, y - 16, y + 20, importFileActive);
    return end - x + 54;
}

int Layout_Explorer_Button(int x, int y, int clickValue, int *variable, int *activity)
{
    if (state().area < 0)
        return 0;
    Add_Picture_Button_to_View_Area(state().area, x, y, 38, 38, "deskbuts.bmp", 250,
                                    Nearest_RGB_Color(255, 251, 240), 18,
                                    "Aufruf Eplorer um Datei zu finden", clickValue, variable,
                                    activity);
    setLastItem(x, x + 38, y, y + 38, isActive(activity) ? 1 : 0);
    return 38;
}
