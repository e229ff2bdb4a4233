// Print lists from elsewhere whose work is bounded by the page: a hatch over a huge area, lists
// that include each other many times per level, an embedded picture as the last code line, and a
// shading code beyond the integers.
#include "platform/pvlview/pvlpainter.h"
#include "platform/pvlview/tests/pvltestsupport.h"

#include "testdata/support/tempdir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::string graphic(const std::string &frame, const std::string &codes)
{
    return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n" + frame + "\n" + codes + " -1\n";
}

// A hatch (pattern 1, lines 0.08 cm apart) over a rectangle of 2e7 cm: the lines are generated
// over the page only, and the page shows the hatch inside the graphics box.
TEST(PvlBounds, HatchOverAHugeAreaIsBoundedByThePage)
{
    Laid l(graphic("0 16 6 0", " 20  1\n 24  -1e7 -1e7 1e7 1e7\n"));
    ASSERT_EQ(l.of("gfill").size(), 1u);
    const QImage image = PvlPainter(*l.layout).render(0, 100);
    // within the box (2.5 .. 18.5, 1.5 .. 7.5 cm) every 0.08 cm a dark row; outside white
    const double px = 100 / 2.54;
    int dark = 0, outside = 0;
    for (int y = qRound(2 * px); y < qRound(7 * px); ++y)
        dark += qGray(image.pixel(qRound(10 * px), y)) < 200;
    for (int y = qRound(10 * px); y < qRound(20 * px); ++y)
        outside += qGray(image.pixel(qRound(10 * px), y)) < 200;
    EXPECT_GT(dark, 20);
    EXPECT_EQ(outside, 0);
}

// Lists that include each other forty times per level: the reading stops at the budget of
// included files with one note where it stops.
TEST(PvlBounds, IncludesHaveATotalBudget)
{
    TempDir dir;
    // level k includes level k + 1 forty times: 40^8 files without a budget
    for (int level = 0; level <= PvlDocument::MaxIncludeDepth; ++level) {
        std::string text = para(" Ebene\n");
        for (int i = 0; level < PvlDocument::MaxIncludeDepth && i < 40; ++i)
            text += "#INCLUDE\nlevel" + std::to_string(level + 1) + ".pvl\n";
        dir.write(level == 0 ? "main.pvl" : "level" + std::to_string(level) + ".pvl", text);
    }
    PvlDocument doc;
    ASSERT_TRUE(doc.read(QString::fromStdString(dir.file("main.pvl"))));
    int notes = 0, paragraphs = 0;
    for (const PvlBlock &b : doc.blocks()) {
        if (b.kind == PvlBlock::Note && b.text.find("Einbinden beendet") != std::string::npos)
            ++notes;
        paragraphs += b.kind == PvlBlock::Paragraph;
    }
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(paragraphs, 1 + PvlDocument::MaxIncludedFiles);
    bool logged = false;
    for (const std::string &line : doc.log())
        logged = logged || line.find("Einbinden beendet") == 0;
    EXPECT_TRUE(logged);
}

// An embedded picture (code 75 with its picture flag) as the block's last code line: no bytes
// follow, the picture's frame is drawn and the reading goes on.
TEST(PvlBounds, EmbeddedPictureAsTheLastCodeLine)
{
    Laid l(graphic("0 12 0 12", "75 4096 0 12 \256.png\257\n") + para(" danach\n"));
    EXPECT_TRUE(l.of("gpicture").empty());
    EXPECT_EQ(l.of("gline").size(), 1u);  // the frame of the missing picture
    EXPECT_GE(l.text("danach").y, 0);
    // and as the only line of a block without its end line
    Laid last("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 12 0 12\n75 4096 0 12 x.png");
    EXPECT_TRUE(last.of("gpicture").empty());
}

// A shading code beyond the integers: the band is drawn at the strongest grey.
TEST(PvlBounds, ShadingCodeBeyondTheIntegers)
{
    for (const char *code : {"1e12", "-1e12", "3e9"}) {
        Laid l(para(std::string(" \316{\316R") + code + " -1 -1 -1 -1}Band\n"));
        const std::vector<DumpRow> rects = l.of("rect");
        ASSERT_EQ(rects.size(), 1u) << code;
        const QString grey = rects[0].words().back();
        ASSERT_TRUE(grey.startsWith("g=")) << code;
        const double g = grey.mid(2).toDouble();
        EXPECT_TRUE(std::isfinite(g) && g > 0 && g <= 0.9) << code;
    }
}

} // namespace
