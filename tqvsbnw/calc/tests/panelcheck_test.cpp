// The in-plane panel check: design values against hand calculations on the layup 40/40/40 mm
// (outer layers in x: d_x 80, d_y 40; f_t,0,k 14, f_c,0,k 21, f_v,k and f_tor,k 2.5 N/mm2; board
// width and spacing 150 mm), the deflection against l/n, and the point check with its result row,
// the progress shown in the main window and the detail lines of the check-result list.
#include "tqvsbnw/calc/panelcheck.h"

// Before the Qt headers: the engine records have members named like a Qt keyword.
#include "orvoextr/extrem/tests/checkfixture.h"
#include "orvoextr/extrem/tests/layerfixture.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzbrand.h"
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/cltsection.h"
#include "geo/depthdiagram.h"
#include "kvtlib/kvtparam.h"
#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolppoints.h"
#include "model/programfolders.h"
#include "model/tests/projectreset.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/script.h"
#include "platform/pvlview/pvlpagelayout.h"
#include "platform/pvlview/pvlpainter.h"
#include "testdata/support/tempdir.h"
#include "tqvsbnw/nachweisinput.h"
#include "tqvsbnw/resulthooks.h"
#include "testdata/support/keptpictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <vector>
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

// The annex with the values the hand calculations use: gamma_M 1.25 of CLT ("Brettsperrholz",
// edited from its default 1.3), 1.1 in fire. Glulam's 1.4 is another group's factor: a panel
// check that took it would miss every hand value.
class AnnexTest {
protected:
    AnnexTest()
    {
        saved = activeEc5Nad;
        initEc5Nad(&annex);
        annex.gammaMClt = 1.25;
        annex.gammaMGlulam = 1.4;
        annex.gammaMFire = 1.1;
        activeEc5Nad = &annex;
    }
    ~AnnexTest() { activeEc5Nad = saved; }
    NadEc5Params annex{};
    NadEc5Params *saved = nullptr;
};

// k_mod of the CLT layers, service class 1, medium term 0.8; gamma_M 1.25.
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
        int shear = 1, torsion = 1;  // the wall's switches of the two parts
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
        // The shear switched off: no shear values, U of the torsion tau_tor = 22500 * 30 * 150
        // / (2 * 84375000 * 2) = 0.3 N/mm2 against f_tor,d 1.6: 0.1875 in place of the shear's
        // 0.75 / 1.6 = 0.469.
        {"method 1, shear off", 1, 0.0, -100.0, 50.0, 30.0, -1.25, 1.25, 1.25 / FC0D, 1.25 / FT0D,
         0, 0, 0, 0.3, 22500.0 * 30, 0, 1},
        // The torsion switched off: the shear alone, U 0.469.
        {"method 1, torsion off", 1, 0.0, -100.0, 50.0, 30.0, -1.25, 1.25, 1.25 / FC0D,
         1.25 / FT0D, 30.0 / 80, 30.0 / 40, 0.75 / FVD, 0, 0, 1, 0},
        // Both off (method 0): only the normal stresses, U = 1.25 / 8.96 = 0.1395.
        {"method 0, both off", 0, 0.0, -100.0, 50.0, 30.0, -1.25, 1.25, 1.25 / FC0D, 1.25 / FT0D,
         0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        in.shearMethod = c.method;
        in.fibreAngle = c.angle;
        in.shearCheck = c.shear;
        in.torsionCheck = c.torsion;
        const PanelDesignResult r = design(c.nxx, c.nyy, c.nxy);
        EXPECT_EQ(r.shear.made, c.shear != 0);
        EXPECT_EQ(r.torsion.made, c.torsion != 0);
        EXPECT_NEAR(r.kmod, 0.8, EPS);
        EXPECT_NEAR(r.gammaM, 1.25, EPS);
        for (const PanelDesignResult::Normal::Strengths *f : {&r.normal.x, &r.normal.y}) {
            EXPECT_NEAR(f->fc0d, FC0D, EPS);
            EXPECT_NEAR(f->ft0d, FT0D, EPS);
        }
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
    in.shearCheck = in.torsionCheck = 1;
    in.fibreAngle = 90.0;
    EXPECT_NEAR(design(10.0, 20.0, 5.0).torsion.nxy, -5.0, EPS);
}

// An own layup saved by a version before its strengths were stored (version 50) would rate
// shear against f_v,k = 0. Read, it takes the values of a new own layup (f_v,k and f_tor,k 2.5,
// f_R,k 1.0 N/mm2) and the user is told once; the shear check then gives by hand
// n_xy 30 kN/m / d_y 40 mm = 0.75 N/mm2 against f_v,d = 2.5 * 0.8 / 1.25 = 1.6: U 0.46875.
TEST_F(PanelValues, OwnLayupOfAVersion50FileTakesTheStandardStrengths)
{
    TempDir dir{"kolps-oldlayup"};
    resetProject();
    setComponentFileNames(QString::fromStdString(dir.file("P")), 1);
    basic_name = QStringLiteral("Wand EG");
    KOLP_WAND &w = meba95_data.wall;
    w.userLayup = 1;
    w.layup = layupOf({0, 1, 0});
    std::snprintf(w.layup.name, sizeof w.layup.name, "%s", "Eigen 120");
    ASSERT_EQ(meba95_data.write_data(), 0);
    // The same file as version 50 wrote it: no line of product values after the layers.
    QFile file(data_file_name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    const int productLine = 8 + 2 * 3;
    ASSERT_EQ(lines[productLine], " 2.500000 0.000000 2.500000 0.000000 0.000000 0 0");
    lines.removeAt(productLine);
    lines[0] = " 50";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n'));
    file.close();

    resetProject();
    QStringList messages;
    for (int i = 0; i < 3; ++i)
        kvt::scriptAction([&messages](QWidget *box) {
            messages << kvt::messageText(box);
            return 1;
        });
    ASSERT_EQ(meba95_data.read_data(), 50);
    KVTScriptClear();
    ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Bauteil \"Wand EG\", eigener Aufbau \"Eigen 120\"")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("wurden Standardwerte eingesetzt")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("f_v,k = 2.50 N/mm², f_R,k = 1.00 N/mm², f_tor,k = 2.50 N/mm²")));
    const KOLP_AUFBAU &a = meba95_data.wall.layup;
    EXPECT_DOUBLE_EQ(a.f_v, 2.5);
    EXPECT_DOUBLE_EQ(a.f_r, 1.0);
    EXPECT_DOUBLE_EQ(a.f_tor, 2.5);
    EXPECT_DOUBLE_EQ(a.beta_n, 0.7);

    in.layup = &meba95_data.wall.layup;
    in.shearMethod = 1;
    activeEc5Nad = &annex;  // reading took the shipped annex
    const PanelDesignResult r = design(0.0, 0.0, 30.0);
    EXPECT_NEAR(r.shear.tauYX, 0.75, EPS);
    EXPECT_NEAR(r.shear.U, 0.75 / 1.6, EPS);
    resetProject();
    setComponentFileNames(QString(), 0);
}

// Each direction is rated against the layers that carry it. Layup 40/40/40 mm with C24 in x
// (f_t,0,k 14.5, f_c,0,k 21 N/mm2) and C30 in y (19, 24 N/mm2); sigma_xx = n_xx / 80,
// sigma_yy = n_yy / 40 (outer layers in x) against f_d = 0.8 f_k / 1.25.
TEST_F(PanelValues, EachDirectionTakesTheStrengthOfItsLayers)
{
    auto grade = [](KOLP_SCHICHT &s, double ft0, double fc0) {
        s.f_t0 = ft0 * 1000.0;
        s.f_c0 = fc0 * 1000.0;
    };
    grade(layup.schicht[0], 14.5, 21.0);
    grade(layup.schicht[1], 19.0, 24.0);
    grade(layup.schicht[2], 14.5, 21.0);
    struct Case {
        const char *name;
        int outerInY;
        double nxx, nyy, ux, uy;
    };
    const Case cases[] = {
        // Compression in x against C24's f_c,0,d 13.44, tension in y against C30's f_t,0,d 12.16.
        {"x compressed", 0, -100.0, 50.0, 1.25 / (21.0 * FACTOR), 1.25 / (19.0 * FACTOR)},
        // Tension in x against C24's f_t,0,d 9.28, compression in y against C30's 15.36.
        {"x in tension", 0, 100.0, -50.0, 1.25 / (14.5 * FACTOR), 1.25 / (24.0 * FACTOR)},
        // Outer layers in y: the C24 layers (code 0, 80 mm) now carry y, the C30 layer x.
        {"outer layers in y", 1, 20.0, -100.0, 0.5 / (19.0 * FACTOR), 1.25 / (21.0 * FACTOR)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        in.decklagenRichtung = c.outerInY;
        const PanelDesignResult r = design(c.nxx, c.nyy, 0.0);
        EXPECT_NEAR(r.normal.Ux, c.ux, EPS);
        EXPECT_NEAR(r.normal.Uy, c.uy, EPS);
        EXPECT_NEAR(r.normal.U, std::max(c.ux, c.uy), EPS);
    }
    // The design strengths of both directions as the detail lines print them.
    in.decklagenRichtung = 0;
    const PanelDesignResult r = design(-100.0, 50.0, 0.0);
    EXPECT_NEAR(r.normal.x.fc0d, 13.44, EPS);
    EXPECT_NEAR(r.normal.x.ft0d, 9.28, EPS);
    EXPECT_NEAR(r.normal.y.fc0d, 15.36, EPS);
    EXPECT_NEAR(r.normal.y.ft0d, 12.16, EPS);
}

// A catalogue layup goes the same way. The shipped lines declare one f_t,0,k and f_c,0,k for all
// their layers (Hasslacher CL36, line 16: 19.5 and 24.5 N/mm2 though its outer boards are C40),
// so both directions of "100 3s" are rated with the declared values, whichever way its outer
// layers run.
TEST_F(PanelValues, CatalogueLayupRatesBothDirectionsByItsLayers)
{
    fillCltLineHasslacherCl36Std();
    in.userLayup = 0;
    in.productLine = 16;
    in.layupType = 0;
    const KOLP_AUFBAU *catalogue = cltTypeRecord(16, 0);
    ASSERT_NE(catalogue, nullptr);
    ASSERT_STREQ(catalogue->name, "100 3s");
    const double f = FACTOR;
    for (int outerInY : {0, 1}) {
        SCOPED_TRACE(outerInY);
        in.decklagenRichtung = outerInY;
        const double dX = outerInY ? catalogue->d_y : catalogue->d_x;
        const double dY = outerInY ? catalogue->d_x : catalogue->d_y;
        const PanelDesignResult r = design(10.0 * dX, -10.0 * dY, 0.0);  // 10 N/mm2 each
        EXPECT_NEAR(r.normal.Ux, 10.0 / (19.5 * f), 1e-9);
        EXPECT_NEAR(r.normal.Uy, 10.0 / (24.5 * f), 1e-9);
    }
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

// f_d,fi = k_mod,fi k_fi f_k / gamma_M,fi on every strength, k_fi 1.15 of the panel.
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
    EXPECT_EQ(r.kfi, CLT_KFI);  // CLT's own value, not a code of the material list
    EXPECT_EQ(CLT_KFI, 1.15);
    EXPECT_NEAR(r.gammaM, 1.1, EPS);
    EXPECT_NEAR(r.normal.sigmaXX, 1.0, EPS);
    EXPECT_NEAR(r.normal.Ux, 1.0 / (1.15 * 14.0 / 1.1), EPS);
    EXPECT_NEAR(r.normal.x.fc0d, 1.15 * 21.0 / 1.1, EPS);
    EXPECT_NEAR(r.shear.fvd, 1.15 * 2.5 / 1.1, EPS);
    EXPECT_NEAR(r.torsion.ftord, 1.15 * 2.5 / 1.1, EPS);

    activeEc5Nad = nullptr;  // without annex gamma_M,fi is 1.0
    EXPECT_EQ(panelFireDesignValues(&in, &forces, &r), 1);
    EXPECT_NEAR(r.gammaM, 1.0, EPS);
    EXPECT_NEAR(r.normal.Ux, 1.0 / (1.15 * 14.0), EPS);

    // A C24 wall 30y-20x-30y-20x-30y charred 26.5 mm from one face after 30 minutes: the y
    // layers keep 3.5 + 30 + 30 = 63.5 mm; n_yy = -210 N/mm, gamma_M,fi 1.0:
    // sigma = 3.307 N/mm2 against 1.15 * 21 = 24.15 N/mm2, U = 0.137 (0.157 without k_fi).
    KOLP_AUFBAU wall = layupOf({1, 0, 1, 0, 1}, 30.0);
    wall.schicht[0].d = 3.5;
    wall.schicht[1].d = wall.schicht[3].d = 20.0;
    wall.d_x = 40.0;
    wall.d_y = 63.5;
    in.fireLayup = &wall;
    forces.nxx = 0.0;
    forces.nyy = -210.0;
    EXPECT_EQ(panelFireDesignValues(&in, &forces, &r), 1);
    EXPECT_NEAR(r.normal.sigmaYY, -210.0 / 63.5, EPS);
    EXPECT_NEAR(r.normal.Uy, 210.0 / 63.5 / 24.15, EPS);
    EXPECT_NEAR(r.normal.U, 0.137, 0.0005);
}

TEST_F(PanelValues, FireShearOfTheHandbookMethodTakesTStarOfTheResidualLayup)
{
    // Layup 30x/20y/30x/20y/30x, charred 40 mm from the top face: the residual layup is
    // 10y/30x/20y/30x. t* sums the glue planes' min(...) of the layer groups, the outer groups
    // counted twice:
    //   cold:     min(2*30, 20) + min(20, 30) + min(30, 20) + min(20, 2*30) = 80 mm, t_m = 20 mm
    //   residual: min(2*10, 30) + min(30, 20) + min(20, 2*30)               = 60 mm, t_m = 20 mm
    // n_xy = 30 N/mm: tau = 2 n_xy / t* = 60 / 60 = 1.0 N/mm2 (0.75 with the cold t*),
    // tau_tor = (n_xy / t*) 3 t_m / b = 0.5 * 60 / 150 = 0.2 N/mm2 (0.15 with the cold t*).
    KOLP_AUFBAU cold = layupOf({0, 1, 0, 1, 0}, 30.0);
    cold.schicht[1].d = cold.schicht[3].d = 20.0;
    cold.d_y = 40.0;
    KOLP_AUFBAU residual = layupOf({1, 0, 1, 0}, 30.0);
    residual.schicht[0].d = 10.0;
    residual.schicht[2].d = 20.0;
    residual.d_y = 30.0;
    in.shearMethod = 0;
    in.layup = &cold;
    in.fireLayup = &residual;
    in.tStar = cltEffectiveThickness(&cold, &in.tM);
    ASSERT_DOUBLE_EQ(in.tStar, 80.0);
    ASSERT_DOUBLE_EQ(in.tM, 20.0);
    forces.nxy = 30.0;

    PanelDesignResult r;
    panelFireDesignValues(&in, &forces, &r);
    EXPECT_DOUBLE_EQ(r.torsion.tStar, 60.0);
    EXPECT_DOUBLE_EQ(r.torsion.tM, 20.0);
    EXPECT_NEAR(r.shear.tauXY, 1.0, EPS);
    EXPECT_NEAR(r.shear.tauYX, 1.0, EPS);
    EXPECT_NEAR(r.torsion.tau, 0.2, EPS);
    const double fd = 1.15 * 2.5 / 1.1;
    EXPECT_NEAR(r.shear.U, 1.0 / fd, EPS);
    EXPECT_NEAR(r.torsion.U, 0.2 / fd, EPS);

    // The load-bearing check keeps t* and t_m of the wall input for the active layup.
    forces.loadDurationClass = LDC_MITTEL;
    r = PanelDesignResult();
    panelDesignValues(&in, &forces, &r);
    EXPECT_DOUBLE_EQ(r.torsion.tStar, 80.0);
    EXPECT_NEAR(r.shear.tauXY, 0.75, EPS);
    EXPECT_NEAR(r.torsion.tau, 0.15, EPS);

    // Method 1 already divides by the residual layup's d_x, d_y: T = 30 * 150 / 150 = 30 N/mm,
    // tau_xy = 30 / 60, tau_yx = 30 / 30.
    in.shearMethod = 1;
    panelFireDesignValues(&in, &forces, &r);
    EXPECT_NEAR(r.shear.tauXY, 0.5, EPS);
    EXPECT_NEAR(r.shear.tauYX, 1.0, EPS);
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
    EXPECT_TRUE(std::isfinite(r.normal.y.fc0d));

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
        {0.0, -1.0, 0, 0, 3.0, 0.0},    // no check point: along x, no limit, not made
        {0.0, 3000.0, -1, 0, 3.0, 0.0},  // no deflection kind: no limit, not made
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
        EXPECT_EQ(r.made, c.l > 0.0 && c.kind >= 0);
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

    // Without a deflection kind the check is not made: no result flags, the row untouched.
    for (double &v : row.value)
        v = 7.0;
    EXPECT_EQ(checkPanelPoint(PANEL_CHECK_DEFLECTION, 1, values, &row, 0, 0), 0);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(row.value[k], 7.0) << "column " << k;
}

const char *const FORCES_221 =
    "   Schnittgr\224\341en:  nxx = -100.00 N/mm, nyy = 50.00 N/mm, nxy = 32.00 N/mm, "
    "k\316\\mod\316r = 0.80\n";

// The detail lines of the forces of FORCES_221 that the tests of the levels share: level 2's
// normal-stress lines and torsion lines (method 1), level 1's normal and shear lines, level 0's
// normal line.
const char *const NORMAL_LINES_2 =
    "   \314\316\\xx\316r = -1.250 N/mm\375, \314\316\\yy\316r = 1.250 N/mm\375, "
    "\300\316\\M\316r = 1.25, f\316\\c0,d,x\316r = 13.440 N/mm\375, f\316\\t0,d,x\316r = 8.960 "
    "N/mm\375, f\316\\c0,d,y\316r = 13.440 N/mm\375, f\316\\t0,d,y\316r = 8.960 "
    "N/mm\375\n"
    "   U\316\\\314x\316r = 0.093, U\316\\\314y\316r = 0.140 \210 "
    "\316bU\316\\\314\316r \316b= 0.140\316r\n";

const char *const TORSION_LINES_2 =
    "   n\316\\xy\316r = 32.000 N/mm, a = 150 mm, "
    "M\316\\\332\316r = a\375\236|n\316\\xy\316r| = 720000.000 Nmm\n"
    "   b = 150 mm, I\316\\p\316r = b\316/4\316r/6 = 84375000 mm\316/4\316r, "
    "n\316\\K\316r = 2 Klebefugen, \326\316\\tor\316r = "
    "M\316\\\332\316r\236b/(2\236I\316\\p\316r\236n\316\\K\316r) = 0.320 N/mm\375\n"
    "   f\316\\tor,d\316r = 1.600 N/mm\375, \316bU\316\\tor\316r \316b= 0.200\n";

const char *const NORMAL_SHEAR_LINES_1 =
    "   \314\316\\xx\316r = -1.250 N/mm\375, \314\316\\yy\316r = 1.250 N/mm\375, "
    "U\316\\\314x\316r = 0.093, U\316\\\314y\316r = 0.140 \210 "
    "\316bU\316\\\314\316r \316b= 0.140\316r\n"
    "   \326\316\\xy\316r = 0.400 N/mm\375, \326\316\\yx\316r = 0.800 N/mm\375, "
    "U\316\\\326xy\316r = 0.250, U\316\\\326yx\316r = 0.500 \210 "
    "\316bU\316\\\326\316r \316b= 0.500\316r\n";

const char *const NORMAL_LINE_0 =
    "   \314\316\\xx\316r = -1.250 N/mm\375, \314\316\\yy\316r = 1.250 N/mm\375 "
    "\210 \316bU\316\\\314\316r \316b= 0.140\316r\n";

TEST_F(PanelPoint, DetailLinesOfTheLevels)
{
    openDetailSection();
    // Without a detail point only the internal forces.
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 1), FORCES_221);
    EXPECT_EQ(row.value[AREA_KMOD], 0.8);

    addDetailPoint(1, 2);
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 1),
              std::string(FORCES_221) +
                  std::string(NORMAL_LINES_2) +
                  "   \326\316\\xy\316r = 0.400 N/mm\375, \326\316\\yx\316r = 0.800 N/mm\375, "
                  "f\316\\v,d\316r = 1.600 N/mm\375\n"
                  "   U\316\\\326xy\316r = 0.250, U\316\\\326yx\316r = 0.500 \210 "
                  "\316bU\316\\\326\316r \316b= 0.500\316r\n" +
                  // Method 1: tau_tor = M_phi b / (2 I_p n_K) with M_phi = 150^2 * 32 = 720000 Nmm
                  // and I_p = 150^4 / 6 = 84375000 mm4, over the two glued interfaces of the
                  // three layers: 720000 * 150 / (2 * 84375000 * 2) = 0.320 N/mm2.
                  std::string(TORSION_LINES_2) +
                  "   \210 \316bU \316b= 0.500\316r\n");

    meba95_data.detailPoints[0]->level = 1;
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 1),
              std::string(FORCES_221) +
                  std::string(NORMAL_SHEAR_LINES_1) +
                  "   n\316\\xy\316r = 32.000 N/mm, \326\316\\tor\316r = 0.320 N/mm\375, "
                  "\316bU\316\\tor\316r \316b= 0.200 \210 \316bU \316b= 0.500\316r\n");

    meba95_data.detailPoints[0]->level = 0;
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 1),
              std::string(FORCES_221) +
                  std::string(NORMAL_LINE_0) +
                  "   \326\316\\xy\316r = 0.400 N/mm\375, \326\316\\yx\316r = 0.800 N/mm\375 "
                  "\210 \316bU\316\\\326\316r \316b= 0.500\316r, \326\316\\tor\316r = 0.320 "
                  "N/mm\375, \316bU\316\\tor\316r \316b= 0.200 \210 \316bU \316b= 0.500\316r\n");
}

// The switches of the wall's check settings: a part switched off is named at the detail point
// in place of its values and leaves U and its row columns; the panel's load-bearing checks
// switched off leave the row untouched, in the load-bearing and in the fire check, and are named
// at the point.
TEST_F(PanelPoint, SwitchedOffPartsAreNamedAtTheirPoint)
{
    const std::string shearOff = "   Scheibenschub: nicht gef\201hrt: deaktiviert (Nachweiseinstellungen > "
                                 "Scheibenschubspannungen)\n";
    const std::string torsionOff = "   Torsionsschub im Kreuzungspunkt: nicht gef\201hrt: deaktiviert "
                                   "(Nachweiseinstellungen > Torsionsschubspannungen im Kreuzungspunkt)\n";
    std::snprintf(meba95_data.wall.name, sizeof meba95_data.wall.name, "%s", "Wand");
    openDetailSection();
    addDetailPoint(1, 2);
    meba95_data.wall.nwSchub = 0;
    // sigma as in DetailLinesOfTheLevels (U 0.140), the torsion 0.32 / 1.6 = 0.200 governs.
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 1),
              std::string(FORCES_221) +
                  std::string(NORMAL_LINES_2) +
                  shearOff +
                  std::string(TORSION_LINES_2) +
                  "   \210 \316bU \316b= 0.200\316r\n");
    EXPECT_NEAR(row.value[AREA_U], 0.2, EPS);
    // The shear group is not among the result flags: the point lists no shear values.
    EXPECT_EQ(checkPanelPoint(PANEL_CHECK_ULS, 2, values, &row, LDC_MITTEL, 0), 0x500000);
    EXPECT_EQ(row.value[AREA_U_TAU], 0.0);
    EXPECT_EQ(row.value[AREA_TAU], 0.0);
    EXPECT_NEAR(row.value[AREA_U_TOR], 0.2, EPS);

    // Level 1 and level 0 with the torsion off and the shear on: U of the shear, 0.500.
    meba95_data.wall.nwSchub = 1;
    meba95_data.wall.nwTorsionSchub = 0;
    meba95_data.detailPoints[0]->level = 1;
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 1),
              std::string(FORCES_221) +
                  std::string(NORMAL_SHEAR_LINES_1) +
                  torsionOff + "   \210 \316bU \316b= 0.500\316r\n");
    EXPECT_EQ(row.value[AREA_U_TOR], 0.0);
    EXPECT_EQ(row.value[AREA_TAU_TOR], 0.0);
    meba95_data.detailPoints[0]->level = 0;
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 1),
              std::string(FORCES_221) +
                  std::string(NORMAL_LINE_0) +
                  "   \326\316\\xy\316r = 0.400 N/mm\375, \326\316\\yx\316r = 0.800 N/mm\375 "
                  "\210 \316bU\316\\\326\316r \316b= 0.500\316r\n" +
                  torsionOff + "   \210 \316bU \316b= 0.500\316r\n");

    // The group "Tragfähigkeitsnachweise" off: no result in either check, named at the point.
    meba95_data.wall.nwTragfaehigkeit = 0;
    meba95_data.checkValue = 0.0;
    for (double &v : row.value)
        v = 7.0;
    const std::string panelOff = "   Bauteil \"Wand\": nicht gef\201hrt: deaktiviert "
                                 "(Nachweiseinstellungen > Tragf\204higkeitsnachweise)\n";
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 1), std::string(FORCES_221) + panelOff);
    EXPECT_EQ(checkPanelPoint(PANEL_CHECK_FIRE, 1, values, &row, LDC_MITTEL, 0), 0);
    for (double v : row.value)
        EXPECT_EQ(v, 7.0);
    EXPECT_EQ(meba95_data.checkValue, 0.0);
    // Without a detail point nothing beyond the forces.
    EXPECT_EQ(detailLines(PANEL_CHECK_ULS, 2), std::string(FORCES_221));
}

TEST_F(PanelPoint, FireDetailLinesNameTheTorsionShear)
{
    // gamma_M,fi 1.1, k_mod,fi 1.0 and k_fi 1.15 on every strength: f_d = 1.15 f_k / 1.1, f_t0,d
    // 14.636, f_c0,d 21.955, f_v,d = f_tor,d 2.614. The force line names the factors used (the
    // collective's k_mod 0.80 does not enter the fire check).
    const std::string forces =
        "   Schnittgr\224\341en:  nxx = -100.00 N/mm, nyy = 50.00 N/mm, nxy = 32.00 N/mm, "
        "k\316\\mod,fi\316r = 1.00, k\316\\fi\316r = 1.15\n";
    openDetailSection();
    addDetailPoint(1, 0);
    // The residual layup's thicknesses that divide the forces: sigma_xx = -100 / 80.
    const std::string residual = "   Restquerschnitt: d\316\\x,fi\316r = 80.0 mm, d\316\\y,fi\316r = 40.0 mm\n";
    EXPECT_EQ(detailLines(PANEL_CHECK_FIRE, 1),
              forces + residual +
                  "   \314\316\\xx\316r = -1.250 N/mm\375, \314\316\\yy\316r = 1.250 N/mm\375 "
                  "\210 \316bU\316\\\314\316r \316b= 0.085\316r\n"
                  "   \326\316\\xy\316r = 0.400 N/mm\375, \326\316\\yx\316r = 0.800 N/mm\375 "
                  "\210 \316bU\316\\\326\316r \316b= 0.306\316r, \326\316\\tor\316r = 0.320 "
                  "N/mm\375, \316bU\316\\\326,tor\316r \316b= 0.122 \210 \316bU \316b= "
                  "0.306\316r\n");
    EXPECT_EQ(row.value[AREA_KMOD], 1.0);

    meba95_data.detailPoints[0]->level = 1;
    EXPECT_NE(detailLines(PANEL_CHECK_FIRE, 1)
                  .find("   n\316\\xy\316r = 32.000 N/mm, \326\316\\tor\316r = 0.320 N/mm\375, "
                        "\316bU\316\\\326,tor\316r \316b= 0.122 \210 \316bU \316b= 0.306\316r\n"),
              std::string::npos);

    meba95_data.detailPoints[0]->level = 2;
    const std::string lines = detailLines(PANEL_CHECK_FIRE, 1);
    EXPECT_NE(lines.find("\300\316\\M,fi\316r = 1.10, f\316\\c0,d,x\316r = 21.955 N/mm\375, f\316\\t0,d,x\316r = "
                         "14.636 N/mm\375, f\316\\c0,d,y\316r = 21.955 N/mm\375, "
                         "f\316\\t0,d,y\316r = 14.636 N/mm\375\n"),
              std::string::npos);
    EXPECT_NE(lines.find("n\316\\K\316r = 2 Klebefugen, \326\316\\tor\316r = "
                         "M\316\\\332\316r\236b/(2\236I\316\\p\316r\236n\316\\K\316r) = 0.320 N/mm\375\n"
                         "   f\316\\tor,d\316r = 2.614 N/mm\375, \316bU\316\\\326,tor\316r \316b= 0.122\n"),
              std::string::npos);
    EXPECT_EQ(lines.find(residual), 0u + forces.size()) << lines;

    // With the handbook's shear method the line also gives t* and t_m of the residual layup,
    // here the whole 40/40/40 layup: t* = min(2*40, 40) + min(40, 2*40) = 80 mm, t_m = 40 mm.
    meba95_data.wall.schubZiziva = 0;
    EXPECT_EQ(detailLines(PANEL_CHECK_FIRE, 1).find(
                  "   Restquerschnitt: d\316\\x,fi\316r = 80.0 mm, d\316\\y,fi\316r = 40.0 mm, "
                  "t\316\\*,fi\316r = 80.0 mm, t\316\\m,fi\316r = 40.0 mm\n"),
              0u + forces.size());
}

}  // namespace

// ---- The plate and folded-plate checks -------------------------------------------------------------
//
// Layup 40/40/40 mm C24 (E 11000 N/mm2, f_m,k 24 N/mm2), outer layers in x, rolling-shear strength
// 1.25 N/mm2; per mm of width the x layers have I_x = 2 (40^3/12 + 40 * 40^2) = 138666.67 mm4, the
// y layer I_y = 40^3/12 = 5333.33 mm4. Moments in the rows in kNm/m (1 kNm/m = 1000 Nmm/mm).

namespace {

const double IX = 2.0 * (40.0 * 40.0 * 40.0 / 12.0 + 40.0 * 40.0 * 40.0);
const double IY = 40.0 * 40.0 * 40.0 / 12.0;
const double FMD = 24.0 * FACTOR;    // 15.36
const double FRD = 1.25 * FACTOR;    // rolling shear 0.8
const double FVD_C24 = 4.0 * FACTOR;  // f_v,k of C24

KOLP_AUFBAU c24Layup(std::initializer_list<double> thicknesses, std::initializer_list<int> codes)
{
    KOLP_AUFBAU a{};
    auto t = thicknesses.begin();
    for (int code : codes) {
        KOLP_SCHICHT &s = a.schicht[a.anz_schichten++];
        s.material = 0;
        s.guete = 5;
        s.richtung = code;
        s.d = *t++;
        s.faktor = 1.0;
    }
    cltSectionValues(&a);
    a.f_r = 1.25;
    a.f_v = 2.5;
    a.f_tor = 2.5;
    return a;
}

}  // namespace

TEST(PlateMoments, RotationIntoTheFibreDirections)
{
    double mx = 0, my = 0, mxy = 0;
    rotatePlateMoments(3.0, 5.0, 2.0, 90.0, &mx, &my, &mxy);
    EXPECT_NEAR(mx, 5.0, EPS);
    EXPECT_NEAR(my, 3.0, EPS);
    EXPECT_NEAR(mxy, -2.0, EPS);
    // 30 degrees: c^2 = 3/4, s^2 = 1/4, s c = sqrt(3)/4.
    const double sc = std::sqrt(3.0) / 4.0;
    rotatePlateMoments(3.0, 5.0, 2.0, 30.0, &mx, &my, &mxy);
    EXPECT_NEAR(mx, 3.0 * 0.75 + 5.0 * 0.25 + 2.0 * sc * 2.0, EPS);
    EXPECT_NEAR(my, 3.0 * 0.25 + 5.0 * 0.75 - 2.0 * sc * 2.0, EPS);
    EXPECT_NEAR(mxy, -sc * 3.0 + sc * 5.0 + 0.5 * 2.0, EPS);
    // Null out pointers are skipped.
    mxy = 7.0;
    rotatePlateMoments(3.0, 5.0, 2.0, 0.0, nullptr, &my, nullptr);
    EXPECT_NEAR(my, 5.0, EPS);
    EXPECT_EQ(mxy, 7.0);
}

class PlateValues : public PanelValues {
protected:
    PlateValues()
    {
        layup = c24Layup({40, 40, 40}, {0, 1, 0});
        savedMode = calc_mode;
        calc_mode = CALC_PLATTE;
    }
    ~PlateValues() override { calc_mode = savedMode; }
    PanelDesignResult plate()
    {
        PanelDesignResult r;
        EXPECT_EQ(plateDesignValues(&in, &forces, &r), 1);
        return r;
    }
    CALCULATION_MODES savedMode;
};

TEST_F(PlateValues, LayerStressesOfLaminatedPlateTheory)
{
    ASSERT_EQ(layup.schicht[0].E, 11000000.0);  // kN/m2
    ASSERT_EQ(layup.schicht[0].z, 40.0);
    forces.mxx = 2.0;  // 2000 Nmm/mm
    forces.vx = 10.0;
    PanelDesignResult r = plate();
    EXPECT_NEAR(r.kmod, 0.8, EPS);
    EXPECT_NEAR(r.gammaM, 1.25, EPS);
    const KOLP_DIRECTION_VALUES &x = r.plate.x;
    // B = sum E (t^3/12 + t z^2) over the x layers, kNm2 per m.
    EXPECT_NEAR(x.bendingStiffness, 11000.0 * IX * 1e-6, 1e-9);
    // sigma = z E m / B = z m / I_x at the faces and centres of the outer layers.
    const double zs[3][3] = {{20, 40, 60}, {-20, 0, 20}, {-60, -40, -20}};
    for (int i = 0; i < 3; ++i)
        for (int p = 0; p < 3; ++p) {
            EXPECT_NEAR(x.layerChecks[i].zPoint[p], zs[i][p], EPS);
            EXPECT_NEAR(x.layerChecks[i].sigma[p], i == 1 ? 0.0 : zs[i][p] * 2000.0 / IX, EPS)
                << i << " " << p;
        }
    EXPECT_NEAR(x.sigmaMax, 60.0 * 2000.0 / IX, EPS);
    EXPECT_NEAR(x.sigmaMin, -60.0 * 2000.0 / IX, EPS);
    EXPECT_NEAR(x.etaSigma, 60.0 * 2000.0 / IX / FMD, EPS);
    // tau = V S / I_x, S = 40 * 40 of an outer layer, largest in the cross layer (rolling shear).
    EXPECT_NEAR(x.tauMax, 10.0 * 1600.0 / IX, EPS);
    EXPECT_NEAR(x.etaTau, 10.0 * 1600.0 / IX / FRD, EPS);
    // The y record has nothing to carry.
    EXPECT_EQ(r.plate.y.sigmaMax, 0.0);
    EXPECT_EQ(r.plate.y.etaTau, 0.0);
    EXPECT_NEAR(r.plate.Usigma, x.etaSigma, EPS);
    EXPECT_NEAR(r.plate.Utau, x.etaTau, EPS);
    EXPECT_NEAR(r.plate.U, x.etaTau, EPS);

    // 90 degrees: m_xx bends the y layer; v_x becomes -v_y (only |tau| counts).
    in.fibreAngle = 90.0;
    r = plate();
    EXPECT_NEAR(r.plate.x.sigmaMax, 0.0, EPS);
    EXPECT_NEAR(r.plate.y.sigmaMax, 20.0 * 2000.0 / IY, EPS);
    EXPECT_NEAR(r.plate.y.tauMax, 10.0 * (20.0 * 10.0) / IY, EPS);
    EXPECT_NEAR(r.plate.y.etaTau, 10.0 * (20.0 * 10.0) / IY / FVD_C24, EPS);
}

TEST_F(PlateValues, NormalForcesOnlyInTheFoldedPlate)
{
    forces.mxx = 2.0;
    forces.nxx = 80.0;  // n / d_x = 1 N/mm2
    EXPECT_NEAR(plate().plate.x.layerChecks[0].sigma[2], 60.0 * 2000.0 / IX, EPS);
    calc_mode = CALC_FALTWERK;
    const PanelDesignResult r = plate();
    EXPECT_NEAR(r.plate.x.layerChecks[0].sigma[2], 1.0 + 60.0 * 2000.0 / IX, EPS);
    EXPECT_NEAR(r.plate.x.layerChecks[2].sigma[0], 1.0 - 60.0 * 2000.0 / IX, EPS);
    EXPECT_EQ(r.plate.x.layerChecks[1].sigma[1], 0.0);  // the cross layer carries none
    EXPECT_EQ(r.plate.x.sigmaMin, 0.0);                 // the minimum starts at 0
}

TEST_F(PlateValues, ADirectionWithoutLayersGivesTheNeutralUtilisation)
{
    layup = c24Layup({40, 40}, {0, 0});
    forces.mxx = 2.0;
    const PanelDesignResult r = plate();
    EXPECT_EQ(r.plate.y.etaSigma, PANEL_U_UNDEFINED);
    EXPECT_EQ(r.plate.y.etaTau, PANEL_U_UNDEFINED);
    EXPECT_EQ(r.plate.U, PANEL_U_UNDEFINED);
    // Layers without a bending strength: sigma / 0 is no utilisation.
    layup = c24Layup({40, 40, 40}, {0, 1, 0});
    for (KOLP_SCHICHT &l : layup.schicht)
        l.f_m = 0.0;
    const PanelDesignResult z = plate();
    EXPECT_EQ(z.plate.x.etaSigma, PANEL_U_UNDEFINED);
    EXPECT_EQ(z.plate.U, PANEL_U_UNDEFINED);
    EXPECT_NEAR(z.plate.x.sigmaMax, 60.0 * 2000.0 / IX, EPS);
}

TEST_F(PlateValues, FireOnTheResidualLayup)
{
    // Residual 40/40/20: x centroid 43.33 mm below the face of layer 0 (centres 20 and 90),
    // I_x = 40^3/12 + 40 * 23.33^2 + 20^3/12 + 20 * 46.67^2 = 71333.3 mm4 per mm.
    KOLP_AUFBAU residual = c24Layup({40, 40, 20}, {0, 1, 0});
    in.fireLayup = &residual;
    forces.mxx = 2.0;
    PanelDesignResult r;
    EXPECT_EQ(plateFireDesignValues(&in, &forces, &r), 1);
    const double c = (40.0 * 20.0 + 20.0 * 90.0) / 60.0;
    const double I = 40.0 * 40.0 * 40.0 / 12.0 + 40.0 * (c - 20.0) * (c - 20.0) +
                     20.0 * 20.0 * 20.0 / 12.0 + 20.0 * (90.0 - c) * (90.0 - c);
    EXPECT_NEAR(I, 71333.333333, 1e-5);
    EXPECT_NEAR(r.kmod, 1.0, EPS);
    EXPECT_NEAR(r.gammaM, 1.1, EPS);
    EXPECT_EQ(r.plate.x.loadDurationClass, 8);
    EXPECT_NEAR(r.plate.x.sigmaMax, c * 2000.0 / I, 1e-9);
    EXPECT_NEAR(r.plate.x.sigmaMin, -(100.0 - c) * 2000.0 / I, 1e-9);
    // f_m,d,fi = k_fi k_mod,fi f_m,k / gamma_M,fi = 1.15 * 1.0 * 24 / 1.1.
    EXPECT_NEAR(r.plate.x.layerChecks[0].fmd, 1.15 * 24.0 / 1.1, 1e-9);
    EXPECT_NEAR(r.plate.Usigma, (100.0 - c) * 2000.0 / I / (1.15 * 24.0 / 1.1), 1e-9);
}

TEST_F(PlateValues, LayerDiagramCurvesTwoSectionsPerLayerLastLayerFirst)
{
    forces.mxx = 2.0;
    forces.vx = 10.0;
    const PanelDesignResult r = plate();
    DEPTH_DIAGRAM d[3];
    for (DEPTH_DIAGRAM &one : d)
        initDepthDiagram(&one, 0, 0);
    fillLayerStressCurves(&r.plate.x, 3, 1, d);
    EXPECT_STREQ(d[0].rightSymbol, "\314");
    EXPECT_STREQ(d[0].rightSubscript, "mx,d");
    EXPECT_STREQ(d[1].rightSymbol, "\326");
    EXPECT_STREQ(d[1].rightSubscript, "x,d");
    EXPECT_STREQ(d[2].rightSymbol, "U");
    EXPECT_STREQ(d[2].rightSubscript, "Total");
    for (const DEPTH_DIAGRAM &one : d) {
        ASSERT_EQ(one.rightCount, 6);
        EXPECT_EQ(one.leftCount, 0);
        EXPECT_EQ(one.rightDecimals, 3);
        EXPECT_EQ(one.kind, 0);
    }
    // Depth pairs bottom-middle, middle-top, layer 2 first: sigma = z m / I_x at the ends.
    const double z[6][2] = {{-60, -40}, {-40, -20}, {-20, 0}, {0, 20}, {20, 40}, {40, 60}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const DEPTH_SECTION &s = d[0].rightSections[i];
        EXPECT_NEAR(s.zTop, z[i][0], EPS);
        EXPECT_NEAR(s.zBottom, z[i][1], EPS);
        const bool cross = i == 2 || i == 3;
        EXPECT_NEAR(s.ehTop, cross ? 0.0 : z[i][0] * 2000.0 / IX, EPS);
        EXPECT_NEAR(s.ehBottom, cross ? 0.0 : z[i][1] * 2000.0 / IX, EPS);
    }
    // Shear in the cross layer (rolling shear), utilisation the larger of both at each depth.
    EXPECT_NEAR(d[1].rightSections[2].ehBottom, 10.0 * 1600.0 / IX, EPS);
    EXPECT_NEAR(d[2].rightSections[2].ehBottom, 10.0 * 1600.0 / IX / FRD, EPS);
    EXPECT_NEAR(d[2].rightSections[5].ehBottom, 60.0 * 2000.0 / IX / FMD, EPS);
    for (DEPTH_DIAGRAM &one : d)
        freeDepthDiagram(&one);
}

TEST(PlateDeflection, UzAgainstLOverN)
{
    PanelForces f;
    f.ux = 30.0;
    f.uz = -6.0;
    DeflectionPointInput in;
    const double limits[6] = {300, 150, 200, 100, 250, 125};
    std::copy(limits, limits + 6, in.limits);
    in.l = 3000.0;
    in.deflectionCheck = 1;
    in.cantilever = 1;
    DeflectionResult r;
    EXPECT_EQ(plateDeflection(&in, &f, &r), 1);
    EXPECT_NEAR(r.w, 6.0, EPS);
    EXPECT_NEAR(r.wLim, 30.0, EPS);
    EXPECT_NEAR(r.U, 0.2, EPS);
    EXPECT_TRUE(r.made);
    in.l = -1.0;  // no check point: no span, the check is not made
    EXPECT_EQ(plateDeflection(&in, &f, &r), 1);
    EXPECT_NEAR(r.w, 6.0, EPS);
    EXPECT_EQ(r.wLim, 0.0);
    EXPECT_FALSE(r.made);
}

class PlatePoint : public PanelPoint {
protected:
    void SetUp() override
    {
        PanelPoint::SetUp();
        savedMode = calc_mode;
        calc_mode = CALC_PLATTE;
        KOLP_WAND &w = meba95_data.wall;
        w.layup = c24Layup({40, 40, 40}, {0, 1, 0});
        w.checkLayup = w.layup;
        values[6] = values[7] = values[8] = 0.0;
        values[9] = 2.0;   // m_xx, kNm/m
        values[10] = 0.5;  // m_yy
        values[12] = 10.0;  // v_x
        values[13] = 4.0;   // v_y
    }
    void TearDown() override
    {
        calc_mode = savedMode;
        PanelPoint::TearDown();
    }
    std::string plateLines(int type, int point, bool folded = false)
    {
        std::fflush(Get_NWND_File());
        const size_t before = contentsOf(Get_NWND_File()).size();
        (folded ? checkFoldedPlatePoint : checkPlatePoint)(type, point, values, &row, LDC_MITTEL,
                                                           0);
        std::fflush(Get_NWND_File());
        return contentsOf(Get_NWND_File()).substr(before);
    }
    CALCULATION_MODES savedMode;
};

// The number rows of the table that holds position at: lines of seven numbers.
std::vector<std::vector<double>> tableRows(const std::string &text, size_t at)
{
    const size_t begin = text.rfind("#SHOWTABLE\n", at);
    const size_t end = text.find("#END_OF_TEXT\n", at);
    std::istringstream in(text.substr(begin, end - begin));
    std::vector<std::vector<double>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<double> row;
        double v;
        while (words >> v)
            row.push_back(v);
        if (row.size() == 7 && words.eof())
            rows.push_back(row);
    }
    return rows;
}

// By hand: sigma_xx = +-60 * 2000 / I_x = +-0.865, sigma_yy = +-20 * 500 / I_y = +-1.875;
// tau_xy = 10 * 1600 / I_x = 0.115 (rolling shear 0.8), tau_yx = 4 * 20 * 10 / I_y = 0.150
// (f_v,d 2.56).
TEST_F(PlatePoint, LoadBearingRowProgressAndMaximum)
{
    EXPECT_EQ(checkPlatePoint(999, 4, values, &row, LDC_MITTEL, 0), 0);
    EXPECT_EQ(checkPlatePoint(PANEL_CHECK_ULS, 4, values, &row, LDC_MITTEL, 0), 0x300000);
    const double sx = 60.0 * 2000.0 / IX, sy = 20.0 * 500.0 / IY;
    const double txy = 10.0 * 1600.0 / IX, tyx = 4.0 * 200.0 / IY;
    const double Usx = sx / FMD, Usy = sy / FMD, Utxy = txy / FRD, Utyx = tyx / FVD_C24;
    const double U = std::max({Usx, Usy, Utxy, Utyx});
    EXPECT_NEAR(U, Utxy, EPS);
    const double expected[20] = {U,   0.0, -sx, -sy,  sx,   sy,  std::max(txy, tyx),
                                 0.0, Usy, Utxy, U,   txy,  tyx, 0.0,
                                 0.0, Usx, Usy, Utxy, Utyx, 0.0};
    for (int k = 0; k < 20; ++k)
        EXPECT_NEAR(row.value[k], expected[k], EPS) << "column " << k;
    EXPECT_NEAR(meba95_data.checkValue, U, EPS);
    EXPECT_EQ(label.text(), QStringLiteral("Nachweis Tragfähigkeit Platte Knoten 5 "));
    EXPECT_EQ(bar.value(), 4);
    EXPECT_EQ(checkPlatePoint(PANEL_CHECK_FIRE, 5, values, &row, LDC_MITTEL, 0), 0x300000);
    EXPECT_EQ(label.text(), QStringLiteral("Nachweis Brandschutz Platte fertig"));
    EXPECT_EQ(checkPlatePoint(PANEL_CHECK_FIRE, 2, values, &row, LDC_MITTEL, 0), 0x300000);
    EXPECT_EQ(label.text(), QStringLiteral("Nachweis Brandschutz Platte Knoten 3 "));
    // The row's normal forces do not count in the mode Platte.
    values[6] = 500.0;
    EXPECT_EQ(checkPlatePoint(PANEL_CHECK_ULS, 4, values, &row, LDC_MITTEL, 0), 0x300000);
    EXPECT_NEAR(row.value[AREA_SIGMA_XX2], sx, EPS);

    meba95_data.wall.brndNchw = 0;
    for (double &v : row.value)
        v = 7.0;
    EXPECT_EQ(checkPlatePoint(PANEL_CHECK_FIRE, 2, values, &row, LDC_MITTEL, 0), 0);
    EXPECT_EQ(row.value[0], 7.0);

    // The wall's load-bearing checks switched off: neither the plate nor the folded plate is
    // rated, in the load-bearing or the fire check; the row stays.
    meba95_data.wall.brndNchw = 1;
    meba95_data.wall.nwTragfaehigkeit = 0;
    for (int type : {int(PANEL_CHECK_ULS), int(PANEL_CHECK_FIRE)}) {
        EXPECT_EQ(checkPlatePoint(type, 2, values, &row, LDC_MITTEL, 0), 0) << type;
        EXPECT_EQ(checkFoldedPlatePoint(type, 2, values, &row, LDC_MITTEL, 0), 0) << type;
    }
    for (double v : row.value)
        EXPECT_EQ(v, 7.0);
}

TEST_F(PlatePoint, DeflectionRowOfThePlatePoint)
{
    KOLP_WAND_NW_VERF_PLATTE_POINT p;
    p.l = 3000.0;
    p.nodeIndex = 1;
    appendCheckPoint(meba95_data.wall.plattePoints, p);
    values[2] = -4.0;
    // Instantaneous, span: w = |u_z| = 4 against l / 300 = 10 in columns 3, 4 and U in 16.
    EXPECT_EQ(checkPlatePoint(PANEL_CHECK_DEFLECTION, 1, values, &row, 0, 0x1000), 0x100000);
    for (int k = 0; k < 20; ++k) {
        const double expected = k == 3 ? 4.0 : k == 4 ? 10.0 : k == 16 ? 0.4 : k == 14 ? 0.0 : 7.0;
        EXPECT_NEAR(row.value[k], expected, EPS) << "column " << k;
    }
    EXPECT_NEAR(meba95_data.checkValue, 0.4, EPS);
    meba95_data.wall.verfNchw = 0;
    EXPECT_EQ(checkPlatePoint(PANEL_CHECK_DEFLECTION, 1, values, &row, 0, 0x1000), 0);
}

// A plate whose deflection check has no check point has no span: the check is not made there
// (row and maximum untouched, no U of 0), and the run names it once; with a span of 5000 mm
// w_inst 10.1 mm rates against l/300 = 16.67 mm, U = 0.606.
TEST_F(PlatePoint, DeflectionWithoutSpanIsNotMade)
{
    NachweisGruppe *checks = Create_NachweisGruppe_Empty();
    New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragf\204higkeit", 221,
                                Create_NachweisData(221, 10, 10, nullptr));
    Nachweis *deflection = New_NachweisGruppe_Nachweis(checks, 0, 2, 2, "Holz: Durchbiegung", 222,
                                                       Create_NachweisData(222, 10, 10, nullptr));
    // Without a combination the check is named as such by the run, not by its parts.
    EXPECT_TRUE(deflectionNotMadeNotes(checks).empty());
    static_cast<NachweisData *>(deflection->data)->ints[1] = 1;  // w_fin
    // A collective with a row (its target is not read here): the check has something to rate.
    Lastfall loadCase{};
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(deflection, 0, 1, 1, "LK1"), 2, &loadCase, 1.0, 1.0);
    values[2] = -10.1;
    EXPECT_EQ(checkPlatePoint(PANEL_CHECK_DEFLECTION, 1, values, &row, 0, 0x1000), 0);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(row.value[k], 7.0) << "column " << k;
    EXPECT_EQ(meba95_data.checkValue, 0.0);
    EXPECT_EQ(deflectionNotMadeNotes(checks),
              std::vector<std::string>{"Holz: Durchbiegung: nicht gef\201hrt: keine St\201tzweite "
                                       "(Nachweiseinstellungen > Verformungsnachweis > "
                                       "Nachweispunkte Platte)"});
    // Mode Faltwerk takes the spans of both lists.
    calc_mode = CALC_FALTWERK;
    EXPECT_EQ(deflectionNotMadeNotes(checks).size(), 2u);
    EXPECT_EQ(checkFoldedPlatePoint(PANEL_CHECK_DEFLECTION, 1, values, &row, 0, 0x1000), 0);
    calc_mode = CALC_PLATTE;

    KOLP_WAND_NW_VERF_PLATTE_POINT p;
    p.l = 5000.0;
    p.nodeIndex = 1;
    appendCheckPoint(meba95_data.wall.plattePoints, p);
    EXPECT_EQ(checkPlatePoint(PANEL_CHECK_DEFLECTION, 1, values, &row, 0, 0x1000), 0x100000);
    EXPECT_NEAR(row.value[AREA_U_DEFLECTION + 1], 10.1 / (5000.0 / 300.0), EPS);
    EXPECT_NEAR(meba95_data.checkValue, 0.606, 0.0005);
    EXPECT_TRUE(deflectionNotMadeNotes(checks).empty());
    // A second point on node 1 (span 3000 mm) is not rated there, the node keeps the first one's
    // span (U 0.606, not 10.1 / 10 = 1.01); a point off the net is not rated anywhere. Each is
    // named as a point of the part not made.
    p.l = 3000.0;
    p.x = 1010.0, p.y = 500.0;
    appendCheckPoint(meba95_data.wall.plattePoints, p);
    p.nodeIndex = -1;
    p.x = p.y = 9000.0;
    appendCheckPoint(meba95_data.wall.plattePoints, p);
    EXPECT_EQ(checkPlatePoint(PANEL_CHECK_DEFLECTION, 1, values, &row, 0, 0x1000), 0x100000);
    EXPECT_NEAR(row.value[AREA_U_DEFLECTION + 1], 0.606, 0.0005);
    std::vector<std::string> subjects;
    EXPECT_EQ(deflectionNotMadeNotes(checks, &subjects),
              (std::vector<std::string>{
                  "Holz: Durchbiegung, Nachweispunkt Platte 2 bei x = 1.01 m, y = 0.50 m: nicht "
                  "gef\201hrt: sein Netzknoten tr\204gt schon Nachweispunkt Platte 1",
                  "Holz: Durchbiegung, Nachweispunkt Platte 3 bei x = 9.00 m, y = 9.00 m: nicht "
                  "gef\201hrt: kein Netzknoten an dieser Stelle"}));
    EXPECT_EQ(subjects, (std::vector<std::string>{"Holz: Durchbiegung", "Holz: Durchbiegung"}));
    meba95_data.wall.plattePoints.removeLast();
    meba95_data.wall.plattePoints.removeLast();
    EXPECT_TRUE(deflectionNotMadeNotes(checks).empty());
    // The folded plate with the plate's span and none of the wall: only the in-plane part is
    // not made, and the note names the part, not the whole check.
    calc_mode = CALC_FALTWERK;
    EXPECT_EQ(deflectionNotMadeNotes(checks),
              std::vector<std::string>{"Holz: Durchbiegung, Verformung Scheibe: nicht gef\201hrt: keine "
                                       "St\201tzweite (Nachweiseinstellungen > Verformungsnachweis > "
                                       "Nachweispunkte Scheibe)"});
    calc_mode = CALC_PLATTE;

    // With the deflection check switched off the check is named as not made for that reason.
    meba95_data.wall.plattePoints.clear();
    meba95_data.wall.verfNchw = 0;
    EXPECT_EQ(deflectionNotMadeNotes(checks),
              std::vector<std::string>{"Holz: Durchbiegung: nicht gef\201hrt: Verformungsnachweis "
                                       "ausgeschaltet (Nachweiseinstellungen > Verformungsnachweis)"});
    Free_NachweisGruppe(checks);
}

// A point with a span of 3000 mm under a combination that selects no deflection kind the check
// asks for (flags 0) is not made: no U of 0, no limit in a column, the maximum untouched. The
// check asks for w_inst; its load collective, which the run checks as w_fin, is named as not made;
// its extremization of kind 1 is checked: w 6 mm against 3000/300 = 10 mm, U = 0.6.
TEST_F(PlatePoint, DeflectionWithoutDeflectionKindIsNotMade)
{
    NachweisGruppe *checks = Create_NachweisGruppe_Empty();
    Nachweis *check = New_NachweisGruppe_Nachweis(checks, 0, 2, 2, "Holz: Durchbiegung", 222,
                                                  Create_NachweisData(222, 10, 10, nullptr));
    static_cast<NachweisData *>(check->data)->ints[0] = 1;  // w_inst
    Lastkollektiv *collective = New_Nachweis_Lastkollektiv(check, 0, 1, 1, "LK1");
    Extremierung *inst = New_Nachweis_Extremierung(check, 0, 2, 2, "E");
    // One row each (their target is not read here), so that both have something to rate.
    Lastfall loadCase{};
    Add_Lastkollektiv_Zeile(collective, 2, &loadCase, 1.0, 1.0);
    Add_Extremierung_Zeile(inst, 2, &loadCase, 1.0, 1.0, 1.0, 1.0);
    const int kind = 1;
    ASSERT_EQ(Set_KVTParam_Arrays(&inst->param, &kind, nullptr, 1, nullptr, nullptr, nullptr, 0,
                                  nullptr, nullptr, nullptr, 0, nullptr),
              1);
    KOLP_WAND_NW_VERF_PLATTE_POINT p;
    p.l = 3000.0;
    p.nodeIndex = 1;
    appendCheckPoint(meba95_data.wall.plattePoints, p);
    meba95_data.wall.durchbGrenzInstN = 300.0;
    values[2] = -6.0;

    EXPECT_EQ(checkPlatePoint(PANEL_CHECK_DEFLECTION, 1, values, &row, 0, 0), 0);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(row.value[k], 7.0) << "column " << k;
    EXPECT_EQ(meba95_data.checkValue, 0.0);
    EXPECT_FALSE(deflectionPartMade(check, DEFLECTION_PLATE, collective));
    EXPECT_EQ(deflectionPartNotMadeReason(check, DEFLECTION_PLATE, collective),
              "Verformung Platte: nicht gef\201hrt: keine Durchbiegungsart (winst, wfin oder "
              "wnet,fin) gew\204hlt");

    ASSERT_EQ(deflectionKindFlag(check, inst), 0x1000);
    EXPECT_EQ(checkPlatePoint(PANEL_CHECK_DEFLECTION, 1, values, &row, 0, 0x1000), 0x100000);
    EXPECT_NEAR(row.value[AREA_W_INST + 2], 6.0, EPS);
    EXPECT_NEAR(row.value[AREA_WLIM_INST + 2], 10.0, EPS);
    EXPECT_NEAR(row.value[AREA_U_DEFLECTION + 1], 0.6, EPS);
    EXPECT_TRUE(deflectionPartMade(check, DEFLECTION_PLATE, inst));
    EXPECT_TRUE(deflectionPartMade(check, DEFLECTION_PLATE, nullptr));
    EXPECT_EQ(deflectionPartNotMadeReason(check, DEFLECTION_PLATE, check), "");
    // The mode Platte has no in-plane part: nothing to name there.
    EXPECT_EQ(deflectionPartNotMadeReason(check, DEFLECTION_IN_PLANE, collective), "");

    std::vector<std::string> subjects;
    EXPECT_EQ(deflectionNotMadeNotes(checks, &subjects),
              std::vector<std::string>{"Holz: Durchbiegung, Lastkollektiv 1 \"LK1\": nicht "
                                       "gef\201hrt: keine Durchbiegungsart (winst, wfin oder "
                                       "wnet,fin) gew\204hlt"});
    EXPECT_EQ(subjects, std::vector<std::string>{"Holz: Durchbiegung"});
    // Asked for w_fin too, the collective is checked (as w_fin) and nothing is named.
    static_cast<NachweisData *>(check->data)->ints[1] = 1;
    EXPECT_TRUE(deflectionPartMade(check, DEFLECTION_PLATE, collective));
    EXPECT_TRUE(deflectionNotMadeNotes(checks).empty());
    Free_NachweisGruppe(checks);
}

const char *const PLATE_FORCES =
    "   Schnittgr\224\341en:  mxx = 2.00 kNm/m, myy = 0.50 kNm/m, mxy = 0.00 kNm/m, "
    "Vx = 10.00 N/mm, Vy = 4.00 N/mm, k\316\\mod\316r = 0.80\n";
const char *const PLATE_LEVEL0 =
    "   \314\316\\xx,min\316r = -0.865 N/mm\375, \314\316\\xx,max\316r = 0.865 N/mm\375, "
    "\314\316\\yy,min\316r = -1.875 N/mm\375, \314\316\\yy,max\316r = 1.875 N/mm\375, "
    "\300\316\\M\316r = 1.25\n"
    "   U\316\\\314x\316r = 0.056, U\316\\\314y\316r = 0.122 \210 "
    "\316bU\316\\\314\316r \316b= 0.122\316r\n"
    "   \326\316\\xy\316r = 0.115 N/mm\375, \326\316\\yx\316r = 0.150 N/mm\375 \210 "
    "\316bU\316\\\326\316r \316b= 0.144\316r\n";

TEST_F(PlatePoint, DetailLinesOfTheLevels)
{
    openDetailSection();
    EXPECT_EQ(plateLines(PANEL_CHECK_ULS, 1), PLATE_FORCES);
    EXPECT_EQ(row.value[AREA_KMOD], 0.8);

    addDetailPoint(1, 0);
    EXPECT_EQ(plateLines(PANEL_CHECK_ULS, 1), std::string(PLATE_FORCES) + PLATE_LEVEL0);

    // "standard": the text table closed, two diagrams, reopened; no value tables.
    const std::string reopen = "#END_OF_TEXT\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";
    meba95_data.detailPoints[0]->level = 1;
    std::string lines = plateLines(PANEL_CHECK_ULS, 1);
    ASSERT_EQ(lines.compare(0, std::strlen(PLATE_FORCES), PLATE_FORCES), 0) << lines;
    // gamma_M, with which the layers' design strengths are formed (f_m,d = 0.80 * 24 / 1.25 =
    // 15.36 N/mm2 in the table at "maximal"), then the layout flags of the depth diagram after
    // the closed text table.
    const std::string flags = "   f\316\\d\316r = k\316\\mod\316r f\316\\k\316r / \300\316\\M\316r mit "
                              "\300\316\\M\316r = 1.25\n#END_OF_TEXT\n#SETFLAGS\n 640\n\n";
    EXPECT_EQ(lines.compare(std::strlen(PLATE_FORCES), flags.size(), flags), 0) << lines;
    EXPECT_EQ(lines.substr(lines.size() - reopen.size()), reopen) << lines;
    EXPECT_EQ(lines.find("Festigkeiten"), std::string::npos);
    // The fire check names its own factors: k_mod,fi, k_fi and gamma_M,fi (1.10 with this annex).
    EXPECT_NE(plateLines(PANEL_CHECK_FIRE, 1)
                  .find("   f\316\\d\316r = k\316\\mod,fi\316r k\316\\fi\316r f\316\\k\316r / \300\316\\M,fi\316r "
                        "mit \300\316\\M,fi\316r = 1.10\n#END_OF_TEXT\n"),
              std::string::npos);

    // "maximal": each diagram followed by its table, the x one first.
    meba95_data.detailPoints[0]->level = 2;
    lines = plateLines(PANEL_CHECK_ULS, 1);
    EXPECT_EQ(lines.substr(lines.size() - reopen.size()), reopen);
    // B per metre of width: 11000 MN/m2 * 2 (0.04^3 / 12 + 0.04 * 0.04^2) m4 = 1525.333 kNm2/m in
    // x, 11000 MN/m2 * 0.04^3 / 12 m4 = 58.667 kNm2/m in y.
    const size_t x = lines.find("Festigkeiten und statische Werte: Biegesteifigkeit "
                                "B\316\\x\316r = 1525.333 kNm\375/m");
    const size_t y = lines.find("Festigkeiten und statische Werte: Biegesteifigkeit "
                                "B\316\\y\316r = 58.667 kNm\375/m");
    ASSERT_NE(x, std::string::npos) << lines;
    ASSERT_NE(y, std::string::npos) << lines;
    EXPECT_LT(x, y);
    // E.S carries the unit of its values: MN/m2 times m3 per metre of width.
    EXPECT_NE(lines.substr(x, y - x).find("MNm/m"), std::string::npos);
    // Nine rows each: both faces and the middle of every layer, from the first layer down, with
    // the layer's number; at a joint both layers' values, so that the outer x layers show their
    // sigma at z = +-20 where the cross layer shows 0. Columns: layer, z, E.S of the direction's
    // layers (11000 MN/m2 times 0.04 * 0.04 m3 below an outer layer, times 0.02 * 0.01 m3 at the
    // centre of the cross layer), sigma = z m / I of the carrying layers, f_m,d, tau, f_v,d.
    const std::vector<std::vector<double>> xRows = tableRows(lines, x);
    const std::vector<std::vector<double>> yRows = tableRows(lines, y);
    ASSERT_EQ(xRows.size(), 9u) << lines;
    ASSERT_EQ(yRows.size(), 9u) << lines;
    const double zs[9] = {60, 40, 20, 20, 0, -20, -20, -40, -60};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(xRows[i].size(), 7u);
        EXPECT_EQ(xRows[i][0], 1 + i / 3);
        EXPECT_EQ(yRows[i][0], 1 + i / 3);
        EXPECT_NEAR(xRows[i][1], zs[i], 1e-9);
        EXPECT_NEAR(yRows[i][1], zs[i], 1e-9);
        const bool crossLayer = i / 3 == 1;
        EXPECT_NEAR(xRows[i][3], crossLayer ? 0.0 : zs[i] * 2000.0 / IX, 5e-4);
        EXPECT_NEAR(yRows[i][3], crossLayer ? zs[i] * 500.0 / IY : 0.0, 5e-4);
        EXPECT_NEAR(xRows[i][4], FMD, 5e-3);
    }
    // No row twice: each (layer, z) once.
    for (int i = 1; i < 9; ++i)
        EXPECT_FALSE(xRows[i][0] == xRows[i - 1][0] && xRows[i][1] == xRows[i - 1][1]) << i;
    EXPECT_NEAR(std::fabs(xRows[2][2]), 11000.0 * 0.04 * 0.04, 5e-4);
    EXPECT_NEAR(std::fabs(xRows[3][2]), 11000.0 * 0.04 * 0.04, 5e-4);
    EXPECT_NEAR(std::fabs(yRows[4][2]), 11000.0 * 0.02 * 0.01, 5e-4);
    EXPECT_NEAR(yRows[0][2], 0.0, 5e-4);  // no y layer above the face
    EXPECT_NEAR(yRows[4][5], 4.0 * 200.0 / IY, 5e-4);
    EXPECT_NEAR(xRows[4][6], FRD, 5e-3);  // rolling shear in the cross layer
}

// "Höhe der Diagramme" of the print settings is the height of every layer diagram's depth window
// (the automatic depth scale fits the layup's 120 mm into it): at 6 cm each graphic box is 3 cm
// taller than at the standard 3 cm, 6 - 3 = 3 cm, with the same width; a stored height below
// the field's 3 cm draws at 3 cm.
TEST_F(PlatePoint, LayerDiagramsTakeTheHeightOfThePrintSettings)
{
    openDetailSection();
    addDetailPoint(1, 1);
    // The box of the first graphic: x0 x1 y0 y1 (cm) in the line after its header.
    auto box = [this](double height) {
        meba95_data.druckEinData.detailPointPlotHeight = height;
        const std::string lines = plateLines(PANEL_CHECK_ULS, 1);
        const size_t at = lines.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n");
        std::vector<double> v(4, -1.0);
        if (at != std::string::npos) {
            std::istringstream in(lines.substr(at + std::strlen("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n")));
            in >> v[0] >> v[1] >> v[2] >> v[3];
        }
        return v;
    };
    const std::vector<double> standard = box(3.0);
    const std::vector<double> tall = box(6.0);
    const std::vector<double> low = box(1.0);
    ASSERT_NE(standard[0], -1.0);
    // The box runs downwards from its top: its height is the size of y1 - y0.
    EXPECT_NEAR(std::fabs(tall[3] - tall[2]) - std::fabs(standard[3] - standard[2]), 3.0, 1e-6);
    EXPECT_NEAR(tall[1] - tall[0], standard[1] - standard[0], 1e-6);
    EXPECT_EQ(low, standard);
    meba95_data.druckEinData.detailPointPlotHeight = 3.0;
}

// The layer diagrams of both directions at the level "maximal", laid out as the print-list viewer
// does: per direction one graphic of three depth diagrams (sigma, tau, U) in 15 cm, its depth
// axis labelled in mm without decimals at the layup's faces (-60 and 60 mm) and at the top level
// 0, and the value table below it; the y diagram begins below the x table.
TEST_F(PlatePoint, LayerDiagramsLaidOutBetweenTheirTables)
{
    openDetailSection();
    addDetailPoint(1, 2);
    const std::string lines = plateLines(PANEL_CHECK_ULS, 1);
    size_t at = 0;
    const char *const subscripts[2][3] = {{"mx,d", "x,d", "Total"}, {"my,d", "y,d", "Total"}};
    for (int direction = 0; direction < 2; ++direction) {
        SCOPED_TRACE(direction);
        at = lines.find("#SHOWGRAFIC\n", at);
        ASSERT_NE(at, std::string::npos) << lines;
        const size_t end = lines.find("\n -1\n", at);
        ASSERT_NE(end, std::string::npos);
        const std::string block = lines.substr(at, end - at);
        size_t from = 0;
        for (const char *sub : subscripts[direction]) {
            from = block.find(std::string("204 \256") + sub + "\257", from);  // above the window
            EXPECT_NE(from, std::string::npos) << sub;
        }
        for (const char *label : {"\256-60 mm\257", "\2560 mm\257", "\25660 mm\257"})
            EXPECT_NE(block.find(label), std::string::npos) << label;
        at = end;
    }
    EXPECT_EQ(lines.find("#SHOWGRAFIC\n", at), std::string::npos);

    std::fflush(Get_NWND_File());
    PvlDocument doc;
    doc.readText(contentsOf(Get_NWND_File()));
    const PvlLayout layout(doc);
    std::vector<std::pair<int, const PvlItem *>> graphics, xTable, yTable;
    for (size_t page = 0; page < layout.pages().size(); ++page)
        for (const PvlItem &item : layout.pages()[page].items) {
            if (item.kind == PvlItem::Graphic)
                graphics.emplace_back(int(page), &item);
            if (item.kind != PvlItem::Text)
                continue;
            if (graphics.size() == 1)
                xTable.emplace_back(int(page), &item);
            else if (graphics.size() == 2)
                yTable.emplace_back(int(page), &item);
        }
    ASSERT_EQ(graphics.size(), 2u);
    ASSERT_FALSE(xTable.empty());
    ASSERT_FALSE(yTable.empty());
    auto holdsTitle = [](const std::vector<std::pair<int, const PvlItem *>> &items) {
        for (const auto &t : items)
            if (t.second->text.contains(QStringLiteral("Biegesteifigkeit")))
                return true;
        return false;
    };
    EXPECT_TRUE(holdsTitle(xTable));
    EXPECT_TRUE(holdsTitle(yTable));
    // Down the page: x diagram, x table, y diagram, y table. A graphic box ends 0.7 cm below
    // its depth window (foot space and 0.5 cm); the row moves back by 0.5 cm and the caller by
    // one line, so a table begins just below the window it belongs to.
    auto below = [](const std::pair<int, const PvlItem *> &a, double y, int page) {
        return a.first > page || a.second->y >= y - 1e-6;
    };
    const PvlItem &gx = *graphics[0].second, &gy = *graphics[1].second;
    for (const auto &t : xTable)
        EXPECT_TRUE(below(t, gx.y + gx.h - 0.7, graphics[0].first)) << t.second->text.toStdString();
    const auto &lastX = xTable.back();
    EXPECT_TRUE(below(graphics[1], lastX.second->y + lastX.second->h, lastX.first));
    for (const auto &t : yTable)
        EXPECT_TRUE(below(t, gy.y + gy.h - 0.7, graphics[1].first)) << t.second->text.toStdString();
    // Drawn at once or after shrinking: with the automatic scale the row is as wide as the
    // style's 15 cm plus the room of the depth labels (one axis gap, 2 cm), the text width.
    EXPECT_NEAR(getDepthDiagramWidth(), 17.0, 1e-9);
    EXPECT_NEAR(gx.w, 17.0, 1e-6);

    // A look at the pages with the diagrams.
    for (int page : {graphics[0].first, graphics[1].first}) {
        const QImage image = PvlPainter(layout).render(page, 150);
        keepPicture(image, QStringLiteral("print115-layers-%1.png").arg(page));
    }
}

TEST_F(PlatePoint, FoldedPlateEnvelopesBothChecks)
{
    calc_mode = CALC_FALTWERK;
    values[6] = -100.0;
    values[7] = 50.0;
    values[8] = 32.0;
    AreaCheckRow inPlane, plate;
    ASSERT_EQ(checkPanelPoint(PANEL_CHECK_ULS, 4, values, &inPlane, LDC_MITTEL, 0), 0x700000);
    const double inPlaneU = meba95_data.checkValue;
    meba95_data.checkValue = 0.0;
    ASSERT_EQ(checkPlatePoint(PANEL_CHECK_ULS, 4, values, &plate, LDC_MITTEL, 0), 0x300000);
    const double plateU = meba95_data.checkValue;
    ASSERT_NE(inPlaneU, plateU);
    meba95_data.checkValue = 0.0;
    EXPECT_EQ(checkFoldedPlatePoint(PANEL_CHECK_ULS, 4, values, &row, LDC_MITTEL, 0), 0x700000);
    EXPECT_NEAR(meba95_data.checkValue, std::max(inPlaneU, plateU), EPS);
    EXPECT_EQ(label.text(), QStringLiteral("Nachweis Tragfähigkeit Platte Knoten 5 "));
    const double *a = inPlane.value, *b = plate.value;
    for (int k = 0; k < 20; ++k) {
        double expected = std::max(a[k], b[k]);
        if (k == AREA_SIGMA_XX || k == AREA_SIGMA_YY)
            expected = std::min(a[k], b[k]);
        if (k == AREA_TAU_TOR || k == AREA_NXY || k == AREA_MPHI || k == AREA_U_TOR)
            expected = a[k];
        if (k == AREA_U || k == AREA_U2)
            expected = std::max(inPlaneU, plateU);
        EXPECT_NEAR(row.value[k], expected, EPS) << "column " << k;
    }
    EXPECT_NEAR(row.value[AREA_NXY], 32.0, EPS);
    EXPECT_NEAR(row.value[AREA_TAU], std::max(row.value[AREA_TAU_XY], row.value[AREA_TAU_YX]),
                EPS);

    // 222 writes both pairs: in-plane columns 1, 2 and U in 15, plate 3, 4 and 16.
    KOLP_WAND_NW_VERF_SCHEIBE_POINT s;
    s.l = 2000.0;
    s.nodeIndex = 1;
    appendCheckPoint(meba95_data.wall.scheibePoints, s);
    KOLP_WAND_NW_VERF_PLATTE_POINT p;
    p.l = 3000.0;
    p.nodeIndex = 1;
    appendCheckPoint(meba95_data.wall.plattePoints, p);
    values[0] = 2.0;
    values[2] = 6.0;
    for (double &v : row.value)
        v = 7.0;
    EXPECT_EQ(checkFoldedPlatePoint(PANEL_CHECK_DEFLECTION, 1, values, &row, 0, 0x1000),
              0x100000);
    const double limit = 300.0;  // w_inst, span
    for (int k = 0; k < 20; ++k) {
        const double expected = k == 1    ? 2.0
                                : k == 2  ? 2000.0 / limit
                                : k == 15 ? 2.0 / (2000.0 / limit)
                                : k == 3  ? 6.0
                                : k == 4  ? 3000.0 / limit
                                : k == 16 ? 6.0 / (3000.0 / limit)
                                : k == 13 || k == 14 ? 0.0
                                                     : 7.0;
        EXPECT_NEAR(row.value[k], expected, EPS) << "column " << k;
    }
}

TEST_F(PlatePoint, FoldedPlateLinesNameTheirOwnCheck)
{
    calc_mode = CALC_FALTWERK;
    openDetailSection();
    addDetailPoint(1, 0);
    const std::string lines = plateLines(PANEL_CHECK_ULS, 1, true);
    EXPECT_EQ(lines.rfind("   Schnittgr\224\341en: nxx = 0.00 N/mm, nyy = 0.00 N/mm, nxy = 0.00 "
                          "N/mm, mxx = 2.00 kNm/m, myy = 0.50 kNm/m, mxy = 0.00 kNm/m, Vx = "
                          "10.00 N/mm, Vy = 4.00 N/mm, k\316\\mod\316r = 0.80\n",
                          0),
              0u)
        << lines;
    // The in-plane lines of the load-bearing check with its own torsion label and no residual
    // section, then the plate lines.
    const size_t inPlane = lines.find("\316bU\316\\tor\316r");
    const size_t plate = lines.find(PLATE_LEVEL0);
    EXPECT_NE(inPlane, std::string::npos) << lines;
    EXPECT_EQ(lines.find("\316bU\316\\\326,tor\316r"), std::string::npos);
    EXPECT_EQ(lines.find("Restquerschnitt"), std::string::npos);
    ASSERT_NE(plate, std::string::npos) << lines;
    EXPECT_LT(inPlane, plate);
    EXPECT_EQ(lines.substr(plate), PLATE_LEVEL0);
    // The fire check: the residual section and the fire check's labels.
    const std::string fire = plateLines(PANEL_CHECK_FIRE, 1, true);
    EXPECT_NE(fire.find("\316bU\316\\\326,tor\316r"), std::string::npos) << fire;
    EXPECT_EQ(fire.find("\316bU\316\\tor\316r"), std::string::npos);
    EXPECT_NE(fire.find("   Restquerschnitt: d\316\\x,fi\316r = 80.0 mm"), std::string::npos);

    // Level "maximal": gamma_M 1.25 in the load-bearing check, gamma_M,fi 1.10 in fire.
    meba95_data.detailPoints[0]->level = 2;
    const std::string uls = plateLines(PANEL_CHECK_ULS, 1, true);
    EXPECT_NE(uls.find("\300\316\\M\316r = 1.25, f\316\\c0,d,x"), std::string::npos) << uls;
    EXPECT_EQ(uls.find("M,fi"), std::string::npos);
    const std::string fire2 = plateLines(PANEL_CHECK_FIRE, 1, true);
    EXPECT_NE(fire2.find("\300\316\\M,fi\316r = 1.10, f\316\\c0,d,x"), std::string::npos) << fire2;
    EXPECT_EQ(fire2.find("\300\316\\M\316r"), std::string::npos);
}
