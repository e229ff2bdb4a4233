// The table block reader: a golden table with units, the table forms of texts and remarks, and
// damaged blocks.
#include "platform/orvogrft/pvltable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

FILE *fromText(const std::string &text)
{
    FILE *fp = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), fp);
    std::rewind(fp);
    return fp;
}

TEST(PvlTable, GoldenTableWithUnits)
{
    FILE *fp = std::fopen(KOLPS_SOURCE_DIR "/platform/orvogrft/tests/data/PvlTabelle.pvl", "rb");
    ASSERT_NE(fp, nullptr);
    PVL_TABLE *t = readPVLTableFromFILE(fp);
    std::fclose(fp);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->captionCount, 1);
    EXPECT_STREQ(t->captions[0], "Bemessungswerte");
    EXPECT_EQ(t->headingLines, 1);
    EXPECT_EQ(t->unitLines, 1);
    ASSERT_EQ(t->tabCount, 3);
    EXPECT_DOUBLE_EQ(t->tabs[2], 34.0);
    ASSERT_EQ(t->rowCount, 3);
    char cells[8][256];
    ASSERT_EQ(PVL_Table_Cells(t, t->rows[1], cells, 8), 3);
    EXPECT_STREQ(cells[0], "2");
    EXPECT_STREQ(cells[1], "20.0") << "markup removed";
    EXPECT_STREQ(cells[2], "24.0");
    ASSERT_EQ(PVL_Table_Cells(t, t->headings[1], cells, 8), 3);
    EXPECT_STREQ(cells[0], "");
    EXPECT_STREQ(cells[1], "mm");
    EXPECT_STREQ(cells[2], "N/mm2");
    deletePVLTable(t);
}

TEST(PvlTable, TextFormsAndDamagedBlocks)
{
    // a text in table form: one column, the rows as written (the last one without line end)
    FILE *fp = fromText("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n a\n  b \n#END_OF_TEXT\n");
    PVL_TABLE *t = readPVLTableFromFILE(fp);
    std::fclose(fp);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rowCount, 2);
    char cells[2][256];
    ASSERT_EQ(PVL_Table_Cells(t, t->rows[1], cells, 2), 1);
    EXPECT_STREQ(cells[0], "b");
    deletePVLTable(t);
    // a remark in table form ends with its table line
    fp = fromText("#SHOWTABLE\n 0 0 1\n Hinweis\n 0 0 0 0\n");
    t = readPVLTableFromFILE(fp);
    std::fclose(fp);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rowCount, 0);
    EXPECT_STREQ(t->captions[0], "Hinweis");
    deletePVLTable(t);
    // damaged: no block, unreadable counts, missing caption lines, unreadable tab positions
    for (const char *bad : {"", "#SHOWTEXT\n a\n", "#SHOWTABLE\nx y z\n", "#SHOWTABLE\n0 0 5\n eins\n",
                            "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 4.0 x\n", "#SHOWTABLE\n-1 0 0\n"}) {
        fp = fromText(bad);
        EXPECT_EQ(readPVLTableFromFILE(fp), nullptr) << bad;
        std::fclose(fp);
    }
    EXPECT_EQ(readPVLTableFromFILE(nullptr), nullptr);
    deletePVLTable(nullptr);
}

} // namespace

namespace {

TEST(PvlTable, SecondCaptionGroupWidthFlagAndCutBlocks)
{
    // a caption group, a second group of three counts, and a table line without rows
    FILE *fp = fromText("#SHOWTABLE\n 0 1 1\n Kopf\n Bemerkung\n 0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n");
    PVL_TABLE *t = readPVLTableFromFILE(fp);
    std::fclose(fp);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->captionCount, 2);
    EXPECT_EQ(t->rowCount, 0);
    EXPECT_EQ(t->captionOnly, 0);
    deletePVLTable(t);
    fp = fromText("#SHOWTABLE\n 0 0 0\n 1 0 0\n Titel\n 1 1 -1 -1 1 0 0 0 0 0 0 0 2\n 8.0\n a\n b\n r1\n"
                  "#END_OF_TEXT\n");
    t = readPVLTableFromFILE(fp);
    std::fclose(fp);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->captionCounts2[0], 1);
    EXPECT_STREQ(t->captions[0], "Titel");
    EXPECT_EQ(t->widthFlag, 2);
    EXPECT_EQ(t->rowCount, 1);
    deletePVLTable(t);
    // the viewer's reader keeps what a cut block holds; the strict reader refuses it
    fp = fromText("#SHOWTABLE\n0 0 5\n eins\n");
    t = readPVLTableTolerant(fp);
    std::fclose(fp);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->captionCount, 1);
    deletePVLTable(t);
    fp = fromText("#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 4.0 x\n");
    t = readPVLTableTolerant(fp);
    std::fclose(fp);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->tabCount, 1);
    deletePVLTable(t);
}

} // namespace
