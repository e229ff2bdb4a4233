// Writes the principle sketches of the joint dialog into the folder given as the only argument
// (build target editor_write_joint_pictures: data/fugen of the source tree): for each connection
// type a section across the joint through the two panel parts, once with the outer layers cut
// across their grain ("parallel": the joint runs along the outer layers) and once along it
// ("senkrecht"), named "<base>_<word>_<word>.png". Run after a change of the drawing.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const int kWidth = 360, kHeight = 220;
// The panel section: five layers of 20 px, the joint gap in the middle.
const double kTop = 60.0, kLayer = 20.0, kLayers = 5, kLeft = 20.0, kRight = 340.0;
const double kGapLeft = 176.0, kGapRight = 184.0;
const QColor kLongWood(236, 205, 150), kEndWood(214, 172, 110), kGrain(170, 125, 70);
const QColor kBoard(250, 226, 170), kSteel(120, 130, 145), kInk(40, 40, 40);

double bottom()
{
    return kTop + kLayer * kLayers;
}

// One layer of a panel part from x1 to x2: along the grain with long grain lines, across it with
// growth rings of the cut boards.
void layer(QPainter &p, double x1, double x2, double y, bool alongGrain)
{
    const QRectF r(x1, y, x2 - x1, kLayer);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(alongGrain ? kLongWood : kEndWood);
    p.drawRect(r);
    p.setPen(QPen(kGrain, 0.8));
    p.setBrush(Qt::NoBrush);
    if (alongGrain) {
        for (double gy = y + 5.0; gy < y + kLayer - 2.0; gy += 5.0)
            p.drawLine(QPointF(x1 + 3.0, gy), QPointF(x2 - 3.0, gy));
    } else {
        for (double bx = x1; bx < x2 - 1.0; bx += 24.0) {
            const double w = std::min(24.0, x2 - bx);
            p.drawLine(QPointF(bx, y), QPointF(bx, y + kLayer));
            p.drawEllipse(QPointF(bx + w / 2.0, y + kLayer / 2.0), w / 4.0, kLayer / 4.0);
        }
    }
}

// Both panel parts; the outer layers along their grain or across it. With top or bottomBoard the
// recess of a let-in board of half width boardHalf is cut out of that outer layer at the joint.
void panel(QPainter &p, bool outerAlong, double boardHalf, bool top, bool bottomBoard)
{
    for (int side = 0; side < 2; ++side) {
        const double x1 = side == 0 ? kLeft : kGapRight;
        const double x2 = side == 0 ? kGapLeft : kRight;
        for (int i = 0; i < kLayers; ++i)
            layer(p, x1, x2, kTop + i * kLayer, (i % 2 == 0) == outerAlong);
    }
    // The recesses of the boards: white over the outer layer.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double mid = (kGapLeft + kGapRight) / 2.0;
    if (top)
        p.drawRect(QRectF(mid - boardHalf, kTop - 1.0, 2.0 * boardHalf, kLayer + 1.0));
    if (bottomBoard)
        p.drawRect(QRectF(mid - boardHalf, bottom() - kLayer, 2.0 * boardHalf, kLayer + 1.0));
}

void board(QPainter &p, double y, double half)
{
    const double mid = (kGapLeft + kGapRight) / 2.0;
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kBoard);
    p.drawRect(QRectF(mid - half, y, 2.0 * half, kLayer));
    p.setPen(QPen(kGrain, 0.6, Qt::DashLine));
    for (double gy = y + 7.0; gy < y + kLayer - 3.0; gy += 6.0)
        p.drawLine(QPointF(mid - half + 3.0, gy), QPointF(mid + half - 3.0, gy));
}

// A screw from (x, y) pointing in direction (dx, dy) over length l with its head at the start.
void screw(QPainter &p, double x, double y, double dx, double dy, double l)
{
    const double n = std::hypot(dx, dy);
    dx /= n;
    dy /= n;
    const QPointF a(x, y), b(x + dx * l, y + dy * l);
    p.setPen(QPen(kSteel.darker(140), 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.setPen(QPen(kSteel.darker(160), 1.0));
    for (double s = 6.0; s < l - 4.0; s += 4.0) {
        const QPointF c(x + dx * s, y + dy * s), o(-dy * 2.5, dx * 2.5);
        p.drawLine(c - o, c + o);
    }
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kSteel);
    const QPointF o(-dy * 5.0, dx * 5.0);
    p.drawPolygon(QPolygonF({a - o, a + o, a + QPointF(dx, dy) * 3.0}));
}

void caption(QPainter &p, const QString &title, const QString &layers)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRectF(0, 6, kWidth, 20), Qt::AlignHCenter, title);
    f.setBold(false);
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRectF(0, kHeight - 28, kWidth, 18), Qt::AlignHCenter, layers);
    // The joint axis.
    p.setPen(QPen(QColor(200, 30, 30), 1.0, Qt::DashDotLine));
    const double mid = (kGapLeft + kGapRight) / 2.0;
    p.drawLine(QPointF(mid, kTop - 22.0), QPointF(mid, bottom() + 14.0));
}

void spliceBoards(QPainter &p, bool top, bool bottomBoard)
{
    const double half = 70.0, mid = (kGapLeft + kGapRight) / 2.0;
    if (top) {
        board(p, kTop, half);
        for (double x : {mid - 45.0, mid - 22.0, mid + 22.0, mid + 45.0})
            screw(p, x, kTop, 0.0, 1.0, bottomBoard ? 46.0 : 70.0);
    }
    if (bottomBoard) {
        board(p, bottom() - kLayer, half);
        for (double x : {mid - 45.0, mid - 22.0, mid + 22.0, mid + 45.0})
            screw(p, x, bottom(), 0.0, -1.0, top ? 46.0 : 70.0);
    }
}

void slot(QPainter &p)
{
    const double mid = (kGapLeft + kGapRight) / 2.0, y = kTop + 2.0 * kLayer - 6.0;
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kSteel);
    // The connector in its slot at half the panel's thickness, teeth into both parts.
    p.drawRect(QRectF(mid - 60.0, y, 120.0, kLayer + 12.0));
    p.setPen(QPen(Qt::white, 1.0));
    for (double x = mid - 54.0; x < mid + 56.0; x += 12.0)
        p.drawLine(QPointF(x, y + 3.0), QPointF(x + 6.0, y + kLayer + 9.0));
}

void xfix(QPainter &p, double depth)
{
    const double mid = (kGapLeft + kGapRight) / 2.0;
    // The connector let into the top face across the joint, depth by its type.
    QPolygonF shape({QPointF(mid - 60.0, kTop), QPointF(mid + 60.0, kTop),
                     QPointF(mid + 60.0, kTop + depth), QPointF(mid - 60.0, kTop + depth)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(mid - 60.0, kTop - 1.0, 120.0, depth + 1.0));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kSteel.lighter(130));
    p.drawPolygon(shape);
    p.setPen(QPen(kInk, 0.8, Qt::DotLine));
    p.drawLine(QPointF(mid - 60.0, kTop + depth / 2.0), QPointF(mid + 60.0, kTop + depth / 2.0));
}

void crossedScrews(QPainter &p)
{
    const double mid = (kGapLeft + kGapRight) / 2.0;
    const double l = (bottom() - kTop) * std::sqrt(2.0) - 8.0;
    screw(p, mid - 48.0, kTop + 2.0, 1.0, 1.0, l);
    screw(p, mid + 48.0, kTop + 2.0, -1.0, 1.0, l);
}

QImage sketch(int type, bool parallel)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool top = type == 0 || type == 2, bottomBoard = type == 1 || type == 2;
    panel(p, !parallel, type <= 2 ? 70.0 : 0.0, type <= 2 && top, type <= 2 && bottomBoard);
    static const char *const titles[] = {
        "Stoßbrett oben", "Stoßbrett unten", "Stoßbretter beidseitig",
        "Rothoblaas SLOT", "X-fix C 45", "X-fix C 90", "Vollgewindeschrauben unter 45°"};
    switch (type) {
    case 0:
    case 1:
    case 2:
        spliceBoards(p, top, bottomBoard);
        break;
    case 3:
        slot(p);
        break;
    case 4:
        xfix(p, 30.0);
        break;
    case 5:
        xfix(p, 45.0);
        break;
    default:
        crossedScrews(p);
        break;
    }
    caption(p, QString::fromUtf8(titles[type]),
            parallel ? QStringLiteral("Decklagen parallel zur Fuge")
                     : QStringLiteral("Decklagen senkrecht zur Fuge"));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 1;
    }
    QGuiApplication app(argc, argv);
    static const char *const bases[] = {"verb_oben", "verb_unten", "verb_oben_unten",
                                        "rothoblaas", "xfix45", "xfix90", "vschraube"};
    int failed = 0;
    for (int type = 0; type < 7; ++type)
        for (bool parallel : {true, false}) {
            const std::string word = parallel ? "parallel" : "senkrecht";
            const std::string file = std::string(argv[1]) + "/" + bases[type] + "_" + word + "_" +
                                     word + ".png";
            if (!sketch(type, parallel).save(QString::fromStdString(file), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
                ++failed;
            }
        }
    return failed ? 1 : 0;
}
