// The painter of the print-list viewer: draws one laid-out page on any QPainter (a window, an
// image, a printer or a PDF file).
//
// The page is mapped onto a target rectangle of the painter (the whole A4 paper). Bands are drawn
// first, then rules and text in the monospaced print font (DejaVu Sans Mono, sized so that one
// character advances exactly one cell of its grid). Graphics blocks are boxes here; the drawing
// of their codes is installed as graphicPainter.
#pragma once

#include "platform/pvlview/pvlpagelayout.h"

#include <QImage>
#include <QRectF>

#include <functional>

class QPainter;

class PvlPainter {
public:
    explicit PvlPainter(const PvlLayout &layout) : m_layout(layout) {}

    // Paints page (0-based) into target, a rectangle of the painter's device showing the paper.
    void paint(QPainter &painter, int page, const QRectF &target) const;
    // The page as an image of the whole paper at dpi dots per inch, white background.
    QImage render(int page, double dpi) const;

    // Draws a graphics block's codes; called with the painter in cm units (origin at the paper's
    // top-left corner). Without it the box is outlined in light grey.
    std::function<void(QPainter &, const PvlItem &)> graphicPainter;

private:
    const PvlLayout &m_layout;
};
