// The line load item: load line, end markers, load diagram per piece, labels, selection.
#include "editor/lineloaditem.h"

#include "editor/displaysettings.h"
#include "editor/itemsymbols.h"
#include "model/kolpdata.h"
#include "model/kolploads.h"
#include "model/kolptreeitem.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>
#include <limits>

namespace {

// A load arrow with its head at the line's first point: head 50, nothing below 25.
void drawLoadArrow(QPainter *painter, const QLineF &line)
{
    drawSingleArrow(painter, line, 50);
}

} // namespace

LineLoadItem::LineLoadItem(QObject *parent, const QString &itemName, double x1, double y1,
                           double x2, double y2, double a, double e, double la, double le,
                           double za, double ze, int type, QGraphicsScene *scene)
    : LineElementItem(parent, itemName, x1, y1, x2, y2, scene, LineLoadItemType), qmyA(a),
      qmyE(e), qlxA(la), qlxE(le), qzA(za), qzE(ze), loadType(type)
{
    m_nameInToolTip = false;
    m_id = -1;
    // A quarter of the setting, cut to a whole number: 50 gives 12. The size is also the scale of
    // the diagram, where an ordinate of 10 is then drawn 120 units long.
    symbolSize = int(std::trunc(0.25 * displaySettings.symbol_size[DK_LINELOAD]));
    fontSize = int(std::trunc(0.25 * displaySettings.font_size[DK_LINELOAD]));
}

// The cast is unchecked, so the item may only be tied to a line load record. A null record stays
// null, which recordLine tests for.
KOLP_LINELOAD *LineLoadItem::dataRecord() const
{
    return static_cast<KOLP_LINELOAD *>(ElementItemBase::dataRecord());
}

// Hands out pointers into the record itself, so that the base class can write the end points when
// it commits a position. They are valid only as long as the record; without one the outputs stay
// untouched.
bool LineLoadItem::recordLine(double **x1, double **y1, double **x2, double **y2) const
{
    KOLP_LINELOAD *r = dataRecord();
    if (!r)
        return false;
    *x1 = &r->x1;
    *y1 = &r->y1;
    *x2 = &r->x2;
    *y2 = &r->y2;
    return true;
}

// v is in item coordinates, unlike the scene value that x1() returns. Neither the item's position
// nor the record changes; the same holds for the three setters below.
void LineLoadItem::setX1(double v)
{
    setLine(QLineF(v, line.y1(), line.x2(), line.y2()));
}

void LineLoadItem::setY1(double v)
{
    setLine(QLineF(line.x1(), v, line.x2(), line.y2()));
}

void LineLoadItem::setX2(double v)
{
    setLine(QLineF(line.x1(), line.y1(), v, line.y2()));
}

void LineLoadItem::setY2(double v)
{
    setLine(QLineF(line.x1(), line.y1(), line.x2(), v));
}

void LineLoadItem::moveByX(double d)
{
    line.translate(d, 0);
}

void LineLoadItem::moveByY(double d)
{
    line.translate(0, d);
}

// Straight distance in item coordinates, not a projection: a point beside the line gives more than
// its position along it.
double LineLoadItem::distanceToStart(double x, double y) const
{
    return QLineF(line.p1(), QPointF(x, y)).length();
}

// s is the distance from the start and is not limited to the line. With qa 10, qe 20 and length
// 200, s = 50 gives 12.5; a line of length 0 gives qa.
double LineLoadItem::ordinateAt(double s, double qa, double qe) const
{
    const double L = line.length();
    return L > 0 ? qa + s / L * (qe - qa) : qa;
}

void LineLoadItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const double w = symbolSize;
    paintLineLabels(painter, displaySettings.show_xy[DK_LINELOAD],
                    displaySettings.show_name[DK_LINELOAD]);

    // This pen stays set for the diagram, as paintDiagram sets none of its own.
    painter->setPen(QPen(QBrush(Qt::blue, Qt::SolidPattern), 6.0, Qt::SolidLine, Qt::SquareCap,
                         Qt::BevelJoin));
    const int r = symbolSize / 3;
    for (const QPointF &P : {line.p1(), line.p2()})
        painter->drawEllipse(P, r, r);
    painter->drawLine(line);

    // A line of length 0 has no direction and no spacing: no diagram.
    const double L = line.length();
    if (L > 0) {
        // The spacing comes from the whole line, so the pieces of a cut line get nearly equal
        // spacing. Length 1050 gives 10 intervals of 105; below 100 there is no interval, and
        // infinity tells paintDiagram so.
        const int count = int(std::trunc(L / 100));
        const double s0 = count > 0 ? L / count : std::numeric_limits<double>::infinity();
        for (const QLineF &piece : effectivePieces())
            paintDiagram(painter, piece, s0);
    }

    if (option && (option->state & QStyle::State_Selected)) {
        painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        paintSelectionFrame(painter, w);
    }
}

// Relies on a line longer than 0, which paint ensures, because the ordinates are divided by its
// length.
void LineLoadItem::paintDiagram(QPainter *painter, const QLineF &piece, double s0)
{
    const double w = symbolSize;
    const double L = line.length();
    // dy is negated because y grows downwards, which makes u the unit vector from start to end.
    // For a line to the right u is (1, 0) and nrm (0, 1), so subtracting nrm leads upwards in item
    // coordinates.
    const double theta = std::atan2(-line.dy(), line.dx());
    const QPointF u(std::cos(theta), -std::sin(theta));
    const QPointF nrm(std::sin(theta), std::cos(theta));
    const QPointF p1 = piece.p1(), p2 = piece.p2();
    const double l = piece.length();
    // The spacing is fitted again so that arrows stand on both ends of the piece: 250 at a spacing
    // of 105 gives 2 intervals of 125. A piece shorter than s0 gets n = 0.
    const int n = std::isfinite(s0) ? int(std::trunc(l / s0)) : 0;
    const double s = n > 0 ? l / n : std::numeric_limits<double>::infinity();
    // The start is returned directly because with n = 0 the spacing is infinite, and 0 times
    // infinity is not a number.
    auto point = [&](int k) { return k == 0 ? p1 : p1 + k * s * u; };
    // Ordinates at the piece's ends, interpolated along the whole line.
    auto at = [&](const QPointF &p, double a, double e) {
        // With ordinates 0 to 10 on a line of 1000, a piece from 200 to 600 runs from 2 to 6.
        return a + (e - a) * QLineF(line.p1(), p).length() / L;
    };
    auto running = [&](double qA, double qE, int k) { return n > 0 ? qA - k * (qA - qE) / n : qA; };

    if (calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK) {
        if (loadType == 0 || loadType == 1) {
            // Type 1 scales each component by the line's projection across it: on a horizontal
            // line the x component vanishes and y counts in full, on a vertical line the reverse.
            // Type 0 counts both in full.
            const double fx = loadType == 0 ? 1.0 : std::fabs(std::sin(theta));
            const double fy = loadType == 0 ? 1.0 : std::fabs(std::cos(theta));
            // x component: heads on the line for positive ordinates, at the envelope otherwise.
            double qA = at(p1, qlxA, qlxE), qE = at(p2, qlxA, qlxE);
            painter->drawLine(piece);
            painter->drawLine(p1 - QPointF(w * fx * qA, 0), p2 - QPointF(w * fx * qE, 0));
            for (int k = 0; k <= n; ++k) {
                const double q = running(qA, qE, k);
                const QPointF pk = point(k), T = pk - QPointF(w * fx * q, 0);
                drawLoadArrow(painter, fx * q > 0 ? QLineF(pk, T) : QLineF(T, pk));
            }
            // y component: the heads on the line.
            qA = at(p1, qmyA, qmyE);
            qE = at(p2, qmyA, qmyE);
            painter->drawLine(piece);
            painter->drawLine(p1 - QPointF(0, w * fy * qA), p2 - QPointF(0, w * fy * qE));
            // Stops before n because the last arrow is drawn at p2 itself; with n = 0 that is the
            // only one.
            for (int k = 0; k < n; ++k) {
                const QPointF pk = point(k);
                drawLoadArrow(painter, QLineF(pk, pk - QPointF(0, w * fy * running(qA, qE, k))));
            }
            const double qEnd = n > 0 ? qE : qA;
            drawLoadArrow(painter, QLineF(p2, p2 - QPointF(0, w * fy * qEnd)));
        } else if (loadType == 2) {
            // For this type qmy acts across the line, along nrm, and qlx along the line.
            const double qA = at(p1, qmyA, qmyE), qE = at(p2, qmyA, qmyE);
            painter->drawLine(piece);
            painter->drawLine(p1 - w * qA * nrm, p2 - w * qE * nrm);
            if (std::fabs(qmyA) > 1e-5 || std::fabs(qmyE) > 1e-5) {
                for (int k = 0; k <= n; ++k) {
                    const QPointF pk = point(k);
                    drawLoadArrow(painter, QLineF(pk, pk - w * running(qA, qE, k) * nrm));
                }
            }
            // The arrows along the line are twice as long as the spacing s: 10 intervals give 5
            // arrows, and a single interval gives none.
            const int nt = std::isfinite(s) ? int(std::trunc(l / (2 * s))) : 0;
            if (nt >= 1 && (std::fabs(qlxA) > 1e-5 || std::fabs(qlxE) > 1e-5)) {
                const double st = l / nt;
                double rv = qlxA;
                for (int k = 0; k < nt; ++k) {
                    // Both values have to be zero to stop, since a load that starts at 0 and grows
                    // still needs its later arrows.
                    if (std::fabs(rv) <= 1e-6 && std::fabs(qlxE) <= 1e-6)
                        break;
                    const QPointF A = p1 + k * st * u, B = A + st * u;
                    // The head is at the first point, so a positive value points from start to
                    // end. The arrow's length is the step, not the ordinate.
                    drawSingleArrow(painter, rv > 0 ? QLineF(B, A) : QLineF(A, B), 75);
                    rv -= (qlxA - qlxE) / nt;
                }
            }
        }
    }

    if (calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK) {
        double c = qzA;
        for (int k = 0; k <= n; ++k) {
            if (std::fabs(c) <= 1e-6 && std::fabs(qzE) <= 1e-6)
                break;
            // The circle shows the size of the ordinate only; its sign is dropped.
            const double radius = std::fabs(w * c);
            painter->drawEllipse(point(k), radius, radius);
            if (n > 0)
                c -= (qzA - qzE) / n;
        }
    }
}

QDataStream &operator<<(QDataStream &s, const LineLoadItem &item)
{
    writeLineStream(s, item);
    s << item.qmyA << item.qmyE << item.qlxA << item.qlxE << item.scale();
    return s;
}

// Must read in the order operator<< writes. The scale goes through a local variable because it can
// only be set with setScale.
QDataStream &operator>>(QDataStream &s, LineLoadItem &item)
{
    readLineStream(s, item);
    double scale = 1.0;
    s >> item.qmyA >> item.qmyE >> item.qlxA >> item.qlxE >> scale;
    item.setScale(scale);
    item.update();
    return s;
}
