// Writes the pictures of the check editor's dialogs into the data folder given as argument:
// "bigdigit.bmp", the digits 1 to 9 side by side in cells of 48 x 74 pixels on white (white is
// the transparent colour where the generation dialog draws a digit behind a grouping window).
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdio>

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
    const QString path = QString::fromLocal8Bit(argv[1]) + "/bigdigit.bmp";
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
