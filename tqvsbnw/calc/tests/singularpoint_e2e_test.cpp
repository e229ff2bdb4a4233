// Singular points of a plate analysed by the real meshex and solvex and checked by the design
// run: the plate of 5000 x 4000 mm (five 30 mm C24 layers, outer layers in x) hinged on its short
// edges, a point support P holding z at the middle of a long edge, G = 2 and Q = 3 kN/m2 in two
// load cases (check 221 of 1.35 G + 1.5 Q), also with an opening of 1000 x 1000 mm in its
// middle. A point support on a shear-deformable plate and an opening's corner are singular: the
// checks rate the region within the panel's thickness (150 mm) by the field on the circle of
// that radius, so that the region's verdict follows neither the net nor where detail points
// stand.
#include "tqvsbnw/calc/tests/designrunfixture.h"
#include "tqvsbnw/calc/singularregions.h"


#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// What one run gives: per region its utilisation and its rated rows of both load cases.
struct SingularRun {
    std::vector<double> regionU;
    std::vector<std::vector<double>> rated[2];
    double checkValue = 0.0;
    std::string governingPlace;
    double nearestToP = 0.0;  // distance of P's nearest other net node, mm
};

const double THICKNESS = 150.0;

}  // namespace

class SingularPlate : public DesignRunEndToEnd {
protected:
    // The plate with P at (0, 2000) mm; with the opening when asked.
    void plate(bool opening)
    {
        ownLayup({{30, 0}, {30, 1}, {30, 0}, {30, 1}, {30, 0}});
        d.wall.width = 5000.0;
        d.wall.height = 4000.0;
        for (double x : {-2500.0, 2500.0})
            addEdgeSupport(x, -2000, x, 2000);
        auto *P = new KOLP_POINTSUPPORT(0.0, 2000.0, 1);
        std::snprintf(P->name, sizeof P->name, "P");
        d.pointSupports = {P};
        if (opening)
            d.openings = {new KOLP_LOCH(-500, -500, 1000, 1000, 1)};
        permanentAndImposedLoads(2.0, 3.0);
        calc_mode = CALC_PLATTE;
    }

    // Analyses and checks the plate at the net density, with fixed detail points 100 and 200 mm
    // from P when asked.
    SingularRun run(double density, bool detailPoints)
    {
        SingularRun out;
        qDeleteAll(d.detailPoints);
        d.detailPoints.clear();
        if (detailPoints) {
            for (double y : {1900.0, 1800.0}) {
                auto *p = new DetailPunkt(nullptr, y > 1850.0 ? "D100" : "D200", 0, 0, 0.0, y, 0.0);
                p->isFixPoint = 1;
                d.detailPoints.append(p);
            }
        }
        d.kolp.density = density;
        EXPECT_EQ(d.cal_lastfaelle(false), 1);
        startDesignRun();
        EXPECT_FALSE(designRunAborted());
        APP_Result_Buffer *summary = bufferOf(1, 15);
        EXPECT_NE(summary, nullptr);
        if (!summary || summary->ncomp <= 36)
            return out;
        for (size_t r = 0; r < singularRegions().size(); ++r) {
            double U = 0.0;
            for (int n : singularRegions()[r].nodes)
                U = std::max(U, summary->values[size_t(n) * summary->ncomp + 36]);
            out.regionU.push_back(U);
            for (int lc : {0, 1}) {
                const double *row = singularRegionRow(int(r), lc);
                out.rated[lc].push_back(std::vector<double>(row, row + 18));
            }
        }
        if (detailPoints) {
            // D100 stands in P's region, D200 outside it: their labels in the check list.
            const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
            const std::string region = " (Bereich um Punktlager \"P\" bei x = 0 mm, y = 2000 mm: "
                                       "bewertet im Abstand r = 150 mm)";
            const size_t near = list.find("Detailpunkt D100: ");
            const size_t far = list.find("Detailpunkt D200: ");
            EXPECT_NE(near, std::string::npos);
            EXPECT_NE(far, std::string::npos);
            if (near != std::string::npos && far != std::string::npos) {
                EXPECT_EQ(list.substr(list.find('\n', near) - region.size(), region.size()), region)
                    << list.substr(near, 200);
                EXPECT_EQ(list.substr(far, list.find('\n', far) - far).find("Bereich"), std::string::npos);
            }
        }
        out.checkValue = d.checkValue;
        out.governingPlace = overallGoverning().place;
        out.nearestToP = 1e9;
        for (const FeNetNode &n : d.kolp.netNodes) {
            const double r = std::hypot(n.x, n.y - 2000.0);
            if (r > 1e-6)
                out.nearestToP = std::min(out.nearestToP, r);
        }
        return out;
    }
};

// The regions of P and of the opening's corners, at net densities 2 and 4, each without and
// with detail points 100 and 200 mm from P: P's region's U within 5 % over the four runs (the
// corners' within 10 %), and
// the net refined around P to the size that the panel's thickness gives (150 / 12 = 12.5 mm at
// density 2, 6.25 mm at 4). The opening's case runs in kN and m, the plain plate in N and mm.
class SingularPlateRegions : public SingularPlate, public ::testing::WithParamInterface<bool> {};

TEST_P(SingularPlateRegions, UtilisationFollowsNeitherTheNetNorDetailPoints)
{
    const bool opening = GetParam();
    d.unitsKNm = opening ? 1 : 0;
    plate(opening);
    std::vector<SingularRun> runs;
    for (double density : {2.0, 4.0})
        for (bool detailPoints : {false, true}) {
            SCOPED_TRACE(std::to_string(density) + (detailPoints ? " with detail points" : ""));
            runs.push_back(run(density, detailPoints));
            EXPECT_NEAR(singularNetSize(d), THICKNESS / (6.0 * density), 1e-9);
            EXPECT_LE(runs.back().nearestToP, 1.5 * THICKNESS / (6.0 * density));
            // P, with the opening its four corners, and the four ends of the edge supports at
            // the plate's corners, where the hinged edges meet the free ones.
            ASSERT_EQ(runs.back().regionU.size(), opening ? 9u : 5u);
            for (size_t r = opening ? 5 : 1; r < runs.back().regionU.size(); ++r)
                EXPECT_EQ(singularRegions()[r].centre.kind, FeSingularPoint::SupportEnd);
            EXPECT_EQ(singularRegions()[0].centre.kind, FeSingularPoint::PointSupport);
            EXPECT_DOUBLE_EQ(singularRegions()[0].radius, THICKNESS);
        }
    for (size_t r = 0; r < runs[0].regionU.size(); ++r) {
        double low = 1e9, high = 0.0;
        for (const SingularRun &one : runs) {
            low = std::min(low, one.regionU[r]);
            high = std::max(high, one.regionU[r]);
        }
        EXPECT_GT(low, 0.1) << r;
        // P's region within 5 %; an opening's corner and a support's end within 10 %: a
        // corner's arc ends on the opening's free edges, whose shear boundary layer (about the
        // thickness wide) grows the corners' shear by up to 5 % from density 2 to 4 (the
        // supports' ends stay within 1 %).
        const double spread = r == 0 ? 1.05 : 1.10;
        EXPECT_LE(high, spread * low) << "region " << r << ": U " << low << " .. " << high;
    }
    // The notes of the run and the summary say how P was rated.
    const std::vector<std::string> notes = singularRegionNotes();
    ASSERT_EQ(notes.size(), opening ? 9u : 5u);
    EXPECT_EQ(notes[0], "Punktlager \"P\" bei x = 0 mm, y = 2000 mm: bewertet im Abstand r = 150 mm (Dicke "
                        "des Aufbaus) vom Mittelpunkt: die Knoten n\204her als r mit den betragsgr\224\341ten "
                        "Schnittgr\224\341en auf dem Kreis r, nicht mit ihren eigenen Werten");
    if (opening) {
        const std::string corner = "Ecke von \231ffnung \"\231ffnung 1\" bei x = -500 mm, y = -500 mm: "
                                   "bewertet im Abstand r = 150 mm (Dicke des Aufbaus) vom Eckpunkt: ";
        EXPECT_EQ(notes[1].substr(0, corner.size()), corner);
    }
    // A rated region governs the plate and the governing place says how it was rated: without
    // the opening P's region; with it the opening's corners rate about as high as P (nothing
    // makes P govern there), so the place is one of the regions.
    for (const SingularRun &one : runs) {
        EXPECT_NEAR(one.checkValue, *std::max_element(one.regionU.begin(), one.regionU.end()),
                    1e-9);
        const char *expected = opening ? " (Bereich um " : " (Bereich um Punktlager \"P\" bei x = 0 mm, y = 2000 mm: "
                                                           "bewertet im Abstand r = 150 mm)";
        EXPECT_NE(one.governingPlace.find(expected), std::string::npos) << one.governingPlace;
        EXPECT_NE(one.governingPlace.find("bewertet im Abstand r = 150 mm)"), std::string::npos) << one.governingPlace;
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutOpening, SingularPlateRegions, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "OpeningKNm" : "PlainNmm");
                         });

// The moments and shears P's region is rated by, at the default density 2, within 5 % of their
// value extrapolated from densities 4 and 8 (first order: 2 v_8 - v_4). By hand (the plate is
// analysed as a Kirchhoff plate here): the half disc of radius r = 150 mm around P is held by
// the shear through its half circle and by the free edge between the circle's ends, where the
// edge shear q_y = -dm_xy/dx (free edge: q_y + dm_xy/dx = 0 but at P) adds m_xy(-r) - m_xy(r);
// together they carry P's reaction less the load inside (2 kN/m2 * pi r^2 / 2 = 70.7 N). Within
// 2 %: the node shears converge to first order, and density 8 resolves the circle by about 50
// elements. And the largest shear on the circle is at least the mean R / (pi r).
TEST_F(SingularPlate, RatedValuesAreThoseOfTheConvergedField)
{
    plate(false);
    std::vector<SingularRun> runs;
    for (double density : {2.0, 4.0, 8.0})
        runs.push_back(run(density, false));
    for (int lc : {0, 1}) {
        for (int c = 9; c <= 13; ++c) {
            SCOPED_TRACE("load case " + std::to_string(lc + 1) + ", component " + std::to_string(c));
            const double v2 = std::fabs(runs[0].rated[lc][0][size_t(c)]);
            const double v4 = std::fabs(runs[1].rated[lc][0][size_t(c)]);
            const double v8 = std::fabs(runs[2].rated[lc][0][size_t(c)]);
            const double converged = 2.0 * v8 - v4;
            EXPECT_GT(converged, 0.0);
            EXPECT_NEAR(v2, converged, 0.05 * converged) << v2 << " " << v4 << " " << v8;
        }
    }

    // Equilibrium on the circle at the last net (density 8), load case 1 (G = 2 kN/m2).
    ASSERT_EQ(d.kolp.pointResultList.size(), 1);
    const double R = std::fabs(d.kolp.pointResultList[0].plate1.value(0));  // N
    const double r = THICKNESS;
    const int steps = 360;
    double through = 0.0;  // N
    for (int k = 0; k < steps; ++k) {
        const double a = M_PI + M_PI * (k + 0.5) / steps;  // the half circle inside the plate
        double row[18];
        ASSERT_TRUE(areaFieldAt(0, r * std::cos(a), 2000.0 + r * std::sin(a), row)) << k;
        through += (row[12] * std::cos(a) + row[13] * std::sin(a)) * r * M_PI / steps;
    }
    // m_xy (kNm/m, 1000 N mm/mm) at the circle's ends on the free edge.
    double left[18], right[18];
    ASSERT_TRUE(areaFieldAt(0, -r, 2000.0 - 1e-3, left));
    ASSERT_TRUE(areaFieldAt(0, r, 2000.0 - 1e-3, right));
    const double edge = 1000.0 * (left[11] - right[11]);  // N
    const double inside = 0.002 * M_PI * r * r / 2.0;
    EXPECT_GT(R, 1000.0);
    EXPECT_NEAR(std::fabs(through + edge), R - inside, 0.02 * (R - inside)) << through << " " << edge << " " << R;
    const double mean = R / (M_PI * r);  // N/mm
    const std::vector<double> &rated = runs[0].rated[0][0];
    EXPECT_GE(std::max(std::fabs(rated[12]), std::fabs(rated[13])), mean);
}

