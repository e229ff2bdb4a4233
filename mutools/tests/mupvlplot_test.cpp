// Drawing blocks of the print list and the plot file: block header, paper coordinates, push and
// pop, scale choice, plot-file header and entities, colours, texts and shapes. Expected bytes are
// written by hand from the block and plot-file formats.
#include "mutools/mupvlplot.h"

#include "kvtlib/kvtfile.h"
#include "mutools/mumessage.h"
#include "mutools/tests/pvlbytes.h"
#include "mutools/tests/testfiles.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/tests/lazyapp.h"
#include "platform/pvlview/pvlpainter.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/tempdir.h"
#include "testdata/support/keptpictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Draws with chosen inputs and compares the two outputs that one drawing call can feed: numbered
// code lines in Grafic_File, in turned and scaled paper units, and entities in Plot_File. Both
// files are global and may be null, in which case that output is left out. Openers set scale,
// rotation and axis directions, which hold until the next opener, so the fixture opens a neutral
// block before each test. Where both outputs matter, plotBytes is wrapped around bytesOf. Rounded
// values are read back as numbers with codeLines and compared within a tolerance.
const double kPi = 3.14159265358979323846;

// A fresh writer state for each test: no block, no plot file, switches on, colours neutral.
class PvlPlot : public ::testing::Test {
protected:
    // Both files are cleared first so that the colour and switch calls below change state without
    // writing. The block is opened after them with scale 1 and no rotation, which makes paper and
    // world coordinates equal unless a test opens its own.
    void SetUp() override
    {
        Grafic_File = nullptr;
        Plot_File = nullptr;
        Set_Grafic_RGB_Mode(1);
        Set_Grafic_Fill_Patterns(1);
        Set_Grafic_Pen_Lightness(0);
        Grafic_Pen_From_Fill(0);
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Fill_RGB(0, 0, 0);
        Reset_Drawing_Box();
        Open_Pvl_Grafic(nullptr, 0, 0, 10, 10, 1, 0, nullptr);
        // Counters 1 and the opener's selections (pen 41, filling 17, line type 0, font 0).
        FILE *plot = std::tmpfile();
        // A null file would leave the plot output off and its counters and selections unset, so a
        // throwaway file is opened just to reset them. The global pointer is cleared before the
        // file is closed.
        Open_Plot_File(plot, 0, 0, 1, 1, 1, 0, "%s", "");
        Plot_File = nullptr;
        std::fclose(plot);
    }
    // The files belong to the tests and are closed there; a pointer left here would send the next
    // drawing into a closed file.
    void TearDown() override
    {
        Grafic_File = nullptr;
        Plot_File = nullptr;
    }
};

// The plot file's bytes of a drawing, a block into blockFile at the same time.
template <typename Draw>
std::string plotBytes(Draw draw)
{
    // The global is set only while draw runs. It is cleared again inside the lambda, so later
    // drawing calls do not write to the file that bytesOf lent.
    return bytesOf([&](FILE *plot) {
        Plot_File = plot;
        draw();
        Plot_File = nullptr;
    });
}

// Belongs to one call only: box 1..11 by 2..7 at scale 2 gives the size (11 - 1) * 2 = 20 by (7 -
// 2) * 2 = 10, and the title comes from "Titel %d" with 7.
const std::string kGreyHeaderStart = "orvo-Sheetora (1.0)A\nTitel 7\n20.000000 10.000000\n0\n\n"
                                     "*TABLES\n-colors 5\n 1 100 100 100\n 2 133 133 133\n"
                                     " 3 165 165 165\n 4  198 198 198\n 5  230 230 230\n";

// The pens of both headers, numbered 7 c + k with the seven widths, c = 0..5.
std::string penLines()
{
    // The narrowest width, 0.02, stands last. Pen 7 c + 6 is therefore the fine pen of colour c;
    // for c = 5 this is 41, the highest pen a selection can reach.
    const char *widths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                             "0.750000", "1.000000", "0.020000"};
    std::string s;
    for (int c = 0; c <= 5; ++c)
        for (int k = 0; k < 7; ++k)
            s += " " + std::to_string(7 * c + k) + "  " + widths[k] + " " + std::to_string(c) + "\n";
    return s;
}

} // namespace

// ---- Block header, paper points, state ---------------------------------------------------------

TEST_F(PvlPlot, OpenerWritesHeaderAndFixesDirections)
{
    // The box line has the order x1 x2 y1 y2, not that of the arguments. With y running from 26
    // down to 0 the block is mirrored: mode 2, and the mirror sum is 26 + 0.
    EXPECT_EQ(bytesOf([](FILE *fp) { Open_Pvl_Grafic(fp, 0, 26, 15, 0, 1, 0, nullptr); }),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n");
    EXPECT_EQ(Get_Grafic_Mirror_Mode(), 2);
    EXPECT_EQ(Get_Grafic_Y_Down(), 1);
    EXPECT_EQ(Get_Grafic_X_Direction(), 1);
    EXPECT_EQ(Get_Grafic_Orientation(), -1.0);
    EXPECT_EQ(Get_Grafic_Mirror_Sum(), 26.0);

    // One reversed axis turns the orientation to -1, two reversed axes cancel out to 1. A reversed
    // x shows as direction 3, a reversed y as mirror mode 2.
    const struct { double x1, y1, x2, y2; int mirror, xdir; double orientation; } cases[] = {
        {0, 0, 15, 26, 0, 1, 1.0}, {15, 0, 0, 26, 0, 3, -1.0}, {15, 26, 0, 0, 2, 3, 1.0}};
    for (const auto &c : cases) {
        Open_Pvl_Grafic(nullptr, c.x1, c.y1, c.x2, c.y2, 2, 0, nullptr);
        EXPECT_EQ(Get_Grafic_Mirror_Mode(), c.mirror);
        EXPECT_EQ(Get_Grafic_X_Direction(), c.xdir);
        EXPECT_EQ(Get_Grafic_Orientation(), c.orientation);
    }
    // The two scales and a caption block: slots 1 and 3 set, slot 5 of the second group.
    char captions[6 * 80] = {};
    // Captions are six slots of 80 bytes in one array, so offsets 0, 160 and 320 are the first,
    // third and fifth slot.
    std::strcpy(captions, "Ansicht");
    std::strcpy(captions + 160, "Ma\341stab 1:50");
    std::strcpy(captions + 320, "unten");
    // Each group of three starts with flags for its filled slots, "1 0 1" and "0 1 0", and only
    // the filled ones are followed by their text. The box is scaled per axis: x 1..3 times 2 gives
    // 2..6, y 2..4 times 3 gives 6..12.
    EXPECT_EQ(bytesOf([&](FILE *fp) { Open_Pvl_Grafic_XY(fp, 1, 2, 3, 4, 2, 3, 0, captions); }),
              "#SHOWGRAFIC\n 1 0 1\n Ansicht\n Ma\341stab 1:50\n 0 1 0\n unten\n-1\n"
              "2.000000 6.000000 6.000000 12.000000\n");
    // A slot filled to its last byte is written with its first 79 characters.
    std::memset(captions, 'x', 80);
    const std::string bytes =
        bytesOf([&](FILE *fp) { Open_Pvl_Grafic(fp, 0, 0, 1, 1, 1, 0, captions); });
    // The 80 characters leave no terminator within the slot. After 79 of them the line ends and
    // the third slot follows, so the text does not run on into its neighbour.
    EXPECT_NE(bytes.find(" " + std::string(79, 'x') + "\n Ma"), std::string::npos);
}

TEST_F(PvlPlot, RotationTurnsBoxAndPoints)
{
    // 0.0004 rounds to 0 at three decimals: the box stays, the line's points are turned.
    const std::string small = bytesOf([](FILE *fp) {
        // The line uses the exact angle although the box has rounded it away: x = 10 cos 0.0004 =
        // 9.999999 and y = -10 sin 0.0004 = -0.004. A positive angle thus turns a point on the x
        // axis towards negative y.
        Open_Pvl_Grafic(fp, 0, 0, 10, 5, 1, 0.0004, nullptr);
        Grafic_Line(10, 0, 0, 0);
    });
    EXPECT_EQ(small, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n"
                     " 1  9.999999 -0.004000 0.000000 0.000000\n");
    // pi/6: corners (0,0), (1.732051,-1), (2.232051,-0.133975), (0.5,0.866025).
    EXPECT_EQ(bytesOf([](FILE *fp) { Open_Pvl_Grafic(fp, 0, 0, 2, 1, 1, kPi / 6, nullptr); }),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 2.232051 -1.000000 0.866025\n");
    // The same box with both axes reversed keeps the reversed order.
    EXPECT_EQ(bytesOf([](FILE *fp) { Open_Pvl_Grafic(fp, 2, 1, 0, 0, 1, kPi / 6, nullptr); }),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n2.232051 0.000000 0.866025 -1.000000\n");

    // Paper point: turned by pi/2, then x scale 2, y scale 3; null outputs are allowed.
    Open_Pvl_Grafic_XY(nullptr, 0, 0, 1, 1, 2, 3, kPi / 2, nullptr);
    double px = 0, py = 0;
    // Turning comes before scaling: (1, 0) becomes (0, -1), and the y scale 3 then gives -3. In
    // the other order the x scale 2 would have been applied to it.
    Grafic_Paper_Point(1, 0, &px, &py);
    EXPECT_NEAR(px, 0.0, 1e-12);
    EXPECT_NEAR(py, -3.0, 1e-12);
    Grafic_Paper_Point(1, 0, nullptr, nullptr);
    Grafic_Paper_Point(1, 0, nullptr, &py);
    EXPECT_NEAR(py, -3.0, 1e-12);
    double wx = 0, wy = 0;
    // Lengths are only divided by the scales, 6 / 2 = 3 and 6 / 3 = 2. The rotation of pi/2 that
    // is still active plays no part.
    Paper_To_World_Length(6, &wx, &wy);
    EXPECT_EQ(wx, 3.0);
    EXPECT_EQ(wy, 2.0);
    Paper_To_World_Length(6, nullptr, nullptr);
}

TEST_F(PvlPlot, PushAndPopWithOneLevel)
{
    // Sets Grafic_File directly instead of opening a block, so that only the lines of push and pop
    // are caught.
    auto pushPop = [] {
        return bytesOf([](FILE *fp) {
            Grafic_File = fp;
            Grafic_Push_State();
            Grafic_Pop_State();
        });
    };
    // Codes 30 and 31 bracket the state; in RGB mode each is followed by its colour counterpart,
    // 52 and 53.
    EXPECT_EQ(pushPop(), " 30\n 52\n 31\n 53\n");
    Set_Grafic_RGB_Mode(0);
    EXPECT_EQ(pushPop(), " 30\n 31\n");

    // Two pushes, two pops: both pops give back what the second push saved.
    Open_Pvl_Grafic(nullptr, 0, 0, 10, 10, 1, 0, nullptr);
    Set_Grafic_Text_Angle(0.1);
    Grafic_Push_State();
    Set_Grafic_Text_Angle(0.2);
    Grafic_Push_State();
    Set_Grafic_Text_Angle(0.3);
    Grafic_Pop_State();
    // The second push overwrote the saved 0.1 with 0.2. Drawing functions that push for
    // themselves, such as the framed texts, therefore replace a caller's saved state.
    EXPECT_EQ(Get_Grafic_Text_Angle(), 0.2);
    Set_Grafic_Text_Angle(0.4);
    Grafic_Pop_State();
    EXPECT_EQ(Get_Grafic_Text_Angle(), 0.2);

    // With a plot file the selections are saved as well.
    bytesOf([](FILE *plot) {
        Plot_File = plot;
        // The block file is null here, so it is the plot selection alone that must go from 9 back
        // to 3.
        Set_Plot_Pen(3);
        Grafic_Push_State();
        Set_Plot_Pen(9);
        Grafic_Pop_State();
        EXPECT_EQ(Get_Plot_Pen(), 3);
        Plot_File = nullptr;
    });
}

TEST_F(PvlPlot, FillPatternsAndBlockFiles)
{
    // With the patterns switched off the code is still written, but with 0 in place of the
    // requested 12.
    EXPECT_EQ(bytesOf([](FILE *fp) {
                  Grafic_File = fp;
                  Grafic_Fill_Pattern(12);
                  Set_Grafic_Fill_Patterns(0);
                  Grafic_Fill_Pattern(12);
              }),
              " 20  12\n 20  0\n");

    // A pushed file becomes current; the pop gives the stored one back (one level).
    FILE *a = std::tmpfile();
    FILE *b = std::tmpfile();
    Grafic_File = a;
    // There is one store: this push keeps a, and the next one replaces it with b. That is why the
    // pop returns b and a is not seen again.
    Push_Grafic_File(b);
    EXPECT_EQ(Grafic_File, b);
    Push_Grafic_File(nullptr);
    EXPECT_EQ(Pop_Grafic_File(), b);
    EXPECT_EQ(Grafic_File, b);
    std::fclose(a);
    std::fclose(b);
    // The pop made b current again and b has just been closed, so the pointer must not stay.
    Grafic_File = nullptr;

    // Without a block file nothing is written while the drawing box is still served.
    EXPECT_EQ(Open_Pvl_Grafic(nullptr, 0, 0, 10, 10, 1, 0, nullptr), 0);
    Reset_Drawing_Box();
    // Both outputs are off, yet the line still widens the drawing box. The order of the four
    // values is smallest x, smallest y, largest x, largest y.
    Grafic_Line(1, 2, 3, 4);
    double box[4];
    Get_Drawing_Box(&box[0], &box[1], &box[2], &box[3]);
    EXPECT_EQ(box[0], 1.0);
    EXPECT_EQ(box[3], 4.0);
    // Null outputs are allowed, so a caller may ask for part of the box.
    Get_Drawing_Box(nullptr, nullptr, nullptr, nullptr);
}

TEST_F(PvlPlot, ChooseScaleTakesFirstFittingDenominator)
{
    // The candidates are denominators ordered from the largest drawing to the smallest. The result
    // is an index into this array, not the denominator itself.
    const double scales[] = {20, 50, 100};
    // ratio min(0.2/5, 0.2/10) = 0.02: not above 1/20 or 1/50, above 1/100.
    EXPECT_EQ(Choose_Grafic_Scale(0.2, 0.2, 10, 5, 3, scales), 2);
    EXPECT_EQ(Choose_Grafic_Scale(0.3, 0.3, 10, 5, 3, scales), 1); // ratio 0.03

    std::vector<QString> line;
    // The failure text has to reach the sink instead of a console or a window, so the message
    // state is set up completely before the first failing call.
    Set_Message_Console(0);
    Enable_Messages();
    Set_Message_Mode(MESSAGE_SILENT);
    kvt::setPrintMessageSink([&](const QString &text) { line.push_back(text); });
    // A count of 2 hides the 100, and the ratio 0.02 is not above 1/50. No candidate is left, so
    // the result is -1 with a message; a count of 0 ends the same way.
    EXPECT_EQ(Choose_Grafic_Scale(0.2, 0.2, 10, 5, 2, scales), -1);
    EXPECT_EQ(Choose_Grafic_Scale(0.2, 0.2, 10, 5, 0, scales), -1);
    // The sink holds a reference to the local vector and must be removed before the test ends.
    kvt::setPrintMessageSink(nullptr);
    // The silent mode set above does not outlast the messages: the mode is back at the line form.
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_LINE);
    // Stops here if a message is missing, since line[0] would otherwise be read from an empty
    // vector.
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0], QString::fromUtf8("Benötigter Maßstab für Darstellung in der Druckliste zu "
                                         "klein!\n  -> Geometriedaten überprüfen und korrigieren."));
}

// ---- Plot file ----------------------------------------------------------------------------------

TEST_F(PvlPlot, GreyHeaderIsWrittenAsTheFormatSays)
{
    // Origin, size and scale are chosen all different, so that two swapped values would show up in
    // the header.
    const std::string bytes = plotBytes([] {
        Open_Plot_File(Plot_File, 1, 2, 11, 7, 2, 0, "Titel %d", 7);
    });
    // Fonts come in pairs of the same height that differ in the slant, 0 or 15. The height is ten
    // times the number in the name, for example 0.35 and 3.5. The irregular blanks are part of the
    // expected bytes.
    const std::string fonts =
        "-fonts 12\n"
        "  0 \256 0.18  normal  \257 0 0  1.800000 0.700000 3.000000 0.000000 1\n"
        "  1 \256 0.18  kursiv  \257 0 0  1.800000 0.700000 3.000000 15.000000 1\n"
        "  2 \256 0.20  normal  \257 0 0  2.000000 0.700000 3.000000 0.000000 1\n"
        "  3 \256 0.20  kursiv  \257 0 0  2.000000 0.700000 3.000000 15.000000 1\n"
        "  4 \256 0.35  normal  \257 0 1  3.500000 0.700000 3.000000 0.000000 1\n"
        "  5 \256 0.35  kursiv  \257 0 1  3.500000 0.700000 3.000000 15.000000 1\n"
        "  6 \256 0.50  normal  \257 0 0  5.000000 0.700000 3.000000 0.000000 1\n"
        "  7 \256 0.50  kursiv  \257 0 0  5.000000 0.700000 3.000000 15.000000 1\n"
        "  8 \256 0.70  normal  \257 0 1  7.000000 0.700000 3.000000 0.000000 1\n"
        "  9 \256 0.70  kursiv  \257 0 1  7.000000 0.700000 3.000000 15.000000 1\n"
        " 10 \256 1.0   normal  \257 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
        " 11 \256 1.00  kursiv  \257 0 1 10.000000 0.700000 3.000000 15.000000 1\n";
    // The pen count is 43 because this header adds pen 42 to the 42 of penLines. In the coordinate
    // line the origin (1, 2) appears negated and scaled: -1 * 2 = -2 and -2 * 2 = -4.
    const std::string expected =
        kGreyHeaderStart + "-pens 43\n" + penLines() + " 42  0.0001 5\n\n" +
        "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
        "4 1 0 0.1 20.0\n" +
        fonts +
        "-fillings 8\n 0 00.0 1 0 0.20000 2 0\n 1 00.0 1 0 0.20000 9 0\n"
        " 2 00.0 1 0 0.20000 16 0\n 3 00.0 1 0 0.20000 23 0\n 4 00.0 1 0 0.20000 30 0\n"
        " 5 00.0 1 0 0.20000 37 0\n 6 0.000000 1   0 1.000000 1 0\n"
        " 7 0.000000 1   0 10000.000000 1 4\n"
        "-coordinates 1\n 0 \2561:50\257 50 0 -2.000000 -4.000000 0 0.0 0.0 0 0.0 0.0\n"
        "-layers 5\n 0 \256Folie 1\257 1 1 \256Schnitt\257\n 1 \256Folie 2\257 1 1 \256Bewehrung\257\n"
        " 2 \256Folie 3\257 1 1 \256Verma\341ung\257\n 3 \256Folie 4\257 1 1 \256Schraffur\257\n"
        " 4 \256Folie 5\257 1 1 \256Texte\257\n*EOT\n\n"
        "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n";
    EXPECT_EQ(bytes, expected);
    // The opener sets these selections itself. Tests that select nothing find them again in their
    // entities as pen 41 and filling 17.
    EXPECT_EQ(Get_Plot_Pen(), 41);
    EXPECT_EQ(Get_Plot_Filling(), 17);
    EXPECT_EQ(Get_Plot_Linetype(), 0);
    EXPECT_EQ(Get_Plot_Font(), 0);
}

TEST_F(PvlPlot, ColourHeaderTables)
{
    // The title is passed as an argument of "%s", so it reaches the header without being read as a
    // format.
    const std::string bytes = plotBytes([] {
        Open_Plot_File_Colour(Plot_File, 1, 2, 11, 7, 2, 0, "%s", "Farbe");
    });
    std::string fillings = "-fillings 18\n";
    // Three fillings per colour, 6 * 3 = 18. The first two of a colour use its fine pen 7 c + 6,
    // the third its first pen 7 c; for c = 5 the fillings 15, 16 and 17 have pens 41, 41 and 35.
    for (int c = 0; c <= 5; ++c) {
        const std::string p6 = std::to_string(7 * c + 6);
        fillings += " " + std::to_string(3 * c) + " -45.000000 1   0 1.000000 " + p6 + " 0\n";
        fillings += " " + std::to_string(3 * c + 1) + " 45.000000 2   0 1.000000 " + p6 +
                    " 0    1 1.000000 " + p6 + " 1 \n";
        fillings += " " + std::to_string(3 * c + 2) + " 0.000000 1   0 0.010000 " +
                    std::to_string(7 * c) + " 0\n";
    }
    const std::string expectedStart =
        "orvo-Sheetora (1.0)A\nFarbe\n20.000000 10.000000\n0\n\n*TABLES\n-colors 5\n"
        " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n-pens 42\n" +
        penLines() +
        "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n"
        "-fonts 12\n 0 \256 0.18  normal  \257 0 0 1.800000 0.700000 3.000000 0.000000 1\n";
    // Compares from the first byte up to the first font line. The long check after it joins the
    // last font, the fillings and the start of the coordinates, so nothing can stand between those
    // tables.
    EXPECT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);
    EXPECT_NE(bytes.find(" 11 \256 1.0   kursiv  \257 0 1 10.000000 0.700000 3.000000 15.000000 1\n" +
                         fillings + "-coordinates 1\n"),
              std::string::npos);

    // A header of the caller's own.
    static int givenNumber;
    // The header function below is a lambda without captures, which cannot reach locals; static
    // variables carry its arguments out.
    static double given[4];
    const std::string own = plotBytes([] {
        Open_Plot_File_With_Header(Plot_File, 1, 2, 11, 7, 2, 0, 5,
                                   [](FILE *fp, int number, double ox, double oy, double w, double h) {
                                       givenNumber = number;
                                       given[0] = ox, given[1] = oy, given[2] = w, given[3] = h;
                                       std::fprintf(fp, "eigen\n");
                                   });
    });
    // The caller's function replaces the whole header, including the tables. The opener still adds
    // the entity section with coordinate system 0 and layer 0.
    EXPECT_EQ(own, "eigen\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
    EXPECT_EQ(givenNumber, 5);
    // The origin arrives negated but unscaled, -1 and -2, whereas width and height are already
    // multiplied by the scale 2.
    EXPECT_EQ(given[0], -1.0);
    EXPECT_EQ(given[1], -2.0);
    EXPECT_EQ(given[2], 20.0);
    EXPECT_EQ(given[3], 10.0);
}

TEST_F(PvlPlot, EntitiesCountersAndSelections)
{
    FILE *first = std::tmpfile();
    const std::string bytes = plotBytes([&] {
        // The opener is about to replace the global pointer, so the file whose bytes are returned
        // is remembered here.
        FILE *second = Plot_File;
        Open_Plot_File(first, 0, 0, 10, 10, 1, 0, "a");
        // Moves the counters of the first file on, so that the reset by the second opener can be
        // seen.
        Grafic_Line(0, 0, 1, 1);
        // A second opener without a close: new header, both counters 1 again.
        Open_Plot_File(second, 0, 0, 10, 10, 1, 0, "b");
        EXPECT_EQ(Get_Plot_Point_Counter(), 1);
        EXPECT_EQ(Get_Plot_Segment_Counter(), 1);
        Grafic_Line(1, 2, 3, 4);
        // A line takes two points and one segment: 1 + 2 = 3 and 1 + 1 = 2.
        EXPECT_EQ(Get_Plot_Point_Counter(), 3);
        EXPECT_EQ(Get_Plot_Segment_Counter(), 2);
        // Filled rectangle: four segments, the closing one with four decimals back to @3.
        Grafic_Fill_Rect(1, 2, 3, 4);
        // A negative filling drops areas, never lines or texts.
        Set_Plot_Filling(-5);
        // Any negative value is kept as -1, meaning no area output.
        EXPECT_EQ(Get_Plot_Filling(), -1);
        Grafic_Fill_Rect(1, 2, 3, 4);
        // With no area wanted, the circle still writes its group brackets. They appear as an empty
        // group in the expected bytes, while the rectangle and the polygon leave no trace.
        Grafic_Fill_Circle(1, 1, 1);
        double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
        Write_Grafic_Polygon(3, x, y);
        Grafic_Line(0, 0, 1, 0);
        Grafic_Text(1, 1, "T");
    });
    // The second opener did not close this file, so the test does it.
    std::fclose(first);
    const size_t entities = bytes.find("*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
    // Without the section the position is npos, and the substr below would be built on a
    // meaningless offset.
    ASSERT_NE(entities, std::string::npos);
    // The number before the bracket counts segments, those inside and after "#" count points. The
    // line uses segment 1 and points 1 and 2, the rectangle segments 2 to 5 and points 3 to 6. The
    // dropped areas use up no numbers, so the last line continues with segment 6 and points 7 and
    // 8. The offset 36 is the length of the searched text.
    EXPECT_EQ(bytes.substr(entities + 36),
              "-line @1 ( @1 1.000000 2.000000 ) #2 41 0 1 0.0\n-point @2 3.000000 4.000000\n"
              "-area / 0 17\n"
              " 4 0 ( @2 ( @3 1.000000 2.000000 ) #4 41 0 0 0.0 )\n"
              " 0 ( @3 ( @4 1.000000 4.000000 ) #5 41 0 0 0.0 )\n"
              " 0 ( @4 ( @5 3.000000 4.000000 ) #6 41 0 0 0.0 )\n"
              " 0 ( @5 ( @6 3.0000 2.0000 ) #3 41 0 0 0.0 )\n"
              "-opengroup\n-closegroup\n"
              "-line @6 ( @7 0.000000 0.000000 ) #8 41 0 1 0.0\n-point @8 1.000000 0.000000\n"
              "-text / 1 2 0 2 1 5 1.000000 1.000000 0. 1.2 0. 0.\n    \256T\257\n");

    // Selections clamp to the tables of five colours.
    const struct { void (*set)(int); int (*get)(void); int given, kept; } cases[] = {
        {Set_Plot_Pen, Get_Plot_Pen, 50, 41},          {Set_Plot_Pen, Get_Plot_Pen, -3, 0},
        {Set_Plot_Filling, Get_Plot_Filling, 99, 17},  {Set_Plot_Filling, Get_Plot_Filling, -5, -1},
        {Set_Plot_Font, Get_Plot_Font, 12, 11},        {Set_Plot_Font, Get_Plot_Font, -1, 0},
        {Set_Plot_Linetype, Get_Plot_Linetype, 7, 3},  {Set_Plot_Linetype, Get_Plot_Linetype, -2, 0}};
    // No plot file is set at this point, so the limits are applied when a value is stored and not
    // when it is written.
    for (const auto &c : cases) {
        c.set(c.given);
        EXPECT_EQ(c.get(), c.kept) << c.given;
    }
    // Layers run from 0 to 4: 9 is written as 4 and -1 as 0.
    EXPECT_EQ(plotBytes([] { Set_Plot_Layer(9); Set_Plot_Layer(-1); Set_Plot_Layer(3); }),
              "-setlayer 4\n-setlayer 0\n-setlayer 3\n");
    Set_Plot_Layer(2); // no plot file: nothing
}

TEST_F(PvlPlot, MirroredBlockMirrorsPlotYAndCloseEndsFile)
{
    TempDir dir;
    const std::string path = dir.file("p02.SPF");
    FILE *fp = std::fopen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    // The plot file is opened before the block. It is the block's mirror sum that counts when the
    // line is drawn.
    Open_Plot_File(fp, 0, 0, 15, 26, 1, 0, "Ansicht");
    Open_Pvl_Grafic(nullptr, 0, 26, 15, 0, 1, 0, nullptr);
    // The plot file has y running up, so y becomes 26 - y: 2 gives 24 and 4 gives 22, while x
    // stays.
    Grafic_Line(1, 2, 3, 4);
    // Writes the end mark, closes the file and clears the pointer. The bytes are read from disk
    // only after this, when nothing can be left in a buffer.
    Close_Plot_File();
    EXPECT_EQ(Plot_File, nullptr);
    Close_Plot_File(); // nothing without a plot file
    const std::string bytes = readAll(path);
    const std::string tail = "-setlayer 0\n"
                             "-line @1 ( @1 1.000000 24.000000 ) #2 41 0 1 0.0\n"
                             "-point @2 3.000000 22.000000\n*EOI\n\n";
    // Needed before the subtraction below, which is unsigned and would wrap for a file shorter
    // than the tail.
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);

    // A null file leaves the plot output off.
    Open_Plot_File(nullptr, 0, 0, 1, 1, 1, 0, "x");
    EXPECT_EQ(Plot_File, nullptr);
}

// ---- Colours and fill patterns ----------------------------------------------------------------

TEST_F(PvlPlot, PackAndUnpackColours)
{
    // Each part is limited to 0..255 first: 300 becomes 0xFF and -5 becomes 0. Red sits in the
    // lowest byte and blue in the highest, so 128 ends up as 0x80 in front.
    EXPECT_EQ(Pack_RGB(300, -5, 128), 0x8000FF);
    int r = -1, g = -1, b = -1;
    Unpack_RGB(0x8000FF, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 128);
    // Each output may be null.
    Unpack_RGB(0x8000FF, nullptr, nullptr, nullptr);
}

TEST_F(PvlPlot, PenColoursWithLightnessChange)
{
    // The lightness is multiplied by 1 + percent / 100. For greys this acts on the parts directly:
    // 100 * 1.5 = 150 and 200 * 3 = 600. Pure red at -50 gives 127.5, rounded to 128.
    const struct { int r, g, b; double percent; const char *line; } cases[] = {
        {10, 20, 30, 0, "50 10 20 30\n"},
        {100, 100, 100, 50, "50 150 150 150\n"},
        {200, 200, 200, 200, "50 600 600 600\n"},   // above 255, written as computed
        {255, 0, 0, -50, "50 128 0 0\n"},           // hue 1 counts as hue 0
        {40, 90, 200, -100, "50 0 0 0\n"},
    };
    for (const auto &c : cases) {
        const std::string bytes = bytesOf([&](FILE *fp) {
            // A change of lightness writes the current pen colour again at once. The file is
            // therefore set only afterwards, and the case sees the one line of its own colour.
            Grafic_File = nullptr;
            Set_Grafic_Pen_Lightness(c.percent);
            Grafic_File = fp;
            Grafic_Pen_RGB(c.r, c.g, c.b);
        });
        EXPECT_EQ(bytes, c.line) << c.r << " " << c.percent;
    }
    // The packed form takes the same path; the lightness is written again at once.
    EXPECT_EQ(bytesOf([](FILE *fp) {
                  Grafic_File = nullptr;
                  Set_Grafic_Pen_Lightness(0);
                  Grafic_File = fp;
                  Grafic_Pen_Color(Pack_RGB(100, 100, 100));
                  Set_Grafic_Pen_Lightness(50);
              }),
              "50 100 100 100\n50 150 150 150\n");
    // RGB mode off: nothing is written, the change is kept for the next colour.
    EXPECT_EQ(bytesOf([](FILE *fp) {
                  Grafic_File = nullptr;
                  Set_Grafic_Pen_Lightness(0);
                  Grafic_File = fp;
                  Set_Grafic_RGB_Mode(0);
                  Set_Grafic_Pen_Lightness(50);
                  Grafic_Pen_RGB(100, 100, 100);
                  // Codes 59, 60 and 61 and the indexed fill belong to the RGB output too and stay
                  // silent while the mode is off, even though a block file is set.
                  Grafic_Code_59();
                  Grafic_Code_60();
                  Grafic_Code_61();
                  Grafic_Fill_Index(3, 12);
                  Set_Grafic_RGB_Mode(1);
                  // The 50 percent given while the mode was off takes effect now: 100 becomes 150.
                  Grafic_Pen_RGB(100, 100, 100);
              }),
              "50 150 150 150\n");
}

TEST_F(PvlPlot, FillColoursGroupsAndDashes)
{
    EXPECT_EQ(bytesOf([](FILE *fp) {
                  Grafic_File = fp;
                  // The calls match the expected lines in order, and two of them matter for the
                  // rest: the fill colour 100 becomes the pen colour unchanged, then the next fill
                  // of 100 is written as 150 because the 50 percent are in force.
                  Grafic_Fill_RGB(100, 100, 100);
                  Grafic_Pen_From_Fill(50);  // the fill change is stored, the pen keeps its own
                  Grafic_Fill_Color(Pack_RGB(100, 100, 100));
                  Grafic_Code_61();
                  Grafic_Code_59();
                  Grafic_Code_60();
                  // Writes 61, the index, then the pattern between 59 and 60. With the patterns
                  // off only a single "20 0" is left of it.
                  Grafic_Fill_Index(3, 12);
                  Set_Grafic_Fill_Patterns(0);
                  Grafic_Fill_Index(3, 12);
              }),
              "51 100 100 100\n50 100 100 100\n51 150 150 150\n61\n59\n60\n"
              "61\n62 3\n59\n 20  12\n60\n20 0\n");

    // The number after 38 says how many dash lengths follow, and a 0 ends the line. Styles 0 and 5
    // have none, so a style past the last pattern looks like style 0.
    const char *dashes[] = {" 38 0   0\n", " 38 2 0.1 0.1 0\n", " 38 2 0.03 0.05 0\n",
                            " 38 4 0.28 0.05 0.04 0.05 0\n", " 38 2 0.01 0.28 0\n", " 38 0   0\n"};
    for (int style = 0; style <= 5; ++style)
        EXPECT_EQ(bytesOf([&](FILE *fp) {
                      Grafic_File = fp;
                      Grafic_Dash_Style(style);
                  }),
                  dashes[style]);

    // The results have red in the highest byte, unlike Pack_RGB: darkened red, 128, is 0x800000.
    // The flag tells this form apart, so a result must not be handed to code that expects a packed
    // colour. For the grey, 100 * 1.5 = 150 is 0x96 in each part.
    EXPECT_EQ(Lighter_Color(Pack_RGB(100, 100, 100), 50), PX_RGB_FLAG | 0x969696);
    EXPECT_EQ(Darker_Color(Pack_RGB(255, 0, 0), 50), PX_RGB_FLAG | 0x800000);
}

TEST_F(PvlPlot, LightnessChangeAgreesWithQtHsl)
{
    // Six levels for three parts and five percentages give 1080 colours, among them greys, full
    // colours and black, where hue or saturation is a special case.
    const int levels[] = {0, 37, 90, 128, 200, 255};
    for (int r : levels)
        for (int g : levels)
            for (int b : levels)
                for (double percent : {-60.0, -20.0, 0.0, 15.0, 40.0}) {
                    const QColor c = QColor::fromRgb(r, g, b);
                    const double lightness = c.lightnessF() * (1 + percent / 100);
                    // The function under test goes on computing above full lightness, while Qt
                    // accepts 0..1 only, so there is nothing to compare. White with 15 percent,
                    // for example, would give 1.15.
                    if (lightness > 1.0)
                        continue;
                    // Qt reports the hue of a grey as -1, which fromHslF does not take; 0 serves
                    // as well because the saturation is 0.
                    const QColor expected =
                        QColor::fromHslF(std::max(c.hslHueF(), 0.0), c.hslSaturationF(), lightness);
                    int outR, outG, outB;
                    Change_RGB_Lightness(r, g, b, percent, &outR, &outG, &outB);
                    // Both sides round to whole numbers at different stages, so a difference of 1
                    // is accepted.
                    EXPECT_NEAR(outR, expected.red(), 1) << r << " " << g << " " << b << " " << percent;
                    EXPECT_NEAR(outG, expected.green(), 1) << r << " " << g << " " << b << " " << percent;
                    EXPECT_NEAR(outB, expected.blue(), 1) << r << " " << g << " " << b << " " << percent;
                }
}

TEST_F(PvlPlot, FillPatternSamplePage)
{
    const std::string bytes = bytesOf([](FILE *fp) { Write_Fill_Pattern_Page(fp); });
    // The heading is written in front of the block and appears once.
    EXPECT_EQ(countOf(bytes, "\316bAuswahl an F\201llmustern zur Schichtdarstelllung im Ausdruck:\n"), 1u);
    const std::string header = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n";
    const size_t block = bytes.find(header);
    ASSERT_NE(block, std::string::npos);
    // Starts behind the block header, so the counts below see drawing codes only.
    const std::string drawing = bytes.substr(block + header.size());
    // The first cell: pattern, cell, outline, blank background, number.
    const std::string firstCell =
        " 20  0\n 24  0.000000 0.000000 2.500000 2.000000\n"
        " 1  0.000000 0.000000 0.000000 2.000000\n 1  0.000000 2.000000 2.500000 2.000000\n"
        " 1  2.500000 2.000000 2.500000 0.000000\n 1  2.500000 0.000000 0.000000 0.000000\n"
        " 20  0\n 24  1.000000 0.750000 1.500000 1.250000\n"
        " 9 1.250000 1.000000 1.250000 1.000000 210 \2560\257\n 20  1\n";
    // Pattern 0 is written a second time before the small rectangle to blank the background of the
    // number. The order matters: a background written after the number would cover it.
    EXPECT_EQ(drawing.substr(0, firstCell.size()), firstCell);
    // Two filled rectangles per cell, the cell and the background of its number: 65 * 2 = 130.
    EXPECT_EQ(countOf(drawing, " 24  "), 130u);
    EXPECT_EQ(countOf(drawing, " 9 "), 65u);
    // Six cells a row: pattern 6 starts the second row, pattern 64 is the fifth of row eleven.
    EXPECT_NE(drawing.find(" 20  6\n 24  0.000000 2.000000 2.500000 4.000000\n"), std::string::npos);
    // Pattern 64 lies in column 64 % 6 = 4 and row 64 / 6 = 10, counted from 0. The centre is x =
    // 4 * 2.5 + 1.25 = 11.25 and y = 10 * 2 + 1 = 21.
    const std::string last = " 9 11.250000 21.000000 11.250000 21.000000 210 \25664\257\n -1\n";
    ASSERT_GE(drawing.size(), last.size());
    EXPECT_EQ(drawing.substr(drawing.size() - last.size()), last);
}

TEST_F(PvlPlot, FillPatternSamplePageRendersItsCells)
{
    // the page as the viewer draws it: 65 cells, the tones 33-54 darker from cell to cell
    ensureTestApplication();
    const std::string bytes = bytesOf([](FILE *fp) { Write_Fill_Pattern_Page(fp); });
    PvlDocument document;
    document.readText(bytes);
    const PvlLayout layout(document);
    // Stays -1 if the layout holds no graphic, which the assertion below catches before it is used
    // as an index.
    int page = -1;
    PvlItem box;
    for (size_t p = 0; p < layout.pages().size(); ++p)
        for (const PvlItem &i : layout.pages()[p].items)
            if (i.kind == PvlItem::Graphic) {
                page = static_cast<int>(p);
                box = i;
            }
    ASSERT_GE(page, 0);
    const std::vector<PvlShape> &shapes = layout.pages()[static_cast<size_t>(page)].shapes;
    int texts = 0, fills = 0;
    // The box names its shapes as a range in the list of its page; shapeEnd is one past the last.
    for (int k = box.shapeBegin; k < box.shapeEnd; ++k) {
        texts += shapes[static_cast<size_t>(k)].kind == PvlShape::Text;
        fills += shapes[static_cast<size_t>(k)].kind == PvlShape::Fill;
    }
    EXPECT_EQ(texts, 65);
    EXPECT_EQ(fills, 130);
    // Layout positions are in centimetres: 100 / 2.54 gives about 39.4 pixels for each.
    const double dpi = 100, px = dpi / 2.54;
    const QImage image = PvlPainter(layout).render(page, dpi);
    // Keeps the rendered page as a picture, so that a failing comparison of greys can be looked
    // at.
    keepPicture(image, "pvlview-fuellmuster.png");
    // the mean grey of a cell left of its number (frame y from the top, cells 2.5 x 2 cm)
    auto mean = [&](int i) {
        // The sampled strip runs from 0.15 to 0.85 cm in x and from 0.15 to 1.85 cm in y. It stays
        // clear of the outline and ends before the number's white background, which starts at 1.0
        // cm.
        const double x = box.x + (i % 6) * 2.5 + 0.15, y = box.y + (i / 6) * 2.0 + 0.15;
        double sum = 0;
        int n = 0;
        for (int v = qRound(y * px); v < qRound((y + 1.7) * px); ++v)
            for (int u = qRound(x * px); u < qRound((x + 0.7) * px); ++u, ++n)
                sum += qGray(image.pixel(u, v));
        return sum / n;
    };
    EXPECT_DOUBLE_EQ(mean(0), 255);    // opaque white
    EXPECT_LT(mean(64), 10);           // solid
    // A loose window from 100 to 250 is enough to tell a hatch from an empty and from a solid cell
    // without depending on the exact line rendering.
    EXPECT_LT(mean(11), 250);          // a hatch covers part of its cell
    EXPECT_GT(mean(11), 100);
    // Starts at 34 because each cell is compared with the one before, 33 being the first of the
    // tones. The comparison is strict, so two equal neighbours fail.
    for (int i = 34; i <= 54; ++i)
        EXPECT_LT(mean(i), mean(i - 1)) << i;
}

TEST_F(PvlPlot, ShowFillPatternsShowsTheTemporaryList)
{
    // The viewer opens a window, which needs a running application object.
    ensureTestApplication();
    TempDir dir;
    // The component path names the temporary list: ".TMP" is appended to it. It therefore points
    // into the test's own folder.
    KVTSetComponentPath((dir.path() + "/B001").c_str());
    // The counter runs on through the whole program, so only its increase can be checked.
    const int calls = Count_PVL_View_Calls();
    Show_Fill_Patterns();
    ASSERT_EQ(Count_PVL_View_Calls(), calls + 1);
    EXPECT_EQ(std::string(Last_PVL_View_File()), dir.path() + "/B001.TMP");
    EXPECT_EQ(std::string(Last_PVL_View_Project()), dir.path() + "/B001");
    const std::string bytes = readAll(dir.file("B001.TMP"));
    // The closing " -1" proves that the block was ended before the list was handed to the viewer.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), " -1\n");
    EXPECT_EQ(Grafic_File, nullptr); // the closed list is no longer the block file
    QWidget *window = Last_PVL_View_Window(); // the viewer shows it
    ASSERT_NE(window, nullptr);
    {
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Druckliste - ")));
        // The window outlives the call that opened it and is closed here, before its folder goes
        // away.
        window->close();
    }

    // A folder that does not exist: nothing is shown.
    KVTSetComponentPath((dir.path() + "/fehlt/B001").c_str());
    Show_Fill_Patterns();
    // The list could not be created, so the count stays where the first call left it.
    EXPECT_EQ(Count_PVL_View_Calls(), calls + 1);
    // The path is global and points into a folder that is about to be removed.
    KVTSetComponentPath(nullptr);
}

// ---- Texts ------------------------------------------------------------------------------------

TEST_F(PvlPlot, FormattedTextCodesAndPlotAlignment)
{
    // The code is a base for the kind, 201, 202 or 204, plus 0, 8 or 24 for the types 0, 4 and 2.
    // Kind 4 with type 4 gives 202 + 8 = 210. The last two rows are unknown values: the code falls
    // back to the base 201 or to the offset 24, and the alignment to 5.
    const struct { int kind, type, code, alignment; } table[] = {
        {3, 0, 201, 1}, {4, 0, 202, 2}, {1, 0, 204, 3}, {3, 4, 209, 4}, {4, 4, 210, 5},
        {1, 4, 212, 6}, {3, 2, 225, 7}, {4, 2, 226, 8}, {1, 2, 228, 9}, {0, 0, 201, 5},
        {1, 7, 228, 5}};
    for (const auto &t : table) {
        // Both functions take the type first, the reverse of the table's columns.
        EXPECT_EQ(Grafic_Text_Code(t.type, t.kind), t.code) << t.kind << " " << t.type;
        EXPECT_EQ(Plot_Text_Alignment(t.type, t.kind), t.alignment) << t.kind << " " << t.type;
    }
    FILE *block = std::tmpfile();
    const std::string plot = plotBytes([&] {
        // Opened with a file of its own inside plotBytes, so that each text is recorded in the
        // block and in the plot file at the same time.
        Open_Pvl_Grafic(block, 0, 0, 10, 10, 2, 0, nullptr);
        Grafic_Text_Printf(1, 2, 4, 1, "F=%d", 5);
        Grafic_Text_Printf(1, 2, 0, 0, "%s", "%d");
        Grafic_Text_Vertical(1, 2, "V");
        Grafic_Text_At(1, 2, "A");
    });
    // The block file was only written so far; reading has to start at its beginning again.
    std::rewind(block);
    std::string codes;
    for (int c; (c = std::getc(block)) != EOF;)
        codes.push_back(static_cast<char>(c));
    std::fclose(block);
    // The opener made this file current and it is closed now.
    Grafic_File = nullptr;
    const std::string header = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 20.000000 0.000000 20.000000\n";
    // Paper coordinates carry the scale: (1, 2) becomes (2, 4) and the box 20 by 20. The "%d"
    // passed as an argument stays text. The code of the vertical text, 466, is 210 + 256.
    EXPECT_EQ(codes, header +
                         " 9 2.000000 4.000000 2.000000 4.000000 212 \256F=5\257\n"
                         " 9 2.000000 4.000000 2.000000 4.000000 201 \256%d\257\n"
                         " 9 2.000000 4.000000 2.000000 4.000000 466 \256V\257\n"
                         " 2 2.000000 4.000000 \256A\257\n");
    // The plot file keeps the unscaled point (1, 2). The second number after the slash is the text
    // length plus one, 4 for "F=5" and 2 for "V".
    EXPECT_EQ(plot, "-text / 1 4 0 2 1 6 1.000000 2.000000 0.000000 1.2 0. 0.\n    \256F=5\257\n"
                    "-text / 1 3 0 2 1 5 1.000000 2.000000 0.000000 1.2 0. 0.\n    \256%d\257\n"
                    "-text / 1 2 0 2 1 5 1.000000 2.000000 90. 1.2 0. 0.\n    \256V\257\n"
                    "-text / 1 2 0 2 1 7 1.000000 2.000000 0. 1.2 0. 0.\n    \256A\257\n");
}

TEST_F(PvlPlot, TextAngles)
{
    Open_Pvl_Grafic(nullptr, 0, 0, 10, 10, 1, 0, nullptr);
    // Angles are in radians and full turns are taken off: one from 7, two from 14. An angle of -1
    // lies within a turn and keeps its sign.
    Set_Grafic_Text_Angle(7);
    EXPECT_DOUBLE_EQ(Get_Grafic_Text_Angle(), 7 - 2 * kPi);
    Set_Grafic_Text_Angle(14);
    EXPECT_DOUBLE_EQ(Get_Grafic_Text_Angle(), 14 - 4 * kPi);
    Set_Grafic_Text_Angle(-1);
    EXPECT_EQ(Get_Grafic_Text_Angle(), -1.0);
    // The orientation sign of a block whose y runs down turns the angle.
    Open_Pvl_Grafic(nullptr, 0, 10, 10, 0, 1, 0, nullptr);
    // Opening a block sets the text angle back to 0, so an angle has to be set after the opener.
    EXPECT_EQ(Get_Grafic_Text_Angle(), 0.0);
    // This block has orientation -1, so the getter returns the stored angle with its sign turned,
    // not the value given.
    Set_Grafic_Text_Angle(1);
    EXPECT_EQ(Get_Grafic_Text_Angle(), -1.0);

    // A block turned by 30 degrees: " 14" with -30, the plot text with 30.
    FILE *block = std::tmpfile();
    const std::string plot = plotBytes([&] {
        Open_Pvl_Grafic(block, 0, 0, 10, 10, 1, kPi / 6, nullptr);
        // The block header has gone to the other file. Detaching that file leaves only the text
        // lines in the codes checked below.
        Grafic_File = nullptr;
        const std::string codes = bytesOf([](FILE *fp) {
            Grafic_File = fp;
            Grafic_Text_Rotated(1, 0, "A");
            Grafic_Text_Turned(1, 0, "B");
        });
        // The point (1, 0) turned by 30 degrees is (0.866025, -0.5). Each text sets its own angle
        // with code 14 first, so neither depends on what the other left behind.
        EXPECT_EQ(codes, " 14 -30.000000 0\n 10 0.866025 -0.500000 0.866025 -0.500000 210 \256A\257\n"
                         " 14 -30.000000 0\n 3 0.866025 -0.500000 \256B\257\n");
    });
    std::fclose(block);
    EXPECT_EQ(plot, "-text / 1 2 0 2 1 5 0.866025 -0.500000 30.000000 1.2 0. 0.\n    \256A\257\n"
                    "-text / 1 2 0 2 1 7 0.866025 -0.500000 30.000000 1.2 0. 0.\n    \256B\257\n");
}

TEST_F(PvlPlot, FramedAndCircledTexts)
{
    Open_Pvl_Grafic(nullptr, 0, 0, 10, 10, 1, 0, nullptr);
    // One character: half height f = 0.8 * 0.5 / 1 = 0.4, half width f as well.
    EXPECT_EQ(bytesOf([](FILE *fp) {
                  // The expected lines show the drawing order: state saved, background blanked,
                  // outline, text, state restored. From the centre 5 and the half size 0.4 come
                  // the edges 4.6 and 5.4.
                  Grafic_File = fp;
                  Grafic_Framed_Text("X", 5, 5, 0.5, 1);
              }),
              " 30\n 52\n 20  0\n 24  4.600000 5.400000 5.400000 4.600000\n"
              " 1  4.600000 4.600000 4.600000 5.400000\n 1  4.600000 5.400000 5.400000 5.400000\n"
              " 1  5.400000 5.400000 5.400000 4.600000\n 1  5.400000 4.600000 4.600000 4.600000\n"
              " 14 0.000000 0\n 10 5.000000 5.000000 5.000000 5.000000 210 \256X\257\n 31\n 53\n");
    // Ten characters: half width 8 f = 3.2.
    const std::string ten = bytesOf([](FILE *fp) {
        Grafic_File = fp;
        Grafic_Framed_Text("0123456789", 5, 5, 0.5, 1);
    });
    // Half width 3.2 about x = 5 gives 1.8 to 8.2, while the half height stays 0.4. A filled
    // rectangle is written with its upper edge first.
    EXPECT_NE(ten.find(" 24  1.800000 5.400000 8.200000 4.600000\n"), std::string::npos);
    // The label form writes the height first and takes the y scale.
    const std::string label = bytesOf([](FILE *fp) {
        Grafic_File = fp;
        Grafic_Framed_Number(5, 5, 0.5, 7);
        Grafic_Framed_Text_Code4(5, 5, 0.5, 1, "Y");
    });
    // The 19 characters cover the height line, the push and the start of the next code. The height
    // stands in front of the push and so remains set after the pop.
    EXPECT_EQ(label.substr(0, 19), " 13 0.500000\n 30\n 5");
    // The second form sets code 4 before the push, so this too remains in force for what follows.
    EXPECT_NE(label.find(" 4 2\n 30\n"), std::string::npos);

    // A circled empty text: diameter 0, all 32 points at the centre.
    const std::string circled = bytesOf([](FILE *fp) {
        Grafic_File = fp;
        Grafic_Circled_Text(2, 3, 0.5, 1, "");
    });
    // The dash pattern is switched off and the background pattern set to 0 inside the saved state,
    // so a dashed line style of the caller does not reach the circle.
    EXPECT_EQ(circled.substr(0, 30), " 30\n 52\n 38 0   0\n 20  0\n 4 2\n");
    const auto polygons = codeLines(circled, " 18 ");
    ASSERT_EQ(polygons.size(), 1u);
    // A polygon line is its point count followed by the pairs: 1 + 2 * 32 = 65. Point k has x at 1
    // + 2 k and y at 2 + 2 k.
    ASSERT_EQ(polygons[0].size(), 65u);
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(polygons[0][1 + 2 * k], 2.0);
        EXPECT_EQ(polygons[0][2 + 2 * k], 3.0);
    }
    // Two characters: diameter 2 * 0.5 * 1.52 = 1.52.
    const std::string two = bytesOf([](FILE *fp) {
        Grafic_File = fp;
        Grafic_Circled_Number(2, 3, 0.5, 1, 12);
    });
    // The first point lies at angle 0, one radius to the right of the centre: 2 + 1.52 / 2 = 2.76.
    EXPECT_NEAR(codeLines(two, " 18 ")[0][1], 2 + 0.76, 1e-6);
}

TEST_F(PvlPlot, MirroredBlockMirrorsEveryPlotText)
{
    // The five text functions write their plot entity separately, so each has to apply the
    // mirroring: y = 2 becomes 26 - 2 = 24.
    const std::string plot = plotBytes([] {
        Open_Pvl_Grafic(nullptr, 0, 26, 15, 0, 1, 0, nullptr);
        Grafic_Text(1, 2, "a");
        Grafic_Text_Rotated(1, 2, "b");
        Grafic_Text_Printf(1, 2, 2, 3, "c");
        Grafic_Text_Vertical(1, 2, "d");
        Grafic_Text_Turned(1, 2, "e");
    });
    EXPECT_EQ(countOf(plot, " 1.000000 24.000000 "), 5u);
    EXPECT_EQ(countOf(plot, "-text "), 5u);
}

// ---- Shapes -------------------------------------------------------------------------------------

TEST_F(PvlPlot, ArcsRunOnTheFixedGrid)
{
    // Gives the chords of an arc, each as x1 y1 x2 y2. The third argument is the diameter, so 2
    // means a radius of 1 and the points can be compared with cosines directly.
    auto arc = [](double start, double sweep) {
        return codeLines(bytesOf([&](FILE *fp) {
                             Grafic_File = fp;
                             Grafic_Arc(0, 0, 2, start, sweep);
                         }),
                         " 1  ");
    };
    // 0..90: grid pi/32; the sixteenth grid angle (by addition) lies just above pi/2.
    auto quarter = arc(0, 90);
    // Sixteen steps of pi/32 make up the quarter circle. The last grid angle is cut off at the end
    // of the arc, so no tiny seventeenth chord appears.
    ASSERT_EQ(quarter.size(), 16u);
    EXPECT_EQ(quarter[0][0], 1.0);
    EXPECT_EQ(quarter[0][1], 0.0);
    EXPECT_NEAR(quarter[0][2], std::cos(kPi / 32), 1e-6);
    EXPECT_NEAR(quarter[15][2], 0.0, 1e-6);
    EXPECT_EQ(quarter[15][3], 1.0);
    // 0..270: above 180, grid pi/16.
    auto three = arc(0, 270);
    // The coarser step is 11.25 degrees: 270 / 11.25 = 24 chords.
    ASSERT_EQ(three.size(), 24u);
    EXPECT_NEAR(three[0][2], std::cos(kPi / 16), 1e-6);
    // 30..40: grid angles 33.75 and 39.375 degrees lie between start and end.
    auto small = arc(30, 10);
    // Start and end are kept exactly and the grid angles lie between them: 30 to 33.75, to 39.375,
    // to 40. Two arcs that overlap thus share their inner points.
    ASSERT_EQ(small.size(), 3u);
    EXPECT_NEAR(small[0][0], std::cos(kPi / 6), 1e-6);
    EXPECT_NEAR(small[1][0], std::cos(6 * kPi / 32), 1e-6);
    EXPECT_NEAR(small[2][0], std::cos(7 * kPi / 32), 1e-6);
    EXPECT_NEAR(small[2][2], std::cos(40 * kPi / 180), 1e-6);
    // -90..0 runs from 3pi/2 to 2pi.
    auto negative = arc(-90, 90);
    ASSERT_FALSE(negative.empty());
    EXPECT_NEAR(negative.front()[0], 0.0, 1e-6);
    EXPECT_NEAR(negative.front()[1], -1.0, 1e-6);
    EXPECT_NEAR(negative.back()[2], 1.0, 1e-6);
    EXPECT_NEAR(negative.back()[3], 0.0, 1e-6);
    // The arc lies in the right half plane. A chord starting at negative x would mean that the
    // negative start angle was taken the wrong way round.
    for (const auto &line : negative)
        EXPECT_GE(line[0], -1e-6);

    // The uniform form keeps circles round when the scales differ; its plot group stays empty.
    Open_Pvl_Grafic_XY(nullptr, 0, 0, 10, 10, 1, 2, 0, nullptr);
    std::string codes;
    // Both outputs come from the same call; the codes are handed out through the captured string.
    const std::string plot = plotBytes([&] {
        codes = bytesOf([](FILE *fp) {
            Grafic_File = fp;
            Grafic_Arc_Uniform(1, 1, 2, 0, 90);
        });
    });
    EXPECT_EQ(plot, "-opengroup\n-closegroup\n");
    const auto uniform = codeLines(codes, " 1  ");
    ASSERT_EQ(uniform.size(), 16u);
    // The centre is scaled by y, the radius by x: 1 * 2 + 1 * 1 = 3. With the y scale on the
    // radius as well it would be 4.
    EXPECT_NEAR(uniform[15][3], 1 * 2 + 1 * 1, 1e-6);
}

TEST_F(PvlPlot, LinesPolylinesAndArrows)
{
    // Takes any drawing as a lambda and returns its line codes as numbers, so that the cases below
    // can be counted and compared.
    auto lines = [](auto draw) {
        return codeLines(bytesOf([&](FILE *fp) {
                             Grafic_File = fp;
                             draw();
                         }),
                         " 1  ");
    };
    const double x[3] = {0, 1, 1}, y[3] = {0, 0, 1};
    // A negative count leaves the polyline open, two lines for three points. A positive count adds
    // the closing line.
    EXPECT_EQ(lines([&] { Grafic_Polyline(-3, x, y); }).size(), 2u);
    EXPECT_EQ(lines([&] { Grafic_Polyline(3, x, y); }).size(), 3u);
    // One point makes no line, not even a closing one of zero length.
    EXPECT_EQ(lines([&] { Grafic_Polyline(1, x, y); }).size(), 0u);
    EXPECT_EQ(lines([&] { Grafic_Polyline(3, nullptr, y); }).size(), 0u);
    // The closing line is written from the first point to the last, (0, 0) to (1, 1), not in the
    // direction of travel.
    EXPECT_EQ(lines([&] { Grafic_Polyline(3, x, y); })[2], (std::vector<double>{0, 0, 1, 1}));

    // Relative lines keep their shape: x scale 1, y scale 2, both relative parts with x scale.
    Open_Pvl_Grafic_XY(nullptr, 0, 0, 10, 10, 1, 2, 0, nullptr);
    // The last pair is the anchor and is scaled per axis, (2, 3) to (2, 6). The offsets (0, 0) and
    // (1, 1) both take the x scale 1 and are added to it, which gives the ends (2, 6) and (3, 7).
    EXPECT_EQ(bytesOf([](FILE *fp) {
                  Grafic_File = fp;
                  Grafic_Line_Relative(0, 0, 1, 1, 2, 3);
              }),
              " 1  2.000000 6.000000 3.000000 7.000000\n");

    // Arrow: tip on the first point, barbs one head length along the line.
    Open_Pvl_Grafic(nullptr, 0, 0, 10, 10, 1, 0, nullptr);
    const std::string arrow = bytesOf([](FILE *fp) {
        Grafic_File = fp;
        Grafic_Line_Arrow(0, 0, 4, 0, 1, 0.5);
    });
    // The arrow is drawn between push and pop, so changes made for its head do not stay.
    EXPECT_EQ(arrow.substr(0, 8), " 30\n 52\n");
    EXPECT_EQ(arrow.substr(arrow.size() - 8), " 31\n 53\n");
    const auto a = codeLines(arrow, " 1  ");
    ASSERT_EQ(a.size(), 3u);
    // The head length 1 runs from the tip along the line, and half the head width, 0.25, lies to
    // each side.
    const double expected[3][4] = {{0, 0, 4, 0}, {0, 0, 1, 0.25}, {0, 0, 1, -0.25}};
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(a[k][j], expected[k][j], 1e-6) << k << " " << j;

    // The drawing box grows by the unturned world points.
    Open_Pvl_Grafic(nullptr, 0, 0, 10, 10, 1, kPi / 3, nullptr);
    Reset_Drawing_Box();
    Grafic_Line(1, 2, 3, 4);
    // Half the sizes about the origin give x from -1 to 1 and y from -4 to 4. Joined with the line
    // from (1, 2) to (3, 4) this makes -1, -4, 3, 4. The block's rotation of pi/3 does not enter.
    Grafic_Rect_Centered(0, 0, 2, 8);
    double box[4];
    Get_Drawing_Box(&box[0], &box[1], &box[2], &box[3]);
    EXPECT_EQ(box[0], -1.0);
    EXPECT_EQ(box[1], -4.0);
    EXPECT_EQ(box[2], 3.0);
    EXPECT_EQ(box[3], 4.0);
}

TEST_F(PvlPlot, FilledRectanglesFollowTheAxes)
{
    // y pointing down (mirror mode 2): the ys are swapped, then written second first.
    EXPECT_EQ(bytesOf([](FILE *fp) {
                  Open_Pvl_Grafic(fp, 0, 26, 15, 0, 1, 0, nullptr);
                  // Only the header belongs to this file; the directions it set stay valid for the
                  // rectangles that follow in files of their own.
                  Grafic_File = nullptr;
              }),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n");
    auto fill = [](double x1, double y1, double x2, double y2) {
        return bytesOf([&](FILE *fp) {
            Grafic_File = fp;
            Grafic_Fill_Rect(x1, y1, x2, y2);
        });
    };
    EXPECT_EQ(fill(1, 2, 3, 4), " 24  1.000000 2.000000 3.000000 4.000000\n");
    Open_Pvl_Grafic(nullptr, 0, 0, 15, 26, 1, 0, nullptr);
    EXPECT_EQ(fill(1, 4, 3, 2), " 24  1.000000 4.000000 3.000000 2.000000\n");
    // Other corners of the same rectangle give the same line, so callers need not order them.
    EXPECT_EQ(fill(3, 2, 1, 4), " 24  1.000000 4.000000 3.000000 2.000000\n");
    Open_Pvl_Grafic(nullptr, 15, 0, 0, 26, 1, 0, nullptr);  // x running backwards
    // With x reversed the larger x is written first, following the direction of the axis.
    EXPECT_EQ(fill(1, 2, 3, 4), " 24  3.000000 4.000000 1.000000 2.000000\n");

    // With a hole: the outer box, pattern 0, the inner box when strictly inside.
    Open_Pvl_Grafic(nullptr, 0, 0, 10, 10, 1, 0, nullptr);
    std::string codes;
    const std::string plot = plotBytes([&] {
        Set_Plot_Filling(2);
        Set_Plot_Pen(1);
        codes = bytesOf([](FILE *fp) {
            Grafic_File = fp;
            // The hole may be given by its corners in any order: (4, 4) and (2, 2) become 2..4.
            // The second hole touches the outer edge at x = 0, so it is not strictly inside and is
            // left out.
            Grafic_Fill_Rect_Hole(0, 0, 10, 10, 4, 4, 2, 2);
            Grafic_Fill_Rect_Hole(0, 0, 10, 10, 0, 2, 4, 4);
        });
    });
    // Pattern 0 is written even when the inner box is dropped. It stays selected afterwards, so a
    // caller has to choose a pattern again before the next fill.
    EXPECT_EQ(codes, " 24  0.000000 10.000000 10.000000 0.000000\n 20  0\n"
                     " 24  2.000000 4.000000 4.000000 2.000000\n"
                     " 24  0.000000 10.000000 10.000000 0.000000\n 20  0\n");
    // Compares the first area only, up to the start of the second. The header "1 2" is one hole
    // and filling 2. Each outline closes on its own first point, #1 for the outer and #5 for the
    // inner one.
    EXPECT_EQ(plot.substr(0, plot.find("-area / 0 2")),
              "-area / 1 2\n"
              " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 1 0 0 0.0 )\n"
              " 0 ( @2 ( @2 0.000000 10.000000 ) #3 1 0 0 0.0 )\n"
              " 0 ( @3 ( @3 10.000000 10.000000 ) #4 1 0 0 0.0 )\n"
              " 0 ( @4 ( @4 10.0000 0.0000 ) #1 1 0 0 0.0 )\n"
              " 4 0 ( @5 ( @5 2.000000 2.000000 ) #6 1 0 0 0.0 )\n"
              " 0 ( @6 ( @6 2.000000 4.000000 ) #7 1 0 0 0.0 )\n"
              " 0 ( @7 ( @7 4.000000 4.000000 ) #8 1 0 0 0.0 )\n"
              " 0 ( @8 ( @8 4.000000 2.000000 ) #5 1 0 0 0.0 )\n");
}

TEST_F(PvlPlot, PolygonsAndTheFillSwitch)
{
    const double x[4] = {0.1, 2.3, 2.7, 0.4}, y[4] = {0.2, 0.1, 1.9, 2.2};
    // Copies for the byte comparison below; the const pointers alone would not show a write inside
    // the function.
    const double x0[4] = {0.1, 2.3, 2.7, 0.4}, y0[4] = {0.2, 0.1, 1.9, 2.2};
    // Switch off: nothing in the block nor in the plot file.
    Set_Grafic_Fill_Patterns(0);
    std::string codes;
    std::string plot = plotBytes([&] {
        // Neither call may leave anything in either output, so the point and segment counters
        // still stand at 1 for the next drawing.
        codes = bytesOf([&](FILE *fp) {
            Grafic_File = fp;
            Grafic_Fill_Polygon(4, x, y);
            Grafic_Bar(0, 0, 4, 0, 2, 0);
        });
    });
    EXPECT_EQ(codes, "");
    EXPECT_EQ(plot, "");
    Set_Grafic_Fill_Patterns(1);

    // A turned block: the paper points are turned, the caller's arrays stay exactly as given.
    Open_Pvl_Grafic(nullptr, 0, 0, 10, 10, 1, 0.7, nullptr);
    plot = plotBytes([&] {
        Set_Plot_Filling(1);
        Set_Plot_Pen(2);
        codes = bytesOf([&](FILE *fp) {
            Grafic_File = fp;
            Grafic_Fill_Polygon(4, x, y);
        });
    });
    // Compared byte by byte and not within a tolerance: turning the points and turning them back
    // would leave small rounding differences.
    EXPECT_EQ(std::memcmp(x, x0, sizeof x), 0);
    EXPECT_EQ(std::memcmp(y, y0, sizeof y), 0);
    const auto polygon = codeLines(codes, " 18 ");
    ASSERT_EQ(polygon.size(), 1u);
    ASSERT_EQ(polygon[0].size(), 9u);
    // The polygon line ends with a blank before the line break, because each pair is followed by
    // one.
    EXPECT_EQ(codes.substr(codes.size() - 2), " \n");
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(polygon[0][1 + 2 * k], std::cos(0.7) * x[k] + std::sin(0.7) * y[k], 1e-6);
        EXPECT_NEAR(polygon[0][2 + 2 * k], std::cos(0.7) * y[k] - std::sin(0.7) * x[k], 1e-6);
    }
    // No holes, filling 1, and four segments in the outline.
    EXPECT_EQ(plot.substr(0, 17), "-area / 0 1\n 4 0 ");
    EXPECT_EQ(countOf(plot, " 2 0 1 0.0 )\n"), 4u);
    // The last segment leads back to point 1 and so closes the outline. It is number 1 because
    // nothing was counted in the switched-off drawing before.
    EXPECT_NE(plot.find("#1 2 0 1 0.0 )\n"), std::string::npos);

    // A plot filling of -1: the codes stay, the areas go.
    plot = plotBytes([&] {
        Set_Plot_Filling(-1);
        codes = bytesOf([&](FILE *fp) {
            Grafic_File = fp;
            Write_Grafic_Polygon(4, x, y);
            Write_Grafic_Triangle(x, y);
            Grafic_Fill_Rect(0, 0, 1, 1);
            Grafic_Fill_Ring(0, 0, 2, 1);
        });
    });
    // Polygon, triangle and ring each write one polygon code; the rectangle has code 24 of its
    // own.
    EXPECT_EQ(countOf(codes, " 18 "), 3u);
    EXPECT_EQ(countOf(codes, " 24  "), 1u);
    EXPECT_EQ(plot.find("-area"), std::string::npos);
}

TEST_F(PvlPlot, CirclesRingsSlotsSectorsAndHoles)
{
    Open_Pvl_Grafic(nullptr, 0, 0, 10, 10, 1, 0, nullptr);
    // Returns the numbers of the first polygon only. Without one it gives an empty vector, so the
    // size assertions fail before an element is read.
    auto polygonOf = [](auto draw) {
        const auto p = codeLines(bytesOf([&](FILE *fp) {
                                     Grafic_File = fp;
                                     draw();
                                 }),
                                 " 18 ");
        return p.empty() ? std::vector<double>() : p[0];
    };
    const auto circle = polygonOf([] { Grafic_Fill_Circle(1, 1, 2); });
    // 32 points in steps of pi/16, so point 8 lies at pi/2, straight above the centre at y = 1 + 1
    // = 2.
    ASSERT_EQ(circle.size(), 65u);
    EXPECT_EQ(circle[0], 32);
    EXPECT_NEAR(circle[1], 2.0, 1e-9);
    EXPECT_NEAR(circle[2 + 2 * 8], 2.0, 1e-6);  // the point at pi/2
    const auto ring = polygonOf([] { Grafic_Fill_Ring(0, 0, 4, 2); });
    // 33 points for each circle, as both repeat their first point: 1 + 2 * 66 = 133. Outer and
    // inner circle thus form one outline, and the inner one starts at index 33.
    ASSERT_EQ(ring.size(), 133u);
    EXPECT_EQ(ring[0], 66);
    EXPECT_EQ(ring[1], ring[1 + 2 * 32]);
    EXPECT_EQ(ring[2], ring[2 + 2 * 32]);
    EXPECT_NEAR(ring[1 + 2 * 33], 1.0, 1e-9);  // the inner circle starts at the inner radius
    const auto slot = polygonOf([] { Grafic_Fill_Slot(0, 0, 4, 2); });
    // 34 points. Width 4 and height 2 give a radius of 1 and centres at x = -1 and 1.
    ASSERT_EQ(slot.size(), 69u);
    EXPECT_EQ(slot[0], 34);
    EXPECT_NEAR(slot[1], -1.0, 1e-6);  // left circle centre -1 at pi/2: (-1, 1)
    EXPECT_NEAR(slot[2], 1.0, 1e-6);
    EXPECT_NEAR(slot[1 + 2 * 16], 1.0, 1e-6);  // then (cr, yc - r)
    EXPECT_NEAR(slot[2 + 2 * 16], -1.0, 1e-6);
    const auto upright = polygonOf([] { Grafic_Fill_Slot(0, 0, 2, 4); });
    ASSERT_EQ(upright.size(), 69u);
    EXPECT_NEAR(upright[1], 1.0, 1e-6);  // upper circle about (0, 2) at angle 0
    EXPECT_NEAR(upright[2], 2.0, 1e-6);
    // Sector 0..90: centre, start, grid pi/16 .. 7pi/16 and pi/2 (by addition), end.
    const auto sector = polygonOf([] { Grafic_Fill_Sector(0, 0, 2, 0, 90); });
    ASSERT_GE(sector.size(), 1u);
    // The number of grid points depends on rounding, so the count in front is checked against the
    // pairs that really follow.
    EXPECT_EQ(sector.size(), 1 + 2 * static_cast<size_t>(sector[0]));
    // Centre, start, seven grid angles and the end make 10. An eleventh point appears if the added
    // steps stop just below pi/2.
    EXPECT_GE(sector[0], 10);
    EXPECT_LE(sector[0], 11);
    // The sector begins at its centre, and the start point at angle 0 with radius 1 comes second.
    EXPECT_EQ(sector[1], 0.0);
    EXPECT_EQ(sector[3], 1.0);
    // The slot outline: two half circles of 16 chords and two edges.
    EXPECT_EQ(codeLines(bytesOf([](FILE *fp) {
                            Grafic_File = fp;
                            Grafic_Slot(0, 0, 4, 2);
                        }),
                        " 1  ")
                  .size(),
              34u);

    // Polygon with a polygonal and a circular hole: three polygons, pattern 0 between.
    const double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 10, 10};
    // Polygonal holes come as one count per hole, with their points one after another in hx and
    // hy. Circular holes are given by centre and area.
    const int counts[1] = {3};
    const double hx[3] = {1, 3, 1}, hy[3] = {1, 1, 3};
    const double cx[1] = {6}, cy[1] = {6}, areas[1] = {kPi};
    std::string codes;
    const std::string plot = plotBytes([&] {
        Set_Plot_Filling(0);
        codes = bytesOf([&](FILE *fp) {
            Grafic_File = fp;
            Grafic_Fill_Polygon_Holes(4, x, y, 1, counts, hx, hy, 1, cx, cy, areas);
        });
    });
    EXPECT_EQ(countOf(codes, " 18 "), 3u);
    // One switch to pattern 0 serves both holes. It has to come after the outer polygon, which
    // still needs the caller's pattern.
    EXPECT_EQ(countOf(codes, " 20  0\n"), 1u);
    EXPECT_LT(codes.find(" 18 4"), codes.find(" 20  0\n"));
    const auto holes = codeLines(codes, " 18 ");
    EXPECT_NEAR(holes[2][1], 7.0, 1e-9);  // radius sqrt(pi / pi) = 1
    // Two holes and filling 0 in the area header, then the outer outline with its four points.
    EXPECT_EQ(plot.substr(0, 16), "-area / 2 0\n 4 0");
    // Numbers run on through the outlines: the outer one takes 1 to 4, the triangle 5 to 7, the
    // circle 8 and 9. The circle is two half circles, from top to bottom and back, with the radius
    // as the last value.
    EXPECT_NE(plot.find(" 3 0 ( @5 ( @5 1.000000 1.000000 ) #6"), std::string::npos);
    EXPECT_NE(plot.find(" 2 0 ( @8 ( @8 6.000000 7.000000 ) #9 41 0 0 1.000000 )\n"
                        " 0 ( @9 ( @9 6.000000 5.000000 ) #8 41 0 0 1.000000 )\n"),
              std::string::npos);
}

TEST_F(PvlPlot, BarIsAStripAlongItsLine)
{
    const std::string codes = bytesOf([](FILE *fp) {
        Grafic_File = fp;
        // The strip lies to both sides of the line by half its width: 2 / 2 = 1 gives y = -1 and y
        // = 1. With the last argument 1 its four edges are drawn as lines too.
        Grafic_Bar(0, 0, 4, 0, 2, 1);
    });
    const auto quad = codeLines(codes, " 18 ");
    ASSERT_EQ(quad.size(), 1u);
    const double expected[8] = {0, -1, 4, -1, 4, 1, 0, 1};
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(quad[0][1 + k], expected[k], 1e-9) << k;
    EXPECT_EQ(codeLines(codes, " 1  ").size(), 4u);
}

TEST_F(PvlPlot, CircleAndRingAreasInThePlotFile)
{
    std::string codes;
    const std::string plot = plotBytes([&] {
        codes = bytesOf([](FILE *fp) {
            Grafic_File = fp;
            // The sizes are diameters, so the circle about (1, 1) runs from y = 2 down to 0 in the
            // plot file.
            Grafic_Fill_Circle(1, 1, 2);
            Grafic_Fill_Ring(0, 0, 4, 2);
        });
    });
    // Circles go to the plot file as true arcs, two per outline, not as the 32 points of the
    // block. Each shape has its own group, and a ring's inner circle counts as a hole. The numbers
    // continue from 2 to 3 across the groups.
    EXPECT_EQ(plot, "-opengroup\n-area / 0 17\n"
                    " 2 0 ( @1 ( @1 1.000000 2.000000 ) #2 41 0 0 1.000000 )\n"
                    " 0 ( @2 ( @2 1.000000 0.000000 ) #1 41 0 0 1.000000 )\n-closegroup\n"
                    "-opengroup\n-area / 1 17\n"
                    " 2 0 ( @3 ( @3 0.000000 2.000000 ) #4 41 0 0 2.000000 )\n"
                    " 0 ( @4 ( @4 0.000000 -2.000000 ) #3 41 0 0 2.000000 )\n"
                    " 2 0 ( @5 ( @5 0.000000 1.000000 ) #6 41 0 0 1.000000 )\n"
                    " 0 ( @6 ( @6 0.000000 -1.000000 ) #5 41 0 0 1.000000 )\n-closegroup\n");

    // With x scale 1 and y scale 2 the uniform circle stays round on paper.
    Open_Pvl_Grafic_XY(nullptr, 0, 0, 10, 10, 1, 2, 0, nullptr);
    // Both circles are drawn into the same output, so index 0 is the uniform one and index 1 the
    // one stretched by the y scale.
    const auto round = codeLines(bytesOf([](FILE *fp) {
                                     Grafic_File = fp;
                                     Grafic_Fill_Circle_Uniform(1, 1, 2);
                                     Grafic_Fill_Circle(1, 1, 2);
                                 }),
                                 " 18 ");
    ASSERT_EQ(round.size(), 2u);
    EXPECT_NEAR(round[0][2 + 2 * 8], 1 * 2 + 1 * 1, 1e-6);  // yc ys + r xs at pi/2
    EXPECT_NEAR(round[1][2 + 2 * 8], (1 + 1) * 2, 1e-6);     // (yc + r) ys
    // The turned formatted text: " 14", then the code-10 line with the table's code.
    Open_Pvl_Grafic(nullptr, 0, 0, 10, 10, 1, 0, nullptr);
    // Type 2 and kind 4 give code 202 + 24 = 226. In the expected string the escape \256 ends
    // after three octal digits, so the 12 behind it is text.
    EXPECT_EQ(bytesOf([](FILE *fp) {
                  Grafic_File = fp;
                  Grafic_Text_Printf_Rotated(1, 2, 2, 4, "%d cm", 12);
              }),
              " 14 0.000000 0\n 10 1.000000 2.000000 1.000000 2.000000 226 \25612 cm\257\n");
}
