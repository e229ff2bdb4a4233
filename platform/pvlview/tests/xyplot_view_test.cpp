// The XY diagrams of liborvogrft as the print-list viewer draws them: the title and a min/max
// diagram with its label reach the page.
#include "platform/orvogrft/tests/xyplotseries.h"
#include "platform/pvlview/pvlpainter.h"
#include "platform/pvlview/tests/pvltestsupport.h"
#include "testdata/support/captured.h"
#include "testdata/support/keptpictures.h"

#include <QDir>

#include <gtest/gtest.h>

#include <vector>

TEST(XYPlotView, DiagramAndLabelsAreDrawn)
{
    XYSeries s{{0, 500, 1500, 3000}, {10, -20, 5, 30}, {40, 0, 25, 35}};
    XYPlotDescriptor d = xyDescriptor(s, -20, 40);
    const std::string list = captured([&](FILE *f) {
        printXYPlotSimpleHeader(f, &d, 0, 0.6f, 16.0f, 5.0f, "0 1 0\n Schnitt 1\n", 1);
        printXYPlotSimpleFrame(f, &d, "0 1 3\n pl [kN/m]\n min/max\n-20.000 / 40.000\n Int = 12.50");
    });
    Laid l(list);
    for (const std::string &line : l.doc.log())
        ADD_FAILURE() << line;
    ASSERT_EQ(l.layout->pages().size(), 1u);
    auto shown = [&](const QString &text) {
        for (const DumpRow &r : l.of("gtext"))
            if (r.rest.endsWith(" " + text))
                return true;
        return false;
    };
    EXPECT_TRUE(shown("Schnitt 1"));
    EXPECT_TRUE(shown("pl [kN/m]"));
    EXPECT_TRUE(shown("-20.000 / 40.000"));
    // Frame, zero line and 3 segments of the solid first curve; the second curve is dashed, so
    // each of its 3 segments reaches the page as several dashes.
    EXPECT_GT(l.of("gline").size(), 4u + 1u + 3u + 3u);
    PvlPainter painter(*l.layout);
    const QImage page = painter.render(0, 100);
    keepPicture(page, "pvlview-xyplot.png");
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            coloured += qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    EXPECT_GT(coloured, 50);  // the red curve
}
