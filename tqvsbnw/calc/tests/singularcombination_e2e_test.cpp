// A region around a singular place is rated per combination: the shipped example's wall (4000 x
// 2800 mm, 140 mm thick, a window of 1200 x 1200 mm, standing on its foot) with its 20 kN/m down
// the top edge and 5 kN/m across its left edge, once both in ONE permanent load case and once in
// TWO permanent load cases under the same factors, analysed by the real meshex and solvex. Every
// combination of the first run is one of the second, so that every region must be rated alike:
// a region rated per load case and then combined (each load case at its own place on the circle)
// gives the split run a different verdict (at the window's corners mostly a smaller one, which
// is unsafe).
#include "tqvsbnw/calc/tests/designrunfixture.h"
#include "tqvsbnw/calc/singularregions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// One run: per region its largest utilisation over its nodes, the overall U.
struct PairRun {
    std::vector<double> regionU;
    std::vector<FeSingularPoint> centres;
    double checkValue = 0.0;
};

}  // namespace

class SingularCombination : public DesignRunEndToEnd, public ::testing::WithParamInterface<bool> {
protected:
    // The example's wall with its two loads, the side load in load case `sideCase` (1 or 2).
    void exampleWall(int sideCase)
    {
        ownLayup({{40, 0}, {20, 1}, {20, 0}, {20, 1}, {40, 0}});
        standingWall();
        d.wall.width = 4000.0;
        d.wall.height = 2800.0;
        qDeleteAll(d.lineSupports);
        d.lineSupports.clear();
        addEdgeSupport(-2000, 1400, 2000, 1400);
        KOLP_LINELOAD *top = loadAcrossTheLine(-2000, -1400, 2000, -1400, 20.0);
        auto *side = new KOLP_LINELOAD(-2000, -1400, -2000, 1400, 2, 0, nullptr);
        side->linkId = 0;
        side->qlStart = side->qlEnd = 5.0;
        side->qmStart = side->qmEnd = 0.0;
        side->loadCase = sideCase;
        qDeleteAll(d.lineLoads);
        d.lineLoads = {top, side};
        qDeleteAll(d.openings);
        d.openings = {new KOLP_LOCH(-600.0, -400.0, 1200.0, 1200.0, 1)};
        d.kolp.loadCaseNumbers = sideCase == 1 ? QList<int>{1} : QList<int>{1, 2};
        // A coarse net keeps the runs short; the pair is compared on one net.
        d.kolp.density = 1.0;
    }

    // The combinations of the check over load case 1: a load collective (1.35 LF1), or an
    // extremization whose permanent row takes 1.35 on both sides, so that it forms that one
    // combination as well.
    void combinations(bool extremization)
    {
        if (!extremization)
            return;
        auto *collective = static_cast<Lastkollektiv *>(Get_PtrArr_Item(check->lastkollektive, 0));
        ASSERT_NE(collective, nullptr);
        Delete_Nachweis_Lastkollektiv(check, collective);
        rule = New_Nachweis_Extremierung(check, 2, 1, 1, "E");
        ASSERT_NE(rule, nullptr);
        Add_Extremierung_Zeile(rule, 2, lc, 1.35, 1.35, 1.0, 1.0);
    }
    // The second permanent load case, taken into the combination with the same factor.
    void splitCombinations()
    {
        Lastfall *second = New_Lastfall(G, 0, 2, 2, "Seite", 0, nullptr, nullptr);
        if (rule) {
            Add_Extremierung_Zeile(rule, 2, second, 1.35, 1.35, 1.0, 1.0);
            return;
        }
        auto *collective = static_cast<Lastkollektiv *>(Get_PtrArr_Item(check->lastkollektive, 0));
        ASSERT_NE(collective, nullptr);
        Add_Lastkollektiv_Zeile(collective, 2, second, 1.35, 1.0);
    }
    Extremierung *rule = nullptr;

    PairRun run()
    {
        PairRun out;
        EXPECT_EQ(d.cal_lastfaelle(false), 1);
        startDesignRun();
        EXPECT_FALSE(designRunAborted());
        APP_Result_Buffer *summary = bufferOf(1, 15);
        EXPECT_NE(summary, nullptr);
        if (!summary || summary->ncomp <= 36)
            return out;
        for (const SingularRegion &region : singularRegions()) {
            double U = 0.0;
            for (int n : region.nodes)
                U = std::max(U, summary->values[size_t(n) * summary->ncomp + 36]);
            out.regionU.push_back(U);
            out.centres.push_back(region.centre);
        }
        out.checkValue = d.checkValue;
        return out;
    }
};

TEST_P(SingularCombination, OneLoadCaseAndTwoRateEveryRegionAlike)
{
    const bool extremization = GetParam();
    exampleWall(1);
    combinations(extremization);
    const PairRun one = run();
    exampleWall(2);
    splitCombinations();
    const PairRun two = run();
    // The window's four corners and the foot support's two ends.
    ASSERT_EQ(one.regionU.size(), 6u);
    ASSERT_EQ(two.regionU.size(), one.regionU.size());
    for (size_t r = 0; r < one.regionU.size(); ++r) {
        SCOPED_TRACE("region at " + std::to_string(one.centres[r].x) + ", " + std::to_string(one.centres[r].y));
        EXPECT_EQ(two.centres[r].kind, one.centres[r].kind);
        EXPECT_GT(one.regionU[r], 0.01);
        EXPECT_NEAR(two.regionU[r], one.regionU[r], 1e-9 * one.regionU[r]);
    }
    EXPECT_NEAR(two.checkValue, one.checkValue, 1e-9 * one.checkValue);
}

INSTANTIATE_TEST_SUITE_P(CollectiveAndExtremization, SingularCombination, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "Extremization" : "Collective");
                         });
