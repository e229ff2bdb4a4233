// pixinfo <picture> <answer file>: writes the picture-information answer of the print list
// (PVL_writePictureInfo): the picture's file name (at most 19 characters), its size in pixels,
// its resolution in dots per inch (300 when the picture states none) and its size in cm at
// that resolution. The answer is written beside itself and renamed into place, so the caller
// finds it whole or not at all. Exit code 0 on success, 1 when the picture cannot be read or
// the answer cannot be written.
#include "kvtlib/kvtpvl.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 1;
    const QString picturePath = QString::fromLocal8Bit(argv[1]);
    const QString answerPath = QString::fromLocal8Bit(argv[2]);

    QImageReader reader(picturePath);
    const QImage image = reader.read();
    if (image.isNull())
        return 1;

    PVL_PICTURE_INFO info;
    PVL_defaultPictureInfo(&info);
    const QByteArray name = QFileInfo(picturePath).fileName().toLocal8Bit();
    std::snprintf(info.name, sizeof info.name, "%s", name.constData());
    info.width = image.width();
    info.height = image.height();
    // A picture without a resolution keeps the one of a new image; such a picture counts as 300.
    const int unstated = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
    const int dotsPerMeter = image.dotsPerMeterX();
    if (dotsPerMeter > 0 && dotsPerMeter != unstated)
        info.resolution = static_cast<int>(std::lround(dotsPerMeter * 0.0254));
    if (info.resolution <= 0)
        info.resolution = 300;
    info.widthCm = info.width * 2.54 / info.resolution;
    info.heightCm = info.height * 2.54 / info.resolution;

    const QString partPath = answerPath + QStringLiteral(".part");
    FILE *fp = std::fopen(partPath.toLocal8Bit().constData(), "wb");
    if (!fp)
        return 1;
    const int written = PVL_writePictureInfo(fp, &info);
    const bool closed = std::fclose(fp) == 0;
    if (!written || !closed) {
        QFile::remove(partPath);
        return 1;
    }
    QFile::remove(answerPath);
    if (!QFile::rename(partPath, answerPath)) {
        QFile::remove(partPath);
        return 1;
    }
    return 0;
}
