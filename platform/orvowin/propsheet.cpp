// The sheet stack of the property-sheet layer: defining, showing, moving and removing sheets,
// the waits with their periodic functions, and Edit_Prop_Sheet, which turns the events of the
// input queue into the codes of the current sheet's elements.
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/psprivate.h"
#include "platform/orvowin/psreplay.h"

#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/px/pxgraf.h"

#include <QApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QThread>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

using ps::Control;
using ps::Kind;
using ps::Sheet;

std::vector<std::unique_ptr<Sheet>> g_stack;
std::map<int, Control> g_controls;
int g_nextSheet = 1;
bool g_noFrameNext = false;
bool g_sizeNext = false; // KVTSetMinMaxSize for the next sheet
QSize g_minSize, g_maxSize;
QRect g_screenBase;
void (*g_sometimes)(void) = nullptr;
void (*g_always)(void) = nullptr;
bool g_alwaysOn = false;
QElapsedTimer g_periodicClock;
bool g_inPeriodic = false;
bool g_haveKeptClick = false;
QPoint g_keptClick;
// The code Edit_Prop_Sheet returned last came from the kept click (Take_Replayed_Click_PS).
bool g_replayedClick = false;

// Brings the window to the front (the test platforms cannot and say so).
void bringToFront(QWidget *w)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    w->raise();
    w->activateWindow();
}

// The sheet window is a frameless dialog transient for the window of the sheet below it (for the
// first sheet: the window it is opened from). A window manager keeps a dialog above the window it
// is transient for, also when the user clicks that window; as plain windows, a click on the
// sheet below (which only waits) raised it over the current sheet, and its controls then stood in
// the current sheet's place while the current sheet's own were hidden.
void keepAboveWindowBelow(PxScreenWindow *w)
{
    w->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    QWidget *below = nullptr;
    for (auto it = g_stack.rbegin(); it != g_stack.rend() && !below; ++it)
        below = (*it)->window.data();
    if (!below)
        below = QApplication::activeWindow();
    if (!below || below == w)
        return;
    w->winId();
    QWindow *own = w->windowHandle();
    QWindow *parent = below->window()->windowHandle();
    if (own && parent)
        own->setTransientParent(parent);
}

// True while a sheet with a window is on the stack (its window not closed by Exit_Prop_Sheets).
bool windowedSheetWaits()
{
    return std::any_of(g_stack.begin(), g_stack.end(), [](const auto &s) { return s->window; });
}

// The window of the uppermost sheet whose window shows, or null: a sheet left on the stack with
// its window hidden or closed holds nothing up.
QWidget *shownSheetWindow()
{
    for (auto it = g_stack.rbegin(); it != g_stack.rend(); ++it)
        if ((*it)->window && (*it)->window->isVisible())
            return (*it)->window.data();
    return nullptr;
}

// While sheets wait, the windows that were open when the first of them opened (the main window,
// a dialog the sheet was opened from) take no input from the user: their commands would run
// inside the wait and change or free the records the sheets show or hold copies of (the actions
// editor started from the main window while the checks manager waited freed the checks tree the
// manager draws). A close request of such a window raises the waiting sheet. The sheets take their input through the input queue as before, a click on a
// sheet below still reaches the current sheet (a popup closes on it), and the windows opened
// from the sheets (message boxes, dialogs) and the help window take input as usual. The sheet
// windows are no modal windows: a window manager raises a modal window over the windows
// transient for it, and the sheet below then covered the current one.
class InputBlocker : public QObject
{
public:
    using QObject::QObject;
    std::vector<QPointer<QWidget>> blocked;

    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (!event->spontaneous() || !obj->isWidgetType())
            return false;
        QWidget *sheet = shownSheetWindow();
        if (!sheet)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::Close:
        case QEvent::ShortcutOverride: // accepted below: no shortcut of the window runs
            break;
        default: return false;
        }
        const QWidget *top = static_cast<QWidget *>(obj)->window();
        if (std::find(blocked.begin(), blocked.end(), top) == blocked.end())
            return false;
        if (event->type() == QEvent::Close) {
            // The window stays while the sheet waits; the sheet comes to the front, so that the
            // user sees what to answer first.
            event->ignore();
            sheet->activateWindow();
            bringToFront(sheet);
        } else
            event->accept();
        return true;
    }
};

InputBlocker *inputBlocker()
{
    static InputBlocker *b = new InputBlocker(qApp);
    return b;
}

// With the first sheet window: the windows shown now take no input until the last one goes.
void blockOtherWindows()
{
    if (windowedSheetWaits())
        return;
    InputBlocker *b = inputBlocker();
    b->blocked.clear();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<PxScreenWindow *>(w) && w != kvt::helpWindow() &&
            w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            b->blocked.emplace_back(w);
    qApp->installEventFilter(b);
}

void unblockOtherWindows()
{
    if (windowedSheetWaits() || !qApp)
        return;
    InputBlocker *b = inputBlocker();
    qApp->removeEventFilter(b);
    b->blocked.clear();
}

bool onGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool haveWidgets() { return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr; }

QRect screenBounds()
{
    pxScreenImage();
    return QRect(0, 0, NPIXEL_X, NPIXEL_Y);
}

QRect currentRect(const Sheet &s) { return s.rect.translated(s.disp); }

using ps::PxStateGuard;
using ps::updateWindows;

QRect closeBox(const Sheet &s)
{
    const QRect r = currentRect(s);
    return QRect(QPoint(r.right() - 26, r.top() + 7), QPoint(r.right() - 8, r.top() + 25));
}

// The sheet's own drawing: raised border, title band with title and close box.
void drawSheetFrame(Sheet &s)
{
    if (!s.border && !s.band)
        return;
    PxStateGuard guard;
    const QRect r = currentRect(s);
    if (s.border)
        Draw_Prop_Sheet_Box(r.left(), r.top(), r.right(), r.bottom());
    if (!s.band)
        return;
    const int b = s.border ? 2 : 0;
    pxFgc(Nearest_RGB_Color(0, 84, 153));
    pxRect(r.left() + b, r.top() + b, r.right() - b, r.top() + ps::kTitleBand - 1);
    pxFgc(WHITE_CI);
    Set_RFont(0x1004);
    if (!s.title.isEmpty())
        pxBTxt(r.left() + 10, r.top(), r.right() - 34, r.top() + ps::kTitleBand - 1,
               s.title.constData(), -1, 200 + 1 + 8);
    // close box: a cross in a square at the right
    const QRect c = closeBox(s);
    pxFgc(Nearest_RGB_Color(196, 43, 28));
    pxRect(c.left(), c.top(), c.right(), c.bottom());
    pxFgc(WHITE_CI);
    pxTkLn(c.left() + 5, c.top() + 5, c.right() - 5, c.bottom() - 5, 2);
    pxTkLn(c.left() + 5, c.bottom() - 5, c.right() - 5, c.top() + 5, 2);
}

void writeDisplacement(Sheet &s)
{
    if (s.dispX)
        *s.dispX = s.disp.x();
    if (s.dispY)
        *s.dispY = s.disp.y();
}

// Moves the sheet by delta (kept on the screen): its pixels go along, the screen under the old
// place comes back.
void moveSheet(Sheet &s, QPoint delta)
{
    const QRect old = currentRect(s);
    const QRect bounds = screenBounds();
    QRect nu = old.translated(delta);
    if (nu.right() > bounds.right())
        nu.moveRight(bounds.right());
    if (nu.bottom() > bounds.bottom())
        nu.moveBottom(bounds.bottom());
    if (nu.left() < 0)
        nu.moveLeft(0);
    if (nu.top() < 0)
        nu.moveTop(0);
    if (nu == old)
        return;
    QImage &img = pxScreenImage();
    const QImage pixels = img.copy(old);
    {
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        if (!s.under.isNull())
            p.drawImage(old.topLeft(), s.under);
        s.under = img.copy(nu);
        p.drawImage(nu.topLeft(), pixels);
    }
    s.disp += nu.topLeft() - old.topLeft();
    writeDisplacement(s);
    if (s.window)
        s.window->setScreenRect(nu);
    updateWindows();
}

void removeControls(Sheet &s)
{
    for (int h : s.controls) {
        auto it = g_controls.find(h);
        if (it == g_controls.end())
            continue;
        ps::destroyControl(it->second);
        g_controls.erase(it);
    }
    s.controls.clear();
}

// The control on top at the screen point that takes a click, or null. Escape areas lie under the
// controls that are widgets (buttons, fields, lists): a popup's escape area over the whole sheet
// leaves its buttons clickable.
Control *controlAt(Sheet &s, QPoint p, bool moveOnly)
{
    Control *escape = nullptr;
    for (auto it = s.controls.rbegin(); it != s.controls.rend(); ++it) {
        Control *c = ps::control(*it);
        if (!c || c->activity != 1)
            continue;
        if (moveOnly && !(c->kind == Kind::Escape && c->moveEvent))
            continue;
        if (c->kind == Kind::Register || (c->kind == Kind::Area && c->code == 0 && !moveOnly))
            continue;
        if (c->kind == Kind::Member && c->rect.width() <= 1)
            continue;
        if (c->kind == Kind::ConnectedText) {
            Control *b = ps::control(c->owner);
            if (!b || b->activity != 1)
                continue;
        }
        if (!ps::screenRect(*c).contains(p))
            continue;
        if (c->kind == Kind::Escape && !moveOnly) {
            if (!escape)
                escape = c;
            continue;
        }
        if (!escape || c->widget)
            return c;
    }
    return escape;
}

// The scrollable area or string list that the wheel scrolls at the point.
Control *areaAt(Sheet &s, QPoint p)
{
    for (auto it = s.controls.rbegin(); it != s.controls.rend(); ++it) {
        Control *c = ps::control(*it);
        if (c && (c->kind == Kind::Area || c->kind == Kind::Stringlist) && c->activity == 1 &&
            ps::screenRect(*c).contains(p))
            return c;
    }
    return nullptr;
}

int breakCodeOf(const Sheet &s)
{
    if (s.breakCode)
        return *s.breakCode;
    if (s.escCode)
        return *s.escCode;
    return 0;
}

// Shows the control's comment as a tool tip when the user rests the mouse on a sheet window
// (the child widgets take no mouse events themselves).
class ToolTipFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *w = qobject_cast<PxScreenWindow *>(obj);
        Sheet *s = ps::current();
        if (!w || !s || s->window != w)
            return false;
        auto *help = static_cast<QHelpEvent *>(event);
        const QPoint p = w->toScreen(help->pos());
        for (auto it = s->controls.rbegin(); it != s->controls.rend(); ++it) {
            Control *c = ps::control(*it);
            if (c && c->widget && c->widget->isVisible() && !c->widget->toolTip().isEmpty() &&
                ps::screenRect(*c).contains(p)) {
                QToolTip::showText(help->globalPos(), c->widget->toolTip(), w);
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
};

ToolTipFilter *toolTipFilter()
{
    static ToolTipFilter *f = new ToolTipFilter(qApp);
    return f;
}

} // namespace

// ---- internal links ------------------------------------------------------------------------------

namespace ps {

void updateWindows()
{
    for (auto &s : g_stack)
        if (s->window)
            s->window->update();
}

Sheet *current() { return g_stack.empty() ? nullptr : g_stack.back().get(); }

Sheet *sheetOf(const Control &c)
{
    for (auto &s : g_stack)
        if (s->id == c.sheet)
            return s.get();
    return nullptr;
}

Control *control(int handle)
{
    if (handle <= 0)
        return nullptr;
    auto it = g_controls.find(handle);
    return it == g_controls.end() ? nullptr : &it->second;
}

Control *newControl(Kind kind, const QRect &rect, int activity, int code)
{
    static int next = 1;
    Sheet *s = current();
    if (!s)
        return nullptr;
    const int h = next++;
    Control &c = g_controls[h];
    c.handle = h;
    c.sheet = s->id;
    c.kind = kind;
    c.rect = rect;
    c.activity = activity;
    c.code = code;
    s->controls.push_back(h);
    return &c;
}

QRect screenRect(const Control &c)
{
    const Sheet *s = sheetOf(c);
    return s ? c.rect.translated(s->disp) : c.rect;
}

QRect localRect(const Sheet &s, const QRect &r) { return r.translated(-s.rect.topLeft()); }

QRect normalised(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

bool nothingCanArrive()
{
    return kvt::noUserCanAnswer() && KVTInputPending() == 0 && !KVTIdleScriptSet();
}

void runPeriodic(bool force)
{
    if (g_inPeriodic)
        return;
    if (!g_periodicClock.isValid())
        g_periodicClock.start();
    if (!force && g_periodicClock.elapsed() < 50)
        return;
    g_periodicClock.restart();
    g_inPeriodic = true;
    if (g_sometimes)
        g_sometimes();
    if (g_always && g_alwaysOn)
        g_always();
    // string lists follow what the callers filled meanwhile
    if (Sheet *s = current())
        for (int h : s->controls)
            if (Control *c = control(h); c && c->kind == Kind::Stringlist)
                syncControl(*c);
    g_inPeriodic = false;
}

int waitEvent(int mask, int ms, KVTMESSAGE *message)
{
    KVTMESSAGE local;
    KVTMESSAGE *m = message ? message : &local;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        runPeriodic(false);
        if (KVTInputPending() == 0 && nothingCanArrive())
            return 0;
        InitKVTMessage(m);
        int slice = 50;
        if (ms >= 0)
            slice = std::max(1, std::min<int>(50, int(ms - clock.elapsed())));
        m->timeout = slice;
        const int kind = GetKVTMessage(mask | KVT_TIMEOUT, m);
        if (kind == KVT_MOVE)
            runPeriodic(true);
        if (kind != KVT_TIMEOUT && kind != 0)
            return kind;
        if (kind == 0 && (nothingCanArrive() || !onGuiThread()))
            return 0; // nothing can come (without an application on this thread never)
        if (ms >= 0 && clock.elapsed() >= ms)
            return KVT_TIMEOUT;
    }
}

bool keyLeftWaiting() { return KVTInputPending() == 0 && hitkey() >= 0; }

int waitRelease()
{
    if (!M_LEFT)
        return KVT_LEFT_UP; // released already (or a key stood for the click)
    return waitEvent(KVT_LEFT_UP, -1, nullptr);
}

void keepClick(int x, int y)
{
    g_haveKeptClick = true;
    g_keptClick = QPoint(x, y);
}

void dropKeptClick() { g_haveKeptClick = false; }

} // namespace ps

// ---- sheets --------------------------------------------------------------------------------------

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int, const char *title, int reserve,
                      int mode)
{
    QRect rect = ps::normalised(x1, y1, x2, y2);
    if (g_sizeNext) {
        g_sizeNext = false;
        rect.setSize(rect.size().expandedTo(g_minSize).boundedTo(g_maxSize));
    }
    if (rect.isEmpty())
        return 0;
    auto s = std::make_unique<Sheet>();
    s->id = g_nextSheet++;
    s->rect = rect;
    const bool noFrame = g_noFrameNext;
    g_noFrameNext = false;
    s->band = frame != 0 && !noFrame;
    s->border = !noFrame;
    s->windowless = mode == -2 || !haveWidgets();
    s->title = title ? QByteArray(title) : QByteArray();
    s->controls.reserve(size_t(std::clamp(reserve, 0, 1000)));
    if (!s->windowless) {
        blockOtherWindows();
        s->under = pxScreenImage().copy(rect);
        auto *w = new PxScreenWindow(rect, pxGlyphText(s->title.constData(), -1));
        keepAboveWindowBelow(w);
        w->installEventFilter(toolTipFilter());
        Sheet *raw = s.get();
        w->setCloseHandler([raw] {
            raw->closeRequested = true;
            return false;
        });
        s->window = w;
        drawSheetFrame(*s);
    }
    g_stack.push_back(std::move(s));
    return int(g_stack.size());
}

int Activate_Prop_Sheet(void)
{
    Sheet *s = ps::current();
    if (!s)
        return 0;
    s->active = true;
    for (int h : s->controls)
        if (Control *c = ps::control(h))
            ps::syncControl(*c);
    for (int h : s->controls)
        if (Control *c = ps::control(h); c && c->kind == Kind::Area && c->activity == 1)
            ps::paintArea(*c);
    if (s->window) {
        s->window->show();
        bringToFront(s->window);
        QElapsedTimer t;
        t.start();
        while (s->window && s->window->windowHandle() && !s->window->windowHandle()->isExposed() &&
               t.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        if (s->window)
            s->window->update();
    }
    return 1;
}

int Undefine_Prop_Sheet(void)
{
    if (g_stack.empty())
        return 0;
    std::unique_ptr<Sheet> s = std::move(g_stack.back());
    g_stack.pop_back();
    g_haveKeptClick = false;
    g_replayedClick = false;
    removeControls(*s);
    if (s->window) {
        QImage &img = pxScreenImage();
        if (!s->under.isNull()) {
            QPainter p(&img);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(currentRect(*s).topLeft(), s->under);
        }
        s->window->closeQuietly();
    }
    unblockOtherWindows();
    updateWindows();
    if (Sheet *below = ps::current(); below && below->window && below->active)
        bringToFront(below->window);
    return 1;
}

int Count_Prop_Sheets(void) { return int(g_stack.size()); }

void Keep_Sheet_Click(int x, int y)
{
    if (!g_stack.empty())
        ps::keepClick(x, y);
}

ScopedPropSheet::ScopedPropSheet(int x1, int y1, int x2, int y2, int frame, int flag,
                                 const char *title, int reserve, int mode)
    : number(Define_Prop_Sheet(x1, y1, x2, y2, frame, flag, title, reserve, mode))
{
}

ScopedPropSheet::~ScopedPropSheet() { undefine(); }

void ScopedPropSheet::undefine()
{
    // The sheet and every sheet left above it; none when the caller removed it already.
    while (number > 0 && Count_Prop_Sheets() >= number)
        Undefine_Prop_Sheet();
    number = 0;
}

PxScreenWindow *Prop_Sheet_Window(void)
{
    Sheet *s = ps::current();
    return s ? s->window.data() : nullptr;
}

// ---- codes ---------------------------------------------------------------------------------------

namespace {
void setCode(std::optional<int> Sheet::*field, int code)
{
    if (Sheet *s = ps::current())
        s->*field = code;
}
} // namespace

void Set_Windows_Break_Button(int code) { setCode(&Sheet::breakCode, code); }
void Set_Windows_OK_Button(int code) { setCode(&Sheet::okCode, code); }
void Set_KeyboardBreakEvent_to_PS(int code) { setCode(&Sheet::escCode, code); }
void Set_ShortKeyOK_Returnvalue(int code) { setCode(&Sheet::okCode, code); }
void Set_MoveButton_ReturnCode(int code) { setCode(&Sheet::moveCode, code); }
void Set_KeyboardEvent_to_PS(int code) { setCode(&Sheet::keyCode, code); }

int LAST_SHEET_KEY = 0;
void Set_ClickOutsideEvent_to_PS(int code) { setCode(&Sheet::outsideCode, code); }

void Set_CallSometimesFunc_to_PS(void (*callback)(void)) { g_sometimes = callback; }
void Define_Call_Allways_Function(void (*callback)(void)) { g_always = callback; }
void Activate_Call_Allways_Function(int on) { g_alwaysOn = on != 0; }

// ---- frames --------------------------------------------------------------------------------------

int Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2)
{
    if (!x1 || !y1 || !x2 || !y2)
        return 0;
    const QRect base = g_screenBase.isNull() ? screenBounds() : g_screenBase;
    QRect r = ps::normalised(*x1, *y1, *x2, *y2);
    const QRect before = r;
    if (r.right() > base.right())
        r.moveRight(base.right());
    if (r.bottom() > base.bottom())
        r.moveBottom(base.bottom());
    if (r.left() < base.left())
        r.moveLeft(base.left());
    if (r.top() < base.top())
        r.moveTop(base.top());
    *x1 = r.left();
    *y1 = r.top();
    *x2 = r.right();
    *y2 = r.bottom();
    return r != before ? 1 : 0;
}

void Prop_Sheet_Displacement(int *dx, int *dy)
{
    Sheet *s = ps::current();
    if (!s) {
        if (dx)
            *dx = 0;
        if (dy)
            *dy = 0;
        return;
    }
    s->dispX = dx;
    s->dispY = dy;
    writeDisplacement(*s);
}

void Inquire_Prop_Sheet_Displacement(int *dx, int *dy)
{
    Sheet *s = ps::current();
    if (dx)
        *dx = s ? s->disp.x() : 0;
    if (dy)
        *dy = s ? s->disp.y() : 0;
}

void Set_NoFrameFlag_to_Next_PropSheet(void) { g_noFrameNext = true; }

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2)
{
    g_screenBase = ps::normalised(x1, y1, x2, y2).intersected(screenBounds());
}

void KVTSetMinMaxSize(int minWidth, int minHeight, int maxWidth, int maxHeight)
{
    g_minSize = QSize(std::max(1, minWidth), std::max(1, minHeight));
    g_maxSize = QSize(std::max(g_minSize.width(), maxWidth), std::max(g_minSize.height(), maxHeight));
    g_sizeNext = true;
}

// ---- the wait ------------------------------------------------------------------------------------

namespace {

// A left click at p on the current sheet: the code to return, or -1 to go on waiting.
int handleClick(Sheet &s, QPoint p)
{
    const QRect r = currentRect(s);
    if (!r.contains(p)) {
        if (s.outsideCode)
            return *s.outsideCode;
        return -1;
    }
    if (s.band && p.y() < r.top() + ps::kTitleBand) {
        if (closeBox(s).contains(p)) {
            ps::waitRelease();
            return s.breakCode ? *s.breakCode : -1;
        }
        // drag the band: the sheet follows the mouse until the button is released
        QPoint last = p;
        bool moved = false;
        for (;;) {
            KVTMESSAGE m;
            const int kind = ps::waitEvent(KVT_LEFT_UP | KVT_MOVE, -1, &m);
            if (kind == 0)
                break;
            const QPoint now(M_XPOS, M_YPOS);
            if (now != last) {
                moveSheet(s, now - last);
                last = now;
                moved = true;
            }
            if (kind == KVT_LEFT_UP)
                break;
        }
        return moved && s.moveCode ? *s.moveCode : -1;
    }
    if (Control *c = controlAt(s, p, false))
        return ps::clickControl(*c, p.x(), p.y());
    return -1;
}

} // namespace

bool Take_Replayed_Click_PS(int *x, int *y)
{
    if (!g_replayedClick)
        return false;
    g_replayedClick = false;
    if (x)
        *x = g_keptClick.x();
    if (y)
        *y = g_keptClick.y();
    return true;
}

int Edit_Prop_Sheet(void)
{
    g_replayedClick = false;
    Sheet *s = ps::current();
    if (!s)
        return 0;
    const int id = s->id;
    for (int h : s->controls)
        if (Control *c = ps::control(h); c && c->kind == Kind::Stringlist)
            ps::syncControl(*c);
    for (;;) {
        s = ps::current();
        if (!s || s->id != id)
            return 0; // the sheet went away while a callback ran
        if (s->closeRequested) {
            s->closeRequested = false;
            if (s->breakCode)
                return *s->breakCode;
        }
        if (M_SCROLL != 0) {
            // wheel steps that a caller's own wait took from the queue scroll the area below
            if (Control *a = areaAt(*s, QPoint(M_XPOS, M_YPOS)))
                ps::wheelArea(*a, M_SCROLL);
            M_SCROLL = 0;
        }
        if (g_haveKeptClick) {
            g_haveKeptClick = false;
            const int code = handleClick(*s, g_keptClick);
            if (code != -1) {
                g_replayedClick = true;
                return code;
            }
            continue;
        }
        KVTMESSAGE m;
        // a key left waiting in the key buffer (a caller's wait passed over its event) first
        const int kind = ps::keyLeftWaiting() ? KVT_KEY
                                       : ps::waitEvent(KVT_LEFT_DOWN | KVT_RIGHT_DOWN | KVT_MOVE |
                                                           KVT_WHEEL | KVT_KEY | KVT_WINDOW,
                                                       -1, &m);
        s = ps::current();
        if (!s || s->id != id)
            return 0;
        const QPoint p(M_XPOS, M_YPOS);
        switch (kind) {
        case 0:
            std::fprintf(stderr, "Eigenschaftsblatt \"%s\": keine Eingabe möglich, Abbruch\n",
                         pxGlyphText(s->title.constData(), -1).toUtf8().constData());
            return breakCodeOf(*s);
        case KVT_LEFT_DOWN: {
            const int code = handleClick(*s, p);
            if (code != -1)
                return code;
            break;
        }
        case KVT_MOVE:
            if (Control *c = controlAt(*s, p, true))
                return c->code;
            break;
        case KVT_WHEEL: break; // taken at the top of the loop
        case KVT_RIGHT_DOWN:
            // a right click reports only escape areas (and areas with a code of their own)
            if (Control *c = controlAt(*s, p, false);
                c && (c->kind == Kind::Escape || c->kind == Kind::Area))
                return c->code;
            break;
        case KVT_KEY: {
            const int key = getkey();
            if (const int code = ps::typeIntoField(*s, key); code != -2) {
                if (code != -1)
                    return code;
                break;
            }
            if (key == 27) {
                if (s->escCode)
                    return *s->escCode;
                if (s->breakCode)
                    return *s->breakCode;
            } else if (key == 13) {
                if (s->okCode)
                    return *s->okCode;
                const int code = ps::pressFocused(*s);
                if (code != -1)
                    return code;
            } else if (key == 315 && ps::pressHelp(*s)) {
                // F1 opened the sheet's help topic; the sheet waits on
            } else if (key == 9 || key == 271) {
                ps::focusNext(*s, key == 271);
            } else if (key == ' ') {
                const int code = ps::pressFocused(*s);
                if (code != -1)
                    return code;
            } else if (s->keyCode) {
                LAST_SHEET_KEY = key;
                return *s->keyCode;
            }
            break;
        }
        default:
            break;
        }
    }
}
