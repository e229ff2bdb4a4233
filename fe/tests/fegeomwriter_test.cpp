// The geometry and support writer on a fixture panel: the model build, the blocks in every mode
// and unit system against golden files and hand-calculated numbers, the net that meshex makes of
// the written geometry, the removal of an item's lines inside openings, and the load merge.
#include "fe/femodel.h"
#include "fe/feloaddist.h"
#include "fe/fesingular.h"
#include "fe/fenetreader.h"
#include "fe/lineclip.h"
#include "fe/kolpnet.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "fe/tests/feproject.h"
#include "testdata/support/tempdir.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <boost/geometry/algorithms/covered_by.hpp>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string GOLDEN_DIR = std::string(KOLPS_SOURCE_DIR) + "/testdata/fe/";
const QString MESHEX = QString(KOLPS_PROGRAM_DIR) + "/meshex";

std::vector<int> leadingNumbers(const std::vector<std::string> &lines)
{
    std::vector<int> out;
    for (const std::string &l : lines)
        out.push_back(std::atoi(l.c_str()));
    return out;
}

bool contains(const std::vector<int> &v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// The fixture panel: a rectangular wall 5000 x 2800 centred on the origin with a hole, an
// opening at the right edge, a circular opening, supports, a joint, a beam, loads and points.
class Panel : public ProjectTest {
protected:
    KOLP_LOCH *hole, *edgeOpening, *circle;
    KOLP_POINTSUPPORT *pointSupport;
    KOLP_LINESUPPORT *bottom, *inHole;
    KOLP_FUGE *joint;
    KOLP_BEAM *beam;
    DetailPunkt *beamPoint, *areaPoint;
    KOLP_SINGLELOAD *single;
    KOLP_LINELOAD *lineLoad;

    void SetUp() override
    {
        ProjectTest::SetUp();
        hole = new KOLP_LOCH(-1800, -600, 800, 600, 1);
        edgeOpening = new KOLP_LOCH(2200, -300, 600, 600, 2);
        circle = new KOLP_LOCH(800, 600, 400, 400, 3);
        circle->shape = 1;
        d.openings = {hole, edgeOpening, circle};
        pointSupport = new KOLP_POINTSUPPORT(-2000, 1000, 1);
        pointSupport->modeMz = 1;
        pointSupport->modeMx = 1;
        d.pointSupports = {pointSupport};
        bottom = new KOLP_LINESUPPORT(-2500, 1400, 2500, 1400, 1, nullptr);
        bottom->linkId = 0;  // bound to the bottom edge of the wall
        bottom->modeRotZ = 1;
        bottom->modeRotAlong = 1;
        inHole = new KOLP_LINESUPPORT(-1700, -300, -1100, -300, 2, nullptr);
        d.lineSupports = {bottom, inHole};
        joint = new KOLP_FUGE(0, -1400, 0, 1400, 1, nullptr);
        d.joints = {joint};
        beam = new KOLP_BEAM(-2200, -1000, 1500, -1000, 1, -99, nullptr);
        beamPoint = new DetailPunkt(nullptr, "B", 1, 1, -1700, -1000, 500);
        beamPoint->isFixPoint = 1;
        beam->detailPoints = {beamPoint};
        d.beams = {beam};
        single = new KOLP_SINGLELOAD(1500, 0, 1);
        d.singleLoads = {single};
        lineLoad = new KOLP_LINELOAD(-1400, -1000, -1400, 400, 1, 0, nullptr);
        d.lineLoads = {lineLoad};
        areaPoint = new DetailPunkt(nullptr, "P", 0, 1, -500, 500, 0);
        areaPoint->isFixPoint = 1;
        d.detailPoints = {areaPoint};
        KOLP_WAND_NW_VERF_SCHEIBE_POINT check;
        check.x = 1500;
        check.y = 1000;
        check.fixedPoint = 2;
        d.wall.scheibePoints = {check};
    }

    void TearDown() override
    {
        delete beamPoint;  // the beam's list does not own it
        ProjectTest::TearDown();
    }

    std::string write(int mode, QList<int> *singles = nullptr)
    {
        QList<int> s;
        return captured([&](FILE *f) {
            EXPECT_EQ(d.feModel.writeFeGeometry(f, singles ? *singles : s, mode), 0);
        });
    }
};

TEST_F(Panel, BuildNumbersPointsAndLinesAndStoresThemInTheRecords)
{
    QList<int> singles;
    const std::string first = write(FeModel::MODE_NET, &singles);
    const FeModel &m = d.feModel;
    // The outline (with the notch of the edge opening) gives the first points, in order.
    const QPolygonF outline = wallOutlinePolygon(d);
    ASSERT_EQ(outline.size(), 8);
    for (int k = 0; k < outline.size(); ++k)
        EXPECT_EQ(m.points[k], outline[k]) << k;
    // Two holes: the rectangle and the 16-gon of the circle.
    ASSERT_EQ(m.areas.size(), 2);
    EXPECT_EQ(m.areas[0].pointIds.size(), 4);
    EXPECT_EQ(m.areas[1].pointIds.size(), 16);
    EXPECT_EQ(m.areas[1].lineIds.size(), 16);
    // Points of items carry their model indices.
    ASSERT_EQ(singles.size(), 1);
    EXPECT_EQ(m.points[singles[0]], QPointF(1500, 0));
    EXPECT_EQ(m.points.value(beamPoint->linkId), QPointF(-1700, -1000));
    EXPECT_EQ(m.points.value(areaPoint->linkId), QPointF(-500, 500));
    EXPECT_EQ(m.points.value(d.wall.scheibePoints[0].nodeIndex), QPointF(1500, 1000));
    // The point support keeps its FE point number (index + 1), by which results find it.
    EXPECT_EQ(m.points.value(pointSupport->opt1 - 1), QPointF(-2000, 1000));
    EXPECT_EQ(d.pointSupportIndex(pointSupport->opt1), 0);
    // The same panel gives the same file.
    EXPECT_EQ(write(FeModel::MODE_NET), first);

    // The support inside the hole is suppressed: a gap in the LINES numbers.
    const std::vector<int> written = leadingNumbers(blockLines(first, "LINES"));
    ASSERT_NE(inHole->feGroup, nullptr);
    const QList<int> holeLines = inHole->feGroup->allIds();
    for (int id : holeLines)
        EXPECT_FALSE(contains(written, id + 1)) << id;
    EXPECT_LT(int(written.size()), written.back());
    // The beam and the joint are cut where they cross: the beam has two chain pieces at least.
    ASSERT_NE(beam->feGroup, nullptr);
    EXPECT_GE(beam->feGroup->allIds().size(), 2);
}

TEST_F(Panel, OverlappingHolesBecomeOne)
{
    auto *second = new KOLP_LOCH(-1400, -400, 600, 600, 4);
    d.openings.append(second);
    write(FeModel::MODE_NET);
    ASSERT_EQ(d.feModel.areas.size(), 2);  // the united hole and the circle
    EXPECT_EQ(d.feModel.areas[0].pointIds.size(), 8);
}

TEST_F(Panel, GoldenFilesOfEveryModeAndUnitSystem)
{
    const bool update = std::getenv("KOLPS_UPDATE_GOLDEN") != nullptr;
    for (int knm : {0, 1}) {
        for (int gamma : {0, 1}) {
            for (int mode : {0, 1, 3}) {
                d.unitsKNm = knm;
                d.emodByGamma = gamma;
                const std::string text = write(mode);
                const std::string name = "geometry_mode" + std::to_string(mode) +
                                         (knm ? "_knm" : "_nmm") + (gamma ? "_gamma" : "") +
                                         ".inp";
                if (update) {
                    std::ofstream(GOLDEN_DIR + name, std::ios::binary) << text;
                    continue;
                }
                EXPECT_EQ(text, readFile(GOLDEN_DIR + name)) << name;
                if (mode == 3) {
                    // The net run ends after AREAS.
                    EXPECT_EQ(text.find("SUPPORT"), std::string::npos);
                    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
                }
            }
        }
    }
}

// The net is refined around the point support, the four corners of the rectangular hole (not
// around the circle's 16-gon), the two corners of the opening at the edge inside the panel, the
// two ends of the bottom support (the support in the hole ends in the hole), the point load, the
// beam's two ends and its crossing of the joint: one CLUSTER record of a point each, with
// the size that the panel's thickness gives, t / (6 density) and at most t / 6, in the input's
// length unit. By hand with t = 140 mm: density 1 23.333 mm, 2 11.667 mm, 8 2.9167 mm. The
// in-plane field is singular there as the plate's is, so the wall's net is refined alike.
TEST_F(Panel, SingularPointsGetANetSizeFromTheThickness)
{
    ASSERT_DOUBLE_EQ(panelThickness(d), 140.0);
    const std::vector<QPointF> expected = {{-2000, 1000}, {-1800, -600}, {-1000, -600},  {-1000, 0},
                                           {-1800, 0},    {2200, -300},  {2200, 300},    {-2500, 1400},
                                           {2500, 1400},  {1500, 0},     {-2200, -1000}, {1500, -1000},
                                           {0, -1000}};
    const std::pair<double, double> sizes[] = {{1.0, 23.3333}, {2.0, 11.6667}, {8.0, 2.91667}};
    for (CALCULATION_MODES mode : {CALC_SCHEIBE, CALC_PLATTE}) {
        calc_mode = mode;
        for (int knm : {0, 1}) {
            for (const auto &size : sizes) {
                SCOPED_TRACE(std::to_string(int(mode)) + " " + std::to_string(knm) + " " + std::to_string(size.first));
                d.unitsKNm = knm;
                d.kolp.density = size.first;
                const std::string text = write(mode == CALC_SCHEIBE ? FeModel::MODE_SCHEIBE : FeModel::MODE_PLATTE);
                const std::vector<std::string> records = blockLines(text, "CLUSTER");
                ASSERT_GE(records.size(), expected.size()) << text;
                for (size_t k = 0; k < expected.size(); ++k) {
                    const std::vector<double> v = numbersOf(records[k]);
                    ASSERT_EQ(v.size(), 3u) << records[k];
                    EXPECT_EQ(v[0], 1.0);  // a point
                    EXPECT_EQ(d.feModel.points.value(int(v[1]) - 1), expected[k]) << records[k];
                    EXPECT_NEAR(v[2], size.second * (knm ? 0.001 : 1.0), size.second * 1e-5 * (knm ? 0.001 : 1.0));
                }
                // The lines' records follow the points' in the same block.
                for (size_t k = expected.size(); k < records.size(); ++k)
                    EXPECT_EQ(numbersOf(records[k]).at(0), 2.0) << records[k];
                // The block stands before the supports, which end it for the reader.
                EXPECT_LT(text.find("CLUSTER"), text.find("POINTSUPPORT"));
            }
        }
    }
}

// An L-shaped polygon opening: its five corners convex for the hole are re-entrant corners of
// the panel; the sixth, where the hole itself turns inwards, is not.
TEST_F(Panel, OnlyCornersWhereThePanelIsReentrantAreSingular)
{
    qDeleteAll(d.openings);
    auto *l = new KOLP_LOCH(-1000, -500, 0, 0, 1);
    l->shape = 3;
    l->points = QPolygonF({{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}});
    d.openings = {l};
    calc_mode = CALC_PLATTE;
    std::vector<QPointF> corners;
    for (const FeSingularPoint &p : singularPoints(d))
        if (p.kind == FeSingularPoint::OpeningCorner)
            corners.push_back({p.x, p.y});
    ASSERT_EQ(corners.size(), 5u);
    for (const QPointF &c : corners)
        EXPECT_NE(c, QPointF(-800, -300));
    EXPECT_EQ(singularPointText(d, singularPoints(d)[0]), "Punktlager \"Lagerpunkt 1\" bei x = -2000 mm, y = 1000 mm");
}

// Where a concentrated force enters or the boundary turns inward, beyond the openings' corners
// and the supports: the opening at the right edge (a door-like notch) has its two corners inside
// the panel named as its corners; the point load; the beam's two ends and its crossing of the
// joint at x = 0. An L-shaped outline has its one inward corner; a beam continued by another
// ends only at the chain's ends; a point load or a beam end in an opening is none.
TEST_F(Panel, ConcentratedForcesAndInwardCornersAreSingular)
{
    auto placesOf = [&](FeSingularPoint::Kind kind) {
        std::vector<std::pair<int, QPointF>> out;
        for (const FeSingularPoint &p : singularPoints(d))
            if (p.kind == kind)
                out.push_back({kind == FeSingularPoint::BeamCrossing ? p.joint : p.index, QPointF(p.x, p.y)});
        std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
            return a.first != b.first ? a.first < b.first
                   : a.second.x() != b.second.x() ? a.second.x() < b.second.x() : a.second.y() < b.second.y();
        });
        return out;
    };
    using Places = std::vector<std::pair<int, QPointF>>;
    Places corners = placesOf(FeSingularPoint::OpeningCorner);
    EXPECT_EQ(std::count_if(corners.begin(), corners.end(), [](const auto &c) { return c.first == 1; }), 2);
    EXPECT_NE(std::find(corners.begin(), corners.end(), std::make_pair(1, QPointF(2200, -300))), corners.end());
    EXPECT_NE(std::find(corners.begin(), corners.end(), std::make_pair(1, QPointF(2200, 300))), corners.end());
    EXPECT_EQ(placesOf(FeSingularPoint::PointLoad), (Places{{0, {1500, 0}}}));
    EXPECT_EQ(placesOf(FeSingularPoint::BeamEnd), (Places{{0, {-2200, -1000}}, {0, {1500, -1000}}}));
    EXPECT_EQ(placesOf(FeSingularPoint::BeamCrossing), (Places{{0, {0, -1000}}}));
    EXPECT_TRUE(placesOf(FeSingularPoint::OutlineCorner).empty());
    std::snprintf(single->name, sizeof single->name, "F 1");
    std::snprintf(beam->name, sizeof beam->name, "S 1");
    std::snprintf(joint->name, sizeof joint->name, "Fuge 1");
    for (const FeSingularPoint &p : singularPoints(d)) {
        const std::string text = singularPointText(d, p);
        if (p.kind == FeSingularPoint::PointLoad) {
            EXPECT_EQ(text, "Einzellast \"F 1\" bei x = 1500 mm, y = 0 mm");
        } else if (p.kind == FeSingularPoint::BeamCrossing) {
            EXPECT_EQ(text, "Kreuzung von Stab \"S 1\" mit Fuge \"Fuge 1\" bei x = 0 mm, y = -1000 mm");
        } else if (p.kind == FeSingularPoint::BeamEnd && p.x < 0.0) {
            EXPECT_EQ(text, "Ende von Stab \"S 1\" bei x = -2200 mm, y = -1000 mm");
        }
    }
    // The beam continued by a second one up to the edge, the load moved into the hole.
    d.beams.append(new KOLP_BEAM(1500, -1000, 2500, -1000, 2, -99, nullptr));
    single->x = -1400;
    single->y = -300;
    EXPECT_EQ(placesOf(FeSingularPoint::BeamEnd), (Places{{0, {-2200, -1000}}, {1, {2500, -1000}}}));
    EXPECT_TRUE(placesOf(FeSingularPoint::PointLoad).empty());
    // An L-shaped wall: 4000 x 3000 mm less its upper right quarter.
    qDeleteAll(d.openings);
    d.openings.clear();
    d.wall.shape = 1;
    d.wall.outline = {{-2000, -1500}, {2000, -1500}, {2000, 0}, {0, 0}, {0, 1500}, {-2000, 1500}};
    const Places inward = placesOf(FeSingularPoint::OutlineCorner);
    EXPECT_EQ(inward, (Places{{-1, {0, 0}}}));
    for (const FeSingularPoint &p : singularPoints(d)) {
        if (p.kind == FeSingularPoint::OutlineCorner) {
            EXPECT_EQ(singularPointText(d, p), "Ecke des Umrisses bei x = 0 mm, y = 0 mm");
        }
    }
}

// The ends of line supports: a support that stops inside the panel or at a free edge ends
// there; one that another support continues, one drawn beyond the panel (it ends where it
// leaves the panel) and one inside an opening.
TEST_F(Panel, LineSupportsEndWhereNoOtherSupportContinuesThem)
{
    qDeleteAll(d.lineSupports);
    auto *left = new KOLP_LINESUPPORT(-2500, 1400, 0, 1400, 1, nullptr);
    auto *right = new KOLP_LINESUPPORT(0, 1400, 3000, 1400, 2, nullptr);  // beyond the edge at 2500
    auto *inside = new KOLP_LINESUPPORT(500, 0, 500, 800, 3, nullptr);
    auto *inHole = new KOLP_LINESUPPORT(-1700, -300, -1100, -300, 4, nullptr);
    std::snprintf(inside->name, sizeof inside->name, "L 3");
    d.lineSupports = {left, right, inside, inHole};
    std::vector<std::pair<int, QPointF>> ends;
    for (const FeSingularPoint &p : singularPoints(d))
        if (p.kind == FeSingularPoint::SupportEnd)
            ends.push_back({p.index, QPointF(p.x, p.y)});
    const std::vector<std::pair<int, QPointF>> expected = {
        {0, {-2500, 1400}}, {1, {2500, 1400}}, {2, {500, 0}}, {2, {500, 800}}};
    EXPECT_EQ(ends, expected);
    for (const FeSingularPoint &p : singularPoints(d)) {
        if (p.kind == FeSingularPoint::SupportEnd && p.index == 2 && p.y == 0.0) {
            EXPECT_EQ(singularPointText(d, p), "Ende von Linienlager \"L 3\" bei x = 500 mm, y = 0 mm");
        }
    }
}

// Which singular points the checks rate by their region, by calculation mode: a point support
// or a line support's end where it holds the pass's translations (z in the plate pass, x or y
// in the in-plane pass), a point load where it has a force of the pass (fx or fy in the plane, fz
// out of it), the openings' corners, the beam's ends and its crossing of the joint in every mode.
TEST_F(Panel, SingularPointsRatedByTheModesTheyHold)
{
    struct Case {
        CALCULATION_MODES mode;
        int x, y, z;
        bool support;
    };
    const Case cases[] = {{CALC_PLATTE, 1, 0, 1, true},   {CALC_PLATTE, 1, 1, 0, false},
                          {CALC_PLATTE, 0, 0, 2, true},   {CALC_SCHEIBE, 1, 0, 0, true},
                          {CALC_SCHEIBE, 0, 0, 1, false}, {CALC_FALTWERK, 0, 1, 0, true},
                          {CALC_FALTWERK, 0, 0, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.mode)) + " " + std::to_string(c.x) + std::to_string(c.y) +
                     std::to_string(c.z));
        calc_mode = c.mode;
        pointSupport->modeX = c.x;
        pointSupport->modeY = c.y;
        pointSupport->modeZ = c.z;
        bottom->modeAlong = c.x;
        bottom->modeAcross = c.y;
        bottom->modeZ = c.z;
        // The load has a force of the pass where the support holds one.
        single->fx = c.x;
        single->fy = c.y;
        single->fz = c.z;
        const std::vector<FeSingularPoint> points = singularPoints(d);
        // The support, the hole's four corners, the edge opening's two, the support's two ends,
        // the load, the beam's two ends and its crossing.
        ASSERT_EQ(points.size(), 13u);
        EXPECT_EQ(points[0].kind, FeSingularPoint::PointSupport);
        for (const FeSingularPoint &p : points) {
            const bool held = p.kind == FeSingularPoint::PointSupport || p.kind == FeSingularPoint::SupportEnd ||
                              p.kind == FeSingularPoint::PointLoad;
            EXPECT_EQ(singularInCalculationMode(d, p), held ? c.support : true) << p.kind;
        }
    }
}

TEST_F(Panel, StiffnessesFollowTheUnitsAndGamma)
{
    // N and mm with gamma: fixed line-support translation 1e6 / 1.3, rotation 1e12 / 1.3; fixed
    // point-support translation 1e9 / 1.3, rotation 1e9 * 1e6 / 1.3.
    d.emodByGamma = 1;
    std::string text = write(FeModel::MODE_SCHEIBE);
    const int supportPoint = pointSupport->opt1;
    EXPECT_EQ(d.feModel.points.value(supportPoint - 1), QPointF(-2000, 1000));
    EXPECT_EQ(blockLines(text, "POINTSUPPORT"),
              std::vector<std::string>{" " + std::to_string(supportPoint) +
                                       " 7.692308e+08 0.000000e+00 0.0 0.0 0.0 7.692308e+14"});
    const std::vector<std::string> lineSupport = blockLines(text, "LINESUPPORT");
    ASSERT_FALSE(lineSupport.empty());
    EXPECT_NE(lineSupport[0].find(" 0 7.692308e+05 7.692308e+05 0.0 0.0 0.0 7.692308e+11"),
              std::string::npos)
        << lineSupport[0];
    text = write(FeModel::MODE_PLATTE);
    EXPECT_EQ(blockLines(text, "POINTSUPPORT"),
              std::vector<std::string>{" " + std::to_string(supportPoint) +
                                       " 0.0 0.0 7.692308e+08 7.692308e+14 0.000000e+00 0.0"});
    EXPECT_NE(blockLines(text, "LINESUPPORT")[0].find(
                  " 0  0.0 0.0 7.692308e+05 7.692308e+11 0.000000e+00 0.0"),
              std::string::npos);

    // kN and m: every fixed value is 1e9 / 1.3.
    d.unitsKNm = 1;
    text = write(FeModel::MODE_SCHEIBE);
    EXPECT_NE(blockLines(text, "POINTSUPPORT")[0].find(" 7.692308e+08 0.000000e+00 0.0 0.0 0.0 "
                                                        "7.692308e+08"),
              std::string::npos);
    EXPECT_NE(blockLines(text, "LINESUPPORT")[0].find(" 0 7.692308e+08 7.692308e+08 0.0 0.0 0.0 "
                                                       "7.692308e+08"),
              std::string::npos);
}

// A support turned in the drawing holds its directions turned: it is written as a slanted support
// with its turn reduced to [0, 360); a whole number of turns stays a plain point support.
TEST_F(Panel, TurnedPointSupportHoldsItsTurnedDirections)
{
    d.emodByGamma = 1;
    struct Case {
        double alpha;
        const char *turn;  // "" for a plain point support
    };
    for (const Case &c : {Case{0.0, ""}, Case{360.0, ""}, Case{-720.0, ""}, Case{90.0, "9.000000e+01"},
                          Case{450.0, "9.000000e+01"}, Case{-90.0, "2.700000e+02"},
                          Case{30.0, "3.000000e+01"}}) {
        SCOPED_TRACE(c.alpha);
        pointSupport->alpha = c.alpha;
        std::string text = write(FeModel::MODE_SCHEIBE);
        const std::string p = " " + std::to_string(pointSupport->opt1);
        const std::string scheibe = " 7.692308e+08 0.000000e+00 0.0 0.0 0.0 7.692308e+14";
        const std::string plate = " 0.0 0.0 7.692308e+08 7.692308e+14 0.000000e+00 0.0";
        if (*c.turn == '\0') {
            EXPECT_EQ(text.find("SLANTSUPPORT"), std::string::npos);
            EXPECT_EQ(blockLines(text, "POINTSUPPORT"), std::vector<std::string>{p + scheibe});
            continue;
        }
        EXPECT_EQ(text.find("POINTSUPPORT"), std::string::npos);
        std::string head;
        EXPECT_EQ(blockLines(text, "SLANTSUPPORT", &head),
                  std::vector<std::string>{p + " " + c.turn + scheibe});
        EXPECT_EQ(head, "SLANTSUPPORT 1");
        text = write(FeModel::MODE_PLATTE);
        EXPECT_EQ(blockLines(text, "SLANTSUPPORT"),
                  std::vector<std::string>{p + " " + c.turn + plate});
        // The net run writes no support at all.
        EXPECT_EQ(write(FeModel::MODE_NET).find("SUPPORT"), std::string::npos);
    }
}

TEST_F(Panel, JointSpringsAndSplitLines)
{
    std::string head;
    std::string text = write(FeModel::MODE_SCHEIBE);
    const std::vector<std::string> split = blockLines(text, "SPLITLINES", &head);
    const std::vector<std::string> springs = blockLines(text, "SPRINGLINES");
    ASSERT_FALSE(springs.empty());
    EXPECT_EQ(head, "SPLITLINES " + std::to_string(springs.size()));
    ASSERT_EQ(split.size(), springs.size());
    const std::regex inPlane(
        " (\\d+) 1\\.300000e\\+06 1\\.300000e\\+06 0 0 0 1\\.300000e\\+09");
    std::smatch m;
    for (size_t i = 0; i < springs.size(); ++i) {
        ASSERT_TRUE(std::regex_match(springs[i], m, inPlane)) << springs[i];
        EXPECT_EQ(split[i], " " + m[1].str() + " 0 ");
    }
    text = write(FeModel::MODE_PLATTE);
    for (const std::string &s : blockLines(text, "SPRINGLINES"))
        EXPECT_TRUE(std::regex_match(
            s, std::regex(" \\d+ 0 0 1\\.300000e\\+06 0\\.000000e\\+00 1\\.300000e\\+09 0")))
            << s;

    // The joint lines run in chain order from its start (0, -1400) to its end (0, 1400).
    const FeModel &model = d.feModel;
    const int at0 = model.points.indexOf(QPointF(0, -1400));
    ASSERT_GE(at0, 0);
    int at = at0;
    for (size_t i = 0; i < springs.size(); ++i) {
        const int id = std::atoi(springs[i].c_str()) - 1;
        const IdGroup *l = model.lines[id];
        ASSERT_TRUE(l->start == at || l->end == at) << i;
        at = l->start == at ? l->end : l->start;
    }
    EXPECT_EQ(model.points[at], QPointF(0, 1400));

    // Without joints there is neither block.
    qDeleteAll(d.joints);
    d.joints.clear();
    text = write(FeModel::MODE_SCHEIBE);
    EXPECT_EQ(text.find("SPLITLINES"), std::string::npos);
    EXPECT_EQ(text.find("SPRINGLINES"), std::string::npos);
}

// The joint's springs reach SPRINGLINES in kN/m2 and kNm/m in kN and m (x 1) and as N/mm2 and
// Nmm/mm in N and mm (translations x 0.001, rotations x 1000), whatever their source: the user's
// value as typed in the dialog, or an automatic value (N/mm2, Nmm/mm) converted once.
TEST_F(Panel, JointSpringsReachTheAnalysisInOneUnit)
{
    // Three C24 layers of 40 mm: H = 120.
    d.wall.userLayup = 1;
    d.wall.layup = makeLayup({{40, 1}, {40, 0}, {40, 1}});
    cltSectionValues(&d.wall.layup);
    ASSERT_DOUBLE_EQ(d.wall.layup.d_gesamt, 120.0);
    KOLP_FUGE &j = *joint;
    const struct {
        const char *what;
        void (*setUp)(KOLP_FUGE &);
        int mode;
        double knm[3];  // kN/m2, kNm/m
        double nmm[3];  // N/mm2, Nmm/mm
    } cases[] = {
        {"user values",
         [](KOLP_FUGE &f) {
             f.modeCpl = f.modeCpm = f.modeCmn = FUGE_FEDER_FREI;
             f.userCpl = 10000.0;  // 10 000 kN/m2 = 10 N/mm2
             f.userCpm = 2500.0;
             f.userCmn = 250.0;  // 250 kNm/m = 2.5e5 Nmm/mm
         },
         FeModel::MODE_SCHEIBE, {1.0e4, 2.5e3, 250.0}, {10.0, 2.5, 2.5e5}},
        {"X-fix at s = 400: 2e4 / 400 = 50 N/mm2",
         [](KOLP_FUGE &f) {
             f.connectionType = FUGE_XFIX_C90;
             f.spacing = 400;
             f.modeCpl = f.modeCpm = f.modeCmn = FUGE_FEDER_AUTO;
         },
         FeModel::MODE_SCHEIBE, {5.0e4, 5.0e4, 0.0}, {50.0, 50.0, 0.0}},
        // Two 24 mm C24 boards (E = 11000 N/mm2) at s = 100, c = 120 - 48 = 72:
        // (24^3 / 6 + 24 72^2 / 2) 11000 2 / 100 = 64512 x 220 = 1.419264e7 Nmm/mm = 14192.64 kNm/m.
        {"two-sided boards, rotation about m",
         [](KOLP_FUGE &f) {
             f.connectionType = FUGE_STOSSBRETT_BEIDSEITIG;
             f.boardMaterial = MAT_NADELHOLZ;
             f.boardGrade = 5;
             f.boardThickness = 24;
             f.spacing = 100;
             f.modeCpn = FUGE_FEDER_GELENKIG;
             f.modeCml = FUGE_FEDER_FREI;
             f.userCml = 40.0;
             f.modeCmm = FUGE_FEDER_AUTO;
         },
         FeModel::MODE_PLATTE, {0.0, 40.0, 14192.64}, {0.0, 4.0e4, 1.419264e7}},
        // One 24 mm C24 board: EI = 11000 x 24^3 / 12 = 1.2672e7 Nmm; about l EI 0.5 / (2 x 30)
        // = 105600 Nmm/mm = 105.6 kNm/m, about m EI 0.5 / 100 x 0.5 = 31680 Nmm/mm = 31.68 kNm/m.
        {"one-sided board, rotations",
         [](KOLP_FUGE &f) {
             f.connectionType = FUGE_STOSSBRETT_OBEN;
             f.edgeDistance = 30;
             f.modeCml = f.modeCmm = FUGE_FEDER_AUTO;
         },
         FeModel::MODE_PLATTE, {0.0, 105.6, 31.68}, {0.0, 1.056e5, 3.168e4}},
    };
    for (const auto &c : cases) {
        c.setUp(j);
        for (int knm = 0; knm < 2; ++knm) {
            d.unitsKNm = knm;
            const double *want = knm ? c.knm : c.nmm;
            const std::vector<std::string> lines = blockLines(write(c.mode), "SPRINGLINES");
            ASSERT_FALSE(lines.empty()) << c.what;
            for (const std::string &line : lines) {
                const std::vector<double> v = numbersOf(line);
                ASSERT_EQ(v.size(), 7u) << line;
                // In-plane: c_p,l, c_p,m, c_m,n at 1, 2, 6; plate: c_p,n, c_m,l, c_m,m at 3, 4, 5.
                const int at[3] = {c.mode == FeModel::MODE_PLATTE ? 3 : 1,
                                   c.mode == FeModel::MODE_PLATTE ? 4 : 2,
                                   c.mode == FeModel::MODE_PLATTE ? 5 : 6};
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(v[at[k]], want[k], 1e-6 * std::max(1.0, want[k]))
                        << c.what << (knm ? " kN-m " : " N-mm ") << line;
            }
        }
    }
}

TEST_F(Panel, BeamSectionValues)
{
    d.unitsKNm = 1;
    KOLP_BEAM copy = *beam;
    copy.calcSectionValues();
    ASSERT_GT(copy.E, 0.0);
    // A timber section: A = b h, I in plane b h^3 / 12, out of plane h b^3 / 12.
    EXPECT_DOUBLE_EQ(copy.A, beam->b * beam->h);
    char expected[400];
    std::string text = write(FeModel::MODE_SCHEIBE);
    std::vector<std::string> records = blockLines(text, "BEAMS");
    ASSERT_GE(records.size(), 2u);
    const double inPlane = beam->b * beam->h * beam->h * beam->h / 12.0;
    std::snprintf(expected, sizeof expected, " %le %le 0 0 %le %le 0 0 %le %le 0 0 0",
                  copy.E * 1000 / 1.0, copy.E * 1000, beam->b * beam->h * 1e-6,
                  beam->b * beam->h * 1e-6, inPlane * 1e-12, inPlane * 1e-12);
    for (const std::string &r : records)
        EXPECT_NE(r.find(expected), std::string::npos) << r << "\n" << expected;
    d.emodByGamma = 1;
    text = write(FeModel::MODE_PLATTE);
    const double outOfPlane = beam->h * beam->b * beam->b * beam->b / 12.0;
    std::snprintf(expected, sizeof expected, " %le %le %le %le 0 0 %le %le 0 0  %le %le 0",
                  copy.E * 1000 / 1.3, copy.E * 1000 / 1.3, copy.G * 1000 / 1.3,
                  copy.G * 1000 / 1.3, outOfPlane * 1e-12, outOfPlane * 1e-12, copy.It * 1e-12,
                  copy.It * 1e-12);
    for (const std::string &r : blockLines(text, "BEAMS"))
        EXPECT_NE(r.find(expected), std::string::npos) << r << "\n" << expected;
}

// The inner lines of the area (the list after the outline and the holes of the AREAS block).
std::vector<int> innerLinesOf(const std::string &text)
{
    std::istringstream in(text.substr(text.find("\nAREAS ") + 1));
    std::string line;
    std::getline(in, line);  // AREAS 1
    std::getline(in, line);
    const std::vector<double> head = numbersOf(line);
    if (head.size() != 6)
        return {};
    std::getline(in, line);  // the outline
    for (int h = 0; h < int(head[2]); ++h)
        std::getline(in, line);
    std::vector<int> inner;
    if (head[4] > 0 && std::getline(in, line))
        for (double id : numbersOf(line))
            inner.push_back(int(id));
    return inner;
}

TEST_F(Panel, ItemsWithAnEdgeLinkOffTheEdgeBecomeInnerLines)
{
    // A line support, a beam and a line load inside the wall whose edge link is not -99 (an old
    // file, a top edge beam of an opening, an opening moved away from its lower edge beam): each
    // is an inner line, so that the net has nodes on it, as on its twins without a link.
    auto *support = new KOLP_LINESUPPORT(-1000, 300, 0, 300, 3, nullptr);
    support->linkId = 2;
    auto *edgeBeam = new KOLP_BEAM(500, -300, 1000, -300, 2, 0, nullptr);
    auto *load = new KOLP_LINELOAD(-1000, 1000, 0, 1000, 2, 0, nullptr);
    load->linkId = 1;
    d.lineSupports.append(support);
    d.beams.append(edgeBeam);
    d.lineLoads.append(load);
    const std::string text = write(FeModel::MODE_NET);
    const std::vector<int> inner = innerLinesOf(text);
    ASSERT_FALSE(inner.empty()) << text;
    for (const IdGroup *group : {support->feGroup, edgeBeam->feGroup, load->feLine}) {
        ASSERT_NE(group, nullptr);
        for (int id : d.feModel.itemLines(group, 0, QLineF()))
            EXPECT_TRUE(contains(inner, id + 1)) << id + 1 << "\n" << text;
    }
    // The support on the bottom edge stays an outline line only: no line is listed twice.
    ASSERT_NE(bottom->feGroup, nullptr);
    for (int id : d.feModel.itemLines(bottom->feGroup, 0, QLineF()))
        EXPECT_FALSE(contains(inner, id + 1)) << id + 1;
}

TEST_F(Panel, SteelBeamTakesItsTorsionFromTheProfileAndTheGrade)
{
    // IPE 200 of S235 in the plate analysis, N-mm: E 210000 N/mm2, G 81000 N/mm2 (EN 1993-1-1),
    // I_z (out of the plane, upright) 142.4 cm4, I_t 6.98 cm4 (EN 10365), not G 690 N/mm2 and
    // I_t 4.58e7 mm4 of the 100 x 200 C24 rectangle the beam was made with.
    d.unitsKNm = 0;
    d.emodByGamma = 0;
    beam->materialType = 12;
    beam->setProfile(QStringLiteral("IPE200"));
    beam->notRotated = 1;
    beam->calcSectionValues();
    const std::vector<std::string> records = blockLines(write(FeModel::MODE_PLATTE), "BEAMS");
    ASSERT_FALSE(records.empty());
    for (const std::string &r : records) {
        const std::vector<double> v = numbersOf(r);
        ASSERT_EQ(v.size(), 14u) << r;
        EXPECT_NEAR(v[1], 210000.0, 1.0) << r;
        EXPECT_NEAR(v[3], 81000.0, 300.0) << r;
        EXPECT_NEAR(v[4], 81000.0, 300.0) << r;
        EXPECT_NEAR(v[7], 142.4e4, 0.1e4) << r;
        EXPECT_NEAR(v[11], 6.98e4, 0.01e4) << r;
        EXPECT_NEAR(v[12], 6.98e4, 0.01e4) << r;
    }
}

TEST_F(Panel, SupportInsideAHoleAndTheCutOption)
{
    std::string text = write(FeModel::MODE_SCHEIBE);
    std::vector<int> supportLines = leadingNumbers(blockLines(text, "LINESUPPORT"));
    const std::vector<int> written = leadingNumbers(blockLines(text, "LINES"));
    const int holeLine = inHole->feGroup->id + 1;
    EXPECT_TRUE(contains(supportLines, holeLine));
    EXPECT_FALSE(contains(written, holeLine));
    inHole->cutWithOpenings = 1;
    text = write(FeModel::MODE_SCHEIBE);
    supportLines = leadingNumbers(blockLines(text, "LINESUPPORT"));
    EXPECT_FALSE(contains(supportLines, inHole->feGroup->id + 1));
    for (int n : supportLines)
        EXPECT_TRUE(contains(leadingNumbers(blockLines(text, "LINES")), n)) << n;
}

TEST_F(Panel, NumbersUseADecimalPointUnderAGermanLocale)
{
    const std::string reference = write(FeModel::MODE_PLATTE);
    const std::string old = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
#ifdef KOLPS_TEST_LOCPATH
        setenv("LOCPATH", KOLPS_TEST_LOCPATH, 1);
#endif
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
            GTEST_SKIP() << "no German locale on this machine";
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    const std::string german = probe;
    const std::string text = write(FeModel::MODE_PLATTE);
    std::setlocale(LC_ALL, old.c_str());
    EXPECT_EQ(german, "1,5");
    EXPECT_EQ(text, reference);
}

TEST(GeometryWriter, SmallAndFaultyOutlines)
{
    MEBA95_DATA &d = meba95_data;
    d.wall = KOLP_WAND();
    d.wall.shape = 1;
    d.wall.outline = {QPointF(0, 0), QPointF(1500, 0), QPointF(1500, 2800), QPointF(0, 2800)};
    d.unitsKNm = 1;
    QList<int> singles;
    const std::string text = captured(
        [&](FILE *f) { EXPECT_EQ(d.feModel.writeFeGeometry(f, singles, FeModel::MODE_NET), 0); });
    EXPECT_EQ(blockLines(text, "POINTS")[2], "3 1.500000e+00 2.800000e+00");
    // Nothing to refine along; the interior capped at the smaller side over 24, 1500 / 24 = 62.5
    // mm, the generator's raw size 62.5 mm x the density 2 = 0.125 m; the generator's grading.
    EXPECT_EQ(text,
              "POINTS 4\n1 0.000000e+00 0.000000e+00\n2 1.500000e+00 0.000000e+00\n"
              "3 1.500000e+00 2.800000e+00\n4 0.000000e+00 2.800000e+00\n\n"
              "LINES 4\n1 1 2 0.000000e+00\n2 2 3 0.000000e+00\n3 3 4 0.000000e+00\n"
              "4 4 1 0.000000e+00\n\n\nAREAS 1\n 1 4 0 0 0 0\n1 2 3 4 \n\nMAXELE\n 1.250000e-01\n\n"
              "GRADING\n 6.000000e-01\n\n");
    // A null file: 1, the model as it was.
    const int lines = d.feModel.lines.size();
    EXPECT_EQ(d.feModel.writeFeGeometry(nullptr, singles, FeModel::MODE_NET), 1);
    EXPECT_EQ(d.feModel.lines.size(), lines);
    // An outline that runs back along itself: its last edge is a line that the model shortened,
    // so addLine answers -1 for it; the outline takes the composite record's lines instead.
    d.wall.outline = {QPointF(0, 0), QPointF(1000, 0), QPointF(500, 0)};
    const std::string back = captured(
        [&](FILE *f) { EXPECT_EQ(d.feModel.writeFeGeometry(f, singles, FeModel::MODE_NET), 0); });
    EXPECT_NE(back.find("\nLINES 2\n1 3 2 0.000000e+00\n2 1 3 0.000000e+00\n"), std::string::npos)
        << back;
    EXPECT_NE(back.find("\nAREAS 1\n 1 2 0 0 0 0\n2 1 \n\n"), std::string::npos) << back;
    ASSERT_EQ(d.feModel.lineGroups.size(), 1);
    EXPECT_EQ(d.feModel.lineGroups[0]->id, 1);
    // Two outline points: nothing written, 1.
    d.wall.outline = {QPointF(0, 0), QPointF(1500, 0)};
    const std::string none = captured(
        [&](FILE *f) { EXPECT_EQ(d.feModel.writeFeGeometry(f, singles, FeModel::MODE_SCHEIBE), 1); });
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(d.feModel.lines.isEmpty());
    d.wall = KOLP_WAND();
    d.unitsKNm = 1;
}

// ---- meshex, the independent reader ------------------------------------------------------------

struct NetNode {
    int owner;
    double x, y;
};

TEST_F(Panel, MeshexMeshesWhatIsWritten)
{
    ASSERT_TRUE(QFile::exists(MESHEX)) << MESHEX.toStdString();
    const double r = 200.0;
    const double expectedArea = 5000.0 * 2800.0 - 300.0 * 600.0 - 800.0 * 600.0 -
                                8.0 * r * r * std::sin(M_PI / 8.0);
    for (int knm : {0, 1}) {
        d.unitsKNm = knm;
        TempDir dir("fe-meshex");
        const std::string base = dir.file("wall");
        FILE *f = std::fopen((base + ".inp").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "DENSITY\n %lf\n\n", 2.0);
        QList<int> singles;
        ASSERT_EQ(d.feModel.writeFeGeometry(f, singles, FeModel::MODE_NET), 0);
        std::fclose(f);
        QProcess meshex;
        meshex.setWorkingDirectory(QString::fromStdString(dir.path()));
        meshex.start(MESHEX, {QString::fromStdString(base), "0"});
        ASSERT_TRUE(meshex.waitForFinished(120000));

        std::ifstream net(base + ".net");
        ASSERT_TRUE(net.good()) << meshex.readAllStandardOutput().toStdString();
        std::string word;
        int count = 0;
        net >> word >> count;
        ASSERT_EQ(word, "NODES");
        std::vector<NetNode> nodes;
        std::string line;
        std::getline(net, line);
        for (int i = 0; i < count; ++i) {
            std::getline(net, line);
            int number, owner, ownerNumber;
            NetNode n{};
            ASSERT_EQ(std::sscanf(line.c_str(), "%d %lf %lf %d %d", &number, &n.x, &n.y, &owner,
                                  &ownerNumber),
                      5)
                << line;
            n.owner = owner;
            nodes.push_back(n);
        }
        net >> word >> count;
        ASSERT_EQ(word, "ELEMENTS");
        double sum = 0.0;
        for (int i = 0; i < count; ++i) {
            int number, a, b, c, area;
            net >> number >> a >> b >> c >> area;
            const NetNode &p = nodes.at(a - 1), &q = nodes.at(b - 1), &s = nodes.at(c - 1);
            const double t = ((q.x - p.x) * (s.y - p.y) - (s.x - p.x) * (q.y - p.y)) / 2.0;
            EXPECT_GT(t, 0.0) << i;
            sum += t;
        }
        // The area inside the written outline minus the written holes.
        const std::vector<std::string> written = blockLines(readFile(base + ".inp"), "POINTS");
        auto writtenPolygon = [&](const QList<int> &ids) {
            double twice = 0.0;
            for (int k = 0; k < ids.size(); ++k) {
                double x1, y1, x2, y2;
                int n;
                std::sscanf(written.at(ids[k]).c_str(), "%d %lf %lf", &n, &x1, &y1);
                std::sscanf(written.at(ids[(k + 1) % ids.size()]).c_str(), "%d %lf %lf", &n, &x2,
                            &y2);
                twice += x1 * y2 - x2 * y1;
            }
            return std::fabs(twice) / 2.0;
        };
        QList<int> outlineIds;
        for (int k = 0; k < wallOutlinePolygon(d).size(); ++k)
            outlineIds.append(k);
        double area = writtenPolygon(outlineIds);
        for (const FeArea &a : d.feModel.areas)
            area -= writtenPolygon(a.pointIds);
        const double scale = knm ? 1e-6 : 1.0;
        EXPECT_NEAR(area, expectedArea * scale, expectedArea * scale * 1e-8);
        EXPECT_NEAR(sum, area, area * (knm ? 1e-6 : 1e-9));

        const double c = knm ? 0.001 : 1.0;
        auto hasPointNode = [&](double x, double y) {
            for (const NetNode &n : nodes)
                if (n.owner == 1 && std::fabs(n.x - x * c) < 1e-6 && std::fabs(n.y - y * c) < 1e-6)
                    return true;
            return false;
        };
        EXPECT_TRUE(hasPointNode(-2000, 1000)) << "point support";
        EXPECT_TRUE(hasPointNode(1500, 0)) << "single load";
        EXPECT_TRUE(hasPointNode(-1700, -1000)) << "beam detail point";
        EXPECT_TRUE(hasPointNode(-500, 500)) << "detail point";
        EXPECT_TRUE(hasPointNode(1500, 1000)) << "check point";

        // kolpsapp's own reader gives the same net in mm, every corner resolved, the area the
        // same; the support's node carries its FE point number.
        MEBA95_KOLP kolp;
        ASSERT_EQ(readNetFileFrom(QString::fromStdString(base + ".net"), knm != 0, kolp, true,
                                  true),
                  0);
        ASSERT_EQ(kolp.netNodes.size(), int(nodes.size()));
        ASSERT_EQ(kolp.netElements.size(), count);
        double mmSum = 0.0;
        for (const FeNetElement &e : kolp.netElements) {
            ASSERT_TRUE(e.nodes[0] && e.nodes[1] && e.nodes[2]);
            const FeNetNode &p = *e.nodes[0], &q = *e.nodes[1], &r = *e.nodes[2];
            mmSum += ((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2.0;
        }
        EXPECT_NEAR(mmSum, expectedArea, expectedArea * 1e-6);
        const int supportNode = kolp.nearestNetNode(-2000, 1000);
        ASSERT_GE(supportNode, 0);
        EXPECT_EQ(kolp.netNodes[supportNode].pointNumber, pointSupport->opt1);

        // Partial loads over this net, a rectangle and a concave L: the pieces cover the load's
        // area (up to the whole-millimetre truncation of their corners) and lie inside it.
        const QPolygonF loads[2] = {
            QPolygonF({{500, -1300}, {1900, -1300}, {1900, -500}, {500, -500}}),
            QPolygonF({{-2400, 500}, {-1000, 500}, {-1000, 800}, {-2100, 800}, {-2100, 1300},
                       {-2400, 1300}})};
        const double loadAreas[2] = {1400.0 * 800, 1400.0 * 300 + 300.0 * 500};
        for (int i = 0; i < 2; ++i) {
            KOLP_PARTLOAD load(0, 0, 0, 0, 0, 0, 1);
            load.shape = 1;
            load.points = loads[i];
            double covered = 0.0;
            QPolygonF ring = loads[i];
            correctPolygon(ring);
            for (const FeElementLoad &e : distributePartialLoad(load, kolp)) {
                covered += e.area;
                const QPointF c(e.centroid[0], e.centroid[1]);
                EXPECT_TRUE(boost::geometry::covered_by(c, ring)) << i << ": " << c.x() << " "
                                                                  << c.y();
            }
            EXPECT_NEAR(covered, loadAreas[i], loadAreas[i] * 0.005) << i;
        }
    }
}

// The shipped example component as records: a 4000 x 2800 wall with a 1200 x 1200 opening at
// (1400, 600) and a support along its top edge, calculation in N and mm without gamma.
class ExampleWall : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        d.wall.shape = 1;
        d.wall.outline = {QPointF(0, 0), QPointF(4000, 0), QPointF(4000, 2800), QPointF(0, 2800)};
        auto *opening = new KOLP_LOCH(1400, 600, 1200, 1200, 1);
        opening->shape = 3;
        opening->points = QPolygonF({{0, 0}, {0, 1200}, {1200, 1200}, {1200, 0}});
        d.openings = {opening};
        auto *support = new KOLP_LINESUPPORT(4000, 2800, 0, 2800, 1, nullptr);
        support->linkId = 0;
        d.lineSupports = {support};
    }
    std::string geometry(int mode)
    {
        QList<int> singles;
        const std::string text = captured([&](FILE *f) { EXPECT_EQ(d.feModel.writeFeGeometry(f, singles, mode), 0); });
        d.feModel.clear();
        return text;
    }
};

// The shipped example component entered as records: its geometry and support blocks come out
// byte for byte as shipped, and solvex analyses the file with the example's system and load
// blocks.
TEST_F(ExampleWall, ShippedExampleWrittenAnewRunsInSolvex)
{
    const std::string example = readFile(std::string(KOLPS_SOURCE_DIR) +
                                         "/examples/wand/wand95_00_fem.inp");
    const size_t rest = example.find("CALCPARAM");
    ASSERT_NE(rest, std::string::npos);
    const std::string geometry = this->geometry(FeModel::MODE_SCHEIBE);
    EXPECT_EQ(geometry, example.substr(0, rest));

    TempDir dir("fe-solvex");
    const std::string base = dir.file("wand95_00_fem");
    std::ofstream(base + ".inp", std::ios::binary) << geometry << example.substr(rest);
    QProcess solvex;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"EXEC", "DRAM", "TEMP", "DATA"})
        env.insert(name, QString::fromStdString(dir.path()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    solvex.setProcessEnvironment(env);
    solvex.setWorkingDirectory(QString::fromStdString(dir.path()));
    solvex.start(QString(KOLPS_PROGRAM_DIR) + "/solvex", {QString::fromStdString(base), "0"});
    ASSERT_TRUE(solvex.waitForFinished(300000));
    EXPECT_EQ(solvex.exitCode(), 1) << solvex.readAllStandardOutput().toStdString();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(base + ".fem")));
}

// The example wall's lintel as a steel angle L100X10 of S235 over the window (y = 600, from x =
// 1200 to 2800), upright and turned: the analysis takes the second moment about the leg it bends
// about, I_y = I_z = 176.68 cm4 by hand from the outline (EN 10056-1: 177 cm4), in the wall plane
// and out of it, not the principal I_u = 280.35 or I_v = 73.01 cm4; in kN and m 1.7668e-6 m4.
TEST_F(ExampleWall, LintelAsAnAngleTakesTheMomentAboutItsLeg)
{
    auto *lintel = new KOLP_BEAM(1200, 600, 2800, 600, 1, -99, nullptr);
    lintel->materialType = MAT_STAHLBLECH;
    lintel->grade = 5;
    lintel->setProfile(QStringLiteral("L100X10"));
    d.beams = {lintel};
    for (int knm : {0, 1}) {
        d.unitsKNm = knm;
        const double unit = knm ? 1e-12 : 1.0;
        for (int notRotated : {1, 0}) {
            SCOPED_TRACE(std::string(notRotated ? "upright" : "turned") + (knm ? " kN, m" : " N, mm"));
            lintel->notRotated = notRotated;
            lintel->calcSectionValues();
            for (int mode : {int(FeModel::MODE_SCHEIBE), int(FeModel::MODE_PLATTE)}) {
                const std::vector<std::string> records = blockLines(geometry(mode), "BEAMS");
                ASSERT_FALSE(records.empty());
                for (const std::string &r : records) {
                    const std::vector<double> v = numbersOf(r);
                    ASSERT_EQ(v.size(), 14u) << r;
                    const int at = mode == FeModel::MODE_SCHEIBE ? 9 : 7;
                    EXPECT_NEAR(v[at], 176.68e4 * unit, 0.002 * 176.68e4 * unit) << r;
                    EXPECT_DOUBLE_EQ(v[at + 1], v[at]) << r;
                }
            }
        }
    }
}

// ---- Lines of an item inside openings -------------------------------------------------------------

TEST(RemoveLinesInsideAreas, PiecesInsideOpeningsGoOnce)
{
    FeModel m;
    // A hole (0,0)-(100,100) and a line through it from (-50,50) to (150,50).
    m.points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}, {100, 50}, {-50, 50}, {150, 50},
                {50, 50}};
    m.areas.append(FeArea{{}, {0, 1, 2, 3}});
    m.lines = {new IdGroup(4, 5, 0, 0.0), new IdGroup(5, 4, 1, 0.0), new IdGroup(6, 4, 2, 0.0),
               new IdGroup(4, 8, 3, 0.0)};
    const QLineF item(-50, 50, 150, 50);
    // Line 0 and its reverse 1 equal the piece inside: one occurrence of each goes.
    EXPECT_EQ(m.removeLinesInsideAreas({2, 0, 1, 0, 3}, item), (QList<int>{2, 0, 3}));
    // Within 0.01 still matches, 0.01 away no longer.
    m.points[5] = QPointF(100.009, 50.009);
    EXPECT_EQ(m.removeLinesInsideAreas({0}, item), QList<int>{});
    m.points[5] = QPointF(100.01, 50);
    EXPECT_EQ(m.removeLinesInsideAreas({0}, item), QList<int>{0});
}

// ---- Load merge ---------------------------------------------------------------------------------

std::string merged(const std::string &input, int mode)
{
    FILE *in = fmemopen(const_cast<char *>(input.data()), input.size(), "r");
    FeModel m;
    const std::string out = captured([&](FILE *f) { EXPECT_EQ(m.mergeFeLoads(in, f, mode), 1); });
    fclose(in);
    return out;
}

TEST(MergeFeLoads, DuplicatesAreSummedInOrderOfFirstAppearance)
{
    const std::string longLine(300, '7');
    const std::string input =
        "POINTS 1\n1 0 0\n\nLOADCASES 2\n"
        "\nPOINTLOADS 3\n"
        " 1 4 0.0 0.0 1.5 2.0 3.0 0.0\n"
        " 2 4 0.0 0.0 1.0 1.0 1.0 0.0\n"
        " 1 4 9.0 9.0 0.5 1.0 2.0 9.0\n"
        "\nAREALOADS 2\n"
        " 1 1 1 2 3 4 5 6 7 8 9\n"
        " 1 1 1 2 3 4 5 6 7 8 9\n"
        "\nLINELOADS 3\n"
        " 2 7 1 1.0 2.0 3.0 4.0 5.0 6.0 0.0 0.0 0.0 0.0 0.0 0.0\n"
        " 1 3 0 1.0 1.0 1.0 1.0 1.0 1.0 0.0 0.0 0.0 0.0 0.0 0.0\n"
        " 2 7 0 1.0 1.0 1.0 1.0 1.0 1.0 0.0 0.0 0.0 0.0 0.0 0.0\n"
        "\nELEMENTLOADS 1\n 5  1 1  1.0 2.0 3.0\n" +
        longLine + "\n";
    const std::string plate = merged(input, 1);
    EXPECT_EQ(plate,
              "POINTS 1\n1 0 0\n\nLOADCASES 2\n\nPOINTLOADS 2\n"
              " 1 4 0.0 0.0 2.000000e+00 3.000000e+00 5.000000e+00 0.0\n"
              " 2 4 0.0 0.0 1.000000e+00 1.000000e+00 1.000000e+00 0.0\n"
              "\nAREALOADS 1\n"
              " 1 1 0 0 0 0 0 0 1.400000e+01 1.600000e+01 1.800000e+01\n"
              "\nLINELOADS 2\n"
              " 2 7 1 0.0 0.0 0.0 0.0 6.000000e+00 7.000000e+00 0.0 0.0 0.0 0.0 0.0 0.0\n"
              " 1 3 0 0.0 0.0 0.0 0.0 1.000000e+00 1.000000e+00 0.0 0.0 0.0 0.0 0.0 0.0\n"
              "\nELEMENTLOADS 1\n 5  1 1  1.0 2.0 3.0\n" +
                  longLine + "\n");
    const std::string inPlane = merged(input, 0);
    EXPECT_NE(inPlane.find("AREALOADS 1\n 1 1 2.000000e+00 4.000000e+00 6.000000e+00 "
                           "8.000000e+00 1.000000e+01 1.200000e+01 0 0 0\n"),
              std::string::npos)
        << inPlane;
    EXPECT_NE(inPlane.find("LINELOADS 2\n 2 7 1 2.000000e+00 3.000000e+00 4.000000e+00 "
                           "5.000000e+00  5.000000e+00 6.000000e+00 0.0"),
              std::string::npos)
        << inPlane;
    EXPECT_NE(inPlane.find(" 1 4 9.000000e+00 9.000000e+00 0.0 0.0 0.0 9.000000e+00\n"),
              std::string::npos)
        << inPlane;
}

TEST(MergeFeLoads, BlockWithoutCountHasNoEntries)
{
    EXPECT_EQ(merged("LINELOADS\n 1 1 0 1 1 1 1 1 1 0 0 0 0 0 0\n", 1),
              "LINELOADS 0\n 1 1 0 1 1 1 1 1 1 0 0 0 0 0 0\n");
}

}  // namespace
