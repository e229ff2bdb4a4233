// A strip of an asymmetric own layup analysed by the real meshex and solvex and checked by the
// design run: 1000 x 3000 mm, hinged at its short edges (spanning in y), G = Q = 1 kN/m2 normal
// to the panel in two load cases, the check 221 of 1.35 G + 1.5 Q (k_mod 0.8 of the medium-term
// Q). The layers running in y bend about their own centroid, so by hand
//   m_y = (1.35 + 1.5) * 1 kN/m2 * (3 m)^2 / 8 = 3.20625 kNm/m at mid-span;
//   30x/40y/20x: the one y layer, I = 40^3/12 = 5333.33 mm4/mm, sigma_yy = +-3206.25 * 20 /
//     5333.33 = +-12.02 N/mm2, U_sigma,y = 12.02 / (0.8 * 24 / 1.3) = 0.814;
//   60x/20y/20x with a quarter of the load: m_y = 0.8016 kNm/m, I = 20^3/12 = 666.67 mm4/mm,
//     sigma_yy = +-801.56 * 10 / 666.67 = +-12.02 N/mm2.
// The printed stresses are checked against the node's own moments (the net's mid-span moment
// is within 2 % of q l^2 / 8).
#include "tqvsbnw/calc/tests/designrunfixture.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

struct AsymmetricStripCase {
    const char *name;
    std::vector<LayerSpec> layers;
    double load;       // G = Q [kN/m2]
    double yLayer;     // thickness of the one y layer [mm]
};

class AsymmetricStrip : public DesignRunEndToEnd,
                        public ::testing::WithParamInterface<AsymmetricStripCase> {};

namespace {

// The number printed after label in text (NaN when it is not there).
double numberAfter(const std::string &text, const std::string &label)
{
    const size_t at = text.find(label);
    double v = std::nan("");
    if (at != std::string::npos)
        std::sscanf(text.c_str() + at + label.size(), "%lf", &v);
    return v;
}

}  // namespace

TEST_P(AsymmetricStrip, BendsInYAboutItsYLayer)
{
    const AsymmetricStripCase &c = GetParam();
    ownLayup(c.layers);
    d.wall.width = 1000.0;
    d.wall.height = 3000.0;
    for (double y : {-1500.0, 1500.0})
        addEdgeSupport(-500, y, 500, y);
    permanentAndImposedLoads(c.load, c.load);
    KOLP_WAND_NW_VERF_PLATTE_POINT centre;
    centre.fixedPoint = 1;
    d.wall.plattePoints = {centre};
    d.detailPoints = {new DetailPunkt(nullptr, "D1", 0, 0, 0.0, 0.0, 0.0)};
    calc_mode = CALC_PLATTE;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    // m_yy of both load cases at mid-span, kNm/m: q l^2 / 8.
    const int mid = d.kolp.nearestNetNode(0.0, 0.0);
    ASSERT_GE(mid, 0);
    APP_Result_Buffer *area = bufferOf(1);
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->rowCount(), 2);
    double m[2];
    for (int row = 0; row < 2; ++row) {
        m[row] = std::fabs(area->values[size_t(row) * area->layerStride + size_t(mid) * 18 + 10]);
        EXPECT_NEAR(m[row], c.load * 9.0 / 8.0, c.load * 9.0 / 8.0 * 0.02) << row;
    }
    const double my = 1.35 * m[0] + 1.5 * m[1];
    // sigma = m z / I with z = t/2 and I = t^3/12 of the y layer: m 6 / t^2.
    const double sigma = my * 1000.0 * 6.0 / (c.yLayer * c.yLayer);
    const double sigmaHand = 2.85 * c.load * 9.0 / 8.0 * 1000.0 * 6.0 / (c.yLayer * c.yLayer);
    EXPECT_NEAR(sigmaHand, 12.02, 0.005);
    double kmod = 0.0;
    ASSERT_EQ(materialKmod(0, 5, 1, 2, &kmod, nullptr), 1);
    ASSERT_DOUBLE_EQ(kmod, 0.8);
    const double U = sigma / (kmod * 24.0 / 1.3);

    // The detail point's summary of the check: the extreme stresses in y (printed to 0.01).
    const std::string list = readFile(KVTComponentFile("NWLB.PVL"));
    const double low = numberAfter(list, "\\yy,min\316r = ");
    const double high = numberAfter(list, "\\yy,max\316r = ");
    EXPECT_NEAR(low, -sigma, 0.006) << list;
    EXPECT_NEAR(high, sigma, 0.006);
    EXPECT_NEAR(high, sigmaHand, sigmaHand * 0.02);
    // The node's utilisation (column 36 of the check summary): that of sigma_yy at mid-span,
    // where no shear acts.
    APP_Result_Buffer *summary = bufferOf(1, 15);
    ASSERT_NE(summary, nullptr);
    ASSERT_GT(summary->ncomp, 36);
    const double nodeU = summary->values[size_t(mid) * summary->ncomp + 36];
    EXPECT_NEAR(nodeU, U, 1e-6);
    if (c.load == 1.0) {
        EXPECT_NEAR(nodeU, 0.814, 0.814 * 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OwnLayups, AsymmetricStrip,
    ::testing::Values(AsymmetricStripCase{"L30x40y20x", {{30, 0}, {40, 1}, {20, 0}}, 1.0, 40.0},
                      AsymmetricStripCase{"L60x20y20x", {{60, 0}, {20, 1}, {20, 0}}, 0.25, 20.0}),
    [](const ::testing::TestParamInfo<AsymmetricStripCase> &info) {
        return std::string(info.param.name);
    });
