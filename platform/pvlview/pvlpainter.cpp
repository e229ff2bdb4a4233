// Painting of laid-out print-list pages (see pvlpainter.h).
#include "platform/pvlview/pvlpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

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

// A pen of widthCm (in painting units), at least one device pixel wide.
QPen penOf(const QColor &c, double widthCm, double devicePerUnit)
{
    QPen pen(c);
    const double w = widthCm * kUnitsPerCm;
    if (w * devicePerUnit < 1.0) {
        pen.setCosmetic(true);
        pen.setWidthF(1.0);
    } else {
        pen.setWidthF(w);
    }
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QPolygonF units(const QPolygonF &cm)
{
    QPolygonF p;
    p.reserve(cm.size());
    for (const QPointF &q : cm)
        p << q * kUnitsPerCm;
    return p;
}

QRectF units(const QRectF &cm)
{
    return QRectF(cm.topLeft() * kUnitsPerCm, cm.size() * kUnitsPerCm);
}

// Fill patterns: 0 opaque white; 1-16 line hatches (angle 0, 45, 90, 135 degrees by (n - 1) mod 4,
// spacing 0.08, 0.12, 0.18, 0.25 cm by (n - 1) / 4); 17-32 cross hatches (0/90 and 45/135 degrees
// alternating, the four spacings, thin lines up to 24 and heavier ones from 25); 33-54 even tones
// from 5 % to 95 %; 55-64 solid. Hatches and tones in the fill colour on a transparent ground.
// Hatch lines are generated only over visible, the part of the page the fill can show, so that
// their number is bounded by the page whatever the size of the area.
void fillPattern(QPainter &p, const QPolygonF &area, const QColor &colour, int pattern,
                 double devicePerUnit, const QRectF &visible)
{
    static const double spacings[4] = {0.08, 0.12, 0.18, 0.25};
    if (pattern < 0 || pattern > 64)
        pattern = 0;
    p.setPen(Qt::NoPen);
    if (pattern == 0 || pattern >= 55) {
        p.setBrush(pattern == 0 ? QColor(Qt::white) : colour);
        p.drawPolygon(area);
        return;
    }
    if (pattern >= 33) {
        QColor tone = colour;
        tone.setAlphaF(0.05 + 0.90 * (pattern - 33) / 21.0);
        p.setBrush(tone);
        p.drawPolygon(area);
        return;
    }
    std::vector<double> angles;
    double spacing, width = 0.01;
    if (pattern <= 16) {
        angles = {45.0 * ((pattern - 1) % 4)};
        spacing = spacings[(pattern - 1) / 4];
    } else {
        const int k = pattern - 17;
        angles = (k % 2 == 0) ? std::vector<double>{0, 90} : std::vector<double>{45, 135};
        spacing = spacings[(k / 2) % 4];
        if (pattern >= 25)
            width = 0.02;
    }
    for (const QPointF &q : area)
        if (!std::isfinite(q.x()) || !std::isfinite(q.y()))
            return;
    p.save();
    QPainterPath path;
    path.addPolygon(area);
    path.closeSubpath();
    p.setClipPath(path, Qt::IntersectClip);
    p.setPen(penOf(colour, width, devicePerUnit));
    const QRectF r = area.boundingRect().intersected(visible);
    if (r.isEmpty() || !std::isfinite(r.width()) || !std::isfinite(r.height()))
        return;
    const double step = spacing * kUnitsPerCm;
    const double radius = std::hypot(r.width(), r.height()) / 2 + step;
    const QPointF c = r.center();
    for (double a : angles) {
        const double rad = a * 3.14159265358979323846 / 180;
        const QPointF d(std::cos(rad), -std::sin(rad)), n(std::sin(rad), std::cos(rad));
        // lines at multiples of the spacing from the paper's corner, so neighbouring fills meet
        const double offset = QPointF::dotProduct(c, n);
        const double first = std::floor((offset - radius) / step) * step;
        for (double t = first; t <= offset + radius; t += step) {
            const QPointF o = c + n * (t - offset);
            p.drawLine(o - d * radius, o + d * radius);
        }
    }
    p.restore();
}

// paper: the page in painting units.
void paintShape(QPainter &p, const PvlShape &s, double devicePerUnit, const QRectF &paper)
{
    p.save();
    QRectF visible = paper;
    if (!s.clip.isEmpty()) {
        p.setClipRect(units(s.clip), Qt::IntersectClip);
        visible = visible.intersected(units(s.clip));
    }
    switch (s.kind) {
    case PvlShape::Line:
        p.setPen(penOf(s.color, s.width, devicePerUnit));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(units(s.points));
        break;
    case PvlShape::Fill:
        fillPattern(p, units(s.points), s.color, s.pattern, devicePerUnit, visible);
        break;
    case PvlShape::Text: {
        p.translate(s.anchor * kUnitsPerCm);
        p.rotate(-s.angle);
        const QRectF box = units(s.box);
        if (s.background) {
            const double m = 0.03 * kUnitsPerCm;
            p.fillRect(box.adjusted(-m, -m, m, m), Qt::white);
        }
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(pvlGraphicFont(s.capHeight * kUnitsPerCm, s.bold));
        p.setPen(s.color);
        if (s.narrow)
            p.scale(kPvlNarrow, 1);
        p.drawText(QPointF(box.left() / (s.narrow ? kPvlNarrow : 1.0), box.bottom()), s.text);
        break;
    }
    case PvlShape::Picture:
        if (s.svg) {
            QSvgRenderer r(*s.svg);
            r.render(&p, units(s.rect));
        } else if (s.image) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(units(s.rect), *s.image);
        }
        break;
    }
    p.restore();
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
    auto pen = [&](const QColor &c, double widthCm) { return penOf(c, widthCm, devicePerUnit); };
    const QRectF paper(0, 0, g.paperWidth * kUnitsPerCm, g.paperHeight * kUnitsPerCm);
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
            const std::vector<PvlShape> &shapes = m_layout.pages()[static_cast<size_t>(page)].shapes;
            for (int k = std::max(0, i.shapeBegin); k < i.shapeEnd && k < static_cast<int>(shapes.size()); ++k)
                paintShape(p, shapes[static_cast<size_t>(k)], devicePerUnit, paper);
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
