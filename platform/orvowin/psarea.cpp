// Scrollable areas of the property sheets (painted by the caller's callback into the screen
// image, clipped to the visible rectangle), their sliders, the register frames and the 3-D frame,
// text and line helpers that draw into the current sheet.
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/psprivate.h"

#include "platform/orvowin/px/pxgraf.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace ps {

// Scope guard for the drawing state. It keeps the foreground colour, the font, the value returned
// by pxSBop(0) and the view corners, then resets the view. The corners must be read before
// pxResetView, or the caller's view would be lost.
PxStateGuard::PxStateGuard() : fg(pxQFgc()), op(pxSBop(0)), font(Query_RFont())
{
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxResetView();
}

PxStateGuard::~PxStateGuard()
{
    pxView(vx1, vy1, vx2, vy2);
    Set_RFont(font);
    pxSBop(op);
    pxFgc(fg);
}
} // namespace ps

using ps::Control;
using ps::Kind;
using ps::Sheet;

namespace {

constexpr int kSlider = 17;

int rgb(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

// The visible size of an area as the toolkit counts it (x2 - x1, y2 - y1).
int visibleW(const Control &a) { return a.rect.width() - 1; }
int visibleH(const Control &a) { return a.rect.height() - 1; }
// Largest scroll offset, 0 when the content fits. An area from y 100 to 300 shows 200 pixels, so
// content 500 high can scroll by at most 300.
int maxScrollX(const Control &a) { return std::max(0, a.contentW - visibleW(a)); }
int maxScrollY(const Control &a) { return std::max(0, a.contentH - visibleH(a)); }

Control *area(int handle)
{
    Control *c = ps::control(handle);
    return c && c->kind == Kind::Area ? c : nullptr;
}

Control *slider(int handle)
{
    Control *c = ps::control(handle);
    return c && (c->kind == Kind::VSlider || c->kind == Kind::HSlider) ? c : nullptr;
}

void clampScroll(Control &a)
{
    a.scrollX = std::clamp(a.scrollX, 0, maxScrollX(a));
    a.scrollY = std::clamp(a.scrollY, 0, maxScrollY(a));
}

// The sheet's rectangle now, to clip the layer's drawing to it.
QRect sheetClip(const Sheet &s) { return s.rect.translated(s.disp); }

// Left and top get the first colour, right and bottom the second; callers swap the two to turn a
// raised frame into a sunken one. The foreground is left at the second colour, so callers hold a
// PxStateGuard.
void frameLines(const QRect &r, int light, int dark)
{
    pxFgc(light);
    pxLine(r.left(), r.bottom(), r.left(), r.top());
    pxLine(r.left(), r.top(), r.right(), r.top());
    pxFgc(dark);
    pxLine(r.right(), r.top(), r.right(), r.bottom());
    pxLine(r.right(), r.bottom(), r.left(), r.bottom());
}

// Derives the slider's place from its area: just outside the right or bottom edge and as long as
// that edge. An area whose right edge is x 109 gets a vertical slider from x 110 to 126. Must run
// again when the area's rectangle changes.
void sliderGeometry(Control &sl)
{
    Control *a = area(sl.owner);
    if (!a)
        return;
    const QRect r = a->rect;
    sl.rect = sl.kind == Kind::VSlider ? QRect(r.right() + 1, r.top(), kSlider, r.height())
                                       : QRect(r.left(), r.bottom() + 1, r.width(), kSlider);
    if (Sheet *s = ps::sheetOf(sl); s && sl.widget)
        sl.widget->setGeometry(ps::localRect(*s, sl.rect));
}

// Common last step after a change of offset, content size or area rectangle. Clamping comes first,
// so that both the sliders and the paint callback get an offset within range.
void afterScroll(Control &a)
{
    clampScroll(a);
    if (Control *v = slider(a.vslider))
        ps::syncSlider(*v);
    if (Control *h = slider(a.hslider))
        ps::syncSlider(*h);
    ps::paintArea(a);
}

int addSlider(int areaHandle, Kind kind)
{
    Control *a = area(areaHandle);
    if (!a || ps::sheetOf(*a) != ps::current())
        return 0;
    // One slider per direction: a second call returns the handle of the first. This reference
    // points into the control record and must not be used after newControl, which is why the field
    // is picked again below.
    int &slot = kind == Kind::VSlider ? a->vslider : a->hslider;
    if (slot)
        return slot;
    Control *c = ps::newControl(kind, QRect(), 1, 0);
    a = area(areaHandle); // the table may have grown
    c->owner = areaHandle;
    (kind == Kind::VSlider ? a->vslider : a->hslider) = c->handle;
    Sheet *s = ps::sheetOf(*c);
    if (s && s->window) {
        auto *bar = new QScrollBar(kind == Kind::VSlider ? Qt::Vertical : Qt::Horizontal, s->window);
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
        bar->setFocusPolicy(Qt::NoFocus);
        c->widget = bar;
    }
    sliderGeometry(*c);
    ps::syncSlider(*c);
    return c->handle;
}

int setSpeed(int handle, double speed)
{
    Control *s = slider(handle);
    if (!s)
        return 0;
    // Keeps the speed above 0 and up to 1: 2.5 becomes 1.0, and zero or a negative value becomes
    // 0.1.
    s->speed = speed > 0 ? std::min(speed, 1.0) : 0.1;
    return 1;
}

} // namespace

namespace ps {

void paintArea(Control &c)
{
    Sheet *s = sheetOf(c);
    if (!s)
        return;
    PxStateGuard guard;
    if (c.kind == Kind::Register) {
        const QRect r = c.rect.translated(s->disp);
        // The page frame starts at the bottom of the tab strip, so the strip above it stays free
        // for the member tabs.
        frameLines(QRect(QPoint(r.left(), c.stripBottom + s->disp.y()), r.bottomRight()), WHITE_CI,
                   rgb(105, 105, 105));
        return;
    }
    if (c.activity != 1)
        return;
    const QRect r = screenRect(c);
    if (c.frame) {
        const QRect f = r.adjusted(-1, -1, 1, 1).intersected(sheetClip(*s));
        pxView(f.left(), f.top(), f.right(), f.bottom());
        frameLines(r.adjusted(-1, -1, 1, 1), rgb(160, 160, 160), WHITE_CI);
    }
    const QRect v = r.intersected(sheetClip(*s));
    if (!c.paint || v.isEmpty())
        return;
    // The view is narrowed to the visible part, but the callback gets the area's full corners: the
    // content then keeps its position when part of the area lies outside the sheet.
    pxView(v.left(), v.top(), v.right(), v.bottom());
    c.paint(c.code, c.scrollX, c.scrollY, r.left(), r.top(), r.right(), r.bottom(), c.data);
}

void syncSlider(Control &sl)
{
    Control *a = area(sl.owner);
    auto *bar = qobject_cast<QScrollBar *>(sl.widget.data());
    if (!a || !bar)
        return;
    const bool vertical = sl.kind == Kind::VSlider;
    // The range goes in before the value, since QScrollBar clamps a value to its current range.
    // Page and single steps are at least 1 even for a tiny area.
    bar->setRange(0, vertical ? maxScrollY(*a) : maxScrollX(*a));
    bar->setPageStep(std::max(1, vertical ? visibleH(*a) : visibleW(*a)));
    bar->setSingleStep(std::max(1, vertical ? a->stepY : a->stepX));
    bar->setValue(vertical ? a->scrollY : a->scrollX);
    bar->setVisible(sl.activity != 0 && a->activity != 0);
    bar->setEnabled(sl.activity == 1);
}

// A click on a slider: the arrows step, the track jumps the thumb to the mouse and the thumb
// follows the mouse until the button is released.
void sliderDrag(Control &sl, int x, int y)
{
    // Handles are kept instead of references, and apply looks both records up each time, because a
    // reference could go stale if the table changes during the wait.
    const int areaHandle = sl.owner;
    const bool vertical = sl.kind == Kind::VSlider;
    const int slHandle = sl.handle;
    auto apply = [&](int mx, int my, bool first) {
        Control *a = area(areaHandle);
        Control *s = slider(slHandle);
        if (!a || !s)
            return false;
        const QRect r = screenRect(*s);
        const int pos = vertical ? my : mx;
        const int lo = (vertical ? r.top() : r.left()) + kSlider;
        const int hi = (vertical ? r.bottom() : r.right()) - kSlider;
        int &scroll = vertical ? a->scrollY : a->scrollX;
        const int step = std::max(1, vertical ? a->stepY : a->stepX);
        if (first && pos < lo)
            scroll -= step;
        else if (first && pos > hi)
            scroll += step;
        else if (hi > lo) {
            // Maps the mouse to the offset and rounds; the 17 pixels at each end belong to the
            // arrows. A vertical slider from y 100 to 300 has lo 117 and hi 283; a click at 200
            // gives 83 / 166 = 0.5, so a largest offset of 300 becomes 150.
            const double f = double(std::clamp(pos, lo, hi) - lo) / double(hi - lo);
            scroll = int(f * (vertical ? maxScrollY(*a) : maxScrollX(*a)) + 0.5);
        }
        afterScroll(*a);
        // False after an arrow click, which moves one step and starts no drag. In later calls
        // first is false, so a mouse moved over an arrow is clamped to the end of the track.
        return !(first && (pos < lo || pos > hi));
    };
    if (!apply(x, y, true))
        return;
    for (;;) {
        KVTMESSAGE m;
        const int kind = waitEvent(KVT_LEFT_UP | KVT_MOVE, -1, &m);
        if (kind == 0 || kind == KVT_LEFT_UP)
            return;
        apply(M_XPOS, M_YPOS, false);
    }
}

void syncBar(Control &b)
{
    auto *bar = qobject_cast<QScrollBar *>(b.widget.data());
    if (!bar || !b.intValue)
        return;
    const int lo = int(b.min), hi = int(b.max);
    bar->setRange(lo, hi);
    bar->setPageStep(std::max(1, (hi - lo) / 10));
    bar->setSingleStep(std::max(1, (hi - lo) / 20));
    bar->setValue(std::clamp(*b.intValue, lo, hi));
    bar->setVisible(b.activity != 0 && b.activity != -3);
    bar->setEnabled(b.activity == 1);
}

int barDrag(Control &b, int x, int)
{
    if (!b.intValue)
        return -1;
    // The start value is remembered so that the code is returned only when the whole drag has
    // changed something; moving away and back gives -1.
    const int handle = b.handle, before = *b.intValue;
    auto apply = [handle](int mx, bool first) {
        Control *c = control(handle);
        if (!c || !c->intValue)
            return false;
        const QRect r = screenRect(*c);
        const int lo = r.left() + kSlider, hi = r.right() - kSlider;
        const int min = int(c->min), max = int(c->max), step = std::max(1, (max - min) / 20);
        int &v = *c->intValue;
        const bool arrow = first && (mx < lo || mx > hi);
        if (arrow)
            v += mx < lo ? -step : step;
        else if (hi > lo)
            v = min + int(double(std::clamp(mx, lo, hi) - lo) / double(hi - lo) * (max - min) + 0.5);
        v = std::clamp(v, min, max);
        syncBar(*c);
        return !arrow;
    };
    if (apply(x, true))
        for (;;) {
            KVTMESSAGE m;
            const int kind = waitEvent(KVT_LEFT_UP | KVT_MOVE, -1, &m);
            if (kind == 0 || kind == KVT_LEFT_UP)
                break;
            apply(M_XPOS, false);
        }
    Control *c = control(handle);
    return c && c->intValue && *c->intValue != before ? c->code : -1;
}

bool wheelArea(Control &a, int steps)
{
    if (!steps)
        return false;
    if (a.kind == Kind::Stringlist) {
        if (auto *w = qobject_cast<QAbstractScrollArea *>(a.widget.data()))
            w->verticalScrollBar()->setValue(w->verticalScrollBar()->value() - 3 * steps);
        return true;
    }
    // Positive steps scroll towards the top: with stepY 10 one step takes 30 off the offset. At
    // either end the event still counts as handled.
    a.scrollY -= steps * 3 * std::max(1, a.stepY);
    afterScroll(a);
    return true;
}

} // namespace ps

// ---- scrollable areas ----------------------------------------------------------------------------

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int activity, int code, int stepX,
                              int stepY, PS_AREA_PAINT paint, void *data, int frame)
{
    const QRect r = ps::normalised(x1, y1, x2, y2);
    Control *c = ps::newControl(Kind::Area, r, activity, code);
    if (!c)
        return 0;
    c->stepX = stepX > 0 ? stepX : 10;
    c->stepY = stepY > 0 ? stepY : 10;
    // The callback and its data pointer are used at each later paint, so what data points to must
    // live as long as the area.
    c->paint = paint;
    c->data = data;
    c->frame = frame != 0;
    return c->handle;
}

// The four numbers of the call are ignored, since the slider's place follows from the area's
// rectangle.
int Add_VSlider_to_Scrollable_Area(int a, int, int, int, int) { return addSlider(a, Kind::VSlider); }
int Add_HSlider_to_Scrollable_Area(int a, int, int, int, int) { return addSlider(a, Kind::HSlider); }
int Set_VSlider_Speed(int s, double speed, double) { return setSpeed(s, speed); }
int Set_HSlider_Speed(int s, double speed, double) { return setSpeed(s, speed); }

int Add_HSlider_to_PS(int x, int y, int width, int activity, int code, int min, int max,
                      int *value)
{
    if (!value)
        return 0;
    // At least 51 pixels wide, which is three slider widths: two arrows and a track of the same
    // size between them.
    Control *c = ps::newControl(Kind::Bar, QRect(x, y, std::max(width, 3 * kSlider), kSlider),
                                activity, code);
    if (!c)
        return 0;
    c->intValue = value;
    // The limits may come in either order; syncBar and barDrag clamp against them and rely on min
    // not being above max.
    c->min = std::min(min, max);
    c->max = std::max(min, max);
    Sheet *s = ps::sheetOf(*c);
    if (s && s->window) {
        auto *bar = new QScrollBar(Qt::Horizontal, s->window);
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setGeometry(ps::localRect(*s, c->rect));
        c->widget = bar;
    }
    ps::syncBar(*c);
    return c->handle;
}

int Resize_Origin_of_Scrollable_Area_PS(int handle, int width, int height)
{
    Control *a = area(handle);
    if (!a)
        return 0;
    // Shrinking the content can pull the offset back: offset 300 with 200 visible pixels and
    // content cut to 350 ends at 150.
    a->contentW = std::max(0, width);
    a->contentH = std::max(0, height);
    afterScroll(*a);
    return 1;
}

int Set_Scrollable_Area_PS(int handle, int scrollX, int scrollY)
{
    Control *a = area(handle);
    if (!a)
        return 0;
    a->scrollX = scrollX;
    a->scrollY = scrollY;
    afterScroll(*a);
    return 1;
}

int Inquire_Scrollable_Area_PS(int handle, int *scrollX, int *scrollY)
{
    Control *a = area(handle);
    if (!a)
        return 0;
    if (scrollX)
        *scrollX = a->scrollX;
    if (scrollY)
        *scrollY = a->scrollY;
    return 1;
}

int Reshape_Scrollable_Area_PS(int handle, int x1, int y1, int x2, int y2, int, int, int, int)
{
    Control *a = area(handle);
    Sheet *s = a ? ps::sheetOf(*a) : nullptr;
    if (!a || !s)
        return 0;
    // The displacement is taken off because the record is kept relative to the sheet: x 120 with a
    // displacement of 100 is stored as 20.
    a->rect = ps::normalised(x1, y1, x2, y2)
                  .translated(-s->disp);
    for (int h : {a->vslider, a->hslider})
        if (Control *sl = slider(h))
            sliderGeometry(*sl);
    afterScroll(*a);
    return 1;
}

int Set_Scrollable_Area_PS_Frameflag(int handle, int flag)
{
    Control *a = area(handle);
    if (!a)
        return 0;
    a->frame = flag != 0;
    return 1;
}

int Paint_Scrollable_Area_PS(int handle)
{
    Control *a = area(handle);
    if (!a)
        return 0;
    ps::paintArea(*a);
    return 1;
}

// ---- drawing helpers -----------------------------------------------------------------------------

namespace {
// Drawing into the current sheet: the caller's drawing state is kept, the drawing is clipped to
// the sheet.
struct SheetDrawing {
    // Member order matters: the guard saves the caller's view before the constructor body narrows
    // it to the sheet. Without a current sheet no view is set, and the callers return at once.
    Sheet *sheet = ps::current();
    ps::PxStateGuard guard;
    SheetDrawing()
    {
        if (sheet) {
            const QRect clip = sheetClip(*sheet);
            pxView(clip.left(), clip.top(), clip.right(), clip.bottom());
        }
    }
};
} // namespace

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flag)
{
    SheetDrawing drawing;
    Sheet *s = drawing.sheet;
    if (!s)
        return;
    QRect r = ps::normalised(x1, y1, x2, y2)
                  .translated(s->disp);
    const int white = WHITE_CI, light = rgb(227, 227, 227), grey = rgb(160, 160, 160),
              dark = rgb(105, 105, 105);
    // The fill must come before the frame, which is drawn on its border pixels.
    if (flag == 1) {
        pxFgc(GetKVTColor(-1));
        pxRect(r.left(), r.top(), r.right(), r.bottom());
    }
    switch (style) {
    case 1: frameLines(r, white, grey); break;
    case 2: frameLines(r, grey, white); break;
    case 3:
        frameLines(r, white, dark);
        frameLines(r.adjusted(1, 1, -1, -1), light, grey);
        break;
    case 4:
        frameLines(r, grey, white);
        frameLines(r.adjusted(1, 1, -1, -1), dark, light);
        break;
    // From 5 on, a sunken outer and a raised inner frame together look like an engraved groove.
    // Zero and negative styles draw no frame.
    default:
        if (style >= 5) {
            frameLines(r, grey, white);
            frameLines(r.adjusted(1, 1, -1, -1), white, grey);
        }
        break;
    }
}

void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int mode)
{
    SheetDrawing drawing;
    Sheet *s = drawing.sheet;
    if (!s || !text)
        return;
    Set_RFont(font);
    x += s->disp.x();
    y += s->disp.y();
    // Mode 3 prints a white copy one pixel down and right, then the grey text over it; in the
    // other order the white would cover the grey.
    if (mode == 3) {
        pxFgc(WHITE_CI);
        pxText(x + 1, y + 1, text, -1);
        pxFgc(rgb(160, 160, 160));
    } else if (mode == 1) {
        pxFgc(GetKVTColor(-11));
    } else {
        pxFgc(GetKVTColor(-2));
    }
    pxText(x, y, text, -1);
}

void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2)
{
    SheetDrawing drawing;
    Sheet *s = drawing.sheet;
    if (!s)
        return;
    const QPoint d = s->disp;
    const int grey = rgb(160, 160, 160);
    pxFgc(kind == 2 ? WHITE_CI : grey);
    pxLine(x1 + d.x(), y1 + d.y(), x2 + d.x(), y2 + d.y());
    if (kind >= 3) {
        // From kind 3 on a white line runs beside the grey one, below a mostly horizontal line and
        // to the right of a steeper one. A line at y 20 gets its white partner at y 21.
        const bool horizontal = std::abs(x2 - x1) >= std::abs(y2 - y1);
        const int ox = horizontal ? 0 : 1, oy = horizontal ? 1 : 0;
        pxFgc(WHITE_CI);
        pxLine(x1 + d.x() + ox, y1 + d.y() + oy, x2 + d.x() + ox, y2 + d.y() + oy);
    }
}
