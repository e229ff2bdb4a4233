// The joint check after a real analysis (meshex and solvex): the tension wall of 5000 x 2800 mm
// (10 kN/m in x on its right edge, held on its left edge) cut by a vertical X-fix joint at
// x = 0; one check 221 with the collective 1.35 LF1. By statics the joint carries the whole
// tension across: p_m = 10 kN/m, p_m,d = 13.5 kN/m, per connector F_2 = 13.5 kN/m x e.
#include "tqvsbnw/calc/jointcheck.h"
#include "tqvsbnw/calc/tests/designrunfixture.h"
#include "testdata/support/jointrecord.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastenertype.h"
#include "kvtlib/kvtfile.h"
#include "kvtlib/ptrarr.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The vertical joint at x = 0 of the tension wall with a 24 x 160 mm C24 board on top, fixed by
// 6 x 100 mm screws (thread 60 mm, head 12 mm) 50 mm either side of the joint (30 mm from the
// board's edges), designed, rigid in every direction; its spacing is the record's until a test sets it.
KOLP_FUGE *screwedBoardJoint()
{
    auto *joint = new KOLP_FUGE(0, -1400, 0, 1400, 1, nullptr);
    ScrewedBoard board;
    board.edgeDistance = 50;
    makeScrewedBoard(*joint, board);
    return joint;
}

// Sets the joint's fastener spacing, designs its connection and runs the analysis and the design
// check.
void analyseWithSpacing(KOLP_FUGE *joint, double spacing)
{
    joint->spacing = spacing;
    joint->resetResults();
    const int code = joint->setupConnection();
    ASSERT_TRUE(code == 0 || code >= 1000) << code;
    Free_APP_Result_Buffers();
    ASSERT_EQ(meba95_data.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
}

// Calculates the component anew in the unit mode knm (1: kN and m, 0: N and mm), from the
// joint's results reset, and runs the design check.
void designRunInUnits(KOLP_FUGE *joint, int knm)
{
    meba95_data.unitsKNm = knm;
    joint->resetResults();
    Free_APP_Result_Buffers();
    ASSERT_EQ(meba95_data.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
}

}  // namespace

TEST_F(DesignRunEndToEnd, XfixJointInTheTensionWallInBothUnitModes)
{
    tensionWall();
    auto *joint = new KOLP_FUGE(0, -1400, 0, 1400, 1, nullptr);
    joint->connectionType = FUGE_XFIX_C45;
    joint->spacing = 100.0;
    joint->bemessen = 1;
    joint->modeCpl = joint->modeCpm = joint->modeCmn = FUGE_FEDER_STARR;
    joint->modeCpn = joint->modeCml = joint->modeCmm = FUGE_FEDER_STARR;
    d.joints = {joint};
    // What the calculation start does for a designed joint: F_y,Rk = 14000 N of the X-fix C 45.
    ASSERT_EQ(joint->setupConnection(), 0);
    ASSERT_DOUBLE_EQ(joint->connector.fyRk, 14000.0);

    // By hand: U = 1.35 * 10 kN/m * 100 mm / (14000 N k_mod / gamma_M) with k_mod of the panel's
    // C24 boards for the permanent action in service class 1 and gamma_M of glulam.
    double kmod = 0.0;
    ASSERT_EQ(materialKmod(MAT_NADELHOLZ, 5, 1, 0, &kmod, nullptr), 1);
    const double Rd = 14000.0 * kmod / gammaM(MAT_BSH_EC, 0, 0);
    const double hand = 1.35 * 10.0 * 100.0 / Rd;

    double middle[2] = {0.0, 0.0};
    for (int knm : {1, 0}) {
        SCOPED_TRACE(knm);
        ASSERT_NO_FATAL_FAILURE(designRunInUnits(joint, knm));
        ASSERT_EQ(d.kolp.springResultList.size(), 1);

        // The kind-7 check summary (LT15): column 24 the largest U of the check at each of the
        // 28 result points; the joint keeps the largest as its governing state.
        APP_Result_Buffer *summary = bufferOf(7, 15);
        APP_Result_Buffer *cases = bufferOf(7);
        ASSERT_NE(summary, nullptr);
        ASSERT_NE(cases, nullptr);
        ASSERT_EQ(summary->npoint, 28);
        ASSERT_EQ(cases->npoint, 28);
        ASSERT_GT(summary->ncomp, 24);
        double largest = 0.0;
        for (int i = 0; i < summary->npoint; ++i) {
            const double U = summary->values[size_t(i) * summary->pointStride + 24];
            // The check matches the forces it was given (1.35 times the load case's): the means
            // of p_l and p_m over the fastener's share (components 12 and 13 of the load case's
            // row), U = max(U_1, U_2, U_1^2 + U_2^2) with U_k = |p| 1.35 e / R_d. Away from the
            // joint's ends the force is even and the share's mean is the point's value; within the
            // first and last shares the net resolves the force's rise to the ends (-9.82, -10.04,
            // -10.05 ... kN/m), where the mean stays within 1 % of the point's value.
            const double *v = cases->values.data() + size_t(i) * cases->pointStride;
            ASSERT_GT(cases->ncomp, JOINT_ROW_SHARES + 1);
            auto rated = [&](double p1, double p2) {
                const double U1 = std::fabs(p1) * 1.35 * 100.0 / Rd;
                const double U2 = std::fabs(p2) * 1.35 * 100.0 / Rd;
                return std::max(std::max(U1, U2), U1 * U1 + U2 * U2);
            };
            EXPECT_NEAR(U, rated(v[JOINT_ROW_SHARES], v[JOINT_ROW_SHARES + 1]), 1e-6 * U) << i;
            const bool end = i < 3 || i >= summary->npoint - 3;
            EXPECT_NEAR(U, rated(v[6], v[7]), (end ? 1e-2 : 1e-6) * U) << i;
            largest = std::max(largest, U);
        }
        EXPECT_NEAR(largest, joint->fastenerResult.connectorUtilisation, 1e-9);
        EXPECT_GE(joint->fastenerResult.governingPoint, 0);
        EXPECT_GT(joint->fastenerResult.sequenceNumber, 0);
        middle[knm] = summary->values[size_t(14) * summary->pointStride + 24];

        // The analysis's spring values across the joint (wall-pass value 2, per node), read in
        // N/mm = kN/m whatever the units of the analysis.
        const FeSpringResult &spring = d.kolp.springResultList[0];
        std::printf("units %s: spring values across the joint [kN/m]:", knm ? "kN-m" : "N-mm");
        for (double v : spring.inPlane2.value(0))
            std::printf(" %.2f", v);
        std::printf("\n");
        // Equilibrium across the joint: the trapezoidal sum of the node values along the joint
        // equals the load, 10 kN/m x 2.8 m = 28 kN.
        const QVector<double> p = spring.inPlane2.value(0);
        ASSERT_EQ(p.size(), spring.nodeNumbers.size());
        double total = 0.0;
        for (int k = 1; k < p.size(); ++k) {
            const FeNetNode &a = d.kolp.netNodes[spring.nodeNumbers[k - 1] - 1];
            const FeNetNode &b = d.kolp.netNodes[spring.nodeNumbers[k] - 1];
            total += 0.5 * (p[k - 1] + p[k]) * std::hypot(b.x - a.x, b.y - a.y) / 1000.0;
        }
        std::printf("units %s: sum of the spring forces across the joint %.2f kN\n",
                    knm ? "kN-m" : "N-mm", std::fabs(total));
        EXPECT_NEAR(std::fabs(total), 28.0, 0.02 * 28.0);
        // Tension across the joint comes as a negative force.
        EXPECT_LT(total, 0.0);
    }
    std::printf("joint U at mid-height: by hand %.6f, kN-m analysis %.6f, N-mm analysis %.6f\n",
                hand, middle[1], middle[0]);
    // One U in both unit systems: the check gets the spring forces in kN/m from either analysis,
    // and the joint's rigid spring (1.3e9 kN/m2 = 1.3e6 N/mm2) is rigid in both, lumped at the
    // nodes with its forces recovered lumped as well, so that they balance the load.
    EXPECT_NEAR(middle[0], hand, 0.02 * hand);
    EXPECT_NEAR(middle[1], hand, 0.02 * hand);
    EXPECT_NEAR(middle[0], middle[1], 1e-3 * hand);

    // What governs the overall utilisation is named with its check, element and place: with the
    // shear and torsion strengths of the layup given, the joint governs.
    d.wall.layup.f_v = 2.5;
    d.wall.layup.f_tor = 2.5;
    d.wall.layup.f_r = 1.25;
    joint->resetResults();
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    const OverallGoverning &g = overallGoverning();
    EXPECT_EQ(g.U, d.checkValue);
    EXPECT_EQ(g.check, "Tragfaehigkeit");
    EXPECT_EQ(g.kind, 7);
    EXPECT_EQ(g.element, std::string(joint->name));
    // The place is the result point of the largest U along the joint (the first of equal ones),
    // at its distance from the joint's start (0, -1400) along its 2800 mm.
    APP_Result_Buffer *summary = bufferOf(7, 15);
    ASSERT_NE(summary, nullptr);
    int at = 0;
    for (int i = 1; i < summary->npoint; ++i)
        if (summary->values[size_t(i) * summary->pointStride + 24] >
            summary->values[size_t(at) * summary->pointStride + 24])
            at = i;
    EXPECT_NEAR(summary->values[size_t(at) * summary->pointStride + 24], g.U, 1e-12);
    const JointPointLocation location = jointResultPointLocation(at);
    ASSERT_TRUE(location.found);
    char place[64];
    std::snprintf(place, sizeof place, "Verbindungsmittel bei s = %.0f mm", location.t * 2800.0);
    // Then the net's element size there (its value in the tests of the net sizes), converged.
    EXPECT_EQ(g.place.substr(0, std::strlen(place)), place);
    EXPECT_EQ(g.place.rfind(", Elementgr\224\341e ", std::strlen(place)), std::strlen(place)) << g.place;
    EXPECT_EQ(g.place.find("nicht konvergiert"), std::string::npos) << g.place;
}

// Crossed full-thread screws (ASSY 8 x 140 mm in the 100 mm panel) at e = 100 mm in the
// tension wall: the joint carries p_m,d = 1.35 x 10 = 13.5 kN/m across, nothing along it or
// normal to the panel in the wall. U_Fax = k_ax (F_y,d + F_z,d) / F_ax,Rd with one factor k_ax =
// sqrt 5 (the larger beside 1 / (2 cos 45) = 0.707), by hand sqrt 5 x 1350 N / F_ax,Rd at
// mid-height; U_kom takes the same factor (no lateral force: U_Fax^2 while at most 1, else
// U_Fax); the same U in both unit systems of the analysis.
TEST_F(DesignRunEndToEnd, CrossedScrewJointInTheTensionWallInBothUnitModes)
{
    tensionWall();
    auto *joint = new KOLP_FUGE(0, -1400, 0, 1400, 1, nullptr);
    joint->connectionType = FUGE_VG_SCHRAUBEN_45;
    FugeFastenerData &f = joint->fastener;
    f.fastenerType = VM_ASSY_VG_ZYL;
    f.d = 8.0;
    f.d1 = 5.0;
    f.length = 140.0;
    f.lef = 140.0;
    joint->spacing = 100.0;
    joint->bemessen = 1;
    joint->modeCpl = joint->modeCpm = joint->modeCmn = FUGE_FEDER_STARR;
    joint->modeCpn = joint->modeCml = joint->modeCmm = FUGE_FEDER_STARR;
    d.joints = {joint};
    const int code = joint->setupConnection();
    ASSERT_TRUE(code == 0 || code >= 1000) << code;

    double U[2] = {0.0, 0.0};
    for (int knm : {1, 0}) {
        SCOPED_TRACE(knm);
        ASSERT_NO_FATAL_FAILURE(designRunInUnits(joint, knm));
        const JointDesignResult &r = joint->fastenerResult;
        ASSERT_GE(r.governingPoint, 0);
        ASSERT_GT(r.axialCapacity, 0.0);
        const double hand = std::sqrt(5.0) * 1.35 * 10.0 * 100.0 / r.axialCapacity;
        std::printf("units %s: F_y,d %.1f N, F_z,d %.1f N, F_ax,Rd %.1f N, U_Fax %.4f (by hand %.4f), U_kom %.4f\n",
                    knm ? "kN-m" : "N-mm", r.forceM, r.forceN, r.axialCapacity, r.axialUtilisation, hand,
                    r.interactionUtilisation);
        // At mid-height (result point 14 of 28) the uniform tension: U = U_Fax (no lateral
        // force) by hand.
        APP_Result_Buffer *summary = bufferOf(7, 15);
        ASSERT_NE(summary, nullptr);
        ASSERT_EQ(summary->npoint, 28);
        EXPECT_NEAR(summary->values[size_t(14) * summary->pointStride + 24], hand, 0.02 * hand);
        // The governing fastener (the joint's end, where p_m rises a little) by its own forces.
        const double Fy = std::fabs(joint->governingForces.pm) * 100.0;
        EXPECT_NEAR(r.forceM, Fy, 1e-9 * Fy);
        EXPECT_GT(Fy, 1350.0 * 0.98);
        EXPECT_LT(r.forceN, 1e-6 * Fy);
        EXPECT_NEAR(r.axialUtilisation, std::sqrt(5.0) * Fy / r.axialCapacity, 1e-9);
        const double lateral = r.forceL / r.lateralCapacity * 0.5;
        const double kom = lateral * lateral + r.axialUtilisation * r.axialUtilisation;
        EXPECT_NEAR(r.interactionUtilisation, kom > 1.0 ? std::sqrt(kom) : kom, 1e-9);
        U[knm] = r.connectorUtilisation;
    }
    EXPECT_NEAR(U[0], U[1], 1e-3 * U[1]);
}

// A detail point on a joint of the tension wall gives the joint's sections in the check list
// (its spring line node by node and its result points), each with the "Federangaben" block of
// the joint's springs per unit length as the user typed them: along the joint 10 000 kN/m2 =
// 10 MN/m2, across it rigid, about the panel normal 250 kNm/m = 0.25 MNm/m. The analysis gets
// the same values (kN-m: 1.0e4 kN/m2 and 250 kNm/m; N-mm: 10 N/mm2 and 2.5e5 Nmm/mm). The same
// in both unit systems of the analysis; the displacement rows of the rigid direction stay in
// the joint's tables.
TEST_F(DesignRunEndToEnd, JointSpringsInTheCheckList)
{
    tensionWall();
    auto *joint = new KOLP_FUGE(0, -1400, 0, 1400, 1, nullptr);
    joint->connectionType = FUGE_XFIX_C45;
    joint->spacing = 100.0;
    joint->modeCpl = FUGE_FEDER_FREI;
    joint->userCpl = 10000.0;  // kN/m2
    joint->modeCpm = FUGE_FEDER_STARR;
    joint->modeCmn = FUGE_FEDER_FREI;
    joint->userCmn = 250.0;    // kNm/m
    joint->modeCpn = joint->modeCml = joint->modeCmm = FUGE_FEDER_STARR;
    d.joints = {joint};
    d.detailPoints = {new DetailPunkt(nullptr, "D1", 0, 1, 0.0, 0.0, 0.0)};
    const std::string block =
        " Federangaben\n0 0 -1 -1\n   e-Verschiebung: C\316\\u,e\316r = 10.00 MN/m\316/2\316r,  "
        "f-Verschiebung: fest,  g-Verdrehung: C\316\\v,g\316r = 0.25 MNm/m\n#END_OF_TEXT\n";
    for (int knm : {1, 0}) {
        SCOPED_TRACE(knm);
        d.unitsKNm = knm;
        Free_APP_Result_Buffers();
        ASSERT_EQ(d.cal_lastfaelle(false), 1);
        ASSERT_EQ(d.kolp.springResultList.size(), 1);
        // The in-plane spring records the analysis read: c_p,l, c_p,m (rigid), c_m,n.
        const std::vector<std::string> records =
            blockLines(readFile(femBase() + ".inp"), "SPRINGLINES");
        ASSERT_FALSE(records.empty());
        for (const std::string &r : records) {
            const std::vector<double> v = numbersOf(r);
            ASSERT_EQ(v.size(), 7u) << r;
            EXPECT_NEAR(v[1], knm ? 1.0e4 : 10.0, 1e-6 * v[1]) << r;
            EXPECT_NEAR(v[2], knm ? 1.3e9 : 1.3e6, 1e-6 * v[2]) << r;
            EXPECT_NEAR(v[6], knm ? 250.0 : 2.5e5, 1e-6 * v[6]) << r;
        }
        startDesignRun();
        ASSERT_FALSE(designRunAborted());

        const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
        ASSERT_FALSE(list.empty());
        std::vector<size_t> blocks;
        for (size_t at = list.find(" Federangaben\n"); at != std::string::npos;
             at = list.find(" Federangaben\n", at + 1))
            blocks.push_back(at);
        ASSERT_FALSE(blocks.empty()) << list;
        for (size_t at : blocks) {
            EXPECT_EQ(list.compare(at, block.size(), block), 0) << list.substr(at, 300);
            // The values read back from the print: the hand values to the last printed digit.
            double along = 0.0, rotation = 0.0;
            ASSERT_EQ(std::sscanf(list.c_str() + at + std::strlen(" Federangaben\n0 0 -1 -1\n"),
                                  "   e-Verschiebung: C\316\\u,e\316r = %lf MN/m\316/2\316r,  "
                                  "f-Verschiebung: fest,  g-Verdrehung: C\316\\v,g\316r = %lf",
                                  &along, &rotation),
                      2);
            EXPECT_NEAR(along, 10.0, 0.005);
            EXPECT_NEAR(rotation, 0.25, 0.005);
            // The section's load-case table lists u_f although the joint is rigid across.
            const size_t cases = list.find(" Lastfallergebnisse\n", at);
            ASSERT_NE(cases, std::string::npos);
            const size_t heads = list.find("u\316\\f\316r", cases);
            EXPECT_NE(heads, std::string::npos);
            EXPECT_LT(heads, list.find("#END_OF_TEXT", cases));
        }
        std::printf("units %s: %zu Federangaben blocks in the check list\n", knm ? "kN-m" : "N-mm",
                    blocks.size());
    }
}

// The tension wall cut by a joint with a 24 mm softwood board (C24) on top: the analysis gives
// the tension across the joint as p_m < 0, and the board check rates it as the board's tension,
// sigma_t,d = 1000 N_b / A_n with N_b = -p_m,d, against f_t,d (no bending in the wall), which
// the board's values put below f_c,d here.
TEST_F(DesignRunEndToEnd, SpliceBoardOfAJointPulledApartIsInTension)
{
    tensionWall();
    KOLP_FUGE *joint = screwedBoardJoint();
    joint->spacing = 100.0;
    d.joints = {joint};
    const int code = joint->setupConnection();
    ASSERT_TRUE(code == 0 || code >= 1000) << code;
    ASSERT_GT(joint->boardOneSide.netArea, 0.0);

    d.unitsKNm = 1;
    Free_APP_Result_Buffers();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    const FugeResultBlock &r = joint->boardResult;
    ASSERT_GE(r.governingPoint, 0);
    // By statics the joint carries 1.35 x 10 kN/m across, as tension: a negative p_m.
    EXPECT_LT(r.forces.pm, -0.5 * 13.5);
    EXPECT_DOUBLE_EQ(r.boardNormalForce, -r.forces.pm);
    EXPECT_EQ(r.boardMoment, 0.0);
    const double A = joint->boardOneSideGoverning.netArea;  // mm2/m
    const double sigma = 1000.0 * -r.forces.pm / A;
    std::printf("board: p_m,d %.3f kN/m, A_n %.0f mm2/m, sigma_t,d %.4f N/mm2, f_t,d %.3f, "
                "f_c,d %.3f N/mm2, U %.4f\n",
                r.forces.pm, A, sigma, r.ftd, r.fcd, r.sigmaUtilisation1);
    EXPECT_NEAR(r.sigmaT, sigma, 1e-9);
    EXPECT_EQ(r.sigmaC, 0.0);
    ASSERT_GT(r.ftd, 0.0);
    EXPECT_LT(r.ftd, r.fcd);
    EXPECT_NEAR(r.sigmaUtilisation1, sigma / r.ftd, 1e-9);
}

// The splice board is continuous along the joint: it is checked at every node of the joint's
// spring lines with the analysis's values there, whatever the fastener spacing. The tension wall
// with a trapezoidal load (0 kN/m at the top, 20 kN/m at the foot of the right edge) pulls the
// joint apart unevenly, most near the foot; with screws at
// 100 mm and at 1400 mm (two fasteners, at 700 and 2100 mm, neither near that node) the board is
// rated there with the same force N_b = -p_m,d, and its U is the largest of its three parts over
// the nodes by hand: sigma_t = 1000 N_b / A_n against f_t,d, tau = 1.5 x 1000 (|p_l,d| + |m_n,d|
// / z) / A_n against f_v,d (m_n as the couple of the rows 50 mm either side of the joint, z =
// 2 x 50 = 100 mm), sigma_2 = 1000 |p_l,d| / A_2 against f_t,d,2 (no bending in the wall).
// The net section A_n per metre of joint loses the holes of the fasteners, more at 100 mm.
TEST_F(DesignRunEndToEnd, SpliceBoardIsCheckedAlongTheWholeJointWhateverTheSpacing)
{
    tensionWall();
    d.lineLoads[0]->qlStart = 0.0;
    d.lineLoads[0]->qlEnd = 20.0;
    KOLP_FUGE *joint = screwedBoardJoint();
    d.joints = {joint};
    d.unitsKNm = 1;

    std::vector<double> U, Nb;
    for (double spacing : {100.0, 1400.0}) {
        SCOPED_TRACE(spacing);
        ASSERT_NO_FATAL_FAILURE(analyseWithSpacing(joint, spacing));
        const FugeResultBlock &r = joint->boardResult;
        ASSERT_GE(r.governingPoint, 0);
        U.push_back(r.boardUtilisation);
        Nb.push_back(r.boardNormalForce);

        // By hand over the nodes of the joint's spring lines (N/mm = kN/m, Nmm/mm / 1000 = kNm/m).
        const FugeBoardSection1 &b = joint->boardOneSideGoverning;
        double hand = 0.0, handTension = 0.0, peak = 0.0, peakStation = -1.0;
        for (const FeSpringResult *s : d.kolp.springResults(jointFeLines(joint), d.feModel)) {
            if (!s || !s->valid)
                continue;
            for (int k = 0; k < s->nodeNumbers.size(); ++k) {
                const double pl = 1.35 * s->inPlane1[0][k], pm = 1.35 * s->inPlane2[0][k];
                const double mn = 1.35 * s->inPlane3[0][k] / 1000.0;
                const double tension = std::max(0.0, 1000.0 * -pm / b.netArea / r.ftd);
                const double tau = 1500.0 * (std::fabs(pl) + 1000.0 * std::fabs(mn) / 100.0) / b.netArea / r.fvd2;
                const double along = 1000.0 * std::fabs(pl) / b.halfNetArea / r.ftd2;
                hand = std::max({hand, tension, tau, along});
                if (tension > handTension) {
                    handTension = tension;
                    peak = -pm;
                    if (const FeNetNode *n = d.kolp.findNetNode(s->nodeNumbers[k]))
                        peakStation = std::hypot(n->x - joint->x1, n->y - joint->y1);
                }
            }
        }
        std::printf("e = %.0f mm: U_b %.4f, by hand %.4f (tension alone %.4f)\n", spacing,
                    r.boardUtilisation, hand, handTension);
        // The check library holds the collective's factor in single precision (1.35f).
        EXPECT_NEAR(r.boardUtilisation, hand, 1e-7 * hand);
        EXPECT_NEAR(r.boardNormalForce, peak, 1e-7 * peak);
        // The place printed with the board's block: the node of the peak, near the foot where the
        // load is largest (the net of the densities alone put it at its node 400 mm above the
        // foot, s = 2400 mm).
        EXPECT_EQ(r.stationSet, 1);
        EXPECT_NEAR(r.station, peakStation, 1.0);
        EXPECT_GT(r.station, 2400.0);
    }
    ASSERT_EQ(U.size(), 2u);
    EXPECT_NEAR(Nb[0], Nb[1], 1e-9);
}

// The hanging panel: the wall held on its left edge carries 10 kN/m down its right edge, so that
// its right half hangs on the rigid joint at x = 0 (screws at 700 mm in a 24 x 160 mm C24 board,
// 40 mm either side of the joint, one row a side: z = 2 x 40 = 80 mm). The joint passes the moment about the panel
// normal m_n; board and fasteners take it only as the couple of the rows: at every node the board
// by hand tau = 1500 (|p_l,d| + 1000 |m_n,d| / z) / A_n against f_v,d, and the governing fastener
// F_v,d = sqrt(n_m,d^2 + n_l,d^2) e with n_l,d = |p_l,d| + 1000 |m_n,d| / z from its own forces. The
// couple's force is no small addition here: at the joint's ends it outweighs p_l.
TEST_F(DesignRunEndToEnd, HangingPanelTakesTheMomentAboutTheNormalThroughTheRows)
{
    tensionWall();
    d.lineLoads[0]->qlStart = d.lineLoads[0]->qlEnd = 0.0;
    d.lineLoads[0]->qmStart = d.lineLoads[0]->qmEnd = 10.0;
    KOLP_FUGE *joint = screwedBoardJoint();
    joint->edgeDistance = 40;
    d.joints = {joint};
    d.unitsKNm = 1;
    ASSERT_NO_FATAL_FAILURE(analyseWithSpacing(joint, 700.0));
    const double z = 80.0;
    ASSERT_DOUBLE_EQ(jointRowLever(joint->governingInput), z);

    const FugeResultBlock &r = joint->boardResult;
    const FugeBoardSection1 &b = joint->boardOneSideGoverning;
    double handTau = 0.0, largestMn = 0.0, plThere = 0.0;
    for (const FeSpringResult *s : d.kolp.springResults(jointFeLines(joint), d.feModel)) {
        if (!s || !s->valid)
            continue;
        for (int k = 0; k < s->nodeNumbers.size(); ++k) {
            const double pl = 1.35 * s->inPlane1[0][k];
            const double mn = 1.35 * s->inPlane3[0][k] / 1000.0;  // Nmm/mm to kNm/m
            handTau = std::max(handTau, 1500.0 * (std::fabs(pl) + 1000.0 * std::fabs(mn) / z) / b.netArea);
            if (std::fabs(mn) > largestMn) {
                largestMn = std::fabs(mn);
                plThere = std::fabs(pl);
            }
        }
    }
    std::printf("hanging panel: largest m_n,d %.3f kNm/m (couple %.1f kN/m beside p_l,d %.2f kN/m), "
                "tau_par %.3f N/mm2 by hand %.3f, U_b %.3f, U_f %.3f\n",
                largestMn, 1000.0 * largestMn / z, plThere, r.tau2, handTau, r.boardUtilisation,
                joint->fastenerResult.fastenerUtilisation);
    EXPECT_GT(1000.0 * largestMn / z, plThere);
    // The board is rated at every node: its governing U is at least the hand shear's there (the
    // check library holds the collective's factor in single precision), and its own state's
    // shear follows from its own forces.
    EXPECT_GE(r.boardUtilisation, handTau / r.fvd2 * (1.0 - 1e-6));
    const JointForces &bf = r.forces;
    EXPECT_NEAR(r.tau2, 1500.0 * (std::fabs(bf.pl) + 1000.0 * std::fabs(bf.mn) / z) / b.netArea, 1e-9);

    // The governing fastener from its own forces.
    const FugeResultBlock &f = joint->fastenerResult;
    const JointForces &g = joint->governingForces;
    const double nl = std::fabs(g.pl) + 1000.0 * std::fabs(g.mn) / z;
    EXPECT_NEAR(f.lateralForce, std::hypot(f.acrossForce, nl) * 700.0, 1e-6 * f.lateralForce);
    EXPECT_NEAR(f.lateralUtilisation, f.lateralForce / f.lateralCapacity, 1e-9);
}

// The fasteners of a combination carry the resultant of the combined forces over their share,
// never the value at their place times the spacing. The tension
// wall with the screwed board joint (rigid) and two load cases of the permanent action whose
// forces across the joint run differently along it and have opposite signs: LC1 the 10 kN/m
// pulling the joint apart (nearly even along it), LC2 a point load of 20 kN pressing the right
// panel against the joint 250 mm from it at s = 1100 mm (a peak of compression there, little at
// fasteners far from it); the collective 1.0 LC1 + 1.0 LC2. By hand from the node values of the
// joint's spring lines (per load case, as the analysis gives them), for each fastener at
// s_k = (k + 1/2) e with its share [k e, (k + 1) e]: the combined share mean (trapezoids over the
// share / e, the resultant over the share / e); its design force F_v,d = sqrt((|p_m| e)^2 +
// ((|p_l| + |m_n| / z) e)^2) / n. The check's F_v,d of every fastener (U_la x R_la,d of its
// load-collective row) is that value, and the governing fastener is the one of the largest, with
// its forces. The combined place value (linear between the nodes) times e is computed alongside:
// where the force peaks at a fastener's place it exceeds the resultant, and the check does not
// take it (the larger of the two, which the check once took, followed the net at such peaks).
TEST_F(DesignRunEndToEnd, FastenerForcesOfACombinationAreTheResultantsOverTheirShares)
{
    tensionWall();
    auto *press = new KOLP_SINGLELOAD(250.0, -300.0, 1);
    press->linkId = 0;
    press->fx = -20.0;
    press->loadCase = 2;
    d.singleLoads = {press};
    d.kolp.loadCaseNumbers = {1, 2};
    Lastfall *lc2 = New_Lastfall(G, 0, 2, 2, "Druck", 0, nullptr, nullptr);
    auto *collective = static_cast<Lastkollektiv *>(Get_PtrArr_Item(check->lastkollektive, 0));
    ASSERT_NE(collective, nullptr);
    Get_Lastkollektiv_Zeile(collective, 0)->f1 = 1.0;
    Add_Lastkollektiv_Zeile(collective, 2, lc2, 1.0, 1.0);
    const double factors[2] = {1.0, 1.0};
    KOLP_FUGE *joint = screwedBoardJoint();
    d.joints = {joint};
    d.unitsKNm = 1;
    const double L = 2800.0;

    int placeLarger = 0;
    for (double e : {100.0, 1400.0}) {
        SCOPED_TRACE(e);
        ASSERT_NO_FATAL_FAILURE(analyseWithSpacing(joint, e));

        // The node values of the joint's spring lines per load case: station s along the joint
        // (mm from its start), p_l and p_m (kN/m), m_n (kNm/m); segments run between neighbours
        // of a record.
        struct Node {
            double s, pl[2], pm[2], mn[2];
        };
        std::vector<std::vector<Node>> lines;
        for (const FeSpringResult *r : d.kolp.springResults(jointFeLines(joint), d.feModel)) {
            if (!r || !r->valid)
                continue;
            std::vector<Node> line;
            for (int k = 0; k < r->nodeNumbers.size(); ++k) {
                const FeNetNode *n = d.kolp.findNetNode(r->nodeNumbers[k]);
                ASSERT_NE(n, nullptr);
                Node v;
                v.s = std::hypot(n->x - joint->x1, n->y - joint->y1);
                for (int lc = 0; lc < 2; ++lc) {
                    v.pl[lc] = r->inPlane1[lc][k];
                    v.pm[lc] = r->inPlane2[lc][k];
                    v.mn[lc] = r->inPlane3[lc][k] / 1000.0;  // Nmm/mm to kNm/m
                }
                line.push_back(v);
            }
            lines.push_back(line);
        }
        ASSERT_FALSE(lines.empty());
        // Of one force (0 p_l, 1 p_m, 2 m_n) of the load cases weighted by f: the value at
        // station at and the integral over [from, to], linear between the nodes.
        auto valueOf = [](const Node &n, int force, const double *f) {
            const double *v = force == 0 ? n.pl : force == 1 ? n.pm : n.mn;
            return f[0] * v[0] + f[1] * v[1];
        };
        auto placeAndIntegral = [&](int force, const double *f, double at, double from, double to,
                                    double *place, double *integral) {
            *place = *integral = 0.0;
            for (const std::vector<Node> &line : lines)
                for (size_t k = 1; k < line.size(); ++k) {
                    Node a = line[k - 1], b = line[k];
                    if (b.s < a.s)
                        std::swap(a, b);
                    if (!(b.s > a.s))
                        continue;
                    const double va = valueOf(a, force, f), vb = valueOf(b, force, f);
                    auto v = [&](double s) { return va + (vb - va) * (s - a.s) / (b.s - a.s); };
                    if (a.s <= at && at <= b.s)
                        *place = v(at);
                    const double u0 = std::max(a.s, from), u1 = std::min(b.s, to);
                    if (u1 > u0)
                        *integral += 0.5 * (v(u0) + v(u1)) * (u1 - u0);
                }
        };

        APP_Result_Buffer *rows = bufferOf(7, 11);
        ASSERT_NE(rows, nullptr);
        const int count = int(std::lround(L / e));
        ASSERT_EQ(rows->npoint, count);
        ASSERT_GT(rows->ncomp, 12 + JOINT_ROW_ULA);
        const FugeResultBlock &governing = joint->fastenerResult;
        const double Rla = governing.lateralCapacity;  // N, the same at every fastener
        ASSERT_GT(Rla, 0.0);
        const int n = joint->governingInput.rowCount;
        ASSERT_GT(n, 0);
        // The fastener's force along the joint: p_l and the rows' couple of m_n (z = 2 x 50).
        const double z = jointRowLever(joint->governingInput);
        ASSERT_DOUBLE_EQ(z, 100.0);
        auto along = [z](const double *v) { return std::fabs(v[0]) + 1000.0 * std::fabs(v[2]) / z; };
        int handGoverning = -1;
        double handLargest = 0.0, handForces[3] = {0.0, 0.0, 0.0};
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(k);
            const double at = (k + 0.5) * e, from = k * e, to = (k + 1) * e;
            ASSERT_NEAR(jointResultPointLocation(k).t * L, at, 1e-6);
            double place[3], share[3];
            for (int force = 0; force < 3; ++force) {
                double integral = 0.0;
                placeAndIntegral(force, factors, at, from, to, &place[force], &integral);
                share[force] = integral / e;
            }
            const double *row = rows->values.data() + size_t(k) * rows->pointStride;
            // The collective's row holds the combined place values of p_l and p_m.
            EXPECT_NEAR(row[6], place[0], 1e-6 + 1e-6 * std::fabs(place[0]));
            EXPECT_NEAR(row[7], place[1], 1e-6 + 1e-6 * std::fabs(place[1]));
            const double hand = std::hypot(share[1] * e, along(share) * e) / n;  // N
            const double atPlace = std::hypot(place[1] * e, along(place) * e) / n;
            const double checked = row[12 + JOINT_ROW_ULA] * Rla;
            std::printf("e = %4.0f mm, fastener %2d at s = %6.1f mm: p_m place %8.3f share %8.3f "
                        "kN/m, p_l place %7.3f share %7.3f kN/m; F_v,d by hand %9.1f N (at the "
                        "place: %9.1f N), check %9.1f N\n",
                        e, k, at, place[1], share[1], place[0], share[0], hand, atPlace, checked);
            EXPECT_NEAR(checked, hand, 1e-6 * hand + 1e-6);
            if (atPlace > 1.01 * hand)
                ++placeLarger;
            if (hand > handLargest) {
                handLargest = hand;
                handGoverning = k;
                std::copy(share, share + 3, handForces);
            }
        }
        // The governing fastener and its forces: n_l,d e = (|p_l| + |m_n| / z) e and |p_m| e.
        EXPECT_EQ(governing.governingPoint, handGoverning);
        EXPECT_NEAR(governing.lateralForce, handLargest, 1e-6 * handLargest);
        EXPECT_NEAR(governing.forces.pl, handForces[0], 1e-6 + 1e-6 * std::fabs(handForces[0]));
        EXPECT_NEAR(governing.forces.pm, handForces[1], 1e-6 + 1e-6 * std::fabs(handForces[1]));
        const double Nl = along(handForces) * e, Vn = std::fabs(handForces[1]) * e;  // N
        EXPECT_NEAR(governing.forceL, Nl, 1e-6 * e + 1e-6 * std::fabs(Nl));
        EXPECT_NEAR(governing.forceM, Vn, 1e-6 * e + 1e-6 * Vn);
        std::printf("e = %4.0f mm: governing fastener %d, F_v,d %.1f N (by hand %.1f N), "
                    "R_la,d %.1f N, n = %d\n",
                    e, governing.governingPoint, governing.lateralForce, handLargest, Rla, n);
    }
    // The case tells the rules apart: at some fasteners the place value gives more.
    EXPECT_GT(placeLarger, 0);
}
