// Painting of scrollable view areas: the background and every item, in list order, into the
// visible rectangle offset by the scroll position.
#include "mutools/viewarea.h"

#include "mutools/viewprivate.h"

#include "kvtlib/kvtwin.h"
#include "platform/orvogrft/treeimage.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstring>

namespace viewarea {

const unsigned short MASK_CHECK_ON[12] = {0xfff8, 0xfff8, 0xc018, 0xc058, 0xc0d8, 0xd1d8,
                                          0xdb98, 0xdf18, 0xce18, 0xc418, 0xc018, 0xfff8};
const unsigned short MASK_CHECK_OFF[12] = {0xfff8, 0xfff8, 0xc018, 0xc018, 0xc018, 0xc018,
                                           0xc018, 0xc018, 0xc018, 0xc018, 0xc018, 0xfff8};
const unsigned short MASK_RADIO_ON[12] = {0x0f00, 0x3fc0, 0x70e0, 0x6060, 0xc630, 0xcf30,
                                          0xcf30, 0xc630, 0x6060, 0x70e0, 0x3fc0, 0x0f00};
const unsigned short MASK_RADIO_OFF[12] = {0x0f00, 0x3fc0, 0x70e0, 0x6060, 0xc030, 0xc030,
                                           0xc030, 0xc030, 0x6060, 0x70e0, 0x3fc0, 0x0f00};
const unsigned short MASK_ARROW_DOWN[12] = {0xfff8, 0x8008, 0x8008, 0x8008, 0x8008, 0xbfe8,
                                            0x9fc8, 0x8f88, 0x8708, 0x8208, 0x8008, 0x8008};
const unsigned short MASK_ARROW_UP[12] = {0xfff8, 0x8008, 0x8008, 0x8008, 0x8208, 0x8708,
                                          0x8f88, 0x9fc8, 0xbfe8, 0x8008, 0x8008, 0x8008};
const unsigned short MASK_DISC[12] = {0x0000, 0x1f00, 0x3f80, 0x7fc0, 0x7fc0, 0x7fc0,
                                      0x7fc0, 0x7fc0, 0x3f80, 0x1f00, 0x0000, 0x0000};

void drawMask(int x1, int y1, int x2, int y2, const unsigned short *rows)
{
    // The masks have 12 rows; several boxes they are drawn in are 13 rows high (y1 to y1 + 12
    // inclusive), so the drawing stops after the mask's last row instead of reading past it.
    const int top = std::min(y1, y2);
    pxMaskWords(x1, top, x2, std::min(std::max(y1, y2), top + 11), rows);
}

void dottedFrame(int x1, int y1, int x2, int y2, int colour)
{
    pxFgc(colour);
    const int pts[4][4] = {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
    for (const auto &p : pts) {
        pxSULn(0xaaaaaaaau);
        pxLine(p[0], p[1], p[2], p[3]);
        pxSLn(0);
    }
}

void drawButtonFrame(const View_Area_Item *item, int frame, int sx1, int sy1, int ax1, int ay1,
                     int ax2, int ay2)
{
    const int w = item->x2 - item->x1, h = item->y2 - item->y1;
    int r = 0, g = 0, b = 0;
    pxQCR(item->aux2, &r, &g, &b);
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(std::max(ax1, v[0]), std::max(ay1, v[1]), std::min(ax2, v[2]), std::min(ay2, v[3]));
    pxDrawPartialTransparentDIB(item->text, frame * w, item->aux, frame * w + w - 1,
                                item->aux + h - 1, sx1, sy1, sx1 + w - 1, sy1 + h - 1, 201, -1, r,
                                g, b);
    pxView(v[0], v[1], v[2], v[3]);
    pxFlsh();
}

} // namespace viewarea

using namespace viewarea;

namespace {

struct Colours {
    int grey, black, white;
};

// Looked up on each use: palette entries made by Nearest_Color_Index do not outlive a reset of
// the pixel layer.
Colours colours()
{
    return {Nearest_Color_Index(190, 190, 190), Nearest_Color_Index(0, 0, 0),
            Nearest_Color_Index(255, 255, 255)};
}

bool active(const View_Area_Item *item) { return item->activity && *item->activity; }

void boldText(int x, int y, const char *text, bool bold)
{
    pxText(x, y, text, -1);
    if (bold)
        pxText(x + 1, y, text, -1);
}

bool visible(int bx1, int by1, int bx2, int by2, int x1, int y1, int x2, int y2)
{
    return !(std::max(bx1, bx2) < x1 || std::max(by1, by2) < y1 || std::min(bx1, bx2) > x2 ||
             std::min(by1, by2) > y2);
}

int evenUp(int w) { return w + (w & 1); }

// A number or text field from its cut text.
void drawField(const View_Area_Item *item, const char *text, int sx, int sy)
{
    const bool on = active(item);
    const char *shown = text;
    bool inactiveFont = false;
    if (!on && item->text2) {
        shown = item->text2;
        inactiveFont = true;
    }
    char work[WORK_BUFFER];
    workCopy(work, shown);
    const int w = evenUp(Text_Width(text));
    if (on) {
        pxFgc(colours().white);
        pxRect(sx - 6, sy - 13, sx + w + 6, sy + 5);
    }
    if (inactiveFont)
        Set_RFont(4096);
    pxFgc(item->color);
    boldText(sx, sy, work, item->x2 != 0);
    dottedFrame(sx - 7, sy - 13, sx + w + 7, sy + 5, on ? colours().black : colours().grey);
}

void drawBox(const View_Area_Item *item, int sx, int sy, bool on, bool radio)
{
    Pop_RFont(item->font);
    const bool act = active(item);
    pxFgc(act ? item->color : colours().grey);
    if (item->text)
        boldText(sx, sy, item->text, item->x2 != 0);
    const intptr_t own = on ? item->object1 : item->object2;
    if (own) {
        Draw_TreeViewImage(static_cast<int>(own), sx - 13, sy - 3, item->color);
    } else if (radio) {
        drawMask(sx - 20, sy - 10, sx - 9, sy + 1, on ? MASK_RADIO_ON : MASK_RADIO_OFF);
    } else {
        drawMask(sx - 20, sy - 10, sx - 8, sy + 2, on ? MASK_CHECK_ON : MASK_CHECK_OFF);
    }
    Push_RFont();
}

void drawLabel(const View_Area_Item *item, int sx, int sy, int back)
{
    Pop_RFont(item->font);
    const int style = item->x2;
    if (style == 2 || style == 3) {
        int br, bg, bb, lr, lg, lb;
        pxQCR(back, &br, &bg, &bb);
        pxQCR(item->color, &lr, &lg, &lb);
        const double f = style == 2 ? 0.65 : 0.9;
        pxFgc(Nearest_RGB_Color(static_cast<int>(f * br + (1 - f) * lr),
                                static_cast<int>(f * bg + (1 - f) * lg),
                                static_cast<int>(f * bb + (1 - f) * lb)));
        pxText(sx + 1, sy, item->text, -1);
        pxFgc(item->color);
        pxText(sx, sy, item->text, -1);
    } else {
        pxFgc(item->color);
        boldText(sx, sy, item->text, style == 1);
    }
    Push_RFont();
}

void drawStringList(const View_Area_Item *item, int sx, int sy, int x1, int y1, int x2, int y2)
{
    Pop_RFont(item->font);
    const auto *entries = reinterpret_cast<const PS_LIST_ITEM *>(item->object3);
    const int index = item->value ? *item->value : 0;
    const PS_LIST_ITEM *entry =
        (entries && index >= 0 && index < item->aux2) ? &entries[index] : nullptr;
    const int w = evenUp(item->aux);
    const bool on = active(item);
    if (on) {
        pxFgc(colours().white);
        pxRect(sx - 6, sy - 13, sx + w + 24, sy + 5);
    }
    char work[WORK_BUFFER];
    int colour = entry ? entry->color : item->color;
    workCopy(work, entry ? entry->text : "");
    if (!on && item->text2) {
        workCopy(work, item->text2);
        Set_RFont(4096);
    }
    const bool clip = sx + w + 6 < x2;
    if (clip)
        pxView(x1, y1, sx + w + 6, y2);
    pxFgc(colour);
    boldText(sx, sy, work, item->x2 != 0);
    if (clip)
        pxView(x1, y1, x2, y2);
    dottedFrame(sx - 7, sy - 13, sx + w + 25, sy + 5, on ? colours().black : colours().grey);
    drawMask(sx + w + 10, sy - 10, sx + w + 22, sy + 2, MASK_ARROW_DOWN);
    Push_RFont();
}

void drawPictureList(const View_Area_Item *item, int sx, int sy, int x1, int y1, int x2, int y2)
{
    const int w = item->x2, h = item->y2;
    const int W = w + (w & 1) + 20, H = h + ((h % 2 == 0) ? 6 : 5);
    if (!visible(sx, sy, sx + W, sy + H, x1, y1, x2, y2))
        return;
    const bool on = active(item);
    if (on) {
        pxFgc(colours().white);
        pxRect(sx, sy, sx + W, sy + H);
    }
    dottedFrame(sx, sy, sx + W, sy + H, on ? colours().black : colours().grey);
    drawMask(sx + W - 15, sy + 3, sx + W - 3, sy + 15, MASK_ARROW_DOWN);
    const int index = item->value ? *item->value : 0;
    const int c0 = on ? 0 : w;
    pxDrawPartialTransparentDIB(item->text, c0, index * h, c0 + w, index * h + h, sx + 3, sy + 3,
                                sx + w + 2, sy + h + 2, 201, -1, 255, 255, 255);
}

} // namespace

void View_Area_Paint_Callback(int, int scrollX, int scrollY, int x1, int y1, int x2, int y2,
                              void *slot)
{
    auto *s = static_cast<Scrollable_View_Area *>(slot);
    if (s && s->activity == 1)
        View_Area_Paint(scrollX, scrollY, x1, y1, x2, y2, s);
}

void View_Area_Paint(int scrollX, int scrollY, int x1, int y1, int x2, int y2,
                     Scrollable_View_Area *s)
{
    if (!s)
        return;
    const int oldColour = pxQFgc();
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    if (s->frameFlag)
        Draw_Funny_Area_to_PS(4, x1 - 2, y1 - 2, x2 + 2, y2 + 2, 0);
    pxView(x1, y1, x2, y2);
    const int buffered = pxBuff(-1);
    pxFgc(s->backColor);
    pxRect(x1, y1, x2, y2);
    for (View_Area_Item *item = s->first; item; item = item->next) {
        const int sx = x1 + item->x1 - scrollX, sy = y1 + item->y1 - scrollY;
        const int sx2 = x1 + item->x2 - scrollX, sy2 = y1 + item->y2 - scrollY;
        switch (item->type) {
        case VA_LABEL:
            if (sy < y1 || sy > y2 + 12 || sx > x2)
                break;
            drawLabel(item, sx, sy, s->backColor);
            break;
        case VA_LINE:
            if (visible(sx, sy, sx2, sy2, x1, y1, x2, y2)) {
                pxFgc(item->color);
                pxLine(sx, sy, sx2, sy2);
            }
            break;
        case VA_PICTURE: {
            int r, g, b;
            pxQCR(item->color, &r, &g, &b);
            if (item->aux)
                pxDrawTransparentDIB(item->text, x1 + item->x1, y1 + item->y1, x1 + item->x2,
                                     y1 + item->y2, 201, -1, r, g, b);
            else
                pxDrawTransparentDIB(item->text, sx, sy, sx2, sy2, 201, -1, r, g, b);
            break;
        }
        case VA_DRAWING:
            if (item->draw)
                item->draw(sx, sy, sx2, sy2, reinterpret_cast<void *>(item->object1));
            break;
        case VA_MASK:
            if (visible(sx, sy, sx2, sy2, x1, y1, x2, y2)) {
                const auto *m = reinterpret_cast<const VIEW_AREA_MASK *>(item->object1);
                pxFgc(item->color);
                if (m && m->bits)
                    pxMaskWords(sx, sy, sx2, sy2, m->bits);
            }
            break;
        case VA_ROTATED_LABEL: {
            Pop_RFont(item->font);
            pxFgc(item->color);
            const int code = item->y2;
            pxBTxt(sx, sy, sx, sy, item->text, -1, code);
            if (item->x2) {
                const int bx = code == 512 ? sx - 1 : code == 0 ? sx + 1 : sx;
                const int by = code == 1024 ? sy + 1 : code == 256 ? sy - 1 : sy;
                pxBTxt(bx, by, bx, by, item->text, -1, code);
            }
            Push_RFont();
            break;
        }
        case VA_CHECKBOX:
            drawBox(item, sx, sy, item->value && *item->value != 0, false);
            break;
        case VA_RADIO:
            drawBox(item, sx, sy, item->value && *item->value == item->aux, true);
            break;
        case VA_SELECTABLE_LABEL: {
            Pop_RFont(item->font);
            const auto *target = reinterpret_cast<const intptr_t *>(item->object3);
            if (target && *target == item->object2) {
                pxFgc(item->aux2);
                pxRect(sx - 2, sy - 10, sx + Text_Width(item->text) + 4, sy + 2);
            }
            pxFgc(item->color);
            boldText(sx, sy, item->text, item->x2 != 0);
            Push_RFont();
            break;
        }
        case VA_FLOAT: {
            Pop_RFont(item->font);
            char work[WORK_BUFFER];
            formatFloat(item, work);
            drawField(item, work, sx, sy);
            Push_RFont();
            break;
        }
        case VA_RECT:
            if (visible(sx, sy, sx2, sy2, x1, y1, x2, y2)) {
                pxFgc(item->color);
                pxRect(sx, sy, sx2, sy2);
            }
            break;
        case VA_TREE_IMAGE:
            if (visible(sx, sy, sx2, sy2, x1, y1, x2, y2))
                Draw_TreeViewImage(static_cast<int>(item->object2),
                                   x1 + (item->x1 + item->x2) / 2 - scrollX,
                                   y1 + (item->y1 + item->y2) / 2 - scrollY, item->color);
            break;
        case VA_TEXT: {
            Pop_RFont(item->font);
            char work[WORK_BUFFER];
            workCopy(work, item->text, item->y2);
            drawField(item, work, sx, sy);
            Push_RFont();
            break;
        }
        case VA_STRINGLIST:
            drawStringList(item, sx, sy, x1, y1, x2, y2);
            break;
        case VA_PICTURE_LIST:
            drawPictureList(item, sx, sy, x1, y1, x2, y2);
            break;
        case VA_PICTURE_BUTTON: {
            const int w = item->x2 - item->x1, h = item->y2 - item->y1;
            int r, g, b;
            pxQCR(item->aux2, &r, &g, &b);
            const int c0 = active(item) ? w : 0;
            pxDrawPartialTransparentDIB(item->text, c0, item->aux, c0 + w - 1, item->aux + h - 1,
                                        sx, sy, sx2 - 1, sy2 - 1, 201, -1, r, g, b);
            break;
        }
        case VA_EDITOR:
            if (item->aux)
                dottedFrame(sx, sy, sx2, sy2, active(item) ? colours().black : colours().grey);
            Paint_Editor(item, sx, sy, sx2, sy2);
            break;
        default:
            break;
        }
    }
    pxBuff(buffered);
    pxFgc(oldColour);
    pxView(v[0], v[1], v[2], v[3]);
}
