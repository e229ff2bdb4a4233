// Windows onto the screen image: PxScreenWindow shows one rectangle of the screen (pxgraf.h) in a
// top-level window and feeds its mouse and keyboard events into the event queue (pxinput.h). The
// graphics window of the analysis program is one of them (Init_Grafik_Mode ... Exit_Grafik_Mode);
// the property sheets of the dialog layer will be others.
#pragma once

#include <QRect>
#include <QWidget>

#include <functional>

class PxScreenWindow : public QWidget
{
    Q_OBJECT
public:
    // A window showing the screen rectangle; on a desktop it is placed at that rectangle's screen
    // position unless centred (then it is centred on the primary screen).
    PxScreenWindow(const QRect &screenRect, const QString &title, bool centred = false);
    ~PxScreenWindow() override;

    QRect screenRect() const { return m_rect; }
    // Shows another screen rectangle of the same size (a moved property sheet); the window
    // follows it on the desktop.
    void setScreenRect(const QRect &screenRect);
    // Called when the user (or the window system) asks the window to close; the window closes
    // when it returns true. Without a handler it closes.
    void setCloseHandler(std::function<bool()> handler) { m_closeHandler = std::move(handler); }
    // Closes the window without asking the handler.
    void closeQuietly();
    // Screen point of a point of the widget, and back.
    QPoint toScreen(const QPoint &local) const { return local + m_rect.topLeft(); }
    QPoint toLocal(const QPoint &screen) const { return screen - m_rect.topLeft(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QRect m_rect;
    std::function<bool()> m_closeHandler;
    bool m_quiet = false;
};

// The graphics window. Its screen rectangle and title are set with Set_Grafik_Window before
// Init_Grafik_Mode (default (0, 0) with 490 x 200 pixels, the program's name as title).
void Set_Grafik_Window(int x, int y, int width, int height, const char *title);
// Opens the graphics window, makes its rectangle the view port and returns 1; without a Qt
// application no window opens (drawing still goes to the screen image) and 0 is returned.
int Init_Grafik_Mode(void);
// Closes the graphics window without calling the close function; the view port becomes the whole
// screen again.
void Exit_Grafik_Mode(void);
// The function called when the user closes the graphics window. When it returns a value with the
// bit 0x8000 (KVT_CLOSE_OK) set, or no function is registered, the window closes; otherwise it
// stays. The program goes on in either case.
#define KVT_CLOSE_OK 0x8000
void KVTSetCloseFct(int (*closeFct)(void));
// The graphics window, or none.
PxScreenWindow *pxGraphicsWindow(void);

// Set-up and end of the property-sheet layer: fixes the screen and the fonts; the end closes the
// screen windows other than the graphics window. 1 for success.
int Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);
