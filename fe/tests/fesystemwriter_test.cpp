// The system and material blocks for a free layup 40/20/40 mm, all C24 (E0 11000, E90 370,
// G 690 N/mm2), checked against hand calculations.
#include "Meba76qt/clt/cltsection.h"
#include "Meba76qt/clt/tests/cltfixture.h"
#include "fe/femodel.h"
#include "fe/kolpnet.h"
#include "model/kolpdata.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class SystemBlock : public ::testing::Test {
protected:
    MEBA95_DATA &d = meba95_data;
    AnnexScope annex{true};
    const KOLP_WAND savedWall = d.wall;

    void SetUp() override
    {
        d.unitsKNm = 0;
        d.emodByGamma = 0;
        d.shearFlexible = 0;
        d.plateTheory = 2;
        d.shearForceMethod = 1;
        d.kolp.density = 3.0;
        layup(0);
        d.wall.outerLayerAxis = 0;
        d.wall.fibreAngle = 0.0;
    }
    void TearDown() override
    {
        d.wall = savedWall;
        d.kolp.density = 2.0;
        d.unitsKNm = 1;
        d.emodByGamma = 1;
        d.shearFlexible = 1;
        d.plateTheory = 0;
        d.shearForceMethod = 0;
    }
    void layup(int glued)
    {
        d.wall.userLayup = 1;
        d.wall.layup = makeLayup({{40, 0}, {20, 1}, {40, 0}});
        d.wall.layup.schmal_verleimt = glued;
        cltSectionValues(&d.wall.layup);
    }
    // The text written for the pass and its result.
    std::string write(int pass, int *result = nullptr)
    {
        TempDir dir("fe-sys");
        const std::string path = dir.file("s.inp");
        FILE *f = std::fopen(path.c_str(), "w");
        const int r = d.feModel.writeFeSystem(f, pass);
        std::fclose(f);
        if (result)
            *result = r;
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The numbers of the material record: number, kind, E1, nu, t, the five fixed values, 6e-06,
    // then the extra values.
    std::vector<double> record(int pass)
    {
        const std::string text = write(pass);
        const size_t at = text.find("MATERIAL 1\n");
        EXPECT_NE(at, std::string::npos);
        std::istringstream in(text.substr(at + 11));
        std::vector<double> v;
        double x;
        while (in >> x)
            v.push_back(x);
        return v;
    }
};

// The extra values of a record (after the 6e-06 at position 10).
std::vector<double> extras(const std::vector<double> &r)
{
    return r.size() > 11 ? std::vector<double>(r.begin() + 11, r.end()) : std::vector<double>();
}

const double Gq1 = (2 * 40 * 690.0 + 20 * 69.0) / 100;  // 565.8
const double Gq2 = (2 * 40 * 69.0 + 20 * 690.0) / 100;  // 193.2
const double I = 100.0 * 100.0 * 100.0 / 12.0;
const double Iouter = 2 * (40.0 * 40 * 40 / 12 + 40 * 30.0 * 30);

}  // namespace

TEST_F(SystemBlock, InPlanePassUnglued)
{
    int result = -1;
    const std::string text = write(0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text, "CALCPARAM 0\n 2 1\n\nUNITS 1\n\nSYSTEM 2\n\nDENSITY\n 3.000000e+00\n\nMATERIAL 1\n"
                    " 1 1  8.800000e+03 0.000000e+00 1.000000e+02 0.0 0.0 0 0 0.0 6.000000e-06 "
                    "2.200000e+03 1.725000e+02 0.000000e+00\n\n");
    const MEBA95_KOLP &k = d.kolp;
    EXPECT_DOUBLE_EQ(k.e1, 8800.0);
    EXPECT_DOUBLE_EQ(k.e2, 2200.0);
    EXPECT_DOUBLE_EQ(k.g, 172.5);
    EXPECT_NEAR(k.gq1, Gq1, 1e-9);
    EXPECT_NEAR(k.gq2, Gq2, 1e-9);
    EXPECT_DOUBLE_EQ(k.thickness, 100.0);
    EXPECT_EQ(k.materialKind, 1);
    EXPECT_EQ(k.system, 2);
    EXPECT_EQ(k.materialCode, -10);
}

TEST_F(SystemBlock, PlatePassWithAndWithoutShearFlexibility)
{
    std::vector<double> r = record(1);
    ASSERT_EQ(r.size(), 14u);
    EXPECT_EQ(r[1], 1);
    EXPECT_NEAR(r[2], 11000.0 * Iouter / I, 1e-3);  // 10912.0
    EXPECT_NEAR(r[2], 10912.0, 1e-3);
    EXPECT_NEAR(r[11], 11000.0 * (I - Iouter) / I, 1e-3);  // 88.0
    EXPECT_NEAR(r[12], (Gq1 + Gq2) / 2, 1e-3);              // 379.5
    EXPECT_NEAR(r[12], 379.5, 1e-3);
    EXPECT_EQ(d.kolp.system, 1);
    EXPECT_EQ(d.kolp.materialKind, 1);

    d.shearFlexible = 1;
    const double kx = referenceShearCorrection(d.wall.layup, 0);
    const double ky = referenceShearCorrection(d.wall.layup, 1);
    r = record(1);
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(r[1], 3);
    EXPECT_NEAR(r[11], 88.0, 1e-3);
    EXPECT_NEAR(r[12], 172.5, 1e-3);
    EXPECT_EQ(r[13], 0.0);
    EXPECT_NEAR(r[14], kx * Gq1, 1e-3 * kx * Gq1);
    EXPECT_NEAR(r[15], ky * Gq2, 1e-3 * ky * Gq2);
    EXPECT_EQ(d.kolp.materialKind, 3);
}

TEST_F(SystemBlock, GluedNarrowFaces)
{
    layup(1);
    std::vector<double> r = record(0);
    ASSERT_EQ(r.size(), 14u);
    EXPECT_NEAR(r[2], (80 * 11000.0 + 20 * 370.0) / 100, 1e-6);  // 8874
    EXPECT_NEAR(r[11], (20 * 11000.0 + 80 * 370.0) / 100, 1e-6);  // 2496
    EXPECT_NEAR(r[12], 690.0, 1e-9);
    EXPECT_NEAR(extras(record(1))[1], 379.5, 1e-3);
    d.shearFlexible = 1;
    EXPECT_NEAR(extras(record(1))[1], 690.0, 1e-6);
}

TEST_F(SystemBlock, UnitsGammaAndOuterLayersAlongY)
{
    d.unitsKNm = 1;
    std::vector<double> r = record(0);
    EXPECT_NEAR(r[2], 8.8e6, 1e-3);
    EXPECT_NEAR(r[4], 0.1, 1e-12);
    EXPECT_NEAR(r[11], 2.2e6, 1e-3);
    EXPECT_NEAR(r[12], 172.5e3, 1e-3);
    EXPECT_DOUBLE_EQ(d.kolp.e1, 8800.0);  // stored before the unit factor
    // The unit system goes with the system block: 0 kN and m, 1 N and mm.
    EXPECT_NE(write(0).find("\nUNITS 0\n\nSYSTEM 2\n"), std::string::npos);

    d.unitsKNm = 0;
    d.emodByGamma = 1;
    d.wall.fibreAngle = 15.0;
    r = record(0);
    EXPECT_NEAR(r[2], 8800.0 / 1.3, 1e-3);
    EXPECT_NEAR(r[4], 100.0, 1e-12);
    EXPECT_NEAR(r[11], 2200.0 / 1.3, 1e-3);
    EXPECT_NEAR(r[12], 172.5 / 1.3, 1e-3);
    EXPECT_DOUBLE_EQ(r[13], 15.0);
    EXPECT_DOUBLE_EQ(r[3], 0.0);

    d.emodByGamma = 0;
    d.shearFlexible = 1;
    const std::vector<double> x = record(1);
    d.wall.outerLayerAxis = 1;
    const std::vector<double> y = record(1);
    ASSERT_EQ(x.size(), 16u);
    ASSERT_EQ(y.size(), 16u);
    EXPECT_NEAR(y[2], x[11], 1e-6);
    EXPECT_NEAR(y[11], x[2], 1e-6);
    EXPECT_NEAR(y[14], x[15], 1e-6);
    EXPECT_NEAR(y[15], x[14], 1e-6);
    EXPECT_NEAR(d.kolp.gq1, Gq2, 1e-9);
}

TEST_F(SystemBlock, OtherPassWritesTheCalculationParametersOnly)
{
    int result = 0;
    EXPECT_EQ(write(2, &result), "CALCPARAM 0\n 2 1\n\n");
    EXPECT_EQ(result, 1);
    // A layup without cross layers writes what the functions give, without a crash.
    d.wall.layup = makeLayup({{40, 0}, {40, 0}});
    cltSectionValues(&d.wall.layup);
    EXPECT_NE(write(0).find("MATERIAL 1"), std::string::npos);
    EXPECT_NE(write(1).find("MATERIAL 1"), std::string::npos);
}

// An asymmetric layup 30x/40y/20x (d = 90 mm, all C24): the analysis' plate stiffnesses
// E_k d^3/12 are the directions' EI, each about its own centroid. By hand per mm of width:
// D_x = 11000 (30^3/12 + 30*26^2 + 20^3/12 + 20*39^2) = 11000 * 53616.67 (x centroid 41 mm deep),
// D_y = 11000 * 40^3/12 = 11000 * 5333.33 (y centroid 50 mm deep, the y layer's own centre);
// with the cover layers along y the two change places. Whichever centroid the stored positions
// are measured from, the record is the same.
TEST_F(SystemBlock, AsymmetricLayupPlateStiffnessAboutEachCentroid)
{
    d.wall.layup = makeLayup({{30, 0}, {40, 1}, {20, 0}});
    cltSectionValues(&d.wall.layup);
    const double plate = 90.0 * 90 * 90 / 12;
    const double Dx = 11000.0 * (53616.0 + 2.0 / 3), Dy = 11000.0 * 16000.0 / 3;
    for (int cover : {0, 1}) {
        SCOPED_TRACE(cover);
        d.wall.outerLayerAxis = cover;
        const std::vector<double> r = record(1);
        ASSERT_EQ(r.size(), 14u);
        EXPECT_NEAR(r[2] * plate, cover ? Dy : Dx, 1e-6 * Dx);
        EXPECT_NEAR(r[11] * plate, cover ? Dx : Dy, 1e-6 * Dx);
        EXPECT_NEAR(r[4], 90.0, 1e-12);
    }
}
