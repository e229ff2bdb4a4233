// The print-list text writer: paragraph blocks, transitions, tabs, pictures, picture
// information, markup removal and the small services. Expected bytes are written from the
// print-list format by hand.
#include "kvtlib/kvtpvl.h"

#include "platform/orvowin/environment.h"
#include "platform/os/numlocale.h"
#include "platform/os/osenv.h"
#include "streams.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

// Every test starts with no block open.
class PvlText : public ::testing::Test {
protected:
    void SetUp() override
    {
        writtenBytes([](FILE *fp) { PVL_endText(fp); });
        PVL_beginPara();
    }
};

const std::string kDefaultHead = "\n#SHOWPARA\n0x0\n4\n-1\n";
const std::string kDefaultEnd = "#END_OF_TEXT\n0x0\n-1\n";

int failingFprintf(FILE *, const char *, ...) { return -1; }

} // namespace

TEST_F(PvlText, DefaultBlockAndContinuedLine)
{
    std::string bytes = writtenBytes([](FILE *fp) {
        EXPECT_EQ(PVL_printf(fp, "a\n"), 0);
        EXPECT_EQ(PVL_endText(fp), 0);
    });
    EXPECT_EQ(bytes, kDefaultHead + " a\n" + kDefaultEnd);

    // "a" then "b\n": one line; a line left open is closed by the end.
    bytes = writtenBytes([](FILE *fp) {
        PVL_printf(fp, "a");
        PVL_printf(fp, "b\n");
        PVL_printf(fp, "c\nd");
        PVL_endText(fp);
    });
    EXPECT_EQ(bytes, kDefaultHead + " ab\n c\n d\n" + kDefaultEnd);

    // The same attributes twice: one record, then only text lines.
    bytes = writtenBytes([](FILE *fp) {
        PVL_setParaStyle(7);
        PVL_printf(fp, "x\n");
        PVL_setParaStyle(7);
        PVL_printf(fp, "%d%%\n", 5);
        PVL_endText(fp);
    });
    EXPECT_EQ(bytes, "\n#SHOWPARA\n0x0\n7\n-1\n x\n 5%\n" + kDefaultEnd);
}

TEST_F(PvlText, AttributeChangesInsideABlock)
{
    // A style change: end record 0x4 and the new body, no second head.
    std::string bytes = writtenBytes([](FILE *fp) {
        PVL_printf(fp, "a\n");
        PVL_setParaStyle(5);
        PVL_printf(fp, "b\n");
        PVL_endText(fp);
    });
    EXPECT_EQ(bytes, kDefaultHead + " a\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n b\n" + kDefaultEnd);

    // A pending offset goes into the end record (0x1000 and the value line), not the body; a
    // line left open is closed first.
    bytes = writtenBytes([](FILE *fp) {
        PVL_printf(fp, "a");
        PVL_addParaOffset(-0.38);
        PVL_printf(fp, "b\n");
        PVL_addParaOffset(0.1);
        PVL_endText(fp);
    });
    EXPECT_EQ(bytes, kDefaultHead + " a\n#END_OF_TEXT\n0x1004\n2 -0.38\n0x0\n4\n-1\n b\n"
                                    "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n");

    // An offset before the first text is part of the first body; margins with their codes;
    // factor, extra value and caller flags.
    bytes = writtenBytes([](FILE *fp) {
        PVL_addParaOffset(0.5);
        PVL_setParaMargin(1.5);
        PVL_setParaFactor(0.8);
        PVL_setParaExtra(3);
        EXPECT_EQ(PVL_setParaFlags(0xFFFF), 0x188u);
        PVL_printf(fp, "t\n");
        PVL_endText(fp);
    });
    EXPECT_EQ(bytes, "\n#SHOWPARA\n0xdb8\n4\n2 0.5\n2 1.5 2 0\n0.8\n2 3\n-1\n t\n"
                     "#END_OF_TEXT\n0x100\n-1\n");  // both records carry 0x80

    // The marked block carries 0x2000 into its end records.
    bytes = writtenBytes([](FILE *fp) {
        PVL_printf(fp, "a\n");
        Init_Pvl_Text_State();
        PVL_printf(fp, "b\n");
        PVL_endText(fp);
    });
    EXPECT_EQ(bytes, kDefaultHead + " a\n#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n b\n" + kDefaultEnd);
}

TEST_F(PvlText, EndWithoutTextAndRefusedTexts)
{
    std::string bytes = writtenBytes([](FILE *fp) {
        PVL_beginPara();
        EXPECT_EQ(PVL_endText(fp), -1);
        EXPECT_EQ(PVL_printf(fp, "%s", std::string(1000, 'x').c_str()), -1);
        EXPECT_EQ(PVL_printf(nullptr, "a\n"), -1);
        EXPECT_EQ(PVL_endText(nullptr), -1);
    });
    EXPECT_EQ(bytes, "");
    // 999 characters still print.
    bytes = writtenBytes([](FILE *fp) {
        EXPECT_EQ(PVL_printf(fp, "%s", std::string(999, 'x').c_str()), 0);
        PVL_endText(fp);
    });
    EXPECT_EQ(bytes, kDefaultHead + " " + std::string(999, 'x') + "\n" + kDefaultEnd);
}

TEST_F(PvlText, Tabs)
{
    std::string bytes = writtenBytes([](FILE *fp) {
        PVL_setSingleTab(17, 1.14);
        PVL_printf(fp, "a\n");
        PVL_endText(fp);
    });
    EXPECT_EQ(bytes, "\n#SHOWPARA\n0x40\n4\n0x2\n1 1.14\n-1\n a\n" + kDefaultEnd);

    const int kinds[2] = {2, 50};
    const double positions[2] = {4, 8.5};
    bytes = writtenBytes([&](FILE *fp) {
        PVL_setTabs(0, kinds, positions, 2);
        PVL_printf(fp, "a\n");
        PVL_clearTabs();
        PVL_printf(fp, "b\n");
        PVL_endText(fp);
    });
    EXPECT_EQ(bytes, "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 4\n2 8.5\n-1\n a\n"
                     "#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n b\n" + kDefaultEnd);

    double many[150];
    for (int i = 0; i < 150; ++i)
        many[i] = i + 1;
    bytes = writtenBytes([&](FILE *fp) {
        PVL_setTabs(1, nullptr, many, 150);
        PVL_printf(fp, "a\n");
        PVL_endText(fp);
    });
    std::string expected = "\n#SHOWPARA\n0x40\n4\n0x0 100\n";
    for (int i = 1; i <= 100; ++i)
        expected += "1 " + std::to_string(i) + "\n";
    EXPECT_EQ(bytes, expected + "-1\n a\n" + kDefaultEnd);
}

TEST_F(PvlText, FailedWriteIsReportedAtTheFirstWrite)
{
    KVT_STDIO_TABLE table = *KVTDefaultStdioTable();
    table.fprintf = failingFprintf;
    ASSERT_EQ(KVTSetStdioFctPtr(&table), 1);
    const std::string bytes = writtenBytes([](FILE *fp) {
        EXPECT_EQ(PVL_printf(fp, "a\n"), -1);
        EXPECT_EQ(PVL_writePicture(fp, 0, 0, "x.png", nullptr), -1);
        EXPECT_EQ(PVL_writeTabList(fp, 2, nullptr, nullptr, 0), 0);
        EXPECT_EQ(PVL_writePictureInfo(fp, nullptr), 0);
        EXPECT_EQ(PVL_writeGraficHeader(fp, nullptr), -1);
    });
    KVTSetStdioFctPtr(nullptr);
    EXPECT_EQ(bytes, "");
}

TEST(PvlRecords, LowLevelWriters)
{
    const std::string bytes = writtenBytes([](FILE *fp) {
        PVL_END_RECORD end = {0x4, -0.5, 2};
        PVL_PARA_RECORD record;
        PVL_defaultParaRecord(&record);
        record.style = 3;
        record.int2 = 7;
        EXPECT_EQ(PVL_writeParaChange(fp, &end, &record), 0);
        EXPECT_EQ(PVL_writeParaEnd(fp, nullptr), 0);
        EXPECT_EQ(PVL_writeEndRecord(fp, &end, 1), 0);
        EXPECT_EQ(PVL_writeZeroRecord(fp), 0);
        EXPECT_EQ(PVL_writeGraficHeader(fp, nullptr), 0);
        PVL_GRAFIC_HEADER header;
        PVL_defaultGraficHeader(&header);
        header.flags = 0x10000;
        header.kind = 3;
        header.frame2[1] = 2;
        EXPECT_EQ(PVL_writeGraficHeader(fp, &header), 0);
    });
    EXPECT_EQ(bytes, "0x1004\n2 -0.5\n0x200\n3\n0 7\n"
                     "0x0\n-1\n"
                     "0x1000\n2 -0.5\n-1\n"
                     "0\n\n"
                     "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n"
                     "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n0 2 0 0\n0 10 0 5\n50\n");
    EXPECT_EQ(PVL_writeRecordEnd(nullptr), -1);
}

TEST(PvlPicture, RecordAndEmbeddedBytes)
{
    PVL_PICTURE_OPTIONS options;
    PVL_defaultPictureOptions(&options);
    options.flags = 8;
    std::string bytes = writtenBytes([&](FILE *fp) {
        EXPECT_EQ(PVL_writePicture(fp, 0, 12, "/d/bild.png", &options), 0);
    });
    EXPECT_EQ(bytes, "75 8 0 12 10 10 \256/d/bild.png\257\n");

    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("p.png").toStdString();
    FILE *picture = std::fopen(path.c_str(), "wb");
    for (int i = 0; i < 128; ++i)
        std::fputc(i == 0 ? 0xAB : i, picture);
    std::fclose(picture);
    options.flags = PVL_PICTURE_EMBED | 0x11;
    bytes = writtenBytes([&](FILE *fp) { EXPECT_EQ(PVL_writePicture(fp, 1.5, 2, path.c_str(), &options), 0); });
    std::string line1 = "ab", line2;
    for (int i = 1; i < 64; ++i) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%.2x", i);
        line1 += hex;
    }
    for (int i = 64; i < 128; ++i) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%.2x", i);
        line2 += hex;
    }
    EXPECT_EQ(line1.size(), 128u);
    EXPECT_EQ(bytes, "75 4113 1.5 2 300 1 1 \256.png\257\n{" + line1 + "\n" + line2 + "\n}\n");

    // A short last line ends with the closing brace.
    picture = std::fopen(path.c_str(), "wb");
    std::fputs("\x01\x7f\xff", picture);
    std::fclose(picture);
    bytes = writtenBytes([&](FILE *fp) { EXPECT_EQ(PVL_writePicture(fp, 0, 0, path.c_str(), &options), 0); });
    EXPECT_EQ(bytes, "75 4113 0 0 300 1 1 \256.png\257\n{017fff}\n");

    // A picture that cannot be opened fails after its record line.
    bytes = writtenBytes([&](FILE *fp) {
        EXPECT_EQ(PVL_writePicture(fp, 0, 0, "/nicht/da", &options), -1);
    });
    EXPECT_EQ(bytes, "75 4113 0 0 300 1 1 \256\257\n");
}

TEST(PvlPicture, InformationFileAndPixinfo)
{
    PVL_PICTURE_INFO info;
    PVL_defaultPictureInfo(&info);
    std::snprintf(info.name, sizeof info.name, "%s", "bild.png");
    info.width = 40;
    info.height = 20;
    info.widthCm = 0.3387;
    info.heightCm = 0.1693;
    const std::string bytes = writtenBytes([&](FILE *fp) { EXPECT_EQ(PVL_writePictureInfo(fp, &info), 1); });
    EXPECT_EQ(bytes, "PVL_GRAPHIC_Picture_Info\n\256bild.png\257\n40 20\n300\n0.3387 0.1693\n");
    TempStream in(bytes);
    PVL_PICTURE_INFO back;
    ASSERT_EQ(PVL_readPictureInfo(in, &back), 1);
    EXPECT_STREQ(back.name, "bild.png");
    EXPECT_EQ(back.width, 40);
    EXPECT_EQ(back.height, 20);
    EXPECT_EQ(back.resolution, 300);
    EXPECT_DOUBLE_EQ(back.heightCm, 0.1693);
    TempStream wrong("PVL_Picture\n\256x\257\n1 2\n3\n0 0\n");
    EXPECT_EQ(PVL_readPictureInfo(wrong, &back), 0);
    EXPECT_STREQ(back.name, "???");

    QTemporaryDir temp, exec;
    osSetEnv("TEMP", temp.path().toLocal8Bit().constData());
    const QString png = QDir(temp.path()).filePath("ein_sehr_langer_bildname.png");
    QImage(40, 20, QImage::Format_RGB32).save(png);
    const auto tempFiles = [&] { return QDir(temp.path()).entryList(QDir::Files).size(); };

    // No pixinfo in the EXEC folder: 0, and the answer file is gone again.
    osSetEnv("EXEC", exec.path().toLocal8Bit().constData());
    EXPECT_EQ(PVL_getPictureInfo(png.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(tempFiles(), 1);
    osSetEnv("EXEC", nullptr);
    EXPECT_EQ(PVL_getPictureInfo(png.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(tempFiles(), 1);

    // The real program: 40 x 20 pixels, no resolution stated -> 300 dpi.
    osSetEnv("EXEC", KOLPS_BINARY_DIR "/exec");
    ASSERT_EQ(PVL_getPictureInfo(png.toLocal8Bit().constData(), &info), 1);
    EXPECT_STREQ(info.name, "ein_sehr_langer_bil");
    EXPECT_EQ(info.width, 40);
    EXPECT_EQ(info.height, 20);
    EXPECT_EQ(info.resolution, 300);
    EXPECT_NEAR(info.widthCm, 40 * 2.54 / 300, 1e-4);
    EXPECT_NEAR(info.heightCm, 20 * 2.54 / 300, 1e-4);
    EXPECT_EQ(tempFiles(), 1);
    // A file that is no picture: no answer.
    EXPECT_EQ(PVL_getPictureInfo(KOLPS_SOURCE_DIR "/CMakeLists.txt", &info), 0);
    EXPECT_EQ(tempFiles(), 1);
    osSetEnv("EXEC", nullptr);
    osSetEnv("TEMP", nullptr);
}

TEST(PvlServices, StripAndConvert)
{
    const struct {
        const char *in;
        int strip, convert;
        const char *out;
    } cases[] = {
        {"A\316bB\316r", 1, 0, "AB"},
        {"x\316{L 0 1}y", 1, 0, "xy"},
        {"x\316{L 0\nz", 1, 0, "x\nz"},  // an unclosed command stops before the line end
        {"ab\316", 1, 0, "ab"},
        {"\201\314\260\377", 0, 1, "\374\246_ "},
        {"\316b\204\316r", 1, 1, "\344"},
        {"\316b\204", 0, 1, "+b\344"},
    };
    for (const auto &c : cases) {
        char text[64];
        std::snprintf(text, sizeof text, "%s", c.in);
        PVL_stripMarkup(text, c.strip, c.convert);
        EXPECT_STREQ(text, c.out) << c.in;
    }
    PVL_stripMarkup(nullptr, 1, 1);
}

TEST(PvlServices, SignsShortFormatAndOptionalStreams)
{
    EXPECT_STREQ(PVL_compareSignLE(1, 2), "<");
    EXPECT_STREQ(PVL_compareSignLE(3, 2), ">");
    EXPECT_STREQ(PVL_compareSignLE(2, 2), "\363");
    EXPECT_STREQ(PVL_compareSignGE(2, 2), "\362");
    EXPECT_STREQ(PVL_compareSignGE(3, 2), ">");
    EXPECT_STREQ(PVL_compareSignGE(1, 2), "<");

    EXPECT_STREQ(PVL_formatShort("%d kN", 12), "12 kN");
    EXPECT_STREQ(PVL_formatShort("%s", std::string(150, 'x').c_str()), "");
    EXPECT_STREQ(PVL_formatShort("%s", std::string(99, 'x').c_str()), std::string(99, 'x').c_str());

    EXPECT_EQ(Fprintf_If_Open(nullptr, "%d", 1), 0);
    const std::string bytes = writtenBytes([](FILE *fp) { EXPECT_EQ(Fprintf_If_Open(fp, "%d;", 12), 3); });
    EXPECT_EQ(bytes, "12;");
}

// Under a German environment the application switches the C runtime to "1,5"; after
// osResetNumericLocale the print list still gets "1.5".
TEST_F(PvlText, NumbersUnderAGermanLocale)
{
    osSetEnv("LOCPATH", KOLPS_TEST_LOCPATH);
    osSetEnv("LC_ALL", "de_DE.UTF-8");
    {
        int argc = 1;
        char name[] = "kvtlib_tests";
        char *argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        char probe[16];
        std::snprintf(probe, sizeof probe, "%g", 1.5);
        const bool german = std::string(probe) == "1,5";
        osResetNumericLocale();
        const std::string bytes = writtenBytes([](FILE *fp) {
            PVL_setParaMargin(1.5);
            PVL_printf(fp, "a\n");
            PVL_endText(fp);
        });
        EXPECT_EQ(bytes, "\n#SHOWPARA\n0x20\n4\n2 1.5 2 0\n-1\n a\n" + kDefaultEnd);
        if (!german)
            std::printf("the German test locale is missing; only the C form was checked\n");
    }
    std::setlocale(LC_ALL, "C");
    osSetEnv("LC_ALL", nullptr);
    osSetEnv("LOCPATH", nullptr);
}
