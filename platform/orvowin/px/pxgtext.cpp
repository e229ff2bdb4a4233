// Scalable graphic text; see pxgtext.h.

#include "platform/orvowin/px/pxgtext.h"

#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxprivate.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

struct GraphicText {
    double height = 12;
    double expansion = 1;
    double spacing = 0;
    double orientation = M_PI;
};
GraphicText g_text;

QFont currentFont()
{
    QFont f = pxFontOf(0x1000);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(g_text.height))));
    return f;
}

// Start of every character along the text (n + 1 values: the last is the width).
std::vector<double> advances(const QFontMetricsF &fm, const QString &s)
{
    std::vector<double> x(static_cast<size_t>(s.size()) + 1, 0.0);
    for (int i = 0; i < s.size(); ++i) {
        double step = g_text.expansion * fm.horizontalAdvance(s.at(i));
        if (i + 1 < s.size())
            step += g_text.spacing * g_text.height;
        x[static_cast<size_t>(i) + 1] = x[static_cast<size_t>(i)] + step;
    }
    return x;
}

} // namespace

namespace px {
void resetGraphicText()
{
    g_text = GraphicText();
}
} // namespace px

void pxChH(double height)
{
    g_text.height = height < 1 ? 1 : height;
}

void pxExpF(double factor)
{
    g_text.expansion = factor > 0 ? factor : 1;
}

void pxSpac(double spacing)
{
    g_text.spacing = spacing;
}

void pxOrnt(double angle)
{
    g_text.orientation = angle;
}

void pxQGTX(const char *text, int length, double *width, double *height)
{
    const QString s = pxGlyphText(text, length);
    const QFontMetricsF fm(currentFont());
    if (width)
        *width = advances(fm, s).back();
    if (height)
        *height = g_text.height;
}

void pxGBTt(double x, double y, const char *text, int length, int code)
{
    const QString s = pxGlyphText(text, length);
    if (s.isEmpty())
        return;
    const QFont font = currentFont();
    const QFontMetricsF fm(font);
    const std::vector<double> at = advances(fm, s);
    const double w = at.back();
    double u = 0, v = 0;  // base-line start relative to the point, in the text's frame
    if (code >= 200) {
        const int h = (code - 200) & 7, vertical = (code - 200) & 24;
        u = h == 2 ? -w / 2 : h == 4 ? -w : 0;
        v = vertical == 8 ? (fm.ascent() - fm.descent()) / 2 : vertical == 24 ? fm.ascent() : 0;
    }
    const double degrees = (M_PI - g_text.orientation) * 180 / M_PI;  // counter-clockwise
    QTransform t;
    t.translate(x, y);
    t.rotate(-degrees);
    t.translate(u, v);
    const QRectF box(-2, -fm.ascent() - 2, w + 4 + fm.averageCharWidth(),
                     fm.ascent() + fm.descent() + 4);
    px::drawTextMask(t, box, font, [&](QPainter &p) {
        for (int i = 0; i < s.size(); ++i) {
            p.save();
            p.translate(at[static_cast<size_t>(i)], 0);
            p.scale(g_text.expansion, 1);
            p.drawText(QPointF(0, 0), QString(s.at(i)));
            p.restore();
        }
    });
}
