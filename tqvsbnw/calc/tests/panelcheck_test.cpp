// The in-plane panel check: design values against hand calculations on the layup 40/40/40 mm
// (outer layers in x: d_x 80, d_y 40; f_t,0,k 14, f_c,0,k 21, f_v,k and f_tor,k 2.5 N/mm2; board
// width and spacing 150 mm), the deflection against l/n, and the point check with its result row,
// the progress shown in the main window and the detail lines of the check-result list.
#include "tqvsbnw/calc/panelcheck.h"

// Before the Qt headers: the engine records have members named like a Qt keyword.
#include "orvoextr/tests/checkfixture.h"
#include "orvoextr/tests/layerfixture.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "model/kolpdata.h"
#include "model/kolppoints.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "orvoextr/lastmodell.h"
#include "tqvsbnw/nachweisinput.h"

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

namespace {

const double EPS = 1e-9;

// Layers of equal thickness with the given orientation codes and stored strengths.
KOLP_AUFBAU layupOf(std::initializer_list<int> codes, double t = 40.0)
{
    KOLP_AUFBAU a{};
    for (int code : codes) {
        KOLP_SCHICHT &s = a.schicht[a.anz_schichten++];
        s.material = 0;
        s.guete = 5;
        s.richtung = code;
        s.d = t;
        s.E = 11000000.0;
        s.f_t0 = 14000.0;  // kN/m2
        s.f_c0 = 21000.0;
        (code == 0 ? a.d_x : a.d_y) += t;
        a.d_gesamt += t;
    }
    a.f_v = 2.5;
    a.f_tor = 2.5;
    return a;
}

// The annex with the values the hand calculations use: gamma_M 1.25 of glulam, 1.1 in fire.
class AnnexTest {
protected:
    AnnexTest()
    {
        saved = activeEc5Nad;
        initEc5Nad(&annex);
        annex.gammaMGlulam = 1.25;
        annex.gammaMFire = 1.1;
        activeEc5Nad = &annex;
    }
    ~AnnexTest() { activeEc5Nad = saved; }
    NadEc5Params annex{};
    NadEc5Params *saved = nullptr;
};

// k_mod of glulam, service class 1, medium term 0.8; gamma_M 1.25.
const double FACTOR = 0.8 / 1.25;
const double FT0D = 14.0 * FACTOR;
const double FC0D = 21.0 * FACTOR;
const double FVD = 2.5 * FACTOR;

class PanelValues : public ::testing::Test, protected AnnexTest {
protected:
    PanelValues()
    {
        in.shearMethod = 1;
        in.userLayup = 1;
        in.layup = &layup;
        in.fireLayup = &layup;
        in.decklagenRichtung = 0;
        in.serviceClass = 1;
        in.boardWidth = 150.0;
        in.boardSpacing = 150.0;
        in.tStar = 100.0;
        in.tM = 40.0;
        forces.loadDurationClass = LDC_MITTEL;
    }
    PanelDesignResult design(double nxx, double nyy, double nxy)
    {
        forces.nxx = nxx;
        forces.nyy = nyy;
        forces.nxy = nxy;
        PanelDesignResult r;
        EXPECT_EQ(panelDesignValues(&in, &forces, &r), 1);
        return r;
    }
    KOLP_AUFBAU layup = layupOf({0, 1, 0});
    WandNachweisInput in;
    PanelForces forces;
};

TEST_F(PanelValues, HandCalculatedCases)
{
    // I_p = 2 b^4 / 12, one glue plane group less than the layer groups.
    const double Ip = 2.0 * std::pow(150.0, 4) / 12.0;
    struct Case {
        const char *name;
        int method;
        double angle, nxx, nyy, nxy;
        double sxx, syy, ux, uy, txy, tyx, ut, ttor, mphi;
    };
    const Case cases[] = {
        // Compression in x against f_c,0,d, tension in y against f_t,0,d; method 0:
        // tau = 2 |n_xy| / t*, tau_tor = (|n_xy| / t*) 3 t_m / b.
        {"method 0", 0, 0.0, -100.0, 50.0, 30.0, -1.25, 1.25, 1.25 / FC0D, 1.25 / FT0D, 0.6, 0.6,
         0.6 / FVD, 0.3 * 3.0 * 40.0 / 150.0, 0.0},
        // Method 1: T = |n_xy| a / b over d_x and d_y; M_phi = a^2 |n_xy|, g = 2.
        {"method 1", 1, 0.0, -100.0, 50.0, 30.0, -1.25, 1.25, 1.25 / FC0D, 1.25 / FT0D, 30.0 / 80,
         30.0 / 40, 0.75 / FVD, 22500.0 * 30 / Ip * 150 * 0.5 / 2, 22500.0 * 30},
        // Zero stresses count as tension: U 0.
        {"no forces", 1, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        // Other methods check no shear and no torsion.
        {"method 2", 2, 0.0, 40.0, 0.0, 30.0, 0.5, 0, 0.5 / FT0D, 0, 0, 0, 0, 0, 0},
        // 90 degrees exchange n_xx and n_yy (n_xy reversed, only its magnitude counts).
        {"90 degrees", 1, 90.0, 10.0, 20.0, 5.0, 20.0 / 80, 10.0 / 40, 0.25 / FT0D, 0.25 / FT0D,
         5.0 / 80, 5.0 / 40, 0.125 / FVD, 22500.0 * 5 / Ip * 150 * 0.5 / 2, 22500.0 * 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        in.shearMethod = c.method;
        in.fibreAngle = c.angle;
        const PanelDesignResult r = design(c.nxx, c.nyy, c.nxy);
        EXPECT_NEAR(r.kmod, 0.8, EPS);
        EXPECT_NEAR(r.gammaM, 1.25, EPS);
        EXPECT_NEAR(r.normal.fc0d, FC0D, EPS);
        EXPECT_NEAR(r.normal.ft0d, FT0D, EPS);
        EXPECT_NEAR(r.normal.dX, 80.0, EPS);
        EXPECT_NEAR(r.normal.dY, 40.0, EPS);
        EXPECT_NEAR(r.normal.sigmaXX, c.sxx, EPS);
        EXPECT_NEAR(r.normal.sigmaYY, c.syy, EPS);
        EXPECT_NEAR(r.normal.Ux, c.ux, EPS);
        EXPECT_NEAR(r.normal.Uy, c.uy, EPS);
        EXPECT_NEAR(r.normal.U, std::max(c.ux, c.uy), EPS);
        EXPECT_NEAR(r.shear.tauXY, c.txy, EPS);
        EXPECT_NEAR(r.shear.tauYX, c.tyx, EPS);
        EXPECT_NEAR(r.shear.U, c.ut, EPS);
        EXPECT_NEAR(r.torsion.tau, c.ttor, EPS);
        EXPECT_NEAR(r.torsion.Mphi, c.mphi, EPS);
        const double utor = c.ttor / FVD;
        EXPECT_NEAR(r.torsion.U, utor, EPS);
        EXPECT_NEAR(r.U, std::max({c.ux, c.uy, c.ut, utor}), EPS);
    }
    // The rotated shear force keeps its sign: -n_xy at 90 degrees.
    in.fibreAngle = 90.0;
    EXPECT_NEAR(design(10.0, 20.0, 5.0).torsion.nxy, -5.0, EPS);
}

TEST_F(PanelValues, LayerGroupsGiveTheGluePlanes)
{
    // Codes 0, 1, 1, 0, 0: five layers in three groups, g = 2.
    layup = layupOf({0, 1, 1, 0, 0}, 20.0);
    const PanelDesignResult r = design(0.0, 0.0, 30.0);
    const double Ip = 2.0 * std::pow(150.0, 4) / 12.0;
    EXPECT_NEAR(r.torsion.Ip, Ip, 1e-3);
    EXPECT_NEAR(r.torsion.tau, 22500.0 * 30.0 / Ip * 150.0 * 0.5 / 2.0, EPS);
    EXPECT_NEAR(rectPolarMoment(150.0, 150.0), Ip, 1e-3);
}

TEST_F(PanelValues, FireUsesTheResidualLayupAndTheFireFactor)
{
    KOLP_AUFBAU residual = layupOf({0, 1, 0});
    residual.schicht[2].d = 20.0;
    residual.d_x = 60.0;
    in.fireLayup = &residual;
    forces.nxx = 60.0;
    PanelDesignResult r;
    EXPECT_EQ(panelFireDesignValues(&in, &forces, &r), 1);
    EXPECT_EQ(forces.loadDurationClass, 8);
    EXPECT_NEAR(r.kmod, 1.0, EPS);
    EXPECT_NEAR(r.gammaM, 1.1, EPS);
    EXPECT_NEAR(r.normal.sigmaXX, 1.0, EPS);
    EXPECT_NEAR(r.normal.Ux, 1.0 / (14.0 / 1.1), EPS);

    activeEc5Nad = nullptr;  // without annex gamma_M,fi is 1.0
    EXPECT_EQ(panelFireDesignValues(&in, &forces, &r), 1);
    EXPECT_NEAR(r.gammaM, 1.0, EPS);
    EXPECT_NEAR(r.normal.Ux, 1.0 / 14.0, EPS);
}

TEST_F(PanelValues, ZeroDivisorsGiveTheNeutralUtilisation)
{
    // No layer in y: d_y 0 and no mean strength.
    layup = layupOf({0, 0});
    PanelDesignResult r = design(10.0, 10.0, 30.0);
    EXPECT_EQ(r.normal.U, PANEL_U_UNDEFINED);
    EXPECT_EQ(r.shear.U, PANEL_U_UNDEFINED);  // T / d_y
    EXPECT_EQ(r.torsion.U, PANEL_U_UNDEFINED);  // a single group: g = 0
    EXPECT_EQ(r.U, PANEL_U_UNDEFINED);
    EXPECT_EQ(r.normal.sigmaYY, 0.0);
    EXPECT_EQ(r.shear.tauYX, 0.0);
    EXPECT_EQ(r.torsion.tau, 0.0);
    EXPECT_TRUE(std::isfinite(r.normal.fc0d));

    // t* of 0 in method 0; the class-8 values of the ordinary check have k_mod 0.
    layup = layupOf({0, 1, 0});
    in.shearMethod = 0;
    in.tStar = 0.0;
    EXPECT_EQ(design(0.0, 0.0, 30.0).shear.U, PANEL_U_UNDEFINED);
    in.tStar = 100.0;
    forces.loadDurationClass = 8;
    r = design(10.0, 0.0, 30.0);
    EXPECT_EQ(r.kmod, 0.0);
    EXPECT_EQ(r.U, PANEL_U_UNDEFINED);
}

TEST(PanelDeflection, AlongThePointDirectionAgainstLOverN)
{
    struct Case {
        double angle, l;
        int kind, cantilever;
        double w, wLim;
    };
    const Case cases[] = {
        {0.0, 3000.0, 0, 0, 3.0, 3000.0 / 300},
        {90.0, 2000.0, 1, 1, 4.0, 2000.0 / 100},
        {45.0, 1500.0, 2, 0, 7.0 / std::sqrt(2.0), 1500.0 / 300},
        {0.0, 3000.0, 2, 1, 3.0, 3000.0 / 150},
        {0.0, -1.0, 0, 0, 3.0, 0.0},    // no check point: along x, no limit
        {0.0, 3000.0, -1, 0, 3.0, 0.0},  // no deflection kind
    };
    PanelForces f;
    f.ux = 3.0;
    f.uy = 4.0;
    for (const Case &c : cases) {
        DeflectionPointInput in;
        const double limits[6] = {300, 150, 200, 100, 300, 150};
        std::copy(limits, limits + 6, in.limits);
        in.alpha = c.angle;
        in.l = c.l;
        in.deflectionCheck = c.kind;
        in.cantilever = c.cantilever;
        DeflectionResult r;
        EXPECT_EQ(panelDeflection(&in, &f, &r), 1);
        EXPECT_NEAR(r.w, c.w, EPS);
        EXPECT_NEAR(r.wLim, c.wLim, EPS);
        EXPECT_NEAR(r.U, c.wLim > 0 ? c.w / c.wLim : 0.0, EPS);
    }
}

// ---- The point check in the project --------------------------------------------------------------

class PanelPoint : public PointLayerTest, protected AnnexTest {
protected:
    void SetUp() override
    {
        PointLayerTest::SetUp();
        savedWall = meba95_data.wall;
        savedNodes = meba95_data.kolp.netNodes;
        KOLP_WAND &w = meba95_data.wall;
        w.userLayup = 1;
        w.layup = layupOf({0, 1, 0});
        w.checkLayup = w.layup;
        w.outerLayerAxis = 0;
        w.serviceClass = 1;
        w.schubZiziva = 1;
        w.brettBreite = 150;
        w.brettAchs = 150;
        w.fibreAngle = 0.0;
        w.brndNchw = 1;
        w.verfNchw = 1;
        meba95_data.kolp.netNodes = QList<FeNetNode>();
        for (int i = 0; i < 6; ++i)
            meba95_data.kolp.netNodes.append(FeNetNode());
        meba95_data.checkValue = 0.0;
        meba95_data.statusLabel = &label;
        meba95_data.progressBar = &bar;
        bar.setRange(0, 6);
        values[6] = -100.0;
        values[7] = 50.0;
        values[8] = 32.0;
        for (double &v : row.value)
            v = 7.0;
    }
    void TearDown() override
    {
        for (DetailPunkt *p : meba95_data.detailPoints)
            delete p;
        meba95_data.detailPoints.clear();
        meba95_data.wall = savedWall;
        meba95_data.kolp.netNodes = savedNodes;
        meba95_data.checkValue = 0.0;
        meba95_data.statusLabel = nullptr;
        meba95_data.progressBar = nullptr;
        if (collective != nullptr)
            Free_Lastkollektiv(collective);
        PointLayerTest::TearDown();
    }
    void addDetailPoint(int node, int level)
    {
        DetailPunkt *p = new DetailPunkt(nullptr, QStringLiteral("D"), 0, level, 0.0, 0.0, 0.0);
        p->linkId = node;
        meba95_data.detailPoints.append(p);
    }
    // Opens the detail section of block point 1 as the check library does for a collective.
    void openDetailSection()
    {
        Set_Point_Block(0, 6);
        ASSERT_EQ(Open_Print_Channel(), 1);
        ASSERT_EQ(Open_NWND_Spool(), 1);
        collective = Create_Lastkollektiv(0, 5, 5, "Wind");
        Print_Lastkollektiv_Header(1, collective);
        ASSERT_NE(Get_Point_Print_Stream(), nullptr);
    }
    // What the point check writes into the open detail section.
    std::string detailLines(int type, int point, int ldc = LDC_MITTEL)
    {
        std::fflush(Get_NWND_File());
        const size_t before = contentsOf(Get_NWND_File()).size();
        checkPanelPoint(type, point, values, &row, ldc, 0);
        return contentsOf(Get_NWND_File()).substr(before);
    }

    KOLP_WAND savedWall;
    QList<FeNetNode> savedNodes;
    QLabel label;
    QProgressBar bar;
    double values[18] = {};
    AreaCheckRow row;
    Lastkollektiv *collective = nullptr;
};

TEST_F(PanelPoint, UnknownTypeAndSwitchedOffChecksLeaveTheRow)
{
    EXPECT_EQ(checkPanelPoint(999, 4, values, &row, LDC_MITTEL, 0), 0);
    meba95_data.wall.brndNchw = 0;
    EXPECT_EQ(checkPanelPoint(PANEL_CHECK_FIRE, 4, values, &row, LDC_MITTEL, 0), 0);
    meba95_data.wall.verfNchw = 0;
    EXPECT_EQ(checkPanelPoint(PANEL_CHECK_DEFLECTION, 4, values, &row, LDC_MITTEL, 0x1000), 0);
    for (double v : row.value)
        EXPECT_EQ(v, 7.0);
    EXPECT_EQ(meba95_data.checkValue, 0.0);
    EXPECT_EQ(label.text(), QString());
}

TEST_F(PanelPoint, LoadBearingRowProgressAndMaximum)
{
    EXPECT_EQ(checkPanelPoint(PANEL_CHECK_ULS, 4, values, &row, LDC_MITTEL, 0), 0x700000);
    // sigma -1.25 / 1.25; tau 0.4 / 0.8; tau_tor 0.32; all over f_d = 0.64 f_k.
    const double U = 0.8 / FVD;
    const double expected[20] = {U,           0.0,         -1.25,       1.25,
                                 -1.25,       1.25,        0.8,         0.32,
                                 1.25 / FT0D, U,           U,           0.4,
                                 0.8,         32.0,        22500.0 * 32, 1.25 / FC0D,
                                 1.25 / FT0D, 0.4 / FVD,   U,           0.32 / FVD};
    for (int k = 0; k < 20; ++k)
        EXPECT_NEAR(row.value[k], expected[k], EPS) << "column " << k;
    EXPECT_NEAR(meba95_data.checkValue, U, EPS);
    EXPECT_EQ(label.text(), QStringLiteral("Nachweis Tragfähigkeit Scheibe Knoten 5 "));
    EXPECT_EQ(bar.value(), 4);

    // A smaller utilisation keeps the maximum; the last node says "fertig".
    values[8] = 0.0;
    EXPECT_EQ(checkPanelPoint(PANEL_CHECK_ULS, 5, values, &row, LDC_MITTEL, 0), 0x700000);
    EXPECT_NEAR(meba95_data.checkValue, U, EPS);
    EXPECT_EQ(label.text(), QStringLiteral("Nachweis Tragfähigkeit Scheibe fertig"));

    EXPECT_EQ(checkPanelPoint(PANEL_CHECK_FIRE, 0, values, &row, LDC_MITTEL, 0), 0x700000);
    EXPECT_EQ(label.text(), QStringLiteral("Nachweis Brandschutzt Scheibe Knoten 1 "));
    EXPECT_EQ(checkPanelPoint(PANEL_CHECK_FIRE, 5, values, &row, LDC_MITTEL, 0), 0x700000);
    EXPECT_EQ(label.text(), QStringLiteral("Nachweis Brandschutz Scheibe fertig"));
}

TEST_F(PanelPoint, DeflectionRowByKind)
{
    KOLP_WAND_NW_VERF_SCHEIBE_POINT p;
    p.l = 2000.0;
    p.alpha = 90.0;
    p.cantilever = 1;
    p.nodeIndex = 3;
    appendCheckPoint(meba95_data.wall.scheibePoints, p);
    p.nodeIndex = 1;
    appendCheckPoint(meba95_data.wall.scheibePoints, p);
    p.cantilever = 0;
    appendCheckPoint(meba95_data.wall.scheibePoints, p);  // a second point on node 1
    values[0] = 3.0;
    values[1] = 4.0;
    // Node 1 (its first check point), final deflection of a cantilever: w = 4 along 90 degrees,
    // l / 100.
    EXPECT_EQ(checkPanelPoint(PANEL_CHECK_DEFLECTION, 1, values, &row, 0, 0x2000), 0x100000);
    for (int k = 0; k < 20; ++k) {
        const double expected = k == 5 ? 4.0 : k == 6 ? 20.0 : k == 15 ? 0.2 : k == 13 ? 0.0 : 7.0;
        EXPECT_NEAR(row.value[k], expected, EPS) << "column " << k;
    }
    EXPECT_NEAR(meba95_data.checkValue, 0.2, EPS);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(label.text(), QString());  // no progress text for deflection

    // Without a deflection kind only column 13 is written.
    for (double &v : row.value)
        v = 7.0;
    EXPECT_EQ(checkPanelPoint(PANEL_CHECK_DEFLECTION, 1, values, &row, 0, 0), 0x100000);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(row.value[k], k == 13 ? 0.0 : 7.0) << "column " << k;
}

const char *const FORCES_221 =
    "   Schnittgr\224\341en:  nxx = -100.00 N/mm, nyy = 50.00 N/mm, nxy = 32.00 N/mm, "
    "k\316\\mod\316r = 0.80\n";

TEST_F(PanelPoint, DetailLinesOfTheLevels)
{
    openDetailSection();
    // Without a detail point only the internal forces.
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 1), FORCES_221);
    EXPECT_EQ(row.value[AREA_KMOD], 0.8);

    addDetailPoint(1, 2);
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 1),
              std::string(FORCES_221) +
                  "   \314\316\\xx\316r = -1.250 N/mm\375, \314\316\\yy\316r = 1.250 N/mm\375, "
                  "\300 = 1.25, f\316\\c0,d\316r = 13.440 N/mm\375, f\316\\t0,d\316r = 8.960 "
                  "N/mm\375\n"
                  "   U\316\\\314x\316r = 0.093, U\316\\\314y\316r = 0.140 \210 "
                  "\316bU\316\\\314\316r \316b= 0.140\316r\n"
                  "   \326\316\\xy\316r = 0.400 N/mm\375, \326\316\\yx\316r = 0.800 N/mm\375, "
                  "f\316\\v,d\316r = 1.600 N/mm\375\n"
                  "   U\316\\\326xy\316r = 0.250, U\316\\\326yx\316r = 0.500 \210 "
                  "\316bU\316\\\326\316r \316b= 0.500\316r\n"
                  "   n\316\\xy\316r = 32.000 N/mm\375, M\316\\\332\316r = 720000.000 Nmm, "
                  "\326\316\\tor\316r = 0.320 N/mm\375, f\316\\tor,d\316r = 1.600 N/mm\375, "
                  "\316bU\316\\tor\316r \316b= 0.200\n"
                  "   \210 \316bU \316b= 0.500\316r\n");

    meba95_data.detailPoints[0]->level = 1;
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 1),
              std::string(FORCES_221) +
                  "   \314\316\\xx\316r = -1.250 N/mm\375, \314\316\\yy\316r = 1.250 N/mm\375, "
                  "U\316\\\314x\316r = 0.093, U\316\\\314y\316r = 0.140 \210 "
                  "\316bU\316\\\314\316r \316b= 0.140\316r\n"
                  "   \326\316\\xy\316r = 0.400 N/mm\375, \326\316\\yx\316r = 0.800 N/mm\375, "
                  "U\316\\\326xy\316r = 0.250, U\316\\\326yx\316r = 0.500 \210 "
                  "\316bU\316\\\326\316r \316b= 0.500\316r\n"
                  "   n\316\\xy\316r = 32.000 N/mm\375, \326\316\\tor\316r = 0.320 N/mm\375, "
                  "\316bU\316\\tor\316r \316b= 0.200 \210 \316bU \316b= 0.500\316r\n");

    meba95_data.detailPoints[0]->level = 0;
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 1),
              std::string(FORCES_221) +
                  "   \314\316\\xx\316r = -1.250 N/mm\375, \314\316\\yy\316r = 1.250 N/mm\375 "
                  "\210 \316bU\316\\\314\316r \316b= 0.140\316r\n"
                  "   \326\316\\xy\316r = 0.400 N/mm\375, \326\316\\yx\316r = 0.800 N/mm\375 "
                  "\210 \316bU\316\\\326\316r \316b= 0.500\316r, \326\316\\tor\316r = 0.320 "
                  "N/mm\375, \316bU\316\\tor\316r \316b= 0.200 \210 \316bU \316b= 0.500\316r\n");
}

TEST_F(PanelPoint, FireDetailLinesNameTheTorsionShear)
{
    // gamma_M,fi 1.1 and k_mod 1.0: f_t0,d 12.727, f_c0,d 19.091, f_v,d = f_tor,d 2.273.
    openDetailSection();
    addDetailPoint(1, 0);
    EXPECT_EQ(detailLines(PANEL_CHECK_FIRE, 1),
              std::string(FORCES_221) +
                  "   \314\316\\xx\316r = -1.250 N/mm\375, \314\316\\yy\316r = 1.250 N/mm\375 "
                  "\210 \316bU\316\\\314\316r \316b= 0.098\316r\n"
                  "   \326\316\\xy\316r = 0.400 N/mm\375, \326\316\\yx\316r = 0.800 N/mm\375 "
                  "\210 \316bU\316\\\326\316r \316b= 0.352\316r, \326\316\\tor\316r = 0.320 "
                  "N/mm\375, \316bU\316\\\326,tor\316r \316b= 0.141 \210 \316bU \316b= "
                  "0.352\316r\n");

    meba95_data.detailPoints[0]->level = 1;
    EXPECT_NE(detailLines(PANEL_CHECK_FIRE, 1)
                  .find("   n\316\\xy\316r = 32.000 N/mm\375, \326\316\\tor\316r = 0.320 N/mm\375, "
                        "\316bU\316\\\326,tor\316r \316b= 0.141 \210 \316bU \316b= 0.352\316r\n"),
              std::string::npos);

    meba95_data.detailPoints[0]->level = 2;
    const std::string lines = detailLines(PANEL_CHECK_FIRE, 1);
    EXPECT_NE(lines.find("\300 = 1.10, f\316\\c0,d\316r = 19.091 N/mm\375, f\316\\t0,d\316r = "
                         "12.727 N/mm\375\n"),
              std::string::npos);
    EXPECT_NE(lines.find("   n\316\\xy\316r = 32.000 N/mm\375, M\316\\\332\316r = 720000.000 "
                         "Nmm, \326\316\\tor\316r = 0.320 N/mm\375, f\316\\tor,d\316r = 2.273 "
                         "N/mm\375, \316bU\316\\\326,tor\316r \316b= 0.141\n"),
              std::string::npos);
}

}  // namespace
