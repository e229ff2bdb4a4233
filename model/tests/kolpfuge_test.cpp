// The joint record: constructor defaults, numbering, the fastener sub-record's defaults and the
// blocks of the joint result file.
#include "model/kolpdata.h"
#include "model/kolpfuge.h"

#include <gtest/gtest.h>

#include <memory>

TEST(KolpFuge, ConstructorDefaults)
{
    const int before = meba95_data.lastId;
    auto j = std::make_unique<KOLP_FUGE>(0.0, 0.0, 1000.0, 0.0, 3, nullptr);
    EXPECT_STREQ(j->name, "Fuge 3");
    EXPECT_EQ(j->number, before + 1);
    EXPECT_EQ(meba95_data.lastId, before + 1);
    const int modes[6] = {j->modeCpl, j->modeCpm, j->modeCmn, j->modeCpn, j->modeCml,
                          j->modeCmm};
    const int expected[6] = {3, 3, 3, 3, 2, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(modes[i], expected[i]) << i;
    for (double u : {j->userCpl, j->userCpm, j->userCmn, j->userCpn, j->userCml, j->userCmm})
        EXPECT_DOUBLE_EQ(u, 10000.0);
    EXPECT_EQ(j->autoClip, 1);
    EXPECT_DOUBLE_EQ(j->spacing, 100.0);
    EXPECT_EQ(j->rowCount, 1);
    EXPECT_EQ(j->boardMaterial, 6);
    EXPECT_EQ(j->boardGrade, 2);
    EXPECT_DOUBLE_EQ(j->reservedLength, 2500.0);
    EXPECT_DOUBLE_EQ(j->boardWidth, 100.0);
    EXPECT_DOUBLE_EQ(j->boardThickness, 24.0);
    EXPECT_EQ(j->reservedId, -99);
    EXPECT_DOUBLE_EQ(j->x2, 1000.0);
    EXPECT_EQ(j->lineGroup, nullptr);
    EXPECT_EQ(j->fastenerResult.governingPoint, -1);
    EXPECT_EQ(j->boardResult.governingPoint, -1);
    EXPECT_DOUBLE_EQ(j->boardResult.boardUtilisation, 0.0);

    KOLP_FUGE plain(0, 0, 0, 0, -1, nullptr);
    EXPECT_STREQ(plain.name, "Fuge");
}

TEST(KolpFuge, ResultBlocksAndReset)
{
    EXPECT_EQ(sizeof(FugeScrew45Data), 752u);
    EXPECT_EQ(sizeof(FugeResultBlock), 832u);
    EXPECT_EQ(sizeof(FugeNachweisInput), 1152u);
    EXPECT_EQ(sizeof(FugeForceBlock), 56u);
    EXPECT_EQ(sizeof(FastenerCapacityResult), 728u);

    auto j = std::make_unique<KOLP_FUGE>(0.0, 0.0, 1.0, 0.0, -1, nullptr);
    j->fastenerResult.fastenerUtilisation = 0.8;
    j->fastenerResult.governingPoint = 4;
    j->boardResult.boardUtilisation = 1.2;
    j->resetResults();
    EXPECT_DOUBLE_EQ(j->fastenerResult.fastenerUtilisation, 0.0);
    EXPECT_EQ(j->fastenerResult.governingPoint, -1);
    EXPECT_DOUBLE_EQ(j->boardResult.boardUtilisation, 0.0);
}

TEST(KolpFuge, WorkingRecordsStartAtTheirDefaults)
{
    auto j = std::make_unique<KOLP_FUGE>(0.0, 0.0, 1000.0, 0.0, 1, nullptr);
    for (const FugeSlotData *s : {&j->slot, &j->slotGoverning}) {
        EXPECT_DOUBLE_EQ(s->connectorHeight, 89.0);
        EXPECT_DOUBLE_EQ(s->fxRk, 0.0);
    }
    for (const FugeConnectorData *c : {&j->connector, &j->connectorGoverning}) {
        EXPECT_EQ(c->connectorType, 5);
        EXPECT_DOUBLE_EQ(c->fxRk, 0.0);
    }
    EXPECT_DOUBLE_EQ(j->boardOneSide.factorL, 1.0);
    EXPECT_DOUBLE_EQ(j->boardOneSideGoverning.factorL, 1.0);
    EXPECT_DOUBLE_EQ(j->boardTwoSides.factorL, 1.0);
    EXPECT_DOUBLE_EQ(j->boardTwoSidesGoverning.factorL, 1.0);
    EXPECT_DOUBLE_EQ(j->boardOneSide.strengthL1, 0.0);
    EXPECT_DOUBLE_EQ(j->oneSide.capacity.capacity, 0.0);
    EXPECT_EQ(j->oneSide.capacity.mode, 0);
    EXPECT_EQ(j->twoSides.staggered, 0);
    EXPECT_DOUBLE_EQ(j->screws45.threadOverlap, 0.0);
    EXPECT_DOUBLE_EQ(j->screws45Governing.capacity.fh2, 0.0);
}

TEST(KolpVerbindung, DefaultGroups)
{
    const FugeFastenerData f(7);
    EXPECT_EQ(f.reservedOne, 1);
    EXPECT_EQ(f.fastenerType, 7);
    EXPECT_EQ(f.ropeEffect, 1);
    EXPECT_EQ(f.diameterIndex, 19);
    EXPECT_EQ(f.steelGrade, 24);
    EXPECT_EQ(f.boltSizeIndex, 2);
    EXPECT_EQ(f.speciesPermitted, 1);
    EXPECT_EQ(f.reservedD, 2);
    EXPECT_DOUBLE_EQ(f.fuk, 800.0);
    EXPECT_DOUBLE_EQ(f.d, 6.0);
    EXPECT_DOUBLE_EQ(f.length, 150.0);
    EXPECT_DOUBLE_EQ(f.dk, 12.0);
    EXPECT_DOUBLE_EQ(f.screwAngle, 90.0);
    EXPECT_EQ(f.material1, 0);
    EXPECT_DOUBLE_EQ(f.t2, 0.0);

    EXPECT_STREQ(f.userAssy.name, "Assy plus VG");
    EXPECT_EQ(f.userAssy.headType, 4);
    EXPECT_EQ(f.userAssy.tipType, 3);
    EXPECT_EQ(f.userAssy.washerKind, 2);
    EXPECT_EQ(f.userAssy.washerAuto, 1);
    EXPECT_DOUBLE_EQ(f.userAssy.d1, 4.8);
    EXPECT_DOUBLE_EQ(f.userAssy.lef, 120.0);
    EXPECT_STREQ(f.userSpax.name, "SPAX VG");
    EXPECT_EQ(f.userSpax.headType, 0);
    EXPECT_EQ(f.userSpax.threadType, 2);
    EXPECT_DOUBLE_EQ(f.userSpax.length, 140.0);

    EXPECT_DOUBLE_EQ(f.stapleGrainAngle, 90.0);
    EXPECT_DOUBLE_EQ(f.screwD1, 4.2);
    EXPECT_DOUBLE_EQ(f.reservedWasherD, 32.0);
    EXPECT_EQ(f.washerKind, 2);
    EXPECT_EQ(f.washerUsed, 1);
    EXPECT_EQ(f.boltWasherAuto, 1);
    EXPECT_EQ(f.nailWithdrawalClass, 0);
}

TEST(KolpNwSettings, Defaults)
{
    const KOLP_NW_SETTINGS s;
    EXPECT_EQ(s.bucklingN, 1);
    EXPECT_EQ(s.lateralTorsional, 0);
    EXPECT_DOUBLE_EQ(s.lengthLtb, 1500.0);
    EXPECT_EQ(s.setting2, 10);
    EXPECT_EQ(s.elastic, 1);
    EXPECT_EQ(s.bucklingOutOfPlane, 1);
    EXPECT_EQ(s.fireDuration, 30);
    for (const KOLP_FIRE_SIDE &side : s.fireSides) {
        EXPECT_EQ(side.exposed, 1);
        EXPECT_EQ(side.tCh, 10);
        // no own t_f: a protected side's board fails at t_ch, as on the wall
        EXPECT_EQ(side.separateTf, 0);
        EXPECT_EQ(side.tF, side.tCh);
        EXPECT_DOUBLE_EQ(side.k2, 0.9);
        EXPECT_DOUBLE_EQ(side.dEf, 20.0);
    }
    EXPECT_DOUBLE_EQ(s.charringRate, 0.0);
}

TEST(KolpFuge, SpringsByModeAndResultPositions)
{
    KOLP_FUGE j(0.0, 0.0, 1000.0, 0.0, 1, nullptr);
    using Getter = double (KOLP_FUGE::*)() const;
    struct Spring {
        int KOLP_FUGE::*mode;
        double KOLP_FUGE::*user;
        Getter feder;
    } springs[] = {
        {&KOLP_FUGE::modeCpl, &KOLP_FUGE::userCpl, &KOLP_FUGE::federCpl},
        {&KOLP_FUGE::modeCpm, &KOLP_FUGE::userCpm, &KOLP_FUGE::federCpm},
        {&KOLP_FUGE::modeCmn, &KOLP_FUGE::userCmn, &KOLP_FUGE::federCmn},
        {&KOLP_FUGE::modeCpn, &KOLP_FUGE::userCpn, &KOLP_FUGE::federCpn},
        {&KOLP_FUGE::modeCml, &KOLP_FUGE::userCml, &KOLP_FUGE::federCml},
        {&KOLP_FUGE::modeCmm, &KOLP_FUGE::userCmm, &KOLP_FUGE::federCmm},
    };
    // Mode 0 "frei" the user value (kN/m2, kNm/m as typed), 1 "auto" (0.0 for an unknown
    // connection type), 2 "gelenkig" 0.0, 3 "starr": 1.3e9 kN/m2 (= 1.3e6 N/mm2) for the
    // translations (the first, second and fourth getter), 1.3e6 kNm/m for the rotations;
    // another value counts as "frei".
    j.connectionType = 7;
    for (int s = 0; s < 6; ++s) {
        const bool translation = s == 0 || s == 1 || s == 3;
        const struct {
            int mode;
            double value;
        } modes[] = {{0, 10000.0}, {1, 0.0}, {2, 0.0}, {3, translation ? 1.3e9 : 1.3e6},
                     {7, 10000.0}};
        for (const auto &m : modes) {
            j.*(springs[s].mode) = m.mode;
            EXPECT_DOUBLE_EQ((j.*(springs[s].feder))(), m.value) << s << " mode " << m.mode;
        }
        j.*(springs[s].user) = 2500.0;
        j.*(springs[s].mode) = 0;
        EXPECT_DOUBLE_EQ((j.*(springs[s].feder))(), 2500.0) << s;
    }

    // 1000 mm at spacing 100: ten points 0.05 ... 0.95; at 300: 0.2, 0.5, 0.8 (centred, one
    // spacing apart); 150 mm at 100: the middle.
    EXPECT_DOUBLE_EQ(j.length(), 1000.0);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(j.relativePosition(i), 0.05 + 0.1 * i, 1e-12) << i;
    j.spacing = 300.0;
    EXPECT_NEAR(j.relativePosition(0), 0.2, 1e-12);
    EXPECT_NEAR(j.relativePosition(1), 0.5, 1e-12);
    EXPECT_NEAR(j.relativePosition(2), 0.8, 1e-12);
    KOLP_FUGE shortJoint(0.0, 0.0, 0.0, 150.0, 2, nullptr);
    EXPECT_DOUBLE_EQ(shortJoint.relativePosition(0), 0.5);
    shortJoint.spacing = 0.0;
    EXPECT_DOUBLE_EQ(shortJoint.relativePosition(3), 0.5);
}

// "Fuge bemessen" switched on: a joint whose spring about the panel normal still stands at the
// default "starr" takes the connection's own stiffness ("auto"); a joint designed already, or one
// whose c_m,n the user set to another mode, keeps its modes; the other springs keep theirs. The
// notice names "starr" of a designed joint only, with the automatic value it would take.
TEST(KolpFuge, BecomingDesignedTakesTheConnectionsOwnStiffnessAboutTheNormal)
{
    KOLP_FUGE j(0.0, 0.0, 1000.0, 0.0, 1, nullptr);
    ASSERT_EQ(j.modeCmn, FUGE_FEDER_STARR);
    EXPECT_EQ(j.rigidCmnNotice(), "");  // not designed
    j.setDesigned(true);
    EXPECT_EQ(j.bemessen, 1);
    EXPECT_EQ(j.modeCmn, FUGE_FEDER_AUTO);
    EXPECT_EQ(j.modeCpl, FUGE_FEDER_STARR);
    EXPECT_EQ(j.modeCpm, FUGE_FEDER_STARR);
    EXPECT_EQ(j.modeCmm, FUGE_FEDER_STARR);
    EXPECT_EQ(j.rigidCmnNotice(), "");

    // Chosen "starr" on a designed joint stays, and is named.
    j.modeCmn = FUGE_FEDER_STARR;
    j.setDesigned(true);
    EXPECT_EQ(j.modeCmn, FUGE_FEDER_STARR);
    const std::string notice = j.rigidCmnNotice();
    EXPECT_NE(notice.find("\"starr\""), std::string::npos) << notice;
    EXPECT_NE(notice.find("folgt dann dem FE-Netz"), std::string::npos) << notice;
    EXPECT_NE(notice.find("\"auto\" nimmt die Steifigkeit der Verbindung (" +
                          springValueDigits(j.automaticSpring(FUGE_AXIS_MN)) + " kNm/m)"),
              std::string::npos)
        << notice;
    j.setDesigned(false);
    EXPECT_EQ(j.modeCmn, FUGE_FEDER_STARR);
    EXPECT_EQ(j.rigidCmnNotice(), "");

    for (int mode : {FUGE_FEDER_FREI, FUGE_FEDER_GELENKIG, FUGE_FEDER_AUTO}) {
        KOLP_FUGE k(0.0, 0.0, 1000.0, 0.0, 2, nullptr);
        k.modeCmn = mode;
        k.setDesigned(true);
        EXPECT_EQ(k.modeCmn, mode);
    }
}

// A spring about the normal within a factor of 100 of "starr" (1.3e6 kNm/m) gathers the same
// end moments that follow the net: a designed joint's notice names it with its mode and value.
TEST(KolpFuge, ANearlyRigidSpringAboutTheNormalIsNamed)
{
    KOLP_FUGE j(0.0, 0.0, 1000.0, 0.0, 1, nullptr);
    j.modeCmn = FUGE_FEDER_FREI;
    const struct {
        double value;
        bool designed;
        bool named;
    } cases[] = {{12999.0, true, false}, {13000.0, true, true}, {1e5, true, true}, {1e5, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        j.userCmn = c.value;
        j.bemessen = c.designed ? 1 : 0;
        EXPECT_EQ(j.nearlyRigidCmn(), c.value >= 13000.0);
        const std::string notice = j.rigidCmnNotice();
        EXPECT_EQ(!notice.empty(), c.named) << notice;
        if (!c.named)
            continue;
        EXPECT_EQ(notice.rfind("Drehfeder um n-Richtung nahezu starr (" + j.springText(FUGE_AXIS_MN) +
                                   "): das Moment um die Plattennormale an den Fugenenden folgt dann "
                                   "dem FE-Netz, nicht der Verbindung, und mit ihm das Ergebnis des "
                                   "Nachweises; \"auto\" nimmt die Steifigkeit "
                                   "der Verbindung (",
                               0),
                  0u)
            << notice;
    }
}

// Three significant digits in fixed notation (the list printed 4.32 kNm/m as "4"), with the mode
// and unit of the spring.
TEST(KolpFuge, SpringValuesKeepTheirDigitsAndUnit)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {{4.3219, "4.32"}, {43.21, "43.2"}, {25.0, "25"}, {25000.0, "25000"},
                 {0.04321, "0.0432"}, {1.3e6, "1300000"}, {0.0, "0"}, {-12.5, "-12.5"}};
    for (const auto &c : cases)
        EXPECT_EQ(springValueDigits(c.value), c.text) << c.value;

    KOLP_FUGE j(0.0, 0.0, 1000.0, 0.0, 1, nullptr);
    j.modeCmn = FUGE_FEDER_FREI;
    j.userCmn = 4.32;
    EXPECT_EQ(j.springText(FUGE_AXIS_MN), "frei, 4.32 kNm/m");
    j.modeCmn = FUGE_FEDER_STARR;
    EXPECT_EQ(j.springText(FUGE_AXIS_MN), "starr, 1300000 kNm/m");
    j.modeCpl = FUGE_FEDER_GELENKIG;
    EXPECT_EQ(j.springText(FUGE_AXIS_PL), "gelenkig, 0 kN/m\375");
}
