// The joint sketches: scale, sizes, fastener places and symbols of the plan and section sketch.
#include "print/tests/printfixture.h"

#include "Meba76qt/fastenertype.h"
#include "mutools/mupvlplot.h"
#include "platform/orvowin/message.h"
#include "mutools/mumessage.h"
#include "print/print01.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Centres (model mm at scale s, rounded to 0.1 mm) of the fastener circles (diameter d_k = 10)
// of a plan sketch.
std::set<std::pair<long, long>> circleCentres(const std::string &bytes, double s)
{
    std::set<std::pair<long, long>> out;
    for (const Polygon &p : polygonsOf(bytes))
        if (p.n == 32 && std::fabs(p.box.width() - 10 * s) < 1e-4)
            out.insert({std::lround(p.box.center().x() / s * 10), std::lround(p.box.center().y() / s * 10)});
    return out;
}

class Sketch : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        joint = std::make_unique<KOLP_FUGE>(0.0, -1400.0, 0.0, 1400.0, 1, nullptr);
        KOLP_FUGE &j = *joint;
        j.connectionType = FUGE_STOSSBRETT_OBEN;
        j.boardWidth = 100;
        j.boardThickness = 24;
        j.spacing = 100;
        j.rowCount = 1;
        j.edgeDistance = 30;
        j.fastener.fastenerType = VM_SCHRAUBE_1A;
        j.fastener.d = 5;
        j.fastener.dk = 10;
        j.fastener.length = 80;
        j.fastener.washerUsed = 0;
        DRUCKEIN_DATA &p = meba95_data.druckEinData;
        p.jointSketchPlanWidth = p.jointSketchSectionWidth = 8;
        p.jointSketchPlanHeight = p.jointSketchSectionHeight = 6;
    }
    std::string plan()
    {
        return bytesOf([this](FILE *fp) { printJointPlanSketch(fp, joint.get()); });
    }
    std::string section()
    {
        return bytesOf([this](FILE *fp) { printJointSectionSketch(fp, joint.get()); });
    }
    std::unique_ptr<KOLP_FUGE> joint;
};

} // namespace

TEST_F(Sketch, OneRowOfASpliceBoardLiesAtTheEdgeDistance)
{
    // The scale is paper cm per model mm, 1:n is 0.1 / n.
    // plan: xh = 1.1 max(150, 300) = 330, yh = 110: min(8 / 660, 4.8 / 220) = 0.01212 cm/mm
    // (1:8.25) -> the next listed 1:10;
    // P = max(150, 100) + 5 = 155: columns at -150, -50, 50, 150, each below and above
    const std::string p = plan();
    EXPECT_NE(p.find("\316_Draufsicht Ma\341stab 1:10"), std::string::npos);
    const std::set<std::pair<long, long>> expected = {
        {-1500, -300}, {-1550, 300}, {-500, -300}, {-550, 300},
        {500, -300},   {450, 300},   {1500, -300}, {1450, 300}};
    EXPECT_EQ(circleCentres(p, 0.1 / 10), expected);
    // section: xh = 110, yh = 110: min(8 / 220, 4.8 / 220) = 0.0218 (1:4.6) -> 1:5, 0.02 cm/mm;
    // the screws from the top
    // face (y = 50) at x = -30 and 30
    const std::string s = section();
    EXPECT_NE(s.find("\316_Schnitt Ma\341stab 1:5"), std::string::npos);
    std::vector<double> shanks;
    for (const Polygon &q : polygonsOf(s))
        if (q.n == 5) {
            shanks.push_back(q.box.center().x() / 0.02);
            EXPECT_NEAR(q.box.top(), (50 - 80) * 0.02, 1e-6);
            EXPECT_NEAR(q.box.bottom(), 50 * 0.02, 1e-6);
        }
    ASSERT_EQ(shanks.size(), 2u);
    EXPECT_NEAR(std::min(shanks[0], shanks[1]), -30, 1e-3);
    EXPECT_NEAR(std::max(shanks[0], shanks[1]), 30, 1e-3);
    // the middle layer (20 mm) of both panels drawn again
    int middle = 0;
    for (const Polygon &q : polygonsOf(s))
        middle += q.n == 4 && std::fabs(q.box.top() + 0.2) < 1e-6 && std::fabs(q.box.bottom() - 0.2) < 1e-6;
    EXPECT_EQ(middle, 2);
}

TEST_F(Sketch, StaggeredBoardsOnBothSidesAlternate)
{
    joint->connectionType = FUGE_STOSSBRETT_BEIDSEITIG;
    joint->twoSides.staggered = 1;
    const std::set<std::pair<long, long>> alternating = {
        {-1500, -300}, {-550, 300}, {500, -300}, {1450, 300}};
    EXPECT_EQ(circleCentres(plan(), 0.1 / 10), alternating);
    // section: from the top at x_l = -30, from the bottom at x_r = 30
    std::vector<QRectF> shanks;
    for (const Polygon &q : polygonsOf(section()))
        if (q.n == 5)
            shanks.push_back(q.box);
    ASSERT_EQ(shanks.size(), 2u);
    std::sort(shanks.begin(), shanks.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    EXPECT_NEAR(shanks[0].bottom(), 1.0, 1e-6);    // top face y = 50
    EXPECT_NEAR(shanks[1].top(), -1.0, 1e-6);      // bottom face y = -50
    joint->twoSides.staggered = 0;
    // not staggered: both faces on both sides, every column both rows
    EXPECT_EQ(circleCentres(plan(), 0.1 / 10).size(), 8u);
    // a board below the panel: "Untersicht", every column both rows as well
    joint->connectionType = FUGE_STOSSBRETT_UNTEN;
    const std::string p = plan();
    EXPECT_NE(p.find("\316_Untersicht Ma\341stab 1:10"), std::string::npos);
    EXPECT_EQ(circleCentres(p, 0.1 / 10).size(), 8u);
}

// The plan draws the fasteners where the check places them: one spacing apart and centred on the
// joint (2800 mm), measured from its middle. At 1400 mm the two columns stand at s = 700 and 2100
// mm, x = -700 and 700 (never one at the middle); the crossed screws' pairs likewise.
TEST_F(Sketch, FastenersStandWhereTheCheckPlacesThem)
{
    joint->spacing = 1400;
    auto scaleOf = [](const std::string &p) {
        int n = 0;
        const size_t at = p.find("Ma\341stab 1:");
        return at != std::string::npos && std::sscanf(p.c_str() + at, "Ma\341stab 1:%d", &n) == 1 ? n : 0;
    };
    std::string p = plan();
    int n = scaleOf(p);
    ASSERT_GT(n, 0);
    const std::set<std::pair<long, long>> boards = {{-7000, -300}, {-7050, 300}, {7000, -300}, {6950, 300}};
    EXPECT_EQ(circleCentres(p, 0.1 / n), boards);

    joint->connectionType = FUGE_VG_SCHRAUBEN_45;
    p = plan();
    n = scaleOf(p);
    ASSERT_GT(n, 0);
    std::set<long> columns;
    for (const auto &c : circleCentres(p, 0.1 / n))
        columns.insert(c.first);
    // each pair's two heads d = 5 mm apart about its place
    EXPECT_EQ(columns, (std::set<long>{-7025, -6975, 6975, 7025}));
}

TEST_F(Sketch, NailsGetNoWasher)
{
    joint->fastener.washerUsed = 1;
    joint->fastener.washerDiameter = 30;
    auto washers = [this] {
        int n = 0;
        for (const Polygon &q : polygonsOf(section()))
            n += q.n == 4 && std::fabs(q.box.width() - 30 * 0.02) < 1e-6;
        return n;
    };
    EXPECT_EQ(washers(), 2);
    joint->fastener.fastenerType = VM_NAGEL;
    EXPECT_EQ(washers(), 0);
}

TEST_F(Sketch, SlotSizesScaleTitleAndReserve)
{
    joint->connectionType = FUGE_SLOT;
    joint->spacing = 200;
    // xh = 396 (1.5 x 200 < 360), yh = 264: min(8 / 792, 4.8 / 528) = 0.00909 cm/mm (1:11) ->
    // the next listed 1:15, 1 / 150 cm/mm
    std::string p = plan();
    EXPECT_NE(p.find("\316_Draufsicht Ma\341stab 1:15"), std::string::npos);
    EXPECT_NE(p.find("#RESERVESPACE\n 5.72\n"), std::string::npos);   // 528 / 150 + 1.2 + 1
    // the box in paper cm: -396 / 150, 396 / 150 + 1.2, -264 / 150, 264 / 150 + 1.2
    EXPECT_NE(p.find("\n-2.640000 3.840000 -1.760000 2.960000\n"), std::string::npos) << p;
    joint->spacing = 300;   // 1.65 x 300 = 495: 8 / 990 = 0.00808 (1:12.4), again 1:15
    p = plan();
    EXPECT_NE(p.find("\n-3.300000 4.500000 "), std::string::npos) << p;
}

TEST_F(Sketch, SizeZeroSaysWhyAndUnknownTypeWritesNothing)
{
    std::vector<QString> lines;
    Set_Message_Console(0);
    Enable_Messages();
    kvt::setPrintMessageSink([&](const QString &text) { lines.push_back(text); });
    meba95_data.druckEinData.jointSketchPlanWidth = 0;
    meba95_data.druckEinData.jointSketchSectionHeight = 0;
    // no sketch; the list says why where it would stand
    const std::string p = plan(), s = section();
    EXPECT_EQ(p.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(p.find("Draufsicht:\316r Ben\224tigter Ma\341stab f\201r Darstellung in der Druckliste zu klein! "
                     "(Grafikgr\224\341e 0.00 x "),
              std::string::npos)
        << p;
    EXPECT_EQ(s.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(s.find("Schnitt:\316r Ben\224tigter Ma\341stab"), std::string::npos) << s;
    EXPECT_EQ(lines.size(), 2u);
    meba95_data.druckEinData.jointSketchPlanWidth = 8;
    joint->connectionType = 9;
    EXPECT_EQ(plan(), "");
    joint->connectionType = FUGE_XFIX_C45;
    joint->spacing = 0;   // no length to draw: nothing, no division by 0
    EXPECT_EQ(plan(), "");
    kvt::setPrintMessageSink(nullptr);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(Sketch, ScrewAndBoltSymbols)
{
    auto drawn = [](auto draw) {
        return polygonsOf(bytesOf([&](FILE *fp) {
            Open_Pvl_Grafic(fp, -100, -100, 100, 100, 1.0, 0.0, nullptr);
            draw();
        }));
    };
    // d_k / d = 2: head d_k / 3 = 4 long above the head point; washer 20 > 12 under it
    std::vector<Polygon> p = drawn([] { drawScrewSection(0, 0, 0, -60, 6, 12, 20); });
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0].box.top(), -60, 1e-9);                       // the tip
    EXPECT_NEAR(p[1].box.width(), 20, 1e-9);                      // washer 20 x 2
    EXPECT_NEAR(p[1].box.height(), 2, 1e-9);
    EXPECT_NEAR(p[2].box.width(), 12, 1e-9);                      // head 12 x 4 on the washer
    EXPECT_NEAR(p[2].box.height(), 4, 1e-9);
    EXPECT_NEAR(p[2].box.top(), 2, 1e-9);
    // a washer no wider than the head is left out; d_k / d < 2: head d_k long
    p = drawn([] { drawScrewSection(0, 0, 0, -60, 8, 12, 10); });
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[1].box.height(), 12, 1e-9);
    // bolt: nut size 2 d = 24, nut length 24 / 1.3, washers 30 x 3 at both ends
    p = drawn([] { drawBoltSection(0, 50, 0, -50, 12, 24, 30); });
    ASSERT_EQ(p.size(), 5u);
    EXPECT_NEAR(p[0].box.height(), 100, 1e-9);
    EXPECT_NEAR(p[2].box.height(), 24 / 1.3, 1e-6);
    EXPECT_NEAR(p[2].box.width(), 24, 1e-6);
    EXPECT_NEAR(p[4].box.bottom(), -50 - 3, 1e-9);
}

// The panels' style tells whether the wall's cover layers run along the joint (the cross hatch
// 32) or across it (the tone 42), whichever way the joint was drawn.
TEST_F(Sketch, PanelStyleFollowsTheCoverLayersAgainstTheJoint)
{
    struct Case {
        double x1, y1, x2, y2;
        int axis;  // the wall's cover layers: 0 in x, 1 in y
        int pattern;
    } const cases[] = {
        {0, -1400, 0, 1400, 1, 32}, {0, 1400, 0, -1400, 1, 32}, {0, -1400, 0, 1400, 0, 42},
        {0, 1400, 0, -1400, 0, 42}, {-900, 0, 900, 0, 0, 32},   {900, 0, -900, 0, 0, 32},
        {-900, 0, 900, 0, 1, 42},   {900, 0, -900, 0, 1, 42},   {0, 0, 1000, 300, 0, 32},
        {0, 0, 1000, 300, 1, 42},   {0, 0, -300, -1000, 1, 32},
    };
    for (const Case &c : cases) {
        joint->x1 = c.x1;
        joint->y1 = c.y1;
        joint->x2 = c.x2;
        joint->y2 = c.y2;
        meba95_data.wall.outerLayerAxis = c.axis;
        const std::string b = plan();
        const std::string other = c.pattern == 32 ? " 20  42\n" : " 20  32\n";
        EXPECT_NE(b.find(" 20  " + std::to_string(c.pattern) + "\n"), std::string::npos)
            << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2 << " axis " << c.axis;
        EXPECT_EQ(b.find(other), std::string::npos) << c.x1 << " " << c.y1 << " axis " << c.axis;
    }
}

// A wide spacing shrinks the plan: with 1400 mm between the fasteners on 16 cm it is drawn at
// 1:60 (xh = 1.1 x 3 x 1400 = 4620: 16 / 9240 = 0.00173 cm/mm, 1:57.75, the next listed scale
// 1:60), where the board's rows (20, 30, 30, 20 mm) are 0.3 to 0.5 mm of paper for numbers of 4 mm: that
// chain is not drawn but named in a line under the sketch (the end distances 20 mm to the board's
// edges among them), the board's width (one dimension, 100) and the spacings (1400) stay. With
// 100 mm at 1:5 (min(16 / 660, 4.8 / 220) = 0.0218 cm/mm, 1:4.6) every chain keeps its numbers (20 mm are the 4 mm of "20"). Either way the caption reserves its drawing's room:
// (2 yh + 1.2 / s) s + 1 cm and the caption's line, 0.6 cm.
TEST_F(Sketch, ChainsWithoutRoomForTheirNumbersAreLeftOutAndTheCaptionKeepsItsDrawing)
{
    auto number = [](const char *n) { return std::string("\256") + n + "\257"; };
    struct Case {
        double spacing, width;
        const char *caption, *reserve;
        bool rows;
    } const cases[] = {
        {100, 16, "\316_Draufsicht Ma\341stab 1:5", "#RESERVESPACE\n 7.2\n", true},         // 220 / 50 + 1.2 + 1.6
        {1400, 16, "\316_Draufsicht Ma\341stab 1:60", "#RESERVESPACE\n 3.16667\n", false},  // 220 / 600 + 1.2 + 1.6
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spacing);
        joint->spacing = c.spacing;
        meba95_data.druckEinData.jointSketchPlanWidth = c.width;
        const std::string p = plan();
        const size_t caption = p.find(c.caption);
        ASSERT_NE(caption, std::string::npos) << p;
        EXPECT_LT(p.find(c.reserve), caption) << p;
        EXPECT_EQ(p.find(number("30")) != std::string::npos, c.rows);
        EXPECT_EQ(p.find(number("20")) != std::string::npos, c.rows);
        // A chain left out is named under the sketch, its end distances with it.
        EXPECT_EQ(p.find("Ma\341e quer zur Fuge: 20 / 30 / 30 / 20 mm") != std::string::npos, !c.rows) << p;
        EXPECT_EQ(p.find("Ma\341e"), p.rfind("Ma\341e")) << "one line: the other chains keep their numbers";
        EXPECT_NE(p.find(number("100")), std::string::npos);
        EXPECT_NE(p.find(number(std::to_string(static_cast<int>(c.spacing)).c_str())), std::string::npos);
    }
    // the section's caption likewise (yh = 1.1 x 100, 1:5): 220 / 50 + 1.2 + 1.6 cm before it
    const std::string s = section();
    const size_t caption = s.find("\316_Schnitt Ma\341stab 1:5");
    ASSERT_NE(caption, std::string::npos) << s;
    EXPECT_LT(s.find("#RESERVESPACE\n 7.2\n"), caption) << s;
}

// Where the fasteners stand along the joint follows from the plan's numbers. The fixture's joint
// is 2800 mm long. With 1400 mm between the fasteners the standard piece (P = 1400 + 5 mm) holds
// the whole joint: drawn to its ends, its fasteners at 700 and 2100 mm (x = -700 and 700 from its
// middle), the chain along the joint 700 / 1400 / 700 and a chain of its length, 2800. A piece of
// a longer joint names the length and the places in a line under the plan: 28 places 100 mm
// apart, 50 mm from either end; 2 places 1000 mm apart, (2800 - 1000) / 2 = 900 mm from the ends.
TEST_F(Sketch, ThePlanDimensionsTheFastenerPlacesAlongTheJoint)
{
    auto number = [](const char *n) { return std::string("\256") + n + "\257"; };
    joint->spacing = 1400;
    meba95_data.druckEinData.jointSketchPlanWidth = 16;
    std::string p = plan();
    ASSERT_NE(p.find("Ma\341stab 1:60"), std::string::npos) << p;
    const std::set<std::pair<long, long>> places = {{-7000, -300}, {-7050, 300}, {7000, -300}, {6950, 300}};
    EXPECT_EQ(circleCentres(p, 0.1 / 60), places);
    EXPECT_EQ(countOf(p, number("700")), 2u) << p;
    EXPECT_EQ(countOf(p, number("1400")), 1u) << p;
    EXPECT_EQ(countOf(p, number("2800")), 1u) << p;
    EXPECT_EQ(p.find("Fugenl\204nge"), std::string::npos);

    struct Case {
        double spacing;
        const char *line;
    } const cases[] = {
        {100, "Fugenl\204nge 2800 mm: 28 Verbindungsmittelstellen im Abstand von 100 mm, Randabst\204nde 50 / 50 mm"},
        {1000, "Fugenl\204nge 2800 mm: 2 Verbindungsmittelstellen im Abstand von 1000 mm, Randabst\204nde 900 / 900 mm"},
    };
    for (const Case &c : cases) {
        joint->spacing = c.spacing;
        p = plan();
        EXPECT_NE(p.find(c.line), std::string::npos) << c.spacing << "\n" << p;
        EXPECT_EQ(p.find(number("2800")), std::string::npos) << c.spacing;
    }
}

// The lines under the plan name a dimension with the first decimal that the drawing raises, so
// that their parts add up: a board of 101 mm with the rows 30 mm either side of the joint is
// (101 - 60) / 2 = 20.5 mm from its edges (the drawing's "20" with a raised "5"), and a joint of
// 2801 mm with two places 1000 mm apart ends (2801 - 1000) / 2 = 900.5 mm beyond them.
TEST_F(Sketch, TheLinesUnderThePlanKeepTheFirstDecimal)
{
    meba95_data.druckEinData.jointSketchPlanWidth = 16;
    joint->boardWidth = 101;
    joint->spacing = 1400;
    std::string p = plan();
    EXPECT_NE(p.find("Ma\341e quer zur Fuge: 20.5 / 30 / 30 / 20.5 mm"), std::string::npos) << p;

    joint->boardWidth = 100;
    joint->y2 = 1401;
    joint->spacing = 1000;
    p = plan();
    EXPECT_NE(p.find("Fugenl\204nge 2801 mm: 2 Verbindungsmittelstellen im Abstand von 1000 mm, "
                     "Randabst\204nde 900.5 / 900.5 mm"),
              std::string::npos)
        << p;
}
