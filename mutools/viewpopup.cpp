// Popup choice lists of view areas: the list of a string-list field and the picture list of a
// picture-list field, drawn over the sheet, chosen with the mouse, the wheel, the scroll bar or
// the cursor keys.
#include "mutools/viewarea.h"

#include "mutools/viewprivate.h"

#include "platform/orvowin/process.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>

using namespace viewarea;

namespace {

struct PopupColours {
    int black, back, white, selection, track, marker;
};

PopupColours makeColours()
{
    return {Nearest_Color_Index(0, 0, 0),       Nearest_RGB_Color(235, 255, 255),
            Nearest_RGB_Color(255, 255, 255),   Nearest_Color_Index(0, 80, 150),
            Nearest_RGB_Color(201, 237, 237),   Nearest_Color_Index(255, 0, 0)};
}

// Looked up on each use: palette entries do not outlive a reset of the pixel layer.
PopupColours stringColours() { return makeColours(); }
PopupColours pictureColours() { return makeColours(); }

void finishScrollBar(PopupState &p)
{
    p.t = std::max(1, std::min(p.t, p.count));
    p.bottom = p.top + p.t * p.rowHeight + 6;
    p.scrollBar = p.t < p.count;
    p.first = 0;
    p.thumb = p.thumbPos = 0;
    p.scale = 0;
    p.track = p.bottom - p.top - 32;
    if (!p.scrollBar)
        return;
    p.thumb = std::max(6, p.t * p.track / p.count);
    p.first = std::min(p.count - p.t, std::max(0, p.selected - p.t / 2));
    p.scale = static_cast<double>(p.track - p.thumb) / (p.count - p.t);
    p.thumbPos = static_cast<int>(p.scale * p.first + 0.5);
}

void setFirst(PopupState &p, int first)
{
    p.first = std::max(0, std::min(first, p.count - p.t));
    if (p.scrollBar)
        p.thumbPos = static_cast<int>(p.scale * p.first + 0.5);
}

// Keeps the selection inside the visible rows by moving the first row.
void followSelection(PopupState &p)
{
    p.selected = std::max(0, std::min(p.selected, p.count - 1));
    if (p.selected < p.first)
        setFirst(p, p.selected);
    else if (p.selected >= p.first + p.t)
        setFirst(p, p.selected - p.t + 1);
}

void dotted(int x1, int y1, int x2, int y2, int colour) { dottedFrame(x1, y1, x2, y2, colour); }

void drawScrollBar(const PopupState &p, const PopupColours &c, int columnColour)
{
    if (!p.scrollBar)
        return;
    pxFgc(columnColour);
    pxRect(p.right - 15, p.top + 1, p.right - 1, p.bottom - 1);
    pxFgc(c.black);
    drawMask(p.right - 15, p.top + 3, p.right - 3, p.top + 15, MASK_ARROW_UP);
    drawMask(p.right - 15, p.bottom - 15, p.right - 3, p.bottom - 3, MASK_ARROW_DOWN);
    pxFgc(c.track);
    pxRect(p.right - 13, p.top + 16, p.right - 5, p.bottom - 16);
    const int t1 = p.top + 16 + p.thumbPos, t2 = t1 + p.thumb;
    pxFgc(columnColour);
    pxRect(p.right - 15, t1, p.right - 3, t2);
    pxFgc(c.black);
    pxFRct(p.right - 15, t1, p.right - 3, t2);
}

void drawStringPopup(const PopupState &p, const View_Area_Item *item, bool highlight)
{
    const PopupColours c = stringColours();
    const int buffered = pxBuff(-1);
    pxFgc(c.back);
    pxRect(p.left, p.top, p.right, p.bottom);
    dotted(p.left, p.top, p.right, p.bottom, c.black);
    Pop_RFont(item->font);
    const auto *entries = reinterpret_cast<const PS_LIST_ITEM *>(item->object3);
    const int sx = p.left + 7;
    char work[WORK_BUFFER];
    for (int i = 0; i < p.t && p.first + i < p.count; ++i) {
        const int row = p.first + i;
        const int base = p.top + 13 + 13 * i;
        workCopy(work, entries ? entries[row].text : "");
        if (highlight && row == p.selected) {
            pxFgc(c.selection);
            pxRect(p.left + 2, base - 11, p.right - 2, base + 3);
            pxFgc(c.back);
        } else {
            pxFgc(entries ? entries[row].color : c.black);
        }
        pxText(sx, base, work, -1);
    }
    Push_RFont();
    drawScrollBar(p, c, c.back);
    pxBuff(buffered);
    pxFlsh();
}

void drawPicturePopup(const PopupState &p, const View_Area_Item *item, bool highlight)
{
    const PopupColours c = pictureColours();
    const int w = item->x2, h = item->y2;
    const int buffered = pxBuff(-1);
    pxFgc(c.back);
    pxRect(p.left, p.top, p.right, p.bottom);
    dotted(p.left, p.top, p.right, p.bottom, c.black);
    for (int i = 0; i < p.t && p.first + i < p.count; ++i) {
        const int row = p.first + i;
        const int r = p.top + i * (h + 4);
        const bool sel = highlight && row == p.selected;
        if (sel) {
            pxFgc(c.white);
            pxRect(p.left + 3, r + 3, p.left + w + 2, r + h + 2);
        }
        pxDrawPartialTransparentDIB(item->text, 0, row * h, w, row * h + h, p.left + 3, r + 3,
                                    p.left + w + 2, r + h + 2, 201, -1, 255, 255, 255);
        if (sel) {
            pxFgc(c.selection);
            for (int y : {r + 1, r + 2, r + h + 3, r + h + 4})
                pxLine(p.left + 1, y, p.left + w + 4, y);
            for (int x : {p.left + 1, p.left + 2, p.left + w + 3, p.left + w + 4})
                pxLine(x, r + 1, x, r + h + 4);
        }
    }
    drawScrollBar(p, c, c.white);
    pxBuff(buffered);
    pxFlsh();
}

bool inside(const PopupState &p, int x, int y)
{
    return x >= p.left && x <= p.right && y >= p.top && y <= p.bottom;
}

void waitRelease()
{
    while (M_LEFT)
        if (!Get_Mouse_Event())
            break;
}

// The event loop of both popups; draw(state, highlight) shows the state.
template <typename Draw>
int runPopup(PopupState &p, View_Area_Item *item, Draw draw)
{
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(p.left, p.top, p.right, p.bottom);
    Save_Screen_Rectangle(p.left, p.top, p.right, p.bottom);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(p.left, p.top, p.right, p.bottom);
    msStCu((p.left + p.right) / 2,
           p.top + 2 + (p.selected - p.first) * p.rowHeight + p.rowHeight / 2);
    bool highlight = true;
    draw(p, highlight);
    int result = -1;  // -1 running, 0 given up, 1 chosen
    bool click = false;
    KVTMESSAGE msg;
    InitKVTMessage(&msg);
    while (result < 0) {
        const int kind = GetKVTMessage(0x14022, &msg);
        if (kind == 0 || getkeymask() == 1) {
            result = 0;  // nothing can arrive any more
            break;
        }
        if (kind & KVT_KEY) {
            const int key = getkey();
            if (key == 328 || key == 336) {
                p.selected += key == 328 ? -1 : 1;
                followSelection(p);
                highlight = true;
                draw(p, highlight);
            } else if (key == 13) {
                result = 1;
            } else {
                result = 0;
            }
            continue;
        }
        const int mx = M_XPOS, my = M_YPOS;
        if (!inside(p, mx, my)) {
            if (highlight) {
                highlight = false;
                draw(p, highlight);
            }
            if (kind & KVT_LEFT_DOWN) {
                click = true;
                result = 0;
            }
            continue;
        }
        if (kind & KVT_WHEEL) {
            if (p.scrollBar) {
                if (M_SCROLL < 0 && p.first < p.count - p.t) {
                    setFirst(p, p.first + 1);
                    p.selected = std::min(p.count - 1, p.selected + 1);
                } else if (M_SCROLL > 0 && p.first > 0) {
                    setFirst(p, p.first - 1);
                    p.selected = std::max(0, p.selected - 1);
                }
                draw(p, highlight);
            }
            M_SCROLL = 0;
            if (M_LEFT) {
                click = true;
                result = 1;
            }
            continue;
        }
        if ((kind & KVT_LEFT_DOWN) && p.scrollBar && mx >= p.right - 14) {
            if (mx >= p.right - 3) {
                click = true;
                result = 1;
                continue;
            }
            const int thumbTop = p.top + 16 + p.thumbPos;
            if (my <= p.top + 14 || (my >= p.bottom - 14 && my < p.bottom - 3)) {
                const int step = my <= p.top + 14 ? -1 : 1;
                do {
                    const int old = p.first;
                    setFirst(p, p.first + step);
                    p.selected = std::max(0, std::min(p.count - 1, p.selected + p.first - old));
                    draw(p, highlight);
                    KVTSleep(100);
                } while (M_LEFT && Get_Mouse_Event() && M_LEFT);
            } else if (my < thumbTop || my > thumbTop + p.thumb) {
                const int old = p.first;
                setFirst(p, my < thumbTop ? 0 : p.count - p.t);
                p.selected = std::max(0, std::min(p.count - 1, p.selected + p.first - old));
                draw(p, highlight);
                waitRelease();
            } else {
                const int startY = my, startPos = p.thumbPos;
                while (M_LEFT && Get_Mouse_Event()) {
                    const int old = p.first;
                    const int first = static_cast<int>((startPos + (M_YPOS - startY) - 0.5) / p.scale);
                    setFirst(p, first);
                    p.selected = std::max(0, std::min(p.count - 1, p.selected + p.first - old));
                    draw(p, highlight);
                }
            }
            continue;
        }
        const int row = std::max(0, std::min(p.count - 1, p.first + (my - p.top - 2) / p.rowHeight));
        if (row != p.selected || !highlight) {
            p.selected = row;
            highlight = true;
            draw(p, highlight);
        }
        if (kind & KVT_LEFT_DOWN) {
            click = true;
            result = 1;
        }
    }
    if (click) {
        waitRelease();
        if (result == 1 && !inside(p, M_XPOS, M_YPOS))
            result = 0;
    }
    if (result == 1 && item->value)
        *item->value = p.selected;
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    Restore_Screen_Rectangle();
    pxView(v[0], v[1], v[2], v[3]);
    pxFlsh();
    return result;
}

} // namespace

namespace viewarea {

PopupState stringListGeometry(int sx, int sy, const View_Area_Item *item)
{
    PopupState p{};
    p.count = std::max(1, item->aux2);
    p.rowHeight = 13;
    p.selected = item->value ? std::max(0, std::min(*item->value, p.count - 1)) : 0;
    const int W = item->aux + (item->aux & 1) + 32;
    p.left = sx - 7;
    p.right = p.left + W;
    const int m = p.count * 13 + 6;
    const int below = NPIXEL_Y - sy;
    if (m < below - 30) {
        p.t = p.count;
        p.top = sy + 5;
    } else if (m < sy - 30) {
        p.t = p.count;
        p.top = sy - m - 13;
    } else if (below < sy) {
        p.t = std::max(1, (sy - 48) / 13);
        p.top = sy - p.t * 13 - 19;
    } else {
        p.t = std::max(1, (below - 48) / 13);
        p.top = sy + 5;
    }
    finishScrollBar(p);
    return p;
}

PopupState pictureListGeometry(int areaTop, int areaBottom, int sx, int sy,
                               const View_Area_Item *item)
{
    PopupState p{};
    const int w = item->x2, h = item->y2;
    p.count = std::max(1, item->aux2);
    p.rowHeight = h + 4;
    p.selected = item->value ? std::max(0, std::min(*item->value, p.count - 1)) : 0;
    p.left = sx;
    p.right = sx + w + (w & 1) + 20;
    const int fieldBottom = sy + h + ((h % 2 == 0) ? 6 : 5);
    const int below = areaBottom - fieldBottom;
    const int m = p.count * (h + 4) + 6;
    if (m < below - 7) {
        p.t = p.count;
        p.top = fieldBottom;
    } else if (m < sy - areaTop - 15) {
        p.t = p.count;
        p.top = sy - m;
    } else if (below < sy - areaTop - 8) {
        p.t = std::max(1, (sy - areaTop - 33) / (h + 4));
        p.top = sy - p.t * (h + 4) - 6;
    } else {
        p.t = std::max(1, (below - 25) / (h + 4));
        p.top = fieldBottom;
    }
    if (3 * p.t < p.count) {
        const int v = (NPIXEL_Y - sy - (h + 4) - 10) / (h + 4);
        if (p.t < v) {
            p.t = std::max(1, std::min(v, p.count / 2));
            p.top = fieldBottom;
        }
    }
    finishScrollBar(p);
    return p;
}

} // namespace viewarea

int Popup_String_List(int sx, int sy, View_Area_Item *item)
{
    if (!item || item->aux2 <= 0)
        return 0;
    PopupState p = stringListGeometry(sx, sy, item);
    pxFgc(stringColours().marker);
    drawMask(p.right - 14, sy - 9, p.right - 4, sy + 1, MASK_DISC);
    return runPopup(p, item, [item](const PopupState &s, bool hl) { drawStringPopup(s, item, hl); });
}

int Popup_Picture_List(int areaTop, int areaBottom, int sx, int sy, View_Area_Item *item)
{
    if (!item || item->aux2 <= 0)
        return 0;
    PopupState p = pictureListGeometry(areaTop, areaBottom, sx, sy, item);
    const int W = p.right - p.left;
    pxFgc(pictureColours().marker);
    drawMask(sx + W - 14, sy + 4, sx + W - 4, sy + 15, MASK_DISC);
    return runPopup(p, item, [item](const PopupState &s, bool hl) { drawPicturePopup(s, item, hl); });
}
