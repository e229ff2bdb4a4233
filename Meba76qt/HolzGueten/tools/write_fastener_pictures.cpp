// Writes the sketches of the fastener types into the data folder given as argument: one picture
// of 154 x 101 pixels per file name of fastenerBitmapFile (the box the joint dialogs give a
// sketch), a side view of the fastener in steel grey on white with its name underneath. White
// is the key colour the dialogs pass, so the sketch stands on the dialog's own background.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const int W = 154, H = 101;
const QColor STEEL(196, 200, 208);
const QColor DARK(120, 124, 132);

bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "BMP"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

void outline(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(STEEL);
}

// A shank from x1 to x2 around the centre line y, of diameter d.
void shank(QPainter &p, double x1, double x2, double y, double d)
{
    outline(p);
    p.drawRect(QRectF(x1, y - d / 2, x2 - x1, d));
}

// A thread from x1 to x2: the core and the flanks as teeth on both sides, the lower row half a
// pitch on (the helix seen from the side).
void thread(QPainter &p, double x1, double x2, double y, double d, double pitch)
{
    const double core = d * 0.6;
    shank(p, x1, x2, y, core);
    for (double x = x1; x + pitch <= x2 + 0.01; x += pitch) {
        p.drawPolygon(QPolygonF({QPointF(x, y - core / 2), QPointF(x + pitch / 2, y - d / 2),
                                 QPointF(x + pitch, y - core / 2)}));
        const double xb = std::min(x + pitch / 2, x2 - pitch);
        p.drawPolygon(QPolygonF({QPointF(xb, y + core / 2), QPointF(xb + pitch / 2, y + d / 2),
                                 QPointF(xb + pitch, y + core / 2)}));
    }
}

// A point from x (diameter d) to x + length.
void tip(QPainter &p, double x, double y, double d, double length)
{
    outline(p);
    p.drawPolygon(QPolygonF({QPointF(x, y - d / 2), QPointF(x + length, y), QPointF(x, y + d / 2)}));
}

void countersunkHead(QPainter &p, double x, double y, double d, double head)
{
    outline(p);
    p.drawPolygon(QPolygonF({QPointF(x, y - head / 2), QPointF(x + 2, y - head / 2),
                             QPointF(x + 2 + (head - d) / 2, y - d / 2),
                             QPointF(x + 2 + (head - d) / 2, y + d / 2), QPointF(x + 2, y + head / 2),
                             QPointF(x, y + head / 2)}));
}

void caption(QPainter &p, const QString &text)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 82, W, 18), Qt::AlignCenter, text);
}

// Teeth around a circle of radius r about (cx, cy), pointing outwards.
void teethRing(QPainter &p, double cx, double cy, double r, int count, double height)
{
    outline(p);
    for (int k = 0; k < count; ++k) {
        const double a = 2 * M_PI * k / count, b = a + M_PI / count;
        p.drawPolygon(QPolygonF({QPointF(cx + r * std::cos(a - 0.12), cy + r * std::sin(a - 0.12)),
                                 QPointF(cx + (r + height) * std::cos(b - M_PI / count / 2),
                                         cy + (r + height) * std::sin(b - M_PI / count / 2)),
                                 QPointF(cx + r * std::cos(a + 0.12), cy + r * std::sin(a + 0.12))}));
    }
}

// Side view of a plate connector at x: a plate of thickness t and height h, teeth of length l
// to the left and/or right.
void toothedSide(QPainter &p, double x, double y, double h, double t, double l, bool left,
                 bool right)
{
    outline(p);
    p.drawRect(QRectF(x, y - h / 2, t, h));
    for (double z = y - h / 2 + 3; z < y + h / 2 - 2; z += 8) {
        if (right)
            p.drawPolygon(QPolygonF({QPointF(x + t, z), QPointF(x + t + l, z + 2), QPointF(x + t, z + 4)}));
        if (left)
            p.drawPolygon(QPolygonF({QPointF(x, z), QPointF(x - l, z + 2), QPointF(x, z + 4)}));
    }
}

// A front view of a round plate: outer radius r, bolt hole ri.
void roundPlate(QPainter &p, double cx, double cy, double r, double ri)
{
    outline(p);
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(cx, cy), ri, ri);
}

using Sketch = std::function<void(QPainter &)>;

struct Picture {
    const char *file;
    const char *name;
    Sketch draw;
};

void nail(QPainter &p, bool rings)
{
    outline(p);
    p.drawRect(QRectF(16, 26, 5, 28));  // flat head
    shank(p, 21, 120, 40, 9);
    if (rings) {
        p.setPen(QPen(DARK, 1.0));
        for (double x = 55; x < 118; x += 5)
            p.drawLine(QPointF(x, 36), QPointF(x + 2.5, 44));
    }
    tip(p, 120, 40, 9, 20);
}

void screw(QPainter &p, double threadFrom, bool washerHead, bool cylinderHead)
{
    const double y = 40, d = 14;
    if (washerHead) {
        outline(p);
        p.drawRect(QRectF(14, y - 20, 5, 40));
        p.drawPolygon(QPolygonF({QPointF(19, y - 14), QPointF(24, y - d / 2), QPointF(24, y + d / 2),
                                 QPointF(19, y + 14)}));
    } else if (cylinderHead) {
        outline(p);
        p.drawRect(QRectF(16, y - 10, 8, 20));
    } else {
        countersunkHead(p, 14, y, d, 26);
    }
    if (threadFrom > 24)
        shank(p, 24, threadFrom, y, d * 0.7);
    thread(p, threadFrom, 122, y, d, 7);
    tip(p, 122, y, d * 0.6, 16);
}

void bolt(QPainter &p)
{
    const double y = 40;
    outline(p);
    p.drawRect(QRectF(12, y - 14, 9, 28));  // hexagon head, side view
    p.setPen(QPen(DARK, 1.0));
    p.drawLine(QPointF(12, y - 5), QPointF(21, y - 5));
    p.drawLine(QPointF(12, y + 5), QPointF(21, y + 5));
    outline(p);
    p.drawRect(QRectF(21, y - 17, 3, 34));  // washer
    shank(p, 24, 92, y, 14);
    thread(p, 92, 140, y, 14, 6);
    p.drawRect(QRectF(112, y - 17, 3, 34));  // washer
    outline(p);
    p.drawRect(QRectF(115, y - 14, 10, 28));  // nut
    p.setPen(QPen(DARK, 1.0));
    p.drawLine(QPointF(115, y - 5), QPointF(125, y - 5));
    p.drawLine(QPointF(115, y + 5), QPointF(125, y + 5));
}

void dowel(QPainter &p)
{
    const double y = 40;
    outline(p);
    p.drawPolygon(QPolygonF({QPointF(20, y - 7), QPointF(22, y - 9), QPointF(128, y - 9), QPointF(130, y - 7),
                             QPointF(130, y + 7), QPointF(128, y + 9), QPointF(22, y + 9),
                             QPointF(20, y + 7)}));
}

void splitRing(QPainter &p)
{
    // Front view: a ring with its cut; side view: the ring's band.
    outline(p);
    QPainterPath ring;
    ring.addEllipse(QPointF(48, 40), 32, 32);
    ring.addEllipse(QPointF(48, 40), 27, 27);
    p.drawPath(ring);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(48, 6), QPointF(48, 15));
    outline(p);
    p.drawRect(QRectF(112, 8, 10, 64));
    p.setPen(QPen(DARK, 1.0));
    p.drawLine(QPointF(117, 8), QPointF(117, 72));
}

// Toothed plates: round (teeth on its rim), square, or a ring of trapezoid teeth; one- or
// two-sided in the side view.
void toothedPlate(QPainter &p, int shape, bool twoSided)
{
    if (shape == 0) {  // round, teeth bent out of the rim
        roundPlate(p, 48, 40, 28, 7);
        teethRing(p, 48, 40, 28, 14, 6);
    } else if (shape == 1) {  // square
        outline(p);
        p.drawRect(QRectF(16, 8, 64, 64));
        for (int k = 0; k < 4; ++k) {
            const double s = 12 + 14 * k;
            p.drawPolygon(QPolygonF({QPointF(16 + s, 8), QPointF(16 + s + 5, 2), QPointF(16 + s + 10, 8)}));
            p.drawPolygon(QPolygonF({QPointF(16 + s, 72), QPointF(16 + s + 5, 78), QPointF(16 + s + 10, 72)}));
        }
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(48, 40), 7, 7);
    } else {  // ring with trapezoid teeth
        outline(p);
        QPainterPath ring;
        ring.addEllipse(QPointF(48, 40), 30, 30);
        ring.addEllipse(QPointF(48, 40), 20, 20);
        p.drawPath(ring);
        p.setPen(QPen(DARK, 1.0));
        for (int k = 0; k < 12; ++k) {
            const double a = 2 * M_PI * k / 12;
            p.drawLine(QPointF(48 + 20 * std::cos(a), 40 + 20 * std::sin(a)),
                       QPointF(48 + 30 * std::cos(a), 40 + 30 * std::sin(a)));
        }
        outline(p);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(48, 40), 7, 7);
    }
    toothedSide(p, 112, 40, 64, 3, 8, twoSided, true);
    if (!twoSided) {  // the hub of the one-sided connector
        outline(p);
        p.drawRect(QRectF(104, 32, 8, 16));
    }
}

void discDowel(QPainter &p)
{
    // A flat round disc with a flange round its bolt hole; side view: disc and flange.
    roundPlate(p, 48, 40, 30, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(DARK, 1.0));
    p.drawEllipse(QPointF(48, 40), 14, 14);
    outline(p);
    p.drawRect(QRectF(110, 10, 6, 60));
    p.drawRect(QRectF(116, 26, 8, 28));
}

const Picture pictures[] = {
    {"Nagel.bmp", "Nagel", [](QPainter &p) { nail(p, false); }},
    {"SonderNagel.bmp", "Sondernagel", [](QPainter &p) { nail(p, true); }},
    {"Schraube.bmp", "Holzschraube", [](QPainter &p) { screw(p, 70, false, false); }},
    {"SPAX_Teil_Senk.bmp", "Senkkopf, Teilgewinde", [](QPainter &p) { screw(p, 64, false, false); }},
    {"SPAX_Teil_Teller.bmp", "Tellerkopf, Teilgewinde", [](QPainter &p) { screw(p, 64, true, false); }},
    {"SPAX_Voll.bmp", "Vollgewinde", [](QPainter &p) { screw(p, 24, false, true); }},
    {"Ringduebel_A1.bmp", "Ringd\u00fcbel A1", splitRing},
    {"Scheibenduebel_B1.bmp", "Scheibend\u00fcbel B1", discDowel},
    {"Scheibenduebel_C1.bmp", "Scheibend\u00fcbel C1", [](QPainter &p) { toothedPlate(p, 0, true); }},
    {"Scheibenduebel_C2.bmp", "Scheibend\u00fcbel C2", [](QPainter &p) { toothedPlate(p, 0, false); }},
    {"Scheibenduebel_C5.bmp", "Scheibend\u00fcbel C5", [](QPainter &p) { toothedPlate(p, 1, true); }},
    {"Scheibenduebel_C10.bmp", "Scheibend\u00fcbel C10", [](QPainter &p) { toothedPlate(p, 2, true); }},
    {"Scheibenduebel_C11.bmp", "Scheibend\u00fcbel C11", [](QPainter &p) { toothedPlate(p, 2, false); }},
    {"Stabduebel_G10.bmp", "Stabd\u00fcbel", dowel},
    {"Bolzen.bmp", "Bolzen", bolt},
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (const Picture &pic : pictures) {
        QImage image(W, H, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, true);
            pic.draw(p);
            caption(p, QString::fromUtf8(pic.name));
        }
        ok = save(image, folder + "/" + pic.file) && ok;
    }
    return ok ? 0 : 1;
}
