// Input of the pixel layer: one queue of mouse, key and window events in arrival order, fed by the
// screen windows from their Qt events or by a test script; a key buffer that hitkey and getkey
// read; the mouse state globals; waits as nested Qt event loops that end when an event arrives.
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxprivate.h"
#include "platform/orvowin/px/pxwindow.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

int M_XPOS = 0;
int M_YPOS = 0;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;

namespace {

struct Event {
    int kind;
    int x, y;
    int key;
    int wheel;
};

constexpr int kMouseKinds = KVT_LEFT_UP | KVT_LEFT_DOWN | KVT_RIGHT_DOWN | KVT_RIGHT_UP |
                            KVT_MOVE | KVT_WHEEL;

std::deque<Event> g_queue;
std::deque<int> g_keys;
uint64_t g_arrivals = 0;
int g_keyMask = 0;
int g_wheelOn = 1;
int g_cursor = 0;
bool g_hidden = false;
std::vector<QPoint> g_savedPositions;
QRect g_restriction; // null: none
std::vector<QRect> g_restrictionStack;
std::function<void()> g_idle;
QEventLoop *g_wait = nullptr;

bool onGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QPoint restricted(int x, int y)
{
    if (g_restriction.isNull())
        return QPoint(x, y);
    return QPoint(std::clamp(x, g_restriction.left(), g_restriction.right()),
                  std::clamp(y, g_restriction.top(), g_restriction.bottom()));
}

// Takes the event into the mouse state.
void apply(const Event &e)
{
    if (e.kind & kMouseKinds) {
        const QPoint p = restricted(e.x, e.y);
        M_XPOS = p.x();
        M_YPOS = p.y();
    }
    switch (e.kind) {
    case KVT_LEFT_DOWN: M_LEFT = 1; break;
    case KVT_LEFT_UP: M_LEFT = 0; break;
    case KVT_RIGHT_DOWN: M_RIGHT = 1; break;
    case KVT_RIGHT_UP: M_RIGHT = 0; break;
    case KVT_WHEEL: M_SCROLL += e.wheel; break;
    default: break;
    }
}

void fill(KVTMESSAGE *m, int kind, int key)
{
    if (!m)
        return;
    m->type = kind;
    m->x = M_XPOS;
    m->y = M_YPOS;
    m->key = key;
    m->left = M_LEFT;
    m->right = M_RIGHT;
    m->scroll = M_SCROLL;
}

// Lets Qt deliver what is pending (window events become queue events), without waiting.
void pump()
{
    if (onGuiThread())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool sourcesExist()
{
    if (g_idle)
        return true;
    return px::windowAt(QPoint(-1, -1)) != nullptr; // any visible screen window
}

// Waits until a new event arrives or ms milliseconds pass (ms < 0: no limit). false when nothing
// can arrive (no Qt application on this thread, no window and no script).
bool waitMore(int ms)
{
    if (!onGuiThread())
        return false;
    const uint64_t seen = g_arrivals;
    if (g_idle) {
        g_idle();
        if (g_arrivals != seen)
            return true;
    }
    if (ms < 0 && !sourcesExist())
        return false;
    QEventLoop loop;
    QEventLoop *outer = g_wait;
    g_wait = &loop;
    QTimer timer;
    if (ms >= 0) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(ms);
    }
    if (g_arrivals == seen)
        loop.exec();
    g_wait = outer;
    return true;
}

} // namespace

namespace px {

void postEvent(int kind, int x, int y, int key, int wheel)
{
    if (kind == KVT_WHEEL && (!g_wheelOn || wheel == 0))
        return;
    if (kind == KVT_KEY) {
        if (key < 0)
            return;
        g_keys.push_back(key);
    }
    if (kind == KVT_MOVE && !g_queue.empty() && g_queue.back().kind == KVT_MOVE)
        g_queue.back() = Event{kind, x, y, key, wheel}; // moves in a row: the last one counts
    else
        g_queue.push_back(Event{kind, x, y, key, wheel});
    ++g_arrivals;
    if (g_wait)
        g_wait->quit();
}

void postQtKey(int qtKey, int qtModifiers, const QString &text)
{
    const int code = KVTKeyCode(qtKey, qtModifiers, text);
    if (code >= 0)
        postEvent(KVT_KEY, M_XPOS, M_YPOS, code, 0);
}

int cursorShape() { return g_hidden ? -1 : g_cursor; }

} // namespace px

// ---- events --------------------------------------------------------------------------------------

void InitKVTMessage(KVTMESSAGE *message)
{
    if (!message)
        return;
    *message = KVTMESSAGE();
    message->key = -1;
    message->timeout = 100;
    fill(message, 0, -1);
}

int GetKVTMessage(int mask, KVTMESSAGE *message)
{
    const int timeout =
        (mask & KVT_TIMEOUT) ? (message && message->timeout > 0 ? message->timeout : 100) : -1;
    QElapsedTimer clock;
    clock.start();
    pump();
    for (;;) {
        while (!g_queue.empty()) {
            const Event e = g_queue.front();
            g_queue.pop_front();
            apply(e);
            if (e.kind == KVT_KEY && g_keys.empty())
                continue; // the key was taken already
            if (e.kind & mask) {
                fill(message, e.kind, e.kind == KVT_KEY ? g_keys.front() : -1);
                return e.kind;
            }
        }
        if (((mask & KVT_LEFT_UP) && !M_LEFT) || ((mask & KVT_RIGHT_UP) && !M_RIGHT)) {
            fill(message, 0, -1);
            return 0;
        }
        int remaining = -1;
        if (timeout >= 0) {
            remaining = int(timeout - clock.elapsed());
            if (remaining <= 0) {
                fill(message, KVT_TIMEOUT, -1);
                return KVT_TIMEOUT;
            }
        }
        if (!waitMore(remaining)) {
            fill(message, 0, -1);
            return 0;
        }
    }
}

int hitkey(void)
{
    pump();
    return g_keys.empty() ? -1 : g_keys.front();
}

int getkey(void)
{
    pump();
    while (g_keys.empty())
        if (!waitMore(-1))
            return -1;
    const int k = g_keys.front();
    g_keys.pop_front();
    return k;
}

int getkeymask(void) { return g_keyMask ? 1 : 0; }
void KVTSetKeyMask(int mask) { g_keyMask = mask; }

int Get_Mouse_Event(void)
{
    pump();
    for (;;) {
        while (!g_queue.empty()) {
            const Event e = g_queue.front();
            g_queue.pop_front();
            apply(e);
            if (e.kind & kMouseKinds)
                return e.kind;
        }
        if (!M_LEFT && !M_RIGHT)
            return 0;
        if (!waitMore(-1))
            return 0;
    }
}

void Set_MouseWheel_Activity(int on) { g_wheelOn = on ? 1 : 0; }

// ---- cursor and position -------------------------------------------------------------------------

void setMouseCursor(int shape)
{
    g_cursor = (shape >= 0 && shape <= 18) ? shape : 0;
    px::applyCursorToWindows();
}

int currentMouseCursor(void) { return g_cursor; }

void msVisi(int visible)
{
    g_hidden = visible < 0;
    px::applyCursorToWindows();
}

void msStCu(int x, int y)
{
    const QPoint p = restricted(x, y);
    M_XPOS = p.x();
    M_YPOS = p.y();
    if (PxScreenWindow *w = px::windowAt(p))
        QCursor::setPos(w->mapToGlobal(w->toLocal(p)));
}

int msStat(int *x, int *y)
{
    pump();
    if (x)
        *x = M_XPOS;
    if (y)
        *y = M_YPOS;
    return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void Save_Mouse_Position(void) { g_savedPositions.push_back(QPoint(M_XPOS, M_YPOS)); }

void Restore_Mouse_Position(void)
{
    if (g_savedPositions.empty())
        return;
    const QPoint p = g_savedPositions.back();
    g_savedPositions.pop_back();
    msStCu(p.x(), p.y());
}

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2)
{
    g_restrictionStack.clear();
    g_restriction = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                          QPoint(std::max(x1, x2), std::max(y1, y2)));
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2)
{
    g_restrictionStack.push_back(g_restriction);
    g_restriction = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                          QPoint(std::max(x1, x2), std::max(y1, y2)));
}

void Push_Mouse_Move_Restriction(void)
{
    if (g_restrictionStack.empty())
        return;
    g_restriction = g_restrictionStack.back();
    g_restrictionStack.pop_back();
}

// ---- scripting -----------------------------------------------------------------------------------

void KVTPostKey(int code) { px::postEvent(KVT_KEY, M_XPOS, M_YPOS, code, 0); }

void KVTPostMouse(int kind, int x, int y)
{
    if (kind & kMouseKinds)
        px::postEvent(kind & kMouseKinds & ~KVT_WHEEL, x, y, -1, 0);
}

void KVTPostWheel(int steps, int x, int y) { px::postEvent(KVT_WHEEL, x, y, -1, steps); }

void KVTPostWindowEvent(void) { px::postEvent(KVT_WINDOW, M_XPOS, M_YPOS, -1, 0); }

void KVTSetIdleScript(std::function<void()> script) { g_idle = std::move(script); }

int KVTInputPending(void)
{
    pump();
    return int(g_queue.size());
}

int KVTIdleScriptSet(void) { return g_idle ? 1 : 0; }

void KVTClearInput(void)
{
    g_queue.clear();
    g_keys.clear();
    g_savedPositions.clear();
    g_restriction = QRect();
    g_restrictionStack.clear();
    g_keyMask = 0;
    M_XPOS = M_YPOS = M_LEFT = M_RIGHT = M_SCROLL = 0;
}

int KVTKeyCode(int qtKey, int qtModifiers, const QString &text)
{
    const bool ctrl = qtModifiers & Qt::ControlModifier;
    const bool shift = qtModifiers & Qt::ShiftModifier;
    switch (qtKey) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return shift ? 271 : 9;
    case Qt::Key_Backtab: return 271;
    case Qt::Key_F11: return 389;
    case Qt::Key_F12: return 390;
    case Qt::Key_Home: return ctrl ? 375 : 327;
    case Qt::Key_Up: return 328;
    case Qt::Key_PageUp: return ctrl ? 388 : 329;
    case Qt::Key_Left: return ctrl ? 371 : 331;
    case Qt::Key_Right: return ctrl ? 372 : 333;
    case Qt::Key_End: return ctrl ? 373 : 335;
    case Qt::Key_Down: return 336;
    case Qt::Key_PageDown: return ctrl ? 374 : 337;
    case Qt::Key_Insert: return 338;
    case Qt::Key_Delete: return 339;
    default: break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F10)
        return 315 + (qtKey - Qt::Key_F1);
    if (ctrl && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 1 + (qtKey - Qt::Key_A);
    if (text.isEmpty())
        return -1;
    const QChar c = text.at(0);
    if (c.unicode() < 32)
        return -1;
    if (c.unicode() < 127)
        return c.unicode();
    return pxGlyphCode(c);
}
