// Print output of imported sections: the plain form with its drawing and tables, the shape form
// with dimensions and values, the value table of a polygon section and the marked entries.
#include "orvoextr/stab/qimpprint.h"
#include "importtextfixture.h"
#include "mutools/tests/pvlbytes.h"
#include "orvoextr/stab/qimpgeom.h"
#include "orvoextr/stab/secdraw.h"
#include "orvoextr/stab/secmodel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares the printed form of imported sections byte for byte with expected print-list texts.
// Entries are built from small export texts, printed into a captured file, and the result is held
// against a full golden text, a variant derived from it, or the output of a simpler print
// function. The picture factor, the geometry caches, the print marks and the store are state
// shared between calls, so the fixture resets the factor and empties the caches and the store
// after each test. The expected texts hold for the factor 1710.
class ImportPrint : public ::testing::Test {
  protected:
    void SetUp() override { Clear_Imported_Sections(); }
    void TearDown() override
    {
        // PlainFormGoldens leaves the factor at 1000. The golden size number 83790 = 1710 * 49
        // comes out only with 1710, so a later test would depend on the running order without
        // this.
        Set_Picture_Factor(1710);
        Clear_Section_Geometry_Caches();
        Clear_Imported_Sections();
    }
};

// The plain form of the angle: node box 11 x 11 (thickness included), enlarged by
// w = sqrt(22^2/4 + 121/2) - 11 = 2.472194 to 13.472194 (1.5 times the area): picture 7 x 7 cm,
// size number 1710 * 49 = 83790, unit s = 134.72194 / 7 = 19.245991 mm per cm. The axes start at
// the centroid (75, 25) mm; the nearer window edge is 42.360968 mm away, so they are 21.180484 long.
const std::string kPlainGolden =
    "#SETFLAGS\n"
    " 4295\n"
    "\n"
    "#SETYPOS\n"
    "768 1\n"
    "#SHOWGRAFIC\n"
    "1 0 1\n"
    " Sonderquerschnitt: L-Winkel                \n"
    " importiert aus dem Programm \316H\316_7Q-QELM\316r,  Typ: d\201nnwandig\n"
    "0 0 0\n"
    "83790\n"
    "117.360968 -17.360968 117.360968 -17.360968\n"
    "20 11\n"
    "18 4\n"
    "0.00 -5.00  100.00 -5.00  100.00 5.00  0.00 5.00\n"
    "18 4\n"
    "105.00 0.00  105.00 100.00  95.00 100.00  95.00 0.00\n"
    " 7 3\n"
    " 20 0\n"
    " 21 1\n"
    " 23 1 0\n"
    " 6 0.01\n"
    " 1 0.000000 -5.000000 100.000000 -5.000000\n"
    " 1 100.000000 -5.000000 100.000000 5.000000\n"
    " 1 100.000000 5.000000 0.000000 5.000000\n"
    " 1 0.000000 5.000000 0.000000 -5.000000\n"
    " 6 0.03\n"
    " 1 0.000000 0.000000 100.000000 0.000000\n"
    " 4 1\n"
    " 9 50.000000 0.000000 50.000000 0.000000 210 \2561 \257\n"
    " 6 0.01\n"
    " 1 105.000000 0.000000 105.000000 100.000000\n"
    " 1 105.000000 100.000000 95.000000 100.000000\n"
    " 1 95.000000 100.000000 95.000000 0.000000\n"
    " 1 95.000000 0.000000 105.000000 0.000000\n"
    " 6 0.03\n"
    " 1 100.000000 0.000000 100.000000 100.000000\n"
    " 4 1\n"
    " 9 100.000000 50.000000 100.000000 50.000000 210 \2562 \257\n"
    " 7 2\n"
    " 34 0.000000 0.000000 Global_Node_Mask\n"
    " 9 -3.849198 -1.924599 -3.849198 -1.924599 210 \256 1  \257\n"
    " 34 100.000000 0.000000 Global_Node_Mask\n"
    " 9 96.150802 -1.924599 96.150802 -1.924599 210 \256 2  \257\n"
    " 34 100.000000 100.000000 Global_Node_Mask\n"
    " 9 96.150802 98.075401 96.150802 98.075401 210 \256 3  \257\n"
    " 6 0.04\n"
    " 1 75.000000 25.000000 96.180484 25.000000\n"
    " 6 0.01\n"
    " 20 10\n"
    "18 3 101.954281 25.000000 96.180484 26.924599 96.180484 23.075401\n"
    " 7 5\n"
    " 23 0 0\n"
    " 9 107.728078 25.000000 107.728078 25.000000 210 \256m\257\n"
    " 6 0.04\n"
    " 1 75.000000 25.000000 75.000000 46.180484\n"
    " 6 0.01\n"
    " 20 10\n"
    "18 3 75.000000 51.954281 73.075401 46.180484 76.924599 46.180484\n"
    " 7 5\n"
    " 23 0 0\n"
    " 9 75.000000 57.728078 75.000000 57.728078 210 \256n\257\n"
    " 34 75.000000 25.000000 Global_Node_Mask\n"
    " 9 69.226203 23.075401 69.226203 23.075401 210 \256S\257\n"
    "-1\n"
    "\n"
    "#SETMARGINS\n"
    "257 8.500000 0\n"
    "#SETYPOS\n"
    "1024 1\n"
    "#SETYPOS\n"
    "256 1.0\n"
    "#SHOWTABLE\n"
    " 0 1 0\n"
    " \316H\316_Punktkoordinaten\316r\n"
    " 1 1 -1 -1 1\n"
    " 5.4\n"
    "   Nr.      y       z\n"
    "    -      mm      mm\n"
    " \316b   1\316r      0.0     0.0\n"
    " \316b   2\316r    100.0     0.0\n"
    " \316b   3\316r    100.0   100.0\n"
    "#END_OF_TEXT\n"
    "#SHOWTABLE\n"
    " 0 1 0\n"
    " \316H\316_Linienelemente\316r\n"
    " 1 1 -1 -1 1\n"
    " 5.4\n"
    "   Nr.  PktA PktE Dicke\n"
    "    -     -    -    mm\n"
    " \316b   1\316r     1    2   10.0\n"
    " \316b   2\316r     2    3   10.0\n"
    "#END_OF_TEXT\n"
    "#SETMARGINS\n"
    "257 0 0\n"
    "#SETYPOS\n"
    "4 0\n";

// Exchanges the first occurrence only. The text is taken by value, so the golden constant stays as
// it is. A piece that is not found is recorded as a failure and the text comes back unchanged,
// which keeps a changed golden text from passing unnoticed.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST_F(ImportPrint, PlainFormGoldens)
{
    ImportedSection *e = importedEntry(1, "L-Winkel", angleExportText());
    EXPECT_EQ(bytesOf([&](FILE *f) { Print_Thin_Walled_Section(f, e, 0); }), kPlainGolden);
    // The general print function chooses by the entry's type: for type 1 it must give the same
    // bytes as the thin-walled plain form with flags 0.
    EXPECT_EQ(bytesOf([&](FILE *f) { Print_Imported_Section(f, e); }), kPlainGolden);
    // Without the caption lines: the empty caption and no line space before the tables.
    std::string noCaption = replaced(kPlainGolden,
                                     "1 0 1\n Sonderquerschnitt: L-Winkel                \n"
                                     " importiert aus dem Programm \316H\316_7Q-QELM\316r,  Typ: "
                                     "d\201nnwandig\n",
                                     "0 0 0\n");
    noCaption = replaced(noCaption, "#SETYPOS\n256 1.0\n", "");
    EXPECT_EQ(bytesOf([&](FILE *f) { Print_Thin_Walled_Section(f, e, QPRINT_NO_CAPTION); }),
              noCaption);
    // The picture factor scales the size number.
    Set_Picture_Factor(1000);
    // The picture stays 7 x 7 cm, so the size number becomes 1000 * 49 = 49000. The line breaks
    // around it keep the search from matching part of a longer number.
    EXPECT_NE(bytesOf([&](FILE *f) { Print_Thin_Walled_Section(f, e, 0); }).find("\n49000\n"),
              std::string::npos);
}

TEST_F(ImportPrint, PlainFormEdgeCases)
{
    // A tall section (ratio below 7/9): height 9 cm; box 1 x 21 enlarged by 0.467345 gives the
    // width 9 * 1.467345 / 21.467345 = 0.615172 cm, size number 1710 * 9 * 0.615172 = 9467 and
    // the text margin 0.615172 + 1.5.
    ImportedSection *tall = importedEntry(1, "Flach", "x\nNODES 2\n1 0 0\n2 0 20\nLINES 1\n1 1 2 1\n");
    // The border w solves (1 + w)(21 + w) = 1.5 * 21, the same rule as for the angle: w =
    // sqrt(22^2/4 + 21/2) - 11 = 0.467345. The ratio 1.467345 / 21.467345 is about 0.068, far
    // below 7/9, so the height is the side that is fixed.
    const std::string out = bytesOf([&](FILE *f) { Print_Thin_Walled_Section(f, tall, 0); });
    EXPECT_NE(out.find("0 0 0\n9467\n"), std::string::npos);
    EXPECT_NE(out.find("#SETMARGINS\n257 2.115172 0\n"), std::string::npos);
    // Without the centroid values: no axes and no centroid mark.
    EXPECT_EQ(countOf(out, " 6 0.04\n"), 0u);
    EXPECT_EQ(countOf(out, "\256S\257"), 0u);
    // One mask for each of the two nodes. The angle's golden text has four of them, three for its
    // nodes and one for the centroid mark.
    EXPECT_EQ(countOf(out, "Global_Node_Mask"), 2u);
    // Cutting eight characters from .EZ_ on takes one of the two centroid values out of the
    // angle's text. The section is still printed, but one coordinate alone is not enough for
    // either axis.
    ImportedSection *onlyY = importedEntry(1, "Y", std::string(angleExportText()).erase(
                                                       std::string(angleExportText()).find(".EZ_"), 8));
    const std::string y = bytesOf([&](FILE *f) { Print_Thin_Walled_Section(f, onlyY, 0); });
    EXPECT_FALSE(y.empty());
    EXPECT_EQ(countOf(y, " 6 0.04\n"), 0u);

    // A line of zero length stays in the table but is not drawn.
    ImportedSection *zero = importedEntry(1, "Z", "x\nNODES 3\n1 0 0\n2 10 0\n3 10 0\nLINES 2\n"
                                                  "1 1 2 1\n2 2 3 1\n");
    const std::string z = bytesOf([&](FILE *f) { Print_Thin_Walled_Section(f, zero, 0); });
    EXPECT_EQ(countOf(z, "18 4\n"), 1u);
    EXPECT_EQ(countOf(z, " \316b   2\316r     2    3   10.0\n"), 1u);

    // Nothing is written for a line whose node is not in NODES, a damaged node line, a text
    // without lines or nodes, a single point, a missing entry or file.
    for (const char *bad : {"x\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 5 1\n",
                            "x\nNODES 2\n1 0 0\n2 1O 0\nLINES 1\n1 1 2 1\n", "x\nNODES 2\n1 0 0\n2 10 0\n",
                            "x\nLINES 1\n1 1 2 1\n", "x\nNODES 1\n1 0 0\nLINES 0\n",
                            "x\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 inf\n"}) {
        // In the second text the node line holds the letter O in place of a zero, and in the last
        // one the thickness is infinite. The output must be completely empty, so an entry has to
        // be found printable before the first byte goes out; a check made halfway would leave a
        // torn print list.
        ImportedSection *e = importedEntry(1, "B", bad);
        // Starts at a value the function is not expected to return, so the 0 below must come from
        // the call.
        int written = 9;
        EXPECT_EQ(bytesOf([&](FILE *f) { written = Print_Thin_Walled_Section(f, e, 0); }), "") << bad;
        EXPECT_EQ(written, 0);
    }
    EXPECT_EQ(Print_Thin_Walled_Section(nullptr, tall, 0), 0);
    EXPECT_EQ(bytesOf([](FILE *f) { Print_Thin_Walled_Section(f, nullptr, 0); }), "");
}

TEST_F(ImportPrint, ShapeFormGoldens)
{
    ImportedSection *e = importedEntry(1, "L-Winkel", angleExportText());
    // The drawing is the section model's graphic: the outline of the angle about its centroid is
    // b = h = 10.5 cm (legs of 10 from the node to the wall's end plus half a wall at the corner),
    // so the picture is 4.5 x 4.5 cm.
    SECTION_MODEL *m = Imported_Section_To_Shape(e);
    ASSERT_NE(m, nullptr);
    // The drawing is produced here by the model's own function and pasted into the expected text.
    // This test therefore checks where the drawing stands and which rectangle it gets, not its
    // single codes.
    const std::string drawing = bytesOf([&](FILE *f) { Grafic_Section_Model(f, m, 0, 0, 4.5, 4.5); });
    Free_Section_Model(m);
    // Without this check an empty drawing on both sides would let the comparisons below pass.
    ASSERT_FALSE(drawing.empty());
    const std::string caption = "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: L-Winkel                \n"
                                " importiert aus dem Programm \316H\316_7Q-QELM\316r,  Typ: "
                                "d\201nnwandig\n 0 0 -1 -1 0\n";
    // The moments fit the two legs of 10 x 1 cm. About the centroid each axis has 2 * 10 * 2.5^2 +
    // 1000/12 + 10/12 = 209.17 and the product moment is 125 in size, so the principal values are
    // 209.17 + 125 = 334.17 and 209.17 - 125 = 84.17. The angle of 45 degrees follows from the
    // equal legs.
    const std::string grafic = "#END_OF_TEXT\n#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n"
                               "0 0 0\n0 0 0\n-1\n0.000000 4.500000 0.000000 4.500000\n" +
                               drawing +
                               "-1\n#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n"
                               "256 -0.25\n#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n"
                               " Querschnittsfl\204che         A   =        20.00 cm\316/2\316r\n"
                               " Biegetr\204gheitsmoment       I\316\\\301\316r  =       334.17 cm\316/4\316r\n"
                               " Biegetr\204gheitsmoment       I\316\\\323\316r  =        84.17 cm\316/4\316r\n"
                               " Widerstandsmoment          W\301+ =        26.71 cm\316/3\316r\n"
                               " Torsionstr\204gheitsmoment    I\316\\T\316r  =         0.67 cm\316/4\316r\n";
    // Kept apart from the part before it because the warping lines, when asked for, stand between
    // the last section value and this closing part.
    const std::string tail = "#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n";
    // Flags 2 and 8: millimetres, the shear centre (10, 0) less the centroid (7.5, 2.5) and the
    // warping values present (I_omega, r_omega).
    EXPECT_EQ(bytesOf([&](FILE *f) {
                  // The distances are counted from the centroid (7.5, 2.5): y runs from 0 - 7.5 to
                  // 10.5 - 7.5 and z from -0.5 - 2.5 to 10 - 2.5, which gives -75, 30, -30 and 75
                  // mm. The shear centre lies at 10 - 7.5 = 2.5 and 0 - 2.5 = -2.5 cm. The
                  // millimetre flag changes the dimension lines only; the section values stay in
                  // cm.
                  Print_Thin_Walled_Section_Shape(f, e, QPRINT_SHEAR_CENTRE | QPRINT_MM);
              }),
              caption +
                  " Querschnittsabmessungen:  y\316\\min\316r = -75.0 mm, y\316\\max\316r = 30.0 mm, "
                  "z\316\\min\316r = -30.0 mm, z\316\\max\316r = 75.0 mm\n"
                  " Querschnittsbreite/h\224he:  b = 105.0 mm, h = 105.0 mm\n"
                  " Schwerpunkt, Hauptachsendrehwinkel:  e\316\\y\316r = 75.0 mm, e\316\\z\316r = "
                  "25.0 mm, \272 = 45.00 \370\n"
                  " Abstand Schubmittelpunkt vom Schwerpunkt:  y\316\\SM\316r = 25.0 mm, "
                  "z\316\\SM\316r = -25.0 mm\n" +
                  grafic +
                  " W\224lbtr\204gheitsmoment        I\316\\\320\316r  =         0.00 cm\316/6\316r\n"
                  " Querschnittsstrecke        r\316\\\320\316r  =         2.50\n" +
                  tail);
    // Flags 0: centimetres, no shear centre and no warping values.
    EXPECT_EQ(bytesOf([&](FILE *f) { Print_Thin_Walled_Section_Shape(f, e, 0); }),
              caption +
                  " Querschnittsabmessungen:  y\316\\min\316r = -7.50 cm, y\316\\max\316r = 3.00 cm, "
                  "z\316\\min\316r = -3.00 cm, z\316\\max\316r = 7.50 cm\n"
                  " Querschnittsbreite/h\224he:  b = 10.50 cm, h = 10.50 cm\n"
                  " Schwerpunkt, Hauptachsendrehwinkel:  e\316\\y\316r = 7.50 cm, e\316\\z\316r = "
                  "2.50 cm, \272 = 45.00 \370\n" +
                  grafic + tail);
    // Flag 4: the empty caption.
    const std::string quiet = bytesOf([&](FILE *f) { Print_Thin_Walled_Section_Shape(f, e, 4); });
    // The count 29 is the exact length of the literal, 11 + 6 + 12 characters with the line
    // breaks. It has to be changed together with the text, since compare also reports a difference
    // in length.
    EXPECT_EQ(quiet.compare(0, 29, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0"), 0);

    // A wide section: 6 cm by 6 h/b. Without NEWLINES: the plain form.
    ImportedSection *plate = importedEntry(1, "B", "x\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0\n-1\n"
                                                   "NODES 2\n1 0 0\n2 20 0\nLINES 1\n1 1 2 1\n");
    // The plate is 20 wide and 1 thick, so the picture is 6 cm wide and 6 * 1/20 = 0.3 cm high.
    EXPECT_NE(bytesOf([&](FILE *f) { Print_Thin_Walled_Section_Shape(f, plate, 0); })
                  .find("-1\n0.000000 6.000000 0.000000 0.300000\n"),
              std::string::npos);
    // The same nodes and line as the plate but without the NEWLINES block, so no outline can be
    // built and the call falls back to the plain form.
    const std::string lines = "x\nNODES 2\n1 0 0\n2 20 0\nLINES 1\n1 1 2 1\n";
    ImportedSection *plain = importedEntry(1, "P", lines);
    const std::string shapeless = bytesOf([&](FILE *f) { Print_Thin_Walled_Section_Shape(f, plain, 0); });
    EXPECT_EQ(shapeless, bytesOf([&](FILE *f) { Print_Thin_Walled_Section(f, plain, 0); }));
    // Two empty outputs would also be equal; this makes sure that the fallback really prints.
    EXPECT_FALSE(shapeless.empty());
}

TEST_F(ImportPrint, ThickWalledValueTable)
{
    // A keyword takes four characters and its value may follow without a blank: .I115000.25 is
    // .I11 with 5000.25, and .W2--300 is .W2- with -300. The line .I22 800 shows that a blank is
    // accepted as well.
    ImportedSection *e = importedEntry(2, "Vollquerschnitt",
                                       "x\nPOLYS 0\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\nVALUES\n.A__150\n"
                                       ".ALF-12.5\n.I115000.25\n.W2--300\n.I22 800\n.IT_99\n.W1+inf\n");
    // The rows come in the table's own order, not in that of the text: .I22 stands after .W2- in
    // the text but before it here. The section modulus loses its sign, -300 becoming 300.00, while
    // the angle keeps it. The infinite .W1+ gets no row, and neither does .IT_.
    EXPECT_EQ(bytesOf([&](FILE *f) { Print_Thick_Walled_Section(f, e); }),
              "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Vollquerschnitt         \n"
              " importiert aus dem Programm \316H\316_7Q-QELM\316r,  Typ: dickwandig (ohne Abbildung)\n"
              " 1 0 -1 -1 0\n Kennwerte\n"
              "     Querschnittsfl\204che         A   =       150.00 cm\316/2\316r\n"
              "     Hauptachsenwinkel          \272   =       -12.50 \370\n"
              "     Tr\204gheitsmoment            I\316\\\301\316r  =      5000.25 cm\316/4\316r\n"
              "     Tr\204gheitsmoment            I\316\\\323\316r  =       800.00 cm\316/4\316r\n"
              "     Widerstandsmoment          W\323- =       300.00 cm\316/3\316r\n"
              "#END_OF_TEXT\n");
    EXPECT_EQ(bytesOf([](FILE *f) { Print_Thick_Walled_Section(f, nullptr); }), "");
}

TEST_F(ImportPrint, MarkedSectionsInStoreOrder)
{
    ImportedSection *angle = importedEntry(1, "L-Winkel", angleExportText());
    ImportedSection *skipped = importedEntry(2, "Aus", "x\nVALUES\n.A__1\n");
    ImportedSection *solid = importedEntry(2, "Voll", "x\nVALUES\n.A__2\n");
    (void)skipped;
    // Starts from a known state, so that exactly the two entries marked next are printed and the
    // one between them is left out.
    Clear_Print_Marks();
    // The marks are set in the reverse of the store order. The expected output still begins with
    // the angle, which was imported first.
    Mark_For_Print(solid);
    Mark_For_Print(angle);
    const auto thick = bytesOf([&](FILE *f) { Print_Thick_Walled_Section(f, solid); });
    int written = 0;
    // The list must be the plain joining of the single outputs, with nothing added between them.
    // The shape flag acts on the thin-walled entry only; the thick-walled one prints its value
    // table in any case.
    EXPECT_EQ(bytesOf([&](FILE *f) { written = Print_Marked_Sections(f, QPRINT_SHAPE); }),
              bytesOf([&](FILE *f) { Print_Thin_Walled_Section_Shape(f, angle, QPRINT_SHAPE); }) + thick);
    // The result counts the printed sections; it is not a mere yes or no.
    EXPECT_EQ(written, 2);
    // Without the shape flag the angle is printed in the plain form, and the other flags are
    // handed on to it.
    EXPECT_EQ(bytesOf([&](FILE *f) { Print_Marked_Sections(f, QPRINT_MM); }),
              bytesOf([&](FILE *f) { Print_Thin_Walled_Section(f, angle, QPRINT_MM); }) + thick);
    EXPECT_EQ(bytesOf([&](FILE *f) { Print_Marked_Sections_Plain(f); }), kPlainGolden + thick);
    EXPECT_EQ(bytesOf([&](FILE *f) { Print_Imported_Section_Flags(f, angle, QPRINT_SHAPE); }),
              bytesOf([&](FILE *f) { Print_Thin_Walled_Section_Shape(f, angle, QPRINT_SHAPE); }));
    Clear_Print_Marks();
    // With no marks left nothing at all is written, although the store still holds three entries.
    EXPECT_EQ(bytesOf([&](FILE *f) { Print_Marked_Sections(f, 0); }), "");
}

}  // namespace
