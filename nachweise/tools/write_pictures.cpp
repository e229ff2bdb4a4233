// Writes the pictures of the check editor's dialogs into the data folder given as argument:
// "bigdigit.bmp", the digits 1 to 9 side by side in cells of 48 x 74 pixels on white (white is
// the transparent colour where the generation dialog draws a digit behind a grouping window);
// the button strip of "Verwaltung der Nachweise" "nchwbuts.bmp" (eleven faces of 26 x 26 pixels,
// 34 pixels apart), the two faces of its generation-rule page "nchwrule.bmp", and the extra
// buttons "dtlnchwb.bmp" and "NAD/Nad-EC2-Button.bmp", all on grey 192 (transparent).
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <QDir>
#include <QPainterPath>

#include <cstdio>

namespace {

const QColor GREY(192, 192, 192);

bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "BMP"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

void plus(QPainter &p, int x, int y)
{
    p.setPen(QPen(QColor(0, 140, 0), 3));
    p.drawLine(x - 4, y, x + 4, y);
    p.drawLine(x, y - 4, x, y + 4);
}

void sheet(QPainter &p, int x, int y)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(x + 3, y + 2, 15, 20);
    p.setBrush(Qt::NoBrush);
}

// One face of the strip: code k in strip order 1, 2, 3, 5, 14, 6, 4, 7, 8, 10, 11.
void face(QPainter &p, int k, int x)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font("DejaVu Sans");
    switch (k) {
    case 0:  // new check: a sheet with a green tick and a plus
        sheet(p, x, 0);
        p.setPen(QPen(QColor(0, 150, 0), 2));
        p.drawPolyline(QPolygon({QPoint(x + 6, 12), QPoint(x + 9, 16), QPoint(x + 15, 6)}));
        plus(p, x + 20, 19);
        break;
    case 1: {  // new extremization: a blue envelope and a plus
        QPainterPath path(QPointF(x + 2, 20));
        path.cubicTo(x + 6, 2, x + 14, 2, x + 20, 14);
        p.setPen(QPen(QColor(0, 0, 192), 2));
        p.drawPath(path);
        p.setPen(Qt::black);
        p.drawLine(x + 2, 22, x + 22, 22);
        plus(p, x + 20, 19);
        break;
    }
    case 2:  // new load collective: red arrows and a plus
        p.setPen(QPen(QColor(200, 0, 0), 2));
        for (int i = 0; i < 3; ++i) {
            p.drawLine(x + 4 + 6 * i, 3, x + 4 + 6 * i, 13);
            p.drawLine(x + 2 + 6 * i, 10, x + 4 + 6 * i, 13);
            p.drawLine(x + 6 + 6 * i, 10, x + 4 + 6 * i, 13);
        }
        p.setPen(Qt::black);
        p.drawLine(x + 1, 15, x + 17, 15);
        plus(p, x + 20, 20);
        break;
    case 3:  // generation: a sum sign over a stack of rows
        font.setPixelSize(20);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(150, 100, 0));
        p.drawText(QRect(x, 0, 26, 26), Qt::AlignCenter, QString(QChar(0x03A3)));
        break;
    case 4:  // comments: a speech bubble
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 255, 200));
        p.drawRoundedRect(x + 2, 3, 21, 14, 4, 4);
        p.drawPolygon(QPolygon({QPoint(x + 6, 17), QPoint(x + 6, 23), QPoint(x + 12, 17)}));
        p.setBrush(Qt::NoBrush);
        break;
    case 5:  // delete: a red cross
        p.setPen(QPen(QColor(200, 0, 0), 3));
        p.drawLine(x + 5, 5, x + 21, 21);
        p.drawLine(x + 21, 5, x + 5, 21);
        break;
    case 6:  // general settings: a slider panel
        p.setPen(Qt::black);
        for (int i = 0; i < 3; ++i) {
            p.drawLine(x + 4, 6 + 7 * i, x + 22, 6 + 7 * i);
            p.setBrush(QColor(0, 0, 160));
            p.drawRect(x + 6 + 5 * i, 4 + 7 * i, 4, 4);
            p.setBrush(Qt::NoBrush);
        }
        break;
    case 7:  // check the state: a magnifier over a sheet
        sheet(p, x, 0);
        p.setPen(QPen(QColor(0, 0, 128), 2));
        p.drawEllipse(x + 10, 9, 9, 9);
        p.drawLine(x + 18, 17, x + 23, 22);
        break;
    case 8:  // cancel: a red circle with a bar
        p.setPen(QPen(QColor(200, 0, 0), 3));
        p.drawEllipse(x + 4, 4, 18, 18);
        p.drawLine(x + 7, 7, x + 19, 19);
        break;
    case 9:  // help
        font.setPixelSize(20);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0, 0, 160));
        p.drawText(QRect(x, 0, 26, 26), Qt::AlignCenter, "?");
        break;
    default:  // end: a green tick
        p.setPen(QPen(QColor(0, 150, 0), 4));
        p.drawPolyline(QPolygon({QPoint(x + 4, 13), QPoint(x + 10, 20), QPoint(x + 22, 5)}));
        break;
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

bool writeCheckManagerPictures(const QString &folder)
{
    QImage strip(11 * 34, 32, QImage::Format_RGB32);
    strip.fill(GREY);
    {
        QPainter p(&strip);
        for (int k = 0; k < 11; ++k)
            face(p, k, 34 * k);
    }
    QImage rule(270, 40, QImage::Format_RGB32);
    rule.fill(GREY);
    {
        QPainter p(&rule);
        QFont font("DejaVu Sans");
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(30, 0, 90, 40), Qt::AlignVCenter | Qt::AlignLeft, "Lastkollektive\nauflisten");
        p.drawText(QRect(180, 0, 90, 40), Qt::AlignVCenter | Qt::AlignLeft, "Vorschrift\nbearbeiten");
        p.setPen(QColor(200, 0, 0));
        for (int i = 0; i < 4; ++i)
            p.drawLine(6, 9 + 6 * i, 24, 9 + 6 * i);
        p.setPen(QPen(QColor(150, 100, 0), 2));
        p.drawRect(156, 10, 18, 20);
        p.drawLine(160, 16, 170, 16);
        p.drawLine(160, 22, 170, 22);
    }
    QImage detail(26, 26, QImage::Format_RGB32);
    detail.fill(GREY);
    {
        QPainter p(&detail);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0, 0, 160), 2));
        p.drawEllipse(6, 6, 14, 14);
        p.drawLine(13, 2, 13, 24);
        p.drawLine(2, 13, 24, 13);
    }
    QImage annex(26, 26, QImage::Format_RGB32);
    annex.fill(GREY);
    {
        QPainter p(&annex);
        QFont font("DejaVu Sans");
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        p.fillRect(2, 2, 22, 7, Qt::black);
        p.fillRect(2, 9, 22, 7, QColor(220, 0, 0));
        p.fillRect(2, 16, 22, 7, QColor(255, 204, 0));
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 26, 26), Qt::AlignCenter, "NA");
    }
    QDir(folder).mkpath("NAD");
    return save(strip, folder + "/nchwbuts.bmp") && save(rule, folder + "/nchwrule.bmp") &&
           save(detail, folder + "/dtlnchwb.bmp") && save(annex, folder + "/NAD/Nad-EC2-Button.bmp");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QImage image(9 * 48, 74, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font("DejaVu Sans");
    font.setPixelSize(70);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(200, 210, 230));
    for (int g = 0; g < 9; ++g)
        painter.drawText(QRect(48 * g, 0, 48, 74), Qt::AlignCenter, QString::number(g + 1));
    painter.end();
    if (!writeCheckManagerPictures(QString::fromLocal8Bit(argv[1])))
        return 1;
    const QString path = QString::fromLocal8Bit(argv[1]) + "/bigdigit.bmp";
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
