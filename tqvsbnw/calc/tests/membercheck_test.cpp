// The point check of the beams: the timber design values against hand calculations on a glulam
// section 120 x 240 mm, the fire values, the metal partial factors, and the point check in the
// project with its result row, flags, progress text, detail lines and the point routines'
// component filter.
#include "tqvsbnw/calc/membercheck.h"

// Before the Qt headers: the engine records have members named like a Qt keyword.
#include "orvoextr/extrem/tests/checkfixture.h"
#include "orvoextr/extrem/tests/layerfixture.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/tests/cltfixture.h"
#include "fe/kolpnet.h"
#include "model/kolpdata.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "nad/nadec3.h"
#include "nad/nadec9.h"
#include "nad/nadset.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/stab/membersection.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/stab/profil.h"
#include "orvoextr/stab/profship.h"
#include "orvoextr/stab/stprofil.h"
#include "orvoextr/stab/stmember.h"
#include "testdata/support/captured.h"
#include "testdata/support/tempdir.h"
#include "testdata/support/keptpictures.h"
#include "platform/orvowin/pvlview.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/nachweisinput.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The decimal commas of printed lines: a digit, a comma and a digit outside a lowered index
// (index names such as f_c,0,k and E_0,05 keep their commas). The numbers print a point.
std::string decimalCommas(const std::string &lines)
{
    std::string plain, found;
    bool index = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == '\316' && i + 1 < lines.size()) {
            index = lines[++i] == '\\';
            continue;
        }
        plain.push_back(index ? 'x' : lines[i]);
    }
    for (size_t i = 1; i + 1 < plain.size(); ++i)
        if (plain[i] == ',' && std::isdigit(static_cast<unsigned char>(plain[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(plain[i + 1])))
            found += plain.substr(i - 1, 3) + ' ';
    return found;
}

const double EPS = 1e-9;

// Glulam 120 x 240 mm: A 28800 mm2; the in-plane moment M_z bends it with the depth h as lever
// arm (b h^2 / 6 = 1 152 000 mm3), M_y across the panel with the width b (h b^2 / 6 = 576 000
// mm3); W_t 1e6 mm3, k_shape 1.2, k_cr 1; f_m,k = f_c,0,k 24, f_t,0,k 19.2, f_v,k 3.5 N/mm2.
// Without an annex gamma_M is 1.3; k_mod in service class 1, medium term 0.8.
BeamNachweisInput glulam()
{
    BeamNachweisInput in;
    in.materialType = MAT_BSH_EC;
    in.grade = 0;
    in.serviceClass = 1;
    in.b = 120.0;
    in.h = 240.0;
    in.A = 28800.0;
    in.Wh = 1152000.0;
    in.Wb = 576000.0;
    in.Wt = 1.0e6;
    in.kShape = 1.2;
    in.kcr = 1.0;
    in.km = 0.7;
    in.fmk = in.fmk2 = 24.0;
    in.fc0k = 24.0;
    in.ft0k = 19.2;
    in.fvk = in.fvk2 = 3.5;
    in.fc90k = 2.5;
    in.ft90k = 0.5;
    return in;
}

const double FD = 0.8 / 1.3;  // k_mod / gamma_M

MemberForces forcesOf(double N, double Vy, double Vz, double Mt, double My, double Mz,
                      int ldc = LDC_MITTEL)
{
    MemberForces f;
    f.N = N;
    f.Vy = Vy;
    f.Vz = Vz;
    f.Mt = Mt;
    f.My = My;
    f.Mz = Mz;
    f.loadDurationClass = ldc;
    return f;
}

TEST(TimberMember, HandCalculatedCases)
{
    AnnexScope noAnnex(false);
    double kmod = 0.0;
    ASSERT_EQ(materialKmod(MAT_BSH_EC, 0, 1, LDC_MITTEL, &kmod, nullptr), 1);
    ASSERT_DOUBLE_EQ(kmod, 0.8);
    ASSERT_DOUBLE_EQ(gammaM(MAT_BSH_EC, 0, 0), 1.3);

    const double sc = -50000.0 / 28800.0;      // -1.736 N/mm2
    const double rc = -sc / (24.0 * FD);       // 0.1175
    const double smy = 5.0e6 / 576000.0;       // M_y 5 kNm: 8.681 N/mm2
    const double bend = smy / (24.0 * FD);     // against f_m,d 14.77
    const double fvd = 3.5 * FD;
    // Shear forces with tau = 0.6 f_v,d in both directions: V = 0.6 f_v,d k_cr b h / 1.5.
    const double V = 0.6 * fvd * 28800.0 / 1.5 / 1000.0;
    struct Case {
        const char *name;
        MemberForces f;
        double sc, st, Uc, Ut, Utau, U, sMin, sMax;
    };
    const Case cases[] = {
        // Compression with bending: U_c = r_c^2 + sigma_m,y / f_m,y,d = 0.6016 (the k_m variant
        // is smaller).
        {"N and M_y", forcesOf(-50, 0, 0, 0, 5, 0), sc, 0, rc * rc + bend, 0, 0,
         rc * rc + bend, sc - smy, sc + smy},
        // Pure compression: the linear ratio, sigma_max stays 0.
        {"pure compression", forcesOf(-50, 0, 0, 0, 0, 0), sc, 0, rc, 0, 0, rc, sc, 0.0},
        // N = 0 takes the tension branch; M_z of 10 kNm over b h^2 / 6 gives the same 8.681
        // N/mm2 (over h b^2 / 6 it would be twice that).
        {"N = 0 with M_z", forcesOf(0, 0, 0, 0, 0, 10), 0, 0, 0, bend, 0, bend, -smy, smy},
        // Tension with biaxial bending: sigma_m,y = 5 / 576 000 = 8.681, sigma_m,z = 2 /
        // 1 152 000 = 1.736 N/mm2; r_t + sigma_m,y/f + k_m sigma_m,z/f governs.
        {"tension", forcesOf(50, 0, 0, 0, 5, 2), 0, -sc, 0,
         -sc / (19.2 * FD) + (5e6 / 576000.0) / (24 * FD) + 0.7 * (2e6 / 1152000.0) / (24 * FD),
         0,
         -sc / (19.2 * FD) + (5e6 / 576000.0) / (24 * FD) + 0.7 * (2e6 / 1152000.0) / (24 * FD),
         -sc - 5e6 / 576000.0 - 2e6 / 1152000.0, -sc + 5e6 / 576000.0 + 2e6 / 1152000.0},
        // r_y = r_z = 0.6 without torsion: U_tau = 0.36 + 0.36 = 0.72.
        {"shear", forcesOf(0, V, -V, 0, 0, 0), 0, 0, 0, 0, 0.72, 0.72, 0, 0},
        // Torsion 1 kNm: tau_tor = 1 N/mm2 against k_shape min(f_v,d).
        {"torsion", forcesOf(0, 0, 0, -1, 0, 0), 0, 0, 0, 0, 1.0 / (1.2 * fvd),
         1.0 / (1.2 * fvd), 0, 0},
    };
    const BeamNachweisInput in = glulam();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemberDesignResult r;
        r.U = 77.0;
        EXPECT_EQ(timberMemberDesignValues(&in, &c.f, &r), 0);
        EXPECT_NEAR(r.gammaM, 1.3, EPS);
        EXPECT_NEAR(r.kmod, 0.8, EPS);
        EXPECT_NEAR(r.fc0d, 24.0 * FD, EPS);
        EXPECT_NEAR(r.ft0d, 19.2 * FD, EPS);
        EXPECT_NEAR(r.fmyd, 24.0 * FD, EPS);
        EXPECT_NEAR(r.fc90d, 2.5 * FD, EPS);
        EXPECT_NEAR(r.sigmaC0, c.sc, EPS);
        EXPECT_NEAR(r.sigmaT0, c.st, EPS);
        EXPECT_NEAR(r.Uc, c.Uc, EPS);
        EXPECT_NEAR(r.Ut, c.Ut, EPS);
        EXPECT_NEAR(r.Usigma, std::max(c.Uc, c.Ut), EPS);
        EXPECT_NEAR(r.Utau, c.Utau, EPS);
        EXPECT_NEAR(r.U, c.U, EPS);
        EXPECT_NEAR(r.sigmaMin, c.sMin, EPS);
        EXPECT_NEAR(r.sigmaMax, c.sMax, EPS);
        EXPECT_EQ(r.kfi, 0.0);
    }
    // The hand values of the first case.
    MemberDesignResult r;
    timberMemberDesignValues(&in, &cases[0].f, &r);
    EXPECT_NEAR(r.sigmaC0, -1.736, 5e-4);
    EXPECT_NEAR(rc, 0.1175, 5e-5);
    EXPECT_NEAR(r.sigmaMy, 8.681, 5e-4);
    EXPECT_NEAR(r.fmyd, 14.77, 5e-3);
    EXPECT_NEAR(r.U, 0.6016, 5e-5);
    // Shear: the single ratios and the larger shear stress.
    timberMemberDesignValues(&in, &cases[4].f, &r);
    EXPECT_NEAR(r.ry, 0.6, EPS);
    EXPECT_NEAR(r.rz, 0.6, EPS);
    EXPECT_NEAR(r.tauMax, 0.6 * fvd, EPS);
}

// Shear and torsion interact with torsion linear and the shear ratios squared, I = r_tor + r_y^2
// + r_z^2; while I <= 1, U_tau = max(r_y, r_z, r_tor, I); above 1 it is the factor eta of the
// overload, the root of r_tor / eta + (r_y^2 + r_z^2) / eta^2 = 1. The same rule in fire. The
// forces are made from the ratios: V = r f_v,d k_cr b h / 1.5, M_t = r_tor k_shape f_v,d W_t.
TEST(TimberMember, ShearAndTorsionInteraction)
{
    const struct {
        double ry, rz, rtor, Utau;
    } cases[] = {
        {0.6, 0.0, 0.5, 0.86},    // 0.5 + 0.36 (squaring torsion gave 0.61)
        {0.3, 0.2, 0.4, 0.53},    // 0.4 + 0.09 + 0.04
        {0.0, 0.0, 0.9, 0.9},     // torsion alone: the linear ratio
        {1.5, 0.0, 0.0, 1.5},     // one ratio above 1 stays itself (not 2.25)
        {4.54, 0.0, 0.0, 4.54},   // a support point: not 20.59
        {4.54, 0.01, 0.0, std::sqrt(4.54 * 4.54 + 0.01 * 0.01)},
        {1.0, 0.0, 0.5, (0.5 + std::sqrt(4.25)) / 2.0},  // I = 1.5 > 1: eta 1.281
        {0.8, 0.6, 0.0, 1.0},     // I = 0.64 + 0.36 = 1: both forms meet
    };
    const BeamNachweisInput in = glulam();
    for (const bool fire : {false, true}) {
        // Cold without an annex, f_v,d = 0.8 3.5 / 1.3; fire with k_fi 1.15 and gamma_M,fi 1.0.
        AnnexScope annex(fire);
        annex.rec().gammaMFire = 1.0;
        const double fvd = fire ? 1.15 * 3.5 : 3.5 * FD;
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << (fire ? "fire " : "") << c.ry << " " << c.rz << " "
                                            << c.rtor);
            const double V = 28800.0 / 1.5 / 1000.0 * fvd;
            const MemberForces f = forcesOf(0, c.ry * V, c.rz * V, c.rtor * 1.2 * fvd, 0, 0);
            MemberDesignResult r;
            if (fire)
                timberMemberFireDesignValues(&in, &f, &r);
            else
                timberMemberDesignValues(&in, &f, &r);
            EXPECT_NEAR(r.fvdy, fvd, 1e-12);
            EXPECT_NEAR(r.ry, c.ry, 1e-12);
            EXPECT_NEAR(r.rz, c.rz, 1e-12);
            EXPECT_NEAR(r.rtor, c.rtor, 1e-12);
            EXPECT_NEAR(r.Utau, c.Utau, 1e-12);
            EXPECT_NEAR(r.U, c.Utau, 1e-12);
        }
    }
    // The hand value of the case above 1, as printed.
    EXPECT_NEAR((0.5 + std::sqrt(4.25)) / 2.0, 1.281, 5e-4);
}

TEST(TimberMember, AccidentalMetalAndZeroSections)
{
    AnnexScope annex(true);
    annex.rec().gammaMAccidental = 1.05;
    BeamNachweisInput in = glulam();
    const MemberForces f = forcesOf(-50, 0, 0, 0, 5, 0, LDC_AUSSERGEWOEHNLICH);
    MemberDesignResult r;
    timberMemberDesignValues(&in, &f, &r);
    EXPECT_NEAR(r.gammaM, 1.05, EPS);

    // A metal material leaves the result zeroed, also in fire.
    for (int metal : {MAT_STAHLBLECH, MAT_ALUBLECH}) {
        in.materialType = metal;
        r.U = 5.0;
        r.sigmaMax = 3.0;
        EXPECT_EQ(timberMemberDesignValues(&in, &f, &r), 0);
        EXPECT_EQ(r.U, 0.0);
        EXPECT_EQ(r.sigmaMax, 0.0);
        EXPECT_EQ(r.gammaM, 0.0);
        r.U = 5.0;
        EXPECT_EQ(timberMemberFireDesignValues(&in, &f, &r), 0);
        EXPECT_EQ(r.U, 0.0);
        EXPECT_EQ(r.kfi, 0.0);
    }

    // A section burnt through (or strengths missing): 99.9, no infinite stress.
    in = glulam();
    in.A = in.Wh = in.Wb = in.Wt = 0.0;
    in.b = in.h = 0.0;
    const MemberForces all = forcesOf(-50, 3, 4, 1, 10, 5);
    timberMemberFireDesignValues(&in, &all, &r);
    EXPECT_EQ(r.U, MEMBER_U_UNDEFINED);
    EXPECT_EQ(r.Uc, MEMBER_U_UNDEFINED);
    EXPECT_EQ(r.Utau, MEMBER_U_UNDEFINED);
    for (double v : {r.sigmaC0, r.sigmaMy, r.sigmaMz, r.tauY, r.tauZ, r.tauTor, r.sigmaMin,
                     r.sigmaMax})
        EXPECT_EQ(v, 0.0);
    in = glulam();
    in.fc0k = 0.0;
    timberMemberDesignValues(&in, &all, &r);
    EXPECT_EQ(r.Uc, MEMBER_U_UNDEFINED);
    EXPECT_EQ(r.U, MEMBER_U_UNDEFINED);
    EXPECT_TRUE(std::isfinite(r.sigmaMin));

    // A zero divisor without its action checks nothing there: no torsion modulus and no shear
    // strength leave the compression and bending check of N and M_y alone (0.6016).
    in = glulam();
    in.Wt = 0.0;
    in.kShape = 0.0;
    in.fvk = in.fvk2 = 0.0;
    const MemberForces noShear = forcesOf(-50, 0, 0, 0, 5, 0);
    timberMemberDesignValues(&in, &noShear, &r);
    EXPECT_EQ(r.Utau, 0.0);
    EXPECT_EQ(r.rtor, 0.0);
    EXPECT_NEAR(r.U, 0.6016, 5e-5);
    const MemberForces twisted = forcesOf(-50, 0, 0, 0.1, 5, 0);
    timberMemberDesignValues(&in, &twisted, &r);
    EXPECT_EQ(r.Utau, MEMBER_U_UNDEFINED);
    EXPECT_EQ(r.tauTor, 0.0);
}

TEST(TimberMember, FireStrengthsTakeKfi)
{
    // f_d,fi = k_mod,fi k_fi f_k / gamma_M,fi with k_fi 1.15 of glulam and gamma_M,fi of the annex.
    AnnexScope annex(true);
    annex.rec().gammaMFire = 1.0;
    const BeamNachweisInput in = glulam();
    const MemberForces f = forcesOf(-50, 0, 0, 0, 5, 0);
    MemberDesignResult r;
    EXPECT_EQ(timberMemberFireDesignValues(&in, &f, &r), 0);
    EXPECT_NEAR(r.kmod, 1.0, EPS);
    EXPECT_NEAR(r.kmodFi, 1.0, EPS);
    EXPECT_NEAR(r.kfi, 1.15, EPS);
    EXPECT_NEAR(r.gammaM, 1.0, EPS);
    EXPECT_NEAR(r.fc0d, 27.6, EPS);
    EXPECT_NEAR(r.fmyd, 27.6, EPS);
    const double rc = (50000.0 / 28800.0) / 27.6;
    EXPECT_NEAR(r.U, rc * rc + (5e6 / 576000.0) / 27.6, EPS);  // M_y over h b^2 / 6: 0.3185
    annex.rec().gammaMFire = 1.15;
    timberMemberFireDesignValues(&in, &f, &r);
    EXPECT_NEAR(r.fc0d, 24.0, EPS);
}

TEST(MetalMember, PartialFactorsAndDesignYieldStrength)
{
    NadEc3Params *savedEc3 = activeEc3Nad;
    NadEc9Params *savedEc9 = activeEc9Nad;
    AnnexScope timberAnnex(true);
    timberAnnex.rec().gammaMAccidental = 1.0;
    BeamNachweisInput in;
    in.materialType = MAT_STAHLBLECH;
    in.fyk = 235.0;
    // Without annexes: steel 1.25, aluminium 1.1.
    activeEc3Nad = nullptr;
    activeEc9Nad = nullptr;
    MetalMemberFactors m = metalMemberFactors(&in, LDC_MITTEL);
    EXPECT_NEAR(m.gammaSteel, 1.25, EPS);
    EXPECT_NEAR(m.gammaAluminium, 1.1, EPS);
    EXPECT_NEAR(m.fyd, 235.0 / 1.25, EPS);
    EXPECT_NEAR(m.tauYd, 235.0 / 1.25 / std::sqrt(3.0), EPS);
    in.materialType = MAT_ALUBLECH;
    in.f0k = 110.0;
    EXPECT_NEAR(metalMemberFactors(&in, LDC_MITTEL).fyd, 100.0, EPS);

    // With annexes: gamma_M0 of steel, its accidental value; aluminium gamma_M0, accidental the
    // timber annex's value.
    NadEc3Params ec3{};
    initEc3Nad(&ec3);
    ec3.part1.gammaM0 = 1.1;
    ec3.part1.gammaM0Acc = 1.02;
    NadEc9Params ec9{};
    initEc9Nad(&ec9);
    ec9.gammaM0 = 1.2;
    activeEc3Nad = &ec3;
    activeEc9Nad = &ec9;
    m = metalMemberFactors(&in, LDC_MITTEL);
    EXPECT_NEAR(m.gammaSteel, 1.1, EPS);
    EXPECT_NEAR(m.gammaAluminium, 1.2, EPS);
    EXPECT_NEAR(m.fyd, 110.0 / 1.2, EPS);
    m = metalMemberFactors(&in, LDC_ERDBEBEN);
    EXPECT_NEAR(m.gammaSteel, 1.02, EPS);
    EXPECT_NEAR(m.gammaAluminium, 1.0, EPS);
    activeEc3Nad = savedEc3;
    activeEc9Nad = savedEc9;
}

// No profile table for the member sections while it lives (DATA unset), restored afterwards.
struct NoProfileTable {
    std::string saved = std::getenv("DATA") ? std::getenv("DATA") : "";
    NoProfileTable()
    {
        unsetenv("DATA");
        Reset_Profile_Table_State();
    }
    ~NoProfileTable()
    {
        if (!saved.empty())
            setenv("DATA", saved.c_str(), 1);
        Reset_Profile_Table_State();
    }
};

// A steel annex with the given gamma_M0 while it lives.
struct Ec3Scope {
    NadEc3Params *saved = activeEc3Nad;
    NadEc3Params rec{};
    explicit Ec3Scope(double gammaM0)
    {
        initEc3Nad(&rec);
        rec.part1.gammaM0 = gammaM0;
        activeEc3Nad = &rec;
    }
    ~Ec3Scope() { activeEc3Nad = saved; }
};

// An aluminium annex with the given gamma_M0 while it lives.
struct Ec9Scope {
    NadEc9Params *saved = activeEc9Nad;
    NadEc9Params rec{};
    explicit Ec9Scope(double gammaM0)
    {
        initEc9Nad(&rec);
        rec.gammaM0 = gammaM0;
        activeEc9Nad = &rec;
    }
    ~Ec9Scope() { activeEc9Nad = saved; }
};

// ---- The point check in the project --------------------------------------------------------------

int runMode = 0;

// A foreign beam-result record (line 9, points 0 and 1) and the beam's record over three nodes
// (line 1, points 2, 3 and 4): GL24h 120 x 240 mm without annex.
class MemberPoint : public PointLayerTest {
protected:
    void SetUp() override
    {
        PointLayerTest::SetUp();
        MEBA95_DATA &d = meba95_data;
        d.feModel.clear();
        d.feModel.points = {{0, 0}, {1000, 0}};
        d.feModel.lines << new IdGroup(0, 1, 0, 0.0);
        d.kolp.beamResultList << record(9, {4, 1}) << record(1, {1, 2, 3});
        beam = new KOLP_BEAM(0, 0, 1000, 0, 1, -99, d.feModel.lines[0]);
        beam->materialType = MAT_BSH_EC;
        beam->grade = 2;  // GL24h
        beam->b = 120.0;
        beam->h = 240.0;
        beam->calcSectionValues();
        d.beams << beam;
        d.wall.serviceClass = 1;
        d.checkValue = 0.0;
        d.statusLabel = &label;
        runMode = 0;
        DesignRunEnvironment e;
        e.calcMode = [] { return runMode; };
        setDesignRunEnvironment(e);
        checkMaterialClassHook = [](int, int id) { return id >= 2 && id <= 4 ? 1 : 0; };
        // The cross-section tests ask for no buckling; the buckling tests switch it on.
        KOLP_NW_SETTINGS &c = beam->checkSettings;
        c.bucklingN = c.bucklingM = c.bucklingInPlane = c.bucklingOutOfPlane = 0;
        resetMemberPartsNotMade();
        values[6] = -50.0;  // N
        values[11] = 10.0;  // M_z
        values[10] = 5.0;   // M_y
        for (double &v : row.value)
            v = 7.0;
    }
    void TearDown() override
    {
        MEBA95_DATA &d = meba95_data;
        for (KOLP_BEAM *b : d.beams) {
            qDeleteAll(b->detailPoints);
            delete b;
        }
        d.beams.clear();
        d.kolp.clearResults();
        d.feModel.clear();
        d.checkValue = 0.0;
        d.statusLabel = nullptr;
        d.wall = KOLP_WAND();
        setDesignRunEnvironment(DesignRunEnvironment{});
        checkMaterialClassHook = nullptr;
        if (collective != nullptr)
            Free_Lastkollektiv(collective);
        resetMemberPartsNotMade();
        PointLayerTest::TearDown();
    }
    static FeBeamResult record(int line, QList<int> nodes)
    {
        FeBeamResult r;
        r.lineNumber = line;
        r.nodeNumbers = nodes;
        return r;
    }
    void addDetailPoint(int point, int level)
    {
        DetailPunkt *p = new DetailPunkt(nullptr, QStringLiteral("D"), 2, level, 0.0, 0.0, 0.0);
        p->linkId = point;
        beam->detailPoints << p;
    }
    void openDetailSection()
    {
        Set_Point_Block(0, 6);
        ASSERT_EQ(Open_Print_Channel(), 1);
        ASSERT_EQ(Open_NWND_Spool(), 1);
        collective = Create_Lastkollektiv(0, 5, 5, "Wind");
        Print_Lastkollektiv_Header(1, collective);
        ASSERT_NE(Get_Point_Print_Stream(), nullptr);
    }
    // The beam as S235 of the profile table; notRotated 1: upright, web in the wall plane.
    void makeSteel(const char *profile, int notRotated)
    {
        beam->materialType = MAT_STAHLBLECH;
        beam->grade = 5;
        beam->notRotated = notRotated;
        beam->setProfile(QString::fromLatin1(profile));
        beam->calcSectionValues();
    }
    // A column of the steel profile upright in grade (5 S235, 7 S355), 2800 mm long, flexural
    // buckling in and out of the plane asked for, under N and the in-plane M_z alone (kN, kNm).
    void steelColumn(const char *profile, int grade, double N, double Mz)
    {
        makeSteel(profile, 1);
        beam->grade = grade;
        beam->x2 = 2800.0;
        beam->checkSettings.bucklingInPlane = beam->checkSettings.bucklingOutOfPlane = 1;
        for (double &v : values)
            v = 0.0;
        values[6] = N;
        values[11] = Mz;
    }
    // The point's lines and the run's list of parts not made name compression with bending of
    // a class 4 section "nicht gefuehrt", and no equation of it is printed.
    static void expectClass4Named(const std::string &lines)
    {
        EXPECT_NE(lines.find("   Knicken mit Biegung: nicht gef\201hrt: Querschnittsklasse 4, wirksame "
                             "Querschnittswerte werden nicht ermittelt\n"),
                  std::string::npos)
            << lines;
        EXPECT_EQ(lines.find("(6.61)"), std::string::npos) << lines;
        ASSERT_EQ(memberPartsNotMade().size(), 1u);
        EXPECT_EQ(memberPartsNotMade()[0].part, "Knicken mit Biegung");
    }
    // IPE 300 upright under the in-plane moment M_z = 100 kNm alone.
    void upright100()
    {
        makeSteel("IPE300", 1);
        for (double &v : values)
            v = 0.0;
        values[11] = 100.0;
    }
    std::string detailLines(int type, int point)
    {
        std::fflush(Get_NWND_File());
        const size_t before = contentsOf(Get_NWND_File()).size();
        flags = checkMemberPoint(type, point, values, &row, LDC_MITTEL);
        return contentsOf(Get_NWND_File()).substr(before);
    }

    AnnexScope noAnnex{false};
    KOLP_BEAM *beam = nullptr;
    QLabel label;
    double values[12] = {};
    MemberCheckRow row;
    int flags = -1;
    Lastkollektiv *collective = nullptr;
};

// sigma_c,0,d -1.736; sigma_m,y,d = 5 kNm / (h b^2 / 6) = sigma_m,z,d = 10 kNm / (b h^2 / 6) =
// 8.681 N/mm2; f_c,0,d = f_m,d 14.77 N/mm2: r_c^2 + 8.681 / 14.77 + 0.7 8.681 / 14.77 = 1.0130.
const double SC = -50000.0 / 28800.0;
const double SM = 10.0e6 / 1152000.0;
const double FMD = 24.0 * FD;
const double U_BIAXIAL = (SC / FMD) * (SC / FMD) + 1.7 * SM / FMD;

TEST_F(MemberPoint, RowFlagsMaximumAndProgress)
{
    EXPECT_EQ(checkMemberPoint(MEMBER_CHECK_ULS, 3, values, &row, LDC_MITTEL), 0x300000);
    const double expected[9] = {U_BIAXIAL, 0.8,       SC - 2 * SM, SC + 2 * SM, 0.0,
                                0.0,       U_BIAXIAL, U_BIAXIAL,   0.0};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(row.value[k], expected[k], EPS) << "column " << k;
    EXPECT_NEAR(U_BIAXIAL, 1.0130, 5e-5);
    EXPECT_NEAR(meba95_data.checkValue, U_BIAXIAL, EPS);
    // The beam-result record 2 (1-based), the point 4.
    EXPECT_EQ(label.text(), QStringLiteral("Nachweis Holz Tragfähigkeit Stab 2 Knoten 4 "));

    // A smaller utilisation keeps the maximum.
    values[10] = values[11] = 0.0;
    EXPECT_EQ(checkMemberPoint(MEMBER_CHECK_ULS, 4, values, &row, LDC_MITTEL), 0x300000);
    EXPECT_NEAR(row.value[MEMBER_U], -SC / FMD, EPS);
    EXPECT_NEAR(meba95_data.checkValue, U_BIAXIAL, EPS);
}

// The analysis bends the beam in the panel's plane with the stiffness E b h^3 / 12 of the record
// (Iy) and across the panel with E h b^3 / 12 (Iz): the edge stress of each moment is M c / I with c
// half the depth in the moment's own direction, and its bending strength takes the size factor
// of that depth.
TEST_F(MemberPoint, EachMomentTakesTheLeverArmOfTheAnalysis)
{
    values[6] = 0.0;
    values[10] = 0.0;
    values[11] = 10.0;  // M_z, in the panel's plane
    ASSERT_EQ(checkMemberPoint(MEMBER_CHECK_ULS, 3, values, &row, LDC_MITTEL), 0x300000);
    EXPECT_NEAR(row.value[MEMBER_SIGMA_MAX], 10.0e6 * (240.0 / 2.0) / beam->Iy, EPS);
    EXPECT_NEAR(row.value[MEMBER_SIGMA_MAX], 8.681, 5e-4);  // 10 kNm / (120 240^2 / 6)
    values[10] = 5.0;  // M_y, across the panel
    values[11] = 0.0;
    ASSERT_EQ(checkMemberPoint(MEMBER_CHECK_ULS, 3, values, &row, LDC_MITTEL), 0x300000);
    EXPECT_NEAR(row.value[MEMBER_SIGMA_MAX], 5.0e6 * (120.0 / 2.0) / beam->Iz, EPS);
    EXPECT_NEAR(row.value[MEMBER_SIGMA_MAX], 8.681, 5e-4);  // 5 kNm / (240 120^2 / 6)

    // C24 100 x 200 mm raised by k_h: the depth 200 of M_z keeps f_m,k 24, the width 100 of M_y
    // raises it by (150 / 100)^0.2 = 1.0845; k_mod 0.8, gamma_M 1.3.
    beam->materialType = MAT_NADELHOLZ;
    beam->grade = 5;
    beam->b = 100.0;
    beam->h = 200.0;
    beam->raiseByKh = 1;
    beam->calcSectionValues();
    ASSERT_DOUBLE_EQ(gammaM(MAT_NADELHOLZ, 5, 0), 1.3);
    const double fmd = 0.8 * 24.0 / 1.3;
    values[10] = 0.0;
    values[11] = 10.0;
    checkMemberPoint(MEMBER_CHECK_ULS, 3, values, &row, LDC_MITTEL);
    EXPECT_NEAR(row.value[MEMBER_U], (10.0e6 / (100.0 * 200.0 * 200.0 / 6.0)) / fmd, 1e-9);
    EXPECT_NEAR(row.value[MEMBER_U], 1.0156, 5e-5);  // 15.00 / 14.77
    values[10] = 2.0;
    values[11] = 0.0;
    checkMemberPoint(MEMBER_CHECK_ULS, 3, values, &row, LDC_MITTEL);
    EXPECT_NEAR(row.value[MEMBER_U],
                (2.0e6 / (200.0 * 100.0 * 100.0 / 6.0)) / (fmd * std::pow(1.5, 0.2)), 1e-9);
    EXPECT_NEAR(row.value[MEMBER_U], 0.3746, 5e-5);  // 6.00 / 16.02
}

TEST_F(MemberPoint, WhatIsNotCheckedLeavesTheRow)
{
    // A point on no beam or beyond the records; deflection; an unknown type; fire with the
    // beam's fire check off; a steel section the member sections cannot build (no profile
    // table).
    EXPECT_EQ(checkMemberPoint(MEMBER_CHECK_ULS, 0, values, &row, LDC_MITTEL), 0);
    EXPECT_EQ(checkMemberPoint(MEMBER_CHECK_ULS, 5, values, &row, LDC_MITTEL), 0);
    EXPECT_EQ(checkMemberPoint(MEMBER_CHECK_DEFLECTION, 3, values, &row, LDC_MITTEL), 0);
    EXPECT_EQ(checkMemberPoint(999, 3, values, &row, LDC_MITTEL), 0);
    beam->checkSettings.fireCheck = 0;
    EXPECT_EQ(checkMemberPoint(MEMBER_CHECK_FIRE, 3, values, &row, LDC_MITTEL), 0);
    makeSteel("HE100B", 1);
    {
        NoProfileTable none;
        EXPECT_EQ(checkMemberPoint(MEMBER_CHECK_STEEL, 3, values, &row, LDC_MITTEL), 0);
    }
    for (double v : row.value)
        EXPECT_EQ(v, 7.0);
    EXPECT_EQ(meba95_data.checkValue, 0.0);
    EXPECT_EQ(label.text(), QString());

    // Fire on, face +m charred by 20 mm (d_ef of the side): +m lies across the depth, so the
    // residual section is 120 x 220 mm, A 26400 mm2; M_z bends it with 120 * 220^2 / 6 =
    // 968 000 mm3, M_y with 220 * 120^2 / 6 = 528 000 mm3; f_d,fi = 1.15 f_k = 27.6 N/mm2; k_mod
    // 1.0 in the row.
    beam->materialType = MAT_BSH_EC;
    beam->grade = 2;
    beam->b = 120.0;
    beam->h = 240.0;
    beam->calcSectionValues();
    beam->checkSettings.fireCheck = 1;
    for (KOLP_FIRE_SIDE &side : beam->checkSettings.fireSides) {
        side.exposed = 0;
        side.dEf = 0.0;
    }
    beam->checkSettings.fireSides[0].exposed = 1;
    beam->checkSettings.fireSides[0].dEf = 20.0;
    EXPECT_EQ(checkMemberPoint(MEMBER_CHECK_FIRE, 3, values, &row, LDC_MITTEL), 0x300000);
    EXPECT_EQ(row.value[MEMBER_KMOD], 1.0);
    const double f = 1.15 * 24.0;
    const double rc = (50000.0 / 26400.0) / f;
    const double my = (5e6 / 528000.0) / f, mz = (10e6 / 968000.0) / f;
    // 0.0047 + 0.7 * 0.3431 + 0.3743 = 0.6192 governs over 0.0047 + 0.3431 + 0.7 * 0.3743.
    EXPECT_NEAR(row.value[MEMBER_U], rc * rc + 0.7 * my + mz, EPS);
    EXPECT_NEAR(row.value[MEMBER_U], 0.6192, 5e-5);
    EXPECT_NEAR(row.value[MEMBER_SIGMA_MIN], -50000.0 / 26400.0 - 5e6 / 528000.0 - 10e6 / 968000.0,
                EPS);
    // The fire lines from level 1 on name the residual section the check used.
    openDetailSection();
    addDetailPoint(3, 1);
    const std::string lines = detailLines(MEMBER_CHECK_FIRE, 3);
    EXPECT_NE(lines.find("   Brandquerschnitt \210 b/h = 120.0/220.0 mm\n"), std::string::npos)
        << lines;
    // The force line names the k_mod the fire check used (k_mod,fi 1.0), not the collective's.
    EXPECT_NE(lines.find("k\316\\mod\316r = 1.00\n"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("k\316\\mod\316r = 0.80"), std::string::npos) << lines;
    EXPECT_EQ(detailLines(MEMBER_CHECK_ULS, 3).find("Brandquerschnitt"), std::string::npos);
}

TEST_F(MemberPoint, SteelPointsThroughTheRoutines)
{
    // The point routines of a 211 check at a steel point: the row of a checked section, the
    // row untouched when the section cannot be built.
    checkMaterialClassHook = [](int, int) { return 2; };
    makeSteel("IPE300", 1);
    NachweisData *steel = Create_NachweisData(211, 10, 10, nullptr);
    runMode = 2;
    double out[9];
    for (double &v : out)
        v = 7.0;
    {
        NoProfileTable none;
        EXPECT_EQ(memberExtremizationPoint(steel, 3, 6, 1, values, out, nullptr, nullptr), 0);
        EXPECT_EQ(memberLoadCollectivePoint(steel, 3, values, out, nullptr, nullptr), 0);
    }
    for (double v : out)
        EXPECT_EQ(v, 7.0);
    EXPECT_EQ(label.text(), QString());
    EXPECT_EQ(memberExtremizationPoint(steel, 3, 6, 1, values, out, nullptr, nullptr) &
                  MEMBER_RESULT_STEEL,
              MEMBER_RESULT_STEEL);
    EXPECT_GT(out[STEEL_U], 0.0);
    EXPECT_NE(out[STEEL_U], 7.0);
    Free_NachweisData(steel);
}

// S235 IPE 300 of the shipped profile table (EN 10365: A 53.81 cm2, I_y 8356, I_z 603.8 cm4, h
// 300, b 150 mm) with a timber annex (EN 1993-1-1) and gamma_M0 1.0: f_y,d = 235 N/mm2. Upright
// the analysis bends the beam in the wall plane (M_z) about the profile's strong axis:
// M_z = 100 kNm gives sigma = 10000 15 / 8356 kN/cm2 = 179.51 N/mm2 on both flanges, U = 0.764.
// Turned, M_z = 10 kNm bends it about the weak axis: 1000 7.5 / 603.8 = 124.22 N/mm2 at the
// flange tips, U = 0.529.
TEST_F(MemberPoint, SteelRowFlagsAndProgress)
{
    Ec3Scope ec3(1.0);
    AnnexScope annex(true);
    upright100();
    const int flags = checkMemberPoint(MEMBER_CHECK_STEEL, 3, values, &row, LDC_MITTEL);
    EXPECT_EQ(flags, 0x2f00);  // checked, elastic check done and governing
    const double sigma = 10000.0 * 15.0 / 8356.0 * 10.0;
    // sigma_min, sigma_max, tau, U_sigma_v, sigma_x, sigma_v, U_c/t twice, U
    const double expected[9] = {-sigma, sigma, 0.0, sigma / 235.0, sigma, sigma, 0.0, 0.0,
                                sigma / 235.0};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(row.value[k], expected[k], 1e-3 * std::max(1.0, std::fabs(expected[k])))
            << "column " << k;
    EXPECT_NEAR(row.value[STEEL_U], 0.764, 1e-3);
    EXPECT_NEAR(meba95_data.checkValue, row.value[STEEL_U], 1e-12);
    EXPECT_EQ(label.text(), QStringLiteral("Nachweis Stahl Tragfähigkeit Stab 2 Knoten 4 "));

    makeSteel("IPE300", 0);
    values[11] = 10.0;
    EXPECT_EQ(checkMemberPoint(MEMBER_CHECK_STEEL, 3, values, &row, LDC_MITTEL), 0x2f00);
    const double weak = 1000.0 * 7.5 / 603.8 * 10.0;
    EXPECT_NEAR(row.value[STEEL_SIGMA_MAX], weak, 1e-3 * weak);
    EXPECT_NEAR(row.value[STEEL_U], weak / 235.0, 1e-3);
    EXPECT_NEAR(row.value[STEEL_U], 0.529, 1e-3);
    EXPECT_NEAR(meba95_data.checkValue, sigma / 235.0, 1e-4);  // the larger one stays

    // Aluminium 3004 H14 (f_o 180 N/mm2) of the same shape is checked to EN 1999-1-1 with the
    // aluminium annex's gamma_M (1.10), not the steel one (1.0 here): M_z = 83.56 kNm gives
    // 8356 15 / 8356 kN/cm2 = 150 N/mm2, U = 150 / (180 / 1.1) = 0.917 (0.833 against the steel
    // factor). The detail line prints the factor used and f_o,d = 163.6 N/mm2.
    Ec9Scope ec9(1.1);
    upright100();
    values[11] = 83.56;
    beam->materialType = MAT_ALUBLECH;
    beam->grade = 0;
    beam->calcSectionValues();
    EXPECT_EQ(checkMemberPoint(MEMBER_CHECK_STEEL, 3, values, &row, LDC_MITTEL), 0x2f00);
    // (the section's I_y is 8356.1 cm4)
    EXPECT_NEAR(row.value[STEEL_SIGMA_MAX], 150.0, 0.01);
    EXPECT_NEAR(row.value[STEEL_U], 150.0 / (180.0 / 1.1), 1e-4);
    EXPECT_NEAR(row.value[STEEL_U], 0.917, 5e-4);
    openDetailSection();
    addDetailPoint(3, 2);
    const std::string lines = detailLines(MEMBER_CHECK_STEEL, 3);
    EXPECT_NE(lines.find("\300\316\\M1\316r = 1.10, f\316\\y,d\316r = 163.6 N/mm\375\n"), std::string::npos)
        << lines;
    // the shear strength f_o,d / sqrt(3) is not written as a stress
    EXPECT_EQ(lines.find("\326\316\\y,d"), std::string::npos) << lines;
    EXPECT_NE(lines.find("\316bU \316b= 0.917\316r\n"), std::string::npos) << lines;
}

// A thick-walled tube: S235 (EN 10025-2) has f_y = 235 N/mm2 up to 40 mm and 215 N/mm2 above.
// The member check takes the grade's f_y for the section's largest wall thickness, and the lines
// print that one with the wall thickness, so that U = sigma_v,d / f_y,d recomputes from them
// (EN, gamma_M0 1.0). R 152.4 x 45.0 upright under M_z = 50 kNm: I = pi (15.24^4 - 6.24^4) / 64
// = 2573.5 cm4, W = I / 7.62 = 337.7 cm3, sigma = 5000 / 337.7 = 14.80 kN/cm2 = 148.0 N/mm2 and
// U = 148.0 / 215 = 0.689 (0.630 against 235). R 152.4 x 5.0 (t = 5 mm) keeps 235 N/mm2.
TEST_F(MemberPoint, ThickWalledTubePrintsTheLoweredYieldStrengthItIsCheckedWith)
{
    Ec3Scope ec3(1.0);
    AnnexScope annex(true);
    struct Case {
        const char *profile;
        const char *strength;
        double fyd;
    } cases[] = {
        {"R152.4X45.0", "f\316\\y,k\316r = 215 N/mm\375 (Wanddicke t = 45.0 mm), \300\316\\M0\316r = 1.00, "
                        "f\316\\y,d\316r = 215.0 N/mm\375\n", 215.0},
        {"R152.4X5.0", "f\316\\y,k\316r = 235 N/mm\375, \300\316\\M0\316r = 1.00, "
                       "f\316\\y,d\316r = 235.0 N/mm\375\n", 235.0},
    };
    openDetailSection();
    addDetailPoint(3, 1);
    for (const Case &c : cases) {
        makeSteel(c.profile, 1);
        for (double &v : values)
            v = 0.0;
        values[11] = 50.0;
        const std::string lines = detailLines(MEMBER_CHECK_STEEL, 3);
        EXPECT_NE(lines.find(c.strength), std::string::npos) << c.profile << lines;
        // U_sigma,v = sigma_v,d / f_y,d = s/f = U as printed, and the row's U agrees with f.
        const char *quotient = "U\316\\\314v\316r = \314\316\\v,d\316r/f\316\\y,d\316r = ";
        const size_t at = lines.find(quotient);
        ASSERT_NE(at, std::string::npos) << lines;
        double sigmaV = 0.0, f = 0.0, U = 0.0;
        ASSERT_EQ(std::sscanf(lines.c_str() + at + std::strlen(quotient), "%lf/%lf = %lf", &sigmaV, &f, &U), 3)
            << lines;
        EXPECT_DOUBLE_EQ(f, c.fyd) << c.profile;
        EXPECT_NEAR(U, sigmaV / c.fyd, 0.0006) << c.profile;
        EXPECT_NEAR(row.value[STEEL_U], sigmaV / c.fyd, 0.001) << c.profile;
        if (c.fyd == 215.0) {
            EXPECT_NEAR(sigmaV, 148.0, 0.03 * 148.0);
            EXPECT_NEAR(row.value[STEEL_U], 0.689, 0.03 * 0.689);
        }
    }
}

// The design-run form of the member check on sections it cannot have, and the small rules of
// its utilisations.
TEST(SteelMember, UnavailableSectionsAndUtilisationRules)
{
    // A parametric type outside the dimension table: no section at position 0, the member
    // check still runs (and cannot build it): 1, nothing written.
    MemberSection section;
    Init_Member_Section(&section);
    section.mode = 1;
    section.type = 13;
    double out[9];
    SteelMemberResult r;
    r.U = r.Usigv = r.Uct = 5.0;
    EXPECT_EQ(steelMemberCheck(true, false, false, &section, 1.0, 0.0, 100.0, 0.0, 0.0, 0.0, out,
                               &r),
              1);
    for (double v : out)
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(r.U, 5.0);

    // U_c/t is halved for kind 1 when twice the seventh dimension is the first or the second,
    // unless a plastic method ran; a hair above 1 is 1.
    const float dims[8] = {20.0f, 10.0f, 1.0f, 1.0f, 0.0f, 0.0f, 5.0f, 0.0f};
    const float other[8] = {20.0f, 10.0f, 1.0f, 1.0f, 0.0f, 0.0f, 10.0f, 0.0f};
    const float none[8] = {20.0f, 10.0f, 1.0f, 1.0f, 0.0f, 0.0f, 6.0f, 0.0f};
    const struct {
        int flags, kind;
        const float *dims;
        double Uct;
    } cases[] = {{0x2f00, 1, dims, 0.4},  {0x2f00, 1, other, 0.4}, {0x2f00, 1, none, 0.8},
                 {0x6f00, 1, dims, 0.8},  {0x2f00, 0, dims, 0.8},  {0x2f00, 1, nullptr, 0.8}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(steelClassUtilisation(0.8, c.flags, c.kind, c.dims), c.Uct)
            << c.flags << " " << c.kind;
    EXPECT_EQ(steelRoundedUtilisation(1.00000005), 1.0);
    EXPECT_EQ(steelRoundedUtilisation(1.0000002), 1.0000002);
    EXPECT_EQ(steelRoundedUtilisation(0.99999995), 0.99999995);
}

TEST_F(MemberPoint, ComponentsCheckedByMode)
{
    // (mode, component) -> checked: Scheibe N, V_y, M_z; Platte up to 10 (also the
    // displacements it extremizes); Faltwerk the six forces.
    const struct {
        int mode, component;
        bool checked;
    } cases[] = {{0, 6, true},  {0, 7, true},  {0, 11, true}, {0, 8, false}, {0, 10, false},
                 {0, 2, false}, {1, 2, true},  {1, 8, true},  {1, 10, true}, {1, 11, false},
                 {1, 12, false}, {2, 6, true}, {2, 11, true}, {2, 5, false}, {2, 12, false},
                 {-1, 6, false}};
    NachweisData *uls = Create_NachweisData(221, 10, 10, nullptr);
    for (const auto &c : cases) {
        runMode = c.mode;
        EXPECT_EQ(memberComponentChecked(c.mode, c.component), c.checked)
            << c.mode << " " << c.component;
        double out[9];
        for (double &v : out)
            v = 7.0;
        const int f = memberExtremizationPoint(uls, 3, c.component, 1, values, out, nullptr,
                                               nullptr);
        EXPECT_EQ(f, c.checked ? 0x300000 : 0) << c.mode << " " << c.component;
        EXPECT_EQ(out[0] != 7.0, c.checked) << c.mode << " " << c.component;
    }
    // A point on no beam (class 0) is not checked; a collective without record is checked with
    // class 0 of the load duration (permanent: k_mod 0.6).
    runMode = 0;
    double out[9] = {};
    EXPECT_EQ(memberExtremizationPoint(uls, 0, 6, 1, values, out, nullptr, nullptr), 0);
    EXPECT_EQ(memberLoadCollectivePoint(uls, 0, values, out, nullptr, nullptr), 0);
    EXPECT_EQ(memberLoadCollectivePoint(uls, 3, values, out, nullptr, nullptr), 0x300000);
    EXPECT_NEAR(out[MEMBER_KMOD], 0.6, EPS);
    Free_NachweisData(uls);
}

const char *const SCHEIBE_FORCES =
    "   Schnittgr\224\341en:  N = -50.000 kN,  V\316\\y,d\316r = 0.000 kN,  "
    "M\316\\z,d\316r = 10.000 kNm,  k\316\\mod\316r = 0.80\n";
const char *const SCHEIBE_STRESSES =
    "   \314\316\\c0,d\316r = -1.736 N/mm\375, \314\316\\t0,d\316r= 0.000 N/mm\375, "
    "\314\316\\mz,d\316r= 8.681 N/mm\375, \326\316\\y,d\316r= 0.000 N/mm\375\n";
const char *const PLATTE_STRESSES =
    "   \314\316\\c0,d\316r = -1.736 N/mm\375, \314\316\\t0,d\316r= 0.000 N/mm\375, "
    "\314\316\\my,d\316r= 8.681 N/mm\375, \326\316\\z,d\316r= 0.000 N/mm\375, "
    "\326\316\\t,d\316r= 0.000 N/mm\375\n";
const char *const UTILISATION =
    "   U\316\\\314c0\316r = 1.013, U\316\\\314t0\316r = 0.000, U\316\\\326\316r = 0.000 \210 "
    "\316bU \316b= 1.013\316r\n";
// The compressed point of the fixture's beam, whose settings ask for no buckling: at every level
// both axes named not rated; from level 1 on first the compression ratio 1.736 / 14.77 and the
// section's interaction (1.013 with both moments, 0.602 with M_z alone).
const char *const NOT_RATED =
    "   Knicken um die n-Achse: nicht gef\201hrt: ausgeschaltet (Nachweiseinstellungen Stab)\n"
    "   Knicken um die m-Achse: nicht gef\201hrt: ausgeschaltet (Nachweiseinstellungen Stab)\n";
std::string compression(const char *interaction)
{
    return std::string("   Druck: |\314\316\\c0,d\316r|/f\316\\c0,d\316r = 1.736/14.77 = 0.118, Querschnitt "
                       "(\314\316\\c0,d\316r/f\316\\c0,d\316r)\375 + Biegung = ") +
           interaction + "\n" + NOT_RATED;
}

TEST_F(MemberPoint, DetailLinesByModeAndLevel)
{
    openDetailSection();
    // Without a detail point in a beam list: the lines of level 0.
    EXPECT_EQ(detailLines(MEMBER_CHECK_ULS, 3), std::string(SCHEIBE_FORCES) + NOT_RATED + UTILISATION);
    EXPECT_EQ(flags, 0x300000);

    addDetailPoint(3, 1);
    EXPECT_EQ(detailLines(MEMBER_CHECK_ULS, 3),
              std::string(SCHEIBE_FORCES) + compression("1.013") + SCHEIBE_STRESSES + UTILISATION);

    // Level 2 begins with gamma_M and the design strengths of GL24h: f_c,0,d = f_m,d 14.77,
    // f_c,90,d 0.8 2.5 / 1.3 = 1.54, f_t,0,d 0.8 19.2 / 1.3 = 11.82, f_v,d 0.8 3.5 / 1.3 = 2.15
    // N/mm2.
    beam->detailPoints[0]->level = 2;
    const std::string level2 = detailLines(MEMBER_CHECK_ULS, 3);
    EXPECT_EQ(level2, std::string(SCHEIBE_FORCES) +
                          "   \300\316\\M\316r = 1.30, f\316\\c0,d\316r= 14.77 N/mm\375, f\316\\c90,d\316r= "
                          "1.54 N/mm\375, f\316\\t0,d\316r= 11.82 N/mm\375, f\316\\v,d\316r= 2.15 "
                          "N/mm\375, f\316\\m,d\316r= 14.77 N/mm\375\n" +
                          compression("1.013") + SCHEIBE_STRESSES + UTILISATION);

    // Faltwerk: all six forces, the plate block first, then the in-plane block.
    runMode = 2;
    beam->detailPoints[0]->level = 1;
    values[10] = 0.0;  // M_y 0: the same utilisation as in-plane
    values[7] = 0.0;
    EXPECT_EQ(detailLines(MEMBER_CHECK_ULS, 3),
              std::string("   Schnittgr\224\341en:  N = -50.000 kN, V\316\\y,d\316r = 0.000 kN, "
                          "V\316\\z,d\316r = 0.000 kN, M\316\\t,d\316r = 0.000 kNm, "
                          "M\316\\y,d\316r = 0.000 kNm, M\316\\z,d\316r = 10.000 kNm, "
                          "k\316\\mod\316r = 0.80\n") +
                  compression("0.602") +
                  "   \314\316\\c0,d\316r = -1.736 N/mm\375, \314\316\\t0,d\316r= 0.000 "
                  "N/mm\375, \314\316\\my,d\316r= 0.000 N/mm\375, \326\316\\z,d\316r= 0.000 "
                  "N/mm\375, \326\316\\t,d\316r= 0.000 N/mm\375\n" +
                  "   U\316\\\314c0\316r = 0.602, U\316\\\314t0\316r = 0.000, U\316\\\326\316r = "
                  "0.000 \210 \316bU \316b= 0.602\316r\n" +
                  SCHEIBE_STRESSES +
                  "   U\316\\\314c0\316r = 0.602, U\316\\\314t0\316r = 0.000, U\316\\\326\316r = "
                  "0.000 \210 \316bU \316b= 0.602\316r\n");

    // Platte at level 0: V_z, M_t, M_y with k_mod and the utilisation line.
    runMode = 1;
    values[10] = 5.0;
    values[11] = 0.0;
    beam->detailPoints[0]->level = 0;
    EXPECT_EQ(detailLines(MEMBER_CHECK_ULS, 3),
              std::string("   Schnittgr\224\341en:  V\316\\z,d\316r = 0.000 kN,  M\316\\t,d\316r = "
                          "0.000 kNm,  M\316\\y,d\316r = 5.000 kNm,  k\316\\mod\316r = 0.80\n") +
                  NOT_RATED + "   U\316\\\314c0\316r = 0.602, U\316\\\314t0\316r = 0.000, U\316\\\326\316r = "
                  "0.000 \210 \316bU \316b= 0.602\316r\n");
    beam->detailPoints[0]->level = 1;
    EXPECT_NE(detailLines(MEMBER_CHECK_ULS, 3).find(PLATTE_STRESSES), std::string::npos);

    // Deflection writes only the internal forces with k_mod; steel nothing.
    runMode = 0;
    values[11] = 10.0;
    EXPECT_EQ(detailLines(MEMBER_CHECK_DEFLECTION, 3), SCHEIBE_FORCES);
    EXPECT_EQ(flags, 0);
}

// The steel lines: one set in N/mm2 with the forces in the beam's axes of the tables and
// diagrams (M_z in the wall plane), the profile's section values in its own axes with its
// position in the wall, and none of the member check's own report (forces in its axes,
// stresses in MN/m2). Each quantity once: level 0 the forces, section, sigma_x,d term by term
// and the utilisations; levels 1 and 2 also tau_d from the static moment of the cut where it is
// largest and sigma_v,d where that is largest, and U_sigma,v as their quotient (IPE 300
// upright, M_z 100 kNm, EN, gamma_M0 1.0: 179.51 N/mm2). No U_c/t: the run makes no
// width-to-thickness check.
TEST_F(MemberPoint, SteelDetailLinesByLevel)
{
    Ec3Scope ec3(1.0);
    AnnexScope annex(true);
    upright100();
    openDetailSection();
    // Every level: the profile's section values, the second moment the analysis took (I_y 8356
    // cm4 in the wall plane) and strengths (IPE 300: A 53.8 cm2, W_el,y 557 cm3, W_el,z 80.5 cm3,
    // EN 10365) and sigma term by term: 100e6 / 557074 = 179.51 N/mm2;
    // upright the wall's M_z bends the profile about its y axis.
    const std::string formula =
        "   Schnittgr\224\341en:  N = 0.000 kN,  V\316\\y,d\316r = 0.000 kN,  M\316\\z,d\316r = 100.000 kNm\n"
        "   IPE300 stehend (Steg in der Wandebene): A = 5381 mm\316/2\316r, W\316\\y\316r = 557074 "
        "mm\316/3\316r, W\316\\z\316r = 80504 mm\316/3\316r\n"
        "   Steifigkeit der Berechnung: I\316\\y\316r = 83561094 mm\316/4\316r in der Wandebene (Profilachsen)\n"
        "   f\316\\y,k\316r = 235 N/mm\375, "
        "\300\316\\M0\316r = 1.00, f\316\\y,d\316r = 235.0 N/mm\375\n"
        "   \314\316\\x,d\316r = |N|/A + |M\316\\z,d\316r|/W\316\\y\316r + |M\316\\y,d\316r|/W\316\\z\316r = 0.00 + 179.51 + "
        "0.00 = 179.51 N/mm\375\n";
    const std::string level0 = formula + "   U\316\\\314v\316r = 0.764 \210 \316bU \316b= 0.764\316r\n";
    // sigma_v,d where it is largest, at a flange's outer edge: sigma_x there with tau from the cut
    // there (no shear force: 0).
    const std::string equivalent =
        "   \326 = |V\316\\y,d\316r|\236S\316\\y\316r/(I\316\\y\316r\236t\316\\f\316r) = 0.000 kN \236 0 "
        "mm\316/3\316r/(83561094 mm\316/4\316r \236 10.7 mm) = 0.00 N/mm\375\n"
        "   \314\316\\v,d\316r = sqrt(\314\316\\x\316r\375 + 3\236\326\375) = sqrt(179.51\375 + 3\2360.00\375) = 179.51 "
        "N/mm\375\n"
        "   U\316\\\314v\316r = \314\316\\v,d\316r/f\316\\y,d\316r = 179.51/235.0 = 0.764 \210 \316bU \316b= 0.764\316r\n";
    std::string lines = detailLines(MEMBER_CHECK_STEEL, 3);
    EXPECT_EQ(flags, 0x2f00);
    EXPECT_EQ(lines, level0);
    for (int level : {1, 2}) {
        if (level == 1)
            addDetailPoint(3, 1);
        beam->detailPoints[0]->level = level;
        lines = detailLines(MEMBER_CHECK_STEEL, 3);
        EXPECT_EQ(lines.substr(0, formula.size()), formula) << level;
        EXPECT_EQ(lines.substr(lines.size() - std::min(lines.size(), equivalent.size())), equivalent) << lines;
        for (const char *once : {"\314\316\\x,d\316r = ", "\314\316\\v,d\316r = ", "\326\316\\d\316r = ",
                                 "Stelle des gr\224\341ten \314\316\\v,d\316r: ", "   \326 = "})
            EXPECT_EQ(lines.find(once), lines.rfind(once)) << once;
        for (const char *gone : {"\314\316\\min,d", "\326\316\\y,d", "\314/f"})
            EXPECT_EQ(lines.find(gone), std::string::npos) << gone;
    }
    // The shear stress traced to its inputs: V_y,d 100 kN along the web of the upright IPE 300
    // is largest at the centroid, where the cut's static moment is that of the rolled profile
    // (S_y 314 cm3 of the profile tables); with I_y 83561094 mm4 and t_w 7.1 mm tau_d = 100e3 x
    // 314000 / (83561094 x 7.1) = 52.93 N/mm2.
    values[7] = 100.0;
    lines = detailLines(MEMBER_CHECK_STEEL, 3);
    const size_t tau = lines.find("\326\316\\d\316r = |V\316\\y,d\316r|\236S\316\\y\316r/(I\316\\y\316r\236t\316\\w\316r) = ");
    ASSERT_NE(tau, std::string::npos) << lines;
    double V = 0, S = 0, I = 0, t = 0, result = 0;
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find(") = ", tau) + 4,
                          "%lf kN \236 %lf mm\316/3\316r/(%lf mm\316/4\316r \236 %lf mm) = %lf", &V, &S, &I, &t, &result),
              5)
        << lines;
    EXPECT_NEAR(V, 100.0, 1e-9);
    EXPECT_NEAR(S, 314000.0, 0.005 * 314000.0);
    EXPECT_NEAR(I, 83561094.0, 1.0);
    EXPECT_NEAR(t, 7.1, 0.05);
    EXPECT_NEAR(result, V * 1000.0 * S / (I * t), 0.01);
    EXPECT_NEAR(result, 52.93, 0.2);
    // sigma_v,d is largest where the web meets the flange, not where tau_d is: there (the section
    // model's flange midline, z = -(300 - 10.7)/2 = -144.65 mm) sigma_x = 100e6 x 144.65 /
    // 83561094 = 173.11 N/mm2 and the cut's static moment is about the flange's, 150 x 10.7 x
    // 144.65 = 232163 mm3 (the model adds the root radii): tau = 100e3 x S / (I_y t_w) = 40 N/mm2,
    // sigma_v,d = sqrt(173.11^2 + 3 tau^2) = 186.5 N/mm2 > 179.51, U = 186.5 / 235 = 0.794. The
    // printed tau is the one sigma_v,d takes, recomputed from its printed inputs.
    double y = 0, z = 0, sigma = 0, tauV = 0, sigmaTerm = 0, tauTerm = 0, sigmaV = 0;
    const size_t place = lines.find("Stelle des gr\224\341ten \314\316\\v,d\316r: ");
    ASSERT_NE(place, std::string::npos) << lines;
    ASSERT_EQ(std::sscanf(lines.c_str() + place, "Stelle des gr\224\341ten \314\316\\v,d\316r: y = %lf mm, z = %lf mm", &y, &z), 2);
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find("\314\316\\x\316r = ", place), "\314\316\\x\316r = %lf", &sigma), 1);
    EXPECT_NEAR(std::fabs(z), 144.65, 0.1);
    EXPECT_NEAR(std::fabs(sigma), 100e6 * 144.65 / 83561094.0, 0.02);
    const size_t shear = lines.find("   \326 = |V\316\\y,d\316r|\236S\316\\y\316r/(I\316\\y\316r\236t\316\\w\316r) = ", place);
    ASSERT_NE(shear, std::string::npos) << lines;
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find(") = ", shear) + 4,
                          "%lf kN \236 %lf mm\316/3\316r/(%lf mm\316/4\316r \236 %lf mm) = %lf", &V, &S, &I, &t, &tauV),
              5)
        << lines;
    EXPECT_NEAR(S, 150.0 * 10.7 * 144.65, 0.03 * 232163.0);
    EXPECT_NEAR(t, 7.1, 0.05);
    EXPECT_NEAR(tauV, V * 1000.0 * S / (I * t), 0.01);
    EXPECT_LT(tauV, result);
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find("sqrt(", lines.find("\314\316\\v,d\316r = ")) + 5,
                          "\314\316\\x\316r\375 + 3\236\326\375) = sqrt(%lf\375 + 3\236%lf\375) = %lf", &sigmaTerm,
                          &tauTerm, &sigmaV),
              3)
        << lines;
    EXPECT_DOUBLE_EQ(sigmaTerm, std::fabs(sigma));
    EXPECT_DOUBLE_EQ(tauTerm, tauV);
    EXPECT_NEAR(sigmaV, std::sqrt(sigma * sigma + 3.0 * tauV * tauV), 0.02);
    EXPECT_NEAR(sigmaV, 186.5, 0.5);
    EXPECT_NE(lines.find("\316bU \316b= 0.794"), std::string::npos) << lines;
    values[7] = 0.0;
    // Turned by 90 degrees the wall's M_z bends the profile about its z axis and M_y about its
    // y axis: 10e6 / 80504 = 124.22 N/mm2, U = 124.22 / 235 = 0.529.
    makeSteel("IPE300", 0);
    values[11] = 10.0;
    lines = detailLines(MEMBER_CHECK_STEEL, 3);
    EXPECT_NE(lines.find("   IPE300 um 90\370 gedreht (Steg \207 Wand): A = 5381 mm\316/2\316r, W\316\\y\316r = "
                         "557074 mm\316/3\316r, W\316\\z\316r = 80504 mm\316/3\316r"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("   \314\316\\x,d\316r = |N|/A + |M\316\\y,d\316r|/W\316\\y\316r + |M\316\\z,d\316r|/W\316\\z\316r = "
                         "0.00 + 0.00 + 124.22 = 124.22 N/mm\375\n"),
              std::string::npos)
        << lines;
    makeSteel("IPE300", 1);
    beam->detailPoints[0]->level = 0;
    // Both moments: M_z,d 2.31 kNm of the analysis about the strong axis, M_y,d 5.69 kNm about
    // the weak one; by hand 2.31e6 / 557074 + 5.69e6 / 80504 = 4.15 + 70.68 = 74.83 N/mm2, U =
    // 74.83 / 235 = 0.318.
    values[11] = 2.31;
    values[10] = 5.69;
    lines = detailLines(MEMBER_CHECK_STEEL, 3);
    EXPECT_NE(lines.find("= 0.00 + 4.15 + 70.68 = 74.83 N/mm\375\n"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("\316bU \316b= 0.318"), std::string::npos) << lines;
    values[10] = 0.0;
    values[11] = 100.0;
    // a section that cannot be built adds no steel line
    NoProfileTable none;
    lines = detailLines(MEMBER_CHECK_STEEL, 3);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(lines, "");
}

// An angle bends freely about its principal axes: the analysis's moments about the profile's
// axes are resolved into them and sigma is taken at every corner of the outline. L100X10 of
// S235 upright (leg h in the wall plane), EN 10056-1 with its fillets: A = 19.15 cm2, e = 28.2
// mm (centroid from the backs of the legs), I_y = I_z = 176.68 cm4, I_yz = -103.67 cm4 (axes y
// across, z down), I_u = 176.68 + 103.67 = 280.35 cm4, I_v = 176.68 - 103.67 = 73.01 cm4, alpha =
// 45 degrees (u through the heel). Per kNm about y (M_u = M cos a, M_v = -M sin a), in kN/cm2 at
// a point (y, z) cm from the centroid: sigma = 100 (z (c2/I_u + s2/I_v) + y s c (1/I_v - 1/I_u))
// = 100 (0.0086319 z + 0.0050649 y); about z (M_u = M sin a, M_v = M cos a): -100 (0.0086319 y +
// 0.0050649 z). N/A = -100 / 19.15 = -5.2219 kN/cm2.
// - N -100 kN, M_z,d 1 kNm (about y): the inner corner of the in-plane leg's tip (1.822, -7.178):
//   100 (-0.061960 + 0.009228) = -5.2732, sigma = -104.95 N/mm2, U = 104.95 / 235 = 0.4466
//   (the former |N|/A + |M|/W_u = 52.22 + 1e6 / 39647 = 77.44 N/mm2, U 0.330; held to the wall's
//   plane M z / I_y would give 40.63 N/mm2 for the moment);
// - N -100 kN, M_y,d 1 kNm (about z): the outer corner of the heel (2.822, 2.822): -100 (0.024359 +
//   0.014293) = -3.8652, sigma = -90.87 N/mm2, U = 0.3867; the section model's points lie on the
//   wall faces (2.822, 2.322 at most: -88.34), the corner of the outline governs; the other
//   extreme at the inner corner of the other leg's tip (-7.178, 1.822): +0.51 N/mm2.
TEST_F(MemberPoint, AngleIsRatedAboutItsPrincipalAxesAtTheCornersOfItsOutline)
{
    Ec3Scope ec3(1.0);
    AnnexScope annex(true);
    makeSteel("L100X10", 1);
    openDetailSection();
    struct Case {
        const char *what;
        double N, Mz, My;
        double y, z, sigma, sigmaMax, sigmaMin, U;
    } cases[] = {
        {"M_z about y", -100.0, 1.0, 0.0, 18.22, -71.78, -104.95, -52.22 + 38.65, -104.95, 0.4466},
        {"M_y about z", -100.0, 0.0, 1.0, 28.22, 28.22, -90.87, 0.51, -90.87, 0.3867},
    };
    // Both forms of the section model: its walls' mid-lines, and the outline with the fillets
    // (after the user picked a profile in the profile manager).
    for (int outline : {1, 0})
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what) + (outline ? " outline" : " mid-lines"));
        profileManagerSwitch = outline;
        for (double &v : values)
            v = 0.0;
        values[6] = c.N;
        values[11] = c.Mz;
        values[10] = c.My;
        BeamNachweisInput in;
        beam->fillNachweisInput(&in, false);
        const MemberForces f = forcesOf(c.N, 0, 0, 0, c.My, c.Mz);
        SteelMemberResult r;
        ASSERT_TRUE(steelMemberDesignValues(&in, &f, &r) & MEMBER_RESULT_STEEL);
        const SteelMemberResult::Principal &p = r.principal;
        ASSERT_TRUE(p.turned);
        EXPECT_NEAR(p.alpha, M_PI / 4, 1e-6);
        EXPECT_NEAR(p.Iu, 280.35e4, 0.002 * 280.35e4);
        EXPECT_NEAR(p.Iv, 73.01e4, 0.002 * 73.01e4);
        EXPECT_NEAR(p.Iy, 176.68e4, 0.002 * 176.68e4);
        EXPECT_NEAR(p.Iyz, -103.67e4, 0.002 * 103.67e4);
        EXPECT_NEAR(p.ey, 28.2, 0.05);
        EXPECT_NEAR(p.y, c.y, 0.05);
        EXPECT_NEAR(p.z, c.z, 0.05);
        EXPECT_NEAR(p.sigma, c.sigma, 0.1);
        EXPECT_NEAR(p.sigmaN + p.sigmaMu + p.sigmaMv, p.sigma, 1e-9);
        EXPECT_NEAR(r.sigmaMax, c.sigmaMax, 0.1);
        EXPECT_NEAR(r.sigmaMin, c.sigmaMin, 0.1);
        EXPECT_NEAR(r.sigmaV, -c.sigma, 0.1);
        EXPECT_NEAR(r.U, c.U, 0.0005);
        const std::string lines = detailLines(MEMBER_CHECK_STEEL, 3);
        EXPECT_NEAR(row.value[STEEL_U], c.U, 0.0005) << lines;
        // The block names the principal values and sigma term by term at the point.
        EXPECT_NE(lines.find("   L100X10 stehend (Steg in der Wandebene): A = 1915 mm\316/2\316r\n"), std::string::npos)
            << lines;
        EXPECT_NE(lines.find("   e\316\\y\316r = 28.2 mm, e\316\\z\316r = 28.2 mm, I\316\\y\316r = "), std::string::npos)
            << lines;
        EXPECT_NE(lines.find("Winkel zur y-Achse \272 = 45.00\370\n"), std::string::npos) << lines;
        EXPECT_EQ(lines.find("W\316\\y"), std::string::npos) << lines;
        const std::string key = "\314\316\\x,d\316r = N/A + M\316\\u,d\316r\236v/I\316\\u\316r - M\316\\v,d\316r\236u/I\316\\v\316r "
                                "an der Stelle y = ";
        const size_t at = lines.find(key);
        ASSERT_NE(at, std::string::npos) << lines;
        double y = 0, z = 0, u = 0, v = 0, a = 0, b = 0, d = 0, sum = 0;
        ASSERT_EQ(std::sscanf(lines.c_str() + at + key.size(),
                              "%lf mm, z = %lf mm (u = %lf mm, v = %lf mm) = %lf + %lf + %lf = %lf", &y, &z, &u,
                              &v, &a, &b, &d, &sum),
                  8)
            << lines;
        EXPECT_NEAR(sum, c.sigma, 0.1);
        EXPECT_NEAR(a, c.N * 1000.0 / 1915.0, 0.01);
        // recomputed from the printed M_u, M_v and the tabulated I_u, I_v
        EXPECT_NEAR(b, p.Mu * 1e6 * v / 280.35e4, 0.05);
        EXPECT_NEAR(d, -p.Mv * 1e6 * u / 73.01e4, 0.05);
    }
    // A shear force V_y,d 10 kN along the in-plane leg: resolved V_v = V_u = 10 cos 45 = 7.071 kN,
    // tau = |V_v S_u / I_u + V_u S_v / I_v| / t at the cut the section model gives, recomputed from
    // the printed values with the principal moments.
    for (double &v : values)
        v = 0.0;
    values[7] = 10.0;
    addDetailPoint(3, 1);
    const std::string lines = detailLines(MEMBER_CHECK_STEEL, 3);
    const std::string key = "\326\316\\d\316r = |V\316\\v,d\316r\236S\316\\u\316r/I\316\\u\316r + "
                            "V\316\\u,d\316r\236S\316\\v\316r/I\316\\v\316r|/";
    const size_t at = lines.find(key);
    ASSERT_NE(at, std::string::npos) << lines;
    double Vv = 0, Su = 0, Iu = 0, Vu = 0, Sv = 0, Iv = 0, t = 0, tau = 0;
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find(" = |", at + key.size()) + 4,
                          "%lf kN \236 %lf mm\316/3\316r/%lf mm\316/4\316r + %lf kN \236 %lf mm\316/3\316r/%lf "
                          "mm\316/4\316r|/%lf mm = %lf",
                          &Vv, &Su, &Iu, &Vu, &Sv, &Iv, &t, &tau),
              8)
        << lines;
    EXPECT_NEAR(Vv, 7.071, 0.001);
    EXPECT_NEAR(Vu, 7.071, 0.001);
    EXPECT_NEAR(Iu, 280.35e4, 0.002 * 280.35e4);
    EXPECT_NEAR(Iv, 73.01e4, 0.002 * 73.01e4);
    EXPECT_NEAR(t, 10.0, 1e-9);
    EXPECT_NEAR(tau, std::fabs(Vv * 1000 * Su / Iu + Vu * 1000 * Sv / Iv) / t, 0.01) << lines;
    EXPECT_GT(tau, 0.0);
    // The point's lines as a page, kept for a look.
    const QString kept = keptPicturePath(QStringLiteral("angle_point.pdf"));
    if (!kept.isEmpty()) {
        TempDir dir("kolps-angle-list");
        const std::string spool = contentsOf(Get_NWND_File());
        const std::string pvl = dir.write("angle.pvl", "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" +
                                                           spool.substr(spool.find('\n') + 1) + "#END_OF_TEXT\n");
        EXPECT_EQ(Pvl_Write_Pdf(dir.path().c_str(), pvl.c_str(), kept.toLocal8Bit().constData()), 1);
    }
}

// The section lines name the second moments the analysis took, by the calculation mode and the
// position in the wall, each with the profile's axis it bends about: an angle's about its legs
// (L100X10: I_y = I_z = 176.68 cm4 by hand from its outline, not I_u 280.35 or I_v 73.01) with
// the line on the panel's hold; IPE300 (EN 10365: I_y 8356, I_z 603.8 cm4) upright bends in the
// wall plane about y, turned about z.
TEST_F(MemberPoint, SectionLinesNameTheSecondMomentOfTheAnalysis)
{
    struct Case {
        const char *profile;
        int notRotated, mode;
        const char *first, *second;  // the axes named in order, the second null for one
        double I1, I2;               // their moments [cm4]
        bool hold;
    } const cases[] = {
        {"L100X10", 1, 0, "y", nullptr, 176.68, 0, true},
        {"L100X10", 0, 1, "y", nullptr, 176.68, 0, true},
        {"L100X10", 0, 2, "z", "y", 176.68, 176.68, true},
        {"IPE300", 1, 0, "y", nullptr, 8356, 0, false},
        {"IPE300", 1, 1, "z", nullptr, 603.8, 0, false},
        {"IPE300", 0, 0, "z", nullptr, 603.8, 0, false},
        {"IPE300", 1, 2, "y", "z", 8356, 603.8, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.profile) + (c.notRotated ? " upright" : " turned") + " mode " +
                     std::to_string(c.mode));
        makeSteel(c.profile, c.notRotated);
        BeamNachweisInput in;
        beam->fillNachweisInput(&in, false);
        const std::string text = captured([&](FILE *f) { writeAnalysisMoments(f, "   ", in, c.mode); });
        const std::string head = std::string("   Steifigkeit der Berechnung: I\316\\") + c.first + "\316r = ";
        ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
        double I1 = 0, I2 = 0;
        char where[16] = "";
        ASSERT_EQ(std::sscanf(text.c_str() + head.size(), "%lf mm\316/4\316r %15s", &I1, where), 2) << text;
        EXPECT_NEAR(I1, c.I1 * 1e4, 0.002 * c.I1 * 1e4);
        // the beam record's values are the ones the analysis input is written with
        EXPECT_NEAR(c.mode == 1 ? beam->Iz : beam->Iy, I1, 1.0);
        EXPECT_EQ(std::string(where), c.mode == 1 ? "aus" : "in");
        if (c.second) {
            const std::string key = std::string("Wandebene, I\316\\") + c.second + "\316r = ";
            const size_t at = text.find(key);
            ASSERT_NE(at, std::string::npos) << text;
            ASSERT_EQ(std::sscanf(text.c_str() + at + key.size(), "%lf", &I2), 1);
            EXPECT_NEAR(I2, c.I2 * 1e4, 0.002 * c.I2 * 1e4);
            EXPECT_NEAR(beam->Iz, I2, 1.0);
            EXPECT_NE(text.find(" aus der Wandebene (Profilachsen)\n"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find(c.mode == 1 ? " aus der Wandebene (Profilachsen)\n" : " in der Wandebene (Profilachsen)\n"),
                      std::string::npos)
                << text;
        }
        EXPECT_EQ(text.find("Deviationsmoment") != std::string::npos, c.hold) << text;
    }
}

// A profile catalogue and table of one unequal angle, L100X50X8 (EN 10056-1: legs 100 and 50 mm,
// t 8 mm, r1 8 mm, r2 4 mm), in force while the scope lives.
struct UnequalAngleData {
    TempDir dir{"kolps-angle"};
    std::string saved = std::getenv("DATA") ? std::getenv("DATA") : "";
    UnequalAngleData()
    {
        SHIPPED_PROFILE p;
        p.name = "L100X50X8";
        p.type = 'L';
        p.series = 32;
        Angle_Section_Values(100, 50, 8, 8, 4, p.values);
        std::string error;
        EXPECT_TRUE(Write_Profile_Files({p}, dir.path(), error)) << error;
        setenv("DATA", dir.path().c_str(), 1);
        Reset_Steel_Profile_State();
        Reset_Profile_Table_State();
    }
    ~UnequalAngleData()
    {
        if (!saved.empty())
            setenv("DATA", saved.c_str(), 1);
        Reset_Steel_Profile_State();
        Reset_Profile_Table_State();
    }
};

// An unequal angle upright, L100X50X8 with the long leg in the wall plane. By hand from the
// tables of EN 10056-1 (A 11.4 cm2; centroid e_z = 3.59 cm from the back of the short leg, e_y =
// 1.13 cm from the back of the long one; I_y 116, I_z 19.7, I_u 123, I_v 12.8 cm4, tan a 0.258):
// I_yz = -sqrt(I_y I_z - I_u I_v) = -sqrt(2285.2 - 1574.4) = -26.66 cm4 (axes y across, z down),
// a = atan(-2 I_yz / (I_y - I_z)) / 2 = 14.49 degrees. About the profile's axes with the product
// of inertia (D = I_y I_z - I_yz^2 = 1574.4 cm8): sigma = N/A + ((M_1 I_z + M_2 I_yz) z - (M_2 I_y +
// M_1 I_yz) y) / D at the corners of the outline, N = -50 kN: N/A = -43.86 N/mm2.
// - M_z,d 1 kNm (about y): at the inner corner of the long leg's tip (y 3.3, z -64.1 mm) -118.48
//   N/mm2 (held to the wall's plane it would be -43.86 - 1e6 x 64.1 / 116e4 = -99.1), the other
//   extreme at the heel (11.3, 35.9) +20.20; U = 118.48 / 235 = 0.504;
// - M_y,d 1 kNm (about z): at the inner corner of the short leg's tip (-38.7, 27.9) +194.03 N/mm2,
//   the other extreme at the outer corner of the heel (11.3, 35.9) -187.91; U = 0.826.
TEST_F(MemberPoint, UnequalAngleIsRatedAboutItsPrincipalAxes)
{
    Ec3Scope ec3(1.0);
    AnnexScope annex(true);
    UnequalAngleData data;
    makeSteel("L100X50X8", 1);
    const STEEL_PROFILE_AXES axes = Steel_Profile_Axes(&beam->profile);
    EXPECT_EQ(axes.turned, 1);
    EXPECT_NEAR(axes.Iy, 116.0, 0.6);
    EXPECT_NEAR(axes.Iz, 19.7, 0.1);
    EXPECT_NEAR(axes.Iyz, -26.66, 0.15);
    EXPECT_NEAR(axes.Iu, 123.0, 0.6);
    EXPECT_NEAR(axes.Iv, 12.8, 0.1);
    EXPECT_NEAR(std::tan(axes.alpha), 0.258, 0.002);
    EXPECT_NEAR(axes.ey, 1.13, 0.01);
    EXPECT_NEAR(axes.ez, 3.59, 0.01);
    struct Case {
        const char *what;
        double Mz, My;
        double y, z, sigma, sigmaMax, sigmaMin, U;
    } cases[] = {
        {"M_z about y", 1.0, 0.0, 3.3, -64.1, -118.48, 20.20, -118.48, 0.504},
        {"M_y about z", 0.0, 1.0, -38.7, 27.9, 194.03, 194.03, -187.91, 0.826},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BeamNachweisInput in;
        beam->fillNachweisInput(&in, false);
        const MemberForces f = forcesOf(-50.0, 0, 0, 0, c.My, c.Mz);
        SteelMemberResult r;
        ASSERT_TRUE(steelMemberDesignValues(&in, &f, &r) & MEMBER_RESULT_STEEL);
        const SteelMemberResult::Principal &p = r.principal;
        ASSERT_TRUE(p.turned);
        EXPECT_NEAR(std::tan(p.alpha), 0.258, 0.002);
        EXPECT_NEAR(p.y, c.y, 0.1);
        EXPECT_NEAR(p.z, c.z, 0.1);
        EXPECT_NEAR(p.sigma, c.sigma, 0.015 * std::fabs(c.sigma));
        EXPECT_NEAR(r.sigmaMax, c.sigmaMax, 0.015 * std::fabs(c.sigmaMax) + 0.1);
        EXPECT_NEAR(r.sigmaMin, c.sigmaMin, 0.015 * std::fabs(c.sigmaMin) + 0.1);
        EXPECT_NEAR(r.U, c.U, 0.015 * c.U);
    }
}

// ---- Flexural buckling of compressed members ----------------------------------------------------

// chi of EN 1993-1-1 (6.49) and k_c of EN 1995-1-1 (6.25)-(6.28), written out for the hand values.
double handChi(double lambdaBar, double alpha)
{
    const double phi = 0.5 * (1.0 + alpha * (lambdaBar - 0.2) + lambdaBar * lambdaBar);
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambdaBar * lambdaBar)));
}

// An IPE 300 column of S235, 3000 mm long, under N = -300 kN with the EN annex (gamma_M0 1.0,
// gamma_M1 1.1). By hand (EN 10365: A 53.81 cm2, I_y 8356, I_z 603.8 cm4; h/b = 2 > 1.2, t_f
// 10.7 mm <= 40: curve a about y, b about z): lambda_1 = pi sqrt(210000/235) = 93.91;
// i_y = sqrt(8356/53.81) = 12.461 cm, lambda_y = 300/(12.461 93.91) = 0.2563, chi_y = 0.9875;
// i_z = sqrt(603.8/53.81) = 3.3498 cm, lambda_z = 300/(3.3498 93.91) = 0.9536, chi_z = 0.6267;
// N_pl/gamma_M1 = 5381 235/1.1 = 1149.6 kN: U_b,y = 300/(0.9875 1149.6) = 0.2643, U_b,z =
// 300/(0.6267 1149.6) = 0.4164; the section alone 300e3/5381/235 = 0.2372. Upright (web in the
// wall plane) buckling in the plane is about y, turned about z; what the settings switch off is
// not rated, and named.
TEST_F(MemberPoint, SteelColumnBucklesAboutTheAxesItsSettingsAsk)
{
    Ec3Scope ec3(1.0);
    ec3.rec.part1.gammaM1 = 1.1;
    AnnexScope annex(true);
    const double lambda1 = M_PI * std::sqrt(210000.0 / 235.0);
    const double A = 53.81, Iy = 8356.0, Iz = 603.8, L = 300.0;
    const double chiY = handChi(L / (std::sqrt(Iy / A) * lambda1), 0.21);
    const double chiZ = handChi(L / (std::sqrt(Iz / A) * lambda1), 0.34);
    EXPECT_NEAR(chiY, 0.9875, 5e-5);
    EXPECT_NEAR(chiZ, 0.6267, 5e-5);
    const double Npl = A * 100.0 * 235.0 / 1.1 / 1000.0;  // kN
    const double UbY = 300.0 / (chiY * Npl), UbZ = 300.0 / (chiZ * Npl), Usection = 300e3 / 5381.0 / 235.0;
    struct Case {
        const char *name;
        int notRotated, inPlane, outOfPlane, loadBearing;
        bool annex;
        bool y, z;            // axes rated
        const char *whyNotY;  // reason of an axis not rated, null when rated
        const char *whyNotZ;
    };
    const char *off = "ausgeschaltet (Nachweiseinstellungen Stab)";
    const char *group = "Tragf\204higkeitsnachweise ausgeschaltet (Nachweiseinstellungen Stab)";
    const char *din = "Biegeknicken wird nur nach EN 1993-1-1 nachgewiesen, kein nationaler Anhang aktiv";
    const Case cases[] = {
        {"defaults upright: out of the plane, about z", 1, 0, 1, 1, true, false, true, off, nullptr},
        {"both upright", 1, 1, 1, 1, true, true, true, nullptr, nullptr},
        {"in the plane turned: about z", 0, 1, 0, 1, true, false, true, off, nullptr},
        {"out of the plane turned: about y", 0, 0, 1, 1, true, true, false, nullptr, off},
        {"both off", 1, 0, 0, 1, true, false, false, off, off},
        {"group off", 1, 1, 1, 0, true, false, false, group, group},
        {"no EN annex", 1, 1, 1, 1, false, false, false, din, din},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AnnexScope which(c.annex);
        makeSteel("IPE300", c.notRotated);
        beam->x2 = 3000.0;
        KOLP_NW_SETTINGS &s = beam->checkSettings;
        s.bucklingInPlane = c.inPlane;
        s.bucklingOutOfPlane = c.outOfPlane;
        s.loadBearing = c.loadBearing;
        BeamNachweisInput in;
        beam->fillNachweisInput(&in, false);
        EXPECT_DOUBLE_EQ(in.length, 3000.0);
        const MemberForces f = forcesOf(-300, 0, 0, 0, 0, 0);
        SteelMemberResult r;
        ASSERT_TRUE(steelMemberDesignValues(&in, &f, &r) & MEMBER_RESULT_STEEL);
        EXPECT_EQ(r.buckling[0].computed, c.y);
        EXPECT_EQ(r.buckling[1].computed, c.z);
        if (c.y) {
            EXPECT_NEAR(r.buckling[0].chi, chiY, 2e-4);
            EXPECT_NEAR(r.buckling[0].Nbrd, chiY * Npl, 0.003 * chiY * Npl);
            EXPECT_EQ(r.buckling[0].curve, 1);  // a
        }
        if (c.z) {
            EXPECT_NEAR(r.buckling[1].chi, chiZ, 2e-3);
            EXPECT_EQ(r.buckling[1].curve, 2);  // b
        }
        if (c.annex) {
            const double expected = std::max({Usection, c.y ? UbY : 0.0, c.z ? UbZ : 0.0});
            EXPECT_NEAR(r.U, expected, 0.004 * expected);
        }
        const SteelBucklingRequest q = steelBucklingRequest(in, c.annex);
        const char *const whyNot[2] = {c.whyNotY, c.whyNotZ};
        for (int axis = 0; axis < 2; ++axis)
            EXPECT_STREQ(q.reason[axis] ? q.reason[axis] : "", whyNot[axis] ? whyNot[axis] : "") << axis;
    }
    // The buckling of the defaults governs: U = U_b,z = 0.416 against 0.237 of the section.
    EXPECT_NEAR(UbZ, 0.4164, 5e-4);
    EXPECT_NEAR(UbY, 0.2643, 5e-4);
}

// The detail lines of the compressed column: each axis rated with its inputs, so that U_b is
// recomputed by hand from the printed numbers; an axis switched off named "nicht gefuehrt" with
// its reason at every level and once in the run's list of parts not made.
TEST_F(MemberPoint, SteelColumnBucklingLinesAndPartsNotMade)
{
    Ec3Scope ec3(1.0);
    ec3.rec.part1.gammaM1 = 1.1;
    AnnexScope annex(true);
    makeSteel("IPE300", 1);
    beam->x2 = 3000.0;
    beam->checkSettings.bucklingOutOfPlane = 1;  // the defaults: out of the plane only
    for (double &v : values)
        v = 0.0;
    values[6] = -300.0;
    openDetailSection();
    addDetailPoint(3, 2);
    std::string lines = detailLines(MEMBER_CHECK_STEEL, 3);
    EXPECT_EQ(decimalCommas(lines), "") << lines;
    EXPECT_NE(lines.find("   Knicken in der Ebene (um die y-Achse des Profils): nicht gef\201hrt: ausgeschaltet "
                         "(Nachweiseinstellungen Stab)\n"),
              std::string::npos)
        << lines;
    const size_t z = lines.find("   Knicken aus der Ebene heraus (um die z-Achse des Profils): L\316\\cr\316r = ");
    ASSERT_NE(z, std::string::npos) << lines;
    double beta = 0, L = 0, Lcr = 0, I = 0, A = 0, i = 0;
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find(" = ", z + 70) + 3,
                          "%lf \236 %lf mm = %lf mm, i = sqrt(I/A) = sqrt(%lf mm\316/4\316r/%lf mm\375) = %lf mm",
                          &beta, &L, &Lcr, &I, &A, &i),
              6)
        << lines.substr(z);
    EXPECT_EQ(beta, 1.0);
    EXPECT_EQ(L, 3000.0);
    EXPECT_EQ(Lcr, 3000.0);
    EXPECT_NEAR(I, 6038000.0, 0.003 * 6038000.0);
    EXPECT_NEAR(i, std::sqrt(I / A), 0.01);
    double E = 0, fy = 0, l1 = 0, lbar = 0, alpha = 0, phi = 0, chi = 0;
    const size_t second = lines.find("\305\316\\1\316r = ", z);
    ASSERT_NE(second, std::string::npos);
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find("sqrt(", lines.find(") = ", second)),
                          "sqrt(%lf/%lf) = %lf, \305\316\\quer\316r = L\316\\cr\316r/(i\236\305\316\\1\316r) = %lf, "
                          "Knicklinie b: \272 = %lf",
                          &E, &fy, &l1, &lbar, &alpha),
              5)
        << lines.substr(second);
    EXPECT_EQ(E, 210000.0);
    EXPECT_EQ(fy, 235.0);
    EXPECT_NEAR(l1, M_PI * std::sqrt(E / fy), 0.005);
    EXPECT_NEAR(lbar, Lcr / (i * l1), 0.001);
    EXPECT_EQ(alpha, 0.34);
    const size_t third = lines.find("\245 = 0.5", second);
    ASSERT_NE(third, std::string::npos);
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find(") = ", third) + 4, "%lf, \274", &phi), 1);
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find(")) = ", third) + 5, "%lf", &chi), 1);
    EXPECT_NEAR(phi, 0.5 * (1.0 + 0.34 * (lbar - 0.2) + lbar * lbar), 0.001);
    EXPECT_NEAR(chi, handChi(lbar, 0.34), 2e-4);
    double Nb = 0, N = 0, Ub = 0;
    const size_t fourth = lines.find("N\316\\b,Rd\316r = \274\236A", third);
    ASSERT_NE(fourth, std::string::npos);
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find("/1.10 = ", fourth) + 8,
                          "%lf kN, U\316\\b\316r = |N|/N\316\\b,Rd\316r = %lf/%*f = %lf", &Nb, &N, &Ub),
              3)
        << lines.substr(fourth);
    EXPECT_NEAR(Nb, chi * A * 235.0 / 1.1 / 1000.0, 5e-4 * Nb);
    EXPECT_EQ(N, 300.0);
    EXPECT_NEAR(Ub, N / Nb, 0.001);
    // the governing U is U_b, named beside U_sigma_v
    char tail[64];
    std::snprintf(tail, sizeof tail, ", U\316\\b\316r = %.3f \210 \316bU \316b= %.3f", Ub, Ub);
    EXPECT_NE(lines.find(tail), std::string::npos) << lines;
    // Level 0: chi, N_b,Rd and U_b; the switched-off axis still named.
    beam->detailPoints[0]->level = 0;
    lines = detailLines(MEMBER_CHECK_STEEL, 3);
    EXPECT_NE(lines.find("Knicken in der Ebene (um die y-Achse des Profils): nicht gef\201hrt"), std::string::npos);
    EXPECT_NE(lines.find("Knicken aus der Ebene heraus (um die z-Achse des Profils): \274 = "), std::string::npos)
        << lines;
    // Named once for the beam however many points.
    ASSERT_EQ(memberPartsNotMade().size(), 1u);
    EXPECT_EQ(memberPartsNotMade()[0].part, "Knicken in der Ebene");
    EXPECT_EQ(memberPartsNotMade()[0].beam, beam->name);
    EXPECT_EQ(memberPartsNotMade()[0].reason, "ausgeschaltet (Nachweiseinstellungen Stab)");
    // In tension buckling is no question: nothing named, no buckling line.
    resetMemberPartsNotMade();
    values[6] = 300.0;
    lines = detailLines(MEMBER_CHECK_STEEL, 3);
    EXPECT_EQ(lines.find("Knicken"), std::string::npos) << lines;
    EXPECT_TRUE(memberPartsNotMade().empty());
}

// ---- Compression with bending of steel members --------------------------------------------------

// Compressed steel members that also carry a moment, S235 with the EN annex (gamma_M0 1.0,
// gamma_M1 1.1), upright (M_z,d bends about the profile's y axis), buckling length = member
// length, rated by EN 1993-1-1 eq. 6.61/6.62 with the factors of Annex B (method 2, C_m = 1,
// chi_LT = 1); lambda_1 = 93.91, section values of EN 10365 / EN 10219-2, all class 1.
// - HE100B column, 2800 mm, N = -124 kN, M_z,d = 1 kNm (A 26.04 cm2, I_y 449.5, I_z 167.3 cm4,
//   W_pl,y 104.2, W_pl,z 51.42 cm3): lambda_y = 280/(4.155 93.91) = 0.7176, curve b: chi_y =
//   0.7737; lambda_z = 280/(2.5347 93.91) = 1.1763, curve c: chi_z = 0.4453; N_Rk/gamma_M1 =
//   611.94/1.1 = 556.3 kN: n_y = 0.2881, n_z = 0.5006 (= N/N_b,Rd,z, the old U);
//   M_y,Rk/gamma_M1 = 24.487/1.1 = 22.26 kNm. Table B.2: k_yy = 1 + (0.7176 - 0.2) n_y = 1.1491,
//   k_zy = max(1 - 0.1 1.1763 n_z/0.75, 1 - 0.1 n_z/0.75) = 0.9333: U_6.61 = 0.2881 + 1.1491
//   1/22.26 = 0.3397, U_6.62 = 0.5006 + 0.9333 1/22.26 = 0.5425.
// - the same with buckling out of the plane switched off (chi_z = 1, lambda_z = 0): n_z =
//   124/556.3 = 0.2229, k_zy = min(0.6 + 0, 1) = 0.6: U_6.62 = 0.2229 + 0.6 0.04492 = 0.2499.
// - IPE200 beam, 2500 mm, N = -150 kN, M_z,d = 10 kNm (A 28.48, I_y 1943, I_z 142.4, W_pl,y
//   220.6, W_pl,z 44.61): lambda_y 0.3223 curve a chi_y 0.9722, lambda_z 1.1905 curve b chi_z
//   0.4833; n_y = 0.2536, n_z = 0.5101; M_y,Rk/gamma_M1 = 51.841/1.1 = 47.13 kNm; k_yy = 1.0310,
//   k_zy = 0.9320: U_6.61 = 0.2536 + 1.0310 10/47.13 = 0.4723, U_6.62 = 0.5101 + 0.9320
//   10/47.13 = 0.7079.
// - QR100X100X5.0 hollow section, 3000 mm, N = -100 kN, M_z,d = 5 kNm, M_y,d = 2 kNm (A 18.36,
//   I 271 cm4, W_pl 64.6 cm3; curve c): lambda 0.8315, chi 0.6424, n = 0.3969, M_Rk/gamma_M1 =
//   15.181/1.1 = 13.80 kNm. Table B.1, hollow: k_yy = k_zz = 1 + (0.8315 - 0.2) n = 1.2506, k_yz
//   = k_zy = 0.6 k = 0.7504: U_6.61 = 0.3969 + 1.2506 5/13.80 + 0.7504 2/13.80 = 0.9587, U_6.62 =
//   0.3969 + 0.7504 5/13.80 + 1.2506 2/13.80 = 0.8500.
TEST_F(MemberPoint, SteelBeamColumnRatedByTheInteraction)
{
    Ec3Scope ec3(1.0);
    ec3.rec.part1.gammaM1 = 1.1;
    AnnexScope annex(true);
    struct Case {
        const char *name;
        const char *profile;
        double length, N, Mz, My;
        int outOfPlane;
        bool torsionFree;
        double ny, nz, kyy, kyz, kzy, kzz, U61, U62;
    };
    const Case cases[] = {
        {"HE100B column", "HE100B", 2800, -124, 1, 0, 1, false, 0.2881, 0.5006, 1.1491, 1.0205, 0.9333,
         1.7009, 0.3397, 0.5425},
        {"HE100B held out of the plane", "HE100B", 2800, -124, 1, 0, 0, false, 0.2881, 0.2229, 1.1491,
         0.5198, 0.6000, 0.8663, 0.3397, 0.2499},
        {"IPE200 beam", "IPE200", 2500, -150, 10, 0, 1, false, 0.2536, 0.5101, 1.0310, 1.0285, 0.9320,
         1.7141, 0.4723, 0.7079},
        {"QR100X100X5.0 both moments", "QR100X100X5.0", 3000, -100, 5, 2, 1, true, 0.3969, 0.3969, 1.2506,
         0.7504, 0.7504, 1.2506, 0.9587, 0.8500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        makeSteel(c.profile, 1);
        ASSERT_FALSE(beam->profileUnknown());
        beam->x2 = c.length;
        beam->checkSettings.bucklingInPlane = 1;
        beam->checkSettings.bucklingOutOfPlane = c.outOfPlane;
        BeamNachweisInput in;
        beam->fillNachweisInput(&in, false);
        const MemberForces f = forcesOf(c.N, 0, 0, 0, c.My, c.Mz);
        SteelMemberResult r;
        ASSERT_TRUE(steelMemberDesignValues(&in, &f, &r) & MEMBER_RESULT_STEEL);
        const SteelInteraction &x = r.interaction;
        ASSERT_TRUE(x.computed);
        EXPECT_EQ(x.sectionClass, 2);
        EXPECT_EQ(x.torsionFree, c.torsionFree);
        EXPECT_EQ(x.Cmy, 1.0);
        EXPECT_EQ(x.chiLT, 1.0);
        const double tol = 0.006;  // the generated section values against the tables' rounded ones
        EXPECT_NEAR(x.ny, c.ny, tol * c.ny);
        EXPECT_NEAR(x.nz, c.nz, tol * c.nz);
        EXPECT_NEAR(x.kyy, c.kyy, tol * c.kyy);
        EXPECT_NEAR(x.kyz, c.kyz, tol * c.kyz);
        EXPECT_NEAR(x.kzy, c.kzy, tol * c.kzy);
        EXPECT_NEAR(x.kzz, c.kzz, tol * c.kzz);
        EXPECT_NEAR(x.U_61, c.U61, tol * c.U61);
        EXPECT_NEAR(x.U_62, c.U62, tol * c.U62);
        // U takes the larger equation, above the flexural buckling alone
        const double U = std::max(c.U61, c.U62);
        EXPECT_NEAR(r.U, U, tol * U);
        EXPECT_GT(r.U, r.Ub + 0.01);
        EXPECT_GE(r.U, r.Usigv);
    }
    // Without a moment the point stays rated by N/N_b,Rd alone; in tension nothing is rated.
    makeSteel("HE100B", 1);
    beam->x2 = 2800.0;
    beam->checkSettings.bucklingInPlane = beam->checkSettings.bucklingOutOfPlane = 1;
    BeamNachweisInput in;
    beam->fillNachweisInput(&in, false);
    for (const MemberForces &f : {forcesOf(-124, 0, 0, 0, 0, 0), forcesOf(124, 0, 0, 0, 0, 1)}) {
        SteelMemberResult r;
        ASSERT_TRUE(steelMemberDesignValues(&in, &f, &r) & MEMBER_RESULT_STEEL);
        EXPECT_FALSE(r.interaction.computed);
        EXPECT_EQ(r.interaction.sectionClass, 0);
        EXPECT_NEAR(r.U, std::max(r.Usigv, r.Ub), 1e-12);
    }
    // Buckling switched off in both planes, or no EN annex: compressed and bent, the point keeps
    // its section check (the axes are named as before).
    const MemberForces bent = forcesOf(-124, 0, 0, 0, 0, 1);
    for (int annexOn : {1, 0}) {
        AnnexScope which(annexOn != 0);
        beam->checkSettings.bucklingInPlane = beam->checkSettings.bucklingOutOfPlane = annexOn ? 0 : 1;
        beam->fillNachweisInput(&in, false);
        SteelMemberResult r;
        ASSERT_TRUE(steelMemberDesignValues(&in, &bent, &r) & MEMBER_RESULT_STEEL);
        EXPECT_FALSE(r.buckling[0].computed || r.buckling[1].computed);
        EXPECT_FALSE(r.interaction.computed);
        EXPECT_NEAR(r.U, r.Usigv, 1e-12);
    }
}

// The detail lines of the HE100B column under N = -124 kN and M_z,d = 1 kNm (the hand values
// above): both equations term by term, so that their U are recomputed from the printed numbers,
// the factors and C_m, U_NM beside U_b in the last line, and lateral-torsional buckling of the
// open section named "nicht gefuehrt" (chi_LT = 1) at every level and once in the run's list of
// parts not made; a hollow section names none.
TEST_F(MemberPoint, SteelBeamColumnLinesAndLateralTorsionalBuckling)
{
    Ec3Scope ec3(1.0);
    ec3.rec.part1.gammaM1 = 1.1;
    AnnexScope annex(true);
    steelColumn("HE100B", 5, -124.0, 1.0);
    openDetailSection();
    addDetailPoint(3, 2);
    std::string lines = detailLines(MEMBER_CHECK_STEEL, 3);
    EXPECT_NE(lines.find("   Knicken mit Biegung (EN 1993-1-1 6.3.3, Anhang B, Tab. B.2, Querschnittsklasse 1/2): "
                         "M\316\\y,Ed\316r = |M\316\\z,d\316r| = 1.000 kNm, M\316\\z,Ed\316r = |M\316\\y,d\316r| = "
                         "0.000 kNm\n"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("C\316\\my\316r = 1.00, C\316\\mz\316r = 1.00, C\316\\mLT\316r = 1.00 (Momentenverlauf"),
              std::string::npos)
        << lines;
    // eq. 6.62 recomputed from its printed terms
    const size_t at = lines.find("(6.62) n\316\\z\316r + ");
    ASSERT_NE(at, std::string::npos) << lines;
    double nz = 0, kzy = 0, My = 0, chiLT = 0, MyRk = 0, g = 0, kzz = 0, Mz = 0, MzRk = 0, g2 = 0, U62 = 0;
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find(") = ", at + 40) + 4,
                          "%lf + %lf\236%lf/(%lf\236%lf/%lf) + %lf\236%lf/(%lf/%lf) = %lf", &nz, &kzy, &My, &chiLT,
                          &MyRk, &g, &kzz, &Mz, &MzRk, &g2, &U62),
              11)
        << lines.substr(at);
    EXPECT_NEAR(nz, 0.5006, 0.003);
    EXPECT_NEAR(kzy, 0.9333, 0.003);
    EXPECT_EQ(My, 1.0);
    EXPECT_EQ(chiLT, 1.0);
    EXPECT_NEAR(MyRk, 24.487, 0.006 * 24.487);
    EXPECT_EQ(g, 1.1);
    EXPECT_NEAR(U62, nz + kzy * My / (chiLT * MyRk / g) + kzz * Mz / (MzRk / g2), 0.002);
    EXPECT_NEAR(U62, 0.5425, 0.003);
    char tail[96];
    std::snprintf(tail, sizeof tail, ", U\316\\NM\316r = %.3f \210 \316bU \316b= %.3f", U62, U62);
    EXPECT_NE(lines.find(tail), std::string::npos) << lines;
    const char *ltb = "   Biegedrillknicken: nicht gef\201hrt: wird f\201r Stahlprofile nicht nachgewiesen, in der "
                      "Interaktion \274\316\\LT\316r = 1 angesetzt\n";
    EXPECT_NE(lines.find(ltb), std::string::npos) << lines;
    // Level 0: the factors, C_m and both U in one line, lateral-torsional buckling still named.
    beam->detailPoints[0]->level = 0;
    lines = detailLines(MEMBER_CHECK_STEEL, 3);
    EXPECT_NE(lines.find("   Knicken mit Biegung (EN 1993-1-1 6.3.3): k\316\\yy\316r = "), std::string::npos) << lines;
    EXPECT_NE(lines.find(", C\316\\my\316r = 1.00, C\316\\mz\316r = 1.00, U\316\\6.61\316r = "), std::string::npos)
        << lines;
    EXPECT_NE(lines.find(ltb), std::string::npos) << lines;
    ASSERT_EQ(memberPartsNotMade().size(), 1u);
    EXPECT_EQ(memberPartsNotMade()[0].part, "Biegedrillknicken");
    EXPECT_EQ(memberPartsNotMade()[0].beam, beam->name);

    // An IPE600 web under nearly uniform compression is class 4 (c/t = (600 - 2 19 - 2 24)/12 =
    // 42.8 above 42 epsilon = 42): the interaction needs the effective section, which is not
    // computed; the point names it "nicht gefuehrt" and keeps its flexural buckling.
    resetMemberPartsNotMade();
    makeSteel("IPE600", 1);
    values[6] = -1000.0;
    lines = detailLines(MEMBER_CHECK_STEEL, 3);
    expectClass4Named(lines);
    values[6] = -124.0;

    // An angle's principal axes are turned: its moments are taken about them, both parts added,
    // with the elastic moduli of those axes (class 3 formulas), and the line says so; the
    // equations still add up from their printed terms.
    resetMemberPartsNotMade();
    makeSteel("L100X10", 1);
    values[6] = -20.0;
    values[10] = 0.2;
    beam->detailPoints[0]->level = 2;
    lines = detailLines(MEMBER_CHECK_STEEL, 3);
    const size_t angle = lines.find("Querschnittsklasse ");
    ASSERT_NE(angle, std::string::npos) << lines;
    double alpha = 0, Myd = 0, Mzd = 0;
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find("Hauptachsen um \272 = ", angle),
                          "Hauptachsen um \272 = %lf\370 gedreht: M\316\\y,Ed\316r = |M\316\\u,d\316r| = %lf kNm, "
                          "M\316\\z,Ed\316r = |M\316\\v,d\316r| = %lf kNm",
                          &alpha, &Myd, &Mzd),
              3)
        << lines.substr(angle);
    EXPECT_NEAR(std::fabs(alpha), 45.0, 0.1);  // an equal angle
    // the plastic moduli belong to the geometric axes: elastic about the principal ones
    EXPECT_NE(lines.find("Querschnittsklasse 3): Hauptachsen"), std::string::npos) << lines;
    EXPECT_NE(lines.find("M\316\\y,Rk\316r = W\316\\el,y\316r"), std::string::npos) << lines;
    const double c = std::cos(alpha * M_PI / 180.0), sn = std::sin(alpha * M_PI / 180.0);
    // M_u,d = M_z,d cos a + M_y,d sin a, M_v,d = M_y,d cos a - M_z,d sin a (upright: M_z,d 1.0,
    // M_y,d 0.2 kNm): at 45 degrees 0.849 and 0.566 kNm.
    EXPECT_NEAR(Myd, std::fabs(1.0 * c + 0.2 * sn), 0.002);
    EXPECT_NEAR(Mzd, std::fabs(0.2 * c - 1.0 * sn), 0.002);
    const size_t e61 = lines.find("(6.61) n\316\\y\316r + ", angle);
    ASSERT_NE(e61, std::string::npos) << lines;
    double t[11] = {};
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find(") = ", e61 + 40) + 4,
                          "%lf + %lf\236%lf/(%lf\236%lf/%lf) + %lf\236%lf/(%lf/%lf) = %lf", &t[0], &t[1], &t[2], &t[3],
                          &t[4], &t[5], &t[6], &t[7], &t[8], &t[9], &t[10]),
              11)
        << lines.substr(e61);
    EXPECT_NEAR(t[10], t[0] + t[1] * t[2] / (t[3] * t[4] / t[5]) + t[6] * t[7] / (t[8] / t[9]), 0.003);
    values[10] = 0.0;

    // A hollow section is not susceptible to torsional deformation: Table B.1, nothing named.
    resetMemberPartsNotMade();
    makeSteel("QR100X100X5.0", 1);
    beam->detailPoints[0]->level = 2;
    lines = detailLines(MEMBER_CHECK_STEEL, 3);
    EXPECT_NE(lines.find("Tab. B.1, Querschnittsklasse 1/2"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("Biegedrillknicken"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("C\316\\mLT\316r"), std::string::npos) << lines;
    EXPECT_TRUE(memberPartsNotMade().empty());
}

// The class of compression with bending (EN 1993-1-1 Table 5.2): an angle by its legs as well
// (sheet 3: h/t <= 15 eps and (b + h)/2t <= 11.5 eps for class 3, else class 4), the other
// sections by their plate elements as before. The shipped angles from L30X3 to L150X15 in S235
// and S355 get the class of their legs by hand, the limits 15 eps and 11.5 eps being 15 and 11.5
// in S235, 12.204 and 9.357 in S355: those with b/t = 10, (b + h)/2t = 10, class 3 in S235 and
// class 4 in S355; L80X10 with 8 class 3 in both. HE100B in S355: flange c/t = (100 - 6
// - 2 12)/2/10 = 3.5, web (100 - 2 10 - 2 12)/6 = 9.3, both within class 1 (9 eps = 7.32, 33 eps
// = 26.8); QR100X100X5.0 in S355 (100 - 3 5)/5 = 17 within 33 eps: class 1/2. A class 4 angle is
// named as an IPE600 web is.
TEST_F(MemberPoint, AnglesInCompressionAreClassedByTheirLegs)
{
    Ec3Scope ec3(1.0);
    ec3.rec.part1.gammaM1 = 1.1;
    AnnexScope annex(true);
    const int S235 = 5, S355 = 7;
    struct Case {
        std::string profile;
        int grade, sectionClass;
    };
    std::vector<Case> all = {{"HE100B", S355, 2}, {"QR100X100X5.0", S355, 2}};
    // The shipped angles "L<h>X<t>", equal-legged, classed by hand.
    for (const auto &[h, t] : std::vector<std::pair<int, int>>{
             {30, 3}, {40, 4}, {50, 5}, {60, 6}, {70, 7}, {80, 8}, {80, 10}, {90, 9}, {100, 10}, {120, 12},
             {150, 15}}) {
        for (const auto &[grade, fy] : {std::pair<int, double>{S235, 235.0}, {S355, 355.0}}) {
            const double eps = std::sqrt(235.0 / fy);
            const bool class3 = double(h) / t <= 15.0 * eps && double(h + h) / (2.0 * t) <= 11.5 * eps;
            all.push_back({"L" + std::to_string(h) + "X" + std::to_string(t), grade,
                           class3 ? 3 : MEMBER_INTERACTION_CLASS4});
        }
    }
    const auto classOf = [&all](const char *profile, int grade) {
        for (const Case &c : all)
            if (c.profile == profile && c.grade == grade)
                return c.sectionClass;
        return -1;
    };
    // The hand table holds both classes of the angles.
    EXPECT_EQ(classOf("L100X10", S235), 3);
    EXPECT_EQ(classOf("L100X10", S355), MEMBER_INTERACTION_CLASS4);
    EXPECT_EQ(classOf("L80X10", S355), 3);
    for (const Case &c : all) {
        SCOPED_TRACE(c.profile + (c.grade == S355 ? " S355" : " S235"));
        steelColumn(c.profile.c_str(), c.grade, -5.0, 0.1);
        BeamNachweisInput in;
        beam->fillNachweisInput(&in, false);
        const MemberForces f = forcesOf(-5.0, 0, 0, 0, 0.02, 0.1);
        SteelMemberResult r;
        ASSERT_TRUE(steelMemberDesignValues(&in, &f, &r) & MEMBER_RESULT_STEEL);
        ASSERT_TRUE(r.buckling[0].computed || r.buckling[1].computed);
        EXPECT_EQ(r.interaction.sectionClass, c.sectionClass);
        EXPECT_EQ(r.interaction.computed, c.sectionClass != MEMBER_INTERACTION_CLASS4);
    }
    // The detail lines and the run's list of parts not made name it.
    resetMemberPartsNotMade();
    steelColumn("L100X10", S355, -5.0, 0.1);
    openDetailSection();
    addDetailPoint(3, 2);
    const std::string lines = detailLines(MEMBER_CHECK_STEEL, 3);
    expectClass4Named(lines);
}

// A glulam post GL24h 120 x 240 mm, 2800 mm long, under N = -100 kN and M_z = 1 kNm (k_mod 0.8,
// gamma_M 1.3: f_c,0,d = f_m,d = 14.769 N/mm2): sigma_c = 100e3/28800 = 3.472, rc = 0.2351;
// sigma_m,z = 1e6/1152000 = 0.868, 0.0588 of f_m,d. k_c by hand (EN 1995-1-1 6.3.2, beta_c 0.1,
// E_0,05 9583 and f_c,0,k 24 N/mm2 of the tables): about m (b = 120) lambda = 2800/(0.289 120) =
// 80.74, about n (h = 240) 40.37: U_m = 0.2351/0.5358 + 0.7 0.0588 = 0.480, U_n = 0.2351/0.9466 +
// 0.0588 = 0.307. The point's U_c is the largest of rc, the section's rc^2 + bending and the
// two buckling interactions rc/k_c + ...; without buckling it is rc itself, not the smaller
// rc^2 + bending.
TEST_F(MemberPoint, GlulamPostBucklesWithKc)
{
    beam->x2 = 2800.0;
    KOLP_NW_SETTINGS &s = beam->checkSettings;
    s.bucklingN = s.bucklingM = 1;
    BeamNachweisInput in;
    beam->fillNachweisInput(&in, false);
    const MemberForces f = forcesOf(-100, 0, 0, 0, 0, 1);
    MemberDesignResult r;
    timberMemberDesignValues(&in, &f, &r);
    const double fd = 24.0 * FD, rc = 100e3 / 28800.0 / fd, bend = 1e6 / 1152000.0 / fd;
    EXPECT_NEAR(rc, 0.2351, 5e-5);
    ASSERT_TRUE(r.buckling[0].computed);
    ASSERT_TRUE(r.buckling[1].computed);
    // The material's values of the tables: f_c,0,k 24, E_0,05 = 5/6 E_0,mean = 5/6 11500 =
    // 9583.3 N/mm2, beta_c 0.1 of glulam; lambda_rel = lambda/pi sqrt(f/E).
    const double E005 = 11500.0 * 5.0 / 6.0;
    EXPECT_NEAR(r.buckling[1].e005, E005, 1e-6);
    EXPECT_NEAR(r.buckling[1].fc0k, 24.0, 1e-9);
    EXPECT_EQ(r.buckling[1].betaC, 0.1);
    auto kc = [&](double side) {
        const double lrel = 2800.0 / (0.289 * side) / M_PI * std::sqrt(24.0 / E005);
        const double k = 0.5 * (1.0 + 0.1 * (lrel - 0.3) + lrel * lrel);
        return std::min(1.0, 1.0 / (k + std::sqrt(k * k - lrel * lrel)));
    };
    const double kcN = kc(240.0), kcM = kc(120.0);
    // about n: lambda 40.37, lambda_rel 0.6431, k 0.7239, k_c 0.9466; about m: lambda 80.74,
    // lambda_rel 1.2861, k 1.3763, k_c 0.5358
    EXPECT_NEAR(kcN, 0.9466, 5e-5);
    EXPECT_NEAR(kcM, 0.5358, 5e-5);
    EXPECT_NEAR(r.buckling[0].kc, kcN, 1e-9);
    EXPECT_NEAR(r.buckling[1].kc, kcM, 1e-9);
    EXPECT_NEAR(r.buckling[0].U, rc / kcN + bend, 1e-9);
    EXPECT_NEAR(r.buckling[1].U, rc / kcM + 0.7 * bend, 1e-9);
    EXPECT_NEAR(r.Uc, rc / kcM + 0.7 * bend, 1e-9);
    EXPECT_NEAR(r.U, r.Uc, 1e-12);
    // Given buckling lengths replace the member's: l_ef,m 1400 mm halves lambda about m.
    s.userLengthM = 1;
    s.lengthM = 1400.0;
    beam->fillNachweisInput(&in, false);
    timberMemberDesignValues(&in, &f, &r);
    EXPECT_NEAR(r.buckling[1].lef, 1400.0, 1e-12);
    EXPECT_NEAR(r.buckling[1].lambda, 1400.0 / (0.289 * 120.0), 1e-9);
    s.userLengthM = 0;
    // Buckling switched off: not rated, and U_c is the compression ratio rc = 0.2351, larger than
    // the interaction rc^2 + bending = 0.1141.
    s.bucklingN = s.bucklingM = 0;
    beam->fillNachweisInput(&in, false);
    timberMemberDesignValues(&in, &f, &r);
    EXPECT_FALSE(r.buckling[0].computed);
    EXPECT_STREQ(r.buckling[0].notMade, "ausgeschaltet (Nachweiseinstellungen Stab)");
    EXPECT_NEAR(r.Ucross, rc * rc + bend, 1e-9);
    EXPECT_NEAR(r.Uc, rc, 1e-9);
    EXPECT_NEAR(r.U, rc, 1e-9);
    // A material without buckling values (LVL) is named, not rated.
    s.bucklingN = 1;
    beam->fillNachweisInput(&in, false);
    in.materialType = MAT_KERTO_S;
    timberMemberDesignValues(&in, &f, &r);
    EXPECT_FALSE(r.buckling[0].computed);
    EXPECT_STREQ(r.buckling[0].notMade, "keine Knickbeiwerte f\201r das Material");
}

// The detail lines of the post print k_c with its inputs and the U of each check; the point's
// printed U_c is the largest. A switched-off axis is named at the point and once for the run.
TEST_F(MemberPoint, GlulamPostBucklingLines)
{
    beam->x2 = 2800.0;
    beam->checkSettings.bucklingM = 1;
    for (double &v : values)
        v = 0.0;
    values[6] = -100.0;
    values[11] = 1.0;
    openDetailSection();
    addDetailPoint(3, 1);
    const std::string lines = detailLines(MEMBER_CHECK_ULS, 3);
    EXPECT_EQ(decimalCommas(lines), "") << lines;
    EXPECT_NE(lines.find("   Knicken um die n-Achse: nicht gef\201hrt: ausgeschaltet (Nachweiseinstellungen Stab)\n"),
              std::string::npos)
        << lines;
    const size_t m = lines.find("   Knicken um die m-Achse: l\316\\ef\316r = 2800 mm, \305 = l\316\\ef\316r/(0.289\236b) = "
                                "2800/(0.289\236120.0 mm) = 80.74, ");
    ASSERT_NE(m, std::string::npos) << lines;
    double lambda = 0, fc = 0, E = 0, lrel = 0, betaC = 0, k = 0, kc = 0;
    const std::string rel = "E\316\\0,05\316r) = ";
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find(rel, m) + rel.size(),
                          "%lf/\311\236sqrt(%lf/%lf) = %lf", &lambda, &fc, &E, &lrel),
              4)
        << lines.substr(m);
    EXPECT_EQ(fc, 24.0);
    EXPECT_NEAR(lrel, lambda / M_PI * std::sqrt(fc / E), 0.001);
    const size_t kLine = lines.find("   k = 0.5", m);
    ASSERT_NE(kLine, std::string::npos);
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find(") = 0.5\236(1 + ", kLine) + 13, "%lf", &betaC), 1);
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find("\375) = ", kLine + 60) + 5, "%lf", &k), 1);
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find(")) = ", kLine) + 5, "%lf", &kc), 1);
    EXPECT_EQ(betaC, 0.1);
    EXPECT_NEAR(k, 0.5 * (1.0 + betaC * (lrel - 0.3) + lrel * lrel), 0.001);
    EXPECT_NEAR(kc, 1.0 / (k + std::sqrt(k * k - lrel * lrel)), 0.001);
    const double fd = 24.0 * FD, rc = 100e3 / 28800.0 / fd, bend = 1e6 / 1152000.0 / fd;
    char u[40];
    std::snprintf(u, sizeof u, " = %.3f\n", rc / kc + 0.7 * bend);
    const size_t uLine = lines.find("   U = |\314\316\\c0,d\316r|/(k\316\\c\316r\236f\316\\c0,d\316r) + ", kLine);
    ASSERT_NE(uLine, std::string::npos) << lines;
    EXPECT_EQ(lines.find(u, uLine), lines.find('\n', uLine) - 8) << lines.substr(uLine);
    // the interaction recomputed from its printed terms
    double sc = 0, kcU = 0, fc0d = 0, smy = 0, fmy = 0, km = 0, smz = 0, fmz = 0, U = 0;
    ASSERT_EQ(std::sscanf(lines.c_str() + lines.find(" = ", lines.find("f\316\\mz,d\316r", uLine)) + 3,
                          "%lf/(%lf\236%lf) + %lf/%lf + %lf\236%lf/%lf = %lf", &sc, &kcU, &fc0d, &smy, &fmy, &km,
                          &smz, &fmz, &U),
              9)
        << lines.substr(uLine);
    EXPECT_EQ(sc, 3.472);
    EXPECT_EQ(kcU, kc);
    EXPECT_NEAR(U, sc / (kcU * fc0d) + smy / fmy + km * smz / fmz, 0.001);
    // the compression ratio and the section's interaction, and U_c the largest
    char druck[160];
    std::snprintf(druck, sizeof druck, "   Druck: |\314\316\\c0,d\316r|/f\316\\c0,d\316r = 3.472/%.2f = %.3f, Querschnitt ",
                  fd, rc);
    EXPECT_NE(lines.find(druck), std::string::npos) << lines;
    std::snprintf(u, sizeof u, "U\316\\\314c0\316r = %.3f,", rc / kc + 0.7 * bend);
    EXPECT_NE(lines.find(u), std::string::npos) << lines;
    ASSERT_EQ(memberPartsNotMade().size(), 1u);
    EXPECT_EQ(memberPartsNotMade()[0].part, "Knicken um die n-Achse");
}

}  // namespace
