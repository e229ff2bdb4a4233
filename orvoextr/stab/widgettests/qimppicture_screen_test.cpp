// Pictures of imported sections: the PICTURE block of an export text in a pixel window (walls of
// a thin-walled section, polygons of a solid one) and the print-list forms on a page of the viewer.
#include "mutools/tests/pvlbytes.h"
#include "orvoextr/stab/qimpgeom.h"
#include "orvoextr/stab/qimpprint.h"
#include "orvoextr/stab/tests/importtextfixture.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/pvlview/pvldocument.h"
#include "platform/pvlview/pvlpagelayout.h"
#include "platform/pvlview/pvlpainter.h"
#include "platform/pvlview/tests/pvltestsupport.h"
#include "testdata/support/keptpictures.h"

#include <QColor>
#include <QDir>
#include <gtest/gtest.h>

namespace {

QColor pixel(int x, int y) { return pxScreenImage().pixelColor(x, y); }

const QColor kBackground(255, 251, 240);

class ImportedPicture : public ::testing::Test {
  protected:
    void SetUp() override
    {
        pxResetState();
        Clear_Imported_Sections();
        pxView(5, 6, 900, 700);  // the caller's view, restored after each drawing
    }
    void TearDown() override { Clear_Imported_Sections(); }
    static void expectCallersView()
    {
        int x1, y1, x2, y2;
        pxQVwp(&x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, 5);
        EXPECT_EQ(y1, 6);
        EXPECT_EQ(x2, 900);
        EXPECT_EQ(y2, 700);
    }
};

// Window (100, 100)-(300, 300) with margin 10: 180 pixels per unit about the centre (200, 200).
TEST_F(ImportedPicture, WallsOfAThinWalledSection)
{
    // A wall from y -0.4 to 0.4 of thickness 0.1 (pixels 128..272, 191..209) and one that runs
    // out of the window to the right, where it is cut off.
    ImportedSection *e = importedEntry(1, "W", "x\nPICTURE 2\n-0.4 0 0.4 0 0.1\n0 -0.3 2 -0.3 0.1\n");
    Draw_Imported_Picture(e, 100, 100, 300, 300, 10, 3);
    EXPECT_EQ(pixel(200, 200), QColor(128, 192, 192));
    EXPECT_EQ(pixel(200, 191), QColor(64, 96, 128));  // outline of the strip
    EXPECT_EQ(pixel(128, 200), QColor(64, 96, 128));
    EXPECT_EQ(pixel(200, 170), kBackground);
    EXPECT_EQ(pixel(100, 100), kBackground);
    EXPECT_EQ(pixel(300, 300), kBackground);
    EXPECT_EQ(pixel(295, 146), QColor(128, 192, 192));  // second wall up to the window's edge
    EXPECT_EQ(pixel(310, 146), QColor(Qt::white));
    expectCallersView();
    keepPicture(pxScreenImage().copy(90, 90, 220, 220), "imported_picture_walls.png");

    // A filter without the entry's type draws the background only; so does a text without PICTURE.
    Draw_Imported_Picture(e, 400, 100, 600, 300, 10, 2);
    EXPECT_EQ(pixel(500, 500 - 300), kBackground);
    Draw_Imported_Picture(importedEntry(1, "N", "x\nNODES 0\n"), 400, 100, 600, 300, 10, 3);
    EXPECT_EQ(pixel(500, 200), kBackground);
    Draw_Imported_Picture(nullptr, 400, 100, 600, 300, 10, 3);
    EXPECT_EQ(pixel(500, 200), kBackground);
    // No room inside the margin: the background only.
    Draw_Imported_Picture(e, 700, 100, 715, 115, 10, 3);
    EXPECT_EQ(pixel(707, 107), kBackground);
    expectCallersView();
}

TEST_F(ImportedPicture, PolygonsOfASolidSection)
{
    // Count 1: two polygons, the square +-0.4 filled and the hole +-0.2 in the background colour,
    // both outlined in black; then a damaged count, which ends the drawing.
    ImportedSection *e = importedEntry(2, "Q",
                                       "x\nPICTURE 2\n4\n-0.4 -0.4\n0.4 -0.4\n0.4 0.4\n-0.4 0.4\n"
                                       "4\n-0.2 -0.2\n0.2 -0.2\n0.2 0.2\n-0.2 0.2\nx\n3\n0 0\n1 0\n0 1\n");
    Draw_Imported_Picture(e, 100, 100, 300, 300, 10, 3);
    EXPECT_EQ(pixel(254, 200), QColor(200, 200, 170));
    EXPECT_EQ(pixel(200, 200), kBackground);  // hole
    EXPECT_EQ(pixel(272, 200), QColor(Qt::black));
    EXPECT_EQ(pixel(236, 200), QColor(Qt::black));
    EXPECT_EQ(pixel(290, 290), kBackground);
    expectCallersView();
    keepPicture(pxScreenImage().copy(90, 90, 220, 220), "imported_picture_polygons.png");
}

// The plain and the shape form of the angle and the value table of a solid section on pages of
// the print-list viewer. The plain form's drawing has the paper size its size number gives: the
// angle's box with its margin is square (W = H = 11 cm + 2.47 cm), so 7 x 7 cm (83790 = 1710 · 7 · 7),
// and the point and line tables stand right of it at the 8.5 cm margin.
TEST_F(ImportedPicture, PrintFormsOnAPage)
{
    ImportedSection *angle = importedEntry(1, "L-Winkel", angleExportText());
    ImportedSection *solid = importedEntry(2, "Vollquerschnitt", "x\nVALUES\n.A__150\n.ALF-12.5\n.I11 5000\n");
    const std::string plain = bytesOf([&](FILE *f) { Print_Thin_Walled_Section(f, angle, 0); });
    const std::string shape = bytesOf([&](FILE *f) {
        Print_Thin_Walled_Section_Shape(f, angle, QPRINT_SHEAR_CENTRE | QPRINT_MM);
        Print_Thick_Walled_Section(f, solid);
    });
    int n = 0;
    for (const std::string &page : {plain, shape}) {
        PvlDocument doc;
        doc.readText(page, QString(), QString());
        PvlLayout layout(doc);
        const QImage image = PvlPainter(layout).render(0, 100);
        ASSERT_FALSE(image.isNull());
        keepPicture(image, QStringLiteral("imported_section_page_%1.png").arg(++n));
        if (n == 1) {
            const Laid laid(page);
            const std::vector<DumpRow> boxes = laid.of("box");
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_TRUE(boxes[0].rest.startsWith("7.00 7.00")) << boxes[0].rest.toStdString();
            EXPECT_DOUBLE_EQ(boxes[0].x, 2.5);
            // the tables from 1 cm below the anchor set before the captions (the page's top)
            EXPECT_NEAR(laid.text("Punktkoordinaten").y, 1.5 + 1.0, 0.006);
            EXPECT_NEAR(laid.text("Punktkoordinaten").x, 11.0, 0.006);
            int beside = 0;
            for (const DumpRow &r : laid.of("text"))
                if (r.page == boxes[0].page && r.y >= boxes[0].y && r.y < boxes[0].y + 7.0) {
                    EXPECT_GE(r.x, 2.5 + 7.0) << r.rest.toStdString();
                    ++beside;
                }
            EXPECT_GE(beside, 10);  // two headings, two heading and unit lines each, 3 + 2 rows
        }
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                dark += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(dark, 300);
    }
}

}  // namespace
