// Painting of laid-out pages, and the reader's behaviour on damaged and mutated print lists.
#include "platform/pvlview/pvlpainter.h"
#include "platform/pvlview/tests/pvltestsupport.h"
#include "testdata/support/keptpictures.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace {

int darkPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

TEST(PvlPainter, RulesAndTextReachThePixels)
{
    Laid l(fixture("Muster.pvl"));
    ASSERT_EQ(l.layout->pages().size(), 2u);
    PvlPainter painter(*l.layout);
    const double dpi = 100, px = dpi / 2.54;
    const QImage page = painter.render(0, dpi);
    EXPECT_EQ(page.width(), qRound(21.0 * px));
    keepPicture(page, "pvlview-muster-1.png");
    keepPicture(painter.render(1, dpi), "pvlview-muster-2.png");
    // the vertical rule of the table at its first tab position, over the table's rows
    DumpRow first;
    for (const DumpRow &r : l.of("line"))
        if (r.words()[0].toDouble() == r.x && r.x > 3.5 && r.x < 4.2)
            first = r;
    ASSERT_GT(first.y, 0);
    const int x = qRound(first.x * px), y1 = qRound(first.y * px), y2 = qRound(first.words()[1].toDouble() * px);
    EXPECT_GT(darkPixels(page, QRect(x - 1, y1 + 2, 3, y2 - y1 - 4)), (y2 - y1 - 4) * 9 / 10);
    // text: the heading word is drawn in its cell (dark pixels inside, none left of the margin)
    const DumpRow heading = l.text("Eingabedaten");
    const QRect cell(qRound(heading.x * px), qRound(heading.y * px), qRound(12 * 17.0 / 73 * px), qRound(0.38 * px));
    EXPECT_GT(darkPixels(page, cell), 20);
    EXPECT_EQ(darkPixels(page, QRect(0, 0, qRound(2.4 * px), page.height())), 0);
    // the grey band sits behind its line: light grey, not white, between the words
    const DumpRow band = l.of("rect").front();
    const QRgb grey = page.pixel(qRound((band.x + band.words()[0].toDouble() - 0.5) * px), qRound((band.y + 0.1) * px));
    EXPECT_LT(qGray(grey), 235);
    EXPECT_GT(qGray(grey), 150);
}

TEST(PvlPainter, DamagedAndMutatedListsNeverCrash)
{
    // an unknown keyword is skipped with one log line; the rest is shown
    {
        Laid l("#NEUESDING\n 1 2 3\n#NEUESDING\n" + para(" sichtbar\n"));
        int unknown = 0;
        for (const std::string &line : l.doc.log())
            unknown += line.find("#NEUESDING") != std::string::npos;
        EXPECT_EQ(unknown, 1);
        EXPECT_FALSE(l.text("sichtbar").kind.isEmpty());
    }
    // a list cut in the middle of a table, a paragraph body or a code line shows what was read
    {
        Laid t("#SHOWTABLE\n 1 0 0\n Titel\n 1 1 -1 -1 1\n 5.0\n Kopf\n Einh\n  Zeile1\n  Zei");
        EXPECT_FALSE(t.text("Zeile1").kind.isEmpty());
        EXPECT_FALSE(t.text("Zei").kind.isEmpty());
        Laid p(para(" davor\n") + "\n#SHOWPARA\n0x40\n4\n0x0 3\n2 1");
        EXPECT_FALSE(p.text("davor").kind.isEmpty());
        Laid g("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 4 0 2\n 18 40\n 0 0 1");
        EXPECT_EQ(g.of("box").size(), 1u);
        EXPECT_EQ(g.doc.blocks()[0].codes.size(), 2u);
    }
    // non-finite numbers make their item invalid; over-long lines are cut
    {
        Laid l("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 nan 0 2\n-1\n#SETYPOSCM\n 1 inf\n" +
               para(" a\316{\316L 0 -1 -1 nan 0.5}b\n " + std::string(100000, 'x') + "\n"));
        EXPECT_TRUE(l.of("box").empty());
        EXPECT_TRUE(l.of("line").empty());
        EXPECT_DOUBLE_EQ(l.text("a").y, 1.50);
        EXPECT_EQ(l.doc.blocks().back().lines.back().size(), size_t(PvlDocument::MaxLineLength) - 1);
    }
    // fuzz: goldens with bytes replaced, inserted and lines dropped; every result is laid out
    // and painted
    const std::string goldens[] = {fixture("Muster.pvl"), fixture("PvlTabelle.pvl")};
    std::mt19937 random(71);
    const char pool[] = "0123456789 -.x#\n\316{}rbtL@ESHOWPARATBLGFICN_";
    for (int round = 0; round < 400; ++round) {
        std::string bytes = goldens[round % 2];
        const int edits = 1 + static_cast<int>(random() % 12);
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const size_t at = random() % bytes.size();
            switch (random() % 4) {
            case 0: bytes[at] = pool[random() % (sizeof pool - 1)]; break;
            case 1: bytes.insert(at, 1, pool[random() % (sizeof pool - 1)]); break;
            case 2: bytes.erase(at, std::min<size_t>(bytes.size() - at, random() % 40)); break;
            default: bytes.insert(at, std::to_string(static_cast<int>(random() % 200000) - 100000)); break;
            }
        }
        Laid l(bytes);
        ASSERT_LT(l.layout->pages().size(), 2000u) << round;
        if (round % 40 == 0) {
            PvlPainter painter(*l.layout);
            QImage image = painter.render(0, 30);
            EXPECT_FALSE(image.isNull());
        }
    }
}

} // namespace
