// The line support item: line, end circles, support bands, labels, local axes, selection.
#include "editor/linesupportitem.h"

#include "editor/displaysettings.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

// The display settings are read once, on creation; this constructor sets up no link to later
// changes.
LineSupportItem::LineSupportItem(QObject *wallItem, const QString &itemName, double x1,
                                 double y1, double x2, double y2, QGraphicsScene *scene)
    : LineElementItem(wallItem, itemName, x1, y1, x2, y2, scene, LineSupportItemType)
{
    symbolSize = displaySettings.symbol_size[DK_LINESUPPORT];
    // A quarter of the set size, cut to a whole number: 30 gives 7.5 and thus 7.
    fontSize = int(std::trunc(0.25 * displaySettings.font_size[DK_LINESUPPORT]));
}

KOLP_LINESUPPORT *LineSupportItem::dataRecord() const
{
    return static_cast<KOLP_LINESUPPORT *>(ElementItemBase::dataRecord());
}

// Hands out the addresses of the record's own fields, so the base class can read and write the
// line in place. They are valid only as long as the record. Without one it returns false and
// leaves the outputs untouched.
bool LineSupportItem::recordLine(double **x1, double **y1, double **x2, double **y2) const
{
    KOLP_LINESUPPORT *r = dataRecord();
    if (!r)
        return false;
    *x1 = &r->x1;
    *y1 = &r->y1;
    *x2 = &r->x2;
    *y2 = &r->y2;
    return true;
}

void drawAxisArrow(QPainter *painter, int x0, int y0, double angle, double t, double g, int n,
                   const QString &text)
{
    if (!painter)
        return;
    const double length = 12 * t;
    const QPointF T(std::trunc(x0 + length * std::cos(angle)),
                    std::trunc(y0 + length * std::sin(angle)));
    const double F = 0.2 * length;
    // The direction is taken from the truncated tip, so the head fits the shaft as drawn. For x0 =
    // y0 = 0, angle 0 and t = 10 the tip is (120, 0), F is 24 and D is pi; the barbs end at (98,
    // -7) and (98, 7).
    const double D = std::atan2(T.y() - y0, x0 - T.x());
    const double barb = 1.2566370614359172;
    const QPointF B1(T.x() + std::trunc(F * std::sin(D + barb)),
                     T.y() + std::trunc(F * std::cos(D + barb)));
    const QPointF B2(T.x() + std::trunc(F * std::sin(D + M_PI - barb)),
                     T.y() + std::trunc(F * std::cos(D + M_PI - barb)));
    QPainterPath head;
    head.addPolygon(QPolygonF({T, B1, B2, T}));
    painter->drawPath(head);
    painter->drawLine(QPointF(x0, y0), T);

    // The text position is divided by g, so without a scale only the arrow is drawn.
    if (g == 0.0)
        return;
    painter->save();
    QFont font = painter->font();
    // At least 1, because Qt rejects a point size of 0, which n = 1 would give.
    font.setPointSize(std::max(1, int(std::trunc(0.9 * n))));
    painter->setFont(font);
    const int L = int(std::trunc(0.7 * QFontMetrics(font).height()));
    // The scale also acts on positions, so the tip is divided by g first: x = 120 with g = 2
    // becomes 60 and lands on 120 again. restore then takes back scale and font for the caller.
    painter->scale(g, g);
    // A quarter turn from the shaft; going L against it puts the text above the tip of an arrow
    // pointing right.
    const double K = angle + M_PI / 2;
    painter->drawText(QPointF(std::trunc(T.x() / g - L * std::cos(K)),
                              std::trunc(T.y() / g - L * std::sin(K))),
                      text);
    painter->restore();
}

void LineSupportItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QPoint P1 = line.p1().toPoint();
    // f cancels the zoom for the axis letters: scale 1 at m11 = 2 gives 0.5. m11 is 0 under a
    // quarter turn, where f falls back to 1 instead of dividing by zero.
    const double m11 = painter->transform().m11();
    const double f = m11 != 0.0 ? scale() / m11 : 1.0;

    painter->setPen(QPen(QBrush(Qt::darkGreen, Qt::SolidPattern), 9.0, Qt::SolidLine,
                         Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(line);

    paintLineLabels(painter, displaySettings.show_xy[DK_LINESUPPORT],
                    displaySettings.show_name[DK_LINESUPPORT]);

    if (displaySettings.kos_objects_on && displaySettings.kos_linesupport_on) {
        const int k = displaySettings.kos_linesupport_size;
        // atan2 copes with a vertical line, and a line of length 0 gives angle 0. The m axis adds
        // a quarter turn, clockwise on screen as y points down.
        const double theta = std::atan2(line.dy(), line.dx());
        painter->setPen(QPen(QBrush(Qt::darkGreen, Qt::SolidPattern), 4.0, Qt::SolidLine,
                             Qt::SquareCap, Qt::BevelJoin));
        drawAxisArrow(painter, P1.x(), P1.y(), theta, k, f, k, QStringLiteral("l"));
        drawAxisArrow(painter, P1.x(), P1.y(), theta + M_PI / 2, k, f, k, QStringLiteral("m"));
    }

    // Drawn after the line; alpha 150 of 255 lets it show through the bands.
    paintEndMarksAndBands(painter, QColor(195, 170, 12, 150), QColor(210, 184, 12, 150));

    if (option && (option->state & QStyle::State_Selected))
        paintSelectionFrame(painter, symbolSize);
}

QDataStream &operator<<(QDataStream &s, const LineSupportItem &item)
{
    writeLineStream(s, item);
    return s;
}

QDataStream &operator>>(QDataStream &s, LineSupportItem &item)
{
    // Must read in the order in which writeLineStream wrote.
    readLineStream(s, item);
    return s;
}
