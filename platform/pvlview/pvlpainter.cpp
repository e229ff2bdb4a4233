// Painting of laid-out print-list pages (see pvlpainter.h).
#include "platform/pvlview/pvlpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// Painting runs in units of 10 µm: large enough for exact font sizes, small enough for pens.
constexpr double kUnitsPerCm = 1000.0;

// The print font whose characters advance glyphCm.
QFont printFont(double glyphCm, bool bold)
{
    static double ratio = 0;  // advance of one character per pixel of font size
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::TypeWriter);
    f.setHintingPreference(QFont::PreferNoHinting);
    if (ratio <= 0) {
        f.setPixelSize(1000);
        ratio = QFontMetricsF(f).horizontalAdvance(QLatin1Char('0')) / 1000.0;
        if (ratio <= 0)
            ratio = 0.6;
    }
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(glyphCm * kUnitsPerCm / ratio))));
    f.setBold(bold);
    return f;
}

} // namespace

void PvlPainter::paint(QPainter &p, int page, const QRectF &target) const
{
    if (page < 0 || page >= static_cast<int>(m_layout.pages().size()))
        return;
    const PvlPageGeometry &g = m_layout.geometry();
    p.save();
    p.translate(target.topLeft());
    p.scale(target.width() / (g.paperWidth * kUnitsPerCm), target.height() / (g.paperHeight * kUnitsPerCm));
    const double devicePerUnit = target.width() / (g.paperWidth * kUnitsPerCm);
    auto pen = [&](const QColor &c, double widthCm) {
        QPen pen(c);
        const double w = widthCm * kUnitsPerCm;
        if (w * devicePerUnit < 1.0) {
            pen.setCosmetic(true);  // at least one device pixel
            pen.setWidthF(1.0);
        } else {
            pen.setWidthF(w);
        }
        return pen;
    };
    const std::vector<PvlItem> &items = m_layout.pages()[static_cast<size_t>(page)].items;
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const PvlItem &i : items) {
        if (i.kind != PvlItem::Rect)
            continue;
        const int level = static_cast<int>(std::lround(255 * (1 - i.grey)));
        p.fillRect(QRectF(i.x * kUnitsPerCm, i.y * kUnitsPerCm, i.w * kUnitsPerCm, i.h * kUnitsPerCm),
                   QColor(level, level, level));
    }
    for (const PvlItem &i : items) {
        if (i.kind == PvlItem::Line) {
            p.setPen(pen(i.color, i.lineWidth));
            p.drawLine(QPointF(i.x * kUnitsPerCm, i.y * kUnitsPerCm),
                       QPointF(i.x2 * kUnitsPerCm, i.y2 * kUnitsPerCm));
        } else if (i.kind == PvlItem::Graphic) {
            if (graphicPainter) {
                p.save();
                p.scale(kUnitsPerCm, kUnitsPerCm);
                graphicPainter(p, i);
                p.restore();
            } else {
                p.setPen(pen(QColor(200, 200, 200), 0.01));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(i.x * kUnitsPerCm, i.y * kUnitsPerCm, i.w * kUnitsPerCm,
                                  i.h * kUnitsPerCm));
            }
        }
    }
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const PvlItem &i : items) {
        if (i.kind != PvlItem::Text)
            continue;
        QFont f = printFont(i.glyph, i.bold);
        f.setUnderline(i.underline);
        p.setFont(f);
        p.setPen(i.color);
        // base line at 0.78 of the line; raised characters stand higher, lowered ones lower
        double base = i.y + 0.78 * i.h;
        if (i.shift > 0)
            base -= 0.33 * i.h;
        else if (i.shift < 0)
            base += 0.12 * i.h;
        if (std::fabs(i.cell - i.glyph) < 1e-6) {
            p.drawText(QPointF(i.x * kUnitsPerCm, base * kUnitsPerCm), i.text);
        } else {
            // characters narrower than their cells (raised, lowered, small) one by one
            for (int k = 0; k < i.text.size(); ++k)
                p.drawText(QPointF((i.x + k * i.cell) * kUnitsPerCm, base * kUnitsPerCm), QString(i.text[k]));
        }
    }
    p.restore();
}

QImage PvlPainter::render(int page, double dpi) const
{
    const PvlPageGeometry &g = m_layout.geometry();
    const int w = static_cast<int>(std::lround(g.paperWidth / 2.54 * dpi));
    const int h = static_cast<int>(std::lround(g.paperHeight / 2.54 * dpi));
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter p(&image);
    paint(p, page, QRectF(0, 0, w, h));
    return image;
}
