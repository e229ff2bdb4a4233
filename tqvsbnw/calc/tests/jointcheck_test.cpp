// The joint check: hand calculations per connection type (forces per fastener = spring force x
// spacing e), the guards of missing capacities, and the point check with its row, design switch
// and governing states. No annex is active: gamma_M 1.3 (timber and connections), gamma_M2 1.25
// and gamma_M0 1.1 (steel); k_mod 0.8 (medium-term, service class 1) for panel and board.
#include "tqvsbnw/calc/jointcheck.h"
#include "tqvsbnw/calc/checkdescriptors.h"
#include "tqvsbnw/calc/resultsources.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/connectorhelpers.h"
#include "Meba76qt/fastenertype.h"
#include "fe/idgroup.h"
#include "fe/kolpnet.h"
#include "model/kolpdata.h"
#include "nad/nadset.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/querschnitt/stguete.h"
#include "tqvsbnw/designrun.h"
#include "orvoextr/extrem/appstore.h"
#include "testdata/support/jointrecord.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

const double KMOD = 0.8;       // medium-term, service class 1
const double GAMMA = 1.3;      // timber and connections without annex
const double GAMMA_M2 = 1.25;  // steel without annex
const double E = 100.0;        // fastener spacing [mm]

class JointCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved5 = activeEc5Nad;
        saved3 = activeEc3Nad;
        saved9 = activeEc9Nad;
        activeEc5Nad = nullptr;
        activeEc3Nad = nullptr;
        activeEc9Nad = nullptr;
        std::memset(&layup, 0, sizeof layup);
        layup.anz_schichten = 1;
        layup.schicht[0].material = MAT_NADELHOLZ;
        layup.schicht[0].guete = 5;  // C24
        std::memset(&in, 0, sizeof in);
        in.layup = &layup;
        in.serviceClass = 1;
        in.spacing = E;
        in.rowCount = 1;
        in.boardMaterial = MAT_SPERRHOLZ;
        in.boardGrade = 2;
        in.boardThickness = 24.0;
        forces = JointForces{};
        forces.loadDurationClass = 2;
    }
    void TearDown() override
    {
        activeEc5Nad = saved5;
        activeEc3Nad = saved3;
        activeEc9Nad = saved9;
    }
    JointDesignResult run()
    {
        JointDesignResult r;
        EXPECT_EQ(jointDesignValues(&in, &forces, &r), 0);
        return r;
    }
    // A splice board on top (type 0) or on both sides (type 2): capacities R_t,k 10000, R_head,k
    // 3000, R_la,k 2000, R_ax,k 4000 / 5000 / 6000, R_ax,k,b 3500; levers a_1 40, a_2 20, panel
    // 60; board 160 mm wide, one row on each side 20 mm from the joint (the rows' lever z = 2 x 20
    // = 40 mm); board section per metre A_1 20000, W_1 80000, half board A_2 1000, W_2 4000; strengths
    // f_m 20, f_t 10, f_c 12, f_v 1.0 / 3.5, section 2 f_m 15, f_t 8, f_c 9 (N/mm2).
    void spliceBoard(int type) { spliceBoardCheckInput(in, type); }
    // The splice board of the type under p_m and m_l alone (medium-term).
    JointDesignResult boardUnder(int type, double pm, double ml)
    {
        spliceBoard(type);
        forces = JointForces{};
        forces.loadDurationClass = 2;
        forces.pm = pm;
        forces.ml = ml;
        return run();
    }
    static double design(double rk, double gamma = GAMMA) { return rk * KMOD / gamma; }

    NadEc5Params *saved5 = nullptr;
    NadEc3Params *saved3 = nullptr;
    NadEc9Params *saved9 = nullptr;
    KOLP_AUFBAU layup;
    FugeNachweisInput in;
    JointForces forces;
};

}  // namespace

TEST_F(JointCheck, PreconditionsOfTheHandValues)
{
    double k = 0.0;
    ASSERT_EQ(materialKmod(MAT_NADELHOLZ, 5, 1, 2, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, KMOD);
    ASSERT_EQ(materialKmod(MAT_SPERRHOLZ, 2, 1, 2, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, KMOD);
    EXPECT_DOUBLE_EQ(gammaM(MAT_BSH_EC, 0, 0), GAMMA);
    // The design value of a connection capacity with two k_mod: R_k sqrt(k1 k2) / gamma.
    EXPECT_NEAR(designValueTwoKmod(1000.0, 0.6, 0.9, 1.3), 1000.0 * std::sqrt(0.54) / 1.3, 1e-9);
}

TEST_F(JointCheck, ConnectorTypes)
{
    // SLOT: F_1 = p_m e keeps the sign of the analysis (tension across the joint negative), U
    // is its size: 5000 N / (20000 N * 0.8 / 1.3) = 0.40625 in tension and in compression.
    in.connectionType = FUGE_SLOT;
    in.values.slotFxRk = 20000.0;
    JointDesignResult r;
    for (double pm : {-50.0, 50.0}) {
        SCOPED_TRACE(pm);
        forces.pm = pm;
        r = run();
        EXPECT_NEAR(r.connectorForce1, pm * 100.0, 1e-9);
        EXPECT_NEAR(r.connectorCapacity1, 20000.0 * 0.8 / 1.3, 1e-9);
        EXPECT_NEAR(r.connectorUtilisation, 0.40625, 1e-12);
        EXPECT_DOUBLE_EQ(r.fastenerUtilisation, r.connectorUtilisation);
        EXPECT_DOUBLE_EQ(r.kmod, KMOD);
    }

    // X-fix: F_1 = p_l e, F_2 = p_m e; R = 13000 * 0.8 / 1.3 = 8000 N. U is the interaction
    // U_1^2 + U_2^2 while it is at most 1, above it the factor eta = sqrt(U_1^2 + U_2^2) by which
    // the forces exceed the capacity (not the square of the overload).
    struct Case {
        int type;
        double pl, pm;
        double U1, U2, U;
    };
    const Case cases[] = {
        {FUGE_XFIX_C45, 72.0, -72.0, 0.9, 0.9, std::sqrt(1.62)},  // interaction 1.62 > 1: eta
        {FUGE_XFIX_C45, 48.0, 56.0, 0.6, 0.7, 0.85},          // the interaction 0.85 governs
        {FUGE_XFIX_C90, 20.0, 60.0, 0.25, 0.75, 0.75},        // U_2 governs
        {FUGE_XFIX_C90, -40.0, 0.0, 0.5, 0.0, 0.5},           // U_1 governs
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pl);
        in.connectionType = c.type;
        in.values.connectorFxFy[0] = in.values.connectorFxFy[1] = 13000.0;
        forces.pl = c.pl;
        forces.pm = c.pm;
        r = run();
        EXPECT_NEAR(r.connectorCapacity1, 8000.0, 1e-9);
        EXPECT_NEAR(r.connectorUtilisation1, c.U1, 1e-12);
        EXPECT_NEAR(r.connectorUtilisation2, c.U2, 1e-12);
        // U_kom by the check's rule: the interaction while at most 1, above it eta (= U).
        const double sum = c.U1 * c.U1 + c.U2 * c.U2;
        const double kom = sum > 1.0 ? std::sqrt(sum) : sum;
        EXPECT_NEAR(r.connectorInteraction, kom, 1e-12);
        EXPECT_NEAR(r.connectorUtilisation, c.U, 1e-12);
        double row[32];
        fillJointCheckRow(r, row);
        EXPECT_NEAR(row[25], 8000.0, 1e-9);
        EXPECT_NEAR(row[27], c.pl * E, 1e-9);
        EXPECT_NEAR(row[28], c.pm * E, 1e-9);
        EXPECT_NEAR(row[29], c.U1, 1e-12);
        EXPECT_NEAR(row[31], kom, 1e-12);
    }
}

TEST_F(JointCheck, CrossedScrews)
{
    // R_t,d = 20000 * 0.8 / 1.25 = 12800, R_ax,1,d = 10000 * 0.8 / 1.3 = 6153.85 (the smallest),
    // R_la,d = 3000 * 0.8 / 1.3, R_M,d = 2 * 20000 / 1000 / 1.25 = 32 Nm.
    in.connectionType = FUGE_VG_SCHRAUBEN_45;
    in.capacity.rtuk = 20000.0;
    in.capacity.faxkT1 = 10000.0;
    in.capacity.faxkT2 = 12000.0;
    in.capacity.faxkC = 15000.0;
    in.capacity.capacity = 3000.0;
    in.capacity.myk = 20000.0;
    const double Rax = 10000.0 * 0.8 / 1.3, Rla = 3000.0 * 0.8 / 1.3;

    // The screws at 45 degrees: the more loaded one carries (F_y + F_z) / (2 cos 45) =
    // (F_y + F_z) / sqrt 2; the check takes the larger factor sqrt 5 in U_Fax and U_kom alike.
    EXPECT_NEAR(crossedScrewAxisFactor(), 1.0 / std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(crossedScrewAxialFactor(), std::sqrt(5.0), 1e-14);

    // Only an across force p_m = 20 kN/m: F_m = 2000 N; U_ax = sqrt 5 F_m / R_ax,d = 0.7267,
    // the interaction its square.
    forces.pm = 20.0;
    JointDesignResult r = run();
    EXPECT_NEAR(r.tensionCapacity, 12800.0, 1e-9);
    EXPECT_NEAR(r.axialCapacity, Rax, 1e-9);
    EXPECT_NEAR(r.momentCapacity, 32.0, 1e-12);
    EXPECT_NEAR(r.axialUtilisation, 2000.0 * std::sqrt(5.0) / Rax, 1e-9);
    EXPECT_NEAR(r.interactionUtilisation, std::pow(2000.0 * std::sqrt(5.0) / Rax, 2), 1e-12);
    EXPECT_NEAR(r.connectorUtilisation, 2000.0 * std::sqrt(5.0) / Rax, 1e-9);
    // Across and normal to the panel add: p_m = 5, p_n = -3 kN/m, F_y + F_z = 800 N; with p_l =
    // 12 kN/m U_Fv = 1200 / R_la,d / 2 = 0.325, U_kom = 0.325^2 + (sqrt 5 800 / R_ax,d)^2.
    forces.pm = 5.0;
    forces.pn = -3.0;
    forces.pl = 12.0;
    r = run();
    const double ax = std::sqrt(5.0) * 800.0 / Rax, la = 1200.0 / Rla / 2;
    EXPECT_NEAR(la, 0.325, 1e-12);
    EXPECT_NEAR(r.axialUtilisation, ax, 1e-12);
    EXPECT_NEAR(r.lateralUtilisation, la, 1e-12);
    EXPECT_NEAR(r.interactionUtilisation, la * la + ax * ax, 1e-12);
    EXPECT_NEAR(r.connectorUtilisation, std::max(la, ax), 1e-12);  // the sum of squares lies below
    forces = JointForces{};
    forces.loadDurationClass = 2;
    forces.pm = 20.0;
    r = run();
    EXPECT_EQ(r.momentUtilisation, 0.0);
    double row[32];
    fillJointCheckRow(r, row);
    EXPECT_NEAR(row[28], 2000.0, 1e-9);  // F_m
    EXPECT_NEAR(row[13], r.axialUtilisation, 0.0);
    EXPECT_NEAR(row[14], r.interactionUtilisation, 0.0);

    // A moment about the joint line m_l = -0.5 kNm/m: M = 50 Nm, U_M = 50 / 32 governs; a force
    // along the joint p_l = 30 kN/m: U_la = 3000 / R_la,d / 2 = 0.8125.
    forces = JointForces{};
    forces.loadDurationClass = 2;
    forces.ml = -0.5;
    forces.pl = 30.0;
    r = run();
    EXPECT_NEAR(r.momentUtilisation, 50.0 / 32.0, 1e-12);
    EXPECT_NEAR(r.lateralUtilisation, 3000.0 / Rla * 0.5, 1e-12);
    EXPECT_NEAR(r.interactionUtilisation, std::pow(3000.0 / Rla * 0.5, 2), 1e-12);
    EXPECT_NEAR(r.connectorUtilisation, 50.0 / 32.0, 1e-12);

    // An interaction above 1 counts as eta = sqrt(interaction): lateral term 2 and axial term
    // 0.1 give 4.01, the fasteners U = sqrt(4.01) = 2.0025, not 4.01; U_kom (table and
    // diagram) is that eta too.
    forces = JointForces{};
    forces.loadDurationClass = 2;
    forces.pl = 4.0 * Rla / E;                        // F_l / R_la,d * 0.5 = 2
    forces.pm = 0.1 / std::sqrt(5.0) * Rax / E;       // sqrt 5 F_m / R_ax,d = 0.1
    r = run();
    EXPECT_NEAR(r.lateralUtilisation, 2.0, 1e-12);
    EXPECT_NEAR(r.interactionUtilisation, std::sqrt(4.01), 1e-12);
    EXPECT_NEAR(r.connectorUtilisation, std::sqrt(4.01), 1e-12);
    EXPECT_NEAR(r.fastenerUtilisation, std::sqrt(4.01), 1e-12);
}

TEST_F(JointCheck, SpliceBoardOnTopTimber)
{
    // p_l 2, p_m -6 (the joint pulled apart), p_n 5 kN/m, no moments. Fasteners: P = |p_m|,
    // F_m 600, F_l 200,
    // F_la = sqrt(600^2 + 200^2) = 632.46 N; F_ax = 500 * 40 / (40 - 20) = 1000 N against
    // R_ax,d = min(R_ax,1, R_ax,2, max(R_head, R_ax,b), R_t) = R_ax,b,d = 3500 * 0.8 / 1.3.
    spliceBoard(FUGE_STOSSBRETT_OBEN);
    forces.pl = 2.0;
    forces.pm = -6.0;
    forces.pn = 5.0;
    JointDesignResult r = run();
    const double Rla = design(2000.0), Raxb = design(3500.0);
    EXPECT_NEAR(r.tensionCapacity, 10000.0 * 0.8 / GAMMA_M2, 1e-9);
    EXPECT_NEAR(r.axialCapacity, Raxb, 1e-9);
    EXPECT_NEAR(r.lateralForce, std::sqrt(600.0 * 600.0 + 200.0 * 200.0), 1e-9);
    EXPECT_NEAR(r.axialForce, 1000.0, 1e-9);
    const double Ula = std::sqrt(400000.0) / Rla, Uax = 1000.0 / Raxb;
    EXPECT_NEAR(r.lateralUtilisation, Ula, 1e-12);
    EXPECT_NEAR(r.axialUtilisation, Uax, 1e-12);
    EXPECT_NEAR(r.interactionUtilisation, Ula * Ula + Uax * Uax, 1e-12);
    EXPECT_NEAR(r.fastenerUtilisation, Ula, 1e-12);  // 0.5139 > 0.4796 > 0.4643

    // Overloaded fasteners: U_Fv 2.00 and U_ax 0.10 give the interaction 4.01 > 1, printed as
    // eta = sqrt(4.01) = 2.0025 (U_max 2.00, not 4.01); the component's maximum follows.
    forces = JointForces{};
    forces.loadDurationClass = 2;
    forces.pm = 2.0 * Rla / E;                 // F_la = 2 R_la,d
    forces.pn = 0.1 * Raxb / (2.0 * E);        // F_ax = 2 |p_n| e = 0.1 R_ax,d
    JointDesignResult over = run();
    EXPECT_NEAR(over.lateralUtilisation, 2.0, 1e-12);
    EXPECT_NEAR(over.axialUtilisation, 0.1, 1e-12);
    EXPECT_NEAR(over.interactionUtilisation, std::sqrt(4.01), 1e-12);
    EXPECT_NEAR(over.fastenerUtilisation, std::sqrt(4.01), 1e-12);
    double overRow[32];
    fillJointCheckRow(over, overRow);
    EXPECT_NEAR(overRow[14], std::sqrt(4.01), 1e-12);  // the U_kom diagram's value
    EXPECT_NEAR(over.connectorUtilisation, std::max(std::sqrt(4.01), over.boardUtilisation), 1e-12);
    forces.pl = 2.0;
    forces.pm = -6.0;
    forces.pn = 5.0;
    r = run();

    // Board: N_b = -p_m = 6 (tension), M_b = 0 - |p_n a_2| / 1000 = -0.1 kNm/m; sigma_N = 0.3 (tension),
    // sigma_m = 0.1 / 80000 * 1e6 = 1.25; U_sigma,1 = 0.3 / 6.1538 + 1.25 / 12.3077 = 0.1503;
    // tau_1 = 5 * 1500 / 20000 = 0.375 against f_v,d,1 = 0.6154 (0.609375); tau_2 = 0.15 against
    // 2.1538; sigma_2 = 2000 / 1000 = 2 against f_t,d,2 = 4.923 (0.40625).
    EXPECT_NEAR(r.boardNormalForce, 6.0, 1e-12);
    EXPECT_NEAR(r.boardMoment, -0.1, 1e-12);
    EXPECT_NEAR(r.sigmaUtilisation1, 0.3 / design(10.0) + 1.25 / design(20.0), 1e-12);
    EXPECT_NEAR(r.tauUtilisation1, 0.375 / design(1.0), 1e-12);
    EXPECT_NEAR(r.tauUtilisation2, 0.15 / design(3.5), 1e-12);
    EXPECT_NEAR(r.sigmaUtilisation2, 2.0 / design(8.0), 1e-12);
    EXPECT_NEAR(r.boardUtilisation, 0.609375, 1e-12);
    EXPECT_NEAR(r.connectorUtilisation, 0.609375, 1e-12);
    double row[32];
    fillJointCheckRow(r, row);
    EXPECT_NEAR(row[0], 0.609375, 1e-12);
    EXPECT_NEAR(row[5], 2.0, 1e-12);             // max(0.3 + 1.25, 2 + 0)
    EXPECT_NEAR(row[6], 0.375, 1e-12);
    EXPECT_NEAR(row[11], Ula, 1e-12);
    EXPECT_NEAR(row[22], 0.609375, 1e-12);
    EXPECT_NEAR(row[24], 0.609375, 1e-12);

    // Compression across (p_m 6) without moment (m_l = 0): P = |p_m|, N_b = -p_m, M_b = 0;
    // U_sigma,1 is linear, |sigma_N| / f_c,d; row 4 is the larger of the two lower edges:
    // max(-0.3, 0) = 0.
    forces = JointForces{};
    forces.loadDurationClass = 2;
    forces.pm = 6.0;
    r = run();
    EXPECT_NEAR(r.acrossForce, 6.0, 1e-12);
    EXPECT_NEAR(r.boardNormalForce, -6.0, 1e-12);
    EXPECT_EQ(r.boardMoment, 0.0);
    EXPECT_NEAR(r.sigmaUtilisation1, 0.3 / design(12.0), 1e-12);
    EXPECT_EQ(r.axialUtilisation, 0.0);
    fillJointCheckRow(r, row);
    EXPECT_NEAR(row[4], 0.0, 1e-12);
    EXPECT_NEAR(r.sigmaC, -0.3, 1e-12);
}

TEST_F(JointCheck, MomentOpensOrClosesTheBoardSide)
{
    // m_l = -0.6 kNm/m opens the top board (type 0): P = 0.6 / 60 * 1000 = 10 kN/m, N_b = 10,
    // M_b = 10 * 24 * 0.5 / 1000 = 0.12; it closes the bottom board (type 1): M_b = m_l, N_b = 0.
    spliceBoard(FUGE_STOSSBRETT_OBEN);
    forces.ml = -0.6;
    JointDesignResult r = run();
    EXPECT_NEAR(r.acrossForce, 10.0, 1e-12);
    EXPECT_NEAR(r.lateralUtilisation, 1000.0 / design(2000.0), 1e-12);
    EXPECT_NEAR(r.boardNormalForce, 10.0, 1e-12);
    EXPECT_NEAR(r.boardMoment, 0.12, 1e-12);
    EXPECT_NEAR(r.sigmaUtilisation1, 0.5 / design(10.0) + 1.5 / design(20.0), 1e-12);

    spliceBoard(FUGE_STOSSBRETT_UNTEN);
    r = run();
    EXPECT_EQ(r.acrossForce, 0.0);
    EXPECT_EQ(r.lateralUtilisation, 0.0);
    EXPECT_EQ(r.boardNormalForce, 0.0);
    EXPECT_NEAR(r.boardMoment, -0.6, 1e-12);
    EXPECT_NEAR(r.sigmaUtilisation1, 7.5 / design(20.0), 1e-12);
}

TEST_F(JointCheck, JointPulledApartLoadsTheBoardInTension)
{
    // The analysis gives p_m < 0 for a joint pulled apart; the one-sided board then carries the
    // tension N_b = -p_m and is rated against f_t,d, a joint pressed together against f_c,d.
    // Board on top, A_1 20000 mm2/m, W_1 80000 mm3/m, f_t,k 10, f_c,k 12, f_m,k 20 N/mm2,
    // f_d = f_k * 0.8 / 1.3 (f_t,d 6.154, f_c,d 7.385, f_m,d 12.308 N/mm2), lever z_b 60 mm.
    struct Case {
        const char *name;
        double pm, ml;       // kN/m, kNm/m
        double Nb, Mb;       // kN/m, kNm/m
        double sigmaT, sigmaC, U;
    } cases[] = {
        // sigma_t = 6 * 1000 / 20000 = 0.3 N/mm2; U = 0.3 / 6.154 = 0.04875
        {"pulled apart", -6.0, 0.0, 6.0, 0.0, 0.3, 0.0, 0.3 / design(10.0)},
        // sigma_c = -0.3 N/mm2; U = 0.3 / 7.385 = 0.040625
        {"pressed together", 6.0, 0.0, -6.0, 0.0, 0.0, -0.3, 0.3 / design(12.0)},
        // the brief's example size: V_m,d = -0.802 kN/m gives sigma_t = 802 / 20000 = 0.0401
        {"small tension", -0.802, 0.0, 0.802, 0.0, 0.0401, 0.0, 0.0401 / design(10.0)},
        // an opening moment m_l = -0.6 adds its couple 0.6 / 60 * 1000 = 10 to the tension 2:
        // N_b = 12, M_b = 12 * 24 / 2 / 1000 = 0.144; sigma_t = 0.6, sigma_m = 0.144e6 / 80000
        // = 1.8; U = 0.6 / 6.154 + 1.8 / 12.308 = 0.24375
        {"pulled apart and opened", -2.0, -0.6, 12.0, 0.144, 0.6, 0.0,
         0.6 / design(10.0) + 1.8 / design(20.0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const JointDesignResult r = boardUnder(FUGE_STOSSBRETT_OBEN, c.pm, c.ml);
        EXPECT_NEAR(r.boardNormalForce, c.Nb, 1e-12);
        EXPECT_NEAR(r.boardMoment, c.Mb, 1e-12);
        EXPECT_NEAR(r.ftd, 10.0 * KMOD / GAMMA, 1e-12);
        EXPECT_NEAR(r.sigmaT, c.sigmaT, 1e-12);
        EXPECT_NEAR(r.sigmaC, c.sigmaC, 1e-12);
        EXPECT_NEAR(r.sigmaUtilisation1, c.U, 1e-12);
    }
}

TEST_F(JointCheck, BoltAxialCapacityByHeadAndTensionOnly)
{
    // A bolt: R_ax,d = min(R_head,d, R_t,d) = 3000 * 0.8 / 1.3, below R_ax,b,d.
    spliceBoard(FUGE_STOSSBRETT_OBEN);
    in.values.board.fastenerType = VM_BOLZEN;
    forces.pn = 5.0;
    const JointDesignResult r = run();
    EXPECT_NEAR(r.axialCapacity, design(3000.0), 1e-9);
    EXPECT_NEAR(r.axialUtilisation, 1000.0 / design(3000.0), 1e-12);
}

TEST_F(JointCheck, SpliceBoardsBothSides)
{
    // Lever of the board couple H - t = 52 + 24 = 76 mm; m_l = 0.76 kNm/m gives 10 kN/m, half of
    // p_m = 4 adds 2: P = N_b = 12 kN/m, M_b = 12 * 24 * 0.5 / 1000 = 0.144; the head capacity is
    // that of the splice-board design (R_head,k,j).
    spliceBoard(FUGE_STOSSBRETT_BEIDSEITIG);
    in.capacity.fheadRk = 99999.0;
    forces.ml = 0.76;
    forces.pm = 4.0;
    forces.pl = 2.0;
    const JointDesignResult r = run();
    EXPECT_NEAR(r.headCapacity, design(3000.0), 1e-9);
    EXPECT_NEAR(r.acrossForce, 12.0, 1e-12);
    EXPECT_NEAR(r.lateralForce, std::hypot(1200.0, 200.0), 1e-9);
    EXPECT_NEAR(r.boardNormalForce, 12.0, 1e-12);
    EXPECT_NEAR(r.boardMoment, 0.144, 1e-12);
    EXPECT_NEAR(r.sigmaUtilisation1, 0.6 / design(10.0) + 1.8 / design(20.0), 1e-12);
    // Section 2 carries half of p_l: sigma_2 = 1000 * 1 / 1000 = 1.
    EXPECT_NEAR(r.sigmaUtilisation2, 1.0 / design(8.0), 1e-12);
}

TEST_F(JointCheck, SteelBoard)
{
    // Steel board on top, p_l 2, p_m -6 (tension), m_m 1, m_n 0.5: sigma_1 = 0.3; the moments as
    // the forces of their couples, m_m / e_M = 1 / 0.060 = 16.667 kN/m and m_n / z = 0.5 / 0.040
    // = 12.5 kN/m: V_1 = 16.667, V_2 = 2 + 12.5 = 14.5, tau_1 = 1500 sqrt(V_1^2 + V_2^2) /
    // 20000; sections 2 and 3 on half the half board (A' = 500): sigma = 4, tau_2 = 1500 *
    // 16.667 / 500 = 50, tau_3 = 1500 * 12.5 / 500 = 37.5; governing the equivalent stress
    // sqrt(4^2 + 3 * 50^2) of section 2 against f_y,d = f_y / 1.1.
    spliceBoard(FUGE_STOSSBRETT_OBEN);
    in.boardMaterial = MAT_STAHLBLECH;
    in.boardGrade = 0;
    forces.pl = 2.0;
    forces.pm = -6.0;
    forces.mm = 1.0;
    forces.mn = 0.5;
    const JointDesignResult r = run();
    const double fyd = Get_StGuete_fy(0, 24.0) / 1.1;
    ASSERT_GT(fyd, 0.0);
    EXPECT_NEAR(r.fyd, fyd, 1e-12);
    EXPECT_NEAR(r.sigma1, 0.3, 1e-12);
    EXPECT_NEAR(r.boardShear1, 1000.0 / 60.0, 1e-12);
    EXPECT_NEAR(r.boardShear2, 2.0 + 500.0 / 40.0, 1e-12);
    EXPECT_NEAR(r.tau1, 1500.0 * std::hypot(1000.0 / 60.0, 2.0 + 500.0 / 40.0) / 20000.0, 1e-12);
    EXPECT_NEAR(r.tau2, 50.0, 1e-12);
    EXPECT_NEAR(r.tau3, 37.5, 1e-12);
    EXPECT_NEAR(r.boardUtilisation, std::sqrt(16.0 + 3.0 * 2500.0) / fyd, 1e-12);
    // The fasteners hold a steel-to-timber connection: the panel's k_mod.
    EXPECT_NEAR(r.axialCapacityBoard, design(3500.0), 1e-9);

    // Section 1 at the edge where bending adds to the normal stress, whatever the moment's sign:
    // sigma_N = 1000 N_b / 20000, sigma_m = 1e6 |M_b| / 80000.
    struct Case {
        const char *name;
        int type;
        double pm, ml;   // kN/m, kNm/m
        double sigma1;   // N/mm2
    } cases[] = {
        // type 1, m_l = -0.1 closes the bottom board: M_b = -0.1; N_b = 6: 0.3 + 1.25
        {"below, tension", FUGE_STOSSBRETT_UNTEN, -6.0, -0.1, 1.55},
        // type 0, m_l = 0.1 closes the top board: M_b = 0.1; N_b = 6: 0.3 + 1.25
        {"on top, tension", FUGE_STOSSBRETT_OBEN, -6.0, 0.1, 1.55},
        // N_b = -6 in compression: -0.3 - 1.25
        {"on top, compression", FUGE_STOSSBRETT_OBEN, 6.0, 0.1, -1.55},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const JointDesignResult b = boardUnder(c.type, c.pm, c.ml);
        EXPECT_NEAR(b.sigma1, c.sigma1, 1e-12);
        EXPECT_NEAR(b.sigmaUtilisation1, std::fabs(c.sigma1) / fyd, 1e-12);
    }
}

// The moment about the panel normal m_n reaches board and fasteners only as the couple of the
// fastener rows on both sides of the joint: each row carries p_l +- m_n / z along the joint, z the
// distance of the rows' centres across the joint (the first row e from the joint on either side,
// and (n - 1) row spacings a for n rows a side: z = 2 e + (n - 1) a). The hanging panel: screws
// at 700 mm in a 160 mm board, 40 mm either side of the joint (z = 80 mm) under m_n 22.97 kNm/m
// and p_l -40 kN/m: n_l = 40 + 22.97 / 0.080 = 327.125 kN/m. A small m_n (0.05 kNm/m beside p_l
// 20) barely moves the result: 20 + 0.05 / 0.080 = 20.625. A board of 100 mm with the rows 30 mm
// from the joint (20 mm from its edges, as the example's joint) has z = 60 mm, not the 40 mm
// between the rows' distances to the board's edges.
TEST_F(JointCheck, MomentAboutTheNormalAsTheCoupleOfTheFastenerRows)
{
    struct Case {
        const char *name;
        int type, material, rows;
        double rowSpacing, pl, mn;
        double z, nl;  // mm, kN/m
    } const cases[] = {
        {"hanging panel, timber board", FUGE_STOSSBRETT_OBEN, MAT_SPERRHOLZ, 1, 0.0, -40.0, 22.97, 80.0, 327.125},
        {"hanging panel, steel board", FUGE_STOSSBRETT_UNTEN, MAT_STAHLBLECH, 1, 0.0, -40.0, 22.97, 80.0, 327.125},
        {"hanging panel, both faces", FUGE_STOSSBRETT_BEIDSEITIG, MAT_SPERRHOLZ, 1, 0.0, -40.0, 22.97, 80.0, 327.125},
        {"small moment", FUGE_STOSSBRETT_OBEN, MAT_SPERRHOLZ, 1, 0.0, 20.0, 0.05, 80.0, 20.625},
        // two rows a side 20 mm apart, at 40 and 60 mm from the joint: the centres 2 x 40 + 20 =
        // 100 mm apart, n_l = 20 + 0.6 / 0.100 = 26
        {"two rows", FUGE_STOSSBRETT_OBEN, MAT_SPERRHOLZ, 2, 20.0, 20.0, 0.6, 100.0, 26.0},
        // the example's board: b = 100, e = 30: z = 60, n_l = 0.186 + 2.806 / 0.060 = 46.953
        {"rows 30 mm from the joint", FUGE_STOSSBRETT_OBEN, MAT_SPERRHOLZ, 1, 0.0, 0.186, 2.806, 60.0,
         0.186 + 2.806 / 0.060},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        spliceBoard(c.type);
        in.boardMaterial = c.material;
        in.boardGrade = c.material == MAT_STAHLBLECH ? 0 : 2;
        in.spacing = 700.0;
        in.rowCount = c.rows;
        in.rowSpacing = c.rowSpacing;
        in.values.board.edgeDistanceCopy = c.z == 60.0 ? 30.0 : 40.0;
        in.boardWidth = c.z == 60.0 ? 100.0 : 160.0;
        forces = JointForces{};
        forces.loadDurationClass = 2;
        forces.pl = c.pl;
        forces.pm = 10.0;
        forces.mn = c.mn;
        EXPECT_DOUBLE_EQ(jointRowLever(in), c.z);
        EXPECT_NEAR(jointAlongRowForce(in, forces), c.nl, 1e-9);
        const JointDesignResult r = run();
        // Fasteners: F_v,d = sqrt(n_m^2 + n_l^2) e / n with n_m = |p_m| = 10 (both faces: 5).
        const double nm = c.type == FUGE_STOSSBRETT_BEIDSEITIG ? 5.0 : 10.0;
        EXPECT_NEAR(r.forceL, c.nl * 700.0, 1e-6);
        EXPECT_NEAR(r.lateralForce, std::hypot(nm, c.nl) * 700.0 / c.rows, 1e-6);
        EXPECT_NEAR(r.lateralUtilisation, std::hypot(nm, c.nl) * 700.0 / c.rows / design(2000.0), 1e-9);
        // Board: the shear along the joint V_2 = n_l (both faces: half per board) over A_1.
        const double V2 = c.type == FUGE_STOSSBRETT_BEIDSEITIG ? 0.5 * c.nl : c.nl;
        EXPECT_NEAR(r.boardShear2, V2, 1e-9);
        if (c.material == MAT_STAHLBLECH) {
            // tau_1 = 1500 V / A_1 with V = V_2 (no out-of-plane shear); tau_3 of the half boards
            // from the couple's force 22.97 / 0.080 = 287.125 on A' = 500.
            EXPECT_NEAR(r.tau1, 1500.0 * V2 / 20000.0, 1e-9);
            EXPECT_NEAR(r.tau3, 1500.0 * 287.125 / 500.0, 1e-9);
        } else {
            EXPECT_NEAR(r.tau2, 1500.0 * V2 / 20000.0, 1e-9);
            EXPECT_NEAR(r.tauUtilisation2, 1500.0 * V2 / 20000.0 / design(3.5), 1e-9);
        }
    }
    // The hanging panel by hand: tau_par = 1500 * 327.125 / 20000 = 24.53 N/mm2 (adding the
    // moment as a force gave 1500 * 62.97 / 20000 = 4.72), F_v,d = sqrt(10^2 + 327.125^2) * 700 =
    // 229 095 N (without the moment 28 862 N).
    EXPECT_NEAR(1500.0 * 327.125 / 20000.0, 24.534, 1e-3);
    EXPECT_NEAR(std::hypot(10.0, 327.125) * 700.0, 229095.0, 1.0);

    // Rows that leave no lever (on the joint line): a moment about the normal cannot be carried,
    // the utilisations are undefined; without the moment nothing changes.
    spliceBoard(FUGE_STOSSBRETT_OBEN);
    in.boardMaterial = MAT_SPERRHOLZ;
    in.spacing = E;
    in.rowCount = 1;
    in.rowSpacing = 0.0;
    in.boardWidth = 40.0;
    in.values.board.edgeDistanceCopy = 0.0;
    forces = JointForces{};
    forces.loadDurationClass = 2;
    forces.pl = 2.0;
    EXPECT_DOUBLE_EQ(jointRowLever(in), 0.0);
    JointDesignResult r = run();
    EXPECT_NEAR(r.lateralForce, 200.0, 1e-9);
    EXPECT_LT(r.connectorUtilisation, 1.0);
    forces.mn = 0.1;
    r = run();
    EXPECT_EQ(r.fastenerUtilisation, JOINT_U_UNDEFINED);
    EXPECT_EQ(r.boardUtilisation, JOINT_U_UNDEFINED);
}

// The moment about the axis across the joint m_m enters the out-of-plane shear V_1 as the force
// of its couple through the thickness (the lever e_M of the opening m_l): one board z_b = 60 mm,
// V_1 = 5 + 1.2 / 0.060 = 25 kN/m, tau_1 = 1500 * 25 / 20000 = 1.875 N/mm2; both faces H - t =
// 52 + 24 = 76 mm, V_1 = (5 + 1.2 / 0.076) / 2 = 10.395 kN/m per board.
TEST_F(JointCheck, MomentAcrossTheJointAsTheCoupleThroughTheThickness)
{
    struct Case {
        int type;
        double eM, V1;
    } const cases[] = {{FUGE_STOSSBRETT_OBEN, 60.0, 25.0},
                       {FUGE_STOSSBRETT_BEIDSEITIG, 76.0, 0.5 * (5.0 + 1200.0 / 76.0)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        spliceBoard(c.type);
        forces.pn = 5.0;
        forces.mm = 1.2;
        EXPECT_DOUBLE_EQ(jointThicknessLever(in), c.eM);
        const JointDesignResult r = run();
        EXPECT_NEAR(r.boardShear1, c.V1, 1e-9);
        EXPECT_NEAR(r.tau1, 1500.0 * c.V1 / 20000.0, 1e-9);
        EXPECT_NEAR(r.tauUtilisation1, 1500.0 * c.V1 / 20000.0 / design(1.0), 1e-9);
    }
}

// A C24 board on top, 24 x 160 mm, 8 mm fasteners at 700 mm, with its values from the joint:
// the section along the joint line (A_1 = 24 (1000 - 8000 / 700) = 23725.7 mm2/m) carries p_m
// = -6 kN/m across the joint, sigma_1 = 6000 / 23725.7 = 0.2529 N/mm2; the half board (A_2 =
// 24 (160 - 16) / 2 = 1728 mm2) carries p_l = 10 kN/m along it, sigma_2 = 10000 / 1728 =
// 5.787 N/mm2. k_mod 0.8, gamma_M 1.3, C24 without annex f_t,0,k 14, f_t,90,k 0.4 N/mm2:
// f_t,0,d = 8.615, f_t,90,d = 0.2462 N/mm2. Fibres along the joint: sigma_1 across them, sigma_2
// along them; fibres across the joint the other way round.
TEST_F(JointCheck, SoftwoodBoardRatedByItsFibreDirection)
{
    const double ft0 = 14.0 * KMOD / GAMMA, ft90 = 0.4 * KMOD / GAMMA;
    const double sigma1 = 6000.0 / (24.0 * (1000.0 - 8000.0 / 700.0)), sigma2 = 10000.0 / 1728.0;
    struct Case {
        int crosswise;
        double U1, U2;
    } const cases[] = {{0, sigma1 / ft90, sigma2 / ft0}, {1, sigma1 / ft0, sigma2 / ft90}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.crosswise);
        KOLP_FUGE joint(0.0, -1400.0, 0.0, 1400.0, 1, nullptr);
        joint.connectionType = FUGE_STOSSBRETT_OBEN;
        joint.boardMaterial = MAT_NADELHOLZ;
        joint.boardGrade = 5;  // C24
        joint.boardThickness = 24.0;
        joint.boardWidth = 160.0;
        joint.spacing = 700.0;
        joint.edgeDistance = 40.0;
        joint.fastener.d = 8.0;
        joint.boardCrosswise = c.crosswise;
        joint.boardOneSideValues();
        joint.fastenerInput(&in);
        in.layup = &layup;
        in.serviceClass = 1;
        forces.pm = -6.0;
        forces.pl = 10.0;
        const JointDesignResult r = run();
        EXPECT_NEAR(r.sigmaT, sigma1, 1e-9);
        EXPECT_NEAR(r.ftd, c.crosswise ? ft0 : ft90, 1e-9);
        EXPECT_NEAR(r.ftd2, c.crosswise ? ft90 : ft0, 1e-9);
        EXPECT_NEAR(r.sigmaUtilisation1, c.U1, 1e-9);
        EXPECT_NEAR(r.sigmaUtilisation2, c.U2, 1e-9);
    }
    // By hand: 0.2529 / 0.2462 = 1.027 and 5.787 / 8.615 = 0.672 with the fibres along the joint
    // (0.6 f_t,90 and f_t,90 gave 1.712 and 23.5); across it 0.0294 and 23.5.
    EXPECT_NEAR(sigma1 / ft90, 1.027, 1e-3);
    EXPECT_NEAR(sigma2 / ft0, 0.672, 1e-3);
}

// Each part takes the partial factor of its own material group of the annex: the connectors in
// the panel that of CLT ("Brettsperrholz"), a timber splice board that of its own group; none
// takes glulam's. Annex: CLT 1.2, glulam 1.45, plywood and OSB 1.1, solid timber 1.15.
// SLOT: R_d = 20000 * 0.8 / 1.2 = 13333.3 N. Plywood board: f_m,d = 20 * 0.8 / 1.1 = 14.545;
// softwood board: 20 * 0.8 / 1.15 = 13.913 N/mm2 (k_mod 0.8 of panel and board alike).
TEST_F(JointCheck, PartsTakeTheAnnexFactorsOfTheirMaterials)
{
    NadEc5Params annex;
    initEc5Nad(&annex);
    annex.gammaMClt = 1.2;
    annex.gammaMGlulam = 1.45;
    annex.gammaMPanels = 1.1;
    annex.gammaMSolid = 1.15;
    activeEc5Nad = &annex;
    in.connectionType = FUGE_SLOT;
    in.values.slotFxRk = 20000.0;
    forces.pm = 50.0;
    JointDesignResult r = run();
    EXPECT_NEAR(r.connectorCapacity1, 20000.0 * 0.8 / 1.2, 1e-9);
    struct Case {
        int material, grade;
        double gamma;
    };
    for (const Case &c : {Case{MAT_SPERRHOLZ, 2, 1.1}, Case{MAT_NADELHOLZ, 5, 1.15}}) {
        SCOPED_TRACE(c.material);
        in.boardMaterial = c.material;
        in.boardGrade = c.grade;
        r = boardUnder(FUGE_STOSSBRETT_OBEN, -6.0, 0.0);
        EXPECT_DOUBLE_EQ(r.gammaM, c.gamma);
        EXPECT_NEAR(r.fmd, 20.0 * 0.8 / c.gamma, 1e-9);
        EXPECT_NEAR(r.ftd, 10.0 * 0.8 / c.gamma, 1e-9);
    }
}

TEST_F(JointCheck, ZeroCapacitiesGiveTheUndefinedUtilisation)
{
    // Connectors and fasteners that the joint's design did not fill: 99.9, never inf or NaN.
    for (int type : {FUGE_SLOT, FUGE_XFIX_C45, FUGE_VG_SCHRAUBEN_45, FUGE_STOSSBRETT_OBEN,
                     FUGE_STOSSBRETT_BEIDSEITIG}) {
        SCOPED_TRACE(type);
        std::memset(&in.values, 0, sizeof in.values);
        std::memset(&in.capacity, 0, sizeof in.capacity);
        in.connectionType = type;
        forces.pl = 3.0;
        forces.pm = 5.0;
        forces.pn = 1.0;
        const JointDesignResult r = run();
        EXPECT_DOUBLE_EQ(r.connectorUtilisation, JOINT_U_UNDEFINED);
        double row[32];
        fillJointCheckRow(r, row);
        for (double v : row)
            EXPECT_TRUE(std::isfinite(v));
    }
    // A panel without layers has no k_mod: the capacities are 0.
    layup.anz_schichten = 0;
    in.connectionType = FUGE_SLOT;
    in.values.slotFxRk = 20000.0;
    EXPECT_DOUBLE_EQ(run().connectorUtilisation, JOINT_U_UNDEFINED);
}

// ---- The point check over a hand-built spring result -------------------------------------------

namespace {

// One joint along (0, 0) - (1000, 0) on model line 0 with a spring record over nodes 1, 2 and
// result points at 0.25 and 0.75 (kind-7 points 0 and 1); the result file goes to a temporary
// folder.
class JointPointCheck : public JointCheck {
protected:
    MEBA95_DATA &d = meba95_data;

    void SetUp() override
    {
        setComponentFileNames(QString::fromStdString(dir.path() + "/B1"), 0);
        for (int n = 1; n <= 2; ++n) {
            FeNetNode node;
            node.number = n;
            node.x = n == 1 ? 0.0 : 1000.0;
            d.kolp.netNodes << node;
        }
        d.feModel.clear();
        d.feModel.points = {{0, 0}, {1000, 0}};
        d.feModel.lines << new IdGroup(0, 1, 0, 0.0);
        joint = new KOLP_FUGE(0, 0, 1000, 0, 1, d.feModel.lines[0]);
        joint->bemessen = 1;
        joint->connectionType = FUGE_SLOT;
        joint->spacing = E;
        joint->slot.fxRk = 20000.0;
        d.joints << joint;
        FeSpringResult s;
        s.lineNumber = 1;
        s.nodeNumbers = {1, 2};
        s.jointIndex = 0;
        s.positions = {0.25, 0.75};
        d.kolp.springResultList << s;
        JointCheck::SetUp();
        d.wall.userLayup = 1;
        d.wall.layup = layup;
        d.wall.serviceClass = 1;
        d.checkValue = 0.0;
    }
    void TearDown() override
    {
        qDeleteAll(d.joints);
        d.joints.clear();
        d.kolp.clearResults();
        d.kolp.netNodes.clear();
        d.feModel.clear();
        d.wall = KOLP_WAND();
        setComponentFileNames(QString(), 0);
        // The run's load cases a test set (an array of its own, gone with it).
        designRunContext.loadCases = nullptr;
        designRunContext.loadCaseCount = 0;
        JointCheck::TearDown();
    }
    // The joint a top splice board: lateral capacity 2000 N, R_t,k 10000 N, levers 60 / 40 /
    // 20 mm; the board's net section per metre 20000 mm2 (W 80000 mm3), half board 1000 mm2,
    // strengths f_m 20, f_t 10, f_c 12, f_v 1.0 / 3.5, across f_t 8, f_c 9 N/mm2.
    void makeSpliceBoardOnTop()
    {
        joint->connectionType = FUGE_STOSSBRETT_OBEN;
        joint->oneSide.capacity.capacity = 2000.0;
        joint->oneSide.capacity.rtuk = 10000.0;
        joint->oneSide.leverPanel = 60.0;
        joint->oneSide.leverBoard = 40.0;
        joint->oneSide.edgeDistanceCopy = joint->edgeDistance = 20.0;
        joint->boardOneSide.lever = 60.0;
        joint->boardOneSide.netArea = 20000.0;
        joint->boardOneSide.netModulus = 80000.0;
        joint->boardOneSide.halfNetArea = 1000.0;
        joint->boardOneSide.strengthL1 = 20.0;
        joint->boardOneSide.strengthL2 = 10.0;
        joint->boardOneSide.strengthL3 = 12.0;
        joint->boardOneSide.strengthL4 = 1.0;
        joint->boardOneSide.strengthL4b = 3.5;
        joint->boardOneSide.strengthM2 = 8.0;
        joint->boardOneSide.strengthM3 = 9.0;
    }
    // A result row with the across force p_m at the place and as the share's mean (the kind's
    // whole row: the factors of the run's load cases behind it).
    std::vector<double> rowWith(double pm)
    {
        std::vector<double> row(size_t(jointRowComponents()), 0.0);
        row[7] = row[JOINT_ROW_SHARES + 1] = pm;
        return row;
    }

    TempDir dir{"kolps-jointcheck"};
    KOLP_FUGE *joint = nullptr;
};

}  // namespace

TEST_F(JointPointCheck, RowStatesAndSequenceNumbers)
{
    const double R = 20000.0 * 0.8 / 1.3;
    double out[32];
    // Point 1, p_m = 30 kN/m: U = 3000 / R; a first governing state with a new record id.
    const int before = d.lastId;
    std::vector<double> row = rowWith(30.0);
    ASSERT_EQ(checkJointPoint(221, 1, row.data(), out, 2), JOINT_RESULT_FLAGS);
    EXPECT_NEAR(out[0], 3000.0 / R, 1e-12);
    EXPECT_DOUBLE_EQ(out[1], KMOD);
    EXPECT_EQ(out[2], before + 1);
    EXPECT_EQ(d.lastId, before + 1);
    EXPECT_EQ(joint->fastenerResult.sequenceNumber, before + 1);
    EXPECT_EQ(joint->fastenerResult.governingPoint, 1);
    EXPECT_NEAR(joint->fastenerResult.connectorUtilisation, 3000.0 / R, 1e-12);
    EXPECT_DOUBLE_EQ(joint->governingForces.pm, 30.0);
    EXPECT_EQ(joint->governingForces.loadDurationClass, 2);
    EXPECT_DOUBLE_EQ(joint->slotGoverning.fxRk, 20000.0);
    EXPECT_NEAR(d.checkValue, 3000.0 / R, 1e-12);
    // The joint's result file holds the state.
    {
        KOLP_FUGE back(0, 0, 1, 0, -1, nullptr);  // takes an element number of its own
        ASSERT_EQ(readJointResultFile(0, &back), 1);
        EXPECT_EQ(back.fastenerResult.sequenceNumber, before + 1);
        EXPECT_DOUBLE_EQ(back.governingForces.pm, 30.0);
        d.lastId = before + 1;
    }

    // The same utilisation at point 0 keeps the first point (strictly greater replaces).
    ASSERT_EQ(checkJointPoint(221, 0, row.data(), out, 2), JOINT_RESULT_FLAGS);
    EXPECT_EQ(out[2], -1.0);
    EXPECT_EQ(joint->fastenerResult.governingPoint, 1);
    EXPECT_EQ(d.lastId, before + 1);
    // A larger one takes its place with the next number.
    row = rowWith(40.0);
    ASSERT_EQ(checkJointPoint(221, 0, row.data(), out, 2), JOINT_RESULT_FLAGS);
    EXPECT_EQ(out[2], before + 2);
    EXPECT_EQ(joint->fastenerResult.governingPoint, 0);
    EXPECT_NEAR(joint->fastenerResult.connectorUtilisation, 4000.0 / R, 1e-12);

    // Other check types and points outside the joints run no check.
    EXPECT_EQ(checkJointPoint(222, 0, row.data(), out, 2), 0);
    EXPECT_EQ(checkJointPoint(221, 2, row.data(), out, 2), 0);

    // Design switch off: a zero row with index 2 = -1, flags all the same, no state.
    joint->bemessen = 0;
    std::fill(out, out + 32, 7.0);
    row = rowWith(90.0);
    ASSERT_EQ(checkJointPoint(221, 1, row.data(), out, 2), JOINT_RESULT_FLAGS);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(out[i], i == 2 ? -1.0 : 0.0) << i;
    EXPECT_EQ(d.lastId, before + 2);
}

// The length of the stored rows is checked once per run, when the kind's points are set: rows of
// a buffer without the share means (12 values where the joints store 18) are combined at their
// own length, not widened by the load cases' factors, never read behind their twelve, and the
// joints are named unchecked with the reason.
TEST_F(JointPointCheck, RowsShorterThanTheRunsAreNotReadAndTheJointsAreNamed)
{
    designRunContext.loadCaseCount = 2;
    ASSERT_EQ(jointRowComponents(), 20);
    EinwirkungsGruppe *actions = Create_EinwirkungsGruppe();
    Einwirkung *G = New_Einwirkung(actions, 0, 1, 0, 1, 1, "G", 0, nullptr);
    Lastfall *lc = New_Lastfall(G, 0, 1, 1, "LF1", 0, nullptr, nullptr);
    NachweisGruppe *checks = Create_NachweisGruppe_Empty();
    Nachweis *check = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragf\204higkeit", 221,
                                                  Create_NachweisData(221, 10, 10, nullptr));
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(check, 0, 1, 1, "LK1"), 2, lc, 1.35, 1.0);
    std::snprintf(joint->name, sizeof joint->name, "Stoss");
    const auto jointNotes = [&] {
        std::vector<std::string> texts;
        for (const UncheckedNote &n : uncheckedNotesOf(checks))
            if (n.kind == UncheckedNote::Joint)
                texts.push_back(n.text);
        return texts;
    };
    const std::vector<double> row = rowWith(30.0);
    double out[32];

    makeCheckTypeDescriptors(7);
    for (const int given : {18, 12}) {
        SCOPED_TRACE(given);
        setDescriptorBlock(7, 2, &given);
        const bool fits = given == 18;
        EXPECT_EQ(jointRowsFit(), fits);
        // The engine's component table takes stored rows that fit widened by the two load
        // cases' factors, others at the length they have.
        EXPECT_EQ(selectCheckTypeDescriptor(7, 221, 1)->getResult->components, fits ? 20 : 12);
        joint->resetResults();
        std::fill(out, out + 32, 7.0);
        EXPECT_EQ(checkJointPoint(221, 1, row.data(), out, 2), fits ? JOINT_RESULT_FLAGS : 0);
        EXPECT_EQ(joint->fastenerResult.governingPoint, fits ? 1 : -1);
        if (fits) {
            EXPECT_TRUE(jointNotes().empty());
        } else {
            EXPECT_EQ(out[0], 7.0);  // nothing written
            EXPECT_EQ(jointNotes(), std::vector<std::string>{
                                        "Stoss: nicht nachgewiesen, die Ergebniszeilen der "
                                        "Fugen haben 12 statt 18 Werte"});
        }
    }
    // A new run's point source forgets the length told.
    APP_Point_Rows rows;
    jointPointSource(&rows);
    EXPECT_TRUE(jointRowsFit());
    EXPECT_EQ(checkJointPoint(221, 1, row.data(), out, 2), JOINT_RESULT_FLAGS);

    setDescriptorBlock(7, 0, nullptr);
    resetCheckTypeDescriptors();
    Free_NachweisGruppe(checks);
    Free_EinwirkungsGruppe(actions);
    designRunContext.loadCaseCount = 0;
}

// A SLOT joint in tension (p_m = -150 kN/m, F = 15000 N) and in compression (p_m = 60 kN/m,
// F = 6000 N) against R_d = 20000 N * 0.8 / 1.3 = 12307.7 N: U = 1.21875 and 0.4875. The
// overloaded joint in tension governs and is reported above 1, whichever comes first.
TEST_F(JointPointCheck, SlotInTensionAndInCompression)
{
    double out[32];
    for (bool tensionFirst : {true, false}) {
        SCOPED_TRACE(tensionFirst);
        joint->resetResults();
        d.checkValue = 0.0;
        std::vector<double> tension = rowWith(-150.0), compression = rowWith(60.0);
        ASSERT_EQ(checkJointPoint(221, tensionFirst ? 0 : 1,
                                  (tensionFirst ? tension : compression).data(), out, 2),
                  JOINT_RESULT_FLAGS);
        EXPECT_NEAR(out[0], tensionFirst ? 1.21875 : 0.4875, 1e-12);
        ASSERT_EQ(checkJointPoint(221, tensionFirst ? 1 : 0,
                                  (tensionFirst ? compression : tension).data(), out, 2),
                  JOINT_RESULT_FLAGS);
        EXPECT_NEAR(out[0], tensionFirst ? 0.4875 : 1.21875, 1e-12);
        EXPECT_NEAR(joint->fastenerResult.connectorUtilisation, 1.21875, 1e-12);
        EXPECT_EQ(joint->fastenerResult.governingPoint, 0);
        EXPECT_DOUBLE_EQ(joint->governingForces.pm, -150.0);
        EXPECT_NEAR(d.checkValue, 1.21875, 1e-12);
    }
}

// A SLOT connector is rated by the resultant of the force across the joint over its share, not by
// the value at its place times the spacing. Spacing 500 mm: the connectors at s = 250 and 750 mm
// with the shares [0, 500] and [500, 1000]; p_m along the joint -2 / -20 / -2 / -2 kN/m at s = 0 /
// 250 / 500 / 1000 (a peak at the first connector). By hand: F_1 = (-2 - 20) / 2 x 250 + (-20 - 2)
// / 2 x 250 = -5500 N, U = 5500 / (20000 x 0.8 / 1.3) = 0.446875 (the place's -20 x 500 = -10000 N
// would read 0.8125); the second F_1 = -2 x 500 = -1000 N, U = 0.08125.
TEST_F(JointPointCheck, SlotRatedByTheResultantOverItsShare)
{
    calc_mode = CALC_SCHEIBE;  // p_m is a force of the in-plane modes
    for (const auto &[number, x] : {std::pair<int, double>{3, 250.0}, {4, 500.0}}) {
        FeNetNode node;
        node.number = number;
        node.x = x;
        d.kolp.netNodes << node;
    }
    FeSpringResult &spring = d.kolp.springResultList[0];
    spring.nodeNumbers = {1, 3, 4, 2};
    spring.inPlane2 = {{-2.0, -20.0, -2.0, -2.0}};
    joint->spacing = 500.0;
    const double R = 20000.0 * KMOD / GAMMA;
    const double hand[2] = {5500.0 / R, 1000.0 / R};
    ASSERT_NEAR(hand[0], 0.446875, 1e-12);
    for (int point : {0, 1}) {
        SCOPED_TRACE(point);
        const double *values = jointPointValues(0, point);
        std::vector<double> row(size_t(jointRowComponents()), 0.0);
        std::copy(values, values + JOINT_ROW_FACTORS, row.begin());
        EXPECT_NEAR(row[7], point == 0 ? -20.0 : -2.0, 1e-12);  // the place's value
        double out[32];
        ASSERT_EQ(checkJointPoint(221, point, row.data(), out, 2), JOINT_RESULT_FLAGS);
        EXPECT_NEAR(out[JOINT_ROW_F1], point == 0 ? -5500.0 : -1000.0, 1e-9);
        EXPECT_NEAR(out[JOINT_ROW_U], hand[point], 1e-12);
    }
    EXPECT_EQ(joint->fastenerResult.governingPoint, 0);
    EXPECT_NEAR(joint->fastenerResult.connectorUtilisation, 0.446875, 1e-12);
    EXPECT_NEAR(joint->governingForces.pm, -11.0, 1e-12);  // the share's mean, -5500 N / 500 mm
}

TEST_F(JointPointCheck, SpliceBoardKeepsFastenerAndBoardStates)
{
    // A top splice board: the fastener state by U_f and the board state by U_b, each with its
    // own number (indices 2 and 3) and the copy of its working block.
    makeSpliceBoardOnTop();
    double out[32];
    const int before = d.lastId;
    std::vector<double> row = rowWith(-6.0);  // the joint pulled apart: the board in tension
    ASSERT_EQ(checkJointPoint(221, 0, row.data(), out, 2), JOINT_RESULT_FLAGS);
    EXPECT_NEAR(out[11], 600.0 / design(2000.0), 1e-12);
    EXPECT_NEAR(out[22], 0.3 / design(10.0), 1e-12);
    EXPECT_EQ(out[2], before + 1);
    EXPECT_EQ(out[3], before + 2);
    EXPECT_EQ(joint->boardResult.sequenceNumber, before + 2);
    EXPECT_DOUBLE_EQ(joint->boardOneSideGoverning.netArea, 20000.0);
    EXPECT_DOUBLE_EQ(joint->oneSideGoverning.leverPanel, 60.0);
    EXPECT_DOUBLE_EQ(joint->boardResult.forces.pm, -6.0);
    // A larger shear of the board raises the board state only when U_b grows; the fastener
    // state stays.
    row[10] = 5.0;  // m_m
    ASSERT_EQ(checkJointPoint(221, 1, row.data(), out, 2), JOINT_RESULT_FLAGS);
    EXPECT_EQ(out[2], -1.0);
    EXPECT_EQ(out[3], before + 3);
    EXPECT_EQ(joint->boardResult.governingPoint, 1);
    EXPECT_EQ(joint->fastenerResult.governingPoint, 0);
}

// A stored splice-board joint whose one row stands on the joint line (e = 0 mm from the joint
// edge: z = 2 e = 0 mm) has no lever for the moment about the normal: it is rated nowhere (no U of
// 99.9 beside forces of 0, no state, no share in the overall utilisation) and named as not checked
// with the reason; a second row at a = 50 mm gives it a lever z = 50 mm again.
TEST_F(JointPointCheck, ASpliceBoardWithoutALeverIsNamedNotChecked)
{
    designRunContext.loadCaseCount = 2;
    EinwirkungsGruppe *actions = Create_EinwirkungsGruppe();
    Einwirkung *G = New_Einwirkung(actions, 0, 1, 0, 1, 1, "G", 0, nullptr);
    Lastfall *lc = New_Lastfall(G, 0, 1, 1, "LF1", 0, nullptr, nullptr);
    NachweisGruppe *checks = Create_NachweisGruppe_Empty();
    Nachweis *check = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragf\204higkeit", 221,
                                                  Create_NachweisData(221, 10, 10, nullptr));
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(check, 0, 1, 1, "LK1"), 2, lc, 1.35, 1.0);
    std::snprintf(joint->name, sizeof joint->name, "Stoss");
    joint->connectionType = FUGE_STOSSBRETT_OBEN;
    joint->oneSide.capacity.capacity = 2000.0;
    joint->oneSide.edgeDistanceCopy = joint->edgeDistance = 0.0;
    joint->rowCount = 1;
    EXPECT_DOUBLE_EQ(jointRowLever(joint->edgeDistance, joint->rowCount, joint->rowSpacing), 0.0);
    const std::string reason = jointNotCheckableReason(joint);
    EXPECT_NE(reason.find("z = 2 e + (n - 1) a = 0 mm"), std::string::npos) << reason;
    EXPECT_NE(reason.find("e = 0 mm"), std::string::npos) << reason;
    EXPECT_EQ(reason.find("inf"), std::string::npos) << reason;

    std::vector<double> row = rowWith(-6.0);
    row[11] = row[JOINT_ROW_SHARES + 5] = 0.5;  // m_n, which the rows' couple would carry
    double out[32];
    std::fill(out, out + 32, 7.0);
    ASSERT_EQ(checkJointPoint(221, 0, row.data(), out, 2), JOINT_RESULT_FLAGS);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(out[i], i == 2 ? -1.0 : 0.0) << i;
    EXPECT_EQ(joint->fastenerResult.governingPoint, -1);
    EXPECT_EQ(joint->boardResult.governingPoint, -1);
    EXPECT_DOUBLE_EQ(d.checkValue, 0.0);
    std::vector<std::string> notes;
    for (const UncheckedNote &n : uncheckedNotesOf(checks))
        if (n.kind == UncheckedNote::Joint)
            notes.push_back(n.text);
    EXPECT_EQ(notes, std::vector<std::string>{"Stoss: nicht nachgewiesen, " + reason});

    // Two rows 50 mm apart: z = 0 + 1 x 50 = 50 mm, checked and not named.
    joint->rowCount = 2;
    joint->rowSpacing = 50.0;
    EXPECT_DOUBLE_EQ(jointRowLever(joint->edgeDistance, joint->rowCount, joint->rowSpacing), 50.0);
    EXPECT_EQ(jointNotCheckableReason(joint), "");
    bool named = false;
    for (const UncheckedNote &n : uncheckedNotesOf(checks))
        named = named || n.kind == UncheckedNote::Joint;
    EXPECT_FALSE(named);
    // A joint not designed is never named for its lever; nor is a connector joint.
    joint->rowCount = 1;
    joint->bemessen = 0;
    for (const UncheckedNote &n : uncheckedNotesOf(checks))
        named = named || n.kind == UncheckedNote::Joint;
    EXPECT_FALSE(named);
    joint->bemessen = 1;
    joint->connectionType = FUGE_SLOT;
    EXPECT_EQ(jointNotCheckableReason(joint), "");

    Free_NachweisGruppe(checks);
    Free_EinwirkungsGruppe(actions);
    designRunContext.loadCaseCount = 0;
}

// A stored load collective, whose rows the check library reads as they were stored instead of
// forming them from the run's load cases, rates the splice board at the nodes between the
// fasteners as a collective formed in the run does: the rows are widened by the collective's own
// factors. The joint gets a node at s = 500 between its fasteners at 250 and 750 (spacing 500,
// shares [0, 500] and [500, 1000]); p_m of LF1 -1 / -10 / -1 kN/m and of LF2 -2 / 2 / -2 kN/m at
// s = 0 / 500 / 1000. LK1 = 1.35 LF1 + 1.5 LF2 at the fastener at 250: place 1.35 (-5.5) + 1.5 x
// 0 = -7.425 kN/m, share mean the same; at the node s = 500: 1.35 (-10) + 1.5 x 2 = -10.5 kN/m.
// The board in tension: sigma_t = 1000 x 10.5 / 20000 = 0.525 N/mm2 at s = 500 (at the place only
// 0.371 N/mm2), U_b = 0.525 / (10 x 0.8 / 1.3). A collective of a load case the run does not
// hold cannot be formed at the nodes: its board is rated at the place and its state says so.
TEST_F(JointPointCheck, StoredCollectiveRatesTheBoardAtTheNodesBetweenTheFasteners)
{
    calc_mode = CALC_SCHEIBE;  // p_m is a force of the in-plane modes
    FeNetNode middle;
    middle.number = 3;
    middle.x = 500.0;
    d.kolp.netNodes << middle;
    FeSpringResult &spring = d.kolp.springResultList[0];
    spring.nodeNumbers = {1, 3, 2};
    spring.inPlane2 = {{-1.0, -10.0, -1.0}, {-2.0, 2.0, -2.0}};
    joint->spacing = 500.0;
    makeSpliceBoardOnTop();
    std::snprintf(joint->name, sizeof joint->name, "Stoss");
    resetOverallUtilisation();

    EinwirkungsGruppe *actions = Create_EinwirkungsGruppe();
    Einwirkung *G = New_Einwirkung(actions, 0, 1, 0, 1, 1, "G", 0, nullptr);
    Lastfall *lf1 = New_Lastfall(G, 0, 1, 1, "LF1", 0, nullptr, nullptr);
    Lastfall *lf2 = New_Lastfall(G, 0, 2, 2, "LF2", 0, nullptr, nullptr);
    Lastfall *lf3 = New_Lastfall(G, 0, 3, 3, "LF3", 0, nullptr, nullptr);
    Lastfall *run[2] = {lf1, lf2};
    designRunContext.loadCases = run;
    designRunContext.loadCaseCount = 2;
    NachweisGruppe *checks = Create_NachweisGruppe_Empty();
    Nachweis *check = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragf\204higkeit", 221,
                                                  Create_NachweisData(221, 10, 10, nullptr));
    Lastkollektiv *lk1 = New_Nachweis_Lastkollektiv(check, 0, 1, 11, "LK1");
    Add_Lastkollektiv_Zeile(lk1, 2, lf1, 1.35, 1.0);
    Add_Lastkollektiv_Zeile(lk1, 2, lf2, 1.0, 1.5);
    Lastkollektiv *lk2 = New_Nachweis_Lastkollektiv(check, 0, 2, 12, "LK2");
    Add_Lastkollektiv_Zeile(lk2, 2, lf3, 1.0, 1.0);
    EXPECT_EQ(jointCheckCollective(check, 1, 11), lk1);
    EXPECT_EQ(jointCheckCollective(check, 2, 12), lk2);
    EXPECT_EQ(jointCheckCollective(check, 1, 12), nullptr);
    std::vector<double> factors;
    ASSERT_TRUE(jointCollectiveFactors(lk1, &factors));
    EXPECT_EQ(factors, (std::vector<double>{1.35, 1.5}));
    EXPECT_FALSE(jointCollectiveFactors(lk2, &factors));

    // The collectives' rows at the fastener at 250 as they were stored: LK1 as its rows form it,
    // LK2 with the same forces.
    const double *row1 = jointPointValues(0, 0);
    const std::vector<double> lf1Row(row1, row1 + JOINT_ROW_FACTORS);
    const double *row2 = jointPointValues(1, 0);
    std::vector<double> stored(JOINT_ROW_FACTORS, 0.0);
    for (size_t c = 0; c < stored.size(); ++c)
        stored[c] = 1.35 * lf1Row[c] + 1.5 * row2[c];
    ASSERT_NEAR(stored[7], -7.425, 1e-12);
    ASSERT_NEAR(stored[JOINT_ROW_SHARES + 1], -7.425, 1e-12);
    const double ftd = design(10.0);
    // The board's values at every station it was rated at, which its diagrams draw: LK1 at the
    // place and the share's nodes, sigma_t = 1000 |p_m| / 20000 mm2: s = 0: 1.35 (-1) + 1.5 (-2) =
    // -4.35 kN/m, 0.2175 N/mm2; s = 250: 0.37125; s = 500: 0.525 N/mm2. LK2 at its place only.
    const struct {
        Lastkollektiv *collective;
        double U, station;
        int stationSet;
        std::vector<std::pair<double, double>> nodes;  // station, sigma_t
    } cases[] = {{lk1, 0.525 / ftd, 500.0, FUGE_STATION_NODE, {{0.0, 0.2175}, {250.0, 0.37125}, {500.0, 0.525}}},
                 {lk2, 0.37125 / ftd, 250.0, FUGE_STATION_PLACE_ONLY, {{250.0, 0.37125}}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.collective->head.name);
        joint->resetResults();
        Result_Values v{stored.data(), 1, JOINT_ROW_FACTORS, JOINT_ROW_FACTORS};
        JointRowStorage storage;
        ASSERT_EQ(widenJointCollectiveRows(c.collective, &v, &storage), 1);
        double out[32];
        ASSERT_EQ(checkJointPoint(221, 0, v.values, out, 2), JOINT_RESULT_FLAGS);
        EXPECT_NEAR(joint->boardResult.boardUtilisation, c.U, 1e-12);
        EXPECT_NEAR(joint->boardResult.station, c.station, 1e-9);
        EXPECT_EQ(joint->boardResult.stationSet, c.stationSet);
        EXPECT_NEAR(out[JOINT_ROW_UB], c.U, 1e-12);
        ASSERT_EQ(joint->boardNodes.size(), 1u);  // one check (no calculating check here: 0)
        EXPECT_EQ(joint->boardNodes[0].check, 0);
        const std::vector<FugeBoardNode> &nodes = joint->boardNodes[0].nodes;
        ASSERT_EQ(nodes.size(), c.nodes.size());
        for (size_t k = 0; k < nodes.size(); ++k) {
            EXPECT_NEAR(nodes[k].station, c.nodes[k].first, 1e-9) << k;
            EXPECT_NEAR(nodes[k].upperEdge, c.nodes[k].second, 1e-12) << k;
            EXPECT_NEAR(nodes[k].sigmaUtilisation, c.nodes[k].second / ftd, 1e-12) << k;
            EXPECT_NEAR(nodes[k].boardUtilisation, c.nodes[k].second / ftd, 1e-12) << k;
        }
    }
    // The board not rated between the fasteners is named among the parts not made.
    std::vector<std::string> parts;
    for (const UncheckedNote &n : uncheckedNotesOf(checks))
        if (n.kind == UncheckedNote::Part)
            parts.push_back(n.text);
    EXPECT_EQ(parts, std::vector<std::string>{"Stoss, Sto\341brett in einer Kombination: zwischen den "
                                              "Verbindungsmitteln nicht gef\201hrt, nur an ihren Stellen: die "
                                              "Faktoren der Kombination sind nicht aus den Lastf\204llen der "
                                              "Berechnung bekannt"});
    resetOverallUtilisation();
    Free_NachweisGruppe(checks);
    Free_EinwirkungsGruppe(actions);
}

// The board's node values of a check keep at each station the largest of each value over the
// combinations taken (each value on its own), the stations in order along the joint, a station
// within 1e-3 mm of a kept one counted as that one; another check's values stay apart.
TEST_F(JointPointCheck, BoardNodesKeepTheLargestValueAtEachStation)
{
    auto state = [](double station, double sigmaT, double sigmaM, double tau2, double ub) {
        JointBoardState s{};
        s.station = station;
        s.result.sigmaT = sigmaT;
        s.result.sigmaM = sigmaM;
        s.result.tau2 = tau2;
        s.result.boardUtilisation = ub;
        return s;
    };
    joint->resetResults();
    EXPECT_FALSE(takeBoardNodes(joint, 0, 4, {}));
    EXPECT_TRUE(takeBoardNodes(joint, 0, 4, {state(500.0, 1.0, 0.5, 0.2, 0.3), state(0.0, 2.0, 0.0, 0.1, 0.4)}));
    // s = 500 again (within 1e-3 mm): sigma_t + sigma_m 2.0 > 1.5 rises, tau 0.1 < 0.2 stays,
    // U_b 0.9 rises; nothing smaller changes anything.
    EXPECT_TRUE(takeBoardNodes(joint, 0, 4, {state(500.0005, 2.0, 0.0, 0.1, 0.9)}));
    EXPECT_FALSE(takeBoardNodes(joint, 0, 4, {state(500.0, 0.5, 0.0, 0.0, 0.1)}));
    EXPECT_TRUE(takeBoardNodes(joint, 0, 7, {state(250.0, 9.0, 0.0, 0.0, 9.0)}));
    ASSERT_EQ(joint->boardNodes.size(), 2u);
    EXPECT_EQ(joint->boardNodes[0].check, 4);
    const std::vector<FugeBoardNode> &n = joint->boardNodes[0].nodes;
    ASSERT_EQ(n.size(), 2u);
    EXPECT_DOUBLE_EQ(n[0].station, 0.0);
    EXPECT_DOUBLE_EQ(n[0].upperEdge, 2.0);
    EXPECT_DOUBLE_EQ(n[1].station, 500.0);
    EXPECT_DOUBLE_EQ(n[1].upperEdge, 2.0);
    EXPECT_DOUBLE_EQ(n[1].tau2, 0.2);
    EXPECT_DOUBLE_EQ(n[1].boardUtilisation, 0.9);
    EXPECT_EQ(joint->boardNodes[1].check, 7);
    EXPECT_DOUBLE_EQ(joint->boardNodes[1].nodes.at(0).boardUtilisation, 9.0);
    joint->resetResults();
    EXPECT_TRUE(joint->boardNodes.empty());
}

// A top splice board of OSB 2 in service class 2 has no k_mod there (EN 1995-1-1 Table 3.1): the
// joint is not rated (no U of 99.9 from a k_mod of 0), and it is named with the reason. In
// service class 1 the same board is rated: k_mod,b 0.65 (medium-term) and the panel's 0.8.
TEST_F(JointPointCheck, BoardWithoutKmodInTheServiceClassIsNamedNotRated)
{
    makeSpliceBoardOnTop();
    joint->boardMaterial = MAT_OSB;
    joint->boardGrade = 0;
    std::snprintf(joint->name, sizeof joint->name, "Stoss");
    EinwirkungsGruppe *actions = Create_EinwirkungsGruppe();
    Einwirkung *G = New_Einwirkung(actions, 0, 1, 0, 1, 1, "G", 0, nullptr);
    Lastfall *lc = New_Lastfall(G, 0, 1, 1, "LF1", 0, nullptr, nullptr);
    NachweisGruppe *checks = Create_NachweisGruppe_Empty();
    Nachweis *check = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragf\204higkeit", 221,
                                                  Create_NachweisData(221, 10, 10, nullptr));
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(check, 0, 1, 1, "LK1"), 2, lc, 1.35, 1.0);
    const auto jointNotes = [&] {
        std::vector<std::string> texts;
        for (const UncheckedNote &n : uncheckedNotesOf(checks))
            if (n.kind == UncheckedNote::Joint)
                texts.push_back(n.text);
        return texts;
    };
    const std::vector<double> row = rowWith(-6.0);
    double out[32];

    d.wall.serviceClass = 2;
    EXPECT_EQ(jointNotes(), std::vector<std::string>{
                                "Stoss: nicht nachgewiesen: OSB 2 hat in Nutzungsklasse 2 keinen "
                                "Modifikationsbeiwert kmod (DIN EN 1995-1-1, Tab. 3.1)"});
    ASSERT_EQ(checkJointPoint(221, 0, row.data(), out, 2), JOINT_RESULT_FLAGS);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(joint->boardResult.governingPoint, -1);
    EXPECT_EQ(d.checkValue, 0.0);
    joint->boardGrade = 1;  // OSB 3 has one in service class 2
    EXPECT_TRUE(jointNotes().empty());
    joint->boardGrade = 0;

    d.wall.serviceClass = 1;
    EXPECT_TRUE(jointNotes().empty());
    ASSERT_EQ(checkJointPoint(221, 0, row.data(), out, 2), JOINT_RESULT_FLAGS);
    // The board in tension, N_b = 6 kN/m: sigma_t = 0.3 N/mm2 against f_t,d = 10 sqrt(0.8 0.65)
    // / 1.3 (the board's k_mod with the panel's).
    EXPECT_NEAR(out[22], 0.3 / (10.0 * std::sqrt(0.8 * 0.65) / 1.3), 1e-12);
    EXPECT_GT(out[0], 0.0);
    Free_NachweisGruppe(checks);
    Free_EinwirkungsGruppe(actions);
}

TEST_F(JointPointCheck, PointRoutinesFilterByModeAndShowProgress)
{
    // Scheibe checks extremizations of p_l, p_m and m_n only (6, 7, 11); Platte up to 10.
    static int mode = 0;
    DesignRunEnvironment env;
    env.calcMode = [] { return mode; };
    setDesignRunEnvironment(env);
    QLabel label;
    d.statusLabel = &label;
    // The joint's lines stand second in the analysis's spring results (after those of a
    // joint the analysis dropped): the progress still names "Fuge 1", the only joint.
    d.kolp.springResultList[0].ownIndex = 1;
    NachweisData *check221 = Create_NachweisData(221, 0, 0, nullptr);
    NachweisData *check222 = Create_NachweisData(222, 0, 0, nullptr);
    std::vector<double> row = rowWith(30.0);
    double out[32];
    struct Case {
        int mode, component, flags;
    };
    // The share means (12-17) as the forces they stand for; the load cases' factors (18 on) are
    // no forces to extremize.
    for (const Case &c : {Case{0, 7, JOINT_RESULT_FLAGS}, Case{0, 11, JOINT_RESULT_FLAGS},
                          Case{0, 8, 0}, Case{1, 10, JOINT_RESULT_FLAGS}, Case{1, 11, 0},
                          Case{2, 5, 0}, Case{2, 9, JOINT_RESULT_FLAGS}, Case{0, 13, JOINT_RESULT_FLAGS},
                          Case{0, 14, 0}, Case{1, 16, JOINT_RESULT_FLAGS}, Case{2, 18, 0}}) {
        mode = c.mode;
        EXPECT_EQ(jointExtremizationPoint(check221, 1, c.component, 1, row.data(), out, nullptr,
                                          nullptr),
                  c.flags)
            << c.mode << " " << c.component;
    }
    EXPECT_EQ(jointExtremizationPoint(check222, 1, 7, 1, row.data(), out, nullptr, nullptr), 0);
    // Without a collective: load-duration class 0 (permanent, k_mod 0.6).
    mode = 0;
    ASSERT_EQ(jointLoadCollectivePoint(check221, 1, row.data(), out, nullptr, nullptr),
              JOINT_RESULT_FLAGS);
    EXPECT_NEAR(out[0], 3000.0 / (20000.0 * 0.6 / 1.3), 1e-12);
    EXPECT_EQ(jointLoadCollectivePoint(check222, 1, row.data(), out, nullptr, nullptr), 0);
    EXPECT_EQ(label.text(), QStringLiteral("Nachweis Holz Tragfähigkeit Fuge 1 Knoten 2 "));
    d.statusLabel = nullptr;
    setDesignRunEnvironment(DesignRunEnvironment{});
    Free_NachweisData(check221);
    Free_NachweisData(check222);
}
