// A beam joined rigidly across a designed joint, after a real analysis (meshex and solvex), the
// design-check run and the print list: the tension wall of 5000 x 2800 mm (10 kN/m in x on its
// right edge, held on its left edge) with the screwed splice-board joint at x = 0 (rigid) and a
// GL24h beam 120 x 240 mm along y = 0 from x = -2000 to 2000 mm, pulled by 20 kN in x at its
// right end; the beam crosses the joint at s = 1400 mm. The beam carries its force across the
// joint there, and the joint's own spring forces peak at the crossing node and grow with each
// finer net; the joint is rated on its field on the crossing's circle (r = 100 mm, the panel's
// thickness), as the panel's singular places are.
#include "tqvsbnw/calc/tests/designrunfixture.h"
#include "tqvsbnw/calc/singularregions.h"

#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "platform/orvowin/pvlview.h"
#include "print/print02.h"
#include "testdata/support/jointrecord.h"
#include "testdata/support/keptpictures.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class BeamAcrossJoint : public DesignRunEndToEnd {
protected:
    void SetUp() override
    {
        DesignRunEndToEnd::SetUp();
        tensionWall();
        ownLayup({{40, 0}, {20, 1}, {40, 0}});
        joint = new KOLP_FUGE(0, -1400, 0, 1400, 1, nullptr);
        makeScrewedBoard(*joint);
        d.joints = {joint};
        d.beams = {glulamBeam(-2000, 0, 2000, 0, 1)};
        auto *pull = new KOLP_SINGLELOAD(2000.0, 0.0, 1);
        pull->linkId = 0;
        pull->fx = 20.0;
        pull->loadCase = 1;
        d.singleLoads = {pull};
        d.unitsKNm = 1;
    }
    void TearDown() override
    {
        d.druckEinData = DRUCKEIN_DATA();
        DesignRunEndToEnd::TearDown();
    }
    void runAt(double density)
    {
        d.kolp.density = density;
        joint->resetResults();
        const int code = joint->setupConnection();
        ASSERT_TRUE(code == 0 || code >= 1000) << code;
        Free_APP_Result_Buffers();
        ASSERT_EQ(d.cal_lastfaelle(false), 1);
        startDesignRun();
        ASSERT_FALSE(designRunAborted()) << designRunAbortText();
    }
    // The analysis's spring forces p_m (kN/m) along the joint by station (mm from its start).
    std::vector<std::pair<double, double>> acrossForces() const
    {
        std::vector<std::pair<double, double>> p;
        for (const FeSpringResult *s : d.kolp.springResults(jointFeLines(joint), d.feModel))
            for (int k = 0; s && s->valid && k < s->nodeNumbers.size(); ++k)
                if (const FeNetNode *n = d.kolp.findNetNode(s->nodeNumbers[k]))
                    p.push_back({std::hypot(n->x - joint->x1, n->y - joint->y1), s->inPlane2[0][k]});
        std::sort(p.begin(), p.end());
        return p;
    }
    // p_m at station s, linear between the nodes.
    static double at(const std::vector<std::pair<double, double>> &p, double s)
    {
        for (size_t k = 1; k < p.size(); ++k)
            if (p[k - 1].first <= s && s <= p[k].first && p[k].first > p[k - 1].first)
                return p[k - 1].second +
                       (p[k].second - p[k - 1].second) * (s - p[k - 1].first) / (p[k].first - p[k - 1].first);
        return 0.0;
    }
    KOLP_FUGE *joint = nullptr;
};

// The value of the label line after the caption name and its "min/max" ("" without one).
std::string labelValues(const std::string &list, const std::string &name)
{
    const size_t at = list.find("\256" + name + "\257");
    const size_t caption = at == std::string::npos ? at : list.find("\256min/max\257", at);
    const size_t open = caption == std::string::npos ? caption : list.find('\256', caption + 1);
    const size_t close = open == std::string::npos ? open : list.find('\257', open);
    return close == std::string::npos ? std::string() : list.substr(open + 1, close - open - 1);
}

}  // namespace

// The joint's verdict at the net densities the settings offer (1, 2, 4, 8) and at the finest net
// the net generator makes (16; a density of 32 gives the same net). The two fasteners beside the
// crossing (s = 1350 and 1450 mm) have their shares inside the circle.
//
// Before, the fastener and the board there were rated with the forces at the crossing node
// (p_m -129.80 / -133.49 / -141.89 / -146.52 / -148.17 kN/m at densities 1 / 2 / 4 / 8 / 16,
// five times the field 100 mm away) and followed the net: U_f 18.00 / 18.26 / 17.85 / 17.43 /
// 17.37, U_b 42.08 / 43.38 / 46.00 / 47.50 / 48.05 (at s = 1400 mm). Rated on the circle they take
// the joint's field at s = 1300 mm: U_f 7.299 / 7.728 / 7.444 / 7.174 / 7.155, U_b 8.801 / 9.310 /
// 9.003 / 8.667 / 8.643.
//
// Converged: the analysis input of density 2 with every net size (CLUSTER, MAXELE, SIZEPLACES)
// divided by 1, 2 and 4 (elements along the joint at the circle 20.82 / 10.38 / 5.19 mm) gives
// p_m at s = 1300 mm -28.722 / -26.955 / -26.354 kN/m, U_f 7.7284 / 7.2476 / 7.0847, U_b 9.3099 /
// 8.7370 / 8.5421 (observed order 1.56; Richardson U_f 7.001, U_b 8.442, with order 2 7.030 and
// 8.477); the same input with the crossing refined as a point load is (SIZEPLACES rings around
// it) and its sizes divided by 1, 2 and 4 gives U_f 7.0970 / 7.0784 / 7.0749, U_b 8.5613 /
// 8.5352 / 8.5305, p_m -26.413 / -26.332 / -26.318 kN/m (elements 5.5 / 5.0 / 5.0 mm at the
// circle, the last step 0.05 %). The converged verdict: U_f 7.07, U_b 8.53 (within 1 % of the
// extrapolations of both sequences).
//
// Before the net was held around the crossing as around a point load, densities 2 and 4 graded
// the net to 20.8 and 17.5 mm along the joint at the circle and read U_f +9.3 % and +5.3 % (U_b
// +9.1 % and +5.5 %). Every density within 5 % of the converged verdict.
TEST_F(BeamAcrossJoint, JointIsRatedOnTheCrossingsCircle)
{
    const double r = singularRatingDistance(d);
    ASSERT_DOUBLE_EQ(r, 100.0);
    const double crossing = 1400.0;
    const double convergedUf = 7.07, convergedUb = 8.53;
    double defaultUf = 0.0, defaultUb = 0.0;  // at density 2, in kN and m
    for (double density : {1.0, 2.0, 4.0, 8.0, 16.0}) {
        SCOPED_TRACE(density);
        ASSERT_NO_FATAL_FAILURE(runAt(density));
        const std::vector<std::pair<double, double>> p = acrossForces();
        // The field on the circle, the larger magnitude of its two places on the joint, and the
        // net's element there.
        const double below = at(p, crossing - r), above = at(p, crossing + r);
        const double circle = std::fabs(below) > std::fabs(above) ? below : above;
        double node = 0.0, element = 0.0;
        for (size_t k = 0; k < p.size(); ++k) {
            if (std::fabs(p[k].first - crossing) < 1e-3)
                node = p[k].second;
            if (k > 0 && p[k - 1].first <= crossing - r && crossing - r <= p[k].first)
                element = std::max(element, p[k].first - p[k - 1].first);
        }
        const FugeResultBlock &f = joint->fastenerResult, &b = joint->boardResult;
        std::printf("density %2.0f, %5d nodes, element at the circle %.2f mm: p_m at the crossing node %.2f kN/m, "
                    "on the circle %.2f kN/m; U_f %.4f at s = %.0f mm, U_b %.4f at s = %.1f mm\n",
                    density, int(d.kolp.netNodes.size()), element, node, circle, f.fastenerUtilisation,
                    joint->relativePosition(f.governingPoint) * joint->length(), b.boardUtilisation, b.station);
        // The peak at the node is no rated value: the fastener beside the crossing carries the
        // field on the circle over its whole share (1.35 x p_m, kN/m), and so does the board there.
        EXPECT_GT(std::fabs(node), 4.0 * std::fabs(circle));
        EXPECT_NEAR(std::fabs(joint->relativePosition(f.governingPoint) * joint->length() - crossing), 50.0, 1e-6);
        EXPECT_NEAR(joint->governingForces.pm, 1.35 * circle, 1e-5 * std::fabs(circle));
        EXPECT_NEAR(b.forces.pm, 1.35 * circle, 1e-5 * std::fabs(circle));
        EXPECT_GE(b.station, crossing - r - 1e-6);
        EXPECT_LE(b.station, crossing + r + 1e-6);
        EXPECT_NEAR(f.fastenerUtilisation, convergedUf, 0.05 * convergedUf);
        EXPECT_NEAR(b.boardUtilisation, convergedUb, 0.05 * convergedUb);

        if (density == 2.0) {
            defaultUf = f.fastenerUtilisation;
            defaultUb = b.boardUtilisation;
            // The print list: the joint's force diagrams show p_m no larger than the field on the
            // circle (1.35 x p_m), and say how the crossing is rated, with the text of the panel's
            // singular places.
            d.calc_state |= 0x10;
            DRUCKEIN_DATA &o = d.druckEinData;
            o.printUlsResults = 1;
            o.ulsLineResults = 1;
            o.ulsJointFlags = 0x08 | 0x20;
            EXPECT_EQ(d.printAll(nullptr), 0);
            QFile file(pvl_file_name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const std::string list = file.readAll().toStdString();
            const size_t chapter = list.find("Tragf\204higkeit Fugenergebnisse");
            ASSERT_NE(chapter, std::string::npos);
            const std::string joints = list.substr(chapter);
            double lo = 0.0, hi = 0.0;
            ASSERT_EQ(std::sscanf(labelValues(joints, "pm [kN/m]").c_str(), "%lf / %lf", &lo, &hi), 2)
                << labelValues(joints, "pm [kN/m]");
            EXPECT_NEAR(std::max(std::fabs(lo), std::fabs(hi)), 1.35 * std::fabs(circle), 0.001);
            const std::vector<std::string> notes = singularRegionNotes(0);
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].rfind("Kreuzung von Stab \"", 0), 0u) << notes[0];
            const size_t head = joints.find("Singul\204re Stellen, im Abstand bewertet:");
            ASSERT_NE(head, std::string::npos);
            EXPECT_NE(joints.find("Kreuzung von Stab", head), std::string::npos);
            for (const char *part : {"bewertet im Abstand", "(Dicke des Aufbaus)", "vom Mittelpunkt"})
                EXPECT_NE(joints.find(part, head), std::string::npos) << part;
            // The list as a PDF for a human to read, when pictures are kept.
            const QString kept = keptPicturePath(QStringLiteral("beamjoint.pdf"));
            if (!kept.isEmpty()) {
                EXPECT_EQ(Pvl_Write_Pdf(QFile::encodeName(component_base).constData(),
                                        QFile::encodeName(pvl_file_name).constData(),
                                        QFile::encodeName(kept).constData()),
                          1);
            }
        }
    }
    // The same verdict in N and mm at the default density.
    d.unitsKNm = 0;
    ASSERT_NO_FATAL_FAILURE(runAt(2.0));
    std::printf("N and mm, density 2: U_f %.4f, U_b %.4f (kN and m: %.4f, %.4f)\n",
                joint->fastenerResult.fastenerUtilisation, joint->boardResult.boardUtilisation, defaultUf, defaultUb);
    EXPECT_NEAR(joint->fastenerResult.fastenerUtilisation, defaultUf, 1e-3 * defaultUf);
    EXPECT_NEAR(joint->boardResult.boardUtilisation, defaultUb, 1e-3 * defaultUb);
}

// Two load cases, rated under their combination: LC1 the tension on the upper half of the wall's
// edge (y 0 to 1400 mm, more force across the joint above the crossing), LC2 the pull on the
// beam (more below it); the collective 1.35 LC1 + 1.5 LC2. The fastener beside the crossing takes the
// combination's field on the circle, p_m = 1.35 p_m,1 + 1.5 p_m,2 at the place of the circle
// where that sum is largest in magnitude, not the sum of each load case's largest, which may lie
// on the other side of the crossing.
TEST_F(BeamAcrossJoint, CombinationIsRatedOnTheCircleAsAWhole)
{
    d.lineLoads[0]->y1 = 0.0;
    d.singleLoads[0]->loadCase = 2;
    d.kolp.loadCaseNumbers = {1, 2};
    Lastfall *lc2 = New_Lastfall(G, 0, 2, 2, "Zug am Stab", 0, nullptr, nullptr);
    auto *collective = static_cast<Lastkollektiv *>(Get_PtrArr_Item(check->lastkollektive, 0));
    ASSERT_NE(collective, nullptr);
    Add_Lastkollektiv_Zeile(collective, 2, lc2, 1.5, 1.0);
    ASSERT_NO_FATAL_FAILURE(runAt(1.0));
    const double r = singularRatingDistance(d), crossing = 1400.0;
    double combined = 0.0, eachLargest = 0.0;
    std::vector<std::pair<double, double>> p[2];
    for (int lc : {0, 1}) {
        for (const FeSpringResult *s : d.kolp.springResults(jointFeLines(joint), d.feModel))
            for (int k = 0; s && s->valid && k < s->nodeNumbers.size(); ++k)
                if (const FeNetNode *n = d.kolp.findNetNode(s->nodeNumbers[k]))
                    p[lc].push_back({std::hypot(n->x - joint->x1, n->y - joint->y1), s->inPlane2[lc][k]});
        std::sort(p[lc].begin(), p[lc].end());
    }
    const double factor[2] = {double(1.35f), double(1.5f)};
    for (int lc : {0, 1}) {
        const double below = at(p[lc], crossing - r), above = at(p[lc], crossing + r);
        eachLargest += factor[lc] * (std::fabs(below) > std::fabs(above) ? below : above);
        std::printf("LC%d: p_m %.4f kN/m at s = %.0f mm, %.4f kN/m at s = %.0f mm\n", lc + 1, below, crossing - r,
                    above, crossing + r);
    }
    for (double s : {crossing - r, crossing + r}) {
        const double v = factor[0] * at(p[0], s) + factor[1] * at(p[1], s);
        if (std::fabs(v) > std::fabs(combined))
            combined = v;
    }
    std::printf("combined on the circle %.4f kN/m, sum of each load case's largest %.4f kN/m, rated %.4f kN/m\n",
                combined, eachLargest, joint->governingForces.pm);
    EXPECT_NEAR(std::fabs(joint->relativePosition(joint->fastenerResult.governingPoint) * joint->length() - crossing),
                50.0, 1e-6);
    EXPECT_NEAR(joint->governingForces.pm, combined, 1e-6 * std::fabs(combined));
}
