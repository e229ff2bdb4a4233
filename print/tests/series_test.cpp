// The diagram series record and its value source, the names of the files beside the list and
// turning a picture file.
#include "print/print02.h"
#include "print/tests/printfixture.h"

#include "fe/kolpnet.h"
#include "model/kolpviews.h"

#include <QFile>
#include <QImage>

#include <cmath>

namespace {

using Names = PrintFixture;

TEST_F(Names, PictureAndCutListNames)
{
    setComponentFileNames(QString::fromStdString(dir.file("W1")), 0);
    const std::string base = dir.file("W1");
    EXPECT_EQ(std::string(druPictureNamePng(0, nullptr, 3, -1)), base + "_dru95_scr_3.png");
    EXPECT_EQ(std::string(druPictureNamePng(1, nullptr, 3, -1)), "%PROJ%_dru95_scr_3.png");
    // 0 is a sub-number like any other; only -1 gives the short form.
    EXPECT_EQ(std::string(druPictureNamePng(0, nullptr, 3, 0)), base + "_dru95_scr_3_0.png");
    EXPECT_EQ(cutListFileName(1, 2, 0, 1, 4), QStringLiteral("%PROJ%_cut_2_0_1_4.pvl"));
    EXPECT_EQ(cutListFileName(0, 2, 0, 1, 4), QString::fromStdString(base) + "_cut_2_0_1_4.pvl");
}

TEST_F(Names, RotatingAPictureFourTimesGivesItBack)
{
    const QString name = QString::fromStdString(dir.file("bild.png"));
    QImage picture(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    ASSERT_TRUE(picture.save(name));
    const QByteArray path = QFile::encodeName(name);
    ASSERT_EQ(rotatePictureFile(path.constData()), 1);
    const QImage once(name);
    ASSERT_EQ(once.size(), QSize(300, 400));
    // A quarter turn counter-clockwise: the top-right corner comes to the top left.
    EXPECT_EQ(once.pixel(0, 0), picture.pixel(399, 0));
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(rotatePictureFile(path.constData()), 1);
    EXPECT_EQ(QImage(name).convertToFormat(QImage::Format_RGB32), picture);
    // A file that is no picture stays as it was.
    const std::string text = dir.file("kein.png");
    std::ofstream(text) << "kein Bild";
    EXPECT_EQ(rotatePictureFile(text.c_str()), 0);
    EXPECT_EQ(fileBytes(text), "kein Bild");
}

// A series of three points along a joint: x 0, 500, 1000; a 1, 2, 3; b 10, 20, 30 when asked.
class Series : public ::testing::Test {
protected:
    void fill(ObjectResultSeries &s, bool second)
    {
        s.springResults.push_back(&spring);
        s.componentA = 5;
        s.componentB = second ? 6 : -1;
        s.newArrays(3);
        for (int i = 0; i < 3; ++i) {
            s.x[i] = 500.0 * i;
            s.a[i] = i + 1;
            if (s.b)
                s.b[i] = 10.0 * (i + 1);
        }
    }
    FeSpringResult spring;
};

TEST_F(Series, ValuesOfASegment)
{
    ObjectResultSeries s;
    fill(s, true);
    EXPECT_EQ(s.segmentCount, 2);
    EXPECT_TRUE(s.beamResults.empty() && s.lineResults.empty());
    struct Case {
        int kind, index;
        double first, second;
    };
    // The last segment reads the last two points.
    const Case cases[] = {{0, 1, 500, 1000}, {1, 0, 1, 2}, {2, 1, 20, 30}, {-1, 0, -1, -1}, {3, 0, 0, 0}};
    for (const Case &c : cases) {
        double first = 7, second = 7;
        plotSegmentValues(c.kind, c.index, &s, &first, &second);
        EXPECT_EQ(first, c.first) << c.kind;
        EXPECT_EQ(second, c.second) << c.kind;
    }
    // Below -1 nothing is written.
    double first = 7, second = 7;
    plotSegmentValues(-2, 0, &s, &first, &second);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 7);
}

TEST_F(Series, MissingArraysAndEmptyLists)
{
    ObjectResultSeries one;
    fill(one, false);
    EXPECT_EQ(one.componentB, -1);
    EXPECT_EQ(one.b, nullptr);
    double first = 7, second = 7;
    plotSegmentValues(2, 0, &one, &first, &second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    one.freeArrays();
    first = second = 7;
    plotSegmentValues(0, 0, &one, &first, &second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    // -1 needs no array, only a result entry.
    plotSegmentValues(-1, 0, &one, &first, &second);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);

    // Beam lines without result records: the entries are kept, but there is no point; with all
    // three lists empty nothing is written at all.
    ObjectResultSeries beam;
    beam.beamResults = {nullptr, nullptr};
    beam.componentA = 0;
    EXPECT_FALSE(beam.empty());
    EXPECT_EQ(beam.x, nullptr);
    ObjectResultSeries none;
    first = second = 7;
    for (int kind : {-1, 0, 1, 2})
        plotSegmentValues(kind, 0, &none, &first, &second);
    plotSegmentValues(-1, 0, nullptr, &first, &second);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 7);
}

TEST_F(Series, NewArraysReplaceTheOldOnes)
{
    // Run under the sanitizer, this shows that the arrays are released when replaced and when
    // the series goes.
    ObjectResultSeries s;
    fill(s, true);
    s.componentB = -1;
    s.newArrays(5);
    EXPECT_EQ(s.segmentCount, 4);
    EXPECT_EQ(s.b, nullptr);
    s.x[4] = 1.0;
}

} // namespace
