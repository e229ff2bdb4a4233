// The drawings of graphics blocks and stripes: the mapping of code points into the block's box,
// texts, the drawing state, fills and patterns, dashes, pictures, symbols, contour triangles and
// stripe graphics; as shapes of the layout dump and as pixels of the rendered page.
#include "platform/pvlview/pvlgraphic.h"
#include "platform/pvlview/pvlpainter.h"
#include "platform/pvlview/tests/pvltestsupport.h"
#include "testdata/support/keptpictures.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A graphics block with the frame "x1 x2 y1 y2" and the code lines; its box stands at the top
// left of the text area (2.5, 1.5 cm).
std::string graphic(const std::string &frame, const std::string &codes)
{
    return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n" + frame + "\n" + codes + " -1\n";
}

// Points of a shape row ("x,y" words).
std::vector<QPointF> points(const DumpRow &r)
{
    std::vector<QPointF> p;
    for (const QString &w : r.words())
        if (w.contains(',') && !w.startsWith("box=")) {
            const QStringList xy = w.split(',');
            p.emplace_back(xy[0].toDouble(), xy[1].toDouble());
        }
    return p;
}

// The value of a "key=value" word of a row.
QString attr(const DumpRow &r, const QString &key)
{
    for (const QString &w : r.words())
        if (w.startsWith(key + "="))
            return w.mid(key.size() + 1);
    return QString();
}

struct Rendered {
    QImage image;
    double px;  // pixels per cm
    Rendered(const PvlLayout &layout, double dpi = 200) : px(dpi / 2.54)
    {
        image = PvlPainter(layout).render(0, dpi);
    }
    QRgb at(double x, double y) const { return image.pixel(qRound(x * px), qRound(y * px)); }
    // Pixels darker than grey 128 in the rectangle (cm).
    int dark(const QRectF &cm) const
    {
        int n = 0;
        for (int y = qRound(cm.top() * px); y < qRound(cm.bottom() * px); ++y)
            for (int x = qRound(cm.left() * px); x < qRound(cm.right() * px); ++x)
                n += qGray(image.pixel(x, y)) < 128;
        return n;
    }
    int pixels(const QRectF &cm) const
    {
        return (qRound(cm.bottom() * px) - qRound(cm.top() * px)) * (qRound(cm.right() * px) - qRound(cm.left() * px));
    }
    double meanGrey(const QRectF &cm) const
    {
        double sum = 0;
        int n = 0;
        for (int y = qRound(cm.top() * px); y < qRound(cm.bottom() * px); ++y)
            for (int x = qRound(cm.left() * px); x < qRound(cm.right() * px); ++x, ++n)
                sum += qGray(image.pixel(x, y));
        return n ? sum / n : 255;
    }
};

bool near(const QPointF &a, const QPointF &b, double tol = 0.011)
{
    return std::fabs(a.x() - b.x()) <= tol && std::fabs(a.y() - b.y()) <= tol;
}

class PvlGraphic : public ::testing::Test {
protected:
    void SetUp() override { qputenv("DATA", KOLPS_SOURCE_DIR "/data"); }
};

// The numbers of a code line: plain decimals, a sign, hexadecimal, exponents, values out of range
// and not finite, each read exactly as C's strtod reads it; reading stops at the first word.
TEST(PvlNumbers, ReadAsStrtodReadsThemUpToTheFirstWord)
{
    const struct {
        const char *line;
        std::vector<double> numbers;
        bool finite;
        size_t stop;
    } cases[] = {
        {" 46 12.25 -0.50 0.1234", {46, 12.25, -0.5, 0.1234}, true, 22},
        {"+3 0x10 -0x1p1 1.5e-3", {3, 16, -2, 0.0015}, true, 21},
        {"1e999 -inf 2", {HUGE_VAL, -HUGE_VAL, 2}, false, 12},
        {"7 12abc 8", {7}, true, 2},
        {"  	", {}, true, 3},
        {"0.1 0.2 0.3", {0.1, 0.2, 0.3}, true, 11},
    };
    for (const auto &c : cases) {
        bool finite = !c.finite;
        size_t stop = 99;
        EXPECT_EQ(pvlNumbers(c.line, &finite, &stop), c.numbers) << c.line;
        EXPECT_EQ(finite, c.finite) << c.line;
        EXPECT_EQ(stop, c.stop) << c.line;
    }
}

TEST_F(PvlGraphic, CodePointsMapIntoTheBoxByTheFrameDirections)
{
    // box: left 2.5, top 1.5, 10 x 5 cm; the line from (1, 1) to (3, 2)
    const struct {
        const char *frame;
        QPointF a, b;
    } cases[] = {
        {"0 10 0 5", {3.5, 5.5}, {5.5, 4.5}},    // y up from the bottom
        {"0 10 5 0", {3.5, 2.5}, {5.5, 3.5}},    // y down from the top
        {"10 0 0 5", {11.5, 5.5}, {9.5, 4.5}},   // x mirrored
    };
    for (const auto &c : cases) {
        Laid l(graphic(c.frame, " 1  1 1 3 2\n"));
        const std::vector<DumpRow> lines = l.of("gline");
        ASSERT_EQ(lines.size(), 1u) << c.frame;
        const std::vector<QPointF> p = points(lines[0]);
        ASSERT_EQ(p.size(), 2u);
        EXPECT_TRUE(near(p[0], c.a)) << c.frame << " " << p[0].x() << "," << p[0].y();
        EXPECT_TRUE(near(p[1], c.b)) << c.frame << " " << p[1].x() << "," << p[1].y();
    }
}

TEST_F(PvlGraphic, ASizeNumberOnTheKindLineGivesThePicturesPaperSize)
{
    // A size number n (kind above 3) gives n / 1710 cm² at the frame's aspect ratio; the frame's
    // units are stretched onto that box, axis directions kept, pen widths and texts stay paper cm.
    // Other kinds read the frame in cm: -1 shrinks its 135 cm to the 17 cm text width (scale
    // 17/135, pen 0.03 cm -> 0.004 cm), 1 and 3 (with its value line) stay 4 x 2 cm.
    const struct {
        const char *head;  // kind line, frame and a kind 3's value
        const char *box;   // "w h" of the box, cm
        QPointF a, b;      // the line from the frame's (x1, y1) to its middle
        const char *width;
    } cases[] = {
        {"83790\n67.5 -67.5 67.5 -67.5", "7.00 7.00", {2.5, 8.5}, {6.0, 5.0}, "0.030"},  // 1710·7·7
        {"54720\n0 140 0 70", "8.00 4.00", {2.5, 5.5}, {6.5, 3.5}, "0.030"},             // 1710·8·4
        {"-1\n67.5 -67.5 67.5 -67.5", "17.00 17.00", {2.5, 18.5}, {11.0, 10.0}, "0.004"},
        {"1\n0 4 0 2", "4.00 2.00", {2.5, 3.5}, {4.5, 2.5}, "0.030"},
        {"3\n0 4 0 2\n50", "4.00 2.00", {2.5, 3.5}, {4.5, 2.5}, "0.030"},
    };
    for (const auto &c : cases) {
        const std::string head = c.head;
        const std::string frame = head.substr(head.find('\n') + 1);
        const std::vector<double> f = pvlNumbers(frame);
        const double mx = (f[0] + f[1]) / 2, my = (f[2] + f[3]) / 2;
        Laid l("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n" + head + "\n 6 0.03\n 13 0.5\n" +
               " 1  " + std::to_string(f[0]) + " " + std::to_string(f[2]) + " " + std::to_string(mx) + " " +
               std::to_string(my) + "\n 9 " + std::to_string(mx) + " " + std::to_string(my) + " 0 0 201 \256T\257\n -1\n");
        const std::vector<DumpRow> boxes = l.of("box");
        ASSERT_EQ(boxes.size(), 1u) << c.head;
        EXPECT_TRUE(boxes[0].rest.startsWith(c.box)) << c.head << ": " << boxes[0].rest.toStdString();
        EXPECT_DOUBLE_EQ(boxes[0].x, 2.5);
        EXPECT_DOUBLE_EQ(boxes[0].y, 1.5);
        const std::vector<DumpRow> lines = l.of("gline");
        ASSERT_EQ(lines.size(), 1u) << c.head;
        const std::vector<QPointF> p = points(lines[0]);
        ASSERT_EQ(p.size(), 2u);
        EXPECT_TRUE(near(p[0], c.a)) << c.head << " " << p[0].x() << "," << p[0].y();
        EXPECT_TRUE(near(p[1], c.b)) << c.head << " " << p[1].x() << "," << p[1].y();
        EXPECT_EQ(attr(lines[0], "w"), c.width) << c.head;
        if (c.width == std::string("0.030")) {
            ASSERT_EQ(l.of("gtext").size(), 1u);
            EXPECT_EQ(attr(l.of("gtext")[0], "h"), "0.50") << c.head;
        }
        EXPECT_TRUE(l.layout->log().empty()) << c.head;
    }
    // a size number with a frame without area: the frame is read in cm, with a log line
    Laid flat("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n83790\n0 0 0 5\n -1\n");
    ASSERT_EQ(flat.of("box").size(), 1u);
    EXPECT_TRUE(flat.of("box")[0].rest.startsWith("0.00 5.00"));
    EXPECT_EQ(flat.layout->log().size(), 1u);
    // extreme extents: the picture is 7·10^300 x 7·10^-300 cm, shrunk to the text width
    Laid thin("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n83790\n0 1e300 0 1e-300\n 1  0 0 1e300 1e-300\n -1\n");
    ASSERT_EQ(thin.of("box").size(), 1u);
    EXPECT_TRUE(thin.of("box")[0].rest.startsWith("17.00 0.00")) << thin.of("box")[0].rest.toStdString();
    ASSERT_EQ(thin.of("gline").size(), 1u);
    const std::vector<QPointF> p = points(thin.of("gline")[0]);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_TRUE(near(p[1], {19.5, 1.5})) << p[1].x() << "," << p[1].y();
}

TEST_F(PvlGraphic, TextsAreAlignedTurnedSizedAndStyled)
{
    Laid l(graphic("0 10 0 5",
                   " 9 5 2 5 2 201 \256L\257\n"
                   " 9 5 2 5 2 210 \256C\257\n"
                   " 9 5 2 5 2 212 \256R\257\n"
                   " 9 5 2 5 2 226 \256T\257\n"
                   " 9 5 2 5 2 466 \256U\257\n"
                   " 14 -30 0\n"
                   " 10 5 2 5 2 201 \256W\257\n"
                   " 13 0.5\n"
                   " 7 5\n"
                   " 2 1 1 \256Gross\257\n"));
    auto row = [&](const char *text) {
        for (const DumpRow &r : l.of("gtext"))
            if (r.rest.endsWith(QString(" ") + text))
                return r;
        return DumpRow{};
    };
    auto box = [&](const char *text) {
        const QStringList v = attr(row(text), "box").split(',');
        return v.size() == 4 ? QRectF(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble()) : QRectF();
    };
    // the point (5, 2) is page (7.5, 4.5); the box is in the text's frame around the point
    EXPECT_DOUBLE_EQ(row("L").x, 7.5);
    EXPECT_DOUBLE_EQ(row("L").y, 4.5);
    const QRectF left = box("L"), centre = box("C"), right = box("R"), top = box("T");
    EXPECT_NEAR(left.left(), 0, 0.006);     // left-bottom at the point
    EXPECT_NEAR(left.bottom(), 0, 0.006);
    EXPECT_NEAR(left.height(), 0.25, 0.006);
    EXPECT_NEAR(centre.center().x(), 0, 0.006);  // centred on the point
    EXPECT_NEAR(centre.center().y(), 0, 0.006);
    EXPECT_NEAR(right.right(), 0, 0.006);   // right-middle
    EXPECT_NEAR(right.center().y(), 0, 0.006);
    EXPECT_NEAR(top.center().x(), 0, 0.006);  // centre-top
    EXPECT_NEAR(top.top(), 0, 0.006);
    EXPECT_EQ(attr(row("U"), "a"), "90.0");  // read upwards
    EXPECT_NEAR(box("U").center().x(), 0, 0.006);
    EXPECT_EQ(attr(row("W"), "a"), "-30.0");
    EXPECT_EQ(attr(row("L"), "a"), "0.0");
    EXPECT_EQ(attr(row("Gross"), "h"), "0.50");
    EXPECT_TRUE(row("Gross").words().contains("b"));
    EXPECT_FALSE(row("L").words().contains("b"));

    // pixels: the left-bottom text lies right of and above its point, the right-aligned one left
    const Rendered r(*l.layout);
    const double w = box("L").width();
    EXPECT_GT(r.dark(QRectF(7.5, 4.25, w, 0.25)), 10);
    EXPECT_EQ(r.dark(QRectF(6.5, 4.62, 0.8, 0.3)), 0);  // nothing below-left of the point
    keepPicture(r.image.copy(qRound(2.5 * r.px), qRound(1.5 * r.px), qRound(10 * r.px), qRound(5 * r.px)), "pvlgraphic-texts.png");
}

TEST_F(PvlGraphic, PushAndPopRestoreThePenAndAnUnmatchedPopIsIgnored)
{
    Laid l(graphic("0 10 0 5",
                   " 6 0.02\n 30\n 6 0.04\n50 255 0 0\n 1  0 1 10 1\n 31\n 1  0 2 10 2\n 31\n 1  0 3 10 3\n"));
    const std::vector<DumpRow> lines = l.of("gline");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(attr(lines[0], "w"), "0.040");
    EXPECT_TRUE(lines[0].words().contains("#ff0000"));
    EXPECT_EQ(attr(lines[1], "w"), "0.020");
    EXPECT_TRUE(lines[1].words().contains("#000000"));
    EXPECT_EQ(attr(lines[2], "w"), "0.020");
    // each block starts fresh: pen class 2
    Laid next(graphic("0 10 0 5", " 6 0.3\n") + graphic("0 10 0 5", " 1  0 1 10 1\n"));
    ASSERT_EQ(next.of("gline").size(), 1u);
    EXPECT_EQ(attr(next.of("gline")[0], "w"), "0.018");
    // pen classes: the later of 4 and 6 wins
    Laid classes(graphic("0 10 0 5", " 4 3\n 1  0 1 10 1\n 6 0\n 1  0 2 10 2\n 4 4\n 1  0 3 10 3\n"));
    ASSERT_EQ(classes.of("gline").size(), 3u);
    EXPECT_EQ(attr(classes.of("gline")[0], "w"), "0.050");
    EXPECT_EQ(attr(classes.of("gline")[1], "w"), "0.000");
    EXPECT_EQ(attr(classes.of("gline")[2], "w"), "0.025");
}

TEST_F(PvlGraphic, FillsPatternsAndColoursReachThePixels)
{
    // frame y down from the top: (x, y) is page (2.5 + x, 1.5 + y)
    Laid l(graphic("0 16 6 0",
                   " 20  64\n 18 4 1 1 3 1 3 3 1 3\n"                      // solid black square
                   " 24  5 1 7 3\n 20  0\n 24  5.5 1.5 6.5 2.5\n"          // white over black
                   " 20  11\n 24  9 1 11 3\n"                              // a hatch
                   "51 0 0 255\n 20  64\n 24  13 1 15 3\n"                // blue
                   " 20  99\n 24  1 4 3 5.5\n"));                          // out of range: white
    const Rendered r(*l.layout);
    keepPicture(r.image.copy(qRound(2.5 * r.px), qRound(1.5 * r.px), qRound(16 * r.px), qRound(6 * r.px)), "pvlgraphic-fills.png");
    // solid polygon: black inside, white just outside
    EXPECT_EQ(r.dark(QRectF(3.6, 2.6, 1.8, 1.8)), r.pixels(QRectF(3.6, 2.6, 1.8, 1.8)));
    EXPECT_EQ(r.dark(QRectF(3.0, 2.0, 0.4, 3.0)), 0);
    // pattern 0 over black: white in the middle, black around
    EXPECT_EQ(qGray(r.at(8.5, 3.5)), 255);
    EXPECT_LT(qGray(r.at(7.7, 2.7)), 50);
    // hatch 11: partly covered
    const double hatch = r.meanGrey(QRectF(11.6, 2.6, 1.8, 1.8));
    EXPECT_GT(hatch, 60);
    EXPECT_LT(hatch, 245);
    // fill colour blue
    const QRgb blue = r.at(16.5, 3.5);
    EXPECT_EQ(qBlue(blue), 255);
    EXPECT_EQ(qRed(blue), 0);
    EXPECT_EQ(qGreen(blue), 0);
    EXPECT_EQ(l.of("gfill").back().words()[0], "p=0");
    // a polygon with fewer than three points, a non-finite one: dropped, the rest drawn
    Laid bad(graphic("0 16 0 6", " 20  64\n 18 2 1 1 3 1\n 18 3 1 1 nan 1 3 3\n 18 3\n 1 1\n 3 1 3 3\n"));
    EXPECT_EQ(bad.of("gfill").size(), 1u);  // the one running over three lines
}

TEST_F(PvlGraphic, DashPatternLeavesGapsAlongTheLine)
{
    Laid l(graphic("0 10 0 5", " 6 0.03\n 38 2 0.1 0.1 0\n 1  0 2.5 10 2.5\n 38 0   0\n 1  0 1 10 1\n"));
    const std::vector<DumpRow> lines = l.of("gline");
    EXPECT_EQ(lines.size(), 51u);  // 50 dashes of 1 mm, then one solid line
    const Rendered r(*l.layout, 600);
    // along the dashed line (page y 1.5 + 2.5): on at 0.05 cm, off at 0.15 cm of every period
    int on = 0, off = 0;
    for (int k = 5; k < 95; ++k) {
        on += qGray(r.at(2.5 + 0.2 * (k / 2) + 0.05, 4.0)) < 128;
        off += qGray(r.at(2.5 + 0.2 * (k / 2) + 0.15, 4.0)) > 200;
    }
    EXPECT_EQ(on, 90);
    EXPECT_EQ(off, 90);
    // the solid line has no gap
    int gaps = 0;
    for (double x = 2.6; x < 12.4; x += 0.01)
        gaps += qGray(r.at(x, 5.5)) > 128;
    EXPECT_EQ(gaps, 0);
}

TEST_F(PvlGraphic, PicturesFromTheFontFolderEmbeddedAndMissing)
{
    // the shipped legend of the load types, at its natural size, top-left at the point
    Laid l(graphic("0 13 0 3.8", " 27 0.0 3.8 %FONT%\\LOADTYPS.OCM\n"));
    const std::vector<DumpRow> pics = l.of("gpicture");
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(pics[0].words()[0], "13.00");
    EXPECT_EQ(pics[0].words()[1], "3.80");
    EXPECT_EQ(pics[0].words()[2], "svg");
    EXPECT_DOUBLE_EQ(pics[0].x, 2.5);
    EXPECT_DOUBLE_EQ(pics[0].y, 1.5);
    EXPECT_TRUE(pvlResolvePicture("%FONT%\\loadtyps.ocm").endsWith("/pvlfont/LOADTYPS.svg"));
    for (const char *name : {"UserCommentLogo", "DURCHM", "EINWIRKUNG", "LCSEFOLDER", "LOADCASE",
                             "IMPRFOLDER", "IMPERFEKTION"})
        EXPECT_FALSE(pvlResolvePicture(std::string("%FONT%\\") + name + ".OCM").isEmpty()) << name;

    // a missing picture: a 2 x 1 cm frame with the name, and one log line
    Laid missing(graphic("0 10 0 5", " 27 1 4 %FONT%\\GIBTSNICHT.OCM\n 27 1 2 %FONT%\\AUCHNICHT.OCM\n"));
    EXPECT_TRUE(missing.of("gpicture").empty());
    EXPECT_EQ(missing.of("gline").size(), 2u);
    int named = 0;
    for (const DumpRow &r : missing.of("gtext"))
        named += r.rest.endsWith("GIBTSNICHT.OCM");
    EXPECT_EQ(named, 1);
    const std::vector<QPointF> frame = points(missing.of("gline")[0]);
    ASSERT_EQ(frame.size(), 5u);
    EXPECT_TRUE(near(frame[0], {3.5, 2.5}));
    EXPECT_TRUE(near(frame[2], {5.5, 3.5}));
    int logged = 0;
    for (const std::string &line : missing.layout->log())
        logged += line.find("Bild nicht gefunden") != std::string::npos;
    EXPECT_EQ(logged, 1);

    // an embedded 2 x 2 PNG (red, green / blue, white) fitted into 10 x 10 cm at (0, 12)
    QImage png(2, 2, QImage::Format_RGB32);
    png.setPixel(0, 0, qRgb(255, 0, 0));
    png.setPixel(1, 0, qRgb(0, 255, 0));
    png.setPixel(0, 1, qRgb(0, 0, 255));
    png.setPixel(1, 1, qRgb(255, 255, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    std::string hex = "{";
    const QByteArray h = bytes.toHex();
    for (int k = 0; k < h.size(); k += 128)
        hex += h.mid(k, 128).toStdString() + "\n";
    hex += "}\n";
    Laid embedded(graphic("0 12 0 12", "75 4104 0 12 10 10 \256.png\257\n" + hex + " 1  0 0 12 0\n"));
    const std::vector<DumpRow> e = embedded.of("gpicture");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].words()[0], "10.00");
    EXPECT_EQ(e[0].words()[1], "10.00");
    EXPECT_DOUBLE_EQ(e[0].x, 2.5);
    EXPECT_DOUBLE_EQ(e[0].y, 1.5);
    EXPECT_EQ(embedded.of("gline").size(), 1u);  // the code after the bytes is still drawn
    const Rendered r(*embedded.layout, 50);
    const QRgb red = r.at(2.5 + 2.5, 1.5 + 2.5), white = r.at(2.5 + 7.5, 1.5 + 7.5);
    EXPECT_GT(qRed(red), 200);
    EXPECT_LT(qGreen(red), 60);
    EXPECT_EQ(qGray(white), 255);
    const QRgb blue = r.at(2.5 + 2.5, 1.5 + 7.5);
    EXPECT_GT(qBlue(blue), 200);

    // natural size at the record's resolution times its factors: 2 px at 100 per inch, twice as
    // wide: 0.1016 x 0.0508 cm
    Laid natural(graphic("0 12 0 12", "75 4145 0 12 100 2 1 \256.png\257\n" + hex));
    ASSERT_EQ(natural.of("gpicture").size(), 1u);
    EXPECT_EQ(natural.of("gpicture")[0].words()[0], "0.10");
    EXPECT_EQ(natural.of("gpicture")[0].words()[1], "0.05");

    // "75 8 0 12 10 10": a named picture fitted into 10 x 10 cm (LOADTYPS keeps its aspect)
    Laid fitted(graphic("0 12 0 12", "75 8 0 12 10 10 \256%FONT%\\LOADTYPS.OCM\257\n"));
    ASSERT_EQ(fitted.of("gpicture").size(), 1u);
    EXPECT_EQ(fitted.of("gpicture")[0].words()[0], "10.00");
    EXPECT_EQ(fitted.of("gpicture")[0].words()[1], QString::number(3.8 * 10 / 13, 'f', 2));
    EXPECT_DOUBLE_EQ(fitted.of("gpicture")[0].y, 1.5);

    // bytes that are no picture, bytes without their end: the frame, and the codes after them
    // are drawn
    Laid damaged(graphic("0 12 0 12", "75 4096 0 12 \256.png\257\n{00112233\n}\n"
                                      "75 4096 0 6 \256.png\257\n{0011\n 1  0 0 12 0\n"));
    EXPECT_TRUE(damaged.of("gpicture").empty());
    EXPECT_EQ(damaged.of("gline").size(), 3u);
}

TEST_F(PvlGraphic, SymbolsDrawTheirItemsAndUnknownNamesACross)
{
    const struct {
        const char *name;
        size_t lines, fills;
    } cases[] = {
        {"Okay_Box", 2, 1},   // frame and tick on a white square
        {"Empty_Box", 1, 1},
        {"MomPf-", 1, 1},     // arc and head
        {"MomPf+", 1, 1},
        {"Global_Node_Mask", 1, 1},  // white disc and ring
        {"Foo", 2, 0},        // a cross
    };
    for (const auto &c : cases) {
        Laid l(graphic("0 10 0 5", std::string(" 34 5 2.5 ") + c.name + "\n"));
        EXPECT_EQ(l.of("gline").size(), c.lines) << c.name;
        EXPECT_EQ(l.of("gfill").size(), c.fills) << c.name;
    }
    // the moment arrow is three quarters of a circle of 0.3 cm around the point (7.5, 4.0)
    Laid arrow(graphic("0 10 0 5", " 34 5 2.5 MomPf-\n"));
    for (const QPointF &p : points(arrow.of("gline")[0]))
        EXPECT_NEAR(std::hypot(p.x() - 7.5, p.y() - 4.0), 0.3, 0.011);
    Laid box(graphic("0 10 0 5", " 34 5 2.5 Okay_Box\n"));
    const std::vector<QPointF> frame = points(box.of("gline")[0]);
    EXPECT_TRUE(near(frame[0], {7.35, 4.15}));
    EXPECT_TRUE(near(frame[2], {7.65, 3.85}));
}

TEST_F(PvlGraphic, ContourTrianglesAreCutAtTheBandLimits)
{
    // values 0, 5, 10 at (0, 0), (10, 0), (0, 10) over the range 0..12 (bands of 1): ten pieces,
    // the value linear over the triangle, v = x / 2 + y
    Laid l(graphic("0 10 0 10", " 72 0 12\n 46 0 0 0 10 0 5 0 10 10\n"));
    std::vector<DumpRow> fills = l.of("gfill");
    // ten pieces in the block, twelve legend boxes right of it
    std::vector<DumpRow> pieces, legend;
    for (const DumpRow &r : fills)
        (points(r)[0].x() > 12.6 ? legend : pieces).push_back(r);
    ASSERT_EQ(pieces.size(), 10u);
    EXPECT_EQ(legend.size(), 12u);
    // page point of (x, y): (2.5 + x, 11.5 - y)
    auto page = [](double x, double y) { return QPointF(2.5 + x, 11.5 - y); };
    // band 0: v <= 1, the triangle (0,0) (2,0) (0,1); band 9: 9 <= v <= 10, the corner at (0,10)
    const std::vector<QPointF> first = points(pieces[0]);
    ASSERT_EQ(first.size(), 3u);
    for (const QPointF &q : {page(0, 0), page(2, 0), page(0, 1)})
        EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const QPointF &p) { return near(p, q); }))
            << q.x() << "," << q.y();
    // band 4 (4 <= v <= 5): cut at v = 4 on (0,0)-(10,0) at x 8 and on (0,0)-(0,10) at y 4, at
    // v = 5 through the corner (10, 0) and (0, 5)
    const std::vector<QPointF> mid = points(pieces[4]);
    for (const QPointF &q : {page(8, 0), page(10, 0), page(0, 5), page(0, 4)})
        EXPECT_TRUE(std::any_of(mid.begin(), mid.end(), [&](const QPointF &p) { return near(p, q); }))
            << q.x() << "," << q.y();
    const std::vector<QPointF> last = points(pieces[9]);
    for (const QPointF &q : {page(0, 10), page(0, 9)})
        EXPECT_TRUE(std::any_of(last.begin(), last.end(), [&](const QPointF &p) { return near(p, q); }));
    // band colours from blue to red, by hand: band 0 blue, band 4 at t = 4/11 between cyan and
    // green (fraction 0.4545: blue 139), band 11 red
    EXPECT_TRUE(pieces[0].words().contains("#0000ff"));
    EXPECT_EQ(pvlContourColour(4, 12), QColor(0, 255, 139));
    EXPECT_EQ(pvlContourColour(6, 12), QColor(46, 255, 0));
    EXPECT_EQ(pvlContourColour(11, 12), QColor(255, 0, 0));
    EXPECT_TRUE(pieces[9].words().contains(pvlContourColour(9, 12).name()));
    // legend labels: lo, every third limit, hi
    QStringList labels;
    for (const DumpRow &r : l.of("gtext"))
        labels << r.words().last();
    EXPECT_EQ(labels, QStringList({"0", "3", "6", "9", "12"}));
    // the legend's digits (the printed captions quote their extremes in them): three
    // significant, fixed notation, at most four decimals, no trailing zeros, no sign on zero
    const struct {
        double value;
        const char *text;
    } digits[] = {{-0.0481, "-0.0481"}, {0.0343, "0.0343"}, {2.125, "2.12"}, {-1.5, "-1.5"},
                  {12.0, "12"},         {1234.6, "1235"},   {0.00004, "0"},  {-0.00004, "0"},
                  {0.0, "0"}};
    for (const auto &d : digits)
        EXPECT_EQ(pvlLegendValue(d.value), d.text) << d.value;

    // without a code 72 the block's own values give the range; equal values one colour
    Laid own(graphic("0 10 0 10", " 46 0 0 2 10 0 2 0 10 4\n"));
    QStringList ownLabels;
    for (const DumpRow &r : own.of("gtext"))
        ownLabels << r.words().last();
    EXPECT_EQ(ownLabels.front(), "2");
    EXPECT_EQ(ownLabels.back(), "4");
    Laid flat(graphic("0 10 0 10", " 72 3 3\n 46 0 0 3 10 0 3 0 10 3\n"));
    EXPECT_EQ(flat.of("gfill").size(), 13u);  // the triangle whole, and the legend

    const Rendered r(*l.layout, 100);
    keepPicture(r.image.copy(qRound(2.0 * r.px), qRound(1.0 * r.px), qRound(14 * r.px), qRound(11 * r.px)), "pvlgraphic-contour.png");
    EXPECT_EQ(r.at(2.5 + 0.3, 11.5 - 0.2), qRgb(0, 0, 255));
}

// A fine net is drawn as one picture whose dots take the band of the value at their centre: the
// same field v = x / 2 + y over 0..12 on the 10 x 10 square, as 2 triangles (polygons cut at the
// band limits) and as 40 x 40 squares of 2 triangles each (3200, one picture), gives the same
// page but along the band limits, where the two may differ by a dot or two. A triangle far
// outside the box adds nothing to either.
TEST_F(PvlGraphic, AFineNetIsOnePictureOfTheSameBands)
{
    auto square = [](int n) {
        std::string codes = " 72 0 12\n";
        auto v = [](double x, double y) { return x / 2 + y; };
        char buf[512];
        const double h = 10.0 / n;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double x0 = i * h, y0 = j * h, x1 = x0 + h, y1 = y0 + h;
                std::snprintf(buf, sizeof buf, " 46 %g %g %g %g %g %g %g %g %g\n 46 %g %g %g %g %g %g %g %g %g\n", x0,
                              y0, v(x0, y0), x1, y0, v(x1, y0), x1, y1, v(x1, y1), x0, y0, v(x0, y0), x1, y1,
                              v(x1, y1), x0, y1, v(x0, y1));
                codes += buf;
            }
        // and a triangle far outside the box, cut off by it whether drawn as polygons or dots
        return graphic("0 10 0 10", codes + " 46 1e9 1e9 1 2e9 1e9 1 1e9 2e12 1\n");
    };
    Laid coarse(square(1)), fine(square(40));
    EXPECT_EQ(coarse.of("gpicture").size(), 0u);
    ASSERT_EQ(fine.of("gpicture").size(), 1u);
    EXPECT_EQ(fine.of("gfill").size(), 12u);  // the legend's boxes only
    EXPECT_EQ(fine.of("gtext").size(), 5u);
    const Rendered a(*coarse.layout, 100), b(*fine.layout, 100);
    int differ = 0, inside = 0;
    for (double x = 0.05; x < 10; x += 0.1)
        for (double y = 0.05; y < 10; y += 0.1) {
            ++inside;
            differ += a.at(2.5 + x, 11.5 - y) != b.at(2.5 + x, 11.5 - y);
        }
    // the band limits cross the square in 11 lines about 11 cm long, a dot of 0.25 mm either side
    EXPECT_LT(differ, inside / 20) << differ << " of " << inside;
    // in the middle of a band the colour of the band: v = 3.5 at (1, 3), 11.5 at (9, 7)
    EXPECT_EQ(b.at(2.5 + 1, 11.5 - 3), pvlContourColour(3, 12).rgb());
    EXPECT_EQ(b.at(2.5 + 9, 11.5 - 7), pvlContourColour(11, 12).rgb());
    // outside the net the page stays white
    EXPECT_EQ(b.at(2.5 + 10.5, 11.5 - 5), qRgb(255, 255, 255));
    keepPicture(b.image.copy(qRound(2.0 * b.px), qRound(1.0 * b.px), qRound(14 * b.px), qRound(11 * b.px)),
                "pvlgraphic-contour-fine.png");
}

TEST_F(PvlGraphic, StripesOfTheLoadStructureAndTheOptionsGraphic)
{
    const std::string stripes =
        "#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n \n"
        " Auf der linken Seite sind die Beziehungen dargestellt.\n Auf der rechten Seite die Eigenschaften.\n"
        " Ein Lastfallordner entspricht einer Extremierung.\n0 0 0\n-2\n"
        "0 2200 0 85\n7 4\n 2 0 46 \256verwendete Symbole:\257\n"
        "27 500 89 %FONT%\\EINWIRKUNG.OCM\n 2 590 46 \256Einwirkung\257\n"
        "27 860 87 %FONT%\\LCSEFOLDER.OCM\n 2 950 46 \256Lastfallordner\257\n"
        "27 1285 87 %FONT%\\LOADCASE.OCM\n 2 1360 46 \256Lastfall\257\n"
        "27 1550 89 %FONT%\\IMPRFOLDER.OCM\n 2 1640 46 \256Imperfektionsf\204lle\257\n"
        " 1 0 15 2200 15\n0\n"
        "65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n 2 90 16 \2561: St\204ndig\257\n"
        " 2 92 16 \2561: St\204ndig\257\n 2 900 16 \256st\204ndig\257\n 2 902 16 \256st\204ndig\257\n0\n"
        "58 58\n27 45 53 %FONT%\\LCSEFOLDER.OCM\n7 4\n 2 135 16 \256Ordner\257\n 2 136 16 \256Ordner\257\n"
        " 2 900 16 \256additiv\257\n 2 901 16 \256additiv\257\n 1 25 0 25 58\n 1 25 30 45 30\n0\n"
        "58 58\n27 90 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 180 16 \2561: Eigengewicht\257\n"
        " 2 900 16 \256allgemein additiv\257\n 1 25 0 25 58\n 1 70 0 70 58\n 1 70 30 90 30\n0\n"
        "58 58\n27 90 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 180 16 \2562: Ausbau\257\n"
        " 2 900 16 \256allgemein additiv\257\n 1 70 30 70 58\n 1 70 30 90 30\n0\n";
    Laid l(stripes);
    const double unit = 17.0 / 2200;
    const std::vector<DumpRow> boxes = l.of("box");
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_NEAR(boxes[0].words()[1].toDouble(), 85 * unit, 0.006);
    EXPECT_NEAR(boxes[1].words()[1].toDouble(), 65 * unit, 0.006);
    EXPECT_EQ(l.of("gpicture").size(), 8u);
    EXPECT_EQ(l.of("gline").size(), 1u + 2 + 3 + 2);
    // the legend's rule at unit 15 across the stripe; a picture at (500, 89): top-left
    const DumpRow rule = l.of("gline")[0];
    const double bottom = boxes[0].y + 85 * unit;
    EXPECT_NEAR(rule.y, bottom - 15 * unit, 0.006);
    EXPECT_NEAR(points(rule)[1].x(), 2.5 + 17, 0.006);
    const DumpRow icon = l.of("gpicture")[0];
    EXPECT_NEAR(icon.x, 2.5 + 500 * unit, 0.006);
    EXPECT_NEAR(icon.y, bottom - 89 * unit, 0.006);
    EXPECT_NEAR(icon.words()[0].toDouble(), 0.35, 0.006);
    // texts: "7 4" keeps them normal, the tree's connector of the last case stops at its row
    int bold = 0;
    for (const DumpRow &r : l.of("gtext"))
        bold += r.words().contains("b");
    EXPECT_EQ(bold, 0);
    EXPECT_EQ(l.of("gtext").size(), 5u + 4 + 4 + 2 + 2);
    const Rendered r(*l.layout, 150);
    keepPicture(r.image.copy(qRound(2.3 * r.px), qRound(1.2 * r.px), qRound(17.4 * r.px), qRound(3.6 * r.px)), "pvlgraphic-stripes.png");

    // the options graphic of a check (y down from the top, ended by "0")
    Laid options("#SHOWGRAFIC\n 0 1 0\n \316H\316_Nachweisoptionen zum Nachweis 1:\316r\n 0 0 0\n -1\n"
                 " 0 16.3 1.4 0\n 7 4\n"
                 "34 0.100000 0.500000 Okay_Box\n2 0.700000 0.400000 \256Schubnachweis\257\n"
                 "34 0.100000 0.950000 Empty_Box\n2 0.700000 0.850000 \256Torsion\257\n0\n" + para(" danach\n"));
    EXPECT_EQ(options.of("gfill").size(), 2u);
    EXPECT_EQ(options.of("gline").size(), 3u);
    EXPECT_EQ(options.of("gtext").size(), 2u);
    EXPECT_FALSE(options.text("danach").kind.isEmpty());
    const Rendered o(*options.layout, 150);
    keepPicture(o.image.copy(qRound(2.3 * o.px), qRound(1.2 * o.px), qRound(10 * o.px), qRound(2.5 * o.px)), "pvlgraphic-options.png");
}

TEST_F(PvlGraphic, EveryKindOnOnePageWithoutALogLine)
{
    // a page as the print lists write it: the load-type legend, a framed drawing with hatches,
    // dashes, turned and aligned texts on a white ground, symbols and a contour picture
    const std::string list =
        para(" \316bZeichnungen\n") +
        graphic("0 13 0 3.8", " 27 0.0 3.8 %FONT%\\LOADTYPS.OCM\n") +
        graphic("0 16 6 0",
                " 30\n 4 3\n 1  0 0 16 0\n 1  16 0 16 6\n 1  16 6 0 6\n 1  0 6 0 0\n 31\n"
                "51 200 0 0\n 20  6\n 18 4 0.5 0.5 5 0.5 5 3 0.5 3\n 20  40\n 24  5.5 0.5 8 3\n"
                "51 0 0 255\n 20  22\n 24  8.5 0.5 11 3\n 20  64\n 24  11.5 0.5 14 3\n"
                "50 0 128 0\n 6 0.03\n 38 4 0.28 0.05 0.04 0.05 0\n 1  0.5 3.6 15.5 3.6\n"
                " 38 0   0\n50 0 0 0\n 23 1 0\n 13 0.3\n 9 8 2 8 2 210 \256Hintergrund wei\341\257\n"
                " 23 0 0\n 13 0.25\n 14 30 0\n 10 2 5 2 5 201 \256um 30\370 gedreht\257\n"
                " 8 6\n 2 6 5 \256schmal\257\n 8 0\n 7 5\n 2 9 5 \256fett\257\n 7 0\n"
                " 34 12 4.6 Okay_Box\n 34 12.6 4.6 Empty_Box\n 34 13.4 4.6 MomPf-\n"
                " 34 14.4 4.6 MomPf+\n 34 15.2 4.6 Global_Node_Mask\n") +
        graphic("0 6 0 4", " 4 1\n 72 -2 10\n 46 0 0 -2 6 0 4 0 4 1\n 46 6 0 4 6 4 10 0 4 1\n");
    Laid l(list);
    EXPECT_TRUE(l.layout->log().empty()) << l.layout->log().front();
    EXPECT_EQ(l.of("gpicture").size(), 1u);
    const Rendered r(*l.layout, 150);
    keepPicture(r.image, "pvlgraphic-page.png");
    // the turned text reads 30 degrees up, the narrow one is narrower than at full width
    for (const DumpRow &row : l.of("gtext")) {
        if (row.rest.endsWith(QString::fromUtf8("gedreht"))) {
            EXPECT_EQ(attr(row, "a"), "30.0");
        }
        if (row.rest.endsWith("schmal")) {
            EXPECT_NEAR(attr(row, "box").split(',')[2].toDouble(),
                        0.85 * pvlTextWidth("schmal", false, false, 0.25), 0.015);
        }
    }
}

TEST_F(PvlGraphic, DamagedCodeLinesAreSkippedWithOneLogLineEach)
{
    Laid l(graphic("0 10 0 5",
                   " 99 1 2\n 99 3 4\n 1  0 0\n 1  0 0 inf 1\n Unsinn\n 62 -3\n 20  64\n 24 0 0 1 1\n"
                   " 2 1 1 \256noch da\257\n"));
    EXPECT_EQ(l.of("gtext").size(), 1u);
    ASSERT_EQ(l.of("gfill").size(), 1u);
    EXPECT_TRUE(l.of("gfill")[0].words().contains(pvlPaletteColour(13).name()));  // -3 mod 16
    int unknown = 0;
    for (const std::string &line : l.layout->log())
        unknown += line.find("99") != std::string::npos;
    EXPECT_EQ(unknown, 1);
    EXPECT_GE(l.layout->log().size(), 4u);
}

} // namespace
