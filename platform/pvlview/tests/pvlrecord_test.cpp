// Layout records, graphics boxes and included files of print lists.
#include "platform/pvlview/tests/pvltestsupport.h"

#include "mutools/tests/pvlbytes.h"
#include "platform/orvogrft/pvllayout.h"
#include "testdata/support/tempdir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// What a writer of the layout library puts into a print list.
std::string written(const std::function<void(FILE *)> &write) { return bytesOf(write); }

std::string table(const std::string &word, int rows)
{
    std::string t = "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n";
    for (int i = 0; i < rows; ++i)
        t += " " + word + std::to_string(i) + "\n";
    return t + "#END_OF_TEXT\n";
}

const std::string kGraphic7x5 = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.000000 7.000000 0.000000 5.000000\n"
                                " 1 0 0 1 1\n-1\n\n";

TEST(PvlRecord, TableBesideAPictureThenBelowBoth)
{
    // the section block sequence written raw ...
    const std::string raw = "#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n" + kGraphic7x5 +
                            "#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n" + table("Wert", 3) +
                            "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n" + para(" Danach\n");
    Laid a(raw);
    const std::vector<DumpRow> boxes = a.of("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rest, "7.00 5.00 #2");
    EXPECT_DOUBLE_EQ(boxes[0].y, 1.50);
    // the table right of the picture from its top, the next block below the lower of the two
    EXPECT_DOUBLE_EQ(a.text("Wert0").y, 1.50);
    EXPECT_NEAR(a.text("Wert0").x, 11.0 + 17.0 / 106, 0.006);
    EXPECT_DOUBLE_EQ(a.text("Danach").y, 6.50);
    EXPECT_DOUBLE_EQ(a.text("Danach").x, 2.50);
    // ... and with the layout library's calls: the same pages
    const std::string calls = written([](FILE *f) {
        PVL_setFlags(f, 4231);
        PVL_setYPositionCM(f, 768, 1);
    }) + kGraphic7x5 + written([](FILE *f) {
        PVL_setMarginsCM(f, 257, 8.5, 0);
        PVL_setYPositionCM(f, 1024, 1);
    }) + table("Wert", 3) + written([](FILE *f) {
        PVL_setMarginsCM(f, 257, 0, 0);
        PVL_setYPositionCM(f, 4, 0);
    }) + para(" Danach\n");
    Laid b(calls);
    EXPECT_EQ(b.layout->dump(), a.layout->dump());
}

TEST(PvlRecord, SideBySideTablesReserveSpaceAndBookmarks)
{
    // the layout library's side-by-side example
    const std::string bytes = written([](FILE *f) { PVL_storeYPosition(f, 4); }) + table("Links", 5) +
                              written([](FILE *f) {
                                  PVL_restoreYPosition(f, 4);
                                  PVL_setMarginsCM(f, 65537, 9.5, 0);
                              }) +
                              table("Rechts", 2) + written([](FILE *f) {
                                  PVL_setMarginsCM(f, 1, 0, 0);
                                  PVL_resetMaxMargin(f);
                              }) +
                              para(" Unten\n");
    Laid l(bytes);
    EXPECT_DOUBLE_EQ(l.text("Links0").y, l.text("Rechts0").y);
    EXPECT_LT(l.text("Links0").x, 3.0);
    EXPECT_GT(l.text("Rechts0").x, 12.0);
    EXPECT_NEAR(l.text("Unten").y, 1.50 + 5 * 0.38, 0.006);  // below the longer (left) table
    EXPECT_DOUBLE_EQ(l.text("Unten").x, 2.50);

    // 5 cm asked for with 3 cm left: a new page; 2 cm fit
    Laid r(written([](FILE *f) {
               PVL_setYPositionCM(f, 1, 23);
               PVL_reserveSpaceCM(f, 2);
           }) + para(" passt\n") + written([](FILE *f) { PVL_reserveSpaceCM(f, 5); }) + para(" neu\n"));
    EXPECT_EQ(r.text("passt").page, 1);
    EXPECT_DOUBLE_EQ(r.text("passt").y, 24.50);
    EXPECT_EQ(r.text("neu").page, 2);
    EXPECT_DOUBLE_EQ(r.text("neu").y, 1.50);
    EXPECT_EQ(r.layout->pages().size(), 2u);

    // eleven bookmarks of kinds 16, 0 and 17 build the contents tree; an entry points to the next
    // placed item; "#CONTENTS" before any content is the title
    std::string marks = "#CONTENTS\n Wand 1 \n";
    const std::pair<int, const char *> list[] = {{16, "A"}, {0, "A1"}, {0, "A2"}, {17, ""},
                                                 {16, "B"}, {16, "B1"}, {0, "B1a"}, {17, ""},
                                                 {0, "B2"}, {17, ""}, {0, "C"}};
    for (const auto &m : list) {
        marks += written([&](FILE *f) { PVL_setBookmark(f, m.first, m.second); });
        if (m.first != 17)
            marks += para(std::string(" Text ") + m.second + "\n");
    }
    marks += written([](FILE *f) { PVL_setBookmark(f, 15, ""); }) + "#CONTENTS\n Anhang\n" + para(" Ende\n");
    Laid b(marks);
    EXPECT_EQ(b.layout->outlineDump(),
              "A -> 1\n  A1 -> 1\n  A2 -> 1\nB -> 1\n  B1 -> 1\n    B1a -> 1\n  B2 -> 1\nC -> 1\nAnhang -> 1\n");
    EXPECT_EQ(b.layout->title(), "Wand 1");
    EXPECT_DOUBLE_EQ(b.layout->outline()[2].y, b.text("A2").y);
    EXPECT_DOUBLE_EQ(b.text("Wand").y, 28.10);  // the title in the footer, at the left
    EXPECT_DOUBLE_EQ(b.text("Wand").x, 2.50);
}

TEST(PvlRecord, StoredPositionsOnEarlierPagesAndMarginStack)
{
    // a position stored on page 1 takes what follows back there after page 2 has begun
    Laid l("#STOREYPOS\n 2\n#SETYPOSCM\n 1 25.8\n" + para(" unten\n zweite\n") +
           "#RESTOREYPOS\n 2\n#PUSHMARGINS\n#SETMARGINSCM\n 1 10 0\n" + para(" oben\n") +
           "#POPMARGINS\n 1\n" + para(" links\n"));
    EXPECT_EQ(l.text("zweite").page, 2);
    EXPECT_EQ(l.text("oben").page, 1);
    EXPECT_DOUBLE_EQ(l.text("oben").y, 1.50);
    EXPECT_DOUBLE_EQ(l.text("oben").x, 12.50);
    EXPECT_DOUBLE_EQ(l.text("links").x, 2.50);
    EXPECT_DOUBLE_EQ(l.text("links").y, 1.88);
}

TEST(PvlRecord, GraphicsBoxes)
{
    // a full-page frame does not fit below a line: next page; 15 x 26 cm at the left margin
    {
        Laid l(para(" Zeile\n") + "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"
               " 1 0 0 1 1\n-1\n");
        const std::vector<DumpRow> b = l.of("box");
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0].page, 2);
        EXPECT_DOUBLE_EQ(b[0].y, 1.50);
        EXPECT_DOUBLE_EQ(b[0].x, 2.50);
        EXPECT_TRUE(b[0].rest.startsWith("15.00 26.00"));
    }
    // kind 3 consumes its value line, "-999 65536 1" the second frame, "0" ends a block, and the
    // captions stand above (group 1) and below (group 2); 0.3 cm follow a graphic
    {
        Laid l("#SHOWGRAFIC\n0 0 0\n0 0 0\n3\n0 4 0 2\n50\n 1 0 0 1 1\n-1\n"
               "#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 1\n0 1 0 1\n0 4 0 2\n-1\n"
               "#SHOWGRAFIC\n 1 0 1\n Ansicht\n Ma\341stab 1:50\n 0 1 0\n unten\n-1\n0 4 2 0\n 18 2\n 0 0 1 1\n0\n" +
               para(" nach\n"));
        const std::vector<DumpRow> b = l.of("box");
        ASSERT_EQ(b.size(), 3u);
        for (const DumpRow &r : b)
            EXPECT_TRUE(r.rest.startsWith("4.00 2.00")) << r.rest.toStdString();
        EXPECT_DOUBLE_EQ(b[1].y, 1.50 + 2 + 0.3);
        EXPECT_EQ(l.doc.blocks()[0].codes.size(), 1u);
        EXPECT_EQ(l.doc.blocks()[2].codes.size(), 2u);
        EXPECT_TRUE(l.text("Ansicht").words().contains("b"));
        EXPECT_NEAR(l.text("1:50").y, b[2].y - 0.286, 0.006);
        EXPECT_NEAR(l.text("unten").y, b[2].y + 2, 0.006);
        EXPECT_NEAR(l.text("nach").y, b[2].y + 2 + 0.38 + 0.3, 0.006);
        EXPECT_TRUE(l.doc.log().empty());
    }
    // a stripe graphic: legend frame 0 2200 0 85 sets 17/2200 cm per unit, three stripes 58 high
    {
        Laid l("#STRIPEGRAFIC\n0 0 0\n0 0 0\n-2\n0 2200 0 85\n 1 0 0 10 10\n0\n58 58\n 1 2 2 3 3\n0\n"
               "58 58\n0\n58 58\n 2 1 1 \256x\257\n0\n" + para(" Ende\n"));
        const std::vector<DumpRow> b = l.of("box");
        ASSERT_EQ(b.size(), 4u);
        const double unit = 17.0 / 2200;
        EXPECT_EQ(b[0].rest.section(' ', 0, 1), "17.00 " + QString::number(85 * unit, 'f', 2));
        double y = 1.5 + 85 * unit;
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(b[i].rest.section(' ', 0, 1), "17.00 " + QString::number(58 * unit, 'f', 2));
            EXPECT_NEAR(b[i].y, y, 0.006);
            y += 58 * unit;
        }
        EXPECT_NEAR(l.text("Ende").y, y + 0.3, 0.006);
    }
}

TEST(PvlRecord, IncludedFiles)
{
    TempDir dir;
    const QString root = QString::fromStdString(dir.path());
    auto write = [&](const QString &name, const std::string &bytes) {
        QFile f(root + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    };
    write("Wand1NWLB.PVL", para(" eingebunden\n"));
    write("main.pvl", para(" vorher\n") + "\n#INCLUDE\n%PROJ%NWLB.PVL\n" + para(" nachher\n"));
    PvlDocument doc;
    ASSERT_TRUE(doc.read(root + "/main.pvl", root + "/Wand1"));
    Laid l;
    l.doc = doc;
    l.build();
    EXPECT_NEAR(l.text("eingebunden").y, 1.88, 0.006);
    EXPECT_NEAR(l.text("nachher").y, 2.26, 0.006);
    // without the component prefix the file is missing: a visible line instead
    ASSERT_TRUE(doc.read(root + "/main.pvl", root + "/Wand2"));
    ASSERT_EQ(doc.blocks().size(), 3u);
    EXPECT_EQ(doc.blocks()[1].kind, PvlBlock::Note);
    EXPECT_EQ(doc.blocks()[1].text, "Datei nicht gefunden: %PROJ%NWLB.PVL");
    EXPECT_EQ(doc.log().size(), 1u);
    // a file that includes itself (by a relative name with a backslash) is refused, once
    QDir(root).mkdir("sub");
    write("sub/self.pvl", para(" selbst\n") + "#INCLUDE\n..\\sub\\self.pvl\n");
    ASSERT_TRUE(doc.read(root + "/sub/self.pvl"));
    ASSERT_EQ(doc.blocks().size(), 2u);
    EXPECT_EQ(doc.blocks()[1].kind, PvlBlock::Note);
    // an unreadable main file: no blocks
    EXPECT_FALSE(doc.read(root + "/fehlt.pvl"));
    EXPECT_TRUE(doc.blocks().empty());
}

// A list read from a file (in pieces) is split into the same lines as from memory: CRLF and LF,
// a line cut at the limit with a CR there, a line across the 1 MiB pieces, no LF at the end or
// a lone CR there; as the main file and as an included one.
TEST(PvlRecord, FileReadAsFromMemory)
{
    TempDir dir;
    const QString root = QString::fromStdString(dir.path());
    const std::string longLine = " " + std::string(PvlDocument::MaxLineLength - 2, 'x') + "\r" + std::string(50, 'y');
    const std::string cases[] = {
        "",
        para(" eins\r\n zwei\n"),
        para(longLine + "\r\n danach\n"),
        para(" " + std::string((1 << 20) - 30, 'z') + "\n " + std::string(70000, 'w') + "\n"),
        para(" ohne Ende\n") + "#SHOWPARA\n0x0\n4\n-1\n letzte",
        para(" vor CR\n") + "\r",
    };
    for (const std::string &bytes : cases) {
        QFile f(root + "/list.pvl");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        f.close();
        QFile m(root + "/main.pvl");
        ASSERT_TRUE(m.open(QIODevice::WriteOnly | QIODevice::Truncate));
        m.write("#INCLUDE\nlist.pvl\n");
        m.close();
        Laid memory(bytes);
        for (const char *name : {"/list.pvl", "/main.pvl"}) {
            Laid file;
            ASSERT_TRUE(file.doc.read(root + name));
            file.build();
            ASSERT_EQ(file.doc.blocks().size(), memory.doc.blocks().size()) << name;
            for (size_t i = 0; i < memory.doc.blocks().size(); ++i)
                EXPECT_EQ(file.doc.blocks()[i].lines, memory.doc.blocks()[i].lines) << name << " " << i;
            EXPECT_EQ(file.layout->dump(), memory.layout->dump()) << name;
        }
    }
}

} // namespace
