// The overview graphics: the fit of the wall into its box, the element symbols, the system
// graphic and the graphic of all joints, in bytes and as the print-list viewer lays them out.
#include "print/tests/printfixture.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "kvtlib/ptrarr.h"
#include "mutools/mupvlplot.h"
#include "mutools/mumessage.h"
#include "orvoextr/stab/stprofil.h"
#include "print/print01private.h"
#include "platform/orvowin/message.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

// The extents of the polygons of the bytes, in order.
std::vector<QRectF> polygons(const std::string &bytes)
{
    std::vector<QRectF> out;
    for (const Polygon &p : polygonsOf(bytes))
        out.push_back(p.box);
    return out;
}

// What a symbol routine writes into a block at 0.002 cm per mm, 1:50 (y' up).
template <typename Draw>
std::string symbolBytes(Draw draw, double rotation = 0.0)
{
    meba95_data.graphicScale = 0.002;
    return bytesOf([&](FILE *fp) {
        Open_Pvl_Grafic(fp, -3000, -500, 3000, 3300, 0.002, rotation, nullptr);
        draw();
        std::fprintf(fp, " -1\n");
    });
}

class Overview : public PrintFixture {};

} // namespace

TEST_F(Overview, FitGraphicScaleTakesTheListScaleAndAddsTheMargins)
{
    MEBA95_DATA &d = meba95_data;
    double x0, y0, x1, y1;
    // The scale is paper cm per model mm; 1:n is 0.1 / n cm per mm (1 cm of paper is 10 mm).
    // usable 15.2 x 10.2 cm: min(15.2 / 5000, 10.2 / 2800) = 0.00304 cm/mm, 1:32.9 -> the next
    // listed 1:40, 0.0025 cm/mm
    double s = d.fitGraphicScale(17, 12, &x0, &y0, &x1, &y1, 3, 0, 3, 0, nullptr, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(s, 0.1 / 40);
    EXPECT_DOUBLE_EQ(x0, -2500 - 3 * 0.6 * 400);   // the left margin only: 1.8 cm are 720 mm
    EXPECT_DOUBLE_EQ(x1, 2500);
    EXPECT_DOUBLE_EQ(y0, 0 - 3 * 0.6 * 400);       // y' = 1400 - y: the wall spans 0..2800
    EXPECT_DOUBLE_EQ(y1, 2800);
    // 10 cm usable for 5000 mm: exactly 1:50, kept
    s = d.fitGraphicScale(11.8, 12, &x0, &y0, &x1, &y1, 3, 0, 3, 0, nullptr, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(s, 0.1 / 50);
    // exact fit: 15.2 / 5000, printed as 1:33 (0.1 / 0.00304 = 32.9)
    s = d.fitGraphicScale(17, 12, &x0, &y0, &x1, &y1, 3, 0, 3, 0, nullptr, nullptr, 0, 1);
    EXPECT_NEAR(s, 0.00304, 1e-12);
    EXPECT_NEAR(x0, -2500 - 1.8 / 0.00304, 1e-6);
    EXPECT_EQ(QString::asprintf("1:%2.0lf", print01::scaleRatio(s)), "1:33");
}

TEST_F(Overview, FitGraphicScaleWidensByTheLoadArrows)
{
    MEBA95_DATA &d = meba95_data;
    d.druckEinData.singleLoadPlotScale = 50;
    KOLP_SINGLELOAD f(2400, 0, 1);
    f.fx = 10;
    double x0, y0, x1, y1;
    // first fit 0.00304; the arrow 10 x 50 / 500 / 0.00304 mm passes xmax and widens it
    double s = d.fitGraphicScale(17, 12, &x0, &y0, &x1, &y1, 3, 0, 3, 0, nullptr, &f, 1, 0);
    const double e = 10.0 * 50 / 500 / 0.00304;
    EXPECT_NEAR(x1, 2500 + e, 1e-6);
    // 15.2 / (5000 + e) = 0.00285 cm/mm, 1:35.1 -> the next listed 1:40
    EXPECT_DOUBLE_EQ(s, 0.1 / 40);
    // exact: the second fit uses the widened extent
    s = d.fitGraphicScale(17, 12, &x0, &y0, &x1, &y1, 3, 0, 3, 0, nullptr, &f, 1, 1);
    EXPECT_NEAR(s, 15.2 / (5000 + e), 1e-12);
    // a negative value never widens
    f.fx = -10;
    d.fitGraphicScale(17, 12, &x0, &y0, &x1, &y1, 3, 0, 3, 0, nullptr, &f, 1, 0);
    EXPECT_DOUBLE_EQ(x1, 2500);
    EXPECT_DOUBLE_EQ(x0, -2500 - 720);
    // fy at the top edge (y' = 2800) widens y' by e above the point
    f.fx = 0;
    f.fy = 20;
    f.y = -1400;
    d.fitGraphicScale(17, 12, &x0, &y0, &x1, &y1, 3, 0, 3, 0, nullptr, &f, 1, 0);
    EXPECT_NEAR(y1, 2800 + 2 * e, 1e-6);
    EXPECT_DOUBLE_EQ(y0, -720);
    // a line load of 20 kN/m along the top edge: 1.2 (e + 0.6 cm for its value texts beyond
    // the arrows) above it
    KOLP_LINELOAD q(-2000, -1400, 2000, -1400, 2, 0, nullptr);
    q.qmStart = q.qmEnd = 20;
    q.qlStart = q.qlEnd = 0;
    d.fitGraphicScale(17, 12, &x0, &y0, &x1, &y1, 3, 0, 3, 0, &q, nullptr, 1, 0);
    EXPECT_NEAR(y1, 2800 + 1.2 * (2 * e + 0.6 / 0.00304), 1e-6);
    // the plot of all loads takes every load with the factor of that plot
    d.druckEinData.totalLoadPlotScale = 100;
    d.singleLoads.append(new KOLP_SINGLELOAD(2400, 0, 3));
    d.singleLoads.back()->fx = 10;
    d.fitGraphicScale(17, 12, &x0, &y0, &x1, &y1, 3, 0, 3, 0, nullptr, nullptr, 1, 0);
    EXPECT_NEAR(x1, 2500 + 2 * e, 1e-6);
}

TEST_F(Overview, BoxWithoutRoomGivesNoScaleAndTheMessage)
{
    std::vector<QString> lines;
    Set_Message_Console(0);
    Enable_Messages();
    kvt::setPrintMessageSink([&](const QString &text) { lines.push_back(text); });
    double x0, y0, x1, y1;
    // margins of 1.8 cm in a box 1.5 cm wide
    EXPECT_EQ(meba95_data.fitGraphicScale(1.5, 12, &x0, &y0, &x1, &y1, 3, 0, 3, 0, nullptr,
                                          nullptr, 0, 0),
              0.0);
    kvt::setPrintMessageSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("Benötigter Maßstab für Darstellung in der Druckliste zu klein!")));
}

// The sizes of a new project or an old file (0, below the field's minimum of 3 cm): the graphic
// of all joints is drawn at the standard size of 16 x 12 cm, as the system graphic, not as a
// stamp and not left out; a size that was set is drawn as set.
TEST_F(Overview, UnsetSizeDrawsAllJointsAtTheStandardSize)
{
    MEBA95_DATA &d = meba95_data;
    DRUCKEIN_DATA &o = d.druckEinData;
    o.printJointPlot = 1;
    d.joints.append(new KOLP_FUGE(0, -1400, 0, 1400, 1, nullptr));
    // The graphic from its scale line on (the heading's running number differs per call).
    auto graphic = [] {
        const std::string b = bytesOf([](FILE *fp) { meba95_data.printAllJointsGraphic(fp, 2); });
        return b.find("Ansicht") == std::string::npos ? b : b.substr(b.find("Ansicht"));
    };
    o.jointPlotWidth = o.jointPlotHeight = 0.0;
    const std::string unset = graphic();
    EXPECT_NE(unset.find("#SHOWGRAFIC"), std::string::npos) << unset;
    EXPECT_EQ(unset.find("zu klein"), std::string::npos);
    o.jointPlotWidth = 16.0;
    o.jointPlotHeight = 12.0;
    EXPECT_EQ(graphic(), unset);
    o.systemPlotWidth = 16.0;
    o.systemPlotHeight = 12.0;
    const std::string system = bytesOf([](FILE *fp) { meba95_data.printSystemGraphic(fp, 2); });
    const auto scale = [](const std::string &b) { return b.substr(b.find("Ma\341stab 1:"), 20); };
    EXPECT_EQ(scale(unset), scale(system));
    // 3 cm set on purpose: a graphic of 3 x 3 cm, at a smaller scale.
    o.jointPlotWidth = o.jointPlotHeight = 3.0;
    EXPECT_NE(scale(graphic()), scale(unset));
}

// The wall's hatch runs with the fibres of its cover layers as the paper shows them: pattern 1
// (lines across the paper) for cover layers in x, pattern 3 (lines up the paper) for cover layers
// in y, the other way round in a graphic turned by a quarter.
TEST_F(Overview, WallHatchFollowsTheCoverLayers)
{
    MEBA95_DATA &d = meba95_data;
    struct Case {
        int axis;
        double rotation;
        const char *pattern;
    } const cases[] = {{0, 0.0, " 20  1\n"}, {1, 0.0, " 20  3\n"}, {0, print01::kQuarterTurns3, " 20  3\n"},
                       {1, print01::kQuarterTurns3, " 20  1\n"}};
    for (const Case &c : cases) {
        d.wall.outerLayerAxis = c.axis;
        const std::string b = symbolBytes([&] { d.drawWall(); }, c.rotation);
        EXPECT_NE(b.find(std::string(c.pattern) + "51 216 168 110\n"), std::string::npos)
            << c.axis << " " << c.rotation << b;
    }
}

TEST_F(Overview, WallOpeningAndBarSymbols)
{
    MEBA95_DATA &d = meba95_data;
    d.wall.outerLayerAxis = 0;
    std::string b = symbolBytes([&] { d.drawWall(); });
    EXPECT_NE(b.find(" 20  1\n51 216 168 110\n 18 4"), std::string::npos) << b;
    // filled and as a closed polyline: 4 sides, paper x -5..5, y 0..5.6
    ASSERT_EQ(polygons(b).size(), 1u);
    EXPECT_EQ(polygons(b)[0], QRectF(QPointF(-5, 0), QPointF(5, 5.6)));
    EXPECT_EQ(codeLines(b, " 1  ").size(), 4u);
    const double refs[8] = {-2500, 0, 2500, 0, -2500, 2800, 2500, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(d.wallRefPoints[i], refs[i]) << i;
    // overall dimensions in row 2: two more dimensions 1.5 cm outside
    d.dimOverallRow = 2;
    const std::string dims = symbolBytes([&] { d.drawWall(); });
    EXPECT_GT(dims.size(), b.size());
    EXPECT_NE(dims.find(codeText("5000")), std::string::npos);
    EXPECT_NE(dims.find(codeText("2800")), std::string::npos);
    d.dimOverallRow = 0;

    // an opening on the wall's edge is cut out of the outline, not drawn, but dimensioned
    d.openings.append(new KOLP_LOCH(-2600, -500, 1100, 1000, 1));
    d.dimOpenings = 1;
    b = symbolBytes([&] { d.drawWall(); d.drawOpening(0); });
    EXPECT_EQ(d.openings[0]->onEdge, 1);
    EXPECT_EQ(polygons(b).size(), 1u) << b;
    EXPECT_EQ(Get_PtrArr_Count(d.dimChainX), 4);
    EXPECT_EQ(Get_PtrArr_Count(d.dimChainY), 4);
    d.openings[0]->x = -1000;   // inside: white, filled and outlined
    b = symbolBytes([&] { d.drawWall(); d.drawOpening(0); });
    EXPECT_EQ(d.openings[0]->onEdge, 0);
    EXPECT_NE(b.find(" 20  0\n51 255 255 255\n 18 4"), std::string::npos);
    ASSERT_EQ(polygons(b).size(), 2u);
    // the opening from y -500 to 500 lies at y' 900..1900
    EXPECT_EQ(polygons(b)[1], QRectF(QPointF(-2, 1.8), QPointF(0.2, 3.8)));
}

TEST_F(Overview, BarWidthsOfBeamsSupportsAndJoints)
{
    MEBA95_DATA &d = meba95_data;
    // a horizontal element at y = 0 (y' = 1400, paper 2.8): the bar's paper height is
    // width x 0.002
    auto barWidth = [&](auto draw) {
        const std::vector<QRectF> p = polygons(symbolBytes(draw));
        return p.empty() ? -1.0 : p[0].height() / 0.002;
    };
    KOLP_BEAM *beam = new KOLP_BEAM(-1000, 0, 1000, 0, 1, -99, nullptr);
    d.beams.append(beam);
    beam->materialType = 0;
    beam->h = 240;
    EXPECT_NEAR(barWidth([&] { d.drawBeam(0); }), 120, 1e-6);
    beam->materialType = 12;   // steel: 10 x the profile's width in cm, its height when turned
    beam->profile.values[STEEL_PROFILE_B] = 10.0f;
    beam->profile.values[STEEL_PROFILE_H] = 20.0f;
    beam->notRotated = 1;
    EXPECT_NEAR(barWidth([&] { d.drawBeam(0); }), 100, 1e-6);
    beam->notRotated = 0;
    EXPECT_NEAR(barWidth([&] { d.drawBeam(0); }), 200, 1e-6);

    d.lineSupports.append(new KOLP_LINESUPPORT(-1000, 0, 1000, 0, 2, nullptr));
    const std::string ls = symbolBytes([&] { d.drawLineSupport(0); });
    EXPECT_NEAR(polygons(ls)[0].height() / 0.002, 60, 1e-6);
    EXPECT_NE(ls.find("51 184 159 11\n"), std::string::npos);
    // solid with a black outline, the axis in the green pen
    EXPECT_NE(ls.find(" 20  64\n51 184 159 11\n"), std::string::npos) << ls;
    EXPECT_NE(ls.find("50 0 128 0\n 1  -2.000000 2.800000 2.000000 2.800000\n50 0 0 0\n"), std::string::npos) << ls;

    KOLP_FUGE *j = new KOLP_FUGE(-1000, 0, 1000, 0, 3, nullptr);
    d.joints.append(j);
    const struct {
        int type;
        double width;
    } cases[] = {{0, 100}, {1, 100}, {2, 100}, {3, 240}, {4, 150}, {5, 150}, {6, 200}, {9, 60}};
    j->boardWidth = 100;
    j->screws45.screwLength = 282.84;
    for (const auto &c : cases) {
        j->connectionType = c.type;
        EXPECT_NEAR(barWidth([&] { d.drawJoint(0); }), c.width, 1e-6) << c.type;
    }
    EXPECT_NE(symbolBytes([&] { d.drawJoint(0); }).find("51 160 160 250\n"), std::string::npos);

    d.pointSupports.append(new KOLP_POINTSUPPORT(500, 0, 4));
    d.dimPointSupports = 1;
    const std::string ps = symbolBytes([&] { d.drawPointSupport(0); });
    EXPECT_NE(ps.find(" 20  64\n51 115 79 10\n 18 32"), std::string::npos);
    EXPECT_NEAR(polygons(ps)[0].width(), 30 * 0.002, 1e-6);
    EXPECT_EQ(Get_PtrArr_Count(d.dimChainX), 1);
}

TEST_F(Overview, SystemGraphicOfTheBareWall)
{
    MEBA95_DATA &d = meba95_data;
    // the graphic with "Verma\341ung Gesamt" (0x20)
    d.druckEinData.systemPlotFlags = 0x21;
    const std::string b = bytesOf([](FILE *fp) { meba95_data.printSystemGraphic(fp, 2); });
    // 17 x 12 cm: 1:40 (0.0025 cm/mm, see above); 0.0025 x (2800 + 720 below + 240 above) and 2 cm
    // for the heading and the scale line
    EXPECT_NE(b.find("#RESERVESPACE\n 11.4\n"), std::string::npos);
    EXPECT_NE(b.find("Wandscheibe"), std::string::npos);
    EXPECT_NE(b.find(" \316bAnsicht Ma\341stab 1:40\316r"), std::string::npos);
    // the box in paper cm: x -3220..2500 mm, y' -720..3040 mm at 0.0025 cm/mm
    const std::string head = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-8.050000 6.250000 -1.800000 7.600000\n"
                             " 6 0.040000\n 6 0.010000\n50 0 0 0\n";
    const size_t block = b.find(head);
    ASSERT_NE(block, std::string::npos) << b;
    EXPECT_LT(b.find("Wandscheibe"), block);
    EXPECT_EQ(b.substr(b.size() - 5), "\n -1\n");
    // the wall and its overall dimensions, the axis symbol in green; no chains
    EXPECT_NE(b.find("50 0 100 20\n51 255 255 255\n"), std::string::npos);
    EXPECT_EQ(countOf(b, codeText("5000")), 1u);
    EXPECT_EQ(countOf(b, codeText("2800")), 1u);
    // the plot-view file: header with the title, the entities and the end
    const std::string plot = fileBytes(spf());
    EXPECT_NE(plot.find("Ansicht Blech M 1:40"), std::string::npos);
    EXPECT_NE(plot.find("*ENTITIES\n"), std::string::npos);
    ASSERT_GE(plot.size(), 6u);
    EXPECT_EQ(plot.substr(plot.size() - 6), "*EOI\n\n");

    // a joint across the wall shows in the system graphic too: its bar and its axis in the blue
    // pen (x = 0 from y' = 0 to 2800, drawn at 1:40: 7 cm), not dimensioned there
    d.joints.append(new KOLP_FUGE(0, -1400, 0, 1400, 1, nullptr));
    const std::string j = bytesOf([](FILE *fp) { meba95_data.printSystemGraphic(fp, 2); });
    EXPECT_NE(j.find("51 160 160 250\n"), std::string::npos);
    EXPECT_NE(j.find("50 0 0 255\n 1  0.000000 7.000000 0.000000 0.000000\n"), std::string::npos) << j;
    EXPECT_EQ(countOf(j, codeText("5000")), 1u);
    delete d.joints.takeLast();

    // "Verma\341ung Gesamt" unticked: the same wall in the same box, without its overall
    // dimensions
    d.druckEinData.systemPlotFlags = 0x01;
    const std::string bare = bytesOf([](FILE *fp) { meba95_data.printSystemGraphic(fp, 2); });
    EXPECT_NE(bare.find(head), std::string::npos) << bare;
    EXPECT_NE(bare.find("50 0 100 20\n51 255 255 255\n"), std::string::npos);
    EXPECT_EQ(countOf(bare, codeText("5000")), 0u) << bare;
    EXPECT_EQ(countOf(bare, codeText("2800")), 0u) << bare;
    EXPECT_LT(bare.size(), b.size());

    // turned by 90 degrees: the same caption and scale, the turned box
    d.druckEinData.systemPlotFlags = 0x41;
    const std::string t = bytesOf([](FILE *fp) { meba95_data.printSystemGraphic(fp, 2); });
    EXPECT_NE(t.find(" \316bAnsicht Ma\341stab 1:40\316r"), std::string::npos);
    EXPECT_EQ(t.find(head), std::string::npos);
    EXPECT_DOUBLE_EQ(Get_Grafic_Rotation(), 4.71238898038469);
}

TEST_F(Overview, DimensionSwitchesAddTheWallPinsOncePerKind)
{
    MEBA95_DATA &d = meba95_data;
    d.openings.append(new KOLP_LOCH(-1000, -500, 1000, 1000, 1));
    d.pointSupports.append(new KOLP_POINTSUPPORT(2000, 1400, 2));
    // openings and point supports: 4 + 2 pins + 1 point per chain; the equal pins give steps of
    // zero, which the chain skips
    d.druckEinData.systemPlotFlags = 0x01 | 0x02 | 0x08;
    const std::string b = bytesOf([](FILE *fp) { meba95_data.printSystemGraphic(fp, 2); });
    // x chain: -2500, -1000, 0, 2000, 2500 -> four dimensions; y chain: 0 (twice), 900, 1900,
    // 2800 -> three dimensions, and the two overall dimensions
    EXPECT_NE(b.find(codeText("1500")), std::string::npos);
    EXPECT_NE(b.find(codeText("1000")), std::string::npos);
    EXPECT_EQ(Get_PtrArr_Count(d.dimChainX), 0);
    EXPECT_EQ(Get_PtrArr_Count(d.dimChainY), 0);
    // "Vermaßung Öffnungen" without openings adds nothing
    qDeleteAll(d.openings);
    d.openings.clear();
    qDeleteAll(d.pointSupports);
    d.pointSupports.clear();
    auto graphic = [] {
        const std::string b = bytesOf([](FILE *fp) { meba95_data.printSystemGraphic(fp, 2); });
        return b.substr(b.find("#SHOWGRAFIC"));
    };
    const std::string bare = graphic();
    d.druckEinData.systemPlotFlags = 0x01;
    EXPECT_EQ(bare, graphic());
}

TEST_F(Overview, JointGraphicOnlyWithJointsAndItHoldsThePlotFile)
{
    MEBA95_DATA &d = meba95_data;
    d.druckEinData.printJointPlot = 1;
    d.druckEinData.jointPlotWidth = 17;
    d.druckEinData.jointPlotHeight = 12;
    EXPECT_EQ(bytesOf([](FILE *fp) { meba95_data.printAllJointsGraphic(fp, 2); }), "");

    KOLP_FUGE *j = new KOLP_FUGE(0, -1400, 0, 1400, 1, nullptr);
    j->connectionType = FUGE_SLOT;
    d.joints.append(j);
    d.druckEinData.jointPlotDimensions = 1;
    d.dimOpenings = d.dimBeams = 1;   // left from an earlier graphic: cleared
    d.druckEinData.systemPlotFlags = 0x01;
    bytesOf([](FILE *fp) { meba95_data.printSystemGraphic(fp, 2); });
    const std::string b = bytesOf([](FILE *fp) { meba95_data.printAllJointsGraphic(fp, 2); });
    EXPECT_NE(b.find("Alle Fugen"), std::string::npos);
    EXPECT_NE(b.find("51 160 160 250\n"), std::string::npos);
    EXPECT_EQ(d.dimOpenings, 0);
    EXPECT_EQ(d.dimJoints, 1);
    // the joint at x = 0 splits the x chain into 2500 + 2500
    EXPECT_NE(b.find(codeText("2500")), std::string::npos);
    // the plot-view file holds the joint graphic: its blue joint axis is an entity there
    const std::string plot = fileBytes(spf());
    EXPECT_NE(plot.find("*EOI"), std::string::npos);
    EXPECT_GT(countOf(plot, "-line"), 0u);
}

TEST_F(Overview, PlotFileThatCannotBeWrittenLeavesTheOldOne)
{
    MEBA95_DATA &d = meba95_data;
    // a component name so long that no temporary name fits beside "<name>02.SPF"
    const std::string base = dir.file(std::string(245, 'w'));
    setComponentFileNames(QString::fromStdString(base), 0);
    {
        std::ofstream old(base + "02.SPF", std::ios::binary);
        old << "old plot\n";
    }
    d.druckEinData.systemPlotFlags = 0x01;
    const std::string b = bytesOf([](FILE *fp) { meba95_data.printSystemGraphic(fp, 2); });
    EXPECT_EQ(fileBytes(base + "02.SPF"), "old plot\n");
    EXPECT_NE(b.find("-8.050000 6.250000 -1.800000 7.600000"), std::string::npos);
    EXPECT_EQ(b.substr(b.size() - 5), "\n -1\n");
    EXPECT_EQ(Plot_File, nullptr);
}

TEST_F(Overview, SystemGraphicReadsLikeTheScreen)
{
    // On screen model y points down: the support at y = +1400 stands on the lower edge, the
    // opening near y = -1400 near the upper edge, the support at x > 0 right of the origin.
    MEBA95_DATA &d = meba95_data;
    d.openings.append(new KOLP_LOCH(-1000, -1200, 800, 400, 1));
    d.pointSupports.append(new KOLP_POINTSUPPORT(2000, 1400, 2));
    for (int flags : {0x01, 0x41}) {
        d.druckEinData.systemPlotFlags = flags;
        const std::string b = bytesOf([](FILE *fp) { meba95_data.printSystemGraphic(fp, 2); });
        PvlDocument doc;
        doc.readText(b);
        const PvlLayout layout(doc);
        const std::vector<LaidOutGraphic> g = laidOutGraphics(layout);
        ASSERT_EQ(g.size(), 1u);
        QPointF wall, support, opening;
        QRectF wallBox, openingBox;
        ASSERT_TRUE(fillCentre(g[0], QColor(216, 168, 110), &wall, &wallBox, true));
        ASSERT_TRUE(fillCentre(g[0], QColor(115, 79, 10), &support));
        QPointF xText, yText;
        for (const PvlShape &s : g[0].shapes) {
            if (s.kind == PvlShape::Text && s.text == "x")
                xText = s.anchor;
            if (s.kind == PvlShape::Text && s.text == "y")
                yText = s.anchor;
        }
        if (flags == 0x01) {
            EXPECT_NEAR(support.y(), wallBox.bottom(), 0.05);   // page y grows downwards
            EXPECT_GT(support.x(), wall.x());
            EXPECT_GT(yText.y(), wall.y() + 0.3);   // "y" points down
            EXPECT_GT(xText.x(), wall.x() + 0.3);   // "x" points right
            // the opening (white, inside the wall) in the upper part: 200 mm below the top edge
            bool found = false;
            for (const PvlShape &s : g[0].shapes)
                if (s.kind == PvlShape::Fill && s.pattern == 0 && wallBox.contains(s.points.boundingRect())) {
                    openingBox = s.points.boundingRect();
                    found = true;
                }
            ASSERT_TRUE(found);
            EXPECT_NEAR(openingBox.top() - wallBox.top(), 200 * 0.0025, 0.02);   // at 1:40
            EXPECT_NEAR(openingBox.left() - wallBox.left(), 1500 * 0.0025, 0.02);
        } else {
            // a quarter turn to the left: model x up, model y to the right, not mirrored
            EXPECT_LT(support.y(), wall.y());
            EXPECT_NEAR(support.x(), wallBox.right(), 0.05);
            EXPECT_GT(yText.x(), wall.x() + 0.3);
            EXPECT_LT(xText.y(), wall.y() - 0.3);
        }
    }
}
