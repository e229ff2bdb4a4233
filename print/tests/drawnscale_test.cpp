// The scale printed over a drawing of the input print list is the true ratio of paper to model
// length: a length of the model drawn on the laid-out page (page cm), times the printed n of
// "Maßstab 1:n", is the model length. Measured for the wall of the system graphic, the plot of
// all loads and the plan and section of a joint, on the pages the viewer lays out and in the PDF
// it exports.
#include "print/tests/printfixture.h"

#include "Meba76qt/fastenertype.h"
#include "app/tests/pdflayout.h"
#include "print/print01.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace {

// The n of the one "Maßstab 1:n" of the bytes; 0 without one.
double printedRatio(const std::string &bytes)
{
    const QRegularExpression caption(QStringLiteral("Ma\u00dfstab 1:\\s*([0-9]+)"));
    const QRegularExpressionMatch m = caption.match(QString::fromLatin1(bytes.c_str()).replace(QChar(0xe1), QChar(0xdf)));
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// The box (page cm) of the largest fill of that colour in the one graphic of the bytes.
QRectF largestFill(const std::string &bytes, const QColor &colour)
{
    PvlDocument doc;
    doc.readText(bytes);
    const PvlLayout layout(doc);
    const std::vector<LaidOutGraphic> g = laidOutGraphics(layout);
    QPointF centre;
    QRectF box;
    if (g.size() != 1 || !fillCentre(g[0], colour, &centre, &box, true))
        return {};
    return box;
}

class DrawnScale : public PrintFixture {};

} // namespace

TEST_F(DrawnScale, EveryPrintedScaleIsTheRatioOfPaperToModelLength)
{
    MEBA95_DATA &d = meba95_data;
    DRUCKEIN_DATA &p = d.druckEinData;
    p.systemPlotFlags = 0x01;
    p.systemPlotWidth = 17;
    p.systemPlotHeight = 12;
    p.totalLoadPlotFlags = 0x01;
    p.totalLoadPlotWidth = 17;
    p.totalLoadPlotHeight = 12;
    p.jointSketchPlanWidth = p.jointSketchSectionWidth = 16;
    p.jointSketchPlanHeight = p.jointSketchSectionHeight = 8;
    KOLP_FUGE joint(0.0, -1400.0, 0.0, 1400.0, 1, nullptr);
    joint.connectionType = FUGE_STOSSBRETT_OBEN;
    joint.boardWidth = 200;
    joint.boardThickness = 24;
    joint.spacing = 100;
    joint.rowCount = 1;
    joint.edgeDistance = 50;
    joint.fastener.fastenerType = VM_SCHRAUBE_1A;
    joint.fastener.d = 5;
    joint.fastener.dk = 10;
    joint.fastener.length = 80;

    // drawing, its fill colour and whether the model length lies across the page (x) or up it,
    // the model length (mm): the wall's 5000 mm, the board's width of 200 mm across the joint in
    // the plan, the layup's 100 mm in the section
    struct Case {
        const char *name;
        std::string bytes;
        QColor fill;
        bool across;
        double model;
    } const cases[] = {
        {"Wandscheibe", bytesOf([](FILE *fp) { meba95_data.printSystemGraphic(fp, 2); }), QColor(216, 168, 110), true, 5000},
        {"Alle Lasten", bytesOf([](FILE *fp) { meba95_data.printLoadPlot(fp, nullptr, nullptr, nullptr); }),
         QColor(216, 168, 110), true, 5000},
        {"Draufsicht", bytesOf([&](FILE *fp) { printJointPlanSketch(fp, &joint); }), QColor(125, 57, 5), false, 200},
        {"Schnitt", bytesOf([&](FILE *fp) { printJointSectionSketch(fp, &joint); }), QColor(218, 165, 32), false, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const double n = printedRatio(c.bytes);
        ASSERT_GT(n, 0.0) << c.bytes;
        const QRectF box = largestFill(c.bytes, c.fill);
        ASSERT_FALSE(box.isNull()) << c.bytes;
        const double paperMm = 10.0 * (c.across ? box.width() : box.height());
        // the caption prints n to a whole number (the list's entries are whole)
        EXPECT_NEAR(paperMm * n, c.model, c.model * 1e-3) << "1:" << n << ", " << paperMm << " mm Papier";
    }

    // The system graphic exported to PDF: the wall's 5000 mm at the printed scale, in points.
    if (!pdflayout::toolsPresent())
        GTEST_SKIP() << "needs pdftotext and pdftocairo";
    const std::string pvl = dir.file("system.pvl");
    {
        std::FILE *fp = std::fopen(pvl.c_str(), "wb");
        ASSERT_NE(fp, nullptr);
        const std::string &b = cases[0].bytes;
        std::fwrite(b.data(), 1, b.size(), fp);
        std::fclose(fp);
    }
    const QString pdf = QString::fromStdString(dir.file("system.pdf"));
    ASSERT_EQ(Pvl_Write_Pdf(QFile::encodeName(component_base).constData(), pvl.c_str(), QFile::encodeName(pdf).constData()), 1);
    const std::vector<pdflayout::Page> pages = pdflayout::pages(pdf, 1);
    ASSERT_EQ(pages.size(), 1u);
    // the wall's outline: its lower and upper edge, the widest two lines across the page that
    // begin and end alike (the overall dimension line below runs on past its ends)
    QRectF lower, upper;
    const std::vector<QRectF> &painted = pages[0].painted;
    for (size_t i = 0; i < painted.size(); ++i)
        for (size_t k = i + 1; k < painted.size(); ++k) {
            const QRectF &a = painted[i], &b = painted[k];
            if (a.height() < 0.1 && b.height() < 0.1 && std::fabs(a.left() - b.left()) < 0.1 &&
                std::fabs(a.width() - b.width()) < 0.1 && std::fabs(a.top() - b.top()) > 10 && a.width() > lower.width()) {
                lower = a;
                upper = b;
            }
        }
    const double n = printedRatio(cases[0].bytes);
    const double mmPerPoint = 25.4 / 72.0;
    EXPECT_NEAR(lower.width() * mmPerPoint * n, 5000.0, 5000.0 * 5e-3) << "1:" << n;
    EXPECT_NEAR(std::fabs(lower.top() - upper.top()) * mmPerPoint * n, 2800.0, 2800.0 * 5e-3) << "1:" << n;
}
