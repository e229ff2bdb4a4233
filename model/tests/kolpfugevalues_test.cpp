// SLOT, X-fix and splice-board values of a joint, by hand.
#include "model/kolpdata.h"
#include "model/kolpfuge.h"

#include "Meba76qt/HolzGueten/holzdichte.h"
#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A wall with its own layup: layers (thickness, direction), softwood C24 with f_c,0 given.
void setWallLayup(std::initializer_list<std::pair<double, int>> layers, int serviceClass)
{
    KOLP_WAND &w = meba95_data.wall;
    w = KOLP_WAND();
    w.userLayup = 1;
    w.outerLayerAxis = 1;
    w.serviceClass = serviceClass;
    KOLP_AUFBAU &a = w.layup;
    a = KOLP_AUFBAU{};
    a.hersteller = 1;
    for (const auto &l : layers) {
        KOLP_SCHICHT &s = a.schicht[a.anz_schichten++];
        s.material = MAT_NADELHOLZ;
        s.guete = 5;
        s.d = l.first;
        s.richtung = l.second;
        s.f_c0 = 2000.0;   // kN/m2
        a.d_gesamt += l.first;
    }
}

// Leaves the default wall behind for the other tests.
class KolpFugeValues : public ::testing::Test {
protected:
    void TearDown() override { meba95_data.wall = KOLP_WAND(); }
};

} // namespace

TEST_F(KolpFugeValues, SlotCapacity)
{
    setWallLayup({{100, 1}, {20, 0}, {100, 1}}, 2);
    auto j = std::make_unique<KOLP_FUGE>(0.0, 0.0, 1000.0, 0.0, 1, nullptr);
    j->slotGap = 10;
    j->slotDepth = 0;
    j->spacing = 500;
    ASSERT_EQ(j->slotValues(), 0);
    // Connector fully in layers of the outer-layer direction: L_eff 89, D = 55 - 5 = 50,
    // sqrt(2 2500 + 100 + 1000) - 10 - 50 = 18.102...
    const double root = std::sqrt(6100.0) - 60;
    EXPECT_NEAR(root, 18.1025, 1e-4);
    EXPECT_DOUBLE_EQ(j->slot.layerLength, 89.0);
    EXPECT_DOUBLE_EQ(j->slot.effectiveHeight, 89.0);
    EXPECT_DOUBLE_EQ(j->slot.fcMin, 2.0);
    EXPECT_DOUBLE_EQ(j->slot.spacingFactor, 1.0);
    EXPECT_NEAR(j->slot.fxRk, 89 * 2.0 * root, 1e-9);
    EXPECT_NEAR(j->slot.fxRk, 3222, 1);
    j->spacing = 240;
    j->slotValues();
    EXPECT_DOUBLE_EQ(j->slot.spacingFactor, 0.76);
    // Service class 1 raises the compression strength by 1.4.
    meba95_data.wall.serviceClass = 1;
    j->slotValues();
    EXPECT_DOUBLE_EQ(j->slot.fcMin, 2.8);
}

TEST_F(KolpFugeValues, XfixConnectors)
{
    setWallLayup({{40, 1}, {40, 0}, {40, 1}}, 2);
    auto j = std::make_unique<KOLP_FUGE>(0.0, 0.0, 1000.0, 0.0, 1, nullptr);
    j->xfixValues(FUGE_XFIX_C90);
    EXPECT_DOUBLE_EQ(j->connector.tRest, 30.0);
    EXPECT_DOUBLE_EQ(j->connector.fxRk, 28000.0);
    EXPECT_DOUBLE_EQ(j->connector.fyRk, 28000.0);
    EXPECT_EQ(j->connector.connectorType, 5);
    j->xfixValues(FUGE_XFIX_C45);
    EXPECT_DOUBLE_EQ(j->connector.tRest, 75.0);
    EXPECT_DOUBLE_EQ(j->connector.fxRk, 14000.0);
}

TEST_F(KolpFugeValues, BoardSections)
{
    setWallLayup({{40, 1}, {40, 0}, {40, 1}}, 2);
    auto j = std::make_unique<KOLP_FUGE>(0.0, 0.0, 1000.0, 0.0, 1, nullptr);
    j->fastener.fastenerType = VM_BOLZEN;
    j->fastener.d = 16;
    j->fastener.fittedBolt = 0;
    j->spacing = 100;
    j->boardThickness = 24;
    j->boardWidth = 200;
    j->rowCount = 2;
    j->edgeDistance = 30;
    double w = 0, area = 0, modulus = 0, inertia = 0, cubic = 0;
    j->boardNetSection(1, &w, &area, &modulus, &inertia, &cubic);
    EXPECT_DOUBLE_EQ(w, 830.0);   // 1000 - 17 x 10
    EXPECT_DOUBLE_EQ(area, 24 * 830.0);
    EXPECT_DOUBLE_EQ(modulus, 576 * 830.0 / 6);
    EXPECT_DOUBLE_EQ(inertia, 13824 * 830.0 / 12);
    EXPECT_DOUBLE_EQ(cubic, 576 * 830.0 / 3);
    j->boardNetSection(0, &w, nullptr, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(w, (200 - 2 * 2 * 17) / 2.0);
    j->spacing = 0;   // damaged file
    j->boardNetSection(1, &w, &area, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(w, 0.0);
    EXPECT_DOUBLE_EQ(area, 0.0);

    // Softwood board (C24, no annex: f_m 24, f_t,0 14, f_t,90 0.4, f_c,0 21, f_c,90 2.5,
    // f_v 2.0 N/mm2): the l values are those of the section along the joint line, stressed
    // across the joint, the m values those of the half board, stressed along it. Fibres
    // parallel to the joint: across them f_t,90 / f_c,90, along them f_t,0 / f_c,0; crosswise
    // the other way round. L4b = L4, values in N/mm2.
    j->spacing = 100;
    j->boardMaterial = MAT_NADELHOLZ;
    j->boardGrade = 5;
    NadEc5Params *const annex = activeEc5Nad;
    activeEc5Nad = nullptr;  // the rule set without annex, whatever a test before left
    struct Direction {
        int crosswise;
        double ftAcross, fcAcross, ftAlong, fcAlong;
    };
    for (const Direction &c : {Direction{0, 0.4, 2.5, 14.0, 21.0}, Direction{1, 14.0, 21.0, 0.4, 2.5}}) {
        SCOPED_TRACE(c.crosswise);
        j->boardCrosswise = c.crosswise;
        j->boardOneSideValues();
        const FugeBoardSection1 &b = j->boardOneSide;
        EXPECT_DOUBLE_EQ(b.strengthL1, 24.0);
        EXPECT_DOUBLE_EQ(b.strengthL2, c.ftAcross);
        EXPECT_DOUBLE_EQ(b.strengthL3, c.fcAcross);
        EXPECT_DOUBLE_EQ(b.strengthL4, 2.0);
        EXPECT_DOUBLE_EQ(b.strengthL4b, b.strengthL4);
        EXPECT_DOUBLE_EQ(b.strengthM1, 24.0);
        EXPECT_DOUBLE_EQ(b.strengthM2, c.ftAlong);
        EXPECT_DOUBLE_EQ(b.strengthM3, c.fcAlong);
        j->boardTwoSidesValues();
        EXPECT_DOUBLE_EQ(j->boardTwoSides.strengthL2, c.ftAcross);
        EXPECT_DOUBLE_EQ(j->boardTwoSides.strengthM2, c.ftAlong);
    }
    activeEc5Nad = annex;
    j->boardCrosswise = 0;
    j->boardOneSideValues();
    const FugeBoardSection1 &b = j->boardOneSide;
    EXPECT_DOUBLE_EQ(b.netLength, 830.0);
    EXPECT_DOUBLE_EQ(b.lever, (120 - 24) * 2 / 3.0);
    EXPECT_DOUBLE_EQ(b.edgeDistance, 30.0);
    EXPECT_DOUBLE_EQ(b.eiL, b.eL * 13824 / 12);
    EXPECT_DOUBLE_EQ(b.ft90L, 0.4);

    j->boardTwoSidesValues();
    EXPECT_DOUBLE_EQ(j->boardTwoSides.restThickness, 120 - 48.0);
    EXPECT_DOUBLE_EQ(j->boardTwoSides.halfWidth, (200 - 2 * 2 * 17) / 2.0);

    // Plywood: the in-plane values fill L2, L3 and L4b.
    // Face grain along the joint: the section along the joint line is stressed across it.
    j->boardMaterial = MAT_SPERRHOLZ;
    j->boardGrade = 2;
    j->boardOneSideValues();
    double o[6] = {0, 0, 0, 0, 0, 0};
    materialValues2(MAT_SPERRHOLZ, 2, 2, MAT_ACTION_INPLANE_PERPENDICULAR, 24, 200, &o[0], &o[1],
                    &o[2], &o[3], &o[4], &o[5]);
    EXPECT_DOUBLE_EQ(j->boardOneSide.strengthL2, o[1] / 1000);
    EXPECT_DOUBLE_EQ(j->boardOneSide.strengthL4b, o[3] / 1000);
}

TEST_F(KolpFugeValues, AutomaticSpringsOfTheConnectors)
{
    auto j = std::make_unique<KOLP_FUGE>(0.0, 0.0, 1000.0, 0.0, 1, nullptr);
    j->modeCpl = j->modeCpm = j->modeCmn = j->modeCpn = j->modeCml = j->modeCmm =
        FUGE_FEDER_AUTO;
    // X-fix at s 400: 2e4 / 400 = 50 N/mm2 in l and m, nothing out of plane; the springs of
    // the joint carry it as 5.0e4 kN/m2.
    j->connectionType = FUGE_XFIX_C90;
    j->spacing = 400;
    EXPECT_DOUBLE_EQ(j->autoCpl(), 50.0);
    EXPECT_DOUBLE_EQ(j->autoCpm(), 50.0);
    EXPECT_DOUBLE_EQ(j->federCpl(), 5.0e4);
    EXPECT_DOUBLE_EQ(j->federCpm(), 5.0e4);
    EXPECT_DOUBLE_EQ(j->federCpn(), 0.0);
    EXPECT_DOUBLE_EQ(j->federCmn(), 0.0);
    EXPECT_DOUBLE_EQ(j->federCmm(), 0.0);
    EXPECT_DOUBLE_EQ(j->federCml(), 0.0);
    // SLOT: only c_p,l, rho / 20 x 1000 / s with rho of the CLT material.
    j->connectionType = FUGE_SLOT;
    double rho = 0;
    ASSERT_TRUE(materialDensity(MAT_BRETTSPERRHOLZ, 5, 100, &rho, nullptr));
    ASSERT_GT(rho, 0.0);
    EXPECT_DOUBLE_EQ(j->autoCpl(), rho / 20 * 1000 / 400);
    EXPECT_DOUBLE_EQ(j->federCpl(), rho / 20 * 1000 / 400 * 1000);
    EXPECT_DOUBLE_EQ(j->federCpm(), 0.0);
    EXPECT_DOUBLE_EQ(j->federCpn(), 0.0);
    EXPECT_DOUBLE_EQ(j->federCmn(), 0.0);
    // A spacing of 0 from a damaged file gives 0.0, never a division by zero.
    j->spacing = 0;
    EXPECT_DOUBLE_EQ(j->federCpl(), 0.0);
    j->connectionType = FUGE_XFIX_C45;
    EXPECT_DOUBLE_EQ(j->federCpl(), 0.0);
}
