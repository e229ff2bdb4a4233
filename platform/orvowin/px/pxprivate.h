// Internal links between the parts of the pixel layer (not for callers): the drawing state, pixel
// writes with clip and drawing operation, dirty regions and the screen windows, the input queue.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QFont>
#include <QPainter>
#include <QTransform>

#include <functional>

class PxScreenWindow;

namespace px {

QImage &screen();
QRect screenBounds();
// The effective clip: view port within the screen.
QRect clip();
QRgb colourRgb(int colour, QRgb fallback);
QRgb foregroundRgb();
int drawOp();

// One pixel in the colour with the drawing operation; the caller has clipped.
inline void writePixel(QImage &img, int x, int y, QRgb c, int op)
{
    QRgb *p = reinterpret_cast<QRgb *>(img.scanLine(y)) + x;
    switch (op) {
    case 1: *p = (*p & c) | 0xFF000000u; break;
    case 2: *p = (*p | c) | 0xFF000000u; break;
    case 3: *p = (*p ^ (c & 0x00FFFFFFu)) | 0xFF000000u; break;
    default: *p = c | 0xFF000000u; break;
    }
}

// A changed screen rectangle: shown now or at the next paint, as the buffering says.
void markDirty(const QRect &r);

// Screen windows (pxwindow.cpp).
void registerWindow(PxScreenWindow *w);
void unregisterWindow(PxScreenWindow *w);
void updateWindows(const QRect &r, bool now);
void applyCursorToWindows();
PxScreenWindow *windowAt(const QPoint &screenPoint);
bool painting(); // inside a window's paint event

// Input (pxinput.cpp), fed by the windows.
void postEvent(int kind, int x, int y, int key, int wheel);
void postQtKey(int qtKey, int qtModifiers, const QString &text);
int cursorShape(); // current shape, or -1 while hidden

// Fonts (pxfont.cpp).
void resetFonts();
// Draws the alpha of a mask of the area's size in the foreground colour with the drawing
// operation (pxfont.cpp).
void blendMask(const QImage &mask, const QRect &area);
// Text drawn by draw (black, antialiased, in the font, through the transform) into a mask over the
// transformed box (clipped to the view port), then blended in the foreground colour (pxfont.cpp).
void drawTextMask(const QTransform &t, const QRectF &box, const QFont &font,
                  const std::function<void(QPainter &)> &draw);
// Scalable graphic text back to its start state (pxgtext.cpp).
void resetGraphicText();

} // namespace px
