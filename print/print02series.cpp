// The diagram series record with its value source, the cut-list names, turning a picture file,
// and the log of the print-list calls.
#include "print/print02.h"

#include "kvtlib/kvtmem.h"
#include "model/kolpdata.h"
#include "mutools/mutra.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QTransform>

#include <algorithm>

namespace {

// At least one value is allocated, so a count of 0 or below still gives a block that can be read
// at index 0 and freed.
double *newValues(int points)
{
    auto *block = static_cast<double *>(
        KVTMalloc(__FILE__, __LINE__, "series", static_cast<size_t>(std::max(points, 1)) * sizeof(double)));
    Check_Alloc(block);
    return block;
}

// Takes the pointer by reference and nulls it, so a second release of the same array does nothing.
void release(double *&block)
{
    if (block)
        KVTFree(__FILE__, __LINE__, "series", block);
    block = nullptr;
}

} // namespace

ObjectResultSeries::~ObjectResultSeries()
{
    freeArrays();
}

void ObjectResultSeries::freeArrays()
{
    release(x);
    release(a);
    release(b);
}

// The old arrays go first, so a series can be resized repeatedly. b stays null while componentB is
// -1. 5 points give 4 segments; 0 points give 0 segments.
void ObjectResultSeries::newArrays(int points)
{
    freeArrays();
    x = newValues(points);
    a = newValues(points);
    if (componentB != -1)
        b = newValues(points);
    segmentCount = std::max(points, 1) - 1;
}

void plotSegmentValues(int kind, int index, void *series, double *first, double *second)
{
    const auto *s = static_cast<const ObjectResultSeries *>(series);
    // These early returns leave both outputs untouched, whereas a kind above 2, a missing array or
    // an index out of range gives 0.0 twice.
    if (!s || s->empty() || !first || !second || kind < -1)
        return;
    const double *values = nullptr;
    switch (kind) {
    case -1:
        *first = *second = -1.0;
        return;
    case 0:
        values = s->x;
        break;
    case 1:
        values = s->a;
        break;
    case 2:
        values = s->b;
        break;
    default:
        break;
    }
    // A segment outside the series reads nothing (the arrays hold segmentCount + 1 points).
    if (!values || index < 0 || index >= s->segmentCount) {
        *first = *second = 0.0;
        return;
    }
    *first = values[index];
    *second = values[index + 1];
}

QString cutListFileName(int prefixFlag, int a, int b, int c, int d)
{
    // The later arg calls leave "%PROJ%" alone because no digit follows its percent signs: (1, 1,
    // 2, 3, 4) gives "%PROJ%_cut_1_2_3_4.pvl".
    const QString prefix = prefixFlag != 0 ? QStringLiteral("%PROJ%") : component_base;
    return QStringLiteral("%1_cut_%2_%3_%4_%5.pvl").arg(prefix).arg(a).arg(b).arg(c).arg(d);
}

int rotatePictureFile(const char *fileName)
{
    if (!fileName || !*fileName)
        return 0;
    const QString name = QFile::decodeName(fileName);
    QImage picture;
    if (!picture.load(name))
        return 0;
    const QPoint centre = picture.rect().center();
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    // A three-quarter turn swaps the sides: 400 x 300 pixels become 300 x 400.
    turn.rotate(270);
    const QImage turned = picture.transformed(turn, Qt::SmoothTransformation);
    // Writes beside the picture and replaces it only on commit, so a failed write keeps the old
    // file.
    QSaveFile out(name);
    if (!out.open(QIODevice::WriteOnly))
        return 0;
    // The format comes from the file's suffix: "a.b.png" is written as png.
    QImageWriter writer(&out, QFileInfo(name).suffix().toLatin1());
    if (!writer.write(turned)) {
        out.cancelWriting();
        return 0;
    }
    return out.commit() ? 1 : 0;
}

QStringList &printServiceCalls()
{
    // One list for the whole program run, made on the first call; callers change it through the
    // reference.
    static QStringList calls;
    return calls;
}
