// The painter of the print-list viewer: draws one laid-out page on any QPainter (a window, an
// image, a printer or a PDF file).
//
// The page is mapped onto a target rectangle of the painter (the whole A4 paper). Bands are drawn
// first, then rules and text in the monospaced print font (DejaVu Sans Mono, sized so that one
// character advances exactly one cell of its grid). The drawings of graphics blocks (their shapes)
// are drawn with the rules: lines, fills with their patterns, texts in the graphics font and
// pictures, each clipped to its block.
#pragma once

#include "platform/pvlview/pvlpagelayout.h"

#include <QImage>
#include <QRectF>

class QPainter;

class PvlPainter {
public:
    explicit PvlPainter(const PvlLayout &layout) : m_layout(layout) {}

    // Paints page (0-based) into target, a rectangle of the painter's device showing the paper.
    void paint(QPainter &painter, int page, const QRectF &target) const;
    // The page as an image of the whole paper at dpi dots per inch, white background.
    QImage render(int page, double dpi) const;

private:
    const PvlLayout &m_layout;
};
