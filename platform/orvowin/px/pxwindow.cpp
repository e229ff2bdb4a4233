// Screen windows: top-level Qt windows that each show one rectangle of the screen image and pass
// their mouse, wheel, key and close events to the input queue; the graphics window of the
// analysis program; the set-up and end of the property-sheet layer.
#include "platform/orvowin/px/pxwindow.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxprivate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

std::vector<PxScreenWindow *> &windows()
{
    static std::vector<PxScreenWindow *> v;
    return v;
}

int g_painting = 0;
QRect g_graphicsRect(0, 0, 490, 200);
QString g_graphicsTitle;
QPointer<PxScreenWindow> g_graphics;
int (*g_closeFct)(void) = nullptr;
bool g_sheetsReady = false;
int g_wheelRest = 0;

Qt::CursorShape qtCursor(int shape)
{
    static const Qt::CursorShape kShapes[19] = {
        Qt::ArrowCursor,     Qt::CrossCursor,     Qt::IBeamCursor,     Qt::SizeAllCursor,
        Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::WaitCursor,      Qt::ForbiddenCursor,
        Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::UpArrowCursor,   Qt::BusyCursor,
        Qt::WhatsThisCursor, Qt::OpenHandCursor,  Qt::ClosedHandCursor, Qt::SplitHCursor,
        Qt::SplitVCursor,    Qt::DragMoveCursor,  Qt::PointingHandCursor};
    if (shape < 0)
        return Qt::BlankCursor;
    return shape <= 18 ? kShapes[shape] : Qt::ArrowCursor;
}

bool haveWidgets() { return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr; }

} // namespace

// ---- internal links ------------------------------------------------------------------------------

namespace px {

void registerWindow(PxScreenWindow *w) { windows().push_back(w); }

void unregisterWindow(PxScreenWindow *w)
{
    auto &v = windows();
    v.erase(std::remove(v.begin(), v.end(), w), v.end());
}

void updateWindows(const QRect &r, bool now)
{
    for (PxScreenWindow *w : windows()) {
        const QRect local = r.intersected(w->screenRect()).translated(-w->screenRect().topLeft());
        if (local.isEmpty() || !w->isVisible())
            continue;
        if (now)
            w->repaint(local);
        else
            w->update(local);
    }
}

void applyCursorToWindows()
{
    const Qt::CursorShape c = qtCursor(cursorShape());
    for (PxScreenWindow *w : windows())
        w->setCursor(c);
}

// The top-most visible window over the point; for a point outside the screen any visible window.
PxScreenWindow *windowAt(const QPoint &p)
{
    const bool any = !screenBounds().contains(p);
    auto &v = windows();
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if ((*it)->isVisible() && (any || (*it)->screenRect().contains(p)))
            return *it;
    return nullptr;
}

bool painting() { return g_painting > 0; }

} // namespace px

// ---- PxScreenWindow ------------------------------------------------------------------------------

PxScreenWindow::PxScreenWindow(const QRect &screenRect, const QString &title, bool centred)
    : QWidget(nullptr, Qt::Window), m_rect(screenRect)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFixedSize(m_rect.size());
    QScreen *screen = QGuiApplication::primaryScreen();
    if (centred && screen)
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    else
        move(m_rect.topLeft());
    px::registerWindow(this);
    setCursor(qtCursor(px::cursorShape()));
}

PxScreenWindow::~PxScreenWindow() { px::unregisterWindow(this); }

void PxScreenWindow::setScreenRect(const QRect &screenRect)
{
    m_rect = screenRect;
    setFixedSize(m_rect.size());
    move(m_rect.topLeft());
    update();
}

void PxScreenWindow::closeQuietly()
{
    m_quiet = true;
    hide();
    deleteLater();
}

void PxScreenWindow::paintEvent(QPaintEvent *event)
{
    ++g_painting;
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r.topLeft(), px::screen(), r.translated(m_rect.topLeft()));
    --g_painting;
}

void PxScreenWindow::mousePressEvent(QMouseEvent *event)
{
    const QPoint s = toScreen(event->pos());
    if (event->button() == Qt::LeftButton)
        px::postEvent(KVT_LEFT_DOWN, s.x(), s.y(), -1, 0);
    else if (event->button() == Qt::RightButton)
        px::postEvent(KVT_RIGHT_DOWN, s.x(), s.y(), -1, 0);
}

void PxScreenWindow::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint s = toScreen(event->pos());
    if (event->button() == Qt::LeftButton)
        px::postEvent(KVT_LEFT_UP, s.x(), s.y(), -1, 0);
    else if (event->button() == Qt::RightButton)
        px::postEvent(KVT_RIGHT_UP, s.x(), s.y(), -1, 0);
}

void PxScreenWindow::mouseDoubleClickEvent(QMouseEvent *event) { mousePressEvent(event); }

void PxScreenWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint s = toScreen(event->pos());
    px::postEvent(KVT_MOVE, s.x(), s.y(), -1, 0);
}

void PxScreenWindow::wheelEvent(QWheelEvent *event)
{
    g_wheelRest += event->angleDelta().y();
    const int steps = g_wheelRest / 120;
    g_wheelRest -= steps * 120;
    const QPoint s = toScreen(event->position().toPoint());
    if (steps)
        px::postEvent(KVT_WHEEL, s.x(), s.y(), -1, steps);
    event->accept();
}

void PxScreenWindow::keyPressEvent(QKeyEvent *event)
{
    px::postQtKey(event->key(), int(event->modifiers()), event->text());
    event->accept();
}

void PxScreenWindow::leaveEvent(QEvent *) { px::postEvent(KVT_WINDOW, M_XPOS, M_YPOS, -1, 0); }

void PxScreenWindow::closeEvent(QCloseEvent *event)
{
    if (m_quiet) {
        event->accept();
        return;
    }
    px::postEvent(KVT_WINDOW, M_XPOS, M_YPOS, -1, 0);
    if (!m_closeHandler || m_closeHandler())
        event->accept();
    else
        event->ignore();
}

// ---- the graphics window -------------------------------------------------------------------------

void Set_Grafik_Window(int x, int y, int width, int height, const char *title)
{
    if (width > 0 && height > 0)
        g_graphicsRect = QRect(x, y, width, height);
    g_graphicsTitle = title ? QString::fromLocal8Bit(title) : QString();
}

int Init_Grafik_Mode(void)
{
    px::screen();
    const QRect rect = g_graphicsRect.intersected(px::screenBounds());
    pxView(rect.left(), rect.top(), rect.right(), rect.bottom());
    if (g_graphics)
        return 1;
    if (!haveWidgets() || rect.isEmpty())
        return 0;
    QString title = g_graphicsTitle;
    if (title.isEmpty())
        title = QCoreApplication::applicationName();
    auto *w = new PxScreenWindow(rect, title, true);
    w->setCloseHandler([] {
        if (!g_closeFct)
            return true;
        return (g_closeFct() & KVT_CLOSE_OK) != 0;
    });
    g_graphics = w;
    w->show();
    // Let the window system map the window so that the first flush is seen.
    QElapsedTimer t;
    t.start();
    while (w->windowHandle() && !w->windowHandle()->isExposed() && t.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    return 1;
}

void Exit_Grafik_Mode(void)
{
    if (PxScreenWindow *w = g_graphics.data()) {
        g_graphics = nullptr;
        w->closeQuietly();
    }
    pxResetView();
}

void KVTSetCloseFct(int (*closeFct)(void)) { g_closeFct = closeFct; }

PxScreenWindow *pxGraphicsWindow(void) { return g_graphics.data(); }

// ---- property-sheet layer ------------------------------------------------------------------------

int Init_Prop_Sheets(void)
{
    px::screen();
    if (!g_sheetsReady) {
        Init_RFont();
        g_sheetsReady = true;
    }
    return 1;
}

void Exit_Prop_Sheets(void)
{
    const std::vector<PxScreenWindow *> all = windows();
    for (PxScreenWindow *w : all)
        if (w != g_graphics.data())
            w->closeQuietly();
    g_sheetsReady = false;
}
